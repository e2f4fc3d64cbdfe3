#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinModificationRessource.h"

#include "courses/GroupesDeCours.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffGroupeEtComposante.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

// Groups named and changed while substitute courses hold them: the weekly timetable decides where the group
// and its components may go, and the group's change is dated.
namespace test_groupes_substituts {

using vok::test::MessagesEnregistres;

class GroupesEtSubstitutsTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    }
    uint32_t Groupe(const std::string& nom, std::initializer_list<RessourceCours> composantes)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (const RessourceCours& r : composantes)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, r.Ressource, r.Genre));
        return g;
    }
    // A substitute of the course, of two places, at the place in one week.
    uint32_t Substitut(uint32_t modele, uint32_t place, int32_t semaine)
    {
        const S une = S::DeA(semaine, semaine);
        return e.CreerSubstitut(modele, une, false, false, false, 2, place, une);
    }
    // A course of the resources at place 4 every week, with a substitute at place 12 in week 9 (`libre`) and
    // one at place 20 in week 11 (`occupe`), the place each test makes busy.
    uint32_t ModeleEtSubstituts(std::initializer_list<RessourceCours> ressources)
    {
        const uint32_t modele = Cours(2, ressources);
        Placer(modele, 4, S::Toutes());
        libre = Substitut(modele, 12, 9);
        occupe = Substitut(modele, 20, 11);
        EXPECT_NE(libre, 0u);
        EXPECT_NE(occupe, 0u);
        return modele;
    }
    static bool Tient(uint32_t cours, uint8_t genre, uint32_t ressource)
    {
        return ChercherRelationRessourceDuCours(cours, genre, ressource);
    }
    static bool Existe(uint32_t cours) { return XiLireArticle(TableCoursCourante(), cours); }
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    uint32_t libre = 0, occupe = 0;
};

TEST_F(GroupesEtSubstitutsTest, ANamedGroupJoinsASubstituteOnlyWhereTheGroupIsFree)
{
    const uint32_t ab = Groupe("AB", {{GClasse, classe1}, {GClasse, classe2}});
    ModeleEtSubstituts({{GClasse, classe1}, {GClasse, classe2}});
    // The group has a course of its own at the second substitute's place (with its classes, as a course
    // holding a group keeps them).
    const uint32_t propre = Cours(2, {{GGroupe, ab}, {GClasse, classe1}, {GClasse, classe2}});
    Placer(propre, 20, S::Toutes());

    GrouperListeDeCours({libre, occupe}, true);
    EXPECT_TRUE(Tient(libre, GGroupe, ab));
    EXPECT_FALSE(Tient(occupe, GGroupe, ab));
    // The refused one keeps its classes.
    EXPECT_TRUE(Tient(occupe, GClasse, classe1));
    EXPECT_TRUE(Tient(occupe, GClasse, classe2));
}

TEST_F(GroupesEtSubstitutsTest, AComponentGivenToAGroupStaysInItsSubstitutesWhereItFitsAndDatesTheGroup)
{
    const uint32_t a = Groupe("A", {{GClasse, classe1}});
    const uint32_t modele = ModeleEtSubstituts({{GGroupe, a}, {GClasse, classe1}});
    // The second class is busy at the second substitute's place.
    Placer(Cours(2, {{GClasse, classe2}}), 20, S::Toutes());

    ASSERT_TRUE(AjouterComposanteAuGroupe(GClasse, classe2, a));
    EXPECT_TRUE(Tient(modele, GClasse, classe2));
    EXPECT_TRUE(Tient(libre, GClasse, classe2));
    EXPECT_FALSE(Tient(occupe, GClasse, classe2));
    EXPECT_TRUE(Tient(occupe, GClasse, classe1));
    // Both timetables of the group changed over the year.
    for (uint8_t genre : {GenreModification::EmploiDuTemps, GenreModification::EmploiDuTempsActualise}) {
        ASSERT_TRUE(ChercherModificationRessource(genre, GGroupe, a)) << int(genre);
        double premiere = 0, derniere = 0;
        const auto* m = reinterpret_cast<const uint8_t*>(ModificationRessourceCourante());
        std::memcpy(&premiere, m + offsetof(TModificationRessource, DatesModification), sizeof premiere);
        std::memcpy(&derniere, m + offsetof(TModificationRessource, DatesModification) + 8 * 51, sizeof derniere);
        EXPECT_GT(premiere, 0.0);
        EXPECT_EQ(derniere, premiere);
    }

    // Removed, it leaves every course of the group, substitutes too.
    ASSERT_TRUE(RetirerComposanteDuGroupe(GClasse, classe2, a));
    EXPECT_FALSE(Tient(libre, GClasse, classe2));
    EXPECT_FALSE(Tient(modele, GClasse, classe2));
}

TEST_F(GroupesEtSubstitutsTest, AddingAClassAsksToRemoveTheSubstitutesInItsWayAndRemovesThemOnYes)
{
    const uint32_t a = Groupe("A", {{GClasse, classe1}});
    const uint32_t duGroupe = Cours(2, {{GGroupe, a}, {GClasse, classe1}});
    Placer(duGroupe, 4, S::Toutes());
    // In week 9 a substitute of the second class's course stands at the group's course's place.
    const uint32_t enTravers = Substitut(c2, 4, 9);
    ASSERT_NE(enTravers, 0u);
    bool rester = true;
    {
        MessagesEnregistres boite;
        boite.Repondre({ResultatMessage::Non});
        EXPECT_FALSE(AjouterComposantesAuGroupe({{GClasse, classe2}}, a, rester));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{TraduireCle("WinAffGroupeEtComposanteConfimerSuppressionSubstitut")});
    }
    EXPECT_EQ(NombreComposantesDuGroupe(a), 1u);
    EXPECT_TRUE(Existe(enTravers));

    MessagesEnregistres boite;
    boite.Repondre({ResultatMessage::Oui});
    EXPECT_TRUE(AjouterComposantesAuGroupe({{GClasse, classe2}}, a, rester));
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_FALSE(Existe(enTravers));
    EXPECT_TRUE(ChercherRelationGroupeComposante(a, classe2, GClasse));
    EXPECT_TRUE(Tient(duGroupe, GClasse, classe2));
    // The normal course of the class, in its own place, was never in the way.
    EXPECT_TRUE(Existe(c2));
}

} // namespace test_groupes_substituts
