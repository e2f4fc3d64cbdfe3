#pragma once

// How the lists name a part of a class, and which part or group the parts window and the group window
// designate for the windows that follow them.

#include <cstdint>
#include <string>

// The user's preference for part names: 1 complete, 2 partial (the default), 0 plain.
uint8_t AffichageNomsParties();
// The name form (of NomPartieCourante) a list uses when it does not show the part's class: 3 for 1, 2 for
// 2, else 0.
int32_t FormeNomPartieAvecClasse(uint8_t preference);
// The current part's name as a list shows it; six blanks first with `blancs`.
std::string NomPartieCouranteAffiche(uint8_t preference, bool blancs, bool classeAffichee);

// ---- Designations -----------------------------------------------------------------------------------
// Written by the parts window and by the group window; the readers below test the flag first, so what a
// closed window left behind is never read.
struct TDesignationsParties {
    bool FicheAffPartiesActive = false;
    uint32_t PartieDesignee = 0;
    bool GroupesEtComposantes = false; // the group window entered as the components of a group (kind 5)
    uint32_t GroupeAffiche = 0;
};
TDesignationsParties& DesignationsParties();
// The designated part, 0 when none counts.
uint32_t PartieDesigneeActive();
// The shown group, 0 when none counts.
uint32_t GroupeAfficheActif();
