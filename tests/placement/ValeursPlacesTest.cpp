/*
 * Checks the table that holds, for each week and place, the value of starting a course there,
 * together with the pooled counters, running totals and per-week vectors used beside it. A typical
 * case builds a table on a small grid, initialises it from a context, refuses or weighs starts,
 * then reads back values, forbidden weeks and kinds. Cases that borrow from the shared context's
 * pools empty them first. Others run on the placement school, whose complex course occupies
 * different weeks at each position. Many later cases compare word-wide routines with plain
 * week-by-week loops.
 */
#include <gtest/gtest.h>

#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/MasqueCours.h"
#include "placement/solver/CadresRecherche.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/Contraintes.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/LignesValeurs.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace test_valeurs_places {

using S = TypeDomaineHebdomadaire;

// Places are numbered through the week, day after day, with one place an hour: Grille(5, 8) has
// places 0 to 39, and the second day holds 8 to 15. The fields depend on one another, so a new
// grid should come from here rather than from changing one field. Grille(1, 0) is accepted too and
// gives a day with no place, whose last place is -1.
TDimensionsGrille Grille(int32_t jours, int32_t parJour)
{
    TDimensionsGrille d;
    d.NombreJours = jours;
    d.DernierJour = jours - 1;
    d.NombreHeuresParJour = parJour;
    d.NombrePlacesParHeure = 1;
    d.NombrePlacesParJour = parJour;
    d.DernierePlaceJour = parJour - 1;
    d.NombrePlacesParSemaine = jours * parJour;
    d.DernierePlaceSemaine = jours * parJour - 1;
    d.NombreMotsPlaces = jours * parJour / 32;
    d.TailleMasquePlaces = d.NombreMotsPlaces + 1;
    return d;
}

// Week w is bit w of the word, so the year takes bits 1 to 52; bit 0 and bits 53 to 63 name no
// week. Several cases set those outer bits on purpose to check that they are ignored.
uint64_t Mot(std::initializer_list<int32_t> semaines)
{
    uint64_t m = 0;
    for (int32_t w : semaines)
        m |= MotSemaine(w);
    return m;
}

// The pools are the program's: each test empties them on its way in and out.
struct GardeReserves {
    // Declare the guard before the tables of a test: locals are destroyed in reverse order, so the
    // tables go first and the pools are emptied last. Emptying on entry matters as well, because
    // some cases count the pool's members or compare the addresses it hands out.
    GardeReserves()
    {
        ContextePlacement().ReserveVI.Vider();
        ContextePlacement().ReserveCumuls.Vider();
    }
    ~GardeReserves()
    {
        ContextePlacement().ReserveVI.Vider();
        ContextePlacement().ReserveCumuls.Vider();
    }
};

TEST(ValeursPlaces, AdditionSatureeNeQuittePasInterdit)
{
    struct Cas {
        int32_t Avant, Delta, Apres;
    };
    // Sums are clamped between 0x80000002 and 0x7FFFFFFF, so a very bad value never turns into a
    // refusal: 0x80000005 - 10 stops at 0x80000002. Interdit absorbs additions in both directions,
    // otherwise a later bonus would open a forbidden week again. Away from the limits it is plain
    // arithmetic, 5 - 8 = -3.
    const Cas cas[] = {
        {0x7FFFFFF8, 10, 0x7FFFFFFF},
        {int32_t(0x80000005), -10, int32_t(0x80000002)},
        {Interdit, 1000, Interdit},
        {Interdit, -1000, Interdit},
        {0x7FFFFFFF, -1, 0x7FFFFFFE},
        {5, 0, 5},
        {5, -8, -3},
        {int32_t(0x80000003), -1, int32_t(0x80000002)},
    };
    TValeursHebdoParPlace v(1);
    for (const Cas& c : cas) {
        v.Fixer(7, 0, c.Avant);
        v.Ajouter(7, 0, c.Delta);
        EXPECT_EQ(v.Valeur(7, 0), c.Apres) << c.Avant << " + " << c.Delta;
    }
    // Over a set: weeks outside 1 to 52 are left alone, a forbidden week stays.
    v.Vider();
    v.Fixer(3, 0, Interdit);
    // The set covers weeks 1 to 4: week 1 goes from 0 to 7, week 3 keeps its refusal and week 5,
    // outside the set, stays at 0.
    v.AjouterSemaines(S::DeA(1, 4), 0, 7);
    EXPECT_EQ(v.Valeur(1, 0), 7);
    EXPECT_EQ(v.Valeur(3, 0), Interdit);
    EXPECT_EQ(v.Valeur(5, 0), 0);
}

TEST(ValeursPlaces, MinimumEtMaximumSurDesSemaines)
{
    TValeursHebdoParPlace v(2);
    // An empty set gives the neutral element of each search, the highest value for a minimum and
    // the lowest for a maximum, so a caller can combine the result with others. It must not be
    // read as the value of a real week.
    EXPECT_EQ(v.MinimumSemaines(S::Vide(), 1), 0x7FFFFFFF);
    EXPECT_EQ(v.MaximumSemaines(S::Vide(), 1), int32_t(0x80000000));
    v.Fixer(2, 1, 40);
    v.Fixer(4, 1, Interdit);
    // A value below the forbidden one, which no operation stores: the walk has stopped before it.
    v.Fixer(9, 1, int32_t(0x80000000));
    // Weeks are walked in ascending order, and week 4 is reached before the lower value stored in
    // week 9, hence Interdit. Over weeks 1 to 3 the values are 0, 40 and 0, which gives the
    // minimum 0 and the maximum 40.
    EXPECT_EQ(v.MinimumSemaines(S::DeA(1, 10), 1), Interdit);
    EXPECT_EQ(v.MinimumSemaines(S::DeA(1, 3), 1), 0);
    EXPECT_EQ(v.MaximumSemaines(S::DeA(1, 3), 1), 40);
}

TEST(ValeursPlaces, DebutsCouvrantUnePlace)
{
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    struct Cas {
        uint32_t Place, Duree, Premier, Dernier;
    };
    // The starts covering a place run from place - duration + 1 to the place itself, cut to the
    // starts that fit in the same day. For place 9 and duration 3 that is 7 to 9, cut to 8 because
    // the day begins there. For place 14 it is 12 to 14, cut to 13 because 13 + 3 already reaches
    // the end of the day. A duration of 0 counts as 1.
    const Cas cas[] = {{9, 3, 8, 9}, {14, 3, 12, 13}, {9, 0, 9, 9}, {3, 2, 2, 3}, {15, 1, 15, 15}, {10, 8, 8, 8}};
    for (const Cas& c : cas) {
        EXPECT_EQ(v.PremierDebut(c.Place, c.Duree), c.Premier) << c.Place << "/" << c.Duree;
        EXPECT_EQ(v.DernierDebut(c.Place, c.Duree), c.Dernier) << c.Place << "/" << c.Duree;
    }
    // A course longer than the day has no start: nothing is forbidden, even on the first day.
    EXPECT_FALSE(v.InterdireChevauchement(3, 2, false, DiagOccupe, nullptr, 9));
    // The variant that takes a word of weeks must refuse nothing either; the loop looks at all 40
    // places so that a start computed below 0 or in a neighbouring day would be noticed.
    v.InterdireChevauchementSemaines(MotSemaine(3), 2, false, DiagOccupe, nullptr, 9);
    for (uint32_t p = 0; p < 40; ++p)
        EXPECT_EQ(v.SemainesInterdites(p), 0u) << p;
}

TEST(ValeursPlaces, InitialiserInterditLesFinsDeJourneeHorsGrille)
{
    GardeReserves reserves;
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    TContexteContraintes contexte(v.Dimensions());
    // With three places and days of eight, a course fits from positions 0 to 5; positions 6 and 7
    // would run past the day. Those starts are forbidden in the evaluated weeks 1 to 10 only,
    // which is why week 11 still reads 0 everywhere, and their kind is DiagHorsGrille.
    contexte.Duree = 3;
    v.Fixer(1, 0, 12);
    v.Initialiser(&contexte, nullptr, false, S::DeA(1, 10));
    for (uint32_t p = 0; p < 40; ++p) {
        const bool fin = p % 8 >= 6;
        EXPECT_EQ(v.Valeur(5, p), fin ? Interdit : 0) << p;
        EXPECT_EQ(v.Valeur(11, p), 0) << p;
        EXPECT_EQ(v.SemainesInterdites(p), fin ? MotSemaines(S::DeA(1, 10)) : 0) << p;
        EXPECT_EQ(v.TypesInterdits(p, MotSemaines(S::Toutes())),
                  fin ? TypeDiagnostics{DiagHorsGrille} : TypeDiagnostics{}) << p;
    }
    EXPECT_EQ(v.SemainesCalculees, S::DeA(1, 10));

    // The same table is initialised again with a duration of 1. Each place can then hold a start,
    // so the refusals left by the first evaluation have to be gone, over all weeks.
    contexte.Duree = 1;
    v.Initialiser(&contexte, nullptr, false, S::Toutes());
    for (uint32_t p = 0; p < 40; ++p)
        EXPECT_EQ(v.SemainesInterdites(p), 0u) << p;
}

TEST(ValeursPlaces, InterdireSansTypeNeChangeRien)
{
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    v.Fixer(3, 4, 9);
    EXPECT_FALSE(v.InterdirePlace(3, 4, 1, 2, true, false, DiagAucun));
    // The output starts at 1 so that the later check for 0 proves it is written even when the call
    // refuses nothing.
    uint64_t sortie = 1;
    v.InterdireSemainesPlace(Mot({3}), 4, sortie, 1, 2, true, false, DiagAucun);
    EXPECT_FALSE(v.InterdireDebuts(3, 4, 0, 0, true, false, DiagAucun, {}, nullptr, 2, 4));
    EXPECT_EQ(v.Valeur(3, 4), 9);
    EXPECT_EQ(v.SemainesInterdites(4), 0u);
    EXPECT_EQ(sortie, 0u);

    EXPECT_TRUE(v.InterdirePlace(3, 4, 1, 2, true, false, DiagOccupe));
    EXPECT_EQ(v.Valeur(3, 4), Interdit);
    EXPECT_FALSE(v.EstPossible(3, 4));
    EXPECT_TRUE(v.EstPossible(5, 4));
    // The two questions differ on their input. SemainesPossibles fails as soon as one asked week
    // is forbidden, here week 3, and also fails for an empty word. SemainesAdmises accepts an
    // empty word. Swapping one for the other changes the answer for a course left with no week.
    EXPECT_FALSE(v.SemainesPossibles(Mot({3, 5}), 4));
    EXPECT_FALSE(v.SemainesPossibles(0, 5));
    EXPECT_TRUE(v.SemainesAdmises(0, 4));
    // A kind of 64 or more forbids without being kept.
    EXPECT_TRUE(v.InterdirePlace(6, 4, 0, 0, false, false, 70));
    EXPECT_EQ(v.TypesInterdits(4, Mot({3, 6})), TypeDiagnostics{DiagOccupe});
}

TEST(ValeursPlaces, CopierGardeLesTypesDeLaCible)
{
    TValeursPlaces source(Grille(5, 8), ContextePlacement().ReserveVI), cible(Grille(5, 8), ContextePlacement().ReserveVI);
    source.InterdirePlace(2, 7, 0, 0, false, false, DiagOccupe);
    source.Fixer(4, 7, 33);
    source.CoursCalcule = 12;
    source.PlaceCalculee = 40;
    cible.InterdirePlace(9, 1, 0, 0, false, false, DiagVoeuCours);
    // The copy brings values, forbidden weeks, course and place, and overwrites what the target
    // had: week 9 at place 1 goes back to 0. The kinds are not part of it, so afterwards they no
    // longer explain the refusals. Place 1 still names a kind with no forbidden week, and place 7
    // has a forbidden week with no kind.
    cible.Copier(source);
    EXPECT_EQ(cible.Valeur(2, 7), Interdit);
    EXPECT_EQ(cible.Valeur(4, 7), 33);
    EXPECT_EQ(cible.Valeur(9, 1), 0);
    EXPECT_EQ(cible.SemainesInterdites(7), Mot({2}));
    EXPECT_EQ(cible.SemainesInterdites(1), 0u);
    EXPECT_EQ(cible.CoursCalcule, 12u);
    EXPECT_EQ(cible.PlaceCalculee, 40u);
    // Its own kinds stay, the source's do not come.
    EXPECT_EQ(cible.TypesInterdits(1, Mot({9})), TypeDiagnostics{DiagVoeuCours});
    EXPECT_TRUE(cible.TypesInterdits(7, Mot({2})).EstVide());
}

TEST(ValeursPlaces, MemeEvaluationVoitChaqueDifference)
{
    // Both tables: week 3 forbidden at 4 as occupied, week 6 as occupied by a fixed course.
    auto base = [](TValeursPlaces& v) {
        // The fifth argument is true for the first refusal, which opens a constraint, and false
        // for the second, which joins it. The current constraint therefore holds weeks 3 and 6 at
        // place 4 when the changes below are applied.
        v.InterdirePlace(3, 4, 0, 0, true, false, DiagOccupe);
        v.InterdirePlace(6, 4, 0, 0, false, false, DiagOccupeFixe);
        v.Fixer(10, 20, -15);
    };
    using Changement = void (*)(TValeursPlaces&);
    // Each entry alters one part of the state and leaves as much of the rest as it can. The fourth
    // gives week 6 a kind that place 4 already has in week 3, so only that kind's weeks differ.
    // The last repeats an existing refusal but opens a new constraint, so values and kinds stay
    // equal while the current constraint shrinks from weeks 3 and 6 to week 3.
    const Changement changements[] = {
        [](TValeursPlaces& v) { v.Fixer(52, 39, 7); },                                 // a value, at the end
        [](TValeursPlaces& v) { v.AssouplirSemaines(Mot({5}), 3); },                   // a relaxed week only
        [](TValeursPlaces& v) { v.InterdirePlace(3, 4, 0, 0, false, false, DiagOccupeFixe); }, // a kind more
        [](TValeursPlaces& v) { v.InterdirePlace(6, 4, 0, 0, false, false, DiagOccupe); },     // a kind's weeks
        [](TValeursPlaces& v) { v.InterdirePlace(3, 4, 0, 0, true, false, DiagOccupe); },      // the current weeks
    };
    for (size_t i = 0; i < std::size(changements); ++i) {
        TValeursPlaces a(Grille(5, 8), ContextePlacement().ReserveVI), b(Grille(5, 8), ContextePlacement().ReserveVI);
        base(a);
        base(b);
        ASSERT_TRUE(a.MemeEvaluation(b, 0, a.NombrePlaces())) << i;
        changements[i](b);
        // The comparison is asked in both directions, since a test that only looked for the first
        // table's content in the second would miss what the second has in addition.
        EXPECT_FALSE(a.MemeEvaluation(b, 0, a.NombrePlaces())) << i;
        EXPECT_FALSE(b.MemeEvaluation(a, 0, b.NombrePlaces())) << i;
    }
    // Both tables are blank and have the 40 compared places, so the refusal comes from the grids
    // alone.
    EXPECT_FALSE(TValeursPlaces(Grille(5, 8), ContextePlacement().ReserveVI).MemeEvaluation(TValeursPlaces(Grille(6, 8), ContextePlacement().ReserveVI), 0, 40));
}

TEST(ValeursPlaces, ValiderEtReutiliser)
{
    // No base opened: no representative weeks, every week asked must have been computed.
    vok::test::GardeValeur<S> representatives(SemainesEvaluation(), S::Vide());
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    TContexteContraintes contexte(v.Dimensions());
    contexte.Cours = 4;
    contexte.Duree = 1;
    // 40 is one past the last place of the grid, 39, and a table computed so answers for place 3
    // in the checks below.
    contexte.Place = 40;
    contexte.FixerTypesIgnores({DiagVoeuCours});
    v.Initialiser(&contexte, nullptr, false, S::DeA(1, 20));
    EXPECT_FALSE(v.EstValide(4, S::DeA(1, 20), 3, contexte.TypesIgnores));
    // Initialising is not enough: the table can be reused only once it has been validated, which
    // also drops its pointer to the context so that it does not outlive it. Reuse then needs the
    // same course, the same ignored kinds and weeks that were all computed; week 21 alone is
    // enough to refuse it.
    v.Valider();
    EXPECT_EQ(v.Contexte, nullptr);
    EXPECT_TRUE(v.EstValide(4, S::DeA(1, 20), 3, contexte.TypesIgnores));
    EXPECT_FALSE(v.EstValide(4, S::DeA(1, 21), 3, contexte.TypesIgnores));
    EXPECT_FALSE(v.EstValide(4, S::DeA(1, 20), 3, {}));
    EXPECT_FALSE(v.EstValide(5, S::DeA(1, 20), 3, contexte.TypesIgnores));
    // The argument is the course whose own table may stay. Invalider(4) leaves the table of course
    // 4 valid, whereas Invalider(5) drops it.
    v.Invalider(4);
    EXPECT_TRUE(v.EstValide(4, S::DeA(1, 20), 3, contexte.TypesIgnores));
    v.Invalider(5);
    EXPECT_FALSE(v.EstValide(4, S::DeA(1, 20), 3, contexte.TypesIgnores));
}

TEST(ValeursPlaces, ChevauchementNoteLaPlaceCouverteDansLeStore)
{
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    TContexteContraintes contexte(v.Dimensions());
    contexte.Duree = 2;
    TDiagnostics diagnostics(39, S::Toutes());
    v.Initialiser(&contexte, &diagnostics, false, S::Toutes());
    // A course of two places covers place 10 from starts 9 and 10. Both starts are refused in week
    // 5, but they are reported in two ways: as refused starts at 9 and 10, and as a blocked place
    // at 10 only. Place 9 could still be covered by start 8, which the constraint leaves free.
    v.InterdireChevauchement(5, 10, false, DiagOccupe, nullptr, 2);
    EXPECT_EQ(v.SemainesInterdites(9), Mot({5}));
    EXPECT_EQ(v.SemainesInterdites(10), Mot({5}));
    EXPECT_EQ(v.SemainesInterdites(11), 0u);
    const S semaine5 = S::DeA(5, 5);
    EXPECT_TRUE(diagnostics.DiagnosticsALaPlace(semaine5, 9, DiagnosticsTous).Contient(DiagOccupe));
    EXPECT_TRUE(diagnostics.DiagnosticsALaPlace(semaine5, 10, DiagnosticsTous).Contient(DiagOccupe));
    // Every start covering place 10 is forbidden by this constraint: the place itself is reported.
    EXPECT_TRUE(diagnostics.DiagnosticsALaPlace(semaine5, 10, DiagnosticsPlages).Contient(DiagOccupe));
    EXPECT_FALSE(diagnostics.DiagnosticsALaPlace(semaine5, 9, DiagnosticsPlages).Contient(DiagOccupe));
    // The next constraint starts afresh.
    v.InterdirePlace(6, 20, 0, 0, true, false, DiagVoeuCours);
    EXPECT_EQ(v.DomaineContrainte(10), 0u);
    EXPECT_EQ(v.DomaineContrainte(20), Mot({6}));
}

TEST(ValeursPlaces, ReserveNePreteQueDesTablesDeLaTaille)
{
    GardeReserves reserves;
    TValeursPlaces petite(Grille(5, 40), ContextePlacement().ReserveVI), grande(Grille(1, 1440), ContextePlacement().ReserveVI);
    TValeursIntermediaires* vi200 = petite.NouvellesValeursIntermediaires();
    ASSERT_EQ(vi200->NombrePlaces(), 200u);
    // The call takes the pointer by reference and sets it to null, so the borrower cannot go on
    // using a table that may be lent again.
    TValeursPlaces::LibererValeursIntermediaires(vi200);
    EXPECT_EQ(vi200, nullptr);
    // A free table of 200 places is never lent to a table of 1,440.
    EXPECT_EQ(ContextePlacement().ReserveVI.Prendre(grande), nullptr);
    TValeursIntermediaires* vi1440 = grande.NouvellesValeursIntermediaires();
    EXPECT_EQ(vi1440->NombrePlaces(), 1440u);
    EXPECT_EQ(vi1440->Proprietaire, &grande);
    // Ordered by size; a table lent is not lent twice, and one given back serves again.
    ASSERT_EQ(ContextePlacement().ReserveVI.Nombre(), 2u);
    EXPECT_EQ(ContextePlacement().ReserveVI.Membre(0).NombrePlaces(), 200u);
    TValeursIntermediaires* autre = grande.NouvellesValeursIntermediaires();
    EXPECT_NE(autre, vi1440);
    // The address is kept in a second pointer because giving the table back clears vi1440. The
    // next request must return that address rather than make a third table of 1,440 places.
    TValeursIntermediaires* garde = vi1440;
    TValeursPlaces::LibererValeursIntermediaires(vi1440);
    EXPECT_EQ(grande.NouvellesValeursIntermediaires(), garde);
    // A table of another grid with as many places takes that grid's days.
    TValeursPlaces autreGrille(Grille(25, 8), ContextePlacement().ReserveVI);
    TValeursIntermediaires* vi = autreGrille.NouvellesValeursIntermediaires();
    EXPECT_EQ(vi->NombrePlaces(), 200u);
    EXPECT_EQ(vi->Dimensions(), autreGrille.Dimensions());
}

TEST(ValeursPlaces, ChaqueTablePreteDeSaReserve)
{
    // The pools of two bases' contexts: a table lends only from its own, and a search frame's table made on a
    // pool that went with its base is made again on the model's.
    TReserveVI premiere{4}, seconde{4};
    TValeursPlaces a(Grille(5, 8), premiere), b(Grille(5, 8), seconde);
    TValeursIntermediaires* vi = a.NouvellesValeursIntermediaires();
    EXPECT_EQ(premiere.Nombre(), 1u);
    EXPECT_EQ(seconde.Nombre(), 0u);
    TValeursPlaces::LibererValeursIntermediaires(vi);
    EXPECT_EQ(b.NouvellesValeursIntermediaires()->Proprietaire, &b);
    EXPECT_EQ(premiere.Nombre(), 1u);
    EXPECT_EQ(seconde.Nombre(), 1u);
    auto cadre = std::make_unique<TValeursPlaces>(Grille(5, 8), premiere);
    const TValeursPlaces* ancienne = cadre.get();
    // Grid and pool match those of the model, so the frame keeps its table and its address. With b
    // as the model only the pool differs, and that is enough to have the table built again.
    PreparerValeurs(cadre, a);
    EXPECT_EQ(cadre.get(), ancienne);
    PreparerValeurs(cadre, b);
    EXPECT_EQ(&cadre->ReserveIntermediaires(), &seconde);
}

TEST(ValeursPlaces, ReserveDeCumulsParGrille)
{
    GardeReserves reserves;
    std::unique_ptr<TCumulParPlace> cumul = ContextePlacement().ReserveCumuls.Prendre(Grille(5, 8));
    // The amount goes to each place of the day, here 8 to 15 for day 1. The exclusions are indexed
    // by place within the day: entry 1 holds week 3, so on day 2 the amount 5 reaches place 16 but
    // not place 17.
    cumul->AjouterJour(3, 1, 4, {});
    const uint64_t exclusions[8] = {0, Mot({3}), 0, 0, 0, 0, 0, 0};
    cumul->AjouterJour(3, 2, 5, exclusions);
    EXPECT_EQ(cumul->Valeur(3, 8), 4);
    EXPECT_EQ(cumul->Valeur(3, 15), 4);
    EXPECT_EQ(cumul->Valeur(3, 16), 5);
    EXPECT_EQ(cumul->Valeur(3, 17), 0);
    TCumulParPlace* adresse = cumul.get();
    ContextePlacement().ReserveCumuls.Rendre(cumul);
    EXPECT_EQ(cumul, nullptr);
    // A grid of 8 days of 5 has 40 places too, yet it must not receive the table returned for 5
    // days of 8. A request for the original grid then gets the same object back, with its totals
    // reset: place 8 reads 0 instead of 4.
    EXPECT_NE(ContextePlacement().ReserveCumuls.Prendre(Grille(8, 5)).get(), adresse);
    std::unique_ptr<TCumulParPlace> repris = ContextePlacement().ReserveCumuls.Prendre(Grille(5, 8));
    EXPECT_EQ(repris.get(), adresse);
    EXPECT_EQ(repris->Valeur(3, 8), 0);
}

TEST(ValeursPlaces, ValeursIntermediairesDecomptentEtInterdisent)
{
    GardeReserves reserves;
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    TValeursIntermediaires* vi = v.NouvellesValeursIntermediaires();
    // The counter holds the room left, and the week is refused when it falls to 0. From 2, the
    // first decrement leaves 1 and the week open, the second leaves 0 and forbids it in the owner
    // table v. Manque is what would bring the counter back to 1, hence 1 at zero.
    vi->Fixer(2, 5, 2);
    EXPECT_FALSE(vi->DecrementerPlace(2, 5, 0, 0, true, false, DiagMaximumHoraireRessourceJourneeAB, 1));
    EXPECT_TRUE(v.EstPossible(2, 5));
    EXPECT_TRUE(vi->DecrementerPlace(2, 5, 0, 0, true, false, DiagMaximumHoraireRessourceJourneeAB, 1));
    EXPECT_FALSE(v.EstPossible(2, 5));
    EXPECT_EQ(vi->Manque(2, 5), 1);
    // Already forbidden by this constraint: not again.
    EXPECT_FALSE(vi->Diminuer(2, 5, 1));

    // Here the value is a set of bits and the week is refused once none is left: 101 without 001
    // keeps 100 and stays open, then removing 100 empties it.
    vi->Fixer(4, 6, 0b101);
    EXPECT_FALSE(vi->RetirerBits(4, 6, 0b001, false, DiagOccupe));
    EXPECT_TRUE(vi->RetirerBits(4, 6, 0b100, false, DiagOccupe));
    EXPECT_FALSE(v.EstPossible(4, 6));

    struct Cas {
        int32_t Valeur;
        bool ParQuatre;
        int32_t Manque;
    };
    // The shortfall is 1 - value, so -6 lacks 7. With DeficitParQuatre it is counted in groups of
    // four, rounded up: 7 makes 2. A positive counter lacks nothing, and the two lowest values
    // give the maximum at once, because the subtraction would overflow there.
    for (const Cas& c : {Cas{-6, false, 7}, Cas{-6, true, 2}, Cas{Interdit, false, 0x7FFFFFFF},
                         Cas{int32_t(0x80000000), false, 0x7FFFFFFF}, Cas{1, false, 0}}) {
        vi->DeficitParQuatre = c.ParQuatre;
        vi->Fixer(9, 9, c.Valeur);
        EXPECT_EQ(vi->Manque(9, 9), c.Manque) << c.Valeur;
    }
}

TEST(VecteursSemaine, OperationsParCode)
{
    struct Cas {
        int32_t Code;
        uint32_t Operande, Apres;
    };
    // From 7 with operand 3, codes 0 and 2 add and multiply, giving 10 and 21. Code 1 subtracts
    // without saturation: 7 - 9 wraps to 0xFFFFFFFE, as unsigned arithmetic does. Codes 3 and 4
    // keep the smaller and the larger value, and an unknown code such as 5 or -1 changes nothing.
    // Week 3, outside the set, must stay at 7.
    const Cas cas[] = {{0, 3, 10}, {1, 9, 0xFFFFFFFE}, {2, 3, 21}, {3, 4, 4}, {4, 9, 9}, {3, 9, 7}, {5, 3, 7}, {-1, 3, 7}};
    for (const Cas& c : cas) {
        TVecteurSemaineCardinal v;
        v.AffecterSemaines(S::DeA(1, 52), 7);
        v.Operer(c.Code, c.Operande, S::DeA(2, 2));
        EXPECT_EQ(v.Valeur(2), c.Apres) << c.Code;
        EXPECT_EQ(v.Valeur(3), 7u) << c.Code;
    }
    TVecteurSemaineCardinal v, autre;
    uint32_t operandes[52]{};
    // Operands are indexed from 0 while weeks start at 1, so entry 4 belongs to week 5. The steps
    // that follow act on that week in turn: 6 - 2 = 4, capped to 3, then raised to 8.
    operandes[4] = 6;
    v.Operer(TVecteurSemaineCardinal::Addition, operandes, S::DeA(4, 6));
    EXPECT_EQ(v.Valeur(5), 6u);
    autre.AffecterSemaines(S::Toutes(), 2);
    v.SoustraireVecteur(autre, S::DeA(5, 5));
    EXPECT_EQ(v.Valeur(5), 4u);
    v.Plafonner(3, S::DeA(5, 5));
    EXPECT_EQ(v.Valeur(5), 3u);
    v.Relever(8, S::DeA(5, 5));
    EXPECT_EQ(v.Valeur(5), 8u);

    TVecteursSemaineCardinal liste(3);
    liste.Vecteur(2).AffecterSemaines(S::DeA(1, 1), 4);
    EXPECT_EQ(liste.Nombre(), 3u);
    EXPECT_EQ(liste.Vecteur(2).Valeur(1), 4u);
    EXPECT_EQ(liste.Vecteur(1).Valeur(1), 0u);
}

TEST(VecteursSemaine, ValeurCommuneEtSemainesAuDessus)
{
    TVecteurSemaineCardinal v;
    v.AffecterSemaines(S::DeA(1, 2), 3);
    v.AffecterSemaines(S::DeA(3, 3), 4);
    uint32_t valeur = 99;
    // An empty set succeeds and overwrites the output with 0, so the 99 must not survive. A set
    // with mixed values fails, and so does one with a week beyond the year, for which the vector
    // has no value.
    EXPECT_TRUE(v.ValeurCommune(S::Vide(), valeur));
    EXPECT_EQ(valeur, 0u);
    EXPECT_TRUE(v.ValeurCommune(S::DeA(1, 2), valeur));
    EXPECT_EQ(valeur, 3u);
    EXPECT_FALSE(v.ValeurCommune(S::DeA(1, 3), valeur));
    S horsAnnee;
    horsAnnee.Inclure(54);
    EXPECT_FALSE(v.ValeurCommune(horsAnnee, valeur));

    TVecteurSemaineCardinal w;
    w.AffecterSemaines(S::DeA(1, 1), 5);
    w.AffecterSemaines(S::DeA(2, 2), 6);
    // The comparison is strict: week 1, equal to 5, belongs to SemainesEgales and not to
    // SemainesAuDessus.
    EXPECT_EQ(w.SemainesAuDessus(5), S::DeA(2, 2));
    EXPECT_EQ(w.SemainesEgales(5), S::DeA(1, 1));
}

// ---- On the placement school: masks of a complex course and week choices ------------------------------

class ValeursPlacesEcole : public vok::test::EcolePlacement {
protected:
    // The school's alternations as words, for direct comparison with a table's domains. Week 1
    // falls in A and week 2 in B, which the cases below rely on when they name single weeks.
    uint64_t A() const { return MotSemaines(SemainesA()); }
    uint64_t B() const { return MotSemaines(SemainesB()); }
    uint64_t Toutes() const { return MotSemaines(S::Toutes()); }
};

TEST_F(ValeursPlacesEcole, OnlyTheRepresentativeWeeksNeedToHaveBeenComputed)
{
    vok::test::GardeValeur paires(CorrespondanceSemaines()); // the school guards the representative weeks
    CalculerCorrespondanceSemaines(); // as the opening of the base does
    S premieres = S::Vide();
    premieres.Inclure(1);
    premieres.Inclure(2);
    ASSERT_EQ(SemainesEvaluation(), premieres) << "one run of weeks: its first week A and its first week B";
    struct Cas {
        const char* Nom;
        S Calculees, Demandees;
        bool Valide;
    };
    // Only weeks 1 and 2 decide here. Weeks 3 to 52 asked of a table computed for 1 to 20 are
    // accepted, although 21 to 52 were not computed. Computing weeks A alone leaves out week 2, so
    // a request for all weeks fails, while a request for weeks A needs only week 1.
    const Cas cas[] = {
        {"the other weeks stand by weeks 1 and 2", S::DeA(1, 20), S::Toutes(), true},
        {"no representative week asked", S::DeA(1, 20), S::DeA(3, 52), true},
        {"week 1 not computed", S::DeA(2, 20), S::DeA(1, 20), false},
        {"weeks A computed, all asked", SemainesA(), S::Toutes(), false},
        {"weeks A computed and asked", SemainesA(), SemainesA(), true},
    };
    for (const Cas& c : cas) {
        TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
        TContexteContraintes contexte(v.Dimensions());
        contexte.Cours = c1;
        contexte.Duree = 1;
        contexte.Place = 40;
        v.Initialiser(&contexte, nullptr, false, c.Calculees);
        v.Valider();
        EXPECT_EQ(v.EstValide(c1, c.Demandees, 3, contexte.TypesIgnores), c.Valide) << c.Nom;
    }
}

TEST_F(ValeursPlacesEcole, MasqueDuCoursComplexeDifferentParPosition)
{
    // The complex course has three positions, held in weeks A, in every week and in weeks B. A
    // start s puts position p - s on place p, which is how the cases below get their expected
    // weeks. A position past the last gives an empty word rather than an error.
    const TMasqueCours masque(pere, S::Toutes(), false, 0, 0, 0);
    ASSERT_EQ(masque.NombrePositions, 3u);
    EXPECT_EQ(MotMasque(masque, 0), A());
    EXPECT_EQ(MotMasque(masque, 1), Toutes());
    EXPECT_EQ(MotMasque(masque, 2), B());
    EXPECT_EQ(MotMasque(masque, 3), 0u);
}

TEST_F(ValeursPlacesEcole, UnIntervalleSurDeuxJoursVautSesDeuxMorceaux)
{
    const TMasqueCours masque(pere, S::Toutes(), false, 0, 0, 0);
    const uint32_t n = uint32_t(dimensions.NombrePlacesParJour);
    ASSERT_GT(n, 2u);
    // The last place of the first day and the first of the second: each day's starts are its own.
    TValeursPlaces ensemble(dimensions, ContextePlacement().ReserveVI), morceaux(dimensions, ContextePlacement().ReserveVI);
    uint64_t sortie = 0, s1 = 0, s2 = 0;
    ensemble.InterdireDebutsSemaines(Toutes(), n - 1, sortie, 0, 0, true, false, DiagOccupe, {}, &masque, 3, n);
    morceaux.InterdireDebutsSemaines(Toutes(), n - 1, s1, 0, 0, true, false, DiagOccupe, {}, &masque, 3, n - 1);
    // The second piece passes false where the first passes true: it continues the same constraint
    // instead of opening another. The outputs of the pieces are gathered separately and joined
    // before the comparison.
    morceaux.InterdireDebutsSemaines(Toutes(), n, s2, 0, 0, false, false, DiagOccupe, {}, &masque, 3, n);
    EXPECT_EQ(sortie, s1 | s2);
    for (uint32_t p = 0; p < 2 * n; ++p)
        EXPECT_EQ(ensemble.SemainesInterdites(p), morceaux.SemainesInterdites(p)) << p;
    // The same for one week.
    TValeursPlaces un(dimensions, ContextePlacement().ReserveVI), unParMorceaux(dimensions, ContextePlacement().ReserveVI);
    const bool r = un.InterdireDebuts(2, n - 1, 0, 0, true, false, DiagOccupe, {}, &masque, 3, n);
    bool rm = unParMorceaux.InterdireDebuts(2, n - 1, 0, 0, true, false, DiagOccupe, {}, &masque, 3, n - 1);
    // The combined assignment calls the function whatever the first result was; a short-circuiting
    // || could skip the second day's refusals and make the tables differ.
    rm |= unParMorceaux.InterdireDebuts(2, n, 0, 0, false, false, DiagOccupe, {}, &masque, 3, n);
    EXPECT_EQ(r, rm);
    for (uint32_t p = 0; p < 2 * n; ++p)
        EXPECT_EQ(un.SemainesInterdites(p), unParMorceaux.SemainesInterdites(p)) << p;
}

TEST_F(ValeursPlacesEcole, DebutsSelonLeMasque)
{
    const TMasqueCours masque(pere, S::Toutes(), false, 0, 0, 0);
    TValeursPlaces v(dimensions, ContextePlacement().ReserveVI);
    // Place 10 busy in every week: a start at s puts offset 10 - s there.
    v.InterdireChevauchementSemaines(Toutes(), 10, false, DiagOccupe, &masque, 3);
    EXPECT_EQ(v.SemainesInterdites(8), B());
    EXPECT_EQ(v.SemainesInterdites(9), Toutes());
    EXPECT_EQ(v.SemainesInterdites(10), A());
    EXPECT_EQ(v.SemainesInterdites(7), 0u);
    EXPECT_EQ(v.SemainesInterdites(11), 0u);

    // Places 10 and 11 busy: each start takes the weeks of its first offset in the range.
    TValeursPlaces w(dimensions, ContextePlacement().ReserveVI);
    uint64_t sortie = 0;
    // Start 8 meets the range at offset 2, start 9 at offset 1, starts 10 and 11 at offset 0,
    // which gives weeks B, all weeks and weeks A twice. Start 10 also puts offset 1, held every
    // week, on place 11, yet only weeks A are refused for it. The output is the union over the
    // starts.
    w.InterdireDebutsSemaines(Toutes(), 10, sortie, 0, 0, true, false, DiagOccupe, {}, &masque, 3, 11);
    EXPECT_EQ(sortie, Toutes());
    EXPECT_EQ(w.SemainesInterdites(8), B());
    EXPECT_EQ(w.SemainesInterdites(9), Toutes());
    EXPECT_EQ(w.SemainesInterdites(10), A());
    EXPECT_EQ(w.SemainesInterdites(11), A());
    EXPECT_EQ(w.SemainesInterdites(12), 0u);

    // One week B at place 10: the starts whose offset there runs in weeks B.
    TValeursPlaces x(dimensions, ContextePlacement().ReserveVI);
    // Week 2 is a week B. Starts 8 and 9 bring offsets 2 and 1 onto place 10, both held in weeks
    // B; start 10 brings offset 0, held in weeks A only, and so stays free.
    EXPECT_TRUE(x.InterdireDebuts(2, 10, 0, 0, true, false, DiagOccupe, {}, &masque, 3, 10));
    EXPECT_EQ(x.SemainesInterdites(8), MotSemaine(2));
    EXPECT_EQ(x.SemainesInterdites(9), MotSemaine(2));
    EXPECT_EQ(x.SemainesInterdites(10), 0u);
    // The exclusions of the day spare start 9 in week 2.
    TValeursPlaces y(dimensions, ContextePlacement().ReserveVI);
    uint64_t exclusions[8]{};
    // The index is the place within the day, so entry 1 stands for start 9, that is 8 + 1. Start 8
    // has no exclusion and is still refused.
    exclusions[1] = MotSemaine(2);
    y.InterdireDebuts(2, 10, 0, 0, true, false, DiagOccupe, exclusions, &masque, 3, 10);
    EXPECT_EQ(y.SemainesInterdites(9), 0u);
    EXPECT_EQ(y.SemainesInterdites(8), MotSemaine(2));
    // Weighing walks the same starts.
    TValeursPlaces z(dimensions, ContextePlacement().ReserveVI);
    // Start 10 keeps 0 because its offset at place 10 does not run in week 2; the starts that are
    // weighed are those a refusal would have hit.
    z.PenaliserDebuts(2, 10, false, DiagVoeuCours, {}, -5, &masque, 3, 10);
    EXPECT_EQ(z.Valeur(2, 8), -5);
    EXPECT_EQ(z.Valeur(2, 9), -5);
    EXPECT_EQ(z.Valeur(2, 10), 0);
}

// ---- The two kinds of a resource's other course in one walk -------------------------------------------

// What a walk leaves: the values, the four domains and the kinds of every place and week.
struct TEtatValeurs {
    std::vector<int32_t> Valeurs;
    std::vector<uint64_t> Domaines;
    std::vector<TypeDiagnostics> Types;
    bool operator==(const TEtatValeurs&) const = default;
};

// Reads the whole table through its accessors, place by place and week by week, so that two tables
// filled by different walks can be compared with a single equality. The domains of the current
// constraint are included, which makes a difference in constraint bookkeeping visible even when
// values and kinds agree.
TEtatValeurs Etat(const TValeursPlaces& v)
{
    TEtatValeurs e;
    for (uint32_t p = 0; p < v.NombrePlaces(); ++p) {
        e.Domaines.insert(e.Domaines.end(), {v.DomaineInterdit(p), v.DomaineInterditOuAssoupli(p),
                                             v.DomaineContrainte(p), v.DomaineContrainteOuAssoupli(p)});
        for (int32_t w = 1; w <= 52; ++w) {
            e.Valeurs.push_back(v.Valeur(w, p));
            e.Types.push_back(v.TypesParSemaine(w, p));
        }
    }
    return e;
}

// The refusals in the order made, the walks' own work left to the class.
class TValeursRefusNotes : public TValeursPlaces {
public:
    using TValeursPlaces::TValeursPlaces;
    std::vector<std::pair<uint32_t, uint32_t>> Refus; // (place, kind)
    // Notes a call only when it holds at least one week of the year, so that empty calls do not
    // appear in the expected order, then hands over to the base class. Without that last call the
    // table would stay blank and could not be compared with the others.
    void InterdireSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseValeurs cause, bool parRessource,
                           uint32_t type) override
    {
        if ((semaines & MasqueSemainesAnnee) != 0)
            Refus.emplace_back(place, type);
        TValeursPlaces::InterdireSemaines(semaines, place, sortie, cause, parRessource, type);
    }
};

TEST_F(ValeursPlacesEcole, DeuxTypesEnUnParcoursCommeDeuxParcours)
{
    GardeReserves reserves;
    const uint32_t n = uint32_t(dimensions.NombrePlacesParJour);
    // The places written in the cases, such as the range 10 to 11 or the noted starts 9, 10 and
    // 30, suppose days of eight places.
    ASSERT_EQ(n, 8u);
    const TMasqueCours complexe(pere, S::Toutes(), false, 0, 0, 0);
    const TMasqueCours semainesA(coursA, S::Toutes(), false, 0, 0, 0);
    const TMasqueCours* sans = nullptr;
    struct Cas {
        uint64_t Semaines;
        uint32_t Premiere, Derniere, Duree;
        const TMasqueCours* Masque;
        uint32_t Type;
        bool DejaNotes; // both kinds already noted at some of the starts, another constraint current
    };
    const uint64_t horsAnnee = uint64_t{1} | (uint64_t{1} << 53);
    const Cas cas[] = {
        {Toutes(), 10, 11, 3, sans, DiagOccupe, false},
        {Mot({4, 9}), 10, 10, 2, sans, DiagOccupeVerrouilleDure, false},
        {Toutes(), 10, 10, 3, &complexe, DiagOccupe, false},          // one offset per start
        {Toutes(), 10, 11, 3, &complexe, DiagOccupeVerrouilleSouple, false}, // per start weeks
        {A(), 9, 10, 3, &complexe, DiagOccupe, false},                // starts left with no week
        {Toutes(), n - 1, n - 1, 2, sans, DiagOccupe, false},         // last place of the day
        {Toutes(), n - 1, n, 3, &complexe, DiagOccupe, false},        // over two days
        {B(), 2 * n - 2, 2 * n - 1, 3, &complexe, DiagOccupe, false},
        {0, 10, 11, 3, sans, DiagOccupe, false},                      // no week
        {horsAnnee, 10, 11, 3, sans, DiagOccupe, false},            // weeks outside the year only
        {Toutes(), 10, 11, 3, sans, DiagOccupe, true},
        {Mot({2, 7}), 10, 11, 3, &complexe, DiagOccupeVerrouilleDure, true},
        {Toutes(), 10, 11, 2, &semainesA, DiagOccupe, true},          // the same weeks at every offset
        {Toutes(), n, n + 1, 3, sans, DiagOccupe, false},             // the first starts of a day
        {Toutes(), n - 1, n, 2, sans, DiagOccupe, false},             // over two days, no mask
        {Toutes(), 11, 10, 2, sans, DiagOccupe, false},               // an empty range
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        // The one walk, the two walks of this class (a run of starts at once within a day), and the two walks
        // start by start of a class whose refusals are its own, which stand for them.
        TValeursPlaces un(dimensions, ContextePlacement().ReserveVI), seul(dimensions, ContextePlacement().ReserveVI);
        TValeursRefusNotes deux(dimensions, ContextePlacement().ReserveVI);
        // The three tables receive the same earlier state before the walks are compared. With
        // DejaNotes, the two kinds stand at starts 9 and 10 in weeks that overlap on week 3, and
        // the refusal at place 30 then opens another constraint. The walk must merge with the
        // kinds already there and still note its starts under its own constraint.
        for (TValeursPlaces* v : {&un, &seul, static_cast<TValeursPlaces*>(&deux)}) {
            v->Initialiser(nullptr, nullptr, false, S::Toutes());
            uint64_t sortie = 0;
            if (c.DejaNotes) {
                v->InterdireSemainesPlace(Mot({2, 3}), 9, sortie, 0, 0, false, true, c.Type);
                v->InterdireSemainesPlace(Mot({3, 7}), 10, sortie, 0, 0, false, true, DiagOccupeFixe);
                v->InterdireSemainesPlace(Mot({5}), 30, sortie, 0, 0, true, true, DiagVoeuCours);
                v->Ajouter(6, 12, -40);
            }
        }
        un.InterdireDebutsDeuxTypes(c.Semaines, c.Premiere, c.Type, DiagOccupeFixe, c.Masque, c.Duree, c.Derniere);
        for (const uint32_t type : {c.Type, uint32_t(DiagOccupeFixe)}) {
            // The outputs start at different values, so they can only be equal if both walks write
            // them, including when there is no week or the range is empty.
            uint64_t sortieSeul = 1, sortieDeux = 2;
            seul.InterdireDebutsSemaines(c.Semaines, c.Premiere, sortieSeul, 0, 0, true, true, type, {}, c.Masque,
                                         c.Duree, c.Derniere);
            deux.InterdireDebutsSemaines(c.Semaines, c.Premiere, sortieDeux, 0, 0, true, true, type, {}, c.Masque,
                                         c.Duree, c.Derniere);
            ASSERT_EQ(sortieSeul, sortieDeux) << "cas " << i;
        }
        ASSERT_EQ(Etat(un), Etat(deux)) << "cas " << i;
        ASSERT_EQ(Etat(seul), Etat(deux)) << "cas " << i;
        // The next constraint forgets the same places.
        for (TValeursPlaces* v : {&un, &seul, static_cast<TValeursPlaces*>(&deux)})
            v->InterdirePlace(8, 25, 0, 0, true, true, DiagVoeuCours);
        ASSERT_EQ(Etat(un), Etat(deux)) << "cas " << i << " après";
        ASSERT_EQ(Etat(seul), Etat(deux)) << "cas " << i << " après";
    }
    // The relaxed values override the refusals: they get both walks, the first kind's starts first.
    TValeursRefusNotes notes(dimensions, ContextePlacement().ReserveVI);
    notes.Initialiser(nullptr, nullptr, false, S::Toutes());
    notes.InterdireDebutsDeuxTypes(Toutes(), 10, DiagOccupe, DiagOccupeFixe, nullptr, 3, 11);
    // A course of three places meets 10 to 11 from starts 8 to 11. The order is part of the
    // expectation: all four starts for the first kind, then the same four for the second, not both
    // kinds start by start.
    const std::vector<std::pair<uint32_t, uint32_t>> attendus = {
        {8, DiagOccupe}, {9, DiagOccupe}, {10, DiagOccupe}, {11, DiagOccupe},
        {8, DiagOccupeFixe}, {9, DiagOccupeFixe}, {10, DiagOccupeFixe}, {11, DiagOccupeFixe}};
    EXPECT_EQ(notes.Refus, attendus);
}

// With diagnostics each kind is reported by its own walk.
// A course that holds its resources with the same weeks at every offset (a simple course of weeks A) forbids each
// start meeting the range in those weeks, with no weeks worked out per start; a complex course's mask is not so.
TEST_F(ValeursPlacesEcole, UnMasqueAuxMemesSemainesPartoutInterditSesSemainesAChaqueDebut)
{
    GardeReserves reserves;
    uint64_t mot = 0;
    EXPECT_FALSE(MasqueUniforme(TMasqueCours(pere, S::Toutes(), false, 0, 0, 0), 3, mot));
    const TMasqueCours masque(coursA, S::Toutes(), false, 0, 0, 0);
    ASSERT_TRUE(MasqueUniforme(masque, 2, mot));
    EXPECT_EQ(mot, A());
    EXPECT_FALSE(MasqueUniforme(masque, 3, mot)) << "une durée au-delà de ses positions";
    TValeursPlaces v(dimensions, ContextePlacement().ReserveVI);
    v.Initialiser(nullptr, nullptr, false, S::Toutes());
    uint64_t sortie = 0;
    // The range 10-11 met by a course of two places: the starts 9 to 11, in a week A, never in a week B.
    v.InterdireDebutsSemaines(Toutes(), 10, sortie, 0, 0, true, true, DiagOccupe, {}, &masque, 2, 11);
    // Since week w is bit w, the number of trailing zeros is directly the number of the first week
    // of the set. One week of each alternation is enough to tell a refusal in weeks A from one in
    // every week.
    const int32_t a = std::countr_zero(A()), b = std::countr_zero(B());
    for (uint32_t p = 8; p <= 12; ++p) {
        SCOPED_TRACE(p);
        const bool debut = p >= 9 && p <= 11;
        EXPECT_EQ(v.EstPossible(a, p), !debut);
        EXPECT_TRUE(v.EstPossible(b, p));
    }
}

TEST_F(ValeursPlacesEcole, DeuxTypesAvecDiagnosticsRapportesChacun)
{
    GardeReserves reserves;
    TContexteContraintes contexte(dimensions);
    contexte.Duree = 3;
    TDiagnostics d1(uint32_t(dimensions.DernierePlaceSemaine), S::Toutes());
    TDiagnostics d2(uint32_t(dimensions.DernierePlaceSemaine), S::Toutes());
    TValeursPlaces un(dimensions, ContextePlacement().ReserveVI), deux(dimensions, ContextePlacement().ReserveVI);
    un.Initialiser(&contexte, &d1, false, S::Toutes());
    deux.Initialiser(&contexte, &d2, false, S::Toutes());
    // The single call has to leave the same values and the same two reports as separate walks.
    // Comparing the tables alone would not do: if one kind were missing from the diagnostics, Etat
    // would still match. The check on starts 8 to 11 makes sure that both kinds are present and
    // not missing on both sides.
    un.InterdireDebutsDeuxTypes(Toutes(), 10, DiagOccupe, DiagOccupeFixe, nullptr, 3, 11);
    uint64_t sortie = 0;
    deux.InterdireDebutsSemaines(Toutes(), 10, sortie, 0, 0, true, true, DiagOccupe, {}, nullptr, 3, 11);
    deux.InterdireDebutsSemaines(Toutes(), 10, sortie, 0, 0, true, true, DiagOccupeFixe, {}, nullptr, 3, 11);
    EXPECT_EQ(Etat(un), Etat(deux));
    for (uint32_t p = 0; p < un.NombrePlaces(); ++p)
        for (const auto genre : {DiagnosticsTous, DiagnosticsPlages}) {
            const TypeDiagnostics t = d1.DiagnosticsALaPlace(S::Toutes(), p, genre);
            EXPECT_EQ(t, d2.DiagnosticsALaPlace(S::Toutes(), p, genre)) << p;
            if (p >= 8 && p <= 11 && genre == DiagnosticsTous)
                EXPECT_TRUE(t.Contient(DiagOccupeFixe) && t.Contient(DiagOccupe)) << p;
        }
}

TEST_F(ValeursPlacesEcole, ChoixDesSemaines)
{
    // The halves 1 to 26 and 27 to 52 decide what a course that may be split can keep: one
    // forbidden week removes its whole period.
    TPeriodesCalendrier deuxPeriodes;
    deuxPeriodes.Nombre = 2;
    deuxPeriodes.Semaines[0] = MotSemaines(S::DeA(1, 26));
    deuxPeriodes.Semaines[1] = MotSemaines(S::DeA(27, 52));
    struct Cas {
        const char* Nom;
        uint64_t Interdites;
        bool Fractionnable, Quinzaine;
        uint64_t Choisies;
    };
    // With weeks 2 and 30 forbidden, both in B, a fortnight course still has weeks A whole. With
    // weeks 3 and 4 neither alternation is whole, so an unsplittable course keeps the 50 free
    // weeks. In the last case week 3 spoils weeks A of the first period and week 30 weeks B of the
    // second; the answer is weeks A of the second period.
    const Cas cas[] = {
        {"tout libre", 0, false, false, Toutes()},
        {"rien de libre", Toutes(), true, true, 0},
        {"quinzaine bloquée en B", MotSemaine(2) | MotSemaine(30), false, true, A()},
        {"quinzaine bloquée en A", MotSemaine(3), true, true, B()},
        // Step 3 does not apply and the course may not be split: its free weeks.
        {"non fractionnable", MotSemaine(3) | MotSemaine(4), false, true, Toutes() & ~(MotSemaine(3) | MotSemaine(4))},
        {"non fractionnable chaque semaine", MotSemaine(30), false, false, Toutes() & ~MotSemaine(30)},
        // A period met by a forbidden week goes whole.
        {"fractionnable par période", MotSemaine(30), true, false, MotSemaines(S::DeA(1, 26))},
        {"fractionnable quinzaine", MotSemaine(3) | MotSemaine(30), true, true, MotSemaines(S::DeA(27, 52)) & A()},
    };
    for (const Cas& c : cas) {
        TValeursPlaces t(dimensions, ContextePlacement().ReserveVI);
        if (c.Interdites != 0) {
            uint64_t sortie = 0;
            t.InterdireSemainesPlace(c.Interdites, 5, sortie, 0, 0, true, false, DiagOccupe);
        }
        EXPECT_EQ(t.ChoisirSemaines(5, Toutes(), c.Fractionnable, deuxPeriodes, c.Quinzaine), c.Choisies) << c.Nom;
    }
}

TEST_F(ValeursPlacesEcole, MeilleuresSemaines)
{
    const TPeriodesCalendrier aucune;
    TValeursPlaces v(dimensions, ContextePlacement().ReserveVI);
    uint64_t sortie = 0;
    // Place p is refused in week 1 + p % 8, so each place lacks one week between 1 and 8. Where
    // that week is in A, such as week 1 at place 0, weeks B remain whole. The first flag makes the
    // difference: set, the answer is weeks B; clear, it is 0.
    for (uint32_t p = 0; p < 40; ++p)
        v.InterdireSemainesPlace(MotSemaine(1 + p % 8), p, sortie, 0, 0, false, false, DiagOccupe);
    // No place free in every week; a fortnight course takes the weeks of one alternation where the
    // other holds every forbidden week.
    EXPECT_EQ(v.MeilleuresSemaines(Toutes(), true, false, aucune), B());
    EXPECT_EQ(v.MeilleuresSemaines(Toutes(), false, false, aucune), 0u);
    // One place free: every week.
    TValeursPlaces w(dimensions, ContextePlacement().ReserveVI);
    for (uint32_t p = 0; p < 40; ++p)
        if (p != 17)
            w.InterdireSemainesPlace(MotSemaine(5), p, sortie, 0, 0, false, false, DiagOccupe);
    EXPECT_EQ(w.MeilleuresSemaines(Toutes(), false, false, aucune), Toutes());
}

} // namespace test_valeurs_places

namespace test_valeurs_places {

TEST(ValeursPlaces, ReprendreEtVoisins)
{
    TValeursPlaces source(Grille(5, 8), ContextePlacement().ReserveVI), cible(Grille(5, 8), ContextePlacement().ReserveVI);
    source.Fixer(2, 3, 8);
    source.InterdirePlace(4, 3, 0, 0, false, false, DiagOccupe);
    cible.InterdirePlace(9, 3, 0, 0, false, false, DiagOccupe);
    cible.Fixer(2, 3, 50);
    // Weeks 2 to 4 come from the source (their minimum), week 9 stays the target's.
    cible.ReprendreSemaines(source, Mot({2, 3, 4}), 3);
    EXPECT_EQ(cible.Valeur(2, 3), Interdit);
    EXPECT_EQ(cible.Valeur(3, 3), Interdit);
    EXPECT_EQ(cible.SemainesInterdites(3), Mot({4, 9}));
    EXPECT_EQ(cible.DomaineInterditOuAssoupli(3), Mot({4, 9}));
}

TEST(ValeursPlaces, DecompteDesDebutsSurUnCumul)
{
    GardeReserves reserves;
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    TValeursIntermediaires* vi = v.NouvellesValeursIntermediaires();
    std::unique_ptr<TCumulParPlace> cumul = ContextePlacement().ReserveCumuls.Prendre(v.Dimensions());
    // A capacity of 3 at every start of Tuesday; the course weighs 2 at start 9, 4 at start 10.
    for (uint32_t p = 8; p < 16; ++p)
        vi->Fixer(6, p, 3);
    cumul->Fixer(6, 9, 2);
    cumul->Fixer(6, 10, 4);
    // A course of two places covers place 10 from starts 9 and 10, and each start loses its own
    // total. Start 9 goes from 3 to 1 and stays open; start 10 goes to -1, is refused and lacks 2.
    EXPECT_TRUE(vi->DecrementerDebuts(6, 10, 0, 0, true, false, DiagMaximumHoraireRessourceJourneeAB, {}, *cumul,
                                      nullptr, 2, 10));
    EXPECT_TRUE(v.EstPossible(6, 9));
    EXPECT_FALSE(v.EstPossible(6, 10));
    EXPECT_EQ(vi->Valeur(6, 9), 1);
    EXPECT_EQ(vi->Manque(6, 10), 2);
    // Over weeks, every covering start loses the amount.
    uint64_t sortie = 0;
    // Place 9 is covered by starts 8 and 9, each losing 1: start 8 keeps 2, while start 9 falls
    // from 1 to 0 and is refused. The output names week 6 because one of its starts was newly
    // forbidden.
    vi->DecrementerChevauchementSemaines(Mot({6}), 9, sortie, false, DiagMaximumHoraireRessourceJourneeAB, 1,
                                         nullptr, 2);
    EXPECT_EQ(sortie, Mot({6}));
    EXPECT_FALSE(v.EstPossible(6, 9));
    EXPECT_TRUE(v.EstPossible(6, 8));
    ContextePlacement().ReserveCumuls.Rendre(cumul);
}

} // namespace test_valeurs_places

namespace test_valeurs_places {

// Rows that hold every special value, and words of every shape: the row-wide paths (every week, four
// weeks at once) must give what the week-by-week walk gives, a word short of its first or last week or with
// bits beyond the weeks included.
const int32_t ValeursSpeciales[] = {0,          1,          -1,           Interdit,   PlafondValeurs, PlancherValeurs,
                                    0x7FFFFFF0, 0x7FFFFFFE, int32_t(0x80000005), int32_t(0x80000003), ValeurMinimale,
                                    123456,     -987654,    0x40000000,   -0x40000000};
// The shapes aim at the places where a word-wide shortcut can go wrong: nothing, the exact year,
// all 64 bits, the year short of one end, single weeks at both ends, every other week, a half
// year, a bit that is no week, scattered weeks and a short run. A new shortcut should add its own
// limits here.
std::vector<uint64_t> MotsDeFormes()
{
    const uint64_t tout = MasqueSemainesAnnee;
    uint64_t paires = 0;
    for (int32_t w = 2; w <= 52; w += 2)
        paires |= MotSemaine(w);
    return {0,        tout,      ~uint64_t{0}, tout & ~MotSemaine(1), tout & ~MotSemaine(52), Mot({1}), Mot({52}),
            paires,   MotSemaines(S::DeA(1, 26)), uint64_t{1}, Mot({3, 40}), Mot({5, 6, 7, 8, 9})};
}

TEST(ValeursPlaces, AjouterMotCommeSemaineParSemaine)
{
    const auto& valeurs = ValeursSpeciales;
    const std::vector<uint64_t> mots = MotsDeFormes();
    const int32_t deltas[] = {0,  1,         -1,         7,          -7,         PlafondValeurs, ValeurMinimale,
                              Interdit, 0x7FFFFFFE, -0x7FFFFFFE, 0x40000000, -0x40000000};
    const uint32_t places = 3;
    TValeursHebdoParPlace v(places);
    for (uint64_t mot : mots)
        for (int32_t delta : deltas)
            for (uint32_t place = 0; place < places; ++place) {
                std::vector<int32_t> attendu(size_t(places) * 52);
                for (uint32_t p = 0; p < places; ++p)
                    for (int32_t w = 1; w <= 52; ++w) {
                        // The list has 15 values and a row 52 weeks, so each row starts 7 values
                        // further than the one before and neighbouring rows differ. The table is
                        // filled again for each combination, since the addition changes it.
                        // Expected values come from AjouterValeur, one week at a time, and the
                        // other rows are checked for stray writes.
                        const int32_t x = valeurs[size_t(p * 52 + uint32_t(w)) % std::size(valeurs)];
                        v.Fixer(w, p, x);
                        const bool pris = p == place && (mot & MotSemaine(w)) != 0;
                        attendu[size_t(p) * 52 + size_t(w - 1)] = pris ? AjouterValeur(x, delta) : x;
                    }
                v.AjouterMot(mot, place, delta);
                for (uint32_t p = 0; p < places; ++p)
                    for (int32_t w = 1; w <= 52; ++w)
                        ASSERT_EQ(v.Valeur(w, p), attendu[size_t(p) * 52 + size_t(w - 1)])
                            << std::hex << "mot " << mot << " delta " << delta << std::dec << " place " << place
                            << " semaine " << w << " ligne " << p;
            }
}

// A penalty leaves Interdit where a refusal marked the week and adds elsewhere, and the best value of a word is
// Interdit as soon as one of its weeks is marked: on a row forbidden in every week asked, in some or in none
// (a word with bits beyond the year included), the answers are the week-by-week ones.
TEST(ValeursPlaces, PenaliserEtMinimumSurUneLigneInterditeCommeSemaineParSemaine)
{
    GardeReserves reserves;
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    const uint32_t place = 12;
    const uint64_t interdites[] = {0, MasqueSemainesAnnee, Mot({3, 40}), MotSemaines(S::DeA(1, 26)), Mot({52})};
    for (uint64_t interdite : interdites)
        for (uint64_t mot : MotsDeFormes())
            for (int32_t montant : {-5, 7}) {
                v.Initialiser(nullptr, nullptr, false, S::Toutes());
                uint64_t sortie = 0;
                v.InterdireSemainesPlace(interdite, place, sortie, 0, 0, true, true, DiagOccupe);
                // Week 20 gets 3 before the penalty, so the sum shows that the amount is added and
                // not written: with -5 it becomes -2, with 7 it becomes 10. If week 20 is already
                // forbidden it keeps Interdit.
                v.Ajouter(20, place, 3);
                v.PenaliserSemaines(mot, place, true, DiagAucun, montant);
                // The search begins at the ceiling, which is therefore the expected answer for a
                // word without any week of the year. Once Interdit is met it is kept, in line with
                // the walk that stops there.
                int32_t minimum = PlafondValeurs;
                for (int32_t w = 1; w <= 52; ++w) {
                    const int32_t attendu = (interdite & MotSemaine(w)) != 0 ? Interdit
                                            : (mot & MotSemaine(w)) != 0     ? montant + (w == 20 ? 3 : 0)
                                                                             : (w == 20 ? 3 : 0);
                    ASSERT_EQ(v.Valeur(w, place), attendu)
                        << std::hex << "interdites " << interdite << " mot " << mot << std::dec << " semaine " << w;
                    if ((mot & MotSemaine(w)) != 0 && minimum != Interdit)
                        minimum = std::min(minimum, attendu);
                }
                EXPECT_EQ(v.MinimumMotOuInterdit(mot, place), minimum)
                    << std::hex << "interdites " << interdite << " mot " << mot;
                EXPECT_EQ(v.MinimumMotOuInterdit(mot, place), v.MinimumMot(mot, place));
            }
}

// The counters' addition (no saturation) at the word's weeks only.
TEST(ValeursPlaces, AjouterAuxSemainesDeLaLigneCommeSemaineParSemaine)
{
    for (uint64_t mot : MotsDeFormes())
        for (int32_t montant : {0, 1, -3, 1000}) {
            int32_t ligne[52], attendu[52];
            for (int i = 0; i < 52; ++i)
                ligne[i] = attendu[i] = i * 7 - 100;
            // The expected row has exactly 52 entries and the words include one with all 64 bits
            // set, so this walk must pass only weeks 1 to 52; any other number would write outside
            // the array.
            PourChaqueSemaine(mot, [&](int32_t w) { attendu[w - 1] += montant; });
            AjouterAuxSemainesDeLaLigne(ligne, mot, montant);
            for (int i = 0; i < 52; ++i)
                ASSERT_EQ(ligne[i], attendu[i]) << std::hex << "mot " << mot << std::dec << " semaine " << i + 1;
        }
}

// The minimum stops at the first week not above Interdit, the maximum at the ceiling: on rows whose values
// sit in every order (ValeurMinimale before or after Interdit among them), the row-wide answers are the walk's.
TEST(ValeursPlaces, MinimumEtMaximumCommeSemaineParSemaine)
{
    const std::vector<uint64_t> mots = MotsDeFormes();
    const size_t n = std::size(ValeursSpeciales);
    TValeursHebdoParPlace v(1);
    for (size_t decalage = 0; decalage < n; ++decalage)
        for (size_t pas : {size_t{1}, size_t{4}, size_t{7}}) {
            // The steps 1, 4 and 7 share no factor with the 15 values, so each one visits them
            // all, in a different order. That puts ValeurMinimale sometimes before Interdit and
            // sometimes after it, and the expected minimum depends on which comes first.
            for (int32_t w = 1; w <= 52; ++w)
                v.Fixer(w, 0, ValeursSpeciales[(decalage + size_t(w) * pas) % n]);
            for (uint64_t mot : mots) {
                int32_t minimum = PlafondValeurs, maximum = ValeurMinimale;
                bool minimumArrete = false, maximumArrete = false;
                // The flags stand in for an early exit, which a callback cannot make. If Interdit
                // comes before ValeurMinimale, the minimum stays Interdit although a lower value
                // follows; in the reverse order it is ValeurMinimale.
                PourChaqueSemaine(mot, [&](int32_t w) {
                    if (!minimumArrete)
                        minimum = std::min(minimum, v.Valeur(w, 0));
                    minimumArrete = minimumArrete || minimum <= Interdit;
                    if (!maximumArrete)
                        maximum = std::max(maximum, v.Valeur(w, 0));
                    maximumArrete = maximumArrete || maximum == PlafondValeurs;
                });
                ASSERT_EQ(v.MinimumMot(mot, 0), minimum) << std::hex << "mot " << mot << std::dec << " " << decalage;
                ASSERT_EQ(v.MaximumMot(mot, 0), maximum) << std::hex << "mot " << mot << std::dec << " " << decalage;
            }
        }
}

// The processor's second body of the row routines against the base one, on rows of special values in every
// order and words of every shape (weeks 49 to 52 lie in the eight-value body's last block of four alone).
TEST(ValeursPlaces, CorpsAvx2CommeCorpsDeBase)
{
    // A null pointer means that this processor cannot run the second body. The case is then
    // skipped, since calling through it would crash.
    const TCorpsLignes* avx2 = CorpsLignesAvx2();
    if (avx2 == nullptr)
        GTEST_SKIP() << "processeur sans AVX2";
    const TCorpsLignes& base = CorpsLignesDeBase();
    std::vector<uint64_t> mots = MotsDeFormes();
    // Six blocks of eight reach week 48, and the remaining four weeks are handled apart. The pair
    // 48 and 49 lies across that limit, while 47-48 and 51-52 lie on either side of it.
    for (int32_t w : {48, 49, 52})
        mots.push_back(MotSemaine(w) | MotSemaine(w - 1));
    mots.push_back(MotSemaines(S::DeA(45, 52)));
    const int32_t montants[] = {1, -1, 7, -7, PlafondValeurs, ValeurMinimale, Interdit, 0x7FFFFFFE, -0x40000000};
    const size_t n = std::size(ValeursSpeciales);
    for (size_t decalage = 0; decalage < n; ++decalage)
        for (size_t pas : {size_t{1}, size_t{4}, size_t{7}}) {
            int32_t ligne[52];
            for (int i = 0; i < 52; ++i)
                ligne[i] = ValeursSpeciales[(decalage + size_t(i) * pas) % n];
            for (uint64_t mot : mots) {
                ASSERT_EQ(avx2->Minimum(ligne, mot), base.Minimum(ligne, mot)) << std::hex << "mot " << mot;
                ASSERT_EQ(avx2->Maximum(ligne, mot), base.Maximum(ligne, mot)) << std::hex << "mot " << mot;
                for (int32_t montant : montants) {
                    int32_t a[52], b[52];
                    using Routine = void (*)(int32_t*, uint64_t, int32_t);
                    // Both bodies get their own copy of the same row, because the routines write
                    // in place. Whole rows are compared, so a write to a week outside the word is
                    // caught too.
                    for (auto [nom, ra, rb] : {std::tuple<const char*, Routine, Routine>{"Ajouter", avx2->Ajouter, base.Ajouter},
                                               {"Fixer", avx2->Fixer, base.Fixer},
                                               {"Compter", avx2->Compter, base.Compter}}) {
                        std::copy(std::begin(ligne), std::end(ligne), a);
                        std::copy(std::begin(ligne), std::end(ligne), b);
                        ra(a, mot, montant);
                        rb(b, mot, montant);
                        ASSERT_TRUE(std::equal(std::begin(a), std::end(a), b))
                            << nom << std::hex << " mot " << mot << " montant " << montant;
                    }
                }
            }
        }
}

// The walks' bounds and day split, which take the first place of the day once, against the general ones.
struct SondeBornes : TValeursHebdoParPlacePlus {
    using TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus;
    using TValeursHebdoParPlacePlus::BornesDebutsDuJour;
    // Reports only whether the range was cut at a day limit; the empty callback ignores the
    // pieces, whose effect on the tables is checked by the cases on ranges over two days.
    bool Coupe(uint32_t premiere, uint32_t derniere) const
    {
        return PourChaqueJourDe(premiere, derniere, [](uint32_t, uint32_t) {});
    }
};

TEST(ValeursPlaces, BornesDesParcoursCommeLesGenerales)
{
    // The grids cover the usual day, days of a single place, where any two places lie in different
    // days, and a day without places, where the place cannot be divided by the size of the day.
    for (const TDimensionsGrille& grille : {Grille(5, 8), Grille(3, 1), Grille(1, 0)}) {
        const SondeBornes sonde(grille);
        const uint32_t n = uint32_t(grille.NombrePlacesParJour);
        // At least six places are tried, so the small grids are also questioned beyond their last
        // place, and the empty grid is questioned at all.
        const uint32_t places = std::max<uint32_t>(uint32_t(grille.NombrePlacesParSemaine), 6);
        for (uint32_t premiere = 0; premiere < places; ++premiere)
            for (uint32_t derniere = 0; derniere < places; ++derniere) {
                // The test for n comes first to avoid a division by zero. A range whose end does
                // not lie after its start is never cut, even if the two places belong to different
                // days.
                const bool coupe = n != 0 && premiere < derniere && premiere / n != derniere / n;
                ASSERT_EQ(sonde.Coupe(premiere, derniere), coupe) << n << ": " << premiere << ".." << derniere;
                for (uint32_t duree : {0u, 1u, 2u, 3u, 8u, 9u}) {
                    uint32_t d1 = 0, f1 = 0, d2 = 0, f2 = 0;
                    const bool b1 = sonde.BornesDebuts(premiere, duree, derniere, d1, f1);
                    const bool b2 =
                        sonde.BornesDebutsDuJour(premiere, duree, derniere, sonde.PremierePlaceDuJour(premiere), d2, f2);
                    ASSERT_EQ(b1, b2) << n << ": " << premiere << ".." << derniere << " / " << duree;
                    // The bounds are compared only when both functions report a start; otherwise
                    // the outputs carry no meaning to rely on.
                    if (b1) {
                        EXPECT_EQ(d1, d2) << n << ": " << premiere << ".." << derniere << " / " << duree;
                        EXPECT_EQ(f1, f2) << n << ": " << premiere << ".." << derniere << " / " << duree;
                    }
                }
            }
    }
}

// The four week sets of a place: the current constraint's are forgotten alone, a copy takes the
// forbidden ones alone, and a new evaluation starts from none.
TEST(ValeursPlaces, DomainesDesPlaces)
{
    GardeReserves reserves;
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    uint64_t sortie = 0;
    v.InterdireSemainesPlace(Mot({2, 3}), 5, sortie, 0, 0, true, false, DiagOccupe);
    // Relaxing adds week 7 to the two sets that include relaxed weeks and leaves the purely
    // forbidden ones empty. This is what separates the two questions below: SemainesAdmises
    // refuses a relaxed week, SemainesPossibles accepts it.
    v.AssouplirSemaines(Mot({7}), 6);
    EXPECT_EQ(v.DomaineInterdit(5), Mot({2, 3}));
    EXPECT_EQ(v.DomaineInterditOuAssoupli(5), Mot({2, 3}));
    EXPECT_EQ(v.DomaineContrainte(5), Mot({2, 3}));
    EXPECT_EQ(v.DomaineContrainteOuAssoupli(5), Mot({2, 3}));
    EXPECT_EQ(v.DomaineInterdit(6), 0u);
    EXPECT_EQ(v.DomaineInterditOuAssoupli(6), Mot({7}));
    EXPECT_EQ(v.DomaineContrainte(6), 0u);
    EXPECT_EQ(v.DomaineContrainteOuAssoupli(6), Mot({7}));
    EXPECT_FALSE(v.SemainesAdmises(Mot({7}), 6));
    EXPECT_TRUE(v.SemainesPossibles(Mot({7}), 6));

    v.OublierContrainteCourante();
    EXPECT_EQ(v.DomaineContrainte(5), 0u);
    EXPECT_EQ(v.DomaineContrainteOuAssoupli(6), 0u);
    EXPECT_EQ(v.DomaineInterdit(5), Mot({2, 3}));
    EXPECT_EQ(v.DomaineInterditOuAssoupli(6), Mot({7}));

    TValeursPlaces cible(Grille(5, 8), ContextePlacement().ReserveVI);
    cible.InterdireSemainesPlace(Mot({9}), 1, sortie, 0, 0, true, false, DiagOccupe);
    // This refusal opens a new constraint in the source, whose current set at place 0 is then week
    // 4. Without it, the check that the copy has no current constraint would pass simply because
    // the source had none.
    v.InterdireSemainesPlace(Mot({4}), 0, sortie, 0, 0, true, false, DiagOccupe);
    cible.Copier(v);
    EXPECT_EQ(cible.DomaineInterdit(1), 0u);
    EXPECT_EQ(cible.DomaineContrainte(1), 0u);
    EXPECT_EQ(cible.DomaineInterdit(0), Mot({4}));
    EXPECT_EQ(cible.DomaineContrainte(0), 0u);
    EXPECT_EQ(cible.DomaineInterdit(5), Mot({2, 3}));
    EXPECT_EQ(cible.DomaineInterditOuAssoupli(6), Mot({7}));

    v.Initialiser(nullptr, nullptr, false, S::Toutes());
    for (uint32_t p = 0; p < 40; ++p) {
        EXPECT_EQ(v.DomaineInterdit(p) | v.DomaineInterditOuAssoupli(p) | v.DomaineContrainte(p) |
                      v.DomaineContrainteOuAssoupli(p),
                  0u)
            << p;
    }
}

} // namespace test_valeurs_places

namespace test_valeurs_places {

// A week set written at a place against the week-by-week writes: every week, one week, half the year,
// a few weeks, bits beyond the weeks; the other weeks and places keep their values.
TEST(ValeursPlaces, FixerMotCommeSemaineParSemaine)
{
    uint64_t paires = 0, impaires = 0;
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 == 0 ? paires : impaires) |= MotSemaine(w);
    const uint64_t tout = MasqueSemainesAnnee;
    const uint64_t mots[] = {0,       tout,     ~uint64_t{0}, Mot({1}),     Mot({52}),  Mot({4, 5}),
                             paires,  impaires, MotSemaines(S::DeA(1, 26)), MotSemaines(S::DeA(27, 52)),
                             tout & ~MotSemaine(1), tout & ~MotSemaine(52), uint64_t{1} | (uint64_t{1} << 53)};
    const uint32_t places = 3;
    TValeursHebdoParPlace v(places);
    for (uint64_t mot : mots)
        for (uint32_t place = 0; place < places; ++place) {
            // Each cell gets a value of its own, 105 for week 5 at place 1, so a write in the
            // wrong week or row cannot go unnoticed. The rows are filled again for each word,
            // because the previous call left refusals behind. The last word holds only bits 0 and
            // 53 and must change nothing.
            for (uint32_t p = 0; p < places; ++p)
                for (int32_t w = 1; w <= 52; ++w)
                    v.Fixer(w, p, int32_t(p * 100 + uint32_t(w)));
            v.FixerMot(mot, place, Interdit);
            for (uint32_t p = 0; p < places; ++p)
                for (int32_t w = 1; w <= 52; ++w) {
                    const bool pris = p == place && (mot & MotSemaine(w)) != 0;
                    ASSERT_EQ(v.Valeur(w, p), pris ? Interdit : int32_t(p * 100 + uint32_t(w)))
                        << std::hex << "mot " << mot << std::dec << " place " << place << " semaine " << w
                        << " ligne " << p;
                }
        }
}

// The kinds noted at neighbouring places and kinds stay apart, and a new evaluation forgets them.
TEST(ValeursPlaces, TypesParPlaceSansMelange)
{
    GardeReserves reserves;
    TValeursPlaces v(Grille(5, 8), ContextePlacement().ReserveVI);
    struct Note {
        uint32_t Place, Type;
        uint64_t Semaines;
    };
    // The notes sit where packed storage would mix them up: adjacent places 0 and 1, places 7 and
    // 8 on either side of a day limit, the last place with the last week, and kind 61. At place 1,
    // week 2 must give one kind and week 3 two.
    const Note notes[] = {{0, DiagOccupe, Mot({1})},      {1, DiagOccupe, Mot({2, 3})}, {1, DiagVoeuCours, Mot({3})},
                          {39, DiagOccupe, Mot({52})},    {39, 61, Mot({4})},           {8, 61, Mot({5})},
                          {7, DiagHorsGrille, Mot({6})}};
    uint64_t sortie = 0;
    for (const Note& n : notes)
        v.InterdireSemainesPlace(n.Semaines, n.Place, sortie, 0, 0, false, false, n.Type);
    for (uint32_t p = 0; p < 40; ++p)
        for (int32_t w = 1; w <= 52; ++w) {
            TypeDiagnostics attendu;
            for (const Note& n : notes)
                if (n.Place == p && (n.Semaines & MotSemaine(w)) != 0)
                    attendu = attendu | TypeDiagnostics::DeMot(uint64_t{1} << n.Type);
            ASSERT_EQ(v.TypesParSemaine(w, p), attendu) << p << " / " << w;
        }
    v.Initialiser(nullptr, nullptr, false, S::Toutes());
    for (uint32_t p = 0; p < 40; ++p)
        EXPECT_TRUE(v.TypesInterdits(p, MasqueSemainesAnnee).EstVide()) << p;
}

} // namespace test_valeurs_places
