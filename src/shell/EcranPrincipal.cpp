/*
 * Builds the main window, keeps its caption in step with the main base, and handles its first
 * placement and its closing. The constructor makes the panels, publishes the window through a
 * guarded global pointer, then sets three callbacks on the shared open-files object; the
 * destructor clears them, because they capture the window. A close request goes through closeEvent
 * to PeutFermer, which ends any open entry before it asks for the base to be closed, and the
 * settings are written only after that succeeds.
 */
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/DureesCours.h"

#include "controls/base/Application.h"
#include "controls/edits/Saisies.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Version.h"
#include "controls/forms/PlacementFenetres.h"
#include "framework/files/Registre.h"
#include "framework/files/VclXFile.h"
#include "framework/base/Dictionnaire.h"
#include "shell/ApplicationVok.h"
#include "shell/FicMenus.h"

#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

bool PetitesPolices = true;

namespace {

// Clears itself when the window is destroyed, so EcranPrincipal() then returns null rather than a
// dangling address.
QPointer<TEcranPrincipal> GEcranPrincipal;

const char* const NomClasseEcranPrincipal = "TEcranPrincipal";

QScreen* EcranDe(const QWidget* w)
{
    QScreen* ecran = w->screen();
    return ecran != nullptr ? ecran : QGuiApplication::primaryScreen();
}

} // namespace

TEcranPrincipal* EcranPrincipal()
{
    return GEcranPrincipal.data();
}

// Rounding widens the match around 96: 100 dots per inch gives 11.52 points, rounded to 12, so
// true; 120 gives 9.6, rounded to 10, so false. Zero and negative resolutions are refused before
// the division.
bool PolicesPetitesPourResolution(double pointsParPouce)
{
    return pointsParPouce > 0 && std::lround(16.0 * 72.0 / pointsParPouce) == 12;
}

TEcranPrincipal::TEcranPrincipal()
{
    setObjectName("EcranPrincipal");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
    setPalette(palette);
    DureesCours = std::make_unique<TCalculDureesCours>();
    FixerDureesCoursEcranPrincipal(DureesCours.get());

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    PanelCommandeNavigation = new QWidget(this);
    PanelCommandeNavigation->setObjectName("PanelCommandeNavigation");
    PanelCommandeNavigation->setFixedHeight(65);
    PanelCommandes = new QWidget(PanelCommandeNavigation);
    PanelCommandes->setObjectName("PanelCommandes");
    CreerBoutonsCommandes(*this);
    PanelZoneClient = new QWidget(this);
    PanelZoneClient->setObjectName("PanelZoneClient");
    disposition->addWidget(PanelCommandeNavigation);
    disposition->addWidget(PanelZoneClient, 1);

    LabelTestPolice = new QLabel(this);
    LabelTestPolice->setObjectName("LabelTestPolice");
    QFont police("Times New Roman");
    police.setPixelSize(16);
    LabelTestPolice->setFont(police);
    LabelTestPolice->hide();

    GEcranPrincipal = this;
    CreerNavigation();
    // The caption follows the main base: loaded or closed, modified, renamed.
    TMultiFichier& fichiers = FichiersOuverts();
    const auto rafraichir = [this](TObject*) { RafraichirTitre(); };
    // Loaded or closed, the displays, the menu and the buttons follow the base too.
    fichiers.SetSurChargement([this](TObject* fichier) {
        // A null sender is treated as the main base. A load of another base skips the workgroups
        // but still reaches the menus, or the caption when there is no menu form.
        if (fichier == nullptr || fichier == &EntreeFichierBase(0))
            SuivreChargementGroupes();
        if (TFicheMenus* menus = FicheMenus())
            menus->SuivreBasePrincipale();
        else
            RafraichirTitre();
    });
    fichiers.SetSurModificationBase(rafraichir);
    fichiers.SetSurNomFichier(rafraichir);

    hide();
    RafraichirTitre();
    if (QScreen* ecran = EcranDe(this); ecran != nullptr && ecran->depth() <= 8)
        AfficherMessage(true, TraduireCle("EcranPriEcran256Couleurs"), "", true, 0, BoutonsMessage::OK, 0);
}

TEcranPrincipal::~TEcranPrincipal()
{
    // The member is freed after this body ends, so the shared pointer must be withdrawn first; it
    // is left alone if another object has since been registered.
    if (DureesCoursEcranPrincipal() == DureesCours.get())
        FixerDureesCoursEcranPrincipal(nullptr);
    // FormDestroy: the placement is kept for the next start.
    if (FPlacementRestaure)
        EnregistrerPlacementFenetre(*this, NomClasseEcranPrincipal, {}, "");
    TMultiFichier& fichiers = FichiersOuverts();
    fichiers.SetSurChargement({});
    fichiers.SetSurModificationBase({});
    fichiers.SetSurNomFichier({});
}

void TEcranPrincipal::SetMenu(QMenuBar* menu)
{
    if (menu == FMenu)
        return;
    // The old bar is hidden, not deleted, so the caller can set it again later.
    if (FMenu != nullptr)
        FMenu->hide();
    FMenu = menu;
    layout()->setMenuBar(menu);
    if (menu != nullptr)
        menu->show();
}

void TEcranPrincipal::PlacerBandePeriodes(QWidget* bande)
{
    bande->setParent(this);
    // Index 1 puts the strip between the command panel, at 0, and the client zone.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, bande);
}

std::string TEcranPrincipal::Titre()
{
    TypeVersion v;
    InitialiserVersionDuProgramme(v);
    std::string titre = "VOK" + TraduireCle("EcranPriAutorisationVS") + " ";
    titre += v.Majeure <= 11 ? "2005" : v.Majeure == 12 ? "2006" : "2007";
    titre += " - " + std::to_string(v.Mineure) + "." + std::to_string(v.Revision) + "." +
             std::to_string(v.Construction);
    if (ModeConsultation())
        titre += " - " + TraduireCle("EcranPriVersionConsultation");
    TFichier& entree = EntreeFichierBase(0);
    // Entry 0 is the main base. A loaded, modified base gives " - [" then its name, the modified
    // text and "]"; a closed one adds nothing.
    if (entree.Charge()) {
        titre += " - [" + entree.NomFichier();
        if (entree.Modifie())
            titre += " " + TraduireCle("EcranPriModifie");
        if (entree.Consulte())
            titre += " - " + TraduireCle("EcranPriLectureSeule") + " ]";
        else
            titre += "]";
    }
    return titre;
}

void TEcranPrincipal::RafraichirTitre()
{
    setWindowTitle(QString::fromStdString(Titre()));
}

QRect TEcranPrincipal::PlacementParDefaut(const QSize& ecran)
{
    return QRect(0, 0, static_cast<int>(std::lround(ecran.width() * 0.8)),
                 static_cast<int>(std::lround(ecran.height() * 0.8)));
}

void TEcranPrincipal::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    if (FPlacementRestaure)
        return;
    // Every show event passes here, so the flag limits the restore to the first. The destructor
    // saves the placement only when it is set: a window that was never shown leaves the stored one
    // untouched.
    FPlacementRestaure = true;
    if (!RestaurerPlacementFenetre(*this, NomClasseEcranPrincipal, {}, "")) {
        QScreen* ecran = EcranDe(this);
        // With no screen at all, 1024 by 768 is assumed, which gives a window of 819 by 614.
        const QRect defaut = PlacementParDefaut(ecran != nullptr ? ecran->size() : QSize(1024, 768));
        resize(defaut.size());
        move(defaut.topLeft());
    }
}

bool TEcranPrincipal::PeutFermer()
{
    // An open entry ends without being validated; one that stays open keeps the window.
    TerminerSaisieEnCours(true);
    if (EntreeEnCours())
        return false;
    // The closing works on the current base, so base 0 is made current for the length of the call.
    BaseCouranteGuard principale(0);
    return FermerBaseApresEnregistrement();
}

void TEcranPrincipal::closeEvent(QCloseEvent* evenement)
{
    // A refusal must ignore the event, otherwise Qt would go on and close the window.
    if (!PeutFermer()) {
        evenement->ignore();
        return;
    }
    hide();
    // FormClose: the settings are written once the base is closed.
    if (TInstanceApplicationTarvesk::Existe())
        ApplicationVok().EcrireParametres();
    evenement->accept();
}
