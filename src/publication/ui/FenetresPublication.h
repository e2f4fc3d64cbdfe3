#pragma once

// The windows of the publication and what the core asks of them: the connection settings window, the mailing
// dialog and the wait-window runners, the message pump of the SMS gateway's waits and the publication records
// that follow a change of periods. The other windows of the publication add their registrations here.

#include <functional>
#include <optional>
#include <utility>

// The main menu's commands that the publication's windows answer.
struct TCommandesPublicationShell {
    std::function<std::optional<std::pair<double, double>>()>& ChoisirPeriodeMajSMS;
    std::function<bool(double debut, double fin)>& MettreAJourStatutsSMS;
    std::function<void()>& CreerLettresTypesManquantes;
    std::function<void(bool modifiables)>& FixerLettresTypesModifiables;
    std::function<void()>& ActualiserSMSEnvoyes;
    std::function<bool()>& RepertoireHTMLPret;
    std::function<void()>& GererPagesHTML;
};

// Registers the publication's windows and fills the hooks they answer.
void InscrireFenetresPublication(const TCommandesPublicationShell& shell);
