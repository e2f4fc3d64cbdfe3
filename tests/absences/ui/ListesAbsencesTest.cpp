/*
 * Checks the absence lists of teachers and classes by placing each one in a bare host widget and
 * reading back its columns, options, selection and sort. The fixture fills the tables with one
 * teacher and one class and installs a hook that answers with its own genre field. A test
 * therefore sets that field, builds the list, calls Integrer to show it and Vider to empty it. The
 * sorts, list contents and column table are shared program state, so the set-up puts them in a
 * known condition and the tear-down releases them.
 */
#include "absences/ui/FicheListeAbsenceClasses.h"
#include "absences/ui/FicheListeAbsenceProfesseurs.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeGroupe.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"
#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>

namespace test_listes_absences {

using namespace vok::test;

class ListesAbsencesTest : public TablesDeTest {
protected:
    ListesAbsencesTest() : TablesDeTest(31, {}) {}
    void SetUp() override
    {
        // The base set-up comes first because the column table, the hooks and the records created
        // below all rely on what it prepares.
        TablesDeTest::SetUp();
        ReinitialiserTris();
        CreerTableColonnes(true);
        Installer(DeploiementClasses, false);
        Installer(TFicheListeGroupes::OngletElevesDeploye(), false);
        Installer(TFicheListeGroupes::OngletCoursNonPlacesDeploye(), false);
        // The lambda reads the field at each call, so a test changes the answer by assigning
        // genre, with no need to install the hook again.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(ExtraireProfesseurCourant(true));
        ASSERT_TRUE(CreerClasse("6A"));
        ASSERT_TRUE(FixerClasseExtraite(XiNumeroCourant(cadre::Handle(TableClasse)), true));
        hote.resize(700, 500);
    }
    void TearDown() override
    {
        // Consultation mode is left here and not in the test that enters it, so a failed assertion
        // there cannot leave it on for the next test.
        if (ModeConsultation())
            QuitterModeConsultation();
        // Both lists are destroyed before the shared contents released just below, and before the
        // host widget they were shown in.
        profs.reset();
        classes.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererContenuListeClasses(ContenuListeClasses);
        LibererSelectionsParGenre();
        ReinitialiserTris();
        TablesDeTest::TearDown();
    }
    static bool Editable(TQxSkinListe* liste)
    {
        // Either bit makes the list count as editable. Deletion is deliberately outside the mask,
        // so a list may allow it and still give false.
        return (liste->Liste()->VokOptions() & (AvecModification | AvecCreation)) != 0;
    }
    uint8_t genre = 2;
    QWidget hote;
    std::unique_ptr<TFicheListeAbsenceProfesseurs> profs;
    std::unique_ptr<TFicheListeAbsenceClasses> classes;
};

// The sort starts on the first name, so the name sort seen after Integrer must come from the list
// itself. Were the saved sort overwritten by the second Integrer, Vider would give back the name
// column and the last check would fail.
TEST_F(ListesAbsencesTest, TheTeacherListSortsOnTheNameWhileShownAndGivesTheSortBack)
{
    const uint8_t prenom = IndiceColonneProfesseurs("ColProfPrenom");
    EtatTriListes().TriProfesseurs = prenom;
    profs = std::make_unique<TFicheListeAbsenceProfesseurs>();
    profs->Integrer(&hote, 2);
    EXPECT_EQ(EtatTriListes().TriProfesseurs, IndiceColonneProfesseurs("ColProfNom"));
    // Shown again before it left: the first saved sort still comes back.
    profs->Integrer(&hote, 2);
    profs->Vider();
    EXPECT_EQ(EtatTriListes().TriProfesseurs, prenom);
}

TEST_F(ListesAbsencesTest, NoCellIsEditableInConsultationMode)
{
    EntrerModeConsultation();
    profs = std::make_unique<TFicheListeAbsenceProfesseurs>();
    profs->Integrer(&hote, 2);
    EXPECT_FALSE(Editable(profs->Liste()));
    genre = 3;
    classes = std::make_unique<TFicheListeAbsenceClasses>();
    classes->Integrer(&hote, 0);
    EXPECT_FALSE(Editable(classes->Liste()));
}

// With one place per hour the half-hour column is not shown, yet the sort saved on it must still
// come back after Vider.
TEST_F(ListesAbsencesTest, TheClassListIsNeverEditedAndNeverShowsTheHalfHourGapsOnAnHourlyGrid)
{
    genre = 3;
    Installer(InfosBase().NombrePlacesParHeure, int32_t{1});
    const uint8_t avant = IndiceColonneClasses("ColClasseTrouDemiHeure");
    EtatTriListes().TriClasses = avant;
    classes = std::make_unique<TFicheListeAbsenceClasses>();
    classes->Integrer(&hote, 0);
    EXPECT_FALSE(Editable(classes->Liste()));
    EXPECT_NE(classes->Liste()->Liste()->VokOptions() & AvecSuppression, 0);
    EXPECT_EQ(EtatTriListes().TriClasses, IndiceColonneClasses("ColClasseNom"));
    EXPECT_FALSE(classes->Liste()->ColonneEstAffichee("ColClasseTrouDemiHeure"));
    classes->Vider();
    EXPECT_EQ(EtatTriListes().TriClasses, avant);
}

// In the absences workgroup: the teacher list's own columns, their widths kept for that workgroup; the class
// list's name and head count, sorted on either.
TEST_F(ListesAbsencesTest, TheAbsenceListsShowTheirOwnColumns)
{
    constexpr uint8_t ABS = 6;
    Installer(CrochetsDesColonnes().ContexteCourant, [] { return ABS; });
    profs = std::make_unique<TFicheListeAbsenceProfesseurs>();
    profs->Integrer(&hote, 2);
    TQxSkinListe& l = *profs->Liste();
    // Declared in the order of the teacher column table.
    const std::vector<std::string> attendues = {"ColProfCiv",           "ColProfNom",          "ColProfPrenom",
                                                "ColProfTrouGlobal",    "ColProfAbs",          "ColProfRempPotentiel",
                                                "ColProfHeuresP1"};
    std::vector<std::string> noms;
    for (int32_t i = 1; i <= l.NombreColonnes(); ++i)
        noms.push_back(l.NomColonne(i));
    EXPECT_EQ(noms, attendues);
    // Hints go by shown position.
    int32_t position = 1;
    // Shown positions start at 1 and need not match the declared order, so the column is looked up
    // by its name.
    while (position <= l.NombreColonnes() && l.NomColonneVisible(position) != "ColProfAbs")
        ++position;
    EXPECT_EQ(l.Liste()->ConseilColonne(position), TraduireCle("FicListeAbsenceProfesseurHintDemiJourLibre"));
    // A width changed by the user is kept for this workgroup's teacher list only.
    l.AffecterLargeurColonneNommee("ColProfAbs", 77);
    // Setting the width from code stands in for the user's drag; the handler is then called by
    // hand to have the width stored.
    ASSERT_TRUE(l.SurTailleColonneChangee);
    l.SurTailleColonneChangee(&l, l.IndiceColonne("ColProfAbs"));
    TDefinitionColonne* table = TableColonnes();
    // The search moves the column table to the definition found, and table reads that current
    // record. Each width must be read right after its own search.
    ASSERT_TRUE(ChercherDefinitionColonne(ABS, GenreListeColonnes::Professeurs, "ColProfAbs"));
    EXPECT_EQ(table->Largeurs[IndiceLargeurCourante()], 77u);
    ASSERT_TRUE(ChercherDefinitionColonne(3, GenreListeColonnes::Professeurs, "ColProfAbs"));
    EXPECT_NE(table->Largeurs[IndiceLargeurCourante()], 77u);
    profs->Vider();

    genre = 3;
    classes = std::make_unique<TFicheListeAbsenceClasses>();
    classes->Integrer(&hote, 0);
    TQxSkinListe& c = *classes->Liste();
    // Never a creation row: its title row once, then the class, which stays selected when shown again.
    EXPECT_EQ(c.Liste()->FixedRows(), 1);
    EXPECT_EQ(c.Liste()->RowCount(), 2);
    c.CliquerLigne(1);
    ASSERT_EQ(c.NombreLignesSelectionnees(), 1);
    classes->Integrer(&hote, 0);
    EXPECT_EQ(c.Liste()->FixedRows(), 1);
    EXPECT_EQ(c.NombreLignesSelectionnees(), 1);
    ASSERT_EQ(c.NombreColonnes(), 2);
    EXPECT_EQ(c.NomColonne(1), "1");
    EXPECT_EQ(c.NomColonne(2), "2");
    EXPECT_EQ(c.LargeurColonneNommee("1"), 92);
    EXPECT_EQ(c.ColonneDeTri(1), "1");
    // Column "2" is the head count: sorting on it must reach the shared sort state, and applying
    // the columns again must not bring back column "1".
    c.AffecterColonneDeTri(1, "2");
    classes->ListeAbsenceClassesSurTrierColonnes();
    EXPECT_EQ(EtatTriListes().TriClasses, ColonneClasse::Eff);
    classes->AppliquerColonnes();
    EXPECT_EQ(c.ColonneDeTri(1), "2");
}

} // namespace test_listes_absences
