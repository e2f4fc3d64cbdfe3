/*
 * Checks the printed lists of teachers, classes, students and subjects, and two further teacher
 * lists that have their own columns. The common path is to open the form, set the scope on its
 * printer panel, build the rows, read them by column name and release them; a shared helper goes
 * on to a real PDF and compares its pages and texts. Several tests replace hooks to count sorts,
 * catch wait messages or look at the rows while a preview is up. The records, selections, filters
 * and column definitions are global state, so the fixture sets them before a test and puts them
 * back after it.
 */
#include "printing/lists/ui/FicImpRessourceClasseListe.h"
#include "printing/lists/ui/FicImpRessourceEleveListe.h"
#include "printing/lists/ui/FicImpRessourceProfesseurListe.h"
#include "printing/lists/ui/FicImpStructureMatiereListe.h"
#include "printing/lists/ui/FicImpVSProfesseurListe.h"

#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/EleveDeTest.h"
#include "support/TablesDeTest.h"
#include "support/ui/ImprimanteFactice.h"

#include "printing/lists/ui/CellulesDeFiche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace impressions_listes_test {

using namespace vok::test;

// Gives the work record of the teachers table. It shows the teacher last read or created, so the
// tests read a teacher by number before touching a field.
TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }

// Three teachers (MARTIN works by half-days), classes 6A, 5B (parts G1, G2) and 5A, three students: DUPONT and
// MARTIN in 6A, PETIT without class. Everything extracted.
class ImpressionsListesTest : public TablesDeTest {
protected:
    ImpressionsListesTest() : TablesDeTest(29, {}) {}

    // Columns and sorts are rebuilt before the records are made, so that a test starts from the
    // default definitions and not from what another one has changed.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        CreerTableColonnes(true);
        ConstruireTableColonnes();
        ReinitialiserTris();
        DeploiementClasses = false;
        LibererSelectionsParGenre();
        // The creation order differs from the alphabetical one, so a sorted print can be told from
        // an unsorted one. Here profs[0] is MARTIN, profs[1] BERNARD and profs[2] DURAND.
        for (const char* nom : {"MARTIN", "BERNARD", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            profs.push_back(XiNumeroCourant(Prof()));
            // Works on the current teacher, which is the one just created.
            ASSERT_TRUE(ExtraireProfesseurCourant(true));
        }
        // The loop leaves DURAND current, so MARTIN is read again before the half-day mark is set.
        ASSERT_TRUE(XiLireArticle(Prof(), profs[0]));
        Prof()->TravailEnDemiJournee = 1;
        ASSERT_TRUE(XiModifier(Prof()));
        // Gives classes[0] = 6A, classes[1] = 5B and classes[2] = 5A; sorted, they come out as 5A,
        // 5B, 6A.
        for (const char* nom : {"6A", "5B", "5A"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
            ASSERT_TRUE(FixerClasseCouranteExtraite(true));
        }
        // The two parts need a partition of 5B to belong to, so it is created first and its number
        // taken while it is current.
        ASSERT_TRUE(CreerPartition("Groupes", classes[1], 0));
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        for (const char* nom : {"G1", "G2"}) {
            ASSERT_TRUE(CreerPartieDeClasse(nom, classes[1], partition, false));
            parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
        }
        dupont = Eleve("DUPONT", "Paul", classes[0]);
        martin = Eleve("MARTIN", "Zoé", classes[0]);
        // Class 0 means no class, the case that prints the name in red.
        petit = Eleve("PETIT", "Luc", 0);
        // With genre 1 and value 0 the student list has no filter to describe, so its page title
        // stays plain.
        FixerGenreFiltreEleves(1);
        FixerRessourceFiltreEleves(0);
    }
    // Frees the contents and selections a test may have left, then puts the switches, filters,
    // columns and sorts back before the base class is torn down.
    void TearDown() override
    {
        LibererContenuEleves();
        LibererSelectionsParGenre();
        DeploiementClasses = false;
        InfosBase().GestionEleves = false;
        FixerGenreFiltreEleves(0);
        FixerRessourceFiltreEleves(0);
        CreerTableColonnes(true);
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }

    // The date is the one from which the student list works out who is of age; 0 is used where a
    // test does not look at it.
    static uint32_t Eleve(const std::string& nom, const std::string& prenom, uint32_t classe, double date = 0)
    {
        return AjouterEleveDeTest(nom, prenom, classe, date);
    }
    // Replaces the selection of a genre: the shared list is emptied, then filled in sorted order
    // without doubles. The tests pass genre 2 for teachers and 3 for classes.
    static void Selectionner(uint8_t genre, const std::vector<uint32_t>& elements)
    {
        TListeCardinaux& s = InfosGenre(genre).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t e : elements)
            AjouterDansListeTrieeSansDoublon(e, s);
    }

    MessagesEnregistres messages;
    // Numbers in creation order; the tests pick records by these positions, so the loops in SetUp
    // and the indexes in the tests go together.
    std::vector<uint32_t> profs, classes, parties;
    uint32_t dupont = 0, martin = 0, petit = 0;
};

TEST_F(ImpressionsListesTest, EachFormIsTheFactorysEntryForItsDefinitionsClass)
{
    for (const char* classe :
         {"TFicheImpRessourceProfesseurListe", "TFicheImpRessourceClasseListe", "TFicheImpRessourceEleveListe",
          "TFicheImpRessourceGroupeListe", "TFicheImpRessourceSalleListe", "TFicheImpRessourceCoursListe",
          "TFicheImpStructureMatiereListe", "TFicheImpStructureProfesseurListe"}) {
        bool definie = false;
        // Several definitions may name the same class, so the loop goes through them all, and each
        // one found must be printable.
        for (const auto& [cle, d] : DefinitionsImpression().Definitions())
            if (d->ClasseFiche == classe) {
                definie = true;
                EXPECT_TRUE(DefinitionsImpression().Imprimable(cle)) << cle;
            }
        // Tells apart two failures: a class that no definition names, and one named there but not
        // entered in the factory.
        EXPECT_TRUE(definie) << classe;
        EXPECT_TRUE(FabriqueImpressionInscrite(classe)) << classe;
    }
}

TEST_F(ImpressionsListesTest, TeacherRowsCopyTheListsTextsWithTheHalfDayMarkAndTheCouncils)
{
    // The councils are not built yet: two of MARTIN's, one marked.
    Installer(CrochetsDeLaListeProfesseurs().Conseils, [this](uint32_t p, uint32_t& total, uint32_t& marques) {
        total = p == profs[0] ? 2 : 0;
        marques = p == profs[0] ? 1 : 0;
        return p == profs[0];
    });
    TFicheImpRessourceProfesseurListe f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    ASSERT_EQ(f.ConstruireLignes(), 3u);
    // Sorted order, so MARTIN, created first, is row 3. The later checks count on that position.
    EXPECT_EQ(Textes(f, "ColProfNom"), (std::vector<std::string>{"BERNARD", "DURAND", "MARTIN"}));
    EXPECT_EQ(Textes(f, "ColProfCns"), (std::vector<std::string>{"", "", "2 ( 1 )"}));
    EXPECT_EQ(uint32_t(f.Lignes().Ligne(3)->NombreConseils), 2u);
    EXPECT_EQ(Textes(f, "ColProfTravDemi"), (std::vector<std::string>{"", "", ""})) << "a picture in colour";
    // The maximum of extra hours as the list window writes it.
    {
        // Builds the content of the list window separately and compares the same cell in both, so
        // the test does not fix the text itself. The content is owned here and freed at the end of
        // the block.
        TypeContenuListeProfesseurs contenu;
        RemplirContenuListeProfesseurs(contenu, 2, SourceProfesseurs::Tous);
        EXPECT_EQ(Textes(f, "ColProfHSMax")[2], TexteCelluleProfesseurALaPosition(contenu, 3, 29));
        LibererContenuListeProfesseurs(contenu);
    }
    // Ranks follow the content's order; a column without a routine prints nothing.
    EXPECT_EQ(uint32_t(f.Lignes().Ligne(1)->Rang), 1u);
    TCelluleListeImp c;
    // For a column without a routine, Cellule returns false and RoutineColonne gives null, so
    // nothing is drawn for it.
    EXPECT_FALSE(f.Cellule(*f.Lignes().Ligne(1), "ColProfJEG", c));
    EXPECT_FALSE(f.RoutineColonne("ColProfJEG"));
    EXPECT_TRUE(f.RoutineColonne("ColProfNom"));
    f.LibererLignes();
    // After the release the row table itself is gone, not just emptied.
    EXPECT_FALSE(f.Lignes().Existe());

    // In black and white, the half-day work is an "X", read while the preview shows the rows.
    vok::test::ImprimantesFactices imprimantes;
    std::vector<std::string> marques;
    // The preview builds rows and drops them before CliquerBouton returns, so their texts are
    // copied from inside the hook. Read after the click, there would be nothing left.
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(
        CrochetsDuRapportListe().Apercu, [&](TQRVCLReport&) { marques = Textes(f, "ColProfTravDemi"); });
    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    // Button 1 opens the preview and returns false here, while button 2, used for the PDF, returns
    // true.
    EXPECT_FALSE(f.CliquerBouton(1));
    EXPECT_EQ(marques, (std::vector<std::string>{"", "", "X"}));
    EXPECT_FALSE(f.Lignes().Existe());
}

// The print sorts its content as the teacher list sorts, behind the wait message, and the list's own rows
// are sorted again afterwards; the absence half-days are counted again, not read as stored.
TEST_F(ImpressionsListesTest, TeacherPrintSortsBehindTheWaitMessageAndRecountsAbsences)
{
    std::vector<std::string> attentes;
    // Records the message and then runs the work it was given. Without the call to f the work
    // behind the wait message would not be done.
    Installer(CrochetsDeLaPatience().Executer, [&](const std::string& message, const std::function<void()>& f) {
        attentes.push_back(message);
        f();
    });
    int32_t actualisations = 0;
    // Counts how often the displays are asked to refresh.
    Installer(CrochetsDuTriListes().ActualiserAffichages, [&] { ++actualisations; });
    Installer(CrochetsDuTriListes().GenreListeCourant, [] { return uint8_t(0); });
    ASSERT_TRUE(XiLireArticle(Prof(), profs[0]));
    // A stale value written straight into the record. The build must replace it, both in the
    // printed cell and in the stored teacher.
    Prof()->DemiJourneesAbsence = 9; // left from before: no absence gives it
    ASSERT_TRUE(XiModifier(Prof()));
    // Marks a sort of the teacher list as pending; the build is expected to settle it and clear
    // the mark.
    EtatTriListes().TriProfesseursEnAttente = true;
    TFicheImpRessourceProfesseurListe f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    // Cleared after show(), so that what is counted next comes from the build and not from the
    // opening of the form.
    attentes.clear();
    actualisations = 0;
    ASSERT_EQ(f.ConstruireLignes(), 3u);
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("WinTriEnCours")});
    EXPECT_EQ(actualisations, 1);
    EXPECT_FALSE(EtatTriListes().TriProfesseursEnAttente);
    // The content used for the print is handed back once the rows are copied, so the global
    // pointer is null while the rows still exist.
    EXPECT_EQ(ContenuImpressionProfesseurs, nullptr);
    EXPECT_NE(Textes(f, "ColProfAbs")[2], "9");
    // The teacher is read again because the build has moved the work record.
    ASSERT_TRUE(XiLireArticle(Prof(), profs[0]));
    EXPECT_EQ(uint32_t(Prof()->DemiJourneesAbsence), 0u);
    f.LibererLignes();
    // The second message comes from LibererLignes, which has the list's own rows sorted again
    // after the print.
    EXPECT_EQ(attentes, (std::vector<std::string>{TraduireCle("WinTriEnCours"), TraduireCle("WinTriEnCours")}));
}

TEST_F(ImpressionsListesTest, TheTeacherPrintsResourceChoiceAndItsRefusal)
{
    // BERNARD is the selection and DURAND leaves the extraction, so the three scopes give three
    // different lists: three names, then two, then one.
    Selectionner(2, {profs[1]});
    ASSERT_TRUE(ExtraireProfesseur(profs[2], false));
    TFicheImpRessourceProfesseurListe f;
    f.show();
    struct Cas {
        bool Tout, Extraction;
        std::vector<std::string> Noms;
    };
    for (const Cas& c : {Cas{true, false, {"BERNARD", "DURAND", "MARTIN"}}, Cas{false, true, {"BERNARD", "MARTIN"}},
                         Cas{false, false, {"BERNARD"}}}) {
        f.Imprimante()->SetRessourceTout(c.Tout);
        f.Imprimante()->SetRessourceExtraction(c.Extraction);
        // Derived from the other two flags, so exactly one scope is on in each case.
        f.Imprimante()->SetRessourceSelection(!c.Tout && !c.Extraction);
        f.ConstruireLignes();
        // The cases print their scope as two digits on failure: 10 for all, 01 for the extraction,
        // 00 for the selection.
        EXPECT_EQ(Textes(f, "ColProfNom"), c.Noms) << c.Tout << c.Extraction;
        f.LibererLignes();
    }
    // Only the placeholder and the not-designated teacher: nothing to print.
    for (uint32_t p : profs)
        ASSERT_TRUE(XiLireArticle(Prof(), p) && XiSupprimer(Prof()));
    EXPECT_EQ(TFicheImpRessourceProfesseurListe().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(ImpressionsListesTest, ColProfHSMaxIsChoosableOnlyWithTheRepartitionTab)
{
    for (bool onglet : {true, false}) {
        // The preference is set before the form is built, because the form settles at its opening
        // which columns can be chosen.
        PreferencesUtilisateur().AfficherOngletRepartition = onglet;
        TFicheImpRessourceProfesseurListe f;
        f.show();
        // The search moves the current record of the column table, and the next lines read the
        // definition found from that same table. The guard spans both.
        XiPositionGuard garde(TableColonnes());
        ASSERT_TRUE(ChercherDefinitionColonne(f.Gestionnaire()->GroupeTravail(), GenreImpressionColonnes::Professeurs,
                                              "ColProfHSMax"));
        EXPECT_EQ((TableColonnes()->Options & OptionsColonne::Proposee) != 0, onglet);
    }
    // Put back by hand, as TearDown does not touch this preference.
    PreferencesUtilisateur().AfficherOngletRepartition = false;
}

TEST_F(ImpressionsListesTest, ClassRowsByScopeWithPartsHeadCountsAndTop)
{
    struct Cas {
        bool Selection, Extraction;
        uint16_t Options;
    };
    // The low bits are those of the group list, 0x41, 0x28 and 0x24 for the selection, the
    // extraction and the whole list; the bit they share is 0x100 here.
    for (const Cas& c : {Cas{true, false, 0x141}, Cas{false, true, 0x128}, Cas{false, false, 0x124}})
        EXPECT_EQ(TFicheImpRessourceClasseListe::OptionsContenu(c.Selection, c.Extraction), c.Options);

    // Both switches are set before the form is built, the first to unfold the classes into their
    // parts, the second to choose the head count columns. TearDown clears them.
    DeploiementClasses = true;
    InfosBase().GestionEleves = true;
    TFicheImpRessourceClasseListe f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    // Three classes and the two parts of 5B, which stand right after their class.
    ASSERT_EQ(f.ConstruireLignes(), 5u);
    EXPECT_EQ(Textes(f, "ColClasseNom"), (std::vector<std::string>{"5A", "5B", "G1", "G2", "6A"}));
    // Managed students: the entered and the computed head counts, never the plain one.
    TCelluleListeImp c;
    // While students are managed, the plain head count has neither a cell nor a routine.
    EXPECT_FALSE(f.Cellule(*f.Lignes().Ligne(1), "ColClasseEff", c));
    EXPECT_FALSE(f.RoutineColonne("ColClasseEff"));
    EXPECT_TRUE(f.RoutineColonne("ColClasseEffSaisi"));
    EXPECT_EQ(Textes(f, "ColClasseEffSaisi"), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    // Index 4 is 6A, the class that holds DUPONT and MARTIN.
    EXPECT_FALSE(Textes(f, "ColClasseEffCalcule")[4].empty());
    // A part without gaps prints nothing, where the list window shows "+0".
    EXPECT_EQ(Textes(f, "ColClasseTrouGlobal")[2], "");
    EXPECT_EQ(Textes(f, "ColClasseTrouCumul")[2], "");
    EXPECT_EQ(Textes(f, "ColClasseTOP")[2], "") << "a part has no TOP";
    EXPECT_EQ(f.Lignes().Ligne(3)->Sorte, 3);
    f.LibererLignes();

    // The TOP in red over 100, so always for "XXX"; a part's figures after "+".
    struct CasTop {
        double Valeur;
        const char* Texte;
        TColor Couleur;
    };
    // The limit is strict: 120 is red and 100 still black. 2147483647, the largest 32-bit signed
    // value, goes with the text "XXX" and is red by the same comparison.
    for (const CasTop& t : {CasTop{2147483647.0, "XXX", clRed}, CasTop{120, "120%", clRed}, CasTop{100, "100%", clBlack}}) {
        // A row made by hand and zeroed, so that the cell depends on nothing but the three fields
        // set here. Sorte 2 makes it a class, since a part prints no TOP.
        TLigneImpClasse l{};
        l.Sorte = 2;
        l.ValeurTOP = t.Valeur;
        Ecrire(l.TOP, t.Texte);
        TCelluleListeImp cellule;
        ASSERT_TRUE(f.Cellule(l, "ColClasseTOP", cellule));
        EXPECT_EQ(cellule.Texte, t.Texte);
        EXPECT_EQ(cellule.Couleur, t.Couleur) << t.Texte;
    }

    // A selection of two classes and a part prints the two classes only.
    Selectionner(3, {classes[0], classes[2], CodeClasse(classes[1], parties[0])});
    f.Imprimante()->SetRessourceTout(false);
    f.Imprimante()->SetRessourceExtraction(false);
    f.Imprimante()->SetRessourceSelection(true);
    f.ConstruireLignes();
    // 5B does not come in through its selected part either.
    EXPECT_EQ(Textes(f, "ColClasseNom"), (std::vector<std::string>{"5A", "6A"}));
}

TEST_F(ImpressionsListesTest, ClassMainTeachersStandTwoBlanksApart)
{
    auto* c = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(c, classes[0]));
    c->ProfPrincipal = profs[0];
    // BERNARD is the second main teacher, so he must stand after the separator.
    c->ProfPrincipal2 = profs[1];
    ASSERT_TRUE(XiModifier(c));
    TFicheImpRessourceClasseListe f;
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    // Three rows and not five, as DeploiementClasses is off in this test.
    ASSERT_EQ(f.ConstruireLignes(), 3u);
    const std::vector<std::string> noms = Textes(f, "ColClasseNom");
    const std::vector<std::string> principaux = Textes(f, "ColClasseProfPrincipal");
    // The row of 6A is found by name; the ASSERT on the next line keeps an absent name from being
    // used as an index past the end.
    const size_t i = size_t(std::find(noms.begin(), noms.end(), "6A") - noms.begin());
    ASSERT_LT(i, noms.size());
    const std::string& t = principaux[i];
    // A comma and two blanks part the two names. BERNARD is searched from that position on, which
    // proves the order as well as the presence.
    const size_t separateur = t.find(",  ");
    ASSERT_NE(separateur, std::string::npos) << t;
    EXPECT_NE(t.find("MARTIN"), std::string::npos);
    EXPECT_NE(t.find("BERNARD", separateur), std::string::npos) << t;
    // The next row, wrapping round at three: 6A is at 2, so this looks at 0, a class without main
    // teacher.
    EXPECT_EQ(principaux[(i + 1) % 3], "");
}

TEST_F(ImpressionsListesTest, OnlyThePlaceholderClassIsRefused)
{
    EXPECT_TRUE(TFicheImpRessourceClasseListe().Texte.empty());
    // The parts are deleted before their class, so at no moment does a part refer to a class that
    // is gone.
    for (uint32_t p : parties)
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartieDeClasse), p) && XiSupprimer(cadre::Handle(TablePartieDeClasse)));
    void* c = cadre::Handle(TableClasse);
    for (uint32_t n : classes)
        ASSERT_TRUE(XiLireArticle(c, n) && XiSupprimer(c));
    EXPECT_EQ(TFicheImpRessourceClasseListe().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(ImpressionsListesTest, StudentRowsAdultEdgesRedNameWithoutClassAndTheWindowsRowsKept)
{
    // Taken once, so that both birth dates are measured from the same instant.
    const double maintenant = Now();
    // A quarter of an hour short of 6575 days, and 6576 days.
    const uint32_t jeune = Eleve("AUBERT", "Léa", classes[2], maintenant - 6575 + 0.01);
    const uint32_t majeur = Eleve("BLANC", "Tom", classes[2], maintenant - 6576);
    // Gives the student window a content of one row, which the print must leave as it is although
    // it lists five students itself.
    RemplirContenuElevesDe({dupont}, 1, 2); // the student list window's rows
    TFicheImpRessourceEleveListe f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    // Tested with isVisibleTo, which says whether the box would show with its form, whatever the
    // state of the form on the screen.
    EXPECT_FALSE(f.GroupBoxOptions()->isVisibleTo(&f));
    f.Imprimante()->SetRessourceTout(true);
    ASSERT_EQ(f.ConstruireLignes(), 5u);
    EXPECT_EQ(Textes(f, "ColEleveNom"), (std::vector<std::string>{"AUBERT", "BLANC", "DUPONT", "MARTIN", "PETIT"}));
    EXPECT_EQ(Textes(f, "ColEleveMajeur"),
              (std::vector<std::string>{"", TraduireCle("WinAffEleveMajeur"), "", "", ""}));
    const std::vector<TCelluleListeImp> noms = Colonne(f, "ColEleveNom");
    // PETIT, last in the order, has no class and is red; MARTIN, just before, has one and stays
    // black.
    EXPECT_EQ(noms[4].Couleur, clRed);
    EXPECT_EQ(noms[3].Couleur, clBlack);
    EXPECT_EQ(Textes(f, "ColEleveClasse")[0], "5A");
    for (uint32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(uint32_t(f.Lignes().Ligne(i)->Rang), i);
    TCelluleListeImp c;
    EXPECT_FALSE(f.Cellule(*f.Lignes().Ligne(1), "ColEleveOption1", c));
    // The window's rows still hold DUPONT alone after the print has built its own.
    EXPECT_EQ(ElevesDesLignes(), std::vector<uint32_t>{dupont});
    (void)jeune;
    (void)majeur;
}

TEST_F(ImpressionsListesTest, StudentPageTitleNamesTheFilterWithoutPeriod)
{
    const std::string titre = TraduireCle("FicImpRessourceEleveListeListeDesEleves");
    FixerGenreFiltreEleves(1);
    // Read after the genre is set, since the list of filter resources belongs to the current
    // genre.
    const std::vector<uint32_t> filtre = LignesRessourcesFiltreEleves().Ressources;
    ASSERT_EQ(filtre.size(), 3u);
    const std::string troisieme = NomClasse(filtre[2]);
    struct Cas {
        uint8_t Genre;
        int32_t Valeur;
        std::string Description;
    };
    // For genre 1 the classes start at value 3, after the special entries, so value 5 is filtre[5
    // - 3], the third class. Value 0 has no description and 2 stands for the students without
    // class.
    const std::vector<Cas> cas = {
        {1, 0, ""},
        {1, 2, TraduireCle("FicImpRessourceEleveListeSansClasse")},
        // The third class of the student list's filter list.
        {1, 5, TraduireCle("FicImpRessourceEleveListeDeLaClasse") + " " + troisieme},
        {3, 1, TraduireCle("FicImpRessourceEleveListeAppartenantANiveau")},
        {0, 4, ""},
    };
    for (const Cas& c : cas) {
        FixerGenreFiltreEleves(c.Genre);
        FixerRessourceFiltreEleves(c.Valeur);
        EXPECT_EQ(TFicheImpRessourceEleveListe::DescriptionFiltre(), c.Description) << int(c.Genre) << c.Valeur;
    }
    FixerGenreFiltreEleves(1);
    FixerRessourceFiltreEleves(5);
    TFicheImpRessourceEleveListe f;
    f.show();
    // Title, description and class name are joined by single blanks. The filter is set before
    // show(), so the title is right as soon as the form opens.
    EXPECT_EQ(f.Imprimante()->A_TitrePage(), titre + " " + TraduireCle("FicImpRessourceEleveListeDeLaClasse") + " " + troisieme);
    // The student list has no period to name, so this function must hand the title back unchanged.
    EXPECT_EQ(f.TitrePageAvecPeriode("Liste"), "Liste");
}

// The close used to leave the keys of an older opening in the set.
TEST_F(ImpressionsListesTest, StudentFormsCloseWritesOnlyThePanelsOptions)
{
    // The set belongs to the test and the form gets a pointer to it, so it has to outlive the
    // form; the inner block sees to that.
    TProprietes options;
    // A key that the form does not know, left as if by an earlier opening. Closing must drop it
    // rather than add to it.
    options.Ajouter("Ancienne", ValeurBooleen(true));
    {
        TFicheImpRessourceEleveListe f;
        f.OptionsDefinition = &options;
        f.show();
        f.close();
    }
    EXPECT_FALSE(options.Existe("Ancienne"));
    EXPECT_FALSE(options.Existe("PeriodeDansLeTitre"));
    // The panel's key must be there, or an emptied set would pass the two checks above.
    EXPECT_TRUE(options.Existe("OptionsTQxSkinImprimante"));
}

TEST_F(ImpressionsListesTest, NoStudentIsRefused)
{
    auto* e = cadre::Article<TEleve>(TableEleve);
    for (uint32_t n : {dupont, martin, petit})
        ASSERT_TRUE(XiLireArticle(e, n) && XiSupprimer(e));
    EXPECT_EQ(TFicheImpRessourceEleveListe().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// Printed to the PDF destination: the titles of the printed columns on every page, every row's name, as many
// pages as the report's capacity says.
template <class TFiche>
void VerifierPdf(TFiche& f, const std::vector<std::string>& noms)
{
    // The folder, the PDF driver and the file name hook are in place before the form is shown and
    // last until the file has been read. Tests may hand in a form shown before.
    DossierTemporaire dossier{"vok-listes-ressources"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("liste.pdf"); }};
    f.show();
    f.Imprimante()->SetRessourceTout(true);
    std::vector<std::string> titres;
    {
        XiPositionGuard garde(TableColonnes());
        // Keeps the titles of the columns that will really be drawn. The order of the conditions
        // matters: the search makes the definition current, and the routine and the title are then
        // taken from that record.
        for (int32_t i = 1; i <= f.ListeParametrable()->NombreColonnesImprimables(); ++i)
            if (ChercherDefinitionColonne(f.Gestionnaire()->GroupeTravail(), f.Parametres().GenreImpression,
                                          f.ListeParametrable()->TitreColonne(i)) &&
                f.RoutineColonne(NomColonne(*TableColonnes())))
                titres.push_back(TitreCourtColonne(*TableColonnes()));
    }
    ASSERT_FALSE(titres.empty());
    // An ASSERT that fails here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(f.CliquerBouton(2));
    // Read after the print, when the report has worked out how many rows fit on a page.
    const uint32_t capacite = f.Rapport().LignesParPage;
    ASSERT_GT(capacite, 0u);
    // Rounded up, with noms.size() taken as the number of rows: 73 names at 40 a page give (73 +
    // 39) / 40 = 2 pages.
    const uint32_t pages = (uint32_t(noms.size()) + capacite - 1) / capacite;
    const std::string pdf = (dossier / "liste.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    // The line break closes the number, so that 1 page is not found in a count of 1 followed by
    // more digits.
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    std::string tout;
    for (uint32_t n = 1; n <= pages; ++n) {
        const std::string texte =
            SortieDeCommande("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf + "' -");
        // The titles, long or short (a picture for some): one of them is in every page's heading.
        EXPECT_TRUE(std::any_of(titres.begin(), titres.end(),
                                [&](const std::string& t) { return texte.find(t.substr(0, 3)) != std::string::npos; }))
            << n << texte;
        tout += texte;
    }
    // Names are looked for in the joined text of the pages, since the page a row lands on depends
    // on the capacity.
    for (const std::string& nom : noms)
        EXPECT_NE(tout.find(nom), std::string::npos) << nom;
}

TEST_F(ImpressionsListesTest, EachListPrintsToThePdfDestination)
{
    std::vector<std::string> professeurs = {"BERNARD", "DURAND", "MARTIN"};
    // Adds 70 teachers to the three of the fixture, so that the list is long enough for a page
    // break. The numbers start at 100 and keep the names in the order of their creation.
    for (int32_t i = 0; i < 70; ++i) {
        const std::string nom = "PROF" + std::to_string(100 + i);
        ASSERT_TRUE(CreerProfesseur(nom, "Jean"));
        professeurs.push_back(nom);
    }
    {
        // Each form lives in its own block and is destroyed before the next opens, as the lists
        // share global contents and column definitions.
        TFicheImpRessourceProfesseurListe f;
        VerifierPdf(f, professeurs);
    }
    {
        TFicheImpRessourceClasseListe f;
        // The parts of 5B are not expected: DeploiementClasses is off.
        VerifierPdf(f, {"5A", "5B", "6A"});
    }
    {
        TFicheImpRessourceEleveListe f;
        VerifierPdf(f, {"DUPONT", "MARTIN", "PETIT"});
    }
    // The fixture makes no subject, and without one this form would refuse to print.
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
    {
        TFicheImpStructureMatiereListe f;
        // Four texts for two rows, the code and the label of each subject. The page count worked
        // out in the helper still holds because both numbers fit on one page.
        VerifierPdf(f, {"MATHS", "Mathématiques", "FRANC", "Français"});
    }
    EXPECT_EQ(messages.Nombre(), 0u);
}

// ---- the services workgroup's teacher list ----

class ImpressionVSProfesseursTest : public ImpressionsListesTest {
protected:
    // The context is installed after the base SetUp and before a form is built, since the form
    // takes its workgroup from it. GroupeTravail() then gives 4, the number under which the column
    // definitions are searched below.
    void SetUp() override
    {
        ImpressionsListesTest::SetUp();
        // The list of the services workgroup.
        Installer(CrochetsDesColonnes().ContexteCourant, [] { return uint8_t(4); });
    }
    // Takes hours and stores them as fractions of a day, hence the division by 24.
    static void Heures(uint32_t professeur, double quotite, double decharge)
    {
        ASSERT_TRUE(XiLireArticle(Prof(), professeur));
        Prof()->QuotiteService = quotite / 24;
        Prof()->Decharge = decharge / 24;
        ASSERT_TRUE(XiModifier(Prof()));
    }
};

// One row per teacher in the list's order with the service-sheet texts; the completeness by the overtime
// balance's sign; only the twenty columns of the print are printed.
TEST_F(ImpressionVSProfesseursTest, RowsCarryTheServiceSheetColumnsAndTheCompleteness)
{
    // The balance goes by the second figure less the first: 0 - 1 = -1 for MARTIN, 0 for BERNARD
    // and 2 - 1 = 1 for DURAND.
    Heures(profs[0], 1, 0); // MARTIN: an hour short
    Heures(profs[1], 0, 0); // BERNARD: even
    Heures(profs[2], 1, 2); // DURAND: an hour over
    TFicheImpVSProfesseurListe f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    EXPECT_EQ(f.Gestionnaire()->GroupeTravail(), 4);
    f.Imprimante()->SetRessourceTout(true);
    ASSERT_EQ(f.ConstruireLignes(), 3u);
    EXPECT_EQ(Textes(f, "ColProfNom"), (std::vector<std::string>{"BERNARD", "DURAND", "MARTIN"}));
    EXPECT_EQ(Textes(f, "ColProfPrenom"), (std::vector<std::string>{"Anne", "Anne", "Anne"}));
    // In row order: BERNARD, at zero, has an empty cell; DURAND, with a positive balance, is
    // complete; MARTIN, with a negative one, is incomplete.
    EXPECT_EQ(Textes(f, "ColProfCDS"),
              (std::vector<std::string>{"", TraduireCle("WinAffVSProfesseurServiceComplet"),
                                        TraduireCle("WinAffVSProfesseurServiceIncomplet")}));
    f.LibererLignes();
    struct TCas {
        const char* Nom;
        uint8_t Id;
    };
    // Id 0 means that the column is not part of this print, and the routine must then be null. The
    // two answers have to agree, as the drawing relies on one and the titles on the other.
    for (const TCas& c : {TCas{"ColProfCiv", 1}, TCas{"ColProfCodeGrade", 34}, TCas{"ColProfDisci", 19},
                          TCas{"ColProfSupport", 44}, TCas{"ColProfCDS", 45}, TCas{"ColProfOcc", 0},
                          TCas{"ColProfEmail", 0}}) {
        EXPECT_EQ(IdColonneVSProfesseur(c.Nom), c.Id) << c.Nom;
        EXPECT_EQ(f.RoutineColonne(c.Nom) != nullptr, c.Id != 0) << c.Nom;
    }
}

// The two title rows: a column outside the groups over both, a group's columns printed side by side under one
// group cell, a grade column alone still under its group.
TEST(ImpressionVSProfesseurs, TitleCells)
{
    using T = TCelluleTitreVS;
    // The printed columns by position, counted from 1. Ids 34 and 35 stand side by side, 19 parts
    // them from 36, and 38 and 39 close the list.
    const std::vector<uint8_t> ids = {2, 34, 35, 19, 36, 38, 39};
    // Ligne counts from 0 and Colonne from 1. An empty Attendu means that no cell starts there,
    // either because another one covers the place or because it is outside the table.
    struct TCas {
        uint32_t Ligne;
        int32_t Colonne;
        std::optional<T> Attendu;
    };
    // The figures are first column, last column, rows covered and group. Column 1 has no group and
    // covers both rows, so row 1 has no cell of its own there. Columns 2 and 3 share one cell of
    // group 1, given at column 2. Column 5 is of group 1 too but gets its own cell, as column 4
    // stands between. Row 2 and column 8 are out of range.
    const TCas cas[] = {
        {0, 1, T{1, 1, 2, 0}}, {1, 1, std::nullopt}, {0, 2, T{2, 3, 1, 1}}, {0, 3, std::nullopt},
        {1, 2, T{2, 2, 1, 0}}, {1, 3, T{3, 3, 1, 0}}, {0, 5, T{5, 5, 1, 1}}, {1, 5, T{5, 5, 1, 0}},
        {0, 6, T{6, 7, 1, 2}}, {0, 7, std::nullopt}, {2, 1, std::nullopt}, {0, 8, std::nullopt},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(CelluleTitreVS(ids, c.Ligne, c.Colonne), c.Attendu) << c.Ligne << " " << c.Colonne;
}

// At opening the definitions of the printed list are renumbered, the shown and printable ones first in their
// order; a long title wider than its cell less 10 pixels gives way to the short one.
TEST_F(ImpressionVSProfesseursTest, OpeningRenumbersTheColumnsAndLongTitlesGiveWay)
{
    // Reads the names of the list in the order of their positions, each with whether both option
    // bits are set. Position 0 is skipped, and the callback returns true to go on to the next
    // definition.
    const auto ordre = [] {
        std::vector<std::pair<std::string, bool>> v;
        ParcourirDefinitionsDuGenre(4, GenreImpressionColonnes::Professeurs, IndexColonnesPosition,
                                    [&](const TDefinitionColonne& d, uint32_t) {
                                        if (d.Position != 0)
                                            v.emplace_back(NomColonne(d), (d.Options & 3) == 3);
                                        return true;
                                    });
        return v;
    };
    // The last definition shown and printable, the first one not.
    const std::vector<std::pair<std::string, bool>> avant = ordre();
    // With more than three columns, the first and the last are surely different ones.
    ASSERT_GT(avant.size(), 3u);
    const auto marquer = [](const std::string& nom, bool montree) {
        ASSERT_TRUE(ModifierDefinitionColonne(4, GenreImpressionColonnes::Professeurs, nom, [&](TDefinitionColonne& d) {
            // Showing sets both bits; hiding clears one of them, which is enough for the test
            // against 3 to fail.
            d.Options = uint8_t(montree ? d.Options | 3 : d.Options & ~2);
            return true;
        }));
    };
    marquer(avant.back().first, true);
    marquer(avant.front().first, false);
    // Taken after the two changes and before the form opens. The stable partition brings the
    // columns with both bits to the front and keeps the order inside each half, which is what the
    // opening must produce.
    std::vector<std::pair<std::string, bool>> attendu = ordre();
    std::stable_partition(attendu.begin(), attendu.end(), [](const auto& c) { return c.second; });
    TFicheImpVSProfesseurListe f;
    f.show();
    EXPECT_EQ(ordre(), attendu);
    // Makes sure that the column switched on is really among those expected, so the comparison
    // covers a move.
    EXPECT_NE(std::find(attendu.begin(), attendu.end(), std::pair(avant.back().first, true)), attendu.end());

    std::string court, long_;
    {
        XiPositionGuard garde(TableColonnes());
        ASSERT_TRUE(ChercherDefinitionColonne(4, GenreImpressionColonnes::Professeurs, "ColProfDateInspection"));
        court = TitreCourtColonne(*TableColonnes());
        long_ = TitreLongColonne(*TableColonnes());
    }
    // With equal titles the two checks below could not show which one was chosen.
    ASSERT_NE(court, long_);
    const QFontMetrics mesure{QFont()};
    // The exact width at which the long title still fits: its measure plus the 10 pixels kept
    // free. One pixel less has to give the short title.
    const int32_t largeur = mesure.horizontalAdvance(QString::fromStdString(long_)) + 10;
    EXPECT_EQ(f.TitreColonne("ColProfDateInspection", mesure, largeur), long_);
    EXPECT_EQ(f.TitreColonne("ColProfDateInspection", mesure, largeur - 1), court);
}

// Printed to PDF: every teacher and the titles on each page; the list's rows sorted again before and after;
// a base of the two reserved teachers alone has nothing to print.
TEST_F(ImpressionVSProfesseursTest, TheListPrintsToPdfAndAnEmptyBaseIsRefused)
{
    // The teacher list's own sorts are counted.
    int32_t tris = 0;
    Installer(CrochetsDesTrisContenus().Professeurs,
              [&tris, trier = CrochetsDesTrisContenus().Professeurs](uint8_t liste, uint8_t colonne) {
                  // Counts list 0 alone; a sort for another list passes through uncounted.
                  tris += liste == 0 ? 1 : 0;
                  return trier && trier(liste, colonne);
              });
    std::vector<std::string> professeurs = {"BERNARD", "DURAND", "MARTIN"};
    for (int32_t i = 0; i < 40; ++i) {
        professeurs.push_back("VS" + std::to_string(100 + i));
        ASSERT_TRUE(CreerProfesseur(professeurs.back(), "Jean"));
        // The new numbers join profs so that the loop at the end also deletes these forty.
        profs.push_back(XiNumeroCourant(Prof()));
    }
    {
        TFicheImpVSProfesseurListe f;
        VerifierPdf(f, professeurs);
        EXPECT_FALSE(f.IdsImprimes().empty());
        // Id 1 is the one that ColProfCiv has in the table of columns tested above.
        EXPECT_EQ(f.IdsImprimes().front(), 1) << "the civility first, as the list shows it";
    }
    // One sort before the print and one after it, when the rows are released.
    EXPECT_EQ(tris, 2);
    EXPECT_EQ(messages.Nombre(), 0u);
    for (uint32_t p : profs)
        ASSERT_TRUE(XiLireArticle(Prof(), p) && XiSupprimer(Prof()));
    // The base now holds its reserved teachers alone, and a newly built form must refuse.
    EXPECT_EQ(TFicheImpVSProfesseurListe().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// The forecast's teacher list: the teacher list's rows under its own titles, its eleven columns offered and
// printed, no other.
TEST_F(ImpressionsListesTest, TheForecastTeacherListPrintsItsOwnColumnsOnly)
{
    TFicheImpStructureProfesseurListe f;
    EXPECT_TRUE(f.Texte.empty());
    // The title key is this form's own, though its rows are those of the teacher list.
    EXPECT_EQ(f.Parametres().CleTitrePage, "FicImpStructureProfesseurListeListe");
    f.show();
    std::vector<std::string> offertes;
    {
        XiPositionGuard garde(TableColonnes());
        // Collects the columns on offer by looking up each definition, which moves the current
        // record; the guard covers the loop.
        for (int32_t i = 1; i <= f.ListeParametrable()->NombreColonnesImprimables(); ++i)
            if (ChercherDefinitionColonne(f.Gestionnaire()->GroupeTravail(), GenreImpressionColonnes::Professeurs,
                                          f.ListeParametrable()->TitreColonne(i)))
                offertes.push_back(NomColonne(*TableColonnes()));
    }
    ASSERT_FALSE(offertes.empty());
    // Checks one direction: a column on offer must be printable by this form. The list itself may
    // not be empty, or the loop would prove nothing.
    for (const std::string& nom : offertes)
        EXPECT_TRUE(TFicheImpStructureProfesseurListe::ColonneImprimable(nom)) << nom;
    EXPECT_EQ(f.RoutineColonne("ColProfOcc"), nullptr);
    EXPECT_NE(f.RoutineColonne("ColProfNom"), nullptr);
    f.Imprimante()->SetRessourceTout(true);
    ASSERT_EQ(f.ConstruireLignes(), 3u);
    EXPECT_EQ(Textes(f, "ColProfNom"), (std::vector<std::string>{"BERNARD", "DURAND", "MARTIN"}));
    // The rows are released before VerifierPdf uses the same form again and lets it build a new
    // set for the print.
    f.LibererLignes();
    VerifierPdf(f, {"BERNARD", "DURAND", "MARTIN"});
    EXPECT_EQ(messages.Nombre(), 0u);
}

// The subject list prints its extracted subjects in the list's order, or all; its colour column only in colour; the
// placeholder alone is nothing to print.
TEST_F(ImpressionsListesTest, TheSubjectListPrintsTheChosenSubjectsAndItsColourOnlyInColour)
{
    // Run before any subject is created, so the base holds the placeholder alone.
    EXPECT_EQ(TFicheImpStructureMatiereListe().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    uint32_t maths = 0;
    // MATHS comes first so that its number can be kept, and the creation order differs from the
    // sorted one, ANG, FRANC, MATHS.
    for (const char* code : {"MATHS", "ANG", "FRANC"}) {
        ASSERT_TRUE(CreerMatiere(code, std::string("Libellé ") + code));
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(FixerExtractionMatiere(m, true));
        if (maths == 0)
            maths = m;
    }
    // MATHS leaves the extraction, so the extraction gives two subjects and the whole list three.
    ASSERT_TRUE(FixerExtractionMatiere(maths, false));
    TFicheImpStructureMatiereListe f;
    EXPECT_TRUE(f.Texte.empty());
    f.show();
    f.Imprimante()->SetRessourceTout(false);
    f.Imprimante()->SetRessourceExtraction(true);
    f.Imprimante()->SetRessourceSelection(false);
    ASSERT_EQ(f.ConstruireLignes(), 2u);
    EXPECT_EQ(Textes(f, "ColMatiereCode"), (std::vector<std::string>{"ANG", "FRANC"}));
    f.LibererLignes();
    f.Imprimante()->SetRessourceTout(true);
    f.Imprimante()->SetRessourceExtraction(false);
    ASSERT_EQ(f.ConstruireLignes(), 3u);
    EXPECT_EQ(Textes(f, "ColMatiereLibelle"), (std::vector<std::string>{"Libellé ANG", "Libellé FRANC", "Libellé MATHS"}));
    f.LibererLignes();
    // The routine exists whatever the colour mode; what changes below is whether the column is
    // offered.
    EXPECT_TRUE(f.RoutineColonne("ColMatiereCouleur"));
    // Looks the definition up anew at each call, because the option bit changes between the two
    // checks. If the search fails the answer is false and the options are not read.
    const auto proposee = [&] {
        XiPositionGuard garde(TableColonnes());
        return ChercherDefinitionColonne(f.Gestionnaire()->GroupeTravail(), GenreImpressionColonnes::Matieres,
                                         "ColMatiereCouleur") &&
               (TableColonnes()->Options & OptionsColonne::Proposee) != 0;
    };
    EXPECT_TRUE(proposee());
    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    // Calls the handler of the black and white button directly after setting the state, as a click
    // would, so that the form takes the colour column off the offer.
    f.Imprimante()->NoirEtBlancOnClickButton(f.Imprimante());
    EXPECT_FALSE(proposee());
}

} // namespace impressions_listes_test
