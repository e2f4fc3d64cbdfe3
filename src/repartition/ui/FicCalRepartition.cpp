/*
 * Runs a modal progress window around a calculation called straight from the launch button's
 * click. The calculation reports through hooks, which look up the one registered window at each
 * call. Phase and position updates process the pending events, so the window can repaint and its
 * interrupt button can be clicked while the calculation is still on the stack. Phase governs which
 * controls are enabled and whether the window may close. An interruption only raises a flag, which
 * the calculation has to read through its hook.
 */
#include "repartition/ui/FicCalRepartition.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "forecast/ui/ControlesPrevision.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "repartition/WinServiceRepartition.h"
#include "settings/InfosBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <utility>

namespace fic_cal_repartition {
namespace {

// Colours in the program's blue-green-red order: yellow, green, navy.
constexpr TColor CouleurEvaluation = 0x00FFFF, CouleurRepartition = 0x33FF33, CouleurOptimisation = 0x800000;
constexpr int32_t Marge = 10, LargeurClient = 420, HauteurLigne = 18;

// The window that the hooks report to. The QPointer becomes null by itself when the window is
// destroyed, so a late call finds no window instead of a dangling pointer.
QPointer<TFicheRepartiteur>& Fiche()
{
    static QPointer<TFicheRepartiteur> fiche;
    return fiche;
}

QString Duree(double jours)
{
    return QString::fromStdString(TOutilDuree::DureeEnChaine(TypeDuree{jours}));
}

// Every phase other than ready and finished counts as running, including a value that ChangerPhase
// has no caption for.
bool EnCours(uint8_t phase)
{
    return phase != PhaseRepartition::Prete && phase != PhaseRepartition::Terminee;
}

} // namespace
} // namespace fic_cal_repartition
namespace fcr = fic_cal_repartition;

TFicheRepartiteur::TFicheRepartiteur(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheRepartiteur"));
    SetCaption(TexteTraduit("FicCalRepartitionTitre"));
    // The frame's own closing is switched off; leaving goes through BtnFermer, whose click handler
    // asks first when a run is under way.
    SetFermer(false);
    QWidget* zone = ZoneClient();
    PanelProgression = PanneauSansBord(zone, "PanelProgression");
    LabelTermine = new QLabel(PanelProgression);
    QFont gras = LabelTermine->font();
    gras.setBold(true);
    LabelTermine->setFont(gras);
    LabelTermine->setAlignment(Qt::AlignCenter);
    LabelProgression = new QLabel(PanelProgression);
    JaugeProgression = new TQxbsSkinGauge(PanelProgression);
    JaugeProgression->SetMinValue(0);
    JaugeProgression->SetMaxValue(100);
    JaugeProgression->SetShowProgressText(false);

    PanelStatistiques = PanneauSansBord(zone, "PanelStatistiques");
    // Creates the caption and the value of one statistics row; the pointers are taken by reference
    // so that the members themselves are filled. Disposer places the rows.
    const auto ligne = [this](QLabel*& libelle, QLabel*& valeur, const char* cle) {
        libelle = new QLabel(TexteTraduit(cle), PanelStatistiques);
        valeur = new QLabel(PanelStatistiques);
        valeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    ligne(Label2, LabelTotaleEnseignement, "FicCalRepartitionDureeTotale");
    ligne(Label5, LabelDureeAttribuee, "FicCalRepartitionDureeAttribuee");
    ligne(Label6, LabelDureeNonAttribuee, "FicCalRepartitionDureeNonAttribuee");
    ligne(Label4, LabelDureeDepassee, "FicCalRepartitionDureeSupplementaire");

    GroupBoxOptions = new TQxSkinGroupBox(zone);
    GroupBoxOptions->SetCaption(QStringLiteral(" ") + TexteTraduit("FicCalRepartitionOption") + QStringLiteral(" "));
    CheckIndisponibilites = new TQxSkinCheckBox(GroupBoxOptions);
    CheckIndisponibilites->SetCaption(TexteTraduit("FicCalRepartitionIndispo"));
    CheckIndisponibilites->OnClick = [this](QObject*) { CheckIndisponibilitesClick(); };

    BtnLancer = new TQxbsSkinButton(zone);
    BtnLancer->SetCaption(TexteTraduit("FicCalRepartitionLancer"));
    BtnLancer->OnClick = [this](QObject*) { BtnLancerClick(); };
    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->SetCaption(TexteTraduit("FicCalRepartitionFermer"));
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
    Disposer();
    // Registered last, once all the controls exist, since the hooks reach them through this
    // pointer.
    fcr::Fiche() = this;
}

TFicheRepartiteur::~TFicheRepartiteur()
{
    // Clears the registration only if it is still this window's, so that a window destroyed late
    // doesn't unregister a newer one.
    if (fcr::Fiche() == this)
        fcr::Fiche() = nullptr;
}

// Stacks the blocks from top to bottom with y as the running offset, and finally gives the window
// the height reached. Positions follow the font's height, so a larger font makes the window
// taller.
void TFicheRepartiteur::Disposer()
{
    const QFontMetrics mesure(font());
    const int32_t h = std::max(fcr::HauteurLigne, mesure.height() + 2);
    // With a width of 420 and margins of 10, the blocks are 400 wide; the statistics keep 110 of
    // it for the values and 290 for their captions.
    const int32_t l = fcr::LargeurClient - 2 * fcr::Marge;
    int32_t y = fcr::Marge;
    // Holds two text lines and the gauge: for h = 18 the panel is 66 high, and the gauge runs from
    // 42 to 58 inside it.
    PanelProgression->setGeometry(fcr::Marge, y, l, 3 * h + 12);
    LabelTermine->setGeometry(0, 0, l, h);
    LabelProgression->setGeometry(0, h + 2, l, h);
    JaugeProgression->setGeometry(0, 2 * h + 6, l, 16);
    y += PanelProgression->height() + 6;
    PanelStatistiques->setGeometry(fcr::Marge, y, l, 4 * (h + 2));
    int32_t ys = 0;
    for (auto [libelle, valeur] : {std::pair{Label2, LabelTotaleEnseignement}, std::pair{Label5, LabelDureeAttribuee},
                                   std::pair{Label6, LabelDureeNonAttribuee}, std::pair{Label4, LabelDureeDepassee}}) {
        libelle->setGeometry(0, ys, l - 110, h);
        valeur->setGeometry(l - 110, ys, 110, h);
        ys += h + 2;
    }
    y += PanelStatistiques->height() + 6;
    GroupBoxOptions->setGeometry(fcr::Marge, y, l, h + 28);
    CheckIndisponibilites->setGeometry(10, 20, l - 20, h);
    y += GroupBoxOptions->height() + 10;
    const auto largeurBouton = [](TQxbsSkinButton* b, std::initializer_list<const char*> cles) {
        int32_t largeur = 100;
        for (const char* cle : cles)
            largeur = std::max(largeur, b->fontMetrics().horizontalAdvance(TexteTraduit(cle)) + 24);
        return largeur;
    };
    const int32_t hb = std::max(24, mesure.height() + 10);
    // Measured with both captions, because ChangerPhase swaps them during a run without laying the
    // window out again.
    const int32_t fermer = largeurBouton(BtnFermer, {"FicCalRepartitionFermer", "FicCalRepartitionInterrompre"});
    const int32_t lancer = largeurBouton(BtnLancer, {"FicCalRepartitionLancer"});
    BtnFermer->setGeometry(fcr::LargeurClient - fcr::Marge - fermer, y, fermer, hb);
    BtnLancer->setGeometry(BtnFermer->x() - 10 - lancer, y, lancer, hb);
    SetClientWidth(fcr::LargeurClient);
    SetClientHeight(y + hb + fcr::Marge);
}

// The single place where the controls are brought in line with a phase. Asking for the phase
// already set does nothing, so the gauge isn't thrown back to 0 by a repeated call.
void TFicheRepartiteur::ChangerPhase(uint8_t phase)
{
    if (phase == Phase)
        return;
    // Stored before the events are processed below, so that a click handled there already sees the
    // new phase.
    Phase = phase;
    GroupBoxOptions->setEnabled(!fcr::EnCours(phase));
    CheckIndisponibilites->setEnabled(!fcr::EnCours(phase) && !ModeConsultation());
    static constexpr const char* cles[] = {"FicCalRepartitionEvaluation", "FicCalRepartitionRepartition",
                                           "FicCalRepartitionOptimisation"};
    static constexpr TColor couleurs[] = {fcr::CouleurEvaluation, fcr::CouleurRepartition, fcr::CouleurOptimisation};
    // Running phases are numbered from 1 and the tables from 0, hence phase - 1; the upper bound
    // keeps the index inside the three entries. Outside a run the last text and colour stay.
    if (fcr::EnCours(phase) && phase <= PhaseRepartition::Optimisation) {
        LabelProgression->setText(TexteTraduit(cles[phase - 1]));
        JaugeProgression->SetQxCouleur(couleurs[phase - 1]);
    }
    JaugeProgression->SetValue(phase == PhaseRepartition::Terminee ? 100 : 0);
    // Each phase counts its steps from 0 again.
    Position = 0;
    BtnLancer->setEnabled(phase == PhaseRepartition::Prete && !ModeConsultation());
    LabelTermine->setVisible(phase == PhaseRepartition::Terminee);
    BtnFermer->SetCaption(TexteTraduit(fcr::EnCours(phase) ? "FicCalRepartitionInterrompre" : "FicCalRepartitionFermer"));
    // Lets the new state be painted and clicks be handled before the calculation goes on.
    QCoreApplication::processEvents();
}

void TFicheRepartiteur::AfficherTotaux()
{
    // Takes fresh totals while an allocator is current; otherwise the last ones known are shown,
    // such as those showEvent read before a run.
    if (const TRepartiteur* r = RepartiteurCourant())
        FTotaux = r->Totaux();
    LabelTotaleEnseignement->setText(fcr::Duree(FTotaux.DureeTotale));
    LabelDureeAttribuee->setText(fcr::Duree(FTotaux.DureeAttribuee));
    LabelDureeNonAttribuee->setText(fcr::Duree(FTotaux.DureeTotale - FTotaux.DureeAttribuee));
    LabelDureeDepassee->setText(fcr::Duree(FTotaux.DureeSupplementaire));
}

void TFicheRepartiteur::FixerPosition(uint32_t position)
{
    // Without a maximum there is nothing to divide by: the call leaves the position as it was.
    if (Maximum == 0)
        return;
    Position = position;
    // The gauge is one ahead of the position, so that the first step shows; the last one stays at 100.
    const uint64_t valeur = uint64_t(position) * 100 / Maximum + 1;
    JaugeProgression->SetValue(int32_t(std::min<uint64_t>(valeur, 100)));
    QCoreApplication::processEvents();
}

void TFicheRepartiteur::Avancer()
{
    FixerPosition(Position + 1);
}

void TFicheRepartiteur::BtnLancerClick()
{
    if (Phase != PhaseRepartition::Prete || ModeConsultation())
        return;
    // Prepared now but visible only in the finished phase; an interruption replaces it with its
    // own text.
    LabelTermine->setText(TexteTraduit("FicCalRepartitionTermine"));
    Interrompu = false;
    // A run that ends by an error leaves the window closable.
    struct TFinDuCalcul {
        TFicheRepartiteur* Fiche;
        ~TFinDuCalcul()
        {
            if (fcr::EnCours(Fiche->Phase))
                Fiche->ChangerPhase(PhaseRepartition::Terminee);
        }
    } fin{this};
    if (Calcul)
        Calcul();
}

// The same button closes the window when idle and interrupts during a run, matching the caption
// set by ChangerPhase.
void TFicheRepartiteur::BtnFermerClick()
{
    if (!fcr::EnCours(Phase)) {
        done(ResultatMessage::Annuler);
        return;
    }
    const int32_t reponse = AfficherMessage(true, TraduireCle("FicCalRepartitionConfirmerInterrompreRepartition"), "",
                                            true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0);
    // The run may have ended while the question was open.
    if (reponse != ResultatMessage::Oui || !fcr::EnCours(Phase))
        return;
    LabelTermine->setText(TexteTraduit("FicCalRepartitionInterrompu"));
    ChangerPhase(PhaseRepartition::Terminee);
    // The calculation isn't stopped from here, since this click is handled while it is still on
    // the stack; it sees the flag when it next asks through the Interrompu hook.
    Interrompu = true;
}

void TFicheRepartiteur::CheckIndisponibilitesClick()
{
    if (ModeConsultation() || fcr::EnCours(Phase))
        return;
    const bool coche = CheckIndisponibilites->Checked();
    // An unchanged value returns early so that the base isn't marked as modified for nothing.
    if (InfosBase().RepartiteurIndisponibilites == coche)
        return;
    InfosBase().RepartiteurIndisponibilites = coche;
    MarquerBaseModifiee();
}

void TFicheRepartiteur::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Set without notification, so that showing the stored option doesn't pass for a click by the
    // user.
    CheckIndisponibilites->CocherSansNotification(InfosBase().RepartiteurIndisponibilites);
    if (ServiceRepartitionCourant()) {
        // A temporary allocator reads the data just to obtain the starting totals, so the figures
        // are filled in before any run.
        TRepartiteur lecture;
        lecture.LireDonnees();
        lecture.TotauxInitiaux();
        FTotaux = lecture.Totaux();
    }
    // Forces a difference: if Phase were already Prete, ChangerPhase would return at once and the
    // controls would not be set up.
    Phase = PhaseRepartition::Terminee;
    ChangerPhase(PhaseRepartition::Prete);
    AfficherTotaux();
}

bool TFicheRepartiteur::FermeturePossible() const
{
    return !fcr::EnCours(Phase);
}

void TFicheRepartiteur::closeEvent(QCloseEvent* e)
{
    // Refuses closing requests during a run, because Calcul is still executing inside this
    // window's click handler and the window must outlive it.
    if (!FermeturePossible()) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

// Escape reaches a Qt dialog through reject, not through a close event, so the same rule has to be
// applied here too.
void TFicheRepartiteur::reject()
{
    if (FermeturePossible())
        TQxSkinFormArrondie::reject();
}

TFicheRepartiteur* FicheRepartiteur()
{
    return fcr::Fiche().data();
}

void ExecuterFicheRepartiteur(const std::function<void()>& calcul)
{
    // The window lives only for this call: exec returns once it is closed, and its destruction
    // then ends the registration. Calcul is set before exec because the launch button needs it.
    std::unique_ptr<TFicheRepartiteur> fiche = CreerFicheHabillee<TFicheRepartiteur>();
    fiche->Calcul = calcul;
    fiche->exec();
}

// Connects the calculation to the window without making it depend on one. With no window open, the
// progress calls do nothing and the calculation can still run.
void InscrireFicCalRepartition()
{
    VOK_UNITE_INSCRITE();
    CrochetsCalculRepartition& k = CrochetsDuCalculRepartition();
    k.ChangerPhase = [](uint8_t phase) {
        if (TFicheRepartiteur* f = FicheRepartiteur())
            f->ChangerPhase(phase);
    };
    k.FixerMaximum = [](uint32_t maximum) {
        if (TFicheRepartiteur* f = FicheRepartiteur())
            f->Maximum = maximum;
    };
    k.FixerPosition = [](uint32_t position) {
        if (TFicheRepartiteur* f = FicheRepartiteur())
            f->FixerPosition(position);
    };
    k.Avancer = [] {
        if (TFicheRepartiteur* f = FicheRepartiteur())
            f->Avancer();
    };
    k.AfficherTotaux = [] {
        if (TFicheRepartiteur* f = FicheRepartiteur())
            f->AfficherTotaux();
    };
    k.Interrompu = [] {
        // Without a window the answer is false, so a calculation running on its own is never told
        // to stop by this hook.
        const TFicheRepartiteur* f = FicheRepartiteur();
        return f != nullptr && f->Interrompu;
    };
}
