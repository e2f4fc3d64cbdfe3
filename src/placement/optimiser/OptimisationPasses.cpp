/*
 * Improves a finished timetable by passes: each placed course is lifted from its place, another
 * solution is searched for, and the course is put back where it was when none is found. Quality is
 * measured for two genres, teachers and classes, one being optimised and the other only kept from
 * losing too much. PreparerOptimisation must run first, since it creates the per-resource
 * statistics and the reference figures that QualiteAcceptable compares with. Moves are gathered in
 * CoursModifiesDepuisMesure, so that each new measure recalculates only the resources of the
 * courses moved.
 */
#include "placement/solver/CadresRecherche.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"
#include "placement/optimiser/OptimisationPasses.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>

using S = TypeDomaineHebdomadaire;

namespace {

using recherche::AjouterTrie;
using recherche::EstPlace;

// Adds the statistics lines of several genres into one set of figures, so that classes and their
// parts can be judged together. The total gap duration is derived at the end from the two summed
// parts.
TFiguresQualite FiguresDeGenres(const TStatistiquesPlacement& s, std::initializer_list<uint8_t> genres)
{
    using namespace LigneStatistiques;
    TFiguresQualite f;
    for (uint8_t g : genres) {
        f.DemiJourneesLibres += s.Compteur(DemiJourneesLibres, g);
        f.CoursIsoles += s.Compteur(CoursIsoles, g);
        f.DureeTrousHeures += s.Compteur(DureeTrousHeures, g);
        f.DureeTrousReste += s.Compteur(DureeTrousReste, g);
        f.NombreTrous += s.Compteur(NombreTrous, g);
        f.NombreTrousLongs += s.Compteur(TrousPlusDeDemiHeure, g);
    }
    f.DureeTrous = f.DureeTrousHeures + f.DureeTrousReste;
    return f;
}

// Only reads the totals already held in the context, so they must be up to date. Teachers are the
// optimised genre unless an optimisation is being measured for the classes; the other genre
// becomes the controlled one.
void FiguresDesTotaux(const TContextePlacement& x, TFiguresQualite& optimisee, TFiguresQualite& controlee)
{
    const TEtatResolution& e = x.Resolution;
    const TFiguresQualite professeurs = FiguresDeGenres(x.Statistiques, {GenreRessource::Professeur});
    const TFiguresQualite classes = FiguresDeGenres(x.Statistiques, {GenreRessource::Classe, GenreRessource::Partie});
    const bool classesOptimisees = e.MesureOptimisation && !e.OptimiserProfesseurs;
    optimisee = classesOptimisees ? classes : professeurs;
    controlee = classesOptimisees ? professeurs : classes;
}

// A course of normal teaching of the calculation: extracted, displayed, not a son.
bool CoursDuCalcul(const TCours& c)
{
    return c.StatutCours == StatutCours::Enseignement && c.EstExtrait && c.DansDomaine &&
           c.Parente != ParenteCours::Fils;
}

// While alive, the courses moved are gathered for the next update of the figures.
struct TSuivi {
    TContextePlacement& Contexte;
    std::vector<uint32_t>* Avant;
    // The list in use before is remembered and put back by the destructor, so one tracker may live
    // inside another.
    explicit TSuivi(TContextePlacement& contexte) : Contexte(contexte), Avant(contexte.SuiviCoursModifies)
    {
        contexte.SuiviCoursModifies = &contexte.CoursModifiesDepuisMesure;
    }
    ~TSuivi() { Contexte.SuiviCoursModifies = Avant; }
    TSuivi(const TSuivi&) = delete;
    TSuivi& operator=(const TSuivi&) = delete;
};

} // namespace


CrochetsOptimisation& CrochetsDeLOptimisation()
{
    static CrochetsOptimisation crochets;
    return crochets;
}

TReglesQualite ReglesQualiteCourantes(const TContextePlacement& contexte)
{
    TReglesQualite r;
    r.Priorites = contexte.Fenetres.Optimisation.OrdrePriorites;
    // A negative tolerance is taken as 0: no loss at all for the controlled genre.
    r.PerteToleree = std::max(contexte.Resolution.PerteQualiteToleree, 0);
    r.EtalerCours = InfosBase().EtalerCours;
    r.EchecsRares = contexte.Optimisation.EchecsRares;
    return r;
}

// Works on its arguments alone. The controlled genre is compared with the start of the run, the
// optimised one with the current state, and a trial must pass both.
bool QualiteAcceptableEntre(const TReglesQualite& regles, const TFiguresQualite& reference,
                            const TFiguresQualite& courante, const TFiguresQualite& nouvelle,
                            const TFiguresQualite& nouvelleControlee)
{
    // 1. The controlled genre may lose at most the tolerated percentage of its quality at the start.
    const int64_t t = std::max(regles.PerteToleree, 0);
    // Multiplying on 64 bits avoids rounding and overflow. With a tolerance of 10 and a reference
    // of 20, a new value of 22 passes (2200 against 2200) and 23 fails. With a reference of 0 any
    // increase fails.
    const auto plusQue = [t](uint32_t nouveau, uint32_t ref) { return int64_t(nouveau) * 100 > int64_t(ref) * (100 + t); };
    if (plusQue(nouvelleControlee.CoursIsoles, reference.CoursIsoles) ||
        plusQue(nouvelleControlee.DureeTrous, reference.DureeTrous))
        return false;
    // Here more is better, so the test is mirrored: from 20 free half-days with a tolerance of 10,
    // 18 passes (1800 + 200 is not under 2000) and 17 fails. It does not apply when courses are to
    // be spread out.
    if (!regles.EtalerCours &&
        int64_t(nouvelleControlee.DemiJourneesLibres) * 100 + int64_t(reference.DemiJourneesLibres) * t <
            int64_t(reference.DemiJourneesLibres) * 100)
        return false;
    // 2. The optimised genre's gain on each criterion (positive: better).
    std::array<int64_t, 3> gains{};
    // Converted before subtracting, as an unsigned difference would wrap on a loss.
    const int64_t libres = int64_t(nouvelle.DemiJourneesLibres) - int64_t(courante.DemiJourneesLibres);
    // When courses are to be spread, fewer free half-days count as the gain.
    gains[CritereOptimisation::DemiJourneesLibres] = regles.EtalerCours ? -libres : libres;
    // With rare failures only the total matters, so hours and remainder may be traded. Otherwise
    // neither part may grow, and the gain is just 1, 0 or -1. Hours going from 4 to 3 while the
    // remainder goes from 1 to 2 give 0 in the first case and -1 in the second.
    if (regles.EchecsRares)
        gains[CritereOptimisation::Trous] = int64_t(courante.DureeTrous) - int64_t(nouvelle.DureeTrous);
    else if (nouvelle.DureeTrousHeures <= courante.DureeTrousHeures && nouvelle.DureeTrousReste <= courante.DureeTrousReste)
        gains[CritereOptimisation::Trous] =
            nouvelle.DureeTrousHeures < courante.DureeTrousHeures || nouvelle.DureeTrousReste < courante.DureeTrousReste;
    else
        gains[CritereOptimisation::Trous] = -1;
    gains[CritereOptimisation::CoursIsoles] = int64_t(courante.CoursIsoles) - int64_t(nouvelle.CoursIsoles);
    // 3. In priority order: the first two may not get worse, and something must get better.
    const auto gain = [&](size_t rang) { return gains[std::min<size_t>(regles.Priorites[rang], 2)]; };
    // The third priority may get worse: gains of 1, 0 and -5 are accepted, 0, -1 and 9 are
    // refused, and three zeros are refused because nothing improved.
    if (gain(0) < 0 || gain(1) < 0)
        return false;
    return gain(0) > 0 || gain(1) > 0 || gain(2) > 0;
}

void CalculerFiguresQualite(TContextePlacement& contexte, TFiguresQualite& optimisee, TFiguresQualite& controlee)
{
    RecalculerStatistiquesSansAffichage(contexte);
    // The full calculation already covers these courses, so keeping them would only have them
    // measured again.
    contexte.CoursModifiesDepuisMesure.clear();
    FiguresDesTotaux(contexte, optimisee, controlee);
}

// The incremental counterpart of CalculerFiguresQualite. Both genres are measured again whichever
// is optimised, since one supplies the optimised figures and the other the controlled ones. With
// no course gathered, the totals are simply read.
void ActualiserFiguresQualite(TContextePlacement& contexte, TFiguresQualite& optimisee, TFiguresQualite& controlee)
{
    std::vector<uint32_t>& modifies = contexte.CoursModifiesDepuisMesure;
    if (!modifies.empty()) {
        // A course moved several times during a search is listed several times; sorting brings
        // duplicates together so that unique can remove them.
        std::sort(modifies.begin(), modifies.end());
        modifies.erase(std::unique(modifies.begin(), modifies.end()), modifies.end());
        // The teachers and classes of those courses: a class's parts and a group's classes come with it.
        std::vector<uint32_t> professeurs;
        TListeCardinaux classes{};
        for (uint32_t cours : modifies) {
            ParcourirRessourcesDeGenreDuCours(
                cours, GenreRessource::Professeur,
                [&](const TVisiteRessource& v) {
                    AjouterTrie(professeurs, v.Ressource);
                    return 0;
                },
                S::Toutes(), true, false, nullptr);
            AjouterClassesDuCours(cours, classes);
        }
        modifies.clear();
        for (uint32_t p : professeurs)
            CalculerStatistiquesRessource(contexte, GenreRessource::Professeur, p);
        for (uint32_t i = 0; i < classes.Nombre; ++i)
            CalculerStatistiquesRessource(contexte, GenreRessource::Classe, classes.Elements[i]);
        // The list is released here, after its last use; the vector of teachers frees itself.
        LibererListeCardinaux(classes);
    }
    FiguresDesTotaux(contexte, optimisee, controlee);
}

// Judges the timetable as it stands during a trial. The controlled genre is measured against the
// start of the run, so small losses cannot add up beyond the tolerance from one move to the next.
// The current figures are left alone; OptimiserParPasses refreshes them before it lifts a course.
bool QualiteAcceptable(TContextePlacement& contexte)
{
    TFiguresQualite optimisee, controlee;
    ActualiserFiguresQualite(contexte, optimisee, controlee);
    TEtatOptimisation& e = contexte.Optimisation;
    ++e.Essais;
    return QualiteAcceptableEntre(ReglesQualiteCourantes(contexte), e.ReferenceControlee, e.CouranteOptimisee, optimisee,
                                  controlee);
}

void PreparerOptimisation(TContextePlacement& contexte)
{
    TEtatOptimisation& e = contexte.Optimisation;
    // The per-resource records let a trial measure again the resources it touched alone.
    CreerTableStatistiques(contexte);
    // Must precede the calculation below, because FiguresDesTotaux reads this flag to decide which
    // genre is the optimised one.
    contexte.Resolution.MesureOptimisation = true;
    CalculerFiguresQualite(contexte, e.ReferenceOptimisee, e.ReferenceControlee);
    e.CouranteOptimisee = e.ReferenceOptimisee;
    e.CouranteControlee = e.ReferenceControlee;
    uint64_t nonPlaces = 0, cours = 0;
    if (TCours* c = TableCoursCourante()) {
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        for (uint32_t i = 1; i <= n; ++i) {
            if (!XiLireArticle(c, i))
                continue;
            if (c->Parente != ParenteCours::Fils)
                ++cours;
            if (c->StatutCours == StatutCours::Enseignement && c->DansDomaine &&
                (c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace))
                ++nonPlaces;
        }
    }
    // The percentage is a whole number: 5 unplaced among 200 courses give 2, which is rare, and 6
    // give 3, which is not. An empty table counts as rare and avoids a division by zero.
    e.EchecsRares = cours == 0 || nonPlaces * 100 / cours < 3;
}

// Applies the same conditions as the walk of OptimiserParPasses, which uses this count as the
// total of its progress display.
uint32_t NombreCoursOptimisables()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return 0;
    XiPositionGuard garde(c);
    uint32_t n = 0;
    const uint32_t nombre = NombreCours();
    for (uint32_t i = 1; i <= nombre; ++i)
        if (XiLireArticle(c, i) && CoursDuCalcul(*c) &&
            (c->Etat == EtatCours::ToujoursPose || c->Etat == EtatCours::Pose))
            ++n;
    return n;
}

// Gives each course two sort values, from the first two priority criteria of its teachers or
// classes. A worse measure gives a smaller value.
void CalculerValeursTri(TContextePlacement& contexte, const S& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint32_t nombre = NombreCours();
    // Values must start from 0 because the walk below only ever lowers them: a result from an
    // earlier pass would otherwise survive. Courses already at 0 are not written.
    for (uint32_t i = 1; i <= nombre; ++i)
        if (XiLireArticle(c, i) && (c->ValeurTri1 != 0 || c->ValeurTri2 != 0)) {
            c->ValeurTri1 = 0;
            c->ValeurTri2 = 0;
            XiModifier(c);
        }
    const TEtatResolution& e = contexte.Resolution;
    const bool professeurs = e.OptimiserProfesseurs || !e.MesureOptimisation;
    const uint8_t genre = professeurs ? GenreRessource::Professeur : GenreRessource::Classe;
    void* table = cadre::Handle(professeurs ? TableProfesseur : TableClasse);
    if (!table)
        return;
    const TypeInfosBase& infos = InfosBase();
    const int64_t parJour = std::max(infos.NombrePlacesParJour, 0);
    const int64_t parHeure = std::max(infos.NombrePlacesParHeure, 0);
    const int64_t parSemaine = std::max(infos.NombrePlacesParSemaine, 0);
    const std::array<uint8_t, 3> priorites = contexte.Fenetres.Optimisation.OrdrePriorites;
    XiPositionGuard gardeTable(table);
    for (uint32_t r : cadre::NumerosDansIndex(table, 0)) {
        const TStatistiquesRessource* f = StatistiquesDeRessource(contexte, genre, r);
        if (!f)
            continue;
        const TStatistiquesRessource fiche = *f;
        double service = 0;
        // A teacher whose record cannot be read keeps a service of 0.
        if (professeurs && XiLireArticle(table, r))
            service = static_cast<const TProfesseur*>(table)->QuotiteService;
        // Larger means more to improve. For a teacher, the time outside the service is divided by
        // the time held in free half-days: with 50 places a week, 10 a day, 1 an hour, a service
        // of 0.5 and 3 free half-days, (5000 - 1200) / 10 gives 380. With one free half-day or
        // none the divisor is half a day, 5, and the result 760.
        auto valeur = [&](uint8_t critere) -> int64_t {
            switch (critere) {
            case CritereOptimisation::DemiJourneesLibres: {
                const int64_t d = fiche.DemiJourneesLibres;
                int64_t v = d > 1 ? (d / 2) * parJour : parJour / 2;
                if (!professeurs)
                    return -v;
                // Half of a one-place day rounds up to its one place, so a teacher never divides by zero.
                v = std::max<int64_t>(v, 1);
                const int64_t centiemes = std::llround(service * 2400);
                return (parSemaine * 100 - centiemes * parHeure) / v;
            }
            case CritereOptimisation::Trous: return int64_t(fiche.DureeTrousHeures) + fiche.DureeTrousReste;
            default: return fiche.NombreCoursIsoles;
            }
        };
        // Negates the measure, so 12 becomes -12, and keeps it within 32 bits.
        const auto borne = [](int64_t v) { return int32_t(std::clamp<int64_t>(-v, INT32_MIN + 1, INT32_MAX)); };
        const int32_t v1 = borne(valeur(priorites[0])), v2 = borne(valeur(priorites[1]));
        DrapeauxRelations drapeaux;
        // A course shared by several resources keeps the smallest value: teachers at -12 and -5
        // leave -12. The two values are compared separately and may come from different resources.
        ParcourirCoursDeRessourceParStatuts(genre, r, TousStatutsCours, semaines, drapeaux, [&] {
            TCours* cc = TableCoursCourante();
            bool change = false;
            if (v1 < cc->ValeurTri1) {
                cc->ValeurTri1 = v1;
                change = true;
            }
            if (v2 < cc->ValeurTri2) {
                cc->ValeurTri2 = v2;
                change = true;
            }
            if (change)
                XiModifier(cc);
            return 0;
        });
    }
}

// Each pass walks the optimisable courses once. Passes go on until an interruption, a pass that
// leaves ProfondeurAtteinte false, or a pass that treats no course.
void OptimiserParPasses(TContextePlacement& contexte, const S& semainesDonnees)
{
    TCours* c = TableCoursCourante();
    TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get();
    TEtatOptimisation& optimisation = contexte.Optimisation;
    // The counters are reset before the early returns, so a run that cannot start does not show
    // the figures of the one before.
    optimisation.Passes = 0;
    optimisation.Deplacements = 0;
    optimisation.Essais = 0;
    if (!c || !niveau)
        return;
    TEtatRecherche& etat = contexte.Recherche;
    TEtatCalcul& calcul = contexte.Calcul;
    TEtatResolution& resolution = contexte.Resolution;
    const CrochetsOptimisation& k = CrochetsDeLOptimisation();
    const bool criteres = k.FenetreCriteresOuverte && k.FenetreCriteresOuverte();

    // 1.
    uint32_t places = 0;
    {
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        for (uint32_t i = 1; i <= n; ++i)
            if (XiLireArticle(c, i) && CoursDuCalcul(*c) && EstPlace(c->Etat))
                ++places;
    }
    const uint32_t optimisables = NombreCoursOptimisables();
    // A stop left over from an earlier calculation would end the loops below at once.
    calcul.CalculInterrompu = false;
    if (places == 0 || (criteres && optimisables == 0))
        return;

    // 2. Every kind of place counts; the relaxations are off for the run.
    TPassesEnCours passes(contexte, ModeRecherche::Optimisation, semainesDonnees, {.SansAssouplissements = true});
    // Put back first on the way out, before the families are handed over.
    struct TRemiseOptions {
        uint64_t Ignores = InfosBase().OptionsSolveur;
        ~TRemiseOptions() { InfosBase().OptionsSolveur = Ignores; }
    } remiseOptions;
    // The options were saved when remiseOptions was built, just above, so this line must stay
    // after it.
    InfosBase().OptionsSolveur = 0;
    const bool professeurs = resolution.OptimiserProfesseurs;
    // Teachers and classes have separate levels, and so do runs with and without
    // OptimisationEnCours, so the passes done in one case are not counted for another.
    const int32_t niveauRun = resolution.OptimisationEnCours ? (professeurs ? 1 : 2) : (professeurs ? 4 : 5);
    const uint32_t passesFaites = niveau->Commencer(niveauRun, false);
    // Set, like traites below, only to let the first pass begin; each pass clears both and must
    // earn them again.
    etat.ProfondeurAtteinte = true;
    TSuivi suivi(contexte);
    TFiguresQualite inutile;
    // Called for its effect: courses gathered earlier are measured now, and the figures returned
    // are not used.
    ActualiserFiguresQualite(contexte, inutile, inutile);

    // 3.
    uint32_t traites = 1;
    void* table = TableCoursCourante();
    while (!calcul.CalculInterrompu && etat.ProfondeurAtteinte && traites > 0) {
        ++optimisation.Passes;
        if (k.AfficherPasse) {
            // Numbering goes on from the passes already done at this level: after 2 of them, the
            // first pass here is shown as 3.
            const uint32_t numero = passesFaites + optimisation.Passes;
            k.AfficherPasse(numero == 1 ? TraduireCle("WinOptim1erPasse")
                                        : std::to_string(numero) + TraduireCle("WinOptimEmePasse"));
        }
        if (k.AfficherProgression)
            k.AfficherProgression(0, optimisables);
        // Counted for this pass alone and compared at its end with a twentieth of the placed
        // courses: with 400 placed, fewer than 20 moves bring the next level. Under 20 placed
        // courses, only a pass without any move does.
        uint32_t deplacements = 0;
        traites = 0;
        etat.ProfondeurAtteinte = false;
        LibererListeCardinaux(resolution.CoursEnEchec);
        CalculerValeursTri(contexte, semainesDonnees);
        // The walk in the order of index 8, over the courses as they stood at the start of the pass.
        for (uint32_t cours : cadre::NumerosDansIndex(table, IndexCours::Etat)) {
            if (calcul.CalculInterrompu)
                break;
            // Messages are handled between two courses, when none is lifted from its place.
            // Handling them may raise the interruption, hence the second test.
            TraiterMessagesAttente();
            if (calcul.CalculInterrompu)
                break;
            // Read again and checked again, because the search for an earlier course of this pass
            // may have changed this one since the numbers were listed.
            if (!XiLireArticle(c, cours) || !CoursDuCalcul(*c) ||
                (c->Etat != EtatCours::ToujoursPose && c->Etat != EtatCours::Pose))
                continue;
            TListeCardinaux& deplaces = resolution.CoursDeplaces;
            LibererListeCardinaux(deplaces);
            AjouterDansListeTrieeSansDoublon(cours, deplaces);
            std::vector<uint32_t> liste{cours};
            // Must be done before the course is lifted: these figures are what QualiteAcceptable
            // compares the trials with.
            ActualiserFiguresQualite(contexte, optimisation.CouranteOptimisee, optimisation.CouranteControlee);
            // The update above walks other courses, so the record is read again.
            XiLireArticle(c, cours);
            // The journal is opened and the course noted while it still has its place;
            // RestaurerCours depends on this to put it back.
            CreerJournal(contexte);
            NoterCours(contexte, cours);
            AjouterTrie(etat.FamillesModifiees, cours);
            // Worked out before the course is made unplaced, and used both to lift it and to
            // search for its new place.
            const S semaines = SemainesEffectivesCalcul(cours, semainesDonnees, !resolution.DeplacerCoursFixes);
            PlacerCours(contexte, cours, EtatCours::NonPlace, c->EstExtrait, NONPLACE(), c->Periode, semaines, true);
            std::vector<uint32_t> bloques;
            uint32_t n = 0, bloquant = 0;
            const bool deplace = ChercherSolution(contexte, 1, liste, false, bloques, n, bloquant, semaines);
            XiLireArticle(c, cours);
            if (deplace) {
                MarquerBaseModifiee();
                ++deplacements;
                ++optimisation.Deplacements;
                etat.ProfondeurAtteinte = true;
            } else {
                // No acceptable solution: the course returns to its noted state and is recorded
                // among the failures of this pass.
                RestaurerCours(contexte, cours);
                AjouterDansListeTrieeSansDoublon(cours, resolution.CoursEnEchec);
            }
            // Released only now, since the restoration above still needs it.
            LibererJournal(contexte);
            LibererListeCardinaux(deplaces);
            ++traites;
            // 4.
            if (resolution.OptimisationEnCours)
                SauvegarderBaseSiDue(contexte);
            if (k.AfficherProgression)
                k.AfficherProgression(traites, optimisables);
        }
        // 5. Few moves: the next pass may move one more level of courses.
        if (!calcul.CalculInterrompu && etat.ProfondeurAtteinte && traites > 0 &&
            (deplacements == 0 || deplacements < places / 20))
            niveau->PasseSuivante();
    }
}

// Registers the three entry points as hooks of the resolution, which can reach them through
// CrochetsDeLaResolution only after this call.
void InscrireOptimisationPasses()
{
    VOK_UNITE_INSCRITE();
    // Its state starts afresh in each base's context.
    CrochetsResolution& resolution = CrochetsDeLaResolution();
    resolution.PreparerOptimisation = PreparerOptimisation;
    resolution.QualiteAcceptable = QualiteAcceptable;
    resolution.OptimiserParPasses = OptimiserParPasses;
}
