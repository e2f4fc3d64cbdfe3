#pragma once

// The course shares of one service to distribute in a list: each share's course with its duration,
// frequency, weighting, periods, subject, classes, teacher and the needs it stands for; a click ticks or
// unticks a share (the shares to split off). The allocation-by-teacher window shows it in a dialog box.

#include "controls/skin/QxSkinFrame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TQxSkinListe;
class XiPositionGuard;

class TCadreListeCoursServicerepart : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TCadreListeCoursServicerepart(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TCadreListeCoursServicerepart() override;

    // The service's shares in the order of the relation index (service, course); the tick column only with
    // `avecSelection`, the periods only when the base has more than one, the weighting only when a course
    // has another than the default. In a dialog box, the box takes the list's needed size.
    void Remplir(uint32_t service, bool avecSelection);
    void LireSelection(std::vector<uint32_t>& selection) const;
    // The current service, share, course and teacher kept around a fill, and put back.
    void SauverPositionsCours();
    void RestaurerPositionsCours();
    // A click on a data row of the list (from the first row after the title): the share ticked or unticked.
    void BasculerLigne(int32_t ligne);

    // The text of a row's cell (columns numbered from 0 in the order above, data rows from 0); empty for the
    // drawn columns (tick, frequency, periods) and for a share or course gone since the fill.
    std::string TexteCellule(int32_t colonne, int32_t ligne) const;

    const std::vector<uint32_t>& Lignes() const { return FLignes; }
    const std::vector<uint32_t>& Selection() const { return FSelection; }
    TQxSkinListe* FListeCours = nullptr;

protected:
    void ConstruireControles() override;

private:
    void DeclarerColonnes();
    void DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect);

    bool FAvecSelection = false;
    std::vector<uint32_t> FLignes;
    std::vector<uint32_t> FSelection;
    std::vector<std::array<std::unique_ptr<XiPositionGuard>, 4>> FPositions;
};
