// Feeds arbitrary bytes to the readers of the forecast services: a base file holding their table (80-byte
// records, references as Idents, a record naming an unknown class or subject left out) with the parent-child
// relations and the subject-MEF links (12-byte records each) and the course links (16 bytes), with the forecast class services (72
// bytes, or 56 with whole minutes before version 13) and their two relation tables (12 bytes each) and the forecast courses (256 bytes,
// or 208 and 160 with whole minutes) with the alignments, subject alignments and their teachers (12 bytes each), or the blocks of older single streams in the
// layout of a version the bytes choose (56 or 60 bytes, ranks translated; 8-byte links, 12-byte course links). Then the walks, the
// dumps and the checks with repair over what was kept, and the deletion of every service.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/services/WinRelationCoursServicePrevisionnel.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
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
    InitialiserToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 3, size - 3);
    InitialiserTranslations();
    if (data[0] & 1) {
        base->ChargerOctets(octets);
    } else {
        // A class and a subject of rank 1, for the records of the older streams.
        CreerClasse("6A");
        AjouterTranslation(ContexteRessourcesAnciennes, 1, XiNumeroCourant(cadre::Handle(TableClasse)));
        CreerMatiere("FR", "Francais");
        AjouterTranslation(ContexteTable("MATIERE"), 1, XiNumeroCourant(cadre::Handle(TableMatiere)));
        EnteteBaseCourante().Majeure = data[1] % 12;
        EnteteBaseCourante().Mineure = data[1] & 0x80 ? 5 : 0;
        ErreurChargement() = false;
        TFluxAncienFormat flux(octets);
        try {
            LireServicesPrevisionnelsSequentiels(flux, data[2] & 0x0F, true);
            LireRelationsServiceMatiereMEFSequentielles(flux, data[2] >> 4, true);
            LireRelationsCoursServiceSequentiel(flux, data[1] >> 4 & 0x07, true);
            LireCoursPrevisionnelsSequentiels(flux, data[2] >> 6, true);
        } catch (const Exception&) {
        }
        RetablirLiensServicesPrevisionnels();
    }
    PourChaqueServicePrevisionnel(4, [] {
        TracerServicePrevisionnelCourant(0xFFFFF, "", 2, true, true);
        PourChaqueFilsServicePrevisionnelCourant([] { return false; }, true);
        PourChaqueMatiereMEFDuServiceCourant([] { return false; });
        bool seul = false;
        ServicePrevisionnelDansAlignement(seul);
        return false;
    });
    PourChaqueServiceDeLaClasse(1, [] { return false; }, true);
    cadre::Parcourir(TableRelationServicesPrevisionnels, 0, [] {
        TracerRelationServicesPrevisionnelsCourante(0x1F, "", 2, true, true);
        return false;
    });
    cadre::Parcourir(TableRelationCoursServicePrevisionnel, 0, [] {
        TracerRelationCoursServiceCourante(0x7F, "", 2, true, true);
        return false;
    });
    PourChaqueCoursPrevisionnel(0, [] {
        TracerCoursPrevisionnelCourant(0x3FF, "", 2, true, true);
        DureeTotaleCoursPrevisionnelCourant();
        return false;
    });
    cadre::Parcourir(TableAlignementPrevisionnel, 0, [] {
        TracerAlignementPrevisionnelCourant(0x1F, "", 2, true, true);
        NiveauAlignementPrevisionnelCourant();
        return false;
    });
    cadre::Parcourir(TableAlignementMatierePrevisionnel, 0, [] {
        TracerAlignementMatierePrevisionnelCourant(0x1F, "", 2, true, true);
        return false;
    });
    cadre::Parcourir(TableRelationAlignementMatiere, 0, [] {
        TracerRelationAlignementMatiereCourante(0x1F, "", 2, true, true);
        return false;
    });
    VerifierCoursPrevisionnels(true, false);
    VerifierAlignementsPrevisionnels(true, false);
    VerifierAlignementsMatierePrevisionnels(true, false);
    VerifierRelationsAlignementMatiere(true, false);
    VerifierRelationsCoursService(true, false);
    VerifierServicesPrevisionnels(true, false);
    VerifierRelationsServicesPrevisionnels(true, false);
    VerifierRelationsServiceMatiereMEF(true, false);
    VerifierRelationsMatiereMEFDesServices(true, false);
    PourChaqueServicePrevisionnel(0, [] { return ActionSupprimerServicePrevisionnel(); });
    // The class services read with the base file.
    cadre::Parcourir(TableServiceClassePrev, IndexServiceClassePrev::PereClasseMatiere, [] {
        TracerServiceClassePrevCourant(0x7FFF, "", 2, true, true);
        EffectifCalculeServiceClassePrev();
        EffectifParGroupeMinimumServiceClassePrev();
        PourChaqueFilsServiceClassePrevCourant([] { return false; });
        PourChaqueRelationEtMefDuServiceClassePrevCourant([] { return false; });
        return false;
    });
    cadre::Parcourir(TableRelationServicesClassePrev, 0, [] {
        TracerRelationServicesClassePrevCourante(0x1F, "", 2, true, true);
        return false;
    });
    cadre::Parcourir(TableRelationServiceClassePrevMatiereMef, 0, [] {
        TracerLienServiceClassePrevMatiereMefCourant(0x1F, "", 2, true, true);
        return false;
    });
    VerifierServicesClassePrev(true, false);
    VerifierRelationsServicesClassePrev(true, false);
    VerifierRelationsServiceClassePrevMatiereMef(true, false);
    cadre::Parcourir(TableServiceClassePrev, 0, [] { return ActionSupprimerServiceClassePrev(); });
    DetruireTranslations();
    ErreurChargement() = false;
    base->DetruireTables();
    return 0;
}
