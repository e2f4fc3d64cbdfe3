/*
 * Checks the printed lists of groups, rooms and courses against a small base that the fixture
 * builds anew for each test. A test sets the global display flags, opens a print form, picks the
 * scope on its printer panel, has the rows built and then reads cell texts, colours and indents
 * from them. The flags, the selections and the column table are shared by the whole process, which
 * is why SetUp and TearDown both reset them. Rows belong to the form from ConstruireLignes until
 * LibererLignes, and the scope flags have to be set before the build. The course tests add a
 * layout over pages, checked first on bare heights and later on a real PDF read back with
 * command-line tools.
 */
#include "printing/lists/ui/FicImpRessourceCoursListe.h"
#include "printing/lists/ui/FicImpRessourceGroupeListe.h"
#include "printing/lists/ui/FicImpRessourceSalleListe.h"

#include "controls/lists/WinAffichage.h"
#include "courses/ListeCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffSalle.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/Calendriers.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ImprimanteFactice.h"

#include "printing/lists/ui/CellulesDeFiche.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace impressions_groupes_salles_cours_test {

using namespace vok::test;
namespace G = GenreRessource;

// Gives the work record of the groups table. The same pointer serves to read a group by number and
// to ask for the current one, so a later read or creation changes what it shows.
groupes::TGroupe* Grp() { return cadre::Article<groupes::TGroupe>(groupes::TableGroupe); }

// Classes A (part A1) and B; groups G1 (A and A1), G2 (B, 25 students), G3 without component. Rooms A
// (no capacity) and B alone, the group R1 holding S1, S2 and the group R2, which holds S3. Everything
// extracted.
class ImpressionsGroupesSallesCoursTest : public FixtureOperationsCours {
protected:
    // The base fixture comes first because the steps after it create records and column
    // definitions in its tables. The global flags are then put to a known state before the records
    // exist.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        CreerTableColonnes(true);
        ConstruireTableColonnes();
        ReinitialiserTris();
        AfficherComposantesGroupes = false;
        DeploiementSalles = false;
        LibererSelectionsParGenre();
        a = Classe("A");
        b = Classe("B");
        a1 = Partie("A1", a);
        g1 = Groupe("G1");
        g2 = Groupe("G2");
        g3 = Groupe("G3");
        // The last argument goes with the kind of component: 3 for the part A1, 2 for the classes
        // A and B. The same numbers come back as Sorte in the printed rows.
        ASSERT_TRUE(CreerRelationGroupeComposante(g1, a1, 3));
        ASSERT_TRUE(CreerRelationGroupeComposante(g1, a, 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(g2, b, 2));
        // ModifierEffectifGroupeCourant works on the current group, and the last one created is
        // G3. Without this read the 25 students would go to G3 instead of G2.
        ASSERT_TRUE(XiLireArticle(Grp(), g2));
        ASSERT_TRUE(groupes::ModifierEffectifGroupeCourant(25));

        sa = Salle("A");
        sb = Salle("B");
        r1 = Salle("R1", 4);
        r2 = Salle("R2", 2);
        s1 = Salle("S1");
        s2 = Salle("S2");
        s3 = Salle("S3");
        // Room A is left out on purpose so that its capacity cell prints "-", while B prints "20".
        // R2 is left out too.
        for (uint32_t s : {sb, r1, s1, s2, s3})
            Capacite(s, 20);
        ASSERT_TRUE(CreerRelationSalles(r1, s1, 1));
        ASSERT_TRUE(CreerRelationSalles(r1, s2, 2));
        // R2 is attached to R1 last, yet the room test expects it straight after R1 with its own
        // S3, ahead of S1 and S2.
        ASSERT_TRUE(CreerRelationSalles(r1, r2, 3));
        ASSERT_TRUE(CreerRelationSalles(r2, s3, 1));
        // The members of R1 are not extracted themselves. In a print of the extraction they appear
        // through R1 once DeploiementSalles is on.
        for (uint32_t s : {sa, sb, r1})
            ASSERT_TRUE(FixerSalleExtraite(s, true));
    }
    // The selections, flags, columns and sorts outlive the fixture object, so they are put back
    // here for whichever test runs next. The base class is torn down last, after the steps that
    // still use its tables.
    void TearDown() override
    {
        LibererSelectionsParGenre();
        AfficherComposantesGroupes = false;
        DeploiementSalles = false;
        CreerTableColonnes(true);
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    // CreerGroupe leaves the new group current, and its number is taken at once, before another
    // call can move the record. The checks are EXPECT because a googletest ASSERT cannot stand in
    // a function that returns a value.
    static uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(Grp());
        EXPECT_TRUE(FixerGroupeExtrait(g, true));
        return g;
    }
    // Reads the room, changes the field and writes the record back. A failed ASSERT leaves this
    // helper but not the test that called it.
    static void Capacite(uint32_t salle, int32_t capacite)
    {
        auto* s = cadre::Article<TSalle>(TableSalle);
        ASSERT_TRUE(XiLireArticle(s, salle));
        s->Capacite = capacite;
        ASSERT_TRUE(XiModifier(s));
    }
    // Chooses the scope "all" and clears the other two flags, so that no earlier choice on the
    // panel competes with it. The tests call it after show().
    static void Tout(TFicheImpListe& f)
    {
        f.Imprimante()->SetRessourceTout(true);
        f.Imprimante()->SetRessourceExtraction(false);
        f.Imprimante()->SetRessourceSelection(false);
    }

    // Collects the messages raised during one test, so that a test can prove a print went through
    // silently or was refused with a given text.
    MessagesEnregistres messages;
    // Record numbers filled by SetUp; a googletest fixture is built anew for each test, so they
    // start from 0.
    uint32_t a = 0, b = 0, a1 = 0, g1 = 0, g2 = 0, g3 = 0;
    uint32_t sa = 0, sb = 0, r1 = 0, r2 = 0, s1 = 0, s2 = 0, s3 = 0;
};

TEST_F(ImpressionsGroupesSallesCoursTest, GroupRowsWithTheirComponentsRedNamesAndMarkers)
{
    // One row per scope: the two flags passed in and the mask expected back. Both flags false
    // stands for printing everything.
    struct CasOptions {
        bool Selection, Extraction;
        uint16_t Options;
    };
    // The three masks share 0x80. The selection adds 0x41, the extraction 0x28 and the whole list
    // 0x24, so 0x20 is set for the last two and clear for a selection.
    for (const CasOptions& c : {CasOptions{true, false, 0xC1}, CasOptions{false, true, 0xA8}, CasOptions{false, false, 0xA4}})
        EXPECT_EQ(TFicheImpRessourceGroupeListe::OptionsContenu(c.Selection, c.Extraction), c.Options);

    // Printed from the groups tab, the components shown.
    Installer(CrochetsDesAffichages().GenreOngletCourant, [] { return uint8_t(G::Groupe); });
    // Set before the rows are built, because it decides whether the components get rows of their
    // own.
    AfficherComposantesGroupes = true;
    TFicheImpRessourceGroupeListe f;
    // An empty Texte right after construction means that the form accepts to print; a refusal
    // leaves its message there.
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    // Six rows: G1 with its two components, G2 with B, and G3 alone, which is 1 + 2 + 1 + 1 + 1.
    ASSERT_EQ(f.ConstruireLignes(), 6u);
    const std::vector<std::string> noms = Textes(f, "ColGroupeNom");
    ASSERT_EQ(noms.size(), 6u);
    EXPECT_EQ(noms[0], "G1");
    EXPECT_EQ(noms[3], "G2");
    EXPECT_EQ(noms[4], "B");
    EXPECT_EQ(noms[5], "G3");
    std::vector<uint8_t> sortes;
    // Ligne counts from 1 and the vector from 0, so sortes[4] belongs to row 5, the class B under
    // G2. Sorte is 1 for a group, 2 for a class and 3 for a part.
    for (uint32_t i = 1; i <= 6; ++i)
        sortes.push_back(f.Lignes().Ligne(i)->Sorte);
    EXPECT_EQ(sortes[0], 1);
    EXPECT_EQ(sortes[4], 2);
    // G2 is at index 3, after G1 and its two components. It shows the 25 entered in SetUp, and G1,
    // where nothing was entered, shows "-".
    EXPECT_EQ(Textes(f, "ColGroupeEffSaisi")[3], "25");
    EXPECT_EQ(Textes(f, "ColGroupeEffSaisi")[0], "-");
    // A group without class or part in red, the others black.
    const std::vector<TCelluleListeImp> cellules = Colonne(f, "ColGroupeNom");
    // Index 5 is G3, the group to which SetUp attached nothing.
    EXPECT_EQ(cellules[5].Couleur, clRed);
    EXPECT_EQ(cellules[0].Couleur, clBlack);
    // Class rows step in whatever the flag; a part gets its marker while the groups show their components.
    for (bool affichage : {true, false}) {
        // The rows are not built again here. DessinNom therefore has to read the flag at drawing
        // time for the marker of a part to come and go on the same rows.
        AfficherComposantesGroupes = affichage;
        for (uint32_t i = 1; i <= 6; ++i) {
            const TLigneImpGroupe& l = *f.Lignes().Ligne(i);
            const auto d = TFicheImpRessourceGroupeListe::DessinNom(l);
            if (l.Sorte == 2)
                EXPECT_TRUE(d.Decale && !d.Marque);
            if (l.Sorte == 3) {
                EXPECT_EQ(d.Marque, affichage);
                EXPECT_EQ(uint32_t(l.CouleurMarque), uint32_t(clFuchsia));
            }
        }
    }
    // Head counts of the group print only as entered and computed: "ColGroupeEff" adds no column.
    EXPECT_FALSE(f.RoutineColonne("ColGroupeEff"));
    EXPECT_FALSE(f.RoutineColonne("ColGroupeContrat"));
    EXPECT_TRUE(f.RoutineColonne("ColGroupeNom"));
    f.LibererLignes();
    // Releasing the rows also clears the global pointer to the groups content, so nothing is left
    // pointing at freed rows.
    EXPECT_EQ(ContenuListeGroupesImpression.Lignes, nullptr);

    // The selection prints its groups, without their components.
    TListeCardinaux& s = InfosGenre(GenreAffichage::Groupes).Selection;
    ReinitialiserListeCardinaux(s);
    AjouterDansListeTrieeSansDoublon(g2, s);
    f.Imprimante()->SetRessourceTout(false);
    f.Imprimante()->SetRessourceSelection(true);
    // The loop above ended with AfficherComposantesGroupes at false, so this build runs with the
    // components switched off.
    f.ConstruireLignes();
    EXPECT_EQ(Textes(f, "ColGroupeNom"), std::vector<std::string>{"G2"});
    f.LibererLignes();

    // From another tab no name is red.
    Installer(CrochetsDesAffichages().GenreOngletCourant, [] { return uint8_t(G::Classe); });
    // A hand-made row with the kind and the mark of a group without component. With the row fixed,
    // the tab given by the hook is what decides on the red.
    TLigneImpGroupe seul{};
    seul.Sorte = 1;
    seul.SansComposante = 1;
    EXPECT_FALSE(TFicheImpRessourceGroupeListe::DessinNom(seul).Rouge);
}

TEST_F(ImpressionsGroupesSallesCoursTest, OnlyThePlaceholderGroupOrRoomIsRefused)
{
    // The check is made by the constructor, so a temporary that is never shown is enough to read
    // Texte.
    EXPECT_TRUE(TFicheImpRessourceGroupeListe().Texte.empty());
    EXPECT_TRUE(TFicheImpRessourceSalleListe().Texte.empty());
    for (uint32_t g : {g1, g2, g3}) {
        // The delete acts on the current group, so each one is read first.
        ASSERT_TRUE(XiLireArticle(Grp(), g));
        ASSERT_TRUE(groupes::SupprimerGroupeCourant(true));
    }
    EXPECT_EQ(TFicheImpRessourceGroupeListe().Texte, TraduireCle("WinImpressionAucuneDonneeNaEteSaisie"));
    auto* t = cadre::Article<TSalle>(TableSalle);
    // Each room is read to make it current and then deleted; && keeps a failed read from deleting
    // whatever record was current before.
    for (uint32_t s : {sa, sb, r1, r2, s1, s2, s3})
        ASSERT_TRUE(XiLireArticle(t, s) && XiSupprimer(t));
    EXPECT_EQ(TFicheImpRessourceSalleListe().Texte, TraduireCle("WinImpressionAucuneDonneeNaEteSaisie"));
    // Guards the two comparisons above: if the key came back untranslated, both sides would be
    // equal without a real message behind them.
    EXPECT_NE(TraduireCle("WinImpressionAucuneDonneeNaEteSaisie"), "WinImpressionAucuneDonneeNaEteSaisie");
}

TEST_F(ImpressionsGroupesSallesCoursTest, RoomGroupsNestedStepInWithTheirStyles)
{
    struct CasOptions {
        bool Tout, Extraction, Selection;
        uint8_t Options;
    };
    // Several flags may be on together and the first one in the order all, extraction, selection
    // wins: with all three set the mask is 0xE4, with the last two 0xD8. With none set it is 0.
    for (const CasOptions& c : {CasOptions{true, true, true, 0xE4}, CasOptions{false, true, true, 0xD8},
                                CasOptions{false, false, true, 0x41}, CasOptions{false, false, false, 0}})
        EXPECT_EQ(TFicheImpRessourceSalleListe::OptionsContenu(c.Tout, c.Extraction, c.Selection), c.Options);

    // Has to be on before the build, since it unfolds the room groups into rows for their members.
    DeploiementSalles = true;
    TFicheImpRessourceSalleListe f;
    f.show();
    f.Imprimante()->SetRessourceTout(false);
    f.Imprimante()->SetRessourceExtraction(true);
    // Three extracted rooms, A, B and R1, plus the four found under R1: R2, S3, S1 and S2. R2 and
    // S3 show that the unfolding goes down through nested groups.
    ASSERT_EQ(f.ConstruireLignes(), 7u);
    EXPECT_EQ(Textes(f, "ColSalleNom"), (std::vector<std::string>{"A", "B", "R1", "R2", "S3", "S1", "S2"}));
    EXPECT_EQ(Textes(f, "ColSalleEff")[0], "-");
    EXPECT_EQ(Textes(f, "ColSalleEff")[1], "20");
    // The width handed to RetraitNom. At 200 the indent is 10 per level: 0 for R1, 10 for R2 and
    // S1, 20 for S3, which lies two levels down.
    const int32_t largeur = 200;
    struct Cas {
        const char* Nom;
        bool Gras, Italique;
        int32_t Retrait;
    };
    // Bold marks a room group and italic a room reached through a group, so R2, which is both, has
    // the two styles, R1 is bold only and S3 italic only.
    const Cas cas[] = {{"A", false, false, 0},   {"R1", true, false, 0},   {"R2", true, true, 10},
                       {"S3", false, true, 20},  {"S1", false, true, 10}};
    for (const Cas& c : cas)
        for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i) {
            // Rows are found by name, so the table of cases does not depend on their positions. A
            // name absent from the rows would check nothing, but the list of names was compared in
            // full above.
            const TLigneImpSalle& l = *f.Lignes().Ligne(i);
            if (Lire(l.Nom) != c.Nom)
                continue;
            TCelluleListeImp cellule;
            // Cellule fills its last argument and returns false when the column prints nothing, so
            // the result is tested before the cell is read.
            ASSERT_TRUE(f.Cellule(l, "ColSalleNom", cellule));
            EXPECT_EQ(cellule.Gras, c.Gras) << c.Nom;
            EXPECT_EQ(TFicheImpRessourceSalleListe::NomItalique(l), c.Italique) << c.Nom;
            EXPECT_EQ(TFicheImpRessourceSalleListe::RetraitNom(l, largeur), c.Retrait) << c.Nom;
        }
    TCelluleListeImp infos;
    ASSERT_TRUE(f.Cellule(*f.Lignes().Ligne(1), "ColSalleInfos", infos));
    EXPECT_EQ(infos.Alignement, FormatTexteBande::Droite);
    EXPECT_FALSE(f.RoutineColonne("ColSallePublicationImp"));
    f.LibererLignes();
}

TEST_F(ImpressionsGroupesSallesCoursTest, CourseLinesLaidOutOnPages)
{
    using D = TLigneDisposee;
    // The short form of a first line: course 0, with no further line.
    const D l0{0, 0, 0};
    // The first line of a course carries its index and the number of lines that follow it, so a
    // course of height 3 is written with 2. The lines that follow are blank entries.
    const auto premiere = [](int32_t cours, uint32_t supplementaires) { return D{0, cours, supplementaires}; };
    // The default value serves both for the further lines of a course and for the filling at the
    // foot of a page.
    const D b{};
    // A legend line carries its own number, counted from 1, and -1 in place of a course.
    const auto legende = [](int32_t n) { return D{n, -1, 0}; };
    // Hauteurs holds the height of each course in lines, P the lines of a page and L those of the
    // legend. Periodes says whether the periods column is printed, without which L is ignored.
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Hauteurs;
        uint32_t P, L;
        bool Periodes;
        std::vector<D> Lignes;
    };
    // A course moves to the next page when the lines already used plus its height reach P, unless
    // it is at the top. With P = 5 and heights 2, 2, 2, the second gives 2 + 2 = 4 and stays, the
    // third 4 + 2 = 6 and moves after one blank. With P = 4 the second gives exactly 4 and moves
    // after two. With a legend, its lines and the blank above count too: for P = 6 and L = 2, 2 +
    // 2 + 3 = 7 does not fit.
    const std::vector<Cas> cas = {
        {"a course of three lines", {3}, 10, 0, false, {premiere(0, 2), b, b}},
        {"the third course would reach the last line", {2, 2, 2}, 5, 0, false,
         {premiere(0, 1), b, premiere(1, 1), b, b, premiere(2, 1), b}},
        {"a course ending on the last line moves too", {2, 2}, 4, 0, false, {premiere(0, 1), b, b, b, premiere(1, 1), b}},
        {"the list ends with a blank line and the legend", {1, 1}, 10, 2, true,
         {l0, premiere(1, 0), b, legende(1), legende(2)}},
        {"no legend without the periods column", {1, 1}, 10, 2, false, {l0, premiere(1, 0)}},
        {"the legend takes the foot of each page", {2, 2, 2}, 6, 2, true,
         {premiere(0, 1), b, b, legende(1), legende(2), b, premiere(1, 1), b, b, legende(1), legende(2), b,
          premiere(2, 1), b, b, legende(1), legende(2)}},
        {"a course longer than a page starts a fresh page and runs on", {1, 5, 1}, 3, 0, false,
         {l0, b, b, premiere(1, 4), b, b, b, b, b, premiere(2, 0)}},
        {"a course of a whole page at the top of one", {3}, 3, 0, false, {premiere(0, 2), b, b}},
        {"no course, no legend", {}, 5, 2, true, {}},
    };
    // The whole vector is compared, blanks included, because the page breaks come from the number
    // of lines and nothing else marks them.
    for (const Cas& c : cas)
        EXPECT_EQ(DisposerLignesCours(c.Hauteurs, c.P, c.L, c.Periodes), c.Lignes) << c.Nom;
}

TEST_F(ImpressionsGroupesSallesCoursTest, ListCellItemsAndMarks)
{
    // The items are parted by commas, so two commas make three items; an empty text has none
    // rather than one empty item.
    EXPECT_EQ(NombreElementsListeImp("DUPONT, MARTIN, PETIT"), 3u);
    EXPECT_EQ(NombreElementsListeImp(""), 0u);
    // An item keeps the comma that follows it, so the last has none. The fourth entry is a rank
    // past the end, which gives an empty text and no error.
    const std::vector<std::string> attendus = {"DUPONT,", "MARTIN,", "PETIT", ""};
    for (uint32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(ElementListeImp("DUPONT, MARTIN, PETIT", k), attendus[k - 1]) << k;
    EXPECT_EQ(ElementListeImp("", 1), "");

    using F = TFicheImpRessourceCoursListe;
    // Bloqueurs is a bit mask whose effect depends on Statut, and a null Image means that no
    // picture is drawn.
    struct CasSolvane {
        uint8_t Statut;
        uint16_t Bloqueurs;
        const char* Image;
    };
    // The same bit can count under one status and not under another: 0x010 gives the red picture
    // with status 0 and the plain one with status 1. 0x400 leaves the picture of status 0
    // unchanged.
    for (const CasSolvane& c : {CasSolvane{0, 0, "CoursExportSVCours&Service"},
                                CasSolvane{0, 0x001, "CoursExportSVCours&ServiceRouge"},
                                CasSolvane{0, 0x200, "CoursExportSVCours&ServiceRouge"},
                                CasSolvane{0, 0x010, "CoursExportSVCours&ServiceRouge"},
                                CasSolvane{0, 0x400, "CoursExportSVCours&Service"},
                                CasSolvane{1, 0x010, "CoursExportSVCours"},
                                CasSolvane{1, 0x100, "CoursExportSVCoursRouge"},
                                CasSolvane{1, 0x080, "CoursExportSVCoursRouge"},
                                CasSolvane{2, 0, "CocheCroixRouge"}, CasSolvane{3, 0, nullptr}}) {
        // A null picture is turned into an empty string before comparing, since building a
        // std::string from a null pointer is undefined.
        const char* image = F::ImageExportSolvane(c.Statut, c.Bloqueurs);
        EXPECT_EQ(image ? std::string(image) : std::string(), c.Image ? std::string(c.Image) : std::string())
            << int(c.Statut) << " " << c.Bloqueurs;
    }
    // Indexed by status; 0 and 1 share one picture. Status 4, just past the table, has to give
    // null.
    const char* sts[] = {"CoursExportSTSExportable", "CoursExportSTSExportable", "CoursExportSTSNonExportable",
                         "CocheCroixRouge"};
    for (uint8_t s = 0; s < 4; ++s)
        EXPECT_STREQ(F::ImageExportSTS(s), sts[s]);
    EXPECT_EQ(F::ImageExportSTS(4), nullptr);

    // The variable mark: filled squares in colour, black text without fill in black and white.
    EXPECT_EQ(uint32_t(F::MarqueVariable(true, false).Fond), 0x404080u);
    EXPECT_EQ(uint32_t(F::MarqueVariable(false, false).Fond), 0x0909BBu);
    EXPECT_EQ(F::MarqueVariable(false, false).CouleurTexte, clWhite);
    EXPECT_EQ(F::MarqueVariable(true, true).Fond, clNone);
    EXPECT_EQ(F::MarqueVariable(true, true).CouleurTexte, clBlack);
    EXPECT_EQ(F::MarqueVariable(true, true).Texte, TraduireCle("FicImpRessourceCoursListeVAbreviationDeVariable"));
}

// Courses of the list: extracted, in the displayed weeks.
class ImpressionCoursTest : public ImpressionsGroupesSallesCoursTest {
protected:
    // Creates a course over all weeks with a subject of its own and gives back the number of the
    // course. The subject's number is taken right after its creation, while it is current, and the
    // course is then read again to be changed.
    uint32_t CoursListe(const std::string& matiere)
    {
        const uint32_t c = Cours(S::Toutes());
        EXPECT_TRUE(CreerMatiere(matiere, matiere));
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Matiere = m;
        // These two marks let the course into the list; the test on the displayed weeks clears
        // DansDomaine and sees the course drop out.
        t->DansDomaine = 1;
        t->EstExtrait = 1;
        EXPECT_TRUE(XiModifier(t));
        return c;
    }
    // Switches a course column on or off in the print by setting or clearing the two option bits
    // together. The rows already built keep their heights until the next ConstruireLignes.
    static void Imprimer(const char* colonne, bool imprimee)
    {
        ASSERT_TRUE(ModifierDrapeauColonne(GenreImpressionColonnes::Cours, colonne, imprimee,
                                           OptionsColonne::Proposee | OptionsColonne::Affichee));
    }
};

TEST_F(ImpressionCoursTest, ACourseTakesALinePerTeacherAndRoomAndItsListCellsWriteOneEach)
{
    const uint32_t c = CoursListe("MATHS");
    for (const char* p : {"DUPONT", "MARTIN", "PETIT"})
        Relation(c, G::Professeur, Professeur(p));
    Relation(c, G::Salle, sa);
    Relation(c, G::Salle, sb);
    Relation(c, G::Classe, a);
    TFicheImpRessourceCoursListe f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    for (const char* col : {"ColCoursProf", "ColCoursSalle", "ColCoursClasse"})
        Imprimer(col, true);
    ASSERT_TRUE(f.ColonneImprimee("ColCoursProf"));
    // The argument is the number of lines on a page. Three teachers and two rooms give a height of
    // 3, the larger of the two counts.
    ASSERT_EQ(f.ConstruireLignes(20), 3u);
    // A copy: the table's work record moves with each line read.
    const TLigneImpCours l = *f.Lignes().Ligne(1);
    EXPECT_EQ(int32_t(l.Sorte), 0);
    // Two further lines for a height of 3. They are rows of their own with Sorte -1, so the count
    // of rows is one of printed lines, not of courses.
    EXPECT_EQ(uint32_t(l.LignesSupplementaires), 2u);
    EXPECT_EQ(int32_t(f.Lignes().Ligne(2)->Sorte), -1);
    EXPECT_EQ(int32_t(f.Lignes().Ligne(3)->Sorte), -1);
    // Collects what a column writes on the three lines. The row passed is the first line of the
    // course each time, and k picks the item to write.
    const auto textes = [&](const char* colonne) {
        std::vector<std::string> t;
        for (uint32_t k = 1; k <= 3; ++k) {
            std::string s;
            EXPECT_TRUE(f.TexteLigne(l, colonne, k, s)) << colonne;
            t.push_back(s);
        }
        return t;
    };
    // Teachers one a line, the first two followed by ",".
    const std::vector<std::string> profs = textes("ColCoursProf");
    ASSERT_EQ(profs.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        ASSERT_FALSE(profs[k].empty()) << k;
        // A comma must end the first two names and must not end the third.
        EXPECT_EQ(profs[k].back() == ',', k < 2) << profs[k];
    }
    // Two rooms over three lines: the third line of the cell is left empty.
    EXPECT_EQ(textes("ColCoursSalle"), (std::vector<std::string>{"A,", "B", ""}));
    const std::vector<std::string> matiere = textes("ColCoursMatiere");
    EXPECT_NE(matiere[0].find("MATHS"), std::string::npos);
    EXPECT_EQ(matiere[1], "");
    // Without the teachers and rooms printed, one line.
    Imprimer("ColCoursProf", false);
    Imprimer("ColCoursSalle", false);
    EXPECT_EQ(f.ConstruireLignes(20), 1u);
    // No room on the page: refused before any line.
    EXPECT_EQ(f.ConstruireLignes(0), 0u);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
    f.LibererLignes();
}

// The print's defaults, as a new base and the reset to defaults give them: its own column order and widths, which
// hold the teachers, the subject, the classes and the rooms within the printed width of an A4 page in portrait,
// whether or not the columns tab was opened.
TEST_F(ImpressionCoursTest, TheDefaultColumnsPrintTeachersSubjectClassesAndRoomsWithinThePage)
{
    CoursListe("MATHS");
    // The defaults are put in place before the form is constructed, so that it opens on them.
    ReinitialiserColonnesImpression();
    TFicheImpRessourceCoursListe f;
    f.show();
    // Lets Qt deliver the events still waiting after show(), so that the widths are settled before
    // the printable columns are counted.
    QCoreApplication::processEvents();
    std::vector<std::string> imprimables;
    // Column numbers start at 1. The text returned for a column is compared below with the column
    // names.
    for (int32_t i = 1; i <= f.ListeParametrable()->NombreColonnesImprimables(); ++i)
        imprimables.push_back(f.ListeParametrable()->TitreColonne(i));
    for (const char* colonne : {"ColCoursDuree", "ColCoursJourHeure", "ColCoursProf", "ColCoursMatiere", "ColCoursClasse",
                                "ColCoursSalle"})
        EXPECT_NE(std::find(imprimables.begin(), imprimables.end(), colonne), imprimables.end())
            << colonne << " : " << ::testing::PrintToString(imprimables) << ", zone " << f.ListeParametrable()->LargeurZone();
    EXPECT_LT(std::find(imprimables.begin(), imprimables.end(), "ColCoursProf"),
              std::find(imprimables.begin(), imprimables.end(), "ColCoursSalle"));
}

TEST_F(ImpressionCoursTest, CoursesOutOfTheDisplayedWeeksOrOfTheSelectionStayOut)
{
    const uint32_t c1 = CoursListe("M1");
    const uint32_t c2 = CoursListe("M2");
    const uint32_t c3 = CoursListe("M3");
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c3));
    // Takes M3 out of the displayed weeks though it stays extracted. Even the scope "all" then
    // gives two courses out of three.
    t->DansDomaine = 0;
    ASSERT_TRUE(XiModifier(t));
    TFicheImpRessourceCoursListe f;
    f.show();
    Tout(f);
    EXPECT_EQ(f.ConstruireLignes(20), 2u);
    TListeCardinaux& s = InfosGenre(GenreAffichage::Cours).Selection;
    ReinitialiserListeCardinaux(s);
    AjouterDansListeTrieeSansDoublon(c2, s);
    f.Imprimante()->SetRessourceTout(false);
    f.Imprimante()->SetRessourceSelection(true);
    // The selection holds M2 alone; M1 would pass the test on the weeks and is held back by the
    // scope.
    ASSERT_EQ(f.ConstruireLignes(20), 1u);
    std::string matiere;
    ASSERT_TRUE(f.TexteLigne(*f.Lignes().Ligne(1), "ColCoursMatiere", 1, matiere));
    EXPECT_NE(matiere.find("M2"), std::string::npos);
    (void)c1;
    f.LibererLignes();
}

// A calendar of eight periods (two legend lines) and one of a single period (one line): over the whole year
// the legend takes three lines after a blank one; the course's slots carry the colours of the periods it is
// taught in and their codes for black and white.
TEST_F(ImpressionCoursTest, ThePeriodsColumnEndsTheListWithTheCalendarsLegend)
{
    // The displayed weeks are widened to the whole year so that none of the periods falls outside
    // them.
    Installer(SemainesCourantes(), S::Toutes());
    ASSERT_TRUE(CreerCalendrier("Huit", 1, 1));
    const uint32_t huit = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerRelationsParDefautDuCalendrier(huit);
    // Eight periods of six weeks in a row: i = 0 gives weeks 1 to 6, i = 1 weeks 7 to 12, and i =
    // 7 weeks 43 to 48.
    for (int32_t i = 0; i < 8; ++i)
        ASSERT_TRUE(CreerPeriode("P" + std::to_string(i + 1) + " période", Semaines(1 + 6 * i, 6 + 6 * i), huit));
    ASSERT_TRUE(CreerCalendrier("Un", 0, 2));
    const uint32_t un = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerRelationsParDefautDuCalendrier(un);
    ASSERT_TRUE(CreerPeriode("T1", Semaines(1, 12), un));
    // The count is one above the eight periods created here, while the row further down carries
    // eight.
    ASSERT_EQ(NombrePeriodesCalendrier(huit), 9);
    // A legend line holds up to seven periods, so eight take two lines and the single one of the
    // other calendar a third.
    EXPECT_EQ(TFicheImpRessourceCoursListe::CalculerLegende(), 3u);

    const uint32_t c = CoursListe("MATHS");
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c));
    t->Calendrier = huit;
    // Weeks 1 to 12 cover P1 and P2 exactly, which is why the first two slots are coloured and the
    // third is white.
    t->DomainePotentiel = Semaines(1, 12); // the first two periods
    ASSERT_TRUE(XiModifier(t));
    TFicheImpRessourceCoursListe f;
    f.show();
    Tout(f);
    Imprimer("ColCoursPeriodes", true);
    // One line for the course, a blank one and three of legend: 1 + 1 + 3 = 5, well within a page
    // of 30.
    ASSERT_EQ(f.ConstruireLignes(30), 5u);
    // Sorte tells the lines apart: 0 for the first line of a course, -1 for a blank one, and 1, 2,
    // 3 for the legend lines in their order.
    const std::vector<int32_t> sortes = {0, -1, 1, 2, 3};
    for (uint32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(int32_t(f.Lignes().Ligne(i)->Sorte), sortes[i - 1]) << i;
    const TLigneImpCours premiere = *f.Lignes().Ligne(1);
    ASSERT_EQ(int(premiere.NombrePeriodes), 8);
    const auto couleur = [&](size_t i) { return uint32_t(premiere.CouleursPeriodes[i]); };
    EXPECT_NE(couleur(0), uint32_t(clWhite));
    EXPECT_NE(couleur(1), uint32_t(clWhite));
    EXPECT_EQ(couleur(2), uint32_t(clWhite));
    // The length is given explicitly, so exactly two characters are read whether or not a
    // terminator follows them.
    EXPECT_EQ(std::string(premiere.CodesPeriodes[0], 2), "P1");
    // The legend's lines: the first calendar's seven periods, its eighth, then the other calendar's one.
    struct Legende {
        uint32_t Calendrier;
        uint8_t Premiere, Nombre;
    };
    // Premiere counts from 0 inside its calendar: the first line covers 0 to 6 and the second
    // starts at 7 with one period.
    const Legende legendes[] = {{huit, 0, 7}, {huit, 7, 1}, {un, 0, 1}};
    for (uint32_t i = 0; i < 3; ++i) {
        // The legend starts at row 3, after the course and the blank line.
        const TLigneImpCours& l = *f.Lignes().Ligne(3 + i);
        EXPECT_EQ(uint32_t(l.Calendrier), legendes[i].Calendrier) << i;
        EXPECT_EQ(int(l.PremierePeriodeLegende), int(legendes[i].Premiere)) << i;
        EXPECT_EQ(int(l.NombrePeriodesLegende), int(legendes[i].Nombre)) << i;
    }
    f.LibererLignes();

    // Printed, the legend names every period of both calendars.
    DossierTemporaire dossier{"vok-legende-cours"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Answers the request for a file name with a path in the temporary folder. The hook, the
    // driver and the folder are local objects that must live until the PDF has been read.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("legende.pdf"); }};
    // Button 2 prints. The rows were released above, so the print has to build its own.
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string texte = SortieDeCommande("pdftotext '" + (dossier / "legende.pdf").string() + "' -");
    // The names cover both ends of the first legend line, the second line and the other calendar.
    for (const char* periode : {"P1 période", "P7 période", "P8 période", "T1"})
        EXPECT_NE(texte.find(periode), std::string::npos) << periode << texte;
}

// The last change as the course list writes it: today's with the word for today and the time, another day's
// as a date.
TEST_F(ImpressionCoursTest, TheLastChangeOfTodayIsSaidSo)
{
    // Dates are counted in days, so 0.25 is six in the morning. Starting from the date without its
    // time keeps the value on today whatever the hour of the run.
    const double aujourdhui = DateOf(Now()) + 0.25;
    const uint32_t c1 = CoursListe("M1");
    const uint32_t c2 = CoursListe("M2");
    TCours* t = TableCoursCourante();
    for (const auto& [c, date] : {std::pair{c1, aujourdhui}, std::pair{c2, aujourdhui - 10}}) {
        ASSERT_TRUE(XiLireArticle(t, c));
        t->DerniereModif = date;
        ASSERT_TRUE(XiModifier(t));
    }
    TFicheImpRessourceCoursListe f;
    f.show();
    Tout(f);
    ASSERT_EQ(f.ConstruireLignes(20), 2u);
    std::vector<std::string> dates;
    for (uint32_t i = 1; i <= 2; ++i) {
        std::string texte;
        // Works on a copy of the row, as TexteLigne may read other records meanwhile.
        ASSERT_TRUE(f.TexteLigne(TLigneImpCours(*f.Lignes().Ligne(i)), "ColDateDerniereModifCours", 1, texte));
        dates.push_back(texte);
    }
    const std::string mot = TraduireCle("FicCoursAjourdhui");
    // The order of the two rows is not assumed: exactly one of the texts must hold the word for
    // today. The next check picks the other one and wants it not empty.
    EXPECT_EQ(int(dates[0].find(mot) != std::string::npos) + int(dates[1].find(mot) != std::string::npos), 1)
        << dates[0] << " / " << dates[1];
    EXPECT_NE(dates[0].find(mot) == std::string::npos ? dates[0] : dates[1], "");
    f.LibererLignes();
}

TEST_F(ImpressionCoursTest, NoCourseIsRefused)
{
    EXPECT_EQ(TFicheImpRessourceCoursListe().Texte, TraduireCle("WinImpressionAucuneDonneeNaEteSaisie"));
}

// Forty courses of two to three lines printed to PDF: as many pages as the headless lines fill, and each
// course on one page only.
TEST_F(ImpressionCoursTest, FortyCoursesPrintedWholeOnTheirPages)
{
    std::vector<std::string> matieres;
    for (int32_t i = 0; i < 40; ++i) {
        // Starting at 100 gives the forty names the same length, so none is contained in another
        // and a text search cannot mistake MAT1 for MAT10.
        const std::string m = "MAT" + std::to_string(100 + i);
        const uint32_t c = CoursListe(m);
        matieres.push_back(m);
        Relation(c, G::Professeur, Professeur("PROF" + std::to_string(100 + i)));
        Relation(c, G::Professeur, Professeur("AIDE" + std::to_string(100 + i)));
        // Two teachers give two lines at least. Room B is common to the forty courses, A goes to
        // the even ones and S1 to one in three, so i = 0, 6, 12 and so on have three rooms and
        // three lines, the others two.
        if (i % 2 == 0)
            Relation(c, G::Salle, sa);
        Relation(c, G::Salle, sb);
        if (i % 3 == 0)
            Relation(c, G::Salle, s1);
    }
    DossierTemporaire dossier{"vok-liste-cours"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("cours.pdf"); }};
    TFicheImpRessourceCoursListe f;
    f.show();
    Tout(f);
    for (const char* col : {"ColCoursProf", "ColCoursSalle", "ColCoursMatiere"})
        Imprimer(col, true);
    ASSERT_TRUE(f.CliquerBouton(2));
    // The capacity is known once the report has been laid out, hence after the print. Above 3,
    // even the tallest course fits on a page.
    const uint32_t n = f.Rapport().LignesParPage;
    ASSERT_GT(n, 3u);
    // Builds the rows once more with the capacity of the print, to get their number with the
    // blanks that push a course to the next page.
    const uint32_t lignes = f.ConstruireLignes(n);
    f.LibererLignes();
    // Division rounded up: with n = 40, 81 lines would take (81 + 39) / 40 = 3 pages.
    const uint32_t pages = (lignes + n - 1) / n;
    // On a single page no course could be split and the check at the end would prove nothing.
    ASSERT_GT(pages, 1u);
    const std::string pdf = (dossier / "cours.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    // Compares with the spacing that pdfinfo writes. The line break after the number keeps 2 from
    // matching 20.
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    std::vector<std::string> textes;
    // Extracts the text page by page, first and last page being the same, so that each subject can
    // be placed on a page.
    for (uint32_t p = 1; p <= pages; ++p)
        textes.push_back(SortieDeCommande("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" +
                                          pdf + "' -"));
    for (const std::string& m : matieres) {
        int32_t trouvees = 0;
        // Counts the pages that hold the subject, not its occurrences; 0 would mean a lost course.
        for (const std::string& t : textes)
            trouvees += t.find(m) != std::string::npos ? 1 : 0;
        EXPECT_EQ(trouvees, 1) << m;
    }
    EXPECT_EQ(messages.Nombre(), 0u);
}

} // namespace impressions_groupes_salles_cours_test
