#pragma once

#include "controls/base/SurvolSouris.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/PlacementBouton.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

class QAction;
class QPainter;
struct TElementSkin;

// The push button of every dialog: drawn from the skin's "button" element, or in plain colours without one;
// default and cancel keys, a modal result given to its dialog, a width that follows the graphic charter, and
// alignment groups that keep a row of buttons edge to edge when one of them changes width.
class TQxbsSkinButton : public TSurvolSouris<QWidget>, public TSkinnableBSDelegue {
    Q_OBJECT

public:
    explicit TQxbsSkinButton(QWidget* parent = nullptr);
    ~TQxbsSkinButton() override;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool Default() const { return FDefault; }
    void SetDefault(bool defaut);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool annuler) { FCancel = annuler; }
    int32_t ModalResult() const { return FModalResult; }
    void SetModalResult(int32_t resultat) { FModalResult = resultat; }
    // Takes the focus and the keyboard (Tab reaches it).
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool peut);
    bool Down() const { return FDown; }
    void SetDown(bool enfonce);
    int32_t GroupIndex() const { return FGroupIndex; }
    // A grouped button does not take the keyboard.
    void SetGroupIndex(int32_t groupe);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool permis) { FAllowAllUp = permis; }
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& glyphe);
    int32_t NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int32_t nombre);
    int32_t Margin() const { return FMargin; }
    // Ignored below −1.
    void SetMargin(int32_t marge);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t espacement);
    TVokButtonLayout Layout() const { return FLayout; }
    void SetLayout(TVokButtonLayout disposition);
    bool CharteGraphique() const { return FCharteGraphique; }
    void SetCharteGraphique(bool charte);
    TAlignment GroupeAlignement() const { return FGroupeAlignement; }
    // Copied into the other buttons of the group; nothing moves.
    void SetGroupeAlignement(TAlignment alignement);
    int32_t GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
    void SetGroupeAlignementIndex(int32_t groupe);
    // An action run by the click in place of OnClick when OnClick is not set; without a glyph of its own, the
    // button shows the action's image drawn on fuchsia.
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);
    TNotifyEventQt OnClick;

    // Enter clicks it now.
    bool DefautActif() const { return FDefautActif; }
    bool EstSurvole() const { return FSurvole; }
    bool EstPresse() const { return FPresse; }

    // The caption's width in the button's font + 30, or + 60 from 26 characters; at least 75.
    static int32_t LargeurCharte(int32_t largeurTexte, int32_t nombreCaracteres);
    int32_t LargeurCharte() const;
    void AppliquerCharteGraphique();
    // The buttons of the parent in the same alignment group, this one included, from left to right.
    std::vector<TQxbsSkinButton*> BoutonsDuGroupe() const;
    void AlignerGroupe();
    // Gives the modal result to the dialog, then runs the click.
    void Cliquer();
    // The cell of the glyph strip shown, from 1.
    int32_t IndiceGlyphe() const;
    const TElementSkin* Element() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void SurvolChange(bool dedans) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void LibererGroupe();
    void FocusChange(QWidget* nouveau);
    void EcouterFenetre();
    bool PeutPrendreFocus() const;
    bool EtatEnfonce() const;
    void DessinerSansSkin(QPainter& peintre);
    void DessinerAvecSkin(QPainter& peintre, const TElementSkin& element);
    void DessinerGlypheEtTexte(QPainter& peintre, const QRect& zone, const QColor& couleurTexte, const QFont& police);

    QString FCaption;
    bool FDefautActif = false;
    bool FAllowAllUp = false;
    bool FLiberationEnAttente = false;
    bool FDefault = false;
    bool FCancel = false;
    int32_t FModalResult = 0;
    bool FCanFocused = true;
    bool FDown = false;
    bool FSurvole = false;
    bool FPresse = false;
    int32_t FGroupIndex = 0;
    QImage FGlyph;
    int32_t FNumGlyphs = 1;
    int32_t FMargin = -1;
    int32_t FSpacing = 0;
    TVokButtonLayout FLayout = TVokButtonLayout::blGlyphLeft;
    bool FCharteGraphique = true;
    TAlignment FGroupeAlignement = TAlignment::taRightJustify;
    int32_t FGroupeAlignementIndex = -1;
    QPointer<QWidget> FFenetreEcoutee;
    bool FEnConstruction = false;
    QPointer<QAction> FAction;
    QMetaObject::Connection FSuiviFocus;
};

// Where the glyph and the caption of a button go, their top-left corners.
struct TDispositionBouton {
    QPoint Glyphe;
    QPoint Texte;
};
TDispositionBouton CalculerDisposition(const QRect& rect, const QSize& glyphe, const QSize& texte, int32_t marge,
                                       int32_t espacement, TVokButtonLayout disposition);

// Every other pixel of the rectangle's outline, clockwise from the top-left corner, that one left unpainted.
void DessinerCadrePointille(QPainter& peintre, const QRect& rect, const QColor& couleur);
