// The names the mirror tables are stored under and the texts their checks report, made from each table's
// label: exactly those the base files and the check reports have always held. The check of the structure of
// divisions and groups, whose own messages come from the same label, on a link whose end is gone. What a
// GEP record's deletion withdraws from the records that name it, and what the tables of older bases make first.

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/MiroirGEPFixture.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/records/Disciplines.h"
#include "model/records/Salles.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinPays.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace test_descriptions_miroir_gep {

// What each table gives, in the order of the tables.
template <class Champ>
std::vector<std::string> Textes(std::initializer_list<const cadre::Table*> tables, Champ champ)
{
    std::vector<std::string> textes;
    for (const cadre::Table* t : tables)
        textes.emplace_back(champ(*t));
    return textes;
}

TEST(DescriptionsMiroirGEP, NamesLabelsAndCheckTextsAreThoseOfTheBaseFilesAndReports)
{
    const auto tables = {&TableAlternanceGEP, &TableConstanteGEP, &TableDisciplineGEP, &TableEleveGEP, &TableMEFGEP,
                         &TableMEFStat4GEP, &TableMatiereGEP, &TableModaliteGEP, &TableProfesseurGEP,
                         &TableResponsableGEP, &TableResponsablesEleveGEP, &TableSalleGEP, &TableServiceGEP,
                         &TableRelationCoursServiceGEP, &TableRelationDivisionMEFGEP, &TableRelationGroupeDivisionGEP,
                         &TableRelationGroupeEleveGEP, &TableRelationMatiereEleveGEP, &TableRelationMatiereMEFGEP,
                         &TableRelationMatiereMatiereGEP, &TableRelationProfesseurProfesseurGEP};
    // Stored under its name, dumped under its label.
    EXPECT_EQ(Textes(tables, [](const cadre::Table& t) { return std::string(t.nom) + " " + t.libelle; }),
              (std::vector<std::string>{
                  "ALTERNANCEGEP AlternanceGEP", "CONSTANTEGEP ConstanteGEP", "DISCIPLINEGEP DisciplineGEP",
                  "ELEVEGEP EleveGEP", "MEFGEP MEFGEP", "MEFSTAT4GEP MEFStat4GEP", "MATIEREGEP MatiereGEP",
                  "MODALITEGEP ModaliteGEP", "PROFESSEURGEP ProfesseurGEP", "RESPONSABLEGEP ResponsableGEP",
                  "RESPONSABLESELEVEGEP ResponsablesEleveGEP", "SALLEGEP SalleGEP", "SERVICEGEP ServiceGEP",
                  "RELATIONCOURSSERVICEGEP RelationCoursServiceGEP", "RELATIONDIVISIONMEFGEP RelationDivisionMEFGEP",
                  "RELATIONGROUPEDIVISIONGEP RelationGroupeDivisionGEP", "RELATIONGROUPEELEVEGEP RelationGroupeEleveGEP",
                  "RELATIONMATIEREELEVEGEP RelationMatiereEleveGEP", "RELATIONMATIEREMEFGEP RelationMatiereMEFGEP",
                  "RELATIONMATIEREMATIEREGEP RelationMatiereMatiereGEP",
                  "RELATIONPROFESSEURPROFESSEURGEP RelationProfesseurProfesseurGEP"}));
    // A check that cannot mend a record says so; the subjects' text is their own, the first tables have none.
    const std::string pour = "Correction impossible pour ";
    EXPECT_EQ(Textes(tables, [](const cadre::Table& t) { return t.correctionImpossible; }),
              (std::vector<std::string>{"", "", "", "", "", "", pour + "a Matiere GEP ", "", "",
                                        pour + "le responsableGEP ", pour + "le responsablesEleveGEP ", "", "",
                                        pour + "la relationCoursServiceGEP ", pour + "la relationDivisionMEFGEP ",
                                        pour + "la relationGroupeDivisionGEP ", pour + "la relationGroupeEleveGEP ",
                                        pour + "la relationMatiereEleveGEP ", pour + "la relationMatiereMEFGEP ",
                                        pour + "la relationMatiereMatiereGEP ",
                                        pour + "la relationProfesseurProfesseurGEP "}));

    // The reference checks of the links, table after table.
    std::vector<std::string> messages;
    for (const cadre::Table* t : {&TableRelationCoursServiceGEP, &TableRelationDivisionMEFGEP,
                                  &TableRelationGroupeEleveGEP, &TableRelationMatiereEleveGEP,
                                  &TableRelationMatiereMEFGEP, &TableRelationMatiereMatiereGEP, &TableResponsablesEleveGEP})
        for (const cadre::ControleReference& r : t->references)
            messages.emplace_back(r.incorrect);
    const std::string incorrect = " incorrect pour ";
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "NumeroCoursVok" + incorrect + "la relationCoursServiceGEP ",
                            "NumeroServiceGEP" + incorrect + "la relationCoursServiceGEP ",
                            "NumeroDivision" + incorrect + "la relationDivisionMEFGEP ",
                            "NumeroMEF" + incorrect + "la relationDivisionMEFGEP ",
                            "NumeroEleveGEP" + incorrect + "la relationGroupeEleveGEP ",
                            "NumeroGroupeGEP" + incorrect + "la relationGroupeEleveGEP ",
                            "NumeroEleveGEP" + incorrect + "la relationMatiereEleveGEP ",
                            "NumeroMatiereGEP" + incorrect + "la relationMatiereEleveGEP ",
                            "NumeroMatiere" + incorrect + "la relationMatiereMEFGEP ",
                            "NumeroMEF" + incorrect + "la relationMatiereMEFGEP ",
                            "NumeroMatiere" + incorrect + "la relationMatiereMatiereGEP ",
                            "NumeroMatiereGEP" + incorrect + "la relationMatiereMatiereGEP ",
                            "NumeroResponsableGEP1" + incorrect + "le responsablesEleveGEP ",
                            "NumeroResponsableGEP2" + incorrect + "le responsablesEleveGEP ",
                        }));
}

// The GEP tables and the tables of the base that name their records.
class MiroirGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    MiroirGEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableDivisionGEP, &TableGroupeGEP, &TableRelationGroupeDivisionGEP,
                              &TableSalle, &TableSalleGEP, &TableDiscipline, &TableDisciplineGEP, &TablePays,
                              &TableResponsableGEP})
    {
    }
};

uint32_t Courant(const cadre::Table& t) { return vok::test::gep::NumeroCourant(t); }

bool VerifierStructure(bool reparer)
{
    TNetXi& t = *BaseCourante()->ChercherTable(TableRelationGroupeDivisionGEP.nom);
    return t.SurVerifier(t, reparer, true);
}

TEST_F(MiroirGEPTest, ALinkToAGroupOrDivisionGoneIsReportedThenDeleted)
{
    using vok::test::gep::Division;
    using vok::test::gep::Groupe;
    struct Cas {
        bool groupeParti;
        const char* incorrect;
    };
    for (const Cas c : {Cas{false, "NumeroDivision incorrect pour la relationGroupeDivisionGEP "},
                        Cas{true, "NumeroGroupe incorrect pour la relationGroupeDivisionGEP "}}) {
        const uint32_t division = Division("3A");
        const uint32_t groupe = Groupe("G1", {division});
        ASSERT_EQ(NombreRelationsGroupeDivisionGEP(), 1u);
        const std::string numero =
            "RelationGroupeDivisionGEP : N\xC2\xB0" + std::to_string(Courant(TableRelationGroupeDivisionGEP)) + ";";
        {
            // Gone without its deletion steps, which would have taken the link with it.
            cadre::TCascadesRetirees sansEtapes(c.groupeParti ? TableGroupeGEP : TableDivisionGEP);
            ASSERT_TRUE(c.groupeParti ? SupprimerGroupeGEP(groupe, true) : SupprimerDivisionGEP(division, true));
        }
        vok::test::MessagesEnregistres boite;
        EXPECT_FALSE(VerifierStructure(false));
        EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 1u);
        EXPECT_FALSE(VerifierStructure(true));
        EXPECT_EQ(boite.Textes(), (std::vector<std::string>{c.incorrect + numero, c.incorrect + numero,
                                                            "Correction impossible pour la relationGroupeDivisionGEP " +
                                                                numero}));
        EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 0u);
        EXPECT_TRUE(VerifierStructure(true));
        // The next case on empty tables.
        cadre::Supprimer(c.groupeParti ? TableDivisionGEP : TableGroupeGEP, c.groupeParti ? division : groupe, true);
    }
}

// A room of the base is left without its GEP room (records looked at in record order), a discipline without
// its GEP discipline (sought on their index), a GEP guardian without its country: the others keep theirs.
TEST_F(MiroirGEPTest, ARecordDeletedIsWithdrawnFromTheRecordsNamingIt)
{
    struct Cas {
        const cadre::Table* table;
        bool (*creer)(const char* nom);
        const cadre::Table* lie;
        uint16_t membre;
        bool (*creerLie)(const char* nom);
        bool (*lier)(uint32_t numero);
        uint32_t aucun;
    };
    const Cas cas[] = {
        {&TableSalleGEP, [](const char* nom) { return CreerSalleGEP(nom); }, &TableSalle, offsetof(TSalle, SalleGEP),
         [](const char* nom) { return CreerSalle(nom); }, ModifierSalleGEPSalleCourante, 0},
        {&TableDisciplineGEP, [](const char* nom) { return CreerDisciplineGEP(nom); }, &TableDiscipline,
         offsetof(TDiscipline, DisciplineGEP), [](const char* nom) { return CreerDiscipline(nom); },
         ModifierDisciplineGEPDiscipline, 0},
        {&TablePays, [](const char* nom) { return CreerPays(nom, nom, nom); }, &TableResponsableGEP,
         offsetof(TResponsableGEP, Pays),
         [](const char* nom) {
             InitialiserResponsableGEP();
             FixerIdentiteResponsableGEPCourant(nom, "Anne", "1 rue");
             return AjouterResponsableGEPCourant();
         },
         ModifierPaysResponsableGEPCourant, PaysSansNom()},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(c.creer("A")) << c.table->nom;
        const uint32_t a = Courant(*c.table);
        ASSERT_TRUE(c.creer("B"));
        const uint32_t b = Courant(*c.table);
        std::vector<uint32_t> lies;
        for (const auto& [nom, numero] : {std::pair{"X", a}, std::pair{"Y", b}, std::pair{"Z", a}}) {
            ASSERT_TRUE(c.creerLie(nom)) << c.table->nom;
            ASSERT_TRUE(c.lier(numero));
            lies.push_back(Courant(*c.lie));
        }
        ASSERT_TRUE(cadre::Supprimer(*c.table, a, true));
        std::vector<uint32_t> champs;
        for (uint32_t n : lies)
            champs.push_back(cadre::SurArticle(*c.lie, n, 99u, [&](void* r) { return cadre::Lire32(r, c.membre); }));
        EXPECT_EQ(champs, (std::vector<uint32_t>{c.aucun, b, c.aucun})) << c.table->nom;
    }
}

// Bases older than 11 held one establishment: it is made before their GEP subjects, teachers and services are
// read, which take it; the later bases read them as they stand.
class AvantLectureGEPTest : public vok::test::TablesDeTest {
protected:
    AvantLectureGEPTest()
        : TablesDeTest(38, {&TableEtablissement, &TableMatiereGEP, &TableProfesseurGEP, &TableServiceGEP})
    {
    }
};

TEST_F(AvantLectureGEPTest, BasesBefore11MakeTheEstablishmentBeforeSubjectsTeachersAndServices)
{
    struct Cas {
        uint32_t majeure, mineure;
        bool avant;
    };
    for (const Cas c : {Cas{10, 9, true}, Cas{11, 0, false}, Cas{12, 0, false}}) {
        TypeVersion version{};
        version.Majeure = c.majeure;
        version.Mineure = c.mineure;
        EnteteBaseCourante() = version;
        for (const cadre::Table* t : {&TableMatiereGEP, &TableProfesseurGEP, &TableServiceGEP}) {
            RecreerToutesLesTables();
            TNetXi& x = *BaseCourante()->ChercherTable(t->nom);
            ASSERT_EQ(bool(x.SurAvantLecture), c.avant) << t->nom << " " << c.majeure;
            if (!c.avant)
                continue;
            ASSERT_EQ(EtablissementParDefaut(), 0u);
            EXPECT_TRUE(x.SurAvantLecture(x, 0));
            EXPECT_NE(EtablissementParDefaut(), 0u) << t->nom;
        }
    }
}

} // namespace test_descriptions_miroir_gep
