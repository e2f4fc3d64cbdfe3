/*
 * Checks the export of courses to the GEP DBF files. The fixture builds a base with one subject,
 * teacher, class and alternation, each tied to its GEP counterpart, and the tests add courses to
 * it. Some call single steps such as the renaming of groups or the cutting into sequences; others
 * run the whole export into a temporary folder and read the files back as bytes or as records. The
 * settings, work tables, hooks and current records are global, so they are set before the run, and
 * the answers to the export's questions are queued before it too.
 */
#include "exchange/gep/export/DBFDeEVS.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/ConformiteMEF.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "framework/base/Octets.h"
#include "framework/base/Patience.h"
#include "courses/SelectionCours.h"
#include "datafile/OuvertureBase.h"
#include "exchange/gep/export/WinExpor.h"
#include "lists/WinExtra.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Domaines.h"
#include "model/calendar/Alternances.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TemporairesMorts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace dbfdeevs_test {

using namespace vok::test;
namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty vector, which is why callers check the
// size before reading at an offset.
std::vector<uint8_t> Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using Article = std::map<std::string, std::string>;

// Reads with the project's own DBF reader, each value as text under its field name, so the tests
// compare numbers as they are written, "1.50" and not 1.5.
std::vector<Article> Articles(const fs::path& p)
{
    std::vector<Article> articles;
    TFichierDBase f;
    EXPECT_TRUE(DBaseOuvrir(p.string(), f)) << p;
    DBaseParcourir(f, [&](TFichierDBase& d) {
        Article a;
        for (const TChampDBase& c : d.Champs) {
            std::string t;
            DBaseValeur(d, c.Nom, false, t);
            a[c.Nom] = t;
        }
        articles.push_back(a);
        // False lets the walk go on to the next record; the tests count on getting them all.
        return false;
    });
    DBaseFermer(f);
    return articles;
}

// A field as the tables of the files give it: name, type letter, length, decimals.
using Champ = std::tuple<std::string, char, uint8_t, uint8_t>;

// The header a DBase III file of these fields and records has, every byte.
std::vector<uint8_t> EnteteAttendue(const std::vector<Champ>& champs, uint32_t articles)
{
    // Starts at 1 for the deletion mark that precedes the fields of a dBase record. For Y_ALT in
    // version 7 the length is 1 + 3 + 10 + 40 + 2 = 56.
    size_t longueur = 1;
    for (const Champ& c : champs)
        longueur += std::get<2>(c);
    // The version byte, then the three bytes of the update date. They are constants here, so a
    // header stamped with the day of the run would not match.
    std::vector<uint8_t> o = {0x03, 0x5F, 0x04, 0x1C};
    o.resize(32, 0);
    octets::PutU32(&o[4], articles);
    // 32 bytes of file header, 32 for each field and two closing bytes: four fields give 34 + 128
    // = 162, the offset of the first record.
    octets::PutU16(&o[8], uint16_t(34 + 32 * champs.size()));
    octets::PutU16(&o[10], uint16_t(longueur));
    for (const auto& [nom, type, lg, dec] : champs) {
        std::vector<uint8_t> d(32, 0);
        // The name is padded with zeros up to the type letter at byte 11; the rest of the 32-byte
        // descriptor stays zero but for length and decimals.
        std::copy(nom.begin(), nom.end(), d.begin());
        d[11] = uint8_t(type);
        d[16] = lg;
        d[17] = dec;
        o.insert(o.end(), d.begin(), d.end());
    }
    // The end mark of the field list and one more zero byte, the two counted in the 34 above.
    o.push_back(0x0D);
    o.push_back(0x00);
    return o;
}

// Five open days Monday to Friday, 8 one-hour places a day (S = 1, Q = 8), GEP version 7, 36 weeks.
class DBFDeEVSTest : public FixtureOperationsCours {
protected:
    DossierTemporaire dossier{"vok_evs"};
    MessagesEnregistres messages;
    // Record numbers in pairs, a record of the base and its GEP counterpart, filled by SetUp.
    uint32_t matiere = 0, matiereGEP = 0, prof = 0, profGEP = 0, classe = 0, division = 0, alternance = 0;

    void SetUp() override
    {
        // Runs first, because the settings below replace what it puts in place.
        FixtureOperationsCours::SetUp();
        TypeInfosBase& infos = InfosBase();
        // Days are counted from Sunday = 1, so 2 is Monday.
        infos.PremierJour = 2;
        infos.NombreJours = 5;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.NombrePlacesParHeure = 1;
        infos.NombreHeuresParJour = 8;
        // The counts must agree with each other: 1 place an hour times 8 hours makes 8 a day, and
        // 5 days make 40 a week. Place 8 is thus the first of the second day.
        infos.NombrePlacesParJour = 8;
        infos.NombrePlacesParSemaine = 40;
        infos.NombreSemaines = 36;
        infos.VersionGEP = 7;
        // The work table is global and outlives a test, so the services of an earlier one are
        // dropped.
        ServicesTravailGEP() = {};
        const uint32_t etab = EtablissementCourant();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        InitialiserMatiereGEP();
        // The matricule and the code differ on purpose: the files must show the code 0613, not
        // 061300.
        FixerMatiereGEPCourante("061300", "0613", "MATHS", "");
        ASSERT_TRUE(AjouterMatiereGEP());
        matiereGEP = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
        ASSERT_TRUE(ModifierEtablissementDeMatiereGEP(etab));
        ASSERT_TRUE(CreerRelationMatiereMatiereGEP(matiere, matiereGEP, "0613", "061300"));
        prof = Professeur("Durand");
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant("0001", "DURAND", "");
        ASSERT_TRUE(AjouterProfesseurGEPCourant());
        profGEP = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
        ASSERT_TRUE(ModifierEtablissementProfesseurGEPCourant(etab));
        ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(prof, profGEP, "0001"));
        classe = Classe("6A");
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("6EMA");
        ASSERT_TRUE(AjouterDivisionGEPCourante());
        division = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
        // The next call changes the current class, so the class must be read first.
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
        ASSERT_TRUE(ModifierDivisionGEPClasseCourante(division));
        // H may already exist at this point, so it is created only if the search fails. Either way
        // it is the current alternation afterwards, and the two lines that follow use it as such.
        if (!ChercherAlternanceDeCode("H"))
            ASSERT_TRUE(CreerAlternance("H", 36, 0, S::Toutes()));
        alternance = AlternanceCourante();
        ASSERT_TRUE(ModifierNumerateurAlternanceCourante(36));
        auto* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
        *a = {};
        // The literal widths are those of the fields ALTCOD and ALTLIC in the version 7 file, 3
        // and 10.
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), 3, "H");
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTLIC), 10, "HEBDO");
        a->ALTNUM = 36;
        ASSERT_TRUE(AjouterAlternanceGEP());
    }

    // A course of the subject, placed, with the teacher, the class (or the resources given) and the
    // alternation; its service row of the work table, for the writers run alone (the export's own pass builds
    // the table again from the courses).
    uint32_t CoursDeService(uint32_t place, uint32_t duree, uint32_t numero, uint8_t genreStructure = 1,
                            uint32_t structure = 0)
    {
        // The course is made, saved and placed, then tied to its resources, and last entered in
        // the work table. A structure of 0 stands for the fixture's class when the kind is 1; with
        // another kind the structure is taken as a group and must be given.
        const uint32_t c = Cours(S::Toutes());
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Matiere = matiere;
        t->Alternance = alternance;
        t->Duree = duree;
        EXPECT_TRUE(XiModifier(t));
        Placer(c, place, S::Toutes());
        Relation(c, GenreRessource::Professeur, prof);
        if (genreStructure == 1)
            Relation(c, GenreRessource::Classe, structure ? structure : classe);
        else
            Relation(c, GenreRessource::Groupe, structure);
        TTableServicesTravailGEP& table = ServicesTravailGEP();
        TServiceTravailGEP s;
        s.Professeur = prof;
        s.MatiereGEP = matiereGEP;
        s.Structure = structure ? structure : classe;
        s.GenreStructure = genreStructure;
        // Hours are kept as fractions of a day: 3.0 / 24 = 0.125 is three hours.
        s.H1 = s.H2 = s.H3 = s.H4 = 3.0 / 24;
        s.Numero = numero;
        table.Services.push_back(s);
        // The rank is taken after the push, so it counts from 1: the first service is 1 where its
        // index in the vector is 0.
        table.ServiceDuCours[c] = uint32_t(table.Services.size());
        return c;
    }
    // The group is made of the fixture's class, which is how its line in Y_GPD comes to name the
    // division 6EMA.
    uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(CreerRelationGroupeComposante(g, classe, GenreRessource::Classe));
        return g;
    }
    // The GEP programme of the class's division: the subject under election modality 2.
    uint32_t ProgrammeMEF()
    {
        // Called by the tests that need courses to be judged against a programme. A course of the
        // fixture's subject set to modality 2 agrees with it; a subject absent from the programme
        // does not.
        InitialiserMEFGEP();
        FixerCodesMEFGEP("10010", "");
        EXPECT_TRUE(AjouterMEFGEP());
        const uint32_t mef = XiNumeroCourant(cadre::Handle(TableMEFGEP));
        EXPECT_TRUE(AjouterRelationDivisionMEFGEP(division, mef));
        EXPECT_TRUE(CreerRelationMatiereMEFGEP(matiereGEP, mef, 2));
        // The hook is replaced to answer yes, so the programme made above is used.
        Installer(CrochetsDesLiensGEP().UtiliserProgrammeGEP, [] { return true; });
        return mef;
    }
    // Returns the result without checking it, since several tests expect a refusal or a failure.
    TResultatEVS Exporter(uint8_t genre = evs::GenreGEP) { return EcrireFichiersEVS(genre, dossier.Chemin().string()); }
};

// Group and room codes, in index order: cut to 8 (5), suffixed on a collision, never empty.
TEST_F(DBFDeEVSTest, NomsDesGroupesEtDesSallesPourGEP)
{
    struct Cas {
        std::vector<std::string> Groupes, CodesGroupes, Salles, CodesSalles;
    };
    // "Seconde A1" is put in capitals and cut to eight characters, the space included. "Seconde
    // A2" gives the same text, so its last place becomes A: SECONDEA. For rooms the letter goes in
    // the fourth place, SALLE then SALAE. An accented capital is dropped, as in CO, and a name
    // with nothing usable left falls back on G, then GA.
    const std::vector<Cas> cas = {
        {{"Seconde A1", "Seconde A2"}, {"SECONDE ", "SECONDEA"}, {"Salle 101", "Salle 102"}, {"SALLE", "SALAE"}},
        {{"Éco"}, {"CO"}, {}, {}},
        {{"!!!", "?"}, {"G", "GA"}, {}, {}},
    };
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(i);
        const Cas& k = cas[i];
        std::vector<uint32_t> groupes, salles;
        for (const std::string& n : k.Groupes) {
            groupes.push_back(Groupe(n));
            CoursDeService(0, 1, 1, 0, groupes.back());
        }
        for (const std::string& n : k.Salles) {
            salles.push_back(Salle(n));
            Relation(CoursDeService(0, 1, 1), GenreRessource::Salle, salles.back());
        }
        // The names given are global; without this reset the codes of the previous case would
        // still be held as taken.
        evs::NomsEVS() = {};
        evs::RenommerGroupesPourGEP();
        evs::RenommerSallesPourGEP();
        for (size_t g = 0; g < groupes.size(); ++g)
            EXPECT_EQ(evs::CodeGroupeGEP(groupes[g]), k.CodesGroupes[g]) << k.Groupes[g];
        for (size_t s = 0; s < salles.size(); ++s)
            EXPECT_EQ(evs::CodeSalleGEP(salles[s]), k.CodesSalles[s]) << k.Salles[s];
        EXPECT_TRUE(evs::NomsEVS().GroupesRenommes);
        // The other two cases have no rooms, so their flag is not looked at.
        if (i == 0)
            EXPECT_TRUE(evs::NomsEVS().SallesRenommees);
        // The cases share one base: a group left behind would be renamed again with the next case
        // and could take its codes.
        for (uint32_t g : groupes)
            ASSERT_TRUE(groupes::SupprimerGroupe(g));
    }
}

// Sixty groups and fifty rooms that collide past "Z": every code distinct, at most 8 (5) characters.
TEST_F(DBFDeEVSTest, CodesBornesEtUniquesAuDelaDeZ)
{
    std::vector<uint32_t> groupes, salles;
    for (int32_t i = 1; i <= 60; ++i) {
        // The number is padded with a zero and lies beyond the eighth character, so the sixty
        // names all cut to "ATELIER " and collide.
        groupes.push_back(Groupe("Atelier " + std::string(i < 10 ? "0" : "") + std::to_string(i)));
        CoursDeService(0, 1, 1, 0, groupes.back());
    }
    for (int32_t i = 1; i <= 50; ++i) {
        // Three digits after "Salle ", again past the cut: the fifty names all give SALLE.
        salles.push_back(Salle("Salle " + std::string(i < 10 ? "00" : "0") + std::to_string(i)));
        Relation(CoursDeService(0, 1, 1), GenreRessource::Salle, salles.back());
    }
    evs::RenommerGroupesPourGEP();
    evs::RenommerSallesPourGEP();
    std::set<std::string> vus;
    for (uint32_t g : groupes) {
        const std::string code = evs::CodeGroupeGEP(g);
        EXPECT_FALSE(code.empty());
        EXPECT_LE(code.size(), 8u);
        EXPECT_TRUE(vus.insert(code).second) << code;
    }
    // The first group keeps the plain cut, so the letters start at index 1 and the 26th, Z, falls
    // on index 26. Index 27 goes on with the digit 0. Past that the test fixes no exact code, only
    // that it is new and short enough.
    EXPECT_EQ(evs::CodeGroupeGEP(groupes[1]), "ATELIERA");
    EXPECT_EQ(evs::CodeGroupeGEP(groupes[26]), "ATELIERZ");
    EXPECT_EQ(evs::CodeGroupeGEP(groupes[27]), "ATELIER0");
    // Groups and rooms are numbered apart, so uniqueness is asked within each kind and not between
    // them.
    vus.clear();
    for (uint32_t s : salles) {
        const std::string code = evs::CodeSalleGEP(s);
        EXPECT_FALSE(code.empty());
        EXPECT_LE(code.size(), 5u);
        EXPECT_TRUE(vus.insert(code).second) << code;
    }
    EXPECT_EQ(evs::CodeSalleGEP(salles[0]), "SALLE");
    EXPECT_EQ(evs::CodeSalleGEP(salles[1]), "SALAE");
}

// A group linked to a GEP group goes under the GEP group's name.
TEST_F(DBFDeEVSTest, GroupeLieGardeSonNomGEP)
{
    const uint32_t g = Groupe("Latin 5e");
    CoursDeService(0, 1, 1, 0, g);
    ASSERT_TRUE(CreerGroupeGEP(EtablissementCourant(), "LAT5"));
    const uint32_t gep = XiNumeroCourant(cadre::Handle(TableGroupeGEP));
    // The link is written on the current group, and creating the GEP group does not choose it, so
    // it is read here.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(groupes::TableGroupe), g));
    ASSERT_TRUE(groupes::ModifierGroupeGEPGroupeCourant(gep));
    evs::RenommerGroupesPourGEP();
    // The four letters come from the GEP group; taken from its own name, the code would have begun
    // with LATIN.
    EXPECT_EQ(evs::CodeGroupeGEP(g), "LAT5");
}

// S = 1: a 2-place course at the first place of the second open day gives 4 half-sequences on day 2;
// the 12-sequence limit and Sunday end a course.
TEST_F(DBFDeEVSTest, DemiSequencesDesCours)
{
    using V = std::vector<std::pair<uint32_t, uint32_t>>;
    auto suite = [](uint32_t p0, uint32_t d) {
        V v;
        for (const evs::TSequenceEVS& s : evs::SequencesDuCours(p0, d))
            v.emplace_back(s.Jour, s.Sequence);
        return v;
    };
    // Place 8 is the first of the second day with 8 places a day. A place is a full hour here and
    // yields two half-sequences, so two places yield 1 to 4.
    EXPECT_EQ(suite(8, 2), (V{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    // The last place of the day: seven places come before it, so its half-sequences are 2 x 7 + 1
    // = 15 and 16.
    EXPECT_EQ(suite(15, 1), (V{{2, 15}, {2, 16}}));
    // Two places per sequence: one record per place, the half-sequence from the place.
    InfosBase().NombrePlacesParHeure = 2;
    // Halved together with the doubling above, so a day still has 8 places and place 9 stays on
    // day 2, as its second place.
    InfosBase().NombreHeuresParJour = 4;
    // Three places now give three records instead of six.
    EXPECT_EQ(suite(9, 3), (V{{2, 2}, {2, 3}, {2, 4}}));
    // Sunday open as the first day: its places give nothing.
    InfosBase().NombrePlacesParHeure = 1;
    // Back to one place an hour before Sunday is tried, so that the first day is the only setting
    // that differs.
    InfosBase().NombreHeuresParJour = 8;
    InfosBase().PremierJour = 1;
    EXPECT_TRUE(suite(0, 2).empty());
}

// The fields of each file by kind and version, from the files' tables; the header of each file written
// equals, byte for byte, the one built from that table.
TEST_F(DBFDeEVSTest, ChampsDesFichiersParGenreEtVersion)
{
    // Short names for the type letters, to keep the tables below readable.
    const char C = 'C', N = 'N', L = 'L', D = 'D';
    struct Cas {
        uint8_t Genre, Version;
        // Holds the files whose header is compared. A file left out of a case is still expected
        // among the names written, but its fields are not checked.
        std::map<std::string, std::vector<Champ>> Fichiers;
    };
    // The widths change with the version and not only the list of fields: ALTCOD takes 2
    // characters in version 2 and 3 in versions 4 and 7, MATIMN 3 in version 0 and 5 later, and
    // MENHCO goes from 5 with 2 decimals to 6 with 3.
    const std::vector<Cas> cas = {
        {3,
         7,
         {{"Y_GRO", {{"GROCOD", C, 8, 0}, {"GROLIB", C, 20, 0}, {"GROEFPR", N, 2, 0}, {"GROEFCO", N, 2, 0},
                     {"GROEFDC", N, 2, 0}, {"GROLED", C, 1, 0}}},
          {"Y_GPD", {{"GROCOD", C, 8, 0}, {"DIVCOD", C, 5, 0}, {"GPDEFPR", N, 2, 0}, {"GPDEFCO", N, 2, 0},
                     {"GPDEFDC", N, 2, 0}}},
          {"Y_SAL", {{"SALCOD", C, 5, 0}, {"SALGRO", C, 5, 0}, {"SALLOC", C, 2, 0}, {"SALCAP", N, 3, 0},
                     {"SALCOM", C, 20, 0}}},
          {"Y_ALT", {{"ALTCOD", C, 3, 0}, {"ALTLIC", C, 10, 0}, {"ALTLIL", C, 40, 0}, {"ALTNUM", N, 2, 0}}},
          {"Y_MEN", {{"MENNUM", C, 5, 0}, {"MATIMN", C, 5, 0}, {"PRGELE", C, 1, 0}, {"MOCOCO", C, 2, 0},
                     {"ELSTCO", C, 8, 0}, {"ELSTTY", C, 1, 0}, {"MENHEN", N, 5, 2}, {"MENHAG", N, 5, 2},
                     {"MENHPO", N, 5, 2}, {"NUMIND", C, 10, 0}}},
          {"Y_COU", {{"MENNUM", C, 5, 0}, {"COUJOU", C, 1, 0}, {"COUSEQ", C, 2, 0}, {"ALTCOD", C, 3, 0},
                     {"ALTNUM", N, 2, 0}, {"SALCOD", C, 5, 0}}},
          {"Y_PPD", {{"NUMIND", C, 10, 0}, {"DIVCOD", C, 5, 0}, {"MEFST4", C, 4, 0}, {"DIVORD", C, 1, 0}}},
          {"Y_VSD", {{"NUMIND", C, 10, 0}, {"VSERCO", C, 3, 0}, {"VSDNBU", N, 6, 2}}}}},
        {3,
         2,
         {{"Y_GRO", {{"GROCMS", C, 1, 0}, {"GROCOD", C, 8, 0}, {"GROLIB", C, 20, 0}, {"GROEFPR", N, 2, 0},
                     {"GROEFCO", N, 2, 0}, {"GROEFDC", N, 2, 0}, {"GROLED", C, 1, 0}, {"FSELEC", L, 1, 0}}},
          {"Y_GPD", {{"GPDCMS", C, 1, 0}, {"GROCOD", C, 8, 0}, {"DIVCOD", C, 5, 0}, {"GPDEFPR", N, 2, 0},
                     {"GPDEFCO", N, 2, 0}, {"GPDEFDC", N, 2, 0}}},
          {"Y_ALT", {{"ALTCOD", C, 2, 0}, {"ALTCOF", C, 1, 0}, {"ALTLIC", C, 10, 0}, {"ALTLIL", C, 40, 0},
                     {"ALTNUM", N, 2, 0}}},
          {"Y_MEN", {{"MENCMS", C, 1, 0}, {"MENNUM", C, 5, 0}, {"MATIMN", C, 5, 0}, {"MOCOCO", C, 2, 0},
                     {"ELSTCO", C, 8, 0}, {"ELSTTY", C, 1, 0}, {"NUMIND", C, 10, 0}, {"AINIGR", C, 10, 0},
                     {"DISCCO", C, 5, 0}, {"SAFFCO", C, 10, 0}, {"MENHEN", N, 5, 2}, {"MENPAR", C, 1, 0},
                     {"MENHAG", N, 5, 2}, {"MENHCO", N, 6, 3}, {"MENHPO", N, 5, 2}, {"MENSDD", D, 8, 0},
                     {"MENVAL", C, 1, 0}, {"FSELEC", L, 1, 0}}},
          {"Y_COU", {{"COUCMS", C, 1, 0}, {"MENNUM", C, 5, 0}, {"COUJOU", C, 1, 0}, {"COUSEQ", C, 2, 0},
                     {"ALTCOD", C, 2, 0}, {"ALTNUM", N, 2, 0}, {"SALCOD", C, 5, 0}, {"COUSED", C, 2, 0},
                     {"COUSEF", C, 2, 0}}}}},
        {3,
         0,
         {{"Y_GRO", {{"GROCMS", C, 1, 0}, {"GROCOD", C, 8, 0}, {"GROLIB", C, 20, 0}, {"GROEFPR", N, 2, 0},
                     {"GROEFCO", N, 2, 0}, {"GROEFDC", N, 2, 0}, {"FSELEC", L, 1, 0}}},
          {"Y_MEN", {{"MENCMS", C, 1, 0}, {"MENNUM", C, 5, 0}, {"MATIMN", C, 3, 0}, {"MOCOCO", C, 2, 0},
                     {"ELSTCO", C, 8, 0}, {"ELSTTY", C, 1, 0}, {"NUMIND", C, 10, 0}, {"AINIGR", C, 10, 0},
                     {"DISCCO", C, 5, 0}, {"MENHEN", N, 5, 2}, {"MENPAR", C, 1, 0}, {"MENHAG", N, 5, 2},
                     {"MENHCO", N, 5, 2}, {"MENHPO", N, 5, 2}, {"MENSDD", D, 8, 0}, {"MENVAL", C, 1, 0},
                     {"FSELEC", L, 1, 0}}}}},
        {3,
         4,
         {{"Y_GRO", {{"GROCOD", C, 8, 0}, {"GROLIB", C, 20, 0}, {"GROEFPR", N, 2, 0}, {"GROEFCO", N, 2, 0},
                     {"GROEFDC", N, 2, 0}, {"GROLED", C, 1, 0}}},
          {"Y_ALT", {{"ALTCOD", C, 3, 0}, {"ALTLIC", C, 10, 0}, {"ALTLIL", C, 40, 0}, {"ALTNUM", N, 2, 0}}},
          {"Y_MEN", {{"MENNUM", C, 5, 0}, {"MATIMN", C, 5, 0}, {"MOCOCO", C, 2, 0}, {"ELSTCO", C, 8, 0},
                     {"ELSTTY", C, 1, 0}, {"MENHEN", N, 5, 2}, {"MENHAG", N, 5, 2}, {"MENHPO", N, 5, 2},
                     {"NUMIND", C, 10, 0}}}}},
        {5,
         0,
         {{"Y_GRO", {{"GROCMS", C, 1, 0}, {"GROCOD", C, 8, 0}, {"GROEFF", N, 2, 0}, {"GROANFF", C, 4, 0}}},
          {"Y_GPD", {{"GPDCMS", C, 1, 0}, {"GROCOD", C, 8, 0}, {"DIVCOD", C, 5, 0}, {"DIVEFF", N, 2, 0}}},
          {"Y_COU", {{"COUJOU", C, 1, 0}, {"COUSEQ", C, 3, 0}, {"COUNBSQ", C, 2, 0}, {"MATIMN", C, 5, 0},
                     {"MOCOCO", C, 2, 0}, {"ELSTCO", C, 8, 0}, {"ELSTTY", C, 1, 0}, {"NUMIND", C, 10, 0},
                     {"SALCOD", C, 5, 0}}}}},
    };
    CoursDeService(8, 2, 7);
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::to_string(k.Genre) + "/" + std::to_string(k.Version));
        // Set before the run, because the version decides both which files are written and their
        // fields.
        InfosBase().VersionGEP = k.Version;
        const TResultatEVS r = Exporter(k.Genre);
        ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Message;
        std::vector<std::string> attendus;
        for (const std::string& f : evs::FichiersEVS(k.Genre, k.Version))
            attendus.push_back(f + ".DBF");
        // Vectors are compared, so the order of writing counts as well as the names.
        EXPECT_EQ(r.Ecrits, attendus);
        for (const auto& [nom, champs] : k.Fichiers) {
            SCOPED_TRACE(nom);
            const std::vector<uint8_t> o = Octets(dossier / (nom + ".DBF"));
            // The record count is taken from the file itself, so the comparison bears on the
            // structure and not on how many records the course gave. A file under 8 bytes counts
            // as 0 and fails just below.
            const uint32_t n = o.size() >= 8 ? octets::GetU32(o.data() + 4) : 0;
            const std::vector<uint8_t> attendu = EnteteAttendue(champs, n);
            // Stops here when the file is too short, as the range built on the next line would
            // otherwise run past its end.
            ASSERT_GE(o.size(), attendu.size());
            EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + std::ptrdiff_t(attendu.size())), attendu);
            // The end-of-file mark that closes a dBase file.
            EXPECT_EQ(o.back(), 0x1A);
        }
    }
}

// The files of a small school, record by record, then read back by an independent reader.
TEST_F(DBFDeEVSTest, FichiersDUneEcoleEtRelectureIndependante)
{
    // Two hours from place 8, so day 2, sequences 1 to 4. The group's course at place 16 is on day
    // 3, and the one at place 24 on day 4.
    const uint32_t c1 = CoursDeService(8, 2, 7);
    const uint32_t salle = Salle("Labo physique");
    Relation(c1, GenreRessource::Salle, salle);
    const uint32_t g = Groupe("Seconde A1");
    const uint32_t cg = CoursDeService(16, 1, 8, 0, g);
    // A default-alternation course is left out and counted.
    const uint32_t sans = CoursDeService(24, 1, 9);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, sans));
    ASSERT_TRUE(ChercherAlternanceParDefaut());
    // Replaces the H given by CoursDeService; the search above made the default alternation the
    // current one.
    t->Alternance = AlternanceCourante();
    ASSERT_TRUE(XiModifier(t));
    // The main teacher and a reduction of service of code 6312.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    cadre::Article<TClasse>(TableClasse)->ProfPrincipal = prof;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableClasse)));
    ASSERT_TRUE(CreerMEFStat4GEP("1001"));
    // ProgrammeMEF creates the programme and returns its number; reading it makes it current for
    // the change that follows.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableMEFGEP), ProgrammeMEF()));
    ASSERT_TRUE(ModifierCodeMEFStat4MEFGEP("1001"));
    // Modality 2 is the programme's, so no course is reported as non-conforming and that message
    // stays out of this test.
    for (uint32_t c : {c1, cg, sans})
        ASSERT_TRUE(FixerModaliteDElectionCours(c, 2));
    // The teacher's reductions are taken in the order of their AHE, not of their relations: the 6312 made
    // first wins over the 110 related first.
    std::vector<uint32_t> ahes;
    for (const char* code : {"6312", "110"}) {
        InitialiserAHE();
        auto* ahe = cadre::Article<TAHE>(TableAHE);
        cadre::PoserTexte(ahe, offsetof(TAHE, Code), sizeof ahe->Code, code);
        ASSERT_TRUE(AjouterAHECourant());
        ahes.push_back(XiNumeroCourant(ahe));
    }
    // Related in the reverse of the order of creation, so the two orders would give different
    // results in Y_VSD.
    ASSERT_TRUE(AjouterRelationProfAHE(prof, ahes[1], 2.0 / 24));
    ASSERT_TRUE(AjouterRelationProfAHE(prof, ahes[0], 1.5 / 24));
    // Answers are used in the order the messages come, so they are queued before the run: OK
    // first, then No, which declines the extraction of the listed courses.
    messages.Repondre({ResultatMessage::OK, ResultatMessage::Non});

    const TResultatEVS r = Exporter();
    ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Message;
    EXPECT_EQ(r.CoursSansAlternance, std::vector<uint32_t>{sans});
    // Cutting "Labo physique" to LABO without a collision is not announced as a changed room name.
    EXPECT_TRUE(messages.Contient("des noms de salle ont été modifiés") == false);
    EXPECT_TRUE(messages.Contient("des cours sans alternance (1)"));

    const std::vector<Article> cou = Articles(dossier / "Y_COU.DBF");
    // Four half-sequences for the two-hour course and two for the group's. The course without
    // alternation adds none.
    ASSERT_EQ(cou.size(), 6u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cou[i].at("MENNUM"), "Y0001");
        EXPECT_EQ(cou[i].at("COUJOU"), "2");
        // The sequence is written on two digits, 01 to 04.
        EXPECT_EQ(cou[i].at("COUSEQ"), "0" + std::to_string(i + 1));
        EXPECT_EQ(cou[i].at("ALTCOD"), "H");
        EXPECT_EQ(cou[i].at("ALTNUM"), "36");
        EXPECT_EQ(cou[i].at("SALCOD"), "LABO");
    }
    EXPECT_EQ(cou[4].at("COUJOU"), "3");
    // The group's course has no room, so the field is blank and the record is written all the
    // same.
    EXPECT_EQ(cou[4].at("SALCOD"), "");
    const std::vector<Article> gro = Articles(dossier / "Y_GRO.DBF");
    ASSERT_EQ(gro.size(), 1u);
    EXPECT_EQ(gro[0].at("GROCOD"), "SECONDE");
    const std::vector<Article> gpd = Articles(dossier / "Y_GPD.DBF");
    ASSERT_EQ(gpd.size(), 1u);
    EXPECT_EQ(gpd[0].at("DIVCOD"), "6EMA");
    EXPECT_EQ(gpd[0].at("GPDEFPR"), "0");
    const std::vector<Article> sal = Articles(dossier / "Y_SAL.DBF");
    ASSERT_EQ(sal.size(), 1u);
    EXPECT_EQ(sal[0].at("SALCOM"), "LABO PHYSIQUE");
    // The services as the correspondence pass builds them from the courses (the rows given by the fixture are
    // replaced): numbered from the highest GEP service number, the two courses of one signature in one row.
    const std::vector<Article> men = Articles(dossier / "Y_MEN.DBF");
    // One service for the class and one for the group, told apart below by ELSTTY, D for a
    // division and G for a group.
    ASSERT_EQ(men.size(), 2u);
    EXPECT_EQ(men[0].at("MATIMN"), "0613");
    EXPECT_EQ(men[0].at("ELSTCO"), "6EMA");
    EXPECT_EQ(men[0].at("ELSTTY"), "D");
    EXPECT_EQ(men[0].at("NUMIND"), "0001");
    // The hours of the two courses' places; their election modality 2.
    EXPECT_EQ(men[0].at("MENHEN"), "1.50");
    EXPECT_EQ(men[0].at("PRGELE"), "O");
    EXPECT_EQ(men[1].at("ELSTTY"), "G");
    const std::vector<Article> ppd = Articles(dossier / "Y_PPD.DBF");
    ASSERT_EQ(ppd.size(), 1u);
    // Compared as a whole record, so an extra or missing field fails too. 1001 comes from the code
    // put on the programme, not from the class.
    EXPECT_EQ(ppd[0], (Article{{"NUMIND", "0001"}, {"DIVCOD", "6EMA"}, {"MEFST4", "1001"}, {"DIVORD", "1"}}));
    const std::vector<Article> vsd = Articles(dossier / "Y_VSD.DBF");
    ASSERT_EQ(vsd.size(), 1u);
    // One record though the teacher has two reductions. The code 6312 is cut to three characters,
    // and 1.5 / 24 of a day is written back as 1.50 hours, not the 2 hours of the other.
    EXPECT_EQ(vsd[0], (Article{{"NUMIND", "0001"}, {"VSERCO", "631"}, {"VSDNBU", "1.50"}}));
    // The alternation H with its GEP labels; those without a GEP alternation keep them blank.
    bool h = false;
    for (const Article& a : Articles(dossier / "Y_ALT.DBF")) {
        // The alternation of number 1 must have no record in the file.
        EXPECT_NE(a.at("ALTCOD"), CodeAlternance(1));
        if (a.at("ALTCOD") == "H") {
            h = true;
            EXPECT_EQ(a.at("ALTLIC"), "HEBDO");
            EXPECT_EQ(a.at("ALTNUM"), "36");
        } else {
            EXPECT_EQ(a.at("ALTLIC"), "");
        }
    }
    // Needed because the loop would pass as well if H had been left out of the file.
    EXPECT_TRUE(h);

    std::string python;
    // Keeps the first interpreter that can import the module; the command ends with 0 only then.
    for (const char* candidat : {"python3", "/usr/bin/python3"})
        if (python.empty() && std::system((std::string(candidat) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0)
            python = candidat;
    // The checks above have already run, so a machine without the module loses the second reading
    // and nothing else.
    if (python.empty())
        GTEST_SKIP() << "le module python3 dbfread est absent\u00A0: la relecture indépendante n'est pas faite";
    // The expected text is built in the format the script prints: for each file a line with its
    // name, its fields as name:type:length and the record count, then one line per record with the
    // values joined by bars.
    std::string attendu, arguments;
    for (const std::string& nom : r.Ecrits) {
        // The script gets the files in the order written, so both texts list them alike.
        arguments += " " + dossier.Fichier(nom);
        TFichierDBase f;
        ASSERT_TRUE(DBaseOuvrir(dossier.Fichier(nom), f));
        attendu += "# " + nom + " ";
        for (size_t i = 0; i < f.Champs.size(); ++i)
            attendu += (i ? "," : "") + f.Champs[i].Nom + ":" + f.Champs[i].Type() + ":" +
                       std::to_string(f.Champs[i].Longueur());
        attendu += " " + std::to_string(f.NombreArticles()) + "\n";
        for (const Article& a : Articles(dossier / nom)) {
            bool premier = true;
            for (const TChampDBase& c : f.Champs) {
                attendu += (premier ? "" : "|") + a.at(c.Nom);
                premier = false;
            }
            attendu += "\n";
        }
        DBaseFermer(f);
    }
    // The strict decoding makes the script fail on a byte that cp850 does not know. Values are put
    // back in the form of the other reader: an absent one is empty, a number with decimals gets
    // them all, so 1.5 with two decimals prints 1.50, and a whole float loses its point.
    const std::string script = "import dbfread, sys\n"
                               "for n in sys.argv[1:]:\n"
                               "    t = dbfread.DBF(n, encoding='cp850', char_decode_errors='strict', load=True)\n"
                               "    print('#', n.split('/')[-1], ','.join('%s:%s:%d' % (f.name, f.type, f.length) for f in t.fields), len(t.records))\n"
                               "    for r in t.records:\n"
                               "        v = []\n"
                               "        for f, x in zip(t.fields, r.values()):\n"
                               "            if x is None: v.append('')\n"
                               "            elif f.type == 'N' and f.decimal_count: v.append('%.*f' % (f.decimal_count, x))\n"
                               "            elif isinstance(x, float) and x.is_integer(): v.append(str(int(x)))\n"
                               "            elif isinstance(x, bool): v.append('T' if x else 'F')\n"
                               "            else: v.append(str(x).strip())\n"
                               "        print('|'.join(v))\n";
    EcrireFichier(dossier / "lire.py", script);
    const std::string sortie = dossier.Fichier("sortie.txt");
    // A non-zero end means the script itself failed, on a file it could not read for instance; the
    // output would then be of no use.
    ASSERT_EQ(std::system((python + " " + dossier.Fichier("lire.py") + arguments + " > " + sortie).c_str()), 0);
    EXPECT_EQ(LireFichier(sortie), attendu);
}

// The week check: an empty CONSTANTEGEP passes, another count of weeks refuses before any file.
TEST_F(DBFDeEVSTest, NombreDeSemainesControle)
{
    CoursDeService(8, 2, 7);
    // No record has been added to the table yet, so there is no count to compare with.
    EXPECT_TRUE(evs::ControlerNombreSemainesPourGEP());
    auto* k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
    *k = {};
    // One week less than the 36 of the base.
    k->CSTSEM = 35;
    ASSERT_TRUE(AjouterConstanteGEP());
    const TResultatEVS r = Exporter();
    EXPECT_FALSE(r.Reussi);
    // Tells a refused check from a file that could not be written.
    EXPECT_TRUE(r.ControleRefuse);
    EXPECT_TRUE(messages.Contient("Transfert impossible\u00A0!"));
    // Y_GRO is the first file of a run, so its absence shows that nothing was written.
    EXPECT_FALSE(fs::exists(dossier / "Y_GRO.DBF"));
    // A subject without GEP counterpart is named.
    messages.Effacer();
    k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
    ASSERT_TRUE(XiLireArticle(k, 1));
    // The count agrees again, so the refusal that follows can only come from the subject.
    k->CSTSEM = 36;
    ASSERT_TRUE(XiModifier(k));
    ASSERT_TRUE(CreerMatiere("LAT", "Latin"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t c = CoursDeService(16, 1, 8);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c));
    // Latin is created without a relation to a GEP subject, which is the case tested.
    t->Matiere = latin;
    ASSERT_TRUE(XiModifier(t));
    EXPECT_FALSE(Exporter().Reussi);
    EXPECT_TRUE(messages.Contient("La matière 'LAT Latin' n'a pas de correspondant dans"));
}

// A file that cannot be written stops the run: its name and cause told, the previous file kept whole,
// the later files not written, no success message.
TEST_F(DBFDeEVSTest, EchecDEcritureArreteEtGardeLeFichierPrecedent)
{
    CoursDeService(8, 2, 7);
    // A first good run leaves a full set of files, which the second must not damage.
    ASSERT_TRUE(Exporter().Reussi);
    const std::vector<uint8_t> avant = Octets(dossier / "Y_ALT.DBF");
    // Removed so that finding it after the failed run would mean the export had gone on past
    // Y_MEN.
    fs::remove(dossier / "Y_COU.DBF");
    fs::remove(dossier / "Y_MEN.DBF");
    // A directory under the file's name cannot be replaced by a file, so the write fails without
    // touching access rights.
    fs::create_directory(dossier / "Y_MEN.DBF");
    CoursDeService(16, 1, 8);
    messages.Effacer();
    const TResultatEVS r = Exporter();
    EXPECT_FALSE(r.Reussi);
    EXPECT_EQ(r.Fichier, "Y_MEN.DBF");
    EXPECT_FALSE(r.Message.empty());
    // The four files that come before Y_MEN in the order of writing; the one that failed is not
    // counted.
    EXPECT_EQ(r.Ecrits, (std::vector<std::string>{"Y_GRO.DBF", "Y_GPD.DBF", "Y_SAL.DBF", "Y_ALT.DBF"}));
    EXPECT_FALSE(fs::exists(dossier / "Y_COU.DBF"));
    EXPECT_TRUE(messages.Contient("Y_MEN.DBF"));
    EXPECT_FALSE(messages.Contient("Vous pouvez procéder"));
    // Y_ALT was written again before the failure. The alternations have not changed, so a cut file
    // would show by its size.
    EXPECT_EQ(Octets(dossier / "Y_ALT.DBF").size(), avant.size());
}

// What a write of the files that died left beside them goes at the next export; the user's file stays.
TEST_F(DBFDeEVSTest, LExportSuivantOteCeQuUneEcritureInterrompueALaisse)
{
    CoursDeService(8, 2, 7);
    ASSERT_TRUE(Exporter().Reussi);
    // Taken after a good export, so the leftovers are made beside names that really exist; the
    // same list serves to look for them afterwards.
    const std::vector<std::string> ecrits = NomsDuDossier(dossier.Chemin());
    LaisserTemporairesMorts(dossier.Chemin(), ecrits);
    ASSERT_TRUE(Exporter().Reussi);
    EXPECT_EQ(RestesDesTemporairesMorts(dossier.Chemin(), ecrits), std::vector<std::string>{});
}

// The extraction "MEF non conformes" and the writer name the same courses.
TEST_F(DBFDeEVSTest, ExtractionEtExportDAccordSurLaConformiteMEF)
{
    // Holds the fixture's subject alone, under modality 2.
    ProgrammeMEF();
    // A subject of GEP that the programme does not hold: the correspondence pass, which sets a course's
    // election modality within its programme, leaves its courses out of it.
    ASSERT_TRUE(CreerMatiere("PHYS", "Physique"));
    const uint32_t physique = XiNumeroCourant(cadre::Handle(TableMatiere));
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("062000", "0620", "PHYS", "");
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t physiqueGEP = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    ASSERT_TRUE(ModifierEtablissementDeMatiereGEP(EtablissementCourant()));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(physique, physiqueGEP, "0620", "062000"));
    struct Cas {
        uint8_t Modalite;
        bool NonConforme;
    };
    std::vector<uint32_t> attendus;
    uint32_t place = 0;
    // Two courses fit the programme. The two others get another modality and also the subject
    // Physique, so they stay outside the programme even after the export's own pass.
    for (const Cas& k : {Cas{2, false}, Cas{3, true}, Cas{2, false}, Cas{4, true}}) {
        const uint32_t c = CoursDeService(place, 1, 7);
        // One day further, so the four courses do not overlap.
        place += 8;
        ASSERT_TRUE(FixerModaliteDElectionCours(c, k.Modalite));
        if (k.NonConforme) {
            TCours* t = TableCoursCourante();
            // Read again after the modality was set, so that saving the subject does not write an
            // older copy of the course over it.
            ASSERT_TRUE(XiLireArticle(t, c));
            t->Matiere = physique;
            ASSERT_TRUE(XiModifier(t));
            attendus.push_back(c);
        }
    }
    ExtraireCoursSpeciaux(0);
    std::vector<uint32_t> extraits;
    TCours* t = TableCoursCourante();
    // Course numbers start at 1. The walk goes up, and the expected list was filled in order of
    // creation, so the two can be compared as they are.
    for (uint32_t c = 1; c <= NombreCours(); ++c)
        if (XiLireArticle(t, c) && t->EstExtrait)
            extraits.push_back(c);
    EXPECT_EQ(extraits, attendus);
    const TResultatEVS r = Exporter();
    ASSERT_TRUE(r.Reussi);
    EXPECT_EQ(r.CoursNonConformesMEF, attendus);
    EXPECT_TRUE(messages.Contient("non conformes au MEF de leur division"));
    // The run succeeds, yet the closing message must not invite the user to go on while courses do
    // not conform.
    EXPECT_FALSE(messages.Contient("Vous pouvez procéder"));
}

// Yes to the question on courses without alternation: each is detached from the courses sharing its
// identifier and the listed courses become the extraction.
TEST_F(DBFDeEVSTest, CoursSansAlternanceExtraitsSurOui)
{
    const uint32_t avec = CoursDeService(8, 2, 7);
    std::vector<uint32_t> sans;
    TCours* t = TableCoursCourante();
    // The durations differ, so the two are not one course seen twice, and both must be listed.
    for (uint32_t duree : {1u, 2u}) {
        sans.push_back(CoursDeService(16 + duree, duree, 8));
        ASSERT_TRUE(XiLireArticle(t, sans.back()));
        ASSERT_TRUE(ChercherAlternanceParDefaut());
        t->Alternance = AlternanceCourante();
        // A shared identifier ties the two courses together; the end of the test checks that this
        // tie is gone.
        t->IdentifiantCours = 900;
        ASSERT_TRUE(XiModifier(t));
    }
    ProgrammeMEF();
    for (uint32_t c : {avec, sans[0], sans[1]})
        ASSERT_TRUE(FixerModaliteDElectionCours(c, 2));
    // Extracted beforehand, so that its leaving shows the extraction was replaced and not added
    // to.
    ExtraireCours(avec, true);
    messages.Repondre({ResultatMessage::Oui});
    const TResultatEVS r = Exporter();
    ASSERT_TRUE(r.Reussi);
    EXPECT_EQ(r.CoursSansAlternance, sans);
    EXPECT_FALSE(CoursExtrait(avec));
    EXPECT_TRUE(CoursExtrait(sans[0]));
    EXPECT_TRUE(CoursExtrait(sans[1]));
    ASSERT_TRUE(XiLireArticle(t, sans[0]));
    // Kept aside because the next read overwrites the same buffer.
    const uint32_t premier = t->IdentifiantCours;
    ASSERT_TRUE(XiLireArticle(t, sans[1]));
    EXPECT_NE(premier, uint32_t(t->IdentifiantCours));
}

// After the extraction the whole year is displayed, in a base of several periods too: the period chooser is
// filled again and the base is marked modified.
TEST_F(DBFDeEVSTest, ExtractionAfficheLAnneeComplete)
{
    ASSERT_TRUE(CreerPeriode("Année", S::Toutes(), 0));
    ASSERT_TRUE(CreerPeriode("Premier trimestre", S::DeA(1, 12), 0));
    // Read straight after the creation, while the term is still the current period.
    const uint32_t trimestre = IdentDePeriode(XiNumeroCourant(cadre::Handle(TablePeriode)));
    // The display starts on the term and its twelve weeks, so the move to the whole year can be
    // seen.
    Installer(PeriodeChoisie(), trimestre);
    Installer(SemainesCourantes(), S::DeA(1, 12));
    int32_t choix = 0;
    // Counts the calls, since the chooser must be filled once and not at each change.
    Installer(CrochetsDesDomaines().MettreAJourChoixPeriodes, [&] { ++choix; });
    const uint32_t sans = CoursDeService(17, 1, 8);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, sans));
    ASSERT_TRUE(ChercherAlternanceParDefaut());
    t->Alternance = AlternanceCourante();
    ASSERT_TRUE(XiModifier(t));
    ProgrammeMEF();
    ASSERT_TRUE(FixerModaliteDElectionCours(sans, 2));
    // Cleared last, after the records above were made, so the mark found later comes from the
    // export.
    Installer(ToutesBasesModifiees, false);
    messages.Repondre({ResultatMessage::Oui});
    ASSERT_TRUE(Exporter().Reussi);
    EXPECT_TRUE(CoursExtrait(sans));
    EXPECT_EQ(PeriodeChoisie(), IdentPeriodeAnneeComplete());
    EXPECT_NE(PeriodeChoisie(), trimestre);
    EXPECT_EQ(SemainesCourantes(), S::Toutes());
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(ToutesBasesModifiees);
    // A level above 0 would leave the recalculation of the courses suspended after the export.
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

// The course preparation of the correspondence pass is ended on every way out, a refused check included, and
// the course selection is put back when nothing was extracted.
TEST_F(DBFDeEVSTest, PreparationTermineeEtSelectionRendue)
{
    const uint32_t c = CoursDeService(8, 2, 7);
    // An extracted course in the displayed weeks: the selection keeps it without a grid shown.
    ExtraireCours(c, true);
    CalculerCoursDansDomaine();
    // Comes after the extraction and the domain are computed, as the course must be in the
    // displayed weeks for the selection to keep it; the check below confirms the starting point.
    RestaurerSelectionCours({c}, &ContexteCoursCourant());
    std::vector<uint32_t> selection;
    SauverSelectionCours(selection);
    ASSERT_EQ(selection, std::vector<uint32_t>{c});
    // What the correspondence pass does first.
    PreparerCoursPourGEP(0, false);
    // The preparation raises the level to 1, and the export is the one that must bring it down.
    ASSERT_EQ(NiveauSuspensionRecalcul(), 1);
    ASSERT_TRUE(Exporter().Reussi);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    SauverSelectionCours(selection);
    EXPECT_EQ(selection, std::vector<uint32_t>{c});

    auto* k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
    *k = {};
    k->CSTSEM = 35;
    ASSERT_TRUE(AjouterConstanteGEP());
    // Prepared again, since the run above ended the first preparation. The week count of 35 now
    // makes the export leave by the refused check.
    PreparerCoursPourGEP(0, false);
    EXPECT_TRUE(Exporter().ControleRefuse);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    SauverSelectionCours(selection);
    EXPECT_EQ(selection, std::vector<uint32_t>{c});

    // An error other than the engine's passes through, the preparation ended all the same.
    k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
    ASSERT_TRUE(XiLireArticle(k, 1));
    // Put right so that the run gets past the week check and reaches the hook that throws.
    k->CSTSEM = 36;
    ASSERT_TRUE(XiModifier(k));
    // The export runs its work through this hook, so an error thrown here stands for one arising
    // inside it.
    Installer(CrochetsDeLaPatience().Executer2,
              [](const std::string&, const std::function<void()>&) { throw std::runtime_error("panne"); });
    PreparerCoursPourGEP(0, false);
    EXPECT_THROW(Exporter(), std::runtime_error);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

// A fortnightly course goes under Q1 in week A and Q2 in week B; every week it keeps Q.
TEST_F(DBFDeEVSTest, AlternanceQSelonLaSemaine)
{
    ProgrammeMEF();
    for (const std::string& code : {CodeAlternanceQ(), CodeAlternanceQ1(), CodeAlternanceQ2()}) {
        // Created if missing; the GEP record is added in both cases, so the three codes have a
        // counterpart with 18 weeks, half of the 36.
        if (!ChercherAlternanceDeCode(code))
            ASSERT_TRUE(CreerAlternance(code, 18, 0, S::Toutes())) << code;
        auto* a = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
        *a = {};
        cadre::PoserTexte(a, offsetof(TAlternanceGEP, ALTCOD), sizeof a->ALTCOD, code);
        a->ALTNUM = 18;
        ASSERT_TRUE(AjouterAlternanceGEP()) << code;
    }
    // The loop leaves another alternation current, so Q is searched for again before its number is
    // kept.
    ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceQ()));
    const uint32_t q = AlternanceCourante();
    TCours* t = TableCoursCourante();
    uint32_t place = 0;
    // The three courses carry the same alternation Q and differ by their period, on three
    // successive days.
    for (uint8_t periode : {PeriodeCours::SemaineA, PeriodeCours::SemaineB, PeriodeCours::SemaineAB}) {
        const uint32_t c = CoursDeService(place, 1, 7);
        place += 8;
        ASSERT_TRUE(FixerModaliteDElectionCours(c, 2));
        ASSERT_TRUE(XiLireArticle(t, c));
        t->Alternance = q;
        t->Periode = periode;
        ASSERT_TRUE(XiModifier(t));
    }
    ASSERT_TRUE(Exporter().Reussi);
    std::vector<std::string> codes;
    for (const Article& a : Articles(dossier / "Y_COU.DBF"))
        codes.push_back(a.at("ALTCOD"));
    // Each one-hour course gives two half-sequences, hence every code twice, in the order of the
    // days.
    EXPECT_EQ(codes, (std::vector<std::string>{CodeAlternanceQ1(), CodeAlternanceQ1(), CodeAlternanceQ2(),
                                               CodeAlternanceQ2(), CodeAlternanceQ(), CodeAlternanceQ()}));
}

// Twins (one identifier, the same course on overlapping weeks) whose weeks together make the year take
// its alternation H and are not counted among the courses without alternation; a course of the same
// identifier that differs is counted on its own.
TEST_F(DBFDeEVSTest, JumeauxComptesUneFois)
{
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(ChercherAlternanceParDefaut());
    const uint32_t defaut = AlternanceCourante();
    std::vector<uint32_t> cours;
    // The first two overlap on weeks 21 to 30 and together cover 1 to 52. The third covers the
    // year alone but lasts two places instead of one, so it is no twin of theirs.
    for (const auto& [semaines, duree] : {std::pair{S::DeA(1, 30), 1u}, {S::DeA(21, 52), 1u}, {S::DeA(1, 52), 2u}}) {
        cours.push_back(CoursDeService(8, duree, 7));
        ASSERT_TRUE(XiLireArticle(t, cours.back()));
        // Overrides the H given by CoursDeService, so that the three start without an alternation
        // of their own.
        t->Alternance = defaut;
        t->IdentifiantCours = 901;
        t->DomainePotentiel = semaines;
        ASSERT_TRUE(XiModifier(t));
    }
    std::vector<uint32_t> liste;
    EXPECT_TRUE(evs::ListerCoursSansAlternance(liste));
    // The twins are gone from the list because their joined weeks are those of H; counted one by
    // one, neither would cover the year.
    EXPECT_EQ(liste, std::vector<uint32_t>{cours[2]});
}

} // namespace dbfdeevs_test
