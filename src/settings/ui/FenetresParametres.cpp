#include "settings/ui/FenetresParametres.h"
#include "framework/base/Crochets.h"

#include "settings/CrochetsParametres.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresGrille.h"
#include "settings/ui/FicSaisieParametresEnListe.h"
#include "settings/ui/FicSaisiePonderation.h"
#include "settings/ui/FicParametreEtablissementSites.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FicParametreEtablissementIdentite.h"
#include "settings/ui/FrameEtablissementLogo.h"
#include "settings/ui/FicheParametreEtablissementHoraires.h"
#include "settings/ui/FrameParametrePreferencesCouleurs.h"
#include "settings/ui/GroupesParametres.h"
// The half-board, mid-day and breaks pages.
#include "settings/ui/FicParametreEtablissementRecreations.h"
// The general, backup, HTML, resources and placement pages.
#include "settings/ui/PagesPreferences.h"

namespace {

// The object of an item: the group, or its tab; null when unknown or without the model.
TObjetAffichage* ObjetParametre(const std::string& groupe, const std::string& onglet)
{
    TGroupesParametres* groupes = GroupesParametres();
    if (groupes == nullptr)
        return nullptr;
    TGroupeDeTravail* g = groupes->GroupeParNom(groupe);
    if (g == nullptr || onglet.empty())
        return g;
    return g->Onglets()->OngletParNom(onglet);
}

} // namespace

bool GroupeParametresExiste(const std::string& groupe)
{
    return GroupesParametres() != nullptr && GroupesParametres()->GroupeParNom(groupe) != nullptr;
}

bool ParametreEstCourant(const std::string& groupe, const std::string& onglet)
{
    TObjetAffichage* objet = ObjetParametre(groupe, onglet);
    return objet != nullptr && objet->EstCourant();
}

bool ParametreEstVisible(const std::string& groupe, const std::string& onglet)
{
    TObjetAffichage* objet = ObjetParametre(groupe, onglet);
    return objet != nullptr && objet->Visible;
}

bool MettreAJourGroupesParametres()
{
    bool change = false;
    if (TGroupesParametres* groupes = GroupesParametres())
        groupes->MettreAJour(nullptr, change);
    return change;
}

void InscrireFenetresParametres()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDesFenetresParametres);
    CrochetsParametres& coeur = CrochetsDesParametres();
    coeur.OuvrirParametres = OuvrirParametres;
    coeur.ParametrerGrille = [](bool conversion, int32_t* decalageDebut) {
        return ParametrerGrille(conversion, decalageDebut);
    };
    // The pages of the establishment's identity and heading.
    InscrirePagesIdentiteEtablissement();
    InscrirePageEnteteEtablissement();
    // The half-board, mid-day and breaks pages.
    InscrirePagesDemiPensionEtPauses();
    // The pages of the hours and of the colours.
    InscrireFicheParametreEtablissementHoraires();
    InscrireFrameParametrePreferencesCouleurs();
    // The general, backup, HTML, resources and placement pages.
    InscrirePagesPreferences();
    // The page of the parameters in lists.
    InscrireFicheSaisieParametresEnListe();
    // The weighting entry and the choosers of the course commands.
    InscrireFicSaisiePonderation();
    // The sites page of the establishment.
    InscrireFicheParametreEtablissementSites();
}
