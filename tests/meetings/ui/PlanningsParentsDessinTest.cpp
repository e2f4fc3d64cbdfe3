/*
 * Checks the drawing of the parents' meeting schedules at three levels: the hours and columns of a
 * block, the pixels painted for a meeting, and the lines of text in its box. The fixture sets one
 * scale for the report and the images, so that millimetres, font sizes and pixels agree. The tests
 * put their session in SessionRencontreCourante(), which the layout reads, before asking for any
 * block. The pixel test computes the layout a second time with DispositionBlocPlanning to know
 * where to look in the image.
 */
#include "meetings/BaseRencontres.h"

#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/ui/DessinPlanningsParents.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/lists/VclQrBande.h"
#include "support/EleveDeTest.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace test_dessin_plannings_parents {

using vok::test::AjouterEleveDeTest;

// Pages drawn at 300 dots per inch, rows of 5 mm, 40 rows a page.
class DessinPlanningsParentsTest : public vok::test::BaseRencontres {
protected:
    DessinPlanningsParentsTest() : BaseRencontres(39) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // 300 / 25.4 is about 11.81 pixels per millimetre, so Mm(5) gives 59 and Mm(277) gives
        // 3272 after rounding.
        rapport.PixelsParUniteX = rapport.PixelsParUniteY = 300 / 25.4;
        rapport.LignesParPage = 40;
        options.Lignes.LignesParPage = 40;
        options.Lignes.Portrait = false;
    }
    int32_t Mm(double mm) const { return static_cast<int32_t>(std::lround(mm * rapport.PixelsParUniteX)); }
    static QImage Page(int32_t largeur, int32_t hauteur)
    {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        // Qt turns point sizes into pixels with the image's resolution. 300 / 0.0254 rounds to
        // 11811 dots per metre, matching the report's scale; with the default resolution, texts
        // would be measured at another size than the boxes.
        image.setDotsPerMeterX(static_cast<int>(std::lround(300 / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(300 / 0.0254)));
        // A new QImage has undefined pixels; the white fill is also what the check of the empty
        // minutes compares with.
        image.fill(Qt::white);
        return image;
    }
    static QFont Police(int32_t taille)
    {
        QFont police("Arial");
        police.setPointSize(taille);
        return police;
    }

    TEtatRapportBande rapport;
    TOptionsDessinPlannings options;
};

TEST_F(DessinPlanningsParentsTest, BlocksSpanTheirHoursInTheColumnsOfTheWidth)
{
    // debut, premiere and derniere are minutes since midnight, duree is in minutes, and bloc
    // counts from 1.
    struct Cas {
        int32_t debut, duree, heures;
        bool portrait, occuper;
        int32_t bloc;
        int32_t premiere, derniere, colonnes;
    };
    const Cas cas[] = {
        // 8h20-12h10 by two hours: 8h-10h, 10h-12h, 12h-13h.
        {500, 230, 2, true, true, 1, 480, 600, 2},
        {500, 230, 2, true, true, 2, 600, 720, 2},
        {500, 230, 2, true, true, 3, 720, 780, 2},
        // A session shorter than the block: its two hours widened, or the block's hours, at least 4 (6).
        {1030, 110, 5, true, true, 1, 1020, 1140, 2},
        {1030, 110, 5, true, false, 1, 1020, 1140, 5},
        {1030, 110, 2, true, false, 1, 1020, 1140, 4},
        {1030, 110, 2, false, false, 1, 1020, 1140, 6},
    };
    const QRect rect(0, 0, Mm(277), Mm(100));
    int32_t numero = 0;
    for (const Cas& k : cas) {
        SessionRencontreCourante() = Session("S" + std::to_string(++numero), k.debut, k.duree);
        options.Lignes.HeuresParPage = k.heures;
        options.Lignes.Portrait = k.portrait;
        options.OccuperEspace = k.occuper;
        const TDispositionBlocPlanning d = DispositionBlocPlanning(options, rect, Mm(15), k.bloc);
        EXPECT_EQ(std::vector<int32_t>({d.Debut, d.Fin, d.Colonnes}),
                  std::vector<int32_t>({k.premiere, k.derniere, k.colonnes}))
            << k.debut << " " << k.heures << " " << k.bloc;
        // Integer division: 3272 - 2 * 177 = 2918 pixels, so 1459 for two columns and 486 for six,
        // the remaining pixels being left over.
        EXPECT_EQ(d.LargeurColonne, (rect.width() - 2 * Mm(15)) / k.colonnes);
    }
    EXPECT_EQ(CouleurVoeuPlanning(2, false), CouleurHexa(0x7EECAA));
    EXPECT_EQ(std::vector<TColor>({CouleurVoeuPlanning(0, true), CouleurVoeuPlanning(1, true),
                                   CouleurVoeuPlanning(2, true), CouleurVoeuPlanning(3, true)}),
              std::vector<TColor>({clWhite, clBtnFace, CouleurHexa(0x808080), clBlack}));
}

// A meeting from 17:50 to 18:10 by blocks of one hour is drawn on both blocks, each its part, in the family's
// wish colour with the teacher's differing wish in its corner; in grey in black and white.
TEST_F(DessinPlanningsParentsTest, AMeetingAcrossTwoBlocksIsDrawnOnEach)
{
    SessionRencontreCourante() = Session("Soir", 1020, 120);
    const uint32_t classe = Classe("3A");
    const uint32_t tom = AjouterEleveDeTest("PETIT", "Tom", classe);
    const uint32_t papa = Responsable("PETIT");
    Gardiens(tom, papa, 0);
    ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
    // 1070 is 17:50, and 20 minutes lead to 1090. The session runs from 1020 to 1140, so the cut
    // between its two one-hour blocks, at 1080, falls in the middle of the meeting.
    const uint32_t n = Rencontre(SessionRencontreCourante(), tom, Professeur("MARTIN"), {papa}, 1070, 20);
    // The two wishes must differ, otherwise there would be no corner in the teacher's colour to
    // look for.
    ASSERT_TRUE(ModifierVoeuEleveN(n, 2));
    ASSERT_TRUE(ModifierVoeuProfesseurN(n, 1));
    options.Lignes.EnGrille = true;
    options.Lignes.HeuresParPage = 1;
    // The loop below draws blocks 1 and 2, so it relies on this count.
    ASSERT_EQ(NombreBlocsGrille(options.Lignes), 2u);

    const int32_t s = Mm(5);
    const uint32_t rang = 15;
    for (const bool gris : {false, true}) {
        options.Gris = gris;
        for (const int32_t bloc : {1, 2}) {
            QImage image = Page(Mm(277), s * 40);
            QPainter canevas(&image);
            canevas.setFont(Police(8));
            // Measured at 8 points, while the canvas is handed over at 9. The layout computed
            // below falls on the painted boxes only if lw equals the width the drawing itself sets
            // aside, so a change of that text or size there has to be repeated here.
            const int32_t lw = QFontMetrics(canevas.font()).horizontalAdvance(QStringLiteral("---50 min---"));
            canevas.setFont(Police(9));
            TQRVCLBande bande(rapport);
            TLignePlanningParents ligne;
            ligne.Genre = GenreLignePlanning::Corps;
            ligne.Responsable = papa;
            ligne.NumeroBloc = bloc;
            ligne.NumeroLigne = rang;
            // Ranks count from 1: row 15 starts at 14 * 59 = 826 pixels.
            const QRect rangee(0, s * static_cast<int32_t>(rang - 1), image.width(), s);
            DessinerLignePlanningParents(bande, canevas, rangee, ligne, options);
            // The drawing must give the canvas back with the caller's font.
            EXPECT_EQ(canevas.font().pointSize(), 9);
            // Painting is finished before the image's pixels are read.
            canevas.end();

            // The rows from the body to the legend's: 40 - 4 - 15 + 1.
            const QRect zone(0, rangee.top(), image.width(), s * 22);
            const TDispositionBlocPlanning d = DispositionBlocPlanning(options, zone, lw, bloc);
            // Boite takes a column and two minutes within its hour. With one-hour blocks the
            // column is 0: minutes 50 to 60 of the first block, then 0 to 10 of the second.
            const QRect part = bloc == 1 ? d.Boite(0, 50, 60) : d.Boite(0, 0, 10);
            const QRgb famille = gris ? 0x808080u : 0x7EECAAu;
            // Four pixels inside the corner, to keep clear of the box's edge. The mask drops the
            // alpha byte, which pixel() returns as 0xFF for this format.
            EXPECT_EQ(image.pixel(part.left() + 4, part.top() + 4) & 0xFFFFFFu, famille) << gris << bloc;
            // Outside it, the hour's other minutes are white.
            const QRect autre = bloc == 1 ? d.Boite(0, 20, 30) : d.Boite(0, 30, 40);
            EXPECT_EQ(image.pixel(autre.left() + 4, autre.center().y()) & 0xFFFFFFu, 0xFFFFFFu) << gris << bloc;
            // The teacher's wish in the lower right corner of the meeting's end, on the second block.
            if (bloc == 2 && !gris)
                EXPECT_EQ(image.pixel(part.right() - 3, part.bottom() - 3) & 0xFFFFFFu, 0xF7B95Du);
        }
    }
}

// A box's lines: the teacher, the student with several children (else the subject), the teacher's room of the
// session; an empty one left out.
TEST_F(DessinPlanningsParentsTest, ABoxNamesTheStudentWithSeveralChildrenAndTheRoom)
{
    const uint32_t session = Session("Soir", 1020, 120);
    SessionRencontreCourante() = session;
    const uint32_t classe = Classe("3A");
    const uint32_t tom = AjouterEleveDeTest("PETIT", "Tom", classe);
    const uint32_t papa = Responsable("PETIT");
    Gardiens(tom, papa, 0);
    const uint32_t martin = Professeur("MARTIN");
    // The room is tied to the teacher for this session, not to the meeting, which is created below
    // without one; S12 can reach the box only through that link.
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, Salle("S12")));
    const uint32_t n = Rencontre(session, tom, martin, {papa}, 1070, 20);
    options.PrenomProf = false;
    QImage image = Page(Mm(50), Mm(20));
    QPainter canevas(&image);
    canevas.setFont(Police(9));
    const auto textes = [&](bool plusieurs) {
        std::vector<std::string> r;
        // The texts are fitted to a width of Mm(40), measured with the canvas font; trimming
        // removes blanks around them, so the comparison bears on the words alone.
        for (const QString& t : TextesBoitePlanning(canevas, n, plusieurs, options, Mm(40)))
            r.push_back(t.trimmed().toStdString());
        return r;
    };
    EXPECT_EQ(textes(true), (std::vector<std::string>{"MARTIN", "PETIT Tom", "S12"}));
    // The meeting was created without a subject, so the middle line is empty and disappears: two
    // lines remain, with no blank between them.
    EXPECT_EQ(textes(false), (std::vector<std::string>{"MARTIN", "S12"}));
}

} // namespace test_dessin_plannings_parents
