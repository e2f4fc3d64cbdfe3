/*
 * Checks how absences and substitute courses change a weekly timetable: weeks of a normal course
 * are cancelled, replacement courses are placed for what can still be taught, and both are undone
 * when their cause goes. The fixture places one six-place course, then the tests act through the
 * shared timetable object or the absence functions and read the result back from the course
 * tables. Those reads go through shared current records, so a number found in one is saved before
 * the next operation moves it. Observers count notifications, and suspension objects delay merging
 * and clean-up until their scope ends.
 */
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace test_emploi_du_temps_semaine {

// Counts what it is told; one that throws stands for a view failing.
struct Observateur : IObservateurEmploiDuTemps {
    bool lever = false;
    int poses = 0, modifies = 0, remplaces = 0, tout = 0;
    // The counter goes up before Lever can throw, so an observer that fails still shows how often
    // it was called. The failing-observer test compares these counts.
    void CoursPose(uint32_t, const TypeDomaineHebdomadaire&) override { ++poses, Lever(); }
    void CoursModifie(uint32_t, const TypeDomaineHebdomadaire&) override { ++modifies, Lever(); }
    void CoursRemplace(uint32_t, uint32_t) override { ++remplaces, Lever(); }
    void ToutActualiser() override { ++tout, Lever(); }
    int Total() const { return poses + modifies + remplaces + tout; }
    void Lever() const
    {
        if (lever)
            throw std::runtime_error("vue en échec");
    }
};

// Registered for the test only.
struct ObservateurInscrit : Observateur {
    // Registration lasts as long as the object, so no pointer to a destroyed local observer stays
    // registered. One created after an operation counts nothing of that operation.
    ObservateurInscrit() { EmploiDuTempsParSemaine().AjouterObservateur(this); }
    ~ObservateurInscrit() override { EmploiDuTempsParSemaine().RetirerObservateur(this); }
};

// Adds a third teacher and a weekly course to the base school. Places are numbered from 0 through
// the week: Monday is 0 to 7, Tuesday 8 to 15, Friday 32 to 39. The expected values in the tests
// rely on this numbering.
class EmploiDuTempsTest : public vok::test::EcolePlacement {
protected:
    // J is the places in a day and W those in a week of seven days (7 × 8), closed days included.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        prof3 = Professeur("BERNARD");
        // Tuesday, the whole morning (6 places from place 8), every week.
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
        Placer(cours, 8, S::Toutes());
    }
    // Gives the place counted from the start of week 1, the form in which absences are entered.
    // Weeks count from 1, days and places from 0: P(5, 1, 2) is 4 × 56 + 8 + 2 = 234.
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
    // The teacher absent on Tuesday of the week from place a to b.
    static uint32_t AbsenceMardi(uint32_t professeur, int32_t semaine, uint32_t a, uint32_t b)
    {
        // Both bounds are included: places 2 to 3 of Tuesday take out 10 and 11 of the week, which
        // leaves 8-9 and 12-13 of the fixture's course.
        EXPECT_TRUE(AjouterAbsenceEtAppliquer(P(semaine, 1, a), P(semaine, 1, b), MotifAbsenceDIdent(1), professeur, 0));
        // The addition leaves the new absence as the current record, so its number is taken before
        // another call changes it.
        return XiNumeroCourant(AbsenceCourante());
    }
    // The substitutes of the course: place, length, weeks and sorted (genre, resource) of each.
    struct Substitut {
        uint32_t place, duree;
        S semaines;
        std::vector<std::pair<uint8_t, uint32_t>> ressources;
        uint8_t statut;
        // Compares every field, the resource list in order, so the lists have to be sorted before
        // two substitutes are compared.
        bool operator==(const Substitut&) const = default;
    };
    static std::vector<Substitut> Substituts(uint32_t normal)
    {
        // The walk only collects numbers. The courses and their resources are read afterwards,
        // because those reads replace the shared current records.
        std::vector<uint32_t> numeros;
        ParcourirSubstitutsDuCours(
            normal,
            [&] {
                numeros.push_back(RelationCoursSubstitutCourante()->NumeroCoursSubstitut);
                // Returning false lets the walk go on to the next substitute.
                return false;
            },
            S::Toutes());
        std::vector<Substitut> liste;
        TCours* c = TableCoursCourante();
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        for (uint32_t n : numeros) {
            EXPECT_TRUE(XiLireArticle(c, n));
            Substitut s{c->Place, c->Duree, c->DomaineCours, {}, c->StatutCours};
            for (uint32_t rel : RelationsDuCours(n))
                if (XiLireArticle(r, rel)) {
                    // A resource has to be attached for exactly the weeks of its substitute, so
                    // each call of this helper also checks that the two tables agree.
                    EXPECT_EQ(r->DomaineRelation, c->DomaineCours);
                    s.ressources.emplace_back(r->GenreRessource, r->Ressource);
                }
            // Sorted by genre, then by resource number. The expected lists are written in that
            // order: teachers, class, room.
            std::sort(s.ressources.begin(), s.ressources.end());
            liste.push_back(s);
        }
        // Weeks are not part of the key, so substitutes with the same place and length come out in
        // no defined order. Tests that look at single entries avoid that case.
        std::sort(liste.begin(), liste.end(),
                  [](const Substitut& a, const Substitut& b) { return std::tie(a.place, a.duree) < std::tie(b.place, b.duree); });
        return liste;
    }
    // Sets the co-teaching mark on a stored course and returns the same number, so the call can
    // wrap the creation of the course.
    static uint32_t CoEnseigne(uint32_t coursCoEnseigne)
    {
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, coursCoEnseigne));
        c->CoEnseignement = 1;
        EXPECT_TRUE(XiModifier(c));
        return coursCoEnseigne;
    }
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    uint32_t prof3 = 0, cours = 0;
};

TEST_F(EmploiDuTempsTest, AnAbsenceCancelsTheWeekAndKeepsThePartsOutsideItThenItsRemovalRestores)
{
    const std::vector<std::pair<uint8_t, uint32_t>> tout = {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}};
    const uint32_t absence = AbsenceMardi(prof2, 5, 2, 3);
    // Cancelled weeks are kept by cause, and the cause here is the number of the absence.
    // Room-making uses CauseAnnulation::FairePlace in the same position.
    EXPECT_EQ(DomaineAnnulation(cours, int32_t(absence)), Sem({5}));
    EXPECT_EQ(Substituts(cours), (std::vector<Substitut>{{8, 2, Sem({5}), tout, StatutCours::Remplacement},
                                                          {12, 2, Sem({5}), tout, StatutCours::Remplacement}}));
    // One cancelled week among those asked for is enough: {4, 5} matches through week 5, {4} does
    // not, and an empty set matches nothing.
    EXPECT_TRUE(e.CoursAnnuleOuRemplaceDansSemaines(cours, Sem({4, 5})));
    EXPECT_FALSE(e.CoursAnnuleOuRemplaceDansSemaines(cours, Sem({4})));
    EXPECT_FALSE(e.CoursAnnuleOuRemplaceDansSemaines(cours, S{}));

    // Applied again: no week added, nobody told.
    {
        // Registered only now, so the notifications of the first application are not counted.
        ObservateurInscrit o;
        const uint32_t nombre = NombreCours();
        AppliquerToutesLesAbsences();
        EXPECT_EQ(o.Total(), 0);
        EXPECT_EQ(NombreCours(), nombre);
    }

    EXPECT_TRUE(RetirerAbsence(absence, true));
    EXPECT_TRUE(DomaineAnnulationCours(cours).EstVide());
    EXPECT_TRUE(Substituts(cours).empty());
    // A level above zero would mean that a suspension was left open and that merging was still
    // held back.
    EXPECT_EQ(e.NiveauSuspension(), 0);
}

TEST_F(EmploiDuTempsTest, ACoTaughtCourseKeepsTheOtherTeacherDuringTheAbsence)
{
    const uint32_t classe3 = Classe("6C");
    const uint32_t coEnseigne = CoEnseigne(Cours(6, {{GProf, prof2}, {GProf, prof3}, {GClasse, classe3}}));
    Placer(coEnseigne, 8, S::Toutes());
    // The first course out of the way: only the co-taught one is looked at.
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, cours));
    ASSERT_TRUE(SupprimerCours(cours));
    const uint32_t absence = AbsenceMardi(prof2, 5, 2, 3);
    // The absence covers places 10 and 11, where only prof3 can teach. The parts at 8 and 12 lie
    // outside it and keep both teachers.
    const std::vector<std::pair<uint8_t, uint32_t>> deux = {{GProf, prof2}, {GProf, prof3}, {GClasse, classe3}};
    const std::vector<std::pair<uint8_t, uint32_t>> seul = {{GProf, prof3}, {GClasse, classe3}};
    EXPECT_EQ(Substituts(coEnseigne), (std::vector<Substitut>{{8, 2, Sem({5}), deux, StatutCours::Remplacement},
                                                              {10, 2, Sem({5}), seul, StatutCours::Remplacement},
                                                              {12, 2, Sem({5}), deux, StatutCours::Remplacement}}));
    EXPECT_TRUE(RetirerAbsence(absence, true));
    EXPECT_TRUE(Substituts(coEnseigne).empty());
    EXPECT_TRUE(DomaineAnnulationCours(coEnseigne).EstVide());
}

TEST_F(EmploiDuTempsTest, RemovingTheAbsenceReportsACourseWhosePlaceWasTaken)
{
    const uint32_t absence = AbsenceMardi(prof2, 5, 2, 3);
    // Another course of the class, imposed, at the freed place in that week only.
    const uint32_t autre = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    // Places 10 and 11 are free for the class in week 5 because the absence cut them out of the
    // fixture's course. Putting that course back over 8 to 13 now meets this one.
    Placer(autre, 10, Sem({5}));
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, autre));
    c->Etat = EtatCours::Impose;
    ASSERT_TRUE(XiModifier(c));
    std::vector<uint32_t> nonRemis;
    // False says that some course could not be put back, not that the removal was refused: the
    // absence and the substitutes are gone all the same, and the list names the course concerned.
    EXPECT_FALSE(RetirerAbsence(absence, true, &nonRemis));
    EXPECT_EQ(nonRemis, std::vector<uint32_t>{cours});
    EXPECT_FALSE(ExisteAbsence(absence));
    EXPECT_TRUE(Substituts(cours).empty());
}

TEST_F(EmploiDuTempsTest, APartThatCannotBeMadeIsCountedAndTheOthersAreStillMade)
{
    const uint32_t classe3 = Classe("6C");
    const uint32_t coEnseigne = CoEnseigne(Cours(6, {{GProf, prof2}, {GProf, prof3}, {GClasse, classe3}}));
    Placer(coEnseigne, 0, S::Toutes());
    // The teacher absent in the middle of both courses of week 5, on Tuesday and on Monday, where the part
    // before the absence of the first course and the co-taught part of the second meet other courses of
    // their classes.
    Placer(Cours(2, {{GProf, prof1}, {GClasse, classe1}}), 8, Sem({5}));
    Placer(Cours(2, {{GProf, prof1}, {GClasse, classe3}}), 2, Sem({5}));
    // Only records the absence, without applying it, so that the calls below can apply it to one
    // course at a time and return their own count.
    ASSERT_TRUE(AjouterAbsence(P(5, 1, 2), P(5, 1, 3), MotifAbsenceDIdent(1), prof2, 0));
    // Read before the second absence is added, since that makes another record current.
    const int32_t absence = int32_t(XiNumeroCourant(AbsenceCourante()));
    ASSERT_TRUE(AjouterAbsence(P(5, 0, 2), P(5, 0, 3), MotifAbsenceDIdent(1), prof2, 0));
    const int32_t lundi = int32_t(XiNumeroCourant(AbsenceCourante()));
    const std::vector<std::pair<uint8_t, uint32_t>> tout = {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}};
    const std::vector<std::pair<uint8_t, uint32_t>> deux = {{GProf, prof2}, {GProf, prof3}, {GClasse, classe3}};
    S annulees;
    // Returns the number of parts that could not be made. Of 8-9 and 12-13 the first is taken by
    // the other course of the class, so the result is 1, yet week 5 is still cancelled.
    EXPECT_EQ(e.AppliquerAbsenceAuCours(cours, Sem({5}), annulees, true, absence), 1u);
    EXPECT_EQ(annulees, Sem({5}));
    EXPECT_EQ(Substituts(cours), (std::vector<Substitut>{{12, 2, Sem({5}), tout, StatutCours::Remplacement}}));
    // Three parts are tried here: 0-1 and 4-5 with both teachers, and 2-3 with prof3 alone. The
    // last meets the other course of the class and is the one counted.
    EXPECT_EQ(e.AppliquerAbsenceAuCours(coEnseigne, Sem({5}), annulees, true, lundi), 1u);
    EXPECT_EQ(Substituts(coEnseigne), (std::vector<Substitut>{{0, 2, Sem({5}), deux, StatutCours::Remplacement},
                                                              {4, 2, Sem({5}), deux, StatutCours::Remplacement}}));
    EXPECT_EQ(e.NiveauSuspension(), 0);
}

TEST_F(EmploiDuTempsTest, IdenticalSubstitutesMergeUnlessTheCourseModelHoldsThem)
{
    // The length comes before the place: two places from 32, the first of Friday (4 × 8). Only the
    // week differs between calls, which is what makes the results mergeable.
    auto creer = [&](int32_t semaine) {
        return e.CreerSubstitut(cours, Sem({semaine}), false, false, false, 2, 32, Sem({semaine}));
    };
    creer(3);
    creer(4);
    ASSERT_EQ(Substituts(cours).size(), 1u);
    EXPECT_EQ(Substituts(cours)[0].semaines, Sem({3, 4}));
    EXPECT_EQ(DomaineDesSubstitutsDuCours(cours), Sem({3, 4}));
    {
        // While this object lives, new substitutes stay separate: the merged one for weeks 3 and
        // 4, plus one each for 6 and 7. Its destruction at the end of the block lets them merge.
        TSuspensionRecalcul tenue = SuspendreRecalculEmploiDuTemps();
        creer(6);
        creer(7);
        EXPECT_EQ(Substituts(cours).size(), 3u);
    }
    ASSERT_EQ(Substituts(cours).size(), 1u);
    EXPECT_EQ(Substituts(cours)[0].semaines, Sem({3, 4, 6, 7}));

    // An absence over the substitute's second place in week 3: it leaves that week, keeps its place and
    // state in the others, and its first place stays in week 3 as a part of its own.
    EXPECT_TRUE(AjouterAbsenceEtAppliquer(P(3, 4, 1), P(3, 4, 1), MotifAbsenceDIdent(1), prof2, 0));
    const std::vector<Substitut> apres = Substituts(cours);
    ASSERT_EQ(apres.size(), 2u);
    // The shorter part sorts first at the same place, so index 0 is the piece cut out for week 3
    // and index 1 the substitute that keeps the other weeks.
    EXPECT_EQ(std::make_tuple(apres[0].place, apres[0].duree, apres[0].semaines), std::make_tuple(32u, 1u, Sem({3})));
    EXPECT_EQ(std::make_tuple(apres[1].place, apres[1].duree, apres[1].semaines), std::make_tuple(32u, 2u, Sem({4, 6, 7})));
    TCours* c = TableCoursCourante();
    for (uint32_t n = 1; n <= NombreCours(); ++n)
        if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Remplacement)
            EXPECT_EQ(c->Etat, EtatCours::Pose) << n;
}

TEST_F(EmploiDuTempsTest, MakingRoomCancelsTheHinderingCourseUntilItsSubstituteGoes)
{
    // Place 2 holds the first course of the class.
    try {
        // The last flag before the length asks to make room. Without it, a place already held
        // raises an error that carries the hindering courses.
        e.CreerSubstitut(cours, Sem({9}), false, false, false, 2, 2, Sem({9}));
        ADD_FAILURE() << "aucune erreur";
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
        EXPECT_EQ(std::string(erreur.what()), "Certains cours gênants ne sont pas dépositionnables\r\n");
        // Searched for rather than compared with a whole list, as other courses may hinder at the
        // same place.
        EXPECT_NE(std::find(erreur.CoursGenants.begin(), erreur.CoursGenants.end(), c1), erreur.CoursGenants.end());
        EXPECT_TRUE(std::is_sorted(erreur.CoursGenants.begin(), erreur.CoursGenants.end()));
    }
    EXPECT_TRUE(Substituts(cours).empty());

    const uint32_t substitut = e.CreerSubstitut(cours, Sem({9}), false, false, true, 2, 2, Sem({9}));
    ASSERT_NE(substitut, 0u);
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::FairePlace), Sem({9}));

    // Held, the cancellation stays; at the release it goes with the course that required it.
    {
        // Deleting the substitute leaves the cancellation of c1 without a reason, but it is
        // cleared only when the suspension ends, hence the check on each side of the closing
        // brace.
        TEmploiDuTempsParSemaine::TSuspension tenue(e);
        e.SupprimerSubstitut(substitut, 0);
        EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::FairePlace), Sem({9}));
    }
    EXPECT_TRUE(DomaineAnnulation(c1, CauseAnnulation::FairePlace).EstVide());
}

TEST_F(EmploiDuTempsTest, ThePlaceCheckRefusesWhatDoesNotFit)
{
    // Three places from the last of Monday, two from the last: neither ends within the day.
    for (uint32_t duree : {2u, 3u}) {
        // The count is taken before the attempt to show that a refused substitute leaves no course
        // record behind.
        const uint32_t nombre = NombreCours();
        try {
            e.CreerSubstitut(cours, Sem({9}), false, false, false, duree, 7, Sem({9}));
            ADD_FAILURE() << duree;
        } catch (const Exception& erreur) {
            EXPECT_EQ(std::string(erreur.what()), "Le cours dépasse de la grille") << duree;
        }
        EXPECT_EQ(NombreCours(), nombre) << duree;
    }
    // The error keeps nothing: with make room, a substitute refused for an absent teacher is not left placed.
    EXPECT_TRUE(AjouterAbsence(P(9, 4, 0), P(9, 4, 1), MotifAbsenceDIdent(1), prof2, 0));
    // Counted after the absence is applied, so that only what the refused creation might add can
    // change it.
    const uint32_t nombre = NombreCours();
    try {
        e.CreerSubstitut(cours, Sem({9}), false, false, true, 2, 32, Sem({9}));
        ADD_FAILURE();
    } catch (const EErreurPoseSubstitutFairePlace& erreur) {
        // Masked because other flags may be set in the same error.
        EXPECT_EQ(erreur.Drapeaux & DrapeauPoseSubstitut::Absent, DrapeauPoseSubstitut::Absent);
        EXPECT_EQ(std::string(erreur.what()), "Certains profs sont absents");
    }
    EXPECT_EQ(NombreCours(), nombre);
    EXPECT_TRUE(Substituts(cours).empty());
    EXPECT_EQ(e.NiveauSuspension(), 0);
}

TEST_F(EmploiDuTempsTest, SubstitutionKinds)
{
    struct Cas {
        uint16_t drapeaux;
        uint8_t genre;
    };
    // 0x21B and 0x21A differ only in the lowest bit and give 0 and 1; the same pair without 0x210,
    // 0x0B and 0x0A, gives 4 and 5. The bit 0x80 decides for 6 whatever else is set, and 0x100 or
    // 0x200 alone falls to 7.
    for (const Cas& c : {Cas{0x80 | 0x21F, 6}, Cas{0x21B, 0}, Cas{0x21A, 1}, Cas{0x214, 2}, Cas{0x210, 3},
                         Cas{0x0B, 4}, Cas{0x0A, 5}, Cas{0x100, 7}, Cas{0x200, 7}})
        EXPECT_EQ(TEmploiDuTempsParSemaine::GenreDeSubstitution(c.drapeaux), c.genre) << std::hex << c.drapeaux;
    // A substitute identical to its course but for the weeks, and one without normal course.
    const uint32_t s = e.CreerSubstitut(cours, Sem({3}), false, false, false, 6, 8, Sem({3}));
    EXPECT_EQ(TEmploiDuTempsParSemaine::GenreDeSubstitution(e.ComparerSubstitutAuCours(s, Sem({3}))), 0);
    // Course 0 stands for no normal course, so there are no weeks to cancel and that set is empty;
    // the last argument still gives the substitute week 3.
    const uint32_t orphelin = e.CreerSubstitut(0, S{}, false, false, false, 2, 32, Sem({3}));
    EXPECT_EQ(e.ComparerSubstitutAuCours(orphelin, Sem({3})), 0x80);
}

TEST_F(EmploiDuTempsTest, AFailingObserverDoesNotKeepTheOthersFromBeingTold)
{
    // The failing observer is registered first, so the second is told only if the exception does
    // not stop the round.
    ObservateurInscrit enEchec, suivant;
    enEchec.lever = true;
    // Already registered by its constructor: a second registration is refused, otherwise its
    // counts would be doubled.
    EXPECT_FALSE(e.AjouterObservateur(&suivant));
    AbsenceMardi(prof2, 5, 2, 3);
    // Makes sure that the observer was called, and so threw, at least once; without this the
    // equalities below could hold with zero on both sides.
    EXPECT_GT(enEchec.modifies, 0);
    EXPECT_EQ(suivant.modifies, enEchec.modifies);
    EXPECT_EQ(suivant.poses, enEchec.poses);
    // The failure does not interrupt the operation either: both parts around the absence are made.
    EXPECT_EQ(Substituts(cours).size(), 2u);
}

} // namespace test_emploi_du_temps_semaine
