#pragma once

// The per-place values of the placement with relaxation: a relaxable constraint may leave a forbidden
// place allowed when its relaxation admits it. The place keeps its value, the weeks join the weeks
// forbidden or relaxed there, and the broken constraint instance is kept as a potential violation in a
// list per place, which the violation manager turns into records when the course is put there. Without
// relaxation, or with the violation manager neither active nor computing, every interdiction is the
// plain one and nothing is gathered.

#include "placement/model/ValeursPlaces.h"
#include "placement/model/ViolationsPotentielles.h"

#include <array>
#include <memory>
#include <vector>

class TAssouplissement;
class TJeuDAssouplissements;
class TViolable;

// Kinds a relaxation may cover: 4 to 19, 21 to 28, 33 to 38, 40 and 54.
bool EstDiagnosticAssouplissable(uint32_t type);

// What an interdiction under relaxation leaves: the weeks still forbidden and those admitted.
struct InterdictionAssouplie {
    int32_t Montant = 0;
    uint64_t SemainesInterdites = 0;
    uint64_t SemainesAssouplies = 0;
};

class TValeursPlacesAssouplies;

// The intermediate table of a cumulative constraint under relaxation: a counter may go beyond its limit at
// a (week, place) when the relaxation admits the excess, which lowers the threshold there. Without a
// relaxation for the constraint it is the plain table (threshold 1).
class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
public:
    explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& proprietaire);

    TAssouplissement* Assouplissement = nullptr;

    void FixerSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, int32_t valeur) override;
    void Fixer(int32_t semaine, uint32_t place, int32_t valeur) override;
    void FixerPartout(int32_t valeur, const TypeDomaineHebdomadaire& semaines) override;
    int32_t Seuil(int32_t semaine, uint32_t place) const override;
    bool Decrementer(int32_t semaine, uint32_t place, TCauseMontant cause, bool parRessource, uint32_t type) override;
    void DecrementerSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseMontant cause,
                             bool parRessource, uint32_t type) override;
    bool RetirerBits(int32_t semaine, uint32_t place, uint32_t masque, bool parRessource, uint32_t type) override;
    void RetirerBitsSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, uint32_t masque, bool parRessource,
                             uint32_t type) override;

    // A table lent again starts without relaxation nor lowered thresholds.
    void Reprendre();
    // The excess at (week, place): 1 - value, counted in fours for quarters; the largest for a forbidden one.
    int32_t Exces(int32_t semaine, uint32_t place) const;
    // Admitted: the threshold there goes down by the margin; refused: the week stays refused at the place.
    bool AdmettreDepassement(int32_t semaine, uint32_t place, bool active);
    // The weeks of X and D not refused yet that the relaxation admits (those of D read the summary).
    uint64_t AssouplirSemaines(uint64_t semaines, uint32_t place, uint64_t semainesResume);

private:
    TValeursPlacesAssouplies& Proprio() const;
    void Materialiser();
    template <class F>
    auto EnCours(F&& f);

    // Thresholds apart from 1 exist only once a relaxation lowered one during the application.
    bool FSeuilsActifs = false;
    std::unique_ptr<TValeursHebdoParPlace> FSeuils;
    std::vector<uint64_t> FDomaineRefuse;
};

class TValeursPlacesAssouplies : public TValeursPlaces, public ISourceViolations {
public:
    // The intermediate tables of the relaxed values come from the second pool.
    TValeursPlacesAssouplies(const TDimensionsGrille& dimensions, TReserveVI& reserve, TReserveVI& reserveAssouplies,
                             TJeuDAssouplissements* assouplissements);

    TJeuDAssouplissements* Assouplissements = nullptr;
    TViolable* ViolableCourant() const { return FViolableCourant; }

    void DefinirViolableCourant(TViolable* violable) override;
    bool Interdire(int32_t semaine, uint32_t place, TCauseValeurs cause, bool parRessource, uint32_t type) override;
    void InterdireSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseValeurs cause,
                           bool parRessource, uint32_t type) override;
    void Copier(const TValeursPlaces& source) override;
    void Initialiser(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics, bool exclusionsIgnorables,
                     const TypeDomaineHebdomadaire& semaines) override;
    TValeursIntermediaires* NouvellesValeursIntermediaires() override;
    void ViderReserve() override;
    // The intermediate table whose decrement is being applied (none outside).
    TValeursIntermediairesAssouplies* IntermediaireEnCours = nullptr;

    const std::vector<std::unique_ptr<TViolationPotentielle>>* ViolationsALaPlace(uint32_t place) const override;
    // The potential violation limited to the weeks; kept (merged into one of the same key) unless no
    // week is left. Answers the one in the list, nil when dropped.
    TViolationPotentielle* AjouterViolationPotentielle(uint64_t semaines, uint32_t place,
                                                       std::unique_ptr<TViolationPotentielle> v);
    InterdictionAssouplie EvaluerInterdiction(uint64_t semaines, uint32_t place);
    // The weeks of W the relaxation admits for the potential violation at the place.
    uint64_t AssouplirViolation(uint64_t semaines, const TViolationPotentielle& v,
                                const EvaluationAssouplissement& evaluation, uint32_t place);
    // The lists of another table's place move here (the other keeps none).
    void TransfererViolations(TValeursPlacesAssouplies& source, uint32_t place);

private:
    void ViderListes();
    uint32_t CoursEvalue() const;
    // The counts of the violations linked to a key, kept while no record changes: an evaluation asks for
    // the same key at every forbidden place of its range.
    ComptesViolations CompterViolationsLiees(const CleViolation& cle, uint64_t semaines, uint32_t cours,
                                             bool diagnostics);
    void OublierComptes()
    {
        FNombreComptes = 0;
        FProchainCompte = 0;
    }

    TViolable* FViolableCourant = nullptr;
    // One list per place; emptied between evaluations without giving back their room.
    std::vector<std::vector<std::unique_ptr<TViolationPotentielle>>> FParPlace;
    uint32_t FPremiereListe = UINT32_MAX;
    uint32_t FDerniereListe = 0;
    // The potential violations of the lists emptied, taken back by the next evaluations: one is asked for
    // at every forbidden place.
    TReserveViolations FReserve;
    TReserveVI* FReserveVIAssouplies;
    struct CompteRetenu {
        CleViolation Cle;
        uint64_t Semaines;
        uint32_t Cours;
        bool Diagnostics;
        ComptesViolations Comptes;
    };
    std::array<CompteRetenu, 16> FComptes{};
    uint32_t FNombreComptes = 0;
    uint32_t FProchainCompte = 0;
    uint64_t FGenerationComptes = 0;
    bool FActifVerifie = false;
    uint64_t FGenerationActif = 0;
};
