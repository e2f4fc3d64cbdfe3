#include "publication/ui/FicheParametresSmtpSkinee.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "shell/EcoleExempleOuverte.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

// The connection settings reached from the menu of the example school on a real X server with a window manager:
// the window opens on the screen, every caption whole in its control, and cancelling closes it.

namespace parametres_connexion_x11_test {

class ParametresConnexionX11 : public vok::test::EcoleExempleDemarree {};

TEST_F(ParametresConnexionX11, TheMenuItemOpensTheWindowWithItsCaptionsWhole)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    TQxMenuItem* element = menus->Element("CmdParametresConnexion");
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->isEnabled());
    bool vue = false;
    const int reponses = vok::test::RepondreAuxModales([&] { element->trigger(); }, [&](QWidget& modale) {
        auto* f = qobject_cast<TFicheParametreInternet*>(&modale);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        QTest::qWait(300);
        vue = true;
        const QImage ecran = vok::test::CapturerEcran(QStringLiteral("parametres-connexion"));
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(f->frameGeometry())) << "on the screen";
        EXPECT_EQ(f->Caption().toStdString(), "Paramètres de connexion");
        // Each label's text fits its width, each check box's and button's caption its control.
        for (QLabel* l : f->findChildren<QLabel*>())
            if (!l->text().isEmpty() && l->isVisible())
                EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        for (TQxSkinCheckBox* c : {f->CheckBoxRequiertAuthentification, f->CBProxy})
            EXPECT_LE(c->LargeurTexte() + c->LargeurCase() + 4, c->width()) << c->Caption().toStdString();
        for (TQxbsSkinButton* b : {f->BtnTester, f->BtnValider, f->BtnAnnuler})
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Caption()), b->width()) << b->Caption().toStdString();
        EXPECT_FALSE(ecran.isNull());
        f->BtnAnnuler->Cliquer();
    });
    EXPECT_EQ(reponses, 1);
    EXPECT_TRUE(vue);
}

} // namespace parametres_connexion_x11_test
