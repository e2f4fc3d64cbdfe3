/*
 * Gives the rest of the program access to the current display without holding the workgroups
 * object: each call fetches it through a hook and does nothing when there is none. It also picks
 * the default display's path and keeps the last one in the user's preferences.
 */
#include "shell/workgroups/AffichagesApplication.h"

#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "datafile/OuvertureBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

std::string CheminAffichageParDefaut()
{
    return ModeConsultation() ? TGroupesDeTravail::CheminAffichage("VOK", "CLA", "VOK")
                              : TGroupesDeTravail::CheminAffichage("VOK", "MAT", "LISTE");
}

namespace affichages_application {

// The application object's workgroups; null before it exists.
TGroupesDeTravailVOK* GroupesDeLApplication()
{
    // Both the hook and its result may be null, so callers test the returned pointer.
    const auto& groupes = CrochetsDeLApplicationGroupes().GroupesDeTravail;
    return groupes ? groupes() : nullptr;
}

} // namespace affichages_application

void ActualiserAffichageCourant(int32_t argument)
{
    if (TGroupesDeTravailVOK* groupes = affichages_application::GroupesDeLApplication())
        groupes->ActualiserAffichage(argument);
}

void RedimensionnerAffichageCourant()
{
    if (TGroupesDeTravailVOK* groupes = affichages_application::GroupesDeLApplication())
        groupes->ReplacerAffichage();
}

void ReafficherAffichageCourant()
{
    const TGroupesDeTravailVOK* groupes = affichages_application::GroupesDeLApplication();
    const auto& afficher = CrochetsDeLApplicationGroupes().AfficherAffichageParChemin;
    if (groupes == nullptr || !afficher)
        return;
    // There may be workgroups but no current display, in which case nothing is shown again.
    if (const TAffichageVOK* courant = groupes->AffichageCourant())
        afficher(courant->Chemin(), true);
}

std::string CheminDernierAffichage()
{
    return PreferencesUtilisateur().AffichageCourant;
}

void FixerCheminDernierAffichage(const std::string& chemin)
{
    // Keeps at most the first 50 bytes; a shorter or empty path is stored whole.
    PreferencesUtilisateur().AffichageCourant = chemin.substr(0, 50);
}
