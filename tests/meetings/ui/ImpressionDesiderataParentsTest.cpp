/*
 * Drives the parents' wishes print form through its two modes, the list and the information sheet,
 * and reads the printed PDF back with pdfinfo and pdftotext. The fixture records the meetings and
 * the invitations, and a test then shows the form on its own option set, changes controls, clicks
 * a button and checks the text, the page count or the stored options. Options and replaced hooks
 * go in before the form is shown or clicked, since they decide its mode and where the PDF lands.
 * The meeting lists, selections and display state live outside the fixture, so TearDown resets
 * them for the next test.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ui/FicheImpDesiderataParentsEleves.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace test_impression_desiderata_parents {

// DURAND (father and mother LEROY, met apart) and PETIT (his mother) with their meetings of MARTIN and BERNARD,
// the parents' wishes display shown.
class ImpressionDesiderataParentsTest : public vok::test::BaseRencontres {
protected:
    ImpressionDesiderataParentsTest() : BaseRencontres(29) {}
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the records below are made, and
        // the lists freed, while it is in place.
        BaseRencontres::SetUp();
        // The members are all uint32_t, so their order here has to follow that of SoireeDeMartin's
        // result; two of them swapped would still compile.
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        bernard = Professeur("BERNARD");
        leroy = Responsable("LEROY");
        Gardiens(durand, pere, leroy, true);
        // Works on the current guardian link, which is DURAND's at this point, so it has to come
        // before the next Gardiens call. PETIT's link gets no invitation here; the test that needs
        // one adds it.
        Convoques();
        Gardiens(petit, mere, 0);
        // DURAND's father meets MARTIN and LEROY meets BERNARD. Because the two guardians share no
        // teacher, a teacher's name on a printed page tells whose page it is.
        Rencontre(session, durand, martin, {pere}, 1020, 10);
        Rencontre(session, durand, bernard, {leroy});
        Rencontre(session, petit, martin, {mere}, 1040, 10);
    }
    void TearDown() override
    {
        // Frees what the printing code filled in shared lists and puts the display state back to
        // its start before the base fixture goes away; otherwise the next test would begin with
        // this one's state.
        LibererContenuListeRencontres();
        LibererSelectionsParGenre();
        InitialiserAffichagesRencontres();
        BaseRencontres::TearDown();
    }
    // Gives the set nested under that name, or null when the name is absent or holds a value of
    // another kind, so a caller has to check the pointer before reading from it.
    static TProprietes* Ensemble(TProprietes& racine, const char* nom)
    {
        TypeValeurPropriete v;
        return racine.Chercher(nom, v) && v.Genre == tvProprietes ? ProprietesDeValeur(v) : nullptr;
    }
    // Both guardians of the current link invited to the meetings.
    static void Convoques()
    {
        // A failed ASSERT leaves this helper only, so SetUp still runs to its end; googletest then
        // sees the fatal failure and skips the test body.
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(true));
    }
    // A line of the text holding each of these words, in this order.
    static bool LigneDeMots(const std::string& texte, const std::vector<std::string>& mots)
    {
        std::istringstream lignes(texte);
        // Walks the words of a line once, moving on to the next wanted word at a match, so other
        // words may stand between them. For F, S, P the line "x F S y P" takes i to 3 and matches,
        // while "S F P" stops at 1. Words are compared whole: "F." is not "F".
        for (std::string ligne; std::getline(lignes, ligne);) {
            std::istringstream mot(ligne);
            // The braces still pick the range constructor, as a stream iterator does not convert
            // to a string; the default-built iterator marks the end of the line's words.
            std::vector<std::string> lus{std::istream_iterator<std::string>(mot), std::istream_iterator<std::string>()};
            size_t i = 0;
            for (const std::string& l : lus)
                if (i < mots.size() && l == mots[i])
                    ++i;
            if (i == mots.size())
                return true;
        }
        return false;
    }
    // The sheets printed to PDF from the families' wishes display (the unavailability grid on, every student), at
    // that font size when given: the text of each page, and whether the pages hold the rows built.
    struct Fiches {
        std::vector<std::string> Pages;
        // Stays false when pdfinfo gives no page count, so a print that failed cannot pass for a
        // matching one.
        bool PagesDesLignes = false;
    };
    // Prints through button 2, builds the rows again at the same page height to compare them with
    // the PDF, then extracts the text page by page. The checks are EXPECT and not ASSERT because a
    // fatal assertion cannot be used in a function that returns a value; without a page count the
    // result comes back with no pages.
    static Fiches ImprimerFiches(int32_t police = 0)
    {
        vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
        QApplication::processEvents();
        vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
        // This object and the next stay in scope until the end of the function, so the PDF
        // destination and the file hook are in place when the button is clicked.
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        // The hook ignores the name it is offered and answers with a path in the temporary folder.
        // It holds the folder by reference, so the folder is declared first and destroyed after
        // it.
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
        // The single quotes keep the path one argument in the commands built below.
        const std::string pdf = "'" + (dossier / "d.pdf").string() + "'";
        // Declared before the form, which keeps a pointer to it, so that the options outlive the
        // form.
        TProprietes options;
        // False opens the form on the sheets; an empty set would open it on the list.
        options.Ajouter("EstImpressionDesiderata", ValeurBooleen(false));
        TFicheImpDesiderataParentsEleves f;
        f.OptionsDefinition = &options;
        f.show();
        f.CheckBoxSaisieIndisponibilites()->SetChecked(true);
        f.Imprimante()->SetRessourceExtraction(true);
        // Zero keeps the size the form chose; another value replaces it once the form is shown and
        // before it prints.
        if (police > 0)
            f.Rapport().PoliceTaille = police;
        Fiches r;
        EXPECT_TRUE(f.CliquerBouton(2));
        // Read after the print and passed on to ConstruireLignes, so that both counts compared
        // below rest on the same page height.
        const uint32_t parPage = f.Rapport().LignesParPage;
        EXPECT_GT(parPage, 0u);
        const uint32_t lignes = f.ConstruireLignes(parPage);
        const std::string info = vok::test::SortieDeCommande("pdfinfo " + pdf);
        const size_t p = info.find("Pages:");
        EXPECT_NE(p, std::string::npos) << info;
        // Without this return, npos + 6 would wrap round to 5 and the number would be read from an
        // unrelated place in the text.
        if (p == std::string::npos)
            return r;
        // Skips the six characters of "Pages:"; stoi passes over the blanks and stops after the
        // digits, so "Pages:   3" gives 3.
        const int32_t pages = std::stoi(info.substr(p + 6));
        // Holds only when the rows fill whole pages: with 50 rows a page, 3 pages need exactly 150
        // rows, and 140 would give false.
        r.PagesDesLignes = uint32_t(pages) * parPage == lignes;
        // pdftotext counts pages from 1; the same number as first and last page extracts that page
        // alone, and the final dash sends the text to standard output.
        for (int32_t page = 1; page <= pages; ++page)
            r.Pages.push_back(vok::test::SortieDeCommande("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                                          std::to_string(page) + " " + pdf + " -"));
        return r;
    }

    uint32_t session = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, mere = 0, leroy = 0;
};

// One form is switched from list to sheet and back. Leaving a mode must store its set and entering
// one must load its own, so a box changed in the list must not show up in the sheet, yet must be
// found again on return.
TEST_F(ImpressionDesiderataParentsTest, EachPrintKeepsItsOwnOptionsAndItsControlsEnableOneAnother)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    TProprietes options;
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    // A day after the school year: the return date stops at its last day.
    f.Aujourdhui = [] { return DerniereDate() + 30; };
    // Shown once the options and the replaced clock are in place, as the return date checked below
    // depends on that clock.
    f.show();
    ASSERT_TRUE(f.EstListe());
    EXPECT_FALSE(f.Imprimante()->RadioTout->isEnabled());
    EXPECT_FALSE(f.Imprimante()->RessourceTout());
    EXPECT_FALSE(f.GroupBoxOption()->isHidden());
    EXPECT_TRUE(f.GroupBoxEnteteFiche()->isHidden());
    // These two boxes are moved off their defaults so that the list's set can be told from the
    // sheet's after the switch.
    f.CheckBoxUneListeParEleve()->SetChecked(true);
    f.CheckBoxPrenomProf()->SetChecked(false);
    EXPECT_FALSE(f.CheckBoxInitialePrenomProf()->isEnabled());

    // To the sheet: the list's set saved, the sheet's defaults loaded.
    f.RadioButtonFicheRenseignement()->SetChecked(true);
    ASSERT_FALSE(f.EstListe());
    // The set is there without a call to EnregistrerOptions: changing the radio button was enough
    // to store it.
    TProprietes* liste = Ensemble(options, "BrancheDesiderata");
    ASSERT_NE(liste, nullptr);
    // The fallback is the opposite of the expected value, so an option that was not stored fails
    // the check instead of passing by default. The other reads of booleans follow the same rule.
    EXPECT_TRUE(liste->LireBooleen("UneListeParEleve", false));
    EXPECT_FALSE(liste->LireBooleen("PrenomProf", true));
    EXPECT_TRUE(liste->Existe("OptionsTQxSkinImprimante"));
    EXPECT_TRUE(f.GroupBoxOption()->isHidden());
    EXPECT_FALSE(f.GroupBoxEnteteFiche()->isHidden());
    EXPECT_TRUE(f.OptionsDesiderata().PrenomProf) << "the first names read from the sheet's set";
    EXPECT_TRUE(f.CheckBoxInitialePrenomProf()->isEnabled());
    // The clock stands 30 days after the last day of the year, so an uncapped date would be later
    // than DerniereDate().
    EXPECT_EQ(f.OptionsDesiderata().DateRetour, DerniereDate());

    // The window envelope needs both the parents' address and portrait paper. Each condition is
    // taken away and given back in turn, and in landscape EnveloppeFenetre() must be false as
    // well, not just the box disabled.
    EXPECT_TRUE(f.CheckBoxEnveloppeAFenetre()->isEnabled());
    EXPECT_TRUE(f.EnveloppeFenetre());
    f.CheckBoxAdresseDesParents()->SetChecked(false);
    EXPECT_FALSE(f.CheckBoxEnveloppeAFenetre()->isEnabled());
    f.CheckBoxAdresseDesParents()->SetChecked(true);
    f.Imprimante()->RadioPaysage->SetChecked(true);
    EXPECT_FALSE(f.CheckBoxEnveloppeAFenetre()->isEnabled()) << "no window envelope in landscape";
    EXPECT_FALSE(f.EnveloppeFenetre());
    f.Imprimante()->RadioPortrait->SetChecked(true);
    EXPECT_TRUE(f.CheckBoxEnveloppeAFenetre()->isEnabled());
    f.CheckBoxDateDeRetour()->SetChecked(false);
    EXPECT_FALSE(f.DateRetourPicker()->isEnabled());

    // Both texts have more lines than are kept. The legend keeps its first line, "Si vous voulez";
    // the introduction keeps four of its five and joins them with no separator, which gives
    // "UnDeuxTroisQuatre".
    f.MemoLegende(0)->setPlainText(QStringLiteral("Si vous voulez\nrien d'autre"));
    f.MemoTexteIntroduction()->setPlainText(QStringLiteral("Un\nDeux\nTrois\nQuatre\nCinq"));
    f.EnregistrerOptions();
    EXPECT_FALSE(options.LireBooleen("EstImpressionDesiderata", true));
    TProprietes* fiche = Ensemble(options, "BrancheRensignement");
    ASSERT_NE(fiche, nullptr);
    for (const char* nid : {"Corps", "EnTete", "Legende"})
        EXPECT_NE(Ensemble(*fiche, nid), nullptr) << nid;
    // A dotted name reaches through the nested set, here the Legende set inside the sheet's
    // branch.
    EXPECT_EQ(fiche->LireChaine("Legende.TexteFacultative", ""), "Si vous voulez");
    EXPECT_EQ(fiche->LireChaine("Legende.TexteIntroduction", ""), "UnDeuxTroisQuatre");
    // This legend was not edited, so its translated default text is what gets stored.
    EXPECT_EQ(fiche->LireChaine("Legende.TexteSouhaitee", ""),
              TraduireCle("FicImpDesiderataParentsElevesLegendeSouhaitee"));
    // Unticking the box stores false but does not drop the date, which is still saved as text
    // beside it.
    EXPECT_FALSE(fiche->LireBooleen("EnTete.BDateDeRetour", true));
    EXPECT_EQ(fiche->LireChaine("EnTete.DateRetour", ""), DateTimeToStr(DerniereDate()));

    // Back to the list: its own options again.
    f.RadioButtonDesiderata()->SetChecked(true);
    ASSERT_TRUE(f.EstListe());
    // Back in the list, both boxes have the values set before the switch, and the controls that
    // depend on them are disabled again.
    EXPECT_TRUE(f.CheckBoxUneListeParEleve()->Checked());
    EXPECT_FALSE(f.OptionsDesiderata().PrenomProf);
    EXPECT_FALSE(f.CheckBoxInitialePrenomProf()->isEnabled());
    EXPECT_FALSE(f.Imprimante()->RadioTout->isEnabled());
}

// Prints the same meetings as one list per student and then as a single list. The student heading
// and the page count must change together with the option.
TEST_F(ImpressionDesiderataParentsTest, TheListsPrintToPdfWithTheirTitlesAndTeachers)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    const std::string pdf = "'" + (dossier / "d.pdf").string() + "'";
    // Both passes print to d.pdf, so the text and the page count are read inside the pass, before
    // the next print replaces the file. The form and its options are new each time, so nothing
    // carries over.
    for (const bool uneListe : {true, false}) {
        SCOPED_TRACE(uneListe);
        TProprietes options;
        TFicheImpDesiderataParentsEleves f;
        f.OptionsDefinition = &options;
        f.show();
        f.CheckBoxUneListeParEleve()->SetChecked(uneListe);
        f.Imprimante()->SetRessourceExtraction(true);
        EXPECT_TRUE(f.CliquerBouton(2));
        // Student columns are needed only in the single list; with a list per student the heading
        // above already names the student.
        EXPECT_EQ(f.AvecColonnesEleve(), !uneListe);
        const std::string texte = vok::test::SortieDeCommande("pdftotext -layout " + pdf + " -");
        const std::string info = vok::test::SortieDeCommande("pdfinfo " + pdf);
        const size_t p = info.find("Pages:");
        // A missing count becomes 0, which fails the page checks below.
        const int32_t pages = p == std::string::npos ? 0 : std::stoi(info.substr(p + 6));
        for (const char* nom : {"MARTIN", "BERNARD"})
            EXPECT_NE(texte.find(nom), std::string::npos) << nom << "\n" << texte;
        const std::string eleve = TraduireCle("WinConstEleve") + " : ";
        if (uneListe) {
            // The father's and the mother's lists apart, then PETIT's.
            EXPECT_NE(texte.find(eleve + "DURAND"), std::string::npos) << texte;
            // If LEROY were missing, find would give npos, the largest size_t, and the comparison
            // would fail too.
            EXPECT_LT(texte.find("LEROY"), texte.find(eleve + "PETIT")) << texte;
            // DURAND's guardians are met apart and take a page each, and PETIT takes the third.
            EXPECT_EQ(pages, 3);
        } else {
            // The single list has no student heading; the name stands in the rows instead, as
            // "PETIT Tom".
            EXPECT_EQ(texte.find(eleve), std::string::npos) << texte;
            EXPECT_NE(texte.find("PETIT Tom"), std::string::npos) << texte;
            EXPECT_EQ(pages, 1);
        }
    }
}

// With no guardian invited, both buttons must refuse with a message, leave the form open, write no
// file and give back the user's margins.
TEST_F(ImpressionDesiderataParentsTest, TheSheetIsRefusedWithoutAnInvitedGuardian)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    for (const uint32_t e : {durand, petit}) {
        // Makes this student's link the current one; the two changes that follow apply to the
        // current link and take no student.
        ASSERT_TRUE(ChercherResponsablesEleve(e));
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(false));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(false));
    }
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    // Records the messages from here on, so it has to be in place before the clicks that raise
    // them.
    vok::test::MessagesEnregistres messages;
    TProprietes options;
    options.Ajouter("EstImpressionDesiderata", ValeurBooleen(false));
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    f.show();
    ASSERT_FALSE(f.EstListe());
    // The window envelope has to be on here, since that is the mode in which the user's margins
    // are set aside for the print.
    ASSERT_TRUE(f.EnveloppeFenetre());
    f.Imprimante()->SetRessourceExtraction(true);
    TQRVCLReport& r = f.Rapport();
    r.MargeHaut = r.MargeDroite = r.MargeBas = r.MargeGauche = 25;
    for (const uint32_t bouton : {1u, 2u}) {
        EXPECT_FALSE(f.CliquerBouton(bouton)) << "the window stays open";
        EXPECT_TRUE(f.isVisible());
    }
    // One message for each of the two refused clicks.
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicImpDesiderataParentsElevesAucunResponsableConvoque")));
    EXPECT_FALSE(std::filesystem::exists(dossier / "d.pdf")) << "nothing printed";
    EXPECT_EQ(std::vector<double>({r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche}),
              std::vector<double>(4, 25.0))
        << "the user's margins back after a refusal";
}

// Each invited guardian's sheet, from the print to PDF: DURAND and LEROY (met apart) a sheet each for Léa, the
// PETIT mother one for Tom; each on its page, the guardians' and children's names and the teachers in it.
TEST_F(ImpressionDesiderataParentsTest, TheSheetsPrintToPdfOneForEachInvitedGuardian)
{
    // SetUp invited DURAND's guardians only; inviting PETIT's first guardian too brings the count
    // to three sheets.
    ASSERT_TRUE(ChercherResponsablesEleve(petit));
    ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
    const Fiches fiches = ImprimerFiches();
    EXPECT_TRUE(fiches.PagesDesLignes);
    ASSERT_EQ(fiches.Pages.size(), 3u);
    const std::vector<std::string>& textes = fiches.Pages;
    // Gives the number, from 1, of the first page holding the text, or 0 when no page has it.
    const auto page = [&](const std::string& mot) {
        for (size_t i = 0; i < textes.size(); ++i)
            if (textes[i].find(mot) != std::string::npos)
                return int32_t(i) + 1;
        return 0;
    };
    EXPECT_NE(page("LEROY"), 0);
    EXPECT_NE(page("PETIT"), 0);
    EXPECT_NE(page("LEROY"), page("PETIT"));
    // Each guardian met apart sees the meetings linked to him only.
    const auto contient = [&](int32_t n, const char* mot) {
        return n > 0 && textes[size_t(n) - 1].find(mot) != std::string::npos;
    };
    // The child's full name is used because it stands on the sheet of that child's guardian, so it
    // finds the PETIT mother's page.
    const int32_t leroy = page("LEROY"), tom = page("Tom PETIT");
    EXPECT_TRUE(contient(leroy, "Léa DURAND") && contient(leroy, "BERNARD") && !contient(leroy, "MARTIN"));
    EXPECT_TRUE(contient(tom, "MARTIN") && !contient(tom, "BERNARD") && !contient(tom, "Léa"));
    // The three page numbers add up to 6, so taking away the two known ones leaves the father's:
    // with LEROY on 2 and Tom on 3, he is on 1.
    const int32_t pere = 6 - leroy - tom;
    EXPECT_TRUE(contient(pere, "Léa DURAND") && contient(pere, "MARTIN") && !contient(pere, "BERNARD"));
    // Only the first twelve bytes of the instruction are searched for, so a line break further on
    // in the sentence does not matter.
    for (const std::string& t : textes)
        EXPECT_NE(t.find(TraduireCle("FicImpDesiderataProfesseurHachurezLesZones").substr(0, 12)), std::string::npos)
            << t;
}

// In the largest font a sheet runs over two pages: both numbered under the guardian's name, the page count that of
// the rows built.
TEST_F(ImpressionDesiderataParentsTest, ASheetOverTwoPagesNumbersThem)
{
    // Size 20 makes the rows too tall for one page per guardian.
    const Fiches fiches = ImprimerFiches(20);
    EXPECT_TRUE(fiches.PagesDesLignes);
    // The pages are joined so that the checks do not depend on where LEROY's sheet falls in the
    // PDF; the "/2" shows that the count is per guardian and not for the whole document.
    std::string texte;
    for (const std::string& page : fiches.Pages)
        texte += page;
    EXPECT_NE(texte.find("LEROY - 1/2"), std::string::npos) << texte;
    EXPECT_NE(texte.find("LEROY - 2/2"), std::string::npos) << texte;
}

// With the window envelope the address falls in its window whatever the user's margins, which come back after.
TEST_F(ImpressionDesiderataParentsTest, TheWindowEnvelopeAddressFallsInItsWindowWhateverTheMargins)
{
    // Makes the father the current guardian, the one whose address the next call changes.
    ASSERT_TRUE(AccesResponsable::Chercher(pere));
    ASSERT_TRUE(ModifierAdresseResponsableCourant(1, "12 rue des Glycines"));
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    TProprietes options;
    options.Ajouter("EstImpressionDesiderata", ValeurBooleen(false));
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    f.show();
    ASSERT_TRUE(f.EnveloppeFenetre());
    f.Imprimante()->SetRessourceExtraction(true);
    TQRVCLReport& r = f.Rapport();
    // Unequal margins, well away from one another, show both that the address ignores them and
    // that they come back unmixed; the vectors below list top, right, bottom, left.
    r.MargeHaut = 40;
    r.MargeGauche = 35;
    r.MargeDroite = r.MargeBas = 15;
    EXPECT_TRUE(f.CliquerBouton(2));
    EXPECT_EQ(std::vector<double>({r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche}),
              std::vector<double>({40, 15, 15, 35}));

    // The word's box in the first page, in millimetres of the sheet.
    const std::string boites =
        vok::test::SortieDeCommande("pdftotext -bbox -f 1 -l 1 '" + (dossier / "d.pdf").string() + "' -");
    // The groups are the left, top, right and bottom of the word, in points from the top left of
    // the page. The raw string needs its own delimiter because the pattern itself contains a
    // closing bracket followed by a quote.
    const std::regex mot(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">Glycines</word>)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(boites, m, mot)) << boites;
    // A point is 1/72 inch and an inch 25.4 mm, so 283.5 points come to about 100 mm, the left
    // limit checked next.
    const auto mm = [&](size_t i) { return std::stod(m[i].str()) * 25.4 / 72; };
    EXPECT_GE(mm(1), 100.0);
    EXPECT_LE(mm(3), 190.0);
    EXPECT_GE(mm(2), 45.0);
    EXPECT_LE(mm(4), 90.0);
    // 10 points, whatever the report's font.
    EXPECT_NEAR((std::stod(m[4].str()) - std::stod(m[2].str())), 10.0 * 1.15, 2.5);
}

// A teacher's first name is cut to its initial when the full name is too wide for the column, and
// only for that teacher.
TEST_F(ImpressionDesiderataParentsTest, ATeachersFullNameThatDoesNotFitFallsBackToTheInitial)
{
    ASSERT_TRUE(CreerProfesseur("DELACROIX-MONTMORENCY", "Marie-Christine"));
    // Takes the teacher just created as the current record of the table, so no other teacher may
    // become current in between.
    Rencontre(session, petit, Courant(TableProfesseur), {mere}, 1100, 10);
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    TProprietes options;
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    f.show();
    // The full first name is asked for, so an initial in the text can only come from the name not
    // fitting.
    f.CheckBoxInitialePrenomProf()->SetChecked(false);
    f.Imprimante()->SetRessourceExtraction(true);
    f.CheckBoxUneListeParEleve()->SetChecked(true);
    f.Rapport().PoliceTaille = 9;
    EXPECT_TRUE(f.CliquerBouton(2));
    const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "d.pdf").string() + "' -");
    EXPECT_NE(texte.find("DELACROIX-MONTMORENCY M."), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Christine"), std::string::npos) << texte;
    EXPECT_NE(texte.find("MARTIN"), std::string::npos) << "a short name keeps its first name\n" << texte;
}

// The three wish-level headings have a full, a short and a one-letter form, and must change form
// together as the columns get narrower.
TEST_F(ImpressionDesiderataParentsTest, TheLevelHeadersShortenTogetherAsThePageNarrows)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    struct Cas {
        bool paysage;
        int32_t police;
        std::vector<std::string> presents, absents;
    };
    // The dot tells the abbreviation from the start of the full word, which would otherwise match
    // it.
    const std::string fac = TraduireCle("FicImpDesiderataProfesseurFac") + ".";
    const std::string prio = TraduireCle("FicImpDesiderataProfesseurPrio") + ".";
    const std::string facultative = TraduireCle("FicImpDesiderataParentsElevesFacultative");
    const std::string prioritaire = TraduireCle("FicImpDesiderataParentsElevesPrioritaire");
    // From wide to narrow: landscape at 8 has room for the full words, portrait at 8 for the
    // abbreviations, and portrait at 18 for neither.
    const Cas cas[] = {
        {true, 8, {facultative, prioritaire}, {fac}},
        {false, 8, {fac, prio}, {facultative}},
        {false, 18, {}, {facultative, fac, prio}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.police) + (c.paysage ? " paysage" : " portrait"));
        TProprietes options;
        TFicheImpDesiderataParentsEleves f;
        f.OptionsDefinition = &options;
        f.show();
        f.CheckBoxUneListeParEleve()->SetChecked(true);
        (c.paysage ? f.Imprimante()->RadioPaysage : f.Imprimante()->RadioPortrait)->SetChecked(true);
        f.Imprimante()->SetRessourceExtraction(true);
        f.Rapport().PoliceTaille = c.police;
        EXPECT_TRUE(f.CliquerBouton(2));
        const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "d.pdf").string() + "' -");
        for (const std::string& t : c.presents)
            EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
        for (const std::string& t : c.absents)
            EXPECT_EQ(texte.find(t), std::string::npos) << t << "\n" << texte;
        // A single letter would be found almost anywhere in the text, so the last case looks for
        // the three as separate words, in order, on one line.
        if (c.presents.empty())
            EXPECT_TRUE(LigneDeMots(texte, {TraduireCle("FicImpDesiderataParentsElevesF"),
                                            TraduireCle("FicImpDesiderataParentsElevesS"),
                                            TraduireCle("FicImpDesiderataParentsElevesP")}))
                << "the single letters\n" << texte;
    }
}

} // namespace test_impression_desiderata_parents
