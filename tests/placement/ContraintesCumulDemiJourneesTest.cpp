#include <gtest/gtest.h>

#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace test_contraintes_cumul {

using S = TypeDomaineHebdomadaire;

// The placement school on a day of 12 places (6 hours of 2 places), with a new teacher and a new class
// whose courses each test lays out; the mid-day is places 5 and 6 of a day.
class CumulDemiJournees : public vok::test::EcolePlacement {
protected:
    static constexpr int32_t A = 1, B = 2;
    static constexpr uint32_t ParJour = 12;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.NombreHeuresParJour = 6;
        CalculerDimensionsGrille(infos);
        DimensionsGrille(infos, dimensions);
        infos.MatinsFermes.fill(false);
        infos.ApresMidisFermes.fill(false);
        infos.MiJournee.DebutMiJournee = 5;
        infos.MiJournee.DebutApresMidi = 7;
        infos.OptionsQuinzaine = 0;
        paires = CorrespondanceSemaines();
        ConstruireJeuDeContraintesCours(normal, dimensions, false, ContextePlacement());
        valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
        prof = Professeur("PETIT");
        classe = Classe("5A");
    }
    void TearDown() override
    {
        CorrespondanceSemaines() = paires;
        valeurs.reset();
        normal.reset();
        EcolePlacement::TearDown();
    }
    void Evaluer(uint32_t cours)
    {
        normal->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, {}, false);
    }
    uint32_t CoursPlace(uint8_t genre, uint32_t ressource, uint32_t place, uint32_t duree)
    {
        const uint32_t k = Cours(duree, {{genre, ressource}});
        Placer(k, place, S::Toutes());
        return k;
    }
    template <class F>
    static void ModifierProf(uint32_t numero, F&& changer)
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, numero));
        changer(*p);
        ASSERT_TRUE(XiModifier(p));
    }
    bool Refusee(int32_t semaine, uint32_t place, uint32_t type) const
    {
        return !valeurs->EstPossible(semaine, place) && valeurs->TypesParSemaine(semaine, place).Contient(int32_t(type));
    }
    std::vector<uint32_t> Refusees(int32_t semaine, uint32_t type) const
    {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 5 * ParJour; ++p)
            if (Refusee(semaine, p, type))
                places.push_back(p);
        return places;
    }

    std::unique_ptr<TJeuDeContraintesCours> normal;
    std::unique_ptr<TValeursPlaces> valeurs;
    std::array<uint32_t, 52> paires{};
    uint32_t prof = 0, classe = 0;
};

TEST(DecompositionPlage, SharesOfEachStart)
{
    // M = 5, P = 7; at reset A = 7 and B = 5, narrowed to a lunch period [5, 7) otherwise.
    struct Cas {
        const char* Nom;
        uint32_t Debut;
        uint64_t Occupes;
        uint32_t A, B;
        std::array<uint32_t, 9> Attendu;
    };
    const Cas cas[] = {
        {"matin, bornes remises", 0, 0b11, 7, 5, {2, 2, 0, 0, 0, 0, 0, 2, 2}},
        {"midi, bornes remises: des deux côtés", 5, 0b11, 7, 5, {2, 2, 0, 0, 0, 2, 2, 2, 2}},
        {"après-midi, bornes remises", 9, 0b111, 7, 5, {0, 0, 0, 0, 0, 3, 3, 3, 3}},
        {"dans la pause", 5, 0b11, 5, 7, {0, 0, 0, 2, 0, 0, 0, 2, 2}},
        {"du matin jusqu'à la fin du matin", 3, 0b111, 5, 7, {2, 2, 0, 0, 0, 0, 0, 3, 3}},
        {"de la pause à l'après-midi", 6, 0b111, 5, 7, {0, 0, 0, 0, 1, 2, 2, 3, 3}},
        {"à travers la pause", 4, 0b1111, 5, 7, {1, 1, 2, 0, 2, 1, 1, 4, 4}},
        // Offsets 0, 1 and 3 from place 2: the block 2-3, a gap, place 5 inside the pause.
        {"cours complexe à trou", 2, 0b1011, 5, 7, {3, 2, 0, 1, 0, 0, 0, 4, 3}},
        // Offsets 1 and 3 from place 3: places 4 and 6, each a block of its own.
        {"cours complexe, premier décalage vide", 3, 0b1010, 5, 7, {1, 1, 0, 1, 0, 0, 0, 3, 2}},
    };
    for (const Cas& c : cas) {
        const TDecompositionPlage d = DecomposerPlage(c.Debut, c.Occupes, c.A, c.B, 5, 7);
        EXPECT_EQ(std::vector<uint32_t>(d.Comptes, d.Comptes + 9), std::vector<uint32_t>(c.Attendu.begin(), c.Attendu.end()))
            << c.Nom;
    }
}

TEST_F(CumulDemiJournees, TheToleranceAddsHalfAnHourUnlessTheMaximaAreStrict)
{
    ModifierProf(prof, [](TProfesseur& p) { p.MaxHeuresParJour = 8; });
    CoursPlace(GProf, prof, 0, 6);
    const uint32_t trois = Cours(3, {{GProf, prof}}), deux = Cours(2, {{GProf, prof}});
    // 6 + 3 = 9 places: admitted with the tolerance of half an hour.
    Evaluer(trois);
    EXPECT_TRUE(Refusees(A, DiagMaximumHoraireRessourceJourneeQ).empty());
    InfosBase().OptionsQuinzaine = 4; // strict teacher maxima
    Evaluer(trois);
    std::vector<uint32_t> lundi;
    for (uint32_t p = 0; p + 3 <= ParJour; ++p)
        lundi.push_back(p);
    EXPECT_EQ(Refusees(A, DiagMaximumHoraireRessourceJourneeQ), lundi) << "lundi seulement";
    EXPECT_EQ(Refusees(B, DiagMaximumHoraireRessourceJourneeQ), lundi);
    EXPECT_TRUE(valeurs->EstPossible(A, ParJour));
    Evaluer(deux);
    EXPECT_TRUE(Refusees(A, DiagMaximumHoraireRessourceJourneeQ).empty()) << "6 + 2 = 8";
    // The strict option of classes leaves teachers alone.
    InfosBase().OptionsQuinzaine = 8;
    Evaluer(trois);
    EXPECT_TRUE(Refusees(A, DiagMaximumHoraireRessourceJourneeQ).empty());
}

TEST_F(CumulDemiJournees, ACourseAtTheLastPlaceOfADayCountsForThatDayOnly)
{
    ModifierProf(prof, [](TProfesseur& p) { p.MaxHeuresParJour = 8; });
    InfosBase().OptionsQuinzaine = 4;
    CoursPlace(GProf, prof, 0, 8);
    const uint32_t k = Cours(1, {{GProf, prof}});
    Evaluer(k);
    EXPECT_TRUE(Refusee(A, ParJour - 1, DiagMaximumHoraireRessourceJourneeQ));
    EXPECT_TRUE(valeurs->EstPossible(A, ParJour));
    EXPECT_EQ(Refusees(A, DiagMaximumHoraireRessourceJourneeQ).size(), ParJour);

    // A teacher of two occurrences is never capped.
    ModifierProf(prof, [](TProfesseur& p) { p.NombreDOccurences = 2; });
    Evaluer(k);
    EXPECT_TRUE(Refusees(A, DiagMaximumHoraireRessourceJourneeQ).empty());
}

TEST_F(CumulDemiJournees, AMidDayCourseCountsOnBothSidesAtReset)
{
    ModifierProf(prof, [](TProfesseur& p) {
        p.MaxHeuresMatin = 2;
        p.MaxHeuresApresMidi = 2;
    });
    InfosBase().OptionsQuinzaine = 4;
    CoursPlace(GProf, prof, 5, 2); // places 5 and 6: the whole mid-day
    const uint32_t k = Cours(1, {{GProf, prof}});
    Evaluer(k);
    // Morning side: starts before 7; afternoon side: starts from 5.
    EXPECT_TRUE(Refusee(A, 0, DiagMaximumHoraireRessourceMatinQ));
    EXPECT_FALSE(Refusee(A, 0, DiagMaximumHoraireRessourceSoirQ));
    EXPECT_TRUE(Refusee(A, 11, DiagMaximumHoraireRessourceSoirQ));
    EXPECT_FALSE(Refusee(A, 11, DiagMaximumHoraireRessourceMatinQ));
    EXPECT_TRUE(valeurs->EstPossible(A, ParJour));
    // One place more on each side is admitted again by the per-week check with its tolerance (the
    // paired check, whose weeks here have no pair, has none).
    InfosBase().OptionsQuinzaine = 0;
    Evaluer(k);
    EXPECT_FALSE(valeurs->TypesParSemaine(A, 0).Contient(DiagMaximumHoraireRessourceMatinQ));
    EXPECT_FALSE(valeurs->TypesParSemaine(A, 11).Contient(DiagMaximumHoraireRessourceSoirQ));
    EXPECT_TRUE(Refusee(A, 0, DiagMaximumHoraireRessourceMatinAB));
}

TEST_F(CumulDemiJournees, PairedWeeksAddAWeekAndItsPair)
{
    // Weeks 1-2, 3-4... paired.
    for (int32_t w = 1; w <= 52; ++w)
        CorrespondanceSemaines()[size_t(w - 1)] = uint32_t(w % 2 ? w + 1 : w - 1);
    ModifierProf(prof, [](TProfesseur& p) { p.MaxHeuresParJour = 5; });
    CoursPlace(GProf, prof, 0, 3);
    const uint32_t trois = Cours(3, {{GProf, prof}}), deux = Cours(2, {{GProf, prof}});
    Evaluer(trois);
    // 3 + 3 = 6 in each week of the pair: over 5; the per-week check admits it with its tolerance.
    for (int32_t semaine : {A, B}) {
        EXPECT_TRUE(Refusee(semaine, 3, DiagMaximumHoraireRessourceJourneeAB)) << semaine;
        EXPECT_FALSE(valeurs->TypesParSemaine(semaine, 3).Contient(DiagMaximumHoraireRessourceJourneeQ));
    }
    EXPECT_TRUE(valeurs->EstPossible(A, ParJour));
    Evaluer(deux);
    EXPECT_TRUE(Refusees(A, DiagMaximumHoraireRessourceJourneeAB).empty());
    EXPECT_TRUE(Refusees(B, DiagMaximumHoraireRessourceJourneeAB).empty());
}

TEST_F(CumulDemiJournees, AComplexCourseCountsTheOffsetsItHoldsEachWeek)
{
    // The father's son of weeks A holds offsets 0-1 with the first teacher, who already teaches 3
    // places on Monday and none on Tuesday.
    ASSERT_TRUE(AjouterRessourceAuCours(pere, prof1, GProf, SemainesA()));
    ModifierProf(prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 4; });
    InfosBase().OptionsQuinzaine = 4;
    Evaluer(pere);
    EXPECT_TRUE(Refusee(A, 4, DiagMaximumHoraireRessourceJourneeQ)) << "3 + 2 > 4";
    EXPECT_FALSE(valeurs->TypesParSemaine(B, 4).Contient(DiagMaximumHoraireRessourceJourneeQ)) << "pas en semaine B";
    EXPECT_FALSE(valeurs->TypesParSemaine(A, ParJour + 4).Contient(DiagMaximumHoraireRessourceJourneeQ));
    ModifierProf(prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 5; });
    Evaluer(pere);
    EXPECT_FALSE(valeurs->TypesParSemaine(A, 4).Contient(DiagMaximumHoraireRessourceJourneeQ)) << "3 + 2 = 5";
}

TEST_F(CumulDemiJournees, PedagogicalWeightsOfAClassPerDay)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("EPS", "Éducation physique"));
    const uint32_t eps = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerRelationClasseMatiere(classe, maths, 3));
    ASSERT_TRUE(CreerRelationClasseMatiere(classe, eps, 1));
    auto matiere = [](uint32_t cours, uint32_t m) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = m;
        ASSERT_TRUE(XiModifier(t));
    };
    // 4 points per hour a day: 8 in weight x places.
    InfosBase().PoidsPedagogiques = {60, 0, 4, 0};
    const uint32_t place = CoursPlace(GClasse, classe, 0, 2);
    matiere(place, maths); // 6
    const uint32_t lourd = Cours(1, {{GClasse, classe}}), leger = Cours(2, {{GClasse, classe}});
    matiere(lourd, maths);
    matiere(leger, eps);
    ReinitialiserCachePoids();
    Evaluer(lourd);
    std::vector<uint32_t> lundi;
    for (uint32_t p = 0; p < ParJour; ++p)
        lundi.push_back(p);
    EXPECT_EQ(Refusees(A, DiagPoidsPedagogiquesJournee), lundi) << "6 + 3 > 8";
    Evaluer(leger);
    EXPECT_TRUE(Refusees(A, DiagPoidsPedagogiquesJournee).empty()) << "6 + 2 = 8";
    // No limit, no check.
    InfosBase().PoidsPedagogiques = {60, 0, 0, 0};
    Evaluer(lourd);
    EXPECT_TRUE(Refusees(A, DiagPoidsPedagogiquesJournee).empty());
}

// The values as the constraints leave them, with every refusal in the order made.
class TValeursEnregistrees : public TValeursPlaces {
public:
    using TValeursPlaces::TValeursPlaces;
    struct TRefus {
        uint64_t Semaines;
        uint32_t Place, Type;
        bool operator==(const TRefus&) const = default;
    };
    std::vector<TRefus> Refus;

    bool Interdire(int32_t semaine, uint32_t place, TCauseValeurs cause, bool parRessource, uint32_t type) override
    {
        Refus.push_back({MotSemaine(semaine), place, type});
        return TValeursPlaces::Interdire(semaine, place, cause, parRessource, type);
    }
    void InterdireSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseValeurs cause, bool parRessource,
                           uint32_t type) override
    {
        Refus.push_back({semaines, place, type});
        TValeursPlaces::InterdireSemaines(semaines, place, sortie, cause, parRessource, type);
    }
};

struct TEvaluationNotee {
    std::vector<TValeursEnregistrees::TRefus> Refus;
    std::vector<int32_t> Valeurs;
    std::vector<uint64_t> Interdites;
    std::vector<TypeDiagnostics> Types;
    bool operator==(const TEvaluationNotee&) const = default;
};

// The short way (each week's capacity of the day alone set once for every day and start, the tables
// compared week by week only where they vary, a day whose weeks are all alike grouped in one walk, the
// offsets of a course without its mask read once) against the long one, on the same evaluations. The pooled
// tables are first filled either by week or by place: the tables a kind leaves unfilled still split its
// weeks in the first case. The check of the one-walk groups and of the offsets kept finds no difference.
TEST_F(CumulDemiJournees, TheShortWayRefusesAsTheLongOne)
{
    using TVerification = TVerificationCumuls;
    TVerification active;
    active.Active = true;
    TInstallationCrochet<TVerification> verification(ContextePlacement().Verifications.Cumuls,
                                                     std::move(active));
    // Weeks 1-2, 3-4... paired, but for 5 -> 7 -> 9 (a chain read in order) and 52 alone.
    for (int32_t w = 1; w <= 52; ++w)
        CorrespondanceSemaines()[size_t(w - 1)] = uint32_t(w % 2 ? w + 1 : w - 1);
    CorrespondanceSemaines()[4] = 7;
    CorrespondanceSemaines()[6] = 9;
    CorrespondanceSemaines()[51] = 52;
    auto semaines = [](int32_t de, int32_t a) {
        S s;
        for (int32_t w = de; w <= a; ++w)
            s.Inclure(w);
        return s;
    };
    // The new teacher's week: Monday every week, Tuesday in weeks A, Wednesday in weeks 1 to 20, Thursday
    // afternoon in weeks B; the first teacher's, besides the school's courses on Monday and Wednesday and
    // the complex course's son in weeks A: Tuesday in weeks 1 to 20, Thursday in weeks B.
    CoursPlace(GProf, prof, 0, 3);
    Placer(Cours(4, {{GProf, prof}}, PeriodeCours::SemaineA), ParJour + 2, SemainesA());
    Placer(Cours(2, {{GProf, prof}}), 2 * ParJour + 6, semaines(1, 20));
    Placer(Cours(3, {{GProf, prof}}, PeriodeCours::SemaineB), 3 * ParJour + 8, SemainesB());
    Placer(Cours(3, {{GProf, prof1}}), ParJour + 1, semaines(1, 20));
    Placer(Cours(2, {{GProf, prof1}}, PeriodeCours::SemaineB), 3 * ParJour + 3, SemainesB());
    ASSERT_TRUE(AjouterRessourceAuCours(pere, prof1, GProf, SemainesA()));
    ASSERT_TRUE(AjouterRessourceAuCours(pere, prof, GProf, S::Toutes()));
    ASSERT_TRUE(AjouterRessourceAuCours(fils1, prof, GProf, SemainesA()));
    ASSERT_TRUE(AjouterRessourceAuCours(fils2, prof, GProf, SemainesB()));
    const uint32_t trois = Cours(3, {{GProf, prof}}), un = Cours(1, {{GProf, prof}});

    // The pooled tables filled by halves of the year, in the last week alone, or by place.
    enum Remplissage { ParMoitie, DerniereSemaine, ParPlace };
    auto remplir = [&](Remplissage r) {
        std::vector<TValeursIntermediaires*> pris;
        for (uint32_t i = 0; i < 48; ++i) {
            TValeursIntermediaires* vi = valeurs->NouvellesValeursIntermediaires();
            for (uint32_t p = 0; p < vi->NombrePlaces(); ++p)
                for (int32_t w = 1; w <= 52; ++w)
                    vi->Fixer(w, p,
                              int32_t(r == ParMoitie         ? (w > 26) + i % 2
                                      : r == DerniereSemaine ? w == 52
                                                             : (p + i) % 3));
            pris.push_back(vi);
        }
        for (TValeursIntermediaires*& vi : pris)
            TValeursPlaces::LibererValeursIntermediaires(vi);
    };

    struct Cas {
        const char* Nom;
        uint32_t Cours, Prof;
        uint32_t Place; // UINT32_MAX: every place
        uint32_t Matin, ApresMidi, Jour;
        uint8_t Options;
        bool Cache, Refuse;
    };
    const Cas cas[] = {
        {"journée, tolérance", trois, prof, UINT32_MAX, 0, 0, 5, 0, false, true},
        {"journée stricte", trois, prof, UINT32_MAX, 0, 0, 5, 4, false, true},
        // Friday holds no course of the teacher's: checked only because the course alone goes beyond.
        {"le cours seul dépasse", trois, prof, UINT32_MAX, 0, 0, 1, 4, false, true},
        {"journée stricte, une place", un, prof, UINT32_MAX, 0, 0, 3, 4, false, true},
        {"demi-journées et journée", trois, prof, UINT32_MAX, 3, 3, 5, 4, false, true},
        {"cours complexe", pere, prof1, UINT32_MAX, 0, 0, 4, 4, false, true},
        {"cours complexe, domaines gardés", pere, prof1, UINT32_MAX, 0, 0, 4, 4, true, true},
        {"cours complexe, demi-journées", pere, prof1, UINT32_MAX, 2, 2, 4, 4, false, true},
        // The new teacher holds both sons: their offsets (0-1 in weeks A, 1-2 in weeks B) part weeks of the
        // same counts.
        {"cours complexe, les deux fils", pere, prof, UINT32_MAX, 0, 0, 4, 4, false, true},
        {"à une place", trois, prof, ParJour + 3, 0, 0, 5, 4, false, true},
        {"à une place sans début", trois, prof, ParJour - 1, 0, 0, 5, 4, false, false},
        {"à une place, demi-journées", trois, prof, 2 * ParJour + 1, 2, 2, 5, 4, false, true},
    };
    struct Raccourcis {
        ~Raccourcis() { TContrainteCumulDemiJournee::Raccourcis = true; }
    } remettre;
    for (const Cas& k : cas) {
        ModifierProf(k.Prof, [&](TProfesseur& p) {
            p.MaxHeuresMatin = k.Matin;
            p.MaxHeuresApresMidi = k.ApresMidi;
            p.MaxHeuresParJour = k.Jour;
        });
        InfosBase().OptionsQuinzaine = k.Options;
        if (k.Cache)
            normal->ContexteCours().CreerCache();
        for (Remplissage r : {ParMoitie, DerniereSemaine, ParPlace}) {
            TEvaluationNotee notes[2];
            for (bool court : {false, true}) {
                TContrainteCumulDemiJournee::Raccourcis = court;
                remplir(r);
                TValeursEnregistrees v(dimensions, ContextePlacement().ReserveVI);
                if (k.Place == UINT32_MAX)
                    normal->CalculerValeurs(k.Cours, S::Toutes(), ModeEvaluation::Simple, nullptr, v, {}, false);
                else
                    normal->CalculerValeursALaPlace(k.Cours, S::Toutes(), k.Place, false, {}, v);
                TEvaluationNotee& n = notes[court];
                n.Refus = v.Refus;
                for (uint32_t p = 0; p < v.NombrePlaces(); ++p) {
                    for (int32_t w = 1; w <= 52; ++w)
                        n.Valeurs.push_back(v.Valeur(w, p));
                    n.Interdites.push_back(v.DomaineInterdit(p));
                    n.Types.push_back(v.TypesInterdits(p, MasqueSemainesAnnee));
                }
            }
            const bool maximum = std::any_of(notes[0].Refus.begin(), notes[0].Refus.end(), [](const auto& refus) {
                return refus.Type >= DiagMaximumHoraireRessourceJourneeAB &&
                       refus.Type <= DiagMaximumHoraireRessourceMatinOuSoirQ;
            });
            EXPECT_EQ(maximum, k.Refuse) << k.Nom;
            EXPECT_TRUE(notes[1] == notes[0]) << k.Nom << ", remplissage " << int(r);
        }
        if (k.Cache)
            normal->ContexteCours().LibererCache();
    }
    const TVerification& v = ContextePlacement().Verifications.Cumuls;
    EXPECT_GT(v.JoursGroupes, 0u);
    EXPECT_EQ(v.Verifies, v.JoursGroupes);
    EXPECT_EQ(v.Differents, 0u);
    EXPECT_GT(v.OccupesVerifies, 0u);
    EXPECT_EQ(v.OccupesDifferents, 0u);
}

} // namespace test_contraintes_cumul

namespace test_contraintes_demi_pension {

using S = TypeDomaineHebdomadaire;

// Half-board on the same school: lunch services at places 5 and 6 of every day.
class DemiPension : public test_contraintes_cumul::CumulDemiJournees {
protected:
    void SetUp() override
    {
        CumulDemiJournees::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.JoursDemiPension.fill(true);
        TypeMiJournee& mj = infos.MiJournee;
        mj.AvecDemiPension = true;
        mj.AvecMaximaDP = false;
        infos.EquilibrerServicesDP = false;
        for (ServiceDP& s : mj.ServicesDP)
            s = ServiceDP{};
        mj.ServicesDP[0] = ServiceDP{5, 6, 30, {}, true};
        mj.ServicesDP[1] = ServiceDP{6, 7, 30, {}, true};
    }
    TContexteContraintesCours& Contexte() const { return normal->ContexteCours(); }
};

TEST_F(DemiPension, TheBoundsAreResetThenNarrowedToTheServicesLeft)
{
    InfosBase().MiJournee.AvecDemiPension = false;
    const uint32_t k = Cours(1, {{GClasse, classe}});
    Evaluer(k);
    EXPECT_EQ(Contexte().InfosDemiJournee(0, A).A, 7u);
    EXPECT_EQ(Contexte().InfosDemiJournee(0, A).B, 5u);

    // Another course of the class covers the first service: the lunch period is the second one.
    InfosBase().MiJournee.AvecDemiPension = true;
    CoursPlace(GClasse, classe, 4, 2);
    Evaluer(k);
    const TypeInfoDJ& lundi = Contexte().InfosDemiJournee(0, A);
    EXPECT_EQ(lundi.A, 6u);
    EXPECT_EQ(lundi.B, 7u);
    ASSERT_EQ(lundi.Fenetres.size(), ParJour);
    ASSERT_EQ(lundi.Decompositions.size(), ParJour);
    EXPECT_EQ(lundi.Fenetres[0].X, 6u);
    EXPECT_EQ(lundi.Fenetres[0].Y, 7u);
    // A start inside the lunch period leaves no service: the window is the base's mid-day, reversed.
    EXPECT_EQ(lundi.Fenetres[6].X, 7u);
    EXPECT_EQ(lundi.Fenetres[6].Y, 5u);
    EXPECT_EQ(lundi.Decompositions[6].Comptes[3], 0u);
    // Tuesday keeps both services.
    EXPECT_EQ(Contexte().InfosDemiJournee(1, A).A, 5u);
    EXPECT_EQ(Contexte().InfosDemiJournee(1, A).B, 7u);
}

// The bounds are put back only when something wrote them since: the half-board's narrowing, a new mid-day or
// other days admitted put them back; the same evaluation again leaves them, checked entry by entry.
TEST_F(DemiPension, TheBoundsArePutBackAfterTheHalfBoardNarrowedThem)
{
    TVerificationBornesRemises active;
    active.Active = true;
    TInstallationCrochet<TVerificationBornesRemises> verification(ContextePlacement().Verifications.BornesRemises, std::move(active));
    const uint32_t k = Cours(1, {{GClasse, classe}});
    CoursPlace(GClasse, classe, 4, 2);
    Evaluer(k);
    ASSERT_EQ(Contexte().LireInfosDemiJournee(0, A).A, 6u);

    InfosBase().MiJournee.AvecDemiPension = false;
    Evaluer(k);
    const TypeInfoDJ& lundi = Contexte().LireInfosDemiJournee(0, A);
    EXPECT_EQ(lundi.A, 7u);
    EXPECT_EQ(lundi.B, 5u);
    EXPECT_TRUE(lundi.Fenetres.empty());
    EXPECT_TRUE(lundi.Decompositions.empty());
    const uint64_t sautees = ContextePlacement().Verifications.BornesRemises.Sautees;
    Evaluer(k);
    EXPECT_EQ(ContextePlacement().Verifications.BornesRemises.Sautees, sautees + 1);

    // One place of Tuesday, then the whole week again: Monday is put back as well.
    Contexte().InfosDemiJournee(0, A).A = 3;
    normal->CalculerValeursALaPlace(k, S::Toutes(), ParJour + 1, false, {}, *valeurs);
    EXPECT_EQ(Contexte().LireInfosDemiJournee(0, A).A, 3u);
    Evaluer(k);
    EXPECT_EQ(Contexte().LireInfosDemiJournee(0, A).A, 7u);

    // A new mid-day.
    InfosBase().MiJournee.DebutMiJournee = 6;
    Evaluer(k);
    EXPECT_EQ(Contexte().LireInfosDemiJournee(1, A).A, 7u);
    EXPECT_EQ(Contexte().LireInfosDemiJournee(1, A).B, 6u);
    EXPECT_GT(ContextePlacement().Verifications.BornesRemises.Verifiees, 0u);
    EXPECT_EQ(ContextePlacement().Verifications.BornesRemises.Differentes, 0u);
}

TEST_F(DemiPension, ServicesArePossibleByFillRate)
{
    TypeMiJournee& mj = InfosBase().MiJournee;
    mj.AvecMaximaDP = true;
    mj.ServicesDP[0].ClassesContraintes.fill(29);
    const uint32_t autre = Classe("5B");
    // Two classes: (29 + 2) x 100 / 30 = 103 % for the first service.
    const uint32_t deuxClasses = Cours(1, {{GClasse, classe}, {GClasse, autre}});
    Evaluer(deuxClasses);
    EXPECT_EQ(Contexte().Services(0, A).Possibles, 0b10u);
    EXPECT_EQ(Contexte().Services(0, A).MoinsRemplis, 0b10u);
    // No class: every enabled service stays possible.
    const uint32_t sansClasse = Cours(1, {{GProf, prof}});
    Evaluer(sansClasse);
    EXPECT_EQ(Contexte().Services(3, B).Possibles, 0b11u);
    // 28 classes: 100 %, still possible.
    mj.ServicesDP[0].ClassesContraintes.fill(28);
    Evaluer(deuxClasses);
    EXPECT_EQ(Contexte().Services(0, A).Possibles, 0b11u);
}

// The replacement set reads the counts of each week's timetable through the placement's hook, the normal
// set the base's.
TEST_F(DemiPension, TheReplacementSetCountsTheServicesOfEachWeek)
{
    TypeMiJournee& mj = InfosBase().MiJournee;
    mj.AvecMaximaDP = true;
    mj.ServicesDP[0].MaximumClasses = 2;
    std::unique_ptr<TJeuDeContraintesCours> remplacements;
    ConstruireJeuDeContraintesCours(remplacements, dimensions, true, ContextePlacement());
    // A third class has a course over the second service on Monday of week 1 only: it can only eat at the
    // first one, which it fills by half that day. The weekly timetable's counts, asked on the way.
    const uint32_t troisieme = Classe("5C");
    const uint32_t midi = Cours(1, {{GClasse, troisieme}});
    Placer(midi, 6, S::DeA(1, 1));
    S demandees;
    TInstallationCrochet semaines(CrochetsDuPlacement().CompterServicesDemiPension,
                                  [&demandees, reelle = CrochetsDuPlacement().CompterServicesDemiPension](
                                      const S& s, std::array<std::array<uint32_t, 364>, 4>& comptes) {
                                      demandees = s;
                                      reelle(s, comptes);
                                  });
    const uint32_t deuxClasses = Cours(1, {{GClasse, classe}, {GClasse, Classe("5B")}});
    remplacements->CalculerValeurs(deuxClasses, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, {}, false);
    EXPECT_EQ(demandees, S::Toutes());
    TContexteContraintesCours& r = remplacements->ContexteCours();
    EXPECT_EQ(r.Services(0, A).Possibles, 0b10u) << "(1 + 2) x 100 / 2 = 150 %";
    EXPECT_EQ(r.Services(0, B).Possibles, 0b11u);
    EXPECT_EQ(r.Services(1, A).Possibles, 0b11u);
    demandees = S::Vide();
    Evaluer(deuxClasses);
    EXPECT_EQ(demandees, S::Vide());
    EXPECT_EQ(Contexte().Services(0, A).Possibles, 0b11u);
    remplacements.reset();
}

// With half-board, the starts of a day checked against their own lunch windows make one constraint, and
// with the diagnostics of every place its causes are recorded under the day kind.
TEST_F(DemiPension, TheStartsRefusedAgainstTheLunchWindowsAreRecordedUnderTheDayKind)
{
    ModifierProf(prof, [](TProfesseur& p) { p.MaxHeuresMatin = 4; });
    InfosBase().OptionsQuinzaine = 4; // strict teacher maxima
    CoursPlace(GProf, prof, 0, 4);
    const uint32_t k = Cours(1, {{GProf, prof}});
    TDiagnostics store(5 * ParJour - 1, S::Toutes());
    TSubstitutionDiagnostics substitution(ContextePlacement().Diagnostics, &store);
    normal->CalculerValeurs(k, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, {}, true);
    ASSERT_EQ(Contexte().InfosDemiJournee(0, A).Fenetres.size(), ParJour);
    const std::vector<uint32_t> matin = Refusees(A, DiagMaximumHoraireRessourceMatinQ);
    ASSERT_FALSE(matin.empty());
    EXPECT_LT(matin.back(), ParJour) << "lundi seulement";
    std::vector<uint32_t> jour;
    for (uint32_t p = 0; p < 5 * ParJour; ++p)
        if (store.DiagnosticsALaPlace(S::DeA(A, A), p, DiagnosticsPlages)
                .Contient(int32_t(DiagMaximumHoraireRessourceJourneeQ)))
            jour.push_back(p);
    EXPECT_EQ(jour, matin);
    // Without the diagnostics of every place nothing is gathered by day.
    TDiagnostics vide(5 * ParJour - 1, S::Toutes());
    TSubstitutionDiagnostics autre(ContextePlacement().Diagnostics, &vide);
    Evaluer(k);
    EXPECT_EQ(Refusees(A, DiagMaximumHoraireRessourceMatinQ), matin);
    for (uint32_t p = 0; p < 5 * ParJour; ++p)
        EXPECT_TRUE(vide.DiagnosticsALaPlace(S::DeA(A, A), p, DiagnosticsPlages).EstVide()) << p;
}

TEST_F(DemiPension, AClassKeepsOneServiceFree)
{
    CoursPlace(GClasse, classe, 4, 2); // covers the first service on Monday
    const uint32_t un = Cours(1, {{GClasse, classe}}), deux = Cours(2, {{GClasse, classe}});
    Evaluer(un);
    EXPECT_EQ(Refusees(A, DiagDemiPensionPasDeService), (std::vector<uint32_t>{6}));
    EXPECT_TRUE(valeurs->EstPossible(A, 3));
    EXPECT_TRUE(valeurs->EstPossible(A, 7));
    EXPECT_TRUE(valeurs->EstPossible(A, ParJour + 6)) << "mardi garde ses deux services";
    Evaluer(deux);
    EXPECT_TRUE(Refusee(A, 6, DiagDemiPensionPasDeService));
    EXPECT_TRUE(valeurs->EstPossible(A, 7));
    // On Tuesday only a course over both services is refused.
    EXPECT_EQ(Refusees(B, DiagDemiPensionPasDeService),
              (std::vector<uint32_t>{5, 6, ParJour + 5, 2 * ParJour + 5, 3 * ParJour + 5, 4 * ParJour + 5}));
}

TEST_F(DemiPension, WhoIsSubjectToHalfBoard)
{
    // A course of 6 covers both services from places 1 to 5 only.
    const uint32_t six = Cours(6, {{GClasse, classe}});
    Evaluer(six);
    EXPECT_EQ(Refusees(A, DiagDemiPensionPasDeService).size(), 5u * 5u);
    EXPECT_FALSE(Refusee(A, 0, DiagDemiPensionPasDeService));
    EXPECT_FALSE(Refusee(A, 6, DiagDemiPensionPasDeService));
    // A course that covers a service from every start is left alone.
    const uint32_t onze = Cours(11, {{GClasse, classe}});
    Evaluer(onze);
    EXPECT_TRUE(Refusees(A, DiagDemiPensionPasDeService).empty());

    // A teacher of one occurrence is bound as a class is; of two, never; a room, never.
    CoursPlace(GProf, prof, 4, 2);
    const uint32_t k = Cours(1, {{GProf, prof}});
    Evaluer(k);
    EXPECT_TRUE(Refusee(A, 6, DiagDemiPensionPasDeService));
    ModifierProf(prof, [](TProfesseur& p) { p.NombreDOccurences = 2; });
    Evaluer(k);
    EXPECT_TRUE(Refusees(A, DiagDemiPensionPasDeService).empty());
    const uint32_t salle = Salle("B12");
    CoursPlace(GSalle, salle, 4, 2);
    const uint32_t enSalle = Cours(1, {{GSalle, salle}});
    Evaluer(enSalle);
    EXPECT_TRUE(Refusees(A, DiagDemiPensionPasDeService).empty());
}

TEST_F(DemiPension, StartsKeepingTheLeastFilledServiceOpenGetABonus)
{
    InfosBase().EquilibrerServicesDP = true;
    InfosBase().MiJournee.ServicesDP[0].ClassesContraintes.fill(5);
    const uint32_t k = Cours(1, {{GClasse, classe}});
    Evaluer(k);
    EXPECT_EQ(Contexte().Services(0, A).MoinsRemplis, 0b10u);
    const int32_t base = valeurs->Valeur(A, 0);
    EXPECT_EQ(valeurs->Valeur(A, 5), base + 10) << "le second service reste libre";
    EXPECT_EQ(valeurs->Valeur(A, 6), base);
    EXPECT_EQ(valeurs->Valeur(A, 8), base);
}

} // namespace test_contraintes_demi_pension
