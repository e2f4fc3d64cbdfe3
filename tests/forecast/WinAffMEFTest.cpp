#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinAffMEF.h"
#include "forecast/tables/WinAffPrevisionElevesParStructure.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "lists/WinColon.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "support/TableColonnesDuGenre.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_win_aff_mef {

class WinAffMEFTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    vok::test::GardeValeur<uint8_t> gardeTri{ModeTriListeMEF()};
    WinAffMEFTest() : TablesDeTest(Slot, {&TableMEF, &TableNiveau, &TableClasse, &TableRelationClasseMEF, &TableMatiere}) {}
    void TearDown() override
    {
        LibererContenuListeMEF();
        TablesDeTest::TearDown();
    }

    static uint32_t Mef(const char* code, const char* nom, uint32_t effectif, uint32_t parClasse, uint32_t niveau,
                        const char* code2 = "")
    {
        EXPECT_TRUE(CreerMEF(code, code2, "", nom, true)) << code;
        const uint32_t m = MEFCourant();
        EXPECT_TRUE(ModifierEffectifMEFCourant(effectif));
        EXPECT_TRUE(ModifierEffectifParClasseMEFCourant(parClasse));
        if (niveau != 0)
            EXPECT_TRUE(ModifierNiveauMEFCourant(niveau));
        return m;
    }
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClasse(nom)) << nom;
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static std::vector<std::string> Ordre(uint8_t mode)
    {
        ModeTriListeMEF() = mode;
        RemplirContenuListeMEF();
        std::vector<std::string> codes;
        for (const TLigneContenuMEF& l : ContenuListeMEF())
            codes.push_back(l.Code);
        return codes;
    }
};

// Each sort mode as the list shows it: a zero head count, a zero class size and a missing level come last.
TEST_F(WinAffMEFTest, EachSortModeOrdersTheRowsWithMissingValuesLast)
{
    EXPECT_TRUE(Ordre(ModeTriMEF::Libelle).empty()) << "a base without MEF shows no row";
    const uint32_t sixieme = NiveauDeRang(1), troisieme = NiveauDeRang(4);
    ASSERT_NE(sixieme, 0u);
    ASSERT_NE(troisieme, 0u);
    Mef("A1", "zeta", 0, 28, troisieme, "Z");
    Mef("B1", "Alpha", 120, 0, 0, "y");
    Mef("C1", "beta", 60, 25, sixieme, "X");
    const struct {
        uint8_t Mode;
        std::vector<std::string> Attendu;
    } cas[] = {
        {ModeTriMEF::Libelle, {"B1", "C1", "A1"}},            // case ignored
        {ModeTriMEF::Code, {"A1", "B1", "C1"}},
        {ModeTriMEF::Effectif, {"C1", "B1", "A1"}},           // 0 after all others
        {ModeTriMEF::Niveau, {"A1", "C1", "B1"}},             // level labels in order, no level last
        {ModeTriMEF::EffectifParClasse, {"C1", "A1", "B1"}},  // 0 ("-") last
        {ModeTriMEF::Code2, {"C1", "B1", "A1"}},              // case ignored
    };
    for (const auto& c : cas)
        EXPECT_EQ(Ordre(c.Mode), c.Attendu) << "mode " << int(c.Mode);
    // Mode 0 keeps the keys of the last sort.
    ModeTriListeMEF() = ModeTriMEF::Effectif;
    RemplirContenuListeMEF();
    CalculerCleTriMEF(ModeTriMEF::Aucun);
    EXPECT_EQ(ContenuListeMEF().front().Code, "C1");
    EXPECT_EQ(ContenuListeMEF().back().CleTri, CleTriMEFAbsente);
    // Rows and MEF found both ways.
    const uint32_t c1 = ContenuListeMEF().front().MEF;
    EXPECT_EQ(MEFALaLigne(1), c1);
    EXPECT_EQ(LigneDuMEF(c1), 1u);
    EXPECT_EQ(MEFALaLigne(4), 0u);
}

// The creation row makes the MEF by hand with its row; a code pair already there is refused and adds nothing.
TEST_F(WinAffMEFTest, TheCreationRowMakesTheMefAndRefusesATakenCodePair)
{
    RemplirContenuListeMEF();
    TLigneContenuMEF attente;
    attente.LibelleLong = "6EME BILANGUE";
    attente.Code = "10010";
    ASSERT_TRUE(CreerMEFDeLigneCreation(attente));
    ASSERT_EQ(ContenuListeMEF().size(), 1u);
    EXPECT_EQ(ContenuListeMEF()[0].LibelleLong, "6EME BILANGUE");
    EXPECT_TRUE(ContenuListeMEF()[0].CreationManuelle);
    EXPECT_EQ(NombreDeMEF(), 1u);
    attente.LibelleLong = "autre";
    EXPECT_FALSE(CreerMEFDeLigneCreation(attente));
    EXPECT_EQ(NombreDeMEF(), 1u);
    EXPECT_EQ(ContenuListeMEF().size(), 1u);
}

// The MEF of a set of classes: the states, their cycles, "none" and what applying them changes.
TEST_F(WinAffMEFTest, TheMefSelectionOfClassesCyclesAndApplies)
{
    const uint32_t a = Classe("4A"), b = Classe("4B");
    const uint32_t certains = Mef("M1", "un", 0, 0, 0), tous = Mef("M2", "deux", 0, 0, 0), aucun = Mef("M3", "trois", 0, 0, 0);
    ASSERT_TRUE(AjouterRelationClasseMEF(a, certains));
    ASSERT_TRUE(AjouterRelationClasseMEF(a, tous));
    ASSERT_TRUE(AjouterRelationClasseMEF(b, tous));
    XiLireArticle(cadre::Handle(TableMEF), aucun);
    EXPECT_TRUE(MEFSupprimable());
    XiLireArticle(cadre::Handle(TableMEF), certains);
    EXPECT_FALSE(MEFSupprimable()) << "a class follows it";

    TListeSelectionMef liste({a, b});
    ASSERT_EQ(liste.Nombre(), 3u);
    // In code order.
    EXPECT_EQ(liste.Element(0).MEF, certains);
    EXPECT_EQ(liste.Element(0).Code(), "M1");
    EXPECT_EQ(liste.Element(0).Libelle(), "un");
    const struct {
        size_t Element;
        std::vector<uint8_t> Cycle;
    } cycles[] = {
        {0, {EtatSelectionMef::Certains, EtatSelectionMef::Tous, EtatSelectionMef::Aucun, EtatSelectionMef::Certains}},
        {1, {EtatSelectionMef::Tous, EtatSelectionMef::Aucun, EtatSelectionMef::Tous}},
        {2, {EtatSelectionMef::Aucun, EtatSelectionMef::Tous, EtatSelectionMef::Aucun}},
    };
    for (const auto& c : cycles) {
        TSelectionMef& e = liste.Element(c.Element);
        for (size_t i = 0; i < c.Cycle.size(); ++i) {
            EXPECT_EQ(e.Etat, c.Cycle[i]) << "MEF " << c.Element << " step " << i;
            e.EtatSuivant();
        }
    }
    EXPECT_FALSE(liste.AucunMEF());
    liste.FixerEtats(EtatSelectionMef::Aucun);
    EXPECT_TRUE(liste.AucunMEF());

    // Some stays as it is, all is given, none is taken away.
    liste.Element(0).Etat = EtatSelectionMef::Certains;
    liste.Element(1).Etat = EtatSelectionMef::Aucun;
    liste.Element(2).Etat = EtatSelectionMef::Tous;
    liste.Appliquer();
    EXPECT_TRUE(ChercherRelationClasseMEF(a, certains));
    EXPECT_FALSE(ChercherRelationClasseMEF(b, certains));
    EXPECT_FALSE(ChercherRelationClasseMEF(a, tous));
    EXPECT_FALSE(ChercherRelationClasseMEF(b, tous));
    EXPECT_TRUE(ChercherRelationClasseMEF(a, aucun));
    EXPECT_TRUE(ChercherRelationClasseMEF(b, aucun));
    // A MEF with nobody: the classes are not even asked.
    EXPECT_EQ(TSelectionMef(certains, nullptr).Etat, EtatSelectionMef::Aucun);
}

// The default head counts: carried to what held the old one, 0 and equal values change nothing.
TEST_F(WinAffMEFTest, PupilsPerStructureCarryTheNewDefaultsToWhatHeldTheOldOnes)
{
    vok::test::GardeValeur<int32_t> classe{InfosBase().EffectifClasseParDefaut};
    vok::test::GardeValeur<int32_t> reduit{InfosBase().EffectifReduitParDefaut};
    InfosBase().EffectifClasseParDefaut = 30;
    InfosBase().EffectifReduitParDefaut = 15;
    const uint32_t trente = Mef("M1", "un", 0, 30, 0), vingtCinq = Mef("M2", "deux", 0, 25, 0);
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    ASSERT_TRUE(ModifierEffectifParGroupeMatiereCourante(15));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FR", "Francais"));
    ASSERT_TRUE(ModifierEffectifParGroupeMatiereCourante(12));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    const auto parClasse = [](uint32_t mef) {
        XiLireArticle(cadre::Handle(TableMEF), mef);
        return cadre::Article<TMEF>(TableMEF)->EffectifParClasse;
    };
    const auto parGroupe = [](uint32_t m) {
        XiLireArticle(cadre::Handle(TableMatiere), m);
        return cadre::Article<TMatiere>(TableMatiere)->EffectifParGroupe;
    };

    EXPECT_FALSE(AppliquerElevesParStructure(30, 15)) << "the same values change nothing";
    EXPECT_FALSE(AppliquerElevesParStructure(0, 0)) << "0 leaves a default as it is";
    EXPECT_EQ(InfosBase().EffectifClasseParDefaut, 30);

    EXPECT_TRUE(AppliquerElevesParStructure(28, 0));
    EXPECT_EQ(InfosBase().EffectifClasseParDefaut, 28);
    EXPECT_EQ(InfosBase().EffectifReduitParDefaut, 15);
    EXPECT_EQ(parClasse(trente), 28u);
    EXPECT_EQ(parClasse(vingtCinq), 25u);

    // A reduced default equal to the class default is still carried to the subjects (27.6 rounds to 28).
    EXPECT_TRUE(AppliquerElevesParStructure(0, 27.6));
    EXPECT_EQ(InfosBase().EffectifReduitParDefaut, 28);
    EXPECT_EQ(parGroupe(maths), 28);
    EXPECT_EQ(parGroupe(francais), 12);
}

// The row model answers a cell by the MEF's record number from its row of the list; a MEF the list does not
// show, or an unknown column, has no text. The MEF column table is the definitions' list of names.
TEST_F(WinAffMEFTest, TheRowModelAnswersByRecordNumberAndTheTableIsTheDefinitionsNames)
{
    const uint32_t troisieme = NiveauDeRang(4);
    const uint32_t a = Mef("A1", "zeta", 0, 28, troisieme, "Z");
    const uint32_t b = Mef("B1", "Alpha", 120, 0, 0, "y");
    const TModeleLignesMEF& modele = ModeleLignesMEF();
    EXPECT_EQ(modele.Texte(a, ModeTriMEF::Code), "") << "no list shown";
    Ordre(ModeTriMEF::Libelle);
    const struct {
        uint32_t Mef;
        uint8_t Colonne;
        std::string Texte;
    } cas[] = {
        {a, ModeTriMEF::Libelle, "zeta"}, {a, ModeTriMEF::Code, "A1"},        {a, ModeTriMEF::Code2, "Z"},
        {a, ModeTriMEF::Effectif, "0"},   {a, ModeTriMEF::EffectifParClasse, "28"},
        {a, ModeTriMEF::Niveau, LibelleNiveau(troisieme)},                      {b, ModeTriMEF::Effectif, "120"},
        {b, ModeTriMEF::EffectifParClasse, "-"},                               {b, ModeTriMEF::Niveau, ""},
        {b, 0, ""},                       {b, 7, ""},                           {0, ModeTriMEF::Code, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(modele.Texte(c.Mef, c.Colonne), c.Texte) << c.Mef << " " << int(c.Colonne);
    const auto& colonnes = ColonnesMEF();
    ASSERT_EQ(colonnes.size(), 7u);
    vok::test::VerifierTableColonnesDuGenre(colonnes, GenreListeColonnes::MEF, IndiceColonneMEF);
    EXPECT_EQ(colonnes[ModeTriMEF::Code2].Nom, "ColCode2MEF");
}

} // namespace test_win_aff_mef
