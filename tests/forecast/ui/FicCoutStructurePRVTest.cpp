/*
 * Runs the window that costs the chosen levels subject by subject, and the dialogs around it,
 * against test tables filled through the program's own functions. The fixture's small creators
 * build levels, subjects, MEFs and structures, and hand back record numbers that the next creator
 * takes. The chosen levels and the chosen family are state outside the window, reached through
 * functions that return references: a test writes the levels before opening it, then reads texts,
 * row counts and scroll positions from the lists. After a change made behind an open window,
 * Actualiser has to be called before the widgets are read again.
 */
#include "forecast/ui/FicCoutStructurePRV.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/ui/FicAffInfosMEFStructurePRV.h"
#include "forecast/ui/FicDisciplinesStructurePRV.h"
#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "forecast/ui/FicStructurePRV.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/GenresFamilles.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <memory>
#include <string>
#include <vector>

namespace test_fic_cout_structure_prv {

// Durations are stored as fractions of a day, so 4 hours is 4 * Heure = 4 / 24, about 0.167.
// Passing a bare 4 would mean four days.
constexpr double Heure = 1.0 / 24;

// A duration as the program writes it, in the unit the settings give.
std::string Duree(int heures) { return TOutilDuree::DureeEnChaine(TypeDuree{heures * Heure}); }

// The base class receives the list of tables the windows and creators work with. A test that
// reaches another table has to add it to that list first.
class FicCoutStructurePRVTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    // Both guards cover state that outlives the window: tests assign through the references these
    // functions return, so without a guard one test's levels or family would carry over into the
    // next.
    vok::test::GardeValeur<std::vector<uint32_t>> gardeChoisis{NiveauxChoisis()};
    vok::test::GardeValeur<uint32_t> gardeFamille{FamilleCoutStructure()};
    FicCoutStructurePRVTest()
        : TablesDeTest(Slot, {&TableStructurePRV, &TableRelationDisciplineStructurePRV, &TableRelationStructureMatiereMEF,
                              &TableRelationRelationsMatiereMEF, &TableRelationMatiereMEF, &TableMEF, &TableMatiere,
                              &TableNiveau, &TableDiscipline, &TablePonderation, &TableClasse, &TableModalite,
                              &TableFamille, &TableSousFamille, &TableRelationFamille, &TableStructureClassePrev,
                              &TableRelationStructureServiceClassePrev, &TableClassePrev, &TableServiceClassePrev,
                              &TableRelationServicesClassePrev, &TableRelationServiceClassePrevMatiereMef,
                              &TableRelationClassePrevMEF})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The expected figures come from MEF head-counts, so this mode has to be in force before a
        // structure is created or a window opened.
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
        // Zero stands for no family: the combo then sits on its first entry and the subjects are
        // listed without sub-family rows.
        FamilleCoutStructure() = 0;
    }
    void TearDown() override
    {
        // The window goes before the tables are torn down, because it is built on their records
        // and must not outlive them.
        fiche.reset();
        TablesDeTest::TearDown();
    }
    // Relies on the creation leaving the new level as the table's current record, so the number
    // has to be read before any other call moves the position.
    static uint32_t Niveau(const char* libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle)) << libelle;
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code)) << code;
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The level and the head-count are set by separate calls on the MEF just created, which must
    // still be current. A head-count of 0 is accepted and is used for the level that has no mean.
    static uint32_t Mef(const char* code, uint32_t niveau, uint32_t eleves)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true)) << code;
        EXPECT_TRUE(ModifierNiveauMEFCourant(niveau));
        EXPECT_TRUE(ModifierEffectifMEF(MEFCourant(), eleves));
        return MEFCourant();
    }
    // Takes hours and converts them to a fraction of a day. The number of classes is set
    // afterwards on the current structure, so nothing may move that position between the two
    // calls. The cost the window shows is hours times classes: 4 hours for 2 classes gives 8.
    static uint32_t Structure(uint32_t niveau, uint32_t matiere, double heures, uint32_t classes)
    {
        EXPECT_TRUE(AjouterStructurePRV(niveau, matiere, matiere, 0, 0, heures * Heure, PonderationParDefaut(),
                                        DisciplineSansNom()));
        EXPECT_TRUE(ModifierNombreClassesStructurePRV(classes));
        return StructurePRVCourante();
    }
    // Levels and family must be set before this call, since the lists are filled from them on
    // opening. The default size leaves room for small tables; the scrolling test passes a smaller
    // one so that the lists overflow.
    void Ouvrir(int32_t largeur = 1100, int32_t hauteur = 600)
    {
        fiche = std::make_unique<TFicheCoutStructurePRV>();
        fiche->resize(largeur, hauteur);
        TypeTailleAffichage tailles{};
        tailles.EtapeLargeur = 4;
        fiche->Placer(tailles, TRectangleAffichage{0, 0, largeur, hauteur});
        fiche->Entrer();
        fiche->show();
        // Lets Qt handle the pending show and layout events. Visibility, visible row counts and
        // scroll ranges checked right after opening depend on it.
        QApplication::processEvents();
    }
    std::unique_ptr<TFicheCoutStructurePRV> fiche;
};

TEST_F(FicCoutStructurePRVTest, TheChosenLevelsAreCostedInTheListsOrTheBackgroundMessageShows)
{
    const uint32_t a = Niveau("NIVA"), b = Niveau("NIVB");
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
    Mef("MEFA", a, 50);
    // No pupil on purpose: NIVB still gets a class and 2 hours, which exercises the divisions by
    // zero pupils that must end in an empty cell.
    Mef("MEFB", b, 0);
    Structure(a, fr, 4, 2);
    Structure(a, ma, 3, 2);
    Structure(b, fr, 2, 1);
    NiveauxChoisis() = {a, b};
    Ouvrir();
    // The title is only searched for inside the banner, so other text around it does not matter.
    EXPECT_EQ(fiche->Bandeau()->Caption().toStdString().find(TraduireCle("FicStructurePRVTitreSelonMef")) != std::string::npos, true);
    EXPECT_EQ(fiche->LabelNiveaux->text(), QStringLiteral("(2 / 2)"));
    ASSERT_TRUE(fiche->PanelListes->isVisible());
    EXPECT_FALSE(fiche->LabelMessage->isVisible());
    TVokStringList* l = fiche->ListeCoutStructure->Liste();
    // One fixed column for the subject names plus one per level.
    EXPECT_EQ(l->ColCount(), 1 + 2);
    // Four heading rows (level, pupils, classes, mean per class) come before the subjects, so the
    // first subject is row 4. The horizontal totals keep the same rows, which lets one row number
    // serve both lists.
    EXPECT_EQ(l->RowCount(), 4 + 2);
    EXPECT_EQ(fiche->ListeTotauxHorz->RowCount(), 4 + 2);
    EXPECT_EQ(fiche->ListeTotauxVert->RowCount(), 2);
    // Arguments are column then row. Column 0 holds the subjects, and the levels start at 1 in the
    // order chosen.
    EXPECT_EQ(fiche->TexteCoutStructure(1, 0), "NIVA");
    EXPECT_EQ(fiche->TexteCoutStructure(1, 1), "50");
    EXPECT_EQ(fiche->TexteCoutStructure(1, 2), "2");
    // 50 pupils over 2 classes gives 25,00, written with a decimal comma.
    EXPECT_EQ(fiche->TexteCoutStructure(1, 3), "25,00");
    // NIVB has classes but no pupil: no mean.
    EXPECT_EQ(fiche->TexteCoutStructure(2, 1), "");
    EXPECT_EQ(fiche->TexteCoutStructure(2, 3), "");
    EXPECT_EQ(fiche->TexteCoutStructure(0, 4), "FR");
    // 4 hours for each of 2 classes makes 8.
    EXPECT_EQ(fiche->TexteCoutStructure(1, 4), Duree(8));
    EXPECT_EQ(fiche->TexteCoutStructure(2, 5), "") << "no MA structure in NIVB";
    // Row 4 is FR across both levels: 8 hours in NIVA plus 2 in NIVB.
    EXPECT_EQ(fiche->TexteTotauxHorz(4), Duree(10));
    EXPECT_EQ(fiche->TexteTotauxHorz(1), "50");
    // NIVA's column adds FR and MA: 4 * 2 + 3 * 2 = 14 hours.
    EXPECT_EQ(fiche->TexteTotauxVert(1, 0), Duree(14));
    // Hours per pupil: 14 hours for 50 pupils is 0.28. NIVB would divide its 2 hours by zero,
    // hence the empty text checked next.
    EXPECT_EQ(fiche->TexteTotauxVert(1, 1), "0,28");
    EXPECT_EQ(fiche->TexteTotauxVert(2, 1), "") << "no pupil, no HPE";
    // 14 hours for NIVA plus 2 for NIVB. The grand total keeps the hours of a level without pupils
    // even though its ratio is blank.
    EXPECT_EQ(fiche->TexteTotalGeneral(0), Duree(16));

    // No chosen level: the message instead of the lists.
    NiveauxChoisis().clear();
    // Clearing the vector does not notify the window, so the refresh is asked for explicitly
    // before the visibility is read.
    fiche->Actualiser(0);
    QApplication::processEvents();
    EXPECT_FALSE(fiche->PanelListes->isVisible());
    EXPECT_TRUE(fiche->LabelMessage->isVisible());
    EXPECT_EQ(fiche->LabelMessage->text().toStdString(), TraduireCle("FicCoutStructurePRVMessageFond"));
}

TEST_F(FicCoutStructurePRVTest, TheFamilyComboPutsTheSubFamiliesFirstAndForgetsAFamilyRemoved)
{
    const uint32_t a = Niveau("NIVA");
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
    Mef("MEFA", a, 20);
    Structure(a, fr, 4, 1);
    Structure(a, ma, 3, 1);
    ASSERT_TRUE(CreerFamille("POLES", GenreFamille::Matiere));
    const uint32_t famille = FamilleCourante();
    ASSERT_TRUE(CreerSousFamille("SCIENCES", famille));
    // Only MA joins the sub-family. FR stays outside, which shows that subjects without a
    // sub-family are still listed, after the grouped ones.
    ASSERT_TRUE(PlacerRessourceDansSousFamille(SousFamilleCourante(), ma));
    NiveauxChoisis() = {a};
    Ouvrir();
    // With a single level chosen the label names it instead of giving the "(2 / 2)" form.
    EXPECT_EQ(fiche->LabelNiveaux->text(), QStringLiteral("1 (NIVA)"));
    // The entry for no family plus POLES. The combo is enabled because there is a real choice to
    // make.
    ASSERT_EQ(fiche->ComboFamilles->count(), 2);
    EXPECT_TRUE(fiche->ComboFamilles->isEnabled());
    EXPECT_EQ(fiche->ComboFamilles->currentIndex(), 0);
    EXPECT_EQ(fiche->ListeCoutStructure->RowCount(), 4 + 2);
    // Changing the index from code goes through the combo's signal, as a user's choice would. What
    // gets stored is the family's record number, not the index.
    fiche->ComboFamilles->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(FamilleCoutStructure(), famille);
    // Three rows after the headings: SCIENCES, its subject MA, then FR.
    ASSERT_EQ(fiche->ListeCoutStructure->RowCount(), 4 + 3);
    EXPECT_EQ(fiche->TexteCoutStructure(0, 4), "SCIENCES");
    EXPECT_EQ(fiche->TexteCoutStructure(0, 5), "MA");
    // A sub-family row carries the sum of its subjects, here the 3 hours of MA alone.
    EXPECT_EQ(fiche->TexteCoutStructure(1, 4), Duree(3));
    EXPECT_EQ(fiche->TexteCoutStructure(0, 6), "FR");
    // The family gone, the combo falls back on "Aucune" and the rows lose their sub-family.
    ASSERT_TRUE(cadre::Chercher(TableFamille, famille));
    // The deletion works on the current record, which is why the family is looked up just before.
    // The stored number still points at the deleted family until the refresh resets it to 0.
    ASSERT_TRUE(SupprimerFamilleCourante(true));
    fiche->Actualiser(0);
    EXPECT_EQ(FamilleCoutStructure(), 0u);
    EXPECT_EQ(fiche->ComboFamilles->currentIndex(), 0);
    EXPECT_FALSE(fiche->ComboFamilles->isEnabled());
    EXPECT_EQ(fiche->ListeCoutStructure->RowCount(), 4 + 2);
}

// Twelve levels and thirty subjects make 13 columns and 34 rows, too many for a 700 by 450 window,
// so both bars appear. Every level has every subject, which leaves no gap in the grid.
TEST_F(FicCoutStructurePRVTest, TheFourListsScrollAndSelectTogether)
{
    std::vector<uint32_t> niveaux;
    for (const char* n : {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11", "N12"}) {
        niveaux.push_back(Niveau(n));
        Mef((std::string("M") + n).c_str(), niveaux.back(), 25);
    }
    for (int i = 0; i < 30; ++i) {
        const uint32_t m = Matiere(("S" + std::to_string(100 + i)).c_str());
        for (uint32_t n : niveaux)
            Structure(n, m, 1, 1);
    }
    NiveauxChoisis() = niveaux;
    Ouvrir(700, 450);
    TVokStringList* l = fiche->ListeCoutStructure->Liste();
    ASSERT_TRUE(fiche->VertScrollBar->isVisible());
    ASSERT_TRUE(fiche->HorzScrollBar->isVisible());
    // The vertical bar counts subjects from 1 and leaves out the four heading rows, so value 1
    // means that row 4 is on top.
    EXPECT_EQ(fiche->VertScrollBar->minimum(), 1);
    EXPECT_EQ(fiche->VertScrollBar->pageStep(), l->VisibleRowCount());

    // Value 6 is five subjects further down than value 1, so the top row is 4 + 5 = 9.
    fiche->VertScrollBar->setValue(6);
    QApplication::processEvents();
    EXPECT_EQ(l->TopRow(), 4 + 5);
    EXPECT_EQ(fiche->ListeTotauxHorz->PremiereLigneVisible(), 4 + 5);
    fiche->HorzScrollBar->setValue(3);
    QApplication::processEvents();
    // Here the bar value is the column itself: column 0 is fixed, so the first scrollable column
    // is already 1 and no offset is needed.
    EXPECT_EQ(l->LeftCol(), 3);
    EXPECT_EQ(l->FixedCols(), 1) << "the subject column stays";
    EXPECT_EQ(fiche->ListeTotauxVert->PremiereColonneVisible(), 3);

    // The main list scrolled: the totals and the bar follow; the totals scrolled: the main list follows.
    fiche->ListeCoutStructure->AffecterPremiereLigneVisible(4 + 10);
    QApplication::processEvents();
    EXPECT_EQ(fiche->ListeTotauxHorz->PremiereLigneVisible(), 4 + 10);
    // The reverse conversion: top row 14, less 4 heading rows, plus 1, gives 11.
    EXPECT_EQ(fiche->VertScrollBar->value(), 11);
    fiche->ListeTotauxHorz->AffecterPremiereLigneVisible(4 + 2);
    QApplication::processEvents();
    EXPECT_EQ(l->TopRow(), 4 + 2);

    ASSERT_TRUE(fiche->ListeCoutStructure->SelectionnerLigne(5));
    // The handler is called directly, with the list itself as sender, so the copy of the selection
    // is tested without simulating a click.
    fiche->ListeCoutStructure->SurSelection(fiche->ListeCoutStructure);
    EXPECT_TRUE(fiche->ListeTotauxHorz->Liste()->LigneEstSelectionnee(5));
    // Row 5 was copied here a moment ago. It is cleared so that row 7 alone is selected, and the
    // main list must then drop row 5 rather than add to it.
    fiche->ListeTotauxHorz->ViderSelection();
    ASSERT_TRUE(fiche->ListeTotauxHorz->SelectionnerLigne(7));
    fiche->ListeTotauxHorz->SurSelection(fiche->ListeTotauxHorz);
    EXPECT_TRUE(l->LigneEstSelectionnee(7));
    EXPECT_FALSE(l->LigneEstSelectionnee(5));
}

// Toggling takes grid rows, where row 0 is the heading: 1 is NIVA and 2 is NIVB. Validation is
// refused as soon as no level is ticked, so the dialog cannot hand back an empty choice.
TEST_F(FicCoutStructurePRVTest, TheLevelChooserNeedsOneTickedLevelToValidate)
{
    const uint32_t a = Niveau("NIVA"), b = Niveau("NIVB");
    Niveau("SANSMEF");
    Mef("MEFA", a, 10);
    Mef("MEFB", b, 10);
    NiveauxChoisis() = {a, b};
    TFicheNiveauxStructurePRV dialogue;
    ASSERT_EQ(dialogue.Lignes().size(), 2u) << "a level without MEF is not listed";
    EXPECT_EQ(dialogue.ListeNiveaux->RowCount(), 1 + 2);
    EXPECT_TRUE(dialogue.BtnValider->isEnabled());
    dialogue.BasculerNiveau(1);
    dialogue.BasculerNiveau(2);
    EXPECT_FALSE(dialogue.BtnValider->isEnabled());
    dialogue.BasculerNiveau(2);
    EXPECT_TRUE(dialogue.BtnValider->isEnabled());
    // Closing with OK is what writes the ticks back into the shared choice; until then they belong
    // to the dialog.
    dialogue.done(ResultatMessage::OK);
    EXPECT_EQ(NiveauxChoisis(), std::vector<uint32_t>{b});
    // Cancelled: the choice stays.
    TFicheNiveauxStructurePRV annule;
    // This dialog starts from the saved choice, NIVB alone. Ticking NIVA would give two levels if
    // the cancel were ignored.
    annule.BasculerNiveau(1);
    annule.done(ResultatMessage::Annuler);
    EXPECT_EQ(NiveauxChoisis(), std::vector<uint32_t>{b});
}

TEST_F(FicCoutStructurePRVTest, TheMefDetailsHideTheColumnsThatSayNothing)
{
    const uint32_t a = Niveau("NIVA");
    const uint32_t fr = Matiere("FR");
    const uint32_t mefA = Mef("MEFA", a, 40);
    const uint32_t s = Structure(a, fr, 2, 1);
    ASSERT_TRUE(CreerRelationMatiereMEF(0, fr, mefA));
    const uint32_t r = RelationMatiereMEFCourante();
    ASSERT_TRUE(ModifierEffectifRelationCourante(20));
    // The details are read through this link between the structure and the subject's relation with
    // the MEF. It yields the single line expected below.
    ASSERT_TRUE(AjouterLienStructureRelation(s, r));
    TFicheListeInfosMEFStructurePRV details;
    details.RemplirEtDefinir(s);
    // Lignes holds data only, while the list's row count adds one for the heading.
    ASSERT_EQ(details.Lignes().size(), 1u);
    EXPECT_EQ(details.ListeInfos->RowCount(), 1 + 1);
    EXPECT_TRUE(details.ListeInfos->ColonneEstAffichee("ColMef"));
    EXPECT_TRUE(details.ListeInfos->ColonneEstAffichee("ColEffectif"));
    EXPECT_FALSE(details.ListeInfos->ColonneEstAffichee("ColEffectifparClasse"));
    EXPECT_FALSE(details.ListeInfos->ColonneEstAffichee("ColEffectifparGroupe"));
    EXPECT_EQ(details.Caption(), QStringLiteral("Detail des MEFs de la structure"));
}

TEST_F(FicCoutStructurePRVTest, TheDisciplinesOfTheInstancesAndTheirListHeight)
{
    const uint32_t a = Niveau("NIVA");
    const uint32_t s = Structure(a, Matiere("FR"), 2, 12);
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t c6a = XiNumeroCourant(cadre::Handle(TableClasse));
    // Some instances may already exist for a structure of 12 classes, so only absent ones are
    // added. Numbers start at 1.
    for (uint32_t i = 1; i <= 12; ++i)
        if (!ChercherPosteStructurePRV(s, GenrePosteClasse, i))
            ASSERT_TRUE(AjouterPosteStructurePRV(s, i, i == 2 ? lettres : DisciplineSansNom(), GenrePosteClasse,
                                                 i == 1 ? c6a : ClasseSansNom()));
    // Each lookup makes its instance current, and the change that follows applies to that one.
    // Setting the values here covers instances the loop skipped because they existed.
    ASSERT_TRUE(ChercherPosteStructurePRV(s, GenrePosteClasse, 2));
    ASSERT_TRUE(ModifierDisciplinePosteStructurePRV(lettres));
    ASSERT_TRUE(ChercherPosteStructurePRV(s, GenrePosteClasse, 1));
    ASSERT_TRUE(ModifierClassePosteStructurePRV(c6a));
    TFicheDisciplinesStructurePRV fiche12(s, GenrePosteClasse);
    EXPECT_EQ(fiche12.NombreLignes(), 12u);
    // The expected height is 11 * 20 + 11 = 231 although there are twelve instances, so it is not
    // simply twelve times 20.
    EXPECT_EQ(fiche12.ListeDisciplines->height(), 11 * 20 + 11);
    EXPECT_FALSE(fiche12.PanelAffectationToutesStructures->isHidden());
    EXPECT_EQ(fiche12.TexteInstance(1), "6A");
    // An instance without a class is named by a generic word and its number, while instance 1
    // takes the name of its class.
    EXPECT_EQ(fiche12.TexteInstance(3), TraduireCle("FicDisciplinesStructurePRVClasse") + " 3");
    EXPECT_EQ(fiche12.TexteDiscipline(2), "LETTRES");
    EXPECT_EQ(fiche12.TexteDiscipline(3), "");

    const uint32_t seule = Structure(a, Matiere("MA"), 2, 1);
    TFicheDisciplinesStructurePRV fiche1(seule, GenrePosteClasse);
    // With one instance there is nothing to apply a discipline to in bulk, so the panel is hidden.
    EXPECT_TRUE(fiche1.PanelAffectationToutesStructures->isHidden());
}

// From the structure list by MEF: the head-count cell opens the MEF details, the discipline cell the instances.
TEST_F(FicCoutStructurePRVTest, TheStructureListOpensTheDetailsAndTheInstancesOfAStructure)
{
    namespace C = ColonnesStructurePRV;
    const uint32_t a = Niveau("NIVA");
    const uint32_t fr = Matiere("FR");
    const uint32_t mefA = Mef("MEFA", a, 40);
    const uint32_t s = Structure(a, fr, 2, 2);
    ASSERT_TRUE(CreerRelationMatiereMEF(0, fr, mefA));
    const uint32_t r = RelationMatiereMEFCourante();
    ASSERT_TRUE(ModifierEffectifRelationCourante(20));
    ASSERT_TRUE(AjouterLienStructureRelation(s, r));
    // Declared before the window, so it is destroyed after it: the window never sees the level
    // change back while it lives.
    const vok::test::GardeValeur<uint32_t> gardeNiveau(NiveauCourantStructure, a);
    auto structure = std::make_unique<TFicheStructurePRV>();
    structure->resize(1100, 600);
    TypeTailleAffichage tailles{};
    tailles.EtapeLargeur = 4;
    structure->Placer(tailles, TRectangleAffichage{0, 0, 1100, 600});
    structure->Entrer();
    structure->show();
    QApplication::processEvents();
    const int32_t ligne = structure->LigneGrilleDeStructure(s);
    ASSERT_GT(ligne, 0);
    // Closes the modal window that opens and tells what it was.
    std::string vue;
    uint32_t lignes = 0;
    // The cell actions below open modal windows and return only once these close. The timer fires
    // inside the modal loop every 10 ms, notes the type and line count, and closes the window; it
    // has to be started first or the test would wait forever.
    QTimer veille;
    veille.setInterval(10);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<TFicheListeInfosMEFStructurePRV*>(w)) {
            vue = "details";
            lignes = uint32_t(d->Lignes().size());
            d->done(ResultatMessage::Annuler);
        } else if (auto* f = qobject_cast<TFicheDisciplinesStructurePRV*>(w)) {
            vue = "disciplines";
            lignes = f->NombreLignes();
            f->done(ResultatMessage::Annuler);
        }
    });
    veille.start();
    bool continuer = false;
    structure->ActionCellule(C::Effectif, ligne, continuer);
    EXPECT_EQ(vue, "details");
    EXPECT_EQ(lignes, 1u);
    // Emptied so that the second check cannot pass on the result of the first.
    vue.clear();
    // The row is looked up again in case the first action refilled the grid. The two lines
    // expected are the structure's two classes.
    structure->ActionCellule(C::Discipline, structure->LigneGrilleDeStructure(s), continuer);
    EXPECT_EQ(vue, "disciplines");
    EXPECT_EQ(lignes, 2u);
    veille.stop();
}

} // namespace test_fic_cout_structure_prv
