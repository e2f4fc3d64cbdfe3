/*
 * Checks the table of list-column definitions, one record per context, list kind and column name,
 * from its creation through titling, offer rules, screen reset, storage in a stream and snapshots.
 * The tests call the table functions, then read records back through the shared buffer that
 * TableColonnes() returns, so a search or a walk replaces what the one before left there.
 * ModifierDrapeauColonne has no context argument: a test sets ContexteForce before the call and
 * puts it back to 0 afterwards. CreerTableColonnes gives the bare table; ConstruireTableColonnes
 * must follow where titles or offer rules matter.
 */
#include "lists/WinColon.h"

#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace colonnes_test {

using namespace vok::test;

// The table is process-wide: every test starts from the one the start-up made and leaves it so.
class ColonnesTest : public TablesDeTest {
protected:
    ColonnesTest() : TablesDeTest(36, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        CreerTableColonnes(true);
        ContexteForce = 0;
    }
    // The table is put back while the base fixture is still up. ContexteForce is reset here too,
    // because a failed ASSERT can end a test between setting it and clearing it.
    void TearDown() override
    {
        RestaurerTableColonnes(false);
        CreerTableColonnes(true);
        ContexteForce = 0;
        TablesDeTest::TearDown();
    }

    static TDefinitionColonne Definition(uint8_t contexte, uint8_t genre, std::string_view nom)
    {
        // The search leaves its record in the shared buffer, so the return copies it out before
        // another search replaces it. ASSERT needs a void function, hence EXPECT: after a failed
        // search the copy is whatever the buffer holds.
        EXPECT_TRUE(ChercherDefinitionColonne(contexte, genre, nom)) << nom;
        return *TableColonnes();
    }
    static uint8_t Options(uint8_t contexte, uint8_t genre, std::string_view nom)
    {
        return Definition(contexte, genre, nom).Options;
    }
    static std::vector<TDefinitionColonne> Toutes()
    {
        std::vector<TDefinitionColonne> toutes;
        TDefinitionColonne* t = TableColonnes();
        // Each step loads one record into *t. The walk moves the current record, so a search made
        // before it has to be repeated.
        for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
            toutes.push_back(*t);
        return toutes;
    }
};

TEST_F(ColonnesTest, AFreshTableHoldsEveryColumnOfEveryListOfferedWithoutTitles)
{
    const std::vector<TDefinitionColonne> toutes = Toutes();
    ASSERT_EQ(toutes.size(), 3456u);
    for (const TDefinitionColonne& d : toutes) {
        EXPECT_EQ(d.Options, OptionsColonne::Toutes);
        EXPECT_EQ(d.TitreCourt[0], 0);
        EXPECT_EQ(d.TitreLong[0], 0);
        // The low bit of the kind tells print from screen: kind 5 gives 1, kind 4 gives 0.
        EXPECT_EQ(d.Impression, d.GenreListe & 1);
    }
    // Default positions: the index, but the printed course and teacher lists have their own.
    EXPECT_EQ(Definition(3, 0, "ColCoursProf").Position, 11u);
    EXPECT_EQ(Definition(3, 1, "ColCoursProf").Position, 7u);
    EXPECT_EQ(Definition(3, 1, "ColCoursStatusExportSTSWEB").Position, 0u);
    // For printed teachers the context counts as well: the same column is at 47 in context 4 and
    // at 35 in context 3.
    EXPECT_EQ(Definition(4, 5, "ColProfDateGrade").Position, 47u);
    EXPECT_EQ(Definition(3, 5, "ColProfDateGrade").Position, 35u);
    // Widths: ten per column, the dummy's only in print.
    const TDefinitionColonne prof = Definition(1, 0, "ColCoursProf");
    const uint32_t attendues[10] = {75, 85, 85, 155, 203, 220, 230, 0, 0, 70};
    EXPECT_EQ(std::memcmp(prof.Largeurs, attendues, sizeof attendues), 0);
    EXPECT_EQ(Definition(9, 30, "ColResponsableBidon").Largeurs[9], 16u);
    EXPECT_EQ(Definition(9, 30, "ColResponsableBidon").Largeurs[0], 0u);

    // The unique index refuses a second (context, kind, name).
    TDefinitionColonne* t = TableColonnes();
    *t = Definition(2, 4, "ColProfNom");
    // The buffer holds an exact copy of a stored record, so its key is taken; the refusal must
    // also leave the count unchanged.
    EXPECT_FALSE(XiAjouter(t));
    EXPECT_EQ(XiNombreArticles(t), 3456u);
}

TEST_F(ColonnesTest, BuildingTitlesEveryNamedColumnFromItsKeysAndSilencesTheDummyCourse)
{
    // Durations are fractions of a day, so 1.0 / 24 is one hour. It is set before the build, which
    // chooses the gap columns' titles from it.
    InfosBase().DureeHeure = 1.0 / 24;
    ConstruireTableColonnes();
    for (const TDefinitionColonne& d : Toutes()) {
        const std::string nom = NomColonne(d);
        // Tested before the general case below: this name also ends in "Bidon" and would otherwise
        // be checked for an empty title, not for cleared options.
        if (nom == "ColCoursBidon") {
            EXPECT_EQ(d.Options, 0) << int(d.Contexte) << "/" << int(d.GenreListe);
            continue;
        }
        if (nom.ends_with("Bidon")) {
            EXPECT_TRUE(TitreCourtColonne(d).empty()) << nom;
            continue;
        }
        // Every key a column names has its French text, within the title's width.
        EXPECT_FALSE(TitreCourtColonne(d).empty()) << nom;
        EXPECT_FALSE(TitreLongColonne(d).empty()) << nom;
    }
    const TDefinitionColonne matiere = Definition(3, 0, "ColCoursMatiere");
    // The short title keeps at most 8 characters of the translated text, hence the cut on the
    // expected side; the long one is compared whole.
    EXPECT_EQ(TitreCourtColonne(matiere), TraduireCle("WinColonMatiereCourt").substr(0, 8));
    EXPECT_EQ(TitreLongColonne(matiere), TraduireCle("WinColonMatiereLong"));
    EXPECT_EQ(TitreCourtColonne(Definition(3, 4, "ColProfSalleRencontre")), "Salle");
    EXPECT_EQ(TitreLongColonne(Definition(3, 4, "ColProfCivPrenomNom")), "Nom");
}

TEST_F(ColonnesTest, TheGapColumnsAreTitledByTheLengthOfTheSequence)
{
    struct Cas {
        double duree;
        const char* demi;
        const char* trou1;
    };
    // A day has 1440 minutes, so the two cases are 60 and 55 minutes. One hour exactly takes the
    // hour keys, 55 minutes the sequence keys.
    for (const Cas& c : {Cas{1.0 / 24, "WinColonDemiHCourt", "WinColonTrou1hCourt"},
                         Cas{55.0 / 1440, "WinColonDemiSeqCourt", "WinColonTrou1seqCourt"}}) {
        InfosBase().DureeHeure = c.duree;
        ConstruireTableColonnes();
        EXPECT_EQ(TitreCourtColonne(Definition(3, 4, "ColProfTrouDemiHeure")), TraduireCle(c.demi));
        EXPECT_EQ(TitreCourtColonne(Definition(2, 9, "ColClasseTrouDemiHeure")), TraduireCle(c.demi));
        EXPECT_EQ(TitreLongColonne(Definition(3, 4, "ColProfTrou1h")), TraduireCle(c.trou1));
    }
    // If both keys had the same text, the loop above would pass whichever one the build chose.
    EXPECT_NE(TraduireCle("WinColonDemiHCourt"), TraduireCle("WinColonDemiSeqCourt"));
    // The count of gaps and their total duration sit side by side: their titles tell them apart.
    for (const auto& [genre, global, cumul] : {std::tuple{uint8_t(4), "ColProfTrouGlobal", "ColProfTrouCumul"},
                                               std::tuple{uint8_t(9), "ColClasseTrouGlobal", "ColClasseTrouCumul"}}) {
        const TDefinitionColonne g = Definition(3, genre, global), c = Definition(3, genre, cumul);
        EXPECT_NE(TitreCourtColonne(g), TitreCourtColonne(c)) << global;
        EXPECT_NE(TitreLongColonne(g), TitreLongColonne(c)) << global;
    }
}

TEST_F(ColonnesTest, OfferRulesFollowTheBaseAndTheContext)
{
    // What a rule does not name keeps its bits; what it names gains or loses the offered bit only.
    ConstruireTableColonnes();
    struct Cas {
        uint8_t contexte, genre;
        const char* nom;
        bool proposee;
    };
    // Pairs show what decides. In context 3, ColCoursEtat is refused in print (kind 1) and offered
    // on screen (kind 0); ColMatiereDiscipline is refused in context 2 and offered in context 5.
    const Cas cas[] = {
        {3, 1, "ColCoursEtat", false},          {3, 0, "ColCoursEtat", true},
        {2, 2, "ColMatiereDiscipline", false},  {5, 2, "ColMatiereDiscipline", true},
        {1, 4, "ColProfHSA", false},            {1, 5, "ColProfOcc", false},
        {1, 4, "ColProfNom", true},             {6, 4, "ColProfPrenom", true},
        {6, 4, "ColProfAHE", false},            {6, 4, "ColProfRempPotentiel", true},
        {3, 4, "ColProfRempPotentiel", false},  {3, 5, "ColProfPublicationImp", false},
        {3, 4, "ColProfPublicationImp", true},  {4, 5, "ColProfBidon", false},
        {3, 6, "ColGroupeEff", false},          {3, 6, "ColGroupeContrat", false},
        {3, 8, "ColClasseNomDivisionGEP", false}, {3, 10, "ColEleveGroupes", true},
        {3, 9, "ColClassePublicationImp", false}, {7, 0, "ColCoursInterclasse", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ((Options(c.contexte, c.genre, c.nom) & OptionsColonne::Proposee) != 0, c.proposee)
            << int(c.contexte) << " " << int(c.genre) << " " << c.nom;
    // Toutes is 15, so the right side is 15 & ~1 = 14: the three bits other than the offered one
    // must still be set.
    EXPECT_EQ(Options(3, 4, "ColProfApp") & ~OptionsColonne::Proposee, OptionsColonne::Toutes & ~1);

    // Inter-class breaks offer the course column in every context.
    InfosBase().RecreationMatin = true;
    // The rule runs on the table as it stands, without a new build, so it has to give back the bit
    // that the build took away in context 7.
    AppliquerRegleInterclasse();
    EXPECT_NE(Options(7, 0, "ColCoursInterclasse") & OptionsColonne::Proposee, 0);
}

TEST_F(ColonnesTest, TheSiteColumnsAreOfferedOnlyInAMultiSiteBase)
{
    std::vector<bool> listes;
    Installer(CrochetsDesColonnes().AppliquerSitesAuxListes, [&](bool multi) { listes.push_back(multi); });
    InfosBase().ParametresSites.ModeSites = 0;
    ConstruireTableColonnes();
    // With two sites already there, the columns would be offered and the loop below would fail for
    // a reason that is not a fault of the rule.
    ASSERT_LE(NombreDeSites(), 1);
    for (uint8_t contexte = 1; contexte <= 9; ++contexte)
        for (auto [genre, nom] : {std::pair<uint8_t, const char*>{0, "ColCoursSite"}, {1, "ColCoursSite"},
                                  {14, "ColSalleSite"}, {15, "ColSalleSite"}})
            EXPECT_EQ(Options(contexte, genre, nom) & OptionsColonne::Proposee, 0) << nom;

    ASSERT_TRUE(CreerSite("Annexe"));
    // A base that began with no site has just one after "Annexe", which is not yet multi-site; a
    // base that began with one needs no more.
    if (NombreDeSites() < 2)
        ASSERT_TRUE(CreerSite("Gymnase"));
    AppliquerRegleSites();
    for (uint8_t contexte = 1; contexte <= 9; ++contexte) {
        EXPECT_NE(Options(contexte, 1, "ColCoursSite") & OptionsColonne::Proposee, 0);
        EXPECT_NE(Options(contexte, 14, "ColSalleSite") & OptionsColonne::Proposee, 0);
    }
    // The room list window open then shows the column (a fake stands for the list windows, which the core's
    // tests do not start).
    ASSERT_FALSE(listes.empty());
    // The emptiness check must come first, since front() and back() of an empty vector are
    // undefined.
    EXPECT_FALSE(listes.front());
    EXPECT_TRUE(listes.back());
}

TEST_F(ColonnesTest, AHiddenLevelColumnOfClassesIsShownAgainWhenABaseIsRead)
{
    ConstruireTableColonnes();
    ContexteForce = 3;
    ASSERT_TRUE(ModifierDrapeauColonne(8, "ColClasseNiv", false, OptionsColonne::Affichee));
    ContexteForce = 0;
    EXPECT_EQ(Options(3, 8, "ColClasseNiv") & OptionsColonne::Affichee, 0);
    ConstruireTableColonnes();
    EXPECT_NE(Options(3, 8, "ColClasseNiv") & OptionsColonne::Affichee, 0);
}

TEST_F(ColonnesTest, ScreenResetShowsEveryOfferedColumnButTheFirstNameOfAbsences)
{
    ConstruireTableColonnes();
    // Hide everything and scramble positions and widths first.
    TDefinitionColonne* t = TableColonnes();
    // Records are changed in mid-walk; context, kind and name, which form the unique key, are left
    // alone.
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
        t->Options &= static_cast<uint8_t>(~OptionsColonne::Affichee);
        t->Position = 99;
        t->Largeurs[2] = 1;
        XiModifier(t);
    }
    // Zero masks restrict nothing: the loop below expects the screen lists of all contexts to be
    // reset, and the printed ones left hidden.
    ReinitialiserColonnesEcran(0, 0);
    for (const TDefinitionColonne& d : Toutes()) {
        const std::string nom = NomColonne(d);
        if ((d.GenreListe & 1) != 0) {
            EXPECT_EQ(d.Options & OptionsColonne::Affichee, 0);
            continue;
        }
        const bool attendue = (d.Options & OptionsColonne::Proposee) != 0 && !(d.Contexte == 6 && nom == "ColProfPrenom");
        EXPECT_EQ((d.Options & OptionsColonne::Affichee) != 0, attendue) << int(d.Contexte) << " " << nom;
        // After the reset a screen column stands at its own index, so its position can be used to
        // look up its default widths.
        EXPECT_EQ(d.Largeurs[2], LargeursParDefautColonne(d.GenreListe, static_cast<uint8_t>(d.Position))[2]);
        EXPECT_LT(d.Position, 99u);
    }
    // Masks choose contexts and lists: context 2's rooms only.
    ContexteForce = 2;
    ASSERT_TRUE(ModifierDrapeauColonne(14, "ColSalleNom", false, OptionsColonne::Affichee));
    ASSERT_TRUE(ModifierDrapeauColonne(4, "ColProfNom", false, OptionsColonne::Affichee));
    ContexteForce = 0;
    // Bit n stands for context n, so 1u << 2 = 4 picks context 2. The teacher column hidden in the
    // same context is outside the list mask and stays hidden.
    ReinitialiserColonnesEcran(1u << 2, MasqueListeColonnes::Salles);
    EXPECT_NE(Options(2, 14, "ColSalleNom") & OptionsColonne::Affichee, 0);
    EXPECT_EQ(Options(2, 4, "ColProfNom") & OptionsColonne::Affichee, 0);
}

TEST_F(ColonnesTest, UnknownNamesChangeNothingAndNamesAreCutToThirtyCharacters)
{
    EXPECT_FALSE(ChercherDefinitionColonne(3, 0, "ColCoursInconnue"));
    EXPECT_FALSE(ChercherDefinitionColonne(0, 0, "ColCoursProf"));
    ContexteForce = 3;
    EXPECT_FALSE(ModifierDrapeauColonne(0, "ColCoursInconnue", false, 0xFF));
    ContexteForce = 0;
    EXPECT_EQ(Toutes().size(), 3456u);

    EXPECT_EQ(IndiceColonneProfesseurs("ColProfPrenomProfesseurGEP"), 50);
    // This name is exactly 30 characters long, so nothing is cut, and a known beginning is not
    // enough to match. Unknown names give 0.
    EXPECT_EQ(IndiceColonneProfesseurs("ColProfPrenomProfesseurGEPxyzw"), 0);
    // 31 characters whose first 30 are no name, and a name followed by more.
    EXPECT_EQ(IndiceColonneCours("ColCoursImpressionSeancesprofsX"), 26);
    // Case matters: ColCoursProf is at 11, but its lower-case spelling is unknown and gives 0.
    EXPECT_EQ(IndiceColonneCours("colcoursprof"), 0);
    EXPECT_EQ(IndiceColonnePoles("ColPoleCoordinateur"), 2);
    EXPECT_EQ(IndiceColonneResponsables("ColResponsableAvecSMS"), 15);
}

// The stream of the preferences file: a block of the count, then a 132-byte block per definition.
std::vector<uint8_t> Flux(const std::function<void(TBinaryFormatterWithSize&)>& ecrire)
{
    // The formatter puts a 4-byte length before each block, so the returned bytes hold these
    // prefixes too. An ASSERT that fails in the callback leaves the callback alone, not this
    // function.
    TMemoryStream m;
    TBinaryFormatterWithSize f(&m);
    ecrire(f);
    return m.Octets();
}

TEST_F(ColonnesTest, ADefinitionIsStoredByteForByte)
{
    TDefinitionColonne d = Definition(3, 5, "ColProfNom");
    // Titles and names keep their length in the first byte: "Nom" is 3 followed by three
    // characters.
    d.TitreCourt[0] = 3;
    std::memcpy(d.TitreCourt + 1, "Nom", 3);
    d.Largeurs[6] = 0x01020304;
    const auto o = OctetsDefinitionColonne(d);
    // Starting from zeros checks the filling too: the name takes bytes 4 to 13, and bytes 14 to 33
    // must be 0.
    std::vector<uint8_t> attendu(132, 0);
    attendu[0] = 3;
    attendu[1] = 1;
    attendu[2] = 5;
    attendu[3] = 10;
    std::memcpy(&attendu[4], "ColProfNom", 10);
    attendu[34] = 15;
    attendu[35] = 3;
    std::memcpy(&attendu[36], "Nom", 3);
    attendu[88] = 2; // printed position of "ColProfNom" outside context 4
    const uint32_t largeurs[10] = {95, 105, 105, 115, 130, 140, 0x01020304, 0, 0, 108};
    // Four bytes per width from byte 92 on: the last starts at 92 + 4 * 9 = 128 and ends the 132
    // bytes.
    for (size_t i = 0; i < 10; ++i)
        octets::PutU32(&attendu[92 + 4 * i], largeurs[i]);
    EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.end()), attendu);

    const std::vector<uint8_t> flux = Flux([](TBinaryFormatterWithSize& f) { ASSERT_TRUE(EcrireColonnes(&f)); });
    // The count takes 4 + 4 = 8 bytes and each definition 4 + 132 = 136, which makes 470,024 bytes
    // in all.
    ASSERT_EQ(flux.size(), 8u + 3456u * 136u);
    EXPECT_EQ(octets::GetU32(flux.data()), 4u);
    EXPECT_EQ(octets::GetU32(flux.data() + 4), 3456u);
    EXPECT_EQ(octets::GetU32(flux.data() + 8), 132u);
    // A null stream counts as success both ways, unlike an empty one, which LireColonnes refuses.
    EXPECT_TRUE(EcrireColonnes(nullptr));
    EXPECT_TRUE(LireColonnes(nullptr));
}

TEST_F(ColonnesTest, ReadingTakesOnlyTheShownBitThePositionAndTheWidthsInUse)
{
    // With width class 4, reading must take Largeurs[3] and Largeurs[9] from the stream and leave
    // the other eight alone.
    Installer(CrochetsDesColonnes().ClasseLargeur, [] { return uint8_t(4); });
    ConstruireTableColonnes();
    const TDefinitionColonne avant = Definition(3, 0, "ColCoursSalle");
    // What was stored: hidden, moved, every width changed, offered bits and titles of another build.
    TDefinitionColonne stockee = avant;
    // The exclusive or flips the offered bit, so taking it over from the stream by mistake would
    // show in the result.
    stockee.Options = static_cast<uint8_t>((avant.Options ^ OptionsColonne::Proposee) & ~OptionsColonne::Affichee);
    stockee.Position = 17;
    for (uint32_t& l : stockee.Largeurs)
        l = 333;
    stockee.TitreCourt[0] = 1;
    stockee.TitreCourt[1] = 'X';
    TDefinitionColonne inconnue = avant;
    // The length byte is a literal of its own because "\x0cC" would read the C of the name as
    // another hexadecimal digit.
    std::memcpy(inconnue.Nom, "\x0c" "ColCoursNeuf", 13);
    TDefinitionColonne pole = avant;
    pole.GenreListe = 26;
    std::memcpy(pole.Nom, "\x0e" "ColPoleLibelle", 15);
    pole.Largeurs[0] = 150;
    const std::vector<uint8_t> flux = Flux([&](TBinaryFormatterWithSize& f) {
        const uint8_t trois[4] = {3, 0, 0, 0};
        f.EcrireBloc(trois, 4);
        // The unknown column goes first, to prove that reading carries on past a definition it
        // cannot place.
        for (const TDefinitionColonne* d : {&inconnue, &stockee, &pole}) {
            const auto o = OctetsDefinitionColonne(*d);
            f.EcrireBloc(o.data(), 132);
        }
    });
    TMemoryStream m(flux);
    TBinaryFormatterWithSize f(&m);
    ASSERT_TRUE(LireColonnes(&f));

    const TDefinitionColonne apres = Definition(3, 0, "ColCoursSalle");
    EXPECT_EQ(apres.Options, avant.Options & ~OptionsColonne::Affichee);
    EXPECT_EQ(apres.Position, 17u);
    EXPECT_EQ(TitreCourtColonne(apres), TitreCourtColonne(avant));
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(apres.Largeurs[i], i == 3 || i == 9 ? 333u : avant.Largeurs[i]) << i;
    EXPECT_FALSE(ChercherDefinitionColonne(3, 0, "ColCoursNeuf"));
    // The departments' widths, which their list writes itself, are kept.
    EXPECT_EQ(Definition(3, 26, "ColPoleLibelle").Largeurs[0], 150u);
}

TEST_F(ColonnesTest, WrittenThenReadGivesTheSameTableAndAShortStreamFails)
{
    ConstruireTableColonnes();
    ContexteForce = 5;
    ASSERT_TRUE(ModifierDrapeauColonne(2, "ColMatiereCode", false, OptionsColonne::Affichee));
    ContexteForce = 0;
    const std::vector<uint8_t> flux = Flux([](TBinaryFormatterWithSize& f) { ASSERT_TRUE(EcrireColonnes(&f)); });
    const std::vector<TDefinitionColonne> ecrites = Toutes();

    CreerTableColonnes(true);
    ConstruireTableColonnes();
    {
        TMemoryStream m(flux);
        TBinaryFormatterWithSize f(&m);
        ASSERT_TRUE(LireColonnes(&f));
    }
    const std::vector<TDefinitionColonne> lues = Toutes();
    ASSERT_EQ(lues.size(), ecrites.size());
    // Both vectors come from a walk on the same index, so equal places hold the same column.
    // Titles are compared too, which is why the table was built again before reading.
    for (size_t i = 0; i < lues.size(); ++i)
        EXPECT_EQ(std::memcmp(&lues[i], &ecrites[i], sizeof(TDefinitionColonne)), 0) << NomColonne(lues[i]);

    // The cut leaves 8 + 1360 + 50 = 1418 bytes: the count still says 3456, but the eleventh
    // definition stops partway.
    std::vector<uint8_t> court(flux.begin(), flux.begin() + 8 + 136 * 10 + 50);
    TMemoryStream m(court);
    TBinaryFormatterWithSize f(&m);
    EXPECT_FALSE(LireColonnes(&f));
    std::vector<uint8_t> vide;
    TMemoryStream rien(vide);
    TBinaryFormatterWithSize g(&rien);
    EXPECT_FALSE(LireColonnes(&g));
}

TEST_F(ColonnesTest, ASnapshotPutsTheTableBackWhenTheChooserIsCancelled)
{
    SauvegarderTableColonnes();
    ContexteForce = 3;
    ASSERT_TRUE(ModifierDrapeauColonne(0, "ColCoursProf", false, 0xFF));
    ContexteForce = 0;
    RestaurerTableColonnes(true);
    // The value is Toutes because this test does not build the table, so no offer rule has taken a
    // bit away.
    EXPECT_EQ(Options(3, 0, "ColCoursProf"), OptionsColonne::Toutes);
    EXPECT_EQ(Toutes().size(), 3456u);

    ASSERT_TRUE(ChercherDefinitionColonne(2, 2, "ColMatiereCode"));
    const uint32_t numero = XiNumeroCourant(TableColonnes());
    // The push notes the current record, the search moves away and the first pop comes back. The
    // second pop has no push to match it and must simply return.
    EmpilerColonne();
    ASSERT_TRUE(ChercherDefinitionColonne(4, 4, "ColProfNom"));
    DepilerColonne();
    EXPECT_EQ(XiNumeroCourant(TableColonnes()), numero);
    DepilerColonne();
}

} // namespace colonnes_test
