/*
 * Runs the automatic placement from a dialog and shows its progress. Showing the dialog disables
 * the other windows, loads the options from the placement context and takes some complex courses
 * out of the extraction; hiding it undoes this. The start button calls the placement directly, and
 * while it runs FEtat decides what the close button does and whether closing is refused. The
 * placement code reports back through hooks, registered at the end, that look up the current
 * dialog at the moment of the call. The two extraction functions also serve the multi-calculation
 * and share a list kept outside the dialog.
 */
#include "placement/ui/FicCalcu.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/MultiCalcul.h"
#include "placement/ui/FicPreferencesPlacement.h"
#include "settings/InfosBase.h"
#include "controls/lists/WinAffichage.h"
#include "placement/solver/ContextePlacement.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// A group box's caption framed by one blank each side.
QString CadreCalcu(const char* cle)
{
    return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" ");
}

// Cut to 32 bits, the width of FDebutResolution and FFinResolution, so that the comparisons of the
// solver pass are made between values of the same range.
uint32_t TicksCalcu()
{
    return uint32_t(TicksCalcul());
}

// Holds one dialog at most. The QPointer turns null by itself when the dialog is deleted, so
// callers test it instead of keeping an address that may have died.
QPointer<TFicheCalcul>& FicheCalcu_()
{
    static QPointer<TFicheCalcul> fiche;
    return fiche;
}

// The complex courses taken out of the extraction for a run.
std::vector<uint32_t>& CoursRetires()
{
    // Filled by PreparerExtractionComplexes and emptied by RestaurerExtractionComplexes. It is not
    // a member of the dialog because the multi-calculation calls both functions through its hooks.
    static std::vector<uint32_t> cours;
    return cours;
}

// LargeurCalcu is a floor, not the final width: 560 less two margins of 8 gives pages at least 544
// wide, and DisposerControles widens them when a preferences panel needs more.
constexpr int32_t LargeurCalcu = 560, MargeCalcu = 8;

} // namespace

// Built at the first call, so a unit may fill in its hooks whatever the order in which the units
// are initialised.
CrochetsFicheCalcul& CrochetsDeLaFicheCalcul()
{
    static CrochetsFicheCalcul crochets;
    return crochets;
}

std::string TitreSuppressionAmenagements()
{
    std::string titre = TraduireCle("WinConstSuppressionAmenagements");
    // Stays empty when the active weeks are the whole year, so that the placeholder simply
    // disappears from the title.
    std::string suite;
    if (SemainesCourantes() != TypeDomaineHebdomadaire::Toutes()) {
        suite = ' ';
        suite += TraduireCle("FicCalcuPeriodeActive");
    }
    // Replaces the first placeholder; a translated text without one is returned as it is.
    if (const size_t at = titre.find("%s"); at != std::string::npos)
        titre.replace(at, 2, suite);
    return titre;
}

TFicheCalcul::TFicheCalcul(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    Construire();
}

TFicheCalcul::~TFicheCalcul()
{
    // The override cursor belongs to the whole application, so a dialog destroyed during the
    // solver pass must take its wait cursor away with it.
    if (FSablier)
        QApplication::restoreOverrideCursor();
    // Does nothing after a normal hide, which has already emptied the list; it matters when the
    // dialog is deleted while still shown, since the other windows would stay disabled.
    ReactiverFenetres();
}

// Creates the controls without placing them. The preferences form must exist before
// DisposerControles is called, because the size of the pages is taken from its two panels.
void TFicheCalcul::Construire()
{
    SetCaption(TexteTraduit("FicCalcuTitre"));
    QWidget* zone = ZoneClient();
    FLabelTitre = new QLabel(zone);
    QFont gras = FLabelTitre->font();
    gras.setBold(true);
    FLabelTitre->setFont(gras);

    FPages = new TQxbsSkinPageControl(zone);
    auto* infos = new TQxbsSkinTabSheet;
    auto* preferences = new TQxbsSkinTabSheet;
    auto* criteres = new TQxbsSkinTabSheet;
    FOngletInfos = infos;
    FOngletPreferences = preferences;
    FOngletCriteres = criteres;
    FPages->AjouterPage(infos, TexteTraduit("FicCalcuInformations"));
    FPages->AjouterPage(preferences, TexteTraduit("FicCalcuPreferences"));
    FPages->AjouterPage(criteres, TexteTraduit("FicCalcuCriteres"));

    FMemo = new TQxSkinMemo(infos);
    FMemo->setPlainText(TexteTraduit("FicCalcuMemoInfo") + QStringLiteral("\n") + TexteTraduit("FicCalcuMemoInfoSuite"));
    FMemo->setReadOnly(true);
    FMemo->setEnabled(false);
    FGroupeOptions = new TQxSkinGroupBox(infos);
    FGroupeOptions->SetCaption(CadreCalcu("FicCalcuOptions"));
    FArretPremierEchec = new TQxSkinCheckBox(FGroupeOptions);
    FArretPremierEchec->SetCaption(TexteTraduit("FicCalcuArretPremierEchec"));
    FArretPremierEchec->OnClick = [this](QObject*) { CheckArretPremierEchecClick(); };
    FResoudreEchec = new TQxSkinCheckBox(FGroupeOptions);
    FResoudreEchec->SetCaption(TexteTraduit("FicCalcuResoudreEchec"));
    FResoudreEchec->OnClick = [this](QObject*) { CheckResoudreEchecClick(); };
    FRappel = new QLabel(TexteTraduit("FicCalcuRappelParametre"), FGroupeOptions);
    FDemiPension = new QLabel(TexteTraduit("FicCalcuDemiPension"), FGroupeOptions);
    FMaximaDemiPension = new QLabel(TexteTraduit("FicCalcuMaximaDemiPension"), FGroupeOptions);
    FRecreations = new QLabel(TexteTraduit("FicCalcuRecreations"), FGroupeOptions);
    FSites = new QLabel(TexteTraduit("FicCalcuSites"), FGroupeOptions);

    // The two panels live in their tabs, inside the rounded outline of the pages.
    FPreferences = new TFichePreferencesPlacement(this);
    // The form stays hidden and lends its two panels to the tabs. Giving a widget a new parent
    // hides it, hence the show() after each move; the tab sheet then owns the panel, while
    // FPreferences still gives access to it.
    FPreferences->hide();
    FPreferences->PanelPreferences()->setParent(preferences);
    FPreferences->PanelPreferences()->move(4, 4);
    FPreferences->PanelPreferences()->show();
    FPreferences->PanelCriteres()->setParent(criteres);
    FPreferences->PanelCriteres()->move(4, 4);
    FPreferences->PanelCriteres()->show();

    FGroupeAvancement = new TQxSkinGroupBox(zone);
    FGroupeAvancement->SetCaption(CadreCalcu("FicCalcuEtatAvancement"));
    FPanelCours = new QLabel(TexteTraduit("FicCalcuPanelCours"), FGroupeAvancement);
    FPanelCours->setFont(gras);
    FColonneExtraits = new QLabel(TexteTraduit("FicCalcuExtraits"), FGroupeAvancement);
    FColonneExtraits->setFont(gras);
    FColonneExtraits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FColonnePeriode = new QLabel(FGroupeAvancement);
    FColonnePeriode->setFont(gras);
    FColonnePeriode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The order here is the row order of FCompteurs, and AfficherCompteurs fills its rows in the
    // same order: failed, locked, placed, unplaced. Change both together.
    const char* libelles[4] = {"FicCalcuEnEchec", "FicCalcuVerrouilles", "FicCalcuPlaces", "FicCalcuNonPlaces"};
    for (size_t i = 0; i < 4; ++i) {
        FLibelles[i] = new QLabel(TexteTraduit(libelles[i]), FGroupeAvancement);
        for (size_t j = 0; j < 2; ++j) {
            FCompteurs[i][j] = new QLabel(QStringLiteral("0"), FGroupeAvancement);
            FCompteurs[i][j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    FLabelPhase = new QLabel(TexteTraduit("FicCalcuPlacementCours"), FGroupeAvancement);
    FJauge = new TQxbsSkinGauge(FGroupeAvancement);
    FJauge->SetQxCouleur(CouleurPlacement);
    FLabelReclassement = new QLabel(TexteTraduit("FicCalcuReclassementCours"), FGroupeAvancement);
    FCompteurReclassement = new QLabel(FGroupeAvancement);
    FLabelResolution = new QLabel(TexteTraduit("FicCalcuResolution"), FGroupeAvancement);
    FJaugeResolution = new TQxbsSkinGauge(FGroupeAvancement);

    FReinitFamille = new TQxSkinCheckBox(zone);
    FReinitFamille->SetCaption(QStringLiteral("  ") + TexteTraduit("FicCalcuReinitFamilleCoursDeplaces"));
    FPersonnaliser = new TQxbsSkinButton(zone);
    FPersonnaliser->SetCaption(TexteTraduit("FicCalcuPersonnaliserCriteres"));
    FPersonnaliser->OnClick = [this](QObject*) { PersonnaliserCriteresClick(); };
    FLancer = new TQxbsSkinButton(zone);
    FLancer->SetCaption(TexteTraduit("FicCalcuLancerCalcul"));
    FLancer->OnClick = [this](QObject*) { LancerCalculClick(); };
    FFermer = new TQxbsSkinButton(zone);
    FFermer->SetCaption(TexteTraduit("FicCalcuBtnFermer"));
    FFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
    DisposerControles();

    // The solver pass's time gauge follows the clock while messages are pumped.
    FMinuterie = new QTimer(this);
    FMinuterie->setInterval(500);
    // The answer of ResolutionEcoulee is dropped here: the timer moves the gauge but does not end
    // the pass.
    connect(FMinuterie, &QTimer::timeout, this, [this] { ResolutionEcoulee(); });
}

// Works downwards with y as the running position, then sizes the window to what was placed. It
// runs at construction and again at each show, because a reminder may have appeared or gone and
// the panels may have changed size.
void TFicheCalcul::DisposerControles()
{
    // Heights and widths follow the font, so that nothing is cut at a larger one.
    const QFontMetrics mesure(FLabelTitre->font());
    // The row height is 16 at least, and the offsets written h - 16 vanish at that height. With a
    // font 18 high, h is 20 and the first row of a group box starts at 24 instead of 20.
    const int32_t h = std::max(16, mesure.height() + 2);
    const int32_t pas = h + 1;
    const auto largeur = [](QWidget* w) { return w->sizeHint().width() + 2; };
    int32_t y = MargeCalcu;
    const int32_t largeurMin = LargeurCalcu - 2 * MargeCalcu;

    // The pages as large as the larger panel, inside the outline and under the tabs.
    QWidget* panneaux[2] = {FPreferences->PanelPreferences(), FPreferences->PanelCriteres()};
    // Starting values that act as minimums. A panel 600 wide gives pages of 620, and a client
    // width of 636 with the two margins.
    int32_t largeurPages = largeurMin, hauteurPages = 250;
    for (QWidget* p : panneaux) {
        largeurPages = std::max(largeurPages, p->width() + 20);
        hauteurPages = std::max(hauteurPages, p->height() + FPages->HauteurOnglets() + 20);
    }
    const int32_t lp = largeurPages - 30;
    FMemo->setGeometry(8, 8, lp, 5 * mesure.lineSpacing());
    int32_t yo = 20 + (h - 16);
    FArretPremierEchec->move(12, yo);
    yo += h + 4;
    FResoudreEchec->move(12, yo);
    yo += h + 8;
    FRappel->setGeometry(12, yo, lp - 24, h);
    yo += h + 4;
    // The reminders side by side, the hidden one leaving no hole.
    int32_t x = 24;
    for (QLabel* l : {FDemiPension, FMaximaDemiPension, FRecreations, FSites}) {
        // isHidden() speaks of the label itself. isVisible() would also be false for labels whose
        // window is not shown yet, as during construction, and would skip them all.
        if (l->isHidden())
            continue;
        l->setGeometry(x, yo, largeur(l), h);
        x += largeur(l) + (l == FDemiPension ? 4 : 16);
    }
    yo += h + 8;
    FGroupeOptions->setGeometry(8, FMemo->geometry().bottom() + 7, lp, yo);
    // The options box can end lower than the preferences panels, so the page height is raised a
    // second time once the box is placed.
    hauteurPages = std::max(hauteurPages, FGroupeOptions->geometry().bottom() + FPages->HauteurOnglets() + 16);

    FLabelTitre->setGeometry(MargeCalcu, y, largeurPages, h + 2);
    y += h + 6;
    FPages->setGeometry(MargeCalcu, y, largeurPages, hauteurPages);
    const int32_t largeurTotale = largeurPages + 2 * MargeCalcu;
    y += hauteurPages + 8;

    int32_t ya = 20 + (h - 16);
    // The caption column takes the widest of its labels, 150 at least, and the first figures
    // column starts 20 to its right, so a long translation pushes the figures instead of running
    // under them.
    int32_t colonne = 150;
    for (QLabel* l : FLibelles)
        colonne = std::max(colonne, largeur(l));
    for (QLabel* l : {FLabelPhase, FLabelReclassement})
        colonne = std::max(colonne, largeur(l));
    FPanelCours->setGeometry(12, ya, colonne, h);
    FColonneExtraits->setGeometry(colonne + 20, ya, 90, h);
    // This heading and the figures below it both end at largeurPages - 20, which keeps the
    // right-aligned texts in line although their widths differ.
    FColonnePeriode->setGeometry(colonne + 120, ya, largeurPages - colonne - 140, h);
    ya += h + 2;
    for (size_t i = 0; i < 4; ++i) {
        FLibelles[i]->setGeometry(12, ya, colonne, h);
        FCompteurs[i][0]->setGeometry(colonne + 20, ya, 90, h);
        FCompteurs[i][1]->setGeometry(largeurPages - 110, ya, 90, h);
        ya += pas;
    }
    ya += 4;
    FLabelPhase->setGeometry(12, ya, largeurPages - 24, h);
    ya += h + 2;
    FJauge->setGeometry(12, ya, largeurPages - 24, 16);
    ya += 22;
    FLabelReclassement->setGeometry(12, ya, colonne + 8, h);
    FCompteurReclassement->setGeometry(colonne + 28, ya, 80, h);
    ya += h + 2;
    FLabelResolution->setGeometry(12, ya, std::max(120, largeur(FLabelResolution)), h);
    FJaugeResolution->setGeometry(FLabelResolution->geometry().right() + 8, ya + (h - 14) / 2,
                                  largeurPages - FLabelResolution->geometry().right() - 20, 14);
    ya += h + 6;
    FGroupeAvancement->setGeometry(MargeCalcu, y, largeurPages, ya);
    y += ya + 6;

    FReinitFamille->move(MargeCalcu, y);
    y += std::max(24, FReinitFamille->height() + 4);

    const int32_t bouton = std::max(24, mesure.height() + 10);
    const auto largeurBouton = [](TQxbsSkinButton* b, int32_t minimum) {
        return std::max(minimum, b->fontMetrics().horizontalAdvance(b->Caption()) + 24);
    };
    // Wide enough for both captions of this button, since LancerCalculClick changes the caption
    // without placing the controls again.
    const int32_t fermer = std::max(largeurBouton(FFermer, 110),
                                    FFermer->fontMetrics().horizontalAdvance(TexteTraduit("FicCalcuInterrompre")) + 24);
    const int32_t lancer = largeurBouton(FLancer, 130);
    FPersonnaliser->setGeometry(MargeCalcu, y, largeurBouton(FPersonnaliser, 220), bouton);
    FFermer->setGeometry(largeurTotale - MargeCalcu - fermer, y, fermer, bouton);
    FLancer->setGeometry(FFermer->x() - 10 - lancer, y, lancer, bouton);
    SetClientWidth(largeurTotale);
    SetClientHeight(y + bouton + MargeCalcu);
}

// The order matters: the reminders and the preferences are brought up to date before
// DisposerControles measures them, and the extraction is prepared before the counters are computed
// from it.
void TFicheCalcul::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    if (const auto& cacher = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        cacher();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows that were already disabled are left out of the list, so that closing the dialog
        // does not enable a window it had not disabled.
        if (w == this || !w->isVisible() || !w->isEnabled() || w->isAncestorOf(this))
            continue;
        w->setEnabled(false);
        // Kept as a QPointer because a window may be destroyed while the dialog is open.
        FDesactivees.emplace_back(w);
    }
    const bool annee = SemainesCourantes() == TypeDomaineHebdomadaire::Toutes();
    FLabelTitre->setText(TexteTraduit("FicCalcuLabelTitre"));
    FColonnePeriode->setText(annee ? TexteTraduit("FicCalcuTous")
                                   : TexteTraduit("FicCalcuLabelTitrePeriode") + QStringLiteral(" ") +
                                         QString::fromStdString(LibellePeriode(PeriodeChoisie())) +
                                         QStringLiteral(" ") + TexteTraduit("FicCalcuDeLaPeriode"));
    const TEtatCalcul& calcul = ContextePlacement().Calcul;
    // Set without notification: CheckResoudreEchecClick would write 2 in place of another non-zero
    // level merely because the dialog was opened.
    FResoudreEchec->CocherSansNotification(calcul.NiveauResolutionIntegree != 0);
    FArretPremierEchec->CocherSansNotification(calcul.ArretSurPremierEchec);
    const TypeInfosBase& infos = InfosBase();
    FDemiPension->setEnabled(infos.MiJournee.AvecDemiPension);
    FMaximaDemiPension->setVisible(infos.MiJournee.AvecMaximaDP);
    FRecreations->setEnabled(infos.RecreationMatin || infos.RecreationApresMidi);
    FSites->setEnabled(infos.ParametresSites.ModeSites != 0);
    FPreferences->Actualiser();
    DisposerControles();
    // The criteria tab stays out of sight as long as CriteresParDefaut answers true;
    // PersonnaliserCriteresClick brings it in on request.
    FPages->setTabVisible(FPages->indexOf(FOngletCriteres), !CriteresParDefaut());
    FPages->setCurrentIndex(0);
    PreparerExtractionComplexes();
    MettreAJourCompteursCalcul(ContextePlacement().Compteurs, false);
    AfficherCompteurs();
    FixerEtat(Repos);
    FEchecsReinitialises = false;
    FJaugeResolution->hide();
    FLabelResolution->hide();
}

// The counterpart of showEvent: the courses taken out come back into the extraction before the
// other windows can be used again.
void TFicheCalcul::hideEvent(QHideEvent* e)
{
    RestaurerExtractionComplexes();
    ReactiverFenetres();
    TQxSkinFormArrondie::hideEvent(e);
}

void TFicheCalcul::closeEvent(QCloseEvent* e)
{
    // LancerCalculClick is still on the stack during a run, and the dialog is deleted on close, so
    // an accepted close would free it under its own method.
    if (EnCours()) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

// The Escape key leads here without going through closeEvent first, so the refusal has to be made
// here as well.
void TFicheCalcul::reject()
{
    if (!EnCours())
        TQxSkinFormArrondie::reject();
}

// Called from hideEvent and from the destructor. Windows destroyed meanwhile read as null and are
// skipped, and the cleared list makes a second call harmless.
void TFicheCalcul::ReactiverFenetres()
{
    for (const QPointer<QWidget>& w : FDesactivees)
        if (w)
            w->setEnabled(true);
    FDesactivees.clear();
}

// Disabling a sheet also disables the borrowed panel in it, its child since Construire. The start
// button is not handled here: LancerCalculClick switches it itself.
void TFicheCalcul::ActiverOptions(bool actif)
{
    FGroupeOptions->setEnabled(actif);
    FOngletPreferences->setEnabled(actif);
    FOngletCriteres->setEnabled(actif);
    FPersonnaliser->setEnabled(actif);
    FReinitFamille->setEnabled(actif);
}

void TFicheCalcul::FixerEtat(uint8_t etat)
{
    // A value above 3 becomes Repos: 7 is stored as 3, and EnCours() then answers false.
    FEtat = std::min<uint8_t>(etat, Repos);
}

void TFicheCalcul::CouleurReclassement(bool rouge)
{
    const QString style = rouge ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;");
    FLabelReclassement->setStyleSheet(style);
    FCompteurReclassement->setStyleSheet(style);
}

// Called through a hook at both ends of the solver pass. The label and counter of the courses to
// re-place are lent to the pass, in red, and get their own text and colour back when it ends.
void TFicheCalcul::PasseResoluteur(bool active)
{
    if (active) {
        FixerEtat(Resoluteur);
        CouleurReclassement(true);
        FLabelReclassement->setText(TexteTraduit("FicCalcuPasseResoluteur"));
        FCompteurReclassement->setText(QStringLiteral("0"));
        // FSablier keeps the cursor calls in pairs: Qt stacks override cursors, so a second start
        // without the flag would push one that a single end could not remove.
        if (!FSablier) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            FSablier = true;
        }
        FDebutResolution = TicksCalcu();
        // Added in 64 bits, then capped. A start at 1000 ends at 301000; a start at 4294900000
        // would pass the 32-bit limit and ends at 4294967295 instead. Wrapped round, the end would
        // be a small number and the pass would seem over at once.
        const uint64_t fin = uint64_t(FDebutResolution) + DureeResolution;
        FFinResolution = uint32_t(std::min<uint64_t>(fin, std::numeric_limits<uint32_t>::max()));
        // The gauge holds the time spent since the start of the pass.
        FJaugeResolution->SetMinValue(0);
        // The difference is used rather than DureeResolution, so that the gauge still fills
        // exactly when the end has been capped.
        FJaugeResolution->SetMaxValue(int32_t(FFinResolution - FDebutResolution));
        FJaugeResolution->SetValue(0);
        FMinuterie->start();
    } else {
        // Left running, the timer would show the gauge again at its next tick, after it is hidden
        // below.
        FMinuterie->stop();
        // Back to Placement, not to Repos: the run goes on after the pass, and LancerCalculClick
        // sets the idle state when the run returns.
        FixerEtat(Placement);
        CouleurReclassement(false);
        FLabelReclassement->setText(TexteTraduit("FicCalcuReclassementCours"));
        FCompteurReclassement->clear();
        if (FSablier) {
            QApplication::restoreOverrideCursor();
            FSablier = false;
        }
        FJaugeResolution->hide();
        FLabelResolution->hide();
    }
}

// With a pass started at 10000, a call at 11500 leaves the gauge hidden, one at 12000 shows it at
// 2000, and one at 310000 answers true. A tick earlier than the start counts as no time elapsed.
bool TFicheCalcul::ResolutionEcoulee()
{
    const uint32_t maintenant = TicksCalcu();
    const uint32_t ecoule = maintenant >= FDebutResolution ? maintenant - FDebutResolution : 0;
    // Capped at the length of the pass, so a late call leaves the gauge full and not beyond its
    // maximum.
    FJaugeResolution->SetValue(int32_t(std::min(ecoule, FFinResolution - FDebutResolution)));
    if (ecoule > 1999) {
        FJaugeResolution->show();
        FLabelResolution->show();
    }
    return maintenant >= FFinResolution;
}

void TFicheCalcul::AfficherPasseCourante(uint32_t passe, uint32_t maximum)
{
    FCompteurReclassement->setText(QString::asprintf("%u/%u", passe, maximum));
}

void TFicheCalcul::RemplirJaugeResolution()
{
    FJaugeResolution->SetValue(FJaugeResolution->MaxValue());
}

// The placement gauge serves this phase too, with a tenth of the extracted courses as its maximum,
// rounded down: 245 courses give 24. Leaving the phase restores the text and colour; the range
// comes back with the next AfficherCompteurs.
void TFicheCalcul::PhaseOptimisation(bool active)
{
    const TCompteursCalcul& n = ContextePlacement().Compteurs;
    if (active) {
        FixerEtat(Optimisation);
        FLabelPhase->setText(TexteTraduit("FicCalcuOptimisation"));
        FJauge->SetQxCouleur(CouleurOptimisation);
        FJauge->SetMinValue(0);
        FJauge->SetMaxValue(int32_t(n.TotalExtraits / 10));
    } else {
        FixerEtat(Placement);
        FLabelPhase->setText(TexteTraduit("FicCalcuPlacementCours"));
        FJauge->SetQxCouleur(CouleurPlacement);
    }
}

void TFicheCalcul::AfficherCompteurs()
{
    const TCompteursCalcul& n = ContextePlacement().Compteurs;
    FJauge->SetMinValue(0);
    FJauge->SetMaxValue(int32_t(n.TotalExtraits));
    // The gauge shows what is done: 40 courses with 15 left give 25. The values are unsigned, so
    // the remainder is first limited to the total; 12 left out of 10 gives 0 instead of a huge
    // number.
    FJauge->SetValue(int32_t(n.TotalExtraits - std::min(n.ResteExtraits, n.TotalExtraits)));
    // Five counted states for four rows: states 1 and 2 are added together in the locked row.
    const uint32_t valeurs[4][2] = {{n.Extraits[0], n.Tous[0]},
                                    {n.Extraits[1] + n.Extraits[2], n.Tous[1] + n.Tous[2]},
                                    {n.Extraits[3], n.Tous[3]},
                                    {n.Extraits[4], n.Tous[4]}};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 2; ++j)
            FCompteurs[i][j]->setText(QString::number(valeurs[i][j]));
    // repaint() draws at once, while update() would wait for the event loop, which the run may be
    // holding up.
    repaint();
}

void TFicheCalcul::CheckArretPremierEchecClick()
{
    ContextePlacement().Calcul.ArretSurPremierEchec = FArretPremierEchec->Checked();
    // Touching this choice lets the next run reset the failures again; see the test in
    // LancerCalculClick.
    FEchecsReinitialises = false;
    FLancer->setFocus();
}

void TFicheCalcul::CheckResoudreEchecClick()
{
    // Ticking writes level 2 and unticking 0, whereas showEvent shows the box ticked for any level
    // other than 0.
    ContextePlacement().Calcul.NiveauResolutionIntegree = FResoudreEchec->Checked() ? 2 : 0;
    FLancer->setFocus();
}

void TFicheCalcul::PersonnaliserCriteresClick()
{
    const int32_t index = FPages->indexOf(FOngletCriteres);
    FPages->setTabVisible(index, true);
    FPages->setCurrentIndex(index);
}

// Carries a whole run: the placement call below returns when the run is over, and the other
// handlers of the dialog may execute in between. The refusals come first, before an option, a
// caption or the state has changed.
void TFicheCalcul::LancerCalculClick()
{
    if (EnCours())
        return;
    // A run without a course to place would end at once as if it had placed them.
    if (!CoursExtraitsAPlacer(ContextePlacement())) {
        AfficherCompteurs();
        AfficherMessage(true, TraduireCle("WinCalcuAucunCoursAPlacer"), "", true, 0, BoutonsMessage::OK, 3);
        return;
    }
    const CrochetsFicheCalcul& k = CrochetsDeLaFicheCalcul();
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    // An empty hook means there is nothing to remove. Any answer other than Oui gives up the run
    // with the arrangements untouched; the removal covers the same weeks as the question.
    if (k.AmenagementsPresents && k.AmenagementsPresents(semaines)) {
        if (AfficherMessage(true, TraduireCle("FicCalcuConfirmSuppressionAmenagements"), TitreSuppressionAmenagements(),
                            true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3) != ResultatMessage::Oui)
            return;
        if (k.SupprimerAmenagements)
            k.SupprimerAmenagements(semaines);
    }
    // The dialog may be destroyed while the run lasts. The guard then reads null, and the method
    // must leave without touching a member.
    QPointer<TFicheCalcul> garde(this);
    FLancer->setEnabled(false);
    FFermer->SetCaption(TexteTraduit("FicCalcuInterrompre"));
    // A one-shot choice: the next run only.
    ContextePlacement().Placement.ReinitialiserFamilleDeplaces = FReinitFamille->Checked();
    FReinitFamille->CocherSansNotification(false);
    // Set before the placement is called: the stop button, the refusal to close and the check
    // against a second start all depend on this state.
    FixerEtat(Placement);
    ActiverOptions(false);
    // The failures are reset once, then kept from run to run, so that restarting after a stop on a
    // failure does not wipe those already found. Showing the dialog again or clicking the option
    // clears the flag.
    if (ContextePlacement().Calcul.ArretSurPremierEchec && !FEchecsReinitialises) {
        ReinitialiserEchecs();
        FEchecsReinitialises = true;
    }
    LancerPlacementAutomatique(ContextePlacement());
    if (!garde)
        return;
    // Idle before the displays are refreshed, since hooks called from there would otherwise still
    // see a run in progress.
    FixerEtat(Repos);
    ActiverOptions(true);
    // The list display too (the course list's states and places), not only the grid beside it.
    ActualiserAffichages(true, true, false, 0);
    ActualiserAffichages(false, true, false, 0);
    FFermer->SetCaption(TexteTraduit("FicCalcuBtnFermer"));
    FLancer->setEnabled(true);
}

// One button, three behaviours according to FEtat. During a run it merely raises flags in the
// shared calculation state; the dialog stays open until the placement has returned.
void TFicheCalcul::BtnFermerClick()
{
    TEtatCalcul& calcul = ContextePlacement().Calcul;
    switch (FEtat) {
    case Placement:
    case Optimisation:
        calcul.DemandeArretCalcul = true;
        break;
    case Resoluteur: {
        const int32_t reponse =
            AfficherMessage(true, TraduireCle("FicCalcuConfirmArretResoluteur"), "", true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 3);
        // Oui raises both flags. Non raises CalculInterrompu alone, so the run itself is not asked
        // to stop. Annuler leaves both as they were and the pass continues.
        if (reponse == ResultatMessage::Oui) {
            calcul.CalculInterrompu = true;
            calcul.DemandeArretCalcul = true;
        } else if (reponse == ResultatMessage::Non) {
            calcul.CalculInterrompu = true;
        }
        break;
    }
    default:
        // hide() brings on hideEvent, which puts the extraction and the other windows back, before
        // close() ends the life of the dialog.
        hide();
        close();
        break;
    }
}

TFicheCalcul* FicheCalcul()
{
    return FicheCalcu_().data();
}

// A dialog with a run in progress is left as it is, since deleting it would pull it from under
// LancerCalculClick. An idle one is replaced, so the new one starts from fresh controls.
void LancerFicheCalcul(bool modal)
{
    QPointer<TFicheCalcul>& fiche = FicheCalcu_();
    if (fiche) {
        if (fiche->EnCours())
            return;
        // Done before the new dialog is created: the destructor enables the windows the old one
        // had disabled, and the new one can then find and disable them itself. The QPointer reads
        // null from here until it is assigned.
        delete fiche.data();
    }
    fiche = new TFicheCalcul;
    fiche->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        fiche->exec();
    else
        fiche->show();
}

// Must be followed by RestaurerExtractionComplexes before it is called again. A second call would
// clear the first list, and the courses on it, no longer extracted, would not be picked up again.
void PreparerExtractionComplexes()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    const CrochetsFicheCalcul& k = CrochetsDeLaFicheCalcul();
    if (k.ViderSelectionCours)
        k.ViderSelectionCours();
    std::vector<uint32_t>& retires = CoursRetires();
    retires.clear();
    {
        // The scan only collects numbers; the extraction is changed after this block, so
        // EstExtrait is not altered while the loop is still reading it.
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        // Course numbers start at 1. A course is kept when it is an extracted parent whose
        // Familles has its lowest bit set: 5 qualifies, 4 does not.
        for (uint32_t cours = 1; cours <= n; ++cours)
            if (XiLireArticle(c, cours) && c->Parente == ParenteCours::Pere && c->EstExtrait && (c->Familles & 1) != 0)
                retires.push_back(cours);
    }
    for (uint32_t cours : retires)
        ExtraireCours(cours, false);
    // Comes after the parents have changed, so that the sons follow the state their parent has
    // now.
    PropagerExtractionAuxFils(true);
}

// Puts back exactly the courses noted by PreparerExtractionComplexes, whatever else has been
// extracted since. With an empty list no course is put back, but the sons are still brought in
// line with their parents.
void RestaurerExtractionComplexes()
{
    std::vector<uint32_t>& retires = CoursRetires();
    for (uint32_t cours : retires)
        ExtraireCours(cours, true);
    retires.clear();
    // After the complex courses come back: their sons follow them too, whatever the course list shows.
    PropagerExtractionAuxFils(true);
    // A series shows nothing between its runs.
    if (ContextePlacement().Calcul.MultiCalcul)
        return;
    // The list is sorted before the refresh, so that the display shows it in its final order.
    if (const auto& trier = CrochetsDeLaFicheCalcul().TrierListeCours)
        trier();
    ActualiserAffichages(true, false, false, 0);
}

// The hooks capture nothing and ask FicheCalcul() at the moment of the call. They therefore stay
// valid when the dialog is freed and created again, and those that display something do nothing
// when there is none.
void InscrireFicheCalcul()
{
    VOK_UNITE_INSCRITE();
    CrochetsCalcul& calcul = CrochetsDuCalcul();
    calcul.FicheCalculEnCours = [] { return FicheCalcul() != nullptr && FicheCalcul()->EnCours(); };
    calcul.PasseResoluteur = [](bool active) {
        if (TFicheCalcul* f = FicheCalcul())
            f->PasseResoluteur(active);
    };
    calcul.PhaseOptimisation = [](bool active) {
        if (TFicheCalcul* f = FicheCalcul())
            f->PhaseOptimisation(active);
    };
    calcul.AfficherCompteurs = [] {
        // Limited to a visible dialog, because AfficherCompteurs ends with an immediate repaint.
        if (TFicheCalcul* f = FicheCalcul(); f && f->isVisible())
            f->AfficherCompteurs();
    };
    CrochetsResolution& resolution = CrochetsDeLaResolution();
    resolution.AfficherPasseCalcul = [](uint32_t passe, uint32_t maximum) {
        if (TFicheCalcul* f = FicheCalcul())
            f->AfficherPasseCourante(passe, maximum);
    };
    resolution.RemplirJaugeCalcul = [] {
        if (TFicheCalcul* f = FicheCalcul(); f && f->EnCours())
            f->RemplirJaugeResolution();
    };
    CrochetsMultiCalcul& multi = CrochetsDuMultiCalcul();
    multi.PreparerExtractionComplexes = PreparerExtractionComplexes;
    multi.RestaurerExtractionComplexes = RestaurerExtractionComplexes;
}
