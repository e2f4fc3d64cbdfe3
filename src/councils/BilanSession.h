#pragma once

// The lessons a council session makes students miss: every lesson of the timetable held on the day of a placed
// council, over its time, sharing with it a resource the council makes mandatory, counted for each class and part
// of class of the lesson with the time lost; totals by class, day, set of teachers or subject as the sort asks. One
// table for the process, built again at each refresh; the session summary display shows it and the prints read it.

#include <cstdint>
#include <string>
#include <vector>

// A row: a lesson for one class or part, or a total.
struct TLigneBilanSession {
    bool Visible = true;      // detail rows are hidden in totals-only mode
    uint32_t Matiere = 0;     // the lesson's subject, the per-subject total's; 0 otherwise
    uint32_t Cours = 0;       // 0 for a total row
    uint32_t Classe = 0;      // the class, or the class of the part
    uint32_t Ressource = 0;   // the class or part shown in column "1"
    uint8_t Genre = 0;        // 2 class, 3 part, 0 for the per-day, per-teacher and per-subject totals
    int32_t Perdu = 0;        // time lost, in session places
    int32_t Place = -1;       // session place of the lesson's start; the day's first place for a per-day total
    std::vector<uint32_t> Professeurs; // positions in the teachers' name index, ascending
    uint32_t ValeurTri = 0;
};

// The sort kinds: the index of the sort column, "1" to "7".
namespace TriBilan {
constexpr uint8_t Classe = 1, Jour = 2, Duree = 3, Perdu = 4, Priorite = 5, Professeurs = 6, Matiere = 7;
}

// The session the table was built for (0 none), the sort kind (1 at start) and the totals-only flag.
uint32_t SessionBilanCourante();
uint8_t TriBilanSession();
bool CumulSeulBilanSession();

// The rows of the session built again under the sort kind (a session of 0 empties the table).
void ConstruireBilanSession(uint32_t session, uint8_t tri, bool cumulSeul);
// The sort values computed again and the rows ordered (visible first, then by sort value).
void TrierBilanSession(uint8_t tri);
// Detail rows shown or hidden; the order is kept.
void FixerCumulSeulBilanSession(bool cumulSeul);
void ViderBilanSession();

// The rows shown, in order: the visible ones when some are hidden, else all.
uint32_t NombreLignesBilanSession();
const TLigneBilanSession* LigneBilanSession(uint32_t ligne); // from 0; null past the end
// A total row of that class exists.
bool TotalDeClasseDansBilan(uint32_t classe);
// The row shown of a class and a lesson, from 0; -1 when none.
int32_t LigneBilanDeCours(uint32_t classe, uint32_t cours);

// The texts of a row as the summary shows them (the prints write the same); `datesLongues` "dd/mm/yyyy".
std::string ClasseLigneBilanSession(const TLigneBilanSession& ligne);
std::string DateLigneBilanSession(const TLigneBilanSession& ligne, bool datesLongues);
std::string HeureLigneBilanSession(const TLigneBilanSession& ligne);
std::string DureeLigneBilanSession(const TLigneBilanSession& ligne);
std::string DureeNonAssureeLigneBilanSession(const TLigneBilanSession& ligne);
std::string ProfesseursLigneBilanSession(const TLigneBilanSession& ligne);
std::string MatiereLigneBilanSession(const TLigneBilanSession& ligne);
// The lesson hinders the session (read only: no record is made).
bool PrioritaireLigneBilanSession(const TLigneBilanSession& ligne);

// The time lost by a lesson of the places [debut, debut + longueur) to a council of [a, a + duree).
int32_t TempsPerduParCours(int32_t a, int32_t duree, int32_t debut, int32_t longueur);
