/*
 * Drives the picture size frame and the font frame of the timetable print window as a user would,
 * then checks the options, the preview and the report behind them. Picture sizes are typed into an
 * in-place entry that a mouse click opens, and Frappes answers it from a timer while the click is
 * still being handled. Font choices are made by moving a list to a row and emitting its activated
 * signal. Both frames write straight into objects owned by the fixtures, so tests read results
 * there, and after changing those objects directly they ask the frame to show them again.
 */
#include "printing/timetables/ui/FrameImpressionEmploiImage.h"
#include "printing/timetables/ui/FrameImpressionEmploiPolice.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"

#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "printing/ConvertisseurImp.h"
#include "printing/ImpressionImprimable.h"
#include "printing/ImpressionOptions.h"
#include "printing/VCLPrint.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/ImprimableGrille.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "support/GardeValeur.h"
#include "support/ui/Fenetres.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>

namespace cadres_impression_emploi_test {

// Answers each in-place number entry as it opens: the text typed over what it shows, then the key.
class Frappes {
public:
    struct Frappe {
        QString Texte;
        Qt::Key Touche = Qt::Key_Return;
    };
    explicit Frappes(std::deque<Frappe> frappes) : FFrappes(std::move(frappes))
    {
        // The lambda keeps this, which stays valid because the QTimer member makes the class
        // neither copyable nor movable. The connection ends with the timer when the object is
        // destroyed.
        QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
            QLineEdit* champ = ChampNombreOuvert();
            // An entry stays open over several ticks, so one already answered is passed over.
            // FDernier is a QPointer and turns null when its field is deleted, so a new field that
            // happens to get the same address is still answered.
            if (champ == nullptr || champ == FDernier.data())
                return;
            FDernier = champ;
            // An entry opened beyond the planned ones is closed with Escape, as it would otherwise
            // wait for keys that never come.
            if (FFrappes.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            // Copied, not referenced: pop_front destroys the element that front() refers to, and f
            // is still used below.
            const Frappe f = FFrappes.front();
            FFrappes.pop_front();
            champ->selectAll();
            // Typing an empty text would send no key and leave the old number in place, so Delete
            // removes the selected text to give a really empty entry.
            if (f.Texte.isEmpty())
                QTest::keyClick(champ, Qt::Key_Delete);
            else
                QTest::keyClicks(champ, f.Texte);
            QTest::keyClick(champ, f.Touche);
        });
        FMinuterie.start(1);
    }
    bool Fini() const { return FFrappes.empty(); }

private:
    std::deque<Frappe> FFrappes;
    QTimer FMinuterie;
    QPointer<QLineEdit> FDernier;
};

// The picture frame in a window, bound to picture options and a miniature page, the screen at 96 dpi.
class CadreImage : public ::testing::Test {
protected:
    CadreImage()
    {
        fenetre.resize(200, 80);
        cadre = TQxCustomFrame::Creer<TFrameImpEmploiImage>(&fenetre);
        cadre->Initialiser(options, &apercu);
        fenetre.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }
    // The timer can fire only while events are processed, so the click has to return after the
    // entry has closed. That is why Fini can be tested right after it: false means that some
    // planned entry never opened.
    void Saisir(TQxbsSkinEdit* edit, std::deque<Frappes::Frappe> frappes)
    {
        Frappes f(std::move(frappes));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(f.Fini());
    }
    static int32_t EnMillimetres(int32_t pixels, bool vertical = false)
    {
        return TOptionsImageImpression::ConvertirTaille(pixels, true, vertical);
    }

    // Declared first so that 96 dpi is in force before the other members are built. The options
    // and the preview come before the window for a like reason: the frame inside it works on them
    // and must not outlive them.
    vok::test::GardeValeur<int32_t> dpi{ResolutionEcranImp(), 96};
    TOptionsImageImpression options;
    TQxSkinImpressionPrevi apercu;
    QWidget fenetre;
    TFrameImpEmploiImage* cadre = nullptr;
};

TEST_F(CadreImage, ShowsTheOptionsInPixels)
{
    vok::test::Capturer(fenetre, "cadre-image");
    EXPECT_EQ(cadre->EditTailleImageX->text(), "1024");
    EXPECT_EQ(cadre->EditTailleImageY->text(), "768");
    EXPECT_EQ(cadre->ComboTailleImageX->currentText(), "px");
    EXPECT_EQ(cadre->ComboTailleImageY->currentIndex(), 1);
    EXPECT_EQ(cadre->ComboTailleImageX->count(), 2);
    EXPECT_EQ(cadre->ComboTailleImageX->itemText(0), "mm");
}

TEST_F(CadreImage, AnEnteredSizeIsHeldBetween300And1200PixelsAndReachesThePreview)
{
    // Sizes below 300 or above 1200 are brought to the nearer bound, and the bounds themselves are
    // accepted. For 640 the preview gets 640 × 25.4 / 96 = 169.3, thus 169 mm. The last case
    // leaves the width at 300, which the checks after the loop rely on.
    const struct {
        const char* Frappe;
        int32_t Attendue;
    } cas[] = {{"100", 300}, {"5000", 1200}, {"640", 640}, {"1200", 1200}, {"300", 300}};
    for (const auto& c : cas) {
        Saisir(cadre->EditTailleImageX, {{c.Frappe}});
        EXPECT_EQ(options.TailleX, c.Attendue) << c.Frappe;
        EXPECT_EQ(cadre->EditTailleImageX->text(), QString::number(c.Attendue)) << c.Frappe;
        EXPECT_EQ(apercu.LargeurPage(), EnMillimetres(c.Attendue)) << c.Frappe;
        EXPECT_EQ(apercu.HauteurPage(), EnMillimetres(768)) << c.Frappe;
    }
    // Nothing typed: no integer, nothing changes.
    Saisir(cadre->EditTailleImageY, {{""}});
    EXPECT_EQ(options.TailleY, 768);
    // Text that is not a whole number is refused with false and leaves both sizes as they were; it
    // is not rounded or cut, so "7,5" does not become 7.
    EXPECT_FALSE(cadre->ValiderTaille(true, "7,5"));
    EXPECT_FALSE(cadre->ValiderTaille(false, "abc"));
    EXPECT_EQ(options.TailleX, 300);
    EXPECT_EQ(options.TailleY, 768);

    // Left for the next field, the width's entry opens the height's.
    Saisir(cadre->EditTailleImageX, {{"800", Qt::Key_Tab}, {"600"}});
    EXPECT_EQ(options.TailleX, 800);
    EXPECT_EQ(options.TailleY, 600);
}

TEST_F(CadreImage, AChangeOfUnitConvertsBothSizesAndHoldsThemAgain)
{
    // A height of 300 px lies right on the lower bound, so rounding to whole millimetres takes it
    // just below on the way back and brings the bound into play.
    options.FixerTaille(1024, 300);
    cadre->AfficherTaille();
    cadre->ComboTailleImageX->setFocus();
    QTest::keyClick(cadre->ComboTailleImageX, Qt::Key_Up);
    EXPECT_EQ(options.Unite, 0);
    EXPECT_EQ(cadre->ComboTailleImageY->currentIndex(), 0);
    // 1024 px at 96 dpi are 270.9 mm, 300 px 79.4 mm.
    EXPECT_EQ(options.TailleX, 271);
    EXPECT_EQ(options.TailleY, 79);
    EXPECT_EQ(cadre->EditTailleImageY->text(), "79");
    // In millimetres the bounds are those of 300 and 1200 pixels.
    Saisir(cadre->EditTailleImageX, {{"10"}});
    EXPECT_EQ(options.TailleX, EnMillimetres(300));
    Saisir(cadre->EditTailleImageX, {{"9999"}});
    EXPECT_EQ(options.TailleX, EnMillimetres(1200));
    // The entries before left the width at its upper bound. 271 is typed again so that the way
    // back to pixels starts from the converted 1024.
    Saisir(cadre->EditTailleImageX, {{"271"}});
    EXPECT_EQ(apercu.LargeurPage(), 271);

    // Back to pixels: 271 mm are 1024.2 px; 79 mm are 298.6 px, held at 300 again.
    QTest::keyClick(cadre->ComboTailleImageY, Qt::Key_Down);
    EXPECT_EQ(options.Unite, 1);
    EXPECT_EQ(cadre->ComboTailleImageX->currentIndex(), 1);
    EXPECT_EQ(options.TailleX, 1024);
    EXPECT_EQ(options.TailleY, 300);
    EXPECT_EQ(cadre->EditTailleImageY->text(), "300");
    // The same unit chosen again changes nothing.
    options.TailleX = 555;
    // 555 lies within the pixel bounds, so holding it again would not show; a second conversion
    // would.
    cadre->ComboTailleImageChange(1);
    EXPECT_EQ(options.TailleX, 555);
}

// The font frame over a real timetable report of teachers.
class CadrePolice : public ::testing::Test {
protected:
    CadrePolice()
    {
        fenetre.resize(340, 200);
        cadre = TQxCustomFrame::Creer<TFrameImpEmploiPolice>(&fenetre);
        fenetre.show();
    }
    // Returns a reference into the report, so what a test assigns is what the frame reads, and
    // what the frame changes is seen here.
    TPoliceImpression& Cours() { return rapport.ImprimableEmploi().Options().Police; }
    TPoliceImpression& Titre() { return rapport.ImprimableEmploi().Options().RenduTitre.Police; }
    // The user's choice of a row.
    static void Choisir(TQxbsSkinComboBox* liste, int32_t ligne)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice, so
        // the signal is sent by hand. The index is set first so that a handler reading the list
        // finds the new row.
        liste->setCurrentIndex(ligne);
        emit liste->activated(ligne);
    }

    TRapportEmploi rapport{std::make_unique<TRessourcesGrilles>(ProfesseurImp), 0, TypeDomaineHebdomadaire::DeA(1, 52)};
    QWidget fenetre;
    TFrameImpEmploiPolice* cadre = nullptr;
};

TEST_F(CadrePolice, TheListsShowTheReportsFontsAndTheNameOnlyWhenThePrinterHasIt)
{
    const std::vector<std::string>& polices = VokPrinter().Fonts();
    ASSERT_FALSE(polices.empty());
    const std::string connue = polices.front();
    const struct {
        std::string Nom;
        bool Trouvee;
    } cas[] = {{connue, true}, {"Police absente de l'imprimante", false}};
    for (const auto& c : cas) {
        Cours() = TPoliceImpression(c.Nom, 9, 4);
        Titre() = TPoliceImpression(c.Nom, 12, 8);
        cadre->Initialiser(rapport);
        // A font the printer lacks leaves the list at index -1, without a current row, while the
        // report keeps its name.
        EXPECT_EQ(cadre->ComboBoxNomPolice->currentIndex() >= 0, c.Trouvee) << c.Nom;
        if (c.Trouvee)
            EXPECT_EQ(cadre->ComboBoxNomPolice->currentText().toStdString(), c.Nom);
        EXPECT_EQ(cadre->ComboBoxTaillePolice->currentText(), " 9");
        // The size lists start at 1, so row n stands for n + 1 points: a minimum of 4 is row 3 and
        // one of 8 is row 7. Sizes of one digit are padded with a blank.
        EXPECT_EQ(cadre->ComboBoxTailleMinPolice->currentIndex(), 3);
        EXPECT_EQ(cadre->ComboBoxTaillePoliceTitreDeGrille->currentText(), "12");
        EXPECT_EQ(cadre->ComboBoxTailleMinPoliceTitreDeGrille->currentIndex(), 7);
        // The report's other fonts took the courses' name at once.
        EXPECT_EQ(rapport.Options().PolicePied.Nom, c.Nom);
    }
    EXPECT_EQ(cadre->ComboBoxTaillePolicePiedDePage->count(), 20);
    EXPECT_EQ(cadre->ComboBoxTaillePolicePiedDePage->itemText(0), " 1");
    vok::test::Capturer(fenetre, "cadre-police");
}

TEST_F(CadrePolice, EachSizeChoiceKeepsTheMinimumAndTheWantedSizeInStep)
{
    cadre->Initialiser(rapport);
    // One choice in one list. Avant holds the font's name, wanted size and minimum beforehand;
    // Liste and Suivie are pointers to members, applied to the frame in the loop. Suivie is the
    // list that must move along to the same size, or null when that is not checked.
    struct Cas {
        const char* Nom;
        TPoliceImpression Avant;
        TQxbsSkinComboBox* TFrameImpEmploiPolice::*Liste;
        bool TitreDeGrille;
        int32_t Taille;
        int32_t Souhaitee, Minimum;
        TQxbsSkinComboBox* TFrameImpEmploiPolice::*Suivie;
    };
    using F = TFrameImpEmploiPolice;
    // For the courses' font the two sizes may not cross: wanted 4 under a minimum of 6 pulls the
    // minimum to 4, and a minimum of 10 over a wanted 8 lifts that to 10. The title's wanted size
    // is looser: 5 is half of 10 and lowers that minimum, but 5 is more than half of 8, so 8
    // stays.
    const Cas cas[] = {
        {"wanted below the minimum", {"Arial", 10, 6}, &F::ComboBoxTaillePolice, false, 4, 4, 4, &F::ComboBoxTailleMinPolice},
        {"wanted above the minimum", {"Arial", 10, 6}, &F::ComboBoxTaillePolice, false, 12, 12, 6, nullptr},
        {"minimum above the wanted", {"Arial", 8, 3}, &F::ComboBoxTailleMinPolice, false, 10, 10, 10, &F::ComboBoxTaillePolice},
        {"minimum below the wanted", {"Arial", 8, 3}, &F::ComboBoxTailleMinPolice, false, 5, 8, 5, nullptr},
        {"title minimum above", {"Arial", 8, 3}, &F::ComboBoxTailleMinPoliceTitreDeGrille, true, 9, 9, 9,
         &F::ComboBoxTaillePoliceTitreDeGrille},
        {"title 5 under a minimum of 10", {"Arial", 12, 10}, &F::ComboBoxTaillePoliceTitreDeGrille, true, 5, 5, 5, nullptr},
        {"title 5 under a minimum of 8", {"Arial", 12, 8}, &F::ComboBoxTaillePoliceTitreDeGrille, true, 5, 5, 8, nullptr},
    };
    for (const Cas& c : cas) {
        TPoliceImpression& police = c.TitreDeGrille ? Titre() : Cours();
        police = c.Avant;
        // The font was replaced behind the frame's back, so the lists are filled from it again
        // before the choice is made.
        cadre->AfficherPolices();
        Choisir(cadre->*c.Liste, c.Taille - 1);
        EXPECT_EQ(police.TailleSouhaitee, c.Souhaitee) << c.Nom;
        EXPECT_EQ(police.TailleMin, c.Minimum) << c.Nom;
        if (c.Suivie != nullptr)
            EXPECT_EQ((cadre->*c.Suivie)->currentIndex(), c.Taille - 1) << c.Nom;
    }
    // The other sizes move their minimum only when they come to at most half of it.
    TPoliceImpression& pied = rapport.Options().PolicePied;
    pied = {"Arial", 8, 6};
    // Row 2 is 3 points, exactly half of the minimum of 6, so the minimum follows. Below, row 6 is
    // 7 points against a minimum of 3, which stays.
    Choisir(cadre->ComboBoxTaillePolicePiedDePage, 2);
    EXPECT_EQ(pied.TailleSouhaitee, 3);
    EXPECT_EQ(pied.TailleMin, 3);
    TPoliceImpression& infos = rapport.ImprimableEmploi().Options().PoliceCommentaire;
    infos = {"Arial", 8, 3};
    Choisir(cadre->ComboBoxTaillePoliceInfosEtPiedDeGrille, 6);
    EXPECT_EQ(infos.TailleSouhaitee, 7);
    EXPECT_EQ(infos.TailleMin, 3);
}

TEST_F(CadrePolice, TheCoursesFontReachesTheWholeReport)
{
    cadre->Initialiser(rapport);
    // Set after Initialiser, which would itself hand the courses' name to the other fonts; the
    // names checked below thus come from the choice in the list.
    Cours() = {"Arial", 11, 6};
    cadre->AfficherPolices();
    const int32_t ligne = cadre->ComboBoxNomPolice->count() - 1;
    Choisir(cadre->ComboBoxNomPolice, ligne);
    // The name is read from the chosen row, so the test does not depend on which fonts the machine
    // has.
    const std::string nom = cadre->ComboBoxNomPolice->itemText(ligne).toStdString();
    EXPECT_EQ(Cours().Nom, nom);
    EXPECT_EQ(Titre().Nom, nom);
    EXPECT_EQ(rapport.ImprimableEmploi().Options().PoliceCommentaire.Nom, nom);
    EXPECT_EQ(rapport.Options().PolicePied.Nom, nom);
    const TPoliceImpression& heures = rapport.ImprimableEmploi().OptionsGrille()->PoliceHoraires;
    EXPECT_EQ(heures.Nom, nom);
    // The hours' font one point under the courses' from 10 points, and its minimum at most 4.
    EXPECT_EQ(heures.TailleSouhaitee, 10);
    EXPECT_EQ(heures.TailleMin, 4);
    // Row 8 is 9 points. A change of size alone also reaches the hours' font, and heures, being a
    // reference, shows it without being fetched again.
    Choisir(cadre->ComboBoxTaillePolice, 8);
    EXPECT_EQ(heures.TailleSouhaitee, 8);
}

} // namespace cadres_impression_emploi_test
