#include "controls/waits/QxGaugeInfinie.h"

#include "support/ui/Fenetres.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

// The left edges of the red blocks along the middle row of a frame.
std::vector<int> DebutsDesBlocs(const QImage& trame)
{
    std::vector<int> debuts;
    const int y = trame.height() / 2;
    bool avant = false;
    for (int x = 0; x < trame.width(); ++x) {
        const bool rouge = trame.pixelColor(x, y) == QColor(Qt::red);
        if (rouge && !avant)
            debuts.push_back(x);
        avant = rouge;
    }
    return debuts;
}

TEST(JaugeInfinie, ThreeRedBlocksSlideOnATimerOfTheMainThreadAndComeBackFromTheLeft)
{
    TQxGaugeInfinie jauge;
    // Without its picture the gauge slides blocks.
    ASSERT_FALSE(jauge.Picture().isNull());
    jauge.SetPicture(QImage());
    jauge.SetStartAuto(false);
    jauge.resize(100, 17);
    jauge.show();
    EXPECT_FALSE(jauge.Demarree());
    jauge.Demarrer();
    ASSERT_TRUE(jauge.Demarree());
    EXPECT_EQ(jauge.Minuterie().interval(), 10);
    EXPECT_EQ(jauge.Minuterie().thread(), jauge.thread());
    // Blocks of 13 pixels with gaps of 2: the strip starts wholly to the left.
    EXPECT_EQ(jauge.PositionX(), 2 - 3 * 15);
    // Only the rounded edge of the last block shows.
    EXPECT_EQ(DebutsDesBlocs(jauge.Trame()), std::vector<int>{0});

    for (int i = 0; i < 60; ++i)
        jauge.Avancer();
    EXPECT_EQ(jauge.PositionX(), 17);
    EXPECT_EQ(DebutsDesBlocs(jauge.Trame()), (std::vector<int>{17, 32, 47}));
    EXPECT_EQ(jauge.Trame().size(), QSize(96, 13));
    // The frame is painted inside the gauge's 2-pixel frame.
    const QImage vue = vok::test::Capturer(jauge, QStringLiteral("jauge-infinie"));
    EXPECT_EQ(vue.pixelColor(2 + 20, 8), QColor(Qt::red));
    EXPECT_EQ(vue.pixelColor(2 + 10, 8), QColor(Qt::white));

    // Once the strip reaches the right edge it enters again from the left.
    while (jauge.PositionX() < 97)
        jauge.Avancer();
    jauge.Avancer();
    EXPECT_EQ(jauge.PositionX(), 2 - 3 * 15);
    jauge.Avancer();
    EXPECT_EQ(DebutsDesBlocs(jauge.Trame()), std::vector<int>{0});
}

TEST(JaugeInfinie, ShowingStartsItWhenAutomatic)
{
    TQxGaugeInfinie jauge;
    EXPECT_TRUE(jauge.StartAuto());
    jauge.show();
    EXPECT_TRUE(jauge.Demarree());
}

} // namespace
