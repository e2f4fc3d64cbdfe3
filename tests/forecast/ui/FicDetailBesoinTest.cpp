/*
 * Drives the window that details a discipline's needs and the teachers who cover them, in its
 * three modes, over a small base of two classes. Set-up gives each class a 4 hour maths service,
 * from which the needs tree gets its structures, and the teachers are added by the test that lists
 * them. Edits go through the window's methods and are then checked both in its cells and in the
 * tables. A recording message box answers yes to confirmations, so no test waits for a user.
 */
#include "forecast/ui/FicDetailBesoin.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "framework/base/AfficherMessage.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace test_fic_detail_besoin {

// One hour as a fraction of a day, the unit of stored durations: 33 hours is 33 / 24 = 1.375.
constexpr double Heure = 1.0 / 24;

class FicDetailBesoinTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    // Its answer Oui lets the confirmed changes and deletions go ahead, and Recus keeps the
    // messages for checking.
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    FicDetailBesoinTest()
        : TablesDeTest(Slot, {&TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableDiscipline,
                              &TableClassePrev, &TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableMatiere, &TableProfesseur, &TableStatut})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        enMinutes = SaisieDureesEnMinutes();
        // Durations must be written as decimal hours here, since the tests compare texts such as
        // "8,00". The previous setting is kept first and put back in TearDown.
        ModifierSaisieDureesEnMinutes(false);
        ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
        maths = Discipline("MATHS");
        lettres = Discipline("LETTRES");
        ASSERT_TRUE(CreerMatiere("M1", "Maths"));
        matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        for (const char* classe : {"6A", "6B"}) {
            ASSERT_TRUE(CreerClassePrev(classe));
            ASSERT_TRUE(AjouterServiceClassePrev(0, ClassePrevCourante(), matiere, 0));
            // This call and the next act on the service just added, which must remain the current
            // one. Each class therefore ends up with 4 hours of maths.
            ASSERT_TRUE(ModifierDisciplineServiceClassePrev(maths));
            ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(4 * Heure));
        }
    }
    void TearDown() override
    {
        fiche.reset();
        ModifierSaisieDureesEnMinutes(enMinutes);
        TablesDeTest::TearDown();
    }
    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDiscipline(nom));
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    // The service is given in hours. Discipline, status and service are set one after the other on
    // the teacher just created, so no call in between may move the current record.
    static uint32_t Professeur(const char* nom, uint32_t discipline, uint32_t statut, double service)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        EXPECT_TRUE(ModifierDisciplineProfesseurCourant(discipline));
        EXPECT_TRUE(ModifierStatutProfesseurCourant(statut));
        EXPECT_TRUE(ModifierQuotiteProfesseurCourant(service * Heure));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    void Ouvrir(ModeDetailBesoin mode, uint32_t discipline)
    {
        // On a second call the new window is built before the old one is destroyed, since the
        // assignment releases the old one last. Pointers or line numbers taken from the old window
        // must not be used afterwards.
        fiche = std::make_unique<TFicheDetailBesoin>(discipline, mode, ModeCalculStructure());
        fiche->show();
        QApplication::processEvents();
    }
    // The selection numbers the lines from 1.
    static int32_t Grille(size_t ligne) { return int32_t(ligne) + 1; }
    void Selectionner(std::initializer_list<size_t> lignes)
    {
        fiche->ListeDetail->ViderSelection();
        for (size_t l : lignes)
            fiche->ListeDetail->SelectionnerLigne(uint32_t(Grille(l)));
    }

    uint32_t maths = 0, lettres = 0, matiere = 0;
    bool enMinutes = true;
    std::unique_ptr<TFicheDetailBesoin> fiche;
};

// The tree of the needs: a level, its subject summing both classes' structures, the structures shown and hidden
// by the subject line; the discipline change only on one structure line, and a structure moved leaves the tree.
TEST_F(FicDetailBesoinTest, TheNeedsTreeExpandsAndAStructureMovesToAnotherDiscipline)
{
    Ouvrir(ModeDetailBesoin::Besoins, maths);
    EXPECT_EQ(fiche->Caption().toStdString(), "Besoins de la discipline MATHS ");
    ASSERT_EQ(fiche->NombreLignes(), 2u);
    EXPECT_EQ(fiche->TexteCellule("2", 1), "2 classes");
    EXPECT_EQ(fiche->TexteCellule("1", 1), "Maths");
    // The subject adds up its structures: 4 hours for 6A and 4 for 6B.
    EXPECT_EQ(fiche->TexteCellule("3", 1), "8,00");
    EXPECT_FALSE(fiche->BasculerDetailMatiere(0));
    ASSERT_TRUE(fiche->BasculerDetailMatiere(1));
    ASSERT_EQ(fiche->NombreLignes(), 4u);
    EXPECT_EQ(fiche->TexteCellule("2", 2), "6A");
    EXPECT_EQ(fiche->TexteCellule("2", 3), "6B");
    EXPECT_FALSE(fiche->BasculerDetailMatiere(2));

    // The button: disabled without selection, on a level or subject line and with two rows.
    for (const auto& [lignes, actif] : std::vector<std::pair<std::vector<size_t>, bool>>{
             {{}, false}, {{0}, false}, {{1}, false}, {{2, 3}, false}, {{3}, true}}) {
        fiche->ListeDetail->ViderSelection();
        for (size_t l : lignes)
            fiche->ListeDetail->SelectionnerLigne(uint32_t(Grille(l)));
        EXPECT_EQ(fiche->ModificationDisciplinePossible(), actif) << lignes.size();
    }
    // 6B's structure moves to LETTRES after the confirmation.
    Selectionner({3});
    // Lowered first, so that finding it true afterwards proves the move itself marked the base as
    // modified.
    const vok::test::GardeValeur<bool> modifiee(ToutesBasesModifiees, false);
    ASSERT_TRUE(fiche->ChangerDisciplineSelection(lettres));
    EXPECT_TRUE(ToutesBasesModifiees);
    EXPECT_EQ(fiche->TexteCellule("2", 1), "1 classe");
    // Built apart from the window to look at the receiving discipline: one level line and one
    // subject line for 6B's 4 hours.
    TDetailBesoin autre;
    autre.Construire(lettres, ModeCalculStructure());
    EXPECT_EQ(autre.NombreLignesVisibles(), 2u);
    // The same discipline again changes nothing.
    fiche->BasculerDetailMatiere(1);
    Selectionner({2});
    EXPECT_FALSE(fiche->ChangerDisciplineSelection(maths));
}

// The definitive and provisional teachers of a discipline with their totals; in mode 2 a teacher created and
// deleted here, a name taken refused, the restitution stored; nothing of it in consultation.
TEST_F(FicDetailBesoinTest, TheContributionsListTheirTeachersAndModeTwoCreatesAndDeletes)
{
    Professeur("DUPONT", maths, StatutDefinitifParDefaut(), 18);
    Professeur("ARNAUD", maths, StatutDefinitifParDefaut(), 15);
    Professeur("PROV", maths, StatutProvisoireParDefaut(), 9);
    Professeur("AUTRE", lettres, StatutDefinitifParDefaut(), 18);
    Ouvrir(ModeDetailBesoin::ApportsDefinitifs, maths);
    ASSERT_EQ(fiche->NombreLignes(), 2u);
    // ARNAUD was created second but comes first, so the lines do not follow the order of creation.
    // PROV has another status and AUTRE another discipline, which leaves two lines.
    EXPECT_EQ(fiche->TexteCellule("1", 0), NomCompletProfesseur(fiche->ProfesseurDeLigne(0), 3));
    EXPECT_NE(fiche->TexteCellule("1", 0).find("ARNAUD"), std::string::npos);
    EXPECT_EQ(fiche->TexteCellule("4", 0), "15,00");
    EXPECT_EQ(fiche->TexteCellule("5", 1), "18,00");
    // 18 + 15 = 33 hours. No discharge is set, so the hours brought equal the service. The
    // tolerance allows for adding fractions of a day.
    EXPECT_NEAR(fiche->Apports().Service, 33 * Heure, 1e-9);
    EXPECT_NEAR(fiche->Apports().Apport, 33 * Heure, 1e-9);
    EXPECT_TRUE(fiche->ListeTotalDetail->isVisibleTo(fiche.get()));
    EXPECT_FALSE(fiche->BtnModifierDiscipline->isVisibleTo(fiche.get()));
    // The service typed for a teacher.
    ASSERT_TRUE(fiche->ModifierServiceProfesseur(0, 12 * Heure));
    EXPECT_EQ(fiche->TexteCellule("4", 0), "12,00");
    // A discharge above the service leaves the hours brought empty.
    EXPECT_EQ(TexteApportProfesseur(2 * Heure, 3 * Heure), "");
    // Equal values give a written zero; only a negative difference, such as 2 - 3, is left blank.
    EXPECT_EQ(TexteApportProfesseur(3 * Heure, 3 * Heure), "0,00");

    Ouvrir(ModeDetailBesoin::ApportsProvisoires, maths);
    ASSERT_EQ(fiche->NombreLignes(), 1u);
    EXPECT_FALSE(fiche->ListeTotalDetail->isVisibleTo(fiche.get()));
    ASSERT_TRUE(fiche->CreerProfesseurProvisoire("NOUVEAU"));
    ASSERT_EQ(fiche->NombreLignes(), 2u);
    ASSERT_TRUE(ChercherProfesseurSansPrenom("NOUVEAU"));
    // Kept so the teacher can be found again by record number, whatever line the list puts it on.
    const uint32_t cree = XiNumeroCourant(cadre::Handle(TableProfesseur));
    const TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    const uint32_t discipline = p->Discipline, statut = p->Statut;
    EXPECT_EQ(discipline, maths);
    EXPECT_EQ(statut, StatutProvisoireParDefaut());
    EXPECT_EQ(p->EstExtrait, 1);
    // Drops earlier messages so that the count of one below concerns the refusal alone.
    boite.Effacer();
    // DUPONT is a definitive teacher and not in this list, so the name is checked against the
    // whole table and not just the lines shown.
    EXPECT_FALSE(fiche->CreerProfesseurProvisoire("DUPONT"));
    ASSERT_EQ(boite.Recus.size(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, "Ce nom est déjà celui d'un professeur de la base.");
    EXPECT_EQ(fiche->NombreLignes(), 2u);
    ASSERT_TRUE(fiche->ModifierRestitution(2 * Heure));
    EXPECT_NEAR(RestitutionMoyensDiscipline(maths), 2 * Heure, 1e-9);
    // Deleting asks first (answered yes here).
    const size_t nouveau = fiche->ProfesseurDeLigne(0) == cree ? 0 : 1;
    ASSERT_TRUE(fiche->SupprimerProfesseurDeLigne(nouveau));
    EXPECT_EQ(fiche->NombreLignes(), 1u);
    EXPECT_FALSE(ChercherProfesseurSansPrenom("NOUVEAU"));

    // A read-only base: every edit refused.
    const vok::test::GardeValeur<uint8_t> mode(ModeProgramme, ModesProgramme::Consultation);
    Ouvrir(ModeDetailBesoin::ApportsProvisoires, maths);
    EXPECT_FALSE(fiche->CreerProfesseurProvisoire("ENCORE"));
    EXPECT_FALSE(fiche->SupprimerProfesseurDeLigne(0));
    EXPECT_FALSE(fiche->ModifierRestitution(5 * Heure));
    EXPECT_FALSE(fiche->ModifierServiceProfesseur(0, 1 * Heure));
    // Still the 2 hours stored earlier, not the 5 just refused: a false result must also mean that
    // nothing was written.
    EXPECT_NEAR(RestitutionMoyensDiscipline(maths), 2 * Heure, 1e-9);
    EXPECT_EQ(fiche->NombreLignes(), 1u);
}

} // namespace test_fic_detail_besoin
