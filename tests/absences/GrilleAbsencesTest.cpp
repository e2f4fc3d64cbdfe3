#include "absences/GrilleAbsences.h"

#include "absences/InfosAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace test_grille_absences {

// The placement's small school, Monday to Friday, 8 places a day: the second teacher's course on Tuesday,
// 6 places from place 8, every week.
class GrilleAbsencesTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
        Placer(cours, 8, S::Toutes());
        maladie = MotifAbsenceDIdent(1);
        stage = MotifAbsenceDIdent(2);
        anciennes = SemainesGrilleAbsences();
    }
    void TearDown() override
    {
        SemainesGrilleAbsences() = anciennes;
        LibererGrilleAbsences();
        EcolePlacement::TearDown();
    }
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        return uint32_t(semaine - 1) * W + jour * J + creneau;
    }
    static S Sem(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
    static uint32_t Absence(uint32_t debut, uint32_t fin, uint32_t motif, uint32_t professeur)
    {
        EXPECT_TRUE(AjouterAbsenceEtAppliquer(debut, fin, motif, professeur, 0));
        return XiNumeroCourant(AbsenceCourante());
    }
    static std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Absences(uint32_t professeur)
    {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> liste;
        ParcourirAbsencesDeRessource(
            0, professeur,
            [&] {
                const TAbsence* a = AbsenceCourante();
                liste.emplace_back(a->PlaceDebut, a->PlaceFin, a->Motif);
                return uint8_t(0);
            },
            true);
        return liste;
    }
    uint32_t Substitut(uint8_t statut, uint32_t duree, uint32_t place, std::initializer_list<RessourceCours> ressources,
                       const S& semaines)
    {
        const uint32_t s = Cours(duree, ressources);
        Placer(s, place, semaines);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = statut;
        c->DomainePotentiel = semaines;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(AjouterRelationCoursSubstitut(cours, s, semaines));
        return s;
    }
    static bool Existe(uint32_t numero)
    {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        return XiLireArticle(c, numero);
    }
    uint32_t cours = 0, maladie = 0, stage = 0;
    S anciennes;
};

TEST_F(GrilleAbsencesTest, CellsMergeReasonsCodesAndCounters)
{
    CreerGrilleAbsences(0);
    EXPECT_EQ(NombreLignesGrilleAbsences(), 0u);
    EXPECT_EQ(CelluleGrilleAbsences(1, 0), nullptr);
    EXPECT_EQ(MotifCommunALaPlace(0), 0);
    EXPECT_EQ(RessourceAbsenteALaPlace(0), 0u);

    SemainesGrilleAbsences() = Sem({3, 4});
    CreerGrilleAbsences(2);
    ASSERT_EQ(NombreColonnesGrilleAbsences(), 7 * J);
    const uint32_t a = Absence(P(3, 0, 0), P(3, 0, 1), maladie, prof1);
    const uint32_t prof3 = Professeur("BERNARD");
    const uint32_t b = Absence(P(3, 0, 0), P(3, 0, 0), maladie, prof3);
    const uint32_t c = Absence(P(4, 0, 0), P(4, 0, 0), stage, prof1);
    const TInfosAbsences ia(a), ib(b), ic(c);
    // Two absences of one reason keep it, of two reasons give -1.
    AjouterALaGrille(&ia, 3, 1, 0, 1);
    AjouterALaGrille(&ib, 3, 1, 0, 1);
    EXPECT_EQ(CelluleGrilleAbsences(1, 0)->Motif, int32_t(maladie));
    EXPECT_EQ(CelluleGrilleAbsences(1, 0)->Absences, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    EXPECT_EQ(CelluleGrilleAbsences(1, 0)->Compteur, 2u);
    AjouterALaGrille(&ic, 3, 1, 1, 1);
    AjouterALaGrille(&ia, 3, 1, 1, 1);
    EXPECT_EQ(CelluleGrilleAbsences(1, 1)->Motif, MotifGrilleAbsences::Differents);
    // Over the rows: all agree, or -1.
    AjouterALaGrille(&ia, 4, 2, 0, 1);
    EXPECT_EQ(MotifCommunALaPlace(0), int32_t(maladie));
    AjouterALaGrille(&ic, 4, 2, 2, 1);
    EXPECT_EQ(MotifCommunALaPlace(2), MotifGrilleAbsences::Differents);
    // One absence in row 1 names its resource; two absences, or only a later row, give several.
    EXPECT_EQ(RessourceAbsenteALaPlace(0), uint32_t(CodeRemplacementPlace::Plusieurs));
    EXPECT_EQ(RessourceAbsenteALaPlace(2), uint32_t(CodeRemplacementPlace::Plusieurs));
    AjouterALaGrille(&ia, 3, 1, 3, 1);
    EXPECT_EQ(RessourceAbsenteALaPlace(3), prof1);
    // A second absence on a cell whose code names a teacher: several.
    CelluleGrilleAbsences(1, 4)->Code = int32_t(prof3);
    CelluleGrilleAbsences(1, 4)->Compteur = 1;
    AjouterALaGrille(&ia, 3, 1, 4, 1);
    EXPECT_EQ(CelluleGrilleAbsences(1, 4)->Code, CodeRemplacementPlace::Plusieurs);
    // No object: nothing.
    AjouterALaGrille(nullptr, 3, 1, 5, 1);
    EXPECT_EQ(CelluleGrilleAbsences(1, 5)->Compteur, 0u);
}

TEST_F(GrilleAbsencesTest, ARemovedAbsenceLeavesItsCellsToTheOthersButNotTheirStudyHalls)
{
    SemainesGrilleAbsences() = Sem({5});
    // The course of Tuesday of week 5 in study hall.
    Substitut(StatutCours::Permanence, 6, 8, {{GClasse, classe1}}, Sem({5}));
    const uint32_t longue = Absence(P(5, 1, 0), P(5, 1, 7), maladie, prof2);
    const uint32_t courte = Absence(P(5, 1, 0), P(5, 1, 3), stage, prof1);
    RemplirGrilleAbsences({prof1, prof2});
    const uint32_t colonne = 8 + 1; // Tuesday, slot 1: both absences, the study hall under the longer one
    ASSERT_NE(CelluleGrilleAbsences(1, colonne), nullptr);
    EXPECT_EQ(CelluleGrilleAbsences(1, colonne)->Compteur, 2u);
    EXPECT_EQ(CelluleGrilleAbsences(1, colonne)->Motif, MotifGrilleAbsences::Differents);
    EXPECT_EQ(TInfosAbsences::CodeRemplacementAbsenceALaPlace(longue, colonne, 5), CodeRemplacementPlace::Permanence);
    ASSERT_TRUE(XiLireArticle(AbsenceCourante(), courte));
    RetirerAbsenceCouranteDeLaGrille();
    const TCelluleAbsences* c = CelluleGrilleAbsences(1, colonne);
    EXPECT_EQ(c->Absences, std::vector<uint32_t>{longue});
    EXPECT_EQ(c->Motif, int32_t(maladie));
    EXPECT_EQ(c->Code, 0);
    EXPECT_EQ(c->Compteur, 2u); // the counter is not changed
}

TEST_F(GrilleAbsencesTest, SettingOverARangeCutsTheOtherReasonAndErasingTakesItOut)
{
    SemainesGrilleAbsences() = Sem({3});
    // Monday to Wednesday of week 3, then Tuesday set to the second reason, dragged backwards.
    Absence(P(3, 0, 0), P(3, 2, 7), maladie, prof2);
    RemplirGrilleAbsences({prof2});
    const uint32_t mardi0 = 8, mardi7 = 15;
    EXPECT_TRUE(PlaceMontreMotif(mardi0, maladie));
    EXPECT_FALSE(PlaceMontreMotif(mardi0, stage));
    TResultatSaisieAbsences r = SaisirAbsencesSurGrille({prof2}, mardi7, mardi0, false, stage);
    EXPECT_TRUE(r.CoursNonRemis.empty());
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 0, 0), P(3, 0, 7), maladie}, T{P(3, 1, 0), P(3, 1, 7), stage},
                                              T{P(3, 2, 0), P(3, 2, 7), maladie}}));
    // Erasing Tuesday and Wednesday, forwards, leaves Monday; the same reason again merges with it.
    SaisirAbsencesSurGrille({prof2}, mardi0, 16 + 7, true, stage);
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 0, 0), P(3, 0, 7), maladie}}));
    SaisirAbsencesSurGrille({prof2}, mardi0, mardi7, false, maladie);
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 0, 0), P(3, 1, 7), maladie}}));
}

TEST_F(GrilleAbsencesTest, ANewReasonKeepsTheSubstitutesAndErasingWithdrawsThem)
{
    SemainesGrilleAbsences() = Sem({4});
    const uint32_t prof3 = Professeur("BERNARD");
    Absence(P(4, 1, 0), P(4, 1, 7), maladie, prof2);
    const uint32_t remplacement = Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({4}));
    RemplirGrilleAbsences({prof2});
    TResultatSaisieAbsences r = SaisirAbsencesSurGrille({prof2}, 8, 15, false, stage);
    EXPECT_TRUE(Existe(remplacement));
    EXPECT_TRUE(r.RemplacementsSupprimes.empty());
    ASSERT_EQ(Absences(prof2).size(), 1u);
    EXPECT_EQ(std::get<2>(Absences(prof2)[0]), stage);
    r = SaisirAbsencesSurGrille({prof2}, 15, 8, true, stage);
    EXPECT_FALSE(Existe(remplacement));
    EXPECT_TRUE(Absences(prof2).empty());
}

TEST_F(GrilleAbsencesTest, DeletingAnAbsenceWhoseCourseCannotComeBackReportsTheCourse)
{
    Absence(P(6, 1, 0), P(6, 1, 7), maladie, prof2);
    // Another course of the class takes the cancelled course's place in week 6.
    const uint32_t autre = Cours(6, {{GProf, prof1}, {GClasse, classe1}});
    Placer(autre, 8, Sem({6}));
    const std::vector<uint32_t> nonRemis = SupprimerAbsencesProfesseurEntre(prof2, P(6, 0, 0), P(6, 4, 7));
    EXPECT_TRUE(Absences(prof2).empty());
    EXPECT_EQ(nonRemis, std::vector<uint32_t>{cours});
    EXPECT_NE(MessageCoursNonRemis(nonRemis).find(std::to_string(IdentCours(cours))), std::string::npos);
    EXPECT_EQ(MessageCoursNonRemis({}), "");
}

TEST_F(GrilleAbsencesTest, WeeksAreColouredByTheirFortnight)
{
    TypeInfosBase& infos = InfosBase();
    infos.SemainesQ1 = Sem({1, 3});
    infos.SemainesQ2 = Sem({2, 4});
    infos.CouleursQuinzaines = {0x0038BEEA, 0x00FFC999, 0, 0};
    EXPECT_EQ(GenreDeSemaine(3), 0);
    EXPECT_EQ(GenreDeSemaine(4), 1);
    EXPECT_EQ(GenreDeSemaine(5), 3);
    EXPECT_EQ(GenreDeSemaine(56), 3);
    EXPECT_EQ(GenreDeDomaine(Sem({1, 3})), 0);
    EXPECT_EQ(GenreDeDomaine(Sem({4})), 1);
    EXPECT_EQ(GenreDeDomaine(Sem({1, 2})), 2);
    EXPECT_EQ(GenreDeDomaine(Sem({5})), 2);
    EXPECT_EQ(CouleurGenreSemaine(1), 0x0038BEEA);
    EXPECT_EQ(CouleurGenreSemaine(5), 255);
    // Pure red at luminance 120 of 240 darkens to 70: 255 × 70 / 120, rounded.
    EXPECT_EQ(CouleurSemaineDansDomaine(Sem({5}), 5), Assombrir(true, 255));
    EXPECT_EQ(CouleurSemaineDansDomaine(Sem({5}), 5), TColor(149));
    EXPECT_EQ(CouleurSemaineDansDomaine(Sem({5}), 6), clSilver);
    EXPECT_EQ(CouleurSemaineInerte(5, false), clSilver);
    EXPECT_EQ(CouleurSemaineActive(2), 0x00FFC999);
}

} // namespace test_grille_absences
