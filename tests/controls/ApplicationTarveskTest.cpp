#include "controls/base/Application.h"
#include "framework/base/ServiceTarvesk.h"
#include "framework/time/VCLTimer.h"
#include "controls/base/ApplicationTarvesk.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records the events it gets (1) and the idle passes seen meanwhile (0); each event may post the next.
class TraceBoucle : public QObject {
public:
    std::vector<int> Trace;
    int Suivants = 0;

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        Trace.push_back(1);
        if (Suivants > 0) {
            --Suivants;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return true;
    }
    int Evenements() const { return static_cast<int>(std::count(Trace.begin(), Trace.end(), 1)); }
    int Inactivites() const { return static_cast<int>(std::count(Trace.begin(), Trace.end(), 0)); }
};

// Turns the loop until the condition holds; a ticking timer keeps the wait short. False after 5 s.
template <class C>
bool TournerJusqua(TApplicationTarvesk& application, C condition)
{
    QTimer reveil;
    reveil.start(5);
    QElapsedTimer chrono;
    chrono.start();
    while (!condition()) {
        if (chrono.elapsed() > 5000)
            return false;
        TourDeBoucle(application);
    }
    return true;
}

// A service that counts its runs.
class ServiceCompte : public TServiceTarvesk {
public:
    ServiceCompte() : TServiceTarvesk("compte", 1) {}
    ~ServiceCompte() override { Terminer(); }
    TObject* Executer() override
    {
        ++Executions;
        return nullptr;
    }
    int Executions = 0;
};

TEST(ApplicationTarvesk, NestedStartsHookOnceAndOnlyTheLastEndUnhooks)
{
    TApplicationTarvesk application;
    application.Demarrer();
    EXPECT_TRUE(application.FinDeSessionInterceptee());
    application.Demarrer();
    EXPECT_EQ(application.NombreDemarrages(), 2);
    application.Terminer();
    EXPECT_TRUE(application.FinDeSessionInterceptee()) << "un départ reste ouvert";
    application.Terminer();
    EXPECT_FALSE(application.FinDeSessionInterceptee());
    EXPECT_EQ(application.NombreDemarrages(), 0);
    application.Terminer();
    EXPECT_EQ(application.NombreDemarrages(), 0);

    EXPECT_TRUE(IntercepterFinDeSession(QEvent::Quit));
    for (QEvent::Type autre : {QEvent::Paint, QEvent::Close, QEvent::KeyPress, QEvent::Timer})
        EXPECT_FALSE(IntercepterFinDeSession(autre)) << autre;
}

// The idle event fires only when nothing waits: a burst of posted events, and a chain of events each
// posting the next, are all handled before it.
TEST(ApplicationTarvesk, IdleWaitsUntilTheQueueIsEmpty)
{
    TApplicationTarvesk application;
    TraceBoucle trace;
    application.SurInactivite = [&](TApplicationTarvesk& a) {
        EXPECT_EQ(&a, &application);
        trace.Trace.push_back(0);
    };
    trace.Suivants = 20;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::postEvent(&trace, new QEvent(QEvent::User));
    ASSERT_TRUE(TournerJusqua(application, [&] { return trace.Inactivites() > 0; }));
    const auto premiere = std::find(trace.Trace.begin(), trace.Trace.end(), 0);
    EXPECT_EQ(std::count(trace.Trace.begin(), premiere, 1), 25);
}

// An idle event that posts (as the menus' repaints do) fires once each time the queue empties after a
// message from outside, here a timer every 100 ms: the loop sleeps between, instead of waking itself.
TEST(ApplicationTarvesk, AnIdleEventThatPostsDoesNotKeepTheLoopBusy)
{
    TApplicationTarvesk application;
    TraceBoucle trace;
    application.SurInactivite = [&](TApplicationTarvesk&) {
        trace.Trace.push_back(0);
        QCoreApplication::postEvent(&trace, new QEvent(QEvent::User));
    };
    int reveils = 0;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] { ++reveils; });
    minuterie.start(100);
    QElapsedTimer chrono;
    chrono.start();
    int tours = 0;
    while (chrono.elapsed() < 1000) {
        TourDeBoucle(application);
        ++tours;
    }
    EXPECT_GE(reveils, 5);
    EXPECT_GE(trace.Inactivites(), 2) << "l'inactivité revient après chaque message";
    // One more than the timer's wakes for the start, and one for a wake of the platform's own on a loaded
    // machine: a loop that woke itself would count thousands.
    EXPECT_LE(trace.Inactivites(), reveils + 2);
    EXPECT_EQ(trace.Evenements(), trace.Inactivites()) << "ce qu'elle poste est traité";
    EXPECT_LE(tours, 4 * (reveils + 1));
}

// A click that comes while the idle event runs (the menus worked out after the pointer moved onto a display's
// button) is handled after it: the idle event follows it too, so that the menus take the display it chose,
// before anything else wakes the loop (here a timer 300 ms later).
TEST(ApplicationTarvesk, InputHandledAfterTheIdleEventGetsAnIdleEventOfItsOwn)
{
    TApplicationTarvesk application;
    std::vector<int> trace; // 0 an idle event, 1 the click, 2 the timer
    class Cible : public QObject {
    public:
        explicit Cible(std::vector<int>& t) : Trace(t) {}
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonRelease)
                Trace.push_back(1);
            return QObject::event(e);
        }
        std::vector<int>& Trace;
    } cible(trace);
    application.SurInactivite = [&](TApplicationTarvesk&) {
        if (trace.empty())
            QCoreApplication::postEvent(&cible, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        trace.push_back(0);
    };
    QTimer::singleShot(300, [&] { trace.push_back(2); });
    QElapsedTimer chrono;
    chrono.start();
    while (std::find(trace.begin(), trace.end(), 2) == trace.end() && chrono.elapsed() < 5000)
        TourDeBoucle(application);
    // A wake of the platform's own on a loaded machine may add an idle event before the timer; a loop that
    // woke itself would add thousands.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(std::vector<int>(trace.begin(), trace.begin() + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(trace.back(), 2);
    EXPECT_EQ(std::count(trace.begin() + 3, trace.end() - 1, 0), std::ptrdiff_t(trace.size()) - 4);
    EXPECT_LE(trace.size(), 6u);
}

TEST(ApplicationTarvesk, AnExceptionOfTheIdleEventIsShownOnceAndTheLoopGoesOn)
{
    std::vector<std::string> montrees;
    GardeGestionnaireException garde([&](const std::exception* e) { montrees.push_back(e ? e->what() : "?"); });
    TApplicationTarvesk application;
    TraceBoucle trace;
    int appels = 0;
    application.SurInactivite = [&](TApplicationTarvesk&) {
        if (appels++ == 0) {
            QCoreApplication::postEvent(&trace, new QEvent(QEvent::User));
            throw std::runtime_error("inactivité en échec");
        }
    };
    ASSERT_TRUE(TournerJusqua(application, [&] { return trace.Evenements() == 1 && appels >= 2; }));
    EXPECT_EQ(montrees, std::vector<std::string>{"inactivité en échec"});
}

// Pending services run at each turn; the core's timers tick once the application is started.
TEST(ApplicationTarvesk, ServicesRunEachTurnAndTimersTickWhileStarted)
{
    TApplicationTarvesk application;
    ServiceCompte service;
    ASSERT_TRUE(TServicesApplication::Enregistrer(&service));
    service.SetEnAttente(true);
    ASSERT_TRUE(TournerJusqua(application, [&] { return service.Executions == 1; }));
    TServicesApplication::Desinscrire(&service);

    application.Demarrer();
    {
        TTimer minuterie;
        int battements = 0;
        minuterie.SetInterval(5);
        minuterie.SetOnTimer([&](TObject*) { ++battements; });
        EXPECT_TRUE(TournerJusqua(application, [&] { return battements >= 2; }));
    }
    application.Terminer();
}

// The loop returns once the class library's application is terminated (closing the main form does it),
// and no service is left pending.
TEST(ApplicationTarvesk, TheLoopEndsWithTheMainFormAndClearsPendingServices)
{
    TApplication* app = Application();
    ASSERT_NE(app, nullptr);
    app->Reprendre();
    TApplicationTarvesk application;
    ServiceCompte service;
    ASSERT_TRUE(TServicesApplication::Enregistrer(&service));
    auto* fiche = new QWidget;
    app->SetMainForm(fiche);
    int inactivites = 0;
    application.SurInactivite = [&](TApplicationTarvesk&) {
        if (++inactivites == 3) {
            service.SetEnAttente(true);
            fiche->close();
        }
    };
    QTimer reveil;
    reveil.start(5);
    application.Executer();
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(service.GetEnAttente());
    TServicesApplication::Desinscrire(&service);
    app->SetMainForm(nullptr);
    app->Reprendre();
    delete fiche;
}

} // namespace
