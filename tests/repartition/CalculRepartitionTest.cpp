/*
 * Drives the allocation of teachers to services over small schools, from the grouping of services
 * into needs up to the whole run with its optimisation chains. The fixtures store subjects,
 * levels, teachers and services as records; Modele then rebuilds the work tables and totals from
 * them, and a test calls the steps it studies one by one. Records have to be written before
 * Modele, because that is when the model reads them. Results are checked in the model and in the
 * stored services and teachers. The work tables are shared by the whole program, so TearDown
 * destroys them before the school goes.
 */
#include "repartition/CalculRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Disponibilites.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinServiceRepartition.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace test_calcul_repartition {

using S = TypeDomaineHebdomadaire;
namespace C = CauseEchecRepartition;
namespace E = EtatServiceRepartition;
// Durations are stored as fractions of a day: 18 h is 0.75 and one minute is 1/1440.
constexpr double Heure = 1.0 / 24;

// A school with two classes of level N6 and one of N5, and helpers that create records and return
// their numbers. Each test adds its own teachers, since candidates depend on who teaches what.
class CalculRepartitionTest : public vok::test::EcolePlacement {
protected:
    CalculRepartitionTest() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        // The base goes first: it supplies classe1 and classe2, which get their level below.
        EcolePlacement::SetUp();
        maths = Matiere("MATHS");
        francais = Matiere("FRANC");
        physique = Matiere("PHYS");
        n6 = Niveau("N6");
        n5 = Niveau("N5");
        DonnerNiveau(classe1, n6);
        DonnerNiveau(classe2, n6);
        classe3 = Classe("5A");
        DonnerNiveau(classe3, n5);
    }
    void TearDown() override
    {
        // Before the base teardown, so that no work table outlives the school it was filled from.
        DetruireTablesTravail();
        EcolePlacement::TearDown();
    }

    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code + " long"));
        // The number of the record just created, read while that record is still current.
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Niveau(const std::string& libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle));
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    static void DonnerNiveau(uint32_t classe, uint32_t niveau)
    {
        // The level is changed on the current class, so the class has to be found first.
        ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
        ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
    }
    // A teacher with his service (hours), subjects and levels (order 1).
    uint32_t Prof(const std::string& nom, double heures, std::initializer_list<uint32_t> matieres,
                  std::initializer_list<uint32_t> niveaux)
    {
        const uint32_t p = Professeur(nom);
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        EXPECT_TRUE(XiLireArticle(t, p));
        // Hours become a fraction of a day here; callers give plain hours, such as 18.
        t->QuotiteService = heures * Heure;
        EXPECT_TRUE(XiModifier(t));
        for (uint32_t m : matieres)
            EXPECT_TRUE(AjouterRelationProfMatiere(p, m));
        // An empty list leaves the teacher with no level relation at all, which some tests rely
        // on.
        for (uint32_t n : niveaux)
            EXPECT_TRUE(AjouterRelationProfNiveau(p, n, 1));
        return p;
    }
    static void MaxClasses(uint32_t professeur, uint32_t niveau, uint32_t maximum)
    {
        // The relation must already exist, so the teacher has to be created with this level before
        // the maximum is set.
        ASSERT_TRUE(ChercherRelationProfNiveau(professeur, niveau));
        RelationProfNiveauCourante()->NombreMaxClasses = maximum;
        ASSERT_TRUE(XiModifier(RelationProfNiveauCourante()));
    }
    // A service of the subject for the classes, (hours), on the courses; a son of `pere` when given.
    static uint32_t Service(uint32_t matiere, std::initializer_list<uint32_t> classes, double heures,
                            uint32_t pere = 0, std::initializer_list<uint32_t> cours = {})
    {
        // The father's count of sons is read before the creation so that the helper can tell
        // afterwards whether creating the son already raised it.
        uint32_t filsAvant = 0;
        if (pere)
            filsAvant = cadre::SurArticle(TableServiceRepartition, pere, 0,
                                          [](void* h) { return static_cast<TServiceRepartition*>(h)->NombreDeFils; });
        EXPECT_TRUE(CreerServiceRepartition(pere == 0, pere, matiere));
        // Kept at once, since the calls that follow may make another service current.
        const uint32_t s = XiNumeroCourant(ServiceRepartitionCourant());
        EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(heures * Heure));
        for (uint32_t c : classes)
            EXPECT_TRUE(AjouterClasseAuServiceRepartition(s, c));
        for (uint32_t k : cours)
            EXPECT_TRUE(AjouterCoursAuServiceRepartition(s, k, heures * Heure, S::Toutes(), 0, ProfNonDesigne()));
        if (pere) {
            TServiceRepartition* h = ServiceRepartitionCourant();
            EXPECT_TRUE(XiLireArticle(h, pere));
            // Raised only if the creation left it unchanged: a count of 0 that is still 0 becomes
            // 1, while one already at 1 is left alone, so a son isn't counted twice.
            if (uint32_t(h->NombreDeFils) == filsAvant) {
                ++h->NombreDeFils;
                EXPECT_TRUE(XiModifier(h));
            }
        }
        return s;
    }
    // Goes through the teachers until it meets the non-designated one: the callback returns true
    // to stop and false to go on. The result is 0 if there is none.
    static uint32_t ProfNonDesigne()
    {
        uint32_t trouve = 0;
        cadre::Parcourir(TableProfesseur, 0, [&] {
            if (EstProfesseurNonDesigneCourant())
                trouve = XiNumeroCourant(cadre::Handle(TableProfesseur));
            return trouve != 0;
        });
        return trouve;
    }
    // Reads the service, lets the caller change it and writes it back whole, so fields the caller
    // leaves alone keep their stored values.
    static void Ecrire(uint32_t service, const std::function<void(TServiceRepartition&)>& f)
    {
        TServiceRepartition* h = ServiceRepartitionCourant();
        ASSERT_TRUE(XiLireArticle(h, service));
        f(*h);
        ASSERT_TRUE(XiModifier(h));
    }
    // Sets teacher and state together, without going through the allocation, so no candidate rule
    // is applied to the pair.
    static void Verrouiller(uint32_t service, uint32_t professeur)
    {
        Ecrire(service, [&](TServiceRepartition& s) {
            s.Professeur = professeur;
            s.EtatService = E::VerrouilleRepart;
        });
    }
    // The record is copied out, so the result stays valid while later calls move through the
    // table.
    static TServiceRepartition Lu(uint32_t n)
    {
        return cadre::SurArticle(TableServiceRepartition, n, TServiceRepartition{},
                                 [](void* h) { return *static_cast<TServiceRepartition*>(h); });
    }
    static double Restante(uint32_t p)
    {
        return cadre::SurArticle(TableProfesseur, p, 0.0,
                                 [](void* h) { return static_cast<TProfesseur*>(h)->DureeRestante; });
    }
    // The model ready for the evaluation, as the run prepares it.
    static TRepartiteur& Modele()
    {
        // First, because the model dereferenced below exists only once the work tables are
        // created.
        CreerTablesTravail();
        ReinitialiserRepartition();
        ReinitialiserCompteursRelationsProfNiveau();
        // The remaining volumes are computed from the stored records before LireDonnees, so that
        // the model starts from fresh ones.
        cadre::Parcourir(TableProfesseur, 0, [] {
            CalculerDureeRestanteProfesseurCourant();
            return false;
        });
        TRepartiteur& r = *RepartiteurCourant();
        r.LireDonnees();
        r.TotauxInitiaux();
        return r;
    }
    // A set, so tests compare who is a candidate and not in what order. With nonExclus false,
    // candidates that are set aside for now are included too.
    static std::set<uint32_t> ProfsCandidats(const TRepartiteur& r, uint32_t besoin, bool nonExclus = true)
    {
        std::set<uint32_t> v;
        for (uint32_t c : r.CandidatsDuBesoin(besoin, nonExclus))
            v.insert(r.Candidat(c)->Professeur);
        return v;
    }
    // An unknown need gives an empty list instead of a null dereference.
    static std::vector<uint32_t> ServicesDe(const TRepartiteur& r, uint32_t besoin)
    {
        return r.Besoin(besoin) ? r.Besoin(besoin)->Services : std::vector<uint32_t>{};
    }

    uint32_t maths = 0, francais = 0, physique = 0, n6 = 0, n5 = 0, classe3 = 0;
};

// ---- Needs and merging ------------------------------------------------------------------------------------

TEST_F(CalculRepartitionTest, AGroupMixingSubjectsHasOnlyTeachersOfEverySubject)
{
    // A is the one teacher with both subjects. The two sons make a single need of 2 h + 1 h = 3 h,
    // so B and C, with one subject each, can't take it.
    const uint32_t a = Prof("A", 18, {maths, francais}, {n6});
    Prof("B", 18, {maths}, {n6});
    Prof("C", 18, {francais}, {n6});
    const uint32_t tete = Service(maths, {}, 0);
    Service(maths, {classe1}, 2, tete);
    Service(francais, {classe1}, 1, tete);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    ASSERT_EQ(r.Besoins().size(), 1u);
    const uint32_t b = r.Besoins().front();
    EXPECT_EQ(ProfsCandidats(r, b), std::set<uint32_t>{a});
    // The subjects are expected in ascending order of number, whichever was created first.
    EXPECT_EQ(r.Besoin(b)->Matieres, (std::vector<uint32_t>{std::min(maths, francais), std::max(maths, francais)}));
    EXPECT_NEAR(r.Besoin(b)->Duree, 3 * Heure, 1e-9);
}

TEST_F(CalculRepartitionTest, GroupsOfOneSubjectForOneClassMergeWhenTheyShareACandidate)
{
    // One run of the test: whether C also teaches N5, which gives the two groups a teacher in
    // common.
    struct Cas {
        const char* nom;
        bool commun;
    };
    for (const Cas& cas : {Cas{"commun", true}, Cas{"sans commun", false}}) {
        SCOPED_TRACE(cas.nom);
        // Each case starts from a new school. Ending on SetUp keeps the calls in pairs with the
        // final TearDown that GoogleTest makes itself.
        TearDown();
        SetUp();
        // The first group also has a class of another level: only A teaches both levels.
        const uint32_t a = Prof("A", 18, {maths}, {n6, n5});
        // C alone has physics, so g2 has C as its single candidate. With N5 he also suits g1,
        // which has a class of that level; without it g1 is left with A, and the two groups share
        // nobody.
        const uint32_t c = Prof("C", 18, {maths, physique}, cas.commun ? std::initializer_list<uint32_t>{n6, n5}
                                                                        : std::initializer_list<uint32_t>{n6});
        const uint32_t g1 = Service(maths, {classe1, classe3}, 2);
        const uint32_t g2 = Service(maths, {}, 0);
        Service(maths, {classe1}, 1, g2);
        Service(physique, {classe1}, 1, g2);
        TRepartiteur& r = Modele();
        // Grouping starts from g1 alone, which shows what one round attaches before
        // ConstituerBesoins handles the rest.
        r.GrouperBesoins(g1);
        ASSERT_EQ(r.Besoins().size(), 1u);
        const uint32_t b = r.Besoins().front();
        if (cas.commun) {
            // A lacks physics; built from g2, C takes both.
            EXPECT_EQ(ServicesDe(r, b), (std::vector<uint32_t>{g1, g2}));
            EXPECT_EQ(ProfsCandidats(r, b), std::set<uint32_t>{c});
        } else {
            // Two needs of one father each: the first one kept, g2 left for a later round.
            EXPECT_EQ(ServicesDe(r, b), std::vector<uint32_t>{g1});
            EXPECT_EQ(ProfsCandidats(r, b), std::set<uint32_t>{a});
            // Still unattached, which is what lets the next call pick g2 up as a need of its own.
            EXPECT_EQ(+Lu(g2).EstRattache, 0);
            r.ConstituerBesoins();
            ASSERT_EQ(r.Besoins().size(), 2u);
            EXPECT_EQ(ServicesDe(r, r.Besoins().back()), std::vector<uint32_t>{g2});
            EXPECT_EQ(ProfsCandidats(r, r.Besoins().back()), std::set<uint32_t>{c});
        }
        EXPECT_EQ(+Lu(g1).EstRattache, 1);
    }
}

TEST_F(CalculRepartitionTest, DisciplinesMergeWhenOneIsNamelessNeverWhenBothNamedAndDifferent)
{
    ASSERT_TRUE(CreerDiscipline("Sciences"));
    const uint32_t sciences = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerDiscipline("Lettres"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    // Two disciplines for two services of the same subject and class, and the number of needs they
    // should give.
    struct Cas {
        uint32_t d1, d2;
        size_t besoins;
    };
    // A nameless discipline merges from either side, and so do equal ones; two different named
    // ones keep the needs apart.
    for (const Cas& cas : {Cas{DisciplineSansNom(), sciences, 1}, Cas{sciences, DisciplineSansNom(), 1},
                           Cas{sciences, sciences, 1}, Cas{sciences, lettres, 2}}) {
        SCOPED_TRACE(std::to_string(cas.d1) + "/" + std::to_string(cas.d2));
        TearDown();
        SetUp();
        Prof("A", 18, {maths}, {n6});
        const uint32_t g1 = Service(maths, {classe1}, 2);
        const uint32_t g2 = Service(maths, {classe1}, 1);
        Ecrire(g1, [&](TServiceRepartition& s) { s.Discipline = cas.d1; });
        Ecrire(g2, [&](TServiceRepartition& s) { s.Discipline = cas.d2; });
        TRepartiteur& r = Modele();
        r.ConstituerBesoins();
        EXPECT_EQ(r.Besoins().size(), cas.besoins);
        // When they merge, the named discipline is the one kept, whichever of the two services
        // brought it.
        if (cas.besoins == 1)
            EXPECT_EQ(r.Besoin(r.Besoins().front())->Discipline, sciences);
    }
}

// With no level to compare, A, who has no level relation, and B, who has one, are both accepted,
// and the level order adds nothing to the weighted duration.
TEST_F(CalculRepartitionTest, ClassesWithoutLevelGiveNoLevelsAndEveryTeacherPassesWithNoWeightedDuration)
{
    const uint32_t sansNiveau = Classe("SN");
    const uint32_t a = Prof("A", 18, {maths}, {});
    const uint32_t b = Prof("B", 18, {maths}, {n6});
    const uint32_t g1 = Service(maths, {sansNiveau}, 2);
    Service(maths, {sansNiveau}, 1);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    ASSERT_EQ(r.Besoins().size(), 1u);
    const uint32_t n = r.Besoins().front();
    // The 2 h and the 1 h service still merge, so having no levels doesn't count as a difference.
    EXPECT_EQ(r.Besoin(n)->Services.size(), 2u);
    EXPECT_TRUE(r.Besoin(n)->Niveaux.empty());
    EXPECT_EQ(ProfsCandidats(r, n), (std::set<uint32_t>{a, b}));
    for (uint32_t c : r.CandidatsDuBesoin(n, false))
        EXPECT_EQ(r.Candidat(c)->DureePonderee, 0);
    EXPECT_EQ(r.BesoinDuService(g1), n);
}

// ---- Candidates and their refusals ------------------------------------------------------------------------

TEST_F(CalculRepartitionTest, RefusalReasonsComeInTheirOrder)
{
    ASSERT_TRUE(CreerDiscipline("Sciences"));
    const uint32_t sciences = XiNumeroCourant(cadre::Handle(TableDiscipline));
    // One reason for refusal per run. A cause of 0 means that the teacher is expected to be
    // accepted.
    struct Cas {
        const char* nom;
        uint8_t cause;
        bool option;
    };
    const Cas cas[] = {{"sans matière", C::PasDeProfPourMatiere, false},
                       {"sans niveau", C::PasDeProfPourNiveau, false},
                       {"autre discipline", C::PasDeProfPourDiscipline, false},
                       {"auto-incompatible", C::ProfAutoIncompatible, false},
                       {"collègue incompatible", C::ProfsIncompatibles, false},
                       {"même cours", C::MemeProfPourCoursComplexe, false},
                       {"indisponibilités", C::IncompatibiliteIndispProfs, true},
                       {"indisponibilités sans l'option", 0, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TearDown();
        SetUp();
        // The last two cases build the same data and differ only in this setting, so the refusal
        // for unavailability can come from nothing else.
        vok::test::GardeValeur<bool> option(InfosBase().RepartiteurIndisponibilites, k.option);
        // P gets the wrong subject or the wrong level in the case that tests it, and suits the
        // need in the others.
        const uint32_t p = Prof("P", 18, {k.cause == C::PasDeProfPourMatiere ? francais : maths},
                                {k.cause == C::PasDeProfPourNiveau ? n5 : n6});
        const uint32_t q = Prof("Q", 18, {maths}, {n6});
        const uint32_t cours = Cours(2, {{GClasse, classe1}});
        uint32_t s = 0;
        // The need holds two services of one class, so a teacher taking it would be his own
        // colleague there, which the relation of P with himself forbids.
        if (k.cause == C::ProfAutoIncompatible) {
            ASSERT_TRUE(AjouterRelationProfsIncompatibles(p, p));
            ASSERT_TRUE(AjouterRelationProfMatiere(p, francais));
            s = Service(maths, {}, 0);
            Service(maths, {classe1}, 1, s);
            Service(francais, {classe1}, 1, s);
        } else {
            s = Service(maths, {classe1}, 2, 0, {cours});
        }
        // Asking for a teacher of the discipline is a separate flag; the discipline number is set
        // together with it.
        if (k.cause == C::PasDeProfPourDiscipline) {
            Ecrire(s, [&](TServiceRepartition& x) {
                x.Discipline = sciences;
                x.ProfDeLaDiscipline = 1;
            });
        }
        // Q already has a service of the same class, so giving the need to P would put the two
        // incompatible teachers together.
        if (k.cause == C::ProfsIncompatibles) {
            ASSERT_TRUE(AjouterRelationProfsIncompatibles(p, q));
            Verrouiller(Service(francais, {classe1}, 1), q);
        }
        // P is locked on another service that uses the same course, so he would have to teach it
        // twice at once.
        if (k.cause == C::MemeProfPourCoursComplexe)
            Verrouiller(Service(francais, {classe2}, 1, 0, {cours}), p);
        // The two unavailability cases can't both be recognised by cause, as the second has 0. The
        // std::string makes the comparison look at the text and not at two pointers.
        if (k.cause == C::IncompatibiliteIndispProfs || k.nom == std::string("indisponibilités sans l'option")) {
            Verrouiller(Service(francais, {classe2}, 1, 0, {cours}), q);
            // P never available.
            ASSERT_TRUE(CreerDisponibilite(0, p, 2, S::Toutes(), 39, 0));
        }
        // Q is kept off this need's subject so that P alone is judged.
        ASSERT_TRUE(ChercherRelationProfMatiere(maths, q));
        // Done before Modele, so the model reads Q without this subject; his locked services stay
        // his.
        ASSERT_TRUE(SupprimerRelationProfMatiereCourante());
        TRepartiteur& r = Modele();
        r.ConstituerBesoins();
        const uint32_t b = r.BesoinDuService(s);
        ASSERT_NE(b, 0u);
        if (k.cause == 0) {
            EXPECT_EQ(ProfsCandidats(r, b), std::set<uint32_t>{p});
        } else {
            // Empty even with excluded candidates included: a refused teacher isn't a candidate at
            // all, unlike one set aside by a maximum.
            EXPECT_TRUE(ProfsCandidats(r, b, false).empty());
            EXPECT_EQ(r.Besoin(b)->CauseEchec, k.cause);
            // Reasons are kept as bits, one per cause: a cause numbered 3, for instance, is tested
            // with 8.
            EXPECT_TRUE(MotifsRefusProfesseur(p) & (1u << k.cause));
        }
    }
}

// A service locked on its teacher shares its courses with itself only: he stays a candidate for it (not red
// in its teacher list), not refused as the same teacher of a complex course.
TEST_F(CalculRepartitionTest, AServiceLockedOnItsTeacherKeepsHimACandidate)
{
    const uint32_t p = Prof("P", 18, {maths}, {n6});
    const uint32_t cours = Cours(2, {{GClasse, classe1}});
    const uint32_t s = Service(maths, {classe1}, 2, 0, {cours});
    Verrouiller(s, p);
    std::vector<uint32_t> profs;
    // No model is prepared here: the call builds the work tables itself, which is why the test
    // releases them at the end.
    ProfesseursCandidatsCommuns({s}, profs);
    EXPECT_NE(std::find(profs.begin(), profs.end(), p), profs.end());
    EXPECT_EQ(MotifsRefusProfesseur(p), 0);
    LibererTablesTravail();
}

TEST_F(CalculRepartitionTest, TheNamelessAndTheNonDesignatedTeachersAreNeverCandidates)
{
    // The nameless teacher takes no subject at all (refused by the relation table).
    EXPECT_FALSE(AjouterRelationProfMatiere(ProfesseurSansNom(), maths));
    // Both relations are accepted for him, so his absence below comes from the evaluation and not
    // from a missing subject or level.
    ASSERT_TRUE(AjouterRelationProfMatiere(ProfNonDesigne(), maths));
    ASSERT_TRUE(AjouterRelationProfNiveau(ProfNonDesigne(), n6, 1));
    const uint32_t s = Service(maths, {classe1}, 2);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    const uint32_t b = r.BesoinDuService(s);
    EXPECT_TRUE(ProfsCandidats(r, b, false).empty());
    EXPECT_EQ(r.Besoin(b)->CauseEchec, C::PasDeProfPourMatiere);
}

// ---- Ratings -----------------------------------------------------------------------------------------------

TEST_F(CalculRepartitionTest, ANeedWithoutCandidateIsRatedByItsDurationAloneAndManyCandidatesDoNotWrap)
{
    // Nobody teaches physics here. 2.5 h is 150 minutes, and a tenth of that with a minus sign
    // gives the expected -15.
    const uint32_t s = Service(physique, {classe1}, 2.5);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    r.NoterBesoins();
    EXPECT_EQ(r.Besoin(r.BesoinDuService(s))->Priorite, -(150 / 10));

    // 2,200 candidates: 2,200,000,000 is past 32 bits; the rating stays the largest, not negative.
    TearDown();
    SetUp();
    for (int i = 0; i < 2200; ++i) {
        ASSERT_TRUE(CreerProfesseur("P" + std::to_string(i), ""));
        ASSERT_TRUE(AjouterRelationProfMatiere(XiNumeroCourant(cadre::Handle(TableProfesseur)), maths));
    }
    // A service without classes asks for no level, so the teachers created above, who have none,
    // all count as candidates.
    const uint32_t t = Service(maths, {}, 2);
    TRepartiteur& r2 = Modele();
    r2.ConstituerBesoins();
    r2.NoterBesoins();
    EXPECT_EQ(r2.CandidatsDuBesoin(r2.BesoinDuService(t), true).size(), 2200u);
    EXPECT_EQ(r2.Besoin(r2.BesoinDuService(t))->Priorite, INT32_MAX);
}

// Both teachers get the same subject, level, order and quota, so at first nothing in the note can
// separate them.
TEST_F(CalculRepartitionTest, CandidateNotesAreBoundedAndEqualNotesChooseTheFirstCandidate)
{
    const uint32_t a = Prof("A", 200, {maths}, {n6});
    const uint32_t b = Prof("B", 200, {maths}, {n6});
    const uint32_t s = Service(maths, {classe1}, 100);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    const uint32_t n = r.BesoinDuService(s);
    EXPECT_EQ(r.ChoisirCandidat(n), a);
    // ChoisirCandidat gives a teacher's number, whereas notes belong to candidates, that is to a
    // teacher for one need; CandidatDe goes from the pair to the candidate.
    const uint32_t ca = r.CandidatDe(a, n), cb = r.CandidatDe(b, n);
    EXPECT_EQ(r.Candidat(ca)->Note, r.Candidat(cb)->Note);
    // 100 h of wished teacher counts 99 (6000 minutes div 50 is 120).
    Ecrire(s, [&](TServiceRepartition& x) { x.ProfInitial = b; });
    // The wished teacher was written after the first model had been read, so a new one is needed
    // to take it into account.
    TRepartiteur& r2 = Modele();
    r2.ConstituerBesoins();
    const uint32_t n2 = r2.BesoinDuService(s);
    EXPECT_EQ(r2.ChoisirCandidat(n2), b);
    // Terms: wished 99, discipline 0, weighted -99 (100 h at order 1), main subjects 0.
    EXPECT_EQ(r2.Candidat(r2.CandidatDe(b, n2))->Note, ((99 * 100 + 0) * 100 - 99) * 100 + 0);
    // Without the wish A gets -9,900, against 98,990,100 for B. Each term is worth a hundred times
    // the next, so the bound of 99 keeps a lower term from outweighing a higher one.
    EXPECT_EQ(r2.Candidat(r2.CandidatDe(a, n2))->Note, ((0 * 100 + 0) * 100 - 99) * 100 + 0);
}

// ---- Giving and taking back ---------------------------------------------------------------------------------

TEST_F(CalculRepartitionTest, GivingThenTakingBackRestoresEveryCounterExclusionAndTotal)
{
    // A quota of 2 h against a need of 3 h, so giving it must leave -1 h and one hour of overtime.
    const uint32_t p = Prof("P", 2, {maths}, {n6, n5});
    const uint32_t q = Prof("Q", 18, {maths}, {n6, n5});
    // Two classes at N6 are the most P may have, a number the first need already reaches.
    MaxClasses(p, n6, 2);
    // A need over two levels (6A and 5A), then another of 6B, then one of 6A again.
    const uint32_t s1 = Service(maths, {classe1, classe3}, 3);
    const uint32_t s2 = Service(francais, {classe2}, 1);
    ASSERT_TRUE(AjouterRelationProfMatiere(p, francais));
    ASSERT_TRUE(AjouterRelationProfMatiere(q, francais));
    const uint32_t s3 = Service(physique, {classe1}, 1);
    ASSERT_TRUE(AjouterRelationProfMatiere(p, physique));
    ASSERT_TRUE(AjouterRelationProfMatiere(q, physique));
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    r.NoterBesoins();
    const uint32_t b1 = r.BesoinDuService(s1), b2 = r.BesoinDuService(s2), b3 = r.BesoinDuService(s3);
    // The model's state as text, taken before the change and compared as a whole after the return.
    const std::string avant = r.Tracer();

    r.ChangerProfesseur(b1, p, false, 0);
    // The arguments are the new teacher, then the former one, with 0 for nobody. Giving passes p
    // and 0, taking back 0 and p, so both directions use the same two calls.
    r.MettreAJourTotaux(b1, p, 0, false);
    EXPECT_NEAR(Restante(p), -1 * Heure, 1e-9);
    EXPECT_NEAR(r.Totaux().DureeSupplementaire, 1 * Heure, 1e-9);
    EXPECT_EQ(+Lu(s1).EtatService, E::Attribue);
    EXPECT_EQ(+Lu(s1).Professeur, p);
    // Both classes count in both levels' counters.
    ASSERT_TRUE(ChercherRelationProfNiveau(p, n5));
    EXPECT_EQ(RelationProfNiveauCourante()->NombreClasses, 2u);
    ASSERT_TRUE(ChercherRelationProfNiveau(p, n6));
    EXPECT_EQ(RelationProfNiveauCourante()->NombreClasses, 2u);
    // Maximum 2 reached at 6e: P is off the other 6e needs, even 6A's physics, which he already has.
    EXPECT_EQ(r.Candidat(r.CandidatDe(p, b2))->Exclu, 1);
    EXPECT_EQ(r.Candidat(r.CandidatDe(p, b2))->CauseExclusion, C::MaxClasseAtteintPourNiveau);
    EXPECT_EQ(r.Candidat(r.CandidatDe(p, b3))->Exclu, 1);
    EXPECT_EQ(r.Candidat(r.CandidatDe(q, b2))->Exclu, 0);

    // Teacher 0 takes the need back. The totals follow in a second call that names P as the former
    // teacher, so that his 3 h return to him.
    r.ChangerProfesseur(b1, 0, false, 0);
    r.MettreAJourTotaux(b1, 0, p, false);
    // Counters, exclusions and totals must come back exactly; a leftover exclusion would keep P
    // off later needs.
    EXPECT_EQ(r.Tracer(), avant);
    EXPECT_NEAR(Restante(p), 2 * Heure, 1e-9);
    EXPECT_EQ(+Lu(s1).EtatService, E::NonAttribue);
}

// MaxClasses isn't called, so the relation keeps the value it was created with, which must not be
// taken for a limit already reached.
TEST_F(CalculRepartitionTest, ANoMaximumNeverExcludes)
{
    const uint32_t p = Prof("P", 18, {maths}, {n6});
    const uint32_t s1 = Service(maths, {classe1}, 1);
    const uint32_t s2 = Service(maths, {classe2}, 1);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    r.ChangerProfesseur(r.BesoinDuService(s1), p, false, 0);
    EXPECT_EQ(r.Candidat(r.CandidatDe(p, r.BesoinDuService(s2)))->Exclu, 0);
}

// ---- The greedy pass and the run -----------------------------------------------------------------------------

class CalculRepartitionRunTest : public CalculRepartitionTest {
protected:
    // Four services to allocate and one locked. A is locked on French although he doesn't teach
    // it, which shows that a lock holds without the candidate rules. Kept out of SetUp, so each
    // test chooses when to build it.
    void Ecole()
    {
        a = Prof("A", 3, {maths}, {n6});
        b = Prof("B", 18, {maths, francais}, {n6, n5});
        s1 = Service(maths, {classe1}, 2);
        s2 = Service(maths, {classe2}, 2);
        s3 = Service(francais, {classe3}, 3);
        s4 = Service(physique, {classe1}, 1);                     // nobody: fails, reason 1
        s5 = Service(francais, {classe2}, 1);
        Verrouiller(s5, a);
    }
    uint32_t a = 0, b = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
};

TEST_F(CalculRepartitionRunTest, TheGreedyPassAllocatesFailsAndKeepsLockedServices)
{
    Ecole();
    std::vector<uint8_t> phases;
    // Ends at 5: s1 to s4 make four needs, s5 being locked, and s4 fails and is tried once more by
    // the optimisation.
    uint32_t avances = 0;
    auto& k = CrochetsDuCalculRepartition();
    // The progress window is not built yet: a recording fake stands for it.
    TInstallationCrochet i1(k.ChangerPhase, std::function<void(uint8_t)>([&](uint8_t p) { phases.push_back(p); }));
    TInstallationCrochet i2(k.Avancer, std::function<void()>([&] { ++avances; }));
    CalculerRepartition();
    EXPECT_EQ(phases, (std::vector<uint8_t>{1, 2, 3, 4}));
    // One per need served by the greedy pass, then one per failed need the optimisation tries to place.
    EXPECT_EQ(avances, 5u);
    EXPECT_EQ(RepartiteurCourant(), nullptr);
    for (uint32_t s : {s1, s2, s3}) {
        EXPECT_EQ(+Lu(s).EtatService, E::Attribue) << s;
        EXPECT_NE(+Lu(s).Professeur, 0u) << s;
    }
    // B is the one teacher with both French and N5, so this result is certain, whereas s1 and s2
    // may go to either teacher.
    EXPECT_EQ(+Lu(s3).Professeur, b);
    EXPECT_EQ(+Lu(s4).EtatService, E::EnEchecRepart);
    EXPECT_EQ(+Lu(s4).CauseEchec, C::PasDeProfPourMatiere);
    EXPECT_EQ(+Lu(s4).Professeur, 0u);
    EXPECT_EQ(+Lu(s5).EtatService, E::VerrouilleRepart);
    EXPECT_EQ(+Lu(s5).Professeur, a);
    // Remaining volumes: the quota less the fathers allocated or locked.
    double a_ = 3, b_ = 18;
    // The expected volumes are worked out from the allocation found. If both mathematics services
    // went to B, A would have 3 - 1 = 2 h left and B 18 - 2 - 2 - 3 = 11 h.
    for (uint32_t s : {s1, s2, s3, s5})
        (+Lu(s).Professeur == a ? a_ : b_) -= Lu(s).DureeService / Heure;
    EXPECT_NEAR(Restante(a) / Heure, a_, 1e-9);
    EXPECT_NEAR(Restante(b) / Heure, b_, 1e-9);

    // Run again: the same results.
    std::vector<TServiceRepartition> premier;
    // Copies of the first results, since the second run writes to the same records.
    for (uint32_t s : {s1, s2, s3, s4, s5})
        premier.push_back(Lu(s));
    CalculerRepartition();
    for (size_t i = 0; i < premier.size(); ++i) {
        const TServiceRepartition l = Lu(std::vector<uint32_t>{s1, s2, s3, s4, s5}[i]);
        EXPECT_EQ(+l.Professeur, +premier[i].Professeur);
        EXPECT_EQ(+l.EtatService, +premier[i].EtatService);
    }
}

TEST_F(CalculRepartitionRunTest, StoppingKeepsWhatWasWrittenAndTheRunDoesNotNest)
{
    Ecole();
    auto& k = CrochetsDuCalculRepartition();
    uint32_t avances = 0;
    bool imbrique = false;
    TInstallationCrochet i1(k.Avancer, std::function<void()>([&] {
        ++avances;
        // A start from the window while the run pumps its messages does nothing.
        CalculerRepartition();
        // A null model at this point would mean that the inner call had run and destroyed the
        // tables that the outer run is still using.
        imbrique = RepartiteurCourant() == nullptr;
    }));
    // Served hardest first: the need nobody teaches fails, one need is given, then the stop.
    TInstallationCrochet i2(k.Interrompu, std::function<bool()>([&] { return avances >= 3; }));
    // The hook asks for the stop from the third advance on, so the run ends with needs still
    // waiting.
    CalculerRepartition();
    EXPECT_FALSE(imbrique);
    EXPECT_FALSE(CalculRepartitionEnCours());
    uint32_t attribues = 0, nonAttribues = 0;
    for (uint32_t s : {s1, s2, s3}) {
        attribues += +Lu(s).EtatService == E::Attribue;
        nonAttribues += +Lu(s).EtatService == E::NonAttribue;
    }
    EXPECT_EQ(attribues, 1u);
    // The needs not reached go on as unallocated, not as failures; only s4, which was really
    // tried, is in failure.
    EXPECT_EQ(nonAttribues, 2u);
    EXPECT_EQ(+Lu(s4).EtatService, E::EnEchecRepart);
    EXPECT_EQ(+Lu(s5).EtatService, E::VerrouilleRepart);
}

TEST_F(CalculRepartitionRunTest, ABaseOpenedForConsultationIsLeftAsItIs)
{
    Ecole();
    // The mode a base opened for consultation only leaves.
    TInstallationCrochet<uint8_t> i(ModeProgramme, ModesProgramme::Consultation);
    CalculerRepartition();
    // s4 is in the list because an ordinary run would put it in failure: finding it unallocated
    // shows that nothing was written.
    for (uint32_t s : {s1, s2, s3, s4})
        EXPECT_EQ(+Lu(s).EtatService, E::NonAttribue);
}

TEST_F(CalculRepartitionRunTest, CommonCandidatesAndRefusalsForTheSelectionList)
{
    Ecole();
    std::vector<uint32_t> profs;
    ProfesseursCandidatsCommuns({s1, s2}, profs);
    EXPECT_EQ(profs, (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(MotifsRefusProfesseur(a), 0);
    // The same vector is filled again: A, common to the first pair, must be gone, so the call
    // replaces the earlier result instead of adding to it.
    ProfesseursCandidatsCommuns({s1, s3}, profs);
    EXPECT_EQ(profs, std::vector<uint32_t>{b});
    // A teaches no French and no 5e: refused for the subject (the first failing test).
    EXPECT_EQ(MotifsRefusProfesseur(a), 1u << C::PasDeProfPourMatiere);
    LibererTablesTravail();
    EXPECT_EQ(RepartiteurCourant(), nullptr);
    // The reasons go with the work tables; once these are released every teacher reads as not
    // refused.
    EXPECT_EQ(MotifsRefusProfesseur(a), 0);
}

} // namespace test_calcul_repartition

namespace test_calcul_repartition {

// ---- Optimisation chains -----------------------------------------------------------------------------------

class ChainesRepartitionTest : public CalculRepartitionTest {
protected:
    void SetUp() override
    {
        // The school has to exist before another subject can be added to it.
        CalculRepartitionTest::SetUp();
        histoire = Matiere("HIST");
    }
    // No overtime allowed unless a test says so (a new teacher may have some by default).
    uint32_t ProfChaine(const std::string& nom, double heures, std::initializer_list<uint32_t> matieres)
    {
        // Both levels for everyone, so in the chain tests a move depends on subjects and hours and
        // isn't stopped by a level.
        const uint32_t p = Prof(nom, heures, matieres, {n6, n5});
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        EXPECT_TRUE(XiLireArticle(t, p));
        // With no overtime allowed, the capacity is exactly the quota given by the test.
        t->MaxHeuresServices = 0;
        t->NombreDOccurences = 1;
        EXPECT_TRUE(XiModifier(t));
        return p;
    }
    static void Donner(TRepartiteur& r, uint32_t besoin, uint32_t professeur)
    {
        // The change of teacher and the totals go together. The former teacher is given as 0, so
        // this is for a need that nobody holds.
        r.ChangerProfesseur(besoin, professeur, false, 0);
        r.MettreAJourTotaux(besoin, professeur, 0, false);
    }
    // The services' stored fields that a chain may change, with the teachers' remaining volumes.
    static std::string Stockes()
    {
        // One line of text for the whole stored state, so that two moments can be compared with a
        // single equality.
        std::string t;
        cadre::Parcourir(TableServiceRepartition, 0, [&] {
            const TServiceRepartition& s = *ServiceRepartitionCourant();
            t += std::to_string(s.Ident) + ":" + std::to_string(s.EtatService) + "/" + std::to_string(s.CauseEchec) +
                 "/" + std::to_string(s.Professeur) + " ";
            return false;
        });
        cadre::Parcourir(TableProfesseur, 0, [&] {
            // Rounded to whole minutes (a day has 1440), so that tiny floating-point remainders
            // after a move and its undoing don't count as a change.
            t += std::to_string(std::lround(cadre::Article<TProfesseur>(TableProfesseur)->DureeRestante * 1440)) + " ";
            return false;
        });
        return t;
    }
    uint32_t histoire = 0;
};

TEST_F(ChainesRepartitionTest, AChainThreeLevelsDeepIsUndoneExactlyWhenItFailsAndKeptWhenItPays)
{
    for (bool paie : {false, true}) {
        SCOPED_TRACE(paie ? "paie" : "échoue");
        TearDown();
        SetUp();
        // Every teacher is full; N (failed) can go to P only if P passes M1 to P2, who passes M2 to P3, who
        // passes M3 on: to nobody, or to P4 who has room.
        const uint32_t p = ProfChaine("P", 1, {maths, francais});
        const uint32_t p2 = ProfChaine("P2", 0.5, {francais, physique});
        const uint32_t p3 = ProfChaine("P3", 0.25, {physique, histoire});
        const uint32_t p4 = paie ? ProfChaine("P4", 1, {histoire}) : 0;
        const uint32_t sn = Service(maths, {classe1}, 2);
        const uint32_t s1 = Service(francais, {classe2}, 1);
        const uint32_t s2 = Service(physique, {classe3}, 0.5);
        const uint32_t s3 = Service(histoire, {classe1}, 0.25);
        TRepartiteur& r = Modele();
        r.ConstituerBesoins();
        r.NoterBesoins();
        const uint32_t n = r.BesoinDuService(sn);
        Donner(r, r.BesoinDuService(s1), p);
        Donner(r, r.BesoinDuService(s2), p2);
        Donner(r, r.BesoinDuService(s3), p3);
        // The greedy pass isn't run here, so N is put in failure by hand; the placing of failed
        // needs starts from that state.
        r.FixerEtatBesoin(n, E::EnEchecRepart);
        // Both the model and the stored records are captured, since a chain writes to both while
        // it tries its moves.
        const std::string avant = r.Tracer(false), stockesAvant = Stockes();
        r.PlacerBesoinsEnEchec();
        if (!paie) {
            EXPECT_EQ(r.Tracer(false), avant);
            EXPECT_EQ(Stockes(), stockesAvant);
            // No move may stay on the stack once the chain has been undone.
            EXPECT_EQ(r.LongueurPile(), 0u);
        } else {
            EXPECT_EQ(+Lu(sn).Professeur, p);
            EXPECT_EQ(+Lu(sn).EtatService, E::Attribue);
            EXPECT_EQ(+Lu(s1).Professeur, p2);
            EXPECT_EQ(+Lu(s2).Professeur, p3);
            EXPECT_EQ(+Lu(s3).Professeur, p4);
            EXPECT_NEAR(Restante(p) / Heure, -1, 1e-9);
            // P ends 1 h over, P2 0.5 h and P3 0.25 h, while P4 absorbs the last 0.25 h. That is
            // 1.75 h of overtime for 2 h newly placed, so the chain still pays.
            EXPECT_NEAR(r.Totaux().DureeSupplementaire / Heure, 1 + 0.5 + 0.25, 1e-9);
        }
        // Heaps come from the pool: the same pass again makes none.
        const uint32_t tas = r.TasCrees();
        EXPECT_GT(tas, 0u);
        EXPECT_LE(tas, 8u);
        r.PlacerBesoinsEnEchec();
        EXPECT_EQ(r.TasCrees(), tas);
    }
}

TEST_F(ChainesRepartitionTest, AFailedNeedIsPlacedWhenItGainsAndNothingChangesOtherwise)
{
    struct Cas {
        const char* nom;
        double quotaP;     // P already holds a 1 h need
        bool q;            // Q, with room, can take P's 1 h need
        bool place;
        double supplementaires;
    };
    // P would hold 3 h. With a quota of 2 that is 1 h over for 2 h placed. With a quota of 1, Q
    // must take the 1 h need to bring the excess back to 1 h. Without Q the excess is 2 h for 2 h
    // placed, which gains nothing.
    const Cas cas[] = {{"1 h de place", 2, false, true, 1},
                       {"sans place, un besoin plus court passe à Q", 1, true, true, 1},
                       {"sans place et personne", 1, false, false, 0}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TearDown();
        SetUp();
        const uint32_t p = ProfChaine("P", k.quotaP, {maths, francais});
        const uint32_t q = k.q ? ProfChaine("Q", 1, {francais}) : 0;
        const uint32_t sn = Service(maths, {classe1}, 2);
        const uint32_t sm = Service(francais, {classe2}, 1);
        TRepartiteur& r = Modele();
        r.ConstituerBesoins();
        r.NoterBesoins();
        Donner(r, r.BesoinDuService(sm), p);
        r.FixerEtatBesoin(r.BesoinDuService(sn), E::EnEchecRepart);
        const std::string avant = r.Tracer(false);
        r.PlacerBesoinsEnEchec();
        if (k.place) {
            EXPECT_EQ(+Lu(sn).Professeur, p);
            // With Q the shorter need has moved on to make room; otherwise P keeps both.
            EXPECT_EQ(+Lu(sm).Professeur, k.q ? q : p);
        } else {
            EXPECT_EQ(r.Tracer(false), avant);
            EXPECT_EQ(+Lu(sn).EtatService, E::EnEchecRepart);
        }
        EXPECT_NEAR(r.Totaux().DureeSupplementaire / Heure, k.supplementaires, 1e-9);
    }
}

TEST_F(ChainesRepartitionTest, AnOverloadedTeacherTriesHisNeedsNotLongerThanTheOverloadFirstShorterFirst)
{
    // T is 30 min over; U has 20 min of room: the 45 min need would also pay (30 - 25 > 0), the 1 h one not.
    const uint32_t t = ProfChaine("T", (60 + 45 + 20 - 30) / 60.0, {maths, francais, physique});
    // U holds a 40 min service out of 1 h, which leaves the 20 min of room.
    const uint32_t u = ProfChaine("U", 1, {maths, francais, physique});
    const uint32_t s60 = Service(maths, {classe1}, 1);
    const uint32_t s45 = Service(francais, {classe2}, 0.75);
    const uint32_t s20 = Service(physique, {classe3}, 20.0 / 60);
    const uint32_t su = Service(histoire, {classe3}, 40.0 / 60);
    // Given to U alone, so that su can be his, and done before Modele, which reads the relations.
    ASSERT_TRUE(AjouterRelationProfMatiere(u, histoire));
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    for (uint32_t s : {s60, s45, s20})
        Donner(r, r.BesoinDuService(s), t);
    Donner(r, r.BesoinDuService(su), u);
    ASSERT_NEAR(Restante(t) / Heure, -0.5, 1e-9);
    EXPECT_EQ(r.NombreProfesseursSurcharges(), 1u);
    double gain = 0;
    // Moving the 20 min need fills U exactly and costs no overtime, so the whole 20 min counts as
    // gain and T remains 10 min over.
    EXPECT_TRUE(r.DechargerProfesseur(t, 0, gain, 0, 0));
    EXPECT_EQ(+Lu(s20).Professeur, u);
    // The 45 min need exceeds the 30 min of overload, so it comes after the shorter one and isn't
    // needed any more.
    EXPECT_EQ(+Lu(s45).Professeur, t);
    EXPECT_NEAR(gain / Heure, 20.0 / 60, 1e-9);
}

// T holds 6 + 5 + 4 = 15 h for a capacity of 10. Keeping 6 + 4 fills it exactly, while 6 + 5 is
// too much and 5 + 4 leaves an hour unused, so the 5 h need must go.
TEST_F(ChainesRepartitionTest, OverTheMaximumTheTeacherKeepsTheSetClosestToHisCapacity)
{
    // Whether U exists to take the released need, whether a stop is asked for, and the state in
    // which that need should end.
    struct Cas {
        const char* nom;
        bool u;
        bool arret;
        uint8_t etat;
    };
    const Cas cas[] = {{"repris par U", true, false, E::Attribue},
                       {"personne", false, false, E::EnEchecRepart},
                       {"arrêt", true, true, E::NonAttribue}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TearDown();
        SetUp();
        const uint32_t t = ProfChaine("T", 10, {maths, francais, physique});
        const uint32_t u = k.u ? ProfChaine("U", 5, {francais}) : 0;
        const uint32_t s6 = Service(maths, {classe1}, 6);
        const uint32_t s5 = Service(francais, {classe2}, 5);
        const uint32_t s4 = Service(physique, {classe3}, 4);
        TRepartiteur& r = Modele();
        r.ConstituerBesoins();
        for (uint32_t s : {s6, s5, s4})
            Donner(r, r.BesoinDuService(s), t);
        bool arret = false;
        TInstallationCrochet i(CrochetsDuCalculRepartition().Interrompu, std::function<bool()>([&] { return arret; }));
        // Raised just before the call under test, so the stop bears on what happens to the
        // released need and not on the preparation.
        arret = k.arret;
        r.RamenerSousMaximum(t);
        EXPECT_EQ(+Lu(s6).Professeur, t);
        EXPECT_EQ(+Lu(s4).Professeur, t);
        // Taken over, the need is allocated; refused by all, it fails; on a stop it is released
        // but not judged, so it returns to unallocated.
        EXPECT_EQ(+Lu(s5).EtatService, k.etat);
        EXPECT_EQ(+Lu(s5).Professeur, k.etat == E::Attribue ? u : 0u);
        if (k.etat == E::EnEchecRepart)
            EXPECT_EQ(+Lu(s5).CauseEchec, C::HSMaxProfAtteint);
        EXPECT_NEAR(Restante(t) / Heure, 0, 1e-9);
        // The released 5 h count again only if U takes them: 15 h, otherwise the 10 h that T
        // keeps.
        EXPECT_NEAR(r.Totaux().DureeAttribuee / Heure, k.etat == E::Attribue ? 15 : 10, 1e-9);
    }
}

TEST_F(ChainesRepartitionTest, AChainPastTheDepthBoundFailsWithoutMoving)
{
    const uint32_t p = ProfChaine("P", 4, {maths});
    const uint32_t s = Service(maths, {classe1}, 2);
    TRepartiteur& r = Modele();
    r.ConstituerBesoins();
    const uint32_t n = r.BesoinDuService(s);
    r.FixerEtatBesoin(n, E::EnEchecRepart);
    const std::string avant = r.Tracer(false);
    // The gain goes in as the length of the need, 2 h, and must come back unchanged from a refused
    // move.
    double gain = 2 * Heure;
    // The refused call comes first, while the need is still in failure. One level below the bound
    // the same call succeeds, so it is the depth and not a lack of room that stops it.
    EXPECT_FALSE(r.DeplacerBesoin(n, TRepartiteur::TContexteChaine{}, gain, TRepartiteur::ProfondeurMaxChaine, 0));
    EXPECT_EQ(r.Tracer(false), avant);
    EXPECT_NEAR(gain / Heure, 2, 1e-9);
    EXPECT_TRUE(r.DeplacerBesoin(n, TRepartiteur::TContexteChaine{}, gain, TRepartiteur::ProfondeurMaxChaine - 1, 0));
    EXPECT_EQ(+Lu(s).Professeur, p);
}

TEST_F(ChainesRepartitionTest, TheFullRunIsRepeatableAndNoWorseThanTheGreedyPassAlone)
{
    // The greedy pass gives A both mathematics needs (his note is the better), overloading him; B is idle.
    const uint32_t a = Prof("A", 3, {maths}, {n6});
    const uint32_t b = Prof("B", 18, {maths, francais}, {n6, n5});
    const std::vector<uint32_t> services = {Service(maths, {classe1}, 2), Service(maths, {classe2}, 2),
                                            Service(francais, {classe3}, 3), Service(physique, {classe1}, 1)};
    // Sums up a result in two figures: the hours above quota over both teachers, counting only
    // negative remainders, and the number of failed services.
    const auto bilan = [&] {
        double surplus = 0;
        uint32_t echecs = 0;
        for (uint32_t p : {a, b})
            surplus += std::max(0.0, -Restante(p));
        for (uint32_t s : services)
            echecs += Lu(s).EtatService == E::EnEchecRepart;
        return std::make_pair(surplus, echecs);
    };
    {
        // The greedy pass alone, step by step and without the optimisation. The block keeps the
        // reference to the model from being used after its tables are destroyed.
        TRepartiteur& r = Modele();
        r.ConstituerBesoins();
        r.NoterBesoins();
        r.RepartirBesoins();
        DetruireTablesTravail();
    }
    const auto glouton = bilan();
    // A holds 4 h for a quota of 3. Without this excess the comparison with the full run would
    // prove nothing.
    EXPECT_GT(glouton.first, 0);
    CalculerRepartition();
    const auto complet = bilan();
    EXPECT_LE(complet.first, glouton.first);
    EXPECT_LE(complet.second, glouton.second);
    // One mathematics service moved to B is enough: A then has 2 h out of 3 and B 5 h out of 18.
    EXPECT_NEAR(complet.first, 0, 1e-9);
    const std::string premier = Stockes();
    CalculerRepartition();
    // The second run starts from the stored result of the first and must end on the same teachers,
    // states and remaining minutes.
    EXPECT_EQ(Stockes(), premier);
}

} // namespace test_calcul_repartition
