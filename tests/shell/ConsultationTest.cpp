#include "controls/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/translation/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "shell/Consultation.h"
#include "shell/WinParametre.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <string>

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
}

// A base without modes asks nothing and keeps the start rights; rights a password granted end with the
// main base, so that the next base opened without modes does not inherit them.
TEST_F(ConsultationTest, RightsGoBackToTheirStartValuesWhenTheMainBaseIsReleased)
{
    ReinitialiserModesConsultation(InfosBase());
    EntrerModeConsultation();
    EXPECT_EQ(cadre::CrochetsDuCadreTables().ModeConsultation(), ModesProgramme::Consultation);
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
    EXPECT_EQ(cadre::CrochetsDuCadreTables().ModeConsultation(), ModesProgramme::Normal);
    EXPECT_EQ(DroitsConsultationCourants(), DroitsConsultationDeDepart());
}

} // namespace
