/*
 * Checks the table of session periods from its predefined entries through naming, deletion,
 * storage in the base file, older streams, merging, checking and dumps. Most calls act on the
 * current period, the record last created, searched or read, so a test first positions itself and
 * then changes or inspects. A period has both a number in the table and an Ident kept in files,
 * and the tests go from one to the other. Each test works on the base of the fixture's slot; the
 * merge test fills a second base in the next slot.
 */
#include "councils/WinPeriodeSessionConseil.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_periodes_session_conseil {

class PeriodesSessionConseilTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 21;
    PeriodesSessionConseilTest() : TablesDeTest(Slot, {&TablePeriodeSessionConseil}) {}

    // Follows the table's current record, so the number must be copied before another lookup or
    // creation moves it.
    static uint32_t Courante() { return XiNumeroCourant(PeriodesSessionConseil::Courant()); }
    // The index starts at 0 and Idents at 1: Nom(1) is the name of the period of Ident 2.
    static std::string Nom(size_t i) { return TraduireCle(ClesPeriodesSessionConseilPredefinies[i]); }

    // A 28-byte record of the base file, as the table's layout gives it.
    static std::array<uint8_t, 28> Enregistrement(uint32_t ident, const std::string& libelle1252)
    {
        // Ident in bytes 0 to 3, length in byte 4, name in 5 to 24. The zero fill matters: the
        // tests compare all 28 bytes, including the unused end of the name and bytes 25 to 27.
        std::array<uint8_t, 28> r{};
        octets::PutU32(r.data(), ident);
        // Takes the full size while the copy below stops at 20, so a name given here must fit the
        // field for the record to match a stored one.
        r[4] = uint8_t(libelle1252.size());
        std::memcpy(&r[5], libelle1252.data(), std::min<size_t>(libelle1252.size(), 20));
        return r;
    }

    // Builds a new image from the tables as they stand, so call it after the changes to be stored.
    // The result is a copy the tests can damage freely.
    static std::vector<uint8_t> Image()
    {
        // A grid the file can hold.
        InfosBase().NombreJours = 5;
        InfosBase().NombreHeuresParJour = 10;
        InfosBase().NombrePlacesParHeure = 2;
        return BaseCourante()->ConstruireImage(true);
    }
};

TEST_F(PeriodesSessionConseilTest, ANewBaseHasTheSixPredefinedPeriodsAndTheFirstIsTheDefault)
{
    ASSERT_EQ(NombrePeriodesSessionConseil(), 6u);
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t p = PeriodeSessionConseilDIdent(i + 1);
        EXPECT_EQ(LibellePeriodeSessionConseil(p), Nom(i)) << i;
        EXPECT_FALSE(Nom(i).empty());
        // Makes p the current period; the two checks that follow have no argument and look at that
        // one.
        ASSERT_TRUE(LirePeriodeSessionConseil(p));
        EXPECT_TRUE(EstPeriodeSessionConseilPredefinie());
        EXPECT_EQ(EtatPeriodeSessionConseilCourante(3), 1u);
    }
    EXPECT_EQ(PeriodeSessionParDefaut(), PeriodeSessionConseilDIdent(1));
    ASSERT_TRUE(ChercherPeriodeControleContinu());
    EXPECT_EQ(Courante(), PeriodeSessionParDefaut());
    // The defaults again add nothing.
    InitialiserToutesLesTables();
    CreerPeriodesSessionConseilParDefaut();
    EXPECT_EQ(NombrePeriodesSessionConseil(), 6u);
}

TEST_F(PeriodesSessionConseilTest, NamesAreUniqueWithoutCaseButOnlyTheExactNameIsPredefined)
{
    vok::test::TraitementsEnregistres traitements;
    std::string majuscules = Nom(1);
    std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(), ::toupper);
    EXPECT_FALSE(CreerPeriodeSessionConseil(majuscules));
    EXPECT_TRUE(CreerPeriodeSessionConseil("Bilan de mi-parcours de l'année"));
    // The predefined periods hold Idents 1 to 6, so the first creation that succeeds must get 7.
    EXPECT_EQ(IdentPeriodeSessionConseil(Courante()), 7u); // the refusal consumed no Ident
    // The name is cut to the field's 20 characters, which is exactly the length of "Bilan de
    // mi-parcours".
    EXPECT_EQ(LibellePeriodeSessionConseilCourante(), "Bilan de mi-parcours");
    // The text searched for differs from the one given at creation after the 20th character, so
    // only the part that fits the field is compared.
    EXPECT_TRUE(ChercherPeriodeSessionConseilDeLibelle("BILAN DE MI-PARCOURS DE L'ANNÉE SCOLAIRE"));
    // Each change marks the base under its own treatment (a creation marks it twice).
    const auto noms = [&] {
        // Works on a copy, and unique joins only neighbours: the order of the treatments is kept,
        // and one that came back later would show twice.
        std::vector<std::string> n = traitements.noms;
        n.erase(std::unique(n.begin(), n.end()), n.end());
        return n;
    };
    EXPECT_EQ(noms(), std::vector<std::string>{"CM_CREER_PERIODESESSIONCONSEIL"});

    // Once the predefined one is gone, its name in other case is a period of the user's own.
    ASSERT_TRUE(LirePeriodeSessionConseil(PeriodeSessionConseilDIdent(2)));
    // True lets a predefined period go; with false the same call refuses, as the next test shows.
    EXPECT_TRUE(SupprimerPeriodeSessionConseilCourante(true));
    ASSERT_TRUE(CreerPeriodeSessionConseil(majuscules));
    EXPECT_FALSE(EstPeriodeSessionConseilPredefinie());
    // Protection follows the exact predefined name, not the Ident or the way the period was
    // created.
    EXPECT_FALSE(PeriodeSessionConseilCouranteProtegee());
    traitements.noms.clear();
    EXPECT_TRUE(RenommerPeriodeSessionConseilCourante("Semestre d'automne"));
    EXPECT_FALSE(RenommerPeriodeSessionConseilCourante(Nom(0))); // taken, in any case
    EXPECT_EQ(LibellePeriodeSessionConseilCourante(), "Semestre d'automne");
    EXPECT_TRUE(SupprimerPeriodeSessionConseilCourante(false));
    EXPECT_EQ(noms(),
              (std::vector<std::string>{"CM_MODIFIER_LIBELLE_PERIODESESSIONCONSEIL", "CM_SUPPRIMER_PERIODESESSIONCONSEIL"}));
    // Six at the start, plus "Bilan de mi-parcours", minus Ident 2, then one period created and
    // deleted again: six.
    EXPECT_EQ(NombrePeriodesSessionConseil(), 6u);
    EXPECT_EQ(IdentPeriodeSessionConseil(PeriodeSessionParDefaut()), 1u);
}

TEST_F(PeriodesSessionConseilTest, APredefinedPeriodIsNeitherRenamedNorDeletedAndTheRefusalPushesNothing)
{
    vok::test::TraitementsEnregistres traitements;
    for (uint32_t ident = 1; ident <= 6; ++ident) {
        ASSERT_TRUE(ChercherPeriodeSessionConseilDIdent(ident));
        EXPECT_TRUE(PeriodeSessionConseilCouranteProtegee());
        EXPECT_FALSE(RenommerPeriodeSessionConseilCourante("Autre"));
        EXPECT_FALSE(SupprimerPeriodeSessionConseilCourante(false));
        // Read inside the loop, after both refusals: a treatment left open here would still be on
        // the stack when the next change starts.
        EXPECT_EQ(PileDesTraitements().Nombre(), 0u);
    }
    EXPECT_TRUE(traitements.noms.empty());
    EXPECT_EQ(NombrePeriodesSessionConseil(), 6u);
    EXPECT_EQ(LibellePeriodeSessionConseil(PeriodeSessionConseilDIdent(3)), Nom(2));
}

TEST_F(PeriodesSessionConseilTest, RecordsGoThroughTheBaseFileByteForByteAndIdentsRaiseTheCounter)
{
    // Frees Ident 4, which a record is given further down. The counter does not go back, so the
    // period created next gets 7 and not 4.
    for (uint32_t ident = 4; ident <= 6; ++ident) {
        ASSERT_TRUE(ChercherPeriodeSessionConseilDIdent(ident));
        ASSERT_TRUE(SupprimerPeriodeSessionConseilCourante(true));
    }
    ASSERT_TRUE(CreerPeriodeSessionConseil("Épreuves"));
    std::vector<uint8_t> image = Image();
    // The file holds Windows-1252 text: É is the single byte C9 and the length byte is 8, where
    // the same name takes 9 bytes in UTF-8.
    const std::array<uint8_t, 28> attendu = Enregistrement(7, "\xC9preuves");
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // The records of Idents 1, 2 and 3 stored as 3, 9 and 4, the file's counter left as it was.
    for (const auto& [avant, apres] : {std::pair{1u, 3u}, {2u, 9u}, {3u, 4u}}) {
        // After the first pass two records carry Ident 3. The name is part of the bytes searched
        // for, so the third pass still finds the right one.
        const std::array<uint8_t, 28> r = Enregistrement(avant, Utf8VersWindows1252(Nom(avant - 1)));
        const auto trouve = std::search(image.begin(), image.end(), r.begin(), r.end());
        ASSERT_NE(trouve, image.end());
        octets::PutU32(&*trouve, apres);
    }
    // And a name's length byte past its field, clamped to the 20 characters.
    const auto epreuves = std::search(image.begin(), image.end(), attendu.begin(), attendu.end());
    // Byte 4 of the record is the length of the name.
    epreuves[4] = 200;
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // Neither the length that was clamped nor an Ident above the file's counter is worth a report.
    EXPECT_TRUE(rapports.empty());
    ASSERT_TRUE(ChercherPeriodeSessionConseilDIdent(7));
    EXPECT_EQ(PeriodesSessionConseil::Courant()->Libelle[0], 20u);
    // With the length brought to 20, the name runs on into the zero bytes after its eight letters;
    // only its 9 bytes of UTF-8 are compared.
    EXPECT_EQ(LibellePeriodeSessionConseilCourante().substr(0, 9), "Épreuves");
    EXPECT_EQ(LibellePeriodeSessionConseil(PeriodeSessionConseilDIdent(9)), Nom(1));
    ASSERT_TRUE(CreerPeriodeSessionConseil("Brevet"));
    // The highest Ident loaded is 9, so the next is 10. A counter left at the file's value, where
    // 7 was the last Ident given, would in time give 9 a second time.
    EXPECT_EQ(IdentPeriodeSessionConseil(Courante()), 10u);
}

TEST_F(PeriodesSessionConseilTest, ADamagedTableIsRefusedNamingTheFileAndTheTableAndNothingIsKept)
{
    std::vector<uint8_t> image = Image();
    const std::string nom = "PERIODESESSIONCONSEIL";
    // A table's entry begins with the length of its name, then the name. Searching with the length
    // byte avoids a match inside a longer text.
    std::vector<uint8_t> entree(1, uint8_t(nom.size()));
    entree.insert(entree.end(), nom.begin(), nom.end());
    const auto debut = std::search(image.begin(), image.end(), entree.begin(), entree.end());
    ASSERT_NE(debut, image.end());
    // Declares records of 21 bytes where the layout has 28; read with that step, every record
    // after the first would be out of place.
    octets::PutU32(&*(debut + PositionTailleArticleEntree), 21);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(image));
    const std::string texte = TexteRefusBase(BaseCourante()->Refus, "Conseils.vok");
    EXPECT_NE(texte.find("Conseils.vok"), std::string::npos) << texte;
    EXPECT_NE(texte.find(nom), std::string::npos) << texte;
    EXPECT_NE(texte.find("taille des fiches"), std::string::npos) << texte;
    // The table stays empty: a refused load does not bring the predefined periods back either.
    EXPECT_EQ(NombrePeriodesSessionConseil(), 0u);
}

TEST_F(PeriodesSessionConseilTest, OlderStreamsOfPeriods)
{
    // Before version 10: 21-byte names without Ident, the ranks translated.
    EnteteBaseCourante().Majeure = 9;
    // The tables are recreated but not initialised, so there are no predefined periods and the
    // three records of the stream can take Idents 1 to 3.
    RecreerToutesLesTables();
    auto nom = [](const std::string& libelle) {
        std::vector<uint8_t> r(21, 0);
        r[0] = uint8_t(libelle.size());
        std::memcpy(&r[1], libelle.data(), libelle.size());
        return r;
    };
    std::vector<uint8_t> flux;
    for (const char* libelle : {"Trimestre 1", "Bilan", "Trimestre 2"}) {
        const std::vector<uint8_t> r = nom(libelle);
        flux.insert(flux.end(), r.begin(), r.end());
    }
    // Starts from empty translations, so those found below come from this stream.
    DetruireTranslations();
    InitialiserTranslations();
    TFluxAncienFormat lecture(flux);
    LirePeriodesSessionConseilDeFlux(lecture, 3, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(NombrePeriodesSessionConseil(), 3u);
    for (uint32_t rang = 1; rang <= 3; ++rang) {
        // AppliquerTranslation replaces its argument with the new number; the copy keeps the
        // loop's counter intact.
        uint32_t periode = rang;
        ASSERT_TRUE(AppliquerTranslation(periode, ContexteTable("PERIODESESSIONCONSEIL"))) << rang;
        EXPECT_EQ(IdentPeriodeSessionConseil(periode), rang);
    }
    // Without the flag the records are passed over; a count beyond what remains, or a name already there,
    // stops the load.
    TFluxAncienFormat passe(flux);
    // The 63 bytes are consumed all the same, so that whatever follows in a stream is read from
    // the right place.
    LirePeriodesSessionConseilDeFlux(passe, 3, false);
    EXPECT_EQ(passe.Reste(), 0u);
    TFluxAncienFormat court(flux);
    // Four records need 84 bytes and the stream holds 63.
    EXPECT_THROW(LirePeriodesSessionConseilDeFlux(court, 4, true), EReadVokError);
    // Lowered by hand after each expected failure, so that it does not carry over to the next
    // load.
    ErreurChargement() = false;
    const std::vector<uint8_t> bilan = nom("BILAN");
    TFluxAncienFormat double_(bilan);
    EXPECT_THROW(LirePeriodesSessionConseilDeFlux(double_, 1, true), EReadVokError);
    ErreurChargement() = false;
    EXPECT_EQ(NombrePeriodesSessionConseil(), 3u);

    // From version 10: the records of the base file, Idents kept.
    EnteteBaseCourante().Majeure = 10;
    // Ident 40 is far from the next free one, which shows that it is taken from the record and not
    // given by the counter.
    const std::array<uint8_t, 28> recent = Enregistrement(40, "Examens");
    TFluxAncienFormat flux28(recent);
    LirePeriodesSessionConseilDeFlux(flux28, 1, true);
    EXPECT_EQ(LibellePeriodeSessionConseil(PeriodeSessionConseilDIdent(40)), "Examens");
}

TEST_F(PeriodesSessionConseilTest, AMergeMapsPeriodsOntoTheirNamesakes)
{
    const int32_t autre = Slot + 1;
    {
        // The other slot is the current base only inside this block; the source is filled here,
        // and the destination is current again afterwards.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerPeriodeSessionConseil("Bilan"));
    }
    ASSERT_TRUE(CreerPeriodeSessionConseil("Examens"));
    // Empty hooks replace the start and end of a phase until the test ends, leaving only the merge
    // of the tables to observe.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // The six predefined periods find their namesakes and are not added again: 6 + "Examens" +
    // "Bilan" = 8.
    EXPECT_EQ(NombrePeriodesSessionConseil(), 8u);
    for (uint32_t source = 1; source <= 6; ++source) {
        uint32_t periode = source;
        ASSERT_TRUE(AppliquerTranslation(periode, ContexteTable("PERIODESESSIONCONSEIL")));
        EXPECT_EQ(periode, PeriodeSessionConseilDIdent(source));
    }
    // "Bilan" is number 7 in the source, but Ident 7 already belongs to "Examens" in the
    // destination, so it arrives with Ident 8.
    uint32_t bilan = 7;
    ASSERT_TRUE(AppliquerTranslation(bilan, ContexteTable("PERIODESESSIONCONSEIL")));
    EXPECT_EQ(LibellePeriodeSessionConseil(bilan), "Bilan");
    EXPECT_EQ(IdentPeriodeSessionConseil(bilan), 8u);
}

TEST_F(PeriodesSessionConseilTest, TheCheckPassesEveryPeriodAndDumpsFollowTheirFormat)
{
    vok::test::MessagesEnregistres boite;
    EXPECT_TRUE(VerifierTablePeriodesSessionConseil(true, true));
    EXPECT_TRUE(boite.Textes().empty());
    const uint32_t p = PeriodeSessionConseilDIdent(2);
    // Bits 0, 2 and 3 choose the number, the Ident and the name. Bit 1, the position, is left out
    // here and dumped alone at the end of the test.
    EXPECT_EQ(TracerPeriodeSessionConseil(p, 0b1101),
              "PeriodeSessionConseil : N°" + std::to_string(p) + "; Ident = 2; Libelle = '" + Nom(1) + "';");
    EXPECT_EQ(TracerPeriodeSessionConseil(p, 0, "fin"), "PeriodeSessionConseil fin");
    // An unknown number gives its own text whatever fields are asked for; the last argument is the
    // indentation in spaces.
    EXPECT_EQ(TracerPeriodeSessionConseil(99, 0b1111, "fin", 2), "  PeriodeSessionConseil N°99 inconnu fin");
    ASSERT_TRUE(LirePeriodeSessionConseil(p));
    EXPECT_EQ(TracerPeriodeSessionConseilCourante(0b10), "PeriodeSessionConseil : Position =        0;");
}

} // namespace test_periodes_session_conseil
