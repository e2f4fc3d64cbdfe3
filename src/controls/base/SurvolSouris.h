#pragma once

#include <QtCore/QEvent>
#include <QtGui/QEnterEvent>

// A control of the kind Base told when the pointer comes over it and when it leaves.
template <class Base>
class TSurvolSouris : public Base {
protected:
    using Base::Base;

    virtual void SurvolChange(bool dedans) = 0;

    void enterEvent(QEnterEvent* e) override
    {
        Base::enterEvent(e);
        SurvolChange(true);
    }

    void leaveEvent(QEvent* e) override
    {
        Base::leaveEvent(e);
        SurvolChange(false);
    }
};
