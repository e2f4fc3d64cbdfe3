#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/SkinData.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/files/VclXFile.h"
#include "framework/time/VCLTimer.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/CadreTables.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ui/FicRapportFusion.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "platform/Installation.h"
#include "platform/RegistryStore.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresGrille.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/Apropos.h"
#include "shell/CommandesFichier.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/FicheLogo.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtCore/QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vok::test::DossiersUtilisateurDeTest;
using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;
using vok::test::RepondreAuxModales;

// The main window and the main menu form as the start-up makes them, in folders of the test's own, with the
// user at the message box and at the file dialogs.
class CommandesFichierTest : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    MessagesEnregistres messages;
    GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;
    // What the file dialogs are answered, in order (an empty name cancels).
    std::vector<std::string> fichiersChoisis;
    std::vector<QString> titresDialogues;
    std::vector<QString> fichiersProposes;

    CommandesFichierTest()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    ~CommandesFichierTest() override
    {
        vok::test::FermerFenetrePrincipale(menus, ecran);
    }
    void Creer()
    {
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1000, 700);
        ecran->show();
        menus->PasseInactivite();
    }
    std::string Chemin(const std::string& nom) const { return (dossiers.Dossier / nom).string(); }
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
            // The dialog fills its name field once its folder is read: the user types after that.
            QTest::qWait(100);
            saisie->setText(QString::fromStdString(nom));
            QTest::keyClick(saisie, Qt::Key_Return);
        });
    }
    TFicheLogo* Logo() const { return qobject_cast<TFicheLogo*>(menus->FicheLogo); }
    // A new base from the File menu: the grid window gets `regler`, then its OK is clicked (from its own loop,
    // so that the save dialog it opens is answered too) and, when it is still open after, its cancel; the
    // parameters window that follows is closed. Answers the windows met, by kind.
    std::vector<std::string> NouvelleBaseAvecGrille(const std::function<void(TFicheParametresGrille&)>& regler)
    {
        return CommandeAvecGrille([] { CmdNouvelleBaseClick(nullptr); }, regler);
    }
    // The same for any command that leads to the grid window; the report of a conversion is closed too.
    std::vector<std::string> CommandeAvecGrille(const std::function<void()>& commande,
                                                const std::function<void(TFicheParametresGrille&)>& regler)
    {
        std::vector<std::string> vues;
        QWidget* grilleVue = nullptr;
        RepondreAuxModales(commande, [&](QWidget& modale) {
            if (auto* grille = dynamic_cast<TFicheParametresGrille*>(&modale)) {
                // Active again once the save dialog is gone: its OK is still running.
                if (grille == grilleVue)
                    return;
                grilleVue = grille;
                vues.push_back("grille");
                regler(*grille);
                QTimer::singleShot(0, grille, [grille, &vues] {
                    grille->OKBtn->Cliquer();
                    if (grille->isVisible()) {
                        vues.push_back("grille restée ouverte");
                        grille->CancelBtn->Cliquer();
                    }
                });
            } else if (auto* parametres = dynamic_cast<TFicheParametresPrincipale*>(&modale)) {
                vues.push_back("paramètres " + parametres->OngletCourant->Identifiant() +
                               (parametres->SeulementEtablissement ? " seuls" : ""));
                parametres->BtnFermer->Cliquer();
            } else if (dynamic_cast<TFicheRapportFusion*>(&modale) != nullptr) {
                vues.push_back("rapport");
                modale.close();
            } else if (auto* dialogue = qobject_cast<QFileDialog*>(&modale)) {
                vues.push_back("fichier");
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
                saisie->setText(QString::fromStdString(nom));
                QTest::keyClick(saisie, Qt::Key_Return);
            } else {
                modale.close();
            }
        });
        return vues;
    }
};

// The road of a user: the File menu's open command with the dialog answered, the base shows in the caption
// and the loaded menu, the welcome screen goes at the next idle pass; closing brings both back.
TEST_F(CommandesFichierTest, OpeningFromTheFileMenuThenClosingSwitchesMenusCaptionAndWelcomeScreen)
{
    const std::string chemin = Chemin("College.vok");
    EcrireBase(chemin);
    Creer();
    ASSERT_NE(Logo(), nullptr);
    EXPECT_EQ(ecran->Menu(), menus->MenuDebut);
    EXPECT_TRUE(Logo()->PanelLogo->isVisible());

    fichiersChoisis = {chemin};
    EXPECT_EQ(AvecDialogues([&] { menus->Element("Chargerunebase1")->OnClick(); }), 1);
    ASSERT_TRUE(BaseChargee(0)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(ecran->Menu(), menus->MenuCharge);
    EXPECT_TRUE(ecran->windowTitle().contains(QStringLiteral("[College.vok]"))) << ecran->windowTitle().toStdString();
    EXPECT_EQ(LireBaseMemorisee(1), chemin);
    // The automatic save follows the base's settings from its opening.
    EXPECT_EQ(TimerSauvegarde().Enabled(), InfosBase(0).SauvegardeAutomatique);
    menus->PasseInactivite();
    EXPECT_EQ(menus->FicheLogo, nullptr);

    CmdFermerBaseClick();
    EXPECT_FALSE(BaseChargee(0));
    EXPECT_EQ(ecran->Menu(), menus->MenuDebut);
    ASSERT_NE(Logo(), nullptr);
    EXPECT_TRUE(Logo()->PanelLogo->isVisible());
    EXPECT_FALSE(ecran->windowTitle().contains(QStringLiteral("College")));

    // Open again: the dialog is preset on the last base, forced to the base extension.
    fichiersChoisis = {""};
    fichiersProposes.clear();
    fs::copy_file(chemin, Chemin("College.Vok"));
    AvecDialogues([&] { CmdChargerBaseClick(nullptr); });
    EXPECT_FALSE(BaseChargee(0));
    ASSERT_EQ(fichiersProposes.size(), 1u);
    EXPECT_EQ(fichiersProposes[0].toStdString(), Chemin("College.Vok"));
    // A remembered base that is gone presets nothing.
    fs::remove(Chemin("College.Vok"));
    fichiersChoisis = {""};
    fichiersProposes.clear();
    AvecDialogues([&] { CmdChargerBaseClick(nullptr); });
    ASSERT_EQ(fichiersProposes.size(), 1u);
    EXPECT_FALSE(fichiersProposes[0].endsWith(QStringLiteral("College.Vok")));
    EXPECT_TRUE(messages.Textes().empty()) << ::testing::PrintToString(messages.Textes());
}

TEST_F(CommandesFichierTest, ARecentBaseWhoseFileIsGoneIsToldAndNothingChanges)
{
    Creer();
    const std::string chemin = Chemin("Disparue.vok");
    EcrireBase(chemin);
    MemoriserBase(chemin);
    fs::remove(chemin);
    TQxMenuItem element(QStringLiteral("Disparue.vok"));
    element.Tag = 1;
    menus->RechargerBaseNumeroClick(&element);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicMenusBasePasAccessible")));
    EXPECT_FALSE(BaseChargee(0));
    EXPECT_EQ(ecran->Menu(), menus->MenuDebut);
    ASSERT_NE(Logo(), nullptr);
    EXPECT_TRUE(Logo()->PanelLogo->isVisible());
}

// A file that cannot be opened is told as a failure (the red box) that names it; once the box is closed the main
// window shows the welcome screen again, as after a cancelled opening, or the base that was open before, still open
// and unchanged.
TEST_F(CommandesFichierTest, AFailedOpeningNamesTheFileAsAnErrorAndBringsBackTheWelcomeScreen)
{
    const std::string bonne = Chemin("College.vok");
    EcrireBase(bonne);
    const std::string tronquee = Chemin("Tronquee.vok");
    {
        std::ifstream f(bonne, std::ios::binary);
        std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::ofstream(tronquee, std::ios::binary) << octets.substr(0, octets.size() / 2);
    }
    const std::string texte = Chemin("Notes.vok");
    std::ofstream(texte) << "Emploi du temps de 6e A\n";
    Creer();
    const struct {
        const char* Cas;
        std::string Fichier;
        bool BaseOuverteAvant;
        bool Recente;
    } cas[] = {
        {"base tronquée", tronquee, false, false},
        {"fichier qui n'est pas une base", texte, false, false},
        {"base tronquée, une autre ouverte", tronquee, true, false},
        {"base récente tronquée", tronquee, false, true},
    };
    for (const auto& k : cas) {
        if (k.BaseOuverteAvant) {
            ASSERT_TRUE(OuvrirBase(bonne, false)) << ::testing::PrintToString(messages.Textes());
            menus->PasseInactivite();
            ASSERT_EQ(menus->FicheLogo, nullptr);
        }
        messages.Effacer();
        if (k.Recente) {
            MemoriserBase(k.Fichier);
            TQxMenuItem element(QStringLiteral("Tronquee.vok"));
            element.Tag = 1;
            menus->RechargerBaseNumeroClick(&element);
        } else {
            fichiersChoisis = {k.Fichier};
            AvecDialogues([&] { menus->Element(k.BaseOuverteAvant ? "CmdChargerBase" : "Chargerunebase1")->OnClick(); });
            menus->PasseInactivite(); // the deferred command of the loaded menu
        }
        EXPECT_EQ(BaseChargee(0), k.BaseOuverteAvant) << k.Cas;
        ASSERT_EQ(messages.Nombre(), 1u) << k.Cas << " " << ::testing::PrintToString(messages.Textes());
        const vok::test::MessageRecu& m = messages.Recus[0];
        EXPECT_EQ(m.Genre, GenreMessage::Alerte) << k.Cas;
        EXPECT_NE((m.Titre + m.Texte).find(k.Fichier), std::string::npos) << k.Cas << " " << m.Titre << "|" << m.Texte;
        menus->PasseInactivite();
        if (k.BaseOuverteAvant) {
            EXPECT_EQ(NomFichierBase(0), "College.vok");
            EXPECT_EQ(ecran->Menu(), menus->MenuCharge) << k.Cas;
            EXPECT_EQ(Logo(), nullptr) << k.Cas;
            CmdFermerBaseClick();
            menus->PasseInactivite();
            continue;
        }
        EXPECT_EQ(ecran->Menu(), menus->MenuDebut) << k.Cas;
        ASSERT_NE(Logo(), nullptr) << k.Cas;
        EXPECT_TRUE(Logo()->PanelLogo->isVisible()) << k.Cas;
    }
}

// A new base closes the open one first: a refused close keeps it and makes nothing. Otherwise the new base is
// written as it is made, so it is not shown modified, and its grid has its hours from 8 o'clock.
TEST_F(CommandesFichierTest, NewBaseStopsWhenTheCloseIsRefusedAndOtherwiseIsWrittenWithItsHours)
{
    const std::string chemin = Chemin("Ancienne.vok");
    EcrireBase(chemin);
    Creer();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    MarquerBaseModifiee();
    messages.Repondre({ResultatMessage::Annuler});
    EXPECT_EQ(AvecDialogues([&] { CmdNouvelleBaseClick(nullptr); }), 0);
    EXPECT_TRUE(BaseChargee(0));
    EXPECT_EQ(NomFichierBase(0), "Ancienne.vok");

    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
    fichiersChoisis = {Chemin("Neuve.vok")};
    const std::vector<std::string> vues = NouvelleBaseAvecGrille([](TFicheParametresGrille&) {});
    EXPECT_EQ(vues.front(), "grille");
    EXPECT_EQ(vues.at(1), "fichier");
    ASSERT_TRUE(BaseChargee(0)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(NomFichierBase(0), "Neuve.vok");
    EXPECT_TRUE(fs::exists(Chemin("Neuve.vok")));
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    menus->PasseInactivite();
    EXPECT_FALSE(ecran->windowTitle().contains(QString::fromStdString(TraduireCle("EcranPriModifie"))))
        << ecran->windowTitle().toStdString();
    EXPECT_EQ(ecran->Menu(), menus->MenuCharge);
    BaseCouranteGuard base(0);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, 0), "08h00");
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireDebut, 0, IndicateurVisibleGrille));
    const int32_t p = InfosBase(0).NombrePlacesParHeure;
    ASSERT_GT(p, 0);
    EXPECT_EQ(TexteHoraire(GenreHoraireDebut, p), "09h00");
    EXPECT_TRUE(IndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleGrille));
    EXPECT_EQ(IndicateurHoraire(GenreHoraireDebut, 1, IndicateurVisibleGrille), p == 1);
}

// The grid chosen for a new base is the base's: it reads back so once saved and opened again. A cancelled
// save dialog leaves the grid window open and makes no base.
TEST_F(CommandesFichierTest, ANewBaseStartsFromTheGridWindowAndKeepsTheGridChosen)
{
    // The application object's groups, which the program makes at its start.
    TGroupesParametres groupes;
    groupes.Construire();
    struct Groupes {
        explicit Groupes(TGroupesParametres* g) { FixerGroupesParametres(g); }
        ~Groupes() { FixerGroupesParametres(nullptr); }
    } installes(&groupes);
    groupes.Selectionner("PREF", "HTML");
    Creer();
    fichiersChoisis = {""};
    EXPECT_EQ(NouvelleBaseAvecGrille([](TFicheParametresGrille&) {}),
              (std::vector<std::string>{"grille", "fichier", "grille restée ouverte"}));
    EXPECT_FALSE(BaseChargee(0));
    EXPECT_FALSE(EntreeFichierBase(0).Charge());

    const std::string chemin = Chemin("Grille.vok");
    fichiersChoisis = {chemin};
    const std::vector<std::string> vues = NouvelleBaseAvecGrille([](TFicheParametresGrille& grille) {
        TypeInfosBase& infos = InfosBase();
        ASSERT_EQ(infos.PremierJour, 2);
        // Tuesday first; the first four days of the week worked.
        grille.CBPremierJourChange(1);
        infos.JoursOuvres = {true, true, true, true, false, false, false};
        grille.EditDureeSequence->setText(QStringLiteral("55"));
        grille.CBSequences->setCurrentIndex(7);
        grille.RBUnePlace->SetChecked(true);
    });
    EXPECT_EQ(vues, (std::vector<std::string>{"grille", "fichier", "paramètres IDENT seuls"}));
    ASSERT_TRUE(BaseChargee(0)) << ::testing::PrintToString(messages.Textes());
    // Written as it was made: a new base is not shown modified.
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    CmdFermerBaseClick();
    ASSERT_FALSE(BaseChargee(0));
    InitialiserInfosBase(0);

    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    const TypeInfosBase& infos = InfosBase(0);
    EXPECT_EQ(infos.PremierJour, 3);
    EXPECT_EQ(infos.NombreJours, 4);
    EXPECT_EQ(infos.JoursOuvres, (std::array<bool, 7>{true, true, true, true, false, false, false}));
    EXPECT_NEAR(infos.DureeHeure * 1440, 55, 1e-6);
    EXPECT_EQ(infos.NombreHeuresParJour, 9);
    EXPECT_EQ(infos.NombrePlacesParHeure, 1);
}

// A new base takes the name as typed, with the extension the kernel writes when none is typed; it proposes the
// school year in progress; walking every page of the parameters without changing anything leaves it unmodified.
TEST_F(CommandesFichierTest, ANewBaseIsNamedAsTypedStartsTheSchoolYearAndStaysUnmodifiedThroughTheParameters)
{
    TGroupesParametres groupes;
    groupes.Construire();
    struct Groupes {
        explicit Groupes(TGroupesParametres* g) { FixerGroupesParametres(g); }
        ~Groupes() { FixerGroupesParametres(nullptr); }
    } installes(&groupes);
    Creer();
    fichiersChoisis = {Chemin("Essai")};
    NouvelleBaseAvecGrille([](TFicheParametresGrille&) {});
    ASSERT_TRUE(BaseChargee(0)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(NomFichierBase(0), "Essai.vok");
    EXPECT_TRUE(fs::exists(Chemin("Essai.vok")));
    menus->PasseInactivite();
    EXPECT_TRUE(ecran->windowTitle().contains(QStringLiteral("Essai.vok"))) << ecran->windowTitle().toStdString();
    BaseCouranteGuard base(0);
    const double rentree = RentreeDeLAnneeScolaire(Today());
    EXPECT_LE(InfosBase(0).DateDebutAnnee, rentree);
    EXPECT_GT(InfosBase(0).DateDebutAnnee + 7, rentree);

    std::vector<std::string> modifiantes;
    for (int32_t g = 0; g < groupes.Nombre(); ++g) {
        TGroupeDeTravail* groupe = groupes.Groupe(g);
        for (int32_t o = 0; o < groupe->Onglets()->Nombre(); ++o) {
            const std::string onglet = groupe->Onglets()->Onglet(o)->Identifiant();
            RepondreAuxModales([&] { OuvrirParametres(false, groupe->Identifiant(), onglet); },
                               [](QWidget& modale) {
                                   if (auto* parametres = dynamic_cast<TFicheParametresPrincipale*>(&modale))
                                       parametres->BtnFermer->Cliquer();
                                   else
                                       modale.close();
                               });
            if (EntreeFichierBase(0).Modifie() || ToutesBasesModifiees)
                modifiantes.push_back(groupe->Identifiant() + "/" + onglet);
            EntreeFichierBase(0).SetModifie(false);
            ToutesBasesModifiees = false;
        }
    }
    EXPECT_TRUE(modifiantes.empty()) << ::testing::PrintToString(modifiantes);

    // The same walk in one window, as a user makes it: each category and each tab clicked on its strip, the
    // Tab key run through the page's fields.
    std::vector<std::string> vues;
    RepondreAuxModales([] { OuvrirParametres(false, "ETAB", "IDENT"); }, [&](QWidget& modale) {
        auto* parametres = dynamic_cast<TFicheParametresPrincipale*>(&modale);
        if (parametres == nullptr) {
            vues.push_back(modale.metaObject()->className());
            modale.close();
            return;
        }
        for (int32_t g = 0; g < groupes.Nombre(); ++g) {
            TGroupeDeTravail* groupe = groupes.Groupe(g);
            if (TGraphicTab* categorie = parametres->ControleCategoriePreference->OngletDe(groupe))
                categorie->Cliquer();
            for (int32_t o = 0; o < groupe->Onglets()->Nombre(); ++o) {
                if (TGraphicTab* onglet = parametres->ControleOnglets->OngletDe(groupe->Onglets()->Onglet(o)))
                    onglet->Cliquer();
                QApplication::processEvents();
                if (parametres->PageCourante != nullptr)
                    parametres->PageCourante->setFocus();
                for (int i = 0; i < 12; ++i)
                    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : parametres,
                                    Qt::Key_Tab);
                if (EntreeFichierBase(0).Modifie() || ToutesBasesModifiees)
                    vues.push_back(groupe->Identifiant() + "/" + groupe->Onglets()->Onglet(o)->Identifiant());
                EntreeFichierBase(0).SetModifie(false);
                ToutesBasesModifiees = false;
            }
        }
        parametres->BtnFermer->Cliquer();
    });
    EXPECT_TRUE(vues.empty()) << ::testing::PrintToString(vues);
}

// Save on a base whose file has become read-only asks for a new name, and the base goes on under it.
TEST_F(CommandesFichierTest, SavingABaseWhoseFileIsReadOnlyAsksForANewName)
{
    const std::string chemin = Chemin("Protegee.vok");
    EcrireBase(chemin);
    Creer();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fichiersChoisis = {Chemin("Copie.vok")};
    EXPECT_EQ(AvecDialogues([&] { CmdEnregistrerClick(nullptr); }), 1)
        << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(NomFichierBase(0), "Copie.vok");
    EXPECT_TRUE(fs::exists(Chemin("Copie.vok")));
    fs::permissions(chemin, fs::perms::owner_write, fs::perm_options::add);
}

// The long commands pause the automatic saves and resume them even when their work throws.
TEST_F(CommandesFichierTest, TheTimersAreResumedWhenACommandsWorkThrows)
{
    Creer();
    TimerSauvegarde().SetEnabled(true);
    // Injects a failure into the merge's file choice.
    TInstallationCrochet choix(CrochetsDeLaFusion().ChoisirFichier,
                               [](const std::string&, const std::string&, std::string&) -> bool {
                                   EXPECT_FALSE(TimerSauvegarde().Enabled());
                                   EXPECT_EQ(ProfondeurPauseSauvegarde(), 1);
                                   throw std::runtime_error("échec simulé");
                               });
    EXPECT_THROW(CmdFusionnerAvecClick(nullptr), std::runtime_error);
    EXPECT_EQ(ProfondeurPauseSauvegarde(), 0);
    EXPECT_TRUE(TimerSauvegarde().Enabled());
}

// The placed courses of the main base by open day, clock time and length in minutes: what a conversion to
// another step keeps.
std::multiset<std::tuple<uint32_t, int64_t, int64_t>> HeuresDesCoursConvertis()
{
    BaseCouranteGuard base(0);
    const TypeInfosBase& infos = InfosBase(0);
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    const double minutes = infos.DureePlace * 1440;
    std::multiset<std::tuple<uint32_t, int64_t, int64_t>> heures;
    Parcourir(TableCours, 0, [&] {
        const TCours* c = TableCoursCourante();
        if (CoursEstPlace(*c) && c->Parente != ParenteCours::Fils &&
            c->Place < uint32_t(std::max(infos.NombrePlacesParSemaine, 0)))
            heures.insert({c->Place / parJour, std::llround(c->Place % parJour * minutes), std::llround(c->Duree * minutes)});
        return false;
    });
    return heures;
}

// The first courses of the open school that fit somewhere placed there, as the placement places a course.
void PlacerDesCoursAConvertir(size_t nombre)
{
    BaseCouranteGuard base(0);
    const CrochetsFusion& f = CrochetsDeLaFusion();
    ASSERT_TRUE(f.CoursSource && f.PeutEtrePlace && f.Placer);
    const int32_t places = InfosBase(0).NombrePlacesParSemaine;
    size_t poses = 0;
    for (const TCoursSourceFusion& c : f.CoursSource()) {
        if (c.Genre != 0 || c.Parente == ParenteCours::Fils)
            continue;
        for (int32_t p = 0; p < places; ++p)
            if (f.PeutEtrePlace(c.Numero, p)) {
                f.Placer(c.Numero, p);
                ++poses;
                break;
            }
        if (poses == nombre)
            return;
    }
}

std::string OctetsDuFichierConverti(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// File > convert: the example school to steps half as long. Every placed course keeps its day, clock time
// and length; the new base is written under the name chosen in the grid window and reads back so, and the
// converted file is not touched.
TEST_F(CommandesFichierTest, ConvertingABaseToShorterStepsKeepsEveryCourseAtItsTimeAndWritesOnlyTheNewFile)
{
    // The application object's groups, in which the new base's identity page opens.
    TGroupesParametres groupes;
    groupes.Construire();
    struct Groupes {
        explicit Groupes(TGroupesParametres* g) { FixerGroupesParametres(g); }
        ~Groupes() { FixerGroupesParametres(nullptr); }
    } installes(&groupes);
    const std::string source = Chemin("College.vok");
    fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", source);
    Creer();
    // The school was open, as a user has it before converting it: the command closes it first.
    ASSERT_TRUE(OuvrirBase(source, false)) << ::testing::PrintToString(messages.Textes());
    PlacerDesCoursAConvertir(20);
    ASSERT_TRUE(EnregistrerBase(true));
    const auto avant = HeuresDesCoursConvertis();
    ASSERT_EQ(avant.size(), 20u);
    const int32_t pas = InfosBase(0).NombrePlacesParHeure;
    ASSERT_TRUE(pas == 1 || pas == 2) << pas;
    const std::string octets = OctetsDuFichierConverti(source);

    const std::string nouvelle = Chemin("College-demi-pas.vok");
    fichiersChoisis = {source, nouvelle};
    int32_t sequences = 0;
    const std::vector<std::string> vues =
        CommandeAvecGrille([] { CmdConvertirUneBaseClick(nullptr); }, [&](TFicheParametresGrille& grille) {
            // The window starts from the source's grid.
            sequences = grille.NombreSequences();
            TQxSkinRadioButton* double_ = pas == 1 ? grille.RB2Places : grille.RB4Places;
            ASSERT_TRUE(double_->isEnabled());
            double_->SetChecked(true);
        });
    EXPECT_EQ(vues, (std::vector<std::string>{"fichier", "grille", "fichier", "paramètres IDENT seuls", "rapport"}))
        << ::testing::PrintToString(messages.Textes());
    ASSERT_TRUE(BaseChargee(0)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(NumeroBaseCourante, 0);
    EXPECT_FALSE(FusionEnCours);
    EXPECT_EQ(NomFichierBase(0), "College-demi-pas.vok");
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    EXPECT_EQ(InfosBase(0).NombrePlacesParHeure, 2 * pas);
    EXPECT_EQ(InfosBase(0).NombreHeuresParJour, sequences);
    EXPECT_EQ(HeuresDesCoursConvertis(), avant);
    EXPECT_EQ(OctetsDuFichierConverti(source), octets);
    EXPECT_EQ(LireBaseMemorisee(1), nouvelle);

    CmdFermerBaseClick();
    ASSERT_TRUE(OuvrirBase(nouvelle, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(InfosBase(0).NombrePlacesParHeure, 2 * pas);
    EXPECT_EQ(HeuresDesCoursConvertis(), avant);
}

// Whatever stops a conversion, nothing is written, the source leaves its slot and the main slot stays
// current and empty: the grid window cancelled, the converted file's own name refused for the new base,
// a file that cannot be loaded (told, not left silent).
TEST_F(CommandesFichierTest, AConversionThatStopsWritesNothingAndFreesTheSource)
{
    const std::string source = Chemin("College.vok");
    fs::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", source);
    const std::string abimee = Chemin("Abimee.vok");
    std::ofstream(abimee, std::ios::binary) << "ceci n'est pas une base";
    const std::string octets = OctetsDuFichierConverti(source);
    Creer();
    struct Cas {
        const char* nom;
        std::vector<std::string> fichiers;
        bool annuler;
        std::vector<std::string> vues;
        const char* cle; // of the message the user is shown, when one
    };
    const std::vector<Cas> cas = {
        {"grille annulée", {source}, true, {"fichier", "grille"}, nullptr},
        {"nom de la source", {source, source}, false, {"fichier", "grille", "fichier", "grille restée ouverte"},
         "WinFichierNouvelleBaseSource_S"},
        {"chargement impossible", {abimee}, false, {"fichier"}, "WinFusionConversionChargementImpossible_S"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.Recus.clear();
        fichiersChoisis = c.fichiers;
        std::vector<std::string> vues;
        if (c.annuler) {
            RepondreAuxModales([] { CmdConvertirUneBaseClick(nullptr); }, [&](QWidget& modale) {
                if (auto* grille = dynamic_cast<TFicheParametresGrille*>(&modale)) {
                    vues.push_back("grille");
                    grille->CancelBtn->Cliquer();
                } else if (qobject_cast<QFileDialog*>(&modale) != nullptr) {
                    vues.push_back("fichier");
                    auto* dialogue = qobject_cast<QFileDialog*>(&modale);
                    auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(saisie, nullptr);
                    QTest::qWait(100);
                    saisie->setText(QString::fromStdString(c.fichiers.front()));
                    QTest::keyClick(saisie, Qt::Key_Return);
                } else {
                    vues.push_back("autre");
                    modale.close();
                }
            });
        } else {
            vues = CommandeAvecGrille([] { CmdConvertirUneBaseClick(nullptr); }, [](TFicheParametresGrille&) {});
        }
        EXPECT_EQ(vues, c.vues) << ::testing::PrintToString(messages.Textes());
        if (c.cle != nullptr) {
            // The longer part of the text around the file's name.
            const std::string modele = TraduireCle(c.cle);
            const size_t p = modele.find("%s");
            ASSERT_NE(p, std::string::npos);
            const std::string partie = p > modele.size() - p - 2 ? modele.substr(0, p) : modele.substr(p + 2);
            const std::vector<std::string> textes = messages.Textes();
            EXPECT_NE(std::find_if(textes.begin(), textes.end(),
                                   [&](const std::string& t) { return t.find(partie) != std::string::npos; }),
                      textes.end())
                << ::testing::PrintToString(textes);
        }
        EXPECT_FALSE(BaseChargee(0));
        EXPECT_EQ(NumeroBaseCourante, 0);
        EXPECT_FALSE(FusionEnCours);
        EXPECT_FALSE(EnregistrerApresConversion);
        for (int32_t slot = 1; slot < NombreBasesOuvertes; ++slot)
            EXPECT_FALSE(BasesOuvertes()[size_t(slot)] != nullptr) << slot;
        EXPECT_EQ(OctetsDuFichierConverti(source), octets);
        std::vector<std::string> presents;
        for (const auto& f : fs::directory_iterator(dossiers.Dossier.Chemin()))
            if (f.path().extension() == ".vok" || f.path().extension() == ".Vok")
                presents.push_back(f.path().filename().string());
        std::sort(presents.begin(), presents.end());
        EXPECT_EQ(presents, (std::vector<std::string>{"Abimee.vok", "College.vok"}));
        menus->PasseInactivite();
        ASSERT_NE(Logo(), nullptr);
        EXPECT_TRUE(Logo()->PanelLogo->isVisible());
    }
}

TEST_F(CommandesFichierTest, EveryFileItemHasItsEntryAndTheOnesLeftForLaterAreGreyed)
{
    Creer();
    for (const char* nom : {"CmdChargerBase", "Chargerunebase1", "CmdNouvelleBase", "Nouvellebase1", "CmdEnregistrer",
                            "CmdEnregistrerSous", "CmdConvertirunebase", "Convertirunebase2", "CmdFusionnerAvec",
                            "CmdChargerNomenclature", "CmdQuitter", "Quitter1", "Apropos1", "Apropos2",
                            "CmdAProposDeLaBase", "Rechercherunebase", "CmdRechercherBase", "LireuneArchive1",
                            "Enregistrerunearchive1", "Recuprerunebasecompacte1", "Archiveretcompacterunebase1",
                            "EnvoiBaseAssistance1", "EnvoiBaseAssistance2", "CmdParametresConnexion",
                            "ParametresConnexion1"})
        EXPECT_TRUE(TableDesCommandes().Disponible(nom)) << nom;
    // no update server is shipped
    for (const char* nom : {"TelechargerUneMiseAJour1", "CmdTelechargerUneMiseAjour"}) {
        EXPECT_NE(TableDesCommandes().Commande(nom), nullptr) << nom;
        EXPECT_FALSE(TableDesCommandes().Disponible(nom)) << nom;
    }
    EXPECT_TRUE(menus->Element("ParametresConnexion1")->isEnabled());
    EXPECT_TRUE(menus->Element("Recuprerunebasecompacte1")->isEnabled());
    EXPECT_TRUE(menus->Element("Chargerunebase1")->isEnabled());
}

// ---- the welcome screen ----

TEST_F(CommandesFichierTest, TheWelcomeScreenFillsTheClientAreaInItsColoursWithItsButtonsSideBySide)
{
    ApplicationVok();
    Creer();
    TFicheLogo* logo = Logo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->PanelLogo->parentWidget(), ecran->PanelZoneClient);
    EXPECT_EQ(logo->PanelLogo->geometry(), ecran->PanelZoneClient->rect());
    ASSERT_NE(logo->SkinData(), nullptr);
    EXPECT_EQ(logo->SkinData()->SkinJeuxCouleurs().Couleurs, JeuCouleursAccueil().Couleurs);
    EXPECT_EQ(JeuCouleursAccueil().Couleurs[0], TColor(229 | 247 << 8 | 255 << 16));
    EXPECT_EQ(JeuCouleursAccueil().Couleurs[6], TColor(2 | 121 << 8 | 176 << 16));
    int gauche = TFicheLogo::MargeBoutons;
    for (TQxFlatBoutonImage* bouton :
         {logo->ButtonOuvrir, logo->ButtonSTSWEB, logo->BtnPrevisionGEPAvecPrev, logo->ButtonCreerAvecPrev}) {
        EXPECT_TRUE(bouton->isVisible()) << bouton->objectName().toStdString();
        EXPECT_EQ(bouton->x(), gauche) << bouton->objectName().toStdString();
        EXPECT_GT(bouton->width(), 20);
        gauche += bouton->width();
    }
    // Open, new base and the base built from STS-Web work.
    EXPECT_TRUE(logo->ButtonOuvrir->isEnabled());
    EXPECT_TRUE(logo->ButtonCreerAvecPrev->isEnabled());
    EXPECT_TRUE(logo->ButtonSTSWEB->isEnabled());
    const QRect signature = logo->ImageIndex->geometry();
    EXPECT_EQ(logo->PanelLogo->width() - signature.right() - 1, 20);
    EXPECT_EQ(logo->PanelLogo->height() - signature.bottom() - 1, 20);
    const QImage image = vok::test::Capturer(*ecran, "ecran-accueil");
    // The product picture shows: its light blue, not the window's grey.
    const QColor fond = image.pixelColor(image.width() / 2, image.height() - 40);
    EXPECT_GT(fond.blue(), fond.red()) << fond.name().toStdString();

    // Resized with the window.
    ecran->resize(1200, 800);
    QApplication::processEvents();
    EXPECT_EQ(logo->PanelLogo->geometry(), ecran->PanelZoneClient->rect());
    EXPECT_EQ(logo->PanelLogo->width() - logo->ImageIndex->geometry().right() - 1, 20);

    // In consultation only the open button stays, at 20 pixels.
    TInstallationCrochet consultation(ModeProgramme, ModesProgramme::Consultation);
    logo->DisposerBoutons();
    EXPECT_TRUE(logo->ButtonOuvrir->isVisible());
    EXPECT_EQ(logo->ButtonOuvrir->x(), 20);
    for (TQxFlatBoutonImage* bouton : {logo->ButtonSTSWEB, logo->BtnPrevisionGEPAvecPrev, logo->ButtonCreerAvecPrev})
        EXPECT_FALSE(bouton->isVisible());
}

TEST_F(CommandesFichierTest, TheProductPictureIsStretchedOnlyWhenSmallerThanThePanel)
{
    Creer();
    TFicheLogo* logo = Logo();
    ASSERT_NE(logo, nullptr);
    const QSize naturelle = logo->Logo->pixmap().size();
    ASSERT_GT(naturelle.width(), 100);
    // A panel smaller than the picture: natural size, bottom left corner on the panel's.
    logo->PanelLogo->resize(naturelle.width() - 100, naturelle.height() - 50);
    EXPECT_FALSE(logo->Logo->hasScaledContents());
    EXPECT_EQ(logo->Logo->geometry(),
              QRect(0, logo->PanelLogo->height() - naturelle.height(), naturelle.width(), naturelle.height()));
    // Larger in one direction: stretched over the whole panel.
    logo->PanelLogo->resize(naturelle.width() + 10, naturelle.height() - 50);
    EXPECT_TRUE(logo->Logo->hasScaledContents());
    EXPECT_EQ(logo->Logo->geometry(), logo->PanelLogo->rect());
}

// Each button hands its menu command to the next idle pass: two clicks run it once.
TEST_F(CommandesFichierTest, TwoClicksOnAWelcomeButtonBeforeTheIdlePassRunItsCommandOnce)
{
    Creer();
    int ouvertures = 0;
    TInstallationCommande ouvrir("CmdChargerBase", {[&](TQxMenuItem* e) {
                                                        EXPECT_EQ(e, menus->Element("CmdChargerBase"));
                                                        ++ouvertures;
                                                    },
                                                    {}});
    QTest::mouseClick(Logo()->ButtonOuvrir, Qt::LeftButton);
    QTest::mouseClick(Logo()->ButtonOuvrir, Qt::LeftButton);
    EXPECT_EQ(ouvertures, 0);
    EXPECT_TRUE(menus->CommandeEnAttente());
    menus->PasseInactivite();
    menus->PasseInactivite();
    EXPECT_EQ(ouvertures, 1);
}

// ---- the about box ----

TEST(APropos, TheFileSizeIsWrittenInBytesBelow1024ElseInKilobytesPlusOne)
{
    const std::string ko = " " + TraduireCle("AProposKo");
    EXPECT_FALSE(TraduireCle("AProposKo").empty());
    const std::pair<uintmax_t, std::string> cas[] = {
        {0, "0"}, {1023, "1023"}, {1024, "2" + ko}, {2048, "3" + ko}, {2049, "3" + ko}, {1048576, "1025" + ko}};
    for (const auto& [octets, texte] : cas)
        EXPECT_EQ(TAboutBox::TexteTaille(octets), texte) << octets;
}

class AProposTest : public CommandesFichierTest {
protected:
    void SetUp() override
    {
        const std::string chemin = Chemin("Commentee.vok");
        EcrireBase(chemin);
        Creer();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        EntreeFichierBase(0).SetModifie(false);
    }
    // Shows the box in that mode, lets `agir` act on it once shown, and answers the number of boxes shown.
    int Montrer(uint8_t mode, const std::function<void(TAboutBox&)>& agir)
    {
        return RepondreAuxModales([&] { ExecuterAPropos(mode); },
                                  [&](QWidget& modale) {
                                      auto* boite = qobject_cast<TAboutBox*>(&modale);
                                      ASSERT_NE(boite, nullptr);
                                      agir(*boite);
                                  });
    }
};

TEST_F(AProposTest, TheBaseModeTellsThePathVersionDateAndSizeOfTheBaseFile)
{
    Montrer(TAboutBox::ModeBase, [&](TAboutBox& boite) {
        EXPECT_EQ(boite.NomDeLaBase->text().toStdString(), Chemin("Commentee.vok"));
        EXPECT_FALSE(boite.Label10->text().isEmpty());
        EXPECT_FALSE(boite.Label11->text().isEmpty());
        EXPECT_EQ(boite.Label13->text().toStdString(),
                  TAboutBox::TexteTaille(fs::file_size(Chemin("Commentee.vok"))));
        EXPECT_TRUE(boite.PanelProposBase->isVisible());
        EXPECT_FALSE(boite.PanelPropos->isVisible());
        EXPECT_EQ(boite.ClientWidth(), 411);
        EXPECT_EQ(boite.BtnOk->geometry().right() + 1, 401);
        EXPECT_EQ(boite.ClientHeight(), boite.BtnOk->geometry().bottom() + 1 + 5);
        vok::test::Capturer(boite, "apropos-base");
        QTest::keyClick(&boite, Qt::Key_Escape);
    });
    Montrer(TAboutBox::ModeProgramme, [&](TAboutBox& boite) {
        EXPECT_TRUE(boite.PanelPropos->isVisible());
        EXPECT_FALSE(boite.PanelProposBase->isVisible());
        EXPECT_TRUE(boite.Version->text().contains(QStringLiteral("2007"))) << boite.Version->text().toStdString();
        EXPECT_FALSE(boite.BoitePostale->isVisible());
        EXPECT_EQ(boite.BtnOk->geometry().top(), boite.PanelPropos->geometry().bottom() + 1 + 5);
        vok::test::Capturer(boite, "apropos-programme");
        QTest::keyClick(&boite, Qt::Key_Escape);
    });
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
}

// However the box is left, an edited comment is kept (cut to 255 characters) and marks the base modified.
TEST_F(AProposTest, AnEditedCommentIsStoredAndMarksTheBaseModifiedWhateverClosesTheBox)
{
    const std::function<void(TAboutBox&)> sorties[] = {
        [](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Return); },
        [](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
        [](TAboutBox& b) { QTest::mouseClick(b.BtnOk, Qt::LeftButton); },
    };
    int n = 0;
    for (const auto& sortir : sorties) {
        ++n;
        EntreeFichierBase(0).SetModifie(false);
        const QString texte = QStringLiteral("Commentaire %1 ").arg(n) + QString(300, QLatin1Char('x'));
        Montrer(TAboutBox::ModeBase, [&](TAboutBox& boite) {
            boite.MemoApropos->setPlainText(texte);
            boite.BtnOk->setFocus();
            sortir(boite);
        });
        EXPECT_EQ(InfosBase(0).Commentaire, texte.left(255).toStdString()) << n;
        EXPECT_TRUE(EntreeFichierBase(0).Modifie()) << n;
    }
}

// With the check box ticked and BtnOk, the next save under a new name does not show the box; untick it and
// it shows first.
TEST_F(AProposTest, TheCheckBoxDecidesWhetherSaveAsShowsTheBoxFirst)
{
    FixerAfficherAProposAvantEnregistrementSous(true);
    Montrer(TAboutBox::ModeBase, [](TAboutBox& boite) {
        EXPECT_FALSE(boite.CheckBoxAfficherAPropos->Checked());
        boite.CheckBoxAfficherAPropos->SetChecked(true);
        QTest::mouseClick(boite.BtnOk, Qt::LeftButton);
    });
    EXPECT_FALSE(AfficherAProposAvantEnregistrementSous());
    fichiersChoisis = {Chemin("Autre.vok")};
    EXPECT_EQ(AvecDialogues([&] { CmdEnregistrerSousClick(nullptr); }), 1);
    EXPECT_EQ(titresDialogues.size(), 1u);

    FixerAfficherAProposAvantEnregistrementSous(true);
    fichiersChoisis = {Chemin("Troisieme.vok")};
    int boites = 0;
    RepondreAuxModales([&] { CmdEnregistrerSousClick(nullptr); },
                       [&](QWidget& modale) {
                           if (auto* boite = qobject_cast<TAboutBox*>(&modale)) {
                               ++boites;
                               QTest::keyClick(boite, Qt::Key_Escape);
                               return;
                           }
                           auto* dialogue = qobject_cast<QFileDialog*>(&modale);
                           ASSERT_NE(dialogue, nullptr);
                           EXPECT_EQ(boites, 1) << "la boîte vient avant le nom";
                           auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                           QTest::qWait(100);
                           saisie->setText(QString::fromStdString(Chemin("Troisieme.vok")));
                           QTest::keyClick(saisie, Qt::Key_Return);
                       });
    EXPECT_EQ(boites, 1);
    EXPECT_EQ(NomFichierBase(0), "Troisieme.vok");
}

TEST_F(AProposTest, InConsultationTheCommentCannotBeEditedAndTheCheckBoxIsHidden)
{
    TInstallationCrochet consultation(ModeProgramme, ModesProgramme::Consultation);
    Montrer(TAboutBox::ModeBase, [](TAboutBox& boite) {
        EXPECT_FALSE(boite.MemoApropos->isEnabled());
        EXPECT_FALSE(boite.CheckBoxAfficherAPropos->isVisible());
        QTest::keyClick(&boite, Qt::Key_Return);
    });
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
}

} // namespace
