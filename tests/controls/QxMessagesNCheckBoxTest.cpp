/*
 * Checks the message boxes with stacked text lines, optional controls and a tick box at the
 * bottom: their layout, their answers, the ready-made questions and the variants that close after
 * a delay. Layout is tested on boxes that are not shown, by calling setters and reading the
 * frame's geometry at once. Answers go through RepondreAuxModales, which takes the call that opens
 * the box and a callback that acts on it while it is open. Results are compared as numbers: 6 for
 * yes, 7 for no, 1 for the information's close button and 0 for a box closed without a button.
 */
#include "controls/dialogs/QxMessagesAvecDelai.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreNCheckBox.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/gfx/Couleurs.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vok::test::RepondreAuxModales;

// Gives null when the box has another kind of frame, so most tests assert on the result before
// using it.
TFrameNCheckBox* CadreNCheckBox(TQxCustomBoiteDeDialogue& boite)
{
    return qobject_cast<TFrameNCheckBox*>(boite.Cadre());
}

// For boxes created inside the function under test, where only the modal widget is at hand. Null
// if it is not one of these dialogs or has another frame.
TFrameNCheckBox* CadreDeModale(QWidget& modale)
{
    auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(&modale);
    return boite != nullptr ? CadreNCheckBox(*boite) : nullptr;
}

// Clicks 5 pixels from the left at mid-height, which falls on the 11-pixel square; the control may
// be as wide as its whole panel, so its centre could lie far from the caption.
void CliquerCaseNCheckBox(QWidget* controle)
{
    QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(5, controle->height() / 2));
}

void CliquerBoutonNCheckBox(TQxCustomBoiteDeDialogue& boite, TQxBDBouton code)
{
    QTest::mouseClick(boite.Bouton(code), Qt::LeftButton, {}, QPoint(10, 10));
}

TEST(MessagesNCheckBox, OneLineBoxHasTheMinimumFrameAndTheDialogFollows)
{
    TQxConfirmationNCheckBox boite;
    TFrameNCheckBox* cadre = CadreNCheckBox(boite);
    ASSERT_NE(cadre, nullptr);
    boite.SetMessage(QStringLiteral("Voulez-vous continuer ?"));
    EXPECT_EQ(boite.Message(), QStringLiteral("Voulez-vous continuer ?"));
    // The box is not shown yet, so isVisible() would be false for every widget; isHidden() and
    // isVisibleTo() tell what the frame itself decided.
    EXPECT_FALSE(cadre->LabelMessage()->isHidden());
    for (QLabel* ligne : {cadre->LabelTitreMessage(), cadre->LabelTitreQuestion(), cadre->LabelMessageQuestion()})
        EXPECT_TRUE(ligne->isHidden());
    EXPECT_TRUE(cadre->CheckBoxBas()->isHidden());
    EXPECT_TRUE(cadre->PanelCheckBox()->isHidden());
    const QFontMetrics m(cadre->LabelMessage()->font());
    // At most one pixel more than the font's height: the text was not wrapped onto a second line.
    EXPECT_LE(cadre->LabelMessage()->height(), m.height() + 1);
    EXPECT_EQ(cadre->LabelMessage()->pos(), QPoint(15, 0));
    // 15 pixels are kept free on each side, which gives 388.
    EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 30);
    // One line needs far less than 118, so this is the minimum height at work, and the dialog's
    // client area takes the same size.
    EXPECT_EQ(cadre->size(), QSize(418, 118));
    EXPECT_EQ(boite.ClientWidth(), 418);
    EXPECT_EQ(boite.ClientHeight(), 118);
    EXPECT_FALSE(cadre->ScrollBar()->isVisibleTo(cadre));
    EXPECT_EQ(boite.Caption(), QStringLiteral("Confirmation - VOK"));
}

TEST(MessagesNCheckBox, LinesStackAndTheBottomBoxSitsAtTheBottom)
{
    TQxSkinBoiteDeDialogueNCheckBox boite(nullptr, {QxBOK}, QStringLiteral("Question"));
    TFrameNCheckBox* cadre = CadreNCheckBox(boite);
    ASSERT_NE(cadre, nullptr);
    boite.SetTitreMessage(QStringLiteral("Titre"));
    boite.SetMessage(QStringLiteral("Message"));
    boite.SetLibelleCaseBas(QStringLiteral("Ne plus poser la question"));
    EXPECT_EQ(cadre->CheckBoxBas()->font().pointSize(), 9);
    EXPECT_TRUE(cadre->LabelTitreMessage()->font().bold());
    EXPECT_FALSE(cadre->LabelMessage()->font().bold());
    EXPECT_EQ(cadre->LabelTitreMessage()->y(), 0);
    // Lines are 15 pixels apart, and a hidden line takes neither height nor gap.
    EXPECT_EQ(cadre->LabelMessage()->y(), cadre->LabelTitreMessage()->height() + 15);
    // Short content: the bottom box keeps to the bottom of the minimum frame.
    TQxSkinCheckBox* bas = cadre->CheckBoxBas();
    EXPECT_FALSE(bas->isHidden());
    EXPECT_EQ(bas->x(), 7);
    // Placed from the bottom of the frame, 4 pixels up, and not right after the last line.
    EXPECT_EQ(bas->y(), 118 - bas->height() - 4);
    EXPECT_EQ(cadre->height(), 118);
    boite.SetCaseBasCochee(true);
    EXPECT_TRUE(boite.CaseBasCochee());
    // The question lines come after; emptied, a line goes away.
    boite.SetTitreQuestion(QStringLiteral("Question"));
    boite.SetMessageQuestion(QStringLiteral("Que faire ?"));
    EXPECT_EQ(cadre->LabelTitreQuestion()->y(), cadre->LabelMessage()->y() + cadre->LabelMessage()->height() + 15);
    boite.SetTitreQuestion(QString());
    EXPECT_TRUE(cadre->LabelTitreQuestion()->isHidden());
    // With its title emptied, the question moves up to the place the title had, one gap below the
    // message.
    EXPECT_EQ(cadre->LabelMessageQuestion()->y(), cadre->LabelMessage()->y() + cadre->LabelMessage()->height() + 15);
}

TEST(MessagesNCheckBox, ContentPastTheMaximumBringsTheScrollBar)
{
    TQxInformationNCheckBox boite;
    TFrameNCheckBox* cadre = CadreNCheckBox(boite);
    ASSERT_NE(cadre, nullptr);
    // Sixty sentences, enough to wrap well past the maximum height of 418.
    QString long_;
    for (int i = 0; i < 60; ++i)
        long_ += QStringLiteral("Une ligne de texte assez longue pour occuper la largeur. ");
    boite.SetMessage(long_);
    boite.SetLibelleCaseBas(QStringLiteral("Ne plus afficher"));
    TQxbsSkinScrollBar* barre = cadre->ScrollBar();
    ASSERT_TRUE(barre->isVisibleTo(cadre));
    // The bar takes its own 19 pixels and 2 more, so s is 21: the panel becomes 397 wide and the
    // message 367.
    const int s = barre->width() + 2;
    EXPECT_EQ(barre->width(), 19);
    EXPECT_EQ(cadre->LabelMessage()->width(), 418 - s - 30);
    EXPECT_EQ(cadre->PanelMessages()->width(), 418 - s);
    // The frame stops growing at the maximum; only the panel inside it keeps the full height.
    EXPECT_EQ(cadre->height(), 418);
    EXPECT_EQ(boite.ClientHeight(), 418);
    EXPECT_EQ(barre->geometry(), QRect(418 - 18, 0, 19, 418));
    const int total = cadre->PanelMessages()->height();
    EXPECT_GT(total, 418);
    // The range is the part that does not fit: a panel of 1000 would give 582, and at that value
    // its last row is at the frame's bottom.
    EXPECT_EQ(barre->maximum(), total - 418);
    // The bottom box ends the content.
    EXPECT_EQ(cadre->CheckBoxBas()->geometry().bottom() + 1, total);
    barre->setValue(50);
    // Scrolling moves the panel up by the bar's value; the frame stays in place.
    EXPECT_EQ(cadre->PanelMessages()->y(), -50);
    // Short again: the bar goes and the lines take the whole width back.
    boite.SetMessage(QStringLiteral("Court"));
    EXPECT_FALSE(barre->isVisibleTo(cadre));
    // The width has to be computed again without the bar, otherwise the text would keep wrapping
    // at 367.
    EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 30);
    EXPECT_EQ(cadre->height(), 118);
    // A lower maximum applies at once; the box follows.
    boite.SetHauteurMin(60);
    // The minimum is lowered first: at its default of 118 it would be above this maximum.
    boite.SetHauteurMax(80);
    boite.SetMessage(long_.left(600));
    EXPECT_TRUE(barre->isVisibleTo(cadre));
    EXPECT_EQ(cadre->height(), 80);
    EXPECT_EQ(boite.ClientHeight(), 80);
}

TEST(MessagesNCheckBox, NamedOptionsReadBackAfterClosing)
{
    TQxConfirmationNCheckBox boite;
    TFrameNCheckBox* cadre = CadreNCheckBox(boite);
    boite.SetMessage(QStringLiteral("Garder les cours ?"));
    std::vector<std::string> journal;
    boite.AjouterBoutonRadio(QStringLiteral("Oui, tous"), 0, QStringLiteral("VRAI"), 1, true, nullptr);
    boite.AjouterBoutonRadio(QStringLiteral("Non, aucun"), 0, QStringLiteral("FAUX"), 2, false,
                             [&](QObject*) { journal.push_back("faux"); });
    // An empty name makes the caption the name; position 0 inserts first; indent 1 moves 8 pixels.
    boite.AjouterCaseACocher(QStringLiteral("Prévenir"), 1, QString(), 0, false, nullptr);
    // The lookups by number count from 1, and a number past the last control gives an empty name,
    // as the check on 4 shows.
    EXPECT_EQ(boite.NombreControles(), 3);
    EXPECT_EQ(boite.NomControle(1), QStringLiteral("Prévenir"));
    EXPECT_EQ(boite.NomControle(2), QStringLiteral("VRAI"));
    EXPECT_EQ(boite.NomControle(3), QStringLiteral("FAUX"));
    EXPECT_EQ(boite.NomControle(4), QString());
    // Names are found whatever their case: the three lookups here differ in case from the names
    // that were given.
    QWidget* prevenir = cadre->Controle(QStringLiteral("prévenir"));
    QWidget* vrai = cadre->Controle(QStringLiteral("vrai"));
    QWidget* faux = cadre->Controle(QStringLiteral("Faux"));
    ASSERT_NE(prevenir, nullptr);
    EXPECT_EQ(prevenir->pos(), QPoint(8, 0));
    // Options are 4 pixels apart, and the panel ends 2 pixels below the last one.
    EXPECT_EQ(vrai->pos(), QPoint(0, prevenir->height() + 4));
    EXPECT_EQ(faux->y(), vrai->y() + vrai->height() + 4);
    EXPECT_EQ(vrai->width(), cadre->PanelCheckBox()->width());
    EXPECT_EQ(cadre->PanelCheckBox()->height(), faux->y() + faux->height() + 2);
    // The message starts at 0, so the panel begins 15 - 7 = 8 pixels below it, closer than a text
    // line would.
    EXPECT_EQ(cadre->PanelCheckBox()->pos(),
              QPoint(30, cadre->LabelMessage()->height() + 15 - 7));
    EXPECT_TRUE(boite.CaseCochee(QStringLiteral("VRAI")));
    EXPECT_EQ(boite.GroupeIndexCase(QStringLiteral("Prévenir")), 0);
    EXPECT_TRUE(boite.CaseActive(QStringLiteral("FAUX")));
    // ClicCase returns the handler given with the option, so it is not null for the one that has
    // one.
    EXPECT_TRUE(boite.ClicCase(QStringLiteral("FAUX")) != nullptr);
    // An unknown name reads as unticked and is not an error, so a misspelt name goes unnoticed.
    EXPECT_FALSE(boite.CaseCochee(QStringLiteral("inconnu")));
    EXPECT_EQ(boite.ClientHeight(), cadre->height());

    // -1 is none of the results expected in this test, so a call that never returned a value would
    // be seen.
    int32_t resultat = -1;
    RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget&) {
        // Both radio buttons are in one group, so choosing this one also clears VRAI, which was
        // ticked at the start.
        CliquerCaseNCheckBox(faux);
        CliquerCaseNCheckBox(prevenir);
        CliquerBoutonNCheckBox(boite, QxBYes);
    });
    EXPECT_EQ(resultat, 6);
    // The states are read after the box has closed: its controls outlive the modal loop, and so
    // does the answer.
    EXPECT_FALSE(boite.CaseCochee(QStringLiteral("VRAI")));
    EXPECT_TRUE(boite.CaseCochee(QStringLiteral("FAUX")));
    EXPECT_TRUE(boite.CaseCochee(QStringLiteral("Prévenir")));
    // Exactly one entry: the handler ran for the click, and neither adding the option nor closing
    // the box called it.
    EXPECT_EQ(journal, std::vector<std::string>{"faux"});

    // Removed by name, the rest closes up; an unknown name does nothing; none left hides the panel.
    boite.SupprimerControle(QStringLiteral("vrai"));
    boite.SupprimerControle(QStringLiteral("inconnu"));
    EXPECT_EQ(boite.NombreControles(), 2);
    // FAUX takes the place VRAI had, one gap below the first option; the unknown name before it
    // removed nothing.
    EXPECT_EQ(faux->y(), prevenir->height() + 4);
    boite.SetCaseActive(QStringLiteral("FAUX"), false);
    EXPECT_FALSE(boite.CaseActive(QStringLiteral("FAUX")));
    boite.SupprimerControle(QStringLiteral("FAUX"));
    boite.SupprimerControle(QStringLiteral("Prévenir"));
    EXPECT_EQ(boite.NombreControles(), 0);
    EXPECT_TRUE(cadre->PanelCheckBox()->isHidden());
    // Without options the panel takes no room, and the frame is back at its minimum.
    EXPECT_EQ(cadre->height(), 118);

    // A push button among the options runs its handler and leaves the box open; it has no checked state.
    boite.AjouterBoutonCadre(QStringLiteral("Détails…"), QString(), -1, [&](QObject*) { journal.push_back("détails"); });
    // The button was added without a name, so it too is found by its caption.
    auto* details = qobject_cast<TQxbsSkinButton*>(cadre->Controle(QStringLiteral("Détails…")));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->pos(), QPoint(0, 0));
    EXPECT_FALSE(boite.CaseCochee(QStringLiteral("Détails…")));
    RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget&) {
        QTest::mouseClick(details, Qt::LeftButton, {}, QPoint(10, 10));
        // Checked between the two clicks: only the second one, on a button of the dialog itself,
        // may end the loop.
        EXPECT_TRUE(boite.isVisible());
        CliquerBoutonNCheckBox(boite, QxBNo);
    });
    EXPECT_EQ(resultat, 7);
    // The journal still holds the entry of the first run; the push button adds its own after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"faux", "détails"}));
}

TEST(MessagesNCheckBox, FourKindsOfBox)
{
    TQxSkinBoiteDeDialogueNCheckBox simple(nullptr, {QxBOK, QxBCancel}, QStringLiteral("Choix"));
    EXPECT_EQ(simple.Caption(), QStringLiteral("Choix"));
    EXPECT_EQ(simple.Boutons(), (TQxBDBoutons{QxBOK, QxBCancel}));
    TQxConfirmationNCheckBox confirmation;
    EXPECT_EQ(confirmation.Boutons(), (TQxBDBoutons{QxBYes, QxBNo}));
    TQxInformationNCheckBox information;
    EXPECT_EQ(information.Caption(), QStringLiteral("Information - VOK"));
    EXPECT_EQ(information.Boutons(), TQxBDBoutons{QxBFermer});
    // Unlike the plain information box, no cross in its banner; the assistant box keeps its own.
    EXPECT_FALSE(information.BoutonFermerTitre());
    TQxMrFicheNCheckBox assistant(nullptr, QStringLiteral("Conseil"));
    EXPECT_TRUE(assistant.BoutonFermerTitre());
    EXPECT_EQ(assistant.Caption(), QStringLiteral("Conseil"));
    // Goes through the interface so that the four kinds are held to the same defaults, though they
    // are built differently.
    for (IMessagesNCheckBox* m : std::initializer_list<IMessagesNCheckBox*>{&simple, &confirmation, &information,
                                                                            &assistant}) {
        m->SetMessage(QStringLiteral("Texte"));
        EXPECT_EQ(m->Message(), QStringLiteral("Texte"));
        EXPECT_EQ(m->Largeur(), 418);
        EXPECT_EQ(m->HauteurMin(), 118);
        EXPECT_EQ(m->HauteurMax(), 418);
    }
    // Wider, the frame and the box follow, so that the lines are not cut.
    assistant.SetLargeur(500);
    EXPECT_EQ(CadreNCheckBox(assistant)->width(), 500);
    EXPECT_EQ(assistant.ClientWidth(), 500);
    // The same margins as at the default width: 500 - 30.
    EXPECT_EQ(CadreNCheckBox(assistant)->LabelMessage()->width(), 470);
}

TEST(MessagesNCheckBox, ReadyMadeQuestions)
{
    // Not asked: yes at once, the flag untouched.
    bool coche = true;
    // With the question switched off the caller gets the answer yes and carries on. The flag
    // starts true, so a function that cleared it would be caught.
    EXPECT_EQ(DemanderConfirmationAvecCase(QStringLiteral("Supprimer ?"), QStringLiteral("Ne plus demander"), false,
                                           coche),
              6);
    EXPECT_TRUE(coche);
    bool affiche = false;
    // The result is 1, the same as closing with the button, so a caller need not know whether the
    // box appeared.
    EXPECT_EQ(InformerAvecCase(QStringLiteral("Fait."), QStringLiteral("Ne plus afficher"), false, affiche), 1);
    EXPECT_FALSE(affiche);

    // One way of answering the question. The tick is copied into the caller's flag for yes only:
    // after no or Escape, cocheApres is false although the box was ticked. For a key, bouton is
    // not used.
    struct Cas {
        const char* nom;
        bool titre;
        Qt::Key touche; // Key_unknown: the button
        TQxBDBouton bouton;
        int32_t resultat;
        bool cocheApres;
    };
    // The bottom box is ticked each time before the answer (it starts unticked).
    const Cas cas[] = {
        {"oui", false, Qt::Key_unknown, QxBYes, 6, true},
        {"non", false, Qt::Key_unknown, QxBNo, 7, false},
        {"échap", false, Qt::Key_Escape, QxBAucun, 0, false},
        {"titre oui", true, Qt::Key_unknown, QxBYes, 6, true},
        {"titre non", true, Qt::Key_unknown, QxBNo, 7, false},
    };
    for (const Cas& c : cas) {
        // Starts false and the tick box is ticked each time, so true afterwards proves that it was
        // copied back.
        bool drapeau = false;
        QString titreVu, messageVu;
        int32_t resultat = -1;
        RepondreAuxModales(
            [&] {
                resultat = c.titre ? DemanderConfirmationAvecTitreEtCase(QStringLiteral("Suppression"),
                                                                          QStringLiteral("Supprimer ?"),
                                                                          QStringLiteral("Ne plus demander"), true,
                                                                          drapeau)
                                   : DemanderConfirmationAvecCase(QStringLiteral("Supprimer ?"),
                                                                  QStringLiteral("Ne plus demander"), true, drapeau);
            },
            [&](QWidget& modale) {
                TFrameNCheckBox* cadre = CadreDeModale(modale);
                ASSERT_NE(cadre, nullptr);
                // The texts are copied out while the box is open, since the box belongs to the
                // call being tested and cannot be read once that has returned.
                titreVu = cadre->TitreMessage();
                messageVu = cadre->Message();
                CliquerCaseNCheckBox(cadre->CheckBoxBas());
                // The cast needs no check of its own: the frame found above already proves that
                // the modal widget is a dialog of this type.
                auto& boite = static_cast<TQxCustomBoiteDeDialogue&>(modale);
                if (c.touche != Qt::Key_unknown)
                    QTest::keyClick(&modale, c.touche);
                else
                    CliquerBoutonNCheckBox(boite, c.bouton);
            });
        EXPECT_EQ(resultat, c.resultat) << c.nom;
        EXPECT_EQ(drapeau, c.cocheApres) << c.nom;
        EXPECT_EQ(messageVu, QStringLiteral("Supprimer ?"));
        // The variant without a title leaves the title line empty; it does not fall back on the
        // message or the caption.
        EXPECT_EQ(titreVu, c.titre ? QStringLiteral("Suppression") : QString()) << c.nom;
    }

    // The information copies the bottom box back however it closed, Escape included.
    for (bool echap : {false, true}) {
        // Unlike the questions above, the flag starts true and must preset the tick box. The click
        // then clears it, so false at the end means the new state came back.
        bool drapeau = true;
        int32_t resultat = -1;
        RepondreAuxModales(
            [&] {
                resultat = InformerAvecCase(QStringLiteral("Fait."), QStringLiteral("Ne plus afficher"), true, drapeau);
            },
            [&](QWidget& modale) {
                TFrameNCheckBox* cadre = CadreDeModale(modale);
                ASSERT_NE(cadre, nullptr);
                EXPECT_TRUE(cadre->CaseBasCochee());
                CliquerCaseNCheckBox(cadre->CheckBoxBas());
                if (echap)
                    QTest::keyClick(&modale, Qt::Key_Escape);
                else
                    CliquerBoutonNCheckBox(static_cast<TQxCustomBoiteDeDialogue&>(modale), QxBFermer);
            });
        // Escape gives 0 and the button 1, yet the flag is expected to be false in both rounds.
        EXPECT_EQ(resultat, echap ? 0 : 1);
        EXPECT_FALSE(drapeau) << echap;
    }
}

TEST(MessagesNCheckBox, TheCheckedBottomBoxShowsItsMark)
{
    TQxConfirmationNCheckBox boite;
    boite.SetMessage(QStringLiteral("Continuer ?"));
    boite.SetLibelleCaseBas(QStringLiteral("Ne plus demander"));
    boite.SetCaseBasCochee(true);
    boite.show();
    TQxSkinCheckBox* bas = CadreNCheckBox(boite)->CheckBoxBas();
    const QImage vue = vok::test::Capturer(boite, QStringLiteral("confirmation-case-cochee"));
    // The tick box is nested inside the frame, while the capture covers the whole dialog, so its
    // corner has to be converted.
    const QPoint coin = bas->mapTo(&boite, QPoint(0, 0));
    // The mark inside the square, in the box's mark colour; the caption's ink to its right.
    const QRect carre(coin + QPoint(0, (bas->height() - 11) / 2), QSize(11, 11));
    // Two pixels are taken off each side of the 11-pixel square, leaving 7 by 7, so that its
    // outline does not count as part of the mark.
    const QRect marque = vok::test::EtendueEncre(vue, QCouleur(bas->CouleurFondcadre()), carre.adjusted(2, 2, -2, -2));
    EXPECT_FALSE(marque.isEmpty());
    EXPECT_EQ(vue.pixelColor(marque.center()), QCouleur(bas->CouleurCoche()));
    // The background colour is read near the right end of the tick box, one row from its top,
    // where no letter is expected. The search starts at column 20, past the square, so the mark is
    // not counted as text.
    const QRect texte = vok::test::EtendueEncre(vue, vue.pixelColor(coin + QPoint(bas->width() - 2, 1)),
                                                QRect(coin + QPoint(20, 0), QSize(bas->width() - 20, bas->height())));
    EXPECT_GT(texte.width(), 50);
}

// ---- Self-closing boxes

using TFabriqueDelai = std::function<std::unique_ptr<TQxCustomBoiteDeDialogue>()>;

// Wraps a box type in a function that builds it with its default arguments, so that one loop can
// go over types with different constructors.
template <class T>
TFabriqueDelai FabriqueDelai()
{
    return [] { return std::make_unique<T>(); };
}

// The delay interface is not a base of the dialog class, so only a dynamic_cast reaches it. The
// result is dereferenced unchecked: call it only on a box known to have the interface, as the test
// below asserts first.
IAvecDelai& DelaiDe(TQxCustomBoiteDeDialogue& boite)
{
    return *dynamic_cast<IAvecDelai*>(&boite);
}

TEST(MessagesAvecDelai, AnUnansweredBoxClosesWithoutAButton)
{
    const TFabriqueDelai fabriques[] = {
        FabriqueDelai<TQxSkinBoiteDeDialogueNCheckBoxAvecDelai>(), FabriqueDelai<TQxConfirmationNCheckBoxAvecDelai>(),
        FabriqueDelai<TQxInformationNCheckBoxAvecDelai>(), FabriqueDelai<TQxMrFicheNCheckBoxAvecDelai>()};
    for (const TFabriqueDelai& fabrique : fabriques) {
        std::unique_ptr<TQxCustomBoiteDeDialogue> boite = fabrique();
        ASSERT_NE(dynamic_cast<IAvecDelai*>(boite.get()), nullptr);
        dynamic_cast<IMessagesNCheckBox&>(*boite).SetMessage(QStringLiteral("Sauvegarde terminée."));
        // Without a call to SetDelai the delay is 0 and the box waits for an answer like any
        // other.
        EXPECT_EQ(DelaiDe(*boite).Delai(), 0u);
        // The count starts when the delay is set: the clock starts before it, so a loaded machine can only
        // make the measure longer.
        QElapsedTimer chrono;
        chrono.start();
        DelaiDe(*boite).SetDelai(150);
        EXPECT_EQ(DelaiDe(*boite).Delai(), 150u);
        int32_t resultat = -1;
        // Nobody answers: the delay does.
        RepondreAuxModales([&] { resultat = boite->Executer(); }, [](QWidget&) {});
        // 140 and not 150, because Qt's coarse timers may fire up to 5 % early, here after about
        // 142.
        EXPECT_GE(chrono.elapsed(), 140);
        EXPECT_FALSE(boite->isVisible());
        // QxBAucun and a result of 0 are what tell a caller that time ran out, though Escape gives
        // the same 0.
        EXPECT_EQ(boite->BoutonPresse(), QxBAucun);
        EXPECT_EQ(resultat, 0);
        // The dialog's own result agrees: not accepted.
        EXPECT_EQ(boite->result(), 0);
    }
}

// Covers the other ways the count can end: an answer given in time, a new delay, an expiry while
// the box is hidden, and removal of the delay.
TEST(MessagesAvecDelai, AButtonBeforeTheDelayAndTheCountRestarts)
{
    TQxConfirmationNCheckBoxAvecDelai boite;
    boite.SetDelai(3000);
    QTimer* minuterie = boite.Minuterie();
    ASSERT_NE(minuterie, nullptr);
    EXPECT_EQ(minuterie->interval(), 3000);
    EXPECT_TRUE(minuterie->isActive());
    // The 500 milliseconds of slack are for a slow machine; the count is already running although
    // the box has not been shown.
    EXPECT_GT(minuterie->remainingTime(), 2500);
    int32_t resultat = -1;
    RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget&) { CliquerBoutonNCheckBox(boite, QxBNo); });
    // The button's own result stands; the delay still pending does not replace it with 0.
    EXPECT_EQ(resultat, 7);
    EXPECT_EQ(boite.BoutonPresse(), QxBNo);

    // Set again, the count starts afresh from the call.
    TQxInformationNCheckBoxAvecDelai info;
    info.SetDelai(3000);
    // Brings the remaining time down to about 2500, so the value above 2800 after the second
    // SetDelai can only come from a restart.
    QTest::qWait(500);
    EXPECT_LE(info.Minuterie()->remainingTime(), 2550);
    info.SetDelai(3000);
    EXPECT_GT(info.Minuterie()->remainingTime(), 2800);
    // Expiring while not shown only sets the result; the box is not shown, nothing else happens.
    info.Expirer();
    // Expirer was called on a box that was never shown: it must not make it appear, and the box
    // can still be run normally afterwards.
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.result(), 0);
    // The three seconds run out while it is shown (the timer's tick, given at once).
    int32_t fin = -1;
    RepondreAuxModales([&] { fin = info.Executer(); }, [&](QWidget&) {
        // QTimer's timeout is a private signal that outside code cannot emit, so it is invoked by
        // name. The direct connection runs its slots at once, inside the modal loop, and the test
        // does not wait three seconds.
        QMetaObject::invokeMethod(info.Minuterie(), "timeout", Qt::DirectConnection);
    });
    EXPECT_EQ(fin, 0);
    EXPECT_EQ(info.BoutonPresse(), QxBAucun);
    // 0 removes it.
    info.SetDelai(0);
    // The timer itself goes away and is not just stopped, so Minuterie() has to be checked for
    // null before use.
    EXPECT_EQ(info.Minuterie(), nullptr);
    EXPECT_EQ(info.Delai(), 0u);
}

} // namespace
