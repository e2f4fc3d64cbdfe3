#pragma once

#include "controls/base/VclPanel.h"

#include <QtGui/QPolygon>

#include <cstdint>
#include <vector>

class TQxFlechesEtapes;

// Highlights the current step among the labels a wizard form holds on a board: control 0 of the board is its
// title, the others are the step labels, each carrying its step number in its "Tag" property. Every step
// label ends in an arrowhead of its colour.
class TEtape : public TVokCustomPanel {
    Q_OBJECT

public:
    explicit TEtape(QWidget* parent = nullptr);
    ~TEtape() override;

    TVokPanel* TableauGeneral() const { return FTableauGeneral; }
    void SetTableauGeneral(TVokPanel* tableau);
    uint16_t Niveau() const { return FNiveau; }
    void SetNiveau(uint16_t niveau);
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor c);
    TColor CouleurSelection() const { return FCouleurSelection; }
    void SetCouleurSelection(TColor c);
    bool MajusculeMinuscule() const { return FMajusculeMinuscule; }
    void SetMajusculeMinuscule(bool m);

    // The board's controls, in order, the arrowheads' layer left out.
    static std::vector<QWidget*> ControlesTableau(QWidget* tableau);
    // The arrowhead after a label of that rectangle.
    static QPolygon Fleche(const QRect& libelle);

private:
    TVokPanel* FTableauGeneral = nullptr;
    TQxFlechesEtapes* FFleches = nullptr;
    uint16_t FNiveau = 0;
    TColor FCouleurFond = 0;
    TColor FCouleurSelection = 0;
    bool FMajusculeMinuscule = true;
};
