#pragma once

// The naming of the partitions and class parts that a distribution makes for its teaching lines.

#include <cstdint>
#include <string>
#include <string_view>

// The first name no partition of the class has: the name itself (12 characters kept), else the name shortened
// to 10 characters followed by "_A" to "_Z", then "AA" to "ZZ". False, `resultat` empty, when all are taken.
bool NomPartitionUnique(uint32_t classe, std::string_view nom, std::string& resultat);
// The first name no part of the partition has: the name (14 characters kept) followed by 1, 2 ... (digits first)
// or the name itself first; the name is shortened as the number grows, parts keeping 16 characters. False,
// `resultat` empty, when no free name is found.
bool NomPartieUnique(uint32_t partition, bool chiffresDAbord, std::string_view nom, std::string& resultat);
// The base name of a part named after its class: the class's name on 12 characters followed by "P".
std::string NomPartieDeClasse(uint32_t classe);

#include <functional>
#include <vector>

// One teaching of a course being distributed: a teacher (0 none) with a class or a class part.
struct TLigneEnseignement {
    std::string CodeMatiere;  // 6 characters: the course's subject, or the part's partition
    std::string CodeMatiere2; // the subject as written
    uint32_t Classe = 0;
    uint32_t Professeur = 0;
    uint32_t RangProfesseur = 0;
    uint32_t NbProfesseurs = 0;
    uint32_t Cours = 0;
    uint32_t Partition = 0;
    uint32_t Partie = 0;
    std::string NomGroupe;
};

// The lines of the run under way; emptied at the start and at the end of every run.
std::vector<TLigneEnseignement>& TableEnseignements();
void ViderTableEnseignements();

// Writes the lines of the current course. A course to treat (`aTraiter`) with one teacher and one class, by its
// mode or the imposed one 6 or 7, gets a line per part of the class's two-part partition, made when missing,
// unless the run makes no partition (a run of one course: its lessons then take the class). False when that
// partition could not be made: nothing of it is left and the course is not to be distributed.
bool AnalyserEnseignementCours(bool sansPartitions = false, uint8_t modeImpose = 0, bool aTraiter = false);
// One line of the current course; none when a precision excludes the teacher from that class or part.
void AjouterLigneEnseignement(uint32_t relationProfesseur, uint32_t rang, uint32_t nombre, uint8_t genre,
                              uint32_t ressource);
// Lines that share a group name in a class take one partition and distinct parts.
void HarmoniserPartitionsParGroupe();
// The gauge of a partition phase, given by the run (either may be empty).
struct TJaugeEnseignements {
    std::function<void(uint32_t)> Maximum, Position;
};
void AnalyserPartitions(const TJaugeEnseignements& jauge = {});
// Partitions and parts made for the courses to treat (sorted): group names first, then one part per teacher of
// a subject in a class; with the imposed mode 1 parts are named after the teachers' subjects. Answers the
// courses (sorted) whose lines could not get their partition or part (name search exhausted, record refused):
// they keep their mode, and what was made for them that no other course's lines hold is deleted.
std::vector<uint32_t> GenererPartitions(const std::vector<uint32_t>& coursATraiter, uint8_t modeImpose = 0,
                       const TJaugeEnseignements& jauge = {});
void AffecterPartitionLigne(size_t ligne, uint32_t partition);
void AffecterPartieLigne(size_t ligne, uint32_t partie);
// The lessons of the father take the parts of the lines of their teacher in place of the class.
void AppliquerPartiesDesLignes(uint32_t pere);
