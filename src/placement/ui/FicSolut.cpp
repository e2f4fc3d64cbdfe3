/*
 * Drives the automatic resolution of placement failures from one window, for courses or, with
 * FConseil, for councils. Showing it suspends automatic saving, disables the other windows and
 * loads the counts and options; hiding it undoes this and stores the options. BtnLancerClick runs
 * the solver synchronously between two blocks that lock and unlock the controls, with FEnCours
 * barring a second start or a close meanwhile. The solver and the window share state through
 * ContextePlacement(): flags go in, and the number of failures comes back. Progress arrives
 * through the hooks set by InscrireFicheSolutioneur, which look the window up at each call.
 */
#include "placement/ui/FicSolut.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/Temps.h"
#include "framework/time/VCLTimer.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Domaines.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "placement/ui/FicAssouplissements.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/lists/WinAffichage.h"
#include "placement/solver/ContextePlacement.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// The spaces keep the frame line of the group box off its caption.
QString CadreSolut(const char* cle)
{
    return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" ");
}

// The key's text with the number in place of its "%d".
QString TexteSolutNombre(const char* cle, uint32_t n)
{
    // Only the first "%d" is replaced, and a text without one comes back unchanged. "Pass %d" with
    // 3 would give "Pass 3".
    std::string texte = TraduireCle(cle);
    if (const size_t at = texte.find("%d"); at != std::string::npos)
        texte.replace(at, 2, std::to_string(n));
    return QString::fromStdString(texte);
}

// Holds the one shared window, returned by reference so that callers can set or clear it and
// hideEvent can register its address. The destructor clears it, so it does not outlive the window.
TFicheSolutioneur*& FicheSolut_()
{
    static TFicheSolutioneur* fiche = nullptr;
    return fiche;
}

// The option boxes in the order of their bits: rooms, courses, teachers, classes.
constexpr uint64_t BitsBoitesSolut[4] = {BitIndispSalle, BitIndispCours, BitIndispProf, BitIndispClasse};

constexpr int32_t MargeSolut = 8;

} // namespace

// Any of these hooks may be left empty, which is why each use in this file tests the hook before
// calling it.
CrochetsFicheSolutioneur& CrochetsDeLaFicheSolutioneur()
{
    static CrochetsFicheSolutioneur crochets;
    return crochets;
}

// Replaces only the bits of BitsIndispSouples. Other bits of ignores are kept, and bits of choix
// outside the mask are dropped, so the window cannot alter options it does not show.
uint64_t IgnoresAvecIndisponibilites(uint64_t ignores, uint64_t choix)
{
    return (ignores & ~BitsIndispSouples) | (choix & BitsIndispSouples);
}

// A tick is the timer's 2 seconds, so 30 ticks make a minute and 1800 an hour. 1950 ticks give 1
// hour and 150 / 30 = 5 minutes, written with a leading zero as "05"; below one hour the minutes
// stand alone without that zero. Seconds are cut off, not rounded.
std::string TexteTempsEcoule(uint32_t ticks)
{
    const uint32_t heures = ticks / 1800;
    const uint32_t minutes = (ticks % 1800) / 30;
    std::string texte;
    if (heures != 0)
        texte = std::to_string(heures) + SeparateurHeure;
    if (heures != 0 && minutes <= 9)
        texte += "0";
    return texte + std::to_string(minutes) + SuffixeMinutes;
}

// FConseil is set here before Construire, which lays the window out differently for each mode. The
// timer must exist too, as Construire sets its interval.
TFicheSolutioneur::TFicheSolutioneur(QWidget* owner, bool conseil)
    : TQxSkinFormArrondie(owner), FConseil(conseil), FTimer(std::make_unique<TTimer>())
{
    Construire();
}

// Covers a window destroyed without having been hidden: the other windows and automatic saving
// must come back. After a normal hide the list is empty and the flag is false, so nothing is
// resumed twice. The shared pointer is cleared only if it designates this very window.
TFicheSolutioneur::~TFicheSolutioneur()
{
    FTimer->SetEnabled(false);
    ReactiverFenetres();
    if (FSauvegardesSuspendues)
        ReprendreSauvegardeAuto();
    if (FicheSolut_() == this)
        FicheSolut_() = nullptr;
}

// Creates the controls of both modes, even those that council mode then hides, so the other
// methods can use them without null tests. The exception is FAssouplissements, which exists only
// in course mode and is tested at each use.
void TFicheSolutioneur::Construire()
{
    QWidget* zone = ZoneClient();
    LibererAssouplissements();
    SetCaption(TexteTraduit(FConseil ? "FicSolutTitreFicheConseil" : "FicSolutTitreFicheCours"));

    // Left: the options and the method.
    FPanelGauche = new QWidget(zone);
    FPanelGauche->setGeometry(MargeSolut, MargeSolut, 300, 330);
    FDeplacerCoursFixe = new TQxSkinCheckBox(FPanelGauche);
    FDeplacerCoursFixe->SetWordWrap(true);
    FDeplacerCoursFixe->SetAutoSize(false);
    FDeplacerCoursFixe->SetCaption(TexteTraduit("FicPlaceAutoriserChangement"));
    FDeplacerCoursFixe->setGeometry(0, 0, 300, 30);
    FDeplacerCoursFixe->OnClick = [this](QObject*) { CheckBoxDeplacerCoursFixeMouseUp(); };
    FGroupeOptions = new TQxSkinGroupBox(FPanelGauche);
    FGroupeOptions->SetCaption(CadreSolut("FicSolutGroupeOptions"));
    FGroupeOptions->setGeometry(0, 36, 300, 110);
    FLabelSurIndisp = new QLabel(TexteTraduit("FicSolutSurIndisp"), FGroupeOptions);
    FLabelSurIndisp->setWordWrap(true);
    FLabelSurIndisp->setGeometry(10, 18, 280, 30);
    // Same order as BitsBoitesSolut: the index i ties a box to its option bit in showEvent and
    // EcrireIgnores.
    const char* cles[4] = {"FicSolutSurIndispSalles", "FicPlaceSurIndispCours", "FicSolutSurIndispProf",
                           "FicSolutSurIndispClasse"};
    for (int32_t i = 0; i < 4; ++i) {
        FSurIndisp[i] = new TQxSkinCheckBox(FGroupeOptions);
        FSurIndisp[i]->SetCaption(TexteTraduit(cles[i]));
        // Two columns and two rows: box 3 lands at x = 20 + 130 = 150 and y = 54 + 22 = 76.
        FSurIndisp[i]->move(20 + (i % 2) * 130, 54 + (i / 2) * 22);
    }
    FGroupeMethode = new TQxSkinGroupBox(FPanelGauche);
    FGroupeMethode->SetCaption(CadreSolut("FicSolutGroupMethode"));
    FGroupeMethode->setGeometry(0, 152, 300, 140);
    FMethodeStandard = new TQxSkinRadioButton(FGroupeMethode);
    FMethodeStandard->SetCaption(TexteTraduit("FicSolutMethodeCourante"));
    FMethodeStandard->move(10, 20);
    // The test of Checked() lets only the radio that ends up checked change the method.
    FMethodeStandard->OnClick = [this](QObject*) {
        if (FMethodeStandard->Checked())
            RadioBtnMethodeClick(false);
    };
    FLabelHelp2 = new QLabel(TexteTraduit("FicSolutHelp2"), FGroupeMethode);
    FLabelHelp2->setWordWrap(true);
    FLabelHelp2->setGeometry(28, 38, 262, 28);
    FMethodeAvancee = new TQxSkinRadioButton(FGroupeMethode);
    FMethodeAvancee->SetCaption(TexteTraduit("FicSolutMethodeAvancee"));
    FMethodeAvancee->move(10, 68);
    FMethodeAvancee->OnClick = [this](QObject*) {
        if (FMethodeAvancee->Checked())
            RadioBtnMethodeClick(true);
    };
    FLabelHelp3 = new QLabel(TexteTraduit("FicSolutHelp3"), FGroupeMethode);
    FLabelHelp3->setWordWrap(true);
    FLabelHelp3->setGeometry(28, 86, 262, 28);
    FLabelNiveau = new QLabel(TexteTraduit("FicSolutNiveauProfondeur"), FGroupeMethode);
    FLabelNiveau->setGeometry(28, 114, 140, 20);
    FNiveau = new TQxbsSkinComboBox(FGroupeMethode);
    for (const char* cle : {"FicSolut1erNiveau", "FicSolut2emeNiveau", "FicSolut3emeNiveau"})
        FNiveau->addItem(QStringLiteral(" ") + TexteTraduit(cle));
    FNiveau->setGeometry(170, 112, 120, 20);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so the reset in
    // showEvent does not come through here.
    connect(FNiveau, &QComboBox::activated, this, [this](int) { ComboBoxNiveauMethodeAvanceeClick(); });
    FCheckInit = new TQxSkinCheckBox(FPanelGauche);
    FCheckInit->SetCaption(QStringLiteral("  ") + TexteTraduit("FicSolutLabelCheckInit"));
    FCheckInit->move(0, 300);

    // Right: the progress.
    const int32_t xVisu = FConseil ? MargeSolut : MargeSolut + 310;
    FPanelVisu = new QWidget(zone);
    int32_t yVisu = MargeSolut;
    if (!FConseil) {
        // Only the group box of the relaxations form is used. It is moved into this window's
        // progress panel, while the form stays owned by FAssouplissements.
        FAssouplissements = std::make_unique<TFicheAssouplissements>(this);
        QWidget* groupe = FAssouplissements->GroupBoxViolContrainte();
        // Qt hides a widget when its parent changes, hence the show() that follows. The progress
        // labels then start under the box, at its height plus 6.
        groupe->setParent(FPanelVisu);
        groupe->move(0, 0);
        groupe->show();
        yVisu = groupe->height() + 6;
    }
    // At least 360 pixels, more if the relaxations box is wider, so that the box is not cut off by
    // the panel.
    const int32_t largeurVisu = FAssouplissements ? std::max(360, FAssouplissements->GroupBoxViolContrainte()->width())
                                                  : 360;
    auto label = [this](const QString& texte, int32_t x, int32_t y, int32_t l) {
        auto* q = new QLabel(texte, FPanelVisu);
        q->setGeometry(x, y, l, 18);
        return q;
    };
    FLabelCoursTraites = label(TexteTraduit(FConseil ? "FicSolutLabelConseilTraites" : "FicSolutLabelCoursTraites"), 0,
                               yVisu, 200);
    // The pass and its colon follow the caption's last letter as in one text, with the non-breaking
    // space of the other captions.
    const int32_t xPasse = FLabelCoursTraites->fontMetrics().horizontalAdvance(FLabelCoursTraites->text());
    FLabelCoursTraites->resize(xPasse, FLabelCoursTraites->height());
    FLabelPasse = label(QStringLiteral("\u00A0:"), xPasse, yVisu, largeurVisu - xPasse);
    FJauge = new TQxbsSkinGaugeLabels(FPanelVisu);
    FJauge->setGeometry(0, yVisu + 20, largeurVisu, 20);
    const int32_t yCompteurs = yVisu + 48;
    FLabelEchecs = label(TexteTraduit("FicSolutLabelEchecs"), 0, yCompteurs, 260);
    FPanelEchecs = label(QStringLiteral("0"), 270, yCompteurs, 60);
    FLabelSansSolution =
        label(TexteTraduit(FConseil ? "FicSolutLabelConseilSans" : "FicSolutLabelCoursSans"), 0, yCompteurs + 20, 260);
    FPanelSansSolution = label(QStringLiteral("0"), 270, yCompteurs + 20, 60);
    FLabelSolution = label(TexteTraduit("FicSolutLabelSolution"), 0, yCompteurs + 40, 260);
    FPanelSolution = label(QStringLiteral("0"), 270, yCompteurs + 40, 60);
    for (QLabel* l : {FPanelEchecs, FPanelSansSolution, FPanelSolution})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLibelleTemps = label(TexteTraduit("FicSolutTempsEcoule"), 0, yCompteurs + 66, 200);
    FLabelTemps = label(QString(), 200, yCompteurs + 66, 130);
    FLabel1 = label(QString(), 0, yCompteurs + 90, largeurVisu);
    FLabel2 = label(QString(), 0, yCompteurs + 108, largeurVisu);
    QFont gras = FLabel1->font();
    gras.setBold(true);
    FLabel1->setFont(gras);
    FLabelHelp5 = label(TexteTraduit("FicSolutHelpSauve"), 0, yCompteurs + 128, largeurVisu);
    FLabelHelp5->setWordWrap(true);
    FLabelHelp5->resize(largeurVisu, 32);
    const int32_t hauteurVisu = yCompteurs + 162;
    FPanelVisu->setGeometry(xVisu, MargeSolut, largeurVisu, hauteurVisu);

    // The buttons.
    FPanelBoutons = new QWidget(zone);
    FLancer = new TQxbsSkinButton(FPanelBoutons);
    FLancer->SetCaption(TexteTraduit("FicSolutLabelBtnLancer"));
    FLancer->OnClick = [this](QObject*) { BtnLancerClick(false); };
    FReprendre = new TQxbsSkinButton(FPanelBoutons);
    FReprendre->SetCaption(TexteSolutNombre("FicSolutReprendreResolution", 0));
    FReprendre->OnClick = [this](QObject*) { BtnLancerClick(true); };
    FInterrompre = new TQxbsSkinButton(FPanelBoutons);
    FInterrompre->SetCaption(TexteTraduit("FicSolutLabelBtnInterrompre"));
    FInterrompre->OnClick = [this](QObject*) { BtnInterrompreClick(); };
    FInterrompre->setEnabled(false);
    FFermer = new TQxbsSkinButton(FPanelBoutons);
    FFermer->SetCaption(TexteTraduit("FicSolutLabelBtnFermer"));
    FFermer->OnClick = [this](QObject*) { BtnFermerClick(); };

    if (FConseil) {
        // The council window has neither options nor a resume button, so the progress panel takes
        // the left margin instead.
        FPanelGauche->hide();
        FReprendre->hide();
        // The buttons 25 pixels under the progress, from the right edge of a panel 15 pixels wider.
        const int32_t largeur = largeurVisu + 15;
        FPanelBoutons->setGeometry(xVisu, MargeSolut + hauteurVisu + 25, largeur, 26);
        int32_t x = largeur;
        // Placed from right to left in steps of 110. With a progress panel 360 wide, the row is
        // 375 wide and the buttons start at 265, 155 and 45, which leaves Launch leftmost.
        for (TQxbsSkinButton* b : {FFermer, FInterrompre, FLancer}) {
            x -= 110;
            b->setGeometry(x, 0, 104, 24);
        }
        SetClientWidth(xVisu + largeur + 5);
        SetClientHeight(FPanelBoutons->geometry().bottom() + 1 + 5);
    } else {
        // Moving fixed courses is offered only when there is more than one period. The box takes
        // its state from the search context without notification, so its click handler does not
        // run.
        FDeplacerCoursFixe->setVisible(NombrePeriodes() > 1);
        FDeplacerCoursFixe->CocherSansNotification(ContextePlacement().Recherche.DeplacerFixesResoluteur);
        const int32_t largeur = xVisu + largeurVisu + MargeSolut;
        // The taller of the two panels decides where the buttons go; 330 is the height of the left
        // panel.
        const int32_t y = MargeSolut + std::max(hauteurVisu, 330) + 8;
        FPanelBoutons->setGeometry(0, y, largeur, 26);
        int32_t x = MargeSolut;
        for (TQxbsSkinButton* b : {FLancer, FReprendre, FInterrompre}) {
            b->setGeometry(x, 0, 150, 24);
            x += 158;
        }
        FFermer->setGeometry(largeur - MargeSolut - 104, 0, 104, 24);
        SetClientWidth(largeur);
        SetClientHeight(y + 26 + MargeSolut);
    }
    // The factors 30, 900 and 1800 in the time computations depend on this interval of 2000 ms and
    // must change with it. The timer runs only during a search.
    FTimer->SetInterval(2000);
    FTimer->SetEnabled(false);
}

// Does nothing when there is no relaxations form, so it can be called at any time. The box has to
// be deleted first, since it is reached through the form that reset() destroys.
void TFicheSolutioneur::LibererAssouplissements()
{
    if (!FAssouplissements)
        return;
    // Its group box lives in this window: it goes with its form.
    delete FAssouplissements->GroupBoxViolContrainte();
    FAssouplissements.reset();
}

// Prepares a new session each time the window is shown. What it changes outside the window, namely
// automatic saving, the tolerated quality loss and the enabled state of the other windows, is put
// back by hideEvent, so the two must be kept in step.
void TFicheSolutioneur::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // 1.
    SuspendreSauvegardeAuto();
    FSauvegardesSuspendues = true;
    FEnCours = false;
    TEtatResolution& resolution = ContextePlacement().Resolution;
    // Kept for hideEvent, which restores it; the value 200 applies only while the window is shown.
    FPerteQualiteAvant = resolution.PerteQualiteToleree;
    resolution.PerteQualiteToleree = 200;
    if (const auto& cacher = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        cacher();
    FLabel1->clear();
    FLabel1->hide();
    FLabel2->clear();
    FLabel2->hide();
    FLabelHelp5->show();
    FLabelTemps->clear();
    FLabelPasse->setText(QStringLiteral(" :"));
    FLancer->setFocus();
    // Makes the window act as modal without a modal loop. Windows already disabled are left out of
    // the list, otherwise ReactiverFenetres would enable windows that something else had disabled.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || !w->isEnabled() || w->isAncestorOf(this))
            continue;
        w->setEnabled(false);
        FDesactivees.emplace_back(w);
    }
    // 2.
    uint32_t echecs = 0;
    // Both modes leave the count in Recherche.NombreEchecs, which BtnLancerClick reads after the
    // search for its closing message. Without a hook the council count is 0, and Launch is then
    // disabled.
    if (FConseil) {
        const auto& compter = CrochetsDeLaFicheSolutioneur().NombreConseilsEnEchec;
        echecs = compter ? compter() : 0;
        ContextePlacement().Recherche.NombreEchecs = echecs;
    } else {
        PreparerResolution(ContextePlacement(), false);
        echecs = ContextePlacement().Recherche.NombreEchecs;
    }
    // 3, 4.
    FReprendre->setVisible(!FConseil);
    FReprendre->SetCaption(TexteSolutNombre("FicSolutReprendreResolution", 0));
    TNiveauDeResolutionOptimisation* niveau = ContextePlacement().Niveaux.get();
    // Launch needs at least one failure; resuming also needs a level object that reports it can be
    // resumed. The caption shows the pass to come: after 2 passes done it reads 3.
    if (echecs > 0) {
        FJauge->LibelleMin().SetVisible(true);
        FJauge->LibelleMax().SetVisible(true);
        FLancer->setEnabled(true);
        const bool reprenable = niveau && niveau->Reprenable(3);
        FReprendre->setEnabled(reprenable);
        if (reprenable)
            FReprendre->SetCaption(TexteSolutNombre("FicSolutReprendreResolution", niveau->PassesFaites(3) + 1));
    } else {
        FJauge->LibelleMin().SetVisible(false);
        FJauge->LibelleMax().SetVisible(false);
        FLabel1->setText(TexteTraduit(FConseil ? "FicSolutAucunConseilEnEchec" : "FicSolutAucunCoursEnEchec"));
        FLabel1->show();
        FLabelHelp5->hide();
        FLancer->setEnabled(false);
        FReprendre->setEnabled(false);
    }
    // 5.
    AfficherCompteurs(echecs, echecs, echecs, 0, 0);
    // 6.
    TChoixResoluteur& choix = ContextePlacement().Choix;
    // The method goes back to standard at each showing. The stored choice and the controls are
    // reset together, and the radios without notification so that RadioBtnMethodeClick does not
    // run.
    choix.MethodeAvancee = false;
    choix.NiveauMethodeAvancee = 0;
    FMethodeStandard->CocherSansNotification(true);
    FMethodeAvancee->CocherSansNotification(false);
    FLabelNiveau->setEnabled(false);
    FNiveau->setEnabled(false);
    FNiveau->setCurrentIndex(0);
    // 7.
    const uint64_t ignores = InfosBase().OptionsSolveur;
    // The boxes mirror the stored option bits. In council mode the first one, rooms, stays
    // unchecked whatever its bit; this changes no option, since EcrireIgnores is called only in
    // course mode.
    for (int32_t i = 0; i < 4; ++i)
        FSurIndisp[i]->CocherSansNotification((ignores & BitsBoitesSolut[i]) != 0 && !(FConseil && i == 0));
    if (FAssouplissements)
        FAssouplissements->ActualiserAffichage();
}

// Every way of closing ends here, so the clean-up belongs in this method rather than in the button
// handlers. Course mode also stores the option boxes and leaves the search mode, while council
// mode refreshes the planning.
void TFicheSolutioneur::hideEvent(QHideEvent* e)
{
    ReactiverFenetres();
    ContextePlacement().Resolution.PerteQualiteToleree = FPerteQualiteAvant;
    // Only the shared window is registered, with the address of its pointer. LibererFenetreSolveur
    // later withdraws it from that register before deleting it.
    if (FicheSolut_() == this)
        EnregistrerFicheFlottante(this, &FicheSolut_());
    // The flag pairs one resume with one suspend, and clearing it stops the destructor from
    // resuming again.
    if (FSauvegardesSuspendues) {
        ReprendreSauvegardeAuto();
        FSauvegardesSuspendues = false;
    }
    if (FConseil) {
        if (const auto& forcer = CrochetsDeLaFicheSolutioneur().ForcerActualisationPlanning)
            forcer();
        ActualiserAffichages(false, true, false, 0);
    } else {
        EcrireIgnores();
        ContextePlacement().Recherche.ModeRecherche = 0;
        if (const auto& trier = CrochetsDeLaFicheSolutioneur().TrierListeCoursSurRaisons)
            trier();
    }
    if (FAssouplissements) {
        // The active state of the relaxations is passed to the violation manager before their form
        // is freed. Either object may be absent, hence the two tests.
        if (ContextePlacement().GestionViolations && ContextePlacement().Assouplissements)
            ContextePlacement().GestionViolations->DefinirActif(ContextePlacement().Assouplissements->Actif);
        LibererAssouplissements();
    }
    TQxSkinFormArrondie::hideEvent(e);
}

// A close is refused during a search, because BtnLancerClick is still on the call stack and will
// use the controls when the solver returns.
void TFicheSolutioneur::closeEvent(QCloseEvent* e)
{
    if (FEnCours) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

// Hides the window without calling the base class, under the same condition as the Close button;
// hideEvent then does the clean-up.
void TFicheSolutioneur::reject()
{
    if (!FEnCours)
        hide();
}

// AfficherCompteurs ends with repaint(), so during a search this check is made again as the
// counters progress.
void TFicheSolutioneur::paintEvent(QPaintEvent* e)
{
    TQxSkinFormArrondie::paintEvent(e);
    if (!FEnCours)
        return;
    // While searching, the main window comes back from the task bar and this window stays in front.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isMinimized())
            w->showNormal();
    raise();
}

// A window may have been destroyed since it was disabled; its QPointer is then null and is
// skipped. Clearing the list makes a second call harmless.
void TFicheSolutioneur::ReactiverFenetres()
{
    for (const QPointer<QWidget>& w : FDesactivees)
        if (w)
            w->setEnabled(true);
    FDesactivees.clear();
}

// Collects the checked boxes into a mask and writes it through the reference into the base's
// options, leaving the bits other than these unavailabilities as they were.
void TFicheSolutioneur::EcrireIgnores()
{
    uint64_t choix = 0;
    for (int32_t i = 0; i < 4; ++i)
        if (FSurIndisp[i]->Checked())
            choix |= BitsBoitesSolut[i];
    uint64_t& ignores = InfosBase().OptionsSolveur;
    ignores = IgnoresAvecIndisponibilites(ignores, choix);
}

// Splits the initial failures into three counts. With 20 at first, 12 left, 9 of 20 treated and 5
// without solution, the gauge stands at 9 of 20 and the labels show 12 - 5 = 7, 5 and 20 - 12 = 8.
// The comparisons before each subtraction give 0 where the unsigned result would wrap round, for
// example when there are more failures than at the start.
void TFicheSolutioneur::AfficherCompteurs(uint32_t initiaux, uint32_t courants, uint32_t aTraiter, uint32_t traites,
                                          uint32_t sansSolution)
{
    FJauge->SetMinValue(0);
    FJauge->SetMaxValue(int32_t(aTraiter));
    FJauge->SetValue(int32_t(std::min(traites, aTraiter)));
    FPanelEchecs->setText(QString::number(courants > sansSolution ? courants - sansSolution : 0));
    FPanelSansSolution->setText(QString::number(sansSolution));
    FPanelSolution->setText(QString::number(courants > initiaux ? 0 : initiaux - courants));
    // The groups are usable only outside a search and when there was something to solve.
    const bool actif = initiaux != 0 && !FEnCours;
    FGroupeMethode->setEnabled(actif);
    FGroupeOptions->setEnabled(actif);
    // repaint() draws at once, whereas update() would wait for the event loop, which the running
    // search holds up.
    repaint();
}

// The first pass has a text of its own; later ones join the number and a common suffix, so pass 3
// begins with "(3".
void TFicheSolutioneur::AfficherPasse(uint32_t passe)
{
    if (passe == 1)
        FLabelPasse->setText(QStringLiteral(" (") + TexteTraduit("FicSolut1erPasse") + QStringLiteral(")\u00A0:"));
    else
        FLabelPasse->setText(QStringLiteral(" (") + QString::number(passe) + TexteTraduit("FicSolutEmePasse") +
                             QStringLiteral(")\u00A0:"));
}

// Runs a whole search, from the start when reprendre is false or on from the earlier passes when
// it is true. The call returns only when the solver does, and the steps after it mirror those
// before: what is locked in the first half must be unlocked in the second.
void TFicheSolutioneur::BtnLancerClick(bool reprendre)
{
    if (FEnCours)
        return;
    // 1.
    if (!FConseil) {
        const CrochetsFicheCalcul& k = CrochetsDeLaFicheCalcul();
        const TypeDomaineHebdomadaire semaines = SemainesCourantes();
        // The question comes before any control or flag is changed, so a refusal can simply
        // return. The arrangements of the current weeks are deleted only after a yes.
        if (k.AmenagementsPresents && k.AmenagementsPresents(semaines)) {
            if (AfficherMessage(true, TraduireCle("FicSolutConfirmSuppressionAmenagements"),
                                TitreSuppressionAmenagements(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                                3) != ResultatMessage::Oui)
                return;
            if (k.SupprimerAmenagements)
                k.SupprimerAmenagements(semaines);
        }
        // The options must be stored before the solver starts, since the boxes are otherwise
        // written only when the window is hidden.
        EcrireIgnores();
        // Valid for one search: the box is unchecked again at the end.
        ContextePlacement().Placement.ReinitialiserFamilleDeplaces = FCheckInit->Checked();
    }
    QPointer<TFicheSolutioneur> garde(this);
    // 2.
    FDeplacerCoursFixe->setEnabled(false);
    // Set before the solver is called: from here a second click on Launch, the Close button,
    // closeEvent and reject have no effect.
    FEnCours = true;
    ContextePlacement().Recherche.SauvegardeDue = false;
    FInterrompre->setEnabled(true);
    FLancer->setEnabled(false);
    FReprendre->setEnabled(false);
    FFermer->setEnabled(false);
    FLabel1->clear();
    FLabel1->hide();
    FLabel2->clear();
    FLabel2->hide();
    FLabelHelp5->show();
    AfficherPasse(1);
    FLabelTemps->setText(TexteTraduit("FicSolut0mn"));
    if (FAssouplissements)
        FAssouplissements->GroupBoxViolContrainte()->setEnabled(false);
    // 3.
    TChoixResoluteur& choix = ContextePlacement().Choix;
    // The radio of the method not chosen is disabled, so the method stays fixed and visible during
    // the search.
    if (!FConseil) {
        (choix.MethodeAvancee ? static_cast<QWidget*>(FMethodeStandard) : FMethodeAvancee)->setEnabled(false);
        FNiveau->setEnabled(false);
        FGroupeOptions->setEnabled(false);
        ContextePlacement().Recherche.ModeRecherche = ModeRecherche::Echecs;
    }
    // 4.
    FTops = 0;
    // The callback is set before the timer starts and removed after it stops, so ticks are counted
    // only for this search.
    FTimer->SetOnTimer([this](TObject*) { ActualiserSurTimer(); });
    FTimer->SetEnabled(true);
    // A confirmed interruption leaves this flag true; without this reset the next search would
    // start as already interrupted.
    ContextePlacement().Calcul.CalculInterrompu = false;
    if (FAssouplissements && ContextePlacement().GestionViolations && ContextePlacement().Assouplissements)
        ContextePlacement().GestionViolations->DefinirActif(ContextePlacement().Assouplissements->Actif);
    // 5.
    TNiveauDeResolutionOptimisation* niveau = ContextePlacement().Niveaux.get();
    // A new start clears the level's state, while a resume skips this and keeps its passes. The
    // same pointer is used again after the search, so the level object must stay in place until
    // then.
    if (!reprendre && niveau)
        niveau->Reinitialiser(3);
    // 6.
    if (FConseil) {
        if (const auto& resoudre = CrochetsDeLaFicheSolutioneur().ResoudreConseils)
            resoudre();
    } else {
        ResoudreEchecs(ContextePlacement(), SemainesCourantes(), 0, 0);
    }
    // The window may be destroyed while the solver runs. The guard is then null, and the method
    // must return without touching a member.
    if (!garde)
        return;
    // The base is marked as modified after any completed call, even if the search solved nothing
    // or was interrupted.
    MarquerBaseModifiee();
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer({});
    // 7.
    const uint32_t reste = ContextePlacement().Recherche.NombreEchecs;
    FLabel1->setText(TexteTraduit("FicSolutRechercheTerminee"));
    FLabel1->show();
    // Zero and one have texts of their own; from two on the number is set between two pieces of
    // text.
    if (reste == 0)
        FLabel2->setText(TexteTraduit("FicSolutTousEchecsResolus"));
    else if (reste == 1)
        FLabel2->setText(TexteTraduit("FicSolutReste1EchecNonResolu"));
    else
        FLabel2->setText(TexteTraduit("FicSolutIlReste") + QStringLiteral(" ") + QString::number(reste) +
                         QStringLiteral(" ") + TexteTraduit("FicSolutEchecsNonResolus"));
    FLabel2->show();
    FLabelHelp5->hide();
    if (FAssouplissements)
        FAssouplissements->GroupBoxViolContrainte()->setEnabled(true);
    // 8.
    FInterrompre->setEnabled(false);
    FLancer->setEnabled(true);
    // Same rule as in showEvent: after an interrupted or finished search, the level itself says
    // whether another pass can follow.
    const bool reprenable = niveau && niveau->Reprenable(3);
    FReprendre->setEnabled(reprenable);
    if (reprenable)
        FReprendre->SetCaption(TexteSolutNombre("FicSolutReprendreResolution", niveau->PassesFaites(3) + 1));
    FFermer->setEnabled(true);
    FDeplacerCoursFixe->setEnabled(true);
    // 9.
    if (!FConseil) {
        // Both radios are enabled again, but the level list only if the advanced method is chosen.
        // FEnCours is still true during the refreshes that follow, so the window cannot be closed
        // until they are done.
        FMethodeStandard->setEnabled(true);
        FMethodeAvancee->setEnabled(true);
        FNiveau->setEnabled(choix.MethodeAvancee);
        FGroupeMethode->setEnabled(true);
        FGroupeOptions->setEnabled(true);
        FCheckInit->CocherSansNotification(false);
        if (const auto& absences = CrochetsDuCalcul().AppliquerToutesLesAbsences)
            absences();
        if (const auto& trier = CrochetsDeLaFicheSolutioneur().TrierListeCoursSurRaisons)
            trier();
        ActualiserAffichages(false, true, false, 0);
    }
    // 10.
    FEnCours = false;
}

// Only raises a flag after a confirmation. The controls are not touched here, since BtnLancerClick
// restores them once the solver has returned.
void TFicheSolutioneur::BtnInterrompreClick()
{
    if (AfficherMessage(true, TraduireCle("FicSolutInterrompreRecherche"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 3) == ResultatMessage::Oui)
        ContextePlacement().Calcul.CalculInterrompu = true;
}

void TFicheSolutioneur::BtnFermerClick()
{
    if (!FEnCours)
        hide();
}

// Sets both radios without notification, which keeps exactly one checked and avoids a call back
// into this method. The advanced method takes the level shown in the list; the standard one resets
// the level to 0.
void TFicheSolutioneur::RadioBtnMethodeClick(bool avancee)
{
    FMethodeStandard->CocherSansNotification(!avancee);
    FMethodeAvancee->CocherSansNotification(avancee);
    TChoixResoluteur& choix = ContextePlacement().Choix;
    choix.MethodeAvancee = avancee;
    FLabelNiveau->setEnabled(avancee);
    FNiveau->setEnabled(avancee);
    if (avancee)
        ComboBoxNiveauMethodeAvanceeClick();
    else
        choix.NiveauMethodeAvancee = 0;
}

void TFicheSolutioneur::ComboBoxNiveauMethodeAvanceeClick()
{
    // The second item is the second level (2), the third the first accomplice level (1).
    static constexpr uint8_t Niveaux[3] = {0, 2, 1};
    // An empty selection has index -1 and is brought to 0, which keeps the table access in range.
    // The third item, index 2, gives level 1.
    const int32_t item = std::clamp(FNiveau->currentIndex(), 0, 2);
    ContextePlacement().Choix.NiveauMethodeAvancee = Niveaux[item];
}

// Takes effect at once in the search context, unlike the unavailability boxes, which are stored
// only on launch or on hiding.
void TFicheSolutioneur::CheckBoxDeplacerCoursFixeMouseUp()
{
    ContextePlacement().Recherche.DeplacerFixesResoluteur = FDeplacerCoursFixe->Checked();
}

// Called every 2 seconds during a search. The elapsed time changes every 30 ticks, once a minute,
// and a save becomes due every 900 ticks, or 1800 seconds, which is half an hour. The save is only
// requested through the flag, not made here, as automatic saving is suspended while the window is
// shown.
void TFicheSolutioneur::ActualiserSurTimer()
{
    ++FTops;
    if (FTops % 30 == 0)
        FLabelTemps->setText(QString::fromStdString(TexteTempsEcoule(FTops)));
    if (FEnCours && FTops % 900 == 0)
        ContextePlacement().Recherche.SauvegardeDue = true;
}

TFicheSolutioneur* FicheSolutioneur()
{
    return FicheSolut_();
}

// Deletes the window only if it is hidden and was still registered as floating. The order of the
// tests matters: a visible window must not be withdrawn from the register.
void LibererFenetreSolveur()
{
    TFicheSolutioneur*& fiche = FicheSolut_();
    if (fiche != nullptr && !fiche->isVisible() && RetirerFicheFlottante(fiche)) {
        delete fiche;
        fiche = nullptr;
    }
}

// The mode counts only when the window is created; an existing one is shown again in the mode it
// was built with.
void AfficherSolveur(bool conseils)
{
    TFicheSolutioneur*& fiche = FicheSolut_();
    if (fiche == nullptr)
        fiche = new TFicheSolutioneur(nullptr, conseils);
    fiche->show();
}

// Connects the solver to the window without either holding the other. Each hook looks the window
// up when called, so the hooks stay valid after it is deleted, and calls made while it is absent
// or hidden are ignored.
void InscrireFicheSolutioneur()
{
    VOK_UNITE_INSCRITE();
    CrochetsResolution& resolution = CrochetsDeLaResolution();
    resolution.AfficherCompteurs = [](uint32_t initiaux, uint32_t courants, uint32_t aTraiter, uint32_t traites,
                                      uint32_t sansSolution) {
        if (TFicheSolutioneur* f = FicheSolutioneur(); f && f->isVisible())
            f->AfficherCompteurs(initiaux, courants, aTraiter, traites, sansSolution);
    };
    resolution.AfficherPasse = [](uint32_t passe) {
        if (TFicheSolutioneur* f = FicheSolutioneur(); f && f->isVisible())
            f->AfficherPasse(passe);
    };
    // Either window is enough: this solver or the list of unplaced courses, provided it is visible
    // and not merely created.
    CrochetsDuPlacement().FenetreDesEchecsAffichee = [] {
        const TFicheSolutioneur* solveur = FicheSolutioneur();
        const TFicheCrsNonPlaces* nonPlaces = FicheCoursNonPlaces();
        return (solveur && solveur->isVisible()) || (nonPlaces && nonPlaces->isVisible());
    };
}
