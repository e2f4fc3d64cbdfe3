#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "settings/ParametresLogo.h"

#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class TQxSkinCheckBox;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinScrollBar;

// The page of the heading of printed documents: the logo with its size, five lines of text with their fonts,
// sizes and styles, right of the logo or under it, and a preview. Every change is stored at once in the
// current base's settings.

// Above this size the picture's stream is taken only when the user says so.
constexpr size_t TailleLogoSansQuestion = 1000000;

class TFrameEtablissementLogo : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameEtablissementLogo(QWidget* owner = nullptr);

    TQxSkinCheckBox* AffLogoType = nullptr;
    TQxSkinCheckBox* Proportion = nullptr;
    TQxSkinCheckBox* AffTexte = nullptr;
    TQxSkinCheckBox* CBAffichageCadre = nullptr;
    TQxSkinRadioButton* AffichageTexteDroite = nullptr;
    TQxSkinRadioButton* AffichageTexteDessous = nullptr;
    std::array<QLineEdit*, 5> Lignes{};
    std::array<TQxbsSkinComboBox*, 5> Tailles{};
    std::array<TQxbsSkinComboBox*, 5> Styles{};
    TQxbsSkinComboBox* Police1 = nullptr;
    TQxbsSkinComboBox* Police2 = nullptr;
    // Font3 to Font5: the name of Police2 beside lines 3 to 5.
    std::array<QLabel*, 3> Fonts{};
    TQxbsSkinScrollBar* ScrollW = nullptr;
    TQxbsSkinScrollBar* ScrollH = nullptr;
    TQxbsSkinButton* Fer_Gauche = nullptr;
    TQxbsSkinButton* Fer_Centrer = nullptr;
    TQxbsSkinButton* Fer_Droit = nullptr;
    TQxbsSkinButton* ButtonModifier = nullptr;
    TQxbsSkinButton* ButtonSupprimer = nullptr;
    // The red-bordered shape (256 x 88) around the preview, and the preview itself (252 x 84).
    QWidget* Cadre = nullptr;
    QWidget* CadreCanvas = nullptr;
    // The picture shown: the logo, or the built-in one.
    QImage Image1;
    // The picture's width over its height, and the other way round.
    double R = 1, S = 1;

    // Every control from the settings, nothing stored meanwhile.
    void Remplir();
    // Every control copied into the settings, then the preview drawn again.
    void AffichageTexte();
    // The settings as the page's controls show them.
    TParametresLogo ParametresAffiches() const;
    // The bounds of the size bars for the picture shown; with `hauteurAuMaximum` the height bar goes to its
    // maximum first. False, nothing changed, for a picture without width or height.
    bool DeterminerLesMaximas(bool hauteurAuMaximum = false);
    void ScrollWChange();
    void ScrollHChange();
    void Fer_GaucheClick();
    void Fer_CentrerClick();
    void Fer_DroitClick();
    // The file chooser, then the picture taken.
    void ButtonModifierClick();
    void ButtonSupprimerClick();
    // A bitmap stream and its picture taken as the logo; above 1,000,000 bytes only when the user agrees.
    // False, nothing changed, when declined or when the picture has no width or height.
    bool PrendreLogo(std::vector<uint8_t> flux, const QImage& image);

private:
    void FormCreate();
    void FixerAlignement(uint8_t alignement);
    void AfficherAlignement(uint8_t alignement);
    void ChoisirPolice(TQxbsSkinComboBox* combo, const std::string& nom, bool aucune);

    bool FRemplissage = false;
    // What the page showed when filled or after the user's last change.
    TParametresLogo FAffiches;
    bool FRetaillage = false;
};

// The page's class enters the parameters window's factory.
void InscrirePageEnteteEtablissement();
