#pragma once

#include "controls/base/EvenementQt.h"
#include "controls/gfx/Couleurs.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

// The in-house panel: a captioned container with two bevels in chosen colours, a colour of its own when
// disabled, resize notifications around the resizing, and its children enabled with it.

// Where a child control is aligned inside its parent's client area.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle { bsNone, bsSingle };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Gives a child its alignment; its parent places it when it aligns its children.
void FixerAlignement(QWidget* controle, TAlign align);
TAlign Alignement(const QWidget* controle);
// Places the aligned children of `parent` inside `zone`: top ones first, then bottom, left, right, client.
void AlignerEnfants(QWidget* parent, QRect zone);

class TVokCustomPanel : public QWidget {
    Q_OBJECT

public:
    explicit TVokCustomPanel(QWidget* parent = nullptr);

    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor c);
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    TColor BevelInnerLightColor() const { return FBevelInnerLightColor; }
    TColor BevelInnerShadowColor() const { return FBevelInnerShadowColor; }
    TColor BevelOuterLightColor() const { return FBevelOuterLightColor; }
    TColor BevelOuterShadowColor() const { return FBevelOuterShadowColor; }
    void SetBevelInnerLightColor(TColor c);
    void SetBevelInnerShadowColor(TColor c);
    void SetBevelOuterLightColor(TColor c);
    void SetBevelOuterShadowColor(TColor c);
    TBevelCut BevelInner() const { return FBevelInner; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelInner(TBevelCut b);
    void SetBevelOuter(TBevelCut b);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t w);
    int32_t BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int32_t w);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle b);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    bool Locked() const { return FLocked; }
    void SetLocked(bool l) { FLocked = l; }
    bool EperluettesLitterales() const { return FEperluettesLitterales; }
    void SetEperluettesLitterales(bool e);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& c);
    // Border, bevels and the single border: what descendants keep free along each side.
    int32_t EpaisseurCadre() const { return FEpaisseurCadre; }

    TNotifyEventQt OnPreResize;
    TNotifyEventQt OnPostResize;

    // The client area less the border and the bevels, where aligned children go.
    QRect ZoneAlignement() const;
    void AlignerControles();

    // While the panel is being built, resizing fires no notification.
    void DebutChargement() { ++FChargement; }
    void FinChargement();
    bool EnChargement() const { return FChargement > 0; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void childEvent(QChildEvent* e) override;
    bool event(QEvent* e) override;
    virtual void Paint(QPainter& peintre);

private:
    void RecalculerCadre();

    TColor FDisabledColor = clBtnFace;
    TColor FColor = clBtnFace;
    TColor FBevelInnerLightColor = clBtnHighlight, FBevelInnerShadowColor = clBtnShadow;
    TColor FBevelOuterLightColor = clBtnHighlight, FBevelOuterShadowColor = clBtnShadow;
    TBevelCut FBevelInner = TBevelCut::bvNone, FBevelOuter = TBevelCut::bvRaised;
    int32_t FBevelWidth = 1;
    int32_t FBorderWidth = 0;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    TAlignment FAlignment = TAlignment::taCenter;
    bool FLocked = false;
    bool FEperluettesLitterales = false;
    QString FCaption;
    int32_t FEpaisseurCadre = 0;
    int FChargement = 0;
};

class TVokPanel : public TVokCustomPanel {
    Q_OBJECT

public:
    using TVokCustomPanel::TVokCustomPanel;
};

// Base of the in-house frames: an embeddable container whose controls are built by its class in
// ConstruireControles, run once by Initialiser; a frame that builds none is 320 × 240.
class TQxCustomFrame : public QWidget {
    Q_OBJECT

public:
    explicit TQxCustomFrame(QWidget* parent = nullptr);
    void Initialiser();

    template <class T, class... Args>
    static T* Creer(QWidget* parent, Args&&... args)
    {
        T* cadre = new T(parent, std::forward<Args>(args)...);
        cadre->Initialiser();
        return cadre;
    }

protected:
    virtual void ConstruireControles() {}
    // Once its controls are built.
    virtual void ApresConstruction() {}

private:
    bool FInitialise = false;
};

class TQxFrame : public TQxCustomFrame {
    Q_OBJECT

public:
    using TQxCustomFrame::TQxCustomFrame;
};
