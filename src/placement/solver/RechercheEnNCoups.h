#pragma once

// The search of a place for one course reachable by moving at most N other courses (N = 1 to 3), as a
// chain the user walks: the course to place is level 0; the courses its chosen place displaces take
// levels 1 to 3, each placed in turn at a place of its own (free, or found by a search in one or two
// moves), with a step back at every stage. The failure solver's search in N moves does the searching;
// this model turns its results into per-place lists and keeps the levels. The window drives it.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Per place of the week, the sorted values of one half: courses to move, or the place itself for a
// free place.
using TListesPlaces = std::vector<std::vector<uint32_t>>;

// Values of a list from this one on are not courses (they mark a solution further down the chain).
constexpr uint32_t PremiereValeurNonCours = 0xF777;

constexpr int32_t NombreNiveauxRecherche = 4;

struct TNiveauRecherche {
    int32_t NiveauOrigine = -1;  // the level whose placing displaced this course; -1 for level 0 and empty
    uint32_t CoursDuNiveau = 0;  // 0: an empty level
    uint32_t PlaceOrigine = 0;   // its place before it was displaced (the places of the week when none)
    uint8_t SemaineDuCours = 0;  // its week kind then
    uint8_t EtatAvantRecherche = 0;
    TypeDomaineHebdomadaire SemainesOrigine{}; // its placed weeks then
    bool PlacesLibres = false;   // the lists are free places rather than courses to move
    TListesPlaces ListesA; // half 0 (weeks A)
    TListesPlaces ListesB; // half 1 (weeks B)

    TListesPlaces& Listes(int32_t demi) { return demi == 1 ? ListesB : ListesA; }
    const TListesPlaces& Listes(int32_t demi) const { return demi == 1 ? ListesB : ListesA; }
    void Remplir(std::array<TListesPlaces, 2> listes)
    {
        ListesA = std::move(listes[0]);
        ListesB = std::move(listes[1]);
    }
    void Vider(uint32_t places)
    {
        ListesA.assign(places, {});
        ListesB.assign(places, {});
    }

    bool Vide() const { return CoursDuNiveau == 0; }
};

struct TContextePlacement;

// On the placement's context it is made with: the window's, for as long as it is open.
class TRechercheEnNCoups {
public:
    explicit TRechercheEnNCoups(TContextePlacement& contexte) : FContexte(contexte) {}

    // The search in `profondeur` moves for the course, over its effective weeks in the active period, its
    // result turned into the entry lists; the course is left the current record. True when some place was
    // found.
    bool LancerRechercheCours(uint32_t cours, uint32_t profondeur);
    // The entry lists from the solver's result tables, the places the exclusion map rules out left empty.
    void RemplirListesPlaces();
    const std::array<TListesPlaces, 2>& Entrees() const { return FEntrees; }
    // The result of a search made elsewhere for the course, as entry lists.
    void FixerEntrees(uint32_t cours, std::array<TListesPlaces, 2> entrees);
    bool Trouve() const { return FTrouve; }

    // The chain opened on the course of the last search, at level 0 with the entry lists, evaluated
    // with its diagnostics.
    void Commencer(uint32_t nombreCoups);

    // The shown course has none of the kinds that forbid a place in the half's weeks.
    bool PlaceLibrePourDemi(int32_t demi, uint32_t place) const;
    // The level made a free-place level when its course has free places (nothing written unless
    // `remplir`); true at once when it already is one. Whether any place was found.
    bool RemplirPlacesLibres(int32_t niveau, bool remplir);
    // Some place of the current level can be chosen.
    bool NiveauADesSolutions() const;

    // The half a click at the left (0) or right (1) of a cell chooses for the current course: 2 for a
    // course of every week.
    uint8_t DemiPourClic(int32_t cote) const;
    // Whether the cell can be drawn: its half 0 and half 1 filled, or the whole cell (`entiere`).
    void RemplissageCellule(uint32_t place, bool& gauche, bool& droite, bool& entiere) const;
    // The place and half chosen; refused (false, nothing changes) when their lists are empty.
    bool ChoisirPlace(uint32_t place, uint8_t demi);
    int32_t PlaceChoisie() const { return FPlaceChoisie; }
    uint8_t DemiChoisi() const { return FDemiChoisi; }
    // The list of the chosen place in the chosen half (half 0 for both); empty without a choice.
    const std::vector<uint32_t>& ListeChoisie() const;
    // The courses the choice moves are shown: not at a free-place level nor at level N.
    bool MontrerCoursADeplacer() const;

    // The current level's course placed at the chosen place, the courses in its way taken out onto the
    // next levels; then the next level shown with its lists (levels 1 and 2 exchanged first when that
    // lets both be placed). `reinitialiser` is the placement's one-shot family reset. True when the chain
    // is complete and the window closes.
    bool Placer(bool reinitialiser);
    // BtnValider closes after placing: at level 3 or at a free-place level whose next level is empty.
    bool PlacerTermine() const;
    // One level back: the courses the previous level displaced go back, its course comes off again.
    bool Reculer();
    // The end: every course of the chain extracted, the placements kept, the base marked modified.
    void Terminer();

    int32_t NiveauCourant() const { return FNiveauCourant; }
    uint32_t NombreCoups() const { return FNombreCoups; }
    const TNiveauRecherche& Niveau(int32_t i) const { return FNiveaux[size_t(i)]; }
    const TNiveauRecherche& NiveauActuel() const { return FNiveaux[size_t(FNiveauCourant)]; }
    // The courses displaced and not placed again, sorted.
    const std::vector<uint32_t>& Deplaces() const { return FDeplaces; }
    // A course that was not extracted was displaced by the last placing (the main window's course
    // totals are then out of date).
    bool NonExtraitDeplace() const { return FNonExtraitDeplace; }
    // The last level exchange took place.
    bool NiveauxEchanges() const { return FEchange; }

    // The shown course (the current level's) evaluated again with its diagnostics.
    void EvaluerCoursMontre();

private:
    void PlacerCoursDuNiveau();
    void CalculerListesNiveau();
    void EchangerNiveauxSiUtile();

    TContextePlacement& FContexte;
    std::array<TListesPlaces, 2> FEntrees;
    bool FTrouve = false;
    uint32_t FCoursRecherche = 0;
    TypeDomaineHebdomadaire FSemainesRecherche{};
    uint32_t FNombreCoups = 1;
    std::array<TNiveauRecherche, NombreNiveauxRecherche> FNiveaux;
    int32_t FNiveauCourant = 0;
    int32_t FPlaceChoisie = -1;
    uint8_t FDemiChoisi = 0;
    uint8_t FEtatAvant = 0;
    std::vector<uint32_t> FDeplaces;
    TypeDomaineHebdomadaire FSemainesMontre{};
    bool FNonExtraitDeplace = false;
    bool FEchange = false;
};

// The state a course takes when the chain places it: its state before the search when placed, else Posé.
uint8_t EtatApresRecherche(uint8_t etatAvant);
