/*
 * Opens the program's dialogs through the calls and hooks the rest of the program uses, answers
 * them as a user would, and checks what the caller gets back. RepondreAuxModales takes two
 * functions, one that opens the dialog and one that receives the modal window and acts on it.
 * Values needed after closing are therefore copied out inside the second function. The last test
 * opens no dialog and follows a held key through simulated events.
 */
#include "lists/ui/ServicesInterface.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreNCheckBox.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/calendar/QxbsCalendar.h"
#include "datafile/ApresChargement.h"
#include "datafile/Conversion.h"
#include "datafile/OuvertureBase.h"
#include "datafile/TransfertEtablissements.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace services_interface_test {

using vok::test::RepondreAuxModales;

// Gives the message frame inside a dialog, or null when the modal is not of the dialog class or
// its frame is of another type.
TFrameNCheckBox* Cadre(QWidget& modale)
{
    auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
    return boite != nullptr ? qobject_cast<TFrameNCheckBox*>(boite->Cadre()) : nullptr;
}

// Clicks 5 pixels from the left edge at mid-height, for example (5, 12) on a control 24 high, so
// that on a check box wider than its label the click still falls near the box.
void Cliquer(QWidget* controle)
{
    ASSERT_NE(controle, nullptr);
    QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(5, controle->height() / 2));
}

void CliquerBouton(QWidget& modale, TQxBDBouton code)
{
    Cliquer(qobject_cast<TQxCustomBoiteDeDialogue*>(&modale)->Bouton(code));
}

// The date dialog through the school year's own call: placed at the rectangle's corner, the date kept within
// the request's bounds, written back whether validated or not.
TEST(ServicesInterface, DateDialog)
{
    TypeChangementDate c;
    c.Titre = "Date de fin";
    c.DateInitiale = c.DateChoisie = EncodeDate(2026, 9, 1);
    c.DateMax = EncodeDate(2026, 12, 31);
    // One month before 1 September 2026 gives the lower bound of 1 August. Twelve months after
    // would reach September 2027, so DateMax is the tighter limit and the calendar stops at 31
    // December 2026.
    c.MoisAvant = 1;
    c.MoisApres = 12;
    c.PremierJourSemaine = 2;
    const RectangleDialogueDate rectangle{120, 80, 400, 300};
    QPoint place;
    int32_t resultat = 0;
    RepondreAuxModales([&] { resultat = ChoisirDate(rectangle, c); }, [&](QWidget& modale) {
        auto& fiche = dynamic_cast<TFicheChangementDate&>(modale);
        place = fiche.pos();
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Date de fin"));
        EXPECT_EQ(fiche.Calendrier->Date(), EncodeDate(2026, 9, 1));
        EXPECT_EQ(fiche.Calendrier->DateMin(), EncodeDate(2026, 8, 1));
        EXPECT_EQ(fiche.Calendrier->DateMax(), EncodeDate(2026, 12, 31));
        // The request says 2 and the calendar holds 1: the two number the days of the week from
        // different starts.
        EXPECT_EQ(fiche.Calendrier->FirstDayOfWeek, 1);
        // Beyond the upper bound on purpose. The date written back is 31 December 2026, the
        // nearest one allowed.
        fiche.Calendrier->SetDate(EncodeDate(2027, 3, 1));
        Cliquer(fiche.BtnValider);
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(place, QPoint(120, 80));
    EXPECT_EQ(c.DateChoisie, EncodeDate(2026, 12, 31));

    // DateChoisie still holds 31 December from the first pass. Cancelling must replace it with the
    // initial date, not leave the old choice in place.
    c.DateInitiale = EncodeDate(2026, 10, 5);
    RepondreAuxModales([&] { resultat = ChoisirDate(rectangle, c); }, [&](QWidget& modale) {
        Cliquer(dynamic_cast<TFicheChangementDate&>(modale).BtnAnnuler);
    });
    EXPECT_EQ(resultat, 2);
    EXPECT_EQ(c.DateChoisie, EncodeDate(2026, 10, 5));
}

// The two-choice question of the establishments' transfer: the options exclude each other.
TEST(ServicesInterface, ChoicesComeBackOnlyWhenConfirmed)
{
    const auto& afficher = CrochetsDuTransfert().AfficherMessageAvecChoix;
    ASSERT_TRUE(afficher);
    std::vector<TChoixMessage> choix{{"De A vers B", true}, {"De B vers A", false}};
    QString titre;
    int32_t resultat = 0;
    RepondreAuxModales([&] { resultat = afficher("Fusionner", "Message", choix); }, [&](QWidget& modale) {
        titre = Cadre(modale)->LabelTitreMessage()->text();
        // Ticking the second choice must also untick the first, which started ticked; the vector
        // compared below shows both changes.
        Cliquer(Cadre(modale)->Controle(QStringLiteral("Choix1")));
        CliquerBouton(modale, QxBOK);
    });
    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(titre, QStringLiteral("Fusionner"));
    EXPECT_EQ(choix, (std::vector<TChoixMessage>{{"De A vers B", false}, {"De B vers A", true}}));

    // The click alters the boxes on screen, but neither Escape nor the Cancel button may carry
    // that change into the caller's vector. Both ways of leaving give the same result, 2.
    for (const bool parEchap : {false, true}) {
        RepondreAuxModales([&] { resultat = afficher("Fusionner", "Message", choix); }, [&](QWidget& modale) {
            Cliquer(Cadre(modale)->Controle(QStringLiteral("Choix0")));
            if (parEchap)
                QTest::keyClick(&modale, Qt::Key_Escape);
            else
                CliquerBouton(modale, QxBCancel);
        });
        EXPECT_EQ(resultat, 2) << parEchap;
        EXPECT_EQ(choix[1].second, true) << parEchap;
    }
}

TEST(ServicesInterface, OpenModeQuestionAndCheckBoxMessage)
{
    TDemandeModeOuverture demande;
    demande.Titre = "Ouverture de la base College.vok";
    // The leading spaces must survive: the lines are joined with a line break and shown as they
    // are, while the confirmation goes to a label of its own.
    demande.Lignes = {"   La base est déjà ouverte", "   sur le poste SALLE-12"};
    demande.Confirmation = "Voulez-vous l'ouvrir en mode consultation ?";
    QString message, question;
    int32_t resultat = 0;
    RepondreAuxModales(
        [&] { resultat = CrochetsOuverture().ConfirmerModeOuverture(demande); },
        [&](QWidget& modale) {
            message = Cadre(modale)->LabelMessage()->text();
            question = Cadre(modale)->LabelMessageQuestion()->text();
            CliquerBouton(modale, QxBYes);
        });
    EXPECT_EQ(resultat, 6);
    EXPECT_EQ(message, QStringLiteral("   La base est déjà ouverte\n   sur le poste SALLE-12"));
    EXPECT_EQ(question, QStringLiteral("Voulez-vous l'ouvrir en mode consultation ?"));

    // The converted calendars' note: ticking its box is what the caller keeps.
    for (const bool cocher : {true, false}) {
        // Starts at the opposite of the expected value, so the check cannot pass unless the hook's
        // answer was really stored.
        bool coche = !cocher;
        RepondreAuxModales(
            [&] { coche = CrochetsDeLaConversion().MessageAvecCaseACocher("Calendriers convertis", "Ne plus afficher"); },
            [&](QWidget& modale) {
                if (cocher)
                    Cliquer(Cadre(modale)->CheckBoxBas());
                CliquerBouton(modale, QxBFermer);
            });
        EXPECT_EQ(coche, cocher);
    }
}

TEST(ServicesInterface, BackspaceHeldDownIsFollowed)
{
    const auto& retour = CrochetsDApresChargement().ToucheRetourArriere;
    ASSERT_TRUE(retour);
    QWidget fenetre;
    fenetre.show();
    QTest::keyPress(&fenetre, Qt::Key_Backspace);
    EXPECT_TRUE(retour());
    // Another key pressed and released while Backspace is down must not end the state; the release
    // of Backspace itself does.
    QTest::keyPress(&fenetre, Qt::Key_A);
    QTest::keyRelease(&fenetre, Qt::Key_A);
    EXPECT_TRUE(retour());
    QTest::keyRelease(&fenetre, Qt::Key_Backspace);
    EXPECT_FALSE(retour());
}

} // namespace services_interface_test
