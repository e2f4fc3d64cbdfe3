/*
 * Chooses the form in which lists name a part of a class, and answers which part or group is
 * designated at the moment, with 0 for none.
 */
#include "lists/WinAffPartieDeClasse.h"

#include "model/records/PartiesDeClasse.h"
#include "settings/PreferencesUtilisateur.h"

uint8_t AffichageNomsParties() { return PreferencesUtilisateur().AffichageNomParties; }

int32_t FormeNomPartieAvecClasse(uint8_t preference)
{
    return preference == 1 ? 3 : preference == 2 ? 2 : 0;
}

std::string NomPartieCouranteAffiche(uint8_t preference, bool blancs, bool classeAffichee)
{
    // With the class shown, preference 1 gives form 1 and the others 0; without it, preferences 1
    // and 2 give forms 3 and 2.
    const int32_t forme = !classeAffichee ? FormeNomPartieAvecClasse(preference) : preference == 1 ? 1 : 0;
    std::string nom = NomPartieCourante(forme);
    return blancs ? std::string(6, ' ') + nom : nom;
}

TDesignationsParties& DesignationsParties()
{
    static TDesignationsParties designations;
    return designations;
}

uint32_t PartieDesigneeActive()
{
    const TDesignationsParties& d = DesignationsParties();
    return d.FicheAffPartiesActive ? d.PartieDesignee : 0;
}

uint32_t GroupeAfficheActif()
{
    const TDesignationsParties& d = DesignationsParties();
    return d.GroupesEtComposantes ? d.GroupeAffiche : 0;
}
