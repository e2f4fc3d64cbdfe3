/*
 * Looks for a newer version of the program on the configured server and shows the outcome in one
 * window, whose state character selects its texts, controls and height. A check reads the
 * settings, shows the window in state '0' while the search runs, hides it, then opens it again as
 * a modal dialog if there is something to tell. The found archive must be stored before the state
 * is set, since the texts are built from it. The menu command registered at the end runs the same
 * check on demand, once the current base has no unsaved changes.
 */
#include "shell/WinMajFtp.h"
#include "framework/base/Crochets.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "shell/EcranPrincipal.h"
#include "shell/TableDesCommandes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QUrlQuery>
#include <QtGui/QDesktopServices>
#include <QtGui/QFont>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <utility>

namespace {

QString Texte(const std::string& texte)
{
    return QString::fromStdString(texte);
}

constexpr int Marge = 12;
constexpr int GaucheBouton = 408;
constexpr int HautAlerte = 100;
constexpr int HautAlerteAJour = 38;

// Makes a label across the window between the two margins: 500 - 2 * 12 = 476 wide. The parent
// owns it.
QLabel* Etiquette(QWidget* parent, const char* nom, int haut, int hauteur = 18)
{
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    label->setGeometry(Marge, haut, TEcranMaj::Largeur - 2 * Marge, hauteur);
    return label;
}

// Whether the update command is offered: read once at start, as the shipped settings do not change while
// the program runs.
bool GServeurConfigure = false;

} // namespace

TEcranMaj::TEcranMaj(QWidget* owner, std::string produit, std::string langue, int64_t codeProgramme,
                     std::string pageAmeliorations)
    : QDialog(owner), FProduit(std::move(produit)), FLangue(std::move(langue)), FPage(std::move(pageAmeliorations))
{
    setObjectName("EcranMaj");
    // Until FixerArchive replaces it, the archive holds the running program's own code, which is
    // the version that state '2' names.
    FArchive.Code = codeProgramme;
    setWindowTitle(Texte(TraduireCle("WinMajFtpMiseAJourAutomatique")));

    AffVersion = Etiquette(this, "AffVersion", 10, 20);
    QFont gras = AffVersion->font();
    gras.setBold(true);
    AffVersion->setFont(gras);
    AffDateMaj = Etiquette(this, "AffDateMaj", 34);
    LienHypertexte = Etiquette(this, "LienHypertexte", 56);
    LienHypertexte->setText(Texte(TraduireCle("WinMajFtpVoirLesAméliorations")));
    LienHypertexte->setStyleSheet("color: #0000ff;");
    LienHypertexte->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so the link's hover and click are handled in eventFilter.
    LienHypertexte->installEventFilter(this);

    AlerteMaj = new QCheckBox(this);
    AlerteMaj->setObjectName("AlerteMaj");
    AlerteMaj->setText(Texte(TraduireCle("WinMajFtpMePrévenirDesMAJ")));
    AlerteMaj->setGeometry(Marge, HautAlerte, Largeur - 2 * Marge, 20);
    AlerteMaj->setChecked(LireValeurSession(ValeurMajAutomatique) == "1");
    // Only the user's click writes the choice, as the mouse's release did.
    connect(AlerteMaj, &QCheckBox::clicked, this, [this] { AlerteMajMouseUp(); });

    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setText(Texte(TraduireCle("FicMajFtpAnnuler")));
    Button1->setGeometry(GaucheBouton, 0, 80, 25);
    Button1->setDefault(true);
    // Closes the dialog and ends exec with this result.
    connect(Button1, &QPushButton::clicked, this, [this] { done(ResultatMessage::Non); });

    Label4 = Etiquette(this, "Label4", 132, 36);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setText(Texte(TraduireCle("WinMajFtpLaMAJPossibleAPartirDeLaCommande")));

    OuvrirUrl = [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
    // Comes last, because FixerEtat touches the labels, the check box and the button created
    // above.
    FixerEtat('0');
}

void TEcranMaj::FixerEtat(char etat)
{
    FEtat = etat;
    // States '1' and '3' share their texts and differ in height and in Label4, which only '1'
    // shows.
    const bool disponible = etat == '1' || etat == '3';
    int hauteur = HauteurRecherche;
    AffDateMaj->clear();
    if (etat == '0') {
        AffVersion->setText(Texte(TraduireCle("WinMajFtpRecherchePresenceFtp")));
    } else if (disponible) {
        AffVersion->setText(Texte(TraduireCle("FicMajFtpMiseAJaourDisponible") +
                                  TexteVersionDisponible(FProduit, FArchive.Code)));
        AffDateMaj->setText(Texte(TraduireCle("WinMajFtpUnenouvellemiseàjourestdisponible") + FArchive.Date +
                                  TraduireCle("WinMajFtpSurLeSite")));
        hauteur = etat == '1' ? HauteurDisponible : HauteurDisponibleSurDemande;
    } else {
        // Any state other than '0', '1' and '3' lands here and is laid out as up to date, at
        // height 126.
        AffVersion->setText(Texte(TraduireCle("WinMajFtpVousEtesDéjaEnPossession") +
                                  LibelleProduit(FProduit, FArchive.Code, '2')));
        hauteur = HauteurAJour;
    }
    AffDateMaj->setVisible(disponible);
    // Without a page set there is nothing to open.
    LienHypertexte->setVisible(disponible && AdresseAmeliorations().isValid());
    Label4->setVisible(etat == '1');
    AlerteMaj->setVisible(etat != '0');
    // State '2' has no date or link, so the box moves up from 100 to 38 to fit the shorter window.
    AlerteMaj->move(Marge, etat == '2' ? HautAlerteAJour : HautAlerte);
    Button1->setVisible(etat != '0');
    // At the bottom right of each height.
    Button1->move(GaucheBouton, hauteur - 36);
    setFixedSize(Largeur, hauteur);
}

void TEcranMaj::AjouterAuJournal(const std::string& ligne)
{
    // The size is tested before the new line goes in, so the journal can reach 201 lines. The next
    // call drops the oldest 50 and adds one, which leaves 152.
    if (FJournal.size() > LignesJournal)
        FJournal.erase(FJournal.begin(), FJournal.begin() + LignesRetirees);
    FJournal.push_back(ligne);
}

QUrl TEcranMaj::AdresseAmeliorations() const
{
    // StrictMode makes a malformed address invalid instead of letting Qt repair it. The invalid
    // QUrl returned below also hides the link in FixerEtat.
    QUrl adresse(Texte(FPage), QUrl::StrictMode);
    // Only a web page: the desktop would open any other kind of address with whatever program it chose.
    if (FPage.empty() || !adresse.isValid() || (adresse.scheme() != "https" && adresse.scheme() != "http"))
        return {};
    QUrlQuery requete(adresse);
    // Any language already in the page's query is replaced, not doubled: with French, "lg=en&v=2"
    // becomes "v=2&lg=fr".
    requete.removeAllQueryItems("lg");
    requete.addQueryItem("lg", Texte(FLangue));
    adresse.setQuery(requete);
    return adresse;
}

bool TEcranMaj::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == LienHypertexte) {
        const auto souligner = [this](bool oui) {
            QFont police = LienHypertexte->font();
            police.setUnderline(oui);
            LienHypertexte->setFont(police);
        };
        switch (evenement->type()) {
        case QEvent::Enter:
            souligner(true);
            break;
        case QEvent::Leave:
            souligner(false);
            break;
        // The address is rebuilt at the click and checked again. OuvrirUrl is a public member that
        // may have been emptied, and calling an empty std::function would throw.
        case QEvent::MouseButtonRelease:
            if (const QUrl adresse = AdresseAmeliorations(); adresse.isValid() && OuvrirUrl)
                OuvrirUrl(adresse);
            // The release is consumed here; the hover events go on to the label's normal handling.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void TEcranMaj::AlerteMajMouseUp()
{
    // The constructor ticks the box only for "1", so the space reads back as unticked.
    EcrireValeurSession(ValeurMajAutomatique, AlerteMaj->isChecked() ? "1" : " ");
}

void VerifierMiseAJour(bool automatique, const std::string& produit, const std::string& langue, int32_t majeur,
                       int32_t mineur, int32_t release, int32_t build)
{
    // Tested before the settings are read, so a start without the user's consent costs one session
    // lookup.
    if (automatique && LireValeurSession(ValeurMajAutomatique) != "1")
        return;
    const TReglagesMiseAJour reglages = LireReglagesMiseAJour();
    if (!reglages.Configure())
        return;
    const int64_t code = CodeVersion(majeur, mineur, release, build);
    TEcranMaj ecran(EcranPrincipal(), produit, langue, code, reglages.PageAmeliorations);
    // Shown, not modal, while the listing comes; the program takes no input meanwhile.
    ecran.show();
    // Lets the window paint before the search begins. User input is left in the queue, so nobody
    // can close the window or start a second check from inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    TSuiviTransfert suivi;
    // The callbacks hold a reference to the window on this stack frame, so they must not be kept
    // beyond this call.
    suivi.Journal = [&ecran](const std::string& ligne) { ecran.AjouterAuJournal(ligne); };
    suivi.Patienter = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    std::string erreur;
    const std::optional<TMeilleureArchive> archive =
        ChercherMiseAJour(reglages, DossierDesMisesAJour(produit, majeur, mineur), produit, langue, code, &erreur,
                          &suivi);
    // Hidden on every outcome, so the failure message appears without the search window, and exec
    // can show the dialog again as modal.
    ecran.hide();
    if (!archive) {
        ecran.AjouterAuJournal(erreur);
        AfficherMessage(true, TraduireCle("WinMajFtpVerifiezLEtat"), TraduireCle("WinMajFtpImpossibleAccederServeur"),
                        true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return;
    }
    // Only a strictly greater code counts as newer; an equal one means up to date.
    if (archive->Code > code) {
        // Must precede FixerEtat, which reads the archive's code and date for its texts.
        ecran.FixerArchive(*archive);
        ecran.FixerEtat(automatique ? '1' : '3');
    } else if (!automatique) {
        // The archive is deliberately not stored here, so the text names the running version.
        ecran.FixerEtat('2');
    } else {
        return;
    }
    ecran.exec();
}

void VerifierMiseAJourDuProgramme(bool automatique)
{
    TypeVersion version;
    InitialiserVersionDuProgramme(version);
    VerifierMiseAJour(automatique, "vok", "fr", static_cast<int32_t>(version.Majeure),
                      static_cast<int32_t>(version.Mineure), static_cast<int32_t>(version.Revision),
                      static_cast<int32_t>(version.Construction));
}

void InscrireMiseAJour()
{
    VOK_UNITE_INSCRITE();
    // Read before the command is registered, because its availability test only returns this saved
    // flag.
    GServeurConfigure = LireReglagesMiseAJour().Configure();
    // The message of a base written by a later version points at the command only when it works.
    TelechargementMiseAJourPropose = GServeurConfigure;
    TCommande commande;
    commande.Executer = [](TQxMenuItem*) {
        // With unsaved changes in the base, the user is asked to save first and no check is made.
        if (EntreeFichierBase(0).Modifie()) {
            AfficherMessage(true, TraduireCle("FicMenusEnregistrezAvantMiseAJourFTP"), "", true, 0,
                            BoutonsMessage::OK, 0);
            return;
        }
        VerifierMiseAJourDuProgramme(false);
    };
    commande.Disponible = DisponibleSous("un serveur de mise à jour nommé dans les réglages", [] { return GServeurConfigure; });
    // Both menu items get their own copy of the same command.
    for (const char* nom : {"CmdTelechargerUneMiseAjour", "TelechargerUneMiseAJour1"})
        TableDesCommandes().Inscrire(nom, commande);
}
