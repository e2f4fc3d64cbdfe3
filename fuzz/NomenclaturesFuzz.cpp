// Feeds arbitrary bytes to the readers of the nomenclatures, their level weightings, the classes' MEF and the
// teachers' AHE: the nomenclature file's bytes (lines cut and checked, each kept one added with its relations),
// a base file holding the four tables (Idents turned into records, a record naming an unknown one left out),
// or the blocks of older single streams in the layout of a version the bytes choose (labels, then ranks
// translated); then the walks, sums, dumps and checks with repair over what was kept.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinNomenclature.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationNomenclatureNiveau.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables wired as the program wires them.
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 3)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    // The default levels and weighting, so that references may name records.
    InitialiserToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 3, size - 3);
    InitialiserTranslations();
    switch (data[0] % 3) {
    case 0: {
        std::vector<std::string> lignes;
        const std::string_view texte(reinterpret_cast<const char*>(octets.data()), octets.size());
        if (LignesNomenclatures(texte, "NOMENCL.TXT", lignes))
            for (const std::string& l : lignes)
                AjouterNomenclatureDuFichier(l);
        break;
    }
    case 1:
        base->ChargerOctets(octets);
        break;
    default: {
        for (uint32_t rang = 1; rang <= uint32_t(NombreNiveauxParDefaut); ++rang)
            AjouterTranslation(ContexteTable("NIVEAU"), rang, rang);
        AjouterTranslation(ContexteTable("PONDERATION"), 1, 1);
        EnteteBaseCourante().Majeure = data[1] % 14;
        ErreurChargement() = false;
        TFluxAncienFormat flux(octets);
        try {
            LireNomenclaturesSequentielles(flux, data[2] & 0x07, true);
            LireRelationsNomenclatureNiveauSequentielles(flux, (data[2] >> 3) & 0x07, true);
            LireRelationsClasseMEFSequentielles(flux, (data[2] >> 6) & 0x03, true);
            LireRelationsProfAHESequentielles(flux, data[1] >> 4, true);
        } catch (const Exception&) {
        }
        TraduireMEFDesRelationsClasseMEF();
        break;
    }
    }
    cadre::Parcourir(TableNomenclature, 3, [] {
        TracerNomenclatureCourante(0xF, "", 2);
        return false;
    });
    cadre::Parcourir(TableRelationNomenclatureNiveau, 0, [] {
        TracerRelationNomenclatureNiveauCourante(0x3F, "", 2, true, true);
        return false;
    });
    ParcourirNiveaux(3, [] { return PourChaqueRelationDuNiveauCourant([] { return false; }); });
    cadre::Parcourir(TableRelationClasseMEF, 0, [] {
        TracerRelationClasseMEFCourante(0x1F, "", 2, true, true);
        const uint32_t classe = RelationClasseMEFCourante()->Classe;
        MEFsSuivisParLaClasse(classe);
        if (cadre::Chercher(TableClasse, classe))
            ModaliteMatiereDansClasse(1);
        return false;
    });
    cadre::Parcourir(TableRelationProfAHE, 0, [] {
        TracerRelationProfAHECourante(0x3F, "", 2, true, true);
        if (cadre::Chercher(TableProfesseur, RelationProfAHECourante()->Professeur)) {
            DureeAHEEtablissement();
            DureeAHEEtablissementGEP();
            DureeAHEEtablissementHorsGEP();
            DureeAHEAcademie();
            PourChaqueAHEDuProfesseurCourant([] { return false; });
        }
        return false;
    });
    VerifierRelationsNomenclatureNiveau(true, false);
    VerifierRelationsClasseMEF(true, false);
    VerifierRelationsProfAHE(true, false);
    DetruireTranslations();
    ErreurChargement() = false;
    base->DetruireTables();
    return 0;
}
