// The rows of the courses of the selected resources: the course rows a walk gives (fathers and other
// calendars left out), the grouping of class parts under their class, the totals and their durations, the
// levels and the clicks on totals, the column texts, and the weighting change of the teacher display.

#include "FixtureCommandesCours.h"

#include "courses/WinAffCoursDeRessource.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace test_cours_de_ressource {

using namespace vok::test;
using C = TColonneCoursDeRessource;
using GL = TGenreLigneCoursDeRessource;

// Prepares two teachers, a class with two parts and six courses, then fills the row table for a
// chosen display. Rows have a stable number and a rank in the shown order; the helpers go from
// rank to number to content.
class CoursDeRessource : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // Both switches change which rows a fill produces, so they are set explicitly here.
        Installer(AfficherPartiesDesClasses, true);
        Installer(AfficherClassesDesParties, true);
        ASSERT_TRUE(CreerMatiere("MA", "Maths"));
        // The creation leaves the new subject current; its number must be taken before the next
        // creation moves the current record.
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FR", "Français"));
        francais = XiNumeroCourant(cadre::Handle(TableMatiere));
        p1 = Professeur("Durand");
        p2 = Professeur("Martin");
        classe = Classe("3A");
        a = Partie("A", classe);
        b = Partie("B", classe);
        // A course of the class, one of part A, a complex course whose sons split the class, and a course
        // of the semesters.
        c1 = Avec(CoursDe(trimestres), maths, {{0, p1}, {2, classe}});
        // In these pairs the first number is the resource's kind: 0 a teacher, 2 a class, 3 a part
        // of a class.
        c2 = Avec(CoursDe(0), francais, {{0, p1}, {3, a}});
        pere = Avec(CoursDe(0), maths, {{0, p1}, {0, p2}});
        f1 = Avec(CoursDe(0), maths, {{0, p1}, {3, a}});
        f2 = Avec(CoursDe(0), maths, {{0, p2}, {3, b}});
        // The sons share out the father's two teachers and the class's two parts: f1 has p1 with
        // part A, f2 has p2 with part B.
        Famille(pere, f1);
        Famille(pere, f2);
        semestriel = Avec(CoursDe(semestres), maths, {{0, p1}, {2, classe}});
        // The level of each of the three displays outlives a fill; 3 shows every row, so each test
        // starts with nothing hidden.
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
    }
    // The table and the levels are kept outside the fixture object, so they are put back here, and
    // before the base fixture ends, as the rows refer to its courses.
    void TearDown() override
    {
        LibererTableCoursDeRessource();
        for (uint8_t g = 0; g < 3; ++g)
            FixerNiveauCoursDeRessource(g, 3);
        FixtureCommandesCours::TearDown();
    }

    // Sets the subject, adds one relation for each (kind, resource) pair and returns the course,
    // so that a creation can be wrapped in one expression. An empty list adds no relation.
    uint32_t Avec(uint32_t cours, uint32_t matiere, std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        Changer(cours, [&](TCours& c) { c.Matiere = matiere; });
        for (const auto& [g, r] : ressources)
            Relation(cours, g, r);
        return cours;
    }
    // Fills the table anew from a kind of display and its selected resources. Rows follow the
    // active period, the switches and the stored level at the time of this call, so a test that
    // changes the period or a switch must fill again.
    static void Remplir(uint8_t genre, std::vector<TElementCoursDeRessource> elements, bool listesAvecParties = true)
    {
        TSelectionCoursDeRessource s;
        s.GenreAffichage = genre;
        s.Elements = std::move(elements);
        s.ListesAvecParties = listesAvecParties;
        RemplirTableCoursDeRessource(s);
    }
    // Every row, in index-1 order (shown rows first).
    static std::vector<TLigneCoursDeRessource> Lignes()
    {
        std::vector<TLigneCoursDeRessource> lignes;
        // Ranks start at 1 and run over hidden rows too, so a total is found here even when it is
        // not displayed.
        for (uint32_t rang = 1; rang <= NombreLignesCoursDeRessource(); ++rang) {
            TLigneCoursDeRessource l{};
            EXPECT_TRUE(LireLigneCoursDeRessource(LigneCoursDeRessourceAuRang(rang), l));
            lignes.push_back(l);
        }
        return lignes;
    }
    // Total rows have Cours at 0 and are left out. The result is sorted, so expected lists are
    // written in creation order, but repeats are kept: a course listed twice would make the
    // comparison fail.
    static std::vector<uint32_t> CoursDesLignes()
    {
        std::vector<uint32_t> cours;
        for (const auto& l : Lignes())
            if (l.Cours != 0)
                cours.push_back(l.Cours);
        std::sort(cours.begin(), cours.end());
        return cours;
    }
    // Returns the number of the nth row of this kind in rank order, or 0 when there are fewer.
    // nieme starts at 1.
    static uint32_t LigneDe(GL genre, uint32_t nieme = 1)
    {
        for (uint32_t rang = 1; rang <= NombreLignesCoursDeRessource(); ++rang) {
            TLigneCoursDeRessource l{};
            const uint32_t n = LigneCoursDeRessourceAuRang(rang);
            // The counter comes last in the condition, so it only goes down on rows of the wanted
            // kind: with nieme at 2 the first match is passed over and the second returned.
            if (LireLigneCoursDeRessource(n, l) && GenreLigne(l) == genre && --nieme == 0)
                return n;
        }
        return 0;
    }
    static TLigneCoursDeRessource Ligne(uint32_t n)
    {
        // Zeroed first, so a failed read gives an empty row besides the reported failure.
        TLigneCoursDeRessource l{};
        EXPECT_TRUE(LireLigneCoursDeRessource(n, l));
        return l;
    }
    // Gives the first row of the course by rank, or 0 when it has none.
    static uint32_t LigneDuCours(uint32_t cours)
    {
        for (uint32_t rang = 1; rang <= NombreLignesCoursDeRessource(); ++rang) {
            const uint32_t n = LigneCoursDeRessourceAuRang(rang);
            if (Ligne(n).Cours == cours)
                return n;
        }
        return 0;
    }

    uint32_t maths = 0, francais = 0, p1 = 0, p2 = 0, classe = 0, a = 0, b = 0;
    uint32_t c1 = 0, c2 = 0, pere = 0, f1 = 0, f2 = 0, semestriel = 0;
};

TEST_F(CoursDeRessource, ATeachersRowsAreItsRelationsSonsInItalicFathersAndOtherCalendarsLeftOut)
{
    Remplir(0, {{0, p1}});
    // Full year: every calendar follows it; the father adds nothing, its son does.
    EXPECT_EQ(CoursDesLignes(), (std::vector<uint32_t>{c1, c2, f1, semestriel}));
    const TLigneCoursDeRessource fils = Ligne(LigneDuCours(f1));
    EXPECT_EQ(fils.EstFils, 1);
    // A son's row carries its father here, while any other course carries itself, as c1 shows
    // below.
    EXPECT_EQ(fils.CoursOuPere, pere);
    EXPECT_EQ(Ligne(LigneDuCours(c1)).EstFils, 0);
    EXPECT_EQ(Ligne(LigneDuCours(c1)).CoursOuPere, c1);
    // Subject totals: (Maths, the class) for c1 and the semester course, (Maths, part A), (Français, part A);
    // one resource total, no class total for a teacher.
    EXPECT_EQ(NombreLignesCoursDeRessource(), 4u + 3u + 1u);
    // Zero is the helper's answer for no such row.
    EXPECT_EQ(LigneDe(GL::TotalClasse), 0u);
    EXPECT_EQ(GenreLigne(Ligne(LigneCoursDeRessourceAuRang(1))), GL::TotalRessource);
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneCoursDeRessourceAuRang(1), C::RessourcePrincipale),
              NomRessourceEx(0, p1, 3, 2));
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneDuCours(c2), C::Matiere), "Français");
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneDuCours(c2), C::Ressource), NomRessourceEx(3, a, 3, 2));

    // A trimester: the semester course's calendar does not hold it.
    Activer(t1);
    // The rows are computed when the table is filled, so the new active period only counts after
    // this second fill.
    Remplir(0, {{0, p1}});
    // c2 and f1 follow the full-year calendar and stay; only the semester course drops out.
    EXPECT_EQ(CoursDesLignes(), (std::vector<uint32_t>{c1, c2, f1}));
}

TEST_F(CoursDeRessource, APartAloneBringsItsClassUnderTheClassTotal)
{
    // Only the part is selected: c2 and f1 come from part A, c1 and the semester course from its
    // class.
    Remplir(2, {{3, a}});
    // The part's courses and the class's, one row per relation.
    EXPECT_EQ(CoursDesLignes(), (std::vector<uint32_t>{c1, c2, f1, semestriel}));
    const uint32_t total = LigneCoursDeRessourceAuRang(1);
    ASSERT_EQ(GenreLigne(Ligne(total)), GL::TotalClasse);
    EXPECT_EQ(TexteColonneCoursDeRessource(total, C::RessourcePrincipale),
              TraduireCleFormat("WinAffCoursDeRessourceFormatClasseEtUnePartie", {NomClasse(classe), NomPartie(a, 2)}));
    // Every row is grouped under the class: the part's rows after the class's, indented.
    for (const auto& l : Lignes()) {
        // The grouping fields name the class even on the part's rows, which keep their own kind,
        // 3, in GenreRessource.
        EXPECT_EQ(l.GenreRegroupement, 2);
        EXPECT_EQ(l.RessourceRegroupement, classe);
    }
    const uint32_t ligneC2 = LigneDuCours(c2);
    EXPECT_EQ(Ligne(ligneC2).GenreRessource, 3);
    EXPECT_GT(RangLigneCoursDeRessource(ligneC2), RangLigneCoursDeRessource(LigneDuCours(c1)));
    // The indent is two spaces put before the part's name in the text itself.
    EXPECT_EQ(TexteColonneCoursDeRessource(ligneC2, C::RessourcePrincipale), "  " + NomPartie(a, 2));

    // Without the classes of parts, the part alone.
    AfficherClassesDesParties = false;
    // The switch was just turned off, so the class no longer comes in and neither do its two
    // courses.
    Remplir(2, {{3, a}});
    EXPECT_EQ(CoursDesLignes(), (std::vector<uint32_t>{c2, f1}));
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneCoursDeRessourceAuRang(1), C::RessourcePrincipale),
              TraduireCleFormat("WinAffCoursDeRessourceFormatPartieSansSaClasse", {NomPartie(a, 2)}));

    // With two parts of one class selected, the title names the class and a count of 2, even
    // though the classes of parts are still switched off.
    Remplir(2, {{3, a}, {3, b}});
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneCoursDeRessourceAuRang(1), C::RessourcePrincipale),
              TraduireCleFormat("WinAffCoursDeRessourceFormatClasseEtNParties", {NomClasse(classe), 2}));
    // A class selected brings its parts.
    Remplir(2, {{2, classe}});
    // f2 appears now because part B comes in with the class; the father is still left out.
    EXPECT_EQ(CoursDesLignes(), (std::vector<uint32_t>{c1, c2, f1, f2, semestriel}));
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneCoursDeRessourceAuRang(1), C::RessourcePrincipale),
              TraduireCleFormat("WinAffCoursDeRessourceFormatClasseEtSesParties", {NomClasse(classe)}));
}

TEST_F(CoursDeRessource, TotalsSumTheirRowsButTheirNetDurationOverTheFullYearOfSeveralPeriods)
{
    // The rule checked next depends on the base having several periods, so the test stops if there
    // is just one.
    ASSERT_GE(NombrePeriodes(), 2);
    Remplir(0, {{0, p1}});
    // This is a copy of the row, so its duration can still be used after the table is filled again
    // for the trimester.
    const TLigneCoursDeRessource cours = Ligne(LigneDuCours(c1));
    ASSERT_GT(cours.DureeNette.Valeur, 0);
    for (const auto& l : Lignes())
        if (l.Cours == 0) {
            // Over the full year the totals leave the net duration at 0 but still sum the
            // alternated one.
            EXPECT_EQ(l.DureeNette.Valeur, 0);
            EXPECT_GT(l.DureeAlternee.Valeur, 0);
        }
    // A zero net duration on a total is shown as an empty cell, not as a zero.
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneDe(GL::TotalRessource), C::DureeNette), "");
    EXPECT_NE(TexteColonneCoursDeRessource(LigneDuCours(c1), C::DureeNette), "");

    // A trimester: the three course rows of the teacher add up, and the cumulated columns count its weeks.
    Activer(t1);
    Remplir(0, {{0, p1}});
    const TLigneCoursDeRessource total = Ligne(LigneDe(GL::TotalRessource));
    // c1, c2 and f1 are the three rows left and have the same length, so the total is three times
    // the copy taken from c1.
    EXPECT_DOUBLE_EQ(total.DureeNette.Valeur, 3 * cours.DureeNette.Valeur);
    double alternee = 0;
    for (const auto& l : Lignes())
        if (l.Cours != 0) {
            alternee += l.DureeAlternee.Valeur;
            // T1 runs over weeks 1 to 12, so a row of 2 hours a week cumulates 24.
            EXPECT_DOUBLE_EQ(l.CumulDureeAlternee.Valeur, 12 * l.DureeAlternee.Valeur);
            EXPECT_EQ(l.Semaines, Semaines(1, 12));
        }
    EXPECT_DOUBLE_EQ(total.DureeAlternee.Valeur, alternee);
    // The total's cumulated duration is the sum of its rows' ones, which comes to 12 times their
    // summed weekly figure.
    EXPECT_DOUBLE_EQ(total.CumulDureeAlternee.Valeur, 12 * alternee);
}

TEST_F(CoursDeRessource, WeightedDurationTakesTheTeacherRelationsWeightingOrTheCourses)
{
    // 3 over 2 gives the factor 1.5 used below: a 2 hour course counts for 3.
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    // The search makes the relation between p1 and c2 current, and the next call changes whichever
    // relation is current, so the two must stay together.
    ASSERT_TRUE(ChercherRelationCoursRessource(0, p1, c2));
    ASSERT_TRUE(ModifierPonderationRelationCourante(ponderation));
    Remplir(0, {{0, p1}});
    const TLigneCoursDeRessource l = Ligne(LigneDuCours(c2));
    EXPECT_EQ(l.Ponderation, ponderation);
    EXPECT_DOUBLE_EQ(l.DureePonderee.Valeur, 1.5 * l.DureeAlternee.Valeur);
    EXPECT_EQ(TexteColonneCoursDeRessource(LigneDuCours(c2), C::Ponderation), LibellePonderation(ponderation));
    // c1 has no weighting, so its weighted duration equals the alternated one.
    EXPECT_DOUBLE_EQ(Ligne(LigneDuCours(c1)).DureePonderee.Valeur, Ligne(LigneDuCours(c1)).DureeAlternee.Valeur);
    // The part sees the course's weighting, not the teacher's.
    Remplir(2, {{3, a}});
    const TLigneCoursDeRessource partie = Ligne(LigneDuCours(c2));
    // The weighting set so far belongs to the teacher's relation, so the row seen from the part
    // stays unweighted.
    EXPECT_DOUBLE_EQ(partie.DureePonderee.Valeur, partie.DureeAlternee.Valeur);
    // Once the course itself has the weighting, the part's row takes the factor 1.5 too.
    Changer(c2, [&](TCours& c) { c.Ponderation = ponderation; });
    Remplir(2, {{3, a}});
    const TLigneCoursDeRessource ponderee = Ligne(LigneDuCours(c2));
    EXPECT_DOUBLE_EQ(ponderee.DureePonderee.Valeur, 1.5 * ponderee.DureeAlternee.Valeur);
}

TEST_F(CoursDeRessource, AWeeklyRelationOverHalfTheYearKeepsItsWeeklyDurationAndCountsItsWeeks)
{
    // Created without any relation, so that the one added next, limited to weeks 1 to 26, is the
    // only one.
    const uint32_t demi = Avec(CoursDe(0), francais, {});
    Relation(demi, 0, p2, Semaines(1, 26));
    Remplir(0, {{0, p2}});
    const uint32_t n = LigneDuCours(demi);
    const TLigneCoursDeRessource l = Ligne(n);
    EXPECT_EQ(l.Semaines, Semaines(1, 26));
    // Every week of its own: the weekly figure is the course's; the year counts the active weeks.
    EXPECT_DOUBLE_EQ(l.DureeAlternee.Valeur, l.DureeNette.Valeur);
    EXPECT_DOUBLE_EQ(l.CumulDureeAlternee.Valeur, 52 * l.DureeAlternee.Valeur);
    // The row shows its frequency as a number of weeks, and the alternation column then gives 26,
    // the count of weeks from 1 to 26.
    ASSERT_TRUE(FrequenceEnSemaines(l));
    EXPECT_EQ(TexteColonneCoursDeRessource(n, C::Alternance), "26");
    // Totals never count weeks.
    EXPECT_FALSE(FrequenceEnSemaines(Ligne(LigneDe(GL::TotalRessource))));
}

TEST_F(CoursDeRessource, LevelsShowTotalsByKindAreStoredAndMarkTheBaseModified)
{
    Remplir(2, {{2, classe}});
    // Taken at level 3, so this counts every row, and the loop below can also reach those a lower
    // level hides.
    const uint32_t toutes = NombreLignesCoursDeRessource();
    EXPECT_EQ(NombreLignesVisibles(), toutes);
    struct Cas {
        uint8_t niveau;
        std::vector<GL> montres;
    };
    // Each level adds one kind of row to the level before it, from the class totals down to the
    // courses.
    const Cas cas[] = {
        {0, {GL::TotalClasse}},
        {1, {GL::TotalClasse, GL::TotalRessource}},
        {2, {GL::TotalClasse, GL::TotalRessource, GL::TotalMatiere}},
        {3, {GL::TotalClasse, GL::TotalRessource, GL::TotalMatiere, GL::Cours}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.niveau));
        // The flag is cleared at each pass, so finding it set afterwards proves that applying the
        // level marked the base.
        EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
        // Something must be selected first, or the empty selection checked after the change would
        // prove nothing.
        Selectionner({c1});
        AppliquerNiveau(c.niveau);
        EXPECT_EQ(NiveauCoursDeRessource(2), c.niveau);
        EXPECT_TRUE(EntreeFichierBase(NumeroBaseCourante).Modifie());
        EXPECT_TRUE(Selection().empty());
        const uint32_t visibles = NombreLignesVisibles();
        for (uint32_t rang = 1; rang <= toutes; ++rang) {
            const TLigneCoursDeRessource l = Ligne(LigneCoursDeRessourceAuRang(rang));
            const bool montre = std::find(c.montres.begin(), c.montres.end(), GenreLigne(l)) != c.montres.end();
            EXPECT_EQ(l.Visible, montre ? 1 : 0);
            // The shown rows come first.
            EXPECT_EQ(rang <= visibles, montre);
        }
    }
    // The other displays keep their own level; a new table follows the stored one.
    EXPECT_EQ(NiveauCoursDeRessource(0), 3);
    AppliquerNiveau(1);
    // The new fill must take level 1 from the stored value, not fall back to showing everything.
    Remplir(2, {{2, classe}});
    for (const auto& l : Lignes())
        EXPECT_EQ(l.Visible, GenreLigne(l) == GL::TotalClasse || GenreLigne(l) == GL::TotalRessource ? 1 : 0);
}

TEST_F(CoursDeRessource, ClicksOnTotalsExpandAndCollapseWhatLiesUnder)
{
    Remplir(2, {{2, classe}});
    AppliquerNiveau(0);
    // Row numbers hold while rows are shown and hidden, but ranks move, so the test keeps numbers
    // from one click to the next.
    const uint32_t totalClasse = LigneDe(GL::TotalClasse);
    ASSERT_EQ(NombreLignesVisibles(), 1u);
    // The class total shows the resource totals: the class and its two parts.
    ASSERT_TRUE(BasculerLigneCoursDeRessource(totalClasse));
    // The class total plus the resource totals of the class, part A and part B make 4 rows.
    EXPECT_EQ(NombreLignesVisibles(), 4u);
    // A resource total shows its subject totals, a subject total its course rows.
    const uint32_t totalPartieA = LigneDe(GL::TotalRessource, 2);
    ASSERT_EQ(Ligne(totalPartieA).Ressource, a);
    ASSERT_TRUE(BasculerLigneCoursDeRessource(totalPartieA));
    // Part A: (Français) and (Maths) subject totals.
    EXPECT_EQ(NombreLignesVisibles(), 6u);
    uint32_t totalMatiere = 0;
    // Only the visible ranks are searched, and Part A's two subject totals are among them; the
    // last match is kept. Either would do, as each has a single course under it.
    for (uint32_t rang = 1; rang <= NombreLignesVisibles(); ++rang) {
        const uint32_t n = LigneCoursDeRessourceAuRang(rang);
        if (GenreLigne(Ligne(n)) == GL::TotalMatiere && Ligne(n).Ressource == a)
            totalMatiere = n;
    }
    ASSERT_NE(totalMatiere, 0u);
    ASSERT_TRUE(BasculerLigneCoursDeRessource(totalMatiere));
    // One more row, 6 + 1: the only course of part A in that subject.
    EXPECT_EQ(NombreLignesVisibles(), 7u);
    // Collapsing the resource total hides its subject totals and course rows.
    ASSERT_TRUE(BasculerLigneCoursDeRessource(totalPartieA));
    // One click on the resource total removes three rows at once, its two subject totals and the
    // course opened below one of them: 7 - 3 = 4.
    EXPECT_EQ(NombreLignesVisibles(), 4u);
    // The class total, its next row shown: everything under it goes.
    ASSERT_TRUE(BasculerLigneCoursDeRessource(totalClasse));
    EXPECT_EQ(NombreLignesVisibles(), 1u);
    // A course row has nothing under it, so the click is refused.
    EXPECT_FALSE(BasculerLigneCoursDeRessource(LigneDuCours(c1)));
}

TEST_F(CoursDeRessource, SelectedRowsFillTheContextSonsGiveTheirFathersAndTotalsAddNothing)
{
    Remplir(0, {{0, p1}});
    // One row of each case: a plain course, a son and a total, which has no course to give.
    const std::vector<uint32_t> choisies = {LigneDuCours(c1), LigneDuCours(f1), LigneDe(GL::TotalRessource)};
    // With false the returned list has the father in place of f1, while the selection read on the
    // next line keeps the son itself.
    EXPECT_EQ(AppliquerSelectionCoursDeRessource(choisies, false), (std::vector<uint32_t>{c1, pere}));
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{c1, f1}));
    // The rows of the context's courses, by rank.
    std::vector<uint32_t> rangs = {RangLigneCoursDeRessource(LigneDuCours(c1)), RangLigneCoursDeRessource(LigneDuCours(f1))};
    // The function gives the rows by rank, so the expected ranks are sorted as well.
    std::sort(rangs.begin(), rangs.end());
    Selectionner({c1, pere});
    // The context holds the father, which has no row of its own here; the rank of its son's row is
    // returned for it.
    EXPECT_EQ(RangsDuContexteCoursDeRessource(), rangs);
    // With true the son is returned itself and not replaced by its father.
    EXPECT_EQ(AppliquerSelectionCoursDeRessource({LigneDuCours(f1)}, true), (std::vector<uint32_t>{f1}));
    // Every listed course, for the placement commands.
    RemplirContexteCoursRessource();
    EXPECT_EQ(Selection(), (std::vector<uint32_t>{c1, c2, f1, semestriel}));
}

// Adds a weighting of 3 over 2 to the courses of the base class, and readers for the two places it
// can be stored: the course and the teacher's relation.
class PonderationCoursDeRessource : public CoursDeRessource {
protected:
    void SetUp() override
    {
        CoursDeRessource::SetUp();
        ASSERT_TRUE(CreerPonderation(3, 2, false));
        ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    }
    uint32_t PonderationCours(uint32_t cours) { return Lu(cours).Ponderation; }
    // The search makes the relation current and the weighting is read from that record, so this
    // also moves the current relation.
    uint32_t PonderationRelation(uint32_t cours, uint32_t professeur)
    {
        EXPECT_TRUE(ChercherRelationCoursRessource(0, professeur, cours));
        return RelationCoursRessourceCourante()->Ponderation;
    }
    uint32_t ponderation = 0;
};

TEST_F(PonderationCoursDeRessource, CoursesInClosedPeriodsAreLeftAndSaySo)
{
    // c1 and the course created below both follow the trimesters, so both are touched by the
    // closed T1.
    Cloturer(t1);
    // Kept for comparison after each call: a refused command must leave the current weeks
    // unchanged.
    const S avant = SemainesCourantes();
    const uint32_t autre = Avec(CoursDe(trimestres), maths, {{0, p1}});
    struct Cas {
        std::vector<uint32_t> cours;
        bool confirmations;
        size_t boites;
    };
    // One course: always told; several, all closed: told with the confirmation preference only.
    const Cas cas[] = {{{c1}, false, 1}, {{c1}, true, 1}, {{c1, autre}, true, 1}, {{c1, autre}, false, 0}};
    // All the cases can use the same two courses because none of them changes a weighting.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.cours.size()) + (c.confirmations ? " avec" : " sans"));
        MessagesEnregistres messages;
        PreferencesUtilisateur().AfficherConfirmations = c.confirmations;
        Selectionner(c.cours);
        // Returns false when no course was changed, whether or not a box was shown.
        EXPECT_FALSE(ChangerPonderationSelection(p1, ponderation));
        ASSERT_EQ(messages.Nombre(), c.boites);
        if (c.boites > 0) {
            EXPECT_TRUE(messages.Contient(TraduireCle("WinAffCoursDeRessourceAucunCoursNaEteModifie")));
            // The box names the closed period that blocks the change.
            EXPECT_TRUE(messages.Contient("T1"));
        }
        EXPECT_NE(PonderationCours(c1), ponderation);
        EXPECT_NE(PonderationCours(autre), ponderation);
        EXPECT_EQ(SemainesCourantes(), avant);
    }
}

TEST_F(PonderationCoursDeRessource, SomeClosedCoursesAreCountedAndTheOthersChange)
{
    Cloturer(t1);
    MessagesEnregistres messages(ResultatMessage::Oui);
    // The semesters have no closed period.
    Selectionner({c1, semestriel});
    // A mixed selection succeeds: c1 is refused for its closed period, the semester course
    // changes, and one box reports 1 of 2 left.
    EXPECT_TRUE(ChangerPonderationSelection(p1, ponderation));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffCoursDeRessourceDesCoursNOntPasEteModifies") + " (1/2)."));
    EXPECT_NE(PonderationCours(c1), ponderation);
    // p1 is the only teacher of this course, so the weighting goes to the course itself.
    EXPECT_EQ(PonderationCours(semestriel), ponderation);
}

TEST_F(PonderationCoursDeRessource, AShorterActivePeriodAsksAlwaysAndOneTeacherOrSeveralDecideWhatChanges)
{
    Activer(t2);
    PreferencesUtilisateur().AfficherConfirmations = false;
    {
        // This recorder lives in its own block, so its no is gone before the yes of the second
        // part is installed.
        MessagesEnregistres messages(ResultatMessage::Non);
        Selectionner({c2});
        EXPECT_FALSE(ChangerPonderationSelection(p1, ponderation));
        // The question appears although the confirmations are off, because the active period is
        // shorter than the year.
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient(TraduireCle("WinAffCoursDeRessourcePeriodeActive") + " T2"));
        EXPECT_NE(PonderationCours(c2), ponderation);
    }
    // The father has two teachers: the teacher's relation takes the weighting, the course keeps its own.
    MessagesEnregistres messages(ResultatMessage::Oui);
    Selectionner({c2, pere});
    // One call writes to two places: c2 has p1 alone and takes the weighting on the course, while
    // the father also has p2, so only its relation with p1 takes it.
    EXPECT_TRUE(ChangerPonderationSelection(p1, ponderation));
    EXPECT_EQ(PonderationCours(c2), ponderation);
    EXPECT_NE(PonderationCours(pere), ponderation);
    EXPECT_EQ(PonderationRelation(pere, p1), ponderation);
    EXPECT_NE(PonderationRelation(pere, p2), ponderation);
    // The active weeks are still those of T2, 13 to 30, after the change.
    EXPECT_EQ(SemainesCourantes(), Semaines(13, 30));
}

TEST_F(PonderationCoursDeRessource, TheCalendarWeeksComeBackWhenTheBoxThrows)
{
    Activer(t2);
    // The weeks of the calendars are noted before the call, to be compared once the exception has
    // passed through it.
    const S avant = SemainesDesCalendriers(1);
    // Puts a message box that throws in place of the usual one. The period is partial, so the
    // command has to ask and the exception leaves it halfway.
    TInstallationCrochet<TCrochetAfficherMessage> lanceur(
        CrochetsDuMessage().AfficherMessage,
        [](bool, const std::string&, const std::string&, uint8_t, uint8_t, PanneauMessage, int32_t, int32_t, int32_t,
           bool) -> int32_t { throw std::runtime_error("boîte"); });
    Selectionner({c2});
    EXPECT_THROW(ChangerPonderationSelection(p1, ponderation), std::runtime_error);
    // Both the current weeks and the calendars' weeks must be as before, so whatever the command
    // changes for its own work has to be undone on the exception path as well.
    EXPECT_EQ(SemainesCourantes(), Semaines(13, 30));
    EXPECT_EQ(SemainesDesCalendriers(1), avant);
}

} // namespace test_cours_de_ressource
