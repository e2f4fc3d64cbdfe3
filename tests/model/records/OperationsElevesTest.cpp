/*
 * Exercises the student operations: names and exit dates, field setters, creation and deletion,
 * walks, list filters, matching of imported students and assignment to classes by GEP division.
 * Most functions work on the student table's current record, so tests select a student with
 * Choisir, act, and read the result through Courant. Other tables have a current record too, and
 * some walks take their criterion from there. In the walks used here the routine answers false to
 * go on and true to stop. Links to councils and to the MEF table are reached through hooks that
 * the tests install for themselves.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "support/EditionsDeChamps.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_operations_eleves {

class OperationsElevesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    OperationsElevesTest()
        : TablesDeTest(Slot, {&TableEleve, &TableRelationRessourceEleve, &TableClasse, &TablePartition,
                              &TablePartieDeClasse, &TableRegime, &TableRegimeSortie, &TableVille})
    {
    }
    // The base must be set up before the default class parts can be created in it.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        CreerPartiesDeClasseParDefaut();
    }
    // Returns the new student's number, or 0 when the addition is refused, as for a second student
    // with the same names and date. The new student is left current.
    static uint32_t Eleve(std::string_view nom, std::string_view prenom = "Jean", double date = 0)
    {
        // The record is reset before its fields are written; the other way round would lose them.
        InitialiserArticleEleve();
        void* h = cadre::Handle(TableEleve);
        cadre::PoserTexte(h, offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(h, offsetof(TEleve, Prenom), 26, prenom);
        static_cast<TEleve*>(h)->Date = date;
        return AjouterEleve() ? XiNumeroCourant(h) : 0;
    }
    // This is the table's own record, not a copy: its content changes with the next seek, and a
    // field written through it must still be stored with XiModifier.
    static TEleve& Courant() { return *cadre::Article<TEleve>(TableEleve); }
    static bool Choisir(uint32_t eleve) { return cadre::Chercher(TableEleve, eleve); }
};

TEST_F(OperationsElevesTest, NamesNumbersAndExitDates)
{
    const uint32_t e = Eleve("DUPONT", "Marie Anne");
    // The two leading blanks check that a first name is trimmed before its first word is taken.
    const uint32_t f = Eleve("MARTIN", "  Paul");
    ASSERT_TRUE(Choisir(e));
    EXPECT_EQ(PremierPrenomEleveCourant(), "Marie");
    EXPECT_EQ(PrenomNomEleveCourant(), "Marie DUPONT");
    EXPECT_EQ(NomCompletEleveCourant(), "DUPONT Marie Anne");
    // Student e is current here while f is asked by number, and an unknown number such as 999
    // gives an empty name.
    EXPECT_EQ(PremierPrenomEleve(f), "Paul");
    EXPECT_EQ(NomPrenomEleve(f), "MARTIN Paul");
    EXPECT_EQ(NomEleve(999), "");
    // The number is read from the leading digits, at most five of them: "00123ABC" gives 123,
    // "AB123" gives 0 because it starts with a letter, and "123456789" stops at 12345.
    for (auto [texte, valeur] : {std::pair{"00123ABC", 123}, std::pair{"AB123", 0}, std::pair{"", 0},
                                 std::pair{"42", 42}, std::pair{"123456789", 12345}})
        EXPECT_EQ(NumeroDansEtablissementEnEntier(texte), valeur) << texte;
    ASSERT_TRUE(Choisir(e));
    // Without an exit date the student has not left. Once the date is yesterday, the argument 0
    // gives true, so 0 acts as today and not as a date of its own; two days ago still gives false,
    // as yesterday is not before it.
    EXPECT_FALSE(EleveCourantSortiAvant(0));
    ASSERT_TRUE(ModifierDateSortieEtablissementEleveCourant(Today() - 1));
    EXPECT_TRUE(EleveCourantSortiAvant(0));
    EXPECT_FALSE(EleveCourantSortiAvant(Today() - 2));
}

TEST_F(OperationsElevesTest, EachFieldEditRunsUnderItsOwnTreatmentAndCutsTheText)
{
    ASSERT_NE(Eleve("DUPONT"), 0u);
    // Each entry below gives a setter, the offset of its field, the number of characters kept and
    // the name of its treatment. The setters act on the student created just above, which has to
    // stay current.
    const vok::test::EditionsTexte editions(TableEleve, "ELEVE");
    editions.Verifier({{ModifierNomEleveCourant, offsetof(TEleve, Nom), 25, "NOM"},
                       {ModifierPrenomEleveCourant, offsetof(TEleve, Prenom), 25, "PRENOM"},
                       {ModifierPrenom2EleveCourant, offsetof(TEleve, Prenom2), 25, "PRENOM2"},
                       {ModifierPrenom3EleveCourant, offsetof(TEleve, Prenom3), 25, "PRENOM3"}});
    editions.Verifier({{ModifierNumeroNationalEleveCourant, offsetof(TEleve, NumeroNational), 16, "NUMERONATIONAL"},
                       {ModifierNumeroDansEtablissementEleveCourant, offsetof(TEleve, NumeroDansEtablissement), 11,
                        "NUMERODANSETABLISSEMENT"},
                       {ModifierEmailEleveCourant, offsetof(TEleve, Email), 60, "EMAIL"},
                       {ModifierTelephoneEleveCourant, offsetof(TEleve, Telephone), 20, "TELEPHONE"}});
    editions.Verifier({{ModifierAdresse1EleveCourant, offsetof(TEleve, Adresse1), 32, "ADRESSE1"},
                       {ModifierAdresse2EleveCourant, offsetof(TEleve, Adresse2), 32, "ADRESSE2"},
                       {ModifierAdresse3EleveCourant, offsetof(TEleve, Adresse3), 32, "ADRESSE3"},
                       {ModifierAdresse4EleveCourant, offsetof(TEleve, Adresse4), 32, "ADRESSE4"},
                       {ModifierCodePostalEleveCourant, offsetof(TEleve, CodePostal), 5, "CODEPOSTAL"}});
    vok::test::VerifierTraitements(
        {{[] { return ModifierDateEleveCourant(41000); }, "CM_MODIFIER_DATE_ELEVE"},
         {[] { return ModifierSexeEleveCourant(1); }, "CM_MODIFIER_SEXE_ELEVE"},
         {[] { return ModifierRedoublantEleveCourant(1); }, "CM_MODIFIER_REDOUBLANT_ELEVE"},
         {[] { return ModifierAvecSMSEleveCourant(1); }, "CM_MODIFIER_AVECSMS_ELEVE"},
         {[] { return ModifierDateSortieEtablissementEleveCourant(42000); }, "CM_MODIFIER_DATESORTIEETABLISSEMENT_ELEVE"}});
    // The last entry of the list above stored 42000, so the student has left before 42001.
    EXPECT_TRUE(EleveCourantSortiAvant(42001));
}

TEST_F(OperationsElevesTest, SettersCheckWhatTheyPointTo)
{
    ASSERT_NE(Eleve("DUPONT"), 0u);
    // A regime has to exist, and 0 is refused too. Towns and countries differ: there 0 is accepted
    // and means none.
    EXPECT_FALSE(ModifierRegimeEleveCourant(0));
    EXPECT_FALSE(ModifierRegimeEleveCourant(999));
    EXPECT_FALSE(ModifierRegimeSortieEleveCourant(0));
    // The unary plus yields a plain value, so EXPECT_EQ binds its reference to a temporary and not
    // to the field inside the record.
    EXPECT_EQ(+Courant().Regime, RegimeSansLibelle());
    ASSERT_TRUE(CreerRegime("Pensionnaire du test"));
    const uint32_t r = XiNumeroCourant(cadre::Handle(TableRegime));
    EXPECT_TRUE(ModifierRegimeEleveCourant(r));
    // A town or country must exist, or be none.
    EXPECT_FALSE(ModifierVilleEleveCourant(77));
    EXPECT_FALSE(ModifierPaysEleveCourant(77));
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t v = XiNumeroCourant(cadre::Handle(TableVille));
    EXPECT_TRUE(ModifierVilleEleveCourant(v));
    EXPECT_EQ(LibelleVilleEleveCourant(), "LYON");
    EXPECT_TRUE(ModifierPaysEleveCourant(0));
    // An unknown division name is refused by the setter, while an empty one is accepted and clears
    // the field.
    EXPECT_FALSE(ModifierNomDivisionGEPEleveCourant("9Z"));
    EXPECT_TRUE(ModifierNomDivisionGEPEleveCourant(""));
    EXPECT_FALSE(ModifierMEFEleveCourant(3));
    // Too long a text is not an error: the setter returns true and keeps the first 25 characters,
    // which end exactly after "QUE".
    EXPECT_TRUE(ModifierNomEleveCourant("UN NOM BIEN PLUS LONG QUE VINGT-CINQ"));
    EXPECT_EQ(NomEleveCourant(), "UN NOM BIEN PLUS LONG QUE");
    // The regime and town going move their students to the placeholder and to none.
    ASSERT_TRUE(cadre::Supprimer(TableRegime, r, true));
    ASSERT_TRUE(cadre::Supprimer(TableVille, v, true));
    // The deletions changed the stored student, so it is sought again before its fields are read.
    // It is record 1, the first one added to an empty table.
    ASSERT_TRUE(Choisir(1));
    EXPECT_EQ(+Courant().Regime, RegimeSansLibelle());
    EXPECT_EQ(+Courant().Ville, 0u);
}

TEST_F(OperationsElevesTest, AddingPushesNoCodeAndDeletingTakesTheMemberships)
{
    const uint32_t e = Eleve("DUPONT", "Jean", 1.0);
    ASSERT_NE(e, 0u);
    // The names differ from the first student's only by case and the date is the same, so the
    // addition is refused and the helper gives 0.
    EXPECT_EQ(Eleve("dupont", "JEAN", 1.0), 0u);
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t c = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerPartition("P", c, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", c, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t p = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // The student belongs to a class and to one of its parts; both relations have to go with the
    // student.
    ASSERT_TRUE(CreerRelationRessourceEleve(c, e, 2));
    ASSERT_TRUE(CreerRelationRessourceEleve(p, e, 3));
    std::vector<bool> conseils;
    // Records the flag of each call to the council hook. One entry is expected in the end,
    // although the student has two memberships.
    TInstallationCrochet conseil(CrochetsDesRelationsRessourceEleve().RetirerEleveDuConseil,
                                 std::function<void(uint32_t, bool)>([&](uint32_t, bool s) { conseils.push_back(s); }));
    EXPECT_TRUE(SupprimerEleve(e, false));
    EXPECT_FALSE(EleveExiste(e));
    EXPECT_EQ(NombreDeRelationsRessourceEleve(), 0u);
    EXPECT_EQ(conseils, std::vector<bool>{false});
    // The number no longer exists, so the same deletion now fails.
    EXPECT_FALSE(SupprimerEleve(e, false));
}

TEST_F(OperationsElevesTest, WalkersReadTheNextFirstAndListsAreFiltered)
{
    const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
    ASSERT_TRUE(Choisir(c));
    Courant().EstExtrait = 1;
    // The flag was written straight into the current record; without this store the count and the
    // walk of extracted students would not see it.
    ASSERT_TRUE(XiModifier(&Courant()));
    EXPECT_EQ(NombreDElevesExtraits(), 1u);
    std::vector<uint32_t> vus;
    ParcourirElevesExtraits([&] {
        vus.push_back(XiNumeroCourant(&Courant()));
        return false;
    });
    EXPECT_EQ(vus, std::vector<uint32_t>{c});
    // Deleting the visited student does not stop the walk.
    vus.clear();
    // The routine negates the deletion's result: success gives false and the walk goes on, while a
    // failed deletion would stop it. As the visited record disappears, the walk must already have
    // read the next one; all three students are on the placeholder regime, so all three go.
    ParcourirElevesDeRegime(RegimeSansLibelle(), [&] {
        vus.push_back(XiNumeroCourant(&Courant()));
        return !SupprimerEleveCourant(false);
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(NombreDEleves(), 0u);

    const uint32_t d = Eleve("D"), e = Eleve("E");
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // An empty list gives true, even though there is nobody to take out.
    EXPECT_TRUE(FiltrerListeEleves(liste, [] { return true; }));
    AjouterDansListeTrieeSansDoublon(d, liste);
    AjouterDansListeTrieeSansDoublon(e, liste);
    // The predicate names those to remove: "E" goes and d stays. The next call removes nobody from
    // a list that is not empty, and answers false.
    EXPECT_TRUE(FiltrerListeEleves(liste, [] { return NomEleveCourant() == "E"; }));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], d);
    EXPECT_FALSE(FiltrerListeEleves(liste, [] { return false; }));
    // The list owns its elements, so whoever initialised it has to free it.
    LibererListeCardinaux(liste);
}

TEST_F(OperationsElevesTest, RegimesAreListedOnlyForStudentsInAClass)
{
    // Students a and c will be in a class and b will not. Since c keeps the default regimes, the
    // placeholders are expected in the results, whereas the regimes given to b alone must be
    // missing.
    const uint32_t a = Eleve("A"), b = Eleve("B"), c = Eleve("C");
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(CreerRelationRessourceEleve(classe, a, 2));
    ASSERT_TRUE(CreerRelationRessourceEleve(classe, c, 2));
    ASSERT_TRUE(CreerRegime("Interne du test"));
    const uint32_t r = XiNumeroCourant(cadre::Handle(TableRegime));
    ASSERT_TRUE(CreerRegime("Sans classe"));
    const uint32_t horsClasse = XiNumeroCourant(cadre::Handle(TableRegime));
    ASSERT_TRUE(CreerRegimeSortie("S1", ""));
    const uint32_t rs = XiNumeroCourant(cadre::Handle(TableRegimeSortie));
    ASSERT_TRUE(CreerRegimeSortie("S2", ""));
    const uint32_t rsHorsClasse = XiNumeroCourant(cadre::Handle(TableRegimeSortie));
    ASSERT_TRUE(ModifierRegimeEleve(a, r));
    ASSERT_TRUE(ModifierRegimeSortieEleve(a, rs));
    ASSERT_TRUE(ModifierRegimeEleve(b, horsClasse));
    ASSERT_TRUE(ModifierRegimeSortieEleve(b, rsHorsClasse));

    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // A leftover entry checks that the listing empties the list it is given before filling it; the
    // second listing relies on the same rule.
    AjouterEnFinDeListe(999, liste);
    ListerRegimesDesEleves(liste);
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre),
              (std::vector<uint32_t>{RegimeSansLibelle(), r}));
    ListerRegimesSortieDesEleves(liste);
    EXPECT_EQ(std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre),
              (std::vector<uint32_t>{RegimeSortieSansCode(), rs}));
    LibererListeCardinaux(liste);
}

TEST_F(OperationsElevesTest, ImportedStudentsAreMatchedByTheAskedSearches)
{
    // Accents are dropped, letters are put in capitals and ligatures are spelt out: Œ gives OE, ß
    // gives SS and æ gives AE.
    EXPECT_EQ(NomEnAscii("Hélène Œdipe-Straße æ"), "HELENE OEDIPE-STRASSE AE");
    const uint32_t h = Eleve("HÉLÈNE", "Zoé Marie", 100.0);
    // Both have the same name, date and first word of first name. Searches on that first word find
    // two students, while those on the full first name tell them apart.
    const uint32_t a = Eleve("MARTIN", "Paul", 200.0), b = Eleve("MARTIN", "Paul Louis", 200.0);
    const uint32_t d = Eleve("DURAND", "Luc", 0.0);
    ASSERT_TRUE(Choisir(h));
    ASSERT_TRUE(ModifierNumeroDansEtablissementEleveCourant("00042"));
    ASSERT_TRUE(ModifierNumeroNationalEleveCourant("NAT1"));
    // Builds a record outside the table, as an import would hand it over. TEleve r{} leaves every
    // other field zero, so a number not set by the test is empty.
    const auto importe = [](std::string_view nom, std::string_view prenom, double date) {
        TEleve r{};
        cadre::PoserTexte(&r, offsetof(TEleve, Nom), 26, nom);
        cadre::PoserTexte(&r, offsetof(TEleve, Prenom), 26, prenom);
        r.Date = date;
        return r;
    };
    // criteres is a mask of the searches to try, seul lets a lone criterion accept homonyms, and
    // trouve is the expected student, 0 for none.
    struct Cas {
        TEleve eleve;
        uint32_t criteres;
        bool seul;
        uint32_t trouve;
    };
    // The first name is deliberately not the stored one, so a match can come only from the number
    // in the school. The national record below differs even in name and date.
    TEleve numero = importe("HELENE", "Chloé", 100.0);
    cadre::PoserTexte(&numero, offsetof(TEleve, NumeroDansEtablissement), 12, "00042");
    TEleve national = importe("X", "Y", 1.0);
    cadre::PoserTexte(&national, offsetof(TEleve, NumeroNational), 17, "NAT1");
    // With 0x01 the full first name counts, case and accents ignored: "zoe marie" finds h but
    // "Zoé" does not. With 0x02 the first word is enough, so "ZOE" finds h. 0x04 fails when the
    // date is 5 and not 100. 0x20 and 0x40 ignore the date: 9 finds students born on 200. 0x100
    // and 0x80 use the two numbers, and a record without a number matches nobody by it.
    const Cas cas[] = {
        {importe("HELENE", "zoe marie", 100.0), 0x01, false, h},
        {importe("Hélène", "Zoé", 100.0), 0x01, false, 0},
        {importe("HELENE", "ZOE", 100.0), 0x02, false, h},
        {importe("durand", "luc", 0.0), 0x04, false, d},
        {importe("HELENE", "Zoé Marie", 5.0), 0x04, false, 0},
        {numero, 0x100, false, h},
        {importe("X", "Chloé", 100.0), 0x100, false, 0},
        {national, 0x80, false, h},
        // Two MARTIN Paul born the same day: the homonyms stop the matching, unless single.
        {importe("MARTIN", "Paul", 200.0), 0x02 | 0x04, false, 0},
        {importe("MARTIN", "Paul", 200.0), 0x02, true, a},
        {importe("martin", "PAUL", 9.0), 0x20, false, a},
        {importe("martin", "PAUL LOUIS", 9.0), 0x40, false, b},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(cadre::LireTexte(&k.eleve, offsetof(TEleve, Nom), 26) + " " + std::to_string(k.criteres));
        const bool trouve = ChercherEleveCorrespondant(k.eleve, k.criteres, k.seul);
        EXPECT_EQ(trouve, k.trouve != 0);
        // The current student is meaningful only after a success, so it is not looked at
        // otherwise.
        if (trouve) {
            EXPECT_EQ(XiNumeroCourant(&Courant()), k.trouve);
        }
    }
}

// The forms on the record another table stands on visit the students that point to it.
TEST_F(OperationsElevesTest, CurrentFormsWalkTheStudentsOfTheRecordTheOtherTableStandsOn)
{
    ASSERT_TRUE(CreerVille("LYON"));
    const uint32_t lyon = XiNumeroCourant(cadre::Handle(TableVille));
    ASSERT_TRUE(CreerPays("Italie", "Italienne", "ITA"));
    const uint32_t italie = XiNumeroCourant(cadre::Handle(TablePays));
    ASSERT_TRUE(CreerLieu("Rome"));
    const uint32_t rome = XiNumeroCourant(cadre::Handle(TableLieu));
    ASSERT_TRUE(CreerRegime("Interne du test"));
    const uint32_t interne = XiNumeroCourant(cadre::Handle(TableRegime));
    // Only MEF 7 exists for this test, which lets the setter further down accept it.
    TInstallationCrochet mefExiste(CrochetsDesEleves().MEFExiste,
                                   std::function<bool(uint32_t)>([](uint32_t mef) { return mef == 7; }));
    uint32_t mefCourant = 7;
    // The hook reads mefCourant by reference, so changing the variable later moves the "current
    // MEF" without a new installation.
    TInstallationCrochet mef(CrochetsDesEleves().MEFCourant, std::function<uint32_t()>([&] { return mefCourant; }));
    // This student points to none of the created records and must not be visited by the walks.
    Eleve("AUTRE");
    const uint32_t e = Eleve("VISE");
    ASSERT_TRUE(Choisir(e));
    ASSERT_TRUE(ModifierVilleEleveCourant(lyon));
    ASSERT_TRUE(ModifierPaysEleveCourant(italie));
    ASSERT_TRUE(ModifierPaysNatEleveCourant(italie));
    ASSERT_TRUE(ModifierLieuEleveCourant(rome));
    ASSERT_TRUE(ModifierRegimeEleveCourant(interne));
    ASSERT_TRUE(ModifierMEFEleveCourant(7));
    // Each walk takes its criterion from the record its table stands on, so the four tables are
    // placed explicitly before the walks start.
    ASSERT_TRUE(cadre::Chercher(TableVille, lyon));
    ASSERT_TRUE(cadre::Chercher(TablePays, italie));
    ASSERT_TRUE(cadre::Chercher(TableLieu, rome));
    ASSERT_TRUE(cadre::Chercher(TableRegime, interne));
    using Parcours = bool (*)(const std::function<bool()>&);
    const std::pair<const char*, Parcours> parcours[] = {
        {"ville", ParcourirElevesDeVilleCourante}, {"pays", ParcourirElevesDePaysCourant},
        {"nationalité", ParcourirElevesDePaysNatCourant}, {"lieu", ParcourirElevesDeLieuCourant},
        {"régime", ParcourirElevesDeRegimeCourant}, {"MEF", ParcourirElevesDeMEFCourant},
    };
    for (const auto& [nom, parcourir] : parcours) {
        std::vector<uint32_t> vus;
        // False is the expected result of a walk that no routine stopped.
        EXPECT_FALSE(parcourir([&] {
            vus.push_back(XiNumeroCourant(&Courant()));
            return false;
        }));
        EXPECT_EQ(vus, std::vector<uint32_t>{e}) << nom;
    }
    EXPECT_EQ(NombreDElevesDeMEFCourant(), 1u);
    // Nobody has MEF 8, so the same count drops to 0.
    mefCourant = 8;
    EXPECT_EQ(NombreDElevesDeMEFCourant(), 0u);
}

// Built in another order than their names: the record numbers and the ranks in name order differ.
TEST_F(OperationsElevesTest, ListActionsAddRecordNumbersOrNameRanksWithoutStopping)
{
    const uint32_t c = Eleve("C"), a = Eleve("A"), b = Eleve("B");
    // The product is zero as soon as one of the additions was refused.
    ASSERT_NE(a * b * c, 0u);
    TListeCardinaux numeros, rangs;
    InitialiserListeCardinaux(numeros);
    InitialiserListeCardinaux(rangs);
    for (int fois = 0; fois < 2; ++fois) // no duplicate on a second walk
        EXPECT_FALSE(ParcourirEleves(0, [&] {
            if (NomEleveCourant() == "A")
                return false;
            // Both additions answer false, so the second one runs as well and the walk is not
            // stopped. A true from either would leave the lists short.
            return AjouterEleveCourantALaListe(numeros) || AjouterRangEleveCourantALaListe(rangs);
        }));
    EXPECT_EQ(std::vector<uint32_t>(numeros.Elements, numeros.Elements + numeros.Nombre),
              (std::vector<uint32_t>{c, b}));
    // In name order A is 1, B is 2 and C is 3. A is skipped, which leaves the ranks 2 and 3, while
    // the other list holds the record numbers c and b.
    EXPECT_EQ(std::vector<uint32_t>(rangs.Elements, rangs.Elements + rangs.Nombre),
              (std::vector<uint32_t>{2, 3}));
    LibererListeCardinaux(numeros);
    LibererListeCardinaux(rangs);
}

// A student goes to the class of its GEP division, leaving its own; a division no class has takes it
// out of its class; a name that is no division changes nothing.
TEST_F(OperationsElevesTest, StudentsAreAssignedToTheClassOfTheirGEPDivision)
{
    // Creates a division and returns its number. EXPECT is used because a fatal assertion returns
    // without a value, which a lambda giving back a number does not allow.
    const auto division = [](std::string_view nom) {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        EXPECT_TRUE(AjouterDivisionGEPCourante());
        return XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    };
    const auto classe = [](std::string_view nom, uint32_t divisionGEP) {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ChercherClasseDeNom(nom));
        // With 0 the class is left without a division.
        if (divisionGEP != 0) {
            EXPECT_TRUE(ModifierDivisionGEPClasseCourante(divisionGEP));
        }
        return XiNumeroCourant(cadre::Handle(TableClasse));
    };
    const uint32_t d3 = division("3EME A");
    // No class is given this division, so a student who bears it ends up out of any class.
    division("5EME C");
    const uint32_t c3 = classe("3A", d3), c4 = classe("4B", 0);
    struct Cas {
        const char* nom;
        const char* divisionGEP;
        // In both columns 0 means no class.
        uint32_t avant, apres;
        bool sansClasseSeulement;
    };
    const Cas cas[] = {
        {"SANSCLASSE", "3EME A", 0, c3, false},
        {"AUTRECLASSE", "3EME A", c4, c3, false},
        {"DEJALA", "3EME A", c3, c3, false},
        {"SANSDIVISION", "9Z", c4, c4, false},
        {"VIDE", "", c4, c4, false},
        {"DIVISIONSANSCLASSE", "5EME C", c4, 0, false},
        {"GARDESACLASSE", "3EME A", c4, c4, true},
        {"PRENDUNECLASSE", "3EME A", 0, c3, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const uint32_t e = Eleve(k.nom);
        ASSERT_NE(e, 0u);
        if (k.avant != 0) {
            ASSERT_TRUE(CreerRelationRessourceEleve(k.avant, e, 2));
        }
        ASSERT_TRUE(Choisir(e));
        // Stored as an import leaves it, a name that no division bears included.
        cadre::PoserTexte(&Courant(), offsetof(TEleve, NomDivisionGEP), 17, k.divisionGEP);
        ASSERT_TRUE(XiModifier(&Courant()));
        if (k.sansClasseSeulement) {
            // This form moves only a student without a class: GARDESACLASSE stays in 4B although
            // its division leads to 3A. It answers false even after assigning someone, so it can
            // serve as the routine of a walk.
            EXPECT_FALSE(AffecterEleveSansClasseSelonDivisionGEP());
        } else {
            AffecterEleveCourantSelonDivisionGEP();
        }
        EXPECT_EQ(ClasseDeEleve(e), k.apres);
    }
    // The one who left 4B is no longer counted there.
    uint32_t dans4B = 0;
    ParcourirEleves(0, [&] {
        // The comparison adds 1 or 0. Those left in 4B are SANSDIVISION, VIDE and GARDESACLASSE,
        // hence 3; AUTRECLASSE and DIVISIONSANSCLASSE have gone.
        dans4B += ClasseDeEleveCourant() == c4;
        return false;
    });
    EXPECT_EQ(dans4B, 3u);
}

} // namespace test_operations_eleves
