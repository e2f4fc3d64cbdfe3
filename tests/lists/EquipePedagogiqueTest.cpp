/*
 * Checks the list of a class's teachers, built either with one row per teacher and subject or with
 * one row per teacher. The fixture creates courses that tie a subject, a teacher and a class
 * together, and the test compares the two lists built from the same data. Main teachers are set on
 * the class before the lists are built, so that one of them appears without any course.
 */
#include "lists/EquipePedagogique.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <gtest/gtest.h>

namespace equipe_pedagogique_test {

using namespace vok::test;

class EquipePedagogiqueTest : public FixtureOperationsCours {
protected:
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static uint32_t CoursDe(uint32_t matiere, uint32_t professeur, uint32_t classe)
    {
        // The new course is read by number before its subject is changed, and written back before
        // the relations are added, so the change lands on the right record.
        const uint32_t c = Cours(S::Toutes());
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Matiere = matiere;
        EXPECT_TRUE(XiModifier(t));
        Relation(c, GenreRessource::Professeur, professeur);
        Relation(c, GenreRessource::Classe, classe);
        return c;
    }
};

TEST_F(EquipePedagogiqueTest, ATeacherOfTwoSubjectsGivesTwoRowsAndCountsOnceAMainTeacherWithoutHoursIsMarked)
{
    const uint32_t classe = Classe("4A");
    const uint32_t dupont = Professeur("DUPONT"), martin = Professeur("MARTIN"), zola = Professeur("ZOLA");
    const uint32_t maths = Matiere("MATHS"), physique = Matiere("PHYS");
    CoursDe(maths, dupont, classe);
    CoursDe(physique, dupont, classe);
    CoursDe(maths, martin, classe);
    // The main teacher is set on the current class, so the class is read again before each of the
    // two changes.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(martin));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
    // Zola has no course and can enter the list only through this role, unlike Martin, who also
    // teaches.
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(zola));

    TInfosAffichageListeEquipePedagogique parMatiere(GenreRessource::Classe, true, S::Toutes(), false, classe);
    EXPECT_EQ(parMatiere.NombreLignesDuProfesseur(dupont), 2u);
    EXPECT_EQ(parMatiere.NombreLignes(), 4u); // Dupont twice, Martin, Zola
    EXPECT_EQ(parMatiere.NombreProfesseurs(), 3u);
    // Rows by subject label, then teacher name; the main teacher without course last (no subject).
    EXPECT_EQ(parMatiere.LigneA(0).Professeur, zola);
    EXPECT_TRUE(parMatiere.ProfPrincipalSansHeures(0));
    EXPECT_TRUE(parMatiere.ProfesseurPrincipalSansHeures(zola));
    // Martin is a main teacher too, but his maths course keeps him from being marked.
    EXPECT_FALSE(parMatiere.ProfesseurPrincipalSansHeures(martin));

    TInfosAffichageListeEquipePedagogique ensemble(GenreRessource::Classe, false, S::Toutes(), false, classe);
    EXPECT_EQ(ensemble.NombreLignesDuProfesseur(dupont), 1u);
    EXPECT_EQ(ensemble.NombreProfesseurs(), 3u);
    // His two rows add up to his one row.
    double parLignes = 0, seule = 0;
    for (uint32_t k = 0; k < parMatiere.NombreLignes(); ++k)
        if (parMatiere.LigneA(k).Professeur == dupont)
            parLignes += parMatiere.LigneA(k).Duree;
    for (uint32_t k = 0; k < ensemble.NombreLignes(); ++k)
        if (ensemble.LigneA(k).Professeur == dupont)
            seule = ensemble.LigneA(k).Duree;
    // Without this check, two durations of 0 would satisfy the comparison below.
    EXPECT_GT(seule, 0);
    EXPECT_DOUBLE_EQ(parLignes, seule);
}

} // namespace equipe_pedagogique_test
