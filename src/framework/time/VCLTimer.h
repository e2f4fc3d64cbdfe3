#pragma once

#include <cstdint>

#include "framework/base/NotifyEvent.h"
#include "framework/base/ObjetInterfacable.h"

class TTimer;

// What makes timers tick: the interface layer installs one (an event-loop timer per TTimer).
// Without a driver, timers keep their settings and never fire on their own.
class ITimerDriver {
public:
    virtual ~ITimerDriver() = default;
    // The timer's interval, enabled state or handler changed: (re)arm or stop it.
    virtual void TimerChanged(TTimer& timer) = 0;
    // The timer is being destroyed.
    virtual void TimerRemoved(TTimer& timer) = 0;
};

// Installs the driver (null removes it); the previous one is returned.
ITimerDriver* InstallTimerDriver(ITimerDriver* driver);

// A timer component: every Interval milliseconds while Enabled, OnTimer is called with the timer.
class TTimer : public TObject {
public:
    explicit TTimer(TObject* owner = nullptr);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    TObject* Owner() const { return FOwner; }
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent v);
    // Whether the driver should run it: enabled, a positive interval and a handler.
    bool Armed() const { return FEnabled && FInterval > 0 && FOnTimer; }

    // Called by the driver when the interval has elapsed.
    void Tick();

private:
    void Changed();

    TObject* FOwner;
    uint32_t FInterval = 1000;
    bool FEnabled = true;
    TNotifyEvent FOnTimer;
};

// The program's own timer class.
class TVokTimer : public TTimer {
public:
    using TTimer::TTimer;
};
