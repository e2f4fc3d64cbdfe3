/*
 * Runs the program's message loop on Qt's event dispatcher, with core timers, session end, idle
 * event and form clean-up tied to it. Executer and TournerJusqua both repeat TourDeBoucle: one
 * turn runs services and deferred deletions, handles what is queued, and on an empty queue either
 * fires the idle event or sleeps. FInactiviteServie chooses between the two, and the input filter
 * clears it. Demarrer and Terminer bracket the timer driver and the session hook by counting
 * calls. The application object itself is created on first request by a process-wide holder.
 */
#include "controls/base/ApplicationTarvesk.h"

#include "controls/base/Application.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/ServiceTarvesk.h"
#include "framework/time/VCLTimer.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QSessionManager>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include <QtCore/QPointer>

// ---- the timers of the core on the event loop ----

// One event-loop timer per armed core timer.
class TPiloteMinuteries : public ITimerDriver {
public:
    // Keeps the driver that was installed before, which the destructor puts back; nested drivers
    // must therefore go in the reverse order of their creation.
    TPiloteMinuteries() { FPrecedent = InstallTimerDriver(this); }
    ~TPiloteMinuteries() override
    {
        InstallTimerDriver(FPrecedent);
        for (auto& [minuterie, qt] : FMinuteries)
            delete qt;
    }
    void TimerChanged(TTimer& minuterie) override
    {
        // operator[] inserts a null entry for a timer seen for the first time, and the reference
        // lets the code below fill that entry in place.
        QTimer*& qt = FMinuteries[&minuterie];
        if (qt == nullptr) {
            qt = new QTimer;
            // The slot holds the core timer's bare address, so TimerRemoved must be called before
            // that timer dies. Deleting the QTimer drops the connection.
            QObject::connect(qt, &QTimer::timeout, [m = &minuterie] { m->Tick(); });
        }
        // Starting a running QTimer restarts it with the new interval. The cap comes before the
        // cast because QTimer takes a signed int: 3000000000 becomes 2147483647 instead of a
        // negative number.
        if (minuterie.Armed())
            qt->start(static_cast<int>(std::min<uint32_t>(minuterie.Interval(), INT32_MAX)));
        else
            qt->stop();
    }
    // Does nothing for a timer that was never announced. Erasing the entry matters as much as the
    // delete: a later timer at the same address would otherwise find a dangling QTimer.
    void TimerRemoved(TTimer& minuterie) override
    {
        auto it = FMinuteries.find(&minuterie);
        if (it == FMinuteries.end())
            return;
        delete it->second;
        FMinuteries.erase(it);
    }

private:
    ITimerDriver* FPrecedent = nullptr;
    std::map<TTimer*, QTimer*> FMinuteries;
};

// ---- the end of the session ----

class TInterceptionFinDeSession : public QObject {
public:
    TInterceptionFinDeSession()
    {
        // The static_cast is unchecked: an existing application object must be a QGuiApplication.
        // Demarrer ensures it by testing Application() first.
        if (QCoreApplication::instance() != nullptr)
            FConnexion = QObject::connect(static_cast<QGuiApplication*>(QCoreApplication::instance()), &QGuiApplication::commitDataRequest, this,
                                          [](QSessionManager&) { IntercepterFinDeSession(QEvent::Quit); });
    }
    ~TInterceptionFinDeSession() override { QObject::disconnect(FConnexion); }

private:
    QMetaObject::Connection FConnexion;
};

bool IntercepterFinDeSession(int typeEvenement)
{
    // The session manager's request is the one the toolkit turns into a quit; it is claimed.
    return typeEvenement == QEvent::Quit;
}

// ---- the input that the idle event must follow ----

// Watches what the loop hands out for input from outside: the user's buttons, keys and wheel, drops and
// sockets. What the idle event posts itself (paints, layouts, releases, its own events) is not input.
class TGuetteurEntrees : public QObject {
public:
    // Installed on the application object, the filter sees events before their targets do. It
    // writes through the reference, so the flag must outlive it.
    explicit TGuetteurEntrees(bool& servie) : FServie(servie) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
        case QEvent::SockAct: FServie = false; break;
        default: break;
        }
        // The base class returns false, so the filter only observes and the event still reaches
        // its target.
        return QObject::eventFilter(objet, evenement);
    }

private:
    bool& FServie;
};

// ---- the application object ----

TApplicationTarvesk::TApplicationTarvesk()
{
    std::error_code e;
    // With the error_code overload an unreadable link gives the fallback name rather than an
    // exception.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", e);
    Nom = e ? std::string("vok") : exe.stem().string();
}

TApplicationTarvesk::~TApplicationTarvesk() = default;

void TApplicationTarvesk::EditerTraduction(const std::string&)
{
}

void TApplicationTarvesk::Demarrer()
{
    // The count rises even when no Qt application exists, and nested calls don't try again, so the
    // Qt application must be there at the first call.
    if (FDemarrages++ == 0 && Application() != nullptr) {
        FFinDeSession = std::make_unique<TInterceptionFinDeSession>();
        FPilote = std::make_unique<TPiloteMinuteries>();
    }
}

void TApplicationTarvesk::Terminer()
{
    // Only the call matching the first Demarrer releases the helpers; surplus calls leave the
    // count at zero.
    if (FDemarrages == 1) {
        FFinDeSession.reset();
        FPilote.reset();
    }
    if (FDemarrages > 0)
        --FDemarrages;
}

void TApplicationTarvesk::DeclencherInactivite()
{
    if (!SurInactivite)
        return;
    try {
        SurInactivite(*this);
    } catch (const std::exception& e) {
        TraiterException(&e);
    } catch (...) {
        TraiterException(nullptr);
    }
}

void TourDeBoucle(TApplicationTarvesk& application)
{
    TServicesApplication::TraiterServices();
    // Made here on the first turn that has a Qt application, since the filter's constructor needs
    // one.
    if (application.FGuetteur == nullptr && QCoreApplication::instance() != nullptr)
        application.FGuetteur = std::make_unique<TGuetteurEntrees>(application.FInactiviteServie);
    try {
        QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
        // Objects released outside any handler go too (no event loop of the toolkit runs here).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (repartiteur == nullptr)
            return;
        // A pass that handled nothing found the queue empty: input, timers and paints come first.
        if (repartiteur->processEvents(QEventLoop::AllEvents))
            return;
        // Once per emptying of the queue: an idle event that posts (a repaint) must not wake itself again;
        // input handled since the last idle event asks for another.
        if (!application.FInactiviteServie) {
            // Set before the handler runs, not after: input handled by a nested loop inside it
            // clears the flag, and that request must survive.
            application.FInactiviteServie = true;
            application.DeclencherInactivite();
            return;
        }
        // Termination asked during this turn, by a service for instance, must be seen before the
        // wait, which could otherwise last until some unrelated event.
        TApplication* app = Application();
        if (app == nullptr || app->Terminated())
            return;
        // Whatever ends the wait is thus followed by an idle event. With an empty queue and the
        // flag false, one turn fires idle, the next sleeps, and after waking the cycle starts
        // again.
        application.FInactiviteServie = false;
        repartiteur->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } catch (const std::exception& e) {
        TraiterException(&e);
    } catch (...) {
        TraiterException(nullptr);
    }
}

// Returns true once fini() holds, false if the program ends first. The condition is tested before
// the first turn and then between turns, which may sleep, so what fulfils it must also wake the
// event loop.
bool TournerJusqua(const std::function<bool()>& fini)
{
    bool quitte = false;
    const QMetaObject::Connection quitter =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&quitte] { quitte = true; });
    bool resultat = true;
    while (!fini()) {
        if (quitte || (Application() != nullptr && Application()->Terminated())) {
            resultat = false;
            break;
        }
        if (TInstanceApplicationTarvesk::Existe())
            TourDeBoucle(TInstanceApplicationTarvesk::Instance());
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // The lambda refers to the local quitte, so the connection must not outlast this call.
    QObject::disconnect(quitter);
    return resultat;
}

void TApplicationTarvesk::Executer()
{
    TApplication* app = Application();
    if (app == nullptr)
        return;
    if (QWidget* principale = app->MainForm()) {
        if (principale->windowState() & Qt::WindowMinimized)
            principale->showMinimized();
        else
            principale->setVisible(true);
    }
    // The destructor cancels the services on every way out, including an exception from
    // TraiterServices, which TourDeBoucle calls outside its try block.
    struct Fin {
        ~Fin() { TServicesApplication::AnnulerServices(); }
    } fin;
    while (!app->Terminated())
        TourDeBoucle(*this);
}

namespace {

// QPointer entries turn null when a form is destroyed elsewhere, so the list never holds a
// dangling form.
std::vector<QPointer<QWidget>>& Formulaires()
{
    static std::vector<QPointer<QWidget>> formulaires;
    return formulaires;
}

} // namespace

void RetenirFormulaire(QWidget* fiche)
{
    Formulaires().emplace_back(fiche);
}

void FermerApplicationALaSortie()
{
    QToolTip::hideText();
    // The list is emptied first, so a form that registers another while being destroyed cannot
    // disturb the iteration below.
    std::vector<QPointer<QWidget>> formulaires = std::move(Formulaires());
    Formulaires().clear();
    for (const QPointer<QWidget>& f : formulaires)
        if (f)
            f->hide();
    // The last made first, as their owner frees them.
    for (auto it = formulaires.rbegin(); it != formulaires.rend(); ++it)
        delete it->data();
    if (TApplication* app = Application())
        app->SetMainForm(nullptr);
}

// ---- the holder ----

namespace {

struct DetenteurApplication {
    TInstanceApplicationTarvesk::TFabrique Fabrique;
    std::unique_ptr<TApplicationTarvesk> Objet;
};

DetenteurApplication& LeDetenteurApplication()
{
    static DetenteurApplication h;
    return h;
}

} // namespace

TApplicationTarvesk& TInstanceApplicationTarvesk::Instance()
{
    DetenteurApplication& h = LeDetenteurApplication();
    if (h.Objet == nullptr) {
        // The factory must be registered before the first call here; EnregistrerClasse does not
        // replace an object that already exists.
        h.Objet = h.Fabrique ? h.Fabrique() : std::make_unique<TApplicationTarvesk>();
        InscrireClasseFinalisable(&TInstanceApplicationTarvesk::Finaliser);
    }
    return *h.Objet;
}

void TInstanceApplicationTarvesk::EnregistrerClasse(TFabrique fabrique)
{
    LeDetenteurApplication().Fabrique = std::move(fabrique);
}

bool TInstanceApplicationTarvesk::Existe()
{
    return LeDetenteurApplication().Objet != nullptr;
}

void TInstanceApplicationTarvesk::Finaliser()
{
    // The factory stays registered, so a later Instance() builds a new object and registers this
    // finalizer again.
    LeDetenteurApplication().Objet.reset();
}

CrochetsApplicationTarvesk& CrochetsDeLApplicationTarvesk()
{
    static CrochetsApplicationTarvesk crochets;
    return crochets;
}
