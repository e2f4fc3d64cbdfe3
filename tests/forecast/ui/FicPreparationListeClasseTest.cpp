/*
 * Drives the class list of the preparation workgroup through a real widget and checks its columns,
 * selection rules, recovery panel and MEF choice. The fixture fills the tables with three classes
 * and installs the display hooks, then each test that needs the list opens it inside a plain host
 * widget. Tests mostly call the form's handlers directly and read the result from the widgets or
 * from global state such as InfosGenre(3), NiveauPreparation and InfosBase(). Since that state
 * outlives a form, teardown clears the list content, the selections and the level. A setting
 * changed after opening is followed by AppliquerColonnes or Actualiser before the widgets are
 * read.
 */
#include "forecast/ui/FicPreparationListeClasse.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <string>

namespace fic_preparation_liste_classe_test {

using namespace vok::test;

// Classes 3A and 3B of level 3 and 4A of level 4, extracted, shown in the preparation workgroup.
class FicPreparationListeClasseTest : public TablesDeTest {
protected:
    FicPreparationListeClasseTest() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The genre answered here is the index the tests use in InfosGenre(3); change one and the
        // other must follow.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        Installer(CrochetsDesColonnes().ContexteCourant, [] { return uint8_t{2}; });
        niveau3 = NiveauDeRang(3);
        niveau4 = NiveauDeRang(4);
        // Only the first element names std::pair: it fixes the deduced element type, so the others
        // can stay plain braces.
        for (auto [nom, niveau] : {std::pair{"3A", niveau3}, {"3B", niveau3}, {"4A", niveau4}}) {
            ASSERT_TRUE(CreerClasse(nom));
            // The number comes from the table's current record, so it is read straight after the
            // creation, before anything can move to another record. The level change below also
            // works on that current record.
            const uint32_t c = XiNumeroCourant(cadre::Handle(TableClasse));
            ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
            ASSERT_TRUE(FixerClasseExtraite(c, true));
            classes.push_back(c);
        }
        ConstruireTableColonnes();
        hote.resize(400, 600);
    }
    // The fixture's reference to the form goes first, then the global content and selections, and
    // the base teardown comes last. NiveauPreparation returns to 0 because the selection test sets
    // it, and a leftover level would change which rows later tests may select.
    void TearDown() override
    {
        fiche.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        LibererSelectionsParGenre();
        NiveauPreparation = 0;
        TablesDeTest::TearDown();
    }
    // Registers the form as the display of genre 3 before embedding it in the host. The geometry
    // is set by hand and the resize handler called directly, so the layout does not depend on the
    // host being shown.
    void Ouvrir()
    {
        fiche = std::make_shared<TFichePreparationListeClasse>();
        InfosGenre(3).Affichage = fiche;
        fiche->Integrer(&hote, 0);
        fiche->PanelFenetre()->setGeometry(0, 0, 400, 600);
        fiche->PanelPreparationFenetreClassesPreResize();
    }
    bool Visible(const char* nom) const
    {
        // Visible columns are numbered from 1, so the last one is NombreColonnes() itself.
        for (int32_t p = 1; p <= fiche->Liste()->NombreColonnes(); ++p)
            if (fiche->Liste()->NomColonneVisible(p) == nom)
                return true;
        return false;
    }
    // The grid row of a class.
    int32_t Ligne(uint32_t classe) const
    {
        // List positions count from 1 while grid rows count from 0 and include the fixed ones.
        // With one fixed row, position 3 gives 3 + 1 - 1 = row 3; with two, row 4.
        return static_cast<int32_t>(PositionElementClasses(ContenuListeClasses, CodeClasse(classe, 0))) +
               fiche->Liste()->Liste()->FixedRows() - 1;
    }

    uint32_t niveau3 = 0, niveau4 = 0;
    // Record numbers in creation order: index 0 is 3A, 1 is 3B and 2 is 4A.
    std::vector<uint32_t> classes;
    QWidget hote;
    std::shared_ptr<TFichePreparationListeClasse> fiche;
    // Answers No to the questions asked and counts them, which the recovery test relies on.
    MessagesEnregistres boite{ResultatMessage::Non};
};

TEST_F(FicPreparationListeClasseTest, TheCalendarColumnIsOfferedOnlyWithSeveralCalendars)
{
    ASSERT_LE(NombreCalendriers(), 1u);
    Ouvrir();
    EXPECT_TRUE(Visible("ColClasseNom"));
    EXPECT_TRUE(Visible("ColClasseEff")) << "the head count shows in the preparation";
    EXPECT_FALSE(Visible("ColClasseCalendrier"));
    ASSERT_TRUE(CreerCalendrier("Premier", 0, 2));
    ASSERT_TRUE(CreerCalendrier("Second", 0, 3));
    ASSERT_GT(NombreCalendriers(), 1u);
    fiche->AppliquerColonnes();
    EXPECT_TRUE(Visible("ColClasseCalendrier"));
}

TEST_F(FicPreparationListeClasseTest, ARowJoinsASelectionOnlyFromThePreparationLevel)
{
    Ouvrir();
    ASSERT_GT(Ligne(classes[2]), 0);
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), false));
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), true)) << "nothing selected yet";
    // This call takes a list position, not a grid row, hence no use of Ligne here.
    fiche->Liste()->SelectionnerLigne(static_cast<uint32_t>(PositionElementClasses(ContenuListeClasses, CodeClasse(classes[0], 0))));
    fiche->ListePreparationClassesSurSelection();
    ASSERT_GT(InfosGenre(3).Selection.Nombre, 0u);
    // With level 3 as the preparation level, 3B may join the selection holding 3A, while 4A is
    // refused. Plain clicks, modification and deletion stay allowed.
    NiveauPreparation = niveau3;
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[1]), true));
    EXPECT_FALSE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), true));
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), false)) << "a plain click";
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteModification(Ligne(classes[2])));
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSuppression());
}

TEST_F(FicPreparationListeClasseTest, TheRecoveryShowsWithForecastClassesAndTellsItsLastDate)
{
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    Ouvrir();
    EXPECT_TRUE(fiche->PanelRecuperation()->isHidden());
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
    fiche->Actualiser(false);
    EXPECT_FALSE(fiche->PanelRecuperation()->isHidden());
    EXPECT_TRUE(fiche->LabelDerniereRecuperation()->isHidden()) << "never recovered";
    const double date = 46022.5; // 31/12/2025 at noon
    InfosBase().ConfigurationStructure.DateDerniereRecuperation = date;
    fiche->Actualiser(false);
    EXPECT_FALSE(fiche->LabelDerniereRecuperation()->isHidden());
    // Only the presence of the formatted date is checked, so the wording around it may change.
    EXPECT_NE(fiche->LabelDerniereRecuperation()->text().toStdString().find(DateToStr(date)), std::string::npos);
    // A declined question changes nothing.
    fiche->BtnRecupereClassesPrevClick();
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(InfosBase().ConfigurationStructure.DateDerniereRecuperation, date);
}

// A double click on the MEF cell of a class just made opens the MEF choice; there one click on a MEF ticks
// it, and a double click ticks it once: validated, the class follows both.
TEST_F(FicPreparationListeClasseTest, OneClickOnAMefOfTheChoiceTicksItForTheClass)
{
    ASSERT_TRUE(CreerMEF("100100", "12110", "", "6EME", true));
    const uint32_t sixieme = MEFCourant();
    ASSERT_TRUE(CreerMEF("101100", "01110", "", "5EME", true));
    const uint32_t cinquieme = MEFCourant();
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(ModifierNiveauClasseCourante(niveau4, false));
    ASSERT_TRUE(FixerClasseExtraite(classe, true));
    Ouvrir();
    hote.show();
    TVokStringList& liste = *fiche->Liste()->Liste();
    // Stays at -1 if the column is not visible, which the assertion after the loop catches. The
    // grid column is the 1-based position less one, plus the fixed columns: position 2 with one
    // fixed column gives 2.
    int32_t colonne = -1;
    for (int32_t p = 1; p <= fiche->Liste()->NombreColonnes(); ++p)
        if (fiche->Liste()->NomColonneVisible(p) == "ColClasseMEF")
            colonne = p - 1 + liste.FixedCols();
    ASSERT_GE(colonne, 0);
    // Undoes the arithmetic of Ligne to get back the list position.
    fiche->Liste()->CliquerLigne(static_cast<uint32_t>(Ligne(classe) - liste.FixedRows() + 1));
    const QPoint cellule = liste.RectangleCellule(colonne, Ligne(classe)).center();
    // Finds the MEF's row at each call and returns the centre of its first cell. ADD_FAILURE is
    // used because a fatal assertion cannot leave a lambda that returns a value.
    const auto centre = [](TFicheSelectionMefClassePrev& f, uint32_t mef) {
        TVokStringList& l = *f.ListeMef->Liste();
        for (size_t i = 0; i < f.Mefs.Lignes().size(); ++i)
            if (f.Mefs.Lignes()[i].Mef == mef)
                return l.RectangleCellule(0, static_cast<int32_t>(i) + l.FixedRows()).center();
        ADD_FAILURE() << "no row for MEF " << mef;
        return QPoint();
    };
    // As the window system hands a double click out: its second press comes as the double click alone.
    const auto doubleClic = [](QWidget* cible, QPoint point) {
        QTest::mouseClick(cible, Qt::LeftButton, Qt::NoModifier, point);
        QMouseEvent double_(QEvent::MouseButtonDblClick, point, cible->mapToGlobal(point), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &double_);
        QTest::mouseRelease(cible, Qt::LeftButton, Qt::NoModifier, point);
    };
    bool cochees = false;
    int choix = 0;
    vok::test::RepondreAuxModales(
        [&] { doubleClic(liste.viewport(), cellule); },
        [&](QWidget& modale) {
            auto* f = dynamic_cast<TFicheSelectionMefClassePrev*>(&modale);
            // A failure here leaves only this lambda; the test goes on, and choix still at 0 then
            // fails below.
            ASSERT_NE(f, nullptr);
            // The entry goes on to the next classes' MEF: left alone.
            if (f->Mefs.ClassesDonnees() != std::vector<uint32_t>{classe}) {
                QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
                return;
            }
            ++choix;
            QWidget* zone = f->ListeMef->Liste()->viewport();
            QTest::mouseClick(zone, Qt::LeftButton, Qt::NoModifier, centre(*f, sixieme));
            doubleClic(zone, centre(*f, cinquieme));
            // Compares each row with the expected state, so a missing tick and an extra one both
            // fail. It is read before validation, while the dialog is still open.
            cochees = std::all_of(f->Mefs.Lignes().begin(), f->Mefs.Lignes().end(),
                                  [&](const TLigneMefClassesPrev& l) { return l.Choisi() == (l.Mef == sixieme || l.Mef == cinquieme); });
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(cochees);
    EXPECT_TRUE(ChercherRelationClasseMEF(classe, sixieme));
    EXPECT_TRUE(ChercherRelationClasseMEF(classe, cinquieme));
}

TEST_F(FicPreparationListeClasseTest, TheListClassIsEntered)
{
    // The name is looked up as text, so the compiler will not notice if the class is renamed.
    EXPECT_TRUE(ClasseAffichageInscrite("TFichePreparationListeClasse"));
}

} // namespace fic_preparation_liste_classe_test
