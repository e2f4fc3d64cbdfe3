// The STS-Web diagnostics of courses, under the start-up's tables and hooks.

#include "exchange/sts/DiagnosticsSTS.h"

#include "courses/StatutsExportCours.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "lists/WinTri.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/FixtureOperationsCours.h"

#include <gtest/gtest.h>

namespace test_diagnostics_sts {

using vok::test::S;
namespace G = GenreRessource;

constexpr uint16_t Bit(int32_t n) { return uint16_t(1u << n); }

class DiagnosticsSTSTest : public vok::test::FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        if (NombreDeModalites() == 0)
            CreerModalitesParDefaut();
        if (NombreDePonderations() == 0)
            CreerPonderationsParDefaut();
        // The classes' MEF programme, which the base has not: every subject in it unless a test says otherwise.
        Installer(CrochetsDesLiensGEP().MatiereAuProgrammeMEFDeLaClasse, [this](uint8_t) { return Programme; });
    }
    // A GEP modality of the default modality's code ("CG"), co-teaching or not.
    static void ModaliteGEPDuDefaut(bool coEnseignement)
    {
        ASSERT_TRUE(CreerModaliteGEP(CodeModalite(ModaliteParDefaut())));
        ASSERT_TRUE(ChercherModaliteGEPParCode(CodeModalite(ModaliteParDefaut())));
        ASSERT_TRUE(ModifierCoEnsModaliteGEP(coEnseignement));
    }
    // A course of the year with teachers and classes given.
    uint32_t CoursAvec(int32_t professeurs, int32_t classes, uint8_t parente = ParenteCours::Simple)
    {
        const uint32_t cours = Cours(S::Toutes(), PeriodeCours::SemaineAB, parente);
        for (int32_t i = 0; i < professeurs; ++i)
            Relation(cours, G::Professeur, Professeur("PROF" + std::to_string(++FCompteur)));
        for (int32_t i = 0; i < classes; ++i)
            Relation(cours, G::Classe, Classe("C" + std::to_string(++FCompteur)));
        return cours;
    }
    static uint16_t Diagnostics(uint32_t cours, uint16_t masque = 511)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        return DiagnosticCoursSTS(false, masque, true);
    }
    static uint8_t Etat(uint32_t cours, uint16_t& bits)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        uint8_t etat = 9;
        EtatExportCoursSTS(etat, bits);
        return etat;
    }

    uint8_t Programme = 1;

private:
    int32_t FCompteur = 0;
};

// Each kind of course gives its diagnostics and the export state the course list shows.
TEST_F(DiagnosticsSTSTest, CoursesGiveTheirDiagnosticsAndExportStates)
{
    ModaliteGEPDuDefaut(false);
    const uint32_t simple = CoursAvec(1, 1), sansEleves = CoursAvec(1, 0), complexe = CoursAvec(2, 1);
    struct Cas {
        uint32_t cours;
        uint16_t diagnostics;
        uint8_t etat;
        uint16_t bits;
    };
    const Cas cas[] = {
        {simple, 0, 0, 0},
        {sansEleves, Bit(3), 2, Bit(3)},
        {complexe, Bit(2), 2, Bit(2)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cours);
        EXPECT_EQ(Diagnostics(c.cours), c.diagnostics);
        EXPECT_EQ(Diagnostics(c.cours, 0), 0);
        uint16_t bits = 0;
        EXPECT_EQ(Etat(c.cours, bits), c.etat);
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(CoursCourant(), c.cours);
    }
    // A subject out of its classes' MEF programme: exported with remarks.
    Programme = 2;
    EXPECT_EQ(Diagnostics(simple), Bit(6));
    uint16_t bits = 0;
    EXPECT_EQ(Etat(simple, bits), 1);
}

// A father answers bit 0 and never the complex course, co-teaching or the "CG" modality.
TEST_F(DiagnosticsSTSTest, AFatherNeverCountsAsComplexOrCoTaught)
{
    const uint32_t pere = CoursAvec(2, 1, ParenteCours::Pere);
    const uint16_t d = Diagnostics(pere);
    EXPECT_NE(d & Bit(0), 0);
    EXPECT_EQ(d & (Bit(2) | Bit(7) | Bit(8)), 0);
}

// Two teachers of one class under a co-teaching GEP modality are co-teaching (exported with remarks); without a
// GEP modality of its code, the modality "CG" stands in (bit 8).
TEST_F(DiagnosticsSTSTest, CoTeachingAndTheStandInModality)
{
    const uint32_t sansGEP = CoursAvec(1, 1);
    uint16_t bits = 0;
    EXPECT_EQ(Diagnostics(sansGEP), Bit(8));
    EXPECT_EQ(Etat(sansGEP, bits), 1);

    ModaliteGEPDuDefaut(true);
    const uint32_t coEnseigne = CoursAvec(2, 1);
    EXPECT_EQ(Diagnostics(coEnseigne), Bit(7));
    EXPECT_EQ(Etat(coEnseigne, bits), 1);
    EXPECT_EQ(bits, Bit(7));
    bool plusieurs = true;
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), coEnseigne));
    EXPECT_TRUE(EstCoEnseignementSTS(true, plusieurs));
    EXPECT_FALSE(plusieurs);
    // Two classes are no co-teaching by class.
    const uint32_t deuxClasses = CoursAvec(2, 2);
    EXPECT_EQ(Diagnostics(deuxClasses), Bit(2));
}

// A course of a weighting of rate 0 is ignored (state 3, bit 4).
TEST_F(DiagnosticsSTSTest, AWeightingOfRateZeroIsIgnored)
{
    ModaliteGEPDuDefaut(false);
    ASSERT_TRUE(CreerPonderation(0, 1, false));
    const uint32_t nulle = XiNumeroCourant(cadre::Handle(TablePonderation));
    const uint32_t cours = CoursAvec(1, 1);
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, cours));
    c->Ponderation = nulle;
    ASSERT_TRUE(XiModifier(c));
    uint16_t bits = 0;
    EXPECT_EQ(Etat(cours, bits), 3);
    EXPECT_EQ(bits, Bit(4));
}

// The course lists reach the diagnostics through the hooks the start-up fills.
TEST_F(DiagnosticsSTSTest, TheCourseListsReachThemThroughTheirHooks)
{
    ModaliteGEPDuDefaut(false);
    const uint32_t sansEleves = CoursAvec(1, 0);
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), sansEleves));
    ASSERT_TRUE(CrochetsDuTriListes().EtatExportSTSCoursCourant);
    EXPECT_EQ(CrochetsDuTriListes().EtatExportSTSCoursCourant(), 2);
    const TEtatExportSTS e = EtatExportSTSCoursCourant();
    EXPECT_EQ(e.Statut, 2);
    EXPECT_EQ(e.Diagnostics, Bit(3));
    EXPECT_FALSE(CrochetsDesStatutsExportCours().TexteDiagnosticSTS(3).empty());
    EXPECT_TRUE(CrochetsDesStatutsExportCours().TexteDiagnosticSTS(9).empty());
}

} // namespace test_diagnostics_sts
