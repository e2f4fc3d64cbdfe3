/*
 * Shows the application's tooltips in its own windows and picks which kind of window serves which
 * control. The manager filters the application's events: a tooltip request leads to a choice of
 * class, to the one window kept for that class, to CalcHintRect for the size, then to
 * ActivateHintData and a timer that hides it. Measuring must come before activation, since the
 * bubble and the rounded hints store there the corner radius that their shape, mask and text area
 * use. Classes are compared and cached by the address of their static TClasseBulle.
 */
#include "controls/menus/QxHint.h"
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/RegionArrondie.h"

#include <QtGui/QCursor>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {

// Shared by measuring and painting: if the two broke lines differently, the text could need more
// lines than its window has room for.
constexpr int FormatBulle = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
// Hints leave by themselves after this time.
constexpr int DureeBulleMs = 2500;

// The height of 0 sets no limit, as the result takes the height of the broken lines. A word longer
// than the width still makes the result wider than asked.
QRect RectTexte(const QFont& police, int32_t largeurMax, const QString& texte, int format)
{
    return QFontMetrics(police).boundingRect(QRect(0, 0, std::max(largeurMax, 1), 0), format, texte);
}

// Works on its own copy, so the caller's font stays regular.
QFont Gras(QFont police)
{
    police.setBold(true);
    return police;
}

} // namespace

// ---- THintWindow

THintWindow::THintWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), FColor(CouleurHexa(0xFFFFE1))
{
    // Keeps the keyboard focus in the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The static gives one address for the whole run, which the manager keeps as a plain pointer, as a
// map key and for comparison. The lambda captures nothing, so it converts to the function pointer
// Creer.
const TClasseBulle& THintWindow::Classe()
{
    static const TClasseBulle classe{"THintWindow", []() -> THintWindow* { return new THintWindow; }};
    return classe;
}

QRect THintWindow::CalcHintRect(int32_t largeurMax, const QString& texte, QObject*)
{
    const QRect r = RectTexte(font(), largeurMax, texte, FormatBulle);
    // A text measured at 94 by 14 gives a window of 100 by 16. Paint takes 2 pixels off each side
    // and 1 off the top and bottom, which leaves 96 by 14 for the text.
    return QRect(0, 0, r.width() + 6, r.height() + 2);
}

// The caption is stored before the window shows, so its first painting has the new text. The final
// update() serves a window already visible with the same geometry, which would otherwise keep the
// old text.
void THintWindow::Montrer(const QRect& rect, const QString& texte)
{
    FCaption = texte;
    setGeometry(rect);
    show();
    raise();
    update();
}

void THintWindow::ActivateHintData(const QRect& rect, const QString& texte, QObject*)
{
    Montrer(rect, texte);
}

// Opens the single painter and hands it to the virtual Paint, so the derived hints redefine only
// the drawing.
void THintWindow::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    Paint(peintre);
}

void THintWindow::Paint(QPainter& peintre)
{
    peintre.fillRect(rect(), QCouleur(FColor));
    peintre.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, hence
    // the -1 that keeps the frame inside.
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    peintre.drawText(rect().adjusted(2, 1, -2, -1), FormatBulle, FCaption);
}

// ---- TQxHintSansAnimation

const TClasseBulle& TQxHintSansAnimation::Classe()
{
    static const TClasseBulle classe{"TQxHintSansAnimation", []() -> THintWindow* { return new TQxHintSansAnimation; }};
    return classe;
}

void TQxHintSansAnimation::ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee)
{
    // Must be a named local: it lives until the method returns and so covers the show() made by
    // the base class.
    GardeEffetApplication sansAnimation(Qt::UI_AnimateTooltip);
    THintWindow::ActivateHintData(rect, texte, donnee);
}

// ---- Bubble

TPlacementBulle PlacerBulle(const QRect& bulle, const QRect& controle, const QRect& bureau)
{
    // Right and bottom edges are exclusive, as the outlines are computed.
    int gauche = bulle.x(), haut = bulle.y();
    const int w = bulle.width(), h = bulle.height();
    const int x1 = controle.x(), y1 = controle.y(), x2 = controle.x() + controle.width(),
              y2 = controle.y() + controle.height();
    // A bubble wholly below the control moves up to its bottom edge, one wholly above comes down
    // to its top edge. With the control from 100 to 120 and the bubble at 140, haut becomes 120.
    if (y2 < haut)
        haut = y2;
    else if (haut + h < y1)
        haut = y1 - h;
    // Right and bottom are corrected first, left and top last, so a bubble larger than the desktop
    // keeps its top-left part in view.
    const int droiteBureau = bureau.x() + bureau.width(), basBureau = bureau.y() + bureau.height();
    if (haut + h > basBureau)
        haut = basBureau - h;
    if (gauche + w > droiteBureau)
        gauche = droiteBureau - w;
    if (gauche < bureau.x())
        gauche = bureau.x();
    if (haut < bureau.y())
        haut = bureau.y();
    // A bubble that starts left of the control points from its right corner, and one that starts
    // above it from its bottom corner. If it also reaches past the control's far edge, it is moved
    // to end at the control's middle. With the control from 1800 to 1900 and a bubble 200 wide at
    // 1720, the right end 1920 passes 1900, so gauche becomes 1850 - 200 = 1650.
    bool droite = false, bas = false;
    if (gauche < x1) {
        droite = true;
        if (gauche + w > x2)
            gauche = (x1 + x2) / 2 - w;
    }
    if (haut < y1) {
        bas = true;
        if (haut + h > y2)
            haut = (y1 + y2) / 2 - h;
    }
    TPlacementBulle p;
    p.Rect = QRect(gauche, haut, w, h);
    p.Coin = (bas ? 2 : 0) + (droite ? 1 : 0);
    return p;
}

// Each case leaves a strip of 10 pixels on the two sides that meet at the pointed corner and puts
// the triangle's tip on that corner. The two other points lie on the body's edges, one radius from
// its corner, so the triangle covers the rounding there. For 120 by 40, radius 8 and corner 0, the
// body starts at (10, 10) and the triangle is (10, 18), (0, 0), (18, 10).
QRegion RegionBulle(const QSize& taille, int32_t rayon, int32_t coin)
{
    const int W = taille.width(), H = taille.height(), r = rayon;
    const TCoinsArrondis tous{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                              TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit};
    const auto rect = [](int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); };
    QRect corps;
    QPolygon pointe;
    switch (coin) {
    case 1:
        corps = rect(0, 10, W - 9, H + 1);
        pointe << QPoint(W - r - 10, 10) << QPoint(W, 0) << QPoint(W - 10, r + 10);
        break;
    case 2:
        corps = rect(10, 0, W + 1, H - 9);
        pointe << QPoint(10, H - r - 10) << QPoint(0, H) << QPoint(r + 10, H - 10);
        break;
    case 3:
        corps = rect(0, 0, W - 9, H - 9);
        pointe << QPoint(W - 10, H - r - 10) << QPoint(W, H) << QPoint(W - r - 10, H - 10);
        break;
    default:
        corps = rect(10, 10, W + 1, H + 1);
        pointe << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
        break;
    }
    // United into one region, so the frame follows the outline of both and draws no line between
    // them.
    return CreerRegion(corps, r, tous) | QRegion(pointe);
}

const TClasseBulle& TQxHintBulle::Classe()
{
    static const TClasseBulle classe{"TQxHintBulle", []() -> THintWindow* { return new TQxHintBulle; }};
    return classe;
}

QRect TQxHintBulle::CalcHintRect(int32_t, const QString& texte, QObject* donnee)
{
    QRect r = THintWindow::CalcHintRect(200, texte, donnee);
    // Half of each side caps the radius, so a very small text gets smaller corners. ZoneTexte and
    // Paint read this value later.
    FRayon = std::min({r.width() / 2, r.height() / 2, 8});
    // With a base rectangle of 100 by 16 the radius is 8, and the window becomes 100 + 16 + 10 =
    // 126 by 26.
    r.setWidth(r.width() + 2 * FRayon + 10);
    r.setHeight(r.height() + 10);
    return r;
}

void TQxHintBulle::ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee)
{
    QRect place = rect;
    // The window is reused from one hint to the next, so the corner of the previous one must not
    // stay. Without a control the rectangle is used as given, pointing from the top left.
    FCoin = 0;
    if (auto* controle = qobject_cast<QWidget*>(donnee)) {
        const QRect client(controle->mapToGlobal(QPoint(0, 0)), controle->size());
        QRect bureau;
        // The geometry of the whole virtual desktop, so a bubble may lie across two screens.
        // Without a screen, the huge rectangle keeps PlacerBulle from moving ordinary positions.
        if (QScreen* ecran = controle->screen())
            bureau = ecran->virtualGeometry();
        else
            bureau = QRect(-100000, -100000, 200000, 200000);
        const TPlacementBulle p = PlacerBulle(rect, client, bureau);
        place = p.Rect;
        FCoin = p.Coin;
    }
    TQxHintSansAnimation::ActivateHintData(place, texte, donnee);
    // The mask depends on the final size and corner, so it is left to the next painting, which
    // update() requests.
    FFormeEnAttente = true;
    update();
}

// Takes the pointer's 10 pixels off the side where it stands, then the radius. A window of 126 by
// 26 with corner 0 gives 116 by 16, then 100 by 14.
QRect TQxHintBulle::ZoneTexte() const
{
    QRect r = rect();
    if (FCoin == 0 || FCoin == 2)
        r.setLeft(r.left() + 10);
    else
        r.setRight(r.right() - 10);
    if (FCoin == 0 || FCoin == 1)
        r.setTop(r.top() + 10);
    else
        r.setBottom(r.bottom() - 10);
    return r.adjusted(FRayon, 1, -FRayon, -1);
}

void TQxHintBulle::Paint(QPainter& peintre)
{
    const QRegion forme = RegionBulle(size(), FRayon, FCoin);
    // The mask is set once per activation. The flag is cleared first, so a repaint caused by the
    // new mask does not set it again.
    if (FFormeEnAttente) {
        FFormeEnAttente = false;
        setMask(forme);
    }
    peintre.setClipRegion(forme);
    peintre.fillRect(rect(), QCouleur(Color()));
    // The body reaches one pixel past the window; cutting it to rect() keeps the right and bottom
    // frame visible.
    for (const QRect& r : CadreRegion(forme & QRegion(rect()), 1))
        peintre.fillRect(r, Qt::black);
    peintre.setPen(Qt::black);
    peintre.drawText(ZoneTexte(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Caption());
}

// ---- Rounded hint

const TClasseBulle& TQxHintArrondi::Classe()
{
    static const TClasseBulle classe{"TQxHintArrondi", []() -> THintWindow* { return new TQxHintArrondi; }};
    return classe;
}

QRect TQxHintArrondi::CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee)
{
    QRect r = THintWindow::CalcHintRect(largeurMax, texte, donnee);
    // No pointer here, so only the width grows: 100 by 16 becomes 116 by 16 with a radius of 8.
    FRayon = std::min({r.width() / 2, r.height() / 2, 8});
    r.setWidth(r.width() + 2 * FRayon);
    return r;
}

void TQxHintArrondi::ActivateHintData(const QRect& rect, const QString& texte, QObject* donnee)
{
    TQxHintSansAnimation::ActivateHintData(rect, texte, donnee);
    FFormeEnAttente = true;
    update();
}

QRect TQxHintArrondi::ZoneTexte() const
{
    return rect().adjusted(FRayon, 1, -FRayon, -1).translated(0, 1);
}

void TQxHintArrondi::Paint(QPainter& peintre)
{
    const TCoinsArrondis tous{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                              TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit};
    const QRegion forme = CreerRegion(rect(), FRayon, tous);
    if (FFormeEnAttente) {
        FFormeEnAttente = false;
        setMask(forme);
    }
    peintre.setClipRegion(forme);
    peintre.fillRect(rect(), QCouleur(Color()));
    for (const QRect& r : CadreRegion(forme, 1))
        peintre.fillRect(r, Qt::black);
    peintre.setPen(Qt::black);
    DessinerTexte(peintre, ZoneTexte());
}

// The one step a derived hint replaces to lay out its text; shape, mask, ground and frame stay in
// Paint.
void TQxHintArrondi::DessinerTexte(QPainter& peintre, const QRect& rect)
{
    peintre.drawText(rect, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, Caption());
}

TQxHintArrondiBlanc::TQxHintArrondiBlanc()
{
    SetColor(clWhite);
}

const TClasseBulle& TQxHintArrondiBlanc::Classe()
{
    static const TClasseBulle classe{"TQxHintArrondiBlanc", []() -> THintWindow* { return new TQxHintArrondiBlanc; }};
    return classe;
}

const TClasseBulle& TQxHintArrondiBlancAvecTitre::Classe()
{
    static const TClasseBulle classe{"TQxHintArrondiBlancAvecTitre",
                                     []() -> THintWindow* { return new TQxHintArrondiBlancAvecTitre; }};
    return classe;
}

// A lone "\n" is looked for only when there is no "\r\n". "Titre\nreste" gives saut 5 and longueur
// 1, so the rest starts at 6. Without a break the whole text is the title.
void TQxHintArrondiBlancAvecTitre::Decouper(const QString& texte, QString& titre, QString& reste, bool& avecSaut)
{
    qsizetype saut = texte.indexOf(QStringLiteral("\r\n"));
    qsizetype longueur = 2;
    if (saut < 0) {
        saut = texte.indexOf(u'\n');
        longueur = 1;
    }
    avecSaut = saut >= 0;
    titre = avecSaut ? texte.left(saut) : texte;
    reste = avecSaut ? texte.mid(saut + longueur) : QString();
}

QRect TQxHintArrondiBlancAvecTitre::CalcHintRect(int32_t largeurMax, const QString& texte, QObject* donnee)
{
    QString titre, reste;
    bool avecSaut = false;
    Decouper(texte, titre, reste, avecSaut);
    const QFont regulier = font();
    // Without a break the whole text is drawn bold, so it must be measured bold too. The base
    // measure reads the window's font, which is therefore changed for that call and put back right
    // after it.
    if (!avecSaut)
        setFont(Gras(regulier));
    QRect r = TQxHintArrondi::CalcHintRect(largeurMax, texte, donnee);
    setFont(regulier);
    const QRect rTitre = RectTexte(Gras(regulier), largeurMax, titre, FormatBulle);
    const QRect rReste = RectTexte(regulier, largeurMax, reste, FormatBulle);
    // With a break, the base measure used the regular font for the title as well. When the title
    // is the widest part, the 50 pixels give its bold letters room.
    if (rReste.width() < rTitre.width())
        r.setWidth(r.width() + 50);
    return r;
}

void TQxHintArrondiBlancAvecTitre::DessinerTexte(QPainter& peintre, const QRect& rect)
{
    QString titre, reste;
    bool avecSaut = false;
    Decouper(Caption(), titre, reste, avecSaut);
    const QFont regulier = peintre.font();
    peintre.setFont(Gras(regulier));
    QRect zoneTitre;
    // zoneTitre receives the area the title really took, so a title broken over two lines pushes
    // the rest down by both.
    peintre.drawText(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, titre, &zoneTitre);
    peintre.setFont(regulier);
    if (avecSaut)
        peintre.drawText(rect.adjusted(0, zoneTitre.height(), 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         reste);
}

// ---- THintManager

THintManager::THintManager(QObject* parent)
    : QObject(parent), FParObjet(nullptr, true, false, false), FParClasse(nullptr, true, false, false)
{
    // Single shot, and start() restarts it, so a new hint gets the full time even while another is
    // showing.
    FMinuterie.setSingleShot(true);
    FMinuterie.setInterval(DureeBulleMs);
    connect(&FMinuterie, &QTimer::timeout, this, &THintManager::Masquer);
}

THintManager::~THintManager()
{
    // The filter goes first, then the connections: their slots use maps that are destroyed before
    // the QObject base would break the connections itself.
    Desinstaller();
    for (auto& [objet, connexion] : FSuivis)
        disconnect(connexion);
}

void THintManager::EnregistrerObjet(QObject* objet, const TClasseBulle& classe)
{
    if (objet == nullptr)
        return;
    // Keeps the address of the class, which must outlive the registration; the statics returned by
    // Classe() do.
    FParObjet.Affecter(objet, &classe);
    if (FSuivis.find(objet) == FSuivis.end())
        // Another object may come at the same address: the registration goes with its object.
        FSuivis[objet] = connect(objet, &QObject::destroyed, this, [this, objet] { OublierObjet(objet); });
}

// Also runs from the object's destroyed signal, so the pointer serves only as a key and is not
// dereferenced.
void THintManager::OublierObjet(QObject* objet)
{
    FParObjet.SupprimerCle(objet);
    if (const auto it = FSuivis.find(objet); it != FSuivis.end()) {
        disconnect(it->second);
        FSuivis.erase(it);
    }
}

void THintManager::EnregistrerClasse(const std::type_info& type, const TClasseBulle& classe)
{
    FParClasse.Affecter(type.name(), &classe);
}

void THintManager::ChoisirFenetreBulle(QString&, bool&, TInfoBulle& info) const
{
    const TClasseBulle* classe = info.Controle != nullptr ? FParObjet.Valeur(info.Controle) : nullptr;
    // typeid of the dereferenced pointer gives the control's real class, not QWidget. A class
    // derived from a registered one has another name and is not found.
    if (classe == nullptr && info.Controle != nullptr)
        classe = FParClasse.Valeur(typeid(*info.Controle).name());
    if (classe == nullptr)
        classe = ClasseParDefaut;
    info.Classe = classe;
    // Only the bubble needs the control, to place itself against it.
    if (classe == &TQxHintBulle::Classe())
        info.Donnee = info.Controle;
}

void THintManager::Installer()
{
    VOK_UNITE_INSCRITE();
    if (FInstalle)
        return;
    qApp->installEventFilter(this);
    FInstalle = true;
}

void THintManager::Desinstaller()
{
    if (!FInstalle)
        return;
    qApp->removeEventFilter(this);
    FInstalle = false;
    // Once the filter is gone, leaving the control or pressing a key would no longer hide the
    // hint.
    Masquer();
}

// FCourante keeps pointing at the hidden window, while clearing FControle makes later events of
// that control do nothing.
void THintManager::Masquer()
{
    FMinuterie.stop();
    if (FCourante != nullptr)
        FCourante->hide();
    FControle = nullptr;
}

void THintManager::Montrer(QWidget* controle, const QPoint& position)
{
    QString texte = controle->toolTip();
    bool peutMontrer = true;
    TInfoBulle info;
    info.Controle = controle;
    ChoisirFenetreBulle(texte, peutMontrer, info);
    if (!peutMontrer || texte.isEmpty() || info.Classe == nullptr)
        return;
    // One window per class, made at its first use and owned by the map; FCourante only points to
    // it.
    std::unique_ptr<THintWindow>& fenetre = FFenetres[info.Classe];
    if (!fenetre)
        fenetre.reset(info.Classe->Creer());
    // When the same window serves again it stays visible and is just moved and given its new text.
    if (FCourante != nullptr && FCourante != fenetre.get())
        FCourante->hide();
    FCourante = fenetre.get();
    FControle = controle;
    int largeurMax = 400;
    if (QScreen* ecran = controle->screen())
        largeurMax = ecran->geometry().width();
    QRect rect = fenetre->CalcHintRect(largeurMax, texte, info.Donnee);
    // Below the pointer, as the system places its tooltips.
    rect.moveTopLeft(position + QPoint(0, 20));
    fenetre->ActivateHintData(rect, texte, info.Donnee);
    FMinuterie.start();
}

bool THintManager::eventFilter(QObject* objet, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ToolTip:
        if (auto* controle = qobject_cast<QWidget*>(objet); controle != nullptr && !controle->toolTip().isEmpty()) {
            Montrer(controle, static_cast<QHelpEvent*>(e)->globalPos());
            // Stops the event here, so Qt's own tooltip does not appear beside this one.
            return true;
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Hide:
        // The filter sees the events of every object, so only those of the hinted control count.
        // They are not consumed and still reach the control.
        if (FControle != nullptr && objet == FControle)
            Masquer();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objet, e);
}
