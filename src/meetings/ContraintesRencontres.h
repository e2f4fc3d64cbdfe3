#pragma once

// The constraints under which a meeting is placed: a meeting is a course of a grid of one day, one week (week 1)
// and 1,440 one-minute places; seven constraints give each start minute its value, forbidding it with the kind of
// diagnostic that holds (out of the session, across an hour, the session's, the teacher's or a guardian's
// unavailability, another placed meeting of the teacher or a guardian, the gap between two of their meetings) or
// weighing it (the compacting of a teacher's or a guardian's day). Only the minutes of the meeting's session are
// cleared and written, and the other meetings are read from the session's kept occupation
// (OccupationRencontres.h), so that one evaluation costs the session's minutes and the meetings of the teacher and
// guardians, never a walk of the table.

#include "meetings/OccupationRencontres.h"
#include "placement/model/ContexteContraintes.h"
#include "placement/model/Contraintes.h"
#include "placement/model/TypesDiagnostics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

class TDiagnostics;
class TValeursPlaces;

// The kinds of resource a meeting's evaluation goes through.
namespace GenreContexteRencontre {
constexpr uint8_t Professeur = 0, Responsable = 1, Rencontre = 4;
} // namespace GenreContexteRencontre

// The dimensions of the meetings' grid: 1 day of 24 rows of 60 one-minute places.
TDimensionsGrille DimensionsGrilleRencontres();

class TContexteContraintesRencontres : public TContexteContraintes {
public:
    TContexteContraintesRencontres() : TContexteContraintes(DimensionsGrilleRencontres()) { }
    // The meeting's session: its record, first minute and length.
    uint32_t Session = 0;
    int32_t DebutSession = 0;
    int32_t DureeSession = 0;
    // The meeting's priority class (0 highest to 7).
    uint8_t Priorite = 7;
    // The session's gaps of a teacher and of a guardian.
    int32_t InterProfesseurs = 0;
    int32_t InterResponsables = 0;
    // The compacting settings of the base: for the teachers, for the guardians.
    bool CompacterProfesseurs = false;
    bool CompacterResponsables = false;

    int32_t FinSession() const { return DebutSession + DureeSession; }
    // The minutes of the session within the day.
    int32_t PremiereMinute() const { return std::max(DebutSession, 0); }
    int32_t FinMinutes() const { return std::min(FinSession(), 1440); }
};

// What an indirect constraint goes through for the resource in question: its placed meetings of the session
// but the meeting evaluated, as the session's occupation keeps them.
class TRencontresAutres : public TRelationsContrainte {
public:
    TRencontresAutres(const TOccupationRencontres& occupation, std::span<const uint32_t> rencontres, uint32_t sauf)
        : Occupation(occupation), Rencontres(rencontres), Sauf(sauf)
    {
    }
    const TOccupationRencontres& Occupation;
    std::span<const uint32_t> Rencontres;
    uint32_t Sauf;
};

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
public:
    TJeuDeContraintesRencontres();
    TContexteContraintesRencontres& ContexteRencontres() const
    {
        return static_cast<TContexteContraintesRencontres&>(Contexte());
    }
    // The session's meetings the evaluations read (the calculator keeps them in step with what it writes).
    TOccupationRencontres& Occupation() { return FOccupation; }

private:
    TOccupationRencontres FOccupation;
};

// The set of the seven constraints; the calculator owns it.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres();

// The values of the 1,440 places for the current meeting (of the meeting table): mode 0 normal, 1 displacement
// allowed (placed meetings of lower priority weigh instead of forbidding); the reasons recorded in the store when
// given; the kinds ignored (less those that always hold). Only the session's minutes are written and read after.
void AppliquerContraintesRencontre(TJeuDeContraintesRencontres& jeu, int32_t mode, TDiagnostics* diagnostics,
                                   TValeursPlaces& valeurs, TypeDiagnostics typesIgnores);
