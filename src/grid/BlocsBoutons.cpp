/*
 * Draws and drives the strip of numbered buttons along a block's edge, button k standing for the
 * course at 1-based position k of the block. Painting fixes the strip's rectangle, from which the
 * number of squares that fit, the arrows and the scroll position are derived; clicks are then
 * tested against that same geometry. Two lists of positions hold the state: Selectionnes for the
 * chosen courses and Affiches for the shown ones, which falls back to button 1 when a click leaves
 * nothing chosen. Selection flows both ways: a click tells the grid, and the grid's own selection
 * can be read back into the strip.
 */
#include "grid/BlocsBoutons.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/Xi.h"
#include "grid/Blocs.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/TableCours.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <climits>

namespace {

// A one-pixel frame, raised (light at the top and left) or sunken.
void CadreBouton(QPainter& peintre, const QRect& r, bool enRelief)
{
    const QColor clair = QCouleur(clBtnHighlight), sombre = QCouleur(clBtnShadow);
    peintre.setPen(enRelief ? clair : sombre);
    peintre.drawLine(r.topLeft(), r.topRight());
    peintre.drawLine(r.topLeft(), r.bottomLeft());
    peintre.setPen(enRelief ? sombre : clair);
    peintre.drawLine(r.bottomLeft(), r.bottomRight());
    peintre.drawLine(r.topRight(), r.bottomRight());
}

// A course that cannot be read counts as not placed, so its number is not drawn in red.
uint8_t EtatDuCoursBouton(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) ? c.Etat : EtatCours::NonPlace;
}

// Gives the course itself when it is no son or cannot be read, so a father and its sons compare
// equal.
uint32_t PereDuCoursBouton(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) && c.Parente == ParenteCours::Fils ? c.CoursPere : cours;
}

// Toggles k at its sorted position: {2, 5} with 3 becomes {2, 3, 5}, with 5 becomes {2}. The order
// must hold because Dessiner looks numbers up by binary search.
void Basculer(std::vector<uint32_t>& ensemble, uint32_t k)
{
    const auto i = std::lower_bound(ensemble.begin(), ensemble.end(), k);
    if (i != ensemble.end() && *i == k)
        ensemble.erase(i);
    else
        ensemble.insert(i, k);
}

} // namespace

void HachurerFondBloc(QPainter& peintre, const QRect& rect)
{
    // The pattern brush paints only its diagonal lines, so the black laid first is what shows
    // between them.
    peintre.fillRect(rect, Qt::black);
    peintre.fillRect(rect, QBrush(QCouleur(clBtnFace), Qt::BDiagPattern));
}

bool TBlocBoutons::JoursEnColonnes() const
{
    TBloc* bloc = FForme->Bloc();
    TCustomGrille* grille = bloc != nullptr ? bloc->Grille() : nullptr;
    return grille == nullptr || grille->Orientation() == 2;
}

void TBlocBoutons::FixerNombreCours(int32_t n)
{
    if (n == FNombreCours)
        return;
    FNombreCours = n;
    // A strip with nothing shown yet starts on the block's first course.
    if (Affiches.empty())
        Affiches = {1};
    Ajuster();
}

void TBlocBoutons::FixerRectangle(const QRect& rect)
{
    if (rect == FRectangle)
        return;
    FRectangle = rect;
    Ajuster();
}

void TBlocBoutons::Ajuster()
{
    // With days across the strip runs down the left edge in squares of its width; else along the top.
    const int32_t largeur = FRectangle.width(), hauteur = FRectangle.height();
    const bool colonnes = JoursEnColonnes();
    const int32_t cote = colonnes ? largeur : hauteur;
    // A strip too thin to have squares (side 0 or less) would divide by zero; it counts as having
    // room for everything, hence no arrows.
    FVisibles = cote <= 0 ? INT_MAX : (colonnes ? hauteur : largeur) / cote;
    FFleches = FVisibles < FNombreCours;
    if (!FFleches)
        Premier = 1;
    else if (FNombreCours < FVisibles + Premier - 3)
        Premier = std::max(FNombreCours - FVisibles + 3, 1);
}

QRect TBlocBoutons::CarreBouton(int32_t i) const
{
    if (JoursEnColonnes()) {
        const int32_t cote = FRectangle.width();
        return QRect(FRectangle.left(), FRectangle.top() + (i - 1) * cote, cote, cote);
    }
    const int32_t cote = FRectangle.height();
    return QRect(FRectangle.left() + (i - 1) * cote, FRectangle.top(), cote, cote);
}

QRect TBlocBoutons::Dessiner(QPainter& peintre, const QRect& bloc)
{
    TBloc* b = FForme->Bloc();
    TCustomGrille* grille = b != nullptr ? b->Grille() : nullptr;
    const QRect r = bloc.adjusted(1, 1, -1, -1);
    const bool colonnes = JoursEnColonnes();
    const int32_t duree = b != nullptr ? static_cast<int32_t>(b->Duree) : 1;
    const int32_t l = grille != nullptr ? grille->ColWidth() : 0, h = grille != nullptr ? grille->RowHeight() : 0;
    // Rectangles from (1, 1) to S across the strip, exclusive of S.
    int32_t taille = 0;
    if (colonnes) {
        // The strip takes 15% of the cell across the days but at most 30% of the block's length:
        // column 100, row 20, duration 2 give min(15, 12) = 12. Both QRect corners are inclusive,
        // so the strip covers pixels 1 to 11. Multiplying before dividing keeps the integer
        // percentages from becoming 0.
        taille = std::min(l * 15 / 100, h * duree * 30 / 100);
        FixerRectangle(QRect(QPoint(1, 1), QPoint(taille - 1, r.bottom())));
    } else {
        taille = std::min(l * duree * 30 / 100, h * 15 / 100);
        FixerRectangle(QRect(QPoint(1, 1), QPoint(r.right(), taille - 1)));
    }
    // For councils nothing is painted, yet the strip's rectangle is still set and still taken off
    // the returned area.
    if (!FForme->Conseils()) {
        peintre.save();
        HachurerFondBloc(peintre, FRectangle);
        CadreBouton(peintre, FRectangle, true);
        QFont police = peintre.font();
        police.setPixelSize(std::max(TaillePolice, 1));
        peintre.setFont(police);
        const int32_t visibles = std::min(FNombreCours, FVisibles);
        for (int32_t i = 1; i <= visibles; ++i) {
            const QRect carre = CarreBouton(i);
            if (FFleches && (i == 1 || i == visibles)) {
                const QRect t = carre.adjusted(2, 2, -2, -2);
                QPolygon triangle;
                const bool debut = i == 1;
                if (colonnes)
                    triangle << (debut ? QPoint(t.center().x(), t.top()) : QPoint(t.center().x(), t.bottom()))
                             << (debut ? t.bottomLeft() : t.topLeft()) << (debut ? t.bottomRight() : t.topRight());
                else
                    triangle << (debut ? QPoint(t.left(), t.center().y()) : QPoint(t.right(), t.center().y()))
                             << (debut ? t.topRight() : t.topLeft()) << (debut ? t.bottomRight() : t.bottomLeft());
                peintre.setPen(Qt::black);
                peintre.setBrush(Qt::black);
                peintre.drawPolygon(triangle);
                peintre.setBrush(Qt::NoBrush);
                CadreBouton(peintre, carre, true);
                continue;
            }
            // The leading arrow shifts numbers by one square: with arrows and Premier 4, square 2
            // shows 4; without arrows Premier is 1 and square 3 shows 3.
            const uint32_t k = static_cast<uint32_t>(Premier + i - 1 - (FFleches ? 1 : 0));
            const bool choisi = std::binary_search(Selectionnes.begin(), Selectionnes.end(), k);
            const bool montre = std::binary_search(Affiches.begin(), Affiches.end(), k);
            peintre.fillRect(carre, QCouleur(choisi ? clYellow : montre ? clWhite : clBtnFace));
            TColor chiffres = clBlack;
            if (FForme->Genre() == GenreBloc::Journee && b != nullptr && EtatDuCoursBouton(b->CoursNumero(k)) == EtatCours::Impose)
                chiffres = clRed;
            peintre.setPen(QCouleur(chiffres));
            DessinerTexte(peintre, carre, QString::number(k), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            CadreBouton(peintre, carre, !(choisi || montre));
        }
        peintre.restore();
    }
    QRect reste = r;
    if (colonnes)
        reste.setLeft(FRectangle.right() + 1);
    else
        reste.setTop(FRectangle.bottom() + 1);
    // Undoes the one-pixel inset of r: three sides return to the block's own edges, and the side
    // along the strip overlaps its last pixel line.
    return reste.adjusted(-1, -1, 1, 1);
}

void TBlocBoutons::Cliquer(Qt::MouseButton bouton, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches,
                           QPoint point)
{
    TBloc* b = FForme->Bloc();
    // Only a left press without the right button held counts.
    if (b == nullptr || bouton != Qt::LeftButton || (boutons & Qt::RightButton))
        return;
    const int32_t visibles = std::min(FNombreCours, FVisibles);
    int32_t i = 1;
    while (i <= visibles && !CarreBouton(i).contains(point))
        ++i;
    if (i > visibles)
        return;
    if (FFleches && (i == visibles || i == 1)) {
        // Moves on only while a number remains beyond the last one shown: with 10 courses and 6
        // squares, Premier 6 shows 6 to 9 and may become 7, where the strip stops.
        if (i == visibles && FNombreCours >= FVisibles + Premier - 2)
            ++Premier;
        else if (i == 1 && Premier >= 2)
            --Premier;
        FForme->update();
        return;
    }
    const uint32_t k = static_cast<uint32_t>(Premier + i - 1 - (FFleches ? 1 : 0));
    // An inactive course can be looked at but not chosen: the selection stays as it was and the
    // grid is not told.
    if (b->CoursInactif(b->CoursNumero(k))) {
        Affiches = {k};
        FForme->update();
        return;
    }
    if (touches & Qt::ControlModifier)
        Basculer(Selectionnes, k);
    else
        Selectionnes = {k};
    // Ctrl-clicking the only chosen button empties the selection; button 1 is then shown, though
    // the grid is still told of the course clicked, not of the first one.
    Affiches = Selectionnes.empty() ? std::vector<uint32_t>{1} : Selectionnes;
    auto* grille = dynamic_cast<IGrilleJournees*>(b->Grille());
    if (grille != nullptr && grille->AvecSelectionCours())
        grille->CoursDuBlocClique(b, b->CoursNumero(k), static_cast<uint32_t>(touches.toInt()));
    FForme->update();
}

// True when the chosen courses share one father, a father counting as its own; also true with
// nothing chosen or no block.
bool TBlocBoutons::MemeCours() const
{
    TBloc* b = FForme->Bloc();
    if (b == nullptr || Selectionnes.empty())
        return true;
    const uint32_t premier = PereDuCoursBouton(b->CoursNumero(Selectionnes.front()));
    return std::all_of(Selectionnes.begin(), Selectionnes.end(),
                       [&](uint32_t k) { return PereDuCoursBouton(b->CoursNumero(k)) == premier; });
}

// Rebuilds the selection from the grid's selected courses, a son also counting when its father is
// selected. Positions are collected in ascending order, which keeps the lists sorted. Without a
// grid of day columns the strip keeps its state.
void TBlocBoutons::ActualiserSelection()
{
    TBloc* b = FForme->Bloc();
    auto* grille = b != nullptr ? dynamic_cast<IGrilleJournees*>(b->Grille()) : nullptr;
    if (grille == nullptr)
        return;
    std::vector<uint32_t> selection;
    for (uint32_t k = 1; k <= b->NombreCours(); ++k) {
        const uint32_t cours = b->CoursNumero(k);
        if (grille->CoursSelectionneGrille(cours) || grille->CoursSelectionneGrille(PereDuCoursBouton(cours)))
            selection.push_back(k);
    }
    std::vector<uint32_t> affiches = selection;
    // With nothing selected, a single shown course stays shown; several shown ones collapse to the
    // first button.
    if (affiches.empty())
        affiches = Affiches.size() == 1 ? Affiches : std::vector<uint32_t>{1};
    // Repaints only when one of the lists really changed.
    if (selection == Selectionnes && affiches == Affiches)
        return;
    Selectionnes = std::move(selection);
    Affiches = std::move(affiches);
    FForme->update();
}

// Changes what is shown and leaves the selection alone; a course absent from the block changes
// nothing.
void TBlocBoutons::AfficherCours(uint32_t cours)
{
    TBloc* b = FForme->Bloc();
    const int32_t k = b != nullptr ? b->IndiceCours(cours) : -1;
    if (k < 1)
        return;
    Affiches = {static_cast<uint32_t>(k)};
    FForme->update();
}

// Chooses the block's courses found in the list, directly or through their father, without telling
// the grid.
void TBlocBoutons::SelectionnerCours(const std::vector<uint32_t>& cours)
{
    TBloc* b = FForme->Bloc();
    if (b == nullptr)
        return;
    std::vector<uint32_t> selection;
    for (uint32_t k = 1; k <= b->NombreCours(); ++k) {
        const uint32_t c = b->CoursNumero(k);
        if (std::find(cours.begin(), cours.end(), c) != cours.end() ||
            std::find(cours.begin(), cours.end(), PereDuCoursBouton(c)) != cours.end())
            selection.push_back(k);
    }
    // Copied before the next line moves the list away.
    Selectionnes = selection;
    Affiches = selection.empty() ? std::vector<uint32_t>{1} : std::move(selection);
    FForme->update();
}
