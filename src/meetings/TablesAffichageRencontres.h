#pragma once

// What the meetings planning and the meetings table by room show, without windows: the teachers' columns of the
// current session (each pair of room and teacher once, by room then teacher when grouped by room), the runs of
// neighbouring columns of one room, the planning's rows and visible extent, and the table's rows, one per student
// and pair of guardians met, with the meeting of each teacher column. Built in one walk of the session's meetings
// and one look-up of each row's student; nothing here is kept between two refreshes.

#include <cstdint>
#include <string>
#include <vector>

// A teacher column: the ranks of the teacher's room in the session (0 when the columns are not grouped by room, or
// for the room without name) and of the teacher in the alphabetical indexes, the teacher and the room.
struct TColonneProfesseurRencontres {
    uint32_t RangSalle = 0;
    uint32_t RangProfesseur = 0;
    uint32_t Professeur = 0;
    uint32_t Salle = 0;
    friend bool operator==(const TColonneProfesseurRencontres&, const TColonneProfesseurRencontres&) = default;
};

// The teachers of the session's meetings (of the class when one is given), each pair (room rank, teacher rank)
// once, in that order; the room rank is 0 unless `parSalle`.
std::vector<TColonneProfesseurRencontres> ColonnesProfesseursRencontres(uint32_t session, uint32_t classe,
                                                                        bool parSalle);

// A run of neighbouring columns of one room: its first column (from 0), how many, the room.
struct TGroupeSalleRencontres {
    int32_t Premiere = 0;
    int32_t Nombre = 0;
    uint32_t Salle = 0;
    friend bool operator==(const TGroupeSalleRencontres&, const TGroupeSalleRencontres&) = default;
};
std::vector<TGroupeSalleRencontres> GroupesSallesRencontres(const std::vector<TColonneProfesseurRencontres>& colonnes);
// The room's name over its columns, the text of `cleSansSalle` for the room without name.
std::string NomSalleColonnesRencontres(uint32_t salle, const char* cleSansSalle);

// The planning of n teachers over a session of `duree` minutes: one row a minute, 60 rows shown at most, and
// min(n, 16) columns shown, never fewer than 6.
struct TDimensionsPlanningRencontres {
    int32_t Lignes = 0;
    int32_t Colonnes = 0;
    int32_t LignesVisibles = 0;
    int32_t ColonnesVisibles = 0;
};
TDimensionsPlanningRencontres DimensionsPlanningRencontres(int32_t colonnes, int32_t duree);
// The hour line under a row: the row's minute ends an hour and the session goes on after it.
bool LigneHeurePlanningRencontres(int32_t debutSession, int32_t dureeSession, int32_t ligne);
// A row's title: the time every five rows from the first, nothing else.
std::string TitreLignePlanningRencontres(int32_t debutSession, int32_t ligne);

// A row of the table by room: the student and the guardians met (in the order of the meeting's links), the names
// shown, and the meeting of each teacher column (0 when none).
struct TLigneTableRencontres {
    uint32_t Eleve = 0;
    uint32_t Responsable1 = 0;
    uint32_t Responsable2 = 0;
    std::string TexteResponsable1;
    std::string TexteResponsable2;
    std::string TexteEleve;
    std::vector<uint32_t> RencontresParColonne;
};
struct TTableRencontres {
    std::vector<TColonneProfesseurRencontres> Colonnes;
    // By the student's name, then the first guardian's, in the French order, case ignored; two rows whose names
    // agree keep both, in the order of their student and guardians.
    std::vector<TLigneTableRencontres> Lignes;
};
// The table of the session (the class's meetings when one is given): one column a teacher, by room then teacher
// when `parSalle`, else by teacher; in each cell the first meeting of the teacher with the row's student whose
// guardians (at least one) are all the row's.
TTableRencontres ConstruireTableRencontres(uint32_t session, uint32_t classe, bool parSalle);
