/*
 * Exercises the operation that replaces a school's classes with those of next year's forecast. The
 * fixture builds the forecast in SetUp through helpers that work on the current record of each
 * table, and keeps the record numbers for the tests. Each test then runs the operation and reads
 * the tables back by number: one follows the full result and repeats the run, one makes the run
 * fail halfway and compares the base with its earlier state, and one answers No to the
 * confirmation. The helpers depend on the level and the discipline, so SetUp must find or make
 * those two before any forecast class or service.
 */
#include "forecast/preparation/RecupererClassesPrev.h"

#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/structures/WinStructureClassePrev.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_recuperation_classes_prev {

// One hour as a fraction of a day, the unit the services' durations are written in: 3 h is 3 * H =
// 0.125.
constexpr double H = 1.0 / 24;

// The placement's small school (two classes and their courses) with next year's forecast: 3A (level 3, MEF
// M1 24 pupils and M2 4) and 3B (level 3, M1 20). 3A: MATHS 3 h + 1 h split, FRANCAIS split into two sons
// (2 h class, 1 h reduced). 3B: MATHS 3 h, EPS 2 h, HG switched off. The MATHS services of both classes share
// one whole-class structure; EPS stands alone in its own.
class RecupererClassesPrevTest : public vok::test::EcolePlacement {
protected:
    // The parent's SetUp comes first because it makes the school that the rest builds on. A fatal
    // assertion here keeps the test body from running, so no test works on a half-built forecast.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        niveau = NiveauDeRang(3);
        // A zero number means that no level was found; ClassePrev would otherwise give that zero
        // to both classes.
        ASSERT_NE(niveau, 0u);
        ASSERT_TRUE(CreerDiscipline("MATHEMATIQUES"));
        discipline = XiNumeroCourant(cadre::Handle(TableDiscipline));
        // 3A gets both MEF and 3B the first one only, so the two classes must end up with
        // different numbers of MEF ties, 2 and 1.
        const uint32_t m1 = Mef("M1"), m2 = Mef("M2");
        a = ClassePrev("3A", {{m1, 24}, {m2, 4}});
        b = ClassePrev("3B", {{m1, 20}});
        mathsA = Service(a, "MATHS", 3, 1);
        mathsB = Service(b, "MATHS", 3, 0);
        francais = Service(a, "FRANC", 3, 0);
        // Adding a son makes it the current service, so its number is read at once and the
        // duration calls that follow apply to it. The father is passed by number, which is why it
        // need not be made current again for the second son.
        ASSERT_TRUE(AjouterFilsServiceClassePrev(francais));
        filsClasse = NumeroServiceClassePrevCourant();
        ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(2 * H));
        ASSERT_TRUE(AjouterFilsServiceClassePrev(francais));
        filsReduit = NumeroServiceClassePrevCourant();
        // The whole-class duration is set to zero so that this son carries the reduced hour and
        // nothing else.
        ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(0));
        ASSERT_TRUE(ModifierDureeReduiteServiceClassePrev(1 * H));
        eps = Service(b, "EPS", 2, 0);
        const uint32_t hg = Service(b, "HG", 1, 0);
        // The switch-off takes no number and acts on the current service, so HG is explicitly made
        // current first.
        ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, hg));
        ASSERT_TRUE(ModifierDesactiveServiceClassePrev(true));
        // The structures as the test wants them, not as the services made them.
        for (uint32_t s : cadre::NumerosDansIndex(TableServiceClassePrev, 0))
            ASSERT_TRUE(RetirerServiceDesStructures(s, GenresStructure::Tous));
        // Two services in one structure are what should give an alignment. The single-service
        // structure below is the opposite case, which should give none.
        Structure({mathsA, mathsB});
        Structure({eps});
    }

    // Uses EXPECT, not ASSERT, like the other helpers that return a number: a fatal assertion can
    // only stand in a function returning void.
    uint32_t Mef(const char* code)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", std::string("Libelle ") + code, true));
        return MEFCourant();
    }
    // Each pair is a MEF number and its head count. The new class's number is read straight after
    // creation, while it is the current one, and the ties are then made with that number.
    uint32_t ClassePrev(const char* nom, const std::vector<std::pair<uint32_t, uint32_t>>& mefs)
    {
        EXPECT_TRUE(CreerClassePrev(nom));
        const uint32_t c = ClassePrevCourante();
        EXPECT_TRUE(ModifierNiveauClassePrevCourante(niveau));
        for (const auto& [mef, effectif] : mefs)
            EXPECT_TRUE(CreerRelationClassePrevMEF(c, mef, effectif));
        return c;
    }
    // Durations are given in hours and converted here: 3 and 1 become 3/24 and 1/24 of a day. The
    // service's number is taken before the setters run, all of which act on the current service.
    uint32_t Service(uint32_t classePrev, const char* code, double classeH, double dedoubleeH)
    {
        uint32_t matiere = 0;
        // A subject already known by its code is reused, so MATHS in 3A and in 3B is one subject
        // with two services.
        if (ChercherMatiereParCode(code))
            matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        else {
            EXPECT_TRUE(CreerMatiere(code, code));
            matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        }
        EXPECT_TRUE(AjouterServiceClassePrev(0, classePrev, matiere, 0));
        const uint32_t n = NumeroServiceClassePrevCourant();
        EXPECT_TRUE(ModifierDisciplineServiceClassePrev(discipline));
        EXPECT_TRUE(ModifierEffectifServiceClassePrev(20));
        EXPECT_TRUE(ModifierDureeClasseServiceClassePrev(classeH * H));
        EXPECT_TRUE(ModifierDureeDedoubleeServiceClassePrev(dedoubleeH * H));
        return n;
    }
    // A failed assertion leaves this helper but not its caller; the failure is still recorded, and
    // the test body is then skipped.
    void Structure(const std::vector<uint32_t>& services)
    {
        ASSERT_TRUE(CreerStructureClassePrev(discipline, GenreDureePrevision::Classe, 0));
        const uint32_t st = StructureClassePrevCourante();
        for (uint32_t s : services)
            ASSERT_TRUE(CreerRelationStructureService(st, s));
    }

    // Leaves out the unnamed placeholder class, which is not part of the school's own list, and
    // sorts the names so that comparisons do not depend on index order.
    static std::vector<std::string> NomsDesClasses()
    {
        std::vector<std::string> noms;
        for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 0))
            if (c != ClasseSansNom())
                noms.push_back(NomClasse(c));
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // Counts the courses whose status is Enseignement; courses of other statuses do not enter the
    // total.
    static uint32_t CoursDEnseignement()
    {
        uint32_t n = 0;
        for (uint32_t c : cadre::NumerosDansIndex(TableCours, 0))
            n += StatutCoursDe(c) == StatutCours::Enseignement ? 1 : 0;
        return n;
    }
    // The forecast services of a class, by subject code.
    static std::multimap<std::string, uint32_t> ServicesDe(uint32_t classe)
    {
        // A multimap, because one subject can have several services in a class: MATHS in 3A ends
        // up with a father and two sons.
        std::multimap<std::string, uint32_t> services;
        for (uint32_t s : cadre::NumerosDansIndex(TableServicePrevisionnel, 0)) {
            const TServicePrevisionnel r = LireServicePrevisionnel(s);
            if (r.Classe == classe)
                services.emplace(CodeMatiere(r.Matiere), s);
        }
        return services;
    }
    // True when a forecast course is found for the service under the second key 0. The search may
    // move the current forecast course.
    static bool ACoursPropre(uint32_t service) { return ChercherCoursPrevisionnel(service, 0); }

    // Numbers filled in by SetUp; zero stands for not yet set.
    uint32_t niveau = 0, discipline = 0;
    uint32_t a = 0, b = 0, mathsA = 0, mathsB = 0, francais = 0, filsClasse = 0, filsReduit = 0, eps = 0;
};

TEST_F(RecupererClassesPrevTest, TheForecastClassesReplaceTheClassesWithTheirServicesAndAlignments)
{
    // Without normal courses at the start, finding none after the run would prove nothing.
    ASSERT_GT(CoursDEnseignement(), 0u);
    TRecuperationClasseEtServicesPrev r;
    std::string raison;
    ASSERT_TRUE(r.Recuperer(raison)) << raison;
    EXPECT_EQ(NomsDesClasses(), (std::vector<std::string>{"3A", "3B"})) << "the old classes are gone";
    EXPECT_EQ(CoursDEnseignement(), 0u) << "every normal course is gone";
    EXPECT_GT(InfosBase().ConfigurationStructure.DateDerniereRecuperation, 0);

    // The result object maps each forecast class number to the number of the class made from it;
    // at() throws if a class was not made, which fails the test.
    const uint32_t classeA = r.ClassesParClassePrev.at(a), classeB = r.ClassesParClassePrev.at(b);
    ASSERT_TRUE(cadre::Chercher(TableClasse, classeA));
    const uint32_t niveauA = cadre::Article<TClasse>(TableClasse)->Niveau;
    // 24 pupils from M1 and 4 from M2 must add up to 28.
    const int32_t effectifA = cadre::Article<TClasse>(TableClasse)->Effectif;
    EXPECT_EQ(niveauA, niveau);
    EXPECT_EQ(effectifA, 28) << "the head counts of its MEF ties";
    EXPECT_EQ(MEFsSuivisParLaClasse(classeA).size(), 2u);
    EXPECT_EQ(MEFsSuivisParLaClasse(classeB).size(), 1u);

    // 3A: MATHS aligned through a whole-class son, its split hour a son with a course of its own; FRANCAIS
    // not copied itself, its two sons copied as fathers of the new class.
    const auto servicesA = ServicesDe(classeA);
    std::vector<uint32_t> maths, francaisA;
    for (auto [it, fin] = servicesA.equal_range("MATHS"); it != fin; ++it)
        maths.push_back(it->second);
    for (auto [it, fin] = servicesA.equal_range("FRANC"); it != fin; ++it)
        francaisA.push_back(it->second);
    ASSERT_EQ(maths.size(), 3u) << "the father, its class son, its split son";
    // The three services come in no assumed order, so each is sorted by what it holds: a father is
    // set aside, a son tied to an alignment must carry the 3 whole-class hours, and the remaining
    // son the 1 split hour. The two counters then prove that there is exactly one of each.
    int32_t aligne = 0, dedouble = 0;
    for (const uint32_t n : maths) {
        const TServicePrevisionnel s = LireServicePrevisionnel(n);
        if (s.EstPere != 0) {
            EXPECT_FALSE(ACoursPropre(n)) << "an aligned father loses its own course";
            continue;
        }
        if (s.AlignementMatierePrevisionnel != 0) {
            ++aligne;
            EXPECT_DOUBLE_EQ(double{s.DureeClasse}, 3 * H);
        } else {
            ++dedouble;
            EXPECT_DOUBLE_EQ(double{s.DureeDedoublee}, 1 * H);
            EXPECT_DOUBLE_EQ(double{s.DureeClasse}, 0);
            EXPECT_TRUE(ACoursPropre(n)) << "the split son has its own forecast course";
        }
    }
    EXPECT_EQ(aligne, 1);
    EXPECT_EQ(dedouble, 1);
    // The two sons of FRANCAIS must each come out as a father with its own course, since their own
    // father has no copy to hang from.
    ASSERT_EQ(francaisA.size(), 2u);
    for (const uint32_t n : francaisA) {
        EXPECT_NE(int{LireServicePrevisionnel(n).EstPere}, 0);
        EXPECT_TRUE(ACoursPropre(n));
    }
    // The map is keyed by forecast service number, so a missing key shows that the split father
    // itself was not copied.
    EXPECT_FALSE(r.ServicesParClasse.contains(francais));

    // 3B: EPS alone in its structure makes no alignment; HG switched off is not copied.
    const auto servicesB = ServicesDe(classeB);
    EXPECT_EQ(servicesB.count("HG"), 0u);
    ASSERT_EQ(servicesB.count("EPS"), 1u);
    const uint32_t epsB = servicesB.find("EPS")->second;
    EXPECT_EQ(uint32_t{LireServicePrevisionnel(epsB).AlignementMatierePrevisionnel}, 0u);
    EXPECT_TRUE(ACoursPropre(epsB));
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u) << "one alignment, for the MATHS structure";

    // Twice: the classes of the first time are replaced, not added to.
    const uint32_t services = NombreDeServicesPrevisionnels();
    TRecuperationClasseEtServicesPrev encore;
    ASSERT_TRUE(encore.Recuperer(raison)) << raison;
    EXPECT_EQ(NomsDesClasses(), (std::vector<std::string>{"3A", "3B"}));
    EXPECT_EQ(NombreDeServicesPrevisionnels(), services);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);
}

TEST_F(RecupererClassesPrevTest, ARefusedClassLeavesTheBaseAsItWas)
{
    // A failure injected at the second class made: the first class, its services and the deletions before
    // it are all done by then.
    int32_t creees = 0;
    // The hook already in place is kept and called first, so whatever it does for a new class
    // still happens before the failure.
    const auto avantCrochet = CrochetsDesClasses().ClasseCreee;
    Installer(CrochetsDesClasses().ClasseCreee, [&creees, avantCrochet](uint32_t classe) {
        if (avantCrochet)
            avantCrochet(classe);
        // The counter goes up before the comparison: the first class gives 1 and passes, the
        // second gives 2 and throws.
        if (++creees == 2)
            throw std::runtime_error("refus simulé");
    });
    // The state to come back to is recorded before the run: normal courses, forecast services and
    // class names.
    const uint32_t cours = CoursDEnseignement(), servicesAvant = NombreDeServicesPrevisionnels();
    const std::vector<std::string> avant = NomsDesClasses();
    TRecuperationClasseEtServicesPrev r;
    std::string raison;
    EXPECT_FALSE(r.Recuperer(raison));
    // Two creations prove that the run really got to the second class and did not fail earlier,
    // with nothing to undo.
    EXPECT_EQ(creees, 2);
    EXPECT_FALSE(raison.empty());
    EXPECT_EQ(NomsDesClasses(), avant);
    EXPECT_EQ(CoursDEnseignement(), cours);
    EXPECT_EQ(NombreDeServicesPrevisionnels(), servicesAvant);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 0u);
    // The date is set by a successful run, as the first test checks, so a failed one must leave it
    // at zero.
    EXPECT_EQ(InfosBase().ConfigurationStructure.DateDerniereRecuperation, 0);
}

TEST_F(RecupererClassesPrevTest, ADeclinedQuestionChangesNothing)
{
    // Answers No to the messages shown while it lives, and records them. This test goes through
    // Executer, which puts the question, where the others call Recuperer directly.
    vok::test::MessagesEnregistres boite(ResultatMessage::Non);
    const std::vector<std::string> avant = NomsDesClasses();
    TRecuperationClasseEtServicesPrev r;
    EXPECT_FALSE(r.Executer());
    // Exactly one message, so the run stopped at the question and reported nothing more.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(boite.Contient("Confirmez-vous"));
    EXPECT_EQ(NomsDesClasses(), avant);
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 0u);
}

} // namespace test_recuperation_classes_prev

