/*
 * Checks the fixed texts and the start-up state of the shell's parameters: names looked up from
 * numeric codes, the day and month tables, the consultation rights, and a flag that the default
 * settings reset.
 */
#include "shell/WinParametre.h"

#include "datafile/OuvertureBase.h"
#include "settings/DefautsParametres.h"

#include <gtest/gtest.h>

namespace {

TEST(WinParametre, ModalityClassAndCourseKindNames)
{
    const struct {
        uint32_t Modalite;
        bool Court;
        const char* Texte;
    } cas[] = {{4, true, "N"},   {0, true, ""},           {0x82, false, "Obligatoire"}, {5, true, "X"},
               {6, true, "?"},   {6, false, "??"},        {0, false, "SansModalite"},   {0x81, true, "S"},
               {3, false, "Facultative"}};
    for (const auto& c : cas)
        EXPECT_EQ(NomModalite(c.Modalite, c.Court), c.Texte) << c.Modalite << " " << c.Court;

    EXPECT_EQ(NomTypeCours(7), "??");
    EXPECT_EQ(NomTypeCours(0), "Enseignement");
    EXPECT_EQ(NomTypeCours(0x84), "Permanence");

    // The name comes back through the second argument, so the old text still being there shows
    // that code 3 leaves the string untouched.
    std::string texte = "avant";
    NomTypeClasse(3, texte);
    EXPECT_EQ(texte, "avant");
    NomTypeClasse(1, texte);
    EXPECT_EQ(texte, "Dedoublee");
}

TEST(WinParametre, DaysMonthsAndRightsAtStart)
{
    InitialiserWinParametre();
    EXPECT_FALSE(ModeConsultation());
    EXPECT_EQ(NomsLongsJours[0], "Dimanche");
    EXPECT_EQ(NomsCourtsJours[6], "Sam.");
    EXPECT_EQ(NomsCourtsMois[0], "Janv.");
    EXPECT_EQ(NomsLongsMois[1], "Février");
    EXPECT_EQ(NomsLongsMois[7], "Août");
    EXPECT_EQ(NomsLongsMois[11], "Décembre");
    for (const std::string& nom : NomsCourtsMois)
        EXPECT_FALSE(nom.empty());

    const DroitsConsultation& d = DroitsConsultationCourants();
    EXPECT_TRUE(d.AccesStructuresTRMD && d.AccesConseils && d.ModifImpression && d.AccesServices &&
                d.AccesVSProfesseurs && d.AccesAbsences && d.MotifsAbsence && d.AbsencesParProfesseur &&
                d.AccesRencontres && d.AutoriserImpression && d.DonneesPersoProfesseurs && d.DonneesPersoEleves);
    EXPECT_FALSE(d.AccesCourrierSMS);
    EXPECT_EQ(d.SemainesAvant, 0);
    EXPECT_EQ(d.SemainesApres, 1);
}

// The interface's start-up adds the letter flag's step to the defaults.
TEST(WinParametre, TheDefaultsClearTheLetterFlag)
{
    EXPECT_EQ(NombreDefautsParametres(EtapeDefautsParametres::Courrier), 1u);
    // Raised first, so that the false read after the call can only come from the step that the
    // defaults ran.
    DrapeauCourrier = true;
    InitialiserParametresParDefaut();
    EXPECT_FALSE(DrapeauCourrier);
}

} // namespace
