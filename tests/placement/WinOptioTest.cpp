/*
 * Checks how placement weights and preferences are defaulted, corrected on reading, chosen, typed
 * in and shown, against a small school whose courses decide one of the defaults. Most tests write
 * to the settings behind InfosBase() or to ContextePlacement(), call one function, then read back
 * the weights, option bits and modified mark. The criteria descriptors are derived from those
 * settings, so a test that changes the counting unit must call InitialiserDescripteurs before it
 * looks at them.
 */
#include <gtest/gtest.h>

#include "datafile/OuvertureBase.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/files/VclFichi.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/solver/WinOptio.h"
#include "settings/FluxInfosBase.h"
#include "support/EcolePlacement.h"

#include <string>

namespace test_win_optio {

using namespace vok::test;

// The school's teaching courses that are not sons: 11, of which 4 (durations 1 and 3 of a grid of 2
// places an hour) have an odd duration, so more than 10 %.
class OptionsPlacement : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        FixerValeursNouvelleBase(InfosBase());
        InfosBase().NombrePlacesParHeure = 2;
        InitialiserDescripteurs();
        // Cleared last, so that a later Modifiee() reports what the test did and not this
        // preparation.
        EntreeFichierBase(Slot).SetModifie(false);
    }
    void TearDown() override
    {
        // The manual mark is set by entering weight 9; it is dropped here, before the school is
        // taken down, so that it does not reach the next test.
        ContextePlacement().CritereCoursImpairManuel = false;
        InitialiserDescripteurs();
        EcolePlacement::TearDown();
    }
    static bool Modifiee() { return EntreeFichierBase(Slot).Modifie(); }
};

TEST_F(OptionsPlacement, ANewBaseHoldsTheDefaultsItsPanelShowsAsDefaults)
{
    TypeInfosBase infos;
    // Any value other than 50 would do: it shows that InitialiserCriteres writes the factor
    // itself.
    ContextePlacement().FacteurCritereMatiere = 1;
    InitialiserCriteres(infos, ContextePlacement());
    EXPECT_EQ(ContextePlacement().FacteurCritereMatiere, 50);
    EXPECT_EQ(infos.CriteresPlacement, InfosBase().CriteresPlacement);
    EXPECT_EQ(infos.CriteresPlacement[4], 0);
    // Index 4 is left out because a new base holds 0 there, as checked just above.
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u, 9u, 10u})
        EXPECT_EQ(infos.CriteresPlacement[i], PoidsCriteresParDefaut[i]) << i;
    EXPECT_TRUE(PreferencesParDefaut());
    // The odd-courses weight of a new base (-70) is not this school's default (0).
    EXPECT_FALSE(CriteresParDefaut());
    // With 4 odd courses out of 11 (36 %), the reset takes weight 9 from -70 to 0.
    ReinitialiserCriteres();
    EXPECT_TRUE(CriteresParDefaut());
    EXPECT_EQ(InfosBase().CriteresPlacement[9], 0);
    EXPECT_TRUE(Modifiee());
}

// Installed in the reading of the settings; weight 9 follows the school's courses (36 % odd).
TEST_F(OptionsPlacement, ReadCriteriaAreCorrected)
{
    // An assertion that stops the test, since the loop below calls through this pointer.
    ASSERT_EQ(CrochetsFluxInfosBase().NormaliserCriteresPlacement, &CorrigerCriteres);
    struct Cas {
        int32_t Poids4, Poids9, Poids10;
        int32_t Attendu4, Attendu9, Attendu10;
    };
    // A stored -1 in weights 4 and 10 is replaced by -200 and -30, while 0 or 7 is kept. Weight 9
    // changes from -70 to 0 because of this school's courses, but an entered -50 or 12 stays.
    const Cas cas[] = {
        {-1, 0, -1, -200, 0, -30},
        {-200, -70, -30, -200, 0, -30},
        {0, -50, 0, 0, -50, 0},
        {7, 12, 5, 7, 12, 5},
    };
    for (const Cas& c : cas) {
        TypeInfosBase& infos = InfosBase();
        infos.CriteresPlacement[4] = c.Poids4;
        infos.CriteresPlacement[9] = c.Poids9;
        infos.CriteresPlacement[10] = c.Poids10;
        CrochetsFluxInfosBase().NormaliserCriteresPlacement(infos);
        EXPECT_EQ(infos.CriteresPlacement[4], c.Attendu4) << c.Poids4;
        EXPECT_EQ(infos.CriteresPlacement[9], c.Attendu9) << c.Poids9;
        EXPECT_EQ(infos.CriteresPlacement[10], c.Attendu10) << c.Poids10;
    }
}

// Below 10 % of odd courses the odd-courses weight reads -70.
TEST_F(OptionsPlacement, FewOddCoursesGiveTheOddCoursesWeight)
{
    // Thirty more courses of even duration make 4 odd out of 41, about 9.8 %; with 29 the share
    // would be exactly 10 %.
    for (int i = 0; i < 30; ++i)
        Cours(2, {{GProf, prof1}});
    InfosBase().CriteresPlacement[9] = 0;
    CorrigerCriteres(InfosBase());
    EXPECT_EQ(InfosBase().CriteresPlacement[9], -70);
    ReglerCritereCoursImpairParDefaut();
    EXPECT_EQ(DescripteursCriteres()[9].Defaut, -70);
}

// Each case is applied, compared with the raw settings, then read back as the same choice, so
// writing and reading must remain inverses.
TEST_F(OptionsPlacement, EveryChoiceWritesTheSettingsItStandsFor)
{
    struct Cas {
        const char* Quoi;
        TChoixPreferencesPlacement Choix;
        int32_t Poids4, Poids10;
        uint8_t Options;
        bool MiJournee, TrousClasses, TrousProfesseurs;
    };
    TChoixPreferencesPlacement tout;
    tout.RegrouperMiJournee = false;
    tout.RegrouperMemePlage = tout.RepartirMemeMatiere = tout.LaisserTrousDemiHeure = true;
    tout.MaxHorairesMatiereParSemaine = tout.MaxHorairesRessourceParSemaine = true;
    tout.PlagesCommeTrousClasses = tout.PlagesCommeTrousProfesseurs = true;
    TChoixPreferencesPlacement ressource;
    ressource.MaxHorairesRessourceParSemaine = true;
    ressource.PlagesCommeTrousProfesseurs = true;
    // The two PlagesCommeTrous choices are stored inverted: true gives a false CompterTrous
    // setting. The per-week maximum for resources sets two bits at once, 0x0C.
    const Cas cas[] = {
        {"rien", TChoixPreferencesPlacement{}, 0, 0, 0, true, true, true},
        {"tout", tout, -200, -30, 0x0F, false, false, false},
        {"ressources", ressource, 0, 0, 0x0C, true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        InfosBase().OptionsQuinzaine = 0x10; // a bit of no choice stays
        EntreeFichierBase(Slot).SetModifie(false);
        // Emptied so that the count above 0 checked below can only come from statistics recomputed
        // by AppliquerChoixPreferences.
        ContextePlacement().Statistiques = {};
        AppliquerChoixPreferences(ContextePlacement(), c.Choix);
        const TypeInfosBase& infos = InfosBase();
        EXPECT_EQ(infos.CriteresPlacement[4], c.Poids4);
        EXPECT_EQ(infos.CriteresPlacement[10], c.Poids10);
        EXPECT_EQ(infos.OptionsQuinzaine, c.Options | 0x10);
        EXPECT_EQ(infos.RegrouperAutourMiJournee, c.MiJournee);
        EXPECT_EQ(infos.CompterTrousAutourDPClasses, c.TrousClasses);
        EXPECT_EQ(infos.CompterTrousAutourDPProfesseurs, c.TrousProfesseurs);
        EXPECT_TRUE(Modifiee());
        EXPECT_GT(ContextePlacement().Statistiques.Compteur(LigneStatistiques::DemiJourneesLibres, GProf), 0u);
        EXPECT_EQ(LireChoixPreferences(), c.Choix);
    }
    EXPECT_FALSE(PreferencesParDefaut());
    // Either bit of the teachers' and classes' maxima shows the per-week choice.
    InfosBase().OptionsQuinzaine = 0x08;
    EXPECT_TRUE(LireChoixPreferences().MaxHorairesRessourceParSemaine);
    ReinitialiserPreferences(ContextePlacement());
    EXPECT_TRUE(PreferencesParDefaut());
    EXPECT_EQ(InfosBase().OptionsQuinzaine, 0);
}

TEST_F(OptionsPlacement, AWeightEnteredInTheGrid)
{
    struct Cas {
        int32_t Index;
        const char* Texte;
        bool Lu;
        int32_t Attendu;
    };
    // Weights 2 and 9 are stored negated, so " 25 " gives -25, spaces being ignored; weight 1
    // keeps its sign. Refused text leaves the weight as it was. The last text is refused too: the
    // opposite of -2147483648 does not fit in 32 bits.
    const Cas cas[] = {
        {2, " 25 ", true, -25}, {1, "120", true, 120}, {1, "abc", false, 30},
        {1, "12x", false, 30},  {2, "", false, -10},  {9, "z", false, 0},
        {9, "40", true, -40},   {3, "-2147483648", false, -10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        InfosBase().CriteresPlacement = PoidsCriteresParDefaut;
        InfosBase().CriteresPlacement[9] = 0;
        ContextePlacement().CritereCoursImpairManuel = false;
        EntreeFichierBase(Slot).SetModifie(false);
        EXPECT_EQ(SaisirPoidsCritere(ContextePlacement(), c.Index, c.Texte), c.Lu);
        EXPECT_EQ(InfosBase().CriteresPlacement[size_t(c.Index)], c.Attendu);
        // Holds for the refused "z" as well: an attempt on weight 9 is enough to mark it manual.
        EXPECT_EQ(ContextePlacement().CritereCoursImpairManuel, c.Index == 9);
        // The base is marked modified even when the text is refused.
        EXPECT_TRUE(Modifiee());
    }
    // The grid shows minus the weights it stores negated.
    EXPECT_EQ(PoidsAffiche(3), 10);
    EXPECT_EQ(PoidsAffiche(1), 30);
}

TEST_F(OptionsPlacement, DescriptorsFollowTheCountingUnit)
{
    // Held by reference: the checks after the second InitialiserDescripteurs rely on the same
    // descriptors being refreshed in place.
    const auto& d = DescripteursCriteres();
    EXPECT_TRUE(d[9].Visible);
    EXPECT_EQ(d[9].CleLibelle, "WinBouclCoursImpair");
    // The upper bound is padded to four characters, hence the two spaces before 100.
    EXPECT_EQ(TexteBornesCritere(5), "[0 >  100]");
    EXPECT_EQ(TexteBornesCritere(1), "[0 > 1000]");
    for (size_t i : {0u, 4u, 8u, 10u})
        EXPECT_FALSE(d[i].Visible) << i;
    InfosBase().NombrePlacesParHeure = 1;
    InfosBase().AvecSequences = true;
    InitialiserDescripteurs();
    EXPECT_FALSE(d[9].Visible);
    EXPECT_EQ(d[9].CleLibelle, "WinBouclCoursImpairSeq");
    // A hidden row is no part of the defaults.
    InfosBase().CriteresPlacement[9] = -5;
    ReinitialiserCriteres();
    EXPECT_EQ(InfosBase().CriteresPlacement[9], -5);
    EXPECT_TRUE(CriteresParDefaut());
}

} // namespace test_win_optio
