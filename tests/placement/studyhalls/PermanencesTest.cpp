#include <gtest/gtest.h>

#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/SemainesCours.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "model/records/WinAffRessource.h"
#include "placement/studyhalls/Permanences.h"
#include "support/EcolePlacement.h"

#include <cmath>
#include <functional>
#include <set>

using namespace vok::test;

namespace {

// Stands for the list windows, which the core's tests do not start: the selected and the checked resources.
class SelectionFactice : public TSelectionRessources {
public:
    std::vector<std::pair<uint8_t, uint32_t>> Selectionnees, Cochees;

    uint8_t GenreCourant() override { return GenreAffichage::Classes; }
    std::vector<uint32_t> Selection(uint8_t genreAffichage) override
    {
        std::vector<uint32_t> elements;
        if (genreAffichage == GenreAffichage::Classes)
            for (size_t i = 0; i < Selectionnees.size(); ++i)
                elements.push_back(uint32_t(i + 1));
        return elements;
    }
    bool LocaliserElement(uint8_t, uint32_t element, int32_t& ligne, uint8_t& genre, uint32_t& ressource,
                          uint8_t& drapeau) override
    {
        if (element == 0 || element > Selectionnees.size())
            return false;
        ligne = int32_t(element);
        genre = Selectionnees[element - 1].first;
        ressource = Selectionnees[element - 1].second;
        drapeau = 0;
        return true;
    }
    int32_t Choisir(const TDemandeSelection&) override { return 0; }
    bool SaisirEffectif(int32_t&) override { return false; }
    int32_t ConfirmerAvecCase(const std::string&, const std::string&, bool&) override { return 0; }
    void TrierSiColonneTriee(uint8_t, int32_t) override {}
    void Actualiser() override {}
    bool MontrerRessource(uint8_t, uint8_t, uint32_t, uint32_t&) override { return false; }
    void SelectionnerSeul(uint8_t, uint32_t) override {}
    void SelectionnerToutesLesLignes() override {}
    void AbandonnerSelectionsDesGrilles() override {}
    void AfficherMasqueCours() override {}
    void RestaurerSelectionCours() override {}
    bool EstRessourceCochee(uint8_t genre, uint32_t ressource) override
    {
        for (const auto& c : Cochees)
            if (c.first == genre && c.second == ressource)
                return true;
        return false;
    }
};

} // namespace

// The placement school grown with a class "5A" of 30 students in two partitions (g1 15 and g2 15;
// h1 10 and h2 20, h1 linked to g1), four students (two in g1, two in g2) of three board and two exit regimes, a lunch range
// at the fifth place of the day and Wednesday afternoon closed. Places of a day: 0 to 7, lunch at 4.
//   Monday    5A at 1-2 (a single block)
//   Tuesday   5A at 1, weeks B only at 3, at 5 (cancelled in week 11 by the tests' hook) and at 6
//   Wednesday 5A at 0 and 2
//   Thursday  g1, g2 and h1 together at 0 and 3
//   Friday    5A at 0 and 7; g1 and g2 at 1; g1 at 2; g1, g2, h1 and h2 each at 6
class Permanences : public EcolePlacement {
protected:
    static constexpr uint32_t Lundi = 0, Mardi = 8, Mercredi = 16, Jeudi = 24, Vendredi = 32;
    static constexpr int32_t SemaineA = 11, SemaineB = 12;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 5;
        infos.MatinsFermes.fill(false);
        infos.ApresMidisFermes.fill(false);
        infos.ApresMidisFermes[2] = true;

        prof = Professeur("PERM");
        cl = Classe("5A");
        Effectif(TableClasse, cl, 30);
        ASSERT_TRUE(CreerPartition("Groupes", cl, GenreGeneration::PourDedoublement));
        const uint32_t p1 = XiNumeroCourant(cadre::Handle(TablePartition));
        ASSERT_TRUE(CreerPartition("Langues", cl, GenreGeneration::PourDedoublement));
        const uint32_t p2 = XiNumeroCourant(cadre::Handle(TablePartition));
        g1 = Partie("5A g1", p1, 15);
        g2 = Partie("5A g2", p1, 15);
        h1 = Partie("5A h1", p2, 10);
        h2 = Partie("5A h2", p2, 20);
        // Parts of two partitions are linked when created; only g1 and h1 stay so.
        for (auto [a, b] : {std::pair{g1, h2}, std::pair{g2, h1}, std::pair{g2, h2}})
            ASSERT_TRUE(DelierPartiesDeClasse(a, b));
        ASSERT_TRUE(PartiesDeClasseLiees(g1, h1));

        auto cours = [&](std::initializer_list<RessourceCours> ressources, uint32_t place, const S& semaines) {
            const uint32_t c = Cours(1, ressources);
            Placer(c, place, semaines);
            return c;
        };
        const RessourceCours P{GProf, prof}, C{GClasse, cl};
        Placer(Cours(2, {P, C}), Lundi + 1, S::Toutes());
        cours({P, C}, Mardi + 1, S::Toutes());
        cours({P, C}, Mardi + 3, SemainesB());
        annule = cours({P, C}, Mardi + 5, S::Toutes());
        cours({P, C}, Mardi + 6, S::Toutes());
        cours({P, C}, Mercredi + 0, S::Toutes());
        cours({P, C}, Mercredi + 2, S::Toutes());
        for (uint32_t p : {Jeudi + 0, Jeudi + 3})
            cours({P, {GPartie, g1}, {GPartie, g2}, {GPartie, h1}}, p, S::Toutes());
        cours({P, C}, Vendredi + 0, S::Toutes());
        cours({P, C}, Vendredi + 7, S::Toutes());
        cours({P, {GPartie, g1}, {GPartie, g2}}, Vendredi + 1, S::Toutes());
        cours({P, {GPartie, g1}}, Vendredi + 2, S::Toutes());
        cours({P, {GPartie, g1}, {GPartie, g2}, {GPartie, h1}, {GPartie, h2}}, Vendredi + 6, S::Toutes());

        externe = Regime("Externe");
        demiPension = Regime("Demi-pensionnaire");
        interne = Regime("Interne");
        sortieLibre = RegimeSortie("LIB", "Sortie libre");
        accompagne = RegimeSortie("ACC", "Sortie accompagnée");
        ASSERT_TRUE(externe && demiPension && interne && sortieLibre && accompagne);
        e1 = Eleve("ALBERT", externe, sortieLibre, {g1});
        e2 = Eleve("BERNARD", demiPension, sortieLibre, {g1});
        e3 = Eleve("CHARLES", interne, accompagne, {g2});
        e4 = Eleve("DENIS", externe, accompagne, {g2});

        selection.Selectionnees = {{GClasse, cl}};
        installation.emplace(CrochetsDeAffRessource().Selection, &selection);
    }

    // The base's own regime of that label, or a new one.
    static uint32_t Regime(const std::string& libelle)
    {
        if (!ChercherRegimeParLibelle(libelle) && !CreerRegime(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableRegime));
    }
    static uint32_t RegimeSortie(const std::string& code, const std::string& description)
    {
        if (!ChercherRegimeSortieParCode(code) && !CreerRegimeSortie(code, description))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableRegimeSortie));
    }
    void Effectif(const cadre::Table& table, uint32_t numero, int32_t effectif)
    {
        void* h = cadre::Handle(table);
        ASSERT_TRUE(XiLireArticle(h, numero));
        if (&table == &TableClasse)
            cadre::Article<TClasse>(TableClasse)->Effectif = effectif;
        else
            cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Effectif = effectif;
        ASSERT_TRUE(XiModifier(h));
    }
    uint32_t Partie(const std::string& nom, uint32_t partition, int32_t effectif)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, cl, partition, false));
        const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        Effectif(TablePartieDeClasse, partie, effectif);
        return partie;
    }
    uint32_t Eleve(const std::string& nom, uint32_t regime, uint32_t sortie, std::initializer_list<uint32_t> parties)
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        auto* e = cadre::Article<TEleve>(TableEleve);
        e->Regime = regime;
        e->RegimeSortie = sortie;
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
        EXPECT_TRUE(CreerRelationRessourceEleve(cl, eleve, GClasse));
        for (uint32_t partie : parties)
            EXPECT_TRUE(CreerRelationRessourceEleve(partie, eleve, GPartie));
        return eleve;
    }

    std::unique_ptr<TPermanence> Calcul(bool parSemaine, int32_t semaine, bool eleves, uint8_t motifs = 4,
                                        uint8_t options = 0)
    {
        auto p = CreerPermanence(parSemaine, parSemaine ? S::DeA(semaine, semaine) : S::Vide(), eleves);
        p->FixerMotifs(motifs);
        p->FixerOptionsPlages(options);
        p->FixerChoixClasses(1);
        p->FixerRegimes({externe, demiPension, interne});
        return p;
    }
    // The places holding a range, a merged range at its first place only.
    static std::set<uint32_t> Places(const TPermanence& p)
    {
        std::set<uint32_t> places;
        for (uint32_t place = 0; place < 40; ++place)
            if (TPlagePermanence* r = p.PlageALaPlace(place); r && r->Place() == place)
                places.insert(place);
        return places;
    }
    static std::set<uint32_t> PlacesAvec(const TPermanence& p, uint8_t genre, uint32_t ressource)
    {
        std::set<uint32_t> places;
        for (uint32_t place = 0; place < 40; ++place)
            if (TPlagePermanence* r = p.PlageALaPlace(place); r && r->Contient(genre, ressource))
                places.insert(place);
        return places;
    }
    static std::vector<uint32_t> ElevesDe(TPlagePermanence* r)
    {
        std::vector<uint32_t> eleves;
        int32_t i = -1;
        uint32_t e = 0;
        while (r && r->EleveSuivant(i, e))
            eleves.push_back(e);
        return eleves;
    }

    SelectionFactice selection;
    std::optional<TInstallationCrochet<TSelectionRessources*>> installation;
    uint32_t prof = 0, cl = 0, g1 = 0, g2 = 0, h1 = 0, h2 = 0, annule = 0;
    uint32_t externe = 0, demiPension = 0, interne = 0, sortieLibre = 0, accompagne = 0;
    uint32_t e1 = 0, e2 = 0, e3 = 0, e4 = 0;
};

TEST_F(Permanences, TheFactoryGivesTheFourVariantsOnTheActiveWeeksWhenTheSetIsEmpty)
{
    auto classeSemaine = CreerPermanence(true, S::Vide(), false);
    EXPECT_NE(dynamic_cast<TPermanenceClasseSemaine*>(classeSemaine.get()), nullptr);
    EXPECT_EQ(classeSemaine->Semaine(), 1);
    EXPECT_EQ(classeSemaine->Domaine(), S::DeA(1, 1));
    EXPECT_EQ(classeSemaine->ChoixClasses(), 2);
    EXPECT_EQ(classeSemaine->Evaluation(), nullptr);
    auto eleveSemaine = CreerPermanence(true, S::DeA(7, 9), true);
    EXPECT_NE(dynamic_cast<TPermanenceEleveSemaine*>(eleveSemaine.get()), nullptr);
    EXPECT_EQ(eleveSemaine->Domaine(), S::DeA(7, 7));
    EXPECT_EQ(eleveSemaine->ChoixClasses(), 0);
    EXPECT_EQ(eleveSemaine->Entite(), EntitePermanence::Eleves);
    auto classeDomaine = CreerPermanence(false, S::Vide(), false);
    EXPECT_NE(dynamic_cast<TPermanenceClasseDomaine*>(classeDomaine.get()), nullptr);
    EXPECT_EQ(classeDomaine->Domaine(), InfosBase().SemainesAnnee);
    EXPECT_NE(classeDomaine->Evaluation(), nullptr);
    auto eleveDomaine = CreerPermanence(false, S::DeA(3, 4), true);
    EXPECT_NE(dynamic_cast<TPermanenceEleveDomaine*>(eleveDomaine.get()), nullptr);
    EXPECT_EQ(eleveDomaine->Domaine(), S::DeA(3, 4));
    EXPECT_EQ(eleveDomaine->Semaine(), 3);
    eleveDomaine->FixerSemaine(20);
    EXPECT_EQ(eleveDomaine->Domaine(), S::DeA(3, 4) | S::DeA(20, 20));
    classeSemaine->FixerSemaine(20);
    EXPECT_EQ(classeSemaine->Domaine(), S::DeA(20, 20));
}

TEST_F(Permanences, NothingIsComputedWithoutReasonOrOutsideTheYear)
{
    struct Cas {
        bool parSemaine, eleves;
        int32_t semaine;
        uint8_t motifs;
    };
    for (const Cas& c : {Cas{true, false, SemaineA, 0}, Cas{false, false, SemaineA, 0}, Cas{true, true, SemaineA, 0},
                         Cas{false, true, SemaineA, 0}, Cas{true, false, 56, 7}, Cas{true, true, 56, 7},
                         Cas{true, false, 53, 7}, Cas{true, true, 0, 7}}) {
        SCOPED_TRACE(testing::Message() << c.parSemaine << c.eleves << " " << c.semaine << " " << int(c.motifs));
        auto p = Calcul(c.parSemaine, c.semaine, c.eleves, c.motifs);
        if (c.parSemaine)
            p->FixerSemaine(c.semaine);
        EXPECT_FALSE(p->Calculer());
        EXPECT_TRUE(Places(*p).empty());
        const TStatistiquesPermanence s = p->Statistiques();
        EXPECT_EQ(s.Moyenne, 0);
        EXPECT_EQ(s.EcartType, 0);
        EXPECT_EQ(s.Maximum, 0u);
        EXPECT_EQ(s.NombreAuMaximum, 0u);
        EXPECT_EQ(s.Minimum, 0xFFFFFFFFu);
    }
}

TEST_F(Permanences, ClassWeekRangesFollowTheOptionsAndMergeWithinADay)
{
    struct Cas {
        const char* nom;
        int32_t semaine;
        uint8_t motifs, options;
        std::set<uint32_t> places; // 5A in study hall (first place of each range)
        std::vector<std::pair<uint32_t, uint32_t>> durees;
    };
    const std::vector<Cas> cas{
        {"semaine A", SemaineA, 4, 0, {Mardi + 2, Mercredi + 1, Vendredi + 3, Vendredi + 5, Vendredi + 6},
         {{Mardi + 2, 2}, {Vendredi + 3, 1}}},
        {"semaine B", SemaineB, 4, 0, {Mardi + 2, Mercredi + 1, Vendredi + 3, Vendredi + 5, Vendredi + 6},
         {{Mardi + 2, 1}}},
        {"plage de midi", SemaineA, 4, 4,
         {Mardi + 2, Mercredi + 1, Vendredi + 3, Vendredi + 6},
         {{Mardi + 2, 3}, {Vendredi + 3, 3}}},
        {"cours annulé", SemaineA, 5, 0,
         {Mardi + 2, Mardi + 5, Mercredi + 1, Vendredi + 3, Vendredi + 5, Vendredi + 6}, {{Mardi + 5, 1}}},
        {"débuts et fins", SemaineA, 4, 1,
         {Lundi + 0, Lundi + 3, Lundi + 5, Mardi + 0, Mardi + 2, Mardi + 7, Mercredi + 1, Mercredi + 3,
          Vendredi + 3, Vendredi + 5, Vendredi + 6},
         {{Lundi + 5, 3}, {Mardi + 0, 1}, {Mercredi + 1, 1}, {Mercredi + 3, 1}}},
    };
    TInstallationCrochet annulation(CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines,
                                    [this](uint32_t cours, const S& semaines) {
                                        return cours == annule && semaines.Contient(SemaineA);
                                    });
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto p = Calcul(true, c.semaine, false, c.motifs, c.options);
        ASSERT_TRUE(p->Calculer());
        std::set<uint32_t> premieres;
        for (uint32_t place : PlacesAvec(*p, GClasse, cl))
            premieres.insert(p->PlageALaPlace(place)->Place());
        EXPECT_EQ(premieres, c.places);
        for (const auto& [place, duree] : c.durees) {
            TPlagePermanence* r = p->PlageALaPlace(place);
            ASSERT_NE(r, nullptr) << place;
            EXPECT_EQ(r->Place(), place);
            EXPECT_EQ(r->Duree(), duree) << place;
            for (uint32_t q = place; q < place + duree; ++q)
                EXPECT_EQ(p->PlageALaPlace(q), r);
        }
        // A closed afternoon never holds a range, and a day's last place never merges with the next day.
        for (uint32_t q = Mercredi + 5; q < Jeudi; ++q)
            EXPECT_EQ(p->PlageALaPlace(q), nullptr);
        if (TPlagePermanence* lundi = p->PlageALaPlace(Lundi + 7)) {
            EXPECT_NE(lundi, p->PlageALaPlace(Mardi));
        }
    }
}

TEST_F(Permanences, AHolidayOfTheWeekAndAnEmptyDayHoldNoRange)
{
    ASSERT_TRUE(CreerJourFerie(InfosBase().DateDebutAnnee + 7 * (SemaineA - 1) + 1,
                               InfosBase().DateDebutAnnee + 7 * (SemaineA - 1) + 1));
    for (bool eleves : {false, true}) {
        auto p = Calcul(true, SemaineA, eleves, 7, 1);
        ASSERT_TRUE(p->Calculer());
        for (uint32_t q = Mardi; q < Mercredi; ++q)
            EXPECT_EQ(p->PlageALaPlace(q), nullptr) << q;
        EXPECT_NE(p->PlageALaPlace(Mercredi + 1), nullptr);
    }
    // The fixture's second class has courses on Tuesday and Thursday only.
    selection.Selectionnees = {{GClasse, classe2}};
    auto p = Calcul(true, SemaineB, false, 7, 1);
    ASSERT_TRUE(p->Calculer());
    const std::set<uint32_t> places = PlacesAvec(*p, GClasse, classe2);
    EXPECT_FALSE(places.empty());
    for (uint32_t q : places)
        EXPECT_TRUE((q >= Mardi && q < Mercredi) || (q >= Jeudi && q < Vendredi)) << q;
}

TEST_F(Permanences, PartsDecideWhetherTheClassWaits)
{
    struct Cas {
        uint32_t place;
        bool plage;
        std::set<uint32_t> parties;
        bool classe;
        const char* eleves;
    };
    auto verifier = [&](const std::vector<Cas>& cas) {
        auto p = Calcul(true, SemaineA, false);
        p->FixerEntite(EntitePermanence::ElevesDesClasses);
        ASSERT_TRUE(p->Calculer());
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.place);
            TPlagePermanence* r = p->PlageALaPlace(c.place);
            ASSERT_EQ(r != nullptr, c.plage);
            if (!r)
                continue;
            std::set<uint32_t> parties;
            for (uint32_t partie : {g1, g2, h1, h2})
                if (r->Contient(GPartie, partie))
                    parties.insert(partie);
            EXPECT_EQ(parties, c.parties);
            EXPECT_EQ(r->Contient(GClasse, cl), c.classe);
            EXPECT_EQ(r->TexteNombreEleves(), c.eleves);
            EXPECT_EQ(r->Valeur(), uint32_t(std::stoul(c.eleves)));
        }
    };
    verifier({
        {Vendredi + 1, false, {}, false, ""},                  // g1 and g2 make up the class
        {Vendredi + 2, true, {g2, h1, h2}, false, "15?"},      // h1 is linked to g1, in course
        {Vendredi + 3, true, {}, true, "30"},
        {Vendredi + 6, true, {}, true, "0"},                   // every part in course, not the whole class
        {Jeudi + 1, true, {g1, g2, h1}, false, "30"},          // 40 in the parts, capped at the class
    });
    // The four parts make up a class of 60, unless one of them counts no student.
    Effectif(TableClasse, cl, 60);
    verifier({{Vendredi + 6, false, {}, false, ""}});
    Effectif(TablePartieDeClasse, h2, 0);
    verifier({{Vendredi + 6, true, {}, true, "20"}});
}

TEST_F(Permanences, RangesWithOtherPartsInCourseStayApart)
{
    auto p = Calcul(true, SemaineA, false);
    ASSERT_TRUE(p->Calculer());
    TPlagePermanence* avant = p->PlageALaPlace(Vendredi + 5);
    TPlagePermanence* apres = p->PlageALaPlace(Vendredi + 6);
    ASSERT_NE(avant, nullptr);
    ASSERT_NE(apres, nullptr);
    EXPECT_NE(avant, apres);
    EXPECT_EQ(avant->Duree(), 1u);
    EXPECT_FALSE(avant->MemeContenu(*apres));
}

TEST_F(Permanences, DomainRangesReadBothWeeksAndGiveStatistics)
{
    auto p = Calcul(false, 0, false);
    ASSERT_TRUE(p->Calculer());
    // Tuesday's third place: free in weeks A, taken in weeks B; the class waits there (row A).
    EXPECT_TRUE(PlacesAvec(*p, GClasse, cl).count(Mardi + 3));
    // The lunch place is kept, as no study hall.
    ASSERT_NE(p->PlageALaPlace(Mardi + 4), nullptr);
    EXPECT_FALSE(p->PlageALaPlace(Mardi + 4)->EstPermanence());
    EXPECT_EQ(p->PlageALaPlace(Mercredi + 6), nullptr);
    const std::set<uint32_t> attendues{Mardi + 2, Mardi + 3, Mercredi + 1, Vendredi + 2, Vendredi + 3, Vendredi + 5,
                                       Vendredi + 6, Jeudi + 1, Jeudi + 2};
    std::set<uint32_t> avecValeur;
    for (uint32_t q = 0; q < 40; ++q)
        if (TPlagePermanence* r = p->PlageALaPlace(q); r && r->EstPermanence() && r->Valeur() > 0)
            avecValeur.insert(q);
    EXPECT_EQ(avecValeur, attendues);
    // Ranges of value 0 count where a resource has a course: Monday 1-2, Tuesday 1, 5, 6, Wednesday 0
    // and 2, Thursday 0 and 3, Friday 0, 1 and 7.
    const double n = 9 + 12;
    TStatistiquesPermanence s = p->Statistiques();
    EXPECT_EQ(s.Maximum, 1u);
    EXPECT_EQ(s.NombreAuMaximum, 9u);
    EXPECT_EQ(s.Minimum, 0u);
    EXPECT_DOUBLE_EQ(s.Moyenne, 9 / n);
    EXPECT_DOUBLE_EQ(s.EcartType, std::sqrt(9 / n - (9 / n) * (9 / n)));
    // Another entity recounts the statistics at once, without a new computation.
    p->FixerEntite(EntitePermanence::ElevesDesClasses);
    EXPECT_EQ(dynamic_cast<TPermanenceClasseDomaine&>(*p).Maximum(), 30u);
}

TEST_F(Permanences, StudentsWaitOnlyWithoutACourseThroughAnyOfTheirResources)
{
    struct Cas {
        const char* nom;
        bool parSemaine;
        std::vector<uint32_t> regimes;
        uint32_t place;
        std::vector<uint32_t> eleves;
        bool plage;
    };
    for (const Cas& c : std::vector<Cas>{
             {"semaine, classe libre", true, {}, Mardi + 2, {e1, e2, e3, e4}, true},
             {"semaine, g1 en cours", true, {}, Vendredi + 2, {e3, e4}, true},
             {"semaine, externes", true, {1}, Vendredi + 2, {e4}, true},
             {"semaine, tous en cours", true, {}, Vendredi + 1, {}, false},
             {"semaine, midi", true, {}, Mardi + 4, {}, false},
             {"domaine, deux semaines libres", false, {}, Mardi + 2, {e1, e2, e3, e4}, true},
             {"domaine, semaine B prise", false, {}, Mardi + 3, {}, true},
             {"domaine, midi", false, {}, Mardi + 4, {}, true},
         }) {
        SCOPED_TRACE(c.nom);
        auto p = Calcul(c.parSemaine, SemaineA, true);
        if (!c.regimes.empty())
            p->FixerRegimes({externe, 999});
        ASSERT_TRUE(p->Calculer());
        TPlagePermanence* r = p->PlageALaPlace(c.place);
        ASSERT_EQ(r != nullptr, c.plage);
        std::vector<uint32_t> attendus = c.eleves;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(ElevesDe(r), attendus);
        if (r) {
            EXPECT_EQ(r->Valeur(), attendus.size());
        }
    }
    auto p = Calcul(true, SemaineA, true);
    p->FixerRegimes({externe, 999});
    std::vector<uint32_t> regimes;
    EXPECT_TRUE(p->Regimes(regimes));
    EXPECT_EQ(regimes, std::vector<uint32_t>{externe});
}

TEST_F(Permanences, TheClassChoiceReadsTheShellsSelection)
{
    selection.Selectionnees = {{GPartie, g2}};
    auto p = Calcul(true, SemaineA, false);
    ASSERT_TRUE(p->Calculer());
    int32_t i = -1;
    uint8_t genre = 0;
    uint32_t ressource = 0;
    std::vector<std::pair<uint8_t, uint32_t>> retenues;
    while (p->RessourceSuivante(i, genre, ressource))
        retenues.emplace_back(genre, ressource);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(retenues, (std::vector<std::pair<uint8_t, uint32_t>>{{GClasse, cl}, {GPartie, g2}}));

    p->FixerChoixClasses(2);
    ASSERT_TRUE(p->Calculer());
    EXPECT_TRUE(Places(*p).empty());
    selection.Cochees = {{GClasse, cl}};
    ASSERT_TRUE(p->Calculer());
    EXPECT_FALSE(Places(*p).empty());
    installation.reset();
    ASSERT_TRUE(p->Calculer());
    EXPECT_TRUE(Places(*p).empty());
}

TEST_F(Permanences, RangeComparisonAndEvaluation)
{
    auto p = Calcul(true, SemaineA, false);
    ASSERT_TRUE(p->Calculer());
    TPlagePermanence* mardi = p->PlageALaPlace(Mardi + 2);
    TPlagePermanence* mercredi = p->PlageALaPlace(Mercredi + 1);
    TPlagePermanence* vendredi = p->PlageALaPlace(Vendredi + 2); // 1 class, as the others
    ASSERT_TRUE(mardi && mercredi && vendredi);
    EXPECT_LT(mardi->Comparer(*mercredi, 0), 0);
    EXPECT_GT(mardi->Comparer(*mercredi, 1), 0);
    p->FixerEntite(EntitePermanence::ElevesDesClasses);
    EXPECT_LT(mardi->Comparer(*vendredi, 0), 0); // 30 students before 15
    auto liste = p->ListePlages();
    liste->Ajouter(nullptr);
    liste->Trier();
    EXPECT_EQ(liste->PlageDeRang(liste->Nombre() - 1), nullptr);
    EXPECT_EQ(liste->PlageDeRang(0)->Valeur(), 30u);

    struct Eval : IEvaluationPermanence {
        uint32_t max, nombre;
        double moyenne, ecart;
        Eval(uint32_t m, uint32_t n, double mo, double e) : max(m), nombre(n), moyenne(mo), ecart(e) {}
        double Moyenne() const override { return moyenne; }
        double EcartType() const override { return ecart; }
        uint32_t Minimum() const override { return 0; }
        uint32_t Maximum() const override { return max; }
        uint32_t NombreAuMaximum() const override { return nombre; }
    };
    struct Cas {
        Eval a, b;
        bool meilleure;
    };
    for (const Cas& c : {Cas{{2, 9, 9, 9}, {3, 1, 0, 0}, true}, Cas{{3, 1, 0, 0}, {2, 9, 9, 9}, false},
                         Cas{{3, 1, 9, 9}, {3, 2, 0, 0}, true}, Cas{{3, 2, 0, 0}, {3, 1, 9, 9}, false},
                         Cas{{3, 2, 1, 1}, {3, 2, 1, 1.5}, true}, Cas{{3, 2, 1, 1}, {3, 2, 1.5, 0.5}, false}})
        EXPECT_EQ(c.a.EstMeilleureQue(c.b), c.meilleure);
}

TEST_F(Permanences, TextsOfRangesAndStudentLists)
{
    AllouerHoraires();
    const char* debuts[] = {"08h00", "08h30", "09h00", "09h30", "10h00", "10h30", "11h00", "11h30"};
    const char* fins[] = {"08h30", "09h00", "09h30", "10h00", "10h30", "11h00", "11h30", "12h00"};
    for (int i = 0; i < 8; ++i) {
        FixerTexteHoraire(GenreHoraireDebut, i, debuts[i]);
        FixerTexteHoraire(GenreHoraireFin, i, fins[i]);
    }
    auto classes = Calcul(true, SemaineA, false);
    ASSERT_TRUE(classes->Calculer());
    EXPECT_EQ(classes->PlageALaPlace(Mardi + 2)->Libelle(), "Mardi 13/11/2029 09h00 - 10h00");
    auto domaine = Calcul(false, 0, false);
    ASSERT_TRUE(domaine->Calculer());
    EXPECT_EQ(domaine->PlageALaPlace(Mardi + 2)->Libelle(), "Mardi 09h00 - 09h30");

    auto eleves = Calcul(true, SemaineA, true);
    ASSERT_TRUE(eleves->Calculer());
    TInfosElevesPermanence infos;
    infos.RemplirLignes(eleves->PlageALaPlace(Vendredi + 2), {accompagne});
    ASSERT_EQ(infos.NombreLignes(), 3);
    EXPECT_TRUE(infos.EstLigneClasse(1));
    EXPECT_EQ(infos.NomClasseLigne(1), "5A");
    EXPECT_EQ(infos.NomEleveLigne(2), NomEleve(e3));
    EXPECT_EQ(infos.NomEleveLigne(3), NomEleve(e4));
    EXPECT_EQ(infos.RegimeLigne(2), LibelleLongRegime(interne));
    EXPECT_EQ(infos.RegimeSortieLigne(3), LibelleRegimeSortie(accompagne));
    EXPECT_EQ(infos.NombreElevesClasse(1), 2);
    EXPECT_EQ(infos.TexteElevesConcernes(1), TraduireCleFormat("WinPermanenceEleveNConcerne", {2}));
    EXPECT_NE(infos.TexteElevesConcernes(1), "");
    infos.RemplirLignes(eleves->PlageALaPlace(Vendredi + 2), {sortieLibre});
    ASSERT_EQ(infos.NombreLignes(), 1);
    EXPECT_EQ(infos.TexteElevesConcernes(1), TraduireCle("WinPermanenceEleveAucunConcerne"));
    infos.RemplirLignes(eleves->PlageALaPlace(Vendredi + 2), {});
    EXPECT_EQ(infos.NombreLignesEleves(), 0);
    EXPECT_TRUE(infos.EstLigneClasse(1));
}

// The minimiser brings its year's computation up to date after every tentative move: after each move
// below it must give, range by range and figure by figure, what a full computation gives. A class, a
// part, a group holding the class and a part, weeks A only, a course taken off, a course of another class
// or of another class's part: a resource left out of the update, a class whose ranges are not examined
// again, or a day whose spans are not made again (a part's class moved on another day), leaves a range or a
// figure behind. With only 5A chosen, the other classes' courses count for nothing. A class is examined
// again at a changed place only on the days on which the class, its parts or the parts linked to them
// changed: 6A1, linked to h2 and working on Monday morning, is uncertain on Monday afternoon while h2's span
// reaches there, so when a 5A course moves later on Monday, h2's span alone (its own courses unchanged)
// changes 6A's range at a place of that day.
TEST_F(Permanences, AYearComputationBroughtUpToDateMatchesAFullOne)
{
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, cl, GClasse));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, h2, GPartie));
    ASSERT_TRUE(LierPartiesDeClasse(h2, partie1, false));
    Placer(Cours(1, {{GProf, prof2}, {GPartie, partie1}}), Lundi + 0, S::Toutes());
    const uint32_t latin = Cours(1, {{GProf, prof2}, {GGroupe, groupe}});
    Placer(latin, Lundi + 5, S::Toutes());
    const uint32_t partie = Cours(1, {{GProf, prof2}, {GPartie, g2}});
    Placer(partie, Jeudi + 6, S::Toutes());
    // A class split in two: the sons' places follow their father's, whose record alone changes.
    const uint32_t dedouble = Cours(1, {{GClasse, cl}});
    for (const uint32_t fils : {Cours(1, {{GProf, prof}, {GPartie, g1}}), Cours(1, {{GProf, prof2}, {GPartie, h2}})}) {
        Placer(fils, 0, S::Toutes());
        Famille(dedouble, fils, 0);
    }
    Placer(dedouble, Lundi + 3, S::Toutes());
    const auto retirer = [](uint32_t cours) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Etat = EtatCours::NonPlace;
        ASSERT_TRUE(XiModifier(t));
    };
    const std::vector<std::pair<std::string, std::function<void()>>> deplacements = {
        {"rien", [] {}},
        {"classe", [&] { Placer(annule, Lundi + 6, S::Toutes()); }},
        {"partie", [&] { Placer(partie, Jeudi + 1, S::Toutes()); }},
        {"groupe", [&] { Placer(latin, Mardi + 7, S::Toutes()); }},
        {"semaines A", [&] { Placer(partie, Vendredi + 4, SemainesA()); }},
        {"père", [&] { Placer(dedouble, Jeudi + 5, S::Toutes()); }},
        {"classe et sa partie", [&] {
             Placer(annule, Lundi + 7, S::Toutes());
             Placer(partie, Jeudi + 2, S::Toutes());
         }},
        {"retiré", [&] { retirer(annule); }},
        {"groupe retiré", [&] { retirer(latin); }},
        {"remis", [&] { Placer(annule, Mardi + 5, S::Toutes()); }},
        {"autre classe", [&] { Placer(c2, Jeudi + 6, S::Toutes()); }},
        {"partie d'une autre classe", [&] { Placer(c4, Lundi + 5, S::Toutes()); }},
        {"autre classe, semaines B", [&] { Placer(c2, Vendredi + 4, SemainesB()); }},
        {"partie d'une autre classe retirée", [&] { retirer(c4); }},
    };
    // Each setting starts from the courses as they stand here.
    std::vector<TCours> depart;
    for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        depart.push_back(*t);
    }
    const auto remettre = [&depart] {
        TCours* t = TableCoursCourante();
        for (uint32_t cours = 1; cours <= depart.size(); ++cours) {
            ASSERT_TRUE(XiLireArticle(t, cours));
            t->Etat = depart[cours - 1].Etat;
            t->Place = depart[cours - 1].Place;
            t->DomaineCours = depart[cours - 1].DomaineCours;
            ASSERT_TRUE(XiModifier(t));
        }
    };
    const std::vector<std::pair<uint8_t, uint32_t>> ressources = {
        {GClasse, cl},      {GPartie, g1},      {GPartie, g2},      {GPartie, h1},     {GPartie, h2},
        {GClasse, classe1}, {GClasse, classe2}, {GPartie, partie1}, {GPartie, partie2}};
    // All a range holds: its flags, its value, its resources in order and which are uncertain, the parts
    // in course and each class's head count in study hall.
    const auto contenu = [&](TPlagePermanence* r) {
        std::vector<int64_t> c = {r->Place(), r->Duree(), r->Valeur(), r->NombreEleves(), r->EstPermanence(),
                                  r->EstConcernee(), r->NombreRessources(), r->NombreIncertaines()};
        uint8_t genre = 0;
        uint32_t ressource = 0;
        for (int32_t rang = 0; r->RessourceDeRang(rang, genre, ressource); ++rang)
            c.insert(c.end(), {genre, ressource, r->EstIncertaine(ressource)});
        if (const auto* classes = dynamic_cast<TPlagePermanenceClasse*>(r))
            for (const auto& [classe, enCours] : classes->PartiesEnCours())
                c.insert(c.end(), {classe, enCours});
        for (uint32_t classe : {cl, classe1, classe2}) {
            bool partiel = false;
            c.insert(c.end(), {r->EffectifClasse(classe, partiel), partiel});
        }
        const std::vector<uint32_t> eleves = ElevesDe(r);
        c.insert(c.end(), eleves.begin(), eleves.end());
        return c;
    };
    for (const bool eleves : {false, true})
        for (const uint8_t options : {uint8_t(0), OptionPlagePermanence::DebutsEtFins})
            for (const uint8_t choix : {uint8_t(0), uint8_t(1)}) {
                remettre();
                auto suivi = Calcul(false, 0, eleves, 4, options);
                suivi->FixerChoixClasses(choix);
                ASSERT_TRUE(suivi->ActualiserApresDeplacements()); // never made: made in full
                for (const auto& [nom, deplacer] : deplacements) {
                    SCOPED_TRACE(nom + (eleves ? " élèves" : " classes") + " options " + std::to_string(options) +
                                 " choix " + std::to_string(choix));
                    deplacer();
                    ASSERT_TRUE(suivi->ActualiserApresDeplacements());
                    auto complet = Calcul(false, 0, eleves, 4, options);
                    complet->FixerChoixClasses(choix);
                    ASSERT_TRUE(complet->Calculer());
                    const TStatistiquesPermanence a = suivi->Statistiques(), b = complet->Statistiques();
                    EXPECT_EQ(a.Maximum, b.Maximum);
                    EXPECT_EQ(a.NombreAuMaximum, b.NombreAuMaximum);
                    EXPECT_EQ(a.Minimum, b.Minimum);
                    // Exactly: the judging compares mean plus deviation strictly.
                    EXPECT_EQ(a.Moyenne, b.Moyenne);
                    EXPECT_EQ(a.EcartType, b.EcartType);
                    // What it keeps of each resource read: its occupancy, its days with a course and spans.
                    const auto* lu = dynamic_cast<const TPermanenceCommun*>(suivi.get());
                    const auto* relu = dynamic_cast<const TPermanenceCommun*>(complet.get());
                    ASSERT_TRUE(lu && relu);
                    for (const auto& [genre, ressource] : ressources) {
                        const TInfosRessource* x = lu->InfosLues(genre, ressource);
                        const TInfosRessource* y = relu->InfosLues(genre, ressource);
                        if (!x || !y)
                            continue;
                        SCOPED_TRACE("ressource " + std::to_string(genre) + " " + std::to_string(ressource));
                        EXPECT_EQ(x->Reelle, y->Reelle);
                        EXPECT_EQ(x->JoursAvecCours, y->JoursAvecCours);
                        EXPECT_EQ(x->JoursCoursPropres, y->JoursCoursPropres);
                        for (uint32_t jour = 0; jour < 7; ++jour)
                            EXPECT_TRUE(x->Amplitudes[jour].Debut == y->Amplitudes[jour].Debut &&
                                        x->Amplitudes[jour].Fin == y->Amplitudes[jour].Fin &&
                                        x->AmplitudesPropres[jour].Debut == y->AmplitudesPropres[jour].Debut &&
                                        x->AmplitudesPropres[jour].Fin == y->AmplitudesPropres[jour].Fin)
                                << "jour " << jour;
                    }
                    for (uint32_t place = 0; place < 40; ++place) {
                        TPlagePermanence* r = suivi->PlageALaPlace(place);
                        TPlagePermanence* q = complet->PlageALaPlace(place);
                        ASSERT_EQ(r == nullptr, q == nullptr) << "place " << place;
                        if (!r)
                            continue;
                        EXPECT_EQ(contenu(r), contenu(q)) << "place " << place;
                        // The count of classes, made without the list, is the list's size.
                        TIndicesPermanence liste;
                        r->Classes(liste);
                        EXPECT_EQ(r->NombreClasses(), liste.size()) << "place " << place;
                        for (const auto& [genre, ressource] : ressources)
                            EXPECT_EQ(r->Contient(genre, ressource), q->Contient(genre, ressource)) << "place " << place;
                    }
                }
            }
}

// A year's computation brought up to date keeps each resource's availability flags while the availability
// and class-part tables stand as they were read: an availability added to 5A, or its part g2 moved to 6A
// (whose wish covers Tuesday's first places), reaches the occupancy of the class and of the part read again
// after a move of their courses as a full computation reads it.
TEST_F(Permanences, TheKeptAvailabilityFlagsFollowTheirTables)
{
    const uint32_t partie = Cours(1, {{GProf, prof2}, {GPartie, g2}});
    Placer(partie, Jeudi + 6, S::Toutes());
    const std::vector<std::pair<std::string, std::function<void()>>> changements = {
        {"rien", [] {}},
        {"indisponibilité de la classe", [&] { ASSERT_TRUE(CreerDisponibilite(1, cl, 2, SemainesB(), Mardi + 3, Mardi + 2)); }},
        {"partie dans une autre classe", [&] {
             void* h = cadre::Handle(TablePartieDeClasse);
             ASSERT_TRUE(XiLireArticle(h, g2));
             cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Classe = classe1;
             ASSERT_TRUE(XiModifier(h));
         }},
    };
    auto suivi = Calcul(false, 0, false, 4, 0);
    suivi->FixerChoixClasses(0);
    ASSERT_TRUE(suivi->ActualiserApresDeplacements());
    uint32_t place = Lundi + 5;
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        changer();
        // The class and the part read again.
        Placer(annule, place, S::Toutes());
        Placer(partie, ++place, S::Toutes());
        ASSERT_TRUE(suivi->ActualiserApresDeplacements());
        auto complet = Calcul(false, 0, false, 4, 0);
        complet->FixerChoixClasses(0);
        ASSERT_TRUE(complet->Calculer());
        const auto* lu = dynamic_cast<const TPermanenceCommun*>(suivi.get());
        const auto* relu = dynamic_cast<const TPermanenceCommun*>(complet.get());
        ASSERT_TRUE(lu && relu);
        for (const auto& [genre, ressource] : {std::pair{GClasse, cl}, std::pair{GPartie, g2}}) {
            const TInfosRessource* x = lu->InfosLues(genre, ressource);
            const TInfosRessource* y = relu->InfosLues(genre, ressource);
            ASSERT_TRUE(x && y);
            EXPECT_EQ(x->Reelle, y->Reelle) << "ressource " << int(genre) << " " << ressource;
        }
    }
}

// A year's computation brought up to date takes again only the ranges of the changed places for its
// statistics, the others counting what they counted: the figures are those of every range, for each
// entity, and also after the options changed since (whether a range of value 0 counts reads them).
TEST_F(Permanences, TheStatisticsOfAnUpdateAreThoseOfEveryRange)
{
    const auto memes = [](const TStatistiquesPermanence& a, const TStatistiquesPermanence& b) {
        return a.Maximum == b.Maximum && a.NombreAuMaximum == b.NombreAuMaximum && a.Minimum == b.Minimum &&
               a.Moyenne == b.Moyenne && a.EcartType == b.EcartType;
    };
    for (const bool eleves : {false, true})
        for (const uint8_t entite : {EntitePermanence::Classes, EntitePermanence::ElevesDesClasses}) {
            SCOPED_TRACE(std::string(eleves ? "élèves" : "classes") + " entité " + std::to_string(entite));
            auto suivi = Calcul(false, 0, eleves, 4, 0);
            suivi->FixerChoixClasses(0);
            suivi->FixerEntite(entite);
            ASSERT_TRUE(suivi->Calculer());
            TVerificationPermanences& v = *suivi->Verification;
            const uint64_t partielles = v.StatistiquesPartielles;
            uint32_t place = Lundi + 5;
            // Until the options change, a full computation gives the same ranges too.
            bool memesOptions = true;
            for (const uint8_t options : {uint8_t(0), uint8_t(0), OptionPlagePermanence::DebutsEtFins, uint8_t(0)}) {
                SCOPED_TRACE("options " + std::to_string(options));
                memesOptions = memesOptions && options == 0;
                suivi->FixerOptionsPlages(options);
                Placer(annule, ++place, S::Toutes());
                ASSERT_TRUE(suivi->ActualiserApresDeplacements());
                const TStatistiquesPermanence a = suivi->Statistiques();
                // Every range taken again: another entity and back.
                suivi->FixerEntite(uint8_t(entite ^ 1));
                suivi->FixerEntite(entite);
                EXPECT_TRUE(memes(a, suivi->Statistiques()));
                auto complet = Calcul(false, 0, eleves, 4, options);
                complet->FixerChoixClasses(0);
                complet->FixerEntite(entite);
                ASSERT_TRUE(complet->Calculer());
                if (memesOptions)
                    EXPECT_TRUE(memes(a, complet->Statistiques()));
            }
            // The updates under other options than the last statistics' took every range.
            EXPECT_EQ(v.StatistiquesPartielles - partielles, 2u);
        }
}
