/*
 * Runs a guided search that places one course by moving others, level by level. Level 0 holds the
 * searched course, and the levels after it hold the courses it or a later one pushed out. Lists of
 * places come from LancerRechercheCours or FixerEntrees and must be ready before Commencer copies
 * them into level 0. Then ChoisirPlace and Placer go one level deeper, Reculer undoes one, and
 * Terminer closes the search. The methods share the current record of the course table, so each
 * one looks its course up again after work on another.
 */
#include "placement/solver/CadresRecherche.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/RechercheEnNCoups.h"

#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "placement/model/Diagnostics.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/InfosBase.h"

#include <algorithm>

using S = TypeDomaineHebdomadaire;

namespace {

using recherche::AjouterTrie;

// What forbids a place in a half: everything but the pedagogical penalties.
constexpr TypeDiagnostics InterditsPlaceLibre{
    DiagAucun, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours, DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
    DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource, DiagOccupe,
    DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure, DiagIndisponibiliteEtablissement, DiagHorsGrille};

const std::vector<uint32_t> ListeVide;

// A negative setting gives 0 places, and the cap at NONPLACE() keeps every place number p < count
// distinct from the "no place" value.
uint32_t PlacesDeLaSemaineRechercheEnNCoups() { return std::min(uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)), NONPLACE()); }
// At least 1, because RemplirListesPlaces divides by it.
uint32_t PlacesDuJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

S SemainesDuDemi(int32_t demi) { return demi == 0 ? InfosBase().SemainesQ1 : InfosBase().SemainesQ2; }

// The weeks in which the course read would be placed in the active period.
S SemainesEffectives(const TCours& k) { return SemainesEffectivesDe(k, SemainesPeriodeActive(), false, true) & SemainesPeriodeActive(); }

// The lists of places can hold values that are not course numbers: 0 and anything from
// PremiereValeurNonCours up. They must be filtered out before a record is read with them.
bool EstCours(uint32_t valeur) { return valeur != 0 && valeur < PremiereValeurNonCours; }

// The binary search needs `v` in ascending order, which is why FDeplaces is filled through
// AjouterTrie and not by push_back. A value that is absent leaves the list as it is.
void RetirerRechercheEnNCoups(std::vector<uint32_t>& v, uint32_t x)
{
    const auto i = std::lower_bound(v.begin(), v.end(), x);
    if (i != v.end() && *i == x)
        v.erase(i);
}

// A place beyond the lists counts as having no entry, so callers need no range check of their own.
bool ListeNonVide(const TListesPlaces& listes, uint32_t place) { return place < listes.size() && !listes[place].empty(); }

// The course taken off (state NonPlacé, its week kind, no place).
void OterCours(TContextePlacement& contexte, uint32_t cours, uint8_t etat)
{
    // The record has to be read first: the extraction flag, the period and SemainesCoursCourant()
    // passed below are all those of the current course. If it cannot be read, nothing is changed.
    TCours* c = TableCoursCourante();
    if (LireCoursTraite(c, cours))
        PlacerCours(contexte, cours, etat, c->EstExtrait != 0, NONPLACE(), c->Periode, SemainesCoursCourant(), true);
}

} // namespace

// A state from Impose to Pose is kept, so a course placed by the search does not lose it; any
// other state becomes Pose. Reculer also uses this as a test: a result equal to its argument means
// the state was already in that range.
uint8_t EtatApresRecherche(uint8_t etatAvant)
{
    return etatAvant >= EtatCours::Impose && etatAvant <= EtatCours::Pose ? etatAvant : EtatCours::Pose;
}

bool TRechercheEnNCoups::LancerRechercheCours(uint32_t cours, uint32_t profondeur)
{
    // Reset first, so that a course that cannot be read leaves no result of an earlier search
    // standing as found.
    FTrouve = false;
    FCoursRecherche = 0;
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return false;
    FCoursRecherche = cours;
    FSemainesRecherche = SemainesEffectives(*c);
    FContexte.Recherche.NombreDeplacementsMax = profondeur;
    FTrouve = ChercherPlaceEnNDeplacements(FContexte, FCoursRecherche, FSemainesRecherche);
    ChercherCours(FCoursRecherche);
    // Must come before the tables are cleared below, since it copies the courses in the way out of
    // them into FEntrees.
    RemplirListesPlaces();
    // The result tables live for one search.
    for (auto& table : FContexte.Recherche.Resultats)
        table.clear();
    return FTrouve;
}

void TRechercheEnNCoups::RemplirListesPlaces()
{
    const uint32_t places = PlacesDeLaSemaineRechercheEnNCoups(), ppj = PlacesDuJour();
    // Both halves get one blank list per place even when the search failed, so that a level filled
    // from them has lists of the full size.
    for (TListesPlaces& l : FEntrees)
        l.assign(places, {});
    if (!FTrouve || FCoursRecherche == 0)
        return;
    const TRecherchePlace carte(FContexte, ppj, FCoursRecherche, FSemainesRecherche,
                                uint32_t(std::max(InfosBase().NombreJours, 0)));
    for (int32_t demi = 0; demi < 2; ++demi) {
        const S semaines = carte.Semaines() & SemainesDuDemi(demi);
        if (semaines.EstVide())
            continue;
        const auto& resultats = FContexte.Recherche.Resultats[size_t(demi)];
        for (uint32_t p = 0; p < places && p < resultats.size(); ++p) {
            // A place number runs through the week day by day: with 10 places a day, place 23 is
            // day 23 / 10 = 2 and position 23 % 10 = 3. Excluded places keep a blank list, which
            // reads as "not possible".
            if (carte.EstExclue(semaines, p / ppj, p % ppj))
                continue;
            const TResultatPlace& r = resultats[p];
            for (uint32_t i = 0; i < r.Nombre; ++i)
                AjouterTrie(FEntrees[size_t(demi)][p], r.Cours[i]);
        }
    }
}

// Stands in for LancerRechercheCours when the lists are already known: sets the same three members
// that Commencer and its callers rely on. The lists are brought to the week's size, missing places
// becoming blank ones.
void TRechercheEnNCoups::FixerEntrees(uint32_t cours, std::array<TListesPlaces, 2> entrees)
{
    FCoursRecherche = cours;
    FEntrees = std::move(entrees);
    for (TListesPlaces& l : FEntrees)
        l.resize(PlacesDeLaSemaineRechercheEnNCoups());
    FTrouve = true;
}

void TRechercheEnNCoups::Commencer(uint32_t nombreCoups)
{
    // 0 becomes 1 and 5 becomes 3.
    FNombreCoups = std::clamp(nombreCoups, 1u, 3u);
    FNiveauCourant = 0;
    // -1 means no place chosen; Placer refuses to run until ChoisirPlace has set one.
    FPlaceChoisie = -1;
    FDemiChoisi = 0;
    FDeplaces.clear();
    FNonExtraitDeplace = false;
    FEchange = false;
    const uint32_t places = PlacesDeLaSemaineRechercheEnNCoups();
    for (TNiveauRecherche& n : FNiveaux) {
        n = TNiveauRecherche{};
        n.PlaceOrigine = NONPLACE();
        n.Vider(places);
    }
    TCours* c = TableCoursCourante();
    if (c == nullptr || !XiLireArticle(c, FCoursRecherche))
        return;
    TNiveauRecherche& zero = FNiveaux[0];
    zero.CoursDuNiveau = FCoursRecherche;
    zero.SemaineDuCours = c->Periode;
    zero.EtatAvantRecherche = c->Etat;
    // Its place, so that a step back to level 0 puts a placed course back where it was.
    zero.PlaceOrigine = CoursEstPlace(*c) ? c->Place : NONPLACE();
    zero.SemainesOrigine = c->DomaineCours;
    zero.Remplir(FEntrees);
    // Kept apart from the level because Reculer needs it to give the searched course back its
    // first state.
    FEtatAvant = c->Etat;
    EvaluerCoursMontre();
}

// The diagnostics in the context belong to one course at a time. This must be called again
// whenever the current level or its course changes, or PlaceLibrePourDemi would answer for the
// former course.
void TRechercheEnNCoups::EvaluerCoursMontre()
{
    const TNiveauRecherche& n = NiveauActuel();
    // Left empty when the level has no course, which makes PlaceLibrePourDemi refuse every place.
    FSemainesMontre = {};
    if (n.Vide() || !ChercherCours(n.CoursDuNiveau))
        return;
    FSemainesMontre = SemainesEffectives(*TableCoursCourante());
    EvaluerPlacesCours(FContexte, n.CoursDuNiveau, ModeEvaluationCours::Normal, true, FSemainesMontre, TypeDiagnostics{});
    ChercherCours(n.CoursDuNiveau);
}

bool TRechercheEnNCoups::PlaceLibrePourDemi(int32_t demi, uint32_t place) const
{
    const TDiagnostics* d = FContexte.Diagnostics;
    // A half in which the shown course has no weeks is never free for it, even if nothing stands
    // there.
    const S semaines = SemainesDuDemi(demi) & FSemainesMontre;
    if (d == nullptr || semaines.EstVide() || place >= PlacesDeLaSemaineRechercheEnNCoups())
        return false;
    return (d->DiagnosticsALaPlace(semaines, place, DiagnosticsTous) & InterditsPlaceLibre).EstVide();
}

// Looks for places where the level's course fits with no other course moved. With `remplir` false
// it only answers the question and leaves the level's lists alone; they also stay untouched when
// no place is found.
bool TRechercheEnNCoups::RemplirPlacesLibres(int32_t niveau, bool remplir)
{
    if (niveau < 0 || niveau >= NombreNiveauxRecherche)
        return false;
    TNiveauRecherche& n = FNiveaux[size_t(niveau)];
    if (n.PlacesLibres)
        return true;
    if (n.Vide())
        return false;
    // The diagnostics are those of the shown course: the level's course is shown for the time of it.
    const int32_t montre = FNiveauCourant;
    FNiveauCourant = niveau;
    EvaluerCoursMontre();
    const uint32_t places = PlacesDeLaSemaineRechercheEnNCoups();
    std::array<TListesPlaces, 2> listes;
    for (TListesPlaces& l : listes)
        l.assign(places, {});
    bool trouve = false;
    for (uint32_t p = 0; p < places; ++p) {
        const bool a = PlaceLibrePourDemi(0, p), b = PlaceLibrePourDemi(1, p);
        // A course of both halves needs the same place free in each. If place 7 is free in half 0
        // alone, such a course gets nothing there, while a course of one half gets {7} in half 0.
        // The number stored is the place itself, a mark that makes the list non-empty and not a
        // course to move; PlacesLibres tells the two kinds of list apart.
        if (n.SemaineDuCours == PeriodeCours::SemaineAB) {
            if (a && b) {
                listes[0][p] = {p};
                listes[1][p] = {p};
                trouve = true;
            }
            continue;
        }
        if (a)
            listes[0][p] = {p};
        if (b)
            listes[1][p] = {p};
        trouve = trouve || a || b;
    }
    FNiveauCourant = montre;
    // The evaluation above replaced the diagnostics, so those of the shown course are made again.
    if (montre != niveau)
        EvaluerCoursMontre();
    if (trouve && remplir) {
        n.Remplir(std::move(listes));
        n.PlacesLibres = true;
    }
    return trouve;
}

bool TRechercheEnNCoups::NiveauADesSolutions() const
{
    const TNiveauRecherche& n = NiveauActuel();
    if (n.Vide())
        return false;
    // Entries in both halves but at different places are no solution for a course of both halves.
    const bool chaqueSemaine = n.SemaineDuCours == PeriodeCours::SemaineAB;
    for (uint32_t p = 0; p < n.Listes(0).size(); ++p) {
        const bool a = ListeNonVide(n.Listes(0), p), b = ListeNonVide(n.Listes(1), p);
        if (chaqueSemaine ? a && b : a || b)
            return true;
    }
    return false;
}

// Gives the half in the form ChoisirPlace expects: 2 for a course of both halves whichever side is
// clicked, else 0 for side 0 and 1 for any other side.
uint8_t TRechercheEnNCoups::DemiPourClic(int32_t cote) const
{
    return NiveauActuel().SemaineDuCours == PeriodeCours::SemaineAB ? 2 : uint8_t(cote == 0 ? 0 : 1);
}

void TRechercheEnNCoups::RemplissageCellule(uint32_t place, bool& gauche, bool& droite, bool& entiere) const
{
    const TNiveauRecherche& n = NiveauActuel();
    gauche = ListeNonVide(n.Listes(0), place);
    droite = ListeNonVide(n.Listes(1), place);
    entiere = n.SemaineDuCours == PeriodeCours::SemaineAB && gauche && droite;
    // A course of both halves is never shown as possible in one half alone, in line with what
    // ChoisirPlace accepts.
    if (n.SemaineDuCours == PeriodeCours::SemaineAB && !entiere)
        gauche = droite = false;
}

bool TRechercheEnNCoups::ChoisirPlace(uint32_t place, uint8_t demi)
{
    const TNiveauRecherche& n = NiveauActuel();
    if (n.Vide())
        return false;
    const bool a = ListeNonVide(n.Listes(0), place), b = ListeNonVide(n.Listes(1), place);
    // Half 2 goes with courses of both halves and with no others. A refusal here or below keeps
    // the place chosen earlier.
    if ((n.SemaineDuCours == PeriodeCours::SemaineAB) != (demi == 2))
        return false;
    if (demi == 2 ? !(a && b) : demi == 0 ? !a : demi == 1 ? !b : true)
        return false;
    FPlaceChoisie = int32_t(place);
    FDemiChoisi = demi;
    return true;
}

const std::vector<uint32_t>& TRechercheEnNCoups::ListeChoisie() const
{
    const TNiveauRecherche& n = NiveauActuel();
    if (FPlaceChoisie < 0)
        return ListeVide;
    // For half 2 the list of half 0 is the one returned. It is a reference into the level, so a
    // caller that changes levels while reading it must copy it first.
    const auto& listes = n.Listes(FDemiChoisi == 1 ? 1 : 0);
    return size_t(FPlaceChoisie) < listes.size() ? listes[size_t(FPlaceChoisie)] : ListeVide;
}

bool TRechercheEnNCoups::MontrerCoursADeplacer() const
{
    // With FNombreCoups at 2, levels 0 and 1 may show courses to move and level 2 may not.
    return !NiveauActuel().PlacesLibres && uint32_t(FNiveauCourant) < FNombreCoups;
}

bool TRechercheEnNCoups::PlacerTermine() const
{
    // The last level has no successor to receive displaced courses, so placing there ends the
    // search.
    if (FNiveauCourant >= NombreNiveauxRecherche - 1)
        return true;
    return NiveauActuel().PlacesLibres && FNiveaux[size_t(FNiveauCourant + 1)].Vide();
}

void TRechercheEnNCoups::PlacerCoursDuNiveau()
{
    TNiveauRecherche& n = FNiveaux[size_t(FNiveauCourant)];
    TCours* c = TableCoursCourante();
    const uint32_t place = uint32_t(FPlaceChoisie);
    if (!n.PlacesLibres) {
        // The first three courses of the place's list (in the half chosen, half 0 for both) come off.
        const std::vector<uint32_t> liste = ListeChoisie();
        int32_t otes = 0;
        // Entries that are not courses do not count towards the three: from {0, 12, 15, 18, 21},
        // courses 12, 15 and 18 come off and 21 stays.
        for (uint32_t v : liste) {
            if (otes == 3)
                break;
            if (!EstCours(v) || !XiLireArticle(c, v))
                continue;
            OterCours(FContexte, v, EtatCours::NonPlace);
            AjouterTrie(FDeplaces, v);
            ++otes;
        }
    }
    // The loop above read other courses through the same record, so `c` must be brought back to
    // the level's course before its weeks and extraction flag are used.
    if (!ChercherCours(n.CoursDuNiveau))
        return;
    const S semaines = SemainesEffectives(*c);
    PlacerCours(FContexte, n.CoursDuNiveau, EtatApresRecherche(n.EtatAvantRecherche), c->EstExtrait != 0, place, FDemiChoisi,
                semaines, true);
    // Now placed, the course no longer waits for a place; Placer ends the search once FDeplaces is
    // empty.
    RetirerRechercheEnNCoups(FDeplaces, n.CoursDuNiveau);
}

bool TRechercheEnNCoups::Placer(bool reinitialiser)
{
    TCours* c = TableCoursCourante();
    if (FPlaceChoisie < 0 || c == nullptr || NiveauActuel().Vide())
        return false;
    // Asked before anything moves: step 1 fills the next levels, and the test looks at whether the
    // next one is empty.
    const bool termine = PlacerTermine();
    FContexte.Placement.ReinitialiserFamilleDeplaces = reinitialiser;
    FNonExtraitDeplace = false;
    FEchange = false;
    // 1. The courses in the way take the next empty levels.
    if (!NiveauActuel().PlacesLibres) {
        std::vector<uint32_t> liste = FNiveaux[size_t(FNiveauCourant)].Listes(FDemiChoisi == 1 ? 1 : 0)[size_t(FPlaceChoisie)];
        if (liste.empty())
            liste = FNiveaux[size_t(FNiveauCourant)].Listes(FDemiChoisi == 1 ? 0 : 1)[size_t(FPlaceChoisie)];
        XiPositionGuard garde(c);
        for (uint32_t v : liste) {
            if (!EstCours(v) || !XiLireArticle(c, v))
                continue;
            // Level 0 is skipped, as it belongs to the searched course. Place, state and weeks are
            // noted while the course is still placed, since PlacerCoursDuNiveau takes it off just
            // after and Reculer needs them to put it back.
            auto libre = std::find_if(FNiveaux.begin() + 1, FNiveaux.end(), [](const TNiveauRecherche& n) { return n.Vide(); });
            if (libre == FNiveaux.end())
                break;
            libre->NiveauOrigine = FNiveauCourant;
            libre->CoursDuNiveau = v;
            libre->PlaceOrigine = CoursEstPlace(*c) ? c->Place : NONPLACE();
            libre->SemaineDuCours = c->Periode;
            libre->EtatAvantRecherche = c->Etat;
            libre->SemainesOrigine = c->DomaineCours;
            libre->PlacesLibres = false;
            if (c->EstExtrait == 0)
                FNonExtraitDeplace = true;
        }
    }
    // 2.
    PlacerCoursDuNiveau();
    if (termine)
        return true;
    // 3.
    ++FNiveauCourant;
    FPlaceChoisie = -1;
    if (FNiveauCourant >= NombreNiveauxRecherche || NiveauActuel().Vide() || FDeplaces.empty())
        return true;
    // 4.
    EchangerNiveauxSiUtile();
    // Runs after the possible exchange, which decides whose lists level 1 needs, and before the
    // evaluation, which must be that of the course finally shown.
    CalculerListesNiveau();
    EvaluerCoursMontre();
    return false;
}

void TRechercheEnNCoups::CalculerListesNiveau()
{
    TNiveauRecherche& n = FNiveaux[size_t(FNiveauCourant)];
    // Goes from the cheapest answer to the dearest: a free place, then one move, then two. After
    // an exchange level 1 already has its free places, pruned to those that help, and this test
    // keeps them from being computed again.
    if (n.PlacesLibres || RemplirPlacesLibres(FNiveauCourant, true))
        return;
    LancerRechercheCours(n.CoursDuNiveau, 1);
    n.Remplir(FEntrees);
    if (!NiveauADesSolutions()) {
        LancerRechercheCours(n.CoursDuNiveau, 2);
        n.Remplir(FEntrees);
    }
}

// Levels 1 and 2 change places when level 2's course, put first at one of its free places, lets level 1's
// be placed in one move: the second displaced course is then handled first. Any place of level 2 that
// survives its search is enough.
void TRechercheEnNCoups::EchangerNiveauxSiUtile()
{
    TNiveauRecherche& un = FNiveaux[1];
    TNiveauRecherche& deux = FNiveaux[2];
    // Applies when level 0 displaced exactly two courses and three moves are allowed.
    if (FNiveauCourant != 1 || FNombreCoups != 3 || deux.Vide() || !FNiveaux[3].Vide())
        return;
    if (!RemplirPlacesLibres(2, true))
        return;
    TCours* c = TableCoursCourante();
    const uint32_t places = PlacesDeLaSemaineRechercheEnNCoups();
    const bool chaqueSemaine = deux.SemaineDuCours == PeriodeCours::SemaineAB;
    bool survivante = false;
    for (uint32_t p = 0; p < places; ++p) {
        // A course of both halves has the same free places in each, so one pass with half 0 is
        // enough; it is then tried, and pruned, in both halves together.
        for (int32_t demi = 0; demi < (chaqueSemaine ? 1 : 2); ++demi) {
            if (!ListeNonVide(deux.Listes(demi), p))
                continue;
            if (!ChercherCours(deux.CoursDuNiveau))
                return;
            const uint8_t periode = chaqueSemaine ? PeriodeCours::SemaineAB : uint8_t(demi);
            PlacerCours(FContexte, deux.CoursDuNiveau, EtatCours::Impose, c->EstExtrait != 0, p, periode, SemainesEffectives(*c),
                        true);
            // Example: with course 12 at level 1 and 30 at level 2, 30 is put at place p and 12 is
            // searched with one move. If that fails, p is struck from the lists of 30.
            LancerRechercheCours(un.CoursDuNiveau, 1);
            if (!FTrouve) {
                deux.Listes(demi)[p].clear();
                if (chaqueSemaine)
                    deux.Listes(1)[p].clear();
            }
            survivante = survivante || FTrouve;
            // Taken off after each trial, successful or not, so that the next place is tried from
            // the same starting state.
            if (ChercherCours(deux.CoursDuNiveau))
                OterCours(FContexte, deux.CoursDuNiveau, EtatCours::NonPlace);
        }
    }
    if (survivante) {
        // The whole levels are swapped, origin and former place included, so Reculer still puts
        // both courses back correctly.
        std::swap(un, deux);
        FEchange = true;
    } else {
        // No place of level 2 helps: its lists are made again when its turn comes, not left pruned.
        deux.PlacesLibres = false;
        deux.Vider(places);
    }
}

bool TRechercheEnNCoups::Reculer()
{
    if (FNiveauCourant == 0)
        return false;
    TCours* c = TableCoursCourante();
    const int32_t precedent = FNiveauCourant - 1;
    // 1. The courses the previous level displaced go back where they were.
    for (int32_t i = 1; i < NombreNiveauxRecherche; ++i) {
        TNiveauRecherche& n = FNiveaux[size_t(i)];
        // Only courses pushed out by the level being returned to are restored; those displaced by
        // earlier levels stay as they are.
        if (n.Vide() || n.NiveauOrigine != precedent)
            continue;
        if (ChercherCours(n.CoursDuNiveau)) {
            // The course may have been placed elsewhere since, so it leaves that place before
            // going back to its former one with its former state and weeks.
            if (CoursEstPlace(*c))
                OterCours(FContexte, n.CoursDuNiveau, EtatCours::NonPlace);
            if (n.PlaceOrigine < NONPLACE())
                PlacerCours(FContexte, n.CoursDuNiveau, n.EtatAvantRecherche, c->EstExtrait != 0, n.PlaceOrigine,
                            n.SemaineDuCours, n.SemainesOrigine, true);
        }
        RetirerRechercheEnNCoups(FDeplaces, n.CoursDuNiveau);
        // The level becomes empty again, which lets the next Placer reuse it.
        n = TNiveauRecherche{};
        n.PlaceOrigine = NONPLACE();
        n.Vider(PlacesDeLaSemaineRechercheEnNCoups());
    }
    // 2. The previous level's course comes off again.
    TNiveauRecherche& p = FNiveaux[size_t(precedent)];
    if (ChercherCours(p.CoursDuNiveau)) {
        if (precedent == 0) {
            // Back as it was before the search: at its place when it had one, else in its former state.
            const bool etaitPlace = p.PlaceOrigine < NONPLACE() && EtatApresRecherche(FEtatAvant) == FEtatAvant;
            OterCours(FContexte, p.CoursDuNiveau, etaitPlace ? EtatCours::NonPlace : FEtatAvant);
            if (etaitPlace) {
                ChercherCours(p.CoursDuNiveau);
                PlacerCours(FContexte, p.CoursDuNiveau, FEtatAvant, c->EstExtrait != 0, p.PlaceOrigine, p.SemaineDuCours,
                            p.SemainesOrigine, true);
            }
        } else {
            OterCours(FContexte, p.CoursDuNiveau, EtatCours::NonPlace);
        }
    }
    // A searched course that had a place is not waiting for one. Any other course taken off here
    // is, and joins the displaced ones again.
    if (!(precedent == 0 && p.PlaceOrigine < NONPLACE()))
        AjouterTrie(FDeplaces, p.CoursDuNiveau);
    // The previous level keeps its lists, so another place can be chosen there without a new
    // search.
    FNiveauCourant = precedent;
    FPlaceChoisie = -1;
    EvaluerCoursMontre();
    return true;
}

void TRechercheEnNCoups::Terminer()
{
    // Done while the levels still have their content. Nothing is put back here: the moves made
    // stand, and undoing them is the work of Reculer beforehand.
    for (const TNiveauRecherche& n : FNiveaux)
        if (!n.Vide() && !CoursExtrait(n.CoursDuNiveau))
            ExtraireCours(n.CoursDuNiveau, true);
    for (TNiveauRecherche& n : FNiveaux)
        n.Vider(0);
    for (TListesPlaces& l : FEntrees)
        l.clear();
    FDeplaces.clear();
    MarquerBaseModifiee();
    if (FNiveaux[0].CoursDuNiveau != 0)
        ChercherCours(FNiveaux[0].CoursDuNiveau);
}
