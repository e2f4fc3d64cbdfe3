// Lengthening placed courses on the example school, placed whole by the automatic run: the courses of its
// busiest teacher with room for it set to five places each keep the timetable sound (no course grown onto a
// closed half-day, an unavailability of its resources, past the end of the day or onto another course).

#include "courses/DureeFrequenceCours.h"
#include "datafile/Xi.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "platform/Installation.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseOuverte.h"
#include "support/ControleEmploiDuTemps.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace duree_cours_ecole_exemple {

using S = TypeDomaineHebdomadaire;

using DureeCoursEcoleExemple = vok::test::BaseOuverte;

TEST_F(DureeCoursEcoleExemple, TheBusiestTeachersCoursesSetToFivePlacesKeepTheTimetableSound)
{
    // A copy of the example school: opening a base takes a lock beside it.
    const std::string copie = dossier.Fichier("College.vok");
    vok::test::EcrireFichier(copie, vok::test::LireFichier(DossierDonneesInstallation() / "exemples" / "College.vok"));
    ASSERT_TRUE(OuvrirBase(copie, false)) << ::testing::PrintToString(messages.Textes());
    FixerExtractionTousCours(true);
    const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
    ASSERT_GT(bilan.Places, 400u);
    ASSERT_EQ(bilan.Places, bilan.Extraits);

    std::map<uint32_t, std::vector<uint32_t>> coursDuProfesseur;
    TCours* t = TableCoursCourante();
    std::vector<uint32_t> tous;
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        tous.push_back(XiNumeroCourant(t));
    for (uint32_t cours : tous)
        ParcourirRessourcesDeGenreDuCours(
            cours, GenreRessource::Professeur,
            [&](const TVisiteRessource& v) {
                coursDuProfesseur[v.Ressource].push_back(cours);
                return 0;
            },
            S::Toutes(), false, false, nullptr);
    // The busiest teacher whose day leaves one of its courses room to grow to five places.
    std::vector<std::vector<uint32_t>> parOccupation;
    for (const auto& [professeur, cours] : coursDuProfesseur)
        parOccupation.push_back(cours);
    std::stable_sort(parOccupation.begin(), parOccupation.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::vector<uint32_t> plusOccupe;
    for (const std::vector<uint32_t>& cours : parOccupation) {
        for (uint32_t c : cours)
            if (ChercherCours(c) && DureeMaximaleCoursCourant() >= 5)
                plusOccupe = cours;
        if (!plusOccupe.empty())
            break;
    }
    ASSERT_GE(plusOccupe.size(), 15u);

    uint32_t allonges = 0;
    for (uint32_t cours : plusOccupe) {
        ASSERT_TRUE(ChercherCours(cours));
        allonges += AffecterDureeCoursCourant(5) ? 1 : 0;
    }
    EXPECT_GT(allonges, 0u);
    TDimensionsGrille dimensions;
    DimensionsGrille(InfosBase(), dimensions);
    const vok::test::TInfractionsEmploiDuTemps infractions = vok::test::ParcourirEmploiDuTemps(dimensions);
    EXPECT_EQ(infractions.Total(), 0u) << infractions.Details;
}

} // namespace duree_cours_ecole_exemple
