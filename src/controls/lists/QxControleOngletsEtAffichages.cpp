/*
 * Extends the tab strip with a coloured band under the tabs and a row of image buttons for the
 * visible displays of the current tab. PageActivee hides the old buttons, announces the display
 * and has CreerBoutonsAffichage build new ones out of sight. PlacerBoutonsAffichage then raises
 * the shared PlacementBoutonsEnCours flag and shows them all at once or one per timer tick;
 * TerminerPlacement lowers the flag. FBoutons and FIndices run in parallel, position for position,
 * and must be filled and emptied together.
 */
#include "controls/lists/QxControleOngletsEtAffichages.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/Couleurs.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>

namespace {

// The band under the tabs: a rectangle ending in a rounded right end.
QRegion RegionBande(int w, int h, int haut)
{
    // Takes two corners rather than a corner and a size. For w 300 the rectangle runs from 8 to
    // 282 and the ellipse from 272 to 292, leaving 8 pixels free at each end.
    const auto rect = [](int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); };
    return QRegion(rect(8, haut, w - 18, h)) | QRegion(rect(w - 28, haut, w - 8, haut + 25), QRegion::Ellipse);
}

// A triangle pointing down in the last 10 pixels of the strip. For a button at 100, 20 wide, and h
// 40, its corners are (101, 30), (118, 30) and (110, 39).
QPolygon FlecheSous(const TQxFlatBoutonImage* bouton, int h)
{
    const int l = bouton->x(), b = bouton->width();
    QPolygon fleche;
    fleche << QPoint(l + 1, h - 10) << QPoint(l + 18, h - 10) << QPoint(l + b / 2, h - 1);
    return fleche;
}

} // namespace

// ---- TGraphicOnglet

TGraphicOnglet::TGraphicOnglet(TQxControleCollectionAffichage* controle, TObjetAffichage* objet)
    : TGraphicTab(controle, objet)
{
}

TOnglet* TGraphicOnglet::Onglet() const
{
    // The cast is unchecked, so this class of tab must only be made for TOnglet objects.
    return static_cast<TOnglet*>(Objet());
}

int32_t TGraphicOnglet::NombreAffichages() const
{
    TAffichages* affichages = Onglet()->Affichages();
    return affichages != nullptr ? affichages->NombreVisibles() : 0;
}

// The width of the caption part alone, without room for buttons; it tells where the buttons start
// and which part of the current tab reacts to the mouse.
int32_t TGraphicOnglet::LargeurLibelle(int32_t mode) const
{
    return TGraphicTab::LargeurPour(mode);
}

int32_t TGraphicOnglet::LargeurPour(int32_t mode) const
{
    const int c = NombreAffichages();
    const int t = LargeurLibelle(mode);
    const int m = static_cast<int>(Controle()->MargeTexte), r = static_cast<int>(Controle()->RayonCourbure);
    // Room for the buttons inside the current tab: 12 before the first, then 18 for each and 12
    // after it, as PlacerBouton spaces buttons 18 wide. A caption part of 60 with 3 displays gives
    // 60 + 54 + 48 = 162.
    if (EstCourant())
        return t + 18 * c + (c > 0 ? 12 * c + 12 : 0);
    // Any other tab must hold the row of small squares drawn by Peindre. With a margin of 6, a
    // radius of 5 and 3 displays that takes 5 + 12 + 27 - 3 = 41, which wins over a caption part
    // of 40.
    return std::max(t, r + 2 * m + 9 * c - 3);
}

// Only the top right corner is round: a circle of radius r there, and a rectangle filling the
// right edge below it. For w 60, h 21 and r 5, the circle spans 50 to 60 and the lower piece
// starts at y 5. When r reaches h there is no lower piece to add.
QRegion TGraphicOnglet::CreerRegion() const
{
    const int r = static_cast<int>(Controle()->RayonCourbure);
    const int w = width(), h = height();
    QRegion region = QRegion(0, 0, std::max(w - r, 0), h) | QRegion(w - 2 * r, 0, 2 * r, 2 * r, QRegion::Ellipse);
    if (r < h)
        region |= QRegion(w - r, r, r, h - r);
    return region;
}

QPoint TGraphicOnglet::PositionTexte(const QFontMetrics& mesure) const
{
    const int c = NombreAffichages();
    // With displays, the bottom 9 pixels are left to the squares and the caption is centred above
    // them, then nudged down. For a height of 21 and a font 14 high, y is 3 without displays, 0
    // with them, and 1 on the current tab.
    int y = (c > 0 ? height() - 9 : height()) / 2 - mesure.height() / 2;
    if (c > 0)
        y += EstCourant() ? 2 : 1;
    return QPoint(static_cast<int>(Controle()->MargeTexte), y);
}

TColor TGraphicOnglet::CouleurSurvol() const
{
    // The same colour as a tab at rest, so hovering shows only in the caption.
    return Controle()->CouleurNonSelectionne;
}

bool TGraphicOnglet::Contient(const QPoint& point, bool client) const
{
    const QPoint p = client ? point : mapFromGlobal(point);
    // On the current tab only the caption part counts, so resting the pointer on the display
    // buttons beside it does not drop the menu down.
    if (EstCourant())
        return QRect(0, 0, LargeurLibelle(Controle()->ModeLibelle()), height()).contains(p);
    return CreerRegion().contains(p);
}

// Covers the 5 pixels PositionMenu leaves between tab and menu. Without it, Tic would close the
// menu while the pointer crosses that gap.
bool TGraphicOnglet::DansZoneMenu(const QPoint& pointEcran) const
{
    return QRect(mapToGlobal(QPoint(0, height())), QSize(width(), 5)).contains(pointEcran);
}

QPoint TGraphicOnglet::PositionMenu() const
{
    return mapToGlobal(QPoint(0, height() + 5));
}

void TGraphicOnglet::Peindre(QPainter& peintre)
{
    TGroupeDeTravail* groupe = Onglet()->GroupeDeTravail();
    if (groupe == nullptr)
        return;
    const TJeuxCouleurs jeu = groupe->JeuxCouleurs();
    auto* bande = qobject_cast<TQxControleOngletsEtAffichages*>(Controle());
    if (EstCourant()) {
        TQxFlatBoutonImage* bouton = bande != nullptr ? bande->BoutonEnfonce() : nullptr;
        if (bouton != nullptr && !bande->IndicateurCache()) {
            // The button is a child of the strip, not of the tab, so its geometry is moved into
            // the tab's coordinates. The fill runs to the tab's lower edge in the colour of the
            // band below, so that button, tab and band look joined.
            const QRect b = bouton->geometry().translated(-pos());
            peintre.fillRect(QRect(QPoint(b.left() - 4, b.top() - 2), QPoint(b.right() + 4, height() - 1)),
                             QCouleur(jeu.Couleurs[0]));
        }
        return;
    }
    const int m = static_cast<int>(Controle()->MargeTexte);
    const int c = NombreAffichages();
    // One square per visible display, 6 wide and 9 apart: with a margin of 6 they start at 8, 17
    // and 26.
    for (int k = 0; k < c; ++k)
        peintre.fillRect(QRect(m + 2 + 9 * k, height() - 8, 6, 6), QCouleur(jeu.Couleurs[3]));
    const int indice = Onglet()->IndexVisible();
    TObjetAffichage* courant = Onglet()->Collection() != nullptr ? Onglet()->Collection()->Courant() : nullptr;
    // Without a current object, -2 + 1 gives -1, which matches no visible tab, so only the first
    // one goes without its line.
    const int indiceCourant = courant != nullptr ? courant->IndexVisible() : -2;
    // No line right after the current tab.
    if (indice != 0 && indice != indiceCourant + 1)
        peintre.fillRect(QRect(0, 0, 2, height()), QCouleur(jeu.Couleurs[3]));
}

// ---- TQxControleOngletsEtAffichages

TQxControleOngletsEtAffichages::TQxControleOngletsEtAffichages(QWidget* parent)
    : TQxControleCollectionAffichage(parent)
{
    // Replaces the plain tab maker set by the base constructor. The casts to TGraphicOnglet in
    // this class depend on it, so it must be in place before a collection is assigned.
    ClasseOnglets = [](TQxControleCollectionAffichage* controle, TObjetAffichage* objet) -> TGraphicTab* {
        return new TGraphicOnglet(controle, objet);
    };
    Chevauchement = 0;
    MargeTexte = 6;
    RayonCourbure = 5;
    SetHauteurOnglet(21);
    FMinuteriePlacement.setInterval(25);
    connect(&FMinuteriePlacement, &QTimer::timeout, this, [this] { PlacerBouton(FProchainBouton); });
}

TQxControleOngletsEtAffichages::~TQxControleOngletsEtAffichages()
{
    // A running timer means this strip raised the shared flag. Left true, it would block
    // activations in the other strips for good.
    if (FMinuteriePlacement.isActive())
        PlacementBoutonsEnCours = false;
}

void TQxControleOngletsEtAffichages::AffecterOnglets(TOnglets* onglets)
{
    // Set before AffecterCollection, which can reach PageActivee and its immediate repaint, where
    // the group's colours are used. Without a group the band is not painted.
    FGroupe = onglets != nullptr ? dynamic_cast<TGroupeDeTravail*>(onglets->Proprietaire()) : nullptr;
    AffecterCollection(onglets);
}

TOnglets* TQxControleOngletsEtAffichages::Onglets() const
{
    return dynamic_cast<TOnglets*>(Collection());
}

TAffichage* TQxControleOngletsEtAffichages::AffichageDe(const TQxFlatBoutonImage* bouton) const
{
    TOnglets* onglets = Onglets();
    TOnglet* onglet = onglets != nullptr ? onglets->OngletCourant() : nullptr;
    if (onglet == nullptr || onglet->Affichages() == nullptr)
        return nullptr;
    // The button's position leads to the display's index through FIndices. With displays 0, 1, 2
    // and 1 hidden, FIndices holds 0 and 2, so the second button stands for display 2.
    const auto it = std::find(FBoutons.begin(), FBoutons.end(), bouton);
    if (it == FBoutons.end())
        return nullptr;
    return onglet->Affichages()->Affichage(FIndices[static_cast<size_t>(it - FBoutons.begin())]);
}

TQxFlatBoutonImage* TQxControleOngletsEtAffichages::BoutonEnfonce() const
{
    for (TQxFlatBoutonImage* bouton : FBoutons)
        if (bouton->EstEnfonce())
            return bouton;
    return nullptr;
}

void TQxControleOngletsEtAffichages::PageActivee(TGraphicTab* onglet, bool immediat)
{
    TQxControleCollectionAffichage::PageActivee(onglet, immediat);
    // Keeps the arrow and the joined fill from being drawn until PlacerBouton shows the pressed
    // button.
    FIndicateurCache = true;
    for (TQxFlatBoutonImage* bouton : FBoutons)
        bouton->hide();
    // Unlike update, repaint paints at once, so the old indicator is gone before the handler below
    // runs, however long it takes.
    repaint();
    auto* ongletVok = static_cast<TGraphicOnglet*>(onglet);
    TAffichages* affichages = ongletVok->Onglet()->Affichages();
    // A tab without displays is announced too, with a null display.
    if (OnAffichageActivate)
        OnAffichageActivate(this, affichages != nullptr ? affichages->AffichageCourant() : nullptr);
    CreerBoutonsAffichage(ongletVok, immediat);
}

void TQxControleOngletsEtAffichages::Actualiser(bool garderOnglets)
{
    TQxControleCollectionAffichage::Actualiser(garderOnglets);
    // If the base call has just started a timed placement, the flag makes this one return at once
    // and the timer carries on.
    if (auto* courant = static_cast<TGraphicOnglet*>(OngletCourant()))
        PlacerBoutonsAffichage(courant, true);
}

void TQxControleOngletsEtAffichages::ModeLibelleChange()
{
    // The buttons start after the caption, whose width has just changed.
    if (auto* courant = static_cast<TGraphicOnglet*>(OngletCourant()))
        PlacerBoutonsAffichage(courant, true);
}

void TQxControleOngletsEtAffichages::OrdonnerOnglets()
{
    TQxControleCollectionAffichage::OrdonnerOnglets();
    // Tabs and buttons are siblings, and the base call has just raised the tabs over the buttons.
    for (TQxFlatBoutonImage* bouton : FBoutons)
        bouton->raise();
}

namespace {

// The display buttons freed, the list emptied first so that nothing reaches a button being deleted.
void LibererBoutons(std::vector<TQxFlatBoutonImage*>& boutons, std::vector<int32_t>& indices,
                    TQxFlatBoutonImage*& survole)
{
    std::vector<TQxFlatBoutonImage*> anciens;
    anciens.swap(boutons);
    indices.clear();
    survole = nullptr;
    for (TQxFlatBoutonImage* bouton : anciens)
        delete bouton;
}

} // namespace

void TQxControleOngletsEtAffichages::ViderOnglets()
{
    LibererBoutons(FBoutons, FIndices, FBoutonSurvole);
    TQxControleCollectionAffichage::ViderOnglets();
}

void TQxControleOngletsEtAffichages::InvaliderAutour(const TQxFlatBoutonImage* bouton)
{
    // The 4 pixels on each side match how far the joined fill reaches beyond the pressed button.
    update(QRect(bouton->x() - 4, 0, bouton->width() + 8, height()));
}

void TQxControleOngletsEtAffichages::CreerBoutonsAffichage(TGraphicOnglet* onglet, bool immediat)
{
    // Done before the buttons are freed, while the pressed one can still tell where it stands.
    if (TQxFlatBoutonImage* enfonce = BoutonEnfonce())
        InvaliderAutour(enfonce);
    LibererBoutons(FBoutons, FIndices, FBoutonSurvole);
    TAffichages* affichages = onglet->Onglet()->Affichages();
    if (affichages != nullptr) {
        for (int32_t i = 0; i < affichages->Nombre(); ++i) {
            TAffichage* affichage = affichages->Affichage(i);
            if (!affichage->Visible)
                continue;
            auto* bouton = new TQxFlatBoutonImage(this);
            bouton->hide();
            bouton->SetTransparent(affichage->Transparent);
            bouton->SetTransparentColor(affichage->CouleurTransparente);
            bouton->AffecterImage(affichage->Image(), false);
            // Parked beyond the left edge until PlacerBouton sets x; y is already final. For a tab
            // at y 3, 21 high, and a button 18 high, it is 3 + 13 - 9 + 1 = 8.
            bouton->move(-20, onglet->y() + (onglet->height() + 5) / 2 - bouton->height() / 2 + 1);
            bouton->setToolTip(QString::fromStdString(affichage->Description));
            bouton->SetGroupIndex(1);
            // A display its workgroup does not offer (its window not built yet) is greyed and takes no click.
            bouton->setEnabled(affichage->Actif);
            bouton->AffecterEnfonce(affichage->EstCourant());
            bouton->setProperty("Tag", i);
            bouton->OnClick = [this, bouton](QObject*) { BoutonClique(bouton); };
            bouton->OnMouseEnter = [this, bouton](QObject*) {
                // The pressed button already has its arrow, so hovering it adds none.
                if (bouton->EstEnfonce())
                    return;
                FBoutonSurvole = bouton;
                update(QRect(bouton->x(), height() - 10, bouton->width(), 10));
            };
            bouton->OnMouseLeave = [this, bouton](QObject*) {
                update(QRect(bouton->x(), height() - 10, bouton->width(), 10));
                if (FBoutonSurvole == bouton)
                    FBoutonSurvole = nullptr;
            };
            FBoutons.push_back(bouton);
            // The index counts hidden displays too, unlike the button's position in FBoutons.
            FIndices.push_back(i);
        }
    }
    PlacerBoutonsAffichage(onglet, immediat);
}

void TQxControleOngletsEtAffichages::PlacerBoutonsAffichage(TGraphicOnglet* onglet, bool immediat)
{
    // One placement at a time, over all the strips; a timed one already running is left to finish.
    if (PlacementBoutonsEnCours)
        return;
    PlacementBoutonsEnCours = true;
    // For a tab at x 8 with a caption part of 60, the first button goes to 80, and buttons 18 wide
    // follow at 110 and 140.
    FAbscissePlacement = onglet->x() + onglet->LargeurLibelle(ModeLibelle()) + 12;
    FProchainBouton = 0;
    if (!immediat && !FBoutons.empty()) {
        // One button every 25 ms; clicks are refused until the last is placed.
        FMinuteriePlacement.start();
        return;
    }
    // PlacerBouton moves FProchainBouton forward, which ends the loop. With the timer idle it does
    // not finish the placement itself, so TerminerPlacement is called here, for an empty list as
    // well.
    while (FProchainBouton < FBoutons.size())
        PlacerBouton(FProchainBouton);
    TerminerPlacement();
}

void TQxControleOngletsEtAffichages::PlacerBouton(size_t indice)
{
    // The list may have been emptied between two ticks; the placement must still end, or the flag
    // would stay up.
    if (indice >= FBoutons.size()) {
        FMinuteriePlacement.stop();
        TerminerPlacement();
        return;
    }
    TQxFlatBoutonImage* bouton = FBoutons[indice];
    bouton->move(FAbscissePlacement, bouton->y());
    bouton->raise();
    bouton->show();
    // From here on the indicator may be drawn. The tab is updated as well, since it paints the
    // upper part of the joined fill.
    if (bouton->EstEnfonce()) {
        FIndicateurCache = false;
        InvaliderAutour(bouton);
        if (TGraphicTab* courant = OngletCourant())
            courant->update();
    }
    FAbscissePlacement += bouton->width() + 12;
    FProchainBouton = indice + 1;
    // A timed placement ends in the same tick as its last button rather than one tick later.
    if (FMinuteriePlacement.isActive() && FProchainBouton >= FBoutons.size()) {
        FMinuteriePlacement.stop();
        TerminerPlacement();
    }
}

void TQxControleOngletsEtAffichages::TerminerPlacement()
{
    update();
    PlacementBoutonsEnCours = false;
}

void TQxControleOngletsEtAffichages::BoutonClique(TQxFlatBoutonImage* bouton)
{
    if (PlacementBoutonsEnCours)
        return;
    TAffichage* affichage = AffichageDe(bouton);
    if (affichage != nullptr) {
        if (affichage->Activer(false, true)) {
            if (OnAffichageActivate)
                OnAffichageActivate(this, affichage);
        } else if (TAffichages* affichages = affichage->Onglet()->Affichages()) {
            // Refused: the current display's button goes down again.
            const int32_t courant = affichages->IndexDe(affichages->Courant());
            // The current index counts hidden displays, so it is compared with FIndices and not
            // with the button's position.
            for (size_t i = 0; i < FBoutons.size(); ++i)
                if (FIndices[i] == courant)
                    FBoutons[i]->AffecterEnfonce(true);
        }
    }
    FBoutonSurvole = nullptr;
    update();
    if (TGraphicTab* courant = OngletCourant())
        courant->update();
}

void TQxControleOngletsEtAffichages::paintEvent(QPaintEvent* e)
{
    TQxControleCollectionAffichage::paintEvent(e);
    if (FGroupe == nullptr)
        return;
    const TJeuxCouleurs jeu = FGroupe->JeuxCouleurs();
    const int w = width(), h = height();
    QPainter peintre(this);
    // The second fill starts 5 pixels lower than the first, which leaves a 5 pixel line of the
    // first colour along the top of the band.
    peintre.setClipRegion(RegionBande(w, h, h - 15));
    peintre.fillRect(rect(), QCouleur(jeu.Couleurs[3]));
    peintre.setClipRegion(RegionBande(w, h, h - 10));
    peintre.fillRect(rect(), QCouleur(jeu.Couleurs[0]));
    peintre.setClipping(false);
    if (FIndicateurCache)
        return;
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QCouleur(jeu.Couleurs[3]));
    // The fill covers that line beneath the pressed button, opening the band towards the tab. A
    // button still hidden is skipped, as its position is not final.
    if (TQxFlatBoutonImage* bouton = BoutonEnfonce(); bouton != nullptr && bouton->isVisible()) {
        peintre.fillRect(QRect(QPoint(bouton->x() - 4, h - 15), QPoint(bouton->x() + bouton->width() + 3, h - 6)),
                         QCouleur(jeu.Couleurs[0]));
        peintre.drawPolygon(FlecheSous(bouton, h));
    }
    if (FBoutonSurvole != nullptr)
        peintre.drawPolygon(FlecheSous(FBoutonSurvole, h));
}
