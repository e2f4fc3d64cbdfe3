#pragma once

#include "controls/base/VclPanel.h"

#include <QtWidgets/QWidget>

#include <cstdint>

class TQxLabel;

// The four margins of a label's text; setting one repaints the label.
class TQxMarges {
public:
    explicit TQxMarges(TQxLabel* label) : FLabel(label) {}

    int32_t Top() const { return FMarges[0]; }
    int32_t Left() const { return FMarges[1]; }
    int32_t Bottom() const { return FMarges[2]; }
    int32_t Right() const { return FMarges[3]; }
    void SetTop(int32_t v) { Fixer(0, v); }
    void SetLeft(int32_t v) { Fixer(1, v); }
    void SetBottom(int32_t v) { Fixer(2, v); }
    void SetRight(int32_t v) { Fixer(3, v); }

private:
    void Fixer(int index, int32_t v);

    int32_t FMarges[4] = {0, 0, 0, 0};
    TQxLabel* FLabel;
};

enum class TTextLayout { tlTop, tlCenter, tlBottom };

// A label whose drawn text keeps a margin on each side; measuring it ignores the margins.
class TQxLabel : public QWidget {
    Q_OBJECT

public:
    explicit TQxLabel(QWidget* parent = nullptr);

    TQxMarges& Marges() { return FMarges; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& texte);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout l);
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool t);
    // Off at creation; turned on, the height (or the width without word wrap) fits the text once.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool a);
    void AjusterTaille();

    // The rectangle where the text is drawn: the given one within the margins.
    QRect RectangleTexte(QRect rect) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int Drapeaux() const;

    TQxMarges FMarges;
    QString FCaption;
    bool FWordWrap = false;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TTextLayout FLayout = TTextLayout::tlTop;
    TColor FColor = clBtnFace;
    bool FTransparent = false;
    bool FAutoSize = false;
};
