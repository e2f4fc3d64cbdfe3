#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "model/records/Professeurs.h"
#include "platform/Installation.h"
#include "publication/WinPublication.h"
#include "support/BaseOuverte.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace publication_colonne_test {

// The teacher list's publication column on the example school: every timetable is to print until it has
// been printed after its last change.
class PublicationColonneTest : public vok::test::BaseOuverte {};

TEST_F(PublicationColonneTest, TheTeacherListShowsWhoseTimetableIsToPrint)
{
    const std::filesystem::path copie = dossier / "College.vok";
    std::filesystem::copy_file(DossierDonneesInstallation() / "exemples" / "College.vok", copie);
    ASSERT_TRUE(OuvrirBase(copie.string(), false)) << ::testing::PrintToString(messages.Textes());
    const uint8_t colonne = IndiceColonneProfesseurs("ColProfPublicationImp");
    ASSERT_NE(colonne, 0u);
    std::vector<uint32_t> profs;
    void* t = cadre::Handle(TableProfesseur);
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        if (!NomProfesseur(XiNumeroCourant(t)).empty())
            profs.push_back(XiNumeroCourant(t));
    ASSERT_GT(profs.size(), 5u);
    for (uint32_t p : profs)
        EXPECT_EQ(ModeleLignesProfesseurs().CleTri(p, colonne).Valeur, 1) << NomProfesseur(p);
    // Printed now, over the whole year: no longer to print.
    ASSERT_TRUE(DaterPublication(0, profs[0], 1u << GenrePublication::Impression, Now() + 1,
                                 TypeDomaineHebdomadaire::DeA(1, 52), 0));
    EXPECT_EQ(ModeleLignesProfesseurs().CleTri(profs[0], colonne).Valeur, 0);
    EXPECT_EQ(ModeleLignesProfesseurs().CleTri(profs[1], colonne).Valeur, 1);
}

} // namespace publication_colonne_test
