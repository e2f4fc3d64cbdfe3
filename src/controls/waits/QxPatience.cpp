/*
 * Shows the progress of work that mostly runs without returning to the event loop. The work sets
 * bounds and values, which pass through ActualiserSiDelai or straight to ActualiserJauge, where
 * the visible gauge is repainted directly at a limited rate. Options decide which rows exist, so a
 * change of options or text leads to Dimensionner and then Disposer. A stop request merely sets a
 * flag that the work has to poll through Interrompu. The derived class adds only the colours taken
 * from a skin.
 */
#include "controls/waits/QxPatience.h"

#include "controls/base/Application.h"
#include "controls/waits/QxGaugeInfinie.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

constexpr int BordPatience = 8;

// The gauge takes signed values, so larger ones are capped: 3,000,000,000 becomes 2,147,483,647
// instead of turning negative.
int32_t EntierJauge(uint32_t valeur)
{
    return static_cast<int32_t>(std::min<uint32_t>(valeur, std::numeric_limits<int32_t>::max()));
}

QLabel* LibellePatience(QWidget* parent, const QString& texte, bool large)
{
    auto* libelle = new QLabel(texte, parent);
    libelle->setWordWrap(large);
    if (large) {
        libelle->setFixedWidth(316);
        // Word wrap makes the height depend on the width, so it is computed for the fixed 316
        // pixels. One line of text is the minimum, which keeps room for a label that is still
        // empty.
        libelle->setFixedHeight(std::max(libelle->heightForWidth(316), libelle->fontMetrics().height()));
    } else {
        libelle->adjustSize();
    }
    return libelle;
}

void AjusterLibellePatience(QLabel* libelle)
{
    // The height is fixed and would not follow a new text, so this must run after each change and
    // before Dimensionner. The 316 has to match the width set in LibellePatience.
    libelle->setFixedHeight(std::max(libelle->heightForWidth(316), libelle->fontMetrics().height()));
}

} // namespace

TQxCustomPatience::TQxCustomPatience(const std::string& message, TQxPatienceOptions options, TQxbsSkinData* skin)
    : TAttenteSansFermeture(nullptr, Qt::Dialog | Qt::FramelessWindowHint), TSkinnableDelegue<TQxCustomSkinnable>(this),
      FContour(this)
{
    // Must be set before ActualiserJauge is called below, because calling an empty std::function
    // throws. A steady clock keeps the delays right when the system time is changed.
    Horloge = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    QFont police(QStringLiteral("Arial"), 9);
    setFont(police);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, QCouleur(CouleurHexa(0xCCCCCC)));
    setPalette(palette);
    setAutoFillBackground(true);
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(416, 96);

    FContour.SetRayonCourbure(8);
    FContour.SetParentRayonCourbure(false);
    FContour.SetBordure(true);
    FContour.SetLargeurBordure(2);
    FContour.CouleurBordure().SetCouleurActive(CouleurHexa(0x737373));
    FContour.SetAReconstruire(true);

    LabelMessage = LibellePatience(this, QString::fromStdString(message), true);
    LabelInfo = LibellePatience(this, QString(), true);
    LabelPatienter = LibellePatience(this, QStringLiteral("Veuillez patienter"), false);

    Jauge = new TQxbsSkinGauge(this);
    Jauge->setFixedHeight(16);
    Jauge->SetShowProgressText(false);
    Jauge->SetQxCouleur(CouleurHexa(0x33FF33));

    JaugeInfinie = new TQxGaugeInfinie(this);
    // Kept from starting while it is being set up; AppliquerOptions turns it on when the endless
    // gauge is chosen.
    JaugeInfinie->SetStartAuto(false);
    // Comes after the gauge's own constructor, which takes its height from the picture; the fixed
    // height wins.
    JaugeInfinie->setFixedHeight(16);
    JaugeInfinie->SetCouleurFond(clWhite);
    JaugeInfinie->SetNbImage(3);
    JaugeInfinie->SetCouleurTransparente(clFuchsia);
    JaugeInfinie->SetChangeCouleurPicture(true);
    JaugeInfinie->SetCouleur(clRed);

    Logo = new QLabel(this);
    Logo->setScaledContents(true);
    Logo->setPixmap(QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Png, "LogoTarveskFairePatienter")));

    BoutonInterrompre = new TQxbsSkinButton(this);
    BoutonInterrompre->setFixedHeight(25);
    BoutonInterrompre->SetCaption(QStringLiteral("&Interrompre"));
    // The click arrives only when something processes user input, and it does not stop the work by
    // itself. The flag is not cleared afterwards, so it holds for the rest of the window's life,
    // across Masquer and Afficher too.
    BoutonInterrompre->OnClick = [this](QObject*) { FInterrompu = true; };

    if (skin != nullptr)
        SetQxSkinData(skin);
    FOptions = options;
    // Every child must exist by now, since these three calls reach all of them. The order matters
    // as well: the options decide which rows are hidden, and Dimensionner counts only the others.
    AppliquerOptions();
    ActualiserJauge();
    Dimensionner();
}

TQxCustomPatience::~TQxCustomPatience() = default;

QString TQxCustomPatience::Caption() const
{
    return LabelMessage->text();
}

void TQxCustomPatience::SetCaption(const QString& message)
{
    LabelMessage->setText(message);
    AjusterLibellePatience(LabelMessage);
    Dimensionner();
}

QString TQxCustomPatience::TexteInfoProgression() const
{
    return LabelInfo->text();
}

void TQxCustomPatience::FixerTexteInfoProgression(const std::string& texte)
{
    LabelInfo->setText(QString::fromStdString(texte));
    AjusterLibellePatience(LabelInfo);
    Dimensionner();
    // Drawn at once, as the work calling this may not return to the event loop for a long time.
    repaint();
}

void TQxCustomPatience::SetOptions(TQxPatienceOptions options)
{
    FOptions = options;
    AppliquerOptions();
    ActualiserJauge();
    Dimensionner();
}

void TQxCustomPatience::AppliquerOptions()
{
    const bool infinie = (FOptions & QxPOInfinie) != 0;
    // Visibility comes before SetStartAuto, which starts the animation only on a visible gauge.
    // While the window is still hidden, the start is left to the gauge's own show event.
    JaugeInfinie->setVisible(infinie);
    JaugeInfinie->SetStartAuto(infinie);
    Jauge->setVisible(!infinie);
    Jauge->SetShowProgressText((FOptions & QxPOChiffreProgression) != 0);
    Jauge->SetShowPercent((FOptions & QxPOPourcentageProgression) != 0);
    LabelInfo->setVisible((FOptions & QxPOInfoSecondaire) != 0);
    BoutonInterrompre->setVisible((FOptions & QxPOAvecInterruption) != 0);
}

void TQxCustomPatience::ActualiserJauge()
{
    // Recorded even when nothing is drawn below: this time serves the 500 ms delay of
    // ActualiserSiDelai, while FDernierDessin serves the 100 ms limit on repaints.
    FDerniereActualisation = Horloge();
    Jauge->SetMinValue(EntierJauge(FValeurMin));
    Jauge->SetMaxValue(EntierJauge(FValeurMax));
    Jauge->SetValue(EntierJauge(FValeur));
    const bool restant = (FOptions & QxPOAfficherRestant) != 0 && (FOptions & QxPODecroissant) == 0;
    // With a maximum of 100 and a value of 30 the remaining count is 70. A value beyond the
    // maximum gives 0, where the unsigned subtraction would wrap to a huge number.
    const uint32_t chiffre = restant ? (FValeurMax >= FValeur ? FValeurMax - FValeur : 0) : FValeur;
    Jauge->SetProgressText(QString::number(chiffre));
    // Long work runs without the event loop: the gauge draws at once, a few times a second at most.
    if (FAffichee && isVisible() && FDerniereActualisation - FDernierDessin >= 100) {
        FDernierDessin = FDerniereActualisation;
        Jauge->repaint();
    }
}

void TQxCustomPatience::ActualiserSiDelai()
{
    // Without the option each change goes to the gauge. With it, after a refresh at 1000 ms,
    // changes at 1200 and 1400 are only stored and one at 1500 is shown; the last value of a run
    // can therefore stay undisplayed until the next refresh.
    if ((FOptions & QxPOActualisationSurTimer) == 0 || Horloge() - FDerniereActualisation >= 500)
        ActualiserJauge();
}

void TQxCustomPatience::FixerValeur(uint32_t valeur)
{
    // Stored as given, without a check against the bounds; only Avancer clamps.
    FValeur = valeur;
    ActualiserSiDelai();
}

void TQxCustomPatience::FixerValeurMin(uint32_t valeur)
{
    FValeurMin = valeur;
    // A rising count starts at its minimum, so setting the minimum also resets the value. Bounds
    // therefore have to be set before FixerValeur.
    if ((FOptions & QxPODecroissant) == 0)
        FValeur = valeur;
    ActualiserJauge();
}

void TQxCustomPatience::FixerValeurMax(uint32_t valeur)
{
    FValeurMax = valeur;
    // A falling count starts at its maximum: setting 50 puts the value at 50, and Avancer then
    // counts down from there.
    if ((FOptions & QxPODecroissant) != 0)
        FValeur = valeur;
    ActualiserJauge();
}

void TQxCustomPatience::Avancer(uint32_t pas)
{
    // Both directions stop at the end of the unsigned range instead of wrapping: 3 minus 5 gives
    // 0, and 4,294,967,290 plus 10 gives 4,294,967,295.
    if ((FOptions & QxPODecroissant) != 0)
        FValeur = FValeur > pas ? FValeur - pas : 0;
    else
        FValeur = FValeur > std::numeric_limits<uint32_t>::max() - pas ? std::numeric_limits<uint32_t>::max()
                                                                       : FValeur + pas;
    // Brings the value into the bounds, so 95 plus 10 in 0 to 100 ends at 100. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires; with crossed
    // bounds the value is the minimum.
    FValeur = std::clamp(FValeur, FValeurMin, std::max(FValeurMin, FValeurMax));
    ActualiserSiDelai();
}

void TQxCustomPatience::Afficher()
{
    // Raised before show() so that closing is refused from the moment the window appears.
    FAffichee = true;
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    RattacherAFenetreActive(this);
    show();
    repaint();
    // The window has just been drawn, so the next repaint of the gauge waits 100 ms from here.
    FDernierDessin = Horloge();
}

void TQxCustomPatience::AttendreAffichage()
{
    // The window manager maps the window a little after show(), and the work that follows holds the event
    // loop: drawn before it is mapped, the window would stay blank to the end of the work. The events that
    // come meanwhile run as under a modal box, the user's input left out.
    QElapsedTimer attente;
    attente.start();
    // Ends when the window is exposed, when it is hidden or has no native window, or after about
    // 500 ms. The 20 limits each pass in milliseconds, so these conditions are tested often.
    while (isVisible() && windowHandle() != nullptr && !windowHandle()->isExposed() && attente.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
}

void TQxCustomPatience::Masquer()
{
    // Lowered first, so that FermetureRefusee no longer holds when the window goes. The value and
    // the interrupt flag are kept.
    FAffichee = false;
    hide();
}

void TQxCustomPatience::DemanderArret()
{
    // isVisible is true only while the window shows with its interrupt button; otherwise the
    // request has no effect.
    if (BoutonInterrompre->isVisible())
        FInterrompu = true;
}

void TQxCustomPatience::mousePressEvent(QMouseEvent* evenement)
{
    // Remembers where in the window it was grabbed, as there is no title bar to drag. Pressed at
    // (510, 310) with the window at (500, 300), the offset is (10, 10); moving the cursor to (530,
    // 320) puts the window at (520, 310).
    FPrise = evenement->globalPosition().toPoint() - frameGeometry().topLeft();
    evenement->accept();
}

void TQxCustomPatience::mouseMoveEvent(QMouseEvent* evenement)
{
    if ((evenement->buttons() & Qt::LeftButton) != 0)
        move(evenement->globalPosition().toPoint() - FPrise);
    evenement->accept();
}

void TQxCustomPatience::Dimensionner()
{
    int hauteur = LabelMessage->height();
    for (const QWidget* w : {static_cast<QWidget*>(LabelInfo), static_cast<QWidget*>(JaugeInfinie),
                             static_cast<QWidget*>(Jauge)}) {
        // isHidden tells what AppliquerOptions asked for even before the window shows, when
        // isVisible would be false for each child.
        if (!w->isHidden())
            hauteur += w->height() + 4;
    }
    const bool bouton = !BoutonInterrompre->isHidden();
    const int bas = std::max(LabelPatienter->height(), bouton ? BoutonInterrompre->height() : 0);
    const int largeur = std::max({LabelInfo->width(), LabelMessage->width(),
                                  (bouton ? BoutonInterrompre->width() + 4 : 0) + LabelPatienter->width()});
    const int clientH = bas + hauteur + 4;
    // The logo is a square as high as the content, so the height counts in the width too: clientH
    // for the logo, 4 for the gap, then the widest row.
    const int clientW = bas + hauteur + largeur + 8;
    // A message of 15, a gauge of 16 and a last row of 15 give 54 + 16 = 70 high and 374 + 16 =
    // 390 wide, so the minimum of 416 by 96 applies. The logo side is then 80, and 8 + 80 + 4 +
    // 316 + 8 makes exactly 416.
    resize(std::max(416, clientW + 2 * BordPatience), std::max(96, clientH + 2 * BordPatience));
    // Needed in addition to resizeEvent, since rows can change while the size stays the same and a
    // hidden window gets its resize event only when it shows.
    Disposer();
}

void TQxCustomPatience::Disposer()
{
    const QRect client = rect().adjusted(BordPatience, BordPatience, -BordPatience, -BordPatience);
    const int cote = client.height();
    Logo->setGeometry(client.left(), client.top(), cote, cote);
    const int x = client.left() + cote + 4;
    int y = client.top();
    LabelMessage->move(x, y);
    y += LabelMessage->height() + 4;
    if (!LabelInfo->isHidden()) {
        LabelInfo->move(x, y);
        y += LabelInfo->height() + 4;
    }
    // Must follow the same order and 4-pixel gaps as the sum in Dimensionner, otherwise the last
    // row would not fit the computed height. Heights stay as fixed; only the width stretches to
    // the right edge.
    for (QWidget* jauge : {static_cast<QWidget*>(JaugeInfinie), static_cast<QWidget*>(Jauge)}) {
        if (!jauge->isHidden()) {
            jauge->setGeometry(x, y, client.right() + 1 - x, jauge->height());
            y += jauge->height() + 4;
        }
    }
    LabelPatienter->move(x, y);
    if (!BoutonInterrompre->isHidden())
        BoutonInterrompre->move(x + LabelPatienter->width() + 4, y);
    // The contour follows the window's size, so it is marked for rebuilding before it is
    // refreshed.
    FContour.SetAReconstruire(true);
    FContour.RafraichirCadre();
}

void TQxCustomPatience::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    Disposer();
}

void TQxCustomPatience::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    FContour.Appliquer(true, peintre, rect(), FRegion);
}

// Passes no skin to the base, so that the notification is registered before SetQxSkinData is
// called. The colours are also applied directly, which makes them independent of whether that call
// notifies; applying them twice gives the same result.
TQxSkinPatience::TQxSkinPatience(const std::string& message, TQxPatienceOptions options, TQxbsSkinData* skin)
    : TQxCustomPatience(message, options, nullptr)
{
    SetNotificationSkin([this](TQxbsSkinData* s) { AppliquerSkinData(s); });
    if (skin != nullptr) {
        SetQxSkinData(skin);
        AppliquerSkinData(skin);
    }
}

void TQxSkinPatience::AppliquerSkinData(TQxbsSkinData* skin)
{
    // Without a skin the current colours stay, at first the grey ones set by the base constructor.
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    // Works on a copy of the current palette, so the black text colour set by the base is kept.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QCouleur(jeu.Couleurs[0]));
    setPalette(palette);
    Contour().CouleurBordure().SetCouleurActive(jeu.Couleurs[5]);
    Contour().RafraichirCadre();
}

std::shared_ptr<IPatience> CreerFenetrePatience(const std::string& message, TQxPatienceOptions options)
{
    // The window is made without a Qt parent, which leaves the shared pointer as its owner. It has
    // no skin and is not yet shown: the holder calls Afficher.
    return std::make_shared<TQxSkinPatience>(message, options);
}
