#pragma once

// Which course holds each place of each week of a resource, and which kinds of unavailability cover it.
// Row 0 sums the year up, rows 1 to 52 are the weeks. The week-A/week-B pair folds the weeks into the
// two halves of the alternation. Read by the half-board counting, the grids, the masks and the checks.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <vector>

namespace CaseAnnuelle {
constexpr uint32_t Valeur = 0x00FFFFFF;
constexpr uint32_t Drapeaux = 0x7F000000;
constexpr uint32_t Plusieurs = 0x00FFFFFF; // two different courses
constexpr uint32_t MemesSemaines = 0x08000000; // a pair's flags agree over every week of the half
constexpr uint32_t Genre0 = 0x10000000, Genre1 = 0x20000000, Genre2 = 0x40000000;
constexpr uint32_t Pinceau25 = 0x02000000, Pinceau26 = 0x04000000;
constexpr uint32_t CoursPermanence = 0x80000000; // pairs of RemplirOccupationAB: a course noted study hall
} // namespace CaseAnnuelle

class TVokAnnuel {
public:
    // 0: the places of the week of the current base.
    explicit TVokAnnuel(uint32_t nombreCases = 0);
    virtual ~TVokAnnuel() = default;

    // -1 every row; other numbers outside 0..52 do nothing.
    virtual void Vider(int32_t ligne);

    uint32_t NombreCases() const { return FNombreCases; }
    uint32_t Case(uint32_t ligne, uint32_t place) const;
    void FixerCase(uint32_t ligne, uint32_t place, uint32_t cellule);
    uint32_t ValeurCase(uint32_t ligne, uint32_t place) const { return Case(ligne, place) & CaseAnnuelle::Valeur; }
    uint32_t DrapeauxCase(uint32_t ligne, uint32_t place) const { return Case(ligne, place) & CaseAnnuelle::Drapeaux; }
    void FixerValeurCase(uint32_t ligne, uint32_t place, uint32_t v) { FixerCase(ligne, place, v | DrapeauxCase(ligne, place)); }
    void FixerDrapeauxCase(uint32_t ligne, uint32_t place, uint32_t f)
    {
        FixerCase(ligne, place, ValeurCase(ligne, place) | (f & CaseAnnuelle::Drapeaux));
    }
    // The cells of one day, from jour x placesParJour; nothing without a destination.
    void LireJour(uint32_t ligne, uint32_t jour, uint32_t* destination, uint32_t placesParJour) const;

protected:
    uint32_t FNombreCases;
    std::vector<uint32_t> FCases; // 53 rows
};

using TOccupationAB = std::array<std::vector<uint32_t>, 2>; // 0 weeks A, 1 weeks B

// A trial placement of the course being moved: the fill takes it at that place and over those weeks.
struct TPlacementEssai {
    uint32_t Cours = 0; // 0: none
    uint32_t Place = 0;
    uint32_t Duree = 0;
    TypeDomaineHebdomadaire Semaines{};
};

class TVokAnnuelRessource : public TVokAnnuel {
public:
    explicit TVokAnnuelRessource(bool avecSemaines = false, uint32_t nombreCases = 0);

    void Vider(int32_t ligne) override;

    // Courses and availabilities of the resource over the weeks.
    void Remplir(uint8_t genre, uint32_t ressource, bool seulementExtraits, uint32_t coursExclu,
                 const TypeDomaineHebdomadaire& semaines, bool avecLiees);
    void RemplirCours(uint8_t genre, uint32_t ressource, bool seulementExtraits, uint32_t coursExclu,
                      const TypeDomaineHebdomadaire& semaines, bool avecLiees);
    void RemplirDisponibilites(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
    void ExtrairePaire(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines) const;

    bool Compter() const { return FCompter; }
    // Counting mode: each cell counts its courses.
    void FixerCompter(bool compter) { FCompter = compter; }
    uint32_t NombreRemplissages() const { return FNombreRemplissages; }
    uint32_t Ressource() const { return FRessource; }
    uint8_t Genre() const { return FGenre; }
    // Only the places from premiereCase on (cell 0 is that place), nombreCases of them: a fill that needs
    // one day reads no other. The cells are cleared when their number changes.
    void FixerFenetre(uint32_t premiereCase, uint32_t nombreCases);
    // The trial placement the fills take, none by default.
    const TPlacementEssai* Essai = nullptr;

private:
    void NoterCours(uint32_t cours, uint32_t place, uint32_t duree, const TypeDomaineHebdomadaire& semaines);
    void RemplirCoursDe(const void* remplissage, uint8_t genre, uint32_t ressource);

    uint32_t FPremiereCase = 0;
    bool FCompter = false;
    bool FAvecSemaines;
    uint32_t FRessource = 0;
    uint8_t FGenre = 0;
    uint32_t FNombreRemplissages = 0;
};


inline void DecomposerCaseAnnuelle(uint32_t cellule, uint32_t& valeur, uint32_t& drapeaux)
{
    valeur = cellule & CaseAnnuelle::Valeur;
    drapeaux = cellule & CaseAnnuelle::Drapeaux;
}
inline void ComposerCaseAnnuelle(uint32_t drapeaux, uint32_t valeur, uint32_t& destination)
{
    destination = drapeaux | valeur;
}

void AllouerOccupationAB(TOccupationAB& paire, uint32_t nombreCases = 0);
void ViderOccupationAB(TOccupationAB& paire);
// False as soon as one cell holds a value in both pairs and the values differ.
bool OccupationsABCompatibles(const TOccupationAB& p, const TOccupationAB& q);
// Per cell: values added when counting; otherwise a free cell takes the value and two different
// values give the several-courses mark. Flags united.
void AjouterOccupationAB(bool compter, const TOccupationAB& source, TOccupationAB& cible);
// The pair of a resource and of the resources linked to it, over the weeks; a course kept off.
void RemplirOccupationABRessource(uint8_t genre, uint32_t ressource, bool compter, TOccupationAB& paire,
                                  uint32_t coursExclu, const TypeDomaineHebdomadaire& semaines);
// Whether the class may become a part of the receiving class's partition: the courses of the
// receiving class, of its parts but those of the partition and of the resources tied to them, over
// the year, never hold a place that a course of the class holds over the current weeks.
bool OccupationsClassesCompatibles(uint32_t classe, uint32_t receptrice, uint32_t partition);
// The pair of a resource's own courses, and of the groups holding it, over the weeks, with its
// availability flags; the pair keeps its room. With `sansAnnules` a course cancelled or replaced in a
// week is left out of that week. A caller that knows the groups holding the resource gives them.
void RemplirOccupationAB(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                         bool sansAnnules, TOccupationAB& paire, uint32_t nombreCases = 0,
                         const std::vector<uint32_t>* groupes = nullptr);
// Its two halves: the courses alone (the pair made anew), then the availability flags added (bits of
// CaseAnnuelle::Drapeaux, which no course writes), so that a caller may keep the flags apart.
void RemplirCoursOccupationAB(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                              bool sansAnnules, TOccupationAB& paire, uint32_t nombreCases,
                              const std::vector<uint32_t>* groupes);
void AjouterDisponibilitesAB(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                             TOccupationAB& paire);

// The start-up defaults of the availability displays.
struct TPinceauDisponibilites {
    uint8_t Etat = 2;
    uint32_t Drapeaux[2] = {CaseAnnuelle::Genre2, CaseAnnuelle::Genre2};
    uint32_t CouleurFond = 0x004080; // 16512
};

// The annual occupancy's hooks in the model filled.
void InscrireOccupationAnnuelle();
