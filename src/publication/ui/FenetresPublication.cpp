/*
 * Connects the publication's windows to the core at start-up. It fills the hook that follows a
 * change of periods and the SMS client's pump, then calls each window's own registration. The
 * shell's commands are handed on as references to its std::function objects, so a registration can
 * fill them in place even though the structure itself is const.
 */
#include "publication/ui/FenetresPublication.h"

#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "publication/ClientSMS.h"
#include "publication/WinPublication.h"
#include "publication/ui/ActionsPublipostage.h"
#include "publication/ui/FicHTML.h"
#include "publication/ui/FicPublipostage.h"
#include "publication/ui/FicEditionEtEnvoiSMS.h"
#include "publication/ui/FicImpArchiveCourrier.h"
#include "publication/ui/FicImpSMSEnvoyes.h"
#include "publication/ui/FicheAffSMSEnvoyes.h"
#include "publication/ui/FicheAffSMSType.h"
#include "publication/ui/FicheArchiveCourrier.h"
#include "publication/ui/FicheDialoguePublipostage.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "publication/ui/FicheLettreType.h"
#include "publication/ui/FicheMajSMS.h"
#include "publication/ui/FicheParametresSmtpSkinee.h"

#include <QtCore/QCoreApplication>

void InscrireFenetresPublication(const TCommandesPublicationShell& shell)
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaFichePeriodes().MettreAJourPublicationsFrontiere = EffacerPublicationsApresChangementDePeriodes;
    // The windows stay responsive while the gateway is waited for; the stop button of the wait window in
    // progress stops the wait.
    CrochetsDuClientSMS().Pomper = [] {
        // Events are processed before the wait window is looked up, so a click on its stop button
        // handled here counts at once. With no wait window the pump answers false and the waiting
        // goes on.
        QCoreApplication::processEvents();
        IPatience* patience = PatienceSkinCourante();
        return patience != nullptr && patience->Interrompu();
    };
    InscrireFicheParametresSmtpSkinee();
    InscrireActionsPublipostage();
    InscrireFicPublipostage();
    InscrireFicheAffSMSType();
    InscrireFicEditionEtEnvoiSMS();
    InscrireFicheMajSMS(shell.ChoisirPeriodeMajSMS, shell.MettreAJourStatutsSMS);
    InscrireFicheLettreType(shell.CreerLettresTypesManquantes, shell.FixerLettresTypesModifiables);
    InscrireFicheAffSMSEnvoyes(shell.ActualiserSMSEnvoyes);
    InscrireFicheArchiveCourrier();
    InscrireFicImpArchiveCourrier();
    InscrireFicImpSMSEnvoyes();
    // InscrireFicHTML assigns both functions, so the shell can call them only after this line.
    InscrireFicHTML(shell.RepertoireHTMLPret, shell.GererPagesHTML);
    InscrireFicheEmailEmploi();
}
