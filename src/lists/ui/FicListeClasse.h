#pragma once

// The class list of the displays: the extracted classes (and, with the expand button down, their parts
// under each) with their identity, constraint and statistics columns, edited in place, sorted, switched
// between statistics and characteristics columns, and, in the timetable displays, a foldable pane under
// the list with the unplaced courses or the students of the selected classes.

#include "lists/ui/WinAffClasse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinPageControlPopup;
class TQxbsSkinTabSheet;

class TFicheListeClasses : public TCustomFicheListeClasses, public TFicheAvecPanneauCoursEtEleves {
public:
    explicit TFicheListeClasses(QWidget* parent = nullptr);
    ~TFicheListeClasses() override;

    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void MettreAJourBoutonComposantes() override;

    // Handlers reached by the tests.
    bool ListeClassesSurRequeteSelection(int32_t ligne) const;
    bool ListeClassesSurRequeteCreation() const;
    bool ListeClassesSurRequeteModification(int32_t ligne) const;
    bool ListeClassesSurRequeteDeplacement(int32_t ligne);
    void ListeClassesSurDeplacement();
    void ListeClassesSurSelection();
    void ListeClassesSurSuppression(bool clavier, bool deposeeSurGrille);
    void ListeClassesSurTrierColonnes();
    void ListeClassesBoutonDeploiementClick();
    void ListeClassesBoutonStatClick();
    void ListeClassesMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y);
    void SButtonEditerColonnesClassesClick();
    void PanelFenetreClassesPreResize();
    void TransmettreSelectionClasses(bool actualiser);

protected:
    // The columns the list offers; the lists of other workgroups declare their own set.
    virtual void DeclarerColonnes();
    void Disposer() override;
    void AvantRemplissageIntegration(uint16_t drapeaux) override;
    void ApresRemplissageIntegration(uint16_t drapeaux) override;
    std::string TitreIntegration(uint16_t drapeaux) const override;

private:
    std::string FTitreDeploye;
    // The data row remembered when a drag starts (0 none).
    uint32_t FLigneDeplacee = 0;
};

// The statistics mode of the class lists switched: the column rules applied again, the current genre's
// list given its columns again, the displays refreshed.

// The shell's members of the menus' state that the class list answers.
struct TFaitsMenusClasses {
    // Some selected element of the genre is located as a row of that resource genre (2 class, 3 part for the
    // class genre; 1 group for the group genre).
    std::function<bool(uint8_t genre, uint8_t sorte)>& ElementSelectionneDeSorte;
    // Some selected row is a part, or a class with parts.
    std::function<bool()>& ClasseSelectionneeAvecParties;
    // The selected classes or groups cannot share one course: two of their parts are linked, or a component
    // of one selected group meets one of another (same class, a class and its part, linked parts).
    std::function<bool()>& RessourcesSelectionneesIncompatibles;
};
// Enters the list class, the class genre's answers to the menus' state, to the grids and to the unplaced
// courses.
void InscrireListeClasses(const TFaitsMenusClasses& menus);
