/*
 * Shows the timetable of a council session in a grid, or a message panel when there is no session
 * or no participant to show. Entrer sets the course filter and the kind of view, then Actualiser
 * passes the current session to FixerSession and shows either the message or the grid.
 * FixerSession keeps copies of the session's values and lays the grid out again only when one
 * differs or the shared relayout flag is up. Free functions work out the row titles and grid
 * dimensions, and store an hour typed over a title. Sortir drops session, council and participant,
 * and keeps the course filter for the next entry.
 */
#include "councils/ui/FicheAffichagePlanningConseil.h"

#include "controls/menus/MenuContextuel.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "controls/edits/SaisieDuree.h"
#include "datafile/OuvertureBase.h"
#include "grid/GrilleZoom.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "placement/ui/FicSolut.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Held as the base display type, so the accessor has to cast it back. A QPointer reads null once
// its window is destroyed.
QPointer<TFormAffichageVOK> InstancePlanningConseil;
// Raised first thing in Entrer and lowered last in Sortir, so code called during either one
// already or still sees the planning as entered.
bool GPlanningEntre = false;
// A pending request: raising it lays nothing out by itself. The next FixerSession that sees it
// redoes the layout and lowers it.
bool GRemiseEnPage = false;

constexpr int32_t HauteurBandeau = 24;

// The title of a boundary: its time, carrying its entry when the hour is stored.
TCadreLibelles::TTitre TitreHoraire(uint32_t session, int32_t place, uint8_t position)
{
    // Stays empty when no hour is stored. TitresLignesSessionConseil tests for that empty text,
    // and without Infos a double click on the title opens no entry.
    TCadreLibelles::TTitre titre;
    // Taken before the search, which changes the current record that TexteHoraireSessionCourant
    // then reads without being told which one.
    XiPositionGuard garde(cadre::Handle(TableHoraireSession));
    if (ChercherHoraireSession(session, place, position)) {
        titre.Texte = QString::fromStdString(TexteHoraireSessionCourant());
        titre.Infos = std::make_unique<TInfosLibelleHoraireSessionConseil>(session, place, position);
    }
    return titre;
}

// Sequences of 2 places let rows shrink to 5 pixels and those of 6 to 8; any other count, 1
// included, keeps 10.
int32_t HauteurMinimaleLigne(int32_t cellulesParLigne)
{
    switch (cellulesParLigne) {
    case 2:
        return 5;
    case 6:
        return 8;
    default:
        return 10;
    }
}

} // namespace

// Gives lignes + 1 titles, one per boundary. With 8 rows and 4 cells, boundaries 0 and 4 take the
// start times, 2 and 6 take the middle ones only if 0 and 4 have none, and 8 takes the end of
// place 7. The other boundaries stay blank.
TCadreLibelles::TTitres TitresLignesSessionConseil(uint32_t session, int32_t lignes, int32_t cellules)
{
    TCadreLibelles::TTitres titres;
    // The loop takes remainders by this number, so zero would be a division by zero.
    cellules = std::max(cellules, 1);
    for (int32_t i = 0; i <= lignes; ++i) {
        TCadreLibelles::TTitre titre;
        // The last boundary is tested first because it is usually a multiple of the cell count
        // too, and would otherwise be looked up as the start of a place beyond the day.
        if (i == lignes)
            titre = TitreHoraire(session, lignes - 1, PositionPlage::Fin);
        else if (i % cellules == 0)
            titre = TitreHoraire(session, i, PositionPlage::Debut);
        else if (cellules > 1 && i % cellules == cellules / 2 &&
                 TitreHoraire(session, i - cellules / 2, PositionPlage::Debut).Texte.isEmpty())
            // A sequence without start time shows the time of its middle row.
            titre = TitreHoraire(session, i, PositionPlage::Debut);
        titres.push_back(std::move(titre));
    }
    return titres;
}

// Returns false with nothing stored in consultation mode, when the entry is not confirmed, or when
// FixerHoraireSession refuses. Hours are fractions of a day: 8:30 is 510 minutes, stored as 510 /
// 1440, about 0.354.
bool SaisirHoraireSessionConseil(TCustomGrille& grille, const QRect& rect, const TInfosLibelleHoraireSessionConseil& infos)
{
    if (cadre::ModeConsultation())
        return false;
    // Remains 0 when the boundary has no stored hour, so the entry then opens on midnight.
    double horaire = 0;
    {
        // The inner block ends the guard before the entry opens and before the hour is written.
        XiPositionGuard garde(cadre::Handle(TableHoraireSession));
        if (ChercherHoraireSession(infos.Session, infos.Place, infos.Position))
            horaire = HorairesSession::Courant()->Horaire;
    }
    // Rounded, not truncated, as a stored fraction may come back as 509.9999 minutes and would
    // lose one. The clamp keeps a value that rounds to 1440 within the day, at 1439.
    int32_t minutes = std::clamp(static_cast<int32_t>(std::lround(horaire * 1440.0)), 0, 1439);
    // The variable goes in as the starting value and carries the typed value out.
    if (!SaisirDuree(&grille, RectangleSaisieTitre(rect), true, false, false, 0, 0, 1439, minutes))
        return false;
    if (!FixerHoraireSession(infos.Session, infos.Place, infos.Position, std::clamp(minutes, 0, 1439) / 1440.0))
        return false;
    // Reached only after a successful store, so a cancelled entry leaves the database unmarked.
    MarquerBaseModifiee();
    return true;
}

void MettreEnPagePlanningConseils(TPlanningConseils& grille, uint32_t session, int32_t largeur)
{
    grille.SetEpaisseurTitreColonnes(26);
    grille.SetEpaisseurTitreLignes(45);
    grille.SetMargeDroite(2);
    grille.SetMargeBasse(10);
    grille.SetUneSeuleInfo(false);
    // Dimensions of the empty grid drawn without a session; an existing session replaces all
    // three.
    int32_t lignes = 20, colonnes = 6, cellules = 2;
    TCadreLibelles::TTitres titres;
    const bool avecSession = session != 0 && ExisteSessionConseil(session);
    if (avecSession) {
        // Places are numbered through the whole session, so columns come from a division: 100
        // places at 20 a day give 5 columns of 20 rows.
        const TSessionConseil s = ValeursSessionConseil(session);
        // A session without places a day lays out no rows.
        lignes = std::max(s.DureeParJour, 0);
        // The test avoids dividing by zero when a day has no places. The integer division drops an
        // incomplete last day.
        colonnes = lignes > 0 ? std::max(s.PlacesDansSession, 0) / lignes : 0;
        cellules = std::max(s.PlacesParSequence, 1);
        titres = TitresLignesSessionConseil(session, lignes, cellules);
    } else {
        // One title more than the rows, for the closing boundary, all of them blank.
        titres.resize(size_t(lignes + 1));
    }
    grille.SetRowCount(lignes);
    grille.SetColCount(colonnes);
    grille.SetVisibleRow(lignes);
    // The grid keeps its count when this one is 0 (no open day, or no width yet).
    grille.SetVisibleCol(avecSession ? std::min(colonnes, largeur / 40) : colonnes);
    grille.SetCellulesParLigne(cellules);
    grille.SetTitreLignes(std::move(titres));
    grille.SetMinColWidth(80);
    grille.SetMinRowHeight(HauteurMinimaleLigne(cellules));
    grille.SetTitreLignesTransparent(true);
    grille.SetTitreColonnesTransparent(false);
}

TFicheAffichagePlanningConseil* FicheAffichagePlanningConseil()
{
    return qobject_cast<TFicheAffichagePlanningConseil*>(InstancePlanningConseil.data());
}

bool PlanningConseilEntre() { return GPlanningEntre && FicheAffichagePlanningConseil() != nullptr; }

bool& RemiseEnPagePlanningConseil() { return GRemiseEnPage; }

// The widgets are children of the window or of its panel, so Qt deletes them; only the two menu
// contexts are owned through smart pointers. The grid is assigned to FGrille before the first
// MettreEnPage, which does nothing without it.
TFicheAffichagePlanningConseil::TFicheAffichagePlanningConseil(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffichagePlanningConseil"));
    RemplacerInstance(InstancePlanningConseil);
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelAffichagePlanningConseil"));
    FControleHeberge = FPanel;
    // The children are placed by hand in Disposer, and the panel's resize events, caught in
    // eventFilter, are what make them follow its size.
    FPanel->installEventFilter(this);
    FMessage = new TQxSkinPanel(FPanel);
    FMessage->setObjectName(QStringLiteral("PanelMessageAffichagePlanningConseil"));
    // No member keeps this label: Disposer and MontrerMessage find it as the QLabel child of
    // FMessage, so a second label there would make that search ambiguous.
    auto* texte = new QLabel(FMessage);
    texte->setObjectName(QStringLiteral("LabelMessageAffichagePlanningConseil"));
    texte->setAlignment(Qt::AlignCenter);
    texte->setWordWrap(true);
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreAffichagePlanningConseil"));
    FTitre->SetCaption(QStringLiteral("Planning"));
    FFiltre = new TQxbsSkinComboBox(FTitre);
    FFiltre->setObjectName(QStringLiteral("FiltreCoursPrioritaires"));
    // The order matters: the index of an entry is passed unchanged to FixerFiltreCours as the
    // filter value 0, 1 or 2.
    for (const char* cle : {"FicZmCnsTousLesCours", "FicZmCnsCoursprioritaires", "FicZmCnsAucunCours"})
        FFiltre->addItem(QString::fromStdString(TraduireCle(cle)));
    // Done before the signal is connected, so building the window does not trigger a filter
    // change.
    FFiltre->setCurrentIndex(0);
    FFiltre->installEventFilter(this);
    FMenuBlocs = new TQxPopupMenu(this);
    FMenuBlocs->setObjectName(QStringLiteral("PopupMenuPourLesBlocs"));
    FContexteBlocs = std::make_unique<TMenuContextuel>(FMenuBlocs);
    FContexteBlocs->AjouterGroupes(0x32800);
    FMenuBlocsCours = new TQxPopupMenu(this);
    FMenuBlocsCours->setObjectName(QStringLiteral("PopupMenuPourLesBlocsCours"));
    FContexteBlocsCours = std::make_unique<TMenuContextuel>(FMenuBlocsCours);
    FContexteBlocsCours->AjouterGroupes(0x1000000);
    auto* grille = new TPlanningConseils(FPanel);
    grille->setObjectName(QStringLiteral("PlanningConseils"));
    const QScreen* ecran = QGuiApplication::primaryScreen();
    grille->SetMinRowHeight(ecran != nullptr && ecran->geometry().width() < 800 ? 11 : 15);
    // The grid gets plain pointers; the window remains the owner of both contexts.
    grille->FixerMenus(FContexteBlocs.get(), FContexteBlocsCours.get());
    // Runs on a double click on a row title. Titles without a stored hour carry no infos, so the
    // cast gives null and nothing opens. The repaint is requested only when an hour was really
    // stored.
    grille->SurTitreLigneDblClickOnLibelle = [this](QObject*, const QRect& rect, TCadreLibelles::TInfosLibelle* infos,
                                                    bool& invalider) {
        const auto* h = dynamic_cast<TInfosLibelleHoraireSessionConseil*>(infos);
        TPlanningConseils* g = FGrille.data();
        if (g == nullptr || h == nullptr || !SaisirHoraireSessionConseil(*g, rect, *h))
            return;
        // The titles read again: the time typed shows.
        MettreEnPage();
        invalider = true;
    };
    FGrille = grille;
    // An index of -1, which a combo box reports when nothing is selected, is ignored; it would
    // otherwise turn into 255 in the cast.
    connect(FFiltre, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (!FGrille.isNull() && indice >= 0)
            FixerFiltreCours(static_cast<uint8_t>(indice));
    });
    // FSession is still 0 here, so this first layout is the empty grid of 20 rows and 6 columns.
    MettreEnPage();
    MettreAJourTitre();
}

// A window that has already been replaced as the registered instance must not run Sortir, as that
// would clear the entered flag and the council panel under its successor. The pointer is cleared
// here, before the base destructors run, so that nobody reaches a half-destroyed window through
// it.
TFicheAffichagePlanningConseil::~TFicheAffichagePlanningConseil()
{
    if (GPlanningEntre && InstancePlanningConseil == this)
        Sortir();
    if (InstancePlanningConseil == this)
        InstancePlanningConseil = nullptr;
}

// Watches two objects: a panel resize is handled and still passed on, while Escape in the filter
// box is handled and stopped.
bool TFicheAffichagePlanningConseil::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanel && e->type() == QEvent::Resize)
        Disposer();
    else if (objet == FFiltre && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // The focus goes back to the main window's current display.
        const auto& controle = CrochetsDesAffichages().ControleFocusEchap;
        if (QWidget* cible = controle ? controle() : nullptr)
            cible->setFocus(Qt::OtherFocusReason);
        // Swallowed even when no target widget is found, so the combo box never receives the
        // Escape key.
        return true;
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

// Places everything from the panel's size alone, so it can be called at any time. The filter sits
// 10 pixels from the right edge and is centred in the band: at 500 pixels wide, a box of 120 by 22
// goes to x 370, y 1. The lower bounds of 0 cover a panel that is too small.
void TFicheAffichagePlanningConseil::Disposer()
{
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 0, r.width(), HauteurBandeau);
    const QSize filtre = FFiltre->sizeHint();
    FFiltre->setGeometry(std::max(r.width() - 10 - filtre.width(), 0), (HauteurBandeau - filtre.height()) / 2,
                         filtre.width(), filtre.height());
    // Covers the whole panel, title band included, which is why MontrerMessage hides the title and
    // raises this panel.
    FMessage->setGeometry(r);
    if (auto* texte = FMessage->findChild<QLabel*>())
        texte->setGeometry(FMessage->rect().adjusted(10, 10, -10, -10));
    if (TPlanningConseils* g = FGrille.data()) {
        g->setGeometry(0, HauteurBandeau + 5, r.width(), std::max(r.height() - HauteurBandeau - 5, 0));
        // Uses the same 40 pixels a column as the session layout, so a grid 500 wide shows at most
        // 12 columns.
        g->SetVisibleCol(std::min(g->ColCount(), g->width() / 40));
    }
}

void TFicheAffichagePlanningConseil::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Called outright, since Qt sends no resize event when the size stays the same.
    Disposer();
}

// Takes the wider of panel and grid, so one of them not yet sized does not cut the number of
// visible columns.
void TFicheAffichagePlanningConseil::MettreEnPage()
{
    if (TPlanningConseils* g = FGrille.data())
        MettreEnPagePlanningConseils(*g, FSession, std::max(FPanel->width(), g->width()));
}

void TFicheAffichagePlanningConseil::FixerSession(uint32_t session)
{
    const TSessionConseil s = ValeursSessionConseil(session);
    // The dates are compared exactly; this works because the kept values are plain copies, never
    // recomputed.
    const bool memes = session == FSession && s.DureeParJour == FDureeParJour &&
                       s.PlacesDansSession == FPlacesDansSession && s.DateDebut == FDateDebut &&
                       s.DateFin == FDateFin && s.PlacesParSequence == FPlacesParSequence &&
                       s.PlaceRelativeAVok == FPlaceRelativeAVok;
    if (memes && !GRemiseEnPage)
        return;
    FSession = session;
    FDureeParJour = s.DureeParJour;
    FPlacesDansSession = s.PlacesDansSession;
    FDateDebut = s.DateDebut;
    FDateFin = s.DateFin;
    FPlacesParSequence = s.PlacesParSequence;
    FPlaceRelativeAVok = s.PlaceRelativeAVok;
    // Lowered as soon as a layout goes ahead, so one request causes one extra layout and not one
    // at every refresh.
    GRemiseEnPage = false;
    if (TPlanningConseils* g = FGrille.data()) {
        g->CacherBlocsSpeciaux();
        // The grid takes the session first: it makes its days, which the layout then dresses.
        if (FAffichageParticipant)
            g->FixerFiltreParticipant(FSession, FGenreParticipant, FParticipant);
        else
            g->FixerSession(FSession);
        MettreEnPage();
    }
    // Must follow the copies above, as the title prints FDateDebut and FDateFin.
    MettreAJourTitre();
}

// Zero means no council. Choosing the council already held does nothing, not even a repaint.
void TFicheAffichagePlanningConseil::FixerConseil(uint32_t conseil)
{
    if (conseil == FConseil)
        return;
    TPlanningConseils* g = FGrille.data();
    if (g != nullptr)
        g->CacherBlocsSpeciaux();
    FConseil = conseil;
    if (g != nullptr) {
        g->FixerConseilSelectionne(conseil);
        g->RafraichirGrille();
    }
}

// Has no early return, so giving the same participant again reapplies the filter and redoes the
// layout. It does not switch between message and grid; Actualiser does that.
void TFicheAffichagePlanningConseil::FixerParticipant(uint8_t genre, uint32_t participant)
{
    FGenreParticipant = genre;
    FParticipant = participant;
    if (TPlanningConseils* g = FGrille.data()) {
        g->CacherBlocsSpeciaux();
        g->FixerFiltreParticipant(FSession, genre, participant);
        MettreEnPage();
        g->RafraichirGrille();
    }
    MettreAJourTitre();
}

void TFicheAffichagePlanningConseil::FixerFiltreCours(uint8_t filtre)
{
    // The combo index and the stored setting both arrive here, so a value above 2 is dropped and
    // the current filter stays.
    if (filtre == FFiltreCours || filtre > 2)
        return;
    // The course selection is read while the old filter is still in force and put back once
    // FFiltreCours has changed, so these calls must keep their order.
    std::vector<uint32_t> selection;
    SauverSelectionCours(selection);
    FFiltreCours = filtre;
    RestaurerSelectionCours(selection, &ContexteCoursCourant());
    if (TPlanningConseils* g = FGrille.data())
        g->FixerModeOccupation(filtre);
    if (FFiltre->currentIndex() != filtre) {
        // Without the blocker, moving the box would emit its signal and call this method again
        // from inside itself.
        const QSignalBlocker bloqueur(FFiltre);
        FFiltre->setCurrentIndex(filtre);
    }
}

// With councils 3, 5 and 9 selected and only 5 belonging to the participant, 3 is removed with the
// flag false and 9 with it true. When nothing has to go, no removal is made and so nothing is
// recomputed.
void TFicheAffichagePlanningConseil::SelectionnerConseilsDuParticipant(TypeOccupationConseils& occupation) const
{
    std::vector<uint32_t> siens = ConseilsDuParticipantDansSession(FSession, FGenreParticipant, FParticipant);
    // The binary search below requires a sorted range.
    std::sort(siens.begin(), siens.end());
    // Gathered first and removed afterwards, because the removal works on the same occupation
    // whose selected list the loop is reading.
    std::vector<uint32_t> autres;
    for (const uint32_t c : occupation.ConseilsSelectionnes)
        if (!std::binary_search(siens.begin(), siens.end(), c))
            autres.push_back(c);
    for (size_t i = 0; i < autres.size(); ++i)
        RetirerConseilDeOccupation(autres[i], i + 1 == autres.size(), occupation);
}

void TFicheAffichagePlanningConseil::MettreAJourTitre()
{
    // Stays empty without an existing session, or in the participant view while nobody is chosen;
    // the title then carries no name and no dates.
    std::string nom;
    if (FSession != 0 && ExisteSessionConseil(FSession) && (!FAffichageParticipant || FParticipant != 0)) {
        nom = FAffichageParticipant ? CiviliteEtNomDeParticipant(FGenreParticipant, FParticipant) + " (" +
                                          LibelleSessionConseil(FSession) + ")"
                                    : LibelleSessionConseil(FSession);
    }
    std::string titre = Titre().empty() ? std::string("Planning") : TitreAffichage(nom, nom.empty() ? 0 : 1, "");
    if (!nom.empty())
        titre += TraduireCle("FicZmCnsMettreAJourTitreDu") + DateToStr(FDateDebut) +
                 TraduireCle("FicZmCnsMettreAJourTitreAu") + DateToStr(FDateFin) + ")";
    FTitre->SetCaption(QString::fromStdString(titre));
}

// Clears the council while the grid is still there to take the change, then puts the message in
// front. Actualiser reverses this by hiding the message and showing title and grid.
void TFicheAffichagePlanningConseil::MontrerMessage(const std::string& cle)
{
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    FixerConseil(0);
    if (TPlanningConseils* g = FGrille.data())
        g->hide();
    FTitre->hide();
    if (auto* texte = FMessage->findChild<QLabel*>())
        texte->setText(QString::fromStdString(TraduireCle(cle)));
    FMessage->show();
    FMessage->raise();
}

void TFicheAffichagePlanningConseil::Entrer()
{
    GPlanningEntre = true;
    // The filter comes from the shared setting that Sortir last wrote.
    FixerFiltreCours(FiltreOccupationPlanningConseils());
    const auto& courant = CrochetsDesAffichages().EstAffichageCourant;
    // If the hook is not set, both flags are false and the window behaves as the view of all
    // councils. They must be set before Actualiser, which reads the participant flag.
    FAffichageConseils = courant && courant("CONS", "CONS", "PLANNING");
    FAffichageParticipant = courant && courant("CONS", "PART", "PLANNING");
    Actualiser(0);
}

void TFicheAffichagePlanningConseil::Sortir()
{
    FixerConseil(0);
    FixerSession(0);
    // Back to the values the members have at construction.
    FGenreParticipant = 4;
    FParticipant = 0;
    // Writes through the returned reference, so the filter chosen here outlives the window.
    FiltreOccupationPlanningConseils() = FFiltreCours;
    const CrochetsPlanningConseils& c = CrochetsDuPlanningConseils();
    if (c.CacherFicheConseil)
        c.CacherFicheConseil();
    GPlanningEntre = false;
}

void TFicheAffichagePlanningConseil::Actualiser(int32_t)
{
    // Comes first because the tests below read FSession, which this call sets.
    FixerSession(SessionConseilCourante());
    const bool avecSession = FSession != 0 && ExisteSessionConseil(FSession);
    if (!avecSession || (FAffichageParticipant && FParticipant == 0)) {
        // A missing session takes priority: the request to pick a participant appears only when
        // the session exists.
        MontrerMessage(avecSession ? "FicAffPlanningConseilSelParticipant" : "FicZmCnsMessage");
        return;
    }
    TPlanningConseils* g = FGrille.data();
    if (g == nullptr)
        return;
    // The selection is narrowed before SuivreSelection makes the grid follow it.
    if (FAffichageParticipant)
        SelectionnerConseilsDuParticipant(OccupationPlanningConseils());
    g->SuivreSelection();
    // Copied straight from the grid, which already has this council; FixerConseil would only send
    // it back.
    FConseil = g->ConseilSelectionne();
    g->RafraichirGrille();
    FMessage->hide();
    FTitre->show();
    g->show();
    Disposer();
    if (const auto& actualiser = CrochetsDuPlanningConseils().ActualiserFicheConseil)
        actualiser();
}

// Only the width is set; the height is left as the caller passed it. At step 4 the councils view
// asks for 775 and the participant view for 600. Steps above 9 use the last entry, which is 0 like
// step 8.
void TFicheAffichagePlanningConseil::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur,
                                                         int32_t&)
{
    static constexpr std::array<int32_t, 10> Conseils{100, 345, 465, 585, 775, 955, 1045, 1115, 0, 0};
    static constexpr std::array<int32_t, 10> Participant{0, 345, 400, 400, 600, 750, 800, 900, 0, 0};
    const size_t classe = std::min<size_t>(tailles.EtapeLargeur, 9);
    largeur = FAffichageParticipant ? Participant[classe] : Conseils[classe];
}

void InscrireFicheAffichagePlanningConseil()
{
    VOK_UNITE_INSCRITE();
    // Both flags start lowered, whatever an earlier registration left in them.
    GPlanningEntre = false;
    GRemiseEnPage = false;
    InscrireClasseAffichage("TFicheAffichagePlanningConseil",
                            [] { return std::make_unique<TFicheAffichagePlanningConseil>(); });
    // Only raises the flag and touches no window, so it works whether or not one exists.
    CrochetsDeLaFicheSolutioneur().ForcerActualisationPlanning = [] { GRemiseEnPage = true; };
}
