// Feeds arbitrary bytes to the reader of the relaxations by subject: 16-byte records of the base file
// (kind, genre and the resource and subject Idents checked before use), then walks them by resource and
// by subject, dumps them and runs the check with repair.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    for (int i = 0; i < 3; ++i) {
        CreerClasse("C" + std::to_string(i));
        CreerProfesseur("P" + std::to_string(i), "");
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
    }
    const std::span<const uint8_t> octets(data, size);
    TNetXi* t = BaseCourante()->ChercherTable(TableRelationAssouplissementMatiereRessource.nom);
    void* h = t->Handle();
    constexpr size_t taille = TailleRelationAssouplissementMatiereRessource;
    for (size_t p = 0; p + taille <= octets.size(); p += taille) {
        std::memcpy(t->TamponES(), octets.data() + p, taille);
        if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1))
            XiAjouter(h);
    }
    for (uint8_t genre = 0; genre < 6; ++genre)
        for (uint32_t r = 0; r < 5; ++r)
            ParcourirRelationsAssouplissementRessource(genre, r, [](uint32_t n) {
                return TracerRelationAssouplissementMatiere(n, ChampsRelationAssouplissementTous, "", true).empty();
            });
    for (uint32_t m = 0; m < 5; ++m)
        ParcourirRelationsAssouplissementMatiere(m, [](uint32_t) { return 0; });
    for (uint8_t d = 0; d < 30; ++d)
        ExisteRelationAssouplissementPourDiagnostic(d);
    VerifierRelationsAssouplissementMatiere(true, false);
    BaseCourante()->DetruireTables();
    return 0;
}
