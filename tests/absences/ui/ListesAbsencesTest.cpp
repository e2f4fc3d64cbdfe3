#include "absences/ui/FicheListeAbsenceClasses.h"
#include "absences/ui/FicheListeAbsenceProfesseurs.h"

#include "controls/QxSkinListe.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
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
        TablesDeTest::SetUp();
        ReinitialiserTris();
        CreerTableColonnes(true);
        Installer(DeploiementClasses, false);
        Installer(TFicheListeGroupes::OngletElevesDeploye(), false);
        Installer(TFicheListeGroupes::OngletCoursNonPlacesDeploye(), false);
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(ExtraireProfesseurCourant(true));
        ASSERT_TRUE(CreerClasse("6A"));
        ASSERT_TRUE(FixerClasseExtraite(XiNumeroCourant(cadre::Handle(TableClasse)), true));
        hote.resize(700, 500);
    }
    void TearDown() override
    {
        if (ModeConsultation())
            QuitterModeConsultation();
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
        return (liste->Liste()->VokOptions() & (AvecModification | AvecCreation)) != 0;
    }
    uint8_t genre = 2;
    QWidget hote;
    std::unique_ptr<TFicheListeAbsenceProfesseurs> profs;
    std::unique_ptr<TFicheListeAbsenceClasses> classes;
};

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

} // namespace test_listes_absences
