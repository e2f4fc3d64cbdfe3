#pragma once

// The subjects each teacher can teach, his main ones marked (table "RELATIONPROFMATIERE"): one relation per
// (teacher, subject), never the nameless teacher or subject. Every routine acts on the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationProfMatiere {
    VOK_MEMBRES_LIEN(Professeur, Matiere);
    int32_t DureeTmp; // the duration total the derivation adds up
    uint8_t MatierePrincipale;
};
#pragma pack(pop)
static_assert(sizeof(TRelationProfMatiere) == 21);

constexpr uint32_t TailleEnregistrementRelationProfMatiere = 20;
constexpr uint32_t TailleEnregistrementRelationProfMatiereAncien = 16; // old stream, before version 10
namespace IndexRelationProfMatiere {
constexpr int32_t ProfesseurPrincipale = 3, MatiereProfesseur = 4, ProfesseurDuree = 5;
}

VOK_UNITE_TABLE(TRelationProfMatiere, TableRelationProfMatiere, AccesRelationProfMatiere);

inline constexpr auto& RelationProfMatiereCourante = AccesRelationProfMatiere::Courant;
inline constexpr auto& NombreRelationsProfMatiere = AccesRelationProfMatiere::Nombre;
void LireRelationsProfMatiere(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Refused for a missing or nameless teacher or subject, and for a pair already there.
bool AjouterRelationProfMatiere(uint32_t professeur, uint32_t matiere);
bool SupprimerRelationProfMatiereCourante(bool sansConfirmation = true);
bool ChercherRelationProfMatiere(uint32_t matiere, uint32_t professeur);
bool ModifierDureeTmpRelationProfMatiere(int32_t valeur);
bool ModifierMatierePrincipaleRelationProfMatiere(bool principale);

// Each relation with its teacher (its subject) current; the first true answer stops the walk. A teacher's
// subjects come main ones first, then the others, each by subject number. (The teachers' own walk by
// preferred subject is ParcourirProfesseursDeMatiere: this one walks the relations.)
bool ParcourirRelationsProfMatiereDeMatiere(uint32_t matiere, const std::function<bool()>& action);
bool ParcourirRelationsProfMatiereDeMatiereCourante(const std::function<bool()>& action);
bool ParcourirMatieresDeProfesseur(uint32_t professeur, const std::function<bool()>& action);
bool ParcourirMatieresDeProfesseurCourant(const std::function<bool()>& action);
// The teacher's relations from the largest duration total down.
bool ParcourirMatieresDeProfesseurParDuree(uint32_t professeur, const std::function<bool()>& action);

bool VerifierRelationProfMatiereCourante(bool reparer, bool signaler);
bool VerifierRelationsProfMatiere(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 subject, 5 DureeTmp, 6 MatierePrincipale.
std::string TracerRelationProfMatiereCourante(uint64_t champs, const std::string& suffixe = "",
                                              int32_t indentation = 0, bool idents = false, bool recursif = false);
