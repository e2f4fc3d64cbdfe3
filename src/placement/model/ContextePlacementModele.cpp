#include "placement/model/ContextePlacementModele.h"

#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/ViolationsPotentielles.h"
#include "placement/model/WinGestionViolation.h"
#include "settings/DefautsParametres.h"
#include "settings/FluxInfosBase.h"

#include <cstdio>
#include <cstdlib>

namespace {
TContextePlacementModele* GContexteModele = nullptr;
}

TContextePlacementModele::TContextePlacementModele() = default;
TContextePlacementModele::~TContextePlacementModele()
{
    if (GContexteModele == this)
        GContexteModele = nullptr;
    // The statistics' record table goes with the base it counts.
    if (TableStatistiques != nullptr)
        XiDetruireTable(TableStatistiques);
}

TContextePlacementModele& ContexteModeleInstalle()
{
    if (GContexteModele == nullptr) [[unlikely]] {
        std::fputs("placement : contexte lu sans base ouverte\n", stderr);
        std::abort();
    }
    return *GContexteModele;
}

TContextePlacementModele* ContexteModeleOuvert() { return GContexteModele; }

void InstallerContexteModele(TContextePlacementModele* contexte) { GContexteModele = contexte; }


void TContextePlacementModele::CreerGestionViolations()
{
    GestionViolations = std::make_unique<TGestionViolationsBase>(JeuNormal, Assouplissements, Valeurs);
}

void TContextePlacementModele::LibererGestionViolations() { GestionViolations.reset(); }

TValeursPlacesAssouplies* TContextePlacementModele::ValeursAssouplies() const
{
    return ValeursPlacesAssouplies(Valeurs.get());
}

namespace {

// A record made, removed or converted while no base is open (an import, a base being converted or built
// from its records, a test) has no statistics nor violations to keep in step: the hook does nothing then.
template <class F>
void SiContexteOuvert(F&& f)
{
    if (TContextePlacementModele* x = ContexteModeleOuvert())
        f(*x);
}

void RemettreMaxContraintesAssouplies()
{
    TContextePlacementModele* contexte = ContexteModeleOuvert();
    if (NumeroBaseCourante == 0 && contexte != nullptr && contexte->Assouplissements)
        contexte->Assouplissements->MaxContraintes = 1;
}

} // namespace

void InscrireContextePlacementModele()
{
    VOK_UNITE_INSCRITE();
    // The relaxation block of the base's parameters, read and written by the open base's set; without a set
    // (a base read before it is whole, another slot's base) the settings keep the bytes read.
    CrochetsInfosBase& flux = CrochetsFluxInfosBase();
    flux.RelaxationAEcrire = []() -> std::vector<uint8_t> {
        // Without a kind the set could not say what the block holds: the settings keep the bytes read.
        const TContextePlacementModele* x = ContexteModeleOuvert();
        if (x == nullptr || !x->Assouplissements || x->Assouplissements->Nombre() == 0)
            return {};
        const TBlocAssouplissements bloc = x->Assouplissements->EcrireBloc();
        return {bloc.begin(), bloc.end()};
    };
    flux.ChargerRelaxation = [](std::span<const uint8_t> bloc, const TypeVersion& version) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            if (const auto& jeu = x.Assouplissements)
                jeu->LireBloc(bloc, version);
        });
    };
    // Bases before the block, and the defaults of the main base's parameters: the relaxations keep their
    // state, the maximum its default (a set made when the base opens starts with it).
    flux.ReinitialiserRelaxation = RemettreMaxContraintesAssouplies;
    InscrireDefautParametres(EtapeDefautsParametres::ParametresEtablissement, RemettreMaxContraintesAssouplies);
    // The violations' manager of the open base, as the relaxed values, the loading, the merge and the
    // course routines reach it; none while no base is open.
    CrochetsDesViolationsPotentielles().Suivi = []() -> ISuiviViolations* {
        const TContextePlacementModele* x = ContexteModeleOuvert();
        return x != nullptr ? x->GestionViolations.get() : nullptr;
    };
    InscrireEtapeApresChargement(EtapeApresChargement::ViolationsEtAssouplissements, [] {
        SiContexteOuvert([](TContextePlacementModele& x) {
            if (auto& g = x.GestionViolations) {
                g->ReactiverSiNecessaire();
                if (auto& jeu = x.Assouplissements)
                    jeu->Actif = g->EstActif();
            }
        });
        return false;
    });
    CrochetsDuPlacement().MajAssouplissementRessources = [](uint8_t genre, const std::vector<uint32_t>& ressources,
                                                            const TypeDomaineHebdomadaire& semaines) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            auto& g = x.GestionViolations;
            TValeursPlacesAssouplies* valeurs = x.ValeursAssouplies();
            if (!g || !g->EstActif() || valeurs == nullptr)
                return;
            std::vector<std::pair<uint8_t, uint32_t>> liste;
            liste.reserve(ressources.size());
            for (uint32_t r : ressources)
                liste.emplace_back(genre, r);
            g->MajAssouplissementRessources(liste, semaines, *valeurs);
        });
    };
    CrochetsFusion& f = CrochetsDeLaFusion();
    f.PlacesRelacheesARecalculer = [] {
        const TContextePlacementModele* x = ContexteModeleOuvert();
        return x != nullptr && x->GestionViolations && x->GestionViolations->EstActif();
    };
    f.RecalculerPlacesRelachees = [] {
        SiContexteOuvert([](TContextePlacementModele& x) {
            ReconstruireViolations(x.GestionViolations.get(), x.Valeurs.get());
        });
    };
    CrochetsDuCompactageCours().ReporterViolationsSurCoursCourant = [](uint32_t absorbe) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            if (auto& g = x.GestionViolations; g && g->EstActif())
                g->TransfererRelationsCours(absorbe);
        });
    };
    CrochetsDesRoutinesCours().RetirerViolationsSurSemaines = [](const TypeDomaineHebdomadaire& semaines, uint32_t) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            RetirerCoursDesViolations(x.GestionViolations.get(), semaines);
        });
    };
    CrochetsDesRoutinesCours().CopierViolationsDuCours = [](uint32_t source, uint32_t copie) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            if (auto& g = x.GestionViolations; g && g->EstActif())
                g->CopierViolationsDuCours(source, copie);
        });
    };
    // The statistics of the open base: a base without a context has no statistics' table yet.
    InscrireEtapeApresChargement(EtapeApresChargement::StatistiquesRessources, [] {
        SiContexteOuvert([](TContextePlacementModele& x) {
            CreerTableStatistiques(x);
            RecalculerStatistiquesSansAffichage(x);
        });
        return false;
    });
    f.RecalculerStatistiques = [] { SiContexteOuvert([](TContextePlacementModele& x) { RecalculerStatistiques(x); }); };
    CrochetsDesProfesseurs().RafraichirStatistiquesProfesseurs = [] {
        SiContexteOuvert(
            [](TContextePlacementModele& x) { CalculerStatistiquesGenre(x, GenreRessource::Professeur); });
    };
    CrochetsDesProfesseurs().SupprimerStatistiquesProfesseur = [](uint32_t professeur) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            SupprimerStatistiquesRessource(x, GenreRessource::Professeur, professeur);
        });
    };
    CrochetsDesClasses().CreerStatistiques = [](uint32_t classe) {
        SiContexteOuvert(
            [&](TContextePlacementModele& x) { CalculerStatistiquesRessource(x, GenreRessource::Classe, classe); });
    };
    CrochetsDesClasses().SupprimerStatistiques = [](uint32_t classe) {
        SiContexteOuvert([&](TContextePlacementModele& x) {
            for (uint32_t partie : PartiesDeLaClasse(classe))
                SupprimerStatistiquesRessource(x, GenreRessource::Partie, partie);
            SupprimerStatistiquesRessource(x, GenreRessource::Classe, classe);
        });
    };
    CrochetsDeLaConversionClasses().StatistiquesClasses = [](uint32_t classe) {
        if (classe == 0)
            SiContexteOuvert([](TContextePlacementModele& x) { RecalculerStatistiquesSansAffichage(x); });
        else
            CrochetsDesClasses().SupprimerStatistiques(classe);
    };
}
