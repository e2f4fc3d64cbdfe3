/*
 * Checks the grid of absences, which has a row for each chosen week and a column for each place of
 * the week, and the entries made through it. The chosen weeks are shared state, so a test sets
 * them before it fills the grid or enters a range. An entry changes the stored absences, the
 * courses they take away or give back, and the cells, so the tests read each of these and compare
 * the kept cells with a grid built again. The colours of weeks and the search for worked places
 * are checked apart, without a grid.
 */
#include "absences/GrilleAbsences.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/ReferencesPendantes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test_grille_absences {

// The placement's small school, Monday to Friday, 8 places a day: the second teacher's course on Tuesday,
// 6 places from place 8, every week.
class GrilleAbsencesTest : public vok::test::EcolePlacement {
protected:
    // W is 7 × J: closed days keep their columns, so Saturday is 40 to 47 and Sunday 48 to 55.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
        Placer(cours, 8, S::Toutes());
        maladie = MotifAbsenceDIdent(1);
        stage = MotifAbsenceDIdent(2);
        // SemainesGrilleAbsences gives a reference to state that outlives the test; this copy lets
        // TearDown put back the weeks that tests assign through it.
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
    // The number is read from the current absence, so it has to be taken right after the entry,
    // before anything else moves that table.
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
    // Builds a substitute by hand: a placed course first, then its status and weeks written into
    // the record, then the link to cours for the same weeks. Without that link it would be just
    // another course beside cours.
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
    // Every cell of the grid, to compare the grid kept in step with one built again.
    static std::vector<std::tuple<std::vector<uint32_t>, int32_t, uint32_t, int32_t>> Cellules()
    {
        std::vector<std::tuple<std::vector<uint32_t>, int32_t, uint32_t, int32_t>> cellules;
        // Rows count from 1 and columns from 0. Code is not among the compared values, so two
        // grids that differ only there are taken as equal.
        for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r)
            for (uint32_t c = 0; c < NombreColonnesGrilleAbsences(); ++c) {
                const TCelluleAbsences* x = CelluleGrilleAbsences(r, c);
                cellules.emplace_back(x->Absences, x->Motif, x->Compteur, x->Cours);
            }
        return cellules;
    }
    // The kept cells must be copied before the rebuild, which overwrites them. After the call the
    // grid is the rebuilt one, for the teachers given here.
    void ExpectCellulesCommeReconstruites(const std::vector<uint32_t>& professeurs)
    {
        const auto tenues = Cellules();
        ConstruireGrilleAbsences(professeurs);
        EXPECT_EQ(tenues, Cellules());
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
    // Column 0 holds the same reason in both rows, so the place has a common one. Column 2 gets
    // two different reasons in row 2 alone, which is enough to lose it.
    EXPECT_EQ(MotifCommunALaPlace(0), int32_t(maladie));
    AjouterALaGrille(&ic, 4, 2, 2, 1);
    EXPECT_EQ(MotifCommunALaPlace(2), MotifGrilleAbsences::Differents);
    // One absence in row 1 names its resource; two absences, or only a later row, give several.
    EXPECT_EQ(RessourceAbsenteALaPlace(0), uint32_t(CodeRemplacementPlace::Plusieurs));
    // Column 2 has absences in row 2 only. The answer is still several and not a name, since only
    // a single absence in row 1 names its resource.
    EXPECT_EQ(RessourceAbsenteALaPlace(2), uint32_t(CodeRemplacementPlace::Plusieurs));
    AjouterALaGrille(&ia, 3, 1, 3, 1);
    EXPECT_EQ(RessourceAbsenteALaPlace(3), prof1);
    // A second absence on a cell whose code names a teacher: several.
    CelluleGrilleAbsences(1, 4)->Code = int32_t(prof3);
    // Code and count are written by hand to imitate a cell that already stands for one absence
    // with a replacing teacher.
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
    // The two absences share Tuesday's slots 0 to 3 and differ in reason, so the cell at slot 1
    // starts with two absences and no common reason.
    const uint32_t longue = Absence(P(5, 1, 0), P(5, 1, 7), maladie, prof2);
    const uint32_t courte = Absence(P(5, 1, 0), P(5, 1, 3), stage, prof1);
    ConstruireGrilleAbsences({prof1, prof2});
    const uint32_t colonne = 8 + 1; // Tuesday, slot 1: both absences, the study hall under the longer one
    ASSERT_NE(CelluleGrilleAbsences(1, colonne), nullptr);
    EXPECT_EQ(CelluleGrilleAbsences(1, colonne)->Compteur, 2u);
    EXPECT_EQ(CelluleGrilleAbsences(1, colonne)->Motif, MotifGrilleAbsences::Differents);
    EXPECT_EQ(TInfosAbsences::CodeRemplacementAbsenceALaPlace(longue, colonne, 5), CodeRemplacementPlace::Permanence);
    // RetirerAbsenceCouranteDeLaGrille takes no argument and works on the current record, so the
    // short absence has to be read first.
    ASSERT_TRUE(XiLireArticle(AbsenceCourante(), courte));
    RetirerAbsenceCouranteDeLaGrille();
    const TCelluleAbsences* c = CelluleGrilleAbsences(1, colonne);
    EXPECT_EQ(c->Absences, std::vector<uint32_t>{longue});
    // The first teacher stays counted there, now free: the reasons no longer agree.
    EXPECT_EQ(c->Motif, MotifGrilleAbsences::Differents);
    // The long absence still has its study hall at this place, as the check before the removal
    // showed, yet the cell's code is 0: removal does not work it out again.
    EXPECT_EQ(c->Code, 0);
    EXPECT_EQ(c->Compteur, 2u); // the counter is not changed
}

TEST_F(GrilleAbsencesTest, SettingOverARangeCutsTheOtherReasonAndErasingTakesItOut)
{
    SemainesGrilleAbsences() = Sem({3});
    // Monday to Wednesday of week 3, then Tuesday set to the second reason, dragged backwards.
    Absence(P(3, 0, 0), P(3, 2, 7), maladie, prof2);
    ConstruireGrilleAbsences({prof2});
    const uint32_t mardi0 = 8, mardi7 = 15;
    EXPECT_TRUE(PlaceMontreMotif(mardi0, maladie));
    EXPECT_FALSE(PlaceMontreMotif(mardi0, stage));
    // The range runs from 15 down to 8, as when dragging from right to left, and must act like 8
    // to 15. The flag false sets a reason and true erases.
    TResultatSaisieAbsences r = SaisirAbsenceSurGrille({prof2}, mardi7, mardi0, false, stage);
    EXPECT_TRUE(r.CoursNonRemis.empty());
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    // One absence of three days becomes three records in order of time: the outer two keep the
    // first reason and Tuesday takes the second.
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 0, 0), P(3, 0, 7), maladie}, T{P(3, 1, 0), P(3, 1, 7), stage},
                                              T{P(3, 2, 0), P(3, 2, 7), maladie}}));
    // Erasing Tuesday and Wednesday, forwards, leaves Monday; the same reason again merges with it.
    SaisirAbsenceSurGrille({prof2}, mardi0, 16 + 7, true, stage);
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 0, 0), P(3, 0, 7), maladie}}));
    // Monday ends at place 7 and Tuesday starts at 8, so with the same reason the two become one
    // record, from P(3, 0, 0) to P(3, 1, 7).
    SaisirAbsenceSurGrille({prof2}, mardi0, mardi7, false, maladie);
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 0, 0), P(3, 1, 7), maladie}}));
}

TEST_F(GrilleAbsencesTest, ANewReasonKeepsTheSubstitutesAndErasingWithdrawsThem)
{
    SemainesGrilleAbsences() = Sem({4});
    const uint32_t prof3 = Professeur("BERNARD");
    Absence(P(4, 1, 0), P(4, 1, 7), maladie, prof2);
    const uint32_t remplacement = Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({4}));
    ConstruireGrilleAbsences({prof2});
    // The absence changes reason over its full length, so the teacher is away as before and the
    // substitute still has its purpose. Had the change been made as an erasure followed by a new
    // entry, the substitute would be lost, as the erasure further down shows.
    TResultatSaisieAbsences r = SaisirAbsenceSurGrille({prof2}, 8, 15, false, stage);
    EXPECT_TRUE(Existe(remplacement));
    EXPECT_TRUE(r.RemplacementsSupprimes.empty());
    ASSERT_EQ(Absences(prof2).size(), 1u);
    EXPECT_EQ(std::get<2>(Absences(prof2)[0]), stage);
    r = SaisirAbsenceSurGrille({prof2}, 15, 8, true, stage);
    EXPECT_FALSE(Existe(remplacement));
    EXPECT_TRUE(Absences(prof2).empty());
}

TEST_F(GrilleAbsencesTest, DeletingAnAbsenceWhoseCourseCannotComeBackReportsTheCourse)
{
    // The absence comes first because it frees the class in week 6; only then can the other course
    // take places 8 to 13, which later keeps cours from coming back.
    Absence(P(6, 1, 0), P(6, 1, 7), maladie, prof2);
    // Another course of the class takes the cancelled course's place in week 6.
    const uint32_t autre = Cours(6, {{GProf, prof1}, {GClasse, classe1}});
    Placer(autre, 8, Sem({6}));
    const std::vector<uint32_t> nonRemis = SupprimerAbsencesProfesseurEntre(prof2, P(6, 0, 0), P(6, 4, 7));
    // The absence is deleted even though its course cannot return: the failure is reported in the
    // result and does not stop the deletion.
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
    // A week of neither fortnight is kind 3. For a set of weeks the kinds differ: 2 stands both
    // for a mix of fortnights and for weeks outside them.
    EXPECT_EQ(GenreDeSemaine(56), 3);
    EXPECT_EQ(GenreDeDomaine(Sem({1, 3})), 0);
    EXPECT_EQ(GenreDeDomaine(Sem({4})), 1);
    EXPECT_EQ(GenreDeDomaine(Sem({1, 2})), 2);
    EXPECT_EQ(GenreDeDomaine(Sem({5})), 2);
    // The argument is a week and not a kind: week 1 belongs to the first fortnight and takes its
    // colour, week 5 belongs to neither and gives 255, pure red in a TColor.
    EXPECT_EQ(CouleurGenreSemaine(1), 0x0038BEEA);
    EXPECT_EQ(CouleurGenreSemaine(5), 255);
    // Pure red at luminance 120 of 240 darkens to 70: 255 × 70 / 120, rounded.
    EXPECT_EQ(CouleurSemaineDansDomaine(Sem({5}), 5), Assombrir(true, 255));
    EXPECT_EQ(CouleurSemaineDansDomaine(Sem({5}), 5), TColor(149));
    EXPECT_EQ(CouleurSemaineDansDomaine(Sem({5}), 6), clSilver);
    EXPECT_EQ(CouleurSemaineInerte(5, false), clSilver);
    EXPECT_EQ(CouleurSemaineActive(2), 0x00FFC999);
}

TEST_F(GrilleAbsencesTest, CellsCountEveryTeacherAbsentOrFreeWithTheReasonAndTheCourseMet)
{
    // The weeks are given as 6 then 3, but rows follow their order in the year: week 3 is row 1.
    // Week 4 is not chosen and gets 0, which no row uses.
    SemainesGrilleAbsences() = Sem({6, 3});
    EXPECT_EQ(LigneDeSemaineGrilleAbsences(3), 1u);
    EXPECT_EQ(LigneDeSemaineGrilleAbsences(6), 2u);
    EXPECT_EQ(LigneDeSemaineGrilleAbsences(4), 0u);
    EXPECT_EQ(LigneDeSemaineGrilleAbsences(53), 0u);
    constexpr int32_t Plusieurs = CodeRemplacementPlace::Plusieurs, D = MotifGrilleAbsences::Differents;
    struct A {
        uint32_t prof, debut, fin;
        bool maladie;
    };
    struct Cas {
        const char* nom;
        std::vector<A> absences;
        bool deuxProfs;
        uint32_t ligne, colonne;
        size_t absents;
        int32_t motif;
        uint32_t nombre;
        // When this is true the cell must hold the number of cours and coursSinon is not read.
        bool coursAttendu; // the course of prof2, else 0 or several
        int32_t coursSinon;
    };
    const uint32_t mardi = P(3, 1, 0), finMardi = P(3, 1, 7);
    // cours fills columns 8 to 13 on Tuesday: column 9 meets it, 15 lies after it and 0 is on
    // Monday. The count includes teachers who are present, so one absent and one free give 2 with
    // differing reasons. In the last case column 12 is slot 4, between prof2's absences of slots 0
    // to 3 and 5 to 7: only prof1 is absent there, and he meets no course.
    const std::vector<Cas> cas = {
        {"seul, absent sur son cours", {{prof2, mardi, finMardi, true}}, false, 1, 9, 1, int32_t(maladie), 1, true, 0},
        {"seul, libre le lundi", {{prof2, mardi, finMardi, true}}, false, 1, 0, 0, 0, 1, false, 0},
        {"seul, libre le dimanche", {{prof2, mardi, finMardi, true}}, false, 1, 55, 0, 0, 1, false, 0},
        {"seul, la semaine de la ligne 2", {{prof2, P(6, 1, 0), P(6, 1, 7), false}}, false, 2, 9, 1, int32_t(stage),
         1, true, 0},
        {"deux, même motif, sur le cours", {{prof1, mardi, finMardi, true}, {prof2, mardi, finMardi, true}}, true, 1,
         9, 2, int32_t(maladie), 2, false, Plusieurs},
        {"deux, même motif, hors cours", {{prof1, mardi, finMardi, true}, {prof2, mardi, finMardi, true}}, true, 1,
         15, 2, int32_t(maladie), 2, false, 0},
        {"deux motifs", {{prof1, mardi, finMardi, false}, {prof2, mardi, finMardi, true}}, true, 1, 9, 2, D, 2, false,
         Plusieurs},
        {"l'un absent, l'autre libre", {{prof2, mardi, finMardi, true}}, true, 1, 9, 1, D, 2, false, Plusieurs},
        // The first teacher's own course there is met, then the second counted free: several.
        {"l'autre absent, le premier libre", {{prof1, mardi, finMardi, true}}, true, 1, 9, 1, D, 2, false, Plusieurs},
        {"une place libre entre deux absences", {{prof1, mardi, finMardi, true}, {prof2, mardi, P(3, 1, 3), true},
          {prof2, P(3, 1, 5), finMardi, true}}, true, 1, 12, 1, D, 2, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cases share one base, so absences of the case before must go or they would be
        // counted in this one.
        SupprimerToutesLesAbsences();
        for (const A& a : c.absences)
            Absence(a.debut, a.fin, a.maladie ? maladie : stage, a.prof);
        const std::vector<uint32_t> profs = c.deuxProfs ? std::vector<uint32_t>{prof1, prof2} : std::vector<uint32_t>{prof2};
        ConstruireGrilleAbsences(profs);
        ASSERT_EQ(NombreLignesGrilleAbsences(), 2u);
        const TCelluleAbsences* x = CelluleGrilleAbsences(c.ligne, c.colonne);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->Absences.size(), c.absents);
        EXPECT_TRUE(std::is_sorted(x->Absences.begin(), x->Absences.end()));
        EXPECT_EQ(x->Motif, c.motif);
        EXPECT_EQ(x->Compteur, c.nombre);
        EXPECT_EQ(x->Cours, c.coursAttendu ? int32_t(cours) : c.coursSinon);
        EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
    }
}

// A click on a course in the substitutes mode stands for what the absence takes of it: the cells of that
// course met around the click within the day.
TEST_F(GrilleAbsencesTest, TheCourseMetAtAPlaceSpansWhatTheAbsenceTakesOfIt)
{
    SemainesGrilleAbsences() = Sem({3});
    // prof2 absent from Tuesday's slot 2 to the end of the day: his course (slots 0 to 5) loses slots 2 to 5.
    Absence(P(3, 1, 2), P(3, 1, 7), maladie, prof2);
    ConstruireGrilleAbsences({prof2});
    struct Cas {
        const char* nom;
        uint32_t colonne;
        bool trouve;
        uint32_t premiere, derniere;
    };
    // The absence covers columns 10 to 15 and the course 8 to 13, so the answer is their common
    // part, 10 to 13, from whichever of these columns the search starts. At 9 the course is there
    // but the teacher is present; at 14 he is absent but has no course.
    for (const Cas& c : {Cas{"au milieu", 11, true, 10, 13}, Cas{"au début de la part absente", 10, true, 10, 13},
                         Cas{"à la dernière place", 13, true, 10, 13}, Cas{"le cours hors absence", 9, false, 0, 0},
                         Cas{"absent sans cours", 14, false, 0, 0}, Cas{"un autre jour", 3, false, 0, 0}}) {
        uint32_t premiere = 0, derniere = 0;
        EXPECT_EQ(PlagesDuCoursRencontre(1, c.colonne, premiere, derniere), c.trouve) << c.nom;
        if (c.trouve)
            EXPECT_EQ(std::make_pair(premiere, derniere), std::make_pair(c.premiere, c.derniere)) << c.nom;
    }
    uint32_t premiere = 0, derniere = 0;
    EXPECT_FALSE(PlagesDuCoursRencontre(2, 11, premiere, derniere)) << "une ligne qui n'existe pas";
}

TEST_F(GrilleAbsencesTest, WorkedPlacesSkipTheWeekEndAndHolidays)
{
    // Wednesday of week 3 a public holiday.
    ASSERT_TRUE(CreerJourFerie(InfosBase().DateDebutAnnee + 7 * 2 + 2, InfosBase().DateDebutAnnee + 7 * 2 + 2));
    struct Cas {
        const char* nom;
        uint32_t place;
        int32_t semaine;
        // Signed and wider than a place, so that -1 can say that no worked place exists.
        int64_t apres, avant;
    };
    // Saturday's column 42 moves on to Monday of week 4 or back to Friday's last place of week 3.
    // Column 560 is brought back to the week's last place, a Sunday, with the same result. Week 0
    // is taken as week 1 and week 60 as week 52, after whose Sunday no worked place is left, hence
    // -1.
    for (const Cas& c : {Cas{"un mardi", 9, 3, P(3, 1, 1), P(3, 1, 1)},
                         Cas{"le mercredi férié", 16 + 3, 3, P(3, 3, 0), P(3, 1, 7)},
                         Cas{"le samedi", 40 + 2, 3, P(4, 0, 0), P(3, 4, 7)},
                         Cas{"une place au-delà de la semaine", 10 * W, 3, P(4, 0, 0), P(3, 4, 7)},
                         Cas{"une semaine avant la première", 0, 0, P(1, 0, 0), P(1, 0, 0)},
                         Cas{"le dimanche de la dernière semaine", 55, 60, -1, P(52, 4, 7)}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PremierePlaceOuvreeApres(c.place, c.semaine), c.apres);
        EXPECT_EQ(DernierePlaceOuvreeAvant(c.place, c.semaine), c.avant);
    }
}

TEST_F(GrilleAbsencesTest, CuttingARangeOutOfAnAbsenceLeavesItsPartsToTheNearestWorkedPlaces)
{
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    const uint32_t debut = P(4, 0, 0), fin = P(6, 4, 7);
    struct Cas {
        const char* nom;
        int32_t semaine;
        uint32_t a, b;
        std::vector<T> attendu;
        bool coursEnSemaine5; // the course of Tuesday of week 5 still cancelled
    };
    // Cutting 10 to 12 leaves the first part ending at 9 and the second starting at 13. Cutting
    // Monday leaves the first part ending on Friday of week 4, because the week-end between is not
    // worked. In week 6 the end 560 is brought back to the week, so Friday goes and the absence
    // ends on Thursday. A cut that touches an edge of the absence leaves one part, not an empty
    // second one.
    for (const Cas& c :
         {Cas{"places 10 à 12 de la semaine 5", 5, 10, 12,
              {T{debut, P(5, 1, 1), maladie}, T{P(5, 1, 5), fin, maladie}}, true},
          Cas{"le lundi de la semaine 5", 5, 0, 7, {T{debut, P(4, 4, 7), maladie}, T{P(5, 1, 0), fin, maladie}}, true},
          Cas{"le mardi de la semaine 5", 5, 8, 15, {T{debut, P(5, 0, 7), maladie}, T{P(5, 2, 0), fin, maladie}}, false},
          Cas{"depuis la première place", 4, 0, 3, {T{P(4, 0, 4), fin, maladie}}, true},
          Cas{"jusqu'au bout, au-delà de la semaine", 6, 32, 10 * W, {T{debut, P(6, 3, 7), maladie}}, true},
          Cas{"une semaine hors de l'absence", 7, 0, 55, {T{debut, fin, maladie}}, true}}) {
        SCOPED_TRACE(c.nom);
        SupprimerToutesLesAbsences();
        SemainesGrilleAbsences() = Sem({4, 5, 6, 7});
        Absence(debut, fin, maladie, prof2);
        ConstruireGrilleAbsences({prof2});
        TResultatSaisieAbsences r;
        RetirerPlacesDesAbsences(c.semaine, c.a, c.b, true, r);
        EXPECT_TRUE(r.CoursNonRemis.empty());
        EXPECT_EQ(Absences(prof2), c.attendu);
        // The course of week 5 returns only when it is wholly clear of the absence. After a cut of
        // 10 to 12 it still loses 8, 9 and 13 and stays cancelled; after a cut of 8 to 15 it comes
        // back.
        EXPECT_EQ(EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(cours, Sem({5})), c.coursEnSemaine5);
        EXPECT_TRUE(EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(cours, Sem({4})));
        // The cut has to correct the cells itself; the comparison fails if it changed only the
        // records.
        ExpectCellulesCommeReconstruites({prof2});
        EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
    }
    // Weeks outside the year, or a grid without rows, are left alone.
    TResultatSaisieAbsences r;
    RetirerPlacesDesAbsences(0, 0, 55, true, r);
    RetirerPlacesDesAbsences(53, 0, 55, true, r);
    CreerGrilleAbsences(0);
    RetirerPlacesDesAbsences(5, 0, 55, true, r);
    // The last case left its absence whole, so one record remains if the three calls above changed
    // nothing.
    EXPECT_EQ(Absences(prof2).size(), 1u);
}

TEST_F(GrilleAbsencesTest, AnEntryChangesTheCellsOfEveryChosenWeekAtOnce)
{
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    SemainesGrilleAbsences() = Sem({3, 5});
    // Saturday and Sunday only: nothing to create.
    TResultatSaisieAbsences r = SaisirAbsenceSurGrille({prof1, prof2}, 55, 40, false, maladie);
    EXPECT_TRUE(Absences(prof1).empty());
    EXPECT_TRUE(Absences(prof2).empty());
    // Tuesday for both teachers: the cells of both weeks show the reason, and the course is met.
    SaisirAbsenceSurGrille({prof1, prof2}, 8, 15, false, maladie);
    // The chosen weeks are 3 and 5, and each gets its own record: a single one from week 3 to week
    // 5 would also take week 4.
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 7), maladie}, T{P(5, 1, 0), P(5, 1, 7), maladie}}));
    EXPECT_EQ(Absences(prof1).size(), 2u);
    EXPECT_EQ(MotifCommunALaPlace(9), int32_t(maladie));
    // Row 2 is week 5. Each of the two teachers is absent from a course of his own at column 9, so
    // no single course can be named.
    EXPECT_EQ(CelluleGrilleAbsences(2, 9)->Cours, CodeRemplacementPlace::Plusieurs);
    // Entering the reason a place already shows gives 0, meaning that the entry erases; another
    // reason is returned as it is. With the erase flag the answer is 0 whatever the reason.
    EXPECT_EQ(MotifSaisi(9, false, maladie), 0u);
    EXPECT_EQ(MotifSaisi(9, false, stage), stage);
    EXPECT_EQ(MotifSaisi(9, true, stage), 0u);
    ExpectCellulesCommeReconstruites({prof1, prof2});
    // A range running far past the week is brought back to its last place: Thursday to the week's end.
    SaisirAbsenceSurGrille({prof2}, 24, 100 * W, false, stage);
    // Column 24 is Thursday's first place. The end is brought back to Sunday and then to the last
    // worked place, so the absence stops at Friday's last slot, P(3, 4, 7).
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 1, 0), P(3, 1, 7), maladie}, T{P(3, 3, 0), P(3, 4, 7), stage},
                                              T{P(5, 1, 0), P(5, 1, 7), maladie}, T{P(5, 3, 0), P(5, 4, 7), stage}}));
    // Erasing from Monday to Wednesday gives the course back in both weeks.
    SaisirAbsenceSurGrille({prof2}, 0, 23, true, maladie);
    EXPECT_EQ(Absences(prof2), (std::vector<T>{T{P(3, 3, 0), P(3, 4, 7), stage}, T{P(5, 3, 0), P(5, 4, 7), stage}}));
    EXPECT_FALSE(EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(cours, Sem({3, 5})));
    EXPECT_EQ(Absences(prof1).size(), 2u); // not in these entries
    // Rebuilt for prof2 alone: with prof1, still absent on Tuesday, column 9 would not read as
    // free.
    ConstruireGrilleAbsences({prof2});
    EXPECT_EQ(MotifCommunALaPlace(9), 0);
    EXPECT_EQ(MotifCommunALaPlace(24), int32_t(stage));
    EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
}

} // namespace test_grille_absences
