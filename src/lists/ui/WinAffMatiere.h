#pragma once

// The base of the subject list windows: its rows are the extracted subjects read straight from the subject
// table (row r is position r of its extraction index); the cells, titles and entries of the subject columns,
// the creation of subjects in the creation row, and the commands and chooser on subjects.

#include "lists/WinMatiere.h"
#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/VokStringList.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The subjects' kind as the list windows see it: the rows of the extraction index, sorted by the subject
// sort column, the label when the stored one is not shown.
const TGenreFicheListe& GenreFicheMatieres();

class TCustomFicheListeMatieres : public TFicheListeGenre {
public:
    explicit TCustomFicheListeMatieres(QWidget* parent = nullptr) : TFicheListeGenre(GenreFicheMatieres(), parent) {}

    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
};

// The pending subject of the creation row: its code and label until it is created.
struct TMatiereEnAttente {
    std::string Code;
    std::string Libelle;
    bool EnCours = false;
};
TMatiereEnAttente& MatiereEnAttente();

TRoutineDessinColonne RoutineCelluleMatiere(uint8_t colonne);
TRoutineDessinColonne RoutineCreationMatiere(uint8_t colonne);
// The title cells of the subject columns.
TRoutineDessinColonne RoutineTitreMatieres();
TRoutineSaisieColonne RoutineSaisieMatiere(uint8_t colonne);

// The label or code typed for a subject: in the creation row the pending subject is created (its code the
// label's first six letters in upper case when none was typed), extracted and shown; elsewhere the
// subject changes. False with the message "WinAffMatiereNomDejaDansListe" when refused.
bool ValiderLibelleMatiere(bool creation, const std::string& texte);
bool ValiderCodeMatiere(bool creation, const std::string& texte);
// The colour chosen for the current subject: continue when it had the default grey.
bool CouleurMatiereChoisie(uint32_t couleur, bool& continuer);

// After a change of the current subject: the course list's subject sorts asked, the subject's own row
// selected, the subject list sorted again.
void MontrerMatiereCourante();
// Every shown subject selected, in the subject list and in the subjects' selection.
void SelectionnerToutesMatieres();
// The colour command on the selected subjects.
void ModifierCouleurMatieres();

// The chooser of subjects; 1 validated (the table then holds the subjects chosen, each with its option
// kind), 2 when there is no table, else the selection window's own result.
struct TMatiereChoisie {
    uint32_t Matiere = 0;
    uint32_t Option = 0;
};
int32_t ChoisirMatieres(std::vector<TMatiereChoisie>* choisies, bool multiSelection, uint32_t option,
                        const QRect& rectangle);

// What the subject list reaches of later windows.
struct CrochetsListeMatieresUI {
    // The dialog of the base's default head counts (pupils per structure): true when one changed.
    std::function<bool()> SaisirElevesParStructure;
};
VOK_CROCHETS(CrochetsListeMatieresUI, SaisirElevesParStructure);
CrochetsListeMatieresUI& CrochetsDeLaListeMatieresUI();

// Fills the subject hooks of the core and of the shell's Edit menu.
void InscrireWinAffMatiere(std::function<void(uint8_t genre)>& toutSelectionner,
                           std::function<void()>& modifierCouleurMatieres);
