/*
 * Builds a small school base and exports its subjects, groups, classes, teachers, students, rooms
 * and courses, checking the cells or bytes obtained. ExportsRessourcesTest prepares the base and
 * ExportCoursTest adds courses to it; Exporter turns a run into rows of cells, and
 * VerifierEnteteDBase checks the layout of a DBase file. Tables have a current record on which
 * many calls act, so a creation or read must come just before the call that relies on it. The
 * global display flags also steer the rows, and are reset around each test.
 */
#include "exchange/colonnes/ExportsRessources.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Streams.h"
#include "lists/WinTri.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Civilites.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace exports_ressources_test {

using namespace vok::test;
using Lignes = std::vector<std::string>;

// The rows of a delimited export, each cut into its cells.
std::vector<Lignes> Exporter(TExportationEnColonnes& exportation, std::vector<std::string> colonnes = {})
{
    // The choice stays on the object: a later call without columns reuses it, or the default
    // choice if none was ever set.
    if (!colonnes.empty())
        exportation.ColonnesChoisies = colonnes;
    TMemoryStream flux;
    TSourceExportTxtConfigurationExterne cible(flux, ';');
    // No titles are asked for, so the first line of the text is already a row.
    exportation.Exporter(cible, nullptr, nullptr);
    const std::string texte(flux.Octets().begin(), flux.Octets().end());
    std::vector<Lignes> lignes;
    size_t debut = 0;
    // The last row has no line end: fin then becomes the size, and debut passes it and ends the
    // loop. An empty text gives no row. Lines are split before quotes are read, so a cell must not
    // hold a line end.
    while (debut < texte.size()) {
        size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos)
            fin = texte.size();
        lignes.push_back(DecouperValeurs(std::string_view(texte).substr(debut, fin - debut), ';'));
        debut = fin + 2;
    }
    return lignes;
}

using Champs = std::vector<std::pair<std::string, int>>;

// The header of a DBase file of one record: version, count, lengths, one character field per column, the end
// mark, the record and the end of file. Answers where the record starts.
size_t VerifierEnteteDBase(const std::vector<uint8_t>& o, const Champs& champs)
{
    // The 44 teacher columns, for instance, give 32 + 1408 + 2 = 1442.
    const size_t entete = 32 + 32 * champs.size() + 2;
    // Starts at 1 for the deletion flag, which opens a record and belongs to no column.
    size_t longueur = 1;
    // Reading through at() turns a file that is too short into an exception, and so a failed test,
    // rather than a read past its end.
    EXPECT_EQ(o.at(0), 0x03);
    EXPECT_EQ(o.at(4), 1);
    // Two bytes, low one first: 1442 is stored as A2 05.
    EXPECT_EQ(size_t(o.at(8) | o.at(9) << 8), entete);
    for (size_t i = 0; i < champs.size(); ++i) {
        const size_t d = 32 + 32 * i;
        std::string nom = champs[i].first;
        // Pads the expected name with zeros to the 11 bytes of its slot, so stray bytes after the
        // name are caught too.
        nom.resize(11, '\0');
        EXPECT_EQ(std::string(o.begin() + long(d), o.begin() + long(d + 11)), nom) << i;
        EXPECT_EQ(o.at(d + 11), 'C') << i;
        EXPECT_EQ(o.at(d + 16), champs[i].second) << champs[i].first;
        longueur += size_t(champs[i].second);
    }
    EXPECT_EQ(size_t(o.at(10) | o.at(11) << 8), longueur);
    EXPECT_EQ(o.at(entete - 2), 0x0D);
    EXPECT_EQ(o.at(entete - 1), 0x00);
    // Header, a single record and the end byte: the exact size rules out a second record or
    // trailing bytes.
    EXPECT_EQ(o.size(), entete + longueur + 1);
    EXPECT_EQ(o.back(), 0x1A);
    return entete;
}

// A base of a school: subjects, classes 6A (part Allemand of partition Langues) and 6B, group G1 of 6A and 6B,
// rooms, teachers and students, all extracted.
class ExportsRessourcesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // These globals outlive a test. They are set here so that a test starts folded whatever
        // ran before, and again in TearDown, which runs even when an assertion stopped the test.
        AfficherComposantesGroupes = false;
        DeploiementClasses = false;
        c6a = Classe("6A");
        c6b = Classe("6B");
        ASSERT_TRUE(CreerPartition("Langues", c6a, 0));
        // The partition's number is taken from the current record, so this must directly follow
        // the creation of "Langues".
        ASSERT_TRUE(CreerPartieDeClasse("Allemand", c6a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        g1 = Groupe("G1");
        // The components are attached in the order 6A, 6B, which the exports show as "G1{6A+6B}"
        // and as rows .01 and .02.
        ASSERT_TRUE(CreerRelationGroupeComposante(g1, c6a, 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(g1, c6b, 2));
        // In the calls here, 0 goes with teachers, 1 with groups, 2 with classes and 4 with rooms.
        // Groups are extracted one by one in Groupe; teachers are left to the tests that need
        // them.
        for (uint8_t genre : {uint8_t(2), uint8_t(4)})
            ExtraireToutesLesRessources(genre, true);
    }
    void TearDown() override
    {
        AfficherComposantesGroupes = false;
        DeploiementClasses = false;
        FixtureOperationsCours::TearDown();
    }
    static uint32_t Groupe(const std::string& nom)
    {
        // EXPECT rather than ASSERT, because a fatal assertion can be used only in a function that
        // returns void.
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(ExtraireRessource(1, g, true));
        return g;
    }
    static TProfesseur* Prof(uint32_t p)
    {
        // The pointer is to the table's article, which the read below fills with record p. Callers
        // change it and save it before reading another record of that table.
        auto* t = cadre::Article<TProfesseur>(TableProfesseur);
        EXPECT_TRUE(XiLireArticle(t, p));
        return t;
    }

    uint32_t c6a = 0, c6b = 0, g1 = 0;
};

TEST_F(ExportsRessourcesTest, SubjectsRowsAreTheExtractedOnesAndTwoRunsGiveTheSameFile)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    // Acts on the current subject, hence on the one just created. HG is turned off the same way
    // below, and must not appear in the file.
    ASSERT_TRUE(ExtraireMatiereCourante(true));
    ASSERT_TRUE(CreerMatiere("HG", "Histoire"));
    ASSERT_TRUE(ExtraireMatiereCourante(false));
    auto matieres = CreerAvecProprietes<TExportEnColonnesMatiere>(nullptr);
    EXPECT_EQ(matieres->ColonnesChoisies, (Lignes{"NUMERO", "CODE", "LIBELLE"}));
    const auto lignes = Exporter(*matieres);
    EXPECT_EQ(lignes, (std::vector<Lignes>{{"1", "MATHS", "Mathématiques"}}));
    // The second run gives number 1 again: the numbering starts afresh with each run.
    EXPECT_EQ(Exporter(*matieres), lignes);
    // The search runs only if the creation answers false. One of the two has to leave a subject
    // current, because the next line works on the current record.
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques") || ChercherMatiereParLibelle("Mathématiques"));
    ASSERT_TRUE(ExtraireMatiereCourante(false));
    EXPECT_TRUE(Exporter(*matieres).empty());
}

TEST_F(ExportsRessourcesTest, GroupNamesWithTheirComponentsOrFollowedByTheirComponentRows)
{
    auto groupes = CreerAvecProprietes<TExportEnColonnesGroupe>(nullptr);
    const Lignes colonnes{"NUMERO", "NOM", "NIVEAU"};
    // Without the option, the group shows its bare name in a column of 17.
    EXPECT_EQ(Exporter(*groupes, colonnes), (std::vector<Lignes>{{"1", "G1", ""}}));
    EXPECT_EQ(groupes->LargeurColonne("NOM"), 17);

    groupes->Options.Remplacer("NOMSCOMPLETS", ValeurBooleen(true));
    EXPECT_EQ(Exporter(*groupes, colonnes), (std::vector<Lignes>{{"1", "G1{6A+6B}", ""}}));
    // The option set on the existing object widens the column too. 255 is the largest length that
    // the single length byte of a DBase descriptor can hold.
    EXPECT_EQ(groupes->LargeurColonne("NOM"), 255);

    // Unfolded by the list, the components are rows of their own and the group row names the group alone.
    AfficherComposantesGroupes = true;
    // A component's number is the group's on four digits, a point, and its own rank on two:
    // 0001.02 is the second component of group 1. NOMSCOMPLETS is still on, yet "G1" comes alone,
    // since its components have their own rows.
    EXPECT_EQ(Exporter(*groupes, {"NUMERO", "NOM"}),
              (std::vector<Lignes>{{"1", "G1"}, {"0001.01", "6A"}, {"0001.02", "6B"}}));
}

TEST_F(ExportsRessourcesTest, ClassesWithTheirPartsMainTeachersAndDailyMaximum)
{
    const uint32_t dupont = Professeur("Dupont");
    // Makes Dupont the current teacher, so that the first name goes to his record. The class is
    // read below for the same reason, before its main teachers are set.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), dupont));
    ASSERT_TRUE(ModifierPrenomProfesseurCourant("Jean"));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c6a));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(dupont));
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(ProfesseurSansNom()));
    // 13 steps make 390 minutes, written "6h30"; the 12 steps set further down make "6", without
    // minutes. 6A keeps no maximum and shows "*".
    ASSERT_TRUE(ModifierMaxHeuresParJourClasse(c6b, 13)); // steps of 30 minutes
    DeploiementClasses = true;
    auto classes = CreerAvecProprietes<TExportEnColonnesClasse>(nullptr);
    // Unfolded, 6A is followed by its part, which has a number of its own form and empty cells for
    // the maximum and the main teacher. Part rows use up no class number, so 6B is still 2.
    // Without a main teacher, "/" remains between an empty name and an empty first name.
    EXPECT_EQ(Exporter(*classes, {"NUMERO", "NOM", "MAXIMAHORAIRE", "PROFPRINC"}),
              (std::vector<Lignes>{{"1", "6A", "*", "Dupont/Jean"},
                                   {"0001.01", "<6A> <Langues> Allemand", "", ""},
                                   {"2", "6B", "6h30", "/"}}));
    EXPECT_EQ(classes->LargeurColonne("NOM"), 100);
    ASSERT_TRUE(ModifierMaxHeuresParJourClasse(c6b, 12));
    DeploiementClasses = false;
    EXPECT_EQ(Exporter(*classes, {"NOM", "MAXIMAHORAIRE"}), (std::vector<Lignes>{{"6A", "*"}, {"6B", "6"}}));
}

TEST_F(ExportsRessourcesTest, TeacherCellsAsTheirRecordsGiveThem)
{
    struct Cas {
        uint32_t MaxPas;
        uint8_t Support;
        int32_t Echelon;
        double Note;
        char Separateur;
        Lignes Attendu; // MAXHORAIRE, SUPPORT, ECHELONGRADE, NOTEINSP
    };
    const Cas cas[] = {
        {0, 0, 0, 12.5, ',', {"*", "Principal", "", "12,50"}},
        {36, 3, 4, 12.5, '.', {"18", "??", "4", "12.50"}},
        {13, 2, 11, 0, ',', {"6h30", "Gelé", "11", "0,00"}},
    };
    const uint32_t p = Professeur("Martin");
    ASSERT_TRUE(ExtraireRessource(0, p, true));
    // The support and the echelon live in this second record, linked to the teacher, so it has to
    // exist before the loop looks for it.
    ASSERT_TRUE(CreerInfosProfesseur(p));
    auto profs = CreerAvecProprietes<TExportEnColonnesProfesseur>(nullptr);
    // The separator is a global setting that the loop overwrites, so the guard is made before the
    // first change.
    GardeValeur<char> separateur(FormatSettings().DecimalSeparator);
    for (const Cas& c : cas) {
        FormatSettings().DecimalSeparator = c.Separateur;
        // Read again on each turn, so that the new values are written to this teacher's record
        // whatever the previous export left current.
        TProfesseur* t = Prof(p);
        t->MaxHeuresParJour = c.MaxPas;
        t->NoteInspection = c.Note;
        ASSERT_TRUE(XiModifier(t));
        // Makes the linked record current before its article is filled and saved; the order
        // matters, as XiModifier works on the article as it stands.
        ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(p));
        auto* infos = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        infos->Support = c.Support;
        infos->EchelonGrade = c.Echelon;
        ASSERT_TRUE(XiModifier(infos));
        EXPECT_EQ(Exporter(*profs, {"MAXHORAIRE", "SUPPORT", "ECHELONGRADE", "NOTEINSP"}),
                  (std::vector<Lignes>{c.Attendu}))
            << c.MaxPas;
    }
}

// The DBase file of the teachers: one character field per column of the table, named by its title, as wide as
// the table says (DISC, DISCRECRUT, NOTEINSP and SMS widened to their longest value).
TEST_F(ExportsRessourcesTest, TeacherDBaseFileLaysOutEveryColumnOfTheTable)
{
    // Order counts as much as widths, since the record is checked by offset. The names are titles,
    // not column codes: the column asked for elsewhere as ECHELONGRADE is ECHELON here. None
    // passes the 10 characters a DBase name can hold.
    const Champs champs = {
        {"NUMERO", 7},      {"CIV", 6},        {"NOM", 31},        {"PRENOM", 17},     {"APPORT", 8},
        {"OCCUPATION", 8},  {"OCCUPPOND", 8},  {"AHEE", 8},        {"AHEA", 8},        {"HSA", 8},
        {"DISC", 24},       {"MAXHORAIRE", 6}, {"STATUT", 13},     {"ABS", 6},         {"ABREV", 5},
        {"EMAIL", 60},      {"SMS", 4},        {"NOMJF", 30},      {"ADRESSE1", 32},   {"ADRESSE2", 32},
        {"ADRESSE3", 32},   {"ADRESSE4", 32},  {"CODEPOSTAL", 5},  {"VILLE", 30},      {"PAYS", 30},
        {"TEL1", 20},       {"TEL2", 20},      {"DATENAIS", 10},   {"LIEUNAIS", 30},   {"INSEE", 13},
        {"DISCRECRUT", 26}, {"DATEAFFECT", 10}, {"MODAFFECT", 25}, {"MODSERV", 25},    {"DATEINSP", 10},
        {"NOTEINSP", 6},    {"GRADE", 25},     {"DATEGRADE", 10},  {"ECHELON", 2},     {"DATEECHEL", 10},
        {"DIPLOME", 60},    {"FONCTION", 25},  {"SUPPORT", 10},    {"NATSUPPORT", 25}};
    const uint32_t p = Professeur("Martin");
    ASSERT_TRUE(ExtraireRessource(0, p, true));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p));
    ASSERT_TRUE(ModifierPrenomProfesseurCourant("Luc"));
    auto profs = CreerAvecProprietes<TExportEnColonnesProfesseur>(nullptr);
    TMemoryStream flux;
    TSourceExportDBaseConfigurationExterne cible(flux);
    ASSERT_EQ(profs->Exporter(cible, nullptr, nullptr), 1);
    // No remark means that no value was cut and that no two field names met.
    EXPECT_TRUE(profs->Remarques.empty());
    const std::vector<uint8_t>& o = flux.Octets();
    const size_t entete = VerifierEnteteDBase(o, champs);
    // Makes sure the bytes exist before the string below is built from unchecked iterators. The 8
    // is the deletion flag plus the 7 characters of NUMERO.
    ASSERT_GT(o.size(), entete + 8 + 6 + 31 + 17);
    // The record: deletion flag, number 1, civility, names.
    EXPECT_EQ(std::string(o.begin() + long(entete), o.begin() + long(entete) + 8 + 6 + 31 + 17),
              " 1      " + std::string(6, ' ') + "Martin" + std::string(25, ' ') + "Luc" + std::string(14, ' '));
}

// The student file: the guardian columns named by their codes, the SMS columns holding "OUI" and "NON" whole.
TEST_F(ExportsRessourcesTest, StudentDBaseFileLaysOutEveryColumnOfTheTable)
{
    Champs champs = {
        {"NUMERO", 7},   {"Nom", 26},       {"PRENOM", 26},   {"DATENAIS", 11}, {"CLASSE", 17},   {"SEXE", 8},
        {"LIEUNAIS", 31}, {"NATIONAL", 31}, {"NUMNATION", 17}, {"EMAIL", 61},   {"FORMATION", 41}, {"REDOUBLANT", 1},
        {"REGIME", 41}};
    // Six option columns of equal width. An option of higher rank has no column to go to, as the
    // test of guardians and options shows.
    for (int i = 1; i <= 6; ++i)
        champs.push_back({"OPTION" + std::to_string(i), 30});
    for (const auto& c : std::vector<std::pair<std::string, int>>{{"SMS", 3},      {"TELELEVE", 20}, {"ADRESSE1", 32},
                                                                  {"ADRESSE2", 32}, {"ADRESSE3", 32}, {"ADRESSE4", 32},
                                                                  {"CODEPOSTAL", 5}, {"VILLE", 30},   {"PAYS", 30}})
        champs.push_back(c);
    // The same sixteen columns twice, told apart by a final digit that must survive the
    // 10-character limit. ADRESSE1R1 just fits. The code DESTCONVOR1 has 11, and cutting it would
    // leave DESTCONVOR for both guardians; the file has DESTCONVR1 and DESTCONVR2 instead.
    for (const std::string r : {"1", "2"})
        for (const auto& c : std::vector<std::pair<std::string, int>>{
                 {"CIVR", 6},       {"NOMR", 20},      {"PRENOMR", 25},  {"ADRESSE1R", 32}, {"ADRESSE2R", 32},
                 {"ADRESSE3R", 32}, {"ADRESSE4R", 32}, {"CPR", 5},       {"VILLER", 30},    {"PAYSR", 30},
                 {"EMAILR", 50},    {"TELR", 20},      {"TELPORTR", 20}, {"TELAUTRER", 20}, {"DESTCONVR", 1},
                 {"SMSR", 3}})
            champs.push_back({c.first + r, c.second});
    AjouterEleveDeTest("Durand", "Léa", c6a);
    auto eleves = CreerAvecProprietes<TExportEnColonnesEleve>(nullptr);
    TMemoryStream flux;
    TSourceExportDBaseConfigurationExterne cible(flux);
    ASSERT_EQ(eleves->Exporter(cible, nullptr, nullptr), 1);
    // The streamed message is evaluated only when the check fails, that is when there is a remark,
    // so front() is not called on an empty list.
    EXPECT_TRUE(eleves->Remarques.empty()) << eleves->Remarques.front();
    const std::vector<uint8_t>& o = flux.Octets();
    const size_t entete = VerifierEnteteDBase(o, champs);
    ASSERT_GT(o.size(), entete + 1 + 7 + 26 + 26 + 11 + 17);
    // Deletion flag, number, names in the DOS page, class.
    EXPECT_EQ(std::string(o.begin() + long(entete), o.begin() + long(entete) + 1 + 7 + 26 + 26 + 11 + 17),
              " 1      Durand" + std::string(20, ' ') + "L\x82" "a" + std::string(23, ' ') + std::string(11, ' ') + "6A" +
                  std::string(15, ' '));
}

TEST_F(ExportsRessourcesTest, StudentGuardiansAndOptions)
{
    const uint32_t eleve = AjouterEleveDeTest("Durand", "Léa", c6a);
    // A student without class, options or guardians: his row must still come out, with empty
    // cells.
    const uint32_t sansLien = AjouterEleveDeTest("Petit", "Max", 0);
    ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("LAT", "Latin"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("GRE", "Grec"));
    const uint32_t grec = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationMatiereEleve(anglais, eleve, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(latin, eleve, 2));
    // Rank 7 lies past the last option column: Grec must not appear anywhere, not even in OPTION6,
    // which stays empty.
    ASSERT_TRUE(CreerRelationMatiereEleve(grec, eleve, 7));
    // Guardian 2 only, and a recipient of notices.
    ASSERT_TRUE(CreerResponsable("Durand", "Paul", "1 rue Haute", CiviliteSansLibelle()));
    const uint32_t paul = XiNumeroCourant(cadre::Handle(TableResponsable));
    // Creates the link between student and guardians and leaves it current, for the two calls
    // below that fill its second place. Guardian 1 is never set.
    ASSERT_TRUE(CreerResponsablesEleve(eleve));
    ASSERT_TRUE(ModifierResponsable2ResponsablesEleveCourant(paul));
    ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(true));

    auto eleves = CreerAvecProprietes<TExportEnColonnesEleve>(nullptr);
    const Lignes colonnes{"NOM", "CLASSE", "OPTION1", "OPTION2", "OPTION3", "OPTION6", "NOMR1", "DESTCONVOR1",
                          "NOMR2", "ADRESSE1R2", "DESTCONVOR2", "SMSR2"};
    // Guardian 1's cells are empty while guardian 2's are filled, so a lone second guardian does
    // not move up. Petit has no link at all, and even his SMS cell is empty rather than "NON".
    EXPECT_EQ(Exporter(*eleves, colonnes),
              (std::vector<Lignes>{{"Durand", "6A", "Anglais", "Latin", "", "", "", "", "Durand", "1 rue Haute", "1", "NON"},
                                   {"Petit", "", "", "", "", "", "", "", "", "", "", ""}}));
    // A link whose guardian record is gone leaves the guardian's columns empty; the row is written.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableResponsable), paul));
    // Deletes the guardian read just above but leaves the link, which still holds his number and
    // the notice flag. DESTCONVOR2 must be empty all the same.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableResponsable)));
    EXPECT_EQ(Exporter(*eleves, {"NOM", "NOMR2", "DESTCONVOR2"}),
              (std::vector<Lignes>{{"Durand", "", ""}, {"Petit", "", ""}}));
    (void)sansLien;
}

// A row whose record is gone when the walk reaches it is left out and reported; the rows after it are written.
TEST_F(ExportsRessourcesTest, ARowThatCannotBeReadIsSkippedAndReported)
{
    const uint32_t a = Salle("A");
    Salle("B");
    Salle("C");
    for (uint32_t s : {a})
        ASSERT_TRUE(ExtraireRessource(4, s, true));
    // B and C enter the extraction here; B has to be in the list for the walk to reach it and find
    // it gone.
    ExtraireToutesLesRessources(4, true);
    class CibleQuiSupprime : public TSourceExportTxtConfigurationExterne {
    public:
        using TSourceExportTxtConfigurationExterne::TSourceExportTxtConfigurationExterne;
        void EcrireLigne(TCorrespondanceExport& correspondance) override
        {
            // Room A is written first, so the deletion falls between two rows, when the walk has
            // started and B is still to come. Fait limits it to the first row.
            TSourceExportTxtConfigurationExterne::EcrireLigne(correspondance);
            if (!Fait) {
                Fait = true;
                // The second room of the list, B, goes while the walk runs.
                auto* s = cadre::Article<TSalle>(TableSalle);
                // The search makes B current in the room table, and the deletion applies to that
                // record. The export therefore cannot count on the current record staying the same
                // from one row to the next.
                if (ChercherSalleDeNom("B"))
                    XiSupprimer(s);
            }
        }
        bool Fait = false;
    };
    auto salles = CreerAvecProprietes<TExportEnColonnesSalle>(nullptr);
    salles->ColonnesChoisies = {"NUMERO", "NOM"};
    TMemoryStream flux;
    CibleQuiSupprime cible(flux, ';');
    // The answer counts the rows written, without the one skipped.
    EXPECT_EQ(salles->Exporter(cible, nullptr, nullptr), 2);
    // C takes number 2: a skipped row uses up no number, so the numbering has no gap.
    EXPECT_EQ(std::string(flux.Octets().begin(), flux.Octets().end()), "1;A\r\n2;C");
    ASSERT_EQ(salles->Remarques.size(), 1u);
    EXPECT_NE(salles->Remarques[0].find("2"), std::string::npos);
}

} // namespace exports_ressources_test

namespace exports_ressources_test {

// Courses over the school above; every course extracted.
class ExportCoursTest : public ExportsRessourcesTest {
protected:
    uint32_t Extrait(uint32_t cours)
    {
        EXPECT_TRUE(ExtraireCours(cours, true));
        return cours;
    }
    // The underscore keeps the method from hiding the alias Lignes, which its own signature uses.
    std::vector<Lignes> Lignes_(const Lignes& colonnes) { return Exporter(*FExport, colonnes); }
    // Made together with the test object, so before SetUp has filled the base; a new one serves
    // each test. Within a test, options set on it last from one export to the next.
    std::unique_ptr<TExportEnColonnesCours> FExport = CreerAvecProprietes<TExportEnColonnesCours>(nullptr);
};

TEST_F(ExportCoursTest, OneRowPerSessionAndTheGroupsBeforeTheClassesTheyBring)
{
    const uint32_t simple = Extrait(Cours(S::Toutes()));
    // The course is tied to the group and also to 6A, one of its components. G1 must stand alone
    // in the cell, since it already brings 6A.
    Relation(simple, 1, g1);
    Relation(simple, 2, c6a);
    const uint32_t pere = Extrait(Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Pere));
    std::vector<uint32_t> seances;
    for (int i = 0; i < 3; ++i) {
        seances.push_back(Extrait(Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Fils)));
        // The sessions hang from the parent course, and the classes are tied to the sessions
        // alone.
        Famille(pere, seances.back());
        Relation(seances.back(), 2, i == 1 ? c6b : c6a);
    }
    Placer(seances[0], 3, S::Toutes());
    const auto lignes = Lignes_({"NUMERO", "CLASSE", "JOUR", "HEURE"});
    // One simple course and three sessions make four rows: the parent, though extracted, has none.
    // The assertion also ensures that the comparisons below run on rows that exist.
    ASSERT_EQ(lignes.size(), 4u);
    for (size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(lignes[i][0], std::to_string(i + 1));
    // The simple course names G1 alone: 6A comes with it.
    std::vector<std::string> classes;
    for (const Lignes& l : lignes)
        classes.push_back(l[1]);
    // Sorted because the order of the rows is not what is checked. Sessions 0 and 2 give 6A twice,
    // session 1 gives 6B, and the simple course G1.
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<std::string>{"6A", "6A", "6B", "G1"}));
    // Only the placed session has a day and an hour.
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [](const Lignes& l) { return !l[2].empty(); }), 1);
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [](const Lignes& l) { return !l[3].empty(); }), 1);

    FExport->Options.Remplacer("NOMSCOMPLETS", ValeurBooleen(true));
    const auto complets = Lignes_({"CLASSE"});
    EXPECT_EQ(std::count(complets.begin(), complets.end(), Lignes{"G1{6A+6B}"}), 1);
    // 6A has a part, but neither a course nor the group refers to it, so full names must not bring
    // it in.
    EXPECT_EQ(std::count(complets.begin(), complets.end(), Lignes{"<6A> <Langues> Allemand"}), 0);
}

TEST_F(ExportCoursTest, TeachersOfThePeriodOnlyAndAVanishedPeriodCoversTheYear)
{
    const uint32_t cours = Extrait(Cours(S::Toutes()));
    const uint32_t a = Professeur("Avant"), b = Professeur("Apres");
    // The two ranges share nothing, and T1, from 1 to 12, meets the first alone: Avant must be
    // named and Apres left out.
    Relation(cours, 0, a, S::DeA(1, 20));
    Relation(cours, 0, b, S::DeA(21, 52));
    ASSERT_TRUE(CreerPeriode("T1", S::DeA(1, 12), 0));
    const uint32_t t1 = PeriodeCourante();
    ASSERT_NE(t1, 0u);
    CalculerCoursDansDomaine();
    std::vector<uint8_t> avant;
    // Records the flag of each course in index order, with 2 for a record that cannot be read, so
    // that the list after the export can be compared place by place.
    for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
        avant.push_back(XiLireArticle(TableCoursCourante(), n) ? TableCoursCourante()->DansDomaine : 2);

    // The option holds the period's identifier, obtained from IdentDePeriode, and not its record
    // number t1.
    FExport->Options.Remplacer("NUMEROPERIODE", ValeurCardinal(IdentDePeriode(t1)));
    EXPECT_EQ(Lignes_({"PROFESSEUR", "DISC"}), (std::vector<Lignes>{{"Avant", ""}}));
    // The main window's flags are back.
    std::vector<uint8_t> apres;
    for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
        apres.push_back(XiLireArticle(TableCoursCourante(), n) ? TableCoursCourante()->DansDomaine : 2);
    EXPECT_EQ(apres, avant);

    // No period answers to this identifier. The export neither fails nor comes out empty: it
    // covers the whole year, so both teachers appear, joined by "+".
    FExport->Options.Remplacer("NUMEROPERIODE", ValeurCardinal(0xFFFFFF));
    EXPECT_EQ(Lignes_({"PROFESSEUR"}), (std::vector<Lignes>{{"Avant+Apres"}}));
}

// A list of teachers past the cap stops after its last whole name and the run says so.
TEST_F(ExportCoursTest, ATeacherListPastTheCapIsCutAfterAWholeName)
{
    const uint32_t cours = Extrait(Cours(S::Toutes()));
    for (int i = 0; i < 120; ++i) {
        // Starting at 100 keeps three digits up to 219, so all the names have the same length, 26
        // characters. The length check below depends on it.
        const std::string nom = "Professeur-au-nom-long-" + std::to_string(100 + i);
        Relation(cours, 0, Professeur(nom));
    }
    const auto lignes = Lignes_({"PROFESSEUR"});
    ASSERT_EQ(lignes.size(), 1u);
    const std::string& texte = lignes[0][0];
    EXPECT_LE(texte.size(), TExportEnColonnesCours::LongueurMaxRessources);
    // With its "+", a name takes 27 characters, so n whole names make 27n - 1 and leave 26 when
    // divided by 27. A cut inside a name, or a "+" left at the end, would give another remainder.
    // Uncut, the 120 names would make 3239.
    EXPECT_EQ(texte.size() % 27, 26u) << texte.substr(texte.size() - 30);
    ASSERT_EQ(FExport->Remarques.size(), 1u);
}

} // namespace exports_ressources_test
