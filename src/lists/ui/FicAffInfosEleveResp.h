#pragma once

// The guardians page of the student sheet: the two guardians of the first selected student, each in an
// identity frame with a button that creates or removes it, and whether the two are met apart at the
// parent-teacher meetings. Every change is written at once.

#include <QtWidgets/QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class TFrameIdentiteResponsable;
class TQxbsSkinButton;

class TFicheAffichageInfosEleveResp : public QWidget {
public:
    explicit TFicheAffichageInfosEleveResp(QWidget* parent = nullptr);
    ~TFicheAffichageInfosEleveResp() override;

    void AfficherPageResponsables();
    void Actualiser();
    // Tag 0 guardian 1, tag 1 guardian 2: the entry of a new guardian, or the removal of the one shown.
    void BtnResponsableClic(int32_t tag);
    void CheckBoxRencontreMouseUp();

    uint32_t Eleve() const { return FEleve; }
    uint32_t Responsable(int32_t tag) const { return tag == 0 ? FResponsable1 : FResponsable2; }

    QWidget* PanelInfosEleveResp;
    QGroupBox *VokPanelResp1, *VokPanelResp2, *PanelComboRencontre;
    TFrameIdentiteResponsable *Frame1, *Frame2;
    TQxbsSkinButton *BtnSaisirResponsable1, *BtnSaisirResponsable2;
    QCheckBox* CheckBoxRencontre;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Disposer();

    uint32_t FResponsable1 = 0, FResponsable2 = 0, FEleve = 0;
};

// The page lent to the panel (made afresh), filled; nothing while it is lent.
void PreterPageResponsables(QWidget* panel);
// Taken back and freed.
void ReprendrePageResponsables();
void ActualiserPageResponsables();
// The page while it is lent, else null.
TFicheAffichageInfosEleveResp* PageResponsables();
