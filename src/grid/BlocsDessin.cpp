// The painting of course blocks: backgrounds in the subject's (or site's) colour, text lines, icons, frames
// and the diagnostic strip of the selected course; the selected and best-place blocks.

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/Xi.h"
#include "grid/Blocs.h"
#include "grid/BlocsBoutons.h"
#include "grid/BlocsTextes.h"
#include "grid/JourneeRessource.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParticipationRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// These values are in blue-green-red order, the low byte being red: Bleu is 0xFF0000, and Orange
// 0x03D1FD is red FD, green D1 and blue 03.
constexpr TColor GrisClair = 0xE1E1E1;
constexpr TColor Magenta = 0xFF00FF;
constexpr TColor Bleu = 0xFF0000;
constexpr TColor Vert = 0x00FF00;
constexpr TColor Jaune = 0x6EFEFE;
constexpr TColor Orange = 0x03D1FD;
constexpr TColor JauneClair = 0xFFFF80;


// A frame of `largeur` pixels inside the rectangle, one colour at the top and left and another at the bottom
// and right; the rectangle shrinks by it.
void CadreBloc(QPainter& peintre, QRect& r, TColor hautGauche, TColor basDroite, int32_t largeur)
{
    // Each pass draws one ring and moves in by a pixel on every side, so a second call with the
    // same rectangle lands just inside the first. The bottom and right lines are drawn last and
    // take the two shared corners. The size test ends the loop on tiny blocks: a rectangle 2
    // pixels wide gets one ring, whatever largeur asks.
    for (int32_t i = 0; i < largeur && r.width() > 0 && r.height() > 0; ++i) {
        peintre.setPen(QCouleur(hautGauche));
        peintre.drawLine(r.topLeft(), r.topRight());
        peintre.drawLine(r.topLeft(), r.bottomLeft());
        peintre.setPen(QCouleur(basDroite));
        peintre.drawLine(r.bottomLeft(), r.bottomRight());
        peintre.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

// The font height of the block's texts (negative: a character height in pixels) for N slots an hour and
// rows of H pixels; 0 when too small for any text.
int32_t HauteurPoliceBrute(int32_t n, int32_t h)
{
    // Integer division truncates towards zero: 4 slots of 10 pixels give (5 - 40) / 3 = -11, while
    // 2 slots of 3 pixels give -1 / 3 = 0, on which the painting stops after the background hatch
    // and the buttons.
    return n <= 1 ? (5 - 2 * n * h) / 3 : (5 - n * h) / 3;
}

// Kept between 7 and 8 points (at 96 dots an inch, as the grids are laid out).
int32_t HauteurPoliceBornee(int32_t brute)
{
    const int32_t pixels = brute < 0 ? -brute : brute;
    // Adding half the divisor before dividing rounds to the nearest. 11 pixels give 840 / 96 = 8
    // points, then 804 / 72 = 11 pixels again; 7 points come back as 9 pixels. The clamp leaves
    // just -9 and -11 as possible results.
    const int32_t points = std::clamp((pixels * 72 + 48) / 96, 7, 8);
    return -((points * 96 + 36) / 72);
}

// What the painting needs to know of one course. The defaults stand for a course that could not be
// read: Periode 2 belongs to neither half, so its rectangle is not cut in two.
struct TInfosCours {
    bool Connu = false;
    uint32_t Place = 0, Duree = 0;
    uint8_t Periode = 2, Etat = 0, Parente = 0, Statut = 0, CoEnseignement = 0;
    uint32_t Pere = 0;
};

// Joins the course's place in the week with its record. Both must be found, otherwise the default
// answer goes back with Connu false and the caller draws the course over the whole block
// rectangle.
TInfosCours InfosDuCoursPeint(uint32_t cours)
{
    TInfosCours i;
    const TPlaceCours p = PlaceDeCoursDansSemaine(cours);
    TCours c{};
    if (!p.Connu || !LireCours(cours, c))
        return i;
    // The values are given by position and must follow the order of the fields in TInfosCours.
    // Several neighbours are uint8_t, so swapping two of them would still compile and draw the
    // wrong half, lock or icon.
    i = {true, p.Place, p.Duree, p.Periode, c.Etat, c.Parente, c.StatutCours, c.CoEnseignement, c.CoursPere};
    return i;
}

// A course the weekly timetable changed in the weeks shown heads its block with how it changed: on white, red
// for a normal course (cancelled), blue for a substitute, one line or two when wider. Answers the height taken.
int32_t EnteteEtatHebdomadaire(QPainter& peintre, const QRect& rc, int32_t retrait, int32_t hauteurPolice,
                               uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t statut)
{
    // The hook may be unset. No hook and an empty text both answer 0, which the caller reads as no
    // header, leaving the whole height to the text lines.
    const auto& etat = CrochetsDesBlocsGrille().TexteEtatHebdomadaireCours;
    const QString texte = etat ? QString::fromStdString(etat(cours, semaines)) : QString();
    if (texte.isEmpty())
        return 0;
    // hauteurPolice is negative, so -11 gives lines of 12 pixels; a header too wide for one line
    // then takes 2 * 12 + 4 = 28.
    const int32_t hauteurLigne = std::max(1 - hauteurPolice, 1);
    QRect entete(rc.left() + retrait, rc.top() + retrait, rc.width() - 2 * retrait, hauteurLigne);
    // The width is measured with the painter's current font, so paintEvent must have set the
    // block's font before this is called.
    if (peintre.fontMetrics().horizontalAdvance(texte) > entete.width())
        entete.setHeight(2 * hauteurLigne + 4);
    peintre.fillRect(entete, Qt::white);
    const TColor couleur = statut == StatutCours::Enseignement                                    ? clRed
                           : statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence ? Bleu
                                                                                                   : clSilver;
    // The pen is put back afterwards, so the header's colour does not leak into what is drawn
    // next.
    peintre.save();
    peintre.setPen(QCouleur(couleur));
    peintre.drawText(entete, Qt::AlignCenter | Qt::TextWordWrap, texte);
    peintre.restore();
    return entete.height();
}

// The kinds of diagnostics drawn in the strip: a picture, or a small square of a colour.
struct TDessinDiagnostic {
    // With neither a picture nor a colour, the kind has no drawing and takes no room in the strip.
    const char* Image = nullptr;
    TColor Couleur = clNone;
};

TDessinDiagnostic DessinDiagnostic(int32_t k)
{
    // Both bounds are included, so the ranges below depend on the diagnostic constants being
    // numbered in sequence. A constant inserted inside a range takes that range's picture.
    const auto entre = [k](int32_t a, int32_t b) { return k >= a && k <= b; };
    if (k == DiagVoeuCours || k == DiagVoeuRessource)
        return {nullptr, CouleurVerte()};
    if (entre(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ))
        return {"DiagFicheCoursJaune"};
    if (k == DiagPlageHoraireGarantie)
        return {"DiagFicheCoursOrangeGaranti"};
    if (k == DiagDemiJourneeTravaillee)
        return {"DiagFicheCoursViolet"};
    if (k == DiagSuccessionMatiere)
        return {"DiagFicheCoursBleuClairSucc"};
    if (entre(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours))
        return {"DiagFicheCoursBleuClairIncomp"};
    if (k == DiagRecreation)
        return {"DiagFicheCoursMarron"};
    if (entre(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ))
        return {"DiagFicheCoursBleuClairMHM"};
    if (entre(DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleCours))
        return {nullptr, CouleurOrange()};
    if (entre(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir))
        return {"DiagFicheCoursVert"};
    if (entre(DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesNbTransitions))
        return {"DiagFicheCoursRose"};
    if (k == DiagDemiPensionPasDeService || k == DiagDemiPensionMaximaDepasses)
        return {"DiagFicheCoursMarronDemiPension"};
    if (entre(DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource))
        return {nullptr, CouleurRouge()};
    if (k == DiagProblemeSurSalle)
        return {"DiagFicheCoursHorsSalle"};
    if (k == DiagJoursEcourtesGarantis)
        return {"DiagFicheCoursOrange"};
    // Kinds matched by no test get the empty drawing, which DessinerDiagnostics skips without
    // leaving a gap.
    return {};
}

// The kinds of a set drawn one after the other from one end of the strip, each followed by a 2-pixel gap,
// while there is room; answers the edge reached.
int32_t DessinerDiagnostics(QPainter& peintre, const QRect& bande, const TypeDiagnostics& ensemble, bool depuisGauche,
                            int32_t bord, int32_t limite)
{
    // The strip's height is also the side of a colour square's slot; the square itself is painted
    // 2 pixels in on each side, so a strip of 10 shows a square of 6.
    const int32_t cote = bande.height();
    for (int32_t k = 0; k < NombreTypesDiagnostic; ++k) {
        if (!ensemble.Contient(k))
            continue;
        const TDessinDiagnostic d = DessinDiagnostic(k);
        if (d.Image == nullptr && d.Couleur == clNone)
            continue;
        const QImage image = d.Image != nullptr ? ImageBloc(d.Image) : QImage();
        const int32_t largeur = d.Image != nullptr ? image.width() : cote;
        // The first kind that does not fit ends the row, even if a later one is narrower. With
        // 12-pixel pictures from 0 and a limit of 50, three are drawn at 0, 14 and 28; the fourth
        // would end at 54.
        if (depuisGauche ? bord + largeur > limite : bord - largeur < limite)
            break;
        // Going left, bord is the pixel just after the free room, so the drawing starts a full
        // width before it; going right, bord is the first free pixel itself.
        const int32_t gauche = depuisGauche ? bord : bord - largeur;
        if (d.Image != nullptr)
            peintre.drawImage(QPoint(gauche, bande.top() + (cote - image.height()) / 2), image);
        else
            peintre.fillRect(QRect(gauche, bande.top(), cote, cote).adjusted(2, 2, -2, -2), QCouleur(d.Couleur));
        bord = depuisGauche ? bord + largeur + 2 : bord - largeur - 2;
    }
    // The edge answered includes the last gap. The caller passes it as the limit of the second
    // set, which keeps the two rows from overlapping.
    return bord;
}

} // namespace

void TBlocShape::FixerGenre(uint8_t genre)
{
    if (genre == FGenre)
        return;
    FGenre = genre;
    update();
}

// The setting changes what the text lines say, so a block without texts records it without a
// repaint.
void TBlocShape::FixerUneSeuleInfo(bool valeur)
{
    if (valeur == UneSeuleInfo)
        return;
    UneSeuleInfo = valeur;
    if (AvecTextes)
        update();
}

// The repaint matters at both ends of a drag: paintEvent draws nothing for the selected block
// while this is true, since the outline widget stands for it.
void TBlocShape::FixerEnDeplacement(bool valeur)
{
    if (valeur == EnDeplacement)
        return;
    EnDeplacement = valeur;
    update();
}

// Settles the drawing rectangle first, then branches on the block's kind. The best place and the
// selected block are drawn and left early; the other kinds go on to the point of view, the button
// strip and then each course through dessinerCours.
void TBlocShape::paintEvent(QPaintEvent*)
{
    if (FBloc == nullptr)
        return;
    TCustomGrille* grille = FBloc->Grille();
    // This stays null when the grid does not offer IGrilleJournees. Selection, swap and
    // diagnostics are then absent, and the button strip is drawn even for a single course.
    auto* zoom = dynamic_cast<IGrilleJournees*>(grille);
    const TypeInfosBase& infos = InfosBase();
    QPainter peintre(this);
    QRect r = rect();

    // A pixel is left to the mid-day separators the block starts at or ends before.
    if (FGenre == GenreBloc::Journee || FGenre == GenreBloc::OccupationGenante || FGenre == GenreBloc::AbsencesClasse) {
        // The maximum of 1 avoids a division by zero when the base gives no places a day. With 12
        // places a day, a block at place 26 starts at place 2 of its day.
        const int32_t parJour = std::max(infos.NombrePlacesParJour, 1);
        const int32_t debut = static_cast<int32_t>(FBloc->Place % static_cast<uint32_t>(parJour));
        const int32_t fin = debut + static_cast<int32_t>(FBloc->Duree);
        for (const auto& [active, place] : {std::pair{infos.RecreationMatin, infos.PlaceRecreationMatin},
                                            std::pair{infos.RecreationApresMidi, infos.PlaceRecreationApresMidi}}) {
            if (!active)
                continue;
            // With a break at place 4, a block starting at 4 gives up its top row, and a block on
            // places 2 and 3, whose fin is 4, its bottom row.
            if (debut == place)
                r.setTop(r.top() + 1);
            if (fin == place)
                r.setBottom(r.bottom() - 1);
        }
    }
    // Kept before the strip and the frames eat into r: the last frame of this method goes round
    // it, and mousePressEvent tests clicks against it.
    RectangleDessin = r;
    const int32_t largeurCellule = grille != nullptr ? grille->ColWidth() : 0;
    const int32_t hauteurCellule = grille != nullptr ? grille->RowHeight() : 0;
    // A seventh of the cell's smaller side, at most 4: a cell of 100 by 20 gives 2, one of 60 by
    // 40 gives 4, and a side under 7 gives 0. Frames that must show even then take max(b, 1).
    // ZonePoignee repeats this formula for a shape not painted yet.
    LargeurBord = std::min(std::min(largeurCellule, hauteurCellule) / 7, 4);
    const int32_t b = LargeurBord;
    const bool joursEnColonnes = grille == nullptr || grille->Orientation() == 2;

    if (FGenre == GenreBloc::MeilleurePlace) {
        // Aqua sides that stop short of the corners, blue dots at the corners, a blue hatch inside.
        r.adjust(b / 2 + 1, b / 2 + 1, -(b / 2 + 1), -(b / 2 + 1));
        QPen stylo(QCouleur(clAqua), std::max(b, 1));
        // A flat cap ends the thick line exactly at its end point; a square cap would run on into
        // the space left at the corners.
        stylo.setCapStyle(Qt::FlatCap);
        peintre.setPen(stylo);
        const int32_t marge = 2 * b;
        peintre.drawLine(QPoint(r.left() + marge, r.top()), QPoint(r.right() - marge, r.top()));
        peintre.drawLine(QPoint(r.left() + marge, r.bottom()), QPoint(r.right() - marge, r.bottom()));
        peintre.drawLine(QPoint(r.left(), r.top() + marge), QPoint(r.left(), r.bottom() - marge));
        peintre.drawLine(QPoint(r.right(), r.top() + marge), QPoint(r.right(), r.bottom() - marge));
        peintre.setPen(QCouleur(Bleu));
        for (const QPoint& coin : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            peintre.drawPoint(coin);
        peintre.save();
        // The slanted lines run from edge to edge of r, so the clip is what keeps them off the
        // sides just drawn.
        peintre.setClipRect(r.adjusted(b, b, -b, -b));
        // The start lies one full height left of the rectangle because each line climbs to the
        // right by that height; starting at the left edge would leave the upper left triangle
        // empty.
        for (int32_t x = r.left() - r.height(); x <= r.right(); x += 4)
            peintre.drawLine(QPoint(x, r.bottom()), QPoint(x + r.height(), r.top()));
        peintre.restore();
        return;
    }
    if (FGenre != GenreBloc::Journee && FGenre != GenreBloc::OccupationGenante &&
        FGenre != GenreBloc::AbsencesProfesseurs && FGenre != GenreBloc::AbsencesClasse) {
        // The selected block: its outline follows the drag elsewhere.
        if (EnDeplacement)
            return;
        // r comes back without the strip, so the selection frame goes round the course area and
        // not round the buttons.
        if (!zoom && FBloc->NombreCours() > 1)
            r = FBoutons->Dessiner(peintre, r);
        r.adjust(b / 2 + 1, b / 2 + 1, -(b / 2 + 1), -(b / 2 + 1));
        const TColor couleur = zoom != nullptr && zoom->PermutationEnCours() ? Orange : CouleurCadreBlocSelectionne();
        // CadreBloc shrinks r, so the white line of the next call falls just inside the coloured
        // frame.
        CadreBloc(peintre, r, couleur, couleur, std::max(b, 1));
        CadreBloc(peintre, r, clWhite, clWhite, 1);
        return;
    }

    // The point of view of the texts: the column's resource (a student column takes the class' view).
    GenreRessource = 0;
    RessourceTexte = 0;
    if (zoom != nullptr)
        if (auto* journee = dynamic_cast<TVokJourneeRessource*>(FBloc->Journee()); journee != nullptr) {
            if (journee->Type() == TypeGrille::Eleve) {
                // A student sees one course from the class it follows it with, else from its part that
                // has it; several courses from the class.
                const uint32_t eleve = journee->Ressource();
                // Kind 2 goes with a class here and kind 3 with a part of the student. The class
                // is set first and stays when no part is found.
                GenreRessource = 2;
                RessourceTexte = ClasseDeEleve(eleve);
                // A single course, or the single one shown of several, decides the point of view;
                // 0 means that several are shown and the class view is kept.
                const uint32_t seul = FBloc->NombreCours() == 1        ? FBloc->CoursNumero(1)
                                      : FBoutons->NombreAffiches() == 1 ? FBloc->CoursNumero(FBoutons->CoursAffiche(1))
                                                                        : 0;
                const TypeDomaineHebdomadaire semaines = FBloc->DomaineSemaines();
                if (seul != 0 && RessourceTexte != 0 &&
                    !RessourceParticipeAuCours(2, RessourceTexte, seul, DrapeauxParcours{}, semaines)) {
                    uint32_t partie = 0;
                    ParcourirPartiesDeEleve(eleve, [&] { return PartieDeEleveDansCours(seul, semaines, partie); });
                    if (partie != 0) {
                        GenreRessource = 3;
                        RessourceTexte = partie;
                    }
                }
            } else {
                GenreRessource = TypeGrilleVersGenre(journee->Type());
                RessourceTexte = journee->Ressource();
            }
        }

    const int32_t duree = static_cast<int32_t>(FBloc->Duree);
    // In a column grid with cells of 100 by 20 and a block of 2 places, this is min(15, 12) = 12,
    // and the digits get 12 - 4 = 8. It must be set before the strip is drawn below.
    const int32_t taille = joursEnColonnes ? std::min(largeurCellule * 15 / 100, hauteurCellule * duree * 30 / 100)
                                           : std::min(largeurCellule * duree * 30 / 100, hauteurCellule * 15 / 100);
    FBoutons->TaillePolice = taille - taille / 3;
    const bool plusieurs = FBloc->NombreCours() > 1;
    // The hatch goes under everything else, so it shows wherever the courses of the block leave a
    // place free. The branch after this one draws the strip alone, for several courses in the
    // teachers' absences grid.
    if (zoom == nullptr || (plusieurs && FGenre != GenreBloc::AbsencesProfesseurs)) {
        if (!FConseils)
            HachurerFondBloc(peintre, r);
        r = FBoutons->Dessiner(peintre, r);
    } else if (plusieurs)
        r = FBoutons->Dessiner(peintre, r);

    const int32_t brute = HauteurPoliceBrute(infos.NombrePlacesParHeure, hauteurCellule);
    if (brute == 0)
        return;
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    police.setPixelSize(-HauteurPoliceBornee(brute));
    peintre.setFont(police);
    const int32_t hauteurPolice = HauteurPoliceBornee(brute);

    // Halves are drawn side by side just when the block covers both and the grid shows both.
    const bool blocPlusieursDemis = FBloc->Semaine == 2 && zoom != nullptr && zoom->DemiSemaineGrille() == 2;
    // Set by dessinerCours and read after the loop: it holds the answer for the last course drawn
    // and decides whether the block gets its outer frame.
    bool grise = false;
    const auto dessinerCours = [&](uint32_t cours, bool seul) {
        const TInfosCours infosCours = InfosDuCoursPeint(cours);
        QRect rc = r;
        if (!seul && infosCours.Connu) {
            // The subtraction is done on signed values so that a course starting before the block
            // gives a negative shift and not a huge one. In a block at place 10 with rows of 20
            // pixels, a course at 12 lasting 2 starts 40 pixels down and is 38 high.
            const int32_t decalage = (static_cast<int32_t>(infosCours.Place) - static_cast<int32_t>(FBloc->Place));
            const int32_t longueur = static_cast<int32_t>(infosCours.Duree) * (joursEnColonnes ? hauteurCellule : largeurCellule) - 2;
            if (joursEnColonnes)
                rc = QRect(r.left(), r.top() + decalage * hauteurCellule, r.width(), longueur);
            else
                rc = QRect(r.left() + decalage * largeurCellule, r.top(), longueur, r.height());
        }
        if (blocPlusieursDemis && (infosCours.Periode == 0 || infosCours.Periode == 1)) {
            if (joursEnColonnes) {
                // In a column 100 pixels wide starting at 0, the middle is 50: half 0 keeps pixels
                // 0 to 50 and half 1 starts at 51, so the two do not overlap.
                const int32_t milieu = rc.left() + rc.width() / 2;
                infosCours.Periode == 0 ? rc.setRight(milieu) : rc.setLeft(milieu + 1);
            } else {
                const int32_t milieu = rc.top() + rc.height() / 2;
                infosCours.Periode == 0 ? rc.setBottom(milieu) : rc.setTop(milieu + 1);
            }
        }
        // When the hook is set, it draws the whole course area and the return leaves just this
        // lambda, so the block's other courses still get their turn. Without the hook, the course
        // is painted as in any other grid.
        if (FGenre == GenreBloc::AbsencesProfesseurs && zoom != nullptr && !EnDeplacement)
            if (const auto& absences = CrochetsDesBlocsGrille().DessinerCreneauxAbsencesProfesseurs) {
                absences(peintre, rc, *FBloc, cours);
                return;
            }
        const bool selectionne = zoom != nullptr && zoom->CoursSelectionneGrille(cours);
        const bool permutation = zoom != nullptr && zoom->PermutationEnCours();

        TPointDeVueTextes vue;
        vue.Genre = GenreRessource;
        vue.Ressource = RessourceTexte;
        vue.Semaines = FBloc->DomaineSemaines();
        vue.UneSeuleInfo = UneSeuleInfo;
        vue.Complexe = FBloc->NatureGrille() == NatureGrille::Complexe;
        vue.AbsencesClasse = FBloc->NatureGrille() == NatureGrille::AbsencesClasse;
        TRubriquesCours rubriques;
        // The number of elements answered goes to DisposerLignes together with the room left, and
        // rubriques itself is written out later by EcrireLignesCours.
        const int32_t elements = RassemblerRubriques(cours, vue, rubriques);
        Matiere = rubriques.Matiere;

        // Background.
        TColor fond = GrisClair;
        // A filtered subject leaves a plain grey area, without text, icon or frame. A selected
        // course is exempt: it keeps the grey background but gets all the rest.
        grise = FBloc->MatiereFiltree(Matiere) && !selectionne;
        if (!FBloc->MatiereFiltree(Matiere) && (FGenre == GenreBloc::Journee || FGenre == GenreBloc::AbsencesClasse)) {
            fond = CouleurDeMatiere(Matiere);
            // The site's colour replaces the subject's when the base has several sites and the
            // setting asks for it with this kind of resource; a course without a site becomes
            // silver.
            if (BaseAvecPlusieursSites() && ChoixCouleurSites(GenreRessource)) {
                const uint32_t site = SiteDeCours(cours, vue.Semaines);
                fond = site != 0 ? static_cast<TColor>(CouleurDuSite(site)) : clSilver;
            }
        }
        peintre.fillRect(rc, QCouleur(fond));
        if (grise)
            return;

        // The inset leaves room for the frames drawn after the text. With b = 4, an unselected
        // course has w = 2 and an inset of 2; a selected one has w = 3 and 3 + 4 + 3 = 10, for the
        // outer, coloured and inner frames.
        const int32_t w = b / 2 + (selectionne ? 1 : 0);
        const int32_t retrait = w + (selectionne ? b + w : 0);
        const int32_t disponible =
            joursEnColonnes
                ? static_cast<int32_t>(seul ? FBloc->Duree : infosCours.Duree) * hauteurCellule - 2 * retrait
                : rc.height() - 2 * retrait;
        if (AvecTextes) {
            QRect zone = rc;
            int32_t hauteurLignes = disponible;
            if (vue.AbsencesClasse)
                if (const int32_t entete = EnteteEtatHebdomadaire(peintre, rc, retrait, hauteurPolice, cours,
                                                                  vue.Semaines, infosCours.Statut);
                    entete > 0) {
                    // The header takes its height from the top of the zone and from the room for
                    // lines alike; changing one without the other would push the last lines past
                    // the block.
                    zone.setTop(zone.top() + entete);
                    hauteurLignes -= entete;
                }
            const TDispositionLignes lignes =
                DisposerLignes(zone, retrait, hauteurLignes, hauteurPolice, elements, !rubriques.Parties.empty(),
                               FGenre == GenreBloc::OccupationGenante);
            // The pen is chosen from the background actually painted, so the text stays readable
            // on a subject, site or grey colour.
            peintre.setPen(QCouleur(CouleurTexteContrastee(fond)));
            EcrireLignesCours(peintre, lignes, GenreRessource, UneSeuleInfo, rubriques);
        }

        // Icons at the top corners.
        const int32_t marge = b + 2;
        const auto enHautADroite = [&](const QImage& image) {
            // QRect::right() is the last pixel inside, hence the + 1: with right 99, a margin of 6
            // and a picture 10 wide, it covers 84 to 93 and leaves 6 pixels free.
            peintre.drawImage(QPoint(rc.right() - marge - image.width() + 1, rc.top() + marge), image);
        };
        const auto enHautAGauche = [&](const QImage& image) {
            peintre.drawImage(QPoint(rc.left() + marge, rc.top() + marge), image);
        };
        if (infosCours.Etat == EtatCours::Impose)
            enHautADroite(ImageBloc("VerrouRougePetit"));
        else if (infosCours.Etat == EtatCours::ToujoursPose)
            enHautADroite(ImageBloc("VerrouVertPetit"));
        // A father course stops here with its background, texts and lock; the frames and the
        // diagnostics below are not drawn for it.
        if (infosCours.Parente == ParenteCours::Pere)
            return;
        if (infosCours.Parente == ParenteCours::Fils && zoom != nullptr && !zoom->EstGrilleComplexe())
            enHautAGauche(ImageBloc("CoursPersoFils"));
        else if (infosCours.Parente == ParenteCours::Simple && infosCours.Statut == StatutCours::Enseignement &&
                 infosCours.CoEnseignement != 0 && zoom != nullptr && !zoom->EstGrilleComplexe())
            enHautAGauche(ImageBloc("CoursCoEnseignement"));

        // Frame and diagnostic strip.
        QRect rf = rc;
        const auto& precisions = CrochetsDesBlocsGrille().FenetrePrecisionsCoursOuverte;
        // No outer frame is drawn in these cases, but its width is still given up, so the coloured
        // frame lands where the text inset expects it.
        if (FGenre == GenreBloc::OccupationGenante || (precisions && precisions()))
            rf.adjust(w, w, -w, -w);
        else
            CadreBloc(peintre, rf, clWhite, clBlack, selectionne || permutation ? std::max(w, 1) : 1);
        if (!selectionne && !permutation)
            return;
        if (FGenre == GenreBloc::OccupationGenante) {
            CadreBloc(peintre, rf, Jaune, Jaune, b);
            return;
        }
        const IGrilleJournees::TDiagnosticsCours diag =
            zoom != nullptr ? zoom->DiagnosticsCoursSemaines(cours) : IGrilleJournees::TDiagnosticsCours{};
        const bool ensembles = !diag.Premier.EstVide() || !diag.Second.EstVide();
        // The order of the tests is the priority: a son without diagnostic, then the two courses
        // marked by the grid, then the diagnostic colours. A marked course therefore keeps its
        // mark even when it has diagnostics.
        TColor couleur;
        if (infosCours.Parente == ParenteCours::Fils && !diag.Avec)
            couleur = Magenta;
        else if (zoom != nullptr && cours == zoom->CoursMarqueGrille(1))
            couleur = Vert;
        else if (zoom != nullptr && cours == zoom->CoursMarqueGrille(2))
            couleur = clRed;
        else if (diag.Avec)
            couleur = !ensembles ? clWhite : zoom->CouleursDiagnostic() ? JauneClair : Jaune;
        else
            couleur = CouleurCadreSansDiagnostic();
        // During a swap, unselected courses come this far too; those without a diagnostic keep
        // just their outer frame.
        if (selectionne || diag.Avec)
            CadreBloc(peintre, rf, couleur, couleur, b);
        if (diag.Avec && ensembles) {
            const int32_t hauteurImage = ImageBloc("DiagFicheCoursMarronDemiPension").height();
            // A low block gets a thin strip so that its text is not hidden. With a 12-pixel
            // picture and b = 2, the strip is 4 high while the bottom is under 24, and 10 from
            // there on. A height of 0 draws no strip.
            const int32_t hauteur = rf.bottom() < 2 * hauteurImage ? 2 * b : hauteurImage - b;
            if (hauteur > 0) {
                const QRect bande(rf.left(), rf.bottom() - hauteur + 1, rf.width(), hauteur);
                peintre.fillRect(bande, QCouleur(couleur));
                // The first set is served first from the left; the second fills from the right and
                // stops at the edge the first one reached, so it is the one that loses kinds when
                // room is short.
                const int32_t gauche = DessinerDiagnostics(peintre, bande, diag.Premier, true, bande.left(),
                                                           bande.right() + 1);
                DessinerDiagnostics(peintre, bande, diag.Second, false, bande.right() + 1, gauche);
                // The inner frame then closes above the strip and does not cross it. Its colours
                // are the outer frame's reversed, black first.
                rf.setBottom(bande.top() - 1);
            }
        }
        if (selectionne || diag.Avec)
            CadreBloc(peintre, rf, clBlack, clWhite, w);
    };

    if (!plusieurs) {
        dessinerCours(FBloc->CoursNumero(1), true);
    } else {
        // An entry shown is a position in the block, which CoursNumero turns into a course; 0 is
        // skipped. Later entries are painted over earlier ones where their places overlap.
        for (uint32_t i = 1; i <= FBoutons->NombreAffiches(); ++i)
            if (const uint32_t cours = FBloc->CoursNumero(FBoutons->CoursAffiche(i)); cours != 0)
                dessinerCours(cours, false);
    }

    // Drawn last and round the rectangle saved at the start, so it also encloses the button strip
    // and no course background covers it.
    if (FGenre != GenreBloc::OccupationGenante && FGenre != GenreBloc::AbsencesClasse && (!plusieurs || zoom != nullptr) &&
        !grise) {
        QRect cadre = RectangleDessin;
        const auto& precisions = CrochetsDesBlocsGrille().FenetrePrecisionsCoursOuverte;
        const bool noir = precisions && precisions();
        CadreBloc(peintre, cadre, noir ? clBlack : clWhite, clBlack, 1);
    }
}

QImage ImageBloc(const std::string& nom)
{
    // The pictures are drawn over the block: their fuchsia is their transparent colour.
    return ImageSansFuchsia(TInstanceApplicationTarvesk::Existe() ? ImageRessource(nom)
                                                                  : ChargerImageRessource(TClasseGraphique::Png, nom));
}
