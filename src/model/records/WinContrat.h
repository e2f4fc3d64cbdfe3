#pragma once

// Contracts of private schools under contract with the state, as the STS-Web and SCONET imports
// bring them: a one-character code, a management code and two labels. The contract of empty code
// stands for none. Contracts are never changed nor deleted once created.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TContrat {
    VOK_MEMBRES_TETE;
    uint8_t Code[2];
    uint8_t CodeGestion[3];
    uint8_t LabelCourt[11];
    uint8_t LabelLong[41];
};
#pragma pack(pop)

extern const cadre::Table TableContrat;

void InscrireTableContrat();
void CreerContratsParDefaut();

void InitialiserContratCourant();
bool ContratCourantSansCode();
bool ChercherContratSansCode();
uint32_t ContratSansCode();
bool ChercherContratDIdent(uint32_t ident);
uint32_t ContratDIdent(uint32_t ident);
uint32_t IdentContrat(uint32_t contrat);
bool ExisteContratDIdent(uint32_t ident);
// The text is cut to one character.
bool ChercherContratDeCode(std::string_view code);
bool ContratExiste(uint32_t contrat);
uint32_t NombreDeContrats();

std::string CodeContratCourant();
std::string CodeContrat(uint32_t contrat);
std::string CodeGestionContratCourant();
std::string LabelCourtContratCourant();
std::string LabelLongContratCourant();
// The first text that is not empty among the long label, the short label, the management code and
// the code.
std::string LibelleContratCourant();
std::string LibelleContrat(uint32_t contrat);

// Work-record fillers for the imports (each text cut to its capacity), before AjouterContratCourant.
void FixerCodeContratCourant(std::string_view code);
void FixerCodeGestionContratCourant(std::string_view code);
void FixerLabelCourtContratCourant(std::string_view label);
void FixerLabelLongContratCourant(std::string_view label);
bool AjouterContratCourant();
// False when a contract of that code (cut to one character, case ignored) exists.
bool CreerContrat(std::string_view code);

// Fields: 0 number, 1 position, 2 Ident, 3 code, 4 management code, 5 short label, 6 long label.
std::string TracerContratCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerContrat(uint32_t contrat, uint64_t champs, const std::string& suffixe = "",
                          int32_t indentation = 0);
