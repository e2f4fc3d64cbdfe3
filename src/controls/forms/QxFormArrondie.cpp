/*
 * Lays out and drives a frameless dialog made of a painted outline, an optional banner and a
 * client area. Changes of size, border or banner end in Disposer, which places both children and
 * marks the outline for rebuilding. Presses on the children are caught by the event filter, mapped
 * to the form and handed to mousePressEvent, where ZoneAuPoint chooses between a system move and a
 * system resize. Banner repaints are posted, so several property changes share one painting. The
 * banner comes from a hook and may be null, which is why its uses are tested.
 */
#include "controls/forms/QxFormArrondie.h"

#include "controls/base/Application.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The banner's repaint request, posted to the form.
const QEvent::Type TypeRedessinTitre = static_cast<QEvent::Type>(QEvent::User + 1);

// The enum's order is the index into FBoutons: btAide 0, btFermer 1, btConfiguration 2. Aide(),
// Fermer() and Configuration() read those fixed indices, so the order must not change alone.
int IndiceBouton(TBoutonTitre b)
{
    return static_cast<int>(b);
}

} // namespace

// One set shared by the forms and built on the first call. CreerTitre is read only while a form is
// constructed, so installing it later gives no banner to forms that exist already.
CrochetsFicheArrondie& CrochetsDeFicheArrondie()
{
    static CrochetsFicheArrondie crochets;
    return crochets;
}

// The origin is the client area's top-left corner, so the banner lies at negative y. The first
// match wins: the grip comes before the edges, and for a resizeable form an edge comes before the
// banner and its buttons.
TZoneFiche ZoneAuPoint(const TGeometrieFiche& g, QPoint point, bool boutonSousPoint)
{
    TZoneFiche zone = TZoneFiche::zfClient;
    if (g.Titre && g.RectTitre.contains(point))
        zone = boutonSousPoint ? TZoneFiche::zfBoutonTitre : TZoneFiche::zfTitre;
    if (!g.Resizeable)
        return zone;
    const int v = g.Titre ? 1 : 0;
    const int x = point.x(), y = point.y();
    if (g.Grip.contains(point))
        return TZoneFiche::zfGrip;
    if (std::abs(y + v * (g.HauteurTitre + 4) - g.Hauteur) < 8)
        return TZoneFiche::zfBas;
    if (std::abs(x - g.Largeur) < 8)
        return TZoneFiche::zfDroite;
    // With a banner 24 high this holds for y from -39 to -25. With a border of 4 the window's top
    // row is y = -32, so its first eight rows resize, including the upper rows of the banner.
    if (std::abs(y + v * (g.HauteurTitre + 8)) < 8)
        return TZoneFiche::zfHaut;
    if (std::abs(x) < 8)
        return TZoneFiche::zfGauche;
    return zone;
}

// ---- TZoneClientFiche

void TZoneClientFiche::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AlignerEnfants(this, rect());
}

bool TZoneClientFiche::event(QEvent* e)
{
    // Qt posts this when a child's size needs change, so aligned children are placed again even
    // though the area keeps its own size.
    if (e->type() == QEvent::LayoutRequest) {
        AlignerEnfants(this, rect());
        return true;
    }
    return QWidget::event(e);
}

// ---- TQxCustomFormArrondie

TQxCustomFormArrondie::TQxCustomFormArrondie(QWidget* owner) : TQxCustomFormArrondie(owner, false)
{
}

TQxCustomFormArrondie::TQxCustomFormArrondie(QWidget* owner, bool skinne)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The order matters: Disposer uses the outline and the client area created by the first call.
    // It is called explicitly because resizing a hidden widget delays its resize event until the
    // widget is shown.
    InitialiserProprietes(skinne);
    Disposer();
}

TQxCustomFormArrondie::~TQxCustomFormArrondie() = default;

void TQxCustomFormArrondie::InitialiserProprietes(bool skinne)
{
    FArrondi = std::make_unique<TQxCustomArrondi>(this);
    DeleguerA(FArrondi.get());
    FArrondi->SetRayonCourbure(8);
    FArrondi->SetParentRayonCourbure(false);
    FArrondi->SetParentCoinsArrondis(false);
    FArrondi->SetAReconstruire(true);
    FArrondi->SetBordure(true);
    FArrondi->SetLargeurBordure(2);
    FArrondi->CouleurBordure().SetCouleurActive(JeuCouleursParDefaut().Couleurs[5]);
    resize(424, 211);
    FZoneClient = new TZoneClientFiche(this);
    // The filter sees presses on the area itself and those its child controls ignore. A press that
    // a control accepts stays with that control.
    FZoneClient->installEventFilter(this);
    if (const auto& creer = CrochetsDeFicheArrondie().CreerTitre)
        FTitre = creer(this, skinne);
    // The states given to the banner match the initial values of FBoutons (help off, close on,
    // configuration off); both must change together.
    if (FTitre != nullptr) {
        FTitre->AfficherBouton(TBoutonTitre::btAide, false);
        FTitre->SetClicBouton(TBoutonTitre::btAide, [this] { BoutonAideClick(); });
        FTitre->AfficherBouton(TBoutonTitre::btFermer, true);
        FTitre->SetClicBouton(TBoutonTitre::btFermer, [this] { BoutonFermerClick(); });
        FTitre->AfficherBouton(TBoutonTitre::btConfiguration, false);
        FTitre->SetClicBouton(TBoutonTitre::btConfiguration, [this] { BoutonConfigurationClick(); });
        FTitre->SetSurHauteurChange([this](int32_t a, int32_t n) { HauteurTitreChangee(a, n); });
        FTitre->Controle()->installEventFilter(this);
    }
    FColor = JeuCouleursParDefaut().Couleurs[0];
    FBorderWidth = 4;
}

// The banner's height plus a gap of 4. With a banner of 24 and a border of 4, the banner fills
// rows 4 to 27 and the client area starts at row 32.
int32_t TQxCustomFormArrondie::BandeTitre() const
{
    return FTitre != nullptr && FAvecTitre ? FTitre->Controle()->height() + 4 : 0;
}

int32_t TQxCustomFormArrondie::ClientWidth() const
{
    return std::max(width() - 2 * FBorderWidth, 0);
}

// A window 211 high with a border of 4 and a banner of 24 leaves 211 - 8 - 28 = 175. The result
// stops at 0 for a window smaller than its frame.
int32_t TQxCustomFormArrondie::ClientHeight() const
{
    return std::max(height() - 2 * FBorderWidth - BandeTitre(), 0);
}

void TQxCustomFormArrondie::SetClientHeight(int32_t h)
{
    resize(width(), h + 2 * FBorderWidth + BandeTitre());
    // Needed even after resize(), which sends no resize event at once when the form is hidden or
    // the size stays the same.
    Disposer();
}

void TQxCustomFormArrondie::SetClientWidth(int32_t w)
{
    resize(w + 2 * FBorderWidth, height());
    Disposer();
}

void TQxCustomFormArrondie::SetColor(TColor c)
{
    if (c != FColor) {
        FColor = c;
        update();
    }
}

void TQxCustomFormArrondie::SetAvecTitre(bool avec)
{
    if (avec == FAvecTitre)
        return;
    // Measured before the flag changes, because ClientHeight depends on it. The window then gives
    // up or gains the banner's band: a client height of 175 makes it 211 high with a banner of 24,
    // and 183 without.
    const int32_t hauteurClient = ClientHeight();
    FAvecTitre = avec;
    if (FTitre != nullptr)
        FTitre->Controle()->setVisible(avec);
    SetClientHeight(hauteurClient);
    update();
}

void TQxCustomFormArrondie::SetBorderWidth(int32_t largeur)
{
    // An outline of 2 and a radius of 8 give 2 + nearbyint(2.4) = 4, the initial border width; a
    // smaller request is raised to that.
    const auto minimum =
        static_cast<int32_t>(FArrondi->LargeurBordure()) + static_cast<int32_t>(std::nearbyint(0.3 * RayonCourbure()));
    FBorderWidth = std::max(largeur, minimum);
    Disposer();
}

// The banner's text wins when there is a banner; FCaption serves forms without one.
QString TQxCustomFormArrondie::Caption() const
{
    return FTitre != nullptr ? FTitre->Caption() : FCaption;
}

void TQxCustomFormArrondie::SetCaption(const QString& texte)
{
    FCaption = texte;
    setWindowTitle(texte);
    if (FTitre != nullptr)
        FTitre->SetCaption(texte);
    RedessinerTitre();
}

void TQxCustomFormArrondie::AfficherBoutonTitre(TBoutonTitre bouton, bool visible)
{
    // Recorded even without a banner, so that Aide(), Fermer() and Configuration() still answer
    // what was asked.
    FBoutons[IndiceBouton(bouton)] = visible;
    if (FTitre != nullptr)
        FTitre->AfficherBouton(bouton, visible);
    RedessinerTitre();
}

void TQxCustomFormArrondie::SetImage(const QImage& image)
{
    FImage = image;
    if (FTitre != nullptr)
        FTitre->SetImage(image);
    RedessinerTitre();
}

void TQxCustomFormArrondie::AjouterBoutonTitre(int32_t index, const QString& nom)
{
    // Named buttons are held by the banner alone; unlike the caption and the picture, the form
    // keeps no copy of them.
    if (FTitre != nullptr)
        FTitre->AjouterBoutonNomme(index, nom);
    RedessinerTitre();
}

void TQxCustomFormArrondie::SupprimerBoutonTitre(const QString& nom)
{
    if (FTitre != nullptr)
        FTitre->SupprimerBoutonNomme(nom);
    RedessinerTitre();
}

void TQxCustomFormArrondie::RedessinerTitre()
{
    if (FRedessinEnAttente)
        return;
    FRedessinEnAttente = true;
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new QEvent(TypeRedessinTitre));
}

void TQxCustomFormArrondie::HauteurTitreChangee(int32_t ancienne, int32_t nouvelle)
{
    FArrondi->SetAReconstruire(true);
    // The window follows the banner so that the client height holds: a banner going from 24 to 30
    // makes a form of 211 high 217. A hidden banner takes no room, so nothing is resized then.
    if (FAvecTitre)
        resize(width(), height() - ancienne + nouvelle);
    Disposer();
}

// Places the children from the current window size and never resizes the form, so resizeEvent can
// call it without looping. The banner keeps its own height and takes the width less 4 on each
// side.
void TQxCustomFormArrondie::Disposer()
{
    FArrondi->SetAReconstruire(true);
    const int bande = BandeTitre();
    if (FTitre != nullptr) {
        QWidget* titre = FTitre->Controle();
        if (FAvecTitre)
            titre->setGeometry(4, 4, std::max(width() - 8, 0), titre->height());
        titre->setVisible(FAvecTitre);
    }
    FZoneClient->setGeometry(FBorderWidth, FBorderWidth + bande, ClientWidth(), ClientHeight());
    if (FTitre != nullptr && FAvecTitre)
        RedessinerTitre();
    update();
}

TZoneFiche TQxCustomFormArrondie::ZoneAuPointClient(QPoint point) const
{
    TGeometrieFiche g;
    g.Largeur = width();
    g.Hauteur = height();
    g.BorderWidth = FBorderWidth;
    g.Titre = FTitre != nullptr && FAvecTitre;
    bool bouton = false;
    if (g.Titre) {
        QWidget* titre = FTitre->Controle();
        g.HauteurTitre = titre->height();
        // The banner sits at (4, 4) in the window and the client area at (border, border + banner
        // height + 4); subtracting gives this corner. With a border of 4 and a height of 24 it is
        // (0, -28).
        g.RectTitre = QRect(4 - FBorderWidth, -g.HauteurTitre - FBorderWidth, titre->width(), g.HauteurTitre);
        if (g.RectTitre.contains(point)) {
            QWidget* c = FTitre->ControleAuPoint(point - g.RectTitre.topLeft());
            // A hidden button does not count, so a press where it would be still moves the window.
            bouton = c != nullptr && c->isVisibleTo(titre);
        }
    }
    // The grip: the bottom-right corner of the client area widened by the border.
    const int largeurGrip = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // QRect::right() is inclusive, hence the + 1 below: a window 424 wide gives right() = 423, and
    // a grip of 16 then starts at 408.
    const QRect zone(0, 0, ClientWidth() + 2 * FBorderWidth, ClientHeight() + 2 * FBorderWidth);
    g.Grip = QRect(zone.right() + 1 - largeurGrip, zone.bottom() + 1 - largeurGrip, largeurGrip, largeurGrip);
    g.Resizeable = FResizeable;
    return ZoneAuPoint(g, point, bouton);
}

void TQxCustomFormArrondie::BoutonAideClick()
{
    // With help on and a key set, OnBoutonAideTitreClick is not called, even when no hook is
    // installed to show the text.
    if (Aide() && !FIdentifiantAide.empty()) {
        if (const auto& editer = CrochetsDeFicheArrondie().EditerTraduction)
            editer(FIdentifiantAide);
    } else if (OnBoutonAideTitreClick) {
        OnBoutonAideTitreClick(this);
    }
    RedessinerTitre();
}

void TQxCustomFormArrondie::BoutonFermerClick()
{
    // The handler runs first and the form is closed whatever it did, so it must not delete the
    // form.
    if (OnBoutonFermerTitreClick)
        OnBoutonFermerTitreClick(this);
    close();
}

void TQxCustomFormArrondie::BoutonConfigurationClick()
{
    if (OnBoutonConfigutationTitreClick)
        OnBoutonConfigutationTitreClick(this);
    RedessinerTitre();
}

void TQxCustomFormArrondie::paintEvent(QPaintEvent*)
{
    FArrondi->PeindreFenetre(FColor, FRegion);
}

void TQxCustomFormArrondie::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Disposer();
}

void TQxCustomFormArrondie::showEvent(QShowEvent* e)
{
    PlacerBoiteSansParent(this, FPositionnee);
    QDialog::showEvent(e);
}

void TQxCustomFormArrondie::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(e);
        return;
    }
    // The position arrives relative to the window, while the zones are measured from the client
    // area.
    const QPoint client = e->position().toPoint() - FZoneClient->pos();
    Qt::Edges bords;
    switch (ZoneAuPointClient(client)) {
    case TZoneFiche::zfTitre:
        // The window system runs the whole drag from here, so the form tracks no mouse moves. The
        // handle is null until the native window exists.
        if (windowHandle() != nullptr)
            windowHandle()->startSystemMove();
        return;
    case TZoneFiche::zfGrip:
        bords = Qt::BottomEdge | Qt::RightEdge;
        break;
    case TZoneFiche::zfBas:
        bords = Qt::BottomEdge;
        break;
    case TZoneFiche::zfDroite:
        bords = Qt::RightEdge;
        break;
    case TZoneFiche::zfHaut:
        bords = Qt::TopEdge;
        break;
    case TZoneFiche::zfGauche:
        bords = Qt::LeftEdge;
        break;
    default:
        QDialog::mousePressEvent(e);
        return;
    }
    if (windowHandle() != nullptr)
        windowHandle()->startSystemResize(bords);
}

bool TQxCustomFormArrondie::event(QEvent* e)
{
    if (e->type() == TypeRedessinTitre) {
        // Cleared before painting, so a request made while the banner paints posts a new event and
        // is not lost.
        FRedessinEnAttente = false;
        if (FTitre != nullptr && FAvecTitre)
            FTitre->Peindre();
        return true;
    }
    return QDialog::event(e);
}

bool TQxCustomFormArrondie::eventFilter(QObject* objet, QEvent* e)
{
    // Presses on the banner's background or near an edge of the client area reach the form's own handling.
    if (e->type() == QEvent::MouseButtonPress && objet->isWidgetType()) {
        auto* souris = static_cast<QMouseEvent*>(e);
        const QPoint dansFiche = static_cast<QWidget*>(objet)->mapTo(this, souris->position().toPoint());
        const TZoneFiche zone = ZoneAuPointClient(dansFiche - FZoneClient->pos());
        if (zone != TZoneFiche::zfClient && zone != TZoneFiche::zfBoutonTitre && souris->button() == Qt::LeftButton) {
            // The original event's position is relative to the child, so mousePressEvent gets a
            // copy in form coordinates. Returning true afterwards keeps the press from the child.
            QMouseEvent copie(souris->type(), QPointF(dansFiche), souris->globalPosition(), souris->button(),
                              souris->buttons(), souris->modifiers());
            mousePressEvent(&copie);
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

// ---- TQxSkinFormArrondie

TQxSkinFormArrondie::TQxSkinFormArrondie(QWidget* owner)
    : TQxCustomFormArrondie(owner, true),
      TSkinnableDelegue<TQxCustomSkinnable>(this, [this](TQxbsSkinData* skin) { AppliquerSkinData(skin); })
{
}

TQxSkinFormArrondie::TQxSkinFormArrondie(QWidget* owner, const QImage* image, TQxbsSkinData* skin,
                                         const QString& caption)
    : TQxSkinFormArrondie(owner)
{
    SetCaption(caption);
    if (image != nullptr)
        SetImage(*image);
    // Comes last, so the caption and picture are in place when the skin is given. Inside this
    // constructor a virtual call still reaches this class's AppliquerSkinData, not a derived
    // override.
    if (skin != nullptr)
        FSkin.SetQxSkinData(skin);
}

TQxSkinFormArrondie::~TQxSkinFormArrondie()
{
    // The callback captures this form; removing it first means no skin notification can reach the
    // form while its base parts are destroyed.
    FSkin.SetNotificationSkin(nullptr);
}

// A null skin leaves the colours as they are but is still passed to OnPostInitSkinData, so
// handlers must accept null.
void TQxSkinFormArrondie::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin != nullptr) {
        SetColor(skin->SkinJeuxCouleurs().Couleurs[0]);
        CouleurBordure().SetCouleurActive(skin->SkinJeuxCouleurs().Couleurs[5]);
    }
    if (OnPostInitSkinData)
        OnPostInitSkinData(skin);
}
