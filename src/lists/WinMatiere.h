#pragma once

// Operations on the subjects shown by the subject lists: their count, the extraction flag, the typed
// search of the list, and the deletion of the selected subjects after checking where they are used.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The index of the subject table that orders the extracted subjects first, then by sort key; row r of a
// subject list is position r of that index.
constexpr int32_t IndexMatieresExtraites = 7;
// The uses that decide a deletion: courses (0x10, 0x1000), student options (0x100), MEF (0x200), forecast
// services (0x8000) and forecast structures (0x20000).
constexpr uint32_t UtilisationsSuppressionMatiere = 0x29310;

uint32_t NombreMatieresExtraites();
// The subject at a row of the subject list (position of the extraction index); 0 when none.
uint32_t MatiereALaLigne(uint32_t ligne);
// The row of an extracted subject; 0 when it has none.
uint32_t LigneDeMatiere(uint32_t matiere);

// The subject columns, by their index in the subject column table.
namespace ColonneMatiere {
constexpr uint8_t Couleur = 1, Code = 2, Libelle = 3, Discipline = 4, EffectifParGroupe = 5, Famille = 6;
}

// One subject column: its stored name, titles, widths, declared width and whether it takes an entry, the
// hint key of the subject list, the text of the current subject's cell (none for the colour) and whether
// the current subject's value is still unset (where a continued entry stops; none: never).
struct TColonneMatiere : TColonneListe {
    const char* Conseil = nullptr;
    std::string (*Texte)() = nullptr;
    bool (*NonRenseignee)() = nullptr;
};

// The subject columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TColonneMatiere>& ColonnesMatieres();

// The row model of the subject lists: a cell answered by the subject's record number, every cursor of the
// subject table put back; an unknown column or subject has no text and is never unset.
class TModeleLignesMatieres : public TModeleColonnesGenre<TColonneMatiere, ColonnesMatieres> {
public:
    std::string Texte(uint32_t matiere, uint8_t colonne) const;
    bool NonRenseignee(uint32_t matiere, uint8_t colonne) const;
    // The subject's colour (the colour column's cell); 0 for an unknown subject.
    uint32_t Couleur(uint32_t matiere) const;
};
const TModeleLignesMatieres& ModeleLignesMatieres();

// The extraction of one subject is the subject table's (ExtraireMatiereCourante, FixerExtractionMatiere).
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireMatieres(uint8_t mode);

// The row to move to for a typed text, by the column the subject keys are made of; `premiereSelection` is
// the first selected row (0 none), the answer for the columns that cannot be typed; 0 when no subject is
// shown.
int32_t ChercherMatiereTapee(std::string_view texte, int32_t premiereSelection);

void SupprimerMatieresSelectionnees();

// ---- The current subject (the windows read it again by number after a dialog) ---------------------------

// The current subject, 0 without one.
uint32_t MatiereCourante();
// The subject made current; false, and none current, without such a subject (0 included).
bool RendreMatiereCourante(uint32_t matiere);
// The subject made current; false, the subject current before put back, without such a subject.
bool LocaliserMatiere(uint32_t matiere);
// The colour given to each subject of the list that can be read, the current subject kept.
void AppliquerCouleurAuxMatieres(const TListeCardinaux& matieres, uint32_t couleur);
// The first subject in record order made current; false without one.
bool RendrePremiereMatiereCourante();
// The next subject in the list's order (the extraction index) made current; false past the last.
bool RendreMatiereSuivanteCourante();
// The subject table's cursor kept while a list walks its rows, and given back.
void EmpilerPositionMatieres();
void DepilerPositionMatieres();

// What the subject operations reach of the subject list window.
struct CrochetsListeMatieres {
    // The subjects' current selection (selections by genre, subjects).
    std::function<void(TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/WinAffMatiere", "la liste des matières");
    // The current selection and the list's rows: emptied, then the subjects given selected again.
    std::function<void(const TListeCardinaux& matieres)> Reselectionner;
    VOK_PAR_INTERFACE(Reselectionner, "lists/ui/WinAffMatiere", "la liste des matières");
    // The name of a subject's sub-family in the family the current context shows.
    std::function<std::string(uint32_t matiere)> SousFamille;
    VOK_PAR_INTERFACE(SousFamille, "lists/ui/FicChoixFamille", "le choix des familles");
};
VOK_CROCHETS(CrochetsListeMatieres, Selection, Reselectionner, SousFamille);
CrochetsListeMatieres& CrochetsDeLaListeMatieres();

// The subject column table entered into the column definitions.
void InscrireWinMatiere();
