/*
 * Checks the two column exports of the services display, by discipline and by class, against the
 * display itself. The fixture builds a few courses, Calculer recomputes the services table for one
 * display, CeQueMontreLAffichage reads its visible lines as text, and Exporter runs an export into
 * memory and cuts the result back into cells, so both sides compare directly. The table, the
 * settings and the current line number are global state: a display has to be calculated before its
 * export runs, and TearDown puts the settings back.
 */
#include "exchange/colonnes/ExportsServices.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/displays/WinAffService.h"
#include "forecast/services/WinServi.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace exports_services_test {

using namespace vok::test;
using Lignes = std::vector<std::string>;

// The rows of a delimited export, each cut into its cells.
std::vector<Lignes> Exporter(TExportationEnColonnes& exportation)
{
    TMemoryStream flux;
    TSourceExportTxtConfigurationExterne cible(flux, ';');
    exportation.Exporter(cible, nullptr, nullptr);
    const std::string texte(flux.Octets().begin(), flux.Octets().end());
    std::vector<Lignes> lignes;
    // Adding 2 steps over the CR LF pair. "A;B\r\nC;D" gives a row from 0 to 3, then one from 5 to
    // 8; debut becomes 10 and the loop ends. A text that ends in CR LF gives no extra empty row,
    // since debut then equals the size.
    for (size_t debut = 0; debut < texte.size();) {
        size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos)
            fin = texte.size();
        lignes.push_back(DecouperValeurs(std::string_view(texte).substr(debut, fin - debut), ';'));
        debut = fin + 2;
    }
    return lignes;
}

// Teachers MARTIN (discipline MATHS) and DURAND (none), classes 6A (with part Latin) and 6B: MARTIN teaches
// mathematics to 6A in co-teaching and to 6B, DURAND mathematics to the part Latin of 6A.
class ExportsServicesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // Copied before a test changes the display or its detail levels, so that TearDown can
        // write the whole structure back.
        reglages = ReglagesServices();
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        ASSERT_TRUE(ModifierLibelleDiscipline("Mathématiques"));
        // The number is that of the table's current record, so it is read straight after the
        // creation, before anything else moves that table.
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(CreerMatiere("MATH", "Mathématiques"));
        matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        martin = Professeur("MARTIN");
        ASSERT_TRUE(ModifierDisciplineProfesseur(martin, maths));
        durand = Professeur("DURAND");
        c6a = Classe("6A");
        c6b = Classe("6B");
        latin = Partie("Latin", c6a);
        coEnseigne = CoursDe(martin, 2, c6a);
        // The record is read into the table's buffer, changed there and written back. Only the 6A
        // course gets the mark, and its number in coEnseigne is what the first test compares each
        // line with.
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, coEnseigne));
        c->CoEnseignement = 1;
        ASSERT_TRUE(XiModifier(c));
        CoursDe(martin, 2, c6b);
        CoursDe(durand, 3, latin);
    }
    void TearDown() override
    {
        // Shared state is undone in the reverse order of its making: the services table, then the
        // settings, then the base fixture.
        LibererTableServices();
        CreerDictionnairesServices();
        ReglagesServices() = reglages;
        FixtureOperationsCours::TearDown();
    }
    // Creates a course of the common subject with one teacher and one other resource, and returns
    // its number. The genre is the kind passed to Relation: here 0 goes with a teacher, 2 with a
    // class and 3 with a part of a class.
    uint32_t CoursDe(uint32_t professeur, uint8_t genre, uint32_t ressource)
    {
        const uint32_t cours = Cours(S::Toutes());
        Relation(cours, 0, professeur);
        Relation(cours, genre, ressource);
        TCours* c = TableCoursCourante();
        // EXPECT and not ASSERT: a fatal assertion needs a function that returns void.
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Matiere = matiere;
        c->DansDomaine = 1;
        c->EstExtrait = 1;
        EXPECT_TRUE(XiModifier(c));
        return cours;
    }
    // The table the services display computes, every line shown.
    static void Calculer(uint8_t affichage)
    {
        // The settings are written first because the table is created and calculated from them.
        // Both detail levels are set whichever display is asked for.
        ReglagesServices().Affichage = affichage;
        ReglagesServices().NiveauDetailProfesseur = 4;
        ReglagesServices().NiveauDetailClasse = 3;
        CreerTableServices();
        CalculerServicesSansPatience();
    }
    // The display's own texts of its shown lines, in its order, under the export's columns.
    static std::vector<Lignes> CeQueMontreLAffichage(const std::vector<std::pair<std::string, std::string>>& colonnes)
    {
        std::vector<Lignes> lignes;
        for (uint32_t i = 1; i <= NombreLignesServicesVisibles(); ++i) {
            // TexteColonneService receives no line, it reads the current one; hence this
            // assignment for each rank. The current line is left on the last one shown, so a
            // caller that cares must set it again.
            NumeroLigneServiceCourante() = LigneServiceDAffichage(i);
            // The first cell is the rank counted from 1, which is what the NUMERO column holds. A
            // column with an empty key gets an empty cell for the caller to fill.
            Lignes l{std::to_string(i)};
            for (const auto& [colonne, cle] : colonnes)
                l.push_back(cle.empty() ? std::string() : AffService::TexteColonneService(cle));
            lignes.push_back(l);
        }
        return lignes;
    }

    TReglagesServices reglages;
    uint32_t matiere = 0, martin = 0, durand = 0, c6a = 0, c6b = 0, latin = 0, coEnseigne = 0;
};

// Each row is a shown line of the display in its order, each cell the text of the display's column; COENS
// says whether the line's course is co-taught, and is empty on a line without course.
TEST_F(ExportsServicesTest, EachExportWritesTheShownLinesWithTheDisplaysTexts)
{
    // Colonnes pairs a column of the export with the key of the display's column that gives the
    // same text. An empty key means the test works the value out by itself.
    struct Cas {
        uint8_t Affichage;
        std::unique_ptr<TExportationEnColonnes> Export;
        std::vector<std::pair<std::string, std::string>> Colonnes;
    };
    Cas cas[] = {
        {AffichageServices::Professeur, CreerAvecProprietes<TExportEnColonnesServicesParDiscipline>(nullptr),
         {{"DISC", "FicAffServiceProfesseurDisciplineRattachement"},
          {"PROF", "FicAffServiceProfesseurNomDuProfesseur"},
          {"MATIERE", "FicAffServiceProfesseurNomDeLaMatiere"},
          {"CLASSE", "FicAffServiceProfesseurNomDeLaClasse"},
          {"MODALITE", "FicAffServiceProfesseurModaliteDeCours"},
          {"COENS", ""},
          {"ALT", "FicAffServiceProfesseurAlternanceDuCours"},
          {"APPORT", "FicAffServiceProfesseurApportDuProfesseur"},
          {"OCCUP", "FicAffServiceProfesseurDureeEnseigneeAlter"},
          {"POND", "FicAffServiceProfesseurAfficheChoixPonderation"},
          {"TOTALEFF", "FicAffServiceProfesseurDureeCoursAlternance"},
          {"AHE", "FicAffServiceProfesseurActiviteHE"},
          {"HSA", "FicAffServiceProfesseurHeuresSupp"}}},
        {AffichageServices::Classe, CreerAvecProprietes<TExportEnColonnesServicesParClasse>(nullptr),
         {{"CLASSE", "FicAffServiceClasseNomDeLaClasse"},
          {"PARTIES", "FicAffServiceClasseNomPartieClasseConcerne"},
          {"MATIERE", "FicAffServiceClasseNomDeLaMatiere"},
          {"PROF", "FicAffServiceClasseNomDuProfesseur"},
          {"MODALITE", "FicAffServiceClasseModaliteDeCours"},
          {"COENS", ""},
          {"COURSAVEC", "FicAffServiceClasseAutresClassesConcernees"},
          {"ALT", "FicAffServiceClasseAlternanceDuCours"},
          {"OCCUP", "FicAffServiceClasseDureeEnseigneeAlterClasse"},
          {"TOTALEFF", "FicAffServiceClasseDureeCoursAlterPond"}}},
    };
    for (Cas& c : cas) {
        SCOPED_TRACE(int(c.Affichage));
        Calculer(c.Affichage);
        // Every column of the export is a column the display has.
        std::vector<std::string> cles;
        for (const AffService::TColonneService& colonne :
             AffService::ColonnesServices(c.Affichage == AffichageServices::Professeur))
            cles.emplace_back(colonne.Nom);
        Lignes noms{"NUMERO"};
        for (const auto& [colonne, cle] : c.Colonnes) {
            noms.push_back(colonne);
            if (!cle.empty())
                EXPECT_NE(std::find(cles.begin(), cles.end(), cle), cles.end()) << cle;
        }
        // Names and order are checked together, and a difference stops the test: the cells below
        // are compared by position and would mean nothing under another column list.
        ASSERT_EQ(c.Export->ColonnesChoisies, noms);

        std::vector<Lignes> attendues = CeQueMontreLAffichage(c.Colonnes);
        // NUMERO takes index 0 and five columns precede COENS in both lists. A column added ahead
        // of it in either list moves this index.
        const size_t coens = 6;
        int32_t coEnseignes = 0, sansCours = 0;
        for (uint32_t i = 1; i <= attendues.size(); ++i) {
            const TLigneService* ligne = LigneService(LigneServiceDAffichage(i));
            attendues[i - 1][coens] = ligne->Cours == 0 ? "" : ligne->Cours == coEnseigne ? "1" : "0";
            coEnseignes += ligne->Cours == coEnseigne;
            sansCours += ligne->Cours == 0;
        }
        // Without a co-taught line and a line without course, the "1" and the empty cell would
        // never be put to the test.
        EXPECT_GE(coEnseignes, 1);
        EXPECT_GE(sansCours, 1);
        // A known value set just before the export, which has to move the current line to read the
        // texts; the check after it shows that the export restored it.
        NumeroLigneServiceCourante() = 2;
        const std::vector<Lignes> lignes = Exporter(*c.Export);
        EXPECT_EQ(lignes, attendues);
        // The display's current line is its own again.
        EXPECT_EQ(NumeroLigneServiceCourante(), 2u);
    }
    // A few texts read plainly: the teacher display names the discipline and MARTIN's classes, the class
    // display the part and its teacher.
    Calculer(AffichageServices::Professeur);
    // The temporary export lives until the end of the full expression, so the reference given to
    // Exporter holds during the whole call.
    const auto parDiscipline = Exporter(*CreerAvecProprietes<TExportEnColonnesServicesParDiscipline>(nullptr));
    // Index 1 is DISC, after NUMERO. The text is the code followed by the label.
    EXPECT_TRUE(std::any_of(parDiscipline.begin(), parDiscipline.end(),
                            [](const Lignes& l) { return l.at(1) == "MATHS Mathématiques"; }));
    Calculer(AffichageServices::Classe);
    const auto parClasse = Exporter(*CreerAvecProprietes<TExportEnColonnesServicesParClasse>(nullptr));
    EXPECT_TRUE(std::any_of(parClasse.begin(), parClasse.end(), [](const Lignes& l) { return l.at(2) == "Latin"; }));
}

// Hidden lines are not written: the walk stops at the first hidden line of the display's order.
TEST_F(ExportsServicesTest, HiddenLinesAreLeftOut)
{
    // The same steps as Calculer, but with detail level 1 where it uses 4, so that some lines are
    // calculated without being shown.
    ReglagesServices().Affichage = AffichageServices::Professeur;
    ReglagesServices().NiveauDetailProfesseur = 1;
    CreerTableServices();
    CalculerServicesSansPatience();
    // Guards the test: if every line were visible, the equality below would also hold for an
    // export that ignores hidden lines.
    ASSERT_LT(NombreLignesServicesVisibles(), NombreLignesServices());
    const auto lignes = Exporter(*CreerAvecProprietes<TExportEnColonnesServicesParDiscipline>(nullptr));
    EXPECT_EQ(lignes.size(), NombreLignesServicesVisibles());
}

// Each export runs only over its own display of the main window, and says which otherwise.
TEST_F(ExportsServicesTest, EachRunsOnlyWhileItsDisplayIsTheCurrentOne)
{
    std::string courant;
    // The hook captures courant by reference, so assigning courant in the loop is enough to change
    // the current display. "SERV", "CLA" and "LISTE" are compared as "SERV/CLA/LISTE".
    Installer(CrochetsDesExportsServices().EstAffichageCourant,
              [&](const std::string& g, const std::string& o, const std::string& a) { return courant == g + "/" + o + "/" + a; });
    auto discipline = CreerAvecProprietes<TExportEnColonnesServicesParDiscipline>(nullptr);
    auto classe = CreerAvecProprietes<TExportEnColonnesServicesParClasse>(nullptr);
    struct Cas {
        const char* Courant;
        bool Discipline, Classe;
    };
    for (const Cas& c : {Cas{"SERV/DISCIPLINE/LISTE", true, false}, Cas{"SERV/CLA/LISTE", false, true},
                         Cas{"VOK/COURS/LISTE", false, false}}) {
        SCOPED_TRACE(c.Courant);
        courant = c.Courant;
        // Starts non-empty so that an available export is seen to clear it. In the second case the
        // class export must also clear the refusal the discipline export has just left there.
        std::string raison = "?";
        EXPECT_EQ(discipline->EstDisponible(raison), c.Discipline);
        EXPECT_EQ(raison, c.Discipline ? "" : TraduireCle("FicExporImpossibleExporterSevicesProfesseurs"));
        EXPECT_EQ(classe->EstDisponible(raison), c.Classe);
        EXPECT_EQ(raison, c.Classe ? "" : TraduireCle("FicExporImpossibleExporterSevicesClasses"));
    }
    // Shows that the key really has a translation; otherwise the loop could have compared a bare
    // key with itself.
    EXPECT_NE(TraduireCle("FicExporImpossibleExporterSevicesClasses"), "FicExporImpossibleExporterSevicesClasses");
}

} // namespace exports_services_test
