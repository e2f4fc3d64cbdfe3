/*
 * Prints timetable grids of resources, from the check of the options to the last page.
 * LancerPlanningsRessources refuses unusable options, then runs ImprimerLesPlannings, which lists
 * the resources, opens the document, computes one layout in printer units and loops over periods,
 * pages or days, and grids. Control then goes down from grid to resource band to course block,
 * each level placing itself from the origin the level above gives it. The levels share the run's
 * TImpression and the program-wide EtatPlanning(), whose printed resource, geometry and font
 * height are rewritten along the way, so they must be set before the call that reads them. Pen,
 * brush and font of the canvas are shared in the same way.
 */
#include "printing/plannings/WinPrPla.h"
#include "model/courses/LectureCours.h"

#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinMatiere.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/AxeHeuresPlanning.h"
#include "printing/plannings/CadrePagePlanning.h"
#include "printing/plannings/ConstructionTextesBloc.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "model/records/Disponibilites.h"
#include "model/records/PolesDisciplinaires.h"
#include "printing/plannings/CoursDuJourPlanning.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/NomsPlanning.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/ProgressionImpression.h"
#include "settings/InfosBase.h"
#include "model/calendar/Periodes.h"
#include "model/records/Domaines.h"
#include "model/records/RessourcesPlanning.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/RessourcesPlanning.h"

#include <QtGui/QColor>

#include <algorithm>

namespace win_pr_pla {

// Groups of more than this many courses sharing places are one numbered cell.
constexpr size_t MaxCoursDessines = 15;

// Both bounds belong to the range, so a single allowed value is written with min equal to max.
bool DansIntervalle(int32_t v, int32_t min, int32_t max)
{
    return v >= min && v <= max;
}

// Both arguments are translation keys, not texts; without a title key an empty title is passed on.
void Informer(const char* cle, const char* titre = nullptr)
{
    AfficherMessage(true, TraduireCle(cle), titre ? TraduireCle(titre) : std::string(), true, 0, BoutonsMessage::OK,
                    0);
}

// Stops the loops at the next check once the user asked to.
struct TArret {
    // With a null pointer the run cannot be interrupted: Verifier() then keeps returning false.
    ProgressionImpression* Progression = nullptr;
    bool Demande = false;
    bool Verifier()
    {
        // The answer is latched: once Demande is true the progression is no longer asked, so the
        // nested loops that check it one after the other all leave.
        if (!Demande && Progression != nullptr && Progression->Interrompu())
            Demande = true;
        return Demande;
    }
};

// `jour` counts the open days from 0 while NomJourOuvre counts from 1, hence the shift: the first
// open day is 0 here and 1 there.
QString NomDuJour(int32_t jour)
{
    std::string nom;
    NomJourOuvre(jour + 1, nom);
    return QString::fromStdString(nom);
}

// What one run carries from function to function: it is filled by ImprimerLesPlannings before the
// first page and passed by reference, so a change made while drawing a block is seen by the
// following ones.
struct TImpression {
    TOptionsPlanning O;
    // Index of the planning's kind in the per-kind arrays of the options; it is clamped below
    // NombreGenresPlanning before its first use.
    size_t G = 0;
    TDispositionPlanningRessources D;
    TRessourcesPlanning Liste;
    std::vector<int32_t> Jours; // the chosen days, as positions among the open days
    TArret Arret;
    int32_t Pages = 0;
    // Places are counted inside one day and both end hours are printed: hours 2 to 9 give
    // PremierePlace 2 and NombrePlaces 8.
    int32_t PremierePlace = 0, NombrePlaces = 0;
    TPeriodePlanning Periode;
    // The font heights every block and name starts from. They are kept apart from the shared
    // HauteurPolice because the fitting of a block's texts lowers that one.
    int32_t TailleCours = 1, TailleNoms = 1;
    bool PolesDisciplinaires = false;
    TMesureTexteBloc Mesure;
    bool Discontinus = false;
    bool ParPeriode = false; // the print made again for each period
    // With every day on one page, the numbered cells count per resource across its days.
    std::vector<uint32_t> NumerosParRessource;
    QStringList Debuts, Fins; // the start and end texts of the day's places
};

// The content switches of the teachers', classes' or rooms' kind (the hide bytes of their genre).
void ChargerContenus(TEtatPlanning& e, const TOptionsPlanning& o, size_t g, uint8_t genreAffiche)
{
    // Each branch below leaves out the switch of its own kind: genre 0 never writes
    // SansProfesseurs, genre 2 never writes SansClasses. Without this reset, a planning mixing
    // several genres would keep the value set for the resource before.
    e.SansProfesseurs = e.SansClasses = e.SansGroupes = e.SansSalles = false;
    if (genreAffiche == 0) {
        e.SansClasses = e.SansGroupes = o.SansClassesProf[g];
        e.SansSalles = o.SansSallesProf[g];
        e.SansMatiere = o.SansMatiereProf[g];
        e.SansPonderation = o.SansPonderationProf[g];
        e.SansAlternance = o.SansAlternanceProf[g];
        e.SansSite = o.SansSiteProf[g];
        e.SansLibelle = o.SansLibelleProf[g];
    } else if (genreAffiche == 2) {
        e.SansProfesseurs = o.SansProfesseursClasse[g];
        e.SansGroupes = o.SansGroupesClasse[g];
        e.SansSalles = o.SansSallesClasse[g];
        e.SansMatiere = o.SansMatiereClasse[g];
        e.SansPonderation = o.SansPonderationClasse[g];
        e.SansAlternance = o.SansAlternanceClasse[g];
        e.SansSite = o.SansSiteClasse[g];
        e.SansLibelle = o.SansLibelleClasse[g];
    } else {
        e.SansProfesseurs = o.SansProfesseursSalle[g];
        e.SansClasses = e.SansGroupes = o.SansClassesSalle[g];
        e.SansMatiere = o.SansMatiereSalle[g];
        e.SansPonderation = o.SansPonderationSalle[g];
        e.SansAlternance = o.SansAlternanceSalle[g];
        e.SansSite = o.SansSiteSalle[g];
        e.SansLibelle = o.SansLibelleSalle[g];
    }
    // Groups have a switch of their own in a class planning; for teachers and rooms SansGroupes
    // copies SansClasses, so testing the classes is enough.
    const bool shown = genreAffiche == 2 ? !e.SansGroupes : !e.SansClasses;
    e.NomDesGroupes = o.GroupePrecise[g] && shown;
    e.PartiesAuLieuDesGroupes = o.UniquementLesParties[g] && shown;
    // True when everything but the subject is hidden. The subject then decides between the two
    // flags below, which can never both be true: hidden gives BlocsVides, shown gives
    // MatiereSeule.
    const bool autres = e.SansPonderation && e.SansAlternance && e.SansSite && e.SansLibelle &&
                        (genreAffiche == 0 ? e.SansClasses && e.SansSalles
                         : genreAffiche == 2 ? e.SansProfesseurs && e.SansSalles && e.SansGroupes
                                             : e.SansProfesseurs && e.SansClasses);
    e.BlocsVides = autres && e.SansMatiere;
    e.MatiereSeule = autres && !e.SansMatiere;
}

// Byte 185: without the content of the courses, blocks are drawn empty; the general and subject plannings
// write it when either of them does, and the subject planning of several chosen subjects names the subject.
void ChargerContenuDesCours(TEtatPlanning& e, const TOptionsPlanning& o, size_t g)
{
    const bool contenu = g >= gplCours ? o.ContenuDesCours[gplCours] || o.ContenuDesCours[gplMatieres]
                                       : o.ContenuDesCours[g];
    if (!contenu) {
        // Has to run after ChargerContenus, which computes these switches again from the options
        // and would undo the emptying. The flags derived from them are set by hand here since they
        // are not recomputed.
        e.SansProfesseurs = e.SansClasses = e.SansGroupes = e.SansSalles = true;
        e.SansMatiere = e.SansPonderation = e.SansAlternance = e.SansSite = e.SansLibelle = true;
        e.NomDesGroupes = e.PartiesAuLieuDesGroupes = e.MatiereSeule = false;
        e.BlocsVides = true;
        return;
    }
    // With several subjects chosen, the colour alone would not tell which one a block is. A block
    // that was to be empty now shows its subject and nothing else, so BlocsVides turns into
    // MatiereSeule; otherwise the other contents stay as they were.
    if (g == gplMatieres && MatieresChoisies().size() > 1 && e.SansMatiere) {
        e.SansMatiere = false;
        if (e.BlocsVides) {
            e.BlocsVides = false;
            e.MatiereSeule = true;
        }
    }
}

// Red goes in the low byte and blue in the third: Couleur(255, 255, 15) gives 0x0FFFFF. QCouleur
// reads the bytes back in the same order, so the two must change together.
TColor Couleur(int r, int v, int b)
{
    return TColor(uint32_t(r) | uint32_t(v) << 8 | uint32_t(b) << 16);
}

QColor QCouleur(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The band of the resource at rank `indice` of a grid whose origin is (x0, y0).
QRect BandeRessource(const TDispositionPlanningRessources& d, int32_t x0, int32_t y0, size_t indice)
{
    // Odd dispositions have the hours across: a resource is then a row as long as the day's
    // places, otherwise a column as high as them. With a left column of 50, cells of 40 × 30, a
    // top of 60 and 8 places, rank 2 from (0, 0) is the row at (50, 120), 320 wide and 30 high.
    if (d.Disposition == 1 || d.Disposition == 3)
        return QRect(x0 + d.LargeurColonneGauche, y0 + d.HautDeGrille + int32_t(indice) * d.HauteurCellule,
                     d.LargeurCellule * d.NombrePlaces, d.HauteurCellule);
    return QRect(x0 + d.LargeurColonneGauche + int32_t(indice) * d.LargeurCellule, y0 + d.HautDeGrille,
                 d.LargeurCellule, d.HauteurCellule * d.NombrePlaces);
}

// The rectangle of places [a, b) of a band, in sub-column `col` of `cols`.
QRect RectanglePlaces(const TDispositionPlanningRessources& d, const QRect& bande, int32_t a, int32_t b, int32_t col,
                      int32_t cols)
{
    // Keeps the divisions below from dividing by zero when no sub-column is given.
    cols = std::max(cols, 1);
    if (d.Disposition == 1 || d.Disposition == 3) {
        const int32_t h = bande.height() / cols;
        // Built from two corner points, so the right edge of one rectangle is the left edge of the
        // next and their outlines coincide. With a band at 50 and cells of 40, places [2, 5) run
        // from 130 to 250, and place 5 starts at 250.
        return QRect(QPoint(bande.left() + a * d.LargeurCellule, bande.top() + col * h),
                     QPoint(bande.left() + b * d.LargeurCellule, bande.top() + (col + 1) * h));
    }
    const int32_t l = bande.width() / cols;
    return QRect(QPoint(bande.left() + col * l, bande.top() + a * d.HauteurCellule),
                 QPoint(bande.left() + (col + 1) * l, bande.top() + b * d.HauteurCellule));
}

// The brush stays at `fond` after the call; code that draws next must set its own.
void Remplir(const QRect& r, TColor fond)
{
    VokPrinter().Canvas().Brush = QBrush(QCouleur(fond));
    DessinerRectangle(r.left(), r.top(), r.right(), r.bottom());
}

// Measured with the font in force, so the caller sets the height and weight before calling.
void Centrer(const QRect& r, const QString& texte)
{
    const int32_t l = VokPrinter().Canvas().TextWidth(texte);
    const int32_t h = VokPrinter().Canvas().TextHeight(texte);
    EcrireTexte(r.center().x() - l / 2, r.center().y() - h / 2, texte);
}

// The unavailable places of the printed resource: two short strokes in each.
void DessinerIndisponibilites(const TImpression& p, const QRect& bande, int32_t jour)
{
    const TEtatPlanning& e = EtatPlanning();
    const int32_t placesParJour = std::max(InfosBase().NombrePlacesParJour, 1);
    const bool travers = p.D.Disposition == 1 || p.D.Disposition == 3;
    for (int32_t i = 0; i < p.NombrePlaces; ++i) {
        // Places are numbered through the week: with 10 places a day, day 2, first printed place 1
        // and i = 3 give 24. `i` alone remains the position inside the band.
        const uint32_t place = uint32_t(jour * placesParJour + p.PremierePlace + i);
        if (!RessourceIndisponibleALaPlace(uint8_t(e.GenreImprime), e.RessourceImprimee, p.Periode.SemainesFenetre,
                                           false, place))
            continue;
        const QRect c = RectanglePlaces(p.D, bande, i, i + 1, 0, 1);
        if (travers) {
            // With the hours across, the strokes lie one above the other, at a quarter and three
            // quarters of the height, over the middle third of the width.
            for (int32_t q : {1, 3}) {
                const int32_t y = c.top() + c.height() * q / 4;
                AllerA(c.left() + c.width() / 3, y);
                TracerVers(c.left() + c.width() * 2 / 3, y);
            }
        } else {
            const int32_t y = c.top() + c.height() / 2;
            // With the hours down, the strokes stand side by side at mid-height: one from 1/6 to
            // 2/6 of the width, the other from 4/6 to 5/6.
            for (int32_t s : {1, 4}) {
                AllerA(c.left() + c.width() * s / 6, y);
                TracerVers(c.left() + c.width() * (s + 1) / 6, y);
            }
        }
    }
}

// The colours of a course block: background and text.
struct TCouleursBloc {
    // The defaults are black on white, kept by a block to which none of the colour options
    // applies.
    TColor Fond = 0xFFFFFF;
    TColor Texte = 0;
    // Set for the courses of subjects that were not chosen: DessinerBloc then writes neither their
    // texts nor their corner labels and leaves a grey block.
    bool SansTexte = false;
};

TCouleursBloc CouleursDuBloc(const TImpression& p, uint32_t cours, uint32_t matiere)
{
    const TEtatPlanning& e = EtatPlanning();
    TCouleursBloc c;
    // In the subject planning the choice of subjects alone decides the colours; the colour options
    // tested further down are not consulted.
    if (p.G == gplMatieres) {
        const bool choisie = MatieresChoisies().count(matiere) != 0;
        c.Fond = choisie ? TColor(CouleurDeMatiere(matiere)) : Couleur(210, 210, 210);
        c.Texte = CouleurContrastee(c.Fond);
        c.SansTexte = !choisie;
        return c;
    }
    const TColor regle = TColor(CouleurDuBloc(cours, CouleurDeMatiere(matiere), true, p.Periode.SemainesFenetre));
    // The first option that holds wins. An empty block thus keeps the course's own colour when
    // FondCouleurBloc is set, and takes the fixed yellow when neither of the two colour options
    // is.
    if (e.FondCouleurBloc) {
        c.Fond = regle;
        c.Texte = CouleurContrastee(regle);
    } else if (e.TexteCouleurBloc) {
        c.Texte = regle;
    } else if (e.BlocsVides) {
        c.Fond = Couleur(255, 255, 15);
    } else if (e.FondClair) {
        c.Fond = Couleur(255, 255, 175);
    }
    return c;
}

// What a block takes from its course: its place in the week and the half of its weeks over the period printed.
TCoursDuBloc InfosDuBloc(const TImpression& p, uint32_t cours)
{
    TCoursDuBloc b;
    TCours lu{};
    if (TableCoursCourante() == nullptr)
        return b;
    // A course that cannot be read is marked Ignore instead of being given a place; with no course
    // table at all the defaults are returned without that mark.
    if (!LireCours(cours, lu)) {
        b.Ignore = true;
        return b;
    }
    const TCours* table = &lu;
    b.Place = table->Place;
    b.Duree = table->Duree;
    b.Matiere = table->Matiere;
    // The weeks of the period being printed, its index held within the table; the weeks of the
    // window serve when there is no table or it is empty. They decide which half of the weeks the
    // block is given.
    const TypeDomaineHebdomadaire semaines = p.Periode.Periodes && !p.Periode.Periodes->empty()
                                                 ? (*p.Periode.Periodes)[std::min(p.Periode.Entree,
                                                                                  p.Periode.Periodes->size() - 1)]
                                                       .Semaines
                                                 : p.Periode.SemainesFenetre;
    // Values of Periode above 2 are brought down to 2 before the alternation is worked out.
    b.Alternance = AlternanceSurPeriode(uint8_t(std::min<int>(table->Periode, 2)), semaines, InfosBase().SemainesQ1,
                                        InfosBase().SemainesQ2, NombrePeriodes());
    return b;
}

// The names of the periods a course runs in, joined by two blanks, when its calendar holds several and the
// print mixes the periods in one grid; empty otherwise.
QString PeriodesDuCours(const TImpression& p, const TCours& c)
{
    // Nothing is written when the names would tell nothing: fewer than two periods, yearly courses
    // only, one grid per period, or a course running over all the weeks of the year.
    const TEtatPlanning& e = EtatPlanning();
    if (p.Periode.Periodes == nullptr || p.Periode.Periodes->size() < 2 || e.SeulsCoursAnnuels ||
        e.UnPlanningParPeriode || c.DomaineCours == InfosBase().SemainesAnnee)
        return {};
    QStringList noms;
    int32_t duCalendrier = 0;
    for (const TEntreePeriode& entree : *p.Periode.Periodes) {
        // An entry covering the whole year would meet the weeks of any course, so it is neither
        // counted nor named.
        if (EstDomaineAnneeComplete(entree.Semaines))
            continue;
        // A course without a calendar is compared with the entries whose period is 0, the others
        // with the periods of their own calendar.
        if (c.Calendrier == 0 ? entree.Periode == 0 : !PeriodeDansCalendrier(entree.Periode, c.Calendrier))
            continue;
        // Counts the calendar's periods whether or not the course runs in them. A course in two
        // periods out of three gets both names; if the calendar has a single period the result is
        // empty, even when the course runs in it.
        ++duCalendrier;
        if (!(entree.Semaines & c.DomaineCours).EstVide())
            noms << QString::fromStdString(entree.Libelle);
    }
    return duCalendrier > 1 ? noms.join(QStringLiteral("  ")) : QString();
}

// The corner texts of a block: its times with the hours in the courses, its week's name when it alternates,
// the periods it runs in just left of that name.
void EtiquettesDuBloc(const TImpression& p, const TBlocPlanning& b, const TCours& c, const TRectanglePlanning& r)
{
    const TEtatPlanning& e = EtatPlanning();
    const bool travers = p.D.Disposition == 1 || p.D.Disposition == 3;
    const int32_t placesParJour = std::max(InfosBase().NombrePlacesParJour, 1);
    // The right edge still free at the top of the block. Each label placed there moves it left by
    // its width plus 4, so the end time, the week's name and the periods line up without
    // overlapping; their order below is therefore their order from the right.
    int32_t droite = r.X2;
    if (e.HorairesDansLesCours && p.NombrePlaces > 1) {
        // Brought back from the week to the day: with 10 places a day, a start at 23 lasting 2
        // gives debut 3 and fin 5, the place after the last one.
        const int32_t debut = int32_t(b.Debut) % placesParJour;
        const int32_t fin = debut + int32_t(b.Duree);
        if (b.DebutAffiche)
            EtiquetteHautGauche(p.Debuts.value(debut), r.X1, r.Y1);
        // An end that reaches FinHeures is not written, nor one at 0, for which fin - 1 would
        // point before the list.
        if (b.FinAffichee && fin < e.FinHeures && fin > 0) {
            // With continuous hours the end of a place is the start of the next, so fin = 5 reads
            // Debuts[5]. With gaps between places that would be too late, and the end of the last
            // place occupied, Fins[4], is read instead.
            const QString texte = p.Discontinus ? p.Fins.value(fin - 1) : p.Debuts.value(fin);
            if (travers) {
                EtiquetteHautDroite(texte, r.X2, r.Y1);
                droite -= VokPrinter().Canvas().TextWidth(texte) + 4;
            } else {
                EtiquetteBasGauche(texte, r.X1, r.Y2);
            }
        }
    }
    if (c.Periode == PeriodeCours::SemaineA || c.Periode == PeriodeCours::SemaineB) {
        const std::string& nom = c.Periode == PeriodeCours::SemaineA ? InfosBase().NomSemaineQ1 : InfosBase().NomSemaineQ2;
        // The name is cut to 11 characters, with a blank on both sides, before it is measured, so
        // the width taken off `droite` is that of the label drawn.
        const QString texte = QStringLiteral(" ") + QString::fromStdString(nom).left(11) + QStringLiteral(" ");
        EtiquetteHautDroite(texte, droite, r.Y1);
        droite -= VokPrinter().Canvas().TextWidth(texte) + 4;
    }
    const QString periodes = PeriodesDuCours(p, c);
    if (!periodes.isEmpty())
        EtiquetteHautDroite(periodes, droite, r.Y1);
}

// One course block: background, texts fitted from the course size down (the room of its corner texts kept),
// corner texts, outline.
void DessinerBloc(TImpression& p, const TBlocPlanning& b, size_t tailleGroupe)
{
    // The fitting writes into this shared state, which is why the font height is set before the
    // texts and set again after them.
    TEtatPlanning& e = EtatPlanning();
    const int32_t placesParJour = std::max(InfosBase().NombrePlacesParJour, 1);
    const TRectanglePlanning rect = RectangleDuBloc(b, e, uint32_t(placesParJour));
    const QRect r(QPoint(rect.X1, rect.Y1), QPoint(rect.X2, rect.Y2));
    TCours cours{};
    LireCours(b.Cours, cours);
    const TCouleursBloc c = CouleursDuBloc(p, b.Cours, cours.Matiere);
    VokPrinter().Canvas().Brush = QBrush(QCouleur(c.Fond));
    VokCanvasDestination().FillRect(RectangleDePage(r.left(), r.top(), r.right(), r.bottom()));
    // The margin is 1/500 of the page's width and is dropped in small blocks: on a page 5000 wide
    // it is 10, and a block needs at least 100 both ways to get it.
    const int32_t marge = std::max(VokPrinter().PageWidth() / 500, 0);
    const bool avecMarge = r.width() >= 10 * marge && r.height() >= 10 * marge;
    const bool travers = p.D.Disposition == 1 || p.D.Disposition == 3;
    // Texts are written when the block's share of the resource's band is at least 1/SeuilBloc of
    // it. With a cell of 120 and SeuilBloc 4, an extent of 30 is written (30 × 4 = 120) and one of
    // 29 is not (116).
    const int32_t seuil = travers ? p.D.HauteurCellule : p.D.LargeurCellule;
    const int32_t etendue = travers ? r.height() : r.width();
    // The block before may have lowered the height to make its texts fit; without this line the
    // texts would shrink from block to block.
    e.HauteurPolice = p.TailleCours;
    if (!c.SansTexte && !e.BlocsVides && etendue * std::max(e.SeuilBloc, 1) >= seuil) {
        std::vector<TTexteBloc> textes;
        TContexteTextesBloc contexte;
        contexte.SemainesFenetre = p.Periode.SemainesFenetre;
        contexte.Alternance = b.Alternance;
        const int32_t m = avecMarge ? marge : 0;
        // Tells the fitting that labels will be written in the corners: times when the block shows
        // them and there are several places, or the name of the week for a course of one week in
        // two.
        const bool etiquettes = (p.NombrePlaces > 1 && BlocAvecHoraire(b, e)) || cours.Periode == PeriodeCours::SemaineA ||
                                cours.Periode == PeriodeCours::SemaineB;
        if (ConstruireTextesDuBloc(b.Cours, textes, e, contexte)) {
            // The same inset rectangle must be given here and to the drawing calls below: Decalage
            // is the offset of the first line measured in it, and the font height found is the one
            // in force when they draw.
            const TMesureBloc mesure =
                AjusterTextesBloc(textes, r.left() + m, r.right() - m, r.top() + m, r.bottom() - m, tailleGroupe, e,
                                  p.Mesure, b.Alternance, etiquettes, p.Discontinus);
            VokPrinter().Canvas().Pen.setColor(QCouleur(c.Texte));
            VokPrinter().Canvas().Brush = QBrush(QCouleur(c.Fond));
            if (mesure.Repartir)
                DessinerTextesBloc(textes, r.left() + m, r.right() - m, r.top() + m, mesure.Decalage, r.bottom() - m);
            else
                DessinerTextesRepartis(textes, r.left() + m, r.right() - m, r.top() + m, mesure.Decalage,
                                       r.bottom() - m, b.Alternance);
            VokPrinter().Canvas().Pen.setColor(Qt::black);
        }
    }
    // Comes after the texts, because each label fills its box with the current brush: white here,
    // so the label stays readable over whatever lies beneath.
    if (!c.SansTexte) {
        VokPrinter().Canvas().Brush = QBrush(Qt::white);
        EtiquettesDuBloc(p, b, cours, rect);
    }
    // Puts back the common height that the fitting changed, for the texts drawn after this block.
    e.HauteurPolice = p.TailleCours;
    // The outline is drawn last and without a filling brush, so it lies over the background and
    // leaves the texts visible.
    VokPrinter().Canvas().Brush = Qt::NoBrush;
    DessinerCadre(r.left(), r.top(), r.right(), r.bottom());
}

// The name, frame, unavailabilities and courses of the printed resource at rank `indice` of a day grid.
void DessinerRessource(TImpression& p, int32_t jour, int32_t x0, int32_t y0, size_t indice, uint32_t& numero,
                       bool avecNom)
{
    TEtatPlanning& e = EtatPlanning();
    const TDispositionPlanningRessources& d = p.D;
    const bool travers = d.Disposition == 1 || d.Disposition == 3;
    const QRect bande = BandeRessource(d, x0, y0, indice);

    if (avecNom) {
        // The name is that of the resource held in the shared state, so GenreImprime and
        // RessourceImprimee must already designate the one at `indice`.
        QString nom = QString::fromStdString(
            NomRessourceAffiche(uint8_t(e.GenreImprime), e.RessourceImprimee, e, false, false));
        VokPrinter().Canvas().Font.setBold(true);
        DefinirHauteurPolice(p.TailleNoms);
        // With the days in one grid, the row titles stand in the title column at the page's left.
        const int32_t xNoms = travers && d.GrilleUnique ? 0 : x0;
        const int32_t largeurNoms = travers && d.GrilleUnique ? d.ColonneTitre : d.LargeurColonneGauche;
        const int32_t place = travers ? largeurNoms : bande.width();
        // Bold and height are set before the cut since both change the width. Six units are kept
        // free from a width of 7 up, which leaves at least 1; below that the width is used whole
        // rather than becoming zero or negative.
        TronquerTexte(nom, place >= 7 ? place - 6 : place);
        const int32_t hNom = VokPrinter().Canvas().TextHeight(nom);
        if (travers)
            EcrireTexte(xNoms + largeurNoms / 10, bande.center().y() - hNom / 2, nom);
        else
            EcrireTexte(bande.center().x() - VokPrinter().Canvas().TextWidth(nom) / 2,
                        y0 + d.HauteurGrille * d.GrillesEnHauteur / 18 - hNom, nom);
        VokPrinter().Canvas().Font.setBold(false);
    }

    // The layers follow each other: white band, strokes of the unavailable places, then the
    // blocks, which cover the strokes where a course is placed.
    VokPrinter().Canvas().Brush = QBrush(Qt::white);
    DessinerRectangle(bande.left(), bande.top(), bande.right(), bande.bottom());
    if (e.Indisponibilites)
        DessinerIndisponibilites(p, bande, jour);

    // The blocks are laid out in the band as a grid of one day: the band is that day's row (or column).
    struct TGardeGeometrie {
        // Restores the geometry on leaving, early returns on a stop included. The whole state is
        // copied but just the six fields changed below are put back, so other changes made while
        // drawing remain.
        TEtatPlanning& E;
        TEtatPlanning Avant;
        ~TGardeGeometrie()
        {
            E.PremierJour = Avant.PremierJour;
            E.DernierJour = Avant.DernierJour;
            E.OrigineX = Avant.OrigineX;
            E.OrigineY = Avant.OrigineY;
            E.LargeurUnite = Avant.LargeurUnite;
            E.HauteurUnite = Avant.HauteurUnite;
        }
    } garde{e, e};
    // The state counts days from 1 and `jour` from 0. The same first and last day makes the band a
    // grid of a single day.
    e.PremierJour = e.DernierJour = jour + 1;
    e.OrigineX = bande.left();
    e.OrigineY = bande.top();
    // One unit is one place along the hours and the whole band across them, so the two measures
    // swap with the direction of the hours.
    if (travers) {
        e.LargeurUnite = d.LargeurCellule;
        e.HauteurUnite = bande.height();
    } else {
        e.LargeurUnite = bande.width();
        e.HauteurUnite = d.HauteurCellule;
    }
    const int32_t placesParJour = std::max(InfosBase().NombrePlacesParJour, 1);
    // First printed place counted through the week, to turn a group's places into positions in the
    // band: with 10 places a day, day 2 and first place 1 it is 21, and a group starting at 24
    // begins at position 3.
    const int32_t premiere = jour * placesParJour + p.PremierePlace;
    const TInfosCoursBloc infos = [&p](uint32_t cours) { return InfosDuBloc(p, cours); };
    for (const TGroupePlanning& g : BatirIntervallesDuJour(jour, e, p.Periode)) {
        if (p.Arret.Verifier())
            return;
        // A group of exactly 15 courses is still drawn block by block; the sixteenth turns it into
        // a cell.
        if (g.Cours.size() > MaxCoursDessines) {
            // Too many courses sharing places to draw one by one: a numbered cell.
            const int32_t a = int32_t(g.Debut) - premiere, b = int32_t(g.Fin()) - premiere;
            const QRect r = RectanglePlaces(d, bande, a, b, 0, 1);
            Remplir(r, 0xFFFFFF);
            DefinirHauteurPolice(p.TailleCours);
            // Incremented through the reference, so the numbering goes on in the caller's counter,
            // which decides where it starts again; the first cell reads "(1)".
            Centrer(r, QStringLiteral("(%1)").arg(++numero));
            continue;
        }
        for (const TBlocPlanning& b : BatirBlocsDuGroupe(g, infos, uint32_t(placesParJour), p.Discontinus)) {
            if (p.Arret.Verifier())
                return;
            DessinerBloc(p, b, g.Cours.size());
        }
    }
}

// The period name the titles carry (byte 4572): the first period's, or with one grid per period the name of
// the period printed.
QString NomPeriodeImprimee(const TImpression& p)
{
    if (!EtatPlanning().PeriodeDansTitre || p.Periode.Periodes == nullptr || p.Periode.Periodes->empty())
        return {};
    // With fewer than two periods defined, the name is given only when the window covers the whole
    // year.
    if (NombrePeriodes() < 2 && !EstDomaineAnneeComplete(p.Periode.SemainesFenetre))
        return {};
    // The index follows the period being printed when there is one grid for each, and is held
    // within the table; otherwise the first entry names the print.
    const std::vector<TEntreePeriode>& t = *p.Periode.Periodes;
    return QString::fromStdString(t[p.ParPeriode ? std::min(p.Periode.Entree, t.size() - 1) : 0].Libelle);
}

// The resources of the print: the chosen kind's for the scope (the department's teachers on its display); for
// the general and subject plannings, the resources put in the occupation planning, with their genres.
bool ListerRessourcesDuGenre(TImpression& p)
{
    // These lists may mix genres, so each resource is added with its own; entries with no record
    // or a genre above 4 are left out. An empty list returns false, and the caller then stops
    // before opening a document.
    if (p.G >= gplCours) {
        for (const TRessourcePlanning& r : RessourcesPlanning())
            if (r.GenreChoisi <= 4 && r.RessourceChoisie != 0)
                p.Liste.Ajouter(r.RessourceChoisie, r.GenreChoisi);
        return !p.Liste.Vide();
    }
    // Rank of the kind to genre: 0, 1 and 2 become 0, 2 and 4. The table has three entries, which
    // the test above on gplCours protects.
    const uint8_t genres[] = {0, 2, 4};
    return ListerRessourcesAImprimer(p.Liste, genres[p.G], p.PolesDisciplinaires ? 2 : PorteeImpressionPlannings());
}

// The title of a grid: the day, the comment, the period, the department and its coordinator.
QString TitreGrille(const TImpression& p, int32_t jour)
{
    // A negative day means no day name. The parts are added in turn, each with its separator only
    // when something precedes it, so a missing part leaves no stray dash: day, two blanks,
    // comment, dash, period.
    QString titre = jour >= 0 ? NomDuJour(jour) : QString();
    const QString commentaire = QString::fromStdString(p.O.TitreDePage[p.G]);
    if (!commentaire.isEmpty())
        titre += (titre.isEmpty() ? QString() : QStringLiteral("  ")) + commentaire;
    const QString periode = NomPeriodeImprimee(p);
    if (!periode.isEmpty())
        titre += (titre.isEmpty() ? QString() : QStringLiteral(" - ")) + periode;
    if (p.PolesDisciplinaires) {
        // The hook may not be installed, so it is tested before being called; without it, or when
        // it gives 0, the title has no department.
        const uint32_t pole = CrochetsDesListesPlanning().PoleCourant ? CrochetsDesListesPlanning().PoleCourant() : 0;
        if (pole != 0) {
            titre += (titre.isEmpty() ? QString() : QStringLiteral(" - ")) + QString::fromStdString(LibellePole(pole));
            if (const uint32_t coordinateur = CoordinateurPole(pole))
                titre += QStringLiteral(" - ") + QString::fromStdString(TraduireCle("WinPrPlaCoordinateur")) +
                         QStringLiteral(" ") +
                         QString::fromStdString(NomRessourceAffiche(0, coordinateur, EtatPlanning(), false, false));
        }
    }
    return titre;
}

// A bold title centred over `largeur` from x0, its font lowered from T until its width × num / den is below
// `largeur`.
void EcrireTitre(const TImpression& p, const QString& titre, int32_t x0, int32_t y0, int32_t largeur, int32_t num,
                 int32_t den)
{
    if (titre.isEmpty())
        return;
    // Bold is set before the measures below, since it changes the width they return.
    VokPrinter().Canvas().Font.setBold(true);
    // Each title starts again at the title line height.
    const int32_t hauteur = HauteurTitreAjustee(p.D.HauteurTitre, largeur, num, den, [&](int32_t h) {
        DefinirHauteurPolice(h);
        return VokPrinter().Canvas().TextWidth(titre);
    });
    // Needed even after the search, which does not measure at height 1: the font would otherwise
    // still be at the last height tried.
    DefinirHauteurPolice(hauteur);
    EcrireTexte(x0 + (largeur - VokPrinter().Canvas().TextWidth(titre)) / 2, y0, titre);
    VokPrinter().Canvas().Font.setBold(false);
}

// The title of a page whose days make one grid: the comment, period and department, without a day; over all
// the page's grids.
void EcrireTitreGrilleUnique(const TImpression& p)
{
    // The 3/2 ratio keeps the title under two thirds of the width: for 300 units, a width of 200
    // gives 300 and is reduced, 199 gives 298 and is kept.
    EcrireTitre(p, TitreGrille(p, -1), p.D.ColonneTitre, 0, p.D.LargeurGrille * p.D.GrillesEnLargeur, 3, 2);
}

// One day's grid at (x0, y0): title, then every resource of [premier, fin) of the list. With the days in one
// grid, `suite` marks a day after the first: its boundary drawn thick and the names left to the first.
void DessinerGrille(TImpression& p, int32_t jour, int32_t x0, int32_t y0, size_t premier, size_t fin, bool unJour,
                    uint32_t& numero, bool suite = false)
{
    TEtatPlanning& e = EtatPlanning();
    const TDispositionPlanningRessources& d = p.D;
    const bool travers = d.Disposition == 1 || d.Disposition == 3;
    // Without a single grid, each grid carries its full title. One day to a page uses the ratio
    // 3/2, several days the looser 5/4, which lets the title take up to four fifths of the grid's
    // width.
    if (!d.GrilleUnique) {
        EcrireTitre(p, TitreGrille(p, jour), x0, y0, d.LargeurGrille, unJour ? 3 : 5, unJour ? 2 : 4);
    } else if (travers) {
        // Hours across: each day's title is its name alone, under the page's title.
        EcrireTitre(p, NomDuJour(jour), x0, y0 + d.HauteurTitre, d.LargeurGrille, 5, 4);
    } else {
        // Resources across: the day's name turned in the title column, between thick lines.
        const int32_t haut = y0 + d.HautDeGrille, bas = y0 + d.HautDeGrille + d.HauteurCellule * p.NombrePlaces;
        VokPrinter().Canvas().Font.setBold(true);
        // The turned name is as thick as the font is high, so the height is held 2 units under the
        // column's width and never goes below 1: a column of 20 allows 18 at most.
        DefinirHauteurPolice(std::max(std::min(p.TailleCours, std::max(d.ColonneTitre - 2, 1)), 1));
        const QString nom = NomDuJour(jour);
        const int32_t l = VokPrinter().Canvas().TextWidth(nom);
        // The title column is the page's first d.ColonneTitre units, left of the grids.
        EcrireTexteDansRect(QRect(QPoint(0, haut), QPoint(d.ColonneTitre, bas)), 1,
                            std::max((bas - haut - l) / 2, 0), nom, 0, 900);
        VokPrinter().Canvas().Font.setBold(false);
        VokPrinter().Canvas().Pen.setWidth(4);
        for (int32_t y : {haut, bas}) {
            AllerA(0, y);
            TracerVers(d.ColonneTitre, y);
        }
        // Back to the thin pen, or the axis and the blocks would be drawn with thick lines.
        VokPrinter().Canvas().Pen.setWidth(1);
    }

    // The time axis along the grid.
    e.OrigineX = x0 + d.LargeurColonneGauche;
    e.OrigineY = y0 + d.HautDeGrille;
    e.LargeurUnite = d.LargeurCellule;
    e.HauteurUnite = d.HauteurCellule;
    e.BordDroit = x0 + d.LargeurGrille;
    // In the portrait single grid the days follow each other, so a day ends PasVertical below its
    // first row; elsewhere it ends at the bottom of its grid.
    e.BordBas = d.Disposition == 0 && d.GrilleUnique ? e.OrigineY + d.PasVertical : y0 + d.HauteurGrille;
    e.XColonneNoms = x0;
    e.YBandeHeures = y0 + d.HautDeGrille;
    e.YTexteHeures = y0 + d.HautDeGrille - d.HauteurTitre;
    e.HauteurLigneTitre = d.HauteurTitre;
    // With a single place there is no axis to draw. Otherwise one form is chosen, hours on the
    // grid passing before hours inside the courses, and `origine` is where the axis starts in its
    // own direction.
    if (p.NombrePlaces > 1) {
        const int32_t origine = travers ? e.OrigineX : e.OrigineY;
        if (e.HorairesSurLaGrille)
            DessinerHeuresSurLaGrille(travers, origine);
        else if (e.HorairesDansLesCours)
            DessinerHeuresExtremes(travers, origine);
        else
            DessinerHeuresParSequence(travers, origine);
    }
    DefinirHauteurPolice(p.TailleCours);
    // Counts the bands really drawn, since the last page may hold fewer than RessourcesParGrille;
    // the thick boundary below stops at the last of them.
    size_t dessinees = 0;
    // `fin` may go past the list. With 10 resources by 4, the third page asks for [8, 12) and
    // stops after 9.
    for (size_t i = premier; i < fin && i < p.Liste.Nombre(); ++i) {
        if (p.Arret.Verifier())
            return;
        // DessinerRessource reads the name, the unavailabilities and the courses from these two
        // fields, so they are set before it for each resource.
        e.GenreImprime = p.Liste.Genres[i];
        e.RessourceImprimee = p.Liste.Enregistrements[i];
        // The lists of these plannings can mix teachers, classes and rooms, so the content
        // switches are loaded again for each resource; genres other than 0 and 4 take the class
        // settings. The order of the two calls matters.
        if (p.G >= gplCours) {
            ChargerContenus(e, p.O, p.G, p.Liste.Genres[i] == 0 ? 0 : p.Liste.Genres[i] == 4 ? 4 : 2);
            ChargerContenuDesCours(e, p.O, p.G);
        }
        // Makes sure rank i exists before it is taken by reference below; resizing keeps the
        // counts already reached.
        if (!unJour && p.NumerosParRessource.size() < p.Liste.Nombre())
            p.NumerosParRessource.resize(p.Liste.Nombre(), 0);
        DessinerRessource(p, jour, x0, y0, i - premier, unJour ? numero : p.NumerosParRessource[i], !suite);
        ++dessinees;
    }
    if (suite && dessinees > 0) {
        // The boundary with the day before, drawn thick.
        const QRect premiere = BandeRessource(d, x0, y0, 0);
        const QRect derniere = BandeRessource(d, x0, y0, dessinees - 1);
        // A thick line along the side of the bands that touches the day before: the left side with
        // the hours across, the top otherwise. The pen is put back to 1 afterwards for the next
        // grid.
        VokPrinter().Canvas().Pen.setWidth(8);
        if (travers) {
            AllerA(premiere.left(), premiere.top());
            TracerVers(premiere.left(), derniere.bottom());
        } else {
            AllerA(premiere.left(), premiere.top());
            TracerVers(derniere.right(), premiere.top());
        }
        VokPrinter().Canvas().Pen.setWidth(1);
    }
}

// The legend and the frame belong to the page being finished, so both come before
// NouvellePagePlanning. `derniere` is also passed as true when the user stops the print.
void FinDePage(TImpression& p, bool derniere)
{
    if (p.G == gplMatieres && !MatieresChoisies().empty()) {
        QStringList noms;
        for (uint32_t m : MatieresChoisies())
            noms << QString::fromStdString(LibelleMatiere(m));
        DefinirHauteurPolice(std::max(p.D.HauteurTitre * 2 / 3, 1));
        // Written in the strip at the foot of the page that the layout kept free through its
        // legend height.
        EcrireTexte(0, EtatPlanning().HauteurUtile - p.D.HauteurTitre, LegendeMatieresChoisies(noms));
    }
    DessinerCadrePage(p.Pages);
    NouvellePagePlanning(derniere);
}

} // namespace win_pr_pla

using namespace win_pr_pla;

bool OptionsPlanningRessourcesUtilisables(const TOptionsPlanning& o, size_t g)
{
    // Tested first because g indexes the option arrays read below.
    if (g >= NombreGenresPlanning)
        return false;
    // Hours are place numbers from 0: with 10 places a day the range is 0 to 9. That the last hour
    // does not precede the first is checked separately by LancerPlanningsRessources.
    const int32_t places = std::max(InfosBase().NombrePlacesParJour, 1);
    return DansIntervalle(o.RessourcesParGrille[g], 1, 999) && DansIntervalle(o.NombreX[g], 1, 99) &&
           DansIntervalle(o.NombreY[g], 1, 99) && DansIntervalle(o.NombreDeBlocs[g], 1, 99) &&
           DansIntervalle(o.LargeurTitreLignes[g], 1, 199) && DansIntervalle(o.PremiereHeure[g], 0, places - 1) &&
           DansIntervalle(o.DerniereHeure[g], 0, places - 1) && DansIntervalle(o.DiviseurSeuilBloc[g], 1, 999);
}

// Turns the options into grid measures for a useful area W0 × H, of which F is kept for the foot
// of the page and L for the legend. Divisions are whole, so a few units may stay unused at the
// right and the bottom. The page must be drawn in the same units as these arguments.
TDispositionPlanningRessources CalculerDispositionPlanning(const TOptionsPlanning& o, size_t g, int32_t W0, int32_t H,
                                                           int32_t F, int32_t L, int32_t tailleCours,
                                                           int32_t largeurTitresConvertie)
{
    TDispositionPlanningRessources d;
    const bool portrait = o.Portrait[g];
    const bool heures = o.HeuresEnAbscisse[g];
    // Adds 1 for the hours across and 2 for landscape: portrait with hours down is 0, landscape
    // with hours across is 3. Code that tests for 1 or 3 is asking whether the hours run across.
    d.Disposition = uint8_t((portrait ? 0 : 2) + (heures ? 1 : 0));
    // Days can be joined in one grid only in dispositions 0 and 3, and only with all the days on
    // the page; in other cases the option has no effect.
    d.GrilleUnique = o.UneSeuleGrille[g] && o.TousLesJoursSurUnePage[g] && (d.Disposition == 0 || d.Disposition == 3);
    // With all days on a page the grids form a NombreX × NombreY table. Otherwise NombreDeBlocs
    // grids are set along one direction: side by side with the hours across, stacked with the
    // hours down.
    if (o.TousLesJoursSurUnePage[g]) {
        d.GrillesEnLargeur = std::max(o.NombreX[g], 1);
        d.GrillesEnHauteur = std::max(o.NombreY[g], 1);
    } else if (heures) {
        d.GrillesEnLargeur = std::max(o.NombreDeBlocs[g], 1);
    } else {
        d.GrillesEnHauteur = std::max(o.NombreDeBlocs[g], 1);
    }
    const int32_t largeurTitres =
        largeurTitresConvertie > 0 ? largeurTitresConvertie : std::clamp(o.LargeurTitreLignes[g], 1, 199);
    // The column at the page's left exists only for the single grid. In portrait it holds the
    // day's turned name, hence a width of two text heights; in landscape it holds the resource
    // names.
    if (d.GrilleUnique)
        d.ColonneTitre = portrait ? 2 * tailleCours : largeurTitres;
    const int32_t W = W0 - d.ColonneTitre;
    d.LargeurGrille = W / d.GrillesEnLargeur;
    d.HauteurGrille = (H - F) / d.GrillesEnHauteur;
    // The height really covered by the grids. Title and top band derive from it and not from one
    // grid, so they stay about the same however many grids are stacked: H = 3300 and F = 100 in
    // portrait give B = 3200, a title of 65 and a top band of 246.
    const int32_t B = d.HauteurGrille * d.GrillesEnHauteur;
    d.HauteurTitre = portrait ? B / 49 : B / 39;
    // The landscape single grid needs one more title line, for the day names under the title of
    // the page.
    d.HautDeGrille = B / 13 + (d.Disposition == 3 && d.GrilleUnique ? d.HauteurTitre : 0);
    if (d.Disposition == 0 && d.GrilleUnique)
        d.HautDeGrille = B / 18 + d.HauteurTitre;
    const int32_t R = std::max(o.RessourcesParGrille[g], 1);
    d.NombrePlaces = std::max(o.DerniereHeure[g] + 1 - o.PremiereHeure[g], 1);
    // The legend's strip is shared out among the stacked grids, each giving up its part.
    const int32_t legende = L / d.GrillesEnHauteur;
    if (heures) {
        // In the single grid the names stand in the title column, so at most 8 units are left
        // here. The cap at one less than the grid's width keeps something for the cells when the
        // titles are very wide.
        d.LargeurColonneGauche = d.GrilleUnique ? std::min(8, d.LargeurGrille - 1)
                                                : std::min(largeurTitres, d.LargeurGrille - 1);
        // A grid of 1000 with a left column of 100 and 8 places gives cells of 112, with 4 units
        // left over.
        d.LargeurCellule = (d.LargeurGrille - d.LargeurColonneGauche) / d.NombrePlaces;
        d.HauteurCellule = (d.HauteurGrille - d.HautDeGrille - legende) / R;
    } else {
        d.LargeurColonneGauche = d.LargeurGrille / 26;
        d.LargeurCellule = (d.LargeurGrille - d.LargeurColonneGauche) / R;
        d.HauteurCellule = (d.HauteurGrille - d.HautDeGrille - legende) / d.NombrePlaces;
    }
    // Distance from one grid to the one below it, normally a whole grid.
    d.PasVertical = d.HauteurGrille;
    if (d.Disposition == 0 && d.GrilleUnique) {
        // One top band over all the days: the rows share what is left of the page.
        d.HauteurCellule = std::max((B - d.HautDeGrille - L) / (d.GrillesEnHauteur * d.NombrePlaces), 1);
        // The step becomes exactly the day's rows, so the days touch. With B = 3200, a title of
        // 65, 5 days of 8 places and no legend, the top is 177 + 65 = 242, the rows are 2958 / 40
        // = 73 and the step is 584.
        d.PasVertical = d.HauteurCellule * d.NombrePlaces;
    }
    return d;
}

int32_t NombrePagesPlanning(int32_t ressources, int32_t R)
{
    // Rounded up, with a divisor of at least 1 and negative counts taken as none: 10 resources by
    // 4 make 3 pages, 0 resources make none.
    R = std::max(R, 1);
    return (std::max(ressources, 0) + R - 1) / R;
}

QString LegendeMatieresChoisies(const QStringList& noms)
{
    const char* cle = noms.size() > 1 ? "WinPrPlaLegendeMatieresSel" : "WinPrPlaLegendeMatiereSel";
    return QString::fromStdString(TraduireCle(cle)) + QStringLiteral(" : ") + noms.join(QStringLiteral(", ")) +
           QStringLiteral(".");
}

int32_t HauteurTitreAjustee(int32_t hauteur, int32_t limite, int32_t num, int32_t den,
                            const std::function<int32_t(int32_t)>& mesure)
{
    // The product is computed on 64 bits so that a wide title cannot overflow it. The search goes
    // down one unit at a time and ends at 1 even if the title is still too wide; a starting height
    // of zero or less also returns 1.
    while (hauteur > 1 && int64_t(mesure(hauteur)) * num / den >= limite)
        --hauteur;
    return std::max(hauteur, 1);
}

TMesureBloc AjusterTextesBloc(std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                              size_t tailleGroupe, TEtatPlanning& e, const TMesureTexteBloc& mesure,
                              uint8_t alternance, bool avecHoraire, bool horairesDiscontinus)
{
    TMesureBloc m;
    // Measures at least once, then again after each reduction until the measure no longer asks for
    // one. The accepted height stays in `e`, where the drawing finds it, so the caller must
    // restore its own afterwards.
    do {
        m = MesurerTextesBloc(textes, x1, x2, y1, y2, alternance, avecHoraire, horairesDiscontinus, tailleGroupe, e,
                              mesure);
        if (m.Ajuster)
            e.HauteurPolice = HauteurPoliceReduite(e.HauteurPolice, e.HauteurPoliceMin, e.ReductionRapide);
    } while (m.Ajuster);
    return m;
}

// A single set for the whole program, handed out by reference for callers to fill, read or clear.
// Being a set, it holds a subject once and gives them in ascending order, which is the order of
// the legend.
std::set<uint32_t>& MatieresChoisies()
{
    static std::set<uint32_t> matieres;
    return matieres;
}

void ImprimerLesPlannings(bool unJourParPage, ProgressionImpression* progression)
{
    TImpression p;
    p.Arret.Progression = progression;
    p.G = std::min<size_t>(GenrePlanning(), NombreGenresPlanning - 1);
    // The options are copied for the run; later changes to the originals do not alter the pages
    // still to be drawn.
    p.O = OptionsPlanning();
    TEtatPlanning& e = EtatPlanning();
    ChargerEtatPlanning(e, p.O, p.G);
    // Clears a request left by an earlier preview, which would make the first page be drawn twice.
    e.ApercuRedessiner = false;
    e.FamillePlanning = 3;
    VokPrinter().SetOrientation(p.O.Portrait[p.G] ? 0 : 1);
    VokPrinter().Title = TraduireCle("WinPrPlaImpressiondesplannings");

    p.PolesDisciplinaires = LieuPlanningCourant().PoleDisciplinaire();
    const uint8_t genres[] = {0, 2, 4};
    const uint8_t genre = p.G <= gplSalles ? genres[p.G] : 0;
    // Done before the document is opened, so leaving here needs no closing.
    if (!ListerRessourcesDuGenre(p)) {
        Informer("WinImpressionAucuneDonneeAImprimer", "WinImpressionImpressionImpossible");
        return;
    }
    // For the general and subject plannings the switches depend on the genre of each resource;
    // DessinerGrille loads them instead.
    if (p.G <= gplSalles) {
        ChargerContenus(e, p.O, p.G, genre);
        ChargerContenuDesCours(e, p.O, p.G);
    }
    for (size_t d = 0; d < 7; ++d)
        if (p.O.Jours[d][p.G] && InfosBase().JoursOuvres[d])
            p.Jours.push_back(PositionJourOuvre(int32_t(d)));
    p.PremierePlace = p.O.PremiereHeure[p.G];
    // Both hours are included, hence the + 1; equal hours give one place.
    p.NombrePlaces = p.O.DerniereHeure[p.G] + 1 - p.PremierePlace;
    p.Mesure = MesureImprimante();
    p.Discontinus = HorairesDiscontinus(e);
    p.Debuts = TextesHoraires(true);
    p.Fins = TextesHoraires(false);
    e.HoraireDouble = ParametresPlanning().Octet(132, 0) != 0;

    // The periods: the main window's; over the whole year, each period again with one grid per period.
    struct TGardePeriodes {
        // The table of periods is shared with the rest of the program and is refilled below for
        // the print; the guard puts the earlier one back however the function ends.
        std::vector<TEntreePeriode> Avant = TablePeriodes();
        ~TGardePeriodes() { TablePeriodes() = std::move(Avant); }
    } gardePeriodes;
    CreerTablePeriodes();
    p.Periode.SemainesFenetre = SemainesCourantes();
    RemplirTablePeriodes(p.Periode.SemainesFenetre, PeriodeCourante(), e.NumeroPeriodeCourante);
    // A copy of its own for the run. p.Periode keeps a pointer to it, so it must live as long as
    // anything is drawn.
    const std::vector<TEntreePeriode> periodes = TablePeriodes();
    p.Periode.Periodes = &periodes;
    // One round for each period requires several entries, a window over the whole year, the
    // option, and a print not limited to yearly courses; otherwise a single round prints them
    // together.
    p.ParPeriode = periodes.size() > 1 && EstDomaineAnneeComplete(p.Periode.SemainesFenetre) && !e.SeulsCoursAnnuels &&
                   e.UnPlanningParPeriode;
    const size_t tours = p.ParPeriode ? periodes.size() : 1;

    OuvrirDocumentPlanning();
    ConvertirEnUnitesImprimante(true);
    // The sizes, margins and column width in `e` are read from here on, after the conversion to
    // printer units; reading them earlier would mix units in the layout.
    p.TailleCours = std::max(e.HauteurPolice, 1);
    p.TailleNoms = std::max(e.HauteurPoliceNoms, 1);
    // With one place only, the hours go inside the courses.
    if (p.NombrePlaces == 1)
        e.HorairesDansLesCours = true;
    const int32_t W = VokPrinter().PageWidth() - e.MargeGauche - e.MargeDroite;
    const int32_t H = VokPrinter().PageHeight() - e.MargeHaut - e.MargeBas;
    const int32_t F = HauteurTitrePlanning(W, QString::fromStdString(p.O.PiedDePage[p.G]));
    // The legend takes 1/39 of the height, and only in the subject planning when subjects were
    // chosen.
    const int32_t L = p.G == gplMatieres && !MatieresChoisies().empty() ? H / 39 : 0;
    p.D = CalculerDispositionPlanning(p.O, p.G, W, H, F, L, p.TailleCours, std::max(e.LargeurColonneNoms, 1));
    e.HauteurUtile = H;
    e.LargeurUtile = W;
    e.Disposition = p.D.Disposition;
    e.JoursEnUneGrille = p.D.GrilleUnique;
    e.HauteurTitre = p.D.HauteurTitre;
    const int32_t R = std::max(p.O.RessourcesParGrille[p.G], 1);
    const size_t n = p.Liste.Nombre();
    const int32_t blocs = std::max(p.D.GrillesEnLargeur * p.D.GrillesEnHauteur, 1);
    const bool basDAbord = p.D.Disposition == 1 || p.D.Disposition == 3;
    // With the hours across, the grids fill a column downwards before the next, otherwise a row
    // before the next. With 2 across and 3 down, grid 3 goes to column 1, row 0 in the first case
    // and to column 1, row 1 in the second.
    auto origine = [&](int32_t bloc) {
        const int32_t cx = basDAbord ? bloc / p.D.GrillesEnHauteur : bloc % p.D.GrillesEnLargeur;
        const int32_t cy = basDAbord ? bloc % p.D.GrillesEnHauteur : bloc / p.D.GrillesEnLargeur;
        return QPoint(p.D.ColonneTitre + cx * p.D.LargeurGrille, cy * p.D.PasVertical);
    };
    // A zoom changed in the preview while a page showed: that page is drawn again.
    auto redessiner = [&] {
        // The request is cleared as it is taken, and true tells the caller to step its own loop
        // back to the same page.
        if (!e.ApercuRedessiner)
            return false;
        e.ApercuRedessiner = false;
        --p.Pages;
        return true;
    };

    uint32_t numero = 0;
    for (size_t tour = 0; tour < tours && !p.Arret.Verifier(); ++tour) {
        p.Periode.Entree = tour;
        // The numbered cells start again from 1 for each resource at each period.
        p.NumerosParRessource.assign(p.Liste.Nombre(), 0);
        const bool dernierTour = tour + 1 == tours;
        if (!unJourParPage) {
            const int32_t pages = NombrePagesPlanning(int32_t(n), R);
            for (int32_t page = 0; page < pages && !p.Arret.Verifier(); ++page) {
                if (p.D.GrilleUnique)
                    EcrireTitreGrilleUnique(p);
                int32_t bloc = 0;
                for (int32_t jour : p.Jours) {
                    // The page has room for `blocs` grids; with 2 × 2 grids the chosen days after
                    // the fourth are not drawn.
                    if (p.Arret.Verifier() || bloc >= blocs)
                        break;
                    const QPoint o = origine(bloc);
                    // Each page shows the same resources for the different days. The last argument
                    // is true from the second day of a single grid on, where the names are not
                    // repeated.
                    DessinerGrille(p, jour, o.x(), o.y(), size_t(page) * size_t(R), size_t(page + 1) * size_t(R),
                                   false, numero, p.D.GrilleUnique && bloc > 0);
                    ++bloc;
                }
                // The page is the last one at the end of the last round, or as soon as a stop was
                // asked, in which case the loops also end.
                FinDePage(p, (dernierTour && page + 1 == pages) || p.Arret.Demande);
                if (redessiner())
                    --page;
            }
        } else {
            for (size_t k = 0; k < p.Jours.size() && !p.Arret.Verifier(); ++k) {
                int32_t bloc = 0;
                // First resource of the current page, the point to return to if the page must be
                // drawn again.
                size_t debutPage = 0;
                numero = 0;
                for (size_t debut = 0; debut < n && !p.Arret.Verifier();) {
                    const QPoint o = origine(bloc++);
                    DessinerGrille(p, p.Jours[k], o.x(), o.y(), debut, debut + size_t(R), true, numero);
                    debut += size_t(R);
                    const bool finJour = debut >= n;
                    // A page ends when its grids are used up, when the day has no more resources,
                    // or on a stop, so each day begins on a new page. With 10 resources by 3 and 2
                    // grids, the pages of a day start at resources 0 and 6.
                    if (bloc == blocs || finJour || p.Arret.Demande) {
                        FinDePage(p, (dernierTour && finJour && k + 1 == p.Jours.size()) || p.Arret.Demande);
                        bloc = 0;
                        if (redessiner())
                            debut = debutPage;
                        // Set after the possible step back, so it holds the start of the page
                        // drawn next, whether that is a new one or the same again.
                        debutPage = debut;
                    }
                }
            }
        }
    }
    // Reached after a stop as well, so a document that was opened is always closed here.
    FermerDocumentPlanning(true, true);
}

// Checks what can be refused before the wait window appears, then prints. The order counts: an
// empty list is reported before wrong parameters.
IssuePlanningsRessources LancerPlanningsRessources(bool surApercu)
{
    const size_t g = std::min<size_t>(GenrePlanning(), NombreGenresPlanning - 1);
    const TOptionsPlanning& o = OptionsPlanning();
    const bool parties = o.Parties[0][g] || o.Parties[1][g] || o.Parties[2][g];
    // The departments' planning prints the department shown: its emptiness is told by the print itself.
    if (parties && g <= gplSalles && !LieuPlanningCourant().PoleDisciplinaire()) {
        const uint8_t genres[] = {0, 2, 4};
        TRessourcesPlanning liste;
        if (!ListerRessourcesAImprimer(liste, genres[g], PorteeImpressionPlannings())) {
            Informer("WinPrPlaAucuneDonnee");
            return IssuePlanningsRessources::AucuneDonnee;
        }
    }
    if (o.DerniereHeure[g] < o.PremiereHeure[g] || !OptionsPlanningRessourcesUtilisables(o, g)) {
        Informer("WinPrPlaSaisieParametresIncorrecte");
        return IssuePlanningsRessources::SaisieIncorrecte;
    }
    struct TLiberation {
        // Forgets the chosen subjects when the function ends, so they do not colour the next
        // print. The refusals above return before this guard exists and leave the choice in place.
        ~TLiberation() { MatieresChoisies().clear(); }
    } liberation;
    const bool unJourParPage = !o.TousLesJoursSurUnePage[g];
    ExecuterSousPatienceImp(TraduireCle(surApercu ? "WinPrPlaVeuillezPatienter" : "WinPrPlaImpressionEnCours"),
                            [&](ProgressionImpression& progression) {
                                ImprimerLesPlannings(unJourParPage, &progression);
                            },
                            false, true);
    // Also returned when the print was stopped or found no resource, since ImprimerLesPlannings
    // reports nothing back and tells the user itself.
    return IssuePlanningsRessources::Imprime;
}
