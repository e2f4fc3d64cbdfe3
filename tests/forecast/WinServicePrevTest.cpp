#include "forecast/WinServicePrev.h"

#include "forecast/WinAlignementMatierePrevisionnel.h"
#include "forecast/WinAlignementPrevisionnel.h"
#include "forecast/WinCoursPrevisionnel.h"
#include "forecast/WinMEF.h"
#include "forecast/WinRelationAlignementMatiere.h"
#include "forecast/WinRelationClasseMEF.h"
#include "forecast/WinRelationMatiereMEF.h"
#include "forecast/WinRelationServiceMatiereMEF.h"
#include "forecast/WinRelationServicesPrevisionnels.h"
#include "forecast/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/ChangementCalendrierClasses.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace test_operations_services_prev {

constexpr double H = 1.0 / 24;

class WinServicePrevTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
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
        for (uint32_t c : {classe1, classe2, classe3, classe4})
            Niveau(c, niveau3);
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static void Niveau(uint32_t classe, uint32_t niveau)
    {
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // A parent with its hours and its teacher, with its own course when asked.
    static uint32_t Service(uint32_t classe, uint32_t matiere, uint32_t professeur = 0, double heures = 3,
                            bool cours = true)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->Professeur = professeur;
        s->DureeClasse = heures * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        const uint32_t n = NumeroServicePrevisionnelCourant();
        if (cours)
            EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        return n;
    }
    static TServicePrevisionnel Lire(uint32_t s) { return LireServicePrevisionnel(s); }
    static uint32_t AlignementDe(uint32_t s)
    {
        const uint32_t am = Lire(s).AlignementMatierePrevisionnel;
        return am == 0 ? 0 : LireAlignementMatierePrevisionnel(am).AlignementPrevisionnel;
    }
    static bool CoursPropre(uint32_t s) { return ChercherCoursPrevisionnel(s, 0); }
    static size_t NombreServices(uint32_t alignement)
    {
        size_t n = 0;
        PourChaqueServiceDeLAlignementPrevisionnel(alignement, [&] { return ++n, false; });
        return n;
    }
    static uint32_t Aligner(std::vector<uint32_t> services)
    {
        TListeCardinaux liste;
        for (uint32_t s : services)
            AjouterDansListeTriee(s, liste);
        const bool aligne = AlignerServices(liste, CouleurAlignementAucune);
        LibererListeCardinaux(liste);
        EXPECT_TRUE(aligne);
        return AlignementDe(services.front());
    }
    static void Sortir(uint32_t s, bool exclure)
    {
        ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
        SortirServiceCourantDeSonAlignement(exclure);
    }
    static std::vector<uint32_t> Professeurs(uint32_t alignementMatiere)
    {
        std::vector<uint32_t> p;
        PourChaqueProfesseurDeLAlignementMatiere(alignementMatiere, [&] {
            return p.push_back(RelationAlignementMatiereCourante()->Professeur), false;
        });
        std::sort(p.begin(), p.end());
        return p;
    }
    static TCoursPrevisionnel Cours(uint32_t service)
    {
        EXPECT_TRUE(ChercherCoursPrevisionnelDuService(service));
        return *CoursPrevisionnelCourant();
    }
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
    EXPECT_EQ(+LireAlignementPrevisionnel(a).Matiere, MatiereSansNom());
    EXPECT_EQ(NombreDAlignementsMatierePrevisionnels(), 2u);
    const uint32_t amMaths = Lire(s1).AlignementMatierePrevisionnel, amAnglais = Lire(s3).AlignementMatierePrevisionnel;
    EXPECT_EQ(+Lire(s2).AlignementMatierePrevisionnel, amMaths);
    EXPECT_NE(amMaths, amAnglais);
    EXPECT_EQ(+LireAlignementMatierePrevisionnel(amMaths).Matiere, maths);
    EXPECT_EQ(Professeurs(amMaths), (std::vector<uint32_t>{std::min(prof1, prof2), std::max(prof1, prof2)}));
    EXPECT_EQ(Professeurs(amAnglais), std::vector<uint32_t>{prof1});
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 1u);
    EXPECT_FALSE(CoursPropre(s2) || CoursPropre(s3));
    const TCoursPrevisionnel apres = Cours(s1);
    EXPECT_EQ(+apres.AlignementPrevisionnel, a);
    EXPECT_EQ(+apres.Niveau, niveau3);
    EXPECT_TRUE(MemesLignes(avant, apres));
    EXPECT_NE(+apres.Ident, +avant.Ident);

    // Services of one subject, none with a course: the subject on the alignment, its course from the first.
    const uint32_t t1 = Service(classe3, maths, 0, 3, false), t2 = Service(classe4, maths, 0, 1, false);
    const uint32_t b = Aligner({t1, t2});
    EXPECT_EQ(+LireAlignementPrevisionnel(b).Matiere, maths);
    ASSERT_EQ(NombreCoursPrevisionnelsDeLAlignement(b), 1u);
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
    for (const Cas& k : {Cas{"two", 2, false, false, false}, Cas{"four, no teacher", 4, false, false, false},
                         Cas{"four, teacher", 4, true, false, true}, Cas{"four, teacher, excluded", 4, true, true, false}}) {
        SCOPED_TRACE(k.nom);
        PourChaqueServicePrevisionnel(1, [] { return SupprimerServicePrevisionnel(true), false; });
        ASSERT_EQ(NombreDeServicesPrevisionnels(), 0u);
        ASSERT_EQ(NombreDAlignementsPrevisionnels(), 0u);
        std::vector<uint32_t> services;
        const uint32_t classes[] = {classe1, classe2, classe3};
        for (int32_t i = 0; i + 1 < k.services; ++i)
            services.push_back(Service(classes[i], maths));
        const uint32_t ang = Service(classe1, anglais, k.professeur ? prof1 : 0);
        services.push_back(ang);
        const uint32_t a = Aligner(services);
        const TCoursPrevisionnel aligne = Cours(ang);
        Sortir(ang, k.exclure);
        // Its own course, or the one of its own alignment, holds the aligned lines.
        EXPECT_EQ(CoursPropre(ang), !k.alignementPropre);
        EXPECT_TRUE(MemesLignes(Cours(ang), aligne));
        if (k.services == 2) {
            EXPECT_FALSE(AlignementPrevisionnelExiste(a));
            EXPECT_TRUE(CoursPropre(services.front()));
            EXPECT_EQ(NombreDeCoursPrevisionnels(), 2u);
            continue;
        }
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
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths), s3 = Service(classe3, maths, 0, 2);
    const uint32_t a = Aligner({s1, s2, s3});
    const TCoursPrevisionnel aligne = Cours(s1);
    Niveau(classe2, niveau4);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s1));
    DetacherServiceCourantDeSonAlignement();
    EXPECT_EQ(+Lire(s1).AlignementMatierePrevisionnel, 0u);
    ASSERT_TRUE(CoursPropre(s1));
    EXPECT_TRUE(MemesLignes(*CoursPrevisionnelCourant(), aligne));
    EXPECT_EQ(+CoursPrevisionnelCourant()->Niveau, niveau3);
    EXPECT_EQ(NombreCoursPrevisionnelsDeLAlignement(a), 1u);

    // An alignment that lost its course: the service detached gets one from its own hours.
    ASSERT_TRUE(SupprimerCoursPrevisionnelDeLAlignement(a));
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s3));
    DetacherServiceCourantDeSonAlignement();
    ASSERT_TRUE(CoursPropre(s3));
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 2 * H, 1e-9);
}

TEST_F(WinServicePrevTest, TheLevelOfAnAlignmentAndOfItsCourse)
{
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths);
    const uint32_t a = Aligner({s1, s2});
    EXPECT_EQ(NiveauDeLAlignement(a), niveau3);
    EXPECT_EQ(NiveauDuService(s2), niveau3);
    EXPECT_EQ(NiveauDuService(999), 0u);
    ASSERT_TRUE(CreerAlignementPrevisionnel(maths, 0));
    EXPECT_EQ(NiveauDeLAlignement(NumeroAlignementPrevisionnelCourant()), 0xFFFFFFFFu);
    SupprimerAlignementPrevisionnel(NumeroAlignementPrevisionnelCourant());

    // Levels 3 and 4: none in common. The course check now asks the aligned course for that level.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    TClasse* c = static_cast<TClasse*>(cadre::Handle(TableClasse));
    c->Niveau = niveau4; // written straight, so that no operation follows
    ASSERT_TRUE(XiModifier(c));
    EXPECT_EQ(NiveauDeLAlignement(a), 0u);
    EXPECT_FALSE(VerifierCoursPrevisionnels(false, true));
    EXPECT_TRUE(messages.Contient("NumeroNiveau incohérent pour le CoursPrevisionnel"));
    // Repaired (the answer says a fault was found): the aligned course holds no level.
    EXPECT_FALSE(VerifierCoursPrevisionnels(true, false));
    EXPECT_EQ(+Cours(s1).Niveau, 0u);
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, false));
}

TEST_F(WinServicePrevTest, AClassChangingLevelTakesItsServicesOutOfTheirAlignments)
{
    const uint32_t s1 = Service(classe1, maths), s2 = Service(classe2, maths), s3 = Service(classe3, maths);
    const uint32_t a = Aligner({s1, s2, s3});
    Niveau(classe1, niveau4);
    EXPECT_EQ(+Lire(s1).AlignementMatierePrevisionnel, 0u);
    ASSERT_TRUE(CoursPropre(s1));
    EXPECT_EQ(+CoursPrevisionnelCourant()->Niveau, niveau4);
    EXPECT_EQ(NombreServices(a), 2u);
    EXPECT_EQ(+Cours(s2).Niveau, niveau3);
    EXPECT_TRUE(VerifierCoursPrevisionnels(false, false));
}

TEST_F(WinServicePrevTest, TheClassCalendarChangeSeesAndBreaksTheAlignmentsOfAClass)
{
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
    EXPECT_EQ(vues, attendues);
    vues.clear();
    k.ClassesAlignees(classe4, [&](uint32_t c) { vues.push_back(c); });
    EXPECT_TRUE(vues.empty());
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
    const TServicePrevisionnel p = Lire(pere);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
    ASSERT_TRUE(CreerServiceFils(1.5 * H, 12, 0, GenreDureePrevision::Reduite));
    const uint32_t fils = NumeroServicePrevisionnelCourant();
    const TServicePrevisionnel f = Lire(fils);
    EXPECT_FALSE(f.EstPere);
    EXPECT_EQ(+f.NombreDeGroupes, 1);
    EXPECT_EQ(+f.DureeClasse, 0.0);
    EXPECT_EQ(+f.DureeDedoublee, 0.0);
    EXPECT_NEAR(+f.DureeReduite, 1.5 * H, 1e-12);
    EXPECT_EQ(+f.Effectif, 12);
    EXPECT_EQ(+f.Professeur, prof1);
    EXPECT_EQ(+f.AlignementMatierePrevisionnel, +p.AlignementMatierePrevisionnel);
    EXPECT_EQ(+f.NumeroServicePere, pere);
    EXPECT_EQ(+Lire(pere).NombreDeFils, 1);
    EXPECT_EQ(NombreFilsServicePrevisionnel(pere), 1u);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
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
    EXPECT_EQ(std::memcmp(&f, ServicePrevisionnelCourant(), sizeof f), 0);

    // The preparation window's whole-class hours, on the service and each aligned one.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, autre));
    ModifierDureeClasseServiceEtAlignes(5 * H);
    for (uint32_t s : {pere, autre, fils}) {
        const TServicePrevisionnel x = Lire(s);
        EXPECT_NEAR(+x.DureeClasse, 5 * H, 1e-12) << s;
        EXPECT_EQ(+x.DureeDedoublee + +x.DureeReduite, 0.0) << s;
        EXPECT_EQ(+x.NombreDeGroupes, 0) << s;
    }
    EXPECT_EQ(+Lire(autre).Effectif, 0);
    EXPECT_EQ(+Lire(pere).Effectif, +p.Effectif);
}

TEST_F(WinServicePrevTest, OneServicesHoursFromItsRelationFollowItsCourse)
{
    const uint32_t s = Service(classe1, maths, 0, 2);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    ModifierDureeDedoubleeServiceCourant(1 * H);
    EXPECT_NEAR(+Lire(s).DureeDedoublee, 1 * H, 1e-12);
    ASSERT_TRUE(CoursPropre(s));
    // 2 whole-class hours and 1 split hour, the split one counting double.
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 4 * H, 1e-9);

    // A switched-off service without hours given some is switched on and gets its course.
    const uint32_t t = Service(classe2, maths, 0, 0, false);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, t));
    ServicePrevisionnelCourant()->Desactive = 1;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    ModifierDureeClasseServiceCourant(3 * H);
    EXPECT_FALSE(Lire(t).Desactive);
    ASSERT_TRUE(CoursPropre(t));
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 3 * H, 1e-9);
}

} // namespace test_operations_services_prev
