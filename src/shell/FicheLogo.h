#pragma once

#include "framework/services/QxConstantes.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;
class TQxbsSkinData;
class TQxFlatBoutonImage;
class TQxSkinPanelArrondi;

// The welcome screen shown while no base is open: the product picture, the signature and the buttons of
// the usual first steps. The form itself never shows: its rounded panel goes into the main window's
// client area, which it fills. Each button hands its menu command to the main menu form, which runs it
// at its next idle pass.
class TFicheLogo : public QWidget {
    Q_OBJECT

public:
    // FormCreate: `principale` is the main window (none in a test of the form alone).
    explicit TFicheLogo(QWidget* principale);
    // FormDestroy: the panel comes back to the form before both go.
    ~TFicheLogo() override;

    TQxSkinPanelArrondi* PanelLogo = nullptr;
    QLabel* Logo = nullptr;
    QLabel* ImageIndex = nullptr;
    TQxFlatBoutonImage* ButtonOuvrir = nullptr;
    TQxFlatBoutonImage* ButtonSTSWEB = nullptr;
    TQxFlatBoutonImage* BtnPrevisionGEPAvecPrev = nullptr;
    TQxFlatBoutonImage* ButtonCreerAvecPrev = nullptr;

    // Shows and places the buttons and the signature (only while the main window shows).
    void DisposerBoutons();
    // Fits the product picture to the panel.
    void PanelLogoResize();
    // The form's own skin (the welcome colours), null without skin file.
    TQxbsSkinData* SkinData() const { return FSkin.get(); }

    // The buttons' left edge, their top in the design and the signature's margin.
    static constexpr int MargeBoutons = 20;
    static constexpr int HautBoutons = 24;
    static constexpr int MargeSignature = 20;
    // The pictogram at the left of each button's picture; the caption is written after it.
    static constexpr int LargeurPictogramme = 52;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void BoutonClick(const char* commande);

    std::unique_ptr<TQxbsSkinData> FSkin;
    QPointer<QWidget> FPrincipale;
    QPointer<QWidget> FZone;
    QImage FImageLogo;
};

// The light-blue colours of the welcome screen.
const TJeuxCouleurs& JeuCouleursAccueil();

// The main window's handling of the welcome screen held by the main menu form: made again (taken back
// from the forms awaiting release first), hidden, handed to the release at the next idle pass.
void RecreerFicheLogo();
void CacherFicheLogo();
// Shows it again (after an opening that failed), made first when there is none.
void AfficherFicheLogo();
void EnregistrerFicheLogo();

// Fills the main menu form's hook that makes the welcome screen.
void InscrireFicheLogo();
