/*
 * Runs the program from its start checks to its exit, and fills the hooks through which other
 * layers reach the message boxes, the wait windows, the default staff groups, the message pump and
 * the window title. ExecuterProgramme starts the application object, checks the screen and the
 * instance lock, creates the resident forms, opens the base of the command line and enters the
 * loop. A first instance listens on a local socket, and a second one connects to it under the same
 * computed name to bring the first to the front. The published wait window, the pump's stack and
 * the socket server are shared state of this unit.
 */
#include "shell/BlocPrincipal.h"
#include "framework/base/Crochets.h"

#include "controls/base/Application.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/waits/QxPatience.h"
#include "controls/dialogs/VokMessage.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "lists/ui/FicSelec.h"
#include "platform/DossiersUtilisateur.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesEchanges.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/WinMajFtp.h"

#include <QtCore/QSize>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

const char* const TexteSansAffichage =
    "VOK a besoin d'un affichage graphique : lancez-le depuis une session de bureau, par une connexion "
    "« ssh -X », ou, pour une vérification sans écran, par « xvfb-run ./run.sh ».\n";

namespace {

// A variable set to an empty text counts as not set.
bool VariableDefinie(const char* nom)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != '\0';
}

// ---- the wait windows ----

IPatience* GPatienceCourante = nullptr;

// Runs travail while a wait window is displayed. With publier, PatienceCourante returns that
// window for the duration of the work, so that the work can reach it.
void PatienceSkin(const std::string& message, const std::function<void()>& travail, bool publier)
{
    auto fenetre = std::make_shared<TQxSkinPatience>(message, QxPOInfinie, ApplicationVok().SkinData(1));
    std::shared_ptr<IPatience> patience = fenetre;
    // Its destructor hides the window even when travail throws. It holds a reference to patience,
    // which is declared earlier and so destroyed later. The published pointer is cleared before
    // the window is hidden.
    struct Fin {
        std::shared_ptr<IPatience>& Patience;
        bool Publiee;
        ~Fin()
        {
            if (Publiee)
                GPatienceCourante = nullptr;
            Patience->Masquer();
        }
    } fin{patience, publier};
    if (publier)
        GPatienceCourante = patience.get();
    patience->Afficher();
    travail();
}

// ---- the message pump ----

// Tables are saved and restored around the pump only once the main window shows; each restoring
// matches its saving.
std::vector<bool> GPilesEmpilees;

// False both when there is no main window and while it is hidden.
bool FenetrePrincipaleAffichee()
{
    TEcranPrincipal* ecran = EcranPrincipal();
    return ecran != nullptr && ecran->isVisible();
}

// ---- the first instance's activation ----

std::unique_ptr<QLocalServer> GServeurActivation;

void MettreAuPremierPlan()
{
    TEcranPrincipal* ecran = EcranPrincipal();
    if (ecran == nullptr)
        return;
    // Clears the minimized flag alone, so a window that was maximized comes back maximized.
    if (ecran->isMinimized())
        ecran->setWindowState((ecran->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    ecran->show();
    // Raising changes the stacking order and activating asks for the keyboard focus; neither does
    // the work of the other.
    ecran->raise();
    ecran->activateWindow();
}

} // namespace

bool AffichageGraphiqueDisponible()
{
    // A platform named other than X is taken at its word.
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    const bool nommee = plateforme != nullptr && *plateforme != '\0';
    // Compares the first three characters, so a name with options after "xcb" is still tested as
    // X. "offscreen" is accepted here at once.
    if (nommee && std::strncmp(plateforme, "xcb", 3) != 0)
        return true;
    // An X display that does not answer (no server there, an ssh forwarding that failed, access refused)
    // would make the toolkit abort in English: it counts as none.
    if (VariableDefinie("DISPLAY")) {
        int ecran = 0;
        // xcb_connect returns a connection object even on failure, so the outcome is read with
        // xcb_connection_has_error and the object is released in both cases.
        xcb_connection_t* connexion = xcb_connect(std::getenv("DISPLAY"), &ecran);
        const bool joignable = xcb_connection_has_error(connexion) == 0;
        xcb_disconnect(connexion);
        if (joignable)
            return true;
    }
    // The toolkit goes to Wayland by itself only when no platform is named.
    return !nommee && VariableDefinie("WAYLAND_DISPLAY");
}

// Both dimensions must reach their minimum; a size exactly equal to it passes.
bool EcranSuffisant(const QSize& taille)
{
    return taille.width() >= LargeurEcranMinimale && taille.height() >= HauteurEcranMinimale;
}

bool VerifierEcran(const QSize& taille)
{
    if (EcranSuffisant(taille))
        return true;
    AfficherMessage(true,
                    TraduireCleFormat("VOK32ResolutionTropFaible", {taille.width(), taille.height(), "VOK", "2007",
                                                                   LargeurEcranMinimale, HauteurEcranMinimale}),
                    "", true, 0, BoutonsMessage::OK, 0);
    return false;
}

// Turns the message's button flags into a mask with one bit per dialog button code. Oui and Non
// give bits 1 and 3, so 2 + 8 = 10.
uint32_t BoutonsDialogue(uint8_t boutons)
{
    uint32_t r = 0;
    const auto ajouter = [&r](int code) { r |= 1u << code; };
    if (boutons & BoutonsMessage::Oui)
        ajouter(1);
    if (boutons & BoutonsMessage::OuiPourTous)
        ajouter(2);
    if (boutons & BoutonsMessage::Non)
        ajouter(3);
    if (boutons & BoutonsMessage::NonPourTous)
        ajouter(4);
    if (boutons & BoutonsMessage::Annuler)
        ajouter(5);
    // OK has two codes: 6 when Annuler is its sole companion, the bit of value 32 being left out
    // of the comparison, and 8 otherwise. OK with Annuler gives 32 + 64 = 96, OK alone 256.
    if (boutons & BoutonsMessage::OK)
        ajouter((boutons & ~32u) == (BoutonsMessage::OK | BoutonsMessage::Annuler) ? 6 : 8);
    if (boutons & BoutonRessayer)
        ajouter(7);
    return r;
}

int32_t AfficherMessageSkin(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                            uint8_t boutons, void* panneau, int32_t reserve1, int32_t reserve2, int32_t reserve3,
                            bool afficherMaintenant)
{
    // The answer given without asking when nothing is to be shown: OK for kinds 3 and 4, Oui for
    // the others, so the caller goes on as if the user had agreed.
    const int32_t defaut = (genre == 3 || genre == 4) ? ResultatMessage::OK : ResultatMessage::Oui;
    if (!afficher)
        return defaut;
    // The skinned boxes come with the dialogs; the default box shows the message meanwhile.
    return AfficherMessageParDefaut(afficher, texte, titre, genre, boutons, panneau, reserve1, reserve2, reserve3,
                                    afficherMaintenant);
}

bool AjouterFonctionsPersonnelParDefaut(bool)
{
    bool resultat = true;
    for (const char* nom : {"CPE", "Surveillants", "Conseiller d'orientation", "Encadrement social"}) {
        // A group that already exists is skipped, so a repeated call neither duplicates it nor
        // resets its rights. When all four exist the answer is true.
        if (ChercherGroupeDeNom(nom))
            continue;
        resultat = CreerGroupe(nom);
        if (resultat && ChercherGroupeDeNom(nom)) {
            // A copy of the row: the level and the cleared rights reach the table through
            // ModifierGroupe.
            GroupeUtilisateurs fonction = *TableGroupes();
            fonction.Niveau = NiveauModification; // a staff function
            std::memset(fonction.Droits, 0, sizeof fonction.Droits);
            resultat = ModifierGroupe(fonction);
        }
    }
    return resultat;
}

IPatience* PatienceCourante()
{
    return GPatienceCourante;
}

// The listening and the calling instance both build the name here and must get the same path. With
// XDG_RUNTIME_DIR at "/run/user/1000" the socket is in that folder; a value that is unset or not
// absolute gives the user's configuration folder.
std::string NomActivationInstance()
{
    fs::path dossier;
    if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d != nullptr && *d == '/')
        dossier = d;
    else
        dossier = DossierConfigurationUtilisateur();
    return (dossier / (NomInstanceProgramme("fr") + ".activation")).string();
}

void ActiverPremiereInstance(const std::string&, const std::string&)
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(NomActivationInstance()));
    // Waits two seconds at most for an instance that may be busy or gone, then gives up without a
    // message.
    if (!socket.waitForConnected(2000))
        return;
    socket.write("activer\n");
    // The event loop is not running in this instance yet, so the write has to be pushed out by
    // waiting for it.
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
}

void InscrireBlocPrincipal()
{
    VOK_UNITE_INSCRITE();
    CrochetsDuMessage().AfficherMessage = AfficherMessageSkin;
    CrochetsDuMessage().AfficherMessageParDefaut = AfficherMessageParDefaut;
    // The progress windows take the application's skin 1, none before the application object exists.
    CrochetsDeLaPatience().CreerPatience = [](const std::string& message, TQxPatienceOptions options) {
        return std::shared_ptr<IPatience>(std::make_shared<TQxSkinPatience>(
            message, options, TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinData(1) : nullptr));
    };
    // The kernel's warnings (a base's settings file held by another workstation) go to the same box.
    CrochetsDesFichiersBase().Avertir = [](const std::string& texte) {
        AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
    };

    CrochetsPatience& patience = CrochetsDeLaPatience();
    patience.Executer = [](const std::string& m, const std::function<void()>& t) { PatienceSkin(m, t, false); };
    patience.ExecuterAvecDonnee = [](const std::string& m, const std::function<void()>& t) {
        PatienceSkin(m, t, true);
    };
    // These copy the function held at this moment, so they must follow the assignment of Executer;
    // the same holds for Executer2AvecDonnee below.
    patience.Executer2 = patience.Executer;
    patience.Executer2Methode = patience.Executer;
    patience.Executer2AvecDonnee = [](const std::string& m, const TProcedureAvecDonnee& t, void* donnee) {
        // Capturing by reference is enough because PatienceSkin runs the work before it returns.
        PatienceSkin(m, [&] { t(donnee); }, false);
    };
    patience.Executer2MethodeAvecDonnee = patience.Executer2AvecDonnee;

    CrochetsUtilisateurs& utilisateurs = CrochetsDesUtilisateurs();
    utilisateurs.ApresGroupeAdministration = AjouterFonctionsPersonnelParDefaut;
    utilisateurs.ApresUtilisateursPredefinis = [](bool) {};

    CrochetsPompeMessages& pompe = CrochetsDeLaPompeMessages();
    pompe.Avant = [] {
        const bool empiler = FenetrePrincipaleAffichee();
        if (empiler)
            EmpilerToutesLesTables();
        // The decision is stored, not taken again in Apres. If the window appears between the two
        // calls, Apres finds false and does not restore tables that were not saved. A stack is
        // used because pumps can be nested.
        GPilesEmpilees.push_back(empiler);
    };
    pompe.Pompe = [] {
        // Until the main window shows, the pump lets no event through.
        if (FenetrePrincipaleAffichee())
            QCoreApplication::processEvents();
    };
    pompe.Apres = [] {
        // Without a matching Avant there is nothing to undo.
        if (GPilesEmpilees.empty())
            return;
        const bool empilee = GPilesEmpilees.back();
        GPilesEmpilees.pop_back();
        if (empilee)
            DepilerToutesLesTables();
    };
    pompe.ActivationPremiereInstance = ActiverPremiereInstance;

    CrochetsOuverture().ActualiserTitre = [] {
        if (TEcranPrincipal* ecran = EcranPrincipal())
            ecran->RafraichirTitre();
    };
}

// ---- the main block ----

namespace {

void CreerFichesResidentes()
{
    TApplicationVok& application = ApplicationVok();
    // Comes first: it is made the application's main form and is passed to the menu form.
    TEcranPrincipal* ecran = application.CreerFormulaire<TEcranPrincipal>();
    if (TApplication* app = Application())
        app->SetMainForm(ecran);
    // The main menu form: the window's menus, and the idle pass of the loop.
    TFicheMenus* menus = application.CreerFormulaire<TFicheMenus>(ecran);
    // The menu form is looked up at each idle pass instead of being captured, so the pass does
    // nothing when there is none.
    application.SurInactivite = [](TApplicationTarvesk&) {
        if (TFicheMenus* fiche = FicheMenus())
            fiche->PasseInactivite();
    };
    (void)menus;
    CreerFicheSelection();
    LierMenusOptions();
    QScreen* moniteur = ecran->screen() != nullptr ? ecran->screen() : QGuiApplication::primaryScreen();
    // Without a screen to measure, the small fonts are chosen.
    PetitesPolices = moniteur == nullptr || PolicesPetitesPourResolution(moniteur->logicalDotsPerInch());
}

// Listens for the activation that a second instance asks.
void EcouterActivation()
{
    const QString nom = QString::fromStdString(NomActivationInstance());
    // Only the instance holding the lock listens: a socket left by a process that died is stale.
    QLocalServer::removeServer(nom);
    GServeurActivation = std::make_unique<QLocalServer>();
    // Limits the socket to the same user. Qt applies this option when listening starts, so it must
    // be set before listen.
    GServeurActivation->setSocketOptions(QLocalServer::UserAccessOption);
    // A failure costs the activation alone; the program goes on.
    if (!GServeurActivation->listen(nom))
        return;
    QObject::connect(GServeurActivation.get(), &QLocalServer::newConnection, [] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = GServeurActivation->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                // The bytes are discarded: their arrival is the request, whatever they say.
                socket->readAll();
                MettreAuPremierPlan();
            });
        }
    });
}

} // namespace

int32_t ExecuterProgramme(const std::vector<std::string>& arguments)
{
    TApplication* app = Application();
    if (app == nullptr)
        return 1;
    app->Reprendre();
    FixerMotTitreMessage("VOK");

    TApplicationVok& application = ApplicationVok();
    application.Demarrer();
    // From here the application object's end runs on every way out, after the forms are gone.
    struct Fin {
        TApplicationVok& Application;
        ~Fin()
        {
            FermerApplicationALaSortie();
            // Closed before the application object ends, so a late request cannot call
            // MettreAuPremierPlan during the shutdown.
            GServeurActivation.reset();
            Application.Terminer();
            TerminerBlocsDeGrille();
        }
    } fin{application};
    if (application.CodeArret != 0)
        return application.CodeArret;

    QScreen* moniteur = QGuiApplication::primaryScreen();
    // Checked before the forms are created. VerifierEcran has already told the user about a small
    // screen, and the exit code stays 0.
    if (moniteur == nullptr || !VerifierEcran(moniteur->size()))
        return 0;
    if (QImage icone; LireImageRessource(TClasseGraphique::Icone, "IconeVOK", icone))
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icone)));

    // Must come before EcouterActivation, which removes the existing socket: without the lock, a
    // second instance would cut off the first one, still running.
    if (InstanceDejaLancee(NomInstanceProgramme("fr")))
        return 0;
    EcouterActivation();
    // At start only when the user asked for it, and silent when nothing is newer.
    VerifierMiseAJourDuProgramme(true);

    EcrireValeurSession("Chemin Executable", DossierProgramme());
    ExecuterSousPatience(TraduireCle("WinConstChargementEnCours"), CreerFichesResidentes);

    TEcranPrincipal* ecran = EcranPrincipal();
    if (ecran == nullptr)
        return 0;
    // Shown before the base is opened, so that the pump hooks find a visible window during the
    // opening and let events through.
    ecran->show();
    // Options start with "-"; the first other argument is the base, taken against the current folder.
    OuvrirBaseDeLaLigneDeCommande(arguments, true);
    ecran->RafraichirTitre();
    // Holds until the loop ends; the destructor of fin then closes everything down.
    application.Executer();
    return 0;
}
