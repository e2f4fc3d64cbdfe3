// Who could take a course lost to an absence: the evaluation of every candidate at once on the placement
// school, under the replacement constraint set of an open base.

#include "absences/EmploiDuTempsParSemaine.h"
#include "placement/solver/ContextePlacement.h"
#include "absences/EvaluationRemplacement.h"
#include "absences/CoursTemporaires.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"

#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_evaluation_remplacement {

using vok::test::EcolePlacement;

// Five teachers are set to answer differently at places 10 and 11, the two places of the course
// prof2 loses in week 3: libre has nothing against him, souple is softly held at 11, dur is
// blocked at 10, occupe teaches at 10, and absent is away the whole day. Moving one of these
// places changes the expected tables below.
class EvaluationRemplacementTest : public EcolePlacement {
protected:
    static constexpr uint32_t J = 8; // places per day
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // The replacement set and the placement's store, as an open main base has them.
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuRemplacements, dimensions, true, ContextePlacement());
        store = std::make_unique<TDiagnostics>(uint32_t(dimensions.NombrePlacesParSemaine) - 1, S::Toutes());
        // The context holds a plain pointer: the fixture owns the new store and keeps the earlier
        // pointer for TearDown.
        ancienStore = ContextePlacement().Diagnostics;
        ContextePlacement().Diagnostics = store.get();

        libre = Professeur("BERNARD");
        souple = Professeur("PETIT");
        dur = Professeur("ROBERT");
        occupe = Professeur("RICHARD");
        absent = Professeur("DUBOIS");
        // The course of the absent prof2 on Tuesday's third and fourth places.
        cours = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
        Placer(cours, J + 2, S::Toutes());
        ASSERT_TRUE(CreerDisponibilite(GA_Professeur, souple, GD_IndisponibiliteSouple, S::Toutes(), J + 3, J + 3));
        ASSERT_TRUE(CreerDisponibilite(GA_Professeur, dur, GD_IndisponibiliteDure, S::Toutes(), J + 2, J + 2));
        const uint32_t autre = Cours(1, {{GProf, occupe}});
        Placer(autre, J + 2, S::Toutes());
        ToutDansLaPeriode();
        // prof2 away in week 3 over the course; DUBOIS away the whole Tuesday of week 3.
        ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 1, 2), P(3, 1, 3), MotifAbsenceDIdent(1), prof2, 0));
        ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(3, 1, 0), P(3, 1, 7), MotifAbsenceDIdent(1), absent, 0));
    }
    void TearDown() override
    {
        // The earlier pointer goes back before store is freed; in the other order the context
        // would point at a destroyed object.
        ContextePlacement().Diagnostics = ancienStore;
        ContextePlacement().JeuRemplacements.reset();
        store.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        // Counts from the first place of week 1, with seven days a week whether open or not: P(3,
        // 1, 2) = 2 × 56 + 8 + 2 = 122. Absences use these year places, while courses and zones
        // use places within a week, here 10.
        return uint32_t(semaine - 1) * 7 * J + jour * J + creneau;
    }
    static S Semaine(int32_t w)
    {
        S s;
        s.Inclure(w);
        return s;
    }
    static TPlaceEtDuree Zone(uint32_t place, uint32_t duree, const S& semaines)
    {
        return TPlaceEtDuree{place, duree, PeriodeCours::SemaineAB, semaines};
    }
    // What the windows' search "all" ignores besides the soft kinds: the replacement's own preferences.
    static constexpr TypeDiagnostics Preferences = TypeDiagnostics::DeA(56, 60);
    // Hard kinds are not in this mask despite its name, so a teacher held by one stays out of the
    // answers.
    static constexpr TypeDiagnostics Tous = MasqueDiagnosticsSouples | Preferences;
    static bool Dans(const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

    std::unique_ptr<TDiagnostics> store;
    TDiagnostics* ancienStore = nullptr;
    uint32_t libre = 0, souple = 0, dur = 0, occupe = 0, absent = 0, cours = 0;
};

TEST_F(EvaluationRemplacementTest, TheMasksAreTheListsTheWindowsUse)
{
    // The lists are written out by number and not built from the masks, so a kind moved into or
    // out of either mask fails here. No number is in both lists, and 56 to 60, the preferences
    // above, are in neither.
    TypeDiagnostics souples, durs;
    for (int32_t k : {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25,
                      26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 42, 43, 54})
        souples.Inclure(k);
    for (int32_t k : {37, 38, 39, 40, 41, 44, 47, 48, 49, 51, 52, 55, 61})
        durs.Inclure(k);
    EXPECT_EQ(MasqueDiagnosticsSouples, souples);
    EXPECT_EQ(MasqueDiagnosticsDurs, durs);
    EXPECT_EQ(DiagnosticsToujoursIgnores, (TypeDiagnostics{DiagAucun, DiagVoeuCours, DiagVoeuRessource}));
}

TEST_F(EvaluationRemplacementTest, AtTheCoursePlacesEachCandidateIsFreeBlockedOrSoftlyHeld)
{
    TEvaluationRemplacement e;
    ASSERT_TRUE(e.EvaluerALaPlace(cours, GProf, prof2, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, S::Vide(),
                                  false));
    // The two places are judged one by one: the block length kept is 1 while 2 places are
    // collected. Index 0 of the store is then J + 2 and index 1 is J + 3, and a teacher can be
    // free at one and blocked at the other.
    EXPECT_EQ(e.PlaceEtDuree.Duree, 1u);
    EXPECT_EQ(e.DureeCollectee, 2u);
    EXPECT_EQ(e.DiagnosticsRessources.NombrePlaces(), 2u);
    // The replaced teacher is never a candidate at the course's own place.
    EXPECT_FALSE(e.DiagnosticsRessources.Contient(prof2));
    // Only the replacement's preferences stand against a teacher of no course that day.
    ASSERT_TRUE(e.DiagnosticsRessources.Contient(libre));
    EXPECT_TRUE(e.DiagnosticsRessources.DiagnosticsALaPlace(libre, 0).EstInclusDans(Preferences));

    struct Cas {
        const char* nom;
        uint32_t prof;
        uint32_t place;
        // The second flag is narrower than its name: its lookup still passes Preferences, since
        // these may stand even against a teacher with no course that day. Only the soft kinds stop
        // being ignored.
        bool libreSouplesIgnores, libreSansRienIgnorer;
    };
    // souple shows the difference between the two lookups: at J + 3 he is free while soft kinds
    // are ignored and held once they count. A hard kind gives false in both columns, as for dur at
    // J + 2.
    const Cas cas[] = {
        {"libre", libre, J + 2, true, true},          {"libre", libre, J + 3, true, true},
        {"souple", souple, J + 2, true, true},        {"souple", souple, J + 3, true, false},
        {"dur", dur, J + 2, false, false},            {"dur", dur, J + 3, true, true},
        {"occupé", occupe, J + 2, false, false},      {"occupé", occupe, J + 3, true, true},
        {"absent", absent, J + 2, false, false},      {"absent", absent, J + 3, false, false},
    };
    for (const Cas& c : cas) {
        const TypeDiagnostics k = e.DiagnosticsRessources.DiagnosticsALaPlace(c.prof, c.place - (J + 2));
        EXPECT_EQ(Dans(e.RessourcesLibresALaPlace(c.place, Tous, false), c.prof),
                  c.libreSouplesIgnores)
            << c.nom << " à " << c.place << " : " << k.Mot();
        EXPECT_EQ(Dans(e.RessourcesLibresALaPlace(c.place, Preferences, false), c.prof), c.libreSansRienIgnorer)
            << c.nom << " à " << c.place;
        // Held by soft kinds only: reported with them; by a hard kind: never free.
        if (c.libreSouplesIgnores && !c.libreSansRienIgnorer)
            EXPECT_TRUE(k.EstInclusDans(Tous | DiagnosticsToujoursIgnores)) << c.nom;
        if (!c.libreSouplesIgnores)
            EXPECT_FALSE((k & MasqueDiagnosticsDurs).EstVide()) << c.nom;
    }
    // Ascending, and a place outside the zone answers nothing.
    const std::vector<uint32_t> libres = e.RessourcesLibresALaPlace(J + 3, Tous, false);
    EXPECT_TRUE(std::is_sorted(libres.begin(), libres.end()));
    EXPECT_TRUE(e.RessourcesLibresALaPlace(J + 4, Tous, false).empty());
    EXPECT_TRUE(e.RessourcesLibresALaPlace(J + 1, Tous, false).empty());
    // Rooms were not evaluated: no store, nothing free.
    EXPECT_EQ(e.DiagnosticsSalles(), nullptr);
    EXPECT_TRUE(e.SallesLibresALaPlace(J + 2).empty());

    // A room against which nothing stands has an entry, empty at every place, and is free at each.
    ASSERT_TRUE(e.EvaluerALaPlace(cours, GSalle, 0, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, S::Vide(), false));
    ASSERT_TRUE(e.DiagnosticsRessources.Contient(salle2));
    // An entry with two empty sets differs from having no entry: the room was judged and nothing
    // was found, so even an empty mask lets the lookups below name it.
    EXPECT_EQ(e.DiagnosticsRessources.Diagnostics(salle2), (TypeDiagnosticsParPlace{{}, {}}));
    EXPECT_TRUE(Dans(e.RessourcesLibresALaPlace(J + 2, {}, false), salle2));
    EXPECT_TRUE(Dans(e.RessourcesLibresALaPlace(J + 3, {}, false), salle2));
}

// Here each index is a start place for the whole block, so a lookup at 4 asks about 4 and 5
// together. The replaced teacher counts as a candidate because the course may move to a time when
// he is present.
TEST_F(EvaluationRemplacementTest, AtEveryPlaceTheReplacedTeacherIsACandidateAndLateRowsAnswerNothing)
{
    TEvaluationRemplacement e;
    ASSERT_TRUE(e.EvaluerToutesPlaces(cours, GProf, prof2, 0, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, false));
    EXPECT_EQ(e.PlaceEtDuree.Place, TEvaluationRemplacement::ToutesLesPlaces);
    // Five open days of 8 give 40 places, and a block of two cannot start on the last: starts run
    // from 0 to 38.
    EXPECT_EQ(e.DiagnosticsRessources.NombrePlaces(), 5u * J - 1);
    ASSERT_TRUE(e.DiagnosticsRessources.Contient(prof2));
    // prof2 may take the course where he is present (Monday's first places), not where he teaches c4 (17).
    EXPECT_TRUE(Dans(e.RessourcesLibresALaPlace(4, Tous, false), prof2));
    EXPECT_FALSE(Dans(e.RessourcesLibresALaPlace(17, Tous, false), prof2));
    // A block of two cannot start at a day's last row: nothing, for every lookup.
    for (uint32_t place : {J - 1, 2 * J - 1, 5 * J - 1}) {
        EXPECT_TRUE(e.RessourcesLibresALaPlace(place, TypeDiagnostics::Tous(), false).empty()) << place;
        EXPECT_TRUE(e.SallesLibresALaPlace(place).empty()) << place;
    }
    EXPECT_TRUE(Dans(e.RessourcesLibresALaPlace(J - 2, Tous, false), libre));
    // With the course's own kinds: at Tuesday's first row the block meets c2 of the class at 9.
    EXPECT_FALSE((e.DiagnosticsCours[J] & MasqueDiagnosticsDurs).EstVide());
    // The last argument says whether the course's own kinds count besides the candidate's. The
    // block at 8 covers 8 and 9, where the class is busy: with false libre is still named, with
    // true that clash leaves nobody.
    EXPECT_TRUE(Dans(e.RessourcesLibresALaPlace(J, Tous, false), libre));
    EXPECT_TRUE(e.RessourcesLibresALaPlace(J, Tous, true).empty());
    EXPECT_TRUE(Dans(e.RessourcesLibresALaPlace(4, Tous, true), libre));
    EXPECT_EQ(e.DiagnosticsSalles(), nullptr);
    EXPECT_TRUE(e.SallesLibresALaPlace(4).empty());

    // Rooms evaluated besides: every named room has an entry, the one busy at a place is not free there.
    ASSERT_TRUE(e.EvaluerToutesPlaces(cours, GProf, prof2, 0, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, true));
    ASSERT_NE(e.DiagnosticsSalles(), nullptr);
    // This counts the rooms judged, not the free ones: a busy room keeps its entry and is dropped
    // by the lookup.
    EXPECT_EQ(e.DiagnosticsSalles()->Nombre(), 3u);
    EXPECT_TRUE(Dans(e.SallesLibresALaPlace(4), salle1));
    EXPECT_FALSE(Dans(e.SallesLibresALaPlace(2), salle1)) << "c1 y est dans S101";
}

// Compares the evaluation of many candidates with a calculation for each one alone on a temporary
// copy of the course. Diagnostics that leaked from one candidate to another would show as a
// difference.
TEST_F(EvaluationRemplacementTest, EveryCandidateAnswersAsACourseWithHimAloneWould)
{
    // Twenty teachers, each with his own courses and unavailabilities.
    std::vector<uint32_t> profs;
    for (uint32_t i = 0; i < 20; ++i) {
        const uint32_t p = Professeur("CANDIDAT" + std::to_string(i));
        profs.push_back(p);
        if (i % 3 == 0) {
            const uint32_t c = Cours(1 + i % 2, {{GProf, p}, {GClasse, i % 2 ? classe1 : classe2}});
            // The start is at most 37, so a block of two ends within the 40 places: teacher 9 gets
            // 63 % 38 = 25 and fills 25 and 26.
            Placer(c, (i * 7) % 38, S::Toutes());
        }
        if (i % 4 == 1)
            ASSERT_TRUE(CreerDisponibilite(GA_Professeur, p, GD_IndisponibiliteDure, S::Toutes(), (i * 5) % 40, (i * 5) % 40));
        // This reaches the zones through teacher 17: 51 % 40 = 11, the second place of the first
        // zone and the only one of the second. He also has a hard unavailability, at 85 % 40 = 5.
        if (i % 5 == 2)
            ASSERT_TRUE(CreerDisponibilite(GA_Professeur, p, GD_IndisponibiliteSouple, S::Toutes(), (i * 3) % 40, (i * 3) % 40));
        if (i % 7 == 3)
            ASSERT_TRUE(AjouterAbsenceEtAppliquer(P(5, i % 5, 0), P(5, i % 5, 5), MotifAbsenceDIdent(1), p, 0));
    }
    ToutDansLaPeriode();
    const TPlaceEtDuree zones[] = {Zone(J + 2, 2, Semaine(3)), Zone(J + 3, 1, Semaine(5)), Zone(J + 2, 1, Semaine(6))};
    TCours* t = TableCoursCourante();
    for (const TPlaceEtDuree& zone : zones) {
        TEvaluationRemplacement e;
        ASSERT_TRUE(e.EvaluerALaPlace(cours, GProf, prof2, zone.Semaines, zone, nullptr, S::Vide(), false));
        // One candidate alone on a copy of the course, through the same set and store.
        for (uint32_t p : profs) {
            TEssaiCours essai;
            const uint32_t seul =
                essai.Adopter(EmploiDuTempsParSemaine().CreerCoursTemporaire(cours, S::Vide(), 2, zone.Semaines));
            ASSERT_NE(seul, 0u);
            ASSERT_TRUE(CreerRelationTemporaire(seul, p, GProf, zone.Semaines));
            // CalculerValeursCours is given no course number, so the copy is made the current
            // record of the course table first.
            ASSERT_TRUE(XiLireArticle(t, seul));
            TValeursPlaces valeurs(dimensions, ContextePlacement().ReserveVI);
            TAssociationCardinalCardinal comptes(0);
            comptes.Affecter(0xFFFFFFFFu, 0);
            // The ignored courses come from e so that both calculations leave out the same ones;
            // otherwise the answers could differ for a reason unrelated to the candidate.
            ContextePlacement().JeuRemplacements->CalculerValeursCours(zone.Semaines, valeurs, &comptes, {}, zone.Place,
                                                                  S::Vide(), &e.CoursIgnores, 1);
            // e counts from the start of its zone and the other store from the start of the week:
            // place 11 of the first zone is index 1 in one and 11 in the other.
            for (uint32_t i = 0; i < zone.Duree; ++i)
                EXPECT_EQ(e.DiagnosticsRessources.DiagnosticsALaPlace(p, i).Mot(),
                          store->DiagnosticsRessourceALaPlace(GProf, p, zone.Semaines, zone.Place + i).Mot())
                    << "candidat " << p << ", zone à " << zone.Place << ", place " << i;
        }
    }
}

TEST_F(EvaluationRemplacementTest, TheTablesHoldWhatTheyHeldAfterAnEvaluationEvenWhenItFails)
{
    const uint32_t nombreCours = NombreCours(), relations = NombreRelationsCoursRessource();
    const uint64_t generation = GenerationDesModifications();
    // Each table is set on a known record before the first evaluation, so a position left moved
    // shows up as a different current number.
    ASSERT_TRUE(ChercherRelationCoursRessource(GClasse, classe2, c2));
    const uint32_t relation = RelationCourante();
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c9));
    // Each call compares with the state before the first evaluation, not with the one after the
    // previous step, so a record left behind early still shows in the later checks.
    const auto inchange = [&](const char* quand) {
        EXPECT_EQ(NombreCours(), nombreCours) << quand;
        EXPECT_EQ(NombreRelationsCoursRessource(), relations) << quand;
        EXPECT_EQ(GenerationDesModifications(), generation) << quand;
        EXPECT_EQ(CoursCourant(), c9) << quand;
        EXPECT_EQ(RelationCourante(), relation) << quand;
        EXPECT_EQ(EmploiDuTempsParSemaine().NiveauSuspension(), 0) << quand;
        EXPECT_EQ(NombrePlacesSauvegardees(), 0u) << quand;
    };
    TEvaluationRemplacement e;
    ASSERT_TRUE(e.EvaluerALaPlace(cours, GProf, prof2, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, S::Vide(), true));
    inchange("à une place");
    ASSERT_TRUE(e.EvaluerToutesPlaces(cours, GGroupe, 0, groupe, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, true));
    inchange("avec une ressource imposée");
    for (uint8_t genre : {GGroupe, GClasse, GPartie, GSalle}) {
        ASSERT_TRUE(e.EvaluerToutesPlaces(cours, genre, 0, 0, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, false));
        inchange("à toutes les places");
    }
    // The filter is asked with the course, and a failure inside undoes everything.
    int appels = 0;
    const auto filtre = [&](bool autreGenre, uint32_t c, uint32_t) {
        EXPECT_FALSE(autreGenre);
        EXPECT_EQ(c, cours);
        // Failing at the third call means two candidates have already been accepted when the
        // exception leaves the evaluation.
        if (++appels == 3)
            throw std::runtime_error("filtre en échec");
        return true;
    };
    EXPECT_THROW(e.EvaluerALaPlace(cours, GProf, prof2, Semaine(3), Zone(J + 2, 2, Semaine(3)), filtre, S::Vide(), false),
                 std::runtime_error);
    EXPECT_EQ(appels, 3);
    inchange("après une exception");
    // A filter that keeps nobody leaves the store empty.
    ASSERT_TRUE(e.EvaluerALaPlace(cours, GProf, prof2, Semaine(3), Zone(J + 2, 2, Semaine(3)),
                                  [](bool, uint32_t, uint32_t) { return false; }, S::Vide(), false));
    EXPECT_EQ(e.DiagnosticsRessources.Nombre(), 0u);
    inchange("sans candidat");
}

TEST_F(EvaluationRemplacementTest, AFatherCourseIsRefusedBeforeAnythingIsMade)
{
    const uint32_t nombreCours = NombreCours(), relations = NombreRelationsCoursRessource();
    TEvaluationRemplacement e;
    // A successful evaluation comes first so that e holds results. On a fresh object the checks
    // for emptiness below would pass without showing that a refusal clears anything.
    ASSERT_TRUE(e.EvaluerALaPlace(cours, GProf, prof2, Semaine(3), Zone(J + 2, 2, Semaine(3)), nullptr, S::Vide(), false));
    uint32_t appels = 0;
    const auto compter = [&](bool, uint32_t, uint32_t) { return ++appels, true; };
    EXPECT_FALSE(e.EvaluerALaPlace(pere, GProf, prof1, S::Toutes(), Zone(0, 3, S::Toutes()), compter, S::Vide(), false));
    EXPECT_FALSE(e.EvaluerToutesPlaces(pere, GProf, prof1, 0, S::Toutes(), Zone(0, 3, S::Toutes()), compter, true));
    EXPECT_EQ(appels, 0u);
    // A refusal resets e, so a caller who overlooks the false result does not read the answers of
    // the previous course.
    EXPECT_EQ(e.Cours, 0u);
    EXPECT_EQ(e.DiagnosticsRessources.Nombre(), 0u);
    EXPECT_TRUE(e.DiagnosticsCours.empty());
    EXPECT_EQ(NombreCours(), nombreCours);
    EXPECT_EQ(NombreRelationsCoursRessource(), relations);
    // Its sessions are evaluated.
    EXPECT_TRUE(e.EvaluerToutesPlaces(fils1, GProf, prof1, 0, SemainesA(), Zone(0, 2, SemainesA()), nullptr, false));
}

} // namespace test_evaluation_remplacement
