/*
 * Checks the rows that a display model builds for the services of one forecast class. A helper
 * adds a top-level service and leaves it as the current record, so setters called straight after
 * it act on that service. The model is then given the class, sorted, split into sons or told to
 * delete, and the tests read back texts, flags and counts. Row numbers are positions under the
 * present sort, whereas service numbers stay with their record.
 */
#include "forecast/displays/LignesServicesClassePrev.h"

#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "forecast/TablesServicesClassesPrev.h"

#include <string>
#include <vector>

namespace test_lignes_services_classe_prev {

// Durations are fractions of a day: 3 * Heure is 0.125.
constexpr double Heure = 1.0 / 24;

class LignesServicesClassePrevTest : public vok::test::TablesServicesClassesPrev {
protected:
    static constexpr int32_t Slot = 32;
    // Answers Oui unless a test queues another reply, so confirmation questions let the action go
    // on.
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    uint32_t classe = 0;
    LignesServicesClassePrevTest()
        : TablesServicesClassesPrev(Slot)
    {
    }
    void SetUp() override
    {
        TablesServicesClassesPrev::SetUp();
        ASSERT_TRUE(CreerClassePrev("3A"));
        classe = ClassePrevCourante();
        ASSERT_TRUE(CreerMEF("M3", "1", "", "Troisieme", true));
        ASSERT_TRUE(CreerRelationClassePrevMEF(classe, MEFCourant(), 25));
    }
    // Finding and creating both leave the subject current, so its number is read from the table
    // handle either way, and a code used twice yields one subject.
    static uint32_t Matiere(const std::string& code)
    {
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Father number 0 makes the service a top-level one. Its number is taken while it is current,
    // and the two setters work on that same record.
    uint32_t Pere(const std::string& matiere, int32_t effectif, double heures = 2)
    {
        EXPECT_TRUE(AjouterServiceClassePrev(0, classe, Matiere(matiere), 0));
        const uint32_t s = NumeroServiceClassePrevCourant();
        EXPECT_TRUE(ModifierEffectifServiceClassePrev(effectif));
        EXPECT_TRUE(ModifierDureeClasseServiceClassePrev(heures * Heure));
        return s;
    }
    // Sons show their subject behind two spaces, so these texts tell the nesting as well as the
    // order.
    static std::vector<std::string> Matieres(const TInfosAffichageServiceClassePrev& m)
    {
        std::vector<std::string> texte;
        for (uint32_t i = 0; i < m.NombreLignes(); ++i)
            texte.push_back(m.TexteCellule(i, "ColMatiere"));
        return texte;
    }
};

TEST_F(LignesServicesClassePrevTest, SonsFollowTheirGroupFatherUnderEverySort)
{
    Pere("ANGL", 30);
    const uint32_t maths = Pere("MATHS", 12);
    Pere("BIO", 20);
    TInfosAffichageServiceClassePrev m;
    m.AffecterClasse(classe);
    ASSERT_EQ(m.NombreLignes(), 3u);
    const uint32_t rangMaths = 2; // in subject order ANGL, BIO, MATHS
    ASSERT_EQ(m.Ligne(rangMaths)->Service, maths);
    // The first split creates two sons at once: three rows become five.
    EXPECT_TRUE(m.Detailler(rangMaths));
    ASSERT_EQ(m.NombreLignes(), 5u);
    // The father must head its sons whichever column sorts the grid. tri is cast to int in the
    // messages because a uint8_t would print as a character.
    for (uint8_t tri = 0; tri < TInfosAffichageServiceClassePrev::Colonnes().size(); ++tri) {
        m.AffecterTri(tri);
        const std::vector<std::string> ordre = Matieres(m);
        const auto p = std::find(ordre.begin(), ordre.end(), "MATHS");
        ASSERT_LE(p + 3, ordre.end()) << int(tri);
        EXPECT_EQ(std::vector<std::string>(p, p + 3), (std::vector<std::string>{"MATHS", "  MATHS", "  MATHS"}))
            << int(tri);
        const uint32_t groupe = uint32_t(p - ordre.begin());
        // Once split, the father's row is a heading with empty cells, and the first son shows the
        // head count of 12.
        EXPECT_TRUE(m.EstLigneGroupe(groupe));
        for (const auto& colonne : TInfosAffichageServiceClassePrev::Colonnes())
            if (colonne != "ColMatiere")
                EXPECT_EQ(m.TexteCellule(groupe, colonne), "") << colonne;
        EXPECT_EQ(m.TexteCellule(groupe + 1, "ColEffectif"), "12");
    }
    // Detailing again adds a third son.
    m.AffecterTri(1);
    // Sort 1 is subject order, which puts the MATHS father back at rank 2 as rangMaths expects.
    EXPECT_TRUE(m.Detailler(rangMaths));
    EXPECT_EQ(m.NombreLignes(), 6u);
    EXPECT_EQ(m.Ligne(rangMaths)->NombreFils, 3u);
}

TEST_F(LignesServicesClassePrevTest, HeadCountSortAndEqualCountsInSubjectOrder)
{
    Pere("ZOO", 30);
    Pere("MATHS", 12);
    Pere("ANGL", 30);
    TInfosAffichageServiceClassePrev m;
    m.AffecterClasse(classe);
    m.AffecterTri(4);
    // 12 comes first. The two 30s were created as ZOO then ANGL, so it is the subject tie-break
    // that puts ANGL ahead.
    EXPECT_EQ(Matieres(m), (std::vector<std::string>{"MATHS", "ANGL", "ZOO"}));
    // 30 pupils in a class of 25 are flagged.
    EXPECT_FALSE(m.EffectifEnRouge(0));
    EXPECT_TRUE(m.EffectifEnRouge(1));
}

TEST_F(LignesServicesClassePrevTest, DeletingAFatherAndASonRemovesTheSonOnly)
{
    const uint32_t p = Pere("MATHS", 20);
    TInfosAffichageServiceClassePrev m;
    m.AffecterClasse(classe);
    ASSERT_TRUE(m.Detailler(0));
    ASSERT_EQ(m.NombreLignes(), 3u);
    m.ServicesSelectionnes = {p, m.Ligne(1)->Service};
    const uint32_t fils = m.Ligne(1)->Service;
    // "No" keeps everything.
    boite.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(m.SupprimerServicesSelectionnes());
    EXPECT_EQ(m.NombreLignes(), 3u);
    m.ServicesSelectionnes = {p, fils};
    // The reply Non served for the first question, so this one gets Oui. The father stays with its
    // other son, leaving two rows.
    EXPECT_TRUE(m.SupprimerServicesSelectionnes());
    EXPECT_TRUE(ServiceClassePrevExiste(p));
    EXPECT_FALSE(ServiceClassePrevExiste(fils));
    EXPECT_EQ(m.NombreLignes(), 2u);
}

TEST_F(LignesServicesClassePrevTest, CellTexts)
{
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    const uint32_t s = Pere("FRANC", 24, 3);
    ASSERT_TRUE(ModifierDisciplineServiceClassePrev(lettres));
    ASSERT_TRUE(ModifierDureeDedoubleeServiceClassePrev(1 * Heure));
    ASSERT_TRUE(ModifierModaliteDElectionServiceClassePrev(2));
    TInfosAffichageServiceClassePrev m;
    m.AffecterClasse(classe);
    ASSERT_EQ(m.NombreLignes(), 1u);
    struct Cas {
        const char* colonne;
        std::string texte;
    };
    // A zero duration gives an empty cell, while a zero head count gives 0. The pupil's duration
    // adds the 3 class hours to the 1 split hour, giving 4.
    const std::vector<Cas> cas = {
        {"ColActive", ""},
        {"ColMatiere", "FRANC"},
        {"ColModaliteDElection", "O"},
        {"ColDiscipline", LibelleDeDiscipline(lettres) + " (LETTRES)"},
        {"ColEffectif", "24"},
        {"ColDureeClasse", TOutilDuree::DureeEnChaine(TypeDuree{3 * Heure})},
        {"ColDureeDedoublee", TOutilDuree::DureeEnChaine(TypeDuree{1 * Heure})},
        {"ColDureeReduite", ""},
        {"ColPonderation", LibellePonderation(LireServiceClassePrev(s).Ponderation)},
        {"ColEffectifReduit", "0"},
        {"ColDureeEleve", TOutilDuree::DureeEnChaine(TypeDuree{4 * Heure})},
    };
    for (const auto& c : cas)
        EXPECT_EQ(m.TexteCellule(0, c.colonne), c.texte) << c.colonne;
    // The class has a MEF but the service was given none of its own, so the text is empty.
    EXPECT_EQ(TInfosAffichageServiceClassePrev::TexteMefsService(s), "");
}

} // namespace test_lignes_services_classe_prev
