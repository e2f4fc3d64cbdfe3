#include <gtest/gtest.h>

#include "model/calendar/Periodes.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Calendriers.h"
#include "model/records/Disponibilites.h"
#include "model/records/WinMatiere.h"
#include "placement/solver/AnalyseEchecs.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "support/EcoleCalcul.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_analyse_echecs {

using namespace vok::test;
namespace R = RaisonEchecCours;

class AnalyseEchecs : public EcoleCalcul {
protected:
    static constexpr uint32_t ParJour = 8, Jours = 5;

    void SetUp() override
    {
        EcoleCalcul::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.MiJournee.DebutMiJournee = infos.MiJournee.DebutApresMidi = 4;
        infos.MiJournee.AvecDemiPension = false;
        infos.RecreationMatin = infos.RecreationApresMidi = false;
        infos.OptionGeneral2 = 0;
    }
    void TearDown() override
    {
        if (relaxations) {
            ContextePlacement().LibererGestionViolations();
            ContextePlacement().Assouplissements.reset();
            ContextePlacement().Valeurs.reset();
        }
        if (calendrier) {
            // The closed weeks are process-wide: they go back to none.
            TListeCardinaux liste{};
            for (uint32_t p : periodes)
                AjouterDansListeTrieeSansDoublon(p, liste);
            ModifierEstClotureePeriodes(liste, false);
            LibererListeCardinaux(liste);
            CalculerSemainesDesCalendriersCourants();
        }
        EcoleCalcul::TearDown();
    }

    struct Resultat {
        bool Ok;
        uint8_t Raison;
        S Semaines;
    };
    // The course analysed over the weeks; its reason is read back from the table.
    Resultat Analyser(uint32_t cours, S semaines)
    {
        Modifier(cours, [](TCours& c) { c.RaisonEchec = 99; });
        const bool ok = AnalyserEchecCours(ContextePlacement(), cours, semaines);
        EXPECT_EQ(CoursCourant(), cours);
        return {ok, Lire(cours).RaisonEchec, semaines};
    }
    // The teacher (or class) may only be given the places of the day listed, every day and week.
    static void SeulementAux(uint8_t genre, uint32_t ressource, std::initializer_list<uint32_t> libres,
                             const S& semaines = S::Toutes())
    {
        for (uint32_t jour = 0; jour < Jours; ++jour)
            for (uint32_t h = 0; h < ParJour; ++h)
                if (std::find(libres.begin(), libres.end(), h) == libres.end()) {
                    ASSERT_TRUE(CreerDisponibilite(genre, ressource, GD_IndisponibiliteDure, semaines,
                                                   jour * ParJour + h, jour * ParJour + h));
                }
    }
    // A course of a new teacher free only at the places of the day listed.
    uint32_t CoursLibreAux(uint32_t duree, std::initializer_list<uint32_t> libres)
    {
        const uint32_t cours = CoursSeul(duree);
        SeulementAux(GA_Professeur, dernierProf, libres);
        return cours;
    }
    // Relaxation in force: the manager keeps its tables and the set is switched on.
    TJeuDAssouplissements& Assouplir()
    {
        if (!relaxations) {
            relaxations = true;
            ContextePlacement().Assouplissements = std::make_unique<TJeuDAssouplissements>();
            ContextePlacement().Valeurs =
                std::make_unique<TValeursPlacesAssouplies>(dimensions, ContextePlacement().ReserveVI, ContextePlacement().ReserveVIAssouplies, ContextePlacement().Assouplissements.get());
            ContextePlacement().CreerGestionViolations();
            ContextePlacement().GestionViolations->DefinirActif(true);
            ContextePlacement().Assouplissements->Actif = true;
        }
        return *ContextePlacement().Assouplissements;
    }
    // A calendar of two half-years, the first closed; courses without calendar see its closed weeks.
    void PremierSemestreClos()
    {
        ASSERT_TRUE(CreerCalendrier("Semestres", 0, 1));
        calendrier = CalendrierDuRang(1);
        ASSERT_NE(calendrier, 0u);
        ASSERT_TRUE(CreerPeriode("S1", S::DeA(1, 26), calendrier));
        periodes.push_back(PeriodeCourante());
        ASSERT_TRUE(ModifierEstClotureePeriodeCourante(true));
        ASSERT_TRUE(CreerPeriode("S2", S::DeA(27, 52), calendrier));
        periodes.push_back(PeriodeCourante());
        CalculerSemainesDesCalendriersCourants();
        ASSERT_EQ(SemainesClotureesDesCalendriers(0), S::DeA(1, 26));
    }

    bool relaxations = false;
    uint32_t calendrier = 0;
    std::vector<uint32_t> periodes;
};

TEST_F(AnalyseEchecs, ReasonNamesOfTheDumps)
{
    const char* noms[] = {"Indéterminé",        "DomaineCloturé",       "PasDePlace",
                          "PlageTropPetite",    "TropCoursMM",          "TropDuréeCoursMM",
                          "PlageAvecInterclasse", "PasDePlaceAvecPlagesLibres", "PlageAvecDP",
                          "AucuneSolution",     "QuinzaineCoursFilsIncompatibleDomaine"};
    for (uint8_t r = 0; r < 11; ++r)
        EXPECT_STREQ(TexteRaisonEchec(r), noms[r]);
    EXPECT_STREQ(TexteRaisonEchec(11), "?");
    EXPECT_STREQ(TexteRaisonEchec(255), "?");
}

// The structural reasons, each found before the tests after it; the reason is written into the course
// and saved in every case (the table held 99 before).
TEST_F(AnalyseEchecs, StructuralReasonsOfTheSchool)
{
    struct Cas {
        std::string Nom;
        std::function<uint32_t()> Preparer; // gives the course, made ready
        S Semaines;
        bool Ok;
        uint8_t Raison;
        std::optional<S> SemainesRendues = std::nullopt;
        std::function<void()> Defaire = {};
    };
    TypeInfosBase& infos = InfosBase();
    auto interclasse = [&] {
        infos.RecreationMatin = true;
        infos.PlaceRecreationMatin = 2;
    };
    auto demiPension = [&] {
        infos.MiJournee.AvecDemiPension = true;
        infos.JoursDemiPension.fill(true);
        infos.MiJournee.DebutMiJournee = 1;
        infos.MiJournee.DebutApresMidi = 3;
    };
    auto reglagesInitiaux = [&] {
        infos.RecreationMatin = false;
        infos.MiJournee.AvecDemiPension = false;
        infos.MiJournee.DebutMiJournee = infos.MiJournee.DebutApresMidi = 4;
    };
    // A father of 3 places holding the teacher of its one son, both free only at places 0 to 3.
    auto pereLibreAuMatin = [&](bool avecInterclasse) {
        const uint32_t prof = Professeur("PERE" + std::to_string(avecInterclasse));
        SeulementAux(GA_Professeur, prof, {0, 1, 2, 3});
        const uint32_t p = Cours(3, {{GProf, prof}});
        const uint32_t f = Cours(3, {{GProf, prof}});
        Famille(p, f, 0);
        Modifier(p, [&](TCours& c) { c.AvecInterClasse = avecInterclasse; });
        return p;
    };
    const Cas cas[] = {
        {"aucune semaine", [&] { return CoursSeul(1); }, S::Vide(), false, R::DomaineCloture},
        {"cours libre", [&] { return CoursSeul(2); }, S::Toutes(), true, R::Indeterminee, S::Toutes()},
        {"fils de quinzaine hors du domaine",
         [&] {
             Modifier(fils1, [](TCours& c) {
                 c.DomainePotentiel.Exclure(1);
                 c.DomainePotentiel.Exclure(3);
             });
             return pere;
         },
         S::Toutes(), false, R::QuinzaineCoursFilsIncompatibleDomaine, std::nullopt,
         [&] { Modifier(fils1, [](TCours& c) { c.DomainePotentiel = SemainesA(); }); }},
        // A range search would find no place either: the occupancy rate speaks first.
        {"professeur occupé à 100 % par ses indisponibilités", [&] { return CoursLibreAux(1, {}); }, S::Toutes(),
         false, R::PasDePlace},
        {"professeur occupé à 100 % par ses cours",
         [&] {
             const uint32_t cours = CoursSeul(2);
             const uint32_t prof = dernierProf;
             SeulementAux(GA_Professeur, prof, {0, 1, 2, 3});
             for (uint32_t jour = 0; jour < Jours; ++jour)
                 for (uint32_t h : {0u, 2u})
                     Placer(Cours(2, {{GProf, prof}}), jour * ParJour + h, S::Toutes());
             return cours;
         },
         S::Toutes(), false, R::PasDePlace},
        {"plage trop petite", [&] { return CoursLibreAux(3, {0, 1, 4, 5}); }, S::Toutes(), false, R::PlageTropPetite},
        {"interclasse à respecter",
         [&] {
             interclasse();
             const uint32_t cours = CoursLibreAux(3, {0, 1, 2, 3});
             Modifier(cours, [](TCours& c) { c.AvecInterClasse = 1; });
             return cours;
         },
         S::Toutes(), false, R::PlageAvecInterclasse, std::nullopt, reglagesInitiaux},
        {"interclasse sans la marque du cours",
         [&] {
             interclasse();
             return CoursLibreAux(3, {0, 1, 2, 3});
         },
         S::Toutes(), true, R::Indeterminee, std::nullopt, reglagesInitiaux},
        {"interclasse sous assouplissement",
         [&] {
             interclasse();
             Assouplir();
             const uint32_t cours = CoursLibreAux(3, {0, 1, 2, 3});
             Modifier(cours, [](TCours& c) { c.AvecInterClasse = 1; });
             return cours;
         },
         S::Toutes(), true, R::Indeterminee, std::nullopt,
         [&] {
             reglagesInitiaux();
             ContextePlacement().Assouplissements->Actif = false;
         }},
        {"interclasse : un père n'a jamais la raison 6",
         [&] {
             interclasse();
             return pereLibreAuMatin(true);
         },
         S::Toutes(), true, R::Indeterminee, std::nullopt, reglagesInitiaux},
        {"demi-pension", [&] {
             demiPension();
             return CoursLibreAux(3, {0, 1, 2, 3});
         },
         S::Toutes(), false, R::PlageAvecDP, std::nullopt, reglagesInitiaux},
        {"demi-pension : un père n'a jamais la raison 8",
         [&] {
             demiPension();
             return pereLibreAuMatin(false);
         },
         S::Toutes(), true, R::Indeterminee, std::nullopt, reglagesInitiaux},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = c.Preparer();
        const Resultat r = Analyser(cours, c.Semaines);
        EXPECT_EQ(r.Ok, c.Ok);
        EXPECT_EQ(int(r.Raison), int(c.Raison));
        if (c.SemainesRendues) {
            EXPECT_EQ(r.Semaines, *c.SemainesRendues);
        }
        if (c.Defaire)
            c.Defaire();
    }
}

// A closed period: a course that cannot be split fails on it, a splittable one only when all its weeks
// are closed, else its weeks narrow to the open ones; split by period, the first open period is taken.
TEST_F(AnalyseEchecs, ClosedPeriodsAndSplittableCourses)
{
    PremierSemestreClos();
    const S s1 = S::DeA(1, 26), s2 = S::DeA(27, 52);
    const uint32_t entier = CoursSeul(1);
    EXPECT_EQ(Analyser(entier, S::Toutes()).Raison, R::DomaineCloture);
    // Out of the closed half-year, nothing stands against it.
    const Resultat ouvert = Analyser(entier, s2);
    EXPECT_TRUE(ouvert.Ok);
    EXPECT_EQ(ouvert.Raison, R::Indeterminee);

    const uint32_t fractionnable = CoursSeul(1);
    Modifier(fractionnable, [](TCours& c) { c.Fractionnable = 1; });
    struct Cas {
        S Semaines;
        bool Ok;
        uint8_t Raison;
        S Rendues;
    };
    const Cas cas[] = {
        {S::Toutes(), true, R::Indeterminee, s2},
        {s1, false, R::DomaineCloture, s1},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(ChercherCours(fractionnable));
        S semaines = c.Semaines;
        uint8_t raison = 99;
        EXPECT_EQ(AnalyserEchecSemaines(ContextePlacement(), semaines, raison), c.Ok);
        EXPECT_EQ(raison, c.Raison);
        EXPECT_EQ(semaines, c.Rendues);
    }
    // The periods in turn: the first is closed, the second gives the weeks and no reason.
    const Resultat parPeriode = Analyser(fractionnable, S::Toutes());
    EXPECT_TRUE(parPeriode.Ok);
    EXPECT_EQ(parPeriode.Raison, R::Indeterminee);
    EXPECT_EQ(parPeriode.Semaines, s2);
    // Every period fails: the reason of the last one.
    SeulementAux(GA_Professeur, dernierProf, {}, s2);
    const Resultat aucune = Analyser(fractionnable, S::Toutes());
    EXPECT_FALSE(aucune.Ok);
    EXPECT_EQ(aucune.Raison, R::PasDePlace);
}

// The subject maxima of a class: a day's maximum from the day and half-day constraints (plus the
// subject relaxation in force), reason 5 when the class's load leaves too few places, reason 4 when a
// subject to be taught on a day of its own finds no day free of it.
TEST_F(AnalyseEchecs, SubjectMaximaOfTheClass)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    auto matiere = [&](uint32_t cours) { Modifier(cours, [&](TCours& c) { c.Matiere = maths; }); };
    // Two places of mathematics every day of the second class, at places 4 and 5.
    std::vector<uint32_t> placesMaths;
    for (uint32_t jour = 0; jour < Jours; ++jour) {
        const uint32_t c = Cours(2, {{GClasse, classe2}});
        matiere(c);
        Placer(c, jour * ParJour + 4, S::Toutes());
        placesMaths.push_back(c);
    }
    const uint32_t hebdo = Cours(2, {{GProf, Professeur("MATHS1")}, {GClasse, classe2}});
    const uint32_t quinzaine2 =
        Cours(2, {{GProf, Professeur("MATHS2")}, {GClasse, classe2}}, PeriodeCours::SemaineQ);
    matiere(hebdo);
    matiere(quinzaine2);
    // Mathematics ticked for the class's subject maximum of the day (the relaxations by subject).
    ASSERT_TRUE(DefinirRelationAssouplissementMatiere(DiagMaximumHoraireMatiereJourneeAB, GClasse, classe2, true, maths));

    struct Contrainte {
        uint8_t Type;
        uint32_t Valeur;
    };
    struct Cas {
        std::string Nom;
        std::vector<Contrainte> Contraintes;
        uint32_t Cours;
        uint8_t Raison;
        std::function<void()> Preparer = {};
        std::function<void()> Defaire = {};
    };
    using namespace TypeContrainteMatiere;
    const Cas cas[] = {
        {"maximum du jour atteint", {{MaxHeuresJour, 2}}, hebdo, R::TropDureeCoursMM},
        {"maximum du jour avec de la marge", {{MaxHeuresJour, 4}}, hebdo, R::Indeterminee},
        {"deux fois le maximum de la demi-journée, plus petit", {{MaxHeuresJour, 4}, {MaxHeuresDemiJour, 1}}, hebdo,
         R::TropDureeCoursMM},
        {"maximum de la demi-journée seul", {{MaxHeuresDemiJour, 1}}, hebdo, R::TropDureeCoursMM},
        {"assouplissement des matières en vigueur",
         {{MaxHeuresJour, 2}},
         hebdo,
         R::Indeterminee,
         [&] {
             auto a = std::make_unique<TAssouplissementMatieres>(DiagMaximumHoraireMatiereJourneeAB, S::Toutes(),
                                                                 GenreDansEnsemble(GClasse));
             a->FixerActif(true);
             a->FixerParametre(0, 2);
             Assouplir().Ajouter(std::move(a));
         },
         [&] { ContextePlacement().Assouplissements->Actif = false; }},
        {"un jour à elle sans jour libre", {{MemeJournee, 0}}, hebdo, R::TropCoursMM},
        {"un jour à elle, le vendredi libre",
         {{MemeJournee, 0}},
         hebdo,
         R::Indeterminee,
         [&] { Modifier(placesMaths.back(), [](TCours& c) { c.Etat = EtatCours::NonPlace; }); },
         [&] { Modifier(placesMaths.back(), [](TCours& c) { c.Etat = EtatCours::Pose; }); }},
        // Mathematics fill the weeks A only: a weekly course fails at its first failing week, a
        // fortnight course only when every week fails.
        {"semaines A pleines, cours hebdomadaire",
         {{MaxHeuresJour, 2}},
         hebdo,
         R::TropDureeCoursMM,
         [&] {
             for (uint32_t c : placesMaths)
                 Modifier(c, [](TCours& t) { t.DomaineCours = SemainesA(); });
         }},
        {"semaines A pleines, cours de quinzaine", {{MaxHeuresJour, 2}}, quinzaine2, R::Indeterminee, {},
         [&] {
             for (uint32_t c : placesMaths)
                 Modifier(c, [](TCours& t) { t.DomaineCours = S::Toutes(); });
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        for (const Contrainte& k : c.Contraintes)
            ASSERT_TRUE(DefinirContrainteMatieresClasse(classe2, maths, maths, false, false, k.Valeur, k.Type));
        if (c.Preparer)
            c.Preparer();
        const Resultat r = Analyser(c.Cours, S::Toutes());
        EXPECT_EQ(int(r.Raison), int(c.Raison));
        EXPECT_EQ(r.Ok, c.Raison == R::Indeterminee);
        if (c.Defaire)
            c.Defaire();
    }
}

// A teacher's guaranteed free day and half-day are set aside on the emptiest candidates (ties to the
// earlier day and to the morning) before his free places are counted against the course. Wednesday to
// Friday are closed; the teacher is free on Monday at places 4-5 and on Tuesday at places 1 and 5: the
// free day goes to Monday (a tie with Tuesday), the half-day to Tuesday morning (a tie with its
// afternoon), which leaves one free place a week. Only with the teachers' counting bit do his
// unavailabilities make places busy; without it only courses do.
TEST_F(AnalyseEchecs, GuaranteedFreeRangesOfTheTeacher)
{
    TypeInfosBase& infos = InfosBase();
    for (uint32_t jour = 2; jour < Jours; ++jour)
        infos.MatinsFermes[jour] = infos.ApresMidisFermes[jour] = true;
    const uint32_t prof = Professeur("LIBRE");
    for (uint32_t jour = 0; jour < Jours; ++jour)
        for (uint32_t h = 0; h < ParJour; ++h) {
            const bool libre = (jour == 0 && (h == 4 || h == 5)) || (jour == 1 && (h == 1 || h == 5));
            if (!libre) {
                ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, S::Toutes(),
                                               jour * ParJour + h, jour * ParJour + h));
            }
        }
    ASSERT_TRUE(ModifierJoursLibresGarantisProfesseur(prof, 1));
    ASSERT_TRUE(ModifierDemiJoursLibresGarantisProfesseur(prof, 1));
    const uint32_t deux = Cours(2, {{GProf, prof}});
    const uint32_t un = Cours(1, {{GProf, prof}});
    struct Cas {
        std::string Nom;
        uint8_t Options;
        uint32_t Cours;
        uint8_t Raison;
        bool Assouplir = false;
    };
    const Cas cas[] = {
        // 2 x 2 places against 1 + 1.
        {"indisponibilités occupées, 2 places", ComptageOccupation::Professeurs, deux, R::PasDePlaceAvecPlagesLibres},
        {"indisponibilités occupées, 1 place", ComptageOccupation::Professeurs, un, R::Indeterminee},
        {"cours seuls occupés", 0, deux, R::Indeterminee},
        // A tolerance of one half-day: the two half-days left to reserve take Monday and Tuesday
        // mornings, leaving 3 places a week.
        {"assouplissement des plages garanties", ComptageOccupation::Professeurs, deux, R::Indeterminee, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        infos.OptionGeneral2 = c.Options;
        if (c.Assouplir) {
            auto a = std::make_unique<TAssouplissementPLG>(DiagPlageHoraireGarantie, S::Toutes(),
                                                           GenreDansEnsemble(GProf));
            a->FixerActif(true);
            a->FixerParametre(0, 1);
            Assouplir().Ajouter(std::move(a));
        }
        EXPECT_EQ(int(Analyser(c.Cours, S::Toutes()).Raison), int(c.Raison));
    }
}

} // namespace test_analyse_echecs
