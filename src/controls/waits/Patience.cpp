/*
 * Provides the application-modal base of the wait windows, the builder of their panel, and the
 * default window with a picture above a caption band. Montrer is the common path: it centres and
 * shows a window, runs the work on the same thread, then hides and deletes the window whether the
 * work returns or throws.
 */
#include "controls/waits/Patience.h"

#include "controls/base/Application.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <memory>

TFenetreAttente::TFenetreAttente() : TAttenteSansFermeture(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The owner in Montrer deletes the window; deletion on close as well would destroy it twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowModality(Qt::ApplicationModal);
}

// Takes ownership of fenetre, which must have been made with new. The guard's destructor body runs
// before its member f is released, so the window is marked finished and hidden while it still
// exists.
void TFenetreAttente::Montrer(TFenetreAttente* fenetre, const std::function<void()>& travail)
{
    struct Fermeture {
        std::unique_ptr<TFenetreAttente> f;
        ~Fermeture()
        {
            f->FTermine = true;
            f->hide();
        }
    } fermeture{std::unique_ptr<TFenetreAttente>(fenetre)};

    // Centred on the window in front, as the main window is when nothing else shows.
    QRect cadre;
    // Asked before show(), after which the active window could be the wait window itself.
    if (const QWidget* devant = QApplication::activeWindow())
        cadre = devant->frameGeometry();
    else if (const QScreen* ecran = QGuiApplication::primaryScreen())
        cadre = ecran->availableGeometry();
    fenetre->move(cadre.center() - fenetre->rect().center());
    RattacherAFenetreActive(fenetre);
    fenetre->show();
    // Painted at once, because the work holds the thread and a pending paint event would wait
    // until events are processed again. An empty travail just shows the window and closes it.
    fenetre->repaint();
    if (travail)
        travail();
}

QFrame* CreerPanneauAttente(QWidget* fiche, bool enRelief, int largeurCadre, const QColor& fond)
{
    auto* panel = new QFrame(fiche);
    panel->setFrameStyle(QFrame::Panel | (enRelief ? QFrame::Raised : QFrame::Sunken));
    panel->setLineWidth(largeurCadre);
    // Without this the child frame would let its parent's background through and the Window colour
    // set below would not be filled in.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, fond);
    panel->setPalette(palette);
    return panel;
}

TPatienter::TPatienter(const std::string& message)
{
    setWindowTitle(QStringLiteral("Patientez"));
    setFixedSize(172, 203);
    QFrame* panel = CreerPanneauAttente(this, true, 2, Qt::white);
    Panel1 = panel;

    Texte = new QLabel(QStringLiteral("Loading..."), panel);
    Texte->setAlignment(Qt::AlignCenter);
    Texte->setAutoFillBackground(true);
    QPalette bandeau = Texte->palette();
    bandeau.setColor(QPalette::Window, QCouleur(0x800000) /* navy */);
    bandeau.setColor(QPalette::WindowText, Qt::white);
    Texte->setPalette(bandeau);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    police.setBold(true);
    Texte->setFont(police);

    Image1 = new QLabel(panel);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Bitmap, "PATIENTER")));

    // A message wider than the caption widens the form.
    QFont mesure(QStringLiteral("Arial"), 10);
    mesure.setBold(true);
    const QString texte = QString::fromStdString(message);
    const int largeur = QFontMetrics(mesure).horizontalAdvance(texte);
    const int bord = 2;
    // At the first width of 172 the caption has 168: a message 164 wide still fits, one of 165
    // needs 169 and widens the form to 165 + 16 = 181.
    if (width() - 2 * bord < largeur + 4)
        setFixedSize(largeur + 16, height());
    Texte->setText(texte);

    // Placed only now, since the form may just have been widened. At a height of 203 the caption
    // starts at 203 - 2 - 31 = 170 and the picture takes the 168 above it; the caption goes first
    // because the picture's height is read from its top.
    panel->setGeometry(rect());
    Texte->setGeometry(bord, panel->height() - bord - 31, panel->width() - 2 * bord, 31);
    Image1->setGeometry(bord, bord, panel->width() - 2 * bord, Texte->y() - bord);
}

void PatienterParDefaut(const std::string& message, const std::function<void()>& travail)
{
    TFenetreAttente::Executer<TPatienter>(message, travail);
}
