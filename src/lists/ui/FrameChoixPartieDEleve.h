#pragma once

// The grid in which the user settles the undetermined students of one group: a row per student, a column per
// generated part of the group; a click in an available cell chooses that part for the student (inside the
// dialog's trial on the base), a click on the chosen one withdraws it.

#include "controls/skin/QxSkinFrame.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QWidget;
class TQxSkinListe;
class TRemplissageAutomatiqueGroupe;

class TFrameChoixPartieEleve : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameChoixPartieEleve(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);

    TQxSkinListe* FListeChoix = nullptr;
    QWidget* PanelExplication = nullptr;
    QLabel* LabelExplication = nullptr;

    // The grid built for the group's filler; in a dialog box, its caption and size follow.
    void PreparerChoix(TRemplissageAutomatiqueGroupe& remplissage);
    // The click on the cell of a student (row from 0) and a part (column from 1); false when it is not
    // available.
    bool CliquerCellule(int32_t ligne, int32_t colonne);
    const std::vector<uint32_t>& Eleves() const { return FEleves; }
    const std::vector<uint32_t>& Parties() const { return FParties; }

protected:
    void ConstruireControles() override;

private:
    std::vector<uint32_t> FEleves, FParties;
    TRemplissageAutomatiqueGroupe* FRemplissage = nullptr;
    QImage FCoche;
};

// The dialog of one group's undetermined students, run modally: true when validated.
bool ChoisirPartiesElevesFenetre(TRemplissageAutomatiqueGroupe& remplissage);

// The grid and the report box of the filling; the Edit menu's command on the selected groups.
void InscrireFrameChoixPartieDEleve(std::function<void()>& remplirGroupes);
