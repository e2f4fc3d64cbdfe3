// The course list window on the offscreen platform: its rules (failure reasons, sort cursors, header,
// requests, continued edits), its rows over a fixture of 60 courses, the ghost of a failed course's reason
// that never deletes and ends on a focus loss, the explanation delay on a clock of the test's own, and a
// refresh held while the explanation is open.

#include "courses/FixtureCommandesCours.h"

#include "controls/lists/QxSelec.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/base/VclFanto.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/CellulesCours.h"
#include "courses/FiltresCours.h"
#include "courses/ListeCours.h"
#include "courses/PeriodesCours.h"
#include "courses/StatutsExportCours.h"
#include "courses/ui/FicheListeCours.h"
#include "courses/ui/LiensListeCours.h"
#include "datafile/CadreTables.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinModalite.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicSelec.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <map>
#include <memory>

namespace test_fiche_liste_cours {

using namespace vok::test;

TEST(FicheListeCoursRegles, EachFailureReasonHasItsKey)
{
    const struct {
        uint8_t Raison;
        const char* Cle;
    } cas[] = {{1, "FicListeCoursDomaineCloture"},
               {2, "FicListeCoursSommeDesPlagesLibres"},
               {3, "FicListeCoursAucunePlageLibre"},
               {4, "FicListeCoursTropCoursMemeMatiere"},
               {5, "FicListeCoursTropCoursMemeMatiereParRapport"},
               {6, "FicListeCoursPlageAvecInterclasse"},
               {7, "FicListeCoursPasDePlaceAvecPlagesLibres"},
               {8, "FicListeCoursPlageAvecDP"},
               {9, "FicListeCoursCeCoursNePeutEtrePlace"},
               {10, "FicListeCoursQuinzaineCoursFilsIncompatibleDomaine"}};
    for (const auto& c : cas) {
        ASSERT_NE(CleRaisonEchec(c.Raison), nullptr) << int(c.Raison);
        EXPECT_STREQ(CleRaisonEchec(c.Raison), c.Cle);
        EXPECT_EQ(TexteRaisonEchec(c.Raison), (c.Raison == 9 ? " " : "") + TraduireCle(c.Cle));
        EXPECT_FALSE(TraduireCle(c.Cle).empty()) << "French text of " << c.Cle;
    }
    EXPECT_EQ(CleRaisonEchec(0), nullptr);
    EXPECT_EQ(CleRaisonEchec(11), nullptr);
    EXPECT_EQ(TexteRaisonEchec(0), "");
}

TEST(FicheListeCoursRegles, SortCursorsFallBackOnTeachersAndClasses)
{
    const uint8_t prof = IndiceColonneCours("ColCoursProf"), classe = IndiceColonneCours("ColCoursClasse"),
                  salle = IndiceColonneCours("ColCoursSalle"), duree = IndiceColonneCours("ColCoursDuree");
    const auto aucune = [](uint8_t) { return false; };
    const auto toutes = [](uint8_t) { return true; };
    const struct {
        uint8_t Tri1, Tri2;
        std::function<bool(uint8_t)> Montree;
        uint8_t Premier, Second;
    } cas[] = {
        {salle, duree, toutes, salle, duree},
        {salle, duree, aucune, prof, prof},  // neither shown: the first sort column is not the teachers
        {prof, duree, aucune, prof, classe}, // the first sort column is the teachers: the classes second
        {salle, salle, toutes, salle, prof}, // the same column twice
        {prof, prof, toutes, prof, classe},
    };
    for (const auto& c : cas) {
        const TCurseursTriCours r = CurseursTriCours(c.Tri1, c.Tri2, c.Montree);
        EXPECT_EQ(r.Premier, c.Premier) << int(c.Tri1) << " " << int(c.Tri2);
        EXPECT_EQ(r.Second, c.Second) << int(c.Tri1) << " " << int(c.Tri2);
    }
}

TEST(FicheListeCoursRegles, HeaderShortAndLong)
{
    TDonneesEnteteCours d;
    d.Selectionnes = 3;
    d.Affiches = 40;
    d.Total = 60;
    d.DureeSelection = "3h00";
    d.DureeAffiches = "40h00";
    d.DureeDomaine = "55h00";
    const TEnteteListeCours court = TexteEnteteListeCours(d, true);
    EXPECT_EQ(court.Selection, "3");
    EXPECT_EQ(court.Extraction, "40 / 60");
    const TEnteteListeCours longue = TexteEnteteListeCours(d, false);
    EXPECT_EQ(longue.Selection, "3 / 3h00");
    EXPECT_EQ(longue.Extraction, "40 / 60  (40h00 / 55h00)");
    // Several periods over the whole year, or a split grid beside a narrow list: short.
    EXPECT_TRUE(EnteteCourte(false, true, false, 0));
    EXPECT_FALSE(EnteteCourte(true, true, false, 0));
    EXPECT_FALSE(EnteteCourte(false, false, false, 0));
    EXPECT_TRUE(EnteteCourte(true, false, true, 6));
    EXPECT_FALSE(EnteteCourte(true, false, true, 7));
}

TEST(FicheListeCoursRegles, EditAndDeleteRequests)
{
    for (int32_t colonne = 1; colonne <= ColonneCours::Nombre; ++colonne) {
        EXPECT_TRUE(RequeteEditionCours(colonne, false, false));
        EXPECT_EQ(RequeteEditionCours(colonne, true, false), colonne == ColonneCours::Repartition) << colonne;
        EXPECT_FALSE(RequeteEditionCours(colonne, false, true)) << "explanation open";
    }
    // The ghost of a failed course's reason, in consultation too.
    EXPECT_TRUE(RequeteSuppressionCours(ColonneCours::NbPlacesPossibles, true, true, false, false, true));
    EXPECT_FALSE(RequeteSuppressionCours(ColonneCours::NbPlacesPossibles, true, false, true, true, false));
    EXPECT_FALSE(RequeteSuppressionCours(ColonneCours::Prof, false, true, false, true, false)) << "consultation";
    EXPECT_TRUE(RequeteSuppressionCours(ColonneCours::Prof, false, false, false, true, false));
    EXPECT_FALSE(RequeteSuppressionCours(ColonneCours::Prof, false, false, false, false, false)) << "evaluation flag";
    EXPECT_FALSE(RequeteSuppressionCours(ColonneCours::Prof, false, false, false, true, true)) << "all untreatable";
}

TEST(FicheListeCoursRegles, ContinuedEditSkipsFilledAndBlockedRows)
{
    // Rows after the current one: 1 has a site, 2 is blocked, 3 is empty.
    const auto vide = [](int32_t i) { return i != 1; };
    const auto bloque = [](int32_t i) { return i == 2; };
    EXPECT_EQ(LignesASauterEdition(ColonneCours::Site, 5, vide, bloque), 2);
    EXPECT_EQ(LignesASauterEdition(ColonneCours::Libelle, 2, vide, bloque), 2) << "none left: the edit ends";
    EXPECT_EQ(LignesASauterEdition(ColonneCours::Prof, 5, vide, bloque), 5) << "a column that does not go on";
}

class FicheListeCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        const auto selectionner = CrochetsDesCommandesCours().SelectionnerCours;
        choisirReel = CrochetsDesCommandesCours().Choisir;
        FixtureCommandesCours::SetUp();
        // The course list's own selection of rows, which the shared fixture stands for in the core's tests.
        Installer(CrochetsDesCommandesCours().SelectionnerCours, selectionner);
        Installer(AffichageCoursFils(), false);
        // A clock of the test's own: delays are recorded and fired by the test.
        Installer(CrochetsDeLaFicheListeCours().Programmer,
                  [this](QObject*, int32_t ms, std::function<void()> routine) -> std::function<void()> {
                      const size_t i = delais.size();
                      delais.push_back({ms, std::move(routine)});
                      return [this, i] { delais[i].Routine = nullptr; };
                  });
        // The lists' sort keys of a new session: a key that an earlier test clicked would be reversed by the click.
        Installer(EtatTriListes(), TEtatTriListes{});
        for (int i = 0; i < 60; ++i)
            cours.push_back(CoursDe(trimestres));
        fiche = std::make_unique<TFicheListeCours>();
        Installer(InfosGenre(7).Affichage, std::shared_ptr<IAffichageListe>(fiche.get(), [](IAffichageListe*) {}));
        fiche->Remplir();
        TRectangleAffichage rectangle{0, 0, 900, 500};
        fiche->DimensionnerColonnes(TypeTailleAffichage{}, rectangle);
        fiche->Actualiser(false);
    }
    void TearDown() override
    {
        InitialiserListeCardinaux(InfosGenre(7).Selection);
        fiche.reset();
        FixtureCommandesCours::TearDown();
    }
    struct Delai {
        int32_t Ms;
        std::function<void()> Routine;
    };
    std::vector<Delai> delais;
    // The program's chooser, which the shared fixture stands for in the core's tests.
    std::function<bool(const TDemandeChoixCours&, TReponseChoixCours&)> choisirReel;
    std::vector<uint32_t> cours;
    std::unique_ptr<TFicheListeCours> fiche;
};

// The grid column showing a catalogue column; -1 when hidden.
int32_t ColonneGrille(TQxSkinListe& liste, int32_t numero)
{
    for (int32_t i = 0; i < liste.ColCount(); ++i)
        if (NumeroColonneCours(liste.NomColonneVisible(i + 1)) == numero)
            return i;
    return -1;
}

TEST_F(FicheListeCoursTest, SixtyCoursesAreSixtyRowsAndAClickSelectsOne)
{
    TQxSkinListe& liste = *fiche->Liste();
    EXPECT_EQ(liste.RowCount(), 61);
    fiche->show();
    const QRect cellule = liste.Liste()->RectangleCellule(ColonneGrille(liste, ColonneCours::Prof), 3);
    // A click on the teacher cell selects its row; the complex courses window waits for a double click, and
    // opens once it is over (counted, not shown).
    int32_t precisions = 0;
    Installer(CrochetsDeLaListeCours().Preciser, [&] { ++precisions; });
    QTest::mouseClick(liste.Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Selection(), std::vector<uint32_t>{CoursDeLaLigne(3)});
    EXPECT_EQ(precisions, 0);
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QRect autre = liste.Liste()->RectangleCellule(ColonneGrille(liste, ColonneCours::Prof), 5);
    QTest::mouseDClick(liste.Liste()->viewport(), Qt::LeftButton, {}, autre.center());
    EXPECT_EQ(precisions, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Selection(), std::vector<uint32_t>{CoursDeLaLigne(5)});
    EXPECT_EQ(precisions, 1);
    const QImage image = Capturer(*fiche, QStringLiteral("FicheListeCours")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    // The state and variability pictures are drawn with their fuchsia transparent.
    int64_t fuchsias = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            fuchsias += image.pixel(x, y) == qRgb(255, 0, 255);
    EXPECT_EQ(fuchsias, 0);
}

// A click on a column's title sorts the list by it, a second one reverses it; typing goes to the first course
// whose first sort column begins with the typed text.
TEST_F(FicheListeCoursTest, AClickOnATitleSortsByItsColumnASecondReversesItAndTypingSearches)
{
    for (size_t i = 0; i < cours.size(); ++i)
        Changer(cours[i], [i](TCours& c) { c.Duree = uint32_t(1 + i % 4); });
    TQxSkinListe& liste = *fiche->Liste();
    fiche->show();
    QCoreApplication::processEvents();
    QWindow* fenetre = liste.window()->windowHandle();
    ASSERT_NE(fenetre, nullptr);
    const int32_t colonne = ColonneGrille(liste, ColonneCours::Duree);
    ASSERT_GE(colonne, 0);
    const QPoint titre = fenetre->mapFromGlobal(
        liste.Liste()->viewport()->mapToGlobal(liste.Liste()->RectangleCellule(colonne, 0).center()));
    const auto durees = [] {
        std::vector<uint32_t> d;
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        for (uint32_t ligne = 1; ligne <= NombreLignesCours(); ++ligne)
            if (XiLireArticle(c, CoursDeLaLigne(ligne)))
                d.push_back(c->Duree);
        return d;
    };
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, titre);
    EXPECT_EQ(liste.ColonneDeTri(1), "ColCoursDuree");
    std::vector<uint32_t> d = durees();
    ASSERT_EQ(d.size(), 60u);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
    EXPECT_NE(d.front(), d.back());
    QTest::mouseClick(fenetre, Qt::LeftButton, {}, titre);
    d = durees();
    EXPECT_TRUE(std::is_sorted(d.rbegin(), d.rend()));
    EXPECT_EQ(d.front(), 4u);

    // The shortest courses come last now: typing their length goes to the first of them.
    const auto texte = [](uint32_t ligne) {
        return ModeleLignesCours().Texte(CoursDeLaLigne(ligne), ColonneCours::Duree, SemainesPeriodeActiveCours());
    };
    const std::string court = texte(60);
    ASSERT_FALSE(court.empty());
    EXPECT_NE(texte(1), court);
    liste.Liste()->setFocus();
    QTest::keyClicks(liste.Liste(), QString::fromStdString(court.substr(0, 1)));
    ASSERT_EQ(liste.NombreLignesSelectionnees(), 1);
    EXPECT_EQ(texte(liste.LigneSelectionnee(1)).substr(0, 1), court.substr(0, 1));
    EXPECT_EQ(LigneCoursTapee(court, ColonneCours::Duree, SemainesPeriodeActiveCours()), uint32_t(60 - 15 + 1));
    EXPECT_EQ(LigneCoursTapee("zz", ColonneCours::Duree, SemainesPeriodeActiveCours()), 0u);
}

TEST_F(FicheListeCoursTest, TheReasonGhostNeverDeletesAndEndsOnFocusLoss)
{
    const uint32_t echec = CoursDeLaLigne(1);
    Changer(echec, [](TCours& c) {
        c.Etat = EtatCours::EnEchec;
        c.RaisonEchec = 3;
    });
    TQxSkinListe& liste = *fiche->Liste();
    const int32_t places = ColonneGrille(liste, ColonneCours::NbPlacesPossibles);
    ASSERT_GE(places, 0);
    EXPECT_EQ(liste.SurAccederInfoFantome(&liste, places, 1), TraduireCle("FicListeCoursAucunePlageLibre"));
    EXPECT_TRUE(fiche->FantomeRaison());
    // Dropped outside the list: still no deletion.
    const uint32_t avant = XiNombreArticles(TableCoursCourante());
    liste.SurSuppression(&liste);
    EXPECT_EQ(XiNombreArticles(TableCoursCourante()), avant);
    // Another cell gives the course's description; a focus loss ends a reason ghost.
    EXPECT_NE(liste.SurAccederInfoFantome(&liste, ColonneGrille(liste, ColonneCours::Prof), 1),
              TraduireCle("FicListeCoursAucunePlageLibre"));
    liste.SurAccederInfoFantome(&liste, places, 1);
    QFocusEvent perte(QEvent::FocusOut);
    QCoreApplication::sendEvent(liste.Liste(), &perte);
    EXPECT_FALSE(fiche->FantomeRaison());
}

// The export status cell of the list's second row, the window shown and the column, which lies beyond the
// window's width, scrolled into view as the user would.
QRect CelluleStatutExport(QWidget& fiche, TQxSkinListe& liste, int32_t statut)
{
    fiche.show();
    QCoreApplication::processEvents();
    liste.Liste()->DeplacerCoin(statut, liste.Liste()->FixedRows());
    return liste.Liste()->RectangleCellule(statut, 2);
}

TEST_F(FicheListeCoursTest, TheExplanationWaitsItsDelayAndHoldsRefreshes)
{
    TQxSkinListe& liste = *fiche->Liste();
    const int32_t statut = ColonneGrille(liste, ColonneCours::StatusExportSolvane);
    if (statut < 0)
        GTEST_SKIP() << "the export status column is not shown in this base";
    // The courses of the list are not placed: their export stops at the service, which the explanation tells.
    ASSERT_TRUE(ChercherCours(cours[0]));
    ASSERT_NE(BloqueursExportCoursCourant() & BloqueurNonPlaceService, 0);
    const QRect cellule = CelluleStatutExport(*fiche, liste, statut);
    ASSERT_FALSE(cellule.isEmpty());
    // Released before the 10 ms: nothing shows.
    liste.OnMouseDown(&liste, Qt::LeftButton, {}, cellule.center().x(), cellule.center().y());
    ASSERT_EQ(delais.size(), 1u);
    EXPECT_EQ(delais[0].Ms, 10);
    liste.OnMouseUp(&liste, Qt::LeftButton, {}, 0, 0);
    EXPECT_FALSE(delais[0].Routine) << "the timer stopped";
    // Held: the explanation opens, a refresh waits for its close.
    liste.OnMouseDown(&liste, Qt::LeftButton, {}, cellule.center().x(), cellule.center().y());
    ASSERT_EQ(delais.size(), 2u);
    delais[1].Routine();
    EXPECT_TRUE(fiche->ExplicationOuverte());
    cours.push_back(CoursDe(trimestres));
    fiche->Actualiser(false);
    EXPECT_EQ(liste.RowCount(), 61) << "skipped while the explanation is open";
    liste.OnMouseUp(&liste, Qt::LeftButton, {}, 0, 0);
    EXPECT_FALSE(fiche->ExplicationOuverte());
    EXPECT_EQ(liste.RowCount(), 62) << "done once it closed";
}

// The explanation tells of the pressed course, whichever course the course table holds when its delay ends.
TEST_F(FicheListeCoursTest, TheExplanationTellsOfThePressedCourse)
{
    TQxSkinListe& liste = *fiche->Liste();
    const int32_t statut = ColonneGrille(liste, ColonneCours::StatusExportSolvane);
    if (statut < 0)
        GTEST_SKIP() << "the export status column is not shown in this base";
    // Every course but the last row's exported alone: unplaced, each is told "not placed"; the last is not.
    const uint32_t autre = CoursDeLaLigne(60);
    for (const uint32_t c : cours)
        if (c != autre)
            Changer(c, [](TCours& k) { k.StatutExportationSolvane = 1; });
    const QRect cellule = CelluleStatutExport(*fiche, liste, statut);
    ASSERT_FALSE(cellule.isEmpty());
    liste.OnMouseDown(&liste, Qt::LeftButton, {}, cellule.center().x(), cellule.center().y());
    ASSERT_EQ(delais.size(), 1u);
    ASSERT_TRUE(ChercherCours(autre));
    delais[0].Routine();
    ASSERT_TRUE(fiche->ExplicationOuverte());
    const auto dit = [](const char* cle) {
        const QString texte = QString::fromStdString(TraduireCle(cle));
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            for (const QLabel* etiquette : fenetre->findChildren<QLabel*>())
                if (fenetre->isVisible() && etiquette->text().contains(texte))
                    return true;
        return false;
    };
    EXPECT_TRUE(dit("FicListeCoursCoursNonExporteSOLVANE"));
    EXPECT_TRUE(dit("FicListeCoursCoursNonPlacePasVOK"));
    liste.OnMouseUp(&liste, Qt::LeftButton, {}, 0, 0);
    EXPECT_FALSE(fiche->ExplicationOuverte());
}

TEST_F(FicheListeCoursTest, AFailedCoursesReasonGhostIsBlackOnYellowAndThirtyPixelsHigh)
{
    Changer(CoursDeLaLigne(1), [](TCours& c) {
        c.Etat = EtatCours::EnEchec;
        c.RaisonEchec = 3;
    });
    TQxSkinListe& liste = *fiche->Liste();
    liste.Liste()->Editable = true;
    const int32_t places = ColonneGrille(liste, ColonneCours::NbPlacesPossibles);
    ASSERT_GE(places, 0);
    fiche->show();
    QCoreApplication::processEvents();
    liste.Liste()->DeplacerCoin(places, liste.Liste()->FixedRows());
    const QRect cellule = liste.Liste()->RectangleCellule(places, 1);
    ASSERT_FALSE(cellule.isEmpty());
    // Through the window, as the window system gives it: the ghost asks that the button is still held.
    QWindow* fenetre = liste.Liste()->window()->windowHandle();
    const QPoint point = fenetre->mapFromGlobal(liste.Liste()->viewport()->mapToGlobal(cellule.center()));
    QTest::mousePress(fenetre, Qt::LeftButton, {}, point);
    QTRY_VERIFY_WITH_TIMEOUT(Fantome() != nullptr && Fantome()->isVisible(), 3000);
    TFantome& fantome = *Fantome();
    EXPECT_EQ(fantome.Texte().toStdString(), TraduireCle("FicListeCoursAucunePlageLibre"));
    EXPECT_EQ(fantome.height(), 30);
    EXPECT_GE(fantome.width(), fantome.LargeurTexte());
    const QImage image = Capturer(fantome, QStringLiteral("FicheListeCoursFantomeRaison")).convertToFormat(QImage::Format_RGB32);
    int64_t jaunes = 0, noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            jaunes += p == qRgb(255, 255, 0);
            noirs += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    EXPECT_GT(jaunes, int64_t(image.width()) * image.height() / 2) << "a yellow ghost";
    EXPECT_GT(noirs, 10) << "its text in black";
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Fantome() == nullptr || !Fantome()->isVisible()) << "the release ends it";
}

// The texts a paint keeps follow the course: its record changed under the list, the cell shows the new value
// at the next paint without a refresh of the list.
TEST_F(FicheListeCoursTest, AKeptCellFollowsItsCourseRecord)
{
    TQxSkinListe& liste = *fiche->Liste();
    fiche->show();
    QCoreApplication::processEvents();
    const int32_t duree = ColonneGrille(liste, ColonneCours::Duree);
    ASSERT_GE(duree, 0);
    const QRect cellule = liste.Liste()->RectangleCellule(duree, liste.Liste()->FixedRows());
    const auto encre = [&] {
        QImage image(liste.Liste()->viewport()->size(), QImage::Format_RGB32);
        liste.Liste()->viewport()->render(&image);
        return image.copy(cellule);
    };
    const QImage avant = encre();
    EXPECT_EQ(encre(), avant) << "a warm paint draws the same";
    TCours* h = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(h, CoursDeLaLigne(1)));
    h->Duree = h->Duree + 2;
    ASSERT_TRUE(XiModifier(h));
    EXPECT_NE(encre(), avant);
}

// While the selection window waits in its own loop, `action` runs once it shows; a window left open fails.
void PendantLeChoix(const std::function<void(TFicheSelection&)>& action)
{
    auto* veille = new QTimer;
    veille->setInterval(5);
    QObject::connect(veille, &QTimer::timeout, [veille, action] {
        TFicheSelection* f = FicheSelection();
        if (f == nullptr || !f->isVisible())
            return;
        veille->stop();
        veille->deleteLater();
        action(*f);
        if (f->isVisible()) {
            ADD_FAILURE() << "fenêtre de sélection restée ouverte";
            f->Annuler();
        }
    });
    veille->start();
}

// The course commands choose in the shared selection window: the request's caption, columns and rows (in red
// where asked), the row picked answered, nothing on a cancel; the modality request shows the window's own
// modality rows and answers the record of the row picked.
TEST_F(FicheListeCoursTest, TheCommandsChooseInTheSharedSelectionWindow)
{
    Installer(CrochetsDesCommandesCours().Choisir, choisirReel);
    const auto& choisir = CrochetsDesCommandesCours().Choisir;
    TDemandeChoixCours demande;
    demande.Titre = "Sites";
    demande.TexteAnnuler = "Abandonner";
    demande.Colonnes = {{"1", 70}, {"2", 120}};
    demande.Lignes = {{"A", "Aucun"}, {"BB", "Bâtiment B"}, {"C", "Annexe"}};
    demande.LignesRouges = {false, true, false};
    std::vector<int64_t> rouges;
    PendantLeChoix([&](TFicheSelection& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Sites"));
        EXPECT_EQ(f.BoutonAnnuler->Caption(), QStringLiteral("Abandonner"));
        TVokStringList& l = *f.ListeSelection->Liste();
        EXPECT_EQ(l.RowCount() - l.FixedRows(), 3);
        EXPECT_EQ(f.ListeSelection->ColCount(), 2);
        const QImage image = Capturer(*l.viewport(), QStringLiteral("ChoixCoursSelection")).convertToFormat(QImage::Format_RGB32);
        for (int32_t r = 0; r < 3; ++r) {
            const QRect cellule = l.RectangleCellule(0, l.FixedRows() + r) & image.rect();
            int64_t n = 0;
            for (int y = cellule.top(); y <= cellule.bottom(); ++y)
                for (int x = cellule.left(); x <= cellule.right(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    n += qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
                }
            rouges.push_back(n);
        }
        f.ListeSelection->CliquerLigne(3);
        f.Valider();
    });
    TReponseChoixCours reponse;
    ASSERT_TRUE(choisir(demande, reponse));
    EXPECT_EQ(reponse.Ligne, 3);
    ASSERT_EQ(rouges.size(), 3u);
    EXPECT_EQ(rouges[0], 0);
    EXPECT_GT(rouges[1], 0) << "the row asked in red";
    EXPECT_EQ(rouges[2], 0);

    PendantLeChoix([](TFicheSelection& f) { f.Annuler(); });
    EXPECT_FALSE(choisir(demande, reponse));
    EXPECT_EQ(reponse.Ligne, 0);

    ASSERT_TRUE(CreerModalite(0, "AT", "Atelier"));
    const uint32_t atelier = XiNumeroCourant(cadre::Handle(TableModalite));
    ASSERT_TRUE(CreerModalite(0, "TP", "Travaux pratiques"));
    TDemandeChoixCours modalites;
    modalites.Titre = "Modalités";
    modalites.Colonnes = {{"1", 70}, {"2", 120}};
    modalites.Modalites = true;
    // The courses were co-taught: the box shows ticked, and unticked it answers so.
    modalites.AvecCoEnseignement = true;
    modalites.EtatCoEnseignement = 1;
    modalites.Cours = {cours[0]};
    int32_t lignes = 0;
    bool cocheeAuDebut = false;
    PendantLeChoix([&](TFicheSelection& f) {
        lignes = f.ListeSelection->Liste()->RowCount() - f.ListeSelection->Liste()->FixedRows();
        cocheeAuDebut = f.CBCoursCoEnseignement->isVisible() && f.CBCoursCoEnseignement->Checked();
        f.CBCoursCoEnseignement->Cliquer();
        for (int32_t n = 1; PositionnerSurLigneListe(n); ++n)
            if (TableLignesSelection()->Article == atelier)
                f.ListeSelection->CliquerLigne(uint32_t(n));
        f.Valider();
    });
    ASSERT_TRUE(choisir(modalites, reponse));
    EXPECT_GE(lignes, 2);
    EXPECT_GT(reponse.Ligne, 0);
    EXPECT_EQ(reponse.Valeur, atelier);
    EXPECT_TRUE(cocheeAuDebut);
    EXPECT_EQ(reponse.EtatCoEnseignement, 0);
    EXPECT_EQ(TableOptionsSelection()[15].AvecCoEnseignement, 0) << "la case n'est montrée que pour la commande";
}


// The periods of the selected courses are chosen in the shared selection window: one row per whole year and
// period of each calendar, ticked in black where every course gets its weeks, in grey where courses keep
// them, empty otherwise; a click moves a row on, the validate button is refused while a course would be left
// without weeks, and only a validated choice comes back.
TEST_F(FicheListeCoursTest, ThePeriodsAreTickedByClicksInTheSharedSelectionWindow)
{
    const uint32_t a = CoursDe(trimestres, Semaines(1, 30)), b = CoursDe(trimestres, Semaines(1, 12));
    Selectionner({a, b});
    const std::vector<TLigneChoixPeriode> lignes = LignesChoixPeriodes();
    ASSERT_EQ(lignes.size(), 6u) << "the whole year and three trimesters, the whole year and one semester";
    EXPECT_TRUE(lignes[0].AnneeComplete);
    EXPECT_EQ(lignes[1].Libelle, "T1");
    EXPECT_EQ(lignes[3].Libelle, "T3");
    EXPECT_TRUE(lignes[4].AnneeComplete);
    EXPECT_EQ(lignes[4].Rang, 2u);
    TChoixPeriodesCours choix = CumulerSemainesCours({a, b});
    const TChoixPeriodesCours avant = choix;
    const auto etats = [&lignes](const TChoixPeriodesCours& c) {
        std::vector<int> e;
        for (const TLigneChoixPeriode& l : lignes)
            e.push_back(EtatLigneChoixPeriode(c, l));
        return e;
    };
    EXPECT_EQ(etats(choix), (std::vector<int>{1, 2, 1, 0, 0, 0}));
    // Ink of the row's box: black pixels, grey pixels.
    const auto encre = [](const QImage& image, const QRect& cellule) {
        std::pair<int, int> n{0, 0};
        for (int y = cellule.top(); y <= cellule.bottom(); ++y)
            for (int x = cellule.left() + 4; x <= cellule.left() + 16 && x <= cellule.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                n.first += qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
                n.second += qRed(p) > 135 && qRed(p) < 165 && qGreen(p) > 135 && qGreen(p) < 165;
            }
        return n;
    };
    std::vector<std::pair<int, int>> encres;
    std::vector<bool> validables;
    PendantLeChoix([&](TFicheSelection& f) {
        EXPECT_EQ(f.Caption(), QString::fromStdString(TraduireCle("WinCoursPeriodes")));
        TVokStringList& l = *f.ListeSelection->Liste();
        EXPECT_EQ(l.RowCount() - l.FixedRows(), 6);
        validables.push_back(f.BoutonValider->isEnabled());
        const QImage image = Capturer(*l.viewport(), QStringLiteral("ChoixPeriodesCours")).convertToFormat(QImage::Format_RGB32);
        for (int r = 1; r <= 3; ++r)
            encres.push_back(encre(image, l.RectangleCellule(0, l.FixedRows() + r) & image.rect()));
        const auto cliquer = [&](int r) {
            QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.RectangleCellule(0, l.FixedRows() + r).center());
        };
        cliquer(1); // T1 is every course's: unticked, and the shorter course has nothing left
        validables.push_back(f.BoutonValider->isEnabled());
        EXPECT_EQ(l.Selection().Nombre, 0u);
        f.Valider();
        EXPECT_TRUE(f.isVisible()) << "a choice leaving a course without weeks is refused";
        cliquer(3); // T3 ticked
        validables.push_back(f.BoutonValider->isEnabled());
        cliquer(2); // T2, that one course has, unticked
        f.Valider();
    });
    ASSERT_TRUE(ChoisirPeriodesDansLaSelection(choix));
    ASSERT_EQ(encres.size(), 3u);
    EXPECT_GT(encres[0].first, 0) << "T1 ticked in black";
    EXPECT_EQ(encres[1].first, 0);
    EXPECT_GT(encres[1].second, 0) << "T2 ticked in grey";
    EXPECT_EQ(encres[2].first + encres[2].second, 0) << "T3 empty";
    EXPECT_EQ(validables, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(etats(choix), (std::vector<int>{1, 0, 0, 2, 0, 0}));

    // Cancelled: the choice stays as it was.
    TChoixPeriodesCours annule = avant;
    PendantLeChoix([](TFicheSelection& f) {
        TVokStringList& l = *f.ListeSelection->Liste();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.RectangleCellule(0, l.FixedRows() + 3).center());
        f.Annuler();
    });
    EXPECT_FALSE(ChoisirPeriodesDansLaSelection(annule));
    EXPECT_EQ(etats(annule), etats(avant));

    // The command through the window: one course given the first trimester alone.
    Selectionner({a});
    PendantLeChoix([](TFicheSelection& f) {
        TVokStringList& l = *f.ListeSelection->Liste();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.RectangleCellule(0, l.FixedRows() + 2).center());
        f.Valider();
    });
    MessagesEnregistres messages(ResultatMessage::Oui);
    ModifierPeriodesCours();
    EXPECT_EQ(Lu(a).DomainePotentiel, Semaines(1, 12) & SemainesDeLAnneeScolaire());
}

// A click on a cell opens that cell's chooser once the list has taken the click (the duration's rows, the
// state frame), a click with Ctrl only selects, and the double click that follows a click opens nothing more.
TEST_F(FicheListeCoursTest, AClickOnACellOpensItsChooserOnce)
{
    Installer(CrochetsDesCommandesCours().Choisir, choisirReel);
    // The state dialog, which the user cancels.
    const auto annuler = [](QWidget& modale) { QTest::keyClick(&modale, Qt::Key_Escape); };
    TQxSkinListe& liste = *fiche->Liste();
    fiche->show();
    // The periods cell opens the shared selection window; the duration cell has a picker of its own.
    const int32_t duree = ColonneGrille(liste, ColonneCours::Periodes), etat = ColonneGrille(liste, ColonneCours::Etat);
    ASSERT_GE(duree, 0);
    ASSERT_GE(etat, 0);
    QWidget* vue = liste.Liste()->viewport();
    const QPoint point = liste.Liste()->RectangleCellule(duree, 3).center();
    std::vector<std::string> titres;
    // A chooser opened by what follows is recorded and cancelled; a watch that found none ends with the test.
    QObject gardien;
    const auto surveiller = [&] {
        QTimer::singleShot(40, &gardien, [&] {
            if (TFicheSelection* f = FicheSelection(); f != nullptr && f->isVisible()) {
                titres.push_back(f->Caption().toStdString());
                f->Annuler();
            }
        });
    };
    surveiller();
    QTest::mouseClick(vue, Qt::LeftButton, {}, point);
    QTest::qWait(80);
    ASSERT_EQ(titres, std::vector<std::string>{TraduireCle("WinCoursPeriodes")});
    EXPECT_EQ(Selection(), std::vector<uint32_t>{CoursDeLaLigne(3)}) << "the row clicked is the one changed";
    // The list's own edit in the double click: nothing more.
    surveiller();
    QTest::mouseDClick(vue, Qt::LeftButton, {}, point);
    QTest::qWait(80);
    EXPECT_EQ(titres.size(), 1u);
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    surveiller();
    QTest::mouseClick(vue, Qt::LeftButton, Qt::ControlModifier, point);
    QTest::qWait(80);
    EXPECT_EQ(titres.size(), 1u) << "a click with Ctrl selects";
    EXPECT_EQ(RepondreAuxModales(
                  [&] {
                      QTest::mouseClick(vue, Qt::LeftButton, {}, liste.Liste()->RectangleCellule(etat, 2).center());
                      QTest::qWait(50);
                  },
                  annuler),
              1);
    // A press on one cell released on another is no click.
    EXPECT_EQ(RepondreAuxModales(
                  [&] {
                      QTest::mousePress(vue, Qt::LeftButton, {}, liste.Liste()->RectangleCellule(etat, 4).center());
                      surveiller();
                      QTest::mouseRelease(vue, Qt::LeftButton, {}, liste.Liste()->RectangleCellule(duree, 5).center());
                      QTest::qWait(80);
                  },
                  annuler),
              0);
    EXPECT_EQ(titres.size(), 1u);
}

// A click on the duration cell opens the small duration picker under the cell ("Durée", one row a length
// from one place to the places of a day, the course's own length picked); the length chosen becomes the
// course's, a cancel keeps it, and a read-only list opens nothing.
TEST_F(FicheListeCoursTest, TheDurationCellPicksALengthUnderTheCell)
{
    TQxSkinListe& liste = *fiche->Liste();
    fiche->show();
    QCoreApplication::processEvents();
    const int32_t colonne = ColonneGrille(liste, ColonneCours::Duree);
    ASSERT_GE(colonne, 0);
    QWidget* vue = liste.Liste()->viewport();
    const int32_t ligneGrille = liste.Liste()->FixedRows() + 2;
    const QRect cellule = liste.Liste()->RectangleCellule(colonne, ligneGrille);
    const uint32_t cours = CoursDeLaLigne(3);
    TCours* h = TableCoursCourante();
    const auto dureeDuCours = [&] {
        XiPositionGuard garde(h);
        return XiLireArticle(h, cours) ? int32_t(h->Duree) : -1;
    };
    const int32_t avant = dureeDuCours(), places = std::max(InfosBase().NombrePlacesParJour, 1);
    ASSERT_GT(avant, 0);
    ASSERT_GT(places, avant);
    const auto cliquer = [&] {
        QTest::mouseClick(vue, Qt::LeftButton, {}, cellule.center());
        QTest::qWait(80);
    };
    QString titre;
    std::vector<std::string> textes;
    int32_t initiale = -1;
    QRect fenetre;
    int ouvertes = RepondreAuxModales(cliquer, [&](QWidget& modale) {
        auto* f = qobject_cast<TQxSelec*>(&modale);
        ASSERT_NE(f, nullptr);
        titre = f->Caption();
        fenetre = f->frameGeometry();
        for (int32_t r = 0; r < f->NombreLignes(); ++r) {
            TCelluleSelec c;
            f->TexteCellule(0, r, false, c);
            textes.push_back(c.Texte);
        }
        initiale = f->ListeChoix->NombreLignesSelectionnees() > 0 ? int32_t(f->ListeChoix->LigneSelectionnee(1)) : -1;
        // The row of one place more than the course has.
        TVokStringList* l = f->ListeChoix->Liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows() + avant).center());
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton, {}, f->BoutonValider->rect().center());
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(titre, TexteTraduit("FicCoursDuree"));
    EXPECT_EQ(TraduireCle("FicCoursDuree"), "Durée");
    ASSERT_EQ(int32_t(textes.size()), places);
    EXPECT_EQ(textes.front(), TOutilDuree::NombreDePasEnChaine(1));
    EXPECT_EQ(textes.back(), TOutilDuree::NombreDePasEnChaine(places));
    EXPECT_EQ(initiale, avant) << "the course's own length picked (row from 1)";
    const QPoint sousLaCellule = vue->mapToGlobal(cellule.bottomLeft());
    EXPECT_GE(fenetre.top(), sousLaCellule.y() - 1) << "under the cell";
    EXPECT_LE(std::abs(fenetre.left() - sousLaCellule.x()), 2 * cellule.width()) << "under the cell";
    EXPECT_EQ(dureeDuCours(), avant + 1);

    // Cancelled: nothing changes.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    ouvertes = RepondreAuxModales(cliquer, [&](QWidget& modale) {
        auto* f = qobject_cast<TQxSelec*>(&modale);
        ASSERT_NE(f, nullptr);
        QTest::mouseClick(f->BoutonFermer, Qt::LeftButton, {}, f->BoutonFermer->rect().center());
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(dureeDuCours(), avant + 1);

    // A read-only list: no picker.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    fiche->LectureSeule = true;
    ouvertes = RepondreAuxModales(cliquer, [&](QWidget& modale) { modale.close(); });
    fiche->LectureSeule = false;
    EXPECT_EQ(ouvertes, 0);
}

// The modality chooser shows the co-teaching box with the state of the selected courses, greyed when they
// differ, and answers the box as the user left it; the box is not shown to the window's other uses after.
TEST_F(FicheListeCoursTest, TheModalityChooserAnswersItsCoTeachingBox)
{
    Installer(CrochetsDesCommandesCours().Choisir, choisirReel);
    const auto& choisir = CrochetsDesCommandesCours().Choisir;
    ASSERT_TRUE(CreerModalite(0, "AT", "Atelier"));
    TDemandeChoixCours demande;
    demande.Titre = "Modalités";
    demande.Colonnes = {{"1", 70}, {"2", 120}};
    demande.Modalites = true;
    demande.AvecCoEnseignement = true;
    // Two teachers: a course the box may be ticked for.
    const uint32_t coEnseigne = Cours(S::Toutes());
    Relation(coEnseigne, GenreRessource::Professeur, Professeur("Premier"));
    Relation(coEnseigne, GenreRessource::Professeur, Professeur("Second"));
    demande.Cours = {coEnseigne};
    // Courses that were co-taught may lose it without a row picked: unticked, Valider stays enabled.
    const struct {
        uint8_t Avant;
        bool Cliquer;
        uint8_t Apres;
        bool ValiderSansLigne;
    } cas[] = {{2, false, 2, true}, {2, true, 1, true}, {1, true, 0, true}, {0, false, 0, false}};
    for (const auto& c : cas) {
        demande.EtatCoEnseignement = c.Avant;
        TCheckBoxState vu = TCheckBoxState::cbUnchecked;
        bool montre = false, sansLigne = false;
        PendantLeChoix([&](TFicheSelection& f) {
            montre = f.PanelCoEnseignement->isVisible();
            vu = f.CBCoursCoEnseignement->State();
            if (c.Cliquer)
                QTest::mouseClick(f.CBCoursCoEnseignement, Qt::LeftButton, {}, QPoint(6, 9));
            sansLigne = f.ListeSelection->NombreLignesSelectionnees() == 0 && f.BoutonValider->isEnabled();
            if (!f.BoutonValider->isEnabled())
                f.ListeSelection->CliquerLigne(1);
            f.Valider();
        });
        TReponseChoixCours reponse;
        ASSERT_TRUE(choisir(demande, reponse)) << int(c.Avant);
        EXPECT_EQ(sansLigne, c.ValiderSansLigne) << int(c.Avant) << " " << c.Cliquer;
        EXPECT_TRUE(montre);
        EXPECT_EQ(vu, c.Avant == 2 ? TCheckBoxState::cbGrayed
                      : c.Avant == 1 ? TCheckBoxState::cbChecked
                                     : TCheckBoxState::cbUnchecked);
        EXPECT_EQ(reponse.EtatCoEnseignement, c.Apres) << int(c.Avant) << " " << c.Cliquer;
    }
    EXPECT_EQ(TableOptionsSelection()[15].AvecCoEnseignement, 0);
    EXPECT_EQ(TableOptionsSelection()[15].CoursCoEnseignement, 0);
}

// A modality without a code (the courses' "no modality") reads « Aucune » in the modality chooser, not a
// blank row.
TEST_F(FicheListeCoursTest, TheModalityWithoutACodeReadsNoneInTheChooser)
{
    Installer(CrochetsDesCommandesCours().Choisir, choisirReel);
    ASSERT_TRUE(CreerModalite(0, "AT", "Atelier"));
    const uint32_t atelier = XiNumeroCourant(cadre::Handle(TableModalite));
    // The base's placeholder modality, which has no code.
    ASSERT_TRUE(ChercherModaliteDeCode(""));
    const uint32_t sansCode = XiNumeroCourant(cadre::Handle(TableModalite));
    ASSERT_EQ(CodeModalite(sansCode), "");
    EXPECT_EQ(TraduireCle("FicCoursAucune"), "Aucune");
    TDemandeChoixCours demande;
    demande.Titre = "Modalités";
    demande.Colonnes = {{"1", 70}, {"2", 120}};
    demande.Modalites = true;
    // The ink of the code column of a modality's row: its left and right ends, -1 without ink.
    std::map<uint32_t, std::pair<int, int>> encres;
    int largeurAucune = 0, largeurAT = 0;
    PendantLeChoix([&](TFicheSelection& f) {
        TVokStringList& l = *f.ListeSelection->Liste();
        l.ViderSelection();
        const QImage image = Capturer(*l.viewport(), QStringLiteral("ChoixModaliteSansCode")).convertToFormat(QImage::Format_RGB32);
        const QFontMetrics mesure(l.font());
        largeurAucune = mesure.horizontalAdvance(QStringLiteral("Aucune"));
        largeurAT = mesure.horizontalAdvance(QStringLiteral("AT"));
        for (int32_t n = 1; PositionnerSurLigneListe(n); ++n) {
            const uint32_t modalite = TableLignesSelection()->Article;
            if (modalite != atelier && modalite != sansCode)
                continue;
            const QRect cellule = l.RectangleCellule(0, l.FixedRows() + n - 1) & image.rect();
            std::pair<int, int> bornes{-1, -1};
            for (int y = cellule.top(); y <= cellule.bottom(); ++y)
                for (int x = cellule.left(); x <= cellule.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 110) {
                        bornes.first = bornes.first < 0 ? x : std::min(bornes.first, x);
                        bornes.second = std::max(bornes.second, x);
                    }
            encres[modalite] = bornes;
        }
        f.Annuler();
    });
    TReponseChoixCours reponse;
    EXPECT_FALSE(CrochetsDesCommandesCours().Choisir(demande, reponse));
    ASSERT_EQ(encres.size(), 2u);
    const auto largeur = [&](uint32_t m) { return encres[m].first < 0 ? 0 : encres[m].second - encres[m].first + 1; };
    EXPECT_GT(largeur(sansCode), 0) << "the row without a code is not blank";
    EXPECT_GT(largeur(sansCode), largeur(atelier)) << "« Aucune » is wider than « AT »";
    EXPECT_NEAR(largeur(sansCode), largeurAucune, 4);
    EXPECT_NEAR(largeur(atelier), largeurAT, 4);
}

// The modality chooser asks for a code column of 70 pixels and a label column of 120: the window is as wide as
// both need, the label column keeps its width and ends inside the list, so no horizontal scroll hides it.
// Columns narrower than the buttons: only the code column takes what the buttons add, and the columns still
// fill the list.
TEST_F(FicheListeCoursTest, TheModalityChooserShowsBothColumnsWithinTheWindow)
{
    Installer(CrochetsDesCommandesCours().Choisir, choisirReel);
    ASSERT_TRUE(CreerModalite(0, "AT", "Atelier"));
    ASSERT_TRUE(CreerModalite(0, "TP", "Travaux pratiques"));
    TDemandeChoixCours demande;
    demande.Titre = "Modalités";
    demande.Modalites = true;
    demande.TexteAnnuler = TraduireCle("WinAffCoursAnnuler");
    const struct {
        int32_t Code, Libelle;
        bool CoEnseignement;
        bool Elargie;
    } cas[] = {{70, 120, true, false}, {70, 120, false, false}, {20, 30, true, true}, {70, 120, true, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Code << " " << c.Libelle << " " << c.CoEnseignement);
        demande.Colonnes = {{"1", c.Code}, {"2", c.Libelle}};
        demande.AvecCoEnseignement = c.CoEnseignement;
        int32_t code = 0, libelle = 0, liste = 0, client = 0, necessaire = 0, total = 0, visible = 0;
        QRect cellule;
        PendantLeChoix([&](TFicheSelection& f) {
            TQxSkinListe& l = *f.ListeSelection;
            ASSERT_EQ(l.ColCount(), 2);
            code = l.LargeurColonneGrille(0);
            libelle = l.LargeurColonneGrille(1);
            liste = l.width();
            client = f.ClientWidth();
            necessaire = l.LargeurNecessaire();
            total = l.LargeurTotale();
            visible = l.LargeurVisible();
            cellule = l.Liste()->RectangleCellule(1, l.Liste()->FixedRows());
            f.Annuler();
        });
        TReponseChoixCours reponse;
        EXPECT_FALSE(CrochetsDesCommandesCours().Choisir(demande, reponse));
        EXPECT_EQ(libelle, c.Libelle) << "the label column keeps the width asked";
        if (c.Elargie)
            EXPECT_GT(code, c.Code) << "the code column takes the buttons' width";
        else
            EXPECT_EQ(code, c.Code);
        EXPECT_EQ(liste, client) << "the list spans the window";
        EXPECT_EQ(necessaire, liste) << "the columns fill the list, no more";
        EXPECT_LE(total, visible) << "nothing to scroll sideways";
        EXPECT_FALSE(cellule.isEmpty());
        EXPECT_LE(cellule.right(), visible) << "the label column ends inside the list";
    }
}

} // namespace test_fiche_liste_cours
