#pragma once

#include "controls/buttons/QxCheckBox.h"

// The in-house radio button: checking one unchecks the radio buttons of the same group under the same
// parent, which also leave the tab order.
class TQxCustomRadioButton : public TQxCustomCBRB {
    Q_OBJECT

public:
    explicit TQxCustomRadioButton(QWidget* parent = nullptr);

    int32_t GroupeIndex() const { return FGroupeIndex; }
    void SetGroupeIndex(int32_t groupe) { FGroupeIndex = groupe; }
    int32_t DiametreRond() const { return 11; }
    int32_t DiametrePoint() const { return 5; }
    void DecocherGroupe();

protected:
    void NotifierChangement() override;
    void ActionClic() override;
    bool ReagitAuClavier() const override { return false; }
    int32_t TailleCase() const override { return DiametreRond(); }
    bool MargeSansTexte() const override { return true; }
    void Dessiner(QPainter& peintre) override;
    // Focus coming from another radio button checks this one, as moving through a group does.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int32_t FGroupeIndex = 0;
};

class TQxRadioButton : public TQxCustomRadioButton {
    Q_OBJECT

public:
    using TQxCustomRadioButton::TQxCustomRadioButton;
};
