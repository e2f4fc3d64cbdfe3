/*
 * Edits the limits of the midday break and the closed half-days directly in the record returned by
 * InfosBase(), without a local copy to confirm or cancel. Actualiser rebuilds the grid, then the
 * lists and the bars, from that record. A finished drag or a combo choice stores its place and
 * goes through ChangementMiJournee, which refreshes the grids, marks the base modified and has
 * PlacerBarres redraw bars and lists. FRemplissage keeps the combo handlers quiet while the lists
 * are rebuilt. If Modifie is set when the page is destroyed, the recalculation of the violations
 * is requested then.
 */
#include "settings/ui/FicParametreEtablissementMiJournee.h"
#include "placement/model/ContextePlacementModele.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "placement/model/StatistiquesPlacement.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/FicParametreEtablissementDemiPension.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace pagemijournee {

constexpr int32_t HauteurBarreMiJournee = 5;
constexpr TColor CouleurRose = CouleurRGB(252, 173, 228);

// The label starts without text; whoever sets it must also call adjustSize, as TexteEtiquette
// does, or the label keeps its initial size.
QLabel* EtiquetteMiJournee(QWidget* parent, int32_t x, int32_t y, bool gras = false)
{
    auto* label = new QLabel(parent);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(gras);
    label->setFont(police);
    label->move(x, y);
    return label;
}

void TexteEtiquette(QLabel* label, const char* cle)
{
    label->setText(TexteTraduit(cle));
    label->adjustSize();
}

} // namespace pagemijournee

using namespace pagemijournee;

// The ghost lies above the cells and the bars during a drag, so it lets the mouse through to what
// is below it.
TFantomeBarre::TFantomeBarre(QWidget* parent, TColor couleur) : QWidget(parent), FCouleur(couleur)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Only outlines are drawn and nothing is filled, so the cells still show through the ghost. The
// lighter and darker lines, both derived from the bar's colour, give it relief.
void TFantomeBarre::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor couleur = QCouleur(FCouleur);
    peintre.setPen(couleur.lighter(150));
    peintre.drawLine(r.topLeft(), r.topRight());
    peintre.drawLine(r.topLeft(), r.bottomLeft());
    peintre.setPen(couleur.darker(150));
    peintre.drawLine(r.bottomLeft(), r.bottomRight());
    peintre.drawLine(r.topRight(), r.bottomRight());
    peintre.setPen(Qt::white);
    peintre.drawRect(r.adjusted(1, 1, -1, -1));
}

TFicheParametreEtablissementMiJournee::TFicheParametreEtablissementMiJournee(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParametreEtablissementMiJournee"));
    resize(744, 470);
    PanelTitreGrilleFermeture = EtiquetteMiJournee(this, 10, 4, true);
    PanelFondGrilleFermeture = new TVokPanel(this);
    PanelFondGrilleFermeture->SetBevelOuter(TBevelCut::bvNone);
    PanelFondGrilleFermeture->setGeometry(10, 24, 470, 440);
    GrilleFermeture = new TQxCustomGrille(PanelFondGrilleFermeture);
    GrilleFermeture->setObjectName(QStringLiteral("GrilleFermeture"));
    GrilleFermeture->setGeometry(0, 0, 460, 370);
    LabelCasesACocher = EtiquetteMiJournee(PanelFondGrilleFermeture, 70, 376);
    PanelCBFermeture = new TVokPanel(PanelFondGrilleFermeture);
    PanelCBFermeture->SetBevelOuter(TBevelCut::bvNone);
    PanelCBFermeture->setGeometry(0, 394, 470, 24);

    PanelDemiJournee = new TVokPanel(this);
    PanelDemiJournee->SetBevelOuter(TBevelCut::bvNone);
    PanelDemiJournee->setGeometry(480, 24, 236, 300);
    Label10 = EtiquetteMiJournee(PanelDemiJournee, 8, 8, true);
    LabelDemiJournee = EtiquetteMiJournee(PanelDemiJournee, 8, 40);
    ComboBoxDemiJournee = new TQxbsSkinComboBox(PanelDemiJournee);
    ComboBoxDemiJournee->setObjectName(QStringLiteral("ComboBoxDemiJournee"));
    ComboBoxDemiJournee->setGeometry(8, 58, 100, 20);
    LabelApresMidi = EtiquetteMiJournee(PanelDemiJournee, 8, 92);
    ComboBoxDemiJourneeApresMidi = new TQxbsSkinComboBox(PanelDemiJournee);
    ComboBoxDemiJourneeApresMidi->setObjectName(QStringLiteral("ComboBoxDemiJourneeApresMidi"));
    ComboBoxDemiJourneeApresMidi->setGeometry(8, 110, 100, 20);
    CBHeuresPleines = new TQxSkinCheckBox(PanelDemiJournee);
    CBHeuresPleines->setObjectName(QStringLiteral("CBHeuresPleines"));
    CBHeuresPleines->move(8, 146);
    LabelMessageDemiPension = EtiquetteMiJournee(PanelDemiJournee, 8, 180);
    LabelMessageDemiPension->setWordWrap(true);
    LabelMessageDemiPension->setFixedWidth(220);

    // The bars are children of the drawing area, not of the grid, so their y is in the coordinates
    // that HautLigne returns and LigneAuPoint expects.
    QWidget* zone = GrilleFermeture->ZoneDessin();
    PanelBarreDemiJournee = new TBarreGlissante(zone);
    PanelBarreDemiJournee->setObjectName(QStringLiteral("PanelBarreDemiJournee"));
    PanelFinDP = new TBarreGlissante(zone);
    PanelFinDP->setObjectName(QStringLiteral("PanelFinDP"));

    // The colour is worked out from the base at each painting, so a change of closure or of the
    // break needs no more than RafraichirGrille.
    GrilleFermeture->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t c, int32_t r, const QRect& rect) {
        peintre.fillRect(rect, QCouleur(CouleurCellule(c, r)));
    };
    GrilleFermeture->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t,
                                                 TCoordonneeGrille cellule) {
        GrilleFermetureSurGrilleMouseDown(cellule.Colonne, cellule.Ligne);
    };
    GrilleFermeture->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle direction,
                                                         TCoordonneeGrille cellule) {
        return direction == ds_Horizontale ? StyleLigneGrilleHoraire(*GrilleFermeture, cellule)
                                           : TSeparateurGrille::ssPlein;
    };
    connect(ComboBoxDemiJournee, &QComboBox::currentIndexChanged, this, [this] {
        if (!FRemplissage)
            ComboBoxDemiJourneeChange();
    });
    connect(ComboBoxDemiJourneeApresMidi, &QComboBox::currentIndexChanged, this, [this] {
        if (!FRemplissage)
            ComboBoxDemiJourneeApresMidiChange();
    });
    CBHeuresPleines->OnClick = [this](QObject*) { CBHeuresPleinesClick(); };

    // FormCreate.
    const TypeInfosBase& infos = InfosBase();
    // A duration is a fraction of a day, so 0.25 is six hours. If that counts as 6 hours with 2
    // places each, the result is 12 places. It must be known before RemplirCombos, which ends the
    // afternoon list with it.
    PlacesSixHeures = NombreHeuresDuree(0.25) * infos.NombrePlacesParHeure;
    ConstruireGrille();
    Modifie = false;
    RemplirCombos();
    PlacerBarres();
    GrilleFermeture->SetTitreLignesTransparent(true);
    GrilleFermeture->SetTitreColonnesTransparent(false);
    const bool consultation = ::ModeConsultation();
    if (consultation) {
        GrilleFermeture->setEnabled(false);
        PanelBarreDemiJournee->setEnabled(false);
    }
    TexteEtiquette(PanelTitreGrilleFermeture, "WinEtatPanelMiJournee");
    TexteEtiquette(LabelDemiJournee, "FicetatDelimitationDeLaMiJournee");
    TexteEtiquette(LabelApresMidi, "FicEtatJourneeApresMidi");
    TexteEtiquette(Label10, "FicEtatPauseMiJourneeDelimiteePar");
    TexteEtiquette(LabelCasesACocher, "FicParametreEtablissementMiJourneeLabelJourCoche");
    LabelMessageDemiPension->setText(TexteTraduit("FicEtatPauseMiJournee3"));
    LabelMessageDemiPension->adjustSize();
    // One hour is 1/24 of a day and the tolerance of 1/86400 is one second, because a
    // floating-point duration may not equal 1/24 exactly. An hour of 55 minutes fails the test and
    // gets the other caption.
    const bool heureEntiere = std::fabs(infos.DureeHeure - 1.0 / 24) < 1.0 / 86400;
    CBHeuresPleines->SetCaption(
        TexteTraduit(heureEntiere ? "FicEtatAfficherHeuresPleinesDP" : "FicEtatAfficherSequencePleinesDP"));
    if (consultation) {
        LabelDemiJournee->setEnabled(false);
        LabelApresMidi->setEnabled(false);
        ComboBoxDemiJournee->setEnabled(false);
        ComboBoxDemiJourneeApresMidi->setEnabled(false);
    }
    CBHeuresPleines->CocherSansNotification(infos.HeuresPleines);
    CBHeuresPleines->setEnabled(!consultation);
    // With one place an hour the box is shown ticked and locked, whatever the base holds;
    // infos.HeuresPleines is not written here. This must follow the general setEnabled above,
    // which would unlock the box again.
    if (infos.NombrePlacesParHeure == 1) {
        CBHeuresPleines->setEnabled(false);
        CBHeuresPleines->CocherSansNotification(true);
    }
    CreerJoursConcernesParDemiJourneeLibre();
    Actualiser();
    // The row of boxes may have been shifted left to fit, so the heading takes the x of the first
    // box once they are all placed.
    if (!CasesJours.empty())
        LabelCasesACocher->move(CasesJours.front()->x(), LabelCasesACocher->y());
}

// The recalculation of the violations waits for the page to close instead of running at each
// change, and is requested only if Modifie is still set.
TFicheParametreEtablissementMiJournee::~TFicheParametreEtablissementMiJournee()
{
    // FormDestroy.
    Fantome.reset();
    LibererLibellesHeures();
    if (Modifie)
        DemanderRecalculViolations();
    Modifie = false;
}

// Deleting a label also detaches it from its Qt parent, so the drawing area will not delete it a
// second time. The list is emptied afterwards, which makes a repeated call harmless.
void TFicheParametreEtablissementMiJournee::LibererLibellesHeures()
{
    for (QLabel* label : LibellesHeures)
        delete label;
    LibellesHeures.clear();
}

void TFicheParametreEtablissementMiJournee::ConstruireGrille()
{
    LibererLibellesHeures();
    const TypeInfosBase& infos = InfosBase();
    ConfigurerGrilleHoraire(*GrilleFermeture, 0);
    GrilleFermeture->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                                : TCadreAdjust::caBarre);
    GrilleFermeture->SetRowCount(std::max(infos.NombrePlacesParJour, 0));
    GrilleFermeture->SetColCount(std::max(infos.NombreJours, 0));
    GrilleFermeture->SetCellulesParLigne(std::max(infos.NombrePlacesParHeure, 1));
    // Every row when each gets 10 pixels, else as many as fit.
    const int32_t lignes = GrilleFermeture->RowCount();
    const int32_t hauteur = GrilleFermeture->height();
    // In a grid 370 pixels high, 36 rows get 10 pixels each (370 / 36 in integers) and are all in
    // view, while 40 rows would get 9, so 37 are in view. Testing lignes first avoids a division
    // by zero.
    GrilleFermeture->SetVisibleRow(lignes > 0 && hauteur / lignes >= 10 ? lignes : std::max(hauteur / 10, 1));
    GrilleFermeture->SetVisibleCol(GrilleFermeture->ColCount());
    GrilleFermeture->MettreEnPage();
    // The labels are positioned from the cell rectangles, so this must follow MettreEnPage. Each
    // hour is written on its first place: with 2 places an hour, h = 3 goes to the top of row 6.
    // The labels ignore the mouse, so that a click on one still reaches the cell.
    if (infos.AvecSequences) {
        const int32_t parHeure = std::max(infos.NombrePlacesParHeure, 1);
        for (int32_t h = 0; h < infos.NombreHeuresParJour; ++h) {
            auto* label = new QLabel(QString::fromStdString(TexteHoraire(GenreHoraireDebut, h * parHeure)),
                                     GrilleFermeture->ZoneDessin());
            QFont police(QStringLiteral("Arial"));
            police.setPointSize(8);
            label->setFont(police);
            label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->adjustSize();
            label->move(2, HautLigne(h * parHeure));
            label->show();
            LibellesHeures.push_back(label);
        }
    }
}

void TFicheParametreEtablissementMiJournee::ActualiserTitresGrille()
{
    if (InfosBase().AvecSequences)
        RemplirTitresLignes(*GrilleFermeture, GrilleFermeture->RowCount(), 0);
}

// The place may equal the row count, since the afternoon can start at the very end of the day:
// with 18 rows, place 18 gives the bottom edge of row 17. It is y plus height because
// QRect::bottom() is one pixel less. A negative place counts as 0, and an empty grid gives 0.
int32_t TFicheParametreEtablissementMiJournee::HautLigne(int32_t place) const
{
    const int32_t lignes = GrilleFermeture->RowCount();
    if (lignes <= 0)
        return 0;
    if (place < lignes)
        return GrilleFermeture->RectangleCellule({0, std::max(place, 0)}).y();
    const QRect derniere = GrilleFermeture->RectangleCellule({0, lignes - 1});
    return derniere.y() + derniere.height();
}

// Only the height matters; the 1 is just a point inside the drawing area. With 18 rows the result
// stays within 0 to 17, even when the pointer leaves the grid. The inner max keeps the bounds in
// order for an empty grid, as std::clamp requires.
int32_t TFicheParametreEtablissementMiJournee::LigneAuPoint(int32_t y) const
{
    const int32_t lignes = GrilleFermeture->RowCount();
    return std::clamp(GrilleFermeture->CelluleDuPoint(1, y).Ligne, 0, std::max(lignes - 1, 0));
}

// The order matters: PlacerBarres reads the positions of the rows laid out by ConstruireGrille,
// and the lists start at PremierePlaceFinMatin, hence its calculation before RemplirCombos.
void TFicheParametreEtablissementMiJournee::Actualiser()
{
    ConstruireGrille();
    CalculerPremierePlaceFinMatin(false);
    RemplirCombos();
    PlacerBarres();
    const TypeInfosBase& infos = InfosBase();
    const bool dp = infos.MiJournee.AvecDemiPension;
    const bool modifiable = !dp && !::ModeConsultation();
    ComboBoxDemiJournee->setEnabled(modifiable);
    ComboBoxDemiJourneeApresMidi->setEnabled(modifiable);
    LabelMessageDemiPension->setVisible(dp);
}

// An index counts from the first place of its list: d for the first list, the start of the break
// for the second. With d at 4, a break from 8 to 10, PlacesSixHeures at 12 and 18 places a day,
// the first list covers 4 to 10 with index 4 selected, the second 8 to 16 with index 2. The change
// handlers turn an index back into a place with the same origins, so both sides must change
// together.
void TFicheParametreEtablissementMiJournee::RemplirCombos()
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t d = PremierePlaceFinMatin;
    const int32_t m = int32_t(infos.MiJournee.DebutMiJournee);
    const int32_t a = int32_t(infos.MiJournee.DebutApresMidi);
    // Qt makes the first entry added to an empty combo box current and signals it; without the
    // flag that signal would store a place nobody chose.
    FRemplissage = true;
    ComboBoxDemiJournee->Vider();
    for (int32_t p = d; p <= std::min(a, infos.NombrePlacesParJour); ++p)
        ComboBoxDemiJournee->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, p)));
    ComboBoxDemiJournee->setCurrentIndex(m - d < ComboBoxDemiJournee->count() ? m - d : -1);
    ComboBoxDemiJourneeApresMidi->Vider();
    const int32_t fin = std::min(d + PlacesSixHeures, infos.NombrePlacesParJour);
    for (int32_t p = m; p <= fin; ++p)
        ComboBoxDemiJourneeApresMidi->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, p)));
    ComboBoxDemiJourneeApresMidi->setCurrentIndex(a - m < ComboBoxDemiJourneeApresMidi->count() ? a - m : -1);
    FRemplissage = false;
}

// Each call sets or removes the mouse handlers again, so the bars follow the state of the
// half-board at that moment: while it is on, they are shown but cannot be dragged.
void TFicheParametreEtablissementMiJournee::PlacerBarres()
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t largeur = std::max(GrilleFermeture->ZoneDessin()->width() - 3, 1);
    const bool dp = infos.MiJournee.AvecDemiPension;
    PanelFinDP->show();
    for (TBarreGlissante* barre : {PanelBarreDemiJournee, PanelFinDP}) {
        const uint32_t place = barre == PanelBarreDemiJournee ? infos.MiJournee.DebutMiJournee
                                                                : infos.MiJournee.DebutApresMidi;
        // The bar is 5 pixels high and starts 2 above the top of the row, which centres it on the
        // line between two rows.
        barre->setGeometry(1, HautLigne(int32_t(place)) - 2, largeur, HauteurBarreMiJournee);
        barre->SetColor(TColor(CouleurTraitMiJournee()));
        barre->show();
        barre->raise();
        if (dp) {
            barre->OnMouseDown = nullptr;
            barre->OnMouseMove = nullptr;
            barre->OnMouseUp = nullptr;
            barre->unsetCursor();
            continue;
        }
        barre->setCursor(Qt::SizeVerCursor);
        // The event's position is relative to the bar, so the bar's y is added to get a height in
        // the drawing area. The bar itself stays still until the release and only the ghost moves,
        // so the sum holds for the whole drag.
        barre->OnMouseDown = [this, barre](QMouseEvent* e) {
            PanelBarreDemiJourneeMouseDown(barre, e->button(), LigneAuPoint(barre->y() + int32_t(e->position().y())));
        };
        barre->OnMouseMove = [this, barre](QMouseEvent* e) {
            const int32_t ligne = LigneAuPoint(barre->y() + int32_t(e->position().y()));
            if (barre == PanelBarreDemiJournee)
                PanelBarreDemiJourneeMouseMove(ligne);
            else
                PanelFinDPMouseMove(ligne);
        };
        barre->OnMouseUp = [this, barre](QMouseEvent*) {
            if (barre == PanelBarreDemiJournee)
                PanelBarreDemiJourneeMouseUp();
            else
                PanelFinDPMouseUp();
        };
    }
    Label10->show();
    LabelDemiJournee->show();
    LabelApresMidi->show();
    ComboBoxDemiJournee->show();
    ComboBoxDemiJourneeApresMidi->show();
    RemplirCombos();
}

// The x and the width come from the dragged bar, so FBarreTiree must be set as long as the ghost
// exists.
void TFicheParametreEtablissementMiJournee::DessinerFantome(int32_t place)
{
    if (Fantome == nullptr)
        return;
    Fantome->setGeometry(FBarreTiree->x(), HautLigne(place) - 2, FBarreTiree->width(), FBarreTiree->height() + 2);
    Fantome->show();
    Fantome->raise();
}

// Serves both bars despite its name, telling them apart by the pointer. Read-only mode is refused
// here, since PlacerBarres installs the handlers without testing it.
void TFicheParametreEtablissementMiJournee::PanelBarreDemiJourneeMouseDown(TBarreGlissante* barre,
                                                                         Qt::MouseButton bouton, int32_t ligne)
{
    if (bouton != Qt::LeftButton || InfosBase().MiJournee.AvecDemiPension || ::ModeConsultation())
        return;
    const TypeMiJournee& bloc = InfosBase().MiJournee;
    const int32_t place = int32_t(barre == PanelBarreDemiJournee ? bloc.DebutMiJournee : bloc.DebutApresMidi);
    EnDeplacement = true;
    FBarreTiree = barre;
    // Keeps the distance between the pointer's row and the bar's place, so that the bar does not
    // jump when seized. The bar straddles two rows: for place 8, a press on its upper part falls
    // on row 7 and gives -1; moving to row 10 then gives the target 10 + 1 = 11.
    PlaceDepart = ligne - place;
    PlaceCible = place;
    Fantome = std::make_unique<TFantomeBarre>(GrilleFermeture->ZoneDessin(), TColor(CouleurTraitMiJournee()));
    DessinerFantome(place);
}

// The start of the break may go up to the start of the afternoon, equality included, which leaves
// a break of no length. With the afternoon at 10, a quick move from 8 straight to 12 leaves the
// ghost at 8, and a release then keeps 8.
void TFicheParametreEtablissementMiJournee::PanelBarreDemiJourneeMouseMove(int32_t ligne)
{
    if (!EnDeplacement || FBarreTiree != PanelBarreDemiJournee)
        return;
    const TypeMiJournee& bloc = InfosBase().MiJournee;
    const int32_t cible = ligne - PlaceDepart;
    if (cible == PlaceCible)
        return;
    // A target outside the limits leaves the ghost where it is.
    if (cible < 1 || cible < PremierePlaceFinMatin || cible > int32_t(bloc.DebutApresMidi))
        return;
    PlaceCible = cible;
    // The row is brought into view before the ghost is placed, because the ghost's height is read
    // from the grid's rectangles. The place after the last row has no cell, so the last row stands
    // in for it.
    GrilleFermeture->RendreCelluleVisible({0, std::min(cible, GrilleFermeture->RowCount() - 1)});
    DessinerFantome(cible);
}

// The afternoon cannot start before the break, after the day's end, or more than PlacesSixHeures
// after PremierePlaceFinMatin: with 12 and 4, the limit is 16. RemplirCombos ends the second list
// at the same limit, so a dragged place has its entry there.
void TFicheParametreEtablissementMiJournee::PanelFinDPMouseMove(int32_t ligne)
{
    if (!EnDeplacement || FBarreTiree != PanelFinDP)
        return;
    const TypeInfosBase& infos = InfosBase();
    const int32_t cible = ligne - PlaceDepart;
    if (cible == PlaceCible)
        return;
    if (cible > infos.NombrePlacesParJour || cible < int32_t(infos.MiJournee.DebutMiJournee) ||
        cible > PremierePlaceFinMatin + PlacesSixHeures)
        return;
    PlaceCible = cible;
    GrilleFermeture->RendreCelluleVisible({0, std::min(cible, GrilleFermeture->RowCount() - 1)});
    DessinerFantome(cible);
}

void TFicheParametreEtablissementMiJournee::FinDeplacement(bool matin)
{
    if (!EnDeplacement || FBarreTiree != (matin ? PanelBarreDemiJournee : PanelFinDP))
        return;
    TBarreGlissante* barre = FBarreTiree;
    EnDeplacement = false;
    FBarreTiree = nullptr;
    // The ghost must still exist here, as the bar takes its height on the screen from it.
    barre->move(barre->x(), Fantome != nullptr ? Fantome->y() : barre->y());
    Fantome.reset();
    TypeMiJournee& bloc = InfosBase().MiJournee;
    uint32_t& stockee = matin ? bloc.DebutMiJournee : bloc.DebutApresMidi;
    // A bar dropped on its own place changes nothing and does not mark the base. Otherwise the
    // place is stored first, because ChangementMiJournee redraws from the base.
    if (PlaceCible != int32_t(stockee)) {
        stockee = uint32_t(PlaceCible);
        TQxbsSkinComboBox* combo = matin ? ComboBoxDemiJournee : ComboBoxDemiJourneeApresMidi;
        FRemplissage = true;
        combo->setCurrentIndex(PlaceCible - (matin ? PremierePlaceFinMatin : int32_t(bloc.DebutMiJournee)));
        FRemplissage = false;
        ChangementMiJournee();
    }
    barre->raise();
}

void TFicheParametreEtablissementMiJournee::PanelBarreDemiJourneeMouseUp()
{
    FinDeplacement(true);
}

void TFicheParametreEtablissementMiJournee::PanelFinDPMouseUp()
{
    FinDeplacement(false);
}

// With PremierePlaceFinMatin at 4, index 3 is place 7. Choosing the stored place again returns
// before anything is refreshed or marked.
void TFicheParametreEtablissementMiJournee::ComboBoxDemiJourneeChange()
{
    const int32_t indice = ComboBoxDemiJournee->currentIndex();
    if (indice < 0)
        return;
    uint32_t& debut = InfosBase().MiJournee.DebutMiJournee;
    const uint32_t valeur = uint32_t(indice + PremierePlaceFinMatin);
    if (valeur == debut)
        return;
    debut = valeur;
    ChangementMiJournee();
}

// With the break starting at 8, index 2 is place 10. The stored start is the right origin because
// ChangementMiJournee refills this list whenever that start changes.
void TFicheParametreEtablissementMiJournee::ComboBoxDemiJourneeApresMidiChange()
{
    const int32_t indice = ComboBoxDemiJourneeApresMidi->currentIndex();
    if (indice < 0)
        return;
    TypeMiJournee& bloc = InfosBase().MiJournee;
    const uint32_t valeur = uint32_t(indice) + bloc.DebutMiJournee;
    if (valeur == bloc.DebutApresMidi)
        return;
    bloc.DebutApresMidi = valeur;
    ChangementMiJournee();
}

// The new place must already be in the base when this is called, since the bars and the lists are
// redrawn from it. The row titles are rewritten only when the hours restart after the break, as
// they then depend on its position.
void TFicheParametreEtablissementMiJournee::ChangementMiJournee()
{
    GrilleFermeture->RafraichirGrille();
    RafraichirGrillesZoom();
    MarquerBaseModifiee();
    CalendrierModifie = true;
    AjusterServicesDP();
    RecalculerStatistiques(ContexteModeleInstalle());
    PlacerBarres();
    Modifie = true;
    if (InfosBase().HeuresPleines)
        ActualiserTitresGrille();
}

// Modifie is left alone: this choice is stored and redrawn in the open grids, but does not by
// itself ask for the violations to be recalculated.
void TFicheParametreEtablissementMiJournee::CBHeuresPleinesClick()
{
    if (InitialisationParametresEnCours)
        return;
    TypeInfosBase& infos = InfosBase();
    if (CBHeuresPleines->Checked() == infos.HeuresPleines)
        return;
    infos.HeuresPleines = CBHeuresPleines->Checked();
    GrilleFermeture->RafraichirGrille();
    for (TCustomGrilleZoom* grille : GrillesOuvertes())
        grille->RafraichirGrille();
    RafraichirGrillesZoom();
    MarquerBaseModifiee();
    ActualiserTitresGrille();
}

// A break row is closed as soon as one of the two half-days is: morning open and afternoon closed
// gives closed. A column without a stored half-day counts as open. ApresMidisFermes is indexed
// after a check on MatinsFermes alone, so the two lists must keep the same length.
bool TFicheParametreEtablissementMiJournee::CelluleFermee(int32_t c, int32_t r) const
{
    const TypeInfosBase& infos = InfosBase();
    if (c < 0 || size_t(c) >= infos.MatinsFermes.size())
        return false;
    const bool matin = infos.MatinsFermes[size_t(c)];
    const bool apresMidi = infos.ApresMidisFermes[size_t(c)];
    if (r < int32_t(infos.MiJournee.DebutMiJournee))
        return matin;
    if (r >= int32_t(infos.MiJournee.DebutApresMidi))
        return apresMidi;
    // The break follows the afternoon when only the afternoon is closed, else the morning.
    return !matin && apresMidi ? apresMidi : matin;
}

TColor TFicheParametreEtablissementMiJournee::CouleurCellule(int32_t c, int32_t r) const
{
    if (!CelluleFermee(c, r))
        return GrilleFermeture->GrilleColor();
    const TypeMiJournee& bloc = InfosBase().MiJournee;
    const bool pause = r >= int32_t(bloc.DebutMiJournee) && r < int32_t(bloc.DebutApresMidi);
    return pause ? CouleurRose : CouleurRouge();
}

// With a break from 8 to 10, a click on row 3 flips the whole morning of that day and one on row
// 12 its afternoon. Rows 8 and 9 do nothing, as the break has no state of its own.
void TFicheParametreEtablissementMiJournee::GrilleFermetureSurGrilleMouseDown(int32_t c, int32_t r)
{
    if (::ModeConsultation())
        return;
    TypeInfosBase& infos = InfosBase();
    if (c < 0 || c >= infos.NombreJours || size_t(c) >= infos.MatinsFermes.size() || r < 0)
        return;
    if (r < int32_t(infos.MiJournee.DebutMiJournee))
        infos.MatinsFermes[size_t(c)] = !infos.MatinsFermes[size_t(c)];
    else if (r >= int32_t(infos.MiJournee.DebutApresMidi))
        infos.ApresMidisFermes[size_t(c)] = !infos.ApresMidisFermes[size_t(c)];
    else
        return;
    GrilleFermeture->RafraichirGrille();
    RecalculerStatistiques(ContexteModeleInstalle());
    Modifie = true;
    // Stored in the base like every other change of the page.
    MarquerBaseModifiee();
}

// Boxes are appended in the order of the days, so that an index in CasesJours is also the rank
// given to JourneesAIgnorerClick. A second call needs the first boxes freed, or ranks and boxes no
// longer match.
void TFicheParametreEtablissementMiJournee::CreerJoursConcernesParDemiJourneeLibre()
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t jours = std::max(infos.NombreJours, 0);
    const bool grandes = QFontInfo(font()).pixelSize() > 13;
    for (int32_t i = 0; i < jours; ++i) {
        auto* cas = new TQxSkinCheckBox(PanelCBFermeture);
        cas->setObjectName(QStringLiteral("CaseJourLibre%1").arg(i));
        QFont police = cas->font();
        police.setPointSize(grandes ? 8 : 7);
        cas->setFont(police);
        cas->SetCaption(QString::fromStdString(CrochetsDesFenetresParametres().NomJourOuvreDeRang(i)));
        cas->adjustSize();
        // The days share 420 pixels (the grid's 460 less 40) from x = 70: five days stand 84
        // apart, seven only 60.
        cas->move(i * (GrilleFermeture->width() - 40) / std::max(jours, 1) + 70, 2);
        // The mask has eight bits, for ranks 0 to 7; a higher rank has no bit and is shown
        // unticked.
        cas->CocherSansNotification(i <= 7 && ((infos.JoursSansDemiJourneeLibre >> i) & 1) != 0);
        cas->setEnabled(!::ModeConsultation());
        cas->OnClick = [this, i](QObject*) { JourneesAIgnorerClick(i); };
        cas->show();
        CasesJours.push_back(cas);
    }
    // Six or seven days: the row moves left so that the last day's name is read whole inside the strip.
    if (!CasesJours.empty()) {
        const int32_t depasse = CasesJours.back()->geometry().right() - (PanelCBFermeture->width() - 2);
        // In a strip 470 wide the limit is 468: a last box ending at 490 moves the row 22 pixels
        // left, and the first box from 70 to 48. The shift stops at the first box's x, so that box
        // never leaves the strip.
        const int32_t recul = std::clamp(depasse, 0, CasesJours.front()->x());
        for (TQxSkinCheckBox* cas : CasesJours)
            cas->move(cas->x() - recul, cas->y());
    }
}

void TFicheParametreEtablissementMiJournee::LibererJoursConcernesParDemiJourneeLibre()
{
    for (TQxSkinCheckBox* cas : CasesJours)
        delete cas;
    CasesJours.clear();
}

void TFicheParametreEtablissementMiJournee::JourneesAIgnorerClick(int32_t i)
{
    if (InitialisationParametresEnCours || i < 0 || size_t(i) >= CasesJours.size())
        return;
    uint8_t& jours = InfosBase().JoursSansDemiJourneeLibre;
    const bool coche = CasesJours[size_t(i)]->Checked();
    const bool bit = i <= 7 && ((jours >> i) & 1) != 0;
    Modifie = coche != bit;
    // The other days keep their bits: from 4 (day 2 ticked), ticking day 1 gives 6, and unticking
    // day 2 then gives 2.
    if (i <= 7) {
        if (coche)
            jours = uint8_t(jours | (1u << i));
        else
            jours = uint8_t(jours & ~(1u << i));
    }
    MarquerBaseModifiee();
}
