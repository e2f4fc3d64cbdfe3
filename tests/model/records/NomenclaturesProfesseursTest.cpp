/*
 * Runs four small reference tables for teachers (grades, natures of post, service modalities,
 * assignment modalities) through their default rows, label edits, deletion rules, conversion from
 * an older base, stored layouts and merge. The functions under test mostly act on a table's
 * current record, so a test first seeks or creates a row, then edits, questions or deletes it. A
 * row just created is the current one, which lets its number be read at once. Teachers are not
 * created here: a multiset plays their part and is tied to the tables by usage probes and deletion
 * steps. Stream reads and the merge leave translations behind, which the tests then apply to old
 * ranks.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "support/BaseDeTest.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace test_nomenclatures_professeurs {

using namespace RaisonSuppressionNomenclature;

// Lists the four tables in the constructor, so the base of this slot starts with them and their
// default rows.
class NomenclaturesProfesseursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    NomenclaturesProfesseursTest()
        : TablesDeTest(Slot, {&TableGrade, &TableNatureSupport, &TableModaliteService, &TableModaliteAffectation})
    {
    }

    // Teacher information stands here as a set of (table, row) it uses; deleting a row clears its users.
    std::multiset<std::pair<const cadre::Table*, uint32_t>> utilises;
    // Both lambdas keep the address of d, which is also half of the key in utilises. Pass one of
    // the global tables, not a local copy, or the probe would look under another address.
    void SimulerInfosProfesseur(const cadre::Table& d)
    {
        cadre::InscrireSondeUtilisation(d, BitInfosProfesseur, [this, &d](uint32_t n) { return utilises.count({&d, n}) > 0; });
        // Erasing by value removes every equal pair, so a row inserted twice loses both users in
        // one call.
        cadre::InscrireEtapeSuppression(d, RangInfosProfesseur, [this, &d](uint32_t n) { utilises.erase({&d, n}); });
    }
    static uint32_t Courant(const cadre::Table& d) { return XiNumeroCourant(cadre::Handle(d)); }
};

TEST_F(NomenclaturesProfesseursTest, ANewBaseHoldsTheDefaultRowsThatCannotBeRelabelled)
{
    // The order of the keys is part of the check: the key at index i must be the label of the row
    // with Ident i + 1, so "WinGrade/AGREGE" at index 1 is expected at Ident 2.
    const std::pair<const cadre::Table*, std::vector<const char*>> attendus[] = {
        {&TableGrade, {"WinGrade/PEGC", "WinGrade/AGREGE", "WinGrade/AE"}},
        {&TableNatureSupport,
         {"WinNatureSupport/CH", "WinNatureSupport/PEPS", "WinNatureSupport/BMP", "WinNatureSupport/SNB"}},
        {&TableModaliteService,
         {"WinModaliteService/DefautMITMPS", "WinModaliteService/DefautTMPSPLEIN", "WinModaliteService/DefautTMPSPART"}},
        {&TableModaliteAffectation, {"WinModaliteAffectation/POSTEDEF", "WinModaliteAffectation/REMPLACEME"}},
    };
    for (const auto& [table, cles] : attendus) {
        ASSERT_EQ(cadre::Nombre(*table), cles.size()) << table->nom;
        for (size_t i = 0; i < cles.size(); ++i) {
            EXPECT_NE(TraduireCle(cles[i]), cles[i]) << cles[i]; // the dictionary knows it
            // The field is read with size 26, one more than the 25 characters a label keeps, so a
            // longer translation is compared by its first 25.
            EXPECT_EQ(cadre::Texte(*table, cadre::NumeroDIdent(*table, uint32_t(i + 1)), offsetof(TNomenclatureProfesseur, Libelle), 26),
                      TraduireCle(cles[i]).substr(0, 25));
        }
    }
    // Loading the defaults again adds nothing.
    InitialiserToutesLesTables();
    EXPECT_EQ(cadre::Nombre(TableGrade), 3u);

    // The depth is taken before the refused calls and compared after them: a refusal that left its
    // treatment on the stack would raise the count.
    const uint32_t profondeur = PileDesTraitements().Nombre();
    ASSERT_TRUE(ChercherGradeParLibelle(TraduireCle("WinGrade/AGREGE")));
    EXPECT_TRUE(EstGradeParDefaut());
    EXPECT_FALSE(ModifierLibelleGrade("Certifié"));
    EXPECT_FALSE(SupprimerGrade(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    EXPECT_EQ(LibelleGradeCourant(), TraduireCle("WinGrade/AGREGE"));

    // Another row may not take a default label in other case; the same label in other case is no default.
    ASSERT_TRUE(CreerGrade("Certifié"));
    ASSERT_TRUE(ChercherGradeParLibelle("certifié"));
    EXPECT_FALSE(EstGradeParDefaut());
    EXPECT_FALSE(ModifierLibelleGrade("pegc"));
    EXPECT_FALSE(CreerGrade("PEGC"));
    // With "PEGC" in the table, "pegc" was refused. Deleting a default row takes the forced form;
    // after that the label is free, and the renamed row still is no default because that test
    // minds case.
    ASSERT_TRUE(ChercherGradeParLibelle(TraduireCle("WinGrade/PEGC")));
    ASSERT_TRUE(SupprimerGrade(true));
    ASSERT_TRUE(ChercherGradeParLibelle("Certifié"));
    EXPECT_TRUE(ModifierLibelleGrade("pegc"));
    EXPECT_FALSE(EstGradeParDefaut());

    // 30 characters keep 25.
    ASSERT_TRUE(CreerModaliteService(std::string(30, 'm')));
    // The three default rows hold Idents 1 to 3, so the row just created is found at 4.
    EXPECT_EQ(LibelleModaliteService(ModaliteServiceDIdent(4)), std::string(25, 'm'));
}

TEST_F(NomenclaturesProfesseursTest, TheConversionOfAnOlderBaseGivesOlderSupportCodesTheMinistrysCode)
{
    // Only the recoding of the kernel runs: the conversion's other steps are other tables' own.
    TEtapesConversion recodageSeul;
    // Fill every step with a routine that does nothing, then empty the single entry for the
    // natures of post: an empty entry leaves that step to the kernel's own recoding.
    recodageSeul.fill([](const TContexteConversion&) {});
    recodageSeul[size_t(EtapeConversion::NaturesSupport)] = {};
    TInstallationCrochet etapes(EtapesDeConversion(), recodageSeul);
    const std::vector<std::string> avant{"050", "055", "153", "057"};
    std::vector<uint32_t> lignes;
    for (const std::string& l : avant) {
        ASSERT_TRUE(CreerNatureSupport(l)) << l;
        // Rows are remembered by number because their labels are what the conversion changes.
        lignes.push_back(Courant(TableNatureSupport));
    }
    auto libelles = [&] {
        std::vector<std::string> l;
        for (uint32_t n : lignes)
            l.push_back(LibelleNatureSupport(n));
        return l;
    };
    auto version = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        TypeVersion v{};
        v.Majeure = a, v.Mineure = b, v.Revision = c, v.Construction = d;
        return v;
    };
    ConvertirBaseVersion(version(13, 0, 2, 1));
    EXPECT_EQ(libelles(), avant) << "a base of 13.0.2.1 already has the ministry's codes";
    ConvertirBaseVersion(version(13, 0, 2, 0));
    // "055" would take the code "2412" that "050" took: the label index keeps it as it was.
    EXPECT_EQ(libelles(), (std::vector<std::string>{"2412", "055", "2112", "057"}));
    EXPECT_EQ(cadre::Nombre(TableNatureSupport), avant.size() + 4) << "the default rows are kept";
}

TEST_F(NomenclaturesProfesseursTest, DeletionRulesOfEachMember)
{
    for (const cadre::Table* d : {&TableGrade, &TableNatureSupport, &TableModaliteService, &TableModaliteAffectation})
        SimulerInfosProfesseur(*d);

    // A grade: not deletable when default or used; deleting a used one leaves its two users without it.
    ASSERT_TRUE(ChercherGradeParLibelle(TraduireCle("WinGrade/AE")));
    EXPECT_TRUE(GradeNonSupprimable());
    EXPECT_EQ(DernieresRaisonsGrade(), ParDefaut);
    ASSERT_TRUE(CreerGrade("Certifié"));
    const uint32_t certifie = Courant(TableGrade);
    EXPECT_FALSE(GradeNonSupprimable());
    // Two equal pairs stand for two teachers holding the same grade.
    utilises.insert({&TableGrade, certifie});
    utilises.insert({&TableGrade, certifie});
    EXPECT_TRUE(GradeNonSupprimable());
    // The whole mask is asked, yet the answer is Utilisee alone, since this row is not a default
    // one.
    EXPECT_EQ(TesterSuppressionGrade(0xFF), Utilisee);
    // Being used is reported as a reason against deletion, but it does not stop the unforced call:
    // the row goes and the deletion step clears both users. A default row, by contrast, is refused
    // without force.
    ASSERT_TRUE(SupprimerGrade(false));
    EXPECT_FALSE(GradeExiste(certifie));
    EXPECT_EQ(utilises.size(), 0u);

    // A nature of post: only a default one is not deletable; a used one goes, its users lose it.
    ASSERT_TRUE(CreerNatureSupport("Poste adapté"));
    const uint32_t adapte = Courant(TableNatureSupport);
    utilises.insert({&TableNatureSupport, adapte});
    // Unlike a grade, a used nature of post does not even report its use: the reasons are 0 while
    // utilises holds a user.
    EXPECT_FALSE(NatureSupportNonSupprimable());
    EXPECT_EQ(DernieresRaisonsNatureSupport(), 0u);
    ASSERT_TRUE(SupprimerNatureSupport(false));
    EXPECT_EQ(utilises.size(), 0u);
    ASSERT_TRUE(ChercherNatureSupportParLibelle(TraduireCle("WinNatureSupport/BMP")));
    EXPECT_TRUE(NatureSupportNonSupprimable());

    // The modalities as the grades.
    ASSERT_TRUE(CreerModaliteAffectation("Détachement"));
    utilises.insert({&TableModaliteAffectation, Courant(TableModaliteAffectation)});
    EXPECT_TRUE(ModaliteAffectationNonSupprimable());
    ASSERT_TRUE(CreerModaliteService("Congé"));
    EXPECT_FALSE(ModaliteServiceNonSupprimable());
}

TEST_F(NomenclaturesProfesseursTest, RecordsFileAndStreamLayouts)
{
    ASSERT_TRUE(CreerGrade("Certifié"));
    std::vector<uint8_t> f(32, 0);
    cadre::EcrireArticle(TableGrade, *cadre::Etat(TableGrade), cadre::Handle(TableGrade), f.data());
    std::vector<uint8_t> attendu(32, 0);
    // Expected record: Ident 4 in byte 0, the label length 8 in byte 4, then the eight characters
    // from byte 5 with the accented letter as the single byte E9. The rest stays zero.
    attendu[0] = 4;
    attendu[4] = 8;
    std::memcpy(&attendu[5], "Certifi\xE9", 8);
    EXPECT_EQ(f, attendu);

    // Before 10 the stream holds the labels alone; each rank is translated to the row it became.
    EnteteBaseCourante().Majeure = 9;
    // Two entries of 26 bytes, each a length byte and room for 25 characters, so the second starts
    // at byte 26. Nothing left in the stream afterwards shows that this size is the one read.
    std::vector<uint8_t> anciens(52, 0);
    anciens[0] = 4;
    std::memcpy(&anciens[1], "MAGE", 4);
    anciens[26] = 3;
    std::memcpy(&anciens[27], "Bi1", 3);
    TFluxAncienFormat flux(anciens);
    LireModalitesAffectationFlux(flux, 2, true);
    EXPECT_EQ(flux.Reste(), 0u);
    // AppliquerTranslation rewrites its argument in place: the rank 2 of the stream becomes the
    // number of the row that now holds "Bi1".
    uint32_t rang2 = 2;
    ASSERT_TRUE(AppliquerTranslation(rang2, ContexteTable("MODALITEAFFECTATION")));
    EXPECT_EQ(LibelleModaliteAffectation(rang2), "Bi1");
    // From 10, the file layout with its Ident.
    EnteteBaseCourante().Majeure = 10;
    // The grade record serves again for a nature of post. Ident 40 is clear of the four default
    // rows, so finding "Certifié" there shows that the Ident came from the stream.
    attendu[0] = 40;
    TFluxAncienFormat flux32(attendu);
    LireNaturesSupportFlux(flux32, 1, true);
    EXPECT_EQ(LibelleNatureSupport(NatureSupportDIdent(40)), "Certifié");

    EXPECT_EQ(TracerGrade(GradeDIdent(4), 0x0C, "x", 2), "  Grade : Ident = 4; Libelle = 'Certifié'; x");
    EXPECT_EQ(TracerModaliteService(77, 0x08), "ModaliteService N°77 inconnu");
    EXPECT_TRUE(VerifierTableGrade(true, true));
}

TEST_F(NomenclaturesProfesseursTest, AMergedLabelInOtherCaseMapsToTheTargetRow)
{
    constexpr int32_t AutreSlot = Slot + 1;
    {
        // The guard makes the second base current for this block only; its five grades are the
        // three defaults, then "CERTIFIÉ" and "Bi-admissible" at ranks 4 and 5.
        BaseCouranteGuard g(AutreSlot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerGrade("CERTIFIÉ"));
        ASSERT_TRUE(CreerGrade("Bi-admissible"));
    }
    ASSERT_TRUE(CreerGrade("Certifié"));
    const uint32_t certifie = GradeDIdent(4);
    TypeTransfertBases transfert{AutreSlot, Slot, 1, 1, nullptr, 0};
    TNetXi& source = *BasesOuvertes()[AutreSlot]->ChercherTable("GRADE");
    ASSERT_TRUE(cadre::Fusionner(TableGrade, source, *BaseCourante()->ChercherTable("GRADE"), transfert));
    // Three defaults, "Certifié" and the added "Bi-admissible" make 5: the source's defaults and
    // its "CERTIFIÉ" joined rows already there.
    EXPECT_EQ(cadre::Nombre(TableGrade), 5u);
    uint32_t rang4 = 4, rang1 = 1, rang5 = 5;
    ASSERT_TRUE(AppliquerTranslation(rang4, ContexteTable("GRADE")));
    EXPECT_EQ(rang4, certifie);
    ASSERT_TRUE(AppliquerTranslation(rang1, ContexteTable("GRADE")));
    EXPECT_EQ(LibelleGrade(rang1), TraduireCle("WinGrade/PEGC"));
    ASSERT_TRUE(AppliquerTranslation(rang5, ContexteTable("GRADE")));
    EXPECT_EQ(LibelleGrade(rang5), "Bi-admissible");
    vok::test::LibererEmplacementBase(AutreSlot);
}

} // namespace test_nomenclatures_professeurs
