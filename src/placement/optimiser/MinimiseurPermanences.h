#pragma once

// The study-hall minimiser: it keeps a study-hall computation of the timetable over a week set, gives
// its statistics to its window, chooses the placed courses worth moving against a threshold, and tells
// the optimiser by levels, after each tentative move, whether the study halls improved (the largest
// range value, then the ranges at it, then the mean plus the deviation).

#include "datafile/TableauIndices.h"
#include "framework/time/Semaines.h"
#include "placement/optimiser/OptimiseurNiveaux.h"
#include "placement/studyhalls/Permanences.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TContextePlacement;

// One course the optimiser may move: its place and length when examined, its load (the range values
// over its places) and how many of its places reach the maximum.
struct TCoursATraiter {
    uint32_t Cours = 0;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint32_t Charge = 0;
    uint32_t NombreAuMaximum = 0;
    // Its position before the sort: equal keys keep their order without a stable sort's buffer.
    uint32_t Rang = 0;
};

// The access of the minimiser's window.
class TAccesMinimiseurPermanence {
public:
    virtual ~TAccesMinimiseurPermanence() = default;

    virtual uint8_t Entite() const = 0;
    virtual uint8_t FixerEntite(uint8_t entite) = 0;
    virtual void FixerRegimes(const std::vector<uint32_t>& regimes) = 0;
    virtual void Invalider() = 0;
    virtual double Moyenne() = 0;
    virtual double EcartType() = 0;
    virtual uint32_t Minimum() = 0;
    virtual uint32_t Maximum() = 0;
    virtual uint32_t NombreAuMaximum() = 0;
    virtual uint32_t SeuilParDefaut() = 0;
    virtual int32_t BorneRamassage(uint8_t laquelle) const = 0;
    virtual void FixerBorneRamassage(uint8_t laquelle, int32_t place) = 0;
    virtual bool Calculer(bool forcer, bool avecProgression) = 0;
    virtual bool ValeursALaPlace(uint32_t place, uint32_t& longueur, int32_t& valeur, int32_t& valeurAvant) = 0;
    // The run over the candidates against the threshold (0: the default one); `reprendre` starts from
    // the level the last run reached.
    virtual void MinimiserAvance(uint32_t seuil, ISuiviMinimisation* suivi, bool reprendre, bool avance) = 0;

    uint8_t Motifs() const { return FMotifs; }
    uint8_t OptionsPlages() const { return FOptionsPlages; }
    uint8_t ChoixClasses() const { return FChoixClasses; }

protected:
    ISuiviMinimisation* FSuivi = nullptr; // held for the length of a run
    uint8_t FMotifs = MotifPermanence::PlacesSansCours;
    uint8_t FOptionsPlages = OptionPlagePermanence::DebutsEtFins;
    uint8_t FChoixClasses = 0; // every class
    uint8_t FDemandeEnregistrement = 0;
};

class TMinimiseurPermanence : public TAccesMinimiseurPermanence, public IMinimiseur {
public:
    static constexpr uint8_t ModeStandard = 1, ModeAvance = 2;

    // On the context of the base it works on (the window gives the open base's).
    TMinimiseurPermanence(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines, bool pourEleves);

    // ---- The window's access ----
    uint8_t Entite() const override { return FCourante->Entite(); }
    // Within a family (classes, or students of classes) the computation changes its entity; to or from
    // the students by regime a new computation takes the place of the old, with the same reasons,
    // options, class choice and day bounds. Nothing during a run. Gives the entity in force.
    uint8_t FixerEntite(uint8_t entite) override;
    void FixerRegimes(const std::vector<uint32_t>& regimes) override;
    void Invalider() override { FARecalculer = true; }
    double Moyenne() override { return FCourante->Moyenne(); }
    double EcartType() override { return FCourante->EcartType(); }
    uint32_t Minimum() override { return FCourante->Minimum(); }
    uint32_t Maximum() override { return FCourante->Maximum(); }
    uint32_t NombreAuMaximum() override { return FCourante->NombreAuMaximum(); }
    // The ceiling of the mean; without a mean, 1 when the maximum is under 3, else half the maximum.
    uint32_t SeuilParDefaut() override;
    int32_t BorneRamassage(uint8_t laquelle) const override { return FCourante->BorneRamassage(laquelle); }
    void FixerBorneRamassage(uint8_t laquelle, int32_t place) override;
    bool Calculer(bool forcer, bool avecProgression) override;
    // The length and value of the range at the place, and the value before the run's first kept move;
    // 1, -1 and -1 without ranges; false when both values are -1.
    bool ValeursALaPlace(uint32_t place, uint32_t& longueur, int32_t& valeur, int32_t& valeurAvant) override;

    // The study halls lowered by the optimiser by levels. Whatever ends the run (its end, a stop, an
    // exception), the advanced flag, the solver's level setting, the progress interface and the eligible
    // courses are put back.
    void MinimiserAvance(uint32_t seuil, ISuiviMinimisation* suivi, bool reprendre, bool avance) override;

    void FixerOptionsPlages(uint8_t options);
    // "Réinitialiser la famille des cours déplacés", shared by the optimisers.
    static void FixerReinitialiserFamille(TContextePlacement& contexte, bool reinitialiser);
    // The pass a resumed run starts from (the levels reached above the first, plus one), or -1 when the
    // last run's level is older than a week or was never raised.
    static int32_t NombreDeNiveaux(const TContextePlacement& contexte);
    // The students for a students' entity; otherwise the classes but the placeholder.
    uint32_t NombreEntites() const;
    // The progress interface a run holds until its end (none between runs).
    void TenirSuivi(ISuiviMinimisation* suivi) { FSuivi = suivi; }
    uint8_t Mode() const { return FMode; }
    // The threshold and mode of a run: the given threshold, or the default one when it is 0.
    void PreparerSeuil(uint32_t seuilDonne, bool avance);
    uint32_t Seuil() const { return FSeuil; }

    // The courses the run may move: teaching, not a son, in the period, always placed or placed.
    void CoursEligibles();
    // The candidates among them against the threshold (standard mode) or all of them (advanced), in
    // order of places at the maximum, load per place and place.
    void PreparerCoursATraiter(bool avecProgression);
    bool PreparerCandidats(bool avecProgression);
    const std::vector<TCoursATraiter>& Candidats() const { return FCandidats; }
    const TTableauIndices& Eligibles() const { return FEligibles; }
    // The sum of the range values over the places; counts the places at the maximum and those above
    // (or, without `dessus`, below) the threshold. Unsigned comparisons.
    uint32_t ChargeDesPlaces(uint32_t premiere, uint32_t longueur, bool dessus, uint32_t& auMaximum, uint32_t seuil,
                             uint32_t& contreSeuil);
    const TPermanence& Courante() const { return *FCourante; }
    const TPermanence* Reference() const { return FReference.get(); }
    // The computation that judged the last tentative move.
    const TPermanence* Essai() const { return FEssai.get(); }

    // ---- The optimiser's client ----
    ISuiviMinimisation* Suivi() override { return FSuivi; }
    TypeDomaineHebdomadaire Semaines() const override { return FSemaines; }
    uint32_t NombreCoursATraiter() const override { return uint32_t(FCandidats.size()); }
    bool LireDemandeEnregistrement(bool effacer) override;
    bool CoursSuivant(int32_t& index, bool reconstruire, bool actualiser) override;
    bool PlageSuivanteEntre(int32_t& index, uint32_t& place, uint32_t premiere, uint32_t derniere) override;
    void ActualiserEtat() override;
    bool EstAmelioration() override;

private:
    std::unique_ptr<TPermanence> NouvelleComputation(bool pourEleves) const;
    void Recalculer(bool avecProgression);
    void Progresser();
    void TrierCandidats();
    bool Lisible(uint32_t cours, uint32_t& place, uint32_t& duree) const;

    uint8_t FMode = ModeAvance;
    TContextePlacement& FContexte;
    TypeDomaineHebdomadaire FSemaines;
    int32_t FPosition = -1;
    int32_t FTotal = 0;
    std::unique_ptr<TPermanence> FCourante;
    std::unique_ptr<TPermanence> FReference;
    // The current computation's ranges in order, null while out of date; the list is kept from one fill to
    // the next.
    TListePlagePermanence* FPlages = nullptr;
    TListePlagePermanence FListePlages;
    std::unique_ptr<TPermanence> FEssai; // the trial computation of EstAmelioration
    std::vector<uint32_t> FRegimesEssai;
    std::vector<uint32_t> FRegimesDeLEssai; // the regimes the trial computation was made with
    bool FARecalculer = true;
    uint32_t FSeuilDonne = 0;
    uint32_t FSeuil = 0;
    std::vector<TCoursATraiter> FCandidats;
    TTableauIndices FEligibles{16};
};

// The window's minimiser over the weeks, for classes or for students.
std::unique_ptr<TMinimiseurPermanence> CreerMinimiseur(TContextePlacement& contexte, const TypeDomaineHebdomadaire& semaines,
                                                       bool pourEleves);
