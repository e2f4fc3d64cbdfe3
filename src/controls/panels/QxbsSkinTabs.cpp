/*
 * Draws a tab control in the skin's colours, with a custom tab bar, tiled or plain pages and a
 * variant that folds. The bar tracks the mouse and hands its painting back to the page control,
 * which also supplies the font and height it measures tabs with. A skin notification sets the
 * colours, then the font and tab height. FTabIndex, kept in step with Qt's current page, decides
 * which tab is drawn selected. The folding variant shows or hides the pages' contents and leaves
 * the change of height to its owner.
 */
#include "controls/panels/QxbsSkinTabs.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStackedWidget>

#include <cmath>

namespace {

// Null for a missing skin, an empty one or one without the entry, so callers need test only the
// result.
const TElementSkin* EntreeSkinOnglets(TQxbsSkinData* skin)
{
    return skin != nullptr && !skin->EstVide() ? skin->Element("tab") : nullptr;
}

} // namespace

// ---- TQxbsSkinTabSheet

TQxbsSkinTabSheet::TQxbsSkinTabSheet(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

TQxbsSkinPageControl* TQxbsSkinTabSheet::PageControl() const
{
    // Climbs beyond the direct parent because QTabWidget keeps its pages in an inner stacked
    // widget. Null until the sheet has been put in a page control.
    for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget())
        if (auto* c = qobject_cast<TQxbsSkinPageControl*>(p))
            return c;
    return nullptr;
}

void TQxbsSkinTabSheet::SetBorderWidth(int32_t largeur)
{
    // Inside a page control the margin must clear the outline and its rounded corners. With the
    // control's initial border of 3 and radius of 7, the minimum is 3 + round(2.1) = 5, so asking
    // for 0 gives 5. Outside one, only negative widths are raised, to 0.
    int32_t minimum = 0;
    if (TQxbsSkinPageControl* c = PageControl())
        minimum = static_cast<int32_t>(c->Arrondi().LargeurBordure()) +
                  static_cast<int32_t>(std::lround(0.3 * c->Arrondi().RayonCourbure()));
    FBorderWidth = std::max(minimum, largeur);
    setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
    update();
}

void TQxbsSkinTabSheet::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter peintre(this);
    TQxbsSkinPageControl* c = PageControl();
    TQxbsSkinData* skin = c != nullptr ? c->QxSkinData() : nullptr;
    const TElementSkin* entree = EntreeSkinOnglets(skin);
    const QImage fond = entree != nullptr ? entree->Image("client") : QImage();
    if (!fond.isNull() && fond.width() > 0 && fond.height() > 0) {
        // The <= adds the partly visible last tile: a width of 250 with tiles of 100 draws at 0,
        // 100 and 200. What goes past the edge is clipped.
        for (int i = 0; i <= width() / fond.width(); ++i)
            for (int j = 0; j <= height() / fond.height(); ++j)
                peintre.drawImage(i * fond.width(), j * fond.height(), fond);
        return;
    }
    // The page control's outline shows around it.
    peintre.fillRect(rect().adjusted(3, 3, -3, -3),
                     QCouleur(c != nullptr && c->QxSkinData() != nullptr ? c->CouleurFond() : clBtnFace));
}

void TQxbsSkinTabSheet::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The tab shows greyed.
    if (e->type() == QEvent::EnabledChange)
        if (TQxbsSkinPageControl* c = PageControl()) {
            c->update();
            c->tabBar()->update();
        }
}

// ---- TQxBarreOnglets

TQxBarreOnglets::TQxBarreOnglets(TQxbsSkinPageControl* controle) : QTabBar(controle), FControle(controle)
{
    // Without tracking, Qt sends moves only while a button is held, and the hot tab would not
    // follow the pointer.
    setMouseTracking(true);
    setDrawBase(false);
    setExpanding(false);
}

QSize TQxBarreOnglets::tabSizeHint(int index) const
{
    // Measured in the font the tab is drawn in, bold as a hot or selected tab is.
    QFont gras = FControle->PoliceOnglets();
    gras.setBold(true);
    // A bold text of 50 pixels and a radius of 10 give 76. Measuring in bold keeps the width
    // steady when a tab turns hot or selected.
    const int largeur = QFontMetrics(gras).horizontalAdvance(tabText(index)) + FControle->QxRayonCourbure() + 16;
    return {largeur, FControle->HauteurOnglets()};
}

void TQxBarreOnglets::paintEvent(QPaintEvent* e)
{
    if (!FControle->QxMode()) {
        QTabBar::paintEvent(e);
        return;
    }
    if (width() <= 0 || height() <= 0)
        return;
    QPainter peintre(this);
    FControle->DessinerOnglets(peintre);
}

void TQxBarreOnglets::mouseMoveEvent(QMouseEvent* e)
{
    QTabBar::mouseMoveEvent(e);
    // tabAt gives -1 beside the tabs, the value that also means no hot tab.
    const int chaud = tabAt(e->position().toPoint());
    if (chaud != FChaud) {
        FChaud = chaud;
        update();
    }
}

void TQxBarreOnglets::mouseReleaseEvent(QMouseEvent* e)
{
    const int sous = tabAt(e->position().toPoint());
    // Worked out before the base class handles the release, since some styles switch tabs there
    // and the new tab would pass for the one already current. Where the style switches on press,
    // the newly chosen tab does count, so ClicOngletCourant may follow a currentChanged for the
    // same click.
    const bool courant = e->button() == Qt::LeftButton && sous >= 0 && sous == currentIndex();
    QTabBar::mouseReleaseEvent(e);
    if (courant)
        FControle->ClicOngletCourant();
}

void TQxBarreOnglets::leaveEvent(QEvent* e)
{
    QTabBar::leaveEvent(e);
    FChaud = -1;
    update();
}

// ---- TQxbsSkinPageControl

TQxbsSkinPageControl::TQxbsSkinPageControl(QWidget* parent)
    : QTabWidget(parent), TSkinnableBSDelegue(this), FArrondi(this), FBarre(new TQxBarreOnglets(this))
{
    DeleguerA(&FArrondi);
    // QTabWidget needs its bar replaced before the first page is added.
    setTabBar(FBarre);
    setDocumentMode(true);
    // Qt no longer clears the background, so paintEvent must cover the whole widget: the strip
    // beside the tabs, then the display area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFont(QStringLiteral("Arial"), 8));
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetRayonCourbure(7);
    FArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(3);
    FArrondi.SetAReconstruire(true);
    // The callback captures this, which is why the destructor removes it. Colours are applied
    // first, then font and tab height.
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) {
        AppliquerCouleursSkin(s);
        ChangerSkin(s);
    });
    // Keeps FTabIndex right when the page changes by a click or through Qt's own calls, not just
    // through SetTabIndex.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        FTabIndex = index;
        FBarre->OublierChaud();
        update();
    });
}

TQxbsSkinPageControl::~TQxbsSkinPageControl()
{
    // FSkin outlives this body; with the callback gone, a late notification cannot reach an object
    // being destroyed.
    FSkin.SetNotificationSkin(nullptr);
}

void TQxbsSkinPageControl::SetQxMode(bool mode)
{
    FQxMode = mode;
    FBarre->update();
    update();
}

void TQxbsSkinPageControl::SetQxRayonCourbure(int32_t rayon)
{
    // Shapes and widens the tabs only; the outline around the pages has its own radius in
    // FArrondi.
    FQxRayonCourbure = rayon;
    FBarre->update();
}

void TQxbsSkinPageControl::SetTabHeight(int32_t hauteur)
{
    FTabHeight = hauteur;
    // The bar measures its tabs again.
    FBarre->setFont(FBarre->font());
    FBarre->adjustSize();
    FBarre->update();
}

int32_t TQxbsSkinPageControl::HauteurOnglets() const
{
    // Zero or less selects the default height.
    return FTabHeight > 0 ? FTabHeight : DefaultItemHeight;
}

int32_t TQxbsSkinPageControl::AjouterPage(TQxbsSkinTabSheet* page, const QString& titre)
{
    const int32_t index = addTab(page, titre);
    // Before addTab the sheet had no page control above it, so its width met no minimum. Setting
    // the same width again applies it.
    page->SetBorderWidth(page->BorderWidth());
    return index;
}

TQxbsSkinTabSheet* TQxbsSkinPageControl::PageVisible(int32_t i) const
{
    int32_t n = 0;
    // i counts visible tabs only, as n grows just for those. With the middle of three tabs hidden,
    // PageVisible(1) is the third page. Past the last visible tab, or for a page of another class,
    // the result is null.
    for (int k = 0; k < count(); ++k)
        if (FBarre->isTabVisible(k) && n++ == i)
            return qobject_cast<TQxbsSkinTabSheet*>(widget(k));
    return nullptr;
}

void TQxbsSkinPageControl::SetTabIndex(int32_t index)
{
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    // An index out of range leaves Qt's current page in place but sets -1, so no tab is drawn
    // selected. Set after setCurrentIndex, whose signal also writes FTabIndex.
    FTabIndex = index >= 0 && index < count() ? index : -1;
    FBarre->OublierChaud();
    FBarre->update();
    update();
}

bool TQxbsSkinPageControl::AEntreeSkin() const
{
    return EntreeSkinOnglets(QxSkinData()) != nullptr;
}

void TQxbsSkinPageControl::AppliquerCouleursSkin(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    FCouleurFond = jeu.Couleurs[0];
    FCouleurOnglet = jeu.Couleurs[5];
    FCouleurOngletSelectionne = jeu.Couleurs[3];
    // Text on disabled pages swaps the two tab colours: 5 on the selected tab filled with 3, and 3
    // on the others filled with 5.
    FCouleurTexteSelectionneInactif = jeu.Couleurs[5];
    FCouleurTexteInactif = jeu.Couleurs[3];
    FArrondi.CouleurBordure().SetCouleurActive(jeu.Couleurs[3]);
    FArrondi.CouleurBordure().SetCouleurInactive(jeu.Couleurs[3]);
    FBarre->update();
    update();
}

void TQxbsSkinPageControl::ChangerSkin(TQxbsSkinData* skin)
{
    const TElementSkin* entree = EntreeSkinOnglets(skin);
    // A height of 0 means the entry sets no font; the present font and tab height then stay.
    if (entree == nullptr || !UseSkinFont() || entree->HauteurPolice == 0)
        return;
    // Heights are the skin's negative pixel heights: two pixels less, and tabs 6 pixels taller than the text.
    QFont police = font();
    if (!entree->NomPolice.isEmpty())
        police.setFamily(entree->NomPolice);
    // A skin height of -11 gives 9 pixels; the floor of 1 keeps the size valid for Qt when the
    // height is tiny.
    police.setPixelSize(std::max(std::abs(entree->HauteurPolice) - 2, 1));
    police.setBold((entree->StylePolice & 1) != 0);
    police.setItalic((entree->StylePolice & 2) != 0);
    setFont(police);
    FBarre->setFont(police);
    // The height is negative, so subtracting adds: -11 gives tabs of 17 pixels.
    SetTabHeight(6 - entree->HauteurPolice);
}

// A rectangle with only its top right corner rounded, joined from three pieces. For 80 × 20 and a
// radius of 10: a block 70 wide at full height, a circle 20 across at x 60, and a 10 × 10 square
// at (70, 10) that fills the lower right. The square is dropped when the radius reaches the tab's
// height.
QRegion TQxbsSkinPageControl::FormeOnglet(int32_t w, int32_t h, int32_t rayon)
{
    QRegion forme(0, 0, std::max(w - rayon, 0), h);
    forme += QRegion(w - 2 * rayon, 0, 2 * rayon, 2 * rayon, QRegion::Ellipse);
    if (rayon < h)
        forme += QRegion(w - rayon, rayon, rayon, h - rayon);
    return forme;
}

QRect TQxbsSkinPageControl::ZoneAffichage() const
{
    QRect zone = rect();
    // With no page or a hidden bar, the area is the whole widget.
    if (count() > 0 && FBarre->isVisible())
        zone.setTop(FBarre->geometry().bottom() + 1);
    return zone;
}

void TQxbsSkinPageControl::DessinerZoneAffichage(QPainter& peintre)
{
    const QRect zone = ZoneAffichage();
    peintre.fillRect(zone, QCouleur(QxSkinData() != nullptr ? FCouleurFond : clBtnFace));
    FArrondi.Appliquer(false, peintre, zone, FRegion);
}

void TQxbsSkinPageControl::DessinerOnglets(QPainter& peintre)
{
    if (count() == 0)
        return;
    peintre.fillRect(FBarre->rect(), QCouleur(QxSkinData() != nullptr ? FCouleurFond : clBtnFace));
    // FTabIndex rather than Qt's index, so that -1 leaves the tabs unselected.
    const int32_t courant = FTabIndex;
    for (int i = 0; i < count(); ++i)
        if (FBarre->isTabVisible(i))
            DessinerOnglet(peintre, i, FBarre->tabRect(i), i == FBarre->OngletChaud(), i == courant);
    // The current tab once more, over its neighbours.
    if (courant >= 0 && courant < count() && FBarre->isTabVisible(courant))
        DessinerOnglet(peintre, courant, FBarre->tabRect(courant), courant == FBarre->OngletChaud(), true);
}

// Shared by tabSizeHint and DessinerOnglet so that measured and drawn text agree. With UseSkinFont
// on, a skin lacking the entry gives Arial at 12 pixels, and an entry naming a family gives that
// family at its full height, -11 meaning 11 pixels. Otherwise the control's own font is used.
QFont TQxbsSkinPageControl::PoliceOnglets() const
{
    QFont police = font();
    const TElementSkin* e = EntreeSkinOnglets(QxSkinData());
    if (UseSkinFont() && e == nullptr) {
        police = QFont(QStringLiteral("Arial"));
        police.setPixelSize(12);
    } else if (UseSkinFont() && e != nullptr && !e->NomPolice.isEmpty()) {
        police.setFamily(e->NomPolice);
        if (e->HauteurPolice != 0)
            police.setPixelSize(std::abs(e->HauteurPolice));
    }
    return police;
}

void TQxbsSkinPageControl::DessinerOnglet(QPainter& peintre, int32_t i, const QRect& rect, bool chaud,
                                          bool selectionne)
{
    if (i < 0 || i >= count())
        return;
    const int w = rect.width();
    const int h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    const bool entree = AEntreeSkin();
    const bool focus = hasFocus() || FBarre->hasFocus();
    // The tab is built off screen on the background colour, which remains visible outside the
    // rounded shape.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QCouleur(entree ? FCouleurFond : clBtnFace));
    {
        QPainter p(&image);
        // Without a skin entry the fill depends on hot, selected and focus; with one it depends on
        // selection alone, and a hot tab differs only by its text.
        TColor couleur = clBtnFace;
        if (!entree) {
            if (chaud && !selectionne)
                couleur = 0xD2BDB6;
            else if (selectionne)
                couleur = focus ? 0xB59385 : 0xD2BDB6;
        } else
            couleur = selectionne ? FCouleurOngletSelectionne : FCouleurOnglet;
        const QRegion forme = FormeOnglet(w, h, FQxRayonCourbure);
        p.setClipRegion(forme);
        p.fillRect(image.rect(), QCouleur(couleur));
        // The clip served the fill only; the focus frame, icon and text are drawn without it.
        p.setClipping(false);
        if (selectionne && focus) {
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(2, 2), QPoint(w - FQxRayonCourbure - 1, h - 3)));
        }
        QFont police = PoliceOnglets();
        const TElementSkin* e = EntreeSkinOnglets(QxSkinData());
        QWidget* page = widget(i);
        // A tab without a page counts as enabled.
        const bool pageActive = page == nullptr || page->isEnabled();
        TColor texte = clBlack;
        police.setBold(false);
        // The order decides: a hot tab that is not selected comes first, provided its page is
        // enabled, then disabled, then ordinary, and last the selected tab.
        if (chaud && !selectionne && pageActive) {
            texte = e != nullptr ? e->Couleur("hotfontcolor", clBlack) : clBlack;
            police.setBold(true);
        } else if (!isEnabled() || !pageActive) {
            texte = selectionne ? FCouleurTexteSelectionneInactif : FCouleurTexteInactif;
        } else if (!selectionne) {
            texte = e != nullptr ? e->Couleur("fontcolor", clBlack) : clBlack;
        } else {
            police.setBold(true);
            texte = e != nullptr ? e->Couleur(focus ? "focusfontcolor" : "activefontcolor", clBlack) : clBlack;
        }
        p.setFont(police);
        p.setPen(QCouleur(texte));
        const QIcon icone = tabIcon(i);
        if (!icone.isNull()) {
            const QPixmap pixmap = icone.pixmap(16, 16, pageActive ? QIcon::Normal : QIcon::Disabled);
            const int largeur = pixmap.width() + 2 + QFontMetrics(police).horizontalAdvance(tabText(i));
            // Centres icon, gap and text as one block: an icon of 16 and a text of 40 make 58, so
            // in a tab of 80 the icon starts at 11 and the text at 29.
            const int x = (w - largeur) / 2;
            p.drawPixmap(x, (h - pixmap.height()) / 2, pixmap);
            p.drawText(QRect(x + pixmap.width() + 2, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       tabText(i));
        } else
            p.drawText(image.rect(), Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
    }
    peintre.drawImage(rect.topLeft(), image);
}

void TQxbsSkinPageControl::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    if (!FSkin.EstActif())
        FSkin.ChercherSkinData();
    QPainter peintre(this);
    // The strip beside the tabs.
    if (count() > 0)
        peintre.fillRect(QRect(0, 0, width(), ZoneAffichage().top()),
                         QCouleur(QxSkinData() != nullptr ? FCouleurFond : clBtnFace));
    DessinerZoneAffichage(peintre);
}

void TQxbsSkinPageControl::resizeEvent(QResizeEvent* e)
{
    // The outline depends on the size, so it is marked for rebuilding before the next paint.
    FArrondi.SetAReconstruire(true);
    QTabWidget::resizeEvent(e);
    // The pages not shown take the shown one's size too: a window lays them out (and reads their sizes, as the
    // print forms' column chooser does for its printed zone) before the user opens them.
    if (QWidget* courante = currentWidget())
        for (int i = 0; i < count(); ++i)
            if (QWidget* page = widget(i); page != courante && page->geometry() != courante->geometry())
                page->setGeometry(courante->geometry());
}

// ---- TQxbsSkinPageControlPopup

TQxbsSkinPageControlPopup::TQxbsSkinPageControlPopup(QWidget* parent) : TQxbsSkinPageControl(parent)
{
    HauteurDeployee = height();
    BoutonDeploiement = new TQxFlatBoutonImage(this);
    BoutonDeploiement->resize(15, 15);
    BoutonDeploiement->SetGroupIndex(1);
    BoutonDeploiement->SetAllowAllUp(true);
    BoutonDeploiement->OnClick = [this](QObject*) { BasculerDeploiement(); };
    // Connected after the base class's own handler, so FTabIndex is already up to date here.
    // Choosing another tab of a folded control unfolds it.
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!Deploye)
            BasculerDeploiement();
        ActualiserBoutonDeploiement();
    });
}

void TQxbsSkinPageControlPopup::ApresChargement()
{
    FImageBouton = ChargerImageRessource(TClasseGraphique::Png, "DeployerPourListe");
    BoutonDeploiement->AffecterImage(&FImageBouton);
    BoutonDeploiement->resize(15, 15);
    // Leaves one free column at the right: in a width of 200 the button covers x 184 to 198.
    BoutonDeploiement->move(width() - BoutonDeploiement->width() - 1, 1);
    BoutonDeploiement->raise();
    // Adding the first page changes the current index and can unfold the control, so folding comes
    // last. SurDeploiement is not called here.
    Deployer(false);
}

void TQxbsSkinPageControlPopup::Deployer(bool valeur)
{
    Deploye = valeur;
    BoutonDeploiement->AffecterEnfonce(valeur);
    // PageVisible returns null past the last visible tab, so looping to count() is harmless. The
    // pages' direct child widgets are toggled, not the pages, and child windows are left alone.
    for (int i = 0; i < count(); ++i)
        if (TQxbsSkinTabSheet* page = PageVisible(i))
            for (QObject* o : page->children())
                if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow())
                    w->setVisible(valeur);
}

void TQxbsSkinPageControlPopup::BasculerDeploiement()
{
    Deployer(!Deploye);
    // The control does not change its own height: the owner can read HauteurNecessaire here, once
    // Deploye has its new value.
    if (SurDeploiement)
        SurDeploiement(this);
}

int32_t TQxbsSkinPageControlPopup::HauteurRepliee() const
{
    // Tabs of 17 and a tab radius of 10 give 17 + 20 + 5 = 42.
    return HauteurOnglets() + 2 * QxRayonCourbure() + 5;
}

int32_t TQxbsSkinPageControlPopup::HauteurNecessaire() const
{
    return Deploye ? HauteurDeployee : HauteurRepliee();
}

void TQxbsSkinPageControlPopup::ActualiserBoutonDeploiement()
{
    QWidget* page = currentWidget();
    BoutonDeploiement->setEnabled(page != nullptr && page->isEnabled());
}

void TQxbsSkinPageControlPopup::AppliquerCouleursSkin(TQxbsSkinData* skin)
{
    TQxbsSkinPageControl::AppliquerCouleursSkin(skin);
    // The picture is null until ApresChargement has loaded it; a skin arriving earlier has nothing
    // to recolour.
    if (skin == nullptr || FImageBouton.isNull())
        return;
    skin->RecolorerBitmaps({&FImageBouton}, TQxSkinListe::JeuCouleursListeParDefaut(), false);
    // The recoloured picture must be handed to the button again, and the button is then set back
    // to 15 × 15.
    BoutonDeploiement->AffecterImage(&FImageBouton);
    BoutonDeploiement->resize(15, 15);
}

void TQxbsSkinPageControlPopup::ClicOngletCourant()
{
    // Clicking the tab already current changes no index, so currentChanged cannot unfold the
    // control. The test also stops a click that has just unfolded it from folding it again.
    if (!Deploye)
        BasculerDeploiement();
}

void TQxbsSkinPageControlPopup::resizeEvent(QResizeEvent* e)
{
    TQxbsSkinPageControl::resizeEvent(e);
    BoutonDeploiement->move(width() - BoutonDeploiement->width() - 1, 1);
    BoutonDeploiement->raise();
}

void TQxbsSkinPageControlPopup::changeEvent(QEvent* e)
{
    TQxbsSkinPageControl::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        BoutonDeploiement->setEnabled(isEnabled());
}
