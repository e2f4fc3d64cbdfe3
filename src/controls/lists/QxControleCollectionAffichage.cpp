/*
 * Shows a collection of display objects as a strip of tabs, each a child widget that paints its
 * own rounded shape. AffecterCollection builds the tabs, then Disposer picks long or short
 * captions, sizes and moves the tabs and restacks them with the current one on top. A click passes
 * through PeutActiverPage, the object's Activer, Disposer and PageActivee, in that order. Hovering
 * feeds one timer shared by the strips, which follows a single tab at a time and opens or closes
 * its menu. Tabs keep raw pointers to their objects, so the objects must outlive them.
 */
#include "controls/lists/QxControleCollectionAffichage.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/Couleurs.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

// One flag for the whole program: a strip placing its buttons also holds back activations in the
// others.
bool PlacementBoutonsEnCours = false;

namespace {

QString TexteObjet(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// The colour with its saturation and lightness moved, in percent.
TColor CouleurDecalee(TColor couleur, double saturation, double luminance)
{
    const QColor q = QCouleur(couleur);
    // The first call fills hue, lightness, saturation, while the way back takes lightness,
    // saturation, hue. The clamps keep a shift within range: a saturation of 20 moved by -30 gives
    // 0, a lightness of 95 moved by 7 gives 100.
    double t = 0, l = 0, s = 0;
    TUtilitairesCouleur::CouleurVersTSL(
        CouleurRGB(static_cast<uint8_t>(q.red()), static_cast<uint8_t>(q.green()), static_cast<uint8_t>(q.blue())), t,
        l, s);
    return TUtilitairesCouleur::TSLVersCouleur(std::clamp(l + luminance, 0.0, 100.0),
                                               std::clamp(s + saturation, 0.0, 100.0), t);
}

} // namespace

// ---- TGraphicTab

TGraphicTab::TGraphicTab(TQxControleCollectionAffichage* controle, TObjetAffichage* objet)
    : TSurvolSouris(controle), FObjet(objet), FControle(controle)
{
    // Tabs never show their description as a hint.
    setAttribute(Qt::WA_Hover);
    // A tab is enabled only when both its object and the strip itself are; Actualiser and
    // changeEvent apply the same rule again later.
    setEnabled(objet->Actif && controle->ActifPropre());
    setFont(controle->font());
    // The width of 40 is provisional, as Disposer sets the real one; the top of 3 is the one
    // Disposer uses in its moves.
    setGeometry(0, 3, 40, static_cast<int>(controle->HauteurOnglet()));
    FCaption = TexteObjet(objet->Libelle);
}

TGraphicTab::~TGraphicTab()
{
    // Tic leaves a tab with this flag alone. The shared timer is stopped here because its pointer
    // to the tab clears itself only later, in the base destructors.
    FEnDestruction = true;
    TUTabTimer& minuterie = TUTabTimer::Instance();
    if (minuterie.Onglet == this)
        minuterie.Arreter();
    // The menu is a child of the tab, so an open one is closed while both still exist rather than
    // deleted while showing.
    if (FMenu)
        FMenu->close();
}

void TGraphicTab::SetCaption(const QString& caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    update();
}

bool TGraphicTab::EstCourant() const
{
    return FObjet->EstCourant();
}

QString TGraphicTab::LibellePour(int32_t mode) const
{
    if (mode == 1 && !FObjet->LibelleCourt.empty())
        return TexteObjet(FObjet->LibelleCourt);
    return TexteObjet(FObjet->Libelle);
}

// Being current wins over being hovered. paintEvent picks the caption colour in the same order, so
// font and colour agree.
QFont TGraphicTab::PoliceCourante() const
{
    if (EstCourant())
        return FControle->FontOngletActif;
    if (FSurvole)
        return FControle->FontOngletMouseOn;
    return FControle->font();
}

int32_t TGraphicTab::LargeurPour(int32_t mode) const
{
    // A tab that is not current is laid out for the wider of the fonts it is drawn in, plain and hovered:
    // the strip is not laid out again when the mouse enters it, and its caption must still fit.
    const QString libelle = LibellePour(mode);
    const auto texte = [&libelle](const QFont& police) { return QFontMetrics(police).horizontalAdvance(libelle); };
    const int t = EstCourant() ? texte(FControle->FontOngletActif)
                               : std::max(texte(FControle->font()), texte(FControle->FontOngletMouseOn));
    // With a margin of 10 and a radius of 13, a 50 pixel caption gives 73, and a 10 pixel one
    // gives 33, raised to the minimum of 40.
    const int largeur = t + static_cast<int>(FControle->MargeTexte + FControle->RayonCourbure);
    return std::max(40, largeur);
}

// A rectangle joined to an ellipse twice the tab's height, of which only the upper half falls
// inside the tab, so the right edge curves from the top down to the full width. With w 73, h 20
// and r 13 the rectangle stops at 60 and the ellipse spans 47 to 73. The max keeps a tab narrower
// than the radius from giving a negative width.
QRegion TGraphicTab::CreerRegion() const
{
    const int r = static_cast<int>(FControle->RayonCourbure);
    const int w = width(), h = height();
    return QRegion(0, 0, std::max(w - r, 0), h) | QRegion(w - 2 * r, 0, 2 * r, 2 * h, QRegion::Ellipse);
}

// The point is in tab coordinates when client is true, in screen coordinates otherwise. The test
// is against the shape, so the cut corner of the widget does not count as the tab.
bool TGraphicTab::Contient(const QPoint& point, bool client) const
{
    const QPoint p = client ? point : mapFromGlobal(point);
    return CreerRegion().contains(p);
}

// PositionMenu puts this tab's menu right against its lower edge, so there is no gap to cover; a
// tab that opens its menu lower must override both.
bool TGraphicTab::DansZoneMenu(const QPoint&) const
{
    return false;
}

TColor TGraphicTab::CouleurSurvol() const
{
    return FObjet->CouleurActive();
}

// Gives the top of the text line, not its baseline; paintEvent adds the ascent. With a height of
// 20 and a font 16 high, y is 2.
QPoint TGraphicTab::PositionTexte(const QFontMetrics& mesure) const
{
    return QPoint(static_cast<int>(FControle->MargeTexte), height() / 2 - mesure.height() / 2);
}

QPoint TGraphicTab::PositionMenu() const
{
    return mapToGlobal(QPoint(0, height()));
}

void TGraphicTab::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QRegion forme = CreerRegion();
    TColor fond = FControle->CouleurNonSelectionne;
    // isEnabled also counts disabled parents, so a tab is drawn grey when its window is disabled,
    // even though the current object stays the same.
    const bool actif = isEnabled() && FControle->isEnabled();
    if (actif && EstCourant())
        fond = FObjet->CouleurActive();
    else if (actif && FSurvole)
        fond = CouleurSurvol();
    // Only the background is clipped to the shape; the caption and Peindre draw with clipping off.
    peintre.setClipRegion(forme);
    peintre.fillRect(rect(), QCouleur(fond));
    peintre.setClipping(false);
    QFont police = PoliceCourante();
    QColor couleur = EstCourant() ? FControle->CouleurOngletActif
                     : FSurvole   ? FControle->CouleurOngletMouseOn
                                  : FControle->CouleurPolice;
    if (!actif) {
        police = FControle->font();
        police.setBold(false);
        police.setItalic(false);
        police.setUnderline(false);
        couleur = QColor(0x80, 0x80, 0x80);
    }
    peintre.setFont(police);
    peintre.setPen(couleur);
    const QFontMetrics mesure(police);
    const QPoint position = PositionTexte(mesure);
    peintre.drawText(position.x(), position.y() + mesure.ascent(), FCaption);
    Peindre(peintre);
}

// Called last by paintEvent, with the caption's font and pen still set. The plain tab adds
// nothing.
void TGraphicTab::Peindre(QPainter&)
{
}

// A press outside the shape leaves FPresse false, so the release that follows does nothing. While
// FPresse is true, Tic neither opens nor closes a menu.
void TGraphicTab::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && Contient(e->position().toPoint(), true))
        FPresse = true;
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !FPresse)
        return;
    FPresse = false;
    Cliquer();
}

void TGraphicTab::Cliquer()
{
    if (!isEnabled() || !FControle->isEnabled() || EstCourant())
        return;
    if (!FControle->PeutActiverPage(this))
        return;
    // Stops the hover count, otherwise the menu could drop down over the tab just clicked.
    TUTabTimer::Instance().Arreter();
    const bool accepte = FObjet->Activer(false, true);
    raise();
    // The width of a tab depends on whether it is current, so the strip is laid out again before
    // the page is announced. A refused activation does neither.
    if (accepte) {
        FControle->Disposer();
        FControle->PageActivee(this, false);
    }
}

void TGraphicTab::SurvolChange(bool dedans)
{
    dedans ? Entrer() : Quitter();
}

void TGraphicTab::Entrer()
{
    if (!isEnabled() || !FControle->isEnabled())
        return;
    // Quitter stops the shared timer, so the other tabs must be left before Demarrer arms it for
    // this one. A tab whose menu is still visible ignores the call and keeps its highlight.
    for (TGraphicTab* autre : FControle->ListeOnglets())
        if (autre != this && autre->FSurvole)
            autre->Quitter();
    FSurvole = true;
    if (FControle->OnPageEnter)
        FControle->OnPageEnter(FControle, FObjet);
    update();
    TUTabTimer::Instance().Demarrer(this);
}

// Ends the highlight when the mouse leaves, when another tab is entered, when Tic finds the
// pointer gone or when the menu has closed.
void TGraphicTab::Quitter()
{
    if (!isEnabled())
        return;
    // The tab stays highlighted while its drop-down is open.
    if (FMenu && FMenu->isVisible())
        return;
    TUTabTimer& minuterie = TUTabTimer::Instance();
    minuterie.Arreter();
    minuterie.TempsSurvol = 0;
    FSurvole = false;
    if (FControle->OnPageLeave)
        FControle->OnPageLeave(FControle, FObjet);
    update();
}

void TGraphicTab::contextMenuEvent(QContextMenuEvent* e)
{
    // When the point is outside the shape no menu opens, the event stays unaccepted and Qt offers
    // it to the parent widget.
    e->setAccepted(AfficherMenu(e->pos()));
}

bool TGraphicTab::AfficherMenu(const QPoint& point)
{
    if (!Contient(point, true))
        return false;
    QPointer<TQxPopupMenu> menu = CreerMenu();
    // Set before Popup because the hover timer can tick while the menu is open, and Tic, Quitter
    // and MenuOuvert rely on FMenu to know it.
    FMenu = menu;
    const QPoint position = PositionMenu();
    // A handler run from the menu may free the tab, and the menu with it.
    QPointer<TGraphicTab> garde(this);
    // Popup runs the menu's own loop, so the lines after it deal with a menu that has already
    // closed.
    menu->Popup(position.x(), position.y());
    // The menu cannot go inside its own close notification: later.
    if (menu)
        menu->deleteLater();
    if (garde)
        FMenu = nullptr;
    return true;
}

TQxPopupMenu* TGraphicTab::CreerMenu()
{
    auto* menu = new TQxPopupMenu(this);
    menu->setObjectName(TexteObjet(FObjet->Identifiant()));
    // The shifts are saturation first, then lightness: the bar is the border colour made 30 duller
    // and 7 darker, the far end of the gradient the light colour made 30 stronger and 7 lighter.
    const TColor barre = CouleurDecalee(FObjet->CouleurBordure(), -30, -7);
    const TColor fin = CouleurDecalee(FObjet->CouleurClaire(), 30, 7);
    TReglagesMenu& r = menu->Reglages;
    r.BarColor = barre;
    r.Color = barre;
    r.EndGradientColor = fin;
    r.Degrade = true;
    r.BorderColor = FObjet->CouleurBordure();
    r.CheckedColor = FObjet->CouleurBordure();
    r.SelectedColor = FObjet->CouleurSelection();
    r.SelectedBorderColor = FObjet->CouleurSelection();
    r.SeparatorColor = FObjet->CouleurSelection();
    menu->Alignment = TPopupAlignment::paLeft;
    r.MenuItemHeight = 20;
    r.BarWidth = 26;
    r.FlatMenu = true;
    menu->PositionnementLikeBarMenu = true;
    // Runs however the menu gets closed, by Tic or by the user. It captures nothing, so it does
    // not depend on the tab still being there.
    menu->OnPopupClosed = [](QObject*) { TUTabTimer::Instance().MenuFerme(); };
    RemplirMenu(menu, FObjet, nullptr);
    return menu;
}

// Adds the visible children of the object, then calls itself for each of them with the new entry
// as parent; a null parent means the top level of the menu. A hidden child is skipped with its
// whole subtree, and the descent ends where SousObjets is null.
void TGraphicTab::RemplirMenu(TQxPopupMenu* menu, TObjetAffichage* objet, TQxMenuItem* parent)
{
    TCollectionAffichage* enfants = objet->SousObjets();
    if (enfants == nullptr)
        return;
    for (int32_t i = 0; i < enfants->Nombre(); ++i) {
        TObjetAffichage* enfant = enfants->Element(i);
        if (!enfant->Visible)
            continue;
        QString caption = TexteObjet(enfant->Libelle);
        if (caption.isEmpty())
            caption = TexteObjet(enfant->Identifiant()) + QStringLiteral(" Oubli de la description !");
        TQxMenuItem* element = parent != nullptr ? parent->Ajouter(caption) : menu->Ajouter(caption);
        if (const TIconeAffichage* icone = enfant->Icone(); icone != nullptr && icone->Image)
            element->Bitmap = *icone->Image;
        if (FControle->CocheSurMenuObjetCourant && enfant->EstCourant()) {
            element->setCheckable(true);
            element->setChecked(true);
        }
        element->Donnee = enfant;
        // Only an entry that opens no submenu gets a click handler. An object whose children are
        // all hidden counts as such and can be activated.
        const bool avecEnfantsVisibles = enfant->SousObjets() != nullptr && enfant->SousObjets()->NombreVisibles() > 0;
        if (!avecEnfantsVisibles) {
            // The strip is watched by a QPointer, but the child is a raw pointer and must live as
            // long as the menu.
            QPointer<TQxControleCollectionAffichage> controle(FControle);
            element->OnClick = [controle, enfant] {
                if (PlacementBoutonsEnCours || !controle)
                    return;
                // The tabs themselves are kept; Actualiser(true) lays them out again for the new
                // current object and announces the page.
                if (enfant->Activer(true, true))
                    controle->Actualiser(true);
            };
        }
        RemplirMenu(menu, enfant, element);
    }
}

// ---- TUTabTimer

TUTabTimer::TUTabTimer()
{
    // Tic adds 100 to TempsSurvol at each tick, so this interval and that step must change
    // together.
    Minuterie.setInterval(100);
    connect(&Minuterie, &QTimer::timeout, this, &TUTabTimer::Tic);
    Horloge = [] {
        static QElapsedTimer depart;
        if (!depart.isValid())
            depart.start();
        // Never 0: 0 stands for no drop-down closed yet.
        return depart.elapsed() + 1;
    };
    PositionCurseur = [] { return QCursor::pos(); };
    OuvrirMenu = [](TGraphicTab* onglet) {
        QPointer<TGraphicTab> garde(onglet);
        // With the tab as context, the call is dropped if the tab dies first. The pointer is read
        // again when the call runs, so nothing opens if it has left the tab meanwhile, and the
        // MenuOuvert test stops a second queued request from opening another menu.
        QTimer::singleShot(0, onglet, [garde] {
            if (garde && !garde->MenuOuvert())
                garde->AfficherMenu(garde->mapFromGlobal(TUTabTimer::Instance().PositionCurseur()));
        });
    };
}

TUTabTimer& TUTabTimer::Instance()
{
    // Lives as long as the application object, which frees it.
    static QPointer<TUTabTimer> instance;
    if (!instance) {
        instance = new TUTabTimer;
        instance->setParent(qApp);
    }
    return *instance;
}

void TUTabTimer::Demarrer(TGraphicTab* onglet)
{
    TempsSurvol = 0;
    Onglet = onglet;
    Minuterie.start();
}

void TUTabTimer::Arreter()
{
    Minuterie.stop();
    Onglet = nullptr;
}

// Past the two guards, a tick does one of three things: with the menu open it keeps or closes it,
// with the pointer gone it leaves the tab, and with the pointer on the tab it counts time or opens
// the menu.
void TUTabTimer::Tic()
{
    TGraphicTab* onglet = Onglet;
    if (onglet == nullptr) {
        Minuterie.stop();
        return;
    }
    if (onglet->FPresse || onglet->FEnDestruction)
        return;
    const QPoint curseur = PositionCurseur();
    if (onglet->FMenu && onglet->FMenu->isVisible()) {
        // Contient only compares coordinates. The widget under the pointer must also be the strip
        // or one of its children, or a window lying over the tab would pass for it.
        QWidget* dessous = QApplication::widgetAt(curseur);
        const bool surLaBande = dessous != nullptr
                                && (dessous == onglet->FControle || dessous->parentWidget() == onglet->FControle);
        if ((surLaBande && onglet->Contient(curseur, false)) || onglet->DansZoneMenu(curseur))
            return;
        // Elsewhere than on a menu: the drop-down closes.
        if (qobject_cast<QMenu*>(dessous) == nullptr)
            onglet->FMenu->close();
        return;
    }
    // The pointer can be in the widget's rectangle yet outside the tab's shape, where Qt reports
    // no leave; this test ends the highlight there too.
    if (!onglet->Contient(curseur, false)) {
        onglet->Quitter();
        return;
    }
    // With a Delai of 1500 and a menu closed at 5000, a tick at 6400 opens the next menu at once,
    // while one at 6500 goes back to counting.
    if (DerniereFermeture == 0 || Horloge() - DerniereFermeture >= Delai) {
        // The first 15 ticks bring TempsSurvol from 0 to 1500 and the 16th opens the menu.
        if (TempsSurvol >= Delai)
            OuvrirMenu(onglet);
        else
            TempsSurvol += 100;
    } else {
        // Sliding from tab to tab, as on a menu bar.
        OuvrirMenu(onglet);
    }
}

// If the pointer is still on the tab, the highlight stays but the timer stops, so hovering does
// not reopen the menu until the tab is entered again.
void TUTabTimer::MenuFerme()
{
    if (Onglet && !Onglet->Contient(PositionCurseur(), false)) {
        // Quitter clears Onglet through Arreter, hence the local copy. FMenu is cleared first
        // because Quitter does nothing while the menu still reports itself visible.
        TGraphicTab* onglet = Onglet;
        onglet->FMenu = nullptr;
        onglet->Quitter();
    }
    Onglet = nullptr;
    Minuterie.stop();
    DerniereFermeture = Horloge();
}

// ---- TQxControleCollectionAffichage

TQxControleCollectionAffichage::TQxControleCollectionAffichage(QWidget* parent) : QWidget(parent)
{
    QFont police(QStringLiteral("Arial"), 9);
    setFont(police);
    police.setBold(true);
    FontOngletActif = police;
    FontOngletMouseOn = police;
    ClasseOnglets = [](TQxControleCollectionAffichage* controle, TObjetAffichage* objet) {
        return new TGraphicTab(controle, objet);
    };
    // Called from this constructor, HauteurSupplementaire gives this class's own 3, so the strip
    // is 23 high. A derived class that overrides it must call SetHauteurOnglet from its own
    // constructor.
    SetHauteurOnglet(20);
}

TQxControleCollectionAffichage::~TQxControleCollectionAffichage()
{
    // The tabs are children, deleted only later by QWidget's destructor; the timer must let go of
    // them before the strip is gone.
    TUTabTimer& minuterie = TUTabTimer::Instance();
    if (minuterie.Onglet && minuterie.Onglet->Controle() == this)
        minuterie.Arreter();
}

void TQxControleCollectionAffichage::SetHauteurOnglet(uint32_t hauteur)
{
    // Stored before the resize, which can lead through resizeEvent to Disposer, where this height
    // is read.
    FHauteurOnglet = hauteur;
    resize(width(), static_cast<int>(hauteur) + HauteurSupplementaire());
    for (TGraphicTab* onglet : FOnglets)
        onglet->resize(onglet->width(), static_cast<int>(hauteur));
}

void TQxControleCollectionAffichage::SetColor(TColor couleur)
{
    FColor = couleur;
    update();
}

void TQxControleCollectionAffichage::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FColor));
}

TGraphicTab* TQxControleCollectionAffichage::NouvelOnglet(TObjetAffichage* objet)
{
    TGraphicTab* onglet = ClasseOnglets(this, objet);
    // A child made after its parent is already on screen stays hidden until shown.
    onglet->show();
    return onglet;
}

TGraphicTab* TQxControleCollectionAffichage::OngletDe(const TObjetAffichage* objet) const
{
    for (TGraphicTab* onglet : FOnglets)
        if (onglet->Objet() == objet)
            return onglet;
    return nullptr;
}

TGraphicTab* TQxControleCollectionAffichage::OngletCourant() const
{
    return FCollection != nullptr ? OngletDe(FCollection->Courant()) : nullptr;
}

void TQxControleCollectionAffichage::ViderOnglets()
{
    // The member list is emptied before the first delete, so code run by a tab's destruction finds
    // no dead tab in it.
    std::vector<TGraphicTab*> onglets;
    onglets.swap(FOnglets);
    for (TGraphicTab* onglet : onglets)
        delete onglet;
}

void TQxControleCollectionAffichage::AffecterCollection(TCollectionAffichage* collection)
{
    FCollection = collection;
    TUTabTimer::Instance().Arreter();
    ViderOnglets();
    if (collection == nullptr)
        return;
    TObjetAffichage* courant = collection->Courant();
    // A disabled strip keeps no current object, so none is chosen for it. Otherwise a current
    // object that is missing, hidden or inactive is replaced.
    const bool choisir = ActifPropre() && (courant == nullptr || !courant->Visible || !courant->Actif);
    bool premier = true;
    for (int32_t i = collection->Nombre() - 1; i >= 0; --i) {
        TObjetAffichage* objet = collection->Element(i);
        if (!objet->Visible)
            continue;
        FOnglets.push_back(NouvelOnglet(objet));
        // The loop runs backwards, so the choice falls on the last visible object: with A, B and a
        // hidden C, B becomes current.
        if (premier && choisir)
            collection->FixerCourant(objet);
        premier = false;
    }
    TGraphicTab* ongletCourant = OngletCourant();
    Disposer();
    if (ongletCourant != nullptr)
        PageActivee(ongletCourant, true);
}

// With garderOnglets the tabs stay and only the layout and the page announcement are redone.
// Without it the tabs are matched to the visible objects again: going from A, B to B, C keeps B's
// tab, creates C's and deletes A's.
void TQxControleCollectionAffichage::Actualiser(bool garderOnglets)
{
    if (FCollection == nullptr)
        return;
    if (!garderOnglets) {
        std::vector<TGraphicTab*> garde;
        std::vector<TGraphicTab*> anciens = FOnglets;
        for (int32_t i = FCollection->Nombre() - 1; i >= 0; --i) {
            TObjetAffichage* objet = FCollection->Element(i);
            if (!objet->Visible)
                continue;
            TGraphicTab* onglet = nullptr;
            if (auto it = std::find_if(anciens.begin(), anciens.end(), [objet](TGraphicTab* o) { return o->Objet() == objet; });
                it != anciens.end()) {
                onglet = *it;
                anciens.erase(it);
                onglet->setEnabled(objet->Actif && ActifPropre());
            } else {
                onglet = NouvelOnglet(objet);
            }
            garde.push_back(onglet);
        }
        // The new list is in place before the leftover tabs are deleted, so FOnglets never holds a
        // deleted one.
        FOnglets = garde;
        for (TGraphicTab* onglet : anciens)
            delete onglet;
    }
    if (TGraphicTab* courant = OngletCourant()) {
        courant->raise();
        Disposer();
        PageActivee(courant, false);
    }
    Disposer();
}

void TQxControleCollectionAffichage::Disposer()
{
    const int chevauchement = static_cast<int>(Chevauchement);
    int necessaire = 8;
    // Measured with long captions whatever the present mode, so that the strip can return to them
    // when it widens. Tabs of 80 and 60 with an overlap of 5 need 8 + 80 + 55 = 143; a strip
    // exactly 143 wide already takes the short ones.
    for (size_t i = 0; i < FOnglets.size(); ++i)
        necessaire += std::max(40, FOnglets[i]->LargeurPour(0)) - (i > 0 ? chevauchement : 0);
    const int mode = necessaire < width() ? 0 : 1;
    const bool change = mode != FModeLibelle;
    FModeLibelle = mode;
    for (TGraphicTab* onglet : FOnglets) {
        onglet->SetCaption(onglet->LibellePour(mode));
        onglet->resize(std::max(40, onglet->LargeurPour(mode)), static_cast<int>(FHauteurOnglet));
    }
    // Either way, index 0 ends up rightmost. For widths of 80 and 60 and an overlap of 5, a
    // right-aligned strip 300 wide puts them at 212 and 157; a left-aligned one puts the 60 at 8
    // and the 80 at 63.
    if (Alignement == TAlignment::taRightJustify) {
        int x = width() - 8;
        for (size_t i = 0; i < FOnglets.size(); ++i) {
            x -= FOnglets[i]->width();
            if (i > 0)
                x += chevauchement;
            FOnglets[i]->move(x, 3);
        }
    } else {
        int x = 8;
        for (size_t i = FOnglets.size(); i-- > 0;) {
            if (i + 1 < FOnglets.size())
                x -= chevauchement;
            FOnglets[i]->move(x, 3);
            x += FOnglets[i]->width();
        }
    }
    OrdonnerOnglets();
    // Called only once the tabs have their final places, since an override may position other
    // widgets from them.
    if (change)
        ModeLibelleChange();
    update();
}

// Each tab is raised over the one before it in the list, so where two overlap the left one covers
// the right one; the current tab goes on top of both neighbours.
void TQxControleCollectionAffichage::OrdonnerOnglets()
{
    for (TGraphicTab* onglet : FOnglets)
        onglet->raise();
    if (TGraphicTab* courant = OngletCourant())
        courant->raise();
}

bool TQxControleCollectionAffichage::PeutActiverPage(TGraphicTab* onglet)
{
    if (PlacementBoutonsEnCours)
        return false;
    // Starts true, so without a handler the activation is allowed.
    bool activer = true;
    if (OnQueryPageActivate)
        OnQueryPageActivate(this, onglet->Objet(), activer);
    return activer;
}

void TQxControleCollectionAffichage::PageActivee(TGraphicTab* onglet, bool)
{
    if (OnPageActivate)
        OnPageActivate(this, onglet->Objet());
}

void TQxControleCollectionAffichage::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Only the strip's own state counts: the enabled state its window passes down (a dialog disabling
    // the main window) keeps the current object, its tab and its display buttons.
    if (e->type() != QEvent::EnabledChange || ActifPropre() == FActifPropre)
        return;
    const bool actif = ActifPropre();
    FActifPropre = actif;
    for (TGraphicTab* onglet : FOnglets)
        onglet->setEnabled(actif && onglet->Objet()->Actif);
    // Disabling the strip drops the current object. Enabling it again does not choose another;
    // AffecterCollection does that.
    if (!actif && FCollection != nullptr)
        FCollection->FixerCourant(nullptr);
    Disposer();
}

void TQxControleCollectionAffichage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new width can switch between long and short captions and moves right-aligned tabs.
    Disposer();
}
