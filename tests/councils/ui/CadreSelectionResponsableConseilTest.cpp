/*
 * Runs the guardian chooser and the council confirmation boxes as real modal windows and checks
 * what the user sees and what the caller gets back. An opening call blocks on its modal while a
 * second callback plays the user, ticking, clicking rows and pressing a button; the results are
 * compared once the modal is gone. The chooser tests share a small school of five guardians over
 * two classes, built in SetUp. The confirmation tests need no school and work on a plain boolean.
 */
#include "councils/EcoleConseils.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "councils/ui/CadreSelectionResponsableConseil.h"
#include "grid/CommandesGrille.h"
#include "model/records/Civilites.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "support/EleveDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace test_cadre_responsables {

// Fixture holding the two-class school. Its static helpers create records, turn the chooser's rows
// into strings and run the chooser from opening to button press.
class CadreResponsablesTest : public vok::test::EcoleConseils {
protected:
    CadreResponsablesTest() : EcoleConseils(26) {}

    // Creates a guardian and returns his number, read from the table's current record, so nothing
    // may move that table between the creation and the read.
    static uint32_t Responsable(const std::string& nom, const std::string& prenoms, const std::string& adresse = "")
    {
        EXPECT_TRUE(CreerResponsable(nom, prenoms, adresse, CiviliteSansLibelle())) << nom;
        return XiNumeroCourant(cadre::Handle(TableResponsable));
    }
    // Gives a pupil his first guardian. The record made by the first call must be the current one,
    // since the second call takes no pupil and writes to whatever is current.
    static void Parent(uint32_t eleve, uint32_t responsable)
    {
        ASSERT_TRUE(CreerResponsablesEleve(eleve));
        ASSERT_TRUE(ModifierResponsable1ResponsablesEleveCourant(responsable));
    }
    // The rows of the chooser as they show: a letter row "A...", a guardian row his name and first names.
    static std::vector<std::string> Lignes(const TCadreSelectionResponsableConseil& c)
    {
        std::vector<std::string> lignes;
        // Rows count from 1 and the upper bound is included, the same numbering the row clicks
        // use.
        for (int32_t i = 1; i <= c.Selection().NombreLignesMontrees(); ++i) {
            const TLigneResponsable* l = c.Selection().Ligne(i);
            // A row with guardian number 0 is a letter row; its name "B" comes out as "B...",
            // which keeps it apart from a guardian's row.
            lignes.push_back(l->Responsable == 0 ? l->NomAffiche + "..." : l->NomAffiche);
        }
        return lignes;
    }
    // The chooser run for the class, `agir` standing for the user; true when validated.
    static bool Choisir(uint32_t classe, const std::function<void(TCadreSelectionResponsableConseil&)>& agir,
                        TQxBDBouton bouton, std::vector<uint32_t>& choisis)
    {
        // Stays false unless the chooser returns, so a modal that never opened cannot pass for a
        // validated one.
        bool valide = false;
        const int reponses = vok::test::RepondreAuxModales([&] { valide = ChoisirResponsablesConseil(classe, &choisis); },
                                                           [&](QWidget& modale) {
                                                               auto* c = modale.findChild<TCadreSelectionResponsableConseil*>();
                                                               // The assertion leaves this lambda only, not
                                                               // Choisir, which still goes on to its own check and
                                                               // return.
                                                               ASSERT_NE(c, nullptr);
                                                               // The user's clicks go to the window he sees.
                                                               modale.activateWindow();
                                                               // The activation asked for above takes effect
                                                               // through events, so they are handled before the
                                                               // user's actions start.
                                                               QApplication::processEvents();
                                                               agir(*c);
                                                               // The button belongs to the surrounding dialog box,
                                                               // not to the chooser inside it; OK and Cancel both
                                                               // pass through here.
                                                               static_cast<TQxCustomBoiteDeDialogue&>(modale).Bouton(bouton)->Cliquer();
                                                           });
        // Exactly one modal must have been answered: 0 would mean the chooser never showed, 2 that
        // it raised another box.
        EXPECT_EQ(reponses, 1);
        return valide;
    }
    void SetUp() override
    {
        // The override replaces the base set-up, so it has to be called, and before any record is
        // created.
        EcoleConseils::SetUp();
        const uint32_t a3 = Classe("3A"), b3 = Classe("3B");
        // Created out of alphabetical order, so a list left in creation order would start with
        // MARTIN and fail the tests.
        martin = Responsable("MARTIN", "Paul");
        bernard = Responsable("BERNARD", "Anne");
        blanc = Responsable("BLANC", "Luc");
        // Namesakes down to the first name; only the address differs. Their rows read alike, and
        // only the record numbers tell them apart.
        durand1 = Responsable("DURAND", "Marie", "1 rue Haute");
        durand2 = Responsable("DURAND", "Marie", "2 rue Basse");
        Parent(vok::test::AjouterEleveDeTest("MARTIN", "Léa", a3), martin);
        Parent(vok::test::AjouterEleveDeTest("BLANC", "Théo", a3), blanc);
        // The only guardian of 3B: he shows when the class filter is off and must vanish when it
        // is on.
        Parent(vok::test::AjouterEleveDeTest("BERNARD", "Zoé", b3), bernard);
        Parent(vok::test::AjouterEleveDeTest("DURAND", "Jules", a3), durand1);
        Parent(vok::test::AjouterEleveDeTest("DURAND", "Eva", a3), durand2);
        classe3A = a3;
    }

    // Record numbers filled by SetUp; 0 until then, the value that also stands for "no class" when
    // passed to the chooser.
    uint32_t classe3A = 0, martin = 0, bernard = 0, blanc = 0, durand1 = 0, durand2 = 0;
};

TEST_F(CadreResponsablesTest, TheClassesGuardiansThenEveryGuardianUnderLettersTheSelectionKept)
{
    // Starts with a foreign entry: validating must replace the list, so 99 has to be gone at the
    // end.
    std::vector<uint32_t> choisis{99};
    const bool valide = Choisir(
        classe3A,
        [&](TCadreSelectionResponsableConseil& c) {
            // The class's guardians alphabetically, namesakes both there, no letter row.
            EXPECT_TRUE(c.CBFiltreClasse->isVisibleTo(&c));
            EXPECT_TRUE(c.CBFiltreClasse->Checked());
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"BLANC Luc", "DURAND Marie", "DURAND Marie", "MARTIN Paul"}));
            // Rows 1 and 4 are BLANC and MARTIN; the selection holds their record numbers, not the
            // row positions.
            c.ListeResponsables->CliquerLignes({1, 4});
            EXPECT_EQ(c.Selection().Selection, (std::vector<uint32_t>{blanc, martin}));

            // Unticked: every guardian under collapsed letters.
            c.CBFiltreClasse->SetChecked(false);
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"B...", "D...", "M..."}));
            // The count ignores the grouping: five guardians although three rows show.
            EXPECT_EQ(c.Selection().NombreResponsables(), 5);
            // A click on a letter opens its group and does not stay selected.
            c.ListeResponsables->CliquerLigne(1);
            // Opening B inserts two rows, which moves "D..." from row 2 to row 4; later clicks
            // must use the new positions.
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"B...", "BERNARD Anne", "BLANC Luc", "D...", "M..."}));
            EXPECT_EQ(c.ListeResponsables->NombreLignesSelectionnees(), 0);
            // Rows 2 and 3 are now BERNARD and BLANC. MARTIN, chosen earlier, is no longer in the
            // selection after this click.
            c.ListeResponsables->CliquerLignes({2, 3});
            EXPECT_EQ(c.Selection().Selection, (std::vector<uint32_t>{bernard, blanc}));
            // Ticked again: the class's guardians, the choice kept for those still listed.
            c.CBFiltreClasse->SetChecked(true);
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"BLANC Luc", "DURAND Marie", "DURAND Marie", "MARTIN Paul"}));
            // BERNARD has no child in 3A and drops out, BLANC stays listed and stays chosen.
            EXPECT_EQ(c.Selection().Selection, std::vector<uint32_t>{blanc});
        },
        QxBOK, choisis);
    EXPECT_TRUE(valide);
    EXPECT_EQ(choisis, std::vector<uint32_t>{blanc});

    // Cancelled: false and the caller's list untouched.
    EXPECT_FALSE(Choisir(
        classe3A, [](TCadreSelectionResponsableConseil& c) { c.ListeResponsables->CliquerLigne(2); }, QxBCancel, choisis));
    // Row 2 was a DURAND, so a choice leaking through Cancel would show here in place of BLANC
    // from the first run.
    EXPECT_EQ(choisis, std::vector<uint32_t>{blanc});
}

// Class 0 means no class: the filter box is hidden and the list opens directly on the letters.
TEST_F(CadreResponsablesTest, WithoutAClassTheListStartsGroupedAndTheExpandButtonOpensEveryGroup)
{
    std::vector<uint32_t> choisis;
    EXPECT_TRUE(Choisir(
        0,
        [&](TCadreSelectionResponsableConseil& c) {
            // isVisibleTo asks about the box relative to the chooser, so the answer does not
            // depend on the window being on screen.
            EXPECT_FALSE(c.CBFiltreClasse->isVisibleTo(&c));
            EXPECT_TRUE(c.ListeResponsables->AvecBoutonDeploiement());
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"B...", "D...", "M..."}));
            // The expanded state is set first, then the handler is called directly in place of a
            // mouse click on the button.
            c.ListeResponsables->SetEstDeployee(true);
            c.ListeResponsablesBoutonDeploiementClick();
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"B...", "BERNARD Anne", "BLANC Luc", "D...", "DURAND Marie",
                                                           "DURAND Marie", "M...", "MARTIN Paul"}));
            // Three letter rows and five guardians make eight rows, the last being MARTIN.
            c.ListeResponsables->CliquerLigne(8);
        },
        QxBOK, choisis));
    EXPECT_EQ(choisis, std::vector<uint32_t>{martin});
}

// The confirmation boxes: the value follows the boxes on Yes only; not asked, Yes at once and nothing shown.
TEST(ConfirmationsConseilsTest, TheValueFollowsTheBoxesOnYesOnly)
{
    // Four runs: one or two check boxes, each answered No then Yes.
    for (const bool deux : {false, true})
        for (const TQxBDBouton bouton : {QxBNo, QxBYes}) {
            // True at the start, so the first box must open ticked and a change to false is
            // visible.
            bool valeur = true;
            std::vector<QString> lignes;
            const int reponses = vok::test::RepondreAuxModales(
                [&] {
                    const int32_t r = deux ? ConfirmerAvecDeuxChoix("Un", "Deux", "Trois", valeur, true, "Non", "Oui", "Quatre")
                                           : ConfirmerAvecCase("Un", "Deux", "Trois", valeur, true, "Case", "Quatre");
                    // The boxes return 6 for Yes and 7 for No.
                    EXPECT_EQ(r, bouton == QxBYes ? 6 : 7);
                },
                [&](QWidget& modale) {
                    // A cross cast from the widget to the check box interface; it gives null if
                    // the modal is some other kind of window.
                    auto* cases = dynamic_cast<IMessagesNCheckBox*>(&modale);
                    ASSERT_NE(cases, nullptr);
                    // Copied out while the box exists and compared after it closes; an unanswered
                    // box would leave the vector empty.
                    lignes = {cases->TitreMessage(), cases->Message(), cases->TitreQuestion(), cases->MessageQuestion()};
                    auto& boite = static_cast<TQxCustomBoiteDeDialogue&>(modale);
                    EXPECT_TRUE(boite.Bouton(QxBYes) != nullptr && boite.Bouton(QxBNo) != nullptr);
                    EXPECT_EQ(boite.Bouton(QxBOK), nullptr);
                    EXPECT_TRUE(cases->CaseCochee(QStringLiteral("Choix0")));
                    if (deux) {
                        EXPECT_FALSE(cases->CaseCochee(QStringLiteral("Choix1")));
                        // Both branches bring the answer to false: ticking the second box does it
                        // with two boxes, clearing the only one does it with one. A single
                        // expectation after the run then fits both.
                        cases->SetCaseCochee(QStringLiteral("Choix1"), true);
                    } else {
                        cases->SetCaseCochee(QStringLiteral("Choix0"), false);
                    }
                    QTest::mouseClick(boite.Bouton(bouton), Qt::LeftButton, {}, QPoint(10, 10));
                });
            EXPECT_EQ(reponses, 1);
            EXPECT_EQ(lignes, (std::vector<QString>{"Un", "Deux", "Trois", "Quatre"}));
            // After No the value is still true whatever was ticked; after Yes it is false.
            EXPECT_EQ(valeur, bouton != QxBYes) << deux;
        }
    bool valeur = false;
    // With the "ask" argument false the call returns 6 directly, and the count of answered modals
    // is 0.
    EXPECT_EQ(vok::test::RepondreAuxModales([&] { EXPECT_EQ(ConfirmerAvecCase("Un", "", "", valeur, false, "Case", ""), 6); },
                                            [](QWidget&) {}),
              0);
    EXPECT_EQ(vok::test::RepondreAuxModales(
                  [&] { EXPECT_EQ(ConfirmerAvecDeuxChoix("Un", "", "", valeur, false, "F", "V", ""), 6); }, [](QWidget&) {}),
              0);
    // Neither unasked call wrote to the value.
    EXPECT_FALSE(valeur);

    // The grid's question goes through the box with one check box.
    bool coche = false;
    const int reponses = vok::test::RepondreAuxModales(
        [&] { EXPECT_TRUE(CrochetsDesCommandesGrille().ConfirmerAvecCaseACocher("T", "M", "TQ", "Q", "Case", coche)); },
        [](QWidget& modale) {
            auto* cases = dynamic_cast<IMessagesNCheckBox*>(&modale);
            ASSERT_NE(cases, nullptr);
            EXPECT_EQ(cases->MessageQuestion(), QStringLiteral("Q"));
            // The box starts from coche, false here; ticking it and pressing Yes must carry true
            // back through the hook's reference.
            cases->SetCaseCochee(QStringLiteral("Choix0"), true);
            static_cast<TQxCustomBoiteDeDialogue&>(modale).Bouton(QxBYes)->Cliquer();
        });
    EXPECT_EQ(reponses, 1);
    EXPECT_TRUE(coche);
}

} // namespace test_cadre_responsables
