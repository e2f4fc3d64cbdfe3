/*
 * Merges the courses of a source base into a destination base and checks what each becomes: its
 * place in the other grid, its identifier, its father, or its absence when the options leave it
 * out. Translations link the record numbers of the two bases; they are filled before the merge for
 * the records courses refer to, and read after it to find the new courses. A guard selects the
 * base that the record calls work on, so each block opens one before creating or reading. The last
 * tests use a single base, for separating sons that overlap and for the print settings of fathers.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/courses/AliasCours.h"
#include "model/courses/FusionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Disciplines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinMultiBases.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test_fusion_cours {

using S = TypeDomaineHebdomadaire;

// Grids open Monday to Friday from a Monday, 8 hours a day, in steps of the given minutes.
void DecrireGrille(int32_t b, std::array<bool, 7> ouverts, int minutes)
{
    // The step must divide 60, as the places per hour come from an integer division. Steps of 30
    // minutes give 2 places an hour and 16 a day, so five open days make 80 places and four make
    // 64. Steps of 60 minutes over five days make 40.
    TypeInfosBase& i = InfosBase(b);
    i.PremierJour = 2;
    i.JoursOuvres = ouverts;
    i.DureePlace = minutes / 1440.0;
    i.NombrePlacesParHeure = 60 / minutes;
    i.NombrePlacesParJour = 8 * i.NombrePlacesParHeure;
    int32_t jours = 0;
    for (bool o : ouverts)
        jours += o ? 1 : 0;
    i.NombreJours = jours;
    i.NombrePlacesParSemaine = jours * i.NombrePlacesParJour;
}

// A course of the current base with the fields a case sets; its record number.
uint32_t Cours(uint8_t statut, uint32_t place, uint32_t duree, uint8_t etat, uint8_t parente = ParenteCours::Simple)
{
    TCours c{};
    InitialiserCours(c);
    EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
    TCours* h = TableCoursCourante();
    h->Place = place;
    h->Duree = duree;
    h->Etat = etat;
    h->Parente = parente;
    // A course starts as its own father; the test with sons replaces this by the real one.
    h->CoursPere = XiNumeroCourant(h);
    // A fixed identifier and the fixed weeks 3 to 9 below let the tests recognise what the merge
    // made of them.
    h->IdentifiantCours = 7;
    h->DomainePotentiel = S::Toutes();
    h->DomaineCours = S::DeA(3, 9);
    EXPECT_TRUE(XiModifier(h));
    return XiNumeroCourant(h);
}

// Returns a copy, so two courses can be held side by side although reading the second replaces the
// current record. A course that is not found gives an empty record.
TCours Lu(uint32_t cours)
{
    TCours c{};
    if (ChercherCours(cours))
        c = *TableCoursCourante();
    return c;
}

// Slot 30 is the destination, 31 the source.
class FusionCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Cible = 30, Source = 31;
    FusionCoursTest() : TablesDeTest(Cible, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        {
            // The parent fixture was given only the destination slot, so the tables of the source
            // are created here, with that base current for the length of the block.
            BaseCouranteGuard base(Source);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
        }
        DecrireGrille(Source, {1, 1, 1, 1, 1, 0, 0}, 30);
        // Wednesday is closed in the destination.
        DecrireGrille(Cible, {1, 1, 0, 1, 1, 0, 0}, 30);
        InitialiserOptionsFusion(donnees.Options);
        InitialiserListeCardinaux(donnees.CoursARafraichir);
        InitialiserListeCardinaux(donnees.CoursComplexes);
        InitialiserTranslations();
        Traductions();
    }
    // The placeholders and defaults the courses hold are matched, as their tables' merges do.
    static void Traductions()
    {
        auto defauts = [](int32_t b) {
            BaseCouranteGuard base(b);
            TCours c{};
            InitialiserCours(c);
            return c;
        };
        // The same default may have another record number in each base, so the pairs are read from
        // both instead of assuming equal numbers.
        const TCours s = defauts(Source), d = defauts(Cible);
        AjouterTranslation(ContexteTable("MATIERE"), s.Matiere, d.Matiere);
        AjouterTranslation(ContexteTable("DISCIPLINE"), s.Discipline, d.Discipline);
        AjouterTranslation(ContexteTable("PONDERATION"), s.Ponderation, d.Ponderation);
        AjouterTranslation(ContexteTable("ALTERNANCE"), s.Alternance, d.Alternance);
        AjouterTranslation(ContexteTable("MODALITE"), s.Modalite, d.Modalite);
    }
    void TearDown() override
    {
        DetruireTranslations();
        LibererOptionsFusion(donnees.Options);
        LibererListeCardinaux(donnees.CoursARafraichir);
        LibererListeCardinaux(donnees.CoursComplexes);
        // The source slot was filled by this class and is released by it, before the parent takes
        // care of its own.
        vok::test::LibererEmplacementBase(Source);
        TablesDeTest::TearDown();
    }

    void Fusionner()
    {
        TypeTransfertBases t{Source, Cible, GenreFusion, GenreFusion, &donnees, 1};
        // The destination is current during the copy, while both tables are passed explicitly.
        BaseCouranteGuard base(Cible);
        ASSERT_TRUE(CopierCoursDepuisBase(*BasesOuvertes()[Source]->ChercherTable("COURS"),
                                          *BasesOuvertes()[Cible]->ChercherTable("COURS"), t));
    }
    // The course a source course became, 0 when it was left out.
    static uint32_t Devenu(uint32_t source)
    {
        // AppliquerTranslation replaces the number in its argument and returns whether there was a
        // translation. The condition is evaluated first, so the value returned is the one already
        // replaced.
        return AppliquerTranslation(source, ContexteTable("COURS")) ? source : 0;
    }

    // Filled by the merge as well as read by it: the tests set the options before and look at the
    // lists and counters after.
    TDonneesFusion donnees;
};

TEST_F(FusionCoursTest, PlacesAreCarriedToTheDestinationsGridAndIdentifiersPastItsLargest)
{
    // A day has 16 places of half an hour, so Tuesday starts at 16 and Wednesday at 32; 4 more
    // places are two hours after opening.
    const uint32_t mardi = 16 + 4, mercredi = 32 + 4; // 10:00
    {
        BaseCouranteGuard base(Cible);
        TCours* h = TableCoursCourante();
        ASSERT_TRUE(ChercherCours(Cours(StatutCours::Enseignement, 64, 2, EtatCours::NonPlace)));
        // The merged courses carry identifier 7 and are shifted past the largest one here: 40 + 7
        // = 47.
        h->IdentifiantCours = 40;
        ASSERT_TRUE(XiModifier(h));
    }
    uint32_t c1 = 0, c2 = 0, c3 = 0;
    {
        BaseCouranteGuard base(Source);
        c1 = Cours(StatutCours::Enseignement, mardi, 2, EtatCours::Pose);
        c2 = Cours(StatutCours::Enseignement, mercredi, 2, EtatCours::Impose);
        // 80 is one past the last place of the source's grid. In the destination, with four open
        // days, the same meaning is held by 64.
        c3 = Cours(StatutCours::Enseignement, 80, 2, EtatCours::NonPlace);
    }
    Fusionner();
    BaseCouranteGuard base(Cible);
    struct Cas {
        const char* nom;
        uint32_t source;
        uint8_t etat, ancienEtat;
        uint32_t meilleure;
    };
    // Without Wednesday, Thursday starts at 32 in the destination, so place 36 kept as it is would
    // land on Thursday 10:00. The Wednesday course becomes unplaced and in failure instead.
    // Tuesday lies before the closed day and keeps the number 20.
    const Cas cas[] = {
        {"Tuesday 10:00: placed again there", c1, EtatCours::NonPlace, EtatCours::Pose, mardi},
        {"Wednesday closed: unplaced", c2, EtatCours::EnEchec, EtatCours::EnEchec, 64},
        {"unplaced", c3, EtatCours::NonPlace, EtatCours::NonPlace, 64},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        const uint32_t n = Devenu(x.source);
        ASSERT_NE(n, 0u);
        const TCours c = Lu(n);
        EXPECT_EQ(+c.Etat, +x.etat);
        EXPECT_EQ(+c.AncienEtat, +x.ancienEtat);
        EXPECT_EQ(+c.MeilleurePlace, x.meilleure);
        // No course is placed by the merge itself. The Tuesday course keeps its wish in
        // MeilleurePlace and AnciennePlace, to be placed again later.
        EXPECT_EQ(+c.Place, 64u);
        EXPECT_EQ(+c.IdentifiantCours, 47u);
        // The father's number is translated too: a course that was its own father in the source
        // must point to its new number.
        EXPECT_EQ(+c.CoursPere, n);
        EXPECT_EQ(+c.EstExtrait, 1);
        // The weeks 3 to 9 leave DomaineCours, as the course is no longer placed, and are kept
        // with the best place.
        EXPECT_TRUE(c.DomaineCours.EstVide());
        EXPECT_EQ(c.DomaineMeilleurePlace, S::DeA(3, 9));
    }
    EXPECT_EQ(+Lu(Devenu(c1)).AnciennePlace, mardi);
    EXPECT_EQ(donnees.CoursARafraichir.Nombre, 3u);
}

TEST_F(FusionCoursTest, SonsAreCutToTheirFathersSpanInTheDestinationsSteps)
{
    // The source has steps of 30 minutes and the destination steps of an hour, so places and
    // durations are halved on the way.
    DecrireGrille(Cible, {1, 1, 1, 1, 1, 0, 0}, 60);
    uint32_t pere = 0, entier = 0, coupe = 0, dehors = 0;
    {
        BaseCouranteGuard base(Source);
        // A father of 3 hours and sons at 0 h, 2 h (2 hours long) and 3 h.
        pere = Cours(StatutCours::Enseignement, 20, 6, EtatCours::Pose, ParenteCours::Pere);
        // The place of a son counts from the start of its father. The father's 6 half hours become
        // 3 places, 0 to 2. The son at 4 for 4 becomes place 2 for 2 and is cut to 1, as only
        // place 2 is left. The son at 6 becomes place 3, outside the father, and is not carried
        // over.
        for (auto [fils, place, duree] :
             {std::tuple{&entier, 0u, 2u}, std::tuple{&coupe, 4u, 4u}, std::tuple{&dehors, 6u, 2u}}) {
            *fils = Cours(StatutCours::Enseignement, place, duree, EtatCours::Pose, ParenteCours::Fils);
            TCours* h = TableCoursCourante();
            h->CoursPere = pere;
            ASSERT_TRUE(XiModifier(h));
        }
    }
    Fusionner();
    BaseCouranteGuard base(Cible);
    const uint32_t p = Devenu(pere);
    EXPECT_EQ(+Lu(p).Duree, 3u);
    // Only one entry is made for the family, although two of its sons are carried over with the
    // father.
    EXPECT_EQ(donnees.CoursComplexes.Nombre, 1u);
    const TCours e = Lu(Devenu(entier)), c = Lu(Devenu(coupe));
    EXPECT_EQ(+e.Place, 0u);
    EXPECT_EQ(+e.Duree, 1u);
    // The sons were placed in the source and arrive unplaced, while their places inside the father
    // are kept.
    EXPECT_EQ(+e.Etat, EtatCours::NonPlace);
    EXPECT_EQ(+e.CoursPere, p);
    EXPECT_EQ(+c.Place, 2u);
    EXPECT_EQ(+c.Duree, 1u);
    EXPECT_EQ(Devenu(dehors), 0u);
}

TEST_F(FusionCoursTest, ArrangementsOnlyWhenAllowedAndCouncilsOnlyOfTheSessionsKept)
{
    // Stand-in: the class councils, which know a council course's session, are not built yet.
    CrochetsFusionCours crochets;
    // Gives session 5 to even course numbers and 6 to odd ones. Only 5 is in the sessions kept, so
    // parity decides which council is carried over.
    crochets.SessionDuConseil = [](uint32_t cours) { return cours % 2 == 0 ? 5u : 6u; };
    TInstallationCrochet<CrochetsFusionCours> installation(CrochetsDeLaFusionCours(), crochets);
    AjouterDansListeTrieeSansDoublon(5, donnees.Options.SessionsConseils);
    uint32_t remplacement = 0, conseilGarde = 0, conseilRefuse = 0;
    {
        BaseCouranteGuard base(Source);
        remplacement = Cours(StatutCours::Remplacement, 20, 1, EtatCours::NonPlace);
        conseilGarde = Cours(StatutCours::ConseilDeClasse, 20, 1, EtatCours::Pose);
        conseilRefuse = Cours(StatutCours::ConseilDeClasse, 22, 1, EtatCours::Pose);
        // Which number is even depends on what was created before, so the names are exchanged if
        // needed. This relies on the two numbers having different parity, as successive ones do.
        if (conseilGarde % 2 != 0)
            std::swap(conseilGarde, conseilRefuse);
    }
    donnees.Options.AvecAbsences = 0;
    Fusionner();
    BaseCouranteGuard base(Cible);
    EXPECT_EQ(Devenu(remplacement), 0u);
    EXPECT_EQ(Devenu(conseilRefuse), 0u);
    const uint32_t n = Devenu(conseilGarde);
    ASSERT_NE(n, 0u);
    // Without a session to carry its place to, the council course is unplaced at the destination's
    // own value for it.
    EXPECT_EQ(+Lu(n).Place, 64u);
    EXPECT_EQ(+Lu(n).Etat, EtatCours::EnEchec);
    // An ordinary course is marked as extracted by the merge, but a council is not.
    EXPECT_EQ(+Lu(n).EstExtrait, 0);

    // The translations of the first merge would still answer for the second, so they are dropped.
    // The pairs for the defaults go with them and have to be added again before merging.
    DetruireTranslations();
    InitialiserTranslations();
    Traductions();
    donnees.Options.AvecAbsences = 1;
    Fusionner();
    EXPECT_NE(Devenu(remplacement), 0u);
}

TEST_F(FusionCoursTest, CoursesOnAnotherCalendarThanTheForcedOneAreRefusedAndCounted)
{
    uint32_t cours = 0, classeSource = 0;
    {
        BaseCouranteGuard base(Source);
        ASSERT_TRUE(CreerClasse("3A"));
        classeSource = XiNumeroCourant(cadre::Handle(TableClasse));
        cours = Cours(StatutCours::Enseignement, 20, 1, EtatCours::Pose);
        ASSERT_TRUE(AjouterRessourceAuCours(cours, classeSource, GenreRessource::Classe, S::Toutes()));
    }
    uint32_t classe = 0;
    {
        BaseCouranteGuard base(Cible);
        ASSERT_TRUE(CreerClasse("3A"));
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // Only the table of courses is merged here, so the match between the two classes 3A is made by
    // hand.
    AjouterTranslation(ContexteTable("CLASSE"), classeSource, classe);
    uint32_t libre = 0;
    {
        BaseCouranteGuard base(Source);
        // Created without any class, so there is no class calendar to contradict the forced one.
        libre = Cours(StatutCours::Enseignement, 20, 1, EtatCours::Pose);
    }
    donnees.Options.FixerCasCalendrier(EtatFusion::CalendriersDestination);
    donnees.Options.Calendrier = 1; // the class has none
    // Goes past the year on purpose: the merged course is expected with weeks 10 to 52 only.
    donnees.Options.Semaines = S::DeA(10, 60);
    Fusionner();
    EXPECT_EQ(Devenu(cours), 0u);
    // Only the course with the class is counted as refused; the one without a class goes through.
    EXPECT_EQ(donnees.Options.CoursNonImportes, 1);
    // A course of no class takes the forced calendar and weeks, and an alternation of the destination.
    BaseCouranteGuard base(Cible);
    const TCours c = Lu(Devenu(libre));
    EXPECT_EQ(c.DomainePotentiel, S::DeA(10, 52));
    EXPECT_EQ(+c.Calendrier, 1u);
    EXPECT_EQ(+c.Alternance, AlternanceDIdent(IdentAlternanceParDefaut()));
}

TEST_F(FusionCoursTest, TheDestinationsIdentifierCounterGrowsByTheSources)
{
    {
        BaseCouranteGuard base(Source);
        Cours(StatutCours::Enseignement, 20, 1, EtatCours::Pose);
        NouvelIdentifiantCoursCourant();
        NouvelIdentifiantCoursCourant(); // counter 2
    }
    BaseCouranteGuard base(Cible);
    Cours(StatutCours::Enseignement, 20, 1, EtatCours::Pose);
    NouvelIdentifiantCoursCourant(); // counter 1
    // Puts an identifier above the counter. Adding the source's 2 to 1 gives 3, below the 9 held
    // by this course, so the first call ends at 9. The second starts from there and gives 9 + 2 =
    // 11.
    TableCoursCourante()->IdentifiantCours = 9;
    ASSERT_TRUE(XiModifier(TableCoursCourante()));
    AjouterCompteurCours(Source, Cible);
    EXPECT_EQ(DernierIdentifiantCours(), 9u); // never below an identifier held
    AjouterCompteurCours(Source, Cible);
    EXPECT_EQ(DernierIdentifiantCours(), 11u);
}

// ---- Sons made disjoint after a merge ---------------------------------------------------------------------

class SeparerFilsTest : public vok::test::TablesDeTest {
protected:
    // One base is enough here, since the sons are separated inside the base where they already
    // are.
    SeparerFilsTest() : TablesDeTest(29, {}) {}
};

TEST_F(SeparerFilsTest, SonsSharingATeacherTakeTheFirstFreeRunOfTheirPlaces)
{
    // The first three fields describe the son as it is created. The last two are read only when
    // garde is true, because a deleted son has no place left to check.
    struct Fils {
        uint32_t place, duree;
        uint8_t periode;
        bool garde;
        uint32_t nouvellePlace, nouvelleDuree;
    };
    struct Cas {
        const char* nom;
        std::vector<Fils> fils;
    };
    // Sons are served in order and the first keeps its places. In the first case places 0 and 1
    // are taken, so the son wanting 1 and 2 keeps only 2, with a duration of 1. In the second the
    // only place wanted is taken and the son disappears. Weeks A and B do not collide, while a
    // fortnightly son is blocked by a son of week A and moves to place 1.
    const Cas cas[] = {
        {"every week: 0-1 and 1-2 become 0-1 and 2-2", {{0, 2, 2, true, 0, 2}, {1, 2, 2, true, 2, 1}}},
        {"no free place: deleted", {{0, 3, 2, true, 0, 3}, {1, 1, 2, false, 0, 0}}},
        {"week A and week B share the places", {{0, 2, 0, true, 0, 2}, {0, 2, 1, true, 0, 2}}},
        {"fortnightly takes both rows", {{0, 1, 0, true, 0, 1}, {0, 2, 3, true, 1, 1}}},
    };
    ASSERT_TRUE(CreerProfesseur("Durand", ""));
    // All the cases share this teacher and their courses stay in the base, so the expected places
    // hold only if sons are compared within the father given and not with those of earlier cases.
    const uint32_t prof = XiNumeroCourant(cadre::Handle(TableProfesseur));
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        const uint32_t pere = Cours(StatutCours::Enseignement, 0, 3, EtatCours::Pose, ParenteCours::Pere);
        ASSERT_TRUE(AjouterRessourceAuCours(pere, prof, GenreRessource::Professeur, S::Toutes()));
        std::vector<uint32_t> fils;
        for (const Fils& f : x.fils) {
            const uint32_t n = Cours(StatutCours::Enseignement, f.place, f.duree, EtatCours::Pose, ParenteCours::Fils);
            TableCoursCourante()->Periode = f.periode;
            ASSERT_TRUE(XiModifier(TableCoursCourante()));
            ASSERT_TRUE(AjouterRelationCours(pere, n));
            ASSERT_TRUE(AjouterRessourceAuCours(n, prof, GenreRessource::Professeur, S::Toutes()));
            fils.push_back(n);
        }
        TListeCardinaux peres{};
        InitialiserListeCardinaux(peres);
        AjouterDansListeTrieeSansDoublon(pere, peres);
        SeparerFilsApresFusion(peres);
        LibererListeCardinaux(peres);
        for (size_t i = 0; i < fils.size(); ++i) {
            // The search tells whether the son still exists and also makes it current, which the
            // two checks below depend on.
            EXPECT_EQ(ChercherCours(fils[i]), x.fils[i].garde) << i;
            if (!x.fils[i].garde)
                continue;
            EXPECT_EQ(+TableCoursCourante()->Place, x.fils[i].nouvellePlace) << i;
            EXPECT_EQ(+TableCoursCourante()->Duree, x.fils[i].nouvelleDuree) << i;
        }
    }
}

// ---- Print settings of fathers of older bases ------------------------------------------------------------

TEST_F(SeparerFilsTest, FathersOfOlderBasesGetTheirDefaultPrintSettings)
{
    // One teacher, one class and one part serve all the families below; the cases differ in how
    // these are shared between the father and its sons.
    ASSERT_TRUE(CreerProfesseur("Durand", ""));
    const uint32_t prof = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerPartition("Moitiés", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    using G = std::pair<uint8_t, uint32_t>;
    struct Cas {
        const char* nom;
        std::vector<G> ressources;
        bool groupeNomme;
        std::vector<std::vector<G>> fils;
        uint8_t modeReel;
        uint8_t type, impression;
    };
    const G p{GenreRessource::Professeur, prof}, c{GenreRessource::Classe, classe}, q{GenreRessource::Partie, partie};
    // The first three cases depend on what the father holds: a teacher with a named group, a
    // teacher without one, or a part. The last three give the father a class, so the sons decide:
    // different resources give type 2 and equal ones type 1. The sons count as one block,
    // impression 1, only when their resources are equal and the real mode is 1.
    const Cas cas[] = {
        {"teachers naming their groups: by groups", {p}, true, {{p}, {p}}, 0, 3, 0},
        {"no class, group or part: by classes", {p}, false, {{p}, {p}}, 0, 1, 0},
        {"parts only: by parts", {q}, false, {{q}, {q}}, 0, 2, 0},
        {"sons of other resources: by parts", {c}, false, {{c, p}, {c}}, 1, 2, 0},
        {"sons of the same resources, one block", {c}, false, {{c, p}, {c, p}}, 1, 1, 1},
        {"same resources but not run as one", {c}, false, {{c}, {c}}, 0, 1, 0},
    };
    std::vector<uint32_t> peres;
    for (const Cas& x : cas) {
        const uint32_t pere = Cours(StatutCours::Enseignement, 0, 3, EtatCours::Pose, ParenteCours::Pere);
        // Cours has just made this father current, so its real mode is set in place before any
        // relation is added.
        TableCoursCourante()->ModeRepartitionReel = x.modeReel;
        ASSERT_TRUE(XiModifier(TableCoursCourante()));
        for (const G& r : x.ressources) {
            ASSERT_TRUE(AjouterRessourceAuCours(pere, r.second, r.first, S::Toutes()));
            if (x.groupeNomme) {
                // Names the group on the relation just added, which is the current one.
                ASSERT_TRUE(ModifierNomGroupeRelationCourante("Atelier"));
            }
        }
        for (const auto& ressources : x.fils) {
            const uint32_t n = Cours(StatutCours::Enseignement, 0, 1, EtatCours::Pose, ParenteCours::Fils);
            ASSERT_TRUE(AjouterRelationCours(pere, n));
            for (const G& r : ressources)
                ASSERT_TRUE(AjouterRessourceAuCours(n, r.second, r.first, S::Toutes()));
        }
        // Kept in the order of the cases, so the same index finds the father and its expected
        // values after the recalculation.
        peres.push_back(pere);
    }
    const uint32_t simple = Cours(StatutCours::Enseignement, 0, 1, EtatCours::Pose);
    // Takes no course and handles the whole base in one pass, so every family and the simple
    // course must exist before it.
    RecalculerStatutsCours();
    for (size_t i = 0; i < peres.size(); ++i) {
        SCOPED_TRACE(cas[i].nom);
        EXPECT_EQ(+TypeImpressionSeancesCours(peres[i]), cas[i].type);
        EXPECT_EQ(+ImpressionCours(peres[i]), cas[i].impression);
    }
    // The call below takes no course, so the simple course is made current first; not being a
    // father, it is expected to keep 0.
    ASSERT_TRUE(ChercherCours(simple));
    EXPECT_EQ(+TypeImpressionSeancesParDefaut(), 0);
}

} // namespace test_fusion_cours
