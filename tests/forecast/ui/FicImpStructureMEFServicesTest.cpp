/*
 * Checks the printout of the services of each MEF in two parts. The first fixture feeds hand-made
 * blocks to ConstruireImpressionServicesMEF and LargeursColonnesServicesMEF, to pin down page
 * breaks, repeated titles, colours and column widths. The second creates real MEFs with one
 * subject each and drives the form, from the display's print command or directly, down to the text
 * of the PDF. There the list contents must be filled before the form opens, since the form takes
 * its MEFs from that list, or from the selection of kind 8 when that scope is chosen.
 */
#include "forecast/ui/FicImpStructureMEFServices.h"

#include "forecast/displays/WinAffMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/ui/FicListeMEF.h"
#include "framework/services/QxConstantes.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace test_fic_imp_structure_mef_services {

using namespace vok::test;
namespace G = GenreLigneServicesMEFImp;

class FicImpStructureMEFServicesTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    FicImpStructureMEFServicesTest() : TablesDeTest(Slot, {&TableDiscipline, &TablePonderation}) {}

    // Having a MEF position and a subject, besides the head count, is all that sets a service
    // apart from the band built by Bande, which carries a label alone. The head count of 20 stays
    // under the 25 that Bloc gives the MEF, so the row is not red by default.
    static TLigneServiceMEF Service(const std::string& libelle, bool desactivee = false)
    {
        TLigneServiceMEF r;
        r.PositionMEF = 1;
        r.Matiere = 1;
        r.Libelle = libelle;
        r.Effectif = 20;
        r.Desactivee = desactivee;
        return r;
    }
    static TLigneServiceMEF Bande(const std::string& libelle)
    {
        TLigneServiceMEF r;
        r.Libelle = libelle;
        return r;
    }
    // A block is one MEF: its title texts, then a band with its name, then the services numbered
    // from 0. Bloc("A", 2) holds the band A and the services A0 and A1.
    static TBlocServicesMEF Bloc(const std::string& nom, size_t services, bool desactives = false)
    {
        TBlocServicesMEF b;
        b.Nom = nom;
        b.LigneCode = "Code : " + nom;
        b.EffectifMEF = 25;
        b.Lignes.push_back(Bande(nom));
        for (size_t i = 0; i < services; ++i)
            b.Lignes.push_back(Service(nom + std::to_string(i), desactives));
        return b;
    }
    // Besides returning the lines, the layout writes Lmax and Dmax, so a test may call this for
    // the measured widths alone. The options in contexte stay as the test set them; the page
    // length and the continuation text are set on each call.
    std::vector<TLigneImpServicesMEF> Lignes(const std::vector<TBlocServicesMEF>& blocs, uint32_t n)
    {
        contexte.LignesParPage = n;
        contexte.Suite = "(suite)";
        return ConstruireImpressionServicesMEF(blocs, contexte, Lmax, Dmax);
    }
    // Each line's kind with its subject or MEF name.
    static std::vector<std::string> Vue(const std::vector<TLigneImpServicesMEF>& lignes)
    {
        // In the strings built here, 2 is a MEF's title, 0 and 1 the two heading lines, 4 a band,
        // 3 a service and 5 a blank. A title has its name in NomMEF; for other kinds the subject
        // text is taken, and left out when empty.
        std::vector<std::string> v;
        for (const TLigneImpServicesMEF& l : lignes) {
            const std::string texte = l.Genre == G::TitreMEF ? l.NomMEF : l.Textes[TexteServicesMEFImp::Matiere];
            v.push_back(std::to_string(l.Genre) + (texte.empty() ? "" : ":" + texte));
        }
        return v;
    }
    TContexteImpServicesMEF contexte;
    size_t Lmax = 0, Dmax = 0;
};

TEST_F(FicImpStructureMEFServicesTest, AListRunningOntoANewPageRepeatsItsTitlesWithTheContinuation)
{
    const std::vector<std::string> attendu = {"2:A", "5", "0", "1", "4:A", "3:A0", "3:A1", "3:A2",
                                              "2:A (suite)", "5", "0", "1", "3:A3", "5"};
    // Title, blank, two heading lines, band and A0 to A2 fill the 8 lines. A3 goes to a second
    // page under the repeated title and headings; the band is not repeated there, as the title
    // already names the MEF. A blank closes the list.
    EXPECT_EQ(Vue(Lignes({Bloc("A", 4)}, 8)), attendu);
    // The longest subject is "A0", two characters.
    EXPECT_EQ(Lmax, 2u);
}

// The subject column is as wide as its longest subject in characters: an accent weighs no more than a letter.
TEST_F(FicImpStructureMEFServicesTest, TheSubjectColumnCountsCharactersNotBytes)
{
    Lignes({Bloc("ÉÉ", 1)}, 20);
    // The subject is "ÉÉ0": 3 characters but 5 bytes in UTF-8, so a count of bytes would give 5.
    EXPECT_EQ(Lmax, 3u);
}

TEST_F(FicImpStructureMEFServicesTest, TheMergedListNamesTheBandItGoesOnWith)
{
    contexte.Options.UneListeParMEF = false;
    TBlocServicesMEF fusion = Bloc("X", 6);
    // Without a title of its own, the merged list relies on its bands to name the MEF, which is
    // why the band is repeated with the continuation text.
    fusion.AvecTitre = false;
    const std::vector<std::string> attendu = {"0", "1", "4:X", "3:X0", "3:X1", "3:X2", "3:X3", "3:X4",
                                              "0", "1", "4:X   (suite)", "3:X5", "5"};
    // Two heading lines, the band and five services fill the first 8 lines; the second page
    // repeats the headings and the band before X5.
    EXPECT_EQ(Vue(Lignes({fusion}, 8)), attendu);
}

TEST_F(FicImpStructureMEFServicesTest, PagesOfTheMefs)
{
    // A MEF with at most 4 lines left starts on the next page; with one MEF a page, each starts one.
    const std::vector<std::string> serre = {"2:A", "5", "0", "1", "4:A", "3:A0", "5", "5", "5", "5",
                                            "2:B", "5", "0", "1", "4:B", "3:B0", "5"};
    // A takes 6 lines and a closing blank, 7 of 10. The 3 lines left are too few for B to start,
    // so blanks fill them and B opens the next page.
    EXPECT_EQ(Vue(Lignes({Bloc("A", 1), Bloc("B", 1)}, 10)), serre);
    const std::vector<std::string> large = {"2:A", "5", "0", "1", "4:A", "3:A0", "5",
                                            "2:B", "5", "0", "1", "4:B", "3:B0", "5"};
    // With 20 lines a page, 13 are left after A, so B follows at once on the same page.
    EXPECT_EQ(Vue(Lignes({Bloc("A", 1), Bloc("B", 1)}, 20)), large);
    contexte.Options.UnMEFParPage = true;
    const std::vector<TLigneImpServicesMEF> pages = Lignes({Bloc("A", 1), Bloc("B", 1)}, 20);
    // With one MEF a page, the last page is completed with blanks as well: two pages of 20 lines,
    // B starting at index 20.
    ASSERT_EQ(pages.size(), 40u);
    EXPECT_EQ(pages[20].NomMEF, "B");
}

TEST_F(FicImpStructureMEFServicesTest, AMefWithAllItsServicesDeactivatedIsLeftOutWhenTheyAre)
{
    contexte.Options.AvecServicesDesactives = false;
    // Both services of A are deactivated, so leaving them out would leave a title over nothing:
    // the whole block goes and the first line is B's title.
    const std::vector<TLigneImpServicesMEF> lignes = Lignes({Bloc("A", 2, true), Bloc("B", 1)}, 20);
    EXPECT_EQ(lignes.front().NomMEF, "B");
    contexte.Options.AvecServicesDesactives = true;
    EXPECT_EQ(Lignes({Bloc("A", 2, true), Bloc("B", 1)}, 20).front().NomMEF, "A");
}

TEST_F(FicImpStructureMEFServicesTest, ServiceColours)
{
    contexte.CouleurImpression = 0x123456;
    TBlocServicesMEF b = Bloc("A", 0);
    // Lowered from 25 to 10, below the 20 of the services, to bring out the red.
    b.EffectifMEF = 10;
    b.Lignes.push_back(Service("actif"));
    b.Lignes.push_back(Service("inactif", true));
    const std::vector<TLigneImpServicesMEF> l = Lignes({b}, 20);
    // The head count above the MEF's in red; a deactivated service's groups 2 to 5 in the print colour.
    EXPECT_EQ(l[5].CouleurTexte, clRed);
    EXPECT_EQ(l[5].Fonds, (std::array<TColor, 5>{clWhite, clWhite, clWhite, clWhite, clWhite}));
    EXPECT_EQ(l[6].Fonds, (std::array<TColor, 5>{clWhite, 0x123456, 0x123456, 0x123456, 0x123456}));
}

TEST_F(FicImpStructureMEFServicesTest, ColumnWidths)
{
    TOptionsImpServicesMEF o;
    // Room enough: the rest shared a third to the discipline, two thirds to the subject.
    const std::vector<double> w = LargeursColonnesServicesMEF(2000, 10, 20, 10, 5, o, false);
    // Both optional parts are on by default and give 14 columns.
    ASSERT_EQ(w.size(), 14u);
    EXPECT_EQ(w[0], 34);
    EXPECT_EQ(w[3], 50);
    EXPECT_EQ(w[7], 110);
    // The minimum widths add up to 898, which leaves 1102 of the 2000 to share out.
    const double total = 8 * 60 + 110 + 50 + 50 + 34 + 116 + 58;
    // Two thirds of 1102, rounded down, is 734, so the subject gets 116 + 734 = 850; the
    // discipline gets 58 + 367 = 425. Rounding down loses at most a unit or two and never goes
    // past the width.
    EXPECT_EQ(w[1], 116 + std::floor(2 * (2000 - total) / 3));
    EXPECT_EQ(w[2], 58 + std::floor((2000 - total) / 3));
    // Too narrow: the number columns shrink and the texts share what is left.
    o.AvecHeuresGEP = false;
    o.AvecModalite = false;
    const std::vector<double> n = LargeursColonnesServicesMEF(300, 10, 20, 10, 5, o, true);
    // Switching off the two options removes four columns, from 14 to 10.
    ASSERT_EQ(n.size(), 10u);
    // A tenth of the width is 30, the size of a number column here, and the narrower column at
    // index 3 gets 30 / 1.5 = 20.
    const double a = std::floor(300.0 / 10);
    EXPECT_EQ(n[0], a);
    EXPECT_EQ(n[3], std::floor(a / 1.5));
    // In the narrow case the columns must fill the width exactly, with nothing lost to rounding.
    EXPECT_EQ(std::accumulate(n.begin(), n.end(), 0.0), 300);
}

// The form on real MEF and their subject relations, printed through the display's print command.
class FicImpStructureMEFServicesFicheTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    FicImpStructureMEFServicesFicheTest()
        : TablesDeTest(Slot, {&TableMEF, &TableNiveau, &TableRelationMatiereMEF, &TableMatiere, &TableDiscipline,
                              &TablePonderation, &TableModalite})
    {
    }
    // The forecast workgroup current, whose column definitions the prints read.
    GardeValeur<uint8_t> groupe{NumeroGroupeDeTravailCourant, 1};
    // The selection of kind 8 is global and would otherwise keep MEF numbers from tables that no
    // longer exist. The service lines and the list contents are also released before the tables
    // close.
    void TearDown() override
    {
        ReinitialiserListeCardinaux(InfosGenre(8).Selection);
        LibererLignesServicesMEF();
        LibererContenuListeMEF();
        TablesDeTest::TearDown();
    }
    // Creates a MEF, a subject and the relation between them, with 24 pupils. It returns void
    // because the ASSERT macros need that, so a caller wanting the MEF's number reads MEFCourant()
    // just afterwards.
    static void Mef(const char* code, const char* nom, const char* matiere)
    {
        ASSERT_TRUE(CreerMEF(code, "", "", nom, true)) << code;
        const uint32_t mef = MEFCourant();
        ASSERT_TRUE(CreerMatiere(matiere, matiere));
        // Joins the subject just created, read as the current record of its table, to the MEF
        // whose number was kept above.
        ASSERT_TRUE(CreerRelationMatiereMEF(0, XiNumeroCourant(cadre::Handle(TableMatiere)), mef));
        ASSERT_TRUE(ModifierEffectifRelationCourante(24));
    }
    MessagesEnregistres boite;
};

TEST_F(FicImpStructureMEFServicesFicheTest, RefusedWithoutAMef)
{
    CreerContenuListeMEF();
    RemplirContenuListeMEF();
    // The command is found and returns true even when the form refuses; the refusal is the one
    // recorded message.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREV", "MEF", nullptr, "SERV"));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// "All" is no choice here: the extraction stands for it, on a fresh form as with options saved choosing it;
// a saved selection stays.
TEST_F(FicImpStructureMEFServicesFicheTest, TheAllChoiceIsDisabledAndNotChosen)
{
    Mef("M1", "SECONDE GT", "FRANCAIS");
    // Read before the second MEF is created, since that one then becomes the current MEF.
    const uint32_t premier = MEFCourant();
    Mef("M2", "PREMIERE STMG", "ECO-GESTION");
    CreerContenuListeMEF();
    RemplirContenuListeMEF();
    // One MEF of two is selected, so the number of MEFs printed, 1 or 2, tells the selection from
    // the extraction.
    AjouterDansListeTrieeSansDoublon(premier, InfosGenre(8).Selection);
    // Clears what the form saved. Called first, it makes the first opening that of a fresh form;
    // called last, it keeps the choices from later tests. The pointer is tested because options
    // may not exist for the form.
    const auto viderOptions = [] {
        if (TProprietes* options = DefinitionsImpression().OptionsDe("StructureMEFServices"))
            options->Vider();
    };
    viderOptions();
    // Each opening chooses a scope the form saves for the next one.
    struct TCas {
        bool Selection, Tout;
    };
    // What the next opening should show. The fresh form opens on the extraction and "All" is
    // chosen; the second opening shows the extraction again, and the selection is chosen; the
    // third finds that selection restored.
    bool selectionAttendue = false;
    for (const TCas& cas : {TCas{false, true}, TCas{true, false}, TCas{false, false}}) {
        // The first function opens the modal form and blocks until it closes; the second runs on
        // the form while it is open.
        RepondreAuxModales([] { DefinitionsImpression().ImprimerAffichage("PREV", "MEF", nullptr, "SERV"); },
                           [&](QWidget& modale) {
                               auto* f = dynamic_cast<TFicheImpStructureMEFServices*>(&modale);
                               ASSERT_NE(f, nullptr);
                               TQxSkinImprimante& p = *f->Imprimante();
                               EXPECT_FALSE(p.RadioTout->isEnabled());
                               EXPECT_FALSE(p.RadioTout->Checked());
                               EXPECT_FALSE(p.RessourceTout());
                               EXPECT_EQ(p.RessourceSelection(), selectionAttendue);
                               EXPECT_EQ(p.RessourceExtraction(), !selectionAttendue);
                               EXPECT_EQ(f->MEFImprimes().size(), selectionAttendue ? 1u : 2u);
                               if (cas.Tout)
                                   p.SetRessourceTout(true);
                               else if (cas.Selection)
                                   p.SetRessourceSelection(true);
                               // Closing ends the modal form, so the command returns and the loop
                               // can go on to the next opening.
                               f->close();
                           });
        // "All" counts as the extraction here, so only an explicit selection is expected back.
        selectionAttendue = cas.Selection;
    }
    viderOptions();
}

// The extraction prints every MEF of the list, each under its title, whatever the list's selection.
TEST_F(FicImpStructureMEFServicesFicheTest, TheExtractionPrintsEveryMefToPdf)
{
    Mef("M1", "SECONDE GT", "FRANCAIS");
    Mef("M2", "PREMIERE STMG", "ECO-GESTION");
    CreerContenuListeMEF();
    RemplirContenuListeMEF();

    TFicheImpStructureMEFServices f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    // One merged list: no MEF per page.
    f.CBUneListeParMEF()->SetChecked(false);
    // The click handler is called by hand after the box is set. It must disable the
    // one-MEF-per-page box for a merged list and enable it again for separate lists.
    f.CheckBoxUneListeParMEFClick();
    EXPECT_FALSE(f.CBUnMEFParPage()->isEnabled());
    EXPECT_FALSE(f.Options().UnMEFParPage);
    f.CBUneListeParMEF()->SetChecked(true);
    f.CheckBoxUneListeParMEFClick();
    EXPECT_TRUE(f.CBUnMEFParPage()->isEnabled());

    f.Imprimante()->SetRessourceExtraction(true);
    // Nothing has been selected in the list, yet the extraction finds both MEFs.
    EXPECT_EQ(f.MEFImprimes().size(), 2u);
    DossierTemporaire dossier{"vok-impression-services-mef"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("services.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string texte = SortieDeCommande("pdftotext -layout '" + (dossier / "services.pdf").string() + "' -");
    // Both MEFs and both subjects must appear, with the head count of 24 that Mef gave to each
    // relation.
    for (const char* attendu : {"SECONDE GT", "PREMIERE STMG", "FRANCAIS", "ECO-GESTION", "24"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

} // namespace test_fic_imp_structure_mef_services
