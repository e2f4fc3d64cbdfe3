// Feeds arbitrary bytes to the readers of the MEF: a base file holding their table (level and GEP MEF
// Idents turned into records, a record naming an unknown one left out), or the blocks of older single
// streams in the layout of a version the bytes choose (84, 92 or 100 bytes, ranks translated); then the
// walks by level and by GEP MEF, the default levels, the dumps and the check with repair over what was kept.
// The subject-MEF relations follow the MEF in either form (their 88-byte records in the base file; after
// the MEF block, the 32-, 36- or 40-byte records of the older streams, ranks translated at the end).
// The forecast classes (28-byte records) and their ties to MEF (16-byte records) come with the base file:
// their walks, texts, dumps and checks with repair run over what was kept.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Niveaux.h"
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
    // The default levels, so that level references may name records.
    InitialiserToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 3, size - 3);
    InitialiserTranslations();
    if (data[0] & 1) {
        base->ChargerOctets(octets);
    } else {
        // A GEP MEF and the levels as an older stream read before the MEF leaves their ranks.
        InitialiserMEFGEP();
        FixerCodesMEFGEP("G", "");
        AjouterMEFGEP();
        AjouterTranslation(ContexteTable("MEFGEP"), 1, 1);
        for (uint32_t rang = 1; rang <= uint32_t(NombreNiveauxParDefaut); ++rang)
            AjouterTranslation(ContexteTable("NIVEAU"), rang, rang);
        // A subject of rank 1 and the weightings' first ranks, for the relations.
        CreerMatiere("FR", "Francais");
        AjouterTranslation(ContexteTable("MATIERE"), 1, XiNumeroCourant(cadre::Handle(TableMatiere)));
        AjouterTranslation(ContexteTable("PONDERATION"), 1, 1);
        EnteteBaseCourante().Majeure = data[1] % 14;
        EnteteBaseCourante().Mineure = data[1] & 0x80 ? 5 : 0;
        ErreurChargement() = false;
        TFluxAncienFormat flux(octets);
        try {
            LireMEFSequentiel(flux, data[2] & 0x0F, true);
            LireRelationsMatiereMEFSequentiel(flux, data[2] >> 4, true);
        } catch (const Exception&) {
        }
        RetablirMEFGEPDesMEF();
        RetablirRelationsMatiereMEF();
    }
    PourChaqueMEF(3, [] {
        TracerMEFCourant(0x1FFF, "", 2, true, true);
        const uint32_t niveau = NiveauParDefautMEFCourant();
        PourChaqueMEFDuNiveau(niveau, [] { return false; });
        return false;
    });
    PourChaqueMEFDuMEFGEP(1, [] { return false; });
    VerifierMEF(true, false);
    cadre::Parcourir(TableRelationMatiereMEF, 0, [] {
        TracerRelationMatiereMEFCourante(0xFFFFF, "", 2, true, true);
        PourChaqueFilleEtRelationCourante(true, [] { return false; });
        return false;
    });
    PourChaqueRelationMatiereMEFDuMEF(1, [] { return false; });
    VerifierRelationsMatiereMEF(true, false);
    PourChaqueClassePrev(3, [] {
        TracerClassePrevCourante(0x1F, "", 2, true, true);
        TexteMEFClassePrevCourante();
        TexteEffectifClassePrevCourante();
        PourChaqueClassePrevDuNiveau(NiveauClassePrev(ClassePrevCourante()), [] { return false; });
        return false;
    });
    cadre::Parcourir(TableRelationClassePrevMEF, 0, [] {
        TracerRelationClassePrevMEFCourante(0x3F, "", 2, true, true);
        return false;
    });
    PourChaqueRelationClassePrevMEFDuMEF(1, [] { return false; });
    VerifierClassesPrev(true, false);
    VerifierRelationsClassePrevMEF(true, false);
    DetruireTranslations();
    ErreurChargement() = false;
    base->DetruireTables();
    return 0;
}
