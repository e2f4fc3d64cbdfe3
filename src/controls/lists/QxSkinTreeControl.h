#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtWidgets/QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TQxbsSkinData;
class TQxbsSkinScrollBar;
class QMouseEvent;

// The data of a node of the option tree. Kind 0: a check box of which at least one among the parent's children
// stays checked; 1: a free check box; 2: a radio button among the parent's children.
struct TQxSkinDataNoeud {
    bool Coche = false;
    bool Actif = true;
    uint8_t Genre = 0;
    QTreeWidgetItem* NoeudParent = nullptr;
    std::vector<QTreeWidgetItem*> Enfants;
    // The owner's key, compared by value.
    uintptr_t Cle = 0;
};

// The picture of a node's state in the tree's eight pictures.
int32_t IndexImage(const TQxSkinDataNoeud& donnee);

// The inner tree: always expanded, read-only, no lines and no buttons.
class TQxSkinTreeControlFixe : public QTreeWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinTreeControlFixe(QWidget* parent = nullptr);
    ~TQxSkinTreeControlFixe() override;

    // The eight pictures, recoloured to the skin's set when a skin applies.
    const std::vector<QImage>& Images() const { return FImages; }
    void ChargerImages(TQxbsSkinData* skin);
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

    std::function<void(QMouseEvent*)> SurAppui;
    std::function<void(QMouseEvent*)> SurRelachement;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // No lines, no buttons.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    std::vector<QImage> FImages;
};

// A small, always expanded tree of options in which every node is a check box or a radio button; a node can be
// clicked only while its parent is checked. Owners build the nodes with a key each, then read and set their
// states by key.
class TQxSkinTreeControl : public TVokCustomPanel, public TArrondiDelegue, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinTreeControl(QWidget* parent = nullptr);
    ~TQxSkinTreeControl() override;

    TQxSkinTreeControlFixe* TreeControlFixe() const { return FArbre; }
    TVokPanel* PanelTreeControl() const { return FPanneauBlanc; }
    TQxCustomArrondi& Arrondi() { return FArrondi; }
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t indent);
    int32_t EcartGauche() const { return FEcartGauche; }
    void SetEcartGauche(int32_t e);
    int32_t EcartHaut() const { return FEcartHaut; }
    void SetEcartHaut(int32_t e);
    bool Enabled() const { return FArbre->isEnabled(); }
    void SetEnabled(bool actif) { FArbre->setEnabled(actif); }
    std::function<void(QMouseEvent*)> OnMouseUp;

    void Vider();
    QTreeWidgetItem* AjouterNoeud(QTreeWidgetItem* parent, uint8_t genre, bool coche, const QString& libelle,
                                  uintptr_t cle);
    bool EstCoche(uintptr_t cle) const;
    // The skin's state, beside the node's below.
    using TSkinnableDelegue<TQxCustomSkinnable>::EstActif;
    bool EstActif(uintptr_t cle) const;
    // Applies the node's rule whatever its enabled state.
    void Cocher(uintptr_t cle, bool valeur);
    void Activer(uintptr_t cle, bool valeur);
    QTreeWidgetItem* NoeudEn(int x, int y) const;
    void SelectionnerNoeud(QTreeWidgetItem* noeud);
    TQxSkinDataNoeud* Donnee(QTreeWidgetItem* noeud) const;

    virtual void AppliquerSkinData(TQxbsSkinData* skin);

protected:
    void Paint(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTreeWidgetItem* Chercher(uintptr_t cle) const;
    void Disposer();
    void AppliquerRegle(QTreeWidgetItem* n, bool valeur);
    void CocherCase(QTreeWidgetItem* n, bool valeur);
    void CocherAuMoinsUn(QTreeWidgetItem* n, bool valeur);
    void CocherRadio(QTreeWidgetItem* n);
    void ActualiserEtat(QTreeWidgetItem* n);
    void ActualiserImage(QTreeWidgetItem* n);
    void ActualiserBranche(QTreeWidgetItem* n);
    void Relachement(QMouseEvent* e);
    void Appui(QMouseEvent* e);

    TVokPanel* FPanneauBlanc;
    TQxSkinTreeControlFixe* FArbre;
    TQxbsSkinScrollBar* FVScroll;
    TQxbsSkinScrollBar* FHScroll;
    TQxCustomArrondi FArrondi;
    QRegion FRegion;
    std::vector<std::unique_ptr<TQxSkinDataNoeud>> FDonnees;
    int32_t FIndent = 15;
    int32_t FEcartGauche = 1;
    int32_t FEcartHaut = 0;
};
