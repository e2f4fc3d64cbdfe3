#pragma once

#include "controls/base/QxSkinnable.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QRect>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TQxbsSkinData;

// The workgroups' grey display setting; the workgroup settings set it when they are read or changed.
bool AffichageEnGris();
void FixerAffichageEnGris(bool enGris);

// A plain form that takes its colour from the skin.
class TQxSkinForm : public QWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinForm(QWidget* parent = nullptr);
    ~TQxSkinForm() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    // Receives the skin data once the form took its colours.
    std::function<void(TQxbsSkinData* skin)> SurSkinApplique;

    virtual TColor CouleurDeFond(const TJeuxCouleurs& jeu) const;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TColor FColor = clBtnFace;
};

// The heading form: a full-width band on top, a narrower body below joined to it by concave fillets, rounded
// bottom corners.
class TQxSkinFormRubrique : public TQxSkinForm {
    Q_OBJECT

public:
    explicit TQxSkinFormRubrique(QWidget* parent = nullptr);

    int32_t RayonRubrique = 14;
    int32_t MargeRubrique = 3;
    int32_t HauteurBandeau = 60;

    TColor CouleurDeFond(const TJeuxCouleurs& jeu) const override;
    // The shape of a w × h form.
    QRegion Forme(int32_t w, int32_t h) const;
    virtual void CreerRegion();
    const QRegion& Region() const { return FRegion; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // A press on the body arms a move; the window manager moves the form once the pointer has gone the drag
    // distance, so that a plain click or a double-click leaves no move running (it would take the next key).
    void ArmerDeplacement(const QPoint& global);
    // True when the event belongs to an armed move (started, or waiting for the distance); a release drops it.
    bool SuivreDeplacement(QEvent* e);

private:
    QRegion FRegion;
    bool FDeplacementArme = false;
    QPoint FDebutDeplacement;
};

// A floating sheet over the displays: a tool window above the others that does not take their focus as it shows;
// a press on it makes it the active window (Escape then hides it) until it is hidden. Its grip and its bottom band
// resize its height, and so does its top band; a press elsewhere on its body, or on a child that passes its
// presses to the sheet (installEventFilter), moves it once dragged.
class TQxFicheRubrique : public TQxSkinFormRubrique {
    Q_OBJECT

public:
    explicit TQxFicheRubrique(QWidget* parent = nullptr);

    // Which edge a point resizes: the grip or the bottom band, the top band, else none.
    Qt::Edges BordRedimensionnement(const QPoint& point) const;
    const QRect& Poignee() const { return FPoignee; }

protected:
    // The heights of the bottom and top bands that resize.
    int32_t BandeBasse = 7;
    int32_t BandeHaute = 3;
    // The grip ("AgrandissementFicheCours") centred at the bottom, 2 pixels above the edge.
    void PlacerPoignee();

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QRect FPoignee;
};
