#pragma once

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>

// A wait window of the kind Base that the user cannot close while its work runs: closing it or pressing
// Escape would hide it while the work goes on, so both only ask the work to stop, where it can be stopped.
template <class Base>
class TAttenteSansFermeture : public Base {
protected:
    using Base::Base;

    // Whether a closing is refused now: always, unless the window says otherwise.
    virtual bool FermetureRefusee() const { return true; }
    // What Escape and a refused closing ask of the work: nothing, unless the window can stop it.
    virtual void DemanderArret() {}
    // Whether the keys other than Escape reach the window; otherwise the window takes none.
    virtual bool AutresTouches() const { return false; }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Escape && AutresTouches()) {
            Base::keyPressEvent(e);
            return;
        }
        if (e->key() == Qt::Key_Escape)
            DemanderArret();
        e->accept();
    }

    void closeEvent(QCloseEvent* e) override
    {
        if (!FermetureRefusee()) {
            Base::closeEvent(e);
            return;
        }
        DemanderArret();
        e->ignore();
    }
};
