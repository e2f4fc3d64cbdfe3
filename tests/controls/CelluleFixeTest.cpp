/*
 * Paints a one-column list whose drawing handler calls PeindreCelluleCouleurFixe, then reads the
 * pixels of the captured image. The handler also notes the last rectangle it was given, which
 * tells the test where to look.
 */
#include "controls/lists/CelluleFixe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CelluleFixe, SeparatorCellsTakeTheFixedColour)
{
    auto liste = std::make_unique<TVokStringList>();
    liste->resize(200, 120);
    const TColor fixe = CouleurRGB(0x20, 0x90, 0x40);
    liste->SetFixedColor(fixe);
    QRect derniere;
    liste->AjouterColonne("S", 30, {}, {},
                          [&](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                              derniere = rect;
                              PeindreCelluleCouleurFixe(l, rect);
                          },
                          {}, "");
    // With no fixed column these are ordinary cells, and the handler is what gives them the fixed
    // colour.
    liste->SetFixedCols(0);
    liste->SetRowCount(3);
    const QImage image = vok::test::Capturer(*liste, QStringLiteral("cellule-fixe"));
    ASSERT_FALSE(derniere.isEmpty());
    EXPECT_EQ(image.pixelColor(derniere.center()), QCouleur(fixe));
    // A second point, a quarter of the height below the centre, shows that the fill is more than a
    // line through the middle.
    EXPECT_EQ(image.pixelColor(derniere.center() + QPoint(0, derniere.height() / 4)), QCouleur(fixe));
    // Outside painting there is no canvas: nothing happens.
    PeindreCelluleCouleurFixe(liste.get(), QRect(0, 0, 10, 10));
    // A null list is accepted too.
    PeindreCelluleCouleurFixe(nullptr, QRect(0, 0, 10, 10));
}

} // namespace
