/*
 * Builds the wait window shown while a print runs on the same thread, and keeps the rest of the
 * program from taking input meanwhile. The base class creates the frame, gauge and stop button but
 * leaves their placing to the derived constructor. The running job drives the gauge through the
 * ProgressionImpression methods and has to read Interrompu() itself, since a confirmed stop only
 * sets a flag. Showing the window disables the other windows and records them; hiding or
 * destroying it enables that same list again.
 */
#include "printing/ui/FicheImpressionPatienter.h"

#include "controls/waits/VclJauge.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace fiche_impression_patienter {

QString TexteCle(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

} // namespace fiche_impression_patienter

using fiche_impression_patienter::TexteCle;

TFenetrePatienceImp::TFenetrePatienceImp(const char* cleQuestion, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint), CleQuestion(cleQuestion)
{
    setWindowTitle(QStringLiteral("Patientez"));
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelJauge = new QWidget(Panel1);
    // The gauge panel starts hidden; the derived constructor decides through avecJauge whether it
    // appears.
    PanelJauge->hide();
    LabelGeneration = new QLabel(PanelJauge);
    QFont arial(QStringLiteral("Arial"), 8);
    LabelGeneration->setFont(arial);
    Jauge = new TJauge(PanelJauge);
    Jauge->SetDepart(0);
    // The range is 0 to 10 until the job sets its own through ValeurMin and ValeurMax.
    Jauge->SetArrive(10);
    Jauge->SetProgress(0);
    Jauge->SetDepartVisible(false);
    Jauge->SetArriveVisible(false);
    Jauge->SetProgressVisible(false);
    Jauge->SetResteVisible(false);
    Jauge->SetCouleurGauche(clRed);
    auto* dispositionJauge = new QVBoxLayout(PanelJauge);
    dispositionJauge->setContentsMargins(2, 0, 2, 2);
    dispositionJauge->setSpacing(1);
    dispositionJauge->addWidget(LabelGeneration);
    dispositionJauge->addWidget(Jauge, 1);
    Interrompre = new QPushButton(Panel1);
    QFont gras(QStringLiteral("Arial"), 9);
    gras.setBold(true);
    Interrompre->setFont(gras);
    connect(Interrompre, &QPushButton::clicked, this, [this] { InterrompreClick(); });
}

TFenetrePatienceImp::~TFenetrePatienceImp()
{
    // Needed when the window is destroyed while still shown: once this destructor has run, the
    // hideEvent override can no longer be reached and the other windows would stay disabled.
    Reactiver();
}

void TFenetrePatienceImp::InterrompreClick()
{
    if (FInterrompu)
        return;
    const int32_t reponse = AfficherMessage(true, TraduireCle(CleQuestion), "", 1, BoutonsMessage::Oui | BoutonsMessage::Non,
                                            nullptr, 0, 0, 0, true);
    if (reponse == ResultatMessage::Oui)
        FInterrompu = true;
}

void TFenetrePatienceImp::Valeur(int32_t n)
{
    // The gauge takes unsigned values, so negatives become 0 first; a plain cast would turn -3
    // into 4294967293.
    Jauge->SetProgress(static_cast<uint32_t>(std::max(n, 0)));
}

void TFenetrePatienceImp::ValeurMin(int32_t n)
{
    Jauge->SetDepart(static_cast<uint32_t>(std::max(n, 0)));
}

void TFenetrePatienceImp::ValeurMax(int32_t n)
{
    Jauge->SetArrive(static_cast<uint32_t>(std::max(n, 0)));
}

void TFenetrePatienceImp::Avancer(int32_t n)
{
    // Goes through Valeur so that a step back stops at 0: from 4, a step of -6 gives -2, shown as
    // 0.
    Valeur(static_cast<int32_t>(Jauge->Progress()) + n);
}

void TFenetrePatienceImp::Afficher()
{
    show();
    // Paints at once, because the job holds this thread and may not return to the event loop for a
    // while.
    repaint();
}

void TFenetrePatienceImp::Masquer()
{
    hide();
}

void TFenetrePatienceImp::Centrer()
{
    const QWidget* principale = QApplication::activeWindow();
    QRect zone;
    if (principale != nullptr && principale != this)
        zone = principale->frameGeometry();
    else if (const QScreen* ecran = QGuiApplication::primaryScreen())
        zone = ecran->availableGeometry();
    // Lines up the two centres: a 183 by 204 window over a 1000 by 800 area at the origin moves to
    // (499 - 91, 399 - 101) = (408, 298). With neither an active window nor a screen, the position
    // is left as it is.
    if (zone.isValid())
        move(zone.center() - rect().center());
}

void TFenetrePatienceImp::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    // The work runs on this thread: the other windows take no input meanwhile, as behind a modal one.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre != this && fenetre->isEnabled() && fenetre->isVisible()) {
            // Only windows that were enabled and visible are recorded, so one already disabled for
            // another reason is not enabled by Reactiver.
            fenetre->setEnabled(false);
            ListeFenetresDesactivees.emplace_back(fenetre);
        }
}

void TFenetrePatienceImp::hideEvent(QHideEvent* evenement)
{
    Reactiver();
    QWidget::hideEvent(evenement);
}

void TFenetrePatienceImp::Reactiver()
{
    // A QPointer turns null when its window is destroyed, so windows closed during the job are
    // skipped. Clearing the list makes a second call, from the destructor after a hide, do
    // nothing.
    for (const QPointer<QWidget>& fenetre : ListeFenetresDesactivees)
        if (fenetre)
            fenetre->setEnabled(true);
    ListeFenetresDesactivees.clear();
}

TFicheImpressionPatienter::TFicheImpressionPatienter(bool avecJauge, const std::string& texte, QWidget* owner)
    : TFenetrePatienceImp("FicheImpressionPatienterVoulezVousInterrompre", owner)
{
    resize(183, 204);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Panel1);
    auto* interieur = new QVBoxLayout(Panel1);
    interieur->setContentsMargins(2, 2, 2, 2); // with the frame's 2 and the gauge's 2: 12 in all
    interieur->setSpacing(0);
    interieur->addSpacing(10);
    Image1 = new QLabel(Panel1);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Bitmap, "PATIENCEAVECDEFILEMENT")));
    interieur->addWidget(Image1, 1);
    PanelJauge->setFixedHeight(30);
    interieur->addWidget(PanelJauge);
    auto* bande = new QHBoxLayout();
    bande->setContentsMargins(15, 8, 10, 8);
    Interrompre->setFixedHeight(30);
    bande->addWidget(Interrompre);
    interieur->addLayout(bande);
    Interrompre->setText(TexteCle("FicheImpressionPatienterInterrompre"));
    PanelJauge->setVisible(avecJauge);
    // Comes before Centrer because a long text widens the window, and centring uses the final
    // width.
    FixerTexte(texte);
    Centrer();
}

void TFicheImpressionPatienter::FixerTexte(const std::string& texte)
{
    const QString texteQt = QString::fromStdString(texte);
    // Measured with two spaces though one is displayed, which leaves a little slack. At the
    // initial 183 pixels the label has 171, so a measure of 200 widens the window to 212; a
    // shorter text later does not narrow it.
    const int largeur = QFontMetrics(LabelGeneration->font()).horizontalAdvance(QStringLiteral("  ") + texteQt);
    // The label spans the window less 12 pixels of frame and margins.
    if (largeur > width() - 12)
        resize(largeur + 12, height());
    LabelGeneration->setText(QStringLiteral(" ") + texteQt);
}
