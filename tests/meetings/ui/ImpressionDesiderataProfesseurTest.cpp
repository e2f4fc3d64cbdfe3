/*
 * Drives the teachers' wishes print form, as a list or as one information sheet per teacher, over
 * two selected teachers. The fixture fills the meetings, the display state and the shared teacher
 * selection, which TearDown empties again. The tests show the form on an option set, change its
 * controls and print through a helper that sends the PDF to a temporary folder and returns its
 * text. Stored options are also changed between two forms, to show that the second one reads them
 * back.
 */
#include "meetings/BaseRencontres.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ui/FicImpDesiderataProfesseur.h"
#include "model/records/WinAffRessource.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>
#include <string>

namespace test_impression_desiderata_professeur {

using vok::test::AjouterEleveDeTest;

// MARTIN meets DURAND of 3A and ZOE of 3B, whose guardians are met apart; BERNARD meets DURAND. Both selected.
class ImpressionDesiderataProfesseurTest : public vok::test::BaseRencontres {
protected:
    ImpressionDesiderataProfesseurTest() : BaseRencontres(37) {}

    void SetUp() override
    {
        BaseRencontres::SetUp();
        const uint32_t session = Session("Réunion", 1030, 110);
        // Makes the new session the current one before any meeting is added or any form opened.
        SessionRencontreCourante() = session;
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t durand = AjouterEleveDeTest("DURAND", "Léa", Classe("3A"));
        const uint32_t zoe = AjouterEleveDeTest("ZOE", "Ana", Classe("3B"));
        const uint32_t pere = Responsable("DURAND"), mere = Responsable("ZMERE"), pere2 = Responsable("ZPERE");
        Gardiens(durand, pere, 0);
        // The last argument has ZOE's guardians met apart, which is why MARTIN has two meetings
        // for her below, one with each guardian.
        Gardiens(zoe, mere, pere2, true);
        Rencontre(session, durand, martin, {pere});
        Rencontre(session, zoe, martin, {mere});
        Rencontre(session, zoe, martin, {pere2});
        Rencontre(session, durand, bernard, {pere});
        // Starts from a fresh display state, so that the wishes flag is the only setting changed
        // from its default.
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        AffichagesRencontres().Desiderata = true;
        // The selection is shared and may hold teachers already, so it is emptied first; the
        // insertion then keeps it sorted and without duplicates.
        ViderSelectionGenre(GenreAffichage::Professeurs);
        for (uint32_t p : {martin, bernard})
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
    }
    void TearDown() override
    {
        // The selection holds identifiers of this test's records, so it is emptied before the base
        // fixture goes away.
        ViderSelectionGenre(GenreAffichage::Professeurs);
        LibererContenuListeRencontres();
        AffichagesRencontres() = TEtatAffichagesRencontres{};
        BaseRencontres::TearDown();
    }

    // The print of the form to a PDF file of the folder; its text.
    static std::string ImprimerPdf(TFicheImpDesiderataProfesseur& f, vok::test::DossierTemporaire& dossier,
                                   const std::string& nom)
    {
        // The destination and the hook are local to the call, so successive prints can go to files
        // of different names.
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(nom); }};
        // EXPECT lets the function go on and return a text even when the print fails; the caller's
        // searches then report what is missing.
        EXPECT_TRUE(f.CliquerBouton(2));
        return vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / nom).string() + "' -");
    }
    // Reads the number after "Pages:", so "Pages:   2" gives 2, and gives 0 when pdfinfo reports
    // none.
    static int Pages(vok::test::DossierTemporaire& dossier, const std::string& nom)
    {
        const std::string infos = vok::test::SortieDeCommande("pdfinfo '" + (dossier / nom).string() + "'");
        const size_t p = infos.find("Pages:");
        return p == std::string::npos ? 0 : std::stoi(infos.substr(p + 6));
    }

    uint32_t martin = 0, bernard = 0;
};

// A first form changes options in both modes and closes; the stored set is then edited by hand,
// and a second form must open with the edited values.
TEST_F(ImpressionDesiderataProfesseurTest, ChaqueModeGardeSesOptionsEtLaDateDeRetourSeRelit)
{
    // Declared outside the block so that it outlives the first form and carries the options to the
    // second.
    TProprietes options;
    {
        TFicheImpDesiderataProfesseur f;
        f.OptionsDefinition = &options;
        f.show();
        QApplication::processEvents();
        // The set was empty before the form was shown and the fallback is false, so a true here
        // was written by the form itself.
        EXPECT_TRUE(options.LireBooleen("EstImpressionDesiderata", false)) << "la liste de désidératas d'abord";
        // isVisibleTo asks whether the box would show along with the form, so the answer rests on
        // the mode and not on the window being on screen.
        EXPECT_TRUE(f.CheckBoxUneListeParProf()->isVisibleTo(&f));
        f.CheckBoxUneListeParProf()->SetChecked(true);
        f.RadioFiche()->SetChecked(true);
        EXPECT_FALSE(f.OptionsFiche().Desiderata);
        EXPECT_FALSE(f.CheckBoxUneListeParProf()->isVisibleTo(&f));
        EXPECT_TRUE(options.LireBooleen("BrancheDesiderata.UneListeParProf", false)) << "enregistrée au changement";
        // The mode is read from the options after this close, and must be the sheet, the last one
        // chosen.
        f.close();
    }
    EXPECT_FALSE(options.LireBooleen("EstImpressionDesiderata", true));
    EXPECT_TRUE(options.LireBooleen("BrancheRensignement.Corps.PasDeRencontre", false));
    double date = 0;
    // The stored date is text, so it has to parse before it is replaced by another in the same
    // day/month/year form: "20/11/2024" must come back as 20 November 2024.
    ASSERT_TRUE(TryStrToDate(options.LireChaine("BrancheRensignement.EnTete.DateRetour", ""), date));
    options.Remplacer("BrancheRensignement.EnTete.DateRetour", ValeurChaine("20/11/2024"));
    // Turned from true to false, so that the second form cannot pass the check with its default.
    options.Remplacer("BrancheRensignement.Corps.PasDeRencontre", ValeurBooleen(false));
    TFicheImpDesiderataProfesseur f;
    f.OptionsDefinition = &options;
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.OptionsFiche().Desiderata) << "le mode relu";
    EXPECT_FALSE(f.OptionsFiche().PasDeRencontre);
    EXPECT_EQ(f.OptionsFiche().DateRetour, EncodeDate(2024, 11, 20));
    // The list's own option, ticked in the first form, must come back once the second form changes
    // mode.
    f.RadioDesiderata()->SetChecked(true);
    EXPECT_TRUE(f.OptionsFiche().UneListeParProf);
}

// Prints sheets first and the list next, over the same option set with just the mode changed.
TEST_F(ImpressionDesiderataProfesseurTest, LaFicheEtLaListeVontEnPdfAvecChaqueProfesseurEleveEtClasse)
{
    TProprietes options;
    options.Remplacer("EstImpressionDesiderata", ValeurBooleen(false));
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata-professeurs"};
    {
        TFicheImpDesiderataProfesseur f;
        f.OptionsDefinition = &options;
        f.show();
        QApplication::processEvents();
        // Prints the selected teachers, the two that SetUp put in the selection.
        f.Imprimante()->SetRessourceSelection(true);
        const std::string texte = ImprimerPdf(f, dossier, "fiches.pdf");
        for (const char* attendu : {"MARTIN", "BERNARD", "3A", "3B", "DURAND Léa", "ZOE Ana", "ZMERE", "ZPERE"})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        // One page per teacher's sheet.
        EXPECT_EQ(Pages(dossier, "fiches.pdf"), 2);
        EXPECT_EQ(f.Professeurs().size(), 2u);
    }
    options.Remplacer("EstImpressionDesiderata", ValeurBooleen(true));
    TFicheImpDesiderataProfesseur f;
    f.OptionsDefinition = &options;
    f.show();
    QApplication::processEvents();
    f.Imprimante()->SetRessourceSelection(true);
    const std::string texte = ImprimerPdf(f, dossier, "liste.pdf");
    for (const char* attendu : {"MARTIN", "BERNARD", "DURAND Léa", "ZOE Ana"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // The option for one list per teacher is left off, so both teachers share the page.
    EXPECT_EQ(Pages(dossier, "liste.pdf"), 1) << "une liste pour tous";
}

TEST_F(ImpressionDesiderataProfesseurTest, UnePageSansPlaceEstRefuseeSansRienImprimer)
{
    TProprietes options;
    TFicheImpDesiderataProfesseur f;
    f.OptionsDefinition = &options;
    f.show();
    QApplication::processEvents();
    f.Imprimante()->SetRessourceSelection(true);
    // Margins eating the page: fewer than six rows.
    f.Rapport().MargeHaut = 130;
    // On an A4 portrait page, 297 mm high, the two margins leave 37 mm for the rows.
    f.Rapport().MargeBas = 130;
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(f.CliquerBouton(1));
    // The refusal must say so once, and not once for each selected teacher.
    EXPECT_EQ(messages.Nombre(), 1u);
}

TEST_F(ImpressionDesiderataProfesseurTest, LesTitresFSPChangentEnsembleSelonLaLargeurDesColonnes)
{
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata-professeurs-titres"};
    // A4 portrait: at 6 points the three abbreviations, at 10 the three letters only.
    const struct {
        // Kept as text because the size is chosen by looking it up in the form's list of sizes.
        const char* taille;
        bool abreges;
    } cas[] = {{"6", true}, {"10", false}};
    // Numbers the files, titres1.pdf then titres2.pdf, so that a pass cannot read the other's
    // print.
    int i = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.taille);
        TProprietes options;
        TFicheImpDesiderataProfesseur f;
        f.OptionsDefinition = &options;
        f.show();
        QApplication::processEvents();
        f.Imprimante()->SetRessourceSelection(true);
        // findText gives -1 when the size is not in the list, which would leave no size chosen, so
        // the sizes of the table must be among those offered.
        f.Imprimante()->ListeTailles->setCurrentIndex(f.Imprimante()->ListeTailles->findText(c.taille));
        const std::string texte = ImprimerPdf(f, dossier, "titres" + std::to_string(++i) + ".pdf");
        // The three abbreviations are compared with the same flag: all present at 6, all absent at
        // 10. A mix of forms fails in either case.
        for (const char* abrege : {"Fac.", "Souh.", "Prio."})
            EXPECT_EQ(texte.find(abrege) != std::string::npos, c.abreges) << abrege << "\n" << texte;
        // The full words are too wide at both sizes, so they must be absent each time.
        for (const char* entier : {"Facultative", "Souhaitée", "Prioritaire"})
            EXPECT_EQ(texte.find(entier), std::string::npos) << entier << "\n" << texte;
    }
}

} // namespace test_impression_desiderata_professeur
