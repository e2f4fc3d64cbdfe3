/*
 * Opens the display of the lessons lost to a session's councils and checks its list, its sorting,
 * its folding to class totals and its PDF print. The fixture places one council and two lessons of
 * the same teacher, which gives four rows: a total and a lesson for 3B, then the same for 4A.
 * Sessions are chosen through the sessions list, whose selection has to reach the summary by
 * itself. The sort and the course selection outlive a display, so the first test puts back the one
 * and TearDown empties the other.
 */
#include "councils/ui/SemaineDeSessionChoisie.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "councils/BilanSession.h"
#include "councils/WinPeriodeSessionConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheAffichageBilanSession.h"
#include "councils/ui/FicheImpConseilCoursNonAssures.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "shell/EtatMenus.h"
#include "shell/FaitsFenetres.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/ui/AffichageDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <string>
#include <vector>

namespace test_fiche_bilan_session {

using vok::test::AffichageDeTest;
namespace G = GenreRessource;

class FicheBilanSessionTest : public vok::test::SemaineDeSessionChoisie {
protected:
    // The main base: the displays follow the session chosen only there.
    FicheBilanSessionTest() : SemaineDeSessionChoisie(0) {}

    // MARTIN sits in the council of 3A, so his lessons with other classes at that time are the
    // ones lost. The lesson of 3B lasts two places, which is one hour, and that of 4A one place.
    void SetUp() override
    {
        SemaineDeSessionChoisie::SetUp();
        martin = Professeur("MARTIN");
        const uint32_t troisA = Classe("3A");
        Placer(Conseil(session, troisA, {{martin, true}}), 2);
        lecon = Cours({{G::Professeur, martin}, {G::Classe, Classe("3B")}}, 6, 2);
        Cours({{G::Professeur, martin}, {G::Classe, Classe("4A")}}, 7, 1);
    }
    // The course selection is emptied before the base class takes down the data it refers to.
    void TearDown() override
    {
        ReinitialiserListeCardinaux(ContexteCoursCourant().Cours);
        SemaineDeSessionChoisie::TearDown();
    }
    // Events still queued are run first, so that the display is complete when it is read. The cast
    // gives null when another display, or none, was opened, and the tests assert on that before
    // use.
    static TFicheAffichageBilanSession* Fiche(const AffichageDeTest& a)
    {
        QApplication::processEvents();
        return dynamic_cast<TFicheAffichageBilanSession*>(a.Fiche());
    }

    uint32_t martin = 0, lecon = 0;
};

TEST_F(FicheBilanSessionTest, TheSummaryFollowsTheSessionChosenInTheList)
{
    AffichageDeTest affichage("CONS", "CONS", "CNASS");
    TFicheAffichageBilanSession* f = Fiche(affichage);
    ASSERT_NE(f, nullptr) << "l'affichage des cours non assurés est resté désactivé";
    EXPECT_TRUE(faits_fenetres::BilanSessionAffiche());
    // No session chosen: the message alone.
    Choisir(0);
    ActualiserAffichages(false, false, false, 1);
    EXPECT_FALSE(f->PanelMessageAffichageBilanSession()->isHidden());
    EXPECT_TRUE(f->ListeBilanSession()->isHidden());
    EXPECT_EQ(NombreLignesBilanSession(), 0u);

    // The session clicked in the sessions list beside the display.
    auto* liste = dynamic_cast<TFicheListeSessionsEtConseils*>(InfosGenre(10).Affichage.get());
    // From here to the checks no refresh is called: the selection in the list alone must move the
    // summary to the session.
    ASSERT_NE(liste, nullptr);
    liste->SelectionnerSession(session);
    EXPECT_TRUE(f->PanelMessageAffichageBilanSession()->isHidden());
    EXPECT_FALSE(f->ListeBilanSession()->isHidden());
    EXPECT_EQ(SessionBilanCourante(), session);
    EXPECT_NE(f->TitreAffichageBilanSession()->Caption().toStdString().find("T1"), std::string::npos);
    // One title row and four summary rows. Grid rows count from the title, while TexteCellule and
    // LigneBilanSession count from the first summary row: grid row 2, selected below, is summary
    // row 1, the lesson of 3B.
    ASSERT_EQ(f->ListeBilanSession()->Liste()->RowCount(), 1 + 4);
    EXPECT_EQ(f->TexteCellule("1", 0), "3B");
    EXPECT_EQ(f->TexteCellule("7", 1), MatiereLigneBilanSession(*LigneBilanSession(1)));

    // The duration column leaves the class sort in place; the time lost puts 3B (one hour) first.
    f->ListeBilanSession()->AffecterColonneDeTri(1, "3");
    f->ListeBilanSessionSurTrierColonnes();
    EXPECT_EQ(TriBilanSession(), TriBilan::Classe);
    // The request for column 3 is turned down by putting column 1 back as first sort key, so the
    // list keeps telling the sort really in force.
    EXPECT_EQ(f->ListeBilanSession()->ColonneDeTri(1), "1");

    // A row chosen gives its lesson to the course selection, kept across a sort.
    ASSERT_TRUE(f->ListeBilanSession()->SelectionnerLigne(2));
    f->ListeBilanSessionSurSelection();
    ASSERT_EQ(ContexteCoursCourant().Cours.Nombre, 1u);
    EXPECT_EQ(ContexteCoursCourant().Cours.Elements[0], lecon);
    f->ListeBilanSession()->AffecterColonneDeTri(1, "4");
    f->ListeBilanSessionSurTrierColonnes();
    EXPECT_EQ(TriBilanSession(), TriBilan::Perdu);
    ASSERT_EQ(f->ListeBilanSession()->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(LigneBilanSession(f->ListeBilanSession()->LigneSelectionnee(1) - 1)->Cours, lecon);

    // Totals only, then back.
    f->BtnDeploiementClick();
    EXPECT_EQ(f->ListeBilanSession()->Liste()->RowCount(), 1 + 2);
    EXPECT_FALSE(f->ListeBilanSession()->EstDeployee());
    f->BtnDeploiementClick();
    EXPECT_EQ(f->ListeBilanSession()->Liste()->RowCount(), 1 + 4);

    // The class sort again, as the next display opened expects it.
    f->ListeBilanSession()->AffecterColonneDeTri(1, "1");
    f->ListeBilanSessionSurTrierColonnes();
    EXPECT_EQ(TriBilanSession(), TriBilan::Classe);

}

// ---- The print of the summary

TEST_F(FicheBilanSessionTest, ThePrintWritesTheSummaryRowsUnderTheSessionLineAndGoesToPdf)
{
    AffichageDeTest affichage("CONS", "CONS", "CNASS");
    TFicheAffichageBilanSession* fiche = Fiche(affichage);
    ASSERT_NE(fiche, nullptr);
    Choisir(0);
    ActualiserAffichages(false, false, false, 1);
    {
        // Built with no session chosen, the window carries the reason in Texte; further down, with
        // a session, Texte is empty and the window is shown.
        TFicheImpConseilCoursNonAssures vide;
        EXPECT_EQ(vide.Texte, TraduireCle("FicAffBilanSessionMessage")) << "sans session : pas de fenêtre";
    }
    auto* liste = dynamic_cast<TFicheListeSessionsEtConseils*>(InfosGenre(10).Affichage.get());
    ASSERT_NE(liste, nullptr);
    liste->SelectionnerSession(session);
    ASSERT_EQ(NombreLignesBilanSession(), 4u);

    // Every row as the display shows it; the class totals coloured and bold, the lessons plain.
    const std::vector<TLigneImpBilanSession> lignes = LignesImpBilanSession();
    ASSERT_EQ(lignes.size(), 4u);
    for (uint32_t i = 0; i < lignes.size(); ++i) {
        const TLigneBilanSession& l = *LigneBilanSession(i);
        EXPECT_EQ(lignes[i].Classe, fiche->TexteCellule("1", i));
        EXPECT_EQ(lignes[i].NonAssure, fiche->TexteCellule("4", i));
        EXPECT_EQ(lignes[i].Professeurs, fiche->TexteCellule("6", i));
        EXPECT_EQ(lignes[i].Matiere, fiche->TexteCellule("7", i));
        // A Cours of 0 marks a class total, so only the lesson rows have a day and an hour to
        // compare.
        EXPECT_EQ(lignes[i].TotalDeClasse, l.Cours == 0) << i;
        EXPECT_FALSE(lignes[i].DePartie) << "des classes entières";
        if (l.Cours != 0)
            EXPECT_EQ(lignes[i].Jour, DateLigneBilanSession(l, true) + "  " + HeureLigneBilanSession(l));
    }
    EXPECT_EQ(lignes[0].Classe, "3B");
    EXPECT_EQ(TitreImpBilanSession(session),
              TraduireCle("FicImpConseilCoursNonAssuressession") + "  T1  " +
                  TraduireCle("FicImpConseilCoursNonAssuresdu") + "  02/12/24  " +
                  TraduireCle("FicImpConseilCoursNonAssuresau") + "  06/12/24 (" +
                  LibellePeriodeSessionConseil(PeriodeDeSessionConseil(session)) + ")");

    // The window f keeps a pointer to these options, so they are declared first: locals are
    // destroyed in reverse order and the options outlast it.
    TProprietes options;
    TFicheImpConseilCoursNonAssures f;
    EXPECT_TRUE(f.Texte.empty());
    f.OptionsDefinition = &options;
    f.show();
    vok::test::DossierTemporaire dossier{"vok-impression-bilan-session"};
    // The PDF driver is the one printer installed, and the hook answers the request for a file
    // name with a file in the temporary folder. The lambda refers to dossier, which must therefore
    // be declared before it.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("bilan.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    // The -layout option keeps the text in its page position and the final dash sends it to
    // standard output, where it is captured. The command pdftotext must be present on the machine
    // that runs the test.
    const std::string texte =
        vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "bilan.pdf").string() + "' -");
    for (const std::string& attendu : {std::string("T1"), std::string("02/12/24"), std::string("3B"),
                                       std::string("4A"), std::string("MARTIN"), TraduireCle("FicAffBilanSessionNonAssure")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(texte.find(TraduireCle("FicAffBilanSessionPriorite")), std::string::npos) << "pas de colonne de priorité";
    EXPECT_LT(texte.find("3B"), texte.find("4A"));
}

} // namespace test_fiche_bilan_session
