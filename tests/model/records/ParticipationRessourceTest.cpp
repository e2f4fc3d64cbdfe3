#include "model/records/ParticipationRessource.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace vok::test {
namespace {

class ParticipationRessourceTest : public EcolePlacement {};

TEST_F(ParticipationRessourceTest, ResourcesStandingForOthersFollowTheFlags)
{
    DrapeauxParcours seule, classeDeLaPartie, partiesEtGroupes;
    classeDeLaPartie.parent = true;
    partiesEtGroupes.contenus = true;
    partiesEtGroupes.contenants = true;
    struct Cas {
        const char* quoi;
        uint8_t genre;
        uint32_t ressource, cours;
        DrapeauxParcours drapeaux;
        S semaines;
        bool attendu;
    };
    const Cas cas[] = {
        {"lien direct", GProf, prof1, c1, seule, S::Toutes(), true},
        {"autre professeur", GProf, prof2, c1, seule, S::Toutes(), false},
        {"semaines vides", GProf, prof1, c1, seule, S::Vide(), false},
        {"cours des semaines A vu en semaines B", GClasse, classe2, coursA, seule, SemainesB(), false},
        {"cours des semaines A vu sur une semaine A", GClasse, classe2, coursA, seule, S::DeA(3, 3), true},
        {"partie sans sa classe", GPartie, partie1, c3, seule, S::Toutes(), false},
        {"partie par sa classe", GPartie, partie1, c3, classeDeLaPartie, S::Toutes(), true},
        {"classe sans ses parties", GClasse, classe1, c4, seule, S::Toutes(), false},
        {"classe par ses parties", GClasse, classe1, c4, partiesEtGroupes, S::Toutes(), true},
        {"ressource inconnue", GProf, 9999, c1, seule, S::Toutes(), false},
        {"aucun cours", GProf, prof1, 0, seule, S::Toutes(), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(RessourceParticipeAuCours(c.genre, c.ressource, c.cours, c.drapeaux, c.semaines), c.attendu);
    }
}

TEST_F(ParticipationRessourceTest, CurrentRecordsAreKept)
{
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, c2));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe2));
    EXPECT_TRUE(RessourceParticipeAuCours(GClasse, classe1, c4, DrapeauxParcours{false, false, false, true},
                                          S::Toutes()));
    EXPECT_EQ(XiNumeroCourant(t), c2);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), classe2);
}

} // namespace
} // namespace vok::test
