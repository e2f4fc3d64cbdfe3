/*
 * Checks the answers given about a course and its linked substitutes, the courses an absence
 * touches, the rows of the absence list and the composed strings. Apart from the string test, the
 * tests start from one six-place Tuesday course: they link substitutes to it or record absences
 * over it, then question the result for chosen weeks. Cases usually get a week of their own, so
 * that substitutes made for one do not alter another. Several helpers take their result from the
 * current record of a shared table, which makes the order of calls matter.
 */
#include "absences/ChaineComposee.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "absences/LignesAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <tuple>
#include <string>
#include <vector>

namespace test_outil_substitut {

// The course under test: Tuesday, the whole morning and more (6 places from place 8), every week, of the
// second teacher with the first class in the first room. Substitutes are made by hand, linked to it.
class OutilSubstitutTest : public vok::test::EcolePlacement {
protected:
    // Eight places a day and seven days a week, closed days included: 7 × 8 = 56.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Monday to Friday are worked. The half-day test relies on this to pass from Friday
        // afternoon straight to Monday morning.
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        InfosBase().MiJournee.DebutMiJournee = 4;
        // With these two bounds the morning is slots 0 to 4 and the afternoon slots 5 to 7.
        InfosBase().MiJournee.DebutApresMidi = 5;
        prof3 = Professeur("BERNARD");
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
        // Place 8 is the first slot of Tuesday, so the course fills places 8 to 13 of the week,
        // slots 0 to 5 of that day.
        Placer(cours, 8, S::Toutes());
    }
    // Absolute place in the year, as absences use it. Weeks count from 1, days and slots from 0:
    // P(3, 1, 0) = 2 × 56 + 1 × 8 + 0 = 120. Placer and the answers about a course take the place
    // within the week instead, here 8.
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        return uint32_t(semaine - 1) * W + jour * J + creneau;
    }
    // The domain of just the weeks listed, gaps allowed, where DeA gives an unbroken range.
    static S Sem(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
    // A substitute of `normal` of the status, placed in the weeks, linked over them.
    uint32_t Substitut(uint8_t statut, uint32_t duree, uint32_t place, std::initializer_list<RessourceCours> ressources,
                       const S& semaines, uint32_t normal = 0)
    {
        // The course is created and placed first, and its record read only afterwards, so that
        // writing it back does not put an older state over the placing. The relation to the normal
        // course comes last, over the same weeks.
        const uint32_t s = Cours(duree, ressources);
        Placer(s, place, semaines);
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, s));
        c->StatutCours = statut;
        c->DomainePotentiel = semaines;
        EXPECT_TRUE(XiModifier(c));
        // A normal course of 0 stands for the fixture's own course.
        EXPECT_TRUE(AjouterRelationCoursSubstitut(normal ? normal : cours, s, semaines));
        return s;
    }
    // A teacher of 0 stands for the second teacher, who gives the course under test. The number is
    // that of the current absence record, so it is read right after the creation.
    uint32_t Absence(uint32_t debut, uint32_t fin, uint32_t professeur = 0)
    {
        EXPECT_TRUE(AjouterAbsence(debut, fin, MotifAbsenceDIdent(1), professeur ? professeur : prof2, 0));
        return XiNumeroCourant(AbsenceCourante());
    }
    // Works from a new TInfosAbsences each time, not from the answers kept by InfosDeLAbsence.
    // Only the entries of one course are returned, because the absent teacher may have other
    // courses in the period.
    static std::vector<TInfosAbsences::TEntree> Entrees(uint32_t absence, uint32_t seul)
    {
        std::vector<TInfosAbsences::TEntree> liste;
        const TInfosAbsences infos(absence);
        for (const auto& e : infos.CoursTouches())
            if (e.Cours == seul)
                liste.push_back(e);
        return liste;
    }
    static bool ExisteCours(uint32_t numero)
    {
        TCours* c = TableCoursCourante();
        // Covers the read below, which would otherwise move the course table under the calling
        // test.
        XiPositionGuard garde(c);
        return XiLireArticle(c, numero);
    }
    uint32_t prof3 = 0, cours = 0;
};

TEST_F(OutilSubstitutTest, StudyHallAndKeptCoursesAreAnsweredOverTheSubstitutesCoveringThePlace)
{
    const S w3 = Sem({3}), w4 = Sem({4});
    // Week 3: the course shortened in its own slot only (a reduced course), left out of every answer.
    const uint32_t reduit = Substitut(StatutCours::Remplacement, 2, 8, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}}, w3);
    EXPECT_TRUE(TOutilSubstitut::EstCoursReduit(reduit, w3));
    EXPECT_FALSE(TOutilSubstitut::EstPermanence(cours, w3, true, 8));
    // The option drops the reduced course from the list; with 0, on the next line, it is listed.
    EXPECT_EQ(TOutilSubstitut::SubstitutsDuCours(cours, w3, TOutilSubstitut::SansReduits), std::vector<uint32_t>{});
    EXPECT_EQ(TOutilSubstitut::SubstitutsDuCours(cours, w3, 0), std::vector<uint32_t>{reduit});

    // Week 4: a study hall then a replacement by the third teacher, both over places 8 and 9.
    const uint32_t permanence = Substitut(StatutCours::Permanence, 2, 8, {{GClasse, classe1}}, w4);
    const uint32_t remplacement = Substitut(StatutCours::Remplacement, 2, 8, {{GProf, prof3}, {GClasse, classe1}}, w4);
    // With true, every substitute covering the place must be a study hall, and here the
    // replacement by the third teacher is not. With false, on the next line, one study hall is
    // enough.
    EXPECT_FALSE(TOutilSubstitut::EstPermanence(cours, w4, true, 8));
    EXPECT_TRUE(TOutilSubstitut::EstPermanence(cours, w4, false, 8));
    // Outside the substitutes' places nothing covers.
    EXPECT_FALSE(TOutilSubstitut::EstPermanence(cours, w4, false, 12));
    EXPECT_EQ(TOutilSubstitut::SubstitutsDuCours(cours, w4, TOutilSubstitut::SansPermanences),
              std::vector<uint32_t>{remplacement});
    // Durations are added, not merged: 2 + 2 = 4, although both substitutes lie on places 8 and 9.
    EXPECT_EQ(TOutilSubstitut::DureeDesSubstituts(cours, w4, 0), 4u);
    EXPECT_FALSE(TOutilSubstitut::ASubstitutSansRessource(cours, w4));
    (void)permanence;

    // The texts: nothing without substitute; the study hall first, then the names.
    EXPECT_EQ(TOutilSubstitut::TexteRemplacement(cours, Sem({5})), "");
    EXPECT_EQ(TOutilSubstitut::TexteRemplacement(cours, w4),
              TraduireCle("WinOutilSubstitutPermanence") + ", " + NomCompletProfesseur(prof3, 3));
    // Week 6: kept by its own teacher without the room, and a study hall: both texts, no name.
    Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof2}, {GClasse, classe1}}, Sem({6}));
    // Places 12 and 13, which the kept course (places 8 to 13) covers as well.
    Substitut(StatutCours::Permanence, 2, 12, {{GClasse, classe1}}, Sem({6}));
    // At place 8 the kept course is alone. At place 12 the study hall stands beside it, and the
    // condition on all the substitutes fails.
    EXPECT_TRUE(TOutilSubstitut::EstMaintenu(cours, Sem({6}), true, 8));
    EXPECT_FALSE(TOutilSubstitut::EstMaintenu(cours, Sem({6}), true, 12));
    EXPECT_EQ(TOutilSubstitut::TexteRemplacement(cours, Sem({6})),
              TraduireCle("WinOutilSubstitutPermanence") + ", " + TraduireCle("WinOutilSubstitutMaintenu"));
}

TEST_F(OutilSubstitutTest, TheSubstitutionsOfATeacherOverOneDayAreThatDaysWeekOnly)
{
    const uint32_t s = Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({3, 4}));
    // The year starts on the Monday of week 1 and dates count days: adding 14 gives the Monday of
    // week 3, and 1 more its Tuesday.
    const double debutAnnee = InfosBase().DateDebutAnnee;
    struct Cas {
        const char* nom;
        double jour;
        S attendu;
    };
    for (const Cas& c : {Cas{"mardi de la semaine 3", debutAnnee + 14 + 1, Sem({3})},
                         Cas{"mercredi de la semaine 3", debutAnnee + 14 + 2, S::Vide()},
                         Cas{"mardi de la semaine 5", debutAnnee + 28 + 1, S::Vide()}}) {
        TAssociationCardinalDomaine association;
        // Adding 0.99 reaches the end of the day without touching the next one.
        TOutilSubstitut::RemplacementsDuProfesseur(prof3, 1, c.jour, c.jour + 0.99, false, association);
        // The substitute lies in weeks 3 and 4, but the answer holds only the week of the day
        // asked. On a Wednesday, or in week 5, the domain is empty and no pair is stored for it.
        EXPECT_EQ(association.Valeur(s), c.attendu) << c.nom;
        EXPECT_EQ(association.NombreCouples(), c.attendu.EstVide() ? 0 : 1) << c.nom;
    }
    // The course's own teacher gives no substitution.
    TAssociationCardinalDomaine aucune;
    // From day 0 to day 363: the 52 full weeks of the year.
    TOutilSubstitut::RemplacementsDuProfesseur(prof2, 1, debutAnnee, debutAnnee + 363, false, aucune);
    EXPECT_EQ(aucune.NombreCouples(), 0);
}

TEST_F(OutilSubstitutTest, ArrangementsOfAPeriodAreFoundAndRemovedWeekByWeek)
{
    // An absence over the whole course in week 5 cancels it there: it does not count before a run.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 1, 0), P(5, 1, 7), MotifAbsenceDIdent(1), prof2, 0));
    ASSERT_FALSE(DomaineAnnulationCours(cours).EstVide());
    EXPECT_FALSE(TOutilSubstitut::ExisteAmenagements(Sem({5}), 0));
    // The second argument decides whether cancellations due to an absence count: 0 leaves them
    // out, 1 takes them in.
    EXPECT_TRUE(TOutilSubstitut::ExisteAmenagements(Sem({5}), 1));
    // A cancellation by hand does.
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Manuelle, Sem({5, 6})));
    EXPECT_TRUE(TOutilSubstitut::ExisteAmenagements(Sem({5}), 0));

    const uint32_t entier = Substitut(StatutCours::Remplacement, 2, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({10, 11}));
    const uint32_t partiel = Substitut(StatutCours::Remplacement, 2, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({11, 12}));
    EXPECT_TRUE(TOutilSubstitut::ExisteAmenagements(Sem({12}), 0));
    // Week by week: the first substitute (weeks 10 and 11) loses all its weeks and is deleted, the
    // second (11 and 12) keeps week 12, and the cancellation by hand (5 and 6) keeps week 5.
    TOutilSubstitut::SupprimerAmenagements(Sem({6, 10, 11}));
    EXPECT_FALSE(ExisteCours(entier));
    ASSERT_TRUE(ExisteCours(partiel));
    EXPECT_EQ(DomaineCours(partiel), Sem({12}));
    EXPECT_EQ(DomaineDesSubstitutsDuCours(cours), Sem({12}));
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::Manuelle), Sem({5}));
    // Takes what is left, including the cancellation made by the absence in week 5.
    TOutilSubstitut::SupprimerAmenagements(Sem({5, 12}));
    EXPECT_FALSE(ExisteCours(partiel));
    EXPECT_TRUE(DomaineAnnulationCours(cours).EstVide());
    EXPECT_FALSE(TOutilSubstitut::ExisteAmenagements(S::Toutes(), 1));
    // A level of 0 means that each suspension of the weekly timetable during the removals was
    // lifted again; the test below checks the same after a removal that partly fails.
    EXPECT_EQ(EmploiDuTempsParSemaine().NiveauSuspension(), 0);
}

TEST_F(OutilSubstitutTest, RemovingArrangementsBetweenDatesReportsTheCoursesNotPutBack)
{
    // Week 5: the course cancelled by an absence, and its place taken by an imposed course of the class.
    ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, 1, 2), P(5, 1, 3), MotifAbsenceDIdent(1), prof2, 0));
    const uint32_t autre = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    // Places 10 and 11 lie inside the course's places 8 to 13 and the class is the same, so the
    // course cannot simply return to week 5.
    Placer(autre, 10, Sem({5}));
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, autre));
    c->Etat = EtatCours::Impose;
    ASSERT_TRUE(XiModifier(c));
    uint32_t annulation = 0;
    // The number is taken inside the walk, while the cancellation is the current record. Returning
    // true stops at the first one.
    ParcourirAnnulationsDuCours(cours, [&] {
        annulation = XiNumeroCourant(AnnulationCoursCourante());
        return true;
    });
    // Still 0 if the walk met no cancellation; the removal below would then have nothing to work
    // on.
    ASSERT_NE(annulation, 0u);
    // Linked to another course, with another class and in another week, so that its removal does
    // not depend on the blocked course.
    const uint32_t substitut = Substitut(StatutCours::Remplacement, 2, 30, {{GProf, prof3}, {GClasse, classe2}}, Sem({7}), c2);
    // The two associations have different keys: course numbers for the substitutes, numbers of
    // cancellation records for the cancellations.
    TAssociationCardinalDomaine substituts, annulations;
    substituts.AjouterDomaine(substitut, Sem({7}));
    annulations.AjouterDomaine(annulation, Sem({5}));
    std::vector<uint32_t> nonRemis;
    // False because one course could not be put back. The list receives the number of that course,
    // not of its cancellation, and the substitute is deleted all the same.
    EXPECT_FALSE(TOutilSubstitut::SupprimerAmenagementsListes(substituts, annulations, &nonRemis));
    EXPECT_EQ(nonRemis, std::vector<uint32_t>{cours});
    EXPECT_FALSE(ExisteCours(substitut));
    EXPECT_EQ(EmploiDuTempsParSemaine().NiveauSuspension(), 0);

    // Between two dates only the cancellations by hand and the substitutes are taken, and their removal
    // then succeeds.
    ASSERT_TRUE(AjouterAnnulation(c9, CauseAnnulation::Manuelle, Sem({8, 9})));
    const double debutAnnee = InfosBase().DateDebutAnnee;
    const auto& compter = CrochetsDesJoursFeries().NombreArrangementsSousDates;
    // The count goes through a hook: an empty one must stop the test here, before it is called.
    ASSERT_TRUE(compter);
    // Days 49 to 55 run from the Monday to the Sunday of week 8 (7 × 7 = 49). Only the
    // cancellation by hand falls there.
    EXPECT_EQ(compter(debutAnnee + 49, debutAnnee + 55), 1u);
    EXPECT_EQ(compter(debutAnnee + 28, debutAnnee + 34), 0u); // the absence's week
    EXPECT_TRUE(TOutilSubstitut::SupprimerAmenagementsEntreDates(debutAnnee + 49, debutAnnee + 55));
    // The cancellation covered weeks 8 and 9; just the week between the dates is taken out of it.
    EXPECT_EQ(DomaineAnnulation(c9, CauseAnnulation::Manuelle), Sem({9}));
}

TEST_F(OutilSubstitutTest, TheCoursesAnAbsenceTouchesPlaceByPlaceAndWeekByWeek)
{
    // Day 7 × 19 is the Monday of week 20, so the holiday is the Tuesday of that week, the day of
    // the course.
    ASSERT_TRUE(CreerJourFerie(InfosBase().DateDebutAnnee + 7 * 19 + 1, InfosBase().DateDebutAnnee + 7 * 19 + 1));
    struct Cas {
        const char* nom;
        uint32_t debut, fin;
        // Each entry is the first place touched within the week, the number of places touched and
        // the week. An absence ending on slot 2 leaves {8, 3, 3}, places 8 to 10; one starting on
        // slot 3 gives {11, 3, 3}, places 11 to 13.
        std::vector<TInfosCoursSurAbsence> attendu;
    };
    for (const Cas& c : {Cas{"le cours entier", P(3, 1, 0), P(3, 1, 7), {{8, 6, 3}}},
                         Cas{"jusqu'au milieu du cours", P(3, 0, 4), P(3, 1, 2), {{8, 3, 3}}},
                         Cas{"depuis le milieu du cours", P(3, 1, 3), P(3, 2, 0), {{11, 3, 3}}},
                         Cas{"deux semaines", P(3, 0, 0), P(4, 4, 7), {{8, 6, 3}, {8, 6, 4}}},
                         Cas{"une semaine fériée", P(19, 2, 0), P(20, 4, 7), {}},
                         Cas{"fériée et la précédente", P(19, 0, 0), P(20, 4, 7), {{8, 6, 19}}}}) {
        const uint32_t absence = Absence(c.debut, c.fin);
        std::vector<TInfosCoursSurAbsence> obtenu;
        for (const auto& e : Entrees(absence, cours))
            obtenu.push_back(e.Infos);
        EXPECT_EQ(obtenu, c.attendu) << c.nom;
        // Each case removes its absence, because the periods of the cases overlap and all concern
        // the same teacher.
        ASSERT_TRUE(SupprimerAbsence(absence));
    }

    // The walk without bounds visits every entry of the statuses asked, its course current.
    const uint32_t absence = Absence(P(3, 0, 0), P(4, 4, 7));
    // Carries the absent teacher, so the absence touches this study hall too. It is made before
    // the answers are asked for, and so is part of them.
    const uint32_t permanence = Substitut(StatutCours::Permanence, 2, 8, {{GProf, prof2}, {GClasse, classe1}}, Sem({3}));
    const auto infos = InfosDeLAbsence(absence);
    std::vector<std::pair<uint32_t, int>> vus;
    auto parcourir = [&](uint8_t statuts) {
        vus.clear();
        // The callback returns 0 so that the walk goes on; the walk itself then answers 0 at its
        // end.
        return infos->ParcourirCoursTouches(
            [&](const TInfosCoursSurAbsence& i, uint32_t a) -> uint32_t {
                EXPECT_EQ(a, absence);
                vus.emplace_back(CoursCourant(), i.Semaine);
                return 0;
            },
            statuts);
    };
    EXPECT_EQ(parcourir(1u << StatutCours::Enseignement), 0u);
    // A copy, since the next walk clears vus.
    const auto enseignement = vus;
    EXPECT_NE(std::find(enseignement.begin(), enseignement.end(), std::pair<uint32_t, int>{cours, 4}), enseignement.end());
    parcourir(TInfosAbsences::TousStatuts);
    // Exactly one entry more than with teaching courses alone: the study hall of week 3.
    EXPECT_EQ(vus.size(), enseignement.size() + 1);
    EXPECT_NE(std::find(vus.begin(), vus.end(), std::pair<uint32_t, int>{permanence, 3}), vus.end());
    // A non-zero low byte stops the walk and is answered.
    EXPECT_EQ(infos->ParcourirCoursTouches([](const TInfosCoursSurAbsence&, uint32_t) -> uint32_t { return 0x105; },
                                           TInfosAbsences::TousStatuts),
              0x105u);
}

TEST_F(OutilSubstitutTest, AbsenceAnswersAreKeptUntilTheWeeklyTimetableTellsAChange)
{
    const uint32_t absence = Absence(P(3, 1, 0), P(3, 1, 7));
    const auto premieres = InfosDeLAbsence(absence);
    // Asked twice without a change between, the same object is answered.
    EXPECT_EQ(InfosDeLAbsence(absence).get(), premieres.get());
    EmploiDuTempsParSemaine().NotifierToutActualiser();
    const auto secondes = InfosDeLAbsence(absence);
    // The first answer is still held here, so its address cannot be reused and different pointers
    // do prove a new object.
    EXPECT_NE(secondes.get(), premieres.get());
    // A course moved outside the weekly timetable is seen too.
    Placer(cours, 0, S::Toutes());
    // At place 0 the course lies on Monday, slots 0 to 5, outside the Tuesday absence. This line
    // checks an answer worked out anew, the next one the answer that is kept between calls.
    EXPECT_TRUE(Entrees(absence, cours).empty());
    EXPECT_TRUE(InfosDeLAbsence(absence)->CoursTouches().empty() ||
                InfosDeLAbsence(absence)->CoursTouches()[0].Cours != cours);
}

TEST_F(OutilSubstitutTest, HowTheTouchedCourseIsCoveredAtAPlace)
{
    // A single replacing teacher is answered by number, the other situations by a code, both in
    // the same signed integer.
    struct Cas {
        const char* nom;
        int32_t semaine;
        int32_t attendu;
    };
    // Week 3: the third teacher; week 4: the third and the first; week 5: a study hall; week 6: kept by its
    // own teacher without its room; week 7: nothing.
    Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({3}));
    Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, Sem({4}));
    // Covers places 8 and 9 only, so the number of teachers in week 4 depends on the place asked.
    Substitut(StatutCours::Remplacement, 2, 8, {{GProf, prof1}, {GClasse, classe1}}, Sem({4}));
    Substitut(StatutCours::Permanence, 6, 8, {{GClasse, classe1}}, Sem({5}));
    Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof2}, {GClasse, classe1}}, Sem({6}));
    const uint32_t absence = Absence(P(3, 0, 0), P(7, 4, 7));
    // Built once the substitutes exist, so that they are counted in its answers.
    const TInfosAbsences infos(absence);
    for (const Cas& c : {Cas{"un remplaçant", 3, int32_t(prof3)}, Cas{"deux remplaçants", 4, CodeRemplacementPlace::Plusieurs},
                         Cas{"permanence", 5, CodeRemplacementPlace::Permanence},
                         Cas{"maintenu", 6, CodeRemplacementPlace::Maintenu}, Cas{"rien", 7, CodeRemplacementPlace::Aucun}})
        EXPECT_EQ(infos.CodeRemplacementALaPlace(8, c.semaine), c.attendu) << c.nom;
    // Past the first teacher's two places only the third is left.
    EXPECT_EQ(infos.CodeRemplacementALaPlace(10, 4), int32_t(prof3));
    // The place is the one within the week, with the week given apart. Place 0, on the next line,
    // is the Monday morning, where this teacher has no teaching course, and 0 is answered.
    EXPECT_EQ(infos.CoursALaPlace(8, 3, 1u << StatutCours::Enseignement), cours);
    EXPECT_EQ(infos.CoursALaPlace(0, 3, 1u << StatutCours::Enseignement), 0u);
    // The static form takes the absence's number and gives the same answer without an object of
    // the caller's.
    EXPECT_EQ(TInfosAbsences::CodeRemplacementAbsenceALaPlace(absence, 8, 3), int32_t(prof3));
}

TEST_F(OutilSubstitutTest, AnAbsenceIsWalkedHalfDayByHalfDay)
{
    struct DemiJournee {
        uint32_t debut, fin;
        bool apresMidi;
        bool operator==(const DemiJournee&) const = default;
    };
    struct Cas {
        const char* nom;
        uint32_t debut, fin;
        std::vector<DemiJournee> attendu;
    };
    // Half-days are clipped to the absence: from Tuesday slot 0 to Wednesday slot 2 they are slots
    // 0 to 4, 5 to 7, then 0 to 2. From Friday slot 6 the next one is on Monday, as Saturday and
    // Sunday are not worked.
    for (const Cas& c : {Cas{"une place le matin", P(3, 1, 1), P(3, 1, 1), {{P(3, 1, 1), P(3, 1, 1), false}}},
                         Cas{"du matin au lendemain matin",
                             P(3, 1, 0),
                             P(3, 2, 2),
                             {{P(3, 1, 0), P(3, 1, 4), false}, {P(3, 1, 5), P(3, 1, 7), true}, {P(3, 2, 0), P(3, 2, 2), false}}},
                         Cas{"du vendredi après-midi au lundi matin",
                             P(3, 4, 6),
                             P(4, 0, 1),
                             {{P(3, 4, 6), P(3, 4, 7), true}, {P(4, 0, 0), P(4, 0, 1), false}}}}) {
        TInfosAbsences infos(Absence(c.debut, c.fin));
        std::vector<DemiJournee> obtenu;
        DemiJournee d{};
        // The same three variables carry the walk: each call reads the half-day reached and writes
        // the next one over it, so they must not be changed in between. The limit of 10 makes an
        // endless walk fail instead of hanging.
        for (bool ok = infos.PremiereDemiJournee(d.debut, d.fin, d.apresMidi); ok && obtenu.size() < 10;
             ok = infos.DemiJourneeSuivante(d.debut, d.fin, d.apresMidi))
            obtenu.push_back(d);
        EXPECT_EQ(obtenu, c.attendu) << c.nom;
        ASSERT_TRUE(SupprimerAbsence(infos.Absence()));
    }
}

TEST(ChaineComposeeTest, ItemsAreNamedWithTheTemplateOfTheirNumber)
{
    TypeChaineComposee chaine;
    ASSERT_TRUE(InitialiserChaineComposee("le cours $1", "les cours $1 et $2", "les cours $1, $2 et $3.", chaine));
    // Without any element the three-item template is used, its markers replaced by nothing.
    EXPECT_EQ(TexteChaineComposee(chaine), "les cours ,  et .");
    struct Etape {
        const char* element;
        const char* texte;
    };
    for (const Etape& e : {Etape{"A", "le cours A"}, Etape{"B", "les cours A et B"}, Etape{"C", "les cours A, B et C."},
                           Etape{"D", "les cours A, B, C et D."}}) {
        // The elements pile up in the same string, and the template changes with their number:
        // one, two, then three or more.
        AjouterElementChaineComposee(e.element, chaine);
        EXPECT_EQ(TexteChaineComposee(chaine), e.texte) << e.element;
    }
    // Past three elements the first ones are joined with a comma into the first marker: A, B for
    // $1, C for $2 and D for $3.
    EXPECT_EQ(chaine.Element1, "A, B");
    EXPECT_EQ(chaine.Nombre, 4);

    // "$2" before "$1": the two-item template and the three-item one stay empty.
    EXPECT_FALSE(InitialiserChaineComposee("$1", "$2 puis $1", "$1, $2 et $3", chaine));
    // Empty because the first template starts with its marker, not because it was refused.
    EXPECT_EQ(chaine.Avant1, "");
    EXPECT_TRUE(chaine.Avant2.empty() && chaine.Milieu2.empty() && chaine.Apres2.empty());
    // The third template is well formed, yet it is not read once the second has failed.
    EXPECT_TRUE(chaine.Milieu31.empty() && chaine.Milieu32.empty());
    EXPECT_FALSE(InitialiserChaineComposee("sans marqueur", "$1 $2", "$1 $2 $3", chaine));
    // A doubled "$1" is cut at the first; the second stays as text.
    ASSERT_TRUE(InitialiserChaineComposee("<$1|$1>", "$1$2", "$1$2$3", chaine));
    EXPECT_EQ(chaine.Avant1, "<");
    EXPECT_EQ(chaine.Apres1, "|$1>");
    // The element replaces the marker where the template was cut; the second $1 comes out
    // unchanged.
    AjouterElementChaineComposee("x", chaine);
    EXPECT_EQ(TexteChaineComposee(chaine), "<x|$1>");
}

// A substitute left without any resource (a course emptied by hand) is found in its weeks only.
TEST_F(OutilSubstitutTest, ASubstituteWithoutResourceIsFoundInItsWeeks)
{
    Substitut(StatutCours::Remplacement, 2, 10, {{GProf, prof3}, {GClasse, classe1}}, Sem({3, 4}));
    // Linked like the others, but with an empty list of resources, in week 4 only.
    Substitut(StatutCours::Remplacement, 2, 8, {}, Sem({4}));
    EXPECT_FALSE(TOutilSubstitut::ASubstitutSansRessource(cours, Sem({3})));
    EXPECT_TRUE(TOutilSubstitut::ASubstitutSansRessource(cours, Sem({4})));
    // One week with such a substitute is enough for the whole domain.
    EXPECT_TRUE(TOutilSubstitut::ASubstitutSansRessource(cours, Sem({3, 4})));
    EXPECT_FALSE(TOutilSubstitut::ASubstitutSansRessource(cours, Sem({5})));
}

// A father course is cancelled or replaced in the weeks through its sons.
TEST_F(OutilSubstitutTest, AFatherIsCancelledOrReplacedThroughItsSons)
{
    // One son is cancelled in week 4 and the other replaced in week 6, so each condition is met
    // through a different son.
    ASSERT_TRUE(AjouterAnnulation(fils2, CauseAnnulation::Manuelle, Sem({4})));
    Substitut(StatutCours::Remplacement, 2, 20, {{GProf, prof3}, {GPartie, partie1}}, Sem({6}), fils1);
    struct Cas {
        const char* nom;
        uint32_t cours;
        S semaines;
        bool attendu;
    };
    // The question looks down from a father to its sons: the cancelled son asked about itself
    // gives false, even in week 4.
    for (const Cas& c : {Cas{"fils annulé", pere, Sem({4}), true}, Cas{"fils remplacé", pere, Sem({6}), true},
                         Cas{"semaine libre", pere, Sem({5}), false}, Cas{"fils lui-même", fils2, Sem({4}), false},
                         Cas{"cours simple", cours, Sem({4, 6}), false}})
        EXPECT_EQ(TOutilSubstitut::FilsAnnulesOuRemplaces(c.cours, c.semaines), c.attendu) << c.nom;
}

// The rows of the absence list over the course's Tuesdays: the table is the fixture's, freed after.
class LignesAbsencesTest : public OutilSubstitutTest {
protected:
    void SetUp() override
    {
        // The row table is added once the school and the course stand, and freed before them.
        OutilSubstitutTest::SetUp();
        CreerTableLignesAbsences(lignes);
    }
    void TearDown() override
    {
        LibererTableLignesAbsences(lignes);
        OutilSubstitutTest::TearDown();
    }
    // The rows of the absence, from a new absence row.
    uint32_t Remplir(uint32_t debut, uint32_t fin)
    {
        const uint32_t absence = Absence(debut, fin);
        // Rows from earlier calls stay in the table, so the check compares with the count before,
        // not with zero.
        const uint32_t avant = XiNombreArticles(lignes);
        // Works on the current absence, the one just created; no other absence may be read in
        // between.
        AjouterLignesAbsence(lignes);
        EXPECT_GT(XiNombreArticles(lignes), avant);
        TLigneAbsence* t = lignes;
        // An absence row carries its own number as LigneAbsence, while a course row carries the
        // number of its absence row. Comparing the field with the current row number tells them
        // apart.
        for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
            if (t->Absence == absence && t->LigneAbsence == XiNumeroCourant(t))
                return XiNumeroCourant(t);
        ADD_FAILURE() << "no absence row";
        return 0;
    }
    // Returns a copy, so reading another row later does not change the one already held.
    TLigneAbsence Ligne(uint32_t n)
    {
        EXPECT_TRUE(XiLireArticle(lignes, n));
        return *lignes;
    }
    std::vector<uint32_t> LignesCours(uint32_t ligneAbsence)
    {
        std::vector<uint32_t> vues;
        // Returning 0 goes on to the next row. The first flag, false here, leaves the absence row
        // itself out of the walk.
        ParcourirLignesDeLAbsence(lignes, ligneAbsence, false, false, [&](uint32_t n) {
            vues.push_back(n);
            return 0;
        });
        return vues;
    }
    TLigneAbsence* lignes = nullptr;
};

TEST_F(LignesAbsencesTest, AnAbsenceRowIsFollowedByItsCourseRowsInPlaceOrder)
{
    // Tuesday of week 3 to Tuesday of week 4: the course in both weeks, and the teacher's other courses of
    // week 3 between them.
    const uint32_t ligne = Remplir(P(3, 1, 0), P(4, 1, 7));
    const TLigneAbsence a = Ligne(ligne);
    EXPECT_EQ(uint32_t{a.Professeur}, prof2);
    // Rows hold absolute places, so the same Tuesday slot differs by 56 from one week to the next.
    EXPECT_EQ(int32_t{a.PlaceDebut}, int32_t(P(3, 1, 0)));
    EXPECT_EQ(int32_t{a.PlaceFin}, int32_t(P(4, 1, 7)));
    EXPECT_EQ(int{a.Visible}, 1);
    EXPECT_EQ(int{a.AvecDetail}, 1);
    const std::vector<uint32_t> cours_ = LignesCours(ligne);
    ASSERT_GE(cours_.size(), 2u);
    uint32_t somme = 0;
    // The lowest value, so that the first row passes the order check whatever its place.
    int32_t precedente = INT32_MIN;
    std::vector<std::tuple<int32_t, int32_t, uint32_t, S>> duCours;
    for (uint32_t n : cours_) {
        const TLigneAbsence l = Ligne(n);
        EXPECT_EQ(uint32_t{l.LigneAbsence}, ligne);
        // Course rows start hidden under the visible absence row.
        EXPECT_EQ(int{l.Visible}, 0);
        EXPECT_GE(int32_t{l.PlaceDebut}, precedente);
        precedente = l.PlaceDebut;
        somme += l.Duree;
        if (l.Cours == cours)
            duCours.emplace_back(int32_t{l.PlaceDebut}, int32_t{l.PlaceFin}, uint32_t{l.Duree}, l.Semaine);
    }
    // The duration of the absence row is the sum over its course rows.
    EXPECT_EQ(uint32_t{a.Duree}, somme);
    using T = std::tuple<int32_t, int32_t, uint32_t, S>;
    // The end place is included: slots 0 to 5 make 6 places. The course has one row for each week,
    // with only that week in its domain.
    EXPECT_EQ(duCours, (std::vector<T>{T{int32_t(P(3, 1, 0)), int32_t(P(3, 1, 5)), 6u, Sem({3})},
                                       T{int32_t(P(4, 1, 0)), int32_t(P(4, 1, 5)), 6u, Sem({4})}}));
    // With the absence row, it comes first.
    std::vector<uint32_t> avec;
    ParcourirLignesDeLAbsence(lignes, ligne, true, false, [&](uint32_t n) {
        avec.push_back(n);
        // A non-zero value stops the walk, here at the first course row.
        return n == cours_[0] ? 1 : 0;
    });
    EXPECT_EQ(avec, (std::vector<uint32_t>{ligne, cours_[0]}));

    // A second absence of the teacher starting on the same place (another reason) gets its own row.
    ASSERT_TRUE(AjouterAbsence(P(3, 1, 0), P(3, 1, 0), MotifAbsenceDIdent(2), prof2, 0));
    // Again works on the current absence, the one added on the line before; 0 would mean that no
    // row was made.
    EXPECT_NE(AjouterLigneAbsence(lignes), 0u);
}

TEST_F(LignesAbsencesTest, AnAbsenceOnAHolidayHasARowWithoutCourses)
{
    const double mardi = InfosBase().DateDebutAnnee + 7 * 19 + 1; // week 20
    ASSERT_TRUE(CreerJourFerie(mardi, mardi));
    const uint32_t ligne = Remplir(P(20, 1, 0), P(20, 1, 7));
    const TLigneAbsence a = Ligne(ligne);
    // No detail to unfold, since the only day of the absence is a holiday and no course is
    // touched.
    EXPECT_EQ(int{a.AvecDetail}, 0);
    EXPECT_EQ(uint32_t{a.Duree}, 0u);
    EXPECT_TRUE(LignesCours(ligne).empty());
    // A row with no course under it does not count as coherently replaced.
    EXPECT_FALSE(LigneRemplaceeCoherente(lignes, ligne));
    EXPECT_EQ(TexteRemplacants(lignes, ligne), "");
}

// One Tuesday: the course and another of the teacher after it, each replaced.
TEST_F(LignesAbsencesTest, CourseRowsReplacedDifferentlyShowThreePlusSigns)
{
    const uint32_t autre = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
    // Places 14 and 15 follow the course's 8 to 13, so a whole-day Tuesday absence gives exactly
    // two course rows.
    Placer(autre, 14, S::Toutes());
    const std::string bernard = NomCompletProfesseur(prof3, 3), martin = NomCompletProfesseur(prof1, 3);
    const std::string permanence = TraduireCle("WinOutilSubstitutPermanence");
    struct Cas {
        const char* nom;
        int32_t semaine;
        // Serves as a yes or no, not as a teacher's number: non-zero gives the second course to
        // the first teacher, 0 to the third.
        uint32_t remplacantAutre;
        bool permanenceDuCours;
        std::string texte;
    };
    for (const Cas& c : {Cas{"mêmes remplaçants", 3, 0, false, bernard},
                         Cas{"remplaçants différents", 4, 1, false, "+++"},
                         Cas{"l'un en permanence", 5, 0, true, "+++"}}) {
        const S w = Sem({c.semaine});
        Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, w);
        if (c.permanenceDuCours)
            Substitut(StatutCours::Permanence, 6, 8, {{GClasse, classe1}}, w);
        Substitut(StatutCours::Remplacement, 2, 14, {{GProf, c.remplacantAutre ? prof1 : prof3}, {GClasse, classe2}}, w,
                  autre);
        const uint32_t ligne = Remplir(P(c.semaine, 1, 0), P(c.semaine, 1, 7));
        // The plus signs appear as soon as the texts of the two course rows differ. In week 5 both
        // name BERNARD, but the first also mentions the study hall, and that is enough.
        EXPECT_EQ(TexteRemplacants(lignes, ligne), c.texte) << c.nom;
        const std::vector<uint32_t> rangees = LignesCours(ligne);
        // Fatal, as both rows are read by index below; place order puts the course under test
        // first.
        ASSERT_EQ(rangees.size(), 2u) << c.nom;
        EXPECT_EQ(TexteRemplacants(lignes, rangees[0]), c.permanenceDuCours ? permanence + ", " + bernard : bernard)
            << c.nom;
        EXPECT_EQ(TexteRemplacants(lignes, rangees[1]), c.remplacantAutre ? martin : bernard) << c.nom;
        EXPECT_TRUE(LigneRemplacee(lignes, ligne)) << c.nom;
    }
}

TEST_F(LignesAbsencesTest, AStudyHallWithKeptTeachersShowsBothTextsThenTheNames)
{
    const S w = Sem({6});
    Substitut(StatutCours::Remplacement, 2, 8, {{GProf, prof2}, {GClasse, classe1}}, w); // kept, without the room
    Substitut(StatutCours::Permanence, 2, 10, {{GClasse, classe1}}, w);
    Substitut(StatutCours::Remplacement, 2, 12, {{GProf, prof3}, {GClasse, classe1}}, w);
    const uint32_t ligne = Remplir(P(6, 1, 0), P(6, 1, 7));
    const std::string attendu = TraduireCle("WinOutilSubstitutPermanence") + ", " +
                                TraduireCle("WinOutilSubstitutMaintenu") + ", " + NomCompletProfesseur(prof3, 3);
    // With a single course row, the absence row shows the text of that row as it is.
    EXPECT_EQ(TexteRemplacants(lignes, ligne), attendu);
    EXPECT_EQ(TexteRemplacants(lignes, LignesCours(ligne).at(0)), attendu);
    // The three substitutes fill places 8 and 9, 10 and 11, 12 and 13: the six places of the
    // course, with no overlap.
    EXPECT_TRUE(LigneRemplaceeCoherente(lignes, ligne));
}

TEST_F(LignesAbsencesTest, OverlappingOrStrayingSubstitutesMakeTheRowIncoherent)
{
    struct Cas {
        const char* nom;
        int32_t semaine;
        uint32_t placeSecond, dureeSecond;
        uint8_t classeSecond;
        bool coherent;
    };
    // The first substitute takes places 8 to 10. Starting at 11 for 3 places, the second fits up
    // to 13; starting at 10 it overlaps; starting at 12 for 4 places it runs to 15, past the
    // course; with the second class it strays from the course's class.
    for (const Cas& c : {Cas{"bout à bout", 3, 11, 3, 1, true}, Cas{"chevauchants", 4, 10, 3, 1, false},
                         Cas{"hors du cours", 5, 12, 4, 1, false}, Cas{"autre classe", 6, 11, 3, 2, false}}) {
        const S w = Sem({c.semaine});
        Substitut(StatutCours::Remplacement, 3, 8, {{GProf, prof3}, {GClasse, classe1}}, w);
        Substitut(StatutCours::Remplacement, c.dureeSecond, c.placeSecond,
                  {{GProf, prof1}, {GClasse, c.classeSecond == 1 ? classe1 : classe2}}, w);
        // The same verdict is expected from the course and its weeks and, below, from the absence
        // row.
        EXPECT_EQ(RemplacementCoherent(cours, w), c.coherent) << c.nom;
        const uint32_t ligne = Remplir(P(c.semaine, 1, 0), P(c.semaine, 1, 7));
        EXPECT_EQ(LigneRemplaceeCoherente(lignes, ligne), c.coherent) << c.nom;
    }
    // A course without substitutes counts as coherent, unlike the absence row without courses in
    // the holiday test.
    EXPECT_TRUE(RemplacementCoherent(cours, Sem({7}))) << "no substitute";
}

TEST_F(LignesAbsencesTest, TheSubstitutesSubjectIsChangedFromTheAbsenceRow)
{
    const S w = Sem({3, 4});
    const uint32_t s = Substitut(StatutCours::Remplacement, 6, 8, {{GProf, prof3}, {GClasse, classe1}}, w);
    const uint32_t ligne = Remplir(P(3, 1, 0), P(4, 1, 7));
    ASSERT_TRUE(CreerMatiere("HG", "Histoire-géographie"));
    // Read straight after the creation, while the new subject is the current record.
    const uint32_t hg = XiNumeroCourant(cadre::Handle(TableMatiere));
    // Changes the subject of the substitute courses, and the row's text below then shows that
    // subject.
    ChangerMatiereRemplacants(lignes, ligne, hg);
    EXPECT_EQ(TexteMatieres(lignes, ligne), "Histoire-géographie");
    std::vector<uint32_t> matieres;
    // Starts at true, so that the false expected below must have been written by the call.
    bool different = true;
    EXPECT_TRUE(MatieresDesRemplacants(lignes, ligne, matieres, different));
    EXPECT_EQ(matieres, std::vector<uint32_t>{hg});
    EXPECT_FALSE(different);
    // Every substitute course of the substituted rows, with the rows' weeks.
    std::vector<uint32_t> substituts;
    TAssociationCardinalDomaine semaines;
    // Starts from the course row of week 3 alone, yet week 4 is expected as well. The substitute
    // is listed once although it stands in for both weeks.
    SemainesDesRemplacements(lignes, LignesCours(ligne).at(0), true, substituts, semaines);
    ASSERT_EQ(substituts.size(), 1u);
    EXPECT_EQ(semaines.Valeur(substituts[0]), w);
    (void)s;
}

} // namespace test_outil_substitut
