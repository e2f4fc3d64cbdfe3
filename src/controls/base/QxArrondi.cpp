#include "controls/base/QxArrondi.h"

#include "controls/gfx/Couleurs.h"

#include <QtGui/QPainter>

// ---- TQxCouleurActive

TQxCouleurActive::TQxCouleurActive(QWidget* controle) : FControle(controle)
{
}

void TQxCouleurActive::SetCouleurActive(TColor couleur)
{
    FCouleurActive = couleur;
    if (FControle != nullptr)
        FControle->update();
}

void TQxCouleurActive::SetCouleurInactive(TColor couleur)
{
    FCouleurInactive = couleur;
    if (FControle != nullptr)
        FControle->update();
}

void TQxCouleurActive::FixerCouleur(bool actif, TColor couleur)
{
    if (actif)
        SetCouleurActive(couleur);
    else
        SetCouleurInactive(couleur);
}

// ---- TQxCustomArrondi

TQxCustomArrondi::TQxCustomArrondi(QWidget* controle) : FCouleurBordure(controle), FControle(controle)
{
    FCouleurBordure.SetCouleurActive(CouleurBordureParDefaut);
    FCouleurBordure.SetCouleurInactive(CouleurBordureParDefaut);
}

bool TQxCustomArrondi::EnChargement() const
{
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
    if (rayon == FRayonCourbure)
        return;
    if (!EnChargement())
        FParentRayonCourbure = false;
    FRayonCourbure = rayon;
    PropagerRayon(FControle, rayon);
    Rafraichir();
}

void TQxCustomArrondi::SetParentRayonCourbure(bool parent)
{
    FParentRayonCourbure = parent;
    int32_t rayon = 0;
    if (parent && !EnChargement() && ChercherRayonParent(FControle, rayon)) {
        FRayonCourbure = rayon;
        Rafraichir();
    }
}

void TQxCustomArrondi::SetCoinsArrondis(TCoinsArrondis coins)
{
    if (coins == FCoinsArrondis)
        return;
    TCoinsArrondis duParent;
    if (!EnChargement() && FParentCoinsArrondis && ChercherCoinsParent(FControle, duParent) && duParent != coins)
        FParentCoinsArrondis = false;
    FCoinsArrondis = coins;
    PropagerCoins(FControle, coins);
    Rafraichir();
}

void TQxCustomArrondi::SetParentCoinsArrondis(bool parent)
{
    FParentCoinsArrondis = parent;
    TCoinsArrondis coins;
    if (parent && !EnChargement() && ChercherCoinsParent(FControle, coins)) {
        FCoinsArrondis = coins;
        Rafraichir();
    }
}

void TQxCustomArrondi::SetBordure(bool bordure)
{
    if (bordure == FBordure)
        return;
    FBordure = bordure;
    Rafraichir();
}

void TQxCustomArrondi::SetLargeurBordure(uint32_t largeur)
{
    if (largeur == FLargeurBordure)
        return;
    FLargeurBordure = largeur;
    Rafraichir();
}

void TQxCustomArrondi::Appliquer(bool fenetre, QPainter& peintre, const QRect& rect, QRegion& region)
{
    if (FOccupe || FControle == nullptr)
        return;
    const QColor bordure = QCouleur(FCouleurBordure.Couleur(FControle->isEnabled()));
    const int largeur = static_cast<int>(std::min<uint32_t>(FLargeurBordure, 0xFFFF));
    if (fenetre) {
        ReconstruireMasque(rect, region);
        if (FBordure && largeur != 0) {
            const QRegion forme = FControle->mask().isEmpty() ? region : FControle->mask();
            peintre.save();
            peintre.setClipRegion(CadreRegion(forme, largeur));
            peintre.fillRect(forme.boundingRect(), bordure);
            peintre.restore();
        }
        return;
    }
    if (FBordure && largeur != 0) {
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

void TQxCustomArrondi::ReconstruireMasque(const QRect& rect, QRegion& region)
{
    if (!FAReconstruire || FOccupe || FControle == nullptr)
        return;
    region = CreerRegion(rect, FRayonCourbure, FCoinsArrondis);
    FOccupe = true;
    FControle->setMask(region);
    FOccupe = false;
    FAReconstruire = false;
    FControle->update();
}

void TQxCustomArrondi::RafraichirCadre()
{
    if (FControle != nullptr)
        FControle->update();
}

void TQxCustomArrondi::PropagerRayon(QWidget* controle, int32_t rayon)
{
    if (controle == nullptr)
        return;
    for (QObject* o : controle->children()) {
        auto* enfant = qobject_cast<QWidget*>(o);
        if (enfant == nullptr)
            continue;
        if (auto* arrondi = dynamic_cast<IArrondi*>(enfant)) {
            if (arrondi->ParentRayonCourbure()) {
                // Its write clears the flag: the radius still comes from the parent.
                arrondi->SetRayonCourbure(rayon);
                arrondi->SetParentRayonCourbure(true);
            }
        } else {
            PropagerRayon(enfant, rayon);
        }
    }
}

void TQxCustomArrondi::PropagerCoins(QWidget* controle, TCoinsArrondis coins)
{
    if (controle == nullptr)
        return;
    for (QObject* o : controle->children()) {
        auto* enfant = qobject_cast<QWidget*>(o);
        if (enfant == nullptr)
            continue;
        if (auto* arrondi = dynamic_cast<IArrondi*>(enfant)) {
            if (arrondi->ParentCoinsArrondis())
                arrondi->SetCoinsArrondis(coins);
        } else {
            PropagerCoins(enfant, coins);
        }
    }
}

bool TQxCustomArrondi::ChercherRayonParent(QWidget* controle, int32_t& rayon)
{
    for (QWidget* p = controle != nullptr ? controle->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
        if (auto* arrondi = dynamic_cast<IArrondi*>(p)) {
            rayon = arrondi->RayonCourbure();
            return true;
        }
    return false;
}

bool TQxCustomArrondi::ChercherCoinsParent(QWidget* controle, TCoinsArrondis& coins)
{
    for (QWidget* p = controle != nullptr ? controle->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
        if (auto* arrondi = dynamic_cast<IArrondi*>(p)) {
            coins = arrondi->CoinsArrondis();
            return true;
        }
    return false;
}

// ---- TQxCustomPanelArrondi

TQxCustomPanelArrondi::TQxCustomPanelArrondi(QWidget* parent) : TVokCustomPanel(parent), FArrondi(this)
{
    DeleguerA(&FArrondi);
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetBevelWidth(1);
    SetBorderStyle(TBorderStyle::bsNone);
    SetBorderWidth(0);
    setFont(QFont(QStringLiteral("Arial"), 8));
    if (auto* panneau = dynamic_cast<TVokCustomPanel*>(parent))
        SetColor(panneau->Color());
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
    TVokCustomPanel::Paint(peintre);
    FArrondi.Appliquer(true, peintre, rect(), FRegion);
}

void TQxCustomPanelArrondi::resizeEvent(QResizeEvent* e)
{
    FArrondi.SetAReconstruire(true);
    TVokCustomPanel::resizeEvent(e);
    // At once: a panel its children cover is never painted, and its old mask would go on clipping them
    // to its former size.
    FArrondi.ReconstruireMasque(rect(), FRegion);
}
