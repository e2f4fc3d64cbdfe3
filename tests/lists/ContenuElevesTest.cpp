/*
 * Exercises the content layer of the student list against a small base rebuilt for each test:
 * texts, rows, entries, commands, filters and family marks. The fixture creates classes, a part
 * and students, then each test calls the list functions and reads the records back. Much of what
 * is tested works on the current record of a table, so the reads between two calls matter as much
 * as the calls. Sort orders, the filter, the student being created and the programme mode are
 * shared by the list functions, which is why the fixture resets the first three before each test.
 * Message boxes go to a recorder that answers in the user's place.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffFamille.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Familles.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "settings/GenresFamilles.h"
#include "support/MessagesEnregistres.h"
#include "support/EleveDeTest.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_contenu_eleves {

using namespace vok::test;
// Resource genres as the membership functions take them. They are not the display genres of the
// family table at the end, where a class is 3.
constexpr uint8_t GClasse = 2, GPartie = 3;

// Two classes (3A with a part G1, 3B), three students: DUPONT Paul and MARTIN Zoé in 3A, PETIT Luc without
// class; every student extracted.
class ContenuElevesTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 35;
    ContenuElevesTest() : TablesDeTest(Slot, {}) {}

    // The base fixture comes first because the creations below need its tables.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ReinitialiserTris();
        ASSERT_TRUE(CreerClasse("3A"));
        // A creation leaves the new record current, so its number has to be read here, before 3B
        // is created and takes the cursor.
        a = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerClasse("3B"));
        b = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerPartition("Groupes", a, 0));
        // The part needs the number of its partition, which is still the current one while the
        // arguments are evaluated.
        ASSERT_TRUE(CreerPartieDeClasse("G1", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        g1 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        paul = Eleve("DUPONT", "Paul", a);
        zoe = Eleve("MARTIN", "Zoé", a);
        // Class 0 means no class; Luc serves as the missing-class case in sorts, filters and
        // moves.
        luc = Eleve("PETIT", "Luc", 0);
        // The filter and the creation buffer live outside the fixture, so a value left by an
        // earlier test would change the results of the next one.
        FixerGenreFiltreEleves(1);
        FixerRessourceFiltreEleves(0);
        ReinitialiserEleveEnCreation();
    }
    // The rows are released and the sorts reset before the base fixture takes its tables down.
    void TearDown() override
    {
        LibererContenuEleves();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    // A date of 0 stands for no birth date, which the majority and duplicate tests rely on.
    static uint32_t Eleve(const std::string& nom, const std::string& prenom, uint32_t classe, double date = 0)
    {
        return AjouterEleveDeTest(nom, prenom, classe, date);
    }
    // Returns a copy of the record, but also leaves that student current in the table. Several
    // tests call it for that effect alone and drop the result.
    static TEleve Lire(uint32_t eleve)
    {
        auto* e = cadre::Article<TEleve>(TableEleve);
        EXPECT_TRUE(XiLireArticle(e, eleve));
        return *e;
    }
    static std::string Nom(uint32_t eleve) { return NomFamilleEleve(eleve); }
    // Walks the students through index 0, so the result follows the order of that index and not
    // that of the list rows. The nameless student is left out, and the walk moves the student
    // cursor.
    static std::vector<uint32_t> Extraits()
    {
        std::vector<uint32_t> v;
        auto* e = cadre::Article<TEleve>(TableEleve);
        for (uint32_t n : cadre::NumerosDansIndex(e, 0))
            if (XiLireArticle(e, n) && e->EstExtrait != 0 && n != EleveSansNom())
                v.push_back(n);
        return v;
    }
    // Builds a sorted list without duplicates, whatever the order of the arguments. The caller
    // owns it and releases it with LibererListeCardinaux.
    static TListeCardinaux Liste(std::initializer_list<uint32_t> valeurs)
    {
        TListeCardinaux l;
        InitialiserListeCardinaux(l);
        for (uint32_t v : valeurs)
            AjouterDansListeTrieeSansDoublon(v, l);
        return l;
    }
    void Consultation() { Installer(ModeProgramme, ModesProgramme::Consultation); }

    uint32_t a = 0, b = 0, g1 = 0, paul = 0, zoe = 0, luc = 0;
    // Answers Yes unless a test changes ReponseParDefaut, so commands that ask for confirmation go
    // through by default. It also counts the messages received.
    MessagesEnregistres boite{ResultatMessage::Oui};
};

// ---- Texts

TEST_F(ContenuElevesTest, DisplayAndFullNamesCapitaliseAsTheListsShowThem)
{
    // The two forms differ on a first name of two words: "anne marie" is cut to "Anne" for display
    // and kept whole in the full name, while "Li Wei" keeps both words for display with the second
    // in lower case. An empty first name must leave no trailing space.
    const struct {
        const char* Prenom;
        const char* Affichage;
        const char* Complet;
    } cas[] = {
        {"JEAN-PIERRE", "DUPONT Jean-Pierre", "DUPONT Jean-Pierre"},
        {"anne marie", "DUPONT Anne", "DUPONT Anne Marie"},
        {"Li Wei", "DUPONT Li wei", "DUPONT Li Wei"},
        {"", "DUPONT", "DUPONT"},
    };
    // The surname is given in lower case, so the capitals expected in each case are the work of
    // the code under test.
    const uint32_t e = Eleve("dupont", "x", 0);
    for (const auto& c : cas) {
        // The three calls below take no student and work on the current one, hence a read before
        // each case.
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableEleve), e));
        ASSERT_TRUE(ModifierPrenomEleveCourant(c.Prenom));
        EXPECT_EQ(NomAffichageEleveCourant(), c.Affichage) << c.Prenom;
        EXPECT_EQ(NomCompletListeEleveCourant(), c.Complet) << c.Prenom;
    }
}

TEST_F(ContenuElevesTest, OptionsSkipMissingRanksAndAdulthoodNeedsABirthDate)
{
    ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("LAT", "Latin"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
    // Ranks 1 and 3 are filled and rank 2 is left empty. The joined text must then hold one comma
    // between the two labels, while asking for rank 2 by itself gives an empty text.
    ASSERT_TRUE(CreerRelationMatiereEleve(anglais, paul, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(latin, paul, 3));
    // Makes Paul current for the functions that follow, none of which takes a student.
    Lire(paul);
    EXPECT_EQ(OptionsEleveCourant(), "Anglais, Latin");
    EXPECT_EQ(OptionEleveCourant(2), "");
    // This one answers with the subject's code, "LAT", where the option texts above use its label,
    // "Latin".
    EXPECT_EQ(MatieresEleveCourantHorsListe({1}), "LAT");
    // No birth date: never adult; 6576 days ago: adult; 6000 days ago: not.
    EXPECT_EQ(MajoriteEleveCourant(), "");
    // 6576 is 18 times 365 plus 6. Eighteen years hold at most five leap days, so this age is past
    // eighteen on whatever day the test runs; 6000 days is a little over sixteen years.
    const uint32_t vieux = Eleve("VIEUX", "A", 0, Now() - 6576);
    const uint32_t jeune = Eleve("JEUNE", "B", 0, Now() - 6000);
    Lire(vieux);
    EXPECT_FALSE(MajoriteEleveCourant().empty());
    Lire(jeune);
    EXPECT_EQ(MajoriteEleveCourant(), "");
    Lire(paul);
    EXPECT_EQ(TexteColonneEleve(ColonneEleve::Classe), "3A");
}

// ---- Rows

TEST_F(ContenuElevesTest, RowsAreTheExtractedStudentsInSortOrderReadByPosition)
{
    // Zoé is withdrawn before the fill, since the rows are built from the students extracted at
    // that moment.
    ModifierExtractionEleve(zoe, false);
    RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
    ASSERT_EQ(NombreLignesEleves(), 2u);
    EXPECT_EQ(EleveALaPosition(1), paul);
    EXPECT_EQ(EleveALaPosition(2), luc);
    // Positions start at 1, which leaves 0 free to mean no student here and no row in the lookup
    // of Zoé below.
    EXPECT_EQ(EleveALaPosition(3), 0u);
    EXPECT_EQ(PositionDeLEleve(luc), 2u);
    EXPECT_EQ(PositionDeLEleve(zoe), 0u);
    // Sorted again on the class: the student without class (missing key) last.
    uint8_t demande = 6;
    TrierListeEleves(demande, ColonneEleve::Classe, ColonneEleve::Nom);
    EXPECT_EQ(ElevesDesLignes(), (std::vector<uint32_t>{paul, luc}));
}

// The row model answers for the student it is given, whatever student or row is current, and leaves both
// cursors where they were; an unknown student or column answers empty.
TEST_F(ContenuElevesTest, TheRowModelAnswersByRecordNumberAndLeavesTheCursorsWhereTheyWere)
{
    namespace C = ColonneEleve;
    RemplirContenuEleves(C::Nom, C::Prenom);
    auto* e = cadre::Article<TEleve>(TableEleve);
    // Both cursors are parked on known records first. Luc is read again after the move to row 1,
    // so that the student expected at the end does not depend on what that move does to the
    // student table.
    ASSERT_TRUE(XiLireArticle(e, luc));
    ASSERT_TRUE(AccederLigneEleve(1));
    const uint32_t ligne = XiNumeroCourant(LignesEleves);
    ASSERT_TRUE(XiLireArticle(e, luc));
    const TModeleLignesEleves& m = ModeleLignesEleves();
    // Zoé is asked for while Luc is current: an answer taken from the cursor would give PETIT.
    EXPECT_EQ(m.Texte(zoe, C::Nom), "MARTIN");
    EXPECT_EQ(m.Texte(zoe, C::Prenom), "Zoé");
    EXPECT_EQ(m.Texte(zoe, C::Classe), "3A");
    EXPECT_EQ(m.Texte(luc, C::Classe), "");
    EXPECT_EQ(m.Conseil(paul, C::Classe), "3A");
    // The option columns' hint is not their text.
    EXPECT_EQ(m.Conseil(paul, C::Option1), "");
    // Both in 3A: one key; a student without class, the missing key.
    EXPECT_EQ(m.CleTri(paul, C::Classe), m.CleTri(zoe, C::Classe));
    EXPECT_NE(m.CleTri(luc, C::Classe), m.CleTri(zoe, C::Classe));
    // Student 0 and the column just past the last are the nearest values outside the valid ranges.
    EXPECT_EQ(m.Texte(0, C::Nom), "");
    EXPECT_EQ(m.Texte(zoe, NombreColonnesEleves), "");
    // Checked after all the questions above, so a single one that failed to put a cursor back
    // would show here.
    EXPECT_EQ(XiNumeroCourant(e), luc);
    EXPECT_EQ(XiNumeroCourant(LignesEleves), ligne);
    // Backgrounds: the exit date always takes the list's, the groups only outside consultation.
    EXPECT_TRUE(m.FondListe(C::DateSortieEtab, true));
    // The second argument says whether the programme is in consultation: the groups column gives
    // true for false and false for true.
    EXPECT_TRUE(m.FondListe(C::Groupes, false));
    EXPECT_FALSE(m.FondListe(C::Groupes, true));
    EXPECT_FALSE(m.FondListe(C::Nom, false));
}

// The student column table is the one the definitions know: one row per stored name, in index order.
TEST_F(ContenuElevesTest, TheStudentColumnTableIsTheDefinitionsNames)
{
    const auto& colonnes = ColonnesEleves();
    // Asserted before the loop, which indexes the table up to NombreColonnesEleves.
    ASSERT_EQ(colonnes.size(), NombreColonnesEleves);
    for (uint8_t c = 0; c < NombreColonnesEleves; ++c) {
        // Checked in both directions, index to name and name to index, so that two columns swapped
        // in the table would not pass.
        EXPECT_EQ(NomColonneDIndice(GenreListeColonnes::Eleves, c), colonnes[c].Nom);
        EXPECT_EQ(IndiceColonneEleves(colonnes[c].Nom), c);
    }
    EXPECT_EQ(IndiceColonneEleves("ColEleveAutresOptions"), ColonneEleve::AutresOptions);
    // An unknown name answers 0, which is also the index of the first column, so the answer alone
    // does not tell the two apart.
    EXPECT_EQ(IndiceColonneEleves("ColEleveInconnue"), 0);
}

// The names in order are DUPONT, MARTIN and PETIT. "MA" is a prefix of MARTIN, while "E" starts no
// name and falls between DUPONT and MARTIN, so it lands on the next one, MARTIN again.
TEST_F(ContenuElevesTest, TheTypedSearchFindsTheFirstExtractedNameNotBeforeTheText)
{
    RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
    EXPECT_EQ(ChercherEleveParNom("MA"), PositionDeLEleve(zoe));
    EXPECT_EQ(ChercherEleveParNom("E"), PositionDeLEleve(zoe));
    // Past the last name: the last extracted student.
    EXPECT_EQ(ChercherEleveParNom("ZZ"), PositionDeLEleve(luc));
}

// The adjustment changes the stored column definitions, so the test looks at their option bits and
// not at a list.
TEST_F(ContenuElevesTest, OptionColumnsDependOnTheGenreShown)
{
    // Finds the definition by name, which makes it current, then returns its option bits. It is
    // called again after each adjustment because the bits are a copy.
    const auto options = [](uint8_t c) {
        EXPECT_TRUE(ChercherDefinitionColonne(3, GenreListeColonnes::Eleves,
                                              NomColonneDIndice(GenreListeColonnes::Eleves, c)));
        return TableColonnes()->Options;
    };
    // With genre 4 the single Options column is offered and Option1 is not. With genre 3 the
    // Options column is withdrawn, and AutresOptions must be both offered and shown.
    AjusterColonnesOptionsEleves(4);
    EXPECT_NE(options(ColonneEleve::Options) & OptionsColonne::Proposee, 0);
    EXPECT_EQ(options(ColonneEleve::Option1) & OptionsColonne::Proposee, 0);
    AjusterColonnesOptionsEleves(3);
    EXPECT_EQ(options(ColonneEleve::Options) & OptionsColonne::Proposee, 0);
    EXPECT_EQ(options(ColonneEleve::AutresOptions) & (OptionsColonne::Proposee | OptionsColonne::Affichee),
              OptionsColonne::Proposee | OptionsColonne::Affichee);
}

// ---- Creation row and entries

TEST_F(ContenuElevesTest, TheCreationRowCreatesTheStudentOnlyOnceTheSexIsValidated)
{
    // Filtered on the class 3A: the new student has no class yet, it is shown all the same.
    FixerRessourceFiltreEleves(3);
    // The count is compared after each entry: name and first name only fill the buffer, and the
    // record appears with the sex.
    const uint32_t avant = NombreEleves();
    EXPECT_EQ(SaisirNomEleve(0, "NOUVEAU"), ResultatSaisieEleve::Fait);
    EXPECT_EQ(SaisirPrenomEleve(0, "Ana"), ResultatSaisieEleve::Fait);
    EXPECT_EQ(NombreEleves(), avant);
    // A refused sex creates nothing and keeps the buffer, since the next entry succeeds without
    // typing the name again.
    EXPECT_EQ(SaisirSexeEleve(0, "x"), ResultatSaisieEleve::SexeInvalide);
    EXPECT_EQ(NombreEleves(), avant);
    // Spaces around the letter and its case do not matter; F is stored as 1.
    EXPECT_EQ(SaisirSexeEleve(0, " f "), ResultatSaisieEleve::Fait);
    ASSERT_EQ(NombreEleves(), avant + 1);
    const TEleve cree = Lire(DernierEleveCree());
    EXPECT_EQ(cadre::LireTexte(&cree, offsetof(TEleve, Nom), 26), "NOUVEAU");
    // The unary plus turns the field into a plain number, which gtest takes by value and prints as
    // a number.
    EXPECT_EQ(+cree.Sexe, 1);
    EXPECT_EQ(+cree.EstExtrait, 1);
    // The filter on 3A is dropped to -1 by the creation, otherwise the new student, who has no
    // class, would not belong to what is shown.
    EXPECT_EQ(RessourceFiltreEleves(), -1);
    // The buffer starts over.
    EXPECT_EQ(cadre::LireTexte(&EleveEnCreation(), offsetof(TEleve, Nom), 26), "");
}

// Today's date acts as the empty value: it is accepted but stored as 0. The same rule holds for
// the creation row and for an existing student, whose date is then erased.
TEST_F(ContenuElevesTest, BirthDatesAfterTodayAreRefusedAndTodayMeansNone)
{
    EXPECT_EQ(SaisirDateEleve(0, Today() + 1), ResultatSaisieEleve::DateInvalide);
    EXPECT_EQ(SaisirDateEleve(0, Today()), ResultatSaisieEleve::Fait);
    EXPECT_EQ(+EleveEnCreation().Date, 0);
    // A real date is stored first, so that the 0 read at the end proves an erasure and not a date
    // that was never set.
    EXPECT_EQ(SaisirDateEleve(paul, Today() - 5000), ResultatSaisieEleve::Fait);
    EXPECT_EQ(+Lire(paul).Date, Today() - 5000);
    EXPECT_EQ(SaisirDateEleve(paul, Today()), ResultatSaisieEleve::Fait);
    EXPECT_EQ(+Lire(paul).Date, 0);
}

TEST_F(ContenuElevesTest, ADuplicateIdentityIsRefusedAndLeavesTheStoredStudentAsItWas)
{
    // DUPONT Paul twice without date: refused at the creation row and at a renaming.
    SaisirNomEleve(0, "DUPONT");
    SaisirPrenomEleve(0, "Paul");
    const uint32_t avant = NombreEleves();
    // The duplicate is found when the sex is validated, because that is when the buffer would
    // become a record. Name and first name were accepted before it without a check.
    EXPECT_EQ(SaisirSexeEleve(0, "M"), ResultatSaisieEleve::Doublon);
    EXPECT_EQ(NombreEleves(), avant);
    EXPECT_EQ(SaisirPrenomEleve(zoe, "Paul"), ResultatSaisieEleve::Fait); // MARTIN Paul: no namesake
    // Zoé's record now reads MARTIN Paul without date, so this surname alone would make it
    // identical to DUPONT Paul.
    EXPECT_EQ(SaisirNomEleve(zoe, "DUPONT"), ResultatSaisieEleve::Doublon);
    EXPECT_EQ(Nom(zoe), "MARTIN");
    // Another birth date makes another student.
    SaisirDateEleve(0, Today() - 4000);
    // The refusal kept the buffer, so the date was the only thing to add before validating again.
    EXPECT_EQ(SaisirSexeEleve(0, "M"), ResultatSaisieEleve::Fait);
    EXPECT_EQ(NombreEleves(), avant + 1);
}

TEST_F(ContenuElevesTest, AnEntryChangesTheStudentOfItsRowWhateverIsCurrent)
{
    // The table stands on Paul (the first selected, say) while Zoé's row is edited.
    Lire(paul);
    EXPECT_EQ(SaisirNomEleve(zoe, "MARTINEZ"), ResultatSaisieEleve::Fait);
    EXPECT_EQ(Nom(zoe), "MARTINEZ");
    EXPECT_EQ(Nom(paul), "DUPONT");
    Lire(paul);
    // The old value is kept because the entry below, given no text, changes the sex to another one
    // instead of setting a stated one.
    const uint8_t sexeZoe = Lire(zoe).Sexe;
    // Reading Zoé moved the cursor, so Paul is made current again; an entry that wrote to the
    // current student would then change him.
    Lire(paul);
    EXPECT_EQ(SaisirSexeEleve(zoe, {}), ResultatSaisieEleve::Fait);
    EXPECT_NE(+Lire(zoe).Sexe, sexeZoe);
    EXPECT_EQ(+Lire(paul).Sexe, 0);
}

// ---- Class, regimes, memberships

TEST_F(ContenuElevesTest, ThePlaceholderClassTakesTheStudentOutOfItsClassAndParts)
{
    // The answer tells whether something changed: Luc has no class already, so taking him out of
    // one gives false.
    EXPECT_FALSE(AppliquerClasseEleve(luc, ClasseSansNom(), false));
    EXPECT_EQ(ClasseDeEleve(luc), 0u);
    // G1 is a part of 3A, so this membership has no meaning once Paul has left the class and must
    // go with it.
    ASSERT_TRUE(AffecterEleveARessource(g1, paul, GPartie, false));
    EXPECT_TRUE(AppliquerClasseEleve(paul, ClasseSansNom(), false));
    EXPECT_EQ(ClasseDeEleve(paul), 0u);
    EXPECT_FALSE(ChercherRelationRessourceEleve(GPartie, g1, paul));
    // Another class: the student moves.
    EXPECT_TRUE(AppliquerClasseEleve(luc, b, false));
    EXPECT_EQ(ClasseDeEleve(luc), b);
    // The placeholder stands first among the classes to choose from, as it is the entry that means
    // no class.
    EXPECT_EQ(ClassesDuChoix().front(), ClasseSansNom());
}

TEST_F(ContenuElevesTest, ARegimeThatNoLongerExistsIsNotWritten)
{
    // Found or created, the regime ends up current, which is what the next line reads.
    ASSERT_TRUE(ChercherRegimeParLibelle("Interne") || CreerRegime("Interne"));
    const uint32_t interne = XiNumeroCourant(cadre::Handle(TableRegime));
    TListeCardinaux deux = Liste({paul, zoe});
    EXPECT_TRUE(AppliquerRegimeEleves(deux, interne));
    EXPECT_EQ(+Lire(paul).Regime, interne);
    EXPECT_EQ(+Lire(zoe).Regime, interne);
    // Number interne + 50 has no record in this small base. The call writes nothing at all, so
    // Paul keeps the regime given just before.
    EXPECT_FALSE(AppliquerRegimeEleves(deux, interne + 50));
    EXPECT_EQ(+Lire(paul).Regime, interne);
    LibererListeCardinaux(deux);
}

TEST_F(ContenuElevesTest, QuestionsNotAnsweredYesChangeNothing)
{
    // The answer No is set for the first half of the test; each refused command must return false
    // and leave its record as it was.
    boite.ReponseParDefaut = ResultatMessage::Non;
    EXPECT_FALSE(SupprimerEleveDeSaClasse(paul));
    EXPECT_EQ(ClasseDeEleve(paul), a);
    // Placed directly, without a question, so the removal tested next has a membership to keep.
    ASSERT_TRUE(AffecterEleveARessource(g1, paul, GPartie, false));
    EXPECT_FALSE(SupprimerEleveDeLaPartie(paul, g1));
    EXPECT_TRUE(ChercherRelationRessourceEleve(GPartie, g1, paul));
    EXPECT_FALSE(AjouterEleveALaPartie(zoe, g1));
    EXPECT_FALSE(ChercherRelationRessourceEleve(GPartie, g1, zoe));
    TListeCardinaux un = Liste({luc});
    EXPECT_FALSE(SupprimerElevesSelectionnes(un));
    EXPECT_TRUE(EleveExiste(luc));
    // Yes: done; a student already in the part is told so.
    boite.ReponseParDefaut = ResultatMessage::Oui;
    EXPECT_TRUE(AjouterEleveALaPartie(zoe, g1));
    // Clears the messages recorded so far, so that the count below covers the second attempt only.
    boite.Effacer();
    EXPECT_FALSE(AjouterEleveALaPartie(zoe, g1));
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(SupprimerEleveDeSaClasse(paul));
    EXPECT_EQ(ClasseDeEleve(paul), 0u);
    LibererListeCardinaux(un);
}

TEST_F(ContenuElevesTest, InConsultationModeNoCommandWritesTheBase)
{
    // The mode is installed after SetUp, whose creations need to write.
    Consultation();
    ASSERT_TRUE(ChercherRegimeParLibelle("Externe") || CreerRegime("Externe"));
    const uint32_t externe = XiNumeroCourant(cadre::Handle(TableRegime));
    // The list holds all three students so that a command applied to only one of them would be
    // noticed too.
    TListeCardinaux tous = Liste({paul, zoe, luc});
    EXPECT_FALSE(AppliquerClasseEleves(tous, b));
    EXPECT_FALSE(AppliquerClasseEleve(paul, ClasseSansNom(), false));
    EXPECT_FALSE(AppliquerRegimeEleves(tous, externe));
    EXPECT_FALSE(AppliquerRegimeSortieEleves(tous, RegimeSortieSansCode()));
    EXPECT_FALSE(SupprimerEleveDeSaClasse(paul));
    EXPECT_FALSE(AjouterEleveALaPartie(zoe, g1));
    EXPECT_FALSE(SupprimerElevesSelectionnes(tous));
    // This command returns nothing, so its refusal is judged below from Luc's class, still 0.
    AjouterElevesARessource({luc}, b, GClasse);
    // In this mode an entry is ignored with Rien, not refused with one of the error results.
    EXPECT_EQ(SaisirNomEleve(paul, "AUTRE"), ResultatSaisieEleve::Rien);
    EXPECT_EQ(ClasseDeEleve(paul), a);
    EXPECT_EQ(ClasseDeEleve(luc), 0u);
    EXPECT_NE(+Lire(paul).Regime, externe);
    EXPECT_EQ(Nom(paul), "DUPONT");
    // No message at all: the commands stop before asking their confirmation question.
    EXPECT_EQ(boite.Nombre(), 0u);
    LibererListeCardinaux(tous);
}

TEST_F(ContenuElevesTest, AdditionThroughPartsSaysWhyItCannotBeDone)
{
    // The context is a plain description of the selection, filled by hand here; left at its
    // defaults it gives no reason to refuse.
    TContexteAjoutViaParties c;
    EXPECT_EQ(RefusAjoutElevesViaParties(c), "");
    c.GenreGroupes = true;
    c.GroupesSelectionnes = 2;
    // The answer is a message key and not its translated text, and an empty one means the addition
    // can go on.
    EXPECT_EQ(RefusAjoutElevesViaParties(c), "WinAffEleveSelectionnerUneSeulePartieDUnGroupe");
    c.GroupesSelectionnes = 1;
    c.PartieAffichee = true;
    EXPECT_EQ(RefusAjoutElevesViaParties(c), "");
}

// ---- Extraction and filter

TEST_F(ContenuElevesTest, ExtractionKindsAndTheClassFilter)
{
    TListeCardinaux vide = Liste({});
    // Kind 1 keeps the listed students only, so an empty list extracts nobody. Kind 0 takes
    // everyone whatever the list, and kind 2 takes those outside it.
    ExtraireEleves(1, vide);
    EXPECT_TRUE(Extraits().empty());
    // An extraction by kind no longer matches a filter line, so the filter's resource goes to -1.
    EXPECT_EQ(RessourceFiltreEleves(), -1);
    TListeCardinaux seul = Liste({zoe});
    ExtraireEleves(0, vide);
    EXPECT_EQ(Extraits().size(), 3u);
    ExtraireEleves(2, seul);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{paul, luc}));
    // The filter: students without class, then those of 3A (line 3 of the classes genre).
    FixerGenreFiltreEleves(1);
    FixerRessourceFiltreEleves(2);
    AppliquerFiltreEleves();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{luc}));
    const TLignesFiltreEleves lignes = LignesRessourcesFiltreEleves();
    ASSERT_EQ(lignes.Textes.size(), 5u);
    EXPECT_EQ(lignes.Ressources, (std::vector<uint32_t>{a, b}));
    FixerRessourceFiltreEleves(3);
    AppliquerFiltreEleves();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{paul, zoe}));
    // A class change drops a filter on one class, keeps the filter on every class.
    EXPECT_TRUE(ReinitialiserFiltreEleves(2));
    // Dropping the filter also brings its genre back to 0, which is why the genre is set again
    // before the second half.
    EXPECT_EQ(GenreFiltreEleves(), 0);
    FixerGenreFiltreEleves(1);
    FixerRessourceFiltreEleves(1);
    EXPECT_FALSE(ReinitialiserFiltreEleves(2));
    LibererListeCardinaux(vide);
    LibererListeCardinaux(seul);
}

// ---- Families

class MarquesFamillesTest : public ContenuElevesTest {
protected:
    // Adds two families on top of the students: F with sub-families A then B, and G with X alone.
    // Their unequal sizes let the tests click below the last row of the shorter one.
    void SetUp() override
    {
        ContenuElevesTest::SetUp();
        ASSERT_TRUE(CreerFamille("F", GenreFamille::Eleve));
        // Read right after the creation, as creating G further down makes another family current.
        f = FamilleCourante();
        ASSERT_TRUE(CreerSousFamille("A", f));
        sa = SousFamilleCourante();
        ASSERT_TRUE(CreerSousFamille("B", f));
        sb = SousFamilleCourante();
        ASSERT_TRUE(CreerFamille("G", GenreFamille::Eleve));
        ASSERT_TRUE(CreerSousFamille("X", FamilleCourante()));
    }
    uint32_t f = 0, sa = 0, sb = 0;
};

TEST_F(MarquesFamillesTest, MarksAreGreyUnlessEverySelectedStudentIsInTheSubFamily)
{
    ASSERT_TRUE(PlacerRessourceDansSousFamille(sa, paul));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(sb, zoe));
    TMarquesFamilles m;
    m.Calculer(GenreFamille::Eleve, {paul, zoe});
    ASSERT_EQ(m.NombreFamilles(), 2u);
    // The number of rows is that of the longest family: two for F, though G has one.
    EXPECT_EQ(m.NombreLignes(), 2u);
    // The rank is looked up because the order of the families is not assumed; the sub-families are
    // taken as row 0 for A and row 1 for B.
    const uint32_t rf = m.RangDeFamille(f);
    EXPECT_EQ(m.Marque(rf, 0), MarqueFamille::Grise);
    EXPECT_EQ(m.Marque(rf, 1), MarqueFamille::Grise);
    // Validating without a click keeps both.
    m.Appliquer();
    // A grey mark means that only some of the students are placed there. Validation treats it as
    // nothing to change, so Paul stays in A and Zoé in B.
    EXPECT_EQ(SousFamilleDeRessource(f, paul), sa);
    EXPECT_EQ(SousFamilleDeRessource(f, zoe), sb);
    // One in A, one in none: A grey, not green; a lone student in A: green.
    m.Calculer(GenreFamille::Eleve, {paul, luc});
    EXPECT_EQ(m.Marque(rf, 0), MarqueFamille::Grise);
    // With one student selected a mark cannot be mixed, so the same placement that was grey for
    // two turns green.
    m.Calculer(GenreFamille::Eleve, {paul});
    EXPECT_EQ(m.Marque(rf, 0), MarqueFamille::Verte);
}

TEST_F(MarquesFamillesTest, ClicksUntickOrMoveAndValidationPlacesEverySelectedStudent)
{
    ASSERT_TRUE(PlacerRessourceDansSousFamille(sa, paul));
    ASSERT_TRUE(PlacerRessourceDansSousFamille(sb, zoe));
    TMarquesFamilles m;
    m.Calculer(GenreFamille::Eleve, {paul, zoe});
    // With two families of ranks 0 and 1, one minus the rank of F is the rank of G.
    const uint32_t rf = m.RangDeFamille(f), rg = 1 - rf;
    // Below the last sub-family of G (one row): nothing.
    EXPECT_FALSE(m.Cliquer(rg, 1));
    // The grey tick of A removed: validating takes every selected student out of A.
    EXPECT_TRUE(m.Cliquer(rf, 0));
    EXPECT_EQ(m.Marque(rf, 0), MarqueFamille::Aucune);
    m.Appliquer();
    EXPECT_EQ(SousFamilleDeRessource(f, paul), 0u);
    // Zoé stays in B because its grey mark was not clicked.
    EXPECT_EQ(SousFamilleDeRessource(f, zoe), sb);
    // An unmarked cell: green, the family's other marks go; both students end in A.
    m.Calculer(GenreFamille::Eleve, {paul, zoe});
    // Paul is now in no sub-family of F and Zoé is in B, so the cell of A starts unmarked and this
    // click ticks it.
    EXPECT_TRUE(m.Cliquer(rf, 0));
    EXPECT_EQ(m.Marque(rf, 0), MarqueFamille::Verte);
    EXPECT_EQ(m.Marque(rf, 1), MarqueFamille::Aucune);
    m.Appliquer();
    EXPECT_EQ(SousFamilleDeRessource(f, paul), sa);
    // Zoé moves from B to A: a student has one sub-family at most within a family.
    EXPECT_EQ(SousFamilleDeRessource(f, zoe), sa);
}

// Pure conversions that read no table, hence no fixture.
TEST(FamillesGenres, KindsAndDisplayGenresMatch)
{
    // Each pair holds a family kind and its display genre, and is checked in both directions.
    const std::pair<uint8_t, uint8_t> table[] = {{GenreFamille::Matiere, 1}, {GenreFamille::Professeur, 2},
                                                 {GenreFamille::Groupe, 5},  {GenreFamille::Classe, 3},
                                                 {GenreFamille::Salle, 6},   {GenreFamille::Cours, 7},
                                                 {GenreFamille::Eleve, 4}};
    for (const auto& [sorte, genre] : table) {
        EXPECT_EQ(FamilleDeGenre(genre), sorte);
        EXPECT_EQ(GenreDeFamilleAffichage(sorte), genre);
    }
    // A genre with no family kind falls back to Aucun.
    EXPECT_EQ(FamilleDeGenre(17), GenreFamille::Aucun);
    // Resource genres are another numbering: a group is 1 here and 5 as a display genre, a class 2
    // here and 3 there.
    EXPECT_EQ(GenreRessourceDeFamille(GenreFamille::Groupe), 1);
    EXPECT_EQ(GenreRessourceDeFamille(GenreFamille::Classe), 2);
    EXPECT_EQ(GenreRessourceDeFamille(GenreFamille::Salle), 4);
    EXPECT_EQ(GenreRessourceDeFamille(GenreFamille::Eleve), 0);
    EXPECT_EQ(MessageSansFamille(GenreFamille::Cours), "");
}

} // namespace test_contenu_eleves
