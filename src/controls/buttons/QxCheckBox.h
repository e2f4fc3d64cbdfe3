#pragma once

#include "controls/base/VclPanel.h"

#include <QtWidgets/QWidget>

#include <cstdint>

// The in-house check box and radio button: they draw themselves (a square or a circle, a mark, the caption,
// a focus rectangle) in five colours of their own, with no system theme.

enum class TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };

class TQxCustomCBRB : public QWidget {
    Q_OBJECT

public:
    explicit TQxCustomCBRB(QWidget* parent = nullptr);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& texte);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    bool Checked() const { return FChecked; }
    // Nothing when unchanged on a box that is not grayed; else applies, repaints and notifies.
    void SetChecked(bool coche);
    void CocherSansNotification(bool coche);
    void FixerEtatSansNotification(TCheckBoxState etat);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool permis) { FAllowGrayed = permis; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // The background; until one is set, the parent's shows (ParentColor).
    TColor Color() const;
    void SetColor(TColor couleur);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parent);
    TColor CouleurCoche() const { return FCouleurCoche; }
    void SetCouleurCoche(TColor c);
    TColor CouleurCadre() const { return FCouleurCadre; }
    void SetCouleurCadre(TColor c);
    TColor CouleurFondcadre() const { return FCouleurFondcadre; }
    void SetCouleurFondcadre(TColor c);
    TColor CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurInactive(TColor c);
    TColor CouleurClick() const { return FCouleurClick; }
    void SetCouleurClick(TColor c);
    // The colour of the caption.
    TColor CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(TColor c);
    bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
    void SetTabStop(bool arret);
    bool BoutonEnfonce() const { return FBoutonEnfonce; }

    // Fired by each change of the checked state, unless the form is loading.
    TNotifyEventQt OnClick;

    // While a form is loaded nothing is notified and nothing resizes; at its end it sizes itself once.
    void DebutChargement() { ++FChargement; }
    void FinChargement();
    bool EnChargement() const;

    // What a click does (mouse, keyboard, accelerator).
    void Cliquer();
    void Redimensionner();

protected:
    virtual bool MontrerFocus() const;
    virtual void NotifierChangement() = 0;
    virtual void ActionClic() = 0;
    virtual bool ReagitAuClavier() const = 0;
    // Size of the square or circle.
    virtual int32_t TailleCase() const = 0;
    // Whether an empty caption still keeps room after the box.
    virtual bool MargeSansTexte() const = 0;
    virtual void Dessiner(QPainter& peintre) = 0;

    // Where the caption goes and how it is measured.
    int32_t HauteurW() const;
    bool DroiteAGauche() const;
    void DessinerFond(QPainter& peintre);

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

    bool FChecked = false;
    TCheckBoxState FEtat = TCheckBoxState::cbUnchecked;
    bool FEnCreation = true;

private:
    QString FCaption;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FAllowGrayed = false;
    bool FTransparent = false;
    TColor FColor;
    bool FParentColor = true;
    TColor FCouleurCoche, FCouleurCadre, FCouleurFondcadre, FCouleurInactive, FCouleurClick;
    TColor FCouleurPolice = clBlack;
    bool FBoutonEnfonce = false;
    int FChargement = 0;
    int FRaccourci = 0;
};

class TQxCustomCheckBox : public TQxCustomCBRB {
    Q_OBJECT

public:
    explicit TQxCustomCheckBox(QWidget* parent = nullptr);

    TCheckBoxState State() const { return FEtat; }
    // Always applies, repaints and notifies, grayed included whatever AllowGrayed says.
    void SetState(TCheckBoxState etat);
    int32_t HauteurCase() const { return 11; }
    int32_t LargeurCase() const { return 11; }
    int32_t HauteurMarque() const { return 7; }
    int32_t LargeurMarque() const { return 7; }
    // The caption's width, or the width laid out for it with word wrap.
    int32_t LargeurTexte() const;

protected:
    void NotifierChangement() override;
    void ActionClic() override;
    bool ReagitAuClavier() const override { return true; }
    int32_t TailleCase() const override { return LargeurCase(); }
    bool MargeSansTexte() const override { return false; }
    void Dessiner(QPainter& peintre) override;

private:
    bool FEnDessin = false;
};

class TQxCheckBox : public TQxCustomCheckBox {
    Q_OBJECT

public:
    using TQxCustomCheckBox::TQxCustomCheckBox;
};

// The check box whose caption is followed by a rule, a heading of a group of settings.
class TQxCustomCheckBoxTitre : public TQxCustomCheckBox {
    Q_OBJECT

public:
    explicit TQxCustomCheckBoxTitre(QWidget* parent = nullptr);

    bool VertAutoSize() const { return FVertAutoSize; }
    void SetVertAutoSize(bool v);
    TColor CouleurTrait() const { return FCouleurTrait; }
    void SetCouleurTrait(TColor c);
    int32_t EpaisseurTrait() const { return 1; }

protected:
    void Dessiner(QPainter& peintre) override;

private:
    bool FVertAutoSize = true;
    TColor FCouleurTrait;
};

// Draws a diagonal hatch in the rectangle: runs of `trait` pixels and `ecart`-pixel gaps, shifted by one
// pixel each row.
void TramerRectangle(QPainter& peintre, const QRect& rect, const QColor& couleur, int32_t ecart, int32_t trait);
