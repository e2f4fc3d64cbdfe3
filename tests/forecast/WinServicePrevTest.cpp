/*
 * Checks how forecast services are aligned, detached, split into sons and built from subject-MEF
 * relations, and how their courses follow. The work goes through the current record of a table: a
 * helper or cadre::Chercher positions it, an operation then acts on it, and creating a record
 * moves it, so the tests search again before the next operation. The first fixture builds services
 * by hand and reads back the links from service to subject alignment to alignment. The second lets
 * relations and class-MEF links make the services, then switches, deletes or imports over them.
 * Results are compared with copies taken beforehand and with the base's own checks of services and
 * courses.
 */
#include "forecast/alignments/WinServicePrev.h"

#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "datafile/Xi.h"
#include "lists/ChangementCalendrierClasses.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace test_operations_services_prev {

// Durations are fractions of a day, so one hour is 1/24; hours written in the tests are multiplied
// by H before they reach a record.
constexpr double H = 1.0 / 24;

class WinServicePrevTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // The inherited set-up runs first because classe1, classe2 and the teachers used below
        // come from it.
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = Matiere("MATHS");
        anglais = Matiere("ANG");
        classe3 = Classe("6C");
        classe4 = Classe("6D");
        niveau3 = NiveauDeRang(3);
        niveau4 = NiveauDeRang(4);
        ASSERT_NE(niveau3, 0u);
        ASSERT_NE(niveau4, 0u);
        // All four classes start at one level, so that their services have a level in common when
        // a test aligns them; tests that need a clash change one class afterwards.
        for (uint32_t c : {classe1, classe2, classe3, classe4})
            Niveau(c, niveau3);
    }
    // The new subject is the current record after its creation, which is how its number is read.
    // EXPECT is used here, not ASSERT, because a fatal assertion can't return from a function that
    // gives a value.
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Goes through the real change of level, which also takes the class's services out of their
    // alignments. A failed ASSERT leaves this helper alone; the calling test carries on.
    static void Niveau(uint32_t classe, uint32_t niveau)
    {
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // A parent with its hours and its teacher, with its own course when asked.
    static uint32_t Service(uint32_t classe, uint32_t matiere, uint32_t professeur = 0, double heures = 3,
                            bool cours = true)
    {
        // The current record is reset, filled through s and then added; s points to that shared
        // record and mustn't be kept as a reference to this one service.
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->Professeur = professeur;
        s->DureeClasse = heures * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        // The number is read straight after the addition, while the new service is still current,
        // and serves both for the course and as the result.
        const uint32_t n = NumeroServicePrevisionnelCourant();
        if (cours)
            EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        return n;
    }
    // Gives a copy, so a value read before an operation stays comparable after the current record
    // has moved or changed.
    static TServicePrevisionnel Lire(uint32_t s) { return LireServicePrevisionnel(s); }
    // Goes through two links, from the service to its subject alignment and from there to the
    // alignment; 0 at the first link means the service isn't aligned, and the second isn't read.
    static uint32_t AlignementDe(uint32_t s)
    {
        const uint32_t am = Lire(s).AlignementMatierePrevisionnel;
        return am == 0 ? 0 : LireAlignementMatierePrevisionnel(am).AlignementPrevisionnel;
    }
    // A course of the service's own is filed under the service with alignment 0. When found it
    // becomes the current course, and several tests read CoursPrevisionnelCourant right after this
    // call.
    static bool CoursPropre(uint32_t s) { return ChercherCoursPrevisionnel(s, 0); }
    static size_t NombreServices(uint32_t alignement)
    {
        size_t n = 0;
        // The callback returns false so that the walk goes on to the next service; the other
        // collecting callbacks here do the same.
        PourChaqueServiceDeLAlignementPrevisionnel(alignement, [&] { return ++n, false; });
        return n;
    }
    static uint32_t Aligner(std::vector<uint32_t> services)
    {
        TListeCardinaux liste;
        // The list is kept sorted by service number, so the order in which a test names the
        // services doesn't decide which one comes first in the alignment.
        for (uint32_t s : services)
            AjouterDansListeTriee(s, liste);
        const bool aligne = AlignerServices(liste, CouleurAlignementAucune);
        // The list is released before the result is checked, whether or not the alignment
        // succeeded.
        LibererListeCardinaux(liste);
        EXPECT_TRUE(aligne);
        return AlignementDe(services.front());
    }
    static void Sortir(uint32_t s, bool exclure)
    {
        // The operation takes no service number: it works on the current service, which must be
        // found first.
        ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
        SortirServiceCourantDeSonAlignement(exclure);
    }
    static std::vector<uint32_t> Professeurs(uint32_t alignementMatiere)
    {
        std::vector<uint32_t> p;
        PourChaqueProfesseurDeLAlignementMatiere(alignementMatiere, [&] {
            return p.push_back(RelationAlignementMatiereCourante()->Professeur), false;
        });
        // Sorted so that the comparison doesn't depend on the order of the walk; the expected
        // lists are given in rising order too.
        std::sort(p.begin(), p.end());
        return p;
    }
    // Finds the course the service follows, be it its own or its alignment's, leaves it current
    // and returns a copy.
    static TCoursPrevisionnel Cours(uint32_t service)
    {
        EXPECT_TRUE(ChercherCoursPrevisionnelDuService(service));
        return *CoursPrevisionnelCourant();
    }
    // Two courses count as alike when both whole tables, durations and numbers of lessons, match
    // byte for byte; owner, level and identifier are left out, since they change when a course
    // passes to or from an alignment.
    static bool MemesLignes(const TCoursPrevisionnel& a, const TCoursPrevisionnel& b)
    {
        return std::memcmp(a.TableDureeCours, b.TableDureeCours, sizeof a.TableDureeCours) == 0 &&
               std::memcmp(a.TableNombreCours, b.TableNombreCours, sizeof a.TableNombreCours) == 0;
    }

    uint32_t maths = 0, anglais = 0, classe3 = 0, classe4 = 0, niveau3 = 0, niveau4 = 0;
    vok::test::MessagesEnregistres messages;
};

TEST_F(WinServicePrevTest, AligningMakesOneAlignmentOfSubjectAlignmentsWithOneCourse)
{
    // Three services of two subjects, the first course met (the second service's) kept for the alignment.
    const uint32_t s1 = Service(classe1, maths, prof1, 3, false);
    const uint32_t s2 = Service(classe2, maths, prof2, 2);
    const uint32_t s3 = Service(classe1, anglais, prof1, 4);
    const TCoursPrevisionnel avant = Cours(s2);
    const uint32_t a = Aligner({s1, s2, s3});
    ASSERT_NE(a, 0u);
    EXPECT_EQ(NombreDAlignementsPrevisionnels(), 1u);
    // With maths and English together the alignment carries the unnamed subject; the second half
    // of the test shows a single subject being carried instead. The unary plus hands the assertion
    // a plain value rather than a reference to the record's field.
    EXPECT_EQ(+LireAlignementPrevisionnel(a).Matiere, MatiereSansNom());
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 2u);
    const uint32_t amMaths = Lire(s1).AlignementMatierePrevisionnel, amAnglais = Lire(s3).AlignementMatierePrevisionnel;
    EXPECT_EQ(+Lire(s2).AlignementMatierePrevisionnel, amMaths);
    EXPECT_NE(amMaths, amAnglais);
    EXPECT_EQ(+LireAlignementMatierePrevisionnel(amMaths).Matiere, maths);
    // Both maths teachers are listed once, lower number first, because the test doesn't assume
    // which of the two has the lower number.
    EXPECT_EQ(Professeurs(amMaths), (std::vector<uint32_t>{std::min(prof1, prof2), std::max(prof1, prof2)}));
    EXPECT_EQ(Professeurs(amAnglais), std::vector<uint32_t>{prof1});
    // Two courses existed, those of s2 and s3; one is left and it belongs to the alignment.
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 1u);
    EXPECT_FALSE(CoursPropre(s2) || CoursPropre(s3));
    // s1 never had a course of its own, so whatever is found here comes through the alignment.
    const TCoursPrevisionnel apres = Cours(s1);
    EXPECT_EQ(+apres.AlignementPrevisionnel, a);
    EXPECT_EQ(+apres.Niveau, niveau3);
    EXPECT_TRUE(MemesLignes(avant, apres));
    // The lines are those of s2's course, yet the identifier differs: the aligned course has an
    // identity of its own.
    EXPECT_NE(+apres.Ident, +avant.Ident);

    // Services of one subject, none with a course: the subject on the alignment, its course from the first.
    const uint32_t t1 = Service(classe3, maths, 0, 3, false), t2 = Service(classe4, maths, 0, 1, false);
    const uint32_t b = Aligner({t1, t2});
    EXPECT_EQ(+LireAlignementPrevisionnel(b).Matiere, maths);
    ASSERT_EQ(NombreCoursPrevisionnelsDeLAlignement(b), 1u);
    // Cours(t1) is called for its effect of making the course current, then the comma operator
    // passes on the duration. The total is t1's 3 hours, not t2's 1 hour.
    EXPECT_NEAR(ServicePrevisionnelExiste(t1) ? (Cours(t1), DureeTotaleCoursPrevisionnelCourant()) : 0, 3 * H, 1e-9);
    // Fewer than two services: nothing.
    EXPECT_FALSE(AlignerServices(TListeCardinaux{}, CouleurAlignementAucune));
    EXPECT_TRUE(messages.Textes().empty());
}

TEST_F(WinServicePrevTest, LeavingAnAlignment)
{
    struct Cas {
        const char* nom;
        int32_t services;  // in the alignment: maths in classes 1..n-1, English in class 1
        bool professeur;   // the English service has a teacher
        bool exclure;
        bool alignementPropre; // the English service ends in an alignment of its own
    };
    // An alignment of its own is expected in just one case: the service has a teacher, isn't
    // excluded, and leaves enough services behind for the old alignment to live on.
    for (const Cas& k : {Cas{"two", 2, false, false, false}, Cas{"four, no teacher", 4, false, false, false},
                         Cas{"four, teacher", 4, true, false, true}, Cas{"four, teacher, excluded", 4, true, true, false}}) {
        SCOPED_TRACE(k.nom);
        // The cases share one base, since the fixture is set up once per test. Deleting the
        // services must also clear the alignments, which is checked before the next case is built.
        PourChaqueServicePrevisionnel(1, [] { return SupprimerServicePrevisionnel(true), false; });
        ASSERT_EQ(NombreDeServicesPrevisionnels(), 0u);
        ASSERT_EQ(NombreDAlignementsPrevisionnels(), 0u);
        std::vector<uint32_t> services;
        const uint32_t classes[] = {classe1, classe2, classe3};
        // For 4 services this makes three maths ones, in classes 1 to 3; for 2 it makes one. The
        // array holds three classes, so a case can't ask for more than 4 services.
        for (int32_t i = 0; i + 1 < k.services; ++i)
            services.push_back(Service(classes[i], maths));
        const uint32_t ang = Service(classe1, anglais, k.professeur ? prof1 : 0);
        services.push_back(ang);
        const uint32_t a = Aligner(services);
        // The aligned course is copied before the service leaves, because in the two-service case
        // the alignment is gone afterwards.
        const TCoursPrevisionnel aligne = Cours(ang);
        Sortir(ang, k.exclure);
        // Its own course, or the one of its own alignment, holds the aligned lines.
        EXPECT_EQ(CoursPropre(ang), !k.alignementPropre);
        EXPECT_TRUE(MemesLignes(Cours(ang), aligne));
        // Taking one of two services out leaves a single one, so the alignment is dissolved and
        // both services end with their own course: two courses in all.
        if (k.services == 2) {
            EXPECT_FALSE(AlignementPrevisionnelExiste(a));
            EXPECT_TRUE(CoursPropre(services.front()));
            EXPECT_EQ(NombreDeCoursPrevisionnels(), 2u);
            continue;
        }
        // Of four services three remain, still sharing the one aligned course.
        EXPECT_EQ(NombreServices(a), 3u);
        EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 1u);
        EXPECT_EQ(AlignementDe(ang) != 0, k.alignementPropre);
        if (k.alignementPropre) {
            EXPECT_NE(AlignementDe(ang), a);
            EXPECT_EQ(Professeurs(+Lire(ang).AlignementMatierePrevisionnel), std::vector<uint32_t>{prof1});
        }
    }
}

TEST_F(WinServicePrevTest, ADetachedServiceTakesACopyOfTheAlignedCourseAndTheAlignmentKeepsItsOwn)
{
    // s3 has 2 hours while the other two have 3, so that the end of the test can tell a course
    // made from its own hours from a copy of the aligned one.
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths), s3 = Service(classe3, maths, 0, 2);
    const uint32_t a = Aligner({s1, s2, s3});
    const TCoursPrevisionnel aligne = Cours(s1);
    // The change of level takes s2 out, so the alignment holds s1 and s3 when s1 is detached.
    Niveau(classe2, niveau4);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s1));
    DetacherServiceCourantDeSonAlignement();
    EXPECT_EQ(+Lire(s1).AlignementMatierePrevisionnel, 0u);
    ASSERT_TRUE(CoursPropre(s1));
    EXPECT_TRUE(MemesLignes(*CoursPrevisionnelCourant(), aligne));
    EXPECT_EQ(+CoursPrevisionnelCourant()->Niveau, niveau3);
    // Detaching copies the course and leaves the original in place, even though s3 is now alone;
    // leaving through Sortir dissolves an alignment reduced to one service.
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 1u);

    // An alignment that lost its course: the service detached gets one from its own hours.
    ASSERT_TRUE(SupprimerCoursPrevisionnelDeLAlignement(a));
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s3));
    DetacherServiceCourantDeSonAlignement();
    ASSERT_TRUE(CoursPropre(s3));
    // 2 hours are s3's own; a copy of the former aligned course would have given 3.
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 2 * H, 1e-9);
}

TEST_F(WinServicePrevTest, TheLevelOfAnAlignmentAndOfItsCourse)
{
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths);
    const uint32_t a = Aligner({s1, s2});
    EXPECT_EQ(NiveauDeLAlignement(a), niveau3);
    EXPECT_EQ(NiveauDuService(s2), niveau3);
    // An unknown service number gives level 0 rather than a failure.
    EXPECT_EQ(NiveauDuService(999), 0u);
    ASSERT_TRUE(CreerAlignementPrevisionnel(maths, 0));
    // An alignment without services answers 0xFFFFFFFF, which callers must keep apart from 0, the
    // answer when its services have no level in common.
    EXPECT_EQ(NiveauDeLAlignement(NumeroAlignementPrevisionnelCourant()), 0xFFFFFFFFu);
    // The empty alignment is removed so that the checks of the whole base below see the one under
    // test.
    SupprimerAlignementPrevisionnel(NumeroAlignementPrevisionnelCourant());

    // Levels 3 and 4: none in common. The course check now asks the aligned course for that level.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    TClasse* c = static_cast<TClasse*>(cadre::Handle(TableClasse));
    c->Niveau = niveau4; // written straight, so that no operation follows
    ASSERT_TRUE(XiModifier(c));
    EXPECT_EQ(NiveauDeLAlignement(a), 0u);
    // This call only reports: the fault is still there for the next call, whose first argument
    // asks for the repair.
    EXPECT_FALSE(VerifierCoursPrevisionnels(false, true));
    EXPECT_TRUE(messages.Contient("NumeroNiveau incohérent pour le CoursPrevisionnel"));
    // Repaired (the answer says a fault was found): the aligned course holds no level.
    EXPECT_FALSE(VerifierCoursPrevisionnels(true, false));
    EXPECT_EQ(+Cours(s1).Niveau, 0u);
    // A second pass finds nothing, so the repair is stable: level 0 on the course agrees with 0
    // for the alignment.
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, false));
}

TEST_F(WinServicePrevTest, AClassChangingLevelTakesItsServicesOutOfTheirAlignments)
{
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths), s3 = Service(classe3, maths);
    const uint32_t a = Aligner({s1, s2, s3});
    // One class moves to level 4 while two stay at 3; two services are enough for the alignment to
    // go on without s1.
    Niveau(classe1, niveau4);
    EXPECT_EQ(+Lire(s1).AlignementMatierePrevisionnel, 0u);
    ASSERT_TRUE(CoursPropre(s1));
    // The course given to s1 takes the class's new level, while the aligned course below keeps
    // level 3.
    EXPECT_EQ(+CoursPrevisionnelCourant()->Niveau, niveau4);
    EXPECT_EQ(NombreServices(a), 2u);
    EXPECT_EQ(+Cours(s2).Niveau, niveau3);
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, false));
}

TEST_F(WinServicePrevTest, TheClassCalendarChangeSeesAndBreaksTheAlignmentsOfAClass)
{
    // Class 1 is in both alignments, with class 2 for maths and with class 3 for English; class 4
    // is in neither.
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths);
    const uint32_t t1 = Service(classe1, anglais), t3 = Service(classe3, anglais);
    Aligner({s1, s2});
    const uint32_t b = Aligner({t1, t3});
    const auto& k = CrochetsDuChangementCalendrierClasses();
    std::vector<uint32_t> vues;
    k.ClassesAlignees(classe1, [&](uint32_t c) { vues.push_back(c); });
    std::vector<uint32_t> attendues{classe2, classe3};
    std::sort(vues.begin(), vues.end());
    std::sort(attendues.begin(), attendues.end());
    // The classes met through both alignments are listed once each, and class 1 itself isn't among
    // them.
    EXPECT_EQ(vues, attendues);
    vues.clear();
    k.ClassesAlignees(classe4, [&](uint32_t c) { vues.push_back(c); });
    EXPECT_TRUE(vues.empty());
    // Class 2 and class 1 share the maths alignment alone, so that one is broken and each side
    // gets its own course. The English alignment b doesn't involve class 2 and keeps its two
    // services.
    k.SupprimerAlignementsCommuns(classe2, classe1);
    EXPECT_EQ(+Lire(s1).AlignementMatierePrevisionnel, 0u);
    EXPECT_TRUE(CoursPropre(s1) && CoursPropre(s2));
    EXPECT_TRUE(AlignementPrevisionnelExiste(b));
    EXPECT_EQ(NombreServices(b), 2u);
}

TEST_F(WinServicePrevTest, SonsAndHours)
{
    const uint32_t pere = Service(classe1, maths, prof1, 4);
    const uint32_t autre = Service(classe2, maths, prof2, 4);
    Aligner({pere, autre});
    // Copied after the alignment, so that p holds the subject alignment the son is expected to
    // inherit.
    const TServicePrevisionnel p = Lire(pere);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
    // The son is made from the current service and becomes current itself. Its 1.5 hours go to the
    // one kind of duration asked for, reduced hours, and the other two stay at 0.
    ASSERT_TRUE(CreerServiceFils(1.5 * H, 12, 0, GenreDureePrevision::Reduite));
    const uint32_t fils = NumeroServicePrevisionnelCourant();
    const TServicePrevisionnel f = Lire(fils);
    EXPECT_FALSE(f.EstPere);
    EXPECT_EQ(+f.NombreDeGroupes, 1);
    EXPECT_EQ(+f.DureeClasse, 0.0);
    EXPECT_EQ(+f.DureeDedoublee, 0.0);
    EXPECT_NEAR(+f.DureeReduite, 1.5 * H, 1e-12);
    EXPECT_EQ(+f.Effectif, 12);
    // Teacher and subject alignment come from the father, whereas the head count of 12 is the one
    // passed in.
    EXPECT_EQ(+f.Professeur, prof1);
    EXPECT_EQ(+f.AlignementMatierePrevisionnel, +p.AlignementMatierePrevisionnel);
    EXPECT_EQ(+f.NumeroServicePere, pere);
    EXPECT_EQ(+Lire(pere).NombreDeFils, 1);
    EXPECT_EQ(NombreFilsServicePrevisionnel(pere), 1u);
    // The current record is the first son at this point; without this search the second son would
    // be made from it and not from the father.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
    // A whole-class son has 0 groups and takes the father's head count, where the group son above
    // had 1 group and its own.
    ASSERT_TRUE(CreerServiceFilsClasse(2 * H));
    const TServicePrevisionnel g = Lire(NumeroServicePrevisionnelCourant());
    EXPECT_EQ(+g.NombreDeGroupes, 0);
    EXPECT_NEAR(+g.DureeClasse, 2 * H, 1e-12);
    EXPECT_EQ(+g.Effectif, +p.Effectif);
    EXPECT_EQ(+Lire(pere).NombreDeFils, 2);
    EXPECT_TRUE(VerifierServicesPrevisionnels(false, true)) << testing::PrintToString(messages.Textes());

    // A son whose split hours are 0 keeps them.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, fils));
    ModifierDureeDedoubleeServiceCourant(1 * H);
    // The whole record is compared with the copy taken at its creation, so a change to any field,
    // not just the split hours, would show.
    EXPECT_EQ(std::memcmp(&f, ServicePrevisionnelCourant(), sizeof f), 0);

    // The preparation window's whole-class hours, on the service and each aligned one.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, autre));
    ModifierDureeClasseServiceEtAlignes(5 * H);
    // The first son is in the list because it shares the father's subject alignment: its 1.5
    // reduced hours become 0, its whole-class hours 5 and its groups go from 1 to 0.
    for (uint32_t s : {pere, autre, fils}) {
        const TServicePrevisionnel x = Lire(s);
        EXPECT_NEAR(+x.DureeClasse, 5 * H, 1e-12) << s;
        EXPECT_EQ(+x.DureeDedoublee + +x.DureeReduite, 0.0) << s;
        EXPECT_EQ(+x.NombreDeGroupes, 0) << s;
    }
    // The head count falls to 0 on the service the change was asked on, while the father, reached
    // through the alignment, keeps its 25.
    EXPECT_EQ(+Lire(autre).Effectif, 0);
    EXPECT_EQ(+Lire(pere).Effectif, +p.Effectif);
}

TEST_F(WinServicePrevTest, OneServicesHoursFromItsRelationFollowItsCourse)
{
    const uint32_t s = Service(classe1, maths, 0, 2);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    // This service is a father, so split hours are accepted although they were 0; the son in the
    // previous test refused them.
    ModifierDureeDedoubleeServiceCourant(1 * H);
    EXPECT_NEAR(+Lire(s).DureeDedoublee, 1 * H, 1e-12);
    ASSERT_TRUE(CoursPropre(s));
    // 2 whole-class hours and 1 split hour, the split one counting double.
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 4 * H, 1e-9);

    // A switched-off service without hours given some is switched on and gets its course.
    const uint32_t t = Service(classe2, maths, 0, 0, false);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, t));
    // The switch is written straight into the current record and stored, so the service is off
    // with no hours and no course before the operation under test.
    ServicePrevisionnelCourant()->Desactive = 1;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    ModifierDureeClasseServiceCourant(3 * H);
    EXPECT_FALSE(Lire(t).Desactive);
    ASSERT_TRUE(CoursPropre(t));
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 3 * H, 1e-9);
}

} // namespace test_operations_services_prev

namespace test_services_des_relations {

constexpr double H = 1.0 / 24;

// Three classes follow a MEF of level 3; subject-MEF relations give their services.
class ServicesDesRelationsTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        EXPECT_TRUE(CreerMatiere("MATHS", "MATHS"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerClasse("6C"));
        classe3 = XiNumeroCourant(cadre::Handle(TableClasse));
        mef1 = Mef("M1");
        mef2 = Mef("M2");
        for (uint32_t c : {classe1, classe2, classe3})
            ASSERT_TRUE(AjouterRelationClasseMEF(c, mef1));
    }
    // The level is set on the MEF just created, which is still current; so is the number returned.
    // It has to be done before relations are made on it.
    static uint32_t Mef(const char* code)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", std::string("MEF ") + code, true));
        EXPECT_TRUE(ModifierNiveauMEFCourant(NiveauDeRang(3)));
        return MEFCourant();
    }
    // A head relation of the subject; its whole-class hours, given from 0, make the services.
    static uint32_t Relation(uint32_t mef, double heures, uint32_t tete = 0)
    {
        EXPECT_TRUE(CreerRelationMatiereMEF(tete, MatiereDeTest(), mef));
        // The relation is created without hours, and setting them afterwards is what triggers the
        // making of services. With 0 hours that step is skipped and the relation starts with no
        // service.
        const uint32_t r = RelationMatiereMEFCourante();
        if (heures > 0)
            EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(heures * H));
        return r;
    }
    // A static helper can't reach the fixture's members, so the subject is held in a local static.
    // It outlives a test, hence each test sets it before calling Relation.
    static uint32_t& MatiereDeTest()
    {
        static uint32_t m = 0;
        return m;
    }
    // Gives the numbers in the order of the walk. Sons aren't included: the import test finds one
    // service per class here although the fathers have two sons.
    static std::vector<uint32_t> ServicesDe(uint32_t classe)
    {
        std::vector<uint32_t> s;
        PourChaqueServiceDeLaClasse(classe, [&] { return s.push_back(NumeroServicePrevisionnelCourant()), false; });
        return s;
    }
    static std::vector<uint32_t> RelationsDe(uint32_t service)
    {
        std::vector<uint32_t> r;
        PourChaqueRelationMatiereMEFDuService(service, [&] { return r.push_back(RelationMatiereMEFCourante()), false; });
        std::sort(r.begin(), r.end());
        return r;
    }

    uint32_t maths = 0, classe3 = 0, mef1 = 0, mef2 = 0;
    vok::test::MessagesEnregistres messages;
};

TEST_F(ServicesDesRelationsTest, ARelationGivesOneServicePerClassOfItsMEF)
{
    MatiereDeTest() = maths;
    const uint32_t r = Relation(mef1, 3);
    for (uint32_t c : {classe1, classe2, classe3}) {
        const std::vector<uint32_t> s = ServicesDe(c);
        ASSERT_EQ(s.size(), 1u) << c;
        const TServicePrevisionnel x = LireServicePrevisionnel(s[0]);
        EXPECT_EQ(+x.Matiere, maths);
        EXPECT_NEAR(+x.DureeClasse, 3 * H, 1e-12);
        EXPECT_EQ(RelationsDe(s[0]), std::vector<uint32_t>{r});
        EXPECT_TRUE(ChercherCoursPrevisionnel(s[0], 0));
    }
    // Asked again, each class finds its service: nothing more.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r));
    // Linking is repeatable: a class that already has a matching service keeps it, and the total
    // stays at 3.
    CreerOuLierServicesDeRelationCourante();
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 3u);
    EXPECT_TRUE(cadre::UtilisationDe(TableRelationMatiereMEF, r, BitUtilisationRelationMatiereMEF::ServicesPrevisionnels));

    // A daughter of the same hours takes its mother's links in the classes whose service carries them.
    const uint32_t service1 = ServicesDe(classe1)[0];
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r));
    ASSERT_TRUE(CreerFilleRelationCourante());
    const uint32_t fille = RelationMatiereMEFCourante();
    // The link is moved, not added: the service answers to the daughter alone and no new service
    // is made.
    EXPECT_EQ(RelationsDe(service1), std::vector<uint32_t>{fille});
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 3u);
    // A mother with daughters gives nothing.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r));
    CreerOuLierServicesDeRelationCourante();
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 3u);
}

TEST_F(ServicesDesRelationsTest, SwitchingARelationOffAndOnAndAClassLeavingItsMEF)
{
    MatiereDeTest() = maths;
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef2));
    // Both relations have the same subject and the same 3 hours, which lets class 1, a member of
    // both MEFs, be served by a single service.
    const uint32_t r1 = Relation(mef1, 3), r2 = Relation(mef2, 3);
    // Class 1's service stands for both MEFs.
    const uint32_t partage = ServicesDe(classe1).at(0);
    EXPECT_EQ(ServicesDe(classe1).size(), 1u);
    EXPECT_EQ(RelationsDe(partage), (std::vector<uint32_t>{std::min(r1, r2), std::max(r1, r2)}));

    // Off: the services it alone gave go; on: they are built again.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    ChangerActiviteRelationCourante(false);
    EXPECT_TRUE(ServicesDe(classe2).empty());
    EXPECT_TRUE(ServicesDe(classe3).empty());
    // The shared service survives because r2 still gives it; only the link to r1 is removed.
    EXPECT_EQ(RelationsDe(partage), std::vector<uint32_t>{r2});
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    CreerOuLierServicesDeRelationCourante();
    EXPECT_TRUE(ServicesDe(classe2).empty()) << "a relation switched off gives nothing";
    ChangerActiviteRelationCourante(true);
    EXPECT_EQ(ServicesDe(classe2).size(), 1u);
    EXPECT_EQ(ServicesDe(classe3).size(), 1u);
    // The same number as before: the shared service is linked again rather than replaced, unlike
    // those of classes 2 and 3, which had been deleted.
    EXPECT_EQ(ServicesDe(classe1), std::vector<uint32_t>{partage});
    EXPECT_EQ(RelationsDe(partage), (std::vector<uint32_t>{std::min(r1, r2), std::max(r1, r2)}));

    // Class 1 leaves MEF 1: its shared service keeps MEF 2's link; class 2 leaves it: its service goes.
    ASSERT_TRUE(ChercherRelationClasseMEF(classe1, mef1));
    ASSERT_TRUE(SupprimerRelationClasseMEFCourante());
    EXPECT_EQ(RelationsDe(partage), std::vector<uint32_t>{r2});
    ASSERT_TRUE(ChercherRelationClasseMEF(classe2, mef1));
    ASSERT_TRUE(SupprimerRelationClasseMEFCourante());
    EXPECT_TRUE(ServicesDe(classe2).empty());

    // The whole-class hours changed: the services the relation alone gives follow with their course.
    const uint32_t service3 = ServicesDe(classe3).at(0);
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(2 * H));
    EXPECT_NEAR(+LireServicePrevisionnel(service3).DureeClasse, 2 * H, 1e-12);
    // The course is found again after the change, and its total has gone from 3 hours to 2 with
    // the service.
    ASSERT_TRUE(ChercherCoursPrevisionnelDuService(service3));
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 2 * H, 1e-9);

    // Deleting the relation takes its services.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    ASSERT_TRUE(SupprimerRelationMatiereMEFCourante(true));
    EXPECT_TRUE(ServicesDe(classe3).empty());
    // The shared service lost its link to r1 earlier, so deleting r1 doesn't touch it.
    EXPECT_EQ(ServicesDe(classe1), std::vector<uint32_t>{partage});
    EXPECT_TRUE(VerifierServicesPrevisionnels(false, true)) << testing::PrintToString(messages.Textes());
}

TEST_F(ServicesDesRelationsTest, TheWholeBaseBuiltAfterAnImport)
{
    MatiereDeTest() = maths;
    const uint32_t avecHeures = Relation(mef1, 3);
    EXPECT_TRUE(CreerMatiere("ANG", "ANG"));
    MatiereDeTest() = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t sansHeures = Relation(mef1, 0);
    {
        const vok::test::GardeValeur<bool> import(ConstructionDepuisServicesImportes, true);
        EXPECT_TRUE(ConstruireServicesPrevisionnels());
    }
    // Made switched off, with no imported service to switch them on; those with hours stay.
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 3u);
    for (uint32_t c : {classe1, classe2, classe3}) {
        const std::vector<uint32_t> s = ServicesDe(c);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_TRUE(LireServicePrevisionnel(s[0]).Desactive);
        EXPECT_EQ(RelationsDe(s[0]), std::vector<uint32_t>{avecHeures});
    }
    // The relation without hours, used by no service, is switched off.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, sansHeures));
    EXPECT_TRUE(cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF)->Desactivee);
}

// Classes 1 and 2 are the imported divisions 6A and 6B, whose halves form the imported group LATIN; the
// imported services are those of an STS-Web import (half time steps: 30 minutes here, so 12 is 3 hours).
TEST_F(ServicesDesRelationsTest, TheImportedServicesCompleteTheWholeBase)
{
    MatiereDeTest() = maths;
    Relation(mef1, 3);
    EXPECT_TRUE(CreerMatiere("ANG", "ANG"));
    MatiereDeTest() = XiNumeroCourant(cadre::Handle(TableMatiere));
    Relation(mef1, 0);
    // Adds an imported division, or a part of one, and returns its number, read while the new
    // record is current.
    const auto division = [](const char* nom, bool partie) {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        FixerPartieDivisionGEPCourante(partie);
        EXPECT_TRUE(AjouterDivisionGEPCourante()) << nom;
        return XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    };
    const uint32_t d1 = division("6A", false), d2 = division("6B", false);
    const uint32_t p1 = division("6A_G1", true), p2 = division("6B_G1", true);
    // With false the first number is a division, with true it is a group. The group LATIN reaches
    // classes 1 and 2 through the two halves: group to part, then part to division.
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, d1, p1));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, d2, p2));
    ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "LATIN"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(TableGroupeGEP));
    ASSERT_TRUE(ModifierEffectifGroupeGEPCourant(18));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, groupe, p1));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, groupe, p2));
    // Tying classes to divisions is what lets an imported service find its class; class 3 gets no
    // division and so receives nothing from the import.
    for (auto [classe, d] : {std::pair{classe1, d1}, std::pair{classe2, d2}}) {
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierDivisionGEPClasseCourante(d));
    }
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("030100", "MATHS", "MATHEMATIQUES", "");
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t matiereGEP = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, matiereGEP, "MATHS", "030100"));
    // The first argument chooses how the number after it is read: 0 for a division, 1 for a group.
    // A division service carries its taught duration, a group service its group duration, in half
    // time steps.
    const auto service = [&](uint8_t groupeOuDivision, uint32_t qui, int32_t enseignee, int32_t groupeDuree) {
        InitialiserServiceGEP();
        TServiceGEP* g = cadre::Article<TServiceGEP>(TableServiceGEP);
        g->TypeGroupe = groupeOuDivision;
        g->GroupeOuDivision = qui;
        g->MatiereGEP = matiereGEP;
        g->DureeEnseignee = enseignee;
        g->DureeEnseignementGroupe = groupeDuree;
        // The two services get different values in this field, written within the bounds given by
        // its offset and size.
        cadre::PoserTexte(g, offsetof(TServiceGEP, Matricule), sizeof g->Matricule, groupeOuDivision ? "2" : "1");
        EXPECT_TRUE(AjouterServiceGEP());
    };
    // Half of a 30-minute step is 15 minutes: 12 gives class 1 its 3 hours, and 4 gives the group
    // 1 hour.
    service(0, d1, 12, 0);
    service(1, groupe, 0, 4);

    {
        const vok::test::GardeValeur<bool> import(ConstructionDepuisServicesImportes, true);
        EXPECT_TRUE(ConstruireServicesPrevisionnels());
        // Courses are completed once the services, sons and alignments are built, so an aligned
        // pair can be given one course between them.
        CreerCoursPrevisionnelsManquants();
    }

    // Each class has one maths parent; the English ones, without hours and left switched off, are gone.
    std::vector<uint32_t> peres;
    for (uint32_t c : {classe1, classe2, classe3}) {
        const std::vector<uint32_t> s = ServicesDe(c);
        ASSERT_EQ(s.size(), 1u) << c;
        EXPECT_EQ(+LireServicePrevisionnel(s[0]).Matiere, maths);
        // Filled in the order of the classes, so that indices 0, 1 and 2 below stand for classes
        // 1, 2 and 3.
        peres.push_back(s[0]);
    }
    // Class 1's imported division service switched its service on; class 3's stays off with its hours.
    EXPECT_FALSE(LireServicePrevisionnel(peres[0]).Desactive);
    EXPECT_TRUE(LireServicePrevisionnel(peres[2]).Desactive);
    EXPECT_NEAR(+LireServicePrevisionnel(peres[2]).DureeClasse, 3 * H, 1e-12);
    // The group service gives a son of 1 hour to each of the two classes, aligned with one course; the
    // rest of each father's hours goes to a whole-class son.
    std::vector<uint32_t> aligne;
    for (uint32_t pere : {peres[0], peres[1]}) {
        double reste = 0;
        PourChaqueFilsServicePrevisionnel(pere, [&] {
            const TServicePrevisionnel f = *ServicePrevisionnelCourant();
            // The alignment tells the two sons apart: the group's son is aligned with the one in
            // the other class, the whole-class son holding the remaining hours isn't.
            if (f.AlignementMatierePrevisionnel != 0) {
                aligne.push_back(NumeroServicePrevisionnelCourant());
                EXPECT_NEAR(+f.DureeClasse, 1 * H, 1e-12);
                // The head count is the 18 set on the group, not that of either class.
                EXPECT_EQ(+f.Effectif, 18);
            } else {
                reste += f.DureeClasse;
            }
            return false;
        });
        // Each father has 3 hours and the group takes 1, so 2 must remain.
        EXPECT_NEAR(reste, 2 * H, 1e-12) << pere;
        EXPECT_EQ(+LireServicePrevisionnel(pere).NombreDeFils, 2) << pere;
    }
    ASSERT_EQ(aligne.size(), 2u);
    const auto alignementDe = [](uint32_t s) {
        return LireAlignementMatierePrevisionnel(LireServicePrevisionnel(s).AlignementMatierePrevisionnel).AlignementPrevisionnel;
    };
    // The sons belong to different fathers in different classes, yet lead to one alignment with a
    // single course.
    EXPECT_EQ(alignementDe(aligne[0]), alignementDe(aligne[1]));
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(alignementDe(aligne[0])), 1u);
    EXPECT_TRUE(VerifierServicesPrevisionnels(false, true)) << testing::PrintToString(messages.Textes());
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, true)) << testing::PrintToString(messages.Textes());
}

// An old base's relation without a head count takes it from its own services: S the MEF's head count once per
// service, N their count, H the last head count; the split ones apart, moved to a copy when their gap differs.
TEST_F(ServicesDesRelationsTest, AnOldRelationTakesItsHeadCountFromItsServicesAndSplitsWhenTheyDiffer)
{
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef1));
    ASSERT_TRUE(ModifierEffectifMEFCourant(30));
    struct Cas {
        const char* nom;
        double classe, dedoublee;
        std::vector<int32_t> entiers, dedoubles; // one service each, in classes 1, 2 then 3; 0: no head count
        uint32_t effectif, effectifCopie;        // 0: no copy
    };
    // The expected counts work out as the last head count divided by the number of services of
    // that kind: 20 over 2 is 10, 40 over 1 is 40, 50 over 2 is 25. A service with 0 still counts
    // in the division. Without hours, or without services, the relation takes the MEF's 30.
    const Cas cas[] = {
        {"whole class, fewer than the MEF's", 3, 0, {0, 20}, {}, 10, 0},
        {"whole class, more than the MEF's", 3, 0, {40}, {}, 40, 0},
        {"split only", 0, 2, {}, {25}, 25, 0},
        {"both, the same gap", 3, 2, {0, 50}, {25}, 25, 0},
        {"both, different gaps", 3, 2, {0, 40}, {35}, 20, 35},
        {"no hours", 0, 0, {20}, {}, 30, 0},
        {"no services", 3, 2, {}, {}, 30, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The position in the array gives a code from R0 to R6; a new subject per case keeps the
        // relations and services of earlier cases out of the way.
        const std::string code = "R" + std::to_string(&c - cas);
        ASSERT_TRUE(CreerMatiere(code.c_str(), code.c_str()));
        MatiereDeTest() = XiNumeroCourant(cadre::Handle(TableMatiere));
        // No hours are asked for, so the relation makes no service of its own and the case decides
        // which ones exist.
        const uint32_t relation = Relation(mef1, 0);
        std::vector<uint32_t> dedoubles;
        const uint32_t classes[] = {classe1, classe2, classe3};
        // Runs on across both lists, so the split services take the classes after the whole-class
        // ones. A case may therefore hold three services at most.
        size_t i = 0;
        for (const auto* liste : {&c.entiers, &c.dedoubles})
            for (int32_t effectif : *liste) {
                InitialiserServicePrevisionnel();
                TServicePrevisionnel* s = ServicePrevisionnelCourant();
                s->Classe = classes[i++];
                s->Matiere = MatiereDeTest();
                s->Discipline = DisciplineSansNom();
                (liste == &c.dedoubles ? s->DureeDedoublee : s->DureeClasse) = 2 * H;
                s->Effectif = effectif;
                ASSERT_TRUE(AjouterServicePrevisionnelCourant());
                const uint32_t service = NumeroServicePrevisionnelCourant();
                ASSERT_TRUE(AjouterLienServiceMatiereMEF(service, relation));
                if (liste == &c.dedoubles)
                    dedoubles.push_back(service);
            }
        ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, relation));
        // r points to the table's current record, not to this relation for good: after another
        // search it shows the relation found.
        TRelationMatiereMEF* r = cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
        r->Effectif = 0;
        // Hours and the missing head count are written straight into the record, since the usual
        // operation on hours would make services and spoil the case.
        r->DureeClasseEtablissement = c.classe * H;
        r->DureeDedoubleeEtablissement = c.dedoublee * H;
        ASSERT_TRUE(XiModifier(r));
        const uint32_t avant = cadre::Nombre(TableRelationMatiereMEF);
        RecalculerRelationAncienFormat();
        EXPECT_EQ(RelationMatiereMEFCourante(), relation);
        EXPECT_EQ(+r->Effectif, c.effectif);
        if (c.effectifCopie == 0) {
            // When one head count fits both kinds of hours, as 50 over 2 and 25 over 1 do, no
            // relation is added and the split services stay linked where they were.
            EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), avant);
            for (uint32_t s : dedoubles)
                EXPECT_EQ(RelationsDe(s), std::vector<uint32_t>{relation});
            continue;
        }
        // With 40 over 2 giving 20 and 35 over 1 giving 35, one relation can't hold both: the
        // original keeps the whole-class hours with 20 and gives up its split hours.
        EXPECT_EQ(+r->DureeDedoubleeEtablissement, 0.0);
        ASSERT_EQ(cadre::Nombre(TableRelationMatiereMEF), avant + 1);
        // The split services follow the copy.
        ASSERT_EQ(dedoubles.size(), 1u);
        const std::vector<uint32_t> suivies = RelationsDe(dedoubles[0]);
        ASSERT_EQ(suivies.size(), 1u);
        ASSERT_NE(suivies[0], relation);
        // This search makes the copy current, so the checks through r below now read the copy: 35
        // pupils, no whole-class hours, and the split hours the original gave up.
        ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, suivies[0]));
        EXPECT_EQ(+r->Effectif, c.effectifCopie);
        EXPECT_EQ(+r->DureeClasseEtablissement, 0.0);
        EXPECT_DOUBLE_EQ(+r->DureeDedoubleeEtablissement, c.dedoublee * H);
    }
    // A relation that has its head count keeps it.
    ASSERT_TRUE(CreerMatiere("GA", "GA"));
    MatiereDeTest() = XiNumeroCourant(cadre::Handle(TableMatiere));
    Relation(mef1, 0);
    // 12 differs from the MEF's 30, so the last check would fail if the count were worked out
    // again.
    ASSERT_TRUE(ModifierEffectifRelationCourante(12));
    RecalculerRelationAncienFormat();
    EXPECT_EQ(+cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF)->Effectif, 12u);
}

} // namespace test_services_des_relations
