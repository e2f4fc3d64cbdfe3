/*
 * Runs the whole DBase export on small bases and checks what lands on disk, from the bytes of
 * headers and records to the meaning of single fields. Most tests fill tables through the fixture,
 * export, then match a record by IDENT, which is the record's rank in an index of its table and
 * not its number. Course ranks come from index 7, the other ranks checked here from index 3, read
 * after the export while the tables are unchanged. Some tests skip the files and call the
 * conversion and text functions directly. InfosBase, the export's warnings and the current records
 * are shared state, so steps inside a test often depend on their order.
 */
#include "exchange/dbase/FixtureExportDBase.h"

#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "courses/SelectionCours.h"
#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vok2dbase_test {

using namespace vok::test;
using namespace exportdbase;
namespace fs = std::filesystem;

// Holds each file against its row in Entetes, then against itself: the widths in the descriptors
// must add up to the record length, and the size must follow from the header length and the record
// count. A wrong table and a wrong writer are both caught this way.
TEST_F(Vok2DBaseTest, ChaqueFichierALEnteteDeSaTable)
{
    Professeur("Martin");
    Cours(S::Toutes());
    const TResultatExportDBase r = Exporter();
    ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Message;
    const auto fichiers = FichiersExportDBase();
    // ASSERT, because the loop indexes both lists with the same position.
    ASSERT_EQ(fichiers.size(), std::size(Entetes));
    for (size_t i = 0; i < std::size(Entetes); ++i) {
        const Entete& e = Entetes[i];
        SCOPED_TRACE(e.Nom);
        EXPECT_STREQ(fichiers[i].Nom, e.Nom);
        const std::vector<uint8_t> o = Octets(dossier / e.Nom);
        // The smallest valid file is a header and the closing 0x1A. The check stops the test
        // before the lines below index into a shorter one.
        ASSERT_GE(o.size(), e.LongueurEntete + 1);
        EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + 4), (std::vector<uint8_t>{0x03, 0x5F, 0x04, 0x1C}));
        // The count is taken from the file, since the number of records depends on what the
        // fixture creates; the size check below ties it to the real content.
        const uint32_t n = octets::GetU32(o.data() + 4);
        EXPECT_EQ(octets::GetU16(o.data() + 8), e.LongueurEntete);
        EXPECT_EQ(octets::GetU16(o.data() + 10), e.LongueurArticle);
        EXPECT_EQ(34 + 32 * e.Champs, e.LongueurEntete);
        EXPECT_EQ(o[e.LongueurEntete - 2], 0x0D);
        EXPECT_EQ(o[e.LongueurEntete - 1], 0x00);
        // For the week file: 98 + 52 * 8 + 1 = 515 bytes.
        EXPECT_EQ(o.size(), e.LongueurEntete + n * e.LongueurArticle + 1);
        EXPECT_EQ(o.back(), 0x1A);
        size_t longueur = 1;
        for (size_t c = 0; c < e.Champs; ++c) {
            // Descriptors start after the 32 fixed bytes. Byte 16 is the width and byte 17 the
            // number of decimals, zero here because the export writes whole numbers.
            const uint8_t* d = o.data() + 32 + 32 * c;
            EXPECT_EQ(d[17], 0) << c;
            longueur += d[16];
        }
        EXPECT_EQ(longueur, e.LongueurArticle);
        // Each record opens with its deletion mark; 0x20 is a live record, so none may be written
        // as deleted.
        for (uint32_t a = 0; a < n; ++a)
            EXPECT_EQ(o[e.LongueurEntete + a * e.LongueurArticle], 0x20) << a;
    }
    // D_1 .. D_52 follow the course's own fields in week order.
    const std::vector<uint8_t> cours = Octets(dossier / "VOK_COURS.DBF");
    for (int32_t s = 1; s <= 52; ++s) {
        // The course's own fields take descriptors 0 to 24. D_1 is number 25, at byte 32 + 32 * 25
        // = 832, and D_52 is number 76, the last of the 77.
        const uint8_t* d = cours.data() + 32 + 32 * (24 + s);
        // Reading the name as a C string works because a zero follows it inside the descriptor.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(d)), "D_" + std::to_string(s));
        EXPECT_EQ(d[11], 'N');
        EXPECT_EQ(d[16], 3);
    }
}

// The week file, every byte: without A weeks 52 B records; with A weeks {1, 3}, A B A B then B.
TEST_F(Vok2DBaseTest, FichierDesSemainesOctetParOctet)
{
    // Both passes export into the same folder, so the second also replaces the files of the first.
    for (bool avecA : {false, true}) {
        SCOPED_TRACE(avecA);
        // The weeks in SemainesQ1 are written as A, the others as B. The set belongs to the shared
        // settings, hence the reset at each pass.
        InfosBase().SemainesQ1 = S::Vide();
        if (avecA) {
            InfosBase().SemainesQ1.Inclure(1);
            InfosBase().SemainesQ1.Inclure(3);
        }
        ASSERT_TRUE(Exporter().Reussi);
        std::vector<uint8_t> attendu = EnteteAttendue({{"IDENT", 'N', 6}, {"PERIODE", 'C', 1}}, 52);
        // Compares the helper's first 12 bytes with literal ones, so that an error in
        // EnteteAttendue cannot hide the same error in the export. It reads 52 records, a header
        // of 98 bytes and records of 8.
        ASSERT_EQ(std::vector<uint8_t>(attendu.begin(), attendu.begin() + 12),
                  (std::vector<uint8_t>{0x03, 0x5F, 0x04, 0x1C, 52, 0, 0, 0, 98, 0, 8, 0}));
        for (int32_t s = 1; s <= 52; ++s) {
            std::string n = std::to_string(s);
            // Deletion mark, week number set right in 6 characters, then the letter: week 1 of the
            // second pass is six blanks, 1 and A, 8 bytes in all.
            const std::string article = " " + std::string(6 - n.size(), ' ') + n + (avecA && (s == 1 || s == 3) ? "A" : "B");
            attendu.insert(attendu.end(), article.begin(), article.end());
        }
        // The end-of-file mark comes once, after the last record, and is not part of the record
        // count.
        attendu.push_back(0x1A);
        EXPECT_EQ(Octets(dossier / "VOK_PERIODE.DBF"), attendu);
    }
}

// A file written from its table's rows, every byte: rooms in name order, ranked in that order, numbers to the
// right of their width, texts to the left.
TEST_F(Vok2DBaseTest, FichierDesSallesOctetParOctet)
{
    // S2 is created before A1, so creation order and name order differ, and the expected ranks
    // hold only if the export follows the names.
    const uint32_t s2 = Salle("S2", 2);
    // The two changes below act on the current room, so S2 is made current first, and both are
    // done before A1 is created.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), s2));
    ASSERT_TRUE(ModifierCapaciteSalleCourante(30));
    ASSERT_TRUE(ModifierInfosSalleCourante("Labo"));
    Salle("A1");
    ASSERT_TRUE(Exporter().Reussi);

    // The same widths as in the field list below. They add up to 75, and with the deletion mark to
    // the 76 that Entetes gives.
    const uint8_t largeurs[] = {6, 15, 3, 6, 5, 40};
    // The nameless room first, every room on the base's one site.
    const std::vector<std::vector<std::string>> articles = {
        {"1", "", "0", "1", "1", ""}, {"2", "A1", "0", "1", "1", ""}, {"3", "S2", "30", "1", "2", "Labo"}};
    std::vector<uint8_t> attendu = EnteteAttendue(
        {{"IDENT", 'N', 6}, {"NOM", 'C', 15}, {"CAPACITE", 'N', 3}, {"SITE", 'N', 6}, {"NBOCCUR", 'N', 5}, {"INFOS", 'C', 40}},
        uint32_t(articles.size()));
    for (const auto& valeurs : articles) {
        std::string article = " ";
        for (size_t i = 0; i < std::size(largeurs); ++i) {
            // Each expected value has to fit its width: the subtraction is unsigned and would wrap
            // to a huge count.
            const std::string blancs(largeurs[i] - valeurs[i].size(), ' ');
            // Positions 1 and 5 are NOM and INFOS, the two text fields, padded on the right; the
            // numbers are padded on the left.
            article += i == 1 || i == 5 ? valeurs[i] + blancs : blancs + valeurs[i];
        }
        attendu.insert(attendu.end(), article.begin(), article.end());
    }
    attendu.push_back(0x1A);
    EXPECT_EQ(Octets(dossier / "VOK_SALLE.DBF"), attendu);
}

// The teacher file's header, every byte: the names, address and phones where the file puts them among its own
// fields.
TEST_F(Vok2DBaseTest, EnteteDuFichierDesProfesseursOctetParOctet)
{
    Professeur("Martin");
    ASSERT_TRUE(Exporter().Reussi);
    const std::vector<uint8_t> o = Octets(dossier / "VOK_PROFESSEUR.DBF");
    // The record count is read from bytes 4 to 7 below, so the file must have at least 8.
    ASSERT_GE(o.size(), 8u);
    // The expected header takes its record count from the file itself, so the test fixes the
    // layout and leaves the number of teachers open. 36 fields make 32 + 36 * 32 + 2 = 1186 bytes.
    const std::vector<uint8_t> attendu = EnteteAttendue(
        {{"IDENT", 'N', 6},      {"CIVILITE", 'N', 6},   {"NOM", 'C', 30},        {"PRENOM", 'C', 16},
         {"ABREVIAT", 'C', 5},   {"QUOTITE", 'N', 6},    {"AHE", 'N', 6},         {"NUMIND", 'C', 10},
         {"DISCIPLINE", 'N', 6}, {"MH", 'N', 10},        {"MHM", 'N', 10},        {"MHS", 'N', 10},
         {"JLG", 'N', 2},        {"DJLG", 'N', 2},       {"STATUT", 'C', 12},     {"INFOSPROF", 'C', 40},
         {"HSMAX", 'N', 10},     {"NBOCCUR", 'N', 5},    {"DJABS", 'N', 2},       {"REMPLACANT", 'N', 1},
         {"DECHARGE", 'N', 6},   {"EMAIL", 'C', 60},     {"DATENAIS", 'D', 8},    {"LIEUNAIS", 'C', 30},
         {"ACCEPTESMS", 'N', 1}, {"JEUNEFILLE", 'C', 30}, {"ADRESSE1", 'C', 32},  {"ADRESSE2", 'C', 32},
         {"ADRESSE3", 'C', 32},  {"ADRESSE4", 'C', 32},  {"CODEPOSTAL", 'C', 5},  {"IVILLE", 'N', 6},
         {"IPAYS", 'N', 6},      {"NUMEROTEL1", 'C', 20}, {"NUMEROTEL2", 'C', 20}, {"NUMINSEE", 'C', 13}},
        octets::GetU32(o.data() + 4));
    ASSERT_GE(o.size(), attendu.size());
    // Compares the header alone; the records that follow it are left to other tests.
    EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + std::ptrdiff_t(attendu.size())), attendu);
}

// Exports nothing and calls the conversions directly on the grid of SetUp. The order matters: the
// last steps change the open days in the shared settings, so what expects five open days comes
// before them.
TEST_F(Vok2DBaseTest, ConversionsDeLaGrille)
{
    EXPECT_EQ(MinutePremiereHeure(), 480);
    EXPECT_EQ(PlaceEnMinutes(0), 480u);
    // Place 9 is the second place of the second day: 1440 + 60 + 480 = 1980 minutes from Monday
    // midnight.
    EXPECT_EQ(PlaceEnMinutes(9), 1980u);
    // The first place outside the week gives all 32 bits set, the mark for no place, and not a
    // time on a sixth day.
    EXPECT_EQ(PlaceEnMinutes(40), 4294967295u);
    // A count of steps is a duration, so the first hour is not added: 3 steps make 180 minutes. A
    // negative count gives 0.
    EXPECT_EQ(PasEnMinutes(-1), 0);
    EXPECT_EQ(PasEnMinutes(3), 180);
    EXPECT_EQ(PasAbsolusEnMinutes(-1), 0);
    EXPECT_EQ(PasAbsolusEnMinutes(2), 120);
    const double vendredi = 47368; // Friday 7 September 2029
    // The result is the number of calendar days gone by once that many open days are counted, the
    // starting day included. Friday alone gives 1. For 2, Saturday and Sunday are passed over and
    // Monday is counted, which gives 4.
    EXPECT_EQ(JoursOuvresDepuis(0, vendredi), 0);
    EXPECT_EQ(JoursOuvresDepuis(1, vendredi), 1);
    EXPECT_EQ(JoursOuvresDepuis(2, vendredi), 4);

    // Four places a day and two an hour, so a place lasts 30 minutes, and the day starts at minute
    // 510, that is 08h30.
    TSessionExport session{vendredi, 4, 2, 510};
    int32_t m = 0;
    // 65535 stands for no place. It converts with success to -1, so a caller can tell it from a
    // session that cannot be converted, where the function returns false.
    ASSERT_TRUE(PlaceSessionEnMinutes(65535, session, m));
    EXPECT_EQ(m, -1);
    ASSERT_TRUE(DureeSessionEnMinutes(3, session, m));
    EXPECT_EQ(m, 90);
    // A negative duration also succeeds and gives 0, as PasEnMinutes does.
    ASSERT_TRUE(DureeSessionEnMinutes(-1, session, m));
    EXPECT_EQ(m, 0);
    // Place 5: the second day of the session (Friday counted, so one day on), its second place of 30 min.
    ASSERT_TRUE(PlaceSessionEnMinutes(5, session, m));
    // Five places at four a day leave one full day and one place: 1440 + 30 + 510 = 1980.
    EXPECT_EQ(m, 1440 + 30 + 510);
    // A session that cannot convert its places says so rather than dividing by zero.
    EXPECT_FALSE(PlaceSessionEnMinutes(5, TSessionExport{vendredi, 0, 2, 480}, m));
    // Zero places an hour leaves a place without a length, so neither a place nor, in the next
    // line, a duration can be converted.
    EXPECT_FALSE(PlaceSessionEnMinutes(5, TSessionExport{vendredi, 4, 0, 480}, m));
    EXPECT_FALSE(DureeSessionEnMinutes(5, TSessionExport{vendredi, 4, 0, 480}, m));

    // Each session converts with its own first hour; one without start hours with the grid's.
    ASSERT_TRUE(PlaceSessionEnMinutes(0, SessionPourExport(vendredi, 4, 2, 810), m));
    EXPECT_EQ(m, 810);
    ASSERT_TRUE(PlaceSessionEnMinutes(0, SessionPourExport(vendredi, 4, 2, std::nullopt), m));
    EXPECT_EQ(m, 480);
    // The warnings are a shared list. It is emptied here so that the count of 1 below means this
    // session alone, and again afterwards so that nothing is left for later tests.
    AvertissementsExport().clear();
    SignalerSessionNonConvertie("Trimestre 1");
    // The same name a second time must add no line: one warning per session, however many of its
    // places failed.
    SignalerSessionNonConvertie("Trimestre 1");
    ASSERT_EQ(AvertissementsExport().size(), 1u);
    // The quotation marks enclose no-break spaces; an ordinary space in the message would fail
    // here.
    EXPECT_NE(AvertissementsExport()[0].find("«\u00A0Trimestre 1\u00A0»"), std::string::npos) << AvertissementsExport()[0];
    AvertissementsExport().clear();

    // Wednesday closed: place 16 is the third open day, Thursday.
    InfosBase().JoursOuvres = {true, true, false, true, true, false, false};
    // The offset counts calendar days: Thursday comes after two open days but three days after
    // Monday, so 4320 + 480 = 4800.
    EXPECT_EQ(PlaceEnMinutes(16), 3u * 1440 + 480);
    // A week without open day: no endless walk.
    InfosBase().JoursOuvres = {};
    // -1 tells that there is no open day to count. The session conversion below turns it into a
    // failure, although the same place and session converted earlier.
    EXPECT_EQ(JoursOuvresDepuis(2, vendredi), -1);
    EXPECT_FALSE(PlaceSessionEnMinutes(5, session, m));
}

// Checks the stored codes against the words written in the files. Those words are part of the file
// format, so a changed spelling or a shifted code has to fail here.
TEST_F(Vok2DBaseTest, TextesDesEnumerations)
{
    // The position in textes is the stored code: for EtatCours, code 3 is Pose. An empty first
    // text means that code 0 is written blank.
    struct Cas {
        Enumeration e;
        std::vector<std::string> textes;
    };
    const Cas cas[] = {
        {Enumeration::EtatCours, {"Echec", "Impose", "TjsPose", "Pose", "APoser"}},
        {Enumeration::SemaineCours, {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"}},
        {Enumeration::ModeRepartition, {"", "Simple", "Alterne", "SimpleQ", "AlterneQ", "Personnalise"}},
        {Enumeration::Parente, {"", "Pere", "Fils"}},
        {Enumeration::ModaliteElection, {"", "S", "O", "F", "N", "X"}},
        {Enumeration::GenreParticipant, {"Professeur", "President", "Eleve", "ParentDEleve", "Autre"}},
        {Enumeration::PositionPlage, {"Debut", "Fin"}},
        {Enumeration::StatutMotif, {"Administratif", "Personnel"}},
        {Enumeration::EtatService, {"NonAttribue", "Attribue", "Verrouille", "EnEchec"}},
    };
    for (const Cas& c : cas) {
        for (size_t v = 0; v < c.textes.size(); ++v)
            EXPECT_EQ(TexteEnumeration(c.e, uint32_t(v)), c.textes[v]) << int(c.e) << " " << v;
        // The first code after the list must give an empty text, so a value added to an
        // enumeration fails until its text is listed above.
        EXPECT_EQ(TexteEnumeration(c.e, uint32_t(c.textes.size())), "") << int(c.e);
    }
    // Bit 7 is ignored for these two enumerations: 0x81 reads as 1, which is S, and 0x84 as 4,
    // which is Autre.
    EXPECT_EQ(TexteEnumeration(Enumeration::ModaliteElection, 0x81), "S");
    EXPECT_EQ(TexteEnumeration(Enumeration::GenreParticipant, 0x84), "Autre");
    // Compared through the dictionary and not with a literal, as this text is a translated one.
    EXPECT_EQ(TexteStatutCoursExport(0), TraduireCle("WinCoursEnseignementNormal"));
    // Unlike TexteEnumeration, which answers an unknown code with an empty text, this function
    // gives two question marks, and TexteGenreRessource below gives three.
    EXPECT_EQ(TexteStatutCoursExport(5), "??");
    EXPECT_EQ(TexteIncompatibiliteExport(6), TraduireCle("WinContrainteMatiereClasseAucune"));
    EXPECT_EQ(TexteGenreRessource(3), "PartieDivision");
    EXPECT_EQ(TexteGenreRessource(9), "???");
}

// Stores values at the edge of what a field can hold, exports, and checks how each comes out. It
// also checks that the export leaves the current record of three tables where it was.
TEST_F(Vok2DBaseTest, ValeursDesReferencesEtDesRessources)
{
    ASSERT_TRUE(CreerMatiere("ECO", "Éco"));
    auto* m = cadre::Article<TMatiere>(TableMatiere);
    const uint32_t eco = XiNumeroCourant(m);
    // A negative maximum is written as 0 in MH, whereas the colour below, with all its bits set,
    // is written as the signed number -1.
    m->MaxHeures = -1;
    m->CouleurMatiere = 0xFFFFFFFF;
    ASSERT_TRUE(XiModifier(m));
    const uint32_t p = Professeur("Durand");
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(t, p));
    // Six digits for NBOCCUR, which is 5 wide: the field is filled with stars, so no cut and
    // misleading number is written.
    t->NombreDOccurences = 123456;
    ASSERT_TRUE(XiModifier(t));
    const uint32_t c6a = Classe("6A");
    const uint32_t salle = Salle("S1");

    // The export walks these tables, so their positions are noted first and compared right after
    // it, before the checks below move anything.
    const uint32_t matiereAvant = XiNumeroCourant(m), salleAvant = XiNumeroCourant(cadre::Handle(TableSalle));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), c6a));
    ASSERT_TRUE(Exporter().Reussi);
    EXPECT_EQ(XiNumeroCourant(m), matiereAvant);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), c6a);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableSalle)), salleAvant);

    // Set once the record is found. Without it, a file lacking the record would pass, since the
    // checks inside the loop would not run.
    bool vu = false;
    for (const Article& a : Fichier("VOK_MATIERE.DBF"))
        if (a.at("CODE") == "ECO") {
            vu = true;
            EXPECT_EQ(a.at("LIBELLE"), "Éco");
            EXPECT_EQ(a.at("MH"), "0");
            EXPECT_EQ(a.at("COULEUR"), "-1");
            // IDENT is the subject's rank in index 3, not its record number.
            EXPECT_EQ(a.at("IDENT"), std::to_string(XiPositionDeArticle(m, eco, 3)));
        }
    EXPECT_TRUE(vu);
    // The text in the DOS page: É is 0x90.
    const std::vector<uint8_t> o = Octets(dossier / "VOK_MATIERE.DBF");
    // Looked for in the raw bytes, because Articles returns text already converted back and would
    // not show which code page is in the file.
    const uint8_t eco850[] = {0x90, 'c', 'o'};
    EXPECT_NE(std::search(o.begin(), o.end(), std::begin(eco850), std::end(eco850)), o.end());

    vu = false;
    for (const Article& a : Fichier("VOK_PROFESSEUR.DBF"))
        if (a.at("NOM") == "Durand") {
            vu = true;
            EXPECT_EQ(a.at("NBOCCUR"), "*****");
            // Without the teacher's other record: blank address and phones, no city nor country.
            for (const char* champ : {"JEUNEFILLE", "ADRESSE1", "ADRESSE4", "CODEPOSTAL", "NUMEROTEL1", "NUMEROTEL2"})
                EXPECT_EQ(a.at(champ), "") << champ;
            EXPECT_EQ(a.at("IVILLE"), "0");
            EXPECT_EQ(a.at("IPAYS"), "0");
            EXPECT_EQ(a.at("IDENT"), std::to_string(XiPositionDeArticle(t, p, 3)));
        }
    EXPECT_TRUE(vu);
    vu = false;
    for (const Article& a : Fichier("VOK_CLASSE.DBF"))
        if (a.at("NOM") == "6A") {
            vu = true;
            EXPECT_EQ(a.at("NRNE"), "");
        }
    EXPECT_TRUE(vu);
    vu = false;
    // Name, count and rank have to match on the same record, so they are tested together and not
    // one by one.
    for (const Article& a : Fichier("VOK_SALLE.DBF"))
        vu = vu || (a.at("NOM") == "S1" && a.at("NBOCCUR") == "1" &&
                    a.at("IDENT") == std::to_string(XiPositionDeArticle(cadre::Handle(TableSalle), salle, 3)));
    EXPECT_TRUE(vu);
}

// An export renames an existing .DBF to .BAK before the new file takes its place.
TEST_F(Vok2DBaseTest, DeuxiemeExportGardeLesFichiersPrecedents)
{
    ASSERT_TRUE(Exporter().Reussi);
    // Read between the two exports, because the second one moves this content to the .BAK file
    // compared at the end.
    const std::vector<uint8_t> avant = Octets(dossier / "VOK_NIVEAU.DBF");
    ASSERT_TRUE(Exporter().Reussi);
    for (const Entete& e : Entetes) {
        std::string bak = e.Nom;
        // Replaces the last four characters, which are .DBF in each name of Entetes.
        bak.replace(bak.size() - 4, 4, ".BAK");
        EXPECT_TRUE(fs::exists(dossier / bak)) << bak;
    }
    EXPECT_EQ(Octets(dossier / "VOK_NIVEAU.BAK"), avant);
}

// A file that cannot be put in place ends the export: the earlier files are written, the later ones not.
TEST_F(Vok2DBaseTest, UnFichierEnEchecArreteLExport)
{
    // A folder takes the name of the file to write, and a second one the name of its backup, so
    // the first can neither be overwritten nor moved aside.
    fs::create_directory(dossier / "VOK_SALLE.DBF");
    fs::create_directory(dossier / "VOK_SALLE.BAK");
    // Keeps the backup folder from being empty, since an empty folder may be removed or replaced
    // by a rename.
    EcrireFichier(dossier / "VOK_SALLE.BAK" / "x", "x");
    const TResultatExportDBase r = Exporter();
    EXPECT_FALSE(r.Reussi);
    // The result names the file that stopped the export, and the message repeats the name for the
    // user.
    EXPECT_EQ(r.Fichier, "VOK_SALLE.DBF");
    EXPECT_NE(r.Message.find("VOK_SALLE.DBF"), std::string::npos) << r.Message;
    // VOK_PARTIE comes just before the rooms in the order of Entetes and VOK_CNTMATIERECLASSE just
    // after, so these two lines show the exact point of the stop. VOK_COURS comes later still.
    EXPECT_TRUE(fs::exists(dossier / "VOK_PARTIE.DBF"));
    EXPECT_FALSE(fs::exists(dossier / "VOK_CNTMATIERECLASSE.DBF"));
    EXPECT_FALSE(fs::exists(dossier / "VOK_COURS.DBF"));
    // The obstacle is still in place: a failed export does not delete what it could not replace.
    EXPECT_TRUE(fs::is_directory(dossier / "VOK_SALLE.DBF"));
}

// Which courses and relations the files hold, by kind, week flag and preparation.
TEST_F(Vok2DBaseTest, CoursEtRelationsEcrits)
{
    const uint32_t prof = Professeur("Petit");
    // dansCours is the expected result: the course is in VOK_COURS, and its single relation in
    // VOK_RELATIONCOURS.
    struct Cas {
        uint8_t statut;
        bool dansDomaine;
        bool dansCours;
    };
    // The week flag decides for teaching courses, the first two rows. The other kinds are written
    // although their flag is off.
    const Cas cas[] = {
        {StatutCours::Enseignement, true, true},   {StatutCours::Enseignement, false, false},
        {StatutCours::ConseilDeClasse, false, true}, {StatutCours::Remplacement, false, true},
        {StatutCours::Annule, false, true},        {StatutCours::Permanence, false, true},
    };
    std::vector<uint32_t> cours;
    for (const Cas& c : cas) {
        const uint32_t n = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, c.statut);
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, n));
        // Written for each row, true or false, so the result does not depend on the flag a new
        // course starts with.
        t->DansDomaine = c.dansDomaine;
        ASSERT_TRUE(XiModifier(t));
        // One relation for each course, so the expected count in the relation file is either 1 or
        // 0.
        Relation(n, 0, prof);
        cours.push_back(n);
    }
    // The first course placed on Tuesday's second place over weeks 2 and 5.
    Placer(cours[0], 9, [] {
        S s = S::Vide();
        s.Inclure(2);
        s.Inclure(5);
        return s;
    }());
    ASSERT_TRUE(Exporter().Reussi);
    TCours* t = TableCoursCourante();
    std::map<std::string, Article> parIdent;
    // Keyed by IDENT, as the order of the records need not be the order of creation.
    for (const Article& a : Fichier("VOK_COURS.DBF"))
        parIdent[a.at("IDENT")] = a;
    std::map<std::string, int> relations;
    for (const Article& a : Fichier("VOK_RELATIONCOURS.DBF"))
        ++relations[a.at("COURS")];
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        // Courses are ranked by index 7. The same rank fills COURS in the relation file, which is
        // how the two files are joined.
        const std::string ident = std::to_string(XiPositionDeArticle(t, cours[i], 7));
        EXPECT_EQ(parIdent.count(ident), cas[i].dansCours ? 1u : 0u);
        // An absent key reads as 0 in the map, which is the expected count for the course left
        // out.
        EXPECT_EQ(relations[ident], cas[i].dansCours ? 1 : 0);
        // There is no record to look at, and parIdent would create an empty one on access.
        if (!cas[i].dansCours)
            continue;
        const Article& a = parIdent[ident];
        EXPECT_EQ(a.at("STATUT"), TexteStatutCoursExport(cas[i].statut));
        // For a council course the fields of an ordinary course stay blank, while PRESIDENT, a
        // number, is written as 0.
        if (cas[i].statut == StatutCours::ConseilDeClasse) {
            // A council course without council: its own fields only.
            EXPECT_EQ(a.at("PLACE"), "");
            EXPECT_EQ(a.at("ID_COURS"), "");
            EXPECT_EQ(a.at("PRESIDENT"), "0");
        } else {
            // ID_COURS is the course's own identifier, unlike IDENT, which is a rank and moves
            // when courses are added or removed.
            EXPECT_EQ(a.at("ID_COURS"), std::to_string(cadre::IdentDe(TableCours, cours[i])));
            EXPECT_EQ(a.at("FILSVOLAT"), "");
            EXPECT_EQ(a.at("PARENTE"), "");
        }
    }
    const Article& place = parIdent[std::to_string(XiPositionDeArticle(t, cours[0], 7))];
    // Tuesday's second place: 1440 + 60 + 480 = 1980. The duration below, 120 minutes, is two
    // places of the grid.
    EXPECT_EQ(place.at("PLACEMN"), "1980");
    EXPECT_EQ(place.at("PLACE"), "9");
    EXPECT_EQ(place.at("DUREEMN"), "120");
    EXPECT_EQ(place.at("ETAT"), "Pose");
    for (int32_t s = 1; s <= 52; ++s)
        EXPECT_EQ(place.at("D_" + std::to_string(s)), s == 2 || s == 5 ? "1" : "0") << s;
}

// An independent reader, when the machine has one, reads every file the export wrote: names, types, lengths
// and every record, on a base with a course of each kind, a father with two sons, an absence, a cancellation
// and a substitution, two MEF, forecast services, three students with their guardian, two calendars and
// regimes.
TEST_F(Vok2DBaseTest, RelectureIndependante)
{
    std::string python;
    // The first interpreter that can import the module is kept. The import itself is the probe,
    // with its output discarded.
    for (const char* candidat : {"python3", "/usr/bin/python3"})
        if (python.empty() && std::system((std::string(candidat) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0)
            python = candidat;
    if (python.empty())
        GTEST_SKIP() << "le module python3 dbfread est absent\u00A0: la relecture indépendante n'est pas faite";
    ASSERT_TRUE(CreerMatiere("ECO", "Éco"));
    const uint32_t prof = Professeur("Durand"), classe = Classe("6A");
    std::vector<uint32_t> cours;
    // One course for each status code from 0 to Permanence, so the position in cours is also the
    // status code: cours[2] below is the course of status 2.
    for (uint8_t statut = 0; statut <= StatutCours::Permanence; ++statut) {
        cours.push_back(Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, statut));
        Relation(cours.back(), 0, prof);
        Relation(cours.back(), 2, classe);
    }
    const uint32_t pere = Cours(S::Toutes()), fils1 = Cours(S::Toutes()), fils2 = Cours(S::Toutes());
    // These teaching courses need the flag to be written; the other kinds are exported without it.
    DansDomaine({cours[0], pere, fils1, fils2});
    Famille(pere, fils1);
    Famille(pere, fils2);
    // Only the first son gets a relation of its own, so the files hold a son with a resource and
    // one without.
    Relation(fils1, 0, prof);
    Placer(cours[0], 9, S::Toutes());
    ASSERT_TRUE(AjouterMotifAbsence(0x00FF00, 0, "Formation lointaine"));
    ASSERT_TRUE(AjouterAbsence(2, 5, XiNumeroCourant(cadre::Handle(TableMotifAbsence)), prof, 0));
    const uint32_t absence = XiNumeroCourant(cadre::Handle(TableAbsence));
    // A positive cause is the number of an absence, so the absence has to exist first. Its week
    // set is the one of the substitution below.
    ASSERT_TRUE(AjouterAnnulation(cours[0], int32_t(absence), S::DeA(3, 4)));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(cours[0], cours[2], S::DeA(3, 4)));
    RemplirPrevisionEtEleves();
    ASSERT_TRUE(Exporter().Reussi);

    // What our engine reads of every file, in the reader's form: the header line, then each record.
    std::string attendu, arguments;
    // The expected text is built in the very form the script prints, file by file in the order of
    // Entetes, which is also the order of the arguments.
    for (const Entete& e : Entetes) {
        arguments += " " + dossier.Fichier(e.Nom);
        TFichierDBase f;
        ASSERT_TRUE(DBaseOuvrir(dossier.Fichier(e.Nom), f));
        attendu += std::string("# ") + e.Nom + " ";
        for (size_t i = 0; i < f.Champs.size(); ++i)
            attendu += (i ? "," : "") + f.Champs[i].Nom + ":" + f.Champs[i].Type() + ":" +
                       std::to_string(f.Champs[i].Longueur());
        attendu += " " + std::to_string(f.NombreArticles()) + "\n";
        DBaseParcourir(f, [&](TFichierDBase& d) {
            // The fields are joined in file order, the order in which the reader returns a
            // record's values.
            for (size_t i = 0; i < d.Champs.size(); ++i) {
                std::string t;
                DBaseValeur(d, d.Champs[i].Nom, false, t);
                attendu += (i ? "|" : "") + t;
            }
            attendu += "\n";
            return false;
        });
        DBaseFermer(f);
    }
    // Strict decoding makes an undecodable byte end the script with an error. The values are then
    // brought to our engine's form: nothing as an empty text, dates as eight digits, whole floats
    // without decimals, texts without outer blanks.
    const std::string script = "import dbfread, sys, datetime\n"
                               "for n in sys.argv[1:]:\n"
                               "    t = dbfread.DBF(n, encoding='cp850', char_decode_errors='strict', load=True)\n"
                               "    print('#', n.split('/')[-1], ','.join('%s:%s:%d' % (f.name, f.type, f.length) for f in t.fields), len(t.records))\n"
                               "    for r in t.records:\n"
                               "        v = []\n"
                               "        for x in r.values():\n"
                               "            if x is None: v.append('')\n"
                               "            elif isinstance(x, datetime.date): v.append(x.strftime('%Y%m%d'))\n"
                               "            elif isinstance(x, float) and x.is_integer(): v.append(str(int(x)))\n"
                               "            else: v.append(str(x).strip())\n"
                               "        print('|'.join(v))\n";
    EcrireFichier(dossier / "lire.py", script);
    const std::string sortie = dossier.Fichier("sortie.txt");
    // A Python exception gives a status other than 0, so a file the reader refuses stops the test
    // here.
    ASSERT_EQ(std::system((python + " " + dossier.Fichier("lire.py") + arguments + " > " + sortie).c_str()), 0);
    const std::string lu = LireFichier(sortie);
    // One comparison covers names, types, widths, counts and values of all the files.
    EXPECT_EQ(lu, attendu);
    // These searches guard against two texts that are equal but incomplete: the accents and the
    // course file must really be there.
    EXPECT_NE(lu.find("Éco"), std::string::npos);
    EXPECT_NE(lu.find("VOK_COURS.DBF"), std::string::npos);
    EXPECT_NE(lu.find("Inès"), std::string::npos);
}

// With the filter on: the classes of the exported establishment, the teachers of its courses, the partitions
// and parts of its classes; IDENT keeps the rank over the whole table.
TEST_F(Vok2DBaseTest, FiltreDEtablissement)
{
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    // The number is kept because the test compares classes with it and has to make this
    // establishment current again before the export.
    const uint32_t etablissement = EtablissementCourant();
    const uint32_t c6a = Classe("6A"), c6b = Classe("6B");
    auto* c = cadre::Article<TClasse>(TableClasse);
    // The second class gets a different establishment number; the loop reads each class, changes
    // it and stores it before moving to the next.
    for (const auto& [classe, etab] : {std::pair{c6a, etablissement}, std::pair{c6b, etablissement + 100}}) {
        ASSERT_TRUE(XiLireArticle(c, classe));
        c->Etablissement = etab;
        ASSERT_TRUE(XiModifier(c));
    }
    const uint32_t p1 = Professeur("Arnaud"), p2 = Professeur("Bernard");
    const uint32_t k1 = Cours(S::Toutes()), k2 = Cours(S::Toutes());
    DansDomaine({k1, k2});
    // Each course ties one teacher to one class. A teacher has no establishment in this test, so
    // the filter can reach Arnaud and Bernard only through the classes of their courses.
    Relation(k1, 0, p1);
    Relation(k1, 2, c6a);
    Relation(k2, 0, p2);
    Relation(k2, 2, c6b);
    Partie("Allemand", c6a);
    Partie("Espagnol", c6b);
    // A part of the exported class whose partition does not exist. The filter drops it although
    // its class is kept, and the export without filter writes it.
    const uint32_t orpheline = Partie("Latin", c6a);
    auto* pa = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    ASSERT_TRUE(XiLireArticle(pa, orpheline));
    pa->Partition = 999999;
    ASSERT_TRUE(XiModifier(pa));
    // Made current again after the tables are filled, so the filtered export starts from it.
    ASSERT_TRUE(ChercherEtablissement(etablissement));

    ASSERT_TRUE(Exporter(1).Reussi);
    // Maps a field's value to IDENT for each record; records with the same value share one entry,
    // so the names used here have to differ.
    const auto noms = [&](const char* fichier, const char* champ) {
        std::map<std::string, std::string> v;
        for (const Article& a : Fichier(fichier))
            v[a.at(champ)] = a.at("IDENT");
        return v;
    };
    const auto classes = noms("VOK_CLASSE.DBF", "NOM");
    EXPECT_EQ(classes.count("6B"), 0u);
    ASSERT_EQ(classes.count("6A"), 1u);
    // The rank counts the classes left out as well. References from other files therefore stay the
    // same with and without the filter.
    EXPECT_EQ(classes.at("6A"), std::to_string(XiPositionDeArticle(c, c6a, 3)));
    const auto profs = noms("VOK_PROFESSEUR.DBF", "NOM");
    // Exactly one teacher: neither Bernard nor a nameless record.
    EXPECT_EQ(profs.size(), 1u);
    EXPECT_EQ(profs.count("Arnaud"), 1u);
    const auto partitions = noms("VOK_PARTITION.DBF", "NOM");
    // The fixture's Partie creates the partition too, named P followed by the part's name.
    EXPECT_EQ(partitions.count("PAllemand"), 1u);
    EXPECT_EQ(partitions.count("PEspagnol"), 0u);
    const auto parties = noms("VOK_PARTIE.DBF", "NOM");
    EXPECT_EQ(parties.count("Allemand"), 1u);
    EXPECT_EQ(parties.count("Espagnol"), 0u);
    EXPECT_EQ(parties.count("Latin"), 0u);
    // Just the course of 6A: the other one is flagged too, but its class belongs to another
    // establishment.
    EXPECT_EQ(Fichier("VOK_COURS.DBF").size(), 1u);

    // Without the filter everything is written again.
    ASSERT_TRUE(Exporter(0).Reussi);
    EXPECT_EQ(noms("VOK_CLASSE.DBF", "NOM").count("6B"), 1u);
    EXPECT_EQ(noms("VOK_PARTIE.DBF", "NOM").count("Latin"), 1u);
}

// Fathers, sons and replacements: the fields that depend on the course's family.
TEST_F(Vok2DBaseTest, CoursDeFamille)
{
    ASSERT_TRUE(CreerMatiere("MAT", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FRA", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    // Both get the flag, because a father and his son are written on their own flags and the test
    // needs both records.
    DansDomaine({pere, fils});
    Famille(pere, fils);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, fils));
    t->Matiere = maths;
    // In a son this counts steps from the father's place: 3 steps of 60 minutes give 180, without
    // the 480 of the first hour.
    t->Place = 3;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, pere));
    // Set on the father, whose FILSVOLAT becomes 1; the same field stays blank in the son.
    t->CoursFilsVolatiles = 1;
    ASSERT_TRUE(XiModifier(t));
    const uint32_t relation = Relation(fils, 0, Professeur("Colin"));
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    ASSERT_TRUE(XiLireArticle(r, relation));
    // The relation gets another subject than its course, to show which one is exported: MATIERE
    // below is the rank of the course's subject.
    r->Matiere = francais;
    ASSERT_TRUE(XiModifier(r));

    ASSERT_TRUE(Exporter().Reussi);
    std::map<std::string, Article> cours;
    for (const Article& a : Fichier("VOK_COURS.DBF"))
        cours[a.at("IDENT")] = a;
    const Article& p = cours[std::to_string(XiPositionDeArticle(t, pere, 7))];
    const Article& f = cours[std::to_string(XiPositionDeArticle(t, fils, 7))];
    EXPECT_EQ(p.at("PARENTE"), "Pere");
    EXPECT_EQ(p.at("FILSVOLAT"), "1");
    EXPECT_EQ(f.at("PARENTE"), "Fils");
    EXPECT_EQ(f.at("FILSVOLAT"), "");
    // A son's place is relative to its father's: steps in minutes.
    EXPECT_EQ(f.at("PLACEMN"), "180");
    // COURSPERE holds the father's rank, so it can be looked up directly in the IDENT column of
    // the same file.
    EXPECT_EQ(f.at("COURSPERE"), p.at("IDENT"));
    const std::vector<Article> relations = Fichier("VOK_RELATIONCOURS.DBF");
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(relations[0].at("MATIERE"), std::to_string(XiPositionDeArticle(cadre::Handle(TableMatiere), maths, 3)));
    EXPECT_EQ(relations[0].at("GENRE"), "Professeur");
    EXPECT_EQ(relations[0].at("OBLIGAT"), "");
}

TEST_F(Vok2DBaseTest, AbsencesAnnulationsEtSubstitutions)
{
    // The colour has all bits set and comes out as -1; the 1 after it is the code written as
    // Personnel.
    ASSERT_TRUE(AjouterMotifAbsence(0xFFFFFFFF, 1, "Stage lointain"));
    const uint32_t motif = XiNumeroCourant(cadre::Handle(TableMotifAbsence));
    const uint32_t prof = Professeur("Dupont");
    ASSERT_TRUE(AjouterAbsence(0, 5, motif, prof, 0));
    auto* a = cadre::Article<TAbsence>(TableAbsence);
    const uint32_t absence = XiNumeroCourant(a);
    // An unset start. It is exported as 0, while the end, 5 steps of 60 minutes, becomes 300;
    // neither has the first hour added.
    a->PlaceDebut = 0xFFFFFFFF;
    ASSERT_TRUE(XiModifier(a));
    const uint32_t normal = Cours(S::Toutes()), substitut = Cours(S::Toutes(), PeriodeCours::SemaineAB,
                                                                   ParenteCours::Simple, StatutCours::Remplacement);
    S semaines = S::Vide();
    semaines.Inclure(3);
    // The same course is cancelled twice in week 3, once with a negative cause that refers to no
    // absence, once with the number of an absence.
    ASSERT_TRUE(AjouterAnnulation(normal, -2, semaines));
    ASSERT_TRUE(AjouterAnnulation(normal, int32_t(absence), semaines));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(normal, substitut, semaines));

    ASSERT_TRUE(Exporter().Reussi);
    bool vu = false;
    for (const Article& m : Fichier("VOK_MOTIFDABSENCE.DBF"))
        if (m.at("LIBELLE") == "Stage lointain") {
            vu = true;
            EXPECT_EQ(m.at("MOTIF"), "Personnel");
            EXPECT_EQ(m.at("COULEUR"), "-1");
        }
    EXPECT_TRUE(vu);
    const std::vector<Article> absences = Fichier("VOK_ABSENCE.DBF");
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(absences[0].at("DEBUT"), "0");
    EXPECT_EQ(absences[0].at("FIN"), "300");
    EXPECT_EQ(absences[0].at("GENRE"), "Professeur");
    EXPECT_EQ(absences[0].at("RESSOURCE"), std::to_string(XiPositionDeArticle(cadre::Handle(TableProfesseur), prof, 3)));
    std::vector<std::string> causes;
    for (const Article& n : Fichier("VOK_ANNULATIONCOURS.DBF")) {
        causes.push_back(n.at("CAUSE"));
        EXPECT_EQ(n.at("D_3"), "1");
        EXPECT_EQ(n.at("D_4"), "0");
    }
    // Sorted so that the file's order does not matter; -2 comes first because the minus sign sorts
    // before digits.
    std::sort(causes.begin(), causes.end());
    // The negative cause is written as it stands, the absence as its rank in index 3.
    EXPECT_EQ(causes, (std::vector<std::string>{"-2", std::to_string(XiPositionDeArticle(a, absence, 3))}));
    const std::vector<Article> substitutions = Fichier("VOK_RELATIONCOURSSUBSTITUT.DBF");
    ASSERT_EQ(substitutions.size(), 1u);
    TCours* t = TableCoursCourante();
    // Both ends of the substitution are ranks in the course index, so they match IDENT in
    // VOK_COURS.
    EXPECT_EQ(substitutions[0].at("CRSNORM"), std::to_string(XiPositionDeArticle(t, normal, 7)));
    EXPECT_EQ(substitutions[0].at("CRSSUBST"), std::to_string(XiPositionDeArticle(t, substitut, 7)));
    EXPECT_EQ(substitutions[0].at("D_3"), "1");
    EXPECT_EQ(substitutions[0].at("D_2"), "0");
}

// The preparation hands the simple courses with a distribution mode to the distribution, and the course
// selection is the one of before once it ends, whatever happened between.
TEST_F(Vok2DBaseTest, PreparationDesCoursEtSonRetour)
{
    const uint32_t a = Cours(S::Toutes()), b = Cours(S::Toutes());
    Relation(b, 0, Professeur("Roux"));
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    Famille(pere, fils);
    // The son alone is flagged here, and b further down. The courses a and pere stay out, which
    // explains the two records expected in the file.
    DansDomaine({fils});
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, fils));
    // A son is not a simple course, so its mode must be cleared and not handed over; b below is
    // simple, with mode 1, and is the one prepared.
    t->ModeRepartition = 2;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(XiLireArticle(t, b));
    t->ModeRepartition = 1;
    t->DansDomaine = 1;
    ASSERT_TRUE(XiModifier(t));
    ContexteCours& contexte = ContexteCoursCourant();
    InitialiserContexteCours(contexte);
    // The context is filled from the current course, so a is read just before.
    ASSERT_TRUE(XiLireArticle(t, a));
    RemplirContexteCoursCourant(true, false, contexte, S::Toutes());
    // The selection as the displays of the moment rebuild it (none is open here).
    RestaurerSelectionCours({a}, &contexte);
    std::vector<uint32_t> avant;
    // Taken after the selection is rebuilt and before the preparation starts, as the state to find
    // again at the end.
    SauverSelectionCours(avant);

    int repartitions = 0, annulations = 0;
    // The hooks just count their calls, so no real distribution changes the courses during the
    // test.
    Installer(CrochetsDeLExportDBase().RepartirCoursPourExport, [&] { ++repartitions; });
    Installer(CrochetsDeLExportDBase().AnnulerRepartitionCoursExport, [&] { ++annulations; });
    {
        // The object's lifetime is the preparation: the constructor has called the distribution
        // once when it returns, and the end of the block cancels it.
        TPreparationCoursExport preparation(nullptr);
        EXPECT_EQ(repartitions, 1);
        // A son counted in the weeks loses its own distribution.
        EXPECT_EQ(Lu(fils).ModeRepartition, 0);
        ASSERT_TRUE(XiLireArticle(t, b));
        // Answers for the current course, hence the read before each question.
        EXPECT_TRUE(EstCoursPrepare());
        ASSERT_TRUE(XiLireArticle(t, a));
        EXPECT_FALSE(EstCoursPrepare());
        // Exports inside the block, while b still counts as prepared.
        ASSERT_TRUE(Exporter().Reussi);
        // A prepared course is in the course file, without its relations; beside it the son counted.
        EXPECT_EQ(Fichier("VOK_COURS.DBF").size(), 2u);
        // The son has no relation, so an empty file means that the one between b and its teacher
        // was held back.
        EXPECT_TRUE(Fichier("VOK_RELATIONCOURS.DBF").empty());
    }
    // Checked after the closing brace, since the destructor makes this call.
    EXPECT_EQ(annulations, 1);
    std::vector<uint32_t> apres;
    SauverSelectionCours(apres);
    EXPECT_EQ(apres, avant);
    ASSERT_TRUE(XiLireArticle(t, b));
    // The mark of a prepared course does not outlive the preparation.
    EXPECT_FALSE(EstCoursPrepare());
}

// Ranks: the position in index 3 of the genre's table (bit 7 ignored), 0 for another genre, none or a
// record that is gone; a replacement with two teachers at once is written as co-taught.
TEST_F(Vok2DBaseTest, RangsEtRemplacementCoEnseigne)
{
    Classe("5A");
    // Created as 5A, 6A, 4A, so creation order differs from name order and a record number is
    // unlikely to pass for a rank.
    const uint32_t c6a = Classe("6A"), c4a = Classe("4A");
    void* classes = cadre::Handle(TableClasse);
    // 0x82 with bit 7 dropped is 2, the genre of classes.
    EXPECT_EQ(RangExportRessource(0x82, c6a), XiPositionDeArticle(classes, c6a, 3));
    // Shows that a class present has a real rank; otherwise the zeros expected below would prove
    // nothing.
    EXPECT_NE(RangExportRessource(2, c6a), 0u);
    EXPECT_EQ(RangExportRessource(7, c6a), 0u);
    EXPECT_EQ(RangExportRessource(2, 0), 0u);
    // After the deletion c4a is a number without a record, as a leftover reference would be, and
    // must give 0.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, c4a, true));
    EXPECT_EQ(RangExportRessource(2, c4a), 0u);

    const uint32_t remplacement =
        Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, StatutCours::Remplacement);
    Relation(remplacement, 0, Professeur("Un"));
    Relation(remplacement, 0, Professeur("Deux"));
    // The counterpart with one teacher: it shows that COENS depends on the number of teachers and
    // not on the replacement status.
    const uint32_t seul = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, StatutCours::Remplacement);
    Relation(seul, 0, Professeur("Trois"));
    ASSERT_TRUE(Exporter().Reussi);
    std::map<std::string, std::string> coens;
    for (const Article& a : Fichier("VOK_COURS.DBF"))
        coens[a.at("IDENT")] = a.at("COENS");
    TCours* t = TableCoursCourante();
    EXPECT_EQ(coens[std::to_string(XiPositionDeArticle(t, remplacement, 7))], "1");
    EXPECT_EQ(coens[std::to_string(XiPositionDeArticle(t, seul, 7))], "0");
}

} // namespace vok2dbase_test
