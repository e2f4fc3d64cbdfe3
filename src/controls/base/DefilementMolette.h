#pragma once

#include <cstdint>

class QWheelEvent;

// Turns wheel events into whole steps. A wheel notch is 120 units of angle: a mouse sends one event per
// notch (or one for several), a touchpad many small ones; a touchpad that reports pixels is counted in
// pixels, one step per `pixelsParPas`. What is left of a step waits for the next events and is added to
// them whatever their direction, so that a slow touchpad moves as far as a wheel and a turn back first
// takes back what was left.
class TAccumulateurMolette {
public:
    // The steps of one event on the vertical axis: positive downwards (the wheel turned towards the user).
    int32_t Pas(const QWheelEvent& evenement, int32_t pixelsParPas);
    void Oublier();

private:
    int32_t FAngle = 0;
    int32_t FPixels = 0;
};
