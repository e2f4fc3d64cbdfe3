#pragma once

// The content of the room lists: one row per shown room or room group, the rooms attached to a group as
// indented rows under it, each row carrying its sort key computed in advance. The cells of the room columns,
// the in-place entries, the changes of several rooms at once, the deletion of the selected rooms and groups,
// and the extraction flag that decides which rooms the lists show.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TLigneSalle {
    uint8_t Genre;       // 1 group at top level, 4 room at top level, 2 room in a group, 3 group in a group
    uint32_t Parent;     // the group the row stands under; the room itself at top level
    uint32_t Salle;
    uint32_t Profondeur; // 0 at top level
    uint8_t Nouvelle;    // rows made from the creation row stay first until the entry ends
    char CleDeTri[513];  // zero-terminated
    uint8_t TexteRecherche[256]; // length byte and up to 255 Windows-1252 characters
};
#pragma pack(pop)

namespace IndexLignesSalles {
constexpr int32_t Salle = 1, Affichage = 2, Recherche = 3;
}

// Kind bits of a row.
namespace GenreLigneSalle {
constexpr uint8_t Groupe = 1, Attachee = 2, Simple = 4;
}

namespace OptionsListeSalles {
constexpr uint8_t Selection = 0x01, SecondeListe = 0x02, Toutes = 0x04, Extraites = 0x08, MembresVoulus = 0x10,
                  MembresAffiches = 0x20, ClesGardees = 0x40, SallesSimples = 0x80;
// The room list windows; the other callers (all rooms with members, the current selection).
constexpr uint8_t Fenetres = 0xD8, TouteLaBase = 0xE4, SelectionCourante = 0x11;
}

// The room columns, by their index in the room column-name table.
namespace ColonneSalle {
constexpr uint8_t Bidon = 0, Nom = 1, Site = 2, Capacite = 3, Nombre = 4, Occupation = 5, Infos = 6, Publication = 7;
}

struct TContenuListeSalles {
    uint8_t NouvellesLignes = 0;
    uint8_t Options = 0;
    TLigneSalle* Lignes = nullptr; // nil while freed
    uint8_t Colonne = ColonneSalle::Nom;
};

// The one content of the room list windows (the list of the displays and the extracted rooms).
extern TContenuListeSalles ContenuListeSalles;
// The print's content while a print sorts it (TrierListeSalles on list 1), nil otherwise.
extern TContenuListeSalles* ContenuImpressionSalles;
// On: the rooms attached to a group are listed under it (the lists' expand button). The same state as the
// one the resources' display keeps, so that showing such a room unfolds the lists.
extern bool& DeploiementSalles;

// The source bits after the rules of precedence (0x01 over 0x02 over 0x04 over 0x08; 0x08 when none).
uint8_t NormaliserOptionsSalles(uint8_t options);
void RemplirContenuListeSalles(TContenuListeSalles& contenu, uint8_t colonne, uint8_t options);
void LibererContenuListeSalles(TContenuListeSalles& contenu);
void TrierContenuListeSalles(TContenuListeSalles& contenu, uint8_t colonne);
// Rows of gone rooms dropped, parents and kinds brought up to date; no row is added.
void MettreAJourContenuListeSalles(TContenuListeSalles& contenu);
void MarquerNouvellesLignesSalles(TContenuListeSalles& contenu);
// The end of an in-place entry: the new rows take their sorted place, the pending sort runs.
void TerminerEditionListeSalles();

uint32_t NombreLignesSalles(const TContenuListeSalles& contenu);
// The row at a display position (1-based) made current, and its room in the room table.
bool AccederLigneSalle(TContenuListeSalles& contenu, uint32_t ligne);
bool AccederSalleDeLigne(TContenuListeSalles& contenu);
// The room of a display position; 0 when none. A copy of the row, false when none.
uint32_t SalleALaLigne(const TContenuListeSalles& contenu, uint32_t ligne);
bool LigneSalleALaPosition(const TContenuListeSalles& contenu, uint32_t ligne, TLigneSalle& copie);
// The display position of a room's row; 0 when it has none.
uint32_t PositionDeSalle(const TContenuListeSalles& contenu, uint32_t salle);
// The row to move to for a typed text (the row count when nothing is found).
uint32_t ChercherLigneSalle(std::string_view texte);
// The row of a room made current with the room, its group (0 at top level) given; false when the room has no
// row, the rows' cursor and its room put back.
bool LocaliserSalleDansContenu(TContenuListeSalles& contenu, uint32_t salle, uint32_t& groupe);
// The rooms' and the rows' cursors kept while the list walks its rows, and given back.
void EmpilerPositionsSalles(const TContenuListeSalles& contenu);
void DepilerPositionsSalles(const TContenuListeSalles& contenu);

struct TCelluleSalle {
    std::string Texte;
    int32_t Valeur = 0;
    uint8_t Alignement = 0; // 0 left, 1 centre, 2 right
    bool Vide = false;
    bool LectureSeule = true;
};
// The cell of the current row; with `relire` the row's room is made current first (positions kept).
TCelluleSalle CelluleSalle(TContenuListeSalles& contenu, uint8_t colonne, bool relire);
TCelluleSalle CelluleSalleDeLigne(TContenuListeSalles& contenu, uint32_t ligne, uint8_t colonne);

// One room column: its stored name, titles, widths, declared width and whether it takes an entry, the
// hint key of the room list window, and the cell of the current row's room (made current by the row
// model; the row gives its kind and depth).
struct TColonneSalle : TColonneListe {
    const char* Conseil = nullptr;
    void (*Cellule)(const TLigneSalle& ligne, TCelluleSalle& cellule) = nullptr;
};

// The room columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TColonneSalle>& ColonnesSalles();

// The row model of the room lists: a cell answered by the row's room record number (the row gives its
// kind and depth), every cursor of the room table put back; an unknown column, or a row without room,
// answers an empty read-only cell.
class TModeleLignesSalles : public TModeleColonnesGenre<TColonneSalle, ColonnesSalles> {
public:
    TCelluleSalle Cellule(const TLigneSalle& ligne, uint8_t colonne) const;
    // The cell of a display position (1-based) of a content.
    TCelluleSalle CelluleALaPosition(const TContenuListeSalles& contenu, uint32_t position, uint8_t colonne) const;
};
const TModeleLignesSalles& ModeleLignesSalles();

// The ghost text while rows are dragged.
std::string TexteFantomeSalles(const TListeCardinaux& selection);
// The row offset of the next row, after `ligne`, whose cell in the column is empty (past the last when none).
int32_t ContinuerEditionSalles(TContenuListeSalles& contenu, uint32_t ligne, uint8_t colonne);
// Some selected room counts several; some selected room stands for one room and is in a group.
void DecrireSelectionSalles(const TListeCardinaux& selection, bool& plusieurs, bool& dansGroupe);

// ---- Entries on the current row (the window has made it current) -------------------------------------

enum class TResultatSaisieSalle : uint8_t { Faite, Refusee, Echouee, Ignoree };
// The name typed: on the creation row the room is made, extracted and shown first until the entry ends;
// elsewhere the current room is renamed. A name already used: "FicRessoNomDejaDansListe", Refusee (the
// window beeps).
TResultatSaisieSalle SaisirNomSalle(bool creation, const std::string& texte);
TResultatSaisieSalle SaisirSiteSalle(uint32_t site);
TResultatSaisieSalle SaisirCapaciteSalle(int32_t capacite);
TResultatSaisieSalle SaisirNombreSalles(uint32_t nombre);
TResultatSaisieSalle SaisirInfosSalle(const std::string& texte);
// The same on a room given by number, made current again first (an entry box may have moved the cursor).
TResultatSaisieSalle SaisirSiteSalle(uint32_t salle, uint32_t site);
TResultatSaisieSalle SaisirCapaciteSalle(uint32_t salle, int32_t capacite);
TResultatSaisieSalle SaisirNombreSalles(uint32_t salle, uint32_t nombre);
TResultatSaisieSalle SaisirInfosSalle(uint32_t salle, const std::string& texte);
// The checks of the entries, their refusals shown; true when accepted.
bool VerifierCapaciteSalleCourante(int32_t capacite);
bool VerifierNombreSallesCourante(uint32_t nombre);
void SignalerEchecModificationSalle(uint32_t salle);

// ---- Operations ----------------------------------------------------------------------------------------

// Deletes the rooms and groups of the rows the list shows selected.
void SupprimerSallesSelectionnees();
// Growing rooms before the groups of their chain, the others after them (the list is walked from its end).
void OrdonnerSallesPourCapacite(TListeCardinaux& salles, int32_t capacite);
// Check, confirm and apply to several rooms; on return the list holds the rooms that failed.
void ModifierCapaciteSalles(TListeCardinaux& salles, int32_t capacite);
void ModifierNombreSalles(TListeCardinaux& salles, uint32_t nombre);

bool FixerSalleCouranteExtraite(bool extraite);
bool FixerSalleExtraite(uint32_t salle, bool extraite);
// The flag the lists see: the outermost group's for an attached room.
bool SalleExtraite(uint32_t salle);
bool SalleCouranteExtraite();
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireSalles(uint8_t mode, bool actualiser);
void FixerSallesExtraites(const TListeCardinaux& salles, bool extraite);
// The named rooms at top level or groups; those shown by the extracted flags.
void CompteursSalles(int32_t& total, int32_t& affiches);

// What the room content reaches of the room list window and of the shell.
struct CrochetsListeSalles {
    // The room genre's current (1) or secondary (2) selection.
    std::function<void(uint8_t liste, TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/FicListeSalle", "la liste des salles");
    // The rooms of the rows the room list shows selected.
    std::function<void(TListeCardinaux& salles)> LignesSelectionnees;
    VOK_PAR_INTERFACE(LignesSelectionnees, "lists/ui/FicListeSalle", "la liste des salles");
    // The rooms made the current selection and shown selected in the room list.
    std::function<void(const TListeCardinaux& salles)> Selectionner;
    VOK_PAR_INTERFACE(Selectionner, "lists/ui/FicListeSalle", "la liste des salles");
    // The room list display refreshes itself.
    std::function<void()> ActualiserListe;
    VOK_PAR_INTERFACE(ActualiserListe, "lists/ui/FicListeSalle", "la liste des salles");
    // The box of the room problems (message, caption of the capacity box, of the teacher-count box, shown or
    // not), asked before the courses with a room problem are extracted: its modal result (6 yes).
    std::function<int32_t(const std::string& message, const std::string& capacite, const std::string& nombreProfs,
                          bool afficher)>
        ConfirmerProblemesSalles;
    VOK_PAR_INTERFACE(ConfirmerProblemesSalles, "lists/ui/FicListeSalle", "la liste des salles");
};
VOK_CROCHETS(CrochetsListeSalles, Selection, LignesSelectionnees, Selectionner, ActualiserListe,
             ConfirmerProblemesSalles);
CrochetsListeSalles& CrochetsDeLaListeSalles();

// The room content's sorter.
void InscrireWinAffSalle();
