#pragma once

// The six files of the service-sheet application (DISCI, CLASSE, PCLASSE, GROUPE, SALLE, PERS .TEV):
// fixed-length records without header, text fields as a length byte followed by their characters
// (Windows-1252, padded with blanks), 16-bit little-endian integers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tev {

constexpr size_t TailleDisci = 107, TailleClasse = 12, TaillePartie = 20, TailleGroupe = 88, TailleSalle = 8,
                 TaillePers = 2777;
// The hour cells of one layer of a teacher's record.
constexpr int32_t CellulesParCouche = 60;

// A text field of width n at the offset: length byte n, the text cut at n and padded with blanks.
void EcrireChamp(std::vector<uint8_t>& article, size_t offset, std::string_view ansi, size_t n);

// The records of each file, from the open base; the courses' DansDomaine flags must be those of the
// exported period.
std::vector<uint8_t> OctetsDisci();
std::vector<uint8_t> OctetsClasses();
std::vector<uint8_t> OctetsParties();
std::vector<uint8_t> OctetsGroupes();
std::vector<uint8_t> OctetsSalles();
std::vector<uint8_t> OctetsPers();

} // namespace tev

struct TResultatTEV {
    bool Reussi = true;
    std::string Fichier, Message;
};

// Whether the week of the base fits the teachers' records (60 hour cells); the French reason otherwise.
bool GrilleCompatibleTEV(std::string* raison = nullptr);

// The six files written into the folder in their order, each one whole or not at all; the previous one
// of each name stays as .BAK. Stops at the first that cannot be written.
TResultatTEV EcrireFichiersTEV(const std::filesystem::path& dossier);
