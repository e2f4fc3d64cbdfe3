/*
 * Checks the class list and the dialog that ties classes to MEFs, from the bare row model up to
 * simulated clicks and painted pixels. The fixture's helpers create records and hand back their
 * numbers; a test ties them together, builds a TMefsClassesPrev, a dialog or the list form on
 * them, acts, then reads the tables again. A tick or a typed head count stays in the model until
 * AppliquerChoixMefs writes it. The selection and the sort order live in the shared
 * InfosAffichageClassePrev(), outside the form, so they outlast it and the fixture resets them
 * around each test.
 */
#include "forecast/ui/FicListeClassePrev.h"
#include "datafile/ModeProgramme.h"
#include "forecast/ui/FicSelectionMefClassePrev.h"
#include "forecast/ui/InfosAffichageClassePrev.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/edits/Saisies.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "shell/CommandesEdition.h"
#include "model/records/Niveaux.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QPaintEvent>
#include <QtGui/QRegion>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextBrowser>

#include <memory>
#include <string>
#include <vector>

namespace test_classes_prev {

class ClassesPrevTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    ClassesPrevTest()
        : TablesDeTest(Slot, {&TableClassePrev, &TableRelationClassePrevMEF, &TableMEF, &TableNiveau,
                              &TableServiceClassePrev})
    {
    }
    // The base prepares the tables first. The selection and the sort are then put to a known
    // start, no class and by name, because they are not part of the tables and a previous test may
    // have changed them.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        InfosAffichageClassePrev().Selection.clear();
        InfosAffichageClassePrev().Tri = TriClassesPrev::Nom;
        ColonneTriClassePrev() = "ColNom";
    }
    // The form is destroyed while its tables are still there. Left to the member's destructor, it
    // would go only after TablesDeTest::TearDown had run.
    void TearDown() override
    {
        fiche.reset();
        InfosAffichageClassePrev().Selection.clear();
        ColonneTriClassePrev() = "ColNom";
        TablesDeTest::TearDown();
    }
    // The number returned is that of the current MEF, which creation leaves on the new record.
    // Without a label the code serves as one, and a level of 0 means that none is set: Mef("A")
    // gives code A, second code 1 and label A. A failed creation marks the test but does not stop
    // it.
    static uint32_t Mef(const char* code, uint32_t niveau = 0, const char* code2 = "1", const char* libelle = nullptr)
    {
        EXPECT_TRUE(CreerMEF(code, code2, "", libelle != nullptr ? libelle : code, true));
        if (niveau != 0)
            EXPECT_TRUE(ModifierNiveauMEFCourant(niveau));
        return MEFCourant();
    }
    // Creation makes the new class current, so its number has to be read before another call moves
    // to a different record.
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClassePrev(nom));
        return ClassePrevCourante();
    }
    static uint32_t Niveau(const char* libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle));
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    // Finds a row by MEF number, so that a test does not depend on the order of the rows. When
    // there is none, the test is marked as failed and an empty row is returned; it is static so
    // that the reference stays valid after the return.
    static const TLigneMefClassesPrev& Ligne(const TMefsClassesPrev& m, uint32_t mef)
    {
        for (const auto& l : m.Lignes())
            if (l.Mef == mef)
                return l;
        static const TLigneMefClassesPrev aucune;
        ADD_FAILURE() << "no row for MEF " << mef;
        return aucune;
    }
    // Index of the MEF's row, from 0. Without a match it is the row count, one past the end, so it
    // may index Lignes() only for a MEF known to have a row.
    static size_t Rang(const TMefsClassesPrev& m, uint32_t mef)
    {
        for (size_t i = 0; i < m.Lignes().size(); ++i)
            if (m.Lignes()[i].Mef == mef)
                return i;
        return m.Lignes().size();
    }
    // Brings a form to the state a user would see. The columns are sized for the same 600 by 500
    // area as the form, and the events are run at the end so that showing and painting have
    // happened before a test looks at it.
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheListeClassePrev>();
        fiche->resize(600, 500);
        fiche->Integrer(nullptr, 0);
        TypeTailleAffichage tailles{};
        TRectangleAffichage r{0, 0, 600, 500};
        fiche->DimensionnerColonnes(tailles, r);
        fiche->show();
        QApplication::processEvents();
    }
    std::unique_ptr<TFicheListeClassePrev> fiche;
};

// Three rounds on one class, each with a model built afresh, so that it starts from what the round
// before left in the tables.
TEST_F(ClassesPrevTest, TheMefChoiceTicksTheClassesMefAndAppliesOnlyWhatChanged)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    const uint32_t c = Classe("3A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(c, a, 24));

    // One class tied to A with 24: A ticked with 24; unticked and applied, the tie goes.
    {
        TMefsClassesPrev m({c}, false);
        // B has a row too, although no class is tied to it: it must be there to be ticked.
        ASSERT_EQ(m.Lignes().size(), 2u);
        EXPECT_TRUE(Ligne(m, a).Choisi());
        EXPECT_EQ(Ligne(m, a).Effectifs.at(c), 24);
        EXPECT_FALSE(Ligne(m, b).Choisi());
        m.Lignes()[Rang(m, a)].Basculer();
        EXPECT_TRUE(AppliquerChoixMefs(m));
        EXPECT_FALSE(ChercherRelationClassePrevMEF(c, a));
    }
    // Ticked with nothing typed: the tie is made with 0.
    {
        TMefsClassesPrev m({c}, false);
        m.Lignes()[Rang(m, b)].Basculer();
        EXPECT_TRUE(AppliquerChoixMefs(m));
        EXPECT_TRUE(ChercherRelationClassePrevMEF(c, b));
        EXPECT_EQ(EffectifRelationClassePrevMEF(c, b), 0u);
    }
    // A typed head count reaches the tie.
    {
        TMefsClassesPrev m({c}, false);
        // The round before tied B with 0, so no tick is needed here: only the head count changes,
        // from 0 to 27.
        m.FixerEffectif(Rang(m, b), c, 27);
        EXPECT_TRUE(AppliquerChoixMefs(m));
        EXPECT_EQ(EffectifRelationClassePrevMEF(c, b), 27u);
    }
}

// Several classes used to start with nothing ticked, so that OK deleted every tie of every class.
TEST_F(ClassesPrevTest, WithSeveralClassesAMefSomeFollowIsLeftAloneByOk)
{
    const uint32_t a = Mef("A"), b = Mef("B"), d = Mef("D");
    const uint32_t c1 = Classe("3A"), c2 = Classe("3B");
    ASSERT_TRUE(CreerRelationClassePrevMEF(c1, a, 20));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c1, b, 4));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c2, b, 25));
    // 3A follows A and B, 3B follows B alone. Over the two classes A is therefore followed by
    // some, B by all and D by none.
    TMefsClassesPrev m({c1, c2}, false);
    EXPECT_EQ(Ligne(m, a).Etat, EtatMefClassesPrev::Certains);
    EXPECT_EQ(Ligne(m, b).Etat, EtatMefClassesPrev::Tous);
    EXPECT_EQ(Ligne(m, d).Etat, EtatMefClassesPrev::Aucun);
    // Nothing was toggled, so there is nothing to write and the answer is false. The mixed state
    // of A must be read neither as ticked, which would tie 3B to it, nor as unticked, which would
    // untie 3A.
    EXPECT_FALSE(AppliquerChoixMefs(m));
    EXPECT_EQ(EffectifRelationClassePrevMEF(c1, a), 20u);
    EXPECT_EQ(EffectifRelationClassePrevMEF(c2, b), 25u);
    EXPECT_FALSE(ChercherRelationClassePrevMEF(c2, a));

    // Some → all → none → some again; ticked, every class follows it.
    TLigneMefClassesPrev& l = m.Lignes()[Rang(m, a)];
    // The mixed state comes back in the cycle because the row started in it. A row that started at
    // none, like B in the first test, is ticked by a single toggle.
    l.Basculer();
    EXPECT_EQ(l.Etat, EtatMefClassesPrev::Tous);
    l.Basculer();
    EXPECT_EQ(l.Etat, EtatMefClassesPrev::Aucun);
    l.Basculer();
    EXPECT_EQ(l.Etat, EtatMefClassesPrev::Certains);
    // The fourth toggle leaves the row at Tous, so applying it has to add the tie that 3B lacks.
    l.Basculer();
    EXPECT_TRUE(AppliquerChoixMefs(m));
    // The row went through none on the way, yet 3A keeps its 20: only the final state is applied,
    // and 3A was already tied.
    EXPECT_EQ(EffectifRelationClassePrevMEF(c1, a), 20u);
    EXPECT_TRUE(ChercherRelationClassePrevMEF(c2, a));
}

TEST_F(ClassesPrevTest, AClassWithoutLevelTakesItsFirstMefsLevel)
{
    const uint32_t n4 = Niveau("4EME"), n3 = Niveau("3EME");
    const uint32_t a = Mef("A", n3);
    const uint32_t sans = Classe("X1"), avec = Classe("X2");
    // The level setter works on the current class, so SurArticle is given the number of the class
    // to run it on.
    ASSERT_TRUE(cadre::SurArticle(TableClassePrev, avec, false, [n4](void*) { return ModifierNiveauClassePrevCourante(n4); }));
    TMefsClassesPrev m({sans, avec}, false);
    // A has level 3EME and is ticked for both classes. X1, without a level, takes 3EME; X2 keeps
    // its 4EME.
    m.Lignes()[Rang(m, a)].Basculer();
    EXPECT_TRUE(AppliquerChoixMefs(m));
    EXPECT_EQ(NiveauClassePrev(sans), n3);
    EXPECT_EQ(NiveauClassePrev(avec), n4);
}

// The row key was code and long label alone: a MEF sharing both with another had no row.
TEST_F(ClassesPrevTest, TwoMefSharingCodeAndLabelKeepARowEach)
{
    const uint32_t a1 = Mef("3GEN", 0, "1", "TROISIEME"), a2 = Mef("3GEN", 0, "2", "TROISIEME");
    const uint32_t c = Classe("3A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(c, a1, 10));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c, a2, 15));
    TMefsClassesPrev m({c}, true);
    ASSERT_EQ(m.Lignes().size(), 2u);
    // The order of two rows with the same code and label does not matter here: 10 + 15 gives 25
    // either way. The row count is asserted first because Rang gives an index out of range for a
    // MEF without a row.
    EXPECT_EQ(m.EffectifTotal(Rang(m, a1)) + m.EffectifTotal(Rang(m, a2)), 25);
}

TEST_F(ClassesPrevTest, MoreThan600PixelsOfRowsGiveA600PixelList)
{
    // Codes M10 to M49, forty distinct MEFs, enough for the rows to need more than the 600 pixels
    // allowed.
    for (int i = 0; i < 40; ++i)
        Mef(("M" + std::to_string(10 + i)).c_str());
    const uint32_t c = Classe("3A");
    TFicheSelectionMefClassePrev f({c}, false);
    EXPECT_EQ(f.ListeMef->height(), 600);
    TFicheSelectionMefClassePrev petite({c}, false);
    EXPECT_LE(petite.ListeMef->width(), 600);
}

TEST_F(ClassesPrevTest, InConsultationTheDialogCannotBeValidated)
{
    // The helpers still create records in this mode. What is refused is the user's way in: the
    // button, the toggling of a row and CreerClasse, which answers 0.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    const uint32_t a = Mef("A");
    const uint32_t c = Classe("3A");
    TFicheSelectionMefClassePrev f({c}, false);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    // The dialog counts its rows from 1 and Rang from 0. The call goes straight to the row, so the
    // refusal cannot come from the disabled button.
    f.BasculerLigne(static_cast<int32_t>(Rang(f.Mefs, a)) + 1);
    EXPECT_FALSE(f.Mefs.Lignes()[Rang(f.Mefs, a)].Choisi());
    EXPECT_EQ(InfosAffichageClassePrev().CreerClasse("3B"), 0u);
}

TEST_F(ClassesPrevTest, RowsSortByHeadCountThenNameAndLeaveThePlaceholderOut)
{
    const uint32_t a = Mef("A");
    const uint32_t c30 = Classe("C30"), c25b = Classe("B25"), c25a = Classe("Z25"), c0 = Classe("A0");
    ASSERT_TRUE(CreerRelationClassePrevMEF(c30, a, 30));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c25a, a, 25));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c25b, a, 25));
    TInfosAffichageClassePrev& infos = InfosAffichageClassePrev();
    infos.Remplir();
    // The placeholder class has to exist, otherwise its absence from the rows would prove nothing.
    // LigneDeClasse answers 0 for a class without a row, as rows count from 1.
    ASSERT_TRUE(ChercherClassePrevSansNom());
    EXPECT_EQ(infos.LigneDeClasse(ClassePrevSansNom()), 0u);
    ASSERT_EQ(infos.NombreLignes(), 4u);
    infos.AffecterTri(TriClassesPrev::Effectif);
    // A0 has 0 pupils and C30 has 30; B25 and Z25 both have 25 and are parted by name. Sorting by
    // name alone would put C30 before Z25, so this order shows that the head count is compared
    // first.
    EXPECT_EQ((std::vector<uint32_t>{infos.ClasseALaLigne(1), infos.ClasseALaLigne(2), infos.ClasseALaLigne(3),
                                     infos.ClasseALaLigne(4)}),
              (std::vector<uint32_t>{c0, c25b, c25a, c30}));
    EXPECT_EQ(TriDeColonneClassePrev("ColEffectif"), TriClassesPrev::Effectif);
}

// Creation trims the name, derives the level from it and switches the structure mode. A name is
// taken whatever its case: once 5A exists, 5a is refused and 0 comes back.
TEST_F(ClassesPrevTest, ACreatedClassGetsTheLevelOfItsFirstDigitWhenLevelsAreManaged)
{
    // Starting from the other mode makes the switch to ClassesPrev visible after the creation.
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    TInfosAffichageClassePrev& infos = InfosAffichageClassePrev();
    const uint32_t attendu = NiveauParDefautDeNom("5A");
    // Were the expected level 0, a class left without a level would pass the comparison below.
    ASSERT_NE(attendu, 0u);
    const uint32_t c = infos.CreerClasse("  5A ");
    ASSERT_NE(c, 0u);
    EXPECT_EQ(NomClassePrev(c), "5A");
    EXPECT_EQ(NiveauClassePrev(c), attendu);
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::ClassesPrev);
    {
        // Level management is off within this block only. 5B begins with the same digit as 5A, so
        // the setting alone explains its level of 0.
        vok::test::GardeValeur garde(GestionNiveaux(), false);
        const uint32_t d = infos.CreerClasse("5B");
        ASSERT_NE(d, 0u);
        EXPECT_EQ(NiveauClassePrev(d), 0u);
    }
    // A name taken is refused.
    EXPECT_EQ(infos.CreerClasse("5a"), 0u);
}

TEST_F(ClassesPrevTest, DeletionAsksSingularWithTheNameOrPlural)
{
    const uint32_t c1 = Classe("3A"), c2 = Classe("3B");
    TInfosAffichageClassePrev& infos = InfosAffichageClassePrev();
    // Each question is answered with no and recorded, so both wordings can be compared without
    // deleting anything.
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    infos.Selection = {c1};
    EXPECT_FALSE(infos.SupprimerSelection());
    infos.Selection = {c1, c2};
    EXPECT_FALSE(infos.SupprimerSelection());
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinAffClassePrevSupprimerLaClasse", {"3A"}));
    // The comparison above would also hold if the formatting dropped the name on both sides, so
    // the name is looked for in the text itself.
    EXPECT_NE(messages.Recus[0].Texte.find("3A"), std::string::npos);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("WinAffClassePrevSupprimerLesClasses"));
    EXPECT_TRUE(ClassePrevExiste(c1));
    // The refusals left both classes in the selection, so a single yes deletes the two.
    messages.Repondre({ResultatMessage::Oui});
    EXPECT_TRUE(infos.SupprimerSelection());
    EXPECT_FALSE(ClassePrevExiste(c1));
    EXPECT_FALSE(ClassePrevExiste(c2));
}

TEST_F(ClassesPrevTest, AHeadCountIsTypedOnlyForAClassOfOneMef)
{
    const uint32_t a = Mef("A"), b = Mef("B");
    const uint32_t un = Classe("3A"), deux = Classe("3B");
    ASSERT_TRUE(CreerRelationClassePrevMEF(un, a, 10));
    ASSERT_TRUE(CreerRelationClassePrevMEF(deux, a, 10));
    ASSERT_TRUE(CreerRelationClassePrevMEF(deux, b, 5));
    TInfosAffichageClassePrev& infos = InfosAffichageClassePrev();
    EXPECT_TRUE(infos.SaisirEffectif(un, " 28 "));
    EXPECT_EQ(EffectifClassePrev(un), 28u);
    // 3B follows A with 10 and B with 5. One number does not say how to share 28 between them, so
    // the entry is refused and the total stays at 15.
    EXPECT_FALSE(infos.SaisirEffectif(deux, "28"));
    EXPECT_EQ(EffectifClassePrev(deux), 15u);
}

TEST_F(ClassesPrevTest, TheDistributionListShowsTheSelectedClassesMef)
{
    const uint32_t a = Mef("A"), b = Mef("B"), d = Mef("D");
    ASSERT_TRUE(ModifierEffectifMEF(a, 60));
    const uint32_t c1 = Classe("3A"), c2 = Classe("3B"), c3 = Classe("3C");
    ASSERT_TRUE(CreerRelationClassePrevMEF(c1, a, 30));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c1, b, 2));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c2, a, 28));
    ASSERT_TRUE(CreerRelationClassePrevMEF(c3, d, 20));
    Ouvrir();
    // No selection: no distribution panel.
    EXPECT_EQ(fiche->HauteurListeEffectif(), 0);
    EXPECT_FALSE(fiche->Infos()->isVisible());

    fiche->Liste()->CliquerLigne(1); // 3A, as the user clicks it
    ASSERT_EQ(InfosAffichageClassePrev().Selection, (std::vector<uint32_t>{c1}));
    // A refresh selects the same row again.
    fiche->Rafraichir();
    ASSERT_EQ(fiche->Liste()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(fiche->Liste()->LigneSelectionnee(1), 1u);
    ASSERT_NE(fiche->Mefs(), nullptr);
    // 3A follows A and B, so D has no row.
    EXPECT_EQ(fiche->Mefs()->Lignes().size(), 2u);
    // 3B was not selected but comes in because it shares A with 3A. 3C follows D alone and stays
    // out.
    EXPECT_EQ(fiche->Mefs()->ClassesLiees(), (std::vector<uint32_t>{c1, c2}));
    EXPECT_EQ(fiche->ListeEffectif()->NombreColonnes(), 3);
    EXPECT_GT(fiche->HauteurListeEffectif(), 0);
    // 60 planned, 58 in the classes: the planned count is drawn in red.
    EXPECT_EQ(fiche->Mefs()->EffectifTotal(0), 58);
    // 3B is not tied to B, so the map has no entry for it, which is not the same as a tie with 0.
    EXPECT_EQ(fiche->Mefs()->Lignes()[1].Effectifs.count(c2), 0u);
    const QImage image = vok::test::Capturer(*fiche->ListeEffectif(), QStringLiteral("repartition"));
    bool rouge = false, gris = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Red is matched by a range because the smoothed edges of drawn text blend with the
            // background; the grey must match exactly.
            rouge = rouge || (p.red() > 200 && p.green() < 60 && p.blue() < 60);
            gris = gris || p.rgb() == QColor(0xE1, 0xE1, 0xE1).rgb();
        }
    EXPECT_TRUE(rouge);
    EXPECT_TRUE(gris);
}

TEST_F(ClassesPrevTest, TheExplanationShowsUnderTwoClassesAndTheSortColumnComesBack)
{
    Classe("3A");
    Ouvrir();
    EXPECT_TRUE(fiche->Infos()->isVisible());
    fiche->Liste()->AffecterColonneDeTri(1, "ColNiveau");
    // The handler is called by hand to carry the list's sort column into the shared state, where
    // the next form finds it.
    fiche->ListeClassePrevSurTrierColonnes();
    EXPECT_EQ(InfosAffichageClassePrev().Tri, TriClassesPrev::Niveau);
    fiche->Vider();
    fiche.reset();
    Classe("3B");
    Ouvrir();
    EXPECT_FALSE(fiche->Infos()->isVisible());
    EXPECT_EQ(fiche->Liste()->ColonneDeTri(1), "ColNiveau");
    EXPECT_EQ(InfosAffichageClassePrev().Tri, TriClassesPrev::Niveau);
}

// A class typed on the creation row, then its MEF chosen by one click in the choice that the entry opens: the
// list draws the class's row again with its MEF, without waiting for another change.
TEST_F(ClassesPrevTest, TheMefChosenOnTheCreationRowShowsInTheList)
{
    const uint32_t a = Mef("A");
    Classe("3A");
    Ouvrir();
    TVokStringList& liste = *fiche->Liste()->Liste();
    // What the viewport draws once the choice is validated.
    class Peintures : public QObject {
    public:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // The region is gathered only while Actif is set, and the event is passed on so that
            // drawing goes on as usual. The type is tested before the cast, which is valid for
            // paint events only.
            if (Actif && e->type() == QEvent::Paint)
                Region += static_cast<QPaintEvent*>(e)->region();
            return QObject::eventFilter(o, e);
        }
        bool Actif = false;
        QRegion Region;
    } peintures;
    liste.viewport()->installEventFilter(&peintures);
    // Queued before the creation row is opened, as the typing has to take place while
    // OuvrirLigneCreation is under way. It runs once events are processed and the text field
    // exists.
    QTimer::singleShot(0, [] {
        if (QWidget* champ = ChampTexteOuvert()) {
            QTest::keyClicks(champ, "3B");
            QTest::keyClick(champ, Qt::Key_Return);
        }
    });
    uint32_t classe = 0;
    const int n = vok::test::RepondreAuxModales([&] { liste.OuvrirLigneCreation(); }, [&](QWidget& modale) {
        auto* f = dynamic_cast<TFicheSelectionMefClassePrev*>(&modale);
        // An ASSERT inside a lambda leaves only the lambda, so the number of dialogs and the class
        // are checked again after the call.
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->Mefs.ClassesDonnees().size(), 1u);
        classe = f->Mefs.ClassesDonnees()[0];
        TVokStringList& l = *f->ListeMef->Liste();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, l.RectangleCellule(0, l.FixedRows()).center());
        // Set just before validation, so that earlier paints of the list, when the class had no
        // MEF yet, do not count.
        peintures.Actif = true;
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    // Qt posts repaint requests as events; they must be delivered before the region is read.
    QApplication::processEvents();
    liste.viewport()->removeEventFilter(&peintures);
    EXPECT_EQ(n, 1);
    ASSERT_NE(classe, 0u);
    EXPECT_EQ(NomClassePrev(classe), "3B");
    EXPECT_TRUE(ChercherRelationClassePrevMEF(classe, a));
    const uint32_t position = InfosAffichageClassePrev().LigneDeClasse(classe);
    ASSERT_NE(position, 0u);
    int32_t colonne = -1;
    // Visible columns count from 1 while cells also count the fixed columns, from 0. With one
    // fixed column, visible column 3 is cell column 3 - 1 + 1 = 3.
    for (int32_t p = 1; p <= fiche->Liste()->NombreColonnes(); ++p)
        if (fiche->Liste()->NomColonneVisible(p) == "ColMef")
            colonne = p - 1 + liste.FixedCols();
    ASSERT_GE(colonne, 0);
    const QRect cellule = liste.RectangleCellule(colonne, static_cast<int32_t>(position) + liste.FixedRows() - 1);
    EXPECT_TRUE(peintures.Region.contains(cellule)) << "la ligne de la classe n'est pas redessinée";
}

// The Edit menu's command opens the dialog on the list's selection; ticking a MEF and validating ties it.
TEST_F(ClassesPrevTest, TheEditMenusMefCommandOpensTheChoiceOnTheSelection)
{
    const uint32_t a = Mef("A");
    const uint32_t c1 = Classe("3A"), c2 = Classe("3B");
    // Taken from the Edit menu's hooks, so the test also shows that the command has been installed
    // there. No list form is open: the shared selection alone tells it which classes to use.
    const auto& commande = CrochetsDesCommandesEdition().Previsionnel.AffecterMEFClassesPrev;
    ASSERT_TRUE(commande);
    InfosAffichageClassePrev().Selection = {c1, c2};
    size_t colonnes = 0;
    const int n = vok::test::RepondreAuxModales(commande, [&](QWidget& modale) {
        auto* f = dynamic_cast<TFicheSelectionMefClassePrev*>(&modale);
        ASSERT_NE(f, nullptr);
        colonnes = static_cast<size_t>(f->ListeMef->NombreColonnes());
        f->BasculerLigne(1);
        // Row 1, second class: 3B gets 12. 3A, ticked with nothing typed, is tied with 0.
        f->SaisirEffectif(1, 2, "12");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_EQ(n, 1);
    EXPECT_EQ(colonnes, 4u);
    EXPECT_EQ(EffectifRelationClassePrevMEF(c1, a), 0u);
    EXPECT_TRUE(ChercherRelationClassePrevMEF(c1, a));
    EXPECT_EQ(EffectifRelationClassePrevMEF(c2, a), 12u);
}

} // namespace test_classes_prev
