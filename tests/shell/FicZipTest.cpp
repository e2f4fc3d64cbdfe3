#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/WinEnvoiBaseAssistance.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "platform/ArchiveZip.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/EcritureSure.h"
#include "platform/RegistryStore.h"
#include "publication/ParametresSmtp.h"
#include "settings/InfosBase.h"
#include "shell/CommandesFichier.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicAffEnvoiBaseAssistance.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/Ficzip.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ServeurSmtpDeTest.h"
#include "support/TemporairesMorts.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace fic_zip_test {

using vok::test::DossiersUtilisateurDeTest;
using vok::test::GardeEmplacementBase;
using vok::test::LireFichier;
using vok::test::MessagesEnregistres;
using vok::test::NomsDuDossier;
using vok::test::RepondreAuxModales;

std::vector<std::string> MembresZip(const fs::path& zip)
{
    TLecteurZip lecteur;
    std::vector<std::string> noms;
    if (lecteur.Ouvrir(zip) == EtatArchive::Lue)
        for (const TMembreArchive& m : lecteur.Membres())
            noms.push_back(m.Nom);
    return noms;
}

// The main window as the start-up makes it, in folders of the test's own, with the user at the message box
// and at the file dialogs.
class FicZipTest : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    MessagesEnregistres messages;
    GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;
    fs::path bases;
    // What the file dialogs are answered, in order ("" cancels, "*" takes the name proposed).
    std::vector<std::string> fichiersChoisis;
    std::vector<QString> titresDialogues;
    std::vector<QString> fichiersProposes;

    FicZipTest()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        bases = dossiers.Dossier / "bases";
        fs::create_directories(bases);
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1000, 700);
        ecran->show();
        menus->PasseInactivite();
    }
    ~FicZipTest() override { vok::test::FermerFenetrePrincipale(menus, ecran); }
    std::string Chemin(const std::string& nom) const { return (bases / nom).string(); }
    // A base file written as the program writes one, in another slot.
    void EcrireBase(const std::string& chemin)
    {
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    // Runs the action, answering each file dialog with the next chosen name as a user types it.
    int AvecDialogues(const std::function<void()>& action)
    {
        return RepondreAuxModales(action, [this](QWidget& modale) {
            auto* dialogue = qobject_cast<QFileDialog*>(&modale);
            if (dialogue == nullptr) {
                modale.close();
                return;
            }
            titresDialogues.push_back(dialogue->windowTitle());
            fichiersProposes.push_back(dialogue->selectedFiles().value(0));
            const std::string nom = fichiersChoisis.empty() ? std::string() : fichiersChoisis.front();
            if (!fichiersChoisis.empty())
                fichiersChoisis.erase(fichiersChoisis.begin());
            if (nom.empty()) {
                dialogue->reject();
                return;
            }
            auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(saisie, nullptr);
            QTest::qWait(100);
            if (nom != "*")
                saisie->setText(QString::fromStdString(nom));
            QTest::keyClick(saisie, Qt::Key_Return);
        });
    }
    struct ReglagesDialogue {
        QString Titre, Filtre, Extension;
        bool operator==(const ReglagesDialogue&) const = default;
    };
    static std::pair<ReglagesDialogue, ReglagesDialogue> Reglages()
    {
        const TDialogueFichier& o = FicheGlobale().OpenDialogVok;
        const TDialogueFichier& e = FicheGlobale().SaveDialogVOK;
        return {{o.Titre, o.Filtre, o.ExtensionParDefaut}, {e.Titre, e.Filtre, e.ExtensionParDefaut}};
    }
};

TEST_F(FicZipTest, CompactingAndRestoringFromTheFileMenu)
{
    const std::string college = Chemin("College.vok");
    EcrireBase(college);
    // The settings file as the program itself names and writes it when the base is saved and closed.
    ASSERT_TRUE(OuvrirBaseDepuisLesMenus(college));
    ASSERT_TRUE(EnregistrerBase(true));
    FermerBase();
    const std::string base = LireFichier(college);
    const fs::path cfg = NomConfigurationDe(college);
    EXPECT_EQ(cfg, bases / "College.CFG");
    const std::string reglages = LireFichier(cfg);
    ASSERT_FALSE(reglages.empty());
    const fs::path zip = bases / "College.ZIP";
    const auto avant = Reglages();
    struct Cas {
        const char* Quoi;
        bool AvecCfg;
        bool ZipExistant;
        int32_t Reponse;
        std::vector<std::string> Choix;
        bool Resultat;
        std::vector<std::string> Membres; // empty: the old zip (or none) stays
    };
    const std::vector<Cas> cas = {
        {"avec .CFG", true, false, ResultatMessage::OK, {college, "*"}, true, {"College.vok", "College.CFG"}},
        {"sans .cfg", false, false, ResultatMessage::OK, {college, "*"}, true, {"College.vok"}},
        {"zip existant, Non", true, true, ResultatMessage::Non, {college, "*"}, false, {}},
        {"zip existant, Oui", true, true, ResultatMessage::Oui, {college, "*"}, true, {"College.vok", "College.CFG"}},
        {"base abandonnée", true, false, ResultatMessage::OK, {""}, false, {}},
        {"zip abandonné", true, false, ResultatMessage::OK, {college, ""}, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        fs::remove(zip);
        fs::remove(cfg);
        if (c.AvecCfg)
            vok::test::EcrireFichier(cfg, reglages);
        if (c.ZipExistant)
            vok::test::EcrireFichier(zip, "ancienne archive");
        messages.Effacer();
        messages.Reponses = {c.Reponse};
        fichiersChoisis = c.Choix;
        fichiersProposes.clear();
        titresDialogues.clear();
        bool resultat = false;
        AvecDialogues([&] { resultat = CompacterDecompacter(true, false); });
        EXPECT_EQ(resultat, c.Resultat);
        EXPECT_EQ(Reglages(), avant) << "les dialogues partagés sont remis";
        if (c.Choix.size() == 2) {
            ASSERT_EQ(fichiersProposes.size(), 2u);
            EXPECT_EQ(fichiersProposes[1].toStdString(), zip.string()) << "le zip proposé";
            EXPECT_EQ(titresDialogues, (std::vector<QString>{TexteTraduit("FicZipChoixBaseArchiver"),
                                                             TexteTraduit("FicZipChoixRepertoire")}));
        }
        if (c.ZipExistant)
            EXPECT_TRUE(messages.Contient(TraduireCle("FicZipSurDisqueDesirezEcraser")));
        if (c.Membres.empty()) {
            EXPECT_EQ(fs::exists(zip), c.ZipExistant);
            if (c.ZipExistant)
                EXPECT_EQ(LireFichier(zip), "ancienne archive");
            continue;
        }
        EXPECT_EQ(MembresZip(zip), c.Membres);
        TLecteurZip lecteur;
        ASSERT_EQ(lecteur.Ouvrir(zip), EtatArchive::Lue);
        EXPECT_EQ(lecteur.Lire(0, 1 << 30).value_or(""), base);
    }

    // The program's own archive restored from the menu into Copie.VOK: the base and its settings file come
    // back byte for byte under the names the program reads, and the base is opened.
    vok::test::EcrireFichier(cfg, reglages);
    fichiersChoisis = {college, "*"};
    AvecDialogues([&] { CompacterDecompacter(true, false); });
    ASSERT_EQ(MembresZip(zip), (std::vector<std::string>{"College.vok", "College.CFG"}));
    messages.Effacer();
    fichiersChoisis = {zip.string(), Chemin("Copie.VOK")};
    fichiersProposes.clear();
    AvecDialogues([&] { menus->Element("Recuprerunebasecompacte1")->OnClick(); });
    ASSERT_EQ(fichiersProposes.size(), 2u);
    // The zip path less its extension, with the suffix of the language module (the dialog adds ".VOK").
    EXPECT_EQ(fichiersProposes[1].toStdString(), Chemin("College") + TraduireCle("FicZipArchive") + ".VOK");
    EXPECT_EQ(LireFichier(bases / "Copie.VOK"), base);
    EXPECT_EQ(LireFichier(bases / "Copie.CFG"), reglages);
    EXPECT_EQ(NomConfigurationDe(Chemin("Copie.VOK")), (bases / "Copie.CFG").string());
    EXPECT_FALSE(fs::exists(bases / "Copie.cfg"));
    EXPECT_EQ(BaseRestauree(), Chemin("Copie.VOK"));
    EXPECT_TRUE(BaseChargee(0));
    EXPECT_EQ(NomBaseCourante(), Chemin("Copie.VOK"));
    EXPECT_EQ(Reglages(), avant);

    // Cancelled at either dialog: nothing written, no base named.
    const auto avantAnnulation = NomsDuDossier(bases);
    for (const std::vector<std::string>& choix : {std::vector<std::string>{""}, {zip.string(), ""}}) {
        fichiersChoisis = choix;
        bool resultat = true;
        AvecDialogues([&] { resultat = CompacterDecompacter(false, false); });
        EXPECT_FALSE(resultat);
        EXPECT_TRUE(BaseRestauree().empty());
        EXPECT_EQ(NomsDuDossier(bases), avantAnnulation);
        EXPECT_EQ(Reglages(), avant);
    }
}

TEST_F(FicZipTest, AFailedRestorationIsToldAndOpensNothing)
{
    const std::string college = Chemin("College.vok");
    EcrireBase(college);
    const fs::path cible = dossiers.Dossier / "cible";
    fs::create_directories(cible);
    ASSERT_EQ(EcrireArchiveZip(bases / "Bonne.ZIP", {{"College.VOK", college}}, 1 << 30), EtatArchive::Lue);
    ASSERT_EQ(EcrireArchiveZip(bases / "Evasion.ZIP", {{"College.VOK", college}, {"..\\x", college}}, 1 << 30),
              EtatArchive::Lue);
    const std::string bonne = LireFichier(bases / "Bonne.ZIP");
    vok::test::EcrireFichier(bases / "Tronquee.ZIP", bonne.substr(0, bonne.size() / 2));
    struct Cas {
        const char* Zip;
        bool DossierRefuse;
        std::string Attendu;
    };
    const Cas cas[] = {
        {"Evasion.ZIP", false, "..\\x"},
        {"Tronquee.ZIP", false, "Tronquee.ZIP"},
        {"Bonne.ZIP", true, "Copie.VOK"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Zip);
        messages.Effacer();
        fichiersChoisis = {Chemin(c.Zip), (cible / "Copie.VOK").string()};
        // A folder that refuses new files (permission denied), injected so that it holds under any user.
        std::optional<PanneFichierGuard> refus;
        if (c.DossierRefuse)
            refus.emplace(PanneFichier{OperationFichier::Ouvrir, 1, EACCES});
        AvecDialogues([&] { CmdRecupererBaseCompacteeClick(nullptr); });
        refus.reset();
        ASSERT_EQ(messages.Nombre(), 1u) << ::testing::PrintToString(messages.Textes());
        EXPECT_EQ(messages.Recus[0].Genre, GenreMessage::Alerte);
        EXPECT_NE(messages.Recus[0].Texte.find(c.Attendu), std::string::npos) << messages.Recus[0].Texte;
        EXPECT_TRUE(BaseRestauree().empty());
        EXPECT_FALSE(BaseChargee(0));
        EXPECT_TRUE(fs::is_empty(cible));
    }
}

TEST_F(FicZipTest, TheOpenBaseModifiedIsOfferedForSavingBeforeItIsCompacted)
{
    const std::string college = Chemin("College.vok");
    EcrireBase(college);
    ASSERT_TRUE(OuvrirBaseDepuisLesMenus(college));
    EntreeFichierBase(0).SetModifie(true);
    messages.Effacer();
    messages.Repondre({ResultatMessage::Oui});
    fichiersChoisis = {college, "*"};
    bool resultat = false;
    AvecDialogues([&] { resultat = CompacterDecompacter(true, false); });
    EXPECT_TRUE(resultat);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicZipDesirezEnregistrerBase")));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    EXPECT_EQ(MembresZip(bases / "College.ZIP").front(), "College.vok");
}

TEST_F(FicZipTest, TheProgressWindowHoldsTheProgramWhileItShowsAndIsFreedAfter)
{
    QPointer<TFicheZip> fiche;
    {
        TFicheZipAffichee affichee(TexteTraduit("FicZipDecompactageBaseCours"));
        fiche = &affichee.Fiche();
        EXPECT_TRUE(fiche->isVisible());
        EXPECT_EQ(fiche->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(fiche->PanelMessage->text(), TexteTraduit("FicZipDecompactageBaseCours"));
        EXPECT_FALSE(fiche->Image1->pixmap().isNull());
        fiche->StatusBar(140);
        EXPECT_EQ(fiche->ProgressBar1->Value(), 100);
        EXPECT_EQ(QApplication::activeModalWidget(), fiche.data());
    }
    EXPECT_TRUE(fiche.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- sending a base to the support service ----

class EnvoiAssistanceTest : public FicZipTest {
protected:
    // The dialog filled as a user would, each field typed in.
    static void Remplir(TFicheEnvoieBaseAsssitance& f, const std::string& base)
    {
        f.EditNomFichier->setText(QString::fromStdString(base));
        f.ValiderNomFichier();
        f.MemoDescription->setPlainText(QStringLiteral("La base a < 3 cours.\nDepuis hier."));
        f.EditNomEtablissement->setText(QStringLiteral("Collège Jean Moulin"));
        f.EditNomExpediteur->setText(QStringLiteral("M. Martin"));
        f.EditTelephone->setText(QStringLiteral("01 02 03 04 05"));
        f.EditTelephoneExit();
        f.EditEmailDest->setText(QStringLiteral("assistance@exemple.fr"));
    }
};

TEST_F(EnvoiAssistanceTest, EachMissingDetailKeepsTheDialogOpenWithTheFocusOnIt)
{
    const std::string college = Chemin("College.vok");
    EcrireBase(college);
    struct Cas {
        const char* Quoi;
        std::function<void(TFicheEnvoieBaseAsssitance&)> Vider;
        const char* Cle;
        std::function<QWidget*(TFicheEnvoieBaseAsssitance&)> Champ;
    };
    const Cas cas[] = {
        {"base", [](auto& f) { f.Infos.Fichier.clear(); f.EditNomFichier->clear(); },
         "FicAffEnvoiBaseAssistanceLaBaseDeDonnees", [](auto& f) { return f.EditNomFichier; }},
        {"description", [](auto& f) { f.MemoDescription->clear(); }, "FicAffEnvoiBaseAssistanceUnDesChamps",
         [](auto& f) { return f.MemoDescription; }},
        {"établissement", [](auto& f) { f.EditNomEtablissement->clear(); }, "FicAffEnvoiBaseAssistanceUnDesChamps",
         [](auto& f) { return f.EditNomEtablissement; }},
        {"expéditeur", [](auto& f) { f.EditNomExpediteur->clear(); }, "FicAffEnvoiBaseAssistanceUnDesChamps",
         [](auto& f) { return f.EditNomExpediteur; }},
        {"téléphone", [](auto& f) { f.EditTelephone->setText(QStringLiteral("   ")); },
         "FicAffEnvoiBaseAssistanceUnDesChamps", [](auto& f) { return f.EditTelephone; }},
        {"adresse", [](auto& f) { f.EditEmailDest->clear(); }, "FicAffEnvoiBaseAssistanceUnDesChamps",
         [](auto& f) { return f.EditEmailDest; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        TFicheEnvoieBaseAsssitance f(ecran.get());
        f.show();
        QApplication::setActiveWindow(&f);
        Remplir(f, college);
        c.Vider(f);
        messages.Effacer();
        f.BtnValider->Cliquer();
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle(c.Cle));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicAffEnvoiBaseAssistanceEnvoiImpossible"));
        EXPECT_EQ(f.focusWidget(), c.Champ(f));
    }
    // Complete, it closes with "Envoyer"; the telephone kept as its digits, shown padded.
    TFicheEnvoieBaseAsssitance f(ecran.get());
    f.show();
    Remplir(f, college);
    EXPECT_EQ(f.Infos.Telephone, "0102030405");
    EXPECT_EQ(f.EditTelephone->text(), QStringLiteral("0102030405  "));
    messages.Effacer();
    f.BtnValider->Cliquer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(messages.Nombre(), 0u);
    // A path typed that names no file is not kept.
    TFicheEnvoieBaseAsssitance g(ecran.get());
    g.show();
    g.EditNomFichier->setText(QString::fromStdString(Chemin("Absente.VOK")));
    EXPECT_FALSE(g.ValiderNomFichier());
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffEnvoiBaseAssistanceVerifiezNom")));
    EXPECT_EQ(g.Infos.Fichier, g.EditNomFichier->text().toStdString());
}

TEST_F(EnvoiAssistanceTest, TheOpenBaseIsSavedZippedAndMailed)
{
    const std::string college = Chemin("Collège.vok");
    EcrireBase(college);
    ASSERT_TRUE(OuvrirBaseDepuisLesMenus(college));
    EntreeFichierBase(0).SetModifie(true);
    vok::test::ServeurSmtpDeTest serveur;
    // The user's connection settings name the test server.
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    // The dialog starts on the open base.
    const auto envoyer = [&](bool& resultat) {
        RepondreAuxModales([&] { resultat = EnvoyerBaseAuServiceAssistance(); }, [&](QWidget& modale) {
            auto* f = dynamic_cast<TFicheEnvoieBaseAsssitance*>(&modale);
            if (f == nullptr) {
                modale.close();
                return;
            }
            EXPECT_EQ(f->EditNomFichier->text().toStdString(), college);
            Remplir(*f, college);
            f->BtnValider->Cliquer();
        });
    };
    messages.Repondre({ResultatMessage::Oui});
    bool resultat = false;
    envoyer(resultat);
    EXPECT_TRUE(resultat) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffEnvoiBaseAssistanceVoulezVousEnregistrerBase")));
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffEnvoiBaseAssistanceEnvoireussi")));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    const fs::path zip = DossierDonneesUtilisateur() / "ASSISTANCE" / "College.zip";
    EXPECT_EQ(MembresZip(zip), std::vector<std::string>{"Collège.vok"});
    ASSERT_EQ(serveur.Courriers().size(), 1u);
    const std::string m = serveur.Courriers()[0].Message;
    EXPECT_NE(m.find("<p><code>La base a &lt; 3 cours.<br>\r\nDepuis hier.</code></p>"), std::string::npos) << m;
    EXPECT_NE(m.find("filename=\"College.zip\""), std::string::npos);

    // The support zip cannot be written (a full disk): told, and no mail leaves.
    {
        messages.Effacer();
        PanneFichierGuard plein({OperationFichier::Ecrire, 1, ENOSPC});
        envoyer(resultat);
        EXPECT_FALSE(resultat);
        ASSERT_EQ(messages.Nombre(), 1u) << ::testing::PrintToString(messages.Textes());
        EXPECT_EQ(messages.Recus[0].Genre, GenreMessage::Alerte);
        EXPECT_EQ(serveur.Courriers().size(), 1u);
    }
    // Without SMTP settings: the zip is written and the user told where it is.
    TInstallationCrochet sans(CrochetsDeLEnvoiBaseAssistance().ReglagesSmtp, {});
    messages.Effacer();
    envoyer(resultat);
    EXPECT_FALSE(resultat);
    EXPECT_TRUE(messages.Contient(zip.string())) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(serveur.Courriers().size(), 1u);
}

} // namespace fic_zip_test
