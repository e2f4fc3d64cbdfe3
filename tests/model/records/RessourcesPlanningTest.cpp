/*
 * Tests the list of resources chosen for the planning: the order of its rows, adding and removing,
 * the defaults for days and options, and the saved form. Rows, day range and room options are
 * process-wide, so the fixture saves the numbers, puts them back and destroys the rows after each
 * test. The saved form is a run of length-prefixed blocks: first day, last day, visible days, row
 * count, a 24-byte record per row, then one options byte. The tests build such runs by hand,
 * compare them with what is written and read back damaged ones.
 */
#include "framework/base/Octets.h"
#include "framework/base/Streams.h"
#include "model/records/GenresRessources.h"
#include "model/records/RessourcesPlanning.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vok::test {
namespace {

// The planning's process-wide values, put back after each test.
struct EtatPlanningSauve {
    // These initialisers read the globals when the fixture is constructed, before SetUp or the
    // test body can change them; the destructor writes them back.
    int32_t P = PremierJourPlanning, D = DernierJourPlanning, N = NombreJoursVisibles, J = JourPlanning;
    int32_t PP = PremierJourPlanningPole, DP = DernierJourPlanningPole, NP = NombreJoursVisiblesPole;
    uint8_t O = OptionsSallesPlanning;
    ~EtatPlanningSauve()
    {
        DetruireRessourcesPlanning();
        PremierJourPlanning = P, DernierJourPlanning = D, NombreJoursVisibles = N, JourPlanning = J;
        PremierJourPlanningPole = PP, DernierJourPlanningPole = DP, NombreJoursVisiblesPole = NP;
        OptionsSallesPlanning = O;
    }
};

class RessourcesPlanningTest : public EcolePlacement {
protected:
    void TearDown() override
    {
        // The rows are dropped before the base class takes its school down. The destructor of etat
        // makes the same call again, so it has to work when no rows are left.
        DetruireRessourcesPlanning();
        EcolePlacement::TearDown();
    }
    // (chosen genre, chosen resource) of the rows, in the planning's order.
    static std::vector<std::pair<uint8_t, uint32_t>> Lignes()
    {
        std::vector<std::pair<uint8_t, uint32_t>> r;
        for (const TRessourcePlanning& p : RessourcesPlanning())
            r.emplace_back(p.GenreChoisi, p.RessourceChoisie);
        return r;
    }
    // Appends one block: a 32-bit length, then the content. U32(1) thus takes 8 bytes, the length
    // 4 followed by the value 1.
    static void Bloc(std::vector<uint8_t>& o, const std::vector<uint8_t>& contenu)
    {
        uint8_t t[4];
        octets::PutU32(t, static_cast<uint32_t>(contenu.size()));
        o.insert(o.end(), t, t + 4);
        o.insert(o.end(), contenu.begin(), contenu.end());
    }
    static std::vector<uint8_t> U32(uint32_t v)
    {
        std::vector<uint8_t> o(4);
        octets::PutU32(o.data(), v);
        return o;
    }
    // Two halves of 12 bytes, the resource shown first and the one chosen second: genre in one
    // byte, ident at +4, position at +8. The three bytes after each genre stay zero, and the
    // comparison with the written stream depends on that.
    static std::vector<uint8_t> Enregistrement(uint8_t ga, uint32_t ia, uint32_t ra, uint8_t gc, uint32_t ic, uint32_t rc)
    {
        std::vector<uint8_t> o(24, 0);
        o[0] = ga;
        octets::PutU32(o.data() + 4, ia);
        octets::PutU32(o.data() + 8, ra);
        o[12] = gc;
        octets::PutU32(o.data() + 16, ic);
        octets::PutU32(o.data() + 20, rc);
        return o;
    }
    EtatPlanningSauve etat;
};

TEST_F(RessourcesPlanningTest, APartFollowsItsClassAndARoomItsTopGroupWhateverTheirNames)
{
    // A part named to sort before every class still comes right after its class.
    ASSERT_TRUE(CreerPartition("Groupes", classe2, GenreGeneration::PourDedoublement));
    const uint32_t partition2 = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("0B", classe2, partition2, false));
    const uint32_t partie0B = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));

    // Added in a mixed order, so that the order checked below comes from the planning and not from
    // the calls.
    for (auto [g, r] : {std::pair{GSalle, salle1}, {GClasse, classe2}, {GPartie, partie0B}, {GPartie, partie2},
                        {GProf, prof2}, {GClasse, classe1}, {GSalle, salle2}, {GSalle, salleGroupe}, {GPartie, partie1}})
        EXPECT_TRUE(AjouterRessourcePlanning(g, r)) << int(g) << " " << r;

    // Teachers, then classes each followed by its parts, then rooms: the room "S101" of the group "Sciences"
    // stands under the group, beside it rather than in its own place by name.
    const std::vector<std::pair<uint8_t, uint32_t>> attendu = {
        {GProf, prof2},     {GClasse, classe1}, {GPartie, partie1},   {GPartie, partie2}, {GClasse, classe2},
        {GPartie, partie0B}, {GSalle, salle2},  {GSalle, salle1}, {GSalle, salleGroupe}};
    EXPECT_EQ(Lignes(), attendu);
    const std::vector<TRessourcePlanning> r = RessourcesPlanning();
    // Row 2 is partie1, shown under its class but still chosen as a part. Row 7 is salle1: its
    // shown rank is the position of the group, its chosen rank its own position.
    EXPECT_EQ(r[2].GenreAffiche, GClasse);
    EXPECT_EQ(r[2].RessourceAffichee, classe1);
    EXPECT_EQ(r[7].RessourceAffichee, salleGroupe);
    EXPECT_EQ(r[7].RangAffiche, PositionDeRessource(GSalle, salleGroupe));
    EXPECT_EQ(r[7].RangChoisi, PositionDeRessource(GSalle, salle1));
}

TEST_F(RessourcesPlanningTest, AddRemoveAndEmptySayWhetherTheTableChanged)
{
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof2));
    p->NombreDOccurences = 2;
    ASSERT_TRUE(XiModifier(p));

    EXPECT_FALSE(AjouterRessourcePlanning(GProf, prof2)); // several occurrences: refused
    EXPECT_FALSE(AjouterRessourcePlanning(GProf, 0));
    EXPECT_FALSE(AjouterRessourcePlanning(7, prof1));
    EXPECT_TRUE(AjouterRessourcePlanning(GProf, prof1));
    EXPECT_FALSE(AjouterRessourcePlanning(GProf, prof1)); // already there
    // A room of two occurrences is no teacher: it may be chosen.
    EXPECT_TRUE(AjouterRessourcePlanning(GSalle, salle2));
    EXPECT_EQ(NombreRessourcesPlanning(), 2u);

    EXPECT_FALSE(RetirerRessourcePlanning(GClasse, classe1));
    EXPECT_TRUE(RetirerRessourcePlanning(GProf, prof1));
    EXPECT_FALSE(RetirerRessourcePlanning(GProf, prof1));
    // The room is still in the table, so emptying it reports a change; the second call finds
    // nothing to remove.
    EXPECT_TRUE(ViderRessourcesPlanning());
    EXPECT_FALSE(ViderRessourcesPlanning());
    EXPECT_EQ(NombreRessourcesPlanning(), 0u);
}

TEST_F(RessourcesPlanningTest, DayDefaultsFollowTheOpenDaysAndRoomFlagsTheOptions)
{
    // Other values are set first so that the reset can be seen: five open days give days 0 to 4, 5
    // visible, starting on day 0, and the room options return to 7.
    PremierJourPlanning = 2, DernierJourPlanning = 3, NombreJoursVisibles = 1, JourPlanning = 3;
    OptionsSallesPlanning = 1;
    InitialiserJoursPlanning();
    EXPECT_EQ(std::tuple(PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles, JourPlanning),
              std::tuple(0, 4, 5, 0));
    EXPECT_EQ(OptionsSallesPlanning, 7);
    // With a day count of 0 the range falls back to six days, 0 to 5, instead of ending at -1.
    InfosBase().NombreJours = 0;
    InitialiserJoursPlanningPole();
    EXPECT_EQ(std::tuple(PremierJourPlanningPole, DernierJourPlanningPole, NombreJoursVisiblesPole),
              std::tuple(0, 5, 6));

    // Each option bit adds its own flag to a base of 8: bit 0 adds 64, bit 1 adds 16, bit 2 adds
    // 128. Options 6 therefore give 8 + 16 + 128 = 152.
    const std::pair<uint8_t, uint32_t> cas[] = {{0, 8}, {1, 72}, {2, 24}, {4, 136}, {7, 216}, {6, 152}};
    for (auto [options, drapeaux] : cas)
        EXPECT_EQ(DrapeauxListeSallesPlanning(options), drapeaux) << int(options);
}

TEST_F(RessourcesPlanningTest, TheBlockIsWrittenAsTheLayoutLeavingOutAResourceWithoutIdentifier)
{
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof1));
    ASSERT_TRUE(AjouterRessourcePlanning(GProf, prof2));
    ASSERT_TRUE(AjouterRessourcePlanning(GPartie, partie1));
    PremierJourPlanning = 1, DernierJourPlanning = 3, NombreJoursVisibles = 2;
    OptionsSallesPlanning = 5;
    // The second teacher lost its identifier.
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, prof2));
    // The row stays in the planning, but the saved form identifies resources by ident, so the
    // writer skips this one and the count it stores is 2, not 3.
    p->Ident = 0;
    ASSERT_TRUE(XiModifier(p));

    TMemoryStream flux;
    ASSERT_TRUE(EcrireRessourcesPlanning(&flux));
    std::vector<uint8_t> attendu;
    Bloc(attendu, U32(1));
    Bloc(attendu, U32(3));
    Bloc(attendu, U32(2));
    Bloc(attendu, U32(2));
    Bloc(attendu, Enregistrement(GProf, IdentRessource(GProf, prof1), PositionDeRessource(GProf, prof1), GProf,
                                 IdentRessource(GProf, prof1), PositionDeRessource(GProf, prof1)));
    Bloc(attendu, Enregistrement(GClasse, IdentRessource(GClasse, classe1), PositionDeRessource(GClasse, classe1),
                                 GPartie, IdentRessource(GPartie, partie1), PositionDeRessource(GPartie, partie1)));
    Bloc(attendu, {5});
    EXPECT_EQ(flux.Octets(), attendu);

    // Read back into an empty planning: the other rows and the options come back.
    ViderRessourcesPlanning();
    // Days and options go back to their defaults first, so 1, 3, 2 and 5 can only come from the
    // stream, which also has to be rewound.
    InitialiserJoursPlanning();
    flux.SetPosition(0);
    EXPECT_TRUE(LireRessourcesPlanning(&flux));
    EXPECT_EQ((Lignes()), (std::vector<std::pair<uint8_t, uint32_t>>{{GProf, prof1}, {GPartie, partie1}}));
    EXPECT_EQ(std::tuple(PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles), std::tuple(1, 3, 2));
    EXPECT_EQ(OptionsSallesPlanning, 5);
    EXPECT_TRUE(LireRessourcesPlanning(nullptr));
    EXPECT_TRUE(EcrireRessourcesPlanning(nullptr));
}

TEST_F(RessourcesPlanningTest, AShortOrCraftedBlockStopsKeepingWhatWasRead)
{
    const uint32_t id1 = IdentRessource(GProf, prof1), id2 = IdentRessource(GClasse, classe2);
    auto entete = [](uint32_t p, uint32_t d, uint32_t n, uint32_t count) {
        std::vector<uint8_t> o;
        for (uint32_t v : {p, d, n, count})
            Bloc(o, U32(v));
        return o;
    };
    struct Cas {
        const char* Nom;
        std::vector<uint8_t> Octets;
        bool Resultat;
        size_t Lignes;
        uint8_t Options;
    };
    std::vector<uint8_t> deux = entete(1, 2, 2, 2);
    Bloc(deux, Enregistrement(0, id1, 0, GProf, id1, 0));
    // Copied while deux holds a single record; the second is added to deux right after, so these
    // lines can't change places.
    std::vector<uint8_t> coupe = deux;
    Bloc(deux, Enregistrement(2, id2, 0, GClasse, id2, 0));
    std::vector<uint8_t> complet = deux;
    Bloc(complet, {3});
    coupe.insert(coupe.end(), {24, 0, 0, 0, 2, 0}); // the second record cut short
    std::vector<uint8_t> long_ = entete(1, 2, 2, 1);
    Bloc(long_, std::vector<uint8_t>(30, 0)); // a record of another size
    Bloc(long_, {3});
    // The count announces 2147483647 rows while 5 bytes follow; the read has to end at the first
    // block that is not a record.
    std::vector<uint8_t> enorme = entete(1, 2, 2, 0x7FFFFFFF);
    Bloc(enorme, {3});
    std::vector<uint8_t> jours = entete(9, 2000000000, 4, 0);
    Bloc(jours, {3});
    std::vector<uint8_t> ident = entete(0, 4, 5, 1);
    Bloc(ident, Enregistrement(0, 0, 0, GProf, 999999, 0)); // no such teacher: dropped
    Bloc(ident, {1});
    // A damaged structure returns false and keeps the rows read so far, with the options still at
    // 7. Days out of range or an unknown ident are not failures: the read goes on to the options
    // and returns true.
    const Cas cas[] = {
        {"complet", complet, true, 2, 3},
        {"sans options", deux, false, 2, 7},
        {"enregistrement coupe", coupe, false, 1, 7},
        {"enregistrement long", long_, false, 0, 7},
        {"nombre enorme", enorme, false, 0, 7},
        {"jours hors de la base", jours, true, 0, 3},
        {"identifiant inconnu", ident, true, 0, 1},
        {"vide", {}, false, 0, 7},
        {"entete coupee", {4, 0, 0, 0, 1, 0}, false, 0, 7},
    };
    for (const Cas& c : cas) {
        ViderRessourcesPlanning();
        // Also sets the options to 7, the value that a case stopping before the options block must
        // still show.
        InitialiserJoursPlanning();
        TMemoryStream flux(c.Octets);
        EXPECT_EQ(LireRessourcesPlanning(&flux), c.Resultat) << c.Nom;
        EXPECT_EQ(NombreRessourcesPlanning(), c.Lignes) << c.Nom;
        EXPECT_EQ(OptionsSallesPlanning, c.Options) << c.Nom;
        // A length greater than what is left must not move the position past the end.
        EXPECT_LE(flux.Position(), static_cast<int64_t>(c.Octets.size())) << c.Nom;
    }
    // Days outside the base's open days give the defaults; a sound range is taken.
    ViderRessourcesPlanning();
    TMemoryStream flux(jours);
    LireRessourcesPlanning(&flux);
    EXPECT_EQ(std::tuple(PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles), std::tuple(0, 4, 5));
    TMemoryStream flux2(complet);
    LireRessourcesPlanning(&flux2);
    EXPECT_EQ(std::tuple(PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles), std::tuple(1, 2, 2));
}

} // namespace
} // namespace vok::test
