/*
 * Draws availability grids: each cell gets coloured marks for its two halves, then an optional
 * half-day hatching, then the counts, and a legend with the grid footer goes under the grid. For
 * one element the title is laid out, the legend's lines are counted and their height is reserved
 * before the grid is drawn, and the legend then fills the reserved zone. Counting and drawing the
 * legend must follow the same rules, or the reserved height no longer matches. Drawing methods
 * that change the canvas's font or pen mostly restore them, while the comment font helper leaves
 * its changes to the caller.
 */
#include "printing/timetables/WinImprimableIndisponibilite.h"

#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DessinImp.h"
#include "printing/MesureTexteQt.h"
#include "printing/grids/CoursDansGrilleEmploi.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace imprimable_indisponibilite {

constexpr const char* CleLegende = "RS_CommentaireIndispoClasse";

// The shown kinds are a bit set in the grid options, one bit for each kind.
bool Montre(const TOptionsImprimableGrille& o, TypeDisponibiliteImp genre)
{
    return (o.RenduGrille.Disponibilites & BitImp(genre)) != 0;
}

// Halves round away from zero, so 12.5 becomes 13.
int32_t Arrondi(double x) { return static_cast<int32_t>(std::lround(x)); }

int32_t Largeur(QPainter& canevas, const QString& texte) { return canevas.fontMetrics().horizontalAdvance(texte); }

// Reduced until the text fits, never below 10 printer units, then shortened with ".".
void EcrireNombre(QPainter& canevas, const TRectImp& rect, const QString& texte)
{
    // An empty rectangle leaves no room for even the smallest size, so nothing is written.
    const QRect r = rect.EnQRect();
    if (r.isEmpty())
        return;
    const QFont police = canevas.font();
    const int32_t hauteur = std::abs(police.pixelSize());
    // The font never grows beyond its current size: at 40, a fitting size of 25 gives 25, and one
    // of 6 gives 10, where the text is shortened instead.
    const int32_t ajustee = std::max(10, std::min(hauteur, TDessinImp::TailleAjustee(canevas, r, texte)));
    canevas.setFont(TMesureTexteQt::PoliceStylee(police, ajustee, 1));
    TDessinImp::EcrireTexte(canevas, r, QStringLiteral("."), true, TDessinImp::avCentre, TDessinImp::ahCentre, texte);
    // Puts the full size back, so that the next number is reduced from it and not from this one's
    // size.
    canevas.setFont(police);
}

} // namespace imprimable_indisponibilite

using namespace imprimable_indisponibilite;

TImprimableIndisponibilite::TImprimableIndisponibilite(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimableEmploi(rapport, std::move(source))
{
}

// The cast is not checked. It relies on the source type that the report's constructor demands.
TRessourcesGrillesIndisponibilite& TImprimableIndisponibilite::SourceIndisponibilite() const
{
    return static_cast<TRessourcesGrillesIndisponibilite&>(SourceEmploi());
}

// A source without current weeks falls back to the weeks of the options. The result sets the
// grid's coordinates and also decides whether marks are drawn solid.
TypeDomaineHebdomadaire TImprimableIndisponibilite::SemainesGrille() const
{
    const TypeDomaineHebdomadaire semaines = SourceEmploi().DomaineCourant();
    return semaines.EstVide() ? OptionsEmploi().Semaines : semaines;
}

bool TImprimableIndisponibilite::AvecLegende() const
{
    // The legend explains the counts of a class print only; a teacher print with the option saved has none.
    return OptionsEmploi().AvecProfesseursLibres && SourceEmploi().GenreSource == ClasseImp;
}

// ---- one grid ----

bool TImprimableIndisponibilite::ImprimerElement(TBlocImpression& bloc, bool)
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    TCoordsUtilesEmploi coordonnees(SemainesGrille());
    coordonnees.Vider();
    coordonnees.Calculer(o);

    bloc.HauteurUtilisee = 0;
    // This first title puts the block in the state in which the legend's lines are counted. The
    // title is printed again below, once that number is known.
    ImprimerTitre(bloc);
    const int32_t lignes = NombreLignesLegende(bloc);

    // Undoes what the first title left in the block and paints over it in white, so that the
    // second one starts from the top on an empty background.
    bloc.HauteurReserveeBas = 0;
    bloc.HauteurUtilisee = 0;
    bloc.LignesComptees = 0;
    bloc.Colonnes = nullptr;
    TDessinImp::RemplirEtendu(*bloc.Canevas, bloc.Rect.EnQRect(), 50, CouleurRGB(255, 255, 255));
    ImprimerTitre(bloc);
    // The reservation has to be in place before the grid is drawn, because the legend is later
    // written in that zone.
    const int32_t reserve = lignes > 0 ? HauteurLignesCommentaire(lignes) : 0;
    bloc.HauteurReserveeBas = reserve;

    DessinerGrille(bloc, coordonnees);

    if (lignes > 0) {
        bloc.AllerEnZoneReservee();
        TColonnesImprimableGrille& colonnes = Colonnes();
        // The legend was counted at the block's full width, so the side columns are reduced to
        // nothing and a single column is laid out before it is drawn.
        colonnes.LargeurGauche = colonnes.LargeurDroite = 0;
        bloc.AffecterColonnes(&colonnes);
        colonnes.Repartir(1);
        DessinerLegende(bloc);
        // Takes back only what this element reserved, after the legend has used it.
        bloc.HauteurReserveeBas -= reserve;
    }
    SourceEmploi().NoterPage(RapportGrille().NombrePages());
    RapportGrille().Progresser();
    return true;
}

// ---- the cells ----

int32_t TImprimableIndisponibilite::PeriodeHachures(int32_t hauteur, int32_t largeur)
{
    // The distance between stripes is an eighth of the cell's longer side: a cell of 40 by 100
    // gives 13. The minimum of 1 keeps the later modulo from dividing by zero.
    return std::max(1, Arrondi(std::max(hauteur, largeur) / 8.0));
}

void TImprimableIndisponibilite::DessinerDisponibilites(bool horairesEnLignes, bool premierePasse,
                                                        TMatriceDisponibilites* matrice, TBlocImpression& bloc)
{
    // A null matrix or one of another type fails the cast and draws nothing.
    if (const auto* m = dynamic_cast<const TMatriceDisponibilitesVOK*>(matrice))
        DessinerMatriceDisponibilites(horairesEnLignes, premierePasse, *m, bloc);
}

void TImprimableIndisponibilite::DessinerMatriceDisponibilites(bool horairesEnLignes, bool premierePasse,
                                                               const TMatriceDisponibilitesVOK& matrice,
                                                               TBlocImpression& bloc)
{
    // The marks belong to the first pass; a second pass returns at once and so does not draw them
    // twice.
    if (!premierePasse || bloc.Canevas == nullptr)
        return;
    QPainter& canevas = *bloc.Canevas;
    TRectImp premiere;
    // The first cell's size sets the stripe period and the phases for the whole grid.
    bloc.RectCellule(0, 1, premiere);
    const int32_t h = premiere.Hauteur(), w = premiere.Largeur();
    const int32_t p = PeriodeHachures(h, w);
    const bool demiJournees = Montre(*OptionsGrille(), impDJnonTravaillees);
    for (uint32_t i = 0; i < matrice.NombreTranches; ++i)
        for (uint32_t j = 0; j < matrice.NombreLignes; ++j) {
            const auto ii = static_cast<int32_t>(i), jj = static_cast<int32_t>(j);
            TRectImp cellule;
            // The matrix is indexed by slot then line, whichever way the grid lies. The indices
            // are swapped here for hours in rows, and the second one starts at 1 in both layouts.
            if (horairesEnLignes)
                bloc.RectCellule(jj, ii + 1, cellule);
            else
                bloc.RectCellule(ii, jj + 1, cellule);
            // The stripes run on from one cell to the next.
            int32_t r = 0;
            if (horairesEnLignes)
                r = h > w ? (w * ii) % p : (h * jj) % p;
            else
                r = h > w ? (w * jj) % p : (h * ii) % p;
            const int32_t phase = std::abs(p - r);
            const TDisponibilitesImpVOK& d = matrice.CelluleVOK(i, j);
            DessinerDisponibilitesCellule(canevas, cellule, p, phase, horairesEnLignes, d);
            // Comes after the marks and before the counts, so the hatching shows over a solid mark
            // and the numbers stay on top.
            if (demiJournees && d.EstPresent(impDJnonTravaillees, 0))
                TDessinImp::Hachurer(canevas, cellule.EnQRect(), phase, p / 10, CouleurDemiJournee, p);
            DessinerNombres(canevas, cellule, horairesEnLignes, d);
        }
}

void TImprimableIndisponibilite::DessinerDisponibilitesCellule(QPainter& canevas, const TRectImp& cellule,
                                                               int32_t periode, int32_t phase, bool horairesEnLignes,
                                                               const TDisponibilitesImpVOK& disponibilites) const
{
    const TOptionsImprimableGrille& o = *OptionsGrille();
    // When the grid covers less than weeks 1 to 52, each mark is drawn solid, even one that is not
    // entire.
    const bool partielle = SemainesGrille() != TypeDomaineHebdomadaire::DeA(1, 52);
    const int32_t h = cellule.Hauteur(), w = cellule.Largeur();
    periode = std::max(1, periode);
    for (int32_t moitie = 1; moitie <= 2; ++moitie) {
        TRectImp demi;
        DemiCellule(horairesEnLignes, moitie, demi, cellule);
        int32_t p = phase;
        if (moitie == 2 && ((horairesEnLignes && h > w) || (!horairesEnLignes && w > h)))
            p = (phase + Arrondi(w / 2.0)) % periode;
        // The order is a priority. Hatched marks let the next kinds be drawn as well, but the
        // first solid one ends the loop, so over partial weeks only the first kind present in the
        // half appears.
        for (TypeDisponibiliteImp genre : {impIndisponibilite, impVoeu, impIndisponibiliteSouple}) {
            bool entier = false;
            if (!Montre(o, genre) || !disponibilites.Etat(genre, static_cast<uint32_t>(moitie), entier))
                continue;
            const bool plein = entier || partielle;
            DessinerMarque(genre, demi, plein, periode, p, canevas);
            // A solid mark hides what lies under it.
            if (plein)
                break;
        }
    }
}

// Each kind has its own place within the period so that hatchings can share a half: with a period
// of 40, an unavailability is shifted by 10, a soft one by 20 and a wish by 30.
void TImprimableIndisponibilite::DessinerMarque(TypeDisponibiliteImp genre, const TRectImp& demi, bool plein,
                                                int32_t periode, int32_t phase, QPainter& canevas)
{
    // Guards the modulo below for any caller, whatever period it passes.
    periode = std::max(1, periode);
    TColor couleur = CouleurIndisponibilite;
    int32_t decalage = Arrondi(periode / 4.0);
    if (genre == impVoeu) {
        couleur = CouleurVoeu;
        decalage = Arrondi(3.0 * periode / 4.0);
    } else if (genre == impIndisponibiliteSouple) {
        couleur = CouleurIndisponibiliteSouple;
        decalage = Arrondi(periode / 2.0);
    }
    if (plein)
        TDessinImp::Remplir(canevas, demi.EnQRect(), couleur);
    else
        TDessinImp::Hachurer(canevas, demi.EnQRect(), (phase + decalage) % periode, periode / 10, couleur, periode);
}

void TImprimableIndisponibilite::DessinerNombres(QPainter& canevas, const TRectImp& cellule, bool horairesEnLignes,
                                                 const TDisponibilitesImpVOK& disponibilites) const
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool occupation = Montre(o, impOccupation);
    const bool libres = AvecLegende();
    // Leaves before the font is built when neither kind of count is shown.
    if (!occupation && !libres)
        return;
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    const TPoliceImpression& police = Options().Police;
    // The wanted size in printer units is taken as a point size: the counts are drawn as large as the half
    // lets them.
    QFont f = TMesureTexteQt::PoliceStylee(
        ancienne, std::max(1, ConvertisseurImp().PointsEnPixelsY(std::max(1, police.TailleEnPixels(0)))), 1);
    f.setFamily(QString::fromStdString(police.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(Qt::black));
    for (uint32_t moitie = 0; moitie <= 2; ++moitie) {
        TRectImp r;
        DemiCellule(horairesEnLignes, static_cast<int32_t>(moitie), r, cellule);
        int32_t valeur = 0;
        // A negative count stands for a state and not a number, and is written "T". The call's
        // result tells whether this half has a count at all.
        if (occupation && disponibilites.OccupationSimple(valeur, moitie))
            EcrireNombre(canevas, r, valeur < 0 ? QStringLiteral("T") : QString::number(valeur));
        // Brackets set this count apart from the plain occupation, for instance "(3)". It appears
        // under the same condition as the legend that explains it.
        if (libres && disponibilites.OccupationAvecMarque(valeur, moitie))
            EcrireNombre(canevas, r, QStringLiteral("(%1)").arg(valeur));
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

// ---- under the grid ----

void TImprimableIndisponibilite::FixerPoliceCommentaire(QPainter& canevas, bool gras) const
{
    // Changes both the font and the pen without saving them, so callers keep the old ones and
    // restore them.
    const TPoliceImpression& p = Options().PoliceCommentaire;
    QFont f = TMesureTexteQt::PoliceStylee(canevas.font(), std::max(1, p.TailleEnPixels(0)), gras ? 1 : 0);
    f.setFamily(QString::fromStdString(p.Nom));
    canevas.setFont(f);
    canevas.setPen(QColor(Qt::black));
}

QStringList TImprimableIndisponibilite::LignesLegende(QPainter& canevas, int32_t largeur) const
{
    QStringList lignes;
    // Cuts the translated legend at spaces for the given width. Callers set the comment font on
    // the canvas first, since the count and the drawing must break the text alike.
    TDessinImp::DecouperEnLignes(canevas, QString::fromStdString(TraduireCle(CleLegende)), &lignes,
                                 QStringLiteral(" "), std::max(1, largeur));
    return lignes;
}

bool TImprimableIndisponibilite::PiedSurSaLigne(QPainter& canevas, const QStringList& legende, int32_t largeur) const
{
    // Under a legend of several lines the footer always gets a line of its own, with no measuring.
    if (legende.size() > 1)
        return true;
    const QFont ancienne = canevas.font();
    // The legend's line is measured before the font changes, in the font the caller set; the
    // footer is then measured in bold.
    const int32_t premiere = legende.isEmpty() ? 0 : Largeur(canevas, legende.front());
    FixerPoliceCommentaire(canevas, true);
    const int32_t pied = Largeur(canevas, QStringLiteral("  ") + QString::fromStdString(OptionsEmploi().PiedGrilles));
    canevas.setFont(ancienne);
    // Two leading spaces are part of the footer's width and keep the texts apart: in 1000 units, a
    // legend of 700 and a footer of 320 need 1020, so the footer goes below.
    return premiere + pied > largeur;
}

int32_t TImprimableIndisponibilite::NombreLignesLegende(TBlocImpression& bloc)
{
    const bool pied = !OptionsEmploi().PiedGrilles.empty();
    // Without a legend only the footer can need room.
    if (!AvecLegende())
        return pied ? 1 : 0;
    QPainter& canevas = *bloc.Canevas;
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    FixerPoliceCommentaire(canevas, false);
    const int32_t largeur = bloc.Rect.Largeur();
    const QStringList legende = LignesLegende(canevas, largeur);
    auto n = static_cast<int32_t>(legende.size());
    // A legend of 2 lines with a footer gives 3; a single line gives 1 when the footer fits beside
    // it, else 2.
    if (pied && PiedSurSaLigne(canevas, legende, largeur))
        ++n;
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
    return n;
}

int32_t TImprimableIndisponibilite::EcrireLegendeProfesseursLibres(TBlocImpression& bloc, int32_t& lignes)
{
    QPainter& canevas = *bloc.Canevas;
    TRectImp r;
    // This first rectangle only provides the width at which the legend is cut.
    bloc.RectLignes(0, 1, r);
    const QStringList legende = LignesLegende(canevas, r.Largeur());
    lignes = static_cast<int32_t>(legende.size());
    int32_t premiere = 0;
    for (qsizetype k = 0; k < legende.size(); ++k) {
        bloc.RectLignes(0, 1, r);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahGauche, legende[k]);
        if (k == 0)
            premiere = Largeur(canevas, legende[k]);
        // Advances after the last line too, so the block stands just below the legend on return
        // and the caller need not advance for it.
        bloc.AvancerLignes(1, false);
    }
    return premiere;
}

void TImprimableIndisponibilite::DessinerLegende(TBlocImpression& bloc)
{
    QPainter& canevas = *bloc.Canevas;
    const QFont ancienne = canevas.font();
    const QPen stylo = canevas.pen();
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    // The comment margin is crossed as one line of that height, at least 1, before the height of
    // the text lines is set.
    bloc.HauteurLigne = std::max(1, Options().MargeCommentaire.EnPixels(1));
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options().HauteurLigneCommentaire(0);
    FixerPoliceCommentaire(canevas, false);
    TRectImp premiereLigne;
    // Kept before the legend moves the block down, so that a footer that fits can still be written
    // at the right of the first line.
    bloc.RectLignes(0, 1, premiereLigne);
    int32_t lignes = 0;
    bool pieceSeparee = true;
    if (AvecLegende()) {
        EcrireLegendeProfesseursLibres(bloc, lignes);
        // Uses the same test and the same font as the line count, so the footer lands where room
        // was reserved for it.
        pieceSeparee = PiedSurSaLigne(canevas, LignesLegende(canevas, premiereLigne.Largeur()), premiereLigne.Largeur());
    }
    if (!o.PiedGrilles.empty()) {
        TRectImp r = premiereLigne;
        // Three cases: below the legend, the footer takes the current line and advances; alone, it
        // takes the first line and advances; beside a one-line legend it reuses the first line and
        // does not advance, since the legend already did.
        if (lignes > 0 && pieceSeparee) {
            bloc.RectLignes(0, 1, r);
            bloc.AvancerLignes(1, false);
        } else if (lignes == 0) {
            bloc.AvancerLignes(1, false);
        }
        FixerPoliceCommentaire(canevas, false);
        TDessinImp::EcrireTexte(canevas, r.EnQRect(), QStringLiteral("."), true, TDessinImp::avCentre,
                                TDessinImp::ahDroite, QString::fromStdString(o.PiedGrilles));
    }
    canevas.setFont(ancienne);
    canevas.setPen(stylo);
}

// ---- the report ----

TRapportIndisponibilite::TRapportIndisponibilite(std::unique_ptr<TRessourcesGrillesIndisponibilite> source,
                                                 uint32_t periode, const TypeDomaineHebdomadaire& semaines)
{
    // Ownership of the source passes on here. The constructor accepts only the availability
    // source, which the printable's unchecked cast depends on.
    Initialiser(std::move(source), periode, semaines);
}

// The type built here is the one that Imprimable() casts to, so the two must change together.
std::unique_ptr<TImprimableEmploi> TRapportIndisponibilite::CreerImprimable(std::unique_ptr<TRessourcesGrilles> source)
{
    return std::make_unique<TImprimableIndisponibilite>(*this, std::move(source));
}

// The cast holds because CreerImprimable makes no other type of printable.
TImprimableIndisponibilite& TRapportIndisponibilite::Imprimable() const
{
    return static_cast<TImprimableIndisponibilite&>(ImprimableEmploi());
}
