#include "repartition/ServicesRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "framework/base/Patience.h"
#include "framework/time/Temps.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/CalendrierDeTest.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ReferencesPendantes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_services_des_cours {

using S = TypeDomaineHebdomadaire;
// Durations are stored in days, so an hour is 1/24. A course of 4 places lasts 2 hours and is
// stored as 2/24; Heures turns that back into 2.
constexpr double Heure = 1.0 / 24;

// Shared helpers for creating courses and reading services. Those that return a value check with
// EXPECT, since gtest's ASSERT macros need a function returning void. An ASSERT inside a void
// helper leaves that helper and not the test, which goes on with the failure recorded.
class ServicesDesCoursTest : public vok::test::EcolePlacement {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the base fixture finds the
    // value in place. Several tests count the services of the whole base, for example 2 after
    // three courses of their own, and other courses would upset those totals.
    ServicesDesCoursTest() { AvecCoursDeLEcole = false; }

    // The base fixture goes first, since the two subjects and the third teacher are added to the
    // school it prepares. prof1, prof2, the classes and the parts are not set here but inherited.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        maths = Matiere("MATHS");
        francais = Matiere("FRANC");
        prof3 = Professeur("PETIT");
    }
    // Relies on the creation leaving the new subject as the current record: its number is read at
    // once, before anything else can move the table.
    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code + " long"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A teaching course of that subject; `duree` in places (two an hour).
    static uint32_t CoursDe(uint32_t matiere, uint32_t duree, std::initializer_list<RessourceCours> ressources)
    {
        // The course is created first and given its subject afterwards. XiModifier writes back the
        // record just read, so the read, the change and the write must stay together in this
        // order.
        const uint32_t cours = Cours(duree, ressources);
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, cours));
        t->Matiere = matiere;
        EXPECT_TRUE(XiModifier(t));
        return cours;
    }
    // Returns a copy, not the current record. A caller can therefore hold two services side by
    // side, or keep one across calls that move or rewrite the current record.
    static TServiceRepartition Lu(uint32_t n)
    {
        return cadre::SurArticle(TableServiceRepartition, n, TServiceRepartition{},
                                 [](void* h) { return *static_cast<TServiceRepartition*>(h); });
    }
    // The division is in floating point, so the tests compare its results with EXPECT_DOUBLE_EQ,
    // or with EXPECT_NEAR where weeks or sums add rounding.
    static double Heures(double jours) { return jours / Heure; }
    // The services holding a share of the course, by record.
    static std::vector<uint32_t> ServicesDe(uint32_t cours)
    {
        std::vector<uint32_t> v;
        // The comma expression stores the number and then yields false, which lets the walk go on
        // to the next service. Sorting afterwards makes the comparisons independent of the order
        // of the walk.
        ParcourirServicesRepartitionDeCours(cours, [&] { return v.push_back(XiNumeroCourant(ServiceRepartitionCourant())), false; });
        std::sort(v.begin(), v.end());
        return v;
    }
    // For courses expected to have exactly one service. Another count fails the test without
    // stopping it: the result is then 0 for no service, or the lowest record number when there are
    // several.
    static uint32_t ServiceDe(uint32_t cours)
    {
        const std::vector<uint32_t> v = ServicesDe(cours);
        EXPECT_EQ(v.size(), 1u) << "cours " << cours;
        return v.empty() ? 0 : v.front();
    }
    // The course number is read from the relation that is current during the walk, so it has to be
    // copied inside the callback.
    static std::vector<uint32_t> CoursDuService(uint32_t service)
    {
        std::vector<uint32_t> v;
        ParcourirCoursDeServiceRepartition(service, [&] { return v.push_back(+RelationServiceRepartCoursCourante()->NumeroCours), false; });
        std::sort(v.begin(), v.end());
        return v;
    }
    // Reads the class relations stored for the service itself, so it shows whether an operation on
    // a service also carried its classes along.
    static std::vector<uint32_t> ClassesDuService(uint32_t service)
    {
        std::vector<uint32_t> v;
        ParcourirClassesDeServiceRepartition(service, [&] { return v.push_back(+RelationServiceRepartClasseCourante()->NumeroClasse), false; });
        std::sort(v.begin(), v.end());
        return v;
    }
    // Unlike the other lists, this one keeps the order of the walk. Callers compare its content
    // only when one son is expected, and otherwise just its size; a comparison of several sons
    // would need sorting first.
    static std::vector<uint32_t> Fils(uint32_t pere)
    {
        std::vector<uint32_t> v;
        ParcourirFilsDeServiceRepartition(pere, [&] { return v.push_back(XiNumeroCourant(ServiceRepartitionCourant())), false; });
        return v;
    }
    // The four tables in a text, services by Ident with everything a rebuild must keep.
    static std::string Tables()
    {
        // The text is compared before and after a rebuild, so a change in a printed field shows up
        // as a difference. Links to services are written by Ident instead of record number, while
        // courses, classes and teachers appear by number. The weeks of a share and the
        // ProfDeLaDiscipline flag are not printed, so this comparison says nothing about them.
        std::ostringstream o;
        cadre::Parcourir(TableServiceRepartition, 1, [&] {
            const TServiceRepartition& s = *ServiceRepartitionCourant();
            o << "S" << s.Ident << " p" << int(s.EstPere) << " f" << s.NombreDeFils << " P"
              << cadre::IdentDe(TableServiceRepartition, s.NumeroServicePere) << " d" << s.Discipline << " pr"
              << s.Professeur << " pi" << s.ProfInitial << "/" << s.IndiceProfInitial << " m" << s.Matiere << " h"
              << Heures(s.DureeService) << " e" << int(s.EtatService) << " r" << int(s.EstRattache) << "\n";
            return false;
        });
        cadre::Parcourir(TableRelationServiceRepartCours, 1, [&] {
            const TRelationServiceRepartCours& r = *RelationServiceRepartCoursCourante();
            o << "P" << r.Ident << " s" << cadre::IdentDe(TableServiceRepartition, r.NumeroServiceRepart) << " c"
              << r.NumeroCours << " h" << Heures(r.DureeCours) << " t" << r.NumeroProfDuCours << "/"
              << r.IndiceProfDuCours << "\n";
            return false;
        });
        cadre::Parcourir(TableRelationServiceRepartClasse, 1, [&] {
            const TRelationServiceRepartClasse& r = *RelationServiceRepartClasseCourante();
            o << "C s" << cadre::IdentDe(TableServiceRepartition, r.NumeroServiceRepart) << " " << r.NumeroClasse << "\n";
            return false;
        });
        cadre::Parcourir(TableRelationServicesRepartition, 1, [&] {
            const TRelationServicesRepartition& r = *RelationServicesRepartitionCourante();
            o << "F " << cadre::IdentDe(TableServiceRepartition, r.NumeroServicePere) << ">"
              << cadre::IdentDe(TableServiceRepartition, r.NumeroServiceFils) << "\n";
            return false;
        });
        return o.str();
    }
    // Writes the allocation directly into the service. Nothing here touches the teacher's
    // remaining duration, so a test that wants it up to date must have it calculated. The call
    // also moves the current service, so a caller that depends on the current one must position
    // the table again afterwards.
    static void Allouer(uint32_t service, uint32_t professeur, uint8_t etat)
    {
        TServiceRepartition* s = ServiceRepartitionCourant();
        ASSERT_TRUE(XiLireArticle(s, service));
        s->Professeur = professeur;
        s->EtatService = etat;
        ASSERT_TRUE(XiModifier(s));
    }
    // The teachers of a course, by relation order.
    static std::vector<uint32_t> ProfesseursDu(uint32_t cours)
    {
        // Asked over all weeks, so a teacher who holds the course for part of the year is listed
        // too.
        return RessourcesDeGenreDuCours(cours, GProf, S::Toutes());
    }
    static std::vector<std::string> RemarquesSurLesServices()
    {
        // The filter keeps the remarks whose text contains "Repart", with that exact case. A
        // remark on services worded without it would pass unnoticed.
        std::vector<std::string> remarques;
        for (const std::string& r : vok::test::VerificationDeLaBase().Signales)
            if (r.find("Repart") != std::string::npos)
                remarques.push_back(r);
        return remarques;
    }
    // The teacher's relation to the course made to hold another teacher, as a course edit would.
    static void ChangerProfesseur(uint32_t cours, uint32_t ancien, uint32_t nouveau)
    {
        // The search makes the relation current and the change applies to that current relation,
        // so nothing may come between the two calls.
        ASSERT_TRUE(ChercherRelationRessourceDuCours(cours, GProf, ancien));
        ASSERT_TRUE(ModifierRessourceRelationCourante(nouveau, GProf));
    }

    uint32_t maths = 0, francais = 0, prof3 = 0;
    // Courses made by the previous case of the rebuild test. The next case deletes them before it
    // creates its own.
    std::vector<uint32_t> crees;
    // Carries the number of the course added by one case from its change step to its check step,
    // whose parameters have no place for it.
    uint32_t ajoute = 0;
};

// ---- Building -------------------------------------------------------------------------------------------------

TEST_F(ServicesDesCoursTest, EachTeacherOfACourseGivesAServiceOfHisShare)
{
    // Two hours with two teachers; the second teacher's relation is weighted by one half.
    const uint32_t cours = CoursDe(maths, 4, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    const uint32_t seul = CoursDe(francais, 2, {{GClasse, classe2}});
    ASSERT_TRUE(CreerPonderation(1, 2, false));
    // Half weight for prof2 alone. The relation has to be found first, because the weighting is
    // set on the current relation.
    const uint32_t demi = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(ChercherRelationRessourceDuCours(cours, GProf, prof2));
    ASSERT_TRUE(ModifierPonderationRelationCourante(demi));

    RecalculerServicesRepartition();
    const std::vector<uint32_t> services = ServicesDe(cours);
    ASSERT_EQ(services.size(), 2u);
    std::map<uint32_t, TServiceRepartition> parProf;
    // Keyed by initial teacher. The size check that follows proves the two services belong to
    // different teachers, and must come before the lookups: operator[] on an absent key would
    // quietly insert an empty service.
    for (uint32_t s : services)
        parProf[+Lu(s).ProfInitial] = Lu(s);
    ASSERT_EQ(parProf.size(), 2u);
    // A share is the full length of the course times the teacher's weighting, not a division among
    // the teachers. The 4 places make 2 hours, so prof1 gets 2 and prof2 gets 2 x 1/2 = 1.
    EXPECT_DOUBLE_EQ(Heures(parProf[prof1].DureeService), 2);
    EXPECT_DOUBLE_EQ(Heures(parProf[prof2].DureeService), 1);
    for (auto& [p, s] : parProf) {
        // The unary plus makes a temporary value of the field, so the gtest macros do not bind a
        // reference to the record. It also promotes a one-byte field to int, which makes a failure
        // print a number instead of a character.
        EXPECT_EQ(+s.IndiceProfInitial, 0);
        EXPECT_EQ(+s.Matiere, maths);
        EXPECT_TRUE(s.EstPere);
        EXPECT_EQ(+s.EtatService, EtatServiceRepartition::NonAttribue);
        // The teacher who comes from the course is held in ProfInitial. Professeur is for the
        // allocation and stays 0 until one is made, which is why a fresh service has the first set
        // and the second empty.
        EXPECT_EQ(+s.Professeur, 0u);
    }
    EXPECT_EQ(ClassesDuService(services[0]), std::vector<uint32_t>{classe1});
    // A course without teacher: one service of its own, no initial teacher.
    const TServiceRepartition sans = Lu(ServiceDe(seul));
    EXPECT_EQ(+sans.ProfInitial, 0u);
    EXPECT_DOUBLE_EQ(Heures(sans.DureeService), 1);
    EXPECT_EQ(ClassesDuService(ServiceDe(seul)), std::vector<uint32_t>{classe2});

    // A teacher of several occurrences keeps his rank among the course's teachers.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof2));
    // prof2 is second in the course's list, so his index becomes 2, counted from 1. prof1 still
    // has a single occurrence and keeps 0, the value for a teacher who needs no rank. The services
    // must be generated again for the change to reach them.
    ASSERT_TRUE(ModifierNombreDOccurencesProfesseurCourant(2));
    GenererServicesRepartition();
    for (uint32_t s : ServicesDe(cours))
        EXPECT_EQ(+Lu(s).IndiceProfInitial, Lu(s).ProfInitial == prof2 ? 2 : 0);
}

TEST_F(ServicesDesCoursTest, TheFirstBuildDerivesTheTeachersSubjectsAndLevels)
{
    CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    // Zero before the build shows that creating the course made no such relation, so the one found
    // afterwards comes from the build itself.
    EXPECT_EQ(NombreRelationsProfMatiere(), 0u);
    RecalculerServicesRepartition();
    EXPECT_TRUE(ChercherRelationProfMatiere(maths, prof1));
}

TEST_F(ServicesDesCoursTest, ACourseTaughtByTwoTeachersInTurnGivesServicesPeriodByPeriod)
{
    // The two periods cut the 52 weeks exactly where the teachers change over, so each share falls
    // entirely within one of them.
    vok::test::AjouterPeriodeDeTest("S1", S::DeA(1, 26), 0);
    vok::test::AjouterPeriodeDeTest("S2", S::DeA(27, 52), 0);
    const uint32_t cours = CoursDe(maths, 2, {{GClasse, classe1}});
    // The teachers are added one by one because each needs his own weeks, which the list given to
    // CoursDe has no place for.
    ASSERT_TRUE(AjouterRessourceAuCours(cours, prof1, GProf, S::DeA(1, 26)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, prof2, GProf, S::DeA(27, 52)));
    GenererServicesRepartition();
    std::map<uint32_t, S> semaines;
    ParcourirServicesRepartitionDeCours(cours, [&] {
        // The weeks belong to the share and not to the service, so they are copied from the
        // relation while the walk has it current.
        semaines[+RelationServiceRepartCoursCourante()->NumeroProfDuCours] = RelationServiceRepartCoursCourante()->Domaine;
        return false;
    });
    ASSERT_EQ(semaines.size(), 2u);
    EXPECT_TRUE(semaines[prof1] == S::DeA(1, 26));
    EXPECT_TRUE(semaines[prof2] == S::DeA(27, 52));
    // The course lasts 1 hour, but each teacher gives it in 26 of the 52 weeks, so his service
    // counts 1 x 26/52 = 0.5 hour over the year.
    for (uint32_t s : ServicesDe(cours))
        EXPECT_NEAR(Heures(Lu(s).DureeService), 0.5, 1e-9);
}

// ---- Twins ----------------------------------------------------------------------------------------------------

TEST_F(ServicesDesCoursTest, TwinsOfTwoCoursesMergeIntoOneService)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(maths, 4, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t autreClasse = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe2}});
    GenererServicesRepartition();
    const uint32_t service = ServiceDe(a);
    EXPECT_EQ(ServiceDe(b), service);
    EXPECT_EQ(CoursDuService(service), (std::vector<uint32_t>{a, b}));
    // Same teacher, subject and class, so the durations add up: 1 hour from the first course and 2
    // from the second. The third course differs by its class alone, which is enough to keep it
    // apart, hence two services in total.
    EXPECT_DOUBLE_EQ(Heures(Lu(service).DureeService), 3);
    EXPECT_NE(ServiceDe(autreClasse), service);
    EXPECT_EQ(NombreDeServicesRepartition(), 2u);
}

TEST_F(ServicesDesCoursTest, TwinsOnACommonCourseMergeOnlyWhenTheirWeeksAreDisjoint)
{
    const uint32_t cours = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    // One pair of week sets for the two twins, and whether they are expected to merge.
    struct Cas {
        const char* nom;
        S premieres, secondes;
        bool fusion;
    };
    // Weeks 1 to 30 and 20 to 52 overlap from 20 to 30, so merging would count the same course
    // twice in those weeks. The A and B weeks have none in common.
    for (const Cas& cas : {Cas{"semaines communes", S::DeA(1, 30), S::DeA(20, 52), false},
                           Cas{"semaines disjointes", SemainesA(), SemainesB(), true}}) {
        SCOPED_TRACE(cas.nom);
        GenererServicesRepartition();
        // Two hand-made twins holding the same course, as a rebuild's detaching leaves them.
        uint32_t services[2] = {};
        for (int i = 0; i < 2; ++i) {
            // Both twins receive the same teacher, subject, discipline, class and duration. The
            // weeks of their shares are then the one thing that can decide between merging and
            // staying apart.
            ASSERT_TRUE(CreerServiceRepartition(true, 0, maths));
            services[i] = XiNumeroCourant(ServiceRepartitionCourant());
            TServiceRepartition* s = ServiceRepartitionCourant();
            s->ProfInitial = prof1;
            s->Discipline = DisciplineSansNom();
            s->DureeService = Heure;
            ASSERT_TRUE(XiModifier(s));
            ASSERT_TRUE(AjouterClasseAuServiceRepartition(services[i], classe1));
            ASSERT_TRUE(AjouterCoursAuServiceRepartition(services[i], cours, Heure, i ? cas.secondes : cas.premieres, 1,
                                                         prof1));
        }
        // Rank 1 on both: only the disjoint-weeks rule may merge them.
        for (uint32_t s : services) {
            TServiceRepartition* h = ServiceRepartitionCourant();
            ASSERT_TRUE(XiLireArticle(h, s));
            h->IndiceProfInitial = 1;
            ASSERT_TRUE(XiModifier(h));
        }
        // The second twin is made current, so it must be the survivor. After a merge it holds 1 +
        // 1 = 2 hours and the first is gone; without one both remain, at 1 hour.
        ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, services[1]));
        // The twin found is absorbed into the current service, which is kept.
        EXPECT_EQ(RegrouperServiceRepartitionCourant(), cas.fusion);
        EXPECT_EQ(ServiceRepartitionExiste(services[0]), !cas.fusion);
        EXPECT_DOUBLE_EQ(Heures(Lu(services[1]).DureeService), cas.fusion ? 2 : 1);
    }
}

// The nameless discipline is its placeholder record, wherever it lies in the table: here a real discipline
// holds record 1 and the placeholder a later one, as in a base whose placeholder was made again.
TEST_F(ServicesDesCoursTest, TheTeachersDisciplineStandsInOnlyForTheNamelessOne)
{
    {
        // sansCascades is needed for this one deletion. The inner braces end its life before the
        // disciplines are created again, so the rest of the test runs without it.
        cadre::TCascadesRetirees sansCascades(TableDiscipline);
        ASSERT_TRUE(cadre::Supprimer(TableDiscipline, DisciplineSansNom(), true));
    }
    // Created while the placeholder is gone, so this real discipline takes record 1 and the
    // placeholder made next lands further on. The two assertions below check that layout, without
    // which the cases would prove nothing.
    ASSERT_TRUE(CreerDiscipline("MATH"));
    const uint32_t discMaths = XiNumeroCourant(cadre::Handle(TableDiscipline));
    cadre::RecreerSansLibelle(TableDiscipline);
    const uint32_t sansNom = DisciplineSansNom();
    ASSERT_TRUE(CreerDiscipline("LETT"));
    const uint32_t discLettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_EQ(discMaths, 1u);
    ASSERT_GE(sansNom, 2u);
    // The teacher's own discipline differs from both tested ones, so its appearance in a service
    // can only come from the substitution.
    ASSERT_TRUE(ModifierDisciplineProfesseur(prof1, discLettres));
    struct Cas {
        const char* nom;
        uint32_t discipline, attendue;
        uint8_t duProf;
    };
    // A course with the placeholder takes the teacher's discipline and sets the flag to 1. A
    // course with the discipline of record 1 keeps it, with the flag at 0. Treating record 1 as
    // the nameless discipline would get both cases wrong.
    for (const Cas& cas : {Cas{"sans nom", sansNom, discLettres, 1}, Cas{"premier enregistrement", discMaths, discMaths, 0}}) {
        SCOPED_TRACE(cas.nom);
        const uint32_t cours = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
        ASSERT_TRUE(cadre::Chercher(TableCours, cours));
        TCours* c = TableCoursCourante();
        c->Discipline = cas.discipline;
        ASSERT_TRUE(XiModifier(c));
        GenererServicesRepartition();
        const TServiceRepartition s = Lu(ServiceDe(cours));
        EXPECT_EQ(+s.Discipline, cas.attendue);
        EXPECT_EQ(+s.ProfDeLaDiscipline, +cas.duProf);
        // The next case creates a course with the same teacher, subject and class. With this one
        // still there, the two could share a service and blur the result.
        ASSERT_TRUE(SupprimerCours(cours));
    }
}

// ---- Rebuild --------------------------------------------------------------------------------------------------

TEST_F(ServicesDesCoursTest, ARebuildKeepsWhatWasAllocated)
{
    struct Cas {
        const char* nom;
        // Receives the courses a, b and jumeau, and makes the change to be followed by a rebuild.
        std::function<void(uint32_t, uint32_t, uint32_t)> changer;
        // Receives the same three courses, then the services of a and b as numbered before the
        // change, then the text of the tables at that moment. The old numbers let a case check
        // that a record survived, and not just that an equal one was made.
        std::function<void(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const std::string&)>
            verifier;
    };
    const std::vector<Cas> cas = {
        {"rien", [](uint32_t, uint32_t, uint32_t) {},
         [](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const std::string& avant) {
             EXPECT_EQ(Tables(), avant);
         }},
        {"professeur changé",
         [this](uint32_t a, uint32_t, uint32_t) { ChangerProfesseur(a, prof1, prof3); },
         [this](uint32_t a, uint32_t, uint32_t jumeau, uint32_t sa, uint32_t, const std::string&) {
             // The share leaves its twin's service, taking the allocation with it.
             const uint32_t s = ServiceDe(a);
             EXPECT_EQ(+Lu(s).Professeur, prof2);
             EXPECT_EQ(+Lu(s).EtatService, EtatServiceRepartition::Attribue);
             EXPECT_EQ(+Lu(s).ProfInitial, prof3);
             EXPECT_EQ(ServiceDe(jumeau), sa);
             EXPECT_EQ(+Lu(sa).ProfInitial, prof1);
             EXPECT_EQ(+Lu(sa).Professeur, prof2);
         }},
        {"professeur changé, service verrouillé",
         [this](uint32_t, uint32_t b, uint32_t) { ChangerProfesseur(b, prof2, prof3); },
         [this](uint32_t, uint32_t b, uint32_t, uint32_t, uint32_t sb, const std::string&) {
             // Same change as in the previous case, but the service is locked. The share stays
             // where it was, and even the initial teacher remains prof2 although the course now
             // holds prof3.
             EXPECT_EQ(ServiceDe(b), sb);
             EXPECT_EQ(+Lu(sb).Professeur, prof1);
             EXPECT_EQ(+Lu(sb).EtatService, EtatServiceRepartition::VerrouilleRepart);
             EXPECT_EQ(+Lu(sb).ProfInitial, prof2);
         }},
        {"cours annulé, seule part",
         [](uint32_t, uint32_t b, uint32_t) {
             // The course record stays in its table and only its status changes, so the rebuild
             // must look at the status and not merely at whether the course exists.
             ASSERT_TRUE(cadre::Chercher(TableCours, b));
             TCours* c = TableCoursCourante();
             c->StatutCours = StatutCours::Annule;
             ASSERT_TRUE(XiModifier(c));
         },
         [](uint32_t, uint32_t b, uint32_t, uint32_t, uint32_t sb, const std::string&) {
             // This service was locked to prof1, yet the lock does not save it: once its single
             // share is gone, nothing is left for it to stand for.
             EXPECT_TRUE(ServicesDe(b).empty());
             EXPECT_FALSE(ServiceRepartitionExiste(sb));
         }},
        {"cours supprimé d'un service de deux parts",
         [](uint32_t, uint32_t, uint32_t jumeau) { ASSERT_TRUE(SupprimerCours(jumeau)); },
         [this](uint32_t a, uint32_t, uint32_t, uint32_t sa, uint32_t, const std::string&) {
             // The service loses one of its two 1-hour shares and keeps the other, so its record
             // and its allocation stay and only its duration drops from 2 hours to 1.
             EXPECT_EQ(ServiceDe(a), sa);
             EXPECT_EQ(CoursDuService(sa), std::vector<uint32_t>{a});
             EXPECT_DOUBLE_EQ(Heures(Lu(sa).DureeService), 1);
             EXPECT_EQ(+Lu(sa).Professeur, prof2);
         }},
        {"cours ajouté",
         [this](uint32_t, uint32_t, uint32_t) {
             ajoute = CoursDe(francais, 2, {{GProf, prof3}, {GClasse, classe2}});
             // Registered with the others so that a following case would delete it too.
             crees.push_back(ajoute);
         },
         [this](uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, const std::string&) {
             const uint32_t nouveau = ajoute;
             ASSERT_EQ(ServicesDe(nouveau).size(), 1u);
             EXPECT_EQ(+Lu(ServiceDe(nouveau)).ProfInitial, prof3);
             // One service for a and its twin, one for b and one for the new course.
             EXPECT_EQ(NombreDeServicesRepartition(), 3u);
         }},
    };
    // The cases share one base, so each starts by clearing the courses of the one before. The
    // existence test is needed because a case may already have deleted one of them.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (uint32_t x : crees)
            if (cadre::Existe(TableCours, x))
                ASSERT_TRUE(SupprimerCours(x));
        const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
        const uint32_t b = CoursDe(francais, 2, {{GProf, prof2}, {GClasse, classe2}});
        const uint32_t jumeau = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
        crees = {a, b, jumeau};
        GenererServicesRepartition();
        const uint32_t sa = ServiceDe(a), sb = ServiceDe(b);
        ASSERT_EQ(ServiceDe(jumeau), sa);
        // The allocated teachers are crossed: the service of prof1 goes to prof2 and that of prof2
        // to prof1. A rebuild that mixed up the initial teacher and the allocated one would
        // therefore be noticed.
        Allouer(sa, prof2, EtatServiceRepartition::Attribue);
        Allouer(sb, prof1, EtatServiceRepartition::VerrouilleRepart);
        const std::string avant = Tables();
        c.changer(a, b, jumeau);
        RecalculerServicesRepartition();
        c.verifier(a, b, jumeau, sa, sb, avant);
        // Every reference names a record, and the base's checks find nothing to say of the services (the
        // fixture's hand-made courses have their own remarks).
        EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
        EXPECT_EQ(RemarquesSurLesServices(), std::vector<std::string>{});
    }
}

TEST_F(ServicesDesCoursTest, ARebuildKeepsGroupsAndTheirHead)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(francais, 2, {{GProf, prof2}, {GClasse, classe2}});
    GenererServicesRepartition();
    const uint32_t sa = ServiceDe(a), sb = ServiceDe(b);
    // The current service, sb, is the one that gets attached, and cible names the service it
    // joins. cible is a variable because the call may change it.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sb));
    uint32_t cible = sa;
    RattacherServiceRepartition(0, cible, false);
    const uint32_t tete = PereDeServiceRepartition(sa);
    // Neither service becomes the head of the other: a separate head is created above both.
    ASSERT_NE(tete, sa);
    // The lock is put on the head, since that is the record a group's allocation belongs to. The
    // comparison of the texts then covers the head, its links to the sons and its allocation
    // together.
    Allouer(tete, prof3, EtatServiceRepartition::VerrouilleRepart);
    const std::string avant = Tables();
    RecalculerServicesRepartition();
    EXPECT_EQ(Tables(), avant);
}

// ---- Reset and remaining volumes ------------------------------------------------------------------------------

TEST_F(ServicesDesCoursTest, TheResetGivesBackWhatWasAllocatedAndKeepsLocks)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(francais, 4, {{GProf, prof2}, {GClasse, classe2}});
    const uint32_t c = CoursDe(maths, 2, {{GProf, prof2}, {GClasse, classe2}});
    const uint32_t d = CoursDe(francais, 6, {{GProf, prof1}, {GClasse, classe1}});
    GenererServicesRepartition();
    for (uint32_t p : {prof1, prof2, prof3}) {
        ASSERT_TRUE(cadre::Chercher(TableProfesseur, p));
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        // An equal quota of 18 hours for the three teachers, so that the differences found below
        // come from their services alone.
        t->QuotiteService = 18 * Heure;
        ASSERT_TRUE(XiModifier(t));
    }
    // One service in each state the reset must tell apart: allocated, locked and failed. The
    // services of a, b, c and d last 1, 2, 1 and 3 hours.
    Allouer(ServiceDe(a), prof3, EtatServiceRepartition::Attribue);
    Allouer(ServiceDe(b), prof3, EtatServiceRepartition::VerrouilleRepart);
    Allouer(ServiceDe(c), 0, EtatServiceRepartition::EnEchecRepart);
    TServiceRepartition* s = ServiceRepartitionCourant();
    ASSERT_TRUE(XiLireArticle(s, ServiceDe(d)));
    // Set by hand so that the reset has a flag to clear on a service that is not allocated.
    s->EstRattache = 1;
    ASSERT_TRUE(XiModifier(s));

    // The remaining volume: the quota less the fathers allocated or locked to him (1 + 2 hours).
    auto reste = [](uint32_t p) {
        // The calculation works on the current teacher, so he is positioned first, and the result
        // is read from that same record.
        EXPECT_TRUE(cadre::Chercher(TableProfesseur, p));
        CalculerDureeRestanteProfesseurCourant();
        return Heures(cadre::Article<TProfesseur>(TableProfesseur)->DureeRestante);
    };
    EXPECT_NEAR(reste(prof3), 15, 1e-9);
    // prof1 is the initial teacher of a and d, but nothing is allocated to him, so nothing is
    // taken off his 18 hours.
    EXPECT_NEAR(reste(prof1), 18, 1e-9);
    // Quota, AHE and discharge floored at zero; the allocated fathers are taken off that.
    Allouer(ServiceDe(d), prof1, EtatServiceRepartition::Attribue);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    cadre::Article<TProfesseur>(TableProfesseur)->QuotiteService = 2 * Heure;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableProfesseur)));
    // The result itself may be negative: 2 hours of quota less the 3 of d gives -1. With a quota
    // of -5 the floor applies before the subtraction, so the result is 0 - 3 = -3 and not -8.
    EXPECT_NEAR(reste(prof1), -1, 1e-9);
    cadre::Article<TProfesseur>(TableProfesseur)->QuotiteService = -5 * Heure;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableProfesseur)));
    EXPECT_NEAR(reste(prof1), -3, 1e-9);
    // Service d is taken back by hand before the reset, leaving its attached flag as the thing to
    // be checked on it.
    Allouer(ServiceDe(d), 0, EtatServiceRepartition::NonAttribue);

    ReinitialiserRepartition();
    EXPECT_EQ(+Lu(ServiceDe(a)).EtatService, EtatServiceRepartition::NonAttribue);
    EXPECT_EQ(+Lu(ServiceDe(a)).Professeur, 0u);
    EXPECT_EQ(+Lu(ServiceDe(b)).EtatService, EtatServiceRepartition::VerrouilleRepart);
    EXPECT_EQ(+Lu(ServiceDe(b)).Professeur, prof3);
    EXPECT_EQ(+Lu(ServiceDe(c)).EtatService, EtatServiceRepartition::NonAttribue);
    EXPECT_EQ(+Lu(ServiceDe(d)).EstRattache, 0);
    // The allocated hour went back to him.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof3));
    // 18 less the 2 locked hours of b. It was 15 while the hour of a still counted, so the reset
    // must also bring the teachers' remaining durations up to date.
    EXPECT_NEAR(Heures(cadre::Article<TProfesseur>(TableProfesseur)->DureeRestante), 16, 1e-9);

    // The nameless and the non-designated teachers are left alone.
    if (!ChercherProfesseurNonDesigne())
        ASSERT_TRUE(CreerProfesseurNonDesigne());
    // Searched again so that the record is current whether it already existed or was just created.
    ASSERT_TRUE(ChercherProfesseurNonDesigne());
    TProfesseur* nd = cadre::Article<TProfesseur>(TableProfesseur);
    // The 7 hours are a marker that no calculation here would give. Finding them unchanged
    // afterwards, on a record searched afresh, shows that the call wrote nothing for this teacher.
    nd->DureeRestante = 7 * Heure;
    ASSERT_TRUE(XiModifier(nd));
    CalculerDureeRestanteProfesseurCourant();
    ASSERT_TRUE(ChercherProfesseurNonDesigne());
    EXPECT_NEAR(Heures(cadre::Article<TProfesseur>(TableProfesseur)->DureeRestante), 7, 1e-9);
}

// ---- Groups ---------------------------------------------------------------------------------------------------

TEST_F(ServicesDesCoursTest, FathersGoUnderTheFirstAndSonsComeBackOut)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(francais, 4, {{GProf, prof2}, {GClasse, classe2}});
    const uint32_t c = CoursDe(francais, 6, {{GProf, prof3}, {GClasse, classe1}});
    GenererServicesRepartition();
    const uint32_t sa = ServiceDe(a), sb = ServiceDe(b), sc = ServiceDe(c);
    // Regrouping b and c under a, as the window does: one variable for the whole selection.
    uint32_t cible = sa;
    // After the first pass the target has moved under a new head, yet the second service must join
    // that same head instead of founding another. Carrying cible from one pass to the next is what
    // makes this work.
    for (uint32_t s : {sb, sc}) {
        ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, s));
        RattacherServiceRepartition(0, cible, true);
    }
    const uint32_t tete = PereDeServiceRepartition(sa);
    ASSERT_NE(tete, sa);
    EXPECT_EQ(PereDeServiceRepartition(sb), tete);
    EXPECT_EQ(PereDeServiceRepartition(sc), tete);
    const TServiceRepartition h = Lu(tete);
    EXPECT_TRUE(h.EstPere);
    // Three sons and not two: the service first chosen as the target becomes a son like the
    // others.
    EXPECT_EQ(+h.NombreDeFils, 3);
    // The sum of the sons, 1 + 2 + 3 hours.
    EXPECT_DOUBLE_EQ(Heures(h.DureeService), 6);
    // The sons teach different subjects, so the head has none of its own and holds 0.
    EXPECT_EQ(+h.Matiere, 0u);
    EXPECT_EQ(+h.ProfInitial, 0u); // the initial teachers differed
    // The sons keep their own subject and duration.
    EXPECT_EQ(+Lu(sb).Matiere, francais);
    EXPECT_DOUBLE_EQ(Heures(Lu(sb).DureeService), 2);
    EXPECT_FALSE(Lu(sb).EstPere);

    // One of three sons out: the head keeps two.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sc));
    uint32_t ancien = 0;
    // With 0 in place of a share, the current service itself leaves its group. The second argument
    // receives the service it was taken from, here the head.
    DetacherPartage(0, ancien);
    EXPECT_EQ(ancien, tete);
    EXPECT_TRUE(Lu(sc).EstPere);
    EXPECT_EQ(+Lu(tete).NombreDeFils, 2);
    // The 3 hours of c leave the head's 6.
    EXPECT_DOUBLE_EQ(Heures(Lu(tete).DureeService), 3);
    // One of two sons out: a head with one son is left.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sb));
    DetacherPartage(0, ancien);
    EXPECT_TRUE(ServiceRepartitionExiste(tete));
    EXPECT_EQ(Fils(tete), std::vector<uint32_t>{sa});
    EXPECT_EQ(+Lu(tete).NombreDeFils, 1);
    EXPECT_DOUBLE_EQ(Heures(Lu(tete).DureeService), 1);
    // The last son out: the head, below two sons, is dissolved into it.
    Allouer(tete, prof2, EtatServiceRepartition::VerrouilleRepart);
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sa));
    DetacherPartage(0, ancien);
    EXPECT_FALSE(ServiceRepartitionExiste(tete));
    // The head no longer exists, so the caller receives the number of the son that took its place
    // and not that of a deleted record.
    EXPECT_EQ(ancien, sa);
    EXPECT_TRUE(Lu(sa).EstPere);
    EXPECT_EQ(+Lu(sa).Professeur, prof2);
    EXPECT_EQ(+Lu(sa).Matiere, maths);
    // Dissolving the group must remove the father and son link as well, otherwise it would name a
    // deleted head.
    EXPECT_EQ(NombreRelationsServicesRepartition(), 0u);
    EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
    EXPECT_EQ(RemarquesSurLesServices(), std::vector<std::string>{});
}

TEST_F(ServicesDesCoursTest, AShareDetachedBecomesAServiceWithItsFathersAllocation)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(maths, 4, {{GProf, prof1}, {GClasse, classe1}});
    GenererServicesRepartition();
    const uint32_t service = ServiceDe(a);
    ASSERT_EQ(ServiceDe(b), service);
    Allouer(service, prof2, EtatServiceRepartition::Attribue);
    // Finding the relation makes it current, so its number can be taken. The service is then
    // positioned separately, because detaching a share starts from the current service.
    ASSERT_TRUE(ChercherRelationServiceRepartCours(service, b));
    const uint32_t part = XiNumeroCourant(RelationServiceRepartCoursCourante());
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, service));
    uint32_t ancien = 0;
    DetacherPartage(part, ancien);
    const uint32_t detache = ServiceDe(b);
    ASSERT_NE(detache, service);
    // The 3 hours are divided again as the courses give them: 1 stays with a and 2 go with b.
    EXPECT_DOUBLE_EQ(Heures(Lu(service).DureeService), 1);
    EXPECT_DOUBLE_EQ(Heures(Lu(detache).DureeService), 2);
    EXPECT_EQ(+Lu(detache).Professeur, prof2);
    // The class is held by the service, so the new one needs its own link to it.
    EXPECT_EQ(ClassesDuService(detache), std::vector<uint32_t>{classe1});
    // Absorbed back: one service holding both shares again.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, detache));
    // Here the current service is the one that disappears and the argument is the one kept. This
    // is the reverse of RegrouperServiceRepartitionCourant, where the current service survives.
    AbsorberServiceRepartitionCourant(service);
    EXPECT_FALSE(ServiceRepartitionExiste(detache));
    EXPECT_EQ(CoursDuService(service), (std::vector<uint32_t>{a, b}));
    EXPECT_DOUBLE_EQ(Heures(Lu(service).DureeService), 3);
}

// A share detached from a son leaves the son in its group: the group is not dissolved for it.
TEST_F(ServicesDesCoursTest, AShareDetachedFromASonLeavesTheGroupWhole)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(maths, 4, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t c = CoursDe(francais, 2, {{GProf, prof2}, {GClasse, classe2}});
    GenererServicesRepartition();
    // Courses a and b are twins, so this service holds both, 1 + 2 hours, and the group formed
    // with c lasts 4 hours.
    const uint32_t sab = ServiceDe(a), sc = ServiceDe(c);
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sc));
    uint32_t cible = sab;
    RattacherServiceRepartition(0, cible, false);
    const uint32_t tete = PereDeServiceRepartition(sab);
    ASSERT_NE(tete, sab);
    Allouer(tete, prof3, EtatServiceRepartition::VerrouilleRepart);
    // The share is found through the son and not through the head, since the son is the service
    // that holds the courses.
    ASSERT_TRUE(ChercherRelationServiceRepartCours(sab, b));
    const uint32_t part = XiNumeroCourant(RelationServiceRepartCoursCourante());
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sab));
    uint32_t ancien = 0;
    DetacherPartage(part, ancien);
    // The service reported is the head of the group, although the share was held by the son.
    EXPECT_EQ(ancien, tete);
    EXPECT_TRUE(ServiceRepartitionExiste(tete));
    EXPECT_EQ(Fils(tete).size(), 2u);
    // The group loses the 2 hours of b and keeps 1 for a and 1 for c. Its head must follow,
    // although the share was taken from a son.
    EXPECT_DOUBLE_EQ(Heures(Lu(tete).DureeService), 2);
    const uint32_t detache = ServiceDe(b);
    EXPECT_TRUE(Lu(detache).EstPere);
    EXPECT_EQ(+Lu(detache).Professeur, prof3); // the group's allocation goes with it
    EXPECT_DOUBLE_EQ(Heures(Lu(detache).DureeService), 2);
    EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
}

// An old share of no duration that no course gives any more goes alone: its service's other shares, and the
// allocation they carry, stay.
TEST_F(ServicesDesCoursTest, AnEmptyShareLeftOverDoesNotTakeItsServiceWithIt)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    // A course of 0 places still gives a share, which joins the service of its twin and adds
    // nothing to its duration.
    const uint32_t vide = CoursDe(maths, 0, {{GProf, prof1}, {GClasse, classe1}});
    GenererServicesRepartition();
    const uint32_t sa = ServiceDe(a);
    ASSERT_EQ(ServiceDe(vide), sa);
    Allouer(sa, prof2, EtatServiceRepartition::Attribue);
    ASSERT_TRUE(cadre::Chercher(TableCours, vide));
    // The course is cancelled and not deleted, so its record stays but the rebuild no longer
    // expects a share from it.
    TableCoursCourante()->StatutCours = StatutCours::Annule;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    RecalculerServicesRepartition();
    // The same record number shows that the service was kept, and not removed and made again for
    // the remaining course.
    EXPECT_EQ(ServiceDe(a), sa);
    EXPECT_EQ(CoursDuService(sa), std::vector<uint32_t>{a});
    EXPECT_EQ(+Lu(sa).Professeur, prof2);
    EXPECT_EQ(+Lu(sa).EtatService, EtatServiceRepartition::Attribue);
}

// The collections the allocation reads of a group: its sons' courses, classes, subjects and durations by level.
TEST_F(ServicesDesCoursTest, AGroupsCollectionsGatherItsSons)
{
    ASSERT_TRUE(CreerNiveau("6EME"));
    const uint32_t sixieme = XiNumeroCourant(cadre::Handle(TableNiveau));
    ASSERT_TRUE(CreerNiveau("5EME"));
    const uint32_t cinquieme = XiNumeroCourant(cadre::Handle(TableNiveau));
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe1));
    // The level is set on the current class, so each class is positioned first. With classe1 and
    // classe2 on different levels, the durations by level can be told apart.
    ASSERT_TRUE(ModifierNiveauClasseCourante(sixieme, false));
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    ASSERT_TRUE(ModifierNiveauClasseCourante(cinquieme, false));
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(francais, 4, {{GProf, prof2}, {GClasse, classe2}});
    const uint32_t c = CoursDe(francais, 6, {{GProf, prof3}, {GClasse, classe1}});
    GenererServicesRepartition();
    uint32_t cible = ServiceDe(a);
    for (uint32_t x : {b, c}) {
        ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, ServiceDe(x)));
        RattacherServiceRepartition(0, cible, false);
    }
    const uint32_t tete = PereDeServiceRepartition(ServiceDe(a));
    Allouer(tete, prof3, EtatServiceRepartition::Attribue);

    // Copies the counted array into a vector for comparison. The list still owns its elements and
    // has to be released separately.
    auto elements = [](const TListeCardinaux& l) { return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre); };
    TListeCardinaux liste;
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, tete));
    // The head holds no course directly, so its sons are what fills the list. The same list serves
    // the next calls, each of which replaces the previous content.
    CoursDuServiceOuDeSesFils(liste);
    EXPECT_EQ(elements(liste), (std::vector<uint32_t>{a, b, c}));
    ClassesDuServiceOuDeSesFils(liste);
    // The lists come in ascending record order. Taking min and max avoids assuming which of the
    // two classes or subjects was created first.
    EXPECT_EQ(elements(liste), (std::vector<uint32_t>{std::min(classe1, classe2), std::max(classe1, classe2)}));
    MatieresDuServiceOuDeSesFils(liste);
    EXPECT_EQ(elements(liste), (std::vector<uint32_t>{std::min(maths, francais), std::max(maths, francais)}));
    std::vector<double> durees;
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, ServiceDe(b))); // a son stands for its group
    // Fills two parallel arrays: the duration at position i belongs to the level at position i of
    // the list.
    DureesParNiveauDuGroupe(liste, durees);
    std::map<uint32_t, double> parNiveau;
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        parNiveau[liste.Elements[i]] = Heures(durees[i]);
    // The first level receives a and c, 1 + 3 = 4 hours, through classe1. The second receives b, 2
    // hours, through classe2.
    EXPECT_EQ(parNiveau, (std::map<uint32_t, double>{{sixieme, 4}, {cinquieme, 2}}));
    // Released once, after the last use; the same list was filled four times before.
    LibererListeCardinaux(liste);

    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof3));
    // prof3's own course is in French with a class of the other level. He has mathematics and the
    // second level only through the group allocated to him.
    EXPECT_TRUE(ProfesseurCourantAMatiere(maths));
    EXPECT_TRUE(ProfesseurCourantANiveau(cinquieme));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    // prof1 is the initial teacher of a mathematics course, but nothing is allocated to him. The
    // allocated teacher is the one that counts here.
    EXPECT_FALSE(ProfesseurCourantAMatiere(maths));
}

// ---- Validation -----------------------------------------------------------------------------------------------

class ValidationServicesTest : public ServicesDesCoursTest {
protected:
    // Replaces the counted wait of the application by a function that notes the text and the
    // number of steps, then runs the step that many times. The real work of validation is
    // therefore done, with no window shown.
    void SetUp() override
    {
        ServicesDesCoursTest::SetUp();
        compteur = std::make_unique<vok::test::GardeValeur<TCrochetAttenteCompteur>>(
            CrochetsDeLaPatience().AttendreAvecCompteur,
            [this](const std::string& texte, const std::function<void()>& f, uint32_t n) {
                textes.push_back(texte);
                comptes.push_back(n);
                for (uint32_t i = 0; i < n; ++i)
                    f();
            });
        // Starts with the option off, so that unallocated services are left alone unless a test
        // turns it on.
        option = std::make_unique<vok::test::GardeValeur<bool>>(
            PreferencesUtilisateur().NePlusDemanderValidationRepartition, false);
    }
    // The two guards are built in SetUp but must last through the body of the test, so they are
    // members held by pointer and not local variables.
    std::unique_ptr<vok::test::GardeValeur<TCrochetAttenteCompteur>> compteur;
    std::unique_ptr<vok::test::GardeValeur<bool>> option;
    std::vector<std::string> textes;
    // One entry for each wait, giving its number of steps. An empty list means that no wait was
    // started.
    std::vector<uint32_t> comptes;
};

TEST_F(ValidationServicesTest, AllocatedTeachersGoIntoTheirCourses)
{
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t garde = CoursDe(francais, 2, {{GProf, prof2}, {GClasse, classe2}});
    // The course is given a place so that its loss would show if validation rewrote a course whose
    // teacher does not change.
    Placer(garde, 9, S::Toutes());
    const uint32_t sans = CoursDe(francais, 2, {{GClasse, classe1}});
    GenererServicesRepartition();
    Allouer(ServiceDe(a), prof3, EtatServiceRepartition::Attribue);
    Allouer(ServiceDe(garde), prof2, EtatServiceRepartition::VerrouilleRepart);
    ASSERT_TRUE(cadre::Chercher(TableCours, garde));
    // A copy of the whole record, since validation moves and may rewrite the current one.
    const TCours gardeAvant = *TableCoursCourante();

    AppliquerRepartitionAuxCours();
    // A single wait of two steps, one for each service that has a teacher. The unallocated third
    // service is not counted.
    EXPECT_EQ(comptes, std::vector<uint32_t>{2});
    EXPECT_EQ(ProfesseursDu(a), std::vector<uint32_t>{prof3});
    // Once applied, the allocated teacher becomes the initial one, so the service agrees again
    // with what its course says.
    EXPECT_EQ(+Lu(ServiceDe(a)).ProfInitial, prof3);
    // A course whose teacher stays keeps its record and place.
    ASSERT_TRUE(cadre::Chercher(TableCours, garde));
    EXPECT_EQ(TableCoursCourante()->Place, gardeAvant.Place);
    EXPECT_EQ(TableCoursCourante()->Etat, gardeAvant.Etat);
    EXPECT_EQ(ProfesseursDu(garde), std::vector<uint32_t>{prof2});
    // Without the option an unallocated course is left as it is.
    EXPECT_TRUE(ProfesseursDu(sans).empty());
}

TEST_F(ValidationServicesTest, OneTeacherGivenBothSharesOfACourseGetsOneCopyEach)
{
    const uint32_t cours = CoursDe(maths, 4, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    GenererServicesRepartition();
    const std::vector<uint32_t> services = ServicesDe(cours);
    ASSERT_EQ(services.size(), 2u);
    for (uint32_t s : services)
        Allouer(s, prof3, EtatServiceRepartition::Attribue);
    const uint32_t avant = NombreCours();
    AppliquerRepartitionAuxCours();
    // Both shares now go to prof3, and the course does not hold him twice: one share stays on it
    // and the other goes to a copy.
    ASSERT_EQ(NombreCours(), avant + 1);
    // The copy is taken to be the last record, which holds because the table grew by one at its
    // end.
    const uint32_t copie = NombreCours();
    EXPECT_EQ(ProfesseursDu(cours), std::vector<uint32_t>{prof3});
    EXPECT_EQ(ProfesseursDu(copie), std::vector<uint32_t>{prof3});
    // Each share now stands for its own copy.
    std::set<uint32_t> coursDesParts;
    for (uint32_t s : services)
        for (uint32_t c : CoursDuService(s))
            coursDesParts.insert(c);
    EXPECT_EQ(coursDesParts, (std::set<uint32_t>{cours, copie}));
}

// MARTIN teaches 6A only and DURAND 6B only (each excludes the other's class): when one teacher takes both
// shares, each copy keeps the class of the share it stands for.
TEST_F(ValidationServicesTest, EachCopyKeepsOnlyWhatItsShareHeld)
{
    const uint32_t cours = CoursDe(maths, 4, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}, {GClasse, classe2}});
    for (auto [prof, exclue] : {std::pair{prof1, classe2}, std::pair{prof2, classe1}}) {
        uint32_t relation = 0;
        // The teacher's relations can belong to several courses, so the one to this course is
        // picked out. The assertion below stops the test if none was found, before an exclusion is
        // added to relation 0.
        for (uint32_t n : RelationsDeRessource(GProf, prof))
            if (CoursDeRelation(n) == cours)
                relation = n;
        ASSERT_NE(relation, 0u);
        // Records on the teacher's relation that he does not have this class, which ties each
        // share to a single class although the course lists both.
        ASSERT_TRUE(AjouterPrecision(relation, cours, prof, GClasse, exclue));
    }
    GenererServicesRepartition();
    const std::vector<uint32_t> services = ServicesDe(cours);
    ASSERT_EQ(services.size(), 2u);
    for (uint32_t s : services)
        Allouer(s, prof3, EtatServiceRepartition::Attribue);
    AppliquerRepartitionAuxCours();
    const uint32_t copie = NombreCours();
    ASSERT_NE(copie, cours);
    std::set<std::vector<uint32_t>> classes;
    for (uint32_t c : {cours, copie}) {
        EXPECT_EQ(ProfesseursDu(c), std::vector<uint32_t>{prof3});
        classes.insert(RessourcesDeGenreDuCours(c, GClasse, S::Toutes()));
    }
    // A set, because it does not matter which of the two courses keeps which class. What counts is
    // that each has exactly one and that they differ.
    EXPECT_EQ(classes, (std::set<std::vector<uint32_t>>{{classe1}, {classe2}}));
}

TEST_F(ValidationServicesTest, WithTheOptionUnallocatedServicesGiveTheNonDesignatedTeacherAndSonsAreLeftAlone)
{
    if (!ChercherProfesseurNonDesigne())
        ASSERT_TRUE(CreerProfesseurNonDesigne());
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = CoursDe(francais, 2, {{GProf, prof2}, {GClasse, classe2}});
    const uint32_t c = CoursDe(francais, 2, {{GProf, prof3}, {GClasse, classe1}});
    GenererServicesRepartition();
    const uint32_t sa = ServiceDe(a), sb = ServiceDe(b), sc = ServiceDe(c);
    // b and c grouped under a head allocated to prof3; a left unallocated.
    ASSERT_TRUE(cadre::Chercher(TableServiceRepartition, sc));
    uint32_t cible = sb;
    RattacherServiceRepartition(0, cible, false);
    const uint32_t tete = PereDeServiceRepartition(sb);
    Allouer(tete, prof3, EtatServiceRepartition::Attribue);
    // The sons' own initial teachers, which validation must not clear.
    for (uint32_t s : {sb, sc}) {
        TServiceRepartition* h = ServiceRepartitionCourant();
        ASSERT_TRUE(XiLireArticle(h, s));
        // Both sons get the same value, which differs from the head's allocated teacher. If
        // validation wrote to the sons, either by clearing them or by copying prof3, it would
        // show.
        h->ProfInitial = prof2;
        ASSERT_TRUE(XiModifier(h));
    }
    // Turned on after the services are built, just before validation, which is the step that takes
    // the option into account.
    PreferencesUtilisateur().NePlusDemanderValidationRepartition = true;

    AppliquerRepartitionAuxCours();
    // Two fathers: the stand-alone service and the head, never the sons that follow them in the index.
    EXPECT_EQ(comptes, std::vector<uint32_t>{2});
    EXPECT_EQ(ProfesseursDu(a), std::vector<uint32_t>{nonDesigne});
    EXPECT_EQ(ProfesseursDu(b), std::vector<uint32_t>{prof3});
    EXPECT_EQ(ProfesseursDu(c), std::vector<uint32_t>{prof3});
    // The course receives the non-designated teacher, but the service records 0: an unallocated
    // service has no initial teacher.
    EXPECT_EQ(+Lu(sa).ProfInitial, 0u);
    // The head takes on its allocated teacher while the sons keep theirs, even though it is the
    // sons' courses that receive him.
    EXPECT_EQ(+Lu(tete).ProfInitial, prof3);
    EXPECT_EQ(+Lu(sb).ProfInitial, prof2);
    EXPECT_EQ(+Lu(sc).ProfInitial, prof2);
}

// The sons of a complex course give the services; the allocated teacher goes into his son and into the father.
TEST_F(ValidationServicesTest, ASonsTeacherIsReplacedInItsFamily)
{
    // The father has the whole class and both teachers, while each son has one teacher and one
    // part of the class.
    const uint32_t p = CoursDe(maths, 3, {{GClasse, classe1}, {GProf, prof1}, {GProf, prof2}});
    const uint32_t f1 = CoursDe(maths, 2, {{GProf, prof1}, {GPartie, partie1}});
    const uint32_t f2 = CoursDe(maths, 2, {{GProf, prof2}, {GPartie, partie2}});
    Famille(p, f1, 0);
    Famille(p, f2, 1);
    GenererServicesRepartition();
    // The father gives no service of its own; otherwise the same teaching would be counted both in
    // it and in its sons.
    EXPECT_TRUE(ServicesDe(p).empty());
    // The son holds a part and not the class, and the service gets the class that the part belongs
    // to.
    EXPECT_EQ(ClassesDuService(ServiceDe(f1)), std::vector<uint32_t>{classe1});
    Allouer(ServiceDe(f1), prof3, EtatServiceRepartition::Attribue);
    Allouer(ServiceDe(f2), prof2, EtatServiceRepartition::VerrouilleRepart);
    AppliquerRepartitionAuxCours();
    EXPECT_EQ(ProfesseursDu(f1), std::vector<uint32_t>{prof3});
    EXPECT_EQ(ProfesseursDu(f2), std::vector<uint32_t>{prof2});
    // Sorted because replacing a teacher may change the order of the relations, and the test is
    // about who teaches.
    std::vector<uint32_t> duPere = ProfesseursDu(p);
    std::sort(duPere.begin(), duPere.end());
    // prof3 has taken the place of prof1 in the father as well, and prof2, whose service was
    // locked to him, is still there.
    EXPECT_EQ(duPere, (std::vector<uint32_t>{std::min(prof2, prof3), std::max(prof2, prof3)}));
}

// A teacher of two occurrences holds two relations to the course: the one of the share allocated to another
// teacher is the one replaced.
TEST_F(ValidationServicesTest, TheShareOfATeacherOfTwoOccurrencesIsReplacedAtItsRank)
{
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof2));
    ASSERT_TRUE(ModifierNombreDOccurencesProfesseurCourant(2));
    const uint32_t cours = CoursDe(maths, 4, {{GProf, prof1}, {GProf, prof2}, {GProf, prof2}, {GClasse, classe1}});
    GenererServicesRepartition();
    std::map<int32_t, uint32_t> parRang;
    // The index tells the two shares of prof2 apart. prof1 has one occurrence and gets 0; prof2
    // stands second and third among the teachers and gets 2 and 3.
    for (uint32_t s : ServicesDe(cours))
        parRang[+Lu(s).IndiceProfInitial] = s;
    ASSERT_EQ(parRang.size(), 3u);
    Allouer(parRang[0], prof1, EtatServiceRepartition::Attribue);
    Allouer(parRang[2], prof2, EtatServiceRepartition::Attribue);
    // The share at rank 3 changes hands while the one at rank 2 stays with prof2. Searching by
    // teacher alone could not tell which of his two relations to replace.
    Allouer(parRang[3], prof3, EtatServiceRepartition::Attribue);
    AppliquerRepartitionAuxCours();
    std::vector<uint32_t> profs = ProfesseursDu(cours);
    std::sort(profs.begin(), profs.end());
    EXPECT_EQ(profs, (std::vector<uint32_t>{prof1, prof2, prof3}));
}

TEST_F(ValidationServicesTest, NothingAllocatedShowsNoWindow)
{
    CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    GenererServicesRepartition();
    AppliquerRepartitionAuxCours();
    // With no allocation and the option off there is nothing to apply, so the wait is not even
    // started.
    EXPECT_TRUE(comptes.empty());
}

// ---- Conversion -----------------------------------------------------------------------------------------------

TEST_F(ServicesDesCoursTest, TheConversionStepRebuildsTheServicesOfOldBases)
{
    // The step is called through the table of steps further down, so its presence there is checked
    // first.
    ASSERT_TRUE(EtapeConversionInstallee(EtapeConversion::Repartition));
    const uint32_t a = CoursDe(maths, 2, {{GProf, prof1}, {GClasse, classe1}});
    GenererServicesRepartition();
    const uint32_t sa = ServiceDe(a);
    Allouer(sa, prof2, EtatServiceRepartition::Attribue);
    // The base's share left with a wrong duration, as the old rule stored it.
    ASSERT_TRUE(ChercherRelationServiceRepartCours(sa, a));
    // The stored share says 5 hours although the course lasts 1, so a step that trusted the stored
    // figure would be caught.
    ASSERT_TRUE(ModifierDureeRelationServiceRepartCoursCourante(5 * Heure));
    TypeVersion version{};
    version.Majeure = 11;
    // Checks that the step accepts a base of this version; running it otherwise would prove
    // nothing about converted bases.
    ASSERT_TRUE(GardeEtapeConversion(EtapeConversion::Repartition, version, Slot));
    EtapesDeConversion()[size_t(EtapeConversion::Repartition)](TContexteConversion{version, Slot, false});
    // The duration comes from the course again, 2 places or 1 hour, while the allocation made
    // before the conversion is kept.
    EXPECT_DOUBLE_EQ(Heures(Lu(sa).DureeService), 1);
    EXPECT_EQ(+Lu(sa).Professeur, prof2);
}

} // namespace test_services_des_cours
