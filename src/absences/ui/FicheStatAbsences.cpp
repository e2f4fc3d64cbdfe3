/*
 * Shows absence statistics for a period as two lists with the same nine columns, a totals list
 * above a list of days. Entering the display, refreshing it or changing the dates leads to
 * Calculer, which fills FStats; the row counts follow from it, and the draw callbacks then read
 * their cells straight from FStats. The text methods turn a cell into a string, and the draw
 * methods add colours, pictures and merged cells. Layout depends on column widths and row counts,
 * so these are set before the panel is arranged. The unfolded state is kept at file level and
 * copied into the window on entry.
 */
#include "absences/ui/FicheStatAbsences.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace fiche_stat_absences {

// A QPointer empties itself when the window is destroyed, so a stale address is not handed out. It
// holds the base class, hence the cast in the accessor.
QPointer<TFormAffichageVOK> Instance;
// The unfolded state of the reason detail, folded at start.
bool Deploiement = false;

// Pixels: left margin, height of a title bar, and the gap left between blocks.
constexpr int32_t Marge = 3, HauteurTitreStat = 20, Ecart = 20;
// These four tables share one index, the width step less one. Step 3, for example, gives 90 for
// column 1, 85 for column 2, 80 for the others and rows 18 high.
constexpr std::array<int32_t, 7> LargeursColonne1 = {50, 70, 90, 115, 122, 139, 156};
constexpr std::array<int32_t, 7> LargeursColonne2 = {80, 80, 85, 90, 90, 90, 90};
constexpr std::array<int32_t, 7> LargeursAutres = {75, 75, 80, 85, 85, 85, 85};
constexpr std::array<int32_t, 7> HauteursLignes = {16, 17, 18, 19, 19, 19, 20};

// Indexed directly by column number; the empty entry at 0 is there because columns count from 1.
constexpr const char* ClesTitres[] = {"",
                                      "FicStAbsJour",
                                      "FicStAbsCrsPrevu",
                                      "FicStAbsNonAssures",
                                      "FicStAbsTauxAbsence",
                                      "FicStAbsRemplace",
                                      "FicStAbsTauxRemplace",
                                      "FicStAbsTauxPercu",
                                      "FicStAbsAbsences",
                                      "FicStAbsTauxReel"};

// The columns holding rates. Both callers then take column 6 out, so it keeps the plain
// background.
bool EstTaux(int32_t colonne) { return colonne == 4 || colonne == 6 || colonne == 7 || colonne == 9; }

// Changes the painter's font until the next restore, so callers wrap it in save and restore to
// keep bold from reaching other cells.
void Gras(QPainter& p, bool gras)
{
    QFont police = p.font();
    police.setBold(gras);
    p.setFont(police);
}

QImage ImageMotif(bool administratif)
{
    return ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, administratif ? "AbsProfMotifAdministratif"
                                                                                       : "AbsProfMotifPersonnel"));
}

} // namespace fiche_stat_absences
namespace fsa = fiche_stat_absences;

// Null when there is no window, and also when the stored one is of another class.
TFicheStatAbsences* FicheStatAbsences()
{
    return qobject_cast<TFicheStatAbsences*>(fsa::Instance.data());
}

// In consultation the reasons need both a rights hook that is set and a right that it grants; with
// no hook they stay hidden.
bool TFicheStatAbsences::MotifsVisibles()
{
    if (!ModeConsultation())
        return true;
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    return droits && droits().MotifsAbsence;
}

TFicheStatAbsences::TFicheStatAbsences(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fsa::Instance);
    FImageDeployer = ChargerImageRessource(TClasseGraphique::Png, "DeployerPourLigne");
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelListeStatistiques"));
    FControleHeberge = FPanel;
    // The shell sizes the hosted panel: the layout follows it.
    FPanel->installEventFilter(this);

    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("PanelTitreStatsAbsences"));
    FTitre->SetCaption(TexteTraduit("FicStAbsTitre"));
    FPanelSaisieDates = new QWidget(FPanel);
    FPanelSaisieDates->setObjectName(QStringLiteral("PanelSaisieDates"));
    FChoixDates = TQxCustomFrame::Creer<TFrameChoixDates>(FPanelSaisieDates);
    FChoixDates->SurChangementDates = [this](QObject*, double debut, double fin) { ChangementDates(debut, fin); };

    FTitreTotal = new TQxSkinPanelTitre(FPanel);
    FTitreTotal->setObjectName(QStringLiteral("PanelTitreTotalStatParMotif"));
    FTitreTotal->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    FTotal = new TQxSkinListe(FPanel);
    FTotal->setObjectName(QStringLiteral("ListeTotalStatAbsences"));
    // No scroll bars are needed here: the layout gives this list the height its rows require, and
    // its horizontal position follows the day list.
    FTotal->SetScrollBars(TScrollStyle::ssNone);
    DeclarerColonnes(FTotal, true);
    // The double click's cell: the list tells the double click without its place.
    FTotal->Liste()->viewport()->installEventFilter(this);
    // The cell is found from the point stored by eventFilter. Subtracting the fixed rows makes the
    // totals row 0 and the title row -1.
    FTotal->OnDblClick = [this](QObject*) {
        const TListCoord c = FTotal->Liste()->CelluleAuPoint(FPointDoubleClic.x(), FPointDoubleClic.y());
        ListeTotalStatAbsencesDblClick(c.X, c.Y - FTotal->Liste()->FixedRows());
    };
    // Marks the one cell that reacts to a double click, with the standard hand as fallback when
    // the program cursor cannot be had.
    FTotal->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        const TListCoord c = FTotal->Liste()->CelluleAuPoint(x, y);
        const QCursor* doubleClic = CurseurProgramme(1);
        if (c.X == 0 && c.Y == FTotal->Liste()->FixedRows())
            FTotal->Liste()->viewport()->setCursor(doubleClic != nullptr ? *doubleClic : QCursor(Qt::PointingHandCursor));
        else
            FTotal->Liste()->viewport()->unsetCursor();
    };

    FTitreBas = new TQxSkinPanelTitre(FPanel);
    FTitreBas->setObjectName(QStringLiteral("PanelTitreBas"));
    FTitreBas->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    FTitreBas->SetCaption(TexteTraduit("FicStAbsTitreBas"));
    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeStatAbsences"));
    FListe->SetScrollBars(TScrollStyle::ssBoth);
    DeclarerColonnes(FListe, false);
    // The totals keep their columns over the days'.
    FListe->OnTopLeftChanged = [this](QObject*) {
        FTotal->AffecterPremiereColonneVisible(FListe->PremiereColonneVisible());
    };
    // Comes last because it touches both lists, the totals title and the layout, which must all
    // exist by then. FStats is still empty, so the totals list starts folded.
    ReinitialiserMotifs();
}

TFicheStatAbsences::~TFicheStatAbsences()
{
    // Cleared only if it still points here: another window may have taken the place meanwhile, and
    // its registration must survive.
    if (fsa::Instance == this)
        fsa::Instance = nullptr;
}

// Columns are named "1" to "9" while their positions run from 0, so name "1" is position 0 in the
// mouse handlers. The callbacks capture the column number and paint from FStats, so the lists hold
// no text of their own.
void TFicheStatAbsences::DeclarerColonnes(TQxSkinListe* liste, bool total)
{
    liste->SupprimerColonnes();
    for (int32_t c = 1; c <= 9; ++c) {
        auto titre = [this, liste, c, total](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitre(liste, c, rect, total);
        };
        auto cellule = [this, c, total](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            if (total)
                DessinerTotal(c, ligne, rect);
            else
                DessinerJour(c, ligne, rect);
        };
        static constexpr const char* Conseils[9] = {"FicStAbsHint1", "FicStAbsHint2", "FicStAbsHint3",
                                                     "FicStAbsHint4", "FicStAbsHint5", "FicStAbsHint6",
                                                     "FicStAbsHint7", "FicStAbsHint8", "FicStAbsHint9"};
        // The first totals column has no title drawn, so it gets no hint either.
        const std::string conseil = total && c == 1 ? std::string() : TraduireCle(Conseils[c - 1]);
        liste->AjouterColonne(std::to_string(c), 75, titre, nullptr, cellule, nullptr, conseil);
    }
    // The single fixed row is the title; the drawing and mouse code subtract FixedRows to get from
    // list rows to data rows.
    liste->Liste()->SetFixedCols(0);
    liste->Liste()->SetFixedRows(1);
}

// The clamp keeps the index within 0 to 6 whatever the step. Both lists receive identical widths,
// without which the totals would not stand over the day columns.
void TFicheStatAbsences::AppliquerTailles()
{
    const size_t t = size_t(std::clamp<int32_t>(Tailles().EtapeLargeur, 1, 7) - 1);
    for (TQxSkinListe* liste : {FListe, FTotal}) {
        liste->AffecterLargeurColonneNommee("1", fsa::LargeursColonne1[t]);
        liste->AffecterLargeurColonneNommee("2", fsa::LargeursColonne2[t]);
        // Columns 3 to 9 share one width; DessinerJour relies on this when it merges columns 4 to
        // 9.
        for (int32_t c = 3; c <= 9; ++c)
            liste->AffecterLargeurColonneNommee(std::to_string(c), fsa::LargeursAutres[t]);
        liste->Liste()->SetDefaultRowHeight(fsa::HauteursLignes[t]);
    }
}

// The order matters: the base class places the window, then the sizes are set, then the layout
// reads the width and height the lists need.
void TFicheStatAbsences::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    AppliquerTailles();
    PanelListeStatistiquesPreResize();
}

void TFicheStatAbsences::Entrer()
{
    // Restored before the refresh below, which decides from it how many totals rows to show.
    FDeploye = fsa::Deploiement;
    double debut = 0, fin = 0;
    PlageDatesParDefaut(debut, fin);
    RestreindrePeriodeStatistiques2(debut, fin);
    // The period is read back through the accessors after the restriction, so the chooser starts
    // from the same dates Calculer will use.
    FChoixDates->Configurer(DateDebutPeriode2(), DateFinPeriode2(), debut, fin, InfosBase().DateDebutAnnee,
                            InfosBase().DateFinAnnee);
    if (FChoixDates->PanelSaisieMois() != nullptr)
        FChoixDates->PanelSaisieMois()->setVisible(!ModeConsultation());
    Actualiser(0);
}

// Remembers the unfolded state for the next window and drops the figures; Entrer computes them
// afresh.
void TFicheStatAbsences::Sortir()
{
    fsa::Deploiement = FDeploye;
    FStats = {};
    FCalcule = false;
}

void TFicheStatAbsences::Actualiser(int32_t)
{
    ExecuterSousPatience(TraduireCle("FicStAbsPatientez"), [this] { Calculer(); });
}

// Truncation removes any time of day, so 45000.75 becomes 45000. The dates are stored first
// because Calculer takes no arguments and reads the period back.
void TFicheStatAbsences::ChangementDates(double debut, double fin)
{
    DateDebutPeriode2() = std::trunc(debut);
    DateFinPeriode2() = std::trunc(fin);
    ExecuterSousPatience(TraduireCle("FicStAbsPatientez"), [this] { Calculer(); });
}

void TFicheStatAbsences::Calculer()
{
    FStats.Calculer(DateDebutPeriode2(), DateFinPeriode2());
    FCalcule = true;
    // One row more than the day lines, for the title: 12 lines make 13 rows.
    FListe->SetRowCount(int32_t(FStats.Jours().size()) + 1);
    ReinitialiserMotifs();
}

// Brings the totals list into line with the figures, the unfolded state and the rights. FDeploye
// is left untouched when the reasons are hidden; the list is merely shown folded.
void TFicheStatAbsences::ReinitialiserMotifs()
{
    const bool deploye = FDeploye && MotifsVisibles();
    // The 2 stands for the title and totals rows. With 5 reasons the list has 7 rows unfolded and
    // 2 folded. This must precede the layout, which asks the list for its height.
    FTotal->SetRowCount(2 + (deploye ? int32_t(FStats.Motifs().size()) : 0));
    FTitreTotal->SetCaption(TexteTraduit(deploye ? "FicStAbsTitreTotalStatDeploye" : "FicStAbsTitreTotalStat"));
    AppliquerTailles();
    PanelListeStatistiquesPreResize();
    for (TQxSkinListe* liste : {FTotal, FListe}) {
        liste->RecalerDebut();
        liste->Liste()->Invalidate();
    }

}

// Only the first cell of the totals row toggles; a click on the title arrives as row -1 and is
// ignored. The state is also saved at once, without waiting for Sortir.
void TFicheStatAbsences::ListeTotalStatAbsencesDblClick(int32_t colonne, int32_t ligne)
{
    if (colonne != 0 || ligne != 0 || !MotifsVisibles())
        return;
    FDeploye = !FDeploye;
    fsa::Deploiement = FDeploye;
    ReinitialiserMotifs();
}

std::string TFicheStatAbsences::TexteJour(size_t ligne, int32_t colonne) const
{
    if (ligne >= FStats.Jours().size())
        return "";
    const TLigneStatistiques& l = FStats.Jours()[ligne];
    if (colonne == 1) {
        // A line without absences can stand for several days and then shows their number; when it
        // covers exactly one day it shows that day's name and date like the others.
        if (l.Genre == GenreLigneStatistiques::SansAbsence && l.Jours != 1)
            return std::to_string(l.Jours) + " " + TraduireCle("FicStAbsJours");
        return NomCourtJourStatistiques(l.Date) + " " + DateStatistiques(l.Date);
    }
    // Such a line has a figure in column 2 and nothing in column 3. Columns 4 to 9 all return the
    // same sentence, because DessinerJour paints them as one cell.
    if (l.Genre == GenreLigneStatistiques::SansAbsence) {
        if (colonne == 2)
            return TexteCelluleStatistiques(l, SorteLigneStatistiques::Jour, 2, FStats.Totaux().Prevu);
        return colonne >= 4 ? TraduireCle("FicStAbsJoursSansAbsence") : "";
    }
    return TexteCelluleStatistiques(l, SorteLigneStatistiques::Jour, colonne, FStats.Totaux().Prevu, MotifsVisibles());
}

// A negative index means the totals row, otherwise it is a position in Motifs. Columns 1 and 2 of
// a reason both return its label, as they are painted merged; an index past the end gives an empty
// text.
std::string TFicheStatAbsences::TexteTotal(int32_t motif, int32_t colonne) const
{
    if (motif < 0) {
        if (colonne == 1)
            return TraduireCle("FicStAbsDetailParMotif");
        return TexteCelluleStatistiques(FStats.Totaux(), SorteLigneStatistiques::Total, colonne, FStats.Totaux().Prevu,
                                        MotifsVisibles());
    }
    if (size_t(motif) >= FStats.Motifs().size())
        return "";
    const TLigneStatistiques& l = FStats.Motifs()[size_t(motif)];
    if (colonne <= 2)
        return LibelleMotifAbsence(l.Motif);
    return TexteCelluleStatistiques(l, SorteLigneStatistiques::Motif, colonne, FStats.Totaux().Prevu, MotifsVisibles());
}

void TFicheStatAbsences::DessinerTitre(TQxSkinListe* liste, int32_t colonne, QRect& rect, bool total)
{
    QPainter* p = liste->Liste()->Canvas();
    if (p == nullptr || (total && colonne == 1))
        return;
    p->save();
    fsa::Gras(*p, true);
    QRect texte = rect;
    if (colonne == 8 || colonne == 9) {
        // The reason kind's picture in the last 20 pixels.
        texte.setWidth(std::max(rect.width() - 20, 0));
        // QRect::right() is the last pixel inside, hence 19 and not 20. In a title 85 wide
        // starting at 0, the text has pixels 0 to 64 and the picture 65 to 84. Column 8 takes the
        // administrative picture, column 9 the personal one.
        DessinerGraphiqueCentre(fsa::ImageMotif(colonne == 8), *p, QRect(rect.right() - 19, rect.top(), 20, rect.height()));
    }
    DessinerTexte(*p, texte, TexteTraduit(fsa::ClesTitres[colonne]), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    p->restore();
}

// Paints one cell of a day line. The row arrives counted from the title, so title rows and rows
// past the data are turned away before FStats is indexed.
void TFicheStatAbsences::DessinerJour(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = FListe->Liste()->Canvas();
    const int32_t n = ligne - FListe->Liste()->FixedRows();
    if (p == nullptr || n < 0 || size_t(n) >= FStats.Jours().size())
        return;
    const TLigneStatistiques& l = FStats.Jours()[size_t(n)];
    const TJeuxCouleurs& jeu = FListe->JeuCouleurs();
    p->save();
    p->setPen(QColor(Qt::black));
    const bool sans = l.Genre == GenreLigneStatistiques::SansAbsence;
    if (sans && colonne >= 4) {
        // Columns 4 to 9 as one cell.
        const int32_t pas = rect.width() + TQxSkinListe::LargeurTraitListe();
        // Each of the six columns draws the whole sentence from the common left edge, clipped to
        // its own cell, so the pieces join up. With cells 80 wide and a line of 1, column 6 starts
        // the text 162 pixels to its left in a rectangle 486 wide.
        const QRect tout(rect.left() - (colonne - 4) * pas, rect.top(), 6 * pas, rect.height());
        p->fillRect(rect, QCouleur(jeu.Couleurs[3]));
        p->setClipRect(rect);
        EcrireTexteCellule(*p, tout, 3, 0, QString::fromStdString(TexteJour(size_t(n), colonne)),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    const bool taux = fsa::EstTaux(colonne) && colonne != 6;
    p->fillRect(rect, QCouleur(taux ? jeu.Couleurs[3] : jeu.Couleurs[0]));
    fsa::Gras(*p, taux);
    // A dated line is drawn in two parts, day name at the left and date at the right, so that the
    // dates align from row to row. TexteJour returns the same content as one string; a change to
    // one belongs in the other.
    if (colonne == 1 && !(sans && l.Jours != 1)) {
        EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(NomCourtJourStatistiques(l.Date)),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        EcrireTexteCellule(*p, rect.adjusted(30, 0, 0, 0), 3, 0, QString::fromStdString(DateStatistiques(l.Date)),
                           DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    } else {
        EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(TexteJour(size_t(n), colonne)),
                           (colonne == 1 ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE);
    }
    p->restore();
}

// Row 0 after the title is the totals row; row n above it is reason n - 1. Each early exit
// restores the painter, since the save has already been made.
void TFicheStatAbsences::DessinerTotal(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = FTotal->Liste()->Canvas();
    const int32_t n = ligne - FTotal->Liste()->FixedRows();
    if (p == nullptr || n < 0)
        return;
    const TJeuxCouleurs& jeu = FTotal->JeuCouleurs();
    p->save();
    p->setPen(QColor(Qt::black));
    if (n == 0) {
        const bool taux = fsa::EstTaux(colonne) && colonne != 6;
        p->fillRect(rect, QCouleur(taux ? jeu.Couleurs[3] : jeu.Couleurs[0]));
        fsa::Gras(*p, colonne == 9);
        if (colonne == 1) {
            int32_t x = rect.left() + 5;
            if (!FImageDeployer.isNull()) {
                p->drawImage(x, rect.top() + (rect.height() - FImageDeployer.height()) / 2, FImageDeployer);
                x += FImageDeployer.width();
            }
            // The width is chosen so that the text ends on the cell's last pixel. In a cell of 122
            // from 0 with a picture 9 wide, x is 14, and the text starts at 16 and is 106 wide,
            // ending at 121.
            EcrireTexteCellule(*p, QRect(x + 2, rect.top(), std::max(rect.right() - x - 1, 0), rect.height()), 3, 0,
                               QString::fromStdString(TexteTotal(-1, 1)), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        } else {
            EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(TexteTotal(-1, colonne)),
                               DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        p->restore();
        return;
    }
    const int32_t motif = n - 1;
    if (size_t(motif) >= FStats.Motifs().size()) {
        p->restore();
        return;
    }
    if (colonne <= 2) {
        // Columns 1 and 2 as one cell: the reason's label and its kind's picture.
        const int32_t largeur1 = FTotal->LargeurColonneNommee("1") + TQxSkinListe::LargeurTraitListe();
        const int32_t largeur2 = FTotal->LargeurColonneNommee("2");
        // The merged rectangle is the same whichever of the two columns is being painted: column 2
        // steps back by the first column and its line. With widths 115 and 90 and a line of 1, it
        // starts 116 to the left and is 206 wide.
        const QRect tout(colonne == 1 ? rect.left() : rect.left() - largeur1, rect.top(), largeur1 + largeur2,
                         rect.height());
        p->fillRect(rect, QCouleur(jeu.Couleurs[1]));
        p->setClipRect(rect);
        fsa::Gras(*p, true);
        p->setPen(QCouleur(jeu.Couleurs[6]));
        // The label stops 20 pixels short, leaving room for the picture drawn below.
        EcrireTexteCellule(*p, tout.adjusted(0, 0, -20, 0), 3, 0, QString::fromStdString(TexteTotal(motif, 1)),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // Any status other than the administrative one gets the personal picture.
        const bool administratif =
            StatutMotifAbsence(FStats.Motifs()[size_t(motif)].Motif) == StatutMotifAdministratif;
        DessinerGraphiqueCentre(fsa::ImageMotif(administratif), *p,
                                QRect(tout.right() - 19, tout.top(), 20, tout.height()));
    } else {
        const bool taux = colonne == 4 || colonne == 7 || colonne == 9;
        p->fillRect(rect, QCouleur(taux ? jeu.Couleurs[3] : jeu.Couleurs[0]));
        EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(TexteTotal(motif, colonne)),
                           DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    p->restore();
}

// Serves two watched objects: the panel, whose resizing redoes the layout, and the totals
// viewport, whose clicks leave their position. A filter runs before the target handles the event,
// so the point is ready when the list reports its double click. The event itself is passed on to
// the base class.
bool TFicheStatAbsences::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanel && e->type() == QEvent::Resize)
        PanelListeStatistiquesPreResize();
    else if (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseButtonPress)
        FPointDoubleClic = static_cast<QMouseEvent*>(e)->position().toPoint();
    return TFormAffichageVOK::eventFilter(objet, e);
}

void TFicheStatAbsences::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    PanelListeStatistiquesPreResize();
}

// Stacks the blocks from top to bottom at the width the day list needs. With dates 24 high, a
// totals list of 50 and a panel of 600, the totals title is at 64, its list at 87, the lower title
// at 157 and the day list at 180, 417 high.
void TFicheStatAbsences::PanelListeStatistiquesPreResize()
{
    const int32_t largeur = FListe->LargeurNecessaire();
    const int32_t hauteur = FPanel->height();
    int32_t y = 0;
    FTitre->setGeometry(fsa::Marge, y, largeur, fsa::HauteurTitreStat);
    y += fsa::HauteurTitreStat;
    const int32_t hauteurDates = std::max(FChoixDates->height(), 24);
    FPanelSaisieDates->setGeometry(fsa::Marge, y, largeur, hauteurDates);
    FChoixDates->setGeometry(0, 0, largeur, hauteurDates);
    y += hauteurDates + fsa::Ecart;
    FTitreTotal->setGeometry(fsa::Marge, y, largeur, fsa::HauteurTitreStat);
    y += fsa::HauteurTitreStat + 3;
    // Taken from the current row count, so unfolding the reasons pushes the day list down and
    // shortens it.
    const int32_t hauteurTotal = FTotal->HauteurNecessaire();
    // The rounded list's shape is remade at its next paint, which a shape of the old size would keep from
    // reaching the rows it grows by.
    if (hauteurTotal != FTotal->height())
        FTotal->clearMask();
    FTotal->setGeometry(fsa::Marge, y, largeur, hauteurTotal);
    y += hauteurTotal + fsa::Ecart;
    FTitreBas->setGeometry(fsa::Marge, y, largeur, fsa::HauteurTitreStat);
    y += fsa::HauteurTitreStat + 3;
    // The day list takes what is left, less 3 pixels at the bottom; the floor of 0 prevents a
    // negative height when the panel is too low.
    FListe->setGeometry(fsa::Marge, y, largeur, std::max(hauteur - y - 3, 0));
}

// Registers a factory under the class name. No window is made here; each call of the factory
// builds one and hands its ownership to the caller.
void InscrireFicheStatAbsences()
{
    InscrireClasseAffichage("TFicheStatAbsences", [] { return std::make_unique<TFicheStatAbsences>(); });
}
