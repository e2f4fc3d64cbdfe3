#pragma once

// The base of the teacher list windows: its rows are those of the shown teacher content
// (lists/WinAffProfesseur), read by position while painting; the cell, title and hint routines that the
// concrete windows give their columns.

#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/VokStringList.h"
#include "lists/ColonnesListe.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQxSkinListe;

// The teachers' kind as the list windows see it: the shown teacher content, sorted by the teacher sort
// column, the name when the stored one is not shown.
const TGenreFicheListe& GenreFicheProfesseurs();

class TCustomFicheListeProfesseurs : public TFicheListeGenre {
public:
    explicit TCustomFicheListeProfesseurs(QWidget* parent = nullptr);
    ~TCustomFicheListeProfesseurs() override;

    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    // Only while the teachers are the current kind and their rows exist: the caller's counts are kept otherwise.
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;

protected:
    // The list's row access, saved and restored records, typed search and hints, over the teacher content.
    void BrancherListeProfesseurs();
    // The title at the top, the list's panel under it.
    void DisposerPanneaux();
};

// The cell routine of a teacher column (its index in the teacher column table): the row's teacher made
// current, then the column's drawing.
TRoutineDessinColonne RoutineCelluleProfesseur(uint8_t colonne);
// The creation row's drawing of a column: the surname waiting for its first name; none for the others.
TRoutineDessinColonne RoutineCreationProfesseur(uint8_t colonne);
// The title routine of the teacher columns; with `ajout`, the council column shows "+AjoutItem" and no
// session code.
TRoutineDessinColonne RoutineTitreProfesseurs(bool ajout = false);

// What a teacher window declares for one column; a window may change it before it is added.
struct TDeclarationColonneProfesseur {
    TRoutineDessinColonne Titre;
    TRoutineDessinColonne Cellule;
    TRoutineSaisieColonne Saisie;
    std::string Conseil;
};
using TAjustementColonneProfesseur =
    std::function<void(uint8_t indice, const TVueColonne& vue, TDeclarationColonneProfesseur& declaration)>;
// Declares on the list, in the order of the teacher column table, every column the window's view names
// (VueProfesseurs): a drawn one with the teacher title, cell, hint and entry, a substitute with the title
// only and a blank hint.
void DeclarerColonnesProfesseurs(TQxSkinListe& liste, size_t vue, const TAjustementColonneProfesseur& ajuster = {});
// The full text of the cell under a display column and a data row; empty for a column of another list.
std::string HintListeProfesseurs(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne);

// The edit routine of a teacher column: in the cell for the text columns, a choice window for the choice
// columns; nothing for the others. A text entry in the creation row creates the teacher.
TRoutineSaisieColonne RoutineSaisieProfesseur(uint8_t colonne);
// The continue-editing rule of the teacher lists: the next row whose cell is empty in that column.
void ContinuerEditionProfesseurs(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                 TListCoord& suivant);
// The choices of the choice columns for the current teacher; true when one was made.
bool ChoisirCiviliteProfesseur();
bool ChoisirDisciplineProfesseur();
bool ChoisirStatutProfesseur();
bool ChoisirHSMaxProfesseur();
// A choice among the records of a reference table (the teachers' and the guardians' choice columns), their labels
// in the selection chooser with the current one pre-selected: true with the record chosen.
bool ChoisirEntreeDeReference(const char* titre, const char* annuler, const std::vector<uint32_t>& numeros,
                              std::string (*libelle)(uint32_t), uint32_t courant, uint32_t& choisi);
// The maximum overtime of the choice's row r (1 to 21): (r - 1) half-hours, in days.
double DureeHSMaxDeLigne(int32_t ligne);

// The commands on the selected teachers; each asks its confirmation when two or more are selected.
void AffecterCiviliteProfesseurs();
void AffecterDisciplineProfesseurs();
void ModifierStatutProfesseurs();
void AffecterHSMaxProfesseurs();
void ModifierMatierePrefProfesseurs();
// The selected teachers (or subjects) deleted after their checks.
void SupprimerSelectionProfesseurs();

// What the drawing reaches of later windows.
struct CrochetsDessinProfesseurs {
    // The name of the council session chosen for the display; empty when none.
    std::function<std::string()> NomSessionConseils;
};
VOK_CROCHETS(CrochetsDessinProfesseurs, NomSessionConseils);
CrochetsDessinProfesseurs& CrochetsDuDessinProfesseurs();

// Fills the content's selection hook, the print content of teachers and the re-sorts of the family menus,
// which the shell hands over.
struct TEditionProfesseursShell {
    std::function<void()>& AffecterCivilite;
    std::function<void(uint8_t genre)>& AffecterDiscipline;
    std::function<void()>& ModifierStatut;
    std::function<void(uint8_t genre)>& AffecterHSMax;
    std::function<void()>& ModifierMatierePref;
    std::function<void(uint8_t genre)>& SupprimerSelection;
};
void InscrireWinAffProfesseurInterface(std::function<void(uint8_t genre)>& trierSurFamille,
                                       std::function<void()>& trierProfesseursSurPeriode,
                                       std::function<int32_t(uint8_t genre)>& cleTri,
                                       std::function<void(uint8_t genre)>& trier, const TEditionProfesseursShell& edition);
