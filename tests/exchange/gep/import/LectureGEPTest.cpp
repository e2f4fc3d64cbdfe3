/*
 * Writes small DBF files into a temporary folder, runs the GEP import on them and checks the GEP
 * tables, the messages shown and the error text left behind. The fixture holds the folder, the
 * run's state and the description of the files found. Each run takes two steps: the graph is built
 * from the folder, which fills the description, then the files it lists are read into the tables.
 * A test therefore puts its files in place and dates them before building, and builds again
 * whenever the folder or the mode changes. Failed or refused runs are checked against a subject
 * created beforehand, which must survive them.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Exception.h"
#include "framework/files/Registre.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/TablesDeTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace test_lecture_gep {

using Ligne = std::map<std::string, std::string>;
using vok::test::MessagesEnregistres;

// The run state and the description are members, so a test can inspect them between building and
// reading, or alter the description before the read, as the failing reader test does.
class LectureGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    LectureGEPTest()
        : TablesDeTest(Slot, {&TableMatiereGEP, &TableDivisionGEP, &TableGroupeGEP, &TableRelationGroupeDivisionGEP,
                              &TableServiceGEP, &TableEtablissement})
    {
    }

    // A DBF file of text fields written by the program's writer into the test's folder.
    void Ecrire(const std::string& nom, const std::vector<std::pair<std::string, uint8_t>>& champs,
                const std::vector<Ligne>& lignes)
    {
        TFichierDBase f;
        DBaseNouveau(dossier.Fichier(nom), f);
        for (const auto& [champ, longueur] : champs)
            DBaseAjouterChamp(champ, tcdCaractere, longueur, f);
        size_t i = 0;
        // The writer calls this once per record until it returns true. With two rows it fills and
        // returns false for i = 0 and 1, then returns true at i = 2; an empty list ends at the
        // first call and gives a file without records.
        DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
            if (i == lignes.size())
                return true;
            for (const auto& [champ, valeur] : lignes[i])
                DBaseEcrireChaine(d, champ, valeur);
            ++i;
            return false;
        }, nullptr);
    }
    // Call it after Ecrire: writing the file again gives it the current time and loses the date
    // set here.
    void Dater(const std::string& nom, std::chrono::seconds decalage)
    {
        std::filesystem::last_write_time(dossier.Fichier(nom), reference + decalage);
    }
    void Matieres(const std::string& nom = "X_TMT.DBF")
    {
        Ecrire(nom, {{"MATIMN", 6}, {"MATILC", 25}}, {{{"MATIMN", "MATHS"}, {"MATILC", "MATHEMATIQUES"}}});
    }
    // Tells whether the description has an element of that name. incomplet is written only when
    // the element is found, so callers assert the result before they look at it.
    bool Element(const std::string& nom, bool& incomplet) const
    {
        const int32_t i = description.Trouver(nom);
        if (i < 0)
            return false;
        incomplet = ElementGEPIncomplet(description, size_t(i));
        return true;
    }
    // Must come before each Lire. Resetting the run state keeps the error text, the interruption
    // flag and the MEF flag of one run out of the next, and the rebuilt description drops any
    // reader a test has put in.
    bool Construire(uint8_t mode, uint8_t prefixe = 1, bool parMenu = false)
    {
        lecture = {};
        lecture.Mode = mode;
        return ConstruireGrapheFichiersGEP(lecture, description, dossier.Chemin().string(), prefixe, parMenu);
    }
    bool Lire() { return LireFichiersGEP(lecture, description, dossier.Chemin().string()); }
    // The search also leaves the record it finds current, which tests rely on when they read a
    // field through cadre::Article straight afterwards.
    static bool Matiere(const std::string& code) { return ChercherMatiereGEPParCode(EtablissementCourant(), code); }
    static bool CreerMatiere(const std::string& code)
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, code, "");
        return AjouterMatiereGEP();
    }

    vok::test::DossierTemporaire dossier{"vok-gep-lecture"};
    // A whole minute, so that seconds added below stay within it.
    const std::filesystem::file_time_type reference =
        std::chrono::floor<std::chrono::minutes>(std::filesystem::file_time_type::clock::now()) - std::chrono::hours(48);
    TLectureGEP lecture;
    TDescriptionGEP description;
};

// Shows what the menu flag changes. With it, F_TMT.DBF is read beside X_TMT.DBF and sets the
// subject's ETP; without it the same folder gives ETP 0.
TEST_F(LectureGEPTest, AFolderOfSubjectsAloneReadsOnlyTheSubjects)
{
    Matieres();
    Ecrire("F_TMT.DBF", {{"MATIMN", 6}, {"MATETP", 1}}, {{{"MATIMN", "MATHS"}, {"MATETP", "O"}}});
    // Opened from the GEP menu: the optional links are declared too.
    ASSERT_TRUE(Construire(4, 1, true));
    // Starts at the opposite of the expected value, so the check below cannot pass on a value that
    // was never written.
    bool incomplet = true;
    ASSERT_TRUE(Element("Matières", incomplet));
    EXPECT_FALSE(incomplet);
    // These elements are listed although the folder has none of their files: an element that lacks
    // its files is marked incomplete, not left out.
    for (const char* autre : {"Classes", "Services", "Liens MEF/matière", "Professeurs", "Etablissement"}) {
        ASSERT_TRUE(Element(autre, incomplet)) << autre;
        EXPECT_TRUE(incomplet) << autre;
    }
    EXPECT_EQ(description.FichiersTrouves, 2u);
    ASSERT_TRUE(Lire());
    EXPECT_FALSE(lecture.LectureInterrompue);
    ASSERT_TRUE(Matiere("MATHS"));
    // The unary plus hands EXPECT_EQ a promoted copy of the value instead of a reference to the
    // record's field.
    EXPECT_EQ(+cadre::Article<TMatiereGEP>(TableMatiereGEP)->ETP, 1) << "F_TMT.DBF is read too";
    EXPECT_EQ(cadre::Nombre(TableServiceGEP), 0u);
    // Otherwise only the required links: an element of optional files alone goes, F_TMT.DBF is not read.
    ASSERT_TRUE(Construire(4));
    EXPECT_EQ(description.Trouver("Calendrier"), -1);
    ASSERT_TRUE(Lire());
    ASSERT_TRUE(Matiere("MATHS"));
    EXPECT_EQ(+cadre::Article<TMatiereGEP>(TableMatiereGEP)->ETP, 0);
    // Mode 0 is no reading mode, so no graph is built even though the folder holds usable files.
    EXPECT_FALSE(Construire(0));
    LibererTablesPrevisionGEP();
}

// The subject file has a lower-case name and must still be matched. The class file lies in the
// parent of the folder first chosen and must not be.
TEST_F(LectureGEPTest, FilesAreLookedForInTheChosenFolderAloneWhateverTheirCase)
{
    Matieres("x_tmt.dbf");
    std::filesystem::create_directory(dossier.Chemin() / "sous");
    Ecrire("X_DIV.DBF", {{"DIVCOD", 8}}, {{{"DIVCOD", "3A"}}});
    // Set by hand because Construire works on the fixture's own folder, and this run needs the
    // subfolder.
    lecture.Mode = 1;
    ASSERT_TRUE(ConstruireGrapheFichiersGEP(lecture, description, (dossier.Chemin() / "sous").string(), 1, false));
    bool incomplet = false;
    ASSERT_TRUE(Element("Classes", incomplet));
    EXPECT_TRUE(incomplet) << "a file of the parent folder is not taken";
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Element("Matières", incomplet));
    EXPECT_FALSE(incomplet);
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(Matiere("MATHS"));
}

// The link file names a group and a division, so it can only be resolved once the files of these
// two have been read. It is written first here, so an order that followed the writing of the files
// would fail.
TEST_F(LectureGEPTest, ElementsAreReadAfterWhatTheyNeedAndStudentRunsReadTheComplementaryCopies)
{
    Ecrire("X_GPD.DBF", {{"GROCOD", 10}, {"DIVCOD", 10}}, {{{"GROCOD", "LV2ESP"}, {"DIVCOD", "3A"}}});
    Ecrire("X_GRO.DBF", {{"GROCOD", 16}}, {{{"GROCOD", "LV2ESP"}}});
    Ecrire("X_DIV.DBF", {{"DIVCOD", 16}}, {{{"DIVCOD", "3A"}}});
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(ChercherDivisionGEP(EtablissementCourant(), true, "3A LV2ESP")) << "the link read after both ends";
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeDivisionGEP), 2u);

    // In the student runs, F_TMT.DBF is the list of subjects, read by the subjects' reader.
    Matieres("F_TMT.DBF");
    // Prefix 0 with mode 16 makes F_TMT.DBF the subject file in place of X_TMT.DBF, whereas the
    // earlier runs with prefix 1 look for the X_ files.
    ASSERT_TRUE(Construire(16, 0));
    EXPECT_GE(description.Trouver("F_TMT.DBF"), 0);
    EXPECT_EQ(description.Trouver("X_TMT.DBF"), -1);
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(Matiere("MATHS"));
}

// Two main files are given a known gap and read in two modes. The correspondence mode asks a
// question when the gap is too large, and the answer No stops the run; the forecast mode reads the
// same files without asking.
TEST_F(LectureGEPTest, MainFilesMustBeWrittenWithinFifteenMinutes)
{
    struct Cas {
        const char* Nom;
        std::chrono::seconds Ecart;
        bool Accepte;
    };
    using namespace std::chrono_literals;
    // The gap counts in whole minutes and in either direction: 15 min 59 s passes as 15, while 16
    // minutes is refused whether the second file is later or earlier. A day and a minute differs
    // by one minute in time of day, so this case fails if the date is ignored.
    const std::vector<Cas> cas = {{"15 minutes", 15min, true},
                                  {"15 minutes 59 seconds: seconds ignored", 15min + 59s, true},
                                  {"16 minutes", 16min, false},
                                  {"a day and a minute", 24h + 1min, false},
                                  {"16 minutes before", -16min, false}};
    for (const Cas& c : cas) {
        // Both files are written anew on each turn and then dated, so a turn never inherits the
        // gap of the one before.
        Matieres();
        Ecrire("X_SAL.DBF", {{"SALCOD", 15}}, {{{"SALCOD", "S101"}}});
        Dater("X_TMT.DBF", 0s);
        Dater("X_SAL.DBF", c.Ecart);
        // The old mirror of a correspondence run stays when the user stops at the question.
        RecreerTablesGEP(1);
        ASSERT_TRUE(CreerMatiere("ANCIEN"));
        ASSERT_TRUE(Construire(2));
        // Answers No to the question. For the 16 minute case this gives one message, an
        // interrupted run, ANCIEN still there and MATHS absent; for 15 minutes there is no message
        // and MATHS replaces ANCIEN.
        MessagesEnregistres messages(ResultatMessage::Non);
        EXPECT_EQ(Lire(), c.Accepte) << c.Nom;
        EXPECT_EQ(messages.Nombre(), c.Accepte ? 0u : 1u) << c.Nom;
        EXPECT_EQ(lecture.LectureInterrompue, !c.Accepte) << c.Nom;
        EXPECT_EQ(Matiere("ANCIEN"), !c.Accepte) << c.Nom;
        EXPECT_EQ(Matiere("MATHS"), c.Accepte) << c.Nom;
        if (!c.Accepte)
            EXPECT_TRUE(messages.Contient("n'ont pas la même date ou la même heure")) << c.Nom;
        // Without a question in the forecast mode; the establishment takes the latest date.
        ASSERT_TRUE(Construire(4));
        MessagesEnregistres aucun;
        ASSERT_TRUE(Lire()) << c.Nom;
        EXPECT_EQ(aucun.Nombre(), 0u);
        const int32_t tmt = description.Trouver("X_TMT.DBF"), sal = description.Trouver("X_SAL.DBF");
        // Either file can be the later one: X_SAL.DBF when the gap is positive, X_TMT.DBF in the
        // case of minus 16 minutes.
        const double derniere = std::max(description.Elements[size_t(tmt)].DateFichier,
                                         description.Elements[size_t(sal)].DateFichier);
        EXPECT_DOUBLE_EQ(cadre::Article<TEtablissement>(TableEtablissement)->DateFichiersGEP, derniere) << c.Nom;
    }
}

// Stands for a reader that fails half way, as a damaged file or a full memory would make it.
void LecteurQuiEchoue(TLectureGEP&, TFichierDBase&)
{
    // A record is added before the throw, so that the test can tell a run that is undone from one
    // that merely stops.
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("MOITIE", "MOITIE", "MOITIE", "");
    AjouterMatiereGEP();
    throw Exception("disque illisible");
}

TEST_F(LectureGEPTest, AFailedRunPutsTheMirrorBackAsItWas)
{
    ASSERT_TRUE(CreerMatiere("ANCIEN"));
    // A value the failed run must leave as it was: it is checked again after the read, with the
    // tables.
    InfosBase().VersionGEP = 3;
    Matieres();
    ASSERT_TRUE(Construire(1));
    const int32_t tmt = description.Trouver("X_TMT.DBF");
    ASSERT_GE(tmt, 0);
    // The reader is replaced after the graph is built, since building fills in the description.
    // The second Construire below brings the file's own reader back in the same way.
    description.Elements[size_t(tmt)].Lecteur = LecteurQuiEchoue;
    EXPECT_FALSE(Lire());
    EXPECT_TRUE(lecture.LectureInterrompue);
    EXPECT_TRUE(Matiere("ANCIEN"));
    EXPECT_FALSE(Matiere("MOITIE"));
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 1u);
    EXPECT_EQ(+InfosBase().VersionGEP, 3);
    // The text of the exception reaches the caller through Echec; Lire returns false instead of
    // letting the exception out.
    EXPECT_NE(lecture.Echec.find("disque illisible"), std::string::npos) << lecture.Echec;
    // The forecast tables must not stay allocated after a failed run.
    EXPECT_EQ(TablesDePrevisionGEP().Enseignants, nullptr);
    // The same files read by their own reader replace the mirror.
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Lire());
    EXPECT_FALSE(Matiere("ANCIEN"));
    EXPECT_TRUE(Matiere("MATHS"));
    LibererTablesPrevisionGEP();
}

// The bytes of every GEP subject, in record order.
std::vector<std::string> OctetsMatieresGEP()
{
    std::vector<std::string> octets;
    // Here true means go on, unlike in the DBF writer's callback, where it ends the file.
    cadre::Parcourir(TableMatiereGEP, 0, [&] {
        const auto* m = cadre::Article<TMatiereGEP>(TableMatiereGEP);
        // Copies the whole record, so a change in a field that no test names still shows up in the
        // comparison.
        octets.emplace_back(reinterpret_cast<const char*>(m), sizeof *m);
        return true;
    });
    return octets;
}

// Binary mode keeps the bytes exact, which the size and offset checks depend on. A file that
// cannot be opened gives an empty string.
std::string LireOctets(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is a temporary, closed at the end of the statement, so
// the bytes are on file before the import opens it.
void EcrireOctets(const std::filesystem::path& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

// A subject file the run cannot read whole stops it, naming the file (and the field), as an error: the GEP
// tables, emptied before the reading, are put back byte for byte and nothing of the file is kept.
TEST_F(LectureGEPTest, ADamagedFileStopsTheRunAndLeavesTheMirrorAsItWas)
{
    const std::vector<std::pair<std::string, uint8_t>> champs = {
        {"MATICO", 6}, {"MATIMN", 6}, {"MATILC", 25}, {"MATILL", 40}};
    const std::vector<Ligne> matieres = {{{"MATICO", "0100"}, {"MATIMN", "MATHS"}, {"MATILC", "MATHEMATIQUES"}},
                                         {{"MATICO", "0200"}, {"MATIMN", "FRANC"}, {"MATILC", "FRANCAIS"}},
                                         {{"MATICO", "0300"}, {"MATIMN", "HIGEO"}, {"MATILC", "HISTOIRE"}}};
    Ecrire("X_TMT.DBF", champs, matieres);
    const std::string entier = LireOctets(dossier.Fichier("X_TMT.DBF"));
    // The header of 32 bytes, 4 descriptors, the terminator's two bytes; 3 records of 78 bytes, the end byte.
    const size_t entete = 32 + 4 * 32 + 2, article = 1 + 6 + 6 + 25 + 40;
    // The header takes 162 bytes and a record 78, its first byte being the deletion mark, so the
    // file has 162 + 234 + 1 = 397 bytes. The cases below rest on this layout, hence the assertion
    // before they are made.
    ASSERT_EQ(entier.size(), entete + 3 * article + 1);
    ASSERT_EQ(uint8_t(entier[8]) | uint8_t(entier[9]) << 8, int(entete));
    // Gives a copy of the file whose record count, four bytes from offset 4 with the lowest first,
    // is n. For 200 the bytes are C8 00 00 00; the records themselves do not change.
    const auto compte = [&](uint32_t n) {
        std::string o = entier;
        for (int k = 0; k < 4; ++k)
            o[size_t(4 + k)] = char(n >> (8 * k) & 0xFF);
        return o;
    };
    std::string sansCode = entier;
    // Offset 67 lies in the name held by the second descriptor, after the 32 byte header and the
    // descriptor of MATICO. Sizes and count stay valid, so the missing field is the one reason
    // left to refuse the file.
    sansCode.replace(32 + 32 + 3, 2, "XX"); // MATIMN becomes MATIXX
    const struct {
        const char* Nom;
        std::string Octets;
        // Cutting 100 bytes leaves 297, of which 135 follow the header: one whole record of 78 and
        // part of another, hence the count of 1 in the message.
        std::string Attendu;
    } cas[] = {
        {"cut by 100 bytes", entier.substr(0, entier.size() - 100), "annonce 3 enregistrements, il n'en contient que 1"},
        {"a count past the end", compte(200), "annonce 200 enregistrements, il n'en contient que 3"},
        {"a count short of the records", compte(1), "annonce 1 enregistrements, il en contient 3"},
        {"no header", "pas un fichier DBase", "Impossible d'ouvrir le fichier"},
        {"without MATIMN", sansCode, "le champ «\u00A0MATIMN\u00A0»"},
    };
    for (const auto& c : cas) {
        RecreerTablesGEP(1);
        ASSERT_TRUE(CreerMatiere("ANCIEN")) << c.Nom;
        // Taken after ANCIEN is created and before the run, as the state the tables must return
        // to.
        const std::vector<std::string> avant = OctetsMatieresGEP();
        EcrireOctets(dossier.Fichier("X_TMT.DBF"), c.Octets);
        // Building succeeds even for the file that is plain text: the damage comes to light in
        // Lire, not here.
        ASSERT_TRUE(Construire(1)) << c.Nom;
        MessagesEnregistres messages;
        EXPECT_FALSE(Lire()) << c.Nom;
        EXPECT_TRUE(lecture.LectureInterrompue) << c.Nom;
        EXPECT_NE(lecture.Echec.find("X_TMT.DBF"), std::string::npos) << c.Nom << " : " << lecture.Echec;
        EXPECT_NE(lecture.Echec.find(c.Attendu), std::string::npos) << c.Nom << " : " << lecture.Echec;
        EXPECT_EQ(OctetsMatieresGEP(), avant) << c.Nom;
        EXPECT_EQ(messages.Nombre(), 0u) << "the wizard shows it: " << c.Nom;
    }
    // Whole, the file replaces the mirror.
    EcrireOctets(dossier.Fichier("X_TMT.DBF"), entier);
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Lire()) << lecture.Echec;
    EXPECT_TRUE(lecture.Echec.empty());
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 3u);
    LibererTablesPrevisionGEP();
}

// Without MATICO the subjects are numbered as the newer files number them, so none is taken for another.
TEST_F(LectureGEPTest, ASubjectFileWithoutNumbersKeepsAllItsSubjects)
{
    Ecrire("X_TMT.DBF", {{"MATIMN", 6}, {"MATILC", 25}},
           {{{"MATIMN", "MATHS"}, {"MATILC", "MATHEMATIQUES"}},
            {{"MATIMN", "FRANC"}, {"MATILC", "FRANCAIS"}},
            {{"MATIMN", "HIGEO"}, {"MATILC", "HISTOIRE"}}});
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Lire());
    // Lire finds the version from the files, as Construire has just reset it. The test has its
    // meaning only for a version below 4, so it stops here otherwise.
    ASSERT_LT(lecture.Version, 4) << "a generation that writes the numbers";
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 3u);
    for (const char* code : {"MATHS", "FRANC", "HIGEO"})
        EXPECT_TRUE(Matiere(code)) << code;
    LibererTablesPrevisionGEP();
}

// The MEF count as read only when their file was there: the correspondence warns of the MEF not read.
TEST_F(LectureGEPTest, MEFAreReadOnlyWhenTheirFileIsThere)
{
    Matieres();
    ASSERT_TRUE(Construire(2));
    ASSERT_TRUE(Lire());
    EXPECT_FALSE(lecture.MEFLus) << "no X_MEF.DBF";
    Ecrire("X_MEF.DBF", {{"MEFLCF", 6}, {"MEFLCM", 5}}, {{{"MEFLCF", "3EME"}, {"MEFLCM", "3"}}});
    // The description made before X_MEF.DBF existed does not know the file, so the graph has to be
    // built again.
    ASSERT_TRUE(Construire(2));
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(lecture.MEFLus);
    LibererTablesPrevisionGEP();
}

// The first part reads the number from F_UAA.DBF in the given folder alone. The second checks the
// order of choice for the GEP folder: the one remembered for the establishment's number, else the
// last one used.
TEST_F(LectureGEPTest, TheEstablishmentNumberAndTheFolderRememberedForIt)
{
    std::string rne;
    EXPECT_FALSE(LireRNEFichierUAA(dossier.Chemin().string(), rne));
    Ecrire("F_UAA.DBF", {{"UAARNE", 8}}, {{{"UAARNE", "0691234A"}}});
    std::filesystem::create_directory(dossier.Chemin() / "sous");
    EXPECT_FALSE(LireRNEFichierUAA((dossier.Chemin() / "sous").string(), rne)) << "the parent folder is not read";
    ASSERT_TRUE(LireRNEFichierUAA(dossier.Chemin().string(), rne));
    EXPECT_EQ(rne, "0691234A");

    // Set up before the first session value is written, so that the values below go to a file in
    // the test's folder.
    vok::test::RegistreDeTest registre(dossier.Chemin() / "registre.ini");
    const uint32_t e = EtablissementParDefaut();
    EcrireValeurSession("Base GEP", "/gep/dernier");
    EXPECT_EQ(LireDossierBaseGEP(e), "/gep/dernier") << "no number: the last GEP folder";
    // The number holds a backslash and an equals sign on purpose. Both are dropped from the key,
    // so 069\12=A is stored under 06912A, as the last check shows.
    ASSERT_TRUE(ModifierNumeroRNEEtablissement(e, "069\\12=A"));
    EXPECT_EQ(LireDossierBaseGEP(e), "/gep/dernier") << "nothing remembered for it yet";
    EnregistrerDossierBaseGEP(e, "/gep/lycee");
    EXPECT_EQ(LireDossierBaseGEP(e), "/gep/lycee");
    EXPECT_EQ(LireValeurSession("ExportBaseGEP 06912A"), "/gep/lycee") << "the key holds letters and digits only";
}

} // namespace test_lecture_gep
