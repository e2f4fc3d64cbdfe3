#pragma once

#include "controls/base/SurvolSouris.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/ObjetsAffichage.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFont>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TQxControleCollectionAffichage;
class TQxMenuItem;

// One collection of the workspace model shown as overlapping rounded tabs; hovering a tab for a moment, or
// right-clicking it, drops down the menu of its descendants.

using TNotifyActionObjetAffichage = std::function<void(QObject* sender, TObjetAffichage* objet)>;
using TNotifyQueryActionObjetAffichage = std::function<void(QObject* sender, TObjetAffichage* objet, bool& activer)>;

// True while display buttons are being placed: tab, menu and button activations are refused meanwhile.
extern bool PlacementBoutonsEnCours;

class TGraphicTab : public TSurvolSouris<QWidget> {
    Q_OBJECT

public:
    TGraphicTab(TQxControleCollectionAffichage* controle, TObjetAffichage* objet);
    ~TGraphicTab() override;

    TObjetAffichage* Objet() const { return FObjet; }
    TQxControleCollectionAffichage* Controle() const { return FControle; }
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool EstPresse() const { return FPresse; }
    bool EstSurvole() const { return FSurvole; }
    bool EstCourant() const;
    // The menu open from this tab, none when closed.
    TQxPopupMenu* MenuOuvert() const { return FMenu; }

    // Builds the drop-down of the object's descendants; the caller owns it.
    virtual TQxPopupMenu* CreerMenu();
    // Whether a screen point near the tab still belongs to its menu.
    virtual bool DansZoneMenu(const QPoint& pointEcran) const;
    virtual void Cliquer();
    virtual QRegion CreerRegion() const;
    virtual TColor CouleurSurvol() const;
    virtual QPoint PositionTexte(const QFontMetrics& mesure) const;
    // Where the drop-down opens, in screen coordinates.
    virtual QPoint PositionMenu() const;
    // The width for long captions (mode 0) or short ones (mode 1).
    virtual int32_t LargeurPour(int32_t mode) const;
    virtual bool Contient(const QPoint& point, bool client) const;
    // The font the caption is drawn with now.
    QFont PoliceCourante() const;
    // The caption of a mode: the short one when asked and not empty.
    QString LibellePour(int32_t mode) const;

    // Opens the drop-down when the client point is in the tab; false otherwise.
    bool AfficherMenu(const QPoint& point);
    void Entrer();
    void Quitter();

protected:
    void paintEvent(QPaintEvent* e) override;
    // After the tab's own painting.
    virtual void Peindre(QPainter& peintre);
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void SurvolChange(bool dedans) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void RemplirMenu(TQxPopupMenu* menu, TObjetAffichage* objet, TQxMenuItem* parent);

    TObjetAffichage* FObjet;
    TQxControleCollectionAffichage* FControle;
    QString FCaption;
    bool FPresse = false;
    bool FSurvole = false;
    bool FEnDestruction = false;
    QPointer<TQxPopupMenu> FMenu;

    friend class TUTabTimer;
};

// The hover timer of every strip: a tick every 100 ms; the drop-down opens after 1.5 s over a tab, at once
// when another one closed less than 1.5 s ago.
class TUTabTimer : public QObject {
    Q_OBJECT

public:
    static TUTabTimer& Instance();

    QTimer Minuterie;
    QPointer<TGraphicTab> Onglet;
    int64_t DerniereFermeture = 0;
    int32_t Delai = 1500;
    int32_t TempsSurvol = 0;
    // Milliseconds of a steady clock; replaceable for tests.
    std::function<int64_t()> Horloge;
    // Where the pointer is, in screen coordinates; replaceable for tests.
    std::function<QPoint()> PositionCurseur;
    // Opens a tab's drop-down, from the event loop so that the menu's own loop runs outside the tick.
    std::function<void(TGraphicTab* onglet)> OuvrirMenu;

    void Demarrer(TGraphicTab* onglet);
    void Arreter();
    void Tic();
    // The drop-down closed.
    void MenuFerme();

private:
    TUTabTimer();
};

class TQxControleCollectionAffichage : public QWidget {
    Q_OBJECT

public:
    explicit TQxControleCollectionAffichage(QWidget* parent = nullptr);
    ~TQxControleCollectionAffichage() override;

    TColor CouleurNonSelectionne = clSilver;
    TNotifyQueryActionObjetAffichage OnQueryPageActivate;
    TNotifyActionObjetAffichage OnPageActivate;
    TNotifyActionObjetAffichage OnPageEnter;
    TNotifyActionObjetAffichage OnPageLeave;
    TAlignment Alignement = TAlignment::taLeftJustify;
    QFont FontOngletActif;
    QFont FontOngletMouseOn;
    // The colours of the strip's font and of the two tab fonts.
    QColor CouleurPolice = Qt::black;
    QColor CouleurOngletActif = Qt::black;
    QColor CouleurOngletMouseOn = Qt::black;
    uint32_t Chevauchement = 5;
    uint32_t HauteurOnglet() const { return FHauteurOnglet; }
    // The strip's height follows.
    void SetHauteurOnglet(uint32_t hauteur);
    uint32_t RayonCourbure = 13;
    uint32_t MargeTexte = 10;
    bool CocheSurMenuObjetCourant = false;
    TColor Color() const { return FColor; }
    void SetColor(TColor couleur);
    // Makes the tabs; the strip owns them.
    std::function<TGraphicTab*(TQxControleCollectionAffichage* controle, TObjetAffichage* objet)> ClasseOnglets;

    TCollectionAffichage* Collection() const { return FCollection; }
    void AffecterCollection(TCollectionAffichage* collection);
    virtual void Actualiser(bool garderOnglets);
    void Disposer();
    TGraphicTab* OngletDe(const TObjetAffichage* objet) const;
    // In the strip's order: the collection's last visible object first.
    const std::vector<TGraphicTab*>& ListeOnglets() const { return FOnglets; }
    TGraphicTab* OngletCourant() const;
    virtual void ViderOnglets();
    virtual void OrdonnerOnglets();
    virtual bool PeutActiverPage(TGraphicTab* onglet);
    virtual void PageActivee(TGraphicTab* onglet, bool depuisCollection);
    virtual void ModeLibelleChange() {}
    // 0 long captions, 1 short ones.
    int32_t ModeLibelle() const { return FModeLibelle; }
    // The strip's own enabled state: a window disabled under a dialog leaves it as it is.
    bool ActifPropre() const { return !testAttribute(Qt::WA_ForceDisabled); }

protected:
    // What the strip adds to the tab height.
    virtual int32_t HauteurSupplementaire() const { return 3; }
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    TGraphicTab* NouvelOnglet(TObjetAffichage* objet);

private:
    TCollectionAffichage* FCollection = nullptr;
    std::vector<TGraphicTab*> FOnglets;
    int32_t FModeLibelle = 0;
    uint32_t FHauteurOnglet = 20;
    TColor FColor = clBtnFace;
    bool FActifPropre = true;

    friend class TGraphicTab;
};
