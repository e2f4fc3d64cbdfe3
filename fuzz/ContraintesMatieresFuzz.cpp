// Feeds arbitrary bytes to the readers of the subject-pair constraints: the 24-byte records of the base
// file (class and subject Idents turned into records, the kind byte checked) and the blocks of older
// single-stream files in each layout; the table is checked and repaired afterwards.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Exception.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/WinMatiere.h"
#include "placement/model/CouplesMatieres.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 3)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // Idents 1 to 4 of classes and subjects exist (the placeholders among them).
    for (int i = 0; i < 3; ++i) {
        CreerClasse("C" + std::to_string(i));
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
    }
    const std::span<const uint8_t> octets(data + 3, size - 3);
    InitialiserTranslations();
    if (data[0] & 1) {
        TNetXi* t = BaseCourante()->ChercherTable(TableContrainteMatiereClasse.nom);
        void* h = t->Handle();
        for (size_t p = 0; p + TailleContrainteMatiereClasse <= octets.size(); p += TailleContrainteMatiereClasse) {
            std::memcpy(t->TamponES(), octets.data() + p, TailleContrainteMatiereClasse);
            if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1))
                XiAjouter(h);
        }
    } else {
        TypeVersion version;
        version.Majeure = data[1] % 14;
        version.Mineure = data[2] % 10;
        for (uint32_t i = 1; i <= 4; ++i)
            AjouterTranslation(ContexteTable(TableMatiere.nom), i, i);
        ErreurChargement() = false;
        try {
            TFluxAncienFormat flux(octets);
            LireTableContrainteMatiereClasse(flux, version, data[0] >> 1, true);
        } catch (const Exception&) {
        }
        ErreurChargement() = false;
    }
    std::vector<TCoupleMatieres> couples;
    const uint32_t matieres[] = {1, 2, 3, 4};
    for (uint32_t classe = 1; classe <= 4; ++classe)
        TrouverCouplesMatieres(classe, matieres, couples);
    VerifierContraintesMatieres(true, false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
