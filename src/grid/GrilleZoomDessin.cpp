// The drawing of the weekly timetable grid's cells: what a place means for its column's resource.

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/SkinData.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParticipationRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>

namespace {

// Paints one cell of the weekly grid in layers, from the occupancy colour through the selected
// course's overlay, the counts and the numbers to the separating lines, so a later layer covers an
// earlier one. DessinerCellule splits the cell into the halves r1 and r2 of the alternation and
// passes them down; an empty rectangle stands for a half that is not shown. The selected course's
// step shrinks these rectangles in place, and the steps after it draw in what is left. Answers
// about places come from the placement hooks, which are tested before use because they may be
// empty.
TColor CouleurDeFlags(uint32_t flags, TColor neutre)
{
    if (flags & Flag30)
        return CouleurCaseRougeFoncee();
    if (flags & Flag29)
        return CouleurCaseAmbre();
    if (flags & Flag28)
        return CouleurCaseVerteFoncee();
    return neutre;
}

// The weeks of the alternation half (0 the first, 1 the second, 2 both).
TypeDomaineHebdomadaire SemainesDuDemi(uint8_t demi)
{
    const TypeInfosBase& infos = InfosBase();
    return demi == 0 ? infos.SemainesQ1 : demi == 1 ? infos.SemainesQ2 : TypeDomaineHebdomadaire::Toutes();
}

// An empty rectangle is returned as it is. Margins too large for the rectangle give an empty one,
// which callers test before filling.
QRect Reduit(const QRect& r, int32_t dx, int32_t dy)
{
    return r.isEmpty() ? r : r.adjusted(dx, dy, -dx, -dy);
}

QRect Union(const QRect& a, const QRect& b)
{
    // A missing half must not weigh on the result, so the other one is returned alone.
    return a.isEmpty() ? b : b.isEmpty() ? a : a.united(b);
}

int32_t PetitCote(const QRect& r)
{
    return std::min(r.width(), r.height());
}

} // namespace

// Finds whose places a column stands for. The two outputs may be written even when the result is
// false, so they are to be read only after true.
bool RessourceDeColonneZoom(const TVokJourneeRessource& j, uint8_t& genre, uint32_t& ressource)
{
    ressource = j.Ressource();
    // A student's column is answered through the student's class; a student without one gives
    // resource 0, hence false.
    if (j.Type() == TypeGrille::Eleve) {
        genre = GenreRessource::Classe;
        ressource = ClasseDeEleve(ressource);
    } else if (j.Type() == TypeGrille::Professeur) {
        genre = GenreRessource::Professeur;
    } else {
        genre = TypeGrilleVersGenre(j.Type());
        // The teacher's type is handled before this test because 0 is also a teacher's genre; here
        // it means the column has no resource.
        if (genre == 0)
            return false;
    }
    return ressource != 0;
}

void CarreBlanc(QPainter& peintre, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    // A fifth of the shorter side on each edge: 20 by 10 has a margin of 2 and keeps 16 by 6. In 2
    // by 2 the margin of 1 leaves nothing, and nothing is drawn.
    const int32_t marge = std::max(PetitCote(rect) / 5, 1);
    const QRect carre = Reduit(rect, marge, marge);
    if (!carre.isEmpty())
        peintre.fillRect(carre, QCouleur(clWhite));
}

void DessinerFichesEchec(QPainter& peintre, const QRect& rect, uint32_t nombre)
{
    // Sheets of 9 × 11 pixels, each next one shifted by 2 pixels up and right.
    const int32_t fiches = static_cast<int32_t>(std::clamp<uint32_t>(nombre, 1, 3));
    // The size of the whole stack, used to centre it: three sheets take 13 by 15 pixels. The
    // number is held between 1 and 3, so 0 still draws one sheet.
    const int32_t largeur = 9 + 2 * (fiches - 1), hauteur = 11 + 2 * (fiches - 1);
    const int32_t x = rect.left() + (rect.width() - largeur) / 2, y = rect.top() + (rect.height() - hauteur) / 2;
    peintre.save();
    peintre.setPen(QCouleur(clBlack));
    peintre.setBrush(QCouleur(clWhite));
    // Drawn from the upper right to the lower left, so the last sheet lies on top. With the
    // one-pixel outline, a rectangle of 8 by 10 covers 9 by 11.
    for (int32_t f = 0; f < fiches; ++f)
        peintre.drawRect(QRect(x + 2 * (fiches - 1 - f), y + 2 * f, 8, 10));
    peintre.restore();
}

void DemisCellule(const QRect& rect, uint8_t demi, bool o1, QRect& r1, QRect& r2)
{
    // With 0 only the first half exists and with 1 only the second, each taking the whole cell.
    r1 = demi == 1 ? QRect() : rect;
    r2 = demi == 0 ? QRect() : rect;
    if (demi != 2)
        return;
    // The halves share the side that lies across the day: one above the other in orientation 1,
    // side by side otherwise.
    if (o1) {
        // The second half takes the odd pixel: a height of 25 gives 12 and 13, with no gap between
        // them.
        const int32_t m = rect.height() / 2;
        r1 = QRect(rect.left(), rect.top(), rect.width(), m);
        r2 = QRect(rect.left(), rect.top() + m, rect.width(), rect.height() - m);
    } else {
        const int32_t m = rect.width() / 2;
        r1 = QRect(rect.left(), rect.top(), m, rect.height());
        r2 = QRect(rect.left() + m, rect.top(), rect.width() - m, rect.height());
    }
}

void TGrilleZoom::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const bool o1 = Orientation() == 1;
    // In orientation 1 the days run across the screen, so the row picks the column of the
    // timetable and the grid's column becomes the cell along the day.
    const int32_t indice = o1 ? ligne : colonne;
    const TVokJourneeRessource* journee = Journee(indice);
    if (journee == nullptr || rect.isEmpty())
        return;
    const TVokJourneeRessource& j = *journee;
    const int32_t cellule = o1 ? colonne : ligne;
    const uint8_t h = j.DemiSemaine();

    // 1. The halves: both side by side across the day axis.
    QRect r1, r2;
    DemisCellule(rect, h, o1, r1, r2);
    const int32_t placesParJour = std::max(PlacesParJourGrille(), 1);
    // The place counts through the week and sequence through the day. In a column starting at
    // place 40 with 10 places per day, cell 13 is place 53 and sequence 3.
    const uint32_t place = j.PremierePlace(0) + static_cast<uint32_t>(cellule);
    const int32_t sequence = cellule % placesParJour;

    // 2. The flags of the halves.
    uint32_t f1 = 0, f2 = 0, v1 = 0, v2 = 0;
    const int32_t contexte = TypeContexte();
    // In diagnostic mode the flags stay at 0, so both halves begin neutral and colour comes from
    // the later steps.
    if (!ModeDiagnostic()) {
        if (ModeOccupation()) {
            const TOccupationColonne& o = OccupationDeColonne(indice);
            // These tables are indexed by the place in the week; a place beyond their end counts
            // as empty.
            const uint32_t a = place < o.A.size() ? o.A[place] : 0, b = place < o.B.size() ? o.B[place] : 0;
            // When only one half was met, its value is used for both, so the cell shows the same
            // colour and number throughout.
            const uint32_t c1 = o.RencontreA ? a : o.RencontreB ? b : 0;
            const uint32_t c2 = o.RencontreB ? b : o.RencontreA ? a : 0;
            f1 = FlagsCase(c1);
            f2 = FlagsCase(c2);
            v1 = ValeurCase(c1);
            v2 = ValeurCase(c2);
        } else if (ModeSemainesCours()) {
            const auto& flags = CrochetsDePlacementGrille().FlagsOccupationRessource;
            uint8_t genre = 0;
            uint32_t ressource = 0;
            if (flags && RessourceDeColonneZoom(j, genre, ressource)) {
                const TypeInfosBase& infos = InfosBase();
                // The absences grid looks at the weeks it shows; the others look at the column's
                // own weeks, kept to those of the two halves.
                TypeDomaineHebdomadaire w =
                    contexte == NatureGrille::AbsencesClasse ? SemainesGrille()
                                                              : j.Semaines() & (infos.SemainesQ1 | infos.SemainesQ2);
                // Week by week, a week of each half taken together.
                while (!w.EstVide()) {
                    const int32_t a = TMethodesDomaine::PremiereSemaine(w & infos.SemainesQ1);
                    const int32_t b = TMethodesDomaine::PremiereSemaine(w & infos.SemainesQ2);
                    // Weeks that belong to neither half would never be removed from w, so the loop
                    // has to stop here. Otherwise a turn removes at least one week and the loop
                    // ends by itself.
                    if (a == 0 && b == 0)
                        break;
                    if (a != 0) {
                        w.Exclure(a);
                        // The flags add up over the weeks: one week with Flag30 among ten is
                        // enough to give the half that flag's colour.
                        f1 |= FlagsCase(flags(genre, ressource, place, TypeDomaineHebdomadaire::DeA(a, a)));
                    }
                    if (b != 0) {
                        w.Exclure(b);
                        f2 |= FlagsCase(flags(genre, ressource, place, TypeDomaineHebdomadaire::DeA(b, b)));
                    }
                }
            }
        } else {
            // These values are read by the cell within the column, unlike the occupation tables
            // above, which take the place in the week.
            if (h != 1)
                f1 = FlagsCase(j.OccupationA(static_cast<uint32_t>(cellule)));
            if (h != 0)
                f2 = FlagsCase(j.OccupationB(static_cast<uint32_t>(cellule)));
        }
    }

    // 3. The base colours.
    const TColor neutre = GrilleColor();
    const TColor c1 = CouleurDeFlags(f1, neutre), c2 = CouleurDeFlags(f2, neutre);
    // Kept apart from the colours, because the overlay must not cover a half that carries Flag30.
    const bool b1 = (f1 & Flag30) != 0, b2 = (f2 & Flag30) != 0;

    // 4. The background.
    bool ferie = false;
    // A place is a single date only when the grid shows exactly one week; with more, the holiday
    // test would have no one day to ask about.
    if (contexte == NatureGrille::AbsencesClasse && TMethodesDomaine::NombreDeSemaines(SemainesGrille()) == 1) {
        const auto& estFerie = CrochetsDePlacementGrille().PlaceEstJourFerie;
        ferie = estFerie && estFerie(place, TMethodesDomaine::PremiereSemaine(SemainesGrille()));
    }
    // A holiday goes before a closed half-day: the hatching below looks at ferie first.
    const bool fermee = PlaceDansDemiJourneeFermee(place);
    if (ferie) {
        peintre.setPen(QCouleur(clBlack));
        HachurerRectangle(peintre, rect, 4, clBlack, clWhite);
    } else if (fermee) {
        // The offsets carry the stripes' phase from one cell to the next, whatever the cells' size.
        HachurerRectangle3Couleurs(peintre, Union(r1, r2), 12, DecalageHachures(12, RowHeight()),
                                   DecalageHachures(12, ColWidth()), 0, ligne, colonne, clBlack, CouleurGrilleGrise,
                                   CouleurGrilleGrise);
    } else {
        // Missing halves are skipped, so a single half fills the whole cell.
        if (h != 1)
            peintre.fillRect(r1, QCouleur(c1));
        if (h != 0)
            peintre.fillRect(r2, QCouleur(c2));
    }

    // 5. Where the selected course may go.
    if (!ferie)
        DessinerCoursSelectionne(peintre, j, place, h, r1, r2, b1, b2);

    // 6. The counts of the selected courses.
    if (ModeComptes() && ModeDiagnostic() && !fermee && !CoursSelectionnes().empty())
        DessinerComptes(peintre, place, rect, r1, r2);

    // 7. The occupation numbers.
    if (ModeOccupation())
        DessinerNombresOccupation(peintre, h, r1, r2, c1, c2, v1, v2);

    // 8. Breaks, day separator and mid-day.
    DessinerTraits(peintre, j, sequence, rect);
}

// Lays the selected course's possible places over the cell. It returns early unless the selection
// block is visible, exactly one course is selected and the column's resource takes part in it. The
// rectangles r1 and r2 come back reduced by the margin, which the caller's later steps then use.
void TGrilleZoom::DessinerCoursSelectionne(QPainter& peintre, const TVokJourneeRessource& j, uint32_t place,
                                           uint8_t h, QRect& r1, QRect& r2, bool b1, bool b2)
{
    const CrochetsPlacementGrille& placement = CrochetsDePlacementGrille();
    if (!placement.DiagnosticsALaPlace || BlocSelection() == nullptr || !BlocSelection()->EstVisible() ||
        CoursSelectionnes().size() != 1)
        return;
    const uint32_t cours = CoursSelectionnes().front();
    const bool absences = TypeContexte() == NatureGrille::AbsencesClasse;
    const TypeDomaineHebdomadaire domaine = SemainesGrille();
    // The absences grid takes its weeks whole, without the split into halves.
    const TypeDomaineHebdomadaire wd = absences ? domaine : domaine & SemainesDuDemi(h);
    uint8_t genre = 0;
    uint32_t ressource = 0;
    if (wd.EstVide() || !RessourceDeColonneZoom(j, genre, ressource))
        return;
    DrapeauxParcours lies;
    // Links to parent, contained and containing courses are followed, so a resource attached
    // through one of them also shows the places.
    lies.parent = lies.contenus = lies.contenants = true;
    if (!RessourceParticipeAuCours(genre, ressource, cours, lies, wd))
        return;

    // 1. The margin that leaves the place's own colour as a border.
    int32_t m = 0;
    const bool planning = GrilleOuverteDeGenre(GrilleOuverte::Planning);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const bool ecran640 = ecran != nullptr && ecran->geometry().width() == 640;
    if ((planning && !ecran640) ||
        (!planning && (AffichageGrilleCourant() == AffichageGrille::GrilleEmploiDuTemps || absences))) {
        // The shorter side of the halves that exist sets the margin for both, so the borders
        // match.
        const int32_t cote = h == 0 ? PetitCote(r1) : h == 1 ? PetitCote(r2) : std::min(PetitCote(r1), PetitCote(r2));
        // A fifth of that side, at most 5: a side of 40 gives 5, one of 18 gives 3, and one of 12
        // gives 2, which the test below turns into no margin.
        m = std::min(cote / 5, 5);
        // A half much wider than high needs the full margin to show it.
        bool allonge = false;
        // The division is whole: 80 by 20 gives 4 and counts as elongated, 70 by 20 gives 3 and
        // does not. The first would have a margin of 4, short of the 5 it needs, so it gets none.
        for (const QRect* r : {&r1, &r2})
            if (!r->isEmpty() && r->height() > 0 && r->width() / r->height() > 3)
                allonge = true;
        if (m < (allonge ? 5 : 3))
            m = 0;
        r1 = Reduit(r1, m, m);
        r2 = Reduit(r2, m, m);
    }
    // Without a border of the place's colour the grid's lines turn black to keep the cells apart. Setting
    // them repaints the grid: after this paint, not inside it.
    if (m == 0 && LinesColor() != clBlack)
        QTimer::singleShot(0, this, [this] { SetLinesColor(clBlack); });

    // 2. The weeks of the course.
    const TColor neutre = GrilleColor();
    // Neutral means "nothing to paint" in the steps below, so a half whose weeks are empty or
    // blocked is left with its own colour.
    TColor o1 = neutre, o2 = neutre;
    const TypeDomaineHebdomadaire wc = absences ? domaine : SemainesEffectivesCours(cours, domaine, false, false);

    // 3. Places the evaluation did not reach show a smaller mark.
    const int32_t dx = std::min(2 * m + m / 2, r1.width() / 4), dy = std::min(m / 2, r1.height() / 4);
    // Without the hook the places count as reached, and no mark is made smaller.
    auto enregistrees = [&](const TypeDomaineHebdomadaire& semaines) {
        return !placement.SemainesEnregistrees || placement.SemainesEnregistrees(semaines, place);
    };
    // The absences grid judges both halves by the same weeks, the other grids judge them one by
    // one. As an example, a first half of 48 by 20 has a margin of 4 and is already down to 40 by
    // 12; unreached, it loses 10 more on the left and right and 2 at top and bottom, leaving 20 by
    // 8.
    if (absences && m != 0) {
        if (!enregistrees(wd)) {
            r1 = Reduit(r1, dx, dy);
            r2 = Reduit(r2, dx, dy);
        }
    } else if (m != 0) {
        if (h != 1 && !enregistrees(wc & SemainesDuDemi(0)))
            r1 = Reduit(r1, dx, dy);
        if (h != 0 && !enregistrees(wc & SemainesDuDemi(1)))
            r2 = Reduit(r2, dx, dy);
    }

    // 4. The overlay colour of each half from the diagnostics of its weeks.
    bool carre1 = false, carre2 = false;
    auto couleur = [&](const TypeDomaineHebdomadaire& semaines, TColor& o, bool& carre) {
        // A half in which the course has no week keeps the neutral colour and gets no square.
        if (semaines.EstVide())
            return;
        const TypeDiagnostics d = placement.DiagnosticsALaPlace(place, semaines);
        if (!(d & DiagnosticsBloquants).EstVide())
            return;
        // The replacements are asked about only when the place is otherwise white. If they hinder,
        // the place takes the hindered colour, and the white square tells this case from a
        // hindrance of the course itself.
        o = !(d & DiagnosticsGenants).EstVide() ? CouleurPlaceGenante : clWhite;
        if (o == clWhite && placement.DiagnosticsRemplacementALaPlace &&
            !(placement.DiagnosticsRemplacementALaPlace(place, semaines) & DiagnosticsGenants).EstVide()) {
            o = CouleurPlaceGenante;
            carre = true;
        }
    };
    // Here the course's weeks are cut down to those of the half, so the two halves can come out
    // with different colours.
    if (h != 1)
        couleur(wc & (h == 2 ? SemainesDuDemi(0) : SemainesDuDemi(h)), o1, carre1);
    if (h != 0)
        couleur(wc & (h == 2 ? SemainesDuDemi(1) : SemainesDuDemi(h)), o2, carre2);

    // 5. The fill: a blocked half keeps its own colour.
    auto remplir = [&](const QRect& r, TColor o) {
        // One pixel is left at the right, and one at the bottom when there is a margin, so that
        // separately filled halves stay distinct.
        const QRect zone = r.adjusted(0, 0, -1, m != 0 ? -1 : 0);
        if (!zone.isEmpty())
            peintre.fillRect(zone, QCouleur(o));
    };
    // The halves are filled one by one when their colours differ or one of them carries Flag30.
    // Otherwise a single fill over their union also covers the gap that the margins opened between
    // them.
    if (h == 2 ? (o1 != o2 || b1 || b2) : (b1 || b2)) {
        if (h != 1 && o1 != neutre && !b1)
            remplir(r1, o1);
        if (h != 0 && o2 != neutre && !b2)
            remplir(r2, o2);
    } else {
        // When only the second half exists, o1 was never set, so its colour has to come from o2.
        const TColor o = h == 1 ? o2 : o1;
        if (o != neutre)
            peintre.fillRect(Union(r1, r2), QCouleur(o));
    }

    // 6. The white squares of the replacements' hindrances.
    uint8_t periode = 3;
    if (TCours* c = TableCoursCourante(); c != nullptr) {
        // The course is read through the shared table, so the table's position is guarded around
        // the read. If the table is missing or the read fails, the starting value of periode
        // stays.
        XiPositionGuard garde(c);
        if (XiLireArticle(c, cours))
            periode = c->Periode;
    }
    // One square across both halves says that the hindrance concerns a course held in both week
    // kinds; otherwise the squares stay in their own halves.
    if (carre1 && carre2 && periode == PeriodeCours::SemaineAB)
        CarreBlanc(peintre, Union(r1, r2));
    else {
        if (carre1)
            CarreBlanc(peintre, r1);
        if (carre2)
            CarreBlanc(peintre, r2);
    }
}

void TGrilleZoom::DessinerComptes(QPainter& peintre, uint32_t place, const QRect& rect, const QRect& r1,
                                  const QRect& r2)
{
    const auto& compteurs = CrochetsDePlacementGrille().CompteursPlace;
    if (!compteurs)
        return;
    // The counts are taken as a copy, since merging changes them just below.
    TCompteursPlace c = compteurs(place);
    uint32_t n1 = c.N1, n2 = c.N2, e1 = ValeurCase(c.E1), e2 = ValeurCase(c.E2);
    if (c.Fusionnes) {
        // Merged halves show their larger values, the count on the first side and the failures on
        // the second. Counts of 2 and 5 with failures of 1 and 3 give n1 5 and e2 3, while n2 and
        // e1 become 0 and are not drawn.
        n1 = std::max(n1, n2);
        e2 = std::max(e1, e2);
        n2 = e1 = 0;
    }
    peintre.save();
    QFont police("Arial");
    police.setBold(true);
    police.setPixelSize(14);
    peintre.setFont(police);
    auto ecrire = [&](const QRect& r, uint32_t n, TColor fond) {
        // White text would be hard to read on the orange box, so that one gets black.
        peintre.setPen(QCouleur(fond == CouleurCaseOrange() ? clBlack : clWhite));
        peintre.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(n));
    };
    auto fiches = [&](const QRect& r, uint32_t e) {
        // The picture starts 20 pixels before the right edge and is 16 wide, leaving 4 free. In a
        // half covering pixels 0 to 59 it takes 40 to 55.
        const QRect image(r.right() + 1 - 20, r.top(), 16, r.height());
        // The stack stops at three sheets, but the number written over it is the real one.
        DessinerFichesEchec(peintre, image, e);
        peintre.setPen(QCouleur(clBlack));
        peintre.drawText(image, Qt::AlignCenter, QString::number(e));
    };
    if (n1 != 0) {
        const TColor fond = CouleurBoiteComptes(n1);
        // Equal or merged counts fill the whole cell at once.
        peintre.fillRect(n1 == n2 || c.Fusionnes ? rect : r1, QCouleur(fond));
        ecrire(r1.isEmpty() ? rect : r1, n1, fond);
    }
    if (n2 != 0) {
        const TColor fond = CouleurBoiteComptes(n2);
        // With equal counts the box already covers the second half, so only its number is written.
        if (n2 != n1)
            peintre.fillRect(r2, QCouleur(fond));
        ecrire(r2.isEmpty() ? rect : r2, n2, fond);
    }
    // The sheets come after both fills, which would otherwise paint over them.
    if (e1 != 0)
        fiches(r1.isEmpty() ? rect : r1, e1);
    if (e2 != 0)
        fiches(r2.isEmpty() ? rect : r2, e2);
    peintre.restore();
}

void TGrilleZoom::DessinerNombresOccupation(QPainter& peintre, uint8_t h, const QRect& r1, const QRect& r2,
                                            TColor c1, TColor c2, uint32_t v1, uint32_t v2)
{
    peintre.save();
    QFont police = peintre.font();
    const int32_t pas = InfosBase().NombrePlacesParHeure;
    // With 4 or 6 places per hour the cells are small, so the font is fixed at 8 or 6 points; for
    // other divisions the painter's own font is used.
    if (pas == 6 || pas == 4) {
        police = QFont("Arial");
        police.setPointSize(pas == 6 ? 6 : 8);
        peintre.setFont(police);
    }
    auto ecrire = [&](const QRect& r, TColor fond, uint32_t v) {
        // Several different courses have no single number.
        if (v == 0 || v == ValeurCaseMultiple || r.isEmpty())
            return;
        // Where the contrast colour would be yellow, white is used instead.
        const TColor texte = CouleurTexteContrastee(fond);
        peintre.setPen(QCouleur(texte == clYellow ? clWhite : texte));
        peintre.drawText(r, Qt::AlignCenter, QString::number(v));
    };
    if (h != 1)
        ecrire(r1, c1, v1);
    if (h != 0)
        ecrire(r2, c2, v2);
    peintre.restore();
}

void TGrilleZoom::DessinerTraits(QPainter& peintre, const TVokJourneeRessource& j, int32_t s, const QRect& rect)
{
    const bool o1 = Orientation() == 1;
    const TypeInfosBase& infos = InfosBase();
    const int32_t gauche = rect.left(), haut = rect.top();
    // These are one past the last pixel, unlike QRect::right() and bottom(), so a flat-capped line
    // spans the full cell and an inset of 2 is counted from the outer edge.
    const int32_t droite = rect.left() + rect.width(), bas = rect.top() + rect.height();
    peintre.save();
    auto trait = [&](TColor couleur, int32_t largeur, QPoint de, QPoint a) {
        QPen stylo(QCouleur(couleur));
        stylo.setWidth(largeur);
        stylo.setCapStyle(Qt::FlatCap);
        peintre.setPen(stylo);
        peintre.drawLine(de, a);
    };
    // The start edge (top, or left in orientation 1) and the end edge.
    auto bordDebut = [&](TColor couleur, int32_t largeur, int32_t retrait) {
        // The inset moves the line into the cell, so that the neighbour's own fill does not cover
        // it.
        if (o1)
            trait(couleur, largeur, QPoint(gauche + retrait, haut), QPoint(gauche + retrait, bas));
        else
            trait(couleur, largeur, QPoint(gauche, haut + retrait), QPoint(droite, haut + retrait));
    };
    auto bordFin = [&](TColor couleur, int32_t largeur, int32_t retrait) {
        if (o1)
            trait(couleur, largeur, QPoint(droite - retrait, haut), QPoint(droite - retrait, bas));
        else
            trait(couleur, largeur, QPoint(gauche, bas - retrait), QPoint(droite, bas - retrait));
    };
    for (const auto& [active, recreation] : {std::pair{infos.RecreationMatin, infos.PlaceRecreationMatin},
                                             std::pair{infos.RecreationApresMidi, infos.PlaceRecreationApresMidi}}) {
        if (!active)
            continue;
        // A break is marked from both sides: with the break at 4, cell 4 draws its start edge and
        // cell 3 its end edge. The two strokes together make the full line, whichever cell is
        // painted first.
        if (s == recreation)
            bordDebut(clYellow, 3, 1);
        if (s + 1 == recreation)
            bordFin(clYellow, 3, 2);
    }
    if (static_cast<int32_t>(j.NombreLignes(0)) > std::max(PlacesParJourGrille(), 1) && s == 0) {
        const TQxbsSkinData* skin = QxSkinData();
        // The separator takes its colour from the skin and falls back to aqua when no skin is
        // loaded.
        const TColor couleur = skin != nullptr ? skin->SkinJeuxCouleurs().Couleurs[5] : clAqua;
        // The negative offset puts the separator before the cell's start, mostly over the end of
        // the previous day.
        if (o1)
            trait(couleur, 3, QPoint(gauche - 2, haut), QPoint(gauche - 2, bas));
        else
            trait(couleur, 6, QPoint(gauche, haut - 3), QPoint(droite, haut - 3));
    }
    const int32_t repas = static_cast<int32_t>(infos.MiJournee.DebutMiJournee);
    const int32_t apresMidi = static_cast<int32_t>(infos.MiJournee.DebutApresMidi);
    // With mid-day from 8 to 10, the lines stand at the start of cell 8 and the end of cell 9.
    // When the bounds are equal there is no mid-day span to close, and only the start line
    // remains.
    if (s == repas)
        bordDebut(CouleurTraitMiJournee(), 2, o1 ? 1 : 2);
    if (s + 1 == apresMidi && repas != apresMidi)
        bordFin(CouleurTraitMiJournee(), 2, 2);
    // Gives back the pen the painter had on entry, so the line styles do not leak into the next
    // cell.
    peintre.restore();
}
