#pragma once

// Which resources of a genre could take a course (or a zone of it) that one of its resources cannot give:
// at the course's own places, or at any start place of the week. Answered by simulation: a temporary copy
// of the course without the replaced resource, every candidate of the genre attached to one second copy
// at once, and the replacement constraint set run twice (the course, then the candidates). For each
// candidate and evaluated place the kinds standing against it are kept; the windows then ask who is free
// at a place. The base is left as it was: the copies are temporary records, deleted however it ends.

#include "absences/ZonesParCours.h"
#include "datafile/TableauIndices.h"
#include "framework/time/Semaines.h"
#include "placement/model/TypesDiagnostics.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// What only weighs against a candidate (the windows ignore it), and what holds him off for good.
constexpr TypeDiagnostics MasqueDiagnosticsSouples = DiagnosticsGroupeSouple;
constexpr TypeDiagnostics MasqueDiagnosticsDurs = DiagnosticsGroupeDur;
// Never against anyone: no reason, and wishes.
constexpr TypeDiagnostics DiagnosticsToujoursIgnores{DiagAucun, DiagVoeuCours, DiagVoeuRessource};

// The kinds of each evaluated place of one candidate.
using TypeDiagnosticsParPlace = std::vector<TypeDiagnostics>;

// Candidates (record numbers) to their kinds per evaluated place, every candidate with the same number of
// places. The sets of all candidates lie in one array kept between evaluations: filling allocates only
// while it grows past what an earlier evaluation needed.
class TAssociationRemplacantDiagnostic {
public:
    // Empties the store and gives every candidate `nombrePlaces` places from now on.
    void Dimensionner(uint32_t nombrePlaces);
    uint32_t NombrePlaces() const { return FNombrePlaces; }
    void Vider();

    // The set united into the candidate's set at the place (the candidate entered when missing); an
    // index out of range is ignored.
    void AjouterDiagnostics(uint32_t ressource, uint32_t indice, TypeDiagnostics ensemble);
    // The candidate entered with empty sets when missing: free everywhere until kinds are added.
    void ReferencerRessource(uint32_t ressource);
    // Empty for a resource not entered or an index out of range.
    TypeDiagnostics DiagnosticsALaPlace(uint32_t ressource, uint32_t indice) const;
    bool Contient(uint32_t ressource) const;

    // The candidates in ascending record number.
    uint32_t Nombre() const { return uint32_t(FCles.size()); }
    uint32_t Ressource(uint32_t rang) const { return FCles[rang].first; }
    // A copy of the candidate's sets (empty when not entered), for the windows and the tests.
    TypeDiagnosticsParPlace Diagnostics(uint32_t ressource) const;

private:
    // The slot of the candidate in FSets, or -1.
    int64_t Emplacement(uint32_t ressource) const;
    uint32_t Entrer(uint32_t ressource);

    uint32_t FNombrePlaces = 0;
    // (resource, slot) sorted by resource; slot s holds FSets[s * FNombrePlaces ..].
    std::vector<std::pair<uint32_t, uint32_t>> FCles;
    std::vector<TypeDiagnostics> FSets;
};

class TEvaluationRemplacement {
public:
    using S = TypeDomaineHebdomadaire;
    // Asked of each candidate: (not a teacher, the evaluated course, the subject of the replaced teacher
    // or 0); false leaves him out.
    using TFiltre = std::function<bool(bool autreGenre, uint32_t cours, uint32_t matiere)>;
    // `Place` of the every-place evaluation.
    static constexpr uint32_t ToutesLesPlaces = UINT32_MAX;

    TEvaluationRemplacement();
    ~TEvaluationRemplacement();
    TEvaluationRemplacement(const TEvaluationRemplacement&) = delete;
    TEvaluationRemplacement& operator=(const TEvaluationRemplacement&) = delete;

    // The course's places one by one over a zone (its first place and number of places in `placeEtDuree`,
    // weeks evaluated in its `Semaines`); `semaines` are the weeks whose resources the copy takes. With
    // `avecSubstituts` the course's substitutes within its span are disregarded too, in the weeks
    // `semainesIgnorees` as the disregarded courses are. False, with the stores empty, for a father course
    // (evaluate its sessions), a course that is not there, or without an open base's replacement set.
    bool EvaluerALaPlace(uint32_t cours, uint8_t genre, uint32_t ressourceRemplacee, const S& semaines,
                         const TPlaceEtDuree& placeEtDuree, TFiltre filtre, const S& semainesIgnorees,
                         bool avecSubstituts);
    // Every start place of the week for a block of the course's duration (`placeEtDuree.Duree`). With
    // `avecSalles` every room is evaluated as well, into the room store; with `ressourceImposee` that one
    // resource is attached to the copy and only the course is evaluated (the placement's diagnostics store
    // then holds the course with it).
    bool EvaluerToutesPlaces(uint32_t cours, uint8_t genre, uint32_t ressourceRemplacee, uint32_t ressourceImposee,
                             const S& semaines, const TPlaceEtDuree& placeEtDuree, TFiltre filtre, bool avecSalles);

    // The candidates free at a place of the week (day x places per day + row): every kind against them in
    // `ignores` or always ignored; with `avecCours`, none when the course itself meets another kind there.
    // Ascending record numbers; empty at a row too late in the day for the block, or a place not evaluated.
    std::vector<uint32_t> RessourcesLibresALaPlace(uint32_t place, TypeDiagnostics ignores, bool avecCours) const;
    // The rooms against which nothing but wishes stand; empty when rooms were not evaluated.
    std::vector<uint32_t> SallesLibresALaPlace(uint32_t place) const;

    void Vider();

    uint32_t Cours = 0;
    TPlaceEtDuree PlaceEtDuree{};
    uint8_t Genre = 0;
    uint32_t RessourceRemplacee = 0;
    uint32_t DureeCollectee = 0;
    TAssociationRemplacantDiagnostic DiagnosticsRessources;
    // Null unless rooms were evaluated.
    const TAssociationRemplacantDiagnostic* DiagnosticsSalles() const { return FAvecSalles ? &FSalles : nullptr; }
    // The kinds standing against the course itself, per evaluated place.
    TypeDiagnosticsParPlace DiagnosticsCours;
    bool ToutesPlaces = false;
    TFiltre Filtre;
    TTableauIndices CoursIgnores{16};

private:
    bool Evaluer(uint32_t cours, uint8_t genre, uint32_t ressourceRemplacee, uint32_t ressourceImposee,
                 const S& semaines, const TPlaceEtDuree& placeEtDuree, TFiltre filtre, const S& semainesIgnorees,
                 bool avecSubstituts, bool toutesPlaces, bool avecSalles);
    // The entry of a place of the week, or -1.
    int64_t Indice(uint32_t place) const;
    bool RangeTropTard(uint32_t place) const;

    TAssociationRemplacantDiagnostic FSalles;
    bool FAvecSalles = false;
    // Buffers kept between evaluations.
    std::vector<uint32_t> FAttaches;
};
