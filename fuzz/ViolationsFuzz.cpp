// Feeds arbitrary bytes to the reader of the violations: 1340-byte records of the base file (genre,
// extent, kind and the resource and constraint Idents checked before use), in a base of the current
// version or of an older one, then walks them and runs the check with repair.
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
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinViolation.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 1)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    for (int i = 0; i < 3; ++i) {
        CreerClasse("C" + std::to_string(i));
        CreerProfesseur("P" + std::to_string(i), "");
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
    }
    DefinirContrainteMatieresClasse(ClasseDIdent(2), MatiereDIdent(2), MatiereDIdent(3), false, false, 0, 1);
    CreerViolationParDefaut();
    if (data[0] & 1)
        EnteteBaseCourante().Majeure = 11;
    const std::span<const uint8_t> octets(data + 1, size - 1);
    TNetXi* t = BaseCourante()->ChercherTable(TableViolation.nom);
    void* h = t->Handle();
    for (size_t p = 0; p + TailleViolation <= octets.size(); p += TailleViolation) {
        std::memcpy(t->TamponES(), octets.data() + p, TailleViolation);
        if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1))
            XiAjouter(h);
    }
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    for (uint8_t genre = 0; genre < 6; ++genre)
        for (uint32_t r = 0; r < 5; ++r)
            ParcourirViolationsRessource(genre, r, [](uint32_t v) { return TracerViolation(v, ChampsViolationTous).empty(); });
    ParcourirViolationsContrainteMatiere(GenreRessource::Classe, 1, [](uint32_t) { return 0; });
    VerifierViolations(true, false);
    OublierDemandeReconstruction();
    BaseCourante()->DetruireTables();
    return 0;
}
