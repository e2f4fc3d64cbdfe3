#pragma once

// The overlap analyser: if a course occupied these places in these weeks, which other courses would it
// overlap through a shared resource (teachers, classes, parts of classes, rooms; not groups), and how
// serious each overlap is. Rooms standing for several identical rooms (more than one occurrence, or a
// room group) are counted place by place and week by week, and only the courses beyond the room's
// occurrences are reported. Every course move, substitution and check asks it, so one analyser keeps its
// lists, maps and week vectors from one analysis to the next: a warm analyser does not allocate.

#include "framework/services/VecteursSemaine.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TTableauIndices;
class TAssociationCardinalDomaine;
struct TCours;
struct TRelationCoursRessource;

// An occupation: first place in the week grid, number of places, week kind (0 weeks Q1, 1 weeks Q2,
// 2 every week) and weeks.
struct TOccupationCours {
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint8_t Periode = 2;
    TypeDomaineHebdomadaire Semaines{};
};

// Conflict flags.
namespace DrapeauSuperposition {
constexpr uint16_t Impose = 0x01;            // a conflicting course is imposed
constexpr uint16_t ToujoursPose = 0x02;      // a conflicting course is always placed
constexpr uint16_t HorsCalendrier = 0x04;    // the conflict weeks miss the conflicting course's calendar
constexpr uint16_t SalleSaturee = 0x08;      // a room of several occurrences stays full without the movable courses
constexpr uint16_t Conflit = 0x10;           // with every conflicting course
constexpr uint16_t NonEnseignement = 0x20;   // a replacement, cancelled or study-hall course
constexpr uint16_t Enseignement = 0x40;      // a normal course
constexpr uint16_t AutresSemaines = 0x80;    // the conflicting course has possible weeks outside these
} // namespace DrapeauSuperposition

// The usage of a room by one course head (a father for a son, the course otherwise): one week vector
// per place of the analysed occupation.
class TInfoOccurrences : public TListeVecteursSemaineInteger {
public:
    TInfoOccurrences() : TListeVecteursSemaineInteger(0) {}

    // Ready for an occupation: flags 0, one vector per place, each 0 (vectors are kept for reuse).
    void Preparer(const TOccupationCours& occupation);
    // Vectors for an occupation of that many places, made now.
    void Reserver(int32_t places);
    // Flags of the current course over the weeks added, and 1 on each week at each place shared
    // with the occupation.
    void AjouterCours(uint32_t place, const TypeDomaineHebdomadaire& semaines);
    // 1 on each week at each place shared with the occupation, for a course of that length at the place.
    void AjouterPlaces(uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines);
    void Vider();
    void Ajouter(const TInfoOccurrences& autre);
    void Retrancher(const TInfoOccurrences& autre);
    // The weeks whose counter is above n at some place.
    TypeDomaineHebdomadaire SemainesAuDela(int32_t n) const;
    // The weeks whose counter is above the other's at the same place and week.
    TypeDomaineHebdomadaire SemainesExcedant(const TInfoOccurrences& autre) const;
    int32_t NombrePlaces() const { return FPlaces; }
    TVecteurSemaineInteger& Place(int32_t i) const { return *Vecteurs[size_t(i)]; }

    uint16_t Drapeaux = 0;
    TOccupationCours Occupation;
    uint8_t StatutCours = 0; // of the head's courses

private:
    int32_t FPlaces = 0;
};

// A room of several occurrences and the usage of each head.
struct TInfoGroupe {
    uint32_t Salle = 0;
    uint32_t NombreOccurrences = 0;
    // By head, sorted.
    std::vector<std::pair<uint32_t, TInfoOccurrences*>> Occurrences;
};

// The room an analyser keeps for the largest analysis a base allows (its searches count them once, so
// that no analysis grows the tables later): courses of the base, rooms of several occurrences (and their
// groups) one analysis can count, heads one of them can hold, room usages one analysis can take, places
// of the longest occupation, sons of a father.
struct TReserveAnalyse {
    uint32_t Cours = 0;
    uint32_t Salles = 0;
    uint32_t Occupants = 0;
    uint32_t Usages = 0;
    uint32_t Places = 0;
    uint32_t Fils = 0;
};

// One visit of a cousin walk: the relation's resource and genre, the weeks the walk gave, and the cousin with
// the fields of it that the analysis reads.
struct TVisiteCousin {
    uint32_t Cours = 0;
    uint32_t Ressource = 0;
    uint8_t Genre = 0;
    bool Compte = true; // not the undesignated teacher, not a room of several occurrences
    TypeDomaineHebdomadaire Semaines{};
    uint8_t Parente = 0, Etat = 0, Periode = 0, StatutCours = 0;
    uint32_t CoursPere = 0;
    uint32_t Place = 0;
    uint32_t Debut = 0; // its place in the week grid (a son's with its father's), when placed
    uint32_t Duree = 0;
    TypeDomaineHebdomadaire DomaineCours{}, DomainePotentiel{};
    // A father met through a teacher or room of its own that none of its sons holds: it holds it over its whole
    // length, as a simple course would.
    bool SeulDuPere = false;
};

// Where an analysis takes the visits of its walk from, rather than walking the relations: the visits that can
// meet the occupation (the course's own included), and the rooms of several occurrences to count (sorted).
class TSourceVisites {
public:
    virtual ~TSourceVisites() = default;
    // The course is the course table's current record; the occupation's weeks are already cut to the course's.
    // False when the source does not know the course: it is then analysed in full.
    virtual bool Visites(uint32_t cours, const TOccupationCours& occupation, std::vector<TVisiteCousin>& visites,
                         std::vector<uint32_t>& salles) = 0;
    // Whether the course has a relation to the resource whose weeks meet these (ChercherRelationDansSemaines).
    virtual bool RelationDansSemaines(uint32_t cours, uint8_t genre, uint32_t ressource,
                                      const TypeDomaineHebdomadaire& semaines) const = 0;
};

// The cousins one analysis of a course walks (every course met through its resources and their families
// over the weeks, with the fields of each that the analysis reads), kept by a search across the places it
// tries for that course: the walk depends on the place only through the overlap test. It holds while the
// course, its weeks, the relations and the resources' tables (stamps) stay; a cousin whose record, or its
// father's, was written since it was read is read again. See AnalyserAvecCousinsGardes.
class TCousinsGardes {
public:
    // Forgotten: the next analysis walks the cousins again.
    void Oublier() { FValide = false; }
    // Room for a walk of that many visits and rooms to count.
    void Reserver(size_t visites, size_t salles)
    {
        FVisites.reserve(visites);
        FSallesACompter.reserve(salles);
    }
    // Analyses answered from the kept walk, and walks made, since made.
    uint32_t Reprises() const { return FReprises; }
    uint32_t Parcours() const { return FParcours; }
    // The stamps of the tables the walk reads besides the courses.
    using TEstampilles = std::array<uint64_t, 14>;

private:
    friend class TAnalyseurSuperposition;
    friend class TJeuCousinsGardes;
    using TVisite = TVisiteCousin;
    bool FValide = false;
    uint32_t FCours = 0;
    TypeDomaineHebdomadaire FSemaines{};
    TEstampilles FEstampilles{};
    uint64_t FEstampilleCours = 0; // the course table's when the cousins were last read
    std::vector<TVisite> FVisites;
    std::vector<uint32_t> FSallesACompter;
    uint32_t FReprises = 0, FParcours = 0;
    // Kept by a TJeuCousinsGardes: where the visits and the rooms lie in its stores (the vectors above unused),
    // and the room each has there.
    struct TZone {
        uint32_t Debut = 0, Nombre = 0, Place = 0;
    };
    TZone FZoneVisites, FZoneSalles;
};

// The kept walks of the courses a placing routine checked, one per course (for the weeks it was last checked
// over): the routine checks a course at place after place, other courses moving in between, and a search comes
// back to the same courses move after move, pass after pass. Each walk holds as TCousinsGardes says.
// The walks lie in two stores (visits, rooms to count), so that a course's first walk takes no room of its own:
// a walk made again is put back in its room when it fits, else at the store's end, the rooms left behind taken
// back when the store would grow.
class TJeuCousinsGardes {
public:
    // Room for the walks of that many courses, and for one walk of that many visits and rooms to count.
    void Reserver(size_t cours, size_t salles);
    uint32_t Reprises() const;
    uint32_t Parcours() const;
    // The stores' sizes, rooms left behind included (for tests).
    size_t TailleVisites() const { return FVisites.Elements.size(); }
    size_t TailleSalles() const { return FSalles.Elements.size(); }

private:
    friend class TAnalyseurSuperposition;
    template <class T>
    struct TMagasin {
        std::vector<T> Elements;
        size_t Perdus = 0; // left behind by walks that moved
    };
    // The walk kept for the course, to be walked again when made over other weeks.
    TCousinsGardes& Pour(uint32_t cours);
    TCousinsGardes::TVisite* Visites(const TCousinsGardes& g) { return FVisites.Elements.data() + g.FZoneVisites.Debut; }
    const uint32_t* Salles(const TCousinsGardes& g) const { return FSalles.Elements.data() + g.FZoneSalles.Debut; }
    // The walk made in FTampon, and these rooms to count, kept as the course's.
    void Garder(TCousinsGardes& g, const std::vector<uint32_t>& salles);
    template <class T>
    void Ranger(TMagasin<T>& magasin, TCousinsGardes::TZone TCousinsGardes::* zone, TCousinsGardes& g,
                const T* debut, size_t nombre);
    template <class T>
    void Compacter(TMagasin<T>& magasin, TCousinsGardes::TZone TCousinsGardes::* zone);
    std::vector<TCousinsGardes> FGardes; // by course number
    TCousinsGardes FTampon;              // where a walk is made
    TMagasin<TCousinsGardes::TVisite> FVisites;
    TMagasin<uint32_t> FSalles;
    std::vector<uint32_t> FOrdre; // the courses by their zone in a store, when compacting
};

// The analyses of a placing routine answered from a walk it kept (see AnalyserAvecCousinsGardes with a
// TJeuCousinsGardes); while `Active`, each is compared with a full analysis as far as the mask goes (slow).
struct TVerificationCousinsGardes {
    bool Active = false;
    uint64_t Reprises = 0, Verifiees = 0, Differentes = 0;
};
TVerificationCousinsGardes& VerificationCousinsGardes();

class TAnalyseurSuperposition {
public:
    // Kind bit 0: a son course is analysed through its complex course.
    explicit TAnalyseurSuperposition(uint8_t type);
    ~TAnalyseurSuperposition();
    TAnalyseurSuperposition(const TAnalyseurSuperposition&) = delete;
    TAnalyseurSuperposition& operator=(const TAnalyseurSuperposition&) = delete;

    void Vider();
    // Room for the analyses within the bounds, its sons' analysers included; what it holds is kept.
    void Reserver(const TReserveAnalyse& reserve);
    // The conflict flags of the course at the occupation; the analysis stops at the first flag of the
    // mask. The course table's and the room table's positions are kept, also on failure.
    uint16_t Analyser(uint32_t cours, const TOccupationCours& occupation, uint16_t masque);
    bool EstEnConflit(uint32_t cours, const TOccupationCours& occupation, uint16_t masque);
    // The conflicting courses of Analyser(cours, occupation, 0), the same list, its flags not counted (the
    // analysis answers no flag): a simple teaching course's cousins are taken from `gardes` while they
    // hold, else walked and kept there; any other course is analysed in full.
    void AnalyserAvecCousinsGardes(uint32_t cours, const TOccupationCours& occupation, TCousinsGardes& gardes);
    // What Analyser(cours, occupation, masque) answers as far as the mask goes: flags in the mask or none alike,
    // and without them the same flags and conflicting courses; with no mask only the same conflicting courses
    // (their records are not read for flags nobody asked). A simple teaching course's cousins are taken from
    // the walk `jeu` keeps for it while it holds (the conflicts' records read for their flags under a mask),
    // else walked to the end and kept there; any other course is analysed in full.
    uint16_t AnalyserAvecCousinsGardes(uint32_t cours, const TOccupationCours& occupation, uint16_t masque,
                                       TJeuCousinsGardes& jeu);
    // What AnalyserAvecCousinsGardes(cours, occupation, masque, jeu) answers, a simple teaching course's visits
    // taken from the source (the conflicts' records read for their flags under a mask); any other course is
    // analysed in full.
    uint16_t AnalyserAvecVisites(uint32_t cours, const TOccupationCours& occupation, uint16_t masque,
                                 TSourceVisites& source);
    // The conflicting courses of the last analysis, sorted.
    void CoursEnConflit(TTableauIndices& tableau) const;
    const std::vector<uint32_t>& ListeCoursEnConflit() const { return FConflits; }
    // For a replacement, cancelled or study-hall course analysed against normal courses: the shared
    // weeks in which each normal course is not held (cancelled or replaced).
    const TAssociationCardinalDomaine& SemainesLiberees() const { return *FSemainesLiberees; }
    // The occurrences of the room (and of its enclosing room groups) still free over the course's
    // places in the weeks; for a complex course the largest (maximum) or smallest over its sons.
    uint32_t OccurrencesLibres(uint32_t cours, uint32_t salle, bool maximum, const TypeDomaineHebdomadaire& semaines);

    uint8_t TypeAnalyse() const { return FType; }

private:
    friend struct AccesAnalyseur;
    void Reinitialiser();
    uint16_t AnalyserCoursComplexe(uint32_t pere, const TOccupationCours& occupation, uint16_t masque);
    // Without `arret`, the walk goes to its end whatever flags it meets; the rooms are counted under the mask.
    uint16_t AnalyserCoursSimple(uint32_t cours, const TOccupationCours& occupation, uint16_t masque,
                                 bool arret = true);
    uint16_t AnalyserGardes(uint32_t cours, const TOccupationCours& occupation, uint16_t masque,
                            TCousinsGardes* gardes, TJeuCousinsGardes* jeu);
    bool TraiterCousin(uint8_t genre, const TypeDomaineHebdomadaire& semaines);
    // Whether the father holds the teacher or room and none of its sons does (kept while the relations and the
    // sons stay).
    bool TenuParLePereSeul(uint32_t pere, uint8_t genre, uint32_t ressource);
    // A cousin met by the walk, from its fields: `lu` when it is the course table's current record (its
    // flags then counted); with `lire`, its record is read where a conflict or a room's usage takes its
    // flags. False when it stops before the end (not placed, no overlap, no weeks).
    bool TraiterVisite(const TCousinsGardes::TVisite& v, bool lu, bool lire = false);
    bool CommencerCoursSimple(TCours* h, uint32_t cours, const TOccupationCours& occupation, TOccupationCours& o);
    uint16_t AnalyserSalles(uint16_t resultat, uint16_t masque);
    void LireVisite(TCousinsGardes::TVisite& v) const;
    void AjouterOccupationSalle(uint32_t place, uint32_t salle, const TypeDomaineHebdomadaire& semaines,
                                uint32_t tete, uint8_t statut, uint32_t duree, bool lu);
    void AjouterConflit(const TypeDomaineHebdomadaire& semaines);
    void AjouterSemainesConflit(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
    void AjouterOccupationSalle(uint32_t place, uint32_t salle, const TypeDomaineHebdomadaire& semaines);
    uint16_t AnalyserSalle(const TInfoGroupe& info, uint16_t masque);
    void AjouterSalleACompter(uint32_t salle);
    TInfoGroupe& InfoGroupe(uint32_t salle);
    const TInfoGroupe* ChercherInfoGroupe(uint32_t salle) const;
    TInfoOccurrences& Prendre();
    void ViderInfosSalles();
    bool EstEnConflitListe(uint32_t cours) const;
    void AjouterAuxConflits(uint32_t cours);
    bool NonDesigne(uint32_t professeur);

    uint8_t FType;
    uint32_t Cours = 0;
    TOccupationCours Occupation;
    uint16_t Masque = 0;
    uint32_t CoursComplexe = 0;
    uint32_t Decalage = 0;
    uint8_t StatutAnalyse = 0;
    uint16_t FDrapeaux = 0;
    // While a father's own relations are walked after its sons: only its classes and parts count.
    bool FClassesSeules = false;
    // Cached per analysis: the teacher "not designated" (0 unknown yet, UINT32_MAX none).
    uint32_t FNonDesigne = 0;
    // The father of the course analysed when it is a son: its own resources are not another course's.
    uint32_t FPereAnalyse = 0;
    // TenuParLePereSeul's answers by (father, genre, resource), under the relations' and the sons' stamps.
    std::vector<std::pair<uint64_t, bool>> FPeresSeuls;
    std::array<uint64_t, 3> FEstampillesPeresSeuls{};

    std::vector<uint32_t> FConflits; // sorted
    // The weeks each conflicting course was met in, over the whole analysis (sorted by course).
    std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>> FSemainesConflits;
    std::unique_ptr<TAssociationCardinalDomaine> FSemainesLiberees;
    std::vector<TInfoGroupe> FInfosSalles; // sorted by room; FSallesUtilisees in use
    size_t FSallesUtilisees = 0;
    std::vector<std::unique_ptr<TInfoOccurrences>> FReserve; // FReserveUtilisee in use
    size_t FReserveUtilisee = 0;
    std::vector<uint32_t> FSallesACompter;
    std::vector<uint32_t> FFils;
    std::vector<uint32_t> FBlames;
    std::vector<std::unique_ptr<TAnalyseurSuperposition>> FSousAnalyseurs;
    // While a walk is kept: where its visits go.
    TCousinsGardes* FGarde = nullptr;
    std::vector<TVisiteCousin> FVisitesSource;
    // While an analysis takes its visits from a source.
    const TSourceVisites* FSource = nullptr;
    // The course and relation tables, looked up when an analysis of a simple course starts, for its cousins:
    // the base and its units do not change during one.
    TCours* FTableCours = nullptr;
    TRelationCoursRessource* FTableRelations = nullptr;
};
