#pragma once

// The cumulative half-day kinds: hours of a teacher or class and pedagogical weight of a class per morning,
// afternoon and day, with their base, which the subject pairs' maxima and incompatibilities share.

#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"

#include <array>
#include <cstdint>
#include <vector>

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
    // Whether the course's own shares weigh the same in both weeks; ContributionParSemaine says whether
    // the kind may answer false.
    virtual bool MemeContribution(int32_t, int32_t) const { return true; }
    virtual bool ContributionParSemaine() const { return false; }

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
    // The weeks given to the last related course but those whose places earlier ones all counted already.
    uint64_t SemainesApportees() const { return FSemainesApportees; }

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
    // The accumulators (bit k) a related course may have added to since they were last cleared.
    uint8_t FAccEcrits = 0;
    // Per day, the places of the day (bit i for place i) the related courses counted so far, and in which weeks.
    struct TPlagesComptees {
        uint64_t Places = 0, Semaines = 0;
    };
    std::vector<TPlagesComptees> FComptees[7];
    uint64_t FSemainesApportees = 0;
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
    // The weeks evaluated, and the days (bit d) whose accumulators may differ from one of them to another:
    // the others hold the same counts in every week evaluated.
    uint64_t FSemainesEvaluees = 0;
    uint32_t FJoursDivers = 0;
    // Over paired weeks, the last weeks of a related course (given and of one group of bounds) with the
    // weeks among them whose paired week is given, those paired weeks, and whether no two share one.
    struct TAppariement {
        bool Valide = false;
        uint64_t Suite = 0, Semaines = 0, Appariees = 0, Paires = 0;
        bool Distinctes = true;
    };
    TAppariement FAppariement;
    // The day alone over paired weeks: the last row paired (week w at w), with what it read and gave.
    struct TRangeeAppariee {
        bool Valide = false, Ecrire = false;
        uint64_t Semaines = 0, Depassees = 0, DepasseesApres = 0;
        std::array<uint32_t, 52> Correspondance{};
        int32_t Avant[53]{}, Apres[53]{};
    };
    TRangeeAppariee FRangeeAppariee;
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
    // The row of every start into FCapaciteJour; answers whether it holds one value over the weeks.
    bool FixerCapacitesDuJour(TContexteContraintesCours& c, uint64_t w, uint32_t jours, uint32_t s0, uint32_t s1);
    // The capacity tables (bit i for table i) whose rows at the starts admitted this evaluation wrote with
    // one value over the weeks given: not compared week by week when handed back.
    uint8_t FTablesUniformes = 0;
    // The day alone gives every start of every day admitted the same row: kept here (week w at w - 1), the
    // day's table left unwritten.
    int32_t FCapaciteJour[52]{};
    bool FCapaciteJourEnLigne = false;
    // The capacity of table t (0 morning, 1 afternoon, 2 morning or afternoon, 3 day) at the start and week.
    int32_t Capacite(uint32_t t, int32_t semaine, uint32_t place) const;
    // The count checked at the start against the capacity of table t in the week given, for every week of
    // the word.
    void Verifier(TValeursPlaces& valeurs, uint32_t t, int32_t semaine, uint64_t semaines, uint32_t place,
                  int32_t compte, uint32_t type, uint32_t premiere, uint32_t derniere, uint32_t valeur,
                  uint32_t seuil, uint8_t plage);
};
class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
public:
    // Variant 0: per week (KmatRQ); variant 1: over a week and its paired week (KmatRAB).
    explicit TContrainteMaxHeureRessource(int32_t variante, TContrainte* parent = nullptr);
    VOK_NOM_CONTRAINTE(TContrainteMaxHeureRessource)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    // A class's maxima count the courses of the class and of all its parts (each place of a day once), for a
    // course of the class or of one of its parts.
    void AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                            const TypeDomaineHebdomadaire& semaines) override;
    const bool SemainesAppariees;

protected:
    TBornesCumul Bornes() const override;
    bool Appariee() const override { return SemainesAppariees; }
    void TypesCumul(uint32_t types[4]) const override;
    bool CoursLieRetenu() const override;

private:
    // While a class's courses are walked: the class and its parts (sorted), and their relations.
    uint32_t FClasse = 0;
    std::vector<uint32_t> FParties;
    TRelationsCours FRelationsClasse;
};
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
    bool ContributionParSemaine() const override { return true; }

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
