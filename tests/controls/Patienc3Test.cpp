/*
 * Runs AttendreAvecCompteur and watches its countdown form from two sides. The repeated action
 * reads the number held by the form at each call, while an event filter on the application notes
 * the numbers really painted. Comparing the two shows that the count is kept at each call but
 * drawn only now and then. The other windows must be disabled during the wait and usable after it,
 * even when the action throws.
 */
#include "controls/waits/Patienc3.h"
#include "framework/base/Patience.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Notes the number the counter shows each time it is painted.
class PeinturesCompteur3 : public QObject {
public:
    PeinturesCompteur3() { qApp->installEventFilter(this); }
    ~PeinturesCompteur3() override { qApp->removeEventFilter(this); }
    std::vector<int> Nombres;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // The filter sees the events of the whole application, so the label is recognised by its
        // object name.
        if (e->type() == QEvent::Paint && objet->objectName() == QStringLiteral("Compteur"))
            if (auto* label = qobject_cast<QLabel*>(objet))
                Nombres.push_back(label->text().toInt());
        // False lets the event go on to the label, which must still paint itself.
        return false;
    }
};

TPatienceCompteur* CompteurOuvert3()
{
    // Only a visible form counts, so one that is hidden but not yet destroyed is taken as closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TPatienceCompteur*>(w); f != nullptr && f->isVisible())
            return f;
    return nullptr;
}

TEST(PatienceCompteur, CountsTheRunsDownAndRepaintsEveryTen)
{
    QWidget autre;
    autre.show();
    PeinturesCompteur3 peintures;
    std::vector<int> vus;
    AttendreAvecCompteur("Placement en cours", [&] {
        TPatienceCompteur* f = CompteurOuvert3();
        // A failed ASSERT leaves only this call of the action; the countdown itself goes on.
        ASSERT_NE(f, nullptr);
        vus.push_back(f->Compteur->text().toInt());
        EXPECT_EQ(f->Texte->text(), QStringLiteral("Placement en cours"));
        EXPECT_FALSE(autre.isEnabled());
    }, 25);
    std::vector<int> attendus;
    // The first call sees 25 and the last sees 1: the number is what remains, the current call
    // included.
    for (int n = 25; n >= 1; --n)
        attendus.push_back(n);
    EXPECT_EQ(vus, attendus);
    // The count as it shows, then 20 and 10: nothing else was drawn.
    std::vector<int> distincts;
    // The label may be painted several times with the same number, so repeats in a row count once.
    for (int n : peintures.Nombres)
        if (distincts.empty() || distincts.back() != n)
            distincts.push_back(n);
    EXPECT_EQ(distincts, (std::vector<int>{25, 20, 10}));
    EXPECT_EQ(CompteurOuvert3(), nullptr);
    EXPECT_TRUE(autre.isEnabled());
}

TEST(PatienceCompteur, ACountOfNoneOnlyShowsTheFormAndAThrowEndsIt)
{
    QWidget autre;
    autre.show();
    int appels = 0;
    AttendreAvecCompteur("Rien", [&] { ++appels; }, 0);
    EXPECT_EQ(appels, 0);
    EXPECT_EQ(CompteurOuvert3(), nullptr);

    EXPECT_THROW(AttendreAvecCompteur("Échec", [&] {
        ++appels;
        throw std::runtime_error("échec");
    }, 3), std::runtime_error);
    // The first throw ends the wait: the two other calls are not made, and the exception reaches
    // the caller with the form closed.
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(CompteurOuvert3(), nullptr);
    EXPECT_TRUE(autre.isEnabled());
}

} // namespace
