#pragma once

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxGroupBox.h"

// The group box whose title is a check box. The box stands in the top margin as a plain child; checking it
// does not enable or disable the content: owners do it in OnCBClick.
class TQxCustomCheckBoxGroupBox : public TQxCustomGroupBox {
    Q_OBJECT

public:
    explicit TQxCustomCheckBoxGroupBox(QWidget* parent = nullptr);
    ~TQxCustomCheckBoxGroupBox() override;

    TQxCustomCheckBox* CaseTitre() const { return FCaseTitre; }
    QString Caption() const { return FCaseTitre->Caption(); }
    void SetCaption(const QString& caption);
    bool CBChecked() const { return FCaseTitre->Checked(); }
    // Fires OnCBClick when the value changes.
    void SetCBChecked(bool coche);
    TCheckBoxState CBState() const { return FCaseTitre->State(); }
    void SetCBState(TCheckBoxState etat);
    bool CBAllowGrayed() const { return FCaseTitre->AllowGrayed(); }
    void SetCBAllowGrayed(bool permis) { FCaseTitre->SetAllowGrayed(permis); }
    const TNotifyEventQt& OnCBClick() const { return FCaseTitre->OnClick; }
    void SetOnCBClick(TNotifyEventQt onClick) { FCaseTitre->OnClick = std::move(onClick); }

    void PeindreCaseTitre();

protected:
    // The owned title box; the skinned variant makes a skinned one.
    explicit TQxCustomCheckBoxGroupBox(QWidget* parent, TQxCustomCheckBox* caseTitre);
    int32_t HauteurBandeau() const override;
    void PeindreTitre(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void PlacerCaseTitre();

    TQxCustomCheckBox* FCaseTitre = nullptr;
};

class TQxCheckBoxGroupBox : public TQxCustomCheckBoxGroupBox {
    Q_OBJECT

public:
    using TQxCustomCheckBoxGroupBox::TQxCustomCheckBoxGroupBox;
};
