#pragma once

// The subjects a potential substitute teacher may replace (table "RELATIONREMPLACANTMATIERE"): one record per
// (teacher, subject) pair, neither the placeholder. Teachers and subjects are record numbers in memory and
// Idents on file. Every routine acts on the current base; positions moved are put back unless said otherwise.

#include "datafile/CadreTables.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TRelationRemplacantMatiere {
    int32_t Position;
    uint32_t Ident;
    uint32_t NumeroRemplacant;
    uint32_t NumeroMatiere;
};
#pragma pack(pop)
static_assert(sizeof(TRelationRemplacantMatiere) == 16);

constexpr uint32_t TailleEnregistrementRelationRemplacantMatiere = 12;
constexpr uint32_t TailleEnregistrementRelationRemplacantMatiereAncien = 8; // bases before version 10
constexpr int32_t IndexRemplacantMatiere = 3; // teacher, subject
constexpr int32_t IndexMatiereRemplacant = 4; // subject, teacher

extern const cadre::Table TableRelationRemplacantMatiere;

void InscrireTableRelationRemplacantMatiere();
void DeclarerTableRelationRemplacantMatiere(TNetBase& base);

TRelationRemplacantMatiere* RelationRemplacantMatiereCourante();
uint32_t NombreRelationsRemplacantMatiere();
// The pair made current when found.
bool ChercherRelationRemplacantMatiere(uint32_t remplacant, uint32_t matiere);

// Changes; true when the engine accepted. The placeholder teacher or subject, or one that does not exist, is
// refused before anything is pushed; a pair present already is refused, the counter unchanged.
bool AjouterRelationRemplacantMatiere(uint32_t remplacant, uint32_t matiere);
bool AjouterArticleRelationRemplacantMatiere();
bool SupprimerRelationRemplacantMatiere();
// From the list's last entry to its first; the numbers deleted leave the list. True for an empty list (nothing
// pushed) or when one relation at least was deleted.
bool SupprimerRelationsRemplacantMatiere(TListeCardinaux& liste);

// Walks: each relation current with its subject (teacher) current; the first routine answering true stops
// the walk, which answers it. The next relation is read before the routine, which may delete the current one.
bool ParcourirMatieresDuRemplacant(uint32_t remplacant, const std::function<bool()>& routine);
bool ParcourirMatieresDuRemplacantCourant(const std::function<bool()>& routine);
bool ParcourirRemplacantsDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool ParcourirRemplacantsDeMatiereCourante(const std::function<bool()>& routine);
// Walk routines on the current relation; each answers false.
bool AjouterRelationRemplacantMatiereCouranteALaListe(TListeCardinaux& liste);
bool SupprimerRelationRemplacantMatiereCourante();

// The current teacher may replace every subject of his teaching courses (status 0): a relation's own subject,
// or the course's when the relation names the placeholder subject; pairs present already are kept.
void AffecterMatieresEnseigneesAuRemplacantCourant();

// The records of the stream of bases before the table directory: before version 10, 8 bytes of old teacher and
// subject numbers translated through the conversion's translations (a pair seen twice is left out and
// reported); from 10, the 12-byte records of the base file. Without `ajouter` the records are passed over.
void LireRelationsRemplacantMatiereAnciennes(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The teacher then the subject of the current relation (first failure only); with repair, a failing relation
// is deleted.
bool VerifierRelationRemplacantMatiere(bool reparer, bool signaler);
bool VerifierTableRelationRemplacantMatiere(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 teacher, 4 subject.
std::string TracerRelationRemplacantMatiere(uint64_t champs, const std::string& commentaire = "", int32_t retrait = 0,
                                            bool idents = false, bool recursif = false);
