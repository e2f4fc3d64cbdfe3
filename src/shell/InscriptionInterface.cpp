#include "shell/InscriptionInterface.h"

#include "controls/VokMessage.h"
#include "datafile/AfficherMessage.h"

void InscrireUnitesDeLInterface()
{
    CrochetsDuMessage().AfficherMessageParDefaut = AfficherMessageParDefaut;
}
