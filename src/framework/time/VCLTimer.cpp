/*
 * Reports each timer's changes and destruction to a single process-wide driver, which is not owned
 * here and calls Tick back.
 */
#include "framework/time/VCLTimer.h"

#include <utility>

namespace {
ITimerDriver* Driver = nullptr;
}

ITimerDriver* InstallTimerDriver(ITimerDriver* driver)
{
    // Existing timers are not announced to the new driver; it hears of one at that timer's next
    // change.
    return std::exchange(Driver, driver);
}

TTimer::TTimer(TObject* owner) : FOwner(owner) {}

TTimer::~TTimer()
{
    if (Driver != nullptr)
        Driver->TimerRemoved(*this);
}

void TTimer::Changed()
{
    if (Driver != nullptr)
        Driver->TimerChanged(*this);
}

void TTimer::SetInterval(uint32_t v)
{
    if (v != FInterval) {
        FInterval = v;
        Changed();
    }
}

void TTimer::SetEnabled(bool v)
{
    if (v != FEnabled) {
        FEnabled = v;
        Changed();
    }
}

void TTimer::SetOnTimer(TNotifyEvent v)
{
    FOnTimer = std::move(v);
    Changed();
}

void TTimer::Tick()
{
    if (FEnabled && FOnTimer)
        FOnTimer(this);
}
