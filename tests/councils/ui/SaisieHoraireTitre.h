#pragma once

// A session hour typed over a grid's row title as the user does: the title's double click opens the duration field
// in place, the keys of the text go to it, then Entrée.

#include "controls/edits/SaisieDuree.h"
#include "grid/Grille.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <string>

namespace vok::test {

// Whether the grid asked to be painted again; the window is shown and active for the field.
inline bool TaperHoraireSurTitre(TCustomGrille& grille, const QRect& rect, TCadreLibelles::TInfosLibelle* infos,
                                 const std::string& texte)
{
    QWidget& fenetre = *grille.window();
    fenetre.show();
    fenetre.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QTimer::singleShot(0, [texte] {
        TChampsSaisieDuree* champ = ChampDureeOuvert();
        EXPECT_NE(champ, nullptr) << "le champ s'ouvre";
        if (champ == nullptr)
            return;
        for (const char c : texte) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar::fromLatin1(c)));
            QCoreApplication::sendEvent(champ, &k);
        }
        QTest::keyClick(champ, Qt::Key_Return);
    });
    bool invalider = false;
    grille.SurTitreLigneDblClickOnLibelle(&grille, rect, infos, invalider);
    return invalider;
}

} // namespace vok::test
