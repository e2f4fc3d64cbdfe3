#include <gtest/gtest.h>

#include "datafile/XiLectures.h"
#include "framework/base/Crochets.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "placement/solver/ContextePlacement.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Partitions.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/ContraintesMatieres.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/moves/WinEvaluation.h"
#include "support/EcolePlacement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_contraintes_matieres_placement {

using namespace TypeContrainteMatiere;

// The placement school (5 days of 8 places, 2 places an hour) with a class of its own, its teacher and
// three subjects; the morning is places 0 to 3 of a day, the afternoon 4 to 7.
class ContraintesMatieresPlacement : public vok::test::EcolePlacement {
protected:
    static constexpr int32_t A = 1, B = 2;
    static constexpr uint32_t ParJour = 8;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.MatinsFermes.fill(false);
        infos.ApresMidisFermes.fill(false);
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 4;
        infos.OptionsQuinzaine = 0;
        jours = infos.JoursOuvres;
        premier = infos.PremierJour;
        // Monday to Friday, the week starting on Monday.
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        paires = CorrespondanceSemaines();
        ConstruireJeuDeContraintesCours(normal, dimensions, false, ContextePlacement());
        valeurs = std::make_unique<TValeursPlaces>(dimensions, ContextePlacement().ReserveVI);
        prof = Professeur("PETIT");
        classe = Classe("5C");
        ma = Matiere("MATHS");
        mb = Matiere("PHYS");
        mc = Matiere("HIST");
        // Each subject came with its once-a-day records; the tests set their own.
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    }
    void TearDown() override
    {
        CorrespondanceSemaines() = paires;
        InfosBase().JoursOuvres = jours;
        InfosBase().PremierJour = premier;
        valeurs.reset();
        normal.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code + " libellé"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    uint32_t CoursDe(uint32_t matiere, uint32_t duree)
    {
        const uint32_t k = Cours(duree, {{GProf, prof}, {GClasse, classe}});
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, k));
        t->Matiere = matiere;
        EXPECT_TRUE(XiModifier(t));
        return k;
    }
    uint32_t Place(uint32_t matiere, uint32_t place, uint32_t duree)
    {
        const uint32_t k = CoursDe(matiere, duree);
        Placer(k, place, S::Toutes());
        return k;
    }
    void Evaluer(uint32_t cours)
    {
        normal->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs, {}, false);
    }
    bool Refusee(uint32_t place, uint32_t type, int32_t semaine = A) const
    {
        return !valeurs->EstPossible(semaine, place) && valeurs->TypesParSemaine(semaine, place).Contient(int32_t(type));
    }
    // The places of the first three days refused with the kind.
    std::vector<uint32_t> Refusees(uint32_t type, int32_t semaine = A) const
    {
        std::vector<uint32_t> places;
        for (uint32_t p = 0; p < 3 * ParJour; ++p)
            if (Refusee(p, type, semaine))
                places.push_back(p);
        return places;
    }
    const TContraintesMatieres& Matieres() const
    {
        for (const TContrainte* c : normal->ListeDe(TJeuDeContraintes::Indirectes))
            if (const auto* m = dynamic_cast<const TContraintesMatieres*>(c))
                return *m;
        throw std::logic_error("pas de contraintes de matières");
    }
    static std::vector<uint32_t> Plage(uint32_t de, uint32_t a)
    {
        std::vector<uint32_t> v;
        for (uint32_t p = de; p <= a; ++p)
            v.push_back(p);
        return v;
    }

    std::unique_ptr<TJeuDeContraintesCours> normal;
    std::unique_ptr<TValeursPlaces> valeurs;
    std::array<uint32_t, 52> paires{};
    std::array<bool, 7> jours{};
    int32_t premier = 0;
    uint32_t prof = 0, classe = 0, ma = 0, mb = 0, mc = 0;
};

TEST_F(ContraintesMatieresPlacement, EachKindForbidsThePlacesItsRowSays)
{
    struct Cas {
        const char* Nom;
        uint8_t Type;
        uint32_t Max;
        uint8_t Options;
        // The placed course (subject, place, length) and the course evaluated (subject, length).
        bool LieA;
        uint32_t PlaceLie, DureeLie;
        bool CoursA;
        uint32_t Duree;
        uint32_t Diagnostic;
        std::vector<uint32_t> Attendues;
    };
    const std::vector<Cas> cas = {
        {"même demi-journée", MemeDemiJournee, 0, 0, true, 1, 1, false, 1, DiagMatieresIncompatiblesMatin, {0, 1, 2, 3}},
        {"même demi-journée, même matière", MemeDemiJournee, 0, 0, true, 1, 1, true, 1,
         DiagMatieresIncompatiblesMatin, {}},
        {"même demi-journée, l'après-midi", MemeDemiJournee, 0, 0, true, 5, 1, false, 2, DiagMatieresIncompatiblesSoir,
         {3, 4, 5, 6}},
        {"même journée", MemeJournee, 0, 0, true, 1, 1, false, 1, DiagMatieresIncompatiblesJournee,
         Plage(0, 7)},
        {"deux jours (mardi)", DeuxJours, 0, 0, true, ParJour + 1, 1, false, 1, DiagMatieresIncompatiblesDeuxJours,
         Plage(0, 3 * ParJour - 1)},
        {"deux jours (lundi)", DeuxJours, 0, 0, true, 1, 1, false, 1, DiagMatieresIncompatiblesDeuxJours,
         Plage(0, 2 * ParJour - 1)},
        // A at 2-3: B of one place neither at 4 nor 5, still at 6 or before 2.
        {"succession A puis B", SuccessionInterdite, 0, 0, true, 2, 2, false, 1, DiagSuccessionMatiere, {4, 5}},
        {"succession A puis B, B de deux places", SuccessionInterdite, 0, 0, true, 2, 2, false, 2,
         DiagSuccessionMatiere, {3, 4, 5}},
        // B at 4: A can end neither at 3 nor 4.
        {"succession, A avant B", SuccessionInterdite, 0, 0, false, 4, 1, true, 1, DiagSuccessionMatiere, {2, 3}},
        {"succession, A juste avant B en début de journée", SuccessionInterdite, 0, 0, false, 1, 1, true, 1,
         DiagSuccessionMatiere, {0}},
        // Two places of the pair in the morning already: strict, nothing more there.
        {"maximum par demi-journée strict", MaxHeuresDemiJour, 2, 2, true, 0, 2, false, 1,
         DiagMaximumHoraireMatiereMatinQ, {0, 1, 2, 3}},
        {"maximum par demi-journée, tolérance d'une demi-heure", MaxHeuresDemiJour, 2, 0, true, 0, 2, false, 1,
         DiagMaximumHoraireMatiereMatinQ, {}},
        {"maximum par demi-journée toléré, deux places de plus", MaxHeuresDemiJour, 2, 0, true, 0, 2, false, 2,
         DiagMaximumHoraireMatiereMatinQ, {0, 1, 2}},
        {"maximum par jour strict", MaxHeuresJour, 3, 2, true, 0, 2, false, 2, DiagMaximumHoraireMatiereJourneeQ,
         Plage(0, 6)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, c.Max, c.Type));
        InfosBase().OptionsQuinzaine = c.Options;
        const uint32_t lie = Place(c.LieA ? ma : mb, c.PlaceLie, c.DureeLie);
        const uint32_t k = CoursDe(c.CoursA ? ma : mb, c.Duree);
        Evaluer(k);
        EXPECT_EQ(Refusees(c.Diagnostic), c.Attendues);
        EXPECT_EQ(Refusees(c.Diagnostic, B), c.Attendues) << "chaque semaine";
        EXPECT_TRUE(valeurs->EstPossible(A, 3 * ParJour)) << "jeudi";
        ASSERT_TRUE(SupprimerCours(lie));
        ASSERT_TRUE(SupprimerCours(k));
    }
}

TEST_F(ContraintesMatieresPlacement, OnlyTheClassRowsCountAndAPairIsFoundOnce)
{
    Place(ma, 1, 1);
    const uint32_t k = CoursDe(mb, 1);
    // The establishment's row alone does nothing for the class.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(0, ma, mb, false, true, 0, MemeJournee));
    Evaluer(k);
    EXPECT_TRUE(Refusees(DiagMatieresIncompatiblesJournee).empty());
    EXPECT_EQ(Matieres().NombreCouples(), 0u);
    // A course of both subjects (its own and its teacher's) creates the pair once.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeJournee));
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    for (uint32_t n : RelationsDuCours(k)) {
        ASSERT_TRUE(XiLireArticle(r, n));
        if (r->GenreRessource == GProf) {
            r->Matiere = ma;
            ASSERT_TRUE(XiModifier(r));
        }
    }
    Evaluer(k);
    EXPECT_EQ(Matieres().MatieresDuCours(), (std::vector<uint32_t>{std::min(ma, mb), std::max(ma, mb)}));
    ASSERT_EQ(Matieres().NombreCouples(), 1u);
    EXPECT_EQ(Matieres().Couple(0).NombreSousContraintes(), 1u);
    // Teaching both, the course meets the placed course across the pair.
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7));
    // A kind the evaluation leaves out makes no sub-constraint.
    normal->CalculerValeurs(k, S::Toutes(), ModeEvaluation::Simple, nullptr, *valeurs,
                            TypeDiagnostics{DiagMatieresIncompatiblesJournee}, false);
    EXPECT_EQ(Matieres().Couple(0).NombreSousContraintes(), 0u);
    EXPECT_TRUE(Refusees(DiagMatieresIncompatiblesJournee).empty());
}

TEST_F(ContraintesMatieresPlacement, TwoDaysFollowTheSchoolWeek)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, DeuxJours));
    Place(ma, ParJour + 1, 1); // Tuesday
    const uint32_t k = CoursDe(mb, 1);
    Evaluer(k);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesDeuxJours), Plage(0, 3 * ParJour - 1));
    // No school on Wednesday: the grid's third day is Thursday, which does not follow Tuesday.
    InfosBase().JoursOuvres = {true, true, false, true, true, true, false};
    Evaluer(k);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesDeuxJours), Plage(0, 2 * ParJour - 1));
    EXPECT_TRUE(valeurs->EstPossible(A, 2 * ParJour));
}

TEST_F(ContraintesMatieresPlacement, FreeDaysAtBothEndsOfTheWeekAreWeighed)
{
    InfosBase().CriteresPlacement.fill(0);
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, DeuxJours));
    const uint32_t k = CoursDe(mb, 1);
    Evaluer(k);
    // One run of five free days, from both ends: Monday and Friday +1000, the middle days the
    // table's steps.
    const int32_t lundi = valeurs->Valeur(A, 0), mercredi = valeurs->Valeur(A, 2 * ParJour);
    const int32_t vendredi = valeurs->Valeur(A, 4 * ParJour);
    EXPECT_EQ(lundi - mercredi, 9000);
    EXPECT_EQ(lundi, vendredi);
    // A placed course of the pair on Tuesday takes Monday to Wednesday: only Thursday and Friday
    // remain, still above the days taken.
    Place(ma, ParJour + 1, 1);
    Evaluer(k);
    EXPECT_FALSE(valeurs->EstPossible(A, 0));
    EXPECT_TRUE(valeurs->EstPossible(A, 3 * ParJour));
    EXPECT_TRUE(valeurs->EstPossible(A, 4 * ParJour));
}

TEST_F(ContraintesMatieresPlacement, PairWeightsSpreadTheSubjectsOverTheWeek)
{
    // No maximum reached, the same-day weight of the pair's maximum pushes the course to another day.
    InfosBase().CriteresPlacement.fill(0);
    InfosBase().CriteresPlacement[8] = -20;
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 8, MaxHeuresJour));
    Place(ma, 0, 1);
    const uint32_t k = CoursDe(mb, 1);
    Evaluer(k);
    EXPECT_TRUE(valeurs->EstPossible(A, 4));
    // The related day weighs 50 times the spread weight, its neighbour once.
    EXPECT_EQ(valeurs->Valeur(A, 4) - valeurs->Valeur(A, 3 * ParJour), -1000);
    EXPECT_EQ(valeurs->Valeur(A, ParJour) - valeurs->Valeur(A, 3 * ParJour), -20);
    // Not in the same half-day instead: the other half of the related day gains 4 a place of the related
    // course's morning, the neighbouring day loses half the spread weight.
    ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeDemiJournee));
    Evaluer(k);
    EXPECT_TRUE(Refusee(1, DiagMatieresIncompatiblesMatin));
    EXPECT_EQ(valeurs->Valeur(A, 5) - valeurs->Valeur(A, 3 * ParJour + 5), 4);
    EXPECT_EQ(valeurs->Valeur(A, ParJour + 5) - valeurs->Valeur(A, 3 * ParJour + 5), -10);
}

TEST_F(ContraintesMatieresPlacement, AComplexCourseIsReadOffsetByOffset)
{
    // The school's complex course on the first class: its son of weeks A (offsets 0-1) teaches the
    // first subject, its son of weeks B (offsets 1-2) the second. The father is evaluated through the
    // class's parts, each with the sons it follows: the course of the first subject at 2-3 is one of the
    // second half.
    auto matiere = [](uint32_t cours, uint32_t m) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = m;
        ASSERT_TRUE(XiModifier(t));
    };
    matiere(fils1, ma);
    matiere(fils2, mb);
    const uint32_t lie = Cours(2, {{GProf, prof}, {GPartie, partie2}});
    Placer(lie, 2, S::Toutes());
    matiere(lie, ma);
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, 0, SuccessionInterdite));
    Evaluer(pere);
    // Weeks B: offsets 1 and 2 may not stand at 4 or 5, right after it; weeks A teach no second subject.
    EXPECT_EQ(Refusees(DiagSuccessionMatiere, B), (std::vector<uint32_t>{2, 3, 4}));
    EXPECT_TRUE(Refusees(DiagSuccessionMatiere, A).empty());
    // The same day instead: weeks B only, over the day.
    ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, 0, MemeJournee));
    Evaluer(pere);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee, B), Plage(0, ParJour - 3));
    EXPECT_TRUE(Refusees(DiagMatieresIncompatiblesJournee, A).empty());
}

TEST_F(ContraintesMatieresPlacement, CoursesOfTheClassAndOfItsPartsMeetAcrossThePair)
{
    // The first class's whole-class course at 2-3 and its first part's course at 17-18 (Wednesday 1-2)
    // teach the first subject; the second may not follow it.
    auto matiere = [](uint32_t cours, uint32_t m) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = m;
        ASSERT_TRUE(XiModifier(t));
    };
    matiere(c1, ma);
    matiere(c4, ma);
    matiere(fils1, ma);
    matiere(fils2, mb);
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, 0, SuccessionInterdite));
    struct Cas {
        const char* Nom;
        std::function<uint32_t()> Cours;
        std::vector<uint32_t> A, B;
    };
    const std::vector<Cas> cas = {
        // Each part of the father sees the whole-class course: weeks B, offsets 1 and 2 of the second
        // subject not at 4 or 5; the first part's course is no course of the second part's students.
        {"cours complexe par les parties", [&] { return pere; }, {}, {2, 3, 4}},
        {"cours d'une partie",
         [&] {
             const uint32_t k = Cours(1, {{GProf, prof}, {GPartie, partie2}});
             matiere(k, mb);
             return k;
         },
         {4, 5}, {4, 5}},
        {"cours de la classe entière",
         [&] {
             const uint32_t k = Cours(1, {{GProf, prof}, {GClasse, classe1}});
             matiere(k, mb);
             return k;
         },
         {4, 5, 19, 20}, {4, 5, 19, 20}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Evaluer(c.Cours());
        EXPECT_EQ(Refusees(DiagSuccessionMatiere, A), c.A);
        EXPECT_EQ(Refusees(DiagSuccessionMatiere, B), c.B);
    }
}

TEST_F(ContraintesMatieresPlacement, EachRelatedFatherLowersTheExcessOnce)
{
    int32_t& exces = ContextePlacement().CoursEvalue.ExcesCoursLies;
    const int32_t avant = exces;
    struct Remettre {
        int32_t& e;
        int32_t v;
        ~Remettre() { e = v; }
    } remettre{exces, avant};
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeJournee));
    const uint32_t l1 = Place(ma, 1, 1), l2 = Place(ma, 3 * ParJour, 1);
    Place(mc, 2 * ParJour, 1);
    const uint32_t k = CoursDe(mb, 1);
    exces = 5;
    Evaluer(k);
    EXPECT_EQ(exces, 3) << "deux cours liés de la paire";
    EXPECT_EQ(normal->PeresRencontres(), (std::vector<uint32_t>{l1, l2}));
    // A new evaluation starts a new list; the excess never goes below 0.
    exces = 1;
    Evaluer(k);
    EXPECT_EQ(exces, 0);
    // The two sons of the complex course count once, through their father.
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, 0, MemeJournee));
    for (uint32_t f : {fils1, fils2}) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, f));
        t->Matiere = ma;
        // Placed with their father, each over its alternation.
        t->Etat = EtatCours::Pose;
        t->DomaineCours = t->DomainePotentiel;
        ASSERT_TRUE(XiModifier(t));
    }
    Placer(pere, 2 * ParJour, S::Toutes());
    const uint32_t k1 = Cours(1, {{GProf, prof}, {GClasse, classe1}});
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, k1));
    t->Matiere = mb;
    ASSERT_TRUE(XiModifier(t));
    exces = 5;
    Evaluer(k1);
    EXPECT_EQ(normal->PeresRencontres(), (std::vector<uint32_t>{pere}));
    EXPECT_EQ(exces, 4);
}

TEST_F(ContraintesMatieresPlacement, UnderRelaxationAViolationNamesTheRowItBreaks)
{
    struct Liberation {
        ~Liberation()
        {
            ContextePlacement().LibererGestionViolations();
            LibererAssouplissementsStandard(ContextePlacement());
        }
    } liberation;
    CreerAssouplissementsStandard(ContextePlacement(), dimensions);
    ContextePlacement().CreerGestionViolations();
    ContextePlacement().GestionViolations->DefinirActif(true);
    TJeuDAssouplissements& jeu = *ContextePlacement().Assouplissements;
    jeu.Actif = true;
    // The standard relaxations of the succession (14) and of the incompatibilities (15) of classes.
    for (uint32_t i : {4u, 5u}) {
        jeu.Element(i)->FixerNombre(1);
        jeu.Element(i)->FixerActif(true);
    }
    auto& relaxees = *static_cast<TValeursPlacesAssouplies*>(ContextePlacement().Valeurs.get());
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, SuccessionInterdite));
    ASSERT_TRUE(ChercherContrainteMatiere(classe, ma, mb, SuccessionInterdite));
    const uint32_t succession = XiNumeroCourant(HandleContraintesMatieres());
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mc, false, true, 0, MemeJournee));
    // Read from the course of the second subject: its twin record.
    ASSERT_TRUE(ChercherContrainteMatiere(classe, mc, ma, MemeJournee));
    const uint32_t journee = XiNumeroCourant(HandleContraintesMatieres());
    const uint32_t lie = Place(ma, 2, 2);
    // A course of the second subject right after: the succession's row, the earlier course first.
    const uint32_t k = CoursDe(mb, 1);
    auto violations = [&](uint32_t cours, uint32_t place, uint32_t type) {
        normal->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::Simple, nullptr, relaxees, {}, false);
        std::vector<const TViolationPotentielle*> trouvees;
        if (const auto* liste = relaxees.ViolationsALaPlace(place))
            for (const auto& v : *liste)
                if (v->Cle.Diagnostic == type)
                    trouvees.push_back(v.get());
        return trouvees;
    };
    const auto apres = violations(k, 4, DiagSuccessionMatiere);
    ASSERT_EQ(apres.size(), 1u);
    EXPECT_EQ(apres[0]->Cle.ContrainteMatiere, succession);
    const auto* me = dynamic_cast<const TViolationMaitreEsclave*>(apres[0]);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->CoursMaitre, lie);
    EXPECT_EQ(me->CoursEsclave, k);
    // The same day: the day's row, over the day.
    const auto jour = violations(CoursDe(mc, 1), 6, DiagMatieresIncompatiblesJournee);
    ASSERT_EQ(jour.size(), 1u);
    EXPECT_EQ(jour[0]->Cle.ContrainteMatiere, journee);
    EXPECT_EQ(jour[0]->Cle.Plage, 4);
}

// While the evaluations' keeper lives, the subjects of each course for the class, the class's family and
// its pairs are kept; each change of what they read, one at a time, gives what an evaluation without the
// keeper gives.
// Under a figure keeper, a related course whose kept subjects are those of no pair is left unread: the
// evaluation refuses what it refuses without the keeper, and reads every related course again while the kept
// answers are checked.
TEST_F(ContraintesMatieresPlacement, RelatedCoursesOfNoPairsSubjectAreLeftUnreadOnceKept)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeJournee));
    Place(mb, 2, 1);
    Place(mc, ParJour + 2, 1);
    Place(mc, 2 * ParJour + 2, 1);
    const uint32_t k = CoursDe(ma, 1);
    Evaluer(k);
    const std::vector<uint32_t> sansGarde = Refusees(DiagMatieresIncompatiblesJournee);
    EXPECT_EQ(sansGarde, Plage(0, 7));
    TGardeFiguresEvaluation garde(ContextePlacement());
    Evaluer(k);
    uint64_t ecartes = TJeuDeContraintesCours::CoursLiesEcartes;
    const uint64_t lectures = XiLecturesFaites;
    Evaluer(k);
    EXPECT_EQ(TJeuDeContraintesCours::CoursLiesEcartes, ecartes + 2) << "les deux cours d'histoire";
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), sansGarde);
    const uint64_t lecturesGardees = XiLecturesFaites - lectures;

    TVerificationMatieresGardees active;
    active.Active = true;
    TInstallationCrochet<TVerificationMatieresGardees> verification(ContextePlacement().Verifications.MatieresGardees, std::move(active));
    ecartes = TJeuDeContraintesCours::CoursLiesEcartes;
    const uint64_t avant = XiLecturesFaites;
    Evaluer(k);
    EXPECT_EQ(TJeuDeContraintesCours::CoursLiesEcartes, ecartes);
    EXPECT_EQ(ContextePlacement().Verifications.MatieresGardees.Differentes, 0u);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), sansGarde);
    EXPECT_GT(XiLecturesFaites - avant, lecturesGardees);
}

TEST_F(ContraintesMatieresPlacement, KeptSubjectsFollowEveryTableTheyRead)
{
    auto matiere = [](uint32_t cours, uint32_t m) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = m;
        ASSERT_TRUE(XiModifier(t));
    };
    const uint32_t md = Matiere("ANGL");
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeJournee));
    const uint32_t lie = Place(mb, 2, 1);
    const uint32_t k = CoursDe(ma, 1);
    // A part of another class, with a course of the pair's second subject on Tuesday.
    const uint32_t autre = Classe("4D");
    ASSERT_TRUE(CreerPartition("Groupes", autre, GenreGeneration::PourDedoublement));
    const uint32_t partitionAutre = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(CreerPartieDeClasse("4D1", autre, partitionAutre, false));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    const uint32_t coursPartie = Cours(1, {{GPartie, partie}});
    Placer(coursPartie, ParJour + 2, S::Toutes());
    matiere(coursPartie, mb);
    // A course of the pair's second subject, placed where the related course stands, to be its father.
    const uint32_t pere = Cours(1, {{GProf, prof}});
    matiere(pere, mb);
    Placer(pere, 2, S::Toutes());
    uint32_t relationProf = 0;
    for (uint32_t n : RelationsDuCours(lie)) {
        ASSERT_TRUE(XiLireArticle(RelationCoursRessourceCourante(), n));
        if (RelationCoursRessourceCourante()->GenreRessource == GProf)
            relationProf = n;
    }
    ASSERT_NE(relationProf, 0u);

    auto refusees = [&] {
        Evaluer(k);
        return Refusees(DiagMatieresIncompatiblesJournee);
    };
    std::optional<TGardeFiguresEvaluation> garde;
    garde.emplace(ContextePlacement());
    std::vector<uint32_t> avant = refusees();
    EXPECT_EQ(avant, Plage(0, 7));
    struct Cas {
        const char* Quoi;
        std::function<void()> Faire;
    };
    const Cas cas[] = {
        {"la matière du cours lié", [&] { matiere(lie, mc); }},
        {"une paire de la classe",
         [&] { ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mc, false, true, 0, MemeJournee)); }},
        {"la matière du cours lié encore", [&] { matiere(lie, md); }},
        {"la matière de la relation du professeur",
         [&] {
             TRelationCoursRessource* r = RelationCoursRessourceCourante();
             ASSERT_TRUE(XiLireArticle(r, relationProf));
             r->Matiere = mb;
             ASSERT_TRUE(XiModifier(r));
         }},
        {"la classe hors de la part du professeur",
         [&] { ASSERT_TRUE(AjouterPrecision(relationProf, lie, prof, GClasse, classe)); }},
        {"le cours lié devenu fils", [&] { Famille(pere, lie, 0); }},
        {"une partie passée à la classe",
         [&] {
             auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
             ASSERT_TRUE(XiLireArticle(p, partie));
             p->Classe = classe;
             ASSERT_TRUE(XiModifier(p));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        c.Faire();
        const std::vector<uint32_t> gardees = refusees();
        // Made afresh without a keeper, then kept again for the next change.
        garde.reset();
        const std::vector<uint32_t> refaites = refusees();
        garde.emplace(ContextePlacement());
        refusees();
        EXPECT_EQ(gardees, refaites);
        EXPECT_NE(refaites, avant) << "le changement ne change rien à l'évaluation";
        avant = refaites;
    }
}

// Without a keeper too the subjects are kept from one evaluation to the next, and a change of what they read
// is seen at the next evaluation: each kept answer, made again and compared, is the same.
TEST_F(ContraintesMatieresPlacement, KeptSubjectsFollowChangesWithoutAKeeper)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeJournee));
    const uint32_t lie = Place(mb, 2, 1);
    const uint32_t k = CoursDe(ma, 1);
    TVerificationMatieresGardees active;
    active.Active = true;
    TInstallationCrochet<TVerificationMatieresGardees> verification(ContextePlacement().Verifications.MatieresGardees, std::move(active));
    const TVerificationMatieresGardees& v = ContextePlacement().Verifications.MatieresGardees;
    Evaluer(k);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7));
    const uint64_t gardees = v.Gardees;
    Evaluer(k);
    EXPECT_GT(v.Gardees, gardees) << "rien n'est gardé hors d'une exécution";
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, lie));
    t->Matiere = mc;
    ASSERT_TRUE(XiModifier(t));
    Evaluer(k);
    EXPECT_TRUE(Refusees(DiagMatieresIncompatiblesJournee).empty()) << "la matière du cours lié";
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mc, false, true, 0, MemeJournee));
    Evaluer(k);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7)) << "une paire de la classe";
    EXPECT_GT(v.Verifiees, 0u);
    EXPECT_EQ(v.Differentes, 0u);
}

} // namespace test_contraintes_matieres_placement

namespace test_contraintes_matieres_placement {

// A complex course of the first class whose two sons, one on each part, teach the first subject at the
// same places: the class spends those places once on the subject, as the father counts them when it is
// evaluated (part by part) and as a run counts them (the father standing for its sons). A course of the
// whole class on the same day, placed before it, is then judged by the same count: what the run let the
// father take, the course of the class keeps. A day maximum one place lower refuses both.
TEST_F(ContraintesMatieresPlacement, SonsSideBySideCountOnceTowardsADayMaximum)
{
    auto matiere = [](uint32_t cours, uint32_t m) {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Matiere = m;
        ASSERT_TRUE(XiModifier(t));
    };
    const uint32_t complexe = Cours(2, {{GClasse, classe1}, {GProf, prof1}, {GProf, prof2}});
    const uint32_t f1 = Cours(2, {{GProf, prof1}, {GPartie, partie1}});
    const uint32_t f2 = Cours(2, {{GProf, prof2}, {GPartie, partie2}});
    Famille(complexe, f1, 0);
    Famille(complexe, f2, 0);
    const uint32_t classeEntiere = Cours(4, {{GProf, prof}, {GClasse, classe1}});
    for (uint32_t k : {complexe, f1, f2, classeEntiere}) {
        matiere(k, ma);
        // Extracted and displayed, as a run has them.
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, k));
        t->EstExtrait = 1;
        t->DansDomaine = 1;
        ASSERT_TRUE(XiModifier(t));
    }
    // Tuesday: the course of the class at 8-11, the complex course at 12-13.
    Placer(classeEntiere, 8, S::Toutes());
    Placer(complexe, 12, S::Toutes());
    Placer(f1, 0, S::Toutes());
    Placer(f2, 0, S::Toutes());
    // As the placement evaluates a course, its resources weighed.
    auto EvaluerCommeUnPlacement = [&](uint32_t cours) {
        normal->CalculerValeurs(cours, S::Toutes(), ModeEvaluation::PlacementAvecRessources, nullptr, *valeurs, {}, false);
    };
    struct Cas {
        uint32_t Max;
        bool Admis;
    };
    // Strict maxima: no half-hour tolerated.
    InfosBase().OptionsQuinzaine = 2;
    for (const Cas c : {Cas{6, true}, Cas{5, false}}) {
        SCOPED_TRACE(c.Max);
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, c.Max, MaxHeuresJour));
        EvaluerCommeUnPlacement(classeEntiere);
        EXPECT_EQ(valeurs->EstPossible(A, 8), c.Admis);
        EvaluerCommeUnPlacement(complexe);
        EXPECT_EQ(valeurs->EstPossible(A, 12), c.Admis);
        // In a run, the father counts for its sons.
        normal->ModeCalcul(true);
        normal->PreparerCoursComplexes(S::Toutes());
        EvaluerCommeUnPlacement(classeEntiere);
        EXPECT_EQ(valeurs->EstPossible(A, 8), c.Admis);
        EvaluerCommeUnPlacement(complexe);
        EXPECT_EQ(valeurs->EstPossible(A, 12), c.Admis);
        normal->ModeCalcul(false);
    }
}

// Two courses of the first subject, one for each half of the first class: the class spends on the subject
// the places either half is taught, once each, whether the halves are taught at the same time, overlap or
// fall in other weeks. A course of the whole class of the second subject on the same day is judged by that
// count, and so is the half-day maximum.
TEST_F(ContraintesMatieresPlacement, TwoHalvesAtTheSameTimeCountOnceTowardsTheClassMaximum)
{
    struct Cas {
        const char* Quoi;
        uint32_t Place2;
        bool Alternees;
        uint32_t Tenues; // the places of the subject the class holds that day, in each week
    };
    const Cas cas[] = {
        {"en même temps", 12, false, 2},
        {"en partie en même temps", 13, false, 3},
        {"l'une en semaine A, l'autre en semaine B", 12, true, 2},
        {"l'une après l'autre", 14, false, 4},
    };
    // Strict maxima: no half-hour tolerated.
    InfosBase().OptionsQuinzaine = 2;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const uint8_t periode1 = c.Alternees ? PeriodeCours::SemaineA : PeriodeCours::SemaineAB;
        const uint8_t periode2 = c.Alternees ? PeriodeCours::SemaineB : PeriodeCours::SemaineAB;
        const uint32_t moitie1 = Cours(2, {{GProf, prof1}, {GPartie, partie1}}, periode1);
        const uint32_t moitie2 = Cours(2, {{GProf, prof2}, {GPartie, partie2}}, periode2);
        const uint32_t entiere = Cours(4, {{GProf, prof}, {GClasse, classe1}});
        for (uint32_t k : {moitie1, moitie2, entiere}) {
            TCours* t = TableCoursCourante();
            ASSERT_TRUE(XiLireArticle(t, k));
            t->Matiere = k == entiere ? mb : ma;
            ASSERT_TRUE(XiModifier(t));
        }
        // Tuesday: the halves from place 12 and the given place, the course of the class evaluated at 8-11.
        Placer(moitie1, 12, c.Alternees ? SemainesA() : S::Toutes());
        Placer(moitie2, c.Place2, c.Alternees ? SemainesB() : S::Toutes());
        for (const uint32_t max : {c.Tenues + 4, c.Tenues + 3}) {
            SCOPED_TRACE(max);
            ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
            ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, max, MaxHeuresJour));
            normal->CalculerValeurs(entiere, S::Toutes(), ModeEvaluation::PlacementAvecRessources, nullptr, *valeurs,
                                    {}, false);
            for (const int32_t semaine : {A, B})
                EXPECT_EQ(valeurs->EstPossible(semaine, 8), max == c.Tenues + 4) << semaine;
        }
        // The afternoon of 4 places holds the halves: a one-place course of the class fits there when the
        // halves leave it a place.
        const uint32_t une = Cours(1, {{GProf, prof}, {GClasse, classe1}});
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, une));
        t->Matiere = mb;
        ASSERT_TRUE(XiModifier(t));
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe1, ma, mb, false, true, 4, MaxHeuresDemiJour));
        normal->CalculerValeurs(une, S::Toutes(), ModeEvaluation::PlacementAvecRessources, nullptr, *valeurs, {},
                                false);
        EXPECT_EQ(valeurs->EstPossible(A, 15), c.Tenues < 4);
        EXPECT_TRUE(valeurs->EstPossible(A, 8)) << "le matin est libre de la matière";
        for (uint32_t k : {moitie1, moitie2, entiere, une})
            ASSERT_TRUE(SupprimerCours(k));
    }
}

// A course shared by many classes is asked its subjects once for each of them: over a keeper, the classes'
// evaluations taken again find every answer kept, however many classes share it.
TEST_F(ContraintesMatieresPlacement, SubjectsOfACourseSharedByManyClassesStayKept)
{
    std::vector<uint32_t> classes{classe};
    for (int i = 1; i < 24; ++i)
        classes.push_back(Classe("4E" + std::to_string(i)));
    for (uint32_t c : classes)
        ASSERT_TRUE(DefinirContrainteMatieresClasse(c, ma, mb, false, true, 0, MemeJournee));
    const uint32_t partage = CoursDe(ma, 1);
    for (size_t i = 1; i < classes.size(); ++i)
        ASSERT_TRUE(AjouterRessourceAuCours(partage, classes[i], GClasse, S::Toutes()));
    Placer(partage, 2, S::Toutes());
    std::vector<uint32_t> evalues;
    for (uint32_t c : classes) {
        evalues.push_back(Cours(1, {{GProf, prof}, {GClasse, c}}));
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, evalues.back()));
        t->Matiere = mb;
        ASSERT_TRUE(XiModifier(t));
    }
    const TVerificationMatieresGardees& v = ContextePlacement().Verifications.MatieresGardees;
    TGardeFiguresEvaluation garde(ContextePlacement());
    for (uint32_t k : evalues) {
        Evaluer(k);
        EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7));
    }
    const uint64_t calculees = v.Calculees, gardees = v.Gardees;
    for (uint32_t k : evalues) {
        Evaluer(k);
        EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7));
    }
    EXPECT_EQ(v.Calculees, calculees) << "une réponse perdue en route";
    EXPECT_GE(v.Gardees - gardees, 2 * evalues.size());
}

// One class asked for the pairs of many lists of subjects (a course of each of twenty subjects): over a keeper,
// every list's answer stays kept, however many.
TEST_F(ContraintesMatieresPlacement, EveryListOfSubjectsOfAClassStaysKept)
{
    ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, ma, mb, false, true, 0, MemeJournee));
    Place(mb, 2, 1);
    std::vector<uint32_t> evalues;
    for (int i = 1; i < 20; ++i)
        evalues.push_back(CoursDe(Matiere("M" + std::to_string(i)), 1));
    evalues.push_back(CoursDe(ma, 1));
    const TVerificationMatieresGardees& v = ContextePlacement().Verifications.MatieresGardees;
    TGardeFiguresEvaluation garde(ContextePlacement());
    for (uint32_t k : evalues)
        Evaluer(k);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7));
    const uint64_t calculees = v.Calculees, gardees = v.Gardees;
    for (uint32_t k : evalues)
        Evaluer(k);
    EXPECT_EQ(Refusees(DiagMatieresIncompatiblesJournee), Plage(0, 7));
    EXPECT_EQ(v.Calculees, calculees) << "une réponse perdue en route";
    EXPECT_GE(v.Gardees - gardees, evalues.size());
}

} // namespace test_contraintes_matieres_placement
