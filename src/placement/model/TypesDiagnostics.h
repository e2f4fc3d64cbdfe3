#pragma once

// The reasons why a course may not go at a place (or is penalised there), and their sets. Every
// constraint records its places under one of these kinds; grids, course sheets and solvers read them.

#include <cstdint>
#include <initializer_list>

enum TypeDiagnostic : uint8_t {
    DiagAucun = 0, // no reason: never recorded
    DiagVoeuCours = 1,
    DiagVoeuRessource = 2,
    DiagRepartitionQuinzaine = 3,
    DiagMaximumHoraireRessourceJourneeAB = 4,
    DiagMaximumHoraireRessourceMatinAB = 5,
    DiagMaximumHoraireRessourceSoirAB = 6,
    DiagMaximumHoraireRessourceMatinOuSoirAB = 7,
    DiagMaximumHoraireRessourceJourneeQ = 8,
    DiagMaximumHoraireRessourceMatinQ = 9,
    DiagMaximumHoraireRessourceSoirQ = 10,
    DiagMaximumHoraireRessourceMatinOuSoirQ = 11,
    DiagPlageHoraireGarantie = 12,
    DiagDemiJourneeTravaillee = 13,
    DiagSuccessionMatiere = 14,
    DiagMatieresIncompatiblesJournee = 15,
    DiagMatieresIncompatiblesMatin = 16,
    DiagMatieresIncompatiblesSoir = 17,
    DiagMatieresIncompatiblesMatinOuSoir = 18,
    DiagMatieresIncompatiblesDeuxJours = 19,
    DiagRecreation = 20,
    DiagMaximumHoraireMatiereJourneeAB = 21,
    DiagMaximumHoraireMatiereMatinAB = 22,
    DiagMaximumHoraireMatiereSoirAB = 23,
    DiagMaximumHoraireMatiereMatinOuSoirAB = 24,
    DiagMaximumHoraireMatiereJourneeQ = 25,
    DiagMaximumHoraireMatiereMatinQ = 26,
    DiagMaximumHoraireMatiereSoirQ = 27,
    DiagMaximumHoraireMatiereMatinOuSoirQ = 28,
    DiagIndisponibiliteSoupleClasse = 29,
    DiagIndisponibiliteSoupleProf = 30,
    DiagIndisponibiliteSoupleSalle = 31,
    DiagIndisponibiliteSoupleCours = 32,
    DiagPoidsPedagogiquesJournee = 33,
    DiagPoidsPedagogiquesMatin = 34,
    DiagPoidsPedagogiquesSoir = 35,
    DiagPoidsPedagogiquesMatinOuSoir = 36,
    DiagSitesIncompatiblesHeureTransition = 37,
    DiagSitesIncompatiblesDureeTrajet = 38,
    DiagSitesIncompatiblesNbTransitions = 39,
    DiagDemiPensionPasDeService = 40,
    DiagDemiPensionMaximaDepasses = 41,
    DiagIndisponibiliteCours = 42,
    DiagChoixSemaineCours = 43,
    DiagIndisponibiliteDureRessource = 44,
    DiagOccupeFixe = 45,
    DiagOccupeFixeVerrouille = 46,
    DiagOccupe = 47,
    DiagOccupeVerrouilleSouple = 48,
    DiagOccupeVerrouilleDure = 49,
    DiagProblemeSurSalle = 50,
    DiagPeriodeCloturee = 51,
    DiagIndisponibiliteEtablissement = 52,
    DiagHorsGrille = 53, // the course would run past the end of the day
    DiagJoursEcourtesGarantis = 54,
    DiagAbsenceRessource = 55,
    DiagRemplacementHorsTrou = 56,
    DiagRemplacementHorsJourneePresence = 57,
    DiagRemplacementHorsDemiJourneePresence = 58,
    DiagRemplacementHorsPriorite1 = 59,
    DiagRemplacementHorsPriorite2 = 60,
    DiagJourFerie = 61,
};
constexpr int32_t NombreTypesDiagnostic = 62;

// A set of kinds: bit k for kind k. Bits 62 and 63 are never set.
struct TypeDiagnostics {
    static constexpr uint64_t MasqueTypes = (uint64_t{1} << NombreTypesDiagnostic) - 1;

    constexpr TypeDiagnostics() = default;
    constexpr TypeDiagnostics(std::initializer_list<TypeDiagnostic> types)
    {
        for (TypeDiagnostic t : types)
            Inclure(t);
    }
    static constexpr TypeDiagnostics DeMot(uint64_t mot)
    {
        TypeDiagnostics d;
        d.FMot = mot & MasqueTypes;
        return d;
    }
    // Kinds first to last, both included (bounded to 0..61).
    static constexpr TypeDiagnostics DeA(int32_t premier, int32_t dernier)
    {
        TypeDiagnostics d;
        for (int32_t t = premier; t <= dernier; ++t)
            d.Inclure(t);
        return d;
    }
    static constexpr TypeDiagnostics Tous() { return DeMot(MasqueTypes); }

    constexpr uint64_t Mot() const { return FMot; }
    constexpr bool EstVide() const { return FMot == 0; }
    // Kinds outside 0..61 are never members and cannot be added.
    constexpr bool Contient(int32_t type) const { return type >= 0 && type < NombreTypesDiagnostic && (FMot >> type) & 1; }
    constexpr void Inclure(int32_t type)
    {
        if (type >= 0 && type < NombreTypesDiagnostic)
            FMot |= uint64_t{1} << type;
    }
    constexpr void Exclure(int32_t type)
    {
        if (type >= 0 && type < NombreTypesDiagnostic)
            FMot &= ~(uint64_t{1} << type);
    }
    // Every kind of this set is in the other.
    constexpr bool EstInclusDans(TypeDiagnostics autre) const { return (FMot & ~autre.FMot) == 0; }

    constexpr TypeDiagnostics& operator|=(TypeDiagnostics b) { FMot |= b.FMot; return *this; }
    constexpr TypeDiagnostics& operator&=(TypeDiagnostics b) { FMot &= b.FMot; return *this; }
    constexpr TypeDiagnostics& operator-=(TypeDiagnostics b) { FMot &= ~b.FMot; return *this; }
    friend constexpr TypeDiagnostics operator|(TypeDiagnostics a, TypeDiagnostics b) { return a |= b; }
    friend constexpr TypeDiagnostics operator&(TypeDiagnostics a, TypeDiagnostics b) { return a &= b; }
    friend constexpr TypeDiagnostics operator-(TypeDiagnostics a, TypeDiagnostics b) { return a -= b; }
    friend constexpr bool operator==(TypeDiagnostics, TypeDiagnostics) = default;

private:
    uint64_t FMot = 0;
};
static_assert(sizeof(TypeDiagnostics) == 8);

// The kinds a relaxation may cover.
constexpr TypeDiagnostics TypesAssouplissables = TypeDiagnostics::DeA(4, 19) | TypeDiagnostics::DeA(21, 28) |
                                                 TypeDiagnostics::DeA(33, 38) |
                                                 TypeDiagnostics{DiagDemiPensionPasDeService,
                                                                 DiagJoursEcourtesGarantis};

// The two groups the covering summary of a place weighs: reasons that hold the place firmly (another
// course, a hard unavailability, a closed period...) and reasons that only weigh against it.
constexpr TypeDiagnostics DiagnosticsGroupeDur = TypeDiagnostics::DeA(37, 41) | TypeDiagnostics::DeA(47, 49) |
                                                 TypeDiagnostics{DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
                                                                 DiagIndisponibiliteEtablissement,
                                                                 DiagAbsenceRessource, DiagJourFerie};
constexpr TypeDiagnostics DiagnosticsGroupeSouple = TypeDiagnostics::DeA(3, 19) | TypeDiagnostics::DeA(21, 36) |
                                                    TypeDiagnostics{DiagIndisponibiliteCours, DiagChoixSemaineCours,
                                                                    DiagJoursEcourtesGarantis};

// The kind of the code kept in stored relaxation records (1 to 29); only the low 7 bits of the code
// count, and any other code gives DiagAucun.
constexpr TypeDiagnostic TypeDiagnosticDeCode(uint32_t code)
{
    constexpr uint8_t Types[30] = {0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                                   33, 37, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    const uint32_t c = code & 0x7F;
    return c < 30 ? TypeDiagnostic(Types[c]) : DiagAucun;
}
