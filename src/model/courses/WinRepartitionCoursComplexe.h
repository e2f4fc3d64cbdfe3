#pragma once

// The sessions of a complex course: which ways of running its groups the course allows, the table of
// sessions of each way, the father's sons replaced by one son per session with its teachers, students,
// place and weeks, the partitions, parts and groups those sessions need, and the way back to a
// simple course.

#include "framework/base/Exception.h"

#include <cstdint>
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
