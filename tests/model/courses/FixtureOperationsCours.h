/*
 * Prepares a year of 52 weeks in one test base and creates the records that tests on courses need.
 * The helpers write through the current record of each table and most return the new record's
 * number, so a test keeps numbers and reads a record again when it needs it. SetUp has to run
 * first, because the helpers rely on the tables and on the weeks it fills in.
 */
#pragma once

// A base with courses, teachers, rooms, classes and their relations, for the tests of the operations
// on courses, under the hooks of the start-up; a test answers for a hook through Installer.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <memory>
#include <string>
#include <vector>

namespace vok::test {

using S = TypeDomaineHebdomadaire;
inline S Semaines(int32_t premiere, int32_t derniere) { return S::DeA(premiere, derniere); }

// The helpers that return a value use EXPECT, since a failing ASSERT returns without one and needs
// a void function. In Placer and Famille a failing ASSERT leaves only the helper, and the test
// goes on.
class FixtureOperationsCours : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 35;
    FixtureOperationsCours() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.SemainesAnnee = S::Toutes();
        infos.SemainesQ1 = S::Vide();
        infos.SemainesQ2 = S::Vide();
        // Odd weeks go to SemainesQ1 and even ones to SemainesQ2, so week 1 is in Q1, week 2 in
        // Q2, and no week is in both.
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        infos.SemainesFeriees = S::Vide();
        // A year of 52 weeks from Monday 3 September 2029.
        infos.DateDebutAnnee = 47364;
        // The last day is included: 52 x 7 = 364 days, so the end is 363 days after the start, a
        // Sunday.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        // Takes no argument and so works from the settings above, which must be complete before
        // the call.
        CalculerSemainesAnneeScolaire();
        PositionCopieFixee() = false;
    }
    void TearDown() override
    {
        // The flag outlives a test, so it is cleared here as well as in SetUp to keep it from
        // reaching tests that use another fixture.
        PositionCopieFixee() = false;
        TablesDeTest::TearDown();
    }

    static uint32_t Cours(const S& potentiel, uint8_t periode = PeriodeCours::SemaineAB,
                          uint8_t parente = ParenteCours::Simple, uint8_t statut = StatutCours::Enseignement)
    {
        // Serves only to obtain the default Ponderation that CreerCours asks for; the record
        // itself is created by CreerCours and completed below.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = potentiel;
        t->Periode = periode;
        t->Parente = parente;
        t->Duree = 2;
        t->Place = NONPLACE();
        t->Etat = EtatCours::NonPlace;
        EXPECT_TRUE(XiModifier(t));
        return CoursCourant();
    }
    // The course placed at the place over the weeks.
    static void Placer(uint32_t cours, uint32_t place, const S& placees, uint8_t etat = EtatCours::Pose)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Etat = etat;
        t->Place = place;
        t->DomaineCours = placees;
        ASSERT_TRUE(XiModifier(t));
    }
    // Links the two courses and then marks both records, because the relation alone does not set
    // Parente or CoursPere here. The son is current on return.
    static void Famille(uint32_t pere, uint32_t fils)
    {
        ASSERT_TRUE(AjouterRelationCours(pere, fils));
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, pere));
        c->Parente = ParenteCours::Pere;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_TRUE(XiLireArticle(c, fils));
        c->Parente = ParenteCours::Fils;
        c->CoursPere = pere;
        ASSERT_TRUE(XiModifier(c));
    }
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Salle(const std::string& nom, uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerSalle(nom));
        auto* s = cadre::Article<TSalle>(TableSalle);
        // The record just created is still current, so it is completed in place without being read
        // again.
        s->NombreDOccurences = occurrences;
        EXPECT_TRUE(XiModifier(s));
        return XiNumeroCourant(s);
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Partie(const std::string& nom, uint32_t classe)
    {
        // Each part gets a partition of its own, named after it: 6A1 goes into P6A1. Two parts of
        // one class made here therefore belong to different partitions.
        EXPECT_TRUE(CreerPartition("P" + nom, classe, 0));
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    static uint32_t Relation(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines = S::Toutes())
    {
        EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, semaines));
        return RelationCourante();
    }
    static S SemainesRelation(uint32_t relation)
    {
        S s;
        DomaineRelationDeRelation(relation, s);
        return s;
    }
    // Returns a reference to the shared current record, not a copy. The next read of a course
    // replaces its content, so take the needed value before calling again.
    static const TCours& Lu(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        return *c;
    }

};

} // namespace vok::test
