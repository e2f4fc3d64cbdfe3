#pragma once

// What every window listing students shares: the rows of the student list (one per extracted student, with
// its two sort keys computed once per fill, so that painting reads a row by its position and sorting never
// collates twice), the texts shown for a student, the new student typed on the creation row and the checks
// of its entries, the extraction and the filter of the list by classes, groups or levels, and the commands
// on the selected students. Every command here does nothing in consultation mode.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"
#include "model/records/Eleves.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TLigneEleve {
    uint8_t Cle1[41]; // length byte and up to 40 Windows-1252 characters
    uint8_t Cle2[41];
    uint32_t Eleve;
    uint8_t Rouge; // the meeting students list draws the name in red
};
#pragma pack(pop)

// Indexes of the row table: the display order (both keys, then the student), and the student.
namespace IndexLignesEleves {
constexpr int32_t Affichage = 1, Eleve = 2;
}

// The student columns, by their index in the column table's student names.
namespace ColonneEleve {
constexpr uint8_t Bidon = 0, Nom = 1, Prenom = 2, Naissance = 3, Sexe = 4, Classe = 5, Majeur = 6, NoNation = 7,
                  Formation = 8, Options = 9, Option1 = 10, Option2 = 11, Option3 = 12, AutresOptions = 13,
                  Groupes = 14, Famille = 15, Delegue = 16, Regime = 17, RegimeSortie = 18, DateSortieEtab = 19,
                  PublicationImp = 20;
}
constexpr uint8_t NombreColonnesEleves = 21;

// ---- Columns -----------------------------------------------------------------------------------------

// The student list windows, each declaring the columns its view of a row names.
namespace VueEleves {
constexpr size_t Donnees = 0, Selection = 1, Nombre = 2;
}

// Where a cell takes the list's background rather than the row's.
namespace FondColonneEleve {
constexpr uint8_t Ligne = 0, Liste = 1, ListeHorsConsultation = 2;
}

// How one student window declares a column: its rank among the window's columns (0: not declared) and
// its hint key (none: no hint).
struct TVueColonneEleve {
    uint8_t Rang = 0;
    const char* Conseil = nullptr;
};

// One student column: its stored name, titles, widths and entry flag, the text of the current student's
// cell (the sort keys of the text columns read it too), whether its hint is that text, its background,
// and how each student window declares it.
struct TColonneEleve : TColonneListe {
    std::string (*Texte)() = nullptr;
    bool ConseilTexte = false;
    uint8_t Fond = FondColonneEleve::Ligne;
    std::array<TVueColonneEleve, VueEleves::Nombre> Vues{};
};

// The student columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TColonneEleve>& ColonnesEleves();

// The row model of the student lists: a cell answered by the student's record number; the student is read
// for the column's routine and every cursor put back.
class TModeleLignesEleves : public TModeleColonnesGenre<TColonneEleve, ColonnesEleves> {
public:
    std::string Texte(uint32_t eleve, uint8_t colonne) const;
    // The hint: the text, or the exit from the school for a student who left (name column).
    std::string Conseil(uint32_t eleve, uint8_t colonne) const;
    // The sort key the lists order the column by.
    std::string CleTri(uint32_t eleve, uint8_t colonne) const;
    // The cell takes the list's background (outside a selected row).
    bool FondListe(uint8_t colonne, bool consultation) const;
};
const TModeleLignesEleves& ModeleLignesEleves();

// The rows of the student list window; nil while no window shows it.
extern TLigneEleve* LignesEleves;

// The content recreated: one row per extracted student, keys of the sort columns, in display order.
void RemplirContenuEleves(uint8_t primaire, uint8_t secondaire);
// The content recreated with one row per student given (each once, extracted or not); the rows of `rouges`
// (sorted) drawn in red.
void RemplirContenuElevesDe(const std::vector<uint32_t>& eleves, uint8_t primaire, uint8_t secondaire,
                            const std::vector<uint32_t>& rouges = {});
void LibererContenuEleves();
uint32_t NombreLignesEleves();
// The student of a display position (1-based), 0 when out of range.
uint32_t EleveALaPosition(uint32_t position);
// The display position of a student's row, 0 without row.
uint32_t PositionDeLEleve(uint32_t eleve);
// The row at a display position made current, then its student; true when both exist.
bool AccederLigneEleve(uint32_t position);
// The students of the rows in display order; in the rows' record order.
std::vector<uint32_t> ElevesDesLignes();
std::vector<uint32_t> ElevesDesLignesParArticle();
// The students of the rows in the order of an index of the row table.
std::vector<uint32_t> ElevesDesLignesDansIndex(int32_t index);
// The row at a display position made current (none: the current row kept), then the current row's student.
void LocaliserLigneEleve(uint32_t position);

// The current student (0: none); a student made current (false, none current, without such a student).
uint32_t NumeroEleveCourant();
bool RendreEleveCourant(uint32_t eleve);
// The student table's cursor kept while a list walks its rows, and given back.
void EmpilerPositionEleves();
void DepilerPositionEleves();
// The extracted students in the order of an index of the student table, the current student kept.
std::vector<uint32_t> ElevesExtraitsDansIndex(int32_t index);
// The parts of class a student belongs to, in the order of his relations.
std::vector<uint32_t> PartiesDeEleve(uint32_t eleve);
// Another student than `eleve` has that national number; the current student kept.
bool AutreEleveDeNumeroNational(uint32_t eleve, const std::string& numero);
// The typed search: the first extracted student whose name is not before the text (the last extracted one
// when none is), made current; the display position of its row, 0 without row.
uint32_t ChercherEleveParNom(const std::string& texte);
// The option columns of the timetable data workgroup's student lists (kinds 10 and 11): the options text
// only in the student list itself (current genre 4), the three options and the others elsewhere.
void AjusterColonnesOptionsEleves(uint8_t genreCourant);

// ---- Texts of the current student (empty when missing) -----------------------------------------------
// The name in capitals and the first given name, its letters as typed after "-" capitalised.
std::string NomAffichageEleveCourant();
// The name in capitals and every given name capitalised. (The records' NomCompletEleveCourant keeps the
// name and first names as stored.)
std::string NomCompletListeEleveCourant();
std::string NomClasseEleveCourant();
std::string NomClasseEleve(uint32_t eleve);
std::string GroupesEleveCourant();
std::string MajoriteEleveCourant();
std::string FormationEleveCourant();
std::string DelegationEleveCourant();
std::string OptionsEleveCourant();
std::string OptionEleveCourant(uint32_t rang);
std::string MatieresEleveCourantHorsListe(const std::vector<uint32_t>& rangs);
// The text of a column for the current student, as the cells and the sort keys read it.
std::string TexteColonneEleve(uint8_t colonne);
// The hint of a column: the text, or the exit from the school for a student who left.
std::string HintColonneEleve(uint8_t colonne);

// ---- The creation row and the entries ----------------------------------------------------------------

// The new student typed on the creation row: its name, first name, birth date and sex until it is created.
TEleve& EleveEnCreation();
void ReinitialiserEleveEnCreation();
// The selected student copied into the buffer, as the list does after a selection change.
void CopierEleveEnCreation(uint32_t eleve);

enum class ResultatSaisieEleve : uint8_t {
    Fait,       // written (or kept in the buffer on the creation row)
    Rien,       // nothing to do (same value, consultation)
    Doublon,    // same name, first name and birth date as another student: "WinAffEleveDejaDansListe"
    SexeInvalide, // "WinAffEleveNEstPasValide" after the text
    DateInvalide, // "WinAffEleveNEstPasDateValide" after the date
};
// The entries of the row of `eleve` (0: the creation row). On a row the student of that row changes,
// whatever the selection holds.
ResultatSaisieEleve SaisirNomEleve(uint32_t eleve, const std::string& nom);
ResultatSaisieEleve SaisirPrenomEleve(uint32_t eleve, const std::string& prenom);
// Today's date stands for no date.
ResultatSaisieEleve SaisirDateEleve(uint32_t eleve, double date);
// On a row the sex is toggled; on the creation row the text is "M" or "F" and the student is created,
// extracted, and the filter dropped unless it shows every student or those without resource.
ResultatSaisieEleve SaisirSexeEleve(uint32_t eleve, const std::string& texte);
// The student created last from the creation row.
uint32_t DernierEleveCree();

// ---- Class, regimes, memberships ---------------------------------------------------------------------

// The classes of the class choice: the placeholder first (shown "WinAffEleveAucune"), then by name.
std::vector<uint32_t> ClassesDuChoix();
std::string TexteClasseDuChoix(uint32_t classe);
// The class chosen for one student (the placeholder: out of its class and its parts). `fenetre` opens
// the class-change window. False when nothing changed.
bool AppliquerClasseEleve(uint32_t eleve, uint32_t classe, bool fenetre);
// The class chosen for every student given; true when a class changed.
bool AppliquerClasseEleves(const TListeCardinaux& eleves, uint32_t classe);
// The regime (exit regime) written to the students; a regime that no longer exists is not written.
bool AppliquerRegimeEleves(const TListeCardinaux& eleves, uint32_t regime);
bool AppliquerRegimeSortieEleves(const TListeCardinaux& eleves, uint32_t regime);
// The questions are asked; anything but yes changes nothing.
bool SupprimerEleveDeSaClasse(uint32_t eleve);
bool SupprimerEleveDeLaPartie(uint32_t eleve, uint32_t partie);
bool AjouterEleveALaPartie(uint32_t eleve, uint32_t partie);
bool SupprimerElevesSelectionnes(const TListeCardinaux& eleves);

// Why students cannot be added through the parts of a group (the students-of-a-resource and group
// windows): the key of the message, empty when they can.
struct TContexteAjoutViaParties {
    bool GenreGroupes = false;    // the current genre is groups
    bool PartieAffichee = false;  // the window shows a part of class of the group
    uint32_t GroupesSelectionnes = 0;
    uint32_t Groupe = 0;          // the group concerned
};
std::string RefusAjoutElevesViaParties(const TContexteAjoutViaParties& contexte);
// The chosen students put into the class or part shown (genre 2 or 3).
void AjouterElevesARessource(const std::vector<uint32_t>& eleves, uint32_t ressource, uint8_t genre);

// ---- Extraction and filter ---------------------------------------------------------------------------

void ModifierExtractionEleve(uint32_t eleve, bool extrait);
void ModifierExtractionTousLesEleves(bool extrait);
// 0 every student; 1 exactly the given ones; 2 the given ones taken out.
void ExtraireEleves(uint8_t sorte, const TListeCardinaux& selection);
// The lines of the filter's genre combo and of its resource combo (with the resource of each line from the
// fourth: class, group or level).
std::vector<std::string> GenresFiltreEleves();
struct TLignesFiltreEleves {
    std::vector<std::string> Textes;
    std::vector<uint32_t> Ressources; // line n (from 3) designates Ressources[n - 3]
};
TLignesFiltreEleves LignesRessourcesFiltreEleves();
// The per-base filter applied to the extraction.
void AppliquerFiltreEleves();
// 1 a student was created, 2 a class changed, 3 an extraction command: the filter dropped when wrong.
bool ReinitialiserFiltreEleves(uint8_t raison);

// What the student lists reach of later units and of the windows.
struct CrochetsListeEleves {
    // The label of a MEF.
    std::function<std::string(uint32_t mef)> LibelleMEF;
    // The student is a student delegate of a class council; its delegate records renamed.
    std::function<bool(uint32_t eleve)> EstDelegue;
    std::function<void(uint32_t eleve, const std::string& nom)> RenommerDelegue;
    // The sub-family of the current student in the family of its list's family column.
    std::function<std::string()> SousFamilleEleveCourant;
    VOK_PAR_INTERFACE(SousFamilleEleveCourant, "lists/ui/FicChoixFamille", "le choix des familles");
    // The student list window refreshed (its rows filled again when `reconstruire`).
    std::function<void(bool reconstruire)> ActualiserListe;
    VOK_PAR_INTERFACE(ActualiserListe, "lists/ui/WinAffEleve", "les listes d'élèves");
};
VOK_CROCHETS(CrochetsListeEleves, LibelleMEF, EstDelegue, RenommerDelegue, SousFamilleEleveCourant, ActualiserListe);
CrochetsListeEleves& CrochetsDeLaListeEleves();

// The student texts of the sorts, the opening's adjustment of the student settings.
void InscrireElevesListes();
// The shell's optional links of parts: they are optional while student management is on.
void InscrireElevesListesInterface(std::function<bool()>& liensFacultatifs);
