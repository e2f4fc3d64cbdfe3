#pragma once

#include <QtGui/QShowEvent>

#include <utility>

// A window whose first showing does a step of its own, once: the lines of a report laid out, the saved options
// put into the controls, the first page of an assistant. A caller may prepare the window before it shows, to
// have it laid out at its final size; showing it again does not do the step again.
template <class Fiche>
class TFichePreparee : public Fiche {
public:
    using Fiche::Fiche;

    void Preparer()
    {
        if (!std::exchange(FPrepare, true))
            Preparation();
    }
    bool Prepare() const { return FPrepare; }

protected:
    void showEvent(QShowEvent* e) override
    {
        Fiche::showEvent(e);
        Preparer();
    }
    virtual void Preparation() = 0;

private:
    bool FPrepare = false;
};
