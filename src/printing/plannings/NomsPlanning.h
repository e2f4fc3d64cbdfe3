#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <string>

struct TEtatPlanning;
struct TRessourcesPlanning;

// The resource names as the planning blocks and the names column show them.

// A teacher: the trimmed code when `parCode` and it is not empty; otherwise the name, then with AvecPrenom a
// space and the trimmed first name (its initial and "." with InitialePrenom), the whole trimmed, preceded by
// the civility and a space with AvecCivilite when the school shows civilities.
std::string NomProfesseurPlanning(const std::string& nom, const std::string& prenom, const std::string& code,
                                  const std::string& civilite, bool parCode, bool civilitesAffichees,
                                  const TEtatPlanning& etat);
// A part of class: "<class> part" with PartieAvecClasse.
std::string NomPartiePlanning(const std::string& classe, const std::string& partie, const TEtatPlanning& etat);
// A room of more than one occurrence is measured with its capacity: "name[30]", "name[-]" without one.
QString NomSalleMesure(const QString& nom, uint32_t occurrences, int32_t capacite);
// The names font lowered from `hauteur` (to `minimum` when one above, else by 2) until every name holds in
// `place` on the printer canvas, or the minimum is reached.
int32_t HauteurPoliceNomsAjustee(const QStringList& noms, int32_t place, int32_t hauteur, int32_t minimum);

// ---- on the base ----

// The record made current in the table of its genre; false when it is not there.
bool PositionnerRessource(uint8_t genre, uint32_t enregistrement);
// The name of a resource as the blocks show it: a teacher as NomProfesseurPlanning says (by code when
// `parCode`), a part by NomPartiePlanning, the others by their name.
std::string NomRessourceAffiche(uint8_t genre, uint32_t ressource, const TEtatPlanning& etat, bool parCode,
                                bool civilitesAffichees);
// The length of the plain name of a resource (0 when empty or unknown).
int32_t LongueurNomRessource(uint8_t genre, uint32_t enregistrement);
// HauteurPoliceNoms lowered until each listed name (a room of several occurrences with its capacity) holds
// in the names column (hours across) or a unit's width (hours down); the height kept.
int32_t AjusterPoliceNoms(const TRessourcesPlanning& liste, TEtatPlanning& etat);
