#include "shell/WinMajFtp.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "shell/DossiersDeTest.h"
#include "shell/TableDesCommandes.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using vok::test::MessagesEnregistres;

// The update server as the tests see it: an FTP server on the loopback serving fixture listings (Debian's
// python3-pyftpdlib, which scripts/install-deps installs). Listings: vok/v13.0 in the Unix style, vok/v14.0
// in the style whose lines start with the date.
class ServeurFtpDeTest {
public:
    vok::test::DossierTemporaire Racine{"vok-ftp"};
    QProcess Processus;
    std::string Adresse;

    ServeurFtpDeTest()
    {
        fs::create_directories(Racine / "vok" / "v13.0");
        fs::create_directories(Racine / "vok" / "v14.0");
        vok::test::EcrireFichier(Racine / "vok" / "v13.0" / "liste.txt",
                                 "-rw-r--r--   1 ftp    ftp            5120 Feb 11 09:00 majftp.dll\n"
                                 "-rw-r--r--   1 ftp    ftp             999 Dec 24 10:20 vokfr1300506.zip\n"
                                 "-rw-r--r--   1 ftp    ftp         1234567 Mar 05 10:20 vokfr1300508.zip\n"
                                 "-rw-r--r--   1 ftp    ftp         7654321 Apr 06 10:20 vokfr1300508.zip\n");
        vok::test::EcrireFichier(Racine / "vok" / "v14.0" / "liste.txt",
                                 "12-24-06  09:00AM                  999 vokfr1400001.zip\n"
                                 "03-05-07  10:20AM              1234567 vokfr1400002.zip\n");
        const char* sources = std::getenv("VOK_TEST_SOURCE_DIR");
        if (sources == nullptr || !fs::exists("/usr/bin/python3"))
            return;
        // Debian's interpreter, where the package puts the library (not one found first on the PATH); in the
        // served folder, as the process's own may be a temporary folder another test removed.
        Processus.setWorkingDirectory(QString::fromStdString(Racine.Chemin().string()));
        Processus.start("/usr/bin/python3",
                        {QString::fromStdString((fs::path(sources) / "shell" / "serveur-ftp.py").string()),
                         QString::fromStdString(Racine.Chemin().string())});
        if (!Processus.waitForStarted(5000))
            return;
        while (Processus.state() == QProcess::Running && !Processus.canReadLine())
            Processus.waitForReadyRead(200);
        const QByteArray port = Processus.readLine().trimmed();
        if (!port.isEmpty())
            Adresse = "ftp://127.0.0.1:" + port.toStdString();
    }
    ~ServeurFtpDeTest()
    {
        // The server ends when its input closes.
        Processus.closeWriteChannel();
        if (!Processus.waitForFinished(5000))
            Processus.kill();
        Processus.waitForFinished(1000);
    }
    std::string Erreur() { return Processus.readAllStandardError().toStdString(); }
};

#define DEMARRER_SERVEUR(serveur)                                                                             \
    ServeurFtpDeTest serveur;                                                                                 \
    if (serveur.Adresse.empty())                                                                              \
        GTEST_SKIP() << "serveur FTP de test indisponible (python3-pyftpdlib, scripts/install-deps) : "      \
                     << serveur.Erreur();

// The program's registry in the test's user folders, for the session value; left as it was found.
class RegistreDeTest {
public:
    vok::test::DossiersUtilisateurDeTest Dossiers;
    RegistreDeTest()
    {
        TypeVersion version;
        InitialiserVersionDuProgramme(version);
        InitialiserRegistre(version);
    }
    ~RegistreDeTest()
    {
        if (!FAvait)
            LibererRegistre();
    }

private:
    bool FAvait = Registre() != nullptr;
};

// A server refusing every connection: nothing listens on port 1 of the loopback.
constexpr const char* ServeurMuet = "ftp://127.0.0.1:1";

// Both listing styles come over FTP, from the fallback server when the first one does not answer; the journal
// keeps the client's messages but never the password.
TEST(MiseAJourFtp, LesDeuxStylesDeListeArriventParFtp)
{
    DEMARRER_SERVEUR(serveur);
    TReglagesMiseAJour reglages;
    reglages.ServeurPrincipal = ServeurMuet;
    reglages.ServeurSecours = serveur.Adresse;
    reglages.Utilisateur = "anonymous";
    reglages.MotDePasse = "secret-du-compte";
    std::vector<std::string> journal;
    TSuiviTransfert suivi;
    suivi.Journal = [&journal](const std::string& ligne) { journal.push_back(ligne); };
    int attentes = 0;
    suivi.Patienter = [&attentes] { ++attentes; };
    std::string erreur;
    const auto unix = ChercherMiseAJour(reglages, "vok/v13.0", "vok", "fr", 1300507, &erreur, &suivi);
    ASSERT_TRUE(unix.has_value()) << erreur << "\n" << ::testing::PrintToString(journal);
    EXPECT_EQ(unix->Code, 1300508);
    EXPECT_EQ(unix->Date, "05/03");
    EXPECT_EQ(unix->TexteTaille, "   1234567");
    EXPECT_GT(attentes, 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Command Failure"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Command Success"), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "PASS ****"), journal.end());
    for (const std::string& ligne : journal)
        EXPECT_EQ(ligne.find("secret-du-compte"), std::string::npos) << ligne;

    const auto dateEnTete = ChercherMiseAJour(reglages, "vok/v14.0", "vok", "fr", 1300507, &erreur);
    ASSERT_TRUE(dateEnTete.has_value()) << erreur;
    EXPECT_EQ(dateEnTete->Code, 1400002);
    EXPECT_EQ(dateEnTete->Date, "05/03");
    EXPECT_EQ(dateEnTete->TexteTaille, "   1234567");
}

// What each state shows: the texts, the controls and the height.
TEST(EcranMaj, EtatsDeLaFenetre)
{
    TEcranMaj ecran(nullptr, "vok", "fr", 1300507, "https://maj.exemple.fr/ameliorations-vok.php");
    TMeilleureArchive archive;
    archive.Code = 1300508;
    archive.Date = "05/03";
    ecran.FixerArchive(archive);
    const struct {
        char Etat;
        int Hauteur;
        std::string Version;
        bool Date, Lien, Alerte, Bouton, Label4;
        int HautAlerte;
    } cas[] = {
        {'0', 64, TraduireCle("WinMajFtpRecherchePresenceFtp"), false, false, false, false, false, 100},
        {'1', 240, TraduireCle("FicMajFtpMiseAJaourDisponible") + "VOK 2007 V 0.5.8", true, true, true, true, true, 100},
        {'3', 187, TraduireCle("FicMajFtpMiseAJaourDisponible") + "VOK 2007 V 0.5.8", true, true, true, true, false, 100},
        {'2', 126, TraduireCle("WinMajFtpVousEtesDéjaEnPossession") + "VOK 2007", false, false, true, true, false, 38},
    };
    for (const auto& c : cas) {
        if (c.Etat == '2')
            ecran.FixerArchive(TMeilleureArchive{1300507, "", "", false});
        ecran.FixerEtat(c.Etat);
        EXPECT_EQ(ecran.height(), c.Hauteur) << c.Etat;
        EXPECT_EQ(ecran.AffVersion->text().toStdString(), c.Version) << c.Etat;
        EXPECT_EQ(!ecran.AffDateMaj->isHidden(), c.Date) << c.Etat;
        EXPECT_EQ(!ecran.LienHypertexte->isHidden(), c.Lien) << c.Etat;
        EXPECT_EQ(!ecran.AlerteMaj->isHidden(), c.Alerte) << c.Etat;
        EXPECT_EQ(!ecran.Button1->isHidden(), c.Bouton) << c.Etat;
        EXPECT_EQ(!ecran.Label4->isHidden(), c.Label4) << c.Etat;
        EXPECT_EQ(ecran.AlerteMaj->y(), c.HautAlerte) << c.Etat;
        // Every control shown lies within the window, and every text shown within its control.
        for (QWidget* w : ecran.findChildren<QWidget*>()) {
            if (w->isHidden())
                continue;
            EXPECT_LE(w->geometry().bottom(), c.Hauteur) << c.Etat << " " << w->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->wordWrap()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << c.Etat << " " << label->text().toStdString();
            }
        }
        const QImage image = vok::test::Capturer(ecran, QStringLiteral("maj-etat-%1").arg(QChar(c.Etat)));
        // The version line is drawn, from the left margin.
        const QRect encre = vok::test::EtendueEncre(image, image.pixelColor(2, 2), ecran.AffVersion->geometry());
        EXPECT_FALSE(encre.isEmpty()) << c.Etat;
        EXPECT_LT(encre.left(), ecran.AffVersion->x() + 4) << c.Etat;
    }
    EXPECT_EQ(ecran.Button1->x(), 408);
    ecran.FixerArchive(archive);
    ecran.FixerEtat('3');
    EXPECT_EQ(ecran.AffDateMaj->text().toStdString(), TraduireCle("WinMajFtpUnenouvellemiseàjourestdisponible") +
                                                          "05/03" + TraduireCle("WinMajFtpSurLeSite"));
    // Nothing installs: no button says so.
    for (QPushButton* bouton : ecran.findChildren<QPushButton*>())
        EXPECT_EQ(bouton, ecran.Button1);
}

// The link opens the improvements page in the user's language, a web page only; the check box keeps the
// user's choice as the session value; the journal keeps its last lines.
TEST(EcranMaj, LienCaseAAcocherEtJournal)
{
    RegistreDeTest registre;
    const struct {
        const char* Page;
        const char* Adresse;
    } pages[] = {{"https://maj.exemple.fr/ameliorations-vok.php", "https://maj.exemple.fr/ameliorations-vok.php?lg=fr"},
                 {"https://maj.exemple.fr/a.php?lg=en&x=1", "https://maj.exemple.fr/a.php?x=1&lg=fr"},
                 {"", ""},
                 {"file:///etc/passwd", ""},
                 {"javascript:alert(1)", ""}};
    for (const auto& p : pages) {
        TEcranMaj ecran(nullptr, "vok", "fr", 1300507, p.Page);
        EXPECT_EQ(ecran.AdresseAmeliorations().toString().toStdString(), p.Adresse) << p.Page;
        ecran.FixerEtat('3');
        EXPECT_EQ(!ecran.LienHypertexte->isHidden(), *p.Adresse != '\0') << p.Page;
    }

    TEcranMaj ecran(nullptr, "vok", "fr", 1300507, "https://maj.exemple.fr/ameliorations-vok.php");
    ecran.FixerEtat('3');
    std::vector<QUrl> ouvertes;
    ecran.OuvrirUrl = [&ouvertes](const QUrl& adresse) {
        ouvertes.push_back(adresse);
        return true;
    };
    ecran.show();
    QTest::mouseClick(ecran.LienHypertexte, Qt::LeftButton);
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(ouvertes[0].toString().toStdString(), "https://maj.exemple.fr/ameliorations-vok.php?lg=fr");

    EXPECT_FALSE(ecran.AlerteMaj->isChecked()) << "valeur absente : pas d'alerte";
    QTest::mouseClick(ecran.AlerteMaj, Qt::LeftButton, {}, QPoint(6, ecran.AlerteMaj->height() / 2));
    EXPECT_EQ(LireValeurSession(ValeurMajAutomatique), "1");
    QTest::mouseClick(ecran.AlerteMaj, Qt::LeftButton, {}, QPoint(6, ecran.AlerteMaj->height() / 2));
    EXPECT_EQ(LireValeurSession(ValeurMajAutomatique), " ");
    EcrireValeurSession(ValeurMajAutomatique, "1");
    EXPECT_TRUE(TEcranMaj(nullptr, "vok", "fr", 1300507, "").AlerteMaj->isChecked());

    for (int i = 1; i <= 201; ++i)
        ecran.AjouterAuJournal(std::to_string(i));
    EXPECT_EQ(ecran.Journal().size(), 201u);
    ecran.AjouterAuJournal("202");
    ASSERT_EQ(ecran.Journal().size(), 152u);
    EXPECT_EQ(ecran.Journal().front(), "51");
    EXPECT_EQ(ecran.Journal().back(), "202");
}

// The check as the program runs it, against the loopback server, the settings in the user's folder.
class VerificationMiseAJour : public ::testing::Test {
protected:
    RegistreDeTest registre;
    vok::test::DossiersUtilisateurDeTest& dossiers = registre.Dossiers;
    MessagesEnregistres messages;

    void Configurer(const std::string& principal, const std::string& secours = "")
    {
        fs::create_directories(dossiers.Config());
        vok::test::EcrireFichier(dossiers.Config() / "mise-a-jour.txt",
                                 "serveur-principal=" + principal + "\nserveur-secours=" + secours + "\n");
    }

    struct Vue {
        int Fenetres = 0;
        char Etat = 0;
        std::string Version;
        bool Alerte = false;
    };
    // Runs the check; each window shown is read, then closed by its button.
    Vue Verifier(bool automatique, int32_t majeur = 13, int32_t mineur = 0, int32_t release = 5)
    {
        Vue vue;
        vue.Fenetres = vok::test::RepondreAuxModales(
            [&] { VerifierMiseAJour(automatique, "vok", "fr", majeur, mineur, release, 7); },
            [&vue](QWidget& modale) {
                auto* ecran = qobject_cast<TEcranMaj*>(&modale);
                if (ecran == nullptr) {
                    ADD_FAILURE() << modale.metaObject()->className();
                    modale.close();
                    return;
                }
                vue.Etat = ecran->Etat();
                vue.Version = ecran->AffVersion->text().toStdString();
                vue.Alerte = ecran->AlerteMaj->isChecked();
                QTest::mouseClick(ecran->Button1, Qt::LeftButton);
            });
        return vue;
    }
};

TEST_F(VerificationMiseAJour, AuDemarrageSeulementSiDemandeEtSeulementPourDuNouveau)
{
    DEMARRER_SERVEUR(serveur);
    Configurer(serveur.Adresse);
    // Not asked (missing value, a space): nothing, the server not even asked.
    for (const char* valeur : {"", " "}) {
        EcrireValeurSession(ValeurMajAutomatique, valeur);
        EXPECT_EQ(Verifier(true).Fenetres, 0) << '"' << valeur << '"';
    }
    EcrireValeurSession(ValeurMajAutomatique, "1");
    const Vue nouvelle = Verifier(true);
    EXPECT_EQ(nouvelle.Fenetres, 1);
    EXPECT_EQ(nouvelle.Etat, '1');
    EXPECT_EQ(nouvelle.Version, TraduireCle("FicMajFtpMiseAJaourDisponible") + "VOK 2007 V 0.5.8");
    EXPECT_TRUE(nouvelle.Alerte);
    // Up to date: the check at start says nothing.
    EXPECT_EQ(Verifier(true, 13, 0, 9).Fenetres, 0);
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

TEST_F(VerificationMiseAJour, SurDemandeLaFenetreDitCeQuIlEnEst)
{
    DEMARRER_SERVEUR(serveur);
    Configurer(ServeurMuet, serveur.Adresse);
    const Vue nouvelle = Verifier(false);
    EXPECT_EQ(nouvelle.Etat, '3');
    EXPECT_FALSE(nouvelle.Alerte);
    const Vue aJour = Verifier(false, 13, 0, 9);
    EXPECT_EQ(aJour.Fenetres, 1);
    EXPECT_EQ(aJour.Etat, '2');
    EXPECT_EQ(aJour.Version, TraduireCle("WinMajFtpVousEtesDéjaEnPossession") + "VOK 2007");
    EXPECT_EQ(messages.Nombre(), 0u);
}

// No listing from either server: the user is told, at start too, and the program goes on.
TEST_F(VerificationMiseAJour, SansListeLUtilisateurEstPrevenu)
{
    EcrireValeurSession(ValeurMajAutomatique, "1");
    Configurer(ServeurMuet, ServeurMuet);
    for (bool automatique : {true, false}) {
        messages.Effacer();
        EXPECT_EQ(Verifier(automatique).Fenetres, 0);
        ASSERT_EQ(messages.Nombre(), 1u) << automatique;
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinMajFtpVerifiezLEtat"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinMajFtpImpossibleAccederServeur"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    }
    // No server set: nothing at all, and the menu's command greyed.
    fs::remove(dossiers.Config() / "mise-a-jour.txt");
    messages.Effacer();
    EXPECT_EQ(Verifier(false).Fenetres, 0);
    EXPECT_EQ(messages.Nombre(), 0u);
    InscrireMiseAJour();
    EXPECT_FALSE(TableDesCommandes().Disponible("CmdTelechargerUneMiseAjour"));
    Configurer(ServeurMuet);
    InscrireMiseAJour();
    EXPECT_TRUE(TableDesCommandes().Disponible("CmdTelechargerUneMiseAjour"));
    EXPECT_TRUE(TableDesCommandes().Disponible("TelechargerUneMiseAJour1"));
    // A modified base is saved first: the command says so and asks no server.
    EntreeFichierBase(0).SetModifie(true);
    messages.Effacer();
    EXPECT_TRUE(TableDesCommandes().Executer("CmdTelechargerUneMiseAjour", nullptr));
    EntreeFichierBase(0).SetModifie(false);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicMenusEnregistrezAvantMiseAJourFTP"));
    fs::remove(dossiers.Config() / "mise-a-jour.txt");
    InscrireMiseAJour();
}

} // namespace
