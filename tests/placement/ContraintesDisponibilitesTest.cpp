#include <gtest/gtest.h>

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "framework/base/Crochets.h"
#include "model/records/Domaines.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"

#include <memory>
#include <vector>

namespace test_contraintes_disponibilites {

using S = TypeDomaineHebdomadaire;

// The real sets on the placement school: weeks A are the odd weeks.
class Disponibilites : public vok::test::EcolePlacement {
protected:
    static constexpr int32_t A = 1, B = 2;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().CriteresPlacement[6] = 15;
        InfosBase().CriteresPlacement[7] = 30;
        // No closed half-day unless a test closes one.
        InfosBase().MatinsFermes.fill(false);
        InfosBase().ApresMidisFermes.fill(false);
        ConstruireJeuDeContraintesCours(normal, dimensions, false, ContextePlacement());
        ConstruireJeuDeContraintesCours(remplacements, dimensions, true, ContextePlacement());
        valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
    }
    void TearDown() override
    {
        valeurs.reset();
        normal.reset();
        remplacements.reset();
        EcolePlacement::TearDown();
    }
    void Evaluer(uint32_t cours, TypeDiagnostics ignores = {}, TJeuDeContraintesCours* jeu = nullptr)
    {
        (jeu != nullptr ? jeu : normal.get())
            ->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, ignores, false);
    }
    static void Modifier(uint32_t cours, void (*changer)(TCours&))
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        changer(*t);
        ASSERT_TRUE(XiModifier(t));
    }
    bool Refuse(int32_t semaine, uint32_t place, uint32_t type) const
    {
        return !valeurs->EstPossible(semaine, place) && valeurs->TypesParSemaine(semaine, place).Contient(int32_t(type));
    }
    std::vector<uint32_t> PlacesRefusees(int32_t semaine) const
    {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 40; ++p)
            if (!valeurs->EstPossible(semaine, p))
                places.push_back(p);
        return places;
    }

    std::unique_ptr<TJeuDeContraintesCours> normal, remplacements;
    std::unique_ptr<TValeursPlaces> valeurs;
};

TEST_F(Disponibilites, TheWeekChoiceKeepsTheCourseOutOfTheWeeksItLacks)
{
    struct Cas {
        uint8_t choix;
        bool refuseA, refuseB;
    };
    const Cas cas[] = {{1, false, true}, {2, true, false}, {3, false, false}, {0, true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.choix));
        static uint8_t choix;
        choix = c.choix;
        Modifier(c3, [](TCours& t) { t.ChoixSemaine = choix; });
        Evaluer(c3);
        // Place 12 is free for the course's teacher and class.
        for (const int32_t w : {A, B, A + 50, B + 50}) {
            const bool refuse = (w % 2 == 1) ? c.refuseA : c.refuseB;
            EXPECT_EQ(Refuse(w, 12, DiagChoixSemaineCours), refuse) << "semaine " << w;
            EXPECT_EQ(valeurs->EstPossible(w, 12), !refuse) << "semaine " << w;
        }
    }
}

// An every-week complex course is kept out of the weeks in which none of its sons runs; with a son in
// weeks A and one in weeks B (the school's) it holds a son every week and loses none. A son answers
// through its father.
TEST_F(Disponibilites, AnEveryWeekComplexCourseIsKeptOutOfTheWeeksNoSonRuns)
{
    Installer(SemainesCourantes(), S::Toutes());
    struct Cas {
        uint8_t periodeFils2;
        bool refuseA, refuseB;
    };
    const Cas cas[] = {{PeriodeCours::SemaineB, false, false},
                       {PeriodeCours::SemaineA, false, true},
                       {PeriodeCours::SemaineAB, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.periodeFils2));
        static uint8_t periode;
        periode = c.periodeFils2;
        Modifier(fils2, [](TCours& t) { t.Periode = periode; });
        for (const uint32_t cours : {pere, fils1}) {
            Evaluer(cours);
            for (const int32_t w : {A, B, A + 40, B + 40}) {
                const bool refuse = (w % 2 == 1) ? c.refuseA : c.refuseB;
                EXPECT_EQ(Refuse(w, 12, DiagChoixSemaineCours), refuse) << "cours " << cours << " semaine " << w;
                if (refuse) {
                    EXPECT_EQ(PlacesRefusees(w).size(), 40u);
                }
            }
        }
    }
}

TEST_F(Disponibilites, TheCourseRowsForbidOrWeighEveryStartCoveringThem)
{
    // c3 lasts two places; its rows: hard at 12, soft at 20, a wish at 28.
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_IndisponibiliteDure, S::Toutes(), 12, 12));
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_IndisponibiliteSouple, S::Toutes(), 20, 20));
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_Voeu, S::Toutes(), 28, 28));
    Evaluer(c3);
    for (const uint32_t p : {11u, 12u})
        EXPECT_TRUE(Refuse(B, p, DiagIndisponibiliteCours)) << p;
    for (const uint32_t p : {19u, 20u})
        EXPECT_TRUE(Refuse(B, p, DiagIndisponibiliteSoupleCours)) << p;
    EXPECT_TRUE(valeurs->EstPossible(B, 13));
    EXPECT_EQ(valeurs->Valeur(B, 27), 30);
    EXPECT_EQ(valeurs->Valeur(B, 28), 30);
    EXPECT_EQ(valeurs->Valeur(B, 26), 0);

    // The soft kind ignored: a weight of -10 in its place.
    Evaluer(c3, {DiagIndisponibiliteSoupleCours});
    EXPECT_TRUE(valeurs->EstPossible(B, 20));
    EXPECT_EQ(valeurs->Valeur(B, 20), -10);
    EXPECT_EQ(valeurs->Valeur(B, 19), -10);
    EXPECT_TRUE(Refuse(B, 12, DiagIndisponibiliteCours));

    // Restricted to one place as well: skipped, and so is the wish.
    normal->CalculerValeursALaPlace(c3, S::Toutes(), 20, false, {DiagIndisponibiliteSoupleCours}, *valeurs);
    EXPECT_TRUE(valeurs->EstPossible(B, 20));
    EXPECT_EQ(valeurs->Valeur(B, 20), 0);
    normal->CalculerValeursALaPlace(c3, S::Toutes(), 28, false, {}, *valeurs);
    EXPECT_EQ(valeurs->Valeur(B, 28), 0);
}

// Rows of one kind over the same place, as an import may leave them: a weight is added once per row, a refusal
// holds once; a row written or taken off since the last evaluation is seen by the next.
TEST_F(Disponibilites, OverlappingRowsWeighOncePerRowAndChangesAreSeen)
{
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_Voeu, S::Toutes(), 28, 28));
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_Voeu, SemainesA(), 29, 28));
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_IndisponibiliteDure, S::Toutes(), 12, 12));
    ASSERT_TRUE(CreerDisponibilite(GA_Cours, c3, GD_IndisponibiliteDure, SemainesA(), 13, 12));
    // c3 lasts two places: the start at 27 covers 28, the one at 28 covers 28 and 29.
    Evaluer(c3);
    EXPECT_EQ(valeurs->Valeur(A, 27), 60);
    EXPECT_EQ(valeurs->Valeur(B, 27), 30);
    EXPECT_EQ(valeurs->Valeur(A, 28), 90);
    EXPECT_TRUE(Refuse(A, 13, DiagIndisponibiliteCours));
    EXPECT_TRUE(valeurs->EstPossible(B, 13));
    ASSERT_TRUE(SupprimerDisponibilitesDeGenre(GA_Cours, c3, GD_Voeu));
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, classe1, GD_IndisponibiliteDure, S::Toutes(), 33, 33));
    Evaluer(c3);
    EXPECT_EQ(valeurs->Valeur(A, 28), 0);
    Evaluer(c9);
    EXPECT_TRUE(Refuse(B, 33, DiagIndisponibiliteDureRessource));
}

TEST_F(Disponibilites, ResourceRowsReachTheCourseThroughEachResource)
{
    // c9: the first teacher (hard unavailability at 0-1) and the first class (a wish at 8-9).
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, classe1, GD_IndisponibiliteSouple, S::Toutes(), 12, 12));
    ASSERT_TRUE(CreerDisponibilite(GA_Salle, salleGroupe, GD_IndisponibiliteSouple, S::Toutes(), 14, 14));
    Evaluer(c9);
    EXPECT_TRUE(Refuse(A, 0, DiagIndisponibiliteDureRessource));
    EXPECT_TRUE(Refuse(A, 1, DiagIndisponibiliteDureRessource));
    EXPECT_TRUE(Refuse(A, 12, DiagIndisponibiliteSoupleClasse));
    EXPECT_TRUE(valeurs->EstPossible(A, 14)) << "pas de salle dans c9";
    EXPECT_EQ(valeurs->Valeur(A, 8), 15);
    EXPECT_EQ(valeurs->Valeur(A, 10), 0);

    // A part reads its class's rows, a room of a room group the group's.
    Evaluer(c4); // a part of the first class, the room group; two places
    EXPECT_TRUE(Refuse(A, 11, DiagIndisponibiliteSoupleClasse));
    EXPECT_TRUE(Refuse(A, 12, DiagIndisponibiliteSoupleClasse));
    EXPECT_TRUE(Refuse(A, 14, DiagIndisponibiliteSoupleSalle));
    Evaluer(c1); // the room of the group
    EXPECT_TRUE(Refuse(A, 14, DiagIndisponibiliteSoupleSalle));
    // Soft kind ignored: a weight per place the course covers.
    Evaluer(c9, {DiagIndisponibiliteSoupleClasse});
    EXPECT_TRUE(valeurs->EstPossible(A, 12));
    EXPECT_EQ(valeurs->Valeur(A, 12), -10);
}

TEST_F(Disponibilites, CoursesOfOneIdentifierAreDrawnToTheSamePlace)
{
    InfosBase().CriteresPlacement[1] = 30;
    // Another course of c3's identifier, placed at 12 on resources of its own (0 is no identifier).
    const uint32_t copie = Cours(2, {{GSalle, salle1}});
    for (const uint32_t k : {c3, copie})
        Modifier(k, [](TCours& t) { t.IdentifiantCours = 777; });
    Placer(copie, 12, S::Toutes());
    Evaluer(c3);
    EXPECT_EQ(valeurs->Valeur(A, 11), 15);
    EXPECT_EQ(valeurs->Valeur(A, 12), 15);
    EXPECT_EQ(valeurs->Valeur(A, 13), 0);
}

TEST_F(Disponibilites, AGroupHasNoAvailabilityRowsOfItsOwn)
{
    // A teacher's row under the group's number, and the teacher of that number: the group's course
    // (the group and a room) is not concerned.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, groupe, GD_IndisponibiliteDure, S::Toutes(), 21, 20));
    Evaluer(c10);
    EXPECT_TRUE(valeurs->EstPossible(A, 20));
    EXPECT_FALSE(valeurs->TypesParSemaine(A, 20).Contient(DiagIndisponibiliteDureRessource));
}

TEST_F(Disponibilites, ASubstituteOfferLiftsTheUnavailabilityInTheReplacementSetOnly)
{
    // The first teacher offers priority-1 substitution at 0-1 in the weeks A.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite1, SemainesA(), 1, 0));
    Evaluer(c9, {}, remplacements.get());
    EXPECT_FALSE(Refuse(A, 0, DiagIndisponibiliteDureRessource));
    EXPECT_TRUE(Refuse(B, 0, DiagIndisponibiliteDureRessource));
    Evaluer(c9);
    EXPECT_TRUE(Refuse(A, 0, DiagIndisponibiliteDureRessource));
}

TEST_F(Disponibilites, ClosedHalfDaysForbidWhatTheCourseWouldCover)
{
    TypeInfosBase& infos = InfosBase();
    infos.MiJournee.DebutMiJournee = 4;
    infos.MiJournee.DebutApresMidi = 4;
    infos.MatinsFermes[2] = infos.ApresMidisFermes[2] = true; // Wednesday, 16 to 23
    infos.MatinsFermes[3] = true;                           // Thursday morning, 24 to 27
    infos.ApresMidisFermes[4] = true;                       // Friday afternoon, 36 to 39
    Evaluer(c3); // two places
    std::vector<uint32_t> attendues;
    for (uint32_t p = 16; p <= 27; ++p)
        attendues.push_back(p);
    for (uint32_t p = 35; p <= 38; ++p) // 39 is no start of two places
        attendues.push_back(p);
    // c3's own resources add their courses: the first class at 2-3 and 30, the second teacher at 17,
    // 24 and 35 (see the next test); those places are left out of the comparison.
    std::vector<uint32_t> fermees;
    for (uint32_t p : PlacesRefusees(B))
        if (valeurs->TypesParSemaine(B, p).Contient(DiagIndisponibiliteEtablissement))
            fermees.push_back(p);
    EXPECT_EQ(fermees, attendues);
}

TEST_F(Disponibilites, AResourceHoldsOneCourseAtOnceAndALockedOneSaysSo)
{
    // The second class's fortnight courses apart: weeks A at 24, weeks B at 26.
    Placer(coursB, 26, SemainesB());
    Evaluer(c2); // the first teacher and the second class, one place
    EXPECT_EQ(PlacesRefusees(A), (std::vector<uint32_t>{0, 1, 2, 3, 24, 25, 30}));
    EXPECT_EQ(PlacesRefusees(B), (std::vector<uint32_t>{0, 1, 2, 3, 26, 27, 30}));
    EXPECT_TRUE(Refuse(A, 2, DiagOccupe));
    EXPECT_TRUE(Refuse(A, 2, DiagOccupeFixe));

    struct Cas {
        uint8_t etat;
        uint32_t type;
    };
    const Cas cas[] = {{EtatCours::Impose, DiagOccupeVerrouilleDure},
                       {EtatCours::ToujoursPose, DiagOccupeVerrouilleSouple}};
    for (const Cas& c : cas) {
        static uint8_t etat;
        etat = c.etat;
        Modifier(c1, [](TCours& t) { t.Etat = etat; });
        Evaluer(c2);
        EXPECT_TRUE(Refuse(A, 3, c.type));
        EXPECT_TRUE(Refuse(A, 3, DiagOccupeFixe));
        EXPECT_FALSE(valeurs->TypesParSemaine(A, 3).Contient(DiagOccupe));
    }
    // A course of two places is refused one place earlier.
    Evaluer(c3); // the second teacher (17-18, 24-27 by weeks, 35) and the first class (2-3, 30)
    for (const uint32_t p : {1u, 2u, 3u, 16u, 17u, 18u, 29u, 30u, 34u, 35u})
        EXPECT_FALSE(valeurs->EstPossible(A, p)) << p;
    EXPECT_TRUE(valeurs->EstPossible(A, 4));
    EXPECT_TRUE(valeurs->EstPossible(A, 12));
}

TEST_F(Disponibilites, HolidaysForbidTheirDaysInTheReplacementSetOnly)
{
    const double debut = InfosBase().DateDebutAnnee;
    // Thursday and Friday of week 12; Thursday of week 20 to Tuesday of week 22.
    ASSERT_TRUE(CreerJourFerie(debut + 7 * 11 + 3, debut + 7 * 11 + 4));
    ASSERT_TRUE(CreerJourFerie(debut + 7 * 19 + 3, debut + 7 * 21 + 1));
    auto feries = [&](int32_t semaine) {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 40; ++p)
            if (Refuse(semaine, p, DiagJourFerie))
                places.push_back(p);
        return places;
    };
    auto de = [](uint32_t premiere, uint32_t derniere) {
        std::vector<uint32_t> places;
        for (uint32_t p = premiere; p <= derniere; ++p)
            places.push_back(p);
        return places;
    };
    Evaluer(c3, {}, remplacements.get());
    EXPECT_EQ(feries(10), de(16, 23)) << "le mercredi de la base d'essai";
    EXPECT_EQ(feries(12), de(24, 39));
    EXPECT_EQ(feries(20), de(24, 39));
    EXPECT_EQ(feries(21), de(0, 39));
    EXPECT_EQ(feries(22), de(0, 15));
    EXPECT_TRUE(feries(11).empty());
    EXPECT_TRUE(feries(23).empty());
    Evaluer(c3);
    EXPECT_TRUE(feries(12).empty()) << "pas dans le jeu normal";

    // From Thursday noon to Friday evening of week 14: those two days only (a holiday is read by days).
    ASSERT_TRUE(CreerJourFerie(debut + 7 * 13 + 3.5, debut + 7 * 13 + 4.75));
    Evaluer(c3, {}, remplacements.get());
    EXPECT_EQ(feries(14), de(24, 39));
    EXPECT_TRUE(feries(13).empty());
    EXPECT_TRUE(feries(15).empty());
    {
        // Injects a calendar that places dates to the place, which the absences' calendar does not (it
        // reads them by days): Thursday noon of week 14 at the fifth place of Thursday and Friday evening
        // at its second place; the last place goes to the end of Friday.
        TInstallationCrochet calendrier(CrochetsDuPlacement().SemainesPlacesDeDates,
                                        [debut](double d1, double d2, int32_t& s1, uint32_t& p1, int32_t& s2,
                                                uint32_t& p2) {
                                            if (d1 != debut + 7 * 13 + 3.5)
                                                return false;
                                            (void)d2;
                                            s1 = s2 = 14;
                                            p1 = 28;
                                            p2 = 33;
                                            return true;
                                        });
        Evaluer(c3, {}, remplacements.get());
        EXPECT_EQ(feries(14), de(28, 39));
        EXPECT_TRUE(feries(12).empty()) << "les autres jours fériés non placés par le calendrier";
    }

    // A holiday of one week outside the weeks evaluated forbids nothing.
    S semaines = S::Vide();
    semaines.Inclure(11);
    remplacements->CalculerValeurs(c3, semaines, ModeEvaluation::Simple, nullptr, *valeurs, {}, false);
    EXPECT_TRUE(feries(12).empty());
    EXPECT_TRUE(feries(10).empty());
}

TEST_F(Disponibilites, ARoomOfSeveralOccurrencesHoldsThatManyCoursesAtOnce)
{
    // The gymnasium gets three occurrences; two courses stand at 12 already.
    TSalle* salle = cadre::Article<TSalle>(TableSalle);
    ASSERT_TRUE(XiLireArticle(salle, salle2));
    salle->NombreDOccurences = 3;
    ASSERT_TRUE(XiModifier(salle));
    const uint32_t premier = Cours(1, {{GSalle, salle2}});
    const uint32_t second = Cours(1, {{GSalle, salle2}});
    Placer(premier, 12, S::Toutes());
    Placer(second, 12, S::Toutes());
    const uint32_t troisieme = Cours(1, {{GSalle, salle2}});
    Evaluer(troisieme);
    EXPECT_TRUE(PlacesRefusees(A).empty());
    Placer(troisieme, 12, S::Toutes());
    const uint32_t quatrieme = Cours(1, {{GSalle, salle2}});
    Evaluer(quatrieme);
    EXPECT_EQ(PlacesRefusees(A), std::vector<uint32_t>{12});
    EXPECT_TRUE(Refuse(A, 12, DiagOccupe));
    EXPECT_TRUE(Refuse(A, 12, DiagOccupeFixe));
    // A locked course among them gives its kind.
    Modifier(premier, [](TCours& t) { t.Etat = EtatCours::Impose; });
    Evaluer(quatrieme);
    EXPECT_TRUE(Refuse(A, 12, DiagOccupeVerrouilleDure));

    // Two occurrences and a course needing three: nowhere.
    ASSERT_TRUE(XiLireArticle(salle, salle2));
    salle->NombreDOccurences = 2;
    ASSERT_TRUE(XiModifier(salle));
    const uint32_t triple = Cours(1, {{GSalle, salle2}, {GSalle, salle2}, {GSalle, salle2}});
    Evaluer(triple);
    EXPECT_EQ(PlacesRefusees(A).size(), 40u);
    EXPECT_TRUE(Refuse(A, 0, DiagOccupe));

    // Each week filled gives the kind of the strongest course filling it: locked in weeks A, placed in weeks B.
    const uint32_t verrouilleA = Cours(1, {{GSalle, salle2}}), poseB = Cours(1, {{GSalle, salle2}}),
                   chaqueSemaine = Cours(1, {{GSalle, salle2}});
    Placer(verrouilleA, 20, SemainesA());
    Modifier(verrouilleA, [](TCours& t) { t.Etat = EtatCours::Impose; });
    Placer(poseB, 20, SemainesB());
    Placer(chaqueSemaine, 20, S::Toutes());
    Evaluer(quatrieme);
    EXPECT_TRUE(Refuse(A, 20, DiagOccupeVerrouilleDure));
    EXPECT_TRUE(Refuse(A, 20, DiagOccupeFixe));
    EXPECT_TRUE(Refuse(B, 20, DiagOccupe));
    EXPECT_TRUE(Refuse(B, 20, DiagOccupeFixe));
    EXPECT_FALSE(valeurs->TypesParSemaine(B, 20).Contient(int32_t(DiagOccupeVerrouilleDure)));
}

TEST_F(Disponibilites, FortnightCoursesOfASubjectKeepOutOfTheHeavierWeeks)
{
    InfosBase().OptionsQuinzaine |= 1;
    auto quinzaineRefusee = [&](int32_t semaine) {
        for (uint32_t p = 0; p < 40; ++p)
            if (valeurs->TypesParSemaine(semaine, p).Contient(DiagRepartitionQuinzaine))
                return true;
        return false;
    };
    // The second class: two places of the subject in the weeks A (coursA) and in the weeks B (coursB).
    Evaluer(quinzaine);
    EXPECT_FALSE(quinzaineRefusee(A));
    EXPECT_FALSE(quinzaineRefusee(B));

    // Only the weeks A loaded: the fortnight course keeps out of every week A, a course of the weeks A
    // does not.
    Modifier(coursB, [](TCours& t) { t.Etat = EtatCours::NonPlace; });
    Evaluer(quinzaine);
    EXPECT_TRUE(Refuse(A, 0, DiagRepartitionQuinzaine));
    EXPECT_TRUE(Refuse(A + 50, 39, DiagRepartitionQuinzaine));
    EXPECT_FALSE(quinzaineRefusee(B));
    const uint32_t autreA = Cours(1, {{GClasse, classe2}}, PeriodeCours::SemaineA);
    Evaluer(autreA);
    EXPECT_FALSE(quinzaineRefusee(A));
    // Without the option, nothing.
    InfosBase().OptionsQuinzaine = 0;
    Evaluer(quinzaine);
    EXPECT_FALSE(quinzaineRefusee(A));
}

TEST_F(Disponibilites, ACourseOfTwoPlacesOrMoreDoesNotRunAcrossABreak)
{
    InfosBase().RecreationMatin = true;
    InfosBase().PlaceRecreationMatin = 2; // between places 1 and 2 of each day
    Modifier(c3, [](TCours& t) { t.AvecInterClasse = 1; });
    Evaluer(c3);
    std::vector<uint32_t> recreation;
    for (uint32_t p = 0; p < 40; ++p)
        if (Refuse(B, p, DiagRecreation))
            recreation.push_back(p);
    EXPECT_EQ(recreation, (std::vector<uint32_t>{1, 9, 17, 25, 33}));
    // A course of one place, or a course without the option, is never affected.
    const uint32_t court = Cours(1, {{GClasse, classe1}});
    Modifier(court, [](TCours& t) { t.AvecInterClasse = 1; });
    Modifier(c3, [](TCours& t) { t.AvecInterClasse = 0; });
    for (const uint32_t k : {court, c3}) {
        Evaluer(k);
        for (uint32_t p = 0; p < 40; ++p)
            EXPECT_FALSE(valeurs->TypesParSemaine(B, p).Contient(DiagRecreation)) << k << " " << p;
    }
}

TEST_F(Disponibilites, ASubstituteIsSentOnlyWhereHeOffered)
{
    // The first teacher offers priority 1 on Monday morning of the weeks A, priority 2 nowhere.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof1, GD_RemplacementPriorite1, SemainesA(), 3, 0));
    const uint32_t k = Cours(1, {{GProf, prof1}});
    // Presence and gaps apart.
    const TypeDiagnostics autres{DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
                                 DiagRemplacementHorsDemiJourneePresence};
    Evaluer(k, autres | TypeDiagnostics{DiagRemplacementHorsPriorite2}, remplacements.get());
    for (uint32_t p = 0; p < 40; ++p) {
        EXPECT_EQ(Refuse(A, p, DiagRemplacementHorsPriorite1), p > 3) << p;
        EXPECT_TRUE(Refuse(B, p, DiagRemplacementHorsPriorite1)) << p;
    }
    // Monday's first places are also a hard unavailability, which the offer lifts.
    EXPECT_TRUE(valeurs->EstPossible(A, 0));
    // Both kinds: no place offered for priority 2 either.
    Evaluer(k, autres, remplacements.get());
    EXPECT_TRUE(Refuse(A, 0, DiagRemplacementHorsPriorite2));
    Evaluer(k);
    EXPECT_FALSE(valeurs->TypesParSemaine(B, 12).Contient(DiagRemplacementHorsPriorite1)) << "jeu normal";
}

TEST_F(Disponibilites, AnAbsenceForbidsItsSpanInTheReplacementSet)
{
    // The second teacher is away from Thursday 28 of week 4 to Tuesday 9 of week 6, and on Monday 2 to 5
    // of week 8; the first one on Wednesday of week 7.
    const uint32_t motif = MotifAbsenceDIdent(1);
    ASSERT_TRUE(AjouterAbsence(PlaceCalendaire(28, 4), PlaceCalendaire(9, 6), motif, prof2, GProf));
    ASSERT_TRUE(AjouterAbsence(PlaceCalendaire(2, 8), PlaceCalendaire(5, 8), motif, prof2, GProf));
    ASSERT_TRUE(AjouterAbsence(PlaceCalendaire(16, 7), PlaceCalendaire(23, 7), motif, prof1, GProf));
    const uint32_t k = Cours(1, {{GProf, prof2}});
    auto absent = [&](int32_t semaine) {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 40; ++p)
            if (Refuse(semaine, p, DiagAbsenceRessource))
                places.push_back(p);
        return places;
    };
    Evaluer(k, {}, remplacements.get());
    EXPECT_EQ(absent(4).front(), 28u);
    EXPECT_EQ(absent(4).back(), 39u);
    EXPECT_EQ(absent(5).size(), 40u);
    EXPECT_EQ(absent(6), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(absent(8), (std::vector<uint32_t>{2, 3, 4, 5}));
    EXPECT_TRUE(absent(7).empty());
    Evaluer(k);
    EXPECT_TRUE(absent(5).empty()) << "jeu normal";
}

TEST_F(Disponibilites, WeighingDrawsPartsTogetherAndFillsTheLighterWeeks)
{
    InfosBase().CriteresPlacement[1] = 30;
    auto evaluerPondere = [&](uint32_t cours) {
        normal->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::PlacementAvecRessources, nullptr, *valeurs, {}, false);
    };
    // The other part's course at 17-18: half the regrouping weight there.
    const uint32_t partie = Cours(1, {{GPartie, partie2}});
    evaluerPondere(partie);
    EXPECT_EQ(valeurs->Valeur(A, 17) - valeurs->Valeur(A, 20), 15);
    EXPECT_EQ(valeurs->Valeur(A, 18) - valeurs->Valeur(A, 20), 15);
    EXPECT_EQ(valeurs->Valeur(A, 16), valeurs->Valeur(A, 20));
    Evaluer(partie);
    EXPECT_EQ(valeurs->Valeur(A, 17), valeurs->Valeur(A, 20)) << "sans pondération";

    // The second class holds two places more in the weeks A: the weeks B weigh two half-hours more.
    Modifier(coursB, [](TCours& t) { t.Etat = EtatCours::NonPlace; });
    const uint32_t classe = Cours(1, {{GClasse, classe2}});
    evaluerPondere(classe);
    EXPECT_EQ(valeurs->Valeur(B, 12) - valeurs->Valeur(A, 12), 2);
    EXPECT_EQ(valeurs->Valeur(B + 10, 36) - valeurs->Valeur(A + 10, 36), 2);
}

// A son of another part is drawn to where it stands, its father's place and its offset, in its own weeks; moved
// with its father, the reward follows it.
TEST_F(Disponibilites, PartsAreDrawnToWhereTheSonsOfAnotherPartStand)
{
    InfosBase().CriteresPlacement[1] = 30;
    const uint32_t partie = Cours(1, {{GPartie, partie2}});
    // A complex course of a teacher alone (not the class, which would close the place to its parts), its son on
    // the first part in weeks A.
    const uint32_t complexe = Cours(2, {{GProf, prof1}});
    const uint32_t fils = Cours(2, {{GPartie, partie1}}, PeriodeCours::SemaineA);
    Famille(complexe, fils, 0);
    auto placerPere = [&](uint32_t place) {
        Placer(complexe, place, S::Toutes());
        Placer(fils, 0, SemainesA()); // at its offset 0
    };
    // What the weeks A gain over the weeks B at a place, against a place no course is near.
    auto gainA = [&](uint32_t place) {
        return (valeurs->Valeur(A, place) - valeurs->Valeur(B, place)) - (valeurs->Valeur(A, 20) - valeurs->Valeur(B, 20));
    };
    for (const uint32_t place : {6u, 12u}) {
        SCOPED_TRACE(place);
        placerPere(place);
        normal->CalculerValeurs(partie, S::Toutes(), ModeEvaluation::PlacementAvecRessources, nullptr, *valeurs, {},
                                false);
        EXPECT_EQ(gainA(place), 15);
        EXPECT_EQ(gainA(place + 1), 15);
        EXPECT_EQ(gainA(0), 0) << "à son décalage";
        EXPECT_EQ(gainA(place == 6 ? 12 : 6), 0);
    }
}

TEST_F(Disponibilites, WhenBumpingAPushableCourseWeighsInsteadOfForbidding)
{
    // c2 (one place) may push c1 (two places, the first teacher's, at 2-3) when it is more urgent.
    Modifier(c1, [](TCours& t) { t.NonUrgence = -5; });
    Modifier(c2, [](TCours& t) { t.NonUrgence = -10; });
    auto bousculer = [&] {
        normal->CalculerValeurs(c2, S::Toutes(), ModeEvaluation::Bousculement, nullptr, *valeurs, {}, false);
    };
    bousculer();
    EXPECT_TRUE(valeurs->EstPossible(A, 2));
    EXPECT_EQ(valeurs->Valeur(A, 2) - valeurs->Valeur(A, 12), -5);
    // A locked course, or a less urgent one, still forbids.
    for (void (*changer)(TCours&) : {+[](TCours& t) { t.Etat = EtatCours::Impose; },
                                     +[](TCours& t) { t.NonUrgence = -20; }}) {
        Modifier(c1, [](TCours& t) {
            t.Etat = EtatCours::Pose;
            t.NonUrgence = -5;
        });
        Modifier(c1, changer);
        bousculer();
        EXPECT_FALSE(valeurs->EstPossible(A, 2));
    }
}

TEST_F(Disponibilites, AtOnePlaceTheShortcutsLeaveTheTableAsTheWholeWalksMakeIt)
{
    // The complex course on Tuesday read through its sons (fils1 at 12-13, fils2 at 13-14 by their offsets);
    // a soft unavailability of the first class at 13 and a wish of its own at 21.
    Placer(pere, 12, S::Toutes());
    for (const uint32_t fils : {fils1, fils2})
        Modifier(fils, [](TCours& t) {
            t.Etat = EtatCours::Pose;
            t.DomaineCours = t.DomainePotentiel;
        });
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, classe1, GD_IndisponibiliteSouple, S::Toutes(), 13, 13));
    ASSERT_TRUE(CreerDisponibilite(GA_Classe, classe1, GD_Voeu, S::Toutes(), 21, 21));
    // The fortnight balance counts the second class's courses over every day: only coursA (Thursday) placed,
    // the fortnight course keeps out of the weeks A wherever it goes.
    TInstallationCrochet optionQuinzaine(InfosBase().OptionsQuinzaine, uint8_t(InfosBase().OptionsQuinzaine | 1));
    Modifier(coursB, [](TCours& t) { t.Etat = EtatCours::NonPlace; });
    auto entiere = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
    TInstallationCrochet raccourcis(TJeuDeContraintesCours::RaccourcisPlaceUnique, true);
    struct Cas {
        uint32_t cours;
        uint32_t place;
        TypeDiagnostics ignores;
    };
    const TypeDiagnostics souples{DiagIndisponibiliteSoupleClasse};
    // Each day's first and last places, the places the sons, the other courses and the rows hold.
    const Cas cas[] = {{c9, 12, {}},       {c9, 13, {}},      {c9, 14, souples},  {c9, 13, souples},
                       {c9, 15, {}},       {c9, 21, {}},      {c9, 0, {}},        {c9, 39, {}},
                       {c2, 2, {}},        {c2, 3, {}},       {c2, 31, {}},       {c3, 16, {}},
                       {c3, 17, souples},  {c3, 24, {}},      {c3, 35, {}},       {c4, 13, {}},
                       {c4, 12, souples},  {c10, 20, {}},     {quinzaine, 24, {}}, {c11, 34, {}},
                       {quinzaine, 12, {}}};
    const uint64_t laissesAvant = ContextePlacement().Verifications.PlaceUnique.CoursLaissesHorsDuJour;
    for (const Cas& k : cas) {
        for (const bool court : {true, false}) {
            TJeuDeContraintesCours::RaccourcisPlaceUnique = court;
            normal->CalculerValeursALaPlace(k.cours, S::Toutes(), k.place, false, k.ignores, court ? *valeurs : *entiere);
        }
        TJeuDeContraintesCours::RaccourcisPlaceUnique = true;
        uint32_t premiere = 0, fin = 0;
        valeurs->LignesEffacees(premiere, fin);
        EXPECT_TRUE(valeurs->MemeEvaluation(*entiere, premiere, fin)) << k.cours << " à " << k.place;
    }
    // Not a vacuous comparison: courses were left out.
    EXPECT_GT(ContextePlacement().Verifications.PlaceUnique.CoursLaissesHorsDuJour, laissesAvant);

    // The bench's check makes the evaluation again and compares.
    TVerificationPlaceUnique& verification = ContextePlacement().Verifications.PlaceUnique;
    const TVerificationPlaceUnique avant = verification;
    TInstallationCrochet active(verification.Active, true);
    normal->CalculerValeursALaPlace(c9, S::Toutes(), 13, false, {}, *valeurs);
    EXPECT_EQ(verification.Verifiees, avant.Verifiees + 1);
    EXPECT_EQ(verification.Differentes, avant.Differentes);
    EXPECT_TRUE(TJeuDeContraintesCours::RaccourcisPlaceUnique);
}

TEST_F(Disponibilites, TheCoursesInTheWayTakenFromTheOccupancyForbidWhatTheirRecordsForbid)
{
    // The complex course on Tuesday through its sons, the fortnight courses apart, c1 locked, and then c1
    // moved by a write of its record outside the placement's road (the occupancy reads it again).
    Placer(pere, 12, S::Toutes());
    for (const uint32_t fils : {fils1, fils2})
        Modifier(fils, [](TCours& t) {
            t.Etat = EtatCours::Pose;
            t.DomaineCours = t.DomainePotentiel;
        });
    Placer(coursB, 26, SemainesB());
    auto parLesArticles = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
    TInstallationCrochet depuisOccupation(TJeuDeContraintesCours::CoursLiesDepuisOccupation, true);
    const int32_t modes[] = {ModeEvaluation::Simple, ModeEvaluation::PlacementAvecRessources,
                             ModeEvaluation::Bousculement};
    auto comparer = [&](const char* etape) {
        for (const uint32_t cours : {c2, c3, c4, c9, c10, quinzaine, pere})
            for (const int32_t mode : modes) {
                for (const bool tenus : {true, false}) {
                    TJeuDeContraintesCours::CoursLiesDepuisOccupation = tenus;
                    normal->CalculerValeurs(cours, S::Toutes(), mode, nullptr, tenus ? *valeurs : *parLesArticles, {},
                                            false);
                }
                TJeuDeContraintesCours::CoursLiesDepuisOccupation = true;
                EXPECT_TRUE(valeurs->MemeEvaluation(*parLesArticles, 0, valeurs->NombrePlaces()))
                    << etape << " : cours " << cours << ", mode " << mode;
            }
    };
    const uint64_t avant = TJeuDeContraintesCours::CoursLiesTenusAppliques;
    comparer("placés");
    // Not a vacuous comparison: related courses were taken from the occupancy.
    EXPECT_GT(TJeuDeContraintesCours::CoursLiesTenusAppliques, avant);
    Modifier(c1, [](TCours& t) { t.Etat = EtatCours::Impose; });
    comparer("verrouillé");
    Modifier(c1, [](TCours& t) { t.Place = 6; });
    comparer("déplacé");
}

} // namespace test_contraintes_disponibilites
