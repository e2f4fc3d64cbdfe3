#include "repartition/Repartition.h"
#include "settings/PreferencesUtilisateur.h"

#include "courses/ModesPrecisions.h"
#include "courses/SelectionCours.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Quinzaines.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/moves/PlacementCours.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/EnseignementsRepartition.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace test_distribution {

class RepartitionTest : public vok::test::EcolePlacement {
protected:
    RepartitionTest() { AvecCoursDeLEcole = false; }
    void TearDown() override
    {
        OublierRepartitionPrecedente();
        EtatRepartition().SelectionDonnee.clear();
        RestaurerSelectionCours({}, &ContexteCoursCourant());
        EcolePlacement::TearDown();
    }

    static void Mode(uint32_t cours, uint8_t mode)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->ModeRepartition = mode;
        t->DansDomaine = 1;
        t->EstExtrait = 1;
        ASSERT_TRUE(XiModifier(t));
    }
    static TCours Lu(uint32_t cours)
    {
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, cours));
        return *t;
    }
    static std::vector<uint32_t> Selection()
    {
        std::vector<uint32_t> s;
        SauverSelectionCours(s);
        return s;
    }
    static std::vector<uint32_t> Professeurs(uint32_t cours)
    {
        std::vector<uint32_t> p;
        for (uint32_t r : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(r) == GProf)
                p.push_back(RessourceDeRelation(r));
        return p;
    }
    // (offset, length, week kind) of each lesson, sorted.
    static std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> Seances(uint32_t pere)
    {
        std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> v;
        for (uint32_t f : ListerCoursFils(pere)) {
            const TCours t = Lu(f);
            v.emplace_back(t.Place, t.Duree, t.Periode);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    uint32_t DeuxProfesseurs(uint32_t duree, uint8_t mode)
    {
        const uint32_t c = Cours(duree, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}, {GClasse, classe2}});
        Mode(c, mode);
        return c;
    }
    // A weekly course of prof1 and classe2 in mode 6 placed at 4, distributed with parts: a placed family of a
    // week A and a week B lesson.
    uint32_t FamilleAlterneePlacee()
    {
        const uint32_t c = Cours(2, {{GProf, prof1}, {GClasse, classe2}});
        Mode(c, 6);
        Placer(c, 4, S::Toutes());
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        EXPECT_EQ(+Lu(c).Parente, ParenteCours::Pere);
        return c;
    }
    // Every name a distribution would try for a partition named `nom` in the class, made by hand: the name, then
    // `base` followed by "_A".."_Z" and "AA".."ZZ" (a try equal to the name but for case is the name's).
    static std::vector<std::string> PrendreNomsDePartition(uint32_t classe, const std::string& nom, const std::string& base)
    {
        std::vector<std::string> noms{nom};
        for (char b = 'A'; b <= 'Z'; ++b)
            noms.push_back(base + '_' + b);
        for (char a = 'A'; a <= 'Z'; ++a)
            for (char b = 'A'; b <= 'Z'; ++b)
                if (MajusculesLocales(base + a + b) != MajusculesLocales(nom))
                    noms.push_back(base + a + b);
        for (const std::string& n : noms)
            EXPECT_TRUE(CreerPartition(n, classe, GenreGeneration::Manuelle)) << n;
        return noms;
    }
    // The menus' generation with parts on these courses, the record table (when one) at that last identifier
    // meanwhile, as a base loaded with such a record leaves it.
    static void RepartirSousLimite(const cadre::Table* table, uint32_t ident, const std::vector<uint32_t>& liste)
    {
        if (table == nullptr) {
            ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
            return;
        }
        vok::test::GardeValeur<uint32_t> limite(cadre::Etat(*table)->dernierIdent, ident);
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    }
    // A course of two teachers in one class, of that mode and subject (none: the placeholder), generated with parts.
    uint32_t GenererDeuxProfesseursDansLaClasse(uint32_t classe, uint8_t mode, uint32_t matiere = 0)
    {
        const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe}});
        Mode(c, mode);
        if (matiere != 0)
            EXPECT_TRUE(FixerMatiereCours(c, matiere));
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        return c;
    }
};

// The menus' generation on a simple two-teacher course: a father with one lesson per teacher, each with one
// teacher, at the father's place; the father ends selected and forced personalised.
TEST_F(RepartitionTest, LaGenerationFaitUnPereEtUneSeanceParProfesseur)
{
    const uint32_t c = DeuxProfesseurs(2, 1);
    Placer(c, 4, S::Toutes());
    const std::vector<uint32_t> liste{c};
    vok::test::MessagesEnregistres messages;
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    const TCours pere = Lu(c);
    EXPECT_EQ(+pere.Parente, ParenteCours::Pere);
    EXPECT_EQ(+pere.Place, 4u);
    EXPECT_EQ(+pere.Etat, EtatCours::Pose);
    EXPECT_NE(pere.PersonnaliseForce, 0);
    const std::vector<uint32_t> fils = ListerCoursFils(c);
    ASSERT_EQ(fils.size(), 2u);
    std::vector<uint32_t> profs;
    for (uint32_t f : fils) {
        const std::vector<uint32_t> p = Professeurs(f);
        ASSERT_EQ(p.size(), 1u);
        profs.push_back(p[0]);
        EXPECT_EQ(+Lu(f).Parente, ParenteCours::Fils);
        EXPECT_EQ(+Lu(f).Duree, 2u);
    }
    std::sort(profs.begin(), profs.end());
    EXPECT_EQ(profs, (std::vector<uint32_t>{std::min(prof1, prof2), std::max(prof1, prof2)}));
    EXPECT_EQ(Selection(), std::vector<uint32_t>{c});
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_TRUE(EtatRepartition().CoursATraiter.empty());
}

// The lessons each mode makes, from the course's own mode or the one imposed by the precisions window.
TEST_F(RepartitionTest, LesSeancesSuiventLeMode)
{
    using T = std::tuple<uint32_t, uint32_t, uint8_t>;
    constexpr uint8_t AB = PeriodeCours::SemaineAB, A = PeriodeCours::SemaineA, B = PeriodeCours::SemaineB;
    struct Cas {
        uint8_t Mode, Impose;
        uint32_t Duree;
        std::vector<T> Attendues;
    };
    const std::vector<Cas> cas{
        {2, 0, 5, {T{0, 2, AB}, T{0, 2, AB}, T{2, 3, AB}, T{2, 3, AB}}},
        {4, 0, 2, {T{0, 1, A}, T{0, 1, A}, T{0, 1, B}, T{0, 1, B}, T{1, 1, A}, T{1, 1, A}, T{1, 1, B}, T{1, 1, B}}},
        {3, 1, 2, {T{0, 2, A}, T{0, 2, A}, T{0, 2, B}, T{0, 2, B}}},
        {0, 1, 3, {T{0, 3, AB}, T{0, 3, AB}}},
    };
    for (const Cas& k : cas) {
        const uint32_t c = DeuxProfesseurs(k.Duree, k.Mode);
        vok::test::GardeValeur<uint8_t> impose(EtatRepartition().ModeImpose, k.Impose);
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        EXPECT_EQ(Seances(c), k.Attendues) << "mode " << int(k.Mode) << " imposed " << int(k.Impose);
    }
}

// Two teachers and one class in mode 1, whatever the road (the preview, one course, with parts, independent
// courses): each lesson has its teacher and its students, the class or one of its parts.
TEST_F(RepartitionTest, LesSeancesDeDeuxProfesseursDUneClasseOntLeursEleves)
{
    for (const uint8_t operation : {OperationRepartition::Apercu, OperationRepartition::UnCours,
                                    OperationRepartition::AvecParties, OperationRepartition::Independants}) {
        SCOPED_TRACE(int(operation));
        const uint32_t classe = Classe("3E" + std::to_string(operation));
        const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe}});
        Mode(c, 1);
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(operation, true, false, &liste);
        const std::vector<uint32_t> seances =
            operation == OperationRepartition::Independants ? Selection() : ListerCoursFils(c);
        ASSERT_EQ(seances.size(), 2u);
        for (uint32_t f : seances) {
            EXPECT_EQ(Professeurs(f).size(), 1u);
            const auto classes = RessourcesDeGenreDuCours(f, GClasse, S::Toutes());
            const auto parties = RessourcesDeGenreDuCours(f, GPartie, S::Toutes());
            EXPECT_EQ(classes.size() + parties.size(), 1u) << f;
            if (!classes.empty())
                EXPECT_EQ(classes[0], classe);
            if (!parties.empty())
                EXPECT_EQ(ClasseDePartie(parties[0]), classe);
        }
        OublierRepartitionPrecedente();
    }
}

// Courses left alone: two teachers and no mode (listed, then selected on Yes), a teacher counted twice for the
// generation with parts, a mode the course does not allow.
TEST_F(RepartitionTest, LesCoursNonRepartisSontProposesALaSelection)
{
    // Not with prof2: a teacher counted twice keeps the course out before its mode is looked at.
    const uint32_t prof3 = Professeur("TROIS");
    const uint32_t sansMode = Cours(2, {{GProf, prof1}, {GProf, prof3}, {GClasse, classe1}});
    Mode(sansMode, 0);
    const uint32_t double_ = DeuxProfesseurs(2, 1);
    const uint32_t trop = DeuxProfesseurs(1, 2); // mode 2 needs as many places as teachers
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof2));
    ASSERT_TRUE(ModifierNombreDOccurencesProfesseurCourant(2));
    const uint32_t nombre = NombreCours();
    const std::vector<uint32_t> liste{sansMode, double_, trop};

    vok::test::MessagesEnregistres messages;
    messages.Repondre({ResultatMessage::Oui});
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    EXPECT_EQ(NombreCours(), nombre);
    for (uint32_t c : liste)
        EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Simple);
    EXPECT_EQ(+Lu(trop).ModeRepartition, 2) << "a refused course keeps its mode";
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinReparCoursNa")));
    EXPECT_EQ(Selection(), std::vector<uint32_t>{sansMode});

    // The teacher counted once again: the course with a mode is distributed, the other still listed (No).
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), prof2));
    ASSERT_TRUE(ModifierNombreDOccurencesProfesseurCourant(1));
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non});
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    EXPECT_EQ(ParenteCoursDe(double_), ParenteCours::Pere);
    EXPECT_EQ(ParenteCoursDe(sansMode), ParenteCours::Simple);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(Selection(), std::vector<uint32_t>{double_});
}

// The preview: run twice it leaves one set of lessons; its undo gives the simple course back at its place, with
// its mode and precisions.
TEST_F(RepartitionTest, LApercuSeDefaitAvantDeRecommencer)
{
    const uint32_t c = DeuxProfesseurs(2, 1);
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof1));
    ASSERT_TRUE(AjouterPrecision(RelationCourante(), c, prof1, GClasse, classe2));
    Placer(c, 6, S::Toutes());
    const uint32_t nombre = NombreCours();
    const std::vector<uint32_t> liste{c};
    ExecuterRepartition(OperationRepartition::Apercu, true, false, &liste);
    ASSERT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    EXPECT_EQ(NombreCours(), nombre + 2);
    ExecuterRepartition(OperationRepartition::Apercu, true, false, &liste);
    EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    EXPECT_EQ(NombreCours(), nombre + 2) << "the first preview is undone first";
    EXPECT_TRUE(CrochetsDeRepartitionPrecisions().CoursRepartis());

    // Kept by a trial run: the course is a father already, nothing more is made.
    {
        vok::test::GardeValeur<bool> sans(SansAnnulationPrecedente(), true);
        ExecuterRepartition(OperationRepartition::Apercu, true, false, &liste);
        EXPECT_EQ(NombreCours(), nombre + 2);
    }
    AnnulerRepartitionPrecedente();
    EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Simple);
    EXPECT_EQ(NombreCours(), nombre);
    EXPECT_EQ(+Lu(c).Place, 6u);
    EXPECT_EQ(+Lu(c).Etat, EtatCours::Pose);
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof1));
    EXPECT_TRUE(ChercherPrecision(RelationCourante(), GClasse, classe2)) << "the precision stays";
}

// One course personalised: distributed without partition phases; then one lesson added to the father as the
// resource replacement asks, the teacher with the classes his precisions leave him.
TEST_F(RepartitionTest, UnCoursPersonnaliseEtUneSeanceAjoutee)
{
    const uint32_t c = DeuxProfesseurs(4, 1);
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof2));
    const uint32_t relation2 = RelationCourante();
    ASSERT_TRUE(AjouterPrecision(relation2, c, prof2, GClasse, classe1));
    const std::vector<uint32_t> liste{c};
    ExecuterRepartition(OperationRepartition::UnCours, true, false, &liste);
    ASSERT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    EXPECT_EQ(Lu(c).PersonnaliseForce, 0) << "only the generation with parts forces it";
    const size_t avant = ListerCoursFils(c).size();

    ASSERT_TRUE(ChercherCours(c));
    CrochetsDesOperationsCours().AjusterRelationSemaineAB(relation2, 1, 2, PeriodeCours::SemaineA);
    const std::vector<uint32_t> fils = ListerCoursFils(c);
    ASSERT_EQ(fils.size(), avant + 1);
    const uint32_t nouvelle = *std::max_element(fils.begin(), fils.end());
    const TCours s = Lu(nouvelle);
    EXPECT_EQ(+s.Parente, ParenteCours::Fils);
    EXPECT_EQ(+s.CoursPere, c);
    EXPECT_EQ(+s.Place, 1u);
    EXPECT_EQ(+s.Duree, 2u);
    EXPECT_EQ(+s.Periode, PeriodeCours::SemaineA);
    EXPECT_EQ(Professeurs(nouvelle), std::vector<uint32_t>{prof2});
    std::vector<uint32_t> classes;
    for (uint32_t r : RelationsDuCours(nouvelle))
        if (GenreRessourceDeRelation(r) == GClasse)
            classes.push_back(RessourceDeRelation(r));
    EXPECT_EQ(classes, std::vector<uint32_t>{classe2});
}

// A single teacher by mode 7: the length cut into one lesson per half of the class.
TEST_F(RepartitionTest, UnSeulProfesseurCoupeLaDuree)
{
    const uint32_t c = Cours(3, {{GProf, prof1}, {GClasse, classe1}});
    Mode(c, 7);
    const std::vector<uint32_t> liste{c};
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    using T = std::tuple<uint32_t, uint32_t, uint8_t>;
    EXPECT_EQ(Seances(c), (std::vector<T>{T{0, 1, PeriodeCours::SemaineAB}, T{1, 2, PeriodeCours::SemaineAB}}));

    // One place is too short: left alone.
    const uint32_t court = Cours(1, {{GProf, prof1}, {GClasse, classe2}});
    Mode(court, 7);
    const std::vector<uint32_t> l2{court};
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &l2);
    EXPECT_EQ(ParenteCoursDe(court), ParenteCours::Simple);
}

// The transformation into independent courses: one simple course per teacher at the course's place, the
// distributed course gone.
TEST_F(RepartitionTest, LesSeancesDeviennentIndependantes)
{
    const uint32_t c = DeuxProfesseurs(2, 1);
    Placer(c, 8, S::Toutes());
    const uint32_t nombre = NombreCours();
    const std::vector<uint32_t> liste{c};
    ExecuterRepartition(OperationRepartition::Independants, true, false, &liste);
    EXPECT_FALSE(CoursExiste(c));
    EXPECT_EQ(NombreCours(), nombre + 1);
    const std::vector<uint32_t> faits = Selection();
    ASSERT_EQ(faits.size(), 2u);
    for (uint32_t f : faits) {
        EXPECT_EQ(+Lu(f).Parente, ParenteCours::Simple);
        EXPECT_EQ(+Lu(f).Place, 8u);
        EXPECT_EQ(Professeurs(f).size(), 1u);
    }
}

// An unplaced course of a base outside the main slot made independent: its courses are unplaced at that base's
// own week length, whatever the main base's is, not at a place of its week.
TEST_F(RepartitionTest, LesCoursIndependantsNonPlacesLeSontSelonLeurBase)
{
    ASSERT_NE(Slot, 0);
    for (const int32_t principale : {30, 60}) {
        SCOPED_TRACE(principale);
        vok::test::GardeValeur<int32_t> autre(InfosBase(0).NombrePlacesParSemaine, principale);
        const uint32_t c = DeuxProfesseurs(2, 1);
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(OperationRepartition::Independants, true, false, &liste);
        const std::vector<uint32_t> faits = Selection();
        ASSERT_EQ(faits.size(), 2u);
        for (uint32_t f : faits) {
            EXPECT_EQ(+Lu(f).Etat, EtatCours::NonPlace);
            EXPECT_EQ(Lu(f).Place, uint32_t(InfosBase().NombrePlacesParSemaine));
            EXPECT_EQ(NONPLACE(), 40u);
        }
    }
}

// After the fortnight sets change: a simple course's mode that no longer fits its weeks is cleared, a
// father's stays.
TEST_F(RepartitionTest, ApresLesQuinzainesLesModesInapplicablesSontEffaces)
{
    const uint32_t a = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}}, PeriodeCours::SemaineA);
    Mode(a, 3);
    const uint32_t simple = DeuxProfesseurs(2, 1);
    const uint32_t pere = DeuxProfesseurs(2, 1);
    const std::vector<uint32_t> liste{pere};
    ExecuterRepartition(OperationRepartition::UnCours, true, false, &liste);
    ASSERT_EQ(ParenteCoursDe(pere), ParenteCours::Pere);
    const uint8_t modePere = ModeRepartitionCours(pere);
    CrochetsDesQuinzaines().CorrigerAlternancesCours();
    EXPECT_EQ(ModeRepartitionCours(a), 0) << "mode 3 needs week-A and week-B weeks";
    EXPECT_EQ(ModeRepartitionCours(simple), 1);
    EXPECT_EQ(ModeRepartitionCours(pere), modePere);
}

// The automatic backups are held for the run and resumed whatever ends it, a failure too.
TEST_F(RepartitionTest, LesSauvegardesReprennentMemeApresUneErreur)
{
    int32_t suspendues = 0;
    auto& sauvegardes = CrochetsDeLaSauvegardeAutomatique();
    Installer(sauvegardes.Suspendre, [&] { ++suspendues; });
    Installer(sauvegardes.Reprendre, [&] { --suspendues; });
    // Injects a failure where the progress window (not built yet) would show the phase.
    auto& progression = CrochetsDeProgressionDistribution();
    Installer(progression.ChangerPhase, [&](uint8_t) {
        EXPECT_EQ(suspendues, 1);
        throw std::runtime_error("fenêtre");
    });
    const uint32_t c = DeuxProfesseurs(2, 1);
    const std::vector<uint32_t> liste{c};
    EXPECT_THROW(ExecuterRepartition(OperationRepartition::AvecParties, true, true, &liste), std::runtime_error);
    EXPECT_EQ(suspendues, 0);
    EXPECT_TRUE(EtatRepartition().CoursATraiter.empty()) << "the run's lists are freed";
}

// Whether a course waits for a distribution decision: teachers sharing weeks without mode, or precisions no
// distribution can follow; never a co-taught course.
TEST_F(RepartitionTest, UnCoursARepartirEstReconnu)
{
    const uint32_t sansMode = DeuxProfesseurs(2, 0);
    const uint32_t avecMode = DeuxProfesseurs(2, 1);
    const uint32_t contradictoire = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GPartie, partie1}});
    Mode(contradictoire, 1);
    for (uint32_t prof : {prof1, prof2}) {
        ASSERT_TRUE(ChercherRelationRessourceDuCours(contradictoire, GProf, prof));
        // Both teachers are given the same part: no distribution can split it.
        ASSERT_TRUE(AjouterPrecision(RelationCourante(), contradictoire, prof, GPartie, partie2));
    }
    const uint32_t coEnseigne = DeuxProfesseurs(2, 0);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, coEnseigne));
    t->CoEnseignement = 1;
    ASSERT_TRUE(XiModifier(t));
    const auto& controle = CrochetsDesOperationsCours().ControleCoursCourantAvantCalcul;
    for (auto [cours, attendu] : {std::pair{sansMode, true}, std::pair{avecMode, false},
                                  std::pair{contradictoire, true}, std::pair{coEnseigne, false}}) {
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_EQ(CoursRepartissable(false), attendu) << cours;
        EXPECT_EQ(controle(true, false), attendu) << cours;
        EXPECT_EQ(CoursCourant(), cours);
    }
}

// The precisions window's engine: a preview by the mode chosen there, given up (the course simple again, with its
// own mode) or kept.
TEST_F(RepartitionTest, LaFenetreDesPrecisionsApercoitPuisRenonceOuGarde)
{
    const uint32_t c = DeuxProfesseurs(2, 0);
    const auto& moteur = CrochetsDeRepartitionPrecisions();
    ASSERT_TRUE(ChercherCours(c));
    moteur.CalculerRepartition(1);
    EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    EXPECT_EQ(ListerCoursFils(c).size(), 2u);
    EXPECT_TRUE(moteur.CoursARePlacer());
    EXPECT_TRUE(moteur.CoursRepartis());
    EXPECT_EQ(EtatRepartition().ModeImpose, 0) << "the imposed mode lasts for the run only";
    moteur.AppliquerRepartition();
    EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Simple);
    EXPECT_EQ(ModeRepartitionCours(c), 0);
    EXPECT_FALSE(moteur.CoursARePlacer());

    ASSERT_TRUE(ChercherCours(c));
    moteur.CalculerRepartition(1);
    moteur.LibererListesRepartition();
    moteur.AppliquerRepartition();
    EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Pere) << "a kept preview stays";

    // Opened on that father: giving up leaves its lessons alone.
    moteur.AjouterCoursARepartir(c);
    EXPECT_TRUE(moteur.CoursRepartis());
    moteur.AppliquerRepartition();
    EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    EXPECT_EQ(ListerCoursFils(c).size(), 2u);
}

// Two courses whose teachers carry the same group names in 6B: one partition for 6B, one part per group name
// (6BP1, 6BP2) shared by both courses, and each lesson takes its teacher's part instead of the class. A run of
// one course (operation 4) makes no partition.
TEST_F(RepartitionTest, LesNomsDeGroupePartagesFontUnePartitionCommune)
{
    auto cours = [&](uint32_t matiere = 0) {
        const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}});
        Mode(c, 1);
        if (matiere != 0)
            EXPECT_TRUE(FixerMatiereCours(c, matiere));
        for (auto [prof, nom] : {std::pair{prof1, "G1"}, std::pair{prof2, "G2"}}) {
            EXPECT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof));
            EXPECT_TRUE(ModifierNomGroupeRelation(RelationCourante(), nom));
        }
        return c;
    };
    const uint32_t a = cours(), b = cours();
    const std::vector<uint32_t> liste{a, b};
    vok::test::MessagesEnregistres messages;
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    const std::vector<uint32_t> partitions = PartitionsDeClasse(classe2);
    ASSERT_EQ(partitions.size(), 1u);
    EXPECT_EQ(GenerationPartition(partitions[0]), GenreGeneration::PourMatiere);
    std::vector<std::string> noms;
    for (uint32_t p : PartiesDePartition(partitions[0]))
        noms.push_back(NomPartie(p, 0));
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"6BP1", "6BP2"}));
    std::map<uint32_t, std::set<uint32_t>> partiesParProf;
    for (uint32_t c : {a, b}) {
        ASSERT_EQ(ListerCoursFils(c).size(), 2u);
        for (uint32_t f : ListerCoursFils(c)) {
            const auto prof = RessourcesDeGenreDuCours(f, GProf, S::Toutes());
            const auto parties = RessourcesDeGenreDuCours(f, GPartie, S::Toutes());
            ASSERT_EQ(prof.size(), 1u);
            ASSERT_EQ(parties.size(), 1u) << "lesson of course " << c;
            EXPECT_TRUE(RessourcesDeGenreDuCours(f, GClasse, S::Toutes()).empty());
            partiesParProf[prof[0]].insert(parties[0]);
            EXPECT_TRUE(RessourcesDeGenreDuCours(f, GGroupe, S::Toutes()).empty()) << "the part alone stands for the students";
        }
    }
    ASSERT_EQ(partiesParProf[prof1].size(), 1u) << "one part for the group name G1 in both courses";
    ASSERT_EQ(partiesParProf[prof2].size(), 1u);
    EXPECT_EQ(NomPartie(*partiesParProf[prof1].begin(), 0), "6BP1");
    EXPECT_EQ(NomPartie(*partiesParProf[prof2].begin(), 0), "6BP2");
    EXPECT_TRUE(TableEnseignements().empty()) << "the lines live for the run only";

    const uint32_t nombrePartitions = NombreDePartitions(), nombreParties = NombreDePartiesDeClasse();
    const uint32_t c = cours(), d = cours();
    ASSERT_TRUE(ChercherCours(c));
    const std::vector<uint32_t> seuls{c, d};
    ExecuterRepartition(OperationRepartition::UnCours, true, false, &seuls);
    EXPECT_EQ(NombreDePartitions(), nombrePartitions);
    EXPECT_EQ(NombreDePartiesDeClasse(), nombreParties);

    // The preview makes them too, and its undo takes them away with the lessons.
    const uint32_t e = cours(), f = cours();
    const std::vector<uint32_t> apercu{e, f};
    ExecuterRepartition(OperationRepartition::Apercu, true, false, &apercu);
    EXPECT_EQ(NombreDePartitions(), nombrePartitions + 1);
    size_t generees = 0;
    for (uint32_t s : ListerCoursFils(e))
        for (uint32_t p : RessourcesDeGenreDuCours(s, GPartie, S::Toutes()))
            generees += PartieGeneree(p) ? 1 : 0;
    EXPECT_EQ(generees, 2u) << "the complex-course editor shows the preview's parts apart";
    EXPECT_FALSE(PartieGeneree(*partiesParProf[prof1].begin())) << "made by a run kept";
    AnnulerRepartitionPrecedente();
    EXPECT_EQ(NombreDePartitions(), nombrePartitions);
    EXPECT_EQ(NombreDePartiesDeClasse(), nombreParties);
    EXPECT_EQ(ParenteCoursDe(e), ParenteCours::Simple);
}

// The partition of a shared group name is named after the courses' common subject, else "PARTITION"; a name
// taken in the class gets a suffix.
TEST_F(RepartitionTest, LaPartitionDUnNomDeGroupePorteLaMatiereCommune)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FRANC", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    struct Cas {
        const char* Classe;
        uint32_t Premiere, Seconde;
        const char* Prise; // a partition the class has already
        std::string Attendu;
    };
    const std::vector<Cas> cas{{"5A", maths, maths, "", "Mathém"},
                               {"5B", maths, francais, "", "PARTITION"},
                               {"5C", maths, maths, "Mathém", "Mathém_A"}};
    for (const Cas& k : cas) {
        const uint32_t classe = Classe(k.Classe);
        if (*k.Prise)
            ASSERT_TRUE(CreerPartition(k.Prise, classe, GenreGeneration::Manuelle));
        const std::vector<uint32_t> avant = PartitionsDeClasse(classe);
        auto cours = [&](uint32_t matiere) {
            const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe}});
            Mode(c, 1);
            EXPECT_TRUE(FixerMatiereCours(c, matiere));
            for (auto [prof, nom] : {std::pair{prof1, "G1"}, std::pair{prof2, "G2"}}) {
                EXPECT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof));
                EXPECT_TRUE(ModifierNomGroupeRelation(RelationCourante(), nom));
            }
            return c;
        };
        const std::vector<uint32_t> liste{cours(k.Premiere), cours(k.Seconde)};
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        std::vector<std::string> nouveaux;
        for (uint32_t p : PartitionsDeClasse(classe))
            if (std::find(avant.begin(), avant.end(), p) == avant.end())
                nouveaux.push_back(NomPartition(p));
        EXPECT_EQ(nouveaux, std::vector<std::string>{k.Attendu}) << k.Classe;
    }
}

// The lines of one course: one per teacher and class or part, none where a precision excludes the teacher.
TEST_F(RepartitionTest, LesLignesSuiventLesPrecisions)
{
    const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}, {GClasse, classe2}});
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof1));
    ASSERT_TRUE(AjouterPrecision(RelationCourante(), c, prof1, GClasse, classe2));
    ASSERT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof2));
    ASSERT_TRUE(AjouterPrecision(RelationCourante(), c, prof2, GClasse, classe1));
    ViderTableEnseignements();
    ASSERT_TRUE(ChercherCours(c));
    AnalyserEnseignementCours();
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> lignes;
    for (const auto& l : TableEnseignements())
        lignes.emplace_back(l.Professeur, l.Classe, l.NbProfesseurs);
    std::sort(lignes.begin(), lignes.end());
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> attendues{{prof1, classe1, 2}, {prof2, classe2, 2}};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(lignes, attendues);
    ViderTableEnseignements();
}

// Two teachers of one subject in one class without group names: a partition of the subject, one part per teacher
// named after the class, each lesson with its teacher's part.
TEST_F(RepartitionTest, DeuxProfesseursDUneMatiereDansUneClassePartagentUnePartition)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t classe = Classe("4A");
    const uint32_t c = GenererDeuxProfesseursDansLaClasse(classe, 1, maths);
    const std::vector<uint32_t> partitions = PartitionsDeClasse(classe);
    ASSERT_EQ(partitions.size(), 1u);
    EXPECT_EQ(NomPartition(partitions[0]), "Mathém");
    std::set<std::string> noms;
    for (uint32_t f : ListerCoursFils(c)) {
        const auto parties = RessourcesDeGenreDuCours(f, GPartie, S::Toutes());
        ASSERT_EQ(parties.size(), 1u);
        noms.insert(NomPartie(parties[0], 0));
    }
    EXPECT_EQ(noms, (std::set<std::string>{"4AP1", "4AP2"}));
}

// Mode 3 with two teachers in one class: in week A each teacher has his own part, in week B the other's.
TEST_F(RepartitionTest, EnModeTroisLesPartiesSEchangentEnSemaineB)
{
    const uint32_t classe = Classe("4B");
    const uint32_t c = GenererDeuxProfesseursDansLaClasse(classe, 3);
    std::map<std::pair<uint32_t, uint8_t>, uint32_t> parties;
    for (uint32_t f : ListerCoursFils(c)) {
        const auto prof = RessourcesDeGenreDuCours(f, GProf, S::Toutes());
        const auto p = RessourcesDeGenreDuCours(f, GPartie, S::Toutes());
        ASSERT_EQ(prof.size(), 1u);
        ASSERT_EQ(p.size(), 1u);
        parties[{prof[0], Lu(f).Periode}] = p[0];
    }
    ASSERT_EQ(parties.size(), 4u);
    const uint32_t a = parties[{prof1, PeriodeCours::SemaineA}], b = parties[{prof2, PeriodeCours::SemaineA}];
    EXPECT_NE(a, b);
    EXPECT_EQ((parties[{prof1, PeriodeCours::SemaineB}]), b);
    EXPECT_EQ((parties[{prof2, PeriodeCours::SemaineB}]), a);
}

// A single teacher with one class by mode 7 (the length cut in two) or 6 (week A, then week B): the class gets a
// partition of two parts named after the class, made by the distribution, one part per lesson in place of the
// class. A partition of the subject's name with exactly two parts is taken as it is.
TEST_F(RepartitionTest, UnSeulProfesseurPartageSaClasseEnDeuxParties)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    constexpr uint8_t AB = PeriodeCours::SemaineAB, A = PeriodeCours::SemaineA, B = PeriodeCours::SemaineB;
    using T = std::tuple<uint32_t, uint8_t, std::string>;
    struct Cas {
        uint8_t Mode;
        const char* Classe;
        uint32_t Duree;
        bool Existante;
        std::vector<T> Attendues;
    };
    const Cas cas[] = {
        {7, "5A", 3, false, {T{0, AB, "5AP1"}, T{1, AB, "5AP2"}}},
        {6, "5B", 2, false, {T{0, A, "5BP1"}, T{0, B, "5BP2"}}},
        {7, "5C", 2, true, {T{0, AB, "Moitié1"}, T{1, AB, "Moitié2"}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Classe);
        const uint32_t classe = Classe(k.Classe);
        if (k.Existante) {
            ASSERT_TRUE(CreerPartition("Mathématique", classe, GenreGeneration::Manuelle));
            const uint32_t partition = PartitionsDeClasse(classe).at(0);
            ASSERT_TRUE(CreerPartieDeClasse("Moitié1", classe, partition, false));
            ASSERT_TRUE(CreerPartieDeClasse("Moitié2", classe, partition, false));
        }
        const uint32_t c = Cours(k.Duree, {{GProf, prof1}, {GClasse, classe}});
        Mode(c, k.Mode);
        ASSERT_TRUE(FixerMatiereCours(c, maths));
        // A placed course too (the father of week A and B lessons does not always take its place back).
        Placer(c, 4, S::Toutes());
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        const std::vector<uint32_t> partitions = PartitionsDeClasse(classe);
        ASSERT_EQ(partitions.size(), 1u);
        EXPECT_EQ(NomPartition(partitions[0]), "Mathématique") << "the subject on 12 characters";
        EXPECT_EQ(GenerationPartition(partitions[0]),
                  k.Existante ? GenreGeneration::Manuelle : GenreGeneration::PourMatiere);
        ASSERT_EQ(PartiesDePartition(partitions[0]).size(), 2u);
        for (uint32_t p : PartiesDePartition(partitions[0]))
            EXPECT_EQ(GenerationAutomatiquePartie(p), k.Existante ? 0 : 5) << "parts made here are marked generated";
        std::vector<T> seances;
        for (uint32_t f : ListerCoursFils(c)) {
            const auto parties = RessourcesDeGenreDuCours(f, GPartie, S::Toutes());
            ASSERT_EQ(parties.size(), 1u);
            EXPECT_TRUE(RessourcesDeGenreDuCours(f, GClasse, S::Toutes()).empty());
            EXPECT_EQ(RessourcesDeGenreDuCours(f, GProf, S::Toutes()), std::vector<uint32_t>{prof1});
            seances.emplace_back(Lu(f).Place, Lu(f).Periode, NomPartie(parties[0], 0));
        }
        std::sort(seances.begin(), seances.end());
        EXPECT_EQ(seances, k.Attendues);
    }
}

// The clean-up deletes what distributions made and no course uses, a part of a partition still in use included;
// a part made by hand stays, and so does the class's own split partition that no course uses yet.
TEST_F(RepartitionTest, LeNettoyageNeSupprimeQueCeQueLaRepartitionAFait)
{
    const std::vector<uint32_t> dedoublement = PartitionsDeClasse(classe1);
    ASSERT_EQ(dedoublement.size(), 1u);
    ASSERT_EQ(GenerationPartition(dedoublement[0]), GenreGeneration::PourDedoublement);
    const uint32_t classe = Classe("4C");
    const uint32_t c = GenererDeuxProfesseursDansLaClasse(classe, 1);
    const std::vector<uint32_t> partitions = PartitionsDeClasse(classe);
    ASSERT_EQ(partitions.size(), 1u);
    ASSERT_TRUE(CreerPartieDeClasse("AMain", classe, partitions[0], false));
    uint32_t libre = 0, gardee = 0;
    for (uint32_t f : ListerCoursFils(c)) {
        const auto parties = RessourcesDeGenreDuCours(f, GPartie, S::Toutes());
        ASSERT_EQ(parties.size(), 1u);
        EXPECT_EQ(GenerationAutomatiquePartie(parties[0]), 5);
        if (libre == 0) {
            libre = parties[0];
            ASSERT_TRUE(ChercherCours(f));
            ASSERT_TRUE(RetirerRessourceDuCours(GPartie, libre, S::Toutes()));
        } else {
            gardee = parties[0];
        }
    }
    ASSERT_NE(gardee, 0u);
    SupprimerElementsRepartitionInutilises();
    std::set<std::string> restent;
    for (uint32_t p : PartiesDePartition(partitions[0]))
        restent.insert(NomPartie(p, 0));
    EXPECT_EQ(restent, (std::set<std::string>{NomPartie(gardee, 0), "AMain"}));
    EXPECT_EQ(PartitionsDeClasse(classe), partitions);
    EXPECT_EQ(PartitionsDeClasse(classe1), dedoublement) << "a partition the user made stays";
}

// A placed mode-6 course (week A and week B lessons of the same teacher) takes its place back through the
// placement's road over a course of its teacher that can leave: its two weeks meet the whole of that course.
// A locked course that must stay is still a true overlap: the father stays off the grid, its lessons given parts.
TEST_F(RepartitionTest, UnCoursAlterneDUnProfesseurReprendSaPlace)
{
    for (const bool verrouille : {false, true}) {
        SCOPED_TRACE(verrouille);
        vok::test::GardeValeur garde(PreferencesUtilisateur().NePasDepositionnerCoursVerrouilles, verrouille);
        const uint32_t autre = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
        Placer(autre, 4, S::Toutes());
        if (verrouille) {
            TCours* t = TableCoursCourante();
            ASSERT_TRUE(XiLireArticle(t, autre));
            t->Etat = EtatCours::Impose;
            ASSERT_TRUE(XiModifier(t));
        }
        const uint32_t c = FamilleAlterneePlacee();
        ASSERT_EQ(+Lu(c).Parente, ParenteCours::Pere);
        const std::vector<uint32_t> fils = ListerCoursFils(c);
        ASSERT_EQ(fils.size(), 2u);
        for (uint32_t f : fils)
            EXPECT_EQ(RessourcesDeGenreDuCours(f, GPartie, S::Toutes()).size(), 1u) << "distributed all the same";
        if (verrouille) {
            EXPECT_EQ(+Lu(c).Etat, EtatCours::NonPlace);
            EXPECT_EQ(+Lu(autre).Etat, EtatCours::Impose);
            EXPECT_EQ(+Lu(autre).Place, 4u);
            for (uint32_t f : fils)
                EXPECT_EQ(+Lu(f).Etat, EtatCours::NonPlace);
            continue;
        }
        EXPECT_EQ(+Lu(c).Etat, EtatCours::Pose);
        EXPECT_EQ(+Lu(c).Place, 4u);
        EXPECT_EQ(+Lu(autre).Etat, EtatCours::NonPlace) << "the course it overlaps is taken off, as for any course";
        std::set<uint8_t> periodes;
        for (uint32_t f : fils) {
            const TCours t = Lu(f);
            EXPECT_EQ(+t.Etat, EtatCours::Pose);
            EXPECT_EQ(+t.Place, 0u);
            const S semaines = t.Periode == PeriodeCours::SemaineA ? SemainesA() : SemainesB();
            EXPECT_FALSE(t.DomaineCours.EstVide());
            EXPECT_TRUE((t.DomaineCours - semaines).EstVide()) << "placed in its own weeks only";
            periodes.insert(t.Periode);
        }
        EXPECT_EQ(periodes, (std::set<uint8_t>{PeriodeCours::SemaineA, PeriodeCours::SemaineB}));
    }
}

// The other way round: a weekly course of the teacher placed by the placement's road over a placed mode-6 family
// that can leave is accepted there, as over any course: the family's week A and week B lessons together meet it
// over all its weeks. The family leaves the grid.
TEST_F(RepartitionTest, UnCoursSePlaceSurUneFamilleAlterneeDeSonProfesseur)
{
    const uint32_t c = FamilleAlterneePlacee();
    ASSERT_EQ(+Lu(c).Parente, ParenteCours::Pere);
    ASSERT_EQ(+Lu(c).Etat, EtatCours::Pose);
    ASSERT_EQ(Lu(c).Place, 4u);
    const uint32_t autre = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    ASSERT_TRUE(ChercherCours(autre));
    PlacerCoursCourantParCrochet(EtatCours::Pose, 4, true, PeriodeCours::SemaineAB, S::Toutes());
    EXPECT_EQ(+Lu(autre).Etat, EtatCours::Pose);
    EXPECT_EQ(Lu(autre).Place, 4u);
    EXPECT_FALSE(CoursEstPlace(Lu(c)));
    for (uint32_t f : ListerCoursFils(c))
        EXPECT_FALSE(CoursEstPlace(Lu(f)));
}

// A single teacher with several classes: mode 7 cuts the length in one lesson per class, mode 6 gives the first
// class week A and the second week B; no partition is made.
TEST_F(RepartitionTest, UnSeulProfesseurDonneUneSeanceParClasse)
{
    constexpr uint8_t AB = PeriodeCours::SemaineAB, A = PeriodeCours::SemaineA, B = PeriodeCours::SemaineB;
    using T = std::tuple<uint32_t, uint32_t, uint8_t, uint32_t>;
    const uint32_t classe3 = Classe("5D");
    struct Cas {
        uint8_t Mode;
        uint32_t Duree;
        std::vector<uint32_t> Classes;
        std::vector<T> Attendues;
    };
    const Cas cas[] = {
        {7, 5, {classe1, classe2, classe3}, {T{0, 1, AB, classe1}, T{1, 1, AB, classe2}, T{2, 3, AB, classe3}}},
        {6, 2, {classe1, classe2}, {T{0, 2, A, classe1}, T{0, 2, B, classe2}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(int(k.Mode));
        const uint32_t partitions = NombreDePartitions();
        const uint32_t c = Cours(k.Duree, {{GProf, prof1}});
        for (uint32_t classe : k.Classes)
            ASSERT_TRUE(AjouterRessourceAuCours(c, classe, GClasse, S::Toutes()));
        Mode(c, k.Mode);
        // Placed, the father is taken off the grid while its lessons are made again, then put back with them.
        const bool place = k.Mode == 7;
        if (place)
            Placer(c, 4, S::Toutes());
        const std::vector<uint32_t> liste{c};
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        if (place) {
            EXPECT_EQ(+Lu(c).Etat, EtatCours::Pose);
            EXPECT_EQ(+Lu(c).Place, 4u);
        }
        std::vector<T> seances;
        for (uint32_t f : ListerCoursFils(c)) {
            if (place)
                EXPECT_EQ(+Lu(f).Etat, EtatCours::Pose) << "the lessons placed with their father";
            const auto classes = RessourcesDeGenreDuCours(f, GClasse, S::Toutes());
            ASSERT_EQ(classes.size(), 1u);
            seances.emplace_back(Lu(f).Place, Lu(f).Duree, Lu(f).Periode, classes[0]);
        }
        std::sort(seances.begin(), seances.end());
        EXPECT_EQ(seances, k.Attendues);
        EXPECT_EQ(NombreDePartitions(), partitions);
    }
}

// A course of several teachers whose lines cannot get their partition or part in a class is not distributed: it
// stays as before, nothing made for it alone is left (the parts of a class it met earlier included), and it is
// offered for selection. The class refuses by every partition name the subject gives taken there, or by the record
// table of parts or partitions at its last identifier (at the last but one: the partition and its first part made,
// the second part refused). Another course of the run is distributed, on the parts it shares with the failed one.
// Two courses sharing a group name fail together, the one-teacher course given mode 1 for it taking back mode 0.
TEST_F(RepartitionTest, SansPartitionPossibleLeCoursResteCommeAvantEtEstPropose)
{
    constexpr uint32_t Dernier = std::numeric_limits<uint32_t>::max();
    struct Cas {
        std::vector<const char*> Classes; // of the failed course, in the order the run meets them: the last refuses
        const cadre::Table* Table;        // null: the partition names are taken in the last class
        uint32_t Ident;
        bool Partagee;                    // another course of the same two teachers in the first class
        bool Groupes;                     // group names G1, G2, and a one-teacher course of G2 without mode
    };
    const Cas cas[] = {{{"3E"}, nullptr, 0, false, false},
                       {{"3F"}, &TablePartieDeClasse, Dernier - 1, false, false},
                       {{"3G"}, &TablePartition, Dernier, false, false},
                       {{"3H", "3I", "3J"}, nullptr, 0, true, false},
                       {{"3K"}, &TablePartieDeClasse, Dernier, false, true}};
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t prof3 = Professeur("TROIS");
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Classes.back());
        std::vector<uint32_t> classes;
        for (const char* nom : k.Classes) {
            classes.push_back(Classe(nom));
            ASSERT_TRUE(classes.size() < 2 || classes.back() > classes[classes.size() - 2]) << "the run's order";
        }
        if (k.Table == nullptr)
            PrendreNomsDePartition(classes.back(), "Mathém", "Mathém");
        std::map<uint32_t, std::vector<uint32_t>> partitionsAvant;
        for (uint32_t classe : classes)
            partitionsAvant[classe] = PartitionsDeClasse(classe);
        auto deuxProfesseurs = [&](const std::vector<uint32_t>& dans) {
            const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}});
            for (uint32_t classe : dans)
                EXPECT_TRUE(AjouterRessourceAuCours(c, classe, GClasse, S::Toutes()));
            Mode(c, 1);
            EXPECT_TRUE(FixerMatiereCours(c, maths));
            return c;
        };
        std::vector<uint32_t> echoues{deuxProfesseurs(classes)};
        Placer(echoues[0], 4, S::Toutes());
        if (k.Groupes) {
            for (auto [prof, nom] : {std::pair{prof1, "G1"}, std::pair{prof2, "G2"}}) {
                ASSERT_TRUE(ChercherRelationRessourceDuCours(echoues[0], GProf, prof));
                ASSERT_TRUE(ModifierNomGroupeRelation(RelationCourante(), nom));
            }
            const uint32_t seul = Cours(2, {{GProf, prof3}, {GClasse, classes[0]}});
            Mode(seul, 0);
            EXPECT_TRUE(FixerMatiereCours(seul, maths));
            ASSERT_TRUE(ChercherRelationRessourceDuCours(seul, GProf, prof3));
            ASSERT_TRUE(ModifierNomGroupeRelation(RelationCourante(), "G2"));
            echoues.push_back(seul);
        }
        const uint32_t autre = k.Partagee ? deuxProfesseurs({classes[0]}) : 0;
        std::vector<TCours> avant;
        std::vector<std::vector<uint32_t>> relations;
        for (uint32_t c : echoues) {
            avant.push_back(Lu(c));
            relations.push_back(RelationsDuCours(c));
        }
        const uint32_t parties = cadre::Nombre(TablePartieDeClasse), partitions = cadre::Nombre(TablePartition);
        std::vector<uint32_t> liste = echoues;
        if (autre != 0)
            liste.push_back(autre);
        vok::test::MessagesEnregistres messages;
        messages.Repondre({ResultatMessage::Oui});
        RepartirSousLimite(k.Table, k.Ident, liste);
        for (size_t i = 0; i < echoues.size(); ++i) {
            EXPECT_EQ(ParenteCoursDe(echoues[i]), ParenteCours::Simple) << i;
            EXPECT_EQ(std::memcmp(&avant[i], &static_cast<const TCours&>(Lu(echoues[i])), sizeof(TCours)), 0)
                << "mode, place, state of course " << i;
            EXPECT_EQ(RelationsDuCours(echoues[i]), relations[i]) << i;
        }
        EXPECT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient(std::to_string(echoues.size()) + " " +
                                      TraduireCle(echoues.size() == 1 ? "WinReparCoursSansPartition"
                                                                      : "WinReparCoursSansPartitions")));
        EXPECT_EQ(Selection(), echoues);
        if (autre == 0) {
            EXPECT_EQ(cadre::Nombre(TablePartieDeClasse), parties);
            EXPECT_EQ(cadre::Nombre(TablePartition), partitions);
            for (uint32_t classe : classes)
                EXPECT_EQ(PartitionsDeClasse(classe), partitionsAvant[classe]);
            continue;
        }
        // The other course keeps the partition and the two parts it shared; the middle class has nothing left.
        EXPECT_EQ(PartitionsDeClasse(classes[1]), partitionsAvant[classes[1]]);
        EXPECT_EQ(PartitionsDeClasse(classes[2]), partitionsAvant[classes[2]]);
        ASSERT_EQ(PartitionsDeClasse(classes[0]).size(), 1u);
        std::vector<uint32_t> reparties = PartiesDePartition(PartitionsDeClasse(classes[0])[0]), servies;
        ASSERT_EQ(ParenteCoursDe(autre), ParenteCours::Pere);
        for (uint32_t f : ListerCoursFils(autre))
            for (uint32_t p : RessourcesDeGenreDuCours(f, GPartie, S::Toutes()))
                servies.push_back(p);
        std::sort(reparties.begin(), reparties.end());
        std::sort(servies.begin(), servies.end());
        EXPECT_EQ(reparties.size(), 2u);
        EXPECT_EQ(servies, reparties);
        EXPECT_EQ(cadre::Nombre(TablePartieDeClasse), parties + 2);
    }
}

// A one-teacher course of mode 6 or 7 whose class cannot take its two-part partition (the record table of parts or
// of partitions already at its last identifier, as a base loaded with such a record leaves it, or every partition
// name the subject gives taken in the class) is not distributed: nothing of the partition stays, the course is as
// before, and it is offered for selection with the other courses that could not be distributed.
TEST_F(RepartitionTest, UnCoursSansPartitionEnDeuxPartiesResteCommeAvantEtEstPropose)
{
    constexpr uint32_t Dernier = std::numeric_limits<uint32_t>::max();
    struct Cas {
        const char* Classe;
        uint8_t Mode;
        const cadre::Table* Table; // null: the names are taken
        uint32_t Ident;            // the table's last identifier: one part made then refused, or none
    };
    const Cas cas[] = {{"4D", 7, &TablePartieDeClasse, Dernier - 1},
                       {"4E", 6, &TablePartieDeClasse, Dernier},
                       {"4F", 7, &TablePartition, Dernier},
                       {"4G", 7, nullptr, 0}};
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t prof3 = Professeur("TROIS");
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Classe);
        const uint32_t classe = Classe(k.Classe);
        std::vector<uint32_t> prises;
        if (k.Table == nullptr) {
            PrendreNomsDePartition(classe, "Mathématique", "Mathématiq");
            prises = PartitionsDeClasse(classe);
        }
        const uint32_t c = Cours(2, {{GProf, prof1}, {GClasse, classe}});
        Mode(c, k.Mode);
        ASSERT_TRUE(FixerMatiereCours(c, maths));
        Placer(c, 4, S::Toutes());
        const uint32_t sansMode = Cours(2, {{GProf, prof1}, {GProf, prof3}, {GClasse, classe}});
        Mode(sansMode, 0);
        const TCours avant = Lu(c);
        const std::vector<uint32_t> relations = RelationsDuCours(c);
        const uint32_t cours = NombreCours(), parties = cadre::Nombre(TablePartieDeClasse),
                       partitions = cadre::Nombre(TablePartition);
        const std::vector<uint32_t> liste{c, sansMode};
        vok::test::MessagesEnregistres messages;
        messages.Repondre({ResultatMessage::Oui});
        RepartirSousLimite(k.Table, k.Ident, liste);
        EXPECT_EQ(PartitionsDeClasse(classe), prises);
        EXPECT_EQ(cadre::Nombre(TablePartieDeClasse), parties);
        EXPECT_EQ(cadre::Nombre(TablePartition), partitions);
        EXPECT_EQ(NombreCours(), cours);
        EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Simple);
        EXPECT_EQ(std::memcmp(&avant, &static_cast<const TCours&>(Lu(c)), sizeof(TCours)), 0) << "mode, place, state";
        EXPECT_EQ(RelationsDuCours(c), relations);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Contient("1 " + TraduireCle("WinReparCoursSansPartition")));
        EXPECT_TRUE(messages.Contient(TraduireCle("WinReparCoursNa")));
        EXPECT_TRUE(messages.Contient(TraduireCle("WinReparLes")));
        EXPECT_EQ(Selection(), (std::vector<uint32_t>{c, sansMode}));

        // The table below its limit again: the same course is distributed on its two parts.
        if (k.Table == nullptr)
            continue;
        messages.Repondre({ResultatMessage::Non});
        ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
        EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
        ASSERT_EQ(PartitionsDeClasse(classe).size(), 1u);
        EXPECT_EQ(PartiesDePartition(PartitionsDeClasse(classe)[0]).size(), 2u);
    }
}

// Two one-teacher courses of one subject in a class, without mode: no lesson is made, so no partition either.
TEST_F(RepartitionTest, DesCoursSansModeNeFontPasDePartition)
{
    const uint32_t classe = Classe("3F");
    const uint32_t a = Cours(2, {{GProf, prof1}, {GClasse, classe}}), b = Cours(2, {{GProf, prof2}, {GClasse, classe}});
    Mode(a, 0);
    Mode(b, 0);
    const std::vector<uint32_t> liste{a, b};
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    EXPECT_TRUE(PartitionsDeClasse(classe).empty());
    EXPECT_EQ(ParenteCoursDe(a), ParenteCours::Simple);
}

// Cancelled in the progress window after the first course's lessons: the run stops there, that course stays
// distributed and the next one is left as it was.
TEST_F(RepartitionTest, UneAnnulationEntreDeuxCoursGardeCeuxFaits)
{
    // Stands for the progress window (not built yet): its cancel flag raised once a course is done.
    auto& progression = CrochetsDeProgressionDistribution();
    bool annule = false;
    Installer(progression.FixerPosition, [&](uint8_t phase, uint32_t position) {
        if (phase == PhaseDistribution::Seances && position >= 1)
            annule = true;
    });
    Installer(progression.Interrompu, [&] { return annule; });
    const uint32_t a = DeuxProfesseurs(2, 1), b = DeuxProfesseurs(2, 1);
    const std::vector<uint32_t> liste{a, b};
    vok::test::MessagesEnregistres messages;
    ExecuterRepartition(OperationRepartition::AvecParties, true, true, &liste);
    EXPECT_EQ(ParenteCoursDe(std::min(a, b)), ParenteCours::Pere);
    EXPECT_EQ(ParenteCoursDe(std::max(a, b)), ParenteCours::Simple);
    EXPECT_TRUE(EtatRepartition().CoursATraiter.empty());
}

} // namespace test_distribution
