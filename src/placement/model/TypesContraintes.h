#pragma once

// The catalogue of the constraint kinds of the course sets: each class with its kinds, its violation
// kind and the test that says whether it applies to the resource under evaluation. What each family
// does to the values comes with its own unit; until then a constraint that applies leaves the values
// as they are and only resets its violation record. The classes are registered by name at start-up, and
// the two course sets are built from that registry.

#include "placement/model/CouplesMatieres.h"
#include "placement/model/JeuxContraintesCours.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TVokAnnuelRessource;
struct TRechercheMatieres;

// Kind sets of the catalogue.
namespace TypesCatalogue {
constexpr TypeDiagnostics KmatRAB = TypeDiagnostics::DeA(4, 7);
constexpr TypeDiagnostics KmatRQ = TypeDiagnostics::DeA(8, 11);
constexpr TypeDiagnostics Kincomp = TypeDiagnostics::DeA(15, 19);
constexpr TypeDiagnostics KmatMAB = TypeDiagnostics::DeA(21, 24);
constexpr TypeDiagnostics KmatMQ = TypeDiagnostics::DeA(25, 28);
constexpr TypeDiagnostics Kpoids = TypeDiagnostics::DeA(33, 36);
constexpr TypeDiagnostics Kcumul = KmatRAB | KmatRQ | Kincomp | KmatMAB | KmatMQ | Kpoids |
                                   TypeDiagnostics{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses};
constexpr TypeDiagnostics Koccupe{DiagOccupeFixe, DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
constexpr TypeDiagnostics Kmatieres = TypeDiagnostics{DiagSuccessionMatiere} | Kincomp | KmatMAB | KmatMQ;
constexpr TypeDiagnostics Ksites{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                                 DiagSitesIncompatiblesNbTransitions};
// What the normal set leaves out (absences, replacements, holidays), and what the replacement set does.
constexpr TypeDiagnostics ExclusNormal = TypeDiagnostics::DeA(DiagAbsenceRessource, DiagJourFerie);
constexpr TypeDiagnostics ExclusRemplacements{DiagAucun, DiagRepartitionQuinzaine};
} // namespace TypesCatalogue

#define VOK_NOM_CONTRAINTE(Classe)                                                                                 \
    const char* NomClasse() const override { return #Classe; }

// ---- Direct constraints: initialisation (list 0), course (list 1), resource (list 2) ----

class TContrainteInitialisationInfosDJ : public TContrainteCours {
public:
    explicit TContrainteInitialisationInfosDJ(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteInitialisationInfosDJ)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteInitialisationInfosDP : public TContrainteCours {
public:
    explicit TContrainteInitialisationInfosDP(bool remplacements, TContrainte* parent = nullptr);
    ~TContrainteInitialisationInfosDP() override;
    VOK_NOM_CONTRAINTE(TContrainteInitialisationInfosDP)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    bool Remplacements;

private:
    // Kept between evaluations: the occupancy of one class and a row of one day.
    std::unique_ptr<TVokAnnuelRessource> FAnnuel;
    std::vector<uint32_t> FLigne;
};
class TContraintePeriodesClotureesCours : public TContrainteCours {
public:
    explicit TContraintePeriodesClotureesCours(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePeriodesClotureesCours)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
public:
    explicit TContrainteIndisponibilitesEtVoeuxCours(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteIndisponibilitesEtVoeuxCours)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteJoursFeries : public TContrainteCours {
public:
    explicit TContrainteJoursFeries(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteJoursFeries)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
public:
    explicit TContrainteIndisponibilitesEtVoeuxRessource(bool remplacements, TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteIndisponibilitesEtVoeuxRessource)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    bool Remplacements;

private:
    // Replacement set: per place of the week, the weeks the teacher offered to substitute.
    std::vector<uint64_t> FOffres;
};
class TContrainteRecreation : public TContrainteCours {
public:
    explicit TContrainteRecreation(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRecreation)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteRegroupementCoursDePartie : public TContrainteCours {
public:
    explicit TContrainteRegroupementCoursDePartie(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRegroupementCoursDePartie)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteRepartitionSemaine : public TContrainteCours {
public:
    explicit TContrainteRepartitionSemaine(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRepartitionSemaine)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteAbsenceRessource : public TContrainteCours {
public:
    explicit TContrainteAbsenceRessource(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteAbsenceRessource)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContraintePrioriteRemplacementProf : public TContrainteCours {
public:
    explicit TContraintePrioriteRemplacementProf(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePrioriteRemplacementProf)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Per place of the week, the weeks the teacher did not offer for the priority walked.
    std::vector<uint64_t> FNonOffertes;
};

// ---- Abstract bases of the indirect kinds ----

// The nine shares of a course started at position s of its day (see TDecompositionPlage): its occupied
// offsets as bits (offset i at bit i, a gap where a complex course leaves one), the half-day bounds A
// and B of the day, the end of the morning M and the first place of the afternoon P.
TDecompositionPlage DecomposerPlage(uint32_t s, uint64_t occupes, uint32_t a, uint32_t b, uint32_t m, uint32_t p);

// Quantities cumulated per half-day and day.
class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
public:
    // The course's own share in each span, and that of a related course.
    virtual void ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                                   TDecompositionPlage& resultat);
    virtual void ContributionCoursLie(int32_t semaine, uint32_t jour, const TDecompositionPlage& comptes,
                                      TValeursPlaces& valeurs, TDecompositionPlage& resultat);

    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

    // The half-day bounds A and B of a day and week; the end of the morning M and the start of the
    // afternoon P.
    static void BornesDuJour(TContexteContraintesCours& c, uint32_t jour, int32_t semaine, uint32_t& a, uint32_t& b);
    static void MiJourneeDuJour(const TContexteContraintesCours& c, uint32_t& m, uint32_t& p);

    // Tests only: false takes the long way (each day's weeks grouped, each table compared week by week),
    // to compare the short one with.
    static inline bool Raccourcis = true;

    // The days whose weeks went back in one group found in one walk (the week-by-week grouping spared), and,
    // while `Active`, each such day grouped again week by week, the course's offsets read again, and compared
    // (a check of the shortcut, slow).
    struct TVerificationCumuls {
        bool Active = false;
        uint64_t JoursGroupes = 0, Verifies = 0, Differents = 0;
        // The offsets kept for every week of a course without its mask, read again when the tables go back.
        uint64_t OccupesVerifies = 0, OccupesDifferents = 0;
    };
    static TVerificationCumuls& VerificationCumuls();

    // The bounds of the morning, the afternoon and the day in units of the shares (0: not checked).
    struct TBornesCumul {
        uint32_t Matin = 0, ApresMidi = 0, Journee = 0;
        bool Tolerance = false;
    };

protected:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    // None set: the subject-pair children read their pairs' maxima once those are kept.
    virtual TBornesCumul Bornes() const { return {}; }
    virtual bool Appariee() const { return false; }
    // The kinds of the morning, the afternoon, the morning or afternoon and the day.
    virtual void TypesCumul(uint32_t types[4]) const;
    // Whether the related course (current in its table) counts for the resource.
    virtual bool CoursLieRetenu() const { return true; }
    // Whether the course's own shares weigh the same in both weeks.
    virtual bool MemeContribution(int32_t, int32_t) const { return true; }

    // The occupied offsets of the course in the week (bit i for offset i); once read while the tables are
    // lent, answered from what was read.
    uint64_t OffsetsOccupes(int32_t semaine) const
    {
        if (FOccupesRetenus && semaine >= 1 && semaine <= 52 && (FOccupesLus >> semaine & 1) != 0)
            return FOccupes[size_t(semaine - 1)];
        return LireOffsetsOccupes(semaine);
    }
    // The bounds kept for the evaluation (doubled or with their tolerance).
    const TBornesCumul& BornesRetenues() const { return FBornes; }
    // The shares of a related course of t places started at `debut` in its day, before ContributionCoursLie.
    TDecompositionPlage PartCoursLie(int64_t debut, int64_t t, uint32_t a, uint32_t b, uint32_t m, uint32_t p) const;

private:
    TBornesCumul FBornes;
    bool FApparie = false;
    // The starts of a day checked against the lunch windows make one constraint, whose causes are then
    // recorded under the day kind.
    bool FJourGroupe = false;
    // Accumulators per day and week (day x 52 + week - 1): morning, afternoon, inside the lunch period,
    // after the end of the morning, before the afternoon, day.
    enum { AccMatin, AccApresMidi, AccDedans, AccApresFinMatin, AccAvantApresMidi, AccJour, NombreAcc };
    std::vector<int32_t> FAcc[NombreAcc];
    // The occupied offsets of each week, read once while the tables are lent.
    uint64_t CalculerOffsetsOccupes(int32_t semaine) const;
    uint64_t LireOffsetsOccupes(int32_t semaine) const;
    mutable uint64_t FOccupes[52]{};
    mutable uint64_t FOccupesLus = 0;
    bool FOccupesRetenus = false;
    // Every week read takes the same offsets (a course without its mask): weeks need not be told apart by them.
    bool FOccupesUniformes = false;
    // Per day, the weeks a related course added to.
    uint64_t FTouchees[7]{};
    // The weeks where a capacity fell below 1 before any related course.
    uint64_t FSemainesDepassees = 0;
    // Decompositions computed once per evaluation, by occupied offsets and bounds.
    struct TEntreeDecompositions {
        uint64_t Occupes = 0;
        uint32_t A = 0, B = 0;
        std::vector<TDecompositionPlage> ParDebut;
    };
    std::vector<TEntreeDecompositions> FDecompositions;
    uint32_t FDecompositionsUtilisees = 0;
    const std::vector<TDecompositionPlage>& Decompositions(uint64_t occupes, uint32_t a, uint32_t b);
    // The capacities of the day alone (no half-day bound) at every start admitted.
    // The capacity of a day bound alone for the course's offsets `occupes` in a week like `representant`.
    int32_t CapaciteJourSeul(int32_t representant, uint64_t occupes, bool doubler, int64_t borne);
    // Answers whether it wrote every start's row with one value over the weeks.
    bool FixerCapacitesDuJour(TContexteContraintesCours& c, TValeursIntermediaires& cap, uint64_t w, uint32_t jours,
                              uint32_t s0, uint32_t s1);
    // The capacity tables (bit i for table i) whose rows at the starts admitted this evaluation wrote with
    // one value over the weeks given: not compared week by week when handed back.
    uint8_t FTablesUniformes = 0;
    // The count checked at the start against the capacity of the week given, for every week of the word.
    void Verifier(TValeursPlaces& valeurs, TValeursIntermediaires* capacite, int32_t semaine, uint64_t semaines,
                  uint32_t place, int32_t compte, uint32_t type, uint32_t premiere, uint32_t derniere,
                  uint32_t valeur, uint32_t seuil, uint8_t plage);
};
// The busy half-days of a resource.
class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
public:
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Records the day and half-days the related course keeps busy.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

protected:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;
    // Per day, the weeks a related course makes busy: the morning (it starts before the end of the
    // morning), the afternoon (it reaches the afternoon), the day, the mid-day.
    struct TJourOccupe {
        uint64_t Matin = 0, ApresMidi = 0, Journee = 0, MiJournee = 0;
    };
    static constexpr uint32_t JoursMax = 7;
    TJourOccupe FJours[JoursMax]{};
    uint64_t FTouchees = 0;
    // The weeks a start of the day is left alone in (the resource's own courses stand there already).
    uint64_t SemainesLaissees(uint32_t jour, uint32_t position) const;
};

// ---- Indirect constraints built into the sets (lists 3 and 4) ----

class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
public:
    explicit TContrainteNonSimultaneiteRessource(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteNonSimultaneiteRessource)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The starts a related course forbids lie in its own day.
    bool JourSeul() const override { return true; }
};
class TContrainteNonSimultaneiteGroupeDeSalles : public TContrainteIndirecteCours {
public:
    explicit TContrainteNonSimultaneiteGroupeDeSalles(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteNonSimultaneiteGroupeDeSalles)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Whether the occupations are only counted (complex course through its mask, against a second
    // resource) and refused when the tables are given back.
    bool FDiffere = false;
    // The course needs more occurrences than the room has: every place was refused.
    bool FPlein = false;
    // The strongest occupation kind seen per place and week (0: none), kept between evaluations.
    std::vector<uint8_t> FTypes;
};
class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
public:
    explicit TContrainteRepartitionQuinzaineMemeMatiere(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRepartitionQuinzaineMemeMatiere)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Places of the subject per week (week w at w - 1), and the subject of the course evaluated.
    int32_t FCompteurs[52]{};
    uint32_t FMatiere = 0;
};
class TContrainteDeDemiPension : public TContrainteIndirecteCours {
public:
    explicit TContrainteDeDemiPension(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteDeDemiPension)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The lunch services the related course covers are no longer free for the resource.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Narrows the half-day bounds, prepares the lunch windows and shares of every start place, and
    // rewards the starts that keep the least-filled services open.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    uint32_t FActifs = 0;
    std::vector<uint64_t> FExclusions;
};
class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
public:
    explicit TContraintePlagesHorairesGaranties(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePlagesHorairesGaranties)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
public:
    explicit TContrainteJoursEcourtesGarantis(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteJoursEcourtesGarantis)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Late days still owed less the days (L), first place of a late day (F), early days owed less the
    // days (E), latest end of an early day (G); per day the weeks not late and not early.
    int32_t FTardifs = 0, FEcourtesFin = 0;
    uint32_t FPremierePlaceTardive = 0, FFinPrecoce = 0;
    uint64_t FTouchees = 0;
    uint64_t FNonTardifs[7]{}, FNonPrecoces[7]{};
};
class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
public:
    explicit TContrainteMaxDemiJourneesTravaillees(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteMaxDemiJourneesTravaillees)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};
class TContrainteSite : public TContrainteIndirecteCours {
public:
    explicit TContrainteSite(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteSite)
    // Also computes the course's sites over the weeks (for a father, over its sons).
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    const std::vector<uint32_t>& SitesDuCours() const { return FSites; }
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Transition hours and travel times around the related course, which is recorded.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The number of site changes of each day.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

    // A related course recorded at its start place and week: its site code (0 none, the site, -1
    // several), whether its sites clash with the course's first and last sites, its length (0: none).
    struct TCoursLie {
        int32_t Code = 0;
        bool IncompatibleDebut = false;
        bool IncompatibleFin = false;
        uint16_t Duree = 0;
    };

    // A few sites, in the order met (more than the room there is count as several anyway).
    struct TSitesSemaine {
        uint8_t Nombre = 0;
        uint32_t Sites[6]{};
        bool operator==(const TSitesSemaine&) const = default;
    };

private:
    mutable std::vector<uint32_t> FSites;
    std::vector<TCoursLie> FCoursLies; // place x 52 + week - 1; kept between evaluations
    std::vector<uint32_t> FSitesLie, FSitesDebut, FSitesFin;
    // Per week (week - 1): the sites of the course's first and last blocks, its changes of site.
    TSitesSemaine FDebut[52]{}, FFin[52]{};
    int32_t FChangements[52]{};
    // Per day, the weeks a related course was recorded in.
    uint64_t FSemainesDuJour[7]{};
};
class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
public:
    // Variant 0: per week (KmatRQ); variant 1: over a week and its paired week (KmatRAB).
    explicit TContrainteMaxHeureRessource(int32_t variante, TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteMaxHeureRessource)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    const bool SemainesAppariees;

protected:
    TBornesCumul Bornes() const override;
    bool Appariee() const override { return SemainesAppariees; }
    void TypesCumul(uint32_t types[4]) const override;
    bool CoursLieRetenu() const override;
};
class TContrainteCoupleMatieres;
class TContraintesMatieres : public TContrainteIndirecteCours {
public:
    explicit TContraintesMatieres(TContrainte* parent = nullptr);
    ~TContraintesMatieres() override;
    VOK_NOM_CONTRAINTE(TContraintesMatieres)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    // The resource's related courses, and those of the classes and parts sharing its students.
    void AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                            const TypeDomaineHebdomadaire& semaines) override;
    // Finds the class's pairs that concern the course (once per evaluation) and allocates them.
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The subjects the related course teaches to the resource, handed to every pair.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // No pair of the class concerns the course: its related courses have nothing to add.
    bool SansCoursLies() const override { return FNombreCouples == 0; }

    // The pairs of the evaluation under way, or of the last one.
    uint32_t NombreCouples() const { return FNombreCouples; }
    const TContrainteCoupleMatieres& Couple(uint32_t i) const { return *FCouples[i]; }
    // The subjects of the course in question for the resource (sorted).
    const std::vector<uint32_t>& MatieresDuCours() const { return FMatieresCours; }

private:
    std::vector<TCoupleMatieres> FLignes;
    // Kept from one evaluation to the next, so that an evaluation allocates nothing once warm.
    std::vector<std::unique_ptr<TContrainteCoupleMatieres>> FCouples;
    uint32_t FNombreCouples = 0;
    std::vector<uint32_t> FMatieresCours, FMatieresLie;
    // The resource's family, read once per evaluation for the subjects of every related course.
    std::unique_ptr<TRechercheMatieres> FRecherche;
    // An evaluation cut short by an exception left tables lent to the pairs.
    bool FEnCours = false;
    // The related courses walked: the resource's, then those of its family not among them.
    TRelationsCours FRelationsEtendues;
    bool FEtendre = false;
    std::vector<uint32_t> FCoursVus;
    std::vector<std::pair<uint32_t, uint32_t>> FAjouts;
    void Abandonner();
    void AjouterCoursDeLaFamille(const TypeDomaineHebdomadaire& semaines);
    // The class's pairs for the course's subjects into FLignes: kept ones while they hold.
    void TrouverCouplesGardes(uint32_t classe);
};
// What the subject constraints keep for the optimiser's run (see `TGardeFiguresEvaluation`): the answers
// given from what was kept and those computed, and, while `Active`, each kept answer computed again and
// compared (a check of the kept answers, slow).
struct TVerificationMatieresGardees {
    bool Active = false;
    uint64_t Gardees = 0, Calculees = 0, Verifiees = 0, Differentes = 0;
};
TVerificationMatieresGardees& VerificationMatieresGardees();
class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
public:
    explicit TContraintePoidsPedagogiques(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContraintePoidsPedagogiques)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                           TDecompositionPlage& resultat) override;
    void ContributionCoursLie(int32_t semaine, uint32_t jour, const TDecompositionPlage& comptes,
                              TValeursPlaces& valeurs, TDecompositionPlage& resultat) override;

protected:
    TBornesCumul Bornes() const override;
    void TypesCumul(uint32_t types[4]) const override;
    bool CoursLieRetenu() const override;
    bool MemeContribution(int32_t semaine1, int32_t semaine2) const override;

private:
    // The course's weight at each offset of each week (week - 1) x places per day + offset.
    std::vector<uint32_t> FPoids;
    uint32_t FParJour = 0;
    // The weights looked up, by (course, class, own subject counted), until the records change: a
    // weight of 0 is kept as well, which the weights' own cache does not.
    struct TPoidsRetenu {
        uint64_t Cle;
        uint32_t Poids;
    };
    std::vector<TPoidsRetenu> FRetenus;
    uint64_t FGeneration = UINT64_MAX;
    const void* FBase = nullptr;
    uint32_t Poids(uint32_t cours, bool avecMatiere);
};
class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
public:
    explicit TContrainteRemplacementDansTrou(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRemplacementDansTrou)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

private:
    // Per place and week (place x 52 + week - 1), positions in the day: the earliest start of a
    // teacher's course after a course of this length started there, and the latest end of one before
    // the place; 0 for none (neither can be 0 otherwise). Kept between evaluations.
    std::vector<uint16_t> FProchainDebut, FFinPrecedente;
};
class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
public:
    explicit TContrainteRemplacementOuDejaPresent(TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteRemplacementOuDejaPresent)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
};

// ---- Sub-constraints of a subject pair (created while the subject constraints run) ----

class TContrainteIncompatibiliteMatiere;
class TContrainteSuccessionMatieres;
class TContrainteDeuxJoursMatiere;
class TContrainteMaxHeuresMatiere;

// Flags of a subject pair's entry: the course teaches subject 1, subject 2.
namespace DrapeauxCouple {
constexpr uint8_t Matiere1 = 1, Matiere2 = 2;
}

class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
public:
    // Takes the kinds of its parent, the subject constraints.
    explicit TContrainteCoupleMatieres(TContrainte* parent);
    ~TContrainteCoupleMatieres() override;
    VOK_NOM_CONTRAINTE(TContrainteCoupleMatieres)

    // The pair and its rows, before the allocation.
    void Definir(const TCoupleMatieres& couple) { FCouple = couple; }
    const TCoupleMatieres& Couple() const { return FCouple; }
    uint32_t Matiere1() const { return FCouple.Matiere1; }
    uint32_t Matiere2() const { return FCouple.Matiere2; }
    bool ALigne(uint8_t type) const { return type < FCouple.Lignes.size() && FCouple.Lignes[type] != 0; }

    // Describes the course in question and creates the sub-constraints its rows ask for.
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // For the related course current in its table, whose flags are in DrapeauxCoursLie.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The tables an interrupted evaluation left lent go back.
    void Abandonner();

    uint8_t DrapeauxCoursLie = 0;

    // The weeks in which the course in question teaches one of the two subjects.
    uint64_t SemainesCouple() const { return FSemaines; }
    bool Complexe() const { return FComplexe; }
    // The flags of the course in question in a week: at an offset of a complex course, or its summary.
    uint8_t Entree(int32_t semaine, uint32_t offset) const;
    uint8_t Resume(int32_t semaine) const;
    // How many of n offsets, from the offset given on (or back from it), teach a subject of the pair in
    // the week.
    uint32_t CompterOffsets(int32_t semaine, uint32_t depart, uint32_t n, bool enArriere) const;
    // The course's share in the week for the cumulative sub-constraints (its occupied offsets given).
    void PartDuCours(int32_t semaine, uint64_t occupes, const TDecompositionPlage& decomposition,
                     TDecompositionPlage& resultat) const;
    // The row of the kind, and its maximum, unless the kind was left out of this evaluation (0).
    uint32_t LigneRetenue(uint8_t type) const;
    uint32_t MaxRetenu(uint8_t type) const;
    // The sub-constraints made by the last allocation, in their order.
    uint32_t NombreSousContraintes() const { return FNombreActives; }
    TContrainteIndirecteCours* SousContrainte(uint32_t i) const { return FActives[i]; }

private:
    TCoupleMatieres FCouple;
    uint64_t FSemaines = 0;
    bool FComplexe = false;
    uint8_t FRetenues = 0; // bit k: the row of kind k counts
    uint32_t FParJour = 0;
    uint8_t FResumes[53]{};
    // Complex course: (week - 1) x places per day + offset.
    std::vector<uint8_t> FEntrees;
    std::unique_ptr<TContrainteMaxHeuresMatiere> FMaxAB, FMaxQ;
    std::unique_ptr<TContrainteDeuxJoursMatiere> FDeuxJours;
    std::unique_ptr<TContrainteSuccessionMatieres> FSuccession;
    std::unique_ptr<TContrainteIncompatibiliteMatiere> FIncompatibilite;
    TContrainteIndirecteCours* FActives[5]{};
    uint32_t FNombreActives = 0;
    bool FAlloue = false;
};
class TContrainteIncompatibiliteMatiere : public TContrainteCumulDemiJournee {
public:
    explicit TContrainteIncompatibiliteMatiere(TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteIncompatibiliteMatiere)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                           TDecompositionPlage& resultat) override;
    void ContributionCoursLie(int32_t semaine, uint32_t jour, const TDecompositionPlage& comptes,
                              TValeursPlaces& valeurs, TDecompositionPlage& resultat) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

protected:
    TBornesCumul Bornes() const override;
    void TypesCumul(uint32_t types[4]) const override;

private:
    // The related course meets the course in question across the pair in the weeks being accumulated.
    bool FCroise = false;
};
class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
public:
    explicit TContrainteSuccessionMatieres(TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteSuccessionMatieres)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

private:
    std::vector<uint64_t> FExclusions;
};
class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
public:
    explicit TContrainteDeuxJoursMatiere(TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteDeuxJoursMatiere)
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Weighs the free days: the runs of days still free at both ends of the week.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

private:
    uint32_t FPris = 0; // bit d: day d taken
    std::vector<uint64_t> FExclusions;
};
class TContrainteMaxHeuresMatiere : public TContrainteCumulDemiJournee {
public:
    // Variant 0: per week (KmatMQ); variant 1: over paired weeks (KmatMAB).
    TContrainteMaxHeuresMatiere(int32_t variante, TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteMaxHeuresMatiere)
    const bool SemainesAppariees;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                           TDecompositionPlage& resultat) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;
    // Before the related courses of an evaluation: no son counted yet.
    void OublierFilsComptes() { FFilsComptes.clear(); }

protected:
    TBornesCumul Bornes() const override;
    bool Appariee() const override { return SemainesAppariees; }

private:
    // The sons counted so far in the evaluation: their father, first and past-last places, weeks.
    struct TFilsCompte {
        uint32_t Pere, Debut, Fin;
        uint64_t Semaines;
    };
    std::vector<TFilsCompte> FFilsComptes;
    void TypesCumul(uint32_t types[4]) const override;
};

// ---- The registry by class name ----

// What a constructor of the catalogue is given: its parent (the subject constraints and the subject
// pair for the sub-constraints), the instance's variant and whether it serves the replacement set.
struct TArgumentsContrainte {
    TContrainte* Parent = nullptr;
    int32_t Variante = 0;
    bool Remplacements = false;
};
using TFabriqueContrainte = std::unique_ptr<TContrainte> (*)(const TArgumentsContrainte& arguments);

// Null for a name not registered (the abstract bases are not).
TFabriqueContrainte FabriqueContrainte(const std::string& nomClasse);
std::vector<std::string> NomsContraintesInscrites();
std::unique_ptr<TContrainte> CreerContrainte(const std::string& nomClasse, const TArgumentsContrainte& arguments);
// The registry filled by the placement's start-up.
void InscrireTypesContraintes();

// The set built on the grid's dimensions, list by list in the catalogue's order; constraints whose
// kinds are all excluded from that set are dropped. The previous set goes first.
void ConstruireJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& jeu, const TDimensionsGrille& dimensions,
                                     bool remplacements);
