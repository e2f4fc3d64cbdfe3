#include "shell/InscriptionInterface.h"

#include "controls/SaisieDuree.h"
#include "controls/Saisies.h"
#include "controls/VokMessage.h"
#include "framework/base/AfficherMessage.h"

void InscrireUnitesDeLInterface()
{
    CrochetsDuMessage().AfficherMessageParDefaut = AfficherMessageParDefaut;
    // The in-place entries that run their own loop (the dialogs' date field will add its own).
    InscrireTestEntreeEnCours(EstSaisieDureeEnCours);
}
