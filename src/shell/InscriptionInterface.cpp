#include "shell/InscriptionInterface.h"

#include "controls/VokMessage.h"
#include "framework/base/AfficherMessage.h"

void InscrireUnitesDeLInterface()
{
    CrochetsDuMessage().AfficherMessageParDefaut = AfficherMessageParDefaut;
}
