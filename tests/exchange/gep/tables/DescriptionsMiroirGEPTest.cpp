// The names the mirror tables are stored under and the texts their checks report, made from each table's
// label: exactly those the base files and the check reports have always held. And the check of the structure
// of divisions and groups, whose own messages come from the same label, on a link whose end is gone.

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
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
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

class StructureDivisionsGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 38;
    StructureDivisionsGEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableDivisionGEP, &TableGroupeGEP, &TableRelationGroupeDivisionGEP})
    {
    }
    static bool Verifier(bool reparer)
    {
        TNetXi& t = *BaseCourante()->ChercherTable(TableRelationGroupeDivisionGEP.nom);
        return t.SurVerifier(t, reparer, true);
    }
};

TEST_F(StructureDivisionsGEPTest, ALinkToAGroupOrDivisionGoneIsReportedThenDeleted)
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
        const std::string numero = "RelationGroupeDivisionGEP : N\xC2\xB0" +
                                   std::to_string(vok::test::gep::NumeroCourant(TableRelationGroupeDivisionGEP)) + ";";
        {
            // Gone without its deletion steps, which would have taken the link with it.
            cadre::TCascadesRetirees sansEtapes(c.groupeParti ? TableGroupeGEP : TableDivisionGEP);
            ASSERT_TRUE(c.groupeParti ? SupprimerGroupeGEP(groupe, true) : SupprimerDivisionGEP(division, true));
        }
        vok::test::MessagesEnregistres boite;
        EXPECT_FALSE(Verifier(false));
        EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 1u);
        EXPECT_FALSE(Verifier(true));
        EXPECT_EQ(boite.Textes(), (std::vector<std::string>{c.incorrect + numero, c.incorrect + numero,
                                                            "Correction impossible pour la relationGroupeDivisionGEP " +
                                                                numero}));
        EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 0u);
        EXPECT_TRUE(Verifier(true));
        // The next case on empty tables.
        cadre::Supprimer(c.groupeParti ? TableDivisionGEP : TableGroupeGEP, c.groupeParti ? division : groupe, true);
    }
}

} // namespace test_descriptions_miroir_gep
