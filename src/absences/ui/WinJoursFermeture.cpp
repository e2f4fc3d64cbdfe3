/*
 * Edits the closing half-days of one month in a modal dialog. The dates already stored are loaded
 * into the day-selection frame, and on confirmation the frame is queried half-day by half-day to
 * rewrite the month; a cancel leaves the stored dates as they were.
 */
#include "absences/ui/WinJoursFermeture.h"

#include "absences/StatistiquesDEP.h"
#include "absences/ui/FrameSelecJoursDansMois.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/containers/ArrayDemiJourOfTDateTime.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "settings/InfosBase.h"

#include <memory>

bool EditerJoursFermeture(uint16_t mois, uint16_t annee)
{
    // A month outside 1 to 12 gives the same false as a cancel, before any window is built.
    if (mois < 1 || mois > 12)
        return false;
    std::unique_ptr<TQxSkinBoiteDeDialogue> boite(new TQxSkinBoiteDeDialogue(
        nullptr, {QxBOK, QxBCancel}, TexteTraduit("WinJoursFermetureTitre"), ClasseCadre<TFrameSelectionJour>()));
    auto* cadre = static_cast<TFrameSelectionJour*>(boite->Cadre());
    cadre->Configurer(mois, annee, false, clRed);
    // Without stored dates the month opens with nothing preselected.
    if (const TArrayDemiJourOfTDateTime* dates = InfosBase().DatesDEP.get())
        for (uint32_t demi = 0; demi < 2; ++demi)
            for (int32_t i = 0; i < dates->DemiJournee(demi).NombreElements(); ++i)
                cadre->AjouterDate(demi, dates->DemiJournee(demi).Element(i));
    boite->AjusterTailleAuCadre();
    if (boite->Executer() != ResultatModal(QxBOK))
        return false;
    // The callback reads the frame inside the dialog, so boite must still be alive here.
    FixerJoursFermetureDuMois(mois, annee, [cadre](uint32_t demi, double date) { return cadre->EstSelectionnee(demi, date); });
    return true;
}
