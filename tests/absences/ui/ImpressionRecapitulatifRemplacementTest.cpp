/*
 * Opens the print window of the replacement summary on a small timetable, prints it to a PDF and
 * searches the text that pdftotext extracts. The fixture cancels one course, links three
 * substitute courses to it and selects their teachers. Each window receives an option set through
 * OptionsDefinition before it is shown, and what one window saves is read by the next one opened
 * on the same set. Period, level, teacher selection and base version live outside the fixture, so
 * TearDown puts them back or empties them.
 */
#include "absences/ui/FicheImpRecapitulatifRemplacement.h"

#include "absences/WinAbsen.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace test_impression_recapitulatif_remplacement_fiche {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;
namespace C = ColonneRecapitulatif;

// The second teacher's Tuesday course cancelled in weeks 3 to 6; BERNARD stands in for it in weeks 3 and 4,
// DUBOIS in week 5, LEROY in week 6; the three selected.
class ImpressionRecapitulatifFicheTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The guards are held by pointer so that TearDown can end them at a chosen moment, before
        // the base fixture cleans up.
        niveau = std::make_unique<GardeValeur<int32_t>>(NiveauRecapitulatif(), 2);
        debut = std::make_unique<GardeValeur<double>>(DateDebutPeriode(), InfosBase().DateDebutAnnee);
        fin = std::make_unique<GardeValeur<double>>(DateFinPeriode(), InfosBase().DateFinAnnee);
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}});
        Placer(cours, 8, S::Toutes());
        // A failed assertion here leaves SetUp at once. gtest then skips the test body but still
        // runs TearDown, where resetting a guard that was not created does nothing.
        ASSERT_TRUE(AjouterAnnulation(cours, 1, S::DeA(3, 6)));
        remplacants = {Professeur("BERNARD"), Professeur("DUBOIS"), Professeur("LEROY")};
        Substitut(remplacants[0], S::DeA(3, 4));
        Substitut(remplacants[1], S::DeA(5, 5));
        Substitut(remplacants[2], S::DeA(6, 6));
        // The selection belongs to the teacher genre, not to the fixture, so it is emptied before
        // the three are added.
        ViderSelectionGenre(GenreAffichage::Professeurs);
        for (uint32_t p : remplacants)
            AjouterDansListeTrieeSansDoublon(p, InfosGenre(GenreAffichage::Professeurs).Selection);
    }
    void TearDown() override
    {
        LibererTableRecapitulatif();
        ViderSelectionGenre(GenreAffichage::Professeurs);
        // Restored here rather than in the test that lowers the version, so that it happens
        // however that test ends.
        FixerVersionBaseCourante(version);
        fin.reset();
        debut.reset();
        niveau.reset();
        EcolePlacement::TearDown();
    }
    // Creates a course for the teacher and the class, marks it as a replacement and links it to
    // the cancelled course, so cours must be set first. A failed ASSERT leaves only this helper;
    // SetUp goes on with its next line.
    void Substitut(uint32_t professeur, const S& semaines)
    {
        const uint32_t s = Cours(3, {{GProf, professeur}, {GClasse, classe1}});
        Placer(s, 8, semaines);
        TCours* c = TableCoursCourante();
        // The table's current record is shared: the new course is loaded into it, changed there,
        // and reaches the table only with XiModifier.
        ASSERT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = semaines;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_TRUE(AjouterRelationCoursSubstitut(cours, s, semaines));
    }
    // The mode is already in effect on return, because the options are attached before show. The
    // window keeps the address of options, a fixture member that outlives the window handed to the
    // caller.
    std::unique_ptr<TFicheImpRecapitulatifRemplacement> Ouvrir()
    {
        auto f = std::make_unique<TFicheImpRecapitulatifRemplacement>();
        f->OptionsDefinition = &options;
        f->show();
        f->Imprimante()->SetRessourceSelection(true);
        return f;
    }
    // Prints through button 2 and returns the text of the PDF. The folder, the driver and the hook
    // are locals, so the text has to be extracted before the function ends.
    std::string Pdf(TFicheImpRecapitulatifRemplacement& f)
    {
        DossierTemporaire dossier{"vok-impression-recapitulatif"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        // The hook ignores the name it is given and sends the file to the temporary folder. It
        // refers to dossier, so it is declared after it and destroyed before it.
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("recap.pdf"); }};
        // EXPECT and not ASSERT: a function that returns a value cannot use gtest's fatal
        // assertions.
        EXPECT_TRUE(f.CliquerBouton(2));
        return SortieDeCommande("pdftotext -layout '" + (dossier / "recap.pdf").string() + "' -");
    }

    // Read while the fixture is being constructed, before a test can change it.
    const TypeVersion version = VersionBaseCourante();
    std::unique_ptr<GardeValeur<int32_t>> niveau;
    std::unique_ptr<GardeValeur<double>> debut, fin;
    uint32_t cours = 0;
    std::vector<uint32_t> remplacants;
    TProprietes options;
};

// The list prints the period, every teacher's name and the grand totals; the date column takes the measured
// sample, the others share the rest of the width by weight.
TEST_F(ImpressionRecapitulatifFicheTest, TheListPrintsTheTeachersThePeriodAndTheGrandTotals)
{
    std::unique_ptr<TFicheImpRecapitulatifRemplacement> f = Ouvrir();
    EXPECT_FALSE(f->Attestations());
    EXPECT_TRUE(f->OptionsImpression().TypeRemplacement) << "the list's default";
    const std::string texte = Pdf(*f);
    for (uint32_t p : remplacants)
        EXPECT_NE(texte.find(NomCompletProfesseur(p, 3)), std::string::npos) << NomCompletProfesseur(p, 3) << texte;
    EXPECT_NE(texte.find(TraduireCle("FicAffRecapitulatifRemplacementTotaux")), std::string::npos);
    const std::string periode = TraduireCle("WinConstDu") + " " + FormatDateTime("dd/mm/yy", DateDebutPeriode()) +
                                " " + TraduireCle("WinConstAu") + " " + FormatDateTime("dd/mm/yy", DateFinPeriode());
    EXPECT_NE(texte.find(periode), std::string::npos) << texte;
    // The comparison is exact, order included: with the default options, types 3 and 7 are left
    // out.
    EXPECT_EQ(f->Types(), (std::vector<uint8_t>{0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12}));
    EXPECT_GT(f->LargeurDate(), 100.0);
}

// Attestations with signatures: the teachers' names in form 6 and the signature headers; switching back to the
// list saves the attestations' options in their set, the mode in the root.
TEST_F(ImpressionRecapitulatifFicheTest, AttestationsAndTheModesOwnSets)
{
    options.Ajouter("ChoixImp", ValeurEntier(1));
    {
        std::unique_ptr<TFicheImpRecapitulatifRemplacement> f = Ouvrir();
        ASSERT_TRUE(f->Attestations());
        EXPECT_TRUE(f->OptionsImpression().Signature);
        EXPECT_FALSE(f->OptionsImpression().TypeRemplacement) << "the attestations' default";
        EXPECT_FALSE(f->CaseSignature()->isHidden());
        f->CaseUnProfesseurParPage()->SetChecked(true);
        const std::string texte = Pdf(*f);
        for (uint32_t p : remplacants)
            EXPECT_NE(texte.find(NomCompletProfesseur(p, 6)), std::string::npos) << NomCompletProfesseur(p, 6);
        EXPECT_NE(texte.find(TraduireCle("FicImpRecapitulatifRemplacementSignatures")), std::string::npos) << texte;
        EXPECT_EQ(texte.find(TraduireCle("FicAffRecapitulatifRemplacementTotaux")), std::string::npos);
        // pdftotext ends each page with a form feed, so three teachers on a page each give three.
        EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), 3) << "one teacher a page";
        f->close();
    }
    {
        std::unique_ptr<TFicheImpRecapitulatifRemplacement> f = Ouvrir();
        ASSERT_TRUE(f->Attestations());
        EXPECT_TRUE(f->OptionsImpression().UnProfesseurParPage);
        // Changing the mode swaps the whole option set: the one teacher a page ticked for the
        // attestations no longer applies, and the signature box is hidden.
        f->RadioListe()->SetChecked(true);
        EXPECT_FALSE(f->Attestations());
        EXPECT_FALSE(f->OptionsImpression().UnProfesseurParPage);
        EXPECT_TRUE(f->CaseSignature()->isHidden());
        f->close();
    }
    // Each default differs from the expected value, so a missing key fails the check instead of
    // passing by chance.
    EXPECT_EQ(options.LireEntier("ChoixImp", -1), 0);
    EXPECT_TRUE(options.LireBooleen("Attestation.UnProfesseurParPage", false));
    EXPECT_FALSE(options.Existe("Liste.UnProfesseurParPage")) << "the list writes no attestation option";
    EXPECT_TRUE(options.Existe("Liste.ImprimerTypeRemplacement"));

    // A mode out of the two reads and writes nothing.
    TProprietes autre;
    autre.Ajouter("ChoixImp", ValeurEntier(2));
    {
        auto f = std::make_unique<TFicheImpRecapitulatifRemplacement>();
        f->OptionsDefinition = &autre;
        f->show();
        f->close();
    }
    // The only key is the ChoixImp added above, so neither opening nor closing wrote one.
    EXPECT_EQ(autre.Nombre(), 1);
}

// A set written under a base older than 13.0.5 is read from its flat keys: attestations exactly when one teacher a
// page was on.
TEST_F(ImpressionRecapitulatifFicheTest, AnOlderBasesFlatKeysChooseTheMode)
{
    TypeVersion ancienne = version;
    // 13.0.4 is the last revision before the change of layout; revision 5 further down tests the
    // other side of the limit.
    ancienne.Majeure = 13;
    ancienne.Mineure = 0;
    ancienne.Revision = 4;
    FixerVersionBaseCourante(ancienne);
    for (const bool unProf : {true, false}) {
        TProprietes plat;
        // ChoixImp is set against the expected mode: 0 goes with attestations here and 1 with the
        // list. The test passes only if the mode comes from Opt_UnProfesseurParPage.
        plat.Ajouter("ChoixImp", ValeurEntier(unProf ? 0 : 1));
        plat.Ajouter("Opt_UnProfesseurParPage", ValeurBooleen(unProf));
        plat.Ajouter("Opt_ImprimerSignature", ValeurBooleen(false));
        plat.Ajouter("Opt_ImprimerSalle", ValeurBooleen(true));
        auto f = std::make_unique<TFicheImpRecapitulatifRemplacement>();
        f->OptionsDefinition = &plat;
        f->show();
        EXPECT_EQ(f->Attestations(), unProf);
        const TOptionsRecapImp o = f->OptionsImpression();
        EXPECT_EQ(o.UnProfesseurParPage, unProf);
        EXPECT_FALSE(o.Signature);
        // Opt_ImprimerSalle is true in both turns but counts only for the attestations.
        // TypeRemplacement has no key here and takes the default of the mode.
        EXPECT_EQ(o.Salle, unProf);
        EXPECT_EQ(o.TypeRemplacement, !unProf);
        EXPECT_FALSE(o.Ponderation);
    }
    // From 13.0.5 the nested sets hold.
    ancienne.Revision = 5;
    FixerVersionBaseCourante(ancienne);
    TProprietes recent;
    recent.Ajouter("ChoixImp", ValeurEntier(0));
    // The same flat key that chose the attestations under 13.0.4 is now ignored, and ChoixImp 0
    // gives the list.
    recent.Ajouter("Opt_UnProfesseurParPage", ValeurBooleen(true));
    auto f = std::make_unique<TFicheImpRecapitulatifRemplacement>();
    f->OptionsDefinition = &recent;
    f->show();
    EXPECT_FALSE(f->Attestations());
}

} // namespace test_impression_recapitulatif_remplacement_fiche
