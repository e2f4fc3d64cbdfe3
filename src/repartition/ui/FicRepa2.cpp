/*
 * Runs a long distribution on the calling thread under a modal wait window, with a gauge per phase
 * and a cancel button. ExecuterSousPatienceRepartition shows the window, makes it the current one
 * and calls the procedure directly; progress comes back through the hooks that InscrireFicRepa2
 * fills, so that has to be called beforehand. Each progress hook looks up the current window and
 * does nothing without one. Cancelling does not stop the work by itself: it raises a flag that the
 * Interrompu hook returns. The other windows are disabled on show and enabled again on hide or
 * destruction.
 */
#include "repartition/ui/FicRepa2.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "model/courses/TableCours.h"
#include "repartition/Repartition.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>

namespace fic_repa2 {
namespace {

constexpr int32_t Marge = 10, LargeurClient = 440, HauteurPanel = 26, LargeurLibelle = 190;

// Weak, so a destroyed window reads as null; held in a function, the pointer is made at first use.
QPointer<TPatienterRepartition>& Fiche()
{
    static QPointer<TPatienterRepartition> fiche;
    return fiche;
}

void Colorer(QLabel* libelle, Qt::GlobalColor couleur)
{
    QPalette p = libelle->palette();
    p.setColor(QPalette::WindowText, couleur);
    libelle->setPalette(p);
}

} // namespace
} // namespace fic_repa2
namespace fr2 = fic_repa2;

TPatienterRepartition::TPatienterRepartition(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("PatienterRepartition"));
    SetCaption(TexteTraduit("FicRepa2RepartitionCours"));
    SetFermer(false);
    setWindowModality(Qt::ApplicationModal);
    QWidget* zone = ZoneClient();
    // Fills the two members passed by reference; the label is a child of the panel and is freed
    // with it.
    const auto panel = [zone](TQxSkinPanel*& p, QLabel*& libelle, const char* cle) {
        p = new TQxSkinPanel(zone);
        p->SetBevelInner(TBevelCut::bvNone);
        p->SetBevelOuter(TBevelCut::bvNone);
        libelle = new QLabel(TexteTraduit(cle), p);
    };
    panel(PanelGenerationCours, LabelGenerationCours, "FicRepa2GenerationCours");
    panel(PanelAnalyseEnseignements, LabelAnalyseEnseignements, "FicRepa2AnalyseEnseignements");
    panel(PanelAnalysePartitions, LabelAnalysePartitions, "FicRepa2AnalysePartitions");
    panel(PanelGenerationPartitions, LabelGenerationPartitions, "FicRepa2GenerationPartitions");
    JaugeGenerationCours = new TQxbsSkinGaugeLabels(PanelGenerationCours);
    JaugeAnalyseEnseignements = new TQxbsSkinGauge(PanelAnalyseEnseignements);
    JaugeAnalysePartitions = new TQxbsSkinGauge(PanelAnalysePartitions);
    JaugeGenerationPartitions = new TQxbsSkinGauge(PanelGenerationPartitions);
    BoutonAnnuler = new TQxbsSkinButton(zone);
    BoutonAnnuler->SetCaption(TexteTraduit("FicRepa2Annuler"));
    BoutonAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };

    // The panels sit at y = 10, 40, 70 and 100 and the button at 136, so the client height comes
    // to 136 + 25 + 10 = 171. Each gauge gets 420 - 190 = 230 in width.
    const int32_t l = fr2::LargeurClient - 2 * fr2::Marge;
    int32_t y = fr2::Marge;
    for (TQxSkinPanel* p : {PanelGenerationCours, PanelAnalyseEnseignements, PanelAnalysePartitions,
                            PanelGenerationPartitions}) {
        p->setGeometry(fr2::Marge, y, l, fr2::HauteurPanel);
        y += fr2::HauteurPanel + 4;
    }
    for (QLabel* libelle : {LabelGenerationCours, LabelAnalyseEnseignements, LabelAnalysePartitions,
                            LabelGenerationPartitions})
        libelle->setGeometry(0, 0, fr2::LargeurLibelle, fr2::HauteurPanel);
    JaugeGenerationCours->setGeometry(fr2::LargeurLibelle, 2, l - fr2::LargeurLibelle, fr2::HauteurPanel - 4);
    for (TQxbsSkinGauge* j : {JaugeAnalyseEnseignements, JaugeAnalysePartitions, JaugeGenerationPartitions})
        j->setGeometry(fr2::LargeurLibelle, 5, l - fr2::LargeurLibelle, fr2::HauteurPanel - 10);
    y += 6;
    const int32_t largeurBouton =
        std::max(100, BoutonAnnuler->fontMetrics().horizontalAdvance(BoutonAnnuler->Caption()) + 24);
    BoutonAnnuler->setGeometry((fr2::LargeurClient - largeurBouton) / 2, y, largeurBouton, 25);
    SetClientWidth(fr2::LargeurClient);
    SetClientHeight(y + 25 + fr2::Marge);
}

TPatienterRepartition::~TPatienterRepartition()
{
    // Covers a window destroyed without a hide; after a hide the list is empty and this does
    // nothing. The current pointer is cleared only if it is still this window, as an outer run's
    // window may be back in it.
    ReactiverFenetres();
    if (fr2::Fiche() == this)
        fr2::Fiche() = nullptr;
}

QLabel* TPatienterRepartition::LibellePhase(uint8_t phase) const
{
    switch (phase) {
    case PhaseDistribution::Enseignements:
        return LabelAnalyseEnseignements;
    case PhaseDistribution::AnalysePartitions:
        return LabelAnalysePartitions;
    case PhaseDistribution::GenerationPartitions:
        return LabelGenerationPartitions;
    case PhaseDistribution::Seances:
        return LabelGenerationCours;
    default:
        return nullptr;
    }
}

void TPatienterRepartition::ChangerPhase(uint8_t phase)
{
    // Repainted at once, because the run holds the thread and a queued paint would have to wait.
    // Labels already reached stay black; an unknown phase has no label and changes nothing.
    if (QLabel* libelle = LibellePhase(phase)) {
        fr2::Colorer(libelle, Qt::black);
        libelle->repaint();
    }
}

void TPatienterRepartition::FixerMaximum(uint8_t phase, uint32_t maximum)
{
    // Capped before the cast: 3,000,000,000 becomes 2,147,483,647 instead of a negative bound.
    const int32_t m = int32_t(std::min<uint32_t>(maximum, INT32_MAX));
    switch (phase) {
    case PhaseDistribution::Enseignements:
        JaugeAnalyseEnseignements->SetMaxValue(m);
        break;
    case PhaseDistribution::AnalysePartitions:
        JaugeAnalysePartitions->SetMaxValue(m);
        break;
    case PhaseDistribution::GenerationPartitions:
        JaugeGenerationPartitions->SetMaxValue(m);
        break;
    case PhaseDistribution::Seances:
        JaugeGenerationCours->SetMaxValue(m);
        break;
    default:
        break;
    }
}

void TPatienterRepartition::FixerPosition(uint8_t phase, uint32_t position)
{
    // The value is also held to the gauge's maximum, so FixerMaximum has to come first: on an
    // analysis gauge still at its initial 100, a position of 150 would show as 100.
    const int32_t p = int32_t(std::min<uint32_t>(position, INT32_MAX));
    switch (phase) {
    case PhaseDistribution::Enseignements:
        JaugeAnalyseEnseignements->SetValue(std::min(p, JaugeAnalyseEnseignements->MaxValue()));
        break;
    case PhaseDistribution::AnalysePartitions:
        JaugeAnalysePartitions->SetValue(std::min(p, JaugeAnalysePartitions->MaxValue()));
        break;
    case PhaseDistribution::GenerationPartitions:
        JaugeGenerationPartitions->SetValue(std::min(p, JaugeGenerationPartitions->MaxValue()));
        break;
    case PhaseDistribution::Seances:
        JaugeGenerationCours->SetValue(std::min(p, JaugeGenerationCours->MaxValue()));
        break;
    default:
        return;
    }
}

void TPatienterRepartition::BoutonAnnulerClick()
{
    // One question at a time, and none once cancelled.
    if (Annule || FQuestionOuverte)
        return;
    // Raised around the question, since a second click or a rejection may come in while the
    // message is open.
    FQuestionOuverte = true;
    const int32_t reponse = AfficherMessage(true, TraduireCle("FicRepa2ConfirmezAnnulation"), "", true, 0,
                                            BoutonsMessage::Oui | BoutonsMessage::Non, 0);
    FQuestionOuverte = false;
    // The window stays up after a yes: it goes when the run has read the flag and returned.
    if (reponse == ResultatMessage::Oui)
        Annule = true;
}

void TPatienterRepartition::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Records just the windows disabled here, so those already disabled for another reason stay so
    // afterwards. An ancestor is passed over because in Qt disabling a widget disables its
    // children too. A list already filled is kept if the window is shown twice without a hide.
    if (FDesactivees.empty())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isWindow() && w->isVisible() && w->isEnabled() && !w->isAncestorOf(this)) {
                w->setEnabled(false);
                FDesactivees.emplace_back(w);
            }
    for (QLabel* libelle : {LabelGenerationCours, LabelAnalyseEnseignements, LabelAnalysePartitions,
                            LabelGenerationPartitions})
        fr2::Colorer(libelle, Qt::gray);
    // A provisional range, until FixerMaximum gives the phase's own.
    for (TQxbsSkinGauge* j : {JaugeAnalyseEnseignements, JaugeAnalysePartitions, JaugeGenerationPartitions}) {
        j->SetMinValue(0);
        j->SetMaxValue(100);
        j->SetValue(0);
    }
    JaugeGenerationCours->SetMinValue(0);
    JaugeGenerationCours->SetMaxValue(int32_t(std::min<uint32_t>(NombreCours(), INT32_MAX)));
    JaugeGenerationCours->SetValue(0);
}

void TPatienterRepartition::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    ReactiverFenetres();
}

void TPatienterRepartition::ReactiverFenetres()
{
    // A window may have been destroyed during the run, which its QPointer shows as null. Clearing
    // the list makes a second call do nothing and lets the next show collect afresh.
    for (const QPointer<QWidget>& w : FDesactivees)
        if (!w.isNull())
            w->setEnabled(true);
    FDesactivees.clear();
}

void TPatienterRepartition::closeEvent(QCloseEvent* e)
{
    // The run goes on under the window: only the cancel button stops it.
    e->ignore();
}

void TPatienterRepartition::reject()
{
    // The base is not called: a rejection asks the cancel question and the window stays open.
    BoutonAnnulerClick();
}

TPatienterRepartition* PatienterRepartition()
{
    return fr2::Fiche().data();
}

void ExecuterSousPatienceRepartition(const std::function<void()>& procedure)
{
    // Declared before cacher, so destroyed after it: on a return or an unwinding exception the
    // window is hidden, the previous pointer is put back, and then the window is freed.
    std::unique_ptr<TPatienterRepartition> fiche = CreerFicheHabillee<TPatienterRepartition>();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
    // A run started under another one's window gives that window back when it ends.
    struct TCacher {
        TPatienterRepartition* Fiche;
        QPointer<TPatienterRepartition> Precedente;
        ~TCacher()
        {
            Fiche->hide();
            fr2::Fiche() = Precedente;
        }
    } cacher{fiche.get(), fr2::Fiche()};
    fr2::Fiche() = fiche.get();
    fiche->show();
    // The procedure holds up the event loop, so the window is painted and the pending events are
    // handled before it starts.
    fiche->repaint();
    QCoreApplication::processEvents();
    procedure();
}

void InscrireFicRepa2()
{
    VOK_UNITE_INSCRITE();
    // A reference, so the assignments fill the shared hooks themselves. The lambdas ask for the
    // window on each call instead of keeping one, and so stay valid from run to run.
    CrochetsProgressionDistribution& k = CrochetsDeProgressionDistribution();
    k.ChangerPhase = [](uint8_t phase) {
        if (TPatienterRepartition* f = PatienterRepartition())
            f->ChangerPhase(phase);
    };
    k.FixerMaximum = [](uint8_t phase, uint32_t maximum) {
        if (TPatienterRepartition* f = PatienterRepartition())
            f->FixerMaximum(phase, maximum);
    };
    k.FixerPosition = [](uint8_t phase, uint32_t position) {
        if (TPatienterRepartition* f = PatienterRepartition())
            f->FixerPosition(phase, position);
    };
    k.Interrompu = [] {
        const TPatienterRepartition* f = PatienterRepartition();
        return f != nullptr && f->Annule;
    };
    // Cancels without asking the question, unlike the button.
    k.Interrompre = [] {
        if (TPatienterRepartition* f = PatienterRepartition())
            f->Annule = true;
    };
    k.Executer = [](const std::function<void()>& traitement) { ExecuterSousPatienceRepartition(traitement); };
}
