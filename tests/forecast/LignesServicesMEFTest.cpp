/*
 * Checks how relations between subjects and MEFs become the rows of a service grid: which
 * relations merge, which band heads them, in what order they show and what their cells say. Tests
 * fill the tables, build the rows for a list of MEFs, then read two shared results, the rows
 * themselves and a separate list of indices giving the display order. Helpers leave the record
 * they make current, and later setters rely on that.
 */
#include "forecast/displays/LignesServicesMEF.h"

#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace test_lignes_services_mef {

constexpr double Heure = 1.0 / 24;

class LignesServicesMEFTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 31;
    LignesServicesMEFTest()
        : TablesDeTest(Slot, {&TableMEF, &TableRelationMatiereMEF, &TableMatiere, &TableDiscipline, &TablePonderation,
                              &TableModalite})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        AfficherServicesDesactives = true;
        TypeTriDetailMEF = 0;
    }
    // Rows, sort settings and the show-deactivated switch are globals that outlive a test, so they
    // are reset here. The rows are released before the base class takes down the tables.
    void TearDown() override
    {
        LibererLignesServicesMEF();
        AfficherServicesDesactives = true;
        TypeTriDetailMEF = 0;
        ColonneTriDetailMEF = "ColActivationDetail";
        TablesDeTest::TearDown();
    }

    static uint32_t Matiere(const std::string& code)
    {
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Mef(const std::string& code)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", "Libelle " + code, true)) << code;
        return MEFCourant();
    }
    // A relation of the MEF with its school and GEP hours and its head counts, current.
    static uint32_t Relation(uint32_t mef, const std::string& matiere, double classe = 3, uint32_t effectif = 30,
                             uint32_t parGroupe = 15, uint32_t tete = 0)
    {
        // tete is the number of the main relation for a sub-service, 0 for a row standing alone.
        // The new relation is still current on return, so tests can change further fields right
        // after the call.
        EXPECT_TRUE(CreerRelationMatiereMEF(tete, Matiere(matiere), mef));
        const uint32_t r = RelationMatiereMEFCourante();
        EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(classe * Heure));
        EXPECT_TRUE(ModifierEffectifRelationCourante(effectif));
        EXPECT_TRUE(ModifierEffectifParGroupeRelationCourante(parGroupe));
        return r;
    }
    // Goes through the index list and not the row vector, so the labels come in display order,
    // with the bands among them.
    static std::vector<std::string> Libelles()
    {
        std::vector<std::string> texte;
        for (size_t i : OrdreAffichageServicesMEF())
            texte.push_back(LignesServicesMEF()[i].Libelle);
        return texte;
    }
    // Bands have subject 0 and are skipped. The default 0xFFFFFFFF accepts a row of whichever MEF;
    // a real position picks between rows with the same label, such as FRANC under A and under B.
    static const TLigneServiceMEF& LigneDe(const std::string& libelle, uint32_t positionMEF = 0xFFFFFFFF)
    {
        for (const auto& l : LignesServicesMEF())
            if (l.Libelle == libelle && l.Matiere != 0 && (positionMEF == 0xFFFFFFFF || l.PositionMEF == positionMEF))
                return l;
        // Static, so the reference returned after a failed search stays valid. The failure is
        // recorded but does not stop the test.
        static const TLigneServiceMEF aucune;
        ADD_FAILURE() << libelle;
        return aucune;
    }
    // Rows hold the position of their MEF and not its record number, so the number is converted
    // before comparing.
    static uint32_t Position(uint32_t mef) { return XiPositionDeArticle(cadre::Handle(TableMEF), mef, 3); }
};

TEST_F(LignesServicesMEFTest, OneMefGivesOneRowPerRelationWithoutBand)
{
    const uint32_t a = Mef("A");
    Relation(a, "MATHS");
    Relation(a, "FRANC");
    ConstruireLignesServicesMEF({a});
    ASSERT_EQ(LignesServicesMEF().size(), 2u);
    for (const auto& l : LignesServicesMEF()) {
        EXPECT_NE(l.Matiere, 0u);
        EXPECT_EQ(l.PositionMEF, Position(a));
        EXPECT_EQ(l.Relations.size(), 1u);
    }
    EXPECT_EQ(NombreLignesAffichees(), 2u);
}

TEST_F(LignesServicesMEFTest, IdenticalRelationsOfTwoMefMergeUnderTheCommonBand)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    // MATHS has the same hours in both MEFs and merges although head counts and group sizes
    // differ. FRANC has 4 hours against 5 and stays apart.
    const uint32_t ra = Relation(a, "MATHS", 3, 30, 15), rb = Relation(b, "MATHS", 3, 25, 12);
    Relation(a, "FRANC", 4);
    Relation(b, "FRANC", 5); // other hours: not merged
    // B is passed first, yet A's band must come before B's in the result.
    ConstruireLignesServicesMEF({b, a});

    const TLigneServiceMEF& maths = LigneDe("MATHS");
    // Position 0 marks the row shared by the two MEFs. Its head count is the sum 30 + 25 = 55, and
    // group sizes 15 and 12 cannot be given as one number, hence XX.
    EXPECT_EQ(maths.PositionMEF, 0u);
    EXPECT_EQ(maths.Effectif, 55u);
    EXPECT_EQ(TexteEffectifParGroupeService(maths), "XX");
    // The relation numbers are kept in ascending order, whatever the order of the MEFs given.
    EXPECT_EQ(maths.Relations, (std::vector<uint32_t>{std::min(ra, rb), std::max(ra, rb)}));
    EXPECT_EQ(LigneDe("FRANC", Position(a)).Effectif, 30u);
    EXPECT_EQ(LigneDe("FRANC", Position(b)).Effectif, 30u);
    // The common band, then each MEF's band with its own rows.
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"Matières communes aux MEF", "MATHS", "Libelle A", "FRANC",
                                                     "Libelle B", "FRANC"}));

    // The same pupils per group stay a number.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, rb));
    // The search just above takes over from B's FRANC, the last relation created, so the setter
    // reaches B's MATHS.
    ASSERT_TRUE(ModifierEffectifParGroupeRelationCourante(15));
    ConstruireLignesServicesMEF({a, b});
    EXPECT_EQ(TexteEffectifParGroupeService(LigneDe("MATHS")), "15");
}

TEST_F(LignesServicesMEFTest, TwoIdenticalRelationsOfOneMefStayTwoRows)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    Relation(a, "MATHS");
    Relation(a, "MATHS");
    Relation(b, "MATHS");
    ConstruireLignesServicesMEF({a, b});
    std::vector<size_t> tailles;
    for (const auto& l : LignesServicesMEF())
        if (l.Matiere != 0)
            tailles.push_back(l.Relations.size());
    // One of A's two relations pairs with B's and the other stays alone, giving sizes 2 and 1.
    // Sorting leaves open which of the two found the partner.
    std::sort(tailles.begin(), tailles.end());
    EXPECT_EQ(tailles, (std::vector<size_t>{1, 2}));
}

TEST_F(LignesServicesMEFTest, HiddenDeactivatedServicesAreNotCountedButBandsAre)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    Relation(a, "MATHS");
    Relation(a, "FRANC");
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));
    Relation(b, "ANGL");
    AfficherServicesDesactives = false;
    ConstruireLignesServicesMEF({a, b});
    EXPECT_TRUE(AUnServiceDesactive());
    // MATHS, ANGL and the two MEF bands.
    EXPECT_EQ(NombreLignesAffichees(), 4u);
    // A hidden service keeps its place in the order list, behind the 4 entries counted as shown,
    // so the list is longer than the count.
    EXPECT_EQ(Libelles().back(), "FRANC");
}

TEST_F(LignesServicesMEFTest, EverySortGivesAStableOrderWithItsTieBreaks)
{
    const uint32_t a = Mef("A");
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    Relation(a, "ZOO", 2, 12);
    ASSERT_TRUE(ModifierDisciplineRelationCourante(lettres));
    Relation(a, "BIO", 3, 30);
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));
    Relation(a, "CHIM", 1, 30);
    Relation(a, "ART", 4, 12);

    ConstruireLignesServicesMEF({a});
    struct Cas {
        const char* colonne;
        std::vector<std::string> ordre;
    };
    // Activity puts the deactivated BIO last; discipline puts ZOO, the one row that has one,
    // first; head count gives 12 (ART, ZOO) then 30 (BIO, CHIM); hours run 1, 2, 3, 4. Ties fall
    // back to subject order.
    const std::vector<Cas> cas = {
        {"ColActivationDetail", {"ART", "CHIM", "ZOO", "BIO"}},
        {"ColMatiereDetail", {"ART", "BIO", "CHIM", "ZOO"}},
        {"ColDisciplineMatiere", {"ZOO", "ART", "BIO", "CHIM"}},
        {"ColEffectif", {"ART", "ZOO", "BIO", "CHIM"}},
        {"ColDureeEnseigneeETA", {"CHIM", "ZOO", "BIO", "ART"}},
    };
    for (const auto& c : cas) {
        AppliquerColonneTriDetailMEF(c.colonne);
        EXPECT_EQ(Libelles(), c.ordre) << c.colonne;
    }
    // Every type orders the rows in one way, the same each time, with no two keys alike.
    for (int32_t type = 0; type <= 14; ++type) {
        // Computing the keys again must not be influenced by the order the previous pass left.
        CalculerClesTriServices(type);
        const std::vector<std::string> une = Libelles();
        CalculerClesTriServices(type);
        EXPECT_EQ(Libelles(), une) << type;
        // As many distinct pairs as rows means that no two rows tie, so the order cannot depend on
        // the sort algorithm.
        std::set<std::pair<int64_t, int64_t>> cles;
        for (const auto& l : LignesServicesMEF())
            cles.emplace(l.CleTri.Valeur, l.CleTri.Rang);
        EXPECT_EQ(cles.size(), LignesServicesMEF().size()) << type;
    }
}

// The keys once packed value and rank into one number: past 100 rows the rank spilled into the head count.
TEST_F(LignesServicesMEFTest, HeadCountOrderHoldsPastAHundredRows)
{
    const uint32_t a = Mef("A");
    for (int i = 0; i < 120; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "M%03d", i);
        // Odd subjects get 1 pupil and even ones 2, so neighbours in subject order have different
        // counts, and 60 ones must come before 60 twos.
        Relation(a, code, 1, i % 2 ? 1 : 2);
    }
    TypeTriDetailMEF = 3;
    // The sort type is set beforehand because the build itself orders the rows with it.
    ConstruireLignesServicesMEF({a});
    uint32_t precedent = 0;
    for (size_t i : OrdreAffichageServicesMEF()) {
        EXPECT_GE(LignesServicesMEF()[i].Effectif, precedent);
        precedent = LignesServicesMEF()[i].Effectif;
    }
}

TEST_F(LignesServicesMEFTest, SubServicesFollowTheirMotherUnderEverySort)
{
    const uint32_t a = Mef("A");
    const uint32_t tete = Relation(a, "ZOO", 2, 30);
    Relation(a, "BIO", 3, 12);
    // By head count alone the order would be ZOOA 5, BIO 12, ZOO 30, ZOOB 40, which splits the
    // group; the sub-services must stay right behind their main row.
    Relation(a, "ZOOA", 1, 5, 15, tete);
    Relation(a, "ZOOB", 1, 40, 15, tete);
    for (int32_t type = 0; type <= 13; ++type) {
        TypeTriDetailMEF = type;
        ConstruireLignesServicesMEF({a});
        const std::vector<std::string> ordre = Libelles();
        const auto z = std::find(ordre.begin(), ordre.end(), "ZOO");
        ASSERT_LE(z + 3, ordre.end()) << type;
        EXPECT_EQ(std::vector<std::string>(z, z + 3), (std::vector<std::string>{"ZOO", "ZOOA", "ZOOB"})) << type;
    }
    EXPECT_TRUE(LigneDe("ZOO").ASousServices);
    EXPECT_TRUE(LigneDe("ZOOA").EstSousService);
    EXPECT_EQ(LigneDe("ZOOA").RelationPrincipale, tete);
}

TEST_F(LignesServicesMEFTest, CellTexts)
{
    const uint32_t a = Mef("A");
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    Relation(a, "MATHS", 3, 28, 0);
    ASSERT_TRUE(ModifierDisciplineRelationCourante(lettres));
    ASSERT_TRUE(ModifierPonderationRelationMatiereMEFCourante(ponderation));
    ASSERT_TRUE(ModifierModaliteDElectionRelationCourante(2));
    ASSERT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(1 * Heure));
    // Minimum 2 and maximum 4 differ, so the pair is shown and the GEP taught hours stay empty.
    // FRANC has 4 and 4, so its pair is empty and the single figure shows.
    ASSERT_TRUE(ModifierDureesMinimumMaximum(2 * Heure, 4 * Heure));
    Relation(a, "FRANC", 0, 30, 12);
    ASSERT_TRUE(ModifierDureesMinimumMaximum(4 * Heure, 4 * Heure));
    ASSERT_TRUE(ModifierDureeDedoubleeRelationCourante(1 * Heure));
    // Sets the school's class hours to zero once the GEP durations are in, so the school and pupil
    // cells are read at zero.
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(0));
    ConstruireLignesServicesMEF({a});

    const TLigneServiceMEF& m = LigneDe("MATHS");
    EXPECT_EQ(TexteLibelleService(m), "MATHS");
    EXPECT_EQ(TexteDisciplineService(m), LibelleDeDiscipline(lettres) + " (LETTRES)");
    EXPECT_EQ(TexteEffectifService(m), "28");
    EXPECT_EQ(TexteEffectifParGroupeService(m), "-");
    EXPECT_EQ(TextePonderationService(m), "3/2");
    EXPECT_EQ(TexteModaliteService(m), "O");
    EXPECT_EQ(TexteDureeMinMaxGEP(m), TOutilDuree::DureeEnChaine(TypeDuree{2 * Heure}) + "/" +
                                          TOutilDuree::DureeEnChaine(TypeDuree{4 * Heure}));
    EXPECT_EQ(TexteDureeEnseigneeGEP(m), "");
    EXPECT_EQ(TexteDureeDedoubleeGEP(m), "");
    EXPECT_EQ(TexteDureeEnseigneeETA(m), TOutilDuree::DureeEnChaine(TypeDuree{3 * Heure}));
    EXPECT_EQ(TexteDureeDedoubleeETA(m), TOutilDuree::DureeEnChaine(TypeDuree{1 * Heure}));
    EXPECT_EQ(TexteDureeReduiteETA(m), "");
    EXPECT_EQ(TexteDureeEnseigneeEleve(m), TOutilDuree::DureeEnChaine(TypeDuree{4 * Heure}));

    const TLigneServiceMEF& f = LigneDe("FRANC");
    EXPECT_EQ(TexteDisciplineService(f), "");
    EXPECT_EQ(TexteEffectifParGroupeService(f), "12");
    EXPECT_EQ(TexteModaliteService(f), "");
    EXPECT_EQ(TexteDureeMinMaxGEP(f), "");
    // The 4 hours of minimum and maximum less the 1 split hour leave 3.
    EXPECT_EQ(TexteDureeEnseigneeGEP(f), TOutilDuree::DureeEnChaine(TypeDuree{3 * Heure}));
    EXPECT_EQ(TexteDureeDedoubleeGEP(f), TOutilDuree::DureeEnChaine(TypeDuree{1 * Heure}));
    EXPECT_EQ(TexteDureeEnseigneeETA(f), "");
    EXPECT_EQ(TexteDureeEnseigneeEleve(f), "");
}

} // namespace test_lignes_services_mef
