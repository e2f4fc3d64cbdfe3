#pragma once

// The content of the group lists: one row per shown group and, on demand, one row per component (class or
// part of class) right under its group, each row carrying the sort keys of the list's sort column computed
// once per fill or sort (a component row copies its group's), so that painting, hints, search and selection
// work by position without sorting. The cells of the eleven group columns, the in-place entries, the
// deletion and removal of the selected groups and the extraction flag come from here. An element code of
// the group genre holds the group in its low 16 bits and the component relation in its high 16 bits.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"
#include "lists/LignesListe.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct LigneListeGroupes {
    uint8_t Sorte; // SorteLigneGroupe
    uint32_t Classe;
    uint32_t Partie;
    uint32_t NombreParties; // class components
    uint32_t Calendrier;
    uint8_t Marquee;     // made on the creation row: first until the entry ends
    uint8_t DansPeriode; // 1 without the period flag
    int32_t ValeurTri;
    uint8_t TexteTri[256]; // length byte and up to 255 Windows-1252 characters
    uint32_t OrdreGroupe, OrdreComposante;
    uint32_t Code; // relation << 16 | group
};
#pragma pack(pop)

namespace SorteLigneGroupe {
constexpr uint8_t Groupe = 0, Classe = 1, Partie = 2;
}

namespace IndexLignesGroupes {
constexpr int32_t Code = 1, Affichage = 2, Recherche = 3;
}

namespace OptionsListeGroupes {
constexpr uint16_t Selection = 0x001, SecondeSelection = 0x002, Toutes = 0x004, Extraites = 0x008,
                   Composantes = 0x010, SuivreDeploiement = 0x020, TriCalcule = 0x040, DansPeriode = 0x080,
                   SansHorsPeriode = 0x100, EtablissementCourant = 0x400;
// The group list windows: extracted groups, components with the toggle, the period computed.
constexpr uint16_t Fenetres = 0x0A8;
} // namespace OptionsListeGroupes

namespace ColonneGroupe {
constexpr uint8_t Bidon = 0, Nom = 1, Eff = 2, EffSaisi = 3, EffCalcule = 4, Niv = 5, Occ = 6, Calendrier = 7,
                  NomGroupeGEP = 8, Contrat = 9, Publication = 10;
}

struct TContenuListeGroupes {
    uint8_t MarquePendante = 0;
    uint16_t Options = 0;
    LigneListeGroupes* Lignes = nullptr; // nil while freed
    uint8_t Colonne = ColonneGroupe::Nom;
};

// The content of the group list windows, and the one the prints and exports fill with their own flags.
extern TContenuListeGroupes ContenuListeGroupes;
extern TContenuListeGroupes ContenuListeGroupesImpression;
// On: the group lists show the components under each group (the lists' expand button).
extern bool AfficherComposantesGroupes;

// ---- Element codes ----------------------------------------------------------------------------------

constexpr uint32_t MaxNumeroCodeGroupe = 0xFFFF;
// The code of a group (relation 0) or of one of its components. A record number past 16 bits cannot be
// coded: 0 (and an assertion in the debug build) rather than a code naming another record.
uint32_t CodeGroupe(uint32_t groupe, uint32_t relation);
// A code up to 0xFFFF: (the code, 1, the group, 1); a larger one: (group, 1, component, 2 or 3) when its
// relation exists and names that group; otherwise zeros and false.
bool DecoderCodeGroupe(uint32_t code, uint32_t& groupe, uint8_t& genreListe, uint32_t& element,
                       uint8_t& genreElement);
bool CoderCodeGroupe(uint32_t groupe, uint8_t genreListe, uint32_t element, uint8_t genreElement, uint32_t& code);

// ---- Content ----------------------------------------------------------------------------------------

// The flags as the filling applies them (source bits, components toggle, period of the main window).
uint16_t NormaliserOptionsGroupes(uint16_t options);
void RemplirContenuListeGroupes(TContenuListeGroupes& contenu, uint8_t colonne, uint16_t options);
void LibererContenuListeGroupes(TContenuListeGroupes& contenu);
void CopierContenuListeGroupes(const TContenuListeGroupes& source, TContenuListeGroupes& cible);
// Stores the column and, when the content keeps its keys, computes them again.
void FixerColonneDeTriListeGroupes(TContenuListeGroupes& contenu, uint8_t colonne);
// The rows whose group, relation or component is gone, and the components whose group row is gone.
void PurgerContenuListeGroupes(TContenuListeGroupes& contenu);
// The current row's code is in the selection the content was built from (0x001 or 0x002).
bool LigneDansSelectionGroupes(const TContenuListeGroupes& contenu);

// The group, relation, class and part tables kept as they were.
class GardePositionsGroupes : public TGardeArticlesCourants {
public:
    GardePositionsGroupes();
};

// The current row's objects made current; true when they exist.
bool PositionnerSurLigneGroupe(TContenuListeGroupes& contenu);
// The row of an element code made current with its objects; false when the code has no row (the row cursor
// put back, its objects made current again).
bool AccederLigneDuCodeGroupes(TContenuListeGroupes& contenu, uint32_t code);
// The positions of the group, relation, class and part tables and of the rows pushed, and popped back, around a
// walk of the list's rows.
void EmpilerPositionsGroupes(const TContenuListeGroupes& contenu);
void DepilerPositionsGroupes(const TContenuListeGroupes& contenu);
// Data row from 1 in display order.
bool AllerALigneGroupe(TContenuListeGroupes& contenu, uint32_t ligne);

uint32_t NombreLignesGroupes(const TContenuListeGroupes& contenu);
// The row of a display position, copied; false when none.
bool LigneGroupeALaPosition(const TContenuListeGroupes& contenu, uint32_t ligne, LigneListeGroupes& copie);
uint32_t CodeALaLigneGroupes(const TContenuListeGroupes& contenu, uint32_t ligne);
// The display position of a code's row (0 without one); with `dansPeriode`, 0 also for a row out of period.
uint32_t PositionDuCodeGroupes(const TContenuListeGroupes& contenu, uint32_t code, bool dansPeriode);
// The group rows (no component) and the groups of the base but the default one.
uint32_t NombreLignesDeGroupes(const TContenuListeGroupes& contenu);
uint32_t NombreGroupesListables();
// The codes of the group rows, in record order of the rows.
std::vector<uint32_t> CodesDesLignesDeGroupes(const TContenuListeGroupes& contenu);

struct TCelluleGroupe {
    std::string Texte;
    int32_t Valeur = 0;
    uint8_t Alignement = 0; // 0 left, 1 centre, 2 right
    bool Vide = false;
    bool LectureSeule = true;
};

// How the group list window declares a column: its rank there (0: not declared) and its hint.
struct TVueColonneGroupe {
    uint8_t Rang = 0;
    const char* Conseil = nullptr;
};

// One group column: its stored name, titles, widths and entry flag, the cell of the current group and of
// the current component of a row (null: an empty read-only cell), and how the group list window declares it.
struct TColonneGroupe : TColonneListe {
    TCelluleGroupe (*Groupe)(const LigneListeGroupes& ligne) = nullptr;
    TCelluleGroupe (*Composante)(const LigneListeGroupes& ligne) = nullptr;
    TVueColonneGroupe Vue{};
};

// The group columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TColonneGroupe>& ColonnesGroupes();

// The row model of the group lists: the cell of a row answered by the records it names (group, component
// relation, class, part); every cursor of those tables put back.
class TModeleLignesGroupes : public TModeleColonnesGenre<TColonneGroupe, ColonnesGroupes> {
public:
    TCelluleGroupe Cellule(const LigneListeGroupes& ligne, uint8_t colonne) const;
    // The same; false when the row's records cannot be read, `cellule` left as it was.
    bool CelluleDeLigne(const LigneListeGroupes& ligne, uint8_t colonne, TCelluleGroupe& cellule) const;
};
const TModeleLignesGroupes& ModeleLignesGroupes();
// The cell of the current row; with `repositionner` the row's objects are made current first and every
// table is put back after.
TCelluleGroupe ValeurColonneGroupe(TContenuListeGroupes& contenu, uint8_t colonne, bool repositionner);
TCelluleGroupe ValeurCelluleGroupe(TContenuListeGroupes& contenu, uint32_t ligne, uint8_t colonne);
// A group row of a group without any component (its name drawn in red).
bool LigneGroupeSansComposante(const TContenuListeGroupes& contenu);
bool LigneGroupeSansComposante(const LigneListeGroupes& ligne);

// The data row of a typed text (a component's gives its group's); the row count when none.
uint32_t ChercherLigneGroupe(std::string_view texte);
// The text of the dragged rows' label.
std::string TexteInfoFantomeGroupes(const TListeCardinaux& selection);
// The offset, from the data row, to the next row of the same kind, in period, whose cell in the column is
// empty; past the last row when none.
int32_t ContinuerEditionGroupes(TContenuListeGroupes& contenu, uint32_t ligne, uint8_t colonne);
// The end of the in-place editing: the marks cleared, the pending re-sort run.
void TerminerEditionGroupes();

// ---- Entries ------------------------------------------------------------------------------------------

// Whether an entry may open on that data row (0 for the creation row) and column: the name only on the
// creation row, else only a group row in period; never in consultation mode.
bool EditionGroupePermise(TContenuListeGroupes& contenu, uint32_t ligne, uint8_t colonne);
enum class TResultatSaisieGroupe : uint8_t { Faite, Refusee, Ignoree };
// The name typed on the creation row (the group made, extracted, marked, first until the entry ends) or
// on the current group. A name used by another group: "FicRessoNomDejaDansListe", Refusee (the window
// beeps first).
TResultatSaisieGroupe SaisirNomGroupe(bool creation, const std::string& texte);
// The head count typed on the current group (empty: 0).
TResultatSaisieGroupe SaisirEffectifGroupe(const std::string& texte);
// The levels the chooser offers after the default one, in rank order.
std::vector<uint32_t> NiveauxProposes();
// The level (0 the default level) and the contract given to the current group.
TResultatSaisieGroupe SaisirNiveauGroupe(uint32_t niveau);
TResultatSaisieGroupe SaisirContratGroupe(uint32_t contrat);
// The contract of the current group may be chosen (it does not follow from its components).
bool ContratGroupeModifiable();
// The contracts the chooser offers: every one of the contract table's name order but the first.
std::vector<uint32_t> ContratsProposes();

// ---- Commands -----------------------------------------------------------------------------------------

struct TypeMultiEditionListeGroupes {
    TListeCardinaux Groupes{};
    TListeCardinaux Relations{};
    bool Confirme = false;
    std::string Refus;

    TypeMultiEditionListeGroupes();
    ~TypeMultiEditionListeGroupes();
    TypeMultiEditionListeGroupes(const TypeMultiEditionListeGroupes&) = delete;
    TypeMultiEditionListeGroupes& operator=(const TypeMultiEditionListeGroupes&) = delete;
};
// The deletion of the groups of the rows the list shows selected (component rows delete nothing).
void SupprimerGroupesSelectionnes();
// The removal of the groups of the current selection (a component's code counts for its group), used by
// courses or not, after the question.
void EnleverGroupesSelectionnes();
// False for the default group, whose flag never changes; true when the flag already had the value.
bool FixerGroupeCourantExtrait(bool extrait);
bool FixerGroupeExtrait(uint32_t groupe, bool extrait);
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireGroupes(uint8_t mode);

// What the group content reaches of the group list window, of the shell and of later units.
struct CrochetsListeGroupes {
    // The group genre's current (1) or secondary (2) selection.
    std::function<void(uint8_t liste, TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/FicListeGroupe", "la liste des groupes");
    // The codes of the rows the group list shows selected.
    std::function<void(TListeCardinaux& codes)> LignesSelectionnees;
    VOK_PAR_INTERFACE(LignesSelectionnees, "lists/ui/FicListeGroupe", "la liste des groupes");
    // The codes made the current selection and shown selected in the group list.
    std::function<void(const TListeCardinaux& codes)> Selectionner;
    VOK_PAR_INTERFACE(Selectionner, "lists/ui/FicListeGroupe", "la liste des groupes");
    // Around a removal: the course selection kept, then given back without the removed groups' courses,
    // the grids and plannings brought up to date; the panes showing a removed group emptied.
    std::function<void()> AvantEnlevement;
    VOK_PAR_INTERFACE(AvantEnlevement, "lists/ui/FicListeGroupe", "la liste des groupes");
    std::function<void(uint32_t groupe)> GroupeEnleve;
    VOK_PAR_INTERFACE(GroupeEnleve, "lists/ui/FicListeGroupe", "la liste des groupes");
    std::function<void(const std::vector<uint32_t>& cours)> ApresEnlevement;
    VOK_PAR_INTERFACE(ApresEnlevement, "lists/ui/FicListeGroupe", "la liste des groupes");
    // The publication mark of a group, class or part (genre 1, 2 or 3).
    std::function<int32_t(uint8_t genre, uint32_t ressource)> ValeurPublication;
    // The list is hosted in the GEP group display (names read-only there).
    std::function<bool()> ListeGroupesGEPAffichee;
    VOK_PAR_INTERFACE(ListeGroupesGEPAffichee, "exchange/gep/ui/GroupeDeTravailGEP", "le groupe de travail GEP");
};
VOK_CROCHETS(CrochetsListeGroupes, Selection, LignesSelectionnees, Selectionner, AvantEnlevement, GroupeEnleve,
             ApresEnlevement, ValeurPublication, ListeGroupesGEPAffichee);
CrochetsListeGroupes& CrochetsDeLaListeGroupes();

// The group content's sorter.
void InscrireWinAffGroupe();
