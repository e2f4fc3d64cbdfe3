#include <gtest/gtest.h>

#include "model/courses/CrochetsOperationsCours.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "placement/model/Assouplissements.h"
#include "placement/moves/CoursComplices.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace test_gestion_violations_propriete {

using S = TypeDomaineHebdomadaire;

// What the two tables hold, without record numbers: each violation by its key, and each contribution by
// its violation's key, its course and its accomplice. Only the weeks the violation stands in are read: a
// week that left it keeps what its last contribution brought, which nothing reads.
struct Etat {
    std::map<std::string, std::string> Violations;
    std::multiset<std::string> Contributions;
};

std::string Octets(const void* p, size_t n)
{
    std::ostringstream s;
    s << std::hex;
    for (size_t i = 0; i < n; ++i)
        s << (int(static_cast<const uint8_t*>(p)[i]) >> 4) << (int(static_cast<const uint8_t*>(p)[i]) & 15);
    return s.str();
}

std::string Cle(const CleViolation& c)
{
    std::ostringstream s;
    s << "genre " << +c.Genre << " ressource " << c.Ressource << " jours " << +c.JourDebut << "-" << +c.JourFin
      << " plage " << +c.Plage << " diagnostic " << +c.Diagnostic << " matiere " << c.ContrainteMatiere;
    return s.str();
}

Etat Lire()
{
    Etat e;
    const uint32_t defaut = ViolationParDefaut();
    std::vector<uint32_t> numeros;
    ParcourirViolations(0, [&](uint32_t n) {
        if (n != defaut)
            numeros.push_back(n);
        return 0;
    });
    TViolation* hv = HandleViolations();
    TRelationViolationCours* hr = HandleRelationsViolationCours();
    for (uint32_t n : numeros) {
        if (!XiLireArticle(hv, n)) {
            ADD_FAILURE() << "violation " << n << " illisible";
            continue;
        }
        const TViolation v = *hv;
        const std::string cle = Cle(v.Cle);
        std::ostringstream s;
        s << "semaines " << std::hex << MotSemaines(v.DomaineViole) << std::dec << " DP " << v.DebutDP << "/"
          << v.NombrePlacesDP << " quantites";
        for (int32_t w = 1; w <= 52; ++w)
            if (v.DomaineViole.Contient(w))
                s << " " << w << ":" << Octets(&v.QuantiteHebdo[w - 1], 3) << "x" << v.NbComplicesHebdo[w - 1];
        EXPECT_TRUE(e.Violations.emplace(cle, s.str()).second) << "deux violations de la clé " << cle;
        std::vector<uint32_t> relations;
        ParcourirRelationsViolation(n, [&](uint32_t r) {
            relations.push_back(r);
            return 0;
        });
        for (uint32_t r : relations) {
            if (!XiLireArticle(hr, r))
                continue;
            std::ostringstream c;
            c << cle << " | cours " << hr->Cours << " complice " << hr->Reste.CompliceEsclave << " semaines "
              << std::hex << MotSemaines(hr->Reste.DomaineContribution & v.DomaineViole) << " contribution "
              << Octets(&hr->Reste.Contribution, sizeof hr->Reste.Contribution);
            e.Contributions.insert(c.str());
        }
    }
    return e;
}

template <class C>
std::string Difference(const C& a, const C& b)
{
    std::string r;
    for (const auto& x : a)
        if (std::find(b.begin(), b.end(), x) == b.end()) {
            if constexpr (requires { x.first; })
                r += "\n  " + x.first + " : " + x.second;
            else
                r += "\n  " + x;
        }
    return r;
}

// The placement school with hour maxima and guaranteed free half-days, the normal constraint set and
// the standard relaxations of those kinds switched on.
class ProprieteViolations : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().OptionsQuinzaine = 4 | 8; // strict maxima: more places break them
        auto prof = [](uint32_t numero, auto changer) {
            auto* p = cadre::Article<TProfesseur>(TableProfesseur);
            ASSERT_TRUE(XiLireArticle(p, numero));
            changer(*p);
            ASSERT_TRUE(XiModifier(p));
        };
        prof(prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 2; });
        prof(prof2, [](TProfesseur& p) {
            p.MaxHeuresParJour = 2;
            p.DemiJoursLibresGarantis = 4;
        });
        auto* k = cadre::Article<TClasse>(TableClasse);
        for (uint32_t classe : {classe1, classe2}) {
            ASSERT_TRUE(XiLireArticle(k, classe));
            k->MaxHeuresParJour = 2;
            ASSERT_TRUE(XiModifier(k));
        }

        // The constraint set, the standard relaxations and the violation manager as a base's opening
        // makes them; the day maxima of teachers and classes, the guaranteed free and the worked
        // half-days and the shortened days of teachers switched on.
        ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
        CreerAssouplissementsStandard(ContextePlacement(), dimensions);
        TJeuDAssouplissements& jeu = *ContextePlacement().Assouplissements;
        for (uint32_t i : {0u, 1u, 2u, 3u, 8u}) {
            jeu.Element(i)->FixerNombre(3);
            jeu.Element(i)->FixerActif(true);
        }
        jeu.Actif = true;
        ContextePlacement().CreerGestionViolations();
        ContextePlacement().GestionViolations->DefinirActif(true);
        ContextePlacement().Assouplissements->MaxContraintes = 0;
    }
    void TearDown() override
    {
        ContextePlacement().LibererGestionViolations();
        LibererAssouplissementsStandard(ContextePlacement());
        ContextePlacement().JeuNormal.reset();
        EcolePlacement::TearDown();
    }
};

TEST_F(ProprieteViolations, ADayMaximumBrokenByAPlacementIsRecorded)
{
    // The first teacher may work 2 places a day: c1 (places 2-3) and c9 (place 4) make 3 on Monday.
    const auto& placer = CrochetsDesOperationsCours().PlacerCours;
    ASSERT_TRUE(ChercherCours(c9));
    placer(c9, EtatCours::NonPlace, NONPLACE(), false, PeriodeCours::SemaineAB, S::Toutes());
    ASSERT_TRUE(ChercherCours(c1));
    placer(c1, EtatCours::Pose, 2, false, PeriodeCours::SemaineAB, S::Toutes());
    const std::string lundi = "genre 0 ressource " + std::to_string(prof1) + " jours 0-0 plage 4 diagnostic 4";
    auto contributions = [&] {
        uint32_t n = 0;
        for (const std::string& c : Lire().Contributions)
            n += c.starts_with(lundi);
        return n;
    };
    EXPECT_EQ(contributions(), 0u);
    ASSERT_TRUE(ChercherCours(c9));
    placer(c9, EtatCours::Pose, 4, false, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(contributions(), 2u);
    placer(c9, EtatCours::NonPlace, NONPLACE(), false, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(contributions(), 0u);
}

// A week whose places come back within the maximum leaves the violation, though two courses still share it.
TEST_F(ProprieteViolations, AWeekBackWithinTheMaximumLeavesTheViolation)
{
    const auto& placer = CrochetsDesOperationsCours().PlacerCours;
    const uint32_t x = Cours(1, {{GProf, prof1}}), y = Cours(1, {{GProf, prof1}}), z = Cours(1, {{GProf, prof1}});
    const std::string mercredi = "genre 0 ressource " + std::to_string(prof1) + " jours 2-2 plage 4 diagnostic 4";
    auto contributions = [&] {
        uint32_t n = 0;
        for (const std::string& c : Lire().Contributions)
            n += c.starts_with(mercredi);
        return n;
    };
    // Three places on Wednesday, where the teacher has none, for a maximum of 2.
    for (auto [k, place] : {std::pair{x, 16u}, {y, 18u}, {z, 20u}}) {
        ASSERT_TRUE(ChercherCours(k));
        placer(k, EtatCours::Pose, place, false, PeriodeCours::SemaineAB, S::Toutes());
    }
    EXPECT_EQ(contributions(), 3u);
    ASSERT_TRUE(ChercherCours(z));
    placer(z, EtatCours::NonPlace, NONPLACE(), false, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(contributions(), 0u);
    EXPECT_EQ(Lire().Violations.count(mercredi + " matiere 0"), 0u);
}

// The grid's accomplices of a place, per kind: the courses that share the violations the course would
// cause there. The course is put back and the base's violations stay as they were.
TEST_F(ProprieteViolations, TheAccomplicesOfAPlaceByKind)
{
    const Etat avant = Lire();
    ASSERT_TRUE(ChercherCours(c9));
    TComplicesParType parType;
    // On Monday, c9 (place 4) would make 3 places of the first teacher and of the first class with c1.
    const uint64_t filtre = uint64_t{1} << DiagMaximumHoraireRessourceJourneeAB | uint64_t{1} << DiagPlageHoraireGarantie;
    ASSERT_TRUE(TCoursComplices::CalculerParType(ContextePlacement(), c9, S::Toutes(), filtre, parType, PeriodeCours::SemaineAB, 4));
    ASSERT_TRUE(parType[DiagMaximumHoraireRessourceJourneeAB].has_value());
    EXPECT_EQ(*parType[DiagMaximumHoraireRessourceJourneeAB], std::vector<uint32_t>{c1});
    for (size_t k = 0; k < parType.size(); ++k)
        if (k != DiagMaximumHoraireRessourceJourneeAB) {
            EXPECT_FALSE(parType[k].has_value()) << k;
        }
    EXPECT_EQ(CoursCourant(), c9);
    EXPECT_EQ(TableCoursCourante()->Place, 30u);
    EXPECT_EQ(+TableCoursCourante()->Etat, +EtatCours::Pose);
    const Etat apres = Lire();
    EXPECT_EQ(apres.Violations, avant.Violations);
    EXPECT_EQ(apres.Contributions, avant.Contributions);
    // Thursday is free for the first teacher: nothing there.
    TComplicesParType vide;
    EXPECT_FALSE(TCoursComplices::CalculerParType(ContextePlacement(), c9, S::Toutes(), filtre, vide, PeriodeCours::SemaineAB, 26));
}

// A half-board maximum alone: the accomplices are the class's courses of the day at lunch time.
TEST_F(ProprieteViolations, TheAccomplicesOfAHalfBoardMaximum)
{
    // Lunch from place 3 to 8 of the day, three services: [3, 5), [4, 6) of at most one class, [6, 8).
    TypeMiJournee& mj = InfosBase().MiJournee;
    mj.AvecDemiPension = true;
    mj.AvecMaximaDP = true;
    mj.DebutMiJournee = 3;
    mj.DebutApresMidi = 8;
    const uint32_t bornes[3][2] = {{3, 5}, {4, 6}, {6, 8}};
    for (size_t i = 0; i < 3; ++i) {
        mj.ServicesDP[i].Debut = bornes[i][0];
        mj.ServicesDP[i].Fin = bornes[i][1];
        mj.ServicesDP[i].Actif = true;
    }
    mj.ServicesDP[1].MaximumClasses = 1;
    InfosBase().JoursDemiPension.fill(true);
    // On Tuesday (places 8 to 15) the second class keeps only the second service free; the first class
    // eats at the third service's time with k.
    const uint32_t y1 = Cours(1, {{GClasse, classe2}}), y2 = Cours(2, {{GClasse, classe2}});
    const uint32_t k = Cours(2, {{GClasse, classe1}}), x = Cours(1, {{GClasse, classe1}});
    Placer(y1, 11, S::Toutes());
    Placer(y2, 14, S::Toutes());
    Placer(k, 14, S::Toutes());
    RecalculerDemiPension(false);
    ConstruireJeuDeContraintesCours(ContextePlacement().JeuNormal, dimensions, false, ContextePlacement());
    ASSERT_TRUE(ChercherCours(x));
    TComplicesParType parType;
    const uint64_t filtre = uint64_t{1} << DiagDemiPensionPasDeService | uint64_t{1} << DiagDemiPensionMaximaDepasses;
    // x at 11 takes the first service from the first class, which keeps only the full second one.
    ASSERT_TRUE(TCoursComplices::CalculerParType(ContextePlacement(), x, S::Toutes(), filtre, parType, PeriodeCours::SemaineAB, 11));
    ASSERT_TRUE(parType[DiagDemiPensionMaximaDepasses].has_value());
    EXPECT_EQ(*parType[DiagDemiPensionMaximaDepasses], std::vector<uint32_t>{k});
    // At 12 it takes the first two services: none is left, which no move of another course answers.
    TComplicesParType aucun;
    TCoursComplices::CalculerParType(ContextePlacement(), x, S::Toutes(), filtre, aucun, PeriodeCours::SemaineAB, 12);
    EXPECT_FALSE(aucun[DiagDemiPensionMaximaDepasses].has_value());
}

// The upkeep seeks a placed course's violations with the constraints a relaxation covers only: at every
// place, after random placements, it finds what the evaluation by every constraint gathers there.
TEST_F(ProprieteViolations, ThePlacedCoursesViolationsAreThoseOfTheFullEvaluation)
{
    std::vector<uint32_t> cours = {c1, c2, c3, c4, c9, c11, quinzaine, coursA, coursB};
    for (uint32_t i = 0; i < 6; ++i)
        cours.push_back(Cours(1 + i % 2, {{GProf, i % 2 ? prof1 : prof2}, {GClasse, classe2}}));
    std::mt19937 alea(1021);
    auto tirer = [&](uint32_t n) { return uint32_t(alea() % n); };
    const auto& placer = CrochetsDesOperationsCours().PlacerCours;
    const uint32_t parJour = uint32_t(dimensions.NombrePlacesParJour);
    TValeursPlacesAssouplies* valeurs = ContextePlacement().ValeursAssouplies();
    ASSERT_NE(valeurs, nullptr);
    auto liste = [&](uint32_t place) {
        std::multiset<std::string> r;
        if (const auto* l = valeurs->ViolationsALaPlace(place))
            for (const auto& v : *l)
                if (v)
                    r.insert(Cle(v->Cle) + " semaines " + std::to_string(MotSemaines(v->Semaines)) + " DP " +
                             std::to_string(v->DebutDP) + "/" + std::to_string(v->NombrePlacesDP) + " plage " +
                             std::to_string(v->DebutPlage) + "/" + std::to_string(v->NombrePlaces));
        return r;
    };
    uint32_t trouvees = 0;
    for (uint32_t pas = 1; pas <= 120; ++pas) {
        const uint32_t k = cours[tirer(uint32_t(cours.size()))];
        ASSERT_TRUE(ChercherCours(k));
        const TCours* c = TableCoursCourante();
        uint8_t periode = c->Periode;
        if (periode == PeriodeCours::SemaineQ)
            periode = tirer(2) ? PeriodeCours::SemaineA : PeriodeCours::SemaineB;
        placer(k, EtatCours::Pose, tirer(5) * parJour + tirer(parJour - c->Duree + 1), false, periode, S::Toutes());
        if (pas % 10 != 0)
            continue;
        for (uint32_t x : cours) {
            ASSERT_TRUE(ChercherCours(x));
            const TCours t = *TableCoursCourante();
            if (t.Etat != EtatCours::Pose || t.Parente != ParenteCours::Simple)
                continue;
            ContextePlacement().JeuNormal->CalculerValeursALaPlace(x, t.DomaineCours, t.Place, false, {}, *valeurs);
            const auto toutes = liste(t.Place);
            ContextePlacement().JeuNormal->CalculerViolationsALaPlace(x, t.DomaineCours, t.Place, *valeurs);
            EXPECT_EQ(liste(t.Place), toutes) << "pas " << pas << ", cours " << x << " à la place " << t.Place;
            EXPECT_FALSE(valeurs->EstValide(x, t.DomaineCours, t.Place, {}));
            trouvees += uint32_t(toutes.size());
        }
    }
    EXPECT_GT(trouvees, 10u);
}

TEST_F(ProprieteViolations, RebuildingFindsWhatTheUpkeepKept)
{
    struct Ressources {
        uint32_t Duree;
        std::vector<RessourceCours> Liste;
    };
    // The simple courses that may be deleted or replaced, with what a replacement is made of.
    std::map<uint32_t, Ressources> simples = {
        {c1, {2, {{GProf, prof1}, {GClasse, classe1}, {GSalle, salle1}}}},
        {c2, {1, {{GProf, prof1}, {GClasse, classe2}}}},
        {c3, {2, {{GProf, prof2}, {GClasse, classe1}, {GGroupe, groupe}}}},
        {c4, {2, {{GProf, prof2}, {GPartie, partie1}, {GSalle, salleGroupe}}}},
        {c9, {1, {{GProf, prof1}, {GClasse, classe1}}}},
        {c11, {1, {{GProf, prof2}}}},
    };
    // More courses of the two teachers and the second class, so that days fill beyond the maxima.
    for (uint32_t i = 0; i < 6; ++i) {
        Ressources r{1 + i % 2, {{GProf, i % 2 ? prof1 : prof2}, {GClasse, classe2}}};
        const uint32_t k = Cours(r.Duree, {r.Liste[0], r.Liste[1]});
        simples[k] = r;
    }
    std::vector<uint32_t> autres = {quinzaine, coursA, coursB, pere, c10};

    std::mt19937 alea(102);
    auto tirer = [&](uint32_t n) { return uint32_t(alea() % n); };
    const auto& placer = CrochetsDesOperationsCours().PlacerCours;
    const uint32_t places = uint32_t(dimensions.NombrePlacesParSemaine);
    uint32_t plusGrandNombre = 0, contributionsVues = 0;

    for (uint32_t pas = 1; pas <= 400; ++pas) {
        std::vector<uint32_t> tous = autres;
        for (const auto& [k, r] : simples)
            tous.push_back(k);
        const uint32_t k = tous[tirer(uint32_t(tous.size()))];
        ASSERT_TRUE(ChercherCours(k));
        TCours* c = TableCoursCourante();
        const bool place = c->Etat == EtatCours::Pose;
        const uint32_t choix = tirer(10);
        if (choix < 7) {
            // Placed or moved inside a day, over the year or a part of it.
            const uint32_t parJour = uint32_t(dimensions.NombrePlacesParJour);
            const uint32_t debut = tirer(5) * parJour + tirer(parJour - c->Duree + 1);
            uint8_t periode = c->Periode;
            if (periode == PeriodeCours::SemaineQ)
                periode = tirer(2) ? PeriodeCours::SemaineA : PeriodeCours::SemaineB;
            const S semaines = tirer(3) == 0 ? S::DeA(int32_t(1 + tirer(20)), int32_t(30 + tirer(23))) : S::Toutes();
            placer(k, EtatCours::Pose, debut, false, periode, semaines);
        } else if (choix < 8 || !simples.contains(k)) {
            if (place)
                placer(k, EtatCours::NonPlace, places, false, c->Periode, S::Toutes());
        } else if (choix == 8 || !place) {
            // Deleted by a course editor: it leaves its violations first.
            RetirerCoursDesViolations(ContextePlacement().GestionViolations.get(), S::Toutes());
            ASSERT_TRUE(SupprimerCours(k));
            simples.erase(k);
        } else {
            // Replaced by a course of the same resources at its place, which takes over its relations.
            const TCours ancien = *c;
            const Ressources r = simples.at(k);
            uint32_t nouveau = 0;
            switch (r.Liste.size()) {
            case 1: nouveau = Cours(r.Duree, {r.Liste[0]}); break;
            case 2: nouveau = Cours(r.Duree, {r.Liste[0], r.Liste[1]}); break;
            default: nouveau = Cours(r.Duree, {r.Liste[0], r.Liste[1], r.Liste[2]}); break;
            }
            Placer(nouveau, ancien.Place, ancien.DomaineCours);
            ASSERT_TRUE(ChercherCours(nouveau));
            RemplacerCoursDansViolations(ContextePlacement().GestionViolations.get(), k, S::Toutes());
            ASSERT_TRUE(SupprimerCours(k));
            simples.erase(k);
            simples[nouveau] = r;
        }
        if (pas % 20 != 0)
            continue;
        const Etat suivi = Lire();
        plusGrandNombre = std::max(plusGrandNombre, uint32_t(suivi.Violations.size()));
        contributionsVues += uint32_t(suivi.Contributions.size());
        ContextePlacement().GestionViolations->Reconstruire(ContextePlacement().ValeursAssouplies());
        const Etat refait = Lire();
        ASSERT_EQ(suivi.Violations, refait.Violations)
            << "pas " << pas << "\nseulement suivies :" << Difference(suivi.Violations, refait.Violations)
            << "\nseulement refaites :" << Difference(refait.Violations, suivi.Violations);
        ASSERT_EQ(suivi.Contributions, refait.Contributions)
            << "pas " << pas << "\nseulement suivies :" << Difference(suivi.Contributions, refait.Contributions)
            << "\nseulement refaites :" << Difference(refait.Contributions, suivi.Contributions);
    }
    // The run went through violations, not only through empty tables.
    EXPECT_GE(plusGrandNombre, 2u);
    EXPECT_GT(contributionsVues, 20u);
}

} // namespace test_gestion_violations_propriete
