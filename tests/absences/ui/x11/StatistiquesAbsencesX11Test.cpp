#include "absences/ui/FicheStatAbsences.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>

// The absence statistics on a real X server: the totals list, rounded by a window shape, shows the reason
// rows it grows by when the user unfolds it (the offscreen platform has no window shapes).

namespace statistiques_absences_x11_test {

class StatistiquesAbsencesX11 : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        debut = DateDebutPeriode2();
        fin = DateFinPeriode2();
        groupes.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&groupes);
    }
    void TearDown() override
    {
        groupes.ChangerAffichage(nullptr, &panneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        DateDebutPeriode2() = debut;
        DateFinPeriode2() = fin;
        EcolePlacement::TearDown();
    }
    TGroupesDeTravailVOK groupes;
    QWidget panneau;
    double debut = 0, fin = 0;
};

TEST_F(StatistiquesAbsencesX11, UnfoldedReasonRowsAreDrawn)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    // The first teacher absent all Monday 10 September (his course there: 2 places).
    ASSERT_TRUE(AjouterAbsence(8 * 7 * 1 + 0, 8 * 7 * 1 + 7, 1, prof1, 0));
    DateDebutPeriode2() = InfosBase().DateDebutAnnee + 7;
    DateFinPeriode2() = InfosBase().DateDebutAnnee + 13;
    panneau.setGeometry(40, 40, 1000, 700);
    panneau.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
    TGroupeDeTravailVOK* abs = groupes.GroupeVOK("ABS");
    ASSERT_NE(abs, nullptr);
    auto* affichage = dynamic_cast<TAffichageVOK*>(abs->Onglets()->OngletParNom("STAT")->Affichages()->AffichageParNom("LISTE"));
    ASSERT_NE(affichage, nullptr);
    groupes.ChangerAffichage(affichage, &panneau);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TFicheStatAbsences*>(groupes.FicheAffichageCourante());
    ASSERT_NE(f, nullptr);
    if (f->Deploye())
        f->ListeTotalStatAbsencesDblClick(0, 0);
    QTest::qWait(200);
    f->ListeTotalStatAbsencesDblClick(0, 0);
    ASSERT_TRUE(f->Deploye());
    ASSERT_EQ(f->Statistiques().Motifs().size(), 1u);
    QTest::qWait(300);
    // The reason row's label cell is drawn in colour 1 of the list's set, where the panel would show through.
    TQxSkinListe* total = f->ListeTotalStatAbsences();
    const QRect cellule = total->RectangleCellule(0, 2);
    const QPoint point = total->Liste()->viewport()->mapToGlobal(cellule.center() + QPoint(cellule.width() / 2 - 4, 0));
    const QImage ecran = total->screen()->grabWindow(0).toImage();
    EXPECT_EQ(ecran.pixelColor(point).rgb() & 0xFFFFFF, QCouleur(total->JeuCouleurs().Couleurs[1]).rgb() & 0xFFFFFF);
    f->ListeTotalStatAbsencesDblClick(0, 0);
}

} // namespace statistiques_absences_x11_test
