/*
 * Drives the forms that prepare an e-mailing: the frame with subject and body, the window with
 * recipient kinds and mode, the teacher choice and the address entry with its book. TOptionsEmail
 * is the state they share: a test fills it with Remplir, hands it to a form, acts on the widgets
 * and reads the options back. The frame writes to the options as the user edits, while the window
 * and the address form write when confirmed. Forms keep using the objects given to them, so
 * options, books and relations are declared before the form that uses them. Tests that depend on
 * focus must first show and activate their window.
 */
#include "publication/ui/FicheEmailAdresse.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "publication/ui/FicheEmailSelecProfesseur.h"
#include "publication/ui/FrameImpEnTeteEmail.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "datafile/CadreTables.h"
#include "framework/files/Proprietes.h"
#include "model/records/Classes.h"
#include "printing/WinImpressionCommunVOK.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <memory>
#include <string>
#include <vector>

namespace fiche_email_emploi_test {

using namespace vok::test;
namespace G = GenreDestinataireImp;

// Both masks hold one bit per recipient kind, bit g for kind g: teachers are kind 2, so 1u <<
// G::Professeur is 0x04.
void Remplir(TOptionsEmail& o, uint8_t genres, uint8_t choisis = 0)
{
    o.GenresAutorises = genres;
    o.Destinataires = choisis;
    // The four kinds get texts whatever the mask allows. The number in subject and body tells
    // which kind a form shows, and lets a test see that editing kind 2 left kind 0 alone.
    for (uint8_t g = 0; g < 4; ++g)
        o.DefinirTextesMail(g, "Objet " + std::to_string(g), "Titre", "Contenu " + std::to_string(g));
}

// ---- the e-mail frame

class FrameEnTeteEmailTest : public ::testing::Test {
protected:
    // The frame goes on writing to o after this returns, so the caller's options must outlive the
    // returned frame.
    std::unique_ptr<TFrameImpEnTeteEmail> Cadre(TOptionsEmail& o, uint8_t balisesProfesseurs = 0)
    {
        auto c = std::unique_ptr<TFrameImpEnTeteEmail>(TQxCustomFrame::Creer<TFrameImpEnTeteEmail>(nullptr));
        // The tag masks are in place before Initialiser, so the frame's first set-up can already
        // take them into account. Only the teachers' mask varies between tests.
        c->FixerBalisesAutorisees(G::Professeur, balisesProfesseurs);
        c->FixerBalisesAutorisees(G::Autre, 0x02);
        c->Initialiser(o);
        return c;
    }
};

// Teachers alone: no recipient kind to choose, their texts shown and edited.
TEST_F(FrameEnTeteEmailTest, TeachersAloneHideTheKindAndEditTheirTexts)
{
    TOptionsEmail o;
    Remplir(o, 1u << G::Professeur);
    auto c = Cadre(o);
    // isHidden reads the panel's own state. The frame is not shown here, so isVisible would be
    // false for its children whether or not they were hidden.
    EXPECT_TRUE(c->PanelDestinataires->isHidden());
    // The hidden panel leaves no gap: the subject moves up to its place. When the panel is there,
    // the subject stands 26 pixels lower.
    EXPECT_EQ(c->PanelObjet->y(), c->PanelDestinataires->y());
    EXPECT_EQ(c->GenreDestinataireCourant(), G::Professeur);
    EXPECT_EQ(c->MemoEMailObjet->text().toStdString(), "Objet 2");
    // No confirmation follows these two edits: the options must already hold them when they are
    // read just below.
    c->MemoEMailObjet->setText(QStringLiteral("Nouvel objet"));
    c->MemoEMailContenu->setPlainText(QStringLiteral("Nouveau corps"));
    EXPECT_EQ(o.TextesMail(G::Professeur).Objet, "Nouvel objet");
    EXPECT_EQ(o.TextesMail(G::Professeur).Contenu, "Nouveau corps");
    EXPECT_EQ(o.TextesMail(G::Professeur).Titre, "Titre");
    EXPECT_EQ(o.TextesMail(G::Eleve).Objet, "Objet 0");
}

// Several kinds: one entry each in bit order; choosing one shows its texts and is what the options keep.
TEST_F(FrameEnTeteEmailTest, TheKindChosenShowsItsTextsAndIsStored)
{
    TOptionsEmail o;
    // 0x0F allows the four kinds, which makes combo index and kind number equal. With 0x0C, index
    // 0 would stand for kind 2.
    Remplir(o, 0x0F);
    auto c = Cadre(o);
    ASSERT_FALSE(c->PanelDestinataires->isHidden());
    ASSERT_EQ(c->ComboBoxDestinataire->count(), 4);
    EXPECT_EQ(c->PanelObjet->y(), c->PanelDestinataires->y() + 26) << "laid out before it shows";
    EXPECT_EQ(c->ComboBoxDestinataire->itemText(3).toStdString(), "Autres");
    c->ComboBoxDestinataire->setCurrentIndex(3);
    EXPECT_EQ(c->GenreDestinataireCourant(), G::Autre);
    EXPECT_EQ(c->MemoEMailContenu->toPlainText().toStdString(), "Contenu 3");
    // The choice goes through a property set into a second frame that has had no options and no
    // Initialiser, so the 3 read there can only come from what was saved.
    TProprietes p;
    c->EnregistrerOptions(p);
    auto relu = std::unique_ptr<TFrameImpEnTeteEmail>(TQxCustomFrame::Creer<TFrameImpEnTeteEmail>(nullptr));
    relu->ChargerOptions(p);
    EXPECT_EQ(relu->OngletCourant, 3);
}

// The insert button by the kind's tags: none hides it, one names it, several make a menu of their labels.
TEST_F(FrameEnTeteEmailTest, TheInsertButtonFollowsTheKindsTags)
{
    // 0x02 is a single bit, so the caption names the tag and the menu stays empty. 0x05 sets bits
    // 0 and 2, so the caption is general and the menu has two entries.
    const struct {
        uint8_t Balises;
        bool Visible;
        const char* Legende;
        std::vector<std::string> Menu;
    } cas[] = {
        {0, false, "", {}},
        {0x02, true, "Inserer le nom du professeur", {}},
        {0x05, true, "Inserer", {"Nom élève", "Nom classe/partie"}},
    };
    for (const auto& k : cas) {
        // New options and a new frame for each case, so no caption or menu entry is left from the
        // case before.
        TOptionsEmail o;
        Remplir(o, 1u << G::Professeur);
        auto c = Cadre(o, k.Balises);
        EXPECT_EQ(!c->ButtonInserer->isHidden(), k.Visible) << int(k.Balises);
        if (!k.Visible)
            continue;
        EXPECT_EQ(c->ButtonInserer->Caption().toStdString(), k.Legende);
        // Called directly, without focus in a text: with a single tag nothing is inserted and the
        // menu has no entries, with two the menu is filled.
        c->ButtonInsererClick();
        std::vector<std::string> menu;
        for (QAction* a : c->PopUpInserer->actions())
            menu.push_back(a->text().toStdString());
        EXPECT_EQ(menu, k.Menu) << int(k.Balises);
        // Closes the popup before the frame is destroyed at the end of this round.
        c->PopUpInserer->hide();
    }
    TOptionsEmail o;
    Remplir(o, 1u << G::Professeur);
    EXPECT_EQ(Cadre(o, 0x05)->ButtonInserer->width(), 70);
}

// The teacher tag goes in place of the body's selection, at its caret; with no text focused nothing moves.
TEST_F(FrameEnTeteEmailTest, TheTagGoesAtTheBodysCaret)
{
    TOptionsEmail o;
    Remplir(o, 1u << G::Professeur);
    o.DefinirTextesMail(G::Professeur, "Objet", "", "Bonjour , voici.");
    auto c = Cadre(o, 0x02);
    c->resize(560, 260);
    c->show();
    // Keyboard focus exists only in an active window. Without this wait, setFocus would merely
    // note the wish and hasFocus would stay false.
    QApplication::setActiveWindow(c.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.get()));
    // Clicked as the user does: the skinned button takes the focus on the press.
    QTest::mouseClick(c->ButtonInserer, Qt::LeftButton);
    EXPECT_EQ(o.TextesMail(G::Professeur).Contenu, "Bonjour , voici.") << "nothing focused";
    c->MemoEMailContenu->setFocus();
    // textCursor returns a copy, so the moved caret counts only once it is set back. Position 8
    // lies after the blank that follows "Bonjour" (7 letters, then the blank) and before the
    // comma, where the tag is expected.
    QTextCursor curseur = c->MemoEMailContenu->textCursor();
    curseur.setPosition(8);
    c->MemoEMailContenu->setTextCursor(curseur);
    ASSERT_TRUE(c->MemoEMailContenu->hasFocus());
    // The press takes the focus away from the body, so the tag has to go to the text that had it
    // before the press, and the focus has to come back afterwards.
    QTest::mouseClick(c->ButtonInserer, Qt::LeftButton);
    EXPECT_EQ(o.TextesMail(G::Professeur).Contenu, "Bonjour <<Nom professeur>>, voici.");
    EXPECT_TRUE(c->MemoEMailContenu->hasFocus()) << "the caret stays in the body";
}

// One of the two formats always stays on.
TEST_F(FrameEnTeteEmailTest, OneFormatAlwaysStaysOn)
{
    TOptionsEmail o;
    Remplir(o, 1u << G::Professeur);
    auto c = Cadre(o);
    // Accepted, since the printable version is still on. Switching that one off next leaves no
    // format, so the image comes back on: the end state is image on, printable version off.
    c->CBImageEmail->SetChecked(false);
    EXPECT_FALSE(o.AvecImageCorpsEMail);
    c->CBVersionImp->SetChecked(false);
    EXPECT_TRUE(c->CBImageEmail->Checked());
    EXPECT_TRUE(o.AvecImageCorpsEMail);
    EXPECT_FALSE(o.AvecVersionImprimable);
    c->CheckBoxReduireImage->SetChecked(true);
    EXPECT_TRUE(o.ReduireImage);
}

// ---- the e-mail window

TEST(FicheEmailEmploi, TheTeacherCount)
{
    // The two ends have words of their own, and only a count strictly between them is written as a
    // fraction: 3 of 12 gives "(3/12)", 12 of 12 gives "Tous".
    const struct {
        uint32_t Choisis, Tous;
        const char* Texte;
    } cas[] = {{3, 12, "(3/12)"}, {0, 12, "Aucun"}, {12, 12, "Tous"}};
    for (const auto& c : cas)
        EXPECT_EQ(TFicheEmailEmploi::TexteNombreProfesseurs(c.Choisis, c.Tous).toStdString(), c.Texte);
}

// The kinds ticked, the mode and the heading go into the options on OK, which needs a kind ticked; a teacher
// print has no "A l'attention de" box and no teacher choice.
TEST(FicheEmailEmploi, OkWritesTheChoice)
{
    TOptionsEmail o;
    // Allowed kinds are 0x04 | 0x08 = 0x0C, with 0x04 ticked at the start. The students' bit is
    // missing, hence their hidden panel.
    Remplir(o, (1u << G::Professeur) | (1u << G::Autre), 1u << G::Professeur);
    TFicheEmailEmploi f;
    f.Preparer(o, false, false);
    f.show();
    EXPECT_EQ(f.Caption().toStdString(), "Imprimer/Mailer");
    EXPECT_TRUE(f.CBTxtImpression->isHidden());
    EXPECT_TRUE(f.BtnProfesseur->isHidden());
    EXPECT_TRUE(f.PanelDestEleve->isHidden());
    EXPECT_TRUE(f.CBDestProfesseur->Checked());
    EXPECT_TRUE(f.RBMailer->Checked());
    EXPECT_GT(f.BtnAutres->x(), f.CBDestAutres->geometry().right()) << "the button stands after the caption";
    // This was the only kind ticked, so OK goes off at once; ticking another kind brings it back
    // without reopening the window.
    f.CBDestProfesseur->SetChecked(false);
    EXPECT_FALSE(f.ButtonOK->isEnabled());
    f.CBDestAutres->SetChecked(true);
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    f.RBMailerOUImprimer->SetChecked(true);
    // The handler is called with its own button as sender. The window was opened with show and not
    // run modally, so the test goes on and can read the result.
    f.ButtonOK->OnClick(f.ButtonOK);
    EXPECT_EQ(f.result(), 1);
    // The mask is replaced, not added to: it goes from 0x04 to 0x08, without the teachers' bit
    // ticked at the start.
    EXPECT_EQ(o.Destinataires, 1u << G::Autre);
    EXPECT_EQ(o.Mode, 1);
}

// One kind only: no recipients to tick, the window shorter; a class print shows the teachers chosen.
TEST(FicheEmailEmploi, OneKindHidesTheRecipientsAndClassesCountTheirTeachers)
{
    TOptionsEmail seul;
    Remplir(seul, 1u << G::Professeur, 1u << G::Professeur);
    TFicheEmailEmploi f;
    f.Preparer(seul, true, false);
    f.show();
    EXPECT_TRUE(f.PanelDestProfesseur->isHidden());
    EXPECT_EQ(f.PanelOptions->y(), 18);

    TOptionsEmail o;
    Remplir(o, 0x0F, 1u << G::Professeur);
    auto tous = std::make_unique<TTableRelationRessourcesRessourcesImp>(true, false);
    // Class 1 gets teachers 11 to 16 and class 2 gets 21 to 26, 12 in all. The numbers differ
    // between classes, so counting by class or by person gives the same total.
    for (uint32_t classe : {1u, 2u}) {
        auto t = std::make_unique<TTableRessourcesImpAttachee>();
        for (uint32_t p = 1; p <= 6; ++p)
            t->Ajouter(10 * classe + p, ProfesseurImp);
        ASSERT_TRUE(tous->Ajouter(classe, ClasseImp, t.release()));
    }
    // The full relation must be in the options before Preparer: the total of 12 comes from it and
    // is kept when a smaller relation replaces it below. The move leaves tous empty.
    o.DefinirRelationRessources(std::move(tous));
    TFicheEmailEmploi g;
    g.Preparer(o, true, true);
    g.show();
    EXPECT_EQ(g.LabelNombreProfesseur->text().toStdString(), "Tous");
    // The new choice holds three teachers of class 1 and has no entry for class 2: 3 chosen
    // against the 12 counted earlier.
    auto choisis = std::make_unique<TTableRelationRessourcesRessourcesImp>(true, false);
    auto t = std::make_unique<TTableRessourcesImpAttachee>();
    for (uint32_t p : {11u, 12u, 13u})
        t->Ajouter(p, ProfesseurImp);
    ASSERT_TRUE(choisis->Ajouter(1, ClasseImp, t.release()));
    o.DefinirRelationRessources(std::move(choisis));
    // The options were changed behind the window's back, so the label is worked out again by this
    // call.
    g.AfficherNombreProfesseurs();
    EXPECT_EQ(g.LabelNombreProfesseur->text().toStdString(), "(3/12)");
    EXPECT_FALSE(g.CBTxtImpression->isHidden());
}

// ---- the teacher choice

// MARTIN main teacher of both classes, DURAND teaching the first; a third class without teachers.
class ChoixProfesseursTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the steps below use the classes and teachers inherited
        // from it.
        EcolePlacement::SetUp();
        classe3 = Classe("6C");
        for (uint32_t c : {classe1, classe2}) {
            // The change of main teacher applies to the current class, so the class has to be made
            // current just before.
            ASSERT_TRUE(cadre::Chercher(TableClasse, c));
            ASSERT_TRUE(ModifierProfPrincipalClasseCourante(prof1));
        }
        // MARTIN is added before DURAND, but the rows list DURAND first, which shows that they
        // don't follow the order of adding.
        Equipe(disponibles, classe1, {prof1, prof2});
        Equipe(disponibles, classe2, {prof1});
        Equipe(disponibles, classe3, {});
        Equipe(choisis, classe1, {prof2});
        // The form gets pointers to the fixture's relations, and both must be set before Remplir
        // builds the rows from them.
        fiche.Disponibles = &disponibles;
        fiche.Choisis = &choisis;
        fiche.Remplir();
    }
    // The ASSERT returns from this helper only, and needs it to return void; the calling set-up
    // goes on to its next line.
    static void Equipe(TTableRelationRessourcesRessourcesImp& r, uint32_t classe, std::vector<uint32_t> profs)
    {
        auto t = std::make_unique<TTableRessourcesImpAttachee>();
        for (uint32_t p : profs)
            t->Ajouter(p, ProfesseurImp);
        ASSERT_TRUE(r.Ajouter(classe, ClasseImp, t.release()));
    }
    // Labels are compared whole, with the two leading blanks and the "(PP)" mark. For a label that
    // occurs twice, such as MARTIN's, the first row is given. A missing label fails the test and
    // yields row 0, so the caller still has a valid index when there are rows.
    size_t Ligne(const std::string& libelle) const
    {
        for (size_t i = 0; i < fiche.Lignes().size(); ++i)
            if (fiche.Lignes()[i].Libelle == libelle)
                return i;
        ADD_FAILURE() << libelle;
        return 0;
    }
    // Turns the form's relation into plain pairs of class and teachers, so that a whole choice can
    // be compared at once and printed when it differs.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Choix() const
    {
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> r;
        const auto choix = fiche.Choix();
        for (uint32_t i = 0; i < choix->Nombre(); ++i) {
            std::vector<uint32_t> profs;
            for (uint32_t k = 0; k < choix->Table(i)->Nombre(); ++k)
                profs.push_back(choix->Table(i)->Ressource(k));
            r.emplace_back(choix->Ressource(i), profs);
        }
        return r;
    }

    uint32_t classe3 = 0;
    // Declared before the form, hence destroyed after it: the form's pointers stay valid for its
    // whole life.
    TTableRelationRessourcesRessourcesImp disponibles{true, false}, choisis{true, false};
    TFicheEmailSelecProfesseur fiche;
};

// Each class comes before its teachers (in the teachers' order), main teachers marked; a class is ticked when all
// its teachers are.
TEST_F(ChoixProfesseursTest, ClassesComeFirstWithTheirTeachers)
{
    std::vector<std::pair<std::string, bool>> lignes;
    for (const auto& l : fiche.Lignes())
        lignes.emplace_back(l.Libelle, l.Coche);
    // 6A stays unticked because only one of its two teachers is ticked. 6C has no teacher to tick,
    // and that does not count as all of them ticked.
    const std::vector<std::pair<std::string, bool>> attendues{
        {"6A", false}, {"  DURAND", true}, {"  MARTIN (PP)", false}, {"6B", false}, {"  MARTIN (PP)", false},
        {"6C (Aucun professeur)", false}};
    EXPECT_EQ(lignes, attendues);
    // The label's hint is the whole label; the tick column has none.
    TypeNomColonne nom;
    int32_t largeur = 0;
    // Grid row 0 holds the titles, so the row is the index plus one: 6C has index 5 and stands on
    // row 6.
    const uint32_t sansProfesseur = uint32_t(Ligne("6C (Aucun professeur)")) + 1;
    EXPECT_EQ(fiche.ListeProfesseurs->SurAccederHint(fiche.ListeProfesseurs, 2, sansProfesseur, nom, largeur),
              "6C (Aucun professeur)");
    EXPECT_EQ(fiche.ListeProfesseurs->SurAccederHint(fiche.ListeProfesseurs, 1, sansProfesseur, nom, largeur), "");
    // 224 × 401, its buttons inside the client area under the list.
    EXPECT_EQ(fiche.size(), QSize(224, 401));
    EXPECT_LE(fiche.BtnValider->geometry().bottom(), fiche.ClientHeight());
    EXPECT_LT(fiche.ListeProfesseurs->geometry().bottom(), fiche.BtnValider->y());
}

// A class without teachers stays unticked and gives nothing; ticking a class ticks its teachers.
TEST_F(ChoixProfesseursTest, AClassWithoutTeachersGivesNothing)
{
    fiche.InverserCoche(Ligne("6C (Aucun professeur)"));
    EXPECT_FALSE(fiche.Lignes()[Ligne("6C (Aucun professeur)")].Coche);
    fiche.InverserCoche(Ligne("6B"));
    EXPECT_TRUE(fiche.Lignes()[Ligne("6B")].Coche);
    // MARTIN is ticked under 6B only; his row under 6A is separate and does not follow. 6C is
    // absent from the result, not present with an empty list.
    EXPECT_EQ(Choix(), (std::vector<std::pair<uint32_t, std::vector<uint32_t>>>{{classe1, {prof2}}, {classe2, {prof1}}}));
}

// The main teachers only: exactly they are ticked, and a class whose teachers are all main becomes ticked.
TEST_F(ChoixProfesseursTest, MainTeachersOnly)
{
    // The ticks are replaced, not completed: DURAND, ticked by the set-up, loses his. 6B has only
    // MARTIN and becomes ticked, while 6A still lacks DURAND.
    fiche.CocherProfesseurs(1);
    EXPECT_TRUE(fiche.Lignes()[Ligne("6B")].Coche);
    EXPECT_FALSE(fiche.Lignes()[Ligne("6A")].Coche);
    EXPECT_FALSE(fiche.Lignes()[Ligne("  DURAND")].Coche);
    EXPECT_EQ(Choix(), (std::vector<std::pair<uint32_t, std::vector<uint32_t>>>{{classe1, {prof1}}, {classe2, {prof1}}}));
    fiche.CocherProfesseurs(2);
    EXPECT_TRUE(Choix().empty());
}

// ---- the other addresses

class AdressesEmailTest : public ::testing::Test {
protected:
    TTableEmailDestinataires carnet;
    MessagesEnregistres messages;
};

// Two addresses typed in To: in the book with empty names, and both ticked in the field's list; the list's OK
// gives them back joined.
TEST_F(AdressesEmailTest, TypedAddressesGoToTheBookAndShowTicked)
{
    ASSERT_TRUE(carnet.Ajouter("Mme Martin", "martin@college.fr"));
    TOptionsEmail o;
    Remplir(o, 0x0F);
    // The blanks around the first address must not reach the book. The two new addresses follow
    // the existing entry, at indexes 1 and 2.
    o.DefinirAdressesDestinataires(0, " a@b.fr ;c@d.fr");
    TFicheEmailAdresse f;
    f.Carnet = &carnet;
    f.ChargerAdresses(o);
    ASSERT_EQ(carnet.Nombre(), 3u);
    EXPECT_EQ(carnet.Nom(1), "");
    EXPECT_EQ(carnet.Adresse(2), "c@d.fr");
    std::vector<std::pair<std::string, bool>> lignes;
    // The first function opens the list as a modal window and the second answers it. The rows are
    // copied before the OK handler runs, as the list can be read only while it is open.
    RepondreAuxModales([&] { f.ChoisirDansListe(0); },
                       [&](QWidget& modale) {
                           auto* liste = dynamic_cast<TFicheEmailListeDestinataire*>(&modale);
                           if (liste == nullptr)
                               return;
                           for (const auto& l : liste->Lignes())
                               lignes.emplace_back(l.Email, l.Coche);
                           liste->BtnValider->OnClick(liste->BtnValider);
                       });
    const std::vector<std::pair<std::string, bool>> attendues{
        {"a@b.fr", true}, {"c@d.fr", true}, {"martin@college.fr", false}};
    EXPECT_EQ(lignes, attendues);
    EXPECT_EQ(f.MemoDirect->toPlainText().toStdString(), "a@b.fr; c@d.fr");
    EXPECT_TRUE(f.Valider());
    EXPECT_EQ(o.AdressesDestinataires(0), "a@b.fr; c@d.fr");
}

// Pasted lines become one line separated by ";"; an address that is no plain address is refused at OK with a
// message naming it, the options untouched.
TEST_F(AdressesEmailTest, PastedLinesJoinAndBadAddressesAreRefused)
{
    TOptionsEmail o;
    Remplir(o, 0x0F);
    TFicheEmailAdresse f;
    f.Carnet = &carnet;
    f.ChargerAdresses(o);
    // A line end of two characters, "\r\n", gives one separator like "\n", so no empty address
    // appears between the second and third.
    f.MemoEnCopie->setPlainText(QStringLiteral("a@b.fr\nc@d.fr\r\ne@f.fr"));
    EXPECT_EQ(f.MemoEnCopie->toPlainText().toStdString(), "a@b.fr;c@d.fr;e@f.fr");
    // In turn: no "@" at all, a control character after a good address, a good address followed by
    // one with nothing before its "@", and a domain without a dot. One bad address refuses the
    // whole field.
    for (const char* mauvaise : {"pas une adresse", "x@y.fr\x01", "a@b.fr;@c.fr", "d@e"}) {
        // Emptied for each case, otherwise the message of the case before would satisfy the check.
        messages.Effacer();
        f.MemoEnCopieCachee->setPlainText(QString::fromUtf8(mauvaise));
        EXPECT_FALSE(f.Valider()) << mauvaise;
        EXPECT_TRUE(messages.Contient("n'est pas une adresse e-mail valide")) << mauvaise;
        // The copy field holds good addresses, but it is not stored either: nothing is written
        // until the fields all pass.
        EXPECT_EQ(o.AdressesDestinataires(1), "");
    }
    // An empty field is accepted, so clearing the bad one is enough for OK to store the others.
    f.MemoEnCopieCachee->clear();
    EXPECT_TRUE(f.Valider());
    EXPECT_EQ(o.AdressesDestinataires(1), "a@b.fr;c@d.fr;e@f.fr");
}

// In the book's list: an e-mail changed to one already listed is refused; the title's tick twice unticks all;
// OK rewrites the book and the selection.
TEST_F(AdressesEmailTest, TheListRefusesDuplicatesAndTicksAll)
{
    ASSERT_TRUE(carnet.Ajouter("Durand", "durand@college.fr"));
    ASSERT_TRUE(carnet.Ajouter("Martin", "martin@college.fr"));
    TTableEmailDestinataires selection;
    // The selection carries no name while the book's entry has one, so the two can be matched only
    // by address.
    ASSERT_TRUE(selection.Ajouter("", "martin@college.fr"));
    TFicheEmailListeDestinataire liste;
    liste.Carnet = &carnet;
    liste.Selection = &selection;
    liste.Remplir();
    TypeNomColonne nom;
    int32_t largeur = 0;
    // Columns count from 1 in this hint call: 2 is the name and 3 the e-mail. RectangleCellule,
    // used further down, counts from 0, so there the name is column 1.
    EXPECT_EQ(liste.ListeDestinataires->SurAccederHint(liste.ListeDestinataires, 2, 1, nom, largeur), "Durand");
    EXPECT_EQ(liste.ListeDestinataires->SurAccederHint(liste.ListeDestinataires, 3, 1, nom, largeur),
              "durand@college.fr");
    EXPECT_FALSE(liste.ModifierEmail(0, "martin@college.fr"));
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{"Destinataire déjà dans la liste"});
    EXPECT_EQ(liste.Lignes()[0].Email, "durand@college.fr");
    EXPECT_FALSE(liste.Creer("Autre", "Martin@college"));
    EXPECT_FALSE(liste.Creer("Autre", "martin@college.fr"));
    // One of the two rows is ticked at this point. The first click ticks both and the second
    // unticks both; merely inverting each row twice would leave Martin ticked.
    liste.CliquerTitreSelection();
    liste.CliquerTitreSelection();
    for (const auto& l : liste.Lignes())
        EXPECT_FALSE(l.Coche) << l.Email;
    ASSERT_TRUE(liste.Creer("Bernard", "bernard@college.fr"));
    liste.Valider();
    EXPECT_EQ(carnet.Nombre(), 3u);
    // The selection is rewritten from the ticks: Martin, selected at the start, is gone, and only
    // the recipient created after the unticking is left.
    ASSERT_EQ(selection.Nombre(), 1u);
    EXPECT_EQ(selection.Adresse(0), "bernard@college.fr");
}

// The creation row as the user fills it: the name typed over the name cell, then the e-mail over its own cell;
// the new recipient comes ticked.
TEST_F(AdressesEmailTest, TheCreationRowTakesTheNameThenTheEmail)
{
    TTableEmailDestinataires selection;
    TFicheEmailListeDestinataire liste;
    liste.Carnet = &carnet;
    liste.Selection = &selection;
    liste.show();
    QApplication::setActiveWindow(&liste);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&liste));
    TVokStringList* grille = liste.ListeDestinataires->Liste();
    // The creation row is the last of the fixed rows, under the titles.
    const int32_t creation = grille->FixedRows() - 1;
    // The field and the grid may have different parents, so the field's centre goes through screen
    // coordinates into the grid's viewport. Only the horizontal position is compared, to tell
    // which column is being edited.
    const auto dans = [grille](const QLineEdit* champ, int32_t colonne) {
        const QRect cellule = grille->RectangleCellule(colonne, grille->FixedRows() - 1);
        const QPoint centre = grille->viewport()->mapFromGlobal(champ->mapToGlobal(champ->rect().center()));
        return centre.x() >= cellule.left() && centre.x() <= cellule.right();
    };
    // A failed ASSERT inside the lambda leaves just the lambda. The counter tells the test whether
    // both fields were really found.
    int champs = 0;
    const auto taper = [&](int32_t colonne, const char* texte) {
        QLineEdit* champ = ChampTexteOuvert();
        ASSERT_NE(champ, nullptr) << texte;
        ++champs;
        EXPECT_TRUE(dans(champ, colonne)) << texte;
        QTest::keyClicks(champ, QString::fromUtf8(texte));
        QTest::keyClick(champ, Qt::Key_Return);
    };
    // Queued before the click, so it runs even if opening the field starts an event loop of its
    // own. The e-mail step is queued before the name is typed for the same reason: Return on the
    // name opens the next field.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { taper(2, "durand@college.fr"); });
        taper(1, "Mme Durand");
    });
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->RectangleCellule(1, creation).center());
    // Lets events run until both fields have been typed, or fails after a time limit.
    QTRY_COMPARE(champs, 2);
    // The book was empty, so the single row is the one just typed. Return on the e-mail creates
    // it, without the list being confirmed.
    ASSERT_EQ(liste.Lignes().size(), 1u);
    EXPECT_EQ(liste.Lignes()[0].Nom, "Mme Durand");
    EXPECT_EQ(liste.Lignes()[0].Email, "durand@college.fr");
    EXPECT_TRUE(liste.Lignes()[0].Coche);
}

} // namespace fiche_email_emploi_test
