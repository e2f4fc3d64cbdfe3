/*
 * Draws the parts of a printed timetable grid that surround the lessons, in two layouts: hours
 * down the rows or hours across the columns. Each layout method fixes the legend columns, takes
 * height for headers and footers, sizes the rows from what is left, then draws legends, notes,
 * availabilities, rules and the thick break lines. They share the block's current row height and
 * used height, the column table FColonnes and the painter's font and pen, so the order of steps
 * matters. Label sizes are measured first over the whole set, so that one height serves the whole
 * legend, and measures are cached in FMesures.
 */
#include "printing/grids/ImprimableGrille.h"

#include "framework/base/Dictionnaire.h"
#include "printing/DessinImp.h"
#include "printing/MesureTexteQt.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

// The frame of a grid: tranche titles, hour legends, notes across a tranche, rules, half-board and break lines.

namespace imprimable_grille_cadre {

// Sides are bit masks, joined with | and passed to Encadrer as the edges to draw.
constexpr uint8_t Haut = TDessinImp::CoteHaut, Bas = TDessinImp::CoteBas, Gauche = TDessinImp::CoteGauche,
                  Droit = TDessinImp::CoteDroit, Tous = TDessinImp::CoteTous;

int32_t HauteurPolice(const QPainter& canevas)
{
    const QFont& police = canevas.font();
    // A Qt font sized in points reports a pixel size of -1, so the height is then worked out from
    // points and dpi: 12 points at 96 dpi give 12 * 96 / 72 = 16 pixels. Without a paint device,
    // 96 dpi is assumed.
    if (police.pixelSize() > 0)
        return police.pixelSize();
    const int dpi = canevas.device() != nullptr ? canevas.device()->logicalDpiY() : 96;
    return static_cast<int32_t>(std::lround(police.pointSizeF() * dpi / 72.0));
}

void FixerHauteur(QPainter& canevas, int32_t hauteur)
{
    QFont police = canevas.font();
    // Qt refuses a pixel size of zero or less, hence the floor of 1.
    police.setPixelSize(std::max(1, hauteur));
    canevas.setFont(police);
}

QString Q(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// Takes the rectangle by value, so the caller's cell keeps its full size for framing while the
// text is measured in the reduced copy.
TRectImp MoinsMarges(const TImprimable& imprimable, TRectImp r)
{
    imprimable.AppliquerMargesTexte(r);
    return r;
}

// The pen's width changed, its colour and style kept.
void FixerEpaisseur(QPainter& canevas, int32_t largeur)
{
    QPen stylo = canevas.pen();
    stylo.setWidth(largeur);
    canevas.setPen(stylo);
}

} // namespace imprimable_grille_cadre

using namespace imprimable_grille_cadre;

// ---- measures kept for the print ----

int32_t TImprimableGrille::HauteurAjustee(QPainter& canevas, const TRectImp& rect, const QString& texte)
{
    const QFont& f = canevas.font();
    // The key holds what the measure depends on: family, height, style, the rectangle's size and
    // the text. Position is left out, so equal cells share an entry. The separator keeps
    // neighbouring numbers apart (12 then 3 is not 1 then 23), and the leading H keeps heights
    // apart from the widths stored in the same map under L.
    const std::string cle = "H" + f.family().toStdString() + '\x1f' + std::to_string(HauteurPolice(canevas)) + '\x1f' +
                            std::to_string(StyleDePoliceCadre(f)) + '\x1f' + std::to_string(rect.Largeur()) + '\x1f' +
                            std::to_string(rect.Hauteur()) + '\x1f' + texte.toStdString();
    const auto it = FMesures.find(cle);
    if (it != FMesures.end())
        return it->second;
    const int32_t h = TDessinImp::TailleAjustee(canevas, rect.EnQRect(), texte);
    FMesures.emplace(cle, h);
    return h;
}

// Same cache as HauteurAjustee, without a rectangle in the key, because the advance of a single
// line depends on the font and the text alone.
int32_t TImprimableGrille::LargeurTexte(QPainter& canevas, const QString& texte)
{
    const QFont& f = canevas.font();
    const std::string cle = "L" + f.family().toStdString() + '\x1f' + std::to_string(HauteurPolice(canevas)) + '\x1f' +
                            std::to_string(StyleDePoliceCadre(f)) + '\x1f' + texte.toStdString();
    const auto it = FMesures.find(cle);
    if (it != FMesures.end())
        return it->second;
    const int32_t l = canevas.fontMetrics().horizontalAdvance(texte);
    FMesures.emplace(cle, l);
    return l;
}

// Packs the four style flags into one number for the cache keys; bold with underline gives 1 + 4 =
// 5. A style missing from here would let two fonts share one measure.
uint8_t TImprimableGrille::StyleDePoliceCadre(const QFont& police)
{
    return static_cast<uint8_t>((police.bold() ? 1 : 0) | (police.italic() ? 2 : 0) | (police.underline() ? 4 : 0) |
                                (police.strikeOut() ? 8 : 0));
}

void TImprimableGrille::FixerPoliceLegendes(QPainter& canevas, int32_t hauteur) const
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QFont f = TMesureTexteQt::PoliceStylee(canevas.font(), std::max(1, hauteur), o.StylePoliceLegendes);
    // The family is set after the styling, which starts from the painter's current font, so the
    // legend family replaces whatever was in use.
    f.setFamily(Q(o.PoliceHoraires.Nom));
    canevas.setFont(f);
}

// ---- sequences ----

uint32_t TImprimableGrille::PlacesParSequence() const
{
    return std::max<uint32_t>(FOptionsGrille->RenduGrille.PlacesParSequence, 1);
}

// Tells whether a sequence begins at place p. When full hours restart after the half-board break,
// counting starts again at FinDemiPension: with 4 places per sequence and an end at 18, sequences
// begin at 0, 4, 8, 12, 16, 18, 22. Without the restart they stay on multiples of 4, so 20 follows
// 16.
bool TImprimableGrille::DebutSequence(uint32_t p) const
{
    const TRenduGrille& r = FOptionsGrille->RenduGrille;
    const uint32_t s = PlacesParSequence(), fin = r.FinDemiPension;
    // Used as a factor below: 1 subtracts the end of the break from p, 0 leaves the count from
    // place zero.
    const uint32_t a = r.AvecHeuresPleinesApresPauseDJ ? 1 : 0;
    if (p < fin)
        return p % s == 0;
    if (p == fin)
        return r.AvecHeuresPleinesApresPauseDJ || p % s == 0;
    return (p - fin * a) % s == 0;
}

// Used by Quadriller to choose the hour lines. It must agree with DebutSequence, otherwise the
// rules would no longer meet the legend's divisions.
bool TImprimableGrille::RegleSequence(uint32_t p) const
{
    const TRenduGrille& r = FOptionsGrille->RenduGrille;
    const uint32_t s = PlacesParSequence(), fin = r.FinDemiPension;
    const bool apres = r.AvecHeuresPleinesApresPauseDJ && p >= fin;
    return (p % s == 0 && !apres) || (apres && (p - fin) % s == 0);
}

// Number of places the sequence starting at p covers, from 1 to the full length. It is cut at the
// last place shown and at the end of the break when hours restart there: with 4 per sequence and
// an end at 18, place 16 gets 2. Callers compare the result with the full length to decide whether
// to write an hour label.
uint32_t TImprimableGrille::EtendueSequence(uint32_t p, uint32_t dernierePlace) const
{
    const TRenduGrille& r = FOptionsGrille->RenduGrille;
    const uint32_t s = PlacesParSequence();
    // The test comes before the subtraction because the places are unsigned: a p beyond the last
    // place would wrap round to a huge number.
    uint32_t etendue = std::min(s, dernierePlace >= p ? dernierePlace - p + 1 : 1);
    if (r.AvecHeuresPleinesApresPauseDJ && p < r.FinDemiPension && r.FinDemiPension < p + s)
        etendue = std::min(etendue, r.FinDemiPension - p);
    return std::max<uint32_t>(etendue, 1);
}

// ---- hours in rows ----

void TImprimableGrille::DessinerGrilleHorairesEnLignes(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    const TRenduGrille& rendu = o.RenduGrille;
    QPainter& c = *bloc.Canevas;
    // The pen width is changed for the break lines further down and put back at the end.
    const int32_t epaisseur = c.pen().width();
    FixerPoliceLegendes(c, o.PoliceHoraires.TailleEnPixels(0));

    // The normal position means left or top and the inverse one right or bottom; both bits may be
    // set, which prints the legend on both sides.
    const bool heuresGauche = (o.PositionsHoraire & BitImp(impPosNormal)) != 0;
    const bool heuresDroite = (o.PositionsHoraire & BitImp(impPosInverse)) != 0;
    const bool titresHaut = (o.PositionsTranche & BitImp(impPosNormal)) != 0;
    const bool titresBas = (o.PositionsTranche & BitImp(impPosInverse)) != 0;
    const int32_t t = coordonnees.NombreTranches();
    const int32_t lignes = coordonnees.NombreLignes();
    FColonnes.LargeurGauche = heuresGauche ? 200 : 0;
    FColonnes.LargeurDroite = heuresDroite ? 200 : 0;
    bloc.AffecterColonnes(&FColonnes);
    // At least NbMinTranchesFantomes columns are laid out, so a grid with few tranches does not
    // get overly wide ones. Legends and rules still cover just the t real columns.
    FColonnes.Repartir(std::max(o.NbMinTranchesFantomes, t));

    // The row height is that of a title line at this point; the top header is drawn with it before
    // the block moves on.
    FixerHauteurLignePolice(bloc, o.GonflageLegendeHaut);
    if (titresHaut) {
        EnteteTranches(bloc, coordonnees, false);
        bloc.AvancerLignes(1, false);
    }
    int32_t h = 0;
    // The footer's height is reserved before the free height is divided into rows, so the rows
    // leave room for it. The block is moved past the rows to draw the footer, then its used height
    // is put back so that the rows start where they should.
    if (titresBas) {
        h = bloc.HauteurLigne;
        bloc.HauteurReserveeBas += h;
        const int32_t utilisee = bloc.HauteurUtilisee;
        // Integer division: 1000 pixels over 30 rows give 33 each. The footer is placed by
        // counting rows, so it follows the last row and not the remainder.
        bloc.HauteurLigne = bloc.HauteurLibre() / std::max(lignes, 1);
        bloc.AvancerLignes(std::max(lignes, 1), false);
        bloc.HauteurLigne = h;
        EnteteTranches(bloc, coordonnees, true);
        bloc.HauteurUtilisee = utilisee;
    }
    if (lignes > 0) {
        bloc.FixerNombreLignes(lignes);
        for (const bool droite : {false, true}) {
            if (droite ? !heuresDroite : !heuresGauche)
                continue;
            switch (o.HorairesAffiches) {
            case impHorairesSurGrille: LegendeHoraires(bloc, coordonnees, droite); break;
            case impHorairesDansCours: LegendeDebutFin(bloc, coordonnees, droite); break;
            case impHorairesParSequence: LegendeSequences(bloc, coordonnees, droite); break;
            }
        }
        // The notes go first, so that availabilities and rules are painted over the grey text.
        AnnotationsTranches(true, bloc, coordonnees);
        DisponibilitesEtRegles(bloc, coordonnees, true);
        if (rendu.DemiPension || rendu.Recreation) {
            for (int32_t i = 0; i < lignes; ++i) {
                const uint32_t p = coordonnees.PlaceDeLigne(i);
                TRectImp r;
                // Covers row i across the t tranche columns. Column 1 is the first tranche, column
                // 0 being the left legend.
                bloc.RectPlage(i, 1, r, t, 1);
                // Where both breaks start on the same place, the half-board line wins and the
                // recreation line is not drawn.
                if (rendu.DemiPension && p == rendu.DebutDemiPension) {
                    FixerEpaisseur(c, rendu.PenWidthDemiPension);
                    bloc.Encadrer(r, Haut);
                } else if (rendu.Recreation && p == rendu.DebutRecreation) {
                    FixerEpaisseur(c, rendu.PenWidthRecreation);
                    bloc.Encadrer(r, Haut);
                }
                // The end places are exclusive, so the closing line goes under the last place
                // covered: a break from 16 to 20 gets its top line on 16 and its bottom line on
                // 19. This also draws the end when place 20 itself has no row.
                if (rendu.DemiPension && p + 1 == rendu.FinDemiPension) {
                    FixerEpaisseur(c, rendu.PenWidthDemiPension);
                    bloc.Encadrer(r, Bas);
                } else if (rendu.Recreation && p + 1 == rendu.FinRecreation) {
                    FixerEpaisseur(c, rendu.PenWidthRecreation);
                    bloc.Encadrer(r, Bas);
                }
            }
        }
    } else {
        // With no places, one row takes the whole free height and each tranche column carries the
        // no-lessons text.
        bloc.HauteurLigne = bloc.HauteurLibre();
        for (int32_t j = 1; j <= t; ++j) {
            TRectImp r;
            bloc.RectCellule(0, j, r);
            bloc.Encadrer(r, Tous);
            DessinerAucunCours(c, r, true);
        }
    }
    if (titresBas) {
        // Drawn again over the thick lines that end on them.
        const int32_t utilisee = bloc.HauteurUtilisee, hauteurLigne = bloc.HauteurLigne;
        // The row height now in force is that of the rows, so advancing by their number reaches
        // the footer again; h is set only afterwards, for drawing the titles.
        bloc.AvancerLignes(std::max(lignes, 1), false);
        bloc.HauteurLigne = h;
        EnteteTranches(bloc, coordonnees, true);
        bloc.HauteurUtilisee = utilisee;
        bloc.HauteurLigne = hauteurLigne;
        // Gives back the reserved height, leaving the block's bottom reserve as it was on entry.
        bloc.HauteurReserveeBas -= h;
    }
    FixerEpaisseur(c, epaisseur);
}

void TImprimableGrille::DisponibilitesEtRegles(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees,
                                               bool horairesEnLignes)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    // The matrix is owned here and lent to both drawing passes, one below the rules and one above
    // them.
    std::unique_ptr<TMatriceDisponibilites> matrice = FSource->CreerDisponibilites(o, coordonnees);
    DessinerDisponibilites(horairesEnLignes, true, matrice.get(), bloc);
    // Lines between tranches are always wanted, while hour lines depend on QuadrillerFond. Tranche
    // lines are vertical when hours are in rows and horizontal otherwise, hence the swapped
    // arguments.
    if (horairesEnLignes)
        Quadriller(bloc, coordonnees, true, o.RenduGrille.QuadrillerFond);
    else
        Quadriller(bloc, coordonnees, o.RenduGrille.QuadrillerFond, true);
    DessinerDisponibilites(horairesEnLignes, false, matrice.get(), bloc);
}

// Chooses one title form and one height for the whole set of tranches, so that the titles look
// alike. Long titles are kept if the tightest still fits at the minimum size. With a nominal 12
// and a minimum of 8, long titles needing 7 and short ones 11 give short titles at 11. The
// painter's font is restored; the caller applies the height.
void TImprimableGrille::FormeTitresTranches(QPainter& canevas, const TRectImp& reference,
                                            const TCoordsUtilesGrille& coordonnees, bool& longue, int32_t& hauteur)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    const int32_t depart = o.PoliceHoraires.TailleEnPixels(0), mn = o.PoliceHoraires.TailleMinEnPixels();
    const QFont ancienne = canevas.font();
    FixerHauteur(canevas, depart);
    int32_t lf = depart, sf = depart;
    for (TypeTrancheImp t : coordonnees.Tranches()) {
        lf = std::min(lf, HauteurAjustee(canevas, reference, Q(FSource->TitreTranche(t, true, o))));
        sf = std::min(sf, HauteurAjustee(canevas, reference, Q(FSource->TitreTranche(t, false, o))));
    }
    canevas.setFont(ancienne);
    longue = lf >= mn;
    // Short titles are not reduced below the minimum, even if they then exceed the cell.
    hauteur = longue ? lf : std::max(sf, mn);
}

void TImprimableGrille::EnteteTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    const QFont ancienne = c.font();
    FixerPoliceLegendes(c, HauteurPolice(c));
    TRectImp reference;
    // The first tranche's cell serves as the measure for the others.
    bloc.RectCellule(0, 1, reference);
    bool longue = true;
    int32_t hauteur = 0;
    FormeTitresTranches(c, MoinsMarges(*this, reference), coordonnees, longue, hauteur);
    FixerHauteur(c, hauteur);
    uint8_t cotes = Gauche | Droit;
    // Only the outer edge is framed here; the edge towards the grid is drawn by Quadriller.
    if (o.RenduGrille.EncadrerTranches)
        cotes |= bas ? Bas : Haut;
    int32_t j = 1;
    for (TypeTrancheImp t : coordonnees.Tranches()) {
        TRectImp r;
        bloc.RectCellule(0, j++, r);
        EcrireTexte(c, r, QStringLiteral("."), true, bas ? TDessinImp::avBas : TDessinImp::avHaut,
                    TDessinImp::ahCentre, Q(FSource->TitreTranche(t, longue, o)));
        bloc.Encadrer(r, cotes);
    }
    c.setFont(ancienne);
}

void TImprimableGrille::LegendeHoraires(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    const QFont ancienne = c.font();
    // The right legend's index follows from the number of columns laid out, phantom ones included,
    // so Repartir must have run first.
    const int32_t colonne = droite ? FColonnes.NbColonnes + 2 : 0;
    int32_t h = o.PoliceHoraires.TailleEnPixels(0);
    FixerHauteur(c, h);
    TRectImp reference;
    bloc.RectCellule(0, colonne, reference);
    reference = MoinsMarges(*this, reference);
    int32_t premiere = 0, derniere = 0;
    uint8_t drapeaux = 0;
    std::string fin, debut;
    // The bands are read through a cursor kept in the coordinates, so it must be reset before the
    // measuring pass and again before the drawing pass.
    coordonnees.RecommencerBandes();
    // Each label is measured against a single row even if its band spans several, so the common
    // height also suits the narrowest band.
    while (coordonnees.BandeSuivante(premiere, derniere, drapeaux, fin, debut)) {
        h = std::min(h, HauteurAjustee(c, reference, Q(debut)));
        h = std::min(h, HauteurAjustee(c, reference, Q(fin)));
    }
    h = std::max(h, o.PoliceHoraires.TailleMinEnPixels());
    FixerHauteur(c, h);
    coordonnees.RecommencerBandes();
    while (coordonnees.BandeSuivante(premiere, derniere, drapeaux, fin, debut)) {
        TRectImp r;
        // RectCellules takes first row, first column, the result, last column, last row: the end
        // pair is in the reverse order of the start pair, and both ends are included.
        bloc.RectCellules(premiere, colonne, r, colonne, derniere);
        if (!debut.empty())
            LibelleDemiBande(c, r, Q(debut), true, !fin.empty(), droite);
        if (!fin.empty())
            LibelleDemiBande(c, r, Q(fin), false, !debut.empty(), droite);
        Graduer(c, r, droite, true);
        if (o.RenduGrille.EncadrerHoraires) {
            uint8_t cotes = droite ? Droit : Gauche;
            // Bit 1 closes the top of the legend and bit 2 its bottom; other bands get just the
            // outer side.
            if ((drapeaux & 1) != 0)
                cotes |= Haut;
            if ((drapeaux & 2) != 0)
                cotes |= Bas;
            bloc.Encadrer(r, cotes);
        }
    }
    c.setFont(ancienne);
}

// Writes a band's start time at its top or its end time at its bottom. If the padded area is too
// low for the current font, the vertical padding is given up and the text centred; if that is
// still too low, the text itself is shrunk.
void TImprimableGrille::LibelleDemiBande(QPainter& canevas, const TRectImp& rect, const QString& texte, bool haut,
                                         bool deux, bool droite)
{
    TRectImp r = rect;
    if (deux) {
        // Both halves are measured from their own edge: a height of 15 gives 7 pixels to each and
        // leaves one between them.
        const int32_t moitie = r.Hauteur() / 2;
        if (haut)
            r.Bas = r.Haut + moitie;
        else
            r.Haut = r.Bas - moitie;
    }
    const int32_t pd = Options().Interligne();
    r.Gauche += pd;
    // The clamp keeps a very narrow cell from getting a right edge left of its left edge.
    r.Droite = std::max(r.Droite - pd, r.Gauche);
    TRectImp t = r;
    t.Haut += pd;
    t.Bas = std::max(t.Bas - pd, t.Haut);
    // Labels lean towards the grid, on the side where the graduation starts.
    const uint8_t alignH = droite ? TDessinImp::ahGauche : TDessinImp::ahDroite;
    const int32_t hauteur = HauteurPolice(canevas);
    if (HauteurAjustee(canevas, t, texte) < hauteur) {
        if (HauteurAjustee(canevas, r, texte) < hauteur)
            TDessinImp::EcrireTexteAjuste(canevas, r.EnQRect(), QStringLiteral("."), false, TDessinImp::avCentre,
                                          alignH, 10, texte);
        else
            TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), false, TDessinImp::avCentre, alignH,
                                    texte);
    } else {
        TDessinImp::EcrireTexte(canevas, t.EnQRect(), QStringLiteral("."), false,
                                haut ? TDessinImp::avHaut : TDessinImp::avBas, alignH, texte);
    }
}

void TImprimableGrille::Graduer(QPainter& canevas, const TRectImp& rect, bool droite, bool avecBas)
{
    // Ticks run from the edge touching the grid to the middle of the legend: a left legend from 0
    // to 200 gets ticks from 200 back to 100.
    const int32_t x0 = droite ? rect.Gauche : rect.Droite;
    const int32_t xm = (rect.Gauche + rect.Droite) / 2;
    TDessinImp::Ligne(canevas, QPoint(x0, rect.Haut), QPoint(xm, rect.Haut));
    if (avecBas)
        TDessinImp::Ligne(canevas, QPoint(x0, rect.Bas), QPoint(xm, rect.Bas));
}

void TImprimableGrille::LegendeDebutFin(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite)
{
    QPainter& c = *bloc.Canevas;
    const int32_t colonne = droite ? FColonnes.NbColonnes + 2 : 0;
    TRectImp r;
    bloc.RectCellules(0, colonne, r, colonne, coordonnees.NombreLignes() - 1);
    const uint8_t alignH = droite ? TDessinImp::ahGauche : TDessinImp::ahDroite;
    EcrireTexte(c, r, QStringLiteral("."), false, TDessinImp::avHaut, alignH,
                Q(coordonnees.LibelleHoraire(0, coordonnees.PremierePlace(), true)));
    EcrireTexte(c, r, QStringLiteral("."), false, TDessinImp::avBas, alignH,
                Q(coordonnees.LibelleHoraire(1, coordonnees.DernierePlace(), true)));
    // A frame already draws the top and bottom edges in full, so it takes the place of the ticks.
    if (!FOptionsGrille->RenduGrille.EncadrerHoraires)
        Graduer(c, r, droite, true);
    else
        bloc.Encadrer(r, droite ? Haut | Bas | Droit : Haut | Bas | Gauche);
}

void TImprimableGrille::LegendeSequences(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite)
{
    QPainter& c = *bloc.Canevas;
    const bool encadrer = FOptionsGrille->RenduGrille.EncadrerHoraires;
    const int32_t colonne = droite ? FColonnes.NbColonnes + 2 : 0;
    const uint32_t s = PlacesParSequence();
    const int32_t lignes = coordonnees.NombreLignes();
    bool premier = true;
    TRectImp dernier;
    for (int32_t i = 0; i < lignes; ++i) {
        const uint32_t p = coordonnees.PlaceDeLigne(i);
        const bool debut = DebutSequence(p);
        // The first row is handled even when it falls inside a sequence, so the legend has no gap
        // at the top.
        if (i != 0 && !debut)
            continue;
        const uint32_t etendue = EtendueSequence(p, coordonnees.DernierePlace());
        const int32_t fin = std::min(i + static_cast<int32_t>(etendue) - 1, lignes - 1);
        TRectImp r;
        bloc.RectCellules(i, colonne, r, colonne, fin);
        // Only whole sequences carry an hour. With 4 places and a restart at 18, place 16 is cut
        // to 2 and stays blank, while 18 is labelled with 18 / 4 = 4; the index 4 is therefore not
        // printed twice.
        const bool plein = etendue == s;
        if (debut && plein)
            EcrireTexte(c, r, QStringLiteral("."), false, TDessinImp::avCentre, TDessinImp::ahCentre,
                        Q(coordonnees.LibelleHeurePleine(static_cast<int32_t>(p / s))));
        Graduer(c, r, droite, plein);
        if (encadrer) {
            bloc.Encadrer(r, static_cast<uint8_t>((droite ? Droit : Gauche) | (premier ? Haut : 0)));
            premier = false;
        }
        dernier = r;
    }
    // The bottom edge is known only once the loop has ended, so the last rectangle is kept for it.
    if (encadrer && !premier)
        bloc.Encadrer(dernier, Bas);
}

// ---- hours in columns ----

void TImprimableGrille::DessinerGrilleHorairesEnColonnes(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    const TRenduGrille& rendu = o.RenduGrille;
    QPainter& c = *bloc.Canevas;
    const int32_t epaisseur = c.pen().width();
    int32_t e = 0;
    FixerPoliceLegendes(c, o.PoliceHoraires.TailleEnPixels(0));
    // Starts from a plain black pen, keeping only the width in force on entry.
    c.setPen(QPen(QColor(Qt::black), epaisseur));
    FixerHauteurLignePolice(bloc, o.GonflageLegendeHaut);

    int32_t w = 0;
    for (TypeTrancheImp t : coordonnees.Tranches())
        w = std::max(w, LargeurTexte(c, Q(FSource->TitreTranche(t, true, o))));
    const TMarges& marges = Options().MargesTexte;
    // The legend is as wide as the widest long title at the nominal size, plus its margins.
    const int32_t largeurTitres = marges.EnPixels(0) + w + marges.EnPixels(2);
    const bool titresGauche = (o.PositionsTranche & BitImp(impPosNormal)) != 0;
    const bool titresDroite = (o.PositionsTranche & BitImp(impPosInverse)) != 0;
    const bool heuresHaut = (o.PositionsHoraire & BitImp(impPosNormal)) != 0;
    const bool heuresBas = (o.PositionsHoraire & BitImp(impPosInverse)) != 0;
    FColonnes.LargeurGauche = titresGauche ? largeurTitres : 0;
    FColonnes.LargeurDroite = titresDroite ? largeurTitres : 0;
    const int32_t t = coordonnees.NombreTranches();
    const int32_t places = coordonnees.NombreLignes();
    // Divides the height still free, so it must run after the top header has been passed and the
    // bottom one reserved. The floor of 1 avoids dividing by zero when there are no tranches.
    auto rangees = [&] {
        bloc.HauteurLigne = bloc.HauteurLibre() / std::max(std::max(o.NbMinTranchesFantomes, t), 1);
        if (titresGauche)
            LegendeTranches(bloc, coordonnees, false);
        if (titresDroite)
            LegendeTranches(bloc, coordonnees, true);
    };

    if (places > 0) {
        FColonnes.Repartir(places);
        bloc.AffecterColonnes(&FColonnes);
        if (heuresHaut) {
            // EnteteHoraires may raise the row height to stack labels, so the block advances only
            // after it and skips the height really used.
            EnteteHoraires(bloc, coordonnees, false);
            bloc.AvancerLignes(1, false);
        }
        if (heuresBas) {
            if (o.HorairesAffiches == impHorairesSurGrille) {
                const QFont police = c.font();
                // Called for its effect on the row height, not its result: the footer must be
                // reserved at its grown size. It also changes the font, which is restored for the
                // legends.
                NiveauxHoraires(bloc, coordonnees, true);
                c.setFont(police);
            }
            e = bloc.HauteurLigne;
            bloc.HauteurReserveeBas += e;
        }
        rangees();
        AnnotationsTranches(false, bloc, coordonnees);
        DisponibilitesEtRegles(bloc, coordonnees, false);
        if (rendu.DemiPension || rendu.Recreation) {
            for (int32_t i = 0; i < places; ++i) {
                const uint32_t p = coordonnees.PlaceDeLigne(i);
                TRectImp r;
                bloc.RectPlage(0, i + 1, r, 1, t);
                if (rendu.DemiPension && p == rendu.DebutDemiPension) {
                    FixerEpaisseur(c, rendu.PenWidthDemiPension);
                    bloc.Encadrer(r, Gauche);
                } else if (rendu.Recreation && p == rendu.DebutRecreation) {
                    FixerEpaisseur(c, rendu.PenWidthRecreation);
                    bloc.Encadrer(r, Gauche);
                }
                if (rendu.DemiPension && p + 1 == rendu.FinDemiPension) {
                    FixerEpaisseur(c, rendu.PenWidthDemiPension);
                    bloc.Encadrer(r, Droit);
                } else if (rendu.Recreation && p + 1 == rendu.FinRecreation) {
                    FixerEpaisseur(c, rendu.PenWidthRecreation);
                    bloc.Encadrer(r, Droit);
                }
            }
        }
        if (heuresBas) {
            const int32_t utilisee = bloc.HauteurUtilisee, hauteurLigne = bloc.HauteurLigne;
            bloc.AvancerLignes(t, false);
            // The row height is now that of the tranches, so it is reset to a text line before the
            // footer is drawn and grown again.
            FixerHauteurLignePolice(bloc, o.GonflageLegendeHaut);
            EnteteHoraires(bloc, coordonnees, true);
            bloc.HauteurUtilisee = utilisee;
            bloc.HauteurLigne = hauteurLigne;
        }
    } else {
        FColonnes.Repartir(1);
        bloc.AffecterColonnes(&FColonnes);
        rangees();
        for (int32_t k = 0; k < t; ++k) {
            TRectImp r;
            bloc.RectCellule(k, 1, r);
            bloc.Encadrer(r, Tous);
            DessinerAucunCours(c, r, false);
        }
    }
    // e stays 0 when no footer was reserved, so this line suits both branches.
    bloc.HauteurReserveeBas -= e;
    FixerEpaisseur(c, epaisseur);
}

void TImprimableGrille::LegendeTranches(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool droite)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    FixerHauteur(c, o.PoliceHoraires.TailleEnPixels(0));
    const int32_t colonne = droite ? FColonnes.NbColonnes + 2 : 0;
    const bool encadrer = o.RenduGrille.EncadrerTranches;
    TRectImp reference;
    bloc.RectCellule(0, colonne, reference);
    reference = MoinsMarges(*this, reference);
    uint8_t cotes = Haut | Bas;
    // Titles lean on the outer edge, so with a frame the text area is moved 5 pixels away from it.
    // The same inset is applied to the measured cell, while the frame itself uses the full cell.
    auto exterieur = [&](TRectImp& r) {
        if (!encadrer)
            return;
        if (droite)
            r.Droite = std::max(r.Droite - 5, r.Gauche);
        else
            r.Gauche = std::min(r.Gauche + 5, r.Droite);
    };
    if (encadrer)
        cotes = droite ? Haut | Bas | Droit : Haut | Bas | Gauche;
    exterieur(reference);
    bool longue = true;
    int32_t hauteur = 0;
    FormeTitresTranches(c, reference, coordonnees, longue, hauteur);
    // Saved after the nominal height was set, so the font is left at that height on return.
    const QFont ancienne = c.font();
    FixerHauteur(c, hauteur);
    int32_t k = 0;
    for (TypeTrancheImp t : coordonnees.Tranches()) {
        TRectImp cellule;
        bloc.RectCellule(k++, colonne, cellule);
        TRectImp r = cellule;
        exterieur(r);
        EcrireTexte(c, r, QStringLiteral("."), true, TDessinImp::avCentre,
                    droite ? TDessinImp::ahDroite : TDessinImp::ahGauche, Q(FSource->TitreTranche(t, longue, o)));
        bloc.Encadrer(cellule, cotes);
    }
    c.setFont(ancienne);
}

void TImprimableGrille::EnteteHoraires(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    switch (o.HorairesAffiches) {
    case impHorairesSurGrille: EnteteHorairesSurGrille(bloc, coordonnees, bas); break;
    case impHorairesDansCours: {
        QPainter& c = *bloc.Canevas;
        TRectImp r;
        bloc.RectCellules(0, 1, r, coordonnees.NombreLignes(), 0);
        const uint8_t alignV = bas ? TDessinImp::avBas : TDessinImp::avHaut;
        EcrireTexte(c, r, QStringLiteral("."), false, alignV, TDessinImp::ahGauche,
                    Q(coordonnees.LibelleHoraire(0, coordonnees.PremierePlace(), true)));
        EcrireTexte(c, r, QStringLiteral("."), false, alignV, TDessinImp::ahDroite,
                    Q(coordonnees.LibelleHoraire(1, coordonnees.DernierePlace(), true)));
        uint8_t cotes = Gauche | Droit;
        if (o.RenduGrille.EncadrerHoraires)
            cotes |= bas ? Bas : Haut;
        bloc.Encadrer(r, cotes);
        break;
    }
    case impHorairesParSequence: EnteteSequences(bloc, coordonnees, bas); break;
    }
}

// Finds how many label levels the hour header needs, then raises the row height to hold them. It
// leaves the font at the chosen size and the row height grown, and the callers rely on both.
int32_t TImprimableGrille::NiveauxHoraires(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    int32_t h = o.PoliceHoraires.TailleEnPixels(0);
    FixerHauteur(c, h);
    const bool distinctes = coordonnees.AvecFinsDistinctes();
    int32_t premiere = 0, derniere = 0;
    uint8_t drapeaux = 0;
    std::string fin, debut;
    coordonnees.RecommencerBandes();
    while (coordonnees.BandeSuivante(premiere, derniere, drapeaux, fin, debut)) {
        TRectImp r;
        bloc.RectCellules(0, premiere + 1, r, derniere + 1, 0);
        // A band that also shows its end time has to share its width, so each label is measured in
        // half of it.
        if (distinctes)
            r.Gauche += r.Largeur() / 2;
        r = MoinsMarges(*this, r);
        h = std::min(h, HauteurAjustee(c, r, Q(debut)));
        h = std::min(h, HauteurAjustee(c, r, Q(fin)));
    }
    h = std::max(h, o.PoliceHoraires.TailleMinEnPixels());
    FixerHauteur(c, h);

    const int32_t maximum = std::max(o.NbMaxNiveauHoraireEnColonne, 1);
    int32_t k = 1, niveau = 1;
    const int32_t hauteurTexte = c.fontMetrics().height();
    coordonnees.RecommencerBandes();
    // Simulates the staggering done by EnteteHorairesSurGrille. A start label wider than its band
    // pushes the next one a level further: with bands of 30, labels of 40 and a maximum of 3, the
    // first band brings k to 2, the second to 3, and the loop stops.
    while (k < maximum && coordonnees.BandeSuivante(premiere, derniere, drapeaux, fin, debut)) {
        TRectImp r;
        bloc.RectCellules(0, premiere + 1, r, derniere + 1, 0);
        r = MoinsMarges(*this, r);
        if (fin.empty()) {
            if (LargeurTexte(c, Q(debut)) > r.Largeur()) {
                ++niveau;
                k = std::max(k, niveau);
            } else {
                niveau = 1;
            }
        } else {
            // A start and an end that do not fit side by side need two lines of text. The height
            // counted is what remains from the current level: 60 pixels, 3 levels and level 2
            // leave 60 * 2 / 3 = 40. If that is too low, one more level is asked for.
            if (!debut.empty() && LargeurTexte(c, Q(debut)) + LargeurTexte(c, Q(fin)) >= r.Largeur() &&
                2 * hauteurTexte >= r.Hauteur() * (k - niveau + 1) / k)
                k = std::max(k, niveau + 1);
            niveau = 1;
        }
    }
    k = std::min(k, maximum);

    // The header grows until its levels fit, never past a third of the block.
    long double facteur = o.GonflageLegendeHaut;
    const int32_t pd = Options().Interligne();
    const int32_t hauteurX = c.fontMetrics().height();
    for (;;) {
        TRectImp r;
        bloc.RectCellule(0, 1, r);
        r = MoinsMarges(*this, r);
        // Two levels of 12-pixel text with a spacing of 2 need 2 * 12 + 2 = 26 pixels.
        if (r.Hauteur() >= k * hauteurX + pd * (k - 1))
            break;
        // Tested before each growth, so it also guarantees that the loop ends when the text cannot
        // fit.
        if (bloc.HauteurLigne > bloc.Hauteur / 3)
            break;
        facteur += 0.1L;
        FixerHauteurLignePolice(bloc, facteur);
    }
    return k;
}

void TImprimableGrille::EnteteHorairesSurGrille(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    // Must come before any cell is read, since it sets the row height and font used below.
    const int32_t k = NiveauxHoraires(bloc, coordonnees, bas);
    const int32_t m = std::max(o.NbMaxNiveauHoraireEnColonne, 1);
    const int32_t hauteurX = c.fontMetrics().height();
    int32_t niveau = 1;
    int32_t premiere = 0, derniere = 0;
    uint8_t drapeaux = 0;
    std::string fin, debut;
    coordonnees.RecommencerBandes();
    while (coordonnees.BandeSuivante(premiere, derniere, drapeaux, fin, debut)) {
        TRectImp cellule;
        bloc.RectCellules(0, premiere + 1, cellule, derniere + 1, 0);
        TRectImp f = cellule;
        TRectImp t = MoinsMarges(*this, cellule);
        const QString d = Q(debut), e = Q(fin);
        if (!fin.empty()) {
            // An end time wider than its band is aligned to the left edge instead of the right
            // one.
            const uint8_t alignH = LargeurTexte(c, e) > t.Largeur() ? TDessinImp::ahGauche : TDessinImp::ahDroite;
            TDessinImp::EcrireTexte(c, t.EnQRect(), QStringLiteral("."), false,
                                    bas ? TDessinImp::avHaut : TDessinImp::avBas, alignH, e);
            bloc.Encadrer(f, Droit);
        }
        // The start label moves to its level if it is alone in the band, or if there is still room
        // for two lines with the end time. Otherwise it stays at the outer edge.
        const bool decaler =
            fin.empty() ||
            (!debut.empty() && (niveau < m || t.Largeur() >= LargeurTexte(c, d) + LargeurTexte(c, e)) &&
             t.Hauteur() * (k - niveau + 1) / k >= 2 * hauteurX);
        if (decaler) {
            // Text and side line are lowered by the same share: 60 pixels, 3 levels and level 2
            // give 20. The first level shifts by nothing. The left line is shortened from the
            // outer edge, so it starts level with its label.
            const int32_t dt = t.Hauteur() * (niveau - 1) / k, df = f.Hauteur() * (niveau - 1) / k;
            if (bas) {
                t.Bas -= dt;
                f.Bas -= df;
            } else {
                t.Haut += dt;
                f.Haut += df;
            }
        }
        if (!debut.empty())
            TDessinImp::EcrireTexte(c, t.EnQRect(), QStringLiteral("."), false,
                                    bas ? TDessinImp::avBas : TDessinImp::avHaut, TDessinImp::ahGauche, d);
        bloc.Encadrer(f, Gauche);
        if ((drapeaux & 2) != 0)
            bloc.Encadrer(cellule, Droit);
        if (o.RenduGrille.EncadrerHoraires)
            bloc.Encadrer(cellule, bas ? Bas : Haut);
        // An overflowing start sends the next label one level further, unless an end time closes
        // the band or the maximum is reached; the count then restarts at 1.
        if (t.Largeur() < LargeurTexte(c, d) && niveau < m)
            niveau = fin.empty() ? niveau + 1 : 1;
        else
            niveau = 1;
    }
}

void TImprimableGrille::EnteteSequences(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool bas)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    const uint32_t s = PlacesParSequence();
    const int32_t places = coordonnees.NombreLignes();
    uint8_t cotes = Gauche | Droit;
    if (o.RenduGrille.EncadrerHoraires)
        cotes |= bas ? Bas : Haut;
    for (int32_t i = 0; i < places; ++i) {
        const uint32_t p = coordonnees.PlaceDeLigne(i);
        const bool debut = DebutSequence(p);
        if (i != 0 && !debut)
            continue;
        const uint32_t etendue = EtendueSequence(p, coordonnees.DernierePlace());
        // Columns count from 1, so the last one is i + etendue: places 0 to 3 fill columns 1 to 4.
        const int32_t fin = std::min(i + static_cast<int32_t>(etendue), places);
        TRectImp r;
        bloc.RectCellules(0, i + 1, r, fin, 0);
        // A cut sequence is framed but gets no hour, as in LegendeSequences.
        if (debut && etendue == s)
            EcrireTexte(c, r, QStringLiteral("."), false, bas ? TDessinImp::avBas : TDessinImp::avHaut,
                        TDessinImp::ahCentre, Q(coordonnees.LibelleHeurePleine(static_cast<int32_t>(p / s))));
        bloc.Encadrer(r, cotes);
    }
}

void TImprimableGrille::AnnotationsTranches(bool horairesEnLignes, TBlocImpression& bloc,
                                            TCoordsUtilesGrille& coordonnees)
{
    const TOptionsImprimableGrille& o = *FOptionsGrille;
    QPainter& c = *bloc.Canevas;
    const QFont ancienne = c.font();
    int32_t k = 1;
    for (TypeTrancheImp t : coordonnees.Tranches()) {
        const std::string texte = FSource->AnnotationTranche(t, t, o);
        if (!texte.empty()) {
            TRectImp r;
            if (horairesEnLignes)
                bloc.RectCellules(0, k, r, k, coordonnees.NombreLignes() - 1);
            else
                bloc.RectCellules(k - 1, 1, r, coordonnees.NombreLignes(), k - 1);
            EcrireFiligrane(c, r, Q(texte), horairesEnLignes);
        }
        // Advances for tranches without a note too, so that k stays in step with the columns or
        // rows.
        ++k;
    }
    c.setFont(ancienne);
}

void TImprimableGrille::EcrireFiligrane(QPainter& canevas, const TRectImp& rect, const QString& texte, bool vertical)
{
    TRectImp r = rect;
    Reduire(r, 0.9L);
    // Setting the pen from a colour alone resets its width and style, so the whole pen is saved,
    // not just its colour.
    const QPen stylo = canevas.pen();
    const QFont ancienne = canevas.font();
    canevas.setPen(QColor(0xC0, 0xC0, 0xC0));
    // The largest fitting size is sought with the font at 5000 pixels, so the nominal size does
    // not limit the text.
    FixerHauteur(canevas, 5000);
    FixerHauteur(canevas, TDessinImp::TailleMaxTexte(canevas, r.EnQRect(), vertical, texte));
    if (vertical)
        TDessinImp::EcrireTexteVertical(canevas, r.EnQRect(), QString(), false, TDessinImp::avCentre,
                                        TDessinImp::ahCentre, texte);
    else
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QString(), false, TDessinImp::avCentre, TDessinImp::ahCentre,
                                texte);
    canevas.setPen(stylo);
    canevas.setFont(ancienne);
}

void TImprimableGrille::DessinerAucunCours(QPainter& canevas, const TRectImp& rect, bool vertical)
{
    EcrireFiligrane(canevas, rect, QString::fromStdString(TraduireCle("ImprimableGrilleAucunCours")), vertical);
}

// Draws the outer border whatever the flags say, and the inner lines by direction. Lines between
// tranches are all drawn when their direction is asked for; lines between hours only where
// RegleSequence agrees.
void TImprimableGrille::Quadriller(TBlocImpression& bloc, TCoordsUtilesGrille& coordonnees, bool toutesVerticales,
                                   bool toutesHorizontales)
{
    QPainter& c = *bloc.Canevas;
    const bool enLignes = FOptionsGrille->RenduGrille.HorairesEnLignes;
    const int32_t nl = enLignes ? coordonnees.NombreLignes() : coordonnees.NombreTranches();
    const int32_t nc = enLignes ? coordonnees.NombreTranches() : coordonnees.NombreLignes();
    const int32_t gauche = bloc.Rect.Gauche + FColonnes.PositionColonne(1);
    const int32_t droite = bloc.Rect.Gauche + FColonnes.PositionColonne(nc + 1);
    // Steps back over the rows already counted in the used height to find the top of the grid.
    const int32_t haut = bloc.Rect.Haut + bloc.HauteurUtilisee - bloc.LignesComptees * bloc.HauteurLigne;
    const int32_t bas = haut + nl * bloc.HauteurLigne;
    for (int32_t i = 0; i <= nl; ++i) {
        // The border case is settled first, so PlaceDeLigne is not asked for the row after the
        // last.
        bool tracer = i == 0 || i == nl;
        if (!tracer && toutesHorizontales)
            tracer = !enLignes || RegleSequence(coordonnees.PlaceDeLigne(i));
        if (tracer) {
            const int32_t y = haut + i * bloc.HauteurLigne;
            TDessinImp::Ligne(c, QPoint(gauche, y), QPoint(droite, y));
        }
    }
    for (int32_t j = 1; j <= nc + 1; ++j) {
        bool tracer = j == 1 || j == nc + 1;
        if (!tracer && toutesVerticales)
            tracer = enLignes || RegleSequence(coordonnees.PlaceDeLigne(j - 1));
        // Column j shows place j - 1, because column 0 belongs to the legend.
        if (tracer) {
            const int32_t x = bloc.Rect.Gauche + FColonnes.PositionColonne(j);
            TDessinImp::Ligne(c, QPoint(x, haut), QPoint(x, bas));
        }
    }
}
