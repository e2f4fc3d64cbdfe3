/*
 * Previews a timetable import as a grid: head columns first, then one column per hour of the
 * planning, then the file columns left over. List columns are named by their index, and
 * FNomsColonnes translates that index into the file column shown, or an empty name. Head columns
 * are mapped from the menu, while a double click on a title maps or unmaps an hour or a whole day
 * by shifting the hours along the file's columns. After each change the column count is adjusted
 * first, then the names are worked out, then the simulation runs and the rows are redrawn.
 */
#include "exchange/colonnes/ui/FrameVisuImportationPlanning.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "exchange/ImportExport.h"
#include "exchange/colonnes/ImportationEnColonnes.h"
#include "exchange/colonnes/ImportsCours.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "settings/DemiPension.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace frame_visu_planning {

// Initial widths of the head columns, the hour columns and the leftover columns at the end.
constexpr int32_t LargeurTete = 100, LargeurGrille = 30, LargeurFin = 50;
// Up to this width a day header uses the day's short name.
constexpr int32_t LargeurJourCourt = 60;

// NomColonneFichier returns a reference, so its "no column" answer needs an object that outlives
// the call.
const std::string Aucune;

// The colour set's shade for lines and for texts that stand for nothing mapped.
QColor CouleurLigne(const TQxSkinListe& liste) { return QCouleur(liste.JeuCouleurs().Couleurs[5]); }
QColor CouleurInactive(const TQxSkinListe& liste) { return QCouleur(liste.JeuCouleurs().Couleurs[3]); }

} // namespace frame_visu_planning

// Two title rows: row 0 holds the days and row 1 the hours, while columns outside the grid use
// both as one tall cell.
TFrameVisuImportationPlanning::TFrameVisuImportationPlanning(QWidget* owner) : TFrameVisuImportation(owner, 2)
{
    AffListe->Liste()->AffecterHauteurLigne(0, 25);
    // The raised edge of each title cell would cut the day headers into hours.
    AffListe->Liste()->SetCtl3D(false);
    // Double clicks reach the viewport rather than the list, so they are caught by a filter there;
    // single presses come through OnMouseDown.
    AffListe->Liste()->viewport()->installEventFilter(this);
    AffListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        int32_t ligne = -1;
        const std::string nom = AppuiSurColonne(bouton, x, y, ligne);
        // The conversion holds because ConstruireColonnes names the columns with std::to_string of
        // their index; a column with another kind of name would make std::stoi throw.
        if (!nom.empty() && ligne < AffListe->Liste()->FixedRows())
            PresserTitre(std::stoi(nom), ligne, false);
    };
    AffListe->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        int32_t ligne = -1;
        const std::string nom = ColonneAuPoint(x, y, ligne);
        const bool actif = !nom.empty() && ligne < AffListe->Liste()->FixedRows() &&
                           ChampGrilleDeColonne(std::stoi(nom)) != nullptr;
        // A double click acts on a day or an hour.
        if (actif)
            AffListe->Liste()->viewport()->setCursor(Qt::PointingHandCursor);
        else
            AffListe->Liste()->viewport()->unsetCursor();
    };
}

TFrameVisuImportationPlanning::~TFrameVisuImportationPlanning() = default;

// Handles a left double click on the title rows and consumes it. Any other event, or a double
// click without a mapping, goes on to the base class.
bool TFrameVisuImportationPlanning::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == AffListe->Liste()->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        int32_t ligne = -1;
        const std::string nom = ColonneAuPoint(p.x(), p.y(), ligne);
        if (m->button() == Qt::LeftButton && FCorrespondance != nullptr && !nom.empty() &&
            ligne < AffListe->Liste()->FixedRows()) {
            PresserTitre(std::stoi(nom), ligne, true);
            return true;
        }
    }
    return TFrameVisuImportation::eventFilter(objet, e);
}

TImportEnColonnesPlanning* TFrameVisuImportationPlanning::Planning() const
{
    // Null when no import is attached or when it is of another kind; most methods here test this
    // before touching the grid.
    return dynamic_cast<TImportEnColonnesPlanning*>(FImport);
}

int32_t TFrameVisuImportationPlanning::NombreColonnesFichier() const
{
    return FSource != nullptr ? FSource->NombreColonnes() : 0;
}

// Returns -1 for an empty name or one the source does not have. A mapping may thus name a column
// and still have no position in the current file.
int32_t TFrameVisuImportationPlanning::PositionFichier(const std::string& colonne) const
{
    for (int32_t i = 0; !colonne.empty() && i < NombreColonnesFichier(); ++i)
        if (FSource->NomColonne(i) == colonne)
            return i;
    return -1;
}

int32_t TFrameVisuImportationPlanning::PositionChamp(const TChampImportExport* champ) const
{
    return FCorrespondance != nullptr ? PositionFichier(FCorrespondance->ColonneDuChamp(champ)) : -1;
}

// The reference points into FNomsColonnes and holds until the names are next worked out.
// Out-of-range indices give the empty name.
const std::string& TFrameVisuImportationPlanning::NomColonneFichier(int32_t colonneListe) const
{
    if (colonneListe < 0 || colonneListe >= NombreColonnesListe())
        return frame_visu_planning::Aucune;
    return FNomsColonnes[static_cast<size_t>(colonneListe)];
}

std::string TFrameVisuImportationPlanning::ColonneFichier(const std::string& colonneListe) const
{
    return colonneListe.empty() ? std::string() : NomColonneFichier(std::stoi(colonneListe));
}

TChampGrilleVOK* TFrameVisuImportationPlanning::ChampGrilleDeColonne(int32_t colonneListe) const
{
    // Grid fields are numbered from 0 after the head columns: list column NombreColonnesTete + 3
    // is hour 3. Head and leftover columns fall outside the range and give null.
    const int32_t indice = colonneListe - NombreColonnesTete;
    if (Planning() == nullptr || indice < 0 || indice >= FNombreGrille)
        return nullptr;
    return Planning()->ChampGrille(indice);
}

std::string TFrameVisuImportationPlanning::TexteJour(const TChampGrilleVOK& champ, int32_t largeur) const
{
    // With hours 30 wide and a line of 1, a day of one hour measures 30 and gets the short name; a
    // day of two measures 61 and gets the long one.
    return largeur <= frame_visu_planning::LargeurJourCourt ? champ.NomCourtJour() : champ.NomLongJour();
}

// One mapped hour is enough for the day to count as mapped. The planning must be present; a
// negative lower bound ends the loop at once.
bool TFrameVisuImportationPlanning::JourAssocie(const TChampGrilleVOK& champ) const
{
    int32_t premier = 0, dernier = 0;
    Planning()->BornesJour(champ, premier, dernier);
    for (int32_t i = premier; i >= 0 && i <= dernier; ++i)
        if (FCorrespondance != nullptr && FCorrespondance->ContientChamp(Planning()->ChampGrille(i)))
            return true;
    return false;
}

// Grid hours are left out of the menu because they are placed by double clicks on their titles.
void TFrameVisuImportationPlanning::AjouterChampsAuMenu()
{
    for (int32_t i = 0; i < FImport->NombreChamps(); ++i)
        if (dynamic_cast<TChampGrilleVOK*>(FImport->Champ(i)) == nullptr)
            AjouterItemChamp(nullptr, FImport->Champ(i));
}

int32_t TFrameVisuImportationPlanning::NombreColonnesVoulu() const
{
    int32_t associes = 0;
    for (int32_t i = 0; i < FNombreGrille; ++i)
        if (PositionChamp(Planning()->ChampGrille(i)) >= 0)
            ++associes;
    // File columns taken by neither the head nor an hour go to the end. For example, with 4 head
    // columns, 10 hours of which 5 are mapped, and 12 file columns, 12 - 4 - 5 = 3 are left over,
    // making 17 list columns. A file shorter than the head gives 0, not a negative count.
    const int32_t reste = std::max(0, NombreColonnesFichier() - NombreColonnesTete - associes);
    return NombreColonnesTete + FNombreGrille + reste;
}

// A complete build starts from nothing. Otherwise only the end of the list is trimmed or extended,
// since the head and the hours keep their number as long as the same import is attached, and
// existing columns keep their widths.
void TFrameVisuImportationPlanning::ConstruireColonnes(bool complet)
{
    using namespace frame_visu_planning;
    const int32_t voulu = NombreColonnesVoulu();
    int32_t debut = 0;
    if (complet) {
        AffListe->SupprimerColonnes();
    } else {
        while (AffListe->NombreColonnes() > voulu)
            AffListe->Liste()->SupprimerColonne(AffListe->NombreColonnes()); // numbered from 1
        debut = AffListe->NombreColonnes();
    }
    for (int32_t i = debut; i < voulu; ++i) {
        // The callbacks keep the index, not the file column's name, and look the name up when
        // drawing. An existing column therefore stays right after the mapping changes.
        const auto titre = [this, i](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                DessinerTitre(*p, rect, i, ligne);
        };
        const auto cellule = [this, i](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            DessinerCellule(*p, rect, NomColonneFichier(i), ligne - l->FixedRows() + 1);
            const TChampGrilleVOK* champ = ChampGrilleDeColonne(i);
            if (champ == nullptr)
                return;
            int32_t premier = 0, dernier = 0;
            Planning()->BornesJour(*champ, premier, dernier);
            const int32_t indice = i - NombreColonnesTete;
            // The first hour of a day carries the line that separates it from the day before.
            if (indice == premier) {
                p->setPen(CouleurLigne(*AffListe));
                p->drawLine(rect.topLeft(), rect.bottomLeft());
            }
            // The break lines go on the left of one flagged hour and on the right of another. They
            // are skipped at the edges of the day, where they would cover or double the day's own
            // line.
            p->setPen(QCouleur(CouleurTraitMiJournee()));
            if ((champ->Drapeaux & TChampGrilleVOK::PremiereHeurePause) != 0 && indice != premier)
                p->drawLine(rect.topLeft(), rect.bottomLeft());
            if ((champ->Drapeaux & TChampGrilleVOK::DerniereHeurePause) != 0 && indice != dernier)
                p->drawLine(rect.topRight(), rect.bottomRight());
        };
        const bool grille = i >= NombreColonnesTete && i < NombreColonnesTete + FNombreGrille;
        const int32_t largeur = i < NombreColonnesTete ? LargeurTete : grille ? LargeurGrille : LargeurFin;
        AffListe->AjouterColonne(std::to_string(i), largeur, titre, nullptr, cellule, nullptr, "");
    }
}

// Gives each list column its file column. Here reste counts the file columns not yet placed, so n
// - reste is the next one for the end of the list: with 12 file columns of which 4 head and 5 hour
// columns are placed, the end shows 9, 10 and 11. This relies on the mapped hours following the
// head without gaps. Unmapped hours get an empty name and use up nothing.
void TFrameVisuImportationPlanning::CalculerNomsColonnes()
{
    const int32_t n = NombreColonnesFichier();
    // Sized from the list itself, so ConstruireColonnes must have run before.
    FNomsColonnes.assign(static_cast<size_t>(std::max(AffListe->NombreColonnes(), 0)), std::string());
    int32_t reste = n;
    for (int32_t i = 0; i < NombreColonnesListe() && reste > 0; ++i) {
        std::string nom;
        if (i < NombreColonnesTete)
            nom = i < n ? FSource->NomColonne(i) : std::string();
        else if (const TChampGrilleVOK* champ = ChampGrilleDeColonne(i))
            nom = FCorrespondance != nullptr ? FCorrespondance->ColonneDuChamp(champ) : std::string();
        else
            nom = FSource->NomColonne(n - reste);
        if (!nom.empty())
            --reste;
        FNomsColonnes[static_cast<size_t>(i)] = nom;
    }
}

void TFrameVisuImportationPlanning::Afficher(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                             TImportationEnColonnes* import)
{
    Rattacher(source, correspondance, import);
    // Set before the columns are built, as their number and the lookup of grid fields depend on
    // it. The old names are dropped too, so that none from the former source is returned.
    FNombreGrille = Planning() != nullptr ? Planning()->NombreChampsGrille() : 0;
    FNomsColonnes.clear();
    ConstruireMenu();
    AffListe->hide();
    if (FSource != nullptr && Planning() != nullptr) {
        ConstruireColonnes(true);
        CalculerNomsColonnes();
    }
    Simuler();
    AffListe->InitialiserLignes(NombreLignesSimulees(), 0, 0);
    AffListe->Liste()->AffecterHauteurLigne(0, 25);
    AffListe->show();
}

void TFrameVisuImportationPlanning::Rafraichir()
{
    // Names come before the simulation's rows are drawn, because cells query the simulation by
    // file column name.
    CalculerNomsColonnes();
    Simuler();
    RedessinerLignes();
}

void TFrameVisuImportationPlanning::ApresChoix()
{
    // The leftover columns grow or shrink with the number of mapped hours, and Rafraichir needs
    // the list at its final size.
    ConstruireColonnes(false);
    Rafraichir();
}

// Puts an hour on the file column at that position. A position outside the file removes the hour's
// mapping instead, which happens to an hour pushed past the last column. The mapping must be
// attached, and the source as well for a valid position.
void TFrameVisuImportationPlanning::Deplacer(TChampGrilleVOK* champ, int32_t position)
{
    if (position < 0 || position >= NombreColonnesFichier()) {
        const std::string ancienne = FCorrespondance->ColonneDuChamp(champ);
        if (!ancienne.empty())
            FCorrespondance->Associer(ancienne, nullptr);
        return;
    }
    FCorrespondance->Associer(FSource->NomColonne(position), champ);
}

// Maps an unmapped hour or unmaps a mapped one, shifting later hours to keep them in order. It
// changes the mapping alone and returns whether it did; the caller refreshes the display, so
// several toggles can share one refresh.
bool TFrameVisuImportationPlanning::Basculer(int32_t indiceGrille)
{
    TImportEnColonnesPlanning* planning = Planning();
    if (planning == nullptr || FCorrespondance == nullptr || FSource == nullptr || indiceGrille < 0 ||
        indiceGrille >= FNombreGrille)
        return false;
    TChampGrilleVOK* champ = planning->ChampGrille(indiceGrille);
    const int32_t position = PositionChamp(champ);
    if (position >= 0) {
        // The later hours close the gap, each one file column to the left.
        FCorrespondance->Associer(FSource->NomColonne(position), nullptr);
        // Taken in ascending order, so each hour lands on a column just freed. With hours 0, 1 and
        // 2 on columns 4, 5 and 6, removing hour 1 frees 5 and hour 2 moves there.
        for (int32_t i = indiceGrille + 1; i < FNombreGrille; ++i)
            if (const int32_t p = PositionChamp(planning->ChampGrille(i)); p >= 0)
                Deplacer(planning->ChampGrille(i), p - 1);
        return true;
    }
    // The new hour takes the place of the next mapped hour, if there is one; otherwise it takes
    // the first file column after the head that has no field.
    int32_t cible = -1, suivant = -1;
    for (int32_t i = indiceGrille + 1; i < FNombreGrille && suivant < 0; ++i)
        if (PositionChamp(planning->ChampGrille(i)) >= 0)
            suivant = i;
    if (suivant >= 0)
        cible = PositionChamp(planning->ChampGrille(suivant));
    else
        for (int32_t p = NombreColonnesTete; p < NombreColonnesFichier() && cible < 0; ++p)
            if (FCorrespondance->ChampDeColonne(FSource->NomColonne(p)) == nullptr)
                cible = p;
    // No later hour is mapped and no column is free, so the mapping is left as it was.
    if (cible < 0)
        return false;
    // From the last one, so that no hour lands on a column another has not left yet.
    for (int32_t i = FNombreGrille - 1; suivant >= 0 && i >= suivant; --i)
        if (const int32_t p = PositionChamp(planning->ChampGrille(i)); p >= 0)
            Deplacer(planning->ChampGrille(i), p + 1);
    // Done last, once the target has been vacated. With hours 0 and 2 on columns 4 and 5, adding
    // hour 1 moves hour 2 to column 6 and puts hour 1 on 5.
    Deplacer(champ, cible);
    return true;
}

void TFrameVisuImportationPlanning::BasculerHeure(int32_t indiceGrille)
{
    if (Basculer(indiceGrille))
        ApresChoix();
}

void TFrameVisuImportationPlanning::BasculerJour(int32_t indiceGrille)
{
    TImportEnColonnesPlanning* planning = Planning();
    if (planning == nullptr || FCorrespondance == nullptr || indiceGrille < 0 || indiceGrille >= FNombreGrille)
        return;
    int32_t premier = 0, dernier = 0;
    planning->BornesJour(*planning->ChampGrille(indiceGrille), premier, dernier);
    // Decided once, before anything changes: a day with at least one mapped hour is cleared, a day
    // with none is filled. With one hour of three mapped, that hour alone is toggled and the day
    // ends up empty.
    const bool associe = JourAssocie(*planning->ChampGrille(indiceGrille));
    bool change = false;
    // The position is read again at each turn because an earlier toggle may have moved or dropped
    // this hour. Basculer stands before the || so that it runs even once change is true.
    for (int32_t i = premier; i >= 0 && i <= dernier; ++i)
        if ((PositionChamp(planning->ChampGrille(i)) >= 0) == associe)
            change = Basculer(i) || change;
    if (change)
        ApresChoix();
}

// Hours and days answer to a double click alone, head columns to a single press that opens the
// menu, and leftover columns to neither.
void TFrameVisuImportationPlanning::PresserTitre(int32_t colonneListe, int32_t ligneTitre, bool double_)
{
    if (FCorrespondance == nullptr || colonneListe < 0 || colonneListe >= NombreColonnesListe())
        return;
    if (ChampGrilleDeColonne(colonneListe) != nullptr) {
        if (!double_)
            return;
        const int32_t indice = colonneListe - NombreColonnesTete;
        // Title row 0 stands for the whole day, the row below for the single hour.
        if (ligneTitre == 0)
            BasculerJour(indice);
        else
            BasculerHeure(indice);
        return;
    }
    if (colonneListe < NombreColonnesTete && !double_ && !NomColonneFichier(colonneListe).empty())
        OuvrirMenuSous(AffListe->PositionColonneNommee(std::to_string(colonneListe)) - 1,
                       NomColonneFichier(colonneListe));
}

// Draws one title cell in one of three ways: a tall cell over both rows for columns outside the
// grid, a day header over several columns, or a single hour.
void TFrameVisuImportationPlanning::DessinerTitre(QPainter& p, const QRect& rect, int32_t colonne, int32_t ligne)
{
    using namespace frame_visu_planning;
    TVokStringList* l = AffListe->Liste();
    QFont police = p.font();
    const TChampGrilleVOK* champ = ChampGrilleDeColonne(colonne);
    if (champ == nullptr) {
        // Over both title rows and the line between them: each row draws the whole.
        QRect tout = rect;
        // With rows of 25 and 18 and a line of 1, both branches give the same area, 44 high,
        // whichever row is being drawn.
        if (ligne == 0)
            tout.setBottom(rect.bottom() + l->ListLineWidth() + l->HauteurLigneGrille(1));
        else
            tout.setTop(rect.top() - l->ListLineWidth() - l->HauteurLigneGrille(0));
        p.save();
        p.setClipRect(tout);
        police.setBold(true);
        p.setFont(police);
        const std::string& fichier = NomColonneFichier(colonne);
        const QString texte = fichier.empty() ? QString() : QString::fromStdString(TitreColonne(fichier));
        // The text stops short of the picture, which stands for the click that opens the menu.
        QRect zoneTexte = tout;
        // The picture starts 25 from the right edge, so the text ends 2 pixels before it.
        if (!fichier.empty() && !FImageTri.isNull())
            zoneTexte.setRight(tout.right() - 27);
        // The whole title is drawn once for each row; filling it first keeps the text from being
        // laid over itself.
        p.fillRect(tout, p.brush());
        EcrireTexteCellule(p, zoneTexte, 4, std::max(0, (tout.height() - p.fontMetrics().height()) / 2), texte,
                           DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
        if (!fichier.empty() && !FImageTri.isNull())
            p.drawImage(tout.right() - 25, tout.top() + (tout.height() - FImageTri.height()) / 2, FImageTri);
        p.restore();
        return;
    }
    int32_t premier = 0, dernier = 0;
    Planning()->BornesJour(*champ, premier, dernier);
    const int32_t indice = colonne - NombreColonnesTete;
    if (ligne == 0) {
        // The header spans the day's columns and the lines between them.
        const int32_t trait = l->ListLineWidth();
        // Starting at minus one line leaves out the line after the last hour: three hours of 30
        // with a line of 1 give -1 + 3 × 31 = 92. For the third hour, avant is 62, which leads
        // back to the day's left edge.
        int32_t avant = 0, largeur = -trait;
        for (int32_t i = premier; i <= dernier; ++i) {
            const int32_t w = AffListe->LargeurColonneNommee(std::to_string(NombreColonnesTete + i)) + trait;
            largeur += w;
            if (i < indice)
                avant += w;
        }
        const QRect jour(rect.left() - avant, rect.top(), largeur, rect.height());
        p.save();
        p.setClipRect(jour);
        const bool associe = JourAssocie(*champ);
        police.setItalic(!associe);
        p.setFont(police);
        p.setPen(associe ? QColor(Qt::black) : CouleurInactive(*AffListe));
        // Every cell of the day draws the whole header at the same place, the clip keeping it to the day.
        DessinerTexteCellule(p, jour, 0, 5, QString::fromStdString(TexteJour(*champ, largeur)),
                             DT_CENTER | DT_SINGLELINE);
        p.setPen(CouleurLigne(*AffListe));
        p.setBrush(Qt::NoBrush);
        // With a thin pen, drawRect covers one pixel more than the rectangle's width and height,
        // so it is reduced to stay inside the clip.
        p.drawRect(jour.adjusted(0, 0, -1, -1));
        p.restore();
        return;
    }
    // An hour without a file column is written in italics and in the inactive colour, like a day
    // with no mapped hour.
    const bool montre = !NomColonneFichier(colonne).empty();
    police.setItalic(!montre);
    p.setFont(police);
    p.setPen(montre ? QColor(Qt::black) : CouleurInactive(*AffListe));
    DessinerTexteCellule(p, rect, 0, 2, QString::fromStdString(champ->Titre), DT_CENTER | DT_SINGLELINE);
    // Carries the day's separating line through the hour row, down to the one drawn in the cells.
    if (indice == premier) {
        p.setPen(CouleurLigne(*AffListe));
        p.drawLine(rect.topLeft(), rect.bottomLeft());
    }
}

// Any value other than Planning gives the plain column preview. The caller works through the
// interface and ends the frame with Liberer.
IVisualisationImport* CreerVisualisationImport(uint8_t classe, QWidget* owner)
{
    if (classe == static_cast<uint8_t>(TClasseVisualisationImport::Planning))
        return new TFrameVisuImportationPlanning(owner);
    return new TFrameVisuImportationEnColonnes(owner);
}
