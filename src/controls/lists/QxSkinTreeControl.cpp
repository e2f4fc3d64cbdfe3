/*
 * Keeps the state of each option in a record owned by the panel, while the tree item carries just
 * a raw pointer to it. The inner tree swallows mouse events and hands them to the panel through
 * two callbacks. On release the panel applies the rule of the node's kind to the checked flag,
 * then walks down the branch so that enabled flags, pictures and text colours follow. Each of the
 * two widgets has its own skin notification: the inner tree rebuilds the pictures, the panel its
 * colours. Items must go before the records they point to.
 */
#include "controls/lists/QxSkinTreeControl.h"

#include "controls/skin/QxSkinControles.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>

namespace {

// The position of a name is its picture's index and has to agree with IndexImage: radio buttons at
// 0 to 3, boxes at 4 to 7, and in each group unchecked before checked, active before inactive. A
// name out of place shows the wrong picture without any error.
const char* const NomsImagesNoeuds[8] = {"BoutonRadioNonCocheActif", "BoutonRadioCocheActif",
                                         "BoutonRadioNonCocheInactif", "BoutonRadioCocheInactif",
                                         "BoiteNonCocheeActive", "BoiteCocheeActive",
                                         "BoiteNonCocheeInactive", "BoiteCocheeInactive"};

// Every node, parents before children.
void ParcourirNoeudsOptions(QTreeWidgetItem* noeud, std::vector<QTreeWidgetItem*>& noeuds)
{
    noeuds.push_back(noeud);
    for (int i = 0; i < noeud->childCount(); ++i)
        ParcourirNoeudsOptions(noeud->child(i), noeuds);
}

// A flat snapshot, in display order, of raw item pointers; it is stale as soon as the tree is
// cleared or a node is added.
std::vector<QTreeWidgetItem*> NoeudsOptionsDansLOrdre(const QTreeWidget& arbre)
{
    std::vector<QTreeWidgetItem*> noeuds;
    for (int i = 0; i < arbre.topLevelItemCount(); ++i)
        ParcourirNoeudsOptions(arbre.topLevelItem(i), noeuds);
    return noeuds;
}

} // namespace

// Checked adds 1 and disabled adds 2, on top of a base of 4 for boxes and 0 for radio buttons. A
// checked, disabled box gives 4 + 1 + 2 = 7, the last name of the table; a checked, enabled radio
// button gives 1. An unknown kind falls back to 0, which is still a valid index.
int32_t IndexImage(const TQxSkinDataNoeud& d)
{
    const int32_t etat = (d.Coche ? 1 : 0) + (d.Actif ? 0 : 2);
    switch (d.Genre) {
    case 0:
    case 1:
        return 4 + etat;
    case 2:
        return etat;
    default:
        return 0;
    }
}

// ---- TQxSkinTreeControlFixe

TQxSkinTreeControlFixe::TQxSkinTreeControlFixe(QWidget* parent)
    : QTreeWidget(parent), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    setObjectName(QStringLiteral("TreeControl"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setIconSize(QSize(11, 11));
    setIndentation(15);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(p);
    // The lambda holds `this`, so the destructor has to take it back before the object goes.
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
    // Fills the pictures in their own colours, so that a node added before any skin has applied
    // finds its eight entries: ActualiserImage indexes them without a bounds check.
    ChargerImages(nullptr);
}

TQxSkinTreeControlFixe::~TQxSkinTreeControlFixe()
{
    FSkin.SetNotificationSkin(nullptr);
}

// Starts again from the resources at each call, so a second skin recolours the original pictures
// and not the result of the first. One entry is pushed per name, in table order, which keeps
// IndexImage valid.
void TQxSkinTreeControlFixe::ChargerImages(TQxbsSkinData* skin)
{
    FImages.clear();
    for (const char* nom : NomsImagesNoeuds) {
        QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, nom).convertToFormat(QImage::Format_RGB32);
        if (skin != nullptr)
            skin->RecolorerBitmaps({&image}, TQxSkinListe::JeuCouleursListeParDefaut(), false);
        // Fuchsia is the pictures' transparent colour.
        QImage avecMasque = image.convertToFormat(QImage::Format_ARGB32);
        // Masking comes after recolouring because it needs the alpha channel of the second
        // conversion. The test drops the alpha byte, and writing 0 makes the pixel fully
        // transparent.
        for (int y = 0; y < avecMasque.height(); ++y)
            for (int x = 0; x < avecMasque.width(); ++x)
                if ((avecMasque.pixel(x, y) & 0xFFFFFFu) == 0xFF00FFu)
                    avecMasque.setPixel(x, y, 0);
        FImages.push_back(std::move(avecMasque));
    }
}

// Items keep copies of their icons, so reloading the pictures is not enough: each node's icon is
// set again. The records belong to the panel, two parents up (tree, white panel, option panel);
// under any other parentage the cast gives null and just the pictures are reloaded.
void TQxSkinTreeControlFixe::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    ChargerImages(skin);
    if (auto* panneau = dynamic_cast<TQxSkinTreeControl*>(parentWidget() != nullptr ? parentWidget()->parentWidget()
                                                                                   : nullptr))
        for (QTreeWidgetItem* n : NoeudsOptionsDansLOrdre(*this))
            if (TQxSkinDataNoeud* d = panneau->Donnee(n))
                n->setIcon(0, QIcon(QPixmap::fromImage(FImages[static_cast<size_t>(IndexImage(*d))])));
}

// The base handler is not called, otherwise QTreeWidget would move its current item on the press.
// Accepting the event keeps it from travelling on to the parent widgets.
void TQxSkinTreeControlFixe::mousePressEvent(QMouseEvent* e)
{
    // The selection moves only when a button is released over an enabled node.
    setFocus(Qt::MouseFocusReason);
    if (SurAppui)
        SurAppui(e);
    e->accept();
}

// Hands over whichever button was released, without testing it; the toggling itself is done by the
// panel in Relachement.
void TQxSkinTreeControlFixe::mouseReleaseEvent(QMouseEvent* e)
{
    if (SurRelachement)
        SurRelachement(e);
    e->accept();
}

void TQxSkinTreeControlFixe::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click is a second press: it toggles on its release, nothing folds.
    mousePressEvent(e);
}

// The skin check runs ahead of the base paint, so whatever it updates shows in this same paint.
void TQxSkinTreeControlFixe::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    QTreeWidget::paintEvent(e);
}

// ---- TQxSkinTreeControl

TQxSkinTreeControl::TQxSkinTreeControl(QWidget* parent)
    : TVokCustomPanel(parent), TSkinnableDelegue<TQxCustomSkinnable>(this), FPanneauBlanc(new TVokPanel(this)),
      FArbre(new TQxSkinTreeControlFixe(FPanneauBlanc)), FVScroll(new TQxbsSkinScrollBar(Qt::Vertical)),
      FHScroll(new TQxbsSkinScrollBar(Qt::Horizontal)), FArrondi(this)
{
    DeleguerA(&FArrondi);
    setObjectName(QStringLiteral("panel"));
    SetBevelOuter(TBevelCut::bvNone);
    SetCaption(QString());
    FPanneauBlanc->setObjectName(QStringLiteral("PanelTreeControl"));
    FPanneauBlanc->SetBevelOuter(TBevelCut::bvNone);
    FPanneauBlanc->SetColor(clWhite);
    FVScroll->setObjectName(QStringLiteral("FVScroll"));
    FVScroll->SetNomElement("vscrollbar");
    FHScroll->setObjectName(QStringLiteral("FHScroll"));
    FHScroll->SetNomElement("hscrollbar");
    FVScroll->setFocusPolicy(Qt::NoFocus);
    FHScroll->setFocusPolicy(Qt::NoFocus);
    // The skinned bars take the place of the tree's own, shown only when needed.
    FArbre->setVerticalScrollBar(FVScroll);
    FArbre->setHorizontalScrollBar(FHScroll);
    FArbre->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FArbre->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FArbre->setIndentation(FIndent);
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetRayonCourbure(2);
    FArrondi.SetCoinsArrondis(TCoinsArrondis());
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    FArrondi.CouleurBordure().SetCouleurActive(CouleurBordureParDefaut);
    FArrondi.CouleurBordure().SetCouleurInactive(CouleurBordureParDefaut);
    FSkin.SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
    // The rules need the records, which the inner tree does not have, so its clicks are routed
    // here.
    FArbre->SurAppui = [this](QMouseEvent* e) { Appui(e); };
    FArbre->SurRelachement = [this](QMouseEvent* e) { Relachement(e); };
    Disposer();
}

// The order matters. Callbacks that hold `this` are cut first, then the items are removed while
// FDonnees is still alive. The tree is a child widget, destroyed by the base class after this
// class's members, so without the clear its items would outlive the records they point to.
TQxSkinTreeControl::~TQxSkinTreeControl()
{
    FSkin.SetNotificationSkin(nullptr);
    FArbre->SurAppui = nullptr;
    FArbre->SurRelachement = nullptr;
    FArbre->clear();
}

void TQxSkinTreeControl::SetIndent(int32_t indent)
{
    FIndent = indent;
    FArbre->setIndentation(indent);
}

void TQxSkinTreeControl::SetEcartGauche(int32_t e)
{
    FEcartGauche = e;
    Disposer();
}

void TQxSkinTreeControl::SetEcartHaut(int32_t e)
{
    FEcartHaut = e;
    Disposer();
}

// Gives null for a null node as well as for one without a record. Callers lean on that: the parent
// of a top-level node and a click beside the nodes both arrive here as null.
TQxSkinDataNoeud* TQxSkinTreeControl::Donnee(QTreeWidgetItem* noeud) const
{
    return noeud != nullptr ? static_cast<TQxSkinDataNoeud*>(noeud->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// Items first, records second, so that no item is left pointing to freed memory in between. Node
// pointers the owner has kept are invalid afterwards.
void TQxSkinTreeControl::Vider()
{
    FArbre->clear();
    FDonnees.clear();
}

// The tree owns the item and FDonnees owns the record; the record's address survives the growth of
// the vector because each one is allocated apart. `coche` is stored as given, with neither the
// radio rule nor the at-least-one rule applied, so the caller supplies a consistent start. A node
// under an unchecked or disabled parent starts disabled.
QTreeWidgetItem* TQxSkinTreeControl::AjouterNoeud(QTreeWidgetItem* parent, uint8_t genre, bool coche,
                                                  const QString& libelle, uintptr_t cle)
{
    auto donnee = std::make_unique<TQxSkinDataNoeud>();
    donnee->Coche = coche;
    donnee->Genre = genre;
    donnee->NoeudParent = parent;
    donnee->Cle = cle;
    auto* noeud = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FArbre);
    noeud->setText(0, libelle);
    noeud->setData(0, Qt::UserRole, QVariant::fromValue<void*>(donnee.get()));
    QFont police = FArbre->font();
    police.setBold(parent == nullptr);
    noeud->setFont(0, police);
    // ActualiserBranche and CocherAuMoinsUn find children through this list, not through the
    // tree's items. Top-level nodes are in no such list.
    if (TQxSkinDataNoeud* p = Donnee(parent))
        p->Enfants.push_back(noeud);
    FDonnees.push_back(std::move(donnee));
    ActualiserEtat(noeud);
    FArbre->expandAll();
    return noeud;
}

// Linear search, parents before children; with duplicate keys the first node in display order
// wins. The record is read without a null test, so each node in the tree has to come from
// AjouterNoeud.
QTreeWidgetItem* TQxSkinTreeControl::Chercher(uintptr_t cle) const
{
    for (QTreeWidgetItem* n : NoeudsOptionsDansLOrdre(*FArbre))
        if (Donnee(n)->Cle == cle)
            return n;
    return nullptr;
}

// An unknown key answers false, the same as an unchecked node.
bool TQxSkinTreeControl::EstCoche(uintptr_t cle) const
{
    const QTreeWidgetItem* n = Chercher(cle);
    return n != nullptr && Donnee(const_cast<QTreeWidgetItem*>(n))->Coche;
}

bool TQxSkinTreeControl::EstActif(uintptr_t cle) const
{
    const QTreeWidgetItem* n = Chercher(cle);
    return n != nullptr && Donnee(const_cast<QTreeWidgetItem*>(n))->Actif;
}

void TQxSkinTreeControl::AppliquerRegle(QTreeWidgetItem* n, bool valeur)
{
    switch (Donnee(n)->Genre) {
    case 0:
        CocherAuMoinsUn(n, valeur);
        break;
    case 1:
        CocherCase(n, valeur);
        break;
    // A radio button ignores false: it loses its mark when another of its group is checked, so a
    // group with a choice can't be emptied this way.
    case 2:
        if (valeur)
            CocherRadio(n);
        break;
    default:
        break;
    }
}

void TQxSkinTreeControl::Cocher(uintptr_t cle, bool valeur)
{
    QTreeWidgetItem* n = Chercher(cle);
    if (n == nullptr)
        return;
    AppliquerRegle(n, valeur);
    // The rule changes the checked flag; this then carries its effect to the descendants, whose
    // enabled state depends on it.
    ActualiserBranche(n);
    FArbre->viewport()->update();
}

void TQxSkinTreeControl::Activer(uintptr_t cle, bool valeur)
{
    QTreeWidgetItem* n = Chercher(cle);
    if (n == nullptr)
        return;
    TQxSkinDataNoeud* d = Donnee(n);
    TQxSkinDataNoeud* p = Donnee(d->NoeudParent);
    if (d->Genre == 1 || (d->Genre == 0 && p != nullptr && p->Actif && p->Coche))
        d->Actif = valeur;
    ActualiserBranche(n);
    FArbre->viewport()->update();
}

void TQxSkinTreeControl::CocherCase(QTreeWidgetItem* n, bool valeur)
{
    Donnee(n)->Coche = valeur;
    ActualiserImage(n);
}

// A top-level node or an only child stays checked whatever is asked. Otherwise the node is
// unchecked, and if no sibling is checked the first other one takes over: with A, B and C where
// only B is checked, unchecking B checks A. Siblings of any kind count. The sibling's branch is
// refreshed here, since its children become enabled; the node's own branch is left to the caller.
void TQxSkinTreeControl::CocherAuMoinsUn(QTreeWidgetItem* n, bool valeur)
{
    TQxSkinDataNoeud* d = Donnee(n);
    TQxSkinDataNoeud* p = Donnee(d->NoeudParent);
    if (valeur || p == nullptr || p->Enfants.size() < 2) {
        d->Coche = true;
    } else {
        bool autreCoche = false;
        for (QTreeWidgetItem* frere : p->Enfants)
            autreCoche = autreCoche || (frere != n && Donnee(frere)->Coche);
        d->Coche = false;
        if (!autreCoche)
            for (QTreeWidgetItem* frere : p->Enfants)
                if (frere != n) {
                    Donnee(frere)->Coche = true;
                    ActualiserImage(frere);
                    ActualiserBranche(frere);
                    break;
                }
    }
    ActualiserImage(n);
}

// The group is the radio buttons with the same parent, so all top-level ones form a single group.
// Walking the whole tree covers them too, as they appear in no Enfants list. The loop also clears
// the node itself, which is why its mark is set afterwards; the caller refreshes its branch.
void TQxSkinTreeControl::CocherRadio(QTreeWidgetItem* n)
{
    TQxSkinDataNoeud* d = Donnee(n);
    if (d->Coche)
        return;
    for (QTreeWidgetItem* autre : NoeudsOptionsDansLOrdre(*FArbre)) {
        TQxSkinDataNoeud* a = Donnee(autre);
        if (a->NoeudParent == d->NoeudParent && a->Genre == 2) {
            a->Coche = false;
            ActualiserImage(autre);
            ActualiserBranche(autre);
        }
    }
    d->Coche = true;
    ActualiserImage(n);
}

// Enabled means that the parent is both checked and enabled; a top-level node keeps the flag it
// has.
void TQxSkinTreeControl::ActualiserEtat(QTreeWidgetItem* n)
{
    TQxSkinDataNoeud* d = Donnee(n);
    if (TQxSkinDataNoeud* p = Donnee(d->NoeudParent))
        d->Actif = p->Coche && p->Actif;
    ActualiserImage(n);
}

void TQxSkinTreeControl::ActualiserImage(QTreeWidgetItem* n)
{
    TQxSkinDataNoeud* d = Donnee(n);
    const auto& images = FArbre->Images();
    n->setIcon(0, QIcon(QPixmap::fromImage(images[static_cast<size_t>(IndexImage(*d))])));
    // Grey text while disabled (the selection keeps its white).
    n->setForeground(0, d->Actif ? QBrush(Qt::black) : QBrush(QColor(0x80, 0x80, 0x80)));
}

// Goes from the top down because each child reads its parent's fresh state. If a root is
// unchecked, its checked child becomes disabled, and a grandchild does too although its own parent
// is still checked.
void TQxSkinTreeControl::ActualiserBranche(QTreeWidgetItem* n)
{
    ActualiserEtat(n);
    for (QTreeWidgetItem* enfant : Donnee(n)->Enfants)
        ActualiserBranche(enfant);
}

// Coordinates are those of the inner tree's viewport, not of this panel.
QTreeWidgetItem* TQxSkinTreeControl::NoeudEn(int x, int y) const
{
    return FArbre->itemAt(x, y);
}

void TQxSkinTreeControl::SelectionnerNoeud(QTreeWidgetItem* noeud)
{
    FArbre->setCurrentItem(noeud);
}

// Clears the highlight when the press falls elsewhere than on the current node, empty space
// included. The current item itself does not change here.
void TQxSkinTreeControl::Appui(QMouseEvent* e)
{
    QTreeWidgetItem* n = FArbre->itemAt(e->position().toPoint());
    if (n != FArbre->currentItem())
        FArbre->clearSelection();
}

// Acts on the node under the pointer at release, even if the press was on another. OnMouseUp comes
// last, so the owner reads the new states by key; it is also called when the release changed
// nothing.
void TQxSkinTreeControl::Relachement(QMouseEvent* e)
{
    QTreeWidgetItem* n = FArbre->itemAt(e->position().toPoint());
    TQxSkinDataNoeud* d = Donnee(n);
    if (d != nullptr && d->Actif && FArbre->isEnabled()) {
        FArbre->setCurrentItem(n);
        n->setSelected(true);
        if (d->Genre == 2)
            CocherRadio(n);
        else
            AppliquerRegle(n, !d->Coche);
        ActualiserBranche(n);
        FArbre->viewport()->update();
    } else
        FArbre->clearSelection();
    if (OnMouseUp)
        OnMouseUp(e);
}

void TQxSkinTreeControl::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    SetColor(skin->SkinJeuxCouleurs().Couleurs[3]);
    FArrondi.CouleurBordure().SetCouleurActive(skin->SkinJeuxCouleurs().Couleurs[3]);
    FArrondi.CouleurBordure().SetCouleurInactive(skin->SkinJeuxCouleurs().Couleurs[3]);
}

// The white panel leaves a one-pixel edge for the border and is sized first, since the tree's size
// is taken from it. With the default gaps, a 100 by 60 panel gives a 98 by 58 white panel and a 97
// by 58 tree. The clamps keep sizes from going negative in a tiny panel.
void TQxSkinTreeControl::Disposer()
{
    FPanneauBlanc->setGeometry(1, 1, std::max(width() - 2, 0), std::max(height() - 2, 0));
    FArbre->setGeometry(FEcartGauche, FEcartHaut, std::max(FPanneauBlanc->width() - FEcartGauche, 0),
                        std::max(FPanneauBlanc->height() - FEcartHaut, 0));
}

void TQxSkinTreeControl::Paint(QPainter& peintre)
{
    FSkin.VerifierSkinData();
    peintre.fillRect(rect(), QCouleur(Color()));
    // Round the corners beside the bars that show.
    TCoinsArrondis coins;
    if (FVScroll->isVisible())
        coins.Bits |= 1u << static_cast<uint8_t>(TCoinsArrondisKind::akHautDroit);
    if (FHScroll->isVisible())
        coins.Bits |= 1u << static_cast<uint8_t>(TCoinsArrondisKind::akBasGauche);
    if (FVScroll->isVisible() || FHScroll->isVisible())
        coins.Bits |= 1u << static_cast<uint8_t>(TCoinsArrondisKind::akBasDroit);
    if (!(coins == FArrondi.CoinsArrondis()))
        FArrondi.SetCoinsArrondis(coins);
    FArrondi.Appliquer(true, peintre, rect(), FRegion);
}

// The outline depends on the size, so it is marked for rebuilding before the paint that follows
// the resize.
void TQxSkinTreeControl::resizeEvent(QResizeEvent* e)
{
    FArrondi.SetAReconstruire(true);
    TVokCustomPanel::resizeEvent(e);
    Disposer();
}
