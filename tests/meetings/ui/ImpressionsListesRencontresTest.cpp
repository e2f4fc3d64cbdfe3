/*
 * Prints the lists of a meetings evening to PDF files and checks the text and page count that come
 * out. A test opens a display of the meetings, gives a print form its options, shows it, then has
 * ImprimerEnPdf click the print button and read the file back through the pdfinfo and pdftotext
 * commands, which the machine must have. The rows, the selections and the printer hooks are shared
 * by the whole program, so the display and the options must outlive the form, and TearDown empties
 * what the tests leave behind.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ui/FicheImpListeRencontre.h"
#include "meetings/ui/FicheImpRencontreListeProfesseur.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_impressions_listes_rencontres {

namespace GA = GenreAffichageRencontres;

// The evening of MARTIN and BERNARD (session current): DURAND (father and mother, met apart) and PETIT (his
// mother), each with a meeting of both teachers; MARTIN in room B12, BERNARD without room.
class ImpressionsListesRencontresTest : public vok::test::BaseRencontres {
protected:
    ImpressionsListesRencontresTest() : BaseRencontres(28) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The names follow the order of the returned tuple. The six targets share one type, so two
        // of them swapped would still compile and would mix up the records.
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        bernard = Professeur("BERNARD");
        maman = Responsable("LEROY");
        // The final true has DURAND's two guardians met apart, which gives one student two lists
        // further down. PETIT has a first guardian and 0 in place of the second.
        Gardiens(durand, pere, maman, true);
        Gardiens(petit, mere, 0);
        // MARTIN alone gets a room. BERNARD must stay without one: the test of the lists per room
        // expects him under the heading for teachers without a room.
        ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, Salle("B12")));
        // Places are minutes of the day and the last argument is the duration: 1020 is 17:00, for
        // 10 minutes. The next meeting is given no place and stays unplaced, which the meetings
        // list must say in its text.
        Rencontre(session, durand, martin, {pere}, 1020, 10);
        Rencontre(session, durand, bernard, {maman});
        Rencontre(session, petit, martin, {mere}, 1040, 10);
        Rencontre(session, petit, bernard, {mere}, 1050, 10);
    }
    void TearDown() override
    {
        // Rows, selections and display settings live outside the fixture. They are emptied before
        // the base goes, since they refer to its records, and so that the next test starts without
        // them.
        LibererContenuListeRencontres();
        LibererSelectionsParGenre();
        InitialiserAffichagesRencontres();
        BaseRencontres::TearDown();
    }
    // The form printed to a PDF file: its text, and its page count.
    std::string ImprimerEnPdf(TFicheImpListe& f, int32_t& pages)
    {
        // Declared before the two installations, so the folder is destroyed after them and still
        // exists when both commands read the PDF.
        vok::test::DossierTemporaire dossier{"vok-impression-rencontres"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        // Whatever name it is offered, the hook answers with the same path, the one the two
        // commands read afterwards.
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("r.pdf"); }};
        // The click answers false when the print is refused. The check is not fatal: the helper
        // goes on, and the page count and text then fail in the caller too.
        EXPECT_TRUE(f.CliquerBouton(2));
        // The quotes keep a temporary path with spaces as one argument of the shell command.
        const std::string pdf = "'" + (dossier / "r.pdf").string() + "'";
        const std::string info = vok::test::SortieDeCommande("pdfinfo " + pdf);
        const size_t p = info.find("Pages:");
        // "Pages:" is 6 characters long; stoi skips the blanks after it and stops at the end of
        // the number, so "Pages:   2" gives 2. Without that label the count is 0, which matches no
        // expected count and fails the test without an exception.
        pages = p == std::string::npos ? 0 : std::stoi(info.substr(p + 6));
        // The -layout option keeps the columns side by side as printed, and the lone dash sends
        // the text to the standard output. Pages end with a form feed, which the guardians' test
        // uses to tell them apart.
        return vok::test::SortieDeCommande("pdftotext -layout " + pdf + " -");
    }
    // A page length that holds n rows under the fixed row.
    static void PageDeLignes(TQRVCLReport& r, uint32_t n)
    {
        // Tries lengths from 297 down to 20.5 by halves and keeps the first that gives n rows,
        // thus the longest one. The report is left with that length. If none fits, the failure is
        // recorded and the caller goes on with the shortest length tried.
        for (double longueur = 297; longueur > 20; longueur -= 0.5) {
            r.PageLongueur = longueur;
            r.CalculerCapacitePageSansControle();
            if (r.LignesParPage == n)
                return;
        }
        ADD_FAILURE() << "aucune page de " << n << " lignes";
    }
    uint32_t session = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, mere = 0, maman = 0;
};

// The form is built twice: once with the rows freed, where it must show the "no data" text as soon
// as it is constructed, then over an open display.
TEST_F(ImpressionsListesRencontresTest, TheMeetingsListPrintsTheDisplaysRowsAndNothingWithoutThem)
{
    {
        LibererContenuListeRencontres();
        TFicheImpListeRencontre vide;
        EXPECT_EQ(vide.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    }
    vok::test::AffichageDeTest affichage("RENC", "RENC", "LISTE");
    // Lets the display finish what it posted on opening, before its rows are counted and printed.
    QApplication::processEvents();
    ASSERT_EQ(NombreLignesRencontres(), 4u);
    TProprietes options;
    TFicheImpListeRencontre f;
    // The options are handed over before show(): the form's check boxes already reflect them once
    // it is visible.
    f.OptionsDefinition = &options;
    f.show();
    int32_t pages = 0;
    const std::string texte = ImprimerEnPdf(f, pages);
    // Two of the texts are looked for by their first 8 and 20 characters, so a cell or a line that
    // cuts or wraps the rest still matches.
    for (const std::string& attendu : {std::string("MARTIN"), std::string("BERNARD"), std::string("DURAND Léa"),
                                       std::string("PETIT Tom"), std::string("B12"),
                                       TraduireCle("FicImpListerencontreNonPlace").substr(0, 8),
                                       TraduireCle("FicImpListeRencontreLegendePriorite").substr(0, 20)})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(NombreLignesRencontres(), 4u) << "the display keeps its rows";
}

// The same selection is printed with one element per page and then without. The form and its
// options are built anew in both rounds, so nothing chosen in the first carries over to the
// second.
TEST_F(ImpressionsListesRencontresTest, AFamilyMetApartPrintsOneTitledListPerGuardianEachOnItsPages)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "COURS");
    QApplication::processEvents();
    CrochetsDesAffichagesRencontres().SelectionnerEleves({durand});
    QApplication::processEvents();
    // The shell, above this program, refreshes the current display when asked: the rows the print built go.
    int32_t actualisations = 0;
    TInstallationCrochet<std::function<void(uint32_t)>> actualiser{cadre::CrochetsDuCadreTables().ActualiserAffichages,
                                                                   [&](uint32_t) { ++actualisations; }};
    const std::string de = TraduireCle("FicImpListeRencontreRencontreDe") + " ";
    for (const bool unParPage : {true, false}) {
        SCOPED_TRACE(unParPage);
        TProprietes options;
        options.Ajouter("UnElementParPage", ValeurBooleen(unParPage));
        TFicheImpListeRencontreParentsProfesseur f(GA::Eleves);
        f.OptionsDefinition = &options;
        f.show();
        // Built for the students' genre, the form must not take itself for the teachers' one, and
        // it must not offer the whole resource by default. The selection made above is then what
        // gets printed.
        EXPECT_FALSE(f.Professeurs());
        EXPECT_FALSE(f.Imprimante()->RessourceTout());
        f.Imprimante()->SetRessourceSelection(true);
        int32_t pages = 0;
        // Reset just before printing, so that refreshes asked while the form was built or shown
        // are not counted as the print's own.
        actualisations = 0;
        const std::string texte = ImprimerEnPdf(f, pages);
        const size_t premier = texte.find(de + "DURAND");
        const size_t second = texte.find(de + "LEROY");
        if (!unParPage) {
            // Met apart, the one student prints as one list without title.
            EXPECT_EQ(texte.find(de), std::string::npos) << texte;
            EXPECT_NE(texte.find("BERNARD"), std::string::npos) << texte;
            EXPECT_EQ(pages, 1);
            continue;
        }
        ASSERT_NE(premier, std::string::npos) << texte;
        ASSERT_NE(second, std::string::npos) << texte;
        // The father is DURAND's first guardian and the mother the second, and the lists keep that
        // order.
        EXPECT_LT(premier, second);
        // Without a form feed find returns npos, the largest value, and the comparison fails as it
        // should.
        EXPECT_LT(texte.find('\f'), second) << "the second guardian's list on its own page";
        EXPECT_EQ(pages, 2);
        EXPECT_EQ(actualisations, 1) << "the display shows its own meetings again";
    }
}

// The lists need a title, the column titles and a meeting; the rooms a blank row, a heading and a teacher.
TEST_F(ImpressionsListesRencontresTest, APageWithoutRoomForTheSmallestListIsRefusedAndTheHeaderComesBack)
{
    vok::test::MessagesEnregistres messages;
    vok::test::DossierTemporaire dossier{"vok-impression-rencontres"};
    // With the PDF driver installed and the file hook answering, a refusal below comes from the
    // page's capacity and not from the lack of a destination.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("r.pdf"); }};
    {
        vok::test::AffichageDeTest affichage("RENC", "RENC", "LISTE");
        QApplication::processEvents();
        TProprietes options;
        TFicheImpListeRencontre f;
        f.OptionsDefinition = &options;
        f.show();
        PageDeLignes(f.Rapport(), 3);
        EXPECT_FALSE(f.CliquerBouton(2));
        // The refusal leaves the capacity as measured: the form has not lengthened the page to
        // make the list fit.
        EXPECT_EQ(f.Rapport().LignesParPage, 3u);
    }
    {
        vok::test::AffichageDeTest affichage("RENC", "PROF", "INDISPO");
        QApplication::processEvents();
        TProprietes options;
        options.Ajouter("B_UneListeParSalle", ValeurBooleen(true));
        TFicheImpRencontreListeProfesseur f;
        f.OptionsDefinition = &options;
        f.show();
        // Measured as the rooms' lists print: without the page header.
        f.Imprimante()->SetEnteteAffichage(false);
        PageDeLignes(f.Rapport(), 2);
        // The header is put back before the click, so the form has to turn it off by itself for
        // the measure. The checks below then show it on again, although the print was refused.
        f.Imprimante()->SetEnteteAffichage(true);
        EXPECT_FALSE(f.CliquerBouton(2));
        EXPECT_EQ(f.Rapport().LignesParPage, 2u);
        EXPECT_TRUE(f.Imprimante()->EnteteAffichage());
    }
    // One message for the meetings list and one for the rooms' lists: a refusal must be told, and
    // told once.
    EXPECT_EQ(messages.Nombre(), 2u);
}

// Follows two pairs of check boxes where one enables the other, then reads the saved options back.
// The box for one list per page starts ticked though disabled, and must keep that value while its
// master is ticked and unticked.
TEST_F(ImpressionsListesRencontresTest, TheFirstNameOptionsEnableEachOtherAndAreSaved)
{
    vok::test::AffichageDeTest affichage("RENC", "PROF", "INDISPO");
    QApplication::processEvents();
    TProprietes options;
    options.Ajouter("B_PrenomProf", ValeurBooleen(false));
    TFicheImpRencontreListeProfesseur f;
    f.OptionsDefinition = &options;
    f.show();
    EXPECT_FALSE(f.PanneauPrenom().CheckBoxInitiale()->isEnabled());
    EXPECT_FALSE(f.CheckBoxUneListeParPage()->isEnabled());
    EXPECT_TRUE(f.CheckBoxUneListeParPage()->Checked());
    f.PanneauPrenom().CheckBoxPrenom()->SetChecked(true);
    EXPECT_TRUE(f.PanneauPrenom().CheckBoxInitiale()->isEnabled());
    f.CheckBoxUneListeParSalle()->SetChecked(true);
    EXPECT_TRUE(f.CheckBoxUneListeParPage()->isEnabled());
    f.CheckBoxUneListeParSalle()->SetChecked(false);
    f.EnregistrerOptions();
    // The default passed to these three reads is the opposite of the expected value, so an option
    // that was not saved fails the test.
    EXPECT_TRUE(options.LireBooleen("B_PrenomProf", false));
    EXPECT_FALSE(options.LireBooleen("B_UneListeParSalle", true));
    EXPECT_TRUE(options.LireBooleen("B_UneListeParPage", false)) << "saved while disabled";
}

TEST_F(ImpressionsListesRencontresTest, OneListPerRoomPrintsEachRoomOnItsPageWithoutThePageHeader)
{
    vok::test::AffichageDeTest affichage("RENC", "PROF", "INDISPO");
    QApplication::processEvents();
    TProprietes options;
    options.Ajouter("B_UneListeParSalle", ValeurBooleen(true));
    TFicheImpRencontreListeProfesseur f;
    f.OptionsDefinition = &options;
    f.show();
    // Prints the extracted teachers instead of a selection, since no teacher has been selected in
    // this test.
    f.Imprimante()->SetRessourceExtraction(true);
    ASSERT_TRUE(f.Imprimante()->EnteteAffichage());
    int32_t pages = 0;
    const std::string texte = ImprimerEnPdf(f, pages);
    const size_t sans = texte.find(TraduireCle("FicAffPlanningRencontreSansSalle"));
    const size_t b12 = texte.find(TraduireCle("WinConstSalle") + " B12");
    ASSERT_NE(sans, std::string::npos) << texte;
    ASSERT_NE(b12, std::string::npos) << texte;
    // The wanted order is heading without room, BERNARD, heading B12, MARTIN. If BERNARD were
    // missing, npos would pass this line but fail the next one.
    EXPECT_LT(sans, texte.find("BERNARD"));
    EXPECT_LT(texte.find("BERNARD"), b12) << "the teachers without room first";
    EXPECT_LT(b12, texte.find("MARTIN"));
    EXPECT_EQ(texte.find(TraduireCle("FicImpRessourceProfesseurListeListe")), std::string::npos) << "no page header";
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(f.Imprimante()->EnteteAffichage()) << "the header given back";
}

TEST_F(ImpressionsListesRencontresTest, ALongNameWithItsFirstNamesFallsBackToTheInitial)
{
    ASSERT_TRUE(CreerProfesseur("DELACROIX-MONTMORENCY", "Marie-Christine"));
    // Creating the teacher has made the record current. Its number is read at once, before another
    // access moves the current record.
    const uint32_t bertrand = Courant(TableProfesseur);
    Rencontre(session, petit, bertrand, {mere}, 1100, 10);
    vok::test::AffichageDeTest affichage("RENC", "PROF", "INDISPO");
    QApplication::processEvents();
    TProprietes options;
    TFicheImpRencontreListeProfesseur f;
    f.OptionsDefinition = &options;
    f.show();
    f.Imprimante()->SetRessourceExtraction(true);
    // Large enough that the full first names overflow the name column.
    f.Rapport().PoliceTaille = 20;
    int32_t pages = 0;
    const std::string texte = ImprimerEnPdf(f, pages);
    // "Marie-Christine" must shrink to "M." while the surname stays whole. The absence of
    // "Christine" shows that the long form was not printed elsewhere on the list.
    EXPECT_NE(texte.find("DELACROIX-MONTMORENCY M."), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Christine"), std::string::npos) << texte;
    EXPECT_NE(texte.find("MARTIN"), std::string::npos) << texte;
}

} // namespace test_impressions_listes_rencontres
