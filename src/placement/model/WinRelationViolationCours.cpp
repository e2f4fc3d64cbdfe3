/*
 * Keeps the records that tie a course, and optionally a second course (CompliceEsclave), to a
 * violation, and enters them with the violation table in the base's machinery. The routines work
 * on the table's single current record, so creating, changing or deleting one, or walking the
 * table, moves or overwrites what the handle shows. The father of each course is stored as a copy
 * of what the course table says: it is worked out again after a read and compared by the check.
 * Walkers take the record numbers from an index first, then visit them. Registration adds the
 * deletion steps that remove violations when a resource, course or constraint they depend on goes.
 */
#include "placement/model/WinRelationViolationCours.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinViolation.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

constexpr uint16_t MCours = offsetof(TRelationViolationCours, Cours);
constexpr uint16_t MViolation = offsetof(TRelationViolationCours, Violation);
constexpr uint16_t MPere = offsetof(TRelationViolationCours, CoursPere);
// The accomplice members sit in the nested Reste structure, so their offset in the record is the
// sum of two offsets.
constexpr uint16_t MComplice = offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, CompliceEsclave);
constexpr uint16_t MPereComplice = offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, PereCompliceEsclave);

// Apart from this one, a key starts with the member it is searched by and continues with others
// that order the records sharing that value.
constexpr PartieCle CleViolation3[] = {{MViolation, 4, ComparerCardinaux}};
constexpr PartieCle CleViolationCours[] = {
    {MViolation, 4, ComparerCardinaux}, {MCours, 4, ComparerCardinaux}, {MComplice, 4, ComparerCardinaux}};
constexpr PartieCle CleCours[] = {{MCours, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr PartieCle CleComplice[] = {{MComplice, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr PartieCle ClePere[] = {{MPere, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr PartieCle ClePereComplice[] = {{MPereComplice, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr Index IndexRelationViolationCours[] = {{false, CleViolation3}, {true, CleViolationCours}, {false, CleCours},
                                   {false, CleComplice},   {false, ClePere},          {false, ClePereComplice}};

// Layout of a record in the file: place and size there, then member and size in memory. The 7
// bytes at 12 end at 18 and the next field starts at 20, so byte 19 belongs to no field; the last
// one ends at 31 + 21 = 52. Position and the two fathers have no entry. A course or violation
// reference follows a stricter rule than the accomplice, which may be 0 for none.
constexpr Champ ChampsRelationViolationCours[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MCours, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {8, 4, MViolation, 4, Conversion::Reference, &TableViolation, RegleReference::Abandonner},
    {12, 7, offsetof(TRelationViolationCours, DomaineVioleSiCoursAbsent), 7, Conversion::Octets},
    {20, 4, MComplice, 4, Conversion::Reference, &TableCours, RegleReference::AbandonnerSiInconnue},
    {24, 7, offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, DomaineContribution), 7, Conversion::Octets},
    {31, 21, offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, Contribution), 21, Conversion::Octets}};
constexpr Disposition DispositionsRelationViolationCours[] = {{TailleRelationViolationCours, ChampsRelationViolationCours}};

// The fathers are the course model's, never the file's.
bool ApresLectureRelationViolationCours(void* article, const Disposition&)
{
    // PereDeCours looks a course up by record number, so Cours and CompliceEsclave must already
    // hold numbers of this base when this runs. Without an accomplice its father is 0, the same
    // rule the check applies.
    TRelationViolationCours& r = *static_cast<TRelationViolationCours*>(article);
    r.CoursPere = PereDeCours(r.Cours);
    r.Reste.PereCompliceEsclave = r.Reste.CompliceEsclave ? PereDeCours(r.Reste.CompliceEsclave) : 0;
    return true;
}

TRelationViolationCours* HRelationViolationCours() { return HandleRelationsViolationCours(); }

// The fathers are not among the file's fields, so their links to the course table are declared
// here. The father of the course is mandatory.
constexpr Lien LiensRelationViolationCours[] = {{.nom = "CoursPere", .membre = MPere, .optionnelle = false, .cible = &TableCours},
                                  {.nom = "PereCompliceEsclave", .membre = MPereComplice, .cible = &TableCours}};

// Takes the numbers of the records whose member equals the value, in the order of the index. They
// are collected before any routine runs, so a routine that deletes records does not disturb the
// index walk. The false answer lets the walk go on to the next record.
std::vector<uint32_t> NumerosDeValeurViolation(int32_t index, uint16_t membre, uint32_t valeur)
{
    std::vector<uint32_t> numeros;
    ParcourirValeur(TableRelationViolationCours, index, membre, valeur, [&] {
        numeros.push_back(XiNumeroCourant(HRelationViolationCours()));
        return false;
    });
    return numeros;
}

int32_t VisiterRelationViolationCours(const std::vector<uint32_t>& numeros, const TRoutineRelationViolation& routine)
{
    return VisiterNumeros(TableRelationViolationCours, numeros, routine);
}

} // namespace

const Table TableRelationViolationCours{
    .nom = "RELATIONVIOLATIONCOURS",
    .module = 0x7B,
    .tailleArticle = sizeof(TRelationViolationCours),
    .index = IndexRelationViolationCours,
    .dispositions = DispositionsRelationViolationCours,
    .libelle = "RelationViolationCours",
    .liens = LiensRelationViolationCours,
    .passesFusion = 0,
    .apresLecture = ApresLectureRelationViolationCours,
    .etat = EtatDe<TRelationViolationCours>,
    .verifier = VerifierRelationsViolationCours,
};

// A course without a father counts as its own: course 12 with CoursPere 0 gives 12, with CoursPere
// 5 it gives 5. It climbs one level only, and gives 0 when the course cannot be read.
uint32_t PereDeCours(uint32_t cours)
{
    return SurArticle(TableCours, cours, uint32_t(0), [cours](void* a) {
        const uint32_t pere = static_cast<const TCours*>(a)->CoursPere;
        return pere != 0 ? pere : cours;
    });
}

TRelationViolationCours* HandleRelationsViolationCours() { return Article<TRelationViolationCours>(TableRelationViolationCours); }

void InitialiserRelationViolationCours(TRelationViolationCours& relation) { std::memset(static_cast<void*>(&relation), 0, sizeof(TRelationViolationCours)); }

// Refused when the course, the violation or a non-zero accomplice is unknown. CoursPere is worked
// out here, but PereCompliceEsclave is taken from `reste` as given, so the caller must set it to
// PereDeCours of the accomplice, or 0 without one, for the check to accept the record.
bool CreerRelationViolationCours(uint32_t cours, uint32_t violation, const TypeDomaineHebdomadaire& semaines,
                                 const TResteRelationViolation& reste)
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h || !CoursExiste(cours) || !ViolationExiste(violation) ||
        (reste.CompliceEsclave != 0 && !CoursExiste(reste.CompliceEsclave)))
        return false;
    return RunDataChange(Code(TableRelationViolationCours, 1), [&] {
        // The current record is cleared before `semaines` and `reste` are copied, so neither may
        // refer to a part of that same record.
        InitialiserRelationViolationCours(*h);
        h->Cours = cours;
        h->Violation = violation;
        h->CoursPere = PereDeCours(cours);
        h->DomaineVioleSiCoursAbsent = semaines;
        h->Reste = reste;
        return AjouterCourant(TableRelationViolationCours);
    });
}

// Replaces the content of the current record with `relation`, fathers included and not worked out
// again. False when no record is current or the write fails.
bool ModifierRelationViolationCoursCourante(const TRelationViolationCours& relation)
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t n = XiNumeroCourant(h);
    return RunDataChange(Code(TableRelationViolationCours, 2, 6), [&] {
        // The copy of the whole structure would overwrite these two, which belong to the stored
        // record and not to the caller's values.
        const int32_t position = h->Position;
        const uint32_t ident = h->Ident;
        *h = relation;
        h->Position = position;
        h->Ident = ident;
        if (XiModifier(h))
            return true;
        // The handle already holds the new values when the write fails; reading the record again
        // puts it back in step with the table.
        XiLireArticle(h, n);
        return false;
    });
}

bool SupprimerRelationViolationCoursCourante()
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return RunDataChange(Code(TableRelationViolationCours, 3), [&] { return XiSupprimer(h); });
}

uint32_t NombreRelationsViolationCours() { return cadre::Nombre(TableRelationViolationCours); }

// Visits the records where the course is the main one, then those where it is the accomplice. The
// numbers of both groups are taken before the first visit.
int32_t ParcourirRelationsCours(uint32_t cours, const TRoutineRelationViolation& routine)
{
    // Zero in CompliceEsclave means no accomplice, so searching for course 0 would match every
    // relation that has none.
    if (cours == 0)
        return 0;
    std::vector<uint32_t> numeros = NumerosDeValeurViolation(IndexRelationCours, MCours, cours);
    for (uint32_t n : NumerosDeValeurViolation(IndexRelationComplice, MComplice, cours))
        numeros.push_back(n);
    return VisiterRelationViolationCours(numeros, routine);
}

// Same walk for the current course; with no current course the number is 0 and nothing is visited.
int32_t ParcourirRelationsCoursCourant(const TRoutineRelationViolation& routine)
{
    TCours* c = TableCoursCourante();
    return c ? ParcourirRelationsCours(XiNumeroCourant(c), routine) : 0;
}

int32_t ParcourirRelationsViolation(uint32_t violation, const TRoutineRelationViolation& routine)
{
    if (violation == 0)
        return 0;
    // This index continues with the course and the accomplice, so the relations of a violation are
    // visited in that order.
    return VisiterRelationViolationCours(NumerosDeValeurViolation(IndexRelationViolationCoursComplice, MViolation, violation), routine);
}

int32_t ParcourirRelationsViolationCourante(const TRoutineRelationViolation& routine)
{
    TViolation* v = HandleViolations();
    return v ? ParcourirRelationsViolation(XiNumeroCourant(v), routine) : 0;
}

// ---- Check -------------------------------------------------------------------------------------------

bool VerifierRelationsViolationCours(bool reparer, bool signaler)
{
    // Checks each relation's references and fathers, then its violation. The answer is false as
    // soon as one record was wrong, even if it was repaired. A missing table counts as correct.
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h)
        return true;
    bool echec = false;
    const std::string impossible = "Correction impossible pour la relationViolationCours ";
    // The numbers are listed beforehand because the loop may delete records; one that can no
    // longer be read is skipped.
    for (uint32_t n : NumerosDansIndex(TableRelationViolationCours, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        const TRelationViolationCours r = *h;
        // One bit per fault: 1 unknown course, 2 wrong father, 4 unknown accomplice, 8 wrong
        // father of the accomplice. A father is compared only when its course exists, so 1
        // excludes 2 and 4 excludes 8.
        uint32_t drapeaux = 0;
        if (!CoursExiste(r.Cours))
            drapeaux |= 1;
        else if (r.CoursPere != PereDeCours(r.Cours))
            drapeaux |= 2;
        if (r.Reste.CompliceEsclave != 0 && !CoursExiste(r.Reste.CompliceEsclave))
            drapeaux |= 4;
        else if (r.Reste.CompliceEsclave != 0 ? r.Reste.PereCompliceEsclave != PereDeCours(r.Reste.CompliceEsclave)
                                              : r.Reste.PereCompliceEsclave != 0)
            drapeaux |= 8;
        if (drapeaux != 0) {
            echec = true;
            // Taken now, while the record is still current, because the message about a deletion
            // uses it too.
            const std::string trace = TracerRelationViolationCoursCourante(1);
            if (signaler) {
                std::string noms;
                const char* champs[] = {"NumeroCours", " NumeroCoursPere", " NumeroCompliceEsclave",
                                        " NumeroPereCompliceEsclave"};
                // The names stand in the order of the bits: 10 (2 + 8) lists NumeroCoursPere and
                // NumeroPereCompliceEsclave.
                for (int i = 0; i < 4; ++i)
                    if (drapeaux >> i & 1)
                        noms += champs[i];
                Signaler("Numero(s) incorrect(s) pour la relationViolationCours, " + noms + " " + trace);
            }
            if (!reparer)
                continue;
            // The mask 5 is 1 + 4, the unknown courses. With 10, 10 & 5 is 0 and the fathers can
            // be worked out again; with 6, 6 & 5 is 4 and the record has to go, since nothing
            // tells which course was meant.
            if ((drapeaux & 5) == 0) {
                h->CoursPere = PereDeCours(r.Cours);
                h->Reste.PereCompliceEsclave = r.Reste.CompliceEsclave ? PereDeCours(r.Reste.CompliceEsclave) : 0;
                XiModifier(h);
            } else {
                if (signaler)
                    Signaler(impossible + trace);
                XiSupprimer(h);
                continue;
            }
        }
        // A record whose fathers were just corrected comes here as well. The default violation
        // exists but may not carry relations, so it is refused like an unknown one.
        if (!ViolationExiste(r.Violation) || r.Violation == ViolationParDefaut()) {
            echec = true;
            const std::string trace = TracerRelationViolationCoursCourante(1);
            if (signaler)
                Signaler("NumeroViolation incorrect pour la relationViolationCours " + trace);
            if (reparer) {
                if (signaler)
                    Signaler(impossible + trace);
                // Read again so that the deletion acts on record n, whatever the calls in between
                // have made current.
                if (XiLireArticle(h, n))
                    XiSupprimer(h);
            }
        }
    }
    // Correcting single relations is not the end of a repair: one wrong record is enough to have
    // all the violations deleted.
    if (echec && reparer)
        SupprimerToutesLesViolations();
    return !echec;
}

// ---- Dump --------------------------------------------------------------------------------------------

std::string TracerRelationViolationCoursCourante(uint64_t champs, const std::string& suffixe, bool details,
                                                 int32_t indentation)
{
    // Each bit of `champs` adds one field to the text; 0 gives only the name and the suffix, as
    // does a missing table.
    TRelationViolationCours* h = HRelationViolationCours();
    std::string texte = Format("%*s", {std::max(indentation, 0), "RelationViolationCours"});
    if (!h || champs == 0)
        return texte + (suffixe.empty() ? "" : " " + suffixe);
    const TRelationViolationCours r = *h;
    texte += " :";
    if (champs & 0x01)
        texte += " " + Format("N° %d;", {int(XiNumeroCourant(h))});
    if (champs & 0x02)
        texte += " " + Format("Position = %8X;", {unsigned(r.Position)});
    if (champs & 0x04)
        texte += " " + Format("Ident = %d;", {int(r.Ident)});
    // The father is written only when it differs from the course: course 12 with father 5 gives
    // "Cours 12 père 5;", and a course that is its own father gives "Cours 12;".
    auto avecPere = [](uint32_t cours, uint32_t pere) {
        return pere != cours ? Format(" père %u", {unsigned(pere)}) : std::string();
    };
    if (champs & 0x08)
        texte += " " + Format("Cours %u%s;", {unsigned(r.Cours), avecPere(r.Cours, r.CoursPere)});
    if ((champs & 0x10) && r.Reste.CompliceEsclave != 0)
        texte += " " + Format(" Esclave %u%s;", {unsigned(r.Reste.CompliceEsclave),
                                                 avecPere(r.Reste.CompliceEsclave, r.Reste.PereCompliceEsclave)});
    if (champs & 0x20)
        texte += " " + Format("Violation %d;", {int(r.Violation)});
    if (champs & 0x40)
        texte += " " + Format("domcontrib %s;", {TMethodesDomaine::DomaineEnChaine(r.Reste.DomaineContribution, 52)});
    if (champs & 0x80)
        texte += " " + Format("DomaineSiAbsent %s;", {TMethodesDomaine::DomaineEnChaine(r.DomaineVioleSiCoursAbsent, 52)});
    if (!suffixe.empty())
        texte += " " + suffixe;
    // The course and the violation follow on lines of their own, two columns further in than this
    // record; a negative indentation counts as 0.
    if (details) {
        const int32_t retrait = std::max(indentation, 0) + 2;
        texte += "\r\n" + TracerCours(r.Cours, 0x07, "", false, false, retrait);
        texte += "\r\n" + TracerViolation(r.Violation, ChampsViolationTous, "", retrait);
    }
    return texte;
}

// ---- Registration ------------------------------------------------------------------------------------

void InscrireTablesViolations()
{
    VOK_UNITE_INSCRITE();
    for (const Table* d : {&TableViolation, &TableRelationViolationCours}) {
        // The pointer is captured by value because the routine is kept after the loop; it stays
        // valid since both tables are global constants.
        InscrireDeclarationTable(d->nom, [d](TNetBase& base) {
            Declarer(*d, base);
            TNetXi* t = base.ChercherTable(d->nom);
            if (!t)
                return;
            // Bases written before major version 12 kept the violations otherwise: they are dropped
            // and rebuilt by the manager.
            auto lire = t->SurLireArticle;
            // Both tables refuse the old records, but only the violation table asks for the
            // rebuild.
            const bool violations = d == &TableViolation;
            // The reader found in place is kept and called for whatever is not refused. Mode 2
            // goes through to it whatever the version of the base.
            t->SurLireArticle = [lire, violations](void* b, void* h, uint32_t position, int32_t mode) {
                if (mode != 2 && EnteteBaseCourante().Majeure < 12) {
                    if (violations)
                        DemanderReconstruction();
                    return false;
                }
                return lire(b, h, position, mode);
            };
            // The hook answers true without touching either base: nothing is carried over by it
            // for these two tables.
            t->SurTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases&) { return true; };
        });
    }
    // A deleted resource takes its violations with it; a course taking part in one empties both tables,
    // which the manager rebuilds.
    auto supprimerDe = [](uint8_t genre) {
        // The genre is captured by value since the step outlives this call. The deletion is
        // forced, and the answer 0 keeps the walk going to the resource's next violation.
        return [genre](uint32_t ressource) {
            ParcourirViolationsRessource(genre, ressource, [](uint32_t) {
                SupprimerViolationCourante(true);
                return 0;
            });
        };
    };
    auto aDes = [](uint8_t genre) {
        // Answering 1 stops the walk at the first violation, which is enough to know that the
        // resource is in use.
        return [genre](uint32_t ressource) {
            return ParcourirViolationsRessource(genre, ressource, [](uint32_t) { return 1; }) != 0;
        };
    };
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::Violations, supprimerDe(GenreRessource::Professeur));
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Violations, supprimerDe(GenreRessource::Classe));
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Violations,
                             supprimerDe(GenreRessource::Partie));
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::Violations, supprimerDe(GenreRessource::Salle));
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Violations, aDes(GenreRessource::Professeur));
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Violations, aDes(GenreRessource::Classe));
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::Violations, aDes(GenreRessource::Partie));
    // The probe takes a bit number while the room constant is a mask, hence the conversion: a mask
    // of 8 would give 3.
    InscrireSondeUtilisation(TableSalle, uint32_t(std::countr_zero(DependanceSalle::Violations)), aDes(GenreRessource::Salle));
    // The walk serves as a test: a course in no relation, neither as main course nor as
    // accomplice, leaves the violations alone.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Violations, [](uint32_t cours) {
        ParcourirRelationsCours(cours, [](uint32_t) {
            SupprimerToutesLesViolations();
            // Stops after the first relation, because the remaining numbers in the list refer to
            // records that have just been deleted.
            return 1;
        });
    });
    // The violations of the classes and parts naming a deleted subject-pair constraint.
    InscrireEtapeSuppression(TableContrainteMatiereClasse, 1, [](uint32_t contrainte) {
        for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie})
            ParcourirViolationsContrainteMatiere(genre, contrainte, [](uint32_t) {
                SupprimerViolationCourante(true);
                return 0;
            });
    });
}
