#pragma once

// The display "LET" of the letters workgroup: the school's letter templates by kind of recipient, created,
// renamed, duplicated, deleted, made default and recovered on the left; the selected template's letter edited
// in the rich-text frame on the right, saved whenever another template is chosen or the display is left.

#include "controls/lists/FormAffichageVOK.h"
#include "controls/skin/QxSkinFrame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class TFrameRichTextLettre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxFlatBoutonImage;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxSkinRadioButton;
class QComboBox;

// A row of the list: a kind's title row or a template.
struct TLigneLettreType {
    uint32_t Numero = 0; // the template's record; 0 on a title row
    uint32_t Position = 0; // in the LettreType order by kind, category, label, not modifiable first
    uint8_t Genre = 0;
    uint8_t Categorie = 0;
    bool Defaut = false;
    bool Titre = false;
};

// The kinds and categories a new template may take, in the order they are offered.
const std::vector<std::pair<uint8_t, std::vector<uint8_t>>>& CategoriesDeNouvelleLettreType();

// Whether templates that are not modifiable open for editing (the Options menu's maintenance switch).
bool& LettresTypesParDefautModifiables();

// The address format of the letters: the country that addresses leave out.
class TFrameParametrageLettreType : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameParametrageLettreType(QWidget* owner = nullptr);

    TQxSkinGroupBox* QxSkinGroupBox = nullptr;
    QLabel* LabelText = nullptr;
    TQxSkinRadioButton* BRPreciserPaysSiDiferent = nullptr;
    TQxSkinRadioButton* RBTjrsPreciserPays = nullptr;
    QComboBox* ComboBoxPays = nullptr;
    // Told whether the dialog's OK may be pressed.
    std::function<void(bool)> SurValidite;

    void ChargerPays(const std::string& pays);
    std::string LirePays() const;
};

class TFicheLettreType : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheLettreType(QWidget* parent = nullptr);
    ~TFicheLettreType() override;

    TQxSkinPanel* PanelLettreType = nullptr;
    TQxSkinPanel* PanelListeLettreType = nullptr;
    TQxSkinPanelTitre* PanelTitreListe = nullptr;
    TQxbsSkinComboBox* CBLettreType = nullptr;
    TQxSkinListe* ListeLettresType = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* BtnRecuperer = nullptr;
    TQxbsSkinButton* BtnDupliquer = nullptr;
    TQxSkinPanel* PanelSeparation = nullptr;
    TQxSkinPanelTitre* PanelTitreLettreType = nullptr;
    TQxFlatBoutonImage* BtnPleinEcran = nullptr;
    TQxSkinPanel* PanelFondModele = nullptr;
    TQxSkinPanel* PanelModele = nullptr;
    TQxSkinPanel* PanelFichierAbsent = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label3bis = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    TQxbsSkinButton* BoutonReattribuerLettre = nullptr;
    TFrameRichTextLettre* Frame = nullptr;

    // The kind and category of a new template, asked of the user; none when he cancels.
    std::function<std::optional<std::pair<uint8_t, uint8_t>>()> ChoisirGenreEtCategorie;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    uint32_t LettreTypeAffichee() const { return FAffichee; }
    bool LettreTypeChargee() const { return FChargee; }
    bool PleinEcran() const { return FPleinEcran; }
    const std::vector<TLigneLettreType>& Lignes() const { return FLignes; }
    // The list's row (from 1 under the fixed rows) of a template; 0 when it is not shown.
    uint32_t PositionDe(uint32_t numero) const;
    // The template's row selected, as the user's click does.
    bool Selectionner(uint32_t numero);

    void CBLettreTypeChange();
    void ListeLettresTypeSurSelection();
    // A new template of that label, kind and category, its letter written and opened; false when refused.
    bool CreerModele(std::string libelle, uint8_t genre, uint8_t categorie);
    // The shown template renamed; false when refused (the old label kept).
    bool Renommer(std::string libelle);
    // The default cell of a row clicked.
    void ChoisirDefaut(uint32_t numero);
    void BtnDupliquerClick();
    void BtnRecupererClick();
    // The files chosen taken into the letters folder and their templates; how many were.
    int32_t Recuperer(const std::vector<std::string>& chemins);
    void BtnSupprimerClick();
    void BoutonReattribuerLettreClick();
    void BtnPleinEcranClick();
    void PanelTitreLettreTypeConfigurationClick();
    // The default templates whose files are missing written again; every template's file checked again.
    void CreerLettresTypesManquantes();
    // The letter's changes saved into its file; false, with the user told, when the file cannot be written.
    bool EnregistrerLettre();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void PreparerListe();
    void Remplir();
    void Synchroniser();
    void Ouvrir();
    void Fermer(bool enregistrer);
    void MontrerFichierAbsent();
    void Disposer();
    // A new letter of the template's kind, category and label in the editor, saved under a free name.
    bool EcrireNouvelleLettre(uint8_t genre, uint8_t categorie, const std::string& libelle, double date,
                              bool modifiable, std::string& nom);
    uint32_t NumeroDeLigne(int32_t ligne) const;
    void SaisirLibelle(int32_t colonne, int32_t ligne);

    std::vector<TLigneLettreType> FLignes;
    uint32_t FAffichee = 0;
    bool FChargee = false;
    std::string FNomFichier;
    bool FPleinEcran = false;
    bool FMiseAJour = false;
};

// The hooks of the Options menu: the missing default templates written again by the display, and the
// maintenance switch.
void InscrireFicheLettreType(std::function<void()>& creerLettresTypesManquantes,
                             std::function<void(bool modifiables)>& fixerLettresTypesModifiables);
