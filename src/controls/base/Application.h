#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <exception>
#include <functional>

// The class library's application, which the shell's application object (TApplicationVok) wraps: it sets
// the program's fonts; an exception escaping an event handler goes to the handler on top of a scoped stack
// instead of ending the program, and the event loop goes on. It knows the main form and whether the
// program was asked to end (closing the main form asks it), which the shell's message loop reads.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* cible, QEvent* evenement) override;

    QWidget* MainForm() const { return FMainForm; }
    void SetMainForm(QWidget* fiche) { FMainForm = fiche; }
    bool Terminated() const { return FTerminated; }
    void Terminate() { FTerminated = true; }
    // Before another run of the message loop in the same process (start-up tests).
    void Reprendre() { FTerminated = false; }

private:
    QPointer<QWidget> FMainForm;
    bool FTerminated = false;
};
// The class library's application of the process; null before it is made.
TApplication* Application();

// The program's name, given to the application object at its creation; message boxes show it in their
// titles.
QString NomApplication();

// The window in front, which a new box belongs to: the active modal box, else the active window; null
// when the program shows none.
QWidget* FenetreActive();
// A box made without parent is still shown as a dialog of the window in front: the window manager keeps
// it over that window and gives it no button of its own in the task bar. Before the box is shown.
void RattacherAFenetreActive(QWidget* boite);
// What a box without parent does as it shows: centred on the screen the first time (`positionnee` remembers
// it), then attached to the window in front.
void PlacerBoiteSansParent(QWidget* boite, bool& positionnee);

// Gets the exception caught (null when it is not a std::exception).
using TGestionnaireException = std::function<void(const std::exception* exception)>;

// Puts a handler on top of the stack for its lifetime; the previous one is back on every exit.
class GardeGestionnaireException {
public:
    explicit GardeGestionnaireException(TGestionnaireException gestionnaire);
    ~GardeGestionnaireException();
    GardeGestionnaireException(const GardeGestionnaireException&) = delete;
    GardeGestionnaireException& operator=(const GardeGestionnaireException&) = delete;
};

// Hands an exception to the handler on top, or to the default one: the message box.
void TraiterException(const std::exception* exception);
// The standard display: the French message of our exceptions, a French sentence around the others'.
void AfficherException(const std::exception* exception);
