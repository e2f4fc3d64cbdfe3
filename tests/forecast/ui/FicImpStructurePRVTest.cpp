/*
 * Checks three forecast printouts: the structure of a level by subject, its cost across levels,
 * and the TRMD table of disciplines. Tables made by hand test the layout functions for column
 * widths, page breaks, colours and signs; forms opened on real records are then printed to PDF and
 * read back. The fixture's helpers create records and return their numbers, which later calls
 * refer to. The current level, the chosen levels and the calculation mode are shared state that
 * the forms read when they are built, so a test sets them before creating a form.
 */
#include "forecast/ui/FicImpCoutStructurePRV.h"
#include "forecast/ui/FicImpStructurePRV.h"
#include "forecast/ui/FicImpStructureTRMDListe.h"

#include "controls/lists/QxSkinListe.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/ui/FicAffPrevisionTRMD.h"
#include "forecast/ui/FicCoutStructurePRV.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace test_fic_imp_structure_prv {

using namespace vok::test;

// Durations are fractions of a day: 4 * Heure is four hours.
constexpr double Heure = 1.0 / 24;

// Levels, subjects, MEF and MEF structures, by MEF head counts.
class FicImpStructurePRVTest : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    // The levels chosen, the family and the current level are globals; the guards restore them
    // after each test. The current level starts at 999 instead of whatever an earlier test left.
    GardeValeur<std::vector<uint32_t>> gardeChoisis{NiveauxChoisis()};
    GardeValeur<uint32_t> gardeFamille{FamilleCoutStructure()};
    GardeValeur<uint32_t> gardeNiveau{NiveauCourantStructure, 999u};
    FicImpStructurePRVTest()
        : TablesDeTest(Slot, {&TableStructurePRV, &TableRelationDisciplineStructurePRV, &TableRelationStructureMatiereMEF,
                              &TableRelationRelationsMatiereMEF, &TableRelationMatiereMEF, &TableMEF, &TableMatiere,
                              &TableNiveau, &TableDiscipline, &TablePonderation, &TableClasse, &TableModalite,
                              &TableFamille, &TableSousFamille, &TableRelationFamille, &TableStructureClassePrev,
                              &TableRelationStructureServiceClassePrev, &TableClassePrev, &TableServiceClassePrev,
                              &TableRelationServicesClassePrev, &TableRelationServiceClassePrevMatiereMef,
                              &TableRelationClassePrevMEF})
    {
    }
    // The calculation mode is set once the base class has the tables ready. Counting by MEF is the
    // starting point; the TRMD print test switches to forecast classes itself.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
        FamilleCoutStructure() = 0;
    }
    // A creation leaves its record current in the table, so the number read next is the new one.
    static uint32_t Niveau(const std::string& libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle)) << libelle;
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code)) << code;
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Both changes apply to the MEF just created; the level is what brings its pupils into that
    // level's figures.
    static uint32_t Mef(const char* code, uint32_t niveau, uint32_t eleves)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", code, true)) << code;
        EXPECT_TRUE(ModifierNiveauMEFCourant(niveau));
        EXPECT_TRUE(ModifierEffectifMEF(MEFCourant(), eleves));
        return MEFCourant();
    }
    // Hours are given as plain numbers and turned into fractions of a day here. The number of
    // classes applies to the structure just added, which is the current one: Structure(a, fr, 4,
    // 2) is four hours for two classes.
    static uint32_t Structure(uint32_t niveau, uint32_t matiere, double heures, uint32_t classes)
    {
        EXPECT_TRUE(AjouterStructurePRV(niveau, matiere, matiere, 0, 0, heures * Heure, PonderationParDefaut(),
                                        DisciplineSansNom()));
        EXPECT_TRUE(ModifierNombreClassesStructurePRV(classes));
        return StructurePRVCourante();
    }
    // The print of a form to a PDF file of its own; its text.
    static std::string Pdf(TFicheImpListe& f, const std::string& nom, int32_t& pages)
    {
        // The folder, the printer and the file hook live for this call alone, so the file is
        // examined and its text extracted before returning.
        DossierTemporaire dossier{"vok-impression-structure"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(nom); }};
        EXPECT_TRUE(f.CliquerBouton(2));
        const std::string chemin = (dossier / nom).string();
        const std::string info = SortieDeCommande("pdfinfo '" + chemin + "'");
        const size_t p = info.find("Pages:");
        // Skips the 6 characters of "Pages:" and lets atoi pass over the spaces before the number.
        // Without that label the result is 0, which makes the callers' page checks fail.
        pages = p == std::string::npos ? 0 : std::atoi(info.c_str() + p + 6);
        return SortieDeCommande("pdftotext '" + chemin + "' -");
    }

    MessagesEnregistres boite;
};

TEST(ImpressionStructure, TenColumnsOrElevenWithTheWeightedNeedsFillingTheWidth)
{
    for (const bool ponderation : {false, true}) {
        const std::vector<double> l = TFicheImpStructurePRV::LargeursColonnes(1900, ponderation);
        ASSERT_EQ(l.size(), ponderation ? 11u : 10u);
        // The sum is compared with a small tolerance because the widths are scaled fractions.
        EXPECT_NEAR(std::accumulate(l.begin(), l.end(), 0.0), 1900, 1e-6);
        // The first and fourth columns keep their proportion of 200 to 70 whether or not the
        // weighted column is there.
        EXPECT_NEAR(l[0] / l[3], 200.0 / 70, 1e-9);
    }
}

TEST_F(FicImpStructurePRVTest, TheLevelsLinesAsTheModelGivesThemOverSeveralPages)
{
    const uint32_t a = Niveau("NIVA");
    Mef("MEFA", a, 50);
    // Set before the form is created, because the form already knows on construction whether the
    // level has lines.
    NiveauCourantStructure = a;
    {
        // No line for the level: refused.
        TFicheImpStructurePRV vide;
        EXPECT_EQ(vide.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    }
    // Ninety subjects, a structure each: more than a page.
    for (int32_t i = 0; i < 90; ++i)
        Structure(a, Matiere("M" + std::to_string(100 + i)), 2, 2);
    // A new form is needed for the structures just added; the first one was built when there were
    // none.
    TFicheImpStructurePRV f;
    EXPECT_TRUE(f.Texte.empty());
    EXPECT_FALSE(f.Modele().PonderationsUtilisees());
    const std::vector<TLigneImpStructure> lignes = f.LignesStructure();
    // The print adds one line to those of the model, the total of the needs, at the end.
    ASSERT_EQ(lignes.size(), f.Modele().NombreLignesAffichees() + 1);
    const TJeuxCouleurs& jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    const TLigneImpStructure& total = lignes.back();
    EXPECT_EQ(total.Genre, 2);
    EXPECT_EQ(total.Textes[0], TraduireCle("WinAffStructurePrevTotalBesoins"));
    EXPECT_EQ(total.Fonds[0], jeu.Couleurs[6]);
    // By MEF: a line that is not a structure on the third colour, a structure line white.
    bool structure = false;
    // Goes through the lines that have a counterpart in the model; the bound leaves out the total,
    // checked above.
    for (size_t i = 0; i + 1 < lignes.size(); ++i) {
        const TLigneStructurePrev* l = f.Modele().LigneAffichee(i);
        ASSERT_NE(l, nullptr);
        if (f.Modele().EstLigneStructure(*l)) {
            structure = true;
            // The discipline and the number of classes white, the rest of a subject's line coloured.
            EXPECT_EQ(lignes[i].Fonds[1], clWhite) << i;
            EXPECT_EQ(lignes[i].Fonds[5], clWhite) << i;
            // Among structure lines, the fill of column 3 is checked from the sub-subject kind
            // onwards, in the order of the kinds' values.
            if (l->GenreLigne >= GenreLigneStructurePrev::SousMatiere)
                EXPECT_EQ(lignes[i].Fonds[3], jeu.Couleurs[2]) << i;
            EXPECT_FALSE(lignes[i].Textes[5].empty()) << "the number of classes";
        } else {
            EXPECT_EQ(lignes[i].Fonds[3], jeu.Couleurs[2]) << i;
        }
        EXPECT_FALSE(lignes[i].Matiere.empty()) << "every line carries its subject's text";
    }
    // Makes sure that the loop met at least one structure line; otherwise the checks of its first
    // branch would have passed without running.
    EXPECT_TRUE(structure);

    f.show();
    int32_t pages = 0;
    const std::string texte = Pdf(f, "structure.pdf", pages);
    EXPECT_GE(pages, 2);
    // M100 and M189 are the first and last of the ninety subjects, so finding both shows that the
    // page breaks did not cut the list short.
    for (const std::string& attendu : {std::string("NIVA"), std::string("M100"), std::string("M189"),
                                       std::string("(Suite)"), TraduireCle("WinAffStructurePrevTotalBesoins"),
                                       TraduireCle("FicImpStructurePRVPrevisionParMatiere")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    // The title of the first page carries no "(Suite)".
    EXPECT_GT(texte.find("(Suite)"), texte.find("M100"));
}

TEST(ImpressionCoutStructure, FixedColumnsWhenTheyFitThenLevelColumns)
{
    struct Cas {
        double W;
        int32_t Taille;
        uint32_t Fixes, Niveaux;
    };
    // At size 8 the fixed columns take 30 + 260 + 60 = 350 and a level column 144. A width of 350
    // + 12 x 144 = 2078 therefore holds twelve levels, and 2077 only eleven. Size 16 doubles every
    // width, so twice the room is needed for the same three levels.
    const Cas cas[] = {
        {350 + 12 * 144, 8, 3, 12},     // exactly twelve level columns
        {350 + 12 * 144 - 1, 8, 3, 11}, // a tenth short
        {2 * (350 + 3 * 144), 16, 3, 3},
        {350 + 100 * 144, 8, 3, 35}, // at most 35
        {300, 8, 0, 1},              // narrower than the fixed columns: one level column of the width
    };
    for (const Cas& k : cas) {
        uint32_t fixes = 0;
        const std::vector<double> l = LargeursColonnesCout(k.W, k.Taille, fixes);
        EXPECT_EQ(fixes, k.Fixes) << k.W;
        EXPECT_EQ(ColonnesNiveauxCout(k.W, k.Taille), k.Niveaux) << k.W;
        // The widths are checked when the fixed columns are present; in the narrow case the list
        // starts with the level column instead.
        if (fixes == 3) {
            // Widths grow with the text size, 8 being the unit: at 16 the factor is 2 and the
            // columns are 60, 520, 120 and 288.
            const double s = k.Taille / 8.0;
            EXPECT_EQ(l[0], 30 * s);
            EXPECT_EQ(l[1], 260 * s);
            EXPECT_EQ(l[2], 60 * s);
            EXPECT_EQ(l[3], 144 * s);
        }
    }
}

// 50 levels, 12 level columns: blocks of 11 (beside the total), 12, 12, 12 and 3, each from a new page.
TEST_F(FicImpStructurePRVTest, FiftyLevelsMakeFiveBlocksEachOnItsPages)
{
    TDonneesCoutStructure d;
    for (int32_t i = 0; i < 50; ++i) {
        TLigneNiveauCout n;
        // The levels are real records because the headings print their names, N10 to N59; the
        // other figures are set by hand.
        n.Niveau = Niveau("N" + std::to_string(10 + i));
        n.NombreEleves = 20;
        n.NombreClasses = 1;
        d.Niveaux.push_back(n);
    }
    for (int32_t m = 0; m < 3; ++m) {
        TLigneMatiereCout l;
        // Ranks start at 1, since a rank of 0 stands for a sub-family heading.
        l.RangMatiere = uint32_t(m + 1);
        d.Matieres.push_back(l);
        // One row of hours per subject, with one value per level, in the same order as the two
        // lists.
        d.Heures.push_back(std::vector<double>(50, Heure));
    }
    const uint32_t R = 20;
    const std::vector<TLigneImpCout> lignes = DisposerLignesCout(d, R, 12, false);
    std::vector<size_t> debuts, tailles;
    // Blocks are numbered from 1, so the very first line already counts as a change and its index
    // 0 is recorded.
    uint32_t bloc = 0;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Bloc != bloc) {
            bloc = lignes[i].Bloc;
            debuts.push_back(i);
            EXPECT_EQ(lignes[i].Genre, GenreLigneCout::Niveaux);
            tailles.push_back(lignes[i].Cellules.size());
        }
    // Each block has 9 lines of content; blanks complete it to 20, so the next one begins a page.
    EXPECT_EQ(debuts, (std::vector<size_t>{0, R, 2 * R, 3 * R, 4 * R}));
    // The first block's cells: the total, then 11 levels.
    EXPECT_EQ(tailles, (std::vector<size_t>{12, 12, 12, 12, 3}));
    EXPECT_EQ(lignes[0].Cellules[0].Texte, TraduireCle("FicCoutStructurePRVTotal"));
    EXPECT_EQ(lignes[0].Cellules[1].Texte, "N10");
    // The first block ends with the eleventh level, N20, so the second begins with N21.
    EXPECT_EQ(lignes[R].Cellules[0].Texte, "N21");
    // The last block holds levels N57, N58 and N59.
    EXPECT_EQ(lignes[4 * R].Cellules[2].Texte, "N59");
    // Headings, three statistics and two totals, then the subjects.
    const uint8_t genres[] = {1, 2, 2, 2, 3, 3, 4, 4, 4};
    for (size_t i = 0; i < std::size(genres); ++i)
        EXPECT_EQ(lignes[R + i].Genre, genres[i]) << i;
    EXPECT_EQ(lignes[R + 1].Cellules.size(), 12u) << "no total column after the first block";
    EXPECT_EQ(lignes[1].Cellules[0].Fond, TQxSkinListe::JeuCouleursListeParDefaut().Couleurs[6]);
    // The last argument asks for black and white, where the total column turns from the list's
    // colour to grey.
    EXPECT_EQ(DisposerLignesCout(d, R, 12, true)[1].Cellules[0].Fond, TColor(0x808080));
}

// A subject line takes no page's last line; a sub-family heading keeps with its first subject.
TEST_F(FicImpStructurePRVTest, AHeadingKeepsWithItsNextLine)
{
    TDonneesCoutStructure d;
    TLigneNiveauCout n;
    n.Niveau = Niveau("NIVA");
    d.Niveaux.push_back(n);
    // Adds a subject with its row of hours, which keeps the two lists the same length. Rank 0
    // makes the line a sub-family heading.
    const auto matiere = [&](uint32_t rang) {
        TLigneMatiereCout l;
        l.RangMatiere = rang;
        d.Matieres.push_back(l);
        d.Heures.push_back({Heure});
    };
    // 6 heading lines, then subjects at lines 6 and 7, the sub-family heading would be on line 8 of 10.
    matiere(1);
    matiere(2);
    matiere(0);
    matiere(3);
    matiere(4);
    const std::vector<TLigneImpCout> lignes = DisposerLignesCout(d, 10, 12, false);
    // Guards the indexes up to 11 read below.
    ASSERT_GE(lignes.size(), 14u);
    EXPECT_EQ(lignes[7].Genre, GenreLigneCout::Matiere);
    EXPECT_TRUE(lignes[8].Genre == GenreLigneCout::Blanche && lignes[9].Genre == GenreLigneCout::Blanche);
    // The second page repeats the line of level names but not the statistics and totals, so the
    // sub-family heading comes right after it, at 11, and the two subjects at 12 and 13.
    EXPECT_EQ(lignes[10].Genre, GenreLigneCout::Niveaux);
    EXPECT_TRUE(lignes[11].TitreSousFamille);
    // Then the last two subjects.
    EXPECT_EQ(lignes.size(), 14u);
}

TEST_F(FicImpStructurePRVTest, TheCostPrintedToPdf)
{
    const uint32_t a = Niveau("NIVA"), b = Niveau("NIVB");
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
    Mef("MEFA", a, 50);
    Mef("MEFB", b, 30);
    {
        // The levels exist and have pupils, but no structure has been added yet, so the form still
        // refuses.
        NiveauxChoisis() = {a, b};
        TFicheImpCoutStructurePRV vide;
        EXPECT_EQ(vide.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    }
    Structure(a, fr, 4, 2);
    Structure(a, ma, 3, 2);
    Structure(b, fr, 2, 1);
    NiveauxChoisis() = {a, b};
    TFicheImpCoutStructurePRV f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    int32_t pages = 0;
    const std::string texte = Pdf(f, "cout.pdf", pages);
    EXPECT_EQ(pages, 1);
    // The 50 is the head count of MEFA, which shows that the pupils of a level reach the printed
    // statistics.
    for (const std::string& attendu : {std::string("NIVA"), std::string("NIVB"), std::string("FR"), std::string("MA"),
                                       std::string("50"), TraduireCle("FicCoutStructurePRVTotalHeures"),
                                       TraduireCle("FicCoutStructurePRVTitre"), TexteTotalHeuresCout(f.Donnees())})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

TEST_F(FicImpStructurePRVTest, ThePrintCommandReachesBothForms)
{
    // Nothing to print: each definition's form gives its refusal instead of showing.
    NiveauxChoisis().clear();
    // With no level chosen, and the current level still at the fixture's 999, neither form has
    // data. The commands return true all the same, one recorded message standing for each refusal.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREV", "BPREV", nullptr, "PREV"));
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREV", "BPREV", nullptr, "RECAP"));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST(ImpressionTRMD, TheTwelveColumnsFillThePrintableWidth)
{
    for (const double W : {1900.0, 1873.0, 2770.5}) {
        const std::vector<double> l = TFicheImpStructureTRMDListe::LargeursColonnes(W);
        ASSERT_EQ(l.size(), 12u);
        // The sum must be exact, even for the fractional width 2770.5: the last column takes what
        // rounding leaves over.
        EXPECT_EQ(std::accumulate(l.begin(), l.end(), 0.0), W);
        // Widths are shares of 1880: for 1900 the first column is 300 x 1900 / 1880, about 303.2,
        // to within one unit.
        EXPECT_NEAR(l[0], 300 * W / 1880, 1.0);
        // The tolerance is wider here because the last column gathers the rounding of the eleven
        // others, up to one unit each.
        EXPECT_NEAR(l[11], 150 * W / 1880, 12.0) << "the rest of the rounding";
    }
}

// Two disciplines: their lines, the totals, a blank line, the allocation, a blank line and the gaps.
TEST_F(FicImpStructurePRVTest, TheTRMDLinesWithTheirGapsInRed)
{
    namespace G = GenreLigneTRMDImp;
    // The totals are filled in by hand beside the lines. The HSA stands in the totals alone, which
    // is where the gaps take it from.
    TTableTRMD table;
    TLigneTRMD a;
    a.HeuresPonderees = 10 * Heure;
    a.BesoinEtablissement = 10 * Heure;
    TLigneTRMD b;
    b.PositionDiscipline = 1;
    b.AHE = 2 * Heure;
    b.BesoinEtablissement = 2 * Heure;
    table.Lignes = {a, b};
    table.Totaux.HeuresPonderees = 10 * Heure;
    table.Totaux.AHE = 2 * Heure;
    table.Totaux.BesoinEtablissement = 12 * Heure;
    table.Totaux.HSA = 3 * Heure;
    // Formats the expected hours as the application does, so the comparisons don't depend on how a
    // duration is written.
    const auto duree = [](double h) { return TOutilDuree::DureeEnChaine(TypeDuree{h * Heure}); };

    // A DGH of 10 hours below the 12 of the needs, 1 hour of HS below the 3 of HSA.
    std::vector<TLigneImpTRMD> l = ConstruireImpressionTRMD(table, 10 * Heure, 1 * Heure);
    ASSERT_EQ(l.size(), 7u);
    const uint8_t genres[] = {G::Discipline, G::Discipline, G::Totaux, G::Blanche, G::Dotation, G::Blanche, G::Ecarts};
    for (size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].Genre, genres[i]) << i;
    EXPECT_EQ(l[0].Textes[0], duree(10));
    EXPECT_TRUE(l[1].Textes[0].empty()) << "no weighted hours: nothing in column 2";
    EXPECT_EQ(l[1].Textes[1], duree(2));
    EXPECT_EQ(l[2].Textes[2], duree(12));
    EXPECT_EQ(l[4].Textes[2], duree(10));
    // The allocation's last column is the DGH less the HS: 10 - 1 = 9.
    EXPECT_EQ(l[4].Textes[10], duree(9));
    EXPECT_FALSE(l[4].Rouge[2]);
    const TLigneImpTRMD& ecarts = l[6];
    // The DGH less the needs, 10 - 12. The sign is written in front of the duration of 2 hours.
    EXPECT_EQ(ecarts.Textes[2], "-" + duree(2));
    // The three gaps in order: 10 - 12 and 1 - 3 are negative and red; the needs less the HSA, 12
    // - 3 = 9, is not.
    EXPECT_EQ(ecarts.Rouge, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(ecarts.Textes[10], duree(9));

    // More HSA than needs: the last gap negative, with its "-", in red; HS above the DGH reddens the allocation.
    table.Totaux.HSA = 14 * Heure;
    l = ConstruireImpressionTRMD(table, 12 * Heure, 13 * Heure);
    // The needs less the HSA are now 12 - 14 = -2.
    EXPECT_EQ(l[6].Textes[10], "-" + duree(2));
    // A DGH of 12 exactly covers the needs, and a gap of zero is not red. The HS gap, 13 - 14, and
    // the last one are both below zero.
    EXPECT_EQ(l[6].Rouge, (std::array<bool, 3>{false, true, true}));
    EXPECT_TRUE(l[4].Rouge[2]);
    // The HS exceed the DGH by an hour: 12 - 13 = -1, signed like the gaps.
    EXPECT_EQ(l[4].Textes[10], "-" + duree(1));
}

TEST_F(FicImpStructurePRVTest, TheTRMDPrintedToPdf)
{
    {
        // Built before any service exists, so the table has nothing to print and the form refuses.
        TFicheImpStructureTRMDListe vide;
        EXPECT_EQ(vide.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    }
    // By forecast classes: a class's service of the discipline.
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerClassePrev("6A"));
    ASSERT_TRUE(AjouterServiceClassePrev(0, ClassePrevCourante(), Matiere("FR"), 0));
    // This change and the next apply to the service just added. The discipline ties it to a line
    // of the table, and the four hours give that line something to show.
    ASSERT_TRUE(ModifierDisciplineServiceClassePrev(lettres));
    ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(4 * Heure));
    // The DGH is a shared setting; the guard sets it to 20 hours for the print and puts the former
    // value back afterwards.
    GardeValeur<double> dgh{InfosBase().TotalDGH, 20 * Heure};
    TFicheImpStructureTRMDListe f;
    ASSERT_FALSE(f.Table().Lignes.empty());
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    int32_t pages = 0;
    const std::string texte = Pdf(f, "trmd.pdf", pages);
    EXPECT_EQ(pages, 1);
    // The cell text is computed from the form's own table, so the check is that the value reaches
    // the page; the 20 hours are the DGH in the allocation line.
    for (const std::string& attendu : {TraduireCle("FicTRMDDisciplines"), TraduireCle("FicTRMDTotaux"),
                                       TraduireCle("FicTRMDDotation"), TraduireCle("FicTRMDEcarts"),
                                       TexteCelluleTRMD(f.Table(), "1", 0, true),
                                       TOutilDuree::DureeEnChaine(TypeDuree{20 * Heure})})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

} // namespace test_fic_imp_structure_prv
