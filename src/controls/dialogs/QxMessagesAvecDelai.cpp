#include "controls/dialogs/QxMessagesAvecDelai.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <cstdint>

TQxCustomDelai::~TQxCustomDelai()
{
    delete FMinuterie.data();
}

uint32_t TQxCustomDelai::Delai() const
{
    return FMinuterie != nullptr ? static_cast<uint32_t>(FMinuterie->interval()) : 0;
}

void TQxCustomDelai::SetDelai(uint32_t millisecondes)
{
    if (FBoite == nullptr)
        return;
    if (millisecondes == 0) {
        delete FMinuterie.data();
        return;
    }
    if (FMinuterie == nullptr) {
        FMinuterie = new QTimer(FBoite);
        // Counted to the millisecond: a coarse timer may run 5 % off.
        FMinuterie->setTimerType(Qt::PreciseTimer);
        QObject::connect(FMinuterie, &QTimer::timeout, FBoite, [this] { Expirer(); });
    }
    FMinuterie->stop();
    FMinuterie->setInterval(static_cast<int>(std::min<uint32_t>(millisecondes, INT32_MAX)));
    FMinuterie->start();
}

void TQxCustomDelai::Expirer()
{
    if (FBoite == nullptr)
        return;
    // Closed as by Escape: no button, answer 0, and the dialog's own result says the same (not "accepted").
    FBoite->setResult(QDialog::Rejected);
    if (FBoite->isVisible() && FBoite->isModal())
        FBoite->close();
}
