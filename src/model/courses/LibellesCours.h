#pragma once

// The labels a course may carry (general teaching, directed work...): a short text of the base's
// list; three default labels that the ordinary commands neither rename nor delete.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TLibelleCours {
    int32_t Position;
    uint32_t Ident;
    uint8_t Libelle[21];
};
#pragma pack(pop)

extern const cadre::Table TableLibelleCours;

void InscrireTableLibellesCours();
// `nombre` labels of an old-format stream: before 10 the label alone (21 bytes), each given the next
// Ident and translated from its rank; from 10 on the current layout. Without `garder`, passed over.
void LireLibellesCours(TFluxAncienFormat& flux, uint32_t nombre, bool garder);
void DeclarerTableLibelleCours(TNetBase& base);

bool ChercherLibelleCoursDIdent(uint32_t ident);
bool ExisteLibelleCoursDIdent(uint32_t ident);
uint32_t LibelleCoursDIdent(uint32_t ident);
bool ChercherLibelleCoursDeTexte(std::string_view texte);
// The position from 1 of the label of that text, or of the first one after it; the count past the last.
uint32_t PositionLibelleCoursDeTexte(std::string_view texte);
uint32_t IdentLibelleCours(uint32_t libelle);
bool LibelleCoursExiste(uint32_t libelle);
inline uint32_t LibelleCoursSansNom() { return 0; }
uint32_t NombreLibellesCours();
std::string TexteLibelleCourant();
std::string TexteLibelleCours(uint32_t libelle);
bool EstLibelleCoursParDefaut();

bool AjouterLibelleCoursCourant();
bool AjouterLibelleCours(std::string_view texte);
bool ModifierLibelleCoursCourant(std::string_view texte);
// Bit 0: a default label (asked by bit 0); bit 1: a course uses it (asked by bit 1).
uint32_t TesterSuppressionLibelleCours(uint32_t demandees);
bool LibelleCoursNonSupprimable();
// Unforced, a default label is refused; the courses that carry the label lose it.
bool SupprimerLibelleCoursCourant(bool forcer);
bool VerifierTableLibelleCours(bool reparer, bool signaler);
std::string TracerLibelleCoursCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerLibelleCours(uint32_t libelle, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0);
