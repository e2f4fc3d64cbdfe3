/*
 * Builds the table of needs and means by discipline from a small base and checks its rows, its
 * totals and the change of one discipline's HSA. The fixture creates three disciplines and three
 * forecast classes whose service hours are the needs; each test then adds the teachers,
 * restitution or HSA it wants before calling ConstruireTRMD. Setters act on the current record, so
 * a record is created or searched just before it is changed. Expected values are written in hours
 * and multiplied by Heure.
 */
#include "forecast/displays/TableTRMD.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace test_table_trmd {

// Durations are fractions of a day: 18 hours are 18 × 1/24 = 0.75.
constexpr double Heure = 1.0 / 24;

// Three disciplines: MATHS with structures and teachers, LETTRES with teachers only, HG with structures only.
class TableTRMDTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    vok::test::MessagesEnregistres boite;
    TableTRMDTest()
        : TablesDeTest(Slot, {&TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableDiscipline,
                              &TableClassePrev, &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableMatiere, &TableProfesseur, &TableStatut})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        maths = Discipline("MATHS");
        lettres = Discipline("LETTRES");
        hg = Discipline("HG");
        ASSERT_TRUE(CreerMatiere("M1", "M1"));
        // Service uses this subject for every class, so it must be set before the three calls
        // below.
        matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        // The needs come to 2 + 2 = 4 hours for MATHS and 3 for HG; LETTRES has none.
        Service("6A", maths, 2);
        Service("6B", maths, 2);
        Service("6C", hg, 3);
    }
    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDiscipline(nom)) << nom;
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    // A forecast class with one whole-class service of the discipline: one class structure of those hours.
    void Service(const char* classe, uint32_t discipline, double heures)
    {
        ASSERT_TRUE(CreerClassePrev(classe));
        // The service is attached to the class just created, which is current, and the two setters
        // below act on the service just added.
        ASSERT_TRUE(AjouterServiceClassePrev(0, ClassePrevCourante(), matiere, 0));
        ASSERT_TRUE(ModifierDisciplineServiceClassePrev(discipline));
        ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(heures * Heure));
    }
    // The setters act on the teacher just created. The checks are EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    static uint32_t Professeur(const char* nom, uint32_t discipline, uint32_t statut, double quotite,
                               uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        EXPECT_TRUE(ModifierDisciplineProfesseurCourant(discipline));
        EXPECT_TRUE(ModifierStatutProfesseurCourant(statut));
        EXPECT_TRUE(ModifierQuotiteProfesseurCourant(quotite * Heure));
        if (occurrences != 1)
            EXPECT_TRUE(ModifierNombreDOccurencesProfesseurCourant(occurrences));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    // Returns a pointer into t.Lignes, or null when the discipline has no row. The table must
    // outlive the pointer, so the tests keep it in a variable.
    static const TLigneTRMD* Ligne(const TTableTRMD& t, uint32_t discipline)
    {
        for (const TLigneTRMD& l : t.Lignes)
            if (l.Discipline == discipline)
                return &l;
        return nullptr;
    }
    uint32_t maths = 0, lettres = 0, hg = 0, matiere = 0;
};

TEST_F(TableTRMDTest, NeedsAndMeansOfThreeDisciplines)
{
    Professeur("DEF", maths, StatutDefinitifParDefaut(), 18);
    Professeur("PROV", maths, StatutProvisoireParDefaut(), 9);
    Professeur("MULTI", maths, StatutDefinitifParDefaut(), 18, 3); // a group of teachers brings nothing
    Professeur("LET", lettres, StatutDefinitifParDefaut(), 15);
    // Restitution and HSA are set on the current discipline, hence a search before each setter.
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, hg));
    ASSERT_TRUE(ModifierRestitutionMoyensDiscipline(2 * Heure));
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, maths));
    ASSERT_TRUE(ModifierHSADiscipline(1 * Heure));

    const TTableTRMD t = ConstruireTRMD(ModeCalculStructurePrev::ClassesPrev);
    // Teachers or structures alone are enough for a row: LETTRES has no hours of need and HG has
    // no teacher.
    ASSERT_EQ(t.Lignes.size(), 3u);
    // In discipline order by name: HG, LETTRES, MATHS.
    EXPECT_EQ(t.Lignes[0].Discipline, hg);
    EXPECT_EQ(t.Lignes[2].Discipline, maths);
    EXPECT_LT(t.Lignes[0].PositionDiscipline, t.Lignes[1].PositionDiscipline);

    struct Attendu {
        uint32_t discipline;
        double ponderees, definitives, provisoires, restitution;
        // The trailing underscore separates the number of provisional teachers from their hours,
        // provisoires, in the line above.
        size_t definitifs, provisoires_;
    };
    // MATHS expects one definitive teacher although two were created with that status: MULTI, with
    // 3 occurrences, appears neither in the hours nor in the list.
    for (const Attendu& a : {Attendu{maths, 4, 18, 9, 0, 1, 1}, Attendu{lettres, 0, 15, 0, 0, 1, 0},
                             Attendu{hg, 3, 0, 0, 2, 0, 0}}) {
        const TLigneTRMD* l = Ligne(t, a.discipline);
        ASSERT_NE(l, nullptr) << NomDeDiscipline(a.discipline);
        // The tolerance is in days: 1e-9 of a day is less than a tenth of a millisecond, enough to
        // absorb rounding of the 1/24 fractions.
        EXPECT_NEAR(l->HeuresPonderees, a.ponderees * Heure, 1e-9) << NomDeDiscipline(a.discipline);
        EXPECT_NEAR(l->BesoinEtablissement, a.ponderees * Heure, 1e-9);
        EXPECT_NEAR(l->HeuresDefinitives, a.definitives * Heure, 1e-9) << NomDeDiscipline(a.discipline);
        EXPECT_NEAR(l->HeuresProvisoires, a.provisoires * Heure, 1e-9);
        EXPECT_NEAR(l->Restitution, a.restitution * Heure, 1e-9);
        EXPECT_EQ(l->ProfesseursDefinitifs.size(), a.definitifs) << NomDeDiscipline(a.discipline);
        EXPECT_EQ(l->ProfesseursProvisoires.size(), a.provisoires_);
    }
    // Column "10" of HG: no provisional hours, the restitution after the dash.
    EXPECT_EQ(TexteProvisoiresLigneTRMD(*Ligne(t, hg)), " - 2h00");
    EXPECT_EQ(TexteProvisoiresLigneTRMD(*Ligne(t, maths)), "9h00");
    // The means of MATHS are 18 + 9 of service and 1 of HSA, 28 hours.
    EXPECT_NEAR(TotalMoyensLigneTRMD(*Ligne(t, maths)), 28 * Heure, 1e-9);
    // Restitution is subtracted, so a discipline without teachers or HSA has negative means: 0 - 2
    // = -2 hours.
    EXPECT_NEAR(TotalMoyensLigneTRMD(*Ligne(t, hg)), -2 * Heure, 1e-9);

    const TTotauxTRMD& s = t.Totaux;
    EXPECT_NEAR(s.HeuresPonderees, 7 * Heure, 1e-9);
    EXPECT_NEAR(s.BesoinEtablissement, 7 * Heure, 1e-9);
    EXPECT_NEAR(s.HSA, 1 * Heure, 1e-9);
    // 18 hours of DEF and 15 of LET.
    EXPECT_NEAR(s.HeuresDefinitives, 33 * Heure, 1e-9);
    EXPECT_NEAR(s.HeuresProvisoires, 9 * Heure, 1e-9);
    // 9 provisional hours less the 2 of restitution, taken over all the disciplines together
    // although they belong to MATHS and HG.
    EXPECT_NEAR(s.ProvisoiresMoinsRestitution, 7 * Heure, 1e-9);
    EXPECT_EQ(s.NombreDefinitifs, 2u);
    EXPECT_EQ(s.NombreProvisoires, 1u);
    // 18 + 9 + 15 of service, 1 of HSA, less 2 of restitution.
    EXPECT_NEAR(s.MoyensTotaux, 41 * Heure, 1e-9);
}

TEST_F(TableTRMDTest, ATeacherWithoutStatusRecordCountsInBothListsAndOnceInTheMeans)
{
    Professeur("SANSSTATUT", lettres, StatutDefinitifParDefaut(), 10);
    // A base read with a status the table no longer holds: the setter refuses such a status, so it is written
    // into the record itself.
    cadre::Article<TProfesseur>(TableProfesseur)->Statut = 99999;
    // Stores the record with its altered status before the table is built from it.
    ASSERT_TRUE(XiModifier(cadre::Handle(TableProfesseur)));
    ASSERT_FALSE(StatutExiste(99999));
    const TTableTRMD t = ConstruireTRMD(ModeCalculStructurePrev::ClassesPrev);
    const TLigneTRMD* l = Ligne(t, lettres);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->ProfesseursDefinitifs.size(), 1u);
    EXPECT_EQ(l->ProfesseursProvisoires.size(), 1u);
    EXPECT_NEAR(l->HeuresDefinitives, 10 * Heure, 1e-9);
    EXPECT_NEAR(l->HeuresProvisoires, 10 * Heure, 1e-9);
    // The 10 hours stand in both columns of the row, so adding up the columns would give 20; the
    // total means count the teacher once.
    EXPECT_NEAR(t.Totaux.MoyensTotaux, 10 * Heure, 1e-9);
}

TEST_F(TableTRMDTest, ANewHSAMovesTheTotalsAndIsStored)
{
    TTableTRMD t = ConstruireTRMD(ModeCalculStructurePrev::ClassesPrev);
    // A constant copy of the row, taken before any change. Its total still follows the new HSA
    // below, so TotalMoyensLigneTRMD takes the HSA from the discipline's record and not from the
    // row.
    const TLigneTRMD l = *Ligne(t, maths);
    ASSERT_TRUE(ModifierHSALigneTRMD(t, l, 3 * Heure));
    EXPECT_NEAR(HSADeDiscipline(maths), 3 * Heure, 1e-9);
    EXPECT_NEAR(t.Totaux.HSA, 3 * Heure, 1e-9);
    EXPECT_NEAR(t.Totaux.MoyensTotaux, 3 * Heure, 1e-9);
    EXPECT_NEAR(TotalMoyensLigneTRMD(l), 3 * Heure, 1e-9);
    // The new value replaces the old one in the totals: going from 3 to 1 hour gives 1, not 4.
    ASSERT_TRUE(ModifierHSALigneTRMD(t, l, 1 * Heure));
    EXPECT_NEAR(t.Totaux.HSA, 1 * Heure, 1e-9);
    // A negative HSA is refused.
    EXPECT_FALSE(ModifierHSALigneTRMD(t, l, -Heure));
    // The same table built again agrees with the totals kept up to date.
    EXPECT_NEAR(ConstruireTRMD(ModeCalculStructurePrev::ClassesPrev).Totaux.HSA, t.Totaux.HSA, 1e-9);
}

TEST_F(TableTRMDTest, AnEmptyBaseGivesNoRowsAndZeroTotals)
{
    // The fixture's three classes and their services exist here too, but the MEF mode takes no
    // hours from them, and without teachers no discipline gets a row.
    const TTableTRMD t = ConstruireTRMD(ModeCalculStructurePrev::MEF);
    EXPECT_TRUE(t.Lignes.empty());
    EXPECT_EQ(t.Totaux.BesoinEtablissement, 0);
    EXPECT_EQ(t.Totaux.MoyensTotaux, 0);
}

} // namespace test_table_trmd
