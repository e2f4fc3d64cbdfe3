#pragma once

// The links between a normal course and the substitute courses that stand in for it in some weeks (table
// "RELATIONCOURSSUBSTITUT"): a substitute course (status 2 replacement, 3 cancelled, 4 study hall) exists only
// in the weeks of its link. Courses are record numbers in memory and Idents on file. Every routine acts on
// the current base; positions moved are put back unless said otherwise.

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TRelationCoursSubstitut {
    int32_t Position;
    uint32_t Ident;
    uint32_t NumeroCoursNormal;
    uint32_t NumeroCoursSubstitut;
    TypeDomaineHebdomadaire Domaine; // the weeks in which the substitute stands in for the normal course
};
#pragma pack(pop)
static_assert(sizeof(TRelationCoursSubstitut) == 23);

constexpr uint32_t TailleEnregistrementRelationCoursSubstitut = 20;
constexpr int32_t IndexRelationSubstitutNormal = 3;   // normal course, substitute
constexpr int32_t IndexRelationSubstitutSubstitut = 4; // substitute, normal course

extern const cadre::Table TableRelationCoursSubstitut;

// What the links ask of the weekly timetable, built after them.
struct CrochetsRelationsSubstituts {
    // The substitute course withdrawn from the weeks.
    std::function<void(uint32_t substitut, const TypeDomaineHebdomadaire& semaines)> RetirerSubstitutSurSemaines;
};
VOK_CROCHETS(CrochetsRelationsSubstituts, RetirerSubstitutSurSemaines);
CrochetsRelationsSubstituts& CrochetsDesRelationsSubstituts();

void InscrireTableRelationCoursSubstitut();
void DeclarerTableRelationCoursSubstitut(TNetBase& base);

TRelationCoursSubstitut* RelationCoursSubstitutCourante();
uint32_t NombreRelationsCoursSubstitut();

// Seeks: the relation found is current.
bool ChercherRelationCoursSubstitut(uint32_t normal, uint32_t substitut);
// The substitute's first relation (index 4).
bool ChercherRelationDuSubstitut(uint32_t substitut);
// The same, then its normal course current in the course table; both tables left moved.
bool PositionnerSurCoursNormal(uint32_t substitut);
bool PositionnerSurCoursNormalDuCoursCourant();

// The normal course of a substitute (its first relation), 0 when it has none.
uint32_t CoursNormalDuSubstitut(uint32_t cours);
// A course of status 2, 3 or 4 without a normal course.
bool EstSubstitutOrphelin(uint32_t cours);
TypeDomaineHebdomadaire DomaineDuSubstitut(uint32_t substitut);
// The union of the weeks of the course's relations as the normal course.
TypeDomaineHebdomadaire DomaineDesSubstitutsDuCours(uint32_t normal);
// The family of a course: its normal course then the substitutes of that course over the working weeks (the
// relation's weeks for a substitute, the course's own weeks otherwise, cut to `semaines` when they meet);
// the course alone for a substitute without normal course; nothing for another status. `semainesFamille`
// receives the working weeks (empty for another status).
std::vector<uint32_t> CoursNormalEtSubstituts(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                              TypeDomaineHebdomadaire& semainesFamille);

// Walks. Each relation made current with its course current in the course table; a walk stops at the first
// routine answering true and answers that. The next relation is read before the routine runs, so that it
// may delete the current one.
// The relations of the normal course meeting the weeks, by substitute (index 3), the substitute current.
bool ParcourirSubstitutsDuCours(uint32_t normal, const std::function<bool()>& routine,
                                const TypeDomaineHebdomadaire& semaines);
bool ParcourirSubstitutsDuCoursCourant(const std::function<bool()>& routine, const TypeDomaineHebdomadaire& semaines);
// The substitutes of the relations of the normal course meeting the weeks, in the walk's order.
std::vector<uint32_t> ListeSubstitutsDuCours(uint32_t normal, const TypeDomaineHebdomadaire& semaines);
// The relations of the substitute (index 4), its normal course current.
bool ParcourirRelationsDuSubstitut(uint32_t substitut, const std::function<bool()>& routine);
bool ParcourirRelationsDuCoursCourant(const std::function<bool()>& routine);

// Walk routines on the current relation; each answers false.
bool AjouterRelationCoursSubstitutCouranteALaListe(TListeCardinaux& liste);
bool SupprimerRelationCouranteDuSubstitut();
// The weeks of the relation no longer the normal course's are withdrawn from the substitute.
bool RetirerSubstitutHorsDomaine();
// "[1..3,5]".
std::string DomaineRelationCoursSubstitutEnChaine();

// Changes, each under its treatment code; true when the engine accepted.
bool AjouterRelationCoursSubstitut(uint32_t normal, uint32_t substitut, const TypeDomaineHebdomadaire& semaines);
// The work record under the next Ident; a pair present already is refused, the counter unchanged.
bool AjouterArticleRelationCoursSubstitut();
bool ModifierDomaineRelationCoursSubstitut(const TypeDomaineHebdomadaire& semaines);
bool SupprimerRelationCoursSubstitut();

// The normal course then the substitute of the current relation (first failure only); with repair, a
// failing relation is deleted.
bool VerifierRelationCoursSubstitut(bool reparer, bool signaler);
bool VerifierTableRelationCoursSubstitut(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 normal course, 4 substitute course, 5 weeks.
std::string TracerRelationCoursSubstitut(uint64_t champs, const std::string& commentaire = "", int32_t retrait = 0,
                                         bool idents = false, bool recursif = false);
