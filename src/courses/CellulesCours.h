#pragma once

// What each cell of the course list shows, apart from painting: the column table and its row model, the
// column catalogue, the state pictures
// and text colours, the rules of background, italics and indent, the distribution letter and pictures, the
// failure pictures, the texts of the text columns and the colours of the period bars. Colours are stored as the base stores them:
// red in the low byte.
// Every routine reading a course reads the current course of the course table and leaves it current.

#include "framework/time/Semaines.h"
#include "lists/ColonnesListe.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TCours;

// One column of the course list: its name, default width and hint keys (the second on a second line).
struct TColonneCours {
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    const char* ConseilSuite;
};
namespace ColonneCours {
constexpr int32_t JourHeure = 1, Duree = 2, Periodes = 3, Calendrier = 4, Fractionnable = 5, Frequence = 6,
                  NbPlacesPossibles = 7, Etat = 8, Repartition = 9, Couleur = 10, Prof = 11, Matiere = 12,
                  Classe = 13, Effectif = 14, GroupeAGenerer = 15, Salle = 16, Site = 17, Interclasse = 18,
                  Discipline = 19, Alt = 20, Mod = 21, Pond = 22, StatusExportSolvane = 23,
                  StatusExportSTSWEB = 24, ImpressionMonoBloc = 25, ImpressionSeancesprofs = 26, Libelle = 27,
                  DateModif = 28;
constexpr int32_t Nombre = 28;
} // namespace ColonneCours
// In declaration order: entry i is column i + 1 (read from the column table).
const std::array<TColonneCours, ColonneCours::Nombre>& ColonnesCours();
// The column's number (1 to 28); 0 for another name.
int32_t NumeroColonneCours(std::string_view nom);

// The command a click in a data cell starts.
enum class TActionClicCours : uint8_t {
    Aucune, Duree, Periodes, Variabilite, Frequence, Preciser, Etat, Site, Interclasse, Discipline, Alternance,
    Modalite, Ponderation, StatutSolvane, ImpressionMonoBloc, ImpressionSeancesProfs, Libelle
};
// When a column's cell takes the list's background (see TSituationCellule): never, always, outside
// consultation, outside consultation or when blocked, when blocked, the duration's and the frequency's own
// rules, and the print columns' (nothing to show, outside consultation).
enum class TFondColonneCours : uint8_t {
    Jamais, Toujours, HorsConsultation, HorsConsultationOuBloque, Bloque, Duree, Frequence, RienAMontrer
};
// When a click starts the column's command: never; a resource column, when the menu's command that specifies
// complex courses is enabled (even during an edit); else outside an edit and a read-only list: always, when
// the course is not blocked, on a course that is not a son (with open weeks for the periods), on a father,
// when a single-block print is possible.
enum class TConditionClicCours : uint8_t {
    Jamais, Ressource, Toujours, NonBloque, NonFils, PeriodesOuvertes, Pere, MonoBloc
};

// One course column: what the column definitions take of it (stored name, titles, widths) and the width
// the list declares it with, its number in the catalogue above (the rules of italics and indent know it by
// that number), its hints, its default position in the printed list (0: not printed by default), the text
// of a row and its sort value, its colours and the command of a click. Both routines read the current course (the
// row model makes it current); a column without text routine draws its cell otherwise.
struct TColonneListeCours : TColonneListe {
    int32_t Numero = 0;
    const char* Conseil = nullptr;
    const char* ConseilSuite = nullptr;
    uint32_t PositionImpression = 0;
    std::string (*Texte)(const TCours& cours, const TypeDomaineHebdomadaire& semaines) = nullptr;
    // Unbounded: the row model bounds it to the stored key's range.
    int64_t (*Cle)(const TCours& cours, uint32_t numero) = nullptr;
    // Off a selected row: the text in the row's state colour, and when the cell takes the list's background.
    bool CouleurEtat = false;
    TFondColonneCours Fond = TFondColonneCours::Jamais;
    // The command a click in the cell starts, and when it does.
    TActionClicCours Action = TActionClicCours::Aucune;
    TConditionClicCours Condition = TConditionClicCours::Jamais;
};
// The course columns, one row a column in the order of the stored names (index = the column's index in
// the definitions and in the sort state), the dummy column first.
const std::vector<TColonneListeCours>& ColonnesListeCours();
// The row of a catalogue number; null for 0 or an unknown number.
const TColonneListeCours* ColonneListeCours(int32_t numero);
// The first name of the course list's entries in the column table: no column.
inline constexpr const char* ColCoursBidon = "ColCoursBidon";

// ---- States ----
// The picture of a state (column 8); null for a value above 4.
const char* ImageEtatCours(uint8_t etat);
// The text colour of a row by its state: red failed, blue unplaced, black otherwise.
uint32_t CouleurTexteEtatCours(uint8_t etat);
// The column writes in the state colour on a row that is not selected.
bool ColonneEnCouleurEtat(int32_t colonne);

// What decides a cell's background, besides its column.
struct TSituationCellule {
    bool Consultation = false;
    bool GroupeConseils = false;       // the current workgroup is the class councils'
    bool PeriodeCloturee = false;      // the active period is closed
    bool Bloque = false;               // the course is blocked on the active period
    bool FenetreNonPlaces = false;     // the list belongs to the unplaced-courses window
    bool DeplacementVerrouilles = true; // locked courses may be moved
    uint8_t Etat = 3;
    bool RienAMontrer = false;         // columns 25, 26: nothing to show for the course
};
// The cell takes the skinned list's background instead of the control's cell colour.
bool FondListeCellule(int32_t colonne, const TSituationCellule& s);
// A son's text in italics, and indented by 10 pixels.
bool ItaliqueCellule(int32_t colonne, uint8_t parente, bool groupeConseils);
int32_t RetraitCellule(int32_t colonne, uint8_t parente, bool groupeConseils);

// ---- Pictures of single columns ----
// Column 7: "i+Rouge" for reason 9, "i+Vert" for another reason; null for reason 0 or in consultation.
const char* ImageRaisonEchec(uint8_t raison, bool consultation);
// Column 9: the letter of a father's real distribution mode.
std::string LettreRepartition(uint8_t modeReel);
struct TImagesRepartition {
    const char* Droite = nullptr; // at the right edge, 3 pixels in, 1 down
    const char* Ancre = nullptr;  // 3 pixels from the left, vertically centred
};
TImagesRepartition ImagesRepartition(uint8_t parente, bool ressourceInutilisee, bool filsVolatiles);

// ---- Texts ----
// Column 1: the day and the hour (two spaces before it) of a course placed below the grid's last place;
// otherwise the day is the text of "FicCoursNonPlace" and the hour empty.
struct TJourHeureCours {
    std::string Jour, Heure;
    bool Place = false;
};
TJourHeureCours JourHeureCoursCourant();
// The text of a text column for the current course, the resource columns over the weeks; empty for a
// column drawn otherwise.
std::string TexteCelluleCours(int32_t colonne, const TypeDomaineHebdomadaire& semaines);
// The text of the date column for a date and the day of now: empty unless positive; today's shows
// "FicCoursAjourdhui" and the time.
std::string TexteDateModifCours(double date, double maintenant);

// ---- Period bars ----
struct TPeriodeBarre {
    TypeDomaineHebdomadaire Semaines{};
    uint32_t Couleur = 0;
    bool Cloturee = false;
};
// The periods a course of that calendar shows: rank 1 and 2 the calendar's own; otherwise the whole year;
// none without calendar table or for rank 0 (empty).
std::vector<TPeriodeBarre> PeriodesBarresDuCours(uint32_t calendrier);
// Per period its colour when its weeks meet the potential weeks, white otherwise; the coloured count.
std::vector<uint32_t> CouleursPeriodesCours(const std::vector<TPeriodeBarre>& periodes,
                                            const TypeDomaineHebdomadaire& potentiel, int32_t& colores);
// Over the periods whose weeks meet the potential weeks, the number of runs of consecutive weeks of
// their own weeks.
int32_t NombreDePlagesDesPeriodes(const std::vector<TPeriodeBarre>& periodes, const TypeDomaineHebdomadaire& potentiel);
// The same, and for each coloured period whether its weeks meet the active weeks.
std::vector<bool> PeriodesActives(const std::vector<TPeriodeBarre>& periodes,
                                  const TypeDomaineHebdomadaire& potentiel, const TypeDomaineHebdomadaire& actives);
// The width given to the periods: (available - base) div step periods, at least 5, within the maximum.
int32_t LargeurPeriodes(int32_t disponible, int32_t maximum, int32_t base, int32_t pas);

// ---- Clicks ----
struct TSituationClic {
    bool LectureSeule = false;    // the list is read-only (consultation)
    bool EditionEnCours = false;  // the list is in an in-place edit of its own
    bool Bloque = false;          // the course is blocked on the active period
    uint8_t Parente = 0;
    bool SemainesOuvertes = true; // the year's weeks less its calendar's closed weeks are not empty
    bool PreciserPermis = false;  // the Edit menu's item that specifies complex courses is enabled
    bool MonoBlocPossible = false;
};
TActionClicCours ActionClicCours(int32_t colonne, const TSituationClic& s);
// The resource columns (teachers, classes, groups, rooms…), whose command specifies complex courses.
bool ColonneRessourceCours(int32_t colonne);

// ---- The row model ----
// The course list's cells answered by course record number: the course read, the cursor of the course
// table put back (and its record read again). Columns by catalogue number, but the sort value by the
// column's index in the table; an unknown column answers an empty text, and the dummy column's key.
class TModeleLignesCours {
public:
    std::string Texte(uint32_t cours, int32_t numero, const TypeDomaineHebdomadaire& semaines) const;
    int32_t CleDeTri(uint32_t cours, uint8_t indice) const;
    TJourHeureCours JourHeure(uint32_t cours) const;
    // The frequency column's text, and whether it is fixed (underlined).
    std::string Frequence(uint32_t cours, bool& fixe) const;
    // The text colour of the row's state.
    uint32_t Couleur(uint32_t cours) const;
    // The colours of a cell off a selected row (the situation's state taken from the course).
    struct TCouleurs {
        bool CouleurEtat = false; // the text in `Texte`, else the list's own pen
        uint32_t Texte = 0;
        bool FondListe = false;   // the list's background, else the control's cell colour
    };
    TCouleurs Couleurs(uint32_t cours, int32_t numero, TSituationCellule situation) const;
    // The command a click in the cell starts (the situation's kinship taken from the course).
    TActionClicCours Editeur(uint32_t cours, int32_t numero, TSituationClic situation) const;
};
const TModeleLignesCours& ModeleLignesCours();

// The typed search of the course list: the first data row (from 1) whose text in the column (catalogue number)
// begins with the typed text, in the French order (case and accents ignored); 0 when none does.
uint32_t LigneCoursTapee(std::string_view texte, int32_t numero, const TypeDomaineHebdomadaire& semaines);

// The course columns entered into the column definitions, and the course sort's keys given to the sort.
void InscrireCellulesCours();
