#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QWidget;
class TEcranPrincipal;
class TFicheMenus;
class TQxControleOngletsEtAffichages;

namespace vok::test {

// A window holding, as the main window does, the tab-and-display strip of a workgroup: three tabs, the
// first current with the buttons of its three displays after its caption.
class FenetreBandeOnglets {
public:
    FenetreBandeOnglets();
    ~FenetreBandeOnglets();
    QWidget& Fenetre();
    TQxControleOngletsEtAffichages& Bande();

    // The strip as it stands: its current object, its tabs and its visible buttons (geometry, enabled).
    struct Releve {
        const void* Courant = nullptr;
        std::vector<QRect> Onglets, Boutons;
        std::vector<bool> OngletsActifs;
        bool operator==(const Releve&) const = default;
    };
    Releve Relever() const;

private:
    struct Donnees;
    std::unique_ptr<Donnees> F;
};
void PrintTo(const FenetreBandeOnglets::Releve& releve, std::ostream* flux);

// The widget drawn into an image, saved as PNG in captures/ beside the test program for a look by eye.
QImage Capturer(QWidget& widget, const QString& nom);

// The whole screen, window frames of the window manager included (on a real X server), saved the same way.
QImage CapturerEcran(const QString& nom);

// The _NET_WM_STATE the window manager gives the window (xprop's answer; empty when it gave none in time).
QString EtatFenetreX11(const QWidget& fenetre);
// The windows the window manager keeps, from the lowest to the highest (their X identifiers, as "0x…"); empty
// when it gave none in time.
QStringList EmpilementX11();
QString IdentifiantX11(const QWidget& fenetre);
// The stand-in of the main window on a real X server: "VOK" at 40, 40, 900 × 700, shown and made active; false
// when the window manager did not show or activate it.
bool MontrerPrincipaleX11(QWidget& principale);

// Once shown, the window is kept above the others by the window manager and the main window keeps the focus; the
// message says what failed.
std::string AuDessusSansFocusX11(const QWidget& fenetre, const QWidget& principale);

// The smallest rectangle of `zone` (the whole image when empty) holding every pixel that is not `fond`.
QRect EtendueEncre(const QImage& image, const QColor& fond, QRect zone = {});

// Runs `action`, which opens modal windows, and answers each one as it becomes the active modal widget:
// `repondre` gets it and posts a key or a click to it. Answers the number of windows answered.
int RepondreAuxModales(const std::function<void()>& action, const std::function<void(QWidget& modale)>& repondre);

// What a test of the main window leaves behind: the base of slot 0 closed unmodified and unnamed, the menus
// then the window freed, the floating and global forms, the application instance, the archiving, the registry
// and its user file released.
void FermerFenetrePrincipale(std::unique_ptr<TFicheMenus>& menus, std::unique_ptr<TEcranPrincipal>& ecran);
// Stands in for the user at the shared selection window while it lives: each time the window shows, `avant`
// runs (the test reads what the program holds then), then the row its typed search finds for the next text
// of `textes` is chosen and validated, or, for an empty text or when none is left, the window is cancelled.
// Where it showed is kept.
class ReponsesSelection {
public:
    explicit ReponsesSelection(std::vector<std::string> textes = {}, std::function<void()> avant = {});
    ~ReponsesSelection();
    std::vector<QPoint> Places;

private:
    struct Donnees;
    std::unique_ptr<Donnees> F;
};

// The posted events and deferred deletions handled, as the event loop would.
void TraiterEvenementsAffichages();
// What a test of the started program leaves behind: no display shown, the base of slot 0 closed unmodified, the
// menus and the window freed, the application ended, then what FermerFenetrePrincipale releases.
void ArreterProgramme(std::unique_ptr<TFicheMenus>& menus, std::unique_ptr<TEcranPrincipal>& ecran);

} // namespace vok::test
