// The overlap analyser on placed courses: conflicts through teachers and rooms, rooms of several
// occurrences, replacement courses against cancelled ones, complex courses moved through a son, the
// free occurrences of a room, the stopping mask, the table positions kept on failure and the walk of the
// cousins kept across the places of a search.
#include "FixtureOperationsCours.h"

#include "absences/WinAnnulationCours.h"
#include "datafile/TableauIndices.h"
#include "framework/base/Crochets.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/records/GenresRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace vok::test {
namespace {

using Liste = std::vector<uint32_t>;
constexpr uint16_t Tout = 0xFFFF;

class AnalyseSuperposition : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        InfosBase().NombrePlacesParSemaine = 50;
        CalculerSemainesDesCalendriers();
    }
    // A course of two places on every week, with its resources, placed at the place unless it is NONPLACE.
    uint32_t CoursAvec(std::initializer_list<std::pair<uint8_t, uint32_t>> ressources, uint32_t place,
                       uint8_t etat = EtatCours::Pose, uint8_t statut = StatutCours::Enseignement)
    {
        const uint32_t c = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, statut);
        for (const auto& [genre, r] : ressources)
            Relation(c, genre, r);
        if (place != NONPLACE())
            Placer(c, place, S::Toutes(), etat);
        return c;
    }
    static TOccupationCours A(uint32_t place, uint32_t duree = 2, const S& semaines = S::Toutes())
    {
        return {place, duree, PeriodeCours::SemaineAB, semaines};
    }
    static constexpr uint8_t Prof = GenreRessource::Professeur, Salle_ = GenreRessource::Salle;
};

TEST_F(AnalyseSuperposition, ACourseOverlappingOnlyItselfOrTheUndesignatedTeacherHasNoConflict)
{
    const uint32_t p = Professeur("Martin");
    if (ProfesseurNonDesigne() == 0) {
        ASSERT_TRUE(CreerProfesseurNonDesigne());
    }
    const uint32_t nd = ProfesseurNonDesigne();
    ASSERT_NE(nd, 0u);
    const uint32_t salle = Salle("S1");
    const uint32_t a = CoursAvec({{Prof, p}, {Salle_, salle}}, 10);
    const uint32_t b = CoursAvec({{Prof, nd}}, 10);
    Relation(a, Prof, nd);
    TAnalyseurSuperposition analyseur(1);
    EXPECT_EQ(analyseur.Analyser(a, A(10), Tout), 0);
    EXPECT_TRUE(analyseur.ListeCoursEnConflit().empty());
    EXPECT_EQ(analyseur.Analyser(b, A(10), Tout), 0);
}

// The flags a conflicting course brings, by its state, its status and the weeks analysed.
TEST_F(AnalyseSuperposition, EachConflictingCourseBringsTheFlagsOfItsStateAndStatus)
{
    struct Cas {
        uint8_t etat;
        uint8_t statut;
        S semaines;
        uint16_t attendu;
    };
    const Cas cas[] = {
        {EtatCours::Pose, StatutCours::Enseignement, S::Toutes(), 0x50},
        {EtatCours::Impose, StatutCours::Enseignement, S::Toutes(), 0x51},
        {EtatCours::ToujoursPose, StatutCours::Enseignement, S::Toutes(), 0x52},
        {EtatCours::Pose, StatutCours::Permanence, S::Toutes(), 0x30},
        // Weeks left to the other course outside those analysed.
        {EtatCours::Pose, StatutCours::Enseignement, Semaines(1, 20), 0xD0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "état " << int(c.etat) << " statut " << int(c.statut));
        const uint32_t p = Professeur("P" + std::to_string(c.attendu) + std::to_string(c.etat));
        const uint32_t a = CoursAvec({{Prof, p}}, NONPLACE());
        const uint32_t b = CoursAvec({{Prof, p}}, 10, c.etat, c.statut);
        CoursAvec({{Prof, p}}, 12); // next to it: no overlap
        TAnalyseurSuperposition analyseur(1);
        EXPECT_EQ(analyseur.Analyser(a, A(10, 2, c.semaines), Tout), c.attendu);
        EXPECT_EQ(analyseur.ListeCoursEnConflit(), Liste{b});
        TTableauIndices tableau(16);
        analyseur.CoursEnConflit(tableau);
        ASSERT_EQ(tableau.NombreElements, 1);
        EXPECT_EQ(tableau.Element(1), b);
        EXPECT_TRUE(analyseur.EstEnConflit(a, A(11), 0x10));
        EXPECT_FALSE(analyseur.EstEnConflit(a, A(14), Tout));
    }
}

TEST_F(AnalyseSuperposition, ARoomOfThreeOccurrencesBlamesOnlyTheCoursesBeyondItsCapacity)
{
    const uint32_t salle = Salle("Gymnase", 3);
    struct Cas {
        uint8_t etat;
        uint16_t masque;
        uint16_t attendu;
        bool dernierBlame;
    };
    const Cas cas[] = {
        {EtatCours::Pose, 0x01, 0x50, true},
        {EtatCours::Pose, 0x00, 0x50, true},
        // The three imposed and in the mask: nothing to move, the room stays full.
        {EtatCours::Impose, 0x01, 0x11 | 0x08, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "état " << int(c.etat) << " masque " << c.masque);
        const uint32_t a = CoursAvec({{Salle_, salle}, {Prof, Professeur("A" + std::to_string(c.masque) + std::to_string(c.etat))}}, NONPLACE());
        std::vector<uint32_t> autres;
        for (int32_t i = 0; i < 3; ++i)
            autres.push_back(CoursAvec({{Salle_, salle}}, 20, c.etat));
        TAnalyseurSuperposition analyseur(1);
        EXPECT_EQ(analyseur.Analyser(a, A(20), c.masque), c.attendu);
        EXPECT_EQ(analyseur.ListeCoursEnConflit(), c.dernierBlame ? Liste{autres.back()} : Liste{});
        // Elsewhere the room is free.
        EXPECT_EQ(analyseur.Analyser(a, A(30), c.masque), 0);
        for (uint32_t k : autres)
            ASSERT_TRUE(SupprimerCours(k));
    }
}

// The searches give their analyser its room for the whole base before a run: its slots, usages and sons'
// analysers, made beforehand or left by an earlier analysis, must carry nothing into the next one.
TEST_F(AnalyseSuperposition, AnAnalyserGivenItsRoomBeforehandAnswersAsAFreshOne)
{
    const uint32_t gymnase = Salle("Gymnase", 2), labo = Salle("Labo", 2), martin = Professeur("Martin");
    const uint32_t a = CoursAvec({{Salle_, gymnase}}, NONPLACE());
    const uint32_t b = CoursAvec({{Salle_, labo}, {Prof, martin}}, NONPLACE());
    for (int32_t i = 0; i < 3; ++i)
        CoursAvec({{Salle_, gymnase}}, 20);
    CoursAvec({{Salle_, labo}}, 20);
    CoursAvec({{Salle_, labo}}, 21, EtatCours::Impose);
    // A father whose sons meet the labo's courses, analysed son by son.
    const uint32_t pere = Cours(S::Toutes()), f1 = Cours(S::Toutes()), f2 = Cours(S::Toutes());
    Famille(pere, f1);
    Famille(pere, f2);
    Placer(f1, 0, S::Toutes());
    Placer(f2, 1, S::Toutes());
    Relation(f1, Salle_, labo);
    Relation(f2, Salle_, labo);
    Relation(f2, Prof, martin);
    struct Cas {
        uint32_t cours;
        TOccupationCours occupation;
    };
    const Cas cas[] = {{a, A(20)}, {b, A(20)}, {pere, A(20, 3)}, {a, A(30)}, {pere, A(19, 3)}, {b, A(21, 1)}};
    TAnalyseurSuperposition pret(0);
    pret.Reserver({64, 4, 8, 32, 4, 3});
    for (int tour = 0; tour < 2; ++tour)
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << "tour " << tour << " cours " << c.cours << " à " << c.occupation.Place);
            TAnalyseurSuperposition neuf(0);
            EXPECT_EQ(pret.Analyser(c.cours, c.occupation, 0), neuf.Analyser(c.cours, c.occupation, 0));
            EXPECT_EQ(pret.ListeCoursEnConflit(), neuf.ListeCoursEnConflit());
        }
    // The cases do count the rooms: the gymnase is full at 20, not at 30.
    EXPECT_NE(pret.Analyser(a, A(20), 0), 0);
    EXPECT_FALSE(pret.ListeCoursEnConflit().empty());
    EXPECT_EQ(pret.Analyser(a, A(30), 0), 0);
}

// A search keeps the walk of a course's cousins from one place to the next: each answer must be a full
// analysis's, so a cousin moved (or its father) is read again, and other weeks or a new relation walk anew.
TEST_F(AnalyseSuperposition, AKeptWalkAnswersAsAFullAnalysisAndIsWalkedAgainWhenWhatItReadChanges)
{
    const uint32_t p = Professeur("Martin"), salle = Salle("S1"), gymnase = Salle("Gymnase", 2);
    const uint32_t a = CoursAvec({{Prof, p}, {Salle_, salle}, {Salle_, gymnase}}, NONPLACE());
    const uint32_t b = CoursAvec({{Prof, p}}, 10);
    CoursAvec({{Salle_, salle}}, 20);
    for (int32_t i = 0; i < 3; ++i)
        CoursAvec({{Salle_, gymnase}}, 30);
    // A son of another course meeting the teacher: its place is its father's plus its own.
    const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
    Famille(pere, fils);
    Placer(pere, 0, S::Toutes());
    Placer(fils, 4, S::Toutes());
    Relation(fils, Prof, p);
    // On the last two places of the week (50 is the week's length: no place).
    const uint32_t x = CoursAvec({{Prof, Professeur("Autre")}}, 48);

    TAnalyseurSuperposition analyseur(0);
    TCousinsGardes gardes;
    auto verifier = [&](uint32_t place, const S& semaines = S::Toutes()) {
        SCOPED_TRACE(testing::Message() << "à " << place);
        analyseur.AnalyserAvecCousinsGardes(a, A(place, 2, semaines), gardes);
        TAnalyseurSuperposition neuf(0);
        neuf.Analyser(a, A(place, 2, semaines), 0);
        EXPECT_EQ(analyseur.ListeCoursEnConflit(), neuf.ListeCoursEnConflit());
        return analyseur.ListeCoursEnConflit();
    };
    struct Cas {
        const char* quoi;
        std::function<void()> changer;
        uint32_t place;
        S semaines;
        bool present; // b, x or the son among the conflicts at the place
        uint32_t cours;
        bool parcours; // walked again rather than taken from the kept walk
    };
    const Cas cas[] = {
        {"places suivantes", [] {}, 20, S::Toutes(), false, b, false},
        {"salle de deux occurrences", [] {}, 30, S::Toutes(), false, b, false},
        {"cousin déplacé", [&] { Placer(b, 40, S::Toutes()); }, 40, S::Toutes(), true, b, false},
        {"place quittée", [] {}, 10, S::Toutes(), false, b, false},
        {"père déplacé", [&] { Placer(pere, 42, S::Toutes()); }, 46, S::Toutes(), true, fils, false},
        {"salle partagée", [&] { Relation(x, Salle_, salle); }, 48, S::Toutes(), true, x, true},
        {"cousin sur d'autres semaines", [&] { Placer(b, 40, Semaines(11, 52)); }, 40, Semaines(1, 10), false, b,
         true},
        {"semaines encore autres", [] {}, 40, Semaines(11, 20), true, b, true},
    };
    verifier(10);
    EXPECT_EQ(gardes.Parcours(), 1u);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.changer();
        const uint32_t parcours = gardes.Parcours(), reprises = gardes.Reprises();
        const Liste conflits = verifier(c.place, c.semaines);
        EXPECT_EQ(std::find(conflits.begin(), conflits.end(), c.cours) != conflits.end(), c.present);
        EXPECT_EQ(gardes.Parcours(), parcours + (c.parcours ? 1 : 0));
        EXPECT_EQ(gardes.Reprises(), reprises + (c.parcours ? 0 : 1));
    }
    // The room of two occurrences is counted from the kept walk as well: two of the three are beyond it.
    EXPECT_EQ(verifier(30).size(), 2u);
    // A course the walk is not kept for (a father) is analysed in full.
    const uint32_t parcours = gardes.Parcours(), reprises = gardes.Reprises();
    analyseur.AnalyserAvecCousinsGardes(pere, A(46), gardes);
    EXPECT_EQ(gardes.Parcours(), parcours);
    EXPECT_EQ(gardes.Reprises(), reprises);
    // Another course walks its own cousins: none at 40, where the kept ones of the first meet b.
    analyseur.AnalyserAvecCousinsGardes(x, A(40), gardes);
    EXPECT_TRUE(analyseur.ListeCoursEnConflit().empty());
    EXPECT_EQ(gardes.Parcours(), parcours + 1);
}

// The placing routine keeps the walks of the last courses it checked and answers under its mask: as a full
// analysis as far as the mask goes, the flags of a conflict or of a room's usage read from the cousin's own
// record (its state, its weeks), and a course's walk taken back only for the same weeks.
TEST_F(AnalyseSuperposition, ThePlacingRoutinesKeptWalksAnswerAsAFullAnalysisUnderItsMask)
{
    using namespace DrapeauSuperposition;
    constexpr uint16_t masque = Impose | ToujoursPose | HorsCalendrier | SalleSaturee | AutresSemaines;
    const uint32_t p = Professeur("Martin"), gymnase = Salle("Gymnase", 2);
    const uint32_t a = CoursAvec({{Prof, p}, {Salle_, gymnase}}, NONPLACE());
    CoursAvec({{Prof, p}}, 10, EtatCours::Impose);
    const uint32_t c = CoursAvec({{Prof, p}}, 14);
    for (int32_t i = 0; i < 2; ++i)
        CoursAvec({{Salle_, gymnase}}, 30, EtatCours::Impose);
    CoursAvec({{Salle_, gymnase}}, 34);
    CoursAvec({{Salle_, gymnase}}, 35);
    // More courses than the 16 whose walks the routine once kept.
    std::vector<uint32_t> autres;
    for (size_t i = 0; i < 20; ++i)
        autres.push_back(CoursAvec({{Prof, p}}, NONPLACE()));

    TVerificationCousinsGardes active;
    active.Active = true;
    TInstallationCrochet<TVerificationCousinsGardes> verification(VerificationCousinsGardes(), std::move(active));
    TAnalyseurSuperposition analyseur(1);
    TJeuCousinsGardes jeu;
    auto verifier = [&](uint32_t cours, uint32_t place, const S& semaines = S::Toutes()) {
        SCOPED_TRACE(testing::Message() << "cours " << cours << " à " << place);
        const uint16_t garde = analyseur.AnalyserAvecCousinsGardes(cours, A(place, 2, semaines), masque, jeu);
        TAnalyseurSuperposition neuf(1);
        const uint16_t plein = neuf.Analyser(cours, A(place, 2, semaines), masque);
        EXPECT_EQ((garde & masque) != 0, (plein & masque) != 0);
        if ((plein & masque) == 0) {
            EXPECT_EQ(garde, plein);
            EXPECT_EQ(analyseur.ListeCoursEnConflit(), neuf.ListeCoursEnConflit());
        }
        return garde;
    };
    struct Cas {
        const char* quoi;
        std::function<void()> changer;
        uint32_t cours, place;
        S semaines;
        uint16_t attendu; // the flags of the mask
        bool parcours;    // walked again rather than taken from the kept walk
    };
    const Cas cas[] = {
        {"imposé rencontré", [] {}, a, 10, S::Toutes(), Impose, false},
        {"posé rencontré", [] {}, a, 14, S::Toutes(), 0, false},
        {"posé devenu toujours posé", [&] { Placer(c, 14, S::Toutes(), EtatCours::ToujoursPose); }, a, 14,
         S::Toutes(), ToujoursPose, false},
        {"cousin ailleurs sur d'autres semaines", [&] { Placer(c, 20, Semaines(11, 52)); }, a, 20,
         Semaines(1, 20), AutresSemaines, true},
        // Walked again: the course's kept walk is the one over the last weeks.
        {"salle pleine des imposés", [] {}, a, 30, S::Toutes(), SalleSaturee | Impose, true},
        {"salle avec une place", [] {}, a, 34, S::Toutes(), 0, false},
    };
    verifier(a, 40);
    EXPECT_EQ(jeu.Parcours(), 1u);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        k.changer();
        const uint32_t parcours = jeu.Parcours(), reprises = jeu.Reprises();
        EXPECT_EQ(verifier(k.cours, k.place, k.semaines) & masque, k.attendu);
        EXPECT_EQ(jeu.Parcours(), parcours + (k.parcours ? 1 : 0));
        EXPECT_EQ(jeu.Reprises(), reprises + (k.parcours ? 0 : 1));
    }
    // Each course keeps its walk whatever others walked since, and walks it again over other weeks.
    verifier(a, 40);
    for (uint32_t autre : autres)
        verifier(autre, 40);
    uint32_t parcours = jeu.Parcours();
    EXPECT_EQ(verifier(a, 10) & masque, Impose);
    EXPECT_EQ(jeu.Parcours(), parcours);
    for (uint32_t autre : autres)
        verifier(autre, 40);
    EXPECT_EQ(jeu.Parcours(), parcours);
    verifier(a, 10, Semaines(1, 30));
    EXPECT_EQ(jeu.Parcours(), parcours + 1);
    // The check compared every answer taken from a kept walk with a full analysis.
    EXPECT_EQ(VerificationCousinsGardes().Verifiees, VerificationCousinsGardes().Reprises);
    EXPECT_GT(VerificationCousinsGardes().Reprises, autres.size());
    EXPECT_EQ(VerificationCousinsGardes().Differentes, 0u);
}

// The set keeps its walks in shared stores: a walk growing past its room moves to the store's end, the rooms
// left behind are taken back before the store grows, and the walks moved then answer as before.
TEST_F(AnalyseSuperposition, ThePlacingRoutinesKeptWalksMoveAndAreTakenBackInTheirStore)
{
    const uint32_t p = Professeur("Martin"), q = Professeur("Durand");
    const uint32_t a = CoursAvec({{Prof, p}}, NONPLACE());
    // The walk of a over weeks 1 to n meets n of them.
    for (uint32_t semaine = 1; semaine <= 40; ++semaine) {
        const uint32_t c = CoursAvec({}, 10);
        Relation(c, Prof, p, Semaines(semaine, semaine));
    }
    const uint32_t b = CoursAvec({{Prof, q}}, NONPLACE());
    CoursAvec({{Prof, q}}, 10);
    CoursAvec({{Prof, q}}, 20);

    TAnalyseurSuperposition analyseur(1);
    TJeuCousinsGardes jeu;
    auto verifier = [&](uint32_t cours, const S& semaines) {
        analyseur.AnalyserAvecCousinsGardes(cours, A(10, 2, semaines), 0, jeu);
        TAnalyseurSuperposition neuf(1);
        neuf.Analyser(cours, A(10, 2, semaines), 0);
        EXPECT_EQ(analyseur.ListeCoursEnConflit(), neuf.ListeCoursEnConflit());
        return analyseur.ListeCoursEnConflit().size();
    };
    // b's walk lies after a's first, and moves when the rooms a's walks left behind are taken back.
    EXPECT_EQ(verifier(a, Semaines(1, 1)), 1u);
    EXPECT_EQ(verifier(b, S::Toutes()), 1u);
    for (uint32_t n = 2; n <= 40; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(verifier(a, Semaines(1, n)), n);
    }
    // Without taking the rooms back the store would hold every room left behind: 40 × 41 / 2 visits.
    EXPECT_LE(jeu.TailleVisites(), 4 * 42u);
    // b's walk is taken back as it was.
    const uint32_t parcours = jeu.Parcours();
    EXPECT_EQ(verifier(b, S::Toutes()), 1u);
    EXPECT_EQ(verifier(a, Semaines(1, 40)), 40u);
    EXPECT_EQ(jeu.Parcours(), parcours);
    // A shorter walk is made again in its room.
    const size_t taille = jeu.TailleVisites();
    EXPECT_EQ(verifier(a, Semaines(1, 3)), 3u);
    EXPECT_EQ(jeu.TailleVisites(), taille);
    EXPECT_EQ(verifier(a, Semaines(1, 40)), 40u);
    EXPECT_EQ(jeu.TailleVisites(), taille);
    EXPECT_EQ(jeu.Parcours(), parcours + 2);
}

TEST_F(AnalyseSuperposition, AReplacementCourseIgnoresTheWeeksInWhichTheNormalCourseIsNotHeld)
{
    const uint32_t p = Professeur("Martin");
    const uint32_t normal = CoursAvec({{Prof, p}}, 10);
    const uint32_t remplacement = CoursAvec({{Prof, p}}, NONPLACE(), EtatCours::Pose, StatutCours::Remplacement);
    // The normal course cancelled in every week.
    S changees;
    ASSERT_TRUE(AnnulerCoursDansSemaines(normal, CauseAnnulation::Manuelle, S::Toutes(), changees));
    TAnalyseurSuperposition analyseur(28);
    EXPECT_EQ(analyseur.Analyser(remplacement, A(10), Tout), 0);
    EXPECT_TRUE(analyseur.ListeCoursEnConflit().empty());
    EXPECT_EQ(analyseur.SemainesLiberees().Valeur(normal), S::Toutes());

    // Held again after week 10.
    ASSERT_TRUE(RetablirCoursDansSemaines(normal, CauseAnnulation::Manuelle, S::Toutes() - Semaines(1, 10), changees));
    EXPECT_EQ(analyseur.Analyser(remplacement, A(10), Tout), 0x50 | 0x80);
    EXPECT_EQ(analyseur.ListeCoursEnConflit(), Liste{normal});
    EXPECT_EQ(analyseur.SemainesLiberees().Valeur(normal), Semaines(1, 10));

    // A normal course analysed against the normal course: the cancellations do not matter.
    const uint32_t autre = CoursAvec({{Prof, p}}, NONPLACE());
    EXPECT_EQ(analyseur.Analyser(autre, A(10), Tout), 0x50);
    EXPECT_EQ(analyseur.SemainesLiberees().NombreCouples(), 0);
}

TEST_F(AnalyseSuperposition, ASonAnalysedThroughItsComplexCourseMovesTheWholeFamily)
{
    const uint32_t p1 = Professeur("Un"), p2 = Professeur("Deux");
    const uint32_t pere = Cours(S::Toutes());
    const uint32_t f1 = Cours(S::Toutes()), f2 = Cours(S::Toutes());
    Famille(pere, f1);
    Famille(pere, f2);
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, pere));
        c->Duree = 4;
        ASSERT_TRUE(XiModifier(c));
    }
    Placer(pere, 10, S::Toutes());
    Placer(f1, 0, S::Toutes());
    Placer(f2, 2, S::Toutes());
    Relation(f1, Prof, p1);
    Relation(f2, Prof, p2);
    // At 14, where the second son lands when the family moves two places later.
    const uint32_t x = CoursAvec({{Prof, p2}}, 14);
    for (uint16_t masque : {uint16_t(0x8F), uint16_t(0x87)}) {
        SCOPED_TRACE(masque);
        TAnalyseurSuperposition famille(1);
        EXPECT_EQ(famille.Analyser(f1, A(12), masque), 0x50);
        EXPECT_EQ(famille.ListeCoursEnConflit(), Liste{x});
        EXPECT_EQ(famille.Analyser(f1, A(10), masque), 0);
        TAnalyseurSuperposition seul(0);
        EXPECT_EQ(seul.Analyser(f1, A(12), masque), 0);
        EXPECT_EQ(seul.Analyser(f2, A(14), masque), 0x50);
    }
}

TEST_F(AnalyseSuperposition, FreeOccurrencesOfARoomOverTheCoursePlaces)
{
    const uint32_t salle = Salle("Labo", 2);
    const uint32_t cours = CoursAvec({{Prof, Professeur("Martin")}}, 10);
    TAnalyseurSuperposition analyseur(1);
    EXPECT_EQ(analyseur.OccurrencesLibres(cours, salle, false, S::Toutes()), 2u);
    CoursAvec({{Salle_, salle}}, 10);
    EXPECT_EQ(analyseur.OccurrencesLibres(cours, salle, false, S::Toutes()), 1u);
    const uint32_t c = CoursAvec({{Salle_, salle}}, 11);
    EXPECT_EQ(analyseur.OccurrencesLibres(cours, salle, false, S::Toutes()), 0u);
    // Outside the weeks the third course holds, one stays free.
    Placer(c, 11, Semaines(1, 10));
    EXPECT_EQ(analyseur.OccurrencesLibres(cours, salle, false, Semaines(11, 52)), 1u);
}

TEST_F(AnalyseSuperposition, AComplexCourseHasTheLargestOrSmallestFreeOccurrencesOfItsSons)
{
    const uint32_t salle = Salle("Labo", 2);
    const uint32_t pere = Cours(S::Toutes()), f1 = Cours(S::Toutes()), f2 = Cours(S::Toutes());
    Famille(pere, f1);
    Famille(pere, f2);
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, pere));
        c->Duree = 4;
        ASSERT_TRUE(XiModifier(c));
    }
    Placer(pere, 10, S::Toutes());
    Placer(f1, 0, S::Toutes());
    Placer(f2, 2, S::Toutes());
    // Both occurrences taken where the first son sits, none where the second does.
    CoursAvec({{Salle_, salle}}, 10);
    CoursAvec({{Salle_, salle}}, 10);
    TAnalyseurSuperposition analyseur(1);
    EXPECT_EQ(analyseur.OccurrencesLibres(pere, salle, true, S::Toutes()), 2u);
    EXPECT_EQ(analyseur.OccurrencesLibres(pere, salle, false, S::Toutes()), 0u);
    EXPECT_EQ(analyseur.OccurrencesLibres(f2, salle, false, S::Toutes()), 2u);
}

TEST_F(AnalyseSuperposition, TheMaskStopsTheWalkAtTheFirstFlagItHolds)
{
    const uint32_t p = Professeur("Martin");
    const uint32_t a = CoursAvec({{Prof, p}}, NONPLACE());
    CoursAvec({{Prof, p}}, 10);
    CoursAvec({{Prof, p}}, 10, EtatCours::Impose);
    TAnalyseurSuperposition analyseur(1);
    EXPECT_EQ(analyseur.Analyser(a, A(10), 0), 0x51);
    EXPECT_EQ(analyseur.ListeCoursEnConflit().size(), 2u);
    EXPECT_NE(analyseur.Analyser(a, A(10), 0x10) & 0x10, 0);
    EXPECT_EQ(analyseur.ListeCoursEnConflit().size(), 1u);
}

TEST_F(AnalyseSuperposition, TheCourseAndRoomPositionsComeBackAlsoWhenARoutineThrows)
{
    const uint32_t p = Professeur("Martin");
    const uint32_t salle = Salle("S1"), autreSalle = Salle("S2", 2);
    const uint32_t normal = CoursAvec({{Prof, p}, {Salle_, autreSalle}}, 10);
    const uint32_t remplacement =
        CoursAvec({{Prof, p}, {Salle_, autreSalle}}, NONPLACE(), EtatCours::Pose, StatutCours::Remplacement);
    TInstallationCrochet<CrochetsSemainesCours> absences(CrochetsDesSemainesCours(), [] {
        // Injects a failure in place of the absences.
        CrochetsSemainesCours c = CrochetsDesSemainesCours();
        c.CoursAnnuleOuRemplaceDansSemaines = [](uint32_t, const S&) -> bool { throw std::runtime_error("échec"); };
        return c;
    }());
    void* salles = cadre::Handle(TableSalle);
    ASSERT_TRUE(XiLireArticle(salles, salle));
    ASSERT_TRUE(ChercherCours(normal));
    TAnalyseurSuperposition analyseur(28);
    EXPECT_THROW(analyseur.Analyser(remplacement, A(10), Tout), std::runtime_error);
    EXPECT_EQ(CoursCourant(), normal);
    EXPECT_EQ(XiNumeroCourant(salles), salle);
    // The analyser is usable again afterwards.
    EXPECT_EQ(analyseur.Analyser(normal, A(30), Tout), 0);
}

} // namespace
} // namespace vok::test
