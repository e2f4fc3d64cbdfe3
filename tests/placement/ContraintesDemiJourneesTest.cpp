#include <gtest/gtest.h>

#include "placement/model/ContraintesDemiJournees.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"

#include <cstring>
#include <memory>
#include <vector>

namespace test_contraintes_demi_journees {

using S = TypeDomaineHebdomadaire;

// The real sets on the placement school, with a new teacher and a new class whose courses each test
// lays out; mornings are the places 0 to 3 of a day, afternoons 4 to 7.
class DemiJournees : public vok::test::EcolePlacement {
protected:
    static constexpr int32_t A = 1, B = 2;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.MatinsFermes.fill(false);
        infos.ApresMidisFermes.fill(false);
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 4;
        ConstruireJeuDeContraintesCours(normal, dimensions, false, ContextePlacement());
        ConstruireJeuDeContraintesCours(remplacements, dimensions, true, ContextePlacement());
        valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
        prof = Professeur("PETIT");
        classe = Classe("5A");
    }
    void TearDown() override
    {
        valeurs.reset();
        normal.reset();
        remplacements.reset();
        EcolePlacement::TearDown();
    }
    void Evaluer(uint32_t cours, TJeuDeContraintesCours* jeu = nullptr, TypeDiagnostics ignores = {})
    {
        (jeu != nullptr ? jeu : normal.get())
            ->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, ignores, false);
    }
    // Courses of the teacher (or the class) placed every week at the places given.
    uint32_t CoursPlace(uint8_t genre, uint32_t ressource, uint32_t place, uint32_t duree)
    {
        const uint32_t k = Cours(duree, {{genre, ressource}});
        Placer(k, place, S::Toutes());
        return k;
    }
    static void ModifierProf(uint32_t numero, void (*changer)(TProfesseur&))
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, numero));
        changer(*p);
        ASSERT_TRUE(XiModifier(p));
    }
    // The starts of the week refused with the kind.
    std::vector<uint32_t> Refusees(int32_t semaine, uint32_t type) const
    {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 40; ++p)
            if (!valeurs->EstPossible(semaine, p) && valeurs->TypesParSemaine(semaine, p).Contient(int32_t(type)))
                places.push_back(p);
        return places;
    }
    template <class T>
    T* Contrainte(TJeuDeContraintesCours& jeu)
    {
        for (TContrainte* c : jeu.ListeDe(TJeuDeContraintes::Indirectes))
            if (auto* t = dynamic_cast<T*>(c))
                return t;
        return nullptr;
    }

    std::unique_ptr<TJeuDeContraintesCours> normal, remplacements;
    std::unique_ptr<TValeursPlaces> valeurs;
    uint32_t prof = 0, classe = 0;
};

TEST_F(DemiJournees, TheLastFreeHalfDayIsKeptFree)
{
    // One free half-day guaranteed; every half-day taken but Friday afternoon.
    ModifierProf(prof, [](TProfesseur& p) { p.DemiJoursLibresGarantis = 1; });
    for (uint32_t jour = 0; jour < 4; ++jour) {
        CoursPlace(GProf, prof, jour * 8, 2);
        CoursPlace(GProf, prof, jour * 8 + 4, 2);
    }
    CoursPlace(GProf, prof, 32, 2);
    const uint32_t k = Cours(2, {{GProf, prof}});
    Evaluer(k);
    // On Friday, every start reaching the afternoon (from place 3 of the day); 34 ends before it.
    EXPECT_EQ(Refusees(A, DiagPlageHoraireGarantie), (std::vector<uint32_t>{35, 36, 37, 38}));
    EXPECT_TRUE(valeurs->EstPossible(A, 34));
    EXPECT_TRUE(valeurs->EstPossible(A, 2));

    // Nothing promised, nothing refused.
    ModifierProf(prof, [](TProfesseur& p) { p.DemiJoursLibresGarantis = 0; });
    Evaluer(k);
    EXPECT_TRUE(Refusees(A, DiagPlageHoraireGarantie).empty());
}

// With the diagnostics of every place, the starts of a day refused by a half-day kind make one
// constraint: the kind is recorded over the places that every start covering them leaves refused, so a
// course of two places shows the whole stretch of Friday it cannot take (the first place of it, which a
// start of the morning still covers, is not), and a substitute's whole days where he is not at school.
TEST_F(DemiJournees, TheDiagnosticsOfEveryPlaceShowTheStretchADayRefuses)
{
    // One free half-day guaranteed, every half-day taken but Friday afternoon.
    ModifierProf(prof, [](TProfesseur& p) { p.DemiJoursLibresGarantis = 1; });
    for (uint32_t jour = 0; jour < 4; ++jour) {
        CoursPlace(GProf, prof, jour * 8, 2);
        CoursPlace(GProf, prof, jour * 8 + 4, 2);
    }
    CoursPlace(GProf, prof, 32, 2);
    // Half-day work, busy Monday afternoon.
    const uint32_t autre = Professeur("LEROUX");
    ModifierProf(autre, [](TProfesseur& p) { p.TravailEnDemiJournee = 1; });
    CoursPlace(GProf, autre, 4, 2);
    // A substitute busy only on Tuesday: every other day refused as a whole.
    const uint32_t remplacant = Professeur("LEBRUN");
    CoursPlace(GProf, remplacant, 8, 2);
    std::vector<uint32_t> horsMardi;
    for (uint32_t p = 0; p < 40; ++p)
        if (p / 8 != 1)
            horsMardi.push_back(p);
    struct Cas {
        uint32_t prof, type;
        std::vector<uint32_t> attendu;
        TJeuDeContraintesCours* jeu;
    };
    const Cas cas[] = {{prof, DiagPlageHoraireGarantie, {36, 37, 38, 39}, normal.get()},
                       {autre, DiagDemiJourneeTravaillee, {0, 1, 2, 3}, normal.get()},
                       {remplacant, DiagRemplacementHorsJourneePresence, horsMardi, remplacements.get()}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        const uint32_t k = Cours(2, {{GProf, c.prof}});
        TDiagnostics store(39, S::Toutes());
        TSubstitutionDiagnostics substitution(ContextePlacement().Diagnostics, &store);
        c.jeu->CalculerValeurs(k, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, {}, true);
        std::vector<uint32_t> plages;
        for (uint32_t p = 0; p < 40; ++p)
            if (store.DiagnosticsALaPlace(S::DeA(A, A), p, DiagnosticsPlages).Contient(int32_t(c.type)))
                plages.push_back(p);
        EXPECT_EQ(plages, c.attendu);
    }
}

TEST_F(DemiJournees, AClosedDayCountsAsTheGuaranteedFreeDayFirst)
{
    // A free day and a free half-day; busy Monday and Tuesday, Wednesday closed, Thursday and Friday free.
    ModifierProf(prof, [](TProfesseur& p) {
        p.JoursLibresGarantis = 1;
        p.DemiJoursLibresGarantis = 1;
    });
    InfosBase().MatinsFermes[2] = InfosBase().ApresMidisFermes[2] = true;
    CoursPlace(GProf, prof, 0, 2);
    CoursPlace(GProf, prof, 12, 2);
    const uint32_t k = Cours(2, {{GProf, prof}});
    Evaluer(k);
    // Wednesday is the free day: a whole Thursday still leaves Friday's two half-days.
    EXPECT_TRUE(Refusees(A, DiagPlageHoraireGarantie).empty());

    // Wednesday open: the free day is taken among Wednesday, Thursday and Friday, and what remains
    // still gives the half-day; busy Wednesday too, Thursday may only take a half-day.
    InfosBase().MatinsFermes[2] = InfosBase().ApresMidisFermes[2] = false;
    CoursPlace(GProf, prof, 16, 2);
    Evaluer(k);
    EXPECT_TRUE(Refusees(A, DiagPlageHoraireGarantie).empty()) << "Vendredi libre, jeudi libre";
    CoursPlace(GProf, prof, 32, 1); // Friday morning taken: Thursday must stay free
    Evaluer(k);
    const std::vector<uint32_t> jeudi = Refusees(A, DiagPlageHoraireGarantie);
    EXPECT_EQ(jeudi.size(), 7u);
    EXPECT_EQ(jeudi.front(), 24u);
}

TEST_F(DemiJournees, WorkedHalfDaysKeepToTheirMaximaAndToHalfDayWork)
{
    const uint32_t k = Cours(2, {{GProf, prof}});
    CoursPlace(GProf, prof, 4, 2); // Monday afternoon
    TContrainteMaxDemiJourneesTravaillees* contrainte = Contrainte<TContrainteMaxDemiJourneesTravaillees>(*normal);
    ASSERT_NE(contrainte, nullptr);

    // No maximum and no half-day work: not applicable.
    Evaluer(k);
    EXPECT_TRUE(Refusees(A, DiagDemiJourneeTravaillee).empty());

    // Half-day work: Monday's morning is refused, even below the maxima; other days are not.
    ModifierProf(prof, [](TProfesseur& p) { p.TravailEnDemiJournee = 1; });
    Evaluer(k);
    EXPECT_EQ(Refusees(A, DiagDemiJourneeTravaillee), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(contrainte->Violable.Depassement.Montants[3], 1) << "journée entière";

    // One afternoon at most: every other afternoon is refused, one excess afternoon.
    ModifierProf(prof, [](TProfesseur& p) {
        p.TravailEnDemiJournee = 0;
        p.MaxApresMidisTravailles = 1;
    });
    Evaluer(k);
    const std::vector<uint32_t> refusees = Refusees(A, DiagDemiJourneeTravaillee);
    EXPECT_EQ(refusees, (std::vector<uint32_t>{11, 12, 13, 14, 19, 20, 21, 22, 27, 28, 29, 30, 35, 36, 37, 38}));
    EXPECT_EQ(contrainte->Violable.Depassement.Montants[1], 1);
    EXPECT_EQ(contrainte->Violable.Descripteur.Cle.Plage, 5) << "la semaine";
}

TEST_F(DemiJournees, ShortenedDaysOfAClass)
{
    // Two late days guaranteed (nothing before place 2) on a five-day grid.
    auto* k = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(k, classe));
    k->NombreJoursEcourtesMatin = 2;
    k->PasJoursEcourtesMatin = 2;
    ASSERT_TRUE(XiModifier(k));
    CoursPlace(GClasse, classe, 0, 1);
    CoursPlace(GClasse, classe, 9, 1);
    const uint32_t cours = Cours(1, {{GClasse, classe}});
    Evaluer(cours);
    EXPECT_TRUE(Refusees(A, DiagJoursEcourtesGarantis).empty()) << "trois jours tardifs restent";
    CoursPlace(GClasse, classe, 16, 1);
    Evaluer(cours);
    EXPECT_EQ(Refusees(A, DiagJoursEcourtesGarantis), (std::vector<uint32_t>{24, 25, 32, 33}));
    EXPECT_TRUE(valeurs->EstPossible(A, 1)) << "lundi commence déjà tôt";
    EXPECT_TRUE(valeurs->EstPossible(A, 26));
}

TEST_F(DemiJournees, ASubstituteGoesWhereHeIsPresentAndIntoGaps)
{
    const TypeDiagnostics priorites{DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2};
    // Busy only on Tuesday morning, at places 8-9 and 11 of the day's first half.
    CoursPlace(GProf, prof, 8, 2);
    CoursPlace(GProf, prof, 11, 1);
    const uint32_t k = Cours(1, {{GProf, prof}});
    Evaluer(k, remplacements.get(), priorites);
    // Every day but Tuesday is refused as a whole; on Tuesday, the afternoon.
    std::vector<uint32_t> absent;
    for (uint32_t p = 0; p < 40; ++p)
        if (p / 8 != 1)
            absent.push_back(p);
    EXPECT_EQ(Refusees(A, DiagRemplacementHorsJourneePresence), absent);
    for (const uint32_t p : {12u, 13u, 14u, 15u})
        EXPECT_TRUE(valeurs->TypesParSemaine(A, p).Contient(DiagRemplacementHorsDemiJourneePresence)) << p;
    EXPECT_FALSE(valeurs->TypesParSemaine(A, 10).Contient(DiagRemplacementHorsDemiJourneePresence));
    // Between the two courses (a gap of one place) he may go; nowhere else, not even just before or
    // after them.
    EXPECT_TRUE(valeurs->EstPossible(A, 10));
    std::vector<uint32_t> horsTrou;
    for (uint32_t p = 0; p < 40; ++p)
        if (p != 10)
            horsTrou.push_back(p);
    EXPECT_EQ(Refusees(A, DiagRemplacementHorsTrou), horsTrou);
    // Not in the normal set.
    Evaluer(k, normal.get());
    EXPECT_TRUE(Refusees(A, DiagRemplacementHorsTrou).empty());
    EXPECT_TRUE(Refusees(A, DiagRemplacementHorsJourneePresence).empty());
}

TEST_F(DemiJournees, AGapTakesTheCourseAndOneHourSlotAtMost)
{
    // Half-hour places: a course of one place fits a gap of three places, not of four.
    const TypeDiagnostics ignores{DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2,
                                  DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence};
    CoursPlace(GProf, prof, 0, 2);
    const uint32_t apres = CoursPlace(GProf, prof, 5, 1);
    const uint32_t k = Cours(1, {{GProf, prof}});
    Evaluer(k, remplacements.get(), ignores);
    for (const uint32_t p : {2u, 3u, 4u})
        EXPECT_TRUE(valeurs->EstPossible(A, p)) << p;
    EXPECT_FALSE(valeurs->EstPossible(A, 6));
    Placer(apres, 6, S::Toutes());
    Evaluer(k, remplacements.get(), ignores);
    for (const uint32_t p : {2u, 3u, 4u, 5u})
        EXPECT_FALSE(valeurs->EstPossible(A, p)) << p;
    EXPECT_TRUE(valeurs->TypesParSemaine(A, 3).Contient(DiagRemplacementHorsTrou));
}

} // namespace test_contraintes_demi_journees

#include "settings/Sites.h"
#include "settings/Trajets.h"

namespace test_contraintes_sites {

using S = TypeDomaineHebdomadaire;

// Two sites, a room on each, a teacher whose courses each test lays out on Monday.
class Sites : public test_contraintes_demi_journees::DemiJournees {
protected:
    void SetUp() override
    {
        DemiJournees::SetUp();
        TypeParametresSites& p = InfosBase().ParametresSites;
        p.ModeSites = 1;
        p.Pause1Active = p.Pause2Active = p.Pause3Active = false;
        ASSERT_TRUE(CreerSite("Nord"));
        nord = XiNumeroCourant(HandleSites());
        ASSERT_TRUE(CreerSite("Sud"));
        sud = XiNumeroCourant(HandleSites());
        salleNord = SalleDuSite("N1", nord);
        salleSud = SalleDuSite("S1", sud);
    }
    static uint32_t SalleDuSite(const std::string& nom, uint32_t site)
    {
        const uint32_t salle = Salle(nom);
        auto* s = cadre::Article<TSalle>(TableSalle);
        EXPECT_TRUE(XiLireArticle(s, salle));
        s->Site = site;
        EXPECT_TRUE(XiModifier(s));
        return salle;
    }
    uint32_t CoursSur(uint32_t salle, uint32_t place)
    {
        const uint32_t k = Cours(1, {{GProf, prof}, {GSalle, salle}});
        if (place != NONPLACE())
            Placer(k, place, S::Toutes());
        return k;
    }
    void TrajetsInstantanes()
    {
        ASSERT_TRUE(CreerTrajet(nord, sud, 0));
        ASSERT_TRUE(CreerTrajet(sud, nord, 0));
    }
    std::vector<uint32_t> Lundi(uint32_t type) const
    {
        std::vector<uint32_t> places;
        for (uint32_t p : Refusees(A, type))
            if (p < 8)
                places.push_back(p);
        return places;
    }

    uint32_t nord = 0, sud = 0, salleNord = 0, salleSud = 0;
};

TEST_F(Sites, WithoutATravelTheOtherSiteIsOutOfTheDay)
{
    CoursSur(salleNord, 3);
    const uint32_t k = CoursSur(salleSud, NONPLACE());
    Evaluer(k);
    EXPECT_EQ(Lundi(DiagSitesIncompatiblesDureeTrajet), (std::vector<uint32_t>{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(valeurs->EstPossible(A, 8)) << "mardi";

    // On the same site, or without sites, nothing.
    const uint32_t memeSite = CoursSur(salleNord, NONPLACE());
    Evaluer(memeSite);
    EXPECT_TRUE(Lundi(DiagSitesIncompatiblesDureeTrajet).empty());
    InfosBase().ParametresSites.ModeSites = 0;
    Evaluer(k);
    EXPECT_TRUE(Lundi(DiagSitesIncompatiblesDureeTrajet).empty());
}

// A related course whose rooms change over the year is on the site of each week's rooms: in the South
// in weeks 1 to 20, in the North afterwards.
TEST_F(Sites, ARelatedCourseIsOnTheSiteOfEachWeeksRooms)
{
    const uint32_t lie = Cours(1, {{GProf, prof}});
    ASSERT_TRUE(AjouterRessourceAuCours(lie, salleSud, GSalle, S::DeA(1, 20)));
    ASSERT_TRUE(AjouterRessourceAuCours(lie, salleNord, GSalle, S::DeA(21, 52)));
    Placer(lie, 3, S::Toutes());
    const uint32_t k = CoursSur(salleNord, NONPLACE());
    Evaluer(k);
    const std::vector<uint32_t> journee{0, 1, 2, 4, 5, 6, 7};
    for (const int32_t w : {1, 2, 20}) {
        std::vector<uint32_t> lundi;
        for (uint32_t p = 0; p < 8; ++p)
            if (!valeurs->EstPossible(w, p) &&
                valeurs->TypesParSemaine(w, p).Contient(int32_t(DiagSitesIncompatiblesDureeTrajet)))
                lundi.push_back(p);
        EXPECT_EQ(lundi, journee) << "semaine " << w;
    }
    for (const int32_t w : {21, 22, 52})
        for (uint32_t p = 0; p < 8; ++p)
            EXPECT_FALSE(valeurs->TypesParSemaine(w, p).Contient(int32_t(DiagSitesIncompatiblesDureeTrajet)))
                << "semaine " << w << " place " << p;
}

TEST_F(Sites, ATravelTimeKeepsItsPlacesFreeOnBothSides)
{
    // Half an hour a place, half an hour between the sites either way.
    InfosBase().DureePlace = 1.0 / 48;
    ASSERT_TRUE(CreerTrajet(nord, sud, 1.0 / 48));
    ASSERT_TRUE(CreerTrajet(sud, nord, 1.0 / 48));
    CoursSur(salleNord, 3);
    const uint32_t k = CoursSur(salleSud, NONPLACE());
    Evaluer(k);
    EXPECT_EQ(Lundi(DiagSitesIncompatiblesDureeTrajet), (std::vector<uint32_t>{2, 4}));
}

TEST_F(Sites, ATransitionHourBoundsTheChangeOfSite)
{
    TrajetsInstantanes();
    TypeParametresSites& p = InfosBase().ParametresSites;
    p.ModeSites = 2;
    p.Pause1Active = true;
    p.PlacePause1 = 4;
    const uint32_t lie = Cours(2, {{GProf, prof}, {GSalle, salleNord}});
    Placer(lie, 5, S::Toutes());
    const uint32_t k = CoursSur(salleSud, NONPLACE());
    Evaluer(k);
    EXPECT_EQ(Lundi(DiagSitesIncompatiblesHeureTransition), (std::vector<uint32_t>{4, 7}));
    EXPECT_TRUE(valeurs->EstPossible(A, 3));
}

TEST_F(Sites, OneChangeOfSiteADay)
{
    TrajetsInstantanes();
    InfosBase().ParametresSites.MaxChangementsProfesseurs = 1;
    CoursSur(salleNord, 2);
    const uint32_t k = CoursSur(salleSud, NONPLACE());
    Evaluer(k);
    EXPECT_TRUE(Lundi(DiagSitesIncompatiblesNbTransitions).empty()) << "avant ou après : un changement";
    CoursSur(salleNord, 5);
    Evaluer(k);
    EXPECT_EQ(Lundi(DiagSitesIncompatiblesNbTransitions), (std::vector<uint32_t>{3, 4}));
    for (const uint32_t p : {0u, 1u, 6u, 7u})
        EXPECT_TRUE(valeurs->EstPossible(A, p)) << p;
}

TEST_F(Sites, AComplexCourseThroughItsMaskMeetsTheSitesOfItsOffsets)
{
    // The first teacher holds the complex course with its son of the weeks A (offsets 0-1), on the north
    // site; his other course stands at 5 on the south site, without travel between them.
    const uint32_t sud5 = Cours(1, {{GProf, prof1}, {GSalle, salleSud}});
    Placer(sud5, 5, S::Toutes());
    ASSERT_TRUE(AjouterRessourceAuCours(fils1, salleNord, GSalle, SemainesA()));
    ASSERT_TRUE(AjouterRessourceAuCours(pere, prof1, GProf, SemainesA()));
    Evaluer(pere);
    // No start whose offsets 0-1 meet Monday before or after place 5 (a start at 5 reaches 6).
    EXPECT_EQ(Lundi(DiagSitesIncompatiblesDureeTrajet), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    for (uint32_t p = 0; p < 8; ++p)
        EXPECT_FALSE(valeurs->TypesParSemaine(B, p).Contient(DiagSitesIncompatiblesDureeTrajet)) << p;
}

} // namespace test_contraintes_sites
