#pragma once

// Study halls: place by place, which classes, class parts or students (by board regime) wait at school
// without a course, for one week (its timetable with cancellations and substitutions) or over a week
// domain (the planned timetable, weeks A and B together), gathered in ranges with their statistics.
// The minimiser runs one domain computation per tentative move: a computation keeps the room of its
// arrays, pairs and ranges from one Calculer to the next.

#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/VerificationsPlacement.h"
#include "placement/studyhalls/PlagesPermanence.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct TStatistiquesPermanence {
    double Moyenne = 0;
    double EcartType = 0;
    uint32_t NombreAuMaximum = 0;
    uint32_t Maximum = 0;
    uint32_t Minimum = 0xFFFFFFFF;
};

class IEvaluationPermanence {
public:
    virtual ~IEvaluationPermanence() = default;
    // Lower maximum, then fewer ranges at the maximum, then a strictly lower mean plus deviation.
    virtual bool EstMeilleureQue(const IEvaluationPermanence& autre) const;
    virtual double Moyenne() const = 0;
    virtual double EcartType() const = 0;
    virtual uint32_t Minimum() const = 0;
    virtual uint32_t Maximum() const = 0;
    virtual uint32_t NombreAuMaximum() const = 0;
};


class TPermanence {
public:
    virtual ~TPermanence() = default;

    // The checks of the placement context that computes (its own while none gave it one).
    TVerificationPermanences VerificationPropre;
    TVerificationPermanences* Verification = &VerificationPropre;

    virtual void FixerSemaine(int32_t semaine) = 0;
    virtual int32_t Semaine() const = 0;
    virtual void FixerDomaine(const TypeDomaineHebdomadaire& domaine) = 0;
    virtual TypeDomaineHebdomadaire Domaine() const = 0;
    virtual void FixerOptionsPlages(uint8_t options) = 0;
    virtual uint8_t OptionsPlages() const = 0;
    virtual void FixerMotifs(uint8_t motifs) = 0;
    virtual uint8_t Motifs() const = 0;
    virtual void FixerChoixClasses(uint8_t choix) = 0;
    virtual uint8_t ChoixClasses() const = 0;
    virtual void FixerEntite(uint8_t entite) = 0;
    virtual uint8_t Entite() const = 0;
    virtual void FixerRegimes(const std::vector<uint32_t>& regimes) = 0;
    virtual bool Calculer() = 0;
    // After courses moved: the computation brought up to date (in full unless a variant knows better).
    virtual bool ActualiserApresDeplacements() { return Calculer(); }
    virtual TPlagePermanence* PlageALaPlace(uint32_t place) const = 0;
    virtual std::unique_ptr<TListePlagePermanence> ListePlages() const = 0;
    // The same into a list kept by the caller, emptied first.
    virtual void RemplirListePlages(TListePlagePermanence& liste) const = 0;
    virtual TStatistiquesPermanence Statistiques() = 0;
    virtual double Moyenne() = 0;
    virtual double EcartType() = 0;
    virtual uint32_t Minimum() = 0;
    virtual uint32_t Maximum() = 0;
    virtual uint32_t NombreAuMaximum() = 0;
    virtual bool RessourceSuivante(int32_t& index, uint8_t& genre, uint32_t& ressource) const = 0;
    virtual IEvaluationPermanence* Evaluation() { return nullptr; }
    virtual bool Regimes(std::vector<uint32_t>& regimes) const = 0;
    // 1 the arrival bound, 0 the departure bound; kept for the minimiser, not read by the computation.
    virtual int32_t BorneRamassage(uint8_t laquelle) const = 0;
    virtual int32_t FixerBorneRamassage(uint8_t laquelle, int32_t place) = 0;
};

class TPermanenceCommun : public TPermanence, public TProprietairePlages {
public:
    explicit TPermanenceCommun(const TypeDomaineHebdomadaire& domaine);
    ~TPermanenceCommun() override;

    void FixerSemaine(int32_t semaine) override;
    int32_t Semaine() const override { return FSemaine; }
    void FixerDomaine(const TypeDomaineHebdomadaire& domaine) override;
    TypeDomaineHebdomadaire Domaine() const override { return FDomaine; }
    void FixerOptionsPlages(uint8_t options) override { FOptionsPlages = options; }
    uint8_t OptionsPlages() const override { return FOptionsPlages; }
    void FixerMotifs(uint8_t motifs) override { FMotifs = motifs; }
    uint8_t Motifs() const override { return FMotifs; }
    void FixerChoixClasses(uint8_t choix) override { FChoixClasses = choix; }
    uint8_t ChoixClasses() const override { return FChoixClasses; }
    void FixerEntite(uint8_t entite) override;
    uint8_t Entite() const override { return FEntite; }
    void FixerRegimes(const std::vector<uint32_t>&) override {}
    bool Calculer() override;
    TPlagePermanence* PlageALaPlace(uint32_t place) const override;
    std::unique_ptr<TListePlagePermanence> ListePlages() const override;
    void RemplirListePlages(TListePlagePermanence& liste) const override;
    TStatistiquesPermanence Statistiques() override;
    double Moyenne() override { return Statistiques().Moyenne; }
    double EcartType() override { return Statistiques().EcartType; }
    uint32_t Minimum() override { return Statistiques().Minimum; }
    uint32_t Maximum() override { return Statistiques().Maximum; }
    uint32_t NombreAuMaximum() override { return Statistiques().NombreAuMaximum; }
    bool RessourceSuivante(int32_t& index, uint8_t& genre, uint32_t& ressource) const override;
    bool Regimes(std::vector<uint32_t>&) const override { return false; }
    int32_t BorneRamassage(uint8_t laquelle) const override;
    int32_t FixerBorneRamassage(uint8_t laquelle, int32_t place) override;

    virtual void Vider();
    // Every day's ranges: what the days share prepared once, then each day's.
    void CreerPlages();
    virtual void PreparerPlages() {}
    virtual void CreerPlagesDuJour(uint32_t jour);
    // Whether a range reads the day of its resources beyond their spans (the students' day in course).
    virtual bool PlagesLisentLeJour() const { return false; }

    const TOccupationAB* OccupationReelle(uint8_t genre, uint32_t ressource);
    const TOccupationAB* OccupationPrevue(uint8_t genre, uint32_t ressource);
    uint32_t NombreJours() const { return FNombreJours; }
    uint32_t PlacesSemaine() const { return FPlacesParJour * FNombreJours; }
    bool JourFerme(uint32_t jour) const;
    // A public holiday on that day of the current week (week computations).
    bool JourFerie(uint32_t jour) const;
    bool StatistiquesCalculees() const { return FStatistiquesCalculees; }
    // After courses were moved, placed or taken off: a year's computation brought up to date from the
    // classes and parts of the courses changed since it was last made (their occupancy and spans read
    // again, those of a class's parts with it), its ranges and statistics built anew: the result of a
    // full computation. A week's computation, or one not made, is made in full.
    bool ActualiserApresDeplacements() override;

protected:
    virtual bool EstSemaine() const = 0;
    // Range of one place, none when there is none (classes); for students with the sets to fill it.
    virtual TPlagePermanence* CreerPlage(uint32_t place, const TIndicesPermanence* eleves,
                                         const TIndicesPermanence* amplitude) = 0;
    void RetenirRessource(uint8_t genre, uint32_t ressource);
    // After courses moved, the ranges of the marked places brought up to date in place from the classes
    // and parts touched, the resources read again, each with the days on which what a range reads of it
    // changed (bit per day); false leaves them to be built anew.
    virtual bool ActualiserPlages(const std::vector<std::pair<uint8_t, uint32_t>>&, const std::vector<uint8_t>&,
                                  const std::vector<bool>&)
    {
        return false;
    }
    // On the days of the mask only; `propres` with a part's spans of its own courses.
    void CalculerAmplitudes(TInfosRessource& infos, uint8_t jours = 0x7F, bool propres = true);
    // From every place's range, or, after an update, from those of the places `changees`, the others
    // counting what they counted at the last computation.
    void CalculerStatistiques(const std::vector<uint32_t>* changees = nullptr);
    void FusionnerPlages();
    // A range taken from the pool of ranges (or made) for the place.
    template <class T> T* NouvellePlage(uint32_t place);
    void GarderPlage(TPlagePermanence* plage);
    void RendrePlage(TPlagePermanence* plage);

    TypeDomaineHebdomadaire FDomaine{};
    int32_t FSemaine = 0;
    uint8_t FOptionsPlages = 0;
    uint8_t FChoixClasses = 2;
    uint8_t FEntite = 0;
    // Place to range; a merged range holds every place it covers.
    std::vector<TPlagePermanence*> FPlagesParPlace;
    std::vector<std::unique_ptr<TPlagePermanence>> FPlages, FReserve;
    TInfosRessource* NouvellesInfosRessource(uint8_t genre, uint32_t ressource) override;
    size_t FNombreInfos = 0;
    int32_t FArrivee = 0, FDepart = 0;
    TStatistiquesPermanence FStatistiques;
    bool FStatistiquesCalculees = false;
    // Per place, what the statistics last took of its range (its value, -1 for none) and the options it
    // was taken under (another entity takes every range again at once); none while FValeursPlacesValides
    // is false. What they count of those values: how many of each, their number, sum and sum of squares,
    // and the highest.
    std::vector<int64_t> FValeursPlaces;
    bool FValeursPlacesValides = false;
    uint8_t FOptionsValeurs = 0;
    std::vector<uint32_t> FNombresParValeur;
    uint32_t FNombreValeurs = 0, FValeurMaximum = 0;
    uint64_t FSommeValeurs = 0, FSommeCarres = 0;
    void AjouterValeur(uint32_t valeur);
    void RetirerValeur(uint32_t valeur);
    uint32_t FNombreJours = 0;
    std::array<bool, 7> FJoursFeries{};
    // Read once a computation: (class, part) of every part, (part, linked part) of every link.
    std::vector<std::pair<uint32_t, uint32_t>> FPartiesDesClasses, FLiens;
    // ((genre << 32) | component, group) of every group component.
    std::vector<std::pair<uint64_t, uint32_t>> FGroupesDe;
    std::vector<uint32_t> FGroupes;
    // Work sets.
    TypeDomaineHebdomadaire FSemainesA{}, FSemainesB{};
    std::vector<uint32_t> FTemp;

private:
    // The course records as the last computation read them, byte for byte (year computations), and
    // whether that computation is whole.
    void ImagerCours();
    void CoursChanges(std::vector<uint32_t>& cours);
    void RelireRessource(TInfosRessource& infos);
    TCleDisponibilites CleDisponibilites() const;
    // Reelle from the courses read anew and the flags, made again unless `garder` and still valid.
    void RemplirReelleDomaine(TInfosRessource& infos, bool garder);
    // The places of the day whose range a change of span from `avant` to `apres` changes.
    void MarquerEntreBornes(uint32_t jour, const TInfosRessource::Amplitude& avant,
                            const TInfosRessource::Amplitude& apres);
    std::vector<unsigned char> FImageCours;
    size_t FTailleCours = 0;
    // The course table the image was last brought up to date from (its birth stamp, 0 for none), its stamp
    // then and its record count: only the records it changed since need comparing.
    uint64_t FNaissanceCours = 0;
    uint64_t FEstampilleCours = 0;
    uint32_t FNombreCoursImage = 0;
    std::vector<uint32_t> FCoursEcrits;
    bool FCalcule = false;
    std::vector<std::pair<uint8_t, uint32_t>> FTouchees;
    // Per entry of FTouchees, the days on which its occupancy, days with a course or spans changed.
    std::vector<uint8_t> FJoursTouchees;
    // Those of FTouchees held by the courses changed and their sons (sorted): the others' occupancy is as
    // it was.
    std::vector<std::pair<uint8_t, uint32_t>> FOccupationsChangees;
    std::vector<uint32_t> FFils;
    // Per class read again by the update in progress, the days on which its occupancy changed (bit per day).
    std::vector<uint8_t> FJoursChangesClasse;
    TOccupationAB FAncienne;
    std::vector<bool> FPlacesChangees;
    std::vector<uint32_t> FListePlacesChangees;

    bool LireGrille();
    void LireParties();
    void RemplirInfos(TInfosRessource& infos);
};

class TPermanenceClasse : public TPermanenceCommun {
public:
    using TPermanenceCommun::TPermanenceCommun;
    bool Calculer() override;
};

class TPermanenceEleve : public TPermanenceCommun {
public:
    explicit TPermanenceEleve(const TypeDomaineHebdomadaire& domaine);
    void FixerRegimes(const std::vector<uint32_t>& regimes) override;
    bool Calculer() override;
    bool Regimes(std::vector<uint32_t>& regimes) const override;
    void PreparerPlages() override;
    void CreerPlagesDuJour(uint32_t jour) override;
    bool PlagesLisentLeJour() const override { return true; }
    void Vider() override;

    // The students in study hall at the place: those of a resource free there, less those of a
    // resource in course there.
    void ElevesEnPermanence(uint32_t place, TIndicesPermanence& eleves);
    virtual bool JourExclu(uint32_t jour) const = 0;
    virtual bool PlaceExclue(uint32_t place, bool& midi) const = 0;
    const TIndicesPermanence& ElevesRetenus() const { return FEleves; }

protected:
    // What a resource's students do at the place: 0 nothing, 1 study hall, 2 course.
    virtual uint8_t EtatRessource(const TInfosRessource& infos, uint32_t place) const = 0;
    // Per resource and day, the places its courses span for its students.
    void ElevesParPlace();
    // The students of the resources whose day spans the place.
    void ElevesDeLAmplitude(uint32_t place, TIndicesPermanence& eleves);
    uint32_t NouvelleMarque();

    TIndicesPermanence FRegimes, FEleves;
    // Per retained student (its rank in FEleves): the last mark that put it in study hall, in course, in
    // a result; marks grow by one per question, so nothing is cleared per place.
    std::vector<uint32_t> FMarqueEtude, FMarqueCours, FMarqueVu;
    uint32_t FMarque = 0;
    std::vector<uint8_t> FEtats;
    struct Appartenance {
        uint8_t Genre;
        uint32_t Ressource, Eleve;
    };
    std::vector<Appartenance> FAppartenances;
    TIndicesPermanence FEnPermanence, FAmplitude;
};

class TPermanenceClasseSemaine : public TPermanenceClasse {
public:
    explicit TPermanenceClasseSemaine(const TypeDomaineHebdomadaire& domaine);
    void FixerSemaine(int32_t semaine) override;
    bool Calculer() override;
    uint8_t RangAlternance() const override;

protected:
    bool EstSemaine() const override { return true; }
    TPlagePermanence* CreerPlage(uint32_t place, const TIndicesPermanence*, const TIndicesPermanence*) override;
};

class TPermanenceClasseDomaine : public TPermanenceClasse, public IEvaluationPermanence {
public:
    using TPermanenceClasse::TPermanenceClasse;
    bool Calculer() override;
    IEvaluationPermanence* Evaluation() override { return this; }
    uint8_t RangAlternance() const override { return 2; }
    double Moyenne() const override { return FStatistiques.Moyenne; }
    double EcartType() const override { return FStatistiques.EcartType; }
    uint32_t Minimum() const override { return FStatistiques.Minimum; }
    uint32_t Maximum() const override { return FStatistiques.Maximum; }
    uint32_t NombreAuMaximum() const override { return FStatistiques.NombreAuMaximum; }
    using TPermanenceCommun::Moyenne;
    using TPermanenceCommun::EcartType;
    using TPermanenceCommun::Minimum;
    using TPermanenceCommun::Maximum;
    using TPermanenceCommun::NombreAuMaximum;

protected:
    bool EstSemaine() const override { return false; }
    TPlagePermanence* CreerPlage(uint32_t place, const TIndicesPermanence*, const TIndicesPermanence*) override;
    bool ActualiserPlages(const std::vector<std::pair<uint8_t, uint32_t>>& touchees,
                          const std::vector<uint8_t>& jours, const std::vector<bool>& places) override;

private:
    // Whether a retained class or part has a course at the place, in either week.
    bool Concernee(uint32_t place) const;
    // The classes reading a touched resource, and those of them (with their parts) to examine on one day.
    TIndicesPermanence FClassesTouchees, FClassesDuJour, FPartiesDuJour;
    // Per class, the days on which a resource its examination reads changed (cleared after each update).
    std::vector<uint8_t> FJoursClasses;
};

class TPermanenceEleveSemaine : public TPermanenceEleve {
public:
    explicit TPermanenceEleveSemaine(const TypeDomaineHebdomadaire& domaine);
    void FixerSemaine(int32_t semaine) override;
    bool Calculer() override;
    uint8_t RangAlternance() const override;
    bool JourExclu(uint32_t jour) const override;
    bool PlaceExclue(uint32_t place, bool& midi) const override;

protected:
    uint8_t EtatRessource(const TInfosRessource& infos, uint32_t place) const override;
    bool EstSemaine() const override { return true; }
    TPlagePermanence* CreerPlage(uint32_t place, const TIndicesPermanence* eleves,
                                 const TIndicesPermanence* amplitude) override;
};

class TPermanenceEleveDomaine : public TPermanenceEleve, public IEvaluationPermanence {
public:
    using TPermanenceEleve::TPermanenceEleve;
    bool Calculer() override;
    IEvaluationPermanence* Evaluation() override { return this; }
    uint8_t RangAlternance() const override { return 2; }
    bool JourExclu(uint32_t jour) const override;
    bool PlaceExclue(uint32_t place, bool& midi) const override;
    double Moyenne() const override { return FStatistiques.Moyenne; }
    double EcartType() const override { return FStatistiques.EcartType; }
    uint32_t Minimum() const override { return FStatistiques.Minimum; }
    uint32_t Maximum() const override { return FStatistiques.Maximum; }
    uint32_t NombreAuMaximum() const override { return FStatistiques.NombreAuMaximum; }
    using TPermanenceCommun::Moyenne;
    using TPermanenceCommun::EcartType;
    using TPermanenceCommun::Minimum;
    using TPermanenceCommun::Maximum;
    using TPermanenceCommun::NombreAuMaximum;

protected:
    uint8_t EtatRessource(const TInfosRessource& infos, uint32_t place) const override;
    bool EstSemaine() const override { return false; }
    TPlagePermanence* CreerPlage(uint32_t place, const TIndicesPermanence* eleves,
                                 const TIndicesPermanence* amplitude) override;
};

// A week computation takes the first week of the set, a domain computation the set; an empty set
// stands for the active period's weeks.
std::unique_ptr<TPermanence> CreerPermanence(bool parSemaine, const TypeDomaineHebdomadaire& semaines,
                                             bool pourEleves);
