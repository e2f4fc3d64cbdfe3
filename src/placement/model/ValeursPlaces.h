#pragma once

// The values of one evaluation: for each place of the week and each week 1 to 52 one signed 32-bit
// value, which the constraints forbid or weigh and the placement reads to find the best start of a
// course. Every table is one contiguous block, place by place (a row of 52 values); the weeks
// forbidden at a place are one 64-bit word (week w in bit w), the kinds that forbade a week one 64-bit
// word per place and week. Tables are kept from one evaluation to the next: Initialiser, Vider and
// Copier never allocate once a table of that size exists, and the intermediate tables of indirect
// constraints and the cumulative counts come from pools.
//
// A week set walk visits the set's weeks 1 to 52 only. Valeur, Fixer and Ajouter expect a week from 1
// to 52 and a place of the table, which their callers guarantee.

#include "placement/model/LignesValeurs.h"
#include "placement/model/TypesDiagnostics.h"
#include "framework/services/VecteursSemaine.h"
#include "framework/time/Semaines.h"
#include "settings/Horaires.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TDiagnostics;
class TContexteContraintes;
class TMasqueCours;
class TValeursPlaces;

// A week set as a word (week w in bit w) and back; only weeks 1 to 52 count in the walks.
inline uint64_t MotSemaines(const TypeDomaineHebdomadaire& s) { return MotDeSemaines(s.Octets); }
TypeDomaineHebdomadaire DomaineDeMot(uint64_t mot);
inline uint64_t MotSemaine(int32_t semaine) { return semaine >= 1 && semaine <= 52 ? uint64_t{1} << semaine : 0; }
inline int32_t NombreSemaines(uint64_t mot) { return std::popcount(mot & MasqueSemainesAnnee); }
// Calls f(w) for every week w from 1 to 52 of the word, in order.
template <class F>
inline void PourChaqueSemaine(uint64_t mot, F&& f)
{
    for (uint64_t m = mot & MasqueSemainesAnnee; m != 0; m &= m - 1)
        f(int32_t(std::countr_zero(m)));
}

// A row of 52 counters (week w at w - 1): the amount added, without saturation, at the word's weeks.
void AjouterAuxSemainesDeLaLigne(int32_t* ligne, uint64_t semaines, int32_t montant);

// Saturating addition of the tables: never leaves Interdit, never reaches it nor 0x80000000.
inline int32_t AjouterValeur(int32_t v, int32_t delta)
{
    if (delta == 0 || v == Interdit)
        return v;
    if (delta > 0)
        return v >= PlafondValeurs - delta ? PlafondValeurs : v + delta;
    return int64_t(v) + delta <= int64_t(Interdit) ? PlancherValeurs : v + delta;
}

// The constraint behind a reason (Objet1 0: none), as the diagnostics store keeps it.
struct TCauseValeurs {
    uint32_t A = 0;
    uint32_t B = 0;
};
// The cause of a decrement: the amount taken from the counter, then the constraint behind it.
struct TCauseMontant {
    int32_t Montant = 0;
    uint32_t A = 0;
    uint32_t B = 0;
};

// Weeks excluded per start: one word per place of a day, indexed by the start less the first place of
// its day; empty when there is none.
using TExclusions = std::span<const uint64_t>;

class TValeursHebdoParPlace {
public:
    explicit TValeursHebdoParPlace(uint32_t nbPlaces);
    virtual ~TValeursHebdoParPlace() = default;
    TValeursHebdoParPlace(const TValeursHebdoParPlace&) = delete;
    TValeursHebdoParPlace& operator=(const TValeursHebdoParPlace&) = delete;

    uint32_t NombrePlaces() const { return FNbPlaces; }
    int32_t Valeur(int32_t semaine, uint32_t place) const { return FValeurs[Indice(semaine, place)]; }
    // The row of the place: week w at w - 1.
    const int32_t* Ligne(uint32_t place) const { return &FValeurs[size_t(place) * 52]; }

    virtual void FixerSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, int32_t valeur);
    virtual void Fixer(int32_t semaine, uint32_t place, int32_t valeur);
    virtual void FixerPartout(int32_t valeur, const TypeDomaineHebdomadaire& semaines);
    void FixerMot(uint64_t semaines, uint32_t place, int32_t valeur)
    {
        int32_t* ligne = &FValeurs[size_t(place) * 52];
        const uint64_t m = semaines & MasqueSemainesAnnee;
        if ((m & (m - 1)) == 0)
            PourChaqueSemaine(m, [&](int32_t w) { ligne[w - 1] = valeur; });
        else
            CorpsLignes().Fixer(ligne, m, valeur);
    }

    // 0x7FFFFFFF over no week; stops at the first forbidden week.
    int32_t MinimumSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place) const;
    int32_t MinimumMot(uint64_t semaines, uint32_t place) const;
    // 0x80000000 over no week; stops at the ceiling.
    int32_t MaximumSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place) const;
    int32_t MaximumMot(uint64_t semaines, uint32_t place) const;
    void Ajouter(int32_t semaine, uint32_t place, int32_t delta)
    {
        int32_t& v = FValeurs[Indice(semaine, place)];
        v = AjouterValeur(v, delta);
    }
    void AjouterSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, int32_t delta);
    void AjouterMot(uint64_t semaines, uint32_t place, int32_t delta);
    void Vider();

protected:
    static size_t Indice(int32_t semaine, uint32_t place) { return size_t(place) * 52 + size_t(semaine - 1); }
    // The table of n places, its values all 0; allocates only when it grows.
    void Redimensionner(uint32_t nbPlaces);
    void CopierValeurs(const TValeursHebdoParPlace& source);

    uint32_t FNbPlaces = 0;
    std::vector<int32_t> FValeurs;
};

class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
public:
    explicit TValeursHebdoParPlacePlus(const TDimensionsGrille& dimensions);

    const TDimensionsGrille& Dimensions() const { return FDimensions; }
    bool IgnorerExclusions = false;

    uint32_t PlacesParJour() const { return uint32_t(FDimensions.NombrePlacesParJour); }
    uint32_t PremierePlaceDuJour(uint32_t place) const
    {
        const uint32_t n = PlacesParJour();
        return n == 0 ? 0 : place - place % n;
    }
    // The earliest start of a course of the duration that still covers the place (the place for 0).
    uint32_t PremierDebut(uint32_t place, uint32_t duree) const;
    // The latest start not after the place at which the course still ends within the day (0 at the
    // least: a course longer than the day has no start, which BornesDebuts tells).
    uint32_t DernierDebut(uint32_t place, uint32_t duree) const;
    // The starts that cover premiere..derniere; false when there is none.
    bool BornesDebuts(uint32_t premiere, uint32_t duree, uint32_t derniere, uint32_t& debut, uint32_t& fin) const;

    // For each start covering c..g (entries indexed from the first place of the day of c), the weeks
    // of W at the smallest offset of the mask that lies in c..g and meets W. `sortie` holds at least
    // the places of a day; its other entries are emptied.
    void SemainesParDebut(uint64_t semaines, uint32_t premiere, const TMasqueCours& masque, uint32_t duree,
                          uint32_t derniere, std::span<uint64_t> sortie) const;
    // W met with the union of the mask's offsets that a start at s puts within c..g.
    static uint64_t SemainesMasqueCouvrant(uint64_t semaines, uint32_t debut, uint32_t duree,
                                           const TMasqueCours& masque, uint32_t derniere, uint32_t premiere);

    // The walks of the starts covering premiere..derniere. The action gets (week or weeks, start) and
    // answers whether it forbade; the walk answers whether one did (for ParcourirDebuts), or gathers the
    // weeks the actions give (the Semaines walks).
    template <class Action>
    bool ParcourirDebuts(int32_t semaine, uint32_t premiere, TExclusions exclusions, const TMasqueCours* masque,
                         uint32_t duree, uint32_t derniere, Action&& action);
    template <class Action>
    uint64_t ParcourirDebutsSemaines(uint64_t semaines, uint32_t premiere, TExclusions exclusions,
                                     const TMasqueCours* masque, uint32_t duree, uint32_t derniere, Action&& action);
    template <class Action>
    uint64_t ParcourirDebutsCouvrants(uint64_t semaines, uint32_t premiere, TExclusions exclusions,
                                      const TMasqueCours* masque, uint32_t duree, uint32_t derniere, Action&& action);

protected:
    uint64_t Exclusion(TExclusions exclusions, uint32_t debut, uint32_t premierePlaceJour) const
    {
        if (IgnorerExclusions || exclusions.empty())
            return 0;
        const uint32_t i = debut - premierePlaceJour;
        return i < exclusions.size() ? exclusions[i] : 0;
    }
    void ChangerDimensions(const TDimensionsGrille& dimensions);
    // BornesDebuts given the first place of the day of premiere, which the walks know: no division when
    // derniere lies in that day.
    bool BornesDebutsDuJour(uint32_t premiere, uint32_t duree, uint32_t derniere, uint32_t jour, uint32_t& debut,
                            uint32_t& fin) const
    {
        const uint32_t n = PlacesParJour();
        debut = duree == 0 ? premiere : uint32_t(std::max<int64_t>(int64_t(premiere) - int64_t(duree) + 1, jour));
        const uint32_t jourFin = derniere >= jour && derniere - jour < n ? jour : PremierePlaceDuJour(derniere);
        const int64_t dernier = std::min<int64_t>(derniere, int64_t(jourFin) + n - int64_t(duree));
        if (dernier < int64_t(debut))
            return false;
        fin = uint32_t(dernier);
        return true;
    }
    // A range over several days, handed day by day to f(first, last): the per-start weeks are a day's.
    // False, f never called, for a range within one day.
    template <class F>
    bool PourChaqueJourDe(uint32_t premiere, uint32_t derniere, F&& f) const
    {
        const uint32_t n = PlacesParJour();
        // Within one day: derniere / n == premiere / n, with one division (derniere > premiere here).
        if (n == 0 || premiere >= derniere || derniere - PremierePlaceDuJour(premiere) < n)
            return false;
        for (uint32_t p = premiere; p <= derniere;) {
            const uint32_t finJour = std::min(derniere, (p / n + 1) * n - 1);
            f(p, finJour);
            p = finJour + 1;
        }
        return true;
    }

    TDimensionsGrille FDimensions;
    // The per-start weeks of a walk, one word per place of a day; kept so that a walk allocates nothing.
    std::vector<uint64_t> FParDebut;
};

// The weeks of each period of a calendar, read once and handed to the week choices.
struct TPeriodesCalendrier {
    static constexpr uint32_t Maximum = 64;
    uint32_t Nombre = 0;
    uint64_t Semaines[Maximum]{};
    // The periods of the calendar of the current base (none for calendar 0).
    void Charger(uint32_t calendrier);
};

class TReserveVI;
class TValeursIntermediaires;
class TViolable;

// The stores an evaluation writes its reasons to: the placement's, and the relaxations' for the weeks a
// relaxation admits (either may be none).
struct TMagasinsDiagnostics {
    TMagasinsDiagnostics(TDiagnostics* placement = nullptr, TDiagnostics* assouplissements = nullptr)
        : Placement(placement), Assouplissements(assouplissements)
    {
    }
    TDiagnostics* Placement;
    TDiagnostics* Assouplissements;
};

class TValeursPlaces : public TValeursHebdoParPlacePlus {
public:
    // The intermediate tables come from the pool, which outlives the table (the placement's context owns
    // the pool of its values).
    TValeursPlaces(const TDimensionsGrille& dimensions, TReserveVI& reserve);
    TReserveVI& ReserveIntermediaires() const { return *FReserveVI; }

    // The weeks of each place (word per place).
    uint64_t DomaineInterdit(uint32_t place) const { return FDomaines[place].Interdites; }
    uint64_t DomaineInterditOuAssoupli(uint32_t place) const { return FDomaines[place].InterditesOuAssouplies; }
    uint64_t DomaineContrainte(uint32_t place) const { return FDomaines[place].Courantes; }
    uint64_t DomaineContrainteOuAssoupli(uint32_t place) const { return FDomaines[place].CourantesOuAssouplies; }
    // The relaxed values write into the second domain alone.
    void AssouplirSemaines(uint64_t semaines, uint32_t place)
    {
        TDomainesPlace& d = FDomaines[place];
        d.InterditesOuAssouplies |= semaines;
        d.CourantesOuAssouplies |= semaines;
        Toucher(place);
    }
    TypeDiagnostics TypesParSemaine(int32_t semaine, uint32_t place) const
    {
        return TypesInterdits(place, MotSemaine(semaine));
    }

    TDiagnostics* Diagnostics = nullptr;
    TDiagnostics* DiagnosticsAssouplissements = nullptr;
    bool ExclusionsIgnorables = false;
    TContexteContraintes* Contexte = nullptr;
    // The key of the values computed: course (0 when not valid), place (or the places of the week for
    // all), weeks and ignored kinds.
    uint32_t CoursCalcule = 0;
    uint32_t PlaceCalculee = 0;
    TypeDomaineHebdomadaire SemainesCalculees{};
    TypeDiagnostics TypesIgnoresCalcules;

    virtual bool Interdire(int32_t semaine, uint32_t place, TCauseValeurs cause, bool parRessource, uint32_t type);
    virtual void InterdireSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseValeurs cause,
                                   bool parRessource, uint32_t type);
    virtual void Copier(const TValeursPlaces& source);
    virtual TValeursIntermediaires* NouvellesValeursIntermediaires();
    virtual void ViderReserve();
    // Evaluating one place (the context's PlaceUnique option), a table of this class clears only the rows
    // of that place and of the places a course there spans, which are all its readers read; the other rows
    // keep what earlier evaluations left (see LignesEffacees). The current constraint's weeks and the kinds
    // noted are cleared everywhere.
    virtual void Initialiser(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics, bool exclusionsIgnorables,
                             const TypeDomaineHebdomadaire& semaines);
    // Every row cleared whatever the mode (the reference of the checks).
    bool EffacerToutesLesLignes = false;
    // An evaluation whose readers read the rows premiere to fin (excluded) only (a meeting's, within its
    // session): those rows alone cleared, values, weeks and kinds noted, the current constraint's weeks
    // forgotten, the diagnostics store prepared for the context; nothing forbidden here.
    void InitialiserFenetre(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics, uint32_t premiere,
                            uint32_t fin, const TypeDomaineHebdomadaire& semaines);
    // The rows the last Initialiser cleared: premiere up to fin, excluded.
    void LignesEffacees(uint32_t& premiere, uint32_t& fin) const
    {
        premiere = FPremiereEffacee;
        fin = FFinEffacee;
    }
    // The same values, weeks and kinds as the other table on rows premiere to fin (excluded), and the same
    // current constraint's weeks and kinds at every place.
    bool MemeEvaluation(const TValeursPlaces& autre, uint32_t premiere, uint32_t fin) const;
    // The violation record of the constraint being applied; only the relaxed values keep it.
    virtual void DefinirViolableCourant(TViolable*) {}

    bool InterdirePlace(int32_t semaine, uint32_t place, uint32_t causeA, uint32_t causeB, bool nouvelleContrainte,
                        bool parRessource, uint32_t type);
    void InterdireSemainesPlace(uint64_t semaines, uint32_t place, uint64_t& sortie, uint32_t causeA,
                                uint32_t causeB, bool nouvelleContrainte, bool parRessource, uint32_t type);
    bool InterdireDebuts(int32_t semaine, uint32_t premiere, uint32_t causeA, uint32_t causeB,
                         bool nouvelleContrainte, bool parRessource, uint32_t type, TExclusions exclusions,
                         const TMasqueCours* masque, uint32_t duree, uint32_t derniere);
    void InterdireDebutsSemaines(uint64_t semaines, uint32_t premiere, uint64_t& sortie, uint32_t causeA,
                                 uint32_t causeB, bool nouvelleContrainte, bool parRessource, uint32_t type,
                                 TExclusions exclusions, const TMasqueCours* masque, uint32_t duree,
                                 uint32_t derniere);
    bool InterdireChevauchement(int32_t semaine, uint32_t place, bool parRessource, uint32_t type,
                                const TMasqueCours* masque, uint32_t duree)
    {
        return InterdireDebuts(semaine, place, 0, 0, true, parRessource, type, {}, masque, duree, place);
    }
    // InterdireDebutsSemaines by resource without exclusions, of the first kind and then of the second, in
    // one walk when nothing tells the two walks apart (no diagnostics, refusals not overridden).
    void InterdireDebutsDeuxTypes(uint64_t semaines, uint32_t premiere, uint32_t type1, uint32_t type2,
                                  const TMasqueCours* masque, uint32_t duree, uint32_t derniere);
    // Whether InterdireDebutsDeuxTypes takes its one walk: over a word of weeks it then forbids what it
    // forbids week by week (only the current constraint's weeks, which the diagnostics alone read, differ).
    bool DeuxTypesEnUnParcours() const { return FRefusDeBase && Diagnostics == nullptr; }
    void InterdireChevauchementSemaines(uint64_t semaines, uint32_t place, bool parRessource, uint32_t type,
                                        const TMasqueCours* masque, uint32_t duree)
    {
        uint64_t sortie = 0;
        InterdireDebutsSemaines(semaines, place, sortie, 0, 0, true, parRessource, type, {}, masque, duree, place);
    }
    void InterdireDebutsVoisins(uint64_t semaines, uint32_t place, bool parRessource, uint32_t type,
                                const TMasqueCours& masque, uint32_t duree, uint32_t derniere);

    void Penaliser(int32_t semaine, uint32_t place, bool parRessource, uint32_t type, int32_t montant);
    void PenaliserSemaines(uint64_t semaines, uint32_t place, bool parRessource, uint32_t type, int32_t montant);
    void PenaliserDebuts(int32_t semaine, uint32_t premiere, bool parRessource, uint32_t type, TExclusions exclusions,
                         int32_t montant, const TMasqueCours* masque, uint32_t duree, uint32_t derniere);
    void PenaliserDebutsSemaines(uint64_t semaines, uint32_t premiere, bool parRessource, uint32_t type,
                                 TExclusions exclusions, int32_t montant, const TMasqueCours* masque, uint32_t duree,
                                 uint32_t derniere);

    void ReprendreSemaines(const TValeursPlaces& source, uint64_t semaines, uint32_t place);
    void OublierContrainteCourante();
    void DiagnostiquerContrainteCourante(uint64_t semaines, uint32_t premiere, bool parRessource, uint32_t type,
                                         uint32_t duree, uint32_t derniere);

    void Valider();
    void Invalider(uint32_t cours);
    bool EstValide(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place,
                   TypeDiagnostics typesIgnores) const;
    bool EstPossible(int32_t semaine, uint32_t place) const
    {
        return (FDomaines[place].Interdites & MotSemaine(semaine)) == 0;
    }
    bool SemainesPossibles(uint64_t semaines, uint32_t place) const;
    // MinimumMot, Interdit at once where a week of the word is marked forbidden: this class's refusals write
    // Interdit wherever they mark a week, and the additions keep it (nothing lower is ever written).
    int32_t MinimumMotOuInterdit(uint64_t semaines, uint32_t place) const
    {
        if (FRefusDeBase && (FDomaines[place].Interdites & semaines & MasqueSemainesAnnee) != 0)
            return Interdit;
        return MinimumMot(semaines, place);
    }
    bool SemainesAdmises(uint64_t semaines, uint32_t place) const;
    uint64_t SemainesInterdites(uint32_t place) const { return FDomaines[place].Interdites; }
    TypeDiagnostics TypesInterdits(uint32_t place, uint64_t semaines) const;

    // The weeks of W that the course takes at the place (see the week choice); the calendar's periods
    // count only for a course that may be split.
    uint64_t ChoisirSemaines(uint32_t place, uint64_t semaines, bool fractionnable,
                             const TPeriodesCalendrier& calendrier, bool quinzaine) const;
    // The best weeks any place offers.
    uint64_t MeilleuresSemaines(uint64_t semaines, bool quinzaine, bool fractionnable,
                                const TPeriodesCalendrier& calendrier) const;

    // Gives an intermediate table back to the pool and forgets it.
    static void LibererValeursIntermediaires(TValeursIntermediaires*& vi);

protected:
    // Weeks admitted through a relaxation: forbidden-or-relaxed only, with the kind noted.
    void MarquerAssoupli(uint64_t semaines, uint32_t place, uint32_t type);

private:
    // G0, G1, G2: every week, the weeks A, the weeks B of the base.
    struct TReferences {
        uint64_t G[3];
    };
    static TReferences References();
    uint64_t Choisir(uint32_t place, uint64_t semaines, bool fractionnable, const TPeriodesCalendrier& calendrier,
                     bool quinzaine, const TReferences& g) const;
    void Dimensionner();
    void Marquer(uint64_t semaines, uint32_t place, uint32_t type)
    {
        TDomainesPlace& d = FDomaines[place];
        d.Interdites |= semaines;
        d.InterditesOuAssouplies |= semaines;
        d.Courantes |= semaines;
        d.CourantesOuAssouplies |= semaines;
        Toucher(place);
        NoterType(semaines, place, type);
    }

    // The weeks of a place: forbidden, forbidden or relaxed, and the same for the current constraint
    // alone; side by side, so that forbidding a week writes one place's line.
    struct TDomainesPlace {
        uint64_t Interdites = 0;
        uint64_t InterditesOuAssouplies = 0;
        uint64_t Courantes = 0;
        uint64_t CourantesOuAssouplies = 0;
    };
    std::vector<TDomainesPlace> FDomaines;
    uint32_t FPremiereEffacee = 0;
    uint32_t FFinEffacee = 0;
    // The refusal of one or two kinds (none beyond 63) at every start of premiere..derniere, within one day
    // and the same weeks at every start: false, nothing written, otherwise. The word and the mask are
    // left as the walk takes them (a mask of the same weeks everywhere met with the word and dropped).
    bool InterdireDebutsDuJour(uint64_t& semaines, uint32_t premiere, uint32_t type1, uint32_t type2,
                               const TMasqueCours*& masque, uint32_t duree, uint32_t derniere, uint64_t& sortie);
    // The rows Initialiser clears for the context: all of them but for one place.
    void LignesAEffacer(const TContexteContraintes* contexte, uint32_t& premiere, uint32_t& fin) const;
    // The refusals are this class's own (no subclass overrides them): the walks call them directly.
    // Known from the first Initialiser on, where the object's class is its final one.
    bool FRefusDeBase = false;
    TReserveVI* FReserveVI;
    // The places the current constraint wrote, first to last: forgetting it clears only those.
    uint32_t FPremiereTouchee = UINT32_MAX;
    uint32_t FDerniereTouchee = 0;
    void Toucher(uint32_t place)
    {
        FPremiereTouchee = std::min(FPremiereTouchee, place);
        FDerniereTouchee = std::max(FDerniereTouchee, place);
    }
    // The kinds noted at each place: the weeks of each kind (64 words a place, kind by kind: the neighbouring
    // starts a walk forbids share their lines) and the kinds present, so that noting a kind over many
    // weeks is one write and clearing touches only the places used.
    std::vector<uint64_t> FTypesSemaines;
    std::vector<uint64_t> FTypesPresents;
    void NoterType(uint64_t semaines, uint32_t place, uint32_t type)
    {
        semaines &= MasqueSemainesAnnee;
        if (type > 63 || semaines == 0)
            return;
        FTypesSemaines[size_t(type) * FTypesPresents.size() + place] |= semaines;
        FTypesPresents[place] |= uint64_t{1} << type;
    }
    // The context and stores of a new evaluation given, the key of the values computed cleared.
    void Rattacher(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics, bool exclusionsIgnorables,
                   const TypeDomaineHebdomadaire& semaines);
    // The kinds noted at the places premiere to fin (excluded).
    void EffacerTypes(size_t premiere, size_t fin);
};

class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
public:
    explicit TValeursIntermediaires(TValeursPlaces& proprietaire);
    ~TValeursIntermediaires() override { Proprietaire = nullptr; }

    TValeursPlaces* Proprietaire = nullptr;
    bool DeficitParQuatre = false;

    virtual int32_t Seuil(int32_t semaine, uint32_t place) const;
    virtual bool Decrementer(int32_t semaine, uint32_t place, TCauseMontant cause, bool parRessource, uint32_t type);
    virtual void DecrementerSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseMontant cause,
                                     bool parRessource, uint32_t type);
    virtual bool RetirerBits(int32_t semaine, uint32_t place, uint32_t masque, bool parRessource, uint32_t type);
    virtual void RetirerBitsSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, uint32_t masque,
                                     bool parRessource, uint32_t type);

    bool Diminuer(int32_t semaine, uint32_t place, int32_t montant);
    void DiminuerSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, int32_t montant);
    void AjouterBits(int32_t semaine, uint32_t premiere, uint32_t masque, uint32_t derniere);
    bool DecrementerPlace(int32_t semaine, uint32_t place, uint32_t causeA, uint32_t causeB, bool nouvelleContrainte,
                          bool parRessource, uint32_t type, int32_t montant);
    bool DecrementerDebuts(int32_t semaine, uint32_t premiere, uint32_t causeA, uint32_t causeB,
                           bool nouvelleContrainte, bool parRessource, uint32_t type, TExclusions exclusions,
                           const TValeursHebdoParPlace& cumul, const TMasqueCours* masque, uint32_t duree,
                           uint32_t derniere);
    void DecrementerDebutsSemaines(uint64_t semaines, uint32_t premiere, uint64_t& sortie, uint32_t causeA,
                                   uint32_t causeB, bool nouvelleContrainte, bool parRessource, uint32_t type,
                                   TExclusions exclusions, int32_t montant, const TMasqueCours* masque,
                                   uint32_t duree, uint32_t derniere);
    void DecrementerChevauchementSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, bool parRessource,
                                          uint32_t type, int32_t montant, const TMasqueCours* masque, uint32_t duree)
    {
        DecrementerDebutsSemaines(semaines, place, sortie, 0, 0, true, parRessource, type, {}, montant, masque,
                                  duree, place);
    }
    bool RetirerBitsDebuts(int32_t semaine, uint32_t premiere, bool nouvelleContrainte, bool parRessource,
                           uint32_t type, TExclusions exclusions, uint32_t masqueBits, const TMasqueCours* masque,
                           uint32_t duree, uint32_t derniere);
    bool DiminuerEtInterdireChevauchement(int32_t semaine, uint32_t place, bool nouvelleContrainte,
                                          bool parRessource, uint32_t type, int32_t montant,
                                          const TMasqueCours* masque, uint32_t duree);
    int32_t Manque(int32_t semaine, uint32_t place) const;

private:
    friend class TReserveVI;
    void Preter(TValeursPlaces& proprietaire);
};

class TCumulParPlace : public TValeursHebdoParPlace {
public:
    explicit TCumulParPlace(const TDimensionsGrille& dimensions);
    const TDimensionsGrille& Dimensions() const { return FDimensions; }
    // The amount added at every place of the day in the week, but where the exclusions hold the week.
    void AjouterJour(int32_t semaine, uint32_t jour, int32_t montant, TExclusions exclusions);

private:
    TDimensionsGrille FDimensions;
};

// The intermediate tables, ordered by number of places; each is lent to one owner at a time.
class TReserveVI {
public:
    explicit TReserveVI(uint32_t capacite) { FMembres.reserve(capacite); }
    // A free member of the owner's size, lent to it; none when the pool has none.
    TValeursIntermediaires* Prendre(TValeursPlaces& proprietaire);
    // Takes the table in, before the first member of more places.
    void Ajouter(std::unique_ptr<TValeursIntermediaires> vi);
    void Vider() { FMembres.clear(); }
    uint32_t Nombre() const { return uint32_t(FMembres.size()); }
    const TValeursIntermediaires& Membre(uint32_t i) const { return *FMembres[i]; }

private:
    std::vector<std::unique_ptr<TValeursIntermediaires>> FMembres;
};

class TReserveCumuls {
public:
    explicit TReserveCumuls(uint32_t capacite) { FMembres.reserve(capacite); }
    // A member made for the same grid, emptied, or a new one.
    std::unique_ptr<TCumulParPlace> Prendre(const TDimensionsGrille& dimensions);
    void Rendre(std::unique_ptr<TCumulParPlace>& cumul);
    void Vider() { FMembres.clear(); }
    uint32_t Nombre() const { return uint32_t(FMembres.size()); }

private:
    std::vector<std::unique_ptr<TCumulParPlace>> FMembres;
};



// ---- Week vectors --------------------------------------------------------------------------------------

// A list of them (the vector itself lives with the framework's week vectors).
class TVecteursSemaineCardinal {
public:
    explicit TVecteursSemaineCardinal(uint32_t n) : FVecteurs(n) {}
    uint32_t Nombre() const { return uint32_t(FVecteurs.size()); }
    TVecteurSemaineCardinal& Vecteur(uint32_t i) { return FVecteurs[i]; }
    const TVecteurSemaineCardinal& Vecteur(uint32_t i) const { return FVecteurs[i]; }

private:
    std::vector<TVecteurSemaineCardinal> FVecteurs;
};

// ---- Walks -----------------------------------------------------------------------------------------------

// The mask's weeks at an offset, as a word.
uint64_t MotMasque(const TMasqueCours& masque, uint32_t position);
// Whether the mask holds the same weeks (given as a word) at every offset of the duration: the weeks of a
// start are then those weeks at every start, and the walks below need no weeks per start.
bool MasqueUniforme(const TMasqueCours& masque, uint32_t duree, uint64_t& mot);

template <class Action>
bool TValeursHebdoParPlacePlus::ParcourirDebuts(int32_t semaine, uint32_t premiere, TExclusions exclusions,
                                                const TMasqueCours* masque, uint32_t duree, uint32_t derniere,
                                                Action&& action)
{
    if (uint64_t mot = 0; masque != nullptr && MasqueUniforme(*masque, duree, mot)) {
        if ((mot & MotSemaine(semaine)) == 0)
            return false;
        masque = nullptr;
    }
    // A range over several days: each day's starts on that day's part of it (the per-start weeks are a day's).
    bool parJours = false;
    if (PourChaqueJourDe(premiere, derniere, [&](uint32_t p, uint32_t finJour) {
            parJours |= ParcourirDebuts(semaine, p, exclusions, masque, duree, finJour, action);
        }))
        return parJours;
    const uint32_t jour = PremierePlaceDuJour(premiere);
    uint32_t debut = 0, fin = 0;
    if (!BornesDebutsDuJour(premiere, duree, derniere, jour, debut, fin))
        return false;
    const uint64_t s = MotSemaine(semaine);
    const bool parDebut = masque != nullptr && derniere != premiere;
    if (parDebut)
        SemainesParDebut(s, premiere, *masque, duree, derniere, FParDebut);
    bool resultat = false;
    for (uint32_t d = debut; d <= fin; ++d) {
        if (Exclusion(exclusions, d, jour) & s)
            continue;
        if (masque != nullptr) {
            const uint64_t m = parDebut ? FParDebut[d - jour] : MotMasque(*masque, derniere - d);
            if ((m & s) == 0)
                continue;
        }
        if (action(semaine, d))
            resultat = true;
    }
    return resultat;
}

template <class Action>
uint64_t TValeursHebdoParPlacePlus::ParcourirDebutsSemaines(uint64_t semaines, uint32_t premiere,
                                                            TExclusions exclusions, const TMasqueCours* masque,
                                                            uint32_t duree, uint32_t derniere, Action&& action)
{
    uint64_t sortie = 0;
    if (uint64_t mot = 0; masque != nullptr && MasqueUniforme(*masque, duree, mot)) {
        semaines &= mot;
        masque = nullptr;
    }
    if ((semaines & MasqueSemainesAnnee) == 0)
        return sortie;
    if (PourChaqueJourDe(premiere, derniere, [&](uint32_t p, uint32_t finJour) {
            sortie |= ParcourirDebutsSemaines(semaines, p, exclusions, masque, duree, finJour, action);
        }))
        return sortie;
    const uint32_t jour = PremierePlaceDuJour(premiere);
    uint32_t debut = 0, fin = 0;
    if (!BornesDebutsDuJour(premiere, duree, derniere, jour, debut, fin))
        return sortie;
    const bool parDebut = masque != nullptr && derniere != premiere;
    if (parDebut)
        SemainesParDebut(semaines, premiere, *masque, duree, derniere, FParDebut);
    for (uint32_t d = debut; d <= fin; ++d) {
        uint64_t m = semaines;
        if (masque != nullptr)
            m = parDebut ? FParDebut[d - jour] : semaines & MotMasque(*masque, derniere - d);
        m &= ~Exclusion(exclusions, d, jour);
        sortie |= action(m, d);
    }
    return sortie;
}

template <class Action>
uint64_t TValeursHebdoParPlacePlus::ParcourirDebutsCouvrants(uint64_t semaines, uint32_t premiere,
                                                             TExclusions exclusions, const TMasqueCours* masque,
                                                             uint32_t duree, uint32_t derniere, Action&& action)
{
    uint64_t sortie = 0;
    if ((semaines & MasqueSemainesAnnee) == 0)
        return sortie;
    uint32_t debut = 0, fin = 0;
    if (!BornesDebuts(premiere, duree, derniere, debut, fin))
        return sortie;
    const uint32_t jour = PremierePlaceDuJour(premiere);
    for (uint32_t d = debut; d <= fin; ++d) {
        uint64_t m = masque != nullptr ? SemainesMasqueCouvrant(semaines, d, duree, *masque, derniere, premiere)
                                       : semaines;
        m &= ~Exclusion(exclusions, d, jour);
        sortie |= action(m, d);
    }
    return sortie;
}
