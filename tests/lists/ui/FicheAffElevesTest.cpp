/*
 * Runs the students' list against real tables holding two classes, a part and a group, and checks
 * which students it lists, in what order, and what deleting or dropping a row does. The tests
 * write a selection of codes into InfosGenre(genre).Selection, call Actualiser, then read the rows
 * back in display order. The sort column, the option ranks, the designated part and the selections
 * live outside the form, so SetUp and TearDown put them back around each test. Messages are
 * intercepted and answered by the tests.
 */
#include "lists/ui/FicheAffEleves.h"

#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeClasse.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

namespace fiche_aff_eleves_test {

using namespace vok::test;
namespace C = ColonneEleve;

// Class 3A with the part G1 (ALBERT, BERNARD) and CHARLES out of every part; class 3B with DENIS; group
// "Latinistes" made of G1 and 3B. Birth dates: BERNARD none. Options: ALBERT Anglais rank 1 and Latin rank 5.
class FicheAffElevesTest : public TablesDeTest {
protected:
    FicheAffElevesTest() : TablesDeTest(34, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The lambda reads the member at each call, so a test changes the current display genre
        // just by assigning genre.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        EXPECT_TRUE(CreerClasse("3A"));
        // A creation leaves its record current, and its number is read from there. It must be kept
        // before the next creation in the same table moves the current record.
        a = XiNumeroCourant(cadre::Handle(TableClasse));
        EXPECT_TRUE(CreerClasse("3B"));
        b = XiNumeroCourant(cadre::Handle(TableClasse));
        EXPECT_TRUE(CreerPartition("Groupes", a, 0));
        EXPECT_TRUE(CreerPartieDeClasse("G1", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        g1 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        // The dates give the birth order CHARLES 39000, ALBERT 40000, DENIS 41000; BERNARD's 0
        // stands for no date.
        albert = Eleve("ALBERT", a, g1, 40000);
        bernard = Eleve("BERNARD", a, g1, 0);
        charles = Eleve("CHARLES", a, 0, 39000);
        denis = Eleve("DENIS", b, 0, 41000);
        EXPECT_TRUE(groupes::CreerGroupe("Latinistes"));
        groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        // The last argument is the genre of the component: 3 for the part G1, 2 for the whole
        // class 3B.
        EXPECT_TRUE(CreerRelationGroupeComposante(groupe, g1, 3));
        EXPECT_TRUE(CreerRelationGroupeComposante(groupe, b, 2));
        EXPECT_TRUE(CreerMatiere("ANG", "Anglais"));
        // The relation takes the subject just created, still current in its table, so each pair of
        // lines must stay together.
        EXPECT_TRUE(CreerRelationMatiereEleve(XiNumeroCourant(cadre::Handle(TableMatiere)), albert, 1));
        EXPECT_TRUE(CreerMatiere("LAT", "Latin"));
        EXPECT_TRUE(CreerRelationMatiereEleve(XiNumeroCourant(cadre::Handle(TableMatiere)), albert, 5));
        // Both are static and survive the form, so a rank moved by one test would otherwise show
        // in the next.
        TFicheAffEleves::ColonneDeTri() = 0;
        TFicheAffEleves::RangsOptions() = {1, 2, 3};
        fiche = std::make_unique<TFicheAffEleves>();
        fiche->resize(500, 300);
        fiche->show();
    }
    void TearDown() override
    {
        // Null when a test has already destroyed the form itself. Otherwise it is left properly
        // before being destroyed, and only then are the selections and tables released.
        if (fiche)
            fiche->Sortir();
        fiche.reset();
        DesignationsParties() = {};
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    // Fills the table's working record, adds it, then ties the student to the class with genre 2
    // and to the part with genre 3. A partie of 0 leaves the student out of every part.
    static uint32_t Eleve(const std::string& nom, uint32_t classe, uint32_t partie, double date)
    {
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, nom);
        e->Date = date;
        e->EstExtrait = 1;
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t n = XiNumeroCourant(e);
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, n, 2));
        if (partie != 0)
            EXPECT_TRUE(CreerRelationRessourceEleve(partie, n, 3));
        return n;
    }
    // Replaces the whole selection of genre g, then refreshes. The genre is assigned first, since
    // the hook installed in SetUp hands it out as the current one.
    void Selectionner(uint8_t g, std::initializer_list<uint32_t> codes)
    {
        genre = g;
        TListeCardinaux& selection = InfosGenre(g).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t code : codes)
            AjouterDansListeTrieeSansDoublon(code, selection);
        fiche->Actualiser(1);
    }
    // The rows keep the order shown, so comparing the vector checks the sort as well as the
    // content.
    std::vector<uint32_t> Lignes() const
    {
        std::vector<uint32_t> v;
        fiche->ElementsAffiches(v);
        return v;
    }

    uint8_t genre = 3;
    uint32_t a = 0, b = 0, g1 = 0, groupe = 0, albert = 0, bernard = 0, charles = 0, denis = 0;
    std::unique_ptr<TFicheAffEleves> fiche;
};

TEST_F(FicheAffElevesTest, EachSelectionListsItsStudentsOnce)
{
    fiche->Entrer();
    EXPECT_TRUE(FicheAffElevesAffichee());
    EXPECT_EQ(InfosGenre(4).Affichage->Liste(), fiche->ListeEleve()) << "the students' list display while shown";
    // The third case reaches ALBERT and BERNARD both through the class and through G1, yet expects
    // them once. In the group, CHARLES is missing because he is in 3A but not in G1.
    const struct {
        uint8_t Genre;
        std::vector<uint32_t> Codes;
        std::vector<uint32_t> Attendus;
    } cas[] = {
        {3, {CodeClasse(a, 0)}, {albert, bernard, charles}},
        {3, {CodeClasse(a, g1)}, {albert, bernard}},
        {3, {CodeClasse(a, 0), CodeClasse(a, g1)}, {albert, bernard, charles}},
        {5, {CodeGroupe(groupe, 0)}, {albert, bernard, denis}},
    };
    for (const auto& k : cas) {
        genre = k.Genre;
        // Same steps as Selectionner, whose initializer_list parameter cannot take the vector
        // k.Codes.
        TListeCardinaux& selection = InfosGenre(k.Genre).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t code : k.Codes)
            AjouterDansListeTrieeSansDoublon(code, selection);
        fiche->Actualiser(1);
        EXPECT_EQ(Lignes(), k.Attendus) << int(k.Genre) << " " << k.Codes.size();
        EXPECT_FALSE(fiche->PanelListeEleve()->isHidden());
    }
    // The part of the parts window comes first, only while that window is there.
    Selectionner(3, {CodeClasse(b, 0)});
    DesignationsParties().PartieDesignee = g1;
    fiche->Actualiser(1);
    // G1 is designated but FicheAffPartiesActive is still false, so the selected class 3B decides.
    EXPECT_EQ(Lignes(), std::vector<uint32_t>{denis});
    DesignationsParties().FicheAffPartiesActive = true;
    fiche->Actualiser(1);
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{albert, bernard}));
    EXPECT_EQ(fiche->PanelTitreEleve()->Caption().toStdString(), "G1 - " + TraduireCle("WinConstEleves"));
    DesignationsParties() = {};

    fiche->Sortir();
    EXPECT_FALSE(FicheAffElevesAffichee());
    // Leaving detaches the list from the genre 4 display, so nothing can reach it there
    // afterwards.
    EXPECT_EQ(InfosGenre(4).Affichage->Liste(), nullptr);
}

TEST_F(FicheAffElevesTest, WithoutSelectionTheBannerSaysWhatToSelect)
{
    fiche->Entrer();
    // A current resource is not a selection: the list stays hidden although the class 3A is
    // current.
    RessourceCourante() = {a, 2};
    Selectionner(3, {});
    EXPECT_TRUE(fiche->PanelListeEleve()->isHidden());
    EXPECT_EQ(fiche->PanelTitreEleve()->Caption().toStdString(), " " + TraduireCle("FicAffPartiesSelectionnezUneClasseOuPartie"));
    RessourceCourante() = {groupe, 1};
    Selectionner(5, {});
    EXPECT_EQ(fiche->PanelTitreEleve()->Caption().toStdString(), " " + TraduireCle("FicAffPartiesSelectionnezUnGroupe"));
}

// Placed again in its host at another size, the banner and the list follow the panel at once.
TEST_F(FicheAffElevesTest, PlacedInItsHostTheBannerAndTheListFollowThePanel)
{
    QWidget hote;
    hote.resize(700, 500);
    hote.show();
    fiche->MontrerDans(&hote);
    Selectionner(3, {a});
    // The rectangle holds left, top, right and bottom: 10 to 430 gives the width 420, and 20 to
    // 380 the height 360.
    fiche->Placer({}, TRectangleAffichage{10, 20, 430, 380});
    EXPECT_EQ(fiche->ControleHeberge()->geometry(), QRect(10, 20, 420, 360));
    EXPECT_EQ(fiche->PanelTitreEleve()->width(), 420);
    // The banner takes the top 26 pixels, which leaves 360 - 26 = 334 for the list.
    EXPECT_EQ(fiche->PanelListeEleve()->geometry(), QRect(0, 26, 420, 334));
    EXPECT_EQ(fiche->ListeEleve()->size(), QSize(420, 334));
    // Hidden while the host still exists: hote is local and goes at the end of the test.
    fiche->Cacher();
}

TEST_F(FicheAffElevesTest, SortsPutTheMissingLastAndOptionRanksMove)
{
    // Set before entering to prove that the first showing overrides it.
    TFicheAffEleves::ColonneDeTri() = C::AutresOptions;
    fiche->Entrer();
    EXPECT_EQ(TFicheAffEleves::ColonneDeTri(), C::Nom) << "the first showing sorts on the name";
    Selectionner(3, {CodeClasse(a, 0)});
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{albert, bernard, charles}));
    // Assigning the column moves nothing by itself; the rows are reordered by Trier.
    TFicheAffEleves::ColonneDeTri() = C::Naissance;
    fiche->Trier();
    EXPECT_EQ(Lignes(), (std::vector<uint32_t>{charles, albert, bernard})) << "no birth date last";
    TFicheAffEleves::ColonneDeTri() = C::Option1;
    fiche->Trier();
    // Only the first row is checked, since BERNARD and CHARLES are equal here, both without an
    // option.
    EXPECT_EQ(Lignes().front(), albert) << "the only one with a first option";

    // The columns cover ranks 1, 2 and 3. ALBERT has nothing at rank 2, and his rank 5 falls among
    // the other options, written with the short name LAT instead of Latin.
    EXPECT_EQ(TFicheAffEleves::TexteCellule(albert, C::Option2), "");
    EXPECT_EQ(TFicheAffEleves::TexteCellule(albert, C::AutresOptions), "LAT");
    // The second option column now shows rank 5, so Latin leaves the other options for a column of
    // its own and is written in full.
    fiche->ChoisirRangOption(2, 5);
    EXPECT_EQ(TFicheAffEleves::TexteCellule(albert, C::Option2), "Latin");
    // Every rank but 1, 5 and 3.
    EXPECT_EQ(TFicheAffEleves::TexteCellule(albert, C::AutresOptions), "");
    // The first column moves from rank 1 to rank 2. The ranks covered are now 2, 5 and 3, which
    // sends Anglais, at rank 1, to the other options.
    fiche->ChoisirRangOption(1, 2);
    EXPECT_EQ(TFicheAffEleves::TexteCellule(albert, C::AutresOptions), "ANG");
}

TEST_F(FicheAffElevesTest, DeletingARowAsksAndTakesTheStudentOut)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    fiche->Entrer();
    Selectionner(3, {CodeClasse(a, g1)});
    // Rows count from 1 here, the title coming before them: row 1 is ALBERT. Selecting by code is
    // followed by a direct call to SurSelection, which makes the form take note of the student.
    fiche->ListeEleve()->SelectionnerLigne(1);
    fiche->ListeEleve()->SurSelection(nullptr);
    ASSERT_EQ(fiche->EleveSelectionne(), albert);
    // A point above and to the left of the form lies on no part, so the drop is treated as a
    // removal.
    const QPoint dehors = fiche->mapToGlobal(QPoint(-100, -100));
    fiche->SupprimerOuDeposer(dehors);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinEleveSupprimerEleveDeLaPartie"));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, g1, albert)) << "answered No";
    // Only the answer changes: the same gesture on the same student now goes through.
    messages.Repondre({ResultatMessage::Oui});
    fiche->SupprimerOuDeposer(dehors);
    EXPECT_FALSE(ChercherRelationRessourceEleve(3, g1, albert));
    EXPECT_EQ(Lignes(), std::vector<uint32_t>{bernard});

    // From a class shown: out of the class; no class list shows parts, so there is no drop target.
    Selectionner(3, {CodeClasse(a, 0)});
    // Empties the earlier selection so that CHARLES, on row 3, is the one student chosen.
    fiche->ListeEleve()->ViderSelection();
    fiche->ListeEleve()->SelectionnerLigne(3);
    fiche->ListeEleve()->SurSelection(nullptr);
    ASSERT_EQ(fiche->EleveSelectionne(), charles);
    EXPECT_EQ(fiche->CibleDepot(dehors), 0u);
    messages.Effacer();
    messages.Repondre({ResultatMessage::Oui});
    fiche->SupprimerOuDeposer(dehors);
    ASSERT_EQ(messages.Nombre(), 1u);
    // What is shown decides the removal: with G1 selected the question was about the part, with
    // the whole class it is about the class.
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinEleveSupprimerEleveDeSaClasse"));
    EXPECT_NE(ClasseDeEleve(charles), a);
}

// The class list of the class display, its parts unfolded: a row dropped on a part of the student's class
// puts the student in it; on a part of another class or on a class row it is a removal, asked first.
TEST_F(FicheAffElevesTest, ARowDroppedOnTheClassListGoesIntoAPartOfItsClassOnly)
{
    ReinitialiserTris();
    struct Tris {
        // Restores the sorts on every way out, including a failed ASSERT, which returns from the
        // test at once.
        ~Tris() { ReinitialiserTris(); }
    } tris;
    // Unfolded classes give each part a row of its own, without which there would be nothing to
    // drop on.
    Installer(DeploiementClasses, true);
    // G2 joins the partition of G1, so CHARLES, in neither, can enter it without leaving another
    // part.
    EXPECT_TRUE(CreerPartieDeClasse("G2", a, PartitionDePartie(g1), false));
    const uint32_t g2 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    EXPECT_TRUE(CreerPartition("Moitiés", b, 0));
    EXPECT_TRUE(CreerPartieDeClasse("B1", b, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t b1 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    for (uint32_t classe : {a, b})
        EXPECT_TRUE(FixerClasseExtraite(classe, true));
    QWidget hote;
    hote.setGeometry(0, 0, 300, 500);
    auto classes = std::make_shared<TFicheListeClasses>();
    // The genre 3 display shares ownership of the class list, so the list lasts until both this
    // entry and the local pointer let go.
    InfosGenre(3).Affichage = classes;
    classes->Integrer(&hote, 0);
    classes->PanelFenetre()->setGeometry(hote.rect());
    classes->PanelFenetreClassesPreResize();
    hote.show();
    classes->Remplir();
    struct Liberation {
        // Declared after classes and hote, so it runs before they are destroyed, even when an
        // ASSERT cuts the test short.
        ~Liberation()
        {
            LibererContenuListeClasses(ContenuListeClasses);
        }
    } liberation;
    // Gives the screen point at the centre of the row showing a code. Positions count from 1 and
    // grid rows from 0 with the title rows first: with one title row, position 1 is grid row 1 + 1
    // - 1 = 1. The point is global because CibleDepot and SupprimerOuDeposer expect screen
    // coordinates.
    auto ligne = [&](uint32_t code) {
        TVokStringList* l = classes->Liste()->Liste();
        const int32_t grille = int32_t(PositionElementClasses(ContenuListeClasses, code)) + l->FixedRows() - 1;
        return l->viewport()->mapToGlobal(l->RectangleCellule(0, grille).center());
    };

    MessagesEnregistres messages(ResultatMessage::Non);
    fiche->Entrer();
    Selectionner(3, {CodeClasse(a, 0)});
    fiche->ListeEleve()->SelectionnerLigne(3);
    fiche->ListeEleve()->SurSelection(nullptr);
    ASSERT_EQ(fiche->EleveSelectionne(), charles);
    // The result is the number of the part that would receive the student, and 0 means that the
    // drop counts as a removal.
    EXPECT_EQ(fiche->CibleDepot(ligne(CodeClasse(a, g2))), g2);
    EXPECT_EQ(fiche->CibleDepot(ligne(CodeClasse(b, b1))), 0u) << "a part of another class";
    EXPECT_EQ(fiche->CibleDepot(ligne(CodeClasse(b, 0))), 0u) << "a class row";

    messages.Repondre({ResultatMessage::Oui});
    fiche->SupprimerOuDeposer(ligne(CodeClasse(a, g2)));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinAffEleveAjouterEleveALaPartie_S", {"G2 (3A)"}));
    EXPECT_TRUE(ChercherRelationRessourceEleve(3, g2, charles));
    EXPECT_EQ(ClasseDeEleve(charles), a);
    // The Yes given above served the first drop; the next question gets the No set at
    // construction.
    messages.Effacer();
    fiche->SupprimerOuDeposer(ligne(CodeClasse(b, b1)));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinEleveSupprimerEleveDeSaClasse"));
    EXPECT_EQ(ClasseDeEleve(charles), a) << "answered No";
    EXPECT_FALSE(ChercherRelationRessourceEleve(3, b1, charles));
    // The class list goes before its host.
    fiche->Sortir();
    // TearDown checks fiche for null, so the form can go early here.
    fiche.reset();
    LibererSelectionsParGenre();
}

} // namespace fiche_aff_eleves_test
