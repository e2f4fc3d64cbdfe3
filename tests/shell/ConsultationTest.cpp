#include "controls/menus/QxMainMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "platform/RegistryStore.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/Consultation.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicModeConsult.h"
#include "shell/FicheGlobale.h"
#include "controls/forms/FichesFlottantes.h"
#include "shell/TableDesCommandes.h"
#include "shell/WinParametre.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using vok::test::RepondreAuxModales;

class ConsultationTest : public ::testing::Test {
protected:
    void SetUp() override { DroitsConsultationCourants() = DroitsConsultationDeDepart(); }
    void TearDown() override
    {
        QuitterModeConsultation();
        DroitsConsultationCourants() = DroitsConsultationDeDepart();
    }

    // Two modes whose rights tell themselves apart from each other and from the start values.
    static void DefinirModes(const std::string& mot1, const std::string& mot2)
    {
        TypeInfosBase& infos = InfosBase();
        FixerMotDePasseConsultation(infos, 1, mot1);
        FixerMotDePasseConsultation(infos, 2, mot2);
        infos.DroitsConsultation1 = DroitsConsultationParDefaut(1);
        infos.DroitsConsultation1.AccesCourrierSMS = true;
        infos.DroitsConsultation2 = DroitsConsultationParDefaut(2);
        infos.DroitsConsultation2.SemainesAvant = 3;
    }

    vok::test::GardeEmplacementBase slot;
    vok::test::MessagesEnregistres messages;
};

TEST_F(ConsultationTest, TheWindowAcceptsOnlyADefinedModesPasswordAndPutsItsRightsInForce)
{
    struct Cas {
        const char* mot1;
        const char* mot2;
        const char* saisie;
        int32_t mode; // 0: refused
    };
    const Cas cas[] = {
        {"secret", "autre", "secret", 1},
        {"secret", "autre", "autre", 2},
        {"secret", "autre", "SECRET", 0}, // the case counts
        {"secret", "autre", "", 0},
        {"", "autre", "", 0}, // an undefined mode 1 opens nothing
        {"meme", "meme", "meme", 1}, // equal passwords: mode 1 first
    };
    for (const Cas& c : cas) {
        DefinirModes(c.mot1, c.mot2);
        DroitsConsultationCourants() = DroitsConsultationDeDepart();
        messages.Effacer();
        TFicheMotDePasse fiche;
        fiche.Password->setText(QString::fromUtf8(c.saisie));
        fiche.BtnOkClick();
        EXPECT_EQ(fiche.ModeAccepte(), c.mode) << c.mot1 << "/" << c.mot2 << " <" << c.saisie << ">";
        EXPECT_EQ(fiche.result(), c.mode != 0 ? QDialog::Accepted : 0) << c.saisie;
        const DroitsConsultation attendus = c.mode == 1   ? InfosBase().DroitsConsultation1
                                            : c.mode == 2 ? InfosBase().DroitsConsultation2
                                                          : DroitsConsultationDeDepart();
        EXPECT_EQ(DroitsConsultationCourants(), attendus) << c.saisie;
        EXPECT_EQ(messages.Contient(TraduireCle("FicMotDePassePourConsultationIncorrect")), c.mode == 0) << c.saisie;
    }
}

// The kernel asks through the window: twelve characters at most are typed, Enter validates, closing abandons.
TEST_F(ConsultationTest, TheKernelsQuestionGoesThroughTheWindow)
{
    DefinirModes("premier", "deuxiememode");
    EntrerModeConsultation();
    bool accepte = false;
    int repondues = RepondreAuxModales([&] { accepte = MotDePasseConsultationAccepte(); }, [](QWidget& modale) {
        auto* fiche = qobject_cast<TFicheMotDePasse*>(&modale);
        ASSERT_NE(fiche, nullptr);
        EXPECT_EQ(fiche->Caption(), QString::fromStdString(TraduireCle("FicMotDePasseSaisie")));
        QTest::keyClicks(fiche->Password, QStringLiteral("deuxiememodeXY"));
        EXPECT_EQ(fiche->Password->text(), QStringLiteral("deuxiememode"));
        vok::test::Capturer(*fiche, QStringLiteral("mot-de-passe-consultation"));
        QTest::keyClick(fiche->Password, Qt::Key_Return);
    });
    EXPECT_EQ(repondues, 1);
    EXPECT_TRUE(accepte);
    EXPECT_EQ(ModeConsultationAccepte(), 2);
    EXPECT_EQ(DroitsConsultationCourants(), InfosBase().DroitsConsultation2);

    DroitsConsultationCourants() = DroitsConsultationDeDepart();
    repondues = RepondreAuxModales([&] { accepte = MotDePasseConsultationAccepte(); },
                                   [](QWidget& modale) { modale.close(); });
    EXPECT_EQ(repondues, 1);
    EXPECT_FALSE(accepte);
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());

    // Its Annuler button abandons as well.
    repondues = RepondreAuxModales([&] { accepte = MotDePasseConsultationAccepte(); }, [](QWidget& modale) {
        auto* fiche = qobject_cast<TFicheMotDePasse*>(&modale);
        ASSERT_NE(fiche, nullptr);
        QTest::keyClicks(fiche->Password, QStringLiteral("deuxiememode"));
        fiche->BtnCancel->Cliquer();
    });
    EXPECT_EQ(repondues, 1);
    EXPECT_FALSE(accepte);
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());
}

// A base without modes asks nothing and keeps the start rights; rights a password granted end with the
// main base, so that the next base opened without modes does not inherit them.
TEST_F(ConsultationTest, RightsGoBackToTheirStartValuesWhenTheMainBaseIsReleased)
{
    ReinitialiserModesConsultation(InfosBase());
    EntrerModeConsultation();
    EXPECT_TRUE(cadre::ModeConsultation());
    EXPECT_TRUE(MotDePasseConsultationAccepte());
    EXPECT_EQ(messages.Nombre(), 0u);
    const DroitsConsultation depart = DroitsConsultationCourants();
    EXPECT_EQ(depart, DroitsConsultationDeDepart());
    EXPECT_FALSE(depart.AccesCourrierSMS);
    EXPECT_EQ(depart.SemainesAvant, 0);
    EXPECT_EQ(depart.SemainesApres, 1);

    DefinirModes("secret", "");
    AppliquerDroitsDuMode(1);
    ASSERT_TRUE(DroitsConsultationCourants().AccesCourrierSMS);
    LibererBaseCourante("");
    EXPECT_FALSE(ModeConsultation());
    EXPECT_FALSE(cadre::ModeConsultation());
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());

    // A main base closed before anything was loaded ends them too.
    EntrerModeConsultation();
    AppliquerDroitsDuMode(1);
    ASSERT_FALSE(EntreeFichierBase(0).Charge());
    FermerBase();
    EXPECT_FALSE(ModeConsultation());
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());
}

// The rights are stored as the 24 bytes of their record: each right in its own byte, the weeks as
// little-endian 32-bit integers at 12 and 16, three unused bytes at 9.
TEST_F(ConsultationTest, TheRightsRecordIsLaidOutByteForByte)
{
    struct Cas {
        bool DroitsConsultation::*droit;
        size_t octet;
    };
    const Cas cas[] = {
        {&DroitsConsultation::AccesStructuresTRMD, 0}, {&DroitsConsultation::AccesConseils, 1},
        {&DroitsConsultation::ModifImpression, 2},     {&DroitsConsultation::AccesServices, 3},
        {&DroitsConsultation::AccesVSProfesseurs, 4},  {&DroitsConsultation::AccesAbsences, 5},
        {&DroitsConsultation::MotifsAbsence, 6},       {&DroitsConsultation::AbsencesParProfesseur, 7},
        {&DroitsConsultation::AccesRencontres, 8},     {&DroitsConsultation::AutoriserImpression, 20},
        {&DroitsConsultation::DonneesPersoProfesseurs, 21}, {&DroitsConsultation::DonneesPersoEleves, 22},
        {&DroitsConsultation::AccesCourrierSMS, 23},
    };
    // Mode 1's record follows its 16-byte password field at the head of the parameters.
    const auto octets = [](const DroitsConsultation& droits) {
        InfosBase().DroitsConsultation1 = droits;
        std::vector<uint8_t> flux;
        EXPECT_TRUE(EcrireInfosBase(flux));
        std::array<uint8_t, 24> r{};
        if (flux.size() >= 40)
            std::copy(flux.begin() + 16, flux.begin() + 40, r.begin());
        return r;
    };
    for (const Cas& c : cas) {
        DroitsConsultation d;
        d.*c.droit = true;
        std::array<uint8_t, 24> attendu{};
        attendu[c.octet] = 1;
        EXPECT_EQ(octets(d), attendu) << "octet " << c.octet;
    }
    DroitsConsultation semaines;
    semaines.SemainesAvant = 0x04030201;
    semaines.SemainesApres = 52;
    EXPECT_EQ(octets(semaines),
              (std::array<uint8_t, 24>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 52, 0, 0, 0, 0, 0, 0, 0}));
    // The rights in force at start: everything but letters and SMS, no week before, one after.
    EXPECT_EQ(octets(DroitsConsultationDeDepart()),
              (std::array<uint8_t, 24>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0}));
}

// The main window and its menus as the start-up makes them, with base files in folders of the test's own.
class ConsultationOuvertureTest : public ConsultationTest {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    ConsultationOuvertureTest()
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->show();
        // Smaller than 1024 x 768: the modes window takes its smaller layout.
        ecran->resize(1000, 700);
        menus->PasseInactivite();
    }
    ~ConsultationOuvertureTest() override
    {
        vok::test::FermerFenetrePrincipale(menus, ecran);
    }

    // A base file written as the program writes one, in another slot; read-only when asked.
    std::string EcrireBase(const std::string& nom, const std::string& motDePasse, bool lectureSeule)
    {
        const std::string chemin = (dossiers.Dossier / nom).string();
        {
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            if (!motDePasse.empty()) {
                FixerMotDePasseConsultation(InfosBase(), 1, motDePasse);
                InfosBase().DroitsConsultation1.AccesCourrierSMS = true;
            }
            FixerNomBaseCourante(chemin);
            EXPECT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        if (lectureSeule)
            fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return chemin;
    }

    // Opens a base, typing the password into each password window shown; the number of windows shown.
    int Ouvrir(const std::string& chemin, const QString& motDePasse, bool& ouverte)
    {
        return RepondreAuxModales([&] { ouverte = OuvrirBase(chemin, false); }, [&](QWidget& modale) {
            auto* fiche = qobject_cast<TFicheMotDePasse*>(&modale);
            ASSERT_NE(fiche, nullptr);
            QTest::keyClicks(fiche->Password, motDePasse);
            QTest::keyClick(fiche->Password, Qt::Key_Return);
        });
    }

    bool ModesOfferts()
    {
        menus->PasseInactivite();
        TQxMenuItem* element = menus->Element("CmdModeConsult");
        return element != nullptr && element->isVisible() && TableDesCommandes().Disponible("CmdModeConsult");
    }
};

// The road of a user: a base with a mode opened read-only asks its password and grants that mode's rights;
// the next read-only base, without modes, asks nothing and has the start rights again, not the last ones;
// a writable base then opens in the normal mode. Consultation shows in the caption, hides the modes'
// command and marks nothing modified.
TEST_F(ConsultationOuvertureTest, ReadOnlyBasesOpenInConsultationWithTheirOwnRightsThenAWritableOneNormally)
{
    const std::string protegee = EcrireBase("Protegee.vok", "secret", true);
    const std::string sansModes = EcrireBase("SansModes.vok", "", true);
    const std::string libre = EcrireBase("Libre.vok", "", false);
    const QString consultation = QString::fromStdString(TraduireCle("EcranPriVersionConsultation"));
    ASSERT_TRUE(ModesOfferts());

    // Closing the password window abandons the opening.
    bool ouverte = true;
    messages.Repondre({ResultatMessage::Oui});
    EXPECT_EQ(RepondreAuxModales([&] { ouverte = OuvrirBase(protegee, false); },
                                 [](QWidget& modale) { modale.close(); }),
              1);
    EXPECT_FALSE(ouverte);
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_FALSE(ModeConsultation());
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());

    messages.Repondre({ResultatMessage::Oui});
    EXPECT_EQ(Ouvrir(protegee, QStringLiteral("secret"), ouverte), 1);
    ASSERT_TRUE(ouverte) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(ModeConsultation());
    EXPECT_TRUE(DroitsConsultationCourants().AccesCourrierSMS);
    EXPECT_TRUE(ecran->windowTitle().contains(consultation)) << ecran->windowTitle().toStdString();
    EXPECT_FALSE(ModesOfferts());
    MarquerBaseModifiee();
    EXPECT_FALSE(EntreeFichierBase(0).Modifie());
    FermerBase();
    EXPECT_FALSE(ModeConsultation());
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());

    messages.Repondre({ResultatMessage::Oui});
    EXPECT_EQ(Ouvrir(sansModes, QString(), ouverte), 0);
    ASSERT_TRUE(ouverte);
    EXPECT_TRUE(ModeConsultation());
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());
    FermerBase();

    messages.Effacer();
    EXPECT_EQ(Ouvrir(libre, QString(), ouverte), 0);
    ASSERT_TRUE(ouverte);
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
    EXPECT_FALSE(ModeConsultation());
    EXPECT_FALSE(ecran->windowTitle().contains(consultation));
    EXPECT_TRUE(ModesOfferts());
    MarquerBaseModifiee();
    EXPECT_TRUE(EntreeFichierBase(0).Modifie());
}

// From the Options menu the modes window opens; under a main window narrower than 1024 and lower than 768
// pixels it takes its smaller layout.
TEST_F(ConsultationOuvertureTest, TheCommandOpensTheModesWindowLaidOutForTheMainWindowsSize)
{
    struct Cas {
        QSize principale;
        bool reduite;
    };
    for (const Cas& c : {Cas{{1000, 700}, true}, Cas{{1023, 767}, true}, Cas{{1024, 700}, false},
                         Cas{{1000, 768}, false}})
        EXPECT_EQ(TFicheModeConsult::DispositionReduite(c.principale), c.reduite) << c.principale.width();

    const int montrees = RepondreAuxModales([] { TableDesCommandes().Executer("CmdModeConsult", nullptr); },
                                            [](QWidget& modale) {
                                                auto* fiche = qobject_cast<TFicheModeConsult*>(&modale);
                                                ASSERT_NE(fiche, nullptr);
                                                EXPECT_EQ(fiche->size(), QSize(730, 580));
                                                for (const auto& c : fiche->Modes) {
                                                    EXPECT_EQ(c.GroupBoxMode->width(), 339);
                                                    EXPECT_EQ(c.ButtonMode->width(), 337);
                                                }
                                                vok::test::Capturer(*fiche, QStringLiteral("modes-consultation-reduite"));
                                                fiche->reject();
                                            });
    EXPECT_EQ(montrees, 1);
    ecran->resize(1200, 900);
    TFicheModeConsult grande;
    EXPECT_GT(grande.width(), 730);
    EXPECT_EQ(grande.Modes[1].GroupBoxMode->width(), 368);
    grande.ButtonModeClick(1);
    grande.show();
    vok::test::Capturer(grande, QStringLiteral("modes-consultation"));
    grande.reject();
}

} // namespace
