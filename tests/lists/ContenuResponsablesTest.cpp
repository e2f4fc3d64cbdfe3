/*
 * Creates guardian records in test tables, builds the guardian list from them and compares the
 * record numbers, row by row, with the expected order. The fixture answers the list's selection
 * hooks from plain vectors, so a test sets a selection by assigning a vector and then calls the
 * function it checks. Tests that need a list of their own fill the fixture's one, while the sorter
 * test fills the shared ContenuResponsables, because the sorter entry takes no list argument.
 * Sorter state is shared between tests and is therefore reset both before and after each one.
 * Several model calls act on the table's current record, so the record must be made current just
 * before them.
 */
#include "lists/WinAffResponsable.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace contenu_responsables_test {

using namespace vok::test;
namespace C = ColonneResponsable;

// Holds the vectors behind the hooks. The installed lambdas capture this and read the vectors at
// the moment of the call, so a test may change a selection between two calls without installing
// anything again.
class ContenuResponsablesTest : public TablesDeTest {
protected:
    ContenuResponsablesTest() : TablesDeTest(29, {&TableResponsable, &TableCivilite, &TableResponsablesEleve}) {}

    // The base set-up has to run first, since the two civilities at the end are looked up or
    // created in the tables.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        // The selections by genre belong to the window side: the test holds the two lists.
        Installer(CrochetsDeLaListeResponsables().Selection, [this](uint8_t liste, TListeCardinaux& s) {
            for (uint32_t r : liste == 1 ? selection : seconde)
                AjouterDansListeTrieeSansDoublon(r, s);
        });
        // The numbers are copied out of the list received, so a test can still read them after the
        // call has ended.
        Installer(CrochetsDeLaListeResponsables().Selectionner,
                  [this](const TListeCardinaux& s) { selectionnes.assign(s.Elements, s.Elements + s.Nombre); });
        m = Civilite("M.");
        mme = Civilite("Mme");
    }
    // Both lists are released while the tables are still set up. The shared one is released too,
    // because it outlives the test object and would carry its rows into the next test.
    void TearDown() override
    {
        LibererContenuListeResponsables(contenu);
        LibererContenuListeResponsables(ContenuResponsables);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }

    // Looks the label up and creates it only when the search fails. Either way the civility found
    // or made is the current record, which is where its number is read; 0 means that neither
    // worked.
    static uint32_t Civilite(std::string_view libelle)
    {
        if (!ChercherCiviliteParLibelle(libelle) && !CreerCivilite(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableCivilite));
    }
    // Gives the record number of the new guardian, read from the table's current record, or 0 when
    // the creation is refused. The civility is passed as a record number, not as a label.
    static uint32_t Resp(std::string_view nom, std::string_view prenoms, std::string_view adresse, uint32_t civilite)
    {
        return CreerResponsable(nom, prenoms, adresse, civilite) ? XiNumeroCourant(cadre::Handle(TableResponsable))
                                                                 : 0;
    }
    // Makes the guardian the current record and tells whether it was found. Calls such as
    // SupprimerResponsableCourant depend on it.
    static bool Courant(uint32_t r) { return XiLireArticle(cadre::Handle(TableResponsable), r); }

    // Rows are numbered from 1 up to and including the row count, so an empty list gives an empty
    // vector.
    std::vector<uint32_t> Ordre(const ContenuListeResponsables& c)
    {
        std::vector<uint32_t> o;
        for (uint32_t i = 1; i <= NombreLignesResponsables(c); ++i)
            o.push_back(ResponsableALaPosition(c, i));
        return o;
    }

    ContenuListeResponsables contenu;
    // The first two are what the hooks answer; the last one receives what the list code asks to
    // have selected.
    std::vector<uint32_t> selection, seconde, selectionnes;
    uint32_t m = 0, mme = 0;
};

// The guardians are created in an order that differs from each expected one, so creation order
// cannot pass for a sort. "Dupont" and "alain" also show that case does not count.
TEST_F(ContenuResponsablesTest, RowsFollowNameThenFirstNamesThenTheIdentityRank)
{
    // Same name and first names: the first address line, then the civility, decide.
    const uint32_t dupontB = Resp("DUPONT", "Anne", "2 rue B", m);
    const uint32_t dupontAMme = Resp("Dupont", "Anne", "1 rue A", mme);
    const uint32_t dupontAM = Resp("DUPONT", "Anne", "1 rue A", m);
    const uint32_t dupontPaul = Resp("DUPONT", "Paul", "", m);
    const uint32_t dupontAlain = Resp("DUPONT", "alain", "", m);
    const uint32_t martin = Resp("MARTIN", "Zoé", "", m);
    const uint32_t bernard = Resp("Bernard", "Luc", "", m);
    // Only Zoé MARTIN and Paul DUPONT get SMS, so these two close the list when that column sorts
    // first. The change applies to the current guardian, hence the read before each one.
    ASSERT_TRUE(Courant(martin));
    ASSERT_TRUE(ModifierAvecSMSResponsableCourant(true));
    ASSERT_TRUE(Courant(dupontPaul));
    ASSERT_TRUE(ModifierAvecSMSResponsableCourant(true));

    struct Cas {
        uint8_t primaire, secondaire;
        std::vector<uint32_t> attendu;
    };
    // Among the three Anne DUPONT, "1 rue A" comes before "2 rue B", and at the same address "M."
    // comes before "Mme". That gives dupontAM, dupontAMme, dupontB in each case. The dummy column
    // of the last case separates nothing, so guardians with equal first names fall back on the
    // same rank.
    const std::vector<Cas> cas = {
        {C::Nom, C::Prenom, {bernard, dupontAlain, dupontAM, dupontAMme, dupontB, dupontPaul, martin}},
        // Without SMS first, then by the second column.
        {C::AvecSMS, C::Nom, {bernard, dupontAlain, dupontAM, dupontAMme, dupontB, dupontPaul, martin}},
        {C::AvecSMS, C::Prenom, {dupontAlain, dupontAM, dupontAMme, dupontB, bernard, dupontPaul, martin}},
        {C::Prenom, C::Bidon, {dupontAlain, dupontAM, dupontAMme, dupontB, bernard, dupontPaul, martin}},
    };
    for (const Cas& c : cas) {
        // The same list is filled again for each case without being released: a new fill replaces
        // the earlier rows.
        RemplirContenuListeResponsables(contenu, c.primaire, c.secondaire, FiltreResponsables::Tous);
        EXPECT_EQ(Ordre(contenu), c.attendu) << int(c.primaire) << "/" << int(c.secondaire);
    }
    // The SMS column: number 1 for SMS, no text; the dummy column has no value.
    ASSERT_TRUE(AccederLigneResponsable(contenu, 6));
    // The list still has the order of the last case, by first name, so row 6 is Paul DUPONT, one
    // of the two guardians with SMS.
    const ValeurResponsable sms = ValeurColonneResponsable(contenu, C::AvecSMS, false);
    EXPECT_EQ(sms.Nombre, 1);
    EXPECT_TRUE(sms.Texte.empty());
    EXPECT_FALSE(sms.SansValeur);
    EXPECT_TRUE(ValeurColonneResponsable(contenu, C::Bidon, false).SansValeur);
    EXPECT_EQ(ValeurColonneLigneResponsable(contenu, 1, C::Prenom).Texte, "alain");
    EXPECT_EQ(ValeurColonneLigneResponsable(contenu, 2, C::Civilite).Texte, "M.");
    // The list has seven rows, numbered from 1. Row 8 and row 0 lie just outside and give a cell
    // without value, not a failure.
    EXPECT_TRUE(ValeurColonneLigneResponsable(contenu, 8, C::Nom).SansValeur);
    EXPECT_TRUE(ValeurColonneLigneResponsable(contenu, 0, C::Nom).SansValeur);
}

// The row model answers for the guardian it is given and puts the current guardian back; the column table
// is the definitions' names with the entry lengths of the text columns.
TEST_F(ContenuResponsablesTest, TheRowModelAnswersByRecordNumberAndTheTableIsTheDefinitionsNames)
{
    const uint32_t dupont = Resp("DUPONT", "Anne", "1 rue A", mme);
    const uint32_t martin = Resp("MARTIN", "Zoé", "", m);
    ASSERT_TRUE(Courant(martin));
    ASSERT_TRUE(ModifierAvecSMSResponsableCourant(true));
    // MARTIN is the current guardian while the cells of DUPONT are read. An answer taken from the
    // current record would be wrong here, and the last check of the group verifies that MARTIN is
    // still current.
    const TModeleLignesResponsables& modele = ModeleLignesResponsables();
    EXPECT_EQ(modele.Valeur(dupont, C::Nom).Texte, "DUPONT");
    EXPECT_EQ(modele.Valeur(dupont, C::Adresse1).Texte, "1 rue A");
    EXPECT_EQ(modele.Valeur(dupont, C::Civilite).Texte, "Mme");
    EXPECT_EQ(modele.Valeur(martin, C::AvecSMS).Nombre, 1);
    EXPECT_EQ(modele.Valeur(dupont, C::AvecSMS).Nombre, 0);
    EXPECT_TRUE(modele.Valeur(dupont, C::Bidon).SansValeur);
    // The column count is one past the last index and answers like the dummy column, without
    // value. Record number 0 gives an empty text.
    EXPECT_TRUE(modele.Valeur(dupont, NombreColonnesResponsables).SansValeur);
    EXPECT_EQ(modele.Valeur(0, C::Nom).Texte, "");
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableResponsable)), martin);

    const auto& colonnes = ColonnesResponsables();
    ASSERT_EQ(colonnes.size(), NombreColonnesResponsables);
    // Checks both directions, index to name and name to index, so a column inserted in only one of
    // the two places shows up here.
    for (uint8_t c = 0; c < NombreColonnesResponsables; ++c) {
        EXPECT_EQ(NomColonneDIndice(GenreListeColonnes::Responsables, c), colonnes[c].Nom);
        EXPECT_EQ(IndiceColonneResponsables(colonnes[c].Nom), c);
    }
    struct Cas {
        uint8_t Colonne, Longueur;
    };
    // Ville and AvecSMS have no entry length and answer 0.
    for (const Cas& c : {Cas{C::Nom, 20}, Cas{C::Prenom, 25}, Cas{C::Adresse4, 32}, Cas{C::CodePostal, 5},
                         Cas{C::AutreTelephone, 20}, Cas{C::Email, 50}, Cas{C::Ville, 0}, Cas{C::AvecSMS, 0}})
        EXPECT_EQ(LongueurSaisieResponsable(c.Colonne), c.Longueur) << int(c.Colonne);
}

// With ARNAUD, DURAND and PETIT in rows 1 to 3, "e" falls between DURAND and PETIT and gives row
// 3. "zzz" comes after them and stays on the last row instead of giving 0, and an empty text gives
// row 1.
TEST_F(ContenuResponsablesTest, TheSearchFindsTheFirstRowNotBeforeTheTypedText)
{
    const uint32_t a = Resp("ARNAUD", "", "", m), d = Resp("DURAND", "", "", m), p = Resp("PETIT", "", "", m);
    RemplirContenuListeResponsables(contenu, C::Nom, C::Prenom, FiltreResponsables::Tous);
    EXPECT_EQ(Ordre(contenu), (std::vector<uint32_t>{a, d, p}));
    EXPECT_EQ(ChercherLigneResponsable(contenu, ""), 1u);
    EXPECT_EQ(ChercherLigneResponsable(contenu, "du"), 2u);
    EXPECT_EQ(ChercherLigneResponsable(contenu, "Durand"), 2u);
    EXPECT_EQ(ChercherLigneResponsable(contenu, "e"), 3u);
    EXPECT_EQ(ChercherLigneResponsable(contenu, "zzz"), 3u);
    // The row table's current row is put back.
    ASSERT_TRUE(AccederLigneResponsable(contenu, 1));
    ChercherLigneResponsable(contenu, "p");
    EXPECT_EQ(contenu.Lignes->Responsable, a);
}

TEST_F(ContenuResponsablesTest, TheFilterChoosesTheSourceAndOnlyTheLowestBitCounts)
{
    const uint32_t a = Resp("A", "", "", m), b = Resp("B", "", "", m), c = Resp("C", "", "", m);
    // New guardians start extracted, so taking B out is enough to leave A and C. Each of the four
    // sources then yields a different set of rows, and the rows alone tell which source was used.
    ASSERT_TRUE(FixerExtractionResponsable(b, false));
    selection = {c};
    seconde = {a, b};
    struct Cas {
        uint8_t filtre, normalise;
        std::vector<uint32_t> attendu;
    };
    // With no bit set the filter becomes 0x08, the extracted guardians. With several, the lowest
    // wins: 0x04 | 0x08 becomes 0x04 and lists the three guardians, and 0x01 | 0x02 becomes 0x01
    // and lists only C.
    for (const Cas& k : std::vector<Cas>{{0, 0x08, {a, c}},
                                          {0x08, 0x08, {a, c}},
                                          {0x04 | 0x08, 0x04, {a, b, c}},
                                          {0x02 | 0x04, 0x02, {a, b}},
                                          {0x01 | 0x02, 0x01, {c}}}) {
        RemplirContenuListeResponsables(contenu, C::Nom, C::Prenom, k.filtre);
        EXPECT_EQ(contenu.Filtre, k.normalise);
        EXPECT_EQ(Ordre(contenu), k.attendu) << int(k.filtre);
    }
    // A guardian that goes leaves its row until the purge.
    RemplirContenuListeResponsables(contenu, C::Nom, C::Prenom, FiltreResponsables::Tous);
    ASSERT_TRUE(Courant(b));
    ASSERT_TRUE(SupprimerResponsableCourant());
    EXPECT_EQ(NombreLignesResponsables(contenu), 3u);
    EXPECT_TRUE(ValeurColonneLigneResponsable(contenu, 2, C::Nom).SansValeur);
    // Until this call the deleted guardian keeps row 2, which is counted but has no value.
    // Afterwards C moves up from row 3 to row 2, and the position of B is 0, meaning no row.
    EpurerContenuListeResponsables(contenu);
    EXPECT_EQ(Ordre(contenu), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(PositionDuResponsable(contenu, c), 2u);
    EXPECT_EQ(PositionDuResponsable(contenu, b), 0u);
}

TEST_F(ContenuResponsablesTest, TheSorterEntryResortsTheListOnItsTwoColumns)
{
    const uint32_t a = Resp("A", "Zoé", "", m), b = Resp("B", "Anne", "", m);
    EXPECT_FALSE(CrochetsDesTrisContenus().Responsables(0, C::Nom, C::Prenom)); // no list built
    // The shared list is used because the sorter works on that one; before this fill its entry
    // answered false.
    RemplirContenuListeResponsables(ContenuResponsables, C::Nom, C::Prenom, FiltreResponsables::Extraits);
    EXPECT_EQ(Ordre(ContenuResponsables), (std::vector<uint32_t>{a, b}));
    // Setting the column and the pending mark changes no row. TrierListeResponsables applies them
    // and clears the mark: by first name, Anne (B) now comes before Zoé (A).
    EtatTriListes().TriResponsables1 = C::Prenom;
    EtatTriListes().TriResponsablesEnAttente = true;
    TrierListeResponsables(0, false, false);
    EXPECT_EQ(Ordre(ContenuResponsables), (std::vector<uint32_t>{b, a}));
    EXPECT_EQ(ContenuResponsables.Primaire, C::Prenom);
    EXPECT_FALSE(EtatTriListes().TriResponsablesEnAttente);
    EXPECT_FALSE(CrochetsDesTrisContenus().Responsables(1, C::Nom, C::Prenom)); // the print list keeps its own
}

TEST_F(ContenuResponsablesTest, ExtractionByModeAndByClass)
{
    const uint32_t a = Resp("A", "", "", m), b = Resp("B", "", "", m), c = Resp("C", "", "", m);
    // Reads the flag of each guardian without going through a list, so the result follows the
    // order a, b, c whatever the sort.
    auto extraits = [&] {
        std::vector<uint32_t> e;
        for (uint32_t r : {a, b, c})
            if (EstExtraitResponsable(r))
                e.push_back(r);
        return e;
    };
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{a, b, c})); // every guardian starts shown
    ExtraireResponsables(1);                                  // nothing selected: nobody
    EXPECT_TRUE(extraits().empty());
    RemplirContenuListeResponsables(contenu, C::Nom, C::Prenom, FiltreResponsables::Extraits);
    EXPECT_EQ(NombreLignesResponsables(contenu), 0u);
    ExtraireResponsables(2); // nothing selected: nothing changes
    EXPECT_TRUE(extraits().empty());
    // Mode 3 starts here from nobody and shows A and C. Mode 2 then takes the selected C out and
    // leaves A, and mode 1 drops A and keeps just the selection.
    selection = {a, c};
    ExtraireResponsables(3);
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{a, c}));
    selection = {c};
    ExtraireResponsables(2);
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{a}));
    ExtraireResponsables(1);
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{c}));
    // Mode 0 shows everyone again and also puts the class filter back on the unnamed class.
    ClasseFiltreResponsables = 0;
    ExtraireResponsables(0);
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(ClasseFiltreResponsables, ClasseSansNom());

    // By class: the two guardians of each student of the class, nobody else.
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    // The student record is prepared first, then given its name, then added; its number can be
    // read from the table only after that.
    InitialiserArticleEleve();
    void* h = cadre::Handle(TableEleve);
    cadre::PoserTexte(h, offsetof(TEleve, Nom), 26, "ELEVE");
    ASSERT_TRUE(AjouterEleve());
    const uint32_t eleve = XiNumeroCourant(h);
    ASSERT_TRUE(CreerRelationRessourceEleve(classe, eleve, 2));
    // Creating the link record makes it current, and the two changes that follow write the
    // guardians into that current record. C is put before A, yet the outcome does not depend on
    // this order.
    ASSERT_TRUE(CreerResponsablesEleve(eleve));
    ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(c));
    ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(a));
    // B is linked to no student, so it must lose its flag. It is also made current here to check
    // that the extraction puts the table back on it.
    ASSERT_TRUE(Courant(b));
    ExtraireResponsablesDeClasse(classe);
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableResponsable)), b);
}

TEST_F(ContenuResponsablesTest, DeletionAsksWithTheNameOrTheCountAndReportsTheFailures)
{
    const uint32_t a = Resp("DUPONT", "Anne", "", mme), b = Resp("B", "", "", m), c = Resp("C", "", "", m),
                   d = Resp("D", "", "", m);
    {
        // Each block has its own recorder, which fixes the answer given to questions and starts
        // its message count at zero.
        MessagesEnregistres messages(ResultatMessage::Oui);
        SupprimerResponsablesSelectionnes(); // nothing selected
        EXPECT_EQ(messages.Nombre(), 0u);
    }
    {
        MessagesEnregistres messages(ResultatMessage::Non);
        // A single guardian is named in the question with civility, first name and name. The
        // answer is No, so the record must still exist.
        seconde = {a};
        SupprimerResponsablesSelectionnes();
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_NE(messages.Recus[0].Texte.find("Mme Anne DUPONT"), std::string::npos) << messages.Recus[0].Texte;
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non);
        EXPECT_TRUE(ResponsableExiste(a));
    }
    {
        MessagesEnregistres messages(ResultatMessage::Oui);
        // For several guardians the question gives their number, here 3. All three go, so no
        // report follows and nothing is left selected.
        seconde = {b, c, d};
        SupprimerResponsablesSelectionnes();
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_NE(messages.Recus[0].Texte.find('3'), std::string::npos) << messages.Recus[0].Texte;
        EXPECT_FALSE(ResponsableExiste(b) || ResponsableExiste(c) || ResponsableExiste(d));
        EXPECT_TRUE(selectionnes.empty());
    }
    {
        // Guardians that could not go (gone already under another hand) are reported and selected.
        MessagesEnregistres messages(ResultatMessage::Oui);
        // B and C were deleted in the block before, so only A can go. The first message is the
        // question; the second reports the 2 failures with just an OK button.
        seconde = {a, b, c};
        SupprimerResponsablesSelectionnes();
        ASSERT_EQ(messages.Nombre(), 2u);
        EXPECT_FALSE(ResponsableExiste(a));
        EXPECT_EQ(selectionnes, (std::vector<uint32_t>{b, c}));
        EXPECT_NE(messages.Recus[1].Texte.find('2'), std::string::npos) << messages.Recus[1].Texte;
        EXPECT_EQ(messages.Recus[1].Boutons, BoutonsMessage::OK);
    }
}

} // namespace contenu_responsables_test
