/*
 * Sets check boxes, radio buttons and memos from code while keeping their change handlers quiet. A
 * box loses its OnClick during the change and gets it back from a destructor; a memo has its
 * signals blocked by Qt's scoped blocker.
 */
#include "printing/ui/ControlesImpressionSansEvenement.h"

#include "controls/edits/QxMemo.h"
#include "controls/buttons/QxSkinCheckBox.h"

#include <QtCore/QSignalBlocker>

#include <utility>

namespace controles_impression {

// The box's click handler detached while `changer` runs, then put back, also when an exception passes.
template <class F>
void SansClic(TQxCustomCBRB& boite, F&& changer)
{
    struct Remise {
        TQxCustomCBRB& Boite;
        TNotifyEventQt Gestionnaire;
        ~Remise() { Boite.OnClick = std::move(Gestionnaire); }
    } remise{boite, std::move(boite.OnClick)};
    // Moving a handler out does not promise to leave the source empty, hence the explicit reset
    // before `changer` runs.
    boite.OnClick = nullptr;
    changer();
}

} // namespace controles_impression

void CocherRadioSansEvenement(TQxSkinRadioButton& bouton, bool coche)
{
    controles_impression::SansClic(bouton, [&] { bouton.SetChecked(coche); });
}

void CocherSansEvenement(TQxSkinCheckBox& boite, bool coche)
{
    controles_impression::SansClic(
        boite, [&] { boite.SetState(coche ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); });
}

bool EstCoche(const TQxSkinCheckBox& boite)
{
    return boite.State() == TCheckBoxState::cbChecked;
}

void RemplirMemoSansEvenement(TQxMemo& memo, const std::vector<std::string>& lignes)
{
    const QSignalBlocker bloque(memo);
    memo.clear();
    for (const std::string& ligne : lignes)
        memo.appendPlainText(QString::fromStdString(ligne));
}
