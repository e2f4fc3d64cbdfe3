/*
 * Exercises the table of duration weightings, where each record is a value over a base with a
 * derived coefficient and an STS-Web flag. A fixture opens a base holding that table in one slot,
 * and most tests start from the seven defaults with Idents 1 to 7. Record functions act on the
 * current record, so a search comes before a change or deletion, while others take a record number
 * obtained from an Ident. The later tests take the same records through stored layouts, saving and
 * loading, old streams, merging and text dumps. The last test needs no base, as it calls only the
 * pure calculation and label functions.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Octets.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace test_win_ponderation {

class WinPonderationTest : public vok::test::TablesDeTest {
protected:
    // The slot of the base under test. The merge test opens its second base in the next one, 17,
    // so both numbers must be free for this fixture.
    static constexpr int32_t Slot = 16;
    WinPonderationTest() : TablesDeTest(Slot, {&TablePonderation}) {}

    // Collects the labels in walk order by moving the current record over the table. A caller that
    // needs a particular current record must search for it again afterwards.
    static std::vector<std::string> Libelles()
    {
        std::vector<std::string> l;
        PourChaquePonderation(1, [&] {
            l.push_back(LibellePonderationCourante());
            // 0 lets the walk go on; the seven labels expected below depend on it.
            return 0;
        });
        return l;
    }
};

TEST_F(WinPonderationTest, NewBaseHoldsTheSevenDefaultsOnce)
{
    const std::vector<std::string> defauts = {"1", "1,25", "0,75", "1,5", "1,75", "2", "0,5"};
    EXPECT_EQ(Libelles(), defauts);
    EXPECT_EQ(IdentPonderation(PonderationParDefaut()), 1u);
    // The defaults again double nothing, and bring back a deleted one.
    ASSERT_TRUE(ChercherPonderationDeValeur(1.5, 1));
    // Deletes the record found just above, since the function takes no number: its one argument is
    // the force flag.
    ASSERT_TRUE(SupprimerPonderation(false));
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreDePonderations(), 7u);
    ASSERT_TRUE(ChercherPonderationDeValeur(1.5, 1));
    // The default that comes back is a new record: 1,5 had Ident 4, but it returns with 8, the
    // next one after the seven defaults.
    EXPECT_EQ(IdentPonderation(XiNumeroCourant(cadre::Article<TPonderation>(TablePonderation))), 8u);
}

TEST_F(WinPonderationTest, CreationsChangesAndIdents)
{
    // For a refused pair, ident and libelle are placeholders that the loop does not read.
    struct Cas {
        double valeur, base;
        bool cree;
        uint32_t ident;
        const char* libelle;
    };
    const Cas cas[] = {
        {1.25, 1, false, 0, ""},     // the pair is there
        {1.25 + 1e-14, 1, false, 0, ""}, // within the tolerance of the pair index
        {2.5, 2, true, 8, "2,5/2"},  // same coefficient, another pair
        {2, 2, true, 9, "2/2"},
        {4, 3, true, 10, "4/3"},
        {3, 0, false, 0, ""},        // a base of 0
        {std::numeric_limits<double>::infinity(), 1, false, 0, ""},
        {std::nan(""), 1, false, 0, ""},
        {1e308, 1e-10, false, 0, ""}, // two finite numbers, a quotient that is not
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        // A refused creation must not use up an Ident. This is why 2,5/2, 2/2 and 4/3 get 8, 9 and
        // 10 in a row, whatever refusals come between them.
        const uint32_t avant = cadre::Etat(TablePonderation)->dernierIdent;
        EXPECT_EQ(CreerPonderation(c.valeur, c.base, false), c.cree);
        if (!c.cree) {
            EXPECT_EQ(cadre::Etat(TablePonderation)->dernierIdent, avant);
            continue;
        }
        const uint32_t p = PonderationDIdent(c.ident);
        ASSERT_NE(p, 0u);
        EXPECT_EQ(LibellePonderation(p), c.libelle);
    }
    // 2.5 / 2 = 1.25, the coefficient of default 2 as well. Uniqueness is on the pair, not on the
    // quotient.
    EXPECT_DOUBLE_EQ(CoefficientPonderation(PonderationDIdent(8)), 1.25);

    // 2/2 is a default weighting for the protections, not for the default.
    ASSERT_TRUE(ChercherPonderationDIdent(9));
    EXPECT_TRUE(EstPonderationParDefaut());
    EXPECT_FALSE(ModifierValeurPonderation(3));
    EXPECT_FALSE(SupprimerPonderation(false));
    // With every bit asked for, the default bit alone comes back: no course or relation holds 2/2,
    // and the default status is enough to block the change and the deletion above.
    EXPECT_EQ(UtilisationsPonderation(0xFFFF), PonderationEstParDefaut);
    EXPECT_EQ(IdentPonderation(PonderationParDefaut()), 1u);
    // The protection covers the pair and the existence of the record, not its STS-Web flag, which
    // can still be changed.
    EXPECT_TRUE(ModifierDepuisSTSWEBPonderation(true));
    EXPECT_EQ(LibelleDepuisSTSWEBCourant(), "Vrai");

    // Value then base: the coefficient follows each step; a pair already there is refused.
    ASSERT_TRUE(ChercherPonderationDIdent(10));
    // 4/3 becomes 5/3 here, then 5/4 = 1.25 once the base changes. Each call checks and stores its
    // own step.
    EXPECT_TRUE(ModifierValeurPonderation(5));
    EXPECT_DOUBLE_EQ(CoefficientPonderationCourante(), 5.0 / 3);
    EXPECT_TRUE(ModifierBasePonderation(4));
    EXPECT_DOUBLE_EQ(CoefficientPonderation(PonderationDIdent(10)), 1.25);
    EXPECT_FALSE(ModifierBasePonderation(0));
    // The first call succeeds and leaves 2,5/4; the second is refused because 2,5/2 is Ident 8.
    // The refusal does not undo the first step, as the next label shows.
    EXPECT_FALSE(ModifierValeurPonderation(2.5) && ModifierBasePonderation(2));
    EXPECT_EQ(LibellePonderation(PonderationDIdent(10)), "2,5/4");
    // The base is not 0, but 2.5 / 1e-310 is beyond the largest double, so the quotient decides
    // the refusal.
    EXPECT_FALSE(ModifierBasePonderation(1e-310));
    EXPECT_FALSE(ModifierValeurPonderation(std::numeric_limits<double>::max()) && ModifierBasePonderation(0.5));
    EXPECT_TRUE(std::isfinite(CoefficientPonderation(PonderationDIdent(10))));
    // Both at once: with 3/4 there, value then base would stop on the way from 2,5/4 to 3/5.
    ASSERT_TRUE(CreerPonderation(3, 4, false));
    ASSERT_TRUE(ChercherPonderationDIdent(10));
    // The base is still 4, so the value 3 alone would make the pair 3/4 that Ident 11 holds.
    EXPECT_FALSE(ModifierValeurPonderation(3));
    // The pair is checked as a whole, so the intermediate 3/4 is not seen and 3/5 goes in.
    EXPECT_TRUE(ModifierPairePonderation(3, 5));
    EXPECT_EQ(LibellePonderation(PonderationDIdent(10)), "3/5");
    // Both refusals must leave the record as it was: neither 3/4, already taken, nor a base of 0
    // may replace half of 3/5.
    EXPECT_FALSE(ModifierPairePonderation(3, 4));
    EXPECT_FALSE(ModifierPairePonderation(1, 0));
    EXPECT_EQ(LibellePonderation(PonderationDIdent(10)), "3/5");

    // Idents are never given twice.
    ASSERT_TRUE(ChercherPonderationDIdent(10));
    ASSERT_TRUE(SupprimerPonderation(false));
    ASSERT_TRUE(CreerPonderation(7, 1, false));
    // 11 went to 3/4, so 7/1 gets 12, although the deletion has just freed 10.
    EXPECT_NE(PonderationDIdent(12), 0u);
    EXPECT_EQ(PonderationDIdent(10), 0u);
}

TEST_F(WinPonderationTest, WeightedDurations)
{
    // Durations are fractions of a day: 1/24 is one hour, and 1440 units per day make the unit a
    // minute.
    const TypeDuree heure{1.0 / 24};
    EXPECT_EQ(AppliquerPonderation(heure, 0.75).Valeur, 0.75 / 24);
    ASSERT_TRUE(CreerPonderation(4, 3, false));
    const double quatreTiers = CoefficientPonderation(PonderationDIdent(8));
    // 60 minutes x 4/3 = 80. The coefficient 4/3 has no exact binary form, yet the count of units
    // must come out as the whole number.
    EXPECT_EQ(DureeEnNombreDUnites(AppliquerPonderation(heure, quatreTiers), 1440), 80);
    EXPECT_EQ(DureeEnNombreDUnites(AppliquerPonderation(heure, CoefficientPonderation(PonderationDIdent(2))), 1440), 75);
    // Record number 0 and an unknown number give a coefficient of 0 and an empty label rather than
    // an error, so a caller that multiplies by the result gets a null duration.
    EXPECT_EQ(CoefficientPonderation(0), 0.0);
    EXPECT_EQ(CoefficientPonderation(99), 0.0);
    EXPECT_EQ(LibellePonderation(99), "");
}

TEST_F(WinPonderationTest, DeletionGivesHoldersTheDefaultByRank)
{
    // Two holders, registered as their units do: each replaces the weighting it holds.
    std::vector<std::string> ordre;
    uint32_t coursDeLaPonderation = 0;
    uint32_t relationDeLaPonderation = 0;
    // Rank 2 is registered before rank 1 on purpose for the check on ordre: the steps must run by
    // rank, not in order of registration.
    cadre::InscrireEtapeSuppression(TablePonderation, 2, [&](uint32_t n) {
        ordre.push_back("relation");
        if (relationDeLaPonderation == n)
            relationDeLaPonderation = PonderationParDefaut();
    });
    cadre::InscrireEtapeSuppression(TablePonderation, 1, [&](uint32_t n) {
        ordre.push_back("cours");
        if (coursDeLaPonderation == n)
            coursDeLaPonderation = PonderationParDefaut();
    });
    cadre::InscrireSondeUtilisation(TablePonderation, BitPonderationCours,
                                    [&](uint32_t n) { return coursDeLaPonderation == n; });
    // Counts the calls of the second probe, to show that a mask without its bit does not run it.
    int32_t sondesRelation = 0;
    cadre::InscrireSondeUtilisation(TablePonderation, BitPonderationRelationCoursRessource, [&](uint32_t n) {
        ++sondesRelation;
        return relationDeLaPonderation == n;
    });

    const uint32_t p = PonderationDIdent(3);
    // Both holders keep the record number of 0,75, not its Ident, so a deletion that left them
    // alone would leave them pointing at a freed record.
    coursDeLaPonderation = relationDeLaPonderation = p;
    ASSERT_TRUE(cadre::Chercher(TablePonderation, p));
    EXPECT_EQ(UtilisationsPonderation(PonderationDansCours), PonderationDansCours);
    EXPECT_EQ(sondesRelation, 0);
    EXPECT_EQ(UtilisationsPonderation(0xFFFF), PonderationDansCours | PonderationDansRelationCoursRessource);
    // Being in use does not block an unforced deletion: the steps move the holders to the default.
    // Only the default status refuses, as shown at the end of the test.
    ASSERT_TRUE(SupprimerPonderation(false));
    EXPECT_EQ(ordre, (std::vector<std::string>{"cours", "relation"}));
    EXPECT_EQ(coursDeLaPonderation, PonderationParDefaut());
    EXPECT_EQ(relationDeLaPonderation, PonderationParDefaut());
    // The record freed is not the next weighting's for any holder.
    ASSERT_TRUE(CreerPonderation(3, 1, false));
    EXPECT_NE(coursDeLaPonderation, PonderationDIdent(8));

    // The default itself: refused without force.
    ASSERT_TRUE(ChercherPonderationParDefaut());
    EXPECT_FALSE(SupprimerPonderation(false));
    // Seven defaults, less 0,75, plus 3/1: the refused deletion has changed nothing.
    EXPECT_EQ(NombreDePonderations(), 7u);
}

TEST_F(WinPonderationTest, StsWebMarks)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    EXPECT_TRUE(MarquerPonderationsDepuisSTSWEB(liste, true));
    // The list takes record numbers, so each Ident is converted first. These three are 1,25, 0,75
    // and 1,75.
    for (uint32_t ident : {2u, 3u, 5u})
        AjouterDansListeTrieeSansDoublon(PonderationDIdent(ident), liste);
    EXPECT_TRUE(MarquerPonderationsDepuisSTSWEB(liste, true));
    // Marking empties the list it is given, so a caller that still needs the numbers must keep its
    // own copy.
    EXPECT_EQ(liste.Nombre, 0u);
    bool nulle = false;
    EXPECT_TRUE(PonderationConnueDeSTSWEB(PonderationDIdent(3), false, nulle));
    EXPECT_FALSE(nulle);
    EXPECT_FALSE(PonderationConnueDeSTSWEB(PonderationDIdent(1), false, nulle));
    // The second argument widens the answer: Ident 1 was not marked and is known only when it is
    // true.
    EXPECT_TRUE(PonderationConnueDeSTSWEB(PonderationDIdent(1), true, nulle));
    // Known by its coefficient: 2.5/2 is 1.25, which STS-Web sent.
    ASSERT_TRUE(CreerPonderation(2.5, 2, false));
    EXPECT_TRUE(PonderationConnueDeSTSWEB(PonderationDIdent(8), false, nulle));
    EXPECT_FALSE(PonderationConnueDeSTSWEB(99, true, nulle));
    // The last argument is an output that tells a number without a record from a weighting that is
    // merely not known.
    EXPECT_TRUE(nulle);
    LibererListeCardinaux(liste);
}

// Builds a record of zeros and writes each 32-bit word at its byte position, low byte first. A
// position needs four bytes left within taille, since nothing here checks it.
std::vector<uint8_t> Enregistrement(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
{
    std::vector<uint8_t> o(taille, 0);
    for (auto [position, valeur] : mots)
        for (size_t i = 0; i < 4; ++i)
            o[position + i] = uint8_t(valeur >> (8 * i));
    return o;
}

TEST_F(WinPonderationTest, StoredLayouts)
{
    // The current layout, byte for byte: 4/3 marked from STS-Web.
    ASSERT_TRUE(CreerPonderation(4, 3, true));
    // The Ident is at 0, the value at 8, the base at 16 and the flag at 24; the rest stays zero.
    // The coefficient has no place in the record, so reading has to work it out.
    std::vector<uint8_t> attendu(32, 0);
    attendu[0] = 8;
    const uint8_t quatre[8] = {0, 0, 0, 0, 0, 0, 0x10, 0x40};
    const uint8_t trois[8] = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
    std::memcpy(&attendu[8], quatre, 8);
    std::memcpy(&attendu[16], trois, 8);
    attendu[24] = 1;
    cadre::EtatTable& e = *cadre::Etat(TablePonderation);
    std::vector<uint8_t> o(32, 0xAA);
    std::fill(o.begin(), o.end(), 0);
    ASSERT_TRUE(ChercherPonderationDIdent(8));
    cadre::EcrireArticle(TablePonderation, e, cadre::Article<TPonderation>(TablePonderation), o.data());
    EXPECT_EQ(o, attendu);

    // Older layouts by version: thousandths over 1, the flag from 11.0.2.0.
    struct Cas {
        uint16_t majeure, mineure, release;
        std::vector<uint8_t> enregistrement;
        double numerateur;
        uint8_t drapeau;
    };
    // Ident 20, then 1250 thousandths, which reads as 1.25 over 1. The flag byte follows at 8, and
    // makes this layout 12 bytes long instead of 8.
    std::vector<uint8_t> douze = Enregistrement({{0, 20}, {4, 1250}}, 12);
    douze[8] = 1;
    const Cas cas[] = {
        {12, 0, 0, douze, 1.25, 1},
        {11, 0, 1, Enregistrement({{0, 21}, {4, 1250}}, 8), 1.25, 0},
    };
    for (const Cas& c : cas) {
        TypeVersion v{};
        v.Majeure = c.majeure;
        v.Mineure = c.mineure;
        v.Revision = c.release;
        // The version alone picks the layout. 11.0.1 comes before the flag was added, so its
        // record has 8 bytes and the flag reads as 0.
        const cadre::Disposition& l = cadre::DispositionPourVersion(TablePonderation, v);
        ASSERT_EQ(l.taille, c.enregistrement.size());
        TPonderation p{};
        ASSERT_TRUE(cadre::LireArticle(TablePonderation, e, l, c.enregistrement.data(), &p, 40));
        // The unary plus hands the macro a temporary instead of a reference to the field, and
        // turns the one-byte flag into an int that prints as a number.
        EXPECT_EQ(+p.Numerateur, c.numerateur);
        EXPECT_EQ(+p.Denominateur, 1.0);
        EXPECT_EQ(+p.DepuisSTSWEB, c.drapeau);
        EXPECT_EQ(+p.Coefficient, c.numerateur);
        // The position is not in the record: it is the 40 passed to the read.
        EXPECT_EQ(+p.Position, 40);
    }

    // A pair that is not two finite numbers is left out.
    std::vector<uint8_t> infini = attendu;
    // 4 over infinity is 0, a finite quotient, so checking the coefficient alone would let this
    // record through. The two numbers must be checked as well.
    octets::PutDouble(&infini[16], std::numeric_limits<double>::infinity());
    TPonderation p{};
    EXPECT_FALSE(cadre::LireArticle(TablePonderation, e, cadre::DispositionCourante(TablePonderation), infini.data(),
                                    &p, 0));
    std::vector<uint8_t> demesure = attendu;
    octets::PutDouble(&demesure[8], 1e308);
    octets::PutDouble(&demesure[16], 1e-10);
    EXPECT_FALSE(cadre::LireArticle(TablePonderation, e, cadre::DispositionCourante(TablePonderation),
                                    demesure.data(), &p, 0));
}

TEST_F(WinPonderationTest, SavedAndLoadedWithTheCoefficientsAndDrops)
{
    ASSERT_TRUE(CreerPonderation(4, 3, false));
    // A record that came from a damaged file: its base is not a number.
    ASSERT_TRUE(ChercherPonderationDIdent(7));
    // Writes straight into the record, past the checks of the Modifier functions, which would
    // refuse this base.
    ASSERT_TRUE(cadre::ModifierCourant(TablePonderation, 2, [](void* a) {
        static_cast<TPonderation*>(a)->Denominateur = std::nan("");
    }));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDePonderations(), 7u);
    EXPECT_EQ(PonderationDIdent(7), 0u);
    // The report gives the records in the file, then those kept: 8 were saved and Ident 7 was
    // dropped.
    EXPECT_EQ(rapports, std::vector<std::string>{"PONDERATION 8/7"});
    EXPECT_DOUBLE_EQ(CoefficientPonderation(PonderationDIdent(8)), 4.0 / 3);
    ASSERT_TRUE(ChercherPonderationDIdent(8));
    EXPECT_DOUBLE_EQ(+cadre::Article<TPonderation>(TablePonderation)->Coefficient, 4.0 / 3);
    ASSERT_TRUE(CreerPonderation(9, 1, false));
    // Numbering goes on after 8: the Ident of the dropped record is not given out again.
    EXPECT_NE(PonderationDIdent(9), 0u);
}

TEST_F(WinPonderationTest, ACopyOfABaseReadInAnOlderLayoutIsWrittenInTheProgramsOwn)
{
    vok::test::DossierTemporaire dossier;
    vok::test::MessagesEnregistres boite;
    // As just read from a version 12 base: the records are 12 bytes long in that file.
    EnteteBaseCourante().Majeure = 12;
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    ASSERT_EQ(BaseCourante()->ChercherTable("PONDERATION")->TailleDeclaree, 12u);
    ASSERT_TRUE(CreerPonderation(4, 3, false));
    const std::string copie = dossier.Fichier("copie.vok");
    ASSERT_TRUE(EnregistrerCopieSous(copie, false)) << ::testing::PrintToString(boite.Textes());

    // Back to the program's own version, so that the tables which receive the copy do not keep the
    // 12-byte layout.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(copie)) << TexteRefusBase(BaseCourante()->Refus, copie);
    EXPECT_EQ(NombreDePonderations(), 8u);
    // Thousandths would have brought 4/3 back as 1.333. The full coefficient shows that the copy
    // holds the pair as two doubles.
    EXPECT_DOUBLE_EQ(CoefficientPonderation(PonderationDIdent(8)), 4.0 / 3);
}

TEST_F(WinPonderationTest, OldStreams)
{
    // The defaults are not put back, so the counts below are those of the stream alone.
    RecreerToutesLesTables();
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    // Thousandths under their ordinals; the duplicate is skipped and reported.
    const std::vector<uint8_t> milliemes = Enregistrement({{0, 1000}, {4, 1500}, {8, 1000}, {12, 333}}, 16);
    TFluxAncienFormat flux(milliemes);
    LirePonderationsAncienneVersion(flux, 4, true);
    // The duplicate is skipped as a record, but its bytes are still consumed; otherwise whatever
    // follows in the stream would be read out of step.
    EXPECT_EQ(flux.Reste(), 0u);
    EXPECT_EQ(NombreDePonderations(), 3u);
    EXPECT_EQ(rapports, std::vector<std::string>{"PONDERATION 4/3"});
    // Rank 4 in the stream became the third record, because the duplicate at rank 3 created none.
    // References by rank therefore have to go through the translation.
    uint32_t rang = 4;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("PONDERATION")));
    EXPECT_EQ(LibellePonderation(rang), "0,333");
    EXPECT_EQ(IdentPonderation(rang), 3u);
    rang = 3;
    // The skipped duplicate leaves no translation for its rank, and the call says so by returning
    // false.
    EXPECT_FALSE(AppliquerTranslation(rang, ContexteTable("PONDERATION")));

    // From 10: current records with their Idents.
    EnteteBaseCourante().Majeure = 10;
    std::vector<uint8_t> recent(32, 0);
    recent[0] = 30;
    octets::PutDouble(&recent[8], 6);
    octets::PutDouble(&recent[16], 5);
    TFluxAncienFormat flux32(recent);
    LirePonderationsAncienneVersion(flux32, 1, true);
    EXPECT_EQ(LibellePonderation(PonderationDIdent(30)), "6/5");
    EXPECT_DOUBLE_EQ(CoefficientPonderation(PonderationDIdent(30)), 1.2);
}

TEST_F(WinPonderationTest, MergeKeepsOrSetsTheStsWebFlagByPhase)
{
    // The table's own copy, without the merge command's steps around each phase.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const int32_t autre = Slot + 1;
        {
            BaseCouranteGuard g(autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            ASSERT_TRUE(ChercherPonderationDeValeur(1.25, 1));
            ASSERT_TRUE(ModifierDepuisSTSWEBPonderation(true));
            ASSERT_TRUE(CreerPonderation(4, 3, true));
        }
        // Each phase starts with empty translations, so a number found below can only come from
        // its own merge.
        DetruireTranslations();
        InitialiserTranslations();
        ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), phase, nullptr));
        // The seven default pairs match those already there, and only 4/3 is added.
        EXPECT_EQ(NombreDePonderations(), 8u);
        uint32_t source = 2; // 1.25 in the other base
        ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("PONDERATION")));
        EXPECT_EQ(IdentPonderation(source), 2u);
        ASSERT_TRUE(cadre::Chercher(TablePonderation, source));
        // For a pair that both bases have, phase 1 keeps the destination's flag and phase 3 takes
        // the source's.
        EXPECT_EQ(LibelleDepuisSTSWEBCourant(), phase == 3 ? "Vrai" : "Faux");
        ASSERT_TRUE(ChercherPonderationDeValeur(4, 3));
        // A weighting that the merge creates brings its own flag, in either phase.
        EXPECT_EQ(LibelleDepuisSTSWEBCourant(), "Vrai");
        // Empties the slot so that the next phase can build its second base there.
        vok::test::LibererEmplacementBase(autre);
    }
}

TEST_F(WinPonderationTest, Dumps)
{
    // Each bit of the mask selects one field: six are set and six fields come out. The numbers are
    // shown with two decimals, unlike in the labels.
    EXPECT_EQ(TracerPonderation(PonderationDIdent(2), 0b1111101),
              "Ponderation : N°2; Ident = 2; Numerateur = 1,25; Denominateur = 1,00; Valeur = 1,25; DepuisSTSWEB = Faux;");
    EXPECT_EQ(TracerPonderation(PonderationDIdent(2), 0, "x"), "Ponderation x");
    // An unknown number is reported in the text instead of failing. The last argument indents the
    // line by that many spaces.
    EXPECT_EQ(TracerPonderation(42, 0b1, "x", 3), "   Ponderation N°42 inconnu x");
}

TEST(Ponderation, WeightedDurationsAndLabels)
{
    const TypeDuree heure{1.0 / 24};
    EXPECT_EQ(AppliquerPonderation(heure, 0.75).Valeur, 0.75 / 24);
    EXPECT_EQ(DureeEnNombreDUnites(AppliquerPonderation(heure, 4.0 / 3), 1440), 80);
    EXPECT_EQ(DureeEnNombreDUnites(AppliquerPonderation(heure, 1.25), 1440), 75);
    // Shown with the decimal separator of the settings; the base only when it is not 1.
    RestoreFrenchFormatSettings();
    EXPECT_EQ(LibelleValeurBase(1.25, 1), "1,25");
    EXPECT_EQ(LibelleValeurBase(2.5, 2), "2,5/2");
    EXPECT_EQ(LibelleValeurBase(4, 3), "4/3");
    EXPECT_EQ(LibelleValeurBase(0.5, 1), "0,5");
}

} // namespace test_win_ponderation
