// Feeds arbitrary bytes to the readers of the forecast structures and of their slots: a base file holding
// their tables (48-byte structures, 24-byte slots, Idents turned into records, a record naming an unknown
// one left out, counts bounded), or the blocks of older single streams in the layout of a version the bytes
// choose (24, 32, 36 or 48-byte structures, then 20 or 24-byte slots, then 8 or 12-byte links to the
// subject-MEF relations, ranks translated). The base file brings the links and the mother and daughter
// links (12 bytes each) too, and the structures of the forecast classes (20 bytes) with their links to the
// class services (12 bytes). Then the walks, texts, derived counts and dumps, the slot synchronisation, and
// the checks with repair over what was kept.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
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
        // The ranks an older stream leaves of the tables read before the structures.
        CreerMatiere("FR", "Francais");
        AjouterTranslation(ContexteTable("MATIERE"), 1, XiNumeroCourant(cadre::Handle(TableMatiere)));
        for (uint32_t rang = 1; rang <= uint32_t(NombreNiveauxParDefaut); ++rang)
            AjouterTranslation(ContexteTable("NIVEAU"), rang, rang);
        AjouterTranslation(ContexteTable("PONDERATION"), 1, PonderationParDefaut());
        AjouterTranslation(ContexteTable("DISCIPLINE"), 1, DisciplineSansNom());
        AjouterTranslation(ContexteRessourcesAnciennes, 1, ClasseSansNom());
        EnteteBaseCourante().Majeure = data[1] % 14;
        EnteteBaseCourante().Mineure = data[1] & 0x80 ? 5 : 0;
        ErreurChargement() = false;
        TFluxAncienFormat flux(octets);
        try {
            LireStructuresPRV(flux, data[2] & 0x0F, true);
            LirePostesStructuresPRV(flux, data[2] >> 4, true);
            LireRelationsStructureMatiereMEF(flux, data[1] & 0x07, true);
        } catch (const Exception&) {
        }
    }
    PourChaqueStructurePRV(3, [] {
        TracerStructurePRVCourante(0x3FFF, "", 2, true, true);
        TexteDureeMEF();
        TexteGenreDuree();
        TexteModaliteStructurePRV();
        EffectifStructurePRV();
        EffectifParClasseMinimal();
        uint32_t compteurs[6] = {};
        CompterEffectifsMEFStructurePRV(compteurs);
        PourChaqueLienEtMEFDeStructurePRVCourante([] {
            TracerRelationStructureMatiereMEFCourante(0x1F, "", 2, true, true);
            return false;
        });
        PourChaquePosteDeStructurePRVCourante([] {
            TracerPosteStructurePRVCourant(0xFF, "", 2, true, true);
            TexteGenreStructure();
            return false;
        });
        return false;
    });
    PourChaqueStructurePRVDuNiveau(1, [] { return false; });
    PourChaquePosteDeClasse(ClasseSansNom(), [] { return false; });
    cadre::Parcourir(TableRelationRelationsMatiereMEF, 0, [] {
        TracerRelationRelationsMatiereMEFCourante(0x1F, "", 2, true, true);
        return false;
    });
    // The structures of the forecast classes and their links to the class services, from the base file.
    PourChaqueStructure(0, [] {
        const uint32_t s = StructureClassePrevCourante();
        TracerStructureClassePrev(s, 0x7F, "", 2, true, true);
        NombreStructuresCalcule(s);
        TexteClassesStructure(s);
        EffectifStructure(s);
        DureePondereeStructure(s);
        PourChaqueServiceDeStructure(s, [](uint32_t) { return false; });
        return false;
    });
    cadre::Parcourir(TableRelationStructureServiceClassePrev, 0, [] {
        TracerRelationStructureService(XiNumeroCourant(cadre::Handle(TableRelationStructureServiceClassePrev)), 0x1F,
                                       "", 2, true, true);
        return false;
    });
    VerifierRelationsStructureService(true, false);
    VerifierStructuresClassePrev(true, false);
    VerifierPostesStructurePRV(true, false);
    VerifierRelationsStructureMatiereMEF(true, false);
    VerifierRelationsRelationsMatiereMEF(true, false);
    VerifierStructuresPRV(true, false);
    RecalculerDisciplinesStructuresPRV();
    PourChaqueStructurePRV(0, [] { return SynchroniserPostesStructurePRV(), false; });
    DetruireTranslations();
    ErreurChargement() = false;
    base->DetruireTables();
    return 0;
}
