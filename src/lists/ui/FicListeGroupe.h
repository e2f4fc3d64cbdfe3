#pragma once

// The group list of the displays: the groups, with their components (classes, then parts) under each when
// the expand button is down, and, in the timetable displays, a foldable pane under the list with the
// unplaced courses or the students of the selected groups.

#include "lists/ui/FicheListeGenre.h"

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinPageControlPopup;
class TQxbsSkinTabSheet;

// The base of the group lists over the one group content; the GEP exchange's group list derives from it.
class TCustomFicheListeGroupes : public TFicheListeGenre {
public:
    explicit TCustomFicheListeGroupes(QWidget* parent = nullptr);

    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;

protected:
    // The list's row access over the shared group rows, the groups' and the rows' cursors kept around a walk
    // and given back, and the typed search.
    void BrancherListeGroupes();
};

class TFicheListeGroupes : public TCustomFicheListeGroupes, public TFicheAvecPanneauCoursEtEleves {
public:
    explicit TFicheListeGroupes(QWidget* parent = nullptr);
    ~TFicheListeGroupes() override;

    void Actualiser(bool etapePropre) override;
    void MettreAJourBoutonComposantes() override;

    // Handlers reached by the tests.
    bool ListeGroupesSurRequeteSelection(int32_t ligne) const;
    bool ListeGroupesSurRequeteCreation() const;
    bool ListeGroupesSurRequeteModification(int32_t ligne) const;
    void ListeGroupesSurSelection();
    void ListeGroupesSurSuppression(bool clavier, bool deposeeSurGrille);
    void ListeGroupesSurTrierColonnes();
    void ListeGroupesBoutonDeploiementClick();
    void SButtonEditerColonnesGroupesClick();
    void PanelFenetreGroupesPreResize();
    void SelectionGroupesChangee(bool actualiser);

    // The students tab can be shown: the timetable grid or the class absence grid, with student management.
    static bool ElevesAffichables();
    // The unfolded flags of the two tabs, kept while the program runs.
    static bool& OngletElevesDeploye();
    static bool& OngletCoursNonPlacesDeploye();

protected:
    void PreparerColonnes() override;
    void Disposer() override;
    void AvantRemplissageIntegration(uint16_t drapeaux) override;
    void ApresRemplissageIntegration(uint16_t drapeaux) override;
    std::string TitreIntegration(uint16_t drapeaux) const override;

    std::string FTitreDeploye, FTitreLongDeploye;
    uint16_t FDrapeaux = 0;
};

// The shell's members the group list fills.
struct TFaitsMenusGroupes {
    std::function<void()>& SupprimerNomGroupe;
    std::function<void(uint8_t genre)>& SupprimerSelection;
};
// Enters the group list class, the group genre's hooks and the Edit menu's group commands.
void InscrireListeGroupes(const TFaitsMenusGroupes& faits);
