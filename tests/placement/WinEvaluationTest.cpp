#include <gtest/gtest.h>

#include "model/records/Disponibilites.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinDefViolations.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinGestionViolation.h"
#include "support/EcoleCalcul.h"

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_evaluation_cours {

using namespace vok::test;

class EvaluationCours : public EcoleCalcul {
protected:
    static bool Evaluer(uint32_t cours, int32_t mode = ModeEvaluationCours::Normal)
    {
        const bool fait = EvaluerPlacesCours(ContextePlacement(), cours, mode, false, S::Toutes(), {});
        EXPECT_EQ(CoursCourant(), cours);
        return fait;
    }
    static void Indisponible(uint32_t prof, uint32_t premiere, uint32_t derniere)
    {
        ASSERT_TRUE(CreerDisponibilite(0, prof, 2, S::Toutes(), derniere, premiere));
    }
};

TEST_F(EvaluationCours, ACourseWithoutDurationOrOfAnotherStatusIsLeftAlone)
{
    struct Cas {
        const char* Quoi;
        uint32_t Duree;
        uint8_t Statut;
    };
    for (const Cas& cas : {Cas{"sans durée", 0, StatutCours::Enseignement}, Cas{"conseil", 2, StatutCours::ConseilDeClasse},
                           Cas{"remplacement", 2, StatutCours::Remplacement}, Cas{"annulé", 2, StatutCours::Annule},
                           Cas{"permanence", 2, StatutCours::Permanence}}) {
        SCOPED_TRACE(cas.Quoi);
        Modifier(c3, [&](TCours& c) {
            c.Duree = cas.Duree;
            c.StatutCours = cas.Statut;
            c.NonUrgence = 1234;
            c.MeilleurePlace = 7;
        });
        const TCours avant = Lire(c3);
        EXPECT_FALSE(Evaluer(c3));
        const TCours apres = Lire(c3);
        EXPECT_EQ(std::memcmp(&avant, &apres, sizeof(TCours)), 0);
    }
}

// A course changed by its caller and not written yet is evaluated as changed, and keeps its change: the walks
// of the evaluation read other records (its father, its sons, its neighbours) in between.
TEST_F(EvaluationCours, ACourseChangedAndNotWrittenKeepsItsChangeThroughAnEvaluation)
{
    // Any mode but the placement's computes the values alone and writes nothing.
    constexpr int32_t ValeursSeules = 1;
    for (const uint32_t cours : {c3, pere, fils1}) {
        SCOPED_TRACE(cours);
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Impression = 5;
        t->CoEnseignement = 1;
        EXPECT_TRUE(Evaluer(cours, ValeursSeules));
        EXPECT_EQ(XiNumeroCourant(t), cours);
        EXPECT_EQ(+t->Impression, 5);
        EXPECT_EQ(+t->CoEnseignement, 1);
        EXPECT_EQ(+Lire(cours).Impression, 0) << "nothing written";
    }
}

TEST_F(EvaluationCours, AtEqualValuesTheEarlierPlaceInTheDayWinsThenTheEarlierDay)
{
    const uint32_t cours = CoursSeul(1);
    ASSERT_TRUE(Evaluer(cours));
    TCours c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 0u);
    EXPECT_EQ(c.MeilleureSemaine, PeriodeCours::SemaineAB);
    EXPECT_EQ(c.DomaineMeilleurePlace, S::Toutes());
    EXPECT_EQ(+c.NbPlacesPossibles, 40u);
    // Monday's first place closed: Tuesday's first place comes before Monday's second.
    Indisponible(dernierProf, 0, 0);
    ASSERT_TRUE(Evaluer(cours));
    c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 8u);
    EXPECT_EQ(+c.NbPlacesPossibles, 39u);
    // A course of two places never starts at the last place of a day.
    const uint32_t deux = CoursSeul(2);
    Indisponible(dernierProf, 0, 6);
    ASSERT_TRUE(Evaluer(deux));
    EXPECT_EQ(+Lire(deux).MeilleurePlace, 8u);
    EXPECT_EQ(+Lire(deux).NbPlacesPossibles, 4u * 7u);
}

TEST_F(EvaluationCours, APlacedCourseAsGoodAsTheBestKeepsItsPlaceAndComparesTheSecond)
{
    const uint32_t cours = CoursSeul(1);
    // A wish at place 12 makes it the best place.
    ASSERT_TRUE(CreerDisponibilite(0, dernierProf, 0, S::Toutes(), 12, 12));
    ASSERT_TRUE(Evaluer(cours));
    TCours c = Lire(cours);
    ASSERT_EQ(+c.MeilleurePlace, 12u);
    const TValeursPlaces& v = *ContextePlacement().Valeurs;
    const int32_t souhait = v.MinimumSemaines(S::Toutes(), 12), autre = v.MinimumSemaines(S::Toutes(), 0);
    ASSERT_GT(souhait, autre);
    const int32_t produit = 40 * 40 * 10;
    // Unplaced: the second best against the best.
    EXPECT_EQ(+c.NonUrgence, (autre - souhait) * 10 + produit);

    // Placed at an ordinary place equal to the best of the others: it keeps its place, and its urgency
    // compares the best with it.
    Placer(cours, 20, S::Toutes());
    ASSERT_TRUE(Evaluer(cours));
    c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 12u);
    EXPECT_EQ(+c.NonUrgence, (souhait - autre) * 10 + produit);
    // Placed at its best place: the second best compares with it.
    Placer(cours, 12, S::Toutes());
    ASSERT_TRUE(Evaluer(cours));
    c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 12u);
    EXPECT_EQ(+c.NonUrgence, (autre - souhait) * 10 + produit);
    // A second place as good as the best: the course keeps its own.
    ASSERT_TRUE(CreerDisponibilite(0, dernierProf, 0, S::Toutes(), 3, 3));
    ASSERT_TRUE(Evaluer(cours));
    c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 12u);
    EXPECT_EQ(+c.NonUrgence, produit);
}

TEST_F(EvaluationCours, TheSecondChanceOnlyCountsPlacesAboveTwiceTheUrgency)
{
    const uint32_t cours = CoursSeul(1);
    ASSERT_TRUE(Evaluer(cours));
    const int32_t valeur = Lire(cours).ValeurMeilleurePlace;
    struct Cas {
        int32_t NonUrgence;
        bool Place;
    };
    for (const Cas& cas : {Cas{valeur / 2 + 1, false}, Cas{valeur / 2 - 1, true}}) {
        SCOPED_TRACE(cas.NonUrgence);
        Modifier(cours, [&](TCours& c) { c.NonUrgence = cas.NonUrgence; });
        ASSERT_TRUE(Evaluer(cours, ModeEvaluationCours::Bousculement));
        EXPECT_EQ(Lire(cours).MeilleurePlace < NONPLACE(), cas.Place);
    }
}

TEST_F(EvaluationCours, RelatedCoursesOfTheClassRemoveTheRichestDaysFromTheFreePlaces)
{
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t prof = Professeur("LIBRE");
    const uint32_t cours = Cours(1, {{GProf, prof}, {GClasse, classe2}});
    Modifier(cours, [&](TCours& c) { c.Matiere = francais; });
    std::vector<uint32_t> autres;
    for (const char* code : {"MA", "HG", "AN"}) {
        ASSERT_TRUE(CreerMatiere(code, code));
        autres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        const uint32_t lie = Cours(1, {{GProf, prof1}, {GClasse, classe2}});
        Modifier(lie, [&](TCours& c) { c.Matiere = autres.back(); });
    }
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(PoidsCoursLies(ContextePlacement(), S::Toutes()), 0);
    ASSERT_TRUE(Evaluer(cours));
    const int32_t sans = Lire(cours).NonUrgence;
    const uint32_t possibles = Lire(cours).NbPlacesPossibles;

    // Three courses of the class share a constraint with it: k = 3, the two richest days leave N'.
    for (uint32_t matiere : autres)
        DefinirContrainteMatieres(matiere, francais, TypeContrainteMatiere::MemeJournee);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(PoidsCoursLies(ContextePlacement(), S::Toutes()), 3);
    ASSERT_TRUE(Evaluer(cours));
    ASSERT_EQ(+Lire(cours).NbPlacesPossibles, possibles);
    EXPECT_EQ(ContextePlacement().CoursEvalue.ExcesCoursLies, 2);
    // The two richest days are whole free days of 8 places.
    const int64_t n = possibles;
    ASSERT_LT(n, 40);
    EXPECT_EQ(int64_t(Lire(cours).NonUrgence) - sans, (n - 2 * 8) * n * 10 - n * n * 10);
}

// While a keeper lives the figures w and k of a course are kept: a placement leaves them, but a subject
// constraint, a course's subject or status and a resource added to a course make them again.
TEST_F(EvaluationCours, KeptFiguresAreMadeAgainOnceWhatTheyReadChanges)
{
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t prof = Professeur("LIBRE");
    const uint32_t cours = Cours(1, {{GProf, prof}, {GClasse, classe2}});
    Modifier(cours, [&](TCours& c) { c.Matiere = francais; });
    std::vector<uint32_t> matieres, lies;
    for (const char* code : {"MA", "HG", "AN"}) {
        ASSERT_TRUE(CreerMatiere(code, code));
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
        lies.push_back(Cours(1, {{GProf, prof1}, {GClasse, classe2}}));
        Modifier(lies.back(), [&](TCours& c) { c.Matiere = matieres.back(); });
    }
    // What an evaluation publishes and writes that the figures feed.
    struct TResultat {
        int32_t Borne = 0, Exces = 0, NonUrgence = 0;
        bool operator==(const TResultat&) const = default;
    };
    auto evaluer = [&] {
        EXPECT_TRUE(Evaluer(cours));
        const TParametresCoursEvalue& p = ContextePlacement().CoursEvalue;
        return TResultat{p.BorneInferieure, p.ExcesCoursLies, Lire(cours).NonUrgence};
    };
    std::optional<TGardeFiguresEvaluation> garde;
    garde.emplace(ContextePlacement());
    TResultat avant = evaluer();

    struct Cas {
        const char* Quoi;
        bool Change;
        std::function<void()> Faire;
    };
    const Cas cas[] = {
        {"un cours lié placé", false,
         [&] {
             PlacerCours(lies[0], EtatCours::Pose, true, 5, PeriodeCours::SemaineAB, S::Toutes(), false);
             ASSERT_EQ(+Lire(lies[0]).Place, 5u);
         }},
        {"des contraintes de matières", true,
         [&] {
             DefinirContrainteMatieres(matieres[0], francais, TypeContrainteMatiere::MemeJournee);
             DefinirContrainteMatieres(matieres[1], francais, TypeContrainteMatiere::MemeJournee);
         }},
        {"la matière d'un cours lié", true, [&] { Modifier(lies[2], [&](TCours& c) { c.Matiere = matieres[0]; }); }},
        {"un cours lié annulé", true, [&] { Modifier(lies[1], [](TCours& c) { c.StatutCours = StatutCours::Annule; }); }},
        {"une ressource ajoutée", true,
         [&] { ASSERT_TRUE(AjouterRessourceAuCours(lies[0], prof, GProf, Lire(lies[0]).DomainePotentiel)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        c.Faire();
        const TResultat gardees = evaluer();
        // Made afresh without a keeper, then kept again for the next change.
        garde.reset();
        const TResultat refaites = evaluer();
        garde.emplace(ContextePlacement());
        evaluer();
        EXPECT_EQ(gardees, refaites);
        // A placement may change the urgency through the free places, not the figures' bounds.
        if (c.Change)
            EXPECT_NE(refaites, avant);
        else
            EXPECT_TRUE(refaites.Borne == avant.Borne && refaites.Exces == avant.Exces);
        avant = refaites;
    }
}

TEST_F(EvaluationCours, AFortnightCourseWithoutPlaceTakesItsWeekFromItsChoice)
{
    const uint32_t cours = CoursSeul(2, PeriodeCours::SemaineQ);
    ASSERT_TRUE(Evaluer(cours));
    TCours c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 0u);
    EXPECT_EQ(c.MeilleureSemaine, PeriodeCours::SemaineA);
    EXPECT_EQ(c.DomaineMeilleurePlace & SemainesA(), SemainesA());
    Indisponible(dernierProf, 0, 39);
    struct Cas {
        uint8_t Choix;
        uint8_t Semaine;
    };
    for (const Cas& cas : {Cas{1, PeriodeCours::SemaineA}, Cas{2, PeriodeCours::SemaineB}, Cas{3, PeriodeCours::SemaineA}}) {
        SCOPED_TRACE(int(cas.Choix));
        Modifier(cours, [&](TCours& t) { t.ChoixSemaine = cas.Choix; });
        ASSERT_TRUE(Evaluer(cours));
        c = Lire(cours);
        EXPECT_EQ(c.MeilleurePlace, NONPLACE());
        EXPECT_EQ(c.MeilleureSemaine, cas.Semaine);
        EXPECT_EQ(+c.ValeurMeilleurePlace, Interdit);
        EXPECT_EQ(+c.NbPlacesPossibles, 0u);
    }
}

// Evaluated over every week of the period, a course leaves the re-evaluation list; over some weeks only,
// it stays.
TEST_F(EvaluationCours, AWholeEvaluationTakesTheCourseOffTheList)
{
    const uint32_t cours = CoursSeul(1);
    ASSERT_TRUE(ChercherCours(cours));
    AjouterCoursAReevaluer(ContextePlacement().Reevaluation);
    EXPECT_TRUE(EvaluerPlacesCours(ContextePlacement(), cours, 0, false, S::DeA(1, 10), {}));
    EXPECT_TRUE(ContextePlacement().Reevaluation.Cours.Contient(cours));
    EXPECT_TRUE(EvaluerPlacesCours(ContextePlacement(), cours, 0, false, S::Toutes(), {}));
    EXPECT_FALSE(ContextePlacement().Reevaluation.Cours.Contient(cours));
}

// The same students are never offered two courses at once: a class course does not go over a course of
// one of its parts, nor a part course over a course of its class, even where it could push a less urgent
// course of its own resource away; the other half of the class stays free.
TEST_F(EvaluationCours, TheCoursesOfAClassAndOfItsPartsForbidEachOther)
{
    struct Cas {
        const char* Quoi;
        uint8_t Genre;
        uint32_t Partie; // 0: the class
        std::vector<uint32_t> ParLesAutres, ParLaRessource, Libres;
    };
    // The first part has its course at 17-18, the class its courses at 2-3 and 30.
    const std::vector<Cas> cas = {
        {"la classe", GClasse, 0, {16, 17, 18}, {1, 2, 3, 29, 30}, {0, 4, 19, 28}},
        {"l'autre moitié", GPartie, 2, {1, 2, 3, 29, 30}, {}, {16, 17, 18}},
        {"la même moitié", GPartie, 1, {1, 2, 3, 29, 30}, {16, 17, 18}, {19}},
    };
    for (const Cas& c : cas) {
        const uint32_t ressource = c.Partie == 0 ? classe1 : c.Partie == 1 ? partie1 : partie2;
        const uint32_t cours = Cours(2, {{c.Genre, ressource}});
        Modifier(cours, [](TCours& k) {
            k.DansDomaine = 1;
            k.EstExtrait = 1;
        });
        for (int32_t mode : {ModeEvaluationCours::Normal, ModeEvaluationCours::Bousculement}) {
            const bool bouscule = mode == ModeEvaluationCours::Bousculement;
            SCOPED_TRACE(std::string(c.Quoi) + (bouscule ? ", en bousculant" : ""));
            ASSERT_TRUE(Evaluer(cours, mode));
            const TValeursPlaces& v = *ContextePlacement().Valeurs;
            for (uint32_t p : c.ParLesAutres)
                EXPECT_EQ(v.MinimumSemaines(S::Toutes(), p), Interdit) << "place " << p;
            // The resource's own placed courses may be pushed away when bumping.
            for (uint32_t p : c.ParLaRessource)
                EXPECT_EQ(v.MinimumSemaines(S::Toutes(), p) == Interdit, !bouscule) << "place " << p;
            for (uint32_t p : c.Libres)
                EXPECT_NE(v.MinimumSemaines(S::Toutes(), p), Interdit) << "place " << p;
        }
    }
}

// With relaxation on, a place that needs a relaxation never wins over one that needs none, even when
// its value is higher and its day earlier; it is taken only when nothing else is left.
TEST_F(EvaluationCours, APlaceNeedingARelaxationNeverDisplacesOneThatNeedsNone)
{
    const uint32_t cours = CoursSeul(1);
    const uint32_t prof = dernierProf;
    // The teacher already gives his day's only hour on Monday: any other Monday place goes beyond it.
    const uint32_t lundi = Cours(2, {{GProf, prof}});
    Modifier(lundi, [](TCours& c) {
        c.DansDomaine = 1;
        c.EstExtrait = 1;
    });
    EcolePlacement::Placer(lundi, 6, S::Toutes());
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseur(prof, 2));
    InfosBase().OptionsQuinzaine |= 4;
    // The other days are wishes against him, weighed down: worth less than a relaxed Monday.
    InfosBase().CriteresPlacement[6] = InfosBase().CriteresPlacement[7] = -50;
    ASSERT_TRUE(CreerDisponibilite(0, prof, 0, S::Toutes(), 39, 8));
    ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
    // The standard relaxations as a base's opening makes them; the teachers' day maximum used.
    CreerAssouplissementsStandard(ContextePlacement(), dimensions);
    TAssouplissement& maximum = *ContextePlacement().Assouplissements->Element(0);
    EXPECT_EQ(+maximum.Diagnostic(), +DiagMaximumHoraireRessourceJourneeAB);
    maximum.FixerNombre(20);
    maximum.FixerActif(true);
    ContextePlacement().Assouplissements->Actif = true;
    ContextePlacement().CreerGestionViolations();
    ContextePlacement().GestionViolations->DefinirActif(true);
    struct TFin {
        ~TFin()
        {
            ContextePlacement().LibererGestionViolations();
            LibererAssouplissementsStandard(ContextePlacement());
        }
    } fin;

    ASSERT_TRUE(Evaluer(cours));
    const TValeursPlaces& valeurs = *ContextePlacement().Valeurs;
    const uint64_t annee = MotSemaines(S::Toutes());
    ASSERT_FALSE(valeurs.SemainesAdmises(annee, 0)) << "Monday needs a relaxation";
    ASSERT_TRUE(valeurs.SemainesAdmises(annee, 8));
    ASSERT_GT(valeurs.MinimumMot(annee, 0), valeurs.MinimumMot(annee, 8)) << "and is worth more";
    TCours c = Lire(cours);
    EXPECT_EQ(+c.MeilleurePlace, 8u);
    EXPECT_NE(+c.ValeurMeilleurePlace, Interdit);

    // Every other day closed: the relaxed Monday is all that is left.
    ASSERT_TRUE(CreerDisponibilite(0, prof, 2, S::Toutes(), 39, 8));
    ASSERT_TRUE(Evaluer(cours));
    c = Lire(cours);
    EXPECT_LT(+c.MeilleurePlace, 8u);
    EXPECT_EQ(+c.ValeurMeilleurePlace, Interdit) << "a relaxed best place is not a possible one";
}

} // namespace test_evaluation_cours
