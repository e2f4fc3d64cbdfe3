// The cumulative half-day kinds: hours of a teacher or class and pedagogical weight of a class per
// morning, afternoon and day. The course is cut into its shares at each start place once per
// evaluation; each checked span gets a remaining capacity per start place and week (pooled tables),
// the resource's placed courses are added per day and week (each place of a day once, whichever courses
// hold it), and the starts left without capacity are refused.

#include "placement/model/ContraintesCumulDemiJournees.h"

#include "datafile/NetBase.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/codes/DataChange.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

using S = TypeDomaineHebdomadaire;
constexpr uint8_t GProf = 0, GClasse = 2, GPartie = 3;
// Offsets of the nine counts.
enum : size_t { CMatin, CMatinBlocs, CVersMidi, CDedans, CMidiSuite, CApresMidi, CApresMidiBlocs, CPlage, COccupe };

uint32_t JoursDeGrille(const TContexteContraintesCours& c) { return std::min<uint32_t>(c.NombreDeJours(), 7); }

// The end of the morning (M) and the first place of the afternoon (P), within the day.
void MiJournee(const TContexteContraintesCours& c, uint32_t& m, uint32_t& p)
{
    const TypeInfosBase& infos = InfosBase();
    m = std::min(infos.MiJournee.DebutMiJournee, c.PlacesParJour());
    p = std::min(infos.MiJournee.DebutApresMidi, c.PlacesParJour());
}

// The half-day bounds of a day and week; a context that never set them stands at reset.
void BornesDemiJournee(TContexteContraintesCours& c, uint32_t jour, int32_t semaine, uint32_t& a, uint32_t& b)
{
    uint32_t m = 0, p = 0;
    MiJournee(c, m, p);
    const TypeInfoDJ& info = c.LireInfosDemiJournee(jour, semaine);
    if (info.A == 0 && info.B == 0) {
        a = p;
        b = m;
    } else {
        a = info.A;
        b = info.B;
    }
}

// The starts of a day worth a capacity: every one, or at one place only the start of that place.
void DebutsAdmis(const TContexteContraintesCours& c, uint32_t debuts, uint32_t& premier, uint32_t& fin)
{
    premier = 0;
    fin = debuts;
    if (!c.Option(OptionsContexte::PlaceUnique) || c.PlacesParJour() == 0)
        return;
    premier = std::min(c.Place % c.PlacesParJour(), debuts);
    fin = std::min(premier + 1, debuts);
}

// Whether the row (week w at w - 1) holds the value in every week the mask keeps (-1 kept, 0 left).
bool LigneUniforme(const int32_t* ligne, const int32_t* masque, int32_t valeur)
{
    int32_t ecart = 0;
    for (size_t k = 0; k < 52; ++k)
        ecart |= (ligne[k] ^ valeur) & masque[k];
    return ecart == 0;
}

uint32_t Min0(int64_t v, int64_t n) { return uint32_t(std::clamp<int64_t>(std::min(v, n), 0, n)); }

TDecompositionPlage Ordinaire(uint32_t d, uint32_t e, uint32_t a, uint32_t b, uint32_t m, uint32_t p)
{
    TDecompositionPlage r;
    auto& k = r.Comptes;
    const int64_t n = int64_t(e) - d + 1;
    k[CMatin] = d < a ? Min0(int64_t(a) - d, n) : 0;
    k[CApresMidi] = e >= b ? Min0(int64_t(e) - b + 1, n) : 0;
    k[CPlage] = uint32_t(n);
    k[CMatinBlocs] = k[CMatin];
    k[CApresMidiBlocs] = k[CApresMidi];
    k[COccupe] = k[CPlage];
    k[CDedans] = d >= a && e < b ? uint32_t(n) : 0;
    k[CVersMidi] = a < b && d < a && m < e ? Min0(int64_t(std::min(e, p)) - m, n) : 0;
    k[CMidiSuite] = a < b && e >= b && d < p ? Min0(int64_t(p) - std::max(d, m), n) : 0;
    return r;
}

uint64_t Bits(uint32_t n) { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

int32_t Borne(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min() + 3, std::numeric_limits<int32_t>::max()));
}

int32_t SemaineAppariee(int32_t semaine)
{
    const uint32_t t = CorrespondanceSemaines()[size_t(semaine - 1)];
    return t >= 1 && t <= 52 ? int32_t(t) : semaine;
}

// The resource under evaluation is the related course's own (not one of its parts or its class).
bool RelationDeLaRessource(const TContexteContraintesCours& c)
{
    const TRelationCoursRessource* r = c.RelationLiee();
    return r != nullptr && r->GenreRessource == c.Genre && r->Ressource == c.Ressource;
}

} // namespace

TDecompositionPlage DecomposerPlage(uint32_t s, uint64_t occupes, uint32_t a, uint32_t b, uint32_t m, uint32_t p)
{
    if (occupes == 0)
        return {};
    const uint32_t f = uint32_t(std::countr_zero(occupes));
    const uint32_t l = 63 - uint32_t(std::countl_zero(occupes));
    const uint64_t plage = Bits(l - f + 1) << f;
    if ((occupes & plage) == plage)
        return Ordinaire(s + f, s + l, a, b, m, p);
    // A gap: the block before it, then the rest (which may hold further gaps), summed; the whole
    // span's own counts taken over the span.
    const uint32_t g = f + uint32_t(std::countr_zero(~(occupes >> f)));
    TDecompositionPlage r = DecomposerPlage(s, occupes & Bits(g), a, b, m, p);
    TContexteContraintesCours::AjouterDecomposition(r, DecomposerPlage(s, occupes & ~Bits(g), a, b, m, p));
    const TDecompositionPlage entiere = Ordinaire(s + f, s + l, a, b, m, p);
    r.Comptes[CMatin] = entiere.Comptes[CMatin];
    r.Comptes[CApresMidi] = entiere.Comptes[CApresMidi];
    r.Comptes[CPlage] = entiere.Comptes[CPlage];
    return r;
}

// ---- The common mechanism ----

void TContrainteCumulDemiJournee::TypesCumul(uint32_t types[4]) const { std::fill(types, types + 4, uint32_t(DiagAucun)); }

uint64_t TContrainteCumulDemiJournee::LireOffsetsOccupes(int32_t semaine) const
{
    if (!FOccupesRetenus || semaine < 1 || semaine > 52)
        return CalculerOffsetsOccupes(semaine);
    const uint64_t bit = MotSemaine(semaine);
    if ((FOccupesLus & bit) == 0) {
        FOccupes[size_t(semaine - 1)] = CalculerOffsetsOccupes(semaine);
        FOccupesLus |= bit;
    }
    return FOccupes[size_t(semaine - 1)];
}

uint64_t TContrainteCumulDemiJournee::CalculerOffsetsOccupes(int32_t semaine) const
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr)
        return 0;
    if (c->ParenteEvaluee == ParenteCours::Simple || !c->MasqueCours)
        return Bits(c->Duree);
    const TMasqueCours& masque = *c->MasqueCours;
    uint64_t occupes = 0;
    for (uint32_t i = 0; i < std::min<uint32_t>(masque.NombrePositions, 64); ++i)
        if (masque.SemainesDePosition(i).Contient(semaine))
            occupes |= uint64_t{1} << i;
    return occupes;
}

const std::vector<TDecompositionPlage>& TContrainteCumulDemiJournee::Decompositions(uint64_t occupes, uint32_t a,
                                                                                   uint32_t b)
{
    for (uint32_t i = 0; i < FDecompositionsUtilisees; ++i)
        if (FDecompositions[i].Occupes == occupes && FDecompositions[i].A == a && FDecompositions[i].B == b)
            return FDecompositions[i].ParDebut;
    if (FDecompositionsUtilisees == FDecompositions.size())
        FDecompositions.emplace_back();
    TEntreeDecompositions& e = FDecompositions[FDecompositionsUtilisees++];
    e.Occupes = occupes;
    e.A = a;
    e.B = b;
    e.ParDebut.clear();
    const TContexteContraintesCours* c = ContexteCours();
    uint32_t m = 0, p = 0;
    MiJournee(*c, m, p);
    for (uint32_t s = 0; s + c->Duree <= c->PlacesParJour(); ++s)
        e.ParDebut.push_back(DecomposerPlage(s, occupes, a, b, m, p));
    return e.ParDebut;
}

void TContrainteCumulDemiJournee::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    if (NombreSousDomaines() != 4)
        DefinirNombreSousDomaines(4);
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    TContexteContraintesCours* c = ContexteCours();
    FDecompositionsUtilisees = 0;
    // A related course adds to a day's counts only where it touches the day (FTouchees): the days touched
    // are cleared, the others still hold 0.
    for (size_t k = 0; k < NombreAcc; ++k)
        if ((FAccEcrits >> k & 1) != 0)
            for (size_t j = 0; j < 7 && (j + 1) * 52 <= FAcc[k].size(); ++j)
                if (FTouchees[j] != 0)
                    std::fill_n(FAcc[k].begin() + ptrdiff_t(j) * 52, 52, 0);
    FAccEcrits = 0;
    for (auto& comptees : FComptees)
        comptees.clear();
    std::fill(std::begin(FTouchees), std::end(FTouchees), uint64_t{0});
    FSemainesEvaluees = MotSemaines(semaines) & MasqueSemainesAnnee;
    FJoursDivers = 0;
    FAppariement.Valide = false;
    FSemainesDepassees = 0;
    FTablesUniformes = 0;
    FCapaciteJourEnLigne = false;
    FBornes = {};
    FOccupesRetenus = false;
    FOccupesUniformes = false;
    if (c == nullptr)
        return;
    // The course's mask stays the same until the tables go back: its offsets are read once a week, and once
    // for all weeks when it has none (CalculerOffsetsOccupes answers its length every week then).
    FOccupesLus = 0;
    FOccupesRetenus = true;
    FOccupesUniformes = c->ParenteEvaluee == ParenteCours::Simple || !c->MasqueCours;
    if (FOccupesUniformes) {
        std::fill(std::begin(FOccupes), std::end(FOccupes), Bits(c->Duree));
        FOccupesLus = MasqueSemainesAnnee;
    } else if (Raccourcis) {
        // A complex course: the weeks evaluated read at once, position by position, rather than each week
        // walking every position.
        const TMasqueCours& masque = *c->MasqueCours;
        const uint64_t ww = MotSemaines(semaines) & MasqueSemainesAnnee;
        std::fill(std::begin(FOccupes), std::end(FOccupes), uint64_t{0});
        for (uint32_t i = 0; i < std::min<uint32_t>(masque.NombrePositions, 64); ++i)
            for (uint64_t m = MotSemaines(masque.SemainesDePosition(i)) & ww; m != 0; m &= m - 1)
                FOccupes[size_t(std::countr_zero(m) - 1)] |= uint64_t{1} << i;
        FOccupesLus = ww;
    }
    const uint32_t jours = JoursDeGrille(*c), parJour = c->PlacesParJour();
    // Days added are 0, like every day kept.
    for (auto& acc : FAcc)
        acc.resize(size_t(jours) * 52);
    FBornes = Bornes();
    FApparie = Appariee();
    TBornesCumul& b = FBornes;
    if (b.Matin == 0 && b.ApresMidi == 0 && b.Journee == 0)
        return;
    const uint32_t demiHeure = uint32_t(std::max(c->Dimensions.NombrePlacesParHeure, 0)) / 2;
    for (uint32_t* borne : {&b.Matin, &b.ApresMidi, &b.Journee})
        if (*borne != 0)
            *borne = FApparie ? *borne * 2 : b.Tolerance ? *borne + demiHeure : *borne;
    const bool matin = b.Matin != 0, apresMidi = b.ApresMidi != 0, jour = b.Journee != 0;
    TValeursIntermediaires* cap[4] = {matin ? ValeursIntermediaire(0) : nullptr,
                                      apresMidi ? ValeursIntermediaire(1) : nullptr,
                                      matin && apresMidi ? ValeursIntermediaire(2) : nullptr,
                                      jour ? ValeursIntermediaire(3) : nullptr};
    for (TValeursIntermediaires* vi : cap)
        if (vi != nullptr)
            vi->DeficitParQuatre = false;
    if (cap[0] != nullptr)
        cap[0]->DeficitParQuatre = FApparie;
    const uint32_t duree = c->Duree;
    if (duree == 0 || duree > parJour)
        return;
    const uint32_t debuts = parJour - duree + 1;
    // Only the starts are read (at one place, only its own): the weeks the course is absent from keep a
    // capacity of 1.
    uint32_t s0 = 0, s1 = 0;
    DebutsAdmis(*c, debuts, s0, s1);
    if (Raccourcis && !matin && !apresMidi) {
        if (FixerCapacitesDuJour(*c, MotSemaines(semaines), jours, s0, s1))
            FTablesUniformes = 1u << 3;
        return;
    }
    for (TValeursIntermediaires* vi : cap)
        if (vi != nullptr)
            for (uint32_t j = 0; j < jours; ++j)
                if (c->JourAdmis(j))
                    for (uint32_t p = j * parJour + s0; p < j * parJour + s1; ++p)
                        vi->FixerMot(MotSemaines(semaines), p, 1);
    const bool doubler = FApparie && c->PeriodeCours == PeriodeCours::SemaineAB;
    const int64_t bm = b.Matin, ba = b.ApresMidi, bd = b.Journee;
    const uint64_t w = MotSemaines(semaines);
    // The weeks of a day whose course, bounds and shares are the same take their capacities at once.
    // The half-board's shares of a day and week follow from its bounds and its assigned services.
    struct TGroupe {
        uint64_t Semaines;
        int32_t Representant;
        uint64_t Occupes;
        uint32_t A, B, Affectes;
        const TDecompositionPlage* D;
    };
    TGroupe groupes[52];
    // The weeks where the course alone goes beyond a bound: checked even if no related course is met.
    auto fixer = [&](TValeursIntermediaires* vi, uint64_t mot, uint32_t place, int32_t v) {
        vi->FixerMot(mot, place, v);
        if (v < 1)
            FSemainesDepassees |= mot;
    };
    for (uint32_t j = 0; j < jours; ++j) {
        if (!c->JourAdmis(j))
            continue;
        uint32_t n = 0;
        PourChaqueSemaine(w, [&](int32_t semaine) {
            const uint64_t occupes = OffsetsOccupes(semaine);
            if (occupes == 0)
                return;
            uint32_t a = 0, bb = 0, affectes = 0;
            const TDecompositionPlage* d = nullptr;
            if (matin || apresMidi) {
                const TypeInfoDJ& info = c->LireInfosDemiJournee(j, semaine);
                if (info.Decompositions.size() == debuts) {
                    d = info.Decompositions.data();
                    a = info.A;
                    bb = info.B;
                    affectes = c->LireServices(j, semaine).Affectes | 0x100u;
                } else {
                    BornesDemiJournee(*c, j, semaine, a, bb);
                    d = Decompositions(occupes, a, bb).data();
                }
            }
            for (uint32_t g = 0; g < n; ++g) {
                TGroupe& e = groupes[g];
                if (e.Occupes == occupes && e.A == a && e.B == bb && e.Affectes == affectes &&
                    MemeContribution(e.Representant, semaine)) {
                    e.Semaines |= MotSemaine(semaine);
                    return;
                }
            }
            groupes[n++] = {MotSemaine(semaine), semaine, occupes, a, bb, affectes, d};
        });
        TDecompositionPlage r;
        for (uint32_t g = 0; g < n; ++g) {
            const TGroupe& e = groupes[g];
            if (matin || apresMidi) {
                for (uint32_t s = s0; s < s1; ++s) {
                    ContributionCours(e.Representant, e.D[s], r);
                    auto& k = r.Comptes;
                    if (doubler)
                        for (size_t i : {CMatinBlocs, CDedans, CApresMidiBlocs, COccupe})
                            k[i] *= 2;
                    const uint32_t place = j * parJour + s;
                    if (cap[0] != nullptr)
                        fixer(cap[0], e.Semaines, place, Borne(bm - k[CMatinBlocs] + 1));
                    if (cap[1] != nullptr)
                        fixer(cap[1], e.Semaines, place, Borne(ba - k[CApresMidiBlocs] + 1));
                    if (cap[2] != nullptr)
                        fixer(cap[2], e.Semaines, place,
                              Borne((bm - k[CMatinBlocs]) + (ba - k[CApresMidiBlocs]) - k[CDedans] + 1));
                    if (cap[3] != nullptr)
                        fixer(cap[3], e.Semaines, place, Borne(bd - k[COccupe] + 1));
                }
                continue;
            }
            const int32_t v = CapaciteJourSeul(e.Representant, e.Occupes, doubler, bd);
            for (uint32_t s = s0; s < s1; ++s)
                fixer(cap[3], e.Semaines, j * parJour + s, v);
        }
    }
    if (!FApparie)
        return;
    // A week and its paired week share one capacity (elsewhere than at the starts both stay 1).
    PourChaqueSemaine(w, [&](int32_t semaine) {
        const int32_t paire = SemaineAppariee(semaine);
        if ((w & MotSemaine(paire)) == 0 || paire < semaine)
            return;
        const uint64_t deux = MotSemaine(semaine) | MotSemaine(paire);
        for (TValeursIntermediaires* vi : cap)
            if (vi != nullptr)
                for (uint32_t j = 0; j < jours; ++j)
                    if (c->JourAdmis(j))
                        for (uint32_t p = j * parJour + s0; p < j * parJour + s1; ++p)
                            vi->FixerMot(deux, p, Borne(int64_t(vi->Valeur(semaine, p)) + vi->Valeur(paire, p) - 1));
        if ((FSemainesDepassees & deux) != 0)
            FSemainesDepassees |= deux;
    });
}

bool TContrainteCumulDemiJournee::FixerCapacitesDuJour(TContexteContraintesCours& c, uint64_t w, uint32_t jours,
                                                       uint32_t s0, uint32_t s1)
{
    // The day alone: a week's capacity hangs on the course's length and share that week, not on the day
    // nor the start. The weeks are grouped once, and every start of every day admitted has the same row,
    // as the week-by-week way leaves it: 1 where the course is absent, each group's capacity, then the pairs.
    // That row is kept once rather than written at every start.
    bool admis = false;
    for (uint32_t j = 0; j < jours && !admis; ++j)
        admis = c.JourAdmis(j);
    const bool ecrire = admis && s0 < s1;
    int32_t ligne[53]{};
    if (admis) {
        struct TGroupe {
            uint64_t Semaines;
            int32_t Representant;
            uint64_t Occupes;
        };
        TGroupe groupes[52];
        uint32_t n = 0;
        // The same offsets every week and shares that do not hang on the week: one group.
        const uint64_t ww = w & MasqueSemainesAnnee;
        if (Raccourcis && FOccupesUniformes && !ContributionParSemaine() && ww != 0 &&
            OffsetsOccupes(std::countr_zero(ww)) != 0)
            groupes[n++] = {ww, std::countr_zero(ww), OffsetsOccupes(std::countr_zero(ww))};
        else
            PourChaqueSemaine(w, [&](int32_t semaine) {
                ligne[semaine] = 1;
                const uint64_t occupes = OffsetsOccupes(semaine);
                if (occupes == 0)
                    return;
                for (uint32_t g = 0; g < n; ++g)
                    if (groupes[g].Occupes == occupes && MemeContribution(groupes[g].Representant, semaine)) {
                        groupes[g].Semaines |= MotSemaine(semaine);
                        return;
                    }
                groupes[n++] = {MotSemaine(semaine), semaine, occupes};
            });
        const bool doubler = FApparie && c.PeriodeCours == PeriodeCours::SemaineAB;
        const int64_t bd = FBornes.Journee;
        for (uint32_t g = 0; g < n; ++g) {
            const TGroupe& e = groupes[g];
            const int32_t v = CapaciteJourSeul(e.Representant, e.Occupes, doubler, bd);
            for (uint32_t k = 1; k <= 52; ++k)
                if ((e.Semaines >> k & 1) != 0)
                    ligne[k] = v;
            // The weeks where the course alone goes beyond the bound: checked even if no related course is met.
            if (v < 1 && ecrire)
                FSemainesDepassees |= e.Semaines;
        }
    }
    if (FApparie) {
        // A week and its paired week share one capacity. Most evaluations pair the same row over the same
        // weeks as the one before: its answer is kept.
        const std::array<uint32_t, 52>& correspondance = CorrespondanceSemaines();
        TRangeeAppariee& k = FRangeeAppariee;
        if (k.Valide && k.Semaines == w && k.Ecrire == ecrire && k.Depassees == FSemainesDepassees &&
            k.Correspondance == correspondance && std::equal(ligne, ligne + 53, k.Avant)) {
            std::copy(k.Apres, k.Apres + 53, ligne);
            FSemainesDepassees = k.DepasseesApres;
        } else {
            k.Valide = true;
            k.Semaines = w;
            k.Ecrire = ecrire;
            k.Depassees = FSemainesDepassees;
            k.Correspondance = correspondance;
            std::copy(ligne, ligne + 53, k.Avant);
            PourChaqueSemaine(w, [&](int32_t semaine) {
                const uint32_t t = correspondance[size_t(semaine - 1)];
                const int32_t paire = t >= 1 && t <= 52 ? int32_t(t) : semaine;
                if ((w & MotSemaine(paire)) == 0 || paire < semaine)
                    return;
                if (ecrire)
                    ligne[semaine] = ligne[paire] = Borne(int64_t(ligne[semaine]) + ligne[paire] - 1);
                const uint64_t deux = MotSemaine(semaine) | MotSemaine(paire);
                if ((FSemainesDepassees & deux) != 0)
                    FSemainesDepassees |= deux;
            });
            std::copy(ligne, ligne + 53, k.Apres);
            k.DepasseesApres = FSemainesDepassees;
        }
    }
    if (!ecrire)
        return false;
    std::copy(ligne + 1, ligne + 53, FCapaciteJour);
    FCapaciteJourEnLigne = true;
    const uint64_t ww = w & MasqueSemainesAnnee;
    if (ww == 0)
        return true;
    int32_t masque[52];
    for (uint32_t k = 0; k < 52; ++k)
        masque[k] = -int32_t(ww >> (k + 1) & 1);
    return LigneUniforme(FCapaciteJour, masque, ligne[std::countr_zero(ww)]);
}

int32_t TContrainteCumulDemiJournee::Capacite(uint32_t t, int32_t semaine, uint32_t place) const
{
    return t == 3 && FCapaciteJourEnLigne ? FCapaciteJour[size_t(semaine - 1)]
                                          : ValeursIntermediaire(t)->Valeur(semaine, place);
}

// The day alone: the course's length is all that counts.
int32_t TContrainteCumulDemiJournee::CapaciteJourSeul(int32_t representant, uint64_t occupes, bool doubler,
                                                     int64_t borne)
{
    const uint32_t f = uint32_t(std::countr_zero(occupes));
    const uint32_t l = 63 - uint32_t(std::countl_zero(occupes));
    TDecompositionPlage d, r;
    d.Comptes[CMatin] = d.Comptes[CMatinBlocs] = (l - f + 1) / 2;
    d.Comptes[CApresMidi] = d.Comptes[CApresMidiBlocs] = (l - f + 1) - (l - f + 1) / 2;
    d.Comptes[CPlage] = d.Comptes[COccupe] = uint32_t(std::popcount(occupes));
    ContributionCours(representant, d, r);
    if (doubler)
        r.Comptes[COccupe] *= 2;
    return Borne(borne - r.Comptes[COccupe] + 1);
}

void TContrainteCumulDemiJournee::BornesDuJour(TContexteContraintesCours& c, uint32_t jour, int32_t semaine,
                                               uint32_t& a, uint32_t& b)
{
    BornesDemiJournee(c, jour, semaine, a, b);
}

void TContrainteCumulDemiJournee::MiJourneeDuJour(const TContexteContraintesCours& c, uint32_t& m, uint32_t& p)
{
    MiJournee(c, m, p);
}

TDecompositionPlage TContrainteCumulDemiJournee::PartCoursLie(int64_t debut, int64_t t, uint32_t a, uint32_t b,
                                                              uint32_t m, uint32_t p) const
{
    const bool matin = FBornes.Matin != 0, apresMidi = FBornes.ApresMidi != 0, demiJournee = matin || apresMidi;
    const int64_t fin = debut + t;
    TDecompositionPlage d;
    auto& k = d.Comptes;
    k[CMatinBlocs] = matin && debut < a ? uint32_t(std::min<int64_t>(a - debut, t)) : 0;
    k[CApresMidiBlocs] = apresMidi && b < fin ? uint32_t(std::min<int64_t>(fin - b, t)) : 0;
    k[CDedans] = demiJournee && debut >= a && fin <= b ? uint32_t(t) : 0;
    k[CVersMidi] = apresMidi && a < b && debut < a && m < fin ? uint32_t(std::min<int64_t>(fin - m, t)) : 0;
    k[CMidiSuite] = matin && a < b && b < fin && debut < p ? uint32_t(std::min<int64_t>(p - debut, t)) : 0;
    k[COccupe] = uint32_t(t);
    return d;
}

void TContrainteCumulDemiJournee::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    const TBornesCumul& b = FBornes;
    FSemainesApportees = MotSemaines(semaines);
    if (c == nullptr || lie == nullptr || lie->Duree == 0 || c->PlacesParJour() == 0 ||
        (b.Matin == 0 && b.ApresMidi == 0 && b.Journee == 0))
        return;
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t place = c->PlaceCours();
    const uint32_t jour = place / parJour;
    if (jour >= JoursDeGrille(*c) || !c->JourAdmis(jour) || !CoursLieRetenu())
        return;
    if (c->CacheExiste() && c->ChercherDomaine())
        AjouterDomaineCoursJour();
    uint32_t m = 0, p = 0;
    MiJournee(*c, m, p);
    const int64_t debut = place % parJour, t = lie->Duree;
    const uint64_t w = MotSemaines(semaines);
    const bool doubler = FApparie && lie->Periode == PeriodeCours::SemaineAB;
    uint32_t aPrec = UINT32_MAX, bPrec = UINT32_MAX;
    // The day's accumulators, indexed by week less 1, and the related course's shares as added.
    int32_t* acc[NombreAcc];
    for (size_t k = 0; k < NombreAcc; ++k)
        acc[k] = FAcc[k].data() + size_t(jour) * 52;
    int32_t parts[NombreAcc]{}, partielles[NombreAcc]{};
    bool touche = false;
    // The places of the day the resource's courses already counted, each week: two courses at the same time
    // (the two halves of a class met through its parts) hold its hours once.
    const uint64_t plage = parJour <= 64 ? Bits(uint32_t(t)) << debut : 0;
    std::vector<TPlagesComptees>* comptees = plage != 0 && jour < 7 ? &FComptees[jour] : nullptr;
    // Most courses meet none of the day's places already counted: their weeks are not read one by one.
    bool chevauche = false;
    if (comptees != nullptr)
        for (const TPlagesComptees& e : *comptees)
            chevauche = chevauche || ((e.Places & plage) != 0 && (e.Semaines & w) != 0);
    uint64_t apportees = 0;
    // The related course's shares as ContributionCoursLie gives them, into the accumulators' order; whether
    // any counts.
    auto remplir = [&](int32_t semaine, const TDecompositionPlage& d, int32_t (&sortie)[NombreAcc]) {
        TDecompositionPlage r{};
        ContributionCoursLie(semaine, jour, d, valeurs, r);
        const auto& k = r.Comptes;
        sortie[AccMatin] = int32_t(k[CMatinBlocs]);
        sortie[AccApresMidi] = int32_t(k[CApresMidiBlocs]);
        sortie[AccDedans] = int32_t(k[CDedans]);
        sortie[AccApresFinMatin] = int32_t(k[CVersMidi]);
        sortie[AccAvantApresMidi] = int32_t(k[CMidiSuite]);
        sortie[AccJour] = b.Journee != 0 ? int32_t(k[COccupe]) : 0;
        return (k[CMatinBlocs] | k[CApresMidiBlocs] | k[CDedans] | k[CVersMidi] | k[CMidiSuite] |
                (b.Journee != 0 ? k[COccupe] : 0)) != 0;
    };
    // A week's shares added, for a course meeting places already counted (Chevauche) or not.
    auto parSemaine = [&](int32_t semaine, auto chevauche) {
        uint64_t deja = 0;
        if constexpr (decltype(chevauche)::value) {
            for (const TPlagesComptees& e : *comptees)
                if ((e.Semaines & MotSemaine(semaine)) != 0)
                    deja |= e.Places & plage;
            if (deja == plage) {
                FSemainesApportees &= ~MotSemaine(semaine);
                return;
            }
        }
        // The half-day bounds of the week, as BornesDemiJournee gives them.
        const TypeInfoDJ& info = c->LireInfosDemiJournee(jour, semaine);
        const bool defaut = info.A == 0 && info.B == 0;
        const uint32_t a = defaut ? p : info.A, bb = defaut ? m : info.B;
        const int32_t* ajout = parts;
        bool apport = touche;
        if (deja != 0) {
            // The places left, run by run.
            TDecompositionPlage d{};
            for (uint64_t reste = plage & ~deja; reste != 0;) {
                const uint32_t premiere = uint32_t(std::countr_zero(reste));
                const uint32_t longueur = uint32_t(std::countr_zero(~(reste >> premiere)));
                TContexteContraintesCours::AjouterDecomposition(d, PartCoursLie(premiere, longueur, a, bb, m, p));
                reste &= ~(Bits(longueur) << premiere);
            }
            apport = remplir(semaine, d, partielles);
            ajout = partielles;
        } else if (a != aPrec || bb != bPrec) {
            aPrec = a;
            bPrec = bb;
            apport = touche = remplir(semaine, PartCoursLie(debut, t, a, bb, m, p), parts);
        }
        // A course that counts nothing here (another subject, no bound its places meet) leaves them to others.
        if (apport)
            apportees |= MotSemaine(semaine);
        const int32_t paire = FApparie ? SemaineAppariee(semaine) : semaine;
        const bool paireDonnee = FApparie && (w & MotSemaine(paire)) != 0;
        const int32_t facteur = doubler && paireDonnee ? 2 : 1;
        auto ajouter = [&](int32_t s) {
            for (size_t k = 0; k < NombreAcc; ++k) {
                acc[k][s - 1] += facteur * ajout[k];
                FAccEcrits |= uint8_t((ajout[k] != 0) << k);
            }
            if (apport)
                FTouchees[jour] |= MotSemaine(s);
        };
        ajouter(semaine);
        if (paireDonnee)
            ajouter(paire);
    };
    const uint32_t jourDivers = 1u << jour;
    if (chevauche) {
        FJoursDivers |= jourDivers;
        PourChaqueSemaine(w, [&](int32_t semaine) { parSemaine(semaine, std::true_type{}); });
    } else if (FApparie && !Raccourcis) {
        FJoursDivers |= jourDivers;
        PourChaqueSemaine(w, [&](int32_t semaine) { parSemaine(semaine, std::false_type{}); });
    } else {
        // No places already counted (most related courses): the weeks that share the half-day bounds share the
        // shares, and take them into the accumulators at once. Over paired weeks each week adds them to itself
        // and, when its paired week is given, to that week too (twice the shares of an every-week course); where
        // two weeks given have the same paired week, week by week.
        uint64_t suite = 0;
        const int32_t facteur = doubler ? 2 : 1;
        auto verser = [&] {
            if (suite == 0)
                return;
            uint64_t appariees = 0, paires = 0;
            bool distinctes = true;
            // The related courses mostly give the same weeks: their pairing is kept for the evaluation.
            TAppariement& k = FAppariement;
            if (FApparie && k.Valide && k.Suite == suite && k.Semaines == w) {
                appariees = k.Appariees;
                paires = k.Paires;
                distinctes = k.Distinctes;
            } else if (FApparie) {
                PourChaqueSemaine(suite, [&](int32_t semaine) {
                    const uint64_t paire = MotSemaine(SemaineAppariee(semaine));
                    if ((w & paire) == 0)
                        return;
                    appariees |= MotSemaine(semaine);
                    distinctes = distinctes && (paires & paire) == 0;
                    paires |= paire;
                });
                k = {true, suite, w, appariees, paires, distinctes};
            }
            if (!distinctes) {
                FJoursDivers |= jourDivers;
                PourChaqueSemaine(suite, [&](int32_t semaine) { parSemaine(semaine, std::false_type{}); });
                suite = 0;
                return;
            }
            // Every week evaluated takes the same (the shares, or twice them over paired weeks), or none.
            bool rien = true;
            for (size_t k = 0; k < NombreAcc; ++k)
                rien = rien && parts[k] == 0;
            const uint64_t e = FSemainesEvaluees;
            if (!rien && !(suite == e && ((appariees == 0 && paires == 0) || (appariees == e && paires == e))))
                FJoursDivers |= jourDivers;
            for (size_t k = 0; k < NombreAcc; ++k) {
                FAccEcrits |= uint8_t((parts[k] != 0) << k);
                AjouterAuxSemainesDeLaLigne(acc[k], suite & ~appariees, parts[k]);
                AjouterAuxSemainesDeLaLigne(acc[k], appariees, facteur * parts[k]);
                AjouterAuxSemainesDeLaLigne(acc[k], paires, facteur * parts[k]);
            }
            if (touche) {
                apportees |= suite;
                FTouchees[jour] |= suite | paires;
            }
            suite = 0;
        };
        if (Raccourcis && b.Matin == 0 && b.ApresMidi == 0) {
            // The day alone: the shares do not hang on the half-day bounds, every week takes the same.
            if (const uint64_t toutes = w & MasqueSemainesAnnee; toutes != 0) {
                touche = remplir(std::countr_zero(toutes), PartCoursLie(debut, t, 0, 0, m, p), parts);
                suite = toutes;
            }
        } else
            PourChaqueSemaine(w, [&](int32_t semaine) {
                const TypeInfoDJ& info = c->LireInfosDemiJournee(jour, semaine);
                const bool defaut = info.A == 0 && info.B == 0;
                const uint32_t a = defaut ? p : info.A, bb = defaut ? m : info.B;
                if (a != aPrec || bb != bPrec) {
                    verser();
                    aPrec = a;
                    bPrec = bb;
                    touche = remplir(semaine, PartCoursLie(debut, t, a, bb, m, p), parts);
                }
                suite |= MotSemaine(semaine);
            });
        verser();
    }
    if (comptees != nullptr && apportees != 0)
        comptees->push_back({plage, apportees});
}

void TContrainteCumulDemiJournee::Verifier(TValeursPlaces& valeurs, uint32_t t, int32_t semaine, uint64_t semaines,
                                           uint32_t place, int32_t compte, uint32_t type, uint32_t premiere,
                                           uint32_t derniere, uint32_t valeur, uint32_t seuil, uint8_t plage)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TValeursIntermediaires* capacite = ValeursIntermediaire(t);
    if (capacite == nullptr || c == nullptr || c->TypeEffectif(type) == DiagAucun)
        return;
    const int64_t reste = int64_t(Capacite(t, semaine, place)) - compte;
    if (reste >= 1)
        return;
    // What is missing, in paired units for the morning of the paired check.
    int64_t manque = 1 - reste;
    if (capacite->DeficitParQuatre)
        manque = (manque - 1) / 4 + 1;
    Violable.Depassement.Montants[0] = int8_t(std::min<int64_t>(manque, 127));
    DelimiterViolation(premiere, derniere, valeur, seuil, plage);
    uint64_t sortie = 0;
    valeurs.InterdireSemainesPlace(semaines, place, sortie, 0, 0, !FJourGroupe, true, type);
}

void TContrainteCumulDemiJournee::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    const TBornesCumul& b = FBornes;
    const uint32_t parJour = c != nullptr ? c->PlacesParJour() : 0;
    FJourGroupe = false;
    if (c != nullptr && (b.Matin != 0 || b.ApresMidi != 0 || b.Journee != 0) && c->Duree > 0 &&
        c->Duree <= parJour) {
        uint32_t types[4];
        TypesCumul(types);
        const uint32_t debuts = parJour - c->Duree + 1, jours = JoursDeGrille(*c);
        uint32_t s0 = 0, s1 = 0;
        DebutsAdmis(*c, debuts, s0, s1);
        const bool toutes = c->Option(OptionsContexte::Complet) && !c->Option(OptionsContexte::Permutation);
        const auto& domaines = DomainesJours();
        const bool matin = b.Matin != 0, apresMidi = b.ApresMidi != 0;
        // The tables of the bounds checked: the others were not filled and hold what their last user left.
        TValeursIntermediaires* cap[4] = {matin ? ValeursIntermediaire(0) : nullptr,
                                          apresMidi ? ValeursIntermediaire(1) : nullptr,
                                          matin && apresMidi ? ValeursIntermediaire(2) : nullptr,
                                          b.Journee != 0 ? ValeursIntermediaire(3) : nullptr};
        const bool ligneJour = cap[3] != nullptr && FCapaciteJourEnLigne;
        const bool jourVerifie = b.Journee != 0 && cap[3] != nullptr && c->TypeEffectif(types[3]) != DiagAucun;
        const uint64_t semainesDonnees = MotSemaines(semaines);
        // The offsets kept for every week, read again for the check.
        TVerificationCumuls& verification = c->Verifications->Cumuls;
        if (verification.Active && FOccupesUniformes)
            for (int32_t semaine = 1; semaine <= 52; ++semaine) {
                ++verification.OccupesVerifies;
                if (FOccupes[size_t(semaine - 1)] != CalculerOffsetsOccupes(semaine))
                    ++verification.OccupesDifferents;
            }
        // The weeks of a day that hold the same counts, bounds, windows and capacities are checked at once.
        struct TGroupe {
            uint64_t Semaines;
            int32_t Representant;
            uint64_t Laissees;
        };
        TGroupe groupes[52];
        for (uint32_t j = 0; j < jours; ++j) {
            if (!c->JourAdmis(j))
                continue;
            // A day and week no related course reached, where the course alone stays within its bounds,
            // has nothing to refuse.
            const uint64_t w = semainesDonnees & ((j < 7 ? FTouchees[j] : 0) | FSemainesDepassees);
            if (w == 0)
                continue;
            const uint32_t d0 = j * parJour, derniere = d0 + parJour - 1;
            // The weeks each start is left alone in, read once a day; none most often.
            uint64_t motsLaisses[64];
            uint32_t finLaissees = 0;
            bool aucuneLaissee = toutes || j >= domaines.size() || !JourDomainesEcrit(j);
            if (!aucuneLaissee) {
                finLaissees = std::min<uint32_t>({s1, uint32_t(domaines[j].size()), 64});
                aucuneLaissee = Raccourcis;
                for (uint32_t s = s0; s < finLaissees; ++s) {
                    motsLaisses[s] = MotSemaines(domaines[j][s]);
                    aucuneLaissee = aucuneLaissee && motsLaisses[s] == 0;
                }
            }
            auto laissees = [&](int32_t semaine) {
                uint64_t m = 0;
                if (!aucuneLaissee)
                    for (uint32_t s = s0; s < finLaissees; ++s)
                        m |= (motsLaisses[s] >> semaine & 1) << s;
                return m;
            };
            // The tables that hold one value over the day's weeks at every start need not be compared week
            // by week.
            bool tablesUniformes = false;
            if (Raccourcis && NombreSemaines(w) > 1) {
                int32_t masque[52];
                for (uint32_t k = 0; k < 52; ++k)
                    masque[k] = -int32_t(w >> (k + 1) & 1);
                const size_t premiere = size_t(std::countr_zero(w & MasqueSemainesAnnee)) - 1;
                tablesUniformes = true;
                for (uint32_t t = 0; t < 4 && tablesUniformes; ++t) {
                    TValeursIntermediaires* vi = cap[t];
                    if (vi == nullptr || (FTablesUniformes >> t & 1) != 0)
                        continue;
                    if (t == 3 && ligneJour)
                        tablesUniformes = LigneUniforme(FCapaciteJour, masque, FCapaciteJour[premiere]);
                    else
                        for (uint32_t p = d0 + s0; p < d0 + s1 && tablesUniformes; ++p)
                            tablesUniformes = LigneUniforme(vi->Ligne(p), masque, vi->Ligne(p)[premiere]);
                }
            }
            // `relire`: the offsets read again from the course (the check of those kept).
            auto memes = [&](int32_t t1, int32_t t2, bool relire) {
                const size_t i1 = size_t(j) * 52 + size_t(t1 - 1), i2 = size_t(j) * 52 + size_t(t2 - 1);
                for (const auto& acc : FAcc)
                    if (acc[i1] != acc[i2])
                        return false;
                const TypeInfoDJ& x = c->LireInfosDemiJournee(j, t1);
                const TypeInfoDJ& y = c->LireInfosDemiJournee(j, t2);
                if (x.A != y.A || x.B != y.B || x.Fenetres.size() != y.Fenetres.size() ||
                    x.Decompositions.size() != y.Decompositions.size() ||
                    c->LireServices(j, t1).Affectes != c->LireServices(j, t2).Affectes)
                    return false;
                if (!tablesUniformes)
                    for (uint32_t t = 0; t < 4; ++t) {
                        const TValeursIntermediaires* vi = cap[t];
                        if (vi == nullptr)
                            continue;
                        if (t == 3 && ligneJour) {
                            if (FCapaciteJour[size_t(t1 - 1)] != FCapaciteJour[size_t(t2 - 1)])
                                return false;
                            continue;
                        }
                        for (uint32_t p = d0 + s0; p < d0 + s1; ++p)
                            if (vi->Valeur(t1, p) != vi->Valeur(t2, p))
                                return false;
                    }
                if (relire)
                    return CalculerOffsetsOccupes(t1) == CalculerOffsetsOccupes(t2);
                return OffsetsOccupes(t1) == OffsetsOccupes(t2);
            };
            auto grouper = [&](TGroupe* sortie, bool relire) {
                uint32_t n = 0;
                PourChaqueSemaine(w, [&](int32_t semaine) {
                    const uint64_t l = laissees(semaine);
                    for (uint32_t g = 0; g < n; ++g)
                        if (sortie[g].Laissees == l && memes(sortie[g].Representant, semaine, relire)) {
                            sortie[g].Semaines |= MotSemaine(semaine);
                            return;
                        }
                    sortie[n++] = {MotSemaine(semaine), semaine, l};
                });
                return n;
            };
            // Most days hold one group, every week like the first: the walk above then matches each week with
            // the first, which one tight walk does here, the first week's values read once. Left when a start
            // is left alone in some week, the capacities are compared week by week or the course's offsets
            // differ from week to week.
            uint32_t n = 0;
            const uint64_t ww = w & MasqueSemainesAnnee;
            // A complex course most often takes the same offsets in every week of the day: read once a week
            // while the tables are lent, they are compared here rather than in the walk.
            bool occupesUniformes = FOccupesUniformes;
            if (Raccourcis && aucuneLaissee && tablesUniformes && !occupesUniformes && ww != 0) {
                const uint64_t premiers = OffsetsOccupes(std::countr_zero(ww));
                occupesUniformes = true;
                for (uint64_t m = ww & (ww - 1); m != 0 && occupesUniformes; m &= m - 1)
                    occupesUniformes = OffsetsOccupes(std::countr_zero(m)) == premiers;
            }
            if (Raccourcis && aucuneLaissee && tablesUniformes && occupesUniformes && ww != 0) {
                const int32_t premiere = std::countr_zero(ww);
                const size_t base = size_t(j) * 52;
                const uint32_t affectes = c->LireServices(j, premiere).Affectes;
                bool une = true;
                // The counts the related courses left the same in every week evaluated, and the half-day
                // bounds put back over these weeks since nothing wrote them: the services alone are compared.
                const TContexteContraintesCours::TBornesRemises& remises = c->BornesRemises;
                if ((FJoursDivers >> j & 1) == 0 && (ww & ~FSemainesEvaluees) == 0 && remises.Valides &&
                    (remises.Jours >> j & 1) != 0 && (ww & ~remises.Semaines) == 0) {
                    if (!c->ServicesVides) {
                        const TServicesDemiPension* services = &c->LireServices(j, 1);
                        uint32_t ecart = 0;
                        for (uint32_t k = 0; k < 52; ++k)
                            ecart |= (services[k].Affectes ^ affectes) & -uint32_t(ww >> (k + 1) & 1);
                        une = ecart == 0;
                    }
                } else {
                    int32_t accPremiere[NombreAcc];
                    for (size_t k = 0; k < NombreAcc; ++k)
                        accPremiere[k] = FAcc[k][base + size_t(premiere - 1)];
                    const TypeInfoDJ& x = c->LireInfosDemiJournee(j, premiere);
                    for (uint64_t m = ww & (ww - 1); m != 0 && une; m &= m - 1) {
                        const int32_t semaine = std::countr_zero(m);
                        const size_t i = base + size_t(semaine - 1);
                        int32_t ecart = 0;
                        for (size_t k = 0; k < NombreAcc; ++k)
                            ecart |= FAcc[k][i] ^ accPremiere[k];
                        const TypeInfoDJ& y = c->LireInfosDemiJournee(j, semaine);
                        une = ecart == 0 && x.A == y.A && x.B == y.B && x.Fenetres.size() == y.Fenetres.size() &&
                              x.Decompositions.size() == y.Decompositions.size() &&
                              affectes == c->LireServices(j, semaine).Affectes;
                    }
                }
                if (une) {
                    groupes[0] = {ww, premiere, 0};
                    n = 1;
                    TVerificationCumuls& v = c->Verifications->Cumuls;
                    ++v.JoursGroupes;
                    if (v.Active) {
                        ++v.Verifies;
                        TGroupe refaits[52];
                        if (grouper(refaits, true) != 1 || refaits[0].Semaines != groupes[0].Semaines ||
                            refaits[0].Representant != premiere || refaits[0].Laissees != 0)
                            ++v.Differents;
                    }
                }
            }
            if (n == 0)
                n = grouper(groupes, false);
            for (uint32_t g = 0; g < n; ++g) {
                const int32_t semaine = groupes[g].Representant;
                const uint64_t mot = groupes[g].Semaines;
                auto laissee = [&](uint32_t s) { return s < 64 && (groupes[g].Laissees >> s & 1) != 0; };
                const size_t i = size_t(j) * 52 + size_t(semaine - 1);
                const int32_t am = FAcc[AccMatin][i], aa = FAcc[AccApresMidi][i], ai = FAcc[AccDedans][i];
                const int32_t ax = FAcc[AccApresFinMatin][i], ay = FAcc[AccAvantApresMidi][i];
                const int32_t ad = FAcc[AccJour][i];
                uint32_t a = 0, bb = 0;
                BornesDemiJournee(*c, j, semaine, a, bb);
                const TypeInfoDJ& info = c->LireInfosDemiJournee(j, semaine);
                if ((matin || apresMidi) && info.Fenetres.size() == debuts && info.Decompositions.size() == debuts) {
                    // Each start's own lunch window, as the half-board prepared it. With the diagnostics
                    // of every place the day's refusals are one constraint, recorded under the day kind.
                    FJourGroupe = c->Option(OptionsContexte::Complet);
                    if (FJourGroupe)
                        valeurs.OublierContrainteCourante();
                    for (uint32_t s = s0; s < s1; ++s) {
                        if (laissee(s))
                            continue;
                        const uint32_t x = info.Fenetres[s].X, y = info.Fenetres[s].Y;
                        const auto& k = info.Decompositions[s].Comptes;
                        if (matin && k[CMatinBlocs] != 0 && x != 0)
                            Verifier(valeurs, 0, semaine, mot, d0 + s,
                                     am + (a < x ? ai : 0) + (y < x && a < bb ? ay : 0), types[0], d0, d0 + x - 1,
                                     y, x, 1);
                        if (apresMidi && k[CApresMidiBlocs] != 0 && y < parJour)
                            Verifier(valeurs, 1, semaine, mot, d0 + s,
                                     aa + (y < bb ? ai : 0) + (y < x && a < bb ? ax : 0), types[1], d0 + y,
                                     derniere, y, x, 2);
                        if (matin && apresMidi && x < y && k[CDedans] != 0)
                            Verifier(valeurs, 2, semaine, mot, d0 + s,
                                     am + aa + (2 * ai > 1 ? 2 * ai - 1 : 2 * ai), types[2], d0, derniere, y, x, 3);
                    }
                    if (FJourGroupe && c->TypeEffectif(types[3]) != DiagAucun)
                        valeurs.DiagnostiquerContrainteCourante(mot, d0, true, types[3], 0, derniere);
                    FJourGroupe = false;
                } else if (matin || apresMidi) {
                    const uint64_t occupes = OffsetsOccupes(semaine);
                    if (occupes != 0) {
                        const uint32_t f = uint32_t(std::countr_zero(occupes));
                        const uint32_t l = 63 - uint32_t(std::countl_zero(occupes));
                        for (uint32_t s = s0; s < s1; ++s) {
                            if (laissee(s))
                                continue;
                            if (matin && a != 0 && s + f < a)
                                Verifier(valeurs, 0, semaine, mot, d0 + s, am, types[0], d0, d0 + a - 1, bb, a,
                                         1);
                            if (apresMidi && bb < parJour && s + l >= bb)
                                Verifier(valeurs, 1, semaine, mot, d0 + s, aa, types[1], d0 + bb, derniere, bb,
                                         a, 2);
                        }
                    }
                }
                // Verifier's own first tests, made here: most starts keep a capacity.
                if (jourVerifie)
                    for (uint32_t s = s0; s < s1; ++s)
                        if (!laissee(s) &&
                            int64_t(ligneJour ? FCapaciteJour[size_t(semaine - 1)] : cap[3]->Valeur(semaine, d0 + s)) -
                                    ad <
                                1)
                            Verifier(valeurs, 3, semaine, mot, d0 + s, ad, types[3], d0, derniere, 0xFFFFFFFFu,
                                     0xFFFFFFFFu, 4);
            }
        }
    }
    FOccupesRetenus = false;
    FOccupesUniformes = false;
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}


// ---- Hours of a teacher or a class ----

TContrainteCumulDemiJournee::TBornesCumul TContrainteMaxHeureRessource::Bornes() const
{
    TBornesCumul b;
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr)
        return b;
    const uint8_t options = InfosBase().OptionsQuinzaine;
    auto lire = [&](const auto* h) {
        b.Matin = h->MaxHeuresMatin;
        b.ApresMidi = h->MaxHeuresApresMidi;
        b.Journee = h->MaxHeuresParJour;
    };
    // Read where the records lie: the tables' current records are left alone.
    if (c->Genre == GProf) {
        if (auto* h = cadre::Article<TProfesseur>(TableProfesseur); h != nullptr && c->Ressource != 0)
            if (const XiArticleEnPlace<TProfesseur> a(h, c->Ressource); a)
                lire(a.operator->());
        b.Tolerance = (options & 4) == 0;
    } else if (c->Genre == GClasse || c->Genre == GPartie) {
        // A part answers to its class's maxima.
        const uint32_t classe = c->Genre == GClasse ? c->Ressource : ClasseDePartie(c->Ressource);
        if (auto* h = cadre::Article<TClasse>(TableClasse); h != nullptr && classe != 0)
            if (const XiArticleEnPlace<TClasse> a(h, classe); a)
                lire(a.operator->());
        b.Tolerance = (options & 8) == 0;
    }
    return b;
}

void TContrainteMaxHeureRessource::TypesCumul(uint32_t types[4]) const
{
    if (SemainesAppariees) {
        types[0] = DiagMaximumHoraireRessourceMatinAB;
        types[1] = DiagMaximumHoraireRessourceSoirAB;
        types[2] = DiagMaximumHoraireRessourceMatinOuSoirAB;
        types[3] = DiagMaximumHoraireRessourceJourneeAB;
    } else {
        types[0] = DiagMaximumHoraireRessourceMatinQ;
        types[1] = DiagMaximumHoraireRessourceSoirQ;
        types[2] = DiagMaximumHoraireRessourceMatinOuSoirQ;
        types[3] = DiagMaximumHoraireRessourceJourneeQ;
    }
}

bool TContrainteMaxHeureRessource::CoursLieRetenu() const
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr)
        return false;
    if (FClasse == 0)
        return RelationDeLaRessource(*c);
    const TRelationCoursRessource* r = c->RelationLiee();
    return r != nullptr && ((r->GenreRessource == GClasse && r->Ressource == FClasse) ||
                            (r->GenreRessource == GPartie && std::binary_search(FParties.begin(), FParties.end(),
                                                                                uint32_t(r->Ressource))));
}

void TContrainteMaxHeureRessource::AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                                                      const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    // The cumulative kinds live in the course sets only.
    auto* jeu = static_cast<TJeuDeContraintesCours*>(Jeu);
    const uint32_t classe = c == nullptr ? 0 : c->Genre == GClasse ? c->Ressource : c->Genre == GPartie ? ClasseDePartie(c->Ressource) : 0;
    if (classe == 0 || jeu == nullptr || dynamic_cast<TRelationsCours*>(relations) == nullptr) {
        TContrainteCumulDemiJournee::AppliquerIndirecte(relations, valeurs, semaines);
        return;
    }
    // The class's students are busy wherever the class or one of its parts has a course: the relations of
    // them all, each place of a day counted once however many of them hold it.
    FParties.clear();
    {
        XiPositionGuard garde(cadre::Handle(TablePartieDeClasse));
        ParcourirPartiesDeLaClasse(classe, [this] {
            FParties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
            return false;
        });
    }
    std::sort(FParties.begin(), FParties.end());
    FRelationsClasse.Numeros.clear();
    FRelationsClasse.NumerosDuJour.clear();
    FRelationsClasse.DuJour = false;
    jeu->RelationsRetenuesDe(GClasse, classe, semaines, FRelationsClasse);
    for (uint32_t partie : FParties)
        jeu->RelationsRetenuesDe(GPartie, partie, semaines, FRelationsClasse);
    std::vector<uint32_t>& numeros = FRelationsClasse.Numeros;
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    FClasse = classe;
    struct Fin {
        uint32_t& c;
        ~Fin() { c = 0; }
    } fin{FClasse};
    TContrainteCumulDemiJournee::AppliquerIndirecte(&FRelationsClasse, valeurs, semaines);
}

// ---- Pedagogical weights of a class ----

TContrainteCumulDemiJournee::TBornesCumul TContraintePoidsPedagogiques::Bornes() const
{
    const TContexteContraintesCours* c = ContexteCours();
    const auto& limites = InfosBase().PoidsPedagogiques;
    const int64_t pas = c != nullptr ? std::max(c->Dimensions.NombrePlacesParHeure, 0) : 0;
    auto borne = [&](int32_t limite) { return uint32_t(std::clamp<int64_t>(pas * limite, 0, INT32_MAX / 4)); };
    // Maximum, then the limits of the morning, the day and the afternoon.
    return {borne(limites[1]), borne(limites[3]), borne(limites[2]), false};
}

void TContraintePoidsPedagogiques::TypesCumul(uint32_t types[4]) const
{
    types[0] = DiagPoidsPedagogiquesMatin;
    types[1] = DiagPoidsPedagogiquesSoir;
    types[2] = DiagPoidsPedagogiquesMatinOuSoir;
    types[3] = DiagPoidsPedagogiquesJournee;
}

bool TContraintePoidsPedagogiques::CoursLieRetenu() const
{
    const TContexteContraintesCours* c = ContexteCours();
    return c != nullptr && RelationDeLaRessource(*c);
}

void TContraintePoidsPedagogiques::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    // The weights first: the allocation reads them through the course's contribution.
    const TContexteContraintesCours* c = ContexteCours();
    FParJour = c != nullptr ? c->PlacesParJour() : 0;
    FPoids.assign(size_t(FParJour) * 52, 0);
    if (c != nullptr && FParJour > 0 && (c->Genre == GClasse || c->Genre == GPartie)) {
        const bool masque = c->ParenteEvaluee != ParenteCours::Simple && c->MasqueCours;
        const uint32_t propre = c->Cours != 0 ? Poids(c->Cours, false) : 0;
        // The sons met, with their weights.
        uint32_t fils[8]{}, poidsFils[8]{}, nombreFils = 0;
        auto poidsDe = [&](uint32_t cours) -> uint32_t {
            for (uint32_t i = 0; i < nombreFils; ++i)
                if (fils[i] == cours)
                    return poidsFils[i];
            const uint32_t p = Poids(cours, false);
            if (nombreFils < 8) {
                fils[nombreFils] = cours;
                poidsFils[nombreFils++] = p;
            }
            return p;
        };
        PourChaqueSemaine(MotSemaines(semaines), [&](int32_t semaine) {
            const uint64_t occupes = OffsetsOccupes(semaine);
            uint32_t* ligne = &FPoids[size_t(semaine - 1) * FParJour];
            for (uint32_t i = 0; i < std::min<uint32_t>(FParJour, 64); ++i) {
                if ((occupes >> i & 1) == 0)
                    continue;
                if (!masque) {
                    ligne[i] = propre;
                    continue;
                }
                const uint32_t cours = uint32_t(c->MasqueCours->CoursOccupant(semaine, i));
                ligne[i] = cours != 0 ? poidsDe(cours) : 0;
            }
        });
    }
    TContrainteCumulDemiJournee::AllouerValeursIntermediaires(valeurs, semaines);
}

void TContraintePoidsPedagogiques::ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                                                     TDecompositionPlage& resultat)
{
    resultat = {};
    if (FParJour == 0 || semaine < 1 || semaine > 52)
        return;
    const uint64_t occupes = OffsetsOccupes(semaine);
    if (occupes == 0)
        return;
    const uint32_t f = uint32_t(std::countr_zero(occupes)), l = 63 - uint32_t(std::countl_zero(occupes));
    const uint32_t* ligne = &FPoids[size_t(semaine - 1) * FParJour];
    auto somme = [&](uint32_t de, uint32_t a) {
        uint32_t s = 0;
        for (uint32_t i = de; i <= a && i < FParJour; ++i)
            s += ligne[i];
        return s;
    };
    const auto& d = decomposition.Comptes;
    auto& r = resultat.Comptes;
    if (d[CMatinBlocs] != 0 && d[CMatin] != 0)
        r[CMatinBlocs] = somme(f, f + d[CMatin] - 1);
    if (d[CApresMidiBlocs] != 0 && d[CApresMidi] != 0)
        r[CApresMidiBlocs] = somme(l + 1 - std::min(d[CApresMidi], l + 1), l);
    if (d[COccupe] != 0)
        r[COccupe] = somme(f, l);
    if (d[CDedans] != 0)
        r[CDedans] = r[COccupe];
}

void TContraintePoidsPedagogiques::ContributionCoursLie(int32_t, uint32_t, const TDecompositionPlage& comptes,
                                                        TValeursPlaces&, TDecompositionPlage& resultat)
{
    const TContexteContraintesCours* c = ContexteCours();
    resultat = comptes;
    if (c == nullptr || c->ArticleLie() == nullptr)
        return;
    // Against a second resource the course's own subject counts as well.
    const uint32_t poids = Poids(c->NumeroLie(), c->Option(OptionsContexte::RessourceSeule));
    for (size_t i : {CMatinBlocs, CVersMidi, CDedans, CMidiSuite, CApresMidiBlocs, COccupe})
        resultat.Comptes[i] *= poids;
}

bool TContraintePoidsPedagogiques::MemeContribution(int32_t semaine1, int32_t semaine2) const
{
    if (FParJour == 0)
        return true;
    return std::memcmp(&FPoids[size_t(semaine1 - 1) * FParJour], &FPoids[size_t(semaine2 - 1) * FParJour],
                       FParJour * sizeof(uint32_t)) == 0;
}

uint32_t TContraintePoidsPedagogiques::Poids(uint32_t cours, bool avecMatiere)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr)
        return 0;
    if (FGeneration != GenerationDesModifications() || FBase != BaseCourante()) {
        FRetenus.clear();
        FGeneration = GenerationDesModifications();
        FBase = BaseCourante();
    }
    const uint32_t classe = c->Genre == GPartie ? ClasseDePartie(c->Ressource) : c->Ressource;
    const uint64_t cle = uint64_t(cours) << 32 | uint64_t(classe) << 1 | uint64_t(avecMatiere);
    auto it = std::lower_bound(FRetenus.begin(), FRetenus.end(), cle,
                               [](const TPoidsRetenu& r, uint64_t k) { return r.Cle < k; });
    if (it != FRetenus.end() && it->Cle == cle)
        return it->Poids;
    const uint32_t poids = PoidsDuCoursPourClasse(c->Genre, c->Ressource, cours, !avecMatiere);
    FRetenus.insert(it, {cle, poids});
    return poids;
}
