/*
 * Shows a council session as a grid with one column per working day and one row per place of the
 * day, with councils and hindering courses drawn as blocks over it. FixerSession builds the days
 * and sizes the grid; the occupation days, parallel to them, exist while a council or a
 * participant filter is set. A click on a block goes through eventFilter to ClicSurBloc, which
 * updates the selection in FOccupation; a further click on the single selected council brings up
 * the moving block. Dragging that block recomputes the counts that DessinerCellule paints, and
 * releasing it asks for confirmation before the course record is written. A block's place counts
 * from the start of the session, so its row is the place minus the first place of its day.
 */
#include "councils/ui/WinPlCns.h"

#include "controls/base/ImagesApplication.h"
#include "controls/waits/Patience.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "councils/WinCalCn.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinRbCns.h"
#include "courses/CrochetsCommandesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/QxPopupMenu.h"
#include "grid/BlocsBoutons.h"
#include "lists/ui/FicheAffEleves.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "settings/NomsJours.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr uint8_t GenreListeConseils = 13;
// The holiday text never gets smaller than this: on a short column it is cut instead.
constexpr int32_t HauteurMinimaleFerie = 6;

// Set by the constructor and cleared by Qt when the widget dies, so the free functions at the end
// find null rather than a dead grid. The last grid built is the one they reach.
QPointer<TPlanningConseils> GPlanning;

int32_t QuestionPlanning(const std::string& texte, int32_t boutons)
{
    return AfficherMessage(true, texte, "", true, 0, boutons, boutons == BoutonsMessage::OK ? 0 : 1);
}

// The hook may be unset, hence the test before the call; the drag and the confirmations call this
// each time the sheet may show outdated figures.
void RafraichirFicheConseil()
{
    if (const auto& actualiser = CrochetsDuPlanningConseils().ActualiserFicheConseil)
        actualiser();
}

// Shift counts 1, Alt 2 and Ctrl 4, added together: Ctrl with Alt gives 6, the combination
// ClicSurBloc ignores.
uint8_t TouchesDuClic(Qt::KeyboardModifiers m)
{
    return static_cast<uint8_t>(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::AltModifier) ? 2 : 0) |
                                ((m & Qt::ControlModifier) ? 4 : 0));
}

// The texts of the small counts made once ("-" for -1), so that painting a cell makes none.
QString TexteCompte(int64_t n)
{
    // Entry n + 1 holds the text of n: -1 is at 0, 0 at 1 and 99 at 100. Numbers outside -1 to 99
    // are turned into text on each call.
    static const std::vector<QString> textes = [] {
        std::vector<QString> t{QStringLiteral("-")};
        for (int32_t i = 0; i < 100; ++i)
            t.push_back(QString::number(i));
        return t;
    }();
    return n >= -1 && n < 100 ? textes[size_t(n + 1)] : QString::number(n);
}

// Gives null for an object that is not a block's shape, which lets eventFilter tell the blocks
// from whatever else it watches.
TBloc* BlocDeLaForme(QObject* objet)
{
    auto* forme = dynamic_cast<TBlocShape*>(objet);
    return forme != nullptr ? forme->Bloc() : nullptr;
}

} // namespace

// Built at the first call, so a unit can fill its hooks at start-up whatever the order in which
// units are initialised.
CrochetsPlanningConseils& CrochetsDuPlanningConseils()
{
    static CrochetsPlanningConseils crochets;
    return crochets;
}

// ---- Life

TPlanningConseils::TPlanningConseils(QWidget* parent)
    : TQxCustomGrille(parent), FOccupation(OccupationPlanningConseils())
{
    SetEscapeOptions({TEscapeOption::es_Clavier, TEscapeOption::es_ClickAilleurs});
    SurEscape = [this](QObject*, TEscapeOption) { Echapper(); };
    setGeometry(0, 0, 200, 200);
    MettreEnFormeGrilleDeBlocs(*this);
    SetCadrePrioritaire(cs_Lignes);
    SetGrilleBevelWidth(0);
    SetGrilleColor(CouleurGrilleGrise);
    FBlocDeplacement = std::make_unique<TBloc>(0, 0, true, GenreBloc::Selection, nullptr, this);
    FBlocMeilleurePlace = std::make_unique<TBloc>(0, 0, true, GenreBloc::MeilleurePlace, nullptr, this);
    // The mouse lands on the shapes, not on the grid beneath them, so the grid must filter their
    // events to receive the clicks and the drag.
    for (TBloc* b : {FBlocDeplacement.get(), FBlocMeilleurePlace.get()})
        if (b->Forme() != nullptr)
            b->Forme()->installEventFilter(this);
    // Font and letter width are prepared once here because DessinerCellule needs them for each
    // cell it paints with counts.
    FPoliceComptes.setBold(true);
    FPoliceComptes.setPointSize(PolicesAgrandies() ? 14 : 12);
    FLargeurW = QFontMetrics(FPoliceComptes).horizontalAdvance(QLatin1Char('W'));
    OnDrawCell = [this](QObject*, QPainter& p, int32_t c, int32_t l, const QRect& r) { DessinerCellule(p, c, l, r); };
    GPlanning = this;
}

// Days and blocks were built with a pointer to this grid, so they are released in the body, while
// the grid and its other members are still whole.
TPlanningConseils::~TPlanningConseils()
{
    FOccupations.clear();
    FJournees.clear();
    FBlocDeplacement.reset();
    FBlocMeilleurePlace.reset();
}

TClasseContexte TPlanningConseils::ClasseContexte() const { return &TVokContexteGrille::Creer; }

// An index out of range gives null, and callers count on it: MontrerDeplacement passes -1 when no
// best place was found, or when there is no day.
TVokJourneeSession* TPlanningConseils::Journee(int32_t indice) const
{
    return indice >= 0 && indice < NombreJournees() ? FJournees[size_t(indice)].get() : nullptr;
}

TVokJourneeOccGenante* TPlanningConseils::JourneeOccupation(int32_t indice) const
{
    return indice >= 0 && indice < static_cast<int32_t>(FOccupations.size()) ? FOccupations[size_t(indice)].get()
                                                                             : nullptr;
}

// Looks in both lists, since a session day and the occupation day of the same date have the same
// index and so share a column. A null or unknown day gives -1, which callers read as "not on this
// grid".
int32_t TPlanningConseils::IndiceJournee(const TObject* journee) const
{
    for (size_t i = 0; i < FJournees.size(); ++i)
        if (FJournees[i].get() == journee)
            return static_cast<int32_t>(i);
    for (size_t i = 0; i < FOccupations.size(); ++i)
        if (FOccupations[i].get() == journee)
            return static_cast<int32_t>(i);
    return -1;
}

// ---- Session, council, filter, modes

void TPlanningConseils::FixerSession(uint32_t session)
{
    if (session != FSession)
        FConseil = 0;
    // Done while the old days still exist, since the special blocks may stand on one of them.
    CacherBlocsSpeciaux();
    LibererJourneesOccupation();
    // The special blocks stand on no day until they are shown again.
    FBlocDeplacement->FixerJournee(nullptr);
    FBlocMeilleurePlace->FixerJournee(nullptr);
    FJournees.clear();
    FSession = ExisteSessionConseil(session) ? session : 0;
    // Values for no session; with a session, the row count comes from its places per day. Five
    // working days of 8 places give 5 columns and 8 rows.
    FPlacesParSequence = 2;
    FPlacesParJour = 0;
    std::vector<double> dates;
    if (FSession != 0) {
        const TSessionConseil s = ValeursSessionConseil(FSession);
        FPlacesParSequence = std::max(s.PlacesParSequence, 1);
        FPlacesParJour = std::max(s.DureeParJour, 0);
        JoursOuvresDeSession(FSession, dates);
    }
    QStringList titres;
    // The days are first only created and stored, then filled further down: placing a block needs
    // its day's index in FJournees and the row count, and neither is final during this loop.
    for (const double date : dates) {
        auto jour = std::make_unique<TVokJourneeSession>(this);
        FJournees.push_back(std::move(jour));
        uint16_t a = 0, m = 0, j = 0;
        DecodeDate(date, a, m, j);
        const QString nom = QString::fromStdString(NomJourCalendrier(DayOfWeek(date), true));
        // Initial of the day's name in capitals, then the day of the month, as in "M 12".
        titres << nom.left(1).toUpper() + QStringLiteral(" ") + QString::number(j);
    }
    SetCellulesParLigne(FPlacesParSequence);
    SetColCount(std::max(NombreJournees(), 1));
    SetRowCount(std::max(FPlacesParJour, 1));
    SetTitreColonnes(titres);
    for (size_t i = 0; i < FJournees.size(); ++i) {
        if (FParticipantFiltre != 0)
            FJournees[i]->Initialiser(FSession, FGenreFiltre, FParticipantFiltre, dates[i]);
        else
            FJournees[i]->Initialiser(FSession, dates[i]);
        FJournees[i]->OrdonnerColonnes();
    }
    if (FConseil != 0)
        CreerJourneesOccupation();
    RafraichirGrille();
}

// The selection of courses is emptied along with the days, because the blocks that showed it as
// marked go away with them.
void TPlanningConseils::LibererJourneesOccupation()
{
    FOccupations.clear();
    ReinitialiserListeCardinaux(ContexteCoursCourant().Cours);
}

// Appends one occupation day per session day in the same order, which is what keeps the indices of
// both lists equal. FOccupations must be empty on entry, or the new days would land beyond the
// last column.
void TPlanningConseils::CreerJourneesOccupation()
{
    for (const auto& jour : FJournees) {
        auto occupation = std::make_unique<TVokJourneeOccGenante>(this);
        // Stored before it is filled, so that IndiceJournee can already find the day if its blocks
        // are placed during the filling.
        FOccupations.push_back(std::move(occupation));
        if (FParticipantFiltre != 0)
            FOccupations.back()->InitialiserPourParticipant(FSession, FGenreFiltre, FParticipantFiltre,
                                                            FModeOccupation, jour->Date());
        else
            FOccupations.back()->InitialiserPourConseil(FConseil, FModeOccupation, jour->Date());
    }
}

// Does nothing while a participant filter is set, as the occupation days then belong to the
// participant. A council of another session takes the grid to that session first; 0 or an unknown
// council leaves none selected.
void TPlanningConseils::FixerConseilSelectionne(uint32_t conseil)
{
    if (conseil == FConseil || FParticipantFiltre != 0)
        return;
    LibererJourneesOccupation();
    // Cleared first so that an unknown council ends as no selection, and so that FixerSession
    // makes no occupation days that would be added a second time below.
    FConseil = 0;
    if (conseil != 0 && ExisteConseil(conseil)) {
        const uint32_t session = SessionDeConseil(conseil);
        if (session != FSession)
            FixerSession(session);
        FConseil = conseil;
        CreerJourneesOccupation();
    }
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours)
        masque();
}

// The filter is stored before FixerSession because the days read it when they are filled. With
// FConseil at 0 that call creates no occupation days, so they are made here for the participant.
// Participant 0 removes the filter.
void TPlanningConseils::FixerFiltreParticipant(uint32_t session, uint8_t genre, uint32_t participant)
{
    FGenreFiltre = genre;
    FParticipantFiltre = participant;
    FConseil = 0;
    FixerSession(session);
    LibererJourneesOccupation();
    if (participant != 0)
        CreerJourneesOccupation();
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours)
        masque();
}

// Existing occupation days change mode in place; those made later receive FModeOccupation when
// they are filled.
void TPlanningConseils::FixerModeOccupation(uint8_t mode)
{
    if (mode == FModeOccupation)
        return;
    FModeOccupation = mode;
    for (const auto& o : FOccupations)
        o->FixerMode(mode);
}

// Hides the councils' own blocks during a drag, leaving the moving block and the occupations in
// view, and shows them again afterwards. Block numbers of a day start at 1.
void TPlanningConseils::FixerModeDeplacement(bool actif)
{
    FModeDeplacement = actif;
    for (const auto& jour : FJournees)
        for (int32_t i = 1; i <= jour->NombreBlocs(); ++i)
            jour->Bloc(i)->Montrer(!actif);
}

// Gives the council sheet the moving block to follow, or null to let go of it, then repaints the
// cells. The occupation counts must be up to date before this is turned on, since both the repaint
// and the sheet use them.
void TPlanningConseils::FixerColorationPlacement(bool actif)
{
    FColoration = actif;
    if (const auto& fixer = CrochetsDuPlanningConseils().FixerBlocFicheConseil)
        fixer(actif ? FBlocDeplacement.get() : nullptr);
    RafraichirGrille();
    if (actif)
        RafraichirFicheConseil();
}

// The colouring is meaningful only with the moving block in view, so it goes too; the test spares
// a full repaint when it is already off.
void TPlanningConseils::CacherBlocsSpeciaux()
{
    FBlocDeplacement->Montrer(false);
    FBlocMeilleurePlace->Montrer(false);
    if (FColoration)
        FixerColorationPlacement(false);
}

// Finds a day to show: the selected column if there is one (counted from 1), otherwise the day of
// the current course's best place. With 8 places per day, best place 19 gives 19 / 8 = 2, the
// third day. Index 0 with positionne false is just a default, and -1 means there are no days.
int32_t TPlanningConseils::JourneeDuCoursCourant(bool& positionne) const
{
    positionne = false;
    if (FJournees.empty())
        return -1;
    if (ColonneSelectionnee() > 0) {
        positionne = true;
        return std::min(ColonneSelectionnee() - 1, NombreJournees() - 1);
    }
    const TCours* c = TableCoursCourante();
    const int32_t places = PlacesDansSessionDe(FSession);
    // Compared in 64 bits so that a very large value meaning no place counts as past the end of
    // the session instead of turning negative.
    if (c == nullptr || FPlacesParJour <= 0 || static_cast<int64_t>(c->MeilleurePlace) >= places)
        return 0;
    positionne = true;
    return std::min(static_cast<int32_t>(c->MeilleurePlace) / FPlacesParJour, NombreJournees() - 1);
}

// ---- Blocks

QRect TPlanningConseils::RectangleBloc(const TBloc& bloc) const
{
    const int32_t d = IndiceJournee(bloc.Journee());
    if (d < 0)
        return {};
    const auto* jour = dynamic_cast<const TJourneeConseils*>(bloc.Journee());
    // The test on the first place must come before the subtraction below, which is unsigned and
    // would wrap to a huge row.
    if (jour == nullptr || bloc.Duree == 0 || bloc.Place < jour->PremierePlace())
        return {};
    const int32_t ligne = static_cast<int32_t>(bloc.Place - jour->PremierePlace());
    const int32_t fin = std::min(ligne + static_cast<int32_t>(bloc.Duree), RowCount()) - 1;
    if (ligne >= RowCount() || fin < ligne)
        return {};
    return RectangleZone(QRect(QPoint(d, ligne), QPoint(d, fin)));
}

// Hides a shape that has no rectangle but never shows one: showing is left to Montrer, so blocks
// hidden during a drag stay hidden when they are placed.
void TPlanningConseils::PlacerBloc(TBloc& bloc)
{
    TBlocShape* forme = bloc.Forme();
    if (forme == nullptr)
        return;
    // Repeated at each placement because this is where the blocks of the days get their filter; Qt
    // keeps a single entry for a filter installed twice.
    forme->installEventFilter(this);
    const QRect r = RectangleBloc(bloc);
    if (r.isEmpty()) {
        forme->hide();
        return;
    }
    // Leaves one pixel free at the left, top and right and three at the bottom, so the grid lines
    // and the next block stay distinct.
    forme->setGeometry(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 4);
    forme->NombreCoursBoutons = bloc.Cours.Nombre;
    forme->Boutons().FixerNombreCours(static_cast<int32_t>(bloc.Cours.Nombre));
}

// Takes either kind of day through their common base, and does nothing for another object.
void TPlanningConseils::PlacerBlocsJournee(const TObject* journee)
{
    auto* jour = const_cast<TJourneeConseils*>(dynamic_cast<const TJourneeConseils*>(journee));
    if (jour == nullptr)
        return;
    for (int32_t i = 1; i <= jour->NombreBlocs(); ++i)
        if (TBloc* b = jour->Bloc(i)) {
            PlacerBloc(*b);
            // Occupations go beneath the councils, which thus remain visible and receive the
            // clicks where both overlap.
            if (b->Forme() != nullptr && b->Forme()->Genre() == GenreBloc::OccupationGenante)
                b->Forme()->lower();
        }
}

// The columns are ordered before the blocks are placed; an occupation day fails the cast and skips
// that step. The whole column is then repainted, if the day belongs to this grid.
void TPlanningConseils::RedessinerJourneeConseil(const TObject* journee)
{
    if (auto* jour = const_cast<TVokJourneeSession*>(dynamic_cast<const TVokJourneeSession*>(journee)))
        jour->OrdonnerColonnes();
    PlacerBlocsJournee(journee);
    const int32_t d = IndiceJournee(journee);
    if (d >= 0)
        InvaliderCellules(QRect(QPoint(d, 0), QPoint(d, std::max(RowCount() - 1, 0))));
}

void TPlanningConseils::ToutReplacer()
{
    for (const auto& j : FJournees)
        PlacerBlocsJournee(j.get());
    for (const auto& o : FOccupations)
        PlacerBlocsJournee(o.get());
    for (TBloc* b : {FBlocDeplacement.get(), FBlocMeilleurePlace.get()})
        if (b->Journee() != nullptr)
            PlacerBloc(*b);
}

// Visibility is noted before both special blocks are hidden for the replacement, then given back
// only while a council is selected.
void TPlanningConseils::DoPreResize()
{
    TQxCustomGrille::DoPreResize();
    const bool deplacement = FBlocDeplacement->EstVisible(), meilleure = FBlocMeilleurePlace->EstVisible();
    FBlocDeplacement->Montrer(false);
    FBlocMeilleurePlace->Montrer(false);
    ToutReplacer();
    if (FConseil != 0) {
        FBlocDeplacement->Montrer(deplacement);
        FBlocMeilleurePlace->Montrer(meilleure);
    }
}

// Blocks hold courses, so the councils are first translated into theirs. Nothing moves: the blocks
// concerned are only repainted.
void TPlanningConseils::RedessinerConseils(const std::vector<uint32_t>& conseils)
{
    std::vector<uint32_t> cours;
    for (const uint32_t k : conseils)
        cours.push_back(CoursDeConseil(k));
    for (const auto& j : FJournees)
        for (int32_t i = 1; i <= j->NombreBlocs(); ++i)
            if (TBloc* b = j->Bloc(i); b->Forme() != nullptr)
                for (const uint32_t c : cours)
                    if (b->IndiceCours(c) >= 0)
                        b->Forme()->update();
}

// Recomputes the mark from the sorted selection in the context. Callers must therefore pass the
// courses that left the selection as well as those that entered it, or old marks would remain.
void TPlanningConseils::RedessinerCours(const std::vector<uint32_t>& cours)
{
    for (const auto& o : FOccupations)
        for (int32_t i = 1; i <= o->NombreBlocs(); ++i)
            if (TBloc* b = o->Bloc(i); b->Forme() != nullptr)
                for (const uint32_t c : cours)
                    if (b->IndiceCours(c) >= 0) {
                        uint32_t position = 0;
                        b->Forme()->Marque = ChercherDansListeTriee(c, ContexteCoursCourant().Cours, position);
                        b->Forme()->update();
                    }
}

// The course's status picks the list: a class council is offered to the session days, another
// course to the occupation days.
void TPlanningConseils::AjouterCours(uint32_t cours)
{
    const TCours c = ValeursCours(cours);
    if (c.StatutCours == StatutCours::ConseilDeClasse) {
        for (const auto& j : FJournees)
            j->AjouterConseil(cours);
        return;
    }
    for (const auto& o : FOccupations)
        o->AjouterOccupation(cours);
}

bool TPlanningConseils::RetirerCours(uint32_t cours)
{
    bool present = false;
    // The removal is written before the test on purpose: with present first, the short circuit
    // would skip the remaining days once one had held the course.
    for (const auto& j : FJournees)
        present = j->RetirerConseil(cours) || present;
    for (const auto& o : FOccupations)
        present = o->RetirerOccupation(cours) || present;
    return present;
}

void TPlanningConseils::MontrerCours(uint32_t cours, bool montrer)
{
    auto parcourir = [&](TJourneeConseils& j) {
        for (int32_t i = 1; i <= j.NombreBlocs(); ++i)
            if (TBloc* b = j.Bloc(i); b->IndiceCours(cours) >= 0)
                b->Montrer(montrer);
    };
    for (const auto& j : FJournees)
        parcourir(*j);
    for (const auto& o : FOccupations)
        parcourir(*o);
}

// Scrolls to all the rows of the block. A duration of 0 counts as 1, so the last row never comes
// before the first.
void TPlanningConseils::DefilerVersBloc(TBloc* bloc)
{
    if (bloc == nullptr)
        return;
    const int32_t d = IndiceJournee(bloc->Journee());
    if (d < 0)
        return;
    const auto* jour = dynamic_cast<const TJourneeConseils*>(bloc->Journee());
    if (jour == nullptr || bloc->Place < jour->PremierePlace())
        return;
    const int32_t ligne = static_cast<int32_t>(bloc->Place - jour->PremierePlace());
    RendreZoneVisible(d, ligne, d, ligne + static_cast<int32_t>(std::max(bloc->Duree, 1u)) - 1);
}

// ---- Clicks

uint32_t TPlanningConseils::CoursSousPoint(TBloc& bloc, QPoint point) const
{
    if (bloc.NombreCours() <= 1 || bloc.Forme() == nullptr)
        return bloc.CoursNumero(1);
    const int32_t largeur = std::max(bloc.Forme()->width(), 1);
    const int32_t colonnes = std::max(bloc.NombreSousColonnes, 1);
    const uint32_t colonne = static_cast<uint32_t>(std::clamp(point.x() * colonnes / largeur, 0, colonnes - 1)) + 1;
    auto* jour = dynamic_cast<TVokJourneeSession*>(bloc.Journee());
    const int32_t hauteur = std::max(bloc.Forme()->height(), 1);
    const uint32_t ligne = bloc.Place + static_cast<uint32_t>(std::clamp(point.y(), 0, hauteur - 1)) * bloc.Duree /
                                            static_cast<uint32_t>(hauteur);
    // Blocks outside the session days have no sub-column per council to look up, so the column
    // itself serves as the course number, limited to the number of courses.
    if (jour == nullptr)
        return bloc.CoursNumero(std::min(colonne, bloc.NombreCours()));
    const TListeCardinaux* place = jour->Place(ligne - jour->PremierePlace());
    for (uint32_t n = 1; n <= bloc.NombreCours(); ++n) {
        const uint32_t cours = bloc.CoursNumero(n);
        uint32_t position = 0;
        // Both conditions are needed: councils at different hours may share a sub-column, and
        // councils of the same hour differ by theirs.
        if (jour->ColonneConseil(cours) == colonne && place != nullptr && ChercherDansListe(cours, *place, position))
            return cours;
    }
    return bloc.CoursNumero(1);
}

// A click on an occupation changes the selection of courses and leaves the councils alone. On a
// council, Ctrl adds or removes it; a plain click selects it alone, or starts a move if it already
// was the only one selected.
void TPlanningConseils::ClicSurBloc(TBloc* bloc, uint32_t cours, uint8_t touches)
{
    if ((touches & 6) == 6)
        return;
    const bool ctrl = (touches & 4) != 0;
    if (bloc != nullptr && bloc->Forme() != nullptr && bloc->Forme()->Genre() == GenreBloc::OccupationGenante) {
        ContexteCours& contexte = ContexteCoursCourant();
        // Copied before the list changes in place, so that courses which lose their selection can
        // be repainted too.
        std::vector<uint32_t> avant(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
        if (ctrl) {
            if (!RetirerDeListeTriee(cours, contexte.Cours))
                AjouterDansListeTrieeSansDoublon(cours, contexte.Cours);
        } else {
            ReinitialiserListeCardinaux(contexte.Cours);
            AjouterDansListeTrieeSansDoublon(cours, contexte.Cours);
        }
        RemplirContexteRessourcesCours(cours, false, contexte, SemainesSession());
        avant.push_back(cours);
        RedessinerCours(avant);
        const CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
        // The outside selection is rebuilt from nothing, which needs both hooks; with one missing
        // it is left as it is.
        if (commandes.ViderSelectionCours && commandes.SelectionnerCours) {
            commandes.ViderSelectionCours();
            for (uint32_t i = 0; i < contexte.Cours.Nombre; ++i)
                commandes.SelectionnerCours(contexte.Cours.Elements[i], true);
        }
        InfosGenre(7).Affichage->Actualiser(false);
        return;
    }
    CacherBlocsSpeciaux();
    // The search also makes the council the current record of its table, and its number is read
    // from there on the next line.
    if (!ChercherConseilDeCours(cours))
        return;
    const uint32_t c = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
    // A live reference, so it shows the changes made below, while anciens keeps the councils
    // selected before the click.
    std::vector<uint32_t>& selection = FOccupation.ConseilsSelectionnes;
    const std::vector<uint32_t> anciens = selection;
    if (ctrl) {
        // Selected councils of another session must not mix with this one, so the occupation
        // starts again before the change.
        if (FOccupation.Session != FSession)
            ReinitialiserOccupation(FOccupation, FSession);
        if (std::binary_search(selection.begin(), selection.end(), c))
            RetirerConseilDeOccupation(c, false, FOccupation);
        else
            AjouterConseilAOccupation(c, false, FOccupation);
        // The occupation days describe a single council: going from one to two selected takes them
        // away, and going back to one brings back those of the council left.
        const uint32_t seul = selection.size() == 1 ? selection.front() : 0;
        if (seul != FConseil) {
            FixerConseilSelectionne(0);
            FixerConseilSelectionne(seul);
        }
        RedessinerConseils({c});
        return;
    }
    // All three must agree; if the grid shows another council, or none, the click selects first
    // and the move waits for the next one.
    if (selection.size() == 1 && selection.front() == c && FConseil == c) {
        MontrerDeplacement(bloc, c);
        return;
    }
    ReinitialiserOccupation(FOccupation, FSession);
    AjouterConseilAOccupation(c, false, FOccupation);
    FixerConseilSelectionne(c);
    // The councils that lose the selection need repainting as much as the one that gains it.
    std::vector<uint32_t> repeindre = anciens;
    repeindre.push_back(c);
    RedessinerConseils(repeindre);
    DefilerVersBloc(bloc);
}

// Brings the grid in line with a selection changed elsewhere. A single newly selected council is
// scrolled to if it is placed; if not, it has no block to reach and the moving block is offered
// instead.
void TPlanningConseils::SuivreSelection()
{
    const std::vector<uint32_t>& selection = FOccupation.ConseilsSelectionnes;
    // Councils still selected in another session (the one left) do not take the grid back to it.
    const uint32_t premier =
        selection.empty() || SessionDeConseil(selection.front()) != FSession ? 0 : selection.front();
    // Followed once: a refresh that finds the same selection leaves the view where the user put it.
    const bool nouveau = premier != std::exchange(FConseilSuivi, premier);
    FixerConseilSelectionne(premier);
    const auto& liste = InfosGenre(GenreListeConseils).Affichage;
    if (!nouveau || selection.size() != 1 || liste == nullptr || liste->Liste() == nullptr)
        return;
    const uint32_t cours = CoursDeConseil(premier);
    if (!CoursEstPlace(ValeursCours(cours))) {
        MontrerDeplacement(nullptr, premier);
        return;
    }
    uint32_t position = 0;
    for (const auto& jour : FJournees)
        for (int32_t i = 1; i <= jour->NombreBlocs(); ++i)
            if (TBloc* bloc = jour->Bloc(i); bloc != nullptr && ChercherDansListe(cours, bloc->Cours, position)) {
                DefilerVersBloc(bloc);
                return;
            }
}

// Evaluates the council, shows its best place if that differs from the present one, then puts the
// moving block on a day and colours the grid for it. Without a usable block it takes the day of
// the best place, or failing that the one JourneeDuCoursCourant gives.
void TPlanningConseils::MontrerDeplacement(TBloc* bloc, uint32_t conseil)
{
    const uint32_t cours = CoursDeConseil(conseil);
    TCours c = ValeursCours(cours);
    // Kept for the end of the drag: it chooses between the "move" and "place" questions, and lets
    // an unplaced council be confirmed where it stands.
    FEtaitPlace = c.Place < AucunePlaceConseil;
    {
        TCalculConseils calcul;
        calcul.EvaluerConseil(conseil);
    }
    // Read again because the evaluation may have changed the course's best place; the copy taken
    // above would still hold the old one.
    c = ValeursCours(cours);
    const int32_t places = PlacesDansSessionDe(FSession);
    const int32_t parJour = std::max(FPlacesParJour, 1);
    TBloc& meilleure = *FBlocMeilleurePlace;
    int32_t jour = -1;
    if (static_cast<int64_t>(c.MeilleurePlace) < places && c.MeilleurePlace != c.Place) {
        // The day comes from a whole division: best place 19 with 8 places per day falls on index
        // 2.
        jour = std::min(static_cast<int32_t>(c.MeilleurePlace) / parJour, NombreJournees() - 1);
        meilleure.Vider();
        AjouterDansListeTrieeSansDoublon(cours, meilleure.Cours);
        meilleure.FixerJournee(Journee(jour));
        meilleure.Place = c.MeilleurePlace;
        meilleure.Duree = c.Duree;
        PlacerBloc(meilleure);
        meilleure.Montrer(jour >= 0);
        if (meilleure.Forme() != nullptr)
            meilleure.Forme()->raise();
    }
    TBloc& deplacement = *FBlocDeplacement;
    TObject* journee = bloc != nullptr ? bloc->Journee() : nullptr;
    if (IndiceJournee(journee) < 0 || dynamic_cast<TVokJourneeSession*>(journee) == nullptr) {
        bool positionne = false;
        journee = Journee(jour >= 0 ? jour : std::max(JourneeDuCoursCourant(positionne), 0));
    }
    auto* j = static_cast<TVokJourneeSession*>(journee);
    if (j == nullptr)
        return;
    deplacement.Vider();
    AjouterDansListeTrieeSansDoublon(cours, deplacement.Cours);
    deplacement.FixerJournee(j);
    const bool surLeJour = FEtaitPlace && c.Place >= j->PremierePlace() && c.Place < j->PremierePlace() + j->NombrePlaces();
    // Starts at the council's own place when that is on this day, else at the best place if this
    // is its day, else at the first place of the day.
    deplacement.Place = surLeJour ? c.Place
                                  : (jour >= 0 && journee == Journee(jour) ? c.MeilleurePlace : j->PremierePlace());
    deplacement.Duree = std::max(c.Duree, 1u);
    if (TBlocShape* forme = deplacement.Forme()) {
        // Start and target begin equal, as nothing has been dragged yet.
        forme->PlaceDepart = forme->PlaceCible = deplacement.Place;
        forme->DureeDepart = forme->DureeCible = deplacement.Duree;
    }
    PlacerBloc(deplacement);
    deplacement.Montrer(true);
    if (deplacement.Forme() != nullptr)
        deplacement.Forme()->raise();
    // The counts are computed for the block's final position before the colouring is turned on,
    // because turning it on repaints the cells from them.
    ReinitialiserOccupation(FOccupation, FSession);
    AjouterConseilAOccupation(conseil, true, FOccupation);
    CalculerPlacesDuConseilSurIntervalle(deplacement.Place, deplacement.Duree, FOccupation);
    FixerColorationPlacement(true);
    DefilerVersBloc(&deplacement);
}

// Returns to no selection at all, for councils and courses, and closes both sheets. The old
// councils are copied first, since the reset empties the list they would be repainted from.
void TPlanningConseils::Echapper()
{
    CacherBlocsSpeciaux();
    const std::vector<uint32_t> anciens = FOccupation.ConseilsSelectionnes;
    ReinitialiserOccupation(FOccupation, FSession);
    FixerConseilSelectionne(0);
    RedessinerConseils(anciens);
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    InfosGenre(GenreListeConseils).Affichage->Actualiser(false);
    ContexteCours& contexte = ContexteCoursCourant();
    // With a participant filter the occupation days outlive the deselection above, so their marked
    // courses must be repainted. Without one those days are already gone, and there is no mark
    // left to clear.
    const std::vector<uint32_t> cours(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
    ReinitialiserListeCardinaux(contexte.Cours);
    RedessinerCours(cours);
    const CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
    if (commandes.ViderSelectionCours)
        commandes.ViderSelectionCours();
    if (commandes.CacherFicheCours)
        commandes.CacherFicheCours();
}

// ---- Confirmations

void TPlanningConseils::ReprendreConseil(uint32_t cours, bool toutActualiser)
{
    if (!ChercherConseilDeCours(cours))
        return;
    const uint32_t conseil = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
    {
        TCalculConseils calcul;
        calcul.EvaluerConseil(conseil);
    }
    // Reads the council just before the selection step, which works on the current record; the
    // evaluation may have left another one there.
    LireConseil(conseil);
    SelectionnerConseilCourantDansOccupation(false, true, FOccupation);
    AjouterCours(cours);
    if (const auto& appliquer = CrochetsDuPlanningConseils().AppliquerSelectionConseils)
        appliquer();
    if (toutActualiser)
        ActualiserAffichages(true, true, true, 0);
    else
        InfosGenre(GenreListeConseils).Affichage->Actualiser(false);
    MarquerBaseModifiee();
}

// Writes a new place after three checks: nothing is done in consultation mode, hindering courses
// refuse the place outright, and professors busy elsewhere only add a warning to the question.
void TPlanningConseils::ConfirmerDeplacement()
{
    const uint32_t cours = FBlocDeplacement->CoursNumero(1);
    // Copied now because the block is hidden, and may be changed, before these values are written
    // to the course.
    const uint32_t premiere = FBlocDeplacement->Place, duree = FBlocDeplacement->Duree;
    if (ModeConsultation() || cours == 0) {
        CacherBlocsSpeciaux();
        return;
    }
    CalculerPlacesDuConseilSurIntervalle(premiere, duree, FOccupation);
    if (PresenceCoursGenants(premiere, duree, FOccupation)) {
        QuestionPlanning(TraduireCle("WinPlCnsPresenceDeCoursGenants"), BoutonsMessage::OK);
        CacherBlocsSpeciaux();
        RafraichirFicheConseil();
        return;
    }
    std::string texte;
    if (ProfesseursOccupesAilleurs(premiere, duree, FOccupation))
        texte = TraduireCle("WinPlCnsProfesseursOccupesConseil") + "\r\n";
    texte += TraduireCle(FEtaitPlace ? "WinPlCnsConfirmezVousLeDeplacem" : "WinPlCnsConfirmezVousLePlacement");
    if (QuestionPlanning(texte, BoutonsMessage::Oui | BoutonsMessage::Non) == ResultatMessage::Oui) {
        PatienterParDefaut(TraduireCle("WinPlCnsTraitementEnCours"), [&] {
            // The old block leaves before conflicting councils are taken off their places, and
            // only then is the course searched: c is the table's current record, so nothing that
            // moves the table may come between the search and the write.
            CacherBlocsSpeciaux();
            RetirerCours(cours);
            DeposerConseilsEnConflit(premiere, duree, FOccupation);
            // Leaves only this function object; the sheet is still refreshed after it.
            if (!ChercherCours(cours))
                return;
            TCours& c = *TableCoursCourante();
            // A course that had failed or was unplaced now becomes placed; other states are kept
            // as they were.
            if (c.Etat == EtatCours::EnEchec || c.Etat == EtatCours::NonPlace)
                c.Etat = EtatCours::Pose;
            c.Place = premiere;
            c.DerniereModif = MaintenantConseils();
            if (XiModifier(&c))
                ReprendreConseil(cours, false);
        });
    } else {
        CacherBlocsSpeciaux();
    }
    RafraichirFicheConseil();
}

// Writes the place as well as the duration, since dragging the top edge changes both. Unlike a
// move, success refreshes all the displays.
void TPlanningConseils::ConfirmerEtirement()
{
    const uint32_t cours = FBlocDeplacement->CoursNumero(1);
    const uint32_t premiere = FBlocDeplacement->Place, duree = FBlocDeplacement->Duree;
    if (!ModeConsultation() && cours != 0 &&
        QuestionPlanning(TraduireCle("WinPlCnsConfirmezLaNouvelleDure"), BoutonsMessage::Oui | BoutonsMessage::Non) ==
            ResultatMessage::Oui) {
        PatienterParDefaut(TraduireCle("WinPlCnsTraitementEnCours"), [&] {
            CacherBlocsSpeciaux();
            RetirerCours(cours);
            if (!ChercherCours(cours))
                return;
            TCours& c = *TableCoursCourante();
            c.Place = premiere;
            c.Duree = duree;
            c.DerniereModif = MaintenantConseils();
            if (XiModifier(&c))
                ReprendreConseil(cours, true);
        });
    }
    // Needed for a refusal or a course number of 0; after an acceptance the blocks are already
    // hidden and this changes nothing.
    CacherBlocsSpeciaux();
    RafraichirFicheConseil();
}

// The council must be read first because the limit is computed on the current record. Direction 0
// is the top edge and 1 the bottom one, as DebuterGlissement passes them; 1 is returned when there
// is no council to read.
uint32_t TPlanningConseils::LimiteEtirement(int32_t direction) const
{
    if (FConseil == 0 || !LireConseil(FConseil))
        return 1;
    return LimiteDureeConseil(direction, true, false);
}

// ---- The moving block's drag

void TPlanningConseils::FixerMenus(TMenuContextuel* blocs, TMenuContextuel* blocsCours)
{
    FMenuBlocs = blocs;
    FMenuBlocsCours = blocsCours;
}

// Receives the events of the block shapes. Returning true keeps an event from the shape; the
// moving block's mouse events go to the drag, the best place block ignores the mouse, and the
// other blocks are selected by a left press.
bool TPlanningConseils::eventFilter(QObject* objet, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::ContextMenu) {
        // A council's block (or the moving one) opens the councils' menu, a course's block the courses' one.
        TBloc* bloc = BlocDeLaForme(objet);
        if (bloc == nullptr || bloc == FBlocMeilleurePlace.get())
            return TQxCustomGrille::eventFilter(objet, e);
        TMenuContextuel* menu =
            dynamic_cast<TVokJourneeOccGenante*>(bloc->Journee()) != nullptr ? FMenuBlocsCours : FMenuBlocs;
        if (menu != nullptr && menu->Popup() != nullptr) {
            const QPoint p = static_cast<QContextMenuEvent*>(e)->globalPos();
            menu->Popup()->Popup(p.x(), p.y());
        }
        return true;
    }
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseMove &&
        t != QEvent::MouseButtonRelease)
        return TQxCustomGrille::eventFilter(objet, e);
    TBloc* bloc = BlocDeLaForme(objet);
    if (bloc == nullptr)
        return false;
    auto* souris = static_cast<QMouseEvent*>(e);
    const QPoint point = souris->position().toPoint();
    if (bloc == FBlocDeplacement.get()) {
        // Following the drag needs coordinates of the drawing zone, because the shape itself moves
        // under the mouse; only the start uses the point within the block, to find the edges.
        const QPoint zone = bloc->Forme()->mapTo(ZoneDessin(), point);
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) && souris->button() == Qt::LeftButton)
            DebuterGlissement(point);
        else if (t == QEvent::MouseMove && FGlissement != 0)
            SuivreGlissement(zone);
        else if (t == QEvent::MouseButtonRelease && souris->button() == Qt::LeftButton && FGlissement != 0)
            TerminerGlissement();
        return true;
    }
    if (bloc == FBlocMeilleurePlace.get())
        return true;
    // Qt sends a double click in place of the second press, so it must count as one: that is what
    // lets two quick clicks select a council and then start its move.
    if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) && souris->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        ClicSurBloc(bloc, CoursSousPoint(*bloc, point), TouchesDuClic(souris->modifiers()));
    }
    return true;
}

// Notes how the block is held and where it started. FGlissement stays 0 in consultation mode or
// without a day, so later mouse moves do nothing.
void TPlanningConseils::DebuterGlissement(QPoint point)
{
    TBlocShape* forme = FBlocDeplacement->Forme();
    auto* jour = dynamic_cast<TVokJourneeSession*>(FBlocDeplacement->Journee());
    if (ModeConsultation() || forme == nullptr || jour == nullptr)
        return;
    const int32_t m = std::max(forme->ZonePoignee(), 3);
    // 2 drags the top edge, 3 the bottom edge and 1 the whole block. With a handle of 5 pixels and
    // a height of 60, y = 3 gives 2, y = 57 gives 3 and y = 30 gives 1.
    FGlissement = point.y() < m ? 2 : point.y() >= forme->height() - m ? 3 : 1;
    const int32_t hauteur = std::max(RowHeight(), 1);
    // Row of the block under the mouse, so that it does not jump when it starts to move: with rows
    // of 20 pixels, y = 45 gives 2.
    FDecalagePrise = std::clamp(point.y() / hauteur, 0, static_cast<int32_t>(FBlocDeplacement->Duree) - 1);
    // Never less than the present duration, so a stretch can at least keep the block as it is. A
    // whole move has no use for the limit.
    FLimiteEtirement = FGlissement == 1 ? 0 : std::max(LimiteEtirement(FGlissement == 2 ? 0 : 1), FBlocDeplacement->Duree);
    forme->PlaceDepart = FBlocDeplacement->Place;
    forme->DureeDepart = FBlocDeplacement->Duree;
    FixerModeDeplacement(true);
}

// Recomputes the block from the mouse cell, then the counts for its new interval, and repaints.
// Nothing is saved here; the record changes only after the confirmation.
void TPlanningConseils::SuivreGlissement(QPoint point)
{
    TBloc& b = *FBlocDeplacement;
    const TCoordonneeGrille cellule = CelluleDuPoint(point.x(), std::max(point.y(), 0));
    const int32_t parJour = std::max(FPlacesParJour, 1);
    const int32_t ligneSouris = std::clamp(cellule.Ligne, 0, parJour - 1);
    if (FGlissement == 1) {
        auto* jour = Journee(std::clamp(cellule.Colonne, 0, NombreJournees() - 1));
        if (jour == nullptr)
            return;
        const int32_t duree = static_cast<int32_t>(b.Duree);
        // Keeps the block within one day: with 8 rows, a duration of 3 and a grip on its second
        // row, the mouse on row 7 gives 6, brought back to 5, so it covers rows 5 to 7.
        const int32_t ligne = std::clamp(ligneSouris - FDecalagePrise, 0, std::max(parJour - duree, 0));
        b.FixerJournee(jour);
        b.Place = jour->PremierePlace() + static_cast<uint32_t>(ligne);
    } else {
        const auto* jour = static_cast<const TVokJourneeSession*>(b.Journee());
        // Counted from the start of the drag rather than from the block's present size, so the
        // edge that is not held stays fixed over many mouse moves.
        const int32_t debut = static_cast<int32_t>(b.Forme()->PlaceDepart - jour->PremierePlace());
        const int32_t fin = debut + static_cast<int32_t>(b.Forme()->DureeDepart) - 1;
        const int32_t limite = static_cast<int32_t>(FLimiteEtirement);
        int32_t d = debut, f = fin;
        // For a block on rows 2 to 4 with a limit of 5 in a day of 8, the bottom edge may go from
        // row 2 to 6 and the top edge from row 0 to 4. One row at least remains.
        if (FGlissement == 3)
            f = std::clamp(ligneSouris, debut, std::min(debut + limite - 1, parJour - 1));
        else
            d = std::clamp(ligneSouris, std::max(fin - limite + 1, 0), fin);
        b.Place = jour->PremierePlace() + static_cast<uint32_t>(d);
        b.Duree = static_cast<uint32_t>(f - d + 1);
    }
    PlacerBloc(b);
    CalculerPlacesDuConseilSurIntervalle(b.Place, b.Duree, FOccupation);
    RafraichirFicheConseil();
    ZoneDessin()->update();
}

// Compares the block with the saved course and asks only if something changed. An unplaced council
// is the exception: releasing it without moving it confirms the place offered.
void TPlanningConseils::TerminerGlissement()
{
    const uint8_t genre = FGlissement;
    // Cleared before a question can open, so that mouse moves arriving meanwhile no longer drag
    // the block. The hidden councils return at the same moment.
    FGlissement = 0;
    FixerModeDeplacement(false);
    TBloc& b = *FBlocDeplacement;
    const TCours c = ValeursCours(b.CoursNumero(1));
    if (genre == 1 && (!FEtaitPlace || b.Place != c.Place))
        ConfirmerDeplacement();
    else if (genre != 1 && (b.Duree != c.Duree || b.Place != c.Place))
        ConfirmerEtirement();
}

// ---- Drawing

void TPlanningConseils::DessinerFerie(QPainter& peintre, int32_t colonne)
{
    const QRect haut = RectangleCellule({colonne, 0});
    const QRect bas = RectangleCellule({colonne, std::max(RowCount() - 1, 0)});
    const QRect col(haut.topLeft(), bas.bottomRight());
    // Measured once for a column size and a text: every cell of the column draws the same.
    TMesureFerie& mesure = FMesureFerie;
    const std::string cle = TraduireCle("WinPlCnsFerie");
    const int32_t ligne = col.height() - 5;
    // The text is part of the key as well as the size, so a change of language measures it again.
    if (cle != mesure.Cle || col.size() != mesure.Colonne) {
        mesure.Cle = cle;
        mesure.Texte = QString::fromStdString(cle);
        mesure.Colonne = col.size();
        // The loop lowers it before the first use: a column 40 pixels wide starts at 30. With a
        // height of 205, ligne is 200 and the text fits once it is at most 191 long.
        int32_t taille = col.width() - 9;
        // Smaller until it fits, but never below a readable height: a short column cuts the text.
        do {
            --taille;
            mesure.Police.setPixelSize(std::max(taille, 1));
            const QFontMetrics m(mesure.Police);
            mesure.Longueur = m.horizontalAdvance(mesure.Texte);
            mesure.Epaisseur = m.height();
        } while (ligne - mesure.Longueur - 4 < 5 && taille > HauteurMinimaleFerie);
    }
    const QString& texte = mesure.Texte;
    const QFont& police = mesure.Police;
    const int32_t longueur = mesure.Longueur, epaisseur = mesure.Epaisseur;
    const int32_t reste = std::max(ligne - longueur - 4, 0);
    QRect r = col.adjusted(5, 5, -5, 0);
    // Centres the text across the column when it is thinner than the space inside the margins.
    if (epaisseur < col.width() - 10)
        r.adjust((col.width() - 10 - epaisseur) / 2, 0, -(col.width() - 10 - epaisseur) / 2, 0);
    const int32_t base = col.y() + col.height() - (epaisseur > col.width() - 10 ? 4 : reste / 2);
    peintre.save();
    peintre.setClipRect(col);
    peintre.setFont(police);
    peintre.setPen(QCouleur(FColoration ? clRed : CouleurLignesSkin()));
    // The rotation turns around the origin, so the origin goes to the bottom of the text first;
    // what was rightward then runs up the column.
    peintre.translate(r.left(), base);
    peintre.rotate(-90);
    peintre.drawText(QRect(0, 0, std::max(col.height() - 5, 1), std::max(r.width(), epaisseur)),
                     Qt::AlignLeft | Qt::AlignTop, texte);
    peintre.restore();
}

// Paints a holiday, a plain background, or, while a council is being placed, the colour and counts
// of its place.
void TPlanningConseils::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const TVokJourneeSession* jour = Journee(colonne);
    if (FSession != 0 && jour != nullptr && EstJourFerie(jour->Date())) {
        peintre.fillRect(rect, QCouleur(GrilleColor()));
        peintre.save();
        peintre.setClipRect(rect);
        DessinerFerie(peintre, colonne);
        peintre.restore();
        return;
    }
    peintre.fillRect(rect, QCouleur(GrilleColor()));
    if (!FColoration || FPlacesParJour <= 0)
        return;
    // The cell's place in the session, which indexes the occupation tables: column 2, row 3 with 8
    // rows gives 19. The tables may be shorter than the grid, so each is checked before it is
    // read.
    const size_t s = static_cast<size_t>(ligne + colonne * RowCount());
    const TypeOccupationConseils& o = FOccupation;
    if (s >= o.ValeursPlaces.size())
        return;
    TColor couleur = GrilleColor();
    const bool avecComptes = s < o.Conflits.size() && s < o.Avertissements.size();
    const uint8_t genes = s < o.Genes.size() ? o.Genes[s] : 0;
    // Unavailability comes before the counts. A place with conflicts keeps the plain background;
    // one without gets the first colour if it has no warning and none of the tested bits, else the
    // second unless another council is in the way.
    if (o.ValeursPlaces[s] & ValeurPlaceConseil::ConseilIndisponible)
        couleur = CouleurRougeFoncee();
    else if (avecComptes && o.Conflits[s] == 0) {
        if (o.Avertissements[s] == 0 && (genes & 0x59) == 0)
            couleur = 0xF0FBFF;
        else if ((genes & GeneConseil::AutreConseil) == 0)
            couleur = 0xFFFF80;
    }
    if (couleur != GrilleColor()) {
        QRect r = rect;
        if (couleur != CouleurRougeFoncee() && CellulesParLigne() == 2 && rect.width() > 10 && rect.height() > 10)
            r = rect.adjusted(5, 5, -5, -5);
        peintre.fillRect(r, QCouleur(couleur));
    }
    if (!avecComptes || (o.Conflits[s] == 0 && o.Avertissements[s] == 0))
        return;
    const QFont& police = FPoliceComptes;
    const int32_t w = FLargeurW;
    peintre.save();
    peintre.setFont(police);
    // Conflicts on the left, a dash in the middle, warnings on the right. A cell of 100 with a
    // letter width of 16 is split into 34, 16 and 50 pixels.
    const int32_t gauche = std::max(rect.width() / 2 - w, 0);
    const QRect a(rect.x(), rect.y(), gauche, rect.height()), m(rect.x() + gauche, rect.y(), w, rect.height());
    const QRect d(m.x() + w, rect.y(), std::max(rect.width() - gauche - w, 0), rect.height());
    const uint16_t format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    peintre.setPen(QCouleur(clRed));
    DessinerTexte(peintre, a, TexteCompte(o.Conflits[s]), format);
    peintre.setPen(QCouleur(clBlack));
    DessinerTexte(peintre, m, TexteCompte(-1), format);
    peintre.setPen(QCouleur(0x0080FF));
    DessinerTexte(peintre, d, TexteCompte(o.Avertissements[s]), format);
    peintre.restore();
}

// ---- The unit

TPlanningConseils* PlanningConseilsAffiche()
{
    TPlanningConseils* p = GPlanning.data();
    return p != nullptr && p->isVisible() ? p : nullptr;
}

// A removal reports whether a day held the course; an addition reports true as soon as a grid is
// in view, even if no day took the course.
bool ActualiserCoursDansPlanning(uint32_t cours, bool montrer)
{
    TPlanningConseils* p = PlanningConseilsAffiche();
    if (p == nullptr)
        return false;
    if (!montrer)
        return p->RetirerCours(cours);
    p->AjouterCours(cours);
    return true;
}

// Reaches the grid through GPlanning itself, so a hidden one is emptied too. The occupation is
// reset first, even with no grid, so that the repaint finds no old selection.
void ReinitialiserPlanningConseils()
{
    ReinitialiserOccupation(OccupationPlanningConseils(), 0);
    if (TPlanningConseils* p = GPlanning.data())
        p->FixerSession(0);
}

// The hooks look for the grid when they are called, so they can be registered before one exists.
void InscrireWinPlCns()
{
    VOK_UNITE_INSCRITE();
    CrochetsBlocsGrille& blocs = CrochetsDesBlocsGrille();
    blocs.EstPlanningConseils = [](const TQxCustomGrille* grille) {
        return dynamic_cast<const TPlanningConseils*>(grille) != nullptr;
    };
    blocs.GroupeDeTravailConseils = [] { return SituationAffichagesCours().NumeroGroupe == 7; };
    CrochetsPlanningSession& session = CrochetsDuPlanningSession();
    session.PlanningAffiche = [] { return PlanningConseilsAffiche() != nullptr; };
    session.ActualiserCoursDansPlanning = ActualiserCoursDansPlanning;
}
