#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/base/QxSkinnable.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QMouseEvent;
class TQxFlatBoutonImage;

// The title banner: a coloured strip whose title wraps and sizes its height, with an optional 18 × 18
// picture at the left and, at the right, optional image buttons (close, configuration, help, the toggle
// between the selection's courses and all courses) and named buttons added by the owner.

enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

// Sender, old height, new height.
using TChangementHauteurTitreEvent = std::function<void(QObject* sender, int32_t ancienne, int32_t nouvelle)>;

class TQxCustomPanelTitre : public TQxCustomPanelArrondi, public IBandeauTitre, public IActivation {
    Q_OBJECT

public:
    explicit TQxCustomPanelTitre(QWidget* parent = nullptr);
    ~TQxCustomPanelTitre() override;

    QString Caption() const override;
    void SetCaption(const QString& texte) override;
    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& image) override;
    TColor ImageTransparentColor() const { return FImageTransparentColor; }
    void SetImageTransparentColor(TColor couleur);
    bool BoutonFermer() const { return FBoutonFermer != nullptr; }
    void SetBoutonFermer(bool avec);
    bool BoutonAide() const { return FBoutonAide != nullptr; }
    void SetBoutonAide(bool avec);
    bool BoutonConfiguration() const { return FBoutonConfiguration != nullptr; }
    void SetBoutonConfiguration(bool avec);
    bool BoutonConfigurationEnabled() const;
    void SetBoutonConfigurationEnabled(bool actif);
    bool BasculeCours() const { return FBasculeCours; }
    void SetBasculeCours(bool bascule);
    bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
    void SetAfficherCoursSelection(bool selection);
    const std::string& IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(const std::string& id) { FIdentifiantAide = id; }
    bool VertAutoSize() const { return FVertAutoSize; }
    void SetVertAutoSize(bool autoSize);
    // The title's alignment (centre without a label).
    TAlignment Alignment() const;
    void SetAlignment(TAlignment alignement);
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment alignement);
    // The colour of the title.
    TColor CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(TColor couleur);

    TNotifyEventQt OnFermerClick;
    TNotifyEventQt OnConfigurationClick;
    TNotifyEventQt OnAideClick;
    TNotifyEventQt OnBasculeCoursClick;
    TNotifyEventQt OnClick;
    std::function<void(QMouseEvent* e)> OnMouseDown;
    TChangementHauteurTitreEvent SurHauteurChange;

    // A named button at `index` (appended when negative or beyond the count); the owner gives its picture,
    // click and hint. Names are compared whatever the case.
    TQxFlatBoutonImage* AjouterBouton(int32_t index, const QString& nom);
    void SupprimerBouton(const QString& nom);
    TQxFlatBoutonImage* BoutonParNom(const QString& nom) const;
    int32_t NombreBoutons() const { return static_cast<int32_t>(FBoutons.size()); }
    TQxFlatBoutonImage* Bouton(int32_t index) const { return FBoutons[static_cast<size_t>(index)].second; }
    // The fixed buttons, null when absent; the course buttons: the "selection" one, then the "all" one.
    TQxFlatBoutonImage* BoutonFermerControle() const { return FBoutonFermer; }
    TQxFlatBoutonImage* BoutonAideControle() const { return FBoutonAide; }
    TQxFlatBoutonImage* BoutonConfigurationControle() const { return FBoutonConfiguration; }
    TQxFlatBoutonImage* BoutonCoursSelection() const { return FBoutonSelection; }
    TQxFlatBoutonImage* BoutonCoursTous() const { return FBoutonTous; }
    QLabel* Libelle() const { return FLibelle; }
    // The picture shown, null without one.
    QWidget* ImageAffichee() const { return FImageAffichee; }

    // The width of the title in its font, plus the label's left, plus 4.
    int32_t LargeurTitre() const;
    // The enabled, visible child at a point: a button, the label or the picture; null on the background.
    QWidget* ControleA(QPoint point) const;
    // Makes the control at the point the hovered one, telling the previous one it is left and the new one it
    // is entered; true when the hovered control changed.
    bool SuivreSouris(QPoint point);
    QWidget* ControleSurvole() const { return FSurvole; }
    void FixerConseilBascule(const QString& texte);
    void FixerConseilConfiguration(const QString& texte);
    const std::function<void(QWidget*)>& LireGestionnaireActivation() const;
    void FixerGestionnaireActivation(std::function<void(QWidget*)> gestionnaire);

    void Disposer();

    // The form's view of its banner.
    QWidget* Controle() override { return this; }
    bool BoutonVisible(TBoutonTitre bouton) const override;
    void AfficherBouton(TBoutonTitre bouton, bool visible) override;
    void SetClicBouton(TBoutonTitre bouton, std::function<void()> clic) override;
    void AjouterBoutonNomme(int32_t index, const QString& nom) override { AjouterBouton(index, nom); }
    void SupprimerBoutonNomme(const QString& nom) override { SupprimerBouton(nom); }
    void SetSurHauteurChange(std::function<void(int32_t, int32_t)> e) override;
    QWidget* ControleAuPoint(QPoint point) const override;
    void Peindre() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TQxFlatBoutonImage* CreerBouton(const char* image);
    void ReconstruireImage();
    void BoutonAideClick();
    void BoutonCoursClick();
    void AppliquerCouleurPolice();

    TQxTransmetteurActivation FRelais{this};
    QImage FImage;
    QWidget* FImageAffichee = nullptr;
    TColor FImageTransparentColor = clFuchsia;
    QLabel* FLibelle = nullptr;
    TQxFlatBoutonImage* FBoutonConfiguration = nullptr;
    TQxFlatBoutonImage* FBoutonAide = nullptr;
    TQxFlatBoutonImage* FBoutonFermer = nullptr;
    TQxFlatBoutonImage* FBoutonSelection = nullptr;
    TQxFlatBoutonImage* FBoutonTous = nullptr;
    bool FBasculeCours = false;
    bool FAfficherCoursSelection = true;
    std::vector<std::pair<QString, TQxFlatBoutonImage*>> FBoutons;
    std::string FIdentifiantAide;
    bool FVertAutoSize = true;
    TVerticalAlignment FVerticalAlignment = TVerticalAlignment::taAlignTop;
    TColor FCouleurPolice = clWhite;
    QPointer<QWidget> FSurvole;
    bool FEnDisposition = false;
    bool FPresse = false;
};

class TQxPanelTitre : public TQxCustomPanelTitre {
    Q_OBJECT

public:
    using TQxCustomPanelTitre::TQxCustomPanelTitre;
};

