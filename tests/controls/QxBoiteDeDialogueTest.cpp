/*
 * Drives the dialog box with and without a skin: its button codes and results, its layout, its
 * keyboard order, and the frame it can hold. Tests that need an answer run Executer inside
 * RepondreAuxModales, whose second callback clicks or types while the dialog waits; the pressed
 * button and the modal result are read once it has returned. Layout tests read geometry without
 * running the dialog. The frame tests record events in a journal to check their order, and the
 * last test compares a skin given at construction with one set later.
 */
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinFrame.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace {

using vok::test::RepondreAuxModales;

// Posts a key to the focused control of the modal window, as the keyboard would.
void ToucheBoite(QWidget& modale, Qt::Key touche)
{
    // focusWidget() is null when no child has had the focus; the key then goes to the window
    // itself.
    QWidget* cible = modale.focusWidget() != nullptr ? modale.focusWidget() : &modale;
    QTest::keyClick(cible, touche);
}

// The next control Tab reaches.
QWidget* SuivantAuClavier(QWidget* w)
{
    // Starts after w and skips what Tab does not stop at. The chain is circular, so the last
    // button leads back to the first, but at least one widget in the window must accept Tab or the
    // loop has no end. It looks at the focus policy only, so a disabled button still counts.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

void CliquerCroix(TQxCustomBoiteDeDialogue& boite)
{
    // The point lies inside the small cross, relative to its own corner.
    QTest::mouseClick(boite.Bandeau()->BoutonFermerControle(), Qt::LeftButton, {}, QPoint(9, 9));
}

// A frame of 250 × 80 with nothing in it.
class CadreVide : public TQxFrame {
public:
    // The size is set during construction, so it is already there when the dialog fits itself to
    // its frame.
    explicit CadreVide(QWidget* owner) : TQxFrame(owner) { resize(250, 80); }
};

TEST(BoiteDeDialogue, CodesCaptionsAndResults)
{
    struct Cas {
        TQxBDBouton code;
        const char* libelle;
        int32_t resultat;
    };
    // Results are not unique: Valider and Fermer both give 1, while Créer and Interrompre give 0,
    // the same as no button. To tell those apart a caller has to read BoutonPresse.
    const Cas cas[] = {
        {QxBAucun, "", 0},        {QxBYes, "&Oui", 6},      {QxBYesToAll, "Oui pour tous", 10},
        {QxBNo, "&Non", 7},       {QxBNoToAll, "Non pour tous", 9}, {QxBCancel, "&Annuler", 2},
        {QxBOK, "&Valider", 1},   {QxBRetry, "&Réessayer", 4},      {QxBFermer, "&Fermer", 1},
        {QxBCreer, "&Créer", 0},  {QxBInterrompre, "&Interrompre", 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LibelleBouton(c.code), QString::fromUtf8(c.libelle)) << int(c.code);
        EXPECT_EQ(ResultatModal(c.code), c.resultat) << int(c.code);
    }
}

TEST(BoiteDeDialogue, DefaultsWithoutFrame)
{
    TQxBoiteDeDialogueGenerale boite;
    EXPECT_TRUE(boite.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(boite.ClientWidth(), 300);
    EXPECT_EQ(boite.ClientHeight(), 100);
    EXPECT_EQ(boite.RayonCourbure(), 8);
    EXPECT_TRUE(boite.Bordure());
    EXPECT_EQ(boite.LargeurBordure(), 2u);
    // Colours hold red in the low byte: 0xA64280 is red 0x80, green 0x42, blue 0xA6.
    EXPECT_EQ(boite.CouleurBordure().CouleurActive(), 0xA64280);
    EXPECT_EQ(boite.Couleur(), 0xE5B8D4);
    EXPECT_EQ(boite.BoutonPresse(), QxBAucun);
    EXPECT_TRUE(boite.Boutons().EstVide());
    // isVisibleTo tells whether the bar would show if the dialog did, so it can be asked before
    // show().
    EXPECT_FALSE(boite.BarreBoutons()->isVisibleTo(&boite));
    // The banner: the close cross only, 9-point bold white on colour 5 of the purple set.
    TQxCustomPanelTitre* bandeau = boite.Bandeau();
    EXPECT_TRUE(bandeau->BoutonFermer());
    EXPECT_FALSE(bandeau->BoutonAide());
    EXPECT_EQ(bandeau->Color(), 0xA64280);
    EXPECT_EQ(bandeau->font().pointSize(), 9);
    EXPECT_EQ(bandeau->geometry().topLeft(), QPoint(8, 8));
    // The banner keeps 8 pixels free on each side, 16 in all.
    EXPECT_EQ(bandeau->width(), boite.width() - 16);
    boite.show();
    const QImage vue = vok::test::Capturer(boite, QStringLiteral("boite-sans-cadre"));
    // The first point falls on the background near the bottom edge; the second, on row 0, falls on
    // the border.
    EXPECT_EQ(vue.pixelColor(boite.width() / 2, boite.height() - 20), QCouleur(0xE5B8D4));
    EXPECT_EQ(vue.pixelColor(boite.width() / 2, 0), QCouleur(0xA64280));
}

TEST(BoiteDeDialogue, TheCrossAndEscapeAnswerByTheSet)
{
    struct Cas {
        TQxBDBoutons boutons;
        bool escape;
        TQxBDBouton presse;
        int32_t resultat;
    };
    // The cross answers with the refusing button of the set: with all four yes and no buttons
    // present it is QxBNoToAll, so 9 and not 7. Without a refusal it takes Fermer. Escape presses
    // nothing and gives 0, even when Cancel is in the set.
    const Cas cas[] = {
        {{QxBCancel, QxBOK}, false, QxBCancel, 2},
        {{QxBFermer}, false, QxBFermer, 1},
        {{QxBYes, QxBNo}, false, QxBNo, 7},
        {{QxBYes, QxBYesToAll, QxBNo, QxBNoToAll}, false, QxBNoToAll, 9},
        {{QxBCancel, QxBOK}, true, QxBAucun, 0},
        {{QxBYes, QxBNo}, true, QxBAucun, 0},
        {{}, true, QxBAucun, 0},
    };
    for (const Cas& c : cas) {
        TQxBoiteDeDialogueGenerale boite(nullptr, c.boutons, QStringLiteral("Question"), nullptr, nullptr, nullptr);
        std::vector<std::string> journal;
        boite.OnBoutonFermerTitreClick = [&](QObject*) { journal.push_back("croix"); };
        // No button gives -1, so this value left in place would show that Executer never returned.
        int32_t resultat = -1;
        const int repondues = RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget& modale) {
            if (c.escape)
                ToucheBoite(modale, Qt::Key_Escape);
            else
                CliquerCroix(boite);
        });
        EXPECT_EQ(repondues, 1);
        EXPECT_EQ(boite.BoutonPresse(), c.presse) << c.boutons.Bits << c.escape;
        EXPECT_EQ(resultat, c.resultat) << c.boutons.Bits << c.escape;
        EXPECT_EQ(ResultatModal(boite.BoutonPresse()), c.resultat);
        // The event belongs to the cross: Escape closes the dialog without firing it.
        EXPECT_EQ(journal.size(), c.escape ? 0u : 1u);
    }
}

TEST(BoiteDeDialogue, ButtonsInCodeOrderRightAlignedInTheirBar)
{
    // OK is named first, but Cancel comes before it in code order and so must stand to its left.
    TQxBoiteDeDialogueGenerale boite(nullptr, {QxBOK, QxBCancel}, QStringLiteral("Choix"), nullptr, nullptr, nullptr);
    TQxbsSkinButton* annuler = boite.Bouton(QxBCancel);
    TQxbsSkinButton* valider = boite.Bouton(QxBOK);
    ASSERT_NE(annuler, nullptr);
    ASSERT_NE(valider, nullptr);
    EXPECT_EQ(boite.Bouton(QxBYes), nullptr);
    EXPECT_EQ(annuler->Caption(), QStringLiteral("&Annuler"));
    EXPECT_EQ(valider->Caption(), QStringLiteral("&Valider"));
    TVokPanel* barre = boite.BarreBoutons();
    EXPECT_EQ(barre->height(), 30);
    EXPECT_EQ(barre->width(), boite.width() - 16);
    // Without skin, 2 pixels between buttons; the last one against the right edge.
    EXPECT_EQ(valider->geometry().right() + 1, barre->width());
    EXPECT_EQ(annuler->geometry().right() + 1 + 2, valider->x());
    // With buttons of 80 and 84 pixels this makes 1 + 80 + 84 + 4 + 16 = 185, the 16 being the
    // dialog's two side margins.
    EXPECT_EQ(boite.minimumWidth(),
              1 + boite.LargeurBouton(QxBCancel) + boite.LargeurBouton(QxBOK) + 2 * 2 + 16);
    // Narrower than its buttons it cannot be.
    boite.SetClientWidth(10);
    EXPECT_EQ(boite.width(), boite.minimumWidth());
    // Widened, the buttons stay against the right edge.
    boite.SetClientWidth(500);
    EXPECT_EQ(valider->geometry().right() + 1, barre->width());
    // The keyboard goes through them in code order.
    EXPECT_EQ(SuivantAuClavier(annuler), valider);
    EXPECT_EQ(SuivantAuClavier(valider), annuler);
    boite.show();
    const QImage vue = vok::test::Capturer(boite, QStringLiteral("boite-annuler-valider"));
    // The bar is 30 high and leaves 4 pixels under it. mapTo gives its place in the dialog
    // whatever panels lie between.
    EXPECT_EQ(barre->mapTo(&boite, QPoint(0, 0)).y(), boite.height() - 30 - 4);

    boite.ActiverBouton(QxBOK, false);
    EXPECT_FALSE(valider->isEnabled());
    EXPECT_TRUE(annuler->isEnabled());
    // Code 0 has no button, so this call must change nothing.
    boite.ActiverBouton(QxBAucun, false);
    // The disabled state goes with the code and not with the set: OK was switched off before this
    // change and must still be off after it. The buttons are asked for again, so nothing rests on
    // the earlier pointers.
    boite.SetBoutons({QxBYes, QxBNo, QxBOK});
    EXPECT_FALSE(boite.Bouton(QxBOK)->isEnabled());
    EXPECT_EQ(boite.Bouton(QxBCancel), nullptr);
    EXPECT_EQ(SuivantAuClavier(boite.Bouton(QxBYes)), boite.Bouton(QxBNo));
    EXPECT_EQ(SuivantAuClavier(boite.Bouton(QxBNo)), boite.Bouton(QxBOK));
    EXPECT_EQ(SuivantAuClavier(boite.Bouton(QxBOK)), boite.Bouton(QxBYes));

    // A set of code 0 only makes no button and no bar.
    TQxBoiteDeDialogueGenerale vide(nullptr, {QxBAucun}, QString(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(vide.Boutons().EstVide());
    EXPECT_FALSE(vide.BarreBoutons()->isVisibleTo(&vide));
    EXPECT_EQ(vide.ClientHeight(), 100);
}

TEST(BoiteDeDialogue, AButtonAnswersWithItsCode)
{
    // A new dialog for each code, so that no answer is left over from the turn before. QxBCreer is
    // the telling case: its result is 0, yet it closes the dialog and is reported as pressed.
    for (TQxBDBouton code : {QxBYes, QxBNo, QxBRetry, QxBCreer}) {
        TQxBoiteDeDialogueGenerale boite(nullptr, {QxBYes, QxBNo, QxBRetry, QxBCreer}, QString(), nullptr, nullptr,
                                         nullptr);
        int32_t resultat = -1;
        RepondreAuxModales([&] { resultat = boite.Executer(); }, [&](QWidget&) {
            QTest::mouseClick(boite.Bouton(code), Qt::LeftButton, {}, QPoint(10, 10));
        });
        EXPECT_EQ(boite.BoutonPresse(), code);
        EXPECT_EQ(resultat, ResultatModal(code));
    }
    // Help and configuration fire their events and leave it open.
    TQxBoiteDeDialogueGenerale boite(nullptr, {QxBFermer}, QString(), nullptr, nullptr, nullptr);
    boite.SetAide(true);
    boite.SetConfiguration(true);
    std::vector<std::string> journal;
    boite.OnBoutonAideTitreClick = [&](QObject* s) {
        // The sender is the dialog, not the banner or the small button that was clicked.
        EXPECT_EQ(s, &boite);
        journal.push_back("aide");
    };
    boite.OnBoutonConfigutationTitreClick = [&](QObject*) { journal.push_back("configuration"); };
    RepondreAuxModales([&] { boite.Executer(); }, [&](QWidget&) {
        QTest::mouseClick(boite.Bandeau()->BoutonAideControle(), Qt::LeftButton, {}, QPoint(9, 9));
        QTest::mouseClick(boite.Bandeau()->BoutonConfigurationControle(), Qt::LeftButton, {}, QPoint(9, 9));
        EXPECT_TRUE(boite.isVisible());
        boite.FocaliserBouton(QxBFermer);
        EXPECT_EQ(boite.focusWidget(), boite.Bouton(QxBFermer));
        // Yes is not in this set, so the focus goes to the button bar.
        boite.FocaliserBouton(QxBYes);
        EXPECT_EQ(boite.focusWidget(), boite.BarreBoutons());
        // The focus must come back to Fermer first, because the Return key below is sent to the
        // focused control and is what ends the dialog.
        boite.FocaliserBouton(QxBFermer);
        ToucheBoite(boite, Qt::Key_Return);
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"aide", "configuration"}));
    EXPECT_EQ(boite.BoutonPresse(), QxBFermer);
}

TEST(BoiteDeDialogue, ClientSizeIsTheContentsWhateverTheBannerAndBar)
{
    struct Cas {
        TQxBDBoutons boutons;
        bool bandeau;
    };
    // Banner and bar are each tried present and absent. Both take room in the window, but none of
    // it may come out of the client area.
    for (const Cas& c : {Cas{{}, true}, Cas{{QxBOK}, true}, Cas{{}, false}, Cas{{QxBOK, QxBCancel}, false}}) {
        TQxBoiteDeDialogueGenerale boite(nullptr, c.boutons, QStringLiteral("Taille"), nullptr, nullptr, nullptr);
        boite.AfficherBandeau(c.bandeau);
        boite.SetClientHeight(137);
        EXPECT_EQ(boite.ClientHeight(), 137) << c.boutons.Bits << c.bandeau;
        boite.SetClientWidth(333);
        EXPECT_EQ(boite.ClientWidth(), 333);
        EXPECT_EQ(boite.PanneauClient()->size(), QSize(333, 137)) << c.boutons.Bits << c.bandeau;
        // Switching the banner after the sizes are set must change the window around the contents,
        // not the contents.
        boite.AfficherBandeau(!c.bandeau);
        EXPECT_EQ(boite.ClientHeight(), 137);
        EXPECT_EQ(boite.Bandeau()->isVisibleTo(&boite), !c.bandeau);
        EXPECT_EQ(boite.PanneauClient()->size(), QSize(333, 137));
    }
}

TEST(BoiteDeDialogue, TheFrameSizesTheDialogAndFindsIt)
{
    // The dialog is given a frame class rather than a frame, builds the frame itself and takes its
    // 250 × 80 in place of the default 300 × 100.
    TQxBoiteDeDialogueGenerale boite(nullptr, {QxBOK}, QStringLiteral("Cadre"), ClasseCadre<CadreVide>(), nullptr,
                                     nullptr);
    ASSERT_NE(boite.Cadre(), nullptr);
    EXPECT_EQ(boite.ClientWidth(), 250);
    EXPECT_EQ(boite.ClientHeight(), 80);
    EXPECT_EQ(boite.Cadre()->parentWidget(), boite.PanneauClient());
    EXPECT_EQ(boite.Cadre()->geometry(), QRect(0, 0, 250, 80));
    // Placed one level below the frame, so the search has to climb through several parents to
    // reach the dialog. The frame owns it.
    auto* dedans = new QWidget(boite.Cadre());
    EXPECT_EQ(BoiteDeDialogueParente(dedans), &boite);
    EXPECT_EQ(BoiteDeDialogueParente(nullptr), nullptr);
    QWidget seul;
    // A chain of parents that ends without a dialog gives null. The new widget belongs to seul and
    // goes with it.
    EXPECT_EQ(BoiteDeDialogueParente(new QWidget(&seul)), nullptr);
    // A frame that changes its size asks again.
    boite.Cadre()->resize(280, 120);
    boite.AjusterTailleAuCadre();
    EXPECT_EQ(boite.ClientWidth(), 280);
    EXPECT_EQ(boite.ClientHeight(), 120);
    EXPECT_EQ(boite.Cadre()->size(), QSize(280, 120));
}

// A skinned frame that tells what happens to it.
class CadreJournal : public TQxSkinFrame {
public:
    CadreJournal(QWidget* owner, std::vector<std::string>* journal, TQxbsSkinData* skin = nullptr)
        : TQxSkinFrame(owner, skin), FJournal(journal)
    {
    }

protected:
    // The handlers are set here so that they are in place before the loading and creation events
    // fire. They capture a copy of the journal pointer instead of the frame, so the destroy event
    // can still be written without reading a member of an object that is going away.
    void ConstruireControles() override
    {
        setObjectName(QStringLiteral("CadreJournal"));
        auto* journal = FJournal;
        OnLoaded = [journal] { journal->push_back("loaded"); };
        OnCreate = [journal] { journal->push_back("create"); };
        OnDestroy = [journal] { journal->push_back("destroy"); };
        OnPostInitSkinData = [journal](TQxbsSkinData*) { journal->push_back("skin"); };
    }

private:
    // Not owned: the journal must outlive the frame, which writes to it while being destroyed.
    std::vector<std::string>* FJournal;
};

TEST(SkinFrame, NamesEventsAndTheSkinOfItsParent)
{
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[6]);
    // Declared before the window on purpose: locals are destroyed in reverse order, so when the
    // window deletes the frame it still holds, that frame's last event finds the journal alive.
    // The skin above outlives them both in the same way.
    std::vector<std::string> journal;
    QWidget fenetre;
    auto* un = TQxCustomFrame::Creer<CadreJournal>(&fenetre, &journal);
    auto* deux = TQxCustomFrame::Creer<CadreJournal>(&fenetre, &journal, &skin);
    // ConstruireControles gave each frame a name, and Creer must have cleared it, so two frames of
    // one class can share a parent without sharing a name.
    EXPECT_TRUE(un->objectName().isEmpty());
    EXPECT_TRUE(deux->objectName().isEmpty());
    // The first frame has no skin and gives "loaded" and "create"; the second gets its skin
    // between the two.
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "create", "loaded", "skin", "create"}));
    EXPECT_EQ(deux->Couleur(), skin.SkinJeuxCouleurs().Couleurs[0]);
    journal.clear();
    // Moved into a skinned frame, the first takes its skin.
    un->setParent(deux);
    EXPECT_EQ(un->QxSkinData(), &skin);
    EXPECT_EQ(journal, (std::vector<std::string>{"skin"}));
    journal.clear();
    // Deleting the child also takes it out of its parent, so the second frame will not delete it
    // again.
    delete un;
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy"}));
}

TEST(SkinBoiteDeDialogue, ColoursOfTheSkinNowOrLater)
{
    // Declared first so that it outlives both dialogs, which are given its address.
    TQxbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursPredefinis()[7]);
    const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
    TQxSkinBoiteDeDialogue avec(nullptr, {QxBOK, QxBCancel}, QStringLiteral("Skin"), nullptr, &skin);
    EXPECT_EQ(avec.Couleur(), jeu.Couleurs[0]);
    EXPECT_EQ(avec.CouleurBordure().CouleurActive(), jeu.Couleurs[5]);
    // The banner is reached through its plain type; the cast checks that the skinned dialog made a
    // skinned one.
    auto* bandeau = dynamic_cast<TQxSkinPanelTitre*>(avec.Bandeau());
    ASSERT_NE(bandeau, nullptr);
    EXPECT_EQ(bandeau->Color(), jeu.Couleurs[5]);
    // The skin's font replaces the banner's 9 points.
    EXPECT_EQ(bandeau->font().pointSize(), skin.Police(3)->Police.pointSize());
    // With skin, no gap between the buttons.
    EXPECT_EQ(avec.Bouton(QxBCancel)->geometry().right() + 1, avec.Bouton(QxBOK)->x());
    avec.show();
    const QImage vue = vok::test::Capturer(avec, QStringLiteral("boite-skin"));
    EXPECT_EQ(vue.pixelColor(avec.width() / 2, avec.height() / 2 + 10), QCouleur(jeu.Couleurs[0]));

    // Without a skin the dialog must look like the plain one: same colours, same 9 points, same
    // gap of 2 pixels.
    TQxSkinBoiteDeDialogue sans(nullptr, {QxBOK, QxBCancel}, QStringLiteral("Sans"), nullptr, nullptr);
    EXPECT_EQ(sans.Couleur(), 0xE5B8D4);
    EXPECT_EQ(sans.CouleurBordure().CouleurActive(), 0xA64280);
    EXPECT_EQ(sans.Bandeau()->font().pointSize(), 9);
    EXPECT_EQ(sans.Bouton(QxBCancel)->geometry().right() + 1 + 2, sans.Bouton(QxBOK)->x());
    // A skin set later must do more than recolour: the buttons have to be laid out again too,
    // since their gap goes from 2 pixels to 0.
    sans.SetQxSkinData(&skin);
    EXPECT_EQ(sans.Couleur(), jeu.Couleurs[0]);
    EXPECT_EQ(sans.CouleurBordure().CouleurActive(), jeu.Couleurs[5]);
    EXPECT_EQ(sans.Bouton(QxBCancel)->geometry().right() + 1, sans.Bouton(QxBOK)->x());
    EXPECT_EQ(dynamic_cast<TQxSkinPanelTitre*>(sans.Bandeau())->Color(), jeu.Couleurs[5]);
}

} // namespace
