#pragma once

// The room list windows: the list of the displays (rooms and room groups, the rooms of a group indented
// under it when the expand button is down), the modal window of the extracted rooms, and the confirmation
// box of the room problems with its two boxes, one of which always stays ticked.

#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/PanneauCoursNonPlaces.h"

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TFormSalleExtraite;

// The base of the room lists over the one room content.
class TCustomFicheListeSalles : public TFicheListeGenre {
public:
    explicit TCustomFicheListeSalles(QWidget* parent = nullptr);

    // The rooms of the rows shown: what a resource is looked for in to be selected alone, and the columns
    // of the rooms' planning.
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
};

class TFicheListeSalles : public TCustomFicheListeSalles, public TFicheAvecCoursNonPlaces {
public:
    explicit TFicheListeSalles(QWidget* parent = nullptr);
    ~TFicheListeSalles() override;

    void Actualiser(bool etapePropre) override;
    void MettreAJourBoutonComposantes() override;
    virtual void SelectionChangee();
    virtual void BasculerDeploiement();

    // The expanded state of the unplaced-courses popup, kept from one window to the next.
    static bool& CoursNonPlacesDeploye();

    // Handlers reached by the tests.
    bool ListeSallesSurRequeteEdition() const;
    void ListeSallesSurSuppression(bool clavier, bool deposeeSurGrille);
    void ListeSallesSurTrierColonnes();
    void SButtonEditerColonnesSallesClick();

protected:
    void RemiseEnSelection(bool actualiser);
    void Disposer() override;
    void AvantRemplissageIntegration(uint16_t drapeaux) override;
    void ApresRemplissageIntegration(uint16_t drapeaux) override;
    void AvantReprise() override;
};

// The list of the extracted-rooms window: no creation row, no deletion, not editable.
class TListeSalleExtraite : public TFicheListeSalles {
public:
    explicit TListeSalleExtraite(TFormSalleExtraite* hote) : FHote(hote) {}
    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Vider() override;
    void SelectionChangee() override;
    void BasculerDeploiement() override;

private:
    TFormSalleExtraite* FHote;
};

class TFormSalleExtraite : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFormSalleExtraite();
    ~TFormSalleExtraite() override;

    TListeSalleExtraite* ListeExtraite() const { return FListe.get(); }
    TQxbsSkinButton* BtnEnleverSelec = nullptr;
    TQxbsSkinButton* BtnExtraireSelec = nullptr;
    TQxbsSkinButton* BtnToutExtraire = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    // The extraction of the button's mode (0 all, 1 the selection, 2 the selection removed), then the refresh.
    void ExtractionSalle(uint8_t mode);
    void Rafraichir();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    std::shared_ptr<TListeSalleExtraite> FListe;
    QWidget* FPanelListe = nullptr;
};

// The modal window of the extracted rooms; its modal result.
int32_t AfficherSallesExtraites();

// The two problems chosen (bit 0 capacity, bit 1 teacher count), kept between runs of the box.
uint8_t& OptionsProblemesSalles();
// Yes (6) at once without the show flag; otherwise the box's modal result.
int32_t ConfirmerProblemesSalles(const std::string& message, const std::string& capacite,
                                 const std::string& nombreProfs, bool afficher);

// The shell's members the room lists fill.
struct TFaitsMenusSalles {
    std::function<bool()>& SalleSelectionneeMultiple;
    std::function<bool()>& SalleSelectionneeDansGroupe;
    std::function<void()>& ModifierSiteSalles;
    std::function<void()>& LibererSalles;
};
// Enters the room list class, the room genre's hooks and the menu facts.
void InscrireListeSalles(const TFaitsMenusSalles& faits);

#include "controls/dialogs/QxMessagesNCheckBox.h"

// The box of the room problems: two boxes, the last ticked one cannot be unticked.
class TQxConfirmationPBSalle : public TQxConfirmationNCheckBox {
    Q_OBJECT

public:
    explicit TQxConfirmationPBSalle(TQxbsSkinData* skin);
    void SurCBCapaciteSalleClick();
    void SurCBNombreProfsClick();
};

// The box built with its two boxes ticked from the kept options.
std::unique_ptr<TQxConfirmationPBSalle> CreerConfirmationPBSalle(const std::string& message,
                                                                 const std::string& capacite,
                                                                 const std::string& nombreProfs);
