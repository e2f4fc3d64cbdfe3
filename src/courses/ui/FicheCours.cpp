/*
 * Shows the courses of the current course context in a floating sheet: a title with a state
 * picture, an information panel, and six lists, one per resource kind. Free functions work out
 * texts, colours, marks and diagnostics from a context and the record tables; TFicheCours keeps
 * the panel's results, while its list callbacks compute each row again whenever it is drawn. A
 * display sets the row counts and the information, then shows the window, and the show event
 * measures, lays out and places it. When a grid block is set as source, the rows also read the
 * placement diagnostics at that block's target place. The program shares one sheet through GFiche,
 * made on demand, and the registration at the end hands its entry points to the other windows as
 * hooks.
 */
#include "courses/ui/FicheCours.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/BoutonsFiche.h"
#include "controls/base/ImagesApplication.h"
#include "controls/base/QxArrondi.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CellulesCours.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/WinEdite.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FichePermutationCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/FrequencesCours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinAffRessource.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinMatiere.h"
#include "placement/ui/WinAffLegendeDiagnostic.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Null until a display or a source block asks for the sheet. CreerFicheCours fills it; the
// destructor and LibererFicheCours clear it, so the functions at the end of the file test it
// before use.
TFicheCours* GFiche = nullptr;

// Indexed by list number minus 1, the same index that gives the node genre in a context. The order
// must stay in step with the context's genres, or headings would stand over the wrong rows.
constexpr const char* TitresListes[6] = {"FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes",
                                         "FicRubriClasses",  "FicRubriParties",     "FicRubriSalles"};
constexpr const char* SuffixesModalites[6] = {"", " (S)", " (O)", " (F)", " (N)", " (X)"};

// The grid window is the current display: its form stays hidden, the main window shows its panel.
bool GrilleCourante() { return FicheAffGrilleZoom() != nullptr && GrilleZoomAffichee(); }

// Without the hook the answer is 0, which matches neither workgroup tested in this code (3 and 7),
// so the sheet then behaves as outside both of them.
uint8_t GroupeDeTravail()
{
    const auto& g = CrochetsDeLaFicheCours().GroupeDeTravail;
    return g ? g() : 0;
}

// The same font draws the texts and measures them: CalculerTailles and DisposerInformations take
// widths and heights from the bold form. Drawing a text with another font would make the computed
// sizes wrong.
QFont PoliceFiche(bool gras)
{
    QFont f("Arial", 7);
    f.setBold(gras);
    return f;
}

// The information panel's ground (0x00BBGGRR), dark under the white texts.
constexpr TColor CouleurPanneauInformations = 0x00704A2A;

// The resource genre of a list (1 subjects .. 6 rooms).
uint8_t GenreDeListe(int32_t liste) { return RangDeGenre(uint8_t(liste - 1)); }

// The screen rectangle of the first course of the context in the current pane of the grid window: the
// cells of its places over its duration (empty for an unplaced course or without grid).
QRect RectangleCoursDansGrille()
{
    const TFicheAffGrilleZoom* fenetre = FicheAffGrilleZoom();
    const ContexteCours& contexte = ContexteCoursCourant();
    if (fenetre == nullptr || contexte.Cours.Nombre == 0)
        return {};
    const TGrilleZoomAvecLabel* volet = fenetre->Grille(fenetre->GrilleCourante());
    const TGrilleZoom* grille = volet != nullptr ? volet->Grille() : nullptr;
    TCours* h = TableCoursCourante();
    if (grille == nullptr || grille->ZoneDessin() == nullptr || h == nullptr)
        return {};
    // ChercherCours moves the course table's shared current record, which other code may be
    // reading; hence the guard before the search.
    XiPositionGuard garde(h);
    if (!ChercherCours(contexte.Cours.Elements[0]) || h->Etat == EtatCours::NonPlace || h->Etat == EtatCours::EnEchec)
        return {};
    // The places form a half-open range. A course at place 20 with duration 4 covers 20 to 23, and
    // a duration of 0 counts as 1 so that the course still has one cell.
    const uint32_t debut = PlaceCoursCourant(), fin = debut + std::max<uint32_t>(h->Duree, 1);
    QRect zone;
    for (int32_t colonne = 0; colonne < grille->ColCount(); ++colonne)
        for (int32_t ligne = 0; ligne < grille->RowCount(); ++ligne) {
            uint32_t place = 0;
            if (grille->PlaceDeCellule(colonne, ligne, place) && place >= debut && place < fin)
                zone |= grille->RectangleCellule({colonne, ligne});
        }
    if (zone.isEmpty())
        return {};
    // Screen coordinates are needed because Positionner compares this rectangle with the sheet's
    // own frame. Only the corner is mapped, since the mapping does not change the size.
    return QRect(grille->ZoneDessin()->mapToGlobal(zone.topLeft()), zone.size());
}

} // namespace

// The hooks live in a local static, built at the first call, so another unit can fill them
// whatever the order of start-up. Each hook is empty until then and its users test it before
// calling.
CrochetsFicheCours& CrochetsDeLaFicheCours()
{
    static CrochetsFicheCours crochets;
    return crochets;
}

// The state's number is the index, so the names must follow the order of the EtatCours values. A
// number outside 0 to 4 gives an empty name.
std::string ImageEtatFicheCours(int32_t etat)
{
    static const char* Images[5] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
    return etat >= 0 && etat < 5 ? Images[etat] : "";
}

// Each period gets an equal share of 30 pixels but at least 5, plus one pixel for the left edge,
// with a ceiling of 261. Four periods give 1 + 4 * 7 = 29, ten give 1 + 10 * 5 = 51, and from 52
// periods on the ceiling holds.
int32_t LargeurImagePeriodesFicheCours(int32_t periodes)
{
    return periodes <= 0 ? 0 : std::min(261, 1 + periodes * std::max(30 / periodes, 5));
}

// Works in stages and returns early: the title for any selection, the duration and the right to
// modify once there is a course, and the rest only for a single course found in the table. Fields
// not reached keep their default values, which RemplirInformations turns into hidden labels.
TInformationsFicheCours InformationsFicheCours(const ContexteCours& contexte, bool avecSource)
{
    TInformationsFicheCours infos;
    const uint32_t n = contexte.Cours.Nombre;
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    // Null for an empty or multiple selection and for a course that cannot be found. Otherwise c
    // is the same record buffer as h: every later search changes what c reads.
    const TCours* c = n == 1 && h != nullptr && ChercherCours(contexte.Cours.Elements[0]) ? h : nullptr;
    infos.Fils = c != nullptr && c->Parente == ParenteCours::Fils;

    if (n != 0)
        infos.Titre = std::to_string(n) + " ";
    // Three courses give "3 " and the plural word, one gives "1 " and the word for a course or a
    // session. An empty selection keeps the plural word without a number.
    infos.Titre += TraduireCle(n == 1 ? (infos.Fils ? "FicRubriSeanceMinuscule" : "FicRubriCoursMinuscule")
                                      : "FicRubriCoursMinuscules");
    if (n == 0)
        return infos;

    // A father course shows its number of sessions in place of a duration. One other course shows
    // the context's duration as it is, and several show it labelled as a total.
    if (c != nullptr && c->Parente == ParenteCours::Pere)
        infos.Duree = std::to_string(NombreCoursFils(contexte.Cours.Elements[0])) + " " + TraduireCle("FicRubriSeances");
    else if (n == 1)
        infos.Duree = TOutilDuree::NombreDePasEnChaine(contexte.Duree);
    else
        infos.Duree = TraduireCle("FicRubriDureeCumulee") + " " + TOutilDuree::NombreDePasEnChaine(contexte.Duree);

    // Councils never change courses from here; in the timetable workgroup the current weeks must keep a
    // working week outside the closed periods.
    infos.Modifiable = !ModeConsultation() && GroupeDeTravail() != 7;
    if (GroupeDeTravail() == 3 &&
        ((SemainesCourantes() - SemainesClotureesDesCalendriers(0)) - InfosBase().SemainesFeriees).EstVide())
        infos.Modifiable = false;
    if (c == nullptr)
        return infos;

    // Kept because the searches below leave this course's record; the number is the way back to
    // it.
    const uint32_t cours = XiNumeroCourant(h);
    infos.CoEnseignement = c->StatutCours == 0 && c->Parente == ParenteCours::Simple && c->CoEnseignement != 0;
    if (const uint32_t effectif = EffectifDuCours(contexte.Semaines); effectif != 0)
        infos.Effectif = std::to_string(effectif) + " " + TraduireCle("FicRubriEleves");
    infos.Etat = c->Etat;
    // A session shows its father's state, or its own when the father is not found. Since c and h
    // share one buffer, the father's number is copied before the search, and the session is sought
    // again afterwards; without that, the place and frequency below would be the father's.
    if (infos.Fils) {
        const uint32_t pere = c->CoursPere;
        if (ChercherCours(pere))
            infos.Etat = h->Etat;
        ChercherCours(cours);
    }
    if (InfosBase().ParametresSites.ModeSites != 0)
        TexteSiteDuCours(contexte.Semaines, infos.Site);
    if (c->Etat == EtatCours::Impose || c->Etat == EtatCours::ToujoursPose || c->Etat == EtatCours::Pose) {
        std::string jour, heure;
        TexteJourCoursCourant(jour);
        TexteHeureDebutCoursCourant(heure);
        infos.Place = jour;
        // The start hour comes with two leading blanks.
        const size_t debut = heure.find_first_not_of(' ');
        // An hour made only of blanks leaves the day alone, without the linking word.
        if (debut != std::string::npos)
            infos.Place += " " + TraduireCle("FicRubriA") + " " + heure.substr(debut);
    }
    infos.Frequence = TexteFrequenceCoursCourant(infos.FrequenceSoulignee);
    // The whole year reads as no period at all.
    if (const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(c->Calendrier);
        !periodes.empty() && !(periodes.size() == 1 && periodes.front().Semaines == TypeDomaineHebdomadaire::Toutes()) &&
        !(c->DomainePotentiel == TypeDomaineHebdomadaire::Toutes())) {
        // The colours and the width both come from the list of periods, and RemplirInformations
        // shares that width among the colours. The width also counts in the first column's size in
        // CalculerTailles.
        infos.CouleursPeriodes = CouleursPeriodesCours(periodes, c->DomainePotentiel, infos.PeriodesColorees);
        infos.LargeurPeriodes = LargeurImagePeriodesFicheCours(int32_t(periodes.size()));
    }
    // In the timetable workgroup a course that the active period leaves untouched cannot change here.
    if (GroupeDeTravail() == 3 && NombreDeCalendriers() > 1 && PeriodeActive() != 0 && FamilleHorsPeriode(PeriodeActive())) {
        infos.Modifiable = false;
        infos.NonModifiable = true;
    }
    // The text of the free places is that of the current record, so the course is sought again in
    // case one of the calls above moved the table. Sessions get no such text.
    ChercherCours(cours);
    if (!infos.Fils) {
        TexteNbPlacesPossiblesCoursCourant(infos.PlacesLibres);
        if (!infos.PlacesLibres.empty()) {
            // The count comes as text, so it is compared as text, before the word is added to it.
            // "0" and "1" take the singular; red needs both a source block and "0".
            const bool singulier = infos.PlacesLibres == "0" || infos.PlacesLibres == "1";
            infos.PlacesLibresRouges = avecSource && infos.PlacesLibres == "0";
            infos.PlacesLibres += " " + TraduireCle(singulier ? "FicRubriPlaceLibre" : "FicRubriPlaceLibres");
        }
    }
    return infos;
}

// A group is named only when the selection holds at least two, since otherwise there is nothing to
// tell apart. With three groups in the context, a row tied to one of them gets " [name]", and a
// row tied to two gets " [xxx]".
std::string SuffixeGroupesFicheCours(uint32_t groupesDuContexte, const std::vector<uint32_t>& groupesDeLaLigne)
{
    if (groupesDuContexte < 2 || groupesDeLaLigne.empty())
        return {};
    return " [" + (groupesDeLaLigne.size() == 1 ? groupes::NomGroupe(groupesDeLaLigne.front()) : std::string("xxx")) + "]";
}

// Turns a list and a row into the context's node and then into its text. Row 0 of a list is its
// heading and goes with the first node of the genre, so row 1 reads rank 2; a missing node,
// another genre or resource 0 gives an empty text. Drawing, measuring and the drag ghost use this
// same text.
std::string TexteLigneFicheCours(const ContexteCours& contexte, int32_t liste, int32_t ligne)
{
    if (liste < 1 || liste > 6 || ligne < 1)
        return {};
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Genre != liste - 1 || noeud->Ressource == 0)
        return {};
    if (liste == 1) {
        // Subject 1 stands for a subject not yet chosen: it reads as a plain sentence without code
        // or modality, and the first column draws no colour square for it.
        if (noeud->Ressource == 1)
            return TraduireCle("WinConstMatiereNonEncoreDesignee");
        const uint8_t modalite = ModaliteDuContexte(contexte);
        return CodeMatiere(noeud->Ressource) + " - " + LibelleMatiere(noeud->Ressource) +
               (modalite < 5 ? SuffixesModalites[modalite] : "");
    }
    std::string texte;
    NomRessourceAffichable(GenreDeListe(liste), noeud->Ressource, nullptr, texte, "", false, 0, 0);
    if (texte.empty())
        texte = TraduireCle("FicRubriAucun");
    if (liste == 4 || liste == 5) {
        // The groups tied to a class or a part are among the node's elements, mixed with elements
        // of other genres. They are there only once the context's elements are filled, which
        // showEvent does before it measures.
        std::vector<uint32_t> groupes;
        for (uint32_t i = 0; i < NombreElementsNoeud(*noeud); ++i) {
            uint8_t genre = 0;
            uint32_t ressource = 0;
            ElementNoeud(*noeud, i, genre, ressource);
            if (genre == GenreRessource::Groupe)
                groupes.push_back(ressource);
        }
        // The genre's count includes its heading node: a count of 3 means two groups. The test for
        // 0 keeps the unsigned subtraction from wrapping round to a huge number.
        const uint32_t nombre = contexte.NombreGenre[GenreNoeud::Groupe];
        texte += SuffixeGroupesFicheCours(nombre > 0 ? nombre - 1 : 0, groupes);
    }
    return texte;
}

// True only when one course is selected over all the weeks and the resource takes some of its
// periods but not all. Whenever the answer is false the colours are left empty, so a caller can
// use them without a second test.
bool CouleursPeriodesRessource(const ContexteCours& contexte, int32_t liste, uint32_t ressource,
                               std::vector<uint32_t>& couleurs)
{
    couleurs.clear();
    if (liste < 2 || liste > 6 || ressource == 0 || contexte.Cours.Nombre != 1 ||
        !(contexte.Semaines == TypeDomaineHebdomadaire::Toutes()))
        return false;
    TCours* h = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (h == nullptr || r == nullptr)
        return false;
    // Both tables are moved, the courses by ChercherCours and the relations by XiLireArticle, so
    // each position has its own guard.
    XiPositionGuard gardeCours(h);
    XiPositionGuard gardeRelation(r);
    const uint32_t cours = contexte.Cours.Elements[0];
    if (!ChercherCours(cours))
        return false;
    const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(h->Calendrier);
    const int32_t plages = NombreDePlagesDesPeriodes(periodes, h->DomainePotentiel);
    const uint8_t genre = GenreDeListe(liste);
    TypeDomaineHebdomadaire semaines{};
    std::vector<uint32_t> relations;
    RelationsDuCours(cours, relations);
    // A course may hold the same resource through several relations. Their weeks are joined first,
    // so two half-year relations count as one full presence.
    for (uint32_t n : relations)
        if (XiLireArticle(r, n) && r->GenreRessource == genre && r->Ressource == ressource)
            semaines = semaines | r->DomaineRelation;
    int32_t colorees = 0;
    couleurs = CouleursPeriodesCours(periodes, semaines, colorees);
    // With four ranges in the course, a resource that colours two of them gets a bar. None
    // coloured, or all four, would tell nothing more than the course's own bar, and the answer is
    // false.
    if (colorees >= 1 && colorees < plages)
        return true;
    couleurs.clear();
    return false;
}

// Only classes and parts can be greyed. One course that the resource holds for part of its weeks
// is enough, even if the resource fully covers the other courses selected.
bool LigneGriseeFicheCours(const ContexteCours& contexte, int32_t liste, uint32_t ressource)
{
    if ((liste != 4 && liste != 5) || ressource == 0)
        return false;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (r == nullptr)
        return false;
    XiPositionGuard gardeRelation(r);
    const uint8_t genre = GenreDeListe(liste);
    std::vector<uint32_t> relations;
    for (uint32_t i = 0; i < contexte.Cours.Nombre; ++i) {
        const uint32_t cours = contexte.Cours.Elements[i];
        // Both variables start afresh for each course, so the weeks held in one course cannot fill
        // a gap in another. A course without the resource is passed over; it would otherwise count
        // as missed in every week and grey the row.
        TypeDomaineHebdomadaire semaines{};
        bool tenue = false;
        RelationsDuCours(cours, relations);
        for (uint32_t n : relations)
            if (XiLireArticle(r, n) && r->GenreRessource == genre && r->Ressource == ressource) {
                semaines = semaines | r->DomaineRelation;
                tenue = true;
            }
        // The course's weeks that the resource misses.
        if (tenue && !((SemainesCours(cours) & contexte.Semaines) - InfosBase().SemainesFeriees - semaines).EstVide())
            return true;
    }
    return false;
}

// Gives 0 for no mark, 1 for a father course and 2 for another course, and DessinerMarques picks
// the picture from that number. Sessions, courses without a distribution mode, and a missing hook
// give 0.
int32_t MarqueRepartitionFicheCours(const ContexteCours& contexte, int32_t liste, uint32_t ressource)
{
    const auto& horsRepartition = CrochetsDeLaFicheCours().RessourceHorsRepartition;
    if (liste < 3 || liste > 6 || ressource == 0 || contexte.Cours.Nombre != 1 || !horsRepartition)
        return 0;
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    if (h == nullptr || !ChercherCours(contexte.Cours.Elements[0]) || h->Parente == ParenteCours::Fils ||
        h->ModeRepartition == 0)
        return 0;
    const bool pere = h->Parente == ParenteCours::Pere;
    // The hook receives only the genre and the resource, so it is called while the course table
    // still stands on the course.
    return horsRepartition(GenreDeListe(liste), ressource) ? (pere ? 1 : 2) : 0;
}

// Looks for the reasons in a fixed order and returns the first that holds: active period closed,
// course not found, all weeks of its calendar closed, no working week, placed without a session
// there, and last a calendar outside the period. A new reason must go where the earlier tests
// cannot hide it.
std::string TexteRefusFicheCours(const ContexteCours& contexte)
{
    const std::string sansSeance = TraduireCle(contexte.Cours.Nombre > 1 ? "FicRubriLesCoursSansSceanceSurPeriode"
                                                                           : "FicRubriUnCoursSansSceanceSurPeriode");
    const uint32_t periode = PeriodeActive();
    if (periode != 0 && EstClotureePeriode(periode))
        return TraduireCle("FicRubriPeriodeActiveCloturee") + LibellePeriode(periode);
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    const uint32_t cours = contexte.Cours.Nombre != 0 ? contexte.Cours.Elements[0] : 0;
    if (h == nullptr || cours == 0 || !ChercherCours(cours))
        return sansSeance;
    // The current weeks of the course's calendar, its closed periods aside.
    const TypeDomaineHebdomadaire courantes = SemainesOuvertesCalendrier(h->Calendrier, SemainesCourantes(), true);
    if (courantes.EstVide())
        return TraduireCle("FicRubriEnsemblePeriodesCloturees");
    // None of the courses has a working week there.
    bool sansSemaine = true;
    // Stops at the first course that still has a working week: the reason holds only if it is true
    // for the whole selection.
    for (uint32_t i = 0; i < contexte.Cours.Nombre && sansSemaine; ++i)
        sansSemaine = ((SemainesCours(contexte.Cours.Elements[i]) & courantes) - InfosBase().SemainesFeriees).EstVide();
    if (sansSemaine)
        return sansSeance;
    // SemainesCours was called for other courses in the loop, so the first course is sought again
    // before its state and weeks are read.
    ChercherCours(cours);
    const bool place = h->Etat == EtatCours::Impose || h->Etat == EtatCours::ToujoursPose || h->Etat == EtatCours::Pose;
    if (place && (h->DomaineCours & courantes).EstVide())
        return TraduireCle("FicRubriUnCoursSansSceanceSurPeriode");
    // Else the course's calendar is not one of the active period's.
    return TraduireCle("FicRubriCalendrierDuCours") + "\u00A0: " + LibelleCalendrier(h->Calendrier) + "\n" +
           TraduireCle(NombreCalendriersDePeriode(periode) > 1 ? "FicRubriCalendriersPeriodeActive"
                                                               : "FicRubriCalendrierPeriodeActive") +
           "\u00A0: " + CalendriersDePeriode(periode);
}

// Gives the row's position among all the context's nodes, counted from 1 with the headings
// included. With 2 nodes for subjects and 3 for teachers, row 1 of list 3 is 1 + 2 + 3 + 1 = 7,
// position 6 being the groups' heading.
uint32_t LigneGlobaleFicheCours(const ContexteCours& contexte, int32_t liste, int32_t ligne)
{
    uint32_t avant = 1;
    for (int32_t l = 0; l < liste - 1 && l < GenreNoeud::Nombre; ++l)
        avant += contexte.NombreGenre[l];
    return avant + uint32_t(ligne);
}

// The sheet stays where it is when it is more than 10 pixels inside the desktop's left edge and
// clear of the course. Only the horizontal position can change.
QPoint PositionFicheCours(const QRect& fiche, const QRect& cours, const QRect& bureau)
{
    QPoint position = fiche.topLeft();
    if (fiche.left() > bureau.left() + 10 && !fiche.intersects(cours))
        return position;
    // The sheet goes to the left of the course: 250 wide beside a course at 400, it moves to 150.
    // For a course at 200 that would be -50, so on a desktop starting at 0 it ends at 15.
    if (fiche.left() >= bureau.left() + 10)
        position.setX(cours.left() - fiche.width());
    if (position.x() < bureau.left() + 10)
        position.setX(bureau.left() + 15);
    return position;
}

// Aims at the upper right of the visible part of the grid, or of the whole desktop when there is
// no grid. If that part ends at 1200, a sheet 300 wide starts at 1200 - 300 - 10 = 890.
QPoint PremierePositionFicheCours(const QSize& fiche, const QRect& grille, const QRect& bureau)
{
    const QRect dedans = grille.intersected(bureau);
    const QRect zone = dedans.isEmpty() ? bureau : dedans;
    // Clear of the main window's title and the grid's headings.
    QPoint position(zone.right() + 1 - fiche.width() - 10, zone.top() + 40);
    // The inner maximum matters when the sheet is larger than the desktop: std::clamp requires its
    // upper bound not to be below the lower one. The left and top edges then win, which keeps the
    // title reachable.
    position.setX(std::clamp(position.x(), bureau.left() + 15, std::max(bureau.left() + 15, bureau.right() + 1 - fiche.width())));
    position.setY(std::clamp(position.y(), bureau.top(), std::max(bureau.top(), bureau.bottom() + 1 - fiche.height())));
    return position;
}

// Gathers what one row shows at a place: the two week squares, the overall diagnostics of both
// stores, and their causes. A resource row with resource 0 or a list outside 1 to 6 gives an empty
// result.
TDiagnosticsLigneFicheCours DiagnosticsLigneFicheCours(int32_t liste, uint32_t ressource, uint32_t place,
                                                       uint8_t semaine, const TypeDomaineHebdomadaire& semaines)
{
    TDiagnosticsLigneFicheCours d;
    const TDiagnostics* interdits = ContextePlacement().Diagnostics;
    const TDiagnostics* assouplis = ContextePlacement().DiagnosticsAssouplissements;
    if (liste < 1 || liste > 6 || (liste > 1 && ressource == 0))
        return d;
    // A base without fortnights has one half, all its weeks.
    const auto& base = InfosBase();
    // One fortnight set with weeks in it is enough to split the row's weeks. Without any, half A
    // takes all the weeks and half B stays empty, so the second square has nothing to show.
    const bool quinzaines = !base.SemainesQ1.EstVide() || !base.SemainesQ2.EstVide();
    const TypeDomaineHebdomadaire semainesA = quinzaines ? semaines & base.SemainesQ1 : semaines;
    const TypeDomaineHebdomadaire semainesB = quinzaines ? semaines & base.SemainesQ2 : TypeDomaineHebdomadaire{};
    // The overall diagnostics and causes look only at the weeks the block occupies: one half for
    // an A or B block, all of them otherwise.
    const TypeDomaineHebdomadaire demi = semaine == PeriodeCours::SemaineA   ? semainesA
                                         : semaine == PeriodeCours::SemaineB ? semainesB
                                                                             : semaines;
    // Both stores go through this test: a store that does not exist, or a place beyond its number
    // of places, reads as no diagnostic.
    const auto lire = [place](const TDiagnostics* store, const auto& question) {
        return store != nullptr && place < store->NbPlaces() ? question(*store) : TypeDiagnostics{};
    };
    if (liste == 1) {
        // The subject row stands for the course: every reason recorded at the place.
        d.Interdits = lire(interdits, [&](const TDiagnostics& s) { return s.DiagnosticsALaPlace(demi, place, DiagnosticsTous); });
        d.Assouplis = lire(assouplis, [&](const TDiagnostics& s) { return s.DiagnosticsALaPlace(demi, place, DiagnosticsTous); });
        // The entry for all reasons may hold no diagnostic object; the causes then stay empty.
        const auto causes = [place](const TDiagnostics* store, TCausesPlace& c) {
            if (store != nullptr && place < store->NbPlaces() && store->Entree(DiagnosticsTous).Diagnostic != nullptr)
                store->Entree(DiagnosticsTous).Diagnostic->LireCauses(place, c);
        };
        causes(interdits, d.CausesInterdites);
        causes(assouplis, d.CausesAssouplies);
        return d;
    }
    const uint8_t genre = GenreDeListe(liste);
    const auto ressourceALaPlace = [&](const TDiagnostics* store, const TypeDomaineHebdomadaire& w) {
        return lire(store, [&](const TDiagnostics& s) { return s.DiagnosticsRessourceALaPlace(genre, ressource, w, place); });
    };
    // A square is read only for a half the block takes. A block in week A leaves SemaineB empty,
    // and one in both weeks fills the two squares.
    if (semaine != PeriodeCours::SemaineB)
        d.SemaineA = ressourceALaPlace(interdits, semainesA);
    if (semaine != PeriodeCours::SemaineA)
        d.SemaineB = ressourceALaPlace(interdits, semainesB);
    d.Assouplis = lire(assouplis, [&](const TDiagnostics& s) {
        return s.DiagnosticsEtCausesRessourceALaPlace(genre, ressource, demi, place, d.CausesAssouplies);
    });
    d.Interdits = lire(interdits, [&](const TDiagnostics& s) {
        return s.DiagnosticsEtCausesRessourceALaPlace(genre, ressource, demi, place, d.CausesInterdites);
    });
    return d;
}

// Gives the previewed room the same shape of result as a row read from the stores, so the drawing
// code needs no special case. One evaluation feeds the overall fields and the squares of the weeks
// taken; the causes stay empty.
TDiagnosticsLigneFicheCours DiagnosticsRemplacementFicheCours(TypeDiagnostics remplacement, uint8_t semaine)
{
    TDiagnosticsLigneFicheCours d;
    const auto& base = InfosBase();
    const bool quinzaines = !base.SemainesQ1.EstVide() || !base.SemainesQ2.EstVide();
    if (semaine != PeriodeCours::SemaineB)
        d.SemaineA = remplacement;
    // Without fortnights the second square stays empty, as in DiagnosticsLigneFicheCours.
    if (semaine != PeriodeCours::SemaineA && quinzaines)
        d.SemaineB = remplacement;
    d.Interdits = remplacement;
    d.Assouplis = remplacement;
    return d;
}

// The subject row answers to its own ranges of diagnostics, with number 20 left out between them.
// The other rows turn red only when the resource is occupied; their other diagnostics appear in
// the cell without changing the text's colour.
bool LigneRougeFicheCours(int32_t liste, TypeDiagnostics diagnostics)
{
    static constexpr TypeDiagnostics Matieres = TypeDiagnostics::DeA(14, 19) | TypeDiagnostics::DeA(21, 28);
    static constexpr TypeDiagnostics Occupes = TypeDiagnostics::DeA(DiagOccupe, DiagOccupeVerrouilleDure);
    return !(diagnostics & (liste == 1 ? Matieres : Occupes)).EstVide();
}

// Each line of the table belongs to a list, from 2 to 6, and goes from plain occupation to the
// green lock and then the red one. The subject list has no hint here.
std::string ConseilLigneFicheCours(int32_t liste, TypeDiagnostics diagnostics)
{
    static constexpr const char* Cles[5][3] = {
        {"FicRubriProfOccupeCours", "FicRubriProfOccupeCoursVerrouVert", "FicRubriProfOccupeCoursVerrouRouge"},
        {"FicRubriGroupeOccupeCours", "FicRubriGroupeOccupeCoursVerrouVert", "FicRubriGroupeOccupeCoursVerrouRouge"},
        {"FicRubriClasseOccupeCours", "FicRubriClasseOccupeCoursVerrouVert", "FicRubriClasseOccupeCoursVerrouRouge"},
        {"FicRubriPartieOccupeCours", "FicRubriPartieOccupeCoursVerrouVert", "FicRubriPartieOccupeCoursVerrouRouge"},
        {"FicRubriSalleOccupeCours", "FicRubriSalleOccupeCoursVerrouVert", "FicRubriSalleOccupeCoursVerrouRouge"},
    };
    if (liste < 2 || liste > 6)
        return {};
    const char* cle = nullptr;
    // The three tests run from weakest to strongest and each overwrites the one before. A resource
    // both occupied and held by a hard lock gets the red lock's text, so the order must not
    // change.
    if (diagnostics.Contient(DiagOccupe))
        cle = Cles[liste - 2][0];
    if (diagnostics.Contient(DiagOccupeVerrouilleSouple))
        cle = Cles[liste - 2][1];
    if (diagnostics.Contient(DiagOccupeVerrouilleDure))
        cle = Cles[liste - 2][2];
    return cle != nullptr ? TraduireCle(cle) : std::string();
}

// Over the lists only the text colour is set, to dark blue, and the ground keeps the caller's
// value. Elsewhere the ground is white and the text tells what a drop would do: dark green over a
// pane, red for a removal, and dark blue again in consultation.
void CouleursFantomeFicheCours(bool surListes, bool grilleCourante, bool surVolet, TColor& fond, TColor& texte)
{
    if (surListes) {
        texte = 0x800000;
        return;
    }
    fond = 0xFFFFFF;
    // Over a pane the row will show there; elsewhere it goes out of the courses, unless nothing may change.
    if (grilleCourante && surVolet)
        texte = 0x8000;
    else
        texte = ModeConsultation() ? 0x800000 : 255;
}

// Returned by reference so that the desktop can be replaced by another function. The default takes
// the screen under the point, then the primary screen, and a fixed 1024 by 768 area when there is
// no screen at all.
std::function<QRect(const QPoint&)>& BureauFicheCours()
{
    static std::function<QRect(const QPoint&)> bureau = [](const QPoint& point) {
        QScreen* ecran = QGuiApplication::screenAt(point);
        if (ecran == nullptr)
            ecran = QGuiApplication::primaryScreen();
        return ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    };
    return bureau;
}

// ---- TFicheCours

TFicheCours::TFicheCours(QWidget* parent) : TQxFicheRubrique(parent)
{
    setWindowTitle(TexteTraduit("FicRubriFicheCours"));
    setObjectName(QStringLiteral("FicheCours"));
    RayonRubrique = 6;
    MargeRubrique = 0;

    LabelTitre = new QLabel(this);
    LabelTitre->setFont(PoliceFiche(true));
    LabelTitre->setText(TexteTraduit("FicRubri1CoursSelectionne"));
    ImageEtatCours = new QLabel(this);
    const TBoutonsFiche boutons = CreerBoutonsFiche(*this, [this] { BasculerLegende(); });
    BoutonFermer = boutons.Fermer;
    BtnLegende = boutons.Legende;

    Panelnformations = new TQxPanelArrondi(this);
    Panelnformations->SetColor(CouleurPanneauInformations);
    // Makes a label of the information panel. Its object name lets it be found from outside, and
    // its parent frees it.
    const auto libelle = [this](const char* nom) {
        QLabel* l = new QLabel(Panelnformations);
        l->setObjectName(QString::fromLatin1(nom));
        l->setFont(PoliceFiche(true));
        // Light text on the panel's dark ground.
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(palette);
        return l;
    };
    LabelValeurDuree = libelle("LabelValeurDuree");
    LabelValeurPlace = libelle("LabelValeurPlace");
    LabelValeurFrequence = libelle("LabelValeurFrequence");
    LabelCoursNonModifiable = libelle("LabelCoursNonModifiable");
    LabelCoursNonModifiable->setText(TexteTraduit("FicRubriNonModifiables"));
    LabelValeurPlacesLibres = libelle("LabelValeurPlacesLibres");
    LabelValeurSite = libelle("LabelValeurSite");
    LabelValeurEffectif = libelle("LabelValeurEffectif");
    ImageCoEnseignement = new QLabel(Panelnformations);
    ImageCoEnseignement->setPixmap(QPixmap::fromImage(ImageRessource("CoursCoEnseignementSelection")));
    LabelTiret2 = libelle("LabelTiret2");
    LabelTiret2->setText(QStringLiteral("  -  "));
    ImageCouleursPeriodes = new QLabel(Panelnformations);
    ImageCouleursPeriodes->setObjectName(QStringLiteral("ImageCouleursPeriodes"));

    MultiListes = new TQxMultiListes(this);
    MultiListes->SetListCount(6);
    // Rows can be removed but not created or edited through the list's own options: adding goes
    // through a click on the heading, which eventFilter catches.
    MultiListes->SetVokOptions(static_cast<TVokOptions>((MultiListes->VokOptions() | AvecSuppression) &
                                                        ~(AvecCreation | AvecModification)));
    // The columns the lists start with are removed first, so that columns 1 to 3 in the rest of
    // this class are the three added below.
    MultiListes->SupprimerColonnes();
    // One function draws the headings of the three columns; colonne counts from 0. Column 0 gets
    // the title, column 1 the number of rows without the heading, and column 2 nothing.
    const auto titre = [this](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = MultiListes->NumeroListe(liste->parentWidget());
        QPainter* p = liste->Canvas();
        if (n < 1 || n > 6 || p == nullptr || colonne > 1)
            return;
        p->setFont(PoliceFiche(false));
        p->setPen(Qt::black);
        if (colonne == 0) {
            int32_t gauche = 2;
            // The plus picture appears under the conditions that let CliquerTitreListe add a
            // resource, so the heading does not offer what a click would refuse. The title moves
            // right by the picture's width.
            if (n > 1 && FModifiable && !FFils) {
                const QImage ajout = ImageSansFuchsia(ImageRessource("+AjoutItem", TClasseGraphique::Bitmap));
                p->drawImage(QPoint(r.left() + 2, r.top() + (r.height() - ajout.height()) / 2), ajout);
                gauche += ajout.width() + 2;
            }
            p->drawText(r.adjusted(gauche, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(TitresListes[n - 1]));
        } else
            p->drawText(r.adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                        QString::number(std::max(MultiListes->NombreLignes(n) - 1, 0)));
    };
    MultiListes->AjouterColonne(
        "1", 85, titre, nullptr,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = MultiListes->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            if (p == nullptr || n < 1)
                return;
            const ContexteCours& contexte = ContexteCoursCourant();
            const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(n - 1), contexte);
            int32_t gauche = 2;
            // The square is 10 pixels wide and starts 5 from the cell's edge, so the text begins
            // at 17, leaving 2 pixels between them.
            if (n == 1 && noeud != nullptr && noeud->Ressource > 1) {
                p->fillRect(QRect(r.left() + 5, r.top() + (r.height() - 10) / 2, 10, 10),
                            QCouleur(TColor(CouleurDeMatiere(noeud->Ressource))));
                gauche = 17;
            }
            QRect texte = r;
            // DessinerMarques moves the right edge of the rectangle to the left of what it draws.
            // It must run before the text, which is shortened to the width that remains.
            DessinerMarques(*p, n, ligne, texte);
            // Taken at the block's place, or against a subject constraint there: the warning red.
            const bool rouge = AvecSource() && noeud != nullptr && LigneRougeFicheCours(n, DiagnosticsLigne(n, ligne).Tous());
            // A class or part the course takes over only some of its weeks, unless taken at the place.
            const bool grise = !rouge && noeud != nullptr && LigneGriseeFicheCours(contexte, n, noeud->Ressource);
            p->setFont(PoliceFiche(true));
            p->setPen(rouge ? QCouleur(CouleurRouge()) : grise ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
            p->drawText(texte.adjusted(gauche, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(p->font())
                            .elidedText(QString::fromStdString(TexteLigneFicheCours(contexte, n, ligne)),
                                        Qt::ElideRight, std::max(texte.width() - gauche - 2, 0)));
        },
        nullptr);
    MultiListes->AjouterColonne(
        "2", 30, titre, nullptr,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = MultiListes->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            // With a block, columns 2 and 3 hold the row's diagnostic cell, drawn with column 3.
            if (p == nullptr || n < 1 || AvecSource())
                return;
            const ContexteCours& contexte = ContexteCoursCourant();
            const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(n - 1), contexte);
            if (noeud == nullptr)
                return;
            // For a single course a plain 1 is left out: the figure appears only when the node
            // occurs several times or the resource stands for several. With several courses
            // selected it is always written.
            const bool plusieurs = n > 1 && NombreDOccurencesRessource(GenreDeListe(n), noeud->Ressource) > 1;
            if (contexte.Cours.Nombre == 1 && noeud->Occurrences <= 1 && !plusieurs)
                return;
            p->setFont(PoliceFiche(false));
            p->setPen(Qt::black);
            p->drawText(r.adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, QString::number(noeud->Occurrences));
        },
        nullptr);
    // The third column is only 15 pixels wide, so the diagnostic cell starts at the left edge of
    // column 2. Being drawn with the later column, it is not painted over by the earlier one.
    MultiListes->AjouterColonne(
        "3", 15, titre, nullptr,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = MultiListes->NumeroListe(liste->parentWidget());
            if (QPainter* p = liste->Canvas(); p != nullptr && n >= 1 && AvecSource())
                DessinerZoneDiagnostic(*p, n, ligne, r.adjusted(-MultiListes->LargeurColonne(2), 0, 0, 0));
        },
        nullptr);
    MultiListes->SurSuppression = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        if (l == nullptr || n < 1 || l->Liste() == nullptr)
            return;
        // With no action under way in the inner list, the removal is taken as a drag, and the
        // cursor gives the point of the drop. The distinction decides whether SupprimerLigne looks
        // for a grid pane. Only the first selected row is handled.
        const bool glisse = !l->Liste()->ActionEnCours();
        if (l->NombreLignesSelectionnees() > 0)
            SupprimerLigne(n, int32_t(l->LigneSelectionnee(1)), glisse, QCursor::pos());
    };
    MultiListes->SurAccederInfoFantome = [this](QObject* liste, int32_t, int32_t ligne) {
        const int32_t n = MultiListes->NumeroListe(qobject_cast<QWidget*>(liste));
        return TexteLigneFicheCours(ContexteCoursCourant(), n, ligne);
    };
    // The colours depend on where the cursor is: over the lists, over a visible pane, or
    // elsewhere. The four panes are searched only while the grid window is the current display.
    MultiListes->SetSurAccederCouleursFantome([this](QObject*, TColor& fond, TColor& texte) {
        const QPoint curseur = QCursor::pos();
        const bool surListes = MultiListes->isVisible() && MultiListes->rect().contains(MultiListes->mapFromGlobal(curseur));
        bool surVolet = false;
        if (TFicheAffGrilleZoom* g = FicheAffGrilleZoom(); g != nullptr && GrilleCourante())
            for (int32_t i = 1; i <= 4 && !surVolet; ++i)
                if (const TGrilleZoomAvecLabel* v = g->Grille(i); v != nullptr && v->isVisible())
                    surVolet = v->rect().contains(v->mapFromGlobal(curseur));
        CouleursFantomeFicheCours(surListes, GrilleCourante(), surVolet, fond, texte);
    });
    // The panel gives the list's number from 0.
    MultiListes->SurListeAccederHint = [this](QObject*, int32_t rang, uint32_t colonne, uint32_t ligne, TypeNomColonne&,
                                              int32_t&) { return ConseilCellule(rang + 1, int32_t(colonne), int32_t(ligne)); };
    // An empty selection is passed on as row 0, which clears the remembered resource.
    MultiListes->SurSelection = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        if (l != nullptr && n >= 1)
            SelectionnerLigneListe(n, l->NombreLignesSelectionnees() > 0 ? int32_t(l->LigneSelectionnee(1)) : 0);
    };
    MultiListes->SurNombreLignesChange = [this](QObject*, int32_t n, int32_t) {
        // The cells follow the rows: made again on the next drawing.
        if (n >= 1 && n <= 6) {
            FCellules[n - 1].clear();
            FMarques[n - 1].clear();
        }
    };
    // The press reaches the sheet before the list treats it, which lets eventFilter take a heading
    // click for itself.
    for (int32_t n = 1; n <= 6; ++n)
        if (TQxSkinListe* l = MultiListes->Liste(n); l != nullptr && l->Liste() != nullptr)
            l->Liste()->viewport()->installEventFilter(this);

    // The whole body moves the window.
    for (QWidget* w : {static_cast<QWidget*>(LabelTitre), static_cast<QWidget*>(ImageEtatCours),
                       static_cast<QWidget*>(Panelnformations)})
        w->installEventFilter(this);
    // The labels lie over the panel and receive the mouse in its place, so each needs the filter
    // too. The search finds the labels that exist now: one added to the panel later has to install
    // its own.
    for (QLabel* l : Panelnformations->findChildren<QLabel*>())
        l->installEventFilter(this);
    setMinimumHeight(0);
    // A starting size only; showEvent computes the real one from the context.
    resize(FLargeurNecessaire, FHauteurNecessaire);
}

TFicheCours::~TFicheCours()
{
    // The legend must not call back into a sheet being freed.
    if (TFicheLegendeDiagnostic* legende = FicheLegendeDiagnostic(); legende != nullptr && legende->Legende() == this)
        CacherLegendeDiagnostic();
    // The global is cleared whoever deletes the sheet, so the functions that test it do not meet a
    // freed object.
    if (GFiche == this)
        GFiche = nullptr;
}

void TFicheCours::FixerSourceDiagnostics(QWidget* source)
{
    // Setting the same block again costs nothing. While the sheet is hidden only the source is
    // stored, since showEvent measures and lays out everything.
    if (FSource.data() == source)
        return;
    FSource = source;
    // Column 2 takes the cells' width, or gives it back.
    if (isVisible()) {
        CalculerTailles();
        setFixedWidth(FLargeurNecessaire);
        Disposer();
        MultiListes->RafraichirListes();
    }
}

bool TFicheCours::PlaceSource(uint32_t& place, uint8_t& semaine) const
{
    // A source that is not a grid block has no place: the answer is false, both results keep the
    // caller's values, and DiagnosticsLigne then finds nothing.
    const auto* forme = qobject_cast<const TBlocShape*>(FSource.data());
    if (forme == nullptr)
        return false;
    // Where the block goes: its own place until it is dragged.
    place = forme->PlaceCible;
    semaine = forme->SemaineCible;
    return true;
}

// The one reader of a row's diagnostics: text colour, marks, hint and cell all come through here,
// so they agree on the place and on the previewed room.
TDiagnosticsLigneFicheCours TFicheCours::DiagnosticsLigne(int32_t liste, int32_t ligne) const
{
    uint32_t place = 0;
    uint8_t semaine = PeriodeCours::SemaineQ;
    const ContexteCours& contexte = ContexteCoursCourant();
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Ressource == 0 || !PlaceSource(place, semaine))
        return {};
    // During the preview the node carries the new room, and its diagnostics are those worked out
    // by AfficherRemplacementSalle, not those of the stores.
    if (liste == 6 && FSalleRemplacante != 0 && noeud->Ressource == FSalleRemplacante)
        return DiagnosticsRemplacementFicheCours(FDiagnosticsRemplacement, semaine);
    return DiagnosticsLigneFicheCours(liste, noeud->Ressource, place, semaine, contexte.Semaines);
}

// CalculerTailles and Disposer both take column 2's width from here while a block is set; they
// must agree, or the window would not fit its columns.
int32_t TFicheCours::LargeurColonneDiagnostic() const
{
    return TAffichageDiagnostic::LargeurLegende(2, TAffichageDiagnostic::NombreGroupesDiagnostics) + 2;
}

// Returns the row's drawing cell, made at its first use and kept for the next drawings. The two
// tables own the cells, one for diagnostics and one for marks. A change in a list's number of rows
// deletes its cells, so a pointer must not be kept beyond the drawing.
TAffichageDiagnostic* TFicheCours::Cellule(int32_t liste, int32_t ligne, bool marques)
{
    if (liste < 1 || liste > 6 || ligne < 1)
        return nullptr;
    auto& cellules = (marques ? FMarques : FCellules)[liste - 1];
    if (cellules.size() < size_t(ligne))
        cellules.resize(size_t(ligne));
    std::unique_ptr<TAffichageDiagnostic>& c = cellules[size_t(ligne) - 1];
    if (c == nullptr) {
        // Drawn into the list's cell, never shown on its own.
        c = std::make_unique<TAffichageDiagnostic>(nullptr);
        c->FixerGenre(uint8_t(liste - 1));
        if (marques)
            c->AligneADroite = true;
        else if (liste == 1)
            c->AfficherIndisponibilitesCours(true);
        else
            c->AfficherDiagnosticsRessource(true);
        if (!marques)
            c->FixerNombreGroupes(TAffichageDiagnostic::NombreGroupesDiagnostics);
    }
    return c.get();
}

// Only looks the cell up: it is null until the row has been drawn once with a source block. A hint
// therefore needs a drawn row.
TAffichageDiagnostic* TFicheCours::CelluleDiagnostic(int32_t liste, int32_t ligne) const
{
    if (liste < 1 || liste > 6 || ligne < 1 || FCellules[liste - 1].size() < size_t(ligne))
        return nullptr;
    return FCellules[liste - 1][size_t(ligne) - 1].get();
}

TAffichageDiagnostic* TFicheCours::MarquesLigne(int32_t liste, int32_t ligne) const
{
    if (liste < 1 || liste > 6 || ligne < 1 || FMarques[liste - 1].size() < size_t(ligne))
        return nullptr;
    return FMarques[liste - 1][size_t(ligne) - 1].get();
}

// The kept cell receives the row's diagnostics at every drawing, so after the block moves a
// repaint is enough and no cell has to be invalidated.
void TFicheCours::DessinerZoneDiagnostic(QPainter& p, int32_t liste, int32_t ligne, const QRect& zone)
{
    TAffichageDiagnostic* c = Cellule(liste, ligne, false);
    if (c == nullptr || zone.isEmpty())
        return;
    const TDiagnosticsLigneFicheCours d = DiagnosticsLigne(liste, ligne);
    c->FixerCauses(false, d.CausesInterdites);
    c->FixerCauses(true, d.CausesAssouplies);
    // The subject row has a single answer for the course, set under index 2, while a resource row
    // has one square per half: 0 for week A and 1 for week B.
    if (liste == 1) {
        c->FixerIndisponibilitesCours(2, d.Interdits);
    } else {
        c->FixerDiagnosticsRessource(0, d.SemaineA);
        c->FixerDiagnosticsRessource(1, d.SemaineB);
    }
    c->FixerDiagnosticsAssouplis(d.Assouplis);
    c->FixerDiagnostics(d.Interdits);
    c->setGeometry(0, 0, c->width(), zone.height() - 2);
    c->Redimensionner();
    p.fillRect(zone, Qt::white);
    // A widget painted into another's paint goes through a picture of it.
    p.drawPixmap(zone.left() + 1, zone.top() + 1, c->grab());
}

// Draws the marks against the right edge of the name cell and narrows r to what is left of them.
// It must leave r usable for the text even when nothing is drawn.
void TFicheCours::DessinerMarques(QPainter& p, int32_t liste, int32_t ligne, QRect& r)
{
    const ContexteCours& contexte = ContexteCoursCourant();
    // The subject row has no marks. Several courses without a source block have none either, as
    // capacity, distribution and periods are judged for one course.
    if (liste < 2 || (contexte.Cours.Nombre != 1 && !AvecSource()))
        return;
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Ressource == 0)
        return;
    TAffichageDiagnostic* c = Cellule(liste, ligne, true);
    if (c == nullptr)
        return;
    // A room too small for the course's students.
    bool capacite = false;
    if (liste == 6 && contexte.Cours.Nombre == 1) {
        TCours* h = TableCoursCourante();
        XiPositionGuard garde(h);
        capacite = h != nullptr && ChercherCours(contexte.Cours.Elements[0]) && SallesTropPetitesPourCoursCourant(contexte.Semaines);
    }
    // A resource the course's distribution mode does not spread as it expects.
    const int32_t repartition = MarqueRepartitionFicheCours(contexte, liste, noeud->Ressource);
    // Each mark is set on or off at every drawing. The cell outlives the drawing, so a mark left
    // untouched would still show the state of the previous course.
    c->AfficherAucuneSeance(repartition == 1);
    c->AfficherSeanceMalPrecisee(repartition == 2);
    c->AfficherCapaciteSalle(capacite);
    if (capacite && c->ImageCapacite() != nullptr)
        c->ImageCapacite()->FixerCapaciteSalle(true);
    // A resource that takes only some of the course's periods.
    std::vector<uint32_t> periodes;
    const bool couleurs = CouleursPeriodesRessource(contexte, liste, noeud->Ressource, periodes);
    c->AfficherCouleurs(couleurs);
    if (couleurs)
        c->FixerCouleurs(0, std::vector<TColor>(periodes.begin(), periodes.end()));
    // The locks of the courses that take the resource at the block's place, with the grid shown.
    const TypeDiagnostics d = AvecSource() ? DiagnosticsLigne(liste, ligne).Tous() : TypeDiagnostics{};
    // The two locks are taken out of the diagnostics; plain occupation has no picture here and
    // shows through the red text.
    const TypeDiagnostics verrous = d & TypeDiagnostics{DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
    c->AfficherVerrous(GrilleCourante() && !verrous.EstVide());
    c->FixerVerrous(verrous);
    c->setGeometry(0, 0, c->width(), r.height() - 2);
    c->Redimensionner();
    int32_t droite = r.right();
    if (c->width() > 0) {
        // With the right edge at 200 and marks 30 wide, the limit becomes 169 and the picture
        // covers 170 to 199. A cell of width 0 has no marks and leaves the edge where it was.
        droite -= c->width() + 1;
        p.drawPixmap(droite + 1, r.top() + 1, c->grab());
    }
    // A teacher or a room that stands for several: their number.
    if (AvecSource() && (liste == 2 || liste == 6))
        if (const uint32_t occurrences = NombreDOccurencesRessource(GenreDeListe(liste), noeud->Ressource); occurrences > 1) {
            // With a block, column 2 belongs to the diagnostics, so the number goes into a box of
            // 20 pixels left of the marks.
            const QRect boite(droite - 20, r.top(), 20, r.height());
            p.setFont(PoliceFiche(false));
            p.setPen(Qt::black);
            p.drawText(boite.adjusted(0, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight, QString::number(occurrences));
            droite = boite.left();
        }
    // The limit is held at the left edge in case the marks are wider than the cell; the rectangle
    // does not turn inside out.
    r.setRight(std::max(droite, r.left()));
}

std::string TFicheCours::ConseilCellule(int32_t liste, int32_t colonne, int32_t ligne) const
{
    if (!AvecSource() || liste < 1 || liste > 6 || ligne < 1)
        return {};
    if (colonne == 0)
        return ConseilLigneFicheCours(liste, DiagnosticsLigne(liste, ligne).Tous());
    // Columns 2 and 3: the hint of the picture under the mouse.
    const TAffichageDiagnostic* c = CelluleDiagnostic(liste, ligne);
    TQxSkinListe* l = MultiListes->Liste(liste);
    if (c == nullptr || l == nullptr || l->Liste() == nullptr)
        return {};
    // Column 1, counted from 0, is where the diagnostic picture starts.
    const QRect cellule = l->Liste()->RectangleCellule(1, ligne);
    // Brings the mouse into the cell's own coordinates. The last pixel taken off each way is the
    // margin at which DessinerZoneDiagnostic draws the picture.
    const QPoint point = l->Liste()->viewport()->mapFromGlobal(QCursor::pos()) - cellule.topLeft() - QPoint(1, 1);
    // The cell is never shown as a window, so isVisible would be false for each picture in it.
    // isVisibleTo asks instead whether the picture would show if the cell did.
    for (const TImageDiagnostic* i : c->findChildren<TImageDiagnostic*>())
        if (i->isVisibleTo(c) && i->geometry().contains(point) && i->ConseilActif())
            return i->Conseil();
    return {};
}

void TFicheCours::SelectionnerLigneListe(int32_t liste, int32_t ligne)
{
    // The grids know that a row of the sheet is chosen.
    if (liste == 1)
        return;
    // No row chosen: the genre is still remembered, with resource 0 to say that nothing of it is
    // selected.
    if (ligne < 1) {
        FGenreSelectionne = uint8_t(liste - 1);
        FRessourceSelectionnee = 0;
        return;
    }
    const ContexteCours& contexte = ContexteCoursCourant();
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr)
        return;
    FGenreSelectionne = uint8_t(liste - 1);
    FRessourceSelectionnee = noeud->Ressource;
    FLigneSelectionnee = ligne;
    // The choice is recorded by now. Only groups, classes and parts go on, because their nodes
    // list the related rows to select.
    if (liste < 3 || liste > 5 || NombreElementsNoeud(*noeud) == 0)
        return;
    // A group's classes and parts, a class's or a part's groups: selected in their lists.
    for (uint32_t i = 0; i < NombreElementsNoeud(*noeud); ++i) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        ElementNoeud(*noeud, i, genre, ressource);
        // An element's genre is a resource genre, and adding 2 gives its list. A number outside 1
        // to 6, or the list just clicked, is passed over.
        const int32_t autre = int32_t(genre) + 2;
        TQxSkinListe* l = autre >= 1 && autre <= 6 && autre != liste ? MultiListes->Liste(autre) : nullptr;
        if (l == nullptr)
            continue;
        // Starts at 1 to skip the heading, and reads rank r + 1 as TexteLigneFicheCours does.
        for (int32_t r = 1; r < l->RowCount(); ++r)
            if (const TNoeudContexte* x = NoeudDeRangDansGenre(uint32_t(r) + 1, uint8_t(autre - 1), contexte);
                x != nullptr && x->Ressource == ressource)
                l->SelectionnerLigne(uint32_t(r));
    }
    MultiListes->RafraichirListes();
}

void TFicheCours::RemplirInformations(const ContexteCours& contexte)
{
    FInformations = InformationsFicheCours(contexte, AvecSource());
    // The right to modify is taken again from the context at each filling, so a value given
    // through FixerModifiable lasts until the next one.
    FModifiable = FInformations.Modifiable;
    LabelTitre->setText(QString::fromStdString(FInformations.Titre));
    LabelTitre->adjustSize();
    // An empty text hides its label, and DisposerInformations then closes the gap. The size is
    // adjusted at once because the layout adds up the labels' widths.
    const auto montrer = [](QLabel* l, const std::string& texte) {
        l->setText(QString::fromStdString(texte));
        l->setVisible(!texte.empty());
        l->adjustSize();
    };
    montrer(LabelValeurDuree, FInformations.Duree);
    // The dash is part of the label's text, so it disappears with it and no separator is left
    // standing alone.
    montrer(LabelValeurPlace, FInformations.Place.empty() ? std::string() : "  -  " + FInformations.Place);
    montrer(LabelValeurFrequence, FInformations.Frequence.empty() ? std::string() : "  -  " + FInformations.Frequence);
    QFont f = LabelValeurFrequence->font();
    f.setUnderline(FInformations.FrequenceSoulignee);
    LabelValeurFrequence->setFont(f);
    montrer(LabelValeurPlacesLibres, FInformations.PlacesLibres);
    QPalette palette = LabelValeurPlacesLibres->palette();
    palette.setColor(QPalette::WindowText, FInformations.PlacesLibresRouges ? QColor(Qt::red) : QColor(Qt::white));
    LabelValeurPlacesLibres->setPalette(palette);
    montrer(LabelValeurSite, FInformations.Site.empty() ? std::string() : "  -  " + FInformations.Site);
    montrer(LabelValeurEffectif, FInformations.Effectif.empty() ? std::string() : "  -  " + FInformations.Effectif);
    ImageCoEnseignement->setVisible(FInformations.CoEnseignement);
    ImageCoEnseignement->adjustSize();
    const bool periodes = FInformations.LargeurPeriodes > 0 && !FInformations.CouleursPeriodes.empty();
    ImageCouleursPeriodes->setVisible(periodes);
    LabelTiret2->setVisible(periodes);
    LabelTiret2->adjustSize();
    if (periodes) {
        // As high as the frequency's text line; one box per period, a white line between them.
        const int32_t hauteur = QFontMetrics(PoliceFiche(true)).height();
        const int32_t n = int32_t(FInformations.CouleursPeriodes.size());
        QPixmap image(FInformations.LargeurPeriodes, hauteur);
        image.fill(Qt::white);
        QPainter p(&image);
        // Takes back the left edge pixel added by LargeurImagePeriodesFicheCours. Four periods in
        // 29 pixels give steps of 7: boxes at 1, 8, 15 and 22, each 6 wide, with a white column
        // after each.
        const int32_t w = (image.width() - 1) / n;
        for (int32_t i = 0; i < n; ++i)
            p.fillRect(QRect(1 + i * w, 1, w - 1, hauteur - 2), QCouleur(TColor(FInformations.CouleursPeriodes[size_t(i)])));
        // The painter is ended before the picture is handed to the label, as a pixmap must not be
        // copied while something still paints on it.
        p.end();
        ImageCouleursPeriodes->setPixmap(image);
        ImageCouleursPeriodes->setFixedSize(image.size());
    }
    LabelCoursNonModifiable->setVisible(FInformations.NonModifiable);
    ImageEtatCours->setVisible(FInformations.Etat >= 0);
    if (FInformations.Etat >= 0) {
        // The state pictures are drawn on fuchsia, their transparent colour.
        QPixmap etat = QPixmap::fromImage(ImageRessource(ImageEtatFicheCours(FInformations.Etat)));
        etat.setMask(etat.createMaskFromColor(QColor(0xFF, 0x00, 0xFF), Qt::MaskInColor));
        ImageEtatCours->setPixmap(etat);
        ImageEtatCours->adjustSize();
    }
    Panelnformations->setVisible(contexte.Cours.Nombre != 0);
    DisposerInformations();
}

void TFicheCours::DisposerInformations()
{
    int32_t y = 2, lignes = 2;
    // isVisible also needs the sheet itself on screen, so this line is counted in the pass that
    // showEvent makes through CalculerTailles.
    if (LabelCoursNonModifiable->isVisible()) {
        LabelCoursNonModifiable->move(8, 2);
        y += LabelCoursNonModifiable->height() + 3;
        lignes = 3;
    }
    int32_t x = 8, largeur = 0;
    // isHidden tells a label's own setting even while the sheet is hidden, which is the case when
    // RemplirInformations is called from AfficherMasque. The order here is the order on the line.
    for (QLabel* l : {LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence, LabelTiret2, ImageCouleursPeriodes})
        if (!l->isHidden()) {
            l->move(x, y);
            x += l->width();
        }
    largeur = x;
    const int32_t hauteurTexte = QFontMetrics(PoliceFiche(true)).height();
    x = 8;
    y += hauteurTexte + 1;
    for (QLabel* l : {LabelValeurPlacesLibres, LabelValeurSite, LabelValeurEffectif})
        if (!l->isHidden()) {
            l->move(x, y);
            x += l->width();
        }
    if (!ImageCoEnseignement->isHidden()) {
        ImageCoEnseignement->move(x + 10, y + hauteurTexte - ImageCoEnseignement->height());
        x += 10 + ImageCoEnseignement->width();
    }
    largeur = std::max(largeur, x) + 8;
    // One pixel between lines and 8 around them: with a text height of 12, two lines need 24 + 2 +
    // 8 = 34 and three need 36 + 3 + 8 = 47.
    FHauteurPanneau = lignes * hauteurTexte + lignes + 8;
    // The maximum includes the former width, here and in CalculerTailles, so filling in shorter
    // texts does not narrow the sheet.
    FLargeurNecessaire = std::max(FLargeurNecessaire, largeur + 21);
}

void TFicheCours::DimensionnerListes(const ContexteCours& contexte)
{
    // The count includes the heading, and the minimum of 1 keeps that heading when the genre has
    // no node, so a resource can still be added by clicking it. A change in the number also drops
    // the list's drawing cells.
    for (int32_t n = 1; n <= 6; ++n)
        MultiListes->ChangerNombreLignes(n, int32_t(std::max<uint32_t>(contexte.NombreGenre[n - 1], 1)));
}

// Finds the width and height the sheet needs, without moving the window. The row counts must be
// set before, since the texts and the lists' height depend on them.
void TFicheCours::CalculerTailles()
{
    const ContexteCours& contexte = ContexteCoursCourant();
    const QFontMetrics mesure(PoliceFiche(true));
    int32_t premiere = 106;
    // The widest text of the six lists sets the first column, with 106 as the least. To each text
    // are added 12 pixels, then 15 for the subject's colour square or the width of the period bar
    // for the other lists.
    for (int32_t n = 1; n <= 6; ++n)
        for (int32_t ligne = 1; ligne < MultiListes->NombreLignes(n); ++ligne)
            premiere = std::max(premiere, mesure.horizontalAdvance(QString::fromStdString(
                                              TexteLigneFicheCours(contexte, n, ligne))) +
                                              12 + (n == 1 ? 15 : FInformations.LargeurPeriodes));
    FPremiereColonne = premiere;
    const int32_t largeurListes =
        premiere + (AvecSource() ? LargeurColonneDiagnostic() : 30) + 15 + 6 + MultiListes->LargeurAscenseur();
    FLargeurNecessaire = std::max({FLargeurNecessaire, largeurListes + 10, 200});
    // Comes after the lists' width, which it may still raise for a long information line, and
    // before the height, which needs the panel height it sets.
    DisposerInformations();
    FHauteurNecessaire = LabelTitre->height() + 7 + FHauteurPanneau + MultiListes->HauteurNecessaire() + 16;
}

// Rebuilds the sheet for a new selection and shows it. An empty selection leaves it hidden when
// ignorerVide is set, and shows an empty sheet otherwise.
void TFicheCours::AfficherMasque(const ContexteCours& contexte, bool ignorerVide)
{
    if (TFichePermutationCours* permutation = FenetrePermutation(); permutation != nullptr && FenetrePermutationOuverte())
        permutation->Actualiser();
    // Hiding first makes the show at the end raise a show event, where the sizes and the place are
    // computed; a window already visible would not receive one.
    hide();
    MultiListes->ViderSelections();
    if (contexte.Cours.Nombre == 0 && ignorerVide)
        return;
    DimensionnerListes(contexte);
    // True when the context marks its courses as all sessions. The headings then lose their plus
    // picture and a click on them adds nothing.
    FFils = contexte.TousFils != 0;
    RemplirInformations(contexte);
    show();
}

// Takes the context again without changing whether the sheet is shown: a hidden sheet is updated
// and stays hidden.
void TFicheCours::Actualiser(const ContexteCours& contexte)
{
    const bool visible = isVisible();
    hide();
    MultiListes->ViderSelections();
    FFils = contexte.TousFils != 0;
    RemplirInformations(contexte);
    // With no course left the lists keep their former number of rows, and the information panel is
    // hidden.
    if (contexte.Cours.Nombre != 0)
        DimensionnerListes(contexte);
    if (visible)
        show();
}

// Redraws the rows and the panel for the same set of rows. It does not change row counts or window
// sizes, which makes it light enough for previews.
void TFicheCours::Rafraichir()
{
    MultiListes->RafraichirListes();
    RemplirInformations(ContexteCoursCourant());
}

// Only the lists are redrawn, as the plus picture in their headings depends on this value. An
// unchanged value causes no drawing.
void TFicheCours::FixerModifiable(bool modifiable)
{
    if (modifiable == FModifiable)
        return;
    FModifiable = modifiable;
    MultiListes->RafraichirListes();
}

void TFicheCours::Positionner(const QRect& cours)
{
    if (ContexteCoursCourant().Cours.Nombre == 0)
        return;
    // The frame is used, not the client area, because move places a window by the corner of its
    // frame.
    const QRect fiche = frameGeometry();
    const QPoint position = PositionFicheCours(fiche, cours, BureauFicheCours()(fiche.center()));
    if (position != fiche.topLeft())
        move(position);
}

// Previews another room in the list without touching the course: the new room stands in the
// context's node just long enough to be painted, and then the old one returns.
void TFicheCours::AfficherRemplacementSalle(uint32_t cours, uint32_t ancienne, uint32_t nouvelle)
{
    ContexteCours& contexte = ContexteCoursCourant();
    // The preview needs two different rooms, neither of them 0, and the old one present in the
    // context. Failing that, the sheet is simply redrawn as it stands.
    TNoeudContexte* noeud = ancienne != 0 && nouvelle != 0 && nouvelle != ancienne
                                ? ChercherNoeudDeRessource(GenreRessource::Salle, ancienne, contexte.Noeuds)
                                : nullptr;
    if (noeud == nullptr) {
        Rafraichir();
        return;
    }
    // The old room given up, the new one tested at the place the course record holds.
    TRemplacementRessource remplacement(cours, ancienne, GenreRessource::Salle);
    remplacement.RessourceARemplacer = nouvelle;
    bool refuse = false;
    uint64_t mot = 0;
    remplacement.Evaluer(refuse, mot);
    FDiagnosticsRemplacement = TypeDiagnostics::DeMot(mot);
    FSalleRemplacante = nouvelle;
    // The diagnostics and the new room's number are already set: as soon as the node changes, a
    // drawing may ask DiagnosticsLigne about that room.
    noeud->Ressource = nouvelle;
    Rafraichir();
    // The room list is painted at once, and the events that follow let the other pending drawings
    // through, while the node still holds the new room. A delayed drawing would show the old one
    // again.
    if (TQxSkinListe* l = MultiListes->Liste(6); l != nullptr && l->Liste() != nullptr)
        l->Liste()->viewport()->repaint();
    QCoreApplication::processEvents();
    // The context may have been made again meanwhile: only the same entry goes back.
    if (TNoeudContexte* n = ChercherNoeudDeRessource(GenreRessource::Salle, nouvelle, contexte.Noeuds); n == noeud)
        noeud->Ressource = ancienne;
    // From here on the stores answer for the room again. What was painted stays on screen until
    // the next drawing.
    FSalleRemplacante = 0;
    FDiagnosticsRemplacement = {};
}

void TFicheCours::CliquerTitreListe(int32_t liste)
{
    if (liste < 2 || liste > 6)
        return;
    // In consultation the click only explains: nothing of the selection changes.
    if (FModifiable && !ModeConsultation() && !FFils) {
        // Without the hook the click does nothing, and no message is shown.
        if (const auto& ajouter = CrochetsDeLaFicheCours().AjouterRessource)
            ajouter(liste);
        return;
    }
    if (ModeConsultation()) {
        AfficherMessage(true, TraduireCle("FicRubriConsultation"), TraduireCle("FicRubriModificationImpossible"),
                        true, 0, BoutonsMessage::OK, 3);
        return;
    }
    // The reasons in TexteRefusFicheCours concern periods and calendars, so they are given only in
    // workgroup 3 with several calendars. Elsewhere a refused click stays silent.
    if (GroupeDeTravail() != 3 || NombreDeCalendriers() <= 1)
        return;
    AfficherMessage(true, TexteRefusFicheCours(ContexteCoursCourant()), TraduireCle("FicRubriModificationImpossible"),
                    true, 0, BoutonsMessage::OK, 3);
}

// Handles a row taken out of its list, by key or by drag. The drop on a grid pane is tried before
// the right to modify is tested: showing a resource changes no course, so it works in consultation
// as well.
void TFicheCours::SupprimerLigne(int32_t liste, int32_t ligne, bool glisse, const QPoint& depot)
{
    const ContexteCours& contexte = ContexteCoursCourant();
    if (liste < 1 || liste > 6 || ligne < 1)
        return;
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Ressource == 0)
        return;
    // A resource dropped on a grid pane is shown there, and stays in the courses.
    if (glisse && liste > 1)
        if (TFicheAffGrilleZoom* grille = FicheAffGrilleZoom(); grille != nullptr && GrilleZoomAffichee())
            if (grille->DeposerRessourceSousCurseur(depot, liste, GenreDeListe(liste), noeud->Ressource))
                return;
    // A row dropped back on the sheet is a drag given up, and nothing is removed. The position
    // counts only for a drag; a removal by key ignores it. The subject can never be removed this
    // way.
    if (ModeConsultation() || !FModifiable || liste == 1 || (glisse && frameGeometry().contains(depot)))
        return;
    // The removal command counts rows over all the lists with their headings, so the list's own
    // row is converted first.
    EnleverRessourceCoursCourant(LigneGlobaleFicheCours(contexte, liste, ligne));
}

// Sets the flag and the button only; showing or hiding the legend is the caller's task.
// LegendeFermee relies on this when the legend has been closed by other means.
void TFicheCours::FixerLegende(bool affichee)
{
    FLegendeAffichee = affichee;
    BtnLegende->AffecterEnfonce(affichee);
    BtnLegende->setToolTip(TexteTraduit(affichee ? "FicRubriMasquerLegende" : "FicRubriMontrerLegende"));
}

void TFicheCours::BasculerLegende()
{
    if (FLegendeAffichee) {
        FixerLegende(false);
        CacherLegendeDiagnostic();
        return;
    }
    FixerLegende(true);
    AfficherLegendeDiagnostic(*this, frameGeometry());
}

void TFicheCours::LegendeFermee() { FixerLegende(false); }

bool TFicheCours::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(e);
        // A heading row click of a list adds a resource of its kind.
        for (int32_t n = 1; n <= 6; ++n) {
            TQxSkinListe* l = MultiListes->Liste(n);
            if (l != nullptr && l->Liste() != nullptr && objet == l->Liste()->viewport()) {
                const QPoint p = souris->position().toPoint();
                // The heading is the first row at the top of the viewport: with a row height of
                // 16, presses at 0 to 15 count. True stops the event there, so the list does not
                // also treat it as a selection.
                if (souris->button() == Qt::LeftButton && p.y() < l->Liste()->DefaultRowHeight()) {
                    CliquerTitreListe(n);
                    return true;
                }
                // Other presses go on to the list itself. The base class's filter is not asked,
                // since it would take the press as the start of a window move.
                return false;
            }
        }
    }
    return TQxFicheRubrique::eventFilter(objet, e);
}

// Does all the measuring and placing, in this order: elements, sizes, layout, first position, then
// clear of the course. The callers only set the contents and call show.
void TFicheCours::showEvent(QShowEvent* e)
{
    // The texts of classes and parts name their groups from the nodes' elements, so these must be
    // filled before CalculerTailles measures the texts.
    RemplirElementsContexte(ContexteCoursCourant());
    CalculerTailles();
    BtnLegende->setVisible(GrilleCourante());
    setMinimumHeight(FHauteurNecessaire);
    setFixedWidth(FLargeurNecessaire);
    // The height is only raised to what is needed; a sheet the user has made taller keeps its
    // height.
    if (height() < FHauteurNecessaire)
        resize(FLargeurNecessaire, FHauteurNecessaire);
    Disposer();
    // The sheet chooses its own corner once in its life. Later displays leave it where the user
    // put it, unless it covers the course.
    if (!FPlacee) {
        FPlacee = true;
        TFicheAffGrilleZoom* g = FicheAffGrilleZoom();
        const QWidget* panneau = g != nullptr && GrilleCourante() ? g->PanelGrilleZoom() : nullptr;
        const QRect grille = panneau != nullptr && panneau->isVisible()
                                 ? QRect(panneau->mapToGlobal(QPoint(0, 0)), panneau->size())
                                 : QRect();
        // Without a visible grid panel, the cursor tells which screen to use.
        const QRect bureau = BureauFicheCours()(grille.isEmpty() ? QCursor::pos() : grille.center());
        move(PremierePositionFicheCours(frameGeometry().size(), grille, bureau));
    }
    if (GrilleCourante())
        Positionner(RectangleCoursDansGrille());
    TQxFicheRubrique::showEvent(e);
    if (FLegendeAffichee)
        AfficherLegendeDiagnostic(*this, frameGeometry());
}

// The legend goes with the sheet, but this handler leaves the flag as it is, and showEvent reads
// it to bring the legend back.
void TFicheCours::hideEvent(QHideEvent* e)
{
    if (FLegendeAffichee)
        CacherLegendeDiagnostic();
    TQxFicheRubrique::hideEvent(e);
}

void TFicheCours::resizeEvent(QResizeEvent* e)
{
    TQxFicheRubrique::resizeEvent(e);
    Disposer();
}

void TFicheCours::Disposer()
{
    // The layout changes sizes and may raise another resize event, so the flag stops it from
    // entering itself. The other test covers a resize that arrives before the constructor has made
    // the lists.
    if (FDisposition || MultiListes == nullptr)
        return;
    FDisposition = true;
    // The grip is placed first, because its top gives the lower limit of the lists below.
    PlacerPoignee();
    LabelTitre->move(8, 4);
    ImageEtatCours->move(LabelTitre->x() + LabelTitre->width() + 6,
                         LabelTitre->y() + (LabelTitre->height() - ImageEtatCours->height()) / 2);
    BoutonFermer->move(width() - BoutonFermer->width() - 2, 1);
    BtnLegende->move(BoutonFermer->x() - 3 - BtnLegende->width(), 1);
    const int32_t hautPanneau = LabelTitre->y() + LabelTitre->height() + 3;
    Panelnformations->setGeometry(5, hautPanneau, width() - 10, FHauteurPanneau);
    // With the panel hidden the lists move up to where it would stand, just under the title.
    const int32_t hautListes = Panelnformations->isHidden() ? hautPanneau : Panelnformations->geometry().bottom() + 3;
    MultiListes->setGeometry(5, hautListes, width() - 10, std::max(Poignee().top() - 2 - hautListes, 20));
    // Column 1 takes the width the other two and the scroll bar leave.
    const int32_t deuxieme = AvecSource() ? LargeurColonneDiagnostic() : 30;
    // With lists 300 wide, no block and a scroll bar of 16, the first column gets 300 - 30 - 15 -
    // 16 - 6 = 233. The measured width remains the least, so the longest text fits.
    MultiListes->RetaillerColonne(
        1, std::max(FPremiereColonne, MultiListes->width() - deuxieme - 15 - MultiListes->LargeurAscenseur() - 6));
    MultiListes->RetaillerColonne(2, deuxieme);
    MultiListes->RetaillerColonne(3, 15);
    MultiListes->Disposer();
    HauteurBandeau = hautListes;
    CreerRegion();
    FDisposition = false;
}

// ---- The program's sheet

TFicheCours* FicheCours() { return GFiche; }

// Can be called at any time: a sheet that exists is kept. It has no parent widget, so GFiche alone
// is responsible for it until LibererFicheCours.
void CreerFicheCours()
{
    if (GFiche == nullptr)
        GFiche = new TFicheCours(nullptr);
}

// Can be called without a sheet, since deleting null does nothing.
void LibererFicheCours()
{
    delete GFiche;
    GFiche = nullptr;
}

bool FicheCoursVisible() { return GFiche != nullptr && GFiche->isVisible(); }

void CacherFicheCours()
{
    if (GFiche != nullptr)
        GFiche->hide();
}

void AfficherMasqueCours(bool ignorerVide)
{
    CreerFicheCours();
    GFiche->AfficherMasque(ContexteCoursCourant(), ignorerVide);
}

// Replaces the content of the shared course context and then shows it, so every other reader of
// that context also sees the new selection.
void MontrerFicheCours(const std::vector<uint32_t>& cours)
{
    ContexteCours& contexte = ContexteCoursCourant();
    // The context is emptied first because each call in the loop adds its course's resources to
    // what is already there.
    InitialiserContexteCours(contexte);
    for (uint32_t c : cours)
        RemplirContexteRessourcesCours(c, false, contexte, SemainesCourantes());
    // An empty list still leaves the context emptied; the sheet is hidden if there is one, and
    // none is created.
    if (cours.empty()) {
        CacherFicheCours();
        return;
    }
    AfficherMasqueCours(true);
}

void InscrireFicheCours()
{
    VOK_UNITE_INSCRITE();
    // No sheet before a display asks for one.
    LibererFicheCours();
    CrochetsCommandesGrille& grille = CrochetsDesCommandesGrille();
    grille.MontrerFicheCours = MontrerFicheCours;
    // Clearing the source is no reason to make a sheet, so a null block without one is ignored. A
    // real block may create the sheet, which stays hidden and just remembers it.
    grille.FixerSourceFicheCours = [](QWidget* bloc) {
        if (bloc == nullptr && GFiche == nullptr)
            return;
        CreerFicheCours();
        GFiche->FixerSourceDiagnostics(bloc);
    };
    // The record holds the target while the preview runs: the sheet reads the course as it stands.
    grille.ApercuFicheCoursRemplacement = [](uint32_t cours, uint32_t ancienne, uint32_t nouvelle) {
        if (FicheCoursVisible())
            GFiche->AfficherRemplacementSalle(cours, ancienne, nouvelle);
    };
    // The sheet is redrawn only when it shows that course alone; another selection has nothing to
    // do with the preview.
    grille.ApercuFicheCours = [](uint32_t cours, uint32_t, uint32_t, uint8_t) {
        if (FicheCoursVisible() && ContexteCoursCourant().Cours.Nombre == 1 &&
            ContexteCoursCourant().Cours.Elements[0] == cours)
            GFiche->Rafraichir();
    };
    CrochetsFenetreGrilleZoom& zoom = CrochetsDeFenetreGrilleZoom();
    zoom.FicheCoursVisible = FicheCoursVisible;
    zoom.MasquerFicheCours = CacherFicheCours;
    zoom.AfficherMasqueCours = [] { AfficherMasqueCours(true); };
    CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
    commandes.CacherFicheCours = CacherFicheCours;
    commandes.AfficherMasqueCours = [] { AfficherMasqueCours(true); };
    CrochetsFenetresParametres& parametres = CrochetsDesFenetresParametres();
    parametres.FicheCoursVisible = FicheCoursVisible;
    parametres.CacherFicheCours = CacherFicheCours;
    // The sheet is updated before it is hidden, so it keeps the present context while out of
    // sight. The order matters, because Actualiser shows a visible sheet again at its end.
    parametres.CacherFicheCoursActualisee = [] {
        if (GFiche != nullptr)
            GFiche->Actualiser(ContexteCoursCourant());
        CacherFicheCours();
    };
    parametres.RafraichirFicheCours = [] {
        if (FicheCoursVisible())
            GFiche->Rafraichir();
    };
}
