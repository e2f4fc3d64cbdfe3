/*
 * Evaluates where a course can go: a TJeuDeContraintesCours loads the course into its context,
 * applies its constraints and leaves the outcome in a TValeursPlaces. An evaluation goes through
 * PrendreCours, GardeExclusions and FixerMode in that order, then initialises the values and
 * applies the constraints; FinEvaluation clears the context on the way out. For a resource of the
 * course, the set lists the relations of the other courses that hold it, and AppliquerIndirecte
 * confronts the constraint with the courses of that list. Visits and student families are kept
 * until the stamps of their tables change, the courses retained from them only for one evaluation.
 */
#include "placement/model/JeuxContraintesCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "framework/base/Crochets.h"
#include "framework/containers/TableauDomaine.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "model/records/IdentsTemporaires.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/OccupationRessources.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <typeinfo>

namespace {

using S = TypeDomaineHebdomadaire;
constexpr uint8_t GProfJeuxContraintesCours = 0, GGroupeJeuxContraintesCours = 1, GClasseJeuxContraintesCours = 2, GPartieJeuxContraintesCours = 3, GSalleJeuxContraintesCours = 4;

bool EstPlaceJeuxContraintesCours(uint8_t etat) { return etat == EtatCours::Impose || etat == EtatCours::ToujoursPose || etat == EtatCours::Pose; }
// Not the opposite of the test above: CoursExclu asks both, and a course whose state answers
// neither is kept without its weeks being compared.
bool EstNonPlace(uint8_t etat) { return etat == EtatCours::EnEchec || etat == EtatCours::NonPlace; }

// While the check of the kept walks is on, the walk made again into `refaites` and compared with what was kept.
template <class T, class Refaire, class Egal = std::equal_to<T>>
void VerifierParcoursGarde(bool active, std::span<const T> gardee, uint64_t& verifiees, uint64_t& differentes,
                           std::vector<T>& refaites, Refaire&& refaire, Egal egal = {})
{
    if (!active)
        return;
    // The check only counts: the kept walk goes on being used even when it differs from the new
    // one.
    ++verifiees;
    refaites.clear();
    refaire(refaites);
    if (!std::equal(gardee.begin(), gardee.end(), refaites.begin(), refaites.end(), egal))
        ++differentes;
}

// Whether the stamps read differ from those kept, which they then replace: what was kept under them goes.
template <size_t N>
bool EstampillesRenouvelees(std::array<uint64_t, N>& gardees, const std::array<uint64_t, N>& lues)
{
    if (lues == gardees)
        return false;
    gardees = lues;
    return true;
}

// The father of a son, none for the others.
uint32_t PereDe(const TCours& c) { return c.Parente == ParenteCours::Fils ? c.CoursPere : 0; }

// Whether a son's existing father, of that parentage and analysis, hides it (a father that is gone does too).
bool PereMasquant(uint8_t parente, uint8_t analyse) { return parente != ParenteCours::Pere || (analyse & 8) != 0; }

// Binary search over elements numbered from 1: the list must be in ascending order, which
// GardeExclusions ensures by inserting in order. An empty list gives no turn of the loop and
// answers false.
bool Contient(const TTableauIndices& t, uint32_t v)
{
    int32_t bas = 1, haut = t.NombreElements;
    while (bas <= haut) {
        const int32_t milieu = (bas + haut) / 2;
        const uint32_t e = t.Element(milieu);
        if (e == v)
            return true;
        if (e < v)
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    return false;
}

// The weeks a course takes at the place in the calculation's form: the effective weeks of the set.
S SemainesCalcul(const TCours& k, const S& semaines) { return SemainesEffectivesDe(k, semaines, false, false); }

} // namespace

// ---- Violation records -------------------------------------------------------------------------------------

void TViolable::ReinitialiserViolable(const TValeursPlaces& valeurs, const S& semaines)
{
    Descripteur = {};
    DrapeauDepassement = 1;
    Depassement = {};
    Descripteur.Cle.Diagnostic = FTypeViolation;
    Descripteur.Cle.JourDebut = 0;
    Descripteur.Cle.JourFin = 6;
    Descripteur.Cle.Plage = 0;
    // Without a context the key keeps no resource; the rest of the record is still set.
    if (const TContexteContraintes* c = valeurs.Contexte) {
        Descripteur.Cle.Genre = c->Genre;
        Descripteur.Cle.Ressource = c->Ressource;
    }
    Descripteur.Semaines = semaines;
    // One past the last place of the week stands for "no place", here as in DelimiterPlage and
    // InitialiserSemaine.
    Descripteur.Place = uint32_t(std::max(valeurs.Dimensions().NombrePlacesParSemaine, 0));
}

// Places the violation on an inclusive range of places and measures the excess. With 20 places per
// day, the range 40 to 59 is day 2 with 20 places; a value of 12 against a threshold of 8 puts
// Place at 40 + 8 = 48 and Nombre at 4. The day of the first place serves as origin even when the
// range covers several days.
void TViolable::DelimiterPlage(const TDimensionsGrille& d, uint32_t premiere, uint32_t derniere, uint32_t valeur,
                               uint32_t seuil, uint8_t plage)
{
    const uint32_t parJour = uint32_t(std::max(d.NombrePlacesParJour, 1));
    const uint32_t aucune = uint32_t(std::max(d.NombrePlacesParSemaine, 0));
    Descripteur.PremierePlace = premiere;
    Descripteur.NombrePlaces = derniere - premiere + 1;
    Descripteur.Cle.JourDebut = uint8_t(premiere / parJour);
    Descripteur.Cle.JourFin = uint8_t(derniere / parJour);
    Descripteur.Cle.Plage = plage;
    Descripteur.Nombre = 0;
    Descripteur.Place = aucune;
    // No threshold, or a threshold met exactly: the range is described, but with no place and an
    // excess of 0.
    if (seuil == 0xFFFFFFFFu || seuil == valeur)
        return;
    const uint32_t debutJour = (premiere / parJour) * parJour;
    if (seuil > valeur) {
        // The place kept for breaks, when their option is on and it falls on the first day.
        const TypeInfosBase& infos = InfosBase();
        if (infos.ParametresSites.Pause1Active && uint32_t(infos.ParametresSites.PlacePause1) < parJour)
            Descripteur.Place = debutJour + uint32_t(infos.ParametresSites.PlacePause1);
        return;
    }
    // Reached only when the value exceeds the threshold, so the unsigned subtraction cannot wrap.
    Descripteur.Place = debutJour + seuil;
    Descripteur.Nombre = valeur - seuil;
}

// Makes the violation cover the whole week instead of a range of one day. A grid without days
// still gives day 0 to day 0 rather than a negative day.
void TViolable::InitialiserSemaine(const TDimensionsGrille& d)
{
    Descripteur.PremierePlace = 0;
    Descripteur.NombrePlaces = uint32_t(std::max(d.NombrePlacesParSemaine, 0));
    Descripteur.Cle.JourDebut = 0;
    Descripteur.Cle.JourFin = uint8_t(std::max(d.NombreJours - 1, 0));
    Descripteur.Cle.Plage = 5;
    Descripteur.Place = uint32_t(std::max(d.NombrePlacesParSemaine, 0));
    Descripteur.Nombre = 0;
}

// ---- Course constraints ----------------------------------------------------------------------------------

TContexteContraintesCours* TContrainteCours::ContexteCours() const
{
    // The cast is not checked: it holds because TJeuDeContraintesCours builds its base with a
    // TContexteContraintesCours. A course constraint must therefore belong to such a set.
    return static_cast<TContexteContraintesCours*>(ContexteDuJeu());
}

// The values keep a pointer to this constraint's own record after the return, until another
// constraint installs its own; the record must live as long as it can be used.
void TContrainteCours::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainte::Appliquer(valeurs, semaines);
    Violable.ReinitialiserViolable(valeurs, semaines);
    valeurs.DefinirViolableCourant(&Violable);
}

TContexteContraintesCours* TContrainteIndirecteCours::ContexteCours() const
{
    return static_cast<TContexteContraintesCours*>(ContexteDuJeu());
}

void TContrainteIndirecteCours::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteIndirecte::AllouerValeursIntermediaires(valeurs, semaines);
    ViderDomainesJours();
}

// Undoes the allocation in reverse order: the day domains are emptied first, then the base hands
// back its tables.
void TContrainteIndirecteCours::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    LibererDomainesJours();
    TContrainteIndirecte::RendreValeursIntermediaires(valeurs, semaines);
}

// Confronts the evaluated course with the courses of the list, one by one, then lets the
// constraint conclude when its intermediate tables are handed back. The related course reaches the
// kinds either from the occupancy or through CoursLie in the context, while the work record stays
// on the evaluated course. With a list of another type or a kind without related courses, only the
// allocation and the conclusion take place.
void TContrainteIndirecteCours::AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                                                   const S& semaines)
{
    TCours* t = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    TContexteContraintesCours* contexte = ContexteCours();
    if (t == nullptr || r == nullptr || contexte == nullptr)
        return;
    XiPositionGuard gardeCours(t);
    // Intermediate tables go back to the pool whatever happens.
    struct Rendre {
        TContrainteIndirecteCours& c;
        TValeursPlaces& v;
        const S& s;
        bool fait = false;
        ~Rendre()
        {
            // The class is named in the call, so no override in a derived kind runs: after an
            // exception the tables are given back without drawing conclusions from a walk that was
            // cut short.
            if (!fait)
                c.TContrainteIndirecteCours::RendreValeursIntermediaires(v, s);
        }
    } rendre{*this, valeurs, semaines};
    Violable.ReinitialiserViolable(valeurs, semaines);
    valeurs.DefinirViolableCourant(&Violable);
    // Off while related courses are applied; before the conclusion it takes the value of
    // ExclusionsIgnorables.
    valeurs.IgnorerExclusions = false;
    AllouerValeursIntermediaires(valeurs, semaines);
    if (auto* liste = SansCoursLies() ? nullptr : dynamic_cast<TRelationsCours*>(relations)) {
        XiPositionGuard gardeRelations(r);
        // At one place only, the courses outside its day: the constraint would do nothing with them.
        const bool duJour = liste->DuJour && JourSeul() && TJeuDeContraintesCours::RaccourcisPlaceUnique &&
                            contexte->Option(OptionsContexte::PlaceUnique) && liste->Jour == contexte->JourUnique;
        if (duJour)
            contexte->Verifications->PlaceUnique.CoursLaissesHorsDuJour += liste->Numeros.size() - liste->NumerosDuJour.size();
        // The occupancy holds each placed course's fields and relations as their records stand: the kinds
        // that can take them from there leave the records unread.
        const TOccupationRessources* occupation = nullptr;
        const bool tenus = CoursLiesTenus(), filtres = CoursLiesFiltres();
        // The occupancy can only serve a kind that says it can read or filter from it. A son whose
        // father is not placed goes through the records, as does a set of replacements, whose
        // constructor leaves OccupationTenue unset.
        if (TJeuDeContraintesCours::CoursLiesDepuisOccupation && (tenus || filtres) &&
            contexte->OccupationTenue != nullptr && !contexte->FilsDePereNonPlace)
            occupation = contexte->OccupationActualisee();
        TContexteContraintesCours::TCoursLie lie;
        // The related course handed to the kinds goes with the walk, also on an exception.
        struct Remettre {
            TContexteContraintesCours& c;
            const TContexteContraintesCours::TCoursLie* avant;
            ~Remettre() { c.CoursLie = avant; }
        } remettre{*contexte, contexte->CoursLie};
        for (uint32_t relation : duJour ? liste->NumerosDuJour : liste->Numeros) {
            if (occupation != nullptr) {
                uint32_t cours = 0;
                const TRelationOccupant* tenue = occupation->Relation(relation, cours);
                const TVisiteCousin* lie = tenue != nullptr ? occupation->Cours(cours) : nullptr;
                // The weeks the records would give: the relation's, the evaluation's and the course's.
                if (filtres && lie != nullptr) {
                    // A course whose weeks do not meet the evaluation, or which the kind declares
                    // without effect over them, is dropped before any record is read.
                    const S w = tenue->Semaines & semaines & lie->DomaineCours;
                    if (w.EstVide() || CoursLieSansApport(cours, w)) {
                        ++TJeuDeContraintesCours::CoursLiesEcartes;
                        continue;
                    }
                }
                // A father or a course that is not placed is left to the reading of the records
                // below.
                if (tenus && lie != nullptr && lie->Parente != ParenteCours::Pere && EstPlaceJeuxContraintesCours(lie->Etat)) {
                    const S w = tenue->Semaines & semaines & lie->DomaineCours;
                    if (w.EstVide())
                        continue;
                    Violable.ReinitialiserViolable(valeurs, w);
                    valeurs.IgnorerExclusions = false;
                    // A refusal is not an end: the same course then goes through the records,
                    // where the violation record is initialised again.
                    if (AppliquerCoursLieTenu(valeurs, w, *lie)) {
                        ++TJeuDeContraintesCours::CoursLiesTenusAppliques;
                        continue;
                    }
                }
            }
            // Read by copy: the kinds take it from the context, the work records stay on the evaluated course.
            if (!XiLireCopie(r, relation, lie.Relation) || !XiLireCopie(t, lie.Relation.Cours, lie.Article))
                continue;
            lie.Numero = lie.Relation.Cours;
            // The course counts only in the weeks shared by its relation, the evaluation and its
            // own domain. Relation in weeks 1 to 10, evaluation in 5 to 20, course in 8 to 30:
            // weeks 8 to 10 remain.
            const S w = lie.Relation.DomaineRelation & semaines & lie.Article.DomaineCours;
            if (w.EstVide())
                continue;
            Violable.ReinitialiserViolable(valeurs, w);
            valeurs.IgnorerExclusions = false;
            // Set for the time of one call: outside it, the context must not point to a course
            // whose copy is about to be overwritten by the next one.
            contexte->CoursLie = &lie;
            Appliquer(valeurs, w);
            contexte->CoursLie = remettre.avant;
        }
    }
    // The conclusion concerns all the weeks of the evaluation, no longer those of the last related
    // course.
    Violable.ReinitialiserViolable(valeurs, semaines);
    valeurs.IgnorerExclusions = valeurs.ExclusionsIgnorables;
    // Marked before the call and not after it: if the conclusion itself throws, the destructor
    // must not give the same tables back a second time.
    rendre.fait = true;
    // The cumulative kinds forbid while their tables are handed back: their violations are gathered there.
    RendreValeursIntermediaires(valeurs, semaines);
    valeurs.DefinirViolableCourant(nullptr);
}

void TContrainteIndirecteCours::DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur,
                                                   uint32_t seuil, uint8_t plage)
{
    if (TContexteContraintes* c = ContexteDuJeu())
        Violable.DelimiterPlage(c->Dimensions, premiere, derniere, valeur, seuil, plage);
}

// Prepares one domain per place for each day of the grid, all of them empty. Without a context the
// sizes are 0; when the grid has changed, the arrays are resized and refilled in full.
void TContrainteIndirecteCours::ViderDomainesJours()
{
    const TContexteContraintes* c = ContexteDuJeu();
    const size_t jours = c != nullptr ? size_t(std::max(c->Dimensions.NombreJours, 0)) : 0;
    const size_t places = c != nullptr ? size_t(std::max(c->Dimensions.NombrePlacesParJour, 0)) : 0;
    // The arrays keep their room between evaluations; of the same size, only the days written are cleared.
    if (FDomainesJours.size() == jours && (jours == 0 || FDomainesJours[0].size() == places)) {
        EffacerJoursEcrits();
        return;
    }
    FDomainesJours.resize(jours);
    for (auto& jour : FDomainesJours)
        jour.assign(places, S::Vide());
    FJoursEcrits = 0;
}

// Relies on FJoursEcrits: a day written without its bit would keep its domains for the next
// evaluation. The mask is tested in the loop condition, so nothing is walked when no day was
// written.
void TContrainteIndirecteCours::EffacerJoursEcrits()
{
    for (size_t j = 0; j < FDomainesJours.size() && FJoursEcrits != 0; ++j)
        if (JourDomainesEcrit(j))
            std::fill(FDomainesJours[j].begin(), FDomainesJours[j].end(), S::Vide());
    FJoursEcrits = 0;
}

// Merges the domain of the course into the day of its place: with 20 places per day, place 45 goes
// to day 2. Nothing happens without a current domain or when the day is outside the grid, and the
// shorter of the two arrays bounds the copy.
void TContrainteIndirecteCours::AjouterDomaineCoursJour()
{
    TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || c->DomaineCourant() == nullptr || c->PlacesParJour() == 0)
        return;
    const uint32_t jour = c->PlaceCours() / c->PlacesParJour();
    if (jour >= FDomainesJours.size())
        return;
    TTableauDomaine* domaine = c->DomaineCourant();
    std::vector<S>& cible = FDomainesJours[jour];
    for (size_t i = 0; i < cible.size() && int32_t(i) < domaine->Nombre(); ++i)
        cible[i] = cible[i] | domaine->LireDomaine(int32_t(i));
    // Without this bit EffacerJoursEcrits would skip the day and its weeks would leak into the
    // next evaluation.
    FJoursEcrits |= BitJour(jour);
}

void TContrainteIndirecteCours::LibererDomainesJours() { EffacerJoursEcrits(); }

// ---- The course sets ------------------------------------------------------------------------------------------

TJeuDeContraintesCours::TJeuDeContraintesCours(const TDimensionsGrille& dimensions, bool remplacements,
                                               TypeDiagnostics typesExclus, TEvaluationPartagee& partage)
    : TJeuDeContraintes(std::make_unique<TContexteContraintesCours>(dimensions), typesExclus),
      Remplacements(remplacements), FPartage(partage)
{
    InitialiserListeCardinaux(PartiesDeClasse);
    ContexteCours().Verifications = &partage.Verifications;
    // A set of replacements works without the occupancy; what depends on it then falls back on the
    // records.
    if (!remplacements)
        ContexteCours().OccupationTenue = &partage.OccupationRessources;
    FRelationsCours.reserve(16);
    FRelationsRessource.Numeros.reserve(256);
    FRelationsSalle.Numeros.reserve(256);
    ModeCalcul(false);
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() { LibererListeCardinaux(PartiesDeClasse); }

// Leaving the calculation mode also drops the preparation of the complex courses, so that their
// analysis bit is ignored until PreparerCoursComplexes has run again. Entering the mode prepares
// nothing by itself.
void TJeuDeContraintesCours::ModeCalcul(bool actif)
{
    EnModeCalcul = actif;
    if (!actif)
        CoursComplexesPrepares = false;
}

// Looks first at the copy kept by the context, then at the current record, and only then reads the
// course, under a guard that puts the position back. A course that cannot be read is not an active
// father.
bool TJeuDeContraintesCours::EstPereActif(uint32_t cours) const
{
    if (const TCours* pris = ContexteCours().CoursPris(cours))
        return EstPereActif(*pris);
    TCours* t = ContexteCours().TableCours();
    if (t == nullptr)
        return false;
    if (XiNumeroCourant(t) != cours) {
        XiPositionGuard garde(t);
        if (!XiLireArticle(t, cours))
            return false;
        return EstPereActif(*t);
    }
    return EstPereActif(*t);
}

bool TJeuDeContraintesCours::EstPereActif(const TCours& k) const { return EstPereActif(k.Parente, k.AnalyseCoursComplexe); }

// An active father gives way to its sons in the walks. Once the complex courses are prepared, bit
// 8 reverses this: the father stands for the whole course and EstFilsMasque hides its sons. The
// two tests must stay in step, or a complex course would be met twice or not at all.
bool TJeuDeContraintesCours::EstPereActif(uint8_t parente, uint8_t analyse) const
{
    return parente == ParenteCours::Pere && !(CoursComplexesPrepares && (analyse & 8));
}

// Answers before any reading when the complex courses are not prepared, since no son is hidden
// then.
bool TJeuDeContraintesCours::EstFilsMasque(uint32_t cours) const
{
    if (!CoursComplexesPrepares)
        return false;
    TCours* t = ContexteCours().TableCours();
    if (t == nullptr)
        return false;
    XiPositionGuard garde(t);
    return XiLireArticle(t, cours) && EstFilsMasque(*t);
}

bool TJeuDeContraintesCours::EstFilsMasque(const TCours& k) const
{
    TCours* t = ContexteCours().TableCours();
    if (!CoursComplexesPrepares || t == nullptr || k.Parente != ParenteCours::Fils)
        return false;
    // k may be the current record of this very table, so the father is read in place: making it
    // current would change k under the caller.
    const XiArticleEnPlace<TCours> pere(t, k.CoursPere);
    return !pere || PereMasquant(pere->Parente, pere->AnalyseCoursComplexe);
}

// Works on the current record; without a table the course counts as excluded, the answer that
// makes the caller pass over it.
bool TJeuDeContraintesCours::CoursExclu(const S& semaines) const
{
    const TCours* k = ContexteCours().TableCours();
    if (k == nullptr)
        return true;
    return CoursExclu(*k, XiNumeroCourant(const_cast<TCours*>(k)), semaines);
}

bool TJeuDeContraintesCours::CoursExclu(const TCours& k, uint32_t numero, const S& semaines) const
{
    return CoursExclu(PereDe(k), k.Etat, k.DomaineCours, numero, semaines);
}

// The rule shared by the record and the occupancy paths, hence its bare values instead of a
// course. Its order matters: the evaluated course and its sons go first, then the courses given by
// the caller, then those ruled out by their state, and the weeks are compared last, for placed
// courses alone.
bool TJeuDeContraintesCours::CoursExclu(uint32_t pereK, uint8_t etat, const S& domaine, uint32_t numero,
                                        const S& semaines) const
{
    const TContexteContraintesCours& ctx = ContexteCours();
    const uint32_t c = ctx.Cours;
    if (numero == c || (pereK != 0 && pereK == c))
        return true;
    // A given course, or a son of one, is excluded only when the weeks asked for all lie within
    // the weeks of the exclusion. For an exclusion over weeks 1 to 10, asking for 3 and 4 excludes
    // it, while asking for 9 to 12 keeps it because of weeks 11 and 12.
    if (ctx.CoursDonnes != nullptr && (semaines - ctx.SemainesCoursDonnes).EstVide() &&
        (Contient(*ctx.CoursDonnes, numero) || (pereK != 0 && Contient(*ctx.CoursDonnes, pereK))))
        return true;
    // A son whose father is not placed is compared with its siblings alone, and these are accepted
    // even when they are not placed either.
    if (ctx.FilsDePereNonPlace) {
        if (pereK != ctx.PereCours)
            return true;
    } else if (EstNonPlace(etat)) {
        return true;
    }
    // Neither placed nor refused above: kept whatever its weeks.
    if (!EstPlaceJeuxContraintesCours(etat))
        return false;
    return (semaines & domaine).EstVide();
}

bool TJeuDeContraintesCours::RelationRetenue(const S& semaines) const
{
    const TCours* k = ContexteCours().TableCours();
    if (k == nullptr)
        return false;
    return RelationRetenue(*k, XiNumeroCourant(const_cast<TCours*>(k)), semaines);
}

// Decides whether a course met in a walk by the records counts against the evaluated one. An
// ordinary set takes teaching courses alone; a set of replacements takes every status, except the
// teaching courses that the hook reports as cancelled or replaced over the weeks. Active fathers
// and hidden sons are then left out, so that a complex course is represented on one side only.
bool TJeuDeContraintesCours::RelationRetenue(const TCours& k, uint32_t numero, const S& semaines) const
{
    if (!Remplacements) {
        if (k.StatutCours != StatutCours::Enseignement)
            return false;
    } else if (k.StatutCours == StatutCours::Enseignement) {
        // The hook may be unset; no teaching course is then considered cancelled.
        if (const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines)
            if (annule(numero, semaines))
                return false;
    }
    if (EstPereActif(k) || EstFilsMasque(k))
        return false;
    return !CoursExclu(k, numero, semaines);
}

// Keeps the vector sorted and without duplicates, and answers true the first time a father is met.
// FixerMode empties it, so the memory covers one evaluation.
bool TJeuDeContraintesCours::NoterPereRencontre(uint32_t pere)
{
    const auto i = std::lower_bound(FPeresRencontres.begin(), FPeresRencontres.end(), pere);
    if (i != FPeresRencontres.end() && *i == pere)
        return false;
    FPeresRencontres.insert(i, pere);
    return true;
}

// Turns the mode into option bits and clears what the context holds from an earlier evaluation. It
// must follow PrendreCours, since it reads the evaluated course and its parentage, and anything it
// resets, such as the other resource, has to be set after it.
void TJeuDeContraintesCours::FixerMode(int32_t mode, bool complet, TypeDiagnostics typesIgnores)
{
    TContexteContraintesCours& ctx = ContexteCours();
    FPeresRencontres.clear();
    ctx.Options = 0;
    ctx.Genre = GGroupeJeuxContraintesCours;
    ctx.Ressource = 0;
    ctx.GenreAutre = 0;
    ctx.RessourceAutre = 0;
    if (complet)
        ctx.Options |= OptionsContexte::Complet;
    // The one-place mode leaves ctx.Place as its caller set it beforehand, while the last branch
    // puts it one past the last place of the week. ContreRessource and Permutation go through that
    // last branch too, then add their own bit below.
    if (mode == ModeEvaluation::Bousculement)
        ctx.Options |= OptionsContexte::Bousculement | OptionsContexte::Ponderation;
    else if (mode == ModeEvaluation::PlacementAvecRessources)
        ctx.Options |= OptionsContexte::Ponderation;
    else if (mode == ModeEvaluation::PlaceUnique)
        ctx.Options |= OptionsContexte::PlaceUnique | (FViolationsSeules ? OptionsContexte::ViolationsSeules : 0);
    else
        ctx.Place = uint32_t(std::max(ctx.Dimensions.NombrePlacesParSemaine, 0));
    if (mode == ModeEvaluation::ContreRessource)
        ctx.Options |= OptionsContexte::RessourceSeule;
    if (mode == ModeEvaluation::Permutation)
        ctx.Options |= OptionsContexte::Permutation;
    ctx.NombreDOccurences = 0;
    ctx.FilsDePereNonPlace = false;
    if (ctx.ParenteEvaluee == ParenteCours::Fils) {
        TCours* t = TableCoursCourante();
        bool pereNonPlace = false;
        // With a copy of the son at hand, the father is read in place; otherwise both are read
        // under a guard.
        if (const TCours* pris = ctx.CoursPris(ctx.Cours); pris != nullptr && t != nullptr) {
            const XiArticleEnPlace<TCours> pere(t, pris->CoursPere);
            pereNonPlace = pere && EstNonPlace(pere->Etat);
        } else if (t != nullptr) {
            XiPositionGuard garde(t);
            // The order of the terms matters: the second read finds the father's number in the
            // son's record that the first has just made current.
            pereNonPlace = XiLireArticle(t, ctx.Cours) && XiLireArticle(t, t->CoursPere) && EstNonPlace(t->Etat);
        }
        if (pereNonPlace) {
            ctx.FilsDePereNonPlace = true;
            // Such a son is only compared with its siblings, so the other kinds of diagnostic are
            // ignored: these five alone keep their effect, on top of what the caller already
            // ignores.
            typesIgnores |= TypeDiagnostics::Tous() -
                            TypeDiagnostics{DiagSuccessionMatiere, DiagSitesIncompatiblesHeureTransition,
                                            DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesNbTransitions,
                                            DiagOccupe};
        }
    }
    ctx.FixerTypesIgnores(typesIgnores);
    if (complet && FPartage.DiagnosticsAssouplissements)
        FPartage.DiagnosticsAssouplissements->Reinitialiser(ctx);
}

// The first step of an evaluation, paired with FinEvaluation, which forgets the tables held here.
// On failure it returns before touching the course fields of the context, and the caller must not
// go on to apply constraints as if the new course were there.
bool TJeuDeContraintesCours::PrendreCours(uint32_t cours)
{
    // What a walk retained belongs to the evaluation that made it (its course, its exclusions).
    OublierCoursRetenus();
    TContexteContraintesCours& ctx = ContexteCours();
    ctx.TenirTables();
    TCours* t = ctx.TableCours();
    // The constraint kinds read the course's fields from the current record: read only when another is
    // current, so that what the caller changed in it and has not written yet is evaluated.
    if (t == nullptr || (XiNumeroCourant(t) != cours && !XiLireArticle(t, cours)))
        return false;
    ctx.Cours = cours;
    ctx.GarderCours(*t);
    // Callers that try another duration, father or parentage overwrite these fields after this
    // call and before FixerMode.
    ctx.Duree = t->Duree;
    ctx.NonUrgence = t->NonUrgence;
    ctx.PereCours = PereDe(*t);
    ctx.PeriodeCours = t->Periode;
    // A set of replacements evaluates the course with parentage 0 whatever its record says, so
    // FixerMode then does not look for a father on its account.
    ctx.ParenteEvaluee = Remplacements ? uint8_t(0) : t->Parente;
    ctx.SiteCours = t->Site;
    ctx.Genre = GGroupeJeuxContraintesCours;
    ctx.Ressource = 0;
    return true;
}

// Copies the list so that the caller's may be in any order: Contient searches by halves and needs
// it sorted. The weeks are those over which the exclusion holds. Without a list, the null pointer
// tells CoursExclu that nothing was given.
void TJeuDeContraintesCours::GardeExclusions(const TTableauIndices* coursExclus, const S& semaines)
{
    TContexteContraintesCours& ctx = ContexteCours();
    FCoursExclus.Vider();
    if (coursExclus == nullptr) {
        ctx.CoursDonnes = nullptr;
        ctx.SemainesCoursDonnes = S::Vide();
        return;
    }
    for (int32_t i = 1; i <= coursExclus->NombreElements; ++i)
        FCoursExclus.AjouterTrie(coursExclus->Element(i));
    ctx.CoursDonnes = &FCoursExclus;
    ctx.SemainesCoursDonnes = semaines;
}

// Drops the lists sorted for one course and its exclusions, but not the visits they were made
// from, which last until the stamps change. Lowering the flag makes the next request look at those
// stamps once more.
void TJeuDeContraintesCours::OublierCoursRetenus()
{
    FEstampillesVisitesVues = false;
    FRetenus.clear();
    FCoursRetenus.clear();
    FPeresRetenus.clear();
}

void TJeuDeContraintesCours::ParcourirVisites(uint8_t genre, uint32_t ressource, const S& semaines,
                                              std::vector<TVisiteGardee>& visites)
{
    // Every status: the course's own is looked at on each use. The walk in place changes no work record.
    DrapeauxRelations drapeaux;
    drapeaux.sansRemise = true;
    ParcourirCoursDeRessourceEnPlace(genre, ressource, 0xFF, semaines, drapeaux, [&visites](const TCoursEnPlace& v) {
        visites.push_back({v.Relation, v.Cours});
        return 0;
    });
}

std::span<const TJeuDeContraintesCours::TVisiteGardee> TJeuDeContraintesCours::VisitesDeRessource(uint8_t genre,
                                                                                                uint32_t ressource,
                                                                                                const S& semaines)
{
    // An evaluation writes no record: the stamps are looked at once an evaluation.
    if (!FEstampillesVisitesVues) {
        FEstampillesVisitesVues = true;
        void* relations = RelationCoursRessourceCourante();
        void* cours = ContexteCours().TableCours();
        // The three containers are emptied together, because the index and the entries hold
        // positions in the third. For the courses only the birth of the table is compared, not its
        // changes: a visit holds numbers, and the fields of the course are looked at again on each
        // use.
        if (EstampillesRenouvelees(FEstampillesVisites,
                                   {relations ? XiNaissance(relations) : 0, relations ? XiEstampille(relations) : 0,
                                    cours ? XiNaissance(cours) : 0, XiEstampille(cadre::Handle(TableProfesseur)),
                                    XiEstampille(cadre::Handle(TableSalle))})) {
            FIndexVisites.clear();
            FEntreesVisites.clear();
            FVisitesGardees.clear();
        }
    }
    // The genre in the upper half keeps resources of different genres apart: genre 2 with resource
    // 5 gives 0x200000005.
    const uint64_t cle = uint64_t(genre) << 32 | ressource;
    const auto [i, nouvelle] = FIndexVisites.try_emplace(cle, UINT32_MAX);
    uint32_t* lien = &i->second;
    // Entries of one resource for different weeks form a chain of indexes ended by UINT32_MAX. At
    // the end of the loop, lien designates the link where a new entry has to be hung, either in
    // the index or in the last entry.
    for (; *lien != UINT32_MAX; lien = &FEntreesVisites[*lien].Suivante) {
        const TVisitesGardees& e = FEntreesVisites[*lien];
        if (!(e.Semaines == semaines))
            continue;
        const std::span<const TVisiteGardee> gardees(FVisitesGardees.data() + e.Debut, e.Nombre);
        TVerificationCoursRetenus& v = FPartage.Verifications.CoursRetenus;
        ++v.VisitesReprises;
        VerifierParcoursGarde(v.Active, gardees, v.VisitesVerifiees, v.VisitesDifferentes, FVisitesVerifiees,
                              [&](std::vector<TVisiteGardee>& refaites) {
                                  ParcourirVisites(genre, ressource, semaines, refaites);
                              });
        return gardees;
    }
    (void)nouvelle;
    const uint32_t debut = uint32_t(FVisitesGardees.size());
    ParcourirVisites(genre, ressource, semaines, FVisitesGardees);
    *lien = uint32_t(FEntreesVisites.size());
    // Added after the link has been written: growing this vector may move the very entry that lien
    // points into.
    FEntreesVisites.push_back({semaines, debut, uint32_t(FVisitesGardees.size()) - debut});
    // The view points into the shared vector and holds only until another walk is added to it.
    return {FVisitesGardees.data() + debut, FVisitesGardees.size() - debut};
}

// The view points into a vector shared by the resources of the evaluation: it must be used before
// another resource is asked for.
std::span<const TJeuDeContraintesCours::TCoursRetenu> TJeuDeContraintesCours::CoursRetenusDe(uint8_t genre,
                                                                                           uint32_t ressource,
                                                                                           const S& semaines)
{
    const TRetenusDeRessource& e = RetenusDe(genre, ressource, semaines);
    return {FCoursRetenus.data() + e.Debut, e.Nombre};
}

// Returns the entry of one resource over given weeks, made on the first request of the evaluation.
// It designates two ranges: the courses to compare with the evaluated one, and apart from them the
// active fathers, of which RetenirPeresSeulsDe keeps those whose sons do not hold the resource.
// The caller copies what it needs at once, since a later request may add entries.
const TJeuDeContraintesCours::TRetenusDeRessource& TJeuDeContraintesCours::RetenusDe(uint8_t genre,
                                                                                    uint32_t ressource,
                                                                                    const S& semaines)
{
    // The visits of the resource's walk (kept across evaluations) sorted into `cible` (and the fathers left to
    // their sons into `peres`); nothing is made current. The courses' fields come from the occupancy of the
    // resources, which holds them as the records stand, or else from the records.
    auto parcourir = [this, &semaines](std::span<const TVisiteGardee> visites, std::vector<TCoursRetenu>& cible,
                                       std::vector<TCoursRetenu>* peres, const TOccupationRessources* occupation) {
        const TContexteContraintesCours& ctx = ContexteCours();
        const bool duJour = ctx.Option(OptionsContexte::PlaceUnique) && ctx.PlacesParJour() != 0;
        TCours* table = ctx.TableCours();
        // Applies the same rules to both sources. An active father goes to its own list, unless
        // that list is not wanted or it is the father of the evaluated course; another course goes
        // to the main list unless its father hides it. The test on the father is passed as a
        // function, so it costs a lookup only when it is needed.
        auto trier = [&](const TVisiteGardee& v, uint8_t statut, uint8_t parente, uint8_t analyse, uint8_t etat,
                         uint32_t pere, uint32_t duree, uint32_t place, const S& domaine, auto&& filsMasque) {
            if (statut != StatutCours::Enseignement)
                return;
            const bool pereActif = EstPereActif(parente, analyse);
            if (pereActif ? peres == nullptr || v.Cours == ctx.PereCours : filsMasque())
                return;
            if (CoursExclu(pere, etat, domaine, v.Cours, semaines))
                return;
            (pereActif ? *peres : cible).push_back({v.Cours, v.Relation, duJour && ctx.CoursHorsDuJour(duree, place, parente)});
        };
        for (const TVisiteGardee& v : visites) {
            if (occupation != nullptr) {
                const TVisiteCousin* k = occupation->Cours(v.Cours);
                // A course the occupancy does not know is left out of the list.
                if (k == nullptr)
                    continue;
                const uint32_t pere = k->Parente == ParenteCours::Fils ? k->CoursPere : 0;
                trier(v, k->StatutCours, k->Parente, occupation->AnalyseCours(v.Cours), k->Etat, pere, k->Duree,
                      k->Place, k->DomaineCours, [&] {
                          if (!CoursComplexesPrepares || k->Parente != ParenteCours::Fils)
                              return false;
                          // The rule of EstFilsMasque, read from the occupancy: a son whose father
                          // is unknown there is hidden as well.
                          const TVisiteCousin* p = occupation->Cours(k->CoursPere);
                          return p == nullptr || PereMasquant(p->Parente, occupation->AnalyseCours(k->CoursPere));
                      });
                continue;
            }
            const XiArticleEnPlace<TCours> k(table, v.Cours);
            if (!k)
                continue;
            const TCours& c = *k.operator->();
            trier(v, c.StatutCours, c.Parente, c.AnalyseCoursComplexe, c.Etat, PereDe(c), c.Duree, c.Place,
                  c.DomaineCours, [&] { return EstFilsMasque(c); });
        }
    };
    TVerificationCoursRetenus& v = FPartage.Verifications.CoursRetenus;
    // The check makes the walk again from the records.
    auto refaire = [&](std::vector<TCoursRetenu>& refaits) {
        // The check walks the records without the fathers, so it compares the main list alone.
        FVisitesVerifiees.clear();
        ParcourirVisites(genre, ressource, semaines, FVisitesVerifiees);
        parcourir(FVisitesVerifiees, refaits, nullptr, nullptr);
    };
    auto egal = [](const TCoursRetenu& a, const TCoursRetenu& b) {
        return a.Cours == b.Cours && a.Relation == b.Relation && a.HorsDuJour == b.HorsDuJour;
    };
    // The kinds ask a few resources an evaluation, each several times: the key packed, the weeks compared last.
    const uint64_t cle = uint64_t(genre) << 32 | ressource;
    for (const TRetenusDeRessource& e : FRetenus) {
        if (e.Cle != cle || !(e.Semaines == semaines))
            continue;
        const std::span<const TCoursRetenu> gardes(FCoursRetenus.data() + e.Debut, e.Nombre);
        ++v.Repris;
        VerifierParcoursGarde(v.Active, gardes, v.Verifies, v.Differents, FCoursRetenusVerifies, refaire, egal);
        return e;
    }
    const TOccupationRessources* occupation = CoursLiesDepuisOccupation ? ContexteCours().OccupationActualisee() : nullptr;
    // The starts are taken before the walk, because the lists of the earlier resources already
    // fill the front of these vectors.
    const uint32_t debut = uint32_t(FCoursRetenus.size()), debutPeres = uint32_t(FPeresRetenus.size());
    parcourir(VisitesDeRessource(genre, ressource, semaines), FCoursRetenus, &FPeresRetenus, occupation);
    const std::span<const TCoursRetenu> faits(FCoursRetenus.data() + debut, FCoursRetenus.size() - debut);
    // What the occupancy gave, fathers included, against the records.
    if (occupation != nullptr && v.Active) {
        const std::span<const TCoursRetenu> peres(FPeresRetenus.data() + debutPeres, FPeresRetenus.size() - debutPeres);
        std::vector<TCoursRetenu> peresRefaits;
        VerifierParcoursGarde(v.Active, faits, v.Verifies, v.Differents, FCoursRetenusVerifies,
                              [&](std::vector<TCoursRetenu>& refaits) {
                                  parcourir(VisitesDeRessource(genre, ressource, semaines), refaits, &peresRefaits,
                                            nullptr);
                              },
                              egal);
        // The fathers are compared separately, and a difference among them adds to the same
        // counter.
        if (!std::equal(peres.begin(), peres.end(), peresRefaits.begin(), peresRefaits.end(), egal))
            ++v.Differents;
    }
    // Kept even when nothing was retained, so that a resource without any course to compare is not
    // walked again in the same evaluation.
    return FRetenus.emplace_back(TRetenusDeRessource{cle, semaines, debut, uint32_t(faits.size()), debutPeres,
                                                     uint32_t(FPeresRetenus.size()) - debutPeres});
}

std::span<const TJeuDeContraintesCours::TCoursRetenu> TJeuDeContraintesCours::PeresRetenusDe(uint8_t genre,
                                                                                           uint32_t ressource,
                                                                                           const S& semaines)
{
    const TRetenusDeRessource& e = RetenusDe(genre, ressource, semaines);
    return {FPeresRetenus.data() + e.DebutPeres, e.NombrePeres};
}


// Run by a local guard in the methods that evaluate, so also on an early return or an exception.
// The tables are checked before they are forgotten, and the pointers to the caller's values and to
// the exclusions are cut, because what they designate does not outlive the evaluation. The number
// of the evaluated course stays in the context.
void TJeuDeContraintesCours::FinEvaluation()
{
    OublierCoursRetenus();
    TContexteContraintesCours& ctx = ContexteCours();
    ctx.VerifierTables();
    ctx.OublierTables();
    ctx.CoursDonnes = nullptr;
    ctx.SemainesCoursDonnes = S::Vide();
    ctx.MasqueCours.reset();
    ctx.ComptesImposes.reset();
    LibererListeCardinaux(ctx.MatieresCours);
    FCoursExclus.Vider();
    ValeursEnCours = nullptr;
    ctx.AutreRessourceDifferente = false;
}

// The full evaluation of a course over the weeks, in the given mode. For the one-place mode the
// caller must already have set the place, its day and its weeks in the context, as
// CalculerValeursALaPlace does.
void TJeuDeContraintesCours::CalculerValeurs(uint32_t cours, const S& semaines, int32_t mode,
                                             const TTableauIndices* coursExclus, TValeursPlaces& valeurs,
                                             TypeDiagnostics typesIgnores, bool complet)
{
    // Checking the rows a one-place evaluation clears: the same evaluation first on a table cleared in full.
    TVerificationLignesEffacees& verification = FPartage.Verifications.LignesEffacees;
    const TValeursPlaces* reference = nullptr;
    // The exact type is required: a derived table of values may hold more than the comparison
    // looks at.
    if (verification.Active && mode == ModeEvaluation::PlaceUnique && !valeurs.EffacerToutesLesLignes &&
        typeid(valeurs) == typeid(TValeursPlaces)) {
        TCours* t = TableCoursCourante();
        if (cours != 0 && LireCoursTraite(t, cours)) {
            std::unique_ptr<TValeursPlaces>& r = FValeursReference;
            // Its intermediate tables come from the pool of the values checked (a context's, which a base
            // that closes takes with it).
            if (!r || r->NombrePlaces() != valeurs.NombrePlaces() ||
                &r->ReserveIntermediaires() != &valeurs.ReserveIntermediaires())
                r = std::make_unique<TValeursPlaces>(valeurs.Dimensions(), valeurs.ReserveIntermediaires());
            // This also ends the recursion: with this flag set, the inner call does not enter the
            // check again.
            r->EffacerToutesLesLignes = true;
            CalculerValeurs(cours, semaines, mode, coursExclus, *r, typesIgnores, complet);
            // The inner evaluation may have left another record current, and the real one must
            // start from the same course.
            XiLireArticle(t, cours);
            reference = r.get();
        }
    }
    {
        // The block closes the evaluation before the comparison that follows it, and closes it too
        // when the course cannot be read.
        struct Fin {
            TJeuDeContraintesCours& j;
            ~Fin() { j.FinEvaluation(); }
        } fin{*this};
        if (!PrendreCours(cours))
            return;
        GardeExclusions(coursExclus, semaines);
        FixerMode(mode, complet, typesIgnores);
        TContexteContraintesCours& ctx = ContexteCours();
        valeurs.Initialiser(&ctx, complet ? MagasinsDiagnostics() : TMagasinsDiagnostics{},
                            complet && !ctx.Option(OptionsContexte::Permutation), semaines);
        AppliquerTout(semaines, valeurs);
    }
    uint32_t premiere = 0, fin = 0;
    valeurs.LignesEffacees(premiere, fin);
    // When the evaluation cleared every row, it worked just as the reference did and there is
    // nothing to compare.
    if (reference != nullptr && (premiere != 0 || fin != valeurs.NombrePlaces())) {
        ++verification.Verifiees;
        if (!valeurs.MemeEvaluation(*reference, premiere, fin))
            ++verification.Differentes;
    }
}

// The order counts: the preparation, then the constraints on the course alone, then those that
// depend on its resources, and the validation once everything has been applied. ValeursEnCours
// gives the kinds access to the table during the relations.
void TJeuDeContraintesCours::AppliquerTout(const S& semaines, TValeursPlaces& valeurs)
{
    AppliquerContraintes(Initialisation, valeurs, semaines);
    AppliquerContraintes(ListeCours, valeurs, semaines);
    ValeursEnCours = &valeurs;
    AppliquerRelationsDuCours(semaines, valeurs);
    valeurs.Valider();
}

void TJeuDeContraintesCours::AppliquerRelationsDuCours(const S& semaines, TValeursPlaces& valeurs)
{
    RessourcesAppliquees = 0;
    // Gathered first: applying a resource walks the relation table.
    FRelationsCours.clear();
    const uint32_t cours = ContexteCours().Cours;
    ParcourirRelationsDuCours(
        cours,
        [this] {
            const TRelationCoursRessource* r = ContexteCours().TableRelations();
            FRelationsCours.push_back({r->GenreRessource, r->Ressource, r->DomaineRelation});
            return 0;
        },
        semaines);
    const bool seule = ContexteCours().Option(OptionsContexte::RessourceSeule);
    // Each relation is taken by value: narrowing its weeks here leaves FRelationsCours intact for
    // AppliquerCoursDesMemesEleves, which reads it afterwards. Against a single resource, the
    // weeks of the relation are kept whole.
    for (TRelationCoursCourant relation : FRelationsCours) {
        if (!seule)
            relation.Semaines = relation.Semaines & semaines;
        AppliquerRelation(relation, valeurs);
    }
    if (!seule)
        AppliquerCoursDesMemesEleves(semaines, valeurs);
}

// The placement never puts the same students twice at once: the courses of a class's parts, and of a
// part's class and linked parts, would be taken off when the course goes there. The evaluation forbids
// those places, whatever the mode: offering them made the automatic run place a course and take its
// neighbour off, then the other way round, without end. A complex course standing alone for its class or
// one of these (no son of it holds that resource) takes it over its whole length likewise.
void TJeuDeContraintesCours::AppliquerCoursDesMemesEleves(const S& semaines, TValeursPlaces& valeurs)
{
    TContexteContraintesCours& ctx = ContexteCours();
    TContrainte* nonSimultaneite = nullptr;
    // A search for violations only does not add these prohibitions.
    if (ctx.Option(OptionsContexte::ViolationsSeules))
        return;
    // The first constraint of the list that declares itself of this kind is borrowed; a set
    // without one adds nothing here.
    for (TContrainte* c : ListeDe(Indirectes))
        if (const auto* k = dynamic_cast<const TContrainteIndirecteCours*>(c); k != nullptr && k->NonSimultaneite()) {
            nonSimultaneite = c;
            break;
        }
    if (nonSimultaneite == nullptr)
        return;
    FRelationsEleves.Numeros.clear();
    PreparerListeDuJour(FRelationsEleves);
    // A father evaluated through its parts has not applied its class itself.
    const bool classeParParties = EstPereActif(ctx.Cours);
    uint32_t classe = 0;
    {
        // The walks of the students' resources' courses leave the tables to these (see `CoursRetenusDe`).
        std::optional<XiPositionGuard> gardeRelations, gardeCours;
        if (!Remplacements && ctx.TableRelations() != nullptr && ctx.TableCours() != nullptr) {
            gardeRelations.emplace(ctx.TableRelations());
            gardeCours.emplace(ctx.TableCours());
        }
        for (const TRelationCoursCourant& relation : FRelationsCours) {
            if (relation.Genre != GClasseJeuxContraintesCours && relation.Genre != GPartieJeuxContraintesCours)
                continue;
            FSemainesCible = relation.Semaines & semaines;
            if (FSemainesCible.EstVide())
                continue;
            // The first class or part met stands for the resource of the whole merged list, since
            // the constraint is applied once and not per relation.
            if (classe == 0)
                classe = relation.Ressource;
            // The resource of the relation has normally been applied with the others and would
            // count twice. The class of a father evaluated through its parts is the exception and
            // has to be taken here.
            const bool sansLuiMeme = !(classeParParties && relation.Genre == GClasseJeuxContraintesCours);
            for (const auto& [genre, ressource] : FamilleEleves(relation.Genre, relation.Ressource)) {
                // Asked for before the test below, for the resource itself too:
                // RelationsDeLaRessource looks for lone fathers only for teachers and rooms.
                RetenirPeresSeulsDe(genre, ressource, FRelationsEleves);
                if (sansLuiMeme && genre == relation.Genre && ressource == relation.Ressource)
                    continue;
                RetenirRelationsDe(genre, ressource, FRelationsEleves);
            }
        }
    }
    if (FRelationsEleves.Numeros.empty())
        return;
    // Several relations of the course can lead to the same family, so the lists are sorted and
    // freed of duplicates: 7, 3, 7 becomes 3, 7 and each course is applied once.
    for (std::vector<uint32_t>* numeros : {&FRelationsEleves.Numeros, &FRelationsEleves.NumerosDuJour}) {
        std::sort(numeros->begin(), numeros->end());
        numeros->erase(std::unique(numeros->begin(), numeros->end()), numeros->end());
    }
    // Such a course is never pushed away: the placement would not take it off.
    const uint8_t options = ctx.Options;
    ctx.Options = uint8_t(options & ~OptionsContexte::Bousculement);
    ctx.Genre = GClasseJeuxContraintesCours;
    ctx.Ressource = classe;
    // Without a mask the course holds the students over its whole length, not just at the offsets
    // of one resource.
    ctx.MasqueCours.reset();
    static_cast<TContrainteIndirecte*>(nonSimultaneite)->AppliquerIndirecte(&FRelationsEleves, valeurs, semaines);
    // The options are put back, but not the genre and resource: this is the last step of the
    // relations.
    ctx.Options = options;
}

// Adds to the vector without clearing it, so that FamilleEleves can pass the one shared by all the
// families.
void TJeuDeContraintesCours::ParcourirFamilleEleves(uint8_t genre, uint32_t ressource,
                                                    std::vector<TMembreFamille>& membres) const
{
    DrapeauxParcours drapeaux;
    drapeaux.parent = true;
    drapeaux.contenus = true;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [m = &membres](const TVisiteRessource& v) {
            m->emplace_back(v.Genre, v.Ressource);
            return false;
        },
        drapeaux, nullptr);
}

// Families depend on the structure of classes and parts, not on courses, so they are kept from one
// evaluation to the next until one of the three tables changes. Positions are stored rather than
// pointers, because the shared vector moves when it grows; the returned view is valid until then.
std::span<const TJeuDeContraintesCours::TMembreFamille> TJeuDeContraintesCours::FamilleEleves(uint8_t genre,
                                                                                             uint32_t ressource)
{
    // What the walk reads: the class, the parts (their class) and the links between parts.
    if (EstampillesRenouvelees(FEstampillesFamilles, {XiEstampille(cadre::Handle(TableClasse)),
                                                      XiEstampille(cadre::Handle(TablePartieDeClasse)),
                                                      XiEstampille(cadre::Handle(TableRelationPartiesDeClasse))})) {
        FFamillesEleves.clear();
        FMembresFamilles.clear();
    }
    const uint64_t cle = uint64_t(genre) << 32 | ressource;
    if (const auto i = FFamillesEleves.find(cle); i != FFamillesEleves.end()) {
        const TFamilleEleves& f = i->second;
        const std::span<const TMembreFamille> gardee(FMembresFamilles.data() + f.Debut, f.Nombre);
        TVerificationCoursRetenus& v = FPartage.Verifications.CoursRetenus;
        ++v.FamillesReprises;
        VerifierParcoursGarde(v.Active, gardee, v.FamillesVerifiees, v.FamillesDifferentes, FMembresVerifies,
                              [&](std::vector<TMembreFamille>& refaits) { ParcourirFamilleEleves(genre, ressource, refaits); });
        return gardee;
    }
    const uint32_t debut = uint32_t(FMembresFamilles.size());
    ParcourirFamilleEleves(genre, ressource, FMembresFamilles);
    FFamillesEleves[cle] = {debut, uint32_t(FMembresFamilles.size()) - debut};
    return {FMembresFamilles.data() + debut, FMembresFamilles.size() - debut};
}

// Applies one relation of the course; a group or a relation without weeks gives nothing. For an
// active father holding a class, the parts of that class found in the course are applied in its
// place, and the class itself only when there are none. Against a single resource, that
// replacement is not made.
void TJeuDeContraintesCours::AppliquerRelation(const TRelationCoursCourant& relation, TValeursPlaces& valeurs)
{
    if (relation.Genre == GGroupeJeuxContraintesCours || relation.Semaines.EstVide())
        return;
    TContexteContraintesCours& ctx = ContexteCours();
    if (relation.Genre == GClasseJeuxContraintesCours && !ctx.Option(OptionsContexte::RessourceSeule) && EstPereActif(ctx.Cours)) {
        PartiesDeClasse.Nombre = 0;
        const uint32_t cours = ctx.Cours;
        {
            XiPositionGuard garde(cadre::Handle(TablePartieDeClasse));
            // One pointer captured: the walk's routine allocates nothing.
            struct Visite {
                TJeuDeContraintesCours* Jeu;
                const TRelationCoursCourant* Relation;
                uint32_t Cours;
            } visite{this, &relation, cours};
            ParcourirPartiesDeLaClasse(relation.Ressource, [x = &visite] {
                const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
                if (RessourceOuApparenteeDansCours(GPartieJeuxContraintesCours, partie, x->Cours, true, true, false, false,
                                                   x->Relation->Semaines))
                    AjouterDansListeTrieeSansDoublon(partie, x->Jeu->PartiesDeClasse);
                return false;
            });
        }
        if (PartiesDeClasse.Nombre > 0) {
            // Notes the class the parts come from before they are applied one by one.
            ClasseCourante = relation.Ressource;
            for (uint32_t i = 0; i < PartiesDeClasse.Nombre; ++i)
                AppliquerRessourceCours(GPartieJeuxContraintesCours, PartiesDeClasse.Elements[i], relation.Semaines, valeurs);
            return;
        }
    }
    AppliquerRessourceCours(relation.Genre, relation.Ressource, relation.Semaines, valeurs);
}

// The answer is at least 1, since the resource being applied is held even when the count finds
// nothing: 0 becomes 1 and 3 stays 3. For rooms, the counts given to CalculerValeursCours replace
// those of the course.
uint32_t TJeuDeContraintesCours::OccurrencesDansCours(uint8_t genre, uint32_t ressource, const S& semaines) const
{
    const TContexteContraintesCours& ctx = ContexteCours();
    if (genre == GSalleJeuxContraintesCours && ctx.ComptesImposes) {
        const uint32_t n = ctx.ComptesImposes->Valeur(ressource);
        return n == 0 ? 1 : n;
    }
    const uint32_t n = NombreOccurrencesRessourceDansCours(genre, ressource, ctx.Cours, false, semaines);
    return n == 0 ? 1 : n;
}

// Applies the constraints of one resource, in this order: the context names it and its number of
// occurrences, the mask narrows the weeks to those where the course really holds it, the relations
// of its other courses are listed, and the direct and indirect constraints run on them. A group of
// rooms then goes through its member rooms. The mask is taken out of the context on the way out.
void TJeuDeContraintesCours::AppliquerRessourceCours(uint8_t genre, uint32_t ressource, const S& semaines,
                                                     TValeursPlaces& valeurs)
{
    TContexteContraintesCours& ctx = ContexteCours();
    const bool seule = ctx.Option(OptionsContexte::RessourceSeule);
    // Matters only against a single resource. The one tried counts as the same when genre and
    // number agree, or when both are rooms of one existing group; otherwise it would come in
    // addition, so a resource held once is counted 2 times.
    auto autreRessource = [&](uint32_t r) {
        if (!seule)
            return;
        const bool meme = (genre == ctx.GenreAutre && r == ctx.RessourceAutre) ||
                          (genre == GSalleJeuxContraintesCours && ctx.GenreAutre == GSalleJeuxContraintesCours &&
                           GroupeDeSallesDeSalle(r) == GroupeDeSallesDeSalle(ctx.RessourceAutre) &&
                           GroupeDeSallesDeSalle(r) != 0);
        ctx.AutreRessourceDifferente = !meme;
        if (!meme)
            ++ctx.NombreDOccurences;
    };
    ctx.Genre = genre;
    ctx.Ressource = ressource;
    // Counted before autreRessource, which may add one to it.
    ctx.NombreDOccurences = OccurrencesDansCours(genre, ressource, semaines);
    autreRessource(ressource);

    // The course's mask for this resource: a complex course only, a simple one takes the relation's weeks
    // at every offset.
    S w = semaines;
    const bool complexe = ctx.ParenteEvaluee != ParenteCours::Simple;
    if (complexe || seule) {
        // Against no second resource, the course needs at each offset what it holds of the resource itself,
        // not one occurrence for every relation it has: the mask counts that resource, over the whole course.
        const bool sansAutre = seule && ctx.RessourceAutre == 0;
        // Three cases: in an ordinary evaluation the mask follows the resource itself; against a
        // second resource it follows that one; against none it counts the resource itself while
        // the resource filtered on stays 0.
        const uint8_t genreMasque = sansAutre ? genre : seule ? ctx.GenreAutre : genre;
        const uint32_t ressourceMasque = seule ? ctx.RessourceAutre : ressource;
        const uint32_t ressourceComptee = sansAutre ? ressource : ressourceMasque;
        // The context lets go of the mask first, so that the count below can fall to 1. A mask
        // still held elsewhere is not rewritten under its holder: a new one is made.
        ctx.MasqueCours.reset();
        if (FMasque && FMasque.use_count() == 1)
            FMasque->Preparer(ctx.Cours, w, false, genreMasque, ressourceComptee, ressourceMasque);
        else
            FMasque = std::make_shared<TMasqueCours>(ctx.Cours, w, false, genreMasque, ressourceComptee,
                                                     ressourceMasque);
        if (!FMasque->EstVide()) {
            // The weeks kept are those in which at least one offset of the course holds the
            // resource. Offsets 0 and 1 in weeks 1 to 10 and offsets 2 and 3 in weeks 11 to 20
            // give weeks 1 to 20; the mask still tells the offsets apart.
            S unies = S::Vide();
            for (uint32_t i = 0; i < ctx.Duree; ++i)
                unies = unies | (w & FMasque->SemainesDePosition(i));
            w = unies;
            ctx.MasqueCours = FMasque;
        } else if (seule || ctx.ParenteEvaluee != ParenteCours::Pere ||
                   (genre != GProfJeuxContraintesCours && genre != GSalleJeuxContraintesCours)) {
            // The mask is empty, so the course does not hold this resource over these weeks.
            return;
        }
        // Else a teacher or room of a father that none of its sons holds: the father holds it over its whole
        // length, as the other courses of the resource see it (RetenirPeresSeulsDe).
    }
    SemainesRessource = w;
    if (w.EstVide()) {
        ctx.MasqueCours.reset();
        return;
    }
    ++RessourcesAppliquees;
    // Seeking violations only, a resource none of whose constraints applies (a room) is not walked.
    if (ctx.Option(OptionsContexte::ViolationsSeules)) {
        // Lets the walk of the resource's courses be spared, the costly part of the work; for a
        // group of rooms, the constraints of its member rooms must be looked at too.
        const auto applicable = [&](int32_t liste) {
            return std::any_of(ListeDe(liste).begin(), ListeDe(liste).end(),
                               [&w](const TContrainte* c) { return c->Applicable(w); });
        };
        if (!applicable(Directes) && !applicable(Indirectes) &&
            !(genre == GSalleJeuxContraintesCours && EstGroupeDeSalles(ressource) && applicable(GroupesDeSalles))) {
            ctx.MasqueCours.reset();
            return;
        }
    }
    // The list is built first, then the domains of its courses are recorded in the cache, and only
    // then do the constraints run.
    RelationsDeLaRessource(w, FRelationsRessource);
    FiltrerRelations(FRelationsRessource, w);
    AppliquerRessource(valeurs, w, &FRelationsRessource);

    if (genre == GSalleJeuxContraintesCours && EstGroupeDeSalles(ressource)) {
        // Gathered before anything is applied: the walk of the members moves the room table, and
        // applying a room may move it as well.
        FSallesDuGroupe.clear();
        {
            XiPositionGuard garde(cadre::Handle(TableSalle));
            ParcourirMembresGroupe(
                ressource,
                [this] {
                    FSallesDuGroupe.push_back(XiNumeroCourant(cadre::Handle(TableSalle)));
                    return false;
                },
                0);
        }
        for (uint32_t salle : FSallesDuGroupe) {
            ctx.Ressource = salle;
            // The count is taken again for each room, because the context still holds that of the
            // group or of the previous room.
            ctx.NombreDOccurences = OccurrencesDansCours(GSalleJeuxContraintesCours, salle, w);
            autreRessource(salle);
            RelationsDeLaRessource(w, FRelationsSalle);
            FiltrerRelations(FRelationsSalle, w);
            AppliquerIndirectes(GroupesDeSalles, valeurs, &FRelationsSalle, w);
        }
        // The context names the group again once its rooms are done.
        ctx.Ressource = ressource;
    }
    // Also lets FMasque be reused for the next resource, since this set is then its sole holder
    // again.
    ctx.MasqueCours.reset();
}

void TJeuDeContraintesCours::RelationsDeLaRessource(const S& semaines, TRelationsCours& relations)
{
    TContexteContraintesCours& ctx = ContexteCours();
    relations.Numeros.clear();
    PreparerListeDuJour(relations);
    ClasseCourante = (ctx.Genre == GClasseJeuxContraintesCours || ctx.Genre == GPartieJeuxContraintesCours) && ctx.Option(OptionsContexte::Ponderation)
                         ? XiNumeroCourant(cadre::Handle(TableClasse))
                         : 0;
    // A father holding a teacher or room that none of its sons holds is busy with it over its whole length;
    // the classes and parts meet such fathers through their students (AppliquerCoursDesMemesEleves).
    RetenirSurSemaines(ctx.Genre, ctx.Ressource, semaines, relations,
                       ctx.Genre == GProfJeuxContraintesCours || ctx.Genre == GSalleJeuxContraintesCours);
}

// Lone fathers are included here whatever the genre. The target weeks and list are put back at the
// end, so that the call can be made while another list is being gathered with them.
void TJeuDeContraintesCours::RelationsRetenuesDe(uint8_t genre, uint32_t ressource, const S& semaines,
                                                 TRelationsCours& relations)
{
    const S cible = FSemainesCible;
    TRelationsCours* liste = FRelationsCible;
    RetenirSurSemaines(genre, ressource, semaines, relations, true);
    FSemainesCible = cible;
    FRelationsCible = liste;
}

void TJeuDeContraintesCours::RetenirSurSemaines(uint8_t genre, uint32_t ressource, const S& semaines,
                                                TRelationsCours& relations, bool peresSeuls)
{
    TContexteContraintesCours& ctx = ContexteCours();
    TRelationCoursRessource* r = ctx.TableRelations();
    TCours* t = ctx.TableCours();
    if (r == nullptr || t == nullptr)
        return;
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(t);
    // The two walks below read these weeks from the member and not from a parameter, so it has to
    // be set before them.
    FSemainesCible = semaines;
    if (peresSeuls)
        RetenirPeresSeulsDe(genre, ressource, relations);
    RetenirRelationsDe(genre, ressource, relations);
}

void TJeuDeContraintesCours::RetenirRelationsDe(uint8_t genre, uint32_t ressource, TRelationsCours& relations)
{
    // The routines capture the set alone, so that they are held without an allocation.
    FRelationsCible = &relations;
    // The hook of the cancelled courses may read the current course: with it, the walk by the records.
    if (Remplacements) {
        ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, FSemainesCible, DrapeauxRelations{},
                                            [this] {
                                                if (RelationRetenue(FSemainesCible))
                                                    RetenirRelation(*FRelationsCible);
                                                return 0;
                                            });
        return;
    }
    // NumerosDuJour is a subset of Numeros and is filled only in a one-place evaluation; a course
    // outside the day stays in the full list.
    for (const TCoursRetenu& k : CoursRetenusDe(genre, ressource, FSemainesCible)) {
        relations.Numeros.push_back(k.Relation);
        if (relations.DuJour && !k.HorsDuJour)
            relations.NumerosDuJour.push_back(k.Relation);
    }
}

void TJeuDeContraintesCours::RetenirPeresSeulsDe(uint8_t genre, uint32_t ressource, TRelationsCours& relations)
{
    // The replacements' hook reads the current course: their walks are not kept.
    if (Remplacements)
        return;
    const std::span<const TCoursRetenu> peres = PeresRetenusDe(genre, ressource, FSemainesCible);
    if (peres.empty())
        return;
    // The sons' relations from the occupancy, as the walk took the fathers; else from the records.
    const TOccupationRessources* occupation = CoursLiesDepuisOccupation ? ContexteCours().OccupationActualisee() : nullptr;
    // A father is kept only when no son of it holds the resource, in any week at all; otherwise
    // the sons' own relations already represent it and the time would be counted twice.
    for (const TCoursRetenu& pere : peres) {
        if (occupation != nullptr) {
            if (occupation->FilsTiennent(pere.Cours, genre, ressource))
                continue;
        } else {
            ListerCoursFilsDans(pere.Cours, FFilsDuPere);
            if (std::any_of(FFilsDuPere.begin(), FFilsDuPere.end(), [&](uint32_t fils) {
                    return ChercherRelationDansSemaines(genre, ressource, fils, true, false, S::Toutes());
                }))
                continue;
        }
        relations.Numeros.push_back(pere.Relation);
        if (relations.DuJour && !pere.HorsDuJour)
            relations.NumerosDuJour.push_back(pere.Relation);
    }
}

// Notes with the list the day it was sorted for: AppliquerIndirecte uses the short list only if
// that day is still the one of the context. The flag is lowered for a grid without places per day,
// where no day can be computed.
void TJeuDeContraintesCours::PreparerListeDuJour(TRelationsCours& relations) const
{
    const TContexteContraintesCours& ctx = ContexteCours();
    relations.NumerosDuJour.clear();
    relations.DuJour = RaccourcisPlaceUnique && ctx.Option(OptionsContexte::PlaceUnique) && ctx.PlacesParJour() != 0;
    relations.Jour = ctx.JourUnique;
}

// The form used by the walk through the records, where the relation and its course are current;
// the other walk already knows which courses are outside the day.
void TJeuDeContraintesCours::RetenirRelation(TRelationsCours& relations) const
{
    const uint32_t relation = RelationCourante();
    relations.Numeros.push_back(relation);
    if (!relations.DuJour)
        return;
    // The walk's course is the one the constraints will read for the relation; when it is not, the
    // relation stays.
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    TCours* t = TableCoursCourante();
    if (r == nullptr || t == nullptr || r->Cours != XiNumeroCourant(t) || !ContexteCours().CoursHorsDuJour())
        relations.NumerosDuJour.push_back(relation);
}

// Takes nothing out of the list: it prepares the domains of its courses in the context's cache,
// for the evaluations that will need them, that is complete ones, those that push courses away and
// those of a father. Relations that cannot be read and courses outside the weeks are passed over.
void TJeuDeContraintesCours::FiltrerRelations(TRelationsCours& relations, const S& semaines)
{
    TContexteContraintesCours& ctx = ContexteCours();
    const bool enregistrer = (ctx.Option(OptionsContexte::Complet) || ctx.Option(OptionsContexte::Bousculement) ||
                              ctx.ParenteEvaluee == ParenteCours::Pere) &&
                             !ctx.Option(OptionsContexte::RessourceSeule) && ctx.CacheExiste();
    if (!enregistrer)
        return;
    TRelationCoursRessource* r = ctx.TableRelations();
    TCours* t = ctx.TableCours();
    if (r == nullptr || t == nullptr)
        return;
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(t);
    for (uint32_t relation : relations.Numeros) {
        if (!XiLireArticle(r, relation) || !XiLireArticle(t, r->Cours))
            continue;
        if ((semaines & t->DomaineCours).EstVide())
            continue;
        // A son is recorded under its father, so that its siblings share one entry.
        const uint32_t cours = t->Parente == ParenteCours::Fils && t->CoursPere != ctx.PereCours ? t->CoursPere
                                                                                              : XiNumeroCourant(t);
        // Looked up first, so that a domain already in the cache is not built twice.
        if (!ctx.ChercherDomaine())
            ctx.ConstruireDomaine(cours, ctx.Genre == GClasseJeuxContraintesCours);
    }
}

// Evaluates a single start place. Place, day and weeks are written into the context before
// CalculerValeurs because FixerMode, in this mode, keeps the place it finds. With 20 places per
// day, place 45 belongs to day 2; a grid without places per day gives day 0.
void TJeuDeContraintesCours::CalculerValeursALaPlace(uint32_t cours, const S& semaines, uint32_t place, bool complet,
                                                     TypeDiagnostics typesIgnores, TValeursPlaces& valeurs)
{
    TCours* t = TableCoursCourante();
    if (!LireCoursTraite(t, cours))
        return;
    TContexteContraintesCours& ctx = ContexteCours();
    ctx.Place = place;
    ctx.JourUnique = ctx.PlacesParJour() != 0 ? place / ctx.PlacesParJour() : 0;
    ctx.SemainesPlaceUnique = semaines;
    CalculerValeurs(cours, SemainesCalcul(*t, semaines), ModeEvaluation::PlaceUnique, nullptr, valeurs, typesIgnores,
                    complet);
    // The check: neither diagnostics written twice nor the relaxed values, which keep more than the table.
    if (FPartage.Verifications.PlaceUnique.Active && RaccourcisPlaceUnique && !complet && !FViolationsSeules &&
        typeid(valeurs) == typeid(TValeursPlaces))
        VerifierPlaceUnique(semaines, place, typesIgnores, valeurs);
}

// Makes the same evaluation again with the one-place shortcuts turned off and counts whether the
// values agree. It uses a table of its own, made on first use, and never corrects the one it
// checks.
void TJeuDeContraintesCours::VerifierPlaceUnique(const S& semaines, uint32_t place, TypeDiagnostics typesIgnores,
                                                 const TValeursPlaces& valeurs)
{
    TContexteContraintesCours& ctx = ContexteCours();
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    const uint32_t cours = ctx.Cours;
    XiPositionGuard garde(t);
    if (XiNumeroCourant(t) != cours && !XiLireArticle(t, cours))
        return;
    if (!FValeursVerifiees)
        FValeursVerifiees = std::make_unique<TValeursPlaces>(ctx.Dimensions, FPartage.ReserveVI);
    // In force until the end of the method, so that the nested evaluation walks the complete
    // lists.
    TInstallationCrochet sansRaccourcis(RaccourcisPlaceUnique, false);
    ctx.Place = place;
    ctx.JourUnique = ctx.PlacesParJour() != 0 ? place / ctx.PlacesParJour() : 0;
    ctx.SemainesPlaceUnique = semaines;
    CalculerValeurs(cours, SemainesCalcul(*t, semaines), ModeEvaluation::PlaceUnique, nullptr, *FValeursVerifiees,
                    typesIgnores, false);
    TVerificationPlaceUnique& v = FPartage.Verifications.PlaceUnique;
    ++v.Verifiees;
    // Only the rows the evaluation cleared are its own; the others keep what earlier evaluations left.
    uint32_t premiere = 0, fin = 0;
    valeurs.LignesEffacees(premiere, fin);
    if (!valeurs.MemeEvaluation(*FValeursVerifiees, premiere, fin))
        ++v.Differentes;
}


// The flag makes FixerMode add the option that restricts the work to violations. It is lowered by
// a destructor, so an exception cannot leave the following evaluations restricted.
void TJeuDeContraintesCours::CalculerViolationsALaPlace(uint32_t cours, const S& semaines, uint32_t place,
                                                        TValeursPlaces& valeurs)
{
    FViolationsSeules = true;
    struct Fin {
        bool& v;
        ~Fin() { v = false; }
    } fin{FViolationsSeules};
    CalculerValeursALaPlace(cours, semaines, place, false, {}, valeurs);
    valeurs.Invalider(0);
}

// Evaluates the current course where it stands, over the weeks its relation shares with its own
// domain.
void TJeuDeContraintesCours::CalculerValeursCoursCourantALaPlace(uint32_t relation, TValeursPlaces& valeurs,
                                                                 TypeDiagnostics typesIgnores)
{
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    S semaines;
    DomaineRelationDeRelation(relation, semaines);
    CalculerValeursALaPlace(XiNumeroCourant(t), semaines & t->DomaineCours, t->Place, false, typesIgnores, valeurs);
}

// Evaluates the current course as if it were a simple one of the given duration, without father or
// sons, with diagnostics recorded. The weeks of the exclusions are separate from those evaluated,
// so the courses given may be excluded over another period.
void TJeuDeContraintesCours::CalculerValeursCours(const S& semaines, TValeursPlaces& valeurs,
                                                  TAssociationCardinalCardinal* association,
                                                  TypeDiagnostics typesIgnores, uint32_t place,
                                                  const S& semainesExclues, const TTableauIndices* coursExclus,
                                                  uint32_t duree)
{
    struct Fin {
        TJeuDeContraintesCours& j;
        ~Fin() { j.FinEvaluation(); }
    } fin{*this};
    TContexteContraintesCours& ctx = ContexteCours();
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    // Loads the course, after which its duration, father and parentage are replaced; FixerMode
    // comes later so as to see the replaced values.
    PrendreCours(XiNumeroCourant(t));
    ctx.Duree = duree;
    ctx.PereCours = 0;
    ctx.ParenteEvaluee = ParenteCours::Simple;
    GardeExclusions(coursExclus, semainesExclues);
    ctx.ComptesImposes.reset();
    // Copied into the context, which owns it until FinEvaluation: the caller's association is only
    // read.
    if (association != nullptr) {
        ctx.ComptesImposes = std::make_unique<TAssociationCardinalCardinal>(0);
        uint32_t cle = 0, valeur = 0;
        for (bool ok = association->PremierCouple(cle, valeur); ok; ok = association->CoupleSuivant(cle, valeur))
            ctx.ComptesImposes->Affecter(cle, valeur);
    }
    FixerMode(ModeEvaluation::Simple, true, typesIgnores);
    const uint32_t places = uint32_t(std::max(ctx.Dimensions.NombrePlacesParSemaine, 0));
    // One place is enough while the duration tried is more than half that of the course: 4 against
    // 3 gives 4 / 3 = 1. With 4 against 2 the quotient is 2 and the whole grid is evaluated. The
    // test on 0 must come before the division.
    if (place < places && duree != 0 && t->Duree / duree < 2) {
        ctx.Options |= OptionsContexte::PlaceUnique;
        ctx.Place = place;
        ctx.JourUnique = ctx.PlacesParJour() != 0 ? place / ctx.PlacesParJour() : 0;
        ctx.SemainesPlaceUnique = semaines;
    }
    valeurs.Initialiser(&ctx, MagasinsDiagnostics(),
                        !(ctx.Option(OptionsContexte::Permutation) && coursExclus == nullptr), semaines);
    // The constraints are limited to the weeks the course may take, while the table was
    // initialised for all the weeks asked for.
    AppliquerTout(semaines & t->DomainePotentiel, valeurs);
}

// Tells whether a course that does not exist yet could stand at the place with this resource. It
// adds a trial course and its relations, evaluates them there and reads the diagnostics, then
// removes everything. The answer is yes when nothing but wishes remains besides the types ignored.
bool TJeuDeContraintesCours::EssayerCours(uint8_t genre, uint32_t ressource, TypeDiagnostics typesIgnores,
                                          const S& semaines, uint8_t periode, uint32_t duree, uint32_t place,
                                          uint32_t matiere)
{
    TCours* t = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (t == nullptr || r == nullptr)
        return false;
    const TContexteContraintesCours& ctx = ContexteCours();
    const uint32_t dernierePlace = uint32_t(std::max(ctx.Dimensions.NombrePlacesParSemaine, 1)) - 1;
    TValeursPlaces valeurs(ctx.Dimensions, FPartage.ReserveVI);
    // The diagnostics go to a temporary store put in place of the shared one until the method
    // ends, so that the trial leaves no trace in it.
    TDiagnostics temporaire(dernierePlace, semaines);
    TSubstitutionDiagnostics store(FPartage.Diagnostics, &temporaire);
    XiPositionGuard gardeCours(t);
    XiPositionGuard gardeRelations(r);

    // The trial course and its relations are records of the tables, added and removed by the engine
    // itself: no treatment, no modified mark, no refresh, and gone on every exit. Their Idents are the
    // temporary records' own, taken and given back like every other trial's.
    struct Essai {
        TCours* t;
        TRelationCoursRessource* r;
        uint32_t cours = 0;
        std::vector<uint32_t> relations;
        ~Essai()
        {
            // The relations go before the course they refer to. The object is declared after the
            // position guards and so destroyed before them: the records are removed first, then
            // the positions are put back.
            for (uint32_t n : relations)
                if (XiLireArticle(r, n)) {
                    const uint32_t ident = r->Ident;
                    // An Ident is given back only once its record is really gone, or it could be
                    // handed to a second record.
                    if (XiSupprimer(r))
                        RendreIdentTemporaire(TableRelationCoursRessource, ident);
                }
            if (cours != 0 && XiLireArticle(t, cours)) {
                const uint32_t ident = t->Ident;
                if (XiSupprimer(t))
                    RendreIdentTemporaire(TableCours, ident);
            }
        }
    } essai{t, r, 0, {}};

    const uint32_t identEssai = PrendreIdentTemporaire(TableCours, PremierIdentCoursTemporaire);
    if (identEssai == 0)
        return false;
    InitialiserCours(*t);
    t->Ident = identEssai;
    t->Position = int32_t(identEssai);
    t->IdentifiantCours = identEssai;
    t->StatutCours = Remplacements ? StatutCours::Remplacement : StatutCours::Enseignement;
    t->Matiere = matiere;
    t->Place = place;
    t->Duree = duree;
    t->DomainePotentiel = semaines;
    t->Periode = periode;
    // Either week of a fortnight open to it, as the course editors create a course.
    t->ChoixSemaine = 3;
    t->Etat = EtatCours::NonPlace;
    t->Parente = ParenteCours::Simple;
    if (!XiAjouter(t))
        return false;
    // The number is known only once the record has been added, so the field that repeats it needs
    // a second writing.
    essai.cours = XiNumeroCourant(t);
    t->CoursPere = essai.cours;
    XiModifier(t);

    // The resource and those linked to it (its classes for a part, its group's members) make the course.
    std::vector<std::pair<uint8_t, uint32_t>> ressources{{genre, ressource}};
    if (genre == GPartieJeuxContraintesCours)
        if (const uint32_t classe = ClasseDePartie(ressource))
            ressources.emplace_back(GClasseJeuxContraintesCours, classe);
    for (const auto& [g, res] : ressources) {
        const uint32_t ident = PrendreIdentTemporaire(TableRelationCoursRessource, PremierIdentRelationTemporaire);
        if (ident == 0)
            break;
        InitialiserRelationCoursRessource(*r);
        r->Position = int32_t(ident);
        r->Ident = ident;
        r->Cours = essai.cours;
        r->Ressource = res;
        r->GenreRessource = g;
        r->DomaineRelation = semaines;
        if (XiAjouter(r))
            essai.relations.push_back(XiNumeroCourant(r));
    }
    // CalculerValeursCours evaluates the current record, so the trial course has to be current
    // again after its relations were added.
    if (!XiLireArticle(t, essai.cours))
        return false;
    CalculerValeursCours(semaines, valeurs, nullptr, typesIgnores, place, S::Vide(), nullptr, duree);
    const TypeDiagnostics k = FPartage.Diagnostics->DiagnosticsALaPlace(semaines, place, DiagnosticsTous) -
                              typesIgnores;
    return k.EstInclusDans(TypeDiagnostics{DiagAucun, DiagVoeuCours, DiagVoeuRessource});
}

// Evaluates the current course against one resource, possibly in exchange for another that it
// holds. Only the initial constraints and those of the resource, and of its class for a part, are
// applied: neither the constraints of the course alone nor its other relations take part.
void TJeuDeContraintesCours::CalculerValeursPourRessource(uint8_t genre, uint32_t ressource, bool complet,
                                                          uint32_t ressourceAutre, uint8_t genreAutre,
                                                          const S& semaines, TValeursPlaces& valeurs)
{
    struct Fin {
        TJeuDeContraintesCours& j;
        ~Fin() { j.FinEvaluation(); }
    } fin{*this};
    TContexteContraintesCours& ctx = ContexteCours();
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    PrendreCours(XiNumeroCourant(t));
    const S w = t->DomaineCours & SemainesCalcul(*t, semaines);
    // A father tried without a second resource is evaluated as a simple course of one place, so
    // that each place of the grid is judged by itself; RessourceBloquante then reads them over the
    // father's length.
    if (t->Parente == ParenteCours::Pere && ressourceAutre == 0) {
        ctx.Duree = 1;
        ctx.ParenteEvaluee = ParenteCours::Simple;
    }
    GardeExclusions(nullptr, S::Vide());
    FixerMode(ModeEvaluation::ContreRessource, complet, TypeDiagnostics{});
    valeurs.Initialiser(&ctx, complet ? MagasinsDiagnostics() : TMagasinsDiagnostics{},
                        complet && !ctx.Option(OptionsContexte::Permutation), semaines);
    // Set after FixerMode, which clears both fields.
    ctx.RessourceAutre = ressourceAutre;
    ctx.GenreAutre = genreAutre;
    AppliquerContraintes(Initialisation, valeurs, semaines);
    ctx.Genre = genre;
    ctx.Ressource = ressource;
    ValeursEnCours = &valeurs;
    // The resource and, for a part, its class.
    AppliquerRelation({genre, ressource, w}, valeurs);
    if (genre == GPartieJeuxContraintesCours)
        if (const uint32_t classe = ClasseDePartie(ressource))
            AppliquerRelation({GClasseJeuxContraintesCours, classe, w}, valeurs);
}

namespace {
// The course's own site and the sites of its rooms over the weeks, sorted.
void SitesDuCoursCourant(const S& semaines, bool avecSiteCours, TListeCardinaux& sites)
{
    const TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    // A site of 0 means none and is not listed.
    if (avecSiteCours && t->Site != 0)
        AjouterDansListeTrieeSansDoublon(t->Site, sites);
    ParcourirRessourcesDeGenreDuCoursCourant(
        GSalleJeuxContraintesCours,
        [&sites](const TVisiteRessource& v) {
            if (const uint32_t site = SiteDeSalle(v.Ressource))
                AjouterDansListeTrieeSansDoublon(site, sites);
            return 0;
        },
        nullptr, semaines, false, false);
}
} // namespace

// Lists the sites of the caller that do not suit the current course. The result is emptied first,
// so it is empty and not stale when there is no course. Two tests follow one another: the sites
// the course's rooms do not have, then, for a placed course, the sites whose constraints forbid
// its present place.
void TJeuDeContraintesCours::SitesIncompatibles(const TListeCardinaux& sites, bool avecSalles,
                                                TListeCardinaux& incompatibles, const S& semaines,
                                                bool sansEvaluation)
{
    TCours* t = TableCoursCourante();
    ReinitialiserListeCardinaux(incompatibles);
    if (t == nullptr)
        return;
    const S w = semaines & t->DomainePotentiel;
    if (avecSalles) {
        TListeCardinaux s{};
        InitialiserListeCardinaux(s);
        // The site of the course itself counts among the accepted ones only when no evaluation
        // follows.
        SitesDuCoursCourant(w, sansEvaluation, s);
        uint32_t position = 0;
        for (uint32_t i = 0; i < sites.Nombre; ++i)
            if (!ChercherDansListeTriee(sites.Elements[i], s, position))
                AjouterDansListeTrieeSansDoublon(sites.Elements[i], incompatibles);
        LibererListeCardinaux(s);
    }
    // A course that is not placed has no place to evaluate, so the answer stops at the rooms.
    if (sansEvaluation || EstNonPlace(t->Etat))
        return;
    TContexteContraintesCours& ctx = ContexteCours();
    TValeursPlaces valeurs(ctx.Dimensions, FPartage.ReserveVI);
    const uint32_t place = t->Place;
    const S domaine = t->DomaineCours;
    const S w2 = SemainesDeFrequence(t->Periode == PeriodeCours::SemaineQ ? PeriodeCours::SemaineAB : t->Periode) &
                 SemainesCalcul(*t, semaines & domaine);
    const TypeDiagnostics sitesKinds{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                                     DiagSitesIncompatiblesNbTransitions};
    uint32_t position = 0;
    for (uint32_t i = 0; i < sites.Nombre; ++i) {
        const uint32_t site = sites.Elements[i];
        // Already rejected by the rooms, or met earlier in the list: no evaluation is spent on it.
        if (ChercherDansListeTriee(site, incompatibles, position))
            continue;
        struct Fin {
            TJeuDeContraintesCours& j;
            ~Fin() { j.FinEvaluation(); }
        } fin{*this};
        // Everything is loaded again for each site, because the guard above ends the evaluation at
        // each turn of the loop.
        PrendreCours(XiNumeroCourant(t));
        ctx.Place = place;
        ctx.JourUnique = ctx.PlacesParJour() != 0 ? place / ctx.PlacesParJour() : 0;
        ctx.SemainesPlaceUnique = domaine;
        GardeExclusions(nullptr, S::Vide());
        // All the kinds but the three about sites are ignored, so that a place forbidden for
        // another reason does not condemn the site.
        FixerMode(ModeEvaluation::PlaceUnique, false, TypeDiagnostics::Tous() - sitesKinds);
        // Written after PrendreCours, which puts the course's own site there, and before the
        // relations are applied.
        ctx.SiteCours = site;
        valeurs.Initialiser(&ctx, nullptr, false, domaine);
        ValeursEnCours = &valeurs;
        AppliquerRelationsDuCours(domaine, valeurs);
        // Read at the course's own place, for its effective weeks: one of the three kinds found
        // there is enough to reject the site.
        if (!(valeurs.TypesInterdits(place, MotSemaines(w2)) & sitesKinds).EstVide())
            AjouterDansListeTrieeSansDoublon(site, incompatibles);
    }
}

bool TJeuDeContraintesCours::RessourceBloquante(uint8_t genre, uint32_t ressource, TypeDiagnostics& types,
                                                const S& semaines, uint32_t ressourceAutre, bool parFils)
{
    types = {};
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return true;
    const S w = t->DomaineCours & SemainesCalcul(*t, semaines);
    if (w.EstVide())
        return true;
    const TContexteContraintesCours& ctx = ContexteCours();
    const uint32_t dernierePlace = uint32_t(std::max(ctx.Dimensions.NombrePlacesParSemaine, 1)) - 1;
    // Two temporary stores replace the shared ones for the length of the call, so that the
    // diagnostics of these trials do not mix with those of the placement.
    TDiagnostics placement(dernierePlace, S::Toutes()), assouplissements(dernierePlace, S::Toutes());
    TSubstitutionDiagnostics storePlacement(FPartage.Diagnostics, &placement);
    TSubstitutionDiagnostics storeAssouplissements(FPartage.DiagnosticsAssouplissements, &assouplissements);
    TValeursPlaces valeurs(ctx.Dimensions, FPartage.ReserveVI);
    XiPositionGuard garde(t);
    const uint32_t cours = XiNumeroCourant(t);
    const bool pere = t->Parente == ParenteCours::Pere;
    // When no son of the father holds the other resource over the weeks, there is no exchange to
    // evaluate and the father is tried as a whole.
    if (pere && ressourceAutre != 0 && NombreCoursFilsAvecRessource(genre, ressourceAutre, w) == 0)
        ressourceAutre = 0;
    const TypeDiagnostics occupe{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
    auto typesALaPlace = [&](const S& semainesPlace, uint32_t place) {
        return FPartage.Diagnostics->DiagnosticsALaPlace(semainesPlace, place, DiagnosticsTous);
    };
    if (!pere || ressourceAutre != 0) {
        CalculerValeursPourRessource(genre, ressource, true, ressourceAutre, uint8_t(parFils), w, valeurs);
        XiLireArticle(t, cours);
        types = typesALaPlace(w, t->Place);
        return !(types & occupe).EstVide();
    }
    if (parFils) {
        bool resultat = true;
        for (uint32_t fils : ListerCoursFils(cours)) {
            if (!XiLireArticle(t, fils))
                continue;
            // The sons are evaluated one by one, each over the weeks of its own period shared with
            // those of the father.
            const S wf = SemainesDeFrequence(t->Periode == PeriodeCours::SemaineQ ? PeriodeCours::SemaineAB : t->Periode) & w;
            CalculerValeursPourRessource(genre, ressource, true, 0, 0, wf, valeurs);
            // The evaluation may have moved the table, and the place read next is that of the
            // current course.
            XiLireArticle(t, fils);
            const TypeDiagnostics k = typesALaPlace(wf, PlaceCoursCourant());
            types |= k;
            if (!k.EstVide())
                resultat = false;
        }
        return resultat;
    }
    CalculerValeursPourRessource(genre, ressource, true, 0, 0, w, valeurs);
    XiLireArticle(t, cours);
    bool resultat = true;
    const TypeDiagnostics bloquants = TypeDiagnostics::DeA(37, 41) | TypeDiagnostics::DeA(47, 49) |
                                      TypeDiagnostics{DiagPeriodeCloturee};
    // The father was evaluated as a course of one place, so its whole length has to be read:
    // placed at 10 with a duration of 4, places 10 to 13.
    for (uint32_t p = t->Place; p < t->Place + t->Duree; ++p) {
        const TypeDiagnostics k = typesALaPlace(w, p) & bloquants;
        types |= k;
        if (!k.EstVide())
            resultat = false;
    }
    return resultat;
}

// Refreshes the stored analysis of the fathers, then lets EstPereActif and EstFilsMasque rely on
// its bit 8. It concerns the teaching fathers that are in the domain, extracted and open to at
// least one of the weeks.
void TJeuDeContraintesCours::PreparerCoursComplexes(const S& semaines)
{
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    std::vector<uint32_t> peres;
    // The numbers are gathered before any analysis, so that the walk does not depend on where the
    // analysis leaves the table, nor on the records being modified meanwhile.
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        if (t->Parente == ParenteCours::Pere && t->StatutCours == StatutCours::Enseignement && t->DansDomaine &&
            t->EstExtrait && !(t->DomainePotentiel & semaines).EstVide())
            peres.push_back(XiNumeroCourant(t));
    for (uint32_t pere : peres) {
        const uint8_t analyse = AnalyserCoursComplexe(pere);
        // Writes only when the stored low four bits differ from the expected ones, where bit 8
        // comes on top of the analysis if its three low bits are all set: 7 is expected as 15, 5
        // as 5.
        if (XiLireArticle(t, pere) && (t->AnalyseCoursComplexe & 0x0F) != (analyse | ((analyse & 7) == 7 ? 8 : 0)))
            FixerAnalyseCoursComplexeCoursCourant(analyse);
    }
    // Raised last: until the analyses are up to date, the tests on fathers and sons must not read
    // them.
    CoursComplexesPrepares = true;
}
