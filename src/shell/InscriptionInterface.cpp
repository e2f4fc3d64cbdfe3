#include "shell/InscriptionInterface.h"

#include "controls/Patienc2.h"
#include "controls/Patience.h"
#include "controls/QxPanelTitre.h"
#include "controls/QxPatience.h"
#include "controls/SaisieDuree.h"
#include "controls/Saisies.h"
#include "controls/VokMessage.h"
#include "framework/base/AfficherMessage.h"

void InscrireUnitesDeLInterface()
{
    CrochetsDuMessage().AfficherMessageParDefaut = AfficherMessageParDefaut;
    // The in-place entries that run their own loop (the dialogs' date field will add its own).
    InscrireTestEntreeEnCours(EstSaisieDureeEnCours);
    // The plain wait forms; the shell puts its progress window in their place.
    CrochetsPatience& patience = CrochetsDeLaPatience();
    patience.Executer = PatienterParDefaut;
    patience.ExecuterAvecDonnee = PatienterParDefaut;
    patience.Executer2 = Patience2ParDefaut;
    patience.Executer2AvecDonnee = Patience2AvecDonneeParDefaut;
    patience.Executer2Methode = Patience2ParDefaut;
    patience.Executer2MethodeAvecDonnee = Patience2AvecDonneeParDefaut;
    patience.CreerPatience = CreerFenetrePatience;
    // The rounded forms' banners.
    InscrirePanelTitre();
}
