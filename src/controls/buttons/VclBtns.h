#pragma once

#include "controls/base/SurvolSouris.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/PlacementBouton.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

// The program's graphic push button: glyph and caption placed freely, solid colours per state, a single
// border and two bevels in chosen colours, default and cancel keys, and a modal result given to its dialog.

enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// Filters the keys of the control's window for it (a button answers its form's dialog keys), following the
// control when it moves to another window; `ecoutee` is the window filtered so far.
void EcouterFenetreDuControle(QWidget* controle, QPointer<QWidget>& ecoutee);
// The accelerator of a caption: the letter after a single "&", upper case; none without.
QChar AccelerateurLegende(const QString& texte);

class TVokSpeedButton : public TSurvolSouris<QWidget> {
    Q_OBJECT

public:
    explicit TVokSpeedButton(QWidget* parent = nullptr);
    ~TVokSpeedButton() override;

    TColor ColorBtn(TButtonState etat) const { return FCouleurs[static_cast<int>(etat)]; }
    void SetColorBtn(TButtonState etat, TColor c);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool t);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle b);
    int BevelOuterWidth() const { return FBevelOuterWidth; }
    int BevelInnerWidth() const { return FBevelInnerWidth; }
    void SetBevelOuterWidth(int w);
    void SetBevelInnerWidth(int w);
    TColor BevelOuterLightColor = clBtnHighlight, BevelInnerLightColor = clBtnHighlight;
    TColor BevelOuterShadowColor = clBtnShadow, BevelInnerShadowColor = clBtnShadow;
    TVokButtonLayout Layout() const { return FLayout; }
    void SetLayout(TVokButtonLayout l);
    TVokButtonAlign GlyphAlign() const { return FGlyphAlign; }
    TVokButtonAlign CaptionAlign() const { return FCaptionAlign; }
    void SetGlyphAlign(TVokButtonAlign a);
    void SetCaptionAlign(TVokButtonAlign a);
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment a);
    int GlyphHorizMargin() const { return FMarges[0]; }
    int GlyphVertMargin() const { return FMarges[1]; }
    int CaptionHorizMargin() const { return FMarges[2]; }
    int CaptionVertMargin() const { return FMarges[3]; }
    // Values below -1 are ignored.
    void SetGlyphHorizMargin(int m) { FixerMarge(0, m); }
    void SetGlyphVertMargin(int m) { FixerMarge(1, m); }
    void SetCaptionHorizMargin(int m) { FixerMarge(2, m); }
    void SetCaptionVertMargin(int m) { FixerMarge(3, m); }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int s);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool w);
    bool WithFontDisabled() const { return FWithFontDisabled; }
    void SetWithFontDisabled(bool w);
    TColor GlyphTransparentColor() const { return FGlyphTransparentColor; }
    void SetGlyphTransparentColor(TColor c);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int n);
    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& glyphe);
    bool Default() const { return FDefault; }
    void SetDefault(bool d);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool c) { FCancel = c; }
    int32_t ModalResult() const { return FModalResult; }
    void SetModalResult(int32_t m) { FModalResult = m; }
    bool Flat() const { return FFlat; }
    void SetFlat(bool f);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int g) { FGroupIndex = g; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool a) { FAllowAllUp = a; }
    bool Down() const { return FDown; }
    void SetDown(bool d);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& c);

    TButtonState Etat() const { return FEtat; }
    // Where the glyph and the caption go at this size and in this state.
    TPlacementBouton Placement() const;
    // Gives the modal result to the dialog, then runs the click.
    void Click();
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void SurvolChange(bool dedans) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void FixerMarge(int i, int m);
    void EcouterFenetre();
    QImage ImageEtat(TButtonState etat) const;
    void ActualiserEtat();
    int FlagsTexte() const;

    TColor FCouleurs[4] = {clBtnFace, clBtnFace, clBtnFace, clBtnFace};
    bool FTransparent = true;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    int FBevelOuterWidth = 1, FBevelInnerWidth = 0;
    TVokButtonLayout FLayout = TVokButtonLayout::blGlyphLeft;
    TVokButtonAlign FGlyphAlign = TVokButtonAlign::baCenter, FCaptionAlign = TVokButtonAlign::baCenter;
    TAlignment FCaptionAlignment = TAlignment::taLeftJustify;
    int FMarges[4] = {-1, -1, -1, -1};
    int FSpacing = 4;
    bool FWordWrap = false, FWithFontDisabled = true;
    TColor FGlyphTransparentColor = clOlive;
    int FNumGlyphs = 1;
    QImage FGlyph;
    bool FDefault = false, FCancel = false;
    int32_t FModalResult = 0;
    bool FFlat = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDown = false;
    QString FCaption;
    TButtonState FEtat = TButtonState::bsUp;
    bool FSourisDedans = false;
    bool FAppuiEnCours = false;
    QPointer<QWidget> FFenetreEcoutee;
};
