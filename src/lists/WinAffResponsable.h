#pragma once

// The content of the guardian lists: one row per listed guardian, each carrying the number and text of the
// two sort columns and the guardian's rank in the identity order, computed in advance so that painting and
// sorting never read a guardian; the values of the 16 guardian columns, the incremental search, the
// deletion of the selected guardians and the extraction that chooses which guardians the list shows.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct LigneResponsable {
    uint32_t Responsable;
    int32_t NombrePrimaire;
    uint8_t TextePrimaire[256]; // length byte and up to 255 Windows-1252 characters
    int32_t NombreSecondaire;
    uint8_t TexteSecondaire[256];
    uint32_t RangIdentite; // position in the guardian table's identity order
};
#pragma pack(pop)

// Indexes of the row table.
namespace IndexLignesResponsables {
constexpr int32_t Responsable = 1, Affichage = 2, Texte = 3;
}

// Where the rows come from: only the lowest of 1, 2, 4 counts; none gives the extracted guardians.
namespace FiltreResponsables {
constexpr uint8_t Selection = 0x01, SecondeListe = 0x02, Tous = 0x04, Extraits = 0x08;
}

// The guardian column kinds (index in the column table's guardian names).
namespace ColonneResponsable {
constexpr uint8_t Bidon = 0, Civilite = 1, Nom = 2, Prenom = 3, Adresse1 = 4, Adresse4 = 7, CodePostal = 8, Ville = 9,
                  Pays = 10, Telephone = 11, TelPortable = 12, AutreTelephone = 13, Email = 14, AvecSMS = 15;
}
constexpr uint8_t NombreColonnesResponsables = 16;

struct ContenuListeResponsables {
    uint8_t Filtre = FiltreResponsables::Extraits;
    LigneResponsable* Lignes = nullptr; // nil while freed
    uint8_t Primaire = ColonneResponsable::Nom;
    uint8_t Secondaire = ColonneResponsable::Prenom;
};

// The content of the guardian list window.
extern ContenuListeResponsables ContenuResponsables;

// The value of a guardian column: always left-aligned; `SansValeur` only outside kinds 1 to 15.
struct ValeurResponsable {
    std::string Texte;
    int32_t Nombre = 0;
    int16_t Alignement = 0;
    bool SansValeur = false;
};

// One guardian column: its stored name, titles and widths, the text of the current guardian's cell (none
// for the SMS tick), and the maximum entry length of a text column (0 for a chooser or a toggle).
struct TColonneResponsable : TColonneListe {
    std::string (*Texte)() = nullptr;
    uint8_t LongueurSaisie = 0;
};

// The guardian columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TColonneResponsable>& ColonnesResponsables();

// The row model of the guardian lists: a cell answered by the guardian's record number, every cursor of
// the guardian table put back; an unknown column has no value.
class TModeleLignesResponsables : public TModeleColonnesGenre<TColonneResponsable, ColonnesResponsables> {
public:
    ValeurResponsable Valeur(uint32_t responsable, uint8_t colonne) const;
};
const TModeleLignesResponsables& ModeleLignesResponsables();

// The maximum entry length of a text column (0 for the columns with a chooser or a toggle).
uint8_t LongueurSaisieResponsable(uint8_t colonne);

uint8_t NormaliserFiltreResponsables(uint8_t filtre);
void RemplirContenuListeResponsables(ContenuListeResponsables& contenu, uint8_t primaire, uint8_t secondaire,
                                     uint8_t filtre);
void LibererContenuListeResponsables(ContenuListeResponsables& contenu);
void TrierContenuListeResponsables(ContenuListeResponsables& contenu, uint8_t primaire, uint8_t secondaire);
// The rows whose guardian is gone removed; the first row made current.
void EpurerContenuListeResponsables(ContenuListeResponsables& contenu);
uint32_t NombreLignesResponsables(const ContenuListeResponsables& contenu);
// The row at a display position (1-based) made current, then its guardian; true when both exist.
bool AccederLigneResponsable(ContenuListeResponsables& contenu, uint32_t position);
// The guardian of a display position; 0 when there is none. Every position is kept.
uint32_t ResponsableALaPosition(const ContenuListeResponsables& contenu, uint32_t position);
// The display position of a guardian's row; 0 without row.
uint32_t PositionDuResponsable(const ContenuListeResponsables& contenu, uint32_t responsable);
// The guardians of the rows in the rows' record order (for a content filled in identity order, that order).
std::vector<uint32_t> ResponsablesDesLignesParArticle(const ContenuListeResponsables& contenu);
// The guardian and the rows' cursors kept while the list walks its rows, and given back.
void EmpilerPositionsResponsables(const ContenuListeResponsables& contenu);
void DepilerPositionsResponsables(const ContenuListeResponsables& contenu);

// The current guardian (0: none); a guardian made current (false, none current, without such a guardian).
uint32_t NumeroResponsableCourant();
bool RendreResponsableCourant(uint32_t responsable);
// The children of a guardian but `sauf` (0: none left out), each once, in the students' name order; the
// student table's cursor kept.
std::vector<uint32_t> EnfantsDeResponsableParNom(uint32_t responsable, uint32_t sauf);
// A guardian's civility and SMS flag read by number (0 and false without him), the cursor kept.
uint32_t CiviliteDeResponsable(uint32_t responsable);
bool AvecSMSResponsable(uint32_t responsable);
// The town or country a choice or a creation left current in its table (0: none).
uint32_t VilleCourante();
uint32_t PaysCourant();
// The value for the current row's guardian; with `sauver`, the guardian table is put back after.
ValeurResponsable ValeurColonneResponsable(ContenuListeResponsables& contenu, uint8_t colonne, bool sauver);
// The value for the row at a display position; empty with the no-value flag out of range.
ValeurResponsable ValeurColonneLigneResponsable(ContenuListeResponsables& contenu, uint32_t position, uint8_t colonne);
// The display position of the first row whose primary text is not before the typed text; the row count
// when none is.
uint32_t ChercherLigneResponsable(ContenuListeResponsables& contenu, std::string_view texte);

// The ghost label of the list: empty, the full name of the one selected guardian, or the several text.
std::string TexteFantomeResponsables();

// ---- Deletion and extraction ------------------------------------------------------------------------

struct TypeMultiEditionListeResponsables {
    TListeCardinaux Responsables{};
    bool Confirme = false;
    std::string ConfirmationUn = "WinAffResponsableConfirmationSuppressionUnResponsable_S";
    std::string ConfirmationPlusieurs = "WinAffResponsableConfirmationSuppressionPlusieursResponsables_D";
    std::string ErreurUn = "WinAffResponsableErreurSuppressionUnResponsable_S";
    std::string ErreurPlusieurs = "WinAffResponsableErreurSuppressionPlusieursResponsables_D";
};

// The guardians of the guardian genre's second list, after the confirmation; those that could not go are
// reported and selected.
void SupprimerResponsablesSelectionnes();

// The class of the guardian list's class filter: 0 at start, the placeholder class after an extraction of
// all guardians.
extern uint32_t ClasseFiltreResponsables;

bool EstExtraitResponsable(uint32_t responsable);
bool FixerExtractionResponsable(uint32_t responsable, bool extrait);
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireResponsables(uint8_t mode);
// Exactly the guardians of the students of a class extracted.
void ExtraireResponsablesDeClasse(uint32_t classe);

// What the guardian lists reach of the windows.
struct CrochetsListeResponsables {
    // The guardian genre's first (1) or second (2) list of the selections by genre.
    std::function<void(uint8_t liste, TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/WinAffResponsable", "la liste des responsables");
    // The guardian genre's first list becomes these guardians, and the list shows them selected.
    std::function<void(const TListeCardinaux& responsables)> Selectionner;
    VOK_PAR_INTERFACE(Selectionner, "lists/ui/WinAffResponsable", "la liste des responsables");
};
VOK_CROCHETS(CrochetsListeResponsables, Selection, Selectionner);
CrochetsListeResponsables& CrochetsDeLaListeResponsables();

// The guardian entry of the sorters.
void InscrireWinAffResponsable();
