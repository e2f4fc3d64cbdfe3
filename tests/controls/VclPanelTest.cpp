/*
 * Checks the panel's frame, colours, child alignment, resize events and caption, and that a frame
 * builds its controls once. A helper makes a panel of known size with thick bevels in three
 * distinct colours, so that positions and pixels can be worked out by hand. Geometry is read from
 * the children, and painting from a captured image. The children must be aligned and the panel
 * shown before their geometry is read.
 */
#include "controls/base/VclPanel.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::Capturer;
using vok::test::EtendueEncre;

constexpr TColor Gris = CouleurRGB(0x80, 0x80, 0x80);
constexpr TColor Clair = CouleurRGB(0xF0, 0xF0, 0xF0);
constexpr TColor Ombre = CouleurRGB(0x40, 0x40, 0x40);

// Gives a panel that is not yet shown, so that a test can still add children or change colours.
// Both bevels share the same light and shadow, which lets the raised and lowered ones be told
// apart by the side that is light.
std::unique_ptr<TVokPanel> PanneauBiseaute()
{
    auto p = std::make_unique<TVokPanel>();
    p->resize(100, 60);
    p->SetColor(Gris);
    p->SetBevelOuter(TBevelCut::bvRaised);
    p->SetBevelInner(TBevelCut::bvLowered);
    p->SetBevelWidth(2);
    p->SetBorderWidth(3);
    for (auto setter : {&TVokPanel::SetBevelOuterLightColor, &TVokPanel::SetBevelInnerLightColor})
        (p.get()->*setter)(Clair);
    for (auto setter : {&TVokPanel::SetBevelOuterShadowColor, &TVokPanel::SetBevelInnerShadowColor})
        (p.get()->*setter)(Ombre);
    return p;
}

TEST(Panneau, AlignedChildrenStayInsideBevelsAndBorder)
{
    auto p = PanneauBiseaute();
    // Outer bevel 2, border 3 and inner bevel 2.
    EXPECT_EQ(p->EpaisseurCadre(), 7);
    auto* haut = new QWidget(p.get());
    haut->resize(10, 5);
    FixerAlignement(haut, TAlign::alTop);
    auto* bas = new QWidget(p.get());
    bas->resize(10, 6);
    FixerAlignement(bas, TAlign::alBottom);
    auto* gauche = new QWidget(p.get());
    gauche->resize(8, 10);
    FixerAlignement(gauche, TAlign::alLeft);
    auto* droite = new QWidget(p.get());
    droite->resize(9, 10);
    FixerAlignement(droite, TAlign::alRight);
    auto* client = new QWidget(p.get());
    FixerAlignement(client, TAlign::alClient);
    p->show();

    // The frame is taken off both sides: 100 - 14 = 86 and 60 - 14 = 46.
    EXPECT_EQ(p->ZoneAlignement(), QRect(7, 7, 86, 46));
    EXPECT_EQ(haut->geometry(), QRect(7, 7, 86, 5));
    EXPECT_EQ(bas->geometry(), QRect(7, 47, 86, 6));
    // Top and bottom children take the full width first, and the sides share the height left: 46 -
    // 5 - 6 = 35, starting at 7 + 5 = 12.
    EXPECT_EQ(gauche->geometry(), QRect(7, 12, 8, 35));
    EXPECT_EQ(droite->geometry(), QRect(84, 12, 9, 35));
    // The client gets what remains: 86 - 8 - 9 = 69 wide, from x = 7 + 8.
    EXPECT_EQ(client->geometry(), QRect(15, 12, 69, 35));

    // A thinner frame moves them at once.
    p->SetBorderWidth(0);
    // Without the border the frame is 2 + 2 = 4, so the top child widens to 100 - 8 = 92.
    EXPECT_EQ(haut->geometry(), QRect(4, 4, 92, 5));
    // A bevel set to bvNone takes no room, whatever the bevel width: 2 pixels of frame remain.
    p->SetBevelInner(TBevelCut::bvNone);
    EXPECT_EQ(haut->geometry(), QRect(2, 2, 96, 5));
}

TEST(Panneau, PaintsBevelsBorderAndFill)
{
    auto p = PanneauBiseaute();
    p->show();
    const QImage image = Capturer(*p, QStringLiteral("panneau-biseaux"));
    ASSERT_EQ(image.size(), QSize(100, 60));
    const QColor clair = QCouleur(Clair), ombre = QCouleur(Ombre), gris = QCouleur(Gris);
    // Outer raised: light top-left, shadow bottom-right, 2 pixels.
    EXPECT_EQ(image.pixelColor(0, 30), clair);
    EXPECT_EQ(image.pixelColor(1, 1), clair);
    EXPECT_EQ(image.pixelColor(99, 30), ombre);
    EXPECT_EQ(image.pixelColor(50, 58), ombre);
    // Border of 3 in the panel's colour, then inner lowered: shadow top-left, light bottom-right.
    EXPECT_EQ(image.pixelColor(3, 30), gris);
    EXPECT_EQ(image.pixelColor(5, 30), ombre);
    EXPECT_EQ(image.pixelColor(50, 6), ombre);
    EXPECT_EQ(image.pixelColor(93, 30), clair);
    EXPECT_EQ(image.pixelColor(50, 53), clair);
    // An empty rectangle means that no pixel inside the frame differs from the panel's colour.
    EXPECT_EQ(EtendueEncre(image, gris, QRect(7, 7, 86, 46)), QRect());
}

TEST(Panneau, DisabledColourUnlessNone)
{
    struct Cas {
        TColor desactive;
        bool actif;
        TColor attendue;
    };
    // Disabled with a colour uses it, disabled with clNone keeps the panel's own grey, and an
    // enabled panel ignores the setting.
    for (const Cas& c : {Cas{clRed, false, clRed}, Cas{clNone, false, Gris}, Cas{clRed, true, Gris}}) {
        auto p = PanneauBiseaute();
        p->SetDisabledColor(c.desactive);
        p->setEnabled(c.actif);
        p->show();
        EXPECT_EQ(Capturer(*p, QStringLiteral("panneau-desactive")).pixelColor(50, 30), QCouleur(c.attendue))
            << c.desactive << " " << c.actif;
    }
}

TEST(Panneau, EnablingSetsEachChildsOwnState)
{
    TVokPanel p;
    auto* a = new QLabel(&p);
    auto* b = new QLabel(&p);
    // Disabled by itself before the panel is. Plain Qt would keep it disabled when its parent is
    // enabled again, but this panel enables it too.
    b->setEnabled(false);
    p.setEnabled(false);
    // The children's own state changes, not only what they inherit.
    EXPECT_TRUE(a->testAttribute(Qt::WA_Disabled));
    EXPECT_TRUE(b->testAttribute(Qt::WA_Disabled));
    p.setEnabled(true);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
}

TEST(Panneau, ResizeNotifiesBeforeAndAfterButNotWhileBuilt)
{
    TVokPanel p;
    auto* client = new QWidget(&p);
    FixerAlignement(client, TAlign::alClient);
    p.show();
    std::vector<std::string> journal;
    p.OnPreResize = [&](QObject* s) {
        EXPECT_EQ(s, &p);
        journal.push_back("avant " + std::to_string(client->width()));
    };
    p.OnPostResize = [&](QObject*) { journal.push_back("apres " + std::to_string(client->width())); };
    p.resize(120, 41);
    // The first event comes while the client still has its old width, the second once it is
    // aligned: 120 less a 1 pixel bevel on each side is 118.
    EXPECT_EQ(journal, (std::vector<std::string>{"avant 183", "apres 118"}));

    journal.clear();
    // Between these two calls a resize is not told to the owner, yet the client ends up aligned,
    // at 150 - 2 = 148.
    p.DebutChargement();
    p.resize(150, 41);
    p.FinChargement();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(client->width(), 148);
}

TEST(Panneau, CaptionIsDrawnCentredInTheBand)
{
    TVokPanel p;
    p.resize(200, 41);
    p.SetColor(clWhite);
    // Without a bevel, the caption is the one thing that differs from the white ground, so the ink
    // found below is the text.
    p.SetBevelOuter(TBevelCut::bvNone);
    p.SetCaption(QStringLiteral("&Valider"));
    p.show();
    const QImage image = Capturer(p, QStringLiteral("panneau-libelle"));
    const QRect encre = EtendueEncre(image, Qt::white);
    ASSERT_FALSE(encre.isEmpty());
    EXPECT_NEAR(encre.center().x(), 100, 3);
    EXPECT_NEAR(encre.center().y(), 20, 3);
    EXPECT_LT(encre.width(), 80);
}

// Counts how often its controls are built. The hook is virtual and could not be reached from a
// base class constructor, so the building has to happen after construction, through Creer or
// Initialiser.
class CadreDeTest : public TQxFrame {
public:
    using TQxFrame::TQxFrame;
    int Constructions = 0;

protected:
    void ConstruireControles() override
    {
        ++Constructions;
        resize(200, 100);
        new QLabel(QStringLiteral("Libellé"), this);
    }
};

TEST(Cadre, BuildsItsControlsOnceOrKeepsTheDefaultSize)
{
    // A frame that builds nothing keeps 320 by 240, while the test class below sets its own size
    // during the building.
    std::unique_ptr<TQxFrame> vide(TQxFrame::Creer<TQxFrame>(nullptr));
    EXPECT_EQ(vide->size(), QSize(320, 240));
    std::unique_ptr<CadreDeTest> cadre(TQxFrame::Creer<CadreDeTest>(nullptr));
    // One more call must not build again: a second pass would raise the counter and add a second
    // label.
    cadre->Initialiser();
    EXPECT_EQ(cadre->Constructions, 1);
    EXPECT_EQ(cadre->size(), QSize(200, 100));
    EXPECT_EQ(cadre->findChildren<QLabel*>().size(), 1);
}

} // namespace
