#pragma once

// The relaxations: each stands for a kind of constraint that the timetable manager unlocked with a
// margin on some resource genres and weeks. The set holds the program's fixed list of them and the
// global switch; the base stores the list in a 196-byte block of its parameters (the switch is not
// stored). The relaxed per-place values ask a relaxation whether a forbidden place may be used anyway,
// the violation manager whether the violations already recorded stay within its margins.

#include "framework/time/Semaines.h"
#include "placement/model/Contraintes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct TypeVersion;
class TValeursIntermediairesAssouplies;

// An evaluation of a violation against a relaxation: admitted or not, and the margins (the main one
// first; the others for the kinds that count several things).
struct EvaluationAssouplissement {
    bool Admis = true;
    TDepassement Marges{};
};

// One record of the summary of the violations that exceed their relaxations (kept by the violation
// manager while a search runs): the key, the weeks, and the evaluation of each week 1 to 52.
struct TResumeViolation {
    CleViolation Cle;
    TypeDomaineHebdomadaire Semaines{};
    std::array<EvaluationAssouplissement, 52> Evaluations{};
    const EvaluationAssouplissement& Semaine(int32_t w) const { return Evaluations[size_t(w - 1)]; }
};

// Genres as a byte: bit g for resource genre g (0 teacher to 4 room).
constexpr uint8_t GenreDansEnsemble(uint8_t genre) { return genre < 8 ? uint8_t(1u << genre) : uint8_t(0); }

// A kind number of bases before version 12 in the current numbering (0 for an unknown one).
uint8_t ConvertirDiagnosticAncien(uint8_t ancien);

constexpr size_t TailleParametresAssouplissement = 5;
using TParametresAssouplissement = std::array<uint8_t, TailleParametresAssouplissement>;

// How a kind's parameter counts its tolerance: a duration in places, a number of times, points of
// pedagogical weight (an hour's places a point), half-days, days, mornings or afternoons.
enum class TGenreTolerance : uint8_t { Duree, Fois, Points, DemiJournees, Jours, Matins, ApresMidis };
// One parameter of a kind: its name, the kind of its tolerance, the bounds of the values its window offers
// (for a duration, from Minimum places to Maximum hours; for points, in points) and the value it takes
// when it is reset.
struct TParametreAssouplissement {
    const char* Nom;
    TGenreTolerance Genre;
    uint8_t Minimum, Maximum, Defaut;
};
// A kind of relaxation, a row of the kinds' table (WinDefViolations): its name and its parameters, kept in
// that order in the first bytes of an entry's parameters (at most five; the others are written as zeros).
struct TTypeAssouplissement {
    const char* Nom;
    std::span<const TParametreAssouplissement> Parametres;
};

// What a kind reads of a violation's resource (its limits) to evaluate its weekly quantities: read at the
// first evaluation of a walk over the weeks of one violation, then reused for the walk. A walk never spans
// a change of the records.
struct TLecturesAssouplissement {
    bool Lues = false;
    std::array<int32_t, 16> Valeurs{};
};

class TAssouplissement {
public:
    // A kind of the table, or one without parameters.
    TAssouplissement(const TTypeAssouplissement& type, uint8_t diagnostic, const TypeDomaineHebdomadaire& semaines,
                     uint8_t genres);
    TAssouplissement(uint8_t diagnostic, const TypeDomaineHebdomadaire& semaines, uint8_t genres);
    virtual ~TAssouplissement() = default;
    TAssouplissement(const TAssouplissement&) = delete;
    TAssouplissement& operator=(const TAssouplissement&) = delete;

    uint8_t Nombre() const { return FNombre; }
    bool Actif() const { return FActif; }
    uint8_t Diagnostic() const { return FDiagnostic; }
    uint8_t Genres() const { return FGenres; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    const TTypeAssouplissement& Type() const { return *FType; }
    // A parameter of the kind by its rank in the kind's row (0 beyond them).
    uint8_t Parametre(size_t rang) const { return rang < NombreParametres() ? FParametres[rang] : uint8_t(0); }
    void FixerParametre(size_t rang, uint8_t valeur);
    size_t NombreParametres() const { return std::min(FType->Parametres.size(), TailleParametresAssouplissement); }

    // Switched on, a relaxation admits at least one violation and its unset parameters take defaults.
    void FixerActif(bool valeur);
    // No violation admitted means inactive.
    void FixerNombre(uint8_t valeur);

    // Forced, or when none of them is set, each parameter takes its default.
    void ReinitialiserParametres(bool forcer);
    // The kind's parameters from the first bytes of the stored ones, and back (the others zeros).
    void LireParametres(const TParametresAssouplissement& parametres);
    void EcrireParametres(TParametresAssouplissement& parametres) const;
    // The weekly quantity of a violation as an evaluation: by default the first byte is the main margin.
    void EvaluerQuantite(const CleViolation& cle, const QuantiteViolation& quantite,
                         EvaluationAssouplissement& resultat) const;
    // The same within a walk over one violation's weeks: a kind that reads its resource's record keeps what
    // it read in the walk's readings.
    virtual void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite,
                                    TLecturesAssouplissement& lectures, EvaluationAssouplissement& resultat) const;
    virtual void AppliquerSeuil(EvaluationAssouplissement& resultat) const;
    virtual bool Concerne(const CleViolation& cle) const;
    // Whether an excess e of a cumulative counter at (week, place) is admitted, from the summary's record
    // (callers enable it only for weeks found in the summary).
    virtual bool TesterPlace(int32_t semaine, uint32_t place, int32_t& marge, int32_t exces,
                             const TResumeViolation* resume, bool active) const;
    // The same asked by a relaxed intermediate table about its own (week, place): by default its own excess
    // goes to TesterPlace; a kind that weighs the other tables of the constraint reads them from it.
    virtual bool TesterPlaceValeurs(int32_t semaine, uint32_t place, int32_t& marge,
                                    const TValeursIntermediairesAssouplies& valeurs, const TResumeViolation* resume,
                                    bool active) const;
    virtual bool ComparerMarge(int32_t exces, const EvaluationAssouplissement& entree, int32_t& marge) const;

    void EvaluerQuantiteAvecSeuil(const CleViolation& cle, const QuantiteViolation& quantite,
                                  EvaluationAssouplissement& resultat) const;
    bool SeuilAdmet(const EvaluationAssouplissement& evaluation) const;
    // False at the first week of the relaxation, of W and of the summary's record at which the
    // evaluation goes beyond the summary's margins; true when there is none.
    bool TesterResume(const EvaluationAssouplissement& evaluation, const TypeDomaineHebdomadaire& semaines,
                      const TResumeViolation* resume) const;
    virtual void SignalerRetrait() {}

private:
    const TTypeAssouplissement* FType;
    TParametresAssouplissement FParametres{};
    uint8_t FNombre = 0;
    bool FActif = false;
    uint8_t FDiagnostic;
    uint8_t FGenres;
    TypeDomaineHebdomadaire FSemaines;
};

constexpr size_t TailleBlocAssouplissements = 196;
constexpr size_t TailleBlocAssouplissementsV10 = 133;
constexpr size_t NombreEntreesBlocAssouplissements = 12;
using TBlocAssouplissements = std::array<uint8_t, TailleBlocAssouplissements>;

class TJeuDAssouplissements {
public:
    TJeuDAssouplissements() = default;
    TJeuDAssouplissements(const TJeuDAssouplissements&) = delete;
    TJeuDAssouplissements& operator=(const TJeuDAssouplissements&) = delete;

    // "Assouplissement" against "Respect de toutes les contraintes"; never stored.
    bool Actif = false;
    // The most kinds of constraint relaxed for one resource (0: no limit), kept in the base's relaxation
    // block; 1 for a base that has none.
    uint32_t MaxContraintes = 1;

    void Ajouter(std::unique_ptr<TAssouplissement> assouplissement);
    uint32_t Nombre() const { return uint32_t(FListe.size()); }
    TAssouplissement* Element(uint32_t i) const { return i < FListe.size() ? FListe[i].get() : nullptr; }
    // The first in list order of the kind, for the genre, meeting the weeks.
    TAssouplissement* Chercher(uint8_t diagnostic, uint8_t genre, const TypeDomaineHebdomadaire& semaines) const;
    TAssouplissement* ChercherPourCle(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines) const
    {
        return Chercher(cle.Diagnostic, cle.Genre, semaines);
    }
    // The "Valeurs standards" of the settings window.
    void ValeursStandards();

    // From the set and the maximum of the current base; a base other than the first writes zeros.
    TBlocAssouplissements EcrireBloc() const;
    // Only for the first base; the layout by major version: below 10 nothing, 10 the 133-byte block of
    // at most 8 entries, 11 the current layout with old kind numbers, then the current layout. A block
    // shorter than its layout is not read.
    void LireBloc(std::span<const uint8_t> bloc, const TypeVersion& version);

private:
    std::vector<std::unique_ptr<TAssouplissement>> FListe;
};

