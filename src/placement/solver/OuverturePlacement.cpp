#include "placement/solver/OuverturePlacement.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/records/DonneesRessources.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/model/WinDefViolations.h"
#include "placement/moves/WinCousi.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinGestionViolation.h"
#include "settings/DefautsParametres.h"
#include "settings/FluxInfosBase.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <array>

namespace {

// The other slots' marks stay here: those bases have no placement context (it is the main base's), and
// their record (TypeInfosBase) is moved and copied whole by the snapshots and merges, which would carry
// or drop a mark kept in it.
std::array<bool, NombreInfosBases>& MarquesAutresBases()
{
    static std::array<bool, NombreInfosBases> marques{};
    return marques;
}

// The main base's context once its placement is set up, else null.
TContextePlacement* ContexteMisEnPlace()
{
    TContextePlacement* contexte = ContextePlacementOuvert();
    return contexte != nullptr && contexte->MisEnPlace ? contexte : nullptr;
}

bool EstInitialisee(int32_t n)
{
    if (n == 0)
        return ContexteMisEnPlace() != nullptr;
    return n > 0 && n < NombreInfosBases && MarquesAutresBases()[size_t(n)];
}

bool Initialisee() { return EstInitialisee(NumeroBaseCourante); }

// The main base's mark goes with its context (null once it is closed).
void MarquerInitialisee(TContextePlacement* principal, bool marque)
{
    const int32_t n = NumeroBaseCourante;
    if (n == 0) {
        if (principal != nullptr)
            principal->MisEnPlace = marque;
    } else if (n > 0 && n < NombreInfosBases) {
        MarquesAutresBases()[size_t(n)] = marque;
    }
}

// The hour tables of the grid and its hour labels, for the places of a day of the current base.
void AllouerTablesGrille()
{
    AllouerHoraires(-1);
    CreerSequences();
    InitialiserSequences();
}

void LibererTablesGrilleDeLaBase() { LibererHoraires(-1); }

} // namespace

bool PlacementInitialise(int32_t numeroBase)
{
    return EstInitialisee(numeroBase);
}

void LibererPlacement()
{
    if (!Initialisee())
        return;
    if (NumeroBaseCourante == 0) {
        TContextePlacement& contexte = *ContexteMisEnPlace();
        contexte.LibererGestionViolations();
        LibererAssouplissementsStandard(contexte);
        contexte.DiagnosticsAssouplissements = nullptr;
        contexte.Diagnostics = nullptr;
        contexte.MagasinDiagnosticsAssouplissements.reset();
        contexte.MagasinDiagnostics.reset();
        contexte.JeuRemplacements.reset();
        contexte.JeuNormal.reset();
        LibererTableStatistiques(contexte);
        // Nothing of the base that closes is left for the next one but the session's choices.
        FermerContextePlacement();
    }
    LibererTablesGrilleDeLaBase();
    MarquerInitialisee(nullptr, false);
}

void LibererTablesGrille()
{
    if (Initialisee())
        LibererTablesGrilleDeLaBase();
}

void InitialiserPlacementALOuverture()
{
    LibererPlacement();
    // The main base opens its own context; another base's opening leaves the main base's as it is.
    TContextePlacement* principal = ContextePlacementOuvert();
    if (NumeroBaseCourante == 0) {
        TContextePlacement& contexte = OuvrirContextePlacement();
        principal = &contexte;
        TDimensionsGrille dimensions;
        DimensionsGrille(InfosBase(0), dimensions);
        ConstruireJeuDeContraintesCours(contexte.JeuNormal, dimensions, false, contexte);
        ConstruireJeuDeContraintesCours(contexte.JeuRemplacements, dimensions, true, contexte);
        const uint32_t dernierePlace = uint32_t(std::max(dimensions.NombrePlacesParSemaine, 1)) - 1;
        const auto toutes = TypeDomaineHebdomadaire::Toutes();
        contexte.MagasinDiagnostics = std::make_unique<TDiagnostics>(dernierePlace, toutes);
        contexte.MagasinDiagnosticsAssouplissements = std::make_unique<TDiagnostics>(dernierePlace, toutes);
        contexte.Diagnostics = contexte.MagasinDiagnostics.get();
        contexte.DiagnosticsAssouplissements = contexte.MagasinDiagnosticsAssouplissements.get();
        CreerAssouplissementsStandard(contexte, dimensions);
        contexte.CreerGestionViolations();
    }
    AllouerTablesGrille();
    if (principal != nullptr)
        principal->CritereCoursImpairManuel = false;
    if (CrochetsDuPlacement().RemettreMultiCalculALOuverture)
        CrochetsDuPlacement().RemettreMultiCalculALOuverture();
    MarquerInitialisee(principal, true);
}

void ActualiserPlacementApresChargement()
{
    if (NumeroBaseCourante != 0)
        return;
    MarquerToutesLesRessourcesAMettreAJour();
    RecalculerDemiPension(false);
    // The reading of the base set its placement up.
    TContextePlacement* contexte = ContexteMisEnPlace();
    if (contexte == nullptr)
        return;
    TListeReevaluation& liste = contexte->Reevaluation;
    liste.Cours.Vider();
    MarquerTousLesCoursAReevaluer(liste);
    AjusterPoidsCoursImpairs(*contexte);
}

bool ApresChargementBase()
{
    ActualiserPlacementApresChargement();
    return true;
}

void RecalculerDonneesContraintes()
{
    // Another base's courses may move while no main base is open: nothing was computed for them.
    TContextePlacement* contexte = ContextePlacementOuvert();
    if (contexte == nullptr)
        return;
    if (contexte->Valeurs)
        contexte->Valeurs->Invalider(0);
    for (auto* jeu : {contexte->JeuNormal.get(), contexte->JeuRemplacements.get()})
        if (jeu != nullptr && jeu->ContexteCours().CacheExiste())
            jeu->ContexteCours().LibererCache();
}

void InscrireOuverturePlacement()
{
    VOK_UNITE_INSCRITE();
    CrochetsFluxInfosBase().MiseEnPlaceApresLecture = InitialiserPlacementALOuverture;
    CrochetsDeLaBase().AvantDestruction.push_back(LibererPlacement);
    CrochetsDeLaBase().ApresChargement.push_back(ApresChargementBase);
    CrochetsDesOperationsCours().RecalculerDonneesContraintes = RecalculerDonneesContraintes;
    InscrireDefautParametres(EtapeDefautsParametres::TablesParPlace, LibererTablesGrille);
    // Without a main base there is no set, and nothing keeps a resource out.
    CrochetsDuRemplacementRessource().RessourceBloquante = [](uint8_t genre, uint32_t ressource,
                                                              const TypeDomaineHebdomadaire& semaines,
                                                              uint32_t remplacee, uint64_t& types) {
        TypeDiagnostics diagnostics;
        const TContextePlacement* contexte = ContextePlacementOuvert();
        const bool bloquante = contexte != nullptr && contexte->JeuNormal &&
                               contexte->JeuNormal->RessourceBloquante(genre, ressource, diagnostics, semaines,
                                                                       remplacee, false);
        types = diagnostics.Mot();
        return bloquante;
    };
}
