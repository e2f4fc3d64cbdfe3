/*
 * Fills two bases in memory, merges the one in slot 1 into the one in slot 0, and reads the
 * publication dates back from slot 0. Table calls act on the base that NumeroBaseCourante
 * designates, so each step selects its slot before it creates or looks up a record.
 */
#include "publication/WinPublication.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/codes/WinTranslation.h"
#include "model/Fusion.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstring>

// The publications of a base merged into the current one, by the merge engine on two bases of the program's
// tables.
namespace fusion_publication_test {

class FusionPublicationTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase base1{1}, principale{0};
    vok::test::MessagesEnregistres boite;

    void SetUp() override
    {
        // Each slot becomes current before its tables are created, because those calls take no
        // slot. The loop leaves slot 1 current, so a test has to choose its own.
        for (int32_t slot : {0, 1}) {
            TypeInfosBase& infos = InfosBases[size_t(slot)];
            infos.PremierJour = 2;
            infos.NombrePlacesParHeure = 1;
            infos.NombreHeuresParJour = 10;
            infos.DureeHeure = 1.0 / 24;
            infos.NombreJours = 5;
            infos.JoursOuvres = {true, true, true, true, true, false, false};
            infos.DateDebutAnnee = 46265;
            infos.DateFinAnnee = 46265 + 307;
            NumeroBaseCourante = slot;
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
        }
    }
    void TearDown() override { DetruireTranslations(); }

    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static double Semaine(uint8_t genre, uint32_t prof, int32_t w)
    {
        // A missing publication gives -1, which sets it apart from one whose week was cleared to
        // 0.
        if (!ChercherPublication(genre, 0, prof, 0))
            return -1;
        double d = 0;
        // Weeks count from 1 and take 8 bytes each, so week 30 lies 232 bytes into Dates. The
        // value is copied as bytes, which asks nothing of its alignment.
        std::memcpy(&d, reinterpret_cast<const uint8_t*>(PublicationCourante()) + offsetof(TPublication, Dates) + 8 * (w - 1), 8);
        return d;
    }
};

// A record that duplicates one of the current base clears that one's weeks in the three kinds; the others come
// along with their resource.
TEST_F(FusionPublicationTest, ADuplicateClearsTheExistingRecord)
{
    uint32_t martinSource = 0;
    {
        BaseCouranteGuard courante(1);
        martinSource = Professeur("MARTIN");
        const uint32_t durand = Professeur("DURAND");
        // The third argument is a mask of kinds: 1 dates kind 0 alone, while 0b111 further down
        // dates kinds 0, 1 and 2.
        ASSERT_TRUE(DaterPublication(0, martinSource, 1, 100, TypeDomaineHebdomadaire::DeA(1, 52), 0));
        ASSERT_TRUE(DaterPublication(0, durand, 1, 300, TypeDomaineHebdomadaire::DeA(1, 10), 0));
    }
    uint32_t martin = 0;
    {
        BaseCouranteGuard courante(0);
        // MARTIN exists in both bases under the same name, which makes it the duplicate. Its
        // number is read again here, since record numbers belong to one base.
        martin = Professeur("MARTIN");
        ASSERT_TRUE(DaterPublication(0, martin, 0b111, 200, TypeDomaineHebdomadaire::DeA(1, 52), 0));
    }
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    InitialiserTranslations();
    ASSERT_TRUE(FusionnerBases(1, 0, GenreFusion, donnees)) << ::testing::PrintToString(boite.Textes());
    LibererOptionsFusion(donnees.Options);
    // Selects the destination explicitly, whatever base the merge left current.
    NumeroBaseCourante = 0;
    // The source dated MARTIN in kind 0 only, yet all three kinds come out cleared in the
    // destination.
    for (uint8_t genre : {0, 1, 2})
        for (int32_t w : {1, 30, 52})
            EXPECT_EQ(Semaine(genre, martin, w), 0.0) << int(genre) << " " << w;
    ASSERT_TRUE(ChercherProfesseurParNom("DURAND", ""));
    const uint32_t durand = XiNumeroCourant(cadre::Handle(TableProfesseur));
    // Week 10 is the last one dated for DURAND and week 11 the first left at 0, which shows that
    // the range came across unshifted.
    EXPECT_EQ(Semaine(0, durand, 10), 300.0);
    EXPECT_EQ(Semaine(0, durand, 11), 0.0);
    // Three publications for MARTIN, one per kind, and one for DURAND.
    EXPECT_EQ(NombrePublications(), 4u);
}

} // namespace fusion_publication_test
