#include "controls/forms/QxFormArrondie.h"
#include "controls/dialogs/QxMessages.h"
#include "controls/dialogs/QxMessagesAvecDelai.h"
#include "controls/dialogs/QxSkinCadreNCheckBox.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/waits/QxPatience.h"
#include "controls/dialogs/VokMessage.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

// What a person sees of the windows on a real X server with a window manager (the runner sous-x11 starts
// both, the manager being IceWM, which honours what a window asks of its frame): a box is a dialog of the
// window in front, with only the buttons it allows, centred over it.

namespace {

bool SurX11()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// The properties of a window as the window manager and xprop see them.
QString Proprietes(const QWidget& fenetre, const QStringList& noms)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                QStringList{QStringLiteral("-id"), QString::number(fenetre.winId())} + noms);
    if (!xprop.waitForFinished(10000))
        return {};
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// The window manager writes what it allows once it has taken the window.
QString ActionsPermises(const QWidget& fenetre)
{
    QString actions;
    (void)QTest::qWaitFor(
        [&] {
            actions = Proprietes(fenetre, {QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
            return actions.contains(QStringLiteral("_NET_WM_ACTION"));
        },
        5000);
    return actions;
}

QString IdentifiantX(const QWidget& fenetre)
{
    return QStringLiteral("0x") + QString::number(fenetre.winId(), 16);
}

// The form in front, as a person works in it.
struct FicheDevant : ::testing::Test {
    std::unique_ptr<QWidget> Fiche = std::make_unique<QWidget>();

    void SetUp() override
    {
        if (!SurX11())
            GTEST_SKIP() << "ces tests demandent un serveur X (tests/support/ui/sous-x11 les lance ainsi)";
        Fiche->setWindowTitle(QStringLiteral("Fiche"));
        Fiche->setGeometry(150, 120, 760, 520);
        Fiche->show();
        Fiche->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fiche.get()));
    }
};

TEST_F(FicheDevant, TheMessageBoxIsADialogOfTheFormWithOnlyItsCloseButton)
{
    QString type, actions, transitoire, taille;
    QRect boite;
    const int reponses = vok::test::RepondreAuxModales(
        [] {
            AfficherMessageParDefaut(true, "La base a été enregistrée.", "", 3, BoutonsMessage::OK, nullptr, 0, 0, 0,
                                     true);
        },
        [&](QWidget& modale) {
            if (!QTest::qWaitForWindowExposed(&modale))
                ADD_FAILURE() << "boîte jamais montrée";
            actions = ActionsPermises(modale);
            type = Proprietes(modale, {QStringLiteral("_NET_WM_WINDOW_TYPE")});
            transitoire = Proprietes(modale, {QStringLiteral("WM_TRANSIENT_FOR")});
            taille = Proprietes(modale, {QStringLiteral("WM_NORMAL_HINTS")});
            boite = modale.geometry();
            vok::test::CapturerEcran(QStringLiteral("boite-message-x11"));
            modale.close();
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_TRUE(type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"))) << type.toStdString();
    EXPECT_TRUE(transitoire.contains(IdentifiantX(*Fiche))) << transitoire.toStdString();
    // What the window manager allows: moving and closing, no minimising, no maximising; no resizing either
    // (its least size is its greatest).
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
    for (const char* interdite : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                  "_NET_WM_ACTION_MAXIMIZE_VERT"})
        EXPECT_FALSE(actions.contains(QLatin1String(interdite))) << interdite;
    const QString dimensions = QStringLiteral("%1 by %2").arg(boite.width()).arg(boite.height());
    EXPECT_TRUE(taille.contains(QStringLiteral("minimum size: ") + dimensions)) << taille.toStdString();
    EXPECT_TRUE(taille.contains(QStringLiteral("maximum size: ") + dimensions)) << taille.toStdString();
    // Centred over the form (the window manager may frame a dialog a little otherwise than a form).
    const QPoint ecart = boite.center() - Fiche->geometry().center();
    EXPECT_LE(std::abs(ecart.x()), 8) << ecart.x();
    EXPECT_LE(std::abs(ecart.y()), 8) << ecart.y();
}

TEST_F(FicheDevant, RoundedFormsAndTheProgressWindowStandOverTheForm)
{
    QString transitoireFiche;
    const int reponses = vok::test::RepondreAuxModales(
        [] {
            TQxSkinFormArrondie forme;
            forme.SetCaption(QStringLiteral("Choix de la période"));
            forme.AfficherModal();
        },
        [&](QWidget& modale) {
            if (!QTest::qWaitForWindowExposed(&modale))
                ADD_FAILURE() << "fiche jamais montrée";
            transitoireFiche = Proprietes(modale, {QStringLiteral("WM_TRANSIENT_FOR")});
            modale.close();
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_TRUE(transitoireFiche.contains(IdentifiantX(*Fiche))) << transitoireFiche.toStdString();

    // Back in the form, a long work shows its progress window.
    Fiche->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Fiche.get()));
    TQxSkinPatience patience("Chargement de la base", QxPOInfinie);
    patience.Afficher();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&patience));
    const QString transitoire = Proprietes(patience, {QStringLiteral("WM_TRANSIENT_FOR")});
    vok::test::CapturerEcran(QStringLiteral("patience-x11"));
    patience.Masquer();
    EXPECT_TRUE(transitoire.contains(IdentifiantX(*Fiche))) << transitoire.toStdString();
}

TEST_F(FicheDevant, TheConfirmationBoxStandsOverTheFormWithoutFrame)
{
    QString transitoire;
    QImage ecran;
    QRect boite;
    TQxConfirmation confirmation;
    const int reponses = vok::test::RepondreAuxModales([&] { confirmation.Executer(); }, [&](QWidget& modale) {
        if (!QTest::qWaitForWindowExposed(&modale))
            ADD_FAILURE() << "boîte jamais montrée";
        transitoire = Proprietes(modale, {QStringLiteral("WM_TRANSIENT_FOR")});
        QTest::qWait(200);
        boite = modale.frameGeometry();
        ecran = vok::test::CapturerEcran(QStringLiteral("confirmation-x11"));
        QTest::mouseClick(confirmation.Bouton(QxBNo), Qt::LeftButton, {}, QPoint(10, 10));
    });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(confirmation.BoutonPresse(), QxBNo);
    EXPECT_TRUE(transitoire.contains(IdentifiantX(*Fiche))) << transitoire.toStdString();
    // No frame of the manager: the window's own border is its edge.
    EXPECT_EQ(boite.size(), confirmation.size());
    EXPECT_EQ(ecran.pixelColor(boite.center().x(), boite.top() + 1), QColor(0x73, 0x73, 0x73));
}

// A question with its lines, named options and bottom check box, closing itself when nobody answers.
TEST_F(FicheDevant, TheSelfClosingQuestionShowsItsLinesAndOptions)
{
    TQxConfirmationNCheckBoxAvecDelai question;
    question.SetTitreMessage(QStringLiteral("Suppression des cours"));
    question.SetMessage(QStringLiteral("Les cours sélectionnés seront supprimés de l'emploi du temps."));
    question.SetTitreQuestion(QStringLiteral("Et les cours liés ?"));
    question.AjouterBoutonRadio(QStringLiteral("Les garder"), 0, QStringLiteral("VRAI"), 1, true, nullptr);
    question.AjouterBoutonRadio(QStringLiteral("Les supprimer aussi"), 0, QStringLiteral("FAUX"), 2, false, nullptr);
    question.AjouterCaseACocher(QStringLiteral("Prévenir les professeurs concernés"), 1, QString(), -1, true, nullptr);
    question.SetLibelleCaseBas(QStringLiteral("Ne plus poser la question"));
    QString transitoire;
    QImage ecran;
    QRect zoneCase;
    int32_t resultat = -1;
    const int reponses = vok::test::RepondreAuxModales(
        [&] {
            question.SetDelai(1500);
            resultat = question.Executer();
        },
        [&](QWidget& modale) {
            if (!QTest::qWaitForWindowExposed(&modale))
                ADD_FAILURE() << "boîte jamais montrée";
            transitoire = Proprietes(modale, {QStringLiteral("WM_TRANSIENT_FOR")});
            QTest::qWait(200);
            TQxSkinCheckBox* bas = qobject_cast<TFrameNCheckBox*>(question.Cadre())->CheckBoxBas();
            zoneCase = QRect(bas->mapToGlobal(QPoint(0, 0)), bas->size());
            ecran = vok::test::CapturerEcran(QStringLiteral("question-cases-x11"));
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(question.BoutonPresse(), QxBAucun);
    EXPECT_FALSE(question.isVisible());
    EXPECT_TRUE(transitoire.contains(IdentifiantX(*Fiche))) << transitoire.toStdString();
    // The bottom check box's caption is drawn on screen, right of its square.
    const QRect texte = vok::test::EtendueEncre(ecran, ecran.pixelColor(zoneCase.topRight() + QPoint(-1, 1)),
                                                zoneCase.adjusted(20, 0, 0, 0));
    EXPECT_GT(texte.width(), 80);
}

} // namespace
