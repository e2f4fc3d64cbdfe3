/*
 * Prints, per page, one grid for each ticked open day side by side, with a row per class or part
 * and a yellow block over each stretch it spends without a course. The entry point builds the
 * entries once to refuse an empty print, then the print proper builds them again, cuts their row
 * numbers into pages and draws. Entries, geometry and drawing all use the same order of ticked
 * days, so an entry's Jour is also its grid index. The print works through the shared planning
 * state and the printer canvas, whose font, pen and brush carry over from one step to the next.
 */
#include "printing/plannings/WinPrSpe.h"

#include "absences/WinAbsen.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/PartiesDeClasse.h"
#include "placement/studyhalls/Permanences.h"
#include "printing/ProgressionImpression.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/AxeHeuresPlanning.h"
#include "printing/plannings/CadrePagePlanning.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/plannings/WinPrPla.h"
#include "settings/InfosBase.h"

#include <QtGui/QColor>

#include <algorithm>
#include <map>
#include <tuple>

namespace win_pr_spe {

// The dialog edits kind 1 of the special options.
constexpr size_t K = 1;

// At least 1, because the result serves as a divisor in the modulo operations and as the length of
// a day when places are numbered through the week.
uint32_t PlacesJourSpe()
{
    return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
}

// The ticked open days, as (day of the school week from 0, position among the open days).
std::vector<std::pair<int32_t, int32_t>> JoursCochesSpe(const TOptionsPlanningSpecial& o)
{
    // The index in this list is the grid index and the value stored in Jour. The second number of
    // a pair is what locates the day's places: position 2 with 10 places a day starts at place 20.
    std::vector<std::pair<int32_t, int32_t>> jours;
    for (int32_t d = 0; d < 7; ++d)
        if (o.Jours[size_t(d)][K] && InfosBase().JoursOuvres[size_t(d)])
            jours.push_back({d, PositionJourOuvre(d)});
    return jours;
}

// Scales a length given on a side of `unites` to that side's `pixels`, rounding down: 10 on a side
// of 195 printed over 4000 pixels gives 205. Negative settings count as 0, and the product is made
// in 64 bits so that it cannot overflow.
int32_t ConvertirSpe(int32_t valeur, int32_t pixels, int32_t unites)
{
    return int32_t(int64_t(std::max(valeur, 0)) * pixels / unites);
}

} // namespace win_pr_spe

using namespace win_pr_spe;

// Gives the text "name (count)". The full-name option changes only the names of parts; a class has
// a single form here. The totals row returns first, as it has no resource to look up.
QString NomLigneClassesSansCours(const TPlageClassesSansCours& r, bool nomComplet)
{
    if (r.Totaux)
        return QString::fromStdString(TraduireCle("WinPrSpeTotaux"));
    std::string nom, effectif;
    if (r.Partie != 0) {
        nom = NomPartie(r.Partie, nomComplet ? 2 : 0);
        effectif = TexteEffectifPartie(r.Partie);
    } else {
        nom = NomClasse(r.Classe);
        effectif = TexteEffectifClasse(r.Classe);
    }
    // An empty text, "0" and "-" all count as no entered number. Without student management the
    // row then shows "-" rather than a misleading 0.
    if (effectif.empty() || effectif == "0" || effectif == "-") {
        // A count left at 0 shows the computed one when the base counts its students.
        if (InfosBase().GestionEleves)
            effectif = std::to_string(r.Partie != 0 ? EffectifCalculeDe(3, r.Partie) : EffectifCalculeDe(2, r.Classe));
        else
            effectif = "-";
    }
    return QString::fromStdString(nom + " (" + effectif + ")");
}

// `mesure` gives the text width at a height and may leave the canvas font at the last height
// tried, so the caller sets the returned height itself.
int32_t HauteurPoliceTotaux(int32_t taille, int32_t hauteurLigne, int32_t largeur,
                            const std::function<int32_t(int32_t)>& mesure)
{
    int32_t h = std::max(taille, 1);
    // A row lower than the text halves the size once before the width is looked at: size 40 in a
    // row of 30 starts from 20, then goes down one by one until the text leaves 2 units free.
    if (hauteurLigne < h)
        h /= 2;
    while (h > 2 && mesure(h) > largeur - 2)
        --h;
    // Size 1, or a size 3 halved to 1, comes back up to the floor of 2, even if the text is still
    // too wide.
    return std::max(h, 2);
}

int32_t HautTitrePageClassesSansCours(const TGeometrieClassesSansCours& g, bool portrait, int32_t hauteurTexte)
{
    return portrait ? g.HauteurTitre + hauteurTexte / 2 : g.HauteurTitre;
}

// Returns the entries sorted by row, with Ligne numbered from 0 without gaps. The page cut and the
// drawing both depend on that order. An entry is a range of one resource, a resource without any
// range, or the totals of one day.
std::vector<TPlageClassesSansCours> ConstruirePlagesClassesSansCours(const TPermanence& permanence,
                                                                    const TOptionsPlanningSpecial& o)
{
    std::vector<TPlageClassesSansCours> plages;
    const uint32_t D = PlacesJourSpe();
    const uint32_t debut = uint32_t(std::max(o.PremiereHeure[K], 0)), fin = uint32_t(std::max(o.DerniereHeure[K], 0)) + 1;
    const auto jours = JoursCochesSpe(o);
    for (size_t j = 0; j < jours.size(); ++j) {
        const uint32_t decalage = uint32_t(jours[j].second) * D;
        for (uint32_t p = 0; p < D;) {
            TPlagePermanence* plage = permanence.PlageALaPlace(decalage + p);
            // Only a range that starts exactly at this place is taken, so one already under way is
            // not entered a second time. A zero length is stepped over by one place, otherwise the
            // loop would never advance.
            if (plage == nullptr || plage->Place() != decalage + p || plage->Duree() == 0) {
                ++p;
                continue;
            }
            const uint32_t premiere = plage->Place(), derniere = plage->Place() + plage->Duree() - 1;
            // A range must lie wholly within the printed hours; it is dropped, not cut, when it
            // sticks out. With 10 places a day and hours 2 to 7, the day at position 1 keeps 12 to
            // 17, so a range 11 to 13 gives nothing.
            if (premiere >= debut + decalage && derniere < fin + decalage) {
                for (int32_t rang = 0; rang < int32_t(plage->NombreRessources()); ++rang) {
                    uint8_t genre = 0;
                    uint32_t ressource = 0;
                    if (!plage->RessourceDeRang(rang, genre, ressource))
                        continue;
                    TPlageClassesSansCours r;
                    // The grid index, not the position among the open days: if only the third open
                    // day is ticked, Jour is 0 while the places start at twice the day length.
                    r.Jour = uint8_t(j);
                    r.Classe = genre == 3 ? ClasseDePartie(ressource) : ressource;
                    r.Partie = genre == 3 ? ressource : 0;
                    r.NombreClasses = plage->NombreClasses();
                    // Each resource of the range carries the student count of the whole range,
                    // which the totals row relies on.
                    r.NombreEleves = plage->NombreEleves();
                    r.PlaceDebut = premiere;
                    r.PlaceFin = derniere;
                    plages.push_back(r);
                }
            }
            p += plage->Duree();
        }
    }
    // Resources without a kept range on the ticked days get a nameable row with no block. The
    // search also covers the entries just added, so a resource met twice gets one row.
    if (o.ImprimerToutOcc[K]) {
        int32_t index = -1;
        uint8_t genre = 0;
        uint32_t ressource = 0;
        while (permanence.RessourceSuivante(index, genre, ressource)) {
            const uint32_t classe = genre == 3 ? ClasseDePartie(ressource) : ressource;
            const uint32_t partie = genre == 3 ? ressource : 0;
            if (std::none_of(plages.begin(), plages.end(),
                             [&](const auto& r) { return r.Classe == classe && r.Partie == partie; })) {
                TPlageClassesSansCours r;
                r.Classe = classe;
                r.Partie = partie;
                r.SansPlage = true;
                plages.push_back(r);
            }
        }
    }
    // One entry per ticked day, all falling on the same last row, so that each grid finds its own
    // totals entry when it is drawn.
    if (o.ImprimerTotaux[K])
        for (size_t j = 0; j < jours.size(); ++j) {
            TPlageClassesSansCours r;
            r.Jour = uint8_t(j);
            r.Totaux = true;
            plages.push_back(r);
        }
    // Rows by class name, then part name; the totals row last.
    const auto cle = [](const TPlageClassesSansCours& r) {
        // The identifiers follow the names so that two classes with the same name do not mix their
        // rows. An empty part name puts the class's own row before those of its parts.
        return std::make_tuple(r.Totaux, r.Totaux ? std::string() : NomClasse(r.Classe), r.Classe,
                               r.Partie == 0 ? std::string() : NomPartie(r.Partie, 0), r.Partie, r.PlaceDebut);
    };
    std::stable_sort(plages.begin(), plages.end(), [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
    // Needs the sort above, as only neighbours are compared. Two ranges of a class, one of its
    // part and a totals entry get rows 0, 0, 1 and 2.
    uint32_t ligne = 0;
    for (size_t i = 0; i < plages.size(); ++i) {
        if (i > 0 && (plages[i].Totaux != plages[i - 1].Totaux || plages[i].Classe != plages[i - 1].Classe ||
                      plages[i].Partie != plages[i - 1].Partie))
            ++ligne;
        plages[i].Ligne = ligne;
    }
    return plages;
}

// Gives the number of rows of each page: 25 rows at 10 a page give 10, 10 and 5, and no rows give
// no page. The minimum of 1 per page keeps the loop going down to its end.
std::vector<uint32_t> PagesClassesSansCours(uint32_t lignes, uint32_t parPage)
{
    std::vector<uint32_t> pages;
    parPage = std::max(parPage, 1u);
    for (uint32_t reste = lignes; reste > 0; reste -= std::min(reste, parPage))
        pages.push_back(std::min(reste, parPage));
    return pages;
}

// Works from the raw options, with `Pw` and `Ph` the page size and `F` the height kept for the
// footer. Divisions round down, so the grids may end slightly short of the space available.
TGeometrieClassesSansCours CalculerGeometrieClassesSansCours(const TOptionsPlanningSpecial& o, int32_t Pw, int32_t Ph,
                                                             int32_t F)
{
    TGeometrieClassesSansCours g;
    const bool portrait = o.Portrait[K];
    g.Grilles = int32_t(JoursCochesSpe(o).size());
    const int32_t travers = portrait ? 195 : 297, bas = portrait ? 297 : 195;
    g.MargeGauche = ConvertirSpe(o.MargeGauche[K], Pw, travers);
    g.MargeDroite = ConvertirSpe(o.MargeDroite[K], Pw, travers);
    g.MargeHaut = ConvertirSpe(o.MargeHaut[K], Ph, bas);
    g.MargeBas = ConvertirSpe(o.MargeBas[K], Ph, bas);
    g.NW = ConvertirSpe(o.LargeurTitreLignes[K], Pw, travers);
    // No ticked day gives no grid: the caller refuses the print before anything divides by it.
    g.W = g.Grilles > 0 ? (Pw - g.NW - g.MargeGauche - g.MargeDroite) / g.Grilles : 0;
    g.G = Ph - g.MargeHaut - g.MargeBas - F;
    // Both hours are included: 2 to 7 makes 6 columns. The minimum of 1 protects the division that
    // gives the column width.
    g.P = std::max(o.DerniereHeure[K] + 1 - o.PremiereHeure[K], 1);
    // The totals row adds to the resources of a grid instead of taking the place of one. It counts
    // as an ordinary row when the pages are cut.
    g.R = std::max(o.RessourcesParGrille[K], 1) + (o.ImprimerTotaux[K] ? 1 : 0);
    // Landscape moves the day titles and the grid top down by one more title height. A usable
    // height of 1950 gives a title of 50, day titles at 158 and a grid top at 200.
    g.HauteurTitre = portrait ? g.G / 69 : g.G / 39;
    g.HautTitresJours = portrait ? g.G / 18 : g.G / 18 + g.HauteurTitre;
    g.GT = portrait ? g.G / 13 : g.G / 13 + g.HauteurTitre;
    // The 8 units are the gap left of the grid, added back in GR: a width of 808 for 10 columns
    // gives columns of 80 and a right edge at 808.
    g.CW = std::max(g.W - 8, 0) / g.P;
    g.RH = (g.G - g.GT) / g.R;
    g.GR = 8 + g.CW * g.P;
    g.GB = g.GT + g.RH * g.R;
    return g;
}

int32_t ExecuterImpressionClassesSansCours(const TPermanence& permanence, ProgressionImpression* progression)
{
    // The options are copied, so the whole print keeps the same settings.
    const TOptionsPlanningSpecial o = OptionsPlanningSpecial();
    TEtatPlanning& e = EtatPlanning();
    TVokPrinter& imprimante = VokPrinter();
    // The orientation comes before the page size is read, since width and height depend on it.
    imprimante.SetOrientation(o.Portrait[K] ? 0 : 1);
    imprimante.Title = TraduireCle("WinPrSpeImpressiondesplannings");
    OuvrirDocumentPlanning();
    e.ApercuRedessiner = false;
    e.FamillePlanning = 4;
    e.EnteteDate = false;
    e.EntetePage = true;
    e.BlocsVides = true;
    e.HauteurPolice = 8;
    e.HauteurPoliceMin = 6;
    e.HauteurPoliceNoms = e.HauteurPoliceNomsMin = 6;
    e.MargeGauche = o.MargeGauche[K];
    e.MargeHaut = o.MargeHaut[K];
    e.MargeDroite = o.MargeDroite[K];
    e.MargeBas = o.MargeBas[K];
    e.LargeurColonneNoms = o.LargeurTitreLignes[K];
    e.DecalageGauche = 0;
    const int32_t Pw = imprimante.PageWidth(), Ph = imprimante.PageHeight();
    // From here on the margins in the state are in printer units, which the subtractions from the
    // page size below need. The geometry converts its own from the options.
    ConvertirEnUnitesImprimante(e, true, !o.Portrait[K], Pw, Ph, 96);
    const int32_t taille = std::max(e.HauteurPolice, 1), tailleNoms = std::max(e.HauteurPoliceNoms, 1);
    imprimante.Canvas().Font.setFamily(QString::fromStdString(o.NomPolice[K]));
    DefinirHauteurPolice(taille);
    const int32_t avantPied = Ph - e.MargeHaut - e.MargeBas;
    const int32_t F = HauteurTitrePlanning(o.Portrait[K] ? avantPied : Pw - e.MargeGauche - e.MargeDroite,
                                           QString::fromStdString(o.PiedDePage[K]));
    const TGeometrieClassesSansCours g = CalculerGeometrieClassesSansCours(o, Pw, Ph, F);
    e.LargeurUtile = Pw - e.MargeGauche - e.MargeDroite;
    e.HauteurUtile = avantPied;
    e.PremiereHeure = o.PremiereHeure[K];
    e.FinHeures = o.DerniereHeure[K] + 1;
    e.NombreHeures = g.P;
    e.HauteurTitre = e.HauteurLigneTitre = g.HauteurTitre;
    e.XLimite = g.GR - g.W / 5;
    TitreLibrePlanningSpecial() = QString::fromStdString(o.PiedDePage[K]);

    const std::vector<TPlageClassesSansCours> plages = ConstruirePlagesClassesSansCours(permanence, o);
    // The rows are numbered in order, so the last entry holds the highest number.
    const uint32_t lignes = plages.empty() ? 0 : plages.back().Ligne + 1;
    const std::vector<uint32_t> pages = PagesClassesSansCours(lignes, uint32_t(g.R));
    const auto jours = JoursCochesSpe(o);
    const uint32_t D = PlacesJourSpe();
    const int32_t Q = std::max(InfosBase().NombrePlacesParHeure, 1);
    auto& c = imprimante.Canvas();
    int32_t compteur = 0;
    bool arret = false;
    uint32_t premiereLigne = 0;
    for (size_t page = 0; page < pages.size(); ++page) {
        // A stop is looked at between pages only, so a page begun is always finished.
        if (progression != nullptr && progression->Interrompu()) {
            arret = true;
            break;
        }
        const uint32_t n = pages[page];
        // The page title over all the grids.
        QString titre = QString::fromStdString(TraduireCle("WinPrspeCLASSESNAYANTPASCOURS"));
        if (!o.TitreDePage[K].empty())
            titre += QStringLiteral(" - ") + QString::fromStdString(o.TitreDePage[K]);
        c.Font.setBold(true);
        const int32_t largeurTout = g.GR * g.Grilles;
        // The measuring function must set the font height before it asks for the width, and the
        // height finally chosen is set again before writing.
        const int32_t ht = HauteurTitreAjustee(std::max(g.HauteurTitre, 1), largeurTout, 3, 2, [&](int32_t h) {
            DefinirHauteurPolice(h);
            return c.TextWidth(titre);
        });
        DefinirHauteurPolice(ht);
        EcrireTexte(g.NW + (largeurTout - c.TextWidth(titre)) / 2,
                    HautTitrePageClassesSansCours(g, o.Portrait[K], c.TextHeight(titre)), titre);
        for (size_t j = 0; j < jours.size(); ++j) {
            const int32_t x0 = g.GaucheGrille(int32_t(j));
            const int32_t gl = x0 + 8;
            std::string nomJour;
            NomJourOuvre(jours[j].second + 1, nomJour);
            // The day's date in the structure's week.
            const QString texteJour = QString::fromStdString(
                nomJour + " " +
                FormatDateTime("dd mmmm", DateDePlace(uint32_t(jours[j].second) * D, std::max(permanence.Semaine(), 1))));
            const int32_t hj = HauteurTitreAjustee(std::max(g.HauteurTitre, 1), g.GR, 5, 4, [&](int32_t h) {
                DefinirHauteurPolice(h);
                return c.TextWidth(texteJour);
            });
            DefinirHauteurPolice(hj);
            EcrireTexte(x0 + (g.GR - c.TextWidth(texteJour)) / 2, g.HautTitresJours - g.HauteurTitre, texteJour);
            c.Font.setBold(false);
            DefinirHauteurPolice(taille);
            e.OrigineX = gl;
            e.LargeurUnite = g.CW;
            e.YBandeHeures = g.GT;
            e.YTexteHeures = g.GT - g.HauteurTitre;
            DessinerHeuresParSequence(true, gl);
            c.Brush = QBrush(Qt::white);
            // The grid stops after the rows of this page, so a last page with fewer rows has no
            // empty ones below.
            const int32_t bas = g.GT + int32_t(n) * g.RH;
            DessinerRectangle(gl, g.GT, gl + g.CW * g.P, bas);
            // One line per full hour: 20 columns with 2 places an hour give 10 lines, the last on
            // the right edge.
            for (int32_t k = 1; k <= g.P / Q; ++k) {
                AllerA(gl + k * Q * g.CW, g.GT);
                TracerVers(gl + k * Q * g.CW, bas);
            }
            for (uint32_t l = 1; l < n; ++l) {
                AllerA(gl, g.GT + int32_t(l) * g.RH);
                TracerVers(gl + g.CW * g.P, g.GT + int32_t(l) * g.RH);
            }
            for (size_t i = 0; i < plages.size(); ++i) {
                const TPlageClassesSansCours& r = plages[i];
                if (r.Ligne < premiereLigne || r.Ligne >= premiereLigne + n)
                    continue;
                const int32_t y = g.GT + int32_t(r.Ligne - premiereLigne) * g.RH;
                // The row's name once, beside the first grid only.
                if (j == 0 && (i == 0 || plages[i - 1].Ligne != r.Ligne)) {
                    QString nom = NomLigneClassesSansCours(r, o.ImprimerNomComplet[K]);
                    c.Font.setBold(true);
                    DefinirHauteurPolice(tailleNoms);
                    LimiterPoliceAHauteur(nom, g.RH);
                    TronquerTexte(nom, std::max(g.NW - 6, 1));
                    EcrireTexte(6, y + (g.RH - c.TextHeight(nom)) / 2, nom);
                    c.Font.setBold(false);
                    DefinirHauteurPolice(taille);
                }
                if (r.SansPlage || r.Jour != j)
                    continue;
                if (r.Totaux) {
                    // One framed cell per distinct interval of the day, with its students.
                    std::map<std::pair<uint32_t, uint32_t>, uint32_t> intervalles;
                    // The search covers all the entries, including the rows of other pages. The
                    // first entry of an interval is kept and the others ignored, as they repeat
                    // the same count: three classes sharing a range of 75 students show 75, not
                    // 225.
                    for (const TPlageClassesSansCours& a : plages)
                        if (!a.Totaux && !a.SansPlage && a.Jour == j)
                            intervalles.emplace(std::make_pair(a.PlaceDebut, a.PlaceFin), a.NombreEleves);
                    for (const auto& [iv, eleves] : intervalles) {
                        // The week's place is brought back to a column of the printed hours. With
                        // 10 places a day and a first hour of 2, places 12 to 13 run from column 0
                        // to the edge of column 2.
                        const int32_t x1 = gl + (int32_t(iv.first % D) - e.PremiereHeure) * g.CW;
                        const int32_t x2 = gl + (int32_t(iv.second % D) + 1 - e.PremiereHeure) * g.CW;
                        c.Brush = QBrush(Qt::white);
                        DessinerRectangle(x1, y, x2, y + g.RH);
                        const QString t = QString::number(eleves);
                        DefinirHauteurPolice(HauteurPoliceTotaux(taille, g.RH, x2 - x1, [&](int32_t h) {
                            DefinirHauteurPolice(h);
                            return c.TextWidth(t);
                        }));
                        EcrireTexte((x1 + x2 - c.TextWidth(t)) / 2, y + (g.RH - c.TextHeight(t)) / 2, t);
                    }
                    DefinirHauteurPolice(taille);
                    c.Pen.setWidth(5);
                    AllerA(gl, y);
                    TracerVers(gl + g.CW * g.P, y);
                    AllerA(gl, y + g.RH);
                    TracerVers(gl + g.CW * g.P, y + g.RH);
                    // The thick lines are for the totals row alone; the pen goes back to 1 for the
                    // next grid's lines and frames.
                    c.Pen.setWidth(1);
                    continue;
                }
                const int32_t a = std::max(int32_t(r.PlaceDebut % D), e.PremiereHeure) - e.PremiereHeure;
                // A range that ends with the day gives a remainder of 0, which must be read as the
                // full day: with 10 places a day, last place 19 gives an end of 10. With 0 the
                // block would end before it starts.
                const int32_t finJour = int32_t((r.PlaceFin + 1) % D == 0 ? D : (r.PlaceFin + 1) % D);
                const int32_t b = std::min(e.FinHeures, finJour) - e.PremiereHeure;
                c.Brush = QBrush(QColor(255, 255, 0));
                VokCanvasDestination().FillRect(RectangleDePage(gl + a * g.CW, y, gl + b * g.CW, y + g.RH));
                c.Brush = Qt::NoBrush;
                DessinerCadre(gl + a * g.CW, y, gl + b * g.CW, y + g.RH);
            }
            c.Font.setBold(true);
        }
        c.Font.setBold(false);
        premiereLigne += n;
        DessinerCadrePage(compteur);
        NouvellePagePlanning(page + 1 == pages.size());
        // When a redraw is asked for, the page's row offset and count are taken back and the same
        // page is drawn again from the same entries. On the first page the unsigned index wraps
        // round and the loop's increment brings it back to 0.
        if (e.ApercuRedessiner) {
            e.ApercuRedessiner = false;
            --compteur;
            premiereLigne -= n;
            --page;
        }
    }
    FermerDocumentPlanning(!arret, !arret);
    return compteur;
}

// Returns false only when the print is refused with a message; a print stopped by the user still
// returns true. `surApercu` changes nothing here but the waiting text.
bool ImprimerClassesSansCours(const TPermanence& permanence, bool surApercu)
{
    const TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    // Only a totals row would print an empty grid: nothing to print.
    const std::vector<TPlageClassesSansCours> plages = JoursCochesSpe(o).empty()
                                                           ? std::vector<TPlageClassesSansCours>{}
                                                           : ConstruirePlagesClassesSansCours(permanence, o);
    // Rows added for resources without a range count as something to print, so with that option a
    // planning without a single block is still printed.
    const bool vide = o.RessourcesParGrille[K] < 1 ||
                      std::none_of(plages.begin(), plages.end(), [](const auto& r) { return !r.Totaux; });
    if (vide) {
        AfficherMessage(true, TraduireCle("WinPrspeAucuneDonnee"), std::string(), true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    ExecuterSousPatienceImp(TraduireCle(surApercu ? "WinPrSpeVeuillezPatienter" : "WinPrSpeImpressionEnCours"),
                            [&](ProgressionImpression& progression) {
                                ExecuterImpressionClassesSansCours(permanence, &progression);
                            },
                            false, true);
    return true;
}
