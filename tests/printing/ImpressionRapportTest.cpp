/*
 * Runs whole reports on fake printers, and on a PDF destination, and checks what ends up on the
 * pages, the printer and the disk. Apercu() leaves its pages readable by number until
 * LibererApercu(), while Imprimer() and GenererImages() hand theirs on and keep none. Most checks
 * look up drawn texts by their exact wording and compare their rectangles, so the clock is fixed
 * and the sheet size known. Several tests also check that the printer's settings and the unit
 * converter are back as they were after a run, whether it succeeded, failed or was stopped.
 */
#include "printing/ImpressionRapport.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DestinationPdf.h"
#include "printing/MetafichierImp.h"
#include "printing/ProgressionImpression.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/ui/ImprimanteFactice.h"
#include "ImprimableDeTest.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace impression_rapport_test {

using vok::test::ImprimableDeTest;

using vok::test::SortieDeCommande;

// The texts of a page that equal `texte`.
std::vector<TMetafichierImp::TTexte> Trouver(const TMetafichierImp& page, const QString& texte)
{
    // Compares whole texts, not parts of them, and returns copies in the page's order, so the size
    // counts how often the text was drawn. Callers assert the size before using an index.
    std::vector<TMetafichierImp::TTexte> trouves;
    for (const auto& t : page.Textes())
        if (t.Texte == texte)
            trouves.push_back(t);
    return trouves;
}

// 18 December 2026, 09:05.
double Horloge()
{
    // A fixed moment, because the tests expect "18/12/2026 09:05" literally in page headers.
    return EncodeDateTime(2026, 12, 18, 9, 5, 0, 0);
}

class RapportTest : public ::testing::Test {
protected:
    // Declared first so that the printers exist before the report is built and are removed after
    // it is destroyed.
    vok::test::ImprimantesFactices factices;
    TRapport rapport;

    RapportTest()
    {
        rapport.Options().Orientation = poPortrait;
        rapport.Horloge = Horloge;
    }
};

TEST(DispositionRapport, TheGridOfASheetCutInNParts)
{
    TRapport rapport;
    // Maps a number of parts to columns and rows in portrait. Numbers that do not fill a grid take
    // the next larger one: 5 uses 2 by 3 and leaves a cell empty. Below 2 or above 64 the sheet is
    // not divided.
    const std::vector<std::pair<std::vector<int>, std::pair<int, int>>> table = {
        {{2}, {1, 2}},          {{3}, {1, 3}},          {{4}, {2, 2}},           {{5, 6}, {2, 3}},
        {{7, 8}, {2, 4}},       {{9}, {3, 3}},          {{10}, {2, 5}},          {{11, 12}, {3, 4}},
        {{13, 14, 15}, {3, 5}}, {{16}, {4, 4}},         {{17, 18}, {3, 6}},      {{19, 20}, {4, 5}},
        {{21, 25}, {5, 5}},     {{26, 36}, {6, 6}},     {{37, 49}, {7, 7}},      {{50, 64}, {8, 8}},
        {{1, 0, -3, 65, 1000}, {1, 1}}};
    for (const auto& [valeurs, attendu] : table)
        for (int n : valeurs) {
            int c = 0, l = 0;
            rapport.Disposition(n, poPortrait, c, l);
            EXPECT_EQ(std::make_pair(c, l), attendu) << n;
            // Landscape gives the same grid turned round, so the pair is read as rows, columns: 6
            // parts are 2 by 3 upright and 3 by 2 lying.
            rapport.Disposition(n, poLandscape, c, l);
            EXPECT_EQ(std::make_pair(l, c), attendu) << n << " en paysage";
        }
}

TEST_F(RapportTest, BlocksGoLeftToRightInRowsWithTheGutters)
{
    ImprimableDeTest* imprimable = new ImprimableDeTest(rapport, {});
    QRect corps;
    std::vector<std::string> poses;
    bool tropGrand = true;
    // The printable was created empty. It needs one element for the loop to reach the hook, where
    // the real test takes place.
    imprimable->Elements = {{10}};
    imprimable->AvantBloc = [&](TRapport& r) {
        // The measurements are made in one call; on any later one the body is already known and
        // the hook does nothing.
        if (!poses.empty() || !corps.isEmpty())
            return;
        corps = r.Corps();
        TGouttieres gouttieres;
        gouttieres.Unite = impPixel;
        gouttieres.Horizontal() = 20;
        gouttieres.Vertical() = 30;
        // Two gutters of 20 are taken off before dividing by 3, so three blocks fill a row and the
        // fourth has to go to the next one.
        const QSize tiers((corps.width() - 40) / 3, 500);
        for (int i = 0; i < 4; ++i) {
            TBlocImpression* bloc = r.ReserverBloc(&gouttieres, tiers, false);
            ASSERT_NE(bloc, nullptr);
            poses.push_back(ImprimableDeTest::Ligne("B", i, bloc->Rect));
            // Given back before the next request, which would otherwise be refused. With false the
            // place stays used and the cursor moves on.
            r.LibererBloc(bloc, false);
        }
        // True asks for a new row although there is room beside the fourth block: the top becomes
        // 530 + 500 + 30 = 1060.
        TBlocImpression* bloc = r.ReserverBloc(&gouttieres, QSize(100, 100), true);
        poses.push_back(ImprimableDeTest::Ligne("N", 0, bloc->Rect));
        // With true the place is handed back as well, so the next block is placed as if this one
        // had not been requested.
        r.LibererBloc(bloc, true);
        // Lands beside the fourth block, at 530, and not after the cancelled one at 1060.
        bloc = r.ReserverBloc(&gouttieres, QSize(100, 100), false);
        poses.push_back(ImprimableDeTest::Ligne("R", 0, bloc->Rect));
        r.LibererBloc(bloc, true);
        // Larger than the body, even on a fresh page.
        r.InitialiserCurseur();
        // One pixel too wide, then one pixel too high: both requests answer null instead of
        // raising. A block of exactly the body's size, just below, is accepted.
        tropGrand = r.ReserverBloc(nullptr, QSize(corps.width() + 1, 10), false) == nullptr &&
                    r.ReserverBloc(nullptr, QSize(10, corps.height() + 1), false) == nullptr;
        bloc = r.ReserverBloc(nullptr, corps.size(), false);
        EXPECT_NE(bloc, nullptr) << "le corps entier tient";
        r.LibererBloc(bloc, false);
        // Puts the cursor back at the top, so that the loop finds room for its own element after
        // the hook.
        r.InitialiserCurseur();
    };
    rapport.Apercu();
    // The same width formula as in the hook; both must change together.
    const int l = corps.left(), t = corps.top(), w = (corps.width() - 40) / 3;
    // Right and bottom edges are left plus width and top plus height, without the minus one of
    // QRect's right() and bottom().
    const std::vector<std::string> attendues = {
        ImprimableDeTest::Ligne("B", 0, {l, t, l + w, t + 500}),
        ImprimableDeTest::Ligne("B", 1, {l + w + 20, t, l + 2 * w + 20, t + 500}),
        ImprimableDeTest::Ligne("B", 2, {l + 2 * w + 40, t, l + 3 * w + 40, t + 500}),
        ImprimableDeTest::Ligne("B", 3, {l, t + 530, l + w, t + 1030}),
        ImprimableDeTest::Ligne("N", 0, {l, t + 1060, l + 100, t + 1160}),
        ImprimableDeTest::Ligne("R", 0, {l + w + 20, t + 530, l + w + 120, t + 630}),
    };
    EXPECT_EQ(poses, attendues);
    EXPECT_TRUE(tropGrand);
}

TEST_F(RapportTest, TheHeaderJoinsDatePageAndBase)
{
    struct Cas {
        bool Date, Page, Base;
        std::string Droite;
    };
    const std::string page = TraduireCle("ImpressionMecanismePage") + " 1";
    // The word comes from the dictionary. Checking it here keeps a changed translation from
    // looking like a fault in the header.
    ASSERT_EQ(page, "Page 1");
    // The separator stands between parts that are present, so a base name alone carries no dash,
    // and with nothing chosen there is no right-hand text to find.
    for (const Cas& c : {Cas{true, true, true, "18/12/2026 09:05 - " + page + " - College.vok"},
                         Cas{false, false, true, "College.vok"}, Cas{false, false, false, ""},
                         Cas{true, false, false, "18/12/2026 09:05"}}) {
        SCOPED_TRACE(c.Droite);
        TRapport local;
        local.Horloge = Horloge;
        local.Options().AvecDate = c.Date;
        local.Options().AvecPage = c.Page;
        local.Options().AvecBase = c.Base;
        local.Options().NomBase = "College.vok";
        local.Options().EnteteGauche = "Collège Jean Moulin";
        new ImprimableDeTest(local, {{10}});
        local.Apercu();
        ASSERT_EQ(local.NombrePages(), 1);
        const TMetafichierImp& p = *local.Page(1);
        EXPECT_EQ(Trouver(p, "Collège Jean Moulin").size(), 1u);
        if (c.Droite.empty()) {
            for (const auto& t : p.Textes())
                EXPECT_EQ(t.Texte.indexOf("College.vok"), -1);
        } else {
            const auto droite = Trouver(p, QString::fromStdString(c.Droite));
            ASSERT_EQ(droite.size(), 1u);
            const auto gauche = Trouver(p, "Collège Jean Moulin");
            // Left and right texts share the band above the body and must not overlap.
            EXPECT_LT(gauche[0].Rect.right(), droite[0].Rect.left());
            // Two pixels of tolerance against the body's top.
            EXPECT_LE(droite[0].Rect.bottom(), local.Corps().top() + 2) << "au-dessus du corps";
        }
        local.LibererApercu();
    }
}

TEST_F(RapportTest, PageOneCarriesTheFirstPrintablesHeadingAndLaterPagesThePrinting)
{
    // This printable draws nothing, yet it comes first, so page 1 must carry its heading, even
    // though the element on that page belongs to the second.
    auto* vide = new ImprimableDeTest(rapport, {}, "V");
    vide->Titre = "Titre du premier";
    // Two elements of 4000 exceed the sheet's height of 6800 together, which forces the second
    // page that the test needs.
    auto* plein = new ImprimableDeTest(rapport, {{4000}, {4000}}, "P");
    plein->Titre = "Titre du second";
    rapport.Apercu();
    ASSERT_EQ(rapport.NombrePages(), 2);
    EXPECT_EQ(Trouver(*rapport.Page(1), "Titre du premier").size(), 1u);
    EXPECT_EQ(Trouver(*rapport.Page(1), "Titre du second").size(), 0u);
    EXPECT_EQ(Trouver(*rapport.Page(2), "Titre du second").size(), 1u);
    // The heading moves the body down: the element starts under it.
    const auto titre = Trouver(*rapport.Page(2), "Titre du second");
    const auto element = Trouver(*rapport.Page(2), "P2");
    ASSERT_EQ(element.size(), 1u);
    // The body has to start below the heading, by at least the height the printable reports for
    // it.
    EXPECT_GE(element[0].Rect.top(), titre[0].Rect.top() + plein->HauteurTitre);
}

TEST_F(RapportTest, FooterLinesSitAboveTheMakersMark)
{
    rapport.Options().Pied = {"Première ligne", "Seconde ligne"};
    new ImprimableDeTest(rapport, {{10}});
    rapport.Apercu();
    const TMetafichierImp& page = *rapport.Page(1);
    // Taken from the report itself, so the test holds whatever the wording of the mark.
    const auto marque = Trouver(page, QString::fromStdString(TRapport::TexteMarque()));
    const auto l1 = Trouver(page, "Première ligne");
    const auto l2 = Trouver(page, "Seconde ligne");
    ASSERT_EQ(marque.size(), 1u);
    ASSERT_EQ(l1.size(), 1u);
    ASSERT_EQ(l2.size(), 1u);
    EXPECT_LT(l1[0].Rect.top(), l2[0].Rect.top());
    // The last line may share the mark's height, hence the weaker comparison.
    EXPECT_LE(l2[0].Rect.top(), marque[0].Rect.top());
    const QRect corps = rapport.Corps();
    EXPECT_GE(l1[0].Rect.top(), corps.bottom()) << "sous le corps";
    // The mark is aligned to the body's right edge; the two checks accept from 3 pixels short to 1
    // beyond.
    EXPECT_LE(marque[0].Rect.right(), corps.right() + 1) << "à droite du corps";
    EXPECT_GE(marque[0].Rect.right(), corps.right() - 3);
    EXPECT_EQ(l1[0].Rect.left(), corps.left());
}

TEST_F(RapportTest, RepetitionsForCuttingPutCopiesOfThePageOnOneSheet)
{
    const QString marque = QString::fromStdString(TRapport::TexteMarque());
    // Filled by the first pass, with 0 repetitions, compared with the pass for 1, then used as the
    // full-size reference for 4. The values must stay in that order.
    std::vector<QRect> pleinePage;
    for (int repetitions : {0, 1, 4}) {
        SCOPED_TRACE(repetitions);
        TRapport local;
        local.Horloge = Horloge;
        local.Options().Orientation = poPortrait;
        local.Options().NbRepetitionsPourMassicotage = repetitions;
        new ImprimableDeTest(local, {{10}}, "C");
        local.Apercu();
        ASSERT_EQ(local.NombrePages(), 1);
        const TMetafichierImp& page = *local.Page(1);
        // The sheet keeps its full size however many copies it carries; the copies shrink, not the
        // page.
        EXPECT_EQ(page.Largeur(), 4800);
        EXPECT_EQ(page.Hauteur(), 6800);
        const auto marques = Trouver(page, marque);
        const auto elements = Trouver(page, "C1");
        if (repetitions < 2) {
            ASSERT_EQ(marques.size(), 1u);
            ASSERT_EQ(elements.size(), 1u);
            // Asking for 0 or for 1 repetition must place the mark and the element at the same
            // pixels.
            if (pleinePage.empty())
                pleinePage = {marques[0].Rect, elements[0].Rect};
            else
                EXPECT_EQ(pleinePage, (std::vector<QRect>{marques[0].Rect, elements[0].Rect}));
            continue;
        }
        ASSERT_EQ(marques.size(), 4u);
        ASSERT_EQ(elements.size(), 4u);
        // One copy a quarter of the sheet, each with its header and footer, at half the size of the page's.
        std::set<std::pair<int, int>> quarts;
        for (const auto& m : marques)
            quarts.insert({m.Rect.center().x() / 2400, m.Rect.center().y() / 3400});
        EXPECT_EQ(quarts.size(), 4u);
        EXPECT_EQ(Trouver(page, "18/12/2026 09:05 - Page 1").size(), 4u);
        // At half scale the mark of the first copy ends near half of its full-page position; 300
        // pixels are allowed for the difference in margins.
        EXPECT_LT(marques[0].Rect.right(), pleinePage[0].right() / 2 + 300);
        // Neighbouring copies are at most about half a sheet apart, 2400 pixels, with 100 of
        // slack.
        EXPECT_LT(elements[1].Rect.left() - elements[0].Rect.left(), 2500);
        local.LibererApercu();
    }
}

TEST_F(RapportTest, ThePreviewKeepsItsPagesUntilFreed)
{
    new ImprimableDeTest(rapport, {{4000}, {4000}, {4000}});
    Printer().PrinterIndex();
    // A copy, not a reference, since the run changes the live settings and the last check compares
    // the two.
    const TReglagesImprimante avant = *Printer().Reglages();
    rapport.Apercu();
    EXPECT_EQ(rapport.NombrePages(), 3);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(rapport.Page(n), nullptr);
        EXPECT_EQ(Trouver(*rapport.Page(n), QString("18/12/2026 09:05 - Page %1").arg(n)).size(), 1u);
    }
    // Pages are numbered from 1. Outside the range the answer is null and not an exception.
    EXPECT_EQ(rapport.Page(4), nullptr);
    EXPECT_EQ(rapport.Page(0), nullptr);
    // The converter lives as long as the preview, so sizes can still be converted while the pages
    // are shown. Freeing the preview removes it and puts the printer's settings back.
    EXPECT_TRUE(ConvertisseurImpExiste());
    EXPECT_EQ(Printer().Reglages()->Orientation, 1) << "le rapport en portrait";
    rapport.LibererApercu();
    EXPECT_EQ(rapport.Page(1), nullptr);
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_EQ(*Printer().Reglages(), avant);
}

TEST_F(RapportTest, AReplayedPageDrawsAtAnyScale)
{
    // A long run of capitals leaves enough dark pixels to count even at a quarter of the size.
    new ImprimableDeTest(rapport, {{10}}, "XXXXXXXXXXXXXXXX");
    rapport.Apercu();
    const TMetafichierImp& page = *rapport.Page(1);
    const auto element = Trouver(page, "XXXXXXXXXXXXXXXX1");
    ASSERT_EQ(element.size(), 1u);
    const QImage image = page.Image(page.Largeur() / 4, page.Hauteur() / 4);
    EXPECT_EQ(image.size(), QSize(1200, 1700));
    // Ink where the text lies, a quarter of its page position; white far from it.
    const QRect r(element[0].Rect.left() / 4, element[0].Rect.top() / 4, element[0].Rect.width() / 4,
                  element[0].Rect.height() / 4);
    int encre = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            encre += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(encre, 10);
    // The middle of the 1200 by 1700 picture, far below the one small element at the top of the
    // body.
    EXPECT_EQ(image.pixel(600, 850), qRgb(255, 255, 255));
}

TEST_F(RapportTest, NothingPrintedFreesEverythingAndTellsWhy)
{
    new ImprimableDeTest(rapport, {{10, DrapeauxBloc::Sauter}});
    try {
        rapport.Apercu();
        ADD_FAILURE();
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_EQ(e.Message, TraduireCle("ImpressionMecanismeAucuneDonneeAImprimer"));
    }
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_FALSE(ConvertisseurImpExiste());
}

class ProgressionArretee : public ProgressionImpression {
public:
    int Appels = 0;
    // The stop is requested as soon as the accumulated progress reaches this value. At 0 the first
    // poll already answers yes; a value out of reach means no stop.
    int AvanceeAvantArret = 0;
    int Avancees = 0;
    // Mutable because Interrompu is const and still has to count its calls.
    mutable int Sondages = 0;
    bool Interrompu() const override
    {
        ++Sondages;
        return Avancees >= AvanceeAvantArret;
    }
    void TexteInfoProgression(const std::string&) override {}
    void Valeur(int32_t) override {}
    void ValeurMin(int32_t) override {}
    void ValeurMax(int32_t) override {}
    void Avancer(int32_t n) override { Avancees += n; }
    void Afficher() override {}
    void Masquer() override {}
};

// Moves the report's progress at each element.
class ImprimableQuiProgresse : public ImprimableDeTest {
public:
    using ImprimableDeTest::ImprimableDeTest;
    bool ImprimerElement(TBlocImpression& bloc, bool debut) override
    {
        // Progress is moved before drawing, while the loop has a block lent, so a stop can come in
        // the middle of an element.
        Proprietaire.Progresser();
        return ImprimableDeTest::ImprimerElement(bloc, debut);
    }
};

TEST_F(RapportTest, AStopAskedEndsTheRunAndFreesItsPages)
{
    ProgressionArretee progression;
    progression.AvanceeAvantArret = 0;
    // The report keeps a plain pointer to a local object. It is reset at the end of the test
    // because the fixture's report outlives that object.
    rapport.Progression = &progression;
    new ImprimableQuiProgresse(rapport, {{4000}, {4000}, {4000}});
    EXPECT_THROW(rapport.Apercu(), EExceptionImpressionInterruption);
    // Pages already started are dropped as well, and the converter goes with them.
    EXPECT_EQ(rapport.NombrePages(), 0);
    EXPECT_FALSE(ConvertisseurImpExiste());
    rapport.Progression = nullptr;
}

TEST_F(RapportTest, TheStopIsLookedAtMostEveryFiftyMilliseconds)
{
    ProgressionArretee progression;
    // Far above the 10000 steps made below, so polling goes on to the end without a stop.
    progression.AvanceeAvantArret = 1 << 30;
    rapport.Progression = &progression;
    rapport.InitialiserProgression(10000);
    for (int i = 0; i < 10000; ++i)
        rapport.Progresser();
    // Every step is passed on at once; it is the polling that is spaced out.
    EXPECT_EQ(progression.Avancees, 10000);
    EXPECT_GE(progression.Sondages, 1);
    // At one poll per 50 ms, 100 polls would take about 5 seconds, far more than this loop needs.
    // A poll at each call would give 10000.
    EXPECT_LT(progression.Sondages, 100) << "pas à chaque appel";
    rapport.Progression = nullptr;
}

TEST_F(RapportTest, ImagesOfThePagesAreGifsOfTheirSize)
{
    new ImprimableDeTest(rapport, {{4000}, {4000}});
    std::vector<int> pages;
    std::vector<std::unique_ptr<TMemoryStream>> flux;
    TMemoryStream second;
    // Called once a page, with two stream pointers to fill in, then once more with page 0 to mark
    // the end. At that last call the pages are gone and no stream is given.
    rapport.GenererImages([&](TRapport& r, int32_t page, TStream*& f, TStream*& s) {
        pages.push_back(page);
        if (page == 0) {
            EXPECT_EQ(r.NombrePages(), 0) << "les pages sont libérées avant la fin";
            return;
        }
        // The vector owns the streams through pointers. When it grows the pointers move but the
        // streams do not, so those already handed over stay valid.
        flux.push_back(std::make_unique<TMemoryStream>());
        f = flux.back().get();
        // A second stream is optional: null for page 1, given for page 2, where it must receive as
        // many bytes as the first.
        s = page == 2 ? &second : nullptr;
    });
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
    ASSERT_EQ(flux.size(), 2u);
    // A4 portrait at the screen's 96 pixels per inch.
    const QSize taille(static_cast<int>(4800 * 96 / 600), static_cast<int>(6800 * 96 / 600));
    for (const auto& f : flux) {
        std::string octets(static_cast<size_t>(f->Size()), '\0');
        // Writing left the position at the end, so it is moved back before reading.
        f->SetPosition(0);
        f->ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
        // Header, then the logical screen: width and height little-endian, a global table of 256 colours.
        ASSERT_GT(octets.size(), 13u + 768u);
        EXPECT_EQ(octets.substr(0, 6), "GIF87a");
        const auto u8 = [&](size_t i) { return static_cast<uint8_t>(octets[i]); };
        const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(octets.data()),
                                              static_cast<int>(octets.size()), "GIF");
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(std::abs(image.width() - taille.width()), 1);
        EXPECT_LE(std::abs(image.height() - taille.height()), 1);
        // Low byte first: a width of 768 is stored as 0x00 then 0x03.
        EXPECT_EQ(u8(6) | u8(7) << 8, image.width());
        EXPECT_EQ(u8(8) | u8(9) << 8, image.height());
        // The top bit announces a global colour table, and the three low bits, 7, give its size: 2
        // to the power 7 + 1 = 256.
        EXPECT_EQ(u8(10), 0xF7);
        // No extension block may come between the table and the image. The file ends with 0x3B,
        // the format's trailer byte.
        EXPECT_EQ(u8(13 + 768), 0x2C) << "le descripteur d'image suit la table";
        EXPECT_EQ(octets.back(), '\x3B');
        EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    }
    EXPECT_EQ(second.Size(), flux[1]->Size());
    EXPECT_FALSE(ConvertisseurImpExiste());
}

TEST_F(RapportTest, ThePrinterSettingsComeBackUnlessAnotherPrinterWasChosen)
{
    TVokPrinter& imprimante = Printer();
    imprimante.PrinterIndex();
    // Copied by value, to be compared in full after the report has changed the live settings.
    const TReglagesImprimante avant = *imprimante.Reglages();
    rapport.Options().NombreCopies = 3;
    rapport.Options().CopiesTriees = true;
    rapport.Options().FormatPapier = 8;
    rapport.PreparerImprimante();
    EXPECT_EQ(imprimante.Reglages()->Copies, 3);
    EXPECT_EQ(imprimante.Reglages()->Assembler, 1);
    EXPECT_EQ(imprimante.Reglages()->CodePapier, 8);
    rapport.RestaurerImprimante();
    EXPECT_EQ(*imprimante.Reglages(), avant);

    rapport.PreparerImprimante();
    // The user picks another printer between preparing and restoring. Writing the first printer's
    // settings back would undo that choice, so restoring must leave the new ones untouched.
    imprimante.SelectPrinterDefaults(1);
    const TReglagesImprimante autre = *imprimante.Reglages();
    // Makes sure the selection really moved; otherwise the comparison below would prove nothing.
    ASSERT_EQ(autre.Peripherique, "Vie scolaire");
    rapport.RestaurerImprimante();
    EXPECT_EQ(*imprimante.Reglages(), autre);
}

TEST_F(RapportTest, OptionsAreSavedInAFreshSetAndReadBack)
{
    auto* imprimable = new ImprimableDeTest(rapport, {});
    rapport.Options().AvecBase = true;
    rapport.Options().Pied = {"bas"};
    imprimable->Options().GestionRenvois = impRenvoisApresPage;
    TProprietes ensemble;
    // Writes one set for the report and one for each printable, numbered from 1, hence two entries
    // at the first level here.
    ASSERT_TRUE(rapport.EnregistrerOptions(ensemble));
    EXPECT_TRUE(ensemble.Existe("OptionsRapport.Page.Entete.NomBase"));
    EXPECT_TRUE(ensemble.Existe("Imprimable1.OptionsImprimable.GestionRenvois"));
    EXPECT_EQ(ensemble.Nombre(), 2);

    TRapport relu;
    // The report being read needs its own printable, to receive what was stored under Imprimable1.
    auto* imprimableRelu = new ImprimableDeTest(relu, {});
    EXPECT_TRUE(relu.ChargerOptions(ensemble));
    EXPECT_TRUE(relu.Options().AvecBase);
    EXPECT_EQ(relu.Options().Pied, std::vector<std::string>{"bas"});
    EXPECT_EQ(imprimableRelu->Options().GestionRenvois, impRenvoisApresPage);

    // Saving again into the same set: refused, and nothing of the second save is left in it.
    rapport.Options().AvecBase = false;
    EXPECT_FALSE(rapport.EnregistrerOptions(ensemble));
    EXPECT_EQ(ensemble.Nombre(), 2);
    EXPECT_TRUE(ensemble.LireBooleen("OptionsRapport.Page.Entete.NomBase", false));
    TProprietes partiel;
    // The clash is on the printable's key alone. The report's own options must then not remain in
    // the set either, so a save is complete or leaves no trace.
    partiel.Ajouter("Imprimable1", ValeurProprietes(new TProprietes()));
    EXPECT_FALSE(rapport.EnregistrerOptions(partiel));
    EXPECT_FALSE(partiel.Existe("OptionsRapport")) << "pas d'ensemble à moitié écrit";

    TProprietes incomplet;
    // Stricter than the options' own Lire, which accepts an empty set and keeps the current
    // values.
    EXPECT_THROW(relu.ChargerOptions(incomplet), EExceptionProprieteInexistante);
}

TEST_F(RapportTest, PrintingWhileThePrinterPrintsIsRefusedWithoutGivingUpItsDocument)
{
    new ImprimableDeTest(rapport, {{10}});
    TVokPrinter& imprimante = Printer();
    // The test opens a document itself, so the printer is busy with work that does not belong to
    // the report.
    imprimante.BeginDoc();
    try {
        rapport.Imprimer();
        ADD_FAILURE();
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_EQ(e.Message, TraduireCle("ImpressionMecanismeImprimanteOccupee"));
    }
    // The refusal must leave that document open: neither ended nor abandoned by the report's
    // clean-up.
    EXPECT_TRUE(imprimante.Printing());
    EXPECT_EQ(factices.Pilote->Appels("Abandonner"), 0u);
    // Closed by the test that opened it, so the printer is idle when the fixture is taken down.
    imprimante.EndDoc();
}

TEST_F(RapportTest, PrintingSendsEachPageToThePrinter)
{
    new ImprimableDeTest(rapport, {{4000}, {4000}, {4000}});
    rapport.Imprimer();
    // Two page starts for three pages, since the first page comes with the opening of the
    // document.
    EXPECT_EQ(factices.Pilote->Appels("DebutPage"), 2u);
    EXPECT_EQ(factices.Pilote->Appels("Terminer"), 1u);
    EXPECT_EQ(factices.Pilote->Appels("Abandonner"), 0u);
    EXPECT_FALSE(Printer().Printing());
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_EQ(rapport.NombrePages(), 0) << "plus rien en cours après l'impression";
}

// Only the PDF destination, as on a machine without a printer.
class RapportPdfTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the hook below refers to it and has to be removed
    // before the folder disappears.
    vok::test::DossierTemporaire dossier{"vok-rapport"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Replaces the choice of a file name: whatever is proposed, the output goes to the temporary
    // folder, without a dialog. The former hook comes back when this member is destroyed.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("rapport.pdf"); }};
};

TEST_F(RapportPdfTest, ThreePagesPrintedToAPdfWithTheirHeaders)
{
    TRapport rapport;
    rapport.Horloge = Horloge;
    rapport.Options().NomDuJob = "Emplois du temps";
    rapport.Options().AvecBase = true;
    rapport.Options().NomBase = "College.vok";
    // Default orientation, landscape: one element of 3000 fills most of a page, so three elements
    // make three pages.
    new ImprimableDeTest(rapport, {{3000}, {3000}, {3000}}, "Grille");
    rapport.Imprimer();
    const std::string pdf = (dossier / "rapport.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    // The final line feed matters: without it, 30 pages would match too. The spacing is that of
    // pdfinfo's own output.
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    for (int n = 1; n <= 3; ++n) {
        // Extracts a single page, first and last being the same number, to standard output. A
        // header or element printed on the wrong page is therefore not found.
        const std::string texte = SortieDeCommande("pdftotext -layout -f " + std::to_string(n) + " -l " +
                                                 std::to_string(n) + " '" + pdf + "' -");
        EXPECT_NE(texte.find("18/12/2026 09:05 - Page " + std::to_string(n) + " - College.vok"), std::string::npos)
            << texte;
        EXPECT_NE(texte.find("Grille" + std::to_string(n)), std::string::npos) << texte;
        EXPECT_NE(texte.find(TRapport::TexteMarque()), std::string::npos) << texte;
    }
    EXPECT_FALSE(Printer().Printing());
}

} // namespace impression_rapport_test
