#include "datafile/CadreTables.h"
#include "grid/BlocsBoutons.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <memory>

// Course blocks of the weekly grid on a real X server, as a person sees them: the subject's colour, the
// frame of the selected course and the numbered buttons of a block that holds two courses.

namespace vok::test {
namespace {

TColor PixelEcranBloc(const QImage& ecran, QPoint p)
{
    const QColor c = ecran.pixelColor(p);
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

class BlocsX11Test : public EcolePlacement {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        EcolePlacement::SetUp();
    }
    void TearDown() override
    {
        grille.reset();
        if (QGuiApplication::platformName() == QStringLiteral("xcb"))
            EcolePlacement::TearDown();
    }
    static void FixerMatiere(uint32_t cours, uint32_t matiere)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
    }
    std::unique_ptr<TGrilleZoom> grille;
};

TEST_F(BlocsX11Test, BlocsColoresEtBoutonsAlEcran)
{
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(ModifierCouleurMatiereCourante(0x40C0F0));
    ASSERT_TRUE(CreerMatiere("HG", "Histoire"));
    const uint32_t histoire = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(ModifierCouleurMatiereCourante(0xC08040));
    FixerMatiere(c4, francais);
    // A second course of the second teacher at Wednesday's places 1 and 2, with c4.
    const uint32_t double_ = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
    Placer(double_, 17, S::Toutes());
    FixerMatiere(double_, histoire);

    grille = std::make_unique<TGrilleZoom>();
    grille->setWindowTitle(QStringLiteral("Emploi du temps"));
    grille->setGeometry(100, 100, 5 * 110 + 60, 8 * 40 + 60);
    grille->FixerTypeGrille(TypeGrille::Professeur);
    grille->FixerRessourceGrille(prof2);
    grille->FixerCoursSelectionnes({c4});
    grille->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grille.get()));
    QTest::qWait(300);
    const QImage ecran = CapturerEcran(QStringLiteral("blocs-x11"));

    // The block of c4 that shows on the screen.
    TBloc* mercredi = nullptr;
    for (TBlocShape* forme : grille->ZoneDessin()->findChildren<TBlocShape*>())
        if (forme->Bloc() != nullptr && forme->Bloc()->IndiceCours(c4) > 0 && !forme->visibleRegion().isEmpty())
            mercredi = forme->Bloc();
    ASSERT_NE(mercredi, nullptr);
    ASSERT_EQ(mercredi->NombreCours(), 2u);
    ASSERT_TRUE(mercredi->EstVisible());
    // Wednesday's block: the first course shown (white button), the second raised.
    TBlocShape* deux = mercredi->Forme();
    const QRect bande = deux->Boutons().Rectangle();
    ASSERT_GT(bande.width(), 4);
    const QPoint o2 = deux->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(PixelEcranBloc(ecran, o2 + deux->Boutons().CarreBouton(1).topLeft() + QPoint(1, 1)), clWhite);
    // Beside the strip, the first course (c4, of French).
    ASSERT_EQ(mercredi->CoursNumero(1), c4);
    EXPECT_EQ(PixelEcranBloc(ecran, o2 + QPoint(bande.right() + 12, deux->height() - 12)), 0x40C0F0u);
    // Selected without diagnostics: a red frame inside its raised frame.
    const int32_t w = deux->LargeurBord / 2 + 1;
    EXPECT_EQ(PixelEcranBloc(ecran, o2 + QPoint((bande.right() + deux->width()) / 2, w + 1)), 0x0000FFu);
}

} // namespace
} // namespace vok::test
