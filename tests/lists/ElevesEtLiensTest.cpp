/*
 * Checks the rules that decide which parts of a class a student may follow and when two parts may
 * be linked, working on tables that the fixture fills. Classes, parts, students, courses and
 * groups are created through the model's own functions, and the tests then query or change the
 * links between them. Many of these functions act on the current record of a table, so a search or
 * creation has to come just before the call that depends on it. Overlapping courses and shared
 * groups forbid a link, while a common student makes it compulsory; the toggle, the chooser and
 * the membership tests approach these rules from different sides. The first tests cover the
 * per-base settings, the name forms and the window designations.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/VclFichi.h"
#include "lists/LiensParties.h"
#include "lists/LignesSelection.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffPartieDeClasse.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace test_eleves_et_liens {

using S = TypeDomaineHebdomadaire;
// Resource kinds passed to course resources, student memberships, group components and selection
// rows alike; the tests depend on the same value meaning the same kind in all of them.
constexpr uint8_t GClasse = 2, GPartie = 3;

// A class 3A of two partitions (G1, G2 | H1), a class 3B of one part (B1), three students of 3A.
class ElevesEtLiensTest : public vok::test::TablesDeTest {
protected:
    // The slot given to TablesDeTest is also the one whose modified flag is cleared and read here,
    // so both must stay the same.
    static constexpr int32_t Slot = 33;
    ElevesEtLiensTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        // The base class goes first, since each following line creates records in tables.
        TablesDeTest::SetUp();
        a = Classe("3A");
        b = Classe("3B");
        g1 = Partie(a, "Groupes", "G1");
        // The empty partition name puts G2 in the partition just created for G1, so the two are
        // halves of one partition; this line has to stay directly after G1's.
        g2 = Partie(a, "", "G2");
        h1 = Partie(a, "Langues", "H1");
        b1 = Partie(b, "Demi", "B1");
        // A new part comes linked to the parts of the other partitions: the tests start without links.
        DelierPartiesDeClasse(g1, h1);
        DelierPartiesDeClasse(g2, h1);
        // Zero also shows that G1 and G2, which share a partition, were not linked to each other
        // on creation.
        EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 0u);
        marie = Eleve("MARTIN", a);
        paul = Eleve("PETIT", a);
        // Class 0 skips the membership and gives the tests a student who belongs to no class.
        sans = Eleve("SANSCLASSE", 0);
        // Cleared last, so that Modifiee() reports what a test does and not the creation of this
        // data.
        EntreeFichierBase(Slot).SetModifie(false);
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        // The creation leaves the new class current, and its number is read from there before
        // anything else moves the table.
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // A new partition when named, else the last one.
    static uint32_t Partie(uint32_t classe, const std::string& partition, const std::string& nom)
    {
        if (!partition.empty())
            EXPECT_TRUE(CreerPartition(partition, classe, 0));
        // The part joins whichever partition is current in its table, so an empty name is
        // meaningful only after a call that created one.
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    static uint32_t Eleve(const std::string& nom, uint32_t classe)
    {
        // The record is initialised before the name is written into it, and AjouterEleveCourant
        // then stores what the record holds.
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        if (classe != 0)
            EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, GClasse));
        return e;
    }
    // Describes a course to create. Untouched, it is a simple teaching course in all weeks that
    // starts at place 10 and lasts 2, so it fills places 10 and 11. Tests override fields with
    // designated initialisers, which C++ requires in declaration order: reordering these fields
    // breaks the callers.
    struct Place {
        uint8_t Statut = StatutCours::Enseignement;
        uint8_t Parente = ParenteCours::Simple;
        // State 3 counts as placed in the overlap cases; those cases also use 0 for failed, 1 for
        // imposed and 4 for not placed.
        uint8_t Etat = 3;
        uint32_t Debut = 10, Duree = 2;
        S Semaines = S::Toutes();
        uint32_t Pere = 0;
    };
    static uint32_t Cours(const Place& p, std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        // This local record serves only to supply the default weighting to CreerCours; the
        // placement goes into the stored record further down.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(p.Statut, MatiereSansNom(), c.Ponderation));
        EXPECT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
        const uint32_t cours = CoursCourant();
        // Points at the table's current record, here the course just created; the changes reach
        // the table only with XiModifier.
        auto* h = cadre::Article<TCours>(TableCours);
        h->Parente = p.Parente;
        // A course without a father is recorded as its own father, so 0 is not written here.
        h->CoursPere = p.Pere != 0 ? p.Pere : cours;
        h->Etat = p.Etat;
        h->Place = p.Debut;
        h->Duree = p.Duree;
        h->DomaineCours = p.Semaines;
        EXPECT_TRUE(XiModifier(h));
        // Resources are attached for all weeks even when the course occupies fewer; only
        // DomaineCours narrows its weeks.
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, S::Toutes()));
        return cours;
    }
    // Two parts in one group become rivals without any course being involved, which the chooser
    // and the refusal tests use.
    static uint32_t Groupe(const std::string& nom, std::initializer_list<uint32_t> parties)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (uint32_t partie : parties)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, partie, GPartie));
        return g;
    }
    // Returns a copy, so later searches do not alter it, or a zeroed record when the relation is
    // absent. Obligatoire is 0 for a missing link as well as for an optional one; Partie1 tells
    // the two apart.
    static TRelationPartiesDeClasse Lien(uint32_t p1, uint32_t p2)
    {
        TRelationPartiesDeClasse r{};
        if (ChercherRelationPartiesDeClasse(p1, p2))
            r = *cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse);
        return r;
    }
    static bool Modifiee() { return EntreeFichierBase(Slot).Modifie(); }

    uint32_t a = 0, b = 0, g1 = 0, g2 = 0, h1 = 0, b1 = 0, marie = 0, paul = 0, sans = 0;
};

// ---- Per-base settings

TEST_F(ElevesEtLiensTest, ANewBaseManagesNoStudentsAndFiltersOnAllStudentsOfTheClasses)
{
    // Values other than the defaults go in first, so the checks show that the initialisation
    // resets them.
    FixerGestionElevesActive(true);
    FixerGenreFiltreEleves(3);
    FixerRessourceFiltreEleves(-1);
    InitialiserInfosBase(Slot);
    EXPECT_FALSE(GestionElevesActive());
    EXPECT_EQ(GenreFiltreEleves(), 1);
    EXPECT_EQ(RessourceFiltreEleves(), 0);
}

// The three settings sit where older bases keep them: after the two default head counts, the management
// byte, the genre byte, two zero bytes and the resource as a 32-bit little-endian value, before the
// default service share (a double).
TEST_F(ElevesEtLiensTest, TheSettingsAreWrittenWhereOlderBasesHaveThemAndComeBack)
{
    TypeInfosBase& r = InfosBase();
    // Head counts whose bytes all differ make the byte order visible: 0x01234567 has to come out
    // as 67 45 23 01.
    r.EffectifClasseParDefaut = 0x1234567;
    r.EffectifReduitParDefaut = 0x7654321;
    r.QuotiteParDefaut = 0.5;
    FixerGestionElevesActive(true);
    FixerGenreFiltreEleves(2);
    FixerRessourceFiltreEleves(-1);
    std::vector<uint8_t> flux;
    ASSERT_TRUE(EcrireInfosBase(flux));

    // Two head counts of 4 bytes, the management and genre bytes and two zero bytes put the
    // resource at offset 12; its value -1 gives four 0xFF bytes.
    std::vector<uint8_t> attendu = {0x67, 0x45, 0x23, 0x01, 0x21, 0x43, 0x65, 0x07, 1, 2, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    uint8_t quotite[8];
    const double d = 0.5;
    std::memcpy(quotite, &d, 8);
    attendu.insert(attendu.end(), quotite, quotite + 8);
    size_t trouves = 0, position = 0;
    // Adding the pattern's size to i, instead of subtracting it from the stream's size, keeps the
    // unsigned arithmetic from wrapping when the stream is shorter than the pattern.
    for (size_t i = 0; i + attendu.size() <= flux.size(); ++i)
        if (std::equal(attendu.begin(), attendu.end(), flux.begin() + ptrdiff_t(i)))
            ++trouves, position = i;
    // A single match is required because the byte changed below is located from this position; a
    // second match would leave it unclear which bytes hold the setting.
    ASSERT_EQ(trouves, 1u) << "the settings' bytes, laid out as the stored record has them";

    // Memory now holds 7 and the stream will hold -251, so neither the value in memory nor the -1
    // written earlier can pass for a successful read.
    FixerRessourceFiltreEleves(7);
    flux[position + 12] = 5; // resource 0xFFFFFF05 = -251
    InitialiserInfosBase(Slot);
    TypeVersion version{};
    InitialiserVersionDuProgramme(version);
    ASSERT_TRUE(LireInfosBase(flux, version));
    EXPECT_TRUE(GestionElevesActive());
    EXPECT_EQ(GenreFiltreEleves(), 2);
    EXPECT_EQ(RessourceFiltreEleves(), -251);
}

// ---- Name forms and designations

TEST_F(ElevesEtLiensTest, PartNamesFollowThePreferenceAndWhetherTheClassIsShown)
{
    // Preference 1 shows partition and part, 2 the part alone, and both put the class in front
    // when it is not shown elsewhere. Other values, such as 3 and 255, give the bare name in both
    // situations.
    const struct {
        uint8_t preference;
        int32_t avecClasse, sansClasse;
        const char* affiche;
        const char* cache;
    } cas[] = {{1, 1, 3, "<Groupes> G1", "<3A> <Groupes> G1"},
               {2, 0, 2, "G1", "<3A> G1"},
               {0, 0, 0, "G1", "G1"},
               {3, 0, 0, "G1", "G1"},
               {255, 0, 0, "G1", "G1"}};
    // The names are built from the current part, so G1 must be current before the loop.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, g1));
    for (const auto& c : cas) {
        EXPECT_EQ(FormeNomPartieAvecClasse(c.preference), c.sansClasse) << int(c.preference);
        EXPECT_EQ(NomPartieCouranteAffiche(c.preference, false, true), c.affiche) << int(c.preference);
        EXPECT_EQ(NomPartieCouranteAffiche(c.preference, false, false), c.cache) << int(c.preference);
        // With the second argument true, the same name comes back indented by six spaces.
        EXPECT_EQ(NomPartieCouranteAffiche(c.preference, true, false), std::string("      ") + c.cache);
    }
    // The default is read from a fresh object, since the shared preferences may hold another
    // value.
    EXPECT_EQ(TPreferencesUtilisateur().AffichageNomParties, 2) << "partial names by default";
    vok::test::GardeValeur preference(PreferencesUtilisateur().AffichageNomParties, uint8_t(1));
    EXPECT_EQ(AffichageNomsParties(), 1);
}

// Both numbers stay stored throughout. What changes is the answer of the two accessors, which is 0
// until the window flags are set and the stored number afterwards.
TEST_F(ElevesEtLiensTest, ADesignationCountsOnlyWhileItsWindowIsThere)
{
    TDesignationsParties& d = DesignationsParties();
    // The designations are shared state, so the test starts from a default value under a guard.
    vok::test::GardeValeur garde(d, TDesignationsParties{});
    d.PartieDesignee = g1;
    d.GroupeAffiche = 7;
    EXPECT_EQ(PartieDesigneeActive(), 0u) << "the parts window closed";
    EXPECT_EQ(GroupeAfficheActif(), 0u) << "the group window shows the groups of a selection";
    d.FicheAffPartiesActive = true;
    d.GroupesEtComposantes = true;
    EXPECT_EQ(PartieDesigneeActive(), g1);
    EXPECT_EQ(GroupeAfficheActif(), 7u);
}

// ---- The simultaneity of a course with a part

TEST_F(ElevesEtLiensTest, ACourseOfAPartIsInConflictWithAnotherPartOnlyWhenAtTheSameTime)
{
    using P = Place;
    // Course A fills places 10 and 11, and the other course also lasts 2. Starting at 12 or at 8
    // (places 8 and 9) it merely touches A, while starting at 11 it shares place 11 and conflicts.
    const struct {
        const char* nom;
        P coursA;
        bool avecB;       // the course of G1 has H1 too
        int32_t debutB;   // a course of H1 at that place (-1: none)
        int32_t debutClasse; // a course of the class at that place (-1: none)
        // Weeks of H1's course: 30 to 40 against A's 1 to 10 have none in common, so the shared
        // place 11 does not matter.
        S semainesB;
        bool conflit;
    } cas[] = {
        {"H1 among its resources, not placed", {.Etat = 4}, true, -1, -1, S::Toutes(), true},
        {"H1 among its resources, cancelled", {.Statut = StatutCours::Annule}, true, -1, -1, S::Toutes(), false},
        {"a study hall never blocks", {.Statut = StatutCours::Permanence}, false, 11, -1, S::Toutes(), false},
        {"ranges that only touch", {}, false, 12, -1, S::Toutes(), false},
        {"ranges that overlap", {}, false, 11, -1, S::Toutes(), true},
        {"the range before", {}, false, 8, -1, S::Toutes(), false},
        {"overlapping in other weeks", {.Semaines = S::DeA(1, 10)}, false, 11, -1, S::DeA(30, 40), false},
        {"failed: only through its resources", {.Etat = 0}, false, 11, -1, S::Toutes(), false},
        {"not placed: only through its resources", {.Etat = 4}, false, 10, -1, S::Toutes(), false},
        {"imposed", {.Etat = 1}, false, 10, -1, S::Toutes(), true},
        {"the class when H1 has nothing there", {}, false, -1, 11, S::Toutes(), true},
        {"a complex course never by itself", {.Parente = ParenteCours::Pere}, true, 11, -1, S::Toutes(), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The complex course gets both reasons for a conflict, H1 among its resources and an
        // overlapping course of H1, and still must report none.
        const uint32_t coursA = c.avecB ? Cours(c.coursA, {{GPartie, g1}, {GPartie, h1}}) : Cours(c.coursA, {{GPartie, g1}});
        std::vector<uint32_t> crees{coursA};
        // Absence is marked by -1 because 0 is itself a usable place.
        if (c.debutB >= 0)
            crees.push_back(Cours({.Debut = uint32_t(c.debutB), .Semaines = c.semainesB}, {{GPartie, h1}}));
        if (c.debutClasse >= 0)
            crees.push_back(Cours({.Debut = uint32_t(c.debutClasse)}, {{GClasse, a}}));
        // The question is asked of the current course, and creating the others has moved the
        // table, so course A is made current again.
        ASSERT_TRUE(ChercherCours(coursA));
        EXPECT_EQ(CoursCourantSimultaneAPartie(h1), c.conflit);
        EXPECT_EQ(CoursCourant(), coursA) << "the course table's position is kept";
        // The same question from the side of the parts. No group holds both here, so LienPossible
        // has to be the exact opposite.
        EXPECT_EQ(PartiesOntCoursSimultanes(g1, h1), c.conflit);
        EXPECT_EQ(LienPossible(g1, h1, false), !c.conflit);
        // Courses of one case must not survive into the next: an H1 course left at 11 would create
        // conflicts in cases that expect none.
        for (uint32_t cours : crees)
            ASSERT_TRUE(SupprimerCours(cours));
    }
}

// The student's parts chooser: a ticked part makes its rivals unchoosable (the other half taught at the same
// time, a part sharing a group with it), not a part a student of it may also follow; unticked they come back.
TEST_F(ElevesEtLiensTest, ATickedPartKeepsOutThePartsNoStudentOfItCanFollow)
{
    // G1 and G2 are taught at the same time and so exclude each other, while H1 at place 20 is
    // compatible with both.
    Cours({.Debut = 10}, {{GPartie, g1}});
    Cours({.Debut = 10}, {{GPartie, g2}});
    Cours({.Debut = 20}, {{GPartie, h1}});
    ASSERT_TRUE(CreerPartieDeClasse("H2", a, PartitionDePartie(h1), false));
    const uint32_t h2 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // A new part arrives linked to the parts of the other partition; removing those links leaves
    // H2 in the same starting state as H1.
    DelierPartiesDeClasse(g1, h2);
    DelierPartiesDeClasse(g2, h2);
    // H2 has no course, so this group is the sole reason for H1 and H2 to exclude each other.
    Groupe("Langues", {h1, h2});
    // The row table has to exist before the rows are built, and it is destroyed at the end of the
    // test.
    CreerTableLignesSelection();
    ContexteSelection contexte;
    contexte.Type = 5;
    contexte.Eleve = marie;
    ConstruireLignesPartiesEleve(contexte);
    // Collects the part rows that can be chosen, sorted by number so that the order of the rows
    // plays no role. The callback returns 0 to let the walk continue.
    const auto choisissables = [] {
        std::vector<uint32_t> parties;
        ParcourirLignesSelection([&] {
            if (TableLignesSelection()->Genre == GPartie && TableLignesSelection()->Selectionnable != 0)
                parties.push_back(TableLignesSelection()->Article);
            return 0;
        });
        std::sort(parties.begin(), parties.end());
        return parties;
    };
    // Toggling acts on the current row, hence the search first; partition rows are searched with
    // kind 0. A failed ASSERT_TRUE leaves only this lambda, not the test.
    const auto basculer = [](uint32_t partie, bool partition = false) {
        ASSERT_TRUE(ChercherLigneSelection(partition ? 0 : GPartie, partie, partition));
        BasculerMarquePartieCourante();
    };
    // Needed once after the rows are built; the toggles below are checked without calling it
    // again, so they refresh the exclusions themselves.
    CalculerExclusionsParties();
    EXPECT_EQ(choisissables(), (std::vector<uint32_t>{g1, g2, h1, h2}));
    basculer(g1);
    EXPECT_EQ(choisissables(), (std::vector<uint32_t>{g1, h1, h2})) << "G2 en même temps que G1";
    basculer(h1);
    EXPECT_EQ(choisissables(), (std::vector<uint32_t>{g1, h1})) << "H2 dans un groupe avec H1";
    basculer(g2);
    ASSERT_TRUE(ChercherLigneSelection(GPartie, g2));
    EXPECT_EQ(TableLignesSelection()->Marque, 0) << "une partie exclue ne se coche pas";
    // Unticking G1 brings G2 back, but H2 stays out because H1 is still ticked.
    basculer(g1);
    EXPECT_EQ(choisissables(), (std::vector<uint32_t>{g1, g2, h1}));
    basculer(PartitionDePartie(g1), true);
    EXPECT_EQ(TableLignesSelection()->Marque, 0) << "une partition ne se coche pas";
    DetruireTableLignesSelection();
}

// Both sons last 2 places: at 0 and 1 they share place 1, and once the brother moves to 2 it
// starts just where the son ends. The father holds the whole class, H1 included, yet the second
// answer is false, so the father itself does not block.
TEST_F(ElevesEtLiensTest, ASonBlocksThroughAnOverlappingBrotherHoldingTheOtherPart)
{
    const uint32_t pere = Cours({.Parente = ParenteCours::Pere, .Debut = 20, .Duree = 4}, {{GClasse, a}});
    const uint32_t fils = Cours({.Parente = ParenteCours::Fils, .Debut = 0, .Duree = 2, .Pere = pere}, {{GPartie, g1}});
    const uint32_t frere = Cours({.Parente = ParenteCours::Fils, .Debut = 1, .Duree = 2, .Pere = pere}, {{GPartie, h1}});
    ASSERT_TRUE(ChercherCours(fils));
    EXPECT_TRUE(CoursCourantSimultaneAPartie(h1));
    // This pointer follows the table's position: after the brother is searched for, it is the
    // brother's place that changes.
    auto* h = cadre::Article<TCours>(TableCours);
    ASSERT_TRUE(ChercherCours(frere));
    h->Place = 2; // now after its brother
    ASSERT_TRUE(XiModifier(h));
    // The son has to be current again, otherwise the question would be put to the brother.
    ASSERT_TRUE(ChercherCours(fils));
    EXPECT_FALSE(CoursCourantSimultaneAPartie(h1));
}

// ---- The links window's toggle

TEST_F(ElevesEtLiensTest, AClickLinksTwoPartsByHandAndAnotherUnlinksThem)
{
    EXPECT_TRUE(BasculerLienEntreParties(g1, h1));
    // A link is stored as two relations, one in each direction, and both must carry the same
    // flags.
    for (auto [p, q] : {std::pair{g1, h1}, std::pair{h1, g1}}) {
        const TRelationPartiesDeClasse l = Lien(p, q);
        EXPECT_EQ(l.Partie1, p);
        EXPECT_EQ(l.Obligatoire, 0);
        EXPECT_EQ(l.CreationManuelle, 1);
    }
    EXPECT_TRUE(Modifiee());
    // State 1 is an optional link and 2 a compulsory one; the order of the two parts does not
    // matter.
    EXPECT_EQ(EtatLienEntreParties(h1, g1), 1);
    // Called with the parts reversed, the toggle still has to remove the relations of both
    // directions.
    EXPECT_TRUE(BasculerLienEntreParties(h1, g1));
    EXPECT_FALSE(PartiesDeClasseLiees(g1, h1));
    EXPECT_FALSE(PartiesDeClasseLiees(h1, g1));

    ASSERT_TRUE(LierPartiesObligatoirement(g1, h1));
    EXPECT_FALSE(BasculerLienEntreParties(g1, h1)) << "a compulsory link stays";
    EXPECT_EQ(EtatLienEntreParties(g1, h1), 2);

    EntrerModeConsultation();
    // The destructor leaves consultation mode however the test ends; without it the mode would
    // carry over to later tests.
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    EXPECT_FALSE(BasculerLienEntreParties(g1, g2));
    EXPECT_FALSE(PartiesDeClasseLiees(g1, g2));
}

TEST_F(ElevesEtLiensTest, ALinkIsRefusedWithItsReason)
{
    vok::test::MessagesEnregistres messages;
    const uint32_t groupe = Groupe("LV", {g1, h1});
    EXPECT_FALSE(BasculerLienEntreParties(g1, h1));
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffLiensLienImpossible2"));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    // With the group gone, the second refusal can come only from the courses, which has its own
    // message.
    ASSERT_TRUE(groupes::SupprimerGroupe(groupe));

    Cours({}, {{GPartie, g1}});
    // Places 11 and 12 against 10 and 11 of G1's course: place 11 is common.
    Cours({.Debut = 11}, {{GPartie, h1}});
    // Creating the courses touches the base, so the flag is cleared again for the last check to
    // show that the refusal wrote nothing.
    EntreeFichierBase(Slot).SetModifie(false);
    EXPECT_FALSE(BasculerLienEntreParties(g1, h1));
    ASSERT_EQ(messages.Recus.size(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicAffLiensLienImpossible") + "\n" + TraduireCle("FicAffLiensCommun"));
    EXPECT_FALSE(PartiesDeClasseLiees(g1, h1));
    EXPECT_FALSE(Modifiee());
}

// ---- Memberships

TEST_F(ElevesEtLiensTest, AStudentWithoutAClassFirstJoinsThePartsClass)
{
    // The student has no class, so the call first makes it a member of 3A, the class of H1, and
    // then of the part itself.
    EXPECT_TRUE(AffecterEleveARessource(h1, sans, GPartie, true));
    EXPECT_EQ(ClasseDeEleve(sans), a);
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, h1, sans));
    EXPECT_TRUE(Modifiee());
    // Marie already has a class, so she is refused instead of being moved to 3B.
    EXPECT_FALSE(AffecterEleveARessource(b1, marie, GPartie, false)) << "a part of another class";
}

TEST_F(ElevesEtLiensTest, ANewPartOfTheStudentLinksItCompulsorilyToItsOtherParts)
{
    ASSERT_TRUE(LierPartiesDeClasse(g1, h1, false));
    // The link is marked as made by hand, which decides its fate when the common student leaves
    // further down.
    ASSERT_TRUE(ModifierCreationManuellePartiesDeClasse(g1, h1, true));
    ASSERT_TRUE(AffecterEleveARessource(g1, marie, GPartie, true));
    EXPECT_EQ(Lien(g1, h1).Obligatoire, 0) << "no student in common yet";
    ASSERT_TRUE(AffecterEleveARessource(h1, marie, GPartie, true));
    EXPECT_EQ(Lien(g1, h1).Obligatoire, 1) << "an existing link made compulsory";
    EXPECT_EQ(Lien(h1, g1).Obligatoire, 1);
    // Marie is now in G1, H1 and G2, so a compulsory link is expected even between the two halves
    // of one partition.
    ASSERT_TRUE(AffecterEleveARessource(g2, marie, GPartie, true));
    EXPECT_EQ(Lien(g2, g1).Obligatoire, 1) << "a missing link created";
    EXPECT_EQ(Lien(g1, g2).Obligatoire, 1);
    EXPECT_EQ(Lien(g2, h1).Obligatoire, 1);

    // Leaving: the link made by hand only loses its compulsion, the other one goes both ways.
    ASSERT_TRUE(SupprimerRelationRessourceEleve(GPartie, g1, marie, false));
    // Partie1 proves that the relation still exists, since Obligatoire would also read 0 if Lien
    // had found nothing.
    EXPECT_EQ(Lien(g1, h1).Partie1, g1);
    EXPECT_EQ(Lien(g1, h1).Obligatoire, 0);
    EXPECT_EQ(Lien(h1, g1).Obligatoire, 0);
    EXPECT_FALSE(PartiesDeClasseLiees(g1, g2));
    EXPECT_FALSE(PartiesDeClasseLiees(g2, g1));
    EXPECT_EQ(Lien(g2, h1).Obligatoire, 1) << "still shared";
}

TEST_F(ElevesEtLiensTest, APartInConflictIsRefusedWithTheTwoLineMessage)
{
    // Marie joins G1 while neither part has a course; the conflict arises only with the two
    // courses below.
    ASSERT_TRUE(AffecterEleveARessource(g1, marie, GPartie, false));
    Cours({}, {{GPartie, g1}});
    // This course fills places 8 to 11 and so covers the whole of G1's course at 10 and 11.
    Cours({.Debut = 8, .Duree = 4}, {{GPartie, h1}});
    EntreeFichierBase(Slot).SetModifie(false);
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(AffecterEleveARessource(h1, marie, GPartie, true));
    ASSERT_EQ(messages.Recus.size(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinRelationRessourceEleveAffectationImpossible") + "\n" +
                                           TraduireCle("WinRelationRessourceElevePartiesOntCoursSimultanes"));
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    EXPECT_FALSE(AffecterEleveARessource(h1, marie, GPartie, false));
    EXPECT_EQ(messages.Recus.size(), 1u) << "no message without the report flag";
    EXPECT_FALSE(Modifiee());
    EXPECT_FALSE(PeutAffecterEleveAPartie(h1, marie));
    // The refusal depends on the student's other parts: Paul follows none, so H1 stays open to
    // him.
    EXPECT_TRUE(PeutAffecterEleveAPartie(h1, paul));
    // A part shares all its own courses, yet it must not count as its own rival.
    EXPECT_FALSE(PartieEnConflit(g1, g1));

    // Courses at other hours: the two parts may share a student.
    auto* h = cadre::Article<TCours>(TableCours);
    // Whichever of the two courses is current, moving it to place 30 ends the overlap.
    h->Place = 30;
    ASSERT_TRUE(XiModifier(h));
    EXPECT_TRUE(AffecterEleveARessource(h1, marie, GPartie, true));
}

TEST_F(ElevesEtLiensTest, CompulsoryLinksAreOnlyBetweenTwoPartsOfOneClass)
{
    // The same part twice and two parts of different classes are both refused, and the count shows
    // that no half of a link was written.
    EXPECT_FALSE(LierPartiesObligatoirement(g1, g1));
    EXPECT_FALSE(LierPartiesObligatoirement(g1, b1));
    EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), 0u);
}

TEST_F(ElevesEtLiensTest, TheClassOfTheCurrentStudentChangesOnlyForAnotherClass)
{
    // The change applies to the current student, so Paul is made current first.
    ASSERT_TRUE(cadre::Chercher(TableEleve, paul));
    // Paul is already in 3A: false here means that there was nothing to change.
    EXPECT_FALSE(ChangerClasseEleveCourant(a, false));
    EXPECT_TRUE(ChangerClasseEleveCourant(b, false));
    EXPECT_EQ(ClasseDeEleve(paul), b);
}

} // namespace test_eleves_et_liens
