/*
 * Exercises the window that lists the structures of a level, in its two computation modes: by MEF
 * head counts and by forecast classes. The fixtures create the records, a test opens the window on
 * them, then calls its handlers directly and checks both the grid and the tables. Records changed
 * behind the window's back need a call to Actualiser before the grid is read again. Handlers that
 * open a dialog or an entry block, so the answer is given by a callback or a timer set up
 * beforehand. Grid rows 0 and 1 are titles and data starts at 2, while the selection and the hints
 * count data rows from 1, hence the many shifts by one.
 */
#include "forecast/ui/FicStructurePRV.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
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
#include "forecast/ui/FicCalculNombreStructures.h"
#include "forecast/ui/FicEffectifStructureClassePrev.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_fic_structure_prv {

namespace C = ColonnesStructurePRV;
// Durations are fractions of a day, so one hour is 1 / 24.
constexpr double Heure = 1.0 / 24;

// Holds one level, one discipline and the helpers for both modes. Most helpers move the current
// record of a table, and the functions that modify a record act on that current one, so a test
// must find its record again before changing it.
class FicStructurePRVTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 31;
    FicStructurePRVTest()
        : TablesDeTest(Slot, {&TableStructurePRV, &TableRelationDisciplineStructurePRV, &TableRelationStructureMatiereMEF,
                              &TableRelationRelationsMatiereMEF, &TableRelationMatiereMEF, &TableMEF, &TableMatiere,
                              &TableNiveau, &TableDiscipline, &TablePonderation, &TableClasse, &TableModalite,
                              &TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableClassePrev,
                              &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableRelationServiceClassePrevMatiereMef, &TableRelationClassePrevMEF})
    {
    }
    void SetUp() override
    {
        // The base class goes first, as the creations below need its tables ready.
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerNiveau("6EME"));
        niveau = XiNumeroCourant(cadre::Handle(TableNiveau));
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        discipline = XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    void TearDown() override
    {
        // The window reads the tables, so it is destroyed before the base class takes them down.
        fiche.reset();
        TablesDeTest::TearDown();
    }
    static uint32_t Matiere(const char* code)
    {
        // A successful search makes the subject found the current one, so its number can be read
        // at once. Asking twice for the same code therefore gives the same subject, which the two
        // services on MA rely on.
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Mef(const char* code, uint32_t n, uint32_t parClasse)
    {
        // The two changes that follow apply to the MEF just created, because it is the current
        // one.
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true));
        EXPECT_TRUE(ModifierNiveauMEFCourant(n));
        EXPECT_TRUE(ModifierEffectifParClasseMEFCourant(parClasse));
        return MEFCourant();
    }
    // A relation with two hours of one kind and its head count; its MEF structure is answered.
    static uint32_t StructureMef(uint32_t mef, const char* matiere, uint8_t genre, uint32_t effectif, uint32_t parGroupe = 0)
    {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, Matiere(matiere), mef));
        const uint32_t r = RelationMatiereMEFCourante();
        // Without a group size the relation keeps the one it has from its creation.
        if (parGroupe != 0)
            EXPECT_TRUE(ModifierEffectifParGroupeRelationCourante(parGroupe));
        EXPECT_TRUE(ModifierEffectifRelationCourante(effectif));
        // Kind 0 sets a duration of two hours; kind 1 and the remaining kind each set one hour in
        // their own field, which decides whether classes or groups are counted.
        if (genre == 0)
            EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(2 * Heure));
        else if (genre == 1)
            EXPECT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(Heure));
        else
            EXPECT_TRUE(ModifierDureeReduiteEtablissementRelationCourante(Heure));
        // No structure is created here by hand: it comes from the changes made to the relation,
        // and is picked up through the relation's links. Exactly one is expected; 0 is answered
        // when there is none.
        std::vector<uint32_t> s;
        // The comma expression stores the current structure and then returns false to the walk.
        PourChaqueLienDeRelation(r, [&s] { return s.push_back(StructurePRVCourante()), false; });
        EXPECT_EQ(s.size(), 1u);
        return s.empty() ? 0 : s[0];
    }
    static uint32_t NombreDe(uint32_t structure, bool groupes)
    {
        // The count is read from the table and not from the grid, so it proves what was stored.
        // The search leaves this structure as the current one.
        EXPECT_TRUE(cadre::Chercher(TableStructurePRV, structure));
        const auto* s = cadre::Article<TStructurePRV>(TableStructurePRV);
        return groupes ? s->NombreGroupes : s->NombreClasses;
    }
    void Ouvrir()
    {
        // Records and mode must be in place before this, since Entrer fills the window from them.
        // The placing and the processed events come before any cell rectangle or capture is used,
        // so that these match what is displayed.
        fiche = std::make_unique<TFicheStructurePRV>();
        fiche->resize(1100, 600);
        TypeTailleAffichage tailles{};
        tailles.EtapeLargeur = 4;
        fiche->Placer(tailles, TRectangleAffichage{0, 0, 1100, 600});
        fiche->Entrer();
        fiche->show();
        QApplication::processEvents();
    }
    // Gives a grid row, titles included. Ask again after a refresh or a fold, as rows may have
    // moved.
    int32_t Ligne(uint32_t structure) const { return fiche->LigneGrilleDeStructure(structure); }
    // Names are looked up with positions from 1, but the index returned counts from 0, as the cell
    // rectangles expect. A column that is not shown gives -1.
    int32_t Colonne(const char* nom) const
    {
        const TVokStringList* l = fiche->ListeEffectif->Liste();
        for (int32_t c = 0; c < l->ColCount(); ++c)
            if (l->NomColonneVisible(c + 1) == nom)
                return c;
        return -1;
    }
    // A cell's rectangle in the form's coordinates.
    QRect Cellule(const char* nom, int32_t ligne) const
    {
        TVokStringList* l = fiche->ListeEffectif->Liste();
        const QRect r = l->RectangleCellule(Colonne(nom), ligne);
        // The list gives a rectangle in its viewport; the captures are of the whole form, so the
        // corner is moved into the form's coordinates.
        return QRect(l->viewport()->mapTo(fiche.get(), r.topLeft()), r.size());
    }

    vok::test::MessagesEnregistres boite;
    // No level created here has the number 999, so a window opened without further setting has to
    // choose a level by itself.
    vok::test::GardeValeur<uint32_t> gardeNiveau{NiveauCourantStructure, 999u};
    vok::test::GardeValeur<bool> gardeOption{CalculerUniquementLignesVides, false};
    // Held by pointer so that it can be created after the records and destroyed before the tables.
    std::unique_ptr<TFicheStructurePRV> fiche;
    uint32_t niveau = 0, discipline = 0;
};

// By MEF head counts: the level that has a MEF replaces one that does not exist, the count button alone, the
// badge, the counts computed by the dialog, and the entry moving to the next row still at 0.
TEST_F(FicStructurePRVTest, ByMefTheCountDialogComputesTheRowsAndTheBadgeIsHitAtTheCursor)
{
    // Set before the window opens, which builds its lists for the mode in force.
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    const uint32_t mef = Mef("6GEN", niveau, 30);
    // All three have 31 pupils, just over one class of 30, so that rounding up matters. Only the
    // last one sets its own group size, 16.
    const uint32_t classe = StructureMef(mef, "CL", 0, 31), dedoublee = StructureMef(mef, "DD", 1, 31),
                   reduite = StructureMef(mef, "RE", 2, 31, 16);
    Ouvrir();
    EXPECT_EQ(NiveauCourantStructure, niveau) << "a level that does not exist gives way to the first with a MEF";
    ASSERT_EQ(fiche->ComboNiveau->count(), 1);
    // The combo puts a space before each level's name.
    EXPECT_EQ(fiche->ComboNiveau->currentText().toStdString(), " 6EME");
    EXPECT_EQ(fiche->LabelTitreApresCombo->text().toStdString(), "(selon les effectifs des MEF)");
    EXPECT_FALSE(fiche->BtnCalculNombreStructures->isHidden());
    EXPECT_TRUE(fiche->BoutonRegrouper->isHidden());
    EXPECT_TRUE(fiche->BoutonDegrouper->isHidden());
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), 2 + 3);

    // Every row empty and the option ticked: the box is hidden and every row is computed.
    CalculerUniquementLignesVides = true;
    // Both start at true, so the checks for false below can only pass if the dialog was really
    // seen.
    bool caseVue = true, erreurVue = true;
    // Clicks the count button, answers the dialog it opens and returns how many dialogs were
    // answered. What the dialog shows is read before the click on its button, which ends it.
    const auto calculer = [&] {
        return vok::test::RepondreAuxModales([&] { fiche->BtnCalculNombreStructuresClick(); }, [&](QWidget& w) {
            auto* f = dynamic_cast<TFicheCalculNombreStructures*>(&w);
            ASSERT_NE(f, nullptr);
            caseVue = f->CaseVisible();
            erreurVue = f->ErreurVisible();
            QTest::mouseClick(f->BtnCalculer, Qt::LeftButton);
        });
    };
    EXPECT_EQ(calculer(), 1);
    EXPECT_FALSE(caseVue);
    EXPECT_FALSE(erreurVue);
    // 31 pupils by 30 need 2 classes; the split structure counts two groups for each class, so 4;
    // 31 by 16 gives 2 groups.
    EXPECT_EQ(NombreDe(classe, false), 2u);
    EXPECT_EQ(NombreDe(dedoublee, true), 4u);
    EXPECT_EQ(NombreDe(reduite, true), 2u);
    // Every row numbered: the option still counts for nothing, all are computed again.
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    // With 10 per class, 31 pupils need 4 classes and so 8 split groups. The results differ from
    // the earlier ones, which shows that numbered rows were computed again.
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(10));
    EXPECT_EQ(calculer(), 1);
    EXPECT_FALSE(caseVue);
    EXPECT_EQ(NombreDe(classe, false), 4u);
    EXPECT_EQ(NombreDe(dedoublee, true), 8u);
    // Rows mixed: the box shows, and with the option only the empty row is computed.
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(30));
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, classe));
    // Only this structure goes back to 0, which gives the mix of empty and numbered rows.
    ASSERT_TRUE(ModifierNombreClassesEtPostes(0));
    // The 0 was written straight to the table, and the window must reload its rows to know of it.
    fiche->Actualiser(0);
    EXPECT_EQ(calculer(), 1);
    EXPECT_TRUE(caseVue);
    EXPECT_EQ(NombreDe(classe, false), 2u);
    // The class size is 30 again, so a new computation would have given 4: finding 8 shows the row
    // was left alone.
    EXPECT_EQ(NombreDe(dedoublee, true), 8u) << "a row with a number keeps it";

    // The badge, drawn left of a number, is where the cursor finds it.
    const int32_t ligne = Ligne(classe);
    ASSERT_GE(ligne, 2);
    // This image is used again further down, after the window has been resized and brought back.
    const QImage image = vok::test::Capturer(*fiche, "structure-par-mef");
    const QRect cellule = Cellule(C::NombreClasses, ligne);
    // Centres a badge 13 pixels high in the cell: in a cell 21 high it would start 4 pixels below
    // the top.
    const int32_t haut = cellule.top() + (cellule.height() - 13) / 2;
    EXPECT_EQ(image.pixelColor(cellule.left() + 2 + 1, haut + 1), QColor(0xFF, 0xF4, 0xC8)) << "the badge's fill";
    // The border is the badge's first column, 2 pixels into the cell, tested at mid-height; the
    // fill tested above begins one pixel further in.
    EXPECT_EQ(image.pixelColor(cellule.left() + 2, haut + 6), QColor(0x80, 0x80, 0x80)) << "its border";
    // The same cell in the list's own coordinates, which the hit test takes, while the pixel
    // checks use those of the form.
    const QRect interne = fiche->ListeEffectif->Liste()->RectangleCellule(Colonne(C::NombreClasses), ligne);
    EXPECT_TRUE(fiche->SourisSurCartouche(C::NombreClasses, ligne, interne.topLeft() + QPoint(3, 5)));
    EXPECT_FALSE(fiche->SourisSurCartouche(C::NombreClasses, ligne, interne.topLeft() + QPoint(40, 5)));
    // Scrolled sideways by the totals' bar, the list follows, and the other way round.
    fiche->resize(400, 600);
    // Made narrow so that the columns no longer fit and there is something to scroll.
    fiche->Placer(TypeTailleAffichage{}, TRectangleAffichage{0, 0, 400, 600});
    QApplication::processEvents();
    fiche->ListeTotaux->AffecterPremiereColonneVisible(3);
    QApplication::processEvents();
    // The position reached is only required to have moved, not to be exactly 3; what counts is
    // that both lists agree.
    EXPECT_GT(fiche->ListeTotaux->PremiereColonneVisible(), 0);
    EXPECT_EQ(fiche->ListeEffectif->PremiereColonneVisible(), fiche->ListeTotaux->PremiereColonneVisible());
    fiche->ListeEffectif->AffecterPremiereColonneVisible(0);
    QApplication::processEvents();
    EXPECT_EQ(fiche->ListeTotaux->PremiereColonneVisible(), 0);
    fiche->resize(1100, 600);
    fiche->Placer(TypeTailleAffichage{}, TRectangleAffichage{0, 0, 1100, 600});
    QApplication::processEvents();
    // The title cells in the list's fixed colour.
    const QRect titre = Cellule(C::Matiere, 0);
    // The pixel comes from the capture taken before the resizing, so the window had to return to
    // the same size, with its first column back in view, for the rectangle to match.
    EXPECT_EQ(image.pixelColor(titre.left() + 2, titre.top() + 2), QColor(254, 255, 217));

    // After a number of groups, the entry moves to the next group row still at 0, past those that have one.
    ASSERT_TRUE(cadre::Chercher(TableStructurePRV, reduite));
    // This makes it the one group row at 0, the split structure still having its 8.
    ASSERT_TRUE(ModifierNombreGroupesEtPostes(0));
    fiche->Actualiser(0);
    const int32_t dd = Ligne(dedoublee), re = Ligne(reduite);
    // The order of the two rows is not assumed. With 5 rows and the split one at 3, an empty row
    // at 4 gives an offset of 1; an empty row at 2 lies above and is not gone back to, so the
    // offset is 5 - 3 = 2, past the end.
    EXPECT_EQ(fiche->DecalageEdition(C::NombreGroupes, dd), re > dd ? re - dd : fiche->ListeEffectif->RowCount() - dd);
    ASSERT_TRUE(ModifierNombreGroupesEtPostes(2));
    fiche->Actualiser(0);
    EXPECT_GE(dd + fiche->DecalageEdition(C::NombreGroupes, Ligne(dedoublee)), fiche->ListeEffectif->RowCount())
        << "no row left at 0: past the last row";

    // Hints by MEF, on the count columns only: the sizes the computation takes, or what is missing.
    EXPECT_TRUE(fiche->ConseilAutorise(C::NombreGroupes));
    EXPECT_FALSE(fiche->ConseilAutorise(C::Besoins));
    // Starts at a value the window does not give in the checks below, so that the 0 expected next
    // has to be written by the call.
    int32_t curseur = -1;
    // This structure has its own group size, so the hint gives 16 and not the 30 of the MEF.
    EXPECT_EQ(fiche->TexteConseil(C::NombreGroupes, uint32_t(Ligne(reduite) - 1), curseur),
              "Effectif par groupe retenu pour le calcul\u00a0: 16");
    EXPECT_EQ(curseur, 0);
    EXPECT_EQ(fiche->TexteConseil(C::NombreClasses, uint32_t(Ligne(classe) - 1), curseur),
              "Effectif par classe retenu pour le calcul\u00a0: 30");
    fiche->TexteConseil(C::Effectif, uint32_t(Ligne(classe) - 1), curseur);
    EXPECT_EQ(curseur, 1) << "the head count opens the MEF details";
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    // A class size of 0 leaves nothing to divide by, so the hint asks for the size instead of
    // giving one.
    ASSERT_TRUE(ModifierEffectifParClasseMEFCourant(0));
    fiche->Actualiser(0);
    EXPECT_EQ(fiche->TexteConseil(C::NombreClasses, uint32_t(Ligne(classe) - 1), curseur),
              "Définissez l’effectif par classe des MEF de cette structure pour pouvoir la calculer.");
}

// The banner's configuration: the computation mode changed through its dialog rebuilds both lists for the new
// mode; a number typed beside the badge is stored and the entry goes on below.
TEST_F(FicStructurePRVTest, TheModeDialogRebuildsTheListsAndANumberTypedByMefIsStored)
{
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    const uint32_t mef = Mef("6GEN", niveau, 30);
    const uint32_t classe = StructureMef(mef, "CL", 0, 31);
    // This second structure stays without a number, so that the entry has a row to go on to.
    StructureMef(mef, "CM", 0, 12);
    Ouvrir();
    // Taken once and used again after the mode has changed: the test relies on the window
    // rebuilding this list in place and not replacing it.
    TVokStringList* l = fiche->ListeEffectif->Liste();
    // The hint of this column differs between the modes, which makes it a simple sign of the mode
    // the list was built for.
    const auto conseilClasse = [&] {
        return l->ConseilColonneNommee(C::Classe);
    };
    EXPECT_EQ(conseilClasse(), "MEF de la structure");
    bool continuer = false;
    // Scheduled first because ActionCellule does not return until the entry ends. By then the
    // entry has the focus; selecting its text makes the 3 replace the number offered.
    QTimer::singleShot(50, [&] {
        if (QWidget* saisie = QApplication::focusWidget()) {
            QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(saisie, QStringLiteral("3"));
            QTest::keyClick(saisie, Qt::Key_Return);
        }
    });
    fiche->ActionCellule(C::NombreClasses, Ligne(classe), continuer);
    EXPECT_EQ(NombreDe(classe, false), 3u);
    EXPECT_TRUE(continuer) << "the other row still has no number";

    const int ouvertes = vok::test::RepondreAuxModales([&] { fiche->PanelTitreConfigurationClick(); }, [](QWidget& w) {
        auto* b = dynamic_cast<TQxSkinBoiteDeDialogueNCheckBox*>(&w);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->CaseCochee(QStringLiteral("MEF")));
        // The choice counts only once OK is clicked, so the box is ticked before that.
        b->SetCaseCochee(QStringLiteral("CLASSEPREV"), true);
        QTest::mouseClick(b->Bouton(QxBOK), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    // The stored mode and the window's own are checked apart, as one could change without the
    // other.
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::ClassesPrev);
    EXPECT_EQ(fiche->Mode(), ModeCalculStructurePrev::ClassesPrev);
    EXPECT_EQ(conseilClasse(), "Classes prévisionnelles de la structure");
    EXPECT_EQ(fiche->LabelTitreApresCombo->text().toStdString(), "(selon les effectifs des classes prévisionnelles)");
    EXPECT_FALSE(fiche->BoutonRegrouper->isHidden());
    EXPECT_TRUE(fiche->BtnCalculNombreStructures->isHidden());
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), 2) << "no forecast class: no row";
}

// A level whose MEF have no service, by MEF: the message of the refresh; changing the combo stores the level.
TEST_F(FicStructurePRVTest, ALevelWithoutServicesByMefIsToldAndTheComboStoresTheLevel)
{
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    StructureMef(Mef("6GEN", niveau, 30), "CL", 0, 31);
    ASSERT_TRUE(CreerNiveau("5EME"));
    const uint32_t vide = XiNumeroCourant(cadre::Handle(TableNiveau));
    // This MEF gets no relation to a subject, so its level is offered in the combo but has no
    // service to list.
    Mef("5GEN", vide, 30);
    // Replaces the 999 of the fixture, so that the window opens on the level that has services.
    NiveauCourantStructure = niveau;
    Ouvrir();
    ASSERT_EQ(fiche->ComboNiveau->count(), 2);
    // Drops whatever the opening may have shown, so that the messages checked come from the change
    // of level.
    boite.Effacer();
    // Qt signals a change of index only when the index differs, so the other entry is chosen,
    // whatever the order of the levels.
    const int32_t autre = fiche->ComboNiveau->currentIndex() == 0 ? 1 : 0;
    fiche->ComboNiveau->setCurrentIndex(autre);
    EXPECT_EQ(NiveauCourantStructure, vide);
    EXPECT_TRUE(boite.Contient("Les MEF de ce niveau n’ont aucun service.")) << ::testing::PrintToString(boite.Textes());
    EXPECT_TRUE(boite.Contient("5EME"));
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), 2);

    // A level without MEF, shown from elsewhere: the first level of the combo at the next refresh.
    ASSERT_TRUE(CreerNiveau("4EME"));
    // The level just created has no MEF and is therefore absent from the combo, although it is now
    // the current one.
    NiveauCourantStructure = XiNumeroCourant(cadre::Handle(TableNiveau));
    fiche->Actualiser(0);
    EXPECT_EQ(fiche->ComboNiveau->currentIndex(), 0);
    EXPECT_EQ(fiche->ComboNiveau->currentText().toStdString(), " " + LibelleNiveau(NiveauCourantStructure));
    // Without this, the check above would also pass if the window had kept the level and merely
    // displayed its name.
    EXPECT_NE(LibelleNiveau(NiveauCourantStructure), "4EME");
}

// By class head counts: the grouping buttons alone, the per-class and global head counts of a shared structure.
class FicStructurePRVClassesTest : public FicStructurePRVTest {
protected:
    void SetUp() override
    {
        // Runs first because the classes and the MEF below need its level.
        FicStructurePRVTest::SetUp();
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
        for (const char* nom : {"6A", "6B"}) {
            ASSERT_TRUE(CreerClassePrev(nom));
            // Kept while the new class is current; the services are later created in this same
            // order, so the two lists match index by index.
            classes.push_back(ClassePrevCourante());
            ASSERT_TRUE(ModifierNiveauClassePrevCourante(niveau));
        }
        // A MEF of the level, so that the level is offered.
        mef = Mef("6GEN", niveau, 30);
        for (size_t i = 0; i < classes.size(); ++i) {
            ASSERT_TRUE(AjouterServiceClassePrev(0, classes[i], Matiere("MA"), 0));
            const uint32_t s = NumeroServiceClassePrevCourant();
            ASSERT_TRUE(ModifierDisciplineServiceClassePrev(discipline));
            // Gives 20 pupils to the first class and 22 to the second, hence the total of 42 in
            // the tests.
            ASSERT_TRUE(ModifierEffectifServiceClassePrev(20 + 2 * int32_t(i)));
            ASSERT_TRUE(ModifierDureeReduiteServiceClassePrev(Heure));
            // Takes the service out of whatever structures it already has, so that the shared one
            // created below is its only one.
            ASSERT_TRUE(RetirerServiceDesStructures(s, GenresStructure::Tous));
            services.push_back(s);
        }
        ASSERT_TRUE(CreerStructureClassePrev(discipline, 2, 0));
        partagee = StructureClassePrevCourante();
        for (uint32_t s : services)
            ASSERT_TRUE(CreerRelationStructureService(partagee, s));
        // With -1 the structure has no head count of its own and goes by those of its services.
        ASSERT_TRUE(ModifierEffectifStructure(partagee, -1));
    }
    // The head-count dialog answered: the frame handed to `regler`, then OK.
    void Saisir(const std::function<void(TFrameEffectifStructureClassePrev&)>& regler)
    {
        bool resultat = false;
        // The call blocks while the dialog is open. The callback notes the title, lets the test
        // set the frame, then clicks OK, so the values set are the ones stored when the call
        // returns.
        const int n = vok::test::RepondreAuxModales([&] { resultat = SaisirEffectifStructure(partagee); },
                                                    [&](QWidget& w) {
                                                        auto* b = dynamic_cast<TQxCustomBoiteDeDialogue*>(&w);
                                                        ASSERT_NE(b, nullptr);
                                                        titre = b->windowTitle().toStdString();
                                                        auto* f = qobject_cast<TFrameEffectifStructureClassePrev*>(b->Cadre());
                                                        ASSERT_NE(f, nullptr);
                                                        regler(*f);
                                                        QTest::mouseClick(b->Bouton(QxBOK), Qt::LeftButton);
                                                    });
        EXPECT_EQ(n, 1);
        EXPECT_TRUE(resultat);
    }
    std::vector<uint32_t> classes, services;
    uint32_t partagee = 0, mef = 0;
    std::string titre;
};

TEST_F(FicStructurePRVClassesTest, TheGroupedHeadCountGlobalOrPerClass)
{
    Ouvrir();
    EXPECT_EQ(fiche->LabelTitreApresCombo->text().toStdString(), "(selon les effectifs des classes prévisionnelles)");
    EXPECT_TRUE(fiche->BtnCalculNombreStructures->isHidden());
    EXPECT_FALSE(fiche->BoutonRegrouper->isHidden());
    ASSERT_GE(Ligne(partagee), 2);

    // At -1: per class, the global edit showing the services' sum; switched to global, 30 is stored alone.
    Saisir([](TFrameEffectifStructureClassePrev& f) {
        EXPECT_TRUE(f.RBParClasse->Checked());
        EXPECT_FALSE(f.ModeGlobal());
        EXPECT_EQ(f.EditGlobal->Value(), 42);
        ASSERT_EQ(f.Lignes().size(), 2u);
        EXPECT_EQ(f.Lignes()[0]->Libelle().toStdString(), "Classe 6A");
        EXPECT_EQ(f.LabelEffectifParClasse->text().toStdString(), "Soit un effectif total de 42 pour l'alignement");
        // The handler is called by hand after the button is checked, so that the frame switches to
        // the global count before 30 is entered.
        f.RBGlobal->SetChecked(true);
        f.RBEffectifClick();
        f.EditGlobal->SetValue(30);
    });
    EXPECT_EQ(titre, "Effectif d'un alignement de classe - MA MATHS");
    EXPECT_EQ(EffectifSaisiStructure(partagee), 30);
    EXPECT_EQ(EffectifServiceClassePrev(services[0]), 20);
    EXPECT_EQ(EffectifServiceClassePrev(services[1]), 22);
    // The number stored must match a fresh computation, which shows that the new head count was
    // carried through.
    EXPECT_EQ(NombreStructuresStructure(partagee), NombreStructuresCalcule(partagee));

    // Per class again: the structure goes back to -1, each service takes its row, and the number of structures
    // follows the classes' counts, even when it was already -1.
    ASSERT_TRUE(ModifierNombreStructures(partagee, 7));
    Saisir([](TFrameEffectifStructureClassePrev& f) {
        EXPECT_TRUE(f.ModeGlobal());
        f.RBParClasse->SetChecked(true);
        f.RBEffectifClick();
        // The total in the label has to follow each value as it is entered, before OK: 10 + 12 =
        // 22.
        f.Lignes()[0]->AffecterValeur(10);
        f.Lignes()[1]->AffecterValeur(12);
        EXPECT_EQ(f.LabelEffectifParClasse->text().toStdString(), "Soit un effectif total de 22 pour l'alignement");
    });
    EXPECT_EQ(EffectifSaisiStructure(partagee), -1);
    EXPECT_EQ(EffectifServiceClassePrev(services[0]), 10);
    EXPECT_EQ(EffectifServiceClassePrev(services[1]), 12);
    EXPECT_EQ(NombreStructuresStructure(partagee), NombreStructuresCalcule(partagee));
    // 7 is an arbitrary wrong number put in first. The dialog is then confirmed with nothing
    // changed, and the number must still be replaced.
    ASSERT_TRUE(ModifierNombreStructures(partagee, 7));
    Saisir([](TFrameEffectifStructureClassePrev& f) { EXPECT_FALSE(f.ModeGlobal()); });
    EXPECT_NE(NombreStructuresStructure(partagee), 7u) << "already at -1: recomputed all the same";
    EXPECT_EQ(NombreStructuresStructure(partagee), NombreStructuresCalcule(partagee));
}

// The subject total of the class model: "<" when the MEF side expects fewer pupils than the classes carry (no
// MEF subject here), none on a structure line; a click on it folds the subject, its total staying shown.
TEST_F(FicStructurePRVClassesTest, TheSubjectTotalShowsItsMarkerAndFoldsItsSubject)
{
    // Both services come from one MEF subject of 30 pupils; the classes carry 42.
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    // The MEF has 50 pupils but its subject only 30, so finding 30 on the total row shows that the
    // count comes from the subject.
    ASSERT_TRUE(ModifierEffectifMEF(mef, 50));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("MA"), mef));
    const uint32_t r = RelationMatiereMEFCourante();
    ASSERT_TRUE(ModifierEffectifRelationCourante(30));
    // These links are what lets the total row compare the 42 pupils of the classes with the 30 of
    // the MEF subject.
    for (uint32_t s : services)
        ASSERT_TRUE(AjouterLienServiceClassePrevMatiereMef(s, r));
    Ouvrir();
    const int32_t structure = Ligne(partagee);
    int32_t total = -1;
    // Data rows start at 2. The inner variable hides the relation's number, which is no longer
    // needed here.
    for (int32_t r = 2; r < fiche->ListeEffectif->RowCount(); ++r)
        if (fiche->LigneDeGrille(r)->GenreLigne == GenreLigneStructurePrev::Matiere)
            total = r;
    ASSERT_GE(total, 2);
    ASSERT_EQ(fiche->LigneDeGrille(total)->Effectif, 42);
    ASSERT_EQ(fiche->LigneDeGrille(total)->EffectifMef, 30u);
    const QImage image = vok::test::Capturer(*fiche, "structure-par-classe");
    // Looks for ink in a strip 9 pixels wide at the left of the cell, before the number. The
    // strip's own corner pixel serves as the background, so the check works whatever the colour of
    // the row.
    const auto encre = [&](int32_t ligne) {
        const QRect c = Cellule(C::Effectif, ligne);
        const QRect marque(c.left() + 1, c.top() + 2, 9, c.height() - 4);
        return vok::test::EtendueEncre(image, image.pixelColor(marque.topLeft()), marque);
    };
    EXPECT_FALSE(encre(total).isEmpty()) << "the marker before the number";
    EXPECT_TRUE(encre(structure).isEmpty());

    const int32_t lignes = fiche->ListeEffectif->RowCount();
    bool continuer = false;
    fiche->ActionCellule(C::Matiere, total, continuer);
    // Two title rows and the total make 3.
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), 3) << "the total alone";
    EXPECT_EQ(fiche->LigneDeGrille(2)->GenreLigne, GenreLigneStructurePrev::Matiere);
    vok::test::Capturer(*fiche, "structure-repliee");
    // Once folded, the total is the first data row, and a click in another of its columns unfolds
    // the subject.
    fiche->ActionCellule(C::Discipline, 2, continuer);
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), lignes);

    // The list's expand button folds every subject by default, and the session keeps the state.
    const vok::test::GardeValeur<bool> deployee(StructureDeployee);
    // The handler reads the state the button has already taken, so the test sets that state before
    // calling it.
    fiche->ListeEffectif->SetEstDeployee(false);
    fiche->ListeEffectifBoutonDeploiementClick();
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), 3);
    EXPECT_FALSE(StructureDeployee);
    fiche->Actualiser(0);
    EXPECT_EQ(fiche->ListeEffectif->RowCount(), 3) << "the refresh keeps the list's state";
}

// The discipline of a class structure, chosen in the shared selection window.
TEST_F(FicStructurePRVClassesTest, TheDisciplineOfAStructureIsChosenInTheSelection)
{
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    Ouvrir();
    // The selection window is expected to list the disciplines in the order of this index, so the
    // position found here, plus one, is the row to select.
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDiscipline, 6);
    const auto position = int32_t(std::find(ordre.begin(), ordre.end(), lettres) - ordre.begin());
    bool vue = false;
    // The selection window opens inside ActionCellule, which blocks, so a timer watches for it.
    QTimer veille;
    veille.setInterval(5);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        TFicheSelection* f = FicheSelection();
        // The window is shared and may exist while hidden, so being visible is what shows that it
        // is open.
        if (f == nullptr || !f->isVisible())
            return;
        // Stopped before acting, so that the choice is made only once.
        veille.stop();
        vue = true;
        // Clears any selection the window opened with, so that the new discipline is the only one
        // chosen.
        f->ListeSelection->ViderSelection();
        f->ListeSelection->SelectionnerLigne(uint32_t(position + 1));
        f->Valider();
    });
    veille.start();
    bool continuer = false;
    fiche->ActionCellule(C::Discipline, Ligne(partagee), continuer);
    EXPECT_TRUE(vue);
    EXPECT_EQ(DisciplineStructure(partagee), lettres);
    // Only the 7 letters of the name are compared, as the cell may hold more text after it.
    EXPECT_EQ(fiche->LigneDeGrille(Ligne(partagee))->TexteDiscipline.substr(0, 7), "LETTRES");
}

// Ungrouping the shared structure, then grouping the two again: one row selected, the number of groups entered
// at once on it.
TEST_F(FicStructurePRVClassesTest, AfterMergingTheNumberOfGroupsIsEnteredOnTheOneRowSelected)
{
    Ouvrir();
    ASSERT_TRUE(fiche->ListeEffectif->SelectionnerLigne(uint32_t(Ligne(partagee) - 1)));
    // The selection was made by code, so its handler is called by hand to bring the buttons up to
    // date.
    fiche->ListeEffectif->SurSelection(fiche->ListeEffectif);
    EXPECT_TRUE(fiche->BoutonDegrouper->isEnabled());
    fiche->BoutonDegrouperClick();
    std::vector<uint32_t> seules;
    // Ungrouping gives structures whose numbers the test does not know, so they are found through
    // the services.
    for (uint32_t s : services)
        PourChaqueStructureDuService(s, [&] { return seules.push_back(StructureClassePrevCourante()), false; });
    ASSERT_EQ(seules.size(), 2u);
    fiche->ListeEffectif->ViderSelection();
    // Rows are looked up now because ungrouping has changed the list.
    for (uint32_t st : seules)
        ASSERT_TRUE(fiche->ListeEffectif->SelectionnerLigne(uint32_t(Ligne(st) - 1)));
    fiche->ListeEffectif->SurSelection(fiche->ListeEffectif);
    EXPECT_TRUE(fiche->BoutonRegrouper->isEnabled());
    // The entry opens over the cell: the user types 3 and Enter.
    bool ouverte = false;
    QTimer::singleShot(50, [&] {
        QWidget* saisie = QApplication::focusWidget();
        // A focus that is elsewhere than on the grid shows that an entry opened by itself, with no
        // click from the test.
        ouverte = saisie != nullptr && saisie != fiche->ListeEffectif->Liste();
        if (saisie != nullptr) {
            QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(saisie, QStringLiteral("3"));
            QTest::keyClick(saisie, Qt::Key_Return);
        }
    });
    fiche->BoutonRegrouperClick();
    EXPECT_TRUE(ouverte);
    ASSERT_EQ(fiche->ListeEffectif->NombreLignesSelectionnees(), 1);
    // The selection counts from 1 and leaves out one title row, so adding 1 gives the grid row.
    // The merged structure's number is then read from that row.
    const TLigneStructurePrev* l =
        fiche->LigneDeGrille(int32_t(fiche->ListeEffectif->LigneSelectionnee(1)) + 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(NombreStructuresStructure(l->Structure), 3u);
}

// A read-only base: no configuration button, the buttons and entries disabled, and what they would run refuses.
TEST_F(FicStructurePRVClassesTest, InConsultationModeNothingCanBeChanged)
{
    // Set before the window opens, since the window settles its buttons as it is built and filled.
    const vok::test::GardeValeur<uint8_t> mode(ModeProgramme, ModesProgramme::Consultation);
    Ouvrir();
    EXPECT_FALSE(fiche->Bandeau()->BoutonConfiguration());
    EXPECT_FALSE(fiche->PanelBtnCalculer->isEnabled());
    // Selecting stays possible in this mode; it is the ungroup button that must remain disabled
    // although its row is selected.
    ASSERT_TRUE(fiche->ListeEffectif->SelectionnerLigne(uint32_t(Ligne(partagee) - 1)));
    fiche->ListeEffectif->SurSelection(fiche->ListeEffectif);
    EXPECT_FALSE(fiche->BoutonDegrouper->isEnabled());
    EXPECT_FALSE(fiche->ListeEffectif->SurRequeteModification(fiche->ListeEffectif, {0, Ligne(partagee)}));
    // Straight calls refuse too: no dialog, no change.
    const int ouvertes = vok::test::RepondreAuxModales(
        [&] {
            // These calls go round the disabled buttons, so each function has to refuse by itself.
            // A dialog that opened anyway would be closed, and the count of 0 would then fail
            // instead of the test waiting.
            EXPECT_FALSE(SaisirEffectifStructure(partagee));
            bool continuer = false;
            fiche->ActionCellule(C::Effectif, Ligne(partagee), continuer);
            fiche->BoutonDegrouperClick();
            fiche->PanelTitreConfigurationClick();
        },
        [](QWidget& w) { w.close(); });
    EXPECT_EQ(ouvertes, 0);
    EXPECT_EQ(EffectifSaisiStructure(partagee), -1);
    // The shared structure being still there shows that the ungrouping did not take place.
    EXPECT_TRUE(StructureClassePrevExiste(partagee));
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::ClassesPrev);
}

} // namespace test_fic_structure_prv
