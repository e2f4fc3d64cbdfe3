#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtGui/QRegion>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <cstdint>

class TQxbsSkinData;
class TQxFlatBoutonImage;
class TQxbsSkinPageControl;

// The page control of the program's windows: flat tabs with a rounded top-right corner in the skin's colours,
// and a rounded outline around the pages. Pages are TQxbsSkinTabSheet.

// A page: its border keeps the content inside the outline.
class TQxbsSkinTabSheet : public QWidget {
    Q_OBJECT

public:
    explicit TQxbsSkinTabSheet(QWidget* parent = nullptr);

    int32_t BorderWidth() const { return FBorderWidth; }
    // Never below the page control's outline width + 0.3 × its radius.
    void SetBorderWidth(int32_t largeur);
    TQxbsSkinPageControl* PageControl() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int32_t FBorderWidth = 5;
};

// The tab row: the control draws its tabs into it.
class TQxBarreOnglets : public QTabBar {
    Q_OBJECT

public:
    explicit TQxBarreOnglets(TQxbsSkinPageControl* controle);
    int32_t OngletChaud() const { return FChaud; }
    void OublierChaud() { FChaud = -1; }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TQxbsSkinPageControl* FControle;
    int32_t FChaud = -1;
};

class TQxbsSkinPageControl : public QTabWidget, public TArrondiDelegue, public TSkinnableBSDelegue {
    Q_OBJECT

public:
    explicit TQxbsSkinPageControl(QWidget* parent = nullptr);
    ~TQxbsSkinPageControl() override;

    bool QxMode() const { return FQxMode; }
    void SetQxMode(bool mode);
    int32_t QxRayonCourbure() const { return FQxRayonCourbure; }
    // The font the tabs' captions are drawn in, before the bold of the hot and selected tabs.
    QFont PoliceOnglets() const;
    void SetQxRayonCourbure(int32_t rayon);
    TQxCustomArrondi& Arrondi() { return FArrondi; }
    // The tabs' height; 0 or less takes the default item height.
    int32_t TabHeight() const { return FTabHeight; }
    void SetTabHeight(int32_t hauteur);
    int32_t HauteurOnglets() const;
    static constexpr int32_t DefaultItemHeight = 20;

    int32_t AjouterPage(TQxbsSkinTabSheet* page, const QString& titre);
    // The i-th page among those whose tab is visible; none when there is no such page.
    TQxbsSkinTabSheet* PageVisible(int32_t i) const;
    // -1 shows every tab unselected; no tab is hot any more.
    int32_t TabIndex() const { return FTabIndex; }
    void SetTabIndex(int32_t index);

    TColor CouleurFond() const { return FCouleurFond; }
    TColor CouleurOnglet() const { return FCouleurOnglet; }
    TColor CouleurOngletSelectionne() const { return FCouleurOngletSelectionne; }
    TColor CouleurTexteSelectionneInactif() const { return FCouleurTexteSelectionneInactif; }
    TColor CouleurTexteInactif() const { return FCouleurTexteInactif; }
    // Whether the skin has an entry for the tabs ("tab").
    bool AEntreeSkin() const;

    virtual void AppliquerCouleursSkin(TQxbsSkinData* skin);
    // The tabs' font and height from the skin's tab entry, after its colours.
    void ChangerSkin(TQxbsSkinData* skin);

    // The shape of a w × h tab: only its top-right corner is rounded by `rayon`.
    static QRegion FormeOnglet(int32_t w, int32_t h, int32_t rayon);
    // The pages' rectangle, framed by the outline.
    QRect ZoneAffichage() const;

    // The tab row; virtual for those that watch it.
    virtual void DessinerOnglet(QPainter& peintre, int32_t i, const QRect& rect, bool chaud, bool selectionne);
    void DessinerOnglets(QPainter& peintre);

protected:
    friend class TQxBarreOnglets;
    virtual void ClicOngletCourant() {}
    void DessinerZoneAffichage(QPainter& peintre);
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TQxCustomArrondi FArrondi;
    QRegion FRegion;
    TQxBarreOnglets* FBarre;
    bool FQxMode = true;
    int32_t FQxRayonCourbure = 7;
    int32_t FTabHeight = 0;
    int32_t FTabIndex = -1;
    TColor FCouleurFond = clBtnFace;
    TColor FCouleurOnglet = clBtnFace;
    TColor FCouleurOngletSelectionne = clBtnFace;
    TColor FCouleurTexteSelectionneInactif = clBtnFace;
    TColor FCouleurTexteInactif = clBtnFace;
};

// The page control that folds its pages away behind the tab row, with a small button at the top right.
class TQxbsSkinPageControlPopup : public TQxbsSkinPageControl {
    Q_OBJECT

public:
    explicit TQxbsSkinPageControlPopup(QWidget* parent = nullptr);

    bool Deploye = true;
    int32_t HauteurDeployee = 0;
    TNotifyEventQt SurDeploiement;
    TQxFlatBoutonImage* BoutonDeploiement = nullptr;

    // Once its owner built it: the button's picture, and folded.
    void ApresChargement();
    void Deployer(bool valeur);
    void BasculerDeploiement();
    int32_t HauteurRepliee() const;
    int32_t HauteurNecessaire() const;
    void ActualiserBoutonDeploiement();
    void AppliquerCouleursSkin(TQxbsSkinData* skin) override;

protected:
    void ClicOngletCourant() override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QImage FImageBouton;
};
