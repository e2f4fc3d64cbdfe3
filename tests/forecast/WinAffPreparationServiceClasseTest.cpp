/*
 * Checks the list used to prepare the services of chosen classes: how services are grouped into
 * rows under bands, sorted and hidden, and how changes made from a row reach the records. Most
 * tests write services through the fixture's helpers, build the rows, and read them back in
 * display order. The others call the editing functions directly and read the services or their
 * courses again. The rows and the sort column are shared global state, so rows must be rebuilt
 * after records change and are released at the end of a test. Questions to the user go to recorded
 * messages, whose count and answers show when a change asks first.
 */
#include "forecast/preparation/WinAffPreparationServiceClasse.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace test_preparation_services {

// One hour as a fraction of a day: 1.5 * H stands for 1h30.
constexpr double H = 1.0 / 24;
// A field of a packed record, copied: the checks take their values by reference.
template <class T>
T Valeur(T v)
{
    return v;
}

// Two classes of the placement school, each following its MEF; subjects made out of label order.
class WinAffPreparationServiceClasseTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = Matiere("MATHS");
        anglais = Matiere("ANGLAIS");
        musique = Matiere("MUSIQUE");
        mefA = Mef("A1", "MEF A");
        mefB = Mef("B1", "MEF B");
        mefC = Mef("C1", "MEF C");
        // classe1 follows one MEF and classe2 two. The third, mefC, is given no service by the
        // tests, which lets them see a band with nothing under it.
        ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mefA));
        ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mefB));
        ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mefC));
        // The sort column is a global that outlives a test, so it is set here and put back in
        // TearDown.
        ColonneTriPreparationService = "ColMatiereService";
    }
    void TearDown() override
    {
        // The rows are global and describe records of this school, so they are released before the
        // base class takes the school down.
        LibererLignesPreparationService();
        ColonneTriPreparationService = "ColMatiereService";
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The creation leaves the new MEF current, and its number is read from there.
    static uint32_t Mef(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMEF(code, "", "", libelle, true));
        return MEFCourant();
    }
    // Adds a service and, when it has hours, the course that goes with it. Zero hours give a
    // service without a course, which one test needs. With a mef, the service is also tied to the
    // subject's relation with that MEF, which decides the band it is listed under.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double heures, uint32_t mef = 0)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = heures * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        const uint32_t n = NumeroServicePrevisionnelCourant();
        if (heures > 0)
            EXPECT_TRUE(CreerCoursPrevisionnelDeService(n, 0));
        if (mef != 0) {
            uint32_t relation = 0;
            // Two services of the same subject and MEF share one relation, so it is searched
            // before being created. Found or created, it is then the current one, which is why its
            // number is read after both paths.
            if (!ChercherRelationMatiereMEF(mef, matiere, 0)) {
                EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
            }
            relation = RelationMatiereMEFCourante();
            EXPECT_TRUE(AjouterLienServiceMatiereMEF(n, relation));
        }
        return n;
    }
    static uint32_t Fils(uint32_t pere, double heures)
    {
        EXPECT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
        EXPECT_TRUE(CreerServiceFilsClasse(heures * H));
        return NumeroServicePrevisionnelCourant();
    }
    // The listed rows in display order: a band's text, else the subject and its services.
    struct Vue {
        // For a band Texte is its title and Services is not checked; for a service row Texte is
        // the subject and Services holds one number, or several when identical services are
        // merged.
        bool Bande;
        std::string Texte;
        std::vector<uint32_t> Services;
        uint32_t PositionMEF;
    };
    // Copies the displayed rows, so a test can go on comparing them after the global list is
    // rebuilt. choisies, the number of chosen classes, matters only for the wording of the common
    // band.
    static std::vector<Vue> Afficher(uint32_t choisies)
    {
        std::vector<Vue> v;
        for (size_t i = 0; i < NombreLignesPreparationAffichees(); ++i) {
            const TLigneServicePreparation* l = LignePreparationAffichee(i);
            v.push_back({l->EstBande(), l->EstBande() ? TexteBandeau(*l, choisies) : TexteMatiereLigne(*l), l->Services,
                         l->PositionMEF});
        }
        return v;
    }

    uint32_t maths = 0, anglais = 0, musique = 0, mefA = 0, mefB = 0, mefC = 0;
    // Answers yes unless a test queues another reply, so a test that expects no question also
    // checks that the count stays 0.
    vok::test::MessagesEnregistres messages{ResultatMessage::Oui};
};

TEST_F(WinAffPreparationServiceClasseTest, IdenticalServicesMakeOneRowUnderTheCommonBandAndEveryMEFKeepsItsBand)
{
    // Same subject and same hours in two classes: the different MEF do not keep m1 and m2 apart,
    // and they end up in one row of the common group.
    const uint32_t m1 = Service(classe1, maths, 3, mefA);
    const uint32_t m2 = Service(classe2, maths, 3, mefB);
    const uint32_t a1 = Service(classe1, anglais, 2, mefA);
    // A subject tied to no MEF: in the common group though it stands alone.
    const uint32_t mu2 = Service(classe2, musique, 1);
    // The same subject with other hours is not identical: each service keeps its row under its MEF.
    const uint32_t a2 = Service(classe2, anglais, 1, mefB);

    ConstruireLignesPreparationService({classe1, classe2}, true, "ColMatiereService");
    const std::string commune = TraduireCle("FicAffPreparationServiceMatieresCommunesAAMoinsDeuxClasses");
    const std::vector<Vue> v = Afficher(2);
    // Eight rows: the common band with MATHS and MUSIQUE, MEF A with one service, MEF B with one
    // service, and MEF C alone.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].Texte, commune);
    EXPECT_EQ(v[1].Texte, "MATHS");
    EXPECT_EQ(v[1].Services, (std::vector<uint32_t>{m1, m2}));
    EXPECT_EQ(v[2].Texte, "MUSIQUE");
    EXPECT_EQ(v[2].Services, std::vector<uint32_t>{mu2});
    EXPECT_EQ(v[3].Texte, "MEF A");
    EXPECT_EQ(v[4].Services, std::vector<uint32_t>{a1});
    EXPECT_EQ(v[5].Texte, "MEF B");
    EXPECT_EQ(v[6].Services, std::vector<uint32_t>{a2});
    EXPECT_EQ(v[7].Texte, "MEF C") << "a MEF without services still shows its band";

    // One class: nothing shared and no subject of several MEF, so no common band.
    ConstruireLignesPreparationService({classe1}, true, "ColMatiereService");
    const std::vector<Vue> seule = Afficher(1);
    ASSERT_EQ(seule.size(), 3u);
    EXPECT_EQ(seule[0].Texte, "MEF A");
    EXPECT_EQ(seule[1].Texte, "ANGLAIS");
    EXPECT_EQ(seule[2].Texte, "MATHS");
    // A row left at its defaults acts as a common band. With one class chosen its title speaks of
    // several MEF, where two classes gave the title about several classes.
    EXPECT_EQ(TexteBandeau(TLigneServicePreparation{}, 1),
              TraduireCle("FicAffPreparationServiceMatieresCommunesAAMoinsDeuxMEF"));
}

TEST_F(WinAffPreparationServiceClasseTest, ServicesDifferingInOneFieldOrInTheirSubServicesAreNotIdentical)
{
    const uint32_t a = Service(classe1, maths, 3);
    const uint32_t b = Service(classe2, maths, 3);
    EXPECT_TRUE(ServicesIdentiques(a, b));
    // Two services count as identical only across different classes, so a service is not identical
    // even to itself.
    EXPECT_FALSE(ServicesIdentiques(a, a)) << "one class";
    Fils(a, 1);
    EXPECT_FALSE(ServicesIdentiques(a, b)) << "a sub-service on one side";
    // Now both have one sub-service, but of 1 hour against 2: the number of sub-services is not
    // enough, their content is compared too.
    Fils(b, 2);
    EXPECT_FALSE(ServicesIdentiques(a, b)) << "sub-services of other hours";
    // c differs from b only in its sub-service of 1 hour, which matches that of a.
    const uint32_t c = Service(classe2, maths, 3);
    Fils(c, 1);
    EXPECT_TRUE(ServicesIdentiques(a, c)) << "the same sub-services";
}

TEST_F(WinAffPreparationServiceClasseTest, ADurationSortOrdersByValueAndKeepsSubServicesUnderTheirTop)
{
    // Subject order ANGLAIS, MATHS, MUSIQUE; hours 3, 1, 2.
    const uint32_t a = Service(classe1, anglais, 3);
    const uint32_t m = Service(classe1, maths, 1);
    const uint32_t mu = Service(classe1, musique, 2);
    // The sub-service has 1 hour, as little as maths. Sorted by its own value it would come near
    // the top; it is expected fourth, after its top service of 3 hours.
    const uint32_t f = Fils(a, 1);
    for (const char* colonne : {"ColDureeEleve", "ColDureeClasseEntiere"}) {
        ConstruireLignesPreparationService({classe1}, true, colonne);
        const std::vector<Vue> v = Afficher(1);
        // No service is tied to a MEF: all in the common group, before the band of the class's MEF.
        ASSERT_EQ(v.size(), 5u) << colonne;
        EXPECT_EQ(v[0].Services, std::vector<uint32_t>{m}) << colonne;
        EXPECT_EQ(v[1].Services, std::vector<uint32_t>{mu}) << colonne;
        EXPECT_EQ(v[2].Services, std::vector<uint32_t>{a}) << colonne;
        EXPECT_EQ(v[3].Services, std::vector<uint32_t>{f}) << colonne << ": the sub-service follows its top";
        EXPECT_TRUE(v[4].Bande) << colonne;
    }
    // The rows already built are put in a new order without being rebuilt. By subject, English
    // comes first and its sub-service still follows it.
    CalculerClesTriPreparation("ColMatiereService");
    EXPECT_EQ(Afficher(1)[0].Services, std::vector<uint32_t>{a});
    EXPECT_EQ(Afficher(1)[1].Services, std::vector<uint32_t>{f});
}

TEST_F(WinAffPreparationServiceClasseTest, HiddenDeactivatedServicesDropWithTheirSubServicesAndBandsRemain)
{
    const uint32_t a = Service(classe1, anglais, 3, mefA);
    Fils(a, 1);
    const uint32_t m = Service(classe1, maths, 1, mefA);
    // The second argument is the state wanted. The function returns true only when the state
    // really changes, so asking for the same state again gives false.
    ASSERT_TRUE(BasculerActivationService(a, false));
    EXPECT_FALSE(BasculerActivationService(a, false)) << "already deactivated";
    ConstruireLignesPreparationService({classe1}, false, "ColMatiereService");
    const std::vector<Vue> v = Afficher(1);
    // The band and maths remain; the sub-service of a was never switched off itself, but it goes
    // with its top.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Texte, "MEF A");
    EXPECT_EQ(v[1].Services, std::vector<uint32_t>{m});
    ConstruireLignesPreparationService({classe1}, true, "ColMatiereService");
    // With deactivated services shown there are four rows: the band, English, its sub-service and
    // maths. Row 1 is therefore the English service, marked as inactive.
    EXPECT_EQ(Afficher(1).size(), 4u);
    EXPECT_FALSE(LignePreparationAffichee(1)->Actif);
}

TEST_F(WinAffPreparationServiceClasseTest, TheCourseCellsDropWholeHourMinutesMarkFortnightsAndCountSplitEntriesTwice)
{
    vok::test::GardeValeur mode(TOutilDuree::ModeAffichage, uint8_t{0});
    const uint32_t s = Service(classe1, maths, 4);
    // The ModifierTable functions below write into the current course, so the course of s must be
    // found first.
    ASSERT_TRUE(ChercherCoursPrevisionnelDuService(s));
    std::array<double, NombreLignesCoursPrevisionnel> durees{};
    std::array<uint32_t, NombreLignesCoursPrevisionnel> nombres{};
    std::array<int32_t, NombreLignesCoursPrevisionnel> periodes{}, genres{};
    // Entry 0 is one split course of 2 hours, entry 1 two whole-class courses of 1h30 with period
    // 3.
    durees[0] = 2 * H, nombres[0] = 1, periodes[0] = 2, genres[0] = 1;
    durees[1] = 1.5 * H, nombres[1] = 2, periodes[1] = 3, genres[1] = 0;
    ASSERT_TRUE(ModifierTableDureeCours(durees) && ModifierTableNombreCours(nombres) &&
                ModifierTablePeriodeCours(periodes) && ModifierTableGenreDureeCours(genres));
    ConstruireLignesPreparationService({classe1}, true, "ColMatiereService");
    const TLigneServicePreparation& l = *LignePreparationAffichee(0);
    // The split entry counts twice: 1 x 2 + 2 = 4 courses. The duration text has one item per
    // entry, not per course, and period 3 brings the (Q) mark while period 2 brings none.
    EXPECT_EQ(l.NombreCours, 4);
    EXPECT_EQ(TexteNombreCoursLigne(l), "4");
    EXPECT_EQ(TexteDureesCoursLigne(l), "2h, 1h30(Q)");
    // A row with no course shows a dash in both cells, not a zero or an empty text.
    TLigneServicePreparation vide;
    EXPECT_EQ(TexteDureesCoursLigne(vide), "-");
    EXPECT_EQ(TexteNombreCoursLigne(vide), "-");
}

TEST_F(WinAffPreparationServiceClasseTest, DeactivatingATopServiceWarnsWhenASubServiceHasATeacherAlone)
{
    const uint32_t a = Service(classe1, maths, 3);
    const uint32_t f = Fils(a, 1);
    // A sub-service in no alignment: nothing to warn about.
    EXPECT_TRUE(ConfirmerDesactivationServices({a}, false));
    EXPECT_EQ(messages.Nombre(), 0u);
    // Aligning the sub-service alone is what makes the question appear, although only its top is
    // passed to the check.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, f));
    ASSERT_TRUE(AlignerServiceSeul());
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(ConfirmerDesactivationServices({a}, false));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicServiceClassePRVAttentionServiceAvecProfesseur"));
    EXPECT_TRUE(ConfirmerDesactivationServices({a}, false)) << "answered yes";
    // Reactivating asks nothing; a sub-service is nothing to switch.
    messages.Effacer();
    // This false is a refusal without a question: the count is still 0 at the end of the test,
    // with yes as the standing answer.
    EXPECT_FALSE(ConfirmerDesactivationServices({f}, false));
    ASSERT_TRUE(BasculerActivationService(a, false));
    // The service is switched off just before, so that reactivating it is a real change; even with
    // an aligned sub-service it raises no message.
    EXPECT_TRUE(ConfirmerDesactivationServices({a}, true));
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(WinAffPreparationServiceClasseTest, AChangeOfAnAlignedServiceOrOfATopWithAnAlignedSubServiceAsksFirst)
{
    const uint32_t a = Service(classe1, maths, 3);
    const uint32_t f = Fils(a, 1);
    // The check looks at the current service, so it is made current before each call.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, a));
    EXPECT_TRUE(ConfirmerSiServiceAligne("FicServiceClassePRVAttentionPonderartion"));
    EXPECT_EQ(messages.Nombre(), 0u) << "nothing aligned: no question";
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, f));
    ASSERT_TRUE(AlignerServiceSeul());
    // f is aligned itself, a only through its sub-service; both must ask. The first call takes the
    // queued no, the second the standing yes, hence two messages for each.
    for (uint32_t s : {f, a}) {
        messages.Effacer();
        messages.Repondre({ResultatMessage::Non});
        ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
        EXPECT_FALSE(ConfirmerSiServiceAligne("FicServiceClassePRVAttentionPonderartion")) << s;
        // Callers go on to modify the current service after the check, so looking through the
        // sub-services must not leave another one current.
        EXPECT_EQ(NumeroServicePrevisionnelCourant(), s) << "the service stays current";
        EXPECT_TRUE(ConfirmerSiServiceAligne("FicServiceClassePRVAttentionPonderartion")) << s;
        EXPECT_EQ(messages.Nombre(), 2u);
    }
}

TEST_F(WinAffPreparationServiceClasseTest, ADurationOfAnAlignedServiceAsksFirstAndTheCoursesFollow)
{
    const uint32_t a = Service(classe1, maths, 3);
    const uint32_t b = Service(classe2, maths, 3);
    const uint32_t seul = Service(classe1, anglais, 2);
    // Aligns a and b together, while seul stays out, so that a single call can mix an aligned
    // service with a free one. The list owns storage and is released once the alignment is made.
    TListeCardinaux liste;
    AjouterDansListeTriee(a, liste);
    AjouterDansListeTriee(b, liste);
    ASSERT_TRUE(AlignerServices(liste, PaletteAlignements[3]));
    LibererListeCardinaux(liste);

    // Whole class: one question, a no leaves everything.
    messages.Repondre({ResultatMessage::Non});
    // For whole-class hours the answer covers the whole call: the no given because of a also
    // leaves seul at its 2 hours, though seul is not aligned.
    EXPECT_FALSE(AffecterDureeServicesPreparation({a, seul}, GenreDureePrevision::Classe, 1 * H));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_NEAR(Valeur(LireServicePrevisionnel(seul).DureeClasse), 2 * H, 1e-9);
    // Split: a no for the aligned service leaves only that one.
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non});
    // The result is true because seul was changed; a keeps its 3 hours. Here a refusal removes a
    // service from the change without stopping it.
    EXPECT_TRUE(AffecterDureeServicesPreparation({a, seul}, GenreDureePrevision::Dedoublee, 1 * H));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_NEAR(Valeur(LireServicePrevisionnel(a).DureeClasse), 3 * H, 1e-9);
    const TServicePrevisionnel s = LireServicePrevisionnel(seul);
    EXPECT_NEAR(Valeur(s.DureeDedoublee), 1 * H, 1e-9);
    EXPECT_EQ(Valeur(s.DureeClasse), 0) << "the other two durations are cleared";
    EXPECT_EQ(Valeur(s.NombreDeGroupes), 1);
    ASSERT_TRUE(ChercherCoursPrevisionnelDuService(seul));
    // One split hour for the pupils makes 2 hours of course.
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 2 * H, 1e-9) << "the course made again: a split hour counts twice";
    // Yes: the aligned service and the other of its alignment take it.
    EXPECT_TRUE(AffecterDureeServicesPreparation({a}, GenreDureePrevision::Classe, 2 * H));
    EXPECT_NEAR(Valeur(LireServicePrevisionnel(b).DureeClasse), 2 * H, 1e-9);
}

TEST_F(WinAffPreparationServiceClasseTest, AWeightingGoesToTheSubServicesThatHadTheTopsAndToTheAlignedServices)
{
    ASSERT_TRUE(CreerPonderation(7, 5, false));
    // The number is read from the table's current record, so it must be taken before the second
    // creation replaces it.
    const uint32_t double_ = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerPonderation(9, 5, false));
    const uint32_t triple = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t a = Service(classe1, maths, 3);
    // Both sub-services start with the weighting of their top. Only autre is then given another
    // one, which makes it the case that must not follow.
    const uint32_t pareil = Fils(a, 1);
    const uint32_t autre = Fils(a, 1);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, autre));
    ASSERT_TRUE(ModifierPonderationServicePrevisionnel(triple));
    const uint32_t avant = LireServicePrevisionnel(a).Ponderation;
    // If the top already had triple, autre would not differ from it and the test would prove
    // nothing.
    ASSERT_NE(avant, triple);
    EXPECT_TRUE(AffecterPonderationServicesPreparation({a}, double_));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(a).Ponderation), double_);
    EXPECT_EQ(Valeur(LireServicePrevisionnel(pareil).Ponderation), double_);
    EXPECT_EQ(Valeur(LireServicePrevisionnel(autre).Ponderation), triple) << "its own weighting stays";
    EXPECT_EQ(messages.Nombre(), 0u) << "nothing aligned";

    const uint32_t b = Service(classe1, anglais, 2);
    const uint32_t c = Service(classe2, anglais, 2);
    TListeCardinaux liste;
    AjouterDansListeTriee(b, liste);
    AjouterDansListeTriee(c, liste);
    ASSERT_TRUE(AlignerServices(liste, PaletteAlignements[3]));
    LibererListeCardinaux(liste);
    // The no leaves b unchanged. The same call made again meets the standing yes and also changes
    // c, which is only reached through the alignment.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(AffecterPonderationServicesPreparation({b}, triple));
    EXPECT_NE(Valeur(LireServicePrevisionnel(b).Ponderation), triple);
    EXPECT_TRUE(AffecterPonderationServicesPreparation({b}, triple));
    EXPECT_EQ(Valeur(LireServicePrevisionnel(b).Ponderation), triple);
    EXPECT_EQ(Valeur(LireServicePrevisionnel(c).Ponderation), triple) << "the aligned service follows";
}

TEST_F(WinAffPreparationServiceClasseTest, ATransformationIsWrittenIntoTheCourseOfEachServiceOfTheRow)
{
    const uint32_t a = Service(classe1, maths, 3);
    const uint32_t b = Service(classe2, maths, 3);
    // Entries are given as step duration, number, period and genre: types[1] is 2 courses of 1
    // step with period 3 and genre 1. The braces set the remaining entries to zero, and they are
    // read back below with a number of 0.
    TTypesCoursPrevisionnels types{};
    types[0] = {2, 1, 2, 0};
    types[1] = {1, 2, 3, 1};
    ASSERT_TRUE(RepercuterTransformationSurServices({a, b}, types));
    for (uint32_t s : {a, b}) {
        const TTypesCoursPrevisionnels lus = TypesCoursDuService(s);
        EXPECT_EQ(lus[0].DureePas, 2u);
        EXPECT_EQ(lus[1].Nombre, 2u);
        EXPECT_EQ(lus[1].Periode, 3);
        EXPECT_EQ(lus[1].Genre, 1);
        EXPECT_EQ(lus[2].Nombre, 0u);
    }
    // A service without a course gets one.
    const uint32_t c = Service(classe1, anglais, 0);
    ASSERT_FALSE(ChercherCoursPrevisionnelDuService(c));
    EXPECT_TRUE(RepercuterTransformationSurServices({c}, types));
    EXPECT_EQ(TypesCoursDuService(c)[0].Nombre, 1u);
}

TEST_F(WinAffPreparationServiceClasseTest, ASubServiceTakesTheFirstDurationOfItsTopAndItsOwnCourse)
{
    const uint32_t a = Service(classe1, maths, 3);
    // The sub-service receives the 3 hours of its top, and the course moves with it: it gets one
    // of its own while that of the top is removed.
    ASSERT_TRUE(CreerSousServicesPreparation({a}));
    ASSERT_EQ(Valeur(LireServicePrevisionnel(a).NombreDeFils), 1);
    ConstruireLignesPreparationService({classe1}, true, "ColMatiereService");
    // Row 0 is the top service and row 1 its sub-service: without a link to a MEF they are in the
    // common group, which has no band for this single class.
    const TLigneServicePreparation* sous = LignePreparationAffichee(1);
    ASSERT_NE(sous, nullptr);
    ASSERT_FALSE(sous->EstPere);
    // The two leading spaces are the indent that marks a sub-service under its top.
    EXPECT_EQ(TexteMatiereLigne(*sous), "  MATHS");
    EXPECT_NEAR(Valeur(sous->DureeClasse), 3 * H, 1e-9);
    EXPECT_TRUE(ChercherCoursPrevisionnelDuService(sous->Services.front()));
    EXPECT_FALSE(ChercherCoursPrevisionnel(a, 0)) << "the top service's own course goes";
    const uint32_t f = sous->Services.front();
    // The queued no is used for f. The refusal for a therefore does not come from an answer, since
    // the standing reply would have been yes.
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(SupprimerSousServicesPreparation({f}));
    EXPECT_FALSE(SupprimerSousServicesPreparation({a})) << "a top service is not deleted here";
    EXPECT_TRUE(ServicePrevisionnelExiste(f));
    EXPECT_TRUE(SupprimerSousServicesPreparation({f}));
    EXPECT_FALSE(ServicePrevisionnelExiste(f));
    // Deleting the sub-service also brings down the count kept by its top, from 1 to 0.
    EXPECT_EQ(Valeur(LireServicePrevisionnel(a).NombreDeFils), 0);
}

} // namespace test_preparation_services
