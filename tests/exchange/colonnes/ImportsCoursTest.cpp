/*
 * Runs the column imports for courses and for teachers' plannings on small delimited texts, then
 * reads the tables back to see what was created, placed or refused. A text goes through a memory
 * stream into a text source, its numbered columns are mapped to named import fields, and the
 * refused lines come back as a list. The planning tests reuse the course tests' grid and helpers,
 * adding a midday break and a closed afternoon. Table searches move a current record, so a number
 * has to be read right after the search that finds it.
 */
#include "exchange/colonnes/ImportsCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "framework/base/Exception.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace imports_cours_test {

using namespace vok::test;

// The course fixture's 52 weeks with 5 worked days of 8 one-hour places from 8:00.
class ImportsCoursTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        TypeInfosBase& r = InfosBase();
        r.NombreJours = 5;
        r.NombreHeuresParJour = 8;
        r.NombrePlacesParHeure = 1;
        r.DureeHeure = 1.0 / 24;
        r.JoursOuvres = {true, true, true, true, true, false, false};
        // Comes after the day, hour and place counts it works from, and before the hours are
        // allocated for that grid.
        CalculerDimensionsGrille(r);
        AllouerHoraires();
        // Runs to NombrePlacesParJour included, since 8 places have 9 bounds: bound 0 is 8/24 of a
        // day, 8:00, and bound 8 is 16/24, 16:00, the end of the last place.
        for (int32_t i = 0; i <= r.NombrePlacesParJour; ++i)
            FixerValeurHoraire(GenreHoraireDebut, i, -1, (8.0 + i) / 24);
    }

    // Imports the delimited text, its columns "1", "2"… mapped to the named fields; the report's lines when the
    // run refuses some.
    static std::vector<std::string> Importer(TImportationEnColonnes& import, const std::string& texte,
                                             const std::vector<std::string>& champs)
    {
        TMemoryStream flux(std::vector<uint8_t>(texte.begin(), texte.end()));
        TSourceImportTxt source(flux, 0, ';', "COURS.TXT");
        std::unique_ptr<TCorrespondanceImport> colonnes;
        source.ColonnesDePremiereLigne(colonnes);
        TCorrespondanceImport correspondance;
        // Column names count from 1 while the list counts from 0, so champs[0] goes to column "1".
        // The list must follow the order of the text's columns.
        for (size_t i = 0; i < champs.size(); ++i)
            correspondance.Associer(std::to_string(i + 1), import.ChampParNom(champs[i]));
        MessagesEnregistres messages;
        try {
            import.Importer(source, correspondance);
        } catch (const ERapportErreurImportExport& e) {
            // Only a report of refused lines becomes a result. An exception of another type goes
            // on to the caller, which the test of the failing planning counts on.
            return e.Lignes;
        }
        return {};
    }
    // The course of the subject (by label); 0 when none.
    static uint32_t CoursDeMatiere(const std::string& libelle)
    {
        // The result 0 stands both for a subject that does not exist and for one without a course.
        // The search makes the subject found current, and its number is read from there.
        if (!ChercherMatiereParLibelle(libelle))
            return 0;
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        TCours* c = TableCoursCourante();
        // Walks the table in identifier order and stops at the first course of the subject, so it
        // suits texts that give a subject one course only.
        for (bool encore = XiPremier(c, IndexCours::Ident); encore; encore = XiSuivant(c, IndexCours::Ident))
            if (c->Matiere == matiere)
                return XiNumeroCourant(c);
        return 0;
    }
    static const std::vector<std::string> Colonnes;
};

// Order of the nine columns in the delimited lines. A line leaves a value out by keeping its
// semicolon, as in "6A;;", where the room is missing.
const std::vector<std::string> ImportsCoursTest::Colonnes = {"DUREE", "FREQUENCE", "PROFESSEUR", "CODEMATIERE",
                                                             "LIBELLEMATIERE", "CLASSE", "SALLE", "JOUR", "HEURE"};

TEST_F(ImportsCoursTest, CoursesArePlacedOnlyWhereTheLineGivesAFreePlace)
{
    const std::string lundi = NomJourDeRang(0, true);
    const std::string mardi = NomJourDeRang(1, true);
    TImportEnColonnesCours import;
    // "6A+6B" names two classes. The Maths line starts at 9:00 on Monday, one place after 8:00,
    // and lasts two hours, so it takes places 1 and 2. The Physique line wants the same teacher at
    // 10:00, place 2, and therefore stays unplaced.
    const std::vector<std::string> refus = Importer(import,
                                                    "2h00;H;Martin;MA;Maths;6A+6B;Salle 1;" + lundi + ";9h00\r\n" +
                                                        "1h00;H;Durand;FR;Français;6A;;" + mardi + ";\r\n" +
                                                        "1h00;H;Durand;AN;Anglais;6A;;;10h00\r\n" +
                                                        "1h00;Q;Petit;HG;Histoire;6C;;" + mardi + ";8h00\r\n" +
                                                        "1h00;H;Martin;PH;Physique;;;" + lundi + ";10h00\r\n" +
                                                        "1h00;Q1;;ES;Espagnol;;;" + mardi + ";8h00",
                                                    Colonnes);
    // The last line has no resource: refused with the line named.
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_NE(refus[0].find("COURS.TXT"), std::string::npos) << refus[0];
    EXPECT_NE(refus[0].find(TraduireCle("FicImportErreurLigneIgnoreePasDeRessource")), std::string::npos) << refus[0];
    EXPECT_EQ(CoursDeMatiere("Espagnol"), 0u);
    struct Cas {
        const char* Matiere;
        bool Place;
        // Compared only when Place is true; the other cases expect NONPLACE() whatever is written
        // here.
        uint32_t PlaceAttendue;
        uint8_t Periode;
        uint32_t Duree;
    };
    // Day without hour, hour without day, fortnightly, and a place its teacher already holds: unplaced.
    for (const Cas& c : {Cas{"Maths", true, 1, PeriodeCours::SemaineAB, 2}, Cas{"Français", false, 0, 2, 1},
                         Cas{"Anglais", false, 0, 2, 1}, Cas{"Histoire", false, 0, PeriodeCours::SemaineQ, 1},
                         Cas{"Physique", false, 0, 2, 1}}) {
        const uint32_t cours = CoursDeMatiere(c.Matiere);
        ASSERT_NE(cours, 0u) << c.Matiere;
        const TCours lu = Lu(cours);
        EXPECT_EQ(lu.Etat == EtatCours::NonPlace, !c.Place) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.Place}, c.Place ? c.PlaceAttendue : NONPLACE()) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.Periode}, uint32_t{c.Periode}) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.Duree}, c.Duree) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.EstExtrait}, 1u) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.CoursPere}, cours) << c.Matiere;
        // The potential weeks are the whole year, 1 to 52, even for the fortnightly course.
        EXPECT_TRUE(lu.DomainePotentiel == S::DeA(1, 52)) << c.Matiere;
    }
    const uint32_t maths = CoursDeMatiere("Maths");
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(maths, GenreRessource::Classe, S::Toutes()), 2u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(maths, GenreRessource::Professeur, S::Toutes()), 1u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(maths, GenreRessource::Salle, S::Toutes()), 1u);
    // Two identifiers in a row, from the base's counter.
    EXPECT_EQ(uint32_t{Lu(CoursDeMatiere("Français")).IdentifiantCours}, uint32_t{Lu(maths).IdentifiantCours} + 1);
}

TEST_F(ImportsCoursTest, APreviewGivesALineWithoutResourceStatus4AndMakesNothing)
{
    // The mapping is built here rather than through Importer, because the preview needs the source
    // and the mapping themselves and no import is run.
    TImportEnColonnesCours import;
    const std::string texte = "1h00;H;;ES;Espagnol;;;;\r\n1h00;H;Martin;AN;Anglais;;;;";
    TMemoryStream flux(std::vector<uint8_t>(texte.begin(), texte.end()));
    TSourceImportTxt source(flux, 0, ';', "COURS.TXT");
    std::unique_ptr<TCorrespondanceImport> colonnes;
    source.ColonnesDePremiereLigne(colonnes);
    TCorrespondanceImport correspondance;
    for (size_t i = 0; i < Colonnes.size(); ++i)
        correspondance.Associer(std::to_string(i + 1), import.ChampParNom(Colonnes[i]));
    const uint32_t avant = NombreCours();
    TImportSimulation simulation(import, correspondance);
    ASSERT_EQ(simulation.Simuler(source), 2);
    std::string message, cellule;
    uint8_t statut = 0;
    // Lines count from 1, and column "1" is the duration. The missing resource concerns the whole
    // line, so the status shows on this cell although its own value, 1h00, is valid.
    ASSERT_TRUE(simulation.InfosCellule("1", 1, message, statut, cellule));
    EXPECT_EQ(statut, 4);
    EXPECT_EQ(message, TraduireCle("FicImportErreurLigneIgnoreePasDeRessource"));
    ASSERT_TRUE(simulation.InfosCellule("1", 2, message, statut, cellule));
    EXPECT_EQ(statut, 0) << message;
    EXPECT_EQ(NombreCours(), avant);
    // The teacher is checked as well as the course count, because the second line is valid and a
    // real import of it would create both.
    EXPECT_FALSE(ChercherProfesseurParNom("Martin", ""));
}

TEST_F(ImportsCoursTest, ALineTheCourseTableRefusesTouchesNoOtherCourse)
{
    // A course without teacher or class, left unplaced: it would show the fault if the refused
    // line's resources or place went to a record other than its own.
    const uint32_t ancien = Cours(S::Toutes());
    const uint32_t avant = NombreCours();
    // Injected failure: a default weighting that does not exist makes the course table refuse every course.
    Installer(CrochetsExternesDeLaTableCours().PonderationParDefaut, [] { return 987654u; });
    TImportEnColonnesCours import;
    const std::vector<std::string> refus =
        Importer(import, "1h00;H;Martin;MA;Maths;6A;Salle 1;" + NomJourDeRang(0, true) + ";8h00", Colonnes);
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_NE(refus[0].find("COURS.TXT"), std::string::npos) << refus[0];
    EXPECT_NE(refus[0].find(TraduireCle("WinImportationEnColonnesDataCoursNonCree")), std::string::npos) << refus[0];
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(ancien, GenreRessource::Professeur, S::Toutes()), 0u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(ancien, GenreRessource::Classe, S::Toutes()), 0u);
    EXPECT_EQ(Lu(ancien).Etat, EtatCours::NonPlace);
}

// Mornings of 4 hours, the fifth hour the midday break, from Monday, Wednesday afternoon off: the planning's
// hour fields are "_LU1"... "_LU8".
class ImportsPlanningTest : public ImportsCoursTest {
protected:
    // The base set-up has to run first, since it sets the 8-hour grid that these settings refine.
    // Hour indexes count from 0, so a break from 4 to 5 is the hour from 12:00 to 13:00, and
    // afternoons start at 13:00.
    void SetUp() override
    {
        ImportsCoursTest::SetUp();
        TypeInfosBase& r = InfosBase();
        r.PremierJour = 2;
        r.MiJournee.DebutMiJournee = 4;
        r.MiJournee.DebutApresMidi = 5;
        // Both lists are cleared first so that Wednesday, index 2 from Monday, is the only day
        // with a half-day off.
        r.MatinsFermes = {};
        r.ApresMidisFermes = {};
        r.ApresMidisFermes[2] = true;
    }
    struct Precision {
        uint32_t Professeur;
        uint32_t Classe;
        bool operator==(const Precision&) const = default;
    };
    static std::vector<Precision> Precisions(uint32_t cours)
    {
        std::vector<Precision> liste;
        void* h = cadre::Handle(TablePrecision);
        for (bool encore = XiPremier(h, IndexPrecision::Ident); encore; encore = XiSuivant(h, IndexPrecision::Ident)) {
            const TPrecision p = *PrecisionCourante();
            if (p.Cours == cours && p.GenreRessource == GenreRessource::Classe)
                liste.push_back({p.Professeur, p.Ressource});
        }
        return liste;
    }
    static uint32_t NumeroClasse(const char* nom)
    {
        // An unknown class gives 0, which the tests use to check that nothing was created. The
        // number is read only after a successful search, when the class found is current.
        return ChercherClasseDeNom(nom) ? XiNumeroCourant(cadre::Handle(TableClasse)) : 0;
    }
    static uint32_t NumeroProfesseur(const char* nom)
    {
        return ChercherProfesseurParNom(nom, "") ? XiNumeroCourant(cadre::Handle(TableProfesseur)) : 0;
    }
    static std::vector<uint32_t> CoursDuProfesseur(uint32_t professeur)
    {
        std::vector<uint32_t> liste;
        TCours* c = TableCoursCourante();
        for (bool encore = XiPremier(c, IndexCours::Ident); encore; encore = XiSuivant(c, IndexCours::Ident)) {
            const uint32_t n = XiNumeroCourant(c);
            if (ChercherRelationCoursRessource(GenreRessource::Professeur, professeur, n))
                liste.push_back(n);
            // Makes course n current again after the relation search, so that XiSuivant moves on
            // from it and the walk neither skips nor repeats a course.
            XiLireArticle(c, n);
        }
        return liste;
    }
    static const std::vector<std::string> Grille;
};

// _LU8 and _MA1 are neighbours in the list but lie on two days: they are places 7 and 8. _MA1 to
// _MA3 are places 8 to 10.
const std::vector<std::string> ImportsPlanningTest::Grille = {"MAT", "PROF", "_LU1", "_LU8", "_MA1", "_MA2", "_MA3"};

TEST_F(ImportsPlanningTest, TheHourFieldsFollowTheWorkedDaysAndMarkTheBreak)
{
    TImportEnColonnesPlanning import;
    // Wednesday stops at the break's hour.
    ASSERT_EQ(import.NombreChampsGrille(), 4 * 8 + 5);
    // Monday takes fields 0 to 7, Tuesday 8 to 15 and Wednesday 16 to 20, so Thursday starts at
    // 21.
    EXPECT_EQ(import.ChampGrille(20)->Nom, "_ME5");
    EXPECT_EQ(import.ChampGrille(21)->Nom, "_JE1");
    const TChampGrilleVOK* lundi1 = import.ChampGrille(0);
    ASSERT_NE(lundi1, nullptr);
    EXPECT_EQ(lundi1->Nom, "_LU1");
    EXPECT_EQ(import.ChampGrille(8)->Nom, "_MA1");
    // Field 8 opens the second day: its slot starts again at 0 while its day index is 1.
    EXPECT_EQ(import.ChampGrille(8)->PremierCreneau, 0);
    EXPECT_EQ(import.ChampGrille(8)->Jour, 1);
    EXPECT_EQ(import.ChampGrille(4)->Drapeaux, 1 | 2 | 4);
    EXPECT_EQ(import.ChampGrille(3)->Drapeaux, 0);
    EXPECT_EQ(import.ChampGrille(37), nullptr);
    int32_t premier = 0;
    int32_t dernier = 0;
    import.BornesJour(*import.ChampGrille(10), premier, dernier);
    // Field 10 is Tuesday's third hour, but the bounds given are those of its whole day, with the
    // last field included.
    EXPECT_EQ(premier, 8);
    EXPECT_EQ(dernier, 15);
}

TEST_F(ImportsPlanningTest, TheDefaultMappingSkipsTheBreakAndLeavesSubjectAndTeacher)
{
    TImportEnColonnesPlanning import;
    std::string ligne = "MAT;PROF";
    for (int i = 0; i < 6; ++i)
        ligne += ";H" + std::to_string(i);
    TMemoryStream flux(std::vector<uint8_t>(ligne.begin(), ligne.end()));
    TSourceImportTxt source(flux, 0, ';', "PLANNING.TXT");
    std::unique_ptr<TCorrespondanceImport> colonnes;
    source.ColonnesDePremiereLigne(colonnes);
    std::unique_ptr<TCorrespondanceImport> correspondance;
    import.CorrespondanceParDefaut(correspondance, source);
    ASSERT_TRUE(correspondance);
    EXPECT_EQ(correspondance->ChampDeColonne(source.NomColonne(0)), nullptr);
    EXPECT_EQ(correspondance->ChampDeColonne(source.NomColonne(1)), nullptr);
    // Monday's hours 1 to 4, then 6: the fifth is the midday break.
    const char* attendus[] = {"_LU1", "_LU2", "_LU3", "_LU4", "_LU6", "_LU7"};
    for (int i = 0; i < 6; ++i) {
        const TChampImportExport* champ = correspondance->ChampDeColonne(source.NomColonne(i + 2));
        ASSERT_NE(champ, nullptr) << i;
        EXPECT_EQ(champ->Nom, attendus[i]);
    }
}

TEST_F(ImportsPlanningTest, PlanningsBecomeCoTaughtAndLongerCourses)
{
    TImportEnColonnesPlanning import;
    // The first two lines both have 6A at _LU1, which makes them one course with two teachers and
    // three classes, 6A, 6B and 6C, instead of two courses that hold the same class at the same
    // hour.
    const std::vector<std::string> refus = Importer(import,
                                                    "Maths;Martin;6A+6B;;;;\r\n"
                                                    "Physique;Durand;6A+6C;;;;\r\n"
                                                    "Anglais;Petit;;;5A;5A;5A\r\n"
                                                    "Histoire;Bernard;;4A;4A;;\r\n"
                                                    "Inconnue;;6D;;;;",
                                                    Grille);
    // The last line has no teacher: refused by the mandatory field, no course nor class made of it.
    EXPECT_EQ(refus.size(), 1u);
    EXPECT_EQ(NumeroClasse("6D"), 0u);
    const uint32_t martin = NumeroProfesseur("Martin");
    const uint32_t durand = NumeroProfesseur("Durand");
    const std::vector<uint32_t> cours = CoursDuProfesseur(martin);
    ASSERT_EQ(cours.size(), 1u);
    EXPECT_EQ(CoursDuProfesseur(durand), cours);
    const uint32_t c = cours[0];
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(c, GenreRessource::Classe, S::Toutes()), 3u);
    // Two subjects: the course names none, each teacher's relation keeps its own.
    ASSERT_TRUE(ChercherMatiereParLibelle(TraduireCle("WinImportationEnColonnesDataMatiereNonDesignee")));
    EXPECT_EQ(uint32_t{Lu(c).Matiere}, XiNumeroCourant(cadre::Handle(TableMatiere)));
    ASSERT_TRUE(ChercherRelationCoursRessource(GenreRessource::Professeur, martin, c));
    EXPECT_EQ(LibelleMatiere(MatiereDeRelationCourante()), "Maths");
    ASSERT_TRUE(ChercherRelationCoursRessource(GenreRessource::Professeur, durand, c));
    EXPECT_EQ(LibelleMatiere(MatiereDeRelationCourante()), "Physique");
    // Each teacher's share leaves out the class only the other has.
    std::vector<Precision> attendues = {{martin, NumeroClasse("6C")}, {durand, NumeroClasse("6B")}};
    std::vector<Precision> lues = Precisions(c);
    // The order of the precisions in the table is not what is tested, so both lists are sorted.
    // The teacher is enough as a key because each of the two has one entry.
    const auto ordre = [](const Precision& a, const Precision& b) { return a.Professeur < b.Professeur; };
    std::sort(attendues.begin(), attendues.end(), ordre);
    std::sort(lues.begin(), lues.end(), ordre);
    EXPECT_EQ(lues, attendues);
    EXPECT_EQ(uint32_t{Lu(c).Place}, 0u);

    // Three identical hours in a row: one course of three hours at the first.
    const std::vector<uint32_t> anglais = CoursDuProfesseur(NumeroProfesseur("Petit"));
    ASSERT_EQ(anglais.size(), 1u);
    EXPECT_EQ(uint32_t{Lu(anglais[0]).Duree}, 3u);
    EXPECT_EQ(uint32_t{Lu(anglais[0]).Place}, 8u);
    EXPECT_EQ(Lu(anglais[0]).Etat, EtatCours::Pose);
    // The last hour of Monday and the first of Tuesday stay two courses.
    const std::vector<uint32_t> histoire = CoursDuProfesseur(NumeroProfesseur("Bernard"));
    // Places 7 and 8 follow each other with the same teacher and class, yet a day ends between
    // them, so the two hours are not merged.
    ASSERT_EQ(histoire.size(), 2u);
    for (uint32_t h : histoire)
        EXPECT_EQ(uint32_t{Lu(h).Duree}, 1u);
}

TEST_F(ImportsPlanningTest, APlanningThatFailsAtTheEndLeavesNothingBehind)
{
    const uint32_t avant = NombreCours();
    // Injected failure: the placement of the first course grouped fails.
    Installer(CrochetsDesOperationsCours().PlacerCours,
              [](uint32_t, uint8_t, uint32_t, bool, uint8_t, const TypeDomaineHebdomadaire&) {
                  throw Exception("placement impossible");
              });
    TImportEnColonnesPlanning import;
    // The exception leaves the import as itself, not as a report of refused lines, so the run
    // fails as a whole. The course, teacher, class and subject that the line called for must then
    // all be absent, not just the course that could not be placed.
    EXPECT_THROW(Importer(import, "Maths;Martin;6A;;;;", Grille), Exception);
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(NumeroProfesseur("Martin"), 0u);
    EXPECT_EQ(NumeroClasse("6A"), 0u);
    EXPECT_FALSE(ChercherMatiereParLibelle("Maths"));
}

} // namespace imports_cours_test
