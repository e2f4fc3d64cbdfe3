#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Classes.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/optimiser/OptimiseurNiveaux.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"
#include "support/EcoleCalcul.h"
#include "placement/solver/ContextePlacement.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_optimiseur_niveaux {

using namespace vok::test;

// The optimiser's client scripted: its candidates and candidate places are given, and the timetable is
// judged by a score, a move being better when it raises the score above the one last kept.
class MinimiseurScripte : public IMinimiseur, public ISuiviMinimisation {
public:
    std::vector<uint32_t> Candidats;
    std::vector<uint32_t> Places;
    std::function<int()> Note = [] { return 0; };
    int Reference = 0;
    int Actualisations = 0;
    int Jugements = 0;
    // ArretDemande answers true from this call on (-1: never).
    int ArretA = -1;
    int AppelsArret = 0;

    ISuiviMinimisation* Suivi() override { return this; }
    bool ArretDemande() override { return ArretA >= 0 && ++AppelsArret > ArretA; }
    void Progression(int32_t, int32_t) override {}
    TypeDomaineHebdomadaire Semaines() const override { return TypeDomaineHebdomadaire::Toutes(); }
    uint32_t NombreCoursATraiter() const override { return uint32_t(Candidats.size()); }
    bool LireDemandeEnregistrement(bool) override { return false; }
    bool CoursSuivant(int32_t& index, bool, bool) override
    {
        TCours* c = TableCoursCourante();
        while (index < int32_t(Candidats.size()))
            if (XiLireArticle(c, Candidats[size_t(index++)]))
                return true;
        index = 0;
        return false;
    }
    bool PlageSuivanteEntre(int32_t& index, uint32_t& place, uint32_t premiere, uint32_t derniere) override
    {
        for (int32_t i = index + 1; i < int32_t(Places.size()); ++i)
            if (Places[size_t(i)] >= premiere && Places[size_t(i)] <= derniere) {
                index = i;
                place = Places[size_t(i)];
                return true;
            }
        index = -1;
        return false;
    }
    void ActualiserEtat() override
    {
        ++Actualisations;
        Reference = Note();
    }
    bool EstAmelioration() override
    {
        ++Jugements;
        if (Lancer && Lancer())
            throw std::runtime_error("jugement impossible");
        return Note() > Reference;
    }
    // Throws from the judgement when it says so.
    std::function<bool()> Lancer;
};

class OptimiseurNiveaux : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Optimiseur, TEtatOptimiseur{});
        Installer(ContextePlacement().Resolution.DeplacerCoursFixes, false);
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        Installer(CrochetsDuPlacement().ViderSelectionGenre, [this](uint8_t genre) { selectionsVidees.push_back(genre); });
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
    }
    void TearDown() override
    {
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }

    // A course of 2 places of a teacher of its own with the classes given, placed at the place.
    uint32_t CoursPose(uint32_t place, std::initializer_list<uint32_t> classes, uint8_t etat = EtatCours::Pose)
    {
        const uint32_t cours = CoursSeul(2);
        for (uint32_t classe : classes)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        Placer(cours, place, S::Toutes());
        Modifier(cours, [etat](TCours& c) { c.Etat = etat; });
        return cours;
    }
    uint32_t NouvelleClasse() { return Classe("K" + std::to_string(++classes)); }
    static uint32_t PlaceDe(uint32_t cours) { return Lire(cours).Place; }

    struct Image {
        uint32_t Place;
        uint8_t Etat;
        uint8_t Periode;
        TypeDomaineHebdomadaire Semaines;
    };
    static std::vector<Image> ImageTable()
    {
        std::vector<Image> image;
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            const TCours c = Lire(cours);
            image.push_back({c.Place, c.Etat, c.Periode, c.DomaineCours});
        }
        return image;
    }
    static void ImagesEgales(const std::vector<Image>& avant)
    {
        const std::vector<Image> apres = ImageTable();
        ASSERT_EQ(avant.size(), apres.size());
        for (size_t i = 0; i < avant.size(); ++i) {
            EXPECT_EQ(avant[i].Place, apres[i].Place) << "cours " << i + 1;
            EXPECT_EQ(avant[i].Etat, apres[i].Etat) << "cours " << i + 1;
            EXPECT_EQ(avant[i].Periode, apres[i].Periode) << "cours " << i + 1;
            EXPECT_TRUE(avant[i].Semaines == apres[i].Semaines) << "cours " << i + 1;
        }
    }
    std::vector<uint32_t> NiveauxDesPasses() const
    {
        std::vector<uint32_t> niveaux;
        for (const TBilanPasse& p : ContextePlacement().Optimiseur.Passes)
            niveaux.push_back(p.Niveau);
        return niveaux;
    }

    MinimiseurScripte m;
    std::vector<uint8_t> selectionsVidees;
    int classes = 0;
};

TEST_F(OptimiseurNiveaux, NoCandidateTouchesNothing)
{
    const auto avant = ImageTable();
    const bool modeCalcul = ContextePlacement().JeuNormal->EnModeCalcul;
    const uint8_t mode = ContextePlacement().Recherche.ModeRecherche;
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    ImagesEgales(avant);
    EXPECT_EQ(ContextePlacement().JeuNormal->EnModeCalcul, modeCalcul);
    EXPECT_EQ(ContextePlacement().Recherche.ModeRecherche, mode);
    EXPECT_EQ(ContextePlacement().Niveaux.get()->PassesFaites(NiveauOptimiseur), 0u);
    EXPECT_TRUE(ContextePlacement().Optimiseur.Passes.empty());
    EXPECT_TRUE(selectionsVidees.empty());
    EXPECT_EQ(m.Jugements, 0);
}

// A course of weeks A, always placed, whose every candidate place is refused comes back exactly.
TEST_F(OptimiseurNiveaux, CourseNeverBetterIsPutBackExactly)
{
    const uint32_t k = NouvelleClasse();
    const uint32_t x = CoursSeul(2, PeriodeCours::SemaineA);
    EXPECT_TRUE(AjouterRessourceAuCours(x, k, GClasse, SemainesA()));
    Placer(x, 16, SemainesA());
    Modifier(x, [](TCours& c) { c.Etat = EtatCours::ToujoursPose; });
    CoursPose(20, {k});
    m.Candidats = {x};
    m.Places = {0, 8, 20, 24, 32};
    const auto avant = ImageTable();
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    ImagesEgales(avant);
    EXPECT_GT(m.Jugements, 0);
    EXPECT_EQ(m.Actualisations, 0);
    EXPECT_EQ(selectionsVidees, std::vector<uint8_t>{7});
    // The run leaves the calculation mode of the search on and its own settings back.
    EXPECT_EQ(ContextePlacement().Recherche.ModeRecherche, ModeRecherche::Optimisation);
    EXPECT_FALSE(ContextePlacement().Resolution.DeplacerCoursFixes);
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
    EXPECT_EQ(ContextePlacement().Journal.get() ? ContextePlacement().Journal.get()->Nombre() : 0u, 0u);
}

// A father whose sons are volatile is not moved (placing it arranges its sons over whatever is in their
// way): it stays with its arrangement, and nothing else is touched.
TEST_F(OptimiseurNiveaux, VolatileFatherStaysWithItsArrangement)
{
    Modifier(pere, [](TCours& c) {
        c.CoursFilsVolatiles = 1;
        c.DansDomaine = 1;
    });
    PlacerCours(pere, EtatCours::Pose, true, 32, PeriodeCours::SemaineAB, S::Toutes(), true);
    ASSERT_EQ(Lire(pere).Place, 32u);
    ASSERT_TRUE(ChercherCours(pere));
    const std::string arrangement = ArrangementCourant();
    ASSERT_FALSE(arrangement.empty());
    m.Candidats = {pere};
    m.Places = {0, 16, 20, 24};
    const auto avant = ImageTable();
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    ImagesEgales(avant);
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_EQ(ArrangementCourant(), arrangement);
    EXPECT_EQ(ContextePlacement().Optimiseur.Passes.front().CoursEssayes, 0u);
}

// The course in the way moves one level deeper, once the first pass at level 1 reached its depth.
TEST_F(OptimiseurNiveaux, CourseInTheWayMovesAtTheNextLevel)
{
    const uint32_t k = NouvelleClasse();
    const uint32_t x = CoursPose(0, {k});
    const uint32_t d = CoursPose(16, {k});
    m.Candidats = {x};
    m.Places = {16};
    // The solver window's option on fixed courses holds for the run only.
    ContextePlacement().Recherche.DeplacerFixesResoluteur = true;
    bool fixesMobiles = false;
    m.Note = [x, &fixesMobiles] {
        fixesMobiles = ContextePlacement().Resolution.DeplacerCoursFixes;
        return PlaceDe(x) == 16 ? 1 : 0;
    };
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    EXPECT_TRUE(fixesMobiles);
    EXPECT_FALSE(ContextePlacement().Resolution.DeplacerCoursFixes);
    EXPECT_EQ(PlaceDe(x), 16u);
    EXPECT_NE(PlaceDe(d), 16u);
    EXPECT_EQ(Lire(d).Etat, EtatCours::Pose);
    EXPECT_EQ(m.Actualisations, 1);
    // Level 1 reached its depth without a gain, level 2 gained (kept), then found nothing deeper.
    EXPECT_EQ(NiveauxDesPasses(), (std::vector<uint32_t>{1, 2, 2}));
    ASSERT_EQ(ContextePlacement().Optimiseur.Passes.size(), 3u);
    EXPECT_EQ(ContextePlacement().Optimiseur.Passes[1].Ameliorations, 1u);
}

// An exception from the client deep in a chain puts back every course the chain had moved.
TEST_F(OptimiseurNiveaux, ExceptionInAChainPutsEveryCourseBack)
{
    const uint32_t k = NouvelleClasse();
    const uint32_t x = CoursPose(0, {k});
    CoursPose(16, {k});
    m.Candidats = {x};
    m.Places = {16};
    m.Note = [x] { return PlaceDe(x) == 16 ? 1 : 0; };
    // Thrown while the course in the way is placed again, the course tried standing where it took its place.
    m.Lancer = [x] { return PlaceDe(x) == 16; };
    const auto avant = ImageTable();
    EXPECT_THROW(OptimiserParNiveaux(ContextePlacement(), m), std::runtime_error);
    ImagesEgales(avant);
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
    EXPECT_FALSE(ContextePlacement().Resolution.DeplacerCoursFixes);
}

// Without the extended search, a failure at P caused by B skips up to the last place B covers at its
// saved place (none past P); a course never saved gives P itself.
TEST_F(OptimiseurNiveaux, SearchBoundWithoutExtendedSearch)
{
    const uint32_t b = CoursPose(16, {});
    const uint32_t autre = CoursPose(24, {});
    CreerJournal(ContextePlacement());
    SauverPlacementCours(ContextePlacement(), b);
    struct Cas {
        uint32_t Bloquant, Place, Borne;
    };
    for (const Cas& k : {Cas{b, 10, 17}, Cas{b, 18, 17}, Cas{autre, 10, 10}})
        EXPECT_EQ(BorneRecherche(ContextePlacement(), m, k.Bloquant, k.Place, 1), k.Borne) << k.Bloquant << " " << k.Place;
    LibererJournal(ContextePlacement());
}

// A room of two occurrences takes the course beside the one there: nothing else moves.
TEST_F(OptimiseurNiveaux, RoomWhoseOccurrencesCoverTheNeedMovesNothing)
{
    for (uint32_t occurrences : {1u, 2u}) {
        SCOPED_TRACE(occurrences);
        const uint32_t salle = Salle("R" + std::to_string(occurrences), occurrences);
        const uint32_t x = CoursPose(occurrences == 1 ? 0 : 4, {});
        const uint32_t d = CoursPose(occurrences == 1 ? 16 : 20, {});
        for (uint32_t cours : {x, d})
            EXPECT_TRUE(AjouterRessourceAuCours(cours, salle, GSalle, S::Toutes()));
        const uint32_t cible = PlaceDe(d);
        MinimiseurScripte client;
        client.Candidats = {x};
        client.Places = {cible};
        client.Note = [x, cible] { return PlaceDe(x) == cible ? 1 : 0; };
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), client));
        EXPECT_EQ(PlaceDe(x), cible);
        EXPECT_EQ(PlaceDe(d) == cible, occurrences == 2);
    }
}

TEST_F(OptimiseurNiveaux, PassRules)
{
    struct Cas {
        const char* Nom;
        bool Gain;         // the candidate can be improved once
        bool Mobile;       // the candidate may be tried at all
        std::vector<uint32_t> Niveaux;
    };
    const Cas cas[] = {
        // Level 1 always reaches its depth; level 2 finds no course in the way: the run ends.
        {"sans gain", false, true, {1, 2}},
        // A gain of at least a twentieth keeps the level; the next pass gains nothing and goes deeper.
        {"avec gain", true, true, {1, 1, 2}},
        // No course tried: one pass.
        {"aucun cours essayé", false, false, {1}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        const uint32_t x = CoursPose(0, {}, c.Mobile ? EtatCours::Pose : EtatCours::Impose);
        MinimiseurScripte client;
        client.Candidats = {x};
        client.Places = {8, 16};
        client.Note = [x, gain = c.Gain] { return gain && PlaceDe(x) == 8 ? 1 : 0; };
        EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), client));
        EXPECT_EQ(NiveauxDesPasses(), c.Niveaux);
        EXPECT_EQ(PlaceDe(x), c.Gain ? 8u : 0u);
        Modifier(x, [](TCours& k) { k.Etat = EtatCours::NonPlace; });
        Modifier(x, [](TCours& k) { k.Place = NONPLACE(); });
    }
}

// With relaxation by place or by day, a place forbidden only by a constraint that other courses cause
// (here a class's daily maximum) is freed by moving those courses; without relaxation nothing moves.
TEST_F(OptimiseurNiveaux, AccomplicesOfADailyMaximumMoveWithRelaxation)
{
    Installer(InfosBase().OptionsQuinzaine, uint8_t(4 | 8)); // strict maxima
    ContextePlacement().Assouplissements = std::make_unique<TJeuDAssouplissements>();
    ContextePlacement().CreerGestionViolations();
    struct TFin {
        ~TFin()
        {
            ContextePlacement().LibererGestionViolations();
            ContextePlacement().Assouplissements.reset();
        }
    } fin;
    // A class of at most 2 places a day: x on Monday is better on Wednesday, where y leaves no room.
    const uint32_t k = NouvelleClasse();
    auto* t = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(t, k));
    t->MaxHeuresParJour = 2;
    ASSERT_TRUE(XiModifier(t));
    const uint32_t x = CoursPose(0, {k});
    const uint32_t y = CoursPose(18, {k});
    for (uint8_t usage : {uint8_t(0), uint8_t(2), uint8_t(1)}) {
        SCOPED_TRACE(+usage);
        Placer(x, 0, S::Toutes());
        Placer(y, 18, S::Toutes());
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Choix.NiveauMethodeAvancee = usage;
        MinimiseurScripte client;
        client.Candidats = {x};
        client.Places = {16};
        client.Note = [x] { return PlaceDe(x) == 16 ? 1 : 0; };
        const auto avant = ImageTable();
        EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), client));
        if (usage == 0) {
            ImagesEgales(avant);
            continue;
        }
        EXPECT_EQ(PlaceDe(x), 16u);
        EXPECT_EQ(Lire(y).Etat, EtatCours::Pose);
        EXPECT_NE(PlaceDe(y) / 8, 2u) << "y left Wednesday";
        EXPECT_EQ(client.Actualisations, 1);
        EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
    }
}

// The raised level of kind 11 is taken again within 7 days, and forgotten after.
TEST_F(OptimiseurNiveaux, RaisedLevelHoldsSevenDays)
{
    double jour = 1000;
    Installer(ContextePlacement().Niveaux.get()->Maintenant, [&jour] { return jour; });
    const uint32_t x = CoursPose(0, {});
    m.Candidats = {x};
    m.Places = {16};
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    EXPECT_EQ(NiveauxDesPasses(), (std::vector<uint32_t>{1, 2}));
    jour += 6.9;
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    EXPECT_EQ(NiveauxDesPasses().front(), 2u);
    jour += 7.1;
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    EXPECT_EQ(NiveauxDesPasses().front(), 1u);
}

// A stop in the middle of a pass: every course tried is either at its better place or back where it was.
TEST_F(OptimiseurNiveaux, StopLeavesEveryCourseImprovedOrRestored)
{
    std::vector<uint32_t> cours;
    for (uint32_t i = 0; i < 4; ++i)
        cours.push_back(CoursPose(i * 8, {NouvelleClasse()}));
    const auto avant = ImageTable();
    m.Candidats = cours;
    m.Places = {4, 12, 20, 28, 36};
    // Any course at a place ending in 4 is better.
    m.Note = [cours] {
        int n = 0;
        for (uint32_t c : cours)
            n += PlaceDe(c) % 8 == 4;
        return n;
    };
    m.ArretA = 5;
    EXPECT_TRUE(OptimiserParNiveaux(ContextePlacement(), m));
    EXPECT_TRUE(ContextePlacement().Optimiseur.Arret);
    int ameliores = 0;
    for (size_t i = 0; i < cours.size(); ++i) {
        const TCours c = Lire(cours[i]);
        EXPECT_EQ(c.Etat, EtatCours::Pose);
        if (c.Place % 8 == 4)
            ++ameliores;
        else
            EXPECT_EQ(c.Place, avant[cours[i] - 1].Place);
    }
    EXPECT_EQ(ameliores, m.Actualisations);
    EXPECT_LT(ameliores, 4);
    EXPECT_EQ(ContextePlacement().Resolution.CoursDeplaces.Nombre, 0u);
}

} // namespace test_optimiseur_niveaux
