#pragma once

#include <cstdint>

#include "framework/base/NotifyEvent.h"
#include "framework/base/ObjetInterfacable.h"

// Lets a plain routine stand where an event handler is required. The adapter must outlive the event
// it is attached to.
class TAppelRoutine : public TObject {
public:
    using TRoutine = void (*)(TObject* sender);
    explicit TAppelRoutine(TRoutine routine) : FRoutine(routine) {}

    TNotifyEvent Evenement() { return [this](TObject* sender) { Appeler(sender); }; }
    void Appeler(TObject* sender)
    {
        if (FRoutine != nullptr)
            FRoutine(sender);
    }

private:
    TRoutine FRoutine;
};

// A stored call for AppelerRoutineEnregistree: the routine and its two arguments.
struct TAppelEnregistre {
    bool (*Routine)(void* premier, void* second) = nullptr;
    void* Premier = nullptr;
    void* Second = nullptr;
};

// Callbacks of the record walkers: a filter accepting every record,
bool ToujoursVrai(const void* article);
// one that adds one to the 32-bit counter at the context's address and lets the walk go on (false),
bool CompterElement(void* compteur);
// and one that runs a stored call.
bool AppelerRoutineEnregistree(const TAppelEnregistre* appel);
