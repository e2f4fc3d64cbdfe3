// What the check of a place reads on the example school: the course it asks about is read once, by the
// check itself; the evaluation below it takes its course from that copy and its walks leave the course
// table as they found it, the indirect kinds too (the subject pairs, and the others where the occupancy does
// not hold a related course), which are handed each related course by copy. The school is taken with its
// subject pairs, which read most related courses, and without.

#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiLectures.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "platform/Installation.h"
#include "support/BaseOuverte.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lectures_cours_ecole_exemple {

class LecturesCoursEcoleExemple : public vok::test::BaseOuverte, public ::testing::WithParamInterface<bool> {};

TEST_P(LecturesCoursEcoleExemple, APlaceCheckReadsItsCourseOnce)
{
    const std::string copie = dossier.Fichier("College.vok");
    vok::test::EcrireFichier(copie, vok::test::LireFichier(DossierDonneesInstallation() / "exemples" / "College.vok"));
    ASSERT_TRUE(OuvrirBase(copie, false)) << ::testing::PrintToString(messages.Textes());
    ASSERT_GT(NombreContraintesMatieres(), 0u);
    if (!GetParam())
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    // Placed by the automatic run, whose evaluations the checks then take up.
    FixerExtractionTousCours(true);
    const TBilanPlacement bilan = LancerPlacementAutomatique(ContextePlacement());
    ASSERT_GT(bilan.Places, 400u);
    ASSERT_EQ(bilan.Places, bilan.Extraits);

    TCours* t = TableCoursCourante();
    std::vector<uint32_t> evalues;
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        if (t->StatutCours == StatutCours::Enseignement && t->Parente != ParenteCours::Fils)
            evalues.push_back(XiNumeroCourant(t));
    ASSERT_GT(evalues.size(), 400u);

    // Course number -> reads of it by its check, where not one.
    std::map<uint32_t, uint64_t> relus;
    TCours copieCours{};
    for (uint32_t cours : evalues) {
        ASSERT_TRUE(XiLireCopie(t, cours, copieCours));
        vok::test::GardeValeur<XiLecturesDeArticle> suivi(XiArticleSuivi, {t, cours, 0});
        EXPECT_TRUE(CoursPeutEtrePlace(ContextePlacement(), cours, int32_t(copieCours.Place))) << cours;
        if (XiArticleSuivi.Lectures != 1)
            relus[cours] = XiArticleSuivi.Lectures;
    }
    EXPECT_TRUE(relus.empty()) << relus.size() << " of " << evalues.size() << ": "
                               << ::testing::PrintToString(relus);
}

// With and without the example's subject pairs.
INSTANTIATE_TEST_SUITE_P(CouplesDeMatieres, LecturesCoursEcoleExemple, ::testing::Bool());

} // namespace lectures_cours_ecole_exemple
