/*
 * Shows one month at a time and keeps the selected dates in FDates, one list per half-day. Changes
 * of month store FMois and FAnnee, then go through DisposerMois, which rebuilds the grid and
 * leaves FDates alone, so selections made in other months remain. A drag runs through the three
 * mouse handlers: the press fixes the anchor and the mode, moves recompute FZone, and the release
 * writes the zone into FDates. Until that release, painting previews the zone over the stored
 * dates.
 */
#include "absences/ui/FrameSelecJoursDansMois.h"

#include "absences/StatistiquesDEP.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/containers/ArrayDemiJourOfTDateTime.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "grid/QxGrille.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace frame_selection_jour {

constexpr int32_t LargeurJour = 18, HauteurDemiJournee = 62, LargeurTitreLignes = 41, HauteurLibelleMois = 18;

// Indexed by FMois - 1, so the order must stay January to December.
constexpr const char* ClesMois[] = {"WinParamLongJanvier", "WinParamLongFevrier", "WinParamLongMars",
                                    "WinParamLongAvril",   "WinParamLongMai",     "WinParamLongJuin",
                                    "WinParamLongJuillet", "WinParamLongAout",    "WinParamLongSeptembre",
                                    "WinParamLongOctobre", "WinParamLongNovembre", "WinParamLongDecembre"};

// The stored dates are truncated here but `date` is not, so callers must pass a whole day: 45000
// finds a stored 45000.5, while 45000.5 would find nothing. Gives the first matching rank, or -1.
int32_t RangDateJour(const TArrayOfTDateTime& dates, double date)
{
    for (int32_t i = 0; i < dates.NombreElements(); ++i)
        if (std::trunc(dates.Element(i)) == date)
            return i;
    return -1;
}

} // namespace frame_selection_jour
namespace fsj = frame_selection_jour;

TFrameSelectionJour::TFrameSelectionJour(QWidget* owner, TQxbsSkinData* skin)
    : TQxSkinFrame(owner, skin), FDates(std::make_unique<TArrayDemiJourOfTDateTime>(false))
{
    uint16_t a, m, j;
    DecodeDate(Now(), a, m, j);
    FMois = m;
    FAnnee = a;
}

TFrameSelectionJour::~TFrameSelectionJour() = default;

void TFrameSelectionJour::ConstruireControles()
{
    FLibelle = new QLabel(QStringLiteral("Mois"), this);
    FLibelle->setObjectName(QStringLiteral("PanelLibelleMois"));
    QFont police = FLibelle->font();
    police.setBold(true);
    FLibelle->setFont(police);
    FLibelle->setAlignment(Qt::AlignCenter);
    FGrille = new TQxCustomGrille(this);
    FGrille->setObjectName(QStringLiteral("GrilleMois"));
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        GrilleMoisDrawCell(peintre, colonne, ligne, rect);
    };
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState etat, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        GrilleMoisSurGrilleMouseDown(bouton, etat.GaucheSeul(), c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        GrilleMoisSurGrilleMouseMove(c.Colonne, c.Ligne);
    };
    // Releasing another button while the left one is held does not end the drag.
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                       TCoordonneeGrille) {
        if (bouton == Qt::LeftButton)
            GrilleMoisSurGrilleMouseUp();
    };
    // Comes last because DisposerMois fills both the label and the grid.
    DisposerMois();
}

void TFrameSelectionJour::Configurer(uint16_t mois, uint16_t annee, bool journeesEntieres, TColor couleur)
{
    // The month later serves as an index into ClesMois, hence the bounds: 0 becomes 1 and 13
    // becomes 12.
    FMois = std::clamp<uint16_t>(mois, 1, 12);
    FAnnee = annee;
    FJourneesEntieres = journeesEntieres;
    FCouleur = couleur;
    DisposerMois();
}

void TFrameSelectionJour::AfficherMoisDeDate(double date)
{
    uint16_t a, m, j;
    DecodeDate(date, a, m, j);
    FMois = m;
    FAnnee = a;
    DisposerMois();
}

void TFrameSelectionJour::DisposerMois()
{
    // Configurer and AfficherMoisDeDate may run before the controls are built; the values are then
    // just stored, and ConstruireControles applies them at its end.
    if (FGrille == nullptr)
        return;
    const int32_t jours = DaysInAMonth(FAnnee, FMois);
    FGrille->SetLinesColor(clBlack);
    FGrille->SetRowCount(2);
    FGrille->SetColCount(jours);
    FGrille->SetVisibleRow(2);
    FGrille->SetVisibleCol(jours);
    FGrille->SetCellulesParLigne(1);
    FGrille->SetCellulesParColonne(1);
    FGrille->ChangerOrientation(2);
    FGrille->SetColWidth(fsj::LargeurJour);
    FGrille->SetMinColWidth(fsj::LargeurJour);
    FGrille->SetRowHeight(fsj::HauteurDemiJournee);
    FGrille->SetMinRowHeight(fsj::HauteurDemiJournee);
    FGrille->SetEpaisseurTitreLignes(fsj::LargeurTitreLignes);
    QStringList colonnes;
    for (int32_t j = 1; j <= jours; ++j)
        colonnes << QString::number(j);
    FGrille->SetTitreColonnes(colonnes);
    FGrille->SetTitreLignes(
        QStringList{TexteTraduit("FrameSelecJoursDansMoisMatin"), TexteTraduit("FrameSelecJoursDansMoisApresMidi")});
    FGrille->SetVertCadreOrientation(90);
    FGrille->SetVertCadreAdjust(TCadreAdjust::caCenter);
    FGrille->SetTitreLignesTransparent(true);
    FGrille->SetTitreColonnesTransparent(false);
    FLibelle->setText(TexteTraduit(fsj::ClesMois[FMois - 1]));
    // The grid as wide as its days, under the month's name.
    FGrille->MettreEnPage();
    // Each cell counts one pixel more than its size. A month of 31 days gives 41 + 31 * 19 + 24 =
    // 654 wide, and the height is the column titles plus 2 * 63 + 24 = 150. The titles' thickness
    // is read after MettreEnPage has laid the grid out.
    const int32_t largeur = fsj::LargeurTitreLignes + jours * (fsj::LargeurJour + 1) + 24;
    const int32_t hauteur = FGrille->EpaisseurTitreColonnes() + 2 * (fsj::HauteurDemiJournee + 1) + 24;
    FLibelle->setGeometry(0, 2, largeur, fsj::HauteurLibelleMois);
    FGrille->setGeometry(0, fsj::HauteurLibelleMois + 4, largeur, hauteur);
    resize(largeur, fsj::HauteurLibelleMois + 4 + hauteur);
    FGrille->RafraichirGrille();
}

double TFrameSelectionJour::DateDeColonne(int32_t colonne) const
{
    // Column 0 is the 1st and column 14 the 15th. The column is not checked: one past the month's
    // end gives a date of the next month.
    return EncodeDate(FAnnee, FMois, 1) + colonne;
}

bool TFrameSelectionJour::AjouterDate(uint32_t demi, double date)
{
    date = std::trunc(date);
    const double premier = EncodeDate(FAnnee, FMois, 1);
    // Both ends are included: in a month of 30 days the last date accepted is premier + 29.
    if (date < premier || date > premier + DaysInAMonth(FAnnee, FMois) - 1)
        return false;
    TArrayOfTDateTime& dates = FDates->DemiJournee(demi);
    // A date already held is not stored twice, and the result is still true.
    if (fsj::RangDateJour(dates, date) < 0)
        dates.Ajouter(date);
    return true;
}

void TFrameSelectionJour::RetirerDate(uint32_t demi, double date)
{
    // Removing the first match is enough, since AjouterDate keeps each day once per half. A date
    // that is not held changes nothing.
    TArrayOfTDateTime& dates = FDates->DemiJournee(demi);
    const int32_t rang = fsj::RangDateJour(dates, std::trunc(date));
    if (rang >= 0)
        dates.Supprimer(rang);
}

bool TFrameSelectionJour::EstSelectionnee(uint32_t demi, double date) const
{
    return fsj::RangDateJour(FDates->DemiJournee(demi), std::trunc(date)) >= 0;
}

void TFrameSelectionJour::Invalider(const TZoneJours& zone)
{
    // The zone includes its last column and row, whereas the rectangle is given edges one past
    // them.
    if (!zone.Vide())
        FGrille->InvaliderCellules(RectangleBords(zone.Gauche, zone.Haut, zone.Droite + 1, zone.Bas + 1));
}

void TFrameSelectionJour::GrilleMoisSurGrilleMouseDown(Qt::MouseButton bouton, bool gaucheSeul, int32_t colonne,
                                                       int32_t ligne)
{
    if (!SelectionPermise || bouton != Qt::LeftButton || !gaucheSeul)
        return;
    const int32_t jours = DaysInAMonth(FAnnee, FMois);
    if (colonne < 0 || colonne >= jours || ligne < 0 || ligne > 1)
        return;
    FZone = {};
    // The cell pressed decides the mode for the whole drag. With whole days, pressing a selected
    // morning removes the afternoon too, whatever its own state.
    FDebut = {colonne, ligne, colonne, ligne};
    FModeGlisse = EstSelectionnee(uint32_t(ligne), DateDeColonne(colonne)) ? ModeGlisse::Retrait : ModeGlisse::Ajout;
    // Gives the zone its first cell, so that a plain click without movement still changes
    // something on release.
    GrilleMoisSurGrilleMouseMove(colonne, ligne);
}

void TFrameSelectionJour::GrilleMoisSurGrilleMouseMove(int32_t colonne, int32_t ligne)
{
    if (FModeGlisse == ModeGlisse::Aucun)
        return;
    // A pointer beyond the days or rows counts as being on the nearest edge cell, so the drag goes
    // on.
    colonne = std::clamp(colonne, 0, DaysInAMonth(FAnnee, FMois) - 1);
    ligne = std::clamp(ligne, 0, 1);
    const TZoneJours courante{colonne, FJourneesEntieres ? 0 : ligne, colonne, FJourneesEntieres ? 1 : ligne};
    const TZoneJours ancienne = FZone;
    // Recomputed from the anchor at each move, so the zone can shrink as well as grow. Pressed at
    // column 4, row 0 and moved to column 2, row 1, it becomes columns 2 to 4, rows 0 to 1.
    FZone = {std::min(FDebut.Gauche, courante.Gauche), std::min(FDebut.Haut, courante.Haut),
             std::max(FDebut.Droite, courante.Droite), std::max(FDebut.Bas, courante.Bas)};
    // The former zone is repainted too, otherwise cells the drag has left would keep their preview
    // colour.
    Invalider(ancienne);
    Invalider(FZone);
}

void TFrameSelectionJour::GrilleMoisSurGrilleMouseUp()
{
    if (FModeGlisse == ModeGlisse::Aucun)
        return;
    for (int32_t c = FZone.Gauche; c <= FZone.Droite && !FZone.Vide(); ++c)
        for (int32_t r = FZone.Haut; r <= FZone.Bas; ++r) {
            if (FModeGlisse == ModeGlisse::Ajout)
                AjouterDate(uint32_t(r), DateDeColonne(c));
            else
                RetirerDate(uint32_t(r), DateDeColonne(c));
        }
    // Copied before the reset, because the cells to repaint must still be known once the mode is
    // back to Aucun and painting reads FDates again.
    const TZoneJours zone = FZone;
    FModeGlisse = ModeGlisse::Aucun;
    FZone = {};
    Invalider(zone);
}

void TFrameSelectionJour::GrilleMoisDrawCell(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const double date = DateDeColonne(colonne);
    bool pleine;
    // Inside the dragged zone the cell shows what the release will give, not what is stored.
    if (FModeGlisse != ModeGlisse::Aucun && FZone.Contient(colonne, ligne))
        pleine = FModeGlisse == ModeGlisse::Ajout;
    else
        pleine = EstSelectionnee(uint32_t(ligne), date);
    peintre.fillRect(rect, QCouleur(pleine ? FCouleur : clWhite));
    if (!DemiJourneeOuvrable(uint32_t(ligne), date)) {
        // Keeps the clip and the pen from carrying over to the next cells drawn with this painter.
        peintre.save();
        peintre.setClipRect(rect);
        peintre.setPen(QCouleur(clBlack));
        HachurerRectangle(peintre, rect, 4, clBlack, clWhite);
        peintre.restore();
    }
}
