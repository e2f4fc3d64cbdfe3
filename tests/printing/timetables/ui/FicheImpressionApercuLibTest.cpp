/*
 * These tests lay out a report of numbered pages, open its preview window on them and drive zoom,
 * page moves, thumbnails, the page range window, saved placement and printing. Ouvrir does the
 * common work: it sets the orientation, has the report lay out its pages, then gives the report to
 * the window and shows it. The page maker's journal gains an entry for each page laid out, which
 * lets tests prove that painting and printing reuse the recorded pages. Most tests run with fake
 * printers; the last ones install a PDF destination and write real files to a temporary folder.
 * Pages must be released before the printers they were recorded for go away.
 */
#include "printing/timetables/ui/FicheImpressionApercuLib.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"
#include "printing/ImprimableDeTest.h"
#include "printing/MetafichierImp.h"
#include "printing/timetables/ui/FicheImpressionApercuUtilLib.h"
#include "printing/ui/FicheImpressionPatienter.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ui/Fenetres.h"
#include "support/ui/ImprimanteFactice.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fiche_apercu_test {

using vok::test::ImprimableDeTest;
using vok::test::SortieDeCommande;

// A report of N recorded pages, one element a page, each writing its name ("E1", "E2"...).
class ApercuEmplois : public ::testing::Test {
protected:
    // The order of these members matters: the registry file lies in this folder, so the folder is
    // built first and destroyed after the registry.
    vok::test::DossierTemporaire dossier{"vok-apercu"};
    vok::test::RegistreDeTest registre{dossier / "registre.ini"};
    vok::test::MessagesEnregistres messages;
    // Stays empty when a derived class brings its own printing destination, as the PDF tests do.
    std::optional<vok::test::ImprimantesFactices> factices;
    TRapport rapport;
    // Made by the first call of Ouvrir and kept for later ones in the same test, whose page count
    // is then ignored.
    ImprimableDeTest* imprimable = nullptr;

    explicit ApercuEmplois(bool imprimanteFactice = true)
    {
        if (imprimanteFactice)
            factices.emplace();
    }
    // The body of a destructor runs before the members are destroyed, so the pages are released
    // while the fake printers still exist.
    ~ApercuEmplois() override { rapport.LibererApercu(); }

    // The orientation has to be set before Apercu lays the pages out, and the window receives the
    // report only once it has pages. The events are handled at the end so that tests read a window
    // already laid out.
    std::unique_ptr<TFicheApercuImpression> Ouvrir(int32_t pages, TOrientationImpression orientation = poPortrait)
    {
        rapport.Options().Orientation = orientation;
        if (imprimable == nullptr)
            imprimable = new ImprimableDeTest(rapport, std::vector<ImprimableDeTest::Element>(size_t(pages), {4000}));
        rapport.Apercu();
        auto f = std::make_unique<TFicheApercuImpression>();
        f->FixerRapport(rapport);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // setText alone does not emit editingFinished, the signal a user's Enter or loss of focus
    // would give, so it is emitted by hand.
    static void Saisir(QLineEdit* edit, const QString& texte)
    {
        edit->setText(texte);
        emit edit->editingFinished();
    }
};

TEST_F(ApercuEmplois, ZoomStepsTypedZoomsAndKeysStayBetween20And240)
{
    auto f = Ouvrir(3);
    // The window opens fitted to the page, with a computed zoom. Each explicit zoom below releases
    // that button.
    EXPECT_TRUE(f->BoutonZoomAjuste->EstEnfonce());
    EXPECT_EQ(f->Zoom, f->ZoomPage());
    // A step is 20 points, held between 20 and 240: 30 - 20 = 10 becomes 20. From 210 a step gives
    // 230, which is past 220 and goes straight to 240. Typed text is cut at the percent sign and
    // trimmed before it is read, and the arrow keys step the zoom from either edit box.
    const struct {
        int32_t Depart;
        std::function<void(TFicheApercuImpression&)> Action;
        int32_t Attendu;
        const char* Cas;
    } cas[] = {
        {230, [](auto& a) { a.BoutonZoomPlusClick(); }, 240, "plus depuis 230"},
        {210, [](auto& a) { a.BoutonZoomPlusClick(); }, 240, "plus au-delà de 220"},
        {30, [](auto& a) { a.BoutonZoomMoinsClick(); }, 20, "moins depuis 30"},
        {100, [](auto& a) { Saisir(a.EditZoom, QStringLiteral(" 7 %")); }, 20, "7 %"},
        {100, [](auto& a) { Saisir(a.EditZoom, QStringLiteral("500")); }, 240, "500"},
        {100, [](auto& a) { Saisir(a.EditZoom, QStringLiteral("\t150%x")); }, 150, "le texte avant %"},
        {100, [](auto& a) { QTest::keyClick(a.EditZoom, Qt::Key_Up); }, 120, "flèche haute"},
        {100, [](auto& a) { QTest::keyClick(a.EditPage, Qt::Key_Down); }, 80, "flèche basse"},
    };
    for (const auto& c : cas) {
        // Each case sets its own starting zoom, so the cases do not depend on each other's order.
        f->Zoom = c.Depart;
        c.Action(*f);
        EXPECT_EQ(f->Zoom, c.Attendu) << c.Cas;
        // The box is rewritten with the zoom kept, not the one typed: 500 comes back as 240%.
        EXPECT_EQ(f->EditZoom->text(), QString::number(c.Attendu) + QLatin1Char('%')) << c.Cas;
        // The plus button stays enabled up to 220 and the minus button down to 40, the last values
        // from which a whole step fits.
        EXPECT_EQ(f->BoutonZoomPlus->isEnabled(), c.Attendu < 221) << c.Cas;
        EXPECT_EQ(f->BoutonZoomMoins->isEnabled(), c.Attendu > 39) << c.Cas;
        EXPECT_FALSE(f->BoutonZoomAjuste->EstEnfonce()) << c.Cas;
    }
    // The page grows with the zoom: 100 % is the sheet's size in millimetres on the screen.
    f->BoutonZoom100Click();
    // The page is 4800 printer pixels wide at 600 an inch, so 8 inches, or 768 screen pixels at 96
    // an inch.
    const QRect cent = f->RectPage();
    f->BoutonZoomMoinsClick();
    EXPECT_LT(f->RectPage().width(), cent.width());
    EXPECT_NEAR(cent.width(), 4800.0 / 600 * 96, 2) << "8 pouces à 96 points par pouce";

    Saisir(f->EditZoom, QStringLiteral("douze%"));
    // The 80 comes from the step down from 100 just above; the refused text changes nothing.
    EXPECT_EQ(f->Zoom, 80) << "un texte qui n'est pas un entier laisse le zoom";
    // A count of one also shows that the out-of-range zooms typed earlier were corrected without a
    // message. The check must stop the test on failure because the first message is read next.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "douze% : " + TraduireCle("FicImpressionApercuLibNombreEntierAttendu"));
    EXPECT_EQ(messages.Recus[0].Titre, "Saisie invalide");
}

TEST_F(ApercuEmplois, ThePageEditKeysAndButtonsMoveWithinThePages)
{
    auto f = Ouvrir(5);
    const QString mot = QString::fromStdString(TraduireCle("FicheImpressionApercuLibPage"));
    // The number is accepted with or without the word for page before it. Values outside 1 to 5 go
    // to the nearest end: 0 and -2 give 1, and 99 gives 5.
    const struct {
        QString Texte;
        int32_t Page;
    } saisies[] = {{mot + QStringLiteral(" 3"), 3}, {QStringLiteral("4"), 4}, {QStringLiteral("0"), 1},
                   {QStringLiteral("-2"), 1}, {QStringLiteral("99"), 5}};
    for (const auto& s : saisies) {
        Saisir(f->EditPage, s.Texte);
        EXPECT_EQ(f->PageCourante, s.Page) << s.Texte.toStdString();
        EXPECT_EQ(f->EditPage->text(), mot + QLatin1Char(' ') + QString::number(s.Page));
        // Thumbnail rows count from 0 and pages from 1.
        EXPECT_EQ(f->ImagesMiniatures->currentRow(), s.Page - 1) << "la miniature suit";
    }
    EXPECT_EQ(f->PanneauPage->text(), mot + QStringLiteral(" 5 ") +
                                          QString::fromStdString(TraduireCle("FicheImpressionApercuLibSur")) +
                                          QStringLiteral(" 5"));
    // The last typed value, 99, left the window on page 5, so the forward buttons are off and the
    // backward ones on.
    EXPECT_FALSE(f->BoutonPageSuiv->isEnabled());
    EXPECT_FALSE(f->BoutonDernierePage->isEnabled());
    EXPECT_TRUE(f->BoutonPagePrec->isEnabled());
    // Each key starts from the page the one before it reached: 5, 4, 3, 4, 5. The second Right
    // stays on 5, as moves do not wrap round.
    const struct {
        Qt::Key Touche;
        int32_t Page;
    } touches[] = {{Qt::Key_PageUp, 4}, {Qt::Key_Left, 3}, {Qt::Key_PageDown, 4}, {Qt::Key_Right, 5},
                   {Qt::Key_Right, 5}};
    for (const auto& t : touches) {
        // The keys are sent to the thumbnail table, so this also checks that they turn pages while
        // the focus is there.
        QTest::keyClick(f->ImagesMiniatures, t.Touche);
        EXPECT_EQ(f->PageCourante, t.Page) << t.Touche;
    }
    f->BoutonPremierePageClick();
    EXPECT_EQ(f->PageCourante, 1);
    EXPECT_FALSE(f->BoutonPagePrec->isEnabled());
    EXPECT_FALSE(f->BoutonPremierePage->isEnabled());
    EXPECT_TRUE(f->BoutonPageSuiv->isEnabled());
    // The link works both ways: typed pages move the selected thumbnail, and selecting row 2
    // brings page 3.
    f->ImagesMiniatures->selectRow(2);
    EXPECT_EQ(f->PageCourante, 3) << "le choix d'une miniature";

    Saisir(f->EditPage, QStringLiteral("trois"));
    EXPECT_EQ(f->PageCourante, 3);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("trois : "));
}

TEST_F(ApercuEmplois, OnePageDisablesEveryMoveAndLeavesAllPagesAlone)
{
    auto f = Ouvrir(1);
    for (TQxFlatBoutonImage* b : {f->BoutonPremierePage, f->BoutonPagePrec, f->BoutonPageSuiv, f->BoutonDernierePage})
        EXPECT_FALSE(b->isEnabled());
    // The checks on the modal window sit in a function that would be skipped silently if no window
    // opened, hence this flag.
    bool vu = false;
    vok::test::RepondreAuxModales([&] { f->BoutonOutilImpressionClick(); },
                                  [&](QWidget& modale) {
                                      // A cast to a reference throws if another kind of window
                                      // answers, so the checks cannot run on the wrong one.
                                      auto& pages = dynamic_cast<TFicheApercuImpressionUtil&>(modale);
                                      vu = true;
                                      EXPECT_TRUE(pages.RadioBoutonToutesLesPages->isEnabled());
                                      EXPECT_TRUE(pages.RadioBoutonToutesLesPages->isChecked());
                                      for (QWidget* w : std::initializer_list<QWidget*>{
                                               pages.RadioBoutonPageEnCours, pages.RadioBoutonPagesChoisies,
                                               pages.EditPremierePageImp, pages.EditDernierePageImp, pages.LabelA})
                                          EXPECT_FALSE(w->isEnabled());
                                      // The click that opened the window returns only once it is
                                      // closed.
                                      pages.BoutonFermer->click();
                                  });
    EXPECT_TRUE(vu);
    EXPECT_EQ(f->PremierePageAImprimer, 1);
    EXPECT_EQ(f->DernierePageAImprimer, 1);
}

TEST_F(ApercuEmplois, ThePagesWindowKeepsAValidRangeAndRefusesTextsInPlace)
{
    TFicheApercuImpressionUtil pages;
    // In order: 10 pages in the document, first and last page to print still 0, current page 4,
    // and 2 copies. Showing the window turns the unset range 0 to 0 into 1 to 10.
    pages.Document() = {10, 0, 0, 4, 2};
    pages.show();
    QApplication::processEvents();
    // A reference to the window's own document, so each check below reads what the window has just
    // written.
    TDocumentImprime& d = pages.Document();
    EXPECT_EQ(d.PremierePage, 1);
    EXPECT_EQ(d.DernierePage, 10);
    EXPECT_EQ(pages.EditNombreCopies->text(), QStringLiteral("2"));
    EXPECT_TRUE(pages.RadioBoutonPageEnCours->text().contains(QStringLiteral("4)")));
    pages.RadioBoutonPageEnCours->click();
    EXPECT_EQ(std::pair(d.PremierePage, d.DernierePage), std::pair(4, 4));
    pages.RadioBoutonPagesChoisies->click();
    // The rows build on each other, starting from the range 4 to 4 left by the current-page
    // button. A number that would reverse the range or leave 1 to 10 is dropped without a word,
    // and only text that is not a whole number, such as 7,5, adds a message. The last field is the
    // running total of messages.
    const struct {
        QLineEdit* Edit;
        QString Texte;
        int32_t Premiere, Derniere;
        size_t Messages;
    } saisies[] = {
        {pages.EditPremierePageImp, QStringLiteral("3"), 3, 4, 0},
        {pages.EditDernierePageImp, QStringLiteral("5"), 3, 5, 0},
        {pages.EditDernierePageImp, QStringLiteral("8"), 3, 8, 0},
        {pages.EditPremierePageImp, QStringLiteral("9"), 3, 8, 0},  // after the last
        {pages.EditDernierePageImp, QStringLiteral("2"), 3, 8, 0},  // before the first
        {pages.EditDernierePageImp, QStringLiteral("11"), 3, 8, 0}, // beyond the pages
        {pages.EditPremierePageImp, QStringLiteral("0"), 3, 8, 0},
        {pages.EditPremierePageImp, QStringLiteral("deux"), 3, 8, 1},
        {pages.EditDernierePageImp, QStringLiteral("7,5"), 3, 8, 2},
    };
    for (const auto& s : saisies) {
        Saisir(s.Edit, s.Texte);
        EXPECT_EQ(std::pair(d.PremierePage, d.DernierePage), std::pair(s.Premiere, s.Derniere)) << s.Texte.toStdString();
        // Both boxes are checked after each entry, since a refused text must be replaced by the
        // page that was kept.
        EXPECT_EQ(pages.EditPremierePageImp->text(), QString::number(s.Premiere)) << "la valeur gardée revient";
        EXPECT_EQ(pages.EditDernierePageImp->text(), QString::number(s.Derniere));
        EXPECT_EQ(messages.Nombre(), s.Messages) << s.Texte.toStdString();
    }
    EXPECT_EQ(messages.Recus[0].Titre, "Saisie invalide");
    // Zero and an empty box both mean one copy, without a message. The refused x2 keeps the 4 of
    // the row before it, not the default.
    const struct {
        QString Texte;
        int32_t Copies;
        QString Montre;
    } copies[] = {{QStringLiteral("3"), 3, QStringLiteral("3")},
                  {QStringLiteral("0"), 1, QStringLiteral("1")},
                  {QString(), 1, QStringLiteral("1")},
                  {QStringLiteral("4"), 4, QStringLiteral("4")},
                  {QStringLiteral("x2"), 4, QStringLiteral("4")}};
    for (const auto& c : copies) {
        Saisir(pages.EditNombreCopies, c.Texte);
        EXPECT_EQ(d.NombreCopies, c.Copies) << c.Texte.toStdString();
        EXPECT_EQ(pages.EditNombreCopies->text(), c.Montre);
    }
    EXPECT_EQ(messages.Nombre(), 3u) << "« x2 » refusé";
    pages.RadioBoutonToutesLesPages->click();
    // Choosing all pages again replaces the range 3 to 8 by the full document.
    EXPECT_EQ(std::pair(d.PremierePage, d.DernierePage), std::pair(1, 10));
}

TEST_F(ApercuEmplois, CopiesChosenInThePagesWindowReachTheReport)
{
    auto f = Ouvrir(4);
    // The current page is set before the pages window opens, because the window's current-page
    // choice turns it into the range 2 to 2.
    f->PageCourante = 2;
    vok::test::RepondreAuxModales([&] { f->BoutonOutilImpressionClick(); },
                                  [&](QWidget& modale) {
                                      auto& pages = dynamic_cast<TFicheApercuImpressionUtil&>(modale);
                                      pages.RadioBoutonPageEnCours->click();
                                      Saisir(pages.EditNombreCopies, QStringLiteral("3"));
                                      pages.BoutonFermer->click();
                                  });
    EXPECT_EQ(rapport.Options().NombreCopies, 3);
    // The copies are held in two places, the report's options and the printer's settings, and both
    // must follow the choice.
    EXPECT_EQ(Printer().Reglages()->Copies, 3) << "les réglages envoyés à l'imprimante";
    EXPECT_EQ(std::pair(f->PremierePageAImprimer, f->DernierePageAImprimer), std::pair(2, 2));
}

TEST_F(ApercuEmplois, ThumbnailsArePaintedOnDemandFromPagesLaidOutOnce)
{
    auto f = Ouvrir(30);
    f->resize(700, 500);
    // One entry for each of the 30 pages laid out by Ouvrir. This is the figure that must not grow
    // while the window is only painted.
    const size_t miseEnPage = imprimable->Journal.size();
    ASSERT_EQ(miseEnPage, 30u);
    // grab renders the window at once, so the count read next does not wait for a paint from the
    // screen.
    f->grab();
    const int32_t vues = f->MiniaturesDessinees();
    EXPECT_GT(vues, 0);
    EXPECT_LT(vues, 30) << "seules les lignes visibles";
    const int hauteur = f->ImagesMiniatures->rowHeight(0);
    // Thumbnails are 160 pixels wide and keep the page's shape: 160 / 4800 x 6800 = 226.67,
    // rounded to 227.
    EXPECT_EQ(hauteur, int(std::lround(160.0 / 4800 * 6800)));
    // The jump to the last page brings rows not painted so far into view, while the zoom and the
    // new size force the page itself to be drawn again.
    f->BoutonDernierePageClick();
    f->BoutonZoomPlusClick();
    f->resize(800, 560);
    f->grab();
    EXPECT_GT(f->MiniaturesDessinees(), vues) << "les dernières, à leur tour";
    EXPECT_EQ(imprimable->Journal.size(), miseEnPage) << "aucune page remise en page";
}

TEST_F(ApercuEmplois, ThePlacementIsSavedForEachOrientation)
{
    const QRect place(60, 50, 520, 430);
    {
        // The inner block destroys the window before the report's pages are released below it.
        auto f = Ouvrir(2);
        f->setGeometry(place);
        f->reject();
    }
    // The next Ouvrir starts from a report without preview pages, as a user reopening the preview
    // would.
    rapport.LibererApercu();
    {
        auto f = Ouvrir(2);
        EXPECT_EQ(f->geometry(), place) << "la même orientation";
        f->reject();
    }
    rapport.LibererApercu();
    // The saved place belongs to portrait, so a landscape preview must not pick it up.
    auto f = Ouvrir(2, poLandscape);
    EXPECT_NE(f->geometry(), place) << "l'autre orientation a sa propre place";
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(TraduireCle("FicheImpressionApercuLibImpressionTitreFiche")));
    // Visibility is asked relative to the window, which gives the panel's own state whether or not
    // the window is on screen.
    EXPECT_TRUE(f->PanelImprimer->isVisibleTo(f.get()));
    EXPECT_FALSE(f->PanelPublier->isVisibleTo(f.get()));
}

// The pages printed from the preview are those kept, at the PDF's 600 points per inch.
class ApercuVersPdf : public ApercuEmplois {
protected:
    // No fake printers here, so the PDF driver installed below is the destination.
    ApercuVersPdf() : ApercuEmplois(false) {}
    // The pages go while the destination is there.
    ~ApercuVersPdf() override { rapport.LibererApercu(); }
    // Members of this class are destroyed before the base destructor's body runs. The release done
    // there would come too late for them, which is why this class releases the pages in its own
    // destructor.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Whatever name it is given, the hook answers with a path in the temporary folder, which the
    // base class has already built.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("apercu.pdf"); }};
};

TEST_F(ApercuVersPdf, PrintingSendsTheChosenKeptPagesAtTheirRecordedSize)
{
    auto f = Ouvrir(4);
    f->PremierePageAImprimer = 2;
    f->DernierePageAImprimer = 3;
    // A copy taken before printing, so the positions can be compared afterwards whatever becomes
    // of the page. e2 points into this vector, which must not change while it is in use.
    std::vector<TMetafichierImp::TTexte> textes = rapport.Page(2)->Textes();
    ASSERT_FALSE(textes.empty());
    f->BoutonImprimer->click();
    EXPECT_TRUE(f->Termine);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // Still the 4 entries of the first layout: the printed pages are the recorded ones.
    EXPECT_EQ(imprimable->Journal.size(), 4u) << "imprimées sans nouvelle mise en page";
    const std::string pdf = dossier.Fichier("apercu.pdf");
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    // Pages 2 to 3 make two PDF pages. The line end in the pattern keeps a count such as 20 from
    // matching.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // The first PDF page is page 2 of the report, so the word to find there is E2.
    const std::string boites = SortieDeCommande("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    const TMetafichierImp::TTexte* e2 = nullptr;
    for (const auto& t : textes)
        if (t.Texte == QLatin1String("E2"))
            e2 = &t;
    ASSERT_NE(e2, nullptr);
    // Captures the left and top of the box around the word E2, in PDF points.
    const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>E2<"));
    const auto m = re.match(QString::fromStdString(boites));
    ASSERT_TRUE(m.hasMatch()) << boites;
    // Printer pixels at 600 per inch, PDF points at 72.
    EXPECT_NEAR(m.captured(1).toDouble(), e2->Rect.left() * 72.0 / 600, 1.5);
    EXPECT_NEAR(m.captured(2).toDouble(), e2->Rect.top() * 72.0 / 600, 3.0);
}

// The user stops the print from the wait window: a click and a yes.
class InterruptionALAffichage : public QObject {
public:
    // Calls the interruption as the wait window appears, from inside the print itself. Returning
    // false lets the event go on to its window.
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* attente = dynamic_cast<TFicheImpressionPatienter*>(objet)) {
                ++Fois;
                attente->InterrompreClick();
            }
        return false;
    }
    // Lets the test prove that the wait window was shown exactly once; at zero the other checks
    // would say nothing about interruption.
    int Fois = 0;
};

TEST_F(ApercuVersPdf, InterruptingFromTheWaitWindowLeavesThePreviewOpen)
{
    auto f = Ouvrir(3);
    InterruptionALAffichage interruption;
    // The wait window is created during the print and cannot be reached beforehand, so the filter
    // goes on the application, where it sees the events of every object.
    qApp->installEventFilter(&interruption);
    // The yes must be ready before the click, because the question is asked while the click is
    // still running.
    messages.Repondre({ResultatMessage::Oui});
    f->BoutonImprimer->click();
    // Removed before the checks, so the local filter is no longer installed when it is destroyed.
    qApp->removeEventFilter(&interruption);
    EXPECT_EQ(interruption.Fois, 1);
    EXPECT_FALSE(f->Termine);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(messages.Nombre(), 1u) << "la seule question d'interruption";
    // An interrupted print leaves no file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(dossier / "apercu.pdf"));
    EXPECT_EQ(rapport.NombrePages(), 3) << "les pages restent à l'aperçu";
    // The report must no longer point to a progress object once the print has ended.
    EXPECT_EQ(rapport.Progression, nullptr);
    // The wait window may still exist at this point, but it must be hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<TFicheImpressionPatienter*>(w) != nullptr && w->isVisible());
}

} // namespace fiche_apercu_test
