#pragma once

// Generated French secondary schools for the benches and their test: a collège and two lycées drawn,
// from a seed, around a complete timetable that breaks no hard constraint, so that a full placement
// exists. The school is written into the current base (its tables created); its courses are left
// unplaced, the hidden timetable kept beside it. The same seed gives the same school.
//
// Also the layout several benches shared before: 2,000 courses of two places over 200 teachers, 60
// classes and 100 rooms (kept as it was, so that their figures stay comparable).

#include "placement/model/ValeursPlaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ecoles {

// The tight schools (EcolesSerrees.cpp) are drawn otherwise: no free room in their hidden timetable.
enum class SorteEcole : uint8_t {
    Ordinaire,
    Gymnase,
    CollegePlein,
    LyceeDemiJournees,
    MaximaDuJour,
    Complete,
    Divisions,
    GymnaseMaxima
};

struct TParametresEcole {
    std::string Nom;
    uint32_t CoursVises = 500; // about how many courses
    bool Lycee = false;
    SorteEcole Sorte = SorteEcole::Ordinaire;
    // Each class cut by three partitions more (languages, workshops, sciences: three or four parts each), a
    // good share of its blocks taught to the parts of one of them at once; placement weight 1 (the grouping
    // of the parts' courses) at 30.
    bool EnParties = false;
    // The seed its bench draws it with (0: the benches' own, 2026).
    uint64_t Graine = 0;
    // The codes of the ministry's management software as a base built from its files holds them (the
    // example school): the establishment's numbers, the GEP subjects, teachers, divisions, alternations
    // and MEF linked to the school's own, and the MEF of each level with its subjects' hours, the classes
    // tied to them and their forecast services made from them.
    bool CodesMinisteriels = false;
    // A complete school written with a start timetable (TEcoleGeneree::Depart): its hidden one with three courses
    // taken off, then the courses of their three places exchanged twice between two of them (chains of Kempe, so
    // nothing placed meets anything) so that each of the three has its class and teacher free at its own place
    // and its room free at the next one's, round a cycle.
    bool DepartEnCycle = false;
};
TParametresEcole College();       // about 500 courses
TParametresEcole LyceeMoyen();    // about 1,000
TParametresEcole LyceeGrand();    // about 2,000
// The tight schools, one place an hour, every course every week, each drawn around a complete timetable:
// - a gymnasium of about 1,500 courses on 5 days of 12 hours: 30 classes in bands of 3 or 4 whose six
//   option partitions (about 700 parts) are taught as groups across the band, 80-odd teachers at 90 %
//   of their available hours (the rest closed by hard unavailabilities);
// - a collège of about 580 courses on 5 days of 10 hours where every class is taught every hour, each
//   class in its own room, no spare room;
// - a lycée of about 1,400 courses over 11 half-days of 4 hours (Saturday afternoon closed), each class
//   taught 8 whole half-days, teachers of up to 22 hours with three free half-days closed, every subject
//   at most once a day in a class (the rule each class keeps for every subject).
TParametresEcole GymnaseSerre();
TParametresEcole CollegeSerre();
TParametresEcole LyceeDemiJournees();
// A lycée of about 1,000 courses on 5 days of 8 hours whose every subject is taught at most once a day in a
// class, kept there by a day maximum of one lesson (the subject with itself, the hours of its longest lesson)
// rather than by the once-a-day rule; teachers at 60 % of their open places (the run alone leaves some 20).
TParametresEcole LyceeMaximaDuJour();
// A school with no free place: as many teachers and rooms as classes (8 or 15), a 5 x 6 week where every class,
// teacher and room is taken at every hour, drawn as one random matching of the classes with the teachers and one
// with the rooms an hour (so each class meets each teacher a drawn number of times); no subject rule.
TParametresEcole EcoleComplete(uint32_t classes);
// The complete school of 15 classes drawn with seed 1: the run and the solver leave three courses each of whose
// class and teacher is free at one of three places and its room at another.
TParametresEcole EcoleCompleteCycle();
// The complete school of 8 classes written with a start timetable holding such a cycle (DepartEnCycle).
TParametresEcole EcoleCompleteDepartEnCycle();
// A collège of about 900 courses whose 20 classes are each cut into 13 to 16 parts (EnParties).
TParametresEcole CollegeEnParties();
// A lycée of about 2,100 courses on 5 days of 10 hours of 2 classes cut each into 48 divisions, parts that share
// no student and hold every lesson, each with a week of its own: the drawing together of the parts' courses
// weighs, for each division, the places of the class's 47 other ones.
TParametresEcole LyceeEnDivisions();
// The tight gymnasium with every subject of a class at most once a day, kept by a day maximum of its longest
// lesson (the subject with itself, kind 5) rather than by the once-a-day rule.
TParametresEcole GymnaseMaximaDuJour();
// The schools of the benches by rank (0 collège, 1 and 2 the lycées; 3 the tight gymnasium, 4 the tight
// collège, 5 the half-day lycée; 6 the collège cut into parts; 7 the lycée of day maxima; 8 and 9 the complete
// schools of 8 and 15 classes; 10 the lycée in divisions, 11 the gymnasium of day maxima, 12 the complete school
// of 15 classes of seed 1, 13 the complete school of 8 classes started from a cycle), as their argument gives it.
const TParametresEcole& EcoleDeRang(int64_t rang);

// One course of the hidden timetable.
struct TCoursCache {
    uint32_t Cours = 0;
    uint32_t Place = 0;   // start place in the week
    uint8_t Semaine = 2;  // 0 weeks A, 1 weeks B, 2 every week
    bool Fils = false;    // a son of a complex course: at its father's place, not placed on its own
};

struct TEcoleGeneree {
    TDimensionsGrille Dimensions{};
    std::vector<TCoursCache> Cours; // in record order
    std::vector<uint32_t> Professeurs, Classes, Salles;
    // The room record of the computer rooms' group (one of Salles), whose two member rooms follow the plan's rooms.
    uint32_t GroupeSalles = 0;
    uint32_t CoursQuinzaine = 0, CoursDedoubles = 0, CoursOptions = 0, CoursComplexes = 0;
    uint32_t Indisponibilites = 0;
    uint32_t Parties = 0; // parts of classes
    // The records of the subject-pair table the school's classes hold (symmetric records included).
    uint32_t CouplesMatieres = 0;
    // The start timetable of a school drawn with one (TParametresEcole::DepartEnCycle), a start place per course of
    // `Cours` (UINT32_MAX: unplaced); empty otherwise.
    std::vector<uint32_t> Depart;
};

// The core's units registered once, as the program's start-up does (the placement's context made).
void InscrireUnitesDeBanc();

// The current base made a bench base: the core's units registered once, slot 3 current with the
// default settings of a new base and every table created empty.
void PreparerBaseDeBanc();
// A bench base for the councils' benches: Monday to Friday of 8 hours of 2 places; gives the first Monday eight
// weeks into the school year, where their sessions begin.
double PreparerBaseDeBancConseils();
// A teaching course of 2 places placed every week at the place of the week, with the resource; its number.
uint32_t CreerCoursPlaceDeBanc(uint8_t genre, uint32_t ressource, uint32_t place);

// Draws the school into the current base: grid of 5 days of 10 hours of 2 places, Wednesday
// afternoon closed, weeks A the odd weeks.
TEcoleGeneree GenererEcole(const TParametresEcole& parametres, uint64_t graine);
// The same for a tight school (GenererEcole sends them there): the grid its kind gives.
TEcoleGeneree GenererEcoleSerree(const TParametresEcole& parametres, uint64_t graine);

// The example school of the checkout (data/exemples/College.vok, written by scripts/ecole-exemple): the
// collège of seed 2026 drawn into the current slot, started as a new base, its courses unplaced (the
// extraction, a mark of the open base, is not saved), then saved to `chemin` as the program saves a base. The same bytes on every run. False when the
// file could not be written.
bool EcrireEcoleExemple(const std::string& chemin);

// The benches' school of a rank (as EcoleDeRang), drawn with seed 2026 into a fresh bench base with the
// normal course constraint set and the per-place values; kept while the same rank is asked again, drawn
// anew for another. `preparer`, when given, runs on the fresh base before the school is drawn.
const TEcoleGeneree& EcoleDeBanc(int64_t rang, void (*preparer)() = nullptr);

// The rows of the list benches: `nombre` students named in no order (a tenth of the first names shared, birth
// dates over three years), extracted, each a member of the school's classes in turn; and the teachers of ranks
// `debut` to `fin` - 1 made, named in no order, quotités from 0 to 19 hours, extracted.
void AjouterElevesDeBanc(const TEcoleGeneree& ecole, uint32_t nombre);
void AjouterProfesseursDeBanc(uint32_t debut, uint32_t fin);

// Every course of the school written at its hidden place (a fortnight course with the week kind of its
// weeks, whatever an earlier placement left), or taken off again, straight into the records.
void PoserEmploiDuTempsCache(const TEcoleGeneree& ecole);
void RetirerTousLesCours(const TEcoleGeneree& ecole);
// Every course written at its start place (TEcoleGeneree::Depart), or unplaced, straight into the records; the
// school's courses taken off when it has no start timetable.
void PoserDepart(const TEcoleGeneree& ecole);

// A print of where a placement left the school: each course in record order (sons too) with its state,
// place, week kind and weeks, folded by FNV-1a into 32 bits. Two runs that place every course alike give
// the same print.
uint32_t EmpreintePlacement(const TEcoleGeneree& ecole);

// The shared layout of the relations benches, in the current bench base (default grid of a new base):
// 200 teachers, 100 rooms of one to three occurrences, 60 classes and 2,000 unplaced courses, each
// holding two teachers, a class and a room twice (weeks 1-20 and 21-52). Each bench then gives the
// courses their durations and places.
struct TDispositionRelations {
    std::vector<uint32_t> Cours, Professeurs, Salles, Classes;
    TDimensionsGrille Dimensions{};
};
TDispositionRelations ConstruireDispositionRelations();

} // namespace ecoles
