#include "shell/InscriptionInterface.h"

#include "controls/QxPanelTitre.h"
#include "controls/QxPatience.h"
#include "controls/SaisieDuree.h"
#include "controls/Saisies.h"
#include "controls/VokMessage.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "shell/ApplicationVok.h"
#include "shell/BlocPrincipal.h"

void InscrireUnitesDeLInterface()
{
    CrochetsDuMessage().AfficherMessageParDefaut = AfficherMessageParDefaut;
    // The in-place entries that run their own loop (the dialogs' date field will add its own).
    InscrireTestEntreeEnCours(EstSaisieDureeEnCours);
    CrochetsDeLaPatience().CreerPatience = CreerFenetrePatience;
    // The application object the holder makes is the program's.
    TInstanceApplicationTarvesk::EnregistrerClasse([] { return std::make_unique<TApplicationVok>(); });
    // The main block's message box, skinned wait windows, users base hooks, pump and activation.
    InscrireBlocPrincipal();
    // The rounded forms' banners.
    InscrirePanelTitre();
}
