/*
 * Prints the classes and class parts affected by one day's course lines as a grid, with the day's
 * places along one axis, the resources along the other and the courses drawn as blocks. The entry
 * point checks the options and looks for at least one resource to show, then runs the print under
 * the wait window. That run copies the options, fills the shared EtatPlanning(), derives the
 * geometry from the page size, selects the resources and draws them page by page. The drawing
 * helpers take their coordinates from the run's TImpressionAbs and share the printer's canvas, so
 * a helper that changes the font puts it back. The order matters: orientation before page size,
 * conversion to device units before font sizes, footer height before geometry.
 */
#include "printing/plannings/WinPrPln.h"
#include "model/courses/LectureCours.h"

#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "printing/ProgressionImpression.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/AxeHeuresPlanning.h"
#include "printing/plannings/CadrePagePlanning.h"
#include "printing/plannings/ConstructionTextesBloc.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/NomsPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "printing/plannings/WinPrPla.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtGui/QColor>

#include <algorithm>

namespace win_pr_pln {

using namespace planning_absences;

// The light yellow of the blocks whose content is all hidden, or of the monochrome background.
constexpr uint32_t JauneClairAbs = 0xAFFFFF;

// Never below 1, because the result serves as a divisor and a modulus wherever a week place is
// split into day and place.
uint32_t PlacesParJourAbs()
{
    return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
}

uint32_t PlacesParSemaineAbs()
{
    return PlacesParJourAbs() * uint32_t(std::max(InfosBase().NombreJours, 1));
}

// Red sits in the low byte and blue in the third: 0xAFFFFF gives red 255, green 255, blue 175, a
// light yellow. Reading it as RRGGBB would swap red and blue.
QColor QCouleurAbs(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Scales a length stored for a page of `unites` to `pixels`. A negative value counts as 0, the
// product is taken in 64 bits so that it cannot overflow, and the division rounds down: 10 on a
// 195 unit page of 1950 pixels gives 100.
int32_t ConvertirAbs(int32_t valeur, int32_t pixels, int32_t unites)
{
    return int32_t(int64_t(std::max(valeur, 0)) * pixels / unites);
}

bool ToutMasqueAbs(const TOptionsPlanningAbsences& o)
{
    return o.Drapeau(SansMatieres) && o.Drapeau(SansProfesseurs) && o.Drapeau(SansSalles) && o.Drapeau(SansGroupes);
}

// The row title: name, two spaces and the head count in brackets.
QString TitreRessourceAbs(uint8_t genre, uint32_t ressource)
{
    const bool partie = genre == 3;
    std::string effectif = partie ? TexteEffectifPartie(ressource) : TexteEffectifClasse(ressource);
    // An empty head count is written as 0, so the brackets are never empty.
    if (effectif.empty())
        effectif = "0";
    const std::string nom = partie ? NomPartie(ressource, 0) : NomClasse(ressource);
    return QString::fromStdString(nom + "  (" + effectif + ")");
}

// The state of one run, handed to each drawing helper. Journee is borrowed and must outlive the
// run, while O is a copy of the options. Debut is the first printed place of the day and Fin the
// one after the last: places 4 to 19 give 4 and 20.
struct TImpressionAbs {
    const TJourneePlanningAbsences* Journee = nullptr;
    TOptionsPlanningAbsences O;
    TGeometriePlanningAbsences Geo;
    std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    ProgressionImpression* Progression = nullptr;
    bool Arret = false;
    int32_t Pages = 0;
    int32_t Debut = 0, Fin = 0;
    int32_t TailleCours = 1, TailleNoms = 1;
    TMesureTexteBloc Mesure;

    // The answer is latched: once a stop has been seen, Arret stays true and the progression is no
    // longer asked. Without a progression the print is not stopped from here.
    bool Interrompu()
    {
        if (!Arret && Progression != nullptr && Progression->Interrompu())
            Arret = true;
        return Arret;
    }
};

// Centres the title between 0 and the grid's right edge. The bold font is set before measuring,
// since it changes the width, and both weight and size are put back for the course texts.
void TitreGrilleAbs(TImpressionAbs& p)
{
    const TGeometriePlanningAbsences& g = p.Geo;
    std::string jour;
    NomJourOuvre(p.Journee->Jour + 1, jour);
    QString titre = QString::fromStdString(TraduireCle("WinPrPlnCoursNAyantPasLieu") + " " +
                                           TraduireCle("WinPrPlnLe") + " " + jour + " " +
                                           DateToStr(p.Journee->Date));
    const std::string commentaire = p.O.Texte(TitreDePage);
    if (!commentaire.empty())
        titre += QStringLiteral(" ") + QString::fromStdString(commentaire);
    auto& c = VokPrinter().Canvas();
    c.Font.setBold(true);
    // The factor 3 / 2 keeps the title under about two thirds of GR: with GR at 3000, the font
    // goes down until the text is narrower than 2000.
    const int32_t h = HauteurTitreAjustee(g.HauteurTitre, g.GR, 3, 2, [&](int32_t hauteur) {
        DefinirHauteurPolice(hauteur);
        return c.TextWidth(titre);
    });
    DefinirHauteurPolice(h);
    EcrireTexte((g.GR - c.TextWidth(titre)) / 2, g.HauteurTitre, titre);
    c.Font.setBold(false);
    DefinirHauteurPolice(p.TailleCours);
}

void CadreGrilleAbs(TImpressionAbs& p)
{
    const TGeometriePlanningAbsences& g = p.Geo;
    TEtatPlanning& e = EtatPlanning();
    const bool travers = g.HeuresEnTravers();
    VokPrinter().Canvas().Brush = QBrush(Qt::white);
    // The hour labels along the axis are left out when the hours are written inside the courses,
    // or when the grid has a single place and so no axis to label.
    if (g.P > 1 && !e.HorairesDansLesCours) {
        if (e.HorairesSurLaGrille)
            DessinerHeuresSurLaGrille(travers, travers ? g.GL : g.GT);
        else
            DessinerHeuresParSequence(travers, travers ? g.GL : g.GT);
    }
    VokPrinter().Canvas().Brush = QBrush(Qt::white);
    DefinirHauteurPolice(p.TailleCours);
    DessinerRectangle(g.GL, g.GT, g.GR, g.GB);
    // Separators between resources start at 1 and stop before C, as the outer edges already belong
    // to the frame.
    for (int32_t i = 1; i < g.C; ++i) {
        if (travers) {
            AllerA(g.GL, g.GT + i * g.RH);
            TracerVers(g.GR, g.GT + i * g.RH);
        } else {
            AllerA(g.GL + i * g.CW, g.GT);
            TracerVers(g.GL + i * g.CW, g.GB);
        }
    }
    const int32_t q = std::max(InfosBase().NombrePlacesParHeure, 1);
    // One line per full hour, counted from the first printed place. With 20 places and 4 per hour,
    // k runs from 1 to 4 and the lines fall after places 4, 8, 12 and 16; the edge at 20 is the
    // frame's.
    if (g.P > 1)
        for (int32_t k = 1; k <= g.P / q - 1; ++k) {
            if (travers) {
                AllerA(g.GL + k * q * g.CW, g.GT);
                TracerVers(g.GL + k * q * g.CW, g.GB);
            } else {
                AllerA(g.GL, g.GT + k * q * g.RH);
                TracerVers(g.GR, g.GT + k * q * g.RH);
            }
        }
}

// Two short strokes in each unavailable place of the resource's row (or column), as the resource plannings mark them.
void DessinerIndisponibilitesAbs(const TImpressionAbs& p, uint8_t genre, uint32_t ressource, int32_t rang)
{
    const TGeometriePlanningAbsences& g = p.Geo;
    const bool travers = g.HeuresEnTravers();
    // The indexes returned are relative to p.Debut, so they serve directly as cell numbers in the
    // grid.
    for (int32_t i : PlacesIndisponiblesAbs(genre, ressource, *p.Journee, p.Debut, p.Fin)) {
        const int32_t x1 = travers ? g.GL + i * g.CW : g.GL + rang * g.CW;
        const int32_t y1 = travers ? g.GT + rang * g.RH : g.GT + i * g.RH;
        const int32_t l = g.CW, h = g.RH;
        // With hours across, the strokes lie one above the other in the middle third of the cell;
        // otherwise they lie side by side at mid-height. A cell 60 wide and 40 high gets x 20 to
        // 40 at y 10 and 30 in the first case, x 10 to 20 and 40 to 50 at y 20 in the second.
        if (travers) {
            for (int32_t q : {1, 3}) {
                AllerA(x1 + l / 3, y1 + h * q / 4);
                TracerVers(x1 + l * 2 / 3, y1 + h * q / 4);
            }
        } else {
            for (int32_t s : {1, 4}) {
                AllerA(x1 + l * s / 6, y1 + h / 2);
                TracerVers(x1 + l * (s + 1) / 6, y1 + h / 2);
            }
        }
    }
}

// Classes are written in bold and parts in italic. Style and size are set first, then the height
// is limited and last the text is cut to the width, because each step depends on the font left by
// the one before.
void TitreRessourceDessineAbs(TImpressionAbs& p, uint8_t genre, uint32_t ressource, int32_t rang)
{
    const TGeometriePlanningAbsences& g = p.Geo;
    auto& c = VokPrinter().Canvas();
    QString texte = TitreRessourceAbs(genre, ressource);
    c.Font.setBold(genre != 3);
    c.Font.setItalic(genre == 3);
    DefinirHauteurPolice(p.TailleNoms);
    if (g.HeuresEnTravers()) {
        LimiterPoliceAHauteur(texte, g.RH);
        TronquerTexte(texte, g.N > 6 ? g.N - 6 : g.N);
        const int32_t h = c.TextHeight(texte);
        const int32_t y = g.GT + rang * g.RH;
        EcrireTexte(g.XTitreLigne, h < g.RH ? y + (g.RH - h) / 2 : y, texte);
    } else {
        // The height allowed is the band between the top of the column titles (G / 18) and the top
        // of the grid (G / 13): with G at 2340, 180 - 130 = 50 units.
        LimiterPoliceAHauteur(texte, std::max(g.G / 13 - g.G / 18, 1));
        TronquerTexte(texte, g.CW >= 7 ? g.CW - 6 : g.CW);
        EcrireTexte(g.GL + rang * g.CW + (g.CW - c.TextWidth(texte)) / 2, g.HautTitresColonnes, texte);
    }
    c.Font.setBold(false);
    c.Font.setItalic(false);
    DefinirHauteurPolice(p.TailleCours);
}

// Draws a resource's courses at position `rang` of the page, counted from 0. Each block is painted
// in layers: background, texts, hours, then the frame on top. A stop request is looked at before
// each block, so the method may return with the resource half drawn; the caller must check again.
void DessinerBlocsCoursAbs(TImpressionAbs& p, uint8_t genre, uint32_t ressource, int32_t rang)
{
    TEtatPlanning& e = EtatPlanning();
    const TGeometriePlanningAbsences& g = p.Geo;
    const uint32_t D = PlacesParJourAbs();
    e.GenreImprime = genre == 3 ? 3 : 2;
    e.RessourceImprimee = ressource;
    const std::vector<TBlocPlanning> blocs =
        ConstruireBlocsRessource(p.Journee->Lignes, genre, ressource, p.Debut, p.Fin, D, PlacesParSemaineAbs());
    auto& c = VokPrinter().Canvas();
    for (const TBlocPlanning& b : blocs) {
        if (p.Interrompu())
            return;
        const TRectanglePlanning r = RectangleBlocCours(b, g, rang, p.Debut, D);
        // A course that cannot be read keeps white as its subject colour.
        uint32_t couleur = 0xFFFFFF;
        if (TCours k{}; LireCours(b.Cours, k))
            couleur = CouleurDeMatiere(k.Matiere);
        const uint32_t fond = FondBlocPlanningAbsences(p.O, couleur);
        // The ink contrasts with a coloured background, takes the subject colour when only the
        // text is coloured, and is black otherwise. Black also applies when all contents are
        // hidden.
        uint32_t encre = 0;
        if (p.O.Drapeau(FondCouleur) && !ToutMasqueAbs(p.O))
            encre = CouleurContrastee(TColor(fond));
        else if (p.O.Drapeau(TexteCouleur) && !ToutMasqueAbs(p.O))
            encre = couleur;
        c.Brush = QBrush(QCouleurAbs(fond));
        VokCanvasDestination().FillRect(RectangleDePage(r.X1, r.Y1, r.X2, r.Y2));
        // The brush is removed after the fill, so that what is drawn next on the canvas does not
        // paint over the background.
        c.Brush = Qt::NoBrush;
        // The inner margin is a five-hundredth of the page width, dropped when the block is less
        // than ten margins wide or high. On a 5000 unit page it is 10, and a block 90 wide gets
        // none, which leaves its room to the text.
        int32_t marge = std::max(VokPrinter().PageWidth() / 500, 0);
        if (r.X2 - r.X1 < 10 * marge || r.Y2 - r.Y1 < 10 * marge)
            marge = 0;
        // Fitting starts from this height and goes down, so it is reset for each block; otherwise
        // one cramped course would shrink those after it.
        e.HauteurPolice = p.TailleCours;
        std::vector<TTexteBloc> textes;
        if (!e.BlocsVides && ConstruireTextesDuBloc(b.Cours, textes, e, TContexteTextesBloc{})) {
            const TMesureBloc m = AjusterTextesBloc(textes, r.X1 + marge, r.X2 - marge, r.Y1 + marge, r.Y2 - marge,
                                                    size_t(b.NombreColonnes), e, p.Mesure);
            c.Pen.setColor(QCouleurAbs(encre));
            if (m.Repartir)
                DessinerTextesBloc(textes, r.X1 + marge, r.X2 - marge, r.Y1 + marge, m.Decalage, r.Y2 - marge);
            else
                DessinerTextesRepartis(textes, r.X1 + marge, r.X2 - marge, r.Y1 + marge, m.Decalage, r.Y2 - marge);
            c.Pen.setColor(Qt::black);
        }
        // The hours written inside the course: its start when it starts inside the day and after the range's
        // start.
        if (e.HorairesDansLesCours && !e.BlocsVides) {
            const int32_t s = int32_t(b.Debut % D);
            c.Brush = QBrush(Qt::white);
            if (b.DebutAffiche && s > p.Debut)
                EtiquetteHautGauche(QString::fromStdString(TexteHoraire(GenreHoraireDebut, s)), r.X1, r.Y1);
            // `f` is the place after the course's last one. A course on places 4 to 7 gives 8, and
            // its end is written as the start time of place 8. With a single place in the grid,
            // the end time of the last place, f - 1, is used instead.
            const int32_t f = s + int32_t(b.Duree);
            if (b.FinAffichee && f < p.Fin && g.P > 1 && !(g.HeuresEnTravers() && r.X2 >= g.GR && r.Y1 <= g.GT))
                EtiquetteHautDroite(QString::fromStdString(TexteHoraire(GenreHoraireDebut, f)), r.X2, r.Y1);
            else if (b.FinAffichee && g.P == 1)
                EtiquetteHautDroite(QString::fromStdString(TexteHoraire(GenreHoraireFin, f - 1)), r.X2, r.Y1);
            c.Brush = Qt::NoBrush;
        }
        DessinerCadre(r.X1, r.Y1, r.X2, r.Y2);
        e.HauteurPolice = p.TailleCours;
        DefinirHauteurPolice(p.TailleCours);
    }
}

void FinDePageAbs(TImpressionAbs& p, bool derniere)
{
    DessinerCadrePage(p.Pages);
    NouvellePagePlanning(derniere);
}

// The content flags of the course texts: only subjects, teachers, rooms and groups may show.
void ChargerContenusAbs(TEtatPlanning& e, const TOptionsPlanningAbsences& o)
{
    // The four option flags are copied first because MatiereSeule below is derived from them: it
    // holds when the subject is shown and teachers, rooms and groups are hidden. BlocsVides makes
    // the block drawing skip both texts and hours.
    e.SansProfesseurs = o.Drapeau(SansProfesseurs);
    e.SansSalles = o.Drapeau(SansSalles);
    e.SansMatiere = o.Drapeau(SansMatieres);
    e.SansGroupes = o.Drapeau(SansGroupes);
    e.SansClasses = true;
    e.SansPonderation = e.SansAlternance = e.SansSite = e.SansLibelle = true;
    e.NomDesGroupes = e.PartiesAuLieuDesGroupes = false;
    e.BlocsVides = ToutMasqueAbs(o);
    e.MatiereSeule = e.SansProfesseurs && e.SansSalles && e.SansGroupes && !e.SansMatiere;
    e.AvecCivilite = o.Drapeau(AvecCivilite);
    e.AvecPrenom = o.Drapeau(AvecPrenom);
    e.InitialePrenom = o.Drapeau(InitialePrenom);
}

} // namespace win_pr_pln

using namespace win_pr_pln;

// Protects the divisions of the geometry and the place range. The first and last hours are
// inclusive places of the day, so with 40 places the last may be at most 39; equal values are
// accepted and give a grid of one place.
bool OptionsPlanningAbsencesImprimables(const TOptionsPlanningAbsences& o)
{
    const int32_t places = std::max(InfosBase().NombrePlacesParJour, 1);
    const int32_t premiere = o.Entier(PremiereHeure), derniere = o.Entier(DerniereHeure);
    return !OptionsPlanningAbsencesInvalides() && o.Entier(RessourcesParGrille) >= 1 &&
           o.Entier(RessourcesParGrille) <= 999 && o.Entier(DiviseurSeuilBloc) >= 1 && premiere >= 0 &&
           premiere <= derniere && derniere < places;
}

// Derives the page layout from the options, the page size in device units and the footer height F.
// Grid coordinates leave the margins out: they start from 0 inside them. Counts and divisors are
// raised to at least 1, so no division by zero arises even from unchecked options.
TGeometriePlanningAbsences CalculerGeometriePlanningAbsences(const TOptionsPlanningAbsences& o, int32_t Pw,
                                                             int32_t Ph, int32_t F)
{
    TGeometriePlanningAbsences g;
    const bool portrait = o.Drapeau(Portrait);
    const bool heures = o.Drapeau(HeuresEnAbscisse);
    // Hours across give 0 in portrait and 1 in landscape, resources across 2 and 3. The shared
    // state's Disposition is numbered differently, so the two must not be exchanged.
    g.Disposition = uint8_t((heures ? 0 : 2) + (portrait ? 0 : 1));
    const int32_t travers = portrait ? 195 : 297, bas = portrait ? 297 : 195;
    g.MargeGauche = ConvertirAbs(o.Entier(MargeGauche), Pw, travers);
    g.MargeDroite = ConvertirAbs(o.Entier(MargeDroite), Pw, travers);
    g.MargeHaut = ConvertirAbs(o.Entier(MargeHaut), Ph, bas);
    g.MargeBas = ConvertirAbs(o.Entier(MargeBas), Ph, bas);
    g.W = Pw - g.MargeGauche - g.MargeDroite;
    g.F = F;
    g.G = Ph - g.MargeHaut - g.MargeBas - F;
    g.C = std::max(o.Entier(RessourcesParGrille), 1);
    g.P = std::max(o.Entier(DerniereHeure) - o.Entier(PremiereHeure) + 1, 1);
    const int32_t diviseur = std::max(o.Entier(DiviseurSeuilBloc), 1);
    const int32_t n = ConvertirAbs(o.Entier(LargeurTitreLignes), Pw, travers);
    // The title size is kept below the space available, leaving at least one unit for the cells: a
    // width of 1200 in a W of 1000 becomes 999.
    g.N = heures ? (n < g.W ? n : g.W - 1) : (n < g.G ? n : g.G - 1);
    // Fixed fractions of the usable height place the bands from top to bottom. With G at 2340 in
    // portrait, the title height is 47, the column titles start at 130 and the grid at 180.
    g.HauteurTitre = portrait ? g.G / 49 : g.G / 39;
    g.HautTitresColonnes = g.G / 18;
    g.GT = g.G / 13;
    if (heures) {
        g.XTitreLigne = g.N / 10;
        g.GL = g.N;
        g.CW = (g.W - g.N) / g.P;
        g.RH = (g.G - g.GT) / g.C;
        // The right and bottom edges are rebuilt from whole cells because the cell sizes are
        // rounded down. With W 1900, N 300 and 36 places, CW is 44 and GR is 300 + 1584 = 1884
        // rather than 1900, so the frame meets the last cell.
        g.GR = g.GL + g.CW * g.P;
        g.GB = g.GT + g.RH * g.C;
        g.Espacement = g.RH / diviseur;
    } else {
        g.GL = g.W / 26;
        g.CW = (g.W - g.W / 26) / g.C;
        g.RH = (g.G - g.GT) / g.P;
        g.GR = g.GL + g.CW * g.C;
        g.GB = g.GT + g.RH * g.P;
        g.Espacement = g.CW / diviseur;
    }
    return g;
}

// Turns a resource's lines into blocks in two passes. The first clips each line to the places
// `debut` to `fin` (excluded) and gathers overlapping lines into groups; the second makes a block
// of each line and shares the group's width between them. Lines without a course, or ending before
// they start, are ignored. An empty result means nothing to draw, which RessourcesPlanningAbsences
// uses as its test.
std::vector<TBlocPlanning> ConstruireBlocsRessource(const std::vector<TLignePlanning>& lignes, uint8_t genre,
                                                    uint32_t ressource, int32_t debut, int32_t fin, uint32_t D,
                                                    uint32_t placesSemaine)
{
    struct TLigne {
        uint32_t Premiere = 0, Longueur = 0;
        std::vector<std::pair<uint32_t, uint32_t>> Occurrences; // (course, index in `lignes`)
    };
    std::vector<TLigne> groupes;
    D = std::max(D, 1u);
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TLignePlanning& l = lignes[i];
        if (l.Genre != genre || l.Ressource != ressource || l.Cours == 0 || l.PlaceFin < l.PlaceDebut)
            continue;
        uint32_t a = l.PlaceDebut, c = l.PlaceFin;
        if (int32_t(c % D) < debut || int32_t(a % D) >= fin)
            continue;
        // Places count through the week, so the range is applied from the first place of the
        // line's day. With D 40 and a range of 4 to 20, a line on 82 to 102 has base 80 and is
        // clipped to 84 to 99.
        const uint32_t base = a - a % D;
        a = std::max(a, base + uint32_t(debut));
        c = std::min(c, base + uint32_t(fin) - 1);
        // Two lines overlap when they share at least one place. A line that starts just where a
        // group ends opens its own group and keeps the full width.
        auto g = std::find_if(groupes.begin(), groupes.end(),
                              [&](const TLigne& x) { return c >= x.Premiere && a < x.Premiere + x.Longueur; });
        if (g != groupes.end()) {
            // The new end is computed before Premiere changes, since Longueur counts from the old
            // start. A group on 84 to 87 joined by a line on 86 to 91 gives f = 92 and a length of
            // 8.
            const uint32_t f = std::max(c + 1, g->Premiere + g->Longueur);
            g->Premiere = std::min(g->Premiere, a);
            g->Longueur = f - g->Premiere;
            g->Occurrences.push_back({l.Cours, uint32_t(i)});
        } else if (c + 1 <= placesSemaine) {
            groupes.push_back({a, c - a + 1, {{l.Cours, uint32_t(i)}}});
        }
    }
    std::vector<TBlocPlanning> resultat;
    for (const TLigne& g : groupes) {
        std::vector<TBlocPlanning> blocs;
        const uint32_t n = uint32_t(g.Occurrences.size());
        for (uint32_t k = 0; k < n; ++k) {
            const TLignePlanning& l = lignes[g.Occurrences[k].second];
            TBlocPlanning b;
            b.Cours = l.Cours;
            // The original line is clipped again, this time to the group, whose bounds already lie
            // within the printed range.
            b.Debut = std::max(l.PlaceDebut, g.Premiere);
            const uint32_t derniere = std::min(l.PlaceFin, g.Premiere + g.Longueur - 1);
            b.Duree = derniere >= b.Debut ? derniere - b.Debut + 1 : 0;
            // No start hour is asked for at the very beginning of a day, nor an end hour when the
            // block reaches the day's end.
            b.DebutAffiche = b.Debut % D != 0;
            b.FinAffichee = (b.Debut + b.Duree) % D != 0;
            // A first arrangement, one column per course counted from 1; RepartirEnColonnes then
            // works on the blocks of groups of two or more.
            b.Colonne = k + 1;
            b.NombreColonnes = n;
            // Places of the group left free before and after the block: in a group on 84 to 91, a
            // course on 86 to 87 has 2 before and 4 after.
            b.Avant = b.Debut - g.Premiere;
            b.Apres = g.Premiere + g.Longueur - (b.Debut + b.Duree);
            blocs.push_back(b);
        }
        if (n >= 2) {
            MarquerHorairesDesBlocs(blocs, HorairesDiscontinus(EtatPlanning()));
            RepartirEnColonnes(blocs, D);
        }
        resultat.insert(resultat.end(), blocs.begin(), blocs.end());
    }
    return resultat;
}

// Tests each printed place against the single week holding the day's date, taken as at least 1.
// Journee.Jour counts from 0: with day 2, D 40 and `debut` 4, index 0 stands for week place 84.
// The result holds indexes from `debut`, not week places.
std::vector<int32_t> PlacesIndisponiblesAbs(uint8_t genre, uint32_t ressource, const TJourneePlanningAbsences& journee,
                                            int32_t debut, int32_t fin)
{
    const uint32_t D = PlacesParJourAbs();
    const int32_t semaine = std::max(SemaineDeLaDate(journee.Date), 1);
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DeA(semaine, semaine);
    std::vector<int32_t> places;
    for (int32_t i = 0; debut + i < fin; ++i)
        if (RessourceIndisponibleALaPlace(genre, ressource, semaines, false,
                                          uint32_t(journee.Jour) * D + uint32_t(debut + i)))
            places.push_back(i);
    return places;
}

// Finds one size for the names of the whole print, so that it does not vary from page to page. The
// room matches the one used when the titles are drawn, with 6 units set aside when the width
// allows. Names are measured without the head count; the drawing cuts a title that is still too
// long.
int32_t AjusterPoliceNomsRessources(const std::vector<std::pair<uint8_t, uint32_t>>& ressources,
                                    const TGeometriePlanningAbsences& g, int32_t taille, int32_t minimum)
{
    const int32_t place = g.HeuresEnTravers() ? (g.N > 6 ? g.N - 6 : g.N) : (g.CW > 6 ? g.CW - 6 : g.CW);
    QStringList noms;
    for (const auto& [genre, ressource] : ressources)
        noms << QString::fromStdString(genre == 3 ? NomPartie(ressource, 0) : NomClasse(ressource));
    return HauteurPoliceNomsAjustee(noms, place, taille, minimum);
}

// Lists the resources to print in the order of the lines. Lines of the same resource must follow
// one another, as a new resource is recognised by comparison with the previous line. With parts
// shown, a class without blocks is kept as a heading, provided that one of its parts is kept after
// it.
std::vector<std::pair<uint8_t, uint32_t>> RessourcesPlanningAbsences(const std::vector<TLignePlanning>& lignes,
                                                                     bool parParties, int32_t debut, int32_t fin,
                                                                     uint32_t D)
{
    std::vector<std::pair<uint8_t, uint32_t>> liste;
    // The class kept without blocks above its parts, until one of them is kept.
    bool provisoire = false;
    uint32_t classeProvisoire = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const TLignePlanning& l = lignes[i];
        if (i > 0 && lignes[i - 1].Genre == l.Genre && lignes[i - 1].Ressource == l.Ressource)
            continue;
        const bool avecBlocs =
            !ConstruireBlocsRessource(lignes, l.Genre, l.Ressource, debut, fin, D, D * 7).empty();
        const bool classe = l.Genre != 3;
        if (!avecBlocs && !(parParties && classe))
            continue;
        // The heading still waiting is dropped when the next resource kept is not one of its
        // parts. If class 5 has no blocks, a part of class 5 confirms it, while class 6 removes it
        // before being added itself.
        if (provisoire && !(l.Genre == 3 && l.Classe == classeProvisoire))
            liste.pop_back();
        provisoire = !avecBlocs;
        classeProvisoire = l.Ressource;
        if (liste.empty() || liste.back() != std::make_pair(l.Genre, l.Ressource))
            liste.push_back({l.Genre, l.Ressource});
        if (l.Genre == 3)
            provisoire = false;
    }
    // The last class may still be waiting for a part when the lines run out.
    if (provisoire && !liste.empty())
        liste.pop_back();
    return liste;
}

// Places a block along the hours by its offset from the first printed place, and across them by
// its column and the number of columns it spans. `r` is the resource's position on the page, from
// 0. Column and count are raised to at least 1, so a block without columns fills the whole cell.
TRectanglePlanning RectangleBlocCours(const TBlocPlanning& b, const TGeometriePlanningAbsences& g, int32_t r,
                                      int32_t debut, uint32_t D)
{
    D = std::max(D, 1u);
    const int32_t e = std::max(int32_t(b.Debut % D) - debut, 0);
    const int32_t e2 = e + std::min(g.P, int32_t(b.Duree));
    const int32_t k = int32_t(std::max(b.Colonne, 1u)), n = int32_t(std::max(b.NombreColonnes, 1u));
    const int32_t s = int32_t(std::max(b.Etendue, 1u));
    TRectanglePlanning rect;
    if (g.HeuresEnTravers()) {
        rect.X1 = g.GL + e * g.CW;
        rect.X2 = g.GL + e2 * g.CW;
        rect.Y1 = g.GT + r * g.RH + g.RH * (k - 1) / n;
        // The far edge is measured back from the cell's end, so rounding leaves no gap and the
        // last column ends on the border. With RH 100 and 3 columns, the blocks run 0 to 34, 33 to
        // 67 and 66 to 100.
        rect.Y2 = g.GT + (r + 1) * g.RH - g.RH * (n - k) / n;
        rect.Y2 = rect.Y1 + (rect.Y2 - rect.Y1) * s;
    } else {
        rect.Y1 = g.GT + e * g.RH;
        rect.Y2 = g.GT + e2 * g.RH;
        rect.X1 = g.GL + r * g.CW + g.CW * (k - 1) / n;
        rect.X2 = g.GL + (r + 1) * g.CW - g.CW * (n - k) / n;
        rect.X2 = rect.X1 + (rect.X2 - rect.X1) * s;
    }
    return rect;
}

// The order of the tests is the priority: a coloured background wins even when all contents are
// hidden, then coloured text asks for white, and light yellow comes last.
uint32_t FondBlocPlanningAbsences(const TOptionsPlanningAbsences& o, uint32_t couleurMatiere)
{
    if (o.Drapeau(FondCouleur))
        return couleurMatiere;
    if (o.Drapeau(TexteCouleur))
        return 0xFFFFFF;
    if (o.Drapeau(FondGris) || ToutMasqueAbs(o))
        return JauneClairAbs;
    return 0xFFFFFF;
}

// Runs the whole print and returns the page count. It expects options accepted by
// OptionsPlanningAbsencesImprimables, and it overwrites the shared state, where the drawing and
// text functions find their settings.
int32_t ExecuterImpressionPlanningAbsences(const TJourneePlanningAbsences& journee, ProgressionImpression* progression)
{
    TImpressionAbs p;
    p.Journee = &journee;
    p.Progression = progression;
    p.O = OptionsPlanningAbsences();
    const TOptionsPlanningAbsences& o = p.O;
    TEtatPlanning& e = EtatPlanning();
    TVokPrinter& imprimante = VokPrinter();
    // The orientation is set before the document opens and before the page width and height are
    // read, as the layout is computed from them.
    imprimante.SetOrientation(o.Drapeau(Portrait) ? 0 : 1);
    imprimante.Title = TraduireCle("WinPrPlaImpressiondesplannings");
    OuvrirDocumentPlanning();
    e.ApercuRedessiner = false;
    e.FamillePlanning = 3;

    p.Debut = o.Entier(PremiereHeure);
    p.Fin = o.Entier(DerniereHeure) + 1;
    const int32_t Pw = imprimante.PageWidth(), Ph = imprimante.PageHeight();
    // The shared state converted by the planning rules (margins, fonts).
    e.MargeGauche = o.Entier(MargeGauche);
    e.MargeHaut = o.Entier(MargeHaut);
    e.MargeDroite = o.Entier(MargeDroite);
    e.MargeBas = o.Entier(MargeBas);
    e.DecalageGauche = 0;
    e.PremiereHeure = p.Debut;
    e.FinHeures = p.Fin;
    e.NombreHeures = p.Fin - p.Debut;
    e.HauteurPolice = o.Entier(TailleStandard);
    e.HauteurPoliceMin = o.Entier(TailleMinimale);
    e.LargeurColonneNoms = o.Entier(LargeurTitreLignes);
    e.HauteurPoliceNoms = o.Entier(TailleStandardLegende);
    e.HauteurPoliceNomsMin = o.Entier(TailleMinimaleLegende);
    e.SeuilBloc = std::max(o.Entier(DiviseurSeuilBloc), 1);
    e.ReductionRapide = o.Drapeau(PrioriteVitesse);
    e.FondCouleurBloc = o.Drapeau(FondCouleur);
    e.TexteCouleurBloc = o.Drapeau(TexteCouleur);
    e.FondClair = o.Drapeau(FondGris);
    e.SansCouleur = o.Drapeau(SansCouleur);
    e.EnteteDate = o.Drapeau(DateEtHeure);
    e.EntetePage = o.Drapeau(NumeroDePage);
    e.HorairesSurLaGrille = o.Drapeau(HorairesSurGrille);
    // A single printed place has no hour axis, so its hours are written in the courses whatever
    // the option says.
    e.HorairesDansLesCours = o.Drapeau(HorairesDansCours) || p.Fin - p.Debut == 1;
    e.Indisponibilites = o.Drapeau(Indisponibilites);
    e.PlanningsEnLargeur = e.PlanningsEnHauteur = 1;
    // Margins and font sizes are in stored units up to here and in device units afterwards, so the
    // sizes kept in `p` and the footer's width must be read after this call.
    ConvertirEnUnitesImprimante(e, true, o.Drapeau(Portrait) == false, Pw, Ph, 96);
    p.TailleCours = std::max(e.HauteurPolice, 1);
    p.TailleNoms = std::max(e.HauteurPoliceNoms, 1);
    imprimante.Canvas().Font.setFamily(QString::fromStdString(o.Texte(NomPolice)));
    DefinirHauteurPolice(p.TailleCours);

    const int32_t W = Pw - e.MargeGauche - e.MargeDroite;
    const int32_t avantPied = Ph - e.MargeHaut - e.MargeBas;
    // The footer is measured along the longer side, the height in portrait and the width in
    // landscape. It comes before the geometry, which takes F off the grid's height.
    const int32_t F = HauteurTitrePlanning(o.Drapeau(Portrait) ? avantPied : W, QString::fromStdString(o.Texte(PiedDePage)));
    p.Geo = CalculerGeometriePlanningAbsences(o, Pw, Ph, F);
    const TGeometriePlanningAbsences& g = p.Geo;
    // This numbering puts portrait at 0 and 1 and landscape at 2 and 3, with the odd values for
    // hours across; it is not the one held in p.Geo.
    e.Disposition = uint8_t(g.HeuresEnTravers() ? (o.Drapeau(Portrait) ? 1 : 3) : (o.Drapeau(Portrait) ? 0 : 2));
    e.LargeurUtile = W;
    e.HauteurUtile = avantPied;
    e.HauteurTitre = g.HauteurTitre;
    e.HauteurLigneTitre = g.HauteurTitre;
    e.OrigineX = g.GL;
    e.OrigineY = g.GT;
    e.LargeurUnite = g.CW;
    e.HauteurUnite = g.RH;
    e.BordDroit = g.GR;
    e.BordBas = g.GB;
    e.XColonneNoms = 0;
    e.YBandeHeures = g.GT;
    e.YTexteHeures = g.GT - g.HauteurTitre;
    e.XLimite = g.GR - W / 5;
    e.MaxCoursParGroupe = 15;
    e.GenreImprime = 2;
    ChargerContenusAbs(e, o);
    p.Mesure = MesureImprimante();

    const uint32_t D = PlacesParJourAbs();
    p.Ressources = RessourcesPlanningAbsences(journee.Lignes, journee.ParParties, p.Debut, p.Fin, D);
    p.TailleNoms = AjusterPoliceNomsRessources(p.Ressources, g, p.TailleNoms, std::max(e.HauteurPoliceNomsMin, 1));
    e.HauteurPoliceNoms = p.TailleNoms;
    DefinirHauteurPolice(p.TailleCours);
    const size_t total = p.Ressources.size();
    int32_t j = 0;
    size_t debutPage = 0;
    bool pageOuverte = false;
    for (size_t i = 0; i < total; ++i) {
        if (p.Interrompu())
            break;
        const auto [genre, ressource] = p.Ressources[i];
        ++j;
        // `j` is the position on the current page, from 1 to C, and goes back to 0 at its end.
        // With 3 per grid, 7 resources fill pages of 3, 3 and 1. The second test is needed for C =
        // 1, where j % 1 is always 0.
        if (j % g.C == 1 || g.C == 1) {
            TitreGrilleAbs(p);
            CadreGrilleAbs(p);
            debutPage = i;
        }
        pageOuverte = true;
        TitreRessourceDessineAbs(p, genre, ressource, j - 1);
        if (e.Indisponibilites)
            DessinerIndisponibilitesAbs(p, genre, ressource, j - 1);
        DessinerBlocsCoursAbs(p, genre, ressource, j - 1);
        // Drawing the blocks may have been cut short, so this check comes before the page is ended
        // as if complete.
        if (p.Interrompu())
            break;
        if (j == g.C || i + 1 == total) {
            FinDePageAbs(p, i + 1 == total);
            pageOuverte = false;
            j = 0;
            // A redraw request starts the page just ended again, taking back its number. `i` is
            // set one before the page's first resource because the loop adds 1; for the first page
            // the unsigned value wraps round and comes back to 0.
            if (e.ApercuRedessiner) {
                e.ApercuRedessiner = false;
                --p.Pages;
                i = debutPage - 1;
            }
        }
    }
    if (!p.Arret && pageOuverte)
        FinDePageAbs(p, true);
    FermerDocumentPlanning(!p.Arret, !p.Arret);
    return p.Pages;
}

// Returns false after a message when the options are unusable or nothing would be drawn. True
// means that the print was launched, even if the user then stopped it. `surApercu` chooses just
// the text of the wait window here.
bool ImprimerPlanningCoursNAyantPasLieu(const TJourneePlanningAbsences& journee, bool surApercu)
{
    const TOptionsPlanningAbsences& o = OptionsPlanningAbsences();
    auto informer = [](const char* cle) {
        AfficherMessage(true, TraduireCle(cle), std::string(), true, 0, BoutonsMessage::OK, 0);
    };
    if (!OptionsPlanningAbsencesImprimables(o)) {
        informer("WinPrPlnOptionsInvalides");
        return false;
    }
    const uint32_t D = PlacesParJourAbs();
    // Lines alone are not enough: they may all fall outside the printed hours. The same selection
    // as in the print is therefore made beforehand, with the end excluded, so that no document is
    // opened for nothing.
    if (journee.Lignes.empty() ||
        RessourcesPlanningAbsences(journee.Lignes, journee.ParParties, o.Entier(PremiereHeure),
                                   o.Entier(DerniereHeure) + 1, D)
            .empty()) {
        informer("WinPrPlnAucuneDonnee");
        return false;
    }
    ExecuterSousPatienceImp(TraduireCle(surApercu ? "WinPrPlaVeuillezPatienter" : "WinPrPlaImpressionEnCours"),
                            [&](ProgressionImpression& progression) {
                                ExecuterImpressionPlanningAbsences(journee, &progression);
                            },
                            false, true);
    return true;
}
