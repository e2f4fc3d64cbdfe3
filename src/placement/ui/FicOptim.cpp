/*
 * Runs a long timetable optimisation from a window and plots its progress, one chart per
 * criterion. The user's choices go into the shared ContextePlacement and InfosBase, and Lancer
 * hands that context to ResoudreEchecs and waits for it to return. Timer ticks, pass and progress
 * updates and Interrompre can therefore act on a run only from within that call. PreparerVue has
 * to come before a run, as it prepares the context and restarts the charts. The program's window
 * sits in Fiche(); hiding it registers it for a later release instead of deleting it.
 */
#include "placement/ui/FicOptim.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/waits/VclGraph.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/optimiser/OptimisationPasses.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"
#include "controls/forms/FichesFlottantes.h"
#include "placement/solver/ContextePlacement.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <vector>

namespace fic_optim {

// Layout in pixels. A chart is 120 high in a row of 132, which leaves 12 between two charts: the
// rows start at 36, 168 and 300, and the controls below them at 36 + 3 * 132 = 432.
constexpr int32_t Marge = 8, HautGraphes = 36, EcartGraphes = 132, HauteurGraphe = 120, LargeurGraphe = 430;
constexpr int32_t XGraphes = 64;
// Both key tables are indexed by criterion number, like FGraphes, and not by priority: swapping
// charts must not change which caption a criterion gets.
constexpr std::array<const char*, 3> Captions = {"FicOptimDemiJ", "FicOptimTrou", "FicOptimCrsIsoles"};
constexpr std::array<const char*, 3> Entetes = {"FicOptimEnTeteDJ", "FicOptimDureeCumuleeTrous", "FicOptimEnTeteIsoles"};

// The point of a criterion: free half-days div 2, gap length in hours, isolated courses.
int32_t Point(uint8_t critere, const TFiguresQualite& f)
{
    switch (critere) {
    // Integer division drops an odd half-day: 7 gives 3.
    case CritereOptimisation::DemiJourneesLibres: return int32_t(f.DemiJourneesLibres / 2);
    case CritereOptimisation::Trous:
        // The length is divided by the places in an hour and rounded down: with 4 places per hour,
        // 10 plots as 2. The floor of 1 prevents a division by zero when the setting is 0.
        return int32_t(f.DureeTrous / uint32_t(std::max(InfosBase().NombrePlacesParHeure, 1)));
    default: return int32_t(f.CoursIsoles);
    }
}

// A caption written upwards, beside a chart.
class TLibelleTourne : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.setFont(font());
        peintre.setPen(palette().color(QPalette::WindowText));
        // The origin goes to the bottom left corner, then the axes turn a quarter anticlockwise,
        // so the text climbs. Rotating first would turn the translation into a sideways shift. The
        // rectangle below swaps width and height because the turned x axis runs along the widget's
        // height.
        peintre.translate(0, height());
        peintre.rotate(-90);
        peintre.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

// Returns a reference to the pointer itself, so that creation, destruction and release set or
// clear the same slot, and its address can be given to EnregistrerFicheFlottante.
TFicheOptimisation*& Fiche()
{
    static TFicheOptimisation* fiche = nullptr;
    return fiche;
}

bool Confirmer(const char* cle)
{
    return AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3) ==
           ResultatMessage::Oui;
}

} // namespace fic_optim
namespace fop = fic_optim;

// Builds the controls once at fixed positions and connects them. Values that depend on the base
// are filled in by showEvent and PreparerVue, so a window that was kept hidden comes back with the
// current settings.
TFicheOptimisation::TFicheOptimisation(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheOptimisation"));
    SetCaption(TexteTraduit("FicOptimTitre"));
    // While it shows, the other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    QWidget* zone = ZoneClient();
    FLabelPasse = new QLabel(TexteTraduit("FicOptim1Passe"), zone);
    FLabelPasse->setGeometry(fop::Marge, fop::Marge, 200, 18);
    FLibelleTemps = new QLabel(zone);
    FLibelleTemps->setGeometry(260, fop::Marge, 110, 18);
    FLabelTemps = new QLabel(zone);
    FLabelTemps->setGeometry(372, fop::Marge, 100, 18);
    for (uint8_t k = 0; k < 3; ++k) {
        auto* g = new TVCLGraphe(zone);
        g->SetEntete(TexteTraduit(fop::Entetes[k]));
        g->SetTextLegende(TexteTraduit(fop::Captions[k]));
        g->SetLegende(true);
        // Presses and releases on a chart pass through eventFilter first, which turns them into a
        // drag from one chart to another.
        g->installEventFilter(this);
        FGraphes[k] = g;
        FPriorites[k] = new fop::TLibelleTourne(zone);
    }
    const int32_t yBas = fop::HautGraphes + 3 * fop::EcartGraphes;
    auto* label3 = new QLabel(TexteTraduit("FicOptimEvaluationVok"), zone);
    label3->setGeometry(fop::XGraphes + fop::LargeurGraphe + 10, fop::HautGraphes, 150, 60);
    label3->setWordWrap(true);
    auto* label4 = new QLabel(TexteTraduit("FicOptimChangerOrdre"), zone);
    label4->setGeometry(fop::XGraphes + fop::LargeurGraphe + 10, fop::HautGraphes + 70, 150, 90);
    label4->setWordWrap(true);

    auto* groupe = new TQxSkinGroupBox(zone);
    groupe->SetCaption(TexteTraduit("FicOptimOptimVok"));
    groupe->setGeometry(fop::Marge, yBas, 330, 96);
    FRBtProf = new TQxSkinRadioButton(groupe);
    FRBtProf->SetCaption(TexteTraduit("FicOptimProf"));
    FRBtProf->setGeometry(12, 20, 130, 18);
    // The Checked test ignores a click that leaves this button unticked, so ChoisirGenre gets just
    // the genre now selected.
    FRBtProf->OnClick = [this](QObject*) {
        if (FRBtProf->Checked())
            ChoisirGenre(true);
    };
    FRBtClasse = new TQxSkinRadioButton(groupe);
    FRBtClasse->SetCaption(TexteTraduit("FicOptimClasse"));
    FRBtClasse->setGeometry(150, 20, 130, 18);
    FRBtClasse->OnClick = [this](QObject*) {
        if (FRBtClasse->Checked())
            ChoisirGenre(false);
    };
    auto* label6 = new QLabel(TexteTraduit("FicOptimPerteToleree"), groupe);
    label6->setGeometry(12, 46, 170, 18);
    FLabel7 = new QLabel(groupe);
    FLabel7->setGeometry(12, 66, 170, 18);
    FEditQualite = new TQxbsSkinNumericEdit(groupe);
    FEditQualite->setGeometry(186, 52, 44, 20);
    FEditQualite->MaxValue = 999;
    // editingFinished comes with Enter or the loss of focus, not with each key, so a half-typed
    // number is not judged.
    connect(FEditQualite, &QLineEdit::editingFinished, this, [this] { EditQualiteChange(); });
    FLabel8 = new QLabel(TexteTraduit("FicOptimPourcentage"), groupe);
    FLabel8->setGeometry(236, 54, 56, 18);

    const int32_t xOptions = 354;
    FCheckInit = new TQxSkinCheckBox(zone);
    FCheckInit->SetCaption(TexteTraduit("FicOptimReinitialiser"));
    FCheckInit->setGeometry(xOptions, yBas + 4, 300, 18);
    FEtaler = new TQxSkinCheckBox(zone);
    FEtaler->SetCaption(TexteTraduit("FicOptimEtalerCours"));
    FEtaler->setGeometry(xOptions, yBas + 24, 300, 18);
    FEtaler->OnClick = [this](QObject*) { EtalerCoursClick(); };
    FDeplacerFixes = new TQxSkinCheckBox(zone);
    FDeplacerFixes->SetCaption(TexteTraduit("FicPlaceAutoriserChangement"));
    FDeplacerFixes->setGeometry(xOptions, yBas + 44, 300, 18);
    // Stored at once in the context. Nothing else in the window depends on it, unlike the
    // spreading option, which also restacks the charts.
    FDeplacerFixes->OnClick = [this](QObject*) { ContextePlacement().Recherche.DeplacerFixesOptimisation = FDeplacerFixes->Checked(); };
    auto* methode = new TQxSkinGroupBox(zone);
    methode->SetCaption(" " + TexteTraduit("FicOptimGroupMethode") + " ");
    methode->setGeometry(xOptions, yBas + 64, 300, 44);
    FMethodeStandard = new TQxSkinRadioButton(methode);
    FMethodeStandard->SetCaption(TexteTraduit("FicOptimMethodeCourante"));
    FMethodeStandard->setGeometry(12, 20, 130, 18);
    FMethodeAvancee = new TQxSkinRadioButton(methode);
    FMethodeAvancee->SetCaption(TexteTraduit("FicOptimMethodeAvancee"));
    FMethodeAvancee->setGeometry(150, 20, 140, 18);
    FMethodeStandard->OnClick = [this](QObject*) {
        if (FMethodeStandard->Checked())
            ContextePlacement().Choix.MethodeAvancee = false;
    };
    FMethodeAvancee->OnClick = [this](QObject*) {
        if (FMethodeAvancee->Checked())
            ContextePlacement().Choix.MethodeAvancee = true;
    };

    const int32_t yJauge = yBas + 116;
    FJauge = new TQxbsSkinGauge(zone);
    FJauge->setGeometry(fop::Marge, yJauge, 646, 18);
    const int32_t yBoutons = yJauge + 28;
    auto bouton = [zone](const QString& caption, int32_t x, int32_t largeur) {
        auto* b = new TQxbsSkinButton(zone);
        b->SetCaption(caption);
        b->setGeometry(x, yBoutons, largeur, 26);
        return b;
    };
    FBtnLancer = bouton(TexteTraduit("FicOptimLancerOptim"), fop::Marge, 150);
    FBtnLancer->OnClick = [this](QObject*) { Lancer(false); };
    FBtnReprendre = bouton(QString(), fop::Marge + 156, 170);
    FBtnReprendre->OnClick = [this](QObject*) { Lancer(true); };
    FBtnInterrompre = bouton(TexteTraduit("FicOptimInterrompre"), fop::Marge + 332, 130);
    FBtnInterrompre->OnClick = [this](QObject*) { Interrompre(); };
    // There is nothing to stop yet; ActiverPendantRun later switches this button opposite to the
    // start button.
    FBtnInterrompre->setEnabled(false);
    FBtnFermer = bouton(TexteTraduit("FicOptimFermer"), fop::Marge + 516, 130);
    FBtnFermer->OnClick = [this](QObject*) { hide(); };
    SetClientWidth(662);
    SetClientHeight(yBoutons + 26 + fop::Marge);

    // Created stopped: Lancer starts it and stops it. The tick counts in ActualiserSurTimer rest
    // on this interval of 2000 ms, so changing one means changing the other.
    FTimer = new QTimer(this);
    FTimer->setInterval(2000);
    connect(FTimer, &QTimer::timeout, this, [this] { ActualiserSurTimer(); });
}

TFicheOptimisation::~TFicheOptimisation()
{
    // The slot is cleared only if it holds this window, so destroying another instance leaves it
    // alone.
    if (fop::Fiche() == this)
        fop::Fiche() = nullptr;
}

// The flag is in the context, not in the window, so it outlives the window; showEvent resets it.
bool TFicheOptimisation::EnCours() const { return ContextePlacement().Resolution.OptimisationEnCours; }

// Places the charts from the stored priority order without touching their data, so it can be
// called again after a change of order or of the spreading option.
void TFicheOptimisation::EmpilerGraphes()
{
    // In priority order from the top; with the courses spread, the free half-days are not shown.
    const bool etaler = InfosBase().EtalerCours;
    std::vector<uint8_t> visibles;
    for (uint8_t critere : ContextePlacement().Fenetres.Optimisation.OrdrePriorites) {
        // Limited to 2 because the value indexes arrays of three elements.
        critere = std::min<uint8_t>(critere, 2);
        const bool visible = !(etaler && critere == CritereOptimisation::DemiJourneesLibres);
        FGraphes[critere]->setVisible(visible);
        FPriorites[critere]->setVisible(visible);
        if (visible)
            visibles.push_back(critere);
    }
    // The row comes from the rank among the shown charts, so a hidden one leaves no hole. With the
    // order 1, 0, 2 and criterion 0 hidden, criterion 2 moves up to the row at 168, and the labels
    // read 2, then 1.
    for (size_t rang = 0; rang < visibles.size(); ++rang) {
        const uint8_t critere = visibles[rang];
        const int32_t y = fop::HautGraphes + int32_t(rang) * fop::EcartGraphes;
        FGraphes[critere]->setGeometry(fop::XGraphes, y, fop::LargeurGraphe, fop::HauteurGraphe);
        FPriorites[critere]->setGeometry(fop::Marge - 4, y, fop::XGraphes - fop::Marge + 2, fop::HauteurGraphe);
        // Numbered from the top: the first shown takes the largest number.
        FPriorites[critere]->setText(TexteTraduit("FicOptimPriorite") + " " + QString::number(int(visibles.size() - rang)));
    }
}

// Brings the window back to its state before a run, for the genre now selected. It runs on show,
// on a change of genre and at the start of Lancer.
void TFicheOptimisation::PreparerVue()
{
    // Goes first, since the reference figures read below belong to the context prepared here.
    PreparerResolution(ContextePlacement(), true);
    EmpilerGraphes();
    const TFiguresQualite& reference = ContextePlacement().Optimisation.ReferenceOptimisee;
    for (uint8_t k = 0; k < 3; ++k) {
        // A chart restarts with one point, the reference, against which the points added by
        // AjouterPoints are compared.
        FGraphes[k]->Vider();
        FGraphes[k]->AjouterValeur(fop::Point(k, reference));
    }
    FLabelTemps->clear();
    FLibelleTemps->clear();
    FJauge->SetMinValue(0);
    // At least 1, so the gauge keeps a range when there is no course to optimise.
    FJauge->SetMaxValue(int32_t(std::max<uint32_t>(NombreCoursOptimisables(), 1)));
    FJauge->SetValue(0);
    const bool professeurs = ContextePlacement().Resolution.OptimiserProfesseurs;
    // Ticked without running OnClick: the handler would call ChoisirGenre, which calls PreparerVue
    // again.
    FRBtProf->CocherSansNotification(professeurs);
    FRBtClasse->CocherSansNotification(!professeurs);
    // Names the genre that is not being optimised, because the tolerated loss applies to that one.
    FLabel7->setText(TexteTraduit(professeurs ? "FicOptimPourLesClasses" : "FicOptimPourLesProfesseurs"));
    // Level 1 goes with the teachers and level 2 with the classes; Lancer uses the same numbers.
    const int32_t niveau = professeurs ? 1 : 2;
    TNiveauDeResolutionOptimisation* n = ContextePlacement().Niveaux.get();
    const bool reprenable = n && n->Reprenable(niveau);
    // The caption carries the number of the next pass: after 3 passes it shows 4, and without a
    // level object it shows 1.
    FBtnReprendre->SetCaption(QString::fromStdString(
        TraduireCleFormat("FicOptimReprendreOptimisation", {int(n ? n->PassesFaites(niveau) + 1 : 1)})));
    FBtnReprendre->setEnabled(reprenable && !EnCours());
}

void TFicheOptimisation::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Held until hideEvent. The test keeps the existing object if another show event comes without
    // a hide in between.
    if (!FSauvegardes)
        FSauvegardes = std::make_unique<SauvegardeAutoSuspendue>();
    // A flag left set would make Lancer return at once and would block reject and closeEvent.
    ContextePlacement().Resolution.OptimisationEnCours = false;
    FEditQualite->setText(QString::number(ContextePlacement().Resolution.PerteQualiteToleree));
    FRBtProf->setEnabled(true);
    FRBtClasse->setEnabled(true);
    FMethodeAvancee->CocherSansNotification(ContextePlacement().Choix.MethodeAvancee);
    FMethodeStandard->CocherSansNotification(!ContextePlacement().Choix.MethodeAvancee);
    FEtaler->CocherSansNotification(InfosBase().EtalerCours);
    FDeplacerFixes->CocherSansNotification(ContextePlacement().Recherche.DeplacerFixesOptimisation);
    FDeplacerFixes->setVisible(NombrePeriodes() > 1);
    PreparerVue();
}

void TFicheOptimisation::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    // Ends the suspension begun in showEvent.
    FSauvegardes.reset();
    // No run follows: the solver's next run solves failures.
    ContextePlacement().Resolution.MesureOptimisation = false;
    // Freed with the base, or at the next opening of the window.
    if (fop::Fiche() == this)
        EnregistrerFicheFlottante(this, &fop::Fiche());
}

// The reference points, the label of the other genre and the resume button all depend on the
// genre, hence the full refresh.
void TFicheOptimisation::ChoisirGenre(bool professeurs)
{
    ContextePlacement().Resolution.OptimiserProfesseurs = professeurs;
    PreparerVue();
}

void TFicheOptimisation::EtalerCoursClick()
{
    InfosBase().EtalerCours = FEtaler->Checked();
    // The half-day chart disappears or returns at once and the others are renumbered; the stored
    // order is not touched here.
    EmpilerGraphes();
}

void TFicheOptimisation::EditQualiteChange()
{
    bool ok = false;
    const int32_t valeur = FEditQualite->text().trimmed().toInt(&ok);
    // Empty or non-numeric text leaves the stored percentage as it was and puts the focus back in
    // the field.
    if (!ok) {
        AfficherMessage(true, TraduireCle("FicOptimErreurSaisieNumerique"), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        FEditQualite->setFocus();
        return;
    }
    // A negative entry becomes 0, so -5 is stored as 0; the field is then rewritten to show the
    // value really kept.
    ContextePlacement().Resolution.PerteQualiteToleree = std::max(valeur, 0);
    FEditQualite->setText(QString::number(ContextePlacement().Resolution.PerteQualiteToleree));
}

void TFicheOptimisation::EchangerCriteres(uint8_t a, uint8_t b)
{
    // The start button is disabled for the length of a run, so this test also keeps the priority
    // order fixed while the solver works.
    if (!FBtnLancer->isEnabled() || a == b)
        return;
    auto& p = ContextePlacement().Fenetres.Optimisation.OrdrePriorites;
    const auto ia = std::find(p.begin(), p.end(), a), ib = std::find(p.begin(), p.end(), b);
    if (ia == p.end() || ib == p.end())
        return;
    // The third criterion keeps its place: from 0, 1, 2, dropping 0 on 2 gives 2, 1, 0.
    std::iter_swap(ia, ib);
    EmpilerGraphes();
}

bool TFicheOptimisation::eventFilter(QObject* objet, QEvent* e)
{
    const auto critere = [this](QObject* o) {
        for (int32_t k = 0; k < 3; ++k)
            if (FGraphes[size_t(k)] == o)
                return k;
        return -1;
    };
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Becomes -1 when the press is not on a chart, and the release is then ignored.
        FGrapheTire = critere(objet);
    } else if (e->type() == QEvent::MouseButtonRelease && FGrapheTire >= 0) {
        // Qt sends the release to the widget that took the press, wherever the pointer is by then,
        // so the target is found from the global position.
        const QPoint global = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        for (int32_t k = 0; k < 3; ++k) {
            TVCLGraphe* g = FGraphes[size_t(k)];
            // Once swapped, the dragged chart itself lies under the pointer, and it is excluded
            // here, so one release makes at most one swap.
            if (k != FGrapheTire && g->isVisible() && g->rect().contains(g->mapFromGlobal(global)))
                EchangerCriteres(uint8_t(FGrapheTire), uint8_t(k));
        }
        FGrapheTire = -1;
    }
    // The event is passed on, so the chart still handles its own mouse input.
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

void TFicheOptimisation::ActiverPendantRun(bool enCours)
{
    FBtnInterrompre->setEnabled(enCours);
    FBtnLancer->setEnabled(!enCours);
    FBtnFermer->setEnabled(!enCours);
    FEditQualite->setEnabled(!enCours);
    FCheckInit->setEnabled(!enCours);
    FEtaler->setEnabled(!enCours);
    FDeplacerFixes->setEnabled(!enCours);
    // Of each pair of radio buttons, just the unselected one is disabled: the choice cannot change
    // during the run, yet the selected one stays readable.
    const bool avancee = ContextePlacement().Choix.MethodeAvancee;
    (avancee ? FMethodeStandard : FMethodeAvancee)->setEnabled(!enCours);
    const bool professeurs = ContextePlacement().Resolution.OptimiserProfesseurs;
    (professeurs ? FRBtClasse : FRBtProf)->setEnabled(!enCours);
    FLabel8->setEnabled(!enCours);
}

// Performs a whole run, from preparing the view to restoring the controls. With reprendre the
// passes already counted for the genre are kept; otherwise its level starts again.
void TFicheOptimisation::Lancer(bool reprendre)
{
    if (EnCours())
        return;
    ContextePlacement().Placement.ReinitialiserFamilleDeplaces = FCheckInit->Checked();
    ContextePlacement().Recherche.SauvegardeDue = false;
    // Called before the running flag is set, and it may enable the resume button, which is why
    // that button is disabled again below.
    PreparerVue();
    ContextePlacement().Resolution.OptimisationEnCours = true;
    FBtnReprendre->setEnabled(false);
    ActiverPendantRun(true);
    FLibelleTemps->setText(TexteTraduit("FicOptimTempsEcoule"));
    FLabelTemps->setText(TexteTraduit("FicOptim0mn"));
    if (InfosBase().EtalerCours) {
        // The free half-days first, the two others in their order.
        auto& p = ContextePlacement().Fenetres.Optimisation.OrdrePriorites;
        // The partition is stable, so the two other criteria keep their relative order: 2, 1, 0
        // becomes 0, 2, 1. The change stays in the context after the run.
        std::stable_partition(p.begin(), p.end(), [](uint8_t c) { return c == CritereOptimisation::DemiJourneesLibres; });
        EmpilerGraphes();
    }
    FTicks = 0;
    FTimer->start();
    const bool professeurs = ContextePlacement().Resolution.OptimiserProfesseurs;
    if (!reprendre)
        if (TNiveauDeResolutionOptimisation* n = ContextePlacement().Niveaux.get())
            n->Reinitialiser(professeurs ? 1 : 2);
    // Blocks until the run ends or is interrupted. The timer can tick in the meantime only if
    // events are processed inside this call.
    ResoudreEchecs(ContextePlacement(), SemainesPeriodeActive(), 0, 0);
    FTimer->stop();
    ContextePlacement().Resolution.OptimisationEnCours = false;
    ActiverPendantRun(false);
    // Reinitialising applies to one run: the box is cleared so that the next start does not repeat
    // it unasked.
    FCheckInit->CocherSansNotification(false);
    // ActiverPendantRun(false) enables just the unselected button of each pair, so both pairs are
    // enabled here in full.
    FRBtProf->setEnabled(true);
    FRBtClasse->setEnabled(true);
    FMethodeStandard->setEnabled(true);
    FMethodeAvancee->setEnabled(true);
    TNiveauDeResolutionOptimisation* n = ContextePlacement().Niveaux.get();
    const int32_t niveau = professeurs ? 1 : 2;
    // The caption and state are worked out again because the run may have added passes since
    // PreparerVue set them.
    FBtnReprendre->SetCaption(QString::fromStdString(
        TraduireCleFormat("FicOptimReprendreOptimisation", {int(n ? n->PassesFaites(niveau) + 1 : 1)})));
    FBtnReprendre->setEnabled(n && n->Reprenable(niveau));
    // The hook is optional, hence the test before the call.
    if (const auto& absences = CrochetsDuCalcul().AppliquerToutesLesAbsences)
        absences();
}

void TFicheOptimisation::Interrompre()
{
    if (!fop::Confirmer("FicOptimVVInterrompreRecherche"))
        return;
    FLabel8->setEnabled(true);
    FRBtProf->setEnabled(true);
    FRBtClasse->setEnabled(true);
    if (FEtaler->isVisible())
        FEtaler->setEnabled(true);
    // This only sets flags; the controls return to their idle state when ResoudreEchecs returns to
    // Lancer.
    ContextePlacement().Calcul.CalculInterrompu = true;
    ContextePlacement().Resolution.OptimisationEnCours = false;
    // Adds a last point, so the charts end on the figures at the moment of the stop and not at the
    // last five-minute mark.
    AjouterPoints();
}

void TFicheOptimisation::AjouterPoints()
{
    const TFiguresQualite& courante = ContextePlacement().Optimisation.CouranteOptimisee;
    for (uint8_t k = 0; k < 3; ++k)
        FGraphes[k]->AjouterValeur(fop::Point(k, courante));
}

void TFicheOptimisation::ActualiserSurTimer()
{
    ++FTicks;
    if (FTicks % 150 == 0)
        AjouterPoints();
    // Leaves a request in the context instead of saving from the timer; Lancer clears it before
    // each run.
    if (FTicks % 900 == 0 && EnCours())
        ContextePlacement().Recherche.SauvegardeDue = true;
    if (FTicks % 30 == 0) {
        // 30 ticks of 2 s make a minute. At tick 1950 there are 65 minutes, shown as 1 hour and
        // 05: the leading zero is added only when hours are shown.
        const uint32_t minutes = FTicks / 30;
        const uint32_t heures = minutes / 60, reste = minutes % 60;
        std::string texte;
        if (heures != 0)
            texte = std::to_string(heures) + TraduireCle("FicoptimHeureMin") + (reste < 10 ? "0" : "");
        texte += std::to_string(reste) + TraduireCle("FicOptimMinuteMin");
        FLabelTemps->setText(QString::fromStdString(texte));
    }
}

void TFicheOptimisation::AfficherPasse(const std::string& texte)
{
    FLabelPasse->setText(QString::fromStdString(texte));
    // The gauge measures one pass, so it goes back to zero when the next is announced.
    FJauge->SetValue(0);
}

void TFicheOptimisation::AfficherProgression(uint32_t traites)
{
    // Compared as unsigned before the conversion, so a count above the maximum fills the gauge and
    // cannot turn negative.
    FJauge->SetValue(int32_t(std::min<uint32_t>(traites, uint32_t(FJauge->MaxValue()))));
}

// Escape arrives here without going through closeEvent, so both have to refuse while a run is on.
void TFicheOptimisation::reject()
{
    if (!EnCours())
        TQxSkinFormArrondie::reject();
}

void TFicheOptimisation::closeEvent(QCloseEvent* e)
{
    if (EnCours()) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

TFicheOptimisation* FicheOptimisation() { return fop::Fiche(); }

void AfficherFicheOptimisation()
{
    TFicheOptimisation*& fiche = fop::Fiche();
    if (!fiche)
        fiche = new TFicheOptimisation();
    // show() returns at once; the modality set in the constructor is what blocks the other
    // windows.
    fiche->show();
    fiche->raise();
}

void LibererFicheOptimisation()
{
    TFicheOptimisation*& fiche = fop::Fiche();
    // Nothing is freed during a run, or when RetirerFicheFlottante answers false.
    if (fiche && !fiche->EnCours() && RetirerFicheFlottante(fiche)) {
        // fiche is a reference to the slot, so the address is copied before the slot is emptied;
        // the slot is already null while the destructor runs.
        TFicheOptimisation* f = fiche;
        fiche = nullptr;
        delete f;
    }
}
