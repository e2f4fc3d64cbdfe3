#pragma once

// The display "SMS" of the letters workgroup: the SMS templates by kind of recipient on the left, with their
// filter, creation row, renaming, deletion and default mark; on the right the current template's text, its
// character counter and the buttons that insert the recipient's name.

#include "controls/FormAffichageVOK.h"
#include "publication/WinAffSMSType.h"

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPlainTextEdit;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TRubriquesCourrierVOK;
class TVokStringList;

class TFicheAffSMSType : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffSMSType(QWidget* parent = nullptr);
    ~TFicheAffSMSType() override;

    TQxSkinPanel* PanelSMSType = nullptr;
    TQxSkinPanel* PanelListeSMS = nullptr;
    TQxSkinPanelTitre* PanelTitreListeSMS = nullptr;
    TQxbsSkinComboBox* CBExtraction = nullptr;
    TQxSkinListe* ListeSMSType = nullptr;
    TQxSkinPanel* PanelEditionSMS = nullptr;
    QLabel* LabelMessage = nullptr;
    TQxSkinPanel* PanelSurSelection = nullptr;
    TQxSkinPanelTitre* PanelTitreEditionSMS = nullptr;
    QLabel* PanelInfosSMS = nullptr;
    TQxSkinPanel* PanelBalises = nullptr;
    TQxbsSkinButton* BtnAjoutNom1 = nullptr;
    TQxbsSkinButton* BtnAjoutNom2 = nullptr;
    QPlainTextEdit* MemoTexte = nullptr;

    TTableAffSMSType& Modeles() { return FModeles; }

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Actualiser(int32_t argument) override;

    void CBExtractionChange();
    void ListeSMSTypeSurSelection();
    void ListeSMSTypeSurSuppression();
    void MemoTexteChange();
    // The editor's text stored in the current template (cut to 160).
    void MemoTexteExit();
    // The name tag of the button's kind at the caret.
    void BtnAjoutNomClick(TQxbsSkinButton* bouton);
    // The label typed on a row (the creation row creates); true when taken.
    bool ValiderLibelle(int32_t ligne, const std::string& texte);
    // The default column's double click on a data row.
    void ChoisirDefaut(int32_t ligne);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void PreparerListe();
    void Rafraichir(bool remplir);
    void LireModeleCourant();
    void MettreAJourEdition();
    void Disposer();
    uint32_t ModeleDeLigne(int32_t ligne) const;
    void SaisirLibelle(TVokStringList* liste, int32_t colonne, int32_t ligne);

    TTableAffSMSType FModeles;
    std::array<std::unique_ptr<TRubriquesCourrierVOK>, 3> FRubriques;
    bool FMiseAJour = false;
};

void InscrireFicheAffSMSType();
