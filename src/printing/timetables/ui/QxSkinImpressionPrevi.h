#pragma once

#include "controls/base/QxSkinnable.h"
#include "printing/ui/VclPrevi.h"

class TQxbsSkinData;

// The miniature page beside the options of the timetable print windows: the page of timetable blocks of the
// print dialogs' preview on the skin's background, every text at 5 points. The window copies its options
// into the properties after each change; only a value that changed repaints.
class TQxSkinImpressionPrevi : public TVisualisation, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinImpressionPrevi(QWidget* parent = nullptr);

    // What the print windows' forms give their panel before the options are read: a landscape A4 sheet with
    // 15 mm margins, 2 × 2 blocks, the footer, date, page and base in the header, the grid lines, the days
    // across and the hours down.
    void PrendreValeursDesFiches();

protected:
    void paintEvent(QPaintEvent* e) override;
};
