/*
 * Lends a skinned frame to a selection window for one run: ExecuterDans attaches it and sets
 * Fenetre, which Executer needs, and a local guard undoes both on the way out.
 */
#include "controls/lists/QxDecoSelec.h"

TQxDecoSelecDelegue::TQxDecoSelecDelegue(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin)
{
}

TQxDecoSelec::TQxDecoSelec(TQxbsSkinData* skin) : TQxDecoSelecDelegue(nullptr, skin)
{
}

int32_t TQxDecoSelec::ExecuterDans(TQxSelecAvecHandlers* fenetre, TOptionsSelec options, bool prendrePolice)
{
    if (prendrePolice)
        fenetre->setFont(font());
    fenetre->AttacherControle(this, false);
    Fenetre = fenetre;
    // Its destructor runs on return and on an exception alike. The flag is a copy, so the guard
    // doesn't touch a frame that the window has already freed.
    struct Detacher {
        TQxDecoSelec* cadre;
        bool libere;
        ~Detacher()
        {
            if (libere)
                return;
            cadre->hide();
            cadre->setParent(nullptr);
            cadre->Fenetre = nullptr;
        }
    } detacher{this, (options & osLibererALaFermeture) != 0};
    return Executer(options);
}

int32_t TQxDecoSelec::Executer(TOptionsSelec options)
{
    return Fenetre->Executer(this, options);
}

void TQxDecoSelec::Rafraichir(int32_t mode)
{
    if (Fenetre != nullptr)
        Fenetre->Rafraichir(mode);
}
