/*
 * Keeps a control's radius, corners and border, and turns them into a widget mask and a painted
 * frame. Setters only record the value, raise FAReconstruire when the shape or border changes and
 * ask for a repaint; the region is rebuilt at the next painting, or at once on a resize. Radius
 * and corners also travel down the widget tree to the rounded controls that follow their parent,
 * each passing them on through its own setter. The caller owns the region and must hand in the
 * same one each time, since it is refilled only when the flag is up.
 */
#include "controls/base/QxArrondi.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QPainter>

// ---- TQxCouleurActive

TQxCouleurActive::TQxCouleurActive(QWidget* controle) : FControle(controle)
{
}

void TQxCouleurActive::SetCouleurActive(TColor couleur)
{
    FixerCouleur(true, couleur);
}

void TQxCouleurActive::SetCouleurInactive(TColor couleur)
{
    FixerCouleur(false, couleur);
}

void TQxCouleurActive::FixerCouleur(bool actif, TColor couleur)
{
    (actif ? FCouleurActive : FCouleurInactive) = couleur;
    if (FControle != nullptr)
        FControle->update();
}

// ---- TQxCustomArrondi

TQxCustomArrondi::TQxCustomArrondi(QWidget* controle) : FCouleurBordure(controle), FControle(controle)
{
    FCouleurBordure.SetCouleurActive(CouleurBordureParDefaut);
    FCouleurBordure.SetCouleurInactive(CouleurBordureParDefaut);
}

bool TQxCustomArrondi::EnChargement() const
{
    // A control that is not a TVokCustomPanel, or a null one, counts as never loading.
    const auto* panneau = dynamic_cast<const TVokCustomPanel*>(FControle);
    return panneau != nullptr && panneau->EnChargement();
}

void TQxCustomArrondi::Rafraichir()
{
    FAReconstruire = true;
    if (FControle != nullptr)
        FControle->update();
}

void TQxCustomArrondi::SetRayonCourbure(int32_t rayon)
{
    // Writing the value already in force leaves the follow flag alone, so it does not detach the
    // control from its parent.
    if (rayon == FRayonCourbure)
        return;
    // While the panel loads, a written radius must not undo the follow flag.
    if (!EnChargement())
        FParentRayonCourbure = false;
    // Stored before it is passed down: PropagerRayon makes each child read its parent's radius
    // again, and the old one would come back otherwise.
    FRayonCourbure = rayon;
    PropagerRayon(FControle, rayon);
    Rafraichir();
}

template <typename T> void TQxCustomArrondi::Changer(T& reglage, T valeur)
{
    if (valeur == reglage)
        return;
    reglage = valeur;
    Rafraichir();
}

template <typename T>
void TQxCustomArrondi::SuivreParent(bool& suivre, T& reglage, bool parent, bool (*chercher)(QWidget*, T&))
{
    suivre = parent;
    T duParent{};
    // Ceasing to follow keeps the current value. The parent's value is written directly here,
    // without passing it on to the controls below.
    if (parent && !EnChargement() && chercher(FControle, duParent)) {
        reglage = duParent;
        Rafraichir();
    }
}

void TQxCustomArrondi::SetParentRayonCourbure(bool parent)
{
    SuivreParent(FParentRayonCourbure, FRayonCourbure, parent, &ChercherRayonParent);
}

void TQxCustomArrondi::SetCoinsArrondis(TCoinsArrondis coins)
{
    if (coins == FCoinsArrondis)
        return;
    TCoinsArrondis duParent;
    // Unlike the radius, corners equal to the parent's keep the control following, which is why
    // PropagerCoins has no flag to restore. With no rounded parent the flag stays as it was.
    if (!EnChargement() && FParentCoinsArrondis && ChercherCoinsParent(FControle, duParent) && duParent != coins)
        FParentCoinsArrondis = false;
    FCoinsArrondis = coins;
    PropagerCoins(FControle, coins);
    Rafraichir();
}

void TQxCustomArrondi::SetParentCoinsArrondis(bool parent)
{
    SuivreParent(FParentCoinsArrondis, FCoinsArrondis, parent, &ChercherCoinsParent);
}

void TQxCustomArrondi::SetBordure(bool bordure)
{
    Changer(FBordure, bordure);
}

void TQxCustomArrondi::SetLargeurBordure(uint32_t largeur)
{
    Changer(FLargeurBordure, largeur);
}

void TQxCustomArrondi::Appliquer(bool fenetre, QPainter& peintre, const QRect& rect, QRegion& region)
{
    // FOccupe is up while the mask is being set, so a painting triggered by that change does
    // nothing.
    if (FOccupe || FControle == nullptr)
        return;
    const QColor bordure = QCouleur(FCouleurBordure.Couleur(FControle->isEnabled()));
    // Bounded before the conversion to int: a width of 100000 becomes 65535.
    const int largeur = static_cast<int>(std::min<uint32_t>(FLargeurBordure, 0xFFFF));
    if (fenetre) {
        ReconstruireMasque(rect, region);
        if (FBordure && largeur != 0) {
            // The frame follows the mask really in place; an empty mask means the widget has none,
            // and the region serves instead.
            const QRegion forme = FControle->mask().isEmpty() ? region : FControle->mask();
            peintre.save();
            peintre.setClipRegion(CadreRegion(forme, largeur));
            peintre.fillRect(forme.boundingRect(), bordure);
            peintre.restore();
        }
        return;
    }
    if (FBordure && largeur != 0) {
        // The flag is consumed only when a border is drawn, so a change made while the border is
        // off still rebuilds the region once it is turned on.
        if (FAReconstruire) {
            region = CreerRegion(rect, FRayonCourbure, FCoinsArrondis);
            FAReconstruire = false;
        }
        peintre.save();
        peintre.setClipRegion(CadreRegion(region, largeur));
        peintre.fillRect(region.boundingRect(), bordure);
        peintre.restore();
    }
}

void TQxCustomArrondi::PeindreFenetre(TColor fond, QRegion& region)
{
    if (FControle == nullptr)
        return;
    // Opens its own painter on the control, so the caller must not have another one active on it.
    QPainter peintre(FControle);
    peintre.fillRect(FControle->rect(), QCouleur(fond));
    Appliquer(true, peintre, FControle->rect(), region);
}

void TQxCustomArrondi::ReconstruireMasque(const QRect& rect, QRegion& region)
{
    if (!FAReconstruire || FOccupe || FControle == nullptr)
        return;
    region = CreerRegion(rect, FRayonCourbure, FCoinsArrondis);
    FOccupe = true;
    FControle->setMask(region);
    FOccupe = false;
    FAReconstruire = false;
    // The flag is already down, so the repaint asked for here does not rebuild the mask again and
    // the cycle ends.
    FControle->update();
}

void TQxCustomArrondi::RafraichirCadre()
{
    // Leaves FAReconstruire alone: the frame is repainted on the existing shape.
    if (FControle != nullptr)
        FControle->update();
}

namespace {

// Each nearest rounded control below: the walk stops at it, it passes the setting on itself.
template <typename F> void PourEnfantsArrondis(QWidget* controle, const F& faire)
{
    if (controle == nullptr)
        return;
    // Plain widgets are walked through: with rounded A holding plain B, B holding rounded C and C
    // holding rounded D, a walk from A reaches C but not D.
    for (QObject* o : controle->children()) {
        auto* enfant = qobject_cast<QWidget*>(o);
        if (enfant == nullptr)
            continue;
        if (auto* arrondi = dynamic_cast<IArrondi*>(enfant))
            faire(arrondi->ReglagesArrondi());
        else
            PourEnfantsArrondis(enfant, faire);
    }
}

TQxCustomArrondi* ParentArrondi(QWidget* controle)
{
    // Starts above the control, so it never finds itself, and skips plain parents.
    for (QWidget* p = controle != nullptr ? controle->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
        if (auto* arrondi = dynamic_cast<IArrondi*>(p))
            return &arrondi->ReglagesArrondi();
    return nullptr;
}

} // namespace

void TQxCustomArrondi::PropagerRayon(QWidget* controle, int32_t rayon)
{
    PourEnfantsArrondis(controle, [rayon](TQxCustomArrondi& arrondi) {
        if (arrondi.ParentRayonCourbure()) {
            // Its write clears the flag: the radius still comes from the parent.
            arrondi.SetRayonCourbure(rayon);
            arrondi.SetParentRayonCourbure(true);
        }
    });
}

void TQxCustomArrondi::PropagerCoins(QWidget* controle, TCoinsArrondis coins)
{
    PourEnfantsArrondis(controle, [coins](TQxCustomArrondi& arrondi) {
        if (arrondi.ParentCoinsArrondis())
            arrondi.SetCoinsArrondis(coins);
    });
}

bool TQxCustomArrondi::ChercherRayonParent(QWidget* controle, int32_t& rayon)
{
    // With no rounded parent the answer is false and rayon keeps the caller's value.
    const TQxCustomArrondi* parent = ParentArrondi(controle);
    if (parent != nullptr)
        rayon = parent->RayonCourbure();
    return parent != nullptr;
}

bool TQxCustomArrondi::ChercherCoinsParent(QWidget* controle, TCoinsArrondis& coins)
{
    const TQxCustomArrondi* parent = ParentArrondi(controle);
    if (parent != nullptr)
        coins = parent->CoinsArrondis();
    return parent != nullptr;
}

// ---- TQxCustomPanelArrondi

TQxCustomPanelArrondi::TQxCustomPanelArrondi(QWidget* parent) : TVokCustomPanel(parent), FArrondi(this)
{
    // Comes first because the forwarding methods of TArrondiDelegue dereference this pointer.
    DeleguerA(&FArrondi);
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelWidth(1);
    SetBorderStyle(TBorderStyle::bsNone);
    SetBorderWidth(0);
    setFont(QFont(QStringLiteral("Arial"), 8));
    if (auto* panneau = dynamic_cast<TVokCustomPanel*>(parent))
        SetColor(panneau->Color());
    // The values are written before the follow flags are set: a new radius would clear its flag,
    // whereas following last takes the parent's radius and corners when there is a rounded parent.
    FArrondi.SetRayonCourbure(8);
    FArrondi.SetCoinsArrondis(CoinsArrondisParDefaut);
    FArrondi.SetParentRayonCourbure(true);
    FArrondi.SetParentCoinsArrondis(true);
    FArrondi.SetBordure(false);
    FArrondi.SetLargeurBordure(1);
    FArrondi.CouleurBordure().SetCouleurActive(CouleurBordureParDefaut);
    FArrondi.CouleurBordure().SetCouleurInactive(CouleurBordureParDefaut);
    FArrondi.SetAReconstruire(true);
}

void TQxCustomPanelArrondi::Paint(QPainter& peintre)
{
    // The panel's own painting comes first, or it would cover the border.
    TVokCustomPanel::Paint(peintre);
    FArrondi.Appliquer(true, peintre, rect(), FRegion);
}

void TQxCustomPanelArrondi::resizeEvent(QResizeEvent* e)
{
    // The region depends on the size, and ReconstruireMasque does nothing unless the flag is up.
    FArrondi.SetAReconstruire(true);
    TVokCustomPanel::resizeEvent(e);
    // At once: a panel its children cover is never painted, and its old mask would go on clipping them
    // to its former size.
    FArrondi.ReconstruireMasque(rect(), FRegion);
}
