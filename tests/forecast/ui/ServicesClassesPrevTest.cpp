/*
 * Drives two panels, the services of one forecast class and the table spreading classes over the
 * MEF, with mouse and key events on records each test creates itself. The fixture's helpers create
 * the records and return their numbers, then open a panel; a test acts on it and compares both the
 * displayed cells and the stored values. Records are created before the panel opens. The selection
 * and the sort column are shared state outside the panels, so the fixture resets them around each
 * test. Text for an entry has to be scheduled before the double click that opens it.
 */
#include "forecast/ui/FicAffRepartitionClassePrev.h"
#include "datafile/ModeProgramme.h"
#include "forecast/ui/FicAffServiceClassePrev.h"
#include "forecast/ui/InfosAffichageClassePrev.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "forecast/TablesServicesClassesPrev.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace test_services_classes_prev {

// One hour as a fraction of a day, so the 2 * Heure given to each service is 1/12.
constexpr double Heure = 1.0 / 24;

class ServicesClassesPrevTest : public vok::test::TablesServicesClassesPrev {
protected:
    static constexpr int32_t Slot = 37;
    // Answers Oui to the messages raised by a test and keeps their text, so a deletion passes its
    // confirmation and the test can then check which question was asked.
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    ServicesClassesPrevTest()
        : TablesServicesClassesPrev(Slot)
    {
    }
    void SetUp() override
    {
        TablesServicesClassesPrev::SetUp();
        // Both values outlive any panel, so a selection or sort left by other code would otherwise
        // decide what the first panel opened here shows.
        InfosAffichageClassePrev().Selection.clear();
        ColonneTriServiceClassePrev() = "ColActive";
    }
    void TearDown() override
    {
        // The panels are destroyed by hand because fixture members live on until after TearDown,
        // which would leave them alive while the base class undoes its own set-up.
        services.reset();
        repartition.reset();
        InfosAffichageClassePrev().Selection.clear();
        ColonneTriServiceClassePrev() = "ColActive";
        TablesServicesClassesPrev::TearDown();
    }
    static uint32_t Classe(const char* nom)
    {
        // EXPECT rather than ASSERT, since an ASSERT can't be used in a function that returns a
        // value. The number returned is that of the current record, so it has to be read right
        // after the creation.
        EXPECT_TRUE(CreerClassePrev(nom));
        return ClassePrevCourante();
    }
    static uint32_t Mef(const char* code, uint32_t planifie = 0)
    {
        // The number is read from the current record before the planned count is changed. With
        // planifie at 0 no count is written at all, which gives the tests a MEF without a planned
        // count.
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true));
        const uint32_t m = MEFCourant();
        if (planifie != 0)
            EXPECT_TRUE(ModifierEffectifMEF(m, planifie));
        return m;
    }
    static uint32_t Matiere(const std::string& code, const std::string& libelle = {})
    {
        // A subject is created once per code: a second call with "MATHS" finds the record, makes
        // it current and returns the same number. In that case the label passed is ignored.
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, libelle.empty() ? code : libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t Service(uint32_t classe, const std::string& matiere, int32_t effectif)
    {
        // Matiere runs while the arguments are evaluated, so the subject exists before the service
        // is added. The two changes below take no service number and apply to the current service,
        // so nothing may move to another one between these calls.
        EXPECT_TRUE(AjouterServiceClassePrev(0, classe, Matiere(matiere), 0));
        const uint32_t s = NumeroServiceClassePrevCourant();
        EXPECT_TRUE(ModifierEffectifServiceClassePrev(effectif));
        EXPECT_TRUE(ModifierDureeClasseServiceClassePrev(2 * Heure));
        return s;
    }

    TFicheAffServiceClassePrev& OuvrirServices(const std::vector<uint32_t>& selection, int32_t largeur = 900)
    {
        // The selection is set before the panel is built and entered, because the panel takes its
        // class from it. The reference returned stays valid until services is reset or this is
        // called again, which destroys the earlier panel.
        InfosAffichageClassePrev().Selection = selection;
        services = std::make_unique<TFicheAffServiceClassePrev>();
        services->resize(largeur, 500);
        TypeTailleAffichage tailles{};
        services->Placer(tailles, TRectangleAffichage{0, 0, largeur, 500});
        services->Entrer();
        services->show();
        // Lets the pending show and layout events run, so that the cell rectangles used by the
        // click helpers match what is displayed.
        QApplication::processEvents();
        return *services;
    }
    TFicheAffRepartitionClassePrev& OuvrirRepartition(int32_t largeur = 900)
    {
        // Takes no selection: the table covers all the classes tied to a MEF. A narrow width is
        // how a test forces horizontal scrolling.
        repartition = std::make_unique<TFicheAffRepartitionClassePrev>();
        repartition->resize(largeur, 500);
        TypeTailleAffichage tailles{};
        repartition->Placer(tailles, TRectangleAffichage{0, 0, largeur, 500});
        repartition->Entrer();
        repartition->show();
        QApplication::processEvents();
        return *repartition;
    }
    // The services of the rows the list shows selected.
    std::set<uint32_t> Selectionnes() const
    {
        std::set<uint32_t> s;
        TQxSkinListe* l = services->ListeServiceClassePrev;
        for (int32_t i = 1; i <= l->NombreLignesSelectionnees(); ++i)
            s.insert(services->Infos.Ligne(l->LigneSelectionnee(i) - 1)->Service);
        return s;
    }
    // A double click on a cell of a list, as the user makes it.
    static void DoubleCliquer(TQxSkinListe* liste, const std::string& colonne, int32_t ligne)
    {
        TVokStringList* l = liste->Liste();
        int32_t grille = -1;
        // The column is looked up by name, so the tests don't depend on its position.
        // NomColonneVisible counts from 1 while the grid counts from 0, hence c + 1.
        for (int32_t c = 0; c < l->ColCount(); ++c)
            if (l->NomColonneVisible(c + 1) == colonne)
                grille = c;
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_GE(grille, 0) << colonne;
        const QRect r = l->RectangleCellule(grille, ligne);
        // An empty rectangle means the cell is not on display, and its centre would send the click
        // to some other place.
        ASSERT_FALSE(r.isEmpty()) << colonne << " " << ligne;
        // Sent to the viewport because the cell rectangle is expressed in its coordinates.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clicks on the subject cells of data rows (from 1), Ctrl held after the first: the state cells select nothing.
    void Cliquer(const std::vector<int32_t>& lignes) const
    {
        TVokStringList* l = services->ListeServiceClassePrev->Liste();
        int32_t grille = -1;
        for (int32_t c = 0; c < l->ColCount(); ++c)
            if (l->NomColonneVisible(c + 1) == "ColMatiere")
                grille = c;
        // Stops here if the column is missing, before -1 is used as a grid position.
        ASSERT_GE(grille, 0);
        for (size_t i = 0; i < lignes.size(); ++i)
            QTest::mouseClick(l->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              l->RectangleCellule(grille, lignes[i]).center());
        QApplication::processEvents();
    }
    // What the user types in the entry that opens next.
    static void Taper(const char* texte)
    {
        // Call this before the action that opens the entry: the zero timer waits for the next
        // event processing, which has to happen while the entry is open. Only the pointer is
        // captured, so the text must still exist then, as a literal does.
        QTimer::singleShot(0, [texte] {
            QLineEdit* champ = ChampTexteOuvert();
            ASSERT_NE(champ, nullptr);
            // With everything selected the typed text replaces the old value: 18 over 20 gives 18,
            // not 2018.
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromUtf8(texte));
            QTest::keyClick(champ, Qt::Key_Return);
        });
    }

    // Each is null until its Ouvrir helper runs, and owns the panel whose reference that helper
    // returns.
    std::unique_ptr<TFicheAffServiceClassePrev> services;
    std::unique_ptr<TFicheAffRepartitionClassePrev> repartition;
};

// ---- Services of a forecast class ---------------------------------------------------------------------------

TEST_F(ServicesClassesPrevTest, TheServicesOfTheFirstSelectedClassOnly)
{
    // The class selected first is neither the first nor the last created, so showing the services
    // of 3B can't come from creation order.
    const uint32_t a = Classe("3A"), b = Classe("3B"), c = Classe("3C");
    Service(a, "MATHS", 20);
    Service(b, "ANGL", 20);
    Service(b, "HIST", 20);
    Service(c, "SVT", 20);
    auto& f = OuvrirServices({b, a, c});
    EXPECT_EQ(f.Classe, b);
    ASSERT_EQ(f.Infos.NombreLignes(), 2u);
    EXPECT_EQ(f.Infos.TexteCellule(0, "ColMatiere"), "ANGL");
    // Two services plus the heading row.
    EXPECT_EQ(f.ListeServiceClassePrev->Liste()->RowCount(), 3);
    EXPECT_TRUE(f.PanelListeService->isVisible());

    // No class selected: the list gives way to the invitation to choose one.
    InfosAffichageClassePrev().Selection.clear();
    // Clearing the shared selection doesn't go through the panel, so it is told to refresh. No
    // class is then shown as number 0.
    f.Actualiser(1);
    EXPECT_EQ(f.Classe, 0u);
    EXPECT_FALSE(f.PanelListeService->isVisible());
    EXPECT_FALSE(f.PanelBouton->isVisible());
    EXPECT_EQ(f.Panneau()->Caption(), TexteTraduit("FicAffServiceClassePrevSelectionnerClasse"));
}

TEST_F(ServicesClassesPrevTest, TheSelectedServicesStaySelectedAfterASortByHeadCount)
{
    const uint32_t a = Classe("3A");
    const uint32_t angl = Service(a, "ANGL", 30);
    Service(a, "BIO", 12);
    const uint32_t maths = Service(a, "MATHS", 20);
    auto& f = OuvrirServices({a});
    // Subject order at start (every service active): ANGL, BIO, MATHS; the user picks ANGL and MATHS.
    Cliquer({1, 3});
    ASSERT_EQ(Selectionnes(), (std::set<uint32_t>{angl, maths}));
    // Sorted by head count the order becomes BIO 12, MATHS 20, ANGL 30. The chosen services move
    // from rows 1 and 3 to rows 2 and 3, so a selection kept by row number would wrongly hold BIO
    // and lose MATHS.
    f.ListeServiceClassePrev->AffecterColonneDeTri(1, "ColEffectif");
    f.ListeServiceClassePrevSurTrierColonnes();
    EXPECT_EQ(ColonneTriServiceClassePrev(), "ColEffectif");
    EXPECT_EQ(f.Infos.TexteCellule(0, "ColMatiere"), "BIO");
    EXPECT_EQ(Selectionnes(), (std::set<uint32_t>{angl, maths}));
    // The sort column comes back at the next visit.
    services.reset();
    // A new panel has no memory of the old one: the sort can only come from the shared
    // ColonneTriServiceClassePrev, written by the sort handler above.
    auto& g = OuvrirServices({a});
    EXPECT_EQ(g.ListeServiceClassePrev->ColonneDeTri(1), "ColEffectif");
    EXPECT_EQ(g.Infos.TexteCellule(0, "ColMatiere"), "BIO");
}

TEST_F(ServicesClassesPrevTest, ADeactivatedServiceCannotBeSelectedUntilItsActiveCellTurnsItBackOn)
{
    const uint32_t a = Classe("3A");
    const uint32_t maths = Service(a, "MATHS", 20);
    auto& f = OuvrirServices({a});
    // The arguments are the grid column, then the grid row; column 0 is the state cell.
    EXPECT_TRUE(f.ListeServiceClassePrevSurRequeteSelection(1, 1));
    // The state cell itself is never selected.
    EXPECT_FALSE(f.ListeServiceClassePrevSurRequeteSelection(0, 1));
    Cliquer({1});
    ASSERT_EQ(Selectionnes(), (std::set<uint32_t>{maths}));

    // The double click toggles the state. Turning the service off must also drop it from the
    // selection, where it was just before.
    DoubleCliquer(f.ListeServiceClassePrev, "ColActive", 1);
    ASSERT_FALSE(EstActifServiceClassePrev(maths));
    EXPECT_TRUE(Selectionnes().empty());
    // Columns 0 to 10 are each asked, because the refusal belongs to the row and not to one cell.
    for (int32_t colonne = 0; colonne < 11; ++colonne)
        EXPECT_FALSE(f.ListeServiceClassePrevSurRequeteSelection(colonne, 1)) << colonne;
    Cliquer({1});
    EXPECT_TRUE(Selectionnes().empty());
    // Nothing is typed on it either.
    f.SaisirCellule("ColEffectif", 4, 1);
    EXPECT_EQ(EffectifServiceClassePrev(maths), 20);

    // The state cell still reacts on an inactive row, although that row can't be selected; this is
    // how the user gets the service back.
    DoubleCliquer(f.ListeServiceClassePrev, "ColActive", 1);
    ASSERT_TRUE(EstActifServiceClassePrev(maths));
    EXPECT_TRUE(f.ListeServiceClassePrevSurRequeteSelection(1, 1));
    Cliquer({1});
    EXPECT_EQ(Selectionnes(), (std::set<uint32_t>{maths}));
}

TEST_F(ServicesClassesPrevTest, TheDetailButtonMakesSonsAndOnlySonsCanBeDeleted)
{
    const uint32_t a = Classe("3A");
    const uint32_t maths = Service(a, "MATHS", 20);
    auto& f = OuvrirServices({a});
    // Nothing is selected yet, so there is no service to detail.
    EXPECT_FALSE(f.BoutonDetailler->isEnabled());
    Cliquer({1});
    ASSERT_TRUE(f.BoutonDetailler->isEnabled());
    EXPECT_EQ(f.BoutonDetailler->Caption(), TexteTraduit("FicAffServiceClassePrevDetaillerService"));
    QTest::mouseClick(f.BoutonDetailler, Qt::LeftButton);
    // A father without sons gets two; it stays selected and now makes one more at a time.
    ASSERT_EQ(f.Infos.NombreLignes(), 3u);
    EXPECT_TRUE(f.Infos.EstLigneGroupe(0));
    EXPECT_EQ(Selectionnes(), (std::set<uint32_t>{maths}));
    EXPECT_EQ(f.BoutonDetailler->Caption(), TexteTraduit("FicAffServiceClassePrevCreerSousService"));
    QTest::mouseClick(f.BoutonDetailler, Qt::LeftButton);
    // The second click adds a single son: one father and three sons make four lines, against three
    // after the first click.
    ASSERT_EQ(f.Infos.NombreLignes(), 4u);
    const uint32_t fils = f.Infos.Ligne(1)->Service;
    ASSERT_NE(fils, maths);

    // A father and a son: no deletion, nor with the father alone; a son alone goes after the confirmation.
    Cliquer({1, 2});
    EXPECT_EQ(Selectionnes(), (std::set<uint32_t>{maths, fils}));
    // A selection mixing a father and a son blocks both the detail button and the deletion.
    EXPECT_FALSE(f.BoutonDetailler->isEnabled());
    EXPECT_FALSE(f.ListeServiceClassePrevSurRequeteSuppression());
    Cliquer({1});
    EXPECT_FALSE(f.ListeServiceClassePrevSurRequeteSuppression());
    Cliquer({2});
    // The request is asked first, as the list would do, and the deletion then works on the row
    // still selected. It raises the confirmation that boite answers with Oui.
    ASSERT_TRUE(f.ListeServiceClassePrevSurRequeteSuppression());
    f.ListeServiceClassePrevSurSuppression();
    EXPECT_FALSE(ServiceClassePrevExiste(fils));
    EXPECT_TRUE(ServiceClassePrevExiste(maths));
    // One of the three sons is gone; the father and the other two remain.
    EXPECT_EQ(f.Infos.NombreLignes(), 3u);
    EXPECT_TRUE(boite.Contient(TraduireCle("WinAffServiceClassePrevSupprimerLeService")));
}

TEST_F(ServicesClassesPrevTest, TheSubjectHintNamesTheMefAndTheLabelWhenItIsCut)
{
    const uint32_t a = Classe("3A");
    const uint32_t m1 = Mef("M1"), m2 = Mef("M2");
    const uint32_t court = Matiere("MA", "Maths");
    const uint32_t longue = Matiere("HG", "Histoire, géographie, enseignement moral");
    // Both subjects are tied to both MEF before the class is. The test adds no service itself: the
    // rows it looks for come from tying the class to the MEF below.
    for (uint32_t mef : {m2, m1})
        for (uint32_t matiere : {court, longue})
            ASSERT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m1, 20));
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m2, 5));
    // Narrow: the subject column keeps its 90 pixels.
    auto& f = OuvrirServices({a}, 450);
    ASSERT_EQ(f.ListeServiceClassePrev->LargeurColonneNommee("ColMatiere"), 90);
    // Starting at -1 makes a missing subject fail the ASSERT_GT checks. The loop adds 1 to pass
    // from an Infos line to a grid row, and the later calls take it off again.
    int32_t ligneCourte = -1, ligneLongue = -1;
    for (uint32_t i = 0; i < f.Infos.NombreLignes(); ++i) {
        const uint32_t m = LireServiceClassePrev(f.Infos.Ligne(i)->Service).Matiere;
        (m == court ? ligneCourte : ligneLongue) = int32_t(i) + 1;
    }
    ASSERT_GT(ligneCourte, 0);
    ASSERT_GT(ligneLongue, 0);
    const std::string mefs = TInfosAffichageServiceClassePrev::TexteMefsService(f.Infos.Ligne(uint32_t(ligneLongue - 1))->Service);
    ASSERT_FALSE(mefs.empty());
    const int32_t colonne = f.ListeServiceClassePrev->PositionColonneNommee("ColMatiere");
    // In 90 pixels the long label is cut, so the hint gives it in full before the MEF. "Maths"
    // fits, and its hint is the MEF text alone.
    EXPECT_EQ(f.ListeServiceClassePrevSurAccederHint(colonne, ligneLongue),
              LibelleMatiere(longue) + " : " + mefs);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // label begins with this text.
    EXPECT_EQ(LibelleMatiere(longue).rfind("Histoire, géographie", 0), 0u);
    EXPECT_EQ(f.ListeServiceClassePrevSurAccederHint(colonne, ligneCourte),
              TInfosAffichageServiceClassePrev::TexteMefsService(f.Infos.Ligne(uint32_t(ligneCourte - 1))->Service));
}

TEST_F(ServicesClassesPrevTest, AHeadCountTypedInPlaceIsStoredAndNothingIsTypedInConsultation)
{
    const uint32_t a = Classe("3A");
    const uint32_t maths = Service(a, "MATHS", 20);
    auto& f = OuvrirServices({a});
    // Scheduled first: the stored count is read as soon as the double click returns, with no event
    // processing in between.
    Taper("18");
    DoubleCliquer(f.ListeServiceClassePrev, "ColEffectif", 1);
    EXPECT_EQ(EffectifServiceClassePrev(maths), 18);
    EXPECT_EQ(f.Infos.TexteCellule(0, "ColEffectif"), "18");

    Installer(ModeProgramme, ModesProgramme::Consultation);
    // The mode changes behind an open panel, which is refreshed before its controls are checked.
    f.Actualiser(1);
    Cliquer({1});
    EXPECT_FALSE(f.BoutonDetailler->isEnabled());
    // The position is column 4, row 1, the ColEffectif cell that was edited above.
    EXPECT_FALSE(f.ListeServiceClassePrev->SurRequeteModification(nullptr, {4, 1}));
    EXPECT_FALSE(f.ListeServiceClassePrevSurRequeteSuppression());
    // Calls the entry directly, without the request that the list makes first, so the panel itself
    // must refuse the change in consultation.
    f.SaisirCellule("ColActive", 0, 1);
    EXPECT_TRUE(EstActifServiceClassePrev(maths));
}

// ---- Distribution of the classes over the MEF ---------------------------------------------------------------

TEST_F(ServicesClassesPrevTest, TheTotalOfAMefSetsItsClassesAgainstItsPlannedCount)
{
    const uint32_t m = Mef("3GEN", 45);
    const uint32_t vide = Mef("3SEG");
    const uint32_t a = Classe("3A"), b = Classe("3B");
    Classe("3Z"); // tied to no MEF: no row
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m, 20));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, m, 22));
    auto& f = OuvrirRepartition();
    ASSERT_NE(f.Mefs(), nullptr);
    ASSERT_EQ(f.Mefs()->ClassesLiees(), (std::vector<uint32_t>{a, b}));
    // Heading, planned counts, then one row for each of 3A and 3B. The three columns are the class
    // names and the two MEF.
    EXPECT_EQ(f.ListeRepartition->Liste()->RowCount(), 4);
    EXPECT_EQ(f.ListeRepartition->NombreColonnes(), 3);
    // The order of the MEF is not assumed. Column 0 holds the class names, so the MEF at index i
    // is in grid column i + 1.
    int32_t k = 0, kVide = 0;
    for (size_t i = 0; i < f.Mefs()->Lignes().size(); ++i)
        (f.Mefs()->Lignes()[i].Mef == m ? k : kVide) = int32_t(i) + 1;
    EXPECT_EQ(f.TexteCellule(k, 0), "3GEN");
    EXPECT_EQ(f.TexteCellule(k, 1), "45");
    EXPECT_EQ(f.TexteCellule(0, 2), "3A");
    EXPECT_EQ(f.TexteCellule(k, 2), "20");
    EXPECT_EQ(f.TexteCellule(k, 3), "22");
    // 20 + 22 placed in the classes, against the 45 planned.
    EXPECT_EQ(f.TexteTotal(k), "42 " + TraduireCle("FicAffRepartitionClassePrevSur") + " 45");
    // A MEF without class: an empty column and an empty total.
    EXPECT_EQ(f.TexteCellule(kVide, 2), "");
    EXPECT_EQ(f.TexteTotal(kVide), "");
    // The MEF was created without a planned count, which reads as 0.
    EXPECT_EQ(ValeurEffectifMEF(vide), 0u);
    vok::test::Capturer(f, QStringLiteral("repartition-classes-prev"));
}

TEST_F(ServicesClassesPrevTest, ADoubleClickEditsThePlannedCountNotAClassName)
{
    const uint32_t m = Mef("3GEN", 45);
    const uint32_t a = Classe("3A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m, 20));
    auto& f = OuvrirRepartition();
    // On the class name: nothing opens, nothing changes.
    DoubleCliquer(f.ListeRepartition, "ColMef0", 2);
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
    EXPECT_EQ(NomClassePrev(a), "3A");
    // On the planned row: the MEF's planned count.
    Taper("50");
    // Column names carry the grid position: ColMef0 is the class names and ColMef1 the only MEF.
    // Row 1 holds the planned counts and classes start at row 2.
    DoubleCliquer(f.ListeRepartition, "ColMef1", 1);
    EXPECT_EQ(ValeurEffectifMEF(m), 50u);
    // The total follows the new planned count at once, while the 20 pupils of 3A are unchanged.
    EXPECT_EQ(f.TexteTotal(1), "20 " + TraduireCle("FicAffRepartitionClassePrevSur") + " 50");
}

TEST_F(ServicesClassesPrevTest, ATiesHeadCountTypedInPlaceGoesThroughTheTie)
{
    const uint32_t m = Mef("3GEN", 45), autre = Mef("3LAT");
    const uint32_t a = Classe("3A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m, 20));
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, autre, 4));
    auto& f = OuvrirRepartition();
    // Two MEF are shown, so the column of the right one is searched; 0 would mean it was not
    // found.
    int32_t k = 0;
    for (size_t i = 0; i < f.Mefs()->Lignes().size(); ++i)
        if (f.Mefs()->Lignes()[i].Mef == m)
            k = int32_t(i) + 1;
    Taper("23");
    DoubleCliquer(f.ListeRepartition, "ColMef" + std::to_string(k), 2);
    EXPECT_EQ(EffectifRelationClassePrevMEF(a, m), 23u);
    // The class total is the sum of its ties: 23 typed here plus 4 in the other MEF.
    EXPECT_EQ(EffectifClassePrev(a), 27u);
    EXPECT_EQ(f.TexteCellule(k, 2), "23");

    // In consultation nothing opens.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    // The planned row and the tie are both tried, through the request, the double-click handler
    // and the direct entry, since each could open an entry.
    EXPECT_FALSE(f.ListeRepartition->SurRequeteModification(nullptr, {k, 2}));
    f.ListeRepartitionDblClick(k, 1);
    f.SaisirEffectif(k, 2);
    EXPECT_EQ(ChampTexteOuvert(), nullptr);
}

TEST_F(ServicesClassesPrevTest, ScrollingTheTotalsScrollsTheTableToTheSameMef)
{
    const uint32_t a = Classe("3A");
    for (int i = 0; i < 12; ++i) {
        // Gives the codes MA to ML, twelve distinct MEF all tied to the same class.
        const std::string code = "M" + std::string(1, char('A' + i));
        ASSERT_TRUE(CreerRelationClassePrevMEF(a, Mef(code.c_str()), uint32_t(i)));
    }
    // Narrow enough for the twelve MEF not to fit, otherwise there would be nothing to scroll.
    auto& f = OuvrirRepartition(500);
    ASSERT_EQ(f.ListeRepartition->PremiereColonneVisible(), 1);
    // Only the totals are moved. The table below must reach column 5 by following them, or the
    // totals would stand under the wrong MEF.
    f.ListeTotal->AffecterPremiereColonneVisible(5);
    QApplication::processEvents();
    EXPECT_EQ(f.ListeTotal->PremiereColonneVisible(), 5);
    EXPECT_EQ(f.ListeRepartition->PremiereColonneVisible(), 5);
}

TEST_F(ServicesClassesPrevTest, WithoutMefTheTableGivesWayToItsMessage)
{
    // A class exists, so the message is due to the absence of MEF and not to empty tables.
    Classe("3A");
    auto& f = OuvrirRepartition();
    EXPECT_FALSE(f.ListeRepartition->isVisible());
    EXPECT_FALSE(f.ListeTotal->isVisible());
    EXPECT_EQ(f.Panneau()->Caption(), QStringLiteral("La base ne contient aucun MEF"));
}

} // namespace test_services_classes_prev
