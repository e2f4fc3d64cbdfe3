#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/ObjetEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class QObject;
class QWidget;
class TApplication;
struct TClasseBulle;
struct TJeuxCouleurs;
class TApplicationTarvesk;

// The in-house application object: it wraps the class library's application (TApplication), names the
// program, hooks the end of the session, creates forms, owns an idle event of its own and runs the message
// loop, in which the pending services run before every message. One per process, reached through
// TInstanceApplicationTarvesk; the shell's TApplicationVok derives from it.

// Enters a form among those the exit procedure destroys.
void RetenirFormulaire(QWidget* fiche);

using TEvenementInactivite = std::function<void(TApplicationTarvesk& application)>;

class TApplicationTarvesk : public TObjetAbonne {
public:
    TApplicationTarvesk();
    ~TApplicationTarvesk() override;

    // The program file's name without extension; a derived class puts its own.
    std::string Nom;
    // Fired by the loop when no message waits.
    TEvenementInactivite SurInactivite;

    // A help text by key (nothing here).
    virtual void EditerTraduction(const std::string& cle);
    // Makes a form of the class library's application: it lives until the exit procedure destroys it.
    template <class F, class... A>
    F* CreerFormulaire(A&&... arguments)
    {
        F* fiche = new F(std::forward<A>(arguments)...);
        RetenirFormulaire(fiche);
        return fiche;
    }
    // Starts nest: the first hooks the end of the session and makes the timers tick; only the matching
    // last end unhooks.
    virtual void Demarrer();
    virtual void Terminer();
    // The message loop, until the class library's application is terminated.
    virtual void Executer();

    // Calls SurInactivite; what it raises is shown and goes no further.
    void DeclencherInactivite();
    int32_t NombreDemarrages() const { return FDemarrages; }
    bool FinDeSessionInterceptee() const { return FFinDeSession != nullptr; }

private:
    friend void TourDeBoucle(TApplicationTarvesk& application);
    int32_t FDemarrages = 0;
    // The idle event ran since the loop last waited: what it posted is handled, then the loop sleeps. Input
    // handled meanwhile (it came while the idle event ran) clears it, so that the idle event follows it too.
    bool FInactiviteServie = false;
    std::unique_ptr<class TGuetteurEntrees> FGuetteur;
    std::unique_ptr<class TInterceptionFinDeSession> FFinDeSession;
    std::unique_ptr<class TPiloteMinuteries> FPilote;
};

// The holder of the one application object: created on first use through the registered factory,
// freed at shutdown.
class TInstanceApplicationTarvesk {
public:
    using TFabrique = std::function<std::unique_ptr<TApplicationTarvesk>()>;
    static TApplicationTarvesk& Instance();
    // The class it creates (TApplicationVok, registered by the interface's start-up).
    static void EnregistrerClasse(TFabrique fabrique);
    static bool Existe();
    static void Finaliser();
};

// The hook of the main window while the application is started: the session manager's end of the
// session is claimed, so that the toolkit does nothing of its own with it (the program's own closing
// saves what must be). Every other event goes on.
bool IntercepterFinDeSession(int typeEvenement);
// The exit procedure of the loop: hides the windows, switches hints off and destroys every form of the
// class library's application.
void FermerApplicationALaSortie();

// One turn of the loop: the pending services, then one pass over what waits (input, posted events,
// timers, paints). The first time nothing waits, the idle event fires; what it posted (the repaints of
// the menu items it changed) is handled in the next turns without firing it again, and once nothing
// waits any more the turn sleeps until the next message, after which the idle event is due again.
// An exception escaping a handler is shown and the loop goes on.
void TourDeBoucle(TApplicationTarvesk& application);
// A window's own loop: the program's turns (Qt's when the program's application is not made), one message at a
// time, until `fini` answers true (true) or the application ends, its main form closed or Qt's quit (false).
bool TournerJusqua(const std::function<bool()>& fini);

// What the application object's users below the shell reach of the program's application, built after them.
struct CrochetsApplicationTarvesk {
    // Puts a form or control in one of the program's skins (0 the displays', 1 the forms').
    std::function<void(QWidget* fiche, uint32_t skin)> AppliquerSkin;
    // The colour set of one of the program's skins; false while that skin does not exist.
    std::function<bool(uint32_t skin, TJeuxCouleurs& jeu)> JeuxCouleursDuSkin;
    // The hints of a control shown in a window of that class, until the control goes.
    std::function<void(QObject* controle, const TClasseBulle& classe)> EnregistrerBulle;
};
VOK_CROCHETS(CrochetsApplicationTarvesk, AppliquerSkin, JeuxCouleursDuSkin, EnregistrerBulle);
CrochetsApplicationTarvesk& CrochetsDeLApplicationTarvesk();

// A form made and put in the forms' skin, as the program's application object makes its forms.
template <class F, class... A>
std::unique_ptr<F> CreerFicheHabillee(A&&... arguments)
{
    auto fiche = std::make_unique<F>(std::forward<A>(arguments)...);
    if (const auto& habiller = CrochetsDeLApplicationTarvesk().AppliquerSkin)
        habiller(fiche.get(), 1);
    return fiche;
}
