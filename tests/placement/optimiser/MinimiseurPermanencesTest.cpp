#include <gtest/gtest.h>

#include "model/records/Classes.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/optimiser/MinimiseurPermanences.h"
#include "placement/optimiser/OptimiseurNiveaux.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/solver/WinOptim.h"
#include "support/EcoleCalcul.h"
#include "support/EcolePlacement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace test_minimiseur_permanences {

using namespace vok::test;

// The placement school with three classes of 5, 3 and 5 students waiting between two courses: the
// first at Friday's place 1 (33), the second at Friday's place 2 (34), the third at Thursday's places
// 1 and 2 (25, 26). Two courses of a teacher alone sit over them: one over 33-34 (5 and 3 students),
// one over 25-26 (5 and 5). Counted in students, gaps only.
class MinimiseurPermanences : public EcolePlacement {
protected:
    static constexpr uint32_t Jeudi = 24, Vendredi = 32;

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
        ka = ClasseDe("KA", 5, {Vendredi + 0, Vendredi + 2});
        kb = ClasseDe("KB", 3, {Vendredi + 1, Vendredi + 3});
        kc = ClasseDe("KC", 5, {Jeudi + 0, Jeudi + 3});
        sur53 = Mobile(Vendredi + 1);
        sur55 = Mobile(Jeudi + 1);
        m = CreerMinimiseur(ContextePlacement(), S::Toutes(), false);
        m->FixerOptionsPlages(0);
        m->FixerEntite(EntitePermanence::ElevesDesClasses);
    }

    uint32_t ClasseDe(const std::string& nom, int32_t effectif, std::initializer_list<uint32_t> places)
    {
        const uint32_t classe = Classe(nom);
        auto* c = cadre::Article<TClasse>(TableClasse);
        EXPECT_TRUE(XiLireArticle(c, classe));
        c->Effectif = effectif;
        EXPECT_TRUE(XiModifier(c));
        for (uint32_t place : places) {
            const uint32_t cours = Cours(1, {{GClasse, classe}});
            Placer(cours, place, S::Toutes());
            coursDe[classe].push_back(cours);
        }
        return classe;
    }
    // A placed course of its own teacher, in the period.
    uint32_t Mobile(uint32_t place, uint8_t etat = EtatCours::Pose)
    {
        const uint32_t cours = Cours(2, {{GProf, Professeur("MOBILE" + std::to_string(++mobiles))}});
        Placer(cours, place, S::Toutes());
        Changer(cours, [&](TCours& c) {
            c.DansDomaine = 1;
            c.Etat = etat;
        });
        return cours;
    }
    template <class F>
    static void Changer(uint32_t cours, F&& f)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        f(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    static void Retirer(uint32_t cours)
    {
        Changer(cours, [](TCours& c) {
            c.Etat = EtatCours::NonPlace;
            c.Place = NONPLACE();
            c.DomaineCours = S::Vide();
        });
    }
    bool Candidat(uint32_t cours) const
    {
        const auto& c = m->Candidats();
        return std::any_of(c.begin(), c.end(), [&](const TCoursATraiter& k) { return k.Cours == cours; });
    }

    std::map<uint32_t, std::vector<uint32_t>> coursDe;
    uint32_t ka = 0, kb = 0, kc = 0, sur53 = 0, sur55 = 0, mobiles = 0;
    std::unique_ptr<TMinimiseurPermanence> m;
};

TEST_F(MinimiseurPermanences, CreationValues)
{
    auto n = CreerMinimiseur(ContextePlacement(), S::Toutes(), false);
    EXPECT_EQ(n->Mode(), TMinimiseurPermanence::ModeAvance);
    EXPECT_EQ(n->Motifs(), MotifPermanence::PlacesSansCours);
    EXPECT_EQ(n->OptionsPlages(), OptionPlagePermanence::DebutsEtFins);
    EXPECT_EQ(n->ChoixClasses(), 0);
    EXPECT_EQ(n->Entite(), EntitePermanence::Classes);
    EXPECT_EQ(n->Semaines(), S::Toutes());
    EXPECT_EQ(n->Courante().Motifs(), MotifPermanence::PlacesSansCours);
    EXPECT_EQ(n->Reference(), nullptr);
    EXPECT_EQ(n->NombreCoursATraiter(), 0u);
    EXPECT_FALSE(n->LireDemandeEnregistrement(true));
    // The first computation runs, the next only once invalidated.
    EXPECT_TRUE(n->Calculer(false, false));
    EXPECT_FALSE(n->Calculer(false, false));
    n->Invalider();
    EXPECT_TRUE(n->Calculer(false, false));
}

TEST_F(MinimiseurPermanences, DefaultThreshold)
{
    // With study halls: the mean rounded up; a given threshold of 0 takes it.
    m->Calculer(true, false);
    EXPECT_EQ(m->Maximum(), 5u);
    EXPECT_GT(m->Moyenne(), 0.0);
    EXPECT_EQ(m->SeuilParDefaut(), uint32_t(std::ceil(m->Moyenne())));
    m->PreparerSeuil(0, false);
    EXPECT_EQ(m->Seuil(), m->SeuilParDefaut());
    m->PreparerSeuil(5, false);
    EXPECT_EQ(m->Seuil(), 5u);
    // Without a study hall: no mean, a threshold of 1.
    for (uint32_t classe : {ka, kb, kc})
        for (uint32_t cours : coursDe[classe])
            Retirer(cours);
    m->Calculer(true, false);
    EXPECT_EQ(m->Maximum(), 0u);
    EXPECT_EQ(m->SeuilParDefaut(), 1u);
}

// Threshold 5: over 5 and 3 students a 2-place course stays a candidate in standard mode (8 <= 2 x 4);
// over 5 and 5 it does not (10 > 8 with a place above 4); the advanced mode takes every eligible course.
// Failed, imposed and unplaced courses, sons and courses of another status are never eligible.
TEST_F(MinimiseurPermanences, CandidatesByThreshold)
{
    const uint32_t toujours = Mobile(Vendredi + 6, EtatCours::ToujoursPose);
    std::vector<uint32_t> jamais = {Mobile(Vendredi + 6, EtatCours::Impose), Mobile(Vendredi + 6, EtatCours::EnEchec),
                                    Mobile(Vendredi + 6, EtatCours::NonPlace)};
    const uint32_t autreStatut = Mobile(Vendredi + 6);
    Changer(autreStatut, [](TCours& c) { c.StatutCours = StatutCours::Permanence; });
    const uint32_t horsPeriode = Mobile(Vendredi + 6);
    Changer(horsPeriode, [](TCours& c) { c.DansDomaine = 0; });
    jamais.insert(jamais.end(), {autreStatut, horsPeriode, fils1, fils2});
    Changer(fils1, [](TCours& c) {
        c.DansDomaine = 1;
        c.Etat = EtatCours::Pose;
    });

    m->Calculer(true, false);
    m->CoursEligibles();
    auto eligible = [&](uint32_t cours) {
        const TTableauIndices& e = m->Eligibles();
        for (int32_t i = 1; i <= int32_t(e.NombreElements); ++i)
            if (e.Element(i) == cours)
                return true;
        return false;
    };
    for (uint32_t cours : {sur53, sur55, toujours})
        EXPECT_TRUE(eligible(cours)) << cours;
    for (uint32_t cours : jamais)
        EXPECT_FALSE(eligible(cours)) << cours;

    uint32_t auMaximum = 0, auDessus = 0;
    EXPECT_EQ(m->ChargeDesPlaces(Vendredi + 1, 2, true, auMaximum, 4, auDessus), 8u);
    EXPECT_EQ(auMaximum, 1u);
    EXPECT_EQ(auDessus, 1u);
    EXPECT_EQ(m->ChargeDesPlaces(Jeudi + 1, 2, false, auMaximum, 4, auDessus), 10u);
    EXPECT_EQ(auMaximum, 2u);
    EXPECT_EQ(auDessus, 0u);

    m->PreparerSeuil(5, false);
    m->PreparerCoursATraiter(false);
    EXPECT_TRUE(Candidat(sur53));
    EXPECT_FALSE(Candidat(sur55));
    EXPECT_TRUE(Candidat(toujours));
    const auto& c = m->Candidats();
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end(), [](const TCoursATraiter& a, const TCoursATraiter& b) {
        return std::make_tuple(a.NombreAuMaximum, a.Charge / a.Duree, a.Place) <
               std::make_tuple(b.NombreAuMaximum, b.Charge / b.Duree, b.Place);
    }));
    // The pass hands the candidates in that order, each made the current course.
    int32_t index = 0;
    std::vector<uint32_t> donnes;
    while (m->CoursSuivant(index, false, false))
        donnes.push_back(CoursCourant());
    EXPECT_EQ(index, 0);
    EXPECT_EQ(donnes.size(), c.size());

    m->PreparerSeuil(5, true);
    m->PreparerCoursATraiter(false);
    EXPECT_TRUE(Candidat(sur55));
    EXPECT_EQ(m->NombreCoursATraiter(), uint32_t(m->Eligibles().NombreElements));
}

// Within the classes' family the computation stays and changes its entity; to the students by regime
// it is replaced, keeping the reasons, options, class choice and day bounds; nothing during a run.
TEST_F(MinimiseurPermanences, EntityFamilyChanges)
{
    // Arrival at place 3, departure at place 6.
    m->FixerBorneRamassage(1, 3);
    m->FixerBorneRamassage(0, 6);
    const TPermanence* avant = &m->Courante();
    EXPECT_EQ(m->FixerEntite(EntitePermanence::Classes), EntitePermanence::Classes);
    EXPECT_EQ(&m->Courante(), avant);

    EXPECT_EQ(m->FixerEntite(EntitePermanence::Eleves), EntitePermanence::Eleves);
    const TPermanence& eleves = m->Courante();
    EXPECT_NE(&eleves, avant);
    EXPECT_EQ(eleves.Motifs(), MotifPermanence::PlacesSansCours);
    EXPECT_EQ(eleves.OptionsPlages(), 0);
    EXPECT_EQ(eleves.ChoixClasses(), 0);
    EXPECT_EQ(eleves.BorneRamassage(1), 3);
    EXPECT_EQ(eleves.BorneRamassage(0), 6);
    EXPECT_TRUE(m->Calculer(false, false)) << "the new computation is out of date";

    struct Suivi : ISuiviMinimisation {
        bool ArretDemande() override { return false; }
        void Progression(int32_t, int32_t) override {}
    } suivi;
    m->TenirSuivi(&suivi);
    EXPECT_EQ(m->FixerEntite(EntitePermanence::Classes), EntitePermanence::Eleves);
    EXPECT_EQ(&m->Courante(), &eleves);
    m->TenirSuivi(nullptr);
    EXPECT_EQ(m->FixerEntite(EntitePermanence::Classes), EntitePermanence::Classes);
}

// The first kept move makes the reference that the values before show; a tentative move that changes
// nothing is no improvement, one that empties the fullest ranges is.
TEST_F(MinimiseurPermanences, StateAfterMovesAndImprovement)
{
    m->Calculer(true, false);
    uint32_t longueur = 0;
    int32_t valeur = 0, avant = 0;
    EXPECT_TRUE(m->ValeursALaPlace(Jeudi + 1, longueur, valeur, avant));
    EXPECT_EQ(valeur, 5);
    EXPECT_EQ(avant, -1);
    // Every place of the week holds a range here; past the week none does.
    EXPECT_FALSE(m->ValeursALaPlace(uint32_t(InfosBase().NombrePlacesParSemaine), longueur, valeur, avant));
    EXPECT_EQ(longueur, 1u);
    EXPECT_EQ(valeur, -1);

    EXPECT_FALSE(m->EstAmelioration()) << "nothing moved: a tie";
    // The third class's last course leaves: its two places of 5 students are no study hall any more.
    Retirer(coursDe[kc].back());
    EXPECT_TRUE(m->EstAmelioration());
    EXPECT_EQ(m->Reference(), nullptr) << "a tentative move keeps the computation";

    m->ActualiserEtat();
    ASSERT_NE(m->Reference(), nullptr);
    EXPECT_TRUE(m->ValeursALaPlace(Jeudi + 1, longueur, valeur, avant));
    EXPECT_EQ(avant, 5);
    EXPECT_NE(valeur, 5);
    EXPECT_FALSE(m->EstAmelioration());
    // A second kept move keeps the first reference.
    const TPermanence* reference = m->Reference();
    Retirer(coursDe[ka].back());
    m->ActualiserEtat();
    EXPECT_EQ(m->Reference(), reference);
    EXPECT_TRUE(m->ValeursALaPlace(Vendredi + 1, longueur, valeur, avant));
    EXPECT_EQ(avant, 5);
}

// The run on the placement school with what the evaluation needs: class KA (5 students) waits at
// Friday's place 1 between an imposed course and a placed one, class KB (3 students) at Friday's place
// 5 between two imposed courses. Moving KA's placed course ends its wait: the maximum goes from 5 to 3.
class MinimiserAvance : public EcoleCalcul {
protected:
    static constexpr uint32_t Vendredi = 32;

    void SetUp() override
    {
        EcoleCalcul::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 5;
        Installer(ContextePlacement().Recherche, TEtatRecherche{});
        Installer(ContextePlacement().Optimiseur, TEtatOptimiseur{});
        Installer(ContextePlacement().Choix, TChoixResoluteur{1, 1});
        Installer(InfosBase().OptionsSolveur, uint64_t{0});
        // The absences' modification history, its stamps recorded on the way.
        Installer(CrochetsDuPlacement().NoterCoursModifie,
                  [this, reelle = CrochetsDuPlacement().NoterCoursModifie](uint32_t cours, const TypeDomaineHebdomadaire& w,
                                                                         double quand) {
                      estampilles.push_back(cours);
                      reelle(cours, w, quand);
                  });
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        // The school's own courses stay out of the period: only those below may move.
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours)
            Modifier(cours, [](TCours& c) { c.DansDomaine = 0; });
        ka = ClasseDe("KA", 5);
        kb = ClasseDe("KB", 3);
        CoursDe(ka, Vendredi + 0, EtatCours::Impose);
        mobile = CoursDe(ka, Vendredi + 2, EtatCours::Pose);
        CoursDe(kb, Vendredi + 4, EtatCours::Impose);
        CoursDe(kb, Vendredi + 6, EtatCours::Impose);
        m = CreerMinimiseur(ContextePlacement(), S::Toutes(), false);
        m->FixerOptionsPlages(0);
        m->FixerEntite(EntitePermanence::ElevesDesClasses);
    }
    void TearDown() override
    {
        m.reset();
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        ContextePlacement().Niveaux.get()->Terminer();
        EcoleCalcul::TearDown();
    }

    uint32_t ClasseDe(const std::string& nom, int32_t effectif)
    {
        const uint32_t classe = Classe(nom);
        auto* c = cadre::Article<TClasse>(TableClasse);
        EXPECT_TRUE(XiLireArticle(c, classe));
        c->Effectif = effectif;
        EXPECT_TRUE(XiModifier(c));
        return classe;
    }
    // A one-place course of the class and a teacher of its own, in the period.
    uint32_t CoursDe(uint32_t classe, uint32_t place, uint8_t etat)
    {
        const uint32_t cours = CoursSeul(1);
        EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GClasse, S::Toutes()));
        Placer(cours, place, S::Toutes());
        Modifier(cours, [etat](TCours& c) { c.Etat = etat; });
        return cours;
    }
    // Per course: place, state and weeks.
    static std::vector<std::tuple<uint32_t, uint8_t, bool>> Image()
    {
        std::vector<std::tuple<uint32_t, uint8_t, bool>> image;
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            const TCours c = Lire(cours);
            image.emplace_back(c.Place, c.Etat, c.DomaineCours == S::Toutes());
        }
        return image;
    }

    uint32_t ka = 0, kb = 0, mobile = 0;
    std::vector<uint32_t> estampilles;
    std::unique_ptr<TMinimiseurPermanence> m;
};

TEST_F(MinimiserAvance, OneMoveLowersTheMaximum)
{
    m->Calculer(true, false);
    ASSERT_EQ(m->Maximum(), 5u);
    ASSERT_EQ(m->NombreAuMaximum(), 1u);
    const auto avant = Image();
    m->MinimiserAvance(0, nullptr, false, true);
    m->Calculer(false, false);
    EXPECT_EQ(m->Maximum(), 3u);
    EXPECT_NE(Lire(mobile).Place, Vendredi + 2);
    EXPECT_EQ(Lire(mobile).Etat, EtatCours::Pose);
    EXPECT_TRUE(Lire(mobile).DomaineCours == S::Toutes());
    EXPECT_NE(std::find(estampilles.begin(), estampilles.end(), mobile), estampilles.end());
    // Nothing else moved, nothing lost.
    const auto apres = Image();
    ASSERT_EQ(avant.size(), apres.size());
    for (size_t i = 0; i < avant.size(); ++i)
        if (i + 1 != mobile) {
            EXPECT_EQ(avant[i], apres[i]) << "cours " << i + 1;
        }
    // The reference shows what was a study hall before: KA's 5 students at Friday's place 1, none now.
    uint32_t longueur = 0;
    int32_t valeur = 0, valeurAvant = 0;
    EXPECT_TRUE(m->ValeursALaPlace(Vendredi + 1, longueur, valeur, valeurAvant));
    EXPECT_EQ(valeurAvant, 5);
    EXPECT_LT(valeur, 5);
    EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, 1);
    EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
}

// The trial computation is brought up to date after each tentative move rather than made anew: at every
// trial of a real run it gives the figures and ranges of a full computation of the timetable as it stands.
TEST_F(MinimiserAvance, EachTrialMatchesAFullComputation)
{
    struct TMinimiseurVerifie : TMinimiseurPermanence {
        using TMinimiseurPermanence::TMinimiseurPermanence;
        bool EstAmelioration() override
        {
            const bool mieux = TMinimiseurPermanence::EstAmelioration();
            TPermanence& essai = const_cast<TPermanence&>(*Essai());
            auto complet = CreerPermanence(false, S::Toutes(), false);
            complet->FixerMotifs(essai.Motifs());
            complet->FixerOptionsPlages(essai.OptionsPlages());
            complet->FixerChoixClasses(essai.ChoixClasses());
            complet->FixerEntite(essai.Entite());
            complet->Calculer();
            ++Essais;
            const TStatistiquesPermanence a = essai.Statistiques(), b = complet->Statistiques();
            if (a.Maximum != b.Maximum || a.NombreAuMaximum != b.NombreAuMaximum || a.Moyenne != b.Moyenne ||
                a.EcartType != b.EcartType)
                ++Ecarts;
            for (uint32_t place = 0; place < 40; ++place) {
                TPlagePermanence* r = essai.PlageALaPlace(place);
                TPlagePermanence* q = complet->PlageALaPlace(place);
                if ((r == nullptr) != (q == nullptr) || (r && (r->Valeur() != q->Valeur() || r->Duree() != q->Duree())))
                    ++Ecarts;
            }
            return mieux;
        }
        int Essais = 0, Ecarts = 0;
    };
    // A second course that may move, so that moves of both classes are tried.
    CoursDe(kb, Vendredi + 7, EtatCours::Pose);
    TMinimiseurVerifie v(ContextePlacement(), S::Toutes(), false);
    v.FixerOptionsPlages(0);
    v.FixerEntite(EntitePermanence::ElevesDesClasses);
    v.Calculer(true, false);
    v.MinimiserAvance(0, nullptr, false, true);
    EXPECT_GT(v.Essais, 2);
    EXPECT_EQ(v.Ecarts, 0);
}

// Whatever ends the run, its settings come back; a stop before the first course leaves every course.
TEST_F(MinimiserAvance, SettingsComeBackOnEveryExit)
{
    struct Suivi : ISuiviMinimisation {
        bool Arret = false;
        bool Lancer = false;
        std::vector<int32_t> Passes;
        bool ArretDemande() override { return Arret; }
        void Progression(int32_t, int32_t passe) override
        {
            Passes.push_back(passe);
            if (Lancer && passe > 0)
                throw std::runtime_error("fenêtre fermée");
        }
    };
    for (int cas = 0; cas < 3; ++cas) {
        SCOPED_TRACE(cas);
        Suivi suivi;
        suivi.Arret = cas == 1;
        suivi.Lancer = cas == 2;
        const auto avant = Image();
        if (cas == 2)
            EXPECT_THROW(m->MinimiserAvance(0, &suivi, false, true), std::runtime_error);
        else
            m->MinimiserAvance(0, &suivi, false, true);
        EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
        EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, 1);
        EXPECT_EQ(m->Suivi(), nullptr);
        EXPECT_EQ(m->Eligibles().NombreElements, 0u);
        EXPECT_FALSE(suivi.Passes.empty());
        if (cas != 0) {
            EXPECT_EQ(Image(), avant) << "stopped before the first course";
        }
        // A stop leaves the entity free to change again.
        EXPECT_EQ(m->FixerEntite(EntitePermanence::Classes), EntitePermanence::Classes);
        EXPECT_EQ(m->FixerEntite(EntitePermanence::ElevesDesClasses), EntitePermanence::ElevesDesClasses);
    }
}

// A resumed run starts from the level the last one reached, a new one from the first.
TEST_F(MinimiserAvance, ResumeKeepsTheLevelReached)
{
    EXPECT_EQ(TMinimiseurPermanence::NombreDeNiveaux(ContextePlacement()), -1);
    m->MinimiserAvance(0, nullptr, false, true);
    const int32_t niveaux = TMinimiseurPermanence::NombreDeNiveaux(ContextePlacement());
    ASSERT_GE(niveaux, 2);
    const uint32_t dernier = ContextePlacement().Optimiseur.Passes.back().Niveau;
    m->MinimiserAvance(0, nullptr, true, true);
    EXPECT_EQ(ContextePlacement().Optimiseur.Passes.front().Niveau, dernier);
    m->MinimiserAvance(0, nullptr, false, true);
    EXPECT_EQ(ContextePlacement().Optimiseur.Passes.front().Niveau, 1u);
}

} // namespace test_minimiseur_permanences

