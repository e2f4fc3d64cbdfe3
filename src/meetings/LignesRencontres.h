#pragma once

// The rows of a meetings list: a record table in memory (ContenuListeRencontres) holding one row per meeting shown
// of the current session, filled by the current genre of the main window (the session's meetings, a teacher's, a
// student's or a guardian's), the row test of the displays shown, the sort keys of each column, the texts and
// pictures of the cells, the in-place changes of the duration and the subject, and the lists of meetings the
// windows and commands ask for (the rows', the selected ones, those of the selected resources). Row n of a list
// is record n of index 1; index 2 finds the row of a meeting.

#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TSelectionRencontres;
struct TSelectionsAffichage;

#pragma pack(push, 1)
struct TLigneRencontre {
    double JourSession;
    uint8_t Etat;
    int32_t Place;
    int32_t Duree;
    char NomProfesseur[31]; // short strings: a length byte, then 30 (15, 50) characters at most
    char NomSalle[16];
    char NomEleve[51];
    uint32_t Professeur;
    uint32_t Salle;
    uint32_t Eleve;
    uint32_t Classe;
    uint32_t Rencontre;
    uint32_t Matiere;
    uint32_t Responsable1; // the first two guardians linked to the meeting, in link order; 0 when absent
    uint32_t Responsable2;
    uint8_t VoeuEleve;
    uint8_t VoeuProfesseur;
    uint8_t Reserve;
    uint8_t Priorite;
    int32_t Cle1;
    int32_t Cle2;
};
#pragma pack(pop)

// Index 1: (Cle1, Cle2) compared signed; index 2 unique on the meeting.
constexpr int32_t IndexLignesRencontres = 1, IndexRencontreDeLigne = 2;

// The columns of the meetings lists by their stored names; their number is their index (0: none).
namespace ColonneRencontre {
constexpr uint8_t Aucune = 0, Debut = 1, Duree = 2, Etat = 3, NomProfesseur = 4, VoeuProfesseur = 5, NomEleve = 6,
                  VoeuEleve = 7, Responsable = 8, Matiere = 9, Salle = 10, Classe = 11, VoeuFacultatif = 12,
                  VoeuSouhaite = 13, VoeuIndispensable = 14, VoeuPasRencontre = 15, Priorite = 16, Nombre = 17;
} // namespace ColonneRencontre
extern const std::array<std::string_view, ColonneRencontre::Nombre> NomsColonnesRencontres;
// The column of a stored name (cut to 30 characters); Aucune for another.
uint8_t ColonneRencontreDeNom(std::string_view nom);

// The table (null until the first fill), made again empty, freed.
TLigneRencontre* ContenuListeRencontres();
void CreerContenuListeRencontres();
void LibererContenuListeRencontres();
uint32_t NombreLignesRencontres();

// The current meeting as a row when the row test passes: with the wishes display shown, unless refused by its
// guardians (their wish 3, with `refusResponsables`) or its teacher (with `refusProfesseur`); else with the list
// display shown, when it is to be held; else when it is to be held and extracted. The class variant first asks
// that no class filter is set or the meeting is of that class. True when a row was added.
bool AjouterLigneRencontre(bool refusProfesseur, bool refusResponsables);
bool AjouterLigneRencontreClasse(bool refusProfesseur, bool refusResponsables);
// The table made again, then the rows of the current genre: the session's meetings (of the class filter), each
// selected teacher's, or each selected student's (by the guardian tab: the student's, or those of his first or
// second guardian that concern him). Without the selections given, the main window's.
void RemplirContenuListeRencontres();
void RemplirContenuListeRencontres(const TSelectionsAffichage& selections);
// Rows added without making the table again: a teacher's meetings in the session (with `marque` through the plain
// test refusing the guardians' refusals, else the class test); a student's (genre 3) or his first (second)
// guardian's that concern him (genres 1, 2), `marque` refusing the teacher's refusals, the plain test when
// `sansFiltre` (without the class filter).
void AjouterRencontresProfesseur(uint32_t professeur, bool marque);
void AjouterRencontresRessource(uint32_t eleve, uint8_t genre, bool marque, bool sansFiltre);
// A teacher's meetings in the session through the plain row test, of the class filter unless `sansFiltreClasse`.
void ChargerRencontresProfesseur(uint32_t professeur, bool sansFiltreClasse);

// Both keys of every row computed again for the column (the current genre telling, for the wish columns, whose
// wish is read), so that index 1 orders the rows.
void TrierContenuListeRencontres(std::string_view colonne, uint8_t genre);

// Row n of index 1 (a cleared row past the end); the meeting of a row and the row of a meeting (0: none).
TLigneRencontre LigneRencontre(uint32_t ligne);
uint32_t RencontreDeLigne(uint32_t ligne);
uint32_t LigneDeRencontre(uint32_t rencontre);

// ---- Cells --------------------------------------------------------------------------------------------------

// The text of a text column: the start ("WinAffRencontreNonPlacee"'s text when not placed), the duration and " mn",
// the priority plus one, the student, the teacher's full name, the room, the subject's long label, the guardians
// ("Mme X et M. Y"). Empty for a picture column.
std::string TexteCelluleRencontre(uint8_t colonne, const TLigneRencontre& ligne);
// The picture of a picture column: the state's, a wish's; empty for another.
std::string ImageCelluleRencontre(uint8_t colonne, const TLigneRencontre& ligne);
std::string ImageEtatRencontre(uint8_t etat);
std::string ImageVoeuRencontre(uint8_t voeu);
// The text colour of a row by its state: the warning red (255, 153 with the colour accessibility) for a failed
// meeting, 0xFF0000 for one not placed, black else.
uint32_t CouleurTexteEtatRencontre(uint8_t etat, bool accessibilite);

// ---- In-place changes -----------------------------------------------------------------------------------------

// The duration typed for a meeting: "" when stored, else the key of the refusal ("WinAffRencontreDureeHorsLimite"
// outside 3..30, "WinAffRencontreDureeNonModifable" beyond what its place allows, a refusal of the table else).
std::string ModifierDureeLigneRencontre(uint32_t rencontre, int32_t duree);
// The subject of a meeting (after the window's confirmation).
bool ModifierMatiereLigneRencontre(uint32_t rencontre, uint32_t matiere);
// The duration typed in a list: a refusal told (title "WinAffRencontreModifImpossible", OK), else stored and the
// displays refreshed; true when stored.
bool SaisirDureeRencontre(uint32_t rencontre, int32_t duree);
// The subject chosen in a list: confirmed ("WinAffRencontreConfirmerModifMatiere", Yes or No, shown unless the
// confirmations are off), stored on Yes; the displays refreshed either way. True when stored.
bool SaisirMatiereRencontre(uint32_t rencontre, uint32_t matiere);

// ---- Lists of meetings ----------------------------------------------------------------------------------------

// A copy of the context's meetings; true when not empty.
bool RencontresSelectionnees(TListeCardinaux& rencontres, const TSelectionRencontres& contexte);
// Every meeting of the current session of each selected teacher (teachers genre), else of each selected student.
std::vector<uint32_t> RencontresDesRessourcesSelectionnees(const TSelectionsAffichage& selections);
// The meetings of every row, in row order.
std::vector<uint32_t> RencontresAffichees();
// The meetings of the session that are to be held.
uint32_t NombreRencontresAEffectuer(uint32_t session);
// The text dragged with the current meetings: the first one's teacher, then " - " and each of its guardians'
// civility and name; empty without a current meeting.
std::string TexteFantomeRencontres(const TSelectionRencontres& contexte);
// The meetings (in the order of the meetings table's index 1) made the current ones everywhere: the context reset
// to the current session and each added, the grid selection and the sheet's block following; then the teachers
// (unless the current genre is teachers) and the students (unless it is students) of the context selected. The
// current meeting kept.
void SelectionnerRencontresDansAffichages(const std::vector<uint32_t>& rencontres, TSelectionRencontres* contexte);
void SelectionnerRencontres(const std::vector<uint32_t>& rencontres, TSelectionRencontres* contexte);
