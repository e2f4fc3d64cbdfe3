/*
 * Checks two prints of the forecast classes, their services and their distribution over the MEF,
 * in two stages. The functions that lay out lines, pages and column widths are first run on
 * made-up data, without tables or printer, and their result is turned into short strings that can
 * be compared at a glance. The forms are then run on records created in test tables and print to a
 * PDF file in a temporary folder, whose text is extracted and searched. Messages are recorded, so
 * a refusal to print can be checked by its text.
 */
#include "forecast/ui/FicImpRepartitionClassePrev.h"
#include "forecast/ui/FicImpStructureClassesPRVServices.h"
#include "forecast/ui/InfosAffichageClassePrev.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "forecast/TablesServicesClassesPrev.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace test_fic_imp_classes_prev {

using namespace vok::test;

// ---- the lines of the forecast class services print ----

namespace GS = GenreLigneClassesPRVImp;

// Builds a class whose active services come first and the deactivated ones after, named by their
// index: ("A", 1, 2) gives A0 active, then A1 and A2 deactivated. AvecServices is also true when
// there are only deactivated ones.
TClasseImpServicesPrev ClasseDeServices(const std::string& nom, size_t services, size_t desactives = 0)
{
    TClasseImpServicesPrev c;
    c.Nom = nom;
    c.Niveau = "2NDE";
    c.AvecServices = services + desactives != 0;
    for (size_t i = 0; i < services + desactives; ++i) {
        TLigneImpClassesPRVServices l;
        l.Genre = GS::Service;
        l.Actif = i < services;
        l.Textes[TexteClassesPRVImp::Matiere] = nom + std::to_string(i);
        c.Services.push_back(std::move(l));
    }
    return c;
}

// Each line's kind with its class or subject.
std::vector<std::string> VueServices(const std::vector<TLigneImpClassesPRVServices>& lignes)
{
    std::vector<std::string> v;
    for (const TLigneImpClassesPRVServices& l : lignes) {
        const std::string t = l.Genre == GS::Entete ? l.NomClasse + "/" + l.Niveau
                              : l.Genre == GS::Service ? l.Textes[TexteClassesPRVImp::Matiere]
                                                       : std::string();
        // A header becomes "0:A/2NDE" and a service "2:A0". Kinds without a text give their number
        // alone: 1 for the column titles, 3 for the no-service line, 4 for an empty line.
        v.push_back(std::to_string(l.Genre) + (t.empty() ? "" : ":" + t));
    }
    return v;
}

// Lays the classes out on pages of n lines and returns the short view. The two maxima are results
// the function must be given room for; these tests do not look at them.
std::vector<std::string> Services(const std::vector<TClasseImpServicesPrev>& classes, uint32_t n,
                                  TOptionsImpClassesPRVServices o = {})
{
    TContexteImpClassesPRVServices c;
    c.Options = o;
    c.LignesParPage = n;
    c.Suite = "suite";
    size_t lmax = 0, dmax = 0;
    return VueServices(ConstruireImpressionClassesPRVServices(classes, c, lmax, dmax));
}

// The no-service line takes the place of the column titles, so this class takes three lines.
TEST(ImpressionServicesClassesPrev, AClassWithoutServicesPrintsItsHeaderAndTheNoServiceLine)
{
    EXPECT_EQ(Services({ClasseDeServices("A", 0)}, 20), (std::vector<std::string>{"0:A/2NDE", "4", "3"}));
}

// A class needs its header, an empty line, the titles and one service together, so 4 lines must be
// left after the separating one.
TEST(ImpressionServicesClassesPrev, AClassStartsOnTheNextPageWhenItsFirstLinesDoNotFit)
{
    // 5 lines leave 5: one empty line, then the next class's 4 first lines fit.
    EXPECT_EQ(Services({ClasseDeServices("A", 2), ClasseDeServices("B", 1)}, 10),
              (std::vector<std::string>{"0:A/2NDE", "4", "1", "2:A0", "2:A1", "4", "0:B/2NDE", "4", "1", "2:B0"}));
    // 6 lines leave 4: the next class goes to the top of the next page.
    const std::vector<std::string> serre = Services({ClasseDeServices("A", 3), ClasseDeServices("B", 1)}, 10);
    // 6 lines for A, 4 empty ones to fill the page of 10, then 4 for B make 14; B therefore starts
    // at index 10, the first line of page two.
    ASSERT_EQ(serre.size(), 14u);
    EXPECT_EQ(serre[10], "0:B/2NDE");
    EXPECT_EQ(std::vector<std::string>(serre.begin() + 6, serre.begin() + 10), std::vector<std::string>(4, "4"));
}

// On a page of 6 the header, empty line and titles leave room for 3 services. The other 2 follow
// on the next page under the same three lines, and that last page is not filled up.
TEST(ImpressionServicesClassesPrev, AClassRunningOverAPageRepeatsItsHeaderMarkedContinuedAndTheTitles)
{
    EXPECT_EQ(Services({ClasseDeServices("A", 5)}, 6),
              (std::vector<std::string>{"0:A/2NDE", "4", "1", "2:A0", "2:A1", "2:A2", "0:A/2NDE  (suite)", "4", "1",
                                        "2:A3", "2:A4"}));
}

// A prints 4 lines, since its two deactivated services are left out, and 4 empty ones complete the
// page of 8; B does the same.
TEST(ImpressionServicesClassesPrev, OneClassAPageAndDeactivatedServices)
{
    TOptionsImpClassesPRVServices o;
    o.UneClasseParPage = true;
    o.AvecServicesDesactives = false;
    const std::vector<std::string> v = Services({ClasseDeServices("A", 1, 2), ClasseDeServices("B", 1)}, 8, o);
    // Each class on a page of its own, the last one's filled too; the deactivated services left out.
    EXPECT_EQ(v, (std::vector<std::string>{"0:A/2NDE", "4", "1", "2:A0", "4", "4", "4", "4", "0:B/2NDE", "4", "1",
                                           "2:B0", "4", "4", "4", "4"}));
}

TEST(ImpressionServicesClassesPrev, ColumnWidths)
{
    TOptionsImpClassesPRVServices o;
    // Room enough: the six duration-like columns share what is left.
    const std::vector<double> w = LargeursColonnesClassesPRVServices(2000, 10, 20, 10, 5, o, false);
    ASSERT_EQ(w.size(), 11u);
    // The minimum widths add up to 760: six columns at 60 and five others making 400.
    const double g = 6 * 60 + 50 + 50 + 34 + 168 + 98;
    // The 1240 left over, divided by six and cut to a whole number, adds 206 to each 60, which
    // gives 266. The total is 1996, so the last 4 units stay unused.
    const double a = 60 + std::trunc((2000 - g) / 6);
    EXPECT_EQ(w, (std::vector<double>{34, 168, 50, 98, 50, a, a, a, a, a, a}));
    // Without mode and weighting, 9 columns; in black and white the activity column is wider.
    o.AvecModalite = o.AvecPonderation = false;
    const std::vector<double> n = LargeursColonnesClassesPRVServices(2000, 10, 20, 10, 5, o, true);
    ASSERT_EQ(n.size(), 9u);
    // The activity column goes from 34 to 98 in black and white.
    EXPECT_EQ(n[0], 98);
    // Too narrow: the number columns shrink and the texts share the rest, the whole width used.
    const std::vector<double> etroit = LargeursColonnesClassesPRVServices(300, 10, 20, 10, 5, o, true);
    ASSERT_EQ(etroit.size(), 9u);
    // 300 shared over 9 columns gives 33 once rounded down. Unlike in the wide case, nothing may
    // be left over: the sum below must be exactly 300.
    EXPECT_EQ(etroit[0], std::floor(300.0 / 9));
    EXPECT_EQ(std::accumulate(etroit.begin(), etroit.end(), 0.0), 300);
}

// ---- the lines of the distribution print ----

namespace GR = GenreLigneRepartitionImp;

// MEF are coded M0, M1 and so on, classes C0, C1 and so on. Effectifs holds one row for each class
// with one value for each MEF, and the totals are empty when there is no class.
TDonneesImpRepartition Repartition(size_t mefs, size_t classes)
{
    TDonneesImpRepartition d;
    d.TitrePrevus = "Prevu";
    d.TitreTotal = "Total";
    for (size_t m = 0; m < mefs; ++m) {
        d.Codes.push_back("M" + std::to_string(m));
        d.Prevus.push_back("30");
        d.Totaux.push_back(classes == 0 ? std::string() : "x");
    }
    for (size_t c = 0; c < classes; ++c) {
        d.Classes.push_back("C" + std::to_string(c));
        d.Effectifs.push_back(std::vector<std::string>(mefs, "1"));
    }
    return d;
}

// Gives the kind, the label if there is one, and the number of MEF values: "2:Prevu/2" is the
// planned line of a block of two MEF.
std::vector<std::string> VueRepartition(const std::vector<TLigneImpRepartitionClassePrev>& lignes)
{
    std::vector<std::string> v;
    for (const TLigneImpRepartitionClassePrev& l : lignes)
        v.push_back(std::to_string(l.Genre) + (l.Libelle.empty() ? "" : ":" + l.Libelle) + "/" +
                    std::to_string(l.Valeurs.size()));
    return v;
}

// Ten MEF split into blocks of 4, 4 and 2. A block has 4 lines: codes, planned, one class and
// total. The first two are filled up to the page of 10, the last is not: 10 + 10 + 4 = 24.
TEST(ImpressionRepartitionClassesPrev, TenMefFourAPagePrintThreeBlocksEachOnANewPage)
{
    const std::vector<TLigneImpRepartitionClassePrev> l = ConstruireImpressionRepartition(Repartition(10, 1), 4, 10);
    ASSERT_EQ(l.size(), 24u);
    for (size_t page = 0; page < 3; ++page) {
        EXPECT_EQ(l[page * 10].Genre, GR::Codes);
        EXPECT_EQ(l[page * 10].Bloc, page + 1);
        // The blocks start at M0, M4 and M8.
        EXPECT_EQ(l[page * 10].Valeurs.front(), "M" + std::to_string(page * 4));
    }
    EXPECT_EQ(VueRepartition({l.begin() + 20, l.end()}),
              (std::vector<std::string>{"1/2", "2:Prevu/2", "3:C0/2", "4:Total/2"}));
    EXPECT_EQ(l[9].Genre, GR::Vide);
}

// The two title lines leave 3 class lines on a page of 5. The second page takes the titles, the
// last 2 classes and the total, which fills it exactly.
TEST(ImpressionRepartitionClassesPrev, ClassLinesOverAPageRepeatTheTwoTitleLines)
{
    EXPECT_EQ(VueRepartition(ConstruireImpressionRepartition(Repartition(2, 5), 4, 5)),
              (std::vector<std::string>{"1/2", "2:Prevu/2", "3:C0/2", "3:C1/2", "3:C2/2", "1/2", "2:Prevu/2",
                                        "3:C3/2", "3:C4/2", "4:Total/2"}));
}

TEST(ImpressionRepartitionClassesPrev, MefWithoutTiedClassesPrintTitlesAndTotalsOnly)
{
    const std::vector<TLigneImpRepartitionClassePrev> l = ConstruireImpressionRepartition(Repartition(3, 0), 4, 10);
    EXPECT_EQ(VueRepartition(l), (std::vector<std::string>{"1/3", "2:Prevu/3", "4:Total/3"}));
    // The total line keeps one value for each MEF, all empty, so its columns still match the codes
    // above.
    EXPECT_EQ(l.back().Valeurs, std::vector<std::string>(3, ""));
}

TEST(ImpressionRepartitionClassesPrev, MefColumnsBesideTheFirstOne)
{
    EXPECT_DOUBLE_EQ(LargeurColonneRepartition(8), 200);
    // Eight columns of 200 take 1600 and leave 300 for the first column. At size 10 the columns
    // are wider and only 6 fit.
    EXPECT_EQ(MefsParBlocRepartition(1900, 8), 8u);
    EXPECT_EQ(MefsParBlocRepartition(1900, 10), 6u);
    // No room for one MEF column beside the first one.
    EXPECT_EQ(MefsParBlocRepartition(399, 8), 0u);
    // Here the width is less than one column. The count is unsigned, so the result has to stop at
    // 0 and not go below.
    EXPECT_EQ(MefsParBlocRepartition(150, 8), 0u);
}

// ---- the forms on real forecast classes, printed to PDF ----

class FicImpClassesPrevTest : public TablesServicesClassesPrev {
protected:
    static constexpr int32_t Slot = 37;
    // Receives the messages of the prints, so that a refusal can be checked by its text.
    MessagesEnregistres boite;
    // The list's rows in the order of the names, whatever sort another test left.
    vok::test::GardeValeur<uint8_t> tri{InfosAffichageClassePrev().Tri, TriClassesPrev::Nom};
    DossierTemporaire dossier{"vok-impression-classes-prev"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Gives the PDF file its name without asking. It is declared after dossier, which its lambda
    // uses, so it is also destroyed before it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [this](const std::string&) { return dossier.Fichier("impression.pdf"); }};

    FicImpClassesPrevTest()
        : TablesServicesClassesPrev(Slot)
    {
    }
    void SetUp() override
    {
        TablesServicesClassesPrev::SetUp();
        InfosAffichageClassePrev().Selection.clear();
    }
    // The shared selection and list would outlive the test, so they are reset before the base
    // class takes its tables down.
    void TearDown() override
    {
        InfosAffichageClassePrev().Selection.clear();
        InfosAffichageClassePrev().Remplir();
        TablesServicesClassesPrev::TearDown();
    }
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClassePrev(nom));
        return ClassePrevCourante();
    }
    // The number is read right after the creation, while the new MEF is the current record; the
    // planned head count is then written by number.
    static uint32_t Mef(const char* code, uint32_t planifie)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true));
        const uint32_t m = MEFCourant();
        EXPECT_TRUE(ModifierEffectifMEF(m, planifie));
        return m;
    }
    // Finds or creates the subject, which is the current one either way when its number is read.
    // The setters write to the service just added, so its creation and its values must stay
    // together. 3.0 / 24 is three hours and prints as "3h00".
    static uint32_t Service(uint32_t classe, const std::string& matiere, bool actif = true)
    {
        if (!ChercherMatiereParCode(matiere))
            EXPECT_TRUE(CreerMatiere(matiere, matiere));
        EXPECT_TRUE(AjouterServiceClassePrev(0, classe, XiNumeroCourant(cadre::Handle(TableMatiere)), 0));
        const uint32_t s = NumeroServiceClassePrevCourant();
        EXPECT_TRUE(ModifierEffectifServiceClassePrev(24));
        EXPECT_TRUE(ModifierDureeClasseServiceClassePrev(3.0 / 24));
        if (!actif)
            EXPECT_TRUE(ModifierDesactiveServiceClassePrev(true));
        return s;
    }
    std::string TextePdf() const
    {
        // The -layout option keeps texts printed side by side on one line, which the search for a
        // phrase such as the total needs. The final dash sends the text to the standard output.
        return SortieDeCommande("pdftotext -layout '" + (dossier / "impression.pdf").string() + "' -");
    }
};

TEST_F(FicImpClassesPrevTest, BothPrintsRefuseABaseWithoutData)
{
    // The call returns true although nothing is printed; the refusal shows only in the message
    // recorded for each print.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREV", "CLASSEPREV", nullptr, "SERV"));
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREV", "CLASSEPREV", nullptr, "TAB"));
    ASSERT_EQ(boite.Nombre(), 2u);
    for (const auto& m : boite.Recus)
        EXPECT_EQ(m.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicImpClassesPrevTest, TheServicesOfTheChosenClassesPrintToPdf)
{
    const uint32_t a = Classe("2NDE A"), b = Classe("2NDE B");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, Mef("2GT", 60), 28));
    Service(a, "FRANCAIS");
    Service(a, "ESPAGNOL", false);
    // The list is filled once the classes exist. The selection is then given against the order of
    // the names, so that the two ways of choosing the classes give different results.
    InfosAffichageClassePrev().Remplir();
    InfosAffichageClassePrev().Selection = {b, a};

    // The second pass checks that the activity is written out in words in black and white and is
    // absent in colour. ESPAGNOL is the deactivated service that makes the word appear.
    for (const bool noirEtBlanc : {false, true}) {
        TFicheImpStructureClassesPRVServices f;
        ASSERT_TRUE(f.Texte.empty());
        f.show();
        // "All" is no choice: the extraction stands for it.
        EXPECT_FALSE(f.Imprimante()->RadioTout->isEnabled());
        EXPECT_FALSE(f.Imprimante()->RessourceTout());
        EXPECT_TRUE(f.Imprimante()->RessourceExtraction());
        f.Imprimante()->SetRessourceSelection(true);
        // The selection in its order: the class without services first.
        EXPECT_EQ(f.ClassesImprimees(), (std::vector<uint32_t>{b, a}));
        f.Imprimante()->SetRessourceExtraction(true);
        // The extraction follows the list, sorted by name, and not the order of the selection.
        EXPECT_EQ(f.ClassesImprimees(), (std::vector<uint32_t>{a, b}));
        f.Imprimante()->SetImprimerNoirEtBlanc(noirEtBlanc);
        ASSERT_TRUE(f.CliquerBouton(2));
        const std::string texte = TextePdf();
        for (const char* attendu : {"2NDE A", "2NDE B", "2GT", "28", "FRANCAIS", "ESPAGNOL", "3h00"})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        EXPECT_NE(texte.find(TraduireCle("FicImpStructureClassesPRVServicesAuncunService")), std::string::npos);
        // No discipline in the base: its column still holds its title.
        EXPECT_NE(texte.find(TraduireCle("WinAffServiceClassePrevTitreColDiscipline")), std::string::npos) << texte;
        // Black and white names the activity of each service.
        EXPECT_EQ(texte.find(TraduireCle("FicImpPreparationServiceClasseInactif")) != std::string::npos, noirEtBlanc)
            << texte;
    }
}

TEST_F(FicImpClassesPrevTest, TheDistributionPrintsItsBlocksToPdf)
{
    const uint32_t a = Classe("2NDE A"), b = Classe("2NDE B");
    const uint32_t m1 = Mef("2GT", 60), m2 = Mef("2STHR", 15);
    Mef("2PRO", 12);
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m1, 28));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, m1, 30));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, m2, 4));
    TFicheImpRepartitionClassePrev f;
    ASSERT_TRUE(f.Texte.empty());
    // 2PRO has no class tied to it but is still counted and printed.
    EXPECT_EQ(f.NombreMefs(), 3u);
    f.show();
    ASSERT_TRUE(f.CliquerBouton(2));
    // The printable width is multiplied by ten to reach the unit in which the function counts its
    // columns.
    EXPECT_EQ(f.MefsParBloc(), MefsParBlocRepartition(f.Rapport().LargeurImprimable * 10, f.Rapport().PoliceTaille));
    const std::string texte = TextePdf();
    // The total of 2GT adds the 28 pupils of one class and the 30 of the other, 58 out of the 60
    // planned.
    const std::vector<std::string> attendus = {"2GT", "2STHR", "2PRO", "2NDE A", "2NDE B",
                                               "58 " + TraduireCle("FicAffRepartitionClassePrevSur") + " 60",
                                               TraduireCle("FicAffRepartitionClassePrevTotal")};
    for (const std::string& attendu : attendus)
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(boite.Nombre(), 0u);
}

// A page too narrow for one MEF column beside the class names is refused, where it once never ended.
TEST_F(FicImpClassesPrevTest, TheDistributionRefusesAPageWithoutRoomForOneMef)
{
    const uint32_t a = Classe("2NDE A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, Mef("2GT", 60), 28));
    TFicheImpRepartitionClassePrev f;
    f.show();
    // The page is narrowed after the form is shown and still counts, since the number of columns
    // depends on the page at the time of printing.
    f.Rapport().PageLargeur = 55;
    EXPECT_FALSE(f.CliquerBouton(2));
    // Zero columns is the case to stop: blocks of no MEF would never get through the list.
    EXPECT_EQ(f.MefsParBloc(), 0u);
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    EXPECT_EQ(boite.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
}

} // namespace test_fic_imp_classes_prev
