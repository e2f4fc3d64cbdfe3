/*
 * Selects courses by their state and resources, then hands them to the distribution and grouping
 * operations. One entry point turns simple courses with a named group into independent courses;
 * the other prepares the whole year, groups the courses, distributes those that carry a mode and
 * groups again. Both work through the current course and the current selection, which are shared
 * state, so numbers are collected into a list before any operation moves or rewrites the records.
 * The second entry point also changes the chosen period and weeks, which it puts back at the end.
 */
#include "repartition/GroupesSolvane.h"

#include "courses/GroupesDeCours.h"
#include "courses/SelectionCours.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesListe.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/GenresRessources.h"
#include "model/courses/EtatsCours.h"
#include "framework/codes/DataChange.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/Repartition.h"

#include <vector>

// ---- Independent courses of named groups ----

std::vector<uint32_t> TransformerCoursAGroupeNomme(bool etablissementSeul)
{
    TCours* t = TableCoursCourante();
    if (!t)
        return {};
    std::vector<uint32_t> liste;
    {
        const uint32_t courant = CoursCourant();
        const uint32_t etablissement = EtablissementCourant();
        // The numbers are gathered first and the relations examined afterwards, so the walk of the
        // courses is not disturbed by the reading of other records. The establishment test works
        // on the current course, hence its place inside the filter.
        const std::vector<uint32_t> simples = NumerosRetenus(t, [&](const TCours& c) {
            return c.Parente == ParenteCours::Simple && c.ModeRepartition != 5 &&
                   c.StatutCours == StatutCours::Enseignement &&
                   (!etablissementSeul || CoursCourantDEtablissement(etablissement));
        });
        for (uint32_t c : simples) {
            uint32_t professeurs = 0, classes = 0, autres = 0, relationProfesseur = 0;
            for (uint32_t r : RelationsDuCours(c)) {
                uint8_t genre = 0;
                uint32_t ressource = 0;
                GenreEtRessourceDeRelation(r, genre, ressource);
                if (genre == GenreRessource::Professeur) {
                    ++professeurs;
                    // Keeps the last teacher relation met; it is used only once the count is known
                    // to be exactly one, so it is then the right one.
                    relationProfesseur = r;
                } else if (genre == GenreRessource::Classe) {
                    ++classes;
                } else if (genre == GenreRessource::Groupe || genre == GenreRessource::Partie) {
                    ++autres;
                }
            }
            // One teacher, one class and neither group nor part: a course with two classes, or
            // with a class and a part, is left out even if its teacher relation names a group.
            if (professeurs != 1 || classes != 1 || autres != 0)
                continue;
            std::string nom;
            NomGroupeRelation(relationProfesseur, nom);
            if (!nom.empty())
                liste.push_back(c);
        }
        // The current course is put back before the distribution starts; 0 means there was none to
        // return to.
        if (courant != 0)
            ChercherCours(courant);
    }
    if (liste.empty())
        return {};
    ExecuterRepartition(OperationRepartition::Independants, true, false, &liste);
    std::vector<uint32_t> faits;
    // The courses made are read back from the selection after the distribution, so nothing that
    // changes the selection may come between the two calls.
    SauverSelectionCours(faits);
    MarkCurrentBaseModified();
    RafraichirApresChangementPeriode();
    return faits;
}

// ---- Groups for the sibling product ----

namespace {

// The GEP course preparation ended on every way out.
struct PreparationGEPTerminee {
    // Declared right after the preparation, so the early return without a course table ends it
    // too. Copying is forbidden because a second destructor would end the same preparation twice.
    PreparationGEPTerminee() = default;
    ~PreparationGEPTerminee() { TerminerPreparationCoursPourGEP(); }
    PreparationGEPTerminee(const PreparationGEPTerminee&) = delete;
    PreparationGEPTerminee& operator=(const PreparationGEPTerminee&) = delete;
};

void GenererGroupesSolvaneSousPatience()
{
    PreparerCoursPourGEP(1, false);
    PreparationGEPTerminee fin;
    // The period and weeks are set before the computations that follow, and the courses'
    // DansDomaine mark is computed last: both lists below filter on it and would otherwise reflect
    // the previously displayed weeks.
    PeriodeChoisie() = IdentPeriodeAnneeComplete();
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    CalculerCoursDansDomaine();
    TCours* t = TableCoursCourante();
    if (!t)
        return;
    // The courses of several classes or parts take a group (found, or made).
    std::vector<uint32_t> aGrouper, aRepartir;
    {
        const uint32_t courant = CoursCourant();
        aGrouper = NumerosRetenus(
            t,
            [](const TCours& c) {
                // Sons are excluded here, while simple courses and fathers both stay.
                return c.StatutCours == StatutCours::Enseignement && c.Parente != ParenteCours::Fils &&
                       c.DansDomaine != 0;
            },
            IndexCours::Parente);
        // ChercherCours makes the course current, which the test and the identification both rely
        // on; a course that is not found is skipped. Fresh parameters are used for every course,
        // so nothing carries over from one to the next.
        for (uint32_t c : aGrouper)
            if (ChercherCours(c) && CoursAGrouper(DrapeauxGroupement::AutresStatuts, TypeDomaineHebdomadaire::Toutes())) {
                TParametresGroupeCours parametres;
                IdentifierGroupeDuCoursCourant(&parametres);
            }
        // Then the simple courses with a mode, distributed for good.
        aRepartir = NumerosRetenus(
            t,
            [](const TCours& c) {
                // Stricter than the first list: simple courses only, with a mode other than 0 and
                // 5 and no co-teaching. The list is drawn up after the grouping loop, so it sees
                // the courses as that loop left them.
                return c.StatutCours == StatutCours::Enseignement && c.Parente == ParenteCours::Simple &&
                       c.DansDomaine != 0 && c.ModeRepartition != 0 && c.ModeRepartition != 5 && !c.CoEnseignement;
            },
            IndexCours::Parente);
        if (courant != 0)
            ChercherCours(courant);
    }
    RestaurerSelectionCours({}, &ContexteCoursCourant());
    SansAnnulationPrecedente() = false;
    if (!aRepartir.empty())
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &aRepartir);
    // Runs even when nothing was distributed, and after the distribution, so that the courses it
    // made are covered as well.
    GrouperTousLesCours(true, true);
}

} // namespace

void GenererGroupesSOLVANE()
{
    // A preview left pending would be undone by the next one after the groups are made: undone first.
    if (!RepartitionPrecedente().SelectionPrecedente.empty() || !RepartitionPrecedente().CoursTraitesPrecedents.empty())
        AnnulerRepartitionPrecedente();
    // The displayed period and weeks come back (and the displays are told) however the generation ends.
    TDomaineAfficheRemis remise(true);
    ExecuterSousPatience(TraduireCle("WinReparGenerationGroupesSOLVANE"), GenererGroupesSolvaneSousPatience);
}

