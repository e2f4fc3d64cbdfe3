/*
 * Lets the user order and size the columns of a list to be printed, and turns on-screen widths
 * into paper widths. The pixel width of the header band, less one, stands for the printable width
 * in millimetres; the conversions, the count of printable columns and the vertical mark over the
 * list rest on that pair. The grid's callbacks lead to the owner's handlers, or failing those to
 * the column manager. A change of paper width, a typed width or a dragged column ends in
 * NotifierChangement, while resizing and scrolling only realign the header, the mark and the label
 * beyond it.
 */
#include "printing/ui/QxSkinListeParametrable.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/VclListe.h"
#include "controls/gfx/SkinData.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qx_skin_liste_parametrable {

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t Arrondi(double valeur)
{
    return static_cast<int32_t>(std::nearbyint(valeur));
}

// One past the last pixel, so a neighbour placed at this abscissa touches the widget without
// overlapping it.
int32_t DroiteDe(const QWidget* w)
{
    return w->x() + w->width();
}

// The header's right edge in the group box, where the mark stands.
int32_t BordEntete(const QWidget* entete, const QWidget* panneauHaut)
{
    // The header is placed inside the top panel but the mark inside the group box, so the panel's
    // own offset has to be added.
    return panneauHaut->x() + DroiteDe(entete);
}

// The typed width in whole millimetres: blanks removed; none for a text that is no integer above 0.
std::optional<int32_t> MillimetresSaisis(const std::string& texte)
{
    // Blanks are dropped wherever they stand, so "1 2" reads as 12.
    std::string chiffres;
    for (char c : texte)
        if (c != ' ' && c != '\t')
            chiffres += c;
    if (chiffres.empty())
        return std::nullopt;
    size_t i = chiffres[0] == '-' || chiffres[0] == '+' ? 1 : 0;
    // A sign alone is not a number.
    if (i == chiffres.size())
        return std::nullopt;
    int64_t valeur = 0;
    for (; i < chiffres.size(); ++i) {
        if (chiffres[i] < '0' || chiffres[i] > '9')
            return std::nullopt;
        valeur = valeur * 10 + (chiffres[i] - '0');
        // Checked after each digit, so the 64-bit value stays far from overflowing however long
        // the text is, and its negation fits in 32 bits.
        if (valeur > INT32_MAX)
            return std::nullopt;
    }
    // Zero and negative numbers do come back as values: "-5" gives -5. AppliquerLargeurSaisie
    // relies on this to answer them with a different message from the one for unreadable text.
    return static_cast<int32_t>(chiffres[0] == '-' ? -valeur : valeur);
}

} // namespace qx_skin_liste_parametrable

using namespace qx_skin_liste_parametrable;

// Builds the controls from the outside in, then wires the list's callbacks, and only at the end
// aligns and measures everything. The mark comes after the list and the header because its first
// geometry is read from both.
TQxSkinListeParametrable::TQxSkinListeParametrable(QWidget* parent)
    : TQxSkinPanel(parent), FTexteZoneImprimee(QStringLiteral("Zone imprimée : 00 mm"))
{
    resize(400, 200);
    SetBevelOuter(TBevelCut::bvNone);

    GroupeColonnes = new TQxSkinGroupBox(this);
    FixerAlignement(GroupeColonnes, TAlign::alClient);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    GroupeColonnes->setFont(arial);
    GroupeColonnes->SetBorderWidth(7);
    GroupeColonnes->SetCaption(QStringLiteral(" Organisation des colonnes "));
    GroupeColonnes->setGeometry(rect());
    // Computed from the group box because the panels inside it are not aligned yet; Redimensionner
    // computes it again after the layout.
    FLargeurInterieure = std::max(0, GroupeColonnes->width() - 2 * Marge);

    PanneauHaut = new TQxSkinPanel(GroupeColonnes);
    FixerAlignement(PanneauHaut, TAlign::alTop);
    PanneauHaut->resize(PanneauHaut->width(), 19);
    PanneauHaut->SetBevelOuter(TBevelCut::bvNone);

    EnteteZone = new TQxSkinPanel(PanneauHaut);
    EnteteZone->SetBevelOuter(TBevelCut::bvNone);
    EnteteZone->setGeometry(0, 0, Arrondi(FLargeurInterieure * FRapportPositionHorsZone), 16);
    QFont gras = EnteteZone->font();
    gras.setBold(true);
    gras.setPointSize(10);
    EnteteZone->setFont(gras);
    EnteteZone->SetCaption(FTexteZoneImprimee);
    EnteteZone->OnPaint = [this](QObject*) {
        QPainter peintre(EnteteZone);
        PeindreZone(peintre);
    };
    // This pixel count is the divisor of the conversions, so each place that resizes the header
    // must refresh it.
    FLargeurZone = EnteteZone->width() - 1;

    LibelleHorsZone = new QLabel(PanneauHaut);
    LibelleHorsZone->setGeometry(DroiteDe(EnteteZone), 0, PanneauHaut->width(), 16);

    PanneauBas = new TQxSkinPanel(GroupeColonnes);
    FixerAlignement(PanneauBas, TAlign::alBottom);
    PanneauBas->resize(PanneauBas->width(), 35);
    // 32 high and 3 above.
    PanneauBas->SetBevelOuter(TBevelCut::bvNone);
    PanneauBas->setContentsMargins(0, 3, 0, 0);
    InfoHaut = new TQxSkinPanel(PanneauBas);
    InfoBas = new TQxSkinPanel(PanneauBas);
    // The first line on top, the second under it.
    FixerAlignement(InfoHaut, TAlign::alTop);
    FixerAlignement(InfoBas, TAlign::alBottom);
    for (TQxSkinPanel* info : {InfoHaut, InfoBas}) {
        info->resize(info->width(), 16);
        info->SetBevelOuter(TBevelCut::bvNone);
        info->SetAlignment(TAlignment::taLeftJustify);
    }
    InfoHaut->SetCaption(QStringLiteral("- Modifiez l ordre des colonnes en les déplaçant à la souris."));
    InfoBas->SetCaption(QStringLiteral(
        "- Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm."));

    PanneauListe = new TQxSkinPanel(GroupeColonnes);
    FixerAlignement(PanneauListe, TAlign::alClient);
    PanneauListe->SetBevelOuter(TBevelCut::bvNone);
    // The list's panel changes size with the layout, and the header and mark have to follow it.
    PanneauListe->OnPostResize = [this](QObject*) { Redimensionner(); };

    Liste = new TQxSkinListe(PanneauListe);
    FixerAlignement(Liste, TAlign::alClient);
    // Gives the grid its way back to this panel; the destructor clears it.
    Liste->Liste()->Donnee = this;
    TVokStringList* grille = Liste->Liste();
    grille->SetVokOptions(static_cast<TVokOptions>(AvecModification | AvecDeplacement));
    grille->SetOptions(static_cast<TListOptions>(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                                                 goRangeSelect | goColSizing | goColMoving));
    Liste->SetScrollBars(TScrollStyle::ssHorizontal);
    Liste->SetNombreTris(1);
    grille->SetFixedCols(0);
    // One row more than the titles: with 2 title rows the grid has 3, and the last one shows the
    // widths in millimetres.
    Liste->SetRowCount(FNombreLignesTitre + 1);
    grille->SetFixedRows(FNombreLignesTitre);
    Liste->LibelleSelection().SetVisible(false);
    Liste->LibelleExtraction().SetVisible(false);

    // A child of the group box rather than of the list, so it can stand over the grid; its
    // coordinates are therefore the group box's.
    Repere = new TQxSkinPanel(GroupeColonnes);
    Repere->SetBevelOuter(TBevelCut::bvNone);
    Repere->setGeometry(BordEntete(EnteteZone, PanneauHaut), 0, 2, Liste->height());

    // The column information is refreshed before the move is reported, so the receiver works on
    // the new order. The manager is called only when no handler is set.
    Liste->OnColumnMoved = [this](QObject*, int32_t depuis, int32_t vers) {
        NotifierChangement();
        if (SurColonneDeplacee)
            SurColonneDeplacee(this, depuis, vers);
        else if (GestionnaireColonnes != nullptr)
            GestionnaireColonnes->ColonneDeplacee();
    };
    Liste->SurTailleColonneChangee = [this](QObject*, int32_t) { NotifierChangement(); };
    Liste->SurTrierColonnes = [this](QObject*, TypeTrisChanges tris) {
        if (SurTrierColonnes)
            SurTrierColonnes(this, tris);
        else if (GestionnaireColonnes != nullptr)
            GestionnaireColonnes->TrierColonnes(tris);
    };
    // Without a handler the answer is an empty text.
    Liste->SurAccederInfoFantome = [this](QObject*, int32_t colonne, int32_t ligne) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(this, colonne, ligne) : std::string();
    };
    Liste->OnPreTopLeftChanged = [this](QObject*, const TListCoord& avant, const TListCoord& apres) {
        DefilerZone(avant.X, apres.X);
    };
    Liste->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        const TListCoord cellule = Liste->Liste()->CelluleAuPoint(x, y);
        // Cursor number 1 over the widths row: the program gives that number no shape of its own, so the
        // default shows everywhere.
        (void)cellule;
        Liste->Liste()->unsetCursor();
    };
    // Alignment comes first, since Redimensionner reads the sizes it produces.
    AlignerControles();
    Redimensionner();
}

TQxSkinListeParametrable::~TQxSkinListeParametrable()
{
    // The list's routines point back at the panel: the list goes first.
    Liste->Liste()->Donnee = nullptr;
    // Left to the QWidget base destructor, the list would be deleted after this class's own
    // members were gone, while its callbacks still capture the panel.
    delete Liste;
    Liste = nullptr;
}

// The number is not checked here, so it must be a valid index of the skin's colour table; this
// code uses 0, 1, 5 and 6.
TColor TQxSkinListeParametrable::Couleur(int32_t numero) const
{
    return FJeuCouleurs.Couleurs[static_cast<size_t>(numero)];
}

// ---- properties ----

void TQxSkinListeParametrable::SetRapportPositionHorsZone(double x)
{
    // Written as a negated test so that NaN is refused along with values outside 0 (excluded) to 1
    // (included).
    if (!(x > 0 && x <= 1))
        return;
    FRapportPositionHorsZone = x;
    EnteteZone->resize(Arrondi(x * PanneauHaut->width()), EnteteZone->height());
    LibelleHorsZone->setGeometry(DroiteDe(EnteteZone), LibelleHorsZone->y(),
                                 PanneauHaut->width() - DroiteDe(EnteteZone), LibelleHorsZone->height());
    Repere->move(BordEntete(EnteteZone, PanneauHaut), Repere->y());
    FLargeurZone = EnteteZone->width() - 1;
    // Column pixels are unchanged, but the zone they are measured against is not, so their
    // millimetres have to be read again.
    NotifierChangement();
}

void TQxSkinListeParametrable::SetNombreLignesTitre(int32_t n)
{
    FNombreLignesTitre = n;
    // Keeps the widths row under the titles: n fixed rows plus that one.
    Liste->SetRowCount(n + 1);
    Liste->Liste()->SetFixedRows(n);
}

int32_t TQxSkinListeParametrable::NombreTris() const
{
    return Liste->NombreTris();
}

void TQxSkinListeParametrable::SetNombreTris(int32_t n)
{
    Liste->SetNombreTris(n);
}

int32_t TQxSkinListeParametrable::HauteurLigneListe() const
{
    return Liste->Liste()->DefaultRowHeight();
}

void TQxSkinListeParametrable::SetHauteurLigneListe(int32_t hauteur)
{
    Liste->Liste()->SetDefaultRowHeight(hauteur);
}

// ---- notifications ----

void TQxSkinListeParametrable::NotifierChangement()
{
    // Either the handler or the manager is told, never both; with neither set, nothing happens.
    if (ActualiserPointeurInfosColonne)
        ActualiserPointeurInfosColonne(this);
    else if (GestionnaireColonnes != nullptr)
        GestionnaireColonnes->ActualiserPointeurInfosColonne();
}

// ---- columns ----

int32_t TQxSkinListeParametrable::NombreColonnes() const
{
    return Liste->NombreColonnes();
}

int32_t TQxSkinListeParametrable::NombreColonnesAffichees() const
{
    int32_t n = 0;
    // Runs over column numbers, not display positions; a column counts only if it is both shown
    // and authorised.
    for (int32_t numero = 1; numero <= Liste->NombreColonnes(); ++numero)
        if (Liste->ColonneIndiceEstAffichee(numero) && Liste->ColonneEstAutorisee(numero))
            ++n;
    return n;
}

int32_t TQxSkinListeParametrable::LargeurColonneEcran(int32_t position) const
{
    // Goes from display position, counted from 1, to column number; a position that holds no
    // column has width 0.
    const int32_t numero = Liste->ColonneVisible(position);
    return numero > 0 ? Liste->LargeurColonne(numero) : 0;
}

int32_t TQxSkinListeParametrable::NombreColonnesImprimables() const
{
    int32_t i = 1, s = 0;
    const int32_t affichees = NombreColonnesAffichees();
    // A column counts as soon as it starts inside the zone, even if it ends beyond it. The added 1
    // is the grid line. With a zone of 300 and widths 99, 149 and 99, the columns start at 0, 100
    // and 250, so all three are printable although the last ends at 350.
    while (i <= affichees && s < FLargeurZone) {
        s += LargeurColonneEcran(i) + 1;
        ++i;
    }
    return i - 1;
}

std::string TQxSkinListeParametrable::TitreColonne(int32_t position) const
{
    return std::string(Liste->NomColonneVisible(position)).substr(0, 30);
}

// The result is in tenths of a millimetre, and 0 for a position that is not printable. With a zone
// of 300 pixels for 150 mm the scale is 5; for widths 99, 149 and 99 the third column starts at
// 250 and keeps 50 pixels, giving 250 tenths, or 25 mm.
double TQxSkinListeParametrable::LargeurColonne(int32_t position) const
{
    const int32_t n = NombreColonnesImprimables();
    if (position < 1 || position > n)
        return 0;
    if (position < n)
        return (LargeurColonneEcran(position) + 1) * Echelle();
    int32_t s = 0;
    for (int32_t k = 1; k < n; ++k)
        s += LargeurColonneEcran(k) + 1;
    // The last column takes what remains of the zone.
    if (s + LargeurColonneEcran(n) + 1 > FLargeurZone)
        return (FLargeurZone - s) * Echelle();
    return (LargeurColonneEcran(n) + 1) * Echelle();
}

bool TQxSkinListeParametrable::ColonneImprimable(const std::string& nom) const
{
    return RangColonneImprimable(nom) > 0;
}

int32_t TQxSkinListeParametrable::RangColonneImprimable(const std::string& nom) const
{
    // Returns the display position counted from 1, or 0 when the column is hidden, has no position
    // or starts past the printed zone. ColonneImprimable relies on that 0.
    const TypeNomColonne n(nom);
    if (!Liste->ColonneEstAffichee(n))
        return 0;
    const int32_t numero = Liste->IndiceColonne(n);
    const int32_t position = numero > 0 ? Liste->PositionAffichageColonne(numero) : 0;
    return position > 0 && position <= NombreColonnesImprimables() ? position : 0;
}

uint32_t TQxSkinListeParametrable::ColonnesFusionnees(const std::string& nom, int32_t ligne,
                                                      TPlageFusion& plage) const
{
    // Starts from the single cell and widens it. A non-zero merge value spreads over neighbours
    // holding the same value on that row: if columns 2 to 4 hold 7, asking for column 3 gives
    // columns 2 to 4 and returns 7.
    const int32_t p = RangColonneImprimable(nom);
    plage = {p, p, ligne, ligne};
    const TVokStringList* grille = Liste->Liste();
    const uint32_t v = grille->ValeurFusion(TypeNomColonne(nom), ligne);
    if (v != 0) {
        while (plage.PremiereColonne > 1 &&
               grille->ValeurFusion(Liste->NomColonneVisible(plage.PremiereColonne - 1), ligne) == v)
            --plage.PremiereColonne;
        // The right side stops at the last printable column, so a merged title never reaches past
        // the printed zone.
        const int32_t imprimables = NombreColonnesImprimables();
        while (plage.DerniereColonne + 1 <= imprimables &&
               grille->ValeurFusion(Liste->NomColonneVisible(plage.DerniereColonne + 1), ligne) == v)
            ++plage.DerniereColonne;
        return v;
    }
    // With no value on this row, the column spans the title rows vertically, but only if none of
    // them carries a merge value for it; otherwise the cell stays alone. With 2 title rows and no
    // value, row 0 gives rows 0 to 1.
    const int32_t fixes = grille->FixedRows();
    for (int32_t l = 0; l < fixes; ++l)
        if (grille->ValeurFusion(TypeNomColonne(nom), l) != 0)
            return 0;
    plage.PremiereLigne = 0;
    plage.DerniereLigne = std::max(fixes - 1, ligne);
    return 0;
}

// ---- conversions ----

double TQxSkinListeParametrable::Echelle() const
{
    // Tenths of a millimetre per pixel: 200 mm over 300 pixels gives about 6.67. An empty zone
    // gives 1 to avoid dividing by zero.
    return FLargeurZone <= 0 ? 1.0 : FLargeurImprimable * 10.0 / FLargeurZone;
}

int32_t TQxSkinListeParametrable::PixelsVersMillimetres(int32_t pixels) const
{
    // With 200 mm over 300 pixels, 60 pixels give 40 mm. Callers add the grid line to the column
    // width before converting.
    return FLargeurZone <= 0 ? 0 : Arrondi(static_cast<double>(pixels) * FLargeurImprimable / FLargeurZone);
}

int32_t TQxSkinListeParametrable::MillimetresVersPixels(int32_t millimetres) const
{
    // The inverse, to the nearest pixel: 40 mm give back 60 pixels, from which callers take 1 for
    // the grid line.
    return FLargeurImprimable <= 0 ? 0 : Arrondi(static_cast<double>(millimetres) * FLargeurZone / FLargeurImprimable);
}

QString TQxSkinListeParametrable::TexteZone() const
{
    return FTexteZoneImprimee + QStringLiteral(" ") + QString::number(FLargeurImprimable) + QStringLiteral(" ") +
           FTexteMM;
}

void TQxSkinListeParametrable::FixerLargeurImprimable(int32_t millimetres)
{
    const int32_t ancienne = FLargeurImprimable;
    FLargeurImprimable = millimetres;
    EnteteZone->SetCaption(TexteZone());
    // The first width received has no earlier scale to convert from, so the columns keep their
    // pixels; later changes keep their millimetres instead.
    if (ancienne != millimetres && ancienne > 0) {
        ConserverLargeurs(ancienne);
        NotifierChangement();
    }
}

// Expects FLargeurImprimable to hold the new width already, since the way back to pixels uses it.
// Going from 200 to 100 mm over 300 pixels, a width of 59 is (59 + 1) * 200 / 300 = 40 mm, then
// 120 pixels, stored as 119. Hidden columns are converted too.
void TQxSkinListeParametrable::ConserverLargeurs(int32_t ancienne)
{
    if (FLargeurZone == 0)
        return;
    Liste->setUpdatesEnabled(false);
    for (int32_t numero = 1; numero <= Liste->NombreColonnes(); ++numero) {
        const int32_t w = Liste->LargeurColonne(numero);
        const int32_t mm = Arrondi(static_cast<double>(ancienne) * (w + 1) / FLargeurZone);
        Liste->AffecterLargeurColonne(numero, MillimetresVersPixels(mm) - 1);
    }
    Liste->setUpdatesEnabled(true);
}

// ---- layout ----

void TQxSkinListeParametrable::PlacerApresEntete()
{
    LibelleHorsZone->setGeometry(DroiteDe(EnteteZone), LibelleHorsZone->y(),
                                 std::max(0, FLargeurInterieure - EnteteZone->width()), LibelleHorsZone->height());
    // The mark takes its top from the list's panel, which shares the group box as parent, and its
    // abscissa from the header.
    Repere->setGeometry(BordEntete(EnteteZone, PanneauHaut), PanneauListe->y(), 2, std::max(0, Liste->height() - 3));
}

// Column pixels are left alone, so the millimetres they stand for follow the new zone width. The
// order counts: inner width, header, zone, then what is placed after the header.
void TQxSkinListeParametrable::Redimensionner()
{
    FLargeurInterieure = std::max(0, GroupeColonnes->width() - 2 * Marge);
    EnteteZone->resize(Arrondi(FLargeurInterieure * FRapportPositionHorsZone), EnteteZone->height());
    FLargeurZone = EnteteZone->width() - 1;
    PlacerApresEntete();
    QPalette palette = EnteteZone->palette();
    palette.setColor(QPalette::WindowText, QCouleur(Couleur(5)));
    EnteteZone->setPalette(palette);
    Repere->SetColor(Couleur(6));
    // Keeps the mark above the list's panel, its sibling in the group box.
    Repere->raise();
}

void TQxSkinListeParametrable::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    Redimensionner();
}

void TQxSkinListeParametrable::DefilerZone(int32_t avant, int32_t apres)
{
    if (avant == apres)
        return;
    int32_t s = 0;
    // The arguments are left columns counted from 0 and positions count from 1, hence the + 1:
    // going from 0 to 2 adds the widths of positions 1 and 2, each with its grid line.
    for (int32_t position = std::min(avant, apres) + 1; position <= std::max(avant, apres); ++position)
        s += LargeurColonneEcran(position) + 1;
    int32_t gauche = EnteteZone->x();
    // Back at the first column the header returns exactly to 0, whatever the sums gave; elsewhere
    // it is never allowed to the right of 0.
    if (apres == 0)
        gauche = 0;
    else if (avant < apres)
        gauche = std::min(0, gauche - s);
    else
        gauche = std::min(0, gauche + s);
    EnteteZone->move(gauche, EnteteZone->y());
    // The mark moves after the header and before the label, because each is placed from the one
    // before.
    Repere->move(BordEntete(EnteteZone, PanneauHaut), Repere->y());
    LibelleHorsZone->setGeometry(DroiteDe(Repere) - PanneauHaut->x(), LibelleHorsZone->y(),
                                 std::max(0, Liste->width() - Repere->x() - Repere->width()),
                                 LibelleHorsZone->height());
}

void TQxSkinListeParametrable::PeindreZone(QPainter& peintre)
{
    const int32_t l = EnteteZone->width();
    // The gap for the caption is measured on a fixed sample, not on the caption itself. With a
    // header of 301 and a sample of 201, g is 50: the left shaft runs from 4 to 54 and the right
    // one from 297 to 247.
    const int32_t t = QFontMetrics(EnteteZone->font()).horizontalAdvance(QStringLiteral("XXX Zone imprimée : 999 mm XXX"));
    const int32_t g = std::max(0, (l - t) / 2);
    QPen stylo(QCouleur(Couleur(5)));
    stylo.setWidth(3);
    peintre.setPen(stylo);
    peintre.drawLine(4, 7, 9, 12);
    peintre.drawLine(4, 7, 9, 2);
    peintre.drawLine(4, 7, g + 4, 7);
    const int32_t r = l - 4;
    peintre.drawLine(r, 7, l - 9, 12);
    peintre.drawLine(r, 7, l - 9, 2);
    peintre.drawLine(r, 7, r - g, 7);
}

// ---- the widths row ----

void TQxSkinListeParametrable::DessinerLigneLargeurs(TVokStringList* liste, int32_t colonne, int32_t ligne,
                                                     QRect& rect)
{
    QPainter* canevas = liste->Canvas();
    if (canevas == nullptr)
        return;
    // The font, pen and clipping changed below must not leak into the next cell drawn.
    canevas->save();
    // The mark's abscissa in the list.
    // From the group box's coordinates to the grid's.
    const int32_t decalage = PanneauListe->x() + Liste->x() + Liste->Liste()->x();
    const int32_t m = Repere->x() - decalage;
    // The right edge is computed by hand because QRect::right() is one pixel less than left plus
    // width.
    const int32_t gauche = rect.left(), droite = rect.left() + rect.width();
    // Three cases: wholly beyond the mark, crossed by it, or wholly printed. With the mark at 300,
    // a column from 250 to 350 gets 50 white pixels and then 50 in the skin's colour.
    if (gauche >= m) {
        canevas->fillRect(rect, QCouleur(Couleur(1)));
    } else if (m < droite) {
        canevas->fillRect(QRect(gauche, rect.top(), m - gauche, rect.height()), Qt::white);
        canevas->fillRect(QRect(m, rect.top(), droite - m, rect.height()), QCouleur(Couleur(1)));
    } else {
        canevas->fillRect(rect, Qt::white);
    }
    QFont police = canevas->font();
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    canevas->setFont(police);
    canevas->setPen(Qt::black);
    const int32_t largeurGrille = liste->LargeurColonneGrille(colonne) + 1;
    QString texte = QString::number(PixelsVersMillimetres(largeurGrille));
    const QFontMetrics mesure(police);
    // The unit is added only where it fits with its spacing; a narrow column shows the number
    // alone.
    if (mesure.horizontalAdvance(texte) + mesure.horizontalAdvance(QStringLiteral("  ") + FTexteMM) < largeurGrille)
        texte += QStringLiteral(" ") + FTexteMM;
    DessinerTexte(*canevas, rect.adjusted(2, 2, -2, 0), texte, DT_LEFT | DT_SINGLELINE);
    // What lies outside the printed area, over the title rows and this one.
    const QRect hors(QPoint(m, 0),
                     QPoint(PanneauHaut->x() + DroiteDe(LibelleHorsZone) - decalage, rect.height() * (ligne + 1)));
    // The hatched area starts at the grid's top and takes the title rows to be as high as this
    // one. It is empty when the mark lies beyond the label's right edge.
    if (hors.width() > 0) {
        // Over the title rows too, drawn before this row.
        canevas->setClipping(false);
        canevas->setPen(Qt::black);
        HachurerRectangle(*canevas, hors, 6, clBlack, clBlack);
    }
    canevas->restore();
}

// Returns false, after a message, when the text is refused, and the column then keeps its width.
// With 200 mm over 300 pixels, "40" sets 59 pixels, the sixtieth being the grid line.
bool TQxSkinListeParametrable::AppliquerLargeurSaisie(int32_t colonne, const std::string& texte)
{
    const std::optional<int32_t> mm = MillimetresSaisis(texte);
    const auto refuser = [](const char* cle) {
        AfficherMessage(true, TraduireCle(cle), std::string(), true, 0, BoutonsMessage::OK, 3);
        return false;
    };
    if (!mm)
        return refuser("VclQrListeParametrableColonneEntiere");
    // A width of 0 or less would be divided by, or drawn backwards.
    if (*mm <= 0)
        return refuser("VclQrListeParametrableColonneNulle");
    Liste->AffecterLargeurColonneGrille(colonne, MillimetresVersPixels(*mm) - 1);
    NotifierChangement();
    return true;
}

void TQxSkinListeParametrable::SaisirLargeur(TVokStringList* liste, int32_t colonne, int32_t ligne,
                                             TypeToucheDeValidation& finale, bool& continuer)
{
    const int32_t initial = PixelsVersMillimetres(liste->LargeurColonneGrille(colonne) + 1);
    std::string texte = std::to_string(initial);
    if (SaisirTexteDansListe(liste, TypeDonnee::Entier, colonne, ligne, 4, true, true, nullptr, finale, texte)) {
        // A refused text makes continuer false.
        continuer = AppliquerLargeurSaisie(colonne, texte);
        return;
    }
    // Not validated: the column takes the millimetres it showed.
    Liste->AffecterLargeurColonneGrille(colonne, MillimetresVersPixels(initial) - 1);
    NotifierChangement();
    continuer = true;
}

// ---- loading and skin ----

void TQxSkinListeParametrable::Traduire()
{
    GroupeColonnes->SetCaption(QStringLiteral(" ") + TexteTraduit("QxSkinListeParametrableTitre") +
                               QStringLiteral(" "));
    // Both texts must be replaced before TexteZone is called, since it joins them with the current
    // printable width.
    FTexteZoneImprimee = TexteTraduit("VclQrListeParametrableZoneImprimee");
    FTexteMM = TexteTraduit("VclQrListeParametrableMM");
    EnteteZone->SetCaption(TexteZone());
    InfoHaut->SetCaption(QStringLiteral("- ") + TexteTraduit("VclQrListeParametrableInfoHaut"));
    InfoBas->SetCaption(QStringLiteral("- ") + TexteTraduit("VclQrListeParametrableInfoBas"));
}

void TQxSkinListeParametrable::Loaded()
{
    // The texts are in place before the owner's handler defines the columns.
    Traduire();
    if (SurDefinirColonne)
        SurDefinirColonne(this);
}

void TQxSkinListeParametrable::AppliquerSkinData(TQxbsSkinData* skin)
{
    TQxSkinPanel::AppliquerSkinData(skin);
    // Without a skin, the colours already held stay in use.
    if (skin == nullptr)
        return;
    // The table is replaced before any Couleur call below; the closing Redimensionner then gives
    // the header and the mark their new colours.
    FJeuCouleurs = skin->SkinJeuxCouleurs();
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QCouleur(Couleur(5)));
    setPalette(palette);
    SetColor(Couleur(0));
    Redimensionner();
}
