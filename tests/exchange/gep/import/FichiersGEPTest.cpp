/*
 * Exercises what surrounds a GEP import: telling the generation of a folder of DBF files, emptying
 * or freeing the GEP tables by run mode, following the partner software chosen, reading the GEP
 * blocks of older bases, and filling the forecast staging tables. The generation tests write small
 * DBF files in a temporary folder and make it the process's current folder before asking for the
 * code. The other import tests share a fixture that works in its own base slot: they fill the
 * tables, run one mode, then count what is left. The staging tables are shared state, created
 * before use and freed at the end.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffClasse.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Eleves.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test_fichiers_gep {

using vok::test::DossierTemporaire;
using vok::test::MessagesEnregistres;

// A DBF file of one record written by the program's own writer: fields (name, length), all of type C.
void EcrireDBF(const std::filesystem::path& chemin, const std::vector<std::pair<std::string, uint8_t>>& champs)
{
    TFichierDBase f;
    DBaseNouveau(chemin.string(), f);
    for (const auto& [nom, longueur] : champs)
        DBaseAjouterChamp(nom, tcdCaractere, longueur, f);
    // The row callback fills one record and returns false, or returns true to end the file. The
    // flag lets the first call write and makes the second one stop.
    bool ecrit = false;
    DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
        if (ecrit)
            return true;
        ecrit = true;
        // Each value fills its field, so a length of 2 gives "AA". The generation cases differ
        // only by file names, field names and lengths.
        for (const auto& [nom, longueur] : champs)
            DBaseEcrireChaine(d, nom, std::string(longueur, 'A'));
        return false;
    }, nullptr);
}

// The process's current folder for a while.
class DossierCourant {
public:
    // The old folder is saved in the initialiser list, before the body moves the process; saved
    // later, the destructor would come back to p.
    explicit DossierCourant(const std::filesystem::path& p) : FAvant(std::filesystem::current_path())
    {
        std::filesystem::current_path(p);
    }
    ~DossierCourant() { std::filesystem::current_path(FAvant); }

private:
    std::filesystem::path FAvant;
};

// One folder to build and the code expected from it. Genre is the argument given to
// TesterVersionFichiersGEP, and Nom labels a failure.
struct CasVersion {
    const char* Nom;
    // File name, then its fields as (name, length). An empty list leaves the folder empty.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, uint8_t>>>> Fichiers;
    uint8_t Genre;
    uint8_t Attendu;
};

// For kind 2, X_TIH decides first and gives 7. Otherwise X_PRG or F_PRG with PRGELE gives 5;
// without PRGELE the length of ALTCOD decides, 3 giving 4, and 2 or no such field giving 3. An
// empty folder gives 2. Kind 4 gives 6 for the same X_TIH file that gives 7 for kind 2.
TEST(VersionFichiersGEP, TheGenerationOfAFolderFollowsItsFilesAndFields)
{
    const std::vector<std::pair<std::string, uint8_t>> sansElection{{"MATIMN", 6}};
    const std::vector<std::pair<std::string, uint8_t>> avecElection{{"MATIMN", 6}, {"PRGELE", 1}};
    const std::vector<CasVersion> cas = {
        {"X_TIH whatever else", {{"X_TIH.DBF", {{"MEFST4", 4}}}, {"X_PRG.DBF", sansElection}}, 2, 7},
        {"nothing", {}, 2, 2},
        {"X_PRG without PRGELE, ALTCOD of 2", {{"X_PRG.DBF", sansElection}, {"X_ALT.DBF", {{"ALTCOD", 2}}}}, 2, 3},
        {"X_PRG without PRGELE, ALTCOD of 3", {{"X_PRG.DBF", sansElection}, {"X_ALT.DBF", {{"ALTCOD", 3}}}}, 2, 4},
        {"X_PRG without PRGELE, no ALTCOD", {{"X_PRG.DBF", sansElection}, {"X_ALT.DBF", {{"ALTLIC", 3}}}}, 2, 3},
        {"X_PRG with PRGELE", {{"X_PRG.DBF", avecElection}, {"X_ALT.DBF", {{"ALTCOD", 2}}}}, 2, 5},
        {"F_PRG alone without PRGELE", {{"F_PRG.DBF", sansElection}, {"X_ALT.DBF", {{"ALTCOD", 3}}}}, 2, 4},
        {"files of the second software", {{"X_TIH.DBF", {{"MEFST4", 4}}}}, 4, 6},
    };
    for (const CasVersion& c : cas) {
        // A new folder for each case, so that files of an earlier case cannot decide the code of a
        // later one.
        DossierTemporaire dossier{"vok-gep-version"};
        for (const auto& [nom, champs] : c.Fichiers)
            EcrireDBF(dossier / nom, champs);
        // Declared after the temporary folder, hence destroyed before it: the process has left the
        // folder by the time its owner goes away.
        DossierCourant ici(dossier.Chemin());
        EXPECT_EQ(TesterVersionFichiersGEP(c.Genre), c.Attendu) << c.Nom;
    }
}

TEST(VersionFichiersGEP, AFileThatCannotBeOpenedCountsAsAbsent)
{
    DossierTemporaire dossier{"vok-gep-version"};
    vok::test::EcrireFichier(dossier / "X_PRG.DBF", "pas un fichier DBase");
    // Were the alternations looked at, this ALTCOD of 2 would bring the code down to 3, as in the
    // cases above; a result of 5 shows they were not.
    EcrireDBF(dossier / "X_ALT.DBF", {{"ALTCOD", 2}});
    DossierCourant ici(dossier.Chemin());
    MessagesEnregistres messages;
    // The field test is not made: the code stays 5 and the alternations are not looked at. The reason
    // comes back in French, and no message box stops the wait window.
    std::vector<std::string> refus;
    EXPECT_EQ(TesterVersionFichiersGEP(2, {}, &refus), 5);
    EXPECT_EQ(messages.Nombre(), 0u);
    ASSERT_EQ(refus.size(), 1u);
    // Only the file name is looked for, so the wording of the refusal may change freely.
    EXPECT_NE(refus[0].find("X_PRG.DBF"), std::string::npos) << refus[0];
}

// The base class receives the slot and the tables the tests touch; a test that uses another table
// must add it to this list.
class FichiersGEPTest : public vok::test::TablesDeTest {
protected:
    // Different from 0, so that a value written to the base in slot 0 instead of the current one
    // is noticed by the tests that read InfosBase(0).
    static constexpr int32_t Slot = 31;
    FichiersGEPTest()
        : TablesDeTest(Slot, {&TableSalleGEP, &TableGroupeGEP, &TableResponsableGEP, &TableResponsablesEleveGEP,
                              &TableEleveGEP, &TableMatiereGEP, &TableProfesseurGEP, &TableEleve,
                              &TableEtablissement})
    {
    }

    // One record in a table of each group, and a GEP student read from the files.
    void Remplir(bool avecEleveDeLaBase)
    {
        // ASSERT macros need a function that returns void. A failure leaves this helper at once,
        // but the test that called it goes on.
        ASSERT_TRUE(CreerSalleGEP("S101"));
        ASSERT_TRUE(CreerGroupeGEP(EtablissementParDefaut(), "LV2ESP"));
        // The same three steps serve guardians, students, subjects and teachers: reset the current
        // record, fill it, then add it. A field set before the reset would be lost.
        InitialiserResponsableGEP();
        FixerIdentiteResponsableGEPCourant("MARTIN", "PAUL", "1 RUE DES ECOLES");
        ASSERT_TRUE(AjouterResponsableGEPCourant());
        ASSERT_TRUE(CreerResponsablesEleveGEP(12));
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant("MARTIN", "LEA", 40000);
        ASSERT_TRUE(AjouterEleveGEPCourant());
        // The record just added is still the current one, so the flag is set in it and written
        // back. Starting from 1, the flag tells a student left alone from one that a run has reset
        // to 0.
        cadre::Article<TEleveGEP>(TableEleveGEP)->ATransferer = 1;
        XiModifier(cadre::Handle(TableEleveGEP));
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante("1", "MATHS", "MATHEMATIQUES", "");
        ASSERT_TRUE(AjouterMatiereGEP());
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant("123", "DURAND", "ANNE");
        ASSERT_TRUE(AjouterProfesseurGEPCourant());
        // Same name, first name and date as the GEP student. Its presence is what makes mode 16
        // spare the students.
        if (avecEleveDeLaBase)
            vok::test::AjouterEleveDeTest("MARTIN", "LEA", 0, 40000);
    }
    // Flag of the first GEP student. 0xFF stands for no student or no readable record, so it
    // cannot be taken for the 0 or 1 the tests expect.
    static uint8_t DrapeauEleve()
    {
        const std::vector<uint32_t> eleves = cadre::NumerosDansIndex(TableEleveGEP, 1);
        return eleves.empty() ? 0xFF
                              : cadre::SurArticle(TableEleveGEP, eleves.front(), uint8_t(0xFF),
                                                  [](void* a) { return static_cast<TEleveGEP*>(a)->ATransferer; });
    }
};

TEST_F(FichiersGEPTest, EachModeEmptiesTheGroupsItDoesNotProtect)
{
    struct Cas {
        uint8_t Mode;
        bool ElevesDeLaBase;
        // Records left in SALLEGEP, GROUPEGEP, RESPONSABLEGEP, RESPONSABLESELEVEGEP, ELEVEGEP, MATIEREGEP,
        // PROFESSEURGEP.
        std::vector<uint32_t> Restants;
    };
    // Modes 1 and 4 leave nothing. Mode 2 leaves the guardians, their pairs and the students. Mode
    // 32 leaves what mode 16 leaves in a base with students, although this base has none.
    const std::vector<Cas> cas = {
        {1, false, {0, 0, 0, 0, 0, 0, 0}},
        // The teachers' update never empties before its run, but the rule itself spares only 16 and 32.
        {8, false, {1, 1, 1, 1, 1, 1, 0}},
        {2, false, {0, 0, 1, 1, 1, 0, 0}},
        {4, false, {0, 0, 0, 0, 0, 0, 0}},
        // The new students of a base that has students: only the guardians go, the students stay beside
        // the GEP group.
        {16, true, {1, 1, 0, 0, 1, 1, 1}},
        {16, false, {1, 0, 0, 0, 0, 0, 1}},
        {32, false, {1, 1, 0, 0, 1, 1, 1}},
    };
    for (const Cas& c : cas) {
        // Mode 1 empties the seven GEP tables counted here, as the first case checks, so each case
        // starts from the same state.
        RecreerTablesGEP(1);
        // The base's own students are removed separately: one left by the {16, true} case would
        // change the result of {16, false}.
        for (uint32_t n : cadre::NumerosDansIndex(TableEleve, 1))
            cadre::Supprimer(TableEleve, n, true);
        Remplir(c.ElevesDeLaBase);
        RecreerTablesGEP(c.Mode);
        const std::vector<uint32_t> restants = {
            cadre::Nombre(TableSalleGEP),  cadre::Nombre(TableGroupeGEP), cadre::Nombre(TableResponsableGEP),
            cadre::Nombre(TableResponsablesEleveGEP), cadre::Nombre(TableEleveGEP), cadre::Nombre(TableMatiereGEP),
            cadre::Nombre(TableProfesseurGEP)};
        EXPECT_EQ(restants, c.Restants) << "mode " << int(c.Mode) << (c.ElevesDeLaBase ? " with students" : "");
        // 48 is 16 + 32, the two student modes. There the surviving student has its flag back to
        // 0; in modes 2 and 8 it keeps the 1 set by Remplir.
        if (c.Restants[4] != 0 && (c.Mode & 48))
            EXPECT_EQ(DrapeauEleve(), 0) << "mode " << int(c.Mode);
        else if (c.Restants[4] != 0)
            EXPECT_EQ(DrapeauEleve(), 1) << "mode " << int(c.Mode);
    }
}

TEST_F(FichiersGEPTest, StudentRunWithoutGEPGroupsDeletesTheGEPStudents)
{
    Remplir(true);
    // The group is the only thing that changes from the mode 32 case above, where the student
    // stayed. Without it the student goes, while the subject is kept.
    ASSERT_TRUE(SupprimerGroupeGEP(cadre::NumerosDansIndex(TableGroupeGEP, 1).front(), true));
    RecreerTablesGEP(32);
    EXPECT_EQ(cadre::Nombre(TableEleveGEP), 0u);
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 1u);
}

TEST_F(FichiersGEPTest, FreedTablesHaveNoRecordTableUntilRecreated)
{
    Remplir(false);
    // Mode 16 frees the guardians' table but leaves rooms, groups and teachers allocated, even
    // though this base has no student. RecreerTablesGEP(16) empties the groups of such a base.
    LibererTablesGEP(16);
    EXPECT_NE(cadre::Handle(TableSalleGEP), nullptr);
    EXPECT_NE(cadre::Handle(TableGroupeGEP), nullptr);
    EXPECT_EQ(cadre::Handle(TableResponsableGEP), nullptr);
    EXPECT_NE(cadre::Handle(TableProfesseurGEP), nullptr);
    // The guardians' table is already freed at this point, so this call also meets a table without
    // a handle.
    LibererTablesGEP(1);
    RecreerTablesGEP(1);
    for (const cadre::Table* t : {&TableSalleGEP, &TableGroupeGEP, &TableResponsableGEP, &TableProfesseurGEP}) {
        ASSERT_NE(cadre::Handle(*t), nullptr) << t->nom;
        EXPECT_EQ(cadre::Nombre(*t), 0u) << t->nom;
    }
}

TEST_F(FichiersGEPTest, PartnerNamesFollowTheFirstEstablishmentsChoice)
{
    // Stands for the main window's displays, which show the partners' names.
    int32_t rafraichis = 0;
    Installer(CrochetsDuDomaineAffichage().RafraichirAffichages, [&] { ++rafraichis; });
    // A first choice is applied before the counter goes back to 0, so the count no longer depends
    // on the choice the base started with.
    ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), 1));
    ChoisirLogicielsGestion();
    rafraichis = 0;
    ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), 2));
    ChoisirLogicielsGestion();
    // Choice 2 names two partners, one for the management side and one for the students.
    EXPECT_EQ(CrochetsDeLaListeClasses().NomLogicielGestion(), "STS");
    EXPECT_EQ(CrochetsDesFormationsEditables().NomLogicielEleves(), "SCONET");
    EXPECT_EQ(rafraichis, 1);
    ChoisirLogicielsGestion();
    EXPECT_EQ(rafraichis, 1) << "nothing changed, nothing shown again";
    ASSERT_TRUE(ModifierOrigineConstructionEtablissement(EtablissementParDefaut(), 1));
    // The test does not call ChoisirLogicielsGestion this time: asking for the name through the
    // establishments' hook is enough to apply the return to choice 1, with one more refresh.
    CrochetsDesEtablissements().NomLogicielGestion();
    EXPECT_EQ(NomLogicielGestion(0), "GEP");
    EXPECT_EQ(NomLogicielGestion(1), "GEP");
    EXPECT_EQ(rafraichis, 2);
}

// The braces zero the whole structure first, so a field other than these three is never left
// undefined.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    return v;
}

TEST_F(FichiersGEPTest, OlderBaseBlockGoesToTheBaseBeingReadAndSizesItsCounts)
{
    // 5.0.12: the 64-byte block, then 11 counts of 16 bits for tables 0-3 and 5-11.
    std::vector<uint8_t> octets(64 + 22, 0);
    // Three values at bytes 0, 2 and 4 of the block; the checks below find them again as the
    // highest service number, the groups to generate and the version code.
    octets::PutU16(&octets[0], 345);
    octets::PutU16(&octets[2], 1);
    octets[4] = 4;
    // The count at position i is 10 + i. As table 4 has none, the positions shift by one after it:
    // position 4 holds 14 and belongs to table 5, position 10 holds 20 and belongs to table 11.
    for (uint16_t i = 0; i < 11; ++i)
        octets::PutU16(&octets[64 + 2 * i], uint16_t(10 + i));
    const uint8_t versionSlot0 = InfosBase(0).VersionGEP;
    TFluxAncienFormat flux(octets);
    TCompteursGEPAnciens compteurs{};
    LireParametresGEPAnciens(flux, Version(5, 0, 12), compteurs);
    // All 86 bytes must be consumed: one byte too few or too many would shift everything read
    // after this block.
    EXPECT_EQ(flux.Reste(), 0u);
    EXPECT_EQ(compteurs[0], 10u);
    EXPECT_EQ(compteurs[3], 13u);
    EXPECT_EQ(compteurs[4], 0u) << "ELEVEGEP has no count before 5.0.15";
    EXPECT_EQ(compteurs[5], 14u);
    EXPECT_EQ(compteurs[11], 20u);
    EXPECT_EQ(compteurs[12], 0u);
    EXPECT_EQ(InfosBase().VersionGEP, 4);
    EXPECT_EQ(NumeroMaxServiceGEP(), 345);
    EXPECT_EQ(GroupesAGenerer(), 1);
    EXPECT_EQ(InfosBase(0).VersionGEP, versionSlot0) << "the open base in slot 0 keeps its own version code";
}

TEST_F(FichiersGEPTest, OlderBaseCountsBeyondTheStreamAreRefused)
{
    struct Cas {
        TypeVersion Version;
        size_t Octets;
    };
    // Each size is exactly what the counts of that version take, from 0 bytes for 4.0.0 and 5.0.8
    // to 72 for 9.0.0. Reading too little leaves a remainder, which the check below reports.
    for (const Cas& c : {Cas{Version(4, 0, 0), 0}, Cas{Version(5, 0, 8), 0}, Cas{Version(5, 0, 15), 28},
                         Cas{Version(5, 1, 0), 30}, Cas{Version(7, 0, 0), 60}, Cas{Version(8, 1, 0), 64},
                         Cas{Version(9, 0, 0), 72}}) {
        std::vector<uint8_t> octets(c.Octets, 0);
        TFluxAncienFormat flux(octets);
        TCompteursGEPAnciens compteurs{};
        LireCompteursGEPAnciens(flux, c.Version, compteurs);
        EXPECT_EQ(flux.Reste(), 0u) << c.Version.Majeure << "." << c.Version.Mineure << "." << c.Version.Revision;
    }
    // A truncated block applies nothing.
    const uint8_t avant = InfosBase().VersionGEP;
    // Ten bytes cannot hold the parameters. The version code, noted beforehand, shows that nothing
    // was applied before the exception.
    std::vector<uint8_t> court(10, 7);
    TFluxAncienFormat flux(court);
    TCompteursGEPAnciens compteurs{};
    EXPECT_THROW(LireParametresGEPAnciens(flux, Version(9, 0, 0), compteurs), EReadVokError);
    EXPECT_EQ(InfosBase().VersionGEP, avant);
    // A count that the rest of the stream cannot hold.
    std::vector<uint8_t> peu(8, 0);
    TFluxAncienFormat fluxTables(peu);
    // The same counters served the refused read, so they are cleared: the first table is then the
    // only one to claim records.
    compteurs.fill(0);
    compteurs[0] = 1000000;
    // The loading error flag is shared, so it is cleared before the refusal and again afterwards;
    // otherwise it would still be set for the next test.
    ErreurChargement() = false;
    EXPECT_THROW(LireTablesGEPAnciennes(fluxTables, compteurs, true), EReadVokError);
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 0u);
    ErreurChargement() = false;
}

TEST_F(FichiersGEPTest, GroupsToGenerateAreStoredPerBase)
{
    FixerGroupesAGenerer(1);
    EXPECT_EQ(GroupesAGenerer(), 1);
    // Slot is 31, so the right side is false: slot 0 must not have received the 1.
    EXPECT_EQ(InfosBase(0).GroupesAGenerer == 1, Slot == 0);
    FixerGroupesAGenerer(0);
    EXPECT_EQ(GroupesAGenerer(), 0);
}

TEST(TablesPrevisionGEP, EachStagingTableKeepsOneRecordPerKey)
{
    // The staging tables must exist before their pointers are used; the last checks show that
    // these are null once the tables are freed.
    CreerTablesPrevisionGEP();
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    ASSERT_NE(t.Enseignants, nullptr);
    t.Enseignants->Enseignant = 7;
    EXPECT_TRUE(XiAjouter(t.Enseignants));
    // The buffer still holds teacher 7, so adding it a second time repeats the key and is refused.
    EXPECT_FALSE(XiAjouter(t.Enseignants)) << "one row per teacher";
    // Texts case ignored: the function codes "AB" and "ab" are one key.
    cadre::PoserTexte(t.Fonctions, offsetof(TPrevisionFonctionGEP, Code), 5, "AB");
    EXPECT_TRUE(XiAjouter(t.Fonctions));
    cadre::PoserTexte(t.Fonctions, offsetof(TPrevisionFonctionGEP, Code), 5, "ab");
    EXPECT_FALSE(XiAjouter(t.Fonctions));
    t.AHEEnseignants->Enseignant = 7;
    t.AHEEnseignants->AHE = 1;
    EXPECT_TRUE(XiAjouter(t.AHEEnseignants));
    // Enseignant stays at 7 in the buffer, so the keys are (7, 1) and (7, 2): sharing one half of
    // the pair is allowed.
    t.AHEEnseignants->AHE = 2;
    EXPECT_TRUE(XiAjouter(t.AHEEnseignants)) << "the key is the pair";
    // Created again: empty.
    CreerTablesPrevisionGEP();
    EXPECT_EQ(XiNombreArticles(TablesDePrevisionGEP().Enseignants), 0u);
    LibererTablesPrevisionGEP();
    EXPECT_EQ(TablesDePrevisionGEP().Enseignants, nullptr);
    EXPECT_EQ(TablesDePrevisionGEP().ModalitesServiceAgents, nullptr);
}

} // namespace test_fichiers_gep
