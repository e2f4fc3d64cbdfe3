#pragma once

#include "framework/base/Association.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

// The program's hint windows: speech bubbles pointing at their control, rounded hints, white or with a bold
// title line; and the manager that picks, for each hint about to show, the window that shows it.

class THintWindow;

// A kind of hint window: its name and how to make one.
struct TClasseBulle {
    const char* Nom;
    THintWindow* (*Creer)();
};

// The plain rectangular hint.
class THintWindow : public QWidget {
    Q_OBJECT

public:
    THintWindow();
    static const TClasseBulle& Classe();

    // The window's rectangle for the text, from (0, 0), lines broken within the width.
    virtual QRect CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee);
    // Shows the text in the rectangle (screen coordinates); `donnee` is the control for the bubble.
    virtual void ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee);
    const QString& Caption() const { return FCaption; }
    TColor Color() const { return FColor; }
    void SetColor(TColor couleur) { FColor = couleur; }

protected:
    void paintEvent(QPaintEvent* e) override;
    virtual void Paint(QPainter& peintre);
    void Montrer(const QRect& rect, const QString& texte);

private:
    QString FCaption;
    TColor FColor;
};

// Shown without the application's tooltip animation, which is put back afterwards.
class TQxHintSansAnimation : public THintWindow {
    Q_OBJECT

public:
    static const TClasseBulle& Classe();
    void ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee) override;
};

// Where a bubble goes against its control and from which corner it points: 0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right.
struct TPlacementBulle {
    QRect Rect;
    int32_t Coin = 0;
};
// `controle` is the control's client rectangle and `bureau` the desktop, both in screen coordinates.
TPlacementBulle PlacerBulle(const QRect& bulle, const QRect& controle, const QRect& bureau);
// The bubble's shape: a rounded rectangle of radius `rayon` and the pointer's triangle at the corner.
QRegion RegionBulle(const QSize& taille, int32_t rayon, int32_t coin);

class TQxHintBulle : public TQxHintSansAnimation {
    Q_OBJECT

public:
    static const TClasseBulle& Classe();
    // At most 200 wide whatever is asked; room added for the corners and the pointer.
    QRect CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee) override;
    void ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee) override;
    int32_t Coin() const { return FCoin; }
    int32_t Rayon() const { return FRayon; }
    // The area the text is drawn in.
    QRect ZoneTexte() const;

protected:
    void Paint(QPainter& peintre) override;

private:
    bool FFormeEnAttente = false;
    int32_t FCoin = 0;
    int32_t FRayon = 8;
};

class TQxHintArrondi : public TQxHintSansAnimation {
    Q_OBJECT

public:
    static const TClasseBulle& Classe();
    QRect CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee) override;
    void ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee) override;
    int32_t Rayon() const { return FRayon; }
    QRect ZoneTexte() const;

protected:
    void Paint(QPainter& peintre) override;
    // Centred, lines broken, "&" shown as it is.
    virtual void DessinerTexte(QPainter& peintre, const QRect& rect);

private:
    bool FFormeEnAttente = false;
    int32_t FRayon = 8;
};

class TQxHintArrondiBlanc : public TQxHintArrondi {
    Q_OBJECT

public:
    TQxHintArrondiBlanc();
    static const TClasseBulle& Classe();
};

// The text's first line, up to the first line break, is a bold title above the regular rest.
class TQxHintArrondiBlancAvecTitre : public TQxHintArrondiBlanc {
    Q_OBJECT

public:
    static const TClasseBulle& Classe();
    QRect CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee) override;
    // The title and the rest (empty without line break).
    static void Decouper(const QString& texte, QString& titre, QString& reste, bool& avecSaut);

protected:
    void DessinerTexte(QPainter& peintre, const QRect& rect) override;
};

// Chooses the hint window of each control: the class registered for the control itself, else the one
// registered for its exact class, else the default class. Installed on the application, it shows the hints
// of the controls' tooltips.
class THintManager : public QObject {
    Q_OBJECT

public:
    explicit THintManager(QObject* parent = nullptr);
    ~THintManager() override;

    // A later registration replaces an earlier one; the registration ends when the object is destroyed.
    void EnregistrerObjet(QObject* objet, const TClasseBulle& classe);
    void OublierObjet(QObject* objet);
    void EnregistrerClasse(const std::type_info& type, const TClasseBulle& classe);
    template <class T>
    void EnregistrerClasse(const TClasseBulle& classe)
    {
        EnregistrerClasse(typeid(T), classe);
    }
    const TClasseBulle* ClasseParDefaut = &THintWindow::Classe();

    // What the show-hint handler fills in.
    struct TInfoBulle {
        QWidget* Controle = nullptr;
        const TClasseBulle* Classe = nullptr;
        QObject* Donnee = nullptr;
    };
    // Leaves the text and the can-show flag alone and picks the window class; for the bubble, the data
    // becomes the control.
    void ChoisirFenetreBulle(QString& texte, bool& peutMontrer, TInfoBulle& info) const;

    // Shows the hints of the application's controls through the chosen windows.
    void Installer();
    void Desinstaller();
    // The window shown last, none before.
    THintWindow* FenetreCourante() const { return FCourante; }
    void Masquer();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Montrer(QWidget* controle, const QPoint& position);

    _TEMPLATE_ASSOC<const QObject*, const TClasseBulle*> FParObjet;
    _TEMPLATE_ASSOC<std::string, const TClasseBulle*> FParClasse;
    std::map<const QObject*, QMetaObject::Connection> FSuivis;
    std::map<const TClasseBulle*, std::unique_ptr<THintWindow>> FFenetres;
    THintWindow* FCourante = nullptr;
    QPointer<QWidget> FControle;
    QTimer FMinuterie;
    bool FInstalle = false;
};
