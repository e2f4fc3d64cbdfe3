/*
 * Checks the number of students of a class, a part or a group, and from it whether the rooms of a
 * course are too small. The first fixture makes student records with memberships and reads the
 * counts after a rebuild, since a new membership does not change them by itself. The second one
 * does without students: it types the numbers of classes and parts and compares their sum in a
 * period with the capacity of the rooms. Both lean on the current record of a table: a creation or
 * a search leaves its record current, and calls ending in "Courante" or "Courant" then work on
 * that one.
 */
#include <gtest/gtest.h>

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/Fusion.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <functional>
#include <string>

namespace test_effectifs_calcules {

class EffectifsCalculesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    EffectifsCalculesTest()
        : TablesDeTest(Slot, {&TableEleve, &TableRelationRessourceEleve, &TableClasse, &TablePartition,
                              &TablePartieDeClasse, &groupes::TableGroupe})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        CreerPartiesDeClasseParDefaut();
    }
    // The number is read while the new student is still current, before the membership is created.
    // A refused student and a refused membership both give 0, so one ASSERT_NE covers the two
    // steps. The genre tells which table the resource number belongs to: 2 for a class, 3 for a
    // part.
    static uint32_t Eleve(const std::string& nom, uint32_t ressource, uint8_t genre)
    {
        InitialiserArticleEleve();
        // 26 is the width of the field in bytes: a length byte and up to 25 characters.
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        if (!AjouterEleveCourant())
            return 0;
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        return CreerRelationRessourceEleve(ressource, e, genre) ? e : 0;
    }
    static uint32_t Classe(std::string_view nom)
    {
        return CreerClasse(nom) ? XiNumeroCourant(cadre::Handle(TableClasse)) : 0;
    }
};

TEST_F(EffectifsCalculesTest, TypedNumbersWinAndGroupsSumTheirComponents)
{
    const uint32_t a = Classe("3A"), b = Classe("3B");
    ASSERT_TRUE(CreerPartition("P", a, 0));
    // The part is tied to the partition that is current, so P has to be created just before it.
    ASSERT_TRUE(CreerPartieDeClasse("G1", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t p = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(groupes::CreerGroupe("GR"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, a, 2));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, b, 2));
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(Eleve("A" + std::to_string(i), a, 2), 0u);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(Eleve("B" + std::to_string(i), b, 2), 0u);
    // The literal 1 relies on the first student added, A0, getting record number 1. A0 stays in
    // class a and enters G1 as well.
    ASSERT_TRUE(CreerRelationRessourceEleve(p, 1, 3));

    // Without student management the classes count nothing.
    TInstallationCrochet gestion(InfosBase().GestionEleves, false);
    // Five students exist already, so the zeros below come from the setting and not from an empty
    // base.
    ReconstruireEffectifsCalcules();
    EXPECT_EQ(EffectifRessource(2, a), 0u);
    EXPECT_EQ(EffectifRessource(1, g), 0u);

    InfosBase().GestionEleves = true;
    // The step after loading and the merge's hook rebuild.
    ASSERT_TRUE(EtapeApresChargementInstallee(EtapeApresChargement::EffectifsCalcules));
    // Tested before the call, so that a hook nobody installed fails here as a plain assertion.
    ASSERT_TRUE(CrochetsDeLaFusion().ReconstruireEffectifsCalcules);
    CrochetsDeLaFusion().ReconstruireEffectifsCalcules();
    struct Cas {
        uint8_t genre;
        uint32_t ressource, effectif;
    };
    // Class a holds A0 and A1, class b three students and the part A0 alone; the group has the two
    // classes as components, so 2 + 3 = 5. Genres 4 and 5 have no count, and class 999 does not
    // exist: these give 0 and no failure.
    for (Cas k : {Cas{2, a, 2}, Cas{2, b, 3}, Cas{3, p, 1}, Cas{1, g, 5}, Cas{4, 1, 0}, Cas{5, 1, 0}, Cas{2, 999, 0}})
        EXPECT_EQ(EffectifRessource(k.genre, k.ressource), k.effectif) << int(k.genre) << " " << k.ressource;
    EXPECT_EQ(TexteEffectifRessource(1, g), "5");

    // A typed number wins, in the group's sum too; a group's own number wins over the sum.
    ASSERT_TRUE(cadre::Chercher(TableClasse, a));
    // Acts on the class made current by the search above. The typed 28 shows at once in
    // EffectifRessource, while the computed 2 is kept beside it.
    ASSERT_TRUE(ModifierEffectifClasseCourante(28));
    EXPECT_EQ(EffectifRessource(2, a), 28u);
    EXPECT_EQ(EffectifCalculeDe(2, a), 2u);
    // The group's sum is computed by the rebuild, which takes the typed number where there is one:
    // 28 for a and the counted 3 for b make 31.
    ReconstruireEffectifsCalcules();
    EXPECT_EQ(EffectifRessource(1, g), 31u);
    ASSERT_TRUE(cadre::Chercher(groupes::TableGroupe, g));
    ASSERT_TRUE(groupes::ModifierEffectifGroupeCourant(7));
    EXPECT_EQ(EffectifRessourceCourante(1), 7u);
    EXPECT_EQ(EffectifCalcule(1), 31u);

    // A membership added without a rebuild leaves the old number.
    ASSERT_NE(Eleve("B9", b, 2), 0u);
    EXPECT_EQ(EffectifRessource(2, b), 3u);
    ReconstruireEffectifsCalcules();
    EXPECT_EQ(EffectifRessource(2, b), 4u);
}

// ---- Courses ------------------------------------------------------------------------------------

using S = TypeDomaineHebdomadaire;

// Works with typed numbers only, so no student is created and no rebuild is needed before a count
// is read.
class EffectifsDesCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 33;
    EffectifsDesCoursTest() : TablesDeTest(Slot, {}) {}

    static uint32_t Classe(const std::string& nom, int32_t effectif)
    {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierEffectifClasseCourante(effectif));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Salle(const std::string& nom, int32_t capacite)
    {
        EXPECT_TRUE(CreerSalle(nom));
        EXPECT_TRUE(ModifierCapaciteSalleCourante(capacite));
        return XiNumeroCourant(cadre::Handle(TableSalle));
    }
    // A course over the year without a calendar of its own (the periods of the base).
    static uint32_t CoursSansCalendrier()
    {
        // Serves only to supply the default Ponderation; the record that is stored is the one
        // CreerCours makes.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        EXPECT_TRUE(FixerDomainePotentielCoursCourant(S::Toutes()));
        auto* h = cadre::Article<TCours>(TableCours);
        // Written into the current course after its creation and stored by XiModifier. With 0 the
        // course belongs to no calendar, which is what both tests rest on.
        h->Calendrier = 0;
        EXPECT_TRUE(XiModifier(h));
        return CoursCourant();
    }
    // Walks the periods in the order of index 0 and returns on the first match, which leaves that
    // period current for the calls that follow. It returns void because ASSERT_TRUE and FAIL need
    // it; they end this helper, not the test that called it.
    static void Periode(const std::string& libelle)
    {
        TPeriode* p = HandlePeriodes();
        ASSERT_TRUE(XiPremier(p, 0));
        do {
            if (LibellePeriodeCourante() == libelle)
                return;
        } while (XiSuivant(p, 0));
        FAIL() << libelle;
    }
};

TEST_F(EffectifsDesCoursTest, TheRoomsOfACourseAreTooSmallInThePeriodsWhereItsClassesOutnumberThem)
{
    // The school year is fixed to weeks 1 to 44, which the two periods below cover without gap or
    // overlap.
    TInstallationCrochet annee(CrochetsDesCours().SemainesAnneeScolaire,
                               std::function<S()>([] { return S::DeA(1, 44); }));
    ASSERT_TRUE(CreerPeriode("P1", S::DeA(1, 17), 0));
    ASSERT_TRUE(CreerPeriode("P2", S::DeA(18, 44), 0));
    const uint32_t cours = CoursSansCalendrier();

    // 20 and 25 in the first period; the second class leaves before the second period, where a part of
    // 10 joins.
    const uint32_t a = Classe("3A", 20), b = Classe("3B", 25);
    ASSERT_TRUE(CreerPartition("P", a, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", a, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(10));
    const uint32_t p = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, a, 2, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, b, 2, S::DeA(1, 17)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, p, 3, S::DeA(18, 44)));
    const uint32_t salle = Salle("S40", 40);
    ASSERT_TRUE(AjouterRessourceAuCours(cours, salle, 4, S::Toutes()));

    ASSERT_TRUE(ChercherCours(cours));
    Periode("P1");
    // In P1 both classes attend: 20 + 25 = 45 for 40 seats. In P2 class b is gone and the part
    // adds its 10 to the 20 of its class: 30.
    EXPECT_EQ(EffectifCoursCourant(), 45u);
    EXPECT_EQ(CapaciteSallesCoursCourant(), 40);
    Periode("P2");
    EXPECT_EQ(EffectifCoursCourant(), 30u);

    // P2, the smaller period, is made current on purpose: a maximum of 45 can then only come from
    // a walk over the periods, not from the current one.
    Periode("P2");
    EXPECT_EQ(EffectifMaximalCoursCourant(S::Toutes()), 45u);
    EXPECT_EQ(EffectifMaximalCoursCourant(S::DeA(18, 44)), 30u);
    EXPECT_EQ(LibellePeriodeCourante(), "P2"); // the walk puts the period back
    EXPECT_TRUE(SallesTropPetitesPourCoursCourant(S::Toutes()));
    EXPECT_FALSE(SallesTropPetitesPourCoursCourant(S::DeA(18, 44)));

    // A second room without capacity lifts the limit.
    ASSERT_TRUE(AjouterRessourceAuCours(cours, Salle("Cour", 0), 4, S::Toutes()));
    ASSERT_TRUE(ChercherCours(cours));
    // P1 is the period where 45 students exceeded the 40 seats, so the answer below changes
    // through the new room alone.
    Periode("P1");
    EXPECT_EQ(CapaciteSallesCoursCourant(), CapaciteInfinie);
    EXPECT_FALSE(SallesTropPetitesPourCoursCourant(S::Toutes()));
}

// A course without a calendar is looked at over the full year, though another calendar has periods of its own.
TEST_F(EffectifsDesCoursTest, ACourseWithoutCalendarIsLookedAtOverTheYearWhileAnotherCalendarHasPeriods)
{
    ASSERT_TRUE(CreerCalendrier("Trimestres", 0, 1));
    const uint32_t trimestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    ASSERT_TRUE(CreerRelationsParDefautDuCalendrier(trimestres));
    // The last argument ties the period to the calendar. The course made below carries calendar 0,
    // so T1 and T2 are not its periods, and its 28 students still have to be found and compared
    // with 20 seats.
    ASSERT_TRUE(CreerPeriode("T1", S::DeA(1, 20), trimestres));
    ASSERT_TRUE(CreerPeriode("T2", S::DeA(21, 52), trimestres));
    const uint32_t cours = CoursSansCalendrier();
    ASSERT_TRUE(AjouterRessourceAuCours(cours, Classe("4A", 28), 2, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, Salle("S20", 20), 4, S::Toutes()));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(EffectifMaximalCoursCourant(S::Toutes()), 28u);
    EXPECT_TRUE(SallesTropPetitesPourCoursCourant(S::Toutes()));
}

} // namespace test_effectifs_calcules
