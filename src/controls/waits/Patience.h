#pragma once

#include "controls/waits/AttenteSansFermeture.h"
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

class QFrame;
class QLabel;

// A small borderless wait form shown for the length of one piece of work. While it shows, the other windows
// of the program take no input (it is application-modal without a loop of its own, so calls nest); the user
// cannot close it while the work runs, since nothing could stop the work.
class TFenetreAttente : public TAttenteSansFermeture<QWidget> {
    Q_OBJECT

public:
    // Shows a form of class F made with the message, runs the work, then hides and frees the form, also when
    // the work throws.
    template <class F>
    static void Executer(const std::string& message, const std::function<void()>& travail)
    {
        Montrer(new F(message), travail);
    }

protected:
    TFenetreAttente();
    bool FermetureRefusee() const override { return !FTermine; }

private:
    static void Montrer(TFenetreAttente* fenetre, const std::function<void()>& travail);
    bool FTermine = false;
};

// The wait form of the plain entry points: a picture above a navy caption.
class TPatienter : public TFenetreAttente {
    Q_OBJECT

public:
    explicit TPatienter(const std::string& message);

    QWidget* Panel1;
    QLabel* Image1;
    QLabel* Texte;
};

// The default of the plain entry points.
// The framed panel that fills a wait form: raised or sunken, its frame that wide, on that background.
QFrame* CreerPanneauAttente(QWidget* fiche, bool enRelief, int largeurCadre, const QColor& fond);

void PatienterParDefaut(const std::string& message, const std::function<void()>& travail);
