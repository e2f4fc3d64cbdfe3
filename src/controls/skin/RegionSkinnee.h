#pragma once

#include "controls/base/QxSkinnable.h"

#include <type_traits>
#include <utility>

class QResizeEvent;

// A control of the kind Base that keeps its skin data itself and whose shape follows the skin: its region is
// made again when the skin comes and at every resize.
template <class Base>
class TRegionSkinnee : public Base, public TSkinnableBSDelegue {
public:
    void FixerSkinDataControle(TQxbsSkinData* skin) override
    {
        TSkinnableBSDelegue::FixerSkinDataControle(skin);
        AppliquerRegion();
    }

protected:
    template <class... Arguments>
        requires std::is_constructible_v<Base, Arguments...>
    explicit TRegionSkinnee(Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), TSkinnableBSDelegue(this)
    {
    }

    virtual void AppliquerRegion() = 0;

    void resizeEvent(QResizeEvent* e) override
    {
        Base::resizeEvent(e);
        AppliquerRegion();
    }
};
