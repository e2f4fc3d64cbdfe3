/*
 * Saves and rebuilds the selection of courses around a command, refreshes the displays after a
 * treatment, and takes out of a context the courses that no longer belong there. Its methods share
 * the current course table, whose record moves as they read, and the main context returned by
 * ContexteCoursCourant(). A command saves the list first, works, then restores it; the removals
 * instead shrink a context in place and prepare it again afterwards. The displays are reached only
 * through hooks, each tested before its call because an unset one is skipped.
 */
#include "courses/SelectionCours.h"
#include "model/courses/LectureCours.h"

#include "courses/CrochetsCommandesCours.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace selection_cours {
namespace {

// Returns a copy, not a view: RetirerDuContexte walks it while the context's own array shrinks,
// and SauverSelectionCours keeps it beyond the next change of the selection.
std::vector<uint32_t> CoursDuContexte(const ContexteCours& contexte)
{
    return std::vector<uint32_t>(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
}

// Gates the mask and zoom refreshes of ActualiserApresTraitementCours; genre 7 fails here and has
// branches of its own there.
bool EstGenreRessource(uint8_t genre) { return genre == 2 || genre == 3 || genre == 5 || genre == 6; }

// Takes out of the context the courses of its selection that the test names; their number.
template <class Test>
uint32_t RetirerDuContexte(ContexteCours& contexte, Test test)
{
    if (contexte.Cours.Nombre == 0)
        return 0;
    TCours* h = TableCoursCourante();
    if (!h)
        return 0;
    // The guard is taken before the loop, which moves the table from record to record.
    XiPositionGuard garde(h);
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    uint32_t retires = 0;
    for (uint32_t cours : CoursDuContexte(contexte)) {
        // The record must be read before the test, which looks at the table's current course. A
        // course that can't be read stays in the context and isn't counted.
        if (!XiLireArticle(h, cours) || !test(*h))
            continue;
        RetirerCoursDuContexte(cours, false, contexte, SemainesCourantes());
        ++retires;
        if (c.AfficherMasqueCours)
            c.AfficherMasqueCours();
    }
    return retires;
}

} // namespace
} // namespace selection_cours

using namespace selection_cours;

// The list gets whatever order the context has; RestaurerSelectionCours doesn't rely on it.
void SauverSelectionCours(std::vector<uint32_t>& liste) { liste = CoursDuContexte(ContexteCoursCourant()); }

void RestaurerSelectionCours(const std::vector<uint32_t>& liste, ContexteCours* contexte)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // First pass: each readable course is turned into its position in the Tri index, inserted in
    // ascending order and only once. With positions 8, 3, 8 the vector ends as 3, 8, so a course
    // listed twice is selected once. Zero and courses that can no longer be read drop out here.
    std::vector<uint32_t> positions;
    positions.reserve(liste.size());
    for (uint32_t cours : liste) {
        if (cours == 0 || !XiLireArticle(h, cours))
            continue;
        const uint32_t p = XiPositionDeArticle(h, cours, IndexCours::Tri);
        if (auto i = std::lower_bound(positions.begin(), positions.end(), p); i == positions.end() || *i != p)
            positions.insert(i, p);
    }
    // A second copy sorted by course number, since the binary search for fathers below needs that
    // order and not the one of the Tri index.
    std::vector<uint32_t> triee = liste;
    std::sort(triee.begin(), triee.end());

    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    // The displays' selection is emptied only once the positions are known, and before the loop
    // fills it again.
    if (c.ViderSelectionCours)
        c.ViderSelectionCours();
    const TSituationAffichagesCours s = SituationAffichagesCours();
    const bool planningConseil = s.EstAffichage("CONS", "CONS", "PLANNING") || s.EstAffichage("CONS", "CONS", "PART");
    const bool listeConseils = s.EstAffichage("CONS", "CONS", "LISTE");
    const bool affectationConseils = s.EstAffichage("CONS", "CONS", "CNASS");
    if (contexte)
        InitialiserContexteCours(*contexte);

    for (uint32_t p : positions) {
        const uint32_t cours = XiArticleALaPosition(h, p, IndexCours::Tri);
        if (cours == 0 || !XiLireArticle(h, cours))
            continue;
        // Read from the record just loaded: the course counts as a displayed extract only if it is
        // both extracted and in the domain.
        const bool extraitAffiche = h->EstExtrait != 0 && h->DansDomaine != 0;
        const bool pertinent = s.GrilleCourante || s.PlanningOuvert || s.CoursRessourceCourant || extraitAffiche;
        if (s.NumeroGroupe != 7 && pertinent) {
            if (c.SelectionnerCours)
                c.SelectionnerCours(cours, extraitAffiche);
            // A son whose father is also in the list is still selected in the displays but adds
            // nothing to the context. With a list of 12 and 40, where 40 is a son of 12, both are
            // selected and only 12 fills the context.
            const bool filsDuPere = h->Parente == ParenteCours::Fils &&
                                    std::binary_search(triee.begin(), triee.end(), uint32_t(h->CoursPere));
            if (contexte && !filsDuPere)
                RemplirContexteCoursCourant(true, false, *contexte, SemainesCourantes());
        } else if (contexte && (listeConseils || affectationConseils ||
                                (planningConseil && (!s.PlanningConseilUneSession ||
                                                     (c.CoursConcerneSessionConseil && c.CoursConcerneSessionConseil(cours)))))) {
            RemplirContexteCoursCourant(true, false, *contexte, SemainesCourantes());
        }
    }
    // The given context is prepared first and the main one in every case; the comparison avoids
    // preparing the same context twice.
    ContexteCours& principal = ContexteCoursCourant();
    if (contexte && contexte != &principal)
        PreparerContexteCoursCourant(*contexte);
    PreparerContexteCoursCourant(principal);
    if (c.RedessinerBlocCourant)
        c.RedessinerBlocCourant();
}

void ActualiserApresTraitementCours(const std::vector<uint32_t>& cours, const std::vector<uint32_t>& classes)
{
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    const TSituationAffichagesCours s = SituationAffichagesCours();
    ContexteCours& principal = ContexteCoursCourant();
    if (s.NumeroGroupe == 3) {
        if ((s.GrilleCourante || s.PlanningOuvert) && c.RedessinerCoursDansGrilles)
            c.RedessinerCoursDansGrilles(cours);
        if (EstGenreRessource(s.GenreCourant)) {
            if (s.CoursRessourceCourant) {
                if (c.ActualiserAffichages)
                    c.ActualiserAffichages();
                if (c.AfficherMasqueCours)
                    c.AfficherMasqueCours();
            }
            if (s.GrilleCourante && s.ZoomVisible && c.RedessinerLabelZoom)
                c.RedessinerLabelZoom();
        }
        // Must come before the next test: removing the unplaced courses can bring the selection
        // down to one, and that one is then shown in the planning.
        if (principal.Cours.Nombre > 1 && !s.CoursRessourceCourant)
            RetirerCoursNonPlacesDuContexte(s.GenreCourant == 7, principal);
        if (principal.Cours.Nombre == 1 && s.PlanningOuvert) {
            TCours* h = TableCoursCourante();
            XiPositionGuard garde(h);
            const uint32_t seul = principal.Cours.Elements[0];
            if (h && XiLireArticle(h, seul) && !SemainesCoursCourant().EstVide()) {
                // Only a failed or unplaced course offers its best place, and only if that place
                // is below NONPLACE().
                const bool sansPlace = h->Etat == EtatCours::EnEchec || h->Etat == EtatCours::NonPlace;
                const bool jour = sansPlace && h->MeilleurePlace < NONPLACE();
                if (c.MontrerCoursDansPlanning)
                    c.MontrerCoursDansPlanning(seul, !s.PlanningVerrouille, jour, h->MeilleurePlace);
                if (s.GenreCourant == 7 && s.GrilleCourante && c.ViderSelectionCours)
                    c.ViderSelectionCours();
            }
        }
    }
    if (s.Groupe == "SERV" && c.ActualiserAffichageServices)
        c.ActualiserAffichageServices();
    // An empty list of classes is passed as a null pointer, so the callee can tell that no classes
    // were given.
    MettreAJourRelationsClasseMatiereDesCours(cours, false, classes.empty() ? nullptr : &classes);
    if (c.ActualiserListe)
        c.ActualiserListe(s.GenreCourant == 7 && !s.SelectionDepuisGrille);
}

void RetirerCoursNonPlacesDuContexte(bool garderExtraits, ContexteCours& contexte)
{
    const uint32_t retires = RetirerDuContexte(contexte, [&](const TCours& c) {
        return (c.Etat == EtatCours::EnEchec || c.Etat == EtatCours::NonPlace) && !(garderExtraits && c.EstExtrait);
    });
    // Prepared again only when the removal has just left a single course; with none removed, or
    // several left, the context stays as it is.
    if (retires > 0 && contexte.Cours.Nombre == 1)
        PreparerContexteCoursCourant(contexte);
}

uint32_t RetirerCoursPlacesDuContexte(ContexteCours& contexte, bool tous)
{
    // Without `tous`, a placed course that isn't extracted stays in the context.
    const uint32_t retires =
        RetirerDuContexte(contexte, [&](const TCours& c) { return CoursEstPlace(c) && (tous || c.EstExtrait); });
    if (retires > 0 && contexte.Cours.Nombre == 1)
        PreparerContexteCoursCourant(contexte);
    return retires;
}

void RetirerCoursHorsGrilleDuContexte(uint8_t genre, uint32_t ressource, ContexteCours& contexte)
{
    if (contexte.Cours.Nombre == 0)
        return;
    // Taken before any removal, so that the verdict on a place doesn't change as the count falls
    // during the loop. A course selected alone is not removed for lying beyond the last place.
    const bool plusieurs = contexte.Cours.Nombre > 1;
    // Clamped before the cast: -1 would become 4294967295 and no place could lie beyond it.
    const uint32_t derniere = uint32_t(std::max(InfosBase().DernierePlaceSemaine, 0));
    RetirerDuContexte(contexte, [&](const TCours& c) {
        const uint32_t cours = CoursCourant();
        // The occurrence count comes last, so it is computed only for courses that the place and
        // status tests have kept.
        return (plusieurs && c.Place != NONPLACE() && c.Place > derniere) || c.StatutCours >= StatutCours::Remplacement ||
               NombreOccurrencesRessourceDansCours(genre, ressource, cours, true, SemainesCourantes()) == 0;
    });
    PreparerContexteCoursCourant(contexte);
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours)
        masque();
}

std::string TexteCoursCourant()
{
    const TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0)
        return {};
    std::string matiere;
    // The unnamed subject has a text of its own, and a subject of 0 leaves this part empty, so the
    // line then starts with the separator. With codes on, the label is preceded by the code and a
    // dash.
    if (h->Matiere == MatiereSansNom())
        matiere = TraduireCle("WinConstMatiereNonEncoreDesignee");
    else if (h->Matiere != 0) {
        const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
        matiere = (codes && codes() ? CodeMatiere(h->Matiere) + " - " : std::string()) + LibelleMatiere(h->Matiere);
    }
    std::string professeurs, ressources;
    TexteProfesseursDuCours("", SemainesCourantes(), professeurs);
    uint8_t genres = 0;
    TexteRessourcesDuCours(genres, "", SemainesCourantes(), ressources);
    return matiere + " -- " + professeurs + " -- " + ressources;
}

std::string TexteCours(uint32_t cours)
{
    return SurCours(cours, std::string{}, [] { return TexteCoursCourant(); });
}

void ActualiserGrilleSelection()
{
    const TSituationAffichagesCours s = SituationAffichagesCours();
    if (s.Groupe == "VOK" && s.Onglet == "MAT")
        return;
    if (s.GrilleCourante && CrochetsDesCommandesCours().ActualiserGrille)
        CrochetsDesCommandesCours().ActualiserGrille();
}

void InsererAlternanceTriee(uint32_t alternance, std::vector<uint32_t>& liste)
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return;
    XiPositionGuard garde(h);
    constexpr int32_t IndexCode = 3;
    // The list holds alternation numbers but is ordered by their positions in this index, so
    // positions are what is compared. For positions 2, 5, 9 and a new one at 5, the first greater
    // is 9 and the insertion falls just before it, after the equal one. The list must already be
    // in this order; nothing removes duplicates.
    const uint32_t p = XiPositionDeArticle(h, alternance, IndexCode);
    auto apres = std::find_if(liste.begin(), liste.end(),
                              [&](uint32_t a) { return XiPositionDeArticle(h, a, IndexCode) > p; });
    liste.insert(apres, alternance);
}
