/*
 * Shows a wait window with the number of runs left while a procedure is repeated on the calling
 * thread. On being shown the window disables the other visible, enabled top-level windows and
 * remembers them; on being hidden or destroyed it enables those same ones again.
 * AttendreAvecCompteurParDefaut drives the window and the count, and InscrirePatienc3 puts it in
 * the core's wait hooks.
 */
#include "controls/waits/Patienc3.h"
#include "framework/base/Crochets.h"

#include "controls/base/Application.h"
#include "controls/waits/Patience.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/base/Patience.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <memory>

namespace patienc3 {

// Read once: every counting wait shows the same picture (an image, which may outlive the application).
QPixmap ImagePatience()
{
    static const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "PATIENCE2");
    return QPixmap::fromImage(image);
}

QFont Police(int pixels, bool gras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

} // namespace patienc3

TPatienceCompteur::TPatienceCompteur(const std::string& texte, QWidget* owner)
    : TAttenteSansFermeture(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Patientez"));
    setFixedSize(268, 49);
    QFrame* panel = CreerPanneauAttente(this, false, 1, QCouleur(0xFF0000) /* blue */);
    Panel1 = panel;
    QPalette bleu = panel->palette();
    bleu.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(bleu);
    panel->setGeometry(rect());

    Image1 = new QLabel(panel);
    Image1->setGeometry(3, 9, 38, 32);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(patienc3::ImagePatience());

    Texte = new QLabel(panel);
    Texte->setAlignment(Qt::AlignCenter);
    Texte->setWordWrap(true);
    Texte->setFont(patienc3::Police(13, false)); // 10 points
    Texte->setText(QString::fromStdString(texte));
    // Its lines at a width of 150, centred in the panel when they leave room.
    const int hauteur = Texte->heightForWidth(150);
    // A text 30 high starts at (49 - 30) / 2 = 9, one of 49 or more at 0.
    Texte->setGeometry(48, hauteur < panel->height() ? (panel->height() - hauteur) / 2 : 0, 150, hauteur);

    Compteur = new QLabel(QStringLiteral("0"), panel);
    Compteur->setObjectName(QStringLiteral("Compteur"));
    Compteur->setGeometry(196, 13, 68, 25);
    Compteur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Compteur->setFont(patienc3::Police(21, true)); // 16 points

    // Centred on the main form, else on the screen.
    QRect cadre;
    if (const QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr)
        cadre = principale->frameGeometry();
    else if (const QScreen* ecran = QGuiApplication::primaryScreen())
        cadre = ecran->availableGeometry();
    // Puts middle on middle: rect().center() is (133, 24) for 268 by 49, so a frame centred at
    // (500, 400) places the window at (367, 376).
    move(cadre.center() - rect().center());
}

TPatienceCompteur::~TPatienceCompteur()
{
    // When QWidget's own destructor runs, hideEvent no longer reaches this class, so a window
    // destroyed while shown must enable the others here.
    ReactiverFenetres();
}

void TPatienceCompteur::AfficherNombre(uint32_t n, bool repeindre)
{
    Compteur->setText(QString::number(n));
    // An update() would wait until events are next processed, which the counting loop does not do
    // itself; repaint() draws at once.
    if (repeindre)
        repaint();
}

void TPatienceCompteur::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A window that was already disabled is not remembered, so the end of the wait does not
        // enable what something else had disabled.
        if (w == this || !w->isVisible() || !w->isEnabled())
            continue;
        w->setEnabled(false);
        FDesactivees.emplace_back(w);
    }
}

void TPatienceCompteur::hideEvent(QHideEvent* e)
{
    ReactiverFenetres();
    QWidget::hideEvent(e);
}

void TPatienceCompteur::ReactiverFenetres()
{
    // A window deleted during the work has become null and is passed over. The list is then
    // emptied, so the call from the destructor after a hideEvent does nothing.
    for (const QPointer<QWidget>& w : FDesactivees)
        if (w)
            w->setEnabled(true);
    FDesactivees.clear();
}

void AttendreAvecCompteurParDefaut(const std::string& texte, const std::function<void()>& procedure, uint32_t nombre)
{
    auto fenetre = std::make_unique<TPatienceCompteur>(texte);
    RattacherAFenetreActive(fenetre.get());
    // Declared after fenetre and so destroyed before it: the window still exists when it is
    // hidden.
    struct Masquage {
        TPatienceCompteur& f;
        ~Masquage() { f.hide(); }
    } masquage{*fenetre};
    fenetre->AfficherNombre(nombre, false);
    fenetre->show();
    // Once, so that the window system shows it before the work holds the thread; no input goes through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fenetre->repaint();
    // With 25 the numbers run from 25 to 1, and 20 and 10 are repainted at once. With 0 the
    // procedure does not run; the test n >= 1 ends the loop before the unsigned counter could wrap
    // below 0.
    for (uint32_t n = nombre; n >= 1; --n) {
        fenetre->AfficherNombre(n, n % 10 == 0);
        procedure();
    }
}

void InscrirePatienc3()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaPatience().AttendreAvecCompteur = AttendreAvecCompteurParDefaut;
}
