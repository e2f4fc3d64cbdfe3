// The subject check of classes (mode 5) on the placement school grown with a class of its own: which
// constraints are loaded, which ones a test takes, and end to end whether the subjects' constraints leave
// room for the courses, through the real zonal calculation.

#include <gtest/gtest.h>

#include "coherence/ClasseMatiere.h"
#include "coherence/DomainesSemaines.h"
#include "coherence/VerificateurAcces.h"
#include "coherence/WinCoherenceInterpretation.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "support/EcolePlacement.h"

#include <memory>
#include <set>
#include <vector>

namespace test_classe_matiere {

using vok::test::EcolePlacement;

class ClasseMatiereTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        classe = Classe("5C");
        a = Matiere("AA", "Anglais");
        b = Matiere("BB", "Biologie");
        c = Matiere("CC", "Chimie");
        // Each subject came with its once-a-day records; the tests set their own.
        ASSERT_TRUE(SupprimerToutesLesContraintesMatieres());
    }
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A weekly course of the class teaching the subject, with its teacher when given.
    uint32_t CoursDe(uint32_t matiere, uint32_t duree, uint32_t professeur = 0)
    {
        TCours modele{};
        InitialiserCours(modele);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, matiere, modele.Ponderation));
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = S::Toutes();
        t->Periode = PeriodeCours::SemaineAB;
        t->ChoixSemaine = 3;
        t->Duree = duree;
        t->Place = NONPLACE();
        t->Etat = EtatCours::NonPlace;
        EXPECT_TRUE(XiModifier(t));
        const uint32_t n = CoursCourant();
        const S domaine = t->DomainePotentiel;
        EXPECT_TRUE(AjouterRessourceAuCours(n, classe, GClasse, domaine));
        if (professeur) {
            EXPECT_TRUE(AjouterRessourceAuCours(n, professeur, GProf, domaine));
        }
        return n;
    }
    // A 1-hour course of the subject, each teacher teaching the class the subject its relation carries (the
    // course's own when it is the same).
    uint32_t CoursPartage(uint32_t matiere, std::initializer_list<std::pair<uint32_t, uint32_t>> professeurs)
    {
        const uint32_t n = CoursDe(matiere, 1);
        for (const auto& [t, m] : professeurs) {
            EXPECT_TRUE(AjouterRessourceAuCours(n, t, GProf, S::Toutes()));
            EXPECT_TRUE(ChercherRelationRessourceDuCours(n, GProf, t));
            if (m != matiere) {
                EXPECT_TRUE(ModifierMatiereRelationCourante(m));
            }
        }
        return n;
    }
    // The teacher never there on the given days (0 Monday).
    static void Absent(uint32_t professeur, std::initializer_list<uint32_t> jours)
    {
        for (uint32_t j : jours)
            ASSERT_TRUE(CreerDisponibilite(GA_Professeur, professeur, GD_IndisponibiliteDure, S::Toutes(), 8 * j + 7, 8 * j));
    }
    void Contrainte(uint32_t m1, uint32_t m2, uint8_t genre, uint32_t max = 0)
    {
        ASSERT_TRUE(DefinirContrainteMatieresClasse(classe, m1, m2, true, true, max, genre));
    }
    TResultatVerification Verifier(TVerificateurAcces& acces) { return acces.VerifierMatieres(classe); }
    static std::vector<uint32_t> Liste(const TVerificateurEchecAcces& e, size_t i)
    {
        std::vector<uint32_t> r;
        if (e.Listes[i])
            for (int32_t k = 1; k <= e.Listes[i]->NombreElements; ++k)
                r.push_back(e.Listes[i]->Element(k));
        return r;
    }

    uint32_t classe = 0, a = 0, b = 0, c = 0;
};

// The school's grid leaves the courses four half-days of 8 places: the afternoons of Monday, Tuesday,
// Thursday and Friday.
TEST_F(ClasseMatiereTest, OneCourseADayOfASubject)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    for (int i = 0; i < 4; ++i)
        CoursDe(a, 1);
    CoursDe(b, 1); // no constraint: not part of the check
    {
        TVerificateurAcces acces(Slot);
        EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec) << "four courses on four days";
    }
    CoursDe(a, 1);
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(Verifier(acces) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ModeVerification, ModeVerification::ClassesParMatiere);
    EXPECT_EQ(e->GenreEchec, GenreVerif::Classe);
    EXPECT_EQ(e->Numero, classe);
    EXPECT_EQ(Liste(*e, 4), (std::vector<uint32_t>{a}));
    ASSERT_EQ(Liste(*e, 3).size(), 1u);
    EXPECT_EQ(Liste(*e, 0).size(), 5u) << "only the courses of the subject under test";
}

TEST_F(ClasseMatiereTest, ACumulativeMaximumBetweenTwoSubjects)
{
    // At most 2 places a half-day of A and B together: four 2-place courses take the four half-days.
    Contrainte(a, b, TypeContrainteMatiere::MaxHeuresDemiJour, 2);
    for (int i = 0; i < 2; ++i) {
        CoursDe(a, 2);
        CoursDe(b, 2);
    }
    {
        TVerificateurAcces acces(Slot);
        EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec);
    }
    CoursDe(b, 2);
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(Verifier(acces) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    // Each subject alone passes: the pair fails.
    std::vector<uint32_t> matieres = Liste(*e, 4);
    std::sort(matieres.begin(), matieres.end());
    EXPECT_EQ(matieres, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    EXPECT_EQ(Liste(*e, 3).size(), 2u) << "the pair's record and its symmetric";

    // Explained as the class's subject constraints, naming both subjects.
    auto explication = CreerInterpretation(acces.DetacherEchec());
    ASSERT_NE(explication, nullptr);
    EXPECT_EQ(explication->TexteProbleme(), "Les contraintes de la classe ne permettent pas le placement de tous les cours.");
    const std::string enonce = explication->TexteEnonce();
    EXPECT_NE(enonce.find("Anglais"), std::string::npos) << enonce;
    EXPECT_NE(enonce.find("Biologie"), std::string::npos) << enonce;
}

TEST_F(ClasseMatiereTest, KindsThreeAndSixAreNeverLoaded)
{
    Contrainte(a, b, TypeContrainteMatiere::SuccessionInterdite);
    Contrainte(a, c, TypeContrainteMatiere::Aucune);
    for (int i = 0; i < 12; ++i)
        CoursDe(a, 1);
    TVerificateurAcces acces(Slot);
    EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec) << "a class with only those is skipped";

    TVerificateur v(Slot);
    auto& classeMatiere = *new TVClasseMatiere(&v, classe); // the verifier's class pool owns it
    EXPECT_EQ(classeMatiere.ChargerContraintes(a), 0u);
    EXPECT_TRUE(classeMatiere.ParMatiere.empty());
}

TEST_F(ClasseMatiereTest, TheConstraintsATestTakes)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    Contrainte(a, b, TypeContrainteMatiere::MemeDemiJournee);
    Contrainte(a, c, TypeContrainteMatiere::MaxHeuresJour, 6);
    TVerificateur v(Slot);
    auto& cm = *new TVClasseMatiere(&v, classe); // the verifier's class pool owns it
    EXPECT_EQ(cm.ChargerContraintes(a), 3u);
    EXPECT_EQ(cm.ChargerContraintes(c), 1u);
    EXPECT_EQ(cm.ChargerContraintes(b), 1u);
    auto numero = [&](uint32_t m1, uint32_t m2) { return cm.ParMatiere[m1][m2].front()->Numero; };
    EXPECT_EQ(cm.ParMatiere[a][c].front()->Valeur, 6);
    EXPECT_EQ(cm.ParMatiere[a][b].front()->Valeur, -1);

    // A alone: its own constraint, and the maximum towards C with its reverse; not the pair with B.
    cm.MatieresTestees = {a};
    cm.ContraintesConcernees();
    std::vector<uint32_t> attendu{numero(a, a), numero(a, c), numero(c, a)};
    std::sort(attendu.begin(), attendu.end());
    std::vector<uint32_t> obtenu = cm.ContraintesTestees;
    std::sort(obtenu.begin(), obtenu.end());
    EXPECT_EQ(obtenu, attendu);
    EXPECT_FALSE(cm.DeuxJours);

    // A with B: the pair's constraint counts too.
    cm.MatieresTestees = {a, b};
    cm.ContraintesConcernees();
    EXPECT_NE(std::find(cm.ContraintesTestees.begin(), cm.ContraintesTestees.end(), numero(a, b)), cm.ContraintesTestees.end());
}

// The subject sets tested in turn: each subject, each linked pair, then a subject linked to several others
// with all of them, once. The zonal check is scripted: it records what the class has under test.
TEST_F(ClasseMatiereTest, SubjectsPairsThenGroups)
{
    Contrainte(a, b, TypeContrainteMatiere::MemeDemiJournee);
    Contrainte(a, c, TypeContrainteMatiere::MemeJournee);
    for (uint32_t m : {a, b, c})
        CoursDe(m, 1);
    TVerificateurAcces acces(Slot);
    TVerificateur& v = *acces.Verificateur();
    std::vector<std::vector<uint32_t>> testes;
    static_cast<TVZones*>(v.ZonesPool.Element(1))
        ->FixerVerification([&](TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& appliques) {
            appliques = types;
            auto& f = dynamic_cast<TVTypeFrequenceDomaine&>(domaine);
            std::vector<uint32_t> m = dynamic_cast<TVClasseMatiere&>(*f.Ressource).MatieresTestees;
            std::sort(m.begin(), m.end());
            if (testes.empty() || testes.back() != m)
                testes.push_back(m);
            return true;
        });
    EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec);
    const std::vector<std::vector<uint32_t>> attendu{{a}, {b}, {c}, {a, b}, {a, c}, {a, b, c}};
    EXPECT_EQ(testes, attendu);
}

// The pivot of the order against consecutive days, by state: a kind-2 constraint on one subject met first
// vetoes the order at the first try and is passed over at the retry; state -1 and short lists take none.
TEST(PivotMatieres, ByStateAndConstraints)
{
    const uint32_t A = 11, B = 12;
    const TVContrainteMatiere ab(nullptr, 1, A, B, GenreContrainteMatiere::DeuxJours, -1);
    const TVContrainteMatiere aa(nullptr, 2, A, A, GenreContrainteMatiere::DeuxJours, -1);
    const TVContrainteMatiere jour(nullptr, 3, B, A, GenreContrainteMatiere::MemeJour, -1);
    using L = std::vector<std::vector<const TVContrainteMatiere*>>;
    const struct {
        L Cours;
        int32_t Etat;
        uint32_t Pivot;
    } cas[] = {
        {{{&jour}, {&ab}, {}}, 0, A},          // the first kind-2 pair gives its subject 1
        {{{&aa}, {&ab}, {}}, 0, 0},            // a one-subject constraint first: no order
        {{{&aa}, {&ab}, {}}, 1, A},            // the retry passes over it
        {{{&ab}, {&aa}, {}}, 0, A},            // met after the pair: no veto
        {{{&ab}, {&ab}, {&ab}}, -1, 0},        // the state that takes the order off
        {{{&ab}, {&ab}}, 0, 0},                // two courses: nothing to alternate
        {{{&jour}, {&jour}, {&jour}}, 0, 0},   // no kind 2
    };
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(PivotMatieres(cas[i].Cours, cas[i].Etat), cas[i].Pivot) << i;
}

// The order against consecutive days on a class's courses: with A and B a day apart, A (subject 1 of the
// first pair met) is the pivot; its three courses keep their order and B's two slide in at 0 and 2. The
// state -1 takes the order off.
TEST_F(ClasseMatiereTest, TheOrderAlternatesThePivotSubjectWithTheOthers)
{
    Contrainte(a, b, TypeContrainteMatiere::DeuxJours);
    const uint32_t a1 = CoursDe(a, 1), a2 = CoursDe(a, 1), a3 = CoursDe(a, 1);
    const uint32_t b1 = CoursDe(b, 1), b2 = CoursDe(b, 1);
    TVerificateur v(Slot);
    auto& cm = *new TVClasseMatiere(&v, classe); // the verifier's class pool owns it
    ASSERT_TRUE(cm.Preparer());
    cm.Phase = 2;
    cm.SousMode = 0;
    cm.MatieresTestees = {a, b};
    cm.ContraintesConcernees();
    auto& d = *static_cast<TVTypeDomaine*>(cm.DomainesPool.Element(0));
    ASSERT_TRUE(d.Construire());
    ASSERT_TRUE(static_cast<TVTypeFrequenceDomaine*>(d.Frequences.Element(0))->Construire()); // keeps the constraints

    // The unit's courses in the order a, a, a, b, b.
    std::vector<TVCoursZonal> zonaux;
    for (uint32_t numero : {a1, a2, a3, b1, b2})
        for (int32_t i = 0; i < cm.CoursPool.Nombre(); ++i)
            if (auto* c = static_cast<TVCours*>(cm.CoursPool.Element(i)); c && c->Numero == numero)
                zonaux.push_back(TVCoursZonal{c->Duree, 1, ClasseFrequence::ToutesSemaines, uint32_t(i)});
    ASSERT_EQ(zonaux.size(), 5u);
    TVUniteDeCalculPlacementZonalMatiere unite(v.ZonesCourantes(), 0);
    unite.Classe = &cm;
    unite.Cours = zonaux;
    auto numeros = [&](const std::vector<const TVCoursZonal*>& ordre) {
        std::vector<uint32_t> r;
        for (const TVCoursZonal* z : ordre)
            r.push_back(static_cast<TVCours*>(cm.CoursPool.Element(int32_t(z->Index)))->Numero);
        return r;
    };
    std::vector<const TVCoursZonal*> ordre;
    int32_t etat = 0;
    OrdonnerParMatieres(unite, ordre, etat);
    EXPECT_EQ(numeros(ordre), (std::vector<uint32_t>{b1, a1, b2, a2, a3}));
    EXPECT_EQ(etat, 1);
    etat = -1;
    OrdonnerParMatieres(unite, ordre, etat);
    EXPECT_EQ(numeros(ordre), (std::vector<uint32_t>{a1, a2, a3, b1, b2}));
    EXPECT_EQ(etat, 0);
    cm.Liberer();
}

// Two courses of A and one of B, with A apart from A and from B by a day: whichever days A takes among the
// school's four afternoons (Monday, Tuesday, Thursday, Friday), B has no day left. Every order is tried, the
// retry included, and the failure names both subjects.
TEST_F(ClasseMatiereTest, ConsecutiveDaysLeaveNoDayToTheLastSubject)
{
    Contrainte(a, a, TypeContrainteMatiere::DeuxJours);
    Contrainte(a, b, TypeContrainteMatiere::DeuxJours);
    CoursDe(a, 1);
    CoursDe(a, 1);
    {
        TVerificateurAcces acces(Slot);
        EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec) << "A alone on two days apart";
    }
    CoursDe(b, 1);
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(Verifier(acces) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    std::vector<uint32_t> matieres = Liste(*e, 4);
    std::sort(matieres.begin(), matieres.end());
    EXPECT_EQ(matieres, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
}

// The teachers' phases: the subject once a day, its courses shared by two teachers. The class alone has its
// four days; the teachers' days off take some.
TEST_F(ClasseMatiereTest, TeachersUnderTestNameTheFailure)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    const uint32_t t1 = Professeur("P1"), t2 = Professeur("P2");
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Cours; // the teacher of each course of A
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Absences;
        std::vector<uint32_t> Professeurs; // list 2 of the failure; empty: no failure
    };
    const Cas cas[] = {
        // Both off on Monday: together they leave three days to four courses. The first teacher alone has
        // two days for its three courses and replaces the team.
        {"team, then the teacher failing alone", {t1, t1, t1, t2}, {{t1, {0, 1}}, {t2, {0}}}, {t1}},
        // One teacher: its failure stays.
        {"one teacher", {t1, t1, t1, t1}, {{t1, {0}}}, {t1}},
        // The teachers' days off never meet and each has days enough.
        {"no common day off", {t1, t1, t2, t2}, {{t1, {0, 1}}, {t2, {3, 4}}}, {}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        ASSERT_TRUE(SupprimerDisponibilitesDeGenre(GA_Professeur, t1, GD_IndisponibiliteDure));
        ASSERT_TRUE(SupprimerDisponibilitesDeGenre(GA_Professeur, t2, GD_IndisponibiliteDure));
        for (const auto& [t, jours] : k.Absences)
            for (uint32_t j : jours)
                Absent(t, {j});
        std::vector<uint32_t> cours;
        for (uint32_t t : k.Cours)
            cours.push_back(CoursDe(a, 1, t));
        TVerificateurAcces acces(Slot);
        const TResultatVerification r = Verifier(acces);
        if (k.Professeurs.empty()) {
            EXPECT_TRUE(r == TResultatVerification::SansEchec);
        } else {
            ASSERT_TRUE(r == TResultatVerification::Echecs);
            const TVerificateurEchecAcces* e = acces.Echec();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->GenreAssocie, GenreVerif::Professeur);
            EXPECT_EQ(Liste(*e, 2), k.Professeurs);
            EXPECT_EQ(Liste(*e, 3).size(), 1u) << "the subject's own constraint";
            EXPECT_EQ(Liste(*e, 4), (std::vector<uint32_t>{a}));
        }
        for (uint32_t n : cours)
            ASSERT_TRUE(SupprimerCours(n));
    }
}

// A teacher of two subjects fails with its days off, while each subject passes with all its teachers: the
// teacher's test names the teacher, and the subject failing alone replaces the pair.
TEST_F(ClasseMatiereTest, ATeachersFailureIsNarrowedToItsSubject)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    Contrainte(b, b, TypeContrainteMatiere::MemeJournee);
    const uint32_t t1 = Professeur("P1"), t2 = Professeur("P2");
    Absent(t1, {0, 1});
    for (int i = 0; i < 3; ++i)
        CoursDe(a, 1, t1);
    CoursDe(a, 1, t2);
    CoursDe(b, 1, t1);
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(Verifier(acces) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GenreAssocie, GenreVerif::Professeur);
    EXPECT_EQ(Liste(*e, 2), (std::vector<uint32_t>{t1}));
    EXPECT_EQ(Liste(*e, 4), (std::vector<uint32_t>{a}));
    EXPECT_EQ(Liste(*e, 0).size(), 3u) << "the teacher's courses of the subject";

    // Explained as the constraints of the class crossed with one teacher's.
    auto explication = CreerInterpretation(acces.DetacherEchec());
    ASSERT_NE(explication, nullptr);
    EXPECT_NE(explication->TexteEnonce().find("P1"), std::string::npos) << explication->TexteEnonce();
}

// Courses that do not fit even without the subjects' constraints are no subject failure: the other modes
// tell it.
TEST_F(ClasseMatiereTest, NoSubjectFailureWhereTheCoursesDoNotFitAnyway)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    const uint32_t t1 = Professeur("P1");
    Absent(t1, {0, 1, 3});
    for (int i = 0; i < 2; ++i)
        CoursDe(a, 8, t1);
    TVerificateurAcces acces(Slot);
    EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec);
}

// The sons of one father course go into one half-day together and hold it for no more than the father's
// duration. The subject is once a day; three simple courses leave one day of the school's four to the sons.
TEST_F(ClasseMatiereTest, SonsOfOneFatherHoldOneZoneForTheFathersDuration)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    const struct {
        const char* Nom;
        uint32_t DureePere, DureeFils;
        uint8_t Periode; // of the sons
        std::vector<uint32_t> Simples;
        bool Passe;
    } cas[] = {
        {"three 1-hour sessions under a 1-hour father", 2, 2, PeriodeCours::SemaineAB, {1, 1, 1}, true},
        // Side by side they would need 12 places of a half-day of 8.
        {"three 2-hour sessions under a 2-hour father", 4, 4, PeriodeCours::SemaineAB, {1, 1, 1}, true},
        // Either-week sessions are dealt between the weeks: one whole half-day each.
        {"either-week sessions", 16, 8, PeriodeCours::SemaineQ, {8, 8, 8}, true},
        {"one day short", 2, 2, PeriodeCours::SemaineAB, {1, 1, 1, 1}, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        std::vector<uint32_t> cours;
        const uint32_t pere = CoursDe(a, k.DureePere);
        cours.push_back(pere);
        for (int i = 0; i < (k.Periode == PeriodeCours::SemaineQ ? 2 : 3); ++i) {
            const uint32_t fils = CoursDe(a, k.DureeFils);
            TCours* t = TableCoursCourante();
            ASSERT_TRUE(XiLireArticle(t, fils));
            t->Periode = k.Periode;
            t->ChoixSemaine = k.Periode == PeriodeCours::SemaineQ ? 0 : 3;
            ASSERT_TRUE(XiModifier(t));
            Famille(pere, fils, 0);
            cours.push_back(fils);
        }
        for (uint32_t d : k.Simples)
            cours.push_back(CoursDe(a, d));
        TVerificateurAcces acces(Slot);
        const TResultatVerification r = Verifier(acces);
        EXPECT_TRUE(r == (k.Passe ? TResultatVerification::SansEchec : TResultatVerification::Echecs));
        for (auto n = cours.rbegin(); n != cours.rend(); ++n)
            ASSERT_TRUE(SupprimerCours(*n));
    }
}

// The order in which the subject check places a class's courses: the sons of a father first, then the
// courses of the subject with the most courses under its constraints, the longest last among equals.
TEST_F(ClasseMatiereTest, SonsThenTheMostConstrainedSubjectComeFirst)
{
    for (uint32_t m : {a, b, c})
        Contrainte(m, m, TypeContrainteMatiere::MemeJournee);
    const uint32_t t = Professeur("P1");
    const uint32_t long6 = CoursDe(b, 6, t);
    const uint32_t a1 = CoursDe(a, 1, t), a2 = CoursDe(a, 1, t), a3 = CoursDe(a, 2, t);
    const uint32_t pere = CoursDe(c, 2);
    const uint32_t fils1 = CoursDe(c, 1, t), fils2 = CoursDe(c, 1, t);
    Famille(pere, fils1, 0);
    Famille(pere, fils2, 0);

    TVerificateur v(Slot);
    auto& cm = *new TVClasseMatiere(&v, classe); // the verifier's class pool owns it
    ASSERT_TRUE(cm.Preparer());
    cm.Phase = 1;
    cm.SousMode = 0;
    cm.MatieresTestees = {a, b, c};
    cm.ContraintesConcernees();
    auto& d = *static_cast<TVTypeDomaine*>(cm.DomainesPool.Element(0));
    ASSERT_TRUE(d.Construire());
    auto& f = *static_cast<TVTypeFrequenceDomaine*>(d.Frequences.Element(0));
    ASSERT_TRUE(f.Construire());
    const TVListe& liste = f.ListeCours(0);
    std::vector<uint32_t> ordre;
    for (int32_t i = 0; i < liste.Nombre(); ++i)
        ordre.push_back(static_cast<const TVCours*>(liste.Element(i))->Numero);
    ASSERT_EQ(ordre.size(), 6u);
    EXPECT_EQ((std::set<uint32_t>{ordre[0], ordre[1]}), (std::set<uint32_t>{fils1, fils2}));
    EXPECT_EQ((std::vector<uint32_t>{ordre[2], ordre[3], ordre[4], ordre[5]}), (std::vector<uint32_t>{a3, a1, a2, long6}));
    cm.Liberer();
}

// A cumulative maximum between two subjects counts the hours a group of sons gives the first in the second,
// as it counts those of a course alone. A and B each once a day, at most 3 places a half-day of both: the
// sons' group and three courses of A take the four days with 2 places each, so a 2-place course of B has no
// half-day left.
TEST_F(ClasseMatiereTest, AMaximumBetweenSubjectsCountsTheSonsHours)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    Contrainte(b, b, TypeContrainteMatiere::MemeJournee);
    Contrainte(a, b, TypeContrainteMatiere::MaxHeuresDemiJour, 3);
    const uint32_t pere = CoursDe(a, 2);
    for (int i = 0; i < 2; ++i)
        Famille(pere, CoursDe(a, 2), 0);
    for (int i = 0; i < 3; ++i)
        CoursDe(a, 2);
    {
        TVerificateurAcces acces(Slot);
        EXPECT_TRUE(Verifier(acces) == TResultatVerification::SansEchec);
    }
    CoursDe(b, 2);
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(Verifier(acces) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    std::vector<uint32_t> matieres = Liste(*e, 4);
    std::sort(matieres.begin(), matieres.end());
    EXPECT_EQ(matieres, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
}

// A course taught by two teachers, each under a subject of its own, teaches the class both subjects: it
// counts under the constraints of each, and not under the course's own subject that neither teaches.
TEST_F(ClasseMatiereTest, ACoTaughtCourseCountsUnderEachSubjectItsTeachersTeach)
{
    for (uint32_t m : {a, b, c})
        Contrainte(m, m, TypeContrainteMatiere::MemeJournee);
    const uint32_t t1 = Professeur("P1"), t2 = Professeur("P2");
    const struct {
        const char* Nom;
        uint32_t Autres; // four 1-hour courses of that subject beside the co-taught one
        std::vector<uint32_t> Matieres; // list 5 of the failure; empty: no failure
    } cas[] = {
        {"a fifth course of B in four days", b, {b}},
        {"the course's own subject is not taught", c, {}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        std::vector<uint32_t> cours{CoursPartage(c, {{t1, a}, {t2, b}})};
        for (int i = 0; i < 4; ++i)
            cours.push_back(CoursDe(k.Autres, 1));
        TVerificateurAcces acces(Slot);
        const TResultatVerification r = Verifier(acces);
        if (k.Matieres.empty()) {
            EXPECT_TRUE(r == TResultatVerification::SansEchec);
        } else {
            ASSERT_TRUE(r == TResultatVerification::Echecs);
            const TVerificateurEchecAcces* e = acces.Echec();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(Liste(*e, 4), k.Matieres);
            EXPECT_EQ(Liste(*e, 0).size(), 5u);
        }
        for (uint32_t n : cours)
            ASSERT_TRUE(SupprimerCours(n));
    }
}

// Which teacher of a co-taught course teaches which subject: the teachers a subject brings under test, the
// subjects a teacher brings, and the courses kept while one teacher and one subject are isolated.
TEST_F(ClasseMatiereTest, ACoTaughtCourseKnowsWhichTeacherTeachesWhichSubject)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    Contrainte(b, b, TypeContrainteMatiere::MemeJournee);
    const uint32_t t1 = Professeur("P1"), t2 = Professeur("P2");
    const uint32_t partage = CoursPartage(c, {{t1, a}, {t2, b}});
    const uint32_t seul = CoursDe(a, 1, t1);
    const uint32_t deuxProfs = CoursPartage(a, {{t1, a}, {t2, a}}); // one subject: nothing to tell apart
    // A third teacher whose share of the course leaves the class out teaches it nothing.
    const uint32_t t3 = Professeur("P3");
    const uint32_t horsPart = CoursPartage(c, {{t1, a}, {t2, b}, {t3, a}});
    ASSERT_TRUE(ChercherRelationRessourceDuCours(horsPart, GProf, t3));
    ASSERT_TRUE(CrochetsDesRelationsCoursRessource().CreerPrecision(RelationCourante(), horsPart, t3, GClasse, classe));

    TVerificateur v(Slot);
    auto& cm = *new TVClasseMatiere(&v, classe); // the verifier's class pool owns it
    ASSERT_TRUE(cm.Preparer());
    auto cours = [&](uint32_t numero) -> const TVCoursMatiere& {
        for (TVElementDe* e : cm.CoursPool.Elements)
            if (e && static_cast<TVCoursMatiere*>(e)->Numero == numero)
                return *static_cast<TVCoursMatiere*>(e);
        ADD_FAILURE() << "course " << numero;
        return *static_cast<TVCoursMatiere*>(cm.CoursPool.Elements.front());
    };
    const TVCoursMatiere& x = cours(partage);
    EXPECT_EQ(std::set<uint32_t>(x.Matieres.begin(), x.Matieres.end()), (std::set<uint32_t>{a, b}));
    ASSERT_TRUE(x.AvecCorrespondances());
    EXPECT_TRUE(x.Enseigne(t1, a));
    EXPECT_FALSE(x.Enseigne(t1, b));
    EXPECT_TRUE(x.EnseigneAvec(b, {t1, t2}));
    EXPECT_FALSE(x.EnseigneAvec(b, {t1}));
    std::vector<uint32_t> profs, matieres;
    x.EnseignantsDesMatieres(profs, {a});
    x.MatieresDesEnseignants(matieres, {t2});
    EXPECT_EQ(profs, (std::vector<uint32_t>{t1}));
    EXPECT_EQ(matieres, (std::vector<uint32_t>{b}));
    for (uint32_t n : {seul, deuxProfs}) {
        const TVCoursMatiere& y = cours(n);
        EXPECT_FALSE(y.AvecCorrespondances());
        EXPECT_EQ(y.Matieres, (std::vector<uint32_t>{a}));
        EXPECT_TRUE(y.EnseigneAvec(a, {t1}));
    }
    profs.clear();
    cours(deuxProfs).EnseignantsDesMatieres(profs, {a});
    EXPECT_EQ(profs.size(), 2u);
    const TVCoursMatiere& z = cours(horsPart);
    ASSERT_TRUE(z.AvecCorrespondances());
    EXPECT_TRUE(z.AProfesseur(t3));
    EXPECT_FALSE(z.EnseigneAvec(a, {t3}));
    EXPECT_TRUE(z.EnseigneAvec(a, {t1, t3}));

    // Isolating one teacher with one subject keeps the co-taught course only for that teacher's subject.
    cm.Phase = 4;
    const struct {
        uint32_t Professeur, Matiere;
        bool Partage, Seul;
    } retenus[] = {{t1, a, true, true}, {t2, a, false, false}, {t2, b, true, false}, {t1, b, false, false}};
    for (const auto& k : retenus) {
        cm.ProfesseursTestes = {k.Professeur};
        cm.MatieresTestees = {k.Matiere};
        EXPECT_EQ(cm.CoursRetenu(x), k.Partage) << k.Professeur << " " << k.Matiere;
        EXPECT_EQ(cm.CoursRetenu(cours(seul)), k.Seul) << k.Professeur << " " << k.Matiere;
    }
    cm.Liberer();
}

// The team of a subject is the teachers who teach it: a teacher of another subject in a co-taught course
// neither lifts the team's days off nor stands alone for the subject. A is once a day over the school's four
// afternoons; P1 is off on Monday, P2 on Monday, Tuesday and Thursday. Together they leave three days to
// the four courses of A. Alone, P1 keeps three days for its three courses of A, and P2 its Friday for its
// one: the team's failure stands.
TEST_F(ClasseMatiereTest, TheTeamOfASubjectIsTheTeachersWhoTeachIt)
{
    Contrainte(a, a, TypeContrainteMatiere::MemeJournee);
    Contrainte(b, b, TypeContrainteMatiere::MemeJournee);
    const uint32_t t1 = Professeur("P1"), t2 = Professeur("P2");
    Absent(t1, {0});
    Absent(t2, {0, 1, 3});
    CoursPartage(c, {{t1, a}, {t2, b}});
    CoursDe(a, 1, t2);
    CoursDe(a, 1, t1);
    CoursDe(a, 1, t1);
    TVerificateurAcces acces(Slot);
    ASSERT_TRUE(Verifier(acces) == TResultatVerification::Echecs);
    const TVerificateurEchecAcces* e = acces.Echec();
    ASSERT_NE(e, nullptr);
    std::vector<uint32_t> profs = Liste(*e, 2);
    std::sort(profs.begin(), profs.end());
    EXPECT_EQ(profs, (std::vector<uint32_t>{std::min(t1, t2), std::max(t1, t2)}));
    EXPECT_EQ(Liste(*e, 4), (std::vector<uint32_t>{a}));
    EXPECT_EQ(Liste(*e, 0).size(), 4u);
}

} // namespace test_classe_matiere
