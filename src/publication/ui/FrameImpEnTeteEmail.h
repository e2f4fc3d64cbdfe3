#pragma once

// The e-mail frame of the print windows: the subject and body of the mail for each recipient kind, the name
// tags that make sense for that kind, and the formats the pictures are sent in.

#include "controls/skin/QxSkinFrame.h"

#include <array>
#include <cstdint>

class QLabel;
class TOptionsEmail;
class TProprietes;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinMemo;
class TQxSkinPopupMenu;
class TQxSkinPanel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxbsSkinScrollBar;

class TFrameImpEnTeteEmail : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameImpEnTeteEmail(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TFrameImpEnTeteEmail() override;

    TQxSkinGroupBox* GBEnteteEmail = nullptr;
    TQxSkinPanel *PanelDestinataires = nullptr, *PanelObjet = nullptr, *PanelContenu = nullptr;
    QLabel *LabelChoixDestinataire = nullptr, *LabelEMailObjet = nullptr, *LabelEMailContenu = nullptr;
    TQxbsSkinComboBox* ComboBoxDestinataire = nullptr;
    TQxbsSkinButton* ButtonInserer = nullptr;
    TQxbsSkinEdit* MemoEMailObjet = nullptr;
    TQxSkinMemo* MemoEMailContenu = nullptr;
    TQxbsSkinScrollBar* ScrollBarEMailContenu = nullptr;
    TQxSkinGroupBox* GroupBoxMessagerie = nullptr;
    TQxSkinCheckBox *CheckBoxReduireImage = nullptr, *CBVersionImp = nullptr, *CBImageEmail = nullptr;
    TQxSkinPopupMenu* PopUpInserer = nullptr;

    // The entry of the recipient combo shown (stored under "FrameEnTeteEmail.Onglet").
    int32_t OngletCourant = 0;
    // Per recipient kind (0 students … 3 others), the tags offered: bit i is tag kind i of TBaliseImp.
    std::array<uint8_t, 4> BalisesAutorisees{};

    void ChargerOptions(const TProprietes& proprietes);
    void EnregistrerOptions(TProprietes& proprietes) const;
    // Before Initialiser.
    void FixerBalisesAutorisees(uint8_t genre, uint8_t balises);
    // The captions of the picture boxes, which the print window words for what it prints.
    void FixerLibellesImage(const QString& ajuster, const QString& image);

    using TQxSkinFrame::Initialiser;
    // Binds the frame to the options (not owned) and shows them.
    void Initialiser(TOptionsEmail& options);
    TOptionsEmail* Options() const { return FOptions; }
    uint8_t GenreDestinataireCourant() const;
    void AfficherTextes();
    // The tag's text in place of the selection of the focused text; nothing when neither has the focus.
    void InsererBalise(uint8_t sorte);
    // One tag: inserted; several: the menu of the tags under the button.
    void ButtonInsererClick();

protected:
    void ConstruireControles() override;
    void resizeEvent(QResizeEvent* e) override;
    // A press on the insert button: the text that had the focus is the one the tag goes into.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Disposer();
    void ObjetChange();
    void ContenuChange();
    void FormatClick(TQxSkinCheckBox* boite);

    TOptionsEmail* FOptions = nullptr;
    // Set while the frame fills its own controls: their handlers then store nothing.
    bool FRemplissage = false;
    // The text focused when the insert button was pressed (the skinned button takes the focus on a click).
    QWidget* FCibleInsertion = nullptr;
};
