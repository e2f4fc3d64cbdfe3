/*
 * Runs two list windows against a small placed school and checks both what they show and the
 * shared state behind them. The first fixture opens the day window on a default choice; buttons,
 * date editor, radio buttons and combos change that stored choice, and the tests read the
 * resulting rows back from the content. The second puts the user on the services teacher list,
 * where column table, sort state, selections and list content are program-wide. Each fixture
 * therefore builds the school first, then the window, and takes them down in the reverse order.
 */
#include "lists/ui/FicheEtatDebutCours.h"
#include "datafile/ModeProgramme.h"
#include "lists/ui/FicheListeVSProfesseurs.h"
#include "lists/ui/ColonnesVSProfesseurs.h"

#include "lists/EtatDebutCours.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/InfosProfesseurs.h"
#include "datafile/Xi.h"
#include "datafile/CadreTables.h"

#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/AffichageDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <set>

namespace fiche_etat_debut_cours_test {

using namespace vok::test;

class FicheEtatDebutCoursTest : public EcolePlacement {
protected:
    // The school has to exist before the window is built, because the first checks expect the
    // window to have already settled on a day of that school's year.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        fiche = std::make_unique<TFicheEtatDebutCours>();
        fiche->resize(700, 400);
        fiche->Placer({4, 4, 3, 18, 8}, {0, 0, 700, 400});
        fiche->Entrer();
        // Qt reports a widget as visible once its ancestors are shown too, so without this call
        // the isVisible checks on the list and the panels would fail.
        fiche->show();
    }
    // The window goes before the school whose data it displays.
    void TearDown() override
    {
        fiche.reset();
        EcolePlacement::TearDown();
    }
    // Weeks count from 1 and days from 0, day 0 being Monday: Jour(10, 2) is the start of the year
    // + 63 + 2, a Wednesday. The start is read at each call, so the result shifts if a test
    // changes DateDebutAnnee in between.
    double Jour(int32_t semaine, int32_t jour) const { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }

    // The stored choice is the program's: put back after each test.
    GardeValeur<TChoixEtatDebutCours> choix{ChoixEtatDebutCours(), TChoixEtatDebutCours{}};
    // Held by pointer so that a test can destroy the window and build another one on the same
    // stored choice.
    std::unique_ptr<TFicheEtatDebutCours> fiche;
};

// Walks both ends of the year: a button is disabled when its next step would leave the year, and
// enabled again as soon as the day moves off that end.
TEST_F(FicheEtatDebutCoursTest, TheDayMovesByTheButtonsWithinTheSchoolYear)
{
    // Today lies before the year of the fixture: the first day, the whole day.
    EXPECT_EQ(ChoixEtatDebutCours().Date, InfosBase().DateDebutAnnee);
    EXPECT_EQ(ChoixEtatDebutCours().CreneauDebut, 0);
    // Both slot bounds are inclusive, so 0 to 7 is a full day of eight slots.
    EXPECT_EQ(ChoixEtatDebutCours().CreneauFin, 7);
    EXPECT_FALSE(fiche->BtnPrecedent()->isEnabled());
    EXPECT_TRUE(fiche->BtnSuivant()->isEnabled());
    EXPECT_TRUE(fiche->Liste()->isVisible()) << "MARTIN starts on Monday";

    QTest::mouseClick(fiche->BtnSuivant(), Qt::LeftButton);
    EXPECT_EQ(ChoixEtatDebutCours().Date, Jour(1, 1));
    EXPECT_TRUE(fiche->BtnPrecedent()->isEnabled());
    // The choice and the content are checked apart: the first says which day was asked for, the
    // second which day the rows were really built for.
    EXPECT_EQ(ContenuEtatDebutCours().Date(), Jour(1, 1));
    EXPECT_EQ(ContenuEtatDebutCours().NombreLignes(), 2u);
    const QImage jour = Capturer(*fiche, "etat-debut-cours-jour");
    EXPECT_FALSE(jour.isNull());

    // The last day of the year is itself allowed, so one step back from it gives DateFinAnnee - 1
    // and the next button works again.
    fiche->ChoixDate()->SetDate(InfosBase().DateFinAnnee);
    EXPECT_FALSE(fiche->BtnSuivant()->isEnabled());
    QTest::mouseClick(fiche->BtnPrecedent(), Qt::LeftButton);
    EXPECT_EQ(ChoixEtatDebutCours().Date, InfosBase().DateFinAnnee - 1);
    EXPECT_TRUE(fiche->BtnSuivant()->isEnabled());

    // A reopened window shows the last day chosen.
    fiche.reset();
    // Entrer is not called on this second window: building it must be enough for the date editor
    // to take up the stored day.
    fiche = std::make_unique<TFicheEtatDebutCours>();
    EXPECT_EQ(fiche->ChoixDate()->Date(), InfosBase().DateFinAnnee - 1);
}

// An empty day can have three causes, and each has its own message. In all three the list and the
// sort panel give way to the panel carrying the text.
TEST_F(FicheEtatDebutCoursTest, ADayWithoutRowSaysWhy)
{
    struct Cas {
        double Date;
        const char* Cle;
    } const cas[] = {
        {Jour(10, 2), "WinAffEtatDebutCoursJoursFerie"},     // the holiday, on a worked weekday
        {Jour(1, 5), "FicAffEtatDebutCoursAucunCours"},      // Saturday is worked, without course
        {Jour(1, 6), "WinAffEtatDebutCoursJourNonOuvré"},    // Sunday
    };
    for (const Cas& c : cas) {
        fiche->ChoixDate()->SetDate(c.Date);
        EXPECT_FALSE(fiche->Liste()->isVisible()) << c.Cle;
        EXPECT_TRUE(fiche->PanelAucunCours()->isVisible()) << c.Cle;
        EXPECT_FALSE(fiche->PanelTri()->isVisible()) << c.Cle;
        // The expected text goes through the same translation as the program's, so the check
        // depends on the key chosen and not on the wording.
        EXPECT_EQ(fiche->TexteAucunCours()->text().toStdString(), TraduireCle(c.Cle));
    }
    const QImage ferie = Capturer(*fiche, "etat-debut-cours-ferie");
    EXPECT_FALSE(ferie.isNull());
    // Coming back to a day with courses must undo the swap, not just change the text.
    fiche->ChoixDate()->SetDate(Jour(1, 3));
    EXPECT_TRUE(fiche->PanelTri()->isVisible());
    EXPECT_FALSE(fiche->PanelAucunCours()->isVisible());
}

// Order 1 sorts by room and is the starting one; order 2 sorts by teacher. The teacher column
// moves with it, from position 4 to position 2, and the site column takes position 4 although it
// is still subject to the several-sites setting.
TEST_F(FicheEtatDebutCoursTest, SwitchingTheOrderMovesTheColumnsAndTheSiteNeedsSeveralSites)
{
    TQxSkinListe& liste = *fiche->Liste();
    EXPECT_FALSE(liste.ColonneEstAffichee("ColEtatDebutCoursSite"));
    EXPECT_EQ(liste.PositionColonneNommee("ColEtatDebutCoursProfesseur"), 4);
    // Day 3 is Thursday. With eight slots a day, place 28 used below is 3 * 8 + 4, slot 4 of that
    // same day.
    fiche->ChoixDate()->SetDate(Jour(1, 3));
    // MARTIN's course moves from slot 6 to 4: only a rebuild sees it.
    Placer(c9, 28, S::Toutes());
    fiche->RBTriMouseUp(1); // the order already checked: the rows are kept
    ASSERT_EQ(ContenuEtatDebutCours().NombreLignes(), 4u);
    // Still slot 6 although the course has been moved: the click on the checked order did not
    // rebuild the rows. The real switch below does, and slot 4 appears.
    EXPECT_EQ(ContenuEtatDebutCours().Ligne(3)->Creneau, 6);
    fiche->RBTriMouseUp(2);
    EXPECT_EQ(ContenuEtatDebutCours().Ligne(3)->Creneau, 4);
    EXPECT_FALSE(ContenuEtatDebutCours().TriParSalle());
    EXPECT_TRUE(fiche->RBTriParProf()->Checked());
    EXPECT_FALSE(fiche->RBTriParSalle()->Checked());
    EXPECT_EQ(liste.PositionColonneNommee("ColEtatDebutCoursProfesseur"), 2);
    EXPECT_EQ(liste.PositionColonneNommee("ColEtatDebutCoursSite"), 4);

    // The setting alone changes nothing on screen; Actualiser has to read it again before the
    // column appears. The guard puts the setting back when the test ends.
    GardeValeur<uint8_t> sites(InfosBase().ParametresSites.ModeSites, uint8_t{1});
    fiche->Actualiser(0);
    EXPECT_TRUE(ContenuEtatDebutCours().PlusieursSites());
    EXPECT_TRUE(liste.ColonneEstAffichee("ColEtatDebutCoursSite"));
}

// Each combo is bounded by the other's value, so the start can equal the end but not pass it.
TEST_F(FicheEtatDebutCoursTest, TheSlotCombosNeverOfferAnEmptyRange)
{
    fiche->ChoixDate()->SetDate(Jour(1, 3));
    fiche->ComboDebut()->setCurrentIndex(6);
    EXPECT_EQ(ChoixEtatDebutCours().CreneauDebut, 6);
    EXPECT_EQ(fiche->ComboFin()->count(), 2) << "slots 6 and 7";
    // Index 0 of the end combo is not slot 0: its items begin at the chosen start, here slot 6.
    // The range becomes 6 to 6, and the start combo in turn loses slot 7.
    fiche->ComboFin()->setCurrentIndex(0);
    EXPECT_EQ(ChoixEtatDebutCours().CreneauFin, 6);
    EXPECT_EQ(fiche->ComboDebut()->count(), 7) << "slots 0 to 6";
    EXPECT_EQ(ContenuEtatDebutCours().NombreLignes(), 2u) << "MARTIN alone starts at slot 6";
}

// The chosen day, start + 14, falls before the new start of the year, start + 28, so it is brought
// up to that new first day and the previous button has nowhere to go.
TEST_F(FicheEtatDebutCoursTest, ANewSchoolYearClampsTheDay)
{
    fiche->ChoixDate()->SetDate(Jour(3, 0));
    // Computed before the guard changes DateDebutAnnee, since Jour reads that date: computed
    // afterwards it would land four weeks too late.
    const double nouveau = Jour(5, 0);
    GardeValeur<double> debut(InfosBase().DateDebutAnnee, nouveau);
    fiche->DatesAnneeScolaireChangees();
    EXPECT_EQ(ChoixEtatDebutCours().Date, nouveau);
    EXPECT_EQ(fiche->ChoixDate()->Date(), nouveau);
    EXPECT_FALSE(fiche->BtnPrecedent()->isEnabled());
}

// ---- The services workgroup's teacher list

class FicheListeVSProfesseursTest : public EcolePlacement {
protected:
    // The sort state is reset and the column table saved before the services display is set up, so
    // that TearDown can give later tests the table as it was.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ReinitialiserTris();
        SauvegarderTableColonnes();
        // The user on the services workgroup's teacher list, come through the workgroups' strip.
        services = std::make_unique<AffichageDeTest>("SERV", "PROF", "LISTE");
        ASSERT_NE(GroupesDeTravailVOK(), nullptr);
        const TGroupeDeTravailVOK* serv = GroupesDeTravailVOK()->GroupeVOK("SERV");
        ASSERT_NE(serv, nullptr);
        Installer(NumeroGroupeDeTravailCourant, serv->Numero);
        // Context 4 and genre 2 are the numbers the tests below use directly. If one of these
        // assertions fails, GoogleTest skips the test body but still runs TearDown, which accepts
        // a window that was never created.
        ASSERT_EQ(CrochetsDesColonnes().ContexteCourant(), 4);
        ASSERT_EQ(CrochetsDesAffichages().GenreAffichageCourant(), 2);
    }
    // The window and the display go first, then the content and selections they work on, and last
    // the column table and the sort state.
    void TearDown() override
    {
        fiche.reset();
        services.reset();
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
        LibererSelectionsParGenre();
        RestaurerTableColonnes(true);
        ReinitialiserTris();
        EcolePlacement::TearDown();
    }
    std::unique_ptr<TFicheListeVSProfesseurs> fiche;
    std::unique_ptr<AffichageDeTest> services;
};

// Positions below the column count with no duplicate form a complete permutation: no gap and no
// two columns in one place.
TEST_F(FicheListeVSProfesseursTest, TheServicesOrderGivesEveryColumnItsOwnPosition)
{
    // The first argument is a mask of contexts, so 1u << 4 resets context 4 alone.
    ReinitialiserColonnesEcran(1u << 4, MasqueListeColonnes::Professeurs);
    std::set<uint32_t> positions;
    const auto& noms = NomsColonnes(GenreListeColonnes::Professeurs);
    std::vector<std::string_view> ordre(noms.size());
    for (std::string_view nom : noms) {
        // A successful search leaves the definition found as the current record, which
        // TableColonnes then reads.
        ASSERT_TRUE(ChercherDefinitionColonne(4, GenreListeColonnes::Professeurs, nom)) << nom;
        const uint32_t p = TableColonnes()->Position;
        // Fatal on purpose: p indexes ordre a few lines below.
        ASSERT_LT(p, noms.size()) << nom;
        EXPECT_TRUE(positions.insert(p).second) << nom << " shares position " << p;
        ordre[p] = nom;
    }
    EXPECT_EQ(ordre[1], "ColProfCiv");
    EXPECT_EQ(ordre[2], "ColProfNom");
    EXPECT_EQ(ordre[4], "ColProfCodeGrade");
    EXPECT_EQ(ordre[7], "ColProfDateEchelon");
    EXPECT_EQ(ordre[8], "ColProfDisci");
    EXPECT_EQ(ordre[9], "ColProfModAffectatuin");
    EXPECT_EQ(ordre[19], "ColProfSupport");
    EXPECT_EQ(ordre[20], "ColProfFamille") << "index 4 follows the head";
    EXPECT_EQ(ordre[44], "ColProfEmail") << "the columns the order leaves out come last, by index";
    EXPECT_EQ(ordre[54], "ColProfPublicationImp");
    // Another context keeps its positions by index.
    ASSERT_TRUE(ChercherDefinitionColonne(3, GenreListeColonnes::Professeurs, "ColProfCodeGrade"));
    // The same column stands at position 4 in the services context and at 34 here, which shows
    // that positions are kept per context.
    EXPECT_EQ(TableColonnes()->Position, 34u);
}

// The sort column is one shared value for both teacher lists. This window sets the earlier value
// aside on entry, works with its own, and restores it in Vider.
TEST_F(FicheListeVSProfesseursTest, LeavingTheListGivesTheTeacherSortColumnBack)
{
    for (uint32_t p : {prof1, prof2}) {
        ASSERT_TRUE(ExtraireProfesseur(p, true));
    }
    EtatTriListes().TriProfesseurs = 3; // the timetable workgroup's list sorted by first name
    QWidget hote;
    fiche = std::make_unique<TFicheListeVSProfesseurs>();
    fiche->Integrer(&hote, 2);
    EXPECT_EQ(fiche->TriGarde(), 3);
    TQxSkinListe& liste = *fiche->Liste();
    EXPECT_EQ(liste.ColonneDeTri(1), "ColProfNom");
    EXPECT_EQ(liste.Liste()->VokOptions() & AvecCreation, 0) << "never a creation row";
    EXPECT_EQ(liste.Liste()->FixedRows(), 2);
    EXPECT_EQ(NombreLignesProfesseurs(ContenuListeProfesseurs), 2u);

    liste.AffecterColonneDeTri(1, "ColProfCodeGrade");
    fiche->ListeVSProfesseursSurTrierColonnes();
    // While the window is in use, its own sort column is the one written to the shared state, as a
    // column index.
    EXPECT_EQ(EtatTriListes().TriProfesseurs, IndiceColonneProfesseurs("ColProfCodeGrade"));
    // Vider does two things: it puts back the 3 set aside on entry and it frees the list's rows.
    fiche->Vider();
    EXPECT_EQ(EtatTriListes().TriProfesseurs, 3);
    EXPECT_EQ(ContenuListeProfesseurs.Lignes, nullptr);
}

// An entry validated in a service column goes on to the next teacher whose field is empty: a teacher
// without an information record has none, one with a value is stepped over.
TEST_F(FicheListeVSProfesseursTest, TheEntryGoesOnToTheNextTeacherWithoutTheValue)
{
    for (uint32_t p : {prof1, prof2})
        ASSERT_TRUE(ExtraireProfesseur(p, true));
    // The teacher is read first because the search for his information record works on the current
    // teacher. An ASSERT inside the lambda leaves only the lambda, not the test.
    const auto fixer = [](uint32_t professeur, int32_t echelon) {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), professeur));
        ASSERT_TRUE(ChercherInfosProfesseurCourant());
        ModifierEchelonGradeInfosProfesseur(echelon);
    };
    fixer(prof2, 4);
    QWidget hote;
    fiche = std::make_unique<TFicheListeVSProfesseurs>();
    fiche->Integrer(&hote, 2);
    TVokStringList& l = *fiche->Liste()->Liste();
    // Going on sets the flag of the date editors; the edit's end, not run here, clears it.
    GardeValeur<bool> continue_(EditionContinueVSProfesseurs());
    int32_t colonne = -1;
    // Column names are looked up from 1 while grid cells count from 0, hence c + 1 for the name
    // and plain c for the cell.
    for (int32_t c = 0; c < l.ColCount(); ++c)
        if (l.NomColonneVisible(c + 1) == "ColProfEchelonGrade")
            colonne = c;
    ASSERT_GE(colonne, 0);
    // Name order: DURAND (row 2, echelon 4), MARTIN (row 3).
    const int32_t durand = l.FixedRows(), martin = durand + 1;
    // Filled as an offset from the edited cell, not as a cell: Y = 1 leads from DURAND on row 2 to
    // MARTIN on row 3.
    TListCoord suivant{0, 0};
    fiche->Liste()->SurContinuerEdition(&l, {colonne, durand}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(durand + suivant.Y, martin) << "MARTIN has no record, so no echelon";
    fixer(prof1, 0);
    fiche->Liste()->SurContinuerEdition(&l, {colonne, durand}, TypeToucheDeValidation::tvRetour, suivant);
    EXPECT_EQ(durand + suivant.Y, martin) << "an echelon 0 is none";
    fixer(prof1, 7);
    fiche->Liste()->SurContinuerEdition(&l, {colonne, durand}, TypeToucheDeValidation::tvRetour, suivant);
    // With two title rows and two teachers RowCount is 4, so from row 2 the offset is 2: one row
    // beyond MARTIN.
    EXPECT_EQ(durand + suivant.Y, l.RowCount()) << "past the last row, the entry ends";
}

// Every title by the service-sheet header: one a group shares over its columns, any other written once over
// both title rows, a teacher column as a service one: one band of ink down the title, not one a row.
TEST_F(FicheListeVSProfesseursTest, ATitleOutsideTheGroupsIsWrittenOnceOverBothRows)
{
    // The column titles as the program states them, whatever an earlier test left in the table (put back after).
    ConstruireTableColonnes();
    QWidget hote;
    hote.resize(1400, 300);
    fiche = std::make_unique<TFicheListeVSProfesseurs>();
    fiche->Integrer(&hote, 2);
    TQxSkinListe* liste = fiche->Liste();
    // Without a parent the list is a window of its own, which can be shown and captured at a
    // chosen size while the host stays hidden. It goes back to its panel at the end, so that it is
    // destroyed with the window.
    liste->setParent(nullptr);
    liste->resize(1400, 200);
    liste->show();
    TVokStringList* l = liste->Liste();
    ASSERT_EQ(l->FixedRows(), 2);
    const QImage image = Capturer(*l->viewport(), QStringLiteral("vs-titres"));
    for (const char* nom : {"ColProfNom", "ColProfPrenom", "ColProfModService", "ColProfAHE"}) {
        SCOPED_TRACE(nom);
        // Positions count from 1, so 0 stands for not found and also keeps the loop running until
        // the first match.
        int32_t position = 0;
        for (int32_t p = 1; p <= l->ColCount() && position == 0; ++p)
            if (l->NomColonneVisible(p) == nom)
                position = p;
        ASSERT_GT(position, 0);
        const QRect haut = l->RectangleCellule(position - 1, 0), bas = l->RectangleCellule(position - 1, 1);
        // The background colour is sampled just inside the upper title cell, away from its border;
        // any pixel that differs counts as ink.
        const QColor fond = image.pixelColor(haut.left() + 2, haut.top() + 2);
        int32_t bandes = 0;
        bool dansEncre = false;
        for (int32_t y = haut.top() + 1; y < bas.bottom(); ++y) {
            bool encre = false;
            for (int32_t x = haut.left() + 3; x < haut.right() - 2 && !encre; ++x)
                encre = image.pixelColor(x, y) != fond;
            // Counts the passages from blank to ink. Pixel rows blank, ink, ink, blank, ink give
            // 2, as a title repeated in both rows would; a title written once gives 1.
            bandes += encre && !dansEncre;
            dansEncre = encre;
        }
        EXPECT_EQ(bandes, 1);
    }
    liste->setParent(fiche->PanelListe());
}

// The first check, in normal mode, shows that the later refusal comes from the consultation mode
// and not from the list itself.
TEST_F(FicheListeVSProfesseursTest, ConsultationRefusesEditionAndDeletion)
{
    fiche = std::make_unique<TFicheListeVSProfesseurs>();
    EXPECT_TRUE(fiche->ListeProfesseursSurRequeteEdition());
    Installer(ModeProgramme, ModesProgramme::Consultation);
    EXPECT_FALSE(fiche->ListeProfesseursSurRequeteEdition());
    const uint32_t avant = cadre::Nombre(TableProfesseur);
    // A teacher is selected first, so that the unchanged count means a refused deletion and not an
    // empty selection.
    AjouterDansListeTrieeSansDoublon(prof1, InfosGenre(2).Selection);
    fiche->ListeVSProfesseursSurSuppression();
    EXPECT_EQ(cadre::Nombre(TableProfesseur), avant);
}

} // namespace fiche_etat_debut_cours_test
