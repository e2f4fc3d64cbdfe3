/*
 * Checks the balance of planned against assured teaching time, shown in rows by subject, then
 * level, then class. The fixture builds a small school and its helpers place weekly courses whose
 * subject can be set per course or per class relation. A table of cases feeds one parameterised
 * test: a case prepares its courses, the balance is calculated over a range of days, and rows and
 * totals are compared in whole places. The preparation has to come before the calculation. Two
 * further tests cover the folding of rows and the dates that bound the balance.
 */
#include "forecast/displays/WinAffBilanVOK.h"

#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace test_bilan_vok {

// A row as the test reads it: kind, subject, level, class, planned and assured places.
using Ligne = std::tuple<uint8_t, std::string, std::string, std::string, double, double>;

// First value of each resource pair handed to CoursPlace: 0 goes with a teacher's record number, 2
// with a class's.
constexpr uint8_t GenreProf = 0, GenreClasse = 2;
// The kind of a row is also its depth: the folding test prints 0 for a subject, 1 for a level and
// 2 for a class.
constexpr uint8_t M = GenreLigneBilan::Matiere, N = GenreLigneBilan::Niveau, C = GenreLigneBilan::Classe;

// Two classes share a level and classe3 gets none, so rows with a named level and rows with an
// empty one can both be produced.
class BilanVOKTest : public vok::test::EcolePlacement {
public:
    static constexpr uint32_t W = 56; // places of a calendar week: 7 days of 8
    void SetUp() override
    {
        // Set ahead of the base SetUp, so the flag is already false while the base builds the
        // school.
        AvecCoursDeLEcole = false;
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        ASSERT_TRUE(CreerNiveau("Sixième"));
        // The level just created is the current record of TableNiveau, so its number is read
        // before anything else moves that table.
        const uint32_t sixieme = XiNumeroCourant(cadre::Handle(TableNiveau));
        for (uint32_t classe : {classe1, classe2}) {
            // ModifierNiveauClasseCourante acts on the current class, hence the read first.
            ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
            ASSERT_TRUE(ModifierNiveauClasseCourante(sixieme, false));
        }
        classe3 = Classe("Atelier");
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
        francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A course of the subject, placed every week.
    uint32_t CoursPlace(uint32_t matiere, uint32_t duree, uint32_t place, std::initializer_list<RessourceCours> ressources)
    {
        // The course is read back into the shared current record, given its subject and saved, and
        // only then placed. S::Toutes() places it in every week, so a range of two open weeks
        // counts it twice.
        const uint32_t cours = Cours(duree, ressources);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        EXPECT_TRUE(XiModifier(c));
        Placer(cours, place, S::Toutes());
        return cours;
    }
    // The n-th relation of the course to the class taught under its own subject.
    static void MatiereDeRelationDeClasse(uint32_t cours, uint32_t classe, size_t rang, uint32_t matiere)
    {
        size_t n = 0;
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        // The count n++ is the last operand, so relations to other resources do not advance it.
        // With relations to classe3, classe3 and classe1 and rang 1, the first match compares 0
        // and is passed over, the second compares 1 and is changed.
        for (uint32_t relation : RelationsDuCours(cours))
            if (XiLireArticle(r, relation) && r->GenreRessource == GClasse && r->Ressource == classe && n++ == rang) {
                r->Matiere = matiere;
                ASSERT_TRUE(XiModifier(r));
                return;
            }
        FAIL() << "relation introuvable";
    }
    // Every row at depth 2, durations in places.
    static std::vector<Ligne> Lignes(TInfosAffichageBilanVOK& bilan)
    {
        // Depth 2 opens the rows down to the classes; at a lower depth the loop below would see
        // fewer rows.
        bilan.FixerNiveau(2);
        const double place = TOutilDuree::DureeDeNombreDePas(1).Valeur;
        std::vector<Ligne> lignes;
        // Displayed rows are numbered from 1, so the count itself is a valid row number.
        for (uint32_t n = 1; n <= bilan.NombreLignesAffichees(); ++n) {
            const TLigneBilanVOK* l = bilan.LigneAffichee(n);
            // A shortfall is negative: 4 places assured of 6 planned give a gap of -2 places.
            EXPECT_DOUBLE_EQ(l->Ecart, l->DureeAssuree - l->DureePrevue);
            // Durations are floating-point fractions; dividing by one place and rounding gives
            // whole numbers that the tuples can compare exactly.
            lignes.emplace_back(l->Genre, l->LibelleMatiere, l->LibelleNiveau, l->NomClasse,
                                std::round(l->DureePrevue / place), std::round(l->DureeAssuree / place));
        }
        return lignes;
    }
    // Weeks count from 1 and days from 0: Jour(9, 0) is the first day of the year plus 56, the
    // Monday of week 9.
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7.0 * (semaine - 1) + jour; }
    // Place counted from the start of the year, with the week from 1 and the day and slot from 0:
    // P(9, 1, 2) = 8 * 56 + 1 * 8 + 2 = 458.
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau) { return uint32_t(semaine - 1) * W + jour * 8 + creneau; }

public:
    // Public readers for the preparation lambdas, which stand outside the class and cannot reach
    // protected numbers such as maths.
    uint32_t Maths() const { return maths; }
    uint32_t Francais() const { return francais; }
    uint32_t Prof1() const { return prof1; }
    uint32_t Prof2() const { return prof2; }
    uint32_t Classe1() const { return classe1; }
    uint32_t Classe2() const { return classe2; }
    uint32_t Classe3() const { return classe3; }
    void CoursNonPlace() { Cours(2, {{GClasse, classe1}}); }

protected:
    uint32_t classe3 = 0, maths = 0, francais = 0;
};

// Both debut and fin belong to the range. The totals prevu and assure add up the subject rows
// alone, because level and class rows repeat the same places: two subjects of 1 place give 2,
// however many rows lie below them.
struct CasBilan {
    const char* nom;
    void (*preparer)(BilanVOKTest&);
    double debut, fin; // days from the first day of the year
    std::vector<Ligne> lignes;
    double prevu, assure;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its output; without it
// the parameter would be dumped as bytes.
void PrintTo(const CasBilan& c, std::ostream* os) { *os << c.nom; }

class BilanVOKCasTest : public BilanVOKTest, public ::testing::WithParamInterface<CasBilan> {
public:
    // Wednesday, 2 places, the two classes of the level under one subject.
    static uint32_t DeuxClasses(BilanVOKTest& t)
    {
        // The cast holds because the cases are run from the TEST_P body, whose object is a
        // BilanVOKCasTest.
        return static_cast<BilanVOKCasTest&>(t).CoursPlace(
            t.Maths(), 2, 16, {{GenreProf, t.Prof1()}, {GenreClasse, t.Classe1()}, {GenreClasse, t.Classe2()}});
    }
};

// Subject and level rows show 2 and not 4: one session of 2 places counts once there, although two
// classes follow it. It must stay above Cas, which copies it while the globals of the file are
// initialised in order.
const std::vector<Ligne> DeuxClassesDeuxPlaces = {{M, "Mathématiques", "", "", 2, 2},
                                                  {N, "Mathématiques", "Sixième", "", 2, 2},
                                                  {C, "Mathématiques", "Sixième", "6A", 2, 2},
                                                  {C, "Mathématiques", "Sixième", "6B", 2, 2}};

// Offsets 7 * 8 and 7 * 8 + 6 are the Monday and Sunday of week 9, and 7 * 10 + 6 is the Sunday of
// week 11. The lambdas must capture nothing, or they would not convert to the function pointer
// preparer.
const CasBilan Cas[] = {
    // The same course left unplaced and one made a council add nothing.
    {"DeuxClassesDUnNiveau",
     [](BilanVOKTest& t) {
         BilanVOKCasTest::DeuxClasses(t);
         t.CoursNonPlace();
         // Place 20 is the fifth of Wednesday, clear of places 16 and 17 used by DeuxClasses.
         // Subject and class match a counted course, so the status is what keeps 6A at 2 places.
         ASSERT_TRUE(FixerStatutCours(t.CoursPlace(t.Maths(), 2, 20, {{GenreClasse, t.Classe1()}}), StatutCours::ConseilDeClasse));
     },
     7 * 8, 7 * 8 + 6, DeuxClassesDeuxPlaces, 2, 2},
    // Wednesday of week 10 is a holiday: weeks 9 and 11 only.
    {"JourFerie", [](BilanVOKTest& t) { BilanVOKCasTest::DeuxClasses(t); }, 7 * 8, 7 * 10 + 6,
     {{M, "Mathématiques", "", "", 4, 4},
      {N, "Mathématiques", "Sixième", "", 4, 4},
      {C, "Mathématiques", "Sixième", "6A", 4, 4},
      {C, "Mathématiques", "Sixième", "6B", 4, 4}},
     4, 4},
    {"Annulation",
     [](BilanVOKTest& t) {
         const uint32_t cours = BilanVOKCasTest::DeuxClasses(t);
         TypeDomaineHebdomadaire ajoutees;
         // Week 9 is the whole range of this case, so nothing is assured while the planned 2
         // places remain.
         ASSERT_TRUE(AnnulerCoursDansSemaines(cours, CauseAnnulation::Manuelle, TypeDomaineHebdomadaire::DeA(9, 9), ajoutees));
     },
     7 * 8, 7 * 8 + 6,
     {{M, "Mathématiques", "", "", 2, 0},
      {N, "Mathématiques", "Sixième", "", 2, 0},
      {C, "Mathématiques", "Sixième", "6A", 2, 0},
      {C, "Mathématiques", "Sixième", "6B", 2, 0}},
     2, 0},
    // The teacher absent for the middle of a Tuesday course of 6 places: the course is replaced that week by two
    // substitutes of 2 places, assured and not planned.
    {"Remplacement",
     [](BilanVOKTest& t) {
         // Places 8 to 13, the first six of Tuesday.
         t.CoursPlace(t.Francais(), 6, 8, {{GenreProf, t.Prof2()}, {GenreClasse, t.Classe1()}});
         // Slots 2 and 3 of that Tuesday are places 10 and 11 of the week. Two places before and
         // two after them remain, which makes 4 assured of 6 planned.
         ASSERT_TRUE(AjouterAbsenceEtAppliquer(BilanVOKTest::P(9, 1, 2), BilanVOKTest::P(9, 1, 3), MotifAbsenceDIdent(1),
                                               t.Prof2(), 0));
     },
     7 * 8, 7 * 8 + 6,
     {{M, "Français", "", "", 6, 4}, {N, "Français", "Sixième", "", 6, 4}, {C, "Français", "Sixième", "6A", 6, 4}},
     6, 4},
    // One class under two subjects through two relations, beside a class of a level under the course's own
    // subject: the class without level under its own level row, ahead of the named level.
    {"UneClasseSousDeuxMatieres",
     [](BilanVOKTest& t) {
         const uint32_t cours =
             t.CoursPlace(t.Maths(), 1, 0, {{GenreClasse, t.Classe3()}, {GenreClasse, t.Classe3()}, {GenreClasse, t.Classe1()}});
         // Both relations point at the same class, so their rank tells them apart. The single
         // place then counts once under each subject, and the totals reach 2 for a course of
         // length 1.
         BilanVOKTest::MatiereDeRelationDeClasse(cours, t.Classe3(), 0, t.Maths());
         BilanVOKTest::MatiereDeRelationDeClasse(cours, t.Classe3(), 1, t.Francais());
     },
     7 * 8, 7 * 8 + 6,
     {{M, "Français", "", "", 1, 1},
      {N, "Français", "", "", 1, 1},
      {C, "Français", "", "Atelier", 1, 1},
      {M, "Mathématiques", "", "", 1, 1},
      {N, "Mathématiques", "", "", 1, 1},
      {C, "Mathématiques", "", "Atelier", 1, 1},
      {N, "Mathématiques", "Sixième", "", 1, 1},
      {C, "Mathématiques", "Sixième", "6A", 1, 1}},
     2, 2},
    // A Monday course and a range from Tuesday of week 9 to Monday of week 10: week 9 is among the range's weeks,
    // its Monday is not.
    {"JourHorsDeLaPeriode", [](BilanVOKTest& t) { t.CoursPlace(t.Maths(), 1, 0, {{GenreClasse, t.Classe1()}}); },
     7 * 8 + 1, 7 * 9,
     {{M, "Mathématiques", "", "", 1, 1},
      {N, "Mathématiques", "Sixième", "", 1, 1},
      {C, "Mathématiques", "Sixième", "6A", 1, 1}},
     1, 1},
};

TEST_P(BilanVOKCasTest, PlannedAndAssuredHours)
{
    const CasBilan& c = GetParam();
    // A failed ASSERT inside the preparation leaves that lambda alone; the calculation below still
    // runs and may report mismatches as well.
    c.preparer(*this);
    TInfosAffichageBilanVOK bilan;
    bilan.CalculerBilan(InfosBase().DateDebutAnnee + c.debut, InfosBase().DateDebutAnnee + c.fin);
    EXPECT_EQ(Lignes(bilan), c.lignes);
    const double place = TOutilDuree::DureeDeNombreDePas(1).Valeur;
    EXPECT_DOUBLE_EQ(std::round(bilan.TotalPrevu() / place), c.prevu);
    EXPECT_DOUBLE_EQ(std::round(bilan.TotalAssure() / place), c.assure);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Bilan, BilanVOKCasTest, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<CasBilan>& i) { return std::string(i.param.nom); });

TEST_F(BilanVOKTest, DepthAndFoldingShowDirectChildrenAndHideEveryDescendant)
{
    CoursPlace(maths, 1, 0, {{GClasse, classe1}, {GClasse, classe3}});
    CoursPlace(francais, 1, 1, {{GClasse, classe2}});
    TInfosAffichageBilanVOK bilan;
    bilan.CalculerBilan(Jour(9, 0), Jour(9, 6));
    // Writes a row as depth, initials of subject and level, and class name: 2MS6A is class 6A
    // under Sixième in Mathématiques. An empty level adds no letter, so 1M is the level row of the
    // class without level.
    auto affichees = [&] {
        std::vector<std::string> t;
        for (uint32_t n = 1; n <= bilan.NombreLignesAffichees(); ++n) {
            const TLigneBilanVOK* l = bilan.LigneAffichee(n);
            t.push_back(std::to_string(l->Genre) + l->LibelleMatiere.substr(0, 1) + l->LibelleNiveau.substr(0, 1) +
                        l->NomClasse);
        }
        return t;
    };
    EXPECT_EQ(affichees(), (std::vector<std::string>{"0F", "0M"}));
    bilan.BasculerLigne(2); // Mathématiques unfolded: its levels, not their classes
    EXPECT_EQ(affichees(), (std::vector<std::string>{"0F", "0M", "1M", "1MS"}));
    // Row 4 is now 1MS; opening it brings in its class, while 1M above stays closed.
    bilan.BasculerLigne(4);
    EXPECT_EQ(affichees(), (std::vector<std::string>{"0F", "0M", "1M", "1MS", "2MS6A"}));
    bilan.BasculerLigne(2); // folded: every descendant hidden, and folded again
    EXPECT_EQ(affichees(), (std::vector<std::string>{"0F", "0M"}));
    bilan.BasculerLigne(2);
    EXPECT_EQ(affichees(), (std::vector<std::string>{"0F", "0M", "1M", "1MS"}));
    // Setting the depth opens every subject, including Français, which had not been touched.
    bilan.FixerNiveau(1);
    EXPECT_EQ(affichees(), (std::vector<std::string>{"0F", "1FS", "0M", "1M", "1MS"}));
    ASSERT_TRUE(bilan.AllerALaLigneAffichee(5));
    EXPECT_EQ(bilan.LigneCourante()->LibelleNiveau, "Sixième");
    // A row number past the end does not keep the former row: it fails and leaves no current row.
    EXPECT_FALSE(bilan.AllerALaLigneAffichee(6));
    EXPECT_EQ(bilan.LigneCourante(), nullptr);
}

TEST_F(BilanVOKTest, TheFirstRangeIsTheWeekOfTodayAndAChoiceOfWeeksBecomesOneRun)
{
    // Both dates are shared state that the test overwrites, hence the guards.
    vok::test::GardeValeur<double> debut(DateDebutBilan(), 0.0), fin(DateFinBilan(), 0.0);
    struct Cas {
        double aujourdhui;
        double debut, fin;
    };
    // Thursday noon of week 5 gives Monday to Sunday of that week; a day before the year falls
    // back to week 1, one after it to week 52.
    for (const Cas& c : std::vector<Cas>{{Jour(5, 3) + 0.5, Jour(5, 0), Jour(5, 6)},
                                         {Jour(1, 0) - 30, Jour(1, 0), Jour(1, 6)},
                                         {Jour(52, 6) + 40, Jour(52, 0), Jour(52, 6)}}) {
        // A start of 0 stands for no range chosen yet. The previous turn left a date there, which
        // would otherwise be kept.
        DateDebutBilan() = 0;
        InitialiserDatesBilan(c.aujourdhui);
        EXPECT_EQ(DateDebutBilan(), c.debut);
        EXPECT_EQ(DateFinBilan(), c.fin);
    }
    // A range chosen earlier stays, brought into the year.
    DateDebutBilan() = Jour(3, 2);
    // Week 60 lies past the end of the year, so the end is cut back to DateFinAnnee while the
    // start stays.
    DateFinBilan() = Jour(60, 0);
    InitialiserDatesBilan(Jour(20, 0));
    EXPECT_EQ(DateDebutBilan(), Jour(3, 2));
    EXPECT_EQ(DateFinBilan(), InfosBase().DateFinAnnee);

    TypeDomaineHebdomadaire semaines;
    semaines.Inclure(3);
    semaines.Inclure(7);
    double d = 0, f = 0;
    // The set is changed in place: weeks 3 and 7 become the run 3 to 7, with the dates from the
    // Monday of week 3 to the Sunday of week 7.
    DatesDesSemainesBilan(semaines, d, f);
    EXPECT_EQ(semaines, S::DeA(3, 7));
    EXPECT_EQ(d, Jour(3, 0));
    EXPECT_EQ(f, Jour(7, 6));
    semaines = S::Vide(); // empty: the week of the start
    // Here d is also an input: it still holds the Monday of week 3 from the call above, which
    // decides the week taken.
    DatesDesSemainesBilan(semaines, d, f);
    EXPECT_EQ(semaines, S::DeA(3, 3));
    EXPECT_EQ(f, Jour(3, 6));
}

} // namespace test_bilan_vok
