/*
 * Drives the list of absences and the window of courses not assured, and reads their rows,
 * columns, titles and buttons back. A test first creates absences and chooses teachers or classes,
 * then opens a window, which works from that selection and from the kind of display given by
 * genre. The fixture supplies default options, a period covering the school year and an empty
 * selection. Selections and options are shared with the program, so they are put back between
 * tests.
 */
#include "absences/ui/FicheAssure.h"
#include "absences/ui/FicheListeAbsenceClasses.h"
#include "absences/ui/FicheListeAbsences.h"

#include "absences/CoursNonAssures.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/courses/TableCours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/ui/ConsultationDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>

namespace test_cours_non_assures_fenetres {

// The placement school (5 days of 8 places); the first teacher's c1 on Monday places 2-3 and c9 on Thursday
// place 6 (6A), c2 on Tuesday place 1 (6B).
class CoursNonAssuresFenetresTest : public vok::test::EcolePlacement {
protected:
    // Places in a day.
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        // Goes first because it builds the school whose settings are changed next.
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // The guards are members so that their replacement values last for the whole test; as
        // locals they would end with SetUp.
        options = std::make_unique<vok::test::GardeValeur<TOptionsCoursNonAssures>>(OptionsCoursNonAssures(),
                                                                                    TOptionsCoursNonAssures{});
        // The period runs over the whole year, so the absences of weeks 2, 3 and 5 fall inside it.
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), InfosBase().DateDebutAnnee);
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), InfosBase().DateFinAnnee);
        // The hook reads genre at the time of the call, so a test switches display by assigning it
        // before opening a window.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [this] { return genre; });
        Selectionner(GenreAffichage::Professeurs, {});
    }
    void TearDown() override
    {
        // The windows go first, while the base and the selections they show still exist.
        liste.reset();
        assure.reset();
        if (ModeConsultation())
            QuitterModeConsultation();
        // The selections live outside the fixture and would otherwise pass on to the next test.
        ViderSelectionGenre(GenreAffichage::Professeurs);
        ViderSelectionGenre(GenreAffichage::Classes);
        EcolePlacement::TearDown();
    }
    // Replaces the selection of one kind, leaving it sorted and without duplicates whatever the
    // order given.
    static void Selectionner(uint8_t g, std::initializer_list<uint32_t> ressources)
    {
        ViderSelectionGenre(g);
        for (uint32_t r : ressources)
            AjouterDansListeTrieeSansDoublon(r, InfosGenre(g).Selection);
    }
    // Absolute place in the year: weeks count from 1, days and places from 0, and a week takes
    // seven days even if five are worked. P(2, 0, 0) is 7 * 8 = 56 and P(2, 4, 7) is 11 * 8 + 7 =
    // 95.
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * J + creneau; }
    // Makes a course of the second teacher with the first class, places it in one week, marks it
    // as a replacement and ties it to the normal course. Here place counts within the week, not
    // from the start of the year as in P.
    uint32_t Substitut(uint32_t normal, uint32_t duree, uint32_t place, int32_t semaine)
    {
        const S w = S::DeA(semaine, semaine);
        const uint32_t s = Cours(duree, {{GProf, prof2}, {GClasse, classe1}});
        Placer(s, place, w);
        TCours* c = TableCoursCourante();
        // Brings the new course into the current record before its fields change, because
        // XiModifier saves that record.
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = StatutCours::Remplacement;
        c->DomainePotentiel = w;
        EXPECT_TRUE(XiModifier(c));
        // Tied last, once the substitute has its place, status and week.
        EXPECT_TRUE(AjouterRelationCoursSubstitut(normal, s, w));
        return s;
    }
    TFicheListeAbsences& OuvrirListe()
    {
        // Destroys the earlier window before building the next. Assignment alone would build the
        // new one while the old one was still alive. The reference returned lasts until the next
        // opening or TearDown.
        liste.reset();
        liste = std::make_unique<TFicheListeAbsences>();
        liste->resize(1000, 700);
        liste->Entrer();
        return *liste;
    }
    TFicheAssure& OuvrirAssure()
    {
        assure.reset();
        assure = std::make_unique<TFicheAssure>();
        assure->resize(1000, 700);
        // Entering is what makes the window active, as the tests check with FicheAssureActive.
        assure->Entrer();
        return *assure;
    }
    uint8_t genre = GenreAffichage::Professeurs;
    std::unique_ptr<TFicheListeAbsences> liste;
    std::unique_ptr<TFicheAssure> assure;
    std::unique_ptr<vok::test::GardeValeur<TOptionsCoursNonAssures>> options;
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
};

// ---- List of absences ----

TEST_F(CoursNonAssuresFenetresTest, AbsenceListRowsFoldingSortAndTotals)
{
    // Nobody selected: an empty list, zero totals.
    TFicheListeAbsences& vide = OuvrirListe();
    EXPECT_TRUE(ListeAbsencesAffichee());
    // RowCount includes the title row, so an empty list has one row.
    EXPECT_EQ(vide.Liste()->RowCount(), 1);
    EXPECT_EQ(vide.Lignes().TotalAdministratif() + vide.Lignes().TotalPersonnel(), 0u);
    vide.Sortir();
    // Leaving ends the displayed state even though the window object still exists.
    EXPECT_FALSE(ListeAbsencesAffichee());

    // The first teacher away all week 2, c1 and c9 taken over; the second all week 3, nobody replacing.
    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 4, 7), 1, prof1, 0));
    ASSERT_TRUE(AjouterAbsence(P(3, 0, 0), P(3, 4, 7), 1, prof2, 0));
    Substitut(c1, 2, 2, 2);
    // Place 30 is 3 * 8 + 6, the Thursday place 6 where c9 itself stands.
    Substitut(c9, 1, 30, 2);
    Selectionner(GenreAffichage::Professeurs, {prof1, prof2});
    TFicheListeAbsences& f = OuvrirListe();
    // The title row and one row for each of the two absences.
    ASSERT_EQ(f.Liste()->RowCount(), 3);
    // The second teacher's absence: no substitute, "-", no unfolding.
    int32_t sansRemplacant = 0, avec = 0;
    // Rows are told apart by their content, so no order is assumed. A variable left at 0 means
    // that its kind of row was not found, which the next two lines check.
    for (int32_t l = 1; l <= 2; ++l)
        (f.TexteCellule("HeuresRemplacees", l) == "-" ? sansRemplacant : avec) = l;
    ASSERT_NE(sansRemplacant, 0);
    ASSERT_NE(avec, 0);
    f.CliquerLigne(sansRemplacant);
    EXPECT_EQ(f.Liste()->RowCount(), 3);
    // Unfolded by the user's click on the row.
    f.Placer(TypeTailleAffichage{}, TRectangleAffichage{0, 0, 1000, 700});
    // The window is shown and its events handled before the click, which goes through the list
    // itself here, while f.CliquerLigne calls the window directly.
    f.show();
    QApplication::processEvents();
    f.Liste()->CliquerLigne(uint32_t(avec));
    // Two rows more, for the two courses taken over, c1 and c9.
    ASSERT_EQ(f.Liste()->RowCount(), 5);
    EXPECT_FALSE(f.TexteCellule("Dates", avec + 1).empty());
    f.CliquerLigne(avec);
    EXPECT_EQ(f.Liste()->RowCount(), 3);

    // "Remplacant" refused: the sort cursor goes back to the column before.
    f.TrierSurColonne("HeuresRemplacees");
    // Puts the list's sort cursor on the refused column, as a user's choice would, so that the
    // window has something to undo.
    f.Liste()->AffecterColonneDeTri(1, "Remplacant");
    f.TrierSurColonne("Remplacant");
    EXPECT_EQ(f.Liste()->ColonneDeTri(1), "HeuresRemplacees");
    EXPECT_EQ(f.Lignes().IndexTri(), ColonneListeAbsences::HeuresRemplacees);
    // The sort still in force is the earlier one, with the absence nobody replaced in front.
    EXPECT_EQ(f.TexteCellule("HeuresRemplacees", 1), "-");
}

TEST_F(CoursNonAssuresFenetresTest, WithoutReasonsOneTotalColumnAndNoSummary)
{
    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 4, 7), 1, prof1, 0));
    Selectionner(GenreAffichage::Professeurs, {prof1});
    // A user of the absences who may not see their reasons.
    DroitsConsultation droits = DroitsConsultationParDefaut(1);
    droits.MotifsAbsence = false;
    // A named object, so that the consultation lasts to the end of the test and both windows open
    // under these rights.
    const vok::test::ConsultationDeTest consultation{droits};
    ASSERT_TRUE(consultation.Accepte());
    TFicheListeAbsences& f = OuvrirListe();
    EXPECT_FALSE(f.AvecMotifs());
    // A negative index means that the list has no such column.
    EXPECT_LT(f.Liste()->IndiceColonne("Motif"), 0);
    EXPECT_LT(f.Liste()->IndiceColonne("HeuresPersonnelles"), 0);
    EXPECT_GE(f.Liste()->IndiceColonne("HeuresTotales"), 0);
    // The week holds c1 for two places, c9 for one and c2 for one, so 4.
    EXPECT_EQ(f.TexteCellule("HeuresTotales", 1), TexteDuree(4));

    TFicheAssure& a = OuvrirAssure();
    EXPECT_FALSE(a.AvecMotifs());
    EXPECT_LT(a.Liste()->IndiceColonne("Motif"), 0);
    EXPECT_LT(a.Liste()->IndiceColonne("Statut"), 0);
    // isHidden tells whether the panel itself was hidden; isVisible would also be false merely
    // because its window is not shown.
    EXPECT_TRUE(a.PanelRecapitulatif()->isHidden());
}

// ---- Courses not assured ----

TEST_F(CoursNonAssuresFenetresTest, TeacherDisplayTitlesLevelsAndTheWaitWindow)
{
    // Nobody: empty lists and the summary's own title.
    TFicheAssure& vide = OuvrirAssure();
    EXPECT_TRUE(vide.ModeProfesseurs());
    EXPECT_TRUE(FicheAssureActive());
    // Unlike RowCount, NombreLignes leaves the title row out.
    EXPECT_EQ(vide.NombreLignes(), 0u);
    EXPECT_EQ(vide.TitreRecapitulatif()->Caption().toStdString(), TraduireCle("FicAssurTitreStat"));
    vide.Sortir();
    EXPECT_FALSE(FicheAssureActive());

    ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 4, 7), 1, prof1, 0));
    Selectionner(GenreAffichage::Professeurs, {prof1});
    TFicheAssure& a = OuvrirAssure();
    EXPECT_EQ(a.TitreRecapitulatif()->Caption().toStdString(),
              NomCompletProfesseur(prof1, 2) + " - " + TraduireCle("FicAssurTitreStat"));
    EXPECT_FALSE(a.DernierCalculSousPatience());
    // The title row and one line of summary.
    EXPECT_EQ(a.Recapitulatif()->RowCount(), 2);
    // Level 1: the teacher's total; its click shows the subject totals, another click folds everything.
    ASSERT_EQ(a.NombreLignes(), 1u);
    a.Liste()->CliquerLigne(1);
    // The teacher's total and two subject totals.
    ASSERT_EQ(a.NombreLignes(), 3u);
    a.CliquerLigne(2);
    // Unfolding the first subject adds its two courses.
    EXPECT_EQ(a.NombreLignes(), 5u);
    a.CliquerLigne(1);
    EXPECT_EQ(a.NombreLignes(), 1u);
    a.ChoisirNiveau(3);
    // Everything unfolded: one teacher, two subjects and the three courses c1, c9 and c2, so 1 + 2
    // + 3 = 6.
    EXPECT_EQ(a.NombreLignes(), 6u);
    // Levels are chosen from 1 but stored from 0, so level 3 is kept as 2.
    EXPECT_EQ(OptionsCoursNonAssures().NiveauDetailProfesseurs, 2);
    EXPECT_FALSE(a.TexteCellule("Date", 3).empty());
    EXPECT_EQ(a.TexteCellule("Professeur", 1), NomCompletProfesseur(prof1, 2));

    // Ten teachers compute at once, twelve under the wait window.
    std::vector<uint32_t> professeurs{prof1, prof2};
    for (int i = 0; i < 10; ++i)
        professeurs.push_back(Professeur("P" + std::to_string(i)));
    ViderSelectionGenre(GenreAffichage::Professeurs);
    for (size_t i = 0; i < 10; ++i)
        AjouterDansListeTrieeSansDoublon(professeurs[i], InfosGenre(GenreAffichage::Professeurs).Selection);
    // The window is already open, so it must be told to compute again after the selection changes.
    a.Actualiser(0);
    EXPECT_FALSE(a.DernierCalculSousPatience());
    // Adds the last two to the ten already selected, which makes twelve.
    for (size_t i = 10; i < 12; ++i)
        AjouterDansListeTrieeSansDoublon(professeurs[i], InfosGenre(GenreAffichage::Professeurs).Selection);
    a.Actualiser(0);
    EXPECT_TRUE(a.DernierCalculSousPatience());
}

TEST_F(CoursNonAssuresFenetresTest, TheLevelButtonsTellTheirLevelForTheDisplayShown)
{
    struct Cas {
        uint8_t Genre;
        const char* Niveau1;
        const char* Niveau2;
    };
    for (const Cas& c : {Cas{GenreAffichage::Professeurs, "FicAssurHintBtnNiv1Prof", "FicAssurHintBtnNiv2Prof"},
                         Cas{GenreAffichage::Classes, "FicAssurHintBtnNiv1Classe", "FicAssurHintBtnNiv2Classe"}}) {
        genre = c.Genre;
        // Opened again on each pass, after genre is set, so that the buttons belong to the display
        // under test.
        TFicheAssure& a = OuvrirAssure();
        const auto& boutons = a.Liste()->AscenseurV()->BoutonsNiveau;
        const auto conseil = [&](size_t niveau) {
            // The buttons are stored from the deepest level to the first: with three levels, level
            // 3 is at index 0 and level 1 at index 2.
            TQxFlatBoutonImage* b = boutons[size_t(a.Liste()->NombreNiveaux()) - niveau];
            // A missing button gives a text that matches no hint, so the test fails with a
            // readable message instead of following a null pointer.
            return b ? b->toolTip().toStdString() : std::string("(aucun bouton)");
        };
        EXPECT_EQ(conseil(1), TraduireCle(c.Niveau1));
        EXPECT_EQ(conseil(2), TraduireCle(c.Niveau2));
        EXPECT_EQ(conseil(3), TraduireCle("FicAssurHintBtnNiv3ProfClasse"));
    }
}

TEST_F(CoursNonAssuresFenetresTest, ClassDisplayShowsACoTaughtOccurrenceOnceWithItalicTeacherRows)
{
    const uint32_t co = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}, {GSalle, salle1}});
    // Place 34 is 4 * 8 + 2, the Friday place 2, inside the absences below, which cover Friday of
    // week 5.
    Placer(co, 34, S::Toutes());
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, co));
    c->CoEnseignement = 1;
    ASSERT_TRUE(XiModifier(c));
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 4, 0), P(5, 4, 7), 1, prof1, 0));
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 4, 0), P(5, 4, 7), 1, prof2, 0));
    genre = GenreAffichage::Classes;
    Selectionner(GenreAffichage::Classes, {classe2});
    // The stored level counts from 0, so 2 unfolds everything as soon as the window opens.
    OptionsCoursNonAssures().NiveauDetailClasses = 2;
    TFicheAssure& a = OuvrirAssure();
    EXPECT_FALSE(a.ModeProfesseurs());
    EXPECT_TRUE(a.PanelRecapitulatif()->isHidden());
    int32_t temps = 0, italiques = 0;
    for (int32_t l = 1; l <= int32_t(a.NombreLignes()); ++l) {
        // Rows of totals have neither a date nor italics and are passed over.
        if (a.TexteCellule("Date", l).empty() && !a.LigneItalique(l))
            continue;
        if (a.LigneItalique(l)) {
            ++italiques;
            EXPECT_TRUE(a.TexteCellule("Durée", l).empty());
            EXPECT_TRUE(a.TexteCellule("Salle", l).empty());
            // rfind from position 0 succeeds just when the text begins with the four spaces that
            // indent a teacher.
            EXPECT_EQ(a.TexteCellule("Professeur", l).rfind("    ", 0), 0u);
        } else {
            ++temps;
            EXPECT_EQ(a.TexteCellule("Salle", l), "S101");
            EXPECT_EQ(a.TexteCellule("Durée", l), TexteDuree(2));
        }
    }
    // Both teachers are away, yet the course counts once; the two italic rows name them.
    EXPECT_EQ(temps, 1);
    EXPECT_EQ(italiques, 2);
}

// A class and a part of another chosen in the class list, its parts unfolded: the title counts one of each.
TEST_F(CoursNonAssuresFenetresTest, AClassAndAPartChosenInTheClassListTitleTheClassDisplayWithBoth)
{
    genre = GenreAffichage::Classes;
    Installer(DeploiementClasses, true);
    RemplirContenuListeClasses(ContenuListeClasses, ColonneClasse::Nom,
                               OptionsListeClasses::Toutes | OptionsListeClasses::Parties);
    // Its destructor frees the list contents at the end of the test, even if an ASSERT leaves
    // early.
    struct Contenu {
        ~Contenu() { LibererContenuListeClasses(ContenuListeClasses); }
    } contenu;
    Installer(InfosGenre(GenreAffichage::Classes).Affichage,
              std::shared_ptr<IAffichageListe>(std::make_shared<TFicheListeAbsenceClasses>()));
    // Code 0 stands for the whole class, while the second entry is one part of the other class.
    Selectionner(GenreAffichage::Classes, {CodeClasse(classe2, 0), CodeClasse(classe1, partie1)});
    TFicheAssure& a = OuvrirAssure();
    const std::string attendu = "1 " + TraduireCle("WinConstClasseMin") + ", 1 " + TraduireCle("WinConstPartieMin");
    // The caption need only begin with the two counts; what follows them is left open.
    EXPECT_EQ(a.TitreDetail()->Caption().toStdString().rfind(attendu, 0), 0u) << a.TitreDetail()->Caption().toStdString();
    // Closes the window before contenu frees the list contents. TearDown would come too late,
    // since local objects are destroyed when the test body ends.
    assure.reset();
}

} // namespace test_cours_non_assures_fenetres
