#pragma once

// The rows of the teachers' wishes print, without windows: for each teacher, the meetings parents asked for
// with the teacher's own wish (one list per teacher or one for all), or the sheet the teacher fills in by hand,
// his students class by class in the two halves of each page, a legend and the session's time grid. The rows
// are laid out for a page of N rows; the cell texts are already translated.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TLigneImpVoeuxProfesseur {
    uint32_t NumeroLigne = 0;
    // The row's kind ("T2", "C1", "R1"…); empty for a blank row.
    std::string Genre;
    // Cells 1 to 13; in the sheet the right half's kind is cell 13 and its text cell 12.
    std::array<std::string, 13> Textes;
    // The meeting's placement state (text colour) and the parents' wish.
    uint8_t Etat = 3;
    uint8_t VoeuEleve = 1;
    // On the first row of each page of a sheet: its page, the sheet's page count and the teacher's name.
    int32_t PageFiche = 1;
    int32_t NombrePagesFiche = 1;
    std::string NomFiche;

    std::string& Cellule(size_t n) { return Textes[n - 1]; }
    const std::string& Cellule(size_t n) const { return Textes[n - 1]; }
};

struct TOptionsImpVoeuxProfesseur {
    // The wish list, else the information sheet.
    bool Desiderata = true;
    bool UneListeParProf = false;
    // The sheet's body and header.
    bool SaisieIndisponibilites = false;
    bool PasDeRencontre = true;
    bool DureeRencontre = true;
    bool BDateDeRetour = true;
    double DateRetour = 0;
    bool BTexteIntroduction = true;
    std::string TexteFacultative, TexteSouhaitee, TextePrioritaire, TextePasDeRencontre;
    // The lines the report counts in the introduction text.
    uint32_t LignesIntroduction = 0;
    // The row height, tenths of a millimetre (the time grid's room).
    double HauteurLigne = 50;
    // The sort of the one list for all teachers (the teachers' wishes display's last sort).
    std::string ColonneTri = "ColClasseEleve";
};

// A page below this has no room for a sheet's headers and one entry: the run refuses it.
constexpr uint32_t LignesMinimumVoeuxProfesseur = 6;

// The rows for the teachers, in their order, on pages of N rows (N at least the minimum). The meetings list
// and the teacher table's position are put back for the current meetings display afterwards, also on failure.
std::vector<TLigneImpVoeuxProfesseur> LignesImpressionVoeuxProfesseur(const std::vector<uint32_t>& professeurs,
                                                                      const TOptionsImpVoeuxProfesseur& options,
                                                                      uint32_t N);

// Several teachers in one wish list: the teacher column printed and no title.
bool PlusieursProfesseursParListe(const TOptionsImpVoeuxProfesseur& options, size_t professeurs);

// The band's column count: 10 or 11 for the wish list, 9 + 2·D + 2·P for the sheet.
uint32_t NombreColonnesVoeuxProfesseur(const TOptionsImpVoeuxProfesseur& options, bool plusieurs);
// The band's column widths for a printable width (tenths of a millimetre): weights over 1000 + 200·h for the
// wish list; over 930 + 100·P for the sheet, the duration columns not counted.
std::vector<double> LargeursColonnesVoeuxProfesseur(const TOptionsImpVoeuxProfesseur& options, bool plusieurs,
                                                    double largeur);

// ---- The session's time grid ---------------------------------------------------------------------------------

// Its hour columns: the first hour (minutes, the start rounded down to the hour), their count (to the end
// rounded up) and the count the columns are laid out for (at least 6).
struct THeuresGrilleSession {
    int32_t Premiere = 0;
    int32_t Nombre = 0;
    int32_t Disposees = 0;
};
THeuresGrilleSession HeuresGrilleSession(int32_t debut, int32_t fin);

// The 5-minute cell from minute t of a session [s, e): grey out of the session, white within, with a line under
// it (the last 5 minutes before each end), a tick under it, or a line above it (the first after the end).
struct TCelluleGrilleSession {
    bool Grise = false;
    bool LigneDessous = false;
    bool Graduation = false;
    bool LigneDessus = false;
};
TCelluleGrilleSession CelluleGrilleSession(int32_t t, int32_t s, int32_t e);
