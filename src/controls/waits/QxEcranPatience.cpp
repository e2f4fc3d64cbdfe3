/*
 * Builds and drives a wait form whose work runs on the same thread and calls back into it.
 * CreerFichePatience fixes which panels show and then sizes the form; the work afterwards reports
 * through FixerMessage, FixerPosition and AjouterTrace. The first two pump the event queue, which
 * is how a click on the button gets to set Interrompu while the work holds the thread.
 * Dimensionner computes the outer size from the panels in use, and Disposer shares that space out
 * among them.
 */
#include "controls/waits/QxEcranPatience.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxSkinMemo.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

constexpr int BordEcranPatience = 10;

} // namespace

TFichePatience::TFichePatience(QWidget* owner) : TAttenteSansFermeture(owner)
{
    SetCaption(QStringLiteral("Patientez"));
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Set before the form is first shown, because Qt does not apply a change of modality to a
    // window that is already visible.
    setWindowModality(Qt::ApplicationModal);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(16);
    police.setBold(true);
    setFont(police);

    // Each control gets a Qt parent and is therefore freed with the form; the raw pointers in the
    // class own nothing.
    PanelPere = new TVokPanel(ZoneClient());
    PanelTexte = new TVokPanel(PanelPere);
    LabelTexte = new QLabel(QStringLiteral("Chargement..."), PanelTexte);
    QFont policeTexte(QStringLiteral("Arial"));
    policeTexte.setPixelSize(11);
    policeTexte.setBold(true);
    LabelTexte->setFont(policeTexte);
    LabelTexte->setAlignment(Qt::AlignCenter);

    PanelTrace = new TVokPanel(PanelPere);
    Memo1 = new TQxSkinMemo(PanelTrace);
    QFont policeTrace(QStringLiteral("Arial"));
    policeTrace.setPixelSize(11);
    Memo1->setFont(policeTrace);
    Memo1->setReadOnly(true);
    Memo1->SetRayonCourbure(2);
    Memo1->SetParentRayonCourbure(false);
    Memo1->SetBordure(true);
    Memo1->SetLargeurBordure(1);
    Memo1->CouleurBordure().SetCouleurActive(CouleurBordureParDefaut);

    PanelGauge = new TVokPanel(PanelPere);
    ProgressBar = new TQxbsSkinGauge(PanelGauge);
    ProgressBar->SetMinValue(0);
    ProgressBar->SetMaxValue(100);
    ProgressBar->SetValue(0);
    ProgressBar->SetShowProgressText(false);
    ProgressBar->SetQxCouleur(CouleurHexa(0x33FF33));
    PanelPourcent = new QLabel(QStringLiteral("0%"), PanelGauge);
    PanelPourcent->setAlignment(Qt::AlignCenter);

    PanelBouton = new TVokPanel(PanelPere);
    BtnInterrompre = new TQxbsSkinButton(PanelBouton);
    BtnInterrompre->SetCaption(QStringLiteral("&Interrompre"));
    // The same handler serves the button under both of its captions, so Interrompu means "stop"
    // during the work and "close" inside Terminer.
    BtnInterrompre->OnClick = [this](QObject*) { InterrompreClick(); };
}

TFichePatience* CreerFichePatience(TQxbsSkinData* skin, const QString& caption, const QString& message,
                                   bool ajoutEnTete, bool avecTrace, bool interruptible, bool avecJauge)
{
    auto* fiche = new TFichePatience();
    if (skin != nullptr)
        fiche->SetQxSkinData(skin);
    fiche->SetCaption(caption);
    fiche->FixerMessage(message);
    // Panel visibility and the enabled state of the button feed Dimensionner, so they are all
    // settled before the call at the end. The sizing already done by FixerMessage is provisional.
    fiche->PanelGauge->setVisible(avecJauge);
    fiche->BtnInterrompre->setEnabled(interruptible);
    fiche->PanelBouton->setVisible(avecTrace || interruptible);
    // Work that cannot be interrupted starts with Termine set, which makes DemanderArret ignore
    // Escape and closing until Terminer waits for the user.
    fiche->Termine = !interruptible;
    fiche->PanelTrace->setVisible(avecTrace);
    fiche->AjoutEnTete = ajoutEnTete;
    if (fiche->Termine)
        fiche->BtnInterrompre->SetCaption(QStringLiteral("&Fermer"));
    fiche->Dimensionner();
    return fiche;
}

void TFichePatience::FixerMessage(const QString& texte)
{
    LabelTexte->setText(texte);
    Dimensionner();
    // Lets the new message paint although the work holds the thread. It also delivers pending
    // clicks and timers, so other handlers may run before this returns.
    QCoreApplication::processEvents();
}

void TFichePatience::FixerPosition(int32_t position)
{
    // Maximum is the divisor below; at 0 the call leaves both the position and the gauge as they
    // were.
    if (Maximum == 0)
        return;
    // std::clamp needs an upper bound no lower than the lower one, hence the inner max: a negative
    // Maximum gives position 0 and 0%.
    Position = std::clamp(position, 0, std::max(0, Maximum));
    // The product is taken in 64 bits, since position 30,000,000 times 100 would overflow an
    // int32_t. Division truncates: 199 of 200 gives 99%.
    FixerPourcentage(static_cast<int32_t>(static_cast<int64_t>(Position) * 100 / Maximum));
}

void TFichePatience::FixerPourcentage(int32_t pourcentage)
{
    pourcentage = std::clamp(pourcentage, 0, 100);
    // An unchanged percentage neither repaints nor pumps events. With Maximum at 1000, positions
    // 10 to 19 all give 1%, so only the first of them lets a click on the button through.
    if (pourcentage == ProgressBar->Value())
        return;
    ProgressBar->SetValue(pourcentage);
    PanelPourcent->setText(QString::number(pourcentage) + QStringLiteral("%"));
    QCoreApplication::processEvents();
}

void TFichePatience::AjouterTrace(const QString& texte)
{
    const QString ancien = Memo1->toPlainText();
    // No separator is added, so the caller ends each text with its own line break. With
    // AjoutEnTete, "A\n" followed by "B\n" reads "B\nA\n".
    Memo1->setPlainText(AjoutEnTete ? texte + ancien : ancien + texte);
    // Draws at once without pumping events, so adding a trace line does not by itself let a click
    // set Interrompu.
    Memo1->repaint();
}

void TFichePatience::Terminer()
{
    Termine = true;
    // Clears an earlier interrupt, which would otherwise end the wait below immediately.
    // Interrompu is true again on return, so a caller that needs to know whether the work was
    // interrupted must read it before calling.
    Interrompu = false;
    BtnInterrompre->setEnabled(true);
    BtnInterrompre->SetCaption(QStringLiteral("&Fermer"));
    AjouterTrace(QStringLiteral("Fin de traitement\n"));
    // From here DemanderArret accepts Escape and closing as the answer, although Termine is set.
    FAttenteFermeture = true;
    QEventLoop boucle;
    // WaitForMoreEvents sleeps until something arrives, so the wait uses no processor time; the
    // flag is tested again after each batch of events.
    while (!Interrompu)
        boucle.processEvents(QEventLoop::WaitForMoreEvents);
    FAttenteFermeture = false;
}

void TFichePatience::InterrompreClick()
{
    Interrompu = true;
}

void TFichePatience::DemanderArret()
{
    if (FAttenteFermeture || (!Termine && BtnInterrompre->isEnabled()))
        Interrompu = true;
}

void TFichePatience::Dimensionner()
{
    // Adds up the rows that Disposer lays out: 51 is the 41-pixel text row plus margins of 5 above
    // and below. Button, gauge and trace together give 45 + 44 + 300 + 51 = 440. isHidden is used
    // because isVisible stays false for children until the form itself shows.
    const int hauteur = (BtnInterrompre->isEnabled() ? 45 : 0) + (PanelGauge->isHidden() ? 0 : 44) +
                        (PanelTrace->isHidden() ? 0 : 300) + 51;
    const int texte = QFontMetrics(LabelTexte->font()).horizontalAdvance(LabelTexte->text());
    // A text 300 pixels wide gives 300 + 20 + 10 = 330; a short one falls back to 250, or 590 with
    // the trace.
    const int largeur = std::max(texte + 2 * BordEcranPatience + 10, PanelTrace->isHidden() ? 250 : 590);
    SetClientHeight(hauteur);
    SetClientWidth(largeur);
    // Called explicitly because a change of panels may leave the size unchanged, and Qt holds back
    // the resize event of a hidden window.
    Disposer();
}

void TFichePatience::Disposer()
{
    const QRect client = ZoneClient()->rect();
    PanelPere->setGeometry(client);
    const QRect interieur =
        client.adjusted(BordEcranPatience, 5, -BordEcranPatience, -5);
    int haut = interieur.top();
    // QRect::bottom is the last row inside the rectangle, so 1 is added to make bas an exclusive
    // limit. The button and then the gauge are cut off from the bottom upwards, and the trace
    // takes what remains between haut and bas.
    int bas = interieur.bottom() + 1;
    PanelTexte->setGeometry(interieur.left(), haut, interieur.width(), 41);
    LabelTexte->setGeometry(PanelTexte->rect());
    haut += 41;
    if (!PanelBouton->isHidden()) {
        bas -= 45;
        PanelBouton->setGeometry(interieur.left(), bas, interieur.width(), 45);
        BtnInterrompre->setGeometry(PanelBouton->rect().adjusted(4, 10, -4, -10));
    }
    if (!PanelGauge->isHidden()) {
        bas -= 44;
        PanelGauge->setGeometry(interieur.left(), bas, interieur.width(), 44);
        ProgressBar->setGeometry(4, 4, interieur.width() - 8, 18);
        PanelPourcent->setGeometry(4, 22, interieur.width() - 8, 18);
    }
    if (!PanelTrace->isHidden()) {
        PanelTrace->setGeometry(interieur.left(), haut, interieur.width(), std::max(0, bas - haut));
        Memo1->setGeometry(PanelTrace->rect().adjusted(4, 4, -4, -4));
    }
}

void TFichePatience::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // Measures again because the public panels, label and button may have been changed directly
    // since the last sizing. A form built without CreerFichePatience is sized here at the latest.
    Dimensionner();
}

void TFichePatience::resizeEvent(QResizeEvent* evenement)
{
    TQxSkinFormArrondie::resizeEvent(evenement);
    Disposer();
}
