#include "printing/plannings/EtatPlanning.h"


#include <gtest/gtest.h>

namespace etat_planning_test {

TEST(EtatPlanningTest, StartValues)
{
    const TEtatPlanning etat;
    EXPECT_TRUE(etat.ApercuPageParPage);
    EXPECT_EQ(etat.ApercuZoom, 100);
    EXPECT_TRUE(etat.ReductionRapide);
    EXPECT_EQ(etat.SeuilBloc, 10);
    EXPECT_EQ(etat.NumeroPeriodeCourante, 2);
    EXPECT_TRUE(etat.AvecCivilite);
    EXPECT_TRUE(etat.SeulsCoursAnnuels);
    EXPECT_TRUE(etat.TitreSpecialDeFiche);
    EXPECT_EQ(etat.MultiplicateurDecalage, 1);
    EXPECT_FALSE(etat.ApercuImprimer);
    EXPECT_EQ(etat.HauteurPolice, 0);
    EXPECT_EQ(&EtatPlanning(), &EtatPlanning()) << "un seul état pour toute l'impression";
}

TEST(EtatPlanningTest, OptionUnitsBecomePrinterPixels)
{
    struct Cas {
        const char* Nom;
        bool Paysage;
        int32_t Largeur, Hauteur, PixelsParPouce;
        int32_t Marge, Police, Colonne;
        int32_t MargeX, MargeY, PoliceAttendue, ColonneAttendue;
    };
    const std::vector<Cas> table = {
        // 10 × 3300 / 297 across, 10 × 2300 / 195 down; (12 × 52 × 2300 / 23760) × 96 / 96.
        {"paysage", true, 3300, 2300, 96, 10, 12, 30, 111, 117, 60, 333},
        // 10 × 2400 / 195 across, 10 × 3400 / 297 down; (12 × 52 × 3400 / 33840) = 62, × 96 / 600 = 9.
        {"portrait", false, 2400, 3400, 600, 10, 12, 30, 123, 114, 9, 369},
        {"police nulle", true, 3300, 2300, 96, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.Nom);
        TEtatPlanning e;
        e.MargeGauche = e.MargeDroite = e.MargeHaut = e.MargeBas = c.Marge;
        e.HauteurPolice = e.HauteurPoliceMin = e.HauteurPoliceNoms = e.HauteurPoliceNomsMin = c.Police;
        e.LargeurColonneNoms = c.Colonne;
        ConvertirEnUnitesImprimante(e, true, c.Paysage, c.Largeur, c.Hauteur, c.PixelsParPouce);
        EXPECT_EQ(e.MargeGauche, c.MargeX);
        EXPECT_EQ(e.MargeDroite, c.MargeX);
        EXPECT_EQ(e.MargeHaut, c.MargeY);
        EXPECT_EQ(e.MargeBas, c.MargeY);
        EXPECT_EQ(e.HauteurPolice, c.PoliceAttendue);
        EXPECT_EQ(e.HauteurPoliceNomsMin, c.PoliceAttendue);
        EXPECT_EQ(e.LargeurColonneNoms, c.ColonneAttendue);
    }

    // Without the names, their column and fonts keep the options' values; a second call scales again.
    TEtatPlanning e;
    e.MargeGauche = 10;
    e.LargeurColonneNoms = 30;
    e.HauteurPoliceNoms = 12;
    ConvertirEnUnitesImprimante(e, false, true, 3300, 2300, 96);
    EXPECT_EQ(e.LargeurColonneNoms, 30);
    EXPECT_EQ(e.HauteurPoliceNoms, 12);
    ConvertirEnUnitesImprimante(e, false, true, 3300, 2300, 96);
    EXPECT_EQ(e.MargeGauche, 111 * 3300 / 297);
}

} // namespace etat_planning_test
