/*
 * Checks the table of levels: the seven default ones and their protection, labels, deletion steps,
 * the stored record, traces, and the reading of older streams. The tests start from a table
 * already filled with the defaults, whose Idents run from 1 to 7, so the first level a test adds
 * gets Ident 8. Several expected values rest on that numbering. A level also has a table number,
 * which the lookups return and which 0 marks as not found.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_niveaux {

class NiveauxTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 26;
    NiveauxTest() : TablesDeTest(Slot, {&TableNiveau}) {}

    // Follows index 0, which gives the levels in creation order here; comparisons of whole lists
    // depend on it.
    static std::vector<std::string> Libelles()
    {
        std::vector<std::string> libelles;
        for (uint32_t n : cadre::NumerosDansIndex(TableNiveau, 0))
            libelles.push_back(LibelleNiveau(n));
        return libelles;
    }
    // Position i - 1 holds the label of default level i, so [2] is the label of the level with
    // Ident 3.
    static std::vector<std::string> LibellesParDefaut()
    {
        std::vector<std::string> libelles;
        for (int i = 1; i <= 7; ++i)
            libelles.push_back(TraduireCle("WinRessoLibelleNiveau" + std::to_string(i)));
        return libelles;
    }
};

TEST_F(NiveauxTest, DefaultLevelsComeBackAtTheNextSupervisorLoad)
{
    ASSERT_EQ(Libelles(), LibellesParDefaut());
    EXPECT_EQ(LibellesParDefaut()[0], "6\xC3\xA8me");
    const uint32_t compteur = cadre::Etat(TableNiveau)->dernierIdent;
    // With the defaults present, a second call adds no level and uses up no Ident.
    CreerNiveauxParDefaut();
    EXPECT_EQ(NombreDeNiveaux(), 7u);
    EXPECT_EQ(cadre::Etat(TableNiveau)->dernierIdent, compteur);

    // The third one goes by force only; the defaults bring it back under a new Ident.
    const uint32_t troisieme = NiveauDIdent(3);
    ASSERT_TRUE(cadre::Chercher(TableNiveau, troisieme));
    // A refused deletion must leave the stack of treatments at the same height, so that nothing is
    // recorded for a change that did not happen.
    const size_t pile = PileDesTraitements().Nombre();
    EXPECT_FALSE(SupprimerNiveauCourant(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
    EXPECT_TRUE(SupprimerNiveauCourant(true));
    EXPECT_EQ(NombreDeNiveaux(), 6u);
    TNetXi* t = BaseCourante()->ChercherTable("NIVEAU");
    ASSERT_TRUE(t && t->SurDefauts);
    // Runs the table's own defaults callback, which restores just the missing label. The level
    // gets a fresh Ident, 8 after 7, so old references to Ident 3 do not find it.
    t->SurDefauts(*t);
    EXPECT_EQ(NombreDeNiveaux(), 7u);
    ASSERT_TRUE(ChercherNiveauParLibelle(LibellesParDefaut()[2]));
    EXPECT_EQ(cadre::Article<TNiveau>(TableNiveau)->Ident, compteur + 1);
    // A label taken in another case is refused.
    EXPECT_FALSE(CreerNiveau("6\xC3\x88ME"));
}

TEST_F(NiveauxTest, DefaultLevelOfAName)
{
    struct Cas {
        const char* nom;
        int rang; // 0: none
    };
    // The first character decides in these cases: digits 6 down to 1 give ranks 1 to 6, so "4B" is
    // 7 - 4 = 3, and T in either case gives 7.
    for (const Cas& c : {Cas{"6A", 1}, Cas{"5", 2}, Cas{"4B", 3}, Cas{"3e", 4}, Cas{"2nde", 5}, Cas{"1S", 6},
                         Cas{"t", 7}, Cas{"TS2", 7}, Cas{"B", 0}, Cas{"", 0}, Cas{"7A", 0}}) {
        SCOPED_TRACE(c.nom);
        const uint32_t n = NiveauParDefautDeNom(c.nom);
        EXPECT_EQ(n == 0 ? 0 : int(IdentNiveau(n)), c.rang); // created in order: Ident = rank
    }
    // Without the level of its key, none.
    ASSERT_TRUE(cadre::Chercher(TableNiveau, NiveauParDefautDeNom("6")));
    ASSERT_TRUE(SupprimerNiveauCourant(true));
    // The lookup neither recreates the deleted level nor falls back on a neighbour.
    EXPECT_EQ(NiveauParDefautDeNom("6A"), 0u);
}

TEST_F(NiveauxTest, OnlyOtherLevelsChangeTheirLabel)
{
    ASSERT_TRUE(ChercherNiveauParLibelle(LibellesParDefaut()[1]));
    EXPECT_TRUE(NiveauCourantParDefaut());
    // The mask asks about the uses in its 16 bits; being a default level is itself reported as
    // one, which is why deletion needs force.
    EXPECT_EQ(NiveauCourantUtilise(0xFFFF), UtilisationNiveau::ParDefaut);
    const size_t pile = PileDesTraitements().Nombre();
    EXPECT_FALSE(ModifierLibelleNiveauCourant("Cinqui\xC3\xA8me"));
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);

    // The literal is split because a hex escape takes in following hex digits, and the final e
    // would be read as part of it.
    ASSERT_TRUE(CreerNiveau("BTS 1re ann\xC3\xA9" "e")); // cut to 10 characters
    ASSERT_TRUE(ChercherNiveauParLibelle("BTS 1re an"));
    EXPECT_FALSE(NiveauCourantParDefaut());
    EXPECT_EQ(NiveauCourantUtilise(0xFFFF), 0u);
    // Both new labels go to the same level, so it is the label that gets the first one refused,
    // not the level.
    EXPECT_FALSE(ModifierLibelleNiveauCourant("terminale"));
    EXPECT_TRUE(ModifierLibelleNiveauCourant("CAP"));
    EXPECT_EQ(LibelleNiveauCourant(), "CAP");
    EXPECT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_TRUE(VerifierNiveaux(true, true));
}

TEST_F(NiveauxTest, DeletionDetachesInOrder)
{
    std::vector<int> ordre;
    // The ranks cover 1 to 8 and the steps must run in ascending order. Each lambda copies its
    // rank, since the loop variable changes with the next turn.
    for (int rang : {RangSuppressionNiveau::ClassesPrev, RangSuppressionNiveau::CoursPrevisionnels,
                     RangSuppressionNiveau::RelationsProfesseur, RangSuppressionNiveau::MEF,
                     RangSuppressionNiveau::StructuresPRV, RangSuppressionNiveau::Classes,
                     RangSuppressionNiveau::RelationsNomenclature, RangSuppressionNiveau::Groupes})
        cadre::InscrireEtapeSuppression(TableNiveau, rang, [&ordre, rang](uint32_t) { ordre.push_back(rang); });
    // A level outside the defaults is needed, as deletion without force is refused for those.
    ASSERT_TRUE(CreerNiveau("CAP"));
    ASSERT_TRUE(ChercherNiveauParLibelle("CAP"));
    ASSERT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(NiveauxTest, StoredRecordsAndTraces)
{
    ASSERT_TRUE(CreerNiveau("CAP"));
    ASSERT_TRUE(ChercherNiveauParLibelle("CAP"));
    // The record takes 16 bytes: Ident in bytes 0 to 3, the label's length in byte 4, its text
    // from byte 5, and zeros after it.
    std::vector<uint8_t> attendu(16, 0);
    octets::PutU32(&attendu[0], 8);
    attendu[4] = 3;
    std::memcpy(&attendu[5], "CAP", 3);
    std::vector<uint8_t> o(16, 0);
    cadre::EcrireArticle(TableNiveau, *cadre::Etat(TableNiveau), cadre::Article<TNiveau>(TableNiveau), o.data());
    EXPECT_EQ(o, attendu);

    // A length byte beyond the field is cut to 10 characters.
    std::vector<uint8_t> fichier(16, 0);
    octets::PutU32(&fichier[0], 40);
    fichier[4] = 200;
    // The eleventh letter lies just past the 11-byte field, made of a length and 10 characters, so
    // a cut one too long would show the K.
    std::memcpy(&fichier[5], "ABCDEFGHIJK", 11);
    TNiveau lu{};
    ASSERT_TRUE(cadre::LireArticle(TableNiveau, *cadre::Etat(TableNiveau), cadre::DispositionCourante(TableNiveau),
                                   fichier.data(), &lu, 0x200));
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TNiveau, Libelle), 11), "ABCDEFGHIJ");
    // Reading a record raises the counter from 8 to its Ident 40, so levels created later cannot
    // take an Ident already read.
    EXPECT_EQ(cadre::Etat(TableNiveau)->dernierIdent, 40u);

    const uint32_t cap = NiveauDIdent(8);
    EXPECT_EQ(TracerNiveau(cap, 0b1101, "x"), "Niveau : N\xC2\xB0" + std::to_string(cap) + "; Ident = 8; Libelle = 'CAP'; x");
    // An unknown number still gives a readable line; the last argument indents it by two spaces.
    EXPECT_EQ(TracerNiveau(5 + 40, 0, "", 2), "  Niveau N\xC2\xB0" "45 inconnu");
    EXPECT_EQ(TracerNiveau(0, 8), "Niveau N\xC2\xB0" "0 inconnu");
}

// Builds records of a fixed size. The length byte keeps the full length even when the text is cut:
// "  abc" in 4 bytes is stored as 5 followed by "  a".
std::vector<uint8_t> AncienFlux(size_t taille, std::initializer_list<std::string> libelles)
{
    std::vector<uint8_t> o;
    for (const std::string& l : libelles) {
        std::vector<uint8_t> r(taille, 0);
        r[0] = uint8_t(l.size());
        std::memcpy(&r[1], l.data(), std::min(l.size(), taille - 1));
        o.insert(o.end(), r.begin(), r.end());
    }
    return o;
}

TEST_F(NiveauxTest, OldStreams)
{
    struct Cas {
        uint32_t majeure, mineure;
        size_t taille;
        std::string premier, attendu;
    };
    // Three characters before 8.5.0: a length byte over them is cut.
    const Cas cas[] = {
        {8, 4, 4, " ab", "_ab"},
        {8, 4, 4, "  abc", "__a"},
        {8, 5, 11, "  ab", "__ab"},
        {9, 0, 11, "  ab", "__ab"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        RecreerToutesLesTables();
        // The first translation added for a reference stays, so those of the previous case would
        // win over the new ones if they were kept.
        DetruireTranslations();
        InitialiserTranslations();
        // The version in the header selects the record size, so it must be set before the stream
        // is read.
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        EnteteBaseCourante().Revision = 0;
        const std::vector<uint8_t> octets = AncienFlux(c.taille, {c.premier, "CAP", "\tX"});
        TFluxAncienFormat flux(octets);
        LireNiveauxAnciens(flux, 3, true);
        // A wrong record size would leave bytes over or shift the labels that follow.
        EXPECT_EQ(flux.Reste(), 0u);
        EXPECT_EQ(Libelles(), (std::vector<std::string>{c.attendu, "CAP", "_X"}));
        // Old references are ranks in the stream counted from 1; the translation turns 2 into the
        // new number of "CAP".
        uint32_t rang = 2;
        ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("NIVEAU")));
        EXPECT_EQ(LibelleNiveau(rang), "CAP");
    }
}

} // namespace test_niveaux
