/*
 * Runs two long meeting computations, the automatic placement and the search for solutions to
 * failed meetings, each from its own modal window. A window passes itself to its engine as
 * listener; the engine calls back during the blocking call to report progress and to ask whether
 * to stop, and a confirmed interruption only raises a flag for that question to read. The shared
 * base pauses the automatic backups while a window shows and refuses to close it while FEnCours is
 * set, so both runs lower that flag on normal and exceptional exits alike. The placement window
 * recounts the session's meetings from the data, whereas the solver window keeps running totals
 * fed by notifications.
 */
#include "meetings/ui/FicheCalculRencontres.h"

#include "controls/waits/QxPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "placement/ui/FicSolut.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <string>

namespace fiche_calcul_rencontres {

// Least time between two recounts on ordinary steps: a recount walks the whole session and
// repaints, too costly to do at each step.
constexpr int64_t DelaiAffichageMs = 100;
// Thirty minutes: 30 x 60 x 1000 ms.
constexpr int64_t PeriodeSauvegardeMs = 1'800'000;

// Time runs from the creation of the clock, so only differences between two readings mean
// anything. The timer is shared, so copies of the function count from the same start.
THorlogeRencontres HorlogeMonotone()
{
    auto depart = std::make_shared<QElapsedTimer>();
    depart->start();
    return [depart] { return int64_t(depart->elapsed()); };
}

QString Texte(const char* cle) { return TexteTraduit(cle); }

QLabel* Etiquette(QWidget* parent, const QString& texte, int32_t x, int32_t y, int32_t largeur,
                  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(texte, parent);
    l->setGeometry(x, y, largeur, 18);
    l->setAlignment(alignement);
    return l;
}

TQxbsSkinButton* Bouton(QWidget* parent, const QString& texte, int32_t x, int32_t y, int32_t largeur)
{
    auto* b = new TQxbsSkinButton(parent);
    b->SetCaption(texte);
    b->setGeometry(x, y, largeur, 25);
    return b;
}

TQxSkinCheckBox* Case(QWidget* parent, const QString& texte, int32_t x, int32_t y, int32_t largeur)
{
    auto* c = new TQxSkinCheckBox(parent);
    c->SetCaption(texte);
    c->setGeometry(x, y, largeur, 18);
    return c;
}

TQxSkinGroupBox* Groupe(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->SetCaption(QStringLiteral(" ") + Texte(cle) + QStringLiteral(" "));
    g->setGeometry(x, y, largeur, hauteur);
    return g;
}

// The hook may be unset, and then nothing happens.
void CacherFicheRencontre()
{
    if (const auto& cacher = CrochetsDeLaGrilleRencontre().CacherFicheRencontre)
        cacher();
}

// Uses the size the window has at the time of the call, so the constructors call it after
// Construire, which does the resize. Without a screen the window stays where it is.
void Centrer(QWidget* fiche)
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        fiche->move(zone.center() - QPoint(fiche->width() / 2, fiche->height() / 2));
    }
}

// True only for an explicit Yes; any other result counts as a refusal.
bool Confirmer(const char* cle)
{
    return AfficherMessage(true, TraduireCle(cle), "", 0, BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0,
                           true) == ResultatMessage::Oui;
}

} // namespace fiche_calcul_rencontres
namespace fcr = fiche_calcul_rencontres;

// ---- What the run windows share ----

TFicheExecutionRencontres::TFicheExecutionRencontres(QWidget* owner)
    : TQxSkinFormArrondie(owner), Horloge(fcr::HorlogeMonotone())
{
    // Blocks input to the other windows even when the window is opened with a plain show(), which
    // returns at once.
    setWindowModality(Qt::ApplicationModal);
}

// Balances the pause when the window is destroyed while still visible: by the time QWidget's own
// destructor hides it, the hideEvent override below can no longer be reached.
TFicheExecutionRencontres::~TFicheExecutionRencontres()
{
    if (FSauvegardesSuspendues)
        ReprendreSauvegardeAuto();
}

// A window can receive several show events; the flag keeps one suspension for one resumption,
// whichever of hideEvent or the destructor comes first.
void TFicheExecutionRencontres::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    if (!FSauvegardesSuspendues) {
        SuspendreSauvegardeAuto();
        FSauvegardesSuspendues = true;
    }
    fcr::CacherFicheRencontre();
}

// Clearing the flag keeps the destructor from resuming a second time, and lets a later show
// suspend again.
void TFicheExecutionRencontres::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    if (FSauvegardesSuspendues) {
        ReprendreSauvegardeAuto();
        FSauvegardesSuspendues = false;
    }
}

// Closing in mid-run would take away the listener the engine is still calling, so the request is
// dropped until FEnCours falls.
void TFicheExecutionRencontres::closeEvent(QCloseEvent* e)
{
    if (FEnCours)
        e->ignore();
    else
        TQxSkinFormArrondie::closeEvent(e);
}

// In a Qt dialog Escape comes here without a close event, so the same refusal is needed on this
// path.
void TFicheExecutionRencontres::reject()
{
    if (!FEnCours)
        TQxSkinFormArrondie::reject();
}

// ---- The calculation window ----

TFicheCalculRencontres::TFicheCalculRencontres(TCalculateurRencontres& calculateur, QWidget* owner)
    : TFicheExecutionRencontres(owner), FCalculateur(calculateur)
{
    setObjectName(QStringLiteral("FicheCalculRencontres"));
    SetCaption(fcr::Texte("FicCalculRencontresTitre"));
    // The window frees itself once closed, so it must be allocated with new, as the command at the
    // end does.
    setAttribute(Qt::WA_DeleteOnClose);
    Construire();
    fcr::Centrer(this);
}

// The wait window is separate from this one and would otherwise not be hidden by its owner.
TFicheCalculRencontres::~TFicheCalculRencontres()
{
    FermerPatience();
}

void TFicheCalculRencontres::Construire()
{
    resize(430, 330);
    FLabelTitre = fcr::Etiquette(this, QString(), 12, 34, 406);
    FResultats = fcr::Groupe(this, "FicCalcuResultats", 12, 58, 406, 132);
    QWidget* r = FResultats;
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresEchecs"), 90, 18, 70, Qt::AlignCenter);
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresVerrous"), 160, 18, 70, Qt::AlignCenter);
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresPoses"), 240, 18, 70, Qt::AlignCenter);
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresReste"), 310, 18, 70, Qt::AlignCenter);
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresExtraites"), 10, 38, 80);
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresSession"), 10, 58, 80);
    // Failures and locks of the extraction and of the session; placed and left, extraction then session.
    const int32_t x[8] = {90, 90, 160, 160, 240, 310, 240, 310};
    const int32_t y[8] = {38, 58, 38, 58, 38, 38, 58, 58};
    // ActualiserCompteurs relies on this index order: 0 to 3 go column by column (failures, then
    // locks), but 4 to 7 go row by row, so 5 is what is left of the extraction, at (310, 38), and
    // 6 is what is placed in the session, at (240, 58).
    for (size_t i = 0; i < FComptes.size(); ++i)
        FComptes[i] = fcr::Etiquette(r, QStringLiteral("0"), x[i], y[i], 70, Qt::AlignCenter);
    fcr::Etiquette(r, fcr::Texte("FicCalculRencontresAReclasser"), 10, 82, 120);
    FLabelAReclasser = fcr::Etiquette(r, QString(), 130, 82, 60, Qt::AlignCenter);
    // Without this the label would not paint the Window colour that AfficherAReclasser sets.
    FLabelAReclasser->setAutoFillBackground(true);
    FJauge = new TQxbsSkinGauge(r);
    FJauge->setGeometry(10, 106, 386, 16);
    FGroupeCompacter = fcr::Groupe(this, "FicCalculRencontresCompacter", 12, 196, 250, 64);
    FCompacterProfs = fcr::Case(FGroupeCompacter, fcr::Texte("FicCalculRencontresPourProfs"), 10, 20, 236);
    FCompacterParents = fcr::Case(FGroupeCompacter, fcr::Texte("FicCalculRencontresPourParents"), 10, 40, 236);
    auto* options = fcr::Groupe(this, "FicCalculRencontresOptions", 268, 196, 150, 64);
    FArret = fcr::Case(options, fcr::Texte("FicCalcuArretEchec"), 10, 30, 136);
    FAnnuler = fcr::Bouton(this, fcr::Texte("FicCalculRencontresFermer"), 12, 290, 130);
    FLancer = fcr::Bouton(this, fcr::Texte("FicCalcuLancerCalcul"), 288, 290, 130);

    FLancer->OnClick = [this](QObject*) { BoutonLancerCalculClick(); };
    FAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    FArret->OnClick = [this](QObject*) { CheckBoxArretSur1erEchecClick(); };
    FCompacterProfs->OnClick = [this](QObject*) { CheckBoxCompacterClick(0); };
    FCompacterParents->OnClick = [this](QObject*) { CheckBoxCompacterClick(1); };
}

// Reloads the choices and the title at each show, as the options belong to the calculator and to
// the base rather than to the window.
void TFicheCalculRencontres::showEvent(QShowEvent* e)
{
    TFicheExecutionRencontres::showEvent(e);
    (FLancer->isEnabled() ? FLancer : FAnnuler)->setFocus();
    FArret->SetChecked(FCalculateur.ArretPremierEchec);
    // Bit 0 stands for the teachers and bit 1 for the parents: a value of 2 ticks only the
    // parents' box. The boxes are set without notification because CheckBoxCompacterClick would
    // mark the base modified merely for opening the window.
    const uint8_t options = InfosBase().OptionsRencontres;
    FCompacterProfs->CocherSansNotification((options & 1) != 0);
    FCompacterParents->CocherSansNotification((options & 2) != 0);
    const uint32_t session = SessionRencontreCourante();
    FLabelTitre->setText(QString::fromStdString(TraduireCle("FicCalculRencontresRencDeLaSession") + " " +
                                                LibelleSession(session) + " " + TraduireCle("FicCalculRencontresDu") +
                                                " " + TexteJourSession(session)));
    // The end event skips the delay test, so the counts are filled in before any run.
    Etape(EvenementCalculRencontres::Fin, FCalculateur);
}

// Switches the whole window between idle and running. The stop request is cleared on both changes,
// so an answer given during one run cannot stop the next.
void TFicheCalculRencontres::EtatEnCours(bool enCours)
{
    if (FEnCours == enCours)
        return;
    FInterrompre = false;
    FEnCours = enCours;
    // Zero makes the last display look old: the first step recounts at once, provided the clock
    // has already reached the 100 ms delay.
    FDernierAffichage = 0;
    FLancer->setEnabled(!enCours);
    FArret->setEnabled(!enCours);
    FGroupeCompacter->setEnabled(!enCours);
    // The caption sizes the button: its place is kept.
    const QRect place = FAnnuler->geometry();
    FAnnuler->SetCaption(fcr::Texte(enCours ? "FicCalcuInterrompre" : "FicCalculRencontresFermer"));
    FAnnuler->setGeometry(place);
}

// The calculation blocks here until it ends or is stopped; meanwhile the calculator reports
// through Etape and polls ArretDemande.
void TFicheCalculRencontres::BoutonLancerCalculClick()
{
    if (FEnCours)
        return;
    fcr::CacherFicheRencontre();
    EtatEnCours(true);
    try {
        FCalculateur.CalculerRencontres(SessionRencontreCourante(), this, false);
    } catch (...) {
        // The idle state must be restored before the exception leaves, otherwise FEnCours would
        // keep the window from ever closing.
        FermerPatience();
        EtatEnCours(false);
        throw;
    }
    FermerPatience();
    EtatEnCours(false);
    // The other displays are refreshed once, after the run, since the placements may have changed
    // under them.
    ActualiserAffichages(true, true, true, 0);
    fcr::CacherFicheRencontre();
}

// One button with two roles, following its caption. During a run it only records the answer, and
// the window stays open until the calculator has read it and returned; when idle it closes the
// window.
void TFicheCalculRencontres::BoutonAnnulerClick()
{
    if (FEnCours) {
        FInterrompre = fcr::Confirmer("WinCalcuVVInterromprePlacementAutomatique");
        return;
    }
    hide();
    close();
}

// The choice is kept on the calculator, so it outlives this window and is read back at the next
// show.
void TFicheCalculRencontres::CheckBoxArretSur1erEchecClick()
{
    FCalculateur.ArretPremierEchec = FArret->Checked();
}

// Changes one bit and leaves the others alone: from 1, ticking bit 1 gives 3; unticking bit 0 then
// gives 2. The reference writes straight into the base's settings, hence the base is marked
// modified.
void TFicheCalculRencontres::CheckBoxCompacterClick(uint8_t bit)
{
    const TQxSkinCheckBox* c = bit == 0 ? FCompacterProfs : FCompacterParents;
    uint8_t& options = InfosBase().OptionsRencontres;
    options = c->Checked() ? uint8_t(options | (1u << bit)) : uint8_t(options & ~(1u << bit));
    MarquerBaseModifiee();
}

// Can be called when no wait window is open. The pointer must be reset as well as the window
// hidden, because Etape and PatienceVisible take a non-null pointer to mean that it shows.
void TFicheCalculRencontres::FermerPatience()
{
    if (FPatience) {
        FPatience->Masquer();
        FPatience.reset();
    }
}

// Starts again from zero at each call, so the totals cannot drift from the data whatever the
// calculator did in between.
void TFicheCalculRencontres::ActualiserCompteurs()
{
    FCompteurs = {};
    FNombreExtraites = 0;
    const uint32_t session = SessionRencontreCourante();
    PourChaqueRencontreDeLaSession(session, [this] {
        const TRencontre& r = *AccesRencontre::Courant();
        // The bound on the state also protects the five-row table indexed just below.
        if (RencontreNonRetenue(r.VoeuEleve, r.VoeuProfesseur) || r.Etat > 4)
            return false;
        // Column 1 counts the session and column 0 its extracted part, so an extracted meeting is
        // counted in both.
        ++FCompteurs[r.Etat][1];
        if (r.Extraite != 0) {
            ++FCompteurs[r.Etat][0];
            ++FNombreExtraites;
        }
        return false;
    });
    FJauge->SetMinValue(0);
    FJauge->SetMaxValue(int32_t(FNombreExtraites));
    // Progress is what is extracted and no longer in state 4: with 40 extracted and 12 still in
    // that state, the gauge stands at 28 of 40.
    FJauge->SetValue(int32_t(FNombreExtraites - FCompteurs[4][0]));
    // Side 0 (extraction) fills labels 0, 2, 4 and 5; side 1 (session) fills 1, 3, 6 and 7. States
    // 1 and 2 are added together in the locks column.
    for (size_t cote = 0; cote < 2; ++cote) {
        FComptes[0 + cote]->setNum(int(FCompteurs[0][cote]));
        FComptes[2 + cote]->setNum(int(FCompteurs[1][cote] + FCompteurs[2][cote]));
        FComptes[4 + 2 * cote]->setNum(int(FCompteurs[3][cote]));
        FComptes[5 + 2 * cote]->setNum(int(FCompteurs[4][cote]));
    }
    ++FActualisations;
    FDernierAffichage = Horloge();
    // Paints at once, because a queued update would wait for the event loop while the calculation
    // holds this thread.
    repaint();
}

// The label's own text is the memory here: empty means that the next number is the first. Starting
// at 57, the label keeps 57 until 40 is reached, then changes at 20, and 0 empties it for the next
// series.
void TFicheCalculRencontres::AfficherAReclasser(uint32_t n)
{
    QPalette p = FLabelAReclasser->palette();
    if (n == 0) {
        FLabelAReclasser->clear();
        p.setColor(QPalette::Window, Qt::white);
    } else if (FLabelAReclasser->text().isEmpty()) {
        p.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
        FLabelAReclasser->setNum(int(n));
    } else if (n % 20 == 0) {
        FLabelAReclasser->setNum(int(n));
    }
    FLabelAReclasser->setPalette(p);
    FLabelAReclasser->repaint();
}

void TFicheCalculRencontres::Etape(uint8_t evenement, TCalculateurRencontres& calculateur)
{
    switch (evenement) {
    case EvenementCalculRencontres::Etape:
    case EvenementCalculRencontres::Fin:
        // An open wait window means that an improvement phase has just ended, so the counts are
        // refreshed whatever the delay. Otherwise an ordinary step has to wait for the 100 ms, and
        // the end event does not.
        if (FPatience) {
            FermerPatience();
            ActualiserCompteurs();
        } else if (evenement == EvenementCalculRencontres::Fin ||
                   Horloge() - FDernierAffichage >= fcr::DelaiAffichageMs) {
            ActualiserCompteurs();
        }
        break;
    case EvenementCalculRencontres::Reevaluation: AfficherAReclasser(calculateur.NombreReevaluationsEnAttente()); break;
    // The first event opens the wait window and the following ones are counted, so the first
    // refresh comes with the 51st event of the phase.
    case EvenementCalculRencontres::Amelioration: {
        const std::string texte = TraduireCle("FicCalculRencontresOptimisation");
        if (!FPatience) {
            FPatience = CreerFenetrePatience(texte + "......", QxPOInfinie);
            FCompteurOptimisation = 0;
            FPatience->Afficher();
        } else if (++FCompteurOptimisation % 50 == 0) {
            ActualiserCompteurs();
            // The dots go round from 0 to 5: at 150 events, 150 / 50 = 3 gives three dots; at 300,
            // 6 % 6 = 0 gives none. Spaces fill up to six characters so that the text keeps its
            // length.
            const size_t points = (FCompteurOptimisation / 50) % 6;
            FPatience->FixerTexteInfoProgression(texte + std::string(points, '.') + std::string(6 - points, ' '));
        }
        break;
    }
    default: break;
    }
}

// ---- The solver window ----

TFicheResoluteurRencontres::TFicheResoluteurRencontres(QWidget* owner)
    : TFicheExecutionRencontres(owner), Enregistrer([] { return EnregistrerBaseCourante(); }),
      FResoluteur(std::make_unique<TResoluteurRencontres>()), FTimer(std::make_unique<QTimer>())
{
    setObjectName(QStringLiteral("FicheResoluteurRencontres"));
    SetCaption(fcr::Texte("FicResoluteurRencontresTitre"));
    // During a run this tick is delivered only when Interrompu processes events, so the displayed
    // time may lag a little.
    FTimer->setInterval(6000);
    QObject::connect(FTimer.get(), &QTimer::timeout, this, [this] { ActualiserTemps(); });
    Construire();
    fcr::Centrer(this);
}

// Defined here because the header only forward-declares the solver and the timer, and unique_ptr
// needs the complete types to delete them.
TFicheResoluteurRencontres::~TFicheResoluteurRencontres() = default;

void TFicheResoluteurRencontres::Construire()
{
    resize(430, 300);
    FLabel2 = fcr::Etiquette(this, QString(), 12, 34, 406);
    FLabel1 = fcr::Etiquette(this, QString(), 12, 54, 406);
    // Placed exactly over FLabel1, so the two must not be visible together: showEvent and
    // BtnLancerClick show one and hide the other.
    FLabelHelp = fcr::Etiquette(this, fcr::Texte("FicResoluteurRencontresAideSauvegarde"), 12, 54, 406);
    auto* visu = new QWidget(this);
    visu->setGeometry(12, 80, 406, 150);
    fcr::Etiquette(visu, fcr::Texte("FicResoluteurRencontresEchecs"), 0, 0, 200);
    fcr::Etiquette(visu, fcr::Texte("FicResoluteurRencontresSolutions"), 0, 22, 200);
    fcr::Etiquette(visu, fcr::Texte("FicResoluteurRencontresSansSolution"), 0, 44, 200);
    FNbAResoudreAff = fcr::Etiquette(visu, QStringLiteral("0"), 210, 0, 60, Qt::AlignRight | Qt::AlignVCenter);
    FNbResolusAff = fcr::Etiquette(visu, QStringLiteral("0"), 210, 22, 60, Qt::AlignRight | Qt::AlignVCenter);
    FNbIrremediablesAff = fcr::Etiquette(visu, QStringLiteral("0"), 210, 44, 60, Qt::AlignRight | Qt::AlignVCenter);
    fcr::Etiquette(visu, fcr::Texte("FicResoluteurRencontresTraitees"), 0, 72, 140);
    FLabelPasse = fcr::Etiquette(visu, QString(), 140, 72, 200);
    FJauge = new TQxbsSkinGaugeLabels(visu);
    FJauge->setGeometry(0, 94, 406, 20);
    FJauge->LibelleMin().SetCaption(QStringLiteral("0"));
    FJauge->LibelleMax().SetCaption(QStringLiteral("100"));
    fcr::Etiquette(visu, fcr::Texte("FicSolutTempsEcoule"), 0, 124, 140);
    FLabelTemps = fcr::Etiquette(visu, QString(), 140, 124, 120);
    FLancer = fcr::Bouton(this, fcr::Texte("FicResoluteurRencontresLancer"), 12, 260, 200);
    FInterrompreBouton = fcr::Bouton(this, fcr::Texte("FicSolutLabelBtnInterrompre"), 218, 260, 100);
    FFermer = fcr::Bouton(this, fcr::Texte("FicSolutLabelBtnFermer"), 324, 260, 94);
    FInterrompreBouton->setEnabled(false);
    FLancer->OnClick = [this](QObject*) { BtnLancerClick(); };
    FInterrompreBouton->OnClick = [this](QObject*) { BtnInterrompreClick(); };
    FFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
}

void TFicheResoluteurRencontres::showEvent(QShowEvent* e)
{
    TFicheExecutionRencontres::showEvent(e);
    FEnCours = false;
    FLabel2->hide();
    FLabelTemps->clear();
    FLabelPasse->setText(QStringLiteral(" :"));
    FNbAResoudre = FNbSansSolution = FNbResolus = FNbTraites = 0;
    FNumeroPasse = 1;
    // The counters were zeroed just above, and the preparation reports the real ones through
    // Commencer; the test that follows depends on that call having been made.
    FResoluteur->Preparer(this);
    const bool echecs = FNbAResoudre != 0;
    FJauge->LibelleMax().SetVisible(echecs);
    FJauge->Gauge()->SetShowProgressText(echecs);
    FLancer->setEnabled(echecs);
    FLabelHelp->setVisible(echecs);
    FLabel1->setVisible(!echecs);
    if (!echecs)
        FLabel1->setText(fcr::Texte("FicResoluteurRencontresAucuneRencontreEnEchec"));
    if (echecs) {
        FLancer->setFocus();
    } else {
        FInterrompreBouton->setEnabled(true);
        FInterrompreBouton->setFocus();
    }
}

// Resoudre blocks here and calls back Commencer, Notifier, PasseSuivante and Interrompu on this
// window. Handlers can run in the middle of it through Interrompu, hence the test against a second
// start.
void TFicheResoluteurRencontres::BtnLancerClick()
{
    if (FEnCours)
        return;
    FInterrompreBouton->setEnabled(true);
    FLancer->setEnabled(false);
    FFermer->setEnabled(false);
    FLabel1->hide();
    FLabel2->hide();
    FLabelHelp->show();
    FLabelTemps->setText(fcr::Texte("FicSolut0mn"));
    FDepart = Horloge();
    // Counted from FDepart, not as a clock reading: SauvegarderSiDue compares it with the time
    // elapsed.
    FProchaineSauvegarde = fcr::PeriodeSauvegardeMs;
    FInterrompre = false;
    FEnCours = true;
    fcr::CacherFicheRencontre();
    FTimer->start();
    FCompteurAppels = 0;
    try {
        FResoluteur->Resoudre(3, *this);
    } catch (...) {
        // Lowered before the exception leaves, since closeEvent and reject refuse to close as long
        // as it is set.
        FEnCours = false;
        FTimer->stop();
        throw;
    }
    FEnCours = false;
    FTimer->stop();
    FLabel1->setText(fcr::Texte("FicSolutRechercheTerminee"));
    FLabel1->show();
    MarquerBaseModifiee();
    FLabelHelp->hide();
    // What was not solved plus what cannot be: starting with 10 to solve and 2 without solution, 6
    // solved and 1 more found unsolvable leave 3 + 3 = 6. An interrupted run gets the same
    // summary.
    const uint32_t restants = FNbAResoudre + FNbSansSolution;
    QString fin;
    if (restants == 0)
        fin = fcr::Texte("FicSolutTousEchecsResolus");
    else if (restants == 1)
        fin = fcr::Texte("FicSolutReste1EchecNonResolu");
    else
        fin = fcr::Texte("FicSolutIlReste") + QStringLiteral(" %1 ").arg(restants) +
              fcr::Texte("FicSolutEchecsNonResolus");
    FLabel2->setText(fin);
    FLabel2->show();
    FInterrompreBouton->setEnabled(false);
    FLancer->setEnabled(true);
    FFermer->setEnabled(true);
    ActualiserAffichages(true, true, true, 0);
    fcr::CacherFicheRencontre();
}

// Reached in mid-run when Interrompu processes events. The flag does not stop anything by itself;
// the solver stops on reading it, and the button is disabled so that the question is not asked
// twice.
void TFicheResoluteurRencontres::BtnInterrompreClick()
{
    if (!fcr::Confirmer("FicSolutInterrompreRecherche"))
        return;
    FInterrompre = true;
    FInterrompreBouton->setEnabled(false);
}

void TFicheResoluteurRencontres::BtnFermerClick()
{
    if (FEnCours)
        return;
    hide();
    close();
}

// The elapsed time is passed in units of two seconds: 90,000 ms gives 45. A tick arriving outside
// a run is ignored, which leaves the last time on display.
void TFicheResoluteurRencontres::ActualiserTemps()
{
    if (!FEnCours)
        return;
    // Two-second ticks, the unit of the course solver's elapsed time.
    FLabelTemps->setText(QString::fromStdString(TexteTempsEcoule(uint32_t((Horloge() - FDepart) / 2000))));
}

void TFicheResoluteurRencontres::Afficher()
{
    FNbAResoudreAff->setNum(int(FNbAResoudre));
    FNbResolusAff->setNum(int(FNbResolus));
    FNbIrremediablesAff->setNum(int(FNbSansSolution));
    FJauge->Gauge()->SetMaxValue(int32_t(FNbAResoudre));
    FJauge->Gauge()->SetValue(int32_t(FNbTraites));
    FLabelPasse->setText(QStringLiteral("(%1").arg(FNumeroPasse) +
                         fcr::Texte(FNumeroPasse == 1 ? "FicResoluteurRencontresErePasse"
                                                      : "FicResoluteurRencontresEmePasse") +
                         QStringLiteral(")"));
}

// Starts the totals afresh; meetings already known to have no solution are counted from the outset
// and so appear in the final remainder.
void TFicheResoluteurRencontres::Commencer(uint32_t aResoudre, uint32_t sansSolution)
{
    FNbAResoudre = aResoudre;
    FNbSansSolution = sansSolution;
    FNbResolus = 0;
    FNumeroPasse = 1;
    FNbTraites = 0;
    Afficher();
}

// A meeting leaves the to-solve count only when its fate is settled; any other result just counts
// as handled in this pass. From 5 to solve, one solved gives 4 to solve and 1 solved. The test for
// zero keeps the unsigned count from wrapping.
void TFicheResoluteurRencontres::Notifier(uint8_t resultat)
{
    if (resultat == ResultatResolution::Resolu || resultat == ResultatResolution::SansSolution) {
        ++(resultat == ResultatResolution::Resolu ? FNbResolus : FNbSansSolution);
        if (FNbAResoudre > 0)
            --FNbAResoudre;
    }
    ++FNbTraites;
    Afficher();
    SauvegarderSiDue();
}

// The save falls due with each half hour of the run and is made at the first notification after it; a base
// never saved, or not modified, keeps it due.
void TFicheResoluteurRencontres::SauvegarderSiDue()
{
    // Notifications received outside a run never save.
    if (!FEnCours || Horloge() - FDepart < FProchaineSauvegarde)
        return;
    if (!EntreeFichierBase(NumeroBaseCourante).Modifie() || BaseJamaisEnregistree(NumeroBaseCourante))
        return;
    // A failed save is not tried again at every notification: the next half hour will.
    Enregistrer();
    // Moves on from the due time and not from the time of the save: due at 1,800,000 ms but made
    // at 1,850,000, the next one is still due at 3,600,000.
    FProchaineSauvegarde += fcr::PeriodeSauvegardeMs;
}

// Only the handled count restarts; the solved, unsolvable and to-solve totals run on across
// passes.
void TFicheResoluteurRencontres::PasseSuivante()
{
    ++FNumeroPasse;
    FNbTraites = 0;
    Afficher();
}

// Keeps the window alive during the blocking search: every 101st call lets clicks, timer ticks and
// repaints through, the spacing limiting their cost. The flag is read afterwards, so an
// interruption confirmed during that processing is returned by the same call.
bool TFicheResoluteurRencontres::Interrompu()
{
    if (++FCompteurAppels > 100) {
        QApplication::processEvents();
        FCompteurAppels = 0;
    }
    return FInterrompre;
}

// ---- The commands ----

void InscrireFicheCalculRencontres(std::function<void()>& afficherCalcul, std::function<void()>& resoudre)
{
    VOK_UNITE_INSCRITE();
    // Returns as soon as the window is shown; the window then deletes itself on closing.
    afficherCalcul = [] {
        auto* fiche = new TFicheCalculRencontres(CalculateurRencontres());
        fiche->show();
    };
    // The window lives on the stack for the length of the modal call, so it must not be given the
    // delete-on-close attribute of the other one.
    resoudre = [] {
        TFicheResoluteurRencontres fiche;
        fiche.AfficherModal();
    };
}
