#pragma once

#include "controls/base/VclPanel.h"
#include "controls/gfx/RegionArrondie.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>

// Rounded outlines: a control's shape is its rectangle with rounded corners, framed by an optional border whose
// colour follows the control's enabled state. A control takes its radius and corners from the nearest parent
// that has them and passes its own down, unless it was given its own.

// A pair of colours, one while the control is enabled, one while it is disabled; setting one repaints it.
class TQxCouleurActive {
public:
    explicit TQxCouleurActive(QWidget* controle);

    TColor CouleurActive() const { return FCouleurActive; }
    TColor CouleurInactive() const { return FCouleurInactive; }
    void SetCouleurActive(TColor couleur);
    void SetCouleurInactive(TColor couleur);
    TColor Couleur(bool actif) const { return actif ? FCouleurActive : FCouleurInactive; }
    void FixerCouleur(bool actif, TColor couleur);

private:
    QWidget* FControle;
    TColor FCouleurActive = 0;
    TColor FCouleurInactive = CouleurBordureParDefaut;
};

class TQxCustomArrondi;

// What the propagation asks of a child or a parent: the settings its control owns.
class IArrondi {
public:
    virtual TQxCustomArrondi& ReglagesArrondi() = 0;

protected:
    ~IArrondi() = default;
};

// The settings of one control and how they are applied.
class TQxCustomArrondi {
public:
    explicit TQxCustomArrondi(QWidget* controle);

    int32_t RayonCourbure() const { return FRayonCourbure; }
    void SetRayonCourbure(int32_t rayon);
    bool ParentRayonCourbure() const { return FParentRayonCourbure; }
    void SetParentRayonCourbure(bool parent);
    TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
    void SetCoinsArrondis(TCoinsArrondis coins);
    bool ParentCoinsArrondis() const { return FParentCoinsArrondis; }
    void SetParentCoinsArrondis(bool parent);
    bool Bordure() const { return FBordure; }
    void SetBordure(bool bordure);
    uint32_t LargeurBordure() const { return FLargeurBordure; }
    void SetLargeurBordure(uint32_t largeur);
    // Edited in place; the control repaints when a colour changes.
    TQxCouleurActive& CouleurBordure() { return FCouleurBordure; }
    bool AReconstruire() const { return FAReconstruire; }
    void SetAReconstruire(bool reconstruire) { FAReconstruire = reconstruire; }

    // From the control's painting: with fenetre, gives the control its rounded shape when it must be rebuilt,
    // then frames the shape with the border; otherwise frames `region`, rebuilt when needed.
    void Appliquer(bool fenetre, QPainter& peintre, const QRect& rect, QRegion& region);
    // The control's mask takes the shape of the rectangle now, when it is to be rebuilt.
    void ReconstruireMasque(const QRect& rect, QRegion& region);
    // From a window's paintEvent: its colour over it, then its shape and border.
    void PeindreFenetre(TColor fond, QRegion& region);
    void RafraichirCadre();

    static void PropagerRayon(QWidget* controle, int32_t rayon);
    static void PropagerCoins(QWidget* controle, TCoinsArrondis coins);
    static bool ChercherRayonParent(QWidget* controle, int32_t& rayon);
    static bool ChercherCoinsParent(QWidget* controle, TCoinsArrondis& coins);

private:
    bool EnChargement() const;
    void Rafraichir();
    // A setting set by hand stops following the parent's; set back to follow, it takes the parent's now.
    template <typename T> void Changer(T& reglage, T valeur);
    template <typename T> void SuivreParent(bool& suivre, T& reglage, bool parent, bool (*chercher)(QWidget*, T&));

    int32_t FRayonCourbure = 8;
    TCoinsArrondis FCoinsArrondis = CoinsArrondisParDefaut;
    bool FBordure = false;
    uint32_t FLargeurBordure = 2;
    TQxCouleurActive FCouleurBordure;
    bool FParentRayonCourbure = true;
    bool FParentCoinsArrondis = true;
    bool FAReconstruire = true;
    bool FOccupe = false;
    QWidget* FControle;
};

// The outline interface answered by the settings the control owns: the forwarding is written once.
class TArrondiDelegue : public IArrondi {
public:
    TQxCustomArrondi& ReglagesArrondi() override { return *FDelegue; }
    int32_t RayonCourbure() const { return FDelegue->RayonCourbure(); }
    void SetRayonCourbure(int32_t rayon) { FDelegue->SetRayonCourbure(rayon); }
    bool ParentRayonCourbure() const { return FDelegue->ParentRayonCourbure(); }
    void SetParentRayonCourbure(bool parent) { FDelegue->SetParentRayonCourbure(parent); }
    TCoinsArrondis CoinsArrondis() const { return FDelegue->CoinsArrondis(); }
    void SetCoinsArrondis(TCoinsArrondis coins) { FDelegue->SetCoinsArrondis(coins); }
    bool ParentCoinsArrondis() const { return FDelegue->ParentCoinsArrondis(); }
    void SetParentCoinsArrondis(bool parent) { FDelegue->SetParentCoinsArrondis(parent); }
    bool Bordure() const { return FDelegue->Bordure(); }
    void SetBordure(bool bordure) { FDelegue->SetBordure(bordure); }
    uint32_t LargeurBordure() const { return FDelegue->LargeurBordure(); }
    void SetLargeurBordure(uint32_t largeur) { FDelegue->SetLargeurBordure(largeur); }
    TQxCouleurActive& CouleurBordure() { return FDelegue->CouleurBordure(); }
    bool AReconstruire() const { return FDelegue->AReconstruire(); }
    void SetAReconstruire(bool reconstruire) { FDelegue->SetAReconstruire(reconstruire); }
    void Appliquer(bool fenetre, QPainter& peintre, const QRect& rect, QRegion& region)
    {
        FDelegue->Appliquer(fenetre, peintre, rect, region);
    }
    void RafraichirCadre() { FDelegue->RafraichirCadre(); }

protected:
    TArrondiDelegue() = default;
    ~TArrondiDelegue() = default;
    // From the control's constructor, once its settings exist.
    void DeleguerA(TQxCustomArrondi* arrondi) { FDelegue = arrondi; }

private:
    TQxCustomArrondi* FDelegue = nullptr;
};

// The panel with rounded settings: flat, no bevel, Arial 8, the parent's colour.
class TQxCustomPanelArrondi : public TVokCustomPanel, public TArrondiDelegue {
    Q_OBJECT

public:
    explicit TQxCustomPanelArrondi(QWidget* parent = nullptr);

    TQxCustomArrondi& Arrondi() { return FArrondi; }
    const QRegion& Region() const { return FRegion; }


protected:
    void Paint(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TQxCustomArrondi FArrondi;
    QRegion FRegion;
};

class TQxPanelArrondi : public TQxCustomPanelArrondi {
    Q_OBJECT

public:
    using TQxCustomPanelArrondi::TQxCustomPanelArrondi;
};
