/*
 * Exercises course cancellations, temporary records and places, and the zones an absence touches,
 * on a school that the base fixture sets up before each test. The functions called share table
 * cursors: an adding call leaves its record current, and the accessors that follow read that
 * record, so the order of calls inside a test matters. Week sets carry most of the expectations:
 * the tests add, remove, shift or intersect weeks and compare the set that comes back. Several
 * tests read a state first, change it, undo the change and require the same state again.
 */
#include "absences/CoursTemporaires.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "absences/ZonesParCours.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RessourcesParGenre.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_annulations_essais {

using vok::test::MessagesEnregistres;

// Adds place arithmetic and short helpers to the placement school. The helpers use EXPECT rather
// than ASSERT where they return a value, because a fatal gtest assertion can only stand in a
// function returning void.
class AnnulationsTest : public vok::test::EcolePlacement {
protected:
    // J is the number of places in a day and W in a week: 7 days of 8 places make 56, days that
    // are not worked included.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Index 0 is Monday, so Saturday and Sunday are off. Set after the base SetUp, so that
        // nothing done there can replace it.
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    }
    // Place counted from the start of the year. Weeks start at 1, days and slots at 0: P(3, 0, 0)
    // is 2 * 56 = 112 and P(4, 4, 7) is 168 + 32 + 7 = 207.
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        return uint32_t(semaine - 1) * W + jour * J + creneau;
    }
    // An absence of the teacher over whole weeks.
    static uint32_t Absence(uint32_t professeur, int32_t premiere, int32_t derniere)
    {
        // Runs from the first slot of Monday to the last slot of Friday. The new absence is left
        // current, which is how its number is read just below.
        EXPECT_TRUE(AjouterAbsence(P(premiere, 0, 0), P(derniere, 4, 7), MotifAbsenceDIdent(1), professeur, 0));
        return XiNumeroCourant(AbsenceCourante());
    }
    // Week set from a plain list; a week given twice counts once and an empty list gives an empty
    // set.
    static S Sem(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
};

// ---- Cancellations ----

TEST_F(AnnulationsTest, TheRecordByteForByteAndTemporaryOnesStayOutOfTheFile)
{
    const uint32_t absence = Absence(prof1, 3, 4);
    ASSERT_TRUE(AjouterAnnulation(c1, int32_t(absence), Sem({3, 4})));
    TNetXi* t = BaseCourante()->ChercherTable("ANNULATIONCOURS");
    ASSERT_EQ(t->TailleArticle, 20u);
    std::vector<uint8_t> ecrit(20, 0);
    t->SurEcrireArticle(AnnulationCoursCourante(), ecrit.data(), 0x40, 1);
    // The file holds idents, while the calls in memory take record numbers, so both are converted
    // before comparing.
    const uint32_t identCours = cadre::IdentDe(TableCours, c1), identAbsence = IdentAbsence(absence);
    // Numbers are written low byte first. Weeks 3 and 4 set bits 3 and 4 of their field: 0x08 +
    // 0x10 = 0x18. Just one byte of the absence ident and two of the course ident are expected, so
    // the test needs idents below 256 and 65536.
    const std::vector<uint8_t> attendu = {1, 0, 0, 0, uint8_t(identCours), uint8_t(identCours >> 8), 0, 0,
                                          uint8_t(identAbsence), 0, 0, 0, 0x18, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ecrit, attendu);
    // False means that the record does go to the file; the temporary cancellation further down
    // gets true.
    EXPECT_FALSE(t->SurOmettreArticle(AnnulationCoursCourante()));

    // The added cancellation becomes the current one, so the write below takes this record and no
    // longer the first. Its cause is written as -1, four 0xFF bytes, and week 5 alone gives 0x20.
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::FairePlace, Sem({5})));
    std::fill(ecrit.begin(), ecrit.end(), 0);
    t->SurEcrireArticle(AnnulationCoursCourante(), ecrit.data(), 0x60, 1);
    EXPECT_EQ(std::vector<uint8_t>(ecrit.begin() + 8, ecrit.begin() + 13),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x20}));
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Temporaire, Sem({6})));
    EXPECT_TRUE(t->SurOmettreArticle(AnnulationCoursCourante()));

    // Reading: an unknown course or absence drops the record; 0, -1 and -2 stand as they are.
    struct Cas {
        const char* nom;
        // Offset of the four-byte field that the case overwrites in a valid record.
        size_t octet;
        uint32_t valeur;
        bool charge;
    };
    for (const Cas& c : {Cas{"tel quel", 0, 9, true}, Cas{"cours inconnu", 4, 999, false},
                         Cas{"absence inconnue", 8, 999, false}, Cas{"faire place", 8, 0xFFFFFFFF, true}}) {
        // Each case starts again from the valid bytes, so a refusal can come from the one changed
        // field only.
        std::vector<uint8_t> lu = attendu;
        // Low byte first: 999 is 0x3E7 and goes in as E7 03 00 00.
        for (int i = 0; i < 4; ++i)
            lu[c.octet + size_t(i)] = uint8_t(c.valeur >> (8 * i));
        TAnnulationCours n{};
        EXPECT_EQ(t->SurLireArticle(lu.data(), &n, 0, 1), c.charge) << c.nom;
        if (c.charge)
            EXPECT_EQ(uint32_t{n.Cours}, c1) << c.nom;
    }
    TAnnulationCours n{};
    // The reader takes a pointer to non-const bytes, hence the cast. Reading turns the stored
    // ident back into the absence's record number, as the next check shows.
    ASSERT_TRUE(t->SurLireArticle(const_cast<uint8_t*>(attendu.data()), &n, 0, 1));
    EXPECT_EQ(int32_t{n.CauseAnnulation}, int32_t(absence));
}

TEST_F(AnnulationsTest, CancellingAndRestoringWeeks)
{
    const uint32_t absence = Absence(prof1, 3, 5);
    const int32_t cause = int32_t(absence);
    S ajoutees;
    // The last argument receives just the weeks this call really added, not all those asked for.
    ASSERT_TRUE(AnnulerCoursDansSemaines(c1, cause, Sem({3, 4}), ajoutees));
    EXPECT_EQ(ajoutees, Sem({3, 4}));
    const uint32_t nombre = NombreAnnulationsCours();
    // Asking again for weeks already cancelled still succeeds; the empty output set is what tells
    // that nothing changed.
    EXPECT_TRUE(AnnulerCoursDansSemaines(c1, cause, Sem({3, 4}), ajoutees));
    EXPECT_TRUE(ajoutees.EstVide());
    // Week 4 is already there, so only week 5 is reported. The same record grows, which is why the
    // count taken above stays equal.
    EXPECT_TRUE(AnnulerCoursDansSemaines(c1, cause, Sem({4, 5}), ajoutees));
    EXPECT_EQ(ajoutees, Sem({5}));
    EXPECT_EQ(NombreAnnulationsCours(), nombre);
    EXPECT_EQ(DomaineAnnulation(c1, cause), Sem({3, 4, 5}));

    // A second record of one course and cause, or one of a missing course, changes nothing.
    EXPECT_FALSE(AjouterAnnulation(c1, cause, Sem({7})));
    EXPECT_FALSE(AjouterAnnulation(999, 0, Sem({7})));
    EXPECT_EQ(NombreAnnulationsCours(), nombre);

    S retirees;
    // Week 9 was never cancelled and is ignored. With no week at all to restore, as in the next
    // call, the result is false.
    EXPECT_TRUE(RetablirCoursDansSemaines(c1, cause, Sem({4, 9}), retirees));
    EXPECT_EQ(retirees, Sem({4}));
    EXPECT_FALSE(RetablirCoursDansSemaines(c1, cause, Sem({9}), retirees));
    // Removing the last weeks, 3 and 5, deletes the record itself instead of leaving one with an
    // empty set.
    EXPECT_TRUE(RetablirCoursDansSemaines(c1, cause, S::Toutes(), retirees));
    EXPECT_EQ(retirees, Sem({3, 5}));
    EXPECT_FALSE(ChercherAnnulation(c1, cause));
    EXPECT_EQ(NombreAnnulationsCours(), nombre - 1);

    // The absence deleted takes its cancellations with it.
    ASSERT_TRUE(AnnulerCoursDansSemaines(c2, cause, Sem({3}), ajoutees));
    ASSERT_TRUE(SupprimerAbsence(absence));
    EXPECT_FALSE(ChercherAnnulation(c2, cause));
}

TEST_F(AnnulationsTest, WhatCancelsACourseWeekByWeek)
{
    const uint32_t absence = Absence(prof1, 3, 4);
    ASSERT_TRUE(AjouterAnnulation(c1, int32_t(absence), Sem({3, 4})));
    // Overlaps the absence's weeks in week 4 on purpose: week 3 has the absence alone, week 4 both
    // causes, week 5 the manual one alone.
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Manuelle, Sem({4, 5})));
    EXPECT_EQ(DomaineAnnulationCoursParAbsences(c1), Sem({3, 4}));
    EXPECT_EQ(DomaineAnnulationCours(c1), Sem({3, 4, 5}));
    EXPECT_TRUE(CoursAnnuleParAbsenceDansSemaine(c1, 3));
    EXPECT_FALSE(CoursAnnuleParAbsenceDansSemaine(c1, 5));
    // The same course and week, asked for two teachers: only the one whose absence is the cause
    // gives true.
    EXPECT_TRUE(CoursAnnuleParAbsenceDeRessource(c1, Sem({4}), GProf, prof1));
    EXPECT_FALSE(CoursAnnuleParAbsenceDeRessource(c1, Sem({4}), GProf, prof2));
    struct Cas {
        int32_t semaine;
        bool seule;
    };
    // True needs the absence to be the only cause: week 4 fails because of the manual
    // cancellation, week 6 because nothing cancels it.
    for (const Cas& c : {Cas{3, true}, Cas{4, false}, Cas{6, false}})
        EXPECT_EQ(AnnulationSeuleSansSubstitut(c1, int32_t(absence), Sem({c.semaine})), c.seule) << c.semaine;
    // A substitute taking the course over in week 3.
    const uint32_t substitut = Cours(2, {{GProf, prof2}});
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, substitut));
    t->StatutCours = StatutCours::Remplacement;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(AjouterRelationCoursSubstitut(c1, substitut, Sem({3})));
    // The same question gave true for week 3 above; the linked substitute is the only thing that
    // changed.
    EXPECT_FALSE(AnnulationSeuleSansSubstitut(c1, int32_t(absence), Sem({3})));

    std::vector<uint32_t> cours;
    // During the walk the visited course is the current one, so the callback reads its number from
    // there.
    ParcourirCoursAnnulesParAbsence(absence, [&] {
        cours.push_back(CoursCourant());
        return false;
    });
    EXPECT_EQ(cours, std::vector<uint32_t>{c1});
    // Cancellations by absence become manual ones. Weeks {3, 4} join the existing {4, 5} in a
    // single set {3, 4, 5}, and no week is left under an absence.
    DetacherAnnulationsDesAbsences();
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::Manuelle), Sem({3, 4, 5}));
    EXPECT_TRUE(DomaineAnnulationCoursParAbsences(c1).EstVide());
}

TEST_F(AnnulationsTest, ChecksInOrderFirstFailureOnly)
{
    struct Cas {
        const char* nom;
        std::function<int32_t()> preparer; // the cause of a cancellation of c1 to check
        S semaines;
        // Start of the expected message; what follows it is not compared.
        const char* message;
        bool reste;       // the record stays after the repair
        S semainesApres;  // its weeks then
    };
    const Cas cas[] = {
        {"absence supprimée",
         [this] {
             // The number outlives the absence. AjouterAnnulation accepts this dead cause,
             // although it refuses a missing course, so it is the table check that has to find it.
             const uint32_t a = Absence(prof1, 3, 4);
             const cadre::TCascadesRetirees sansCascades(TableAbsence);
             EXPECT_TRUE(SupprimerAbsence(a));
             return int32_t(a);
         },
         Sem({3}), "Absence incorrecte pour l'AnnulationCours ", false, {}},
        {"temporaire", [] { return CauseAnnulation::Temporaire; }, Sem({3}),
         "Annulation temporaire restée dans la base", false, {}},
        {"semaines en partie hors de l'absence", [this] { return int32_t(Absence(prof1, 3, 4)); },
         Sem({3, 4, 5}), "Domaine incorrecte pour l'AnnulationCours ", true, Sem({3, 4})},
        {"semaines hors de l'absence", [this] { return int32_t(Absence(prof1, 3, 4)); },
         Sem({7}), "Domaine incorrecte pour l'AnnulationCours ", false, {}},
    };
    for (const Cas& c : cas) {
        const int32_t cause = c.preparer();
        ASSERT_TRUE(AjouterAnnulation(c1, cause, c.semaines)) << c.nom;
        // Kept now because the repair may delete the record, and its survival is tested by number
        // afterwards.
        const uint32_t annulation = XiNumeroCourant(AnnulationCoursCourante());
        {
            // The inner block ends this recorder before the second pass gets its own, so the
            // messages of the two passes don't mix.
            MessagesEnregistres messages;
            // With the first argument false the fault is reported but left in place, and the next
            // pass still finds it. One message is expected however many checks the record would
            // fail.
            EXPECT_FALSE(VerifierTableAnnulationCours(false, true)) << c.nom;
            ASSERT_EQ(messages.Nombre(), 1u) << c.nom;
            EXPECT_EQ(messages.Recus[0].Texte.rfind(c.message, 0), 0u) << messages.Recus[0].Texte;
        }
        MessagesEnregistres messages;
        // This pass repairs by keeping the weeks inside the absence: {3, 4, 5} against weeks 3 to
        // 4 leaves {3, 4}, while {7} leaves nothing and the record is deleted.
        VerifierTableAnnulationCours(true, true);
        EXPECT_EQ(cadre::Existe(TableAnnulationCours, annulation), c.reste) << c.nom;
        if (c.reste)
            EXPECT_EQ(DomaineAnnulation(c1, cause), c.semainesApres) << c.nom;
        else
            EXPECT_TRUE(messages.Contient("Correction impossible pour l")) << c.nom;
        // A further pass must find nothing left, which shows that the repair holds.
        EXPECT_TRUE(VerifierTableAnnulationCours(true, false)) << c.nom;
        // Empties both tables so that the next case starts with c1 uncancelled; the count of 0 at
        // the end of the test relies on it too.
        SupprimerToutesLesAnnulations();
        SupprimerToutesLesAbsences();
    }
    // A course that is not placed fails the first check.
    ASSERT_TRUE(AjouterAnnulation(c3, CauseAnnulation::Manuelle, Sem({3})));
    MessagesEnregistres messages;
    // False is returned even though the pass repairs: the result tells whether faults were found,
    // not whether some remain.
    EXPECT_FALSE(VerifierTableAnnulationCours(true, true));
    EXPECT_TRUE(messages.Contient("NumeroCours incorrect pour le AnnulationCours "));
    EXPECT_EQ(NombreAnnulationsCours(), 0u);
}

TEST_F(AnnulationsTest, ShiftingWeeksAndDeletingEveryCancellationThroughTheCourseModel)
{
    ASSERT_TRUE(AjouterAnnulation(c1, CauseAnnulation::Manuelle, Sem({3, 10})));
    ASSERT_TRUE(AjouterAnnulation(c2, CauseAnnulation::Manuelle, Sem({2})));
    // Weeks move back by 2: {3, 10} becomes {1, 8}. Week 2 of c2 would become week 0, outside the
    // year, so its record loses its only week and is deleted.
    CrochetsDesOperationsCours().DecalerLiensEtAnnulations(2, 50, 52);
    EXPECT_EQ(DomaineAnnulation(c1, CauseAnnulation::Manuelle), Sem({1, 8}));
    EXPECT_FALSE(ChercherAnnulation(c2, CauseAnnulation::Manuelle));
    CrochetsDesOperationsCours().SupprimerToutesLesAnnulations();
    EXPECT_EQ(NombreAnnulationsCours(), 0u);
}

// ---- Temporary records ----

TEST_F(AnnulationsTest, TemporaryIdentsTakeTheFirstFreeOne)
{
    auto relation = [&](uint32_t ressource) {
        EXPECT_TRUE(CreerRelationTemporaire(c1, ressource, GSalle, S::Toutes()));
        return XiNumeroCourant(RelationCoursRessourceCourante());
    };
    // Temporary idents are negative, hence the signed cast before comparing.
    auto ident = [](uint32_t relation) { return int32_t(cadre::IdentDe(TableRelationCoursRessource, relation)); };
    const uint32_t r1 = relation(salle1), r2 = relation(salle2);
    EXPECT_EQ(ident(r1), -1);
    EXPECT_EQ(ident(r2), -2);
    EXPECT_EQ(ident(relation(salleGroupe)), -3);
    // Frees -1 while -2 and -3 stay taken; the next relation must fill that gap rather than go on
    // to -4.
    SupprimerRelationTemporaire(r1);
    EXPECT_EQ(ident(relation(salle1)), -1);

    // A temporary copy of a course, with its relations; gone with them afterwards.
    const size_t relationsAvant = RelationsDuCours(c4).size();
    const uint32_t copie = CopierCoursATemporaire(c4, Sem({5, 6}));
    ASSERT_NE(copie, 0u);
    EXPECT_LT(int32_t(cadre::IdentDe(TableCours, copie)), 0);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, copie));
    // The copy is its own father, so it is not tied to the family of the course it comes from. The
    // weeks asked for become its potential weeks; it is unplaced and has no actual weeks.
    EXPECT_EQ(uint32_t{t->CoursPere}, copie);
    EXPECT_EQ(uint8_t{t->Etat}, EtatCours::NonPlace);
    EXPECT_TRUE(S{t->DomaineCours}.EstVide());
    EXPECT_EQ(S{t->DomainePotentiel}, Sem({5, 6}));
    EXPECT_EQ(RelationsDuCours(copie).size(), relationsAvant);
    SupprimerRelationsEtCoursTemporaire(copie);
    EXPECT_FALSE(cadre::Existe(TableCours, copie));
    EXPECT_TRUE(RelationsDuCours(copie).empty());
    // Deleting the copy must not reach the relations of the source course.
    EXPECT_EQ(RelationsDuCours(c4).size(), relationsAvant);
}

TEST_F(AnnulationsTest, DeletingAGroupRelationTakesItsComponentsAndTheReverse)
{
    // Makes classe2 a component of the group; both halves of the test depend on this link.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, GClasse));
    const uint32_t cours = Cours(1, {{GProf, prof2}});
    // The group relation completed with its class, then deleted with it.
    ASSERT_TRUE(CreerRelationTemporaire(cours, groupe, GGroupe, S::Toutes()));
    // Read before the completion, which adds a relation and may move the current record.
    const uint32_t relationGroupe = XiNumeroCourant(RelationCoursRessourceCourante());
    ASSERT_TRUE(CompleterRelationsGroupe());
    EXPECT_TRUE(ChercherRelationRessourceDuCours(cours, GClasse, classe2));
    SupprimerRelationEtComposantes(relationGroupe);
    EXPECT_FALSE(ChercherRelationRessourceDuCours(cours, GGroupe, groupe));
    EXPECT_FALSE(ChercherRelationRessourceDuCours(cours, GClasse, classe2));
    // A class relation takes the groups holding the class.
    ASSERT_TRUE(CreerRelationTemporaire(cours, groupe, GGroupe, S::Toutes()));
    ASSERT_TRUE(CreerRelationTemporaire(cours, classe2, GClasse, S::Toutes()));
    // The class relation was created last and is therefore the current one. The reverse way:
    // deleting it also removes the group's relation, while the teacher's stays.
    SupprimerRelationEtComposantes(XiNumeroCourant(RelationCoursRessourceCourante()));
    EXPECT_FALSE(ChercherRelationRessourceDuCours(cours, GGroupe, groupe));
    EXPECT_TRUE(ChercherRelationRessourceDuCours(cours, GProf, prof2));
}

// ---- Temporary places ----

struct EtatCoursVu {
    uint32_t Place;
    uint8_t Etat, Periode;
    TypeDomaineHebdomadaire Semaines;
    // The defaulted comparison covers every member, so a field added here is compared in all the
    // restore tests at once.
    friend bool operator==(const EtatCoursVu&, const EtatCoursVu&) = default;
};
EtatCoursVu Vu(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    // The current course must survive this look: callers go on working on it after calling Vu. The
    // returned value is built before the guard is destroyed, so it still holds the fields of the
    // course asked for.
    XiPositionGuard garde(c);
    EXPECT_TRUE(XiLireArticle(c, cours));
    return {c->Place, c->Etat, c->Periode, c->DomaineCours};
}

TEST_F(AnnulationsTest, TemporaryPlacesComeBackExactlyAndPauseTheBackups)
{
    int suspendues = 0, reprises = 0;
    // The hooks only count, which shows that several changes in a row suspend once and resume
    // once.
    Installer(CrochetsDeLaSauvegardeAutomatique().Suspendre, [&] { ++suspendues; });
    Installer(CrochetsDeLaSauvegardeAutomatique().Reprendre, [&] { ++reprises; });
    TCours* c = TableCoursCourante();
    const EtatCoursVu avant = Vu(c1);
    // ModifierPlaceTemporairement takes no course: it works on the current one, so the record has
    // to be read first.
    ASSERT_TRUE(XiLireArticle(c, c1));
    ModifierPlaceTemporairement(EtatCours::Pose, 20, PeriodeCours::SemaineAB);
    // A second change of the same course. One saved place is expected, not two, and it must keep
    // the state from before the first change for the restore to match.
    ModifierPlaceTemporairement(EtatCours::NonPlace, 30, PeriodeCours::SemaineAB);
    // Unplacing also empties the course's weeks.
    EXPECT_TRUE(S{c->DomaineCours}.EstVide());
    EXPECT_EQ(suspendues, 1);
    EXPECT_EQ(NombrePlacesSauvegardees(), 1u);
    RestaurerPlace();
    EXPECT_EQ(Vu(c1), avant);
    EXPECT_EQ(reprises, 1);
    // A course never changed is left alone.
    RestaurerPlace();
    EXPECT_EQ(Vu(c1), avant);

    // "Placed" on a course without weeks gives it its potential weeks.
    ASSERT_TRUE(XiLireArticle(c, c3));
    ModifierPlaceTemporairement(EtatCours::Pose, 4, PeriodeCours::SemaineAB);
    EXPECT_EQ(S{c->DomaineCours}, S{c->DomainePotentiel});
    RestaurerPlace();
    EXPECT_TRUE(Vu(c3).Semaines.EstVide());

    // A father takes its sons: kind 2 leaves theirs, kinds 0 and 3 put them in 0.
    struct Cas {
        // Period given to the father, then the period each son must show while the change lasts.
        uint8_t periode, fils1, fils2;
    };
    for (const Cas& k : {Cas{PeriodeCours::SemaineAB, PeriodeCours::SemaineA, PeriodeCours::SemaineB},
                         Cas{PeriodeCours::SemaineA, PeriodeCours::SemaineA, PeriodeCours::SemaineA},
                         Cas{PeriodeCours::SemaineQ, PeriodeCours::SemaineA, PeriodeCours::SemaineA}}) {
        // Taken again on each round, before the father moves, so every case is compared with its
        // own starting state.
        const EtatCoursVu f1 = Vu(fils1), f2 = Vu(fils2);
        ASSERT_TRUE(XiLireArticle(c, pere));
        ModifierPlaceTemporairement(EtatCours::Pose, 8, k.periode);
        EXPECT_EQ(Vu(fils1).Periode, k.fils1);
        EXPECT_EQ(Vu(fils2).Periode, k.fils2);
        // The sons are changed along the way, yet the father must be current again afterwards.
        EXPECT_EQ(CoursCourant(), pere);
        // One call brings back the father and both sons.
        RestaurerPlace();
        EXPECT_EQ(Vu(fils1), f1);
        EXPECT_EQ(Vu(fils2), f2);
    }
    EXPECT_EQ(NombrePlacesSauvegardees(), 0u);
}

TEST_F(AnnulationsTest, ATrialIsUndoneWhenItThrows)
{
    const EtatCoursVu avant = Vu(c1);
    const uint32_t coursAvant = NombreCours();
    // The trial object lives inside the block, so its destructor runs while the exception leaves
    // it and before the checks below. It has to undo three kinds of change: a moved course, a
    // copied course and an added relation.
    EXPECT_THROW(
        {
            TEssaiCours essai;
            ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c1));
            essai.Deplacer(EtatCours::Pose, 12, PeriodeCours::SemaineAB);
            ASSERT_NE(essai.Copier(c2, Sem({4})), 0u);
            ASSERT_TRUE(essai.CreerRelation(c1, salle2, GSalle, Sem({4})));
            throw std::runtime_error("calcul interrompu");
        },
        std::runtime_error);
    EXPECT_EQ(Vu(c1), avant);
    EXPECT_EQ(NombreCours(), coursAvant);
    EXPECT_FALSE(ChercherRelationRessourceDuCours(c1, GSalle, salle2));
    EXPECT_EQ(NombrePlacesSauvegardees(), 0u);
}

// ---- Zones ----

TEST_F(AnnulationsTest, ZonesMergeByPlaceKindAndLength)
{
    struct Ajout {
        uint32_t place, duree;
        S semaines;
    };
    struct Cas {
        const char* nom;
        std::vector<Ajout> ajouts;
        std::vector<std::pair<uint32_t, S>> attendu; // length and weeks, in order
    };
    // In the last case the third zone (length 2, week 4) replaces the shorter one of week 4. It
    // does not join its week to the first zone of equal length, so two zones of length 2 remain.
    const Cas cas[] = {
        {"mêmes zones", {{4, 1, Sem({3})}, {4, 1, Sem({5})}}, {{1, Sem({3, 5})}}},
        {"plus longue, mêmes semaines", {{4, 1, Sem({3})}, {4, 2, Sem({3})}}, {{2, Sem({3})}}},
        {"plus longue, autres semaines", {{4, 1, Sem({3})}, {4, 2, Sem({4})}}, {{1, Sem({3})}, {2, Sem({4})}}},
        {"arrêt à la plus courte", {{4, 2, Sem({3})}, {4, 1, Sem({4})}, {4, 2, Sem({4})}},
         {{2, Sem({3})}, {2, Sem({4})}}},
    };
    for (const Cas& c : cas) {
        TZonesParCours zones;
        for (const Ajout& a : c.ajouts)
            zones.AjouterZone(c1, a.place, a.duree, PeriodeCours::SemaineAB, a.semaines);
        std::vector<std::pair<uint32_t, S>> vu;
        for (const TPlaceEtDuree& z : zones.Zones(c1))
            vu.emplace_back(z.Duree, z.Semaines);
        // Sorted by length, then first week, so that the test doesn't depend on the order in which
        // zones are kept. The last case needs the second key, as both its lengths are 2.
        std::sort(vu.begin(), vu.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first
                                      : TMethodesDomaine::PremiereSemaine(a.second) < TMethodesDomaine::PremiereSemaine(b.second);
        });
        EXPECT_EQ(vu, c.attendu) << c.nom;
    }
}

TEST_F(AnnulationsTest, TheZonesAnAbsenceTouches)
{
    // prof1: c1 Monday places 2-3, c2 Tuesday place 1, c9 Thursday place 6; from Wednesday of week 10 to
    // Tuesday of week 12.
    TZonesParCours zones;
    // No absence is stored at this point: with the last argument false, the range itself counts as
    // absent.
    zones.AjouterZonesDAbsence(GProf, prof1, P(10, 2, 0), P(12, 1, 7), false);
    using Z = std::vector<TPlaceEtDuree>;
    // Monday of week 10 falls before the start, so weeks 11 and 12 remain.
    EXPECT_EQ(zones.Zones(c1), (Z{{2, 2, PeriodeCours::SemaineAB, Sem({11, 12})}}));
    // Zone places count within the week: Tuesday place 1 is 8 + 1 = 9, and Thursday place 6 below
    // is 24 + 6 = 30. Thursday of week 12 comes after the end, which leaves c9 weeks 10 and 11.
    EXPECT_EQ(zones.Zones(c2), (Z{{9, 1, PeriodeCours::SemaineAB, Sem({11, 12})}}));
    EXPECT_EQ(zones.Zones(c9), (Z{{30, 1, PeriodeCours::SemaineAB, Sem({10, 11})}}));

    // A public-holiday week gives none.
    SemainesFeriees() = Sem({11});
    TZonesParCours sansFerie;
    sansFerie.AjouterZonesDAbsence(GProf, prof1, P(10, 2, 0), P(12, 1, 7), false);
    EXPECT_EQ(sansFerie.Zones(c1), (Z{{2, 2, PeriodeCours::SemaineAB, Sem({12})}}));
    // The holiday weeks are shared state, so they are emptied before going on.
    SemainesFeriees() = S::Vide();

    // Only the absent places: one place of c1 in week 20.
    ASSERT_TRUE(AjouterAbsence(P(20, 0, 3), P(20, 0, 3), MotifAbsenceDIdent(1), prof1, GProf));
    TZonesParCours absentes;
    // The range covers all of Monday, but with true only places under a stored absence count. c1
    // holds places 2 and 3 and just 3 is absent, giving a zone at place 3 of length 1.
    absentes.AjouterZonesDAbsence(GProf, prof1, P(20, 0, 0), P(20, 0, 7), true);
    EXPECT_EQ(absentes.Zones(c1), (Z{{3, 1, PeriodeCours::SemaineAB, Sem({20})}}));
}

} // namespace test_annulations_essais
