/*
 * Checks the course modality table by driving its functions against a test base: creation, cutting
 * of texts, deletion, tracing, checking, storage, reading of old streams, merging and the
 * co-teaching rule. Many of these functions act on the table's current record, so a search or a
 * creation has to come before a change, a deletion or a look at the current article. The GEP side
 * is either answered by hooks over a small map or, in the co-teaching test on courses, held in the
 * real GEP table. Idents 1 and 2 belong to the two default rows, so a test's first own row gets 3.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "forecast/tables/WinModalite.h"
#include "model/courses/TableCours.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "support/BaseDeTest.h"
#include "support/TablesDeTest.h"
#include "support/MessagesEnregistres.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace test_win_modalite {

// A GEP modality table as the GEP exchange will answer: record n has Ident 10 + n.
struct ModalitesGEPDeTest {
    // A missing key means that the record does not exist; a false value means that it exists
    // without co-teaching. Tests erase keys to make a GEP modality vanish while modalities still
    // refer to it.
    std::map<uint32_t, bool> coEnseignement; // by record number
    // The hooks read the map through this, so they see later changes to it, and the object must
    // stay where it was built. Ident 11 gives record 1. An Ident below 10 wraps to a huge unsigned
    // number, which is not in the map, and so gives 0.
    TInstallationCrochet<CrochetsModalitesGEP> installation{CrochetsDesModalitesGEP(), CrochetsModalitesGEP{
        [this](uint32_t ident) { return coEnseignement.count(ident - 10) ? ident - 10 : 0u; },
        [this](uint32_t n) { return coEnseignement.count(n) ? n + 10 : 0u; },
        [this](uint32_t n) { return coEnseignement.count(n) && coEnseignement[n]; },
        [](uint32_t n, int32_t indentation) {
            return std::string(size_t(indentation), ' ') + "ModaliteGEP : Code = 'G" + std::to_string(n) + "';";
        },
    }};
};

class WinModaliteTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 18;
    vok::test::MessagesEnregistres boite;
    WinModaliteTest() : TablesDeTest(Slot, {&TableModalite}) {}

    // Lists the codes in the order of index 1, which is not the order of the codes: a blank row
    // created again after "CG" is listed behind it.
    static std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        for (uint32_t n : cadre::NumerosDansIndex(TableModalite, 1))
            codes.push_back(CodeModalite(n));
        return codes;
    }
};

TEST_F(WinModaliteTest, NewBaseHoldsTheTwoDefaultsOnce)
{
    EXPECT_EQ(TraduireCle("WinCoursModaliteCG"), "CG");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"", "CG"}));
    EXPECT_EQ(IdentModalite(ModaliteParDefaut()), 2u);
    ASSERT_TRUE(ChercherModaliteParDefaut());
    EXPECT_TRUE(EstModaliteParDefaut());
    // The mask asks for every kind of use, yet the only bit that comes back is the one for being
    // the default.
    EXPECT_EQ(UtilisationsModalite(0xFF), ModaliteEstParDefaut);
    // The defaults again double nothing and bring back a deleted row.
    ASSERT_TRUE(ChercherModaliteDIdent(1));
    EXPECT_FALSE(EstModaliteParDefaut());
    ASSERT_TRUE(SupprimerModalite(false));
    InitialiserToutesLesTables();
    EXPECT_EQ(Codes(), (std::vector<std::string>{"CG", ""}));
    EXPECT_EQ(NombreDeModalites(), 2u);
}

TEST_F(WinModaliteTest, CodesAndLabelsAreCutAndCaseIgnored)
{
    ASSERT_TRUE(CreerModalite(0, "abc", "Groupes à effectif réduit"));
    const uint32_t m = ModaliteDIdent(3);
    // A code keeps 2 characters and its case: "abc" becomes "ab", which the search for "AB" below
    // still finds.
    EXPECT_EQ(CodeModalite(m), "ab");
    // The label is cut to 15 characters, not bytes: the "à" counts once although it takes two
    // bytes in UTF-8.
    EXPECT_EQ(LibelleModalite(m), "Groupes à effec");
    // Both refusals must leave the table alone: "cg" equals the existing "CG" when case is
    // ignored, and GEP record 7 does not exist. The count stays at the two defaults plus "ab".
    EXPECT_FALSE(CreerModalite(0, "cg", ""));
    EXPECT_FALSE(CreerModalite(7, "XY", "")); // no such GEP modality
    EXPECT_EQ(NombreDeModalites(), 3u);
    ASSERT_TRUE(ChercherModaliteDeCode("AB"));
    EXPECT_TRUE(ModifierCodeModalite("op"));
    EXPECT_FALSE(ModifierCodeModalite("Cg"));
    EXPECT_EQ(CodeModaliteCourante(), "op");

    // The default: its code stays, its label may change; it goes only by force.
    ASSERT_TRUE(ChercherModaliteParDefaut());
    EXPECT_FALSE(ModifierCodeModalite("GC"));
    EXPECT_TRUE(ModifierLibelleModalite("Cours général"));
    EXPECT_FALSE(SupprimerModalite(false));
    EXPECT_EQ(LibelleModalite(ModaliteParDefaut()), "Cours général");
}

TEST_F(WinModaliteTest, DeletionGivesHoldersTheDefault)
{
    uint32_t coursDeLaModalite = 0;
    // The step receives the number of the row being deleted. It stands in for a course that refers
    // to the modality and moves that reference to the default.
    cadre::InscrireEtapeSuppression(TableModalite, 1, [&](uint32_t n) {
        if (coursDeLaModalite == n)
            coursDeLaModalite = ModaliteParDefaut();
    });
    bool serviceSonde = false;
    cadre::InscrireSondeUtilisation(TableModalite, BitModaliteCours, [&](uint32_t n) { return coursDeLaModalite == n; });
    // This probe only notes that it was called. The question below asks for courses alone, so the
    // flag must stay false: probes outside the mask are not run.
    cadre::InscrireSondeUtilisation(TableModalite, BitModaliteServicePrevisionnel, [&](uint32_t) {
        serviceSonde = true;
        return false;
    });
    ASSERT_TRUE(CreerModalite(0, "OP", "Option"));
    coursDeLaModalite = ModaliteDIdent(3);
    ASSERT_TRUE(ChercherModaliteDIdent(3));
    EXPECT_EQ(UtilisationsModalite(ModaliteDansCours), ModaliteDansCours);
    EXPECT_FALSE(serviceSonde);
    // Being used by a course does not block an unforced deletion, unlike being the default; the
    // holder simply ends up with the default.
    ASSERT_TRUE(SupprimerModalite(false));
    EXPECT_EQ(coursDeLaModalite, ModaliteParDefaut());
}

TEST_F(WinModaliteTest, GepModalitiesCoTeachingAndTheCheck)
{
    ModalitesGEPDeTest gep;
    gep.coEnseignement = {{1, true}, {2, false}};
    // The first argument is a GEP record number, 0 for none. The two rows get Idents 3 and 4.
    ASSERT_TRUE(CreerModalite(1, "CO", "Co-enseignement"));
    ASSERT_TRUE(CreerModalite(2, "DE", ""));
    EXPECT_TRUE(ModaliteEnCoEnseignement(ModaliteDIdent(3)));
    EXPECT_FALSE(ModaliteEnCoEnseignement(ModaliteDIdent(4)));
    // The default has no GEP modality and record 99 does not exist; both answer false rather than
    // fail.
    EXPECT_FALSE(ModaliteEnCoEnseignement(ModaliteParDefaut()));
    EXPECT_FALSE(ModaliteEnCoEnseignement(99));
    ASSERT_TRUE(ChercherModaliteDeModaliteGEP(2));
    EXPECT_EQ(CodeModaliteCourante(), "DE");

    // The mask picks the fields: bit 0 the number, bits 3 and 4 the GEP reference and the code,
    // bit 5 the label. With the two flags set, the reference shows as Ident 11 and the GEP line
    // follows, indented by two; without them, the next trace shows record number 2.
    EXPECT_EQ(TracerModalite(ModaliteDIdent(3), 0b111001, "", 0, true, true),
              "Modalite : N°3; ModaliteGEP = 11; Code = 'CO'; Libelle = 'Co-enseignement';\r\n"
              "  ModaliteGEP : Code = 'G1';");
    EXPECT_EQ(TracerModalite(ModaliteDIdent(4), 0b011000), "Modalite : ModaliteGEP = 2; Code = 'DE';");
    EXPECT_EQ(TracerModalite(12, 0b1, "x", 2), "  Modalite N°12 inconnu x");

    // The GEP modality of "CO" disappears: the check reports it and clears the reference.
    gep.coEnseignement.erase(1);
    EXPECT_FALSE(VerifierTableModalites(false, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroModaliteGEP incorrect pour la modalite Modalite : N°3;"});
    // The result of this call is not tested. Its effect shows in the next check, which passes, and
    // in the reference, which is now 0 while the row itself remains.
    VerifierTableModalites(true, false);
    EXPECT_TRUE(VerifierTableModalites(false, false));
    ASSERT_TRUE(ChercherModaliteDIdent(3));
    EXPECT_EQ(cadre::Article<TModalite>(TableModalite)->ModaliteGEP, 0u);
}

TEST_F(WinModaliteTest, StoredLayoutAndUnknownGepModalities)
{
    ModalitesGEPDeTest gep;
    gep.coEnseignement = {{1, false}};
    ASSERT_TRUE(CreerModalite(1, "OP", "Option"));
    // Stored record of 28 bytes: Ident at 0, GEP reference at 4, code length at 8 and code at 9,
    // label length at 11 and label from 12. The reference is written as the Ident, 10 + 1 = 11,
    // not as record number 1.
    std::vector<uint8_t> attendu(28, 0);
    attendu[0] = 3;
    attendu[4] = 11;
    attendu[8] = 2;
    std::memcpy(&attendu[9], "OP", 2);
    attendu[11] = 6;
    std::memcpy(&attendu[12], "Option", 6);
    std::vector<uint8_t> o(28, 0);
    ASSERT_TRUE(ChercherModaliteDIdent(3));
    cadre::EcrireArticle(TableModalite, *cadre::Etat(TableModalite), cadre::Article<TModalite>(TableModalite), o.data());
    EXPECT_EQ(o, attendu);

    // Back through the base file; a modality whose GEP modality is unknown there is left out.
    ASSERT_TRUE(CreerModalite(0, "SG", ""));
    // The image has to be taken while GEP record 1 still exists, so that it holds Ident 11. Once
    // the map is cleared, that Ident finds nothing on loading and "OP" is dropped, while "SG",
    // with no reference, stays: 4 rows read, 3 kept.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    gep.coEnseignement.clear();
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"", "CG", "SG"}));
    EXPECT_EQ(rapports, std::vector<std::string>{"MODALITE 4/3"});
    EXPECT_EQ(IdentModalite(ModaliteParDefaut()), 2u);
}

// Builds old records of 24 bytes: GEP reference at 0, code length at 4, code at 5, label length at
// 7, label at 8. A code may have at most 2 bytes and a label at most 16, or the copy runs into the
// next field or past the record.
std::vector<uint8_t> AnciennesModalites(std::initializer_list<std::pair<const char*, const char*>> lignes)
{
    std::vector<uint8_t> o;
    for (auto [code, libelle] : lignes) {
        uint8_t r[24] = {};
        r[4] = uint8_t(std::strlen(code));
        std::memcpy(r + 5, code, std::strlen(code));
        r[7] = uint8_t(std::strlen(libelle));
        std::memcpy(r + 8, libelle, std::strlen(libelle));
        o.insert(o.end(), r, r + 24);
    }
    return o;
}

TEST_F(WinModaliteTest, OldStreams)
{
    // The tables are recreated without their defaults, so the rows found afterwards come from the
    // stream alone. The translations are emptied too, so that they hold only what this reading
    // adds.
    RecreerToutesLesTables();
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    // The code " A" is read as "_A", so the third row repeats the first and 3 rows become 2.
    // Labels lose their leading blanks, and the single byte E9 becomes the UTF-8 pair C3 A9.
    std::vector<uint8_t> octets = AnciennesModalites({{" A", "  Atelier"}, {"CG", "\tG\xE9n\xE9ral"}, {"_A", "Double"}});
    octets[0] = 5; // a GEP modality that the stream did not bring
    TFluxAncienFormat flux(octets);
    LireModalitesAncienneVersion(flux, 3, true);
    EXPECT_EQ(flux.Reste(), 0u);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"_A", "CG"}));
    EXPECT_EQ(rapports, std::vector<std::string>{"MODALITE 3/2"});
    uint32_t rang = 1;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MODALITE")));
    EXPECT_EQ(LibelleModalite(rang), "Atelier");
    ASSERT_TRUE(cadre::Chercher(TableModalite, rang));
    // An unknown GEP reference in an old stream is cleared and the row kept, whereas loading a
    // base file drops such a row.
    EXPECT_EQ(cadre::Article<TModalite>(TableModalite)->ModaliteGEP, 0u);
    rang = 2;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MODALITE")));
    EXPECT_EQ(LibelleModalite(rang), "G\xC3\xA9n\xC3\xA9ral");
}

TEST_F(WinModaliteTest, MergeOfAModalityWhoseGepModalityHasNoTranslation)
{
    ModalitesGEPDeTest gep;
    gep.coEnseignement = {{1, true}};
    // The table's own copy, without the merge command's steps around each phase.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    // Phase 1 brings "OP" in with its GEP reference cleared, giving 4 rows; phase 3 leaves it out,
    // giving 3. "SG" has no reference and comes in both times.
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const int32_t autre = Slot + 1;
        {
            // The other base is current only inside this block; the merge below needs the test's
            // own base to be current again as its target.
            BaseCouranteGuard g(autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            ASSERT_TRUE(CreerModalite(1, "OP", "Option"));
            ASSERT_TRUE(CreerModalite(0, "SG", ""));
        }
        // Emptied after the other base is filled and before the merge, so no GEP translation
        // exists and none is left from the previous phase.
        DetruireTranslations();
        InitialiserTranslations();
        ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), phase, nullptr));
        EXPECT_EQ(NombreDeModalites(), phase == 1 ? 4u : 3u);
        if (phase == 1) {
            ASSERT_TRUE(ChercherModaliteDeCode("OP"));
            EXPECT_EQ(cadre::Article<TModalite>(TableModalite)->ModaliteGEP, 0u);
        } else {
            EXPECT_FALSE(ChercherModaliteDeCode("OP"));
        }
        uint32_t n = 2; // "CG" there is "CG" here
        ASSERT_TRUE(AppliquerTranslation(n, ContexteTable("MODALITE")));
        EXPECT_EQ(n, ModaliteParDefaut());
        // Released last, since the merge reads from this base, and so that the next phase fills
        // the slot afresh.
        vok::test::LibererEmplacementBase(autre);
    }
}

TEST(ModaliteDElection, TextsAndLetters)
{
    const char* textes[] = {"SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra", "?", "?"};
    const char* lettres[] = {"", "S", "O", "F", "N", "X", "?", "?"};
    // Values 6 and 255 lie outside the known range and give "?" in both forms. Value 0 has a long
    // text but an empty letter.
    const uint8_t valeurs[] = {0, 1, 2, 3, 4, 5, 6, 255};
    for (size_t i = 0; i < std::size(valeurs); ++i) {
        EXPECT_EQ(TexteModaliteDElection(valeurs[i]), textes[i]);
        EXPECT_EQ(TexteModaliteDElectionCourt(valeurs[i], true), lettres[i]);
        EXPECT_EQ(TexteModaliteDElectionCourt(valeurs[i], false), textes[i]);
    }
}

// Only a first establishment built from STS-Web (option 2) leaves co-teaching to the GEP modality of
// the course's modality; the GEP modalities are the program's own table.
TEST_F(WinModaliteTest, CoTeachingAllowedByTheGepModalityOfTheCourse)
{
    // Creation leaves the new record current, so its number can be read straight after. EXPECT is
    // used because the ASSERT macros return without a value and cannot stand in a lambda that
    // returns one.
    auto modaliteGEP = [](const char* code, bool coEns) {
        EXPECT_TRUE(CreerModaliteGEP(code));
        EXPECT_TRUE(ModifierCoEnsModaliteGEP(coEns));
        return XiNumeroCourant(cadre::Handle(TableModaliteGEP));
    };
    ASSERT_TRUE(CreerModalite(modaliteGEP("CO", true), "CO", "Co-enseignement"));
    const uint32_t co = XiNumeroCourant(cadre::Handle(TableModalite));
    ASSERT_TRUE(CreerModalite(modaliteGEP("DE", false), "DE", ""));
    const uint32_t de = XiNumeroCourant(cadre::Handle(TableModalite));
    auto cours = [](uint32_t modalite) {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        EXPECT_TRUE(FixerModaliteCoursCourant(modalite));
        return CoursCourant();
    };
    const uint32_t avecCo = cours(co), avecDe = cours(de), parDefaut = cours(ModaliteParDefaut());
    struct Cas {
        uint8_t option;
        uint32_t cours;
        bool autorise;
    };
    // Options 0 and 1 allow co-teaching whatever the modality. With option 2 the GEP flag decides,
    // so a modality without a GEP one, or a course that does not exist, gives false.
    const Cas cas[] = {
        {0, avecDe, true}, {1, parDefaut, true}, {2, avecCo, true},
        {2, avecDe, false}, {2, parDefaut, false}, {2, 9999, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.option) << " " << c.cours);
        ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), c.option));
        ASSERT_EQ(OptionPremierEtablissement(), c.option);
        EXPECT_EQ(CoEnseignementAutoriseParModaliteCours(c.cours), c.autorise);
    }
    // The last case left option 2 in place, so the version for the current course is also decided
    // by the GEP flag, here that of "CO".
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), avecCo));
    EXPECT_TRUE(CoEnseignementAutoriseParModalite());
}

} // namespace test_win_modalite
