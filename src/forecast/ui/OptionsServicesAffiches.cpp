/*
 * Runs the options dialog of the service lists and copies the confirmed choices into the shared
 * settings returned by ReglagesServices. A bit mask decides which check boxes exist, and the same
 * mask decides which settings are written back. The teacher window reaches both the dialog and one
 * setting through hooks that are installed once by the registration function.
 */
#include "forecast/ui/OptionsServicesAffiches.h"

#include "forecast/services/WinServi.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "framework/base/AfficherMessage.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/gfx/TexteTraduit.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"

std::function<bool(TQxSkinBoiteDeDialogueNCheckBox& boite)>& ReponseOptionsServices()
{
    // One instance lives for the whole program; returning it by reference lets a caller install or
    // clear the answer by assignment.
    static std::function<bool(TQxSkinBoiteDeDialogueNCheckBox&)> reponse;
    return reponse;
}

bool ParametrerListeServices(uint8_t options)
{
    TReglagesServices& reglages = ReglagesServices();
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxSkinBoiteDeDialogueNCheckBox boite(nullptr, {QxBOK, QxBCancel}, TexteTraduit("WinAffServiceParametrageListe"),
                                          skin ? skin() : nullptr);
    boite.SetLargeur(320);
    const QString pond = QStringLiteral("Pond"), extr = QStringLiteral("Extr");
    if (options & OptionsServices::PonderationNulle)
        boite.AjouterCaseACocher(TexteTraduit("WinAffServiceAfficherPonderationNulle"), 0, pond, -1,
                                 reglages.AvecPonderationNulle, {});
    if (options & OptionsServices::CoursExtraits)
        boite.AjouterCaseACocher(TexteTraduit("WinAffServiceAfficherCoursExtraits"), 0, extr, -1,
                                 reglages.SeulementCoursExtraits, {});
    bool ok = false;
    // The boxes are already added here, so an installed answer can tick them before they are read
    // below.
    if (const auto& reponse = ReponseOptionsServices())
        ok = reponse(boite);
    else {
        boite.Executer();
        ok = ResultatModal(boite.BoutonPresse()) == ResultatMessage::OK;
    }
    if (!ok)
        return false;
    // The mask is tested again because a box that was not added has no state to read: with options
    // = 1, SeulementCoursExtraits keeps its value.
    if (options & OptionsServices::PonderationNulle)
        reglages.AvecPonderationNulle = boite.CaseCochee(pond);
    if (options & OptionsServices::CoursExtraits)
        reglages.SeulementCoursExtraits = boite.CaseCochee(extr);
    return true;
}

void InscrireOptionsServicesAffiches()
{
    VOK_UNITE_INSCRITE();
    CrochetsEnseignementProfesseur& c = CrochetsDeLEnseignementProfesseur();
    // The setting is read at each call, so the hook follows later changes.
    c.AfficherPonderationNulle = [] { return ReglagesServices().AvecPonderationNulle; };
    c.ReglerListeServices = [] {
        return ParametrerListeServices(OptionsServices::PonderationNulle | OptionsServices::CoursExtraits);
    };
}
