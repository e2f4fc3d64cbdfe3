#pragma once

// The teachers of the subject alignments (table "RELATIONALIGNEMENTMATIERE"): a pair (subject alignment,
// teacher), unique. With them, the removal of a subject alignment from its alignment and the dissolution of
// an alignment, which keep each service's teachers in an alignment of its own.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
VOK_ARTICLE_LIEN(TRelationAlignementMatiere, Professeur, AlignementMatierePrevisionnel);
#pragma pack(pop)

extern const cadre::Table TableRelationAlignementMatiere;

constexpr uint32_t TailleRelationAlignementMatiere = 12;
namespace IndexRelationAlignementMatiere {
constexpr int32_t AlignementProfesseur = 3, ProfesseurAlignement = 4;
}

void InscrireTableRelationsAlignementMatiere();

TRelationAlignementMatiere* RelationAlignementMatiereCourante();
uint32_t NombreRelationsAlignementMatiere();
// Refused for a teacher that does not exist or is the nameless one, a subject alignment that does not exist,
// and a pair already there.
bool CreerRelationAlignementMatiere(uint32_t professeur, uint32_t alignementMatiere);
bool ChercherRelationAlignementMatiere(uint32_t alignementMatiere, uint32_t professeur);
bool SupprimerRelationAlignementMatiereCourante(bool forcer = false);
bool SupprimerRelationsAlignementMatiereDeLaListe(TListeCardinaux& liste);
// Each relation of the subject alignment current, with its teacher.
bool PourChaqueProfesseurDeLAlignementMatiere(uint32_t alignementMatiere, const std::function<bool()>& routine);
// Each relation of the teacher current, with its subject alignment.
bool PourChaqueAlignementMatiereDuProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool PourChaqueRelationAlignementMatiereDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);

// The current subject alignment taken out of its alignment: its services leave with own courses copied from
// the aligned one; when it had teachers, each service but `exclu` gets an alignment of its own with them.
// Always false.
bool RetirerAlignementMatierePrevisionnelCourant(uint32_t exclu = 0);
// Each subject alignment of the current alignment removed so, then its course and itself deleted.
bool DissoudreAlignementPrevisionnelCourant(uint32_t exclu = 0);
bool DissoudreAlignementPrevisionnel(uint32_t alignement, uint32_t exclu = 0);
// The alignment of the current forecast service dissolved, the service itself excluded with `exclure`.
bool DissoudreAlignementDuServiceCourant(bool exclure);

bool VerifierRelationsAlignementMatiere(bool reparer, bool signaler);
class TFluxAncienFormat;
void LireRelationsAlignementMatiereSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 subject alignment.
std::string TracerRelationAlignementMatiereCourante(uint64_t champs, const std::string& suffixe = "",
                                                    int32_t indentation = 0, bool recursif = false, bool idents = false);
