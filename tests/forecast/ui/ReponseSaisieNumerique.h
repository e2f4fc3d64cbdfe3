#pragma once

// Answers the numeric entry window the next command opens, as the user does: types the text in its entry,
// Enter, then validates or cancels the window (or leaves it open when the entry alone was asked).

#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "forecast/ui/FicSaisieNumerique.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace vok::test {

enum class FinSaisieNumerique { Entree, Valider, Annuler };

inline void RepondreSaisieNumerique(const QString& texte, FinSaisieNumerique fin = FinSaisieNumerique::Valider)
{
    auto* minuterie = new QTimer;
    auto saisi = std::make_shared<bool>(false);
    auto essais = std::make_shared<int>(0);
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        if (++*essais > 500) {
            minuterie->stop();
            minuterie->deleteLater();
            return;
        }
        if (!*saisi) {
            QWidget* champ = ChampTexteOuvert();
            if (champ == nullptr)
                champ = ChampDureeOuvert();
            if (champ == nullptr)
                return;
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, texte);
            QTest::keyClick(champ, Qt::Key_Return);
            *saisi = true;
            if (fin == FinSaisieNumerique::Entree) {
                minuterie->stop();
                minuterie->deleteLater();
            }
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = qobject_cast<TFicheFenetreSaisie*>(w); fiche != nullptr && fiche->isVisible()) {
                fiche->done(fin == FinSaisieNumerique::Valider ? ResultatSaisieValidee : ResultatSaisieAnnulee);
                minuterie->stop();
                minuterie->deleteLater();
                return;
            }
    });
    minuterie->start(10);
}

} // namespace vok::test
