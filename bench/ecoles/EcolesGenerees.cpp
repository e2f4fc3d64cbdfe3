/*
 * Draws invented schools from a seed and writes them into the current base, with a timetable known
 * beforehand to fit. TPlan first lays out the week in memory, creating a teacher or a room when
 * none is free. GenererEcole then turns the plan's indices into record numbers, stores the courses
 * unplaced and returns the hidden places, which PoserEmploiDuTempsCache can write later. The base
 * must have been rebuilt first, as PreparerBaseDeBanc, EcrireEcoleExemple and EcoleDeBanc do. The
 * remaining functions build smaller sets of records, add pupils or teachers, or hash a placement.
 */
#include "ecoles/EcolesGenerees.h"
#include "ecoles/Tirage.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/FichiersBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/Alternances.h"
#include "model/records/Niveaux.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/solver/ContextePlacement.h"
#include "model/calendar/HorairesCreneaux.h"
#include "model/records/JoursOuvres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

namespace ecoles {

namespace {

// The grid: 5 days of 10 hours (8 h to 18 h) of 2 places; the morning ends at noon, the afternoon
// starts at 13 h; Wednesday afternoon is closed.
constexpr uint32_t Jours = 5, HeuresParJour = 10, PlacesParHeure = 2, PlacesParJour = HeuresParJour * PlacesParHeure;
// A place of the week is day * 20 + place of the day, both from 0, so Wednesday 13 h is 2 * 20 +
// 10 = 50. Places 8 and 9 of a day are the midday break, where the plan lays no course.
constexpr uint32_t FinMatin = 8, DebutApresMidi = 10, Mercredi = 2;
constexpr uint32_t PlacesSemaine = Jours * PlacesParJour;
// An 18-hour service, in places a week (a fortnight course counts half).
constexpr uint32_t Service = 18 * PlacesParHeure;

// The kind of room a subject needs. Informatique leads to the plan's single room group; when that
// group is taken, Salle falls back on an ordinary room.
enum class TypeSalle : uint8_t { Ordinaire, Laboratoire, Gymnase, Informatique };

struct TMatiere {
    const char* Code;
    const char* Libelle;
    TypeSalle Salle;
};
const TMatiere Matieres[] = {
    {"FRANC", "Français", TypeSalle::Ordinaire},
    {"MATHS", "Mathématiques", TypeSalle::Ordinaire},
    {"HIGEO", "Histoire-géographie", TypeSalle::Ordinaire},
    {"ANG", "Anglais", TypeSalle::Ordinaire},
    {"SVT", "Sciences de la vie et Terre", TypeSalle::Laboratoire},
    {"PHCH", "Physique-chimie", TypeSalle::Laboratoire},
    {"EPS", "Éducation physique et sportive", TypeSalle::Gymnase},
    {"TECHN", "Technologie", TypeSalle::Informatique},
    {"ARPL", "Arts plastiques", TypeSalle::Ordinaire},
    {"MUSIQ", "Éducation musicale", TypeSalle::Ordinaire},
    {"ALL", "Allemand", TypeSalle::Ordinaire},
    {"ESP", "Espagnol", TypeSalle::Ordinaire},
    {"PHILO", "Philosophie", TypeSalle::Ordinaire},
    {"SES", "Sciences économiques, sociales", TypeSalle::Ordinaire},
    {"HGGSP", "Histoire-géo., géopolitique", TypeSalle::Ordinaire},
    {"HLP", "Humanités, lettres et philo.", TypeSalle::Ordinaire},
    {"NSI", "Numérique, sc. informatiques", TypeSalle::Informatique},
    {"EMC", "Enseignement moral et civique", TypeSalle::Ordinaire},
};
// The ministry's number of each subject, in the order above.
const char* const MatriculesMatieres[] = {"020100", "061300", "043300", "030201", "062900", "061800",
                                          "100100", "070200", "080100", "090100", "030101", "030601",
                                          "010100", "044200", "043900", "013100", "068300", "043400"};
// Indices into Matieres, and so into MatriculesMatieres and the record numbers GenererEcole
// collects. A subject added or moved must take the same rank in all of them; the assertion below
// compares two lengths, not the order.
enum : uint32_t { FRANC, MATHS, HIGEO, ANG, SVT, PHCH, EPS, TECHN, ARPL, MUSIQ, ALL, ESP, PHILO, SES, HGGSP, HLP, NSI, EMC };
constexpr uint32_t NombreMatieres = sizeof(Matieres) / sizeof(Matieres[0]);
static_assert(std::size(MatriculesMatieres) == NombreMatieres);

// The partitions of a school cut into parts, after the halves and the options: name, the letter of its
// parts and the subject of each part.
struct TPartitionEnPlus {
    const char* Nom;
    const char* Lettre;
    // Four entries because a partition has three or four parts. The fourth repeats the first
    // subject, so a class cut into four has two parts taught that subject at once, by two
    // teachers.
    uint32_t Matieres[4];
};
const TPartitionEnPlus PartitionsEnPlus[] = {
    {"Langues", "L", {ANG, ALL, ESP, ANG}},
    {"Ateliers", "A", {ARPL, MUSIQ, TECHN, ARPL}},
    {"Sciences", "S", {SVT, PHCH, MATHS, SVT}},
};

// Week masks of the hidden timetable: bit 0 weeks A, bit 1 weeks B.
constexpr uint8_t MasqueA = 1, MasqueB = 2, MasqueAB = 3;

// A resource known by its genre and its index in a list of the plan, not by a record number: those
// do not exist until GenererEcole creates the records.
struct TRessourcePlan {
    uint8_t Genre;
    uint32_t Indice; // in the plan's list of its genre
};

// One course of the hidden timetable. Duree and Place are in half-hours, Place counting from the
// start of the week: 47 is Wednesday, place 7, 11 h 30. A son carries its father's place here,
// although its stored record holds an offset.
struct TCoursPlan {
    uint32_t Duree;
    uint8_t Periode;
    uint32_t Matiere;
    std::vector<TRessourcePlan> Ressources;
    uint32_t Place;
    uint8_t Semaine; // 0 A, 1 B, 2 every week
    // A complex course: its sons follow it, at offset 0.
    std::vector<uint32_t> Fils;
    bool EstFils = false;
};

// Counts the courses on each place, weeks A and B apart, so that two fortnight courses can share a
// place. A place is free while its count is below Capacite: a gymnasium of 3 refuses the fourth
// class. Ranges are not checked, so place + duree must not exceed 100.
struct TOccupation {
    uint32_t Capacite = 1;
    std::vector<uint8_t> A = std::vector<uint8_t>(PlacesSemaine), B = std::vector<uint8_t>(PlacesSemaine);
    // Looks at the weeks of the mask alone: with a capacity of 1, A[q] = 1 and B[q] = 0, MasqueB
    // passes while MasqueA and MasqueAB are refused.
    bool Libre(uint32_t place, uint32_t duree, uint8_t masque) const
    {
        for (uint32_t q = place; q < place + duree; ++q)
            if (((masque & MasqueA) && A[q] >= Capacite) || ((masque & MasqueB) && B[q] >= Capacite))
                return false;
        return true;
    }
    // Adds without testing: the range must have passed Libre for the same mask, or belong to a
    // teacher or room just created.
    void Prendre(uint32_t place, uint32_t duree, uint8_t masque)
    {
        for (uint32_t q = place; q < place + duree; ++q) {
            A[q] += (masque & MasqueA) ? 1 : 0;
            B[q] += (masque & MasqueB) ? 1 : 0;
        }
    }
    // The end is excluded and both weeks are read, so a single fortnight course is enough to make
    // the half-day taken.
    bool DemiJourneeVide(uint32_t debut, uint32_t fin) const
    {
        for (uint32_t q = debut; q < fin; ++q)
            if (A[q] || B[q])
                return false;
        return true;
    }
};

// Charge is the weekly service already given, in places; Professeur keeps it at 36 or below. A
// teacher has one subject, hence the lists by subject in TPlan.
struct TProfesseurPlan {
    uint32_t Matiere;
    uint32_t Charge = 0;
    TOccupation Occupation;
};
struct TSallePlan {
    TypeSalle Type;
    std::string Nom;
    TOccupation Occupation;
};
struct TPartiePlan {
    uint32_t Classe;
    uint8_t Partition; // 0 the halves, 1 the options, then the partitions of a school cut into parts
    std::string Nom;
};
// Holds one part per class of the level, in class order. Journee relies on the first being that of
// the level's first class, to make the group's course once.
struct TGroupePlan {
    std::string Nom;
    std::vector<uint32_t> Parties;
};
// Moities, Options and PartitionsEnPlus hold indices into TPlan::Parties. Part i of Options
// attends subject i of each option block of the level, so those blocks need the same number of
// subjects.
struct TClassePlan {
    std::string Nom;
    uint32_t Niveau;
    uint32_t Moities[2];
    std::vector<uint32_t> Options; // parts of the options partition
    std::vector<std::vector<uint32_t>> PartitionsEnPlus; // the parts of each
};
// A block lasts 4 places from Place. Groupes is parallel to Matieres and stays empty until the
// level's classes exist, since the groups are made of their parts.
struct TBlocOption {
    uint32_t Place;
    std::vector<uint32_t> Matieres;
    std::vector<uint32_t> Groupes; // one per subject
};
// Debut and Fin are places of the week and both belong to the unavailability: Monday morning is 0
// to 7.
struct TIndisponibilitePlan {
    uint32_t Professeur, Debut, Fin;
};

// Works in memory and touches no table. Teachers and rooms are reserved as the courses are laid,
// which is why the finished timetable has no clash. The lists refer to one another by index,
// because they grow during the drawing and a growing vector may move its elements.
class TPlan {
public:
    TPlan(const TParametresEcole& p, uint64_t graine) : FParametres(p), FTirage(graine) {}

    void Dessiner();

    std::vector<TProfesseurPlan> Professeurs;
    std::vector<TSallePlan> Salles;
    std::vector<TClassePlan> Classes;
    std::vector<TPartiePlan> Parties;
    std::vector<TGroupePlan> Groupes;
    std::vector<TCoursPlan> Cours;
    std::vector<TIndisponibilitePlan> Indisponibilites;
    uint32_t GroupeInfo = 0; // the room group (a room of the plan)
    // Courses by kind, for TEcoleGeneree. A fortnight pair counts for two; Dedoubles takes in the
    // courses of the further partitions; Complexes counts fathers, not sons.
    uint32_t Quinzaines = 0, Dedoubles = 0, Options = 0, Complexes = 0;

private:
    uint32_t Professeur(uint32_t matiere, uint32_t place, uint32_t duree, uint8_t masque);
    uint32_t Salle(TypeSalle type, uint32_t place, uint32_t duree, uint8_t masque);
    uint32_t NouvelleSalle(TypeSalle type, const std::string& nom, uint32_t capacite);
    uint32_t AjouterCours(uint32_t matiere, uint32_t place, uint32_t duree, uint8_t masque,
                          std::vector<TRessourcePlan> ressources, uint8_t periode);
    void Bloc(uint32_t classe, uint32_t place, uint32_t duree);
    void Journee(uint32_t classe, const std::vector<TBlocOption>& blocs);
    uint32_t MatiereClasseEntiere();

    // Held by reference: the parameters must outlive the plan.
    const TParametresEcole& FParametres;
    // A single generator serves the whole drawing, so adding, moving or skipping one draw changes
    // what follows for the same seed.
    TTirage FTirage;
    std::vector<std::vector<uint32_t>> FProfesseursParMatiere = std::vector<std::vector<uint32_t>>(NombreMatieres);
    std::vector<std::vector<TBlocOption>> FBlocsNiveaux;
};

uint32_t TPlan::NouvelleSalle(TypeSalle type, const std::string& nom, uint32_t capacite)
{
    TSallePlan s{type, nom, {}};
    s.Occupation.Capacite = capacite;
    Salles.push_back(std::move(s));
    return uint32_t(Salles.size() - 1);
}

// The first teacher of the subject with room in the service and free then, else a new one.
uint32_t TPlan::Professeur(uint32_t matiere, uint32_t place, uint32_t duree, uint8_t masque)
{
    // A fortnight course weighs half: 4 places in weeks A add 2 to the service. A teacher at 34
    // places can thus take a two-hour fortnight course (36) but not a two-hour weekly one (38).
    const uint32_t charge = masque == MasqueAB ? duree : duree / 2;
    for (uint32_t p : FProfesseursParMatiere[matiere]) {
        TProfesseurPlan& prof = Professeurs[p];
        if (prof.Charge + charge <= Service && prof.Occupation.Libre(place, duree, masque))
            return p;
    }
    // A teacher is created rather than the course refused, so the plan does not run out of
    // teachers. Nothing is reserved here: until AjouterCours adds the charge and the occupation, a
    // second call could return the same teacher.
    Professeurs.push_back({matiere, 0, {}});
    FProfesseursParMatiere[matiere].push_back(uint32_t(Professeurs.size() - 1));
    return uint32_t(Professeurs.size() - 1);
}

uint32_t TPlan::Salle(TypeSalle type, uint32_t place, uint32_t duree, uint8_t masque)
{
    if (type == TypeSalle::Informatique) {
        // The group has a capacity of 1 in the plan, so one course at a time is laid there. The
        // next one at that hour gets an ordinary room, not a new computer room.
        if (Salles[GroupeInfo].Occupation.Libre(place, duree, masque))
            return GroupeInfo;
        type = TypeSalle::Ordinaire;
    }
    for (uint32_t s = 0; s < Salles.size(); ++s)
        if (Salles[s].Type == type && Salles[s].Occupation.Libre(place, duree, masque))
            return s;
    uint32_t n = 0;
    // The count of rooms of this type gives the next number, so names do not repeat: the first
    // ordinary room is Salle 101, the second Salle 102.
    for (const TSallePlan& s : Salles)
        n += s.Type == type;
    switch (type) {
    case TypeSalle::Laboratoire:
        return NouvelleSalle(type, "Laboratoire " + std::to_string(n + 1), 1);
    case TypeSalle::Gymnase:
        // A gymnasium takes three classes at once.
        return NouvelleSalle(type, "Gymnase " + std::to_string(n + 1), 3);
    default:
        return NouvelleSalle(TypeSalle::Ordinaire, "Salle " + std::to_string(101 + n), 1);
    }
}

uint32_t TPlan::AjouterCours(uint32_t matiere, uint32_t place, uint32_t duree, uint8_t masque,
                             std::vector<TRessourcePlan> ressources, uint8_t periode)
{
    // The teacher is reserved before the method returns, and the room too, so the next call for
    // the same place, such as the other half of the class, cannot be given the same teacher.
    const uint32_t prof = Professeur(matiere, place, duree, masque);
    Professeurs[prof].Charge += masque == MasqueAB ? duree : duree / 2;
    Professeurs[prof].Occupation.Prendre(place, duree, masque);
    const uint32_t salle = Salle(Matieres[matiere].Salle, place, duree, masque);
    Salles[salle].Occupation.Prendre(place, duree, masque);
    ressources.push_back({GenreRessource::Professeur, prof});
    ressources.push_back({GenreRessource::Salle, salle});
    // The week code that SemainesDe reads back: mask 1 gives 0, mask 2 gives 1, mask 3 gives 2.
    const uint8_t semaine = masque == MasqueA ? 0 : masque == MasqueB ? 1 : 2;
    Cours.push_back({duree, periode, matiere, std::move(ressources), place, semaine, {}, false});
    return uint32_t(Cours.size() - 1);
}

uint32_t TPlan::MatiereClasseEntiere()
{
    // Repeated entries are weights: in a collège French and mathematics have two chances in nine
    // each, in a lycée mathematics has two in eight.
    static const uint32_t college[] = {FRANC, FRANC, MATHS, MATHS, HIGEO, ANG, ARPL, MUSIQ, EMC};
    static const uint32_t lycee[] = {FRANC, MATHS, MATHS, HIGEO, ANG, PHILO, SES, EMC};
    return FParametres.Lycee ? lycee[FTirage.Jusqua(std::size(lycee))] : college[FTirage.Jusqua(std::size(college))];
}

// One block of a class, not an option block: a whole-class course in most cases, else a course split
// between the two halves, a pair of fortnight courses, a sports course, a course in the computer rooms
// or a complex course (the class's father and one son on each half).
void TPlan::Bloc(uint32_t classe, uint32_t place, uint32_t duree)
{
    const TClassePlan& c = Classes[classe];
    const TRessourcePlan laClasse{GenreRessource::Classe, classe};
    // One draw out of 100 picks the kind: under 12 split, 12 to 19 fortnight, 20 to 27 sports, 28
    // to 32 computer rooms, 33 to 36 complex, the rest whole class. A one-hour block drawn from 20
    // to 27 fails the sports test and goes to the computer rooms, so sports courses last two
    // hours.
    const uint32_t r = FTirage.Jusqua(100);
    // Testing r >= 37 takes these blocks from the whole-class courses and leaves the other shares
    // alone: 63 % x 55 %, about 35 blocks in 100. A school without further partitions stops at the
    // first condition and makes no extra draw.
    if (FParametres.EnParties && r >= 37 && FTirage.Chance(55)) {
        // Every part of one of the further partitions taught at once, each by its own teacher.
        const uint32_t k = FTirage.Jusqua(uint32_t(c.PartitionsEnPlus.size()));
        const std::vector<uint32_t> parties = c.PartitionsEnPlus[k];
        for (size_t i = 0; i < parties.size(); ++i)
            AjouterCours(PartitionsEnPlus[k].Matieres[i], place, duree, MasqueAB, {{GenreRessource::Partie, parties[i]}},
                         PeriodeCours::SemaineAB);
        Dedoubles += uint32_t(parties.size());
    } else if (r < 12) {
        // Both halves get the same subject: SVT or PHCH in 70 % of cases, else ANG.
        // AjouterCodesMinisteriels depends on this when it measures the first half alone.
        const uint32_t matiere = FTirage.Chance(70) ? (FTirage.Chance(50) ? SVT : PHCH) : ANG;
        for (uint32_t m : c.Moities)
            AjouterCours(matiere, place, duree, MasqueAB, {{GenreRessource::Partie, m}}, PeriodeCours::SemaineAB);
        Dedoubles += 2;
    } else if (r < 20) {
        const uint32_t matieres[2] = {FParametres.Lycee ? EMC : MUSIQ, ARPL};
        // The two courses share one place in alternate weeks, so the class is busy every week
        // while each course charges its teacher for half the duration.
        AjouterCours(matieres[0], place, duree, MasqueA, {laClasse}, PeriodeCours::SemaineQ);
        AjouterCours(matieres[1], place, duree, MasqueB, {laClasse}, PeriodeCours::SemaineQ);
        Quinzaines += 2;
    } else if (r < 28 && duree == 4) {
        AjouterCours(EPS, place, duree, MasqueAB, {laClasse}, PeriodeCours::SemaineAB);
    } else if (r < 33) {
        AjouterCours(FParametres.Lycee ? NSI : TECHN, place, duree, MasqueAB, {laClasse}, PeriodeCours::SemaineAB);
    } else if (r < 37) {
        // Each son a half with its own teacher and room; the father holds the class and, as a complex
        // course does, every teacher and room of its sons (its evaluation reads them there).
        Cours.push_back({duree, PeriodeCours::SemaineAB, MATHS, {laClasse}, place, 2, {}, false});
        // Kept as an index because the sons added below make Cours grow.
        const uint32_t pere = uint32_t(Cours.size() - 1);
        for (uint32_t m : c.Moities) {
            const uint32_t fils =
                AjouterCours(FTirage.Chance(50) ? MATHS : FRANC, place, duree, MasqueAB,
                             {{GenreRessource::Partie, m}}, PeriodeCours::SemaineAB);
            Cours[fils].EstFils = true;
            Cours[pere].Fils.push_back(fils);
            for (const TRessourcePlan& r : Cours[fils].Ressources)
                if (r.Genre == GenreRessource::Professeur || r.Genre == GenreRessource::Salle)
                    Cours[pere].Ressources.push_back(r);
        }
        ++Complexes;
    } else {
        AjouterCours(MatiereClasseEntiere(), place, duree, MasqueAB, {laClasse}, PeriodeCours::SemaineAB);
    }
}

// A week of a class: each open half-day from its first place to its last, cut into blocks of one or
// two hours, the option blocks of its level kept where they stand.
void TPlan::Journee(uint32_t classe, const std::vector<TBlocOption>& blocs)
{
    // The starts, ends, durations and option places are all even, so courses begin on the hour and
    // the cutting lands exactly on the start of an option block.
    for (uint32_t jour = 0; jour < Jours; ++jour)
        for (uint32_t moitie = 0; moitie < 2; ++moitie) {
            if (moitie == 1 && jour == Mercredi)
                continue;
            const uint32_t base = jour * PlacesParJour;
            uint32_t debut, fin;
            if (moitie == 0) {
                debut = base + (FTirage.Chance(70) ? 0 : 2);
                fin = base + FinMatin;
            } else {
                debut = base + DebutApresMidi;
                // One afternoon in five is free; the others end at place 14, 16, 18 or 20 of the
                // day, that is 15 h to 18 h.
                fin = FTirage.Chance(20) ? debut : base + DebutApresMidi + 4 + 2 * FTirage.Jusqua(4);
            }
            for (const TBlocOption& b : blocs)
                if (b.Place / PlacesParJour == jour && (b.Place % PlacesParJour < FinMatin) == (moitie == 0)) {
                    // The option block must fit whatever hours were drawn. A free afternoon (10 to
                    // 10) with a block at place 14 becomes 10 to 18, and the places before the
                    // block are filled with courses.
                    debut = std::min(debut, b.Place);
                    fin = std::max(fin, b.Place + 4);
                }
            for (uint32_t p = debut; p < fin;) {
                const TBlocOption* option = nullptr;
                // Caps the course laid at p by the next option block or the end of the half-day:
                // with p = 0 and a block at 2, a two-hour draw is cut to one hour.
                uint32_t prochaine = fin;
                for (const TBlocOption& b : blocs)
                    if (b.Place == p)
                        option = &b;
                    else if (b.Place > p && b.Place < prochaine)
                        prochaine = b.Place;
                if (option) {
                    const TClassePlan& c = Classes[classe];
                    for (size_t i = 0; i < option->Matieres.size(); ++i) {
                        // The option's course is made once for the level, by its first class.
                        if (Groupes[option->Groupes[i]].Parties.front() == c.Options[i]) {
                            AjouterCours(option->Matieres[i], p, 4, MasqueAB,
                                         {{GenreRessource::Groupe, option->Groupes[i]}}, PeriodeCours::SemaineAB);
                            ++Options;
                        }
                    }
                    // The later classes of the level skip these places without a new course: their
                    // parts are in the groups, so the courses made by the first class are theirs
                    // too.
                    p += 4;
                    continue;
                }
                const uint32_t duree = std::min(prochaine - p, FTirage.Chance(55) ? 4u : 2u);
                Bloc(classe, p, duree);
                p += duree;
            }
        }
}

// Level by level, draws the option blocks, creates the classes and their parts, forms the groups,
// then fills the weeks. The loops are separate because Journee needs the groups and a group needs
// the parts of all the level's classes. Unavailabilities come last, once the teachers' courses are
// known.
void TPlan::Dessiner()
{
    const uint32_t niveaux = FParametres.Lycee ? 3 : 4;
    static const char* const nomsCollege[] = {"6", "5", "4", "3"};
    static const char* const nomsLycee[] = {"2", "1", "T"};
    // Class names: the level then a letter (6A, 2B, TC...).
    // About 23 courses a class in a collège, 25 in a lycée (options and halves counted).
    const uint32_t parClasse = FParametres.Lycee ? 25 : 23;
    // Rounded to the nearest number of classes, at least one: 500 courses in a collège give (500 +
    // 46) / 92 = 5 a level, 1000 in a lycée (1000 + 37) / 75 = 13.
    const uint32_t classesParNiveau = std::max<uint32_t>(1, (FParametres.CoursVises + parClasse * niveaux / 2) /
                                                                (parClasse * niveaux));
    // Must exist before the first course is laid, since Salle reads Salles[GroupeInfo] for
    // computer courses.
    GroupeInfo = NouvelleSalle(TypeSalle::Informatique, "Salles informatiques", 1);
    for (uint32_t niveau = 0; niveau < niveaux; ++niveau) {
        // The option blocks of the level: two hours at the same place for all its classes, one in a
        // collège (German or Spanish), two in a lycée (three specialities each).
        std::vector<TBlocOption> blocs;
        const uint32_t nombreBlocs = FParametres.Lycee ? 2 : 1;
        while (blocs.size() < nombreBlocs) {
            const uint32_t jour = FTirage.Jusqua(Jours);
            const bool matin = jour == Mercredi || FTirage.Chance(50);
            // Starts at place 0, 2 or 4 in the morning, 10, 12 or 14 in the afternoon, so the four
            // places end by noon or by 17 h.
            const uint32_t place = jour * PlacesParJour + (matin ? 2 * FTirage.Jusqua(3) : DebutApresMidi + 2 * FTirage.Jusqua(3));
            // A block falling on a day already used is drawn again, so Journee finds at most one
            // in a half-day.
            bool pris = false;
            for (const TBlocOption& b : blocs)
                pris |= b.Place / PlacesParJour == jour;
            if (pris)
                continue;
            TBlocOption b{place, {}, {}};
            if (FParametres.Lycee) {
                static const uint32_t specialites[] = {SES, HGGSP, HLP, NSI, SVT, PHCH, MATHS};
                while (b.Matieres.size() < 3) {
                    const uint32_t m = specialites[FTirage.Jusqua(std::size(specialites))];
                    if (std::find(b.Matieres.begin(), b.Matieres.end(), m) == b.Matieres.end())
                        b.Matieres.push_back(m);
                }
            } else {
                b.Matieres = {ALL, ESP};
            }
            blocs.push_back(std::move(b));
        }
        const std::string niveauNom = FParametres.Lycee ? nomsLycee[niveau] : nomsCollege[niveau];
        const uint32_t premiere = uint32_t(Classes.size());
        for (uint32_t i = 0; i < classesParNiveau; ++i) {
            TClassePlan c;
            // Past 26 classes the alphabet starts again with a number: i = 26 in the first level
            // of a lycée gives 2A1.
            c.Nom = niveauNom + char('A' + i % 26) + (i >= 26 ? std::to_string(i / 26) : "");
            c.Niveau = niveau;
            const uint32_t classe = uint32_t(Classes.size());
            for (uint32_t m = 0; m < 2; ++m) {
                Parties.push_back({classe, 0, c.Nom + " G" + std::to_string(m + 1)});
                c.Moities[m] = uint32_t(Parties.size() - 1);
            }
            // The parts are named after the subjects of the first block. In a lycée they serve the
            // second block as well: part 0 attends subject 0 of both.
            for (uint32_t m : blocs.front().Matieres) {
                Parties.push_back({classe, 1, c.Nom + " " + Matieres[m].Code});
                c.Options.push_back(uint32_t(Parties.size() - 1));
            }
            if (FParametres.EnParties)
                for (uint32_t k = 0; k < std::size(PartitionsEnPlus); ++k) {
                    c.PartitionsEnPlus.emplace_back();
                    // Three or four parts, no more: Bloc uses the rank of the part as an index
                    // into the four subjects of the partition.
                    const uint32_t nombre = 3 + FTirage.Jusqua(2);
                    for (uint32_t i = 0; i < nombre; ++i) {
                        Parties.push_back({classe, uint8_t(2 + k),
                                           c.Nom + " " + PartitionsEnPlus[k].Lettre + std::to_string(i + 1)});
                        c.PartitionsEnPlus.back().push_back(uint32_t(Parties.size() - 1));
                    }
                }
            Classes.push_back(std::move(c));
        }
        // One group per option subject and block, made of that option's part in every class of the
        // level.
        for (size_t b = 0; b < blocs.size(); ++b)
            for (size_t i = 0; i < blocs[b].Matieres.size(); ++i) {
                // The first block's German group of the 6th is named ALL 6 1. The block number
                // keeps two groups apart when both blocks of a lycée drew the same subject.
                TGroupePlan g{std::string(Matieres[blocs[b].Matieres[i]].Code) + " " + niveauNom + " " +
                                  std::to_string(b + 1),
                              {}};
                for (uint32_t c = premiere; c < Classes.size(); ++c)
                    g.Parties.push_back(Classes[c].Options[i]);
                Groupes.push_back(std::move(g));
                blocs[b].Groupes.push_back(uint32_t(Groupes.size() - 1));
            }
        for (uint32_t c = premiere; c < Classes.size(); ++c)
            Journee(c, blocs);
    }
    // A few unavailabilities: one teacher in four is never there for one half-day it does not teach.
    for (uint32_t p = 0; p < Professeurs.size(); p += 4) {
        // The search starts at a random half-day, numbered day * 2, plus 1 for the afternoon, and
        // can go round all ten. It cannot fail: Wednesday afternoon, number 5, has no course.
        const uint32_t depart = FTirage.Jusqua(Jours * 2);
        for (uint32_t k = 0; k < Jours * 2; ++k) {
            const uint32_t demi = (depart + k) % (Jours * 2), jour = demi / 2;
            const uint32_t debut = jour * PlacesParJour + (demi % 2 ? DebutApresMidi : 0);
            const uint32_t fin = jour * PlacesParJour + (demi % 2 ? PlacesParJour : FinMatin);
            if (Professeurs[p].Occupation.DemiJourneeVide(debut, fin)) {
                // The last place is stored, not the one after it: Monday afternoon is 10 to 19.
                Indisponibilites.push_back({p, debut, fin - 1});
                break;
            }
        }
    }
}

// Turns a week code of the plan into weeks of the year: 0 and 1 give the two fortnights, any other
// value the whole year. The fortnights are read from the settings, which must be filled first.
TypeDomaineHebdomadaire SemainesDe(uint8_t semaine)
{
    const TypeInfosBase& infos = InfosBase();
    return semaine == 0 ? infos.SemainesQ1 : semaine == 1 ? infos.SemainesQ2 : TypeDomaineHebdomadaire::Toutes();
}

// Throws at the first refused write, so GenererEcole does not return a half-built school. Callers
// chain writes with &&: those after a failure are not attempted.
void Exiger(bool fait, const char* quoi)
{
    if (!fait)
        throw std::runtime_error(std::string("école générée : échec de ") + quoi);
}

// Subject pairs of each class that its hidden timetable keeps: two subjects never taught the same day
// (at most two such pairs a class), a day maximum of two subjects at what their busiest day holds, and
// each subject once a day where the hidden timetable does so.
// The class's halves, options and complex courses count with it, so that no course of the class is
// refused its hidden place.
uint32_t AjouterCouplesMatieres(const TPlan& plan, const std::vector<uint32_t>& classes,
                                const std::vector<uint32_t>& matieres)
{
    // Indexed by class, subject, then day: places adds up the durations, nombres counts the
    // courses.
    std::vector<std::array<std::array<uint32_t, Jours>, NombreMatieres>> places(plan.Classes.size()),
        nombres(plan.Classes.size());
    for (const TCoursPlan& k : plan.Cours) {
        std::vector<uint32_t> touchees;
        for (const TRessourcePlan& r : k.Ressources) {
            if (r.Genre == GenreRessource::Classe)
                touchees.push_back(r.Indice);
            else if (r.Genre == GenreRessource::Partie)
                touchees.push_back(plan.Parties[r.Indice].Classe);
            else if (r.Genre == GenreRessource::Groupe)
                for (uint32_t p : plan.Groupes[r.Indice].Parties)
                    touchees.push_back(plan.Parties[p].Classe);
        }
        // A class reached through several resources of one course counts once for it. Split
        // courses remain two courses: a two-hour SVT taught to both halves adds 8 places and 2
        // courses to the day.
        std::sort(touchees.begin(), touchees.end());
        touchees.erase(std::unique(touchees.begin(), touchees.end()), touchees.end());
        for (uint32_t c : touchees) {
            places[c][k.Matiere][k.Place / PlacesParJour] += k.Duree;
            ++nombres[c][k.Matiere][k.Place / PlacesParJour];
        }
    }
    const uint32_t avant = NombreContraintesMatieres();
    for (size_t c = 0; c < plan.Classes.size(); ++c) {
        const auto& p = places[c];
        auto presente = [&](uint32_t m) {
            for (uint32_t j = 0; j < Jours; ++j)
                if (p[m][j] != 0)
                    return true;
            return false;
        };
        uint32_t disjointes = 0;
        for (uint32_t m1 = 0; m1 < NombreMatieres && disjointes < 2; ++m1)
            for (uint32_t m2 = m1 + 1; m2 < NombreMatieres && disjointes < 2; ++m2) {
                // A subject the class is not taught would pass for disjoint from all the others
                // and use up the two pairs.
                if (!presente(m1) || !presente(m2))
                    continue;
                bool ensemble = false;
                for (uint32_t j = 0; j < Jours; ++j)
                    ensemble = ensemble || (p[m1][j] != 0 && p[m2][j] != 0);
                if (ensemble)
                    continue;
                Exiger(DefinirContrainteMatieresClasse(classes[c], matieres[m1], matieres[m2], false, false, 0,
                                                       TypeContrainteMatiere::MemeJournee),
                       "la création d'une contrainte entre matières");
                ++disjointes;
            }
        // Every subject starts kept to once a day; the class drops that rule for a subject its hidden
        // timetable teaches more often.
        for (uint32_t m = 0; m < NombreMatieres; ++m) {
            uint32_t cours = 0;
            for (uint32_t j = 0; j < Jours; ++j)
                cours = std::max(cours, nombres[c][m][j]);
            // The deletion acts on the current constraint, the one this search has just found, so
            // nothing may move the table between them.
            if (cours > 1 && ChercherContrainteMatiere(classes[c], matieres[m], matieres[m],
                                                       TypeContrainteMatiere::MemeJournee))
                Exiger(SupprimerContrainteMatiereCourante(), "la suppression d'une contrainte entre matières");
        }
        if (presente(FRANC) && presente(MATHS)) {
            // The highest daily total, in places: 4 of French and 2 of mathematics on the busiest
            // day give a maximum of 6, which the hidden timetable reaches without exceeding.
            uint32_t plus = 0;
            for (uint32_t j = 0; j < Jours; ++j)
                plus = std::max(plus, p[FRANC][j] + p[MATHS][j]);
            Exiger(DefinirContrainteMatieresClasse(classes[c], matieres[FRANC], matieres[MATHS], false, false, plus,
                                                   TypeContrainteMatiere::MaxHeuresJour),
                   "la création d'une contrainte entre matières");
        }
    }
    return NombreContraintesMatieres() - avant;
}

// Number of the record the table stands on, to be read right after the creation that put it there.
uint32_t Courant(const cadre::Table& table) { return XiNumeroCourant(cadre::Handle(table)); }

// What the ministry's management software leaves in a base built from its files (TParametresEcole::
// CodesMinisteriels), made by the routines its imports use, every date fixed so that the same school is
// written each time. The teachers' numbers stand for GEP and STS-Web alike.
void AjouterCodesMinisteriels(const TPlan& plan, const TEcoleGeneree& ecole, const std::vector<uint32_t>& matieres,
                              const std::vector<std::pair<std::string, std::string>>& nomsProfesseurs,
                              const std::vector<uint32_t>& niveaux)
{
    // Comes after the base's own records: the teachers, classes and courses of ecole are read at
    // the same index as in the plan, and DateDebutAnnee must be set for the dates below.
    TypeInfosBase& infos = InfosBase();
    infos.VersionGEP = 7;
    const uint32_t etablissement = EtablissementParDefaut();
    // A number of seven digits and its key letter; the files read ten days before the year starts.
    const std::string numero = "0759999L";
    Exiger(ChercherEtablissement(etablissement) && ModifierNumeroRNEEtablissementCourant(numero) &&
               ModifierNumeroRNESTSEtablissementCourant(numero) &&
               ModifierAnneeScolaireSTSEtablissementCourant(YearOf(infos.DateDebutAnnee)) &&
               ModifierDateFichiersGEPEtablissementCourant(infos.DateDebutAnnee - 10) &&
               ModifierOrigineConstructionEtablissementCourant(1),
           "l'identité de l'établissement");

    std::vector<uint32_t> matieresGEP;
    for (uint32_t m = 0; m < NombreMatieres; ++m) {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(MatriculesMatieres[m], Matieres[m].Code, Matieres[m].Code, Matieres[m].Libelle);
        Exiger(AjouterMatiereGEP(), "la création d'une matière GEP");
        matieresGEP.push_back(Courant(TableMatiereGEP));
        Exiger(ModifierEtablissementDeMatiereGEP(etablissement) &&
                   CreerRelationMatiereMatiereGEP(matieres[m], matieresGEP.back(), Matieres[m].Code,
                                                  MatriculesMatieres[m]),
               "la correspondance d'une matière");
    }
    for (size_t p = 0; p < ecole.Professeurs.size(); ++p) {
        const std::string individu = std::to_string(20001 + p);
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(individu, nomsProfesseurs[p].first, nomsProfesseurs[p].second);
        Exiger(AjouterProfesseurGEPCourant(), "la création d'un professeur GEP");
        const uint32_t professeurGEP = Courant(TableProfesseurGEP);
        Exiger(ModifierEtablissementProfesseurGEPCourant(etablissement) &&
                   CreerRelationProfesseurProfesseurGEP(ecole.Professeurs[p], professeurGEP, individu),
               "la correspondance d'un professeur");
    }
    std::vector<uint32_t> divisions;
    for (size_t c = 0; c < plan.Classes.size(); ++c) {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(plan.Classes[c].Nom);
        Exiger(AjouterDivisionGEPCourante(), "la création d'une division GEP");
        divisions.push_back(Courant(TableDivisionGEP));
        // The two changes act on the current class, so it is read first; && keeps a failed read
        // from altering whichever class was current.
        Exiger(XiLireArticle(cadre::Handle(TableClasse), ecole.Classes[c]) &&
                   ModifierDivisionGEPClasseCourante(divisions.back()) &&
                   ModifierNiveauClasseCourante(niveaux[plan.Classes[c].Niveau], false),
               "la division et le niveau d'une classe");
    }
    // The alternations of the base, each known to GEP under its code; a course every week goes by the weekly
    // one, a fortnight course by the fortnight's.
    uint32_t hebdomadaire = 0, quinzaine = 0;
    for (const std::string& code : {CodeAlternanceH(), CodeAlternanceQ(), CodeAlternanceQ1(), CodeAlternanceQ2()}) {
        // A code the base lacks is passed over, but the weekly and fortnight alternations are
        // required after the loop, since each course is given one of the two.
        if (code.empty() || !ChercherAlternanceDeCode(code))
            continue;
        if (code == CodeAlternanceH())
            hebdomadaire = AlternanceCourante();
        else if (code == CodeAlternanceQ())
            quinzaine = AlternanceCourante();
        auto* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
        *a = {};
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), 3, code);
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTLIC), 10, code == CodeAlternanceH() ? "HEBDO" : code);
        a->ALTNUM = int32_t(NumerateurAlternance(AlternanceCourante()));
        Exiger(AjouterAlternanceGEP(), "la création d'une alternance GEP");
    }
    Exiger(hebdomadaire != 0 && quinzaine != 0, "les alternances de la base");
    TCours* t = TableCoursCourante();
    for (size_t i = 0; i < plan.Cours.size(); ++i) {
        // t is the table's record buffer: a course is read into it, changed and written back
        // before the next one replaces it.
        Exiger(XiLireArticle(t, ecole.Cours[i].Cours), "la lecture d'un cours");
        t->Alternance = plan.Cours[i].Periode == PeriodeCours::SemaineQ ? quinzaine : hebdomadaire;
        Exiger(XiModifier(t), "l'alternance d'un cours");
    }

    // Each level's MEF, in GEP and in the base, with the hours a week of each subject its classes are taught
    // most: to the whole class, and to each half of it.
    static const char* const codesMEF[] = {"10010012110", "10110001110", "10210001110", "10310019110"};
    static const char* const libellesMEF[] = {"6EME", "5EME", "4EME", "3EME"};
    const uint32_t nombreNiveaux = uint32_t(niveaux.size());
    // The double bound stops at the levels that have a code here; they follow the order of the
    // level names in Dessiner, the 6th first.
    for (uint32_t niveau = 0; niveau < nombreNiveaux && niveau < std::size(codesMEF); ++niveau) {
        std::vector<uint32_t> entieres(NombreMatieres), dedoublees(NombreMatieres), classes;
        std::vector<bool> enseignees(NombreMatieres);
        for (size_t c = 0; c < plan.Classes.size(); ++c)
            if (plan.Classes[c].Niveau == niveau)
                classes.push_back(uint32_t(c));
        for (uint32_t c : classes) {
            std::vector<uint32_t> e(NombreMatieres), d(NombreMatieres);
            for (const TCoursPlan& k : plan.Cours) {
                // A complex course counts by its father, taught to the whole class.
                if (k.EstFils)
                    continue;
                // Places a week on average: a fortnight course of 4 counts for 2.
                const uint32_t duree = k.Semaine == 2 ? k.Duree : k.Duree / 2;
                // Whole-class hours go to e and those of the first half to d; the second half is
                // left out because split courses give both the same hours. Options and further
                // partitions add no hours but mark their subject as taught.
                for (const TRessourcePlan& r : k.Ressources) {
                    if (r.Genre == GenreRessource::Classe && r.Indice == c)
                        e[k.Matiere] += duree;
                    else if (r.Genre == GenreRessource::Partie && r.Indice == plan.Classes[c].Moities[0])
                        d[k.Matiere] += duree;
                    const bool partie = r.Genre == GenreRessource::Partie && plan.Parties[r.Indice].Classe == c;
                    const bool groupe = r.Genre == GenreRessource::Groupe &&
                                        std::any_of(plan.Groupes[r.Indice].Parties.begin(),
                                                    plan.Groupes[r.Indice].Parties.end(),
                                                    [&](uint32_t q) { return plan.Parties[q].Classe == c; });
                    if ((r.Genre == GenreRessource::Classe && r.Indice == c) || partie || groupe)
                        enseignees[k.Matiere] = true;
                }
            }
            for (uint32_t m = 0; m < NombreMatieres; ++m) {
                // The level keeps the hours of its most taught class, subject by subject: classes
                // at 8 and 10 places give 10.
                entieres[m] = std::max(entieres[m], e[m]);
                dedoublees[m] = std::max(dedoublees[m], d[m]);
            }
        }
        const std::string code = codesMEF[niveau];
        InitialiserMEFGEP();
        // Cut after six characters: 10010012110 becomes 100100 and 12110.
        FixerCodesMEFGEP(code.substr(0, 6), code.substr(6));
        Exiger(AjouterMEFGEP(), "la création d'un MEF GEP");
        const uint32_t mefGEP = Courant(TableMEFGEP);
        for (uint32_t c : classes)
            Exiger(AjouterRelationDivisionMEFGEP(divisions[c], mefGEP), "le MEF GEP d'une division");
        Exiger(CreerMEF(code, "", libellesMEF[niveau], libellesMEF[niveau], false), "la création d'un MEF");
        const uint32_t mef = Courant(TableMEF);
        Exiger(ModifierNiveauMEFCourant(niveaux[niveau]) && ModifierMEFGEPMEFCourant(mefGEP), "le niveau d'un MEF");
        for (uint32_t c : classes)
            Exiger(AjouterRelationClasseMEF(ecole.Classes[c], mef), "le MEF d'une classe");
        // GEP's programme holds every subject taught in the level, the sons' of complex courses too.
        for (const TCoursPlan& k : plan.Cours)
            if (k.EstFils)
                for (const TRessourcePlan& r : k.Ressources)
                    if (r.Genre == GenreRessource::Partie &&
                        plan.Classes[plan.Parties[r.Indice].Classe].Niveau == niveau)
                        enseignees[k.Matiere] = true;
        for (uint32_t m = 0; m < NombreMatieres; ++m)
            if (enseignees[m])
                Exiger(CreerRelationMatiereMEFGEP(matieresGEP[m], mefGEP, 2), "une matière d'un MEF GEP");
        // The base's MEF holds them too; the classes tied to it get their services from the hours of each.
        for (uint32_t m = 0; m < NombreMatieres; ++m) {
            // A subject taught by options or sons alone has neither kind of hours: its relation is
            // created without a duration, and the dedoublees[m] == 0 test below counts that as a
            // success.
            if (!enseignees[m])
                continue;
            // One kind of hours a subject: a relation given a second kind gets a second service holding both
            // (the whole class's hours win, the halves' stand for a subject taught only to them).
            Exiger(CreerRelationMatiereMEF(0, matieres[m], mef) &&
                       (entieres[m] != 0
                            ? ModifierDureeClasseEtablissementRelationCourante(entieres[m] * infos.DureePlace)
                            : dedoublees[m] == 0 ||
                                  ModifierDureeDedoubleeEtablissementRelationCourante(dedoublees[m] * infos.DureePlace)),
                   "une matière d'un MEF");
        }
    }
}

} // namespace

TParametresEcole College() { return {"Collège de 500 cours", 500, false}; }
TParametresEcole LyceeMoyen() { return {"Lycée de 1 000 cours", 1000, true}; }
TParametresEcole LyceeGrand() { return {"Lycée de 2 000 cours", 2000, true}; }
TParametresEcole CollegeEnParties() { return {"Collège en parties", 480, false, SorteEcole::Ordinaire, true}; }

// rang must be from 0 to 13, as the table is indexed directly. A school inserted in the middle
// would shift the ranks after it; the static table keeps the returned reference valid.
const TParametresEcole& EcoleDeRang(int64_t rang)
{
    static const TParametresEcole ecoles[] = {College(),      LyceeMoyen(),   LyceeGrand(),
                                              GymnaseSerre(), CollegeSerre(), LyceeDemiJournees(),
                                              CollegeEnParties(), LyceeMaximaDuJour(), EcoleComplete(8),
                                              EcoleComplete(15),  LyceeEnDivisions(), GymnaseMaximaDuJour(),
                                              EcoleCompleteCycle(), EcoleCompleteDepartEnCycle()};
    return ecoles[rang];
}

void InscrireUnitesDeBanc()
{
    // The initialiser of a static runs once, so repeated calls register the units a single time.
    // The placement context below is tested at each call instead.
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        return true;
    }();
    (void)inscrites;
    // The bench's base is not the main one: nothing opens its placement context but this.
    if (ContextePlacementOuvert() == nullptr)
        OuvrirContextePlacement();
}

// Leaves base 3 current with its tables recreated, so record numbers held from before no longer
// apply. The number is set before the header and tables are used, because they are those of the
// current base.
void PreparerBaseDeBanc()
{
    InscrireUnitesDeBanc();
    NumeroBaseCourante = 3;
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    InitialiserInfosBase(3);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
}

// Sets a grid of 5 days of 8 hours, 80 places a week instead of GenererEcole's 100, and returns a
// date on day 0 of a week, at least eight weeks into the year.
double PreparerBaseDeBancConseils()
{
    PreparerBaseDeBanc();
    TypeInfosBase& infos = InfosBase();
    infos.JoursOuvres = {true, true, true, true, true, false, false};
    infos.NombreJours = 5;
    infos.NombreHeuresParJour = 8;
    infos.NombrePlacesParHeure = 2;
    CalculerDimensionsGrille(infos);
    // The time of day is dropped, then the date moves on to the next day numbered 0: starting from
    // a day numbered 3, it advances by 4.
    double debut = std::floor(infos.DateDebutAnnee) + 56;
    while (JourSemaineDeDate(debut) != 0)
        debut += 1;
    return debut;
}

// Creates a one-hour course already placed for every week with one resource. Returns its number,
// or 0 if the creation is refused.
uint32_t CreerCoursPlaceDeBanc(uint8_t genre, uint32_t ressource, uint32_t place)
{
    TCours c{};
    InitialiserCours(c);
    if (!CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation))
        return 0;
    TCours& cours = *TableCoursCourante();
    const uint32_t n = XiNumeroCourant(&cours);
    // A course standing alone names itself as its father.
    cours.CoursPere = n;
    cours.Duree = 2;
    cours.DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
    cours.DomaineCours = TypeDomaineHebdomadaire::Toutes();
    cours.Place = place;
    cours.Etat = EtatCours::Pose;
    XiModifier(&cours);
    AjouterRessourceAuCours(n, ressource, genre, TypeDomaineHebdomadaire::Toutes());
    return n;
}

TEcoleGeneree GenererEcole(const TParametresEcole& parametres, uint64_t graine)
{
    if (parametres.Sorte != SorteEcole::Ordinaire)
        return GenererEcoleSerree(parametres, graine);
    // The plan is complete before the first record is written, so its indices are final in all
    // that follows.
    TPlan plan(parametres, graine);
    plan.Dessiner();

    TypeInfosBase& infos = InfosBase();
    // The grid must be the plan's own, since its places are written unchanged: with other
    // dimensions place 50 would no longer be Wednesday 13 h.
    infos.NombreJours = int32_t(Jours);
    infos.NombreHeuresParJour = int32_t(HeuresParJour);
    infos.NombrePlacesParHeure = int32_t(PlacesParHeure);
    CalculerDimensionsGrille(infos);
    infos.MiJournee.DebutMiJournee = FinMatin;
    infos.MiJournee.DebutApresMidi = DebutApresMidi;
    infos.MatinsFermes = {};
    infos.ApresMidisFermes = {};
    infos.ApresMidisFermes[Mercredi] = true;
    infos.SemainesAnnee = TypeDomaineHebdomadaire::Toutes();
    infos.SemainesQ1 = TypeDomaineHebdomadaire::Vide();
    infos.SemainesQ2 = TypeDomaineHebdomadaire::Vide();
    // Odd weeks go to SemainesQ1 and even ones to SemainesQ2, 26 each and none in common. Two
    // fortnight courses can share a place on that condition.
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    infos.SemainesFeriees = TypeDomaineHebdomadaire::Vide();
    // A year of 52 weeks from Monday 3 September 2029.
    infos.DateDebutAnnee = 47364;
    // 52 weeks are 364 days, so the last one, a Sunday, comes 363 days after the first.
    infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    CalculerSemainesAnneeScolaire();

    TEcoleGeneree ecole;
    DimensionsGrille(infos, ecole.Dimensions);

    std::vector<uint32_t> matieres;
    for (const TMatiere& m : Matieres) {
        Exiger(CreerMatiere(m.Code, m.Libelle), "la création d'une matière");
        matieres.push_back(Courant(TableMatiere));
        // A label longer than its field would be cut.
        Exiger(LibelleMatiere(matieres.back()) == m.Libelle, "l'écriture entière du libellé d'une matière");
    }
    // Surname and first name drawn by two counts of coprime periods: 41 x 43 teachers with no pair twice.
    static const char* const noms[] = {
        "MARTIN",   "BERNARD", "THOMAS",   "PETIT",   "ROBERT",   "RICHARD", "DURAND",  "DUBOIS",  "MOREAU",
        "LAURENT",  "SIMON",   "MICHEL",   "LEFEBVRE", "LEROY",   "ROUX",    "DAVID",   "BERTRAND", "MOREL",
        "FOURNIER", "GIRARD",  "BONNET",   "DUPONT",  "LAMBERT",  "FONTAINE", "ROUSSEAU", "VINCENT", "MULLER",
        "LEFÈVRE",  "FAURE",   "ANDRÉ",    "MERCIER", "BLANC",    "GUÉRIN",  "BOYER",   "GARNIER", "CHEVALIER",
        "FRANÇOIS", "LEGRAND", "GAUTHIER", "GARCIA",  "PERRIN"};
    static const char* const prenoms[] = {
        "Anne",    "Bruno",    "Camille", "Claire",   "Damien",  "Élise",   "Émilie",  "François", "Hélène",
        "Hugo",    "Isabelle", "Jérôme",  "Julie",    "Karim",   "Laure",   "Léa",     "Louis",    "Lucie",
        "Marc",    "Marie",    "Mathieu", "Nadia",    "Nathalie", "Nicolas", "Olivier", "Pascale", "Patrick",
        "Paul",    "Pierre",   "Sabine",  "Samuel",   "Sandrine", "Sophie", "Stéphane", "Sylvie",  "Thierry",
        "Thomas",  "Valérie",  "Vincent", "Virginie", "Yann",    "Yasmine", "Zoé"};
    static_assert(std::size(noms) == 41 && std::size(prenoms) == 43);
    std::vector<std::pair<std::string, std::string>> nomsProfesseurs;
    for (size_t p = 0; p < plan.Professeurs.size(); ++p) {
        // Past 41 x 43 = 1763 the pairs would start again. Before that they differ: teacher 41 has
        // surname 0 and first name 41, teacher 43 surname 2 and first name 0.
        if (p >= std::size(noms) * std::size(prenoms))
            throw std::runtime_error("école générée : trop de professeurs pour leurs noms");
        nomsProfesseurs.emplace_back(noms[p % std::size(noms)], prenoms[p % std::size(prenoms)]);
        Exiger(CreerProfesseur(nomsProfesseurs.back().first, nomsProfesseurs.back().second),
               "la création d'un professeur");
        ecole.Professeurs.push_back(Courant(TableProfesseur));
    }
    for (const TSallePlan& s : plan.Salles) {
        Exiger(CreerSalle(s.Nom), "la création d'une salle");
        auto* salle = cadre::Article<TSalle>(TableSalle);
        salle->NombreDOccurences = s.Occupation.Capacite;
        Exiger(XiModifier(salle), "l'écriture d'une salle");
        ecole.Salles.push_back(XiNumeroCourant(salle));
    }
    // The room group holds two computer rooms; its courses never meet, whichever room they take.
    ecole.GroupeSalles = ecole.Salles[plan.GroupeInfo];
    for (uint32_t i = 1; i <= 2; ++i) {
        Exiger(CreerSalle("Informatique " + std::to_string(i)), "la création d'une salle");
        // The two member rooms are not added to ecole.Salles, whose indices must go on matching
        // the plan's.
        const uint32_t membre = Courant(TableSalle);
        Exiger(CreerRelationSalles(ecole.Salles[plan.GroupeInfo], membre, i), "la création d'un groupe de salles");
    }
    // Record number of each part, at its index in the plan; the groups and courses below are tied
    // through it.
    std::vector<uint32_t> parties(plan.Parties.size());
    for (size_t c = 0; c < plan.Classes.size(); ++c) {
        const TClassePlan& classe = plan.Classes[c];
        Exiger(CreerClasse(classe.Nom), "la création d'une classe");
        const uint32_t numero = Courant(TableClasse);
        ecole.Classes.push_back(numero);
        const uint8_t partitions = uint8_t(2 + classe.PartitionsEnPlus.size());
        for (uint8_t partition = 0; partition < partitions; ++partition) {
            const char* nom = partition == 0 ? "Groupes" : partition == 1 ? "Options" : PartitionsEnPlus[partition - 2].Nom;
            Exiger(CreerPartition(nom, numero, GenreGeneration::PourDedoublement), "la création d'une partition");
            const uint32_t numeroPartition = Courant(TablePartition);
            for (size_t p = 0; p < plan.Parties.size(); ++p)
                if (plan.Parties[p].Classe == c && plan.Parties[p].Partition == partition) {
                    Exiger(CreerPartieDeClasse(plan.Parties[p].Nom, numero, numeroPartition, false),
                           "la création d'une partie de classe");
                    parties[p] = Courant(TablePartieDeClasse);
                }
        }
    }
    std::vector<uint32_t> groupes;
    for (const TGroupePlan& g : plan.Groupes) {
        Exiger(groupes::CreerGroupe(g.Nom), "la création d'un groupe");
        const uint32_t numero = Courant(groupes::TableGroupe);
        groupes.push_back(numero);
        for (uint32_t p : g.Parties)
            Exiger(CreerRelationGroupeComposante(numero, parties[p], GenreRessource::Partie),
                   "la composition d'un groupe");
    }

    // Record number of each course, at its index in the plan. Fathers are linked in a later pass
    // because their sons come after them in the list and have no number yet.
    std::vector<uint32_t> numeros(plan.Cours.size());
    TCours modele{};
    InitialiserCours(modele);
    for (size_t i = 0; i < plan.Cours.size(); ++i) {
        const TCoursPlan& c = plan.Cours[i];
        Exiger(CreerCours(StatutCours::Enseignement, matieres[c.Matiere], modele.Ponderation), "la création d'un cours");
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        t->Periode = c.Periode;
        t->ChoixSemaine = 3;
        t->Duree = c.Duree;
        // Stored unplaced: the hidden place goes into ecole.Cours and reaches the base when
        // PoserEmploiDuTempsCache writes it.
        t->Place = NONPLACE();
        t->Etat = EtatCours::NonPlace;
        t->EstExtrait = 1;
        t->DansDomaine = 1; // the whole year is displayed
        Exiger(XiModifier(t), "l'écriture d'un cours");
        numeros[i] = CoursCourant();
        for (const TRessourcePlan& r : c.Ressources) {
            // Turns the plan's index into a record number by genre. The last case stands for
            // groups, so a further genre in the plan would need its own line.
            const uint32_t ressource = r.Genre == GenreRessource::Professeur ? ecole.Professeurs[r.Indice]
                                       : r.Genre == GenreRessource::Salle    ? ecole.Salles[r.Indice]
                                       : r.Genre == GenreRessource::Classe   ? ecole.Classes[r.Indice]
                                       : r.Genre == GenreRessource::Partie   ? parties[r.Indice]
                                                                             : groupes[r.Indice];
            Exiger(AjouterRessourceAuCours(numeros[i], ressource, r.Genre, TypeDomaineHebdomadaire::Toutes()),
                   "la relation d'un cours à une ressource");
            // A course holding a group holds every component of it as well.
            if (r.Genre == GenreRessource::Groupe)
                for (uint32_t p : plan.Groupes[r.Indice].Parties)
                    Exiger(AjouterRessourceAuCours(numeros[i], parties[p], GenreRessource::Partie,
                                                   TypeDomaineHebdomadaire::Toutes()),
                           "la relation d'un cours aux composantes de son groupe");
        }
    }
    // Complex courses: each son at offset 0 of its father.
    for (size_t i = 0; i < plan.Cours.size(); ++i)
        for (uint32_t f : plan.Cours[i].Fils) {
            Exiger(AjouterRelationCours(numeros[i], numeros[f]), "la relation d'un cours à son père");
            TCours* t = TableCoursCourante();
            // The father is written back before the son is read, since both pass through the same
            // buffer t.
            Exiger(XiLireArticle(t, numeros[i]), "la lecture d'un cours");
            // Sessions given by hand, each teacher with a half at the same time: the mode the complex-course
            // editor stores for them.
            t->Parente = ParenteCours::Pere;
            t->ModeRepartition = 5;
            t->ModeRepartitionReel = 1;
            Exiger(XiModifier(t), "l'écriture d'un cours");
            Exiger(XiLireArticle(t, numeros[f]), "la lecture d'un cours");
            t->Parente = ParenteCours::Fils;
            t->CoursPere = numeros[i];
            // An offset from the father's start, not a place of the week.
            t->Place = 0;
            Exiger(XiModifier(t), "l'écriture d'un cours");
        }
    // These half-days were found empty in the plan, so the unavailabilities forbid no hidden
    // place.
    for (const TIndisponibilitePlan& d : plan.Indisponibilites)
        Exiger(CreerDisponibilite(GA_Professeur, ecole.Professeurs[d.Professeur], GD_IndisponibiliteDure,
                                  TypeDomaineHebdomadaire::Toutes(), d.Fin, d.Debut),
               "la création d'une indisponibilité");

    ecole.CouplesMatieres = AjouterCouplesMatieres(plan, ecole.Classes, matieres);

    // Keeps the order of plan.Cours, which AjouterCodesMinisteriels relies on to read both lists
    // at the same index.
    for (size_t i = 0; i < plan.Cours.size(); ++i)
        ecole.Cours.push_back({numeros[i], plan.Cours[i].Place, plan.Cours[i].Semaine, plan.Cours[i].EstFils});
    ecole.CoursQuinzaine = plan.Quinzaines;
    ecole.CoursDedoubles = plan.Dedoubles;
    ecole.CoursOptions = plan.Options;
    ecole.CoursComplexes = plan.Complexes;
    ecole.Indisponibilites = uint32_t(plan.Indisponibilites.size());
    ecole.Parties = uint32_t(plan.Parties.size());
    if (parametres.CodesMinisteriels) {
        // The levels the new base gives, by the first character of the classes' names (6A is of the 6th).
        std::vector<uint32_t> niveaux;
        for (const TClassePlan& c : plan.Classes) {
            // One number per level, asked for with the name of its first class. 0 means not yet
            // known; still 0 after the call, it stops the generation.
            if (c.Niveau >= niveaux.size())
                niveaux.resize(c.Niveau + 1);
            if (niveaux[c.Niveau] == 0)
                niveaux[c.Niveau] = NiveauParDefautDeNom(c.Nom);
            Exiger(niveaux[c.Niveau] != 0, "le niveau d'une classe");
        }
        AjouterCodesMinisteriels(plan, ecole, matieres, nomsProfesseurs, niveaux);
    }
    return ecole;
}

// The numbers in ecole are looked up in the current base, so it must still be the one the school
// was generated in; a course that cannot be read throws.
void PoserEmploiDuTempsCache(const TEcoleGeneree& ecole)
{
    TCours* t = TableCoursCourante();
    for (const TCoursCache& c : ecole.Cours) {
        Exiger(XiLireArticle(t, c.Cours), "la lecture d'un cours");
        if (c.Fils) {
            // A son stands at its offset from its father.
            t->Etat = EtatCours::Pose;
            t->DomaineCours = SemainesDe(c.Semaine);
        } else {
            // GenererEcole leaves a fortnight course on SemaineQ. Once placed, it takes its week
            // code, 0 or 1, as its period, in step with the weeks in DomaineCours.
            t->Etat = EtatCours::Pose;
            t->Place = c.Place;
            t->DomaineCours = SemainesDe(c.Semaine);
            // A fortnight course takes the week kind of its weeks, whichever an earlier placement gave it.
            if (t->Periode != PeriodeCours::SemaineAB)
                t->Periode = c.Semaine;
        }
        Exiger(XiModifier(t), "l'écriture d'un cours");
    }
}

// Takes the courses off the grid. A son keeps its Place, an offset still needed when its father is
// placed again, and a fortnight course keeps the Periode of its last placement.
void RetirerTousLesCours(const TEcoleGeneree& ecole)
{
    TCours* t = TableCoursCourante();
    for (const TCoursCache& c : ecole.Cours) {
        Exiger(XiLireArticle(t, c.Cours), "la lecture d'un cours");
        t->Etat = EtatCours::NonPlace;
        if (!c.Fils)
            t->Place = NONPLACE();
        t->DomaineCours = TypeDomaineHebdomadaire::Vide();
        Exiger(XiModifier(t), "l'écriture d'un cours");
    }
}

// Places the partial timetable of Depart, read at the same index as Cours, where UINT32_MAX marks
// a course to leave out. Removing everything first keeps those courses unplaced; an empty Depart
// places nothing.
void PoserDepart(const TEcoleGeneree& ecole)
{
    RetirerTousLesCours(ecole);
    TCours* t = TableCoursCourante();
    for (size_t i = 0; i < ecole.Depart.size(); ++i) {
        if (ecole.Depart[i] == UINT32_MAX)
            continue;
        Exiger(XiLireArticle(t, ecole.Cours[i].Cours), "la lecture d'un cours");
        t->Etat = EtatCours::Pose;
        t->Place = ecole.Depart[i];
        t->DomaineCours = SemainesDe(ecole.Cours[i].Semaine);
        Exiger(XiModifier(t), "l'écriture d'un cours");
    }
}

// Fills the base by fixed rules, without a draw: 2000 courses with five relations each, 10,000 in
// all. No timetable is sought here. The settings must already describe a grid, as the dimensions
// are read from them.
TDispositionRelations ConstruireDispositionRelations()
{
    constexpr uint32_t NombreCours = 2000, NombreProfesseurs = 200, NombreSalles = 100, NombreClasses = 60;
    TDispositionRelations d;
    DimensionsGrille(InfosBase(), d.Dimensions);
    for (uint32_t i = 0; i < NombreProfesseurs; ++i) {
        CreerProfesseur("Professeur " + std::to_string(i), "");
        d.Professeurs.push_back(Courant(TableProfesseur));
    }
    for (uint32_t i = 0; i < NombreSalles; ++i) {
        CreerSalle("Salle " + std::to_string(i));
        auto* s = cadre::Article<TSalle>(TableSalle);
        s->NombreDOccurences = 1 + i % 3;
        XiModifier(s);
        d.Salles.push_back(XiNumeroCourant(s));
    }
    for (uint32_t i = 0; i < NombreClasses; ++i) {
        CreerClasse("Classe " + std::to_string(i));
        d.Classes.push_back(Courant(TableClasse));
    }
    TCours modele{};
    InitialiserCours(modele);
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    for (uint32_t i = 0; i < NombreCours; ++i) {
        CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
        const uint32_t k = CoursCourant();
        d.Cours.push_back(k);
        AjouterRessourceAuCours(k, d.Professeurs[i % NombreProfesseurs], GenreRessource::Professeur, toutes);
        // The second teacher differs from the first: the gap, 6 * i + 3, is odd and so no multiple
        // of 200. Course 0 has teachers 0 and 3, course 1 teachers 1 and 10.
        AjouterRessourceAuCours(k, d.Professeurs[(i * 7 + 3) % NombreProfesseurs], GenreRessource::Professeur, toutes);
        AjouterRessourceAuCours(k, d.Classes[i % NombreClasses], GenreRessource::Classe, toutes);
        const uint32_t salle = d.Salles[i % NombreSalles];
        // The same room is tied twice, on weeks 1 to 20 and 21 to 52: two relations that do not
        // overlap and together cover the year.
        AjouterRessourceAuCours(k, salle, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(1, 20));
        AjouterRessourceAuCours(k, salle, GenreRessource::Salle, TypeDomaineHebdomadaire::DeA(21, 52));
    }
    return d;
}

// Rebuilds the current base from nothing and returns the result of the save. The school comes
// after the defaults, so its grid and calendar replace theirs. A refused write throws instead of
// returning false.
bool EcrireEcoleExemple(const std::string& chemin)
{
    InitialiserInfosBase(NumeroBaseCourante);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // What the program gives a base it creates (colours, preferences, list columns ...), then the school.
    ExecuterDefautsNouvelleBase();
    // No folder of the machine that writes it: each user's archives go to that user's own folder.
    InfosBase().DossierArchives.clear();
    TParametresEcole parametres = College();
    parametres.CodesMinisteriels = true;
    const TEcoleGeneree ecole = GenererEcole(parametres, 2026);
    // A room group occurs as many times as it holds rooms, as the program's own check asks of a group (the
    // benches' schools keep the one occurrence they are measured with).
    auto* groupe = cadre::Article<TSalle>(TableSalle);
    Exiger(XiLireArticle(groupe, ecole.GroupeSalles), "la lecture du groupe de salles");
    groupe->NombreDOccurences = 2;
    Exiger(XiModifier(groupe), "l'écriture du groupe de salles");
    // The grid shows its slots' hours: one-hour slots from 8 h, as a new base gets them.
    AllouerHoraires(-1);
    // Hours are fractions of a day: 8 / 24 is about 0.333.
    ModifierHeureCreneau(0, GenreHoraireDebut, false, 8.0 / 24, false);
    FixerNomBaseCourante(chemin);
    const bool ecrite = EnregistrerBaseCourante();
    FixerNomBaseCourante("");
    return ecrite;
}

// Two runs that leave the same courses with the same state, place, period and weeks give the same
// value. A different value proves a difference; equal values make equality very likely, as with
// any 32-bit hash.
uint32_t EmpreintePlacement(const TEcoleGeneree& ecole)
{
    // The standard start value and multiplier of 32-bit FNV-1a, fed low byte first; the unsigned
    // product is meant to wrap.
    uint32_t h = 2166136261u;
    auto ajouter = [&h](uint64_t v, int octets) {
        for (int i = 0; i < octets; ++i) {
            h ^= uint32_t(v >> (8 * i)) & 0xFF;
            h *= 16777619u;
        }
    };
    TCours* t = TableCoursCourante();
    XiPositionGuard garde(t);
    for (const TCoursCache& k : ecole.Cours) {
        // Hashed before the read, so a course that cannot be read still counts by its number.
        ajouter(k.Cours, 4);
        if (!XiLireArticle(t, k.Cours))
            continue;
        ajouter(t->Etat, 1);
        ajouter(t->Place, 4);
        ajouter(t->Periode, 1);
        ajouter(MotSemaines(t->DomaineCours), 8);
    }
    return h;
}

// Keeps the last school drawn. The same rang returns it as it stands, with any placement made
// since and without calling preparer. Another rang rebuilds the base and overwrites the school
// behind references returned earlier.
const TEcoleGeneree& EcoleDeBanc(int64_t rang, void (*preparer)())
{
    static int64_t tiree = -1;
    static TEcoleGeneree ecole;
    if (tiree != rang) {
        InscrireUnitesDeBanc();
        // The context's values and constraint set were built for the previous school, so they are
        // dropped before its tables are recreated.
        ContextePlacement().Valeurs.reset();
        ContextePlacement().JeuNormal.reset();
        PreparerBaseDeBanc();
        // Runs on the rebuilt base before the school exists; for an ordinary school, GenererEcole
        // then overwrites the grid and calendar settings.
        if (preparer)
            preparer();
        const TParametresEcole& parametres = EcoleDeRang(rang);
        ecole = GenererEcole(parametres, parametres.Graine != 0 ? parametres.Graine : 2026);
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, ecole.Dimensions, false, ContextePlacement());
        ContextePlacement().Valeurs = std::make_unique<TValeursPlaces>(ecole.Dimensions, ContextePlacement().ReserveVI);
        tiree = rang;
    }
    return ecole;
}

// Spreads the pupils over the classes in turn, so ecole needs at least one class. A pupil whose
// creation is refused gets no relation.
void AjouterElevesDeBanc(const TEcoleGeneree& ecole, uint32_t nombre)
{
    auto* e = cadre::Article<TEleve>(TableEleve);
    for (uint32_t i = 0; i < nombre; ++i) {
        // Scatters the names instead of creating them in order: with nombre = 1000, i = 0, 1, 2
        // gives 0, 919, 838. As 7919 is prime, the values differ unless nombre is a multiple of it
        // or the product passes 32 bits, from i of about 542,000.
        const uint32_t k = (i * 7919u) % nombre;
        InitialiserArticleEleve();
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "Élève" + std::to_string(k));
        cadre::PoserTexte(e, offsetof(TEleve, Prenom), 26, "Prénom" + std::to_string(k % 300));
        e->Date = 38000 + double(k % 1095);
        e->EstExtrait = 1;
        if (!AjouterEleveCourant())
            continue;
        CreerRelationRessourceEleve(ecole.Classes[i % ecole.Classes.size()], XiNumeroCourant(e), 2);
    }
}

// Adds ranks debut to fin - 1, so the table can be grown in stages. k is taken modulo fin, not
// modulo the size of the stage: with 100 and 200, i = 101 gives 19.
void AjouterProfesseursDeBanc(uint32_t debut, uint32_t fin)
{
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    for (uint32_t i = debut; i < fin; ++i) {
        const uint32_t k = (i * 7919u) % fin;
        if (!CreerProfesseur("Nom" + std::to_string(k), "P" + std::to_string(i % 17)))
            continue;
        // From 0 to 19 hours, as a fraction of a day: k = 18 gives 0.75.
        p->QuotiteService = (k % 20) / 24.0;
        p->EstExtrait = 1;
        XiModifier(p);
    }
}

} // namespace ecoles
