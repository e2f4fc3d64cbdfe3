#include "controls/calendar/QxbsSkinDateEdit.h"
#include "publication/ui/FicheMajSMS.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "shell/CommandesEchanges.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/PasserelleSMSDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <string>

namespace fiche_maj_sms_test {

using namespace vok::test;

// A school year from 1 September 2026 to 3 July 2027, noon hours cut to their days.
class FicheMajSMSTest : public ::testing::Test {
protected:
    GardeValeur<double> debut{InfosBase().DateDebutAnnee, EncodeDate(2026, 9, 1) + 0.5};
    GardeValeur<double> fin{InfosBase().DateFinAnnee, EncodeDate(2027, 7, 3) + 0.5};
    GardeValeur<double> derniereMiseAJour{InfosBase().DateSMS};
    MessagesEnregistres messages;

    static void Taper(TQxbsSkinDateEdit* champ, const std::string& texte)
    {
        champ->setFocus();
        champ->clear();
        QTest::keyClick(champ, Qt::Key_Home);
        QTest::keyClicks(champ, QString::fromStdString(texte));
    }
};

// Shown, the dialog offers the whole school year with the download button focused; its captions are the program's.
TEST_F(FicheMajSMSTest, ShowsTheSchoolYear)
{
    TFicheMajSMS fiche;
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    EXPECT_EQ(fiche.ChoixDateDebut->text().toStdString(), "01/09/2026");
    EXPECT_EQ(fiche.ChoixDateFin->text().toStdString(), "03/07/2027");
    EXPECT_EQ(fiche.ChoixDateDebut->MinDate(), EncodeDate(2026, 9, 1));
    EXPECT_EQ(fiche.ChoixDateFin->MaxDate(), EncodeDate(2027, 7, 3));
    EXPECT_EQ(fiche.Caption().toStdString(), TraduireCle("FicMAJSMSTitre"));
    EXPECT_EQ(fiche.LabelDateDebut->text().toStdString(), TraduireCle("FicMAJSMSDateDebut"));
    EXPECT_EQ(fiche.BtnTelecharger->Caption().toStdString(), TraduireCle("FicMAJSMSTelecharger"));
    EXPECT_EQ(QApplication::focusWidget(), fiche.BtnTelecharger);
}

// Typed dates: those of the year close the dialog with them; a date outside the year or left incomplete, or an
// end before the start, is refused with a message and the dialog stays open; cancel gives nothing. The field takes
// no digit past the year's bounds, and a start left incomplete for the end field shows its date again, which is
// the one taken.
TEST_F(FicheMajSMSTest, TypedDatesAreCheckedAgainstTheSchoolYear)
{
    const std::string horsAnnee = TraduireCleFormat("FicMAJSMSDateHorsAnnee", {"01/09/2026", "03/07/2027"});
    struct Cas {
        const char* Debut;
        const char* Fin;
        bool Accepte;
        std::string Message;
        const char* Retenu = nullptr; // the start taken, when not the one typed
    };
    const Cas cas[] = {
        {"15/01/2027", "31/01/2027", true, ""},
        {"01/09/2026", "03/07/2027", true, ""},
        {"31/08/2026", "31/01/2027", true, "", "01/09/2026"},
        {"15/01/2027", "04/07/2027", false, horsAnnee},
        {"15/01", "31/01/2027", true, "", "01/09/2026"},
        {"31/01/2027", "15/01/2027", false, TraduireCle("FicMAJSMSDatesInversees")},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.Debut) + " - " + k.Fin);
        messages.Effacer();
        std::optional<std::pair<double, double>> choix;
        const int repondues = RepondreAuxModales([&] { choix = CrochetsDesCommandesEchanges().ChoisirPeriodeMajSMS(); },
                                                 [&](QWidget& m) {
                                                     auto* f = qobject_cast<TFicheMajSMS*>(&m);
                                                     ASSERT_NE(f, nullptr);
                                                     // Typed into before its window is active, a field gets its
                                                     // focus in the middle of the typing, unlike a user's.
                                                     ASSERT_TRUE(QTest::qWaitForWindowActive(f));
                                                     Taper(f->ChoixDateDebut, k.Debut);
                                                     Taper(f->ChoixDateFin, k.Fin);
                                                     f->BtnTelecharger->Cliquer();
                                                     if (f->isVisible())
                                                         f->BtnAnnuler->Cliquer();
                                                 });
        EXPECT_EQ(repondues, 1);
        EXPECT_EQ(choix.has_value(), k.Accepte) << (messages.Nombre() ? messages.Recus[0].Texte : "");
        if (k.Accepte) {
            double d = 0, f = 0;
            ASSERT_TRUE(TryStrToDate(k.Retenu ? k.Retenu : k.Debut, d) && TryStrToDate(k.Fin, f));
            EXPECT_EQ(choix->first, d);
            EXPECT_EQ(choix->second, f);
            EXPECT_EQ(messages.Nombre(), 0u);
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_EQ(messages.Recus[0].Texte, k.Message);
        }
    }
}

// The menu's update asks the gateway for the days chosen, the last one to its end.
TEST_F(FicheMajSMSTest, TheUpdateAsksTheWholeDays)
{
    PasserelleSMSDeTest passerelle;
    ASSERT_TRUE(CrochetsDesCommandesEchanges().MettreAJourStatutsSMS(EncodeDate(2027, 1, 15), EncodeDate(2027, 1, 31)));
    const auto requetes = passerelle.Requetes();
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_NE(requetes[0].Xml.find("DATE_DEBUT=\"2027-01-15T00:00:00\" DATE_FIN=\"2027-01-31T23:59:59\""),
              std::string::npos)
        << requetes[0].Xml;
}

} // namespace fiche_maj_sms_test
