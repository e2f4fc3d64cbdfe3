#pragma once

// Why a course may not go at a place: while the places of a course are evaluated, each reason that
// forbids or penalises a place is recorded, per place of the week and per kind, with the weeks in
// which it holds and up to two causes (the two words that name the constraint object behind it).
// The grid colours its cells from it, the course sheet lists the reasons, the solvers look for the
// courses in the way.
//
// A place is numbered from 0 (day x places per day + place in the day). A place or a kind out of
// range is the caller's fault: the checked build stops on it; any other build records nothing and
// answers as if nothing were recorded there.

#include "framework/time/Semaines.h"
#include "placement/model/ContexteDiagnostics.h"
#include "placement/model/TypesDiagnostics.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The constraint object behind a reason; a pair whose Objet1 is 0 is no cause.
struct TCauseDiagnostic {
    uint32_t Objet1 = 0;
    uint32_t Objet2 = 0;
    friend bool operator==(const TCauseDiagnostic&, const TCauseDiagnostic&) = default;
};
// The first two distinct causes of a kind at a place.
struct TCausesDiagnostic {
    TCauseDiagnostic Premiere;
    TCauseDiagnostic Seconde;
    friend bool operator==(const TCausesDiagnostic&, const TCausesDiagnostic&) = default;
};
// The causes of every kind at one place, in kind order.
using TCausesPlace = std::array<TCausesDiagnostic, NombreTypesDiagnostic>;

// One scope of reasons for every place, over the weeks it was made for.
class TDiagnostic {
public:
    TDiagnostic(uint32_t nbPlaces, const TypeDomaineHebdomadaire& semaines);
    TDiagnostic(const TDiagnostic&) = delete;
    TDiagnostic& operator=(const TDiagnostic&) = delete;

    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    uint32_t NbPlaces() const { return FNbPlaces; }

    // Forgets every reason and cause.
    void Vider();
    // Adds the weeks (cut to the scope's) to the kind at the place, then the cause.
    void Ajouter(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostic type, uint32_t objet1,
                 uint32_t objet2);
    void AjouterCause(TypeDiagnostic type, uint32_t place, uint32_t objet1, uint32_t objet2);
    // The kinds whose weeks at the place meet the weeks given, cut to the scope's.
    TypeDiagnostics DiagnosticsALaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place) const;
    void LireCauses(uint32_t place, TCausesPlace& causes) const;
    // Clears the whole place (kinds, weeks, causes), then records each kind of the set over the weeks
    // without cause; nothing when the weeks miss the scope's.
    void Remplacer(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostics types);

private:
    friend class TDiagnostics;

    // Kinds 62 and 63 pad a place's week sets to 64 words and stay empty.
    static constexpr uint32_t MotsParPlace = 64;
    // In the kinds touched of a place: the place is in the list of places to clear.
    static constexpr uint64_t PlaceListee = uint64_t{1} << 63;

    // Weeks as a word, already cut to the scope's and not empty.
    void AjouterMot(uint64_t semaines, uint32_t place, uint32_t type, uint32_t objet1, uint32_t objet2);
    void AjouterCauseSansControle(uint32_t type, uint32_t place, uint32_t objet1, uint32_t objet2);
    TypeDiagnostics DiagnosticsMot(uint64_t semaines, uint32_t place) const;
    void Toucher(uint32_t place, uint32_t type);
    void ViderPlace(uint32_t place);

    const TypeDomaineHebdomadaire FSemaines;
    const uint64_t FMotSemaines;
    const uint32_t FNbPlaces;
    // Per place, the week set of each kind (week w in bit w), 64 words a place, apart from the causes so
    // that a place's question reads eight cache lines.
    std::vector<uint64_t> FSemainesTypes;
    std::vector<TCausesDiagnostic> FCauses; // 62 per place
    // Per place, the kinds written since the last clear: clearing and reading visit only those.
    std::vector<uint64_t> FTouches;
    std::vector<uint32_t> FPlacesTouchees;
};

// Fixed entries of a store.
enum IndexDiagnostics : int32_t {
    DiagnosticsTous = 0,          // every reason recorded
    DiagnosticsPlages = 1,        // reasons recorded over ranges of places
    DiagnosticsSansRessource = 2, // reasons recorded without a resource
};

struct TEntreeDiagnostics {
    uint8_t Genre = 0;
    uint32_t Ressource = 0; // 0: a free entry (and the fixed entries)
    TDiagnostic* Diagnostic = nullptr;
};

// The store: the three fixed scopes, then one scope per resource met since the last Reinitialiser.
class TDiagnostics {
public:
    // Places 0 to dernierePlace, over the weeks given.
    TDiagnostics(uint32_t dernierePlace, const TypeDomaineHebdomadaire& semaines);
    ~TDiagnostics();
    TDiagnostics(const TDiagnostics&) = delete;
    TDiagnostics& operator=(const TDiagnostics&) = delete;

    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    uint32_t NbPlaces() const { return FNbPlaces; }
    // The entry table holds NbPages x 10 + 1 entries; entries from 3 on are the resources' scopes,
    // packed, the first free one ending them.
    uint32_t NbPages() const { return FNbPages; }
    uint32_t NombreEntrees() const { return uint32_t(FEntrees.size()); }
    const TEntreeDiagnostics& Entree(uint32_t i) const { return FEntrees[i]; }
    const IContexteDiagnostics* Contexte() const { return FContexte; }
    bool ParPlages() const { return FParPlages; }

    // Prepares the store for the evaluation of a course under the context, which it keeps (not owned)
    // until the next call: the resources' scopes go, the fixed ones are emptied, the last places of
    // each day where the course cannot start get DiagHorsGrille. Gives ParPlages.
    bool Reinitialiser(const IContexteDiagnostics& contexte);

    // A reason for one week (nothing above 55 or outside the store's weeks) or a week set, in entry 0
    // and, by resource, in the scope of the context's resource (and of a part's class), otherwise in
    // entry 2. In single-place mode, only at the context's place.
    void AjouterSemaine(int32_t semaine, uint32_t place, TypeDiagnostic type, bool parRessource, uint32_t objet1,
                        uint32_t objet2);
    void AjouterSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostic type,
                         bool parRessource, uint32_t objet1, uint32_t objet2);
    // The kind without cause in entry 1 at every place from the first to the last; nothing when the last
    // is below the first, when the weeks miss the store's or in single-place mode.
    void AjouterPlages(const TypeDomaineHebdomadaire& semaines, uint32_t premierePlace, uint32_t dernierePlace,
                       TypeDiagnostic type);

    // The scope of a resource; created when missing if asked, otherwise null. A resource 0 has none.
    TDiagnostic* DiagnosticRessource(uint8_t genre, uint32_t ressource, bool creer);

    // Questions; none creates a scope, and weeks that miss the store's give the empty set.
    TypeDiagnostics DiagnosticsALaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place, int32_t index) const;
    TypeDiagnostics DiagnosticsRessourceALaPlace(uint8_t genre, uint32_t ressource,
                                                 const TypeDomaineHebdomadaire& semaines, uint32_t place) const;
    // The same set and, when the resource has a scope, the causes at the place; without a scope the
    // caller's causes are left as they were.
    TypeDiagnostics DiagnosticsEtCausesRessourceALaPlace(uint8_t genre, uint32_t ressource,
                                                         const TypeDomaineHebdomadaire& semaines, uint32_t place,
                                                         TCausesPlace& causes) const;
    // Unions over every resource's scope, over the rooms' and over the other genres'.
    TypeDiagnostics DiagnosticsDesRessourcesALaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place) const;
    TypeDiagnostics DiagnosticsDesSallesALaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place) const;
    TypeDiagnostics DiagnosticsDesAutresRessourcesALaPlace(const TypeDomaineHebdomadaire& semaines,
                                                           uint32_t place) const;
    // Calls the action for entry 2, then for each resource's entry in table order, and gives the first
    // answer that is not 0 (0 when none).
    uint8_t ParcourirDiagnostics(const std::function<uint8_t(const TEntreeDiagnostics&)>& action) const;
    // Copies one place of another store, entry by entry of this one: entries 0 and 2 from the source's,
    // each resource's from the source's scope of that resource (empty when it has none). Entry 1 and the
    // causes are not copied.
    void RecopierPlace(const TDiagnostics& source, const TypeDomaineHebdomadaire& semaines, uint32_t place);
    // The summary with which the grid colours a place for the course being evaluated: read by ranges,
    // entry 1; otherwise DiagIndisponibiliteCours when every start that would cover the place carries a
    // soft reason, DiagOccupe when every one is held by a hard reason (or lies past the end of the day).
    TypeDiagnostics DiagnosticsCouvrantLaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place) const;

private:
    static constexpr uint32_t EntreesParPage = 10;

    void AjouterMot(uint64_t semaines, uint32_t place, TypeDiagnostic type, bool parRessource, uint32_t objet1,
                    uint32_t objet2);
    // Index of the resource's entry, or 0 when it has none.
    uint32_t ChercherEntree(uint8_t genre, uint32_t ressource) const;
    uint32_t ClasseDeLaPartie(uint32_t partie);
    TypeDiagnostics UnionRessources(uint64_t semaines, uint32_t place, int32_t genre, bool autres) const;

    const TypeDomaineHebdomadaire FSemaines;
    const uint64_t FMotSemaines;
    const uint32_t FNbPlaces;
    uint32_t FNbPages = 1;
    mutable uint32_t FCurseur = 0;
    std::vector<TEntreeDiagnostics> FEntrees;
    const IContexteDiagnostics* FContexte = nullptr;
    bool FParPlages = false;
    // Every scope this store made: the three fixed ones first, then those of the resources, which go
    // back to the reserve at each Reinitialiser so that a warm store allocates nothing.
    std::vector<std::unique_ptr<TDiagnostic>> FDiagnostics;
    std::vector<TDiagnostic*> FReserve;
    // The class of the last part looked up, until the next Reinitialiser.
    uint32_t FPartie = 0;
    uint32_t FClasseDeLaPartie = 0;
};

// One place of a store, taken at once and kept apart from it.
struct TElementDiagnosticsUnePlace {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    TypeDiagnostics Diagnostics;
};

class TDiagnosticsUnePlace {
public:
    // Elements 0 to 2: the store's fixed entries at the place; then one per resource's entry, in order.
    void Remplir(const TDiagnostics& diagnostics, const TypeDomaineHebdomadaire& semaines, uint32_t place);

    uint32_t Nombre() const { return uint32_t(FElements.size()); }
    const std::vector<TElementDiagnosticsUnePlace>& Elements() const { return FElements; }
    TypeDiagnostics DiagnosticsFixes(int32_t index) const;
    // The set of the first resource's element of exactly this genre and resource; empty when none.
    TypeDiagnostics DiagnosticsRessource(uint8_t genre, uint32_t ressource) const;
    TypeDiagnostics LireDiagnosticsRessource(uint8_t genre, uint32_t ressource) const
    {
        return DiagnosticsRessource(genre, ressource);
    }

private:
    std::vector<TElementDiagnosticsUnePlace> FElements;
};

// Puts a temporary store in the slot an evaluation writes through (the placement's stores, see
// TEvaluationPartagee) for its lifetime, and puts the previous one back on every exit. The temporary store must outlive the guard.
class [[nodiscard]] TSubstitutionDiagnostics {
public:
    TSubstitutionDiagnostics(TDiagnostics*& emplacement, TDiagnostics* temporaire)
        : FEmplacement(emplacement), FPrecedent(emplacement)
    {
        emplacement = temporaire;
    }
    ~TSubstitutionDiagnostics() { FEmplacement = FPrecedent; }
    TSubstitutionDiagnostics(const TSubstitutionDiagnostics&) = delete;
    TSubstitutionDiagnostics& operator=(const TSubstitutionDiagnostics&) = delete;

private:
    TDiagnostics*& FEmplacement;
    TDiagnostics* FPrecedent;
};
