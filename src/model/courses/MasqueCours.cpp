/*
 * Builds the week-by-week occupancy of a course's positions and counts how busy a son's resources
 * are along its father. Preparer reads the course in place, sizes the positions, then sends the
 * course, or a father's sons, through AjouterCours, and AjouterRelation marks the cells for the
 * resource relations met. The reading methods then answer from those cells without going back to
 * the tables. OccupationPositionsDuCoursPere is separate from the mask: it walks the courses of
 * the son's resources and fills the caller's rows.
 */
#include "model/courses/MasqueCours.h"

#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RessourcesConcernees.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

// The per-week arrays have 52 cells indexed by week - 1, so a week outside this range must be
// turned away before indexing.
bool SemaineValide(int32_t semaine) { return semaine >= 1 && semaine <= 52; }

// A course never spans more than a day; a duration read from a damaged file must not size the mask.
uint32_t PositionsAuPlus()
{
    const int32_t parJour = InfosBase().NombrePlacesParJour;
    // Without a positive setting, 256 still bounds the allocation.
    return parJour > 0 ? static_cast<uint32_t>(parJour) : 256u;
}

} // namespace

CrochetsMasqueCours& CrochetsDuMasqueCours()
{
    static CrochetsMasqueCours crochets;
    return crochets;
}

TypeDomaineHebdomadaire SemainesDeFrequence(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    switch (periode) {
    case PeriodeCours::SemaineA:
        return infos.SemainesQ1;
    case PeriodeCours::SemaineB:
        return infos.SemainesQ2;
    case PeriodeCours::SemaineAB:
        return infos.SemainesAnnee;
    default:
        return TypeDomaineHebdomadaire::Vide();
    }
}

TMasqueCours::TMasqueCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool unePosition, uint8_t genre,
                           uint32_t ressourceComptee, uint32_t ressourceFiltre)
{
    Preparer(cours, semaines, unePosition, genre, ressourceComptee, ressourceFiltre);
}

void TMasqueCours::Preparer(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool unePosition, uint8_t genre,
                            uint32_t ressourceComptee, uint32_t ressourceFiltre)
{
    // The counts and flags are reset before the first early return. A course of 0, or one that
    // can't be read, thus leaves zero positions and the readers answer empty, even if the block
    // still holds cells of an earlier preparation.
    Cours = cours;
    RessourceFiltre = ressourceFiltre;
    RessourceComptee = ressourceComptee;
    NombrePositions = 0;
    Genre = genre;
    Semaines = semaines;
    PremierePosition.fill(0);
    DernierePosition.fill(0);
    ModePere = false;
    PereToutesSemaines = false;
    // The courses are looked at where they lie: the course table is left as it stands.
    TCours* t = TableCoursCourante();
    if (!t || cours == 0)
        return;
    const XiArticleEnPlace<TCours> c(t, cours);
    if (!c)
        return;
    // With unePosition the whole course is folded into position 0. Otherwise there is one position
    // per unit of Duree, and a duration of 0 gives an empty mask.
    NombrePositions = unePosition ? 1u : std::min(uint32_t(c->Duree), PositionsAuPlus());
    // The positions' block is kept from one preparation to the next when it is large enough.
    if (NombrePositions > FCapacite || !FPositions) {
        FPositions = std::make_unique<TPosition[]>(NombrePositions);
        FCapacite = NombrePositions;
    } else {
        // Only the part about to be used is cleared. Cells past NombrePositions may be stale, so a
        // reader of Positions() must stay below that count.
        std::fill_n(FPositions.get(), NombrePositions, TPosition{});
    }
    // NombrePositions stands for "nothing occupied yet": with 4 positions, a requested week starts
    // at 4 and AjouterRelation lowers it. The weeks are those requested, before the course's own
    // domain narrows them. DernierePosition starts at 0, so 0 there doesn't prove that position 0
    // is occupied.
    for (int32_t w = 1; w <= 52; ++w)
        PremierePosition[static_cast<size_t>(w - 1)] =
            semaines.Contient(w) ? static_cast<TypeValeur>(NombrePositions) : 0;
    Semaines = semaines & c->DomainePotentiel;
    if (Semaines.EstVide())
        return;
    // A father's mask is made from its sons, not from its own relations. A son that can't be read
    // is skipped.
    if (c->Parente == ParenteCours::Pere) {
        ModePere = true;
        PereToutesSemaines = c->Periode == PeriodeCours::SemaineAB;
        ListerCoursFilsDans(cours, FFils);
        for (uint32_t fils : FFils)
            if (const XiArticleEnPlace<TCours> f(t, fils); f)
                AjouterCours(fils, *f.operator->());
        return;
    }
    // For a son the flag is only recorded: AjouterCours uses it together with ModePere, which
    // stays false here, so the son's weeks are not narrowed by it.
    if (c->Parente == ParenteCours::Fils) {
        const uint32_t pere = IdentRelationCoursPere(cours);
        if (const XiArticleEnPlace<TCours> p(t, pere); pere != cours && p)
            PereToutesSemaines = p->Periode == PeriodeCours::SemaineAB;
    }
    AjouterCours(cours, *c.operator->());
}

void TMasqueCours::AjouterCours(uint32_t cours, const TCours& c)
{
    TypeDomaineHebdomadaire semaines = Semaines & c.DomainePotentiel;
    const bool fils = c.Parente == ParenteCours::Fils;
    // Under a father held in both week kinds, a son counts only in the weeks of its own kind: a
    // week A son keeps the weeks of SemainesQ1. A kind for which SemainesDeFrequence gives no week
    // adds nothing.
    if (ModePere && PereToutesSemaines && fils)
        semaines = semaines & SemainesDeFrequence(c.Periode);
    if (semaines.EstVide())
        return;
    // The routine captures one pointer, so that the walk allocates nothing.
    struct TAjout {
        TMasqueCours* Masque;
        // Premiere is the son's place inside its father when a father is masked, and 0 otherwise.
        // A son at place 2 lasting 2 fills positions 2 and 3 of the father.
        uint32_t Cours, Premiere, Duree;
        TypeDomaineHebdomadaire Semaines;
    } ajout{this, cours, ModePere && fils ? uint32_t(c.Place) : 0u, uint32_t(c.Duree), semaines};
    const TAjout* a = &ajout;
    ParcourirRessourcesDuCours(
        cours,
        [a](const TVisiteRessource& v) {
            a->Masque->AjouterRelation(v.Genre, v.Ressource, a->Cours, v.Semaines & a->Semaines, a->Premiere, a->Duree);
            return 0;
        },
        nullptr, semaines, false, true);
}

void TMasqueCours::AjouterRelation(uint8_t genre, uint32_t ressource, uint32_t cours,
                                   const TypeDomaineHebdomadaire& semaines, uint32_t premiere, uint32_t duree)
{
    if (semaines.EstVide() || premiere >= NombrePositions)
        return;
    // The sum is made in 64 bits so that a huge duration can't wrap. From position 2 for 5 in a
    // mask of 4, min(7, 4) - 1 gives 3. A duration of 0 at position 0 wraps to the largest value
    // here, which is why the next test looks at the duration too.
    const uint32_t derniere =
        static_cast<uint32_t>(std::min<uint64_t>(uint64_t{duree} + premiere, NombrePositions)) - 1;
    if (duree == 0 || derniere < premiere)
        return;
    // Counting and occupying are two separate views. RessourceComptee chooses which relations are
    // counted, and RessourceFiltre, tested afterwards, which ones occupy. A relation stopped by
    // the filter has therefore already been counted.
    if (RessourceComptee == 0 || RessourceConcernee(Genre, RessourceComptee, genre, ressource))
        for (uint32_t i = premiere; i <= derniere; ++i)
            for (int32_t w = 1; w <= 52; ++w)
                if (semaines.Contient(w)) {
                    TypeValeur& n = FPositions[i].NombreRelations[static_cast<size_t>(w - 1)];
                    n = AdditionSaturee(n, 1);
                }
    if (RessourceFiltre != 0 && !RessourcesPartagentMembres(Genre, RessourceFiltre, genre, ressource))
        return;
    const auto occupant = static_cast<TypeValeur>(cours);
    for (uint32_t i = premiere; i <= derniere; ++i) {
        TPosition& p = FPositions[i];
        p.Semaines = p.Semaines | semaines;
        for (int32_t w = 1; w <= 52; ++w) {
            if (!semaines.Contient(w))
                continue;
            const auto k = static_cast<size_t>(w - 1);
            TypeValeur& o = p.CoursOccupant[k];
            // 0 means free. A second relation of the same course leaves its number, while another
            // course turns the cell into PlusieursCoursOccupants, which later courses don't undo.
            o = (o == 0 || o == occupant) ? occupant : PlusieursCoursOccupants;
            const auto position = static_cast<TypeValeur>(i);
            if (PremierePosition[k] > position)
                PremierePosition[k] = position;
            if (DernierePosition[k] < position)
                DernierePosition[k] = position;
        }
    }
}

TypeDomaineHebdomadaire TMasqueCours::SemainesDePosition(uint32_t position) const
{
    return position < NombrePositions ? FPositions[position].Semaines : TypeDomaineHebdomadaire::Vide();
}

TypeValeur TMasqueCours::NombreDeRelations(int32_t semaine, uint32_t position) const
{
    if (position >= NombrePositions || !SemaineValide(semaine))
        return 0;
    return FPositions[position].NombreRelations[static_cast<size_t>(semaine - 1)];
}

TypeValeur TMasqueCours::NombreMaxDeRelations(const TypeDomaineHebdomadaire& semaines, uint32_t position) const
{
    // This is the peak over the weeks, not their sum: 1, 3 and 2 relations give 3.
    TypeValeur maximum = 0;
    if (position >= NombrePositions)
        return 0;
    for (int32_t w = 1; w <= 52; ++w)
        if (semaines.Contient(w))
            maximum = std::max(maximum, FPositions[position].NombreRelations[static_cast<size_t>(w - 1)]);
    return maximum;
}

TypeValeur TMasqueCours::CoursOccupant(int32_t semaine, uint32_t position) const
{
    if (position >= NombrePositions || !SemaineValide(semaine))
        return 0;
    return FPositions[position].CoursOccupant[static_cast<size_t>(semaine - 1)];
}

bool TMasqueCours::EstVide() const
{
    // Looks at occupied weeks and not at counts, so a mask whose relations were all stopped by
    // RessourceFiltre is empty even where NombreRelations is not 0.
    for (uint32_t i = 0; i < NombrePositions; ++i)
        if (!FPositions[i].Semaines.EstVide())
            return false;
    return true;
}

TypeEnsemble256 TMasqueCours::PlacesOccupees(int32_t semaine, uint32_t placeDepart) const
{
    TypeEnsemble256 places;
    // Weeks 0 and 53 to 55 are accepted here because the week is only looked up in the domain and
    // doesn't index an array.
    if (semaine < 0 || semaine > 55)
        return places;
    for (uint32_t i = 0; i < NombrePositions; ++i) {
        const uint64_t place = uint64_t{placeDepart} + i;
        if (place > 255)
            break;
        // One bit per place, low bit first: from place 10, position 3 is place 13, which is bit 5
        // of byte 1.
        if (FPositions[i].Semaines.Contient(semaine))
            places.Octets[place >> 3] |= static_cast<uint8_t>(1u << (place & 7));
    }
    return places;
}

namespace {

// The father's window: its place (0 unplaced) and its positions, bounded by a day.
struct FenetrePere {
    uint32_t pere = 0;
    bool place = false;
    uint32_t debut = 0;
    uint32_t longueur = 0;
};

void Compter(std::span<uint32_t> ligne, uint64_t indice)
{
    if (indice < ligne.size())
        ++ligne[size_t(indice)];
}

// Places [debut, debut + duree) of a course, clipped to the window, counted in its week kinds.
void CompterCours(const FenetrePere& f, uint64_t debut, uint32_t duree, uint8_t periode, std::span<uint32_t> a,
                  std::span<uint32_t> b)
{
    // For a window of 4 from place 10, a course at 8 lasting 4 is clipped to places 10 and 11 and
    // counted in cells 0 and 1. A course that misses the window gives an empty loop.
    const uint64_t de = std::max<uint64_t>(debut, f.debut);
    const uint64_t a_ = std::min<uint64_t>(debut + duree, uint64_t{f.debut} + f.longueur);
    for (uint64_t p = de; p < a_; ++p) {
        // A course of neither week A nor week B passes both tests and counts in both rows.
        if (periode != PeriodeCours::SemaineB)
            Compter(a, p - f.debut);
        if (periode != PeriodeCours::SemaineA)
            Compter(b, p - f.debut);
    }
}

void OccupationRessource(const FenetrePere& f, const TVisiteRessource& v, uint32_t besoin, std::span<uint32_t> a,
                         std::span<uint32_t> b)
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    // The father is made current before the walks, one of which takes the resource but no course
    // number. The guard above puts the table back afterwards.
    if (!XiLireArticle(c, f.pere))
        return;
    const uint32_t n = v.Occurrences;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    // With at most one occurrence, the courses found add up in the cells. With more, the load is
    // summed first and a cell gets 1 only where the need no longer fits.
    if (n <= 1) {
        auto compter = [&]() -> int32_t {
            const TCours& k = *TableCoursCourante();
            if (k.StatutCours != StatutCours::Enseignement || k.Parente == ParenteCours::Pere)
                return 0;
            uint64_t debut = k.Place;
            // The sons of an unplaced father count at their place in it.
            if (f.place) {
                // In a placed father the window is in places of the week, whereas a son's Place is
                // relative to its father. A son at 2 in a father at 40 is thus counted from 42.
                // One whose father is 0 or has a state outside 1 to 3 is left out.
                if (!CoursEstPlace(k))
                    return 0;
                if (k.Parente == ParenteCours::Fils) {
                    const uint32_t pereDuCours = k.CoursPere;
                    if (pereDuCours == 0 || EtatCoursDe(pereDuCours) < 1 || EtatCoursDe(pereDuCours) > 3)
                        return 0;
                    debut += PlaceCours(pereDuCours);
                }
            }
            CompterCours(f, debut, k.Duree, k.Periode, a, b);
            return 0;
        };
        if (f.place)
            ParcourirCoursDeRessourceCourante(v.Genre, StatutCours::Enseignement, toutes, {}, compter);
        else
            ParcourirCoursDeRessourcePourCoursPere(v.Genre, v.Ressource, compter, toutes);
        return;
    }
    std::vector<uint32_t> chargeA(f.longueur, 0), chargeB(f.longueur, 0);
    if (!f.place) {
        ParcourirCoursDeRessourcePourCoursPere(
            v.Genre, v.Ressource,
            [&]() -> int32_t {
                const TCours& k = *TableCoursCourante();
                // The variable belongs to the relation being visited, so it must be read again at
                // each call.
                const uint32_t nombre = NombreOccurrencesRelationCourante;
                for (uint64_t p = k.Place; p < uint64_t{k.Place} + k.Duree && p < f.longueur; ++p) {
                    if (k.Periode != PeriodeCours::SemaineB)
                        chargeA[size_t(p)] += nombre;
                    if (k.Periode != PeriodeCours::SemaineA)
                        chargeB[size_t(p)] += nombre;
                }
                return 0;
            },
            toutes);
    } else {
        const auto& occupation = CrochetsDuMasqueCours().OccupationABRessource;
        std::vector<uint32_t> lignes[2];
        if (!occupation || !occupation(v.Genre, v.Ressource, SemainesCourantes(), lignes[0], lignes[1]))
            return;
        for (uint32_t i = 0; i < f.longueur; ++i) {
            const uint64_t p = uint64_t{f.debut} + i;
            // The low 24 bits hold the count, so the rest is masked off before it is compared with
            // the occurrences.
            if (p < lignes[0].size())
                chargeA[i] = lignes[0][size_t(p)] & 0x00FFFFFFu;
            if (p < lignes[1].size())
                chargeB[i] = lignes[1][size_t(p)] & 0x00FFFFFFu;
        }
    }
    // With 3 occurrences and a need of 2, a load of 1 fits (1 + 2 = 3), while a load of 2 exceeds
    // (4 > 3) and adds 1 to the cell.
    for (uint32_t i = 0; i < f.longueur; ++i) {
        if (uint64_t{chargeA[i]} + besoin > n)
            Compter(a, i);
        if (uint64_t{chargeB[i]} + besoin > n)
            Compter(b, i);
    }
}

} // namespace

void OccupationPositionsDuCoursPere(std::span<uint32_t> semaineA, std::span<uint32_t> semaineB)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0 || c->Parente != ParenteCours::Fils)
        return;
    XiPositionGuard garde(c);
    FenetrePere f;
    f.pere = c->CoursPere;
    {
        // The inner guard ends with this block so that the son is current again for the walk of
        // its relations. Without it, the father's resources would be walked instead.
        XiPositionGuard gardePere(c);
        if (!XiLireArticle(c, f.pere))
            return;
        f.place = CoursEstPlace(*c);
        f.debut = f.place ? c->Place : 0;
        f.longueur = std::min(uint32_t(c->Duree), PositionsAuPlus());
    }
    ParcourirRessourcesDuCoursCourant(
        [&](const TVisiteRessource& relation) {
            // Taken before the inner walk, because the walks started in OccupationRessource use
            // the same variable for their own relations.
            const uint32_t besoin = NombreOccurrencesRelationCourante;
            DrapeauxParcours drapeaux;
            drapeaux.parent = relation.Genre == GenreRessource::Partie;
            ParcourirRessourcesDeGenre(
                relation.Genre,
                [&](const TVisiteRessource& v) {
                    OccupationRessource(f, v, besoin, semaineA, semaineB);
                    return false;
                },
                nullptr, drapeaux);
            return 0;
        },
        nullptr, false, TypeDomaineHebdomadaire::Toutes(), false);
}
