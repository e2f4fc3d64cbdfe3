#include "forecast/ui/FicElevesParStructure.h"
#include "forecast/ui/FicListeMEF.h"
#include "forecast/ui/ReponseSaisieNumerique.h"

#include "forecast/displays/WinAffMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "lists/WinColon.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace test_fic_liste_mef {

using namespace vok::test;

// The MEF list integrated in a host as the forecast workgroup's list display shows it.
class FicListeMEFTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    GardeValeur<uint8_t> gardeTri{ModeTriListeMEF()};
    FicListeMEFTest() : TablesDeTest(Slot, {&TableMEF, &TableNiveau, &TableClasse, &TableRelationClasseMEF, &TableMatiere})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The forecast workgroup shows the list.
        Installer(CrochetsDesColonnes().ContexteCourant, [] { return uint8_t{1}; });
        ModeTriListeMEF() = ModeTriMEF::Libelle;
        LigneCreationMEF() = {};
        hote.resize(700, 400);
        liste = std::make_unique<TFicheListeMEF>();
        InfosGenre(8).Affichage = std::shared_ptr<IAffichageListe>(liste.get(), [](IAffichageListe*) {});
        liste->Integrer(&hote, 0);
    }
    void TearDown() override
    {
        if (liste)
            liste->Vider();
        LibererContenuListeMEF();
        liste.reset();
        LibererSelectionsParGenre();
        LigneCreationMEF() = {};
        TablesDeTest::TearDown();
    }
    TVokStringList& Grille() const { return *liste->Liste()->Liste(); }
    int32_t LigneCreation() const { return Grille().FixedRows() - 1; }
    int32_t LigneGrille(uint32_t mef) const { return static_cast<int32_t>(LigneDuMEF(mef)) + Grille().FixedRows() - 1; }
    int32_t LignesDonnees() const { return Grille().RowCount() - Grille().FixedRows(); }
    static uint32_t Mef(const char* code, const char* nom, bool manuel = true)
    {
        EXPECT_TRUE(CreerMEF(code, "", "", nom, manuel)) << code;
        return MEFCourant();
    }
    void Selectionner(std::initializer_list<uint32_t> mefs)
    {
        TListeCardinaux s{};
        for (uint32_t m : mefs)
            AjouterDansListeTrieeSansDoublon(m, s);
        liste->EcrireSelection(s);
        LibererListeCardinaux(s);
        SelectionMEFChangee();
    }
    QWidget hote;
    std::unique_ptr<TFicheListeMEF> liste;
};

// An empty base shows no row; a name then a code typed on the creation row make the first MEF and its row; a
// code pair already there beeps, tells and makes nothing; a selected MEF is where the creation row starts.
TEST_F(FicListeMEFTest, TheCreationRowMakesMefAndFollowsTheSelection)
{
    MessagesEnregistres boite;
    EXPECT_EQ(LignesDonnees(), 0);
    EXPECT_EQ(Grille().NomColonne(1), "ColLibelleMEF");
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::Libelle, LigneCreation(), "  6EME GENERALE "));
    EXPECT_EQ(NombreDeMEF(), 0u) << "the name alone makes nothing";
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::Code, LigneCreation(), "10010"));
    ASSERT_EQ(NombreDeMEF(), 1u);
    EXPECT_EQ(LignesDonnees(), 1);
    const uint32_t premier = MEFALaLigne(1);
    EXPECT_EQ(LibelleLongMEF(premier), "6EME GENERALE");
    EXPECT_EQ(CodeMEF(premier), "10010");
    EXPECT_TRUE(boite.Recus.empty());

    Selectionner({premier});
    EXPECT_EQ(LigneCreationMEF().LibelleLong, "6EME GENERALE");
    EXPECT_EQ(LigneCreationMEF().Code, "10010");
    EXPECT_EQ(InfosGenre(8).Selection.Nombre, 1u);
    // The same codes again: refused, told, nothing made.
    EXPECT_FALSE(liste->ValiderTexteMEF(ModeTriMEF::Code, LigneCreation(), "10010"));
    EXPECT_EQ(NombreDeMEF(), 1u);
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicMefPrvNomDejaDansListe"));
    // Another code from the same start: a second MEF named like the first.
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::Code, LigneCreation(), "10011"));
    EXPECT_EQ(LignesDonnees(), 2);
    Selectionner({});
    EXPECT_TRUE(LigneCreationMEF().LibelleLong.empty());
}

// In-place entries change the MEF; after a level the entry goes down to the next MEF without one, after a
// name it stops.
TEST_F(FicListeMEFTest, EntriesChangeTheMefAndContinueDownToTheNextEmptyCell)
{
    const uint32_t a = Mef("A", "a"), b = Mef("B", "b"), c = Mef("C", "c"), d = Mef("D", "d");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMEF), c) && ModifierNiveauMEFCourant(NiveauDeRang(1)));
    liste->Actualiser(false);
    ASSERT_EQ(LignesDonnees(), 4);
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::Effectif, LigneGrille(a), "95"));
    EXPECT_EQ(ValeurEffectifMEF(a), 95u);
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::EffectifParClasse, LigneGrille(a), ""));
    EXPECT_EQ(ContenuListeMEF()[LigneDuMEF(a) - 1].EffectifParClasse, 0u) << "empty means none";
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::Code2, LigneGrille(b), "B2"));
    EXPECT_EQ(Code2MEF(b), "B2");
    ASSERT_TRUE(liste->ValiderTexteMEF(ModeTriMEF::Libelle, LigneGrille(b), "bis"));
    EXPECT_EQ(LibelleLongMEF(b), "bis");
    liste->Actualiser(false);

    const auto suivant = [&](const char* colonne, uint32_t mef) {
        const int32_t x = Grille().IndiceColonne(colonne) - 1;
        TListCoord s{};
        liste->ListeMEFSurContinuerEdition(&Grille(), TListCoord{x, LigneGrille(mef)}, TypeToucheDeValidation{}, s);
        return s;
    };
    // The rows in label order: a, bis, c (with a level), d.
    const TListCoord apresNiveau = suivant("ColNiveauMEF", a);
    EXPECT_EQ(apresNiveau.X, 0);
    EXPECT_EQ(LigneGrille(a) + apresNiveau.Y, LigneGrille(b)) << "the next MEF without level";
    const TListCoord apresNiveauB = suivant("ColNiveauMEF", b);
    EXPECT_EQ(LigneGrille(b) + apresNiveauB.Y, LigneGrille(d)) << "c has a level: skipped";
    const TListCoord apresNom = suivant("ColLibelleMEF", a);
    EXPECT_GT(LigneGrille(a) + apresNom.Y, Grille().RowCount() - 1) << "past the last row: the entry ends";
}

// Two MEF deleted, one of which a class follows: the other goes, the followed one is named and stays.
TEST_F(FicListeMEFTest, DeletingKeepsTheMefThatAClassFollowsAndTellsIt)
{
    const uint32_t libre = Mef("L", "libre"), suivi = Mef("S", "suivi");
    ASSERT_TRUE(CreerClasse("4A"));
    ASSERT_TRUE(AjouterRelationClasseMEF(XiNumeroCourant(cadre::Handle(TableClasse)), suivi));
    liste->Actualiser(false);
    Selectionner({libre, suivi});
    MessagesEnregistres boite(ResultatMessage::Oui);
    TListeCardinaux demandes{};
    AjouterDansListeTrieeSansDoublon(libre, demandes);
    AjouterDansListeTrieeSansDoublon(suivi, demandes);
    EXPECT_TRUE(SupprimerMEFSelectionnes(demandes));
    EXPECT_FALSE(MEFExiste(libre));
    EXPECT_TRUE(MEFExiste(suivi));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicListeMEFQuestionSupprimer") + " " + TraduireCle("FicListeMEFCesMEF"));
    EXPECT_NE(boite.Recus[1].Texte.find(TraduireCle("FicListeMEFImpossibleClassePlusieurs") + " suivi"), std::string::npos)
        << boite.Recus[1].Texte;
    EXPECT_EQ(boite.Recus[1].Boutons, BoutonsMessage::OK);
    ASSERT_EQ(demandes.Nombre, 1u);
    EXPECT_EQ(demandes.Elements[0], suivi) << "the list holds the MEF kept";
    EXPECT_EQ(LignesDonnees(), 1);
    LibererListeCardinaux(demandes);

    // A MEF of the management software asks once more; no keeps it.
    const uint32_t gep = Mef("G", "gep", false);
    liste->Actualiser(false);
    boite.Effacer();
    boite.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
    TListeCardinaux une{};
    AjouterDansListeTrieeSansDoublon(gep, une);
    EXPECT_TRUE(SupprimerMEFSelectionnes(une));
    EXPECT_TRUE(MEFExiste(gep));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_NE(boite.Recus[1].Texte.find(TraduireCle("FicListeMEFVoulezVousSupprimer")), std::string::npos);
    LibererListeCardinaux(une);
}

// The Edit menu's head count: one MEF selected asks nothing, two ask first; no keeps the values.
TEST_F(FicListeMEFTest, TheHeadCountCommandConfirmsOnlyForSeveralMef)
{
    const uint32_t a = Mef("A", "a"), b = Mef("B", "b");
    liste->Actualiser(false);
    GardeValeur<bool> confirmations(PreferencesUtilisateur().AfficherConfirmations, true);
    MessagesEnregistres boite(ResultatMessage::Non);
    Selectionner({a});
    // 42 typed in the numeric entry window and validated.
    vok::test::RepondreSaisieNumerique(QStringLiteral("42"));
    AffecterEffectifMEF();
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_EQ(ValeurEffectifMEF(a), 42u);
    Selectionner({a, b});
    vok::test::RepondreSaisieNumerique(QStringLiteral("7"));
    AffecterEffectifMEF();
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinAffMEFConfirmerModifEffectif"));
    EXPECT_EQ(ValeurEffectifMEF(a), 42u);
    EXPECT_EQ(ValeurEffectifMEF(b), 0u);
    // Select all through the Edit menu's member.
    ToutSelectionnerMEF();
    EXPECT_EQ(InfosGenre(8).Selection.Nombre, 2u);
    EXPECT_EQ(liste->Liste()->NombreLignesSelectionnees(), 2);
}

// The default head counts from the banner's button: 30 typed as 28 changes the MEF at 30 and says so.
TEST_F(FicListeMEFTest, TheBannerButtonChangesTheDefaultHeadCounts)
{
    GardeValeur<int32_t> classe{InfosBase().EffectifClasseParDefaut, 30};
    GardeValeur<int32_t> reduit{InfosBase().EffectifReduitParDefaut, 15};
    const uint32_t a = Mef("A", "a");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMEF), a) && ModifierEffectifParClasseMEFCourant(30));
    const int ouvertes = RepondreAuxModales([&] { liste->PanelTitreMEFConfigurationClick(); }, [](QWidget& w) {
        auto* b = dynamic_cast<TQxBoiteDeDialogueGenerale*>(&w);
        ASSERT_NE(b, nullptr);
        auto* cadre = qobject_cast<TFrameElevesParStructure*>(b->Cadre());
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->EditEffectifClasse->Value(), 30);
        EXPECT_EQ(cadre->EditEffectifReduit->Value(), 15);
        // Typed, the field still holding the keyboard when the box is validated.
        cadre->EditEffectifClasse->setFocus();
        cadre->EditEffectifClasse->selectAll();
        QTest::keyClicks(cadre->EditEffectifClasse, QStringLiteral("28"));
        QTest::mouseClick(b->Bouton(QxBOK), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(InfosBase().EffectifClasseParDefaut, 28);
    EXPECT_EQ(InfosBase().EffectifReduitParDefaut, 15);
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMEF), a));
    const uint32_t parClasse = cadre::Article<TMEF>(TableMEF)->EffectifParClasse;
    EXPECT_EQ(parClasse, 28u);
    // The subject list's banner reaches the same dialog through its hook.
    EXPECT_TRUE(static_cast<bool>(CrochetsDeLaListeMatieresUI().SaisirElevesParStructure));
}

// A read-only base: nothing is typed, deleted or set, and the banner offers no head counts.
TEST_F(FicListeMEFTest, InConsultationModeTheListChangesNothing)
{
    const uint32_t a = Mef("A", "a");
    liste->Actualiser(false);
    const GardeValeur<uint8_t> mode(ModeProgramme, ModesProgramme::Consultation);
    liste->Integrer(&hote, 0);
    EXPECT_EQ(Grille().VokOptions() & (AvecCreation | AvecModification | AvecSuppression), 0);
    EXPECT_FALSE(liste->ValiderTexteMEF(ModeTriMEF::Libelle, LigneGrille(a), "autre"));
    EXPECT_EQ(LibelleLongMEF(a), "a");
    MessagesEnregistres boite(ResultatMessage::Oui);
    TListeCardinaux demandes{};
    AjouterDansListeTrieeSansDoublon(a, demandes);
    EXPECT_FALSE(SupprimerMEFSelectionnes(demandes));
    LibererListeCardinaux(demandes);
    EXPECT_TRUE(MEFExiste(a));
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_FALSE(SaisirElevesParStructure());
}

} // namespace test_fic_liste_mef
