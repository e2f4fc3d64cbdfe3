#pragma once

#include "controls/skin/QxSkinPanel.h"
#include "controls/base/QxSkinnable.h"
#include "grid/Grille.h"

#include <cstdint>
#include <memory>

// The skinned grid: colours and font from the application's skin, scrolling by whole cells through skinned
// scroll bars, and the context that tells in which display the grid is shown. The timetable, council and
// meeting grids are skinned grids.

class TQxbsSkinData;
class TQxbsSkinScrollBar;
class TQxbsSkinScrollBox;
class TQxCustomGrille;

// In which display a grid is shown.
class TContexteGrille {
public:
    explicit TContexteGrille(TQxCustomGrille* grille) : FGrille(grille) {}
    virtual ~TContexteGrille() = default;
    TQxCustomGrille* Grille() const { return FGrille; }
    virtual int32_t TypeContexte() const = 0;

private:
    TQxCustomGrille* FGrille = nullptr;
};
// Makes the context of a grid.
using TClasseContexte = std::unique_ptr<TContexteGrille> (*)(TQxCustomGrille* grille);

// The skinned container: an inner scroll box holding the drawing area, with a skinned bar right of it and
// one below it. The bars move by whole cells.
class TQxGrilleScrollBox : public TQxSkinPanel {
    Q_OBJECT

public:
    TQxGrilleScrollBox(TQxCustomGrille* grille, QWidget* parent);

    TQxbsSkinScrollBox* Boite() const { return FBoite; }
    TQxbsSkinScrollBar* BarreHorizontale() const { return FBarreH; }
    TQxbsSkinScrollBar* BarreVerticale() const { return FBarreV; }
    // The vertical bar's width and the horizontal bar's height.
    int32_t LargeurBarre() const;
    int32_t HauteurBarre() const;
    void MettreEnPage();
    // Links the bars to the inner box, once.
    void RelierBarres();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Changement(QScrollBar* barre, int action);
    void Relachement(QScrollBar* barre);
    void Deplacee(QScrollBar* barre, int valeur);
    void ActualiserBarres();

    TQxCustomGrille* FGrille = nullptr;
    TQxbsSkinScrollBox* FBoite = nullptr;
    TQxbsSkinScrollBar* FBarreH = nullptr;
    TQxbsSkinScrollBar* FBarreV = nullptr;
    bool FRelie = false;
    TGrilleCoord FCoinAvant;
    bool FDeplacementEnAttente = false;
};

class TQxCustomGrille : public TCustomGrille, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxCustomGrille(QWidget* parent = nullptr);
    ~TQxCustomGrille() override;

    bool ForceLinesColor() const { return FForceLinesColor; }
    void SetForceLinesColor(bool forcer) { FForceLinesColor = forcer; }
    // Black when forced or without skin data, else the first colour of the skin's set.
    TColor CouleurLignesSkin() const;
    void AppliquerSkin(TQxbsSkinData* skin);

    TQxGrilleScrollBox* ConteneurSkin() const;
    virtual TClasseContexte ClasseContexte() const { return nullptr; }
    virtual int32_t EvaluerCours() { return 0; }
    // Made on first use from ClasseContexte; none without a class.
    TContexteGrille* Contexte();
    // −1 without a context.
    int32_t TypeContexte();

    QWidget* CreerConteneur() override;
    QScrollArea* Conteneur() const override;
    void InitialiserConteneur() override;
    void ApresMiseEnPage() override;
    int32_t PositionDefilement(int32_t direction) const override;
    TGrilleCoord CoinHautGauche() const override;
    bool BarreVisible(int32_t direction) const override;
    void FixerBarreVisible(int32_t direction, bool visible) override;
    int32_t IncrementDefilement(int32_t direction) const override;
    void FixerIncrementDefilement(int32_t direction, int32_t valeur) override;
    int32_t LargeurBarreVerticale(int32_t direction) const override;
    int32_t HauteurBarreHorizontale(int32_t direction) const override;
    void FixerPositionDefilement(int32_t direction, int32_t pixels) override;
    void AllerA(int32_t colonne, int32_t ligne) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QScrollBar* Barre(int32_t direction) const;

    bool FForceLinesColor = false;
    std::unique_ptr<TContexteGrille> FContexte;
};
