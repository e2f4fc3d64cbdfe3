// What the course list's cells show, apart from painting: the column table and its row model, the catalogue, the state pictures and colours, the
// background, italic and indent rules, the distribution letter, the failure pictures, the day-and-hour text,
// the period colours, the width of the periods and the command a click starts.

#include "FixtureCommandesCours.h"

#include "courses/CellulesCours.h"
#include "courses/FiltresCours.h"
#include "courses/ListeCours.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/FrequencesCours.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"
#include "support/DossierTemporaire.h"
#include "support/TableColonnesDuGenre.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_cellules_cours {

using namespace vok::test;

// Gives an open base with calendars to the tests that read courses. The rules that depend only on
// a column number and a situation are tested without it, by plain TEST.
class CellulesCoursTest : public FixtureCommandesCours {};

TEST(CellulesCours, CatalogueAndStates)
{
    // The catalogue leaves the dummy column out and column numbers start at 1, so column n stands
    // at index n - 1: index 0 is column 1, and the last number, 28, equals the size. The dummy's
    // name gives number 0.
    ASSERT_EQ(ColonnesCours().size(), 28u);
    EXPECT_STREQ(ColonnesCours()[0].Nom, "ColCoursJourHeure");
    EXPECT_EQ(ColonnesCours()[10].Largeur, 92);
    EXPECT_EQ(NumeroColonneCours("ColDateDerniereModifCours"), 28);
    EXPECT_EQ(NumeroColonneCours(ColCoursBidon), 0);
    // Only states 0 and 4 colour the text; the three others keep 0. State 5 is the first value
    // past the table and has no picture.
    const struct {
        uint8_t etat;
        const char* image;
        uint32_t couleur;
    } etats[] = {{0, "EtatEnEchec", 0x0000FF}, {1, "VerrouRouge", 0}, {2, "VerrouVert", 0}, {3, "EtatPlace", 0},
                 {4, "EtatNonPlace", 0xFF0000}};
    for (const auto& e : etats) {
        EXPECT_STREQ(ImageEtatCours(e.etat), e.image);
        EXPECT_EQ(CouleurTexteEtatCours(e.etat), e.couleur) << int(e.etat);
    }
    EXPECT_EQ(ImageEtatCours(5), nullptr);
}

// The colour and click rules are the columns' own: every column of the table answers them, the dummy none.
TEST(CellulesCours, TheColourAndClickRulesStandInTheColumnRows)
{
    // The situations are set to let many columns answer at once: a blocked course for the
    // background; for the clicks, a blocked father course with its permissions granted.
    TSituationCellule fond;
    fond.Bloque = true;
    TSituationClic clic;
    clic.PreciserPermis = clic.MonoBlocPossible = clic.Bloque = true;
    clic.Parente = ParenteCours::Pere;
    std::vector<int32_t> enCouleur, surFond, cliquables;
    // Rows come in storage order, which is not the order of the column numbers, so the collected
    // numbers are sorted before they are compared.
    for (const TColonneListeCours& c : ColonnesListeCours()) {
        // The dummy row has number 0. It must carry neither a click condition nor the state
        // colour, and is kept out of the three lists.
        if (c.Numero == 0) {
            EXPECT_EQ(c.Condition, TConditionClicCours::Jamais);
            EXPECT_FALSE(c.CouleurEtat);
            continue;
        }
        if (ColonneEnCouleurEtat(c.Numero))
            enCouleur.push_back(c.Numero);
        if (FondListeCellule(c.Numero, fond))
            surFond.push_back(c.Numero);
        if (ActionClicCours(c.Numero, clic) != TActionClicCours::Aucune)
            cliquables.push_back(c.Numero);
    }
    std::ranges::sort(enCouleur);
    std::ranges::sort(surFond);
    std::ranges::sort(cliquables);
    EXPECT_EQ(enCouleur, (std::vector<int32_t>{1, 2, 4, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 25, 26, 27, 28}));
    // Column 3 is here only because the course is blocked; in a default situation it has no list
    // background, as the next test shows.
    EXPECT_EQ(surFond, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28}));
    // Blocked: only the commands that ignore the block, and the resources.
    EXPECT_EQ(cliquables, (std::vector<int32_t>{2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 25, 26, 27}));
    // The same situation, unblocked: the columns for splitting and weighting now start their own
    // commands.
    clic.Bloque = false;
    EXPECT_EQ(ActionClicCours(ColonneCours::Fractionnable, clic), TActionClicCours::Variabilite);
    EXPECT_EQ(ActionClicCours(ColonneCours::Pond, clic), TActionClicCours::Ponderation);
    EXPECT_FALSE(ColonneEnCouleurEtat(0));
    EXPECT_EQ(ActionClicCours(29, clic), TActionClicCours::Aucune) << "no such column";
}

TEST(CellulesCours, BackgroundItalicAndIndentRules)
{
    // One situation is changed step by step, so each expectation depends on the flags set above
    // it. By default column 1 has the list background and column 3 does not.
    TSituationCellule s;
    EXPECT_TRUE(FondListeCellule(1, s));
    EXPECT_TRUE(FondListeCellule(4, s)) << "always";
    EXPECT_FALSE(FondListeCellule(3, s));
    s.Consultation = true;
    EXPECT_FALSE(FondListeCellule(1, s));
    EXPECT_FALSE(FondListeCellule(12, s));
    // Consultation had just taken the background from column 12; the block gives it back, so the
    // block wins over consultation.
    s.Bloque = true;
    EXPECT_TRUE(FondListeCellule(12, s)) << "blocked, even in consultation";
    EXPECT_TRUE(FondListeCellule(20, s));
    // Starting again from the defaults matters here: with the block still set, column 6 would have
    // the background anyway and the rule on imposed courses would go untested.
    s = {};
    s.DeplacementVerrouilles = false;
    s.Etat = EtatCours::Impose;
    EXPECT_TRUE(FondListeCellule(6, s));
    // Column 25 does not follow the block, being absent from the blocked list of the previous
    // test; having nothing to show is what gives it the background.
    s.RienAMontrer = true;
    EXPECT_TRUE(FondListeCellule(25, s));

    // A son in italics and indented outside the councils; in the councils, the resource columns stay plain.
    EXPECT_TRUE(ItaliqueCellule(11, ParenteCours::Fils, false));
    // The last argument stands for the councils. There a son loses the italics in column 11 but
    // keeps them in column 16, and the indent below follows the same split: 0 for column 13, still
    // 10 for column 16.
    EXPECT_FALSE(ItaliqueCellule(11, ParenteCours::Fils, true));
    EXPECT_FALSE(ItaliqueCellule(1, ParenteCours::Fils, true));
    EXPECT_TRUE(ItaliqueCellule(16, ParenteCours::Fils, true));
    EXPECT_FALSE(ItaliqueCellule(11, ParenteCours::Pere, false));
    EXPECT_EQ(RetraitCellule(13, ParenteCours::Fils, false), 10);
    EXPECT_EQ(RetraitCellule(13, ParenteCours::Fils, true), 0);
    EXPECT_EQ(RetraitCellule(16, ParenteCours::Fils, true), 10);
}

TEST(CellulesCours, FailureDistributionAndPeriodWidth)
{
    // Reason 9 alone is red, the other reasons tried are green. No reason (0) gives no picture,
    // and neither does consultation, even for reason 9.
    EXPECT_STREQ(ImageRaisonEchec(9, false), "i+Rouge");
    for (uint8_t r : {1, 2, 3, 4, 5, 6, 7, 8, 10})
        EXPECT_STREQ(ImageRaisonEchec(r, false), "i+Vert") << int(r);
    EXPECT_EQ(ImageRaisonEchec(9, true), nullptr) << "consultation";
    EXPECT_EQ(ImageRaisonEchec(0, false), nullptr);

    // Several modes share a letter: 2 and 7 give "A", 3 and 6 give "SQ", 5 and 0 give "P".
    const std::pair<uint8_t, const char*> lettres[] = {{1, "S"}, {2, "A"}, {7, "A"}, {3, "SQ"}, {6, "SQ"},
                                                       {4, "AQ"}, {5, "P"}, {0, "P"}};
    for (const auto& [mode, lettre] : lettres)
        EXPECT_EQ(LettreRepartition(mode), lettre) << int(mode);
    EXPECT_STREQ(ImagesRepartition(ParenteCours::Pere, true, false).Droite, "CoursPersoMalPrecise");
    // The same son with the last argument true has no anchor, as the next line checks.
    EXPECT_STREQ(ImagesRepartition(ParenteCours::Fils, false, false).Ancre, "AncrePourGrille");
    EXPECT_EQ(ImagesRepartition(ParenteCours::Fils, false, true).Ancre, nullptr);
    EXPECT_EQ(ImagesRepartition(ParenteCours::Simple, false, false).Droite, nullptr);

    // n = (available - base) div step, at least 5, within the maximum.
    EXPECT_EQ(LargeurPeriodes(100, 1000, 10, 10), 100);
    // (20 - 10) / 10 gives one period only; raised to five, the width is 10 + 5 * 10 = 60, more
    // than was available.
    EXPECT_EQ(LargeurPeriodes(20, 1000, 10, 10), 60) << "raised to five periods";
    // The maximum also wins over the floor of five periods, which would need 60.
    EXPECT_EQ(LargeurPeriodes(100, 50, 10, 10), 50);
    // A step of 0 cannot divide: the base alone is returned.
    EXPECT_EQ(LargeurPeriodes(100, 1000, 10, 0), 10) << "no step";
}

TEST(CellulesCours, ClickCommands)
{
    using A = TActionClicCours;
    // The situation carries over from step to step. Each obstacle is lifted before the next is
    // set, so a refusal has a single cause, while PreciserPermis stays true from the moment it is
    // set.
    TSituationClic s;
    EXPECT_EQ(ActionClicCours(2, s), A::Duree);
    EXPECT_EQ(ActionClicCours(8, s), A::Etat);
    EXPECT_EQ(ActionClicCours(20, s), A::Alternance);
    EXPECT_EQ(ActionClicCours(1, s), A::Aucune);
    EXPECT_EQ(ActionClicCours(12, s), A::Aucune) << "the menu item is disabled";
    s.PreciserPermis = true;
    EXPECT_EQ(ActionClicCours(12, s), A::Preciser);
    s.Bloque = true;
    EXPECT_EQ(ActionClicCours(5, s), A::Aucune) << "blocked on the period";
    EXPECT_EQ(ActionClicCours(22, s), A::Aucune);
    s.Bloque = false;
    s.LectureSeule = true;
    EXPECT_EQ(ActionClicCours(2, s), A::Aucune) << "read-only list";
    s.LectureSeule = false;
    // An edit in progress stops the state column but not column 9, whereas the read-only list
    // above is tested on the duration column.
    s.EditionEnCours = true;
    EXPECT_EQ(ActionClicCours(8, s), A::Aucune);
    EXPECT_EQ(ActionClicCours(9, s), A::Preciser) << "the resource columns answer during an edit";
    s.EditionEnCours = false;
    s.Parente = ParenteCours::Fils;
    EXPECT_EQ(ActionClicCours(3, s), A::Aucune);
    EXPECT_EQ(ActionClicCours(23, s), A::Aucune);
    // Father and son differ by column: the son gets nothing from columns 3 and 23, the father gets
    // the teachers' sessions print from column 26.
    s.Parente = ParenteCours::Pere;
    EXPECT_EQ(ActionClicCours(26, s), A::ImpressionSeancesProfs);
    EXPECT_EQ(ActionClicCours(25, s), A::Aucune);
}

TEST_F(CellulesCoursTest, DayAndHourUpToTheGridsLastPlace)
{
    const uint32_t dernier = CoursDe(trimestres), hors = CoursDe(trimestres);
    // NONPLACE() is the first value that is no longer a place, so the two courses stand on either
    // side of the limit: one on the last place of the grid, the other just past it.
    Placer(dernier, NONPLACE() - 1, S::Toutes());
    Placer(hors, NONPLACE(), S::Toutes());
    // The day and hour are read from the current course, so each course is searched before its
    // text is asked.
    ASSERT_TRUE(ChercherCours(dernier));
    const TJourHeureCours place = JourHeureCoursCourant();
    EXPECT_TRUE(place.Place);
    EXPECT_FALSE(place.Jour.empty());
    // The hour text starts with two blanks, which belong to the value: trimming it would break
    // this.
    EXPECT_EQ(place.Heure.substr(0, 2), "  ");
    ASSERT_TRUE(ChercherCours(hors));
    const TJourHeureCours nonPlace = JourHeureCoursCourant();
    EXPECT_FALSE(nonPlace.Place);
    // An unplaced course puts its wording in the day part, so a caller has to test Place before
    // treating Jour as a day.
    EXPECT_EQ(nonPlace.Jour, TraduireCle("FicCoursNonPlace"));
}

TEST_F(CellulesCoursTest, PeriodColoursFollowThePotentialWeeks)
{
    const std::vector<TPeriodeBarre> periodes = PeriodesBarresDuCours(trimestres);
    ASSERT_EQ(periodes.size(), 3u);
    int32_t colores = 0;
    // Weeks 13 to 20 meet only the second of the three periods. That one keeps its own colour, the
    // others turn white, and colores comes back with the number coloured, here 1.
    const std::vector<uint32_t> couleurs = CouleursPeriodesCours(periodes, Semaines(13, 20), colores);
    EXPECT_EQ(colores, 1);
    EXPECT_EQ(couleurs[0], 0xFFFFFFu);
    EXPECT_EQ(couleurs[1], periodes[1].Couleur);
    EXPECT_EQ(couleurs[2], 0xFFFFFFu);
    EXPECT_TRUE(PeriodesBarresDuCours(0).empty()) << "no calendar: nothing drawn";
}

TEST_F(CellulesCoursTest, MissingReferencesGiveEmptyTexts)
{
    // Calendar 0 and no linked resource: the cells must come out empty rather than fail on a
    // record that is not there.
    const uint32_t cours = CoursDe(0);
    ASSERT_TRUE(ChercherCours(cours));
    for (int32_t colonne : {ColonneCours::Calendrier, ColonneCours::Site, ColonneCours::Discipline,
                            ColonneCours::Salle, ColonneCours::Prof})
        EXPECT_EQ(TexteCelluleCours(colonne, S::Toutes()), "") << colonne;
    // A date of 0 means no modification date and gives an empty text.
    EXPECT_EQ(TexteDateModifCours(0, 47000), "");
    // The whole part of a date is the day, the fraction the time: both values fall on day 47000,
    // so the text has to begin with the word for today. rfind from position 0 tests the prefix
    // only.
    EXPECT_EQ(TexteDateModifCours(47000.5, 47000.2).rfind(TraduireCle("FicCoursAjourdhui"), 0), 0u);
}

// A co-taught course is sorted on its first teacher by name: the cell starts with that teacher, whatever the
// order the teachers were created or linked in.
TEST_F(CellulesCoursTest, CoTeachersListedInTheOrderTheRowIsSortedOn)
{
    // Created as FONTAINE, ANDRÉ, BLANC and linked below as FONTAINE, BLANC, ANDRÉ: neither order
    // is alphabetical, so only a sort by name gives the expected text.
    const uint32_t fontaine = Professeur("FONTAINE"), andre = Professeur("ANDRÉ"), blanc = Professeur("BLANC");
    const uint32_t cours = CoursDe(0);
    for (uint32_t p : {fontaine, blanc, andre})
        Relation(cours, GenreRessource::Professeur, p);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(TexteCelluleCours(ColonneCours::Prof, S::Toutes()), "ANDRÉ, BLANC, FONTAINE");
    // Searched again because the sort key is taken from the current course, and building the text
    // reads other records.
    ASSERT_TRUE(ChercherCours(cours));
    // The key is the position of the first teacher by name, ANDRÉ, in the teachers' table, so the
    // row is sorted on the name its cell begins with.
    EXPECT_EQ(CleDeTriCours("ColCoursProf"),
              int32_t(XiPositionDeArticle(cadre::Handle(TableProfesseur), andre, 3)));
}

// The course column table is the definitions' course names in their order (the dummy column first), with
// their widths and print positions; the list window's catalogue is the same rows by their numbers.
TEST_F(CellulesCoursTest, TheCourseColumnTableIsTheDefinitionsNames)
{
    const auto& colonnes = ColonnesListeCours();
    // The 28 columns shown and the dummy at index 0.
    ASSERT_EQ(colonnes.size(), 29u);
    VerifierTableColonnesDuGenre(colonnes, GenreListeColonnes::Cours, IndiceColonneCours);
    EXPECT_EQ(colonnes[1].Nom, "ColCoursDuree") << "stored before the day and hour";
    EXPECT_EQ(colonnes[8].Nom, "ColCoursNbPlacesPossibles");
    for (uint8_t i = 0; i < colonnes.size(); ++i)
        EXPECT_EQ(PositionImpressionCours(i), colonnes[i].PositionImpression) << colonnes[i].Nom;
    // Row index and column number are different things: the loop above goes by index, this one by
    // number. The lookup by number, the catalogue at n - 1 and the lookup by name must lead to the
    // same column.
    for (int32_t n = 1; n <= ColonneCours::Nombre; ++n) {
        const TColonneListeCours* c = ColonneListeCours(n);
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(ColonnesCours()[size_t(n - 1)].Nom, c->Nom);
        EXPECT_EQ(ColonnesCours()[size_t(n - 1)].Largeur, c->LargeurDeclaree);
        EXPECT_EQ(NumeroColonneCours(c->Nom), n);
    }
    // Number 0 is the dummy's, yet the lookup answers null for it just as for 29, past the end.
    EXPECT_EQ(ColonneListeCours(0), nullptr);
    EXPECT_EQ(ColonneListeCours(29), nullptr);
}

using CellulesCoursEcoleExemple = vok::test::BaseOuverte;

// Every row of the example school's course list: each cell asked of the row model by course number, while
// another course is current, is the cell the current course gives, and the current course stays.
TEST_F(CellulesCoursEcoleExemple, TheRowModelAnswersEveryCellAsTheCurrentCourseAndLeavesTheCursor)
{
    // The test opens a copy, so the installed example is left as it was.
    const std::string copie = dossier.Fichier("College.vok");
    vok::test::EcrireFichier(copie, vok::test::LireFichier(DossierDonneesInstallation() / "exemples" / "College.vok"));
    ASSERT_TRUE(OuvrirBase(copie, false)) << ::testing::PrintToString(messages.Textes());
    // The extraction has to be set before the domain is calculated, since the rows counted below
    // are its result.
    FixerExtractionTousCours(true);
    CalculerCoursDansDomaine();
    ASSERT_GT(NombreLignesCours(), 400u);
    // This is the table's current record: its fields change with each article read through it, so
    // t->Etat below is the state of whichever course was read last.
    TCours* t = TableCoursCourante();
    const TypeDomaineHebdomadaire& w = SemainesPeriodeActiveCours();
    const TModeleLignesCours& modele = ModeleLignesCours();
    const auto& noms = NomsColonnes(GenreListeColonnes::Cours);
    // The course of the last row serves as the current one while the model is asked about each
    // row.
    const uint32_t autre = CoursDeLaLigne(NombreLignesCours());
    size_t nonVides = 0;
    for (uint32_t ligne = 1; ligne <= NombreLignesCours(); ++ligne) {
        const uint32_t cours = CoursDeLaLigne(ligne);
        // First half of each round: the cursor is put on the other course and the model's answers
        // are gathered without moving it. A model that read the current record instead of the
        // course asked for would return this course's values.
        ASSERT_TRUE(XiLireArticle(t, autre));
        std::vector<std::string> textes;
        for (int32_t n = 1; n <= ColonneCours::Nombre; ++n)
            textes.push_back(modele.Texte(cours, n, w));
        const TJourHeureCours jh = modele.JourHeure(cours);
        bool fixe = false;
        const std::string frequence = modele.Frequence(cours, fixe);
        std::vector<int32_t> cles;
        for (size_t i = 0; i < noms.size(); ++i)
            cles.push_back(modele.CleDeTri(cours, uint8_t(i)));
        const uint32_t couleur = modele.Couleur(cours);
        // A state the model must not take: the course's own is read.
        TSituationCellule situation;
        situation.DeplacementVerrouilles = false;
        situation.Etat = 255;
        std::vector<TModeleLignesCours::TCouleurs> couleurs;
        for (int32_t n = 1; n <= ColonneCours::Nombre; ++n)
            couleurs.push_back(modele.Couleurs(cours, n, situation));
        TSituationClic clic;
        // An impossible parentage, for the same reason as the state 255 above: the answer must
        // come from the course's own field.
        clic.Parente = 255;
        const TActionClicCours statut = modele.Editeur(cours, ColonneCours::StatusExportSolvane, clic);
        // Checked before the cursor is moved on purpose: whatever records the model read, it must
        // have put the current course back.
        ASSERT_EQ(XiNumeroCourant(t), autre) << "ligne " << ligne;

        // Second half: the course itself becomes current, and the functions that work on the
        // current course give the expected values.
        ASSERT_TRUE(XiLireArticle(t, cours));
        for (int32_t n = 1; n <= ColonneCours::Nombre; ++n) {
            EXPECT_EQ(textes[size_t(n - 1)], TexteCelluleCours(n, w)) << "cours " << cours << ", colonne " << n;
            // Counts the filled cells, because two empty texts also compare equal.
            nonVides += textes[size_t(n - 1)].empty() ? 0 : 1;
        }
        const TJourHeureCours courant = JourHeureCoursCourant();
        EXPECT_EQ(jh.Jour + "|" + jh.Heure, courant.Jour + "|" + courant.Heure);
        bool fixeCourant = false;
        EXPECT_EQ(frequence, TexteFrequenceCoursCourant(fixeCourant));
        EXPECT_EQ(fixe, fixeCourant);
        EXPECT_EQ(couleur, CouleurTexteEtatCours(t->Etat));
        // The real state replaces 255, so the expected background is calculated from what the
        // model should have read by itself.
        situation.Etat = t->Etat;
        for (int32_t n = 1; n <= ColonneCours::Nombre; ++n) {
            const TModeleLignesCours::TCouleurs& c = couleurs[size_t(n - 1)];
            EXPECT_EQ(c.CouleurEtat, ColonneEnCouleurEtat(n)) << "colonne " << n;
            // A column outside the state colour gets 0 as text colour, whatever the course's
            // state.
            EXPECT_EQ(c.Texte, c.CouleurEtat ? CouleurTexteEtatCours(t->Etat) : 0u) << "cours " << cours << ", colonne " << n;
            EXPECT_EQ(c.FondListe, FondListeCellule(n, situation)) << "cours " << cours << ", colonne " << n;
        }
        clic.Parente = t->Parente;
        EXPECT_EQ(statut, ActionClicCours(ColonneCours::StatusExportSolvane, clic)) << "cours " << cours;
        // Starts at 1 to skip the dummy column; keys are by storage index, as in the names list,
        // not by column number.
        for (size_t i = 1; i < noms.size(); ++i)
            EXPECT_EQ(cles[i], CleDeTriCours(noms[i])) << "cours " << cours << ", " << noms[i];
        // The functions on the current course are held to the same rule: after the cells and keys,
        // the cursor is still on the course.
        EXPECT_EQ(XiNumeroCourant(t), cours);
    }
    // More than 3768 filled cells: without this floor, a reading that returned empty texts on both
    // sides would pass the comparisons above.
    EXPECT_GT(nonVides, 471u * 8u) << "the cells read the courses";
    // Column 0 and course 0 are answered with an empty text, so a caller may ask for them.
    EXPECT_EQ(modele.Texte(CoursDeLaLigne(1), 0, w), "") << "no column";
    EXPECT_EQ(modele.Texte(0, ColonneCours::Prof, w), "") << "no course";
}

} // namespace test_cellules_cours
