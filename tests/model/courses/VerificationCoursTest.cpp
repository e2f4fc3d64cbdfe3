/*
 * Checks the verification of the course table, together with the trace texts, the renumbering of
 * idents and one conversion step. The fixture's Cours builds a baseline course, into which a test
 * plants faults through the callback or Modifier. These then meet either the walk of the whole
 * table or a single check on the current course, which Courant must select first. In both, the
 * first flag allows repairs and the second asks for messages.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Disciplines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_verification_cours {

using S = TypeDomaineHebdomadaire;

class VerificationCoursTest : public vok::test::TablesDeTest {
protected:
    VerificationCoursTest() : TablesDeTest(21, {&TableCours, &TableRelationCours, &TableRelationCoursRessource}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
        professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    // A teaching course of every week with a teacher, unplaced; `f` changes its record. Answers its number.
    uint32_t Cours(const std::function<void(TCours&)>& f = {}, bool avecProfesseur = true)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        const uint32_t n = CoursCourant();
        if (avecProfesseur) {
            EXPECT_TRUE(AjouterRessourceAuCours(n, professeur, GenreRessource::Professeur, S::Toutes()));
        }
        Modifier(n, [&](TCours& x) {
            x.Duree = 2;
            x.DomainePotentiel = S::Toutes();
            // Outside a family a course names itself as its father, which the last trace in
            // TraceLines relies on.
            x.CoursPere = n;
            x.Place = NONPLACE();
            x.Etat = EtatCours::NonPlace;
            x.Periode = PeriodeCours::SemaineAB;
            if (f)
                f(x);
        });
        return n;
    }
    static void Modifier(uint32_t n, const std::function<void(TCours&)>& f)
    {
        TCours* c = cadre::Article<TCours>(TableCours);
        // A failed ASSERT here leaves this helper without changing the record, but the calling
        // test carries on.
        ASSERT_TRUE(XiLireArticle(c, n));
        f(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    static TCours Lire(uint32_t n)
    {
        TCours* c = cadre::Article<TCours>(TableCours);
        // The function answers a value, so EXPECT is used: the ASSERT macros need a function
        // returning void. Reading also moves the table to course n.
        EXPECT_TRUE(XiLireArticle(c, n));
        return *c;
    }
    static bool Courant(uint32_t n) { return ChercherCours(n); }
    // A father and its son with their kinds.
    static void Famille(uint32_t pere, uint32_t fils)
    {
        // The relation and the two kinds are stored separately, and a kind without its relation
        // counts as a fault: the conversion test loses such a course.
        ASSERT_TRUE(AjouterRelationCours(pere, fils));
        Modifier(pere, [](TCours& c) { c.Parente = ParenteCours::Pere; });
        Modifier(fils, [](TCours& c) { c.Parente = ParenteCours::Fils; });
    }
    // The two escaped bytes are the degree sign in UTF-8; course 7 is traced as Cours : N°7;
    static std::string Trace(uint32_t n) { return "Cours : N\xC2\xB0" + std::to_string(n) + ";"; }

    uint32_t professeur = 0;
};

TEST_F(VerificationCoursTest, ACourseWithTwoFaultsIsReportedOncePerWalkInChainOrder)
{
    const uint32_t n = Cours([](TCours& c) {
        c.LibelleCours = 77;
        c.Discipline = 0x5555;
    });
    vok::test::MessagesEnregistres messages;
    // A walk stops at the first fault of a course, so the label is repaired now and the discipline
    // in the next walk. It answers false even though the fault is repaired; a true answer takes a
    // walk that finds nothing.
    EXPECT_FALSE(VerifierTableCours(true, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"NumeroLibelle incorrect pour le cours " + Trace(n)}));
    messages.Effacer();
    EXPECT_FALSE(VerifierTableCours(true, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"NumeroDiscipline incorrect pour le cours " + Trace(n)}));
    messages.Effacer();
    EXPECT_TRUE(VerifierTableCours(true, true));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(+Lire(n).LibelleCours, 0u);
    EXPECT_EQ(+Lire(n).Discipline, DisciplineSansNom());

    // Reported only, nothing changes.
    Modifier(n, [](TCours& c) { c.LibelleCours = 77; });
    EXPECT_FALSE(VerifierTableCours(false, true));
    EXPECT_EQ(+Lire(n).LibelleCours, 77u);
}

TEST_F(VerificationCoursTest, OnlyTheKinCheckAnswersTrueOnceRepaired)
{
    const uint32_t n = Cours([](TCours& c) {
        c.Parente = ParenteCours::Pere;
        c.CoursDeposePar = 999;
    });
    ASSERT_TRUE(Courant(n));
    // True here does not mean that nothing was wrong: the kind was changed to Simple. The
    // CoursDeposePar check answers false when it repairs and true on the next run.
    EXPECT_TRUE(VerifierCoursParente(true, false));
    EXPECT_EQ(Lire(n).Parente, ParenteCours::Simple);
    ASSERT_TRUE(Courant(n));
    EXPECT_FALSE(VerifierCoursDeposePar(true, false));
    EXPECT_EQ(+Lire(n).CoursDeposePar, 0u);
    ASSERT_TRUE(Courant(n));
    EXPECT_TRUE(VerifierCoursDeposePar(true, false));
}

TEST_F(VerificationCoursTest, AFatherWithoutSonsBecomesAnUnplacedSimpleCourse)
{
    struct Cas {
        uint8_t periode, attendue;
    };
    for (const Cas& cas : {Cas{PeriodeCours::SemaineA, PeriodeCours::SemaineQ},
                           Cas{PeriodeCours::SemaineAB, PeriodeCours::SemaineAB}}) {
        const uint32_t n = Cours([&](TCours& c) {
            c.Parente = ParenteCours::Pere;
            c.Etat = EtatCours::Pose;
            // Starting placed, with weeks, shows that the repair withdraws the place and empties
            // the weeks as well as changing the kind.
            c.Place = 3;
            c.Periode = cas.periode;
            c.DomaineCours = S::Toutes();
        });
        ASSERT_TRUE(Courant(n));
        EXPECT_FALSE(VerifierCoursPereSansFils(true, false));
        const TCours c = Lire(n);
        EXPECT_EQ(c.Parente, ParenteCours::Simple);
        EXPECT_EQ(c.Etat, EtatCours::EnEchec);
        EXPECT_EQ(+c.Place, NONPLACE());
        EXPECT_TRUE(c.DomaineCours.EstVide());
        EXPECT_EQ(c.Periode, cas.attendue);
        EXPECT_EQ(c.EstExtrait, 1);
    }
}

TEST_F(VerificationCoursTest, ACourseWithoutResourceIsReportedAndKept)
{
    const uint32_t n = Cours({}, false);
    vok::test::MessagesEnregistres messages;
    // Repairs are allowed, yet there is none for this fault: the course is reported and kept, and
    // the walk answers false.
    EXPECT_FALSE(VerifierTableCours(true, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"Cours sans ressource " + Trace(n)}));
    EXPECT_TRUE(CoursExiste(n));
}

TEST_F(VerificationCoursTest, ASonOverrunningItsFatherIsShortenedAndOneBeyondItFailsTheFather)
{
    const uint32_t pere = Cours([](TCours& c) {
        c.Duree = 4;
        c.Place = 0;
        c.Etat = EtatCours::Pose;
    });
    // The father covers places 0 to 3. A son's place counts from its father's start, so this one
    // would end at 2 + 3 = 5, past 4, and is cut to 4 - 2 = 2 places.
    const uint32_t fils = Cours([&](TCours& c) {
        c.CoursPere = pere;
        c.Duree = 3;
        c.Place = 2;
        c.Etat = EtatCours::Pose;
    });
    Famille(pere, fils);
    ASSERT_TRUE(Courant(fils));
    EXPECT_FALSE(VerifierCoursFinJournee(true, false));
    EXPECT_EQ(+Lire(fils).Duree, 2u);

    // Starting at the father's end: nothing to shorten.
    Modifier(fils, [](TCours& c) { c.Place = 4; });
    vok::test::MessagesEnregistres messages;
    ASSERT_TRUE(Courant(fils));
    // At offset 4 the father has 4 - 4 = 0 places left, so the son is deleted and the father, its
    // only son gone, becomes a simple course in failure without a place.
    EXPECT_FALSE(VerifierCoursFinJournee(true, true));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, "Le cours fils finit au dela de son père " + Trace(fils));
    EXPECT_EQ(messages.Recus[1].Texte,
              "Correction impossible pour le cours " + Trace(fils) + " cours père mis en échec et dépersonnalisé.");
    EXPECT_FALSE(CoursExiste(fils));
    const TCours p = Lire(pere);
    EXPECT_EQ(p.Etat, EtatCours::EnEchec);
    EXPECT_EQ(+p.Place, NONPLACE());
    EXPECT_EQ(p.Parente, ParenteCours::Simple);
}

TEST_F(VerificationCoursTest, TraceLines)
{
    // Two values lie beyond signed ranges: 3000000000 exceeds 2147483647 and 0x8001 = 32769
    // exceeds 32767, so a signed conversion would show in the trace. Day 45000 is 15/03/2023; the
    // .75, or 18:00, is not traced.
    const uint32_t n = Cours([](TCours& c) {
        c.DerniereModif = 45000.75;
        c.Familles = 12;
        c.IdentifiantCours = 3000000000u;
        c.InfosCours = 0x8001;
    });
    ASSERT_TRUE(Courant(n));
    // The first argument is a mask whose bits choose the fields; 0 leaves the table name alone.
    EXPECT_EQ(TracerCoursCourant(0), "Cours");
    EXPECT_EQ(TracerCoursCourant(0, "note", 3), "   Cours note");
    EXPECT_EQ(TracerCoursCourant(uint64_t(1) << 38), "Cours : DerniereModif = 15/03/2023;");
    EXPECT_EQ(TracerCoursCourant(uint64_t(1) << 24 | uint64_t(1) << 34 | uint64_t(1) << 37),
              "Cours : Familles = 12; IdentifiantCours = 3000000000; InfosCours = 32769;");
    EXPECT_EQ(TracerCoursCourant(uint64_t(1) << 22 | uint64_t(1) << 32),
              "Cours : Etat = NonPlacé; Parente = CoursSimple;");
    EXPECT_EQ(TracerCours(n + 40, 1, "x", false, false, 2), "  Cours N\xC2\xB0" + std::to_string(n + 40) + " inconnu x");
    // With the fourth argument true the linked record follows on its own line, indented by 2. The
    // father here is the course itself, so its own number appears twice.
    EXPECT_EQ(TracerCours(n, uint64_t(1) << 33, "", true), "Cours : CoursPere = " + std::to_string(n) + ";\r\n  " + Trace(n));
}

// The dump names a course's weighting by its value and its modality by its label.
TEST_F(VerificationCoursTest, TheDumpNamesTheWeightingAndTheModalityOfTheCourse)
{
    ASSERT_TRUE(CreerPonderation(2.5, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerModalite(0, "AT", "Atelier"));
    const uint32_t modalite = XiNumeroCourant(cadre::Handle(TableModalite));
    const uint32_t n = Cours([&](TCours& c) {
        c.Ponderation = ponderation;
        c.Modalite = modalite;
    });
    const std::string p = std::to_string(ponderation), m = std::to_string(modalite);
    // The number stored in the course comes first, then a line read from the weighting's own
    // record.
    EXPECT_EQ(TracerCours(n, uint64_t(1) << 43, "", true),
              "Cours : Ponderation = " + p + ";\r\n  Ponderation : Valeur = " + LibellePonderation(ponderation) + ";");
    EXPECT_EQ(TracerCours(n, uint64_t(1) << 45, "", true),
              "Cours : Modalite = " + m + ";\r\n  Modalite : Libelle = 'Atelier';");
}

TEST_F(VerificationCoursTest, RenumberingGivesIdentsOneToNInTheirOrder)
{
    // With no course DernierIdentCours answers 1, and 4 after three: it is the next ident, not the
    // last one used.
    RenumeroterCours();
    EXPECT_EQ(DernierIdentCours(), 1u);
    const uint32_t a = Cours(), b = Cours(), c = Cours();
    // The idents follow another order than the creation: 5, 9 and 40 belong to b, c and a, which
    // therefore get 1, 2 and 3.
    Modifier(a, [](TCours& x) { x.Ident = 40; });
    Modifier(b, [](TCours& x) { x.Ident = 5; });
    Modifier(c, [](TCours& x) { x.Ident = 9; });
    RenumeroterCours();
    EXPECT_EQ(+Lire(b).Ident, 1u);
    EXPECT_EQ(+Lire(c).Ident, 2u);
    EXPECT_EQ(+Lire(a).Ident, 3u);
    EXPECT_EQ(DernierIdentCours(), 4u);
}

TEST_F(VerificationCoursTest, TheConversionStepDeletesCoursesOutOfStepWithTheirRelations)
{
    const uint32_t juste = Cours();
    const uint32_t faux = Cours([](TCours& c) { c.Parente = ParenteCours::Fils; });
    const uint32_t avant = Cours();
    Modifier(juste, [](TCours& x) { x.Ident = 40; });
    Modifier(avant, [](TCours& x) { x.Ident = 12; });
    ASSERT_TRUE(EtapeConversionInstallee(EtapeConversion::RelationsCours13056));
    const TypeVersion version{};
    EtapesDeConversion()[size_t(EtapeConversion::RelationsCours13056)](TContexteConversion{version, 21, false});
    EXPECT_TRUE(CoursExiste(juste));
    EXPECT_FALSE(CoursExiste(faux));
    // The courses kept are numbered again from 1, in their former order.
    EXPECT_EQ(+Lire(avant).Ident, 1u);
    EXPECT_EQ(+Lire(juste).Ident, 2u);
    // The deleted course takes no number: idents 12 and 40 become 1 and 2, and 3 comes next.
    EXPECT_EQ(DernierIdentCours(), 3u);
}

} // namespace test_verification_cours
