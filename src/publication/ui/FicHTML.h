#pragma once

// "Supervision des pages Web": per category of the site, every timetable published, those that no longer match
// the base in red; republishing the selection or every modified one, deleting the selection (the navigation
// pages written again even when the user stops), viewing the category's pages in the system's browser.

#include "controls/forms/QxFormArrondie.h"
#include "publication/InventaireHTML.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinPageControl;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

// The filter of the list: the modified timetables, those up to date, or both (up to date first).
namespace FiltreSupervisionHTML {
constexpr uint8_t Modifies = 0, AJour = 1, Tous = 2;
}

class TFicheHTML : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheHTML(QWidget* owner = nullptr);
    ~TFicheHTML() override;

    // By category: the summary's label and count of modified timetables.
    std::array<QLabel*, 5> LabelsCategorie{};
    std::array<QLabel*, 5> LabelsNombre{};
    TQxbsSkinButton* BtnMajTousLesVoks = nullptr;
    TQxbsSkinPageControl* PageControl = nullptr;
    TQxSkinPanel* PanelRessource = nullptr;
    TQxSkinPanelTitre* TitreListeEmplois = nullptr;
    TQxSkinCheckBox* CheckBoxQueModifies = nullptr;
    TQxSkinCheckBox* CheckBoxQueAJour = nullptr;
    TQxSkinListe* ListeEmplois = nullptr;
    TQxbsSkinButton* BtnSupprimerSelection = nullptr;
    TQxbsSkinButton* BtnGenererSelection = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* BtnVisualiser = nullptr;
    TQxbsSkinButton* BtnRepertoire = nullptr;

    // The tab of a category made current.
    void ChoisirCategorie(uint8_t categorie);
    uint8_t Categorie() const { return FCategorie; }
    uint8_t Filtre() const { return FFiltre; }
    // The timetables the list shows, in its order.
    const std::vector<TFichierPublie>& Lignes() const { return FLignes; }
    uint32_t NombreModifies(uint8_t categorie) const { return FModifies[categorie]; }
    uint32_t NombreTotal(uint8_t categorie) const { return FTotaux[categorie]; }

    // Every category inventoried and counted again, the current one shown again.
    void Actualiser();
    void PageControlChange();
    void CheckBoxClick(TQxSkinCheckBox* boite);
    void ListeSurSelection();
    void BtnSupprimerSelectionClick();
    void BtnGenererSelectionClick();
    void BtnMajTousLesVoksClick();
    void BtnVisualiserClick();
    void BtnRepertoireClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PreparerColonnes();
    void Compter(uint8_t categorie);
    void InventorierTout();
    void RafraichirCategorie();
    void Trier();
    std::vector<const TFichierPublie*> Selectionnees() const;
    void Republier(const std::vector<TFichierARegenerer>& liste);
    void DessinerCellule(int32_t colonne, TVokStringList* liste, int32_t ligne, QRect& rect);

    uint8_t FCategorie = 0;
    uint8_t FFiltre = FiltreSupervisionHTML::Tous;
    std::array<uint32_t, 5> FModifies{}, FTotaux{};
    std::vector<TFichierPublie> FLignes;
    uint32_t FPeriodeAnnee = 0;
    bool FMontree = false;
};

// The dialog shown modally on the category of the main window's current display.
void GererPagesHTML();
// Fills the main menu's HTML folder and pages commands and the supervision shown after a publication.
void InscrireFicHTML(std::function<bool()>& repertoirePret, std::function<void()>& gererPages);
