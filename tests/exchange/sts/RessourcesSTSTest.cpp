// A new base built from an STS_EDT file through the driver's run (mode 1): the staff, the structures and the
// services into the GEP staging tables, the base's teachers and classes, and the courses of the services.

#include "exchange/sts/RessourcesSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/sts/ImportExport.h"
#include "exchange/sts/IntegrationSTS.h"
#include "exchange/sts/TablesSTS.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "exchange/sts/SchemaSTSDeTest.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Cours.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "platform/Installation.h"
#include "settings/InfosBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_ressources_sts {

namespace fs = std::filesystem;
using vok::test::DossierTemporaire;
using vok::test::EcrireFichier;
using vok::test::GardeVariable;

// The exchange's windows (exchange/sts/ui) answered as a user building a new base would: everything accepted; the
// test's own base stands for the new one the grid window would have made.
class TDialoguesNouvelleBase : public IDialoguesEchangeSTS {
public:
    // Hands back the path stored in Fichier, so a test has to set that member before it calls
    // Executer. The run then opens that file as if it had been picked in a window.
    bool ChoisirFichier(const std::string&, std::string& fichier) override
    {
        fichier = Fichier;
        return true;
    }
    bool SaisirIdentiteEtablissement(uint32_t) override { return true; }
    // 0x3F sets the six low bits. The reader's test clears 0x04 from the same value to leave the
    // divisions out, so with all six set these runs read staff, nomenclatures and structures
    // alike.
    bool ChoisirDonnees(uint8_t& choix) override
    {
        choix = 0x3F;
        return true;
    }
    bool FermerBase() override { return true; }
    bool ParametrerGrille() override { return true; }
    // With no progress object, the runs of these tests go through the driver's path for a null
    // IPatience. The calls made on a real one are checked in the reader's tests.
    std::shared_ptr<IPatience> CreerPatience(const std::string&, const std::string&) override { return nullptr; }
    // Messages pile up from one run to the next, while MontrerResume replaces its list. A test
    // that runs a second import therefore clears Messages first if it goes on to count them or
    // expect none.
    void Message(const std::string& texte, const std::string&) override { Messages.push_back(texte); }
    void MontrerResume(const std::vector<std::string>& lignes) override { Resume = lignes; }
    void Actualiser() override {}

    // Input of ChoisirFichier; Importer sets it for the first run, and the tests of modes 2 and 4
    // set it again for their second file.
    std::string Fichier;
    std::vector<std::string> Messages, Resume;
};

// The individuals cover the staff filter, including one ID written with type "epp" in one place
// and "EPP" in another. The divisions cover a computed count of 0, one above the plan and an
// absent one. The name 4ABCDEFGHIJK is long enough to force a shortened part name. The services
// cover a course cut by the length of the day, hours shared between teachers, and both forms of
// co-teaching. Changing a value here changes the expected strings of several tests.
const char* const FichierNouvelleBase = R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT>
<PARAMETRES><UAJ CODE="0750001A"><DENOM_PRINC>COLLEGE</DENOM_PRINC><DENOM_COMPL>JEAN MOULIN</DENOM_COMPL></UAJ>
<ANNEE_SCOLAIRE ANNEE="2026"><DATE_DEBUT>2026-09-01</DATE_DEBUT><DATE_FIN>2027-08-31</DATE_FIN></ANNEE_SCOLAIRE>
</PARAMETRES>
<NOMENCLATURES>
<MODS_COURS><MOD_COURS CODE="CG"><LIBELLE_COURT>COURS</LIBELLE_COURT><CO_ENS>false</CO_ENS></MOD_COURS>
<MOD_COURS CODE="CE"><LIBELLE_COURT>COENS</LIBELLE_COURT><CO_ENS>true</CO_ENS></MOD_COURS></MODS_COURS>
<MATIERES>
<MATIERE CODE="020100"><CODE_GESTION>FRANC</CODE_GESTION><LIBELLE_COURT>FRANCAIS</LIBELLE_COURT></MATIERE>
<MATIERE CODE="061300"><CODE_GESTION>MATHS</CODE_GESTION><LIBELLE_COURT>MATHEMATIQUES</LIBELLE_COURT></MATIERE>
<MATIERE CODE="040600"><CODE_GESTION>HIGEO</CODE_GESTION><LIBELLE_COURT>HISTOIRE</LIBELLE_COURT></MATIERE>
<MATIERE CODE="030201"><CODE_GESTION>ANGL</CODE_GESTION><LIBELLE_COURT>ANGLAIS</LIBELLE_COURT></MATIERE>
<MATIERE CODE="061800"><CODE_GESTION>PHYS</CODE_GESTION><LIBELLE_COURT>PHYSIQUE</LIBELLE_COURT></MATIERE>
<MATIERE CODE="062900"><CODE_GESTION>SVT</CODE_GESTION><LIBELLE_COURT>SVT</LIBELLE_COURT></MATIERE>
</MATIERES>
<MEFS><MEF CODE="10310019110"><FORMATION>3EME</FORMATION><LIBELLE_LONG>3EME</LIBELLE_LONG></MEF></MEFS>
</NOMENCLATURES>
<DONNEES>
<INDIVIDUS>
<INDIVIDU ID="101" TYPE="epp"><SEXE>2</SEXE><NOM_USAGE>DUPONT</NOM_USAGE><NOM_PATRONYMIQUE>MARTIN</NOM_PATRONYMIQUE>
<PRENOM>MARIE</PRENOM><DATE_NAISSANCE>1980-05-04</DATE_NAISSANCE><GRADE>CERT</GRADE><FONCTION>ens</FONCTION>
<DISCIPLINES><DISCIPLINE CODE="L0202"><LIBELLE_COURT>LETTRES</LIBELLE_COURT><NB_HEURES>3</NB_HEURES></DISCIPLINE>
<DISCIPLINE CODE="L1300"><LIBELLE_COURT>MATHS</LIBELLE_COURT><NB_HEURES>14</NB_HEURES></DISCIPLINE></DISCIPLINES>
</INDIVIDU>
<INDIVIDU ID="102" TYPE="EPP"><SEXE>1</SEXE><NOM_USAGE>BERNARD</NOM_USAGE><NOM_PATRONYMIQUE>BERNARD</NOM_PATRONYMIQUE>
<PRENOM>PAUL</PRENOM><FONCTION>ENS</FONCTION></INDIVIDU>
<INDIVIDU ID="103" TYPE="EPP"><NOM_USAGE>CHEF</NOM_USAGE><PRENOM>ANNE</PRENOM><FONCTION>DIR</FONCTION></INDIVIDU>
<INDIVIDU ID="104" TYPE="EPP"><NOM_USAGE>SANSFONCTION</NOM_USAGE><PRENOM>LUC</PRENOM></INDIVIDU>
<INDIVIDU ID="105" TYPE="LOCAL"><NOM_USAGE>LOCALE</NOM_USAGE><NOM_PATRONYMIQUE>LOCALE</NOM_PATRONYMIQUE>
<PRENOM>EVE</PRENOM><FONCTION>DIR</FONCTION></INDIVIDU>
<INDIVIDU ID="106" TYPE="AED"><NOM_USAGE>AUTRE</NOM_USAGE><PRENOM>JO</PRENOM><FONCTION>ENS</FONCTION></INDIVIDU>
</INDIVIDUS>
</DONNEES>
<STRUCTURE>
<DIVISIONS>
<DIVISION CODE="3A"><EFFECTIF_PREVU>24</EFFECTIF_PREVU><EFFECTIF_CALCULE>0</EFFECTIF_CALCULE>
<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE="10310019110"><EFFECTIF_PREVU>25</EFFECTIF_PREVU></MEF_APPARTENANCE></MEFS_APPARTENANCE>
<SERVICES>
<SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>6</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="101" TYPE="epp"><HEURES_AGENT>6</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
</SERVICES></DIVISION>
<DIVISION CODE="3B"><EFFECTIF_PREVU>20</EFFECTIF_PREVU><EFFECTIF_CALCULE>30</EFFECTIF_CALCULE>
<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE="10310019110"><EFFECTIF_CALCULE>30</EFFECTIF_CALCULE></MEF_APPARTENANCE></MEFS_APPARTENANCE>
<SERVICES>
<SERVICE CODE_MATIERE="061300" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>10</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="102" TYPE="EPP"><HEURES_AGENT>10</HEURES_AGENT></ENSEIGNANT>
<ENSEIGNANT ID="" TYPE="EPP"><HEURES_AGENT>1.5</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
<SERVICE CODE_MATIERE="061800" CODE_MOD_COURS="CE"><HEURES_STRUCTURE>1</HEURES_STRUCTURE><CO_ENS>true</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="101" TYPE="EPP"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
<SERVICE CODE_MATIERE="062900" CODE_MOD_COURS="CE"><HEURES_STRUCTURE>1</HEURES_STRUCTURE><CO_ENS>true</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="102" TYPE="EPP"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
</SERVICES></DIVISION>
<DIVISION CODE="4ABCDEFGHIJK"><EFFECTIF_PREVU>28</EFFECTIF_PREVU>
<SERVICES>
<SERVICE CODE_MATIERE="040600" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>5</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="101" TYPE="EPP"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT>
<ENSEIGNANT ID="102" TYPE="EPP"><HEURES_AGENT>3</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
<SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CE"><HEURES_STRUCTURE>2</HEURES_STRUCTURE><CO_ENS>true</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="101" TYPE="EPP"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT>
<ENSEIGNANT ID="102" TYPE="EPP"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>
</SERVICES></DIVISION>
</DIVISIONS>
<GROUPES>
<GROUPE CODE="G1"><EFFECTIF_PREVU>18</EFFECTIF_PREVU>
<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE CODE="3A"><EFFECTIF_PREVU>9</EFFECTIF_PREVU></DIVISION_APPARTENANCE>
<DIVISION_APPARTENANCE CODE="3B"><EFFECTIF_PREVU>9</EFFECTIF_PREVU></DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE>
<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE="10310019110"><EFFECTIF_PREVU>18</EFFECTIF_PREVU></MEF_APPARTENANCE></MEFS_APPARTENANCE>
<SERVICES><SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>2</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="105" TYPE="LOCAL"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE></SERVICES>
</GROUPE>
<GROUPE CODE="LATIN1"><EFFECTIF_PREVU>5</EFFECTIF_PREVU>
<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE CODE="4ABCDEFGHIJK"><EFFECTIF_PREVU>5</EFFECTIF_PREVU></DIVISION_APPARTENANCE>
</DIVISIONS_APPARTENANCE></GROUPE>
</GROUPES>
</STRUCTURE>
</STS_EDT>
)";

// Gives each test empty tables from TablesDeTest, a data folder with translations and schema, and
// a driver with scripted dialogues. Members are destroyed in reverse order of declaration, so the
// guard on VOK_DATA_DIR goes before the folder the variable points to; keep Dossier declared ahead
// of Donnees.
class RessourcesSTS : public vok::test::TablesDeTest {
protected:
    RessourcesSTS() : TablesDeTest(37, {}) {}
    void SetUp() override
    {
        // The base class's set-up runs first so that nothing it does can overwrite the grid values
        // written into InfosBase() at the end of this method.
        TablesDeTest::SetUp();
        const fs::path donnees = Dossier / "data";
        // Creates both levels, "data" and "schema", in one call. The link and the schema file
        // below need their parent folders to exist.
        fs::create_directories(donnees / "schema");
        // The target is made absolute because a relative target of a symbolic link is resolved
        // from the folder holding the link, not from the working directory of the test.
        fs::create_directory_symlink(fs::absolute(DossierDonneesInstallation()) / "lang", donnees / "lang");
        // The reader refuses a file when this schema cannot be found, so without this line
        // Importer would fail before reading a record.
        EcrireFichier(donnees / "schema" / "sts_edt.xsd", SchemaReduitSTSDeTest);
        // Held by pointer because the guard is created here, once the folder is filled, and must
        // then last until the end of the test: the driver looks for its translations and schema
        // during the run, not now.
        Donnees = std::make_unique<GardeVariable>("VOK_DATA_DIR", donnees.string());
        // The grid of the new base: one-hour steps, 8 places a day.
        InfosBase().DureeHeure = InfosBase().DureePlace = 1.0 / 24;
        // This is what cuts the 10 h MATHS service of the fixture file into courses of 8 and 2,
        // while the 6 h FRANC service stays whole. Durations are fractions of a day, so a place of
        // one hour is 1/24.
        InfosBase().NombrePlacesParJour = 8;
    }
    // Writes the content to a file, points the scripted dialogue at it and runs the driver in mode
    // 1, the second argument of Executer. It uses the fixture's own Echange and a fixed file name,
    // so the tests that read a second file create another TImportExport and write under another
    // name.
    bool Importer(const std::string& contenu)
    {
        const fs::path fichier = Dossier / "STS_EDT.xml";
        EcrireFichier(fichier, contenu);
        Dialogues.Fichier = fichier.string();
        return Echange.Executer(0, 1, Dialogues);
    }

    DossierTemporaire Dossier{"ressources-sts"};
    std::unique_ptr<GardeVariable> Donnees;
    TDialoguesNouvelleBase Dialogues;
    TImportExport Echange;
};

// Reads record n, which makes it the table's current record, and returns a copy. The copy matters:
// a later read of the same table replaces the current record, and the loops below do many of them.
// The callers rely on n being a real record number, taken from an index or from a relation.
template <class T>
T Copie(const cadre::Table& table, uint32_t n)
{
    XiLireArticle(cadre::Handle(table), n);
    return *cadre::Article<T>(table);
}

// Reads a fixed-width text field out of a record copy. The callers pass offsetof and sizeof of the
// same member; both are narrowed to 16 bits, so they have to stay below 65536.
std::string Texte(const void* r, size_t membre, size_t largeur)
{
    return cadre::LireTexte(r, uint16_t(membre), uint16_t(largeur));
}

// Each course as "subject duration | classes and <groups> | teachers (with the subject of their relation) | group name", sorted.
std::vector<std::string> CoursDeLaBase()
{
    // Filled in a single pass over the relations and keyed by course number, because one course
    // has several relations: one for each class, group or teacher. The courses are walked
    // afterwards and pick up what was gathered for them.
    std::map<uint32_t, std::vector<std::string>> classes, professeurs;
    std::map<uint32_t, std::string> groupes;
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationCoursRessource, 0)) {
        const auto rel = Copie<TRelationCoursRessource>(TableRelationCoursRessource, r);
        const uint32_t cours = rel.Cours, ressource = rel.Ressource, matiere = rel.Matiere;
        // GenreRessource tells which table the number in Ressource belongs to: 2 a class, 1 a base
        // group, 0 a teacher. The same number may exist in all three, so the kind has to be tested
        // before a name is looked up. A relation of another kind leaves no trace in the line.
        if (rel.GenreRessource == 2)
            classes[cours].push_back(NomClasse(ressource));
        // The angle brackets tell a course held by the group G1 from one held by a class of that
        // name; both share the second column.
        if (rel.GenreRessource == 1)
            classes[cours].push_back("<" + groupes::NomGroupe(ressource) + ">");
        if (rel.GenreRessource == 0) {
            // A relation's own subject is shown only when it is set and is not the unnamed
            // subject. That separates "DUPONT" on an ordinary course from "DUPONT/PHYS" on a
            // co-taught one, where the course itself carries "COENS".
            professeurs[cours].push_back(NomProfesseur(ressource) +
                                         (matiere != 0 && matiere != MatiereSansNom() ? "/" + CodeMatiere(matiere) : std::string()));
            // The group name in the last column comes from a teacher's relation, not from a group
            // resource. If several teachers of one course carried different names, the last one
            // read would be shown.
            const std::string g = Texte(&rel, offsetof(TRelationCoursRessource, NomGroupe), sizeof rel.NomGroupe);
            if (!g.empty())
                groupes[cours] = g;
        }
    }
    std::vector<std::string> cours;
    // The walk goes over the course table rather than over the maps, so a course without any
    // resource still gives a line, such as "FRANC 4 | | | ", and makes the comparison fail instead
    // of going unnoticed.
    for (const uint32_t c : cadre::NumerosDansIndex(TableCours, 0)) {
        const auto h = Copie<TCours>(TableCours, c);
        const uint32_t matiere = h.Matiere, duree = h.Duree;
        // Sorting the names makes the line independent of the order in which the relations were
        // created: BERNARD comes before DUPONT whichever was attached first.
        std::sort(classes[c].begin(), classes[c].end());
        std::sort(professeurs[c].begin(), professeurs[c].end());
        std::string ligne = CodeMatiere(matiere) + " " + std::to_string(duree) + " |";
        for (const auto& n : classes[c])
            ligne += " " + n;
        ligne += " |";
        for (const auto& n : professeurs[c])
            ligne += " " + n;
        // The separator is written even when there is no group name, which is why most of the
        // expected strings end with a bar and a space.
        ligne += " | " + groupes[c];
        cours.push_back(ligne);
    }
    // Equal lines are kept, so a course generated twice shows up as a difference. Callers have to
    // sort their expected list in the same way.
    std::sort(cours.begin(), cours.end());
    return cours;
}

// Each base group as "name head count -> GEP group: its parts (class, head count, GEP part)", sorted.
std::vector<std::string> PartiesEtGroupesDeLaBase()
{
    std::vector<std::string> lignes;
    for (const uint32_t g : cadre::NumerosDansIndex(groupes::TableGroupe, 0)) {
        const auto groupe = Copie<groupes::TGroupe>(groupes::TableGroupe, g);
        const std::string nom = Texte(&groupe, offsetof(groupes::TGroupe, Nom), sizeof groupe.Nom);
        if (nom.empty())
            continue;
        const int32_t effectif = groupe.Effectif;
        const uint32_t groupeGEP = groupe.GroupeGEP;
        // "?" stands for a group without a GEP link, so a lost link appears in the compared text
        // rather than as a failed lookup.
        std::string ligne = nom + " " + std::to_string(effectif) + " -> " +
                            (groupeGEP != 0 ? NomGroupeGEP(groupeGEP) : std::string("?")) + ":";
        // The relation table is walked again for each group. The list of numbers is taken before
        // the loop starts, so the reads inside, which move the current record, do not disturb the
        // walk.
        for (const uint32_t r : cadre::NumerosDansIndex(TableRelationGroupeComposante, 0)) {
            const auto rel = Copie<TRelationGroupeComposante>(TableRelationGroupeComposante, r);
            if (rel.Groupe != g)
                continue;
            // A component that is a whole class is written as " class 3A". The expected strings
            // have none, so a group attached to whole classes where parts should have been built
            // fails the comparison.
            if (rel.GenreComposante != GenreRessource::Partie) {
                ligne += " class " + NomClasse(rel.Composante);
                continue;
            }
            const auto p = Copie<TPartieDeClasse>(TablePartieDeClasse, rel.Composante);
            const uint32_t classe = p.Classe, division = p.DivisionGEP;
            const int32_t effectifPartie = p.Effectif;
            std::string gep = "none";
            // 0 means the part has no GEP division and is shown as "none". Otherwise the name of
            // the linked division is printed, which lets the test see that the part "3A G1" points
            // to the division of that name and not to "3A".
            if (division != 0) {
                const auto d = Copie<TDivisionGEP>(TableDivisionGEP, division);
                gep = Texte(&d, offsetof(TDivisionGEP, Nom), sizeof d.Nom);
            }
            // For the first part of G1 this gives "3A G1 (3A, 9, GEP 3A G1)": the part's name, its
            // class, its own head count and its GEP division.
            ligne += " " + Texte(&p, offsetof(TPartieDeClasse, Nom), sizeof p.Nom) + " (" + NomClasse(classe) + ", " +
                     std::to_string(effectifPartie) + ", GEP " + gep + ")";
        }
        lignes.push_back(ligne);
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

// The fixture file read as a new base: staff filtered, structures and parts staged, teachers, classes and the courses
// of every service, each checked against its table.
TEST_F(RessourcesSTS, ANewBaseIsBuiltFromTheFileThroughTheDriversRun)
{
    // The MEF is created by the import itself, so its count starts from nothing and ends as the
    // plain sum of what the file's divisions add.
    const int32_t effectifMEFAvant = 0;
    // The first message of the driver is printed when the run fails. The test on empty() is needed
    // because reading element 0 of an empty vector is undefined.
    ASSERT_TRUE(Importer(FichierNouvelleBase)) << (Dialogues.Messages.empty() ? "" : Dialogues.Messages[0]);
    EXPECT_TRUE(Dialogues.Messages.empty());

    // Staff kept: "epp"/"ens", EPP/ENS and LOCAL whatever its function; left out: DIR, no FONCTION, another type.
    struct TProf {
        const char* Nom;
        const char* Prenom;
        uint8_t Local;
        const char* Fonction;
    };
    // BERNARD's "ENS" is the function record DUPONT's "ens" made (labels match without letter case).
    const std::vector<TProf> attendus{{"DUPONT", "MARIE", 0, "ens"}, {"BERNARD", "PAUL", 0, "ens"},
                                      {"LOCALE", "EVE", 1, "DIR"}};
    // The complete list of names is compared first, so that a person who should have been filtered
    // out (CHEF, SANSFONCTION or AUTRE) fails the test. The loop further down looks only at the
    // expected teachers and would not see an extra one.
    std::vector<std::string> noms;
    for (const uint32_t g : cadre::NumerosDansIndex(TableProfesseurGEP, 0)) {
        const auto p = Copie<TProfesseurGEP>(TableProfesseurGEP, g);
        noms.push_back(Texte(&p, offsetof(TProfesseurGEP, Nom), sizeof p.Nom));
    }
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"BERNARD", "DUPONT", "LOCALE"}));
    for (const TProf& a : attendus) {
        SCOPED_TRACE(a.Nom);
        // A successful search leaves the record found as the current one of its table, and the
        // next line reads it from there. Another search on that table has to wait until the copy
        // has been made.
        ASSERT_TRUE(ChercherProfesseurGEPParNom(EtablissementParDefaut(), a.Nom, a.Prenom));
        const TProfesseurGEP p = *cadre::Article<TProfesseurGEP>(TableProfesseurGEP);
        EXPECT_EQ(int(p.TypeRessourceProf), int(a.Local));
        EXPECT_EQ(Texte(&p, offsetof(TProfesseurGEP, Fonction), sizeof p.Fonction), a.Fonction);
        // The same person has to exist twice: in the GEP staging table checked above and in the
        // base's own teacher table, which the construction fills from it.
        ASSERT_TRUE(ChercherProfesseurParNom(a.Nom, a.Prenom)) << "teacher of the base";
    }
    // The birth name only where it differs from the usage name; the discipline of the most hours takes the
    // individual's total (3 + 14) and gives the teacher's service.
    ASSERT_TRUE(ChercherProfesseurParNom("DUPONT", "MARIE"));
    // The number is taken while DUPONT is still the current teacher; it is needed to reach the
    // separate record of personal details.
    const uint32_t dupont = XiNumeroCourant(cadre::Handle(TableProfesseur));
    EXPECT_DOUBLE_EQ(cadre::Article<TProfesseur>(TableProfesseur)->QuotiteService, 17.0 / 24);
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(dupont));
    EXPECT_EQ(NomJeuneFilleInfosProfesseurCourant(), "MARTIN");
    ASSERT_TRUE(ChercherProfesseurParNom("LOCALE", "EVE"));
    const uint32_t locale = XiNumeroCourant(cadre::Handle(TableProfesseur));
    // Both outcomes are accepted: no details record at all, or one with an empty birth name.
    // LOCALE has the same usage and birth names in the file, so there is nothing to store.
    if (ChercherInfosProfesseurDeProfesseur(locale))
        EXPECT_EQ(NomJeuneFilleInfosProfesseurCourant(), "");

    // Divisions (EFFECTIF_CALCULE 0: the planned count), the parts of each group's divisions, linked to both.
    struct TDivision {
        const char* Nom;
        // Whole divisions and parts share one table, and this flag is an argument of the search
        // that tells them apart.
        bool Partie;
        int32_t Effectif;
    };
    // 3A has a computed count of 0 and falls back to the planned 24; 3B takes the computed 30 over
    // the planned 20; the third division has only its planned 28. The parts take the counts of the
    // group memberships, 9, 9 and 5. "LATIN1" is shortened to "LAT" in the last name, which comes
    // out at 16 characters: 12 for the division, a space and 3.
    for (const TDivision& d : std::vector<TDivision>{{"3A", false, 24}, {"3B", false, 30}, {"4ABCDEFGHIJK", false, 28},
                                                      {"3A G1", true, 9}, {"3B G1", true, 9},
                                                      {"4ABCDEFGHIJK LAT", true, 5}}) {
        SCOPED_TRACE(d.Nom);
        ASSERT_TRUE(ChercherDivisionGEP(EtablissementParDefaut(), d.Partie, d.Nom));
        const int32_t effectif = cadre::Article<TDivisionGEP>(TableDivisionGEP)->Effectif;
        EXPECT_EQ(effectif, d.Effectif);
        if (d.Partie) {
            const uint32_t partie = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
            // A part must lead back to the whole division it was cut from; 0 would mean that no
            // such link exists.
            EXPECT_NE(DivisionGEPEntiereDe(partie), 0u);
        } else {
            EXPECT_TRUE(ChercherClasseDeNom(d.Nom)) << "class of the base";
        }
    }
    ASSERT_TRUE(ChercherGroupeGEP(EtablissementParDefaut(), "G1"));
    EXPECT_EQ(NombreDivisionsGEPDeGroupeGEP(XiNumeroCourant(cadre::Handle(TableGroupeGEP))), 2u);
    EXPECT_EQ(PartiesEtGroupesDeLaBase(), (std::vector<std::string>{
                                              "G1 18 -> G1: 3A G1 (3A, 9, GEP 3A G1) 3B G1 (3B, 9, GEP 3B G1)",
                                              "LATIN1 5 -> LATIN1: 4ABCDEFGHIJK LAT (4ABCDEFGHIJK, 5, GEP 4ABCDEFGHIJK LAT)"}));
    // The MEF of two divisions of 25 and 30: 55 more; the group's MEF membership is not counted.
    ASSERT_TRUE(ChercherMEFGEPParCodes("3EME", ""));
    const int32_t effectifMEF = cadre::Article<TMEFGEP>(TableMEFGEP)->Effectif;
    // 3A contributes the planned 25 of its membership and 3B the computed 30. If the group G1 were
    // counted too, its 18 pupils, already present in those divisions, would raise the sum to 73.
    EXPECT_EQ(effectifMEF, effectifMEFAvant + 55);

    // The courses: 6 h in one course, 10 h in 8 + 2, two teachers of one service in two series, a co-taught service
    // with both teachers carrying its subject, two co-taught services of one teacher each under "COENS", the group's
    // service on the base's group.
    EXPECT_EQ(CoursDeLaBase(), (std::vector<std::string>{"ANGL 2 | <G1> | LOCALE | ",
                                                         "COENS 1 | 3B | BERNARD/SVT DUPONT/PHYS | ",
                                                         "FRANC 2 | 4ABCDEFGHIJK | BERNARD/FRANC DUPONT/FRANC | ",
                                                         "FRANC 6 | 3A | DUPONT | ",
                                                         "HIGEO 2 | 4ABCDEFGHIJK | DUPONT | ",
                                                         "HIGEO 3 | 4ABCDEFGHIJK | BERNARD | ",
                                                         "MATHS 2 | 3B | BERNARD | ",
                                                         "MATHS 8 | 3B | BERNARD | "}));
    // The subject list shows every subject of the construction, and the co-teaching subject made after it.
    for (const uint32_t m : cadre::NumerosDansIndex(TableMatiere, 0))
        if (m != MatiereSansNom())
            EXPECT_TRUE(MatiereExtraite(m)) << CodeMatiere(m);
    // The teacher without ID is told with its hours; the service integrated for the other teacher.
    bool averti = false;
    // The search text stops after the whole hours, so the 1.5 h of the fixture match however the
    // fraction is written. The flag gathers over all lines because the warning may stand anywhere
    // in the summary.
    for (const std::string& l : Dialogues.Resume)
        averti |= l.find("n'est pas dans la liste des individus (DUREE=1") != std::string::npos;
    EXPECT_TRUE(averti);
}

// A second establishment's file read into the open base (mode 2): its teachers, classes, groups with their parts
// and courses join the base, what was there stays, and every warning and refused record of the run reaches the end
// summary: a teacher without ID, a membership of a division the file does not have, a group whose name the base
// holds already (its service then takes the whole class, with the group's name on the teacher's relation).
TEST_F(RessourcesSTS, ASecondEstablishmentJoinsTheOpenBaseAndItsWarningsReachTheSummary)
{
    ASSERT_TRUE(Importer(FichierNouvelleBase));
    // Snapshot of the first establishment's courses. The final comparison is this list plus the
    // new courses, so a course altered or removed by the second run is caught as well.
    const std::vector<std::string> coursAvant = CoursDeLaBase();
    const uint32_t premier = EtablissementParDefaut();
    const fs::path fichier = Dossier / "STS_EDT_2.xml";
    EcrireFichier(fichier, R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT>
<PARAMETRES><UAJ CODE="0750002B"><DENOM_PRINC>LYCEE</DENOM_PRINC><DENOM_COMPL>VOISIN</DENOM_COMPL></UAJ>
<ANNEE_SCOLAIRE ANNEE="2026"><DATE_DEBUT>2026-09-01</DATE_DEBUT><DATE_FIN>2027-08-31</DATE_FIN></ANNEE_SCOLAIRE>
</PARAMETRES>
<NOMENCLATURES>
<MODS_COURS><MOD_COURS CODE="CG"><LIBELLE_COURT>COURS</LIBELLE_COURT><CO_ENS>false</CO_ENS></MOD_COURS></MODS_COURS>
<MATIERES><MATIERE CODE="020100"><CODE_GESTION>FRANC</CODE_GESTION><LIBELLE_COURT>FRANCAIS</LIBELLE_COURT></MATIERE>
<MATIERE CODE="030201"><CODE_GESTION>ANGL</CODE_GESTION><LIBELLE_COURT>ANGLAIS</LIBELLE_COURT></MATIERE>
<MATIERE CODE="100100"><CODE_GESTION>PHILO</CODE_GESTION><LIBELLE_COURT>PHILOSOPHIE</LIBELLE_COURT></MATIERE></MATIERES>
</NOMENCLATURES>
<DONNEES><INDIVIDUS>
<INDIVIDU ID="201" TYPE="EPP"><NOM_USAGE>SECOND</NOM_USAGE><PRENOM>ALAIN</PRENOM><FONCTION>ENS</FONCTION></INDIVIDU>
</INDIVIDUS></DONNEES>
<STRUCTURE>
<DIVISIONS>
<DIVISION CODE="1S"><EFFECTIF_PREVU>32</EFFECTIF_PREVU>
<SERVICES><SERVICE CODE_MATIERE="100100" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>3</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="201" TYPE="EPP"><HEURES_AGENT>3</HEURES_AGENT></ENSEIGNANT>
<ENSEIGNANT ID="" TYPE="EPP"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE></SERVICES></DIVISION>
</DIVISIONS>
<GROUPES>
<GROUPE CODE="LV1"><EFFECTIF_PREVU>16</EFFECTIF_PREVU>
<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE CODE="1S"><EFFECTIF_PREVU>16</EFFECTIF_PREVU></DIVISION_APPARTENANCE>
<DIVISION_APPARTENANCE CODE="9Z"><EFFECTIF_PREVU>4</EFFECTIF_PREVU></DIVISION_APPARTENANCE></DIVISIONS_APPARTENANCE>
<SERVICES><SERVICE CODE_MATIERE="030201" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>2</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="201" TYPE="EPP"><HEURES_AGENT>2</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE></SERVICES>
</GROUPE>
<GROUPE CODE="G1"><EFFECTIF_PREVU>10</EFFECTIF_PREVU>
<DIVISIONS_APPARTENANCE><DIVISION_APPARTENANCE CODE="1S"><EFFECTIF_PREVU>10</EFFECTIF_PREVU></DIVISION_APPARTENANCE>
</DIVISIONS_APPARTENANCE>
<SERVICES><SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>1</HEURES_STRUCTURE><CO_ENS>false</CO_ENS>
<ENSEIGNANTS><ENSEIGNANT ID="201" TYPE="EPP"><HEURES_AGENT>1</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE></SERVICES>
</GROUPE>
</GROUPES>
</STRUCTURE>
</STS_EDT>
)");
    // A second driver, so that the correspondences and warnings held by the fixture's Echange
    // after the first run play no part in this one.
    TImportExport seconde;
    Dialogues.Fichier = fichier.string();
    Dialogues.Messages.clear();
    // Cleared so that the checks on the summary cannot be met by lines the first import left
    // there; that file also had a teacher without ID.
    Dialogues.Resume.clear();
    ASSERT_TRUE(seconde.Executer(0, 2, Dialogues)) << (Dialogues.Messages.empty() ? "" : Dialogues.Messages[0]);
    EXPECT_TRUE(Dialogues.Messages.empty());

    // The second establishment and its class; the first one's classes and teachers stay where they were.
    ASSERT_TRUE(ChercherEtablissementParRNE("0750002B"));
    // Read just after the search by establishment number, while the record found is still the
    // current one.
    const uint32_t second = XiNumeroCourant(cadre::Handle(TableEtablissement));
    EXPECT_NE(second, premier);
    // EXPECT_TRUE is used instead of ASSERT_TRUE because the fatal form returns without a value
    // and does not compile in a function that returns one.
    auto etablissementDe = [](const char* classe) {
        EXPECT_TRUE(ChercherClasseDeNom(classe)) << classe;
        const uint32_t e = cadre::Article<TClasse>(TableClasse)->Etablissement;
        return e;
    };
    EXPECT_EQ(etablissementDe("1S"), second);
    EXPECT_EQ(etablissementDe("3A"), premier);
    EXPECT_TRUE(ChercherProfesseurParNom("SECOND", "ALAIN"));
    EXPECT_TRUE(ChercherProfesseurParNom("DUPONT", "MARIE"));
    ASSERT_TRUE(ChercherMatiereParCode("PHILO"));
    // PHILO is a subject the first file did not have, so this shows that a subject brought in by a
    // later file also enters the subject list.
    EXPECT_TRUE(MatiereExtraite(XiNumeroCourant(cadre::Handle(TableMatiere))));

    // Its group with the part of its one known division; G1 kept as the first establishment's.
    EXPECT_EQ(PartiesEtGroupesDeLaBase(), (std::vector<std::string>{
                                              "G1 18 -> G1: 3A G1 (3A, 9, GEP 3A G1) 3B G1 (3B, 9, GEP 3B G1)",
                                              "LATIN1 5 -> LATIN1: 4ABCDEFGHIJK LAT (4ABCDEFGHIJK, 5, GEP 4ABCDEFGHIJK LAT)",
                                              "LV1 16 -> LV1: 1S LV1 (1S, 16, GEP 1S LV1)"}));
    std::vector<std::string> attendus = coursAvant;
    // PHILO gets one course of 3 h: the 2 h of the teacher without ID give no course. FRANC falls
    // on the whole class 1S with "G1" in the last column, since the name G1 already belongs to the
    // first establishment's group, whereas ANGL is attached to the new group LV1.
    attendus.insert(attendus.end(), {"ANGL 2 | <LV1> | SECOND | ", "FRANC 1 | 1S | SECOND | G1", "PHILO 3 | 1S | SECOND | "});
    // CoursDeLaBase returns sorted lines, and the three new ones were appended at the end.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(CoursDeLaBase(), attendus);

    // The summary: each of the three.
    auto dans = [&](const std::string& morceau) {
        return std::any_of(Dialogues.Resume.begin(), Dialogues.Resume.end(),
                           [&](const std::string& l) { return l.find(morceau) != std::string::npos; });
    };
    // Printing the whole summary on failure shows which warnings did arrive, which a bare false
    // would not tell.
    EXPECT_TRUE(dans("n'est pas dans la liste des individus (DUREE=2")) << ::testing::PrintToString(Dialogues.Resume);
    EXPECT_TRUE(dans("9Z")) << ::testing::PrintToString(Dialogues.Resume);
    EXPECT_TRUE(dans("Le groupe « G1 » n'a pas été créé")) << ::testing::PrintToString(Dialogues.Resume);
}

// The teachers' update (mode 4) on the base just built: a teacher found by its GEP link takes the file's first name,
// birth date and grade; two GEP teachers of one name (JEAN and JULIE) without link leave the teacher of that name
// (PAUL) as it was.
TEST_F(RessourcesSTS, TheTeachersUpdateChangesOnlyTheTeachersItCanTellApart)
{
    ASSERT_TRUE(Importer(FichierNouvelleBase));
    ASSERT_TRUE(CreerProfesseur("DURAND", "PAUL"));
    // Kept so that this teacher can be found again by number after the run. A search by name would
    // miss him if the update had wrongly changed his first name, which is just what the test has
    // to detect.
    const uint32_t durand = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerInfosProfesseur(durand));
    const fs::path fichier = Dossier / "STS_EDT_MAJ.xml";
    EcrireFichier(fichier, R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT><PARAMETRES><UAJ CODE="0750001A"/></PARAMETRES><DONNEES><INDIVIDUS>
<INDIVIDU ID="101" TYPE="EPP"><NOM_USAGE>DUPONT</NOM_USAGE><PRENOM>MARIE-ANNE</PRENOM>
<DATE_NAISSANCE>1981-06-07</DATE_NAISSANCE><GRADE>AGREGE</GRADE><FONCTION>ENS</FONCTION></INDIVIDU>
<INDIVIDU ID="301" TYPE="EPP"><NOM_USAGE>DURAND</NOM_USAGE><PRENOM>JEAN</PRENOM><DATE_NAISSANCE>1970-01-02</DATE_NAISSANCE><FONCTION>ENS</FONCTION></INDIVIDU>
<INDIVIDU ID="302" TYPE="EPP"><NOM_USAGE>DURAND</NOM_USAGE><PRENOM>JULIE</PRENOM><DATE_NAISSANCE>1971-01-02</DATE_NAISSANCE><FONCTION>ENS</FONCTION></INDIVIDU>
</INDIVIDUS></DONNEES></STS_EDT>
)");
    TImportExport miseAJour;
    Dialogues.Fichier = fichier.string();
    Dialogues.Messages.clear();
    ASSERT_TRUE(miseAJour.Executer(0, 4, Dialogues));
    // Exactly one message is expected, the singular text for one modified teacher. Had either
    // DURAND been applied to PAUL, the count would no longer be one. The text is read through the
    // translation key, so the test does not depend on its wording.
    ASSERT_EQ(Dialogues.Messages.size(), 1u);
    EXPECT_EQ(Dialogues.Messages[0], TraduireCle("ImportExportUnProfesseurModifie"));
    // The teacher was created as MARIE. Finding MARIE-ANNE shows that the match did not rest on
    // the first name and that the new one was written.
    ASSERT_TRUE(ChercherProfesseurParNom("DUPONT", "MARIE-ANNE"));
    const uint32_t dupont = XiNumeroCourant(cadre::Handle(TableProfesseur));
    EXPECT_DOUBLE_EQ(cadre::Article<TProfesseur>(TableProfesseur)->DateNaissance, EncodeDate(1981, 6, 7));
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(dupont));
    // The teacher's details hold the grade as a number; the label has to be looked up from it
    // before it can be compared with the file's text.
    const uint32_t grade = cadre::Article<TInfosProfesseur>(TableInfosProfesseur)->Grade;
    EXPECT_EQ(LibelleGrade(grade), "AGREGE");
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, durand));
    const double naissance = cadre::Article<TProfesseur>(TableProfesseur)->DateNaissance;
    // 0.0 is the date of a teacher who was never given one, so neither 1970-01-02 nor 1971-01-02
    // from the two candidates has been taken.
    EXPECT_EQ(naissance, 0.0);
}

// Head counts: the computed one unless 0, an unreadable one (held as 0xFFFFFFFF) counts as absent and never enters a
// sum, and a MEF's sum stops at the largest count instead of wrapping.
TEST_F(RessourcesSTS, AnUnreadableHeadCountIsAbsentAndSumsSaturate)
{
    struct TCas {
        uint32_t Prevu, Calcule, Effectif;
    };
    // Planned and computed counts, then the one expected. 20 and 30 give 30; 24 and 0 give 24; 24
    // with an unreadable computed count also gives 24. When neither is usable the result is 0,
    // never the large marker value, which would otherwise spoil a sum.
    for (const TCas& c : std::vector<TCas>{{24, 0, 24}, {20, 30, 30}, {24, EffectifAbsent, 24},
                                           {EffectifAbsent, 0, 0}, {EffectifAbsent, EffectifAbsent, 0}})
        EXPECT_EQ(EffectifStructureSTS(c.Prevu, c.Calcule), c.Effectif) << c.Prevu << " " << c.Calcule;
    // Created beforehand so that the import meets an existing GEP discipline. That is the case in
    // which its label is replaced even though the file gives it no hours.
    ASSERT_TRUE(CreerDisciplineGEP("L0100"));
    ASSERT_TRUE(Importer(R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT><PARAMETRES><UAJ CODE="0750001A"/></PARAMETRES>
<NOMENCLATURES><MEFS><MEF CODE="10310019110"><FORMATION>3EME</FORMATION></MEF></MEFS></NOMENCLATURES>
<DONNEES><INDIVIDUS><INDIVIDU ID="101" TYPE="EPP"><NOM_USAGE>DUPONT</NOM_USAGE><PRENOM>MARIE</PRENOM><FONCTION>ENS</FONCTION>
<DISCIPLINES><DISCIPLINE CODE="L0100"><LIBELLE_COURT>LETTRES CL</LIBELLE_COURT><NB_HEURES>0</NB_HEURES></DISCIPLINE>
</DISCIPLINES></INDIVIDU></INDIVIDUS></DONNEES>
<STRUCTURE><DIVISIONS>
<DIVISION CODE="3A"><EFFECTIF_PREVU>24</EFFECTIF_PREVU><EFFECTIF_CALCULE>abc</EFFECTIF_CALCULE>
<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE="10310019110"><EFFECTIF_PREVU>abc</EFFECTIF_PREVU></MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>
<DIVISION CODE="3B"><EFFECTIF_PREVU>20</EFFECTIF_PREVU>
<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE="10310019110"><EFFECTIF_PREVU>2000000000</EFFECTIF_PREVU></MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>
<DIVISION CODE="3C"><EFFECTIF_PREVU>20</EFFECTIF_PREVU>
<MEFS_APPARTENANCE><MEF_APPARTENANCE CODE="10310019110"><EFFECTIF_PREVU>2000000000</EFFECTIF_PREVU></MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>
</DIVISIONS></STRUCTURE></STS_EDT>
)"));
    ASSERT_TRUE(ChercherDivisionGEP(EtablissementParDefaut(), false, "3A"));
    const int32_t effectif3A = cadre::Article<TDivisionGEP>(TableDivisionGEP)->Effectif;
    // The computed count "abc" is treated as if it had not been given, so the planned 24 is used.
    EXPECT_EQ(effectif3A, 24);
    ASSERT_TRUE(ChercherMEFGEPParCodes("3EME", ""));
    const int32_t effectifMEF = cadre::Article<TMEFGEP>(TableMEFGEP)->Effectif;
    // The two readable memberships add up to 4,000,000,000, above the limit of 2,147,483,647;
    // wrapped to 32 bits the sum would be -294,967,296. The "abc" of 3A adds nothing.
    EXPECT_EQ(effectifMEF, std::numeric_limits<int32_t>::max());
    // A discipline of no hours only renames the GEP discipline; the teacher keeps the default service.
    ASSERT_TRUE(ChercherDisciplineGEPParNom("L0100"));
    EXPECT_EQ(LibelleDisciplineGEPCourante(), "LETTRES CL");
    ASSERT_TRUE(ChercherProfesseurParNom("DUPONT", "MARIE"));
    // Zero hours are not taken as a service of zero: the teacher gets the same quota as one for
    // whom the file names no discipline.
    EXPECT_DOUBLE_EQ(cadre::Article<TProfesseur>(TableProfesseur)->QuotiteService, InfosBase().QuotiteParDefaut);
}

// An export driver's article of a kind with its fields, added to its table; its number.
int32_t AjouterArticleDeTest(TImportExport& echange, TGenreArticle genre,
                             const std::function<void(TArticleSTSWeb&)>& remplir)
{
    // The table itself names the class of article it holds, so one helper serves all kinds. The
    // caller's function fills the fields before the article is added, because adding is the step
    // at which a table can refuse it.
    TTableImportExport* table = echange.TableDuGenre(genre);
    auto* article = dynamic_cast<TArticleSTSWeb*>(TArticle::ObtenirArticle(table->ClasseArticle(), nullptr, PositionAucune));
    remplir(*article);
    TErreurStatut* erreur = nullptr;
    const int32_t numero = AjouterArticleSTS(*table, *article, erreur);
    // The error object belongs to the caller and is dropped here, so a test that cares about a
    // refusal has to look at the returned number. Deleting a null pointer does nothing.
    delete erreur;
    return numero;
}

// Which individuals and teachers of services go into the export file, and the ARE articles of a teacher's AHE.
TEST_F(RessourcesSTS, TheExportTakesTeachingStaffAndTheirAHEOfSTSWeb)
{
    TImportExport echange;
    echange.Mode = 8;
    // The tables have to be open before an article can be added to them; LibererTables at the end
    // is the counterpart.
    echange.OuvrirTables();
    // Other articles refer to a function by the number of its article, not by its code, so these
    // two numbers go into the cases below.
    const int32_t ens = AjouterArticleDeTest(echange, AR_FONCTION, [](TArticleSTSWeb& a) { a.SetString(0, "ens"); });
    const int32_t dir = AjouterArticleDeTest(echange, AR_FONCTION, [](TArticleSTSWeb& a) { a.SetString(0, "DIR"); });
    struct TCas {
        const char* Type;
        uint32_t Fonction;
        // AvecARE is the input that gives the individual an ARE; the other three are the expected
        // answers for the individual, for the same person as a teacher of a service, and whether
        // an error is reported.
        bool AvecARE, Individu, Enseignant, Erreur;
    };
    // Without a function, EPP counts as teaching staff; type and function match without regard to
    // case. The third row has no ARE: the person is left out as an individual but kept as a
    // teacher of a service. DIR and AED are left out of both, LOCAL is kept only as a teacher. In
    // the last row the function number leads to no article, which is an error and not a plain
    // "no".
    const std::vector<TCas> cas{{"EPP", 0, true, true, true, false},
                                {"epp", uint32_t(ens), true, true, true, false},
                                {"EPP", uint32_t(ens), false, false, true, false},
                                {"EPP", uint32_t(dir), true, false, false, false},
                                {"LOCAL", 0, true, false, true, false},
                                {"AED", 0, true, false, false, false},
                                {"EPP", 0x7FFFFFFFu, true, false, false, true}};
    for (size_t i = 0; i < cas.size(); ++i) {
        const TCas& c = cas[i];
        SCOPED_TRACE(i);
        const int32_t individu = AjouterArticleDeTest(echange, AR_INDIVIDU, [&](TArticleSTSWeb& a) {
            a.SetString(0, c.Type);
            // Each case gets its own ID, from 500 to 506, so that the table does not meet the same
            // individual twice.
            a.SetInteger(1, int32_t(500 + i));
            a.SetCardinal(9, c.Fonction);
        });
        if (c.AvecARE) {
            auto* ares = dynamic_cast<TTableImportExportARE*>(echange.TableDuGenre(AR_ARE));
            // The ARE refers to the individual by article number, so the individual has to be
            // added first. 2.0 / 24 is two hours as a fraction of a day.
            std::unique_ptr<TErreurStatut> e(ares->Ajouter(uint32_t(individu), 1, 2.0 / 24));
            ASSERT_EQ(e, nullptr);
        }
        auto* article = dynamic_cast<TArticleSTSWeb*>(echange.TableDuGenre(AR_INDIVIDU)->Article(individu));
        // Set before the question is asked: the article holds its function only as a number, and
        // EstAExporter takes no driver as an argument through which the function table could be
        // reached.
        article->Echange = &echange;
        TErreurStatut* erreur = nullptr;
        EXPECT_EQ(article->EstAExporter(erreur), c.Individu);
        EXPECT_EQ(erreur != nullptr, c.Erreur);
        delete erreur;
        const int32_t enseignant = AjouterArticleDeTest(echange, AR_ENSEIGNANT, [&](TArticleSTSWeb& a) {
            a.SetCardinal(0, uint32_t(i + 1));
            a.SetString(1, c.Type);
            a.SetCardinal(2, uint32_t(individu));
        });
        auto* e = dynamic_cast<TArticleSTSWeb*>(echange.TableDuGenre(AR_ENSEIGNANT)->Article(enseignant));
        e->Echange = &echange;
        EXPECT_EQ(e->EstAExporter(erreur), c.Enseignant);
        delete erreur;
    }

    // AHE of a teacher: of STS-Web with hours → an ARE; 0 h → anomaly 3; not of STS-Web → anomaly 5; another kind
    // skipped.
    ASSERT_TRUE(CreerProfesseur("DUPONT", "MARIE"));
    const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
    // InitialiserAHE prepares the current record, the fields are written directly into it, and
    // AjouterAHECourant then stores it. Nothing may move the table's current record between these
    // steps. The number returned is that of the record just added.
    const auto ahe = [](const char* code, uint8_t genre, uint8_t depuisGEP) {
        InitialiserAHE();
        TAHE* a = cadre::Article<TAHE>(TableAHE);
        cadre::PoserTexte(a, offsetof(TAHE, Code), sizeof a->Code, code);
        cadre::PoserTexte(a, offsetof(TAHE, Libelle), sizeof a->Libelle, code);
        a->Genre = genre;
        a->DepuisGEP = depuisGEP;
        EXPECT_TRUE(AjouterAHECourant());
        return XiNumeroCourant(cadre::Handle(TableAHE));
    };
    // One AHE for each branch: accepted, no hours, not from STS-Web (last argument 0), and another
    // kind (second argument 1).
    const uint32_t bonne = ahe("CHO", 0, 1), nulle = ahe("LAB", 0, 1), locale = ahe("LOC", 0, 0), autre = ahe("AUT", 1, 1);
    // The accepted AHE is mapped to type 7 and the others to 8, so the check on the ARE's type
    // further down proves which AHE it came from.
    for (const uint32_t a : {bonne, nulle, locale, autre})
        echange.TableDuGenre(AR_TYPE_AHE)->AjouterCorrespondance(int32_t(a), a == bonne ? 7u : 8u);
    ASSERT_TRUE(AjouterRelationProfAHE(professeur, bonne, 1.5 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(professeur, nulle, 0));
    ASSERT_TRUE(AjouterRelationProfAHE(professeur, locale, 1.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(professeur, autre, 1.0 / 24));
    const int32_t individu = AjouterArticleDeTest(echange, AR_INDIVIDU, [](TArticleSTSWeb& a) {
        a.SetString(0, "EPP");
        a.SetInteger(1, 900);
    });
    auto* article = dynamic_cast<TArticleSTSWeb*>(echange.TableDuGenre(AR_INDIVIDU)->Article(individu));
    article->Echange = &echange;
    TTableImportExport* ares = echange.TableDuGenre(AR_ARE);
    // The table already holds the ARE articles added in the loop above, so the check is on the
    // increase rather than on the total.
    const int32_t avant = ares->NombreArticles();
    std::unique_ptr<TErreurStatut> e(ExporterAREsSTS(*article, professeur));
    EXPECT_EQ(e, nullptr);
    ASSERT_EQ(ares->NombreArticles(), avant + 1);
    // Article numbers start at 1 and new ones go to the end, so avant + 1 is the ARE just created.
    TArticle* are = ares->Article(avant + 1);
    EXPECT_EQ(are->GetCardinal(0), uint32_t(individu));
    EXPECT_EQ(are->GetCardinal(1), 7u);
    EXPECT_DOUBLE_EQ(static_cast<TArticleImportExport*>(are)->GetDuree(2).Valeur, 1.5 / 24);
    // The two rejected AHE are recorded as anomalies on the driver and not returned as an error:
    // the export of the teacher goes on, and e is null above.
    EXPECT_TRUE(echange.AAnomalie(3));
    EXPECT_TRUE(echange.AAnomalie(5));
    echange.LibererTables();
}

// A service's hours in time steps of the base: half-hour places double the steps of one-hour places.
TEST_F(RessourcesSTS, ServiceHoursCountInTimeSteps)
{
    struct TCas {
        double Place, Heures;
        int32_t Duree;
    };
    // The result is a whole number of places times two. 6 h make 6 places of one hour, hence 12,
    // or 12 places of half an hour, hence 24. 1.25 h make 2.5 half-hour places, which count as 3,
    // hence 6. Zero and negative hours give 0.
    for (const TCas& c : std::vector<TCas>{{1.0 / 24, 6, 12}, {0.5 / 24, 6, 24}, {0.5 / 24, 1.25, 6}, {1.0 / 24, 0, 0},
                                           {1.0 / 24, -1, 0}}) {
        // Changes the shared settings of the base; SetUp writes them again before each test of
        // this fixture.
        InfosBase().DureePlace = c.Place;
        EXPECT_EQ(DureeGEPSTS(c.Heures / 24), c.Duree) << c.Place * 24 << " " << c.Heures;
    }
}

// A course made for a division whose class was not built has no resource: it goes again, and the service's course
// generation gives its warning.
TEST_F(RessourcesSTS, ACourseOfADivisionWithoutClassIsDeletedWithTheServicesWarning)
{
    const fs::path fichier = Dossier / "STS_EDT_SANS_CLASSE.xml";
    EcrireFichier(fichier, R"(<?xml version="1.0" encoding="UTF-8"?>
<STS_EDT><PARAMETRES><UAJ CODE="0750001A"/></PARAMETRES>
<NOMENCLATURES><MODS_COURS><MOD_COURS CODE="CG"><CO_ENS>false</CO_ENS></MOD_COURS></MODS_COURS>
<MATIERES><MATIERE CODE="020100"><CODE_GESTION>FRANC</CODE_GESTION><LIBELLE_COURT>FRANCAIS</LIBELLE_COURT></MATIERE></MATIERES>
</NOMENCLATURES>
<STRUCTURE><DIVISIONS><DIVISION CODE="5A"><EFFECTIF_PREVU>20</EFFECTIF_PREVU><SERVICES>
<SERVICE CODE_MATIERE="020100" CODE_MOD_COURS="CG"><HEURES_STRUCTURE>4</HEURES_STRUCTURE><CO_ENS>false</CO_ENS></SERVICE>
</SERVICES></DIVISION></DIVISIONS></STRUCTURE></STS_EDT>
)");
    // Set by hand because this test does not go through Executer, which receives the mode as an
    // argument. Calling the steps one by one is what allows the classes to be left out.
    Echange.Mode = 1;
    std::unique_ptr<TErreurStatut> e(ImporterFichierSTS(Echange, fichier.string()));
    ASSERT_EQ(e, nullptr);
    // The construction made the subjects and modalities, not the classes.
    TConstructionGEP run;
    // The service's course needs its subject and its modality. Creating them makes the absent
    // class the one reason for the failure tested here.
    CreerMatieresDepuisGEP(run);
    CreerModalitesDepuisGEP(run);
    const size_t coursAvant = cadre::NumerosDansIndex(TableCours, 0).size();
    auto* services = dynamic_cast<TTableImportExportService*>(Echange.TableDuGenre(AR_SERVICE));
    ASSERT_NE(services, nullptr);
    e.reset(services->GenererCoursDesServices(Echange));
    EXPECT_EQ(e, nullptr);
    // An unchanged count shows that the course did not stay behind. Its deletion cannot be seen
    // from the error, which is null: the problem is reported as a warning and the generation ends
    // normally.
    EXPECT_EQ(cadre::NumerosDansIndex(TableCours, 0).size(), coursAvant);
    ASSERT_FALSE(Echange.Avertissements.empty());
    // Only the beginning of the warning is compared, up to the service number; the file has a
    // single service, which is number 1. The last warning is read because the import itself may
    // have added others before.
    EXPECT_NE(Echange.Avertissements.back().find("Erreur lors de la création des cours à partir du service STSWEB n°1"),
              std::string::npos);
    Echange.LibererTables();
}

// A base group's memberships in the export: its class with the class's count, a part's class with the part's count;
// a class of another establishment or without division article is left out.
TEST_F(RessourcesSTS, AGroupsMembershipsAreItsExportedClassesWithTheirCounts)
{
    // CreerClasse leaves the new class as the current record. Its number is read from there, and
    // ModifierEffectifClasseCourante writes the count to that same record, so no other class may
    // be searched for in between.
    const auto classe = [](const char* nom, int32_t effectif) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = XiNumeroCourant(cadre::Handle(TableClasse));
        ModifierEffectifClasseCourante(effectif);
        return c;
    };
    const uint32_t c3A = classe("3A", 24), c3B = classe("3B", 30), c3C = classe("3C", 20), c3D = classe("3D", 22);
    // A second establishment: the first takes a number of its own first.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    ASSERT_TRUE(CreerEtablissement(2));
    const uint32_t autre = EtablissementCourant();
    ASSERT_NE(autre, EtablissementParDefaut());
    // Four classes were created in a row and establishments handled since, so 3D is made current
    // explicitly before its establishment is changed.
    ASSERT_TRUE(cadre::Chercher(TableClasse, c3D));
    ASSERT_TRUE(ModifierEtablissementClasseCourante(autre));
    ASSERT_TRUE(CreerPartition("LV", c3B, 0));
    const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
    // A part belongs to a partition, and the partition to a class, which sets the order of
    // creation. The part's 12 pupils differ from the 30 of 3B, so the export shows which of the
    // two counts it used.
    ASSERT_TRUE(CreerPartieDeClasse("3B ESP", c3B, partition, false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ModifierEffectifPartieDeClasseCourante(12);
    ASSERT_TRUE(groupes::CreerGroupe("ESP"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // The four memberships are a whole class that is exported, a part, a class without division
    // article and a class of another establishment. The group's relation names the part itself;
    // the export has to go from it to the class 3B.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, c3A, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie, GenreRessource::Partie));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, c3C, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, c3D, GenreRessource::Classe));

    TImportExport echange;
    echange.Mode = 8;
    echange.OuvrirTables();
    // 3A and 3B (and 3D, of another establishment) have their division article; 3C none.
    TTableImportExport* divisions = echange.TableDuGenre(AR_DIVISION);
    // Links each base class number to the number of its division article, which is how the export
    // finds the division. 3D has its article on purpose: if it is left out, the reason can only be
    // its establishment.
    for (const auto& paire : std::vector<std::pair<uint32_t, std::string>>{{c3A, "3A"}, {c3B, "3B"}, {c3D, "3D"}})
        divisions->AjouterCorrespondance(int32_t(paire.first),
                                         uint32_t(AjouterArticleDeTest(echange, AR_DIVISION, [&](TArticleSTSWeb& a) {
                                             a.SetString(0, paire.second);
                                         })));
    // 5 is the article number under which the group is to appear in the memberships. No such group
    // article is needed here; the number comes back as the second field of each membership.
    std::unique_ptr<TErreurStatut> e(ExporterAppartenancesSTS(echange, 5, groupe));
    EXPECT_EQ(e, nullptr);
    TTableImportExport* appartenances = echange.TableDuGenre(AR_DIVISION_APPARTENANCE);
    std::vector<std::string> lignes;
    for (int32_t n = 1; n <= appartenances->NombreArticles(); ++n) {
        TArticle* a = appartenances->Article(n);
        // The first field is the number of a division article and is turned back into its code, so
        // the expected lines can be read without knowing the order in which articles were added.
        lignes.push_back(divisions->Article(int32_t(a->GetCardinal(0)))->GetString(0) + " " +
                         std::to_string(a->GetCardinal(1)) + " " + std::to_string(a->GetCardinal(2)));
    }
    std::sort(lignes.begin(), lignes.end());
    // 3B shows 12, the count of its part, and not 30.
    EXPECT_EQ(lignes, (std::vector<std::string>{"3A 5 24", "3B 5 12"}));
    echange.LibererTables();
}

} // namespace test_ressources_sts
