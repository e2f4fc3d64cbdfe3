/*
 * Builds room lists over a small tree of groups and checks rows, sort keys, typed entries, batch
 * changes, deletion and extraction. The fixture creates the rooms with known capacities, answers
 * the selection hooks from vectors and records messages while replying Yes, so the expected
 * refusals can be worked out from those capacities. Functions that take no list, such as the typed
 * search and the name entry, work on the shared ContenuListeSalles; the other tests fill the
 * fixture's own list. The expansion flag, the courses to place again and the sorter state are
 * shared, so they are reset on both sides of each test.
 */
#include "lists/WinAffSalle.h"
#include "placement/solver/ContextePlacement.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "placement/moves/WinCousi.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"
#include "support/MessagesEnregistres.h"
#include "support/TableColonnesDuGenre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contenu_salles_test {

using namespace vok::test;
namespace O = OptionsListeSalles;

// Points at the current record of the room table, so what it shows changes with each
// XiLireArticle. A field written through it reaches the table only with XiModifier.
TSalle* Sal() { return cadre::Article<TSalle>(TableSalle); }

// Two levels of groups: G1 (4 rooms) holds S1, S2 and the group G2 (2 rooms), which holds S3; A and B stand
// alone, A without capacity.
class ContenuSallesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ReinitialiserTris();
        DeploiementSalles = false;
        ContextePlacement().CoursAReplacer = TEnsembleCours{};
        // List number 1 is answered from selection and any other number from seconde.
        Installer(CrochetsDeLaListeSalles().Selection, [this](uint8_t liste, TListeCardinaux& s) {
            for (uint32_t c : liste == 1 ? selection : seconde)
                AjouterDansListeTrieeSansDoublon(c, s);
        });
        // The rows shown selected come from a vector of their own, so a test can make them differ
        // from the two selections.
        Installer(CrochetsDeLaListeSalles().LignesSelectionnees, [this](TListeCardinaux& s) {
            for (uint32_t c : lignes)
                AjouterDansListeTrieeSansDoublon(c, s);
        });
        // What the list code selects becomes the current selection, and a later call that asks for
        // list 1 will see it.
        Installer(CrochetsDeLaListeSalles().Selectionner, [this](const TListeCardinaux& l) {
            selection.assign(l.Elements, l.Elements + l.Nombre);
        });
        a = Salle("A");
        b = Salle("B");
        g1 = Salle("G1", 4);
        g2 = Salle("G2", 2);
        s1 = Salle("S1");
        s2 = Salle("S2");
        s3 = Salle("S3");
        // A is left without a capacity on purpose of the sorts, and G2 gets none either. G1 at 10
        // stays below its members S1 (30) and S2 (20), as the entry checks require.
        Capacite(b, 15);
        Capacite(g1, 10);
        Capacite(s1, 30);
        Capacite(s2, 20);
        Capacite(s3, 25);
        ASSERT_TRUE(CreerRelationSalles(g1, s1, 1));
        ASSERT_TRUE(CreerRelationSalles(g1, s2, 2));
        ASSERT_TRUE(CreerRelationSalles(g1, g2, 3));
        ASSERT_TRUE(CreerRelationSalles(g2, s3, 1));
        // Only the rooms at the top level get the flag. Attached rooms are shown through their
        // outermost group and do not carry it themselves.
        for (uint32_t s : {a, b, g1})
            ASSERT_TRUE(FixerSalleExtraite(s, true));
    }
    // Both lists are released before the base tear-down, the shared one because its rows would
    // otherwise outlive the test.
    void TearDown() override
    {
        LibererContenuListeSalles(contenu);
        LibererContenuListeSalles(ContenuListeSalles);
        DeploiementSalles = false;
        ContextePlacement().CoursAReplacer = TEnsembleCours{};
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    // Writes the record directly, without the checks of SaisirCapaciteSalle. A failing ASSERT
    // leaves only this helper, not the test that called it.
    static void Capacite(uint32_t salle, int32_t capacite)
    {
        ASSERT_TRUE(XiLireArticle(Sal(), salle));
        Sal()->Capacite = capacite;
        ASSERT_TRUE(XiModifier(Sal()));
    }
    // Gives the name cells in row order, with their indentation of three spaces per level, so the
    // comparison checks nesting as well as order.
    static std::vector<std::string> Lignes(TContenuListeSalles& c)
    {
        std::vector<std::string> l;
        for (uint32_t i = 1; i <= NombreLignesSalles(c); ++i)
            l.push_back(CelluleSalleDeLigne(c, i, ColonneSalle::Nom).Texte);
        return l;
    }
    static std::vector<uint32_t> Liste(const TListeCardinaux& l) { return {l.Elements, l.Elements + l.Nombre}; }
    // Keeps the numbers in the order given, which the batch test relies on. The caller must
    // release the result with LibererListeCardinaux.
    static TListeCardinaux Cardinaux(std::initializer_list<uint32_t> v)
    {
        TListeCardinaux l{};
        InitialiserListeCardinaux(l);
        for (uint32_t x : v)
            AjouterEnFinDeListe(x, l);
        return l;
    }

    TContenuListeSalles contenu;
    uint32_t a = 0, b = 0, g1 = 0, g2 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::vector<uint32_t> selection, seconde, lignes;
    // One recorder serves the whole test, so a test with several steps clears it before counting
    // messages again.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(ContenuSallesTest, OptionsKeepTheFirstSourceGiven)
{
    // Among the four source bits 0x01 to 0x08 the lowest wins, and with none of them 0x08 is set.
    // Higher bits are kept: 0x11 | 0x04 loses 0x04 but keeps 0x10.
    const struct {
        uint8_t donnees, attendues;
    } cas[] = {
        {0x01 | 0x02 | 0x04 | 0x08, 0x01}, {0x02 | 0x04 | 0x08, 0x02}, {0x04 | 0x08, 0x04},
        {0x00, 0x08},                      {0xD8, 0xD8},               {0x11 | 0x04, 0x11},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NormaliserOptionsSalles(c.donnees), c.attendues) << int(c.donnees);
}

TEST_F(ContenuSallesTest, GroupsNestAndAttachedRoomsShowOnlyWhenExpanded)
{
    RemplirContenuListeSalles(contenu, ColonneSalle::Nom, O::Fenetres);
    // Not expanded: only the group nested in G1 stands under it; no attached room has a top-level row.
    EXPECT_EQ(Lignes(contenu), (std::vector<std::string>{"A", "B", "G1", "   G2"}));
    DeploiementSalles = true;
    // Members follow their group by name, and a nested group brings its own members along before
    // the next sibling: S3 comes right after G2 and before S1.
    RemplirContenuListeSalles(contenu, ColonneSalle::Nom, O::Fenetres);
    EXPECT_EQ(Lignes(contenu), (std::vector<std::string>{"A", "B", "G1", "   G2", "      S3", "   S1", "   S2"}));
    TLigneSalle l{};
    // Row 5 is S3. Its parent is G2, the group directly above it and not the outermost one, and
    // its depth counts from 0 at the top level.
    ASSERT_TRUE(LigneSalleALaPosition(contenu, 5, l));
    EXPECT_EQ(uint8_t(l.Genre), GenreLigneSalle::Attachee);
    EXPECT_EQ(uint32_t(l.Parent), g2);
    EXPECT_EQ(uint32_t(l.Profondeur), 2u);
    // G2 carries both bits, since it is a group and is itself attached to G1.
    ASSERT_TRUE(LigneSalleALaPosition(contenu, 4, l));
    EXPECT_EQ(uint8_t(l.Genre), GenreLigneSalle::Attachee | GenreLigneSalle::Groupe);
    // The keys are the "%.8X" texts: value, name in lower case, name position.
    ASSERT_TRUE(LigneSalleALaPosition(contenu, 1, l));
    // The position is asked of the table, because the last part of the key depends on the records
    // present. With its end mark the key takes 8 + 3 + 8 + 1 = 20 of the 40 bytes.
    const uint32_t position = XiPositionDeArticle(Sal(), a, 3);
    char attendue[40];
    std::snprintf(attendue, sizeof attendue, "00000000-a-%.8X", position);
    EXPECT_STREQ(l.CleDeTri, attendue);
    // Row and room map both ways; a group's member is found through its group's row.
    EXPECT_EQ(SalleALaLigne(contenu, 3), g1);
    // Positions start at 1, which leaves 0 to mean that the room has no row, as for the unnamed
    // room.
    EXPECT_EQ(PositionDeSalle(contenu, s3), 5u);
    EXPECT_EQ(PositionDeSalle(contenu, SalleSansNom()), 0u);
    // Extracted rooms only: A taken out leaves the list.
    ASSERT_TRUE(FixerSalleExtraite(a, false));
    RemplirContenuListeSalles(contenu, ColonneSalle::Nom, O::Fenetres);
    EXPECT_EQ(SalleALaLigne(contenu, 1), b);
    // From the current selection without kept keys: the chain's groups go again, the rooms stay.
    selection = {s3, b};
    // S3 sits under G2 and G1, yet the result has just the two selected rooms: the groups above S3
    // do not remain as rows.
    RemplirContenuListeSalles(contenu, ColonneSalle::Nom, O::SelectionCourante);
    EXPECT_EQ(NombreLignesSalles(contenu), 2u);
    EXPECT_NE(PositionDeSalle(contenu, s3), 0u);
    EXPECT_EQ(PositionDeSalle(contenu, g1), 0u);
    // Every room but the unnamed one.
    DeploiementSalles = false;
    RemplirContenuListeSalles(contenu, ColonneSalle::Nom, O::TouteLaBase);
    // The seven are A, B, G1, G2, S1, S2 and S3. Neither the missing expansion nor the flag taken
    // from A removes a room from this source.
    EXPECT_EQ(NombreLignesSalles(contenu), 7u);
}

TEST_F(ContenuSallesTest, SortByCapacityOrSitePutsRoomsWithoutOneLast)
{
    // The capacities order the top level: G1 (10), B (15), then A, which has none. G2 has none
    // either but stays under its parent instead of going to the end.
    RemplirContenuListeSalles(contenu, ColonneSalle::Capacite, O::Fenetres);
    EXPECT_EQ(Lignes(contenu), (std::vector<std::string>{"G1", "   G2", "B", "A"}));
    ASSERT_TRUE(CreerSite("Annexe"));
    const uint32_t site = XiNumeroCourant(HandleSites());
    // B and G1 get the site and A is put back to 0, so A is the only top-level room without one
    // and must take the last row with an empty cell.
    for (uint32_t s : {b, g1}) {
        ASSERT_TRUE(XiLireArticle(Sal(), s));
        Sal()->Site = site;
        ASSERT_TRUE(XiModifier(Sal()));
    }
    ASSERT_TRUE(XiLireArticle(Sal(), a));
    Sal()->Site = 0;
    ASSERT_TRUE(XiModifier(Sal()));
    RemplirContenuListeSalles(contenu, ColonneSalle::Site, O::Fenetres);
    EXPECT_EQ(SalleALaLigne(contenu, NombreLignesSalles(contenu)), a);
    EXPECT_TRUE(CelluleSalleDeLigne(contenu, NombreLignesSalles(contenu), ColonneSalle::Site).Vide);
}

TEST_F(ContenuSallesTest, TypedSearchFindsTheRowOfTheSortText)
{
    // The rows are A, B, G1 and G2. "G" stops at G1, the first of the two, and "zz" comes after
    // them and stays on the last row; case does not count.
    RemplirContenuListeSalles(ContenuListeSalles, ColonneSalle::Nom, O::Fenetres);
    EXPECT_EQ(ChercherLigneSalle("b"), 2u);
    EXPECT_EQ(ChercherLigneSalle("G"), 3u);
    EXPECT_EQ(ChercherLigneSalle("zz"), NombreLignesSalles(ContenuListeSalles));
}

TEST_F(ContenuSallesTest, EntriesRefuseWithTheirTexts)
{
    // A group may not exceed its smallest member: 25 for G1 is refused with the 20 of S2. A member
    // may not go below its group: 5 for S1 is refused with the 10 of G1. The number of rooms must
    // lie between 1 and 100, so 0 and 101 are both refused.
    const struct {
        uint32_t Salle;
        bool Capacite;
        int32_t Valeur;
        std::string Texte;
    } cas[] = {
        {g1, true, 25, TraduireCleFormat("WinAffSalleCapaciteSalleFonctionFils_SD", {"G1", 20})},
        {s1, true, 5, TraduireCleFormat("WinAffSalleCapaciteSalleFonctionGroupe_SD", {"S1", 10})},
        {b, false, 0, TraduireCle("WinAffSalleModificationImpossibleNombreSallesNul")},
        {b, false, 101, TraduireCleFormat("WinAffSalleModificationImpossibleNombreSallesTropGrand_SD", {"B", 100})},
    };
    for (const auto& c : cas) {
        // Cleared for each case, so that exactly one message can be required.
        boite.Effacer();
        ASSERT_TRUE(XiLireArticle(Sal(), c.Salle));
        // The entry functions act on the current room, which the read above has set; its value is
        // kept for the comparison after the refusal.
        const int32_t avant = c.Capacite ? Sal()->Capacite : int32_t(Sal()->NombreDOccurences);
        EXPECT_EQ(c.Capacite ? SaisirCapaciteSalle(c.Valeur) : SaisirNombreSalles(uint32_t(c.Valeur)),
                  TResultatSaisieSalle::Refusee)
            << c.Texte;
        ASSERT_EQ(boite.Nombre(), 1u) << c.Texte;
        EXPECT_EQ(boite.Recus[0].Texte, c.Texte);
        EXPECT_EQ(boite.Recus[0].Titre, TraduireCle("WinAffSalleModificationImpossible"));
        // The room is read again so that the comparison uses the stored record and not what the
        // entry may have left in memory.
        ASSERT_TRUE(XiLireArticle(Sal(), c.Salle));
        EXPECT_EQ(c.Capacite ? Sal()->Capacite : int32_t(Sal()->NombreDOccurences), avant);
    }
    // A name already used changes nothing.
    boite.Effacer();
    ASSERT_TRUE(XiLireArticle(Sal(), b));
    // Spaces around the name do not make it a different one: " A " still meets room A.
    EXPECT_EQ(SaisirNomSalle(false, " A "), TResultatSaisieSalle::Refusee);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("FicRessoNomDejaDansListe")});
    EXPECT_EQ(NomSalle(b), "B");
    // With true the name is typed on the creation row. S1 is refused although, being attached, it
    // has no row in a list that is not expanded.
    EXPECT_EQ(SaisirNomSalle(true, "S1"), TResultatSaisieSalle::Refusee);
    // The unnamed room is never renamed nor extracted.
    ASSERT_TRUE(XiLireArticle(Sal(), SalleSansNom()));
    // Ignored is a result distinct from refused, which the name already in use gave above.
    EXPECT_EQ(SaisirNomSalle(false, "X"), TResultatSaisieSalle::Ignoree);
    EXPECT_FALSE(FixerSalleExtraite(SalleSansNom(), true));
}

TEST_F(ContenuSallesTest, RoomMadeOnTheCreationRowStaysFirstUntilTheEntryEnds)
{
    RemplirContenuListeSalles(ContenuListeSalles, ColonneSalle::Nom, O::Fenetres);
    // The new room is extracted at once and stands in row 1, out of its sorted place. The end of
    // the entry re-sorts the list, which sends "Z1" to the last row and clears the pending mark.
    ASSERT_EQ(SaisirNomSalle(true, "Z1"), TResultatSaisieSalle::Faite);
    const uint32_t z = SalleDeNom("Z1");
    EXPECT_TRUE(SalleExtraite(z));
    EXPECT_EQ(SalleALaLigne(ContenuListeSalles, 1), z);
    TerminerEditionListeSalles();
    EXPECT_EQ(SalleALaLigne(ContenuListeSalles, NombreLignesSalles(ContenuListeSalles)), z);
    EXPECT_FALSE(EtatTriListes().TriSallesEnAttente);
}

TEST_F(ContenuSallesTest, BatchCapacityChecksGrowingRoomsBeforeTheirGroups)
{
    // S2 grows from 20 to 22 and is checked first: G1 may then take 22 too.
    TListeCardinaux l = Cardinaux({g1, s2});
    // The list gives G1 before S2. Handled in that order, 22 for G1 would be refused against the
    // 20 of S2, so the result shows that the order of the list is not the one used.
    ModifierCapaciteSalles(l, 22);
    EXPECT_EQ(l.Nombre, 0u);
    EXPECT_EQ(CapaciteSalle(g1), 22);
    EXPECT_EQ(CapaciteSalle(s2), 22);
    // Two rooms left with the confirmation preference on: one question.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCleFormat("WinAffSalleConfirmationModificationCapacitePlusieursSalles_D", {2}));
    LibererListeCardinaux(l);

    // A room under its group's capacity is refused with that capacity, and nothing is asked.
    boite.Effacer();
    // G1 now stands at 22 after the first step, so the refusal of 5 quotes 22 and no longer the 10
    // from the set-up.
    l = Cardinaux({s1});
    ModifierCapaciteSalles(l, 5);
    EXPECT_EQ(CapaciteSalle(s1), 30);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("WinAffSalleModificationImpossible") + "|" +
                                                       TraduireCleFormat("WinAffSalleCapaciteSalleFonctionGroupe_SD",
                                                                         {"S1", 22})});
    LibererListeCardinaux(l);

    // One refused, one left: the question says so and the other room changes.
    boite.Effacer();
    // S1 is still held by the 22 of G1, while B belongs to no group and may go from 15 to 5. The
    // refusal and the question arrive in one message, hence the search inside its text.
    l = Cardinaux({s1, b});
    ModifierCapaciteSalles(l, 5);
    EXPECT_EQ(CapaciteSalle(b), 5);
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_NE(boite.Recus[0].Texte.find(TraduireCleFormat("WinAffSalleConfirmationModificationCapaciteSalleUneSalle_S", {"B"})),
              std::string::npos);
    LibererListeCardinaux(l);
}

TEST_F(ContenuSallesTest, BatchChangeRunsTheFollowUpsOfTheSingleEntry)
{
    const uint32_t cours = Cours(Semaines(1, 52));
    Relation(cours, GenreRessource::Salle, b);
    // With confirmations off the change must run without a message. The preference is shared, so
    // it is switched back on right after the call, ahead of the checks.
    PreferencesUtilisateur().AfficherConfirmations = false;
    TListeCardinaux l = Cardinaux({b});
    ModifierNombreSalles(l, 3);
    PreferencesUtilisateur().AfficherConfirmations = true;
    EXPECT_EQ(NombreDOccurencesSalle(b), 3u);
    EXPECT_EQ(boite.Nombre(), 0u);
    // The courses of the room changed are to be placed again.
    EXPECT_TRUE(ContextePlacement().CoursAReplacer.Contient(cours));
    LibererListeCardinaux(l);
}

TEST_F(ContenuSallesTest, DeletionTakesTheRowsShownSelected)
{
    // The list shows A selected while the secondary selection still holds B (selection not followed).
    lignes = {a};
    seconde = {b};
    // The recorder answers Yes to the question, so what decides which room goes is only where the
    // selection is read.
    SupprimerSallesSelectionnees();
    EXPECT_FALSE(SalleExiste(a));
    EXPECT_TRUE(SalleExiste(b));
}

TEST_F(ContenuSallesTest, UsedGroupIsReportedBeforeTheQuestionAndStays)
{
    const uint32_t cours = Cours(Semaines(1, 52));
    // A course that uses G2 is what keeps the group from being deleted; B has none.
    Relation(cours, GenreRessource::Salle, g2);
    lignes = {g2, b};
    SupprimerSallesSelectionnees();
    ASSERT_EQ(boite.Nombre(), 1u);
    const std::string refus = TraduireCleFormat("WinAffSalleSuppressionImpossibleUnGroupeDeSallesUnReferencement_S", {"G2"});
    // The text is built with one value, so a "{1}" may remain in it, and only the part before that
    // mark is compared. Searching backwards from position 0 requires the message to begin with it.
    // The question about B follows in the same message.
    EXPECT_EQ(boite.Recus[0].Texte.rfind(refus.substr(0, refus.find("{1}")), 0), 0u) << boite.Recus[0].Texte;
    EXPECT_NE(boite.Recus[0].Texte.find(TraduireCleFormat("WinAffSalleConfirmationSuppressionUneSalle_S", {"B"})),
              std::string::npos);
    EXPECT_TRUE(SalleExiste(g2));
    EXPECT_FALSE(SalleExiste(b));
}

TEST_F(ContenuSallesTest, DeletingAGroupExtractsItsRooms)
{
    // S1 starts without the flag, so finding it set afterwards can come only from the deletion of
    // its group. The room itself stays and then belongs to no group, which reads as 0.
    ASSERT_TRUE(FixerSalleExtraite(s1, false));
    lignes = {g1};
    SupprimerSallesSelectionnees();
    EXPECT_FALSE(SalleExiste(g1));
    ASSERT_TRUE(XiLireArticle(Sal(), s1));
    EXPECT_EQ(Sal()->EstExtraite, 1);
    EXPECT_EQ(GroupeDeSallesDeSalle(s1), 0u);
}

TEST_F(ContenuSallesTest, ExtractionModesFollowTheSelection)
{
    ExtraireSalles(1, false); // empty selection: every flag cleared
    int32_t total = 0, affiches = 0;
    CompteursSalles(total, affiches);
    EXPECT_EQ(affiches, 0);
    EXPECT_EQ(total, 4); // A, B, G1, G2
    // B stands alone and takes the flag, while S1 is attached to G1 and its record stays at 0.
    selection = {b, s1};
    ExtraireSalles(3, false);
    EXPECT_TRUE(SalleExtraite(b));
    ASSERT_TRUE(XiLireArticle(Sal(), s1));
    EXPECT_EQ(Sal()->EstExtraite, 0) << "an attached room never carries the flag";
    // S3 leads to G2 and then to G1, and the flag is set on G1. Asking about S3 follows the same
    // way up, so both answer yes.
    TListeCardinaux l = Cardinaux({s3});
    FixerSallesExtraites(l, true);
    EXPECT_TRUE(SalleExtraite(s3)); // through its outermost group
    EXPECT_TRUE(SalleExtraite(g1));
    LibererListeCardinaux(l);
    selection = {b};
    ExtraireSalles(2, false);
    EXPECT_FALSE(SalleExtraite(b));
}

// The row model reads a row's room by its record number and puts every cursor back: the same cells as the
// current-row road, for a group, a room standing alone and a room shown under its group.
TEST_F(ContenuSallesTest, TheRowModelAnswersByRecordNumberAndLeavesTheCursorsWhereTheyWere)
{
    DeploiementSalles = true;
    RemplirContenuListeSalles(contenu, ColonneSalle::Nom, O::Fenetres);
    ASSERT_GE(NombreLignesSalles(contenu), 4u);
    // Both cursors are put on known places, room A and row 1, so that a read which moves one of
    // them is noticed in the loop.
    ASSERT_TRUE(XiLireArticle(Sal(), a));
    ASSERT_TRUE(XiAllerALaPosition(contenu.Lignes, IndexLignesSalles::Affichage, 1));
    const uint32_t ligneCourante = XiNumeroCourant(contenu.Lignes);
    const TModeleLignesSalles& modele = ModeleLignesSalles();
    // Goes over each row and each column, since which cells are read-only or empty can differ with
    // the kind of room.
    for (uint32_t position = 1; position <= NombreLignesSalles(contenu); ++position)
        for (uint8_t colonne = 0; colonne < ColonnesSalles().size(); ++colonne) {
            const TCelluleSalle lue = modele.CelluleALaPosition(contenu, position, colonne);
            EXPECT_EQ(XiNumeroCourant(Sal()), a);
            EXPECT_EQ(XiNumeroCourant(contenu.Lignes), ligneCourante);
            // Reading through the current row moves both cursors. The guards put them back at the
            // end of each turn; without them the two checks above would fail on the next cell.
            XiPositionGuard gardeLignes(contenu.Lignes);
            XiPositionGuard garde(Sal());
            ASSERT_TRUE(AccederLigneSalle(contenu, position));
            const TCelluleSalle courante = CelluleSalle(contenu, colonne, false);
            EXPECT_EQ(lue.Texte, courante.Texte) << position << " " << int(colonne);
            EXPECT_EQ(lue.Valeur, courante.Valeur) << position << " " << int(colonne);
            EXPECT_EQ(lue.Vide, courante.Vide) << position << " " << int(colonne);
            EXPECT_EQ(lue.LectureSeule, courante.LectureSeule) << position << " " << int(colonne);
            EXPECT_EQ(lue.Alignement, courante.Alignement) << position << " " << int(colonne);
        }
    EXPECT_EQ(modele.CelluleALaPosition(contenu, 1, ColonneSalle::Nom).Texte, "A");
    // The table size is one past the last column index. Such a cell comes back empty and
    // read-only, and a row beyond the last one also gives an empty text.
    const TCelluleSalle inconnue = modele.CelluleALaPosition(contenu, 1, static_cast<uint8_t>(ColonnesSalles().size()));
    EXPECT_TRUE(inconnue.Texte.empty());
    EXPECT_TRUE(inconnue.LectureSeule);
    EXPECT_TRUE(modele.CelluleALaPosition(contenu, NombreLignesSalles(contenu) + 1, ColonneSalle::Nom).Texte.empty());
}

// The room column table is the definitions' list of names, in its order, with their titles and widths.
TEST_F(ContenuSallesTest, TheRoomColumnTableIsTheDefinitionsNames)
{
    const auto& colonnes = ColonnesSalles();
    // This stops the test when the size is wrong, because the lines below index into the table.
    ASSERT_EQ(colonnes.size(), 8u);
    VerifierTableColonnesDuGenre(colonnes, GenreListeColonnes::Salles, IndiceColonneSalles);
    EXPECT_EQ(colonnes[ColonneSalle::Publication].Nom, "ColSallePublicationImp");
    EXPECT_FALSE(colonnes[ColonneSalle::Occupation].Saisie);
}

} // namespace contenu_salles_test
