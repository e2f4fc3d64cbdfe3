#pragma once

// The sessions of a complex course: which ways of running its groups the course allows, the table of
// sessions of each way, the father's sons replaced by one son per session with its teachers, students,
// place and weeks, the partitions, parts and groups those sessions need, and the way back to a
// simple course.

#include "framework/base/Exception.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPrecisionsCoursComplexe;

class ERepartitionCoursComplexe : public Exception {
public:
    using Exception::Exception;
};

// The generator's modes (not the course's stored distribution modes).
namespace ModeGeneration {
constexpr uint8_t Aucun = 0, Simple = 1, SimpleQ = 2, Alterne = 3, AlterneQ = 4;
}

struct TSeanceCoursComplexe {
    int32_t GroupePrec = 0;
    std::vector<uint32_t> Profs; // the group's teacher link first, then those tied to it
    uint8_t Freq = 0;
    uint32_t PlaceRel = 0; // from the father's first place
    uint32_t Duree = 0;
    uint32_t Matiere = 0;
};

class TGenerateurSeancesCoursComplexe {
public:
    // The sessions of the mode; false for mode 0. A mode that does not fit the course raises
    // ERepartitionCoursComplexe and changes nothing.
    bool Preparer(TPrecisionsCoursComplexe& precisions, uint8_t mode);
    // The father's sons replaced by the prepared sessions; true when the father ends in its former
    // state. ENommageRessource when a partition, part or group cannot be named.
    bool Generer();
    // The planned partitions and parts created, each part remembered in its plan.
    void CreerPartiesGenerees();

    // Bit m: generation mode m allowed.
    static uint8_t ModesPossibles(const TPrecisionsCoursComplexe& precisions);
    // A father back to a simple course, its sons deleted.
    static void Depersonnaliser(uint32_t cours);
    // The group of the current course's students, found or made; 0 when none is needed.
    static uint32_t GroupePourSeance(const std::string& nomGroupe, uint32_t matiere);
    // The name of a group made from the current course's classes and parts.
    static std::string NomGroupeSeance(const std::string& base);

    TPrecisionsCoursComplexe* Precisions = nullptr;
    uint8_t Mode = 0;
    std::vector<TSeanceCoursComplexe> Seances;

private:
    std::vector<uint32_t> ProfsDuGroupe(int32_t groupe) const;
    void AjouterRessourcesSeance(uint32_t fils, const TSeanceCoursComplexe& seance);
    // Part created for the complement index of a generated part, per group.
    std::vector<std::vector<uint32_t>> FPartiesCreees;
};

// ---- Distribution: a part of every shared class and a half of every halved class for each group ----

// How well a part of a class suits a teacher of the course.
namespace CompatibilitePartieProf {
constexpr uint8_t MatiereExclusiveVoyantProf = 0, MatiereExclusive = 1, VoyantProfMemeMatiere = 2, NomDeMatiere = 3,
                  IncompatibleVoyantAutreMatiere = 4;
}

// One assignment of the parts of one partition to the groups: a part, 0 none, 0xFFFFFFFF no need.
struct TSolutionPartitionPartage {
    uint32_t Nombre = 0;
    std::vector<uint32_t> Parties;
    std::vector<uint8_t> Compatibilites;
    uint32_t NombreAffectes() const;
    bool ToutesExclusives() const;
    int32_t Score(uint32_t n) const;
};

// What a course of a half counts for the halving teachers and subjects.
struct TComptesMoitie {
    int32_t t1 = 0, t2 = 0, s1 = 0, s2 = 0;
};
// The halving rules: true when the second half goes to the first halving group.
bool EchangerMoities(const TComptesMoitie& h1, const TComptesMoitie& h2);

class TRepartiteurCoursComplexe {
public:
    static constexpr uint8_t OptionMatiereDuCours = 0x10;
    // The distribution also cuts a one-teacher course in the simple mode (its one lesson takes the parts that
    // its teacher's group name made); the editor does not offer that mode.
    static constexpr uint8_t OptionSimpleUnProfesseur = 0x20;
    // 0 distributed and complete; 1 distributed but incomplete or with resources of no group;
    // 2 inconsistent precisions; 3 interrupted by an error; 4 a mode the course does not allow.
    uint8_t Repartir(TPrecisionsCoursComplexe& precisions, uint8_t mode, uint8_t options);

    // The best assignment of the partition's parts to the teachers (0: no group there), or none.
    bool ChercherPartage(uint32_t partition, const std::vector<uint32_t>& professeurs,
                         const std::vector<uint32_t>& exclues, TSolutionPartitionPartage& solution) const;
    void DiagnostiquerParties();
    bool Distribuer();
    TComptesMoitie EvaluerMoitie(uint32_t moitie, uint32_t t1, uint32_t t2, uint32_t s1, uint32_t s2) const;

    TPrecisionsCoursComplexe* Precisions = nullptr;
    uint8_t Mode = 0;
    uint8_t Options = 0;
    // Per category: teacher record -> parts, in the order found.
    std::vector<std::pair<uint32_t, uint32_t>> Compatibilites[5];

private:
    void DiagnostiquerPartie(uint32_t partie, const std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>>& paires);
    void AppliquerLiensDonnes();
    void RepartirDedoublements();
    void PartagerPartitions();
    void CompleterPartiesGenerees();
    bool Complete() const;
};

// Bit 0: the sons of the father take every resource of it at each of its places and weeks; then bit 1
// every son has the father's subject, bit 2 its site. 0 otherwise.
uint8_t AnalyserCoursComplexe(uint32_t cours);
// A simple course distributed from its stored mode: 0 nothing to do, else as Repartir, 3 when the
// sessions could not be made. The stored precisions are removed in every case.
uint8_t RepartirCoursComplexe(uint32_t cours);
// The precisions of a simple course that has some, from its links and its stored precisions; null
// otherwise or when they cannot be read.
std::unique_ptr<TPrecisionsCoursComplexe> PrecisionsDuCours(uint32_t cours);
bool CoursAvecGroupeNecessaire(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The group of students of the course (0 when none is needed).
uint32_t GroupeDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// Every simple course with precisions distributed from its stored mode; the links that repeat the
// course's own subject first lose it.
void RepartirTousLesCoursComplexes();
// The overlap of every placed course analysed week by week, fathers left without sons made simple.
void AnalyserSuperpositionsDesCours();

// The steps of loading and converting a base that these routines own.
void InscrireRoutinesCours();
