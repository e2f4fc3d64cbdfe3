#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <string>

struct TEtatPlanning;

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
