#pragma once

// The rules of the GEP workgroup: its five tabs (subjects, teachers, classes, groups, services), its
// titles after the school-management software of the first establishment, its entry refused while the
// base holds no GEP data, and the current GEP establishment that every GEP display shows. The workgroup
// object and its tree are the shell's (TGroupeDeTravailGEP, shell/workgroups), built from these.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

void InscrireGroupeGEP();

struct TOngletGEP {
    const char* Id;
    const char* Titre;
    // The resource genre made current on entering the tab; 255 none.
    uint8_t Genre;
    const char* ClasseFiche;
    const char* ClasseListe;
    // The display's genre; 0 for the services display, which has titles of its own.
    uint8_t GenreAffichage;
};
// The tabs in their order; the first is the workgroup's first current tab.
std::span<const TOngletGEP> OngletsGEP();

// "GEP / STS", "GEP" or "STS": by the first establishment's option, "GEP / STS" without a base.
std::string NomGroupeGEP(bool baseChargee);
// The tree title of a list display of the first four tabs.
std::string TitreAffichageGEP(bool baseChargee);

// After the workgroups' own veto: a user's entry refused for want of GEP data is told why.
bool AutoriserEntreeGEP(bool effectif);

// What the shell tells of its workgroup: created (and the current establishment back to 1) or gone;
// entered or left; the tab made current.
void FixerGroupeGEPExiste(bool existe);
void FixerGroupeGEPCourant(bool courant);
void FixerOngletGEPCourant(std::string_view onglet);

// The establishment the GEP displays and correspondence windows show; the base's default one while none is
// chosen or once the chosen one is gone. An establishment that does not exist is not taken.
uint32_t EtablissementGEPCourant();
void FixerEtablissementGEPCourant(uint32_t etablissement);

// One line per establishment in rank order ("kind name - other"); the index of the current one,
// 0 when it names none.
std::vector<std::string> ListerEtablissements(int32_t& index);

// The exported-data line of the current GEP establishment.
std::string TexteDonneesGEPExportees();

// Whether the GEP workgroup is the current workgroup, whatever its tab.
bool GroupeGEPAffiche();
// Whether the GEP workgroup is current and shows that tab; its groups tab.
bool OngletGEPAffiche(std::string_view onglet);
bool ListeGroupesGEPAffichee();
