/*
 * Exercises the sharing out of a group's rooms among the courses that ask for the group, from its
 * parts up to the whole command. ClasserRelations separates the relations to distribute from those
 * that stay, TLots joins touching ones into batches, and Repartir searches for rooms and returns a
 * plan together with the weeks it serves. The plan lives in memory and is read with
 * SalleDeRelation; RepartirGroupeDeSalles asks the user, runs the attempts and writes the result
 * to the relations. Courses have to be placed and the week correspondence computed before a
 * search.
 */
#include <gtest/gtest.h>

#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "placement/rooms/RepartitionGroupeSalles.h"
#include "placement/rooms/WinRepartiteurSalles.h"
#include "support/EcolePlacement.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/PatienceArretee.h"

#include <set>
#include <string>
#include <vector>

namespace test_repartiteur_salles {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;

// The placement school grown with a group "Labos" of three rooms of one occurrence. Without periods the
// reference weeks are weeks 1 (A) and 2 (B): each stands for every week of its kind.
class RepartitionSalles : public EcolePlacement {
protected:
    // Ranks 1 to 3 fix the order in which the rooms are offered, which several tests rely on to
    // know that L1 is tried first. The correspondence between weeks comes last; a test that
    // creates periods has to compute it again.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        labos = Salle("Labos", 3);
        l1 = Salle("L1");
        l2 = Salle("L2");
        l3 = Salle("L3");
        ASSERT_TRUE(CreerRelationSalles(labos, l1, 1));
        ASSERT_TRUE(CreerRelationSalles(labos, l2, 2));
        ASSERT_TRUE(CreerRelationSalles(labos, l3, 3));
        CalculerCorrespondanceSemaines();
    }

    // A course of the teacher placed at the place every week, asking for the room (the group by default).
    uint32_t CoursPlace(uint32_t place, uint32_t prof, uint32_t salle = 0, uint32_t duree = 2)
    {
        const uint32_t c = Cours(duree, {{GProf, prof}, {GSalle, salle ? salle : labos}});
        Placer(c, place, S::Toutes());
        return c;
    }
    // Answers 0 once the course no longer names the room, which is how the tests see that a
    // relation was replaced. The search also moves the current relation, so a test that watches
    // the current record has to position it after this call.
    static uint32_t RelationSalle(uint32_t cours, uint32_t salle)
    {
        return ChercherRelationRessourceDuCours(cours, GSalle, salle) ? RelationCourante() : 0;
    }
    // Writes straight into the course record to force states that placing a course would not give.
    // A failed ASSERT leaves only this helper.
    static void Modifier(uint32_t cours, const std::function<void(TCours&)>& changer)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        changer(*t);
        ASSERT_TRUE(XiModifier(t));
    }

    uint32_t labos = 0, l1 = 0, l2 = 0, l3 = 0;
};

TEST_F(RepartitionSalles, EachRelationOfOnePlaceGetsItsOwnRoomAndKeepsItOverTheWeeksItsWeekStandsFor)
{
    // The first two courses hold places 2 and 3 and the third holds 3 and 4, so all three meet at
    // place 3 and need three different rooms.
    const uint32_t a = CoursPlace(2, prof1), b = CoursPlace(2, prof2), c = CoursPlace(3, Professeur("PETIT"));
    TRepartiteurSalles repartiteur;
    S trouvees{};
    auto solution = repartiteur.Repartir(labos, S::Toutes(), 0, trouvees, nullptr);
    ASSERT_NE(solution, nullptr);
    // The weeks found are the reference weeks and not the whole year; the rooms of weeks 17 and 30
    // below come from the reference week that stands for each.
    EXPECT_EQ(trouvees, SemainesEvaluation());
    EXPECT_FALSE(repartiteur.Statistiques.PassesEpuisees);
    for (int32_t semaine : {1, 2, 17, 30}) {
        std::set<uint32_t> salles;
        for (uint32_t cours : {a, b, c})
            salles.insert(solution->SalleDeRelation(RelationSalle(cours, labos), semaine));
        // Three distinct values drawn from L1 to L3 show both that no two courses share a room and
        // that none is still on the group.
        EXPECT_EQ(salles, (std::set<uint32_t>{l1, l2, l3})) << "semaine " << semaine;
    }
    // Rooms are taken in the group's order: the first relation placed gets the first room.
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(a, labos), 30),
              solution->SalleDeRelation(RelationSalle(a, labos), 2));
}

TEST_F(RepartitionSalles, WhatIsDistributedFollowsTheOptionsAndTheCourses)
{
    // Names the member L1 and not the group, so the options alone decide whether it may be moved.
    const uint32_t direct = CoursPlace(2, prof1, l1);
    TRepartiteurSalles repartiteur;
    std::vector<uint32_t> aRepartir, fixes;
    struct Cas {
        uint8_t options;
        size_t aRepartir;
    };
    // A course naming a member room stays unless bit 1 redistributes single-occurrence members.
    for (Cas cas : {Cas{0, 0}, Cas{OptionsRepartition::RedistribuerSallesSimples, 1},
                    Cas{OptionsRepartition::RedistribuerSallesMultiples, 0}}) {
        aRepartir.clear();
        fixes.clear();
        // ClasserRelations takes neither options nor weeks as arguments: it reads them from the
        // distributor, so both are set before the call.
        repartiteur.Options = cas.options;
        repartiteur.Semaines = S::Toutes();
        repartiteur.ClasserRelations(labos, aRepartir, &fixes);
        EXPECT_EQ(aRepartir.size(), cas.aRepartir) << int(cas.options);
        // The relation lands in exactly one of the two lists, whatever the option.
        EXPECT_EQ(aRepartir.size() + fixes.size(), 1u);
    }
    S trouvees{};
    // With nothing to distribute there is no plan, yet all the weeks asked for count as served. A
    // null result with no weeks is a different outcome, the one of a stopped search.
    EXPECT_EQ(repartiteur.Repartir(labos, S::Toutes(), 0, trouvees, nullptr), nullptr);
    EXPECT_EQ(trouvees, S::Toutes());

    // Father courses, unplaced courses and courses of another status are never distributed; with bit 0 a
    // course naming the group is distributed only when it, or its father, is extracted.
    const uint32_t pereExtrait = Cours(3, {{GClasse, classe2}});
    const uint32_t fils = Cours(2, {{GProf, prof2}, {GSalle, labos}});
    Famille(pereExtrait, fils, 0);
    // Extraction is set on the father alone, so if the son is distributed it can only be through
    // its father. The father itself asks for no room.
    Modifier(pereExtrait, [](TCours& c) {
        c.EstExtrait = 1;
        c.Etat = EtatCours::Pose;
        c.Place = 10;
        c.DomaineCours = S::Toutes();
    });
    Modifier(fils, [](TCours& c) {
        c.Etat = EtatCours::Pose;
        c.DomaineCours = S::Toutes();
    });
    // Placed and asking for the group but not extracted, as is its father-less family: it stays
    // where it is and goes to the fixed list.
    const uint32_t nonExtrait = CoursPlace(20, prof1);
    const uint32_t pereAussi = CoursPlace(25, prof1);
    // From here on, each course is first placed like the previous one and then differs from it by
    // a single field. Without that field it would be in the fixed list, so its absence from both
    // lists shows that it is left out altogether.
    Modifier(pereAussi, [](TCours& c) { c.Parente = ParenteCours::Pere; });
    const uint32_t nonPlace = CoursPlace(27, prof2);
    Modifier(nonPlace, [](TCours& c) { c.Etat = EtatCours::NonPlace; });
    const uint32_t echec = CoursPlace(29, prof2);
    Modifier(echec, [](TCours& c) { c.Etat = EtatCours::EnEchec; });
    const uint32_t permanence = CoursPlace(31, prof2);
    Modifier(permanence, [](TCours& c) { c.StatutCours = StatutCours::Permanence; });

    aRepartir.clear();
    fixes.clear();
    repartiteur.Options = OptionsRepartition::CoursExtraitsSeulement;
    repartiteur.ClasserRelations(labos, aRepartir, &fixes);
    EXPECT_EQ(aRepartir, (std::vector<uint32_t>{RelationSalle(fils, labos)}));
    // Compared as sets, since the order of the fixed relations is not part of what is checked.
    EXPECT_EQ(std::set<uint32_t>(fixes.begin(), fixes.end()),
              (std::set<uint32_t>{RelationSalle(direct, l1), RelationSalle(nonExtrait, labos)}));
}

TEST_F(RepartitionSalles, AMemberOfSeveralOccurrencesIsSplitUnlessACourseNamesIt)
{
    const uint32_t grand = Salle("Grand", 3);
    const uint32_t g1 = Salle("G1", 2), g2 = Salle("G2", 1);
    ASSERT_TRUE(CreerRelationSalles(grand, g1, 1));
    ASSERT_TRUE(CreerRelationSalles(grand, g2, 2));
    const uint32_t ecole = Salle("Ecole", 4);
    // The outer group holds a plain room and another group, so listing its rooms has to decide
    // whether "Grand" counts as one room or is replaced by its members.
    ASSERT_TRUE(CreerRelationSalles(ecole, l1, 1));
    ASSERT_TRUE(CreerRelationSalles(ecole, grand, 2));

    TRepartiteurSalles libre;
    libre.Semaines = S::Toutes();
    std::vector<uint32_t> salles;
    libre.ListerSallesDuGroupe(ecole, salles);
    // "Grand" gives way to G1 and G2 at its own rank. G1 has 2 occurrences but no members, so it
    // is listed whole.
    EXPECT_EQ(salles, (std::vector<uint32_t>{l1, g1, g2}));
    // The verdict holds for the distributor's later calls, even once a course names the room.
    CoursPlace(2, prof1, grand);
    salles.clear();
    libre.ListerSallesDuGroupe(ecole, salles);
    EXPECT_EQ(salles, (std::vector<uint32_t>{l1, g1, g2}));

    // A new distributor has no earlier verdict, so it sees the course that names "Grand" and keeps
    // that room in one piece.
    TRepartiteurSalles nomme;
    nomme.Semaines = S::Toutes();
    salles.clear();
    nomme.ListerSallesDuGroupe(ecole, salles);
    EXPECT_EQ(salles, (std::vector<uint32_t>{l1, grand}));
}

TEST_F(RepartitionSalles, ConsecutiveCoursesOfOnePriorityTeacherShareARoom)
{
    // The teacher's two courses follow each other; another course holds the first room at the second one.
    const uint32_t premier = CoursPlace(2, prof1), second = CoursPlace(4, prof1);
    // It names L1 and the options are 0, so it stays there. L1 would be free for the first course
    // alone, but not for the whole batch.
    const uint32_t autre = CoursPlace(4, prof2, l1);
    (void)autre;
    TRepartiteurSalles repartiteur;
    repartiteur.FixerPriorite(GProf, {prof1});
    S trouvees{};
    auto solution = repartiteur.Repartir(labos, S::Toutes(), 0, trouvees, nullptr);
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(trouvees, SemainesEvaluation());
    const uint32_t salle = solution->SalleDeRelation(RelationSalle(premier, labos), 1);
    // Had the two courses been handled apart, the first could have taken L1, the first room in
    // order; its absence shows that the batch was placed as a whole.
    EXPECT_NE(salle, l1);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(second, labos), 1), salle);
    EXPECT_EQ(solution->RessourcePrioritaire(RelationSalle(premier, labos)), prof1);
}

TEST_F(RepartitionSalles, WhenEveryRoomIsFullTheSearchEjectsThenGivesUpWithinItsBound)
{
    // Four courses at once for three rooms: some week is never served, and the search ends by itself.
    for (uint32_t prof : {prof1, prof2, Professeur("P3"), Professeur("P4")})
        CoursPlace(2, prof);
    TRepartiteurSalles repartiteur;
    S trouvees{};
    auto solution = repartiteur.Repartir(labos, S::Toutes(), 0, trouvees, nullptr);
    // A plan comes back even when it serves no week, so the caller has to look at the weeks found
    // and not only at the pointer.
    ASSERT_NE(solution, nullptr);
    EXPECT_TRUE(trouvees.EstVide());
    EXPECT_GT(repartiteur.Statistiques.Ejections, 0u);

    // Rooms held by courses that stay cannot be freed: nothing is found.
    TRepartiteurSalles fixe;
    CoursPlace(10, prof1, l1);
    CoursPlace(10, prof2, l2);
    CoursPlace(10, Professeur("P5"), l3);
    S rien{};
    TRepartiteurSalles seul;
    auto autre = seul.Repartir(labos, S::Toutes(), 0, rien, nullptr);
    ASSERT_NE(autre, nullptr);
    EXPECT_TRUE(rien.EstVide());
}

TEST(LotsDeRelations, TouchingSpansOfOneResourceAndDayMakeOneBatch)
{
    // With 8 places per day, places 0 to 7 are the first day, 8 to 15 the second and 16 to 23 the
    // third. Only spans of the same day may join.
    const uint32_t ppj = 8, prof = 7;
    auto occ = [](uint32_t place, uint32_t duree) { return TLots::Occupation{place, duree, MasqueAnnee}; };
    {
        TLots lots;
        lots.Ajouter(1, prof, occ(2, 2), ppj, true);
        lots.Ajouter(2, prof, occ(4, 2), ppj, true);
        // The tests call Compacter after the last addition and before they count the batches or
        // read them by rank.
        lots.Compacter();
        ASSERT_EQ(lots.Nombre(), 1u);
        EXPECT_EQ(lots.LotDeRang(0).Debut, 2u);
        // The end is exclusive: places 2 to 5 give 6. The first span ends at 4, where the second
        // one begins, and that contact is enough to join them.
        EXPECT_EQ(lots.LotDeRang(0).Fin, 6u);
    }
    {
        TLots lots;
        // Place 4 stays free between the spans 2-3 and 5-6, and a gap of one place keeps the
        // batches apart.
        lots.Ajouter(1, prof, occ(2, 2), ppj, true);
        lots.Ajouter(2, prof, occ(5, 2), ppj, true);
        lots.Ajouter(3, prof, occ(10, 2), ppj, true); // another day
        lots.Compacter();
        EXPECT_EQ(lots.Nombre(), 3u);
    }
    {
        // A span bridging three batches leaves one holding every relation.
        TLots lots;
        lots.Ajouter(1, prof, occ(0, 1), ppj, true);
        lots.Ajouter(2, prof, occ(3, 1), ppj, true);
        lots.Ajouter(3, prof, occ(6, 1), ppj, true);
        // Covers places 1 to 5: it touches the first batch at 1, contains the one at 3 and touches
        // the last at 6, so the three are merged through it.
        lots.Ajouter(4, prof, occ(1, 5), ppj, true);
        lots.Compacter();
        ASSERT_EQ(lots.Nombre(), 1u);
        EXPECT_EQ(std::set<uint32_t>(lots.LotDeRang(0).Relations.begin(), lots.LotDeRang(0).Relations.end()),
                  (std::set<uint32_t>{1, 2, 3, 4}));
    }
    {
        // Without priority resource a relation stays alone; a fixed relation only joins.
        TLots lots;
        lots.Ajouter(1, TLots::SansRessource, occ(2, 2), ppj, true);
        lots.Ajouter(2, TLots::SansRessource, occ(4, 2), ppj, true);
        // The last argument says whether the relation is to be distributed. This one is fixed and
        // finds no batch to join on its day, so it makes none.
        lots.Ajouter(3, prof, occ(12, 2), ppj, false);
        lots.Ajouter(4, prof, occ(20, 2), ppj, true);
        lots.Ajouter(5, prof, occ(22, 2), ppj, false);
        lots.Compacter();
        ASSERT_EQ(lots.Nombre(), 3u);
        // Relations 1 and 2 keep a batch each although their spans touch. Relation 5 starts at 22,
        // where relation 4 ends, so it joins the third batch, of rank 2.
        EXPECT_EQ(lots.LotDeRang(2).Relations, (std::vector<uint32_t>{4, 5}));
    }
}

TEST_F(RepartitionSalles, TheBestRoomIsChosenKeyByKeyAndTheEarlierWinsATie)
{
    std::vector<uint32_t> vide, fixes;
    const std::vector<uint32_t> salles{l1, l2};
    // No relation is needed here: the values are given by hand, one entry per room, in the order
    // of the rooms L1 and L2.
    TSolutionRepartition solution(labos, vide, fixes, salles, S::Toutes(), nullptr);
    using V = TSolutionRepartition::ValeursSalle;
    struct Cas {
        V premiere, seconde;
        uint32_t attendue;
    };
    // Bit n stands for week n and bit 0 is unused: 0x7FE covers weeks 1 to 10 and 0x1FFE weeks 1
    // to 12.
    const TMasqueSemaines dix = 0x7FE, douze = 0x1FFE;
    // The first value is the mask of barred weeks, the second that of free weeks and the third the
    // number of ejections; the sixth is the load and the seventh the contiguity. Contiguity is
    // compared before load although it comes after it: in the fifth case the second room wins with
    // 10 against 0 despite a load of 9 against 5. In the second case 12 free weeks beat 10
    // although the other values favour the first room.
    const Cas cas[] = {
        {V{}, V{}, l1},
        {V{0, dix, 0, 0, 0, 0, 50}, V{0, douze, 9, 0, 0, 99, -9}, l2},      // more free weeks first
        {V{0x6, dix, 0, 0, 0, 0, 0}, V{0x2, dix, 0, 0, 0, 0, 0}, l2},        // then fewer barred
        {V{0, dix, 3, 0, 0, 0, 0}, V{0, dix, 1, 0, 0, 0, 0}, l2},            // then fewer ejected
        {V{0, dix, 0, 0, 0, 5, 0}, V{0, dix, 0, 0, 0, 9, 10}, l2},           // then more contiguity
        {V{0, dix, 0, 0, 0, 4, 0}, V{0, dix, 0, 0, 0, 2, 0}, l2},            // then less load
    };
    for (const Cas& c : cas) {
        TSolutionRepartition::TypeValeursSalles valeurs{c.premiere, c.seconde};
        EXPECT_EQ(solution.MeilleureSalle(valeurs).Salle, c.attendue);
    }
}

TEST_F(RepartitionSalles, TheStopEndsTheSearchAndTheCommandChangesNothing)
{
    const uint32_t a = CoursPlace(2, prof1);
    TCours* cours = TableCoursCourante();
    auto* relations = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    // Puts the shared course and relation records on known rows, so that the checks after the
    // search show it gave the positions back even when it was stopped.
    ASSERT_TRUE(XiLireArticle(cours, c9));
    ASSERT_TRUE(XiLireArticle(relations, RelationSalle(c1, salle1)));
    const uint32_t relationAvant = XiNumeroCourant(relations);
    vok::test::PatienceArretee arret;
    TRepartiteurSalles repartiteur;
    // Starts full, so finding it empty afterwards proves that the stopped search cleared it.
    S trouvees = S::Toutes();
    EXPECT_EQ(repartiteur.Repartir(labos, S::Toutes(), 0, trouvees, &arret), nullptr);
    EXPECT_TRUE(trouvees.EstVide());
    EXPECT_EQ(XiNumeroCourant(cours), c9);
    EXPECT_EQ(XiNumeroCourant(relations), relationAvant);

    // The command creates its own patience, so the stop has to come in through the hook rather
    // than as an argument.
    Installer(CrochetsDeLaPatience().CreerPatience,
              [](const std::string&, TQxPatienceOptions) { return std::make_shared<vok::test::PatienceArretee>(); });
    MessagesEnregistres messages;
    messages.Repondre({ResultatMessage::Oui});
    const TRapportRepartition rapport = RepartirGroupeDeSalles(labos, false, GProf, {}, S::Toutes());
    EXPECT_EQ(rapport.Issue, TIssueRepartition::Interrompue);
    // The question comes first and the notice of interruption second. The course still names the
    // group, so a stopped plan is not written, even in part.
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicAffSalleGestionGroupeInterruption"));
    EXPECT_NE(RelationSalle(a, labos), 0u);
}

TEST_F(RepartitionSalles, TheCommandTellsWhyItCannotRunOrAppliesThePlanOfEveryWeek)
{
    MessagesEnregistres messages;
    struct Cas {
        bool extraits;
        S semaines;
        const char* cle;
    };
    // Nothing asks for the group yet, so the command ends before its question. The four texts come
    // from two choices: extracted courses or all, and the whole year or a part of it.
    for (const Cas& c : {Cas{false, S::Toutes(), "FicAffSalleGestionGroupePasDeCoursARepartir"},
                         Cas{true, S::Toutes(), "FicAffSalleGestionGroupePasDeCoursARepartirExtrait"},
                         Cas{false, S::DeA(1, 10), "FicAffSalleGestionGroupePasDeCoursARepartirPeriode"},
                         Cas{true, S::DeA(1, 10), "FicAffSalleGestionGroupePasDeCoursARepartirPeriodeExtrait"}}) {
        messages.Effacer();
        EXPECT_EQ(RepartirGroupeDeSalles(labos, c.extraits, GProf, {}, c.semaines).Issue,
                  TIssueRepartition::PasDeCours);
        ASSERT_EQ(messages.Nombre(), 1u);
        // The group's name is filled into the text, so the expected message is formatted with it
        // and not just looked up.
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat(c.cle, {std::string("Labos")}));
        EXPECT_EQ(messages.Recus[0].Genre, 3);
    }

    const uint32_t a = CoursPlace(2, prof1), b = CoursPlace(2, prof2);
    // Declined: nothing changes.
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non});
    EXPECT_EQ(RepartirGroupeDeSalles(labos, false, GProf, {}, S::Toutes()).Issue, TIssueRepartition::Refusee);
    // The relation to the group is still there: the records wait for a positive answer.
    EXPECT_NE(RelationSalle(a, labos), 0u);

    messages.Effacer();
    messages.Repondre({ResultatMessage::Oui});
    const TRapportRepartition rapport = RepartirGroupeDeSalles(labos, false, GProf, {prof1, prof2}, S::Toutes());
    EXPECT_EQ(rapport.Issue, TIssueRepartition::Terminee);
    // One attempt was enough: two courses for three rooms are served with the first set of
    // options, so the later ones are not tried.
    EXPECT_EQ(rapport.Tentatives.size(), 1u);
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCleFormat("FicAffSalleGestionGroupeVoulezVousRepartirCours", {std::string("Labos")}));
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicAffSalleGestionGroupeRepartitionTerminee"));
    // Each course now names its own room of the group, every week.
    EXPECT_EQ(RelationSalle(a, labos), 0u);
    EXPECT_EQ(RelationSalle(b, labos), 0u);
    std::set<uint32_t> salles;
    for (uint32_t cours : {a, b})
        for (uint32_t salle : {l1, l2, l3})
            if (uint32_t r = RelationSalle(cours, salle)) {
                salles.insert(salle);
                S semaines{};
                DomaineRelationDeRelation(r, semaines);
                // The search reasoned on the reference weeks alone, but the relation written
                // covers the whole year.
                EXPECT_EQ(semaines, S::Toutes());
            }
    // Both courses are at place 2, so they cannot share a room of one occurrence.
    EXPECT_EQ(salles.size(), 2u);
}

// A group of two rooms, for the searches that need every room full.
class RepartitionDuo : public RepartitionSalles {
protected:
    void SetUp() override
    {
        RepartitionSalles::SetUp();
        duo = Salle("Duo", 2);
        d1 = Salle("D1");
        d2 = Salle("D2");
        ASSERT_TRUE(CreerRelationSalles(duo, d1, 1));
        ASSERT_TRUE(CreerRelationSalles(duo, d2, 2));
    }
    // Each course gets a teacher of its own, so no two of them can be joined in a batch through a
    // common teacher. The weeks follow the kind of period: a course of week A is placed in the A
    // weeks only.
    uint32_t CoursDe(uint32_t place, uint32_t salle, uint8_t periode = PeriodeCours::SemaineAB, uint32_t duree = 2)
    {
        const uint32_t c = Cours(duree, {{GProf, Professeur("P" + std::to_string(++profs))}, {GSalle, salle}}, periode);
        Placer(c, place, periode == PeriodeCours::SemaineA   ? SemainesA()
                         : periode == PeriodeCours::SemaineB ? SemainesB()
                                                             : S::Toutes());
        return c;
    }
    uint32_t duo = 0, d1 = 0, d2 = 0;
    int profs = 0;
};

TEST_F(RepartitionDuo, AnEjectedRelationGoesBackToTheGroupAndNeverReturnsToItsRoom)
{
    // q takes D1 first; r overlaps q and D2 is held at r's second place by a course that stays: q is
    // ejected from D1, r takes it, and q goes to D2.
    const uint32_t q = CoursDe(0, duo), r = CoursDe(1, duo);
    // Holds places 2 and 3 of D2 and stays, because it names the room and the options are 0. D2 is
    // therefore closed to r but still open to q, which ends before place 2.
    CoursDe(2, d2);
    TRepartiteurSalles repartiteur;
    S trouvees{};
    auto solution = repartiteur.Repartir(duo, S::Toutes(), 0, trouvees, nullptr);
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(trouvees, SemainesEvaluation());
    // Without an ejection q would keep D1 and r would have no room, so the weeks could not all be
    // found.
    EXPECT_GE(repartiteur.Statistiques.Ejections, 1u);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(r, duo), 1), d1);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(q, duo), 1), d2);
}

TEST_F(RepartitionDuo, WeekAAndWeekBCoursesShareARoomWhileAnEveryWeekCourseNeedsItFree)
{
    // This course stays in D1 during the A weeks, which leaves D1 free at place 2 in the B weeks
    // only.
    CoursDe(2, d1, PeriodeCours::SemaineA);
    const uint32_t b = CoursDe(2, duo, PeriodeCours::SemaineB);
    const uint32_t ab = CoursDe(2, duo);
    TRepartiteurSalles repartiteur;
    S trouvees{};
    auto solution = repartiteur.Repartir(duo, S::Toutes(), 0, trouvees, nullptr);
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(trouvees, SemainesEvaluation());
    // Week 2 is the reference B week. The course of week B fits in D1 beside the one of week A,
    // while the every-week course needs one room free in both weeks and finds it in D2.
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(b, duo), 2), d1);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(ab, duo), 1), d2);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(ab, duo), 2), d2);
}

TEST_F(RepartitionDuo, TwinWeeksNeedTheRoomFreeInBothUnlessTheOptionFreesThem)
{
    // D1 is free in week A only, D2 never: an every-week course finds a room only without twinning.
    CoursDe(2, d1, PeriodeCours::SemaineB);
    CoursDe(2, d2);
    const uint32_t ab = CoursDe(2, duo);
    for (uint8_t options : {uint8_t(0), OptionsRepartition::SansJumelage}) {
        // A new distributor for each option, so that nothing remembered from the first search can
        // weigh on the second.
        TRepartiteurSalles repartiteur;
        S trouvees{};
        auto solution = repartiteur.Repartir(duo, S::Toutes(), options, trouvees, nullptr);
        ASSERT_NE(solution, nullptr);
        if (options == 0) {
            EXPECT_TRUE(trouvees.EstVide());
        } else {
            S premiere{};
            premiere.Inclure(1);
            // Without twinning, week 1 is served alone by D1. Week 2 stays unserved, since D1 and
            // D2 are both held there.
            EXPECT_EQ(trouvees, premiere);
            EXPECT_EQ(solution->SalleDeRelation(RelationSalle(ab, duo), 1), d1);
        }
    }
}

TEST_F(RepartitionDuo, ContiguityScoresTheRoomOfANeighbourByTheGap)
{
    // The neighbour holds places 5 and 6 of Monday; 2 places per hour.
    const uint32_t voisin = CoursDe(5, duo);
    TRepartiteurSalles repartiteur;
    S trouvees{};
    auto solution = repartiteur.Repartir(duo, S::Toutes(), 0, trouvees, nullptr);
    ASSERT_NE(solution, nullptr);
    // Makes sure of the room the neighbour was given, since the scores below are expected in the
    // first entry, that of D1.
    ASSERT_EQ(solution->SalleDeRelation(RelationSalle(voisin, duo), 1), d1);
    struct Cas {
        uint32_t place;
        int32_t attendu;
    };
    // The course tried lasts 2 places. At 3 it ends where the neighbour begins and at 7 it starts
    // where the neighbour ends: 10 points. At 2 a single place is left empty: -3. At 1 the gap is
    // two places, a full hour, and scores 0. At 4 the two overlap, and 11 is on the next day, so
    // both score 0.
    for (Cas c : {Cas{3, 10}, Cas{7, 10}, Cas{2, -3}, Cas{1, 0}, Cas{4, 0}, Cas{8 + 3, 0}}) {
        // Fresh values for each case, so a score cannot carry over from the previous one. D2 has
        // no neighbour and stays at 0.
        TSolutionRepartition::TypeValeursSalles valeurs(2);
        solution->NoterContiguite(0, c.place, 2, MasqueAnnee, valeurs);
        EXPECT_EQ(valeurs[0].Contiguite, c.attendu) << "place " << c.place;
        EXPECT_EQ(valeurs[1].Contiguite, 0);
    }
}

TEST_F(RepartitionSalles, PriorityResourcesOrderTheRelationsAndAreSharedOutInACourse)
{
    // Gives each class a headcount, which the order of the relations depends on.
    auto classe = [&](const std::string& nom, int32_t effectif) {
        const uint32_t c = Classe(nom);
        auto* h = cadre::Article<TClasse>(TableClasse);
        EXPECT_TRUE(XiLireArticle(h, c));
        h->Effectif = effectif;
        EXPECT_TRUE(XiModifier(h));
        return c;
    };
    const uint32_t p1 = prof1, p2 = prof2, p3 = Professeur("SANS");
    const uint32_t petite = classe("5A", 12), grande = classe("5B", 30);
    // Answers the relation and not the course, because the order is checked relation by relation.
    // The places are all different, so the courses do not compete for a room.
    auto cours = [&](uint32_t place, uint32_t prof, uint32_t cl, uint32_t salle) {
        const uint32_t c = Cours(1, {{GProf, prof}, {GClasse, cl}, {GSalle, salle}});
        Placer(c, place, S::Toutes());
        return RelationSalle(c, salle);
    };
    const uint32_t p1Petite = cours(1, p1, petite, labos), p1Grande = cours(3, p1, grande, labos);
    const uint32_t p2Groupe = cours(5, p2, petite, labos), p2Salle = cours(7, p2, petite, l2);
    const uint32_t p3Groupe = cours(9, p3, grande, labos);
    // One course, two teachers, two relations to the group.
    const uint32_t deux = Cours(1, {{GProf, p1}, {GProf, p2}, {GSalle, labos}});
    // The course was created with a single relation to the group; the second one gives it as many
    // relations to share out as it has teachers.
    ASSERT_TRUE(AjouterRessourceAuCours(deux, labos, GSalle, S::Toutes()));
    Placer(deux, 20, S::Toutes());

    TRepartiteurSalles repartiteur;
    repartiteur.FixerPriorite(GProf, {p2, p1});
    // Needed for the course that names L2: without this option its relation would be fixed and
    // missing from the order.
    repartiteur.Options = OptionsRepartition::RedistribuerSallesSimples;
    repartiteur.Semaines = S::Toutes();
    std::vector<uint32_t> aRepartir, fixes;
    repartiteur.ClasserRelations(labos, aRepartir, &fixes);
    std::vector<uint32_t> salles{l1, l2, l3};
    TSolutionRepartition solution(labos, aRepartir, fixes, salles, SemainesEvaluation(), nullptr);
    // The solution is built by hand here and not by Repartir, so the test has to prepare it before
    // reading the order and the priority resources.
    solution.Preparer(GProf, repartiteur.Priorites, SemainesEvaluation());

    std::vector<uint32_t> ordre = solution.RelationsARepartir();
    std::vector<uint32_t> relationsDeux;
    for (uint32_t r : RelationsDuCours(deux))
        if (GenreRessourceDeRelation(r) == GSalle)
            relationsDeux.push_back(r);
    ASSERT_EQ(relationsDeux.size(), 2u);
    // The two relations of the shared course are taken out because their position in the order is
    // not what is checked.
    std::erase_if(ordre, [&](uint32_t r) { return r == relationsDeux[0] || r == relationsDeux[1]; });
    // The listed teachers come first, p2 before p1 as given. For p2 the relation naming a room
    // goes before the one naming the group, although it is placed later. For p1 the class of 30
    // goes before the class of 12. The unlisted p3 comes last in spite of its class of 30.
    EXPECT_EQ(ordre, (std::vector<uint32_t>{p2Salle, p2Groupe, p1Grande, p1Petite, p3Groupe}));
    EXPECT_EQ(solution.RessourcePrioritaire(p3Groupe), p3);
    std::set<uint32_t> partages{solution.RessourcePrioritaire(relationsDeux[0]),
                                solution.RessourcePrioritaire(relationsDeux[1])};
    // Each relation gets a different teacher, so neither of the two is counted twice.
    EXPECT_EQ(partages, (std::set<uint32_t>{p1, p2}));
}

TEST_F(RepartitionSalles, TheCommandAsksForTheContainingGroupFirstAndReportsWhatNoAttemptServed)
{
    MessagesEnregistres messages;
    // Four courses at once for three rooms: no attempt serves a week.
    for (uint32_t prof : {prof1, prof2, Professeur("P3"), Professeur("P4")})
        CoursPlace(2, prof);
    // A study hall in the group: the question warns that arrangements will go.
    const uint32_t permanence = CoursPlace(14, prof1);
    Modifier(permanence, [](TCours& c) { c.StatutCours = StatutCours::Permanence; });
    messages.Repondre({ResultatMessage::Oui});
    const TRapportRepartition rapport = RepartirGroupeDeSalles(labos, false, GProf, {}, S::Toutes());
    EXPECT_EQ(rapport.Issue, TIssueRepartition::AucuneSolution);
    std::vector<int> options;
    for (const TTentativeRepartition& t : rapport.Tentatives)
        options.push_back(t.Options);
    // The attempts are made in this order until one serves a week, and here they all fail. The
    // values combine bits: 6 is 2 + 4 and 14 adds 8. Bit 0 stays clear, since the command was not
    // limited to extracted courses.
    EXPECT_EQ(options, (std::vector<int>{0, 2, 4, 6, 14}));
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[0].Genre, 1);
    EXPECT_EQ(messages.Recus[0].Texte,
              TraduireCleFormat("FicAffSalleGestionGroupeVoulezVousRepartirCours", {std::string("Labos")}) +
                  "\\crlf\\" + TraduireCleFormat("WinConstSuppressionCertainsAmenagements", {std::string()}));
    EXPECT_EQ(messages.Recus[1].Texte, TraduireCle("FicAffSalleGestionGroupeAucuneSolution"));
    EXPECT_NE(RelationSalle(CoursPlace(30, prof1), labos), 0u);

    // A group inside another whose courses still ask for a room of the outer group.
    const uint32_t dehors = Salle("Bâtiment", 4);
    // The group becomes a member of a larger one. A course that asks for the larger group could
    // still be given a room of the inner one, so the outer group has to be distributed first.
    ASSERT_TRUE(CreerRelationSalles(dehors, labos, 1));
    CoursPlace(12, prof1, dehors);
    messages.Effacer();
    EXPECT_EQ(RepartirGroupeDeSalles(labos, false, GProf, {}, S::Toutes()).Issue, TIssueRepartition::PereDAbord);
    // A single message: the command stops before its question, and the text names the inner group
    // and then the outer one.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("FicAffSalleGestionGroupeRepartirPereDAbord",
                                                         {std::string("Labos"), std::string("Bâtiment")}));
}

TEST_F(RepartitionDuo, InARoomOfTwoOccurrencesOnlyTheLastRelationThatFillsItAloneIsEjected)
{
    // The group has one member, and that member has 2 occurrences, so two courses may be in M2 at
    // the same time and a third may not.
    const uint32_t paire = Salle("Paire", 2), m2 = Salle("M2", 2);
    ASSERT_TRUE(CreerRelationSalles(paire, m2, 1));
    // The courses q1 and q2 hold places 0 and 1 and r holds 1 and 2: three courses at place 1 for
    // two occurrences.
    const uint32_t q1 = CoursDe(0, paire), q2 = CoursDe(0, paire), r = CoursDe(1, paire);
    TRepartiteurSalles repartiteur;
    S trouvees{};
    auto solution = repartiteur.Repartir(paire, S::Toutes(), 0, trouvees, nullptr);
    ASSERT_NE(solution, nullptr);
    // Three courses for two occurrences. The batches go q1, r, q2 (each new batch takes the last free slot),
    // so q2 finds M2 full at its second place, where q1 and r each fill it alone: only r, the last of the
    // relations in order, is ejected, and it finds no room again.
    EXPECT_TRUE(trouvees.EstVide());
    EXPECT_EQ(repartiteur.Statistiques.Ejections, 1u);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(q1, paire), 1), m2);
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(q2, paire), 1), m2);
    // A relation left without a room answers the group itself, so the result has to be compared
    // with the group and not with 0.
    EXPECT_EQ(solution->SalleDeRelation(RelationSalle(r, paire), 1), paire);
}

TEST_F(RepartitionDuo, WeeksThatCannotBeServedAreGivenUpByWholePeriodsAndTheOthersApplied)
{
    ASSERT_TRUE(CreerPeriode("Semestre 1", S::DeA(1, 26), 0));
    ASSERT_TRUE(CreerPeriode("Semestre 2", S::DeA(27, 52), 0));
    // The fixture computed the correspondence before these periods existed, so it is computed
    // again; the search then reasons with the two half-years.
    CalculerCorrespondanceSemaines();
    // In the second half-year both rooms are held at place 2 by courses that stay.
    for (uint32_t salle : {d1, d2}) {
        const uint32_t c = CoursDe(2, salle);
        // CoursDe placed the course over the whole year. Placing it again at the same place with
        // weeks 27 to 52 frees both rooms in the first half-year.
        Placer(c, 2, S::DeA(27, 52));
    }
    const uint32_t r = CoursDe(2, duo);
    MessagesEnregistres messages;
    messages.Repondre({ResultatMessage::Oui});
    const TRapportRepartition rapport = RepartirGroupeDeSalles(duo, false, GProf, {}, S::Toutes());
    // Neither half is lost because of the other: the first is served and written, and the second
    // is given up as a whole.
    EXPECT_EQ(rapport.Issue, TIssueRepartition::SurPeriodes);
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Recus[1].Texte,
              TraduireCleFormat("FicAffSalleGestionGroupeSolutionTrouveeSurPeriode", {std::string("Semestre 1")}));
    // The course has D1 in the first half-year and still asks for the group in the second.
    S semaines{};
    // The course started with one relation to the group over the year and ends with two, whose
    // weeks do not overlap and together cover weeks 1 to 52.
    DomaineRelationDeRelation(RelationSalle(r, d1), semaines);
    EXPECT_EQ(semaines, S::DeA(1, 26));
    DomaineRelationDeRelation(RelationSalle(r, duo), semaines);
    EXPECT_EQ(semaines, S::DeA(27, 52));
}

} // namespace test_repartiteur_salles
