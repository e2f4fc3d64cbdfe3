/*
 * Checks how subject weights and placed courses add up to class loads, how those loads are held
 * against the limits, and how a chosen weight reaches the class and subject relations. Data runs
 * through ActualiserPoidsPedagogiques into a table of classes, then through
 * ConstruireListeMatieresPoids into a summary of the selected classes' subjects. The working
 * tables must be created before a refresh has an effect. The selection lives in
 * ContextePlacement(), outside the fixture, and the tests write it directly to steer the functions
 * they call.
 */
#include <gtest/gtest.h>

#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/solver/ContextePlacement.h"
#include "support/EcolePlacement.h"

#include <string>
#include <vector>

namespace test_win_poids_ma {

using S = TypeDomaineHebdomadaire;

// The placement school with three subjects and two new classes: MATHS weighs 3 for the first and 2 for
// the second, each with a course of 2 places placed every week; PHYS has a relation to the first class
// and no course. The weights display is shown (its tables made) by each test that needs it.
class PoidsMa : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The four values are the maximum, the morning, the day and the afternoon, in the order
        // WeekLimit fills them. With 100 and three zeros, the loads of 8 and 6 stay far from an
        // overload.
        InfosBase().PoidsPedagogiques = {100, 0, 0, 0};
        maths = Matiere("MATHS", "Mathématiques");
        phys = Matiere("PHYS", "Physique");
        // eps holds the number of ARTS. Its label sorts before Mathématiques, so the summary lists
        // eps first until another sort is chosen.
        eps = Matiere("ARTS", "Arts plastiques");
        a = Classe("4A");
        b = Classe("4B");
        ASSERT_TRUE(CreerRelationClasseMatiere(a, maths, 3));
        ASSERT_TRUE(CreerRelationClasseMatiere(b, maths, 2));
        ASSERT_TRUE(CreerRelationClasseMatiere(a, phys, 1));
        ASSERT_TRUE(CreerRelationClasseMatiere(a, eps, 1));
        ASSERT_TRUE(CreerRelationClasseMatiere(b, eps, 1));
        CoursDe(a, maths, 0);
        CoursDe(b, maths, 8);
        CoursDe(a, eps, 16);
        CoursDe(b, eps, 24);
        ReinitialiserCachePoids();
        ContextePlacement().PoidsMatieres.Classes.clear();
        ContextePlacement().PoidsMatieres.Matieres.clear();
    }
    void TearDown() override
    {
        // Some tests free these tables themselves or do not create the subject one, so a release
        // must accept an absent table.
        LibererTableClassesPoids();
        LibererTableMatieresPoids();
        LibererTableDureesClasseMatiere();
        ContextePlacement().PoidsMatieres.Classes.clear();
        ContextePlacement().PoidsMatieres.Matieres.clear();
        EcolePlacement::TearDown();
    }
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static void CoursDe(uint32_t classe, uint32_t matiere, uint32_t place)
    {
        const uint32_t k = Cours(2, {{GClasse, classe}});
        TCours* t = TableCoursCourante();
        // The course is read back into the table's shared record before its subject is set, since
        // XiModifier writes what that record holds.
        ASSERT_TRUE(XiLireArticle(t, k));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
        Placer(k, place, S::Toutes());
    }
    void Afficher()
    {
        // The tables come first, since a refresh without them does nothing. Mode 3 recomputes
        // loads and overloads from the relations and courses.
        CreerTableClassesPoids();
        CreerTableDureesClasseMatiere();
        ActualiserPoidsPedagogiques(3);
    }
    static const TClassePoids* Ligne(uint32_t classe)
    {
        TClassePoids* t = TableClassesPoids();
        // The key is set in the table's own record and searched there. The returned pointer is
        // that same record, so a later call for another class changes what an earlier pointer
        // shows. Call it after Afficher, which creates the table.
        t->Classe = classe;
        XiChercher(t, 1);
        return XiResultat == 1 ? t : nullptr;
    }
    static uint32_t Charge(uint32_t classe)
    {
        const TClassePoids* l = Ligne(classe);
        return l != nullptr ? uint32_t(l->Charge) : UINT32_MAX;
    }
    static int Surcharge(uint32_t classe)
    {
        const TClassePoids* l = Ligne(classe);
        return l != nullptr ? int(l->Surcharge) : -1;
    }
    // The subjects of the summary in the list's order.
    static std::vector<uint32_t> Resume()
    {
        std::vector<uint32_t> lignes;
        TMatierePoids* t = TableMatieresPoids();
        // Key 2 follows the sort keys that CalculerClesDeTriMatieres fills in. Without a table the
        // result is an empty list.
        for (bool ok = t != nullptr && XiPremier(t, 2); ok; ok = XiSuivant(t, 2))
            lignes.push_back(t->Matiere);
        return lignes;
    }

    uint32_t maths = 0, phys = 0, eps = 0, a = 0, b = 0;
};

TEST(PoidsMaLimites, WeekLimit)
{
    struct Cas {
        const char* Nom;
        int32_t Maximum, Matin, Journee, ApresMidi;
        bool MercrediApresMidiFerme;
        uint32_t Attendu;
    };
    // A half-day of 0 counts as the maximum, and a day is worth its two halves together or the day
    // limit, whichever is smaller. With 5 and 6 under a day of 20, four full days give 4 x 11 and
    // the Wednesday morning adds 5: 49. With a day of 4 the day limit wins: 5 x 4 = 20.
    const Cas cas[] = {
        {"matin seul, sans journée: pas de limite", 100, 5, 0, 0, false, 0},
        {"matin et journée", 100, 5, 8, 0, false, 40},
        {"après-midi à 0 compté au maximum", 100, 0, 8, 6, false, 40},
        {"demi-journées sans journée", 100, 5, 0, 6, false, 55},
        {"mercredi après-midi fermé", 100, 5, 20, 6, true, 49},
        {"matin au-dessus de la journée", 100, 5, 4, 0, true, 20},
    };
    TypeInfosBase& infos = InfosBase();
    const auto avant = infos.PoidsPedagogiques;
    const int32_t jours = infos.NombreJours;
    infos.NombreJours = 5;
    for (const Cas& c : cas) {
        infos.PoidsPedagogiques = {c.Maximum, c.Matin, c.Journee, c.ApresMidi};
        infos.MatinsFermes.fill(false);
        infos.ApresMidisFermes.fill(false);
        infos.ApresMidisFermes[2] = c.MercrediApresMidiFerme;
        EXPECT_EQ(CalculerLimiteSemaine(), c.Attendu) << c.Nom;
        EXPECT_EQ(LimiteSemaine(), c.Attendu) << c.Nom;
    }
    // No fixture restores InfosBase() here, so the weights and the number of days are put back by
    // hand.
    infos.PoidsPedagogiques = avant;
    infos.NombreJours = jours;
    infos.ApresMidisFermes.fill(false);
}

TEST(PoidsMaLimites, HeaviestWeightOfASet)
{
    // Bit n stands for weight n. The empty set gives -1, because 0 is already the answer for a set
    // holding weight 0 alone.
    EXPECT_EQ(PoidsMaximumDeLEnsemble(0), -1);
    EXPECT_EQ(PoidsMaximumDeLEnsemble(1), 0);
    EXPECT_EQ(PoidsMaximumDeLEnsemble((1 << 3) | (1 << 7)), 7);
    EXPECT_EQ(PoidsMaximumDeLEnsemble(1 << 10), 10);
}

TEST_F(PoidsMa, TheWorkingTablesLiveBetweenTheirCreationAndRelease)
{
    EXPECT_EQ(TableClassesPoids(), nullptr);
    // Without the display nothing is refreshed, and no demand is known.
    ActualiserPoidsPedagogiques(3);
    EXPECT_EQ(TableClassesPoids(), nullptr);
    uint32_t demande = 0;
    EXPECT_FALSE(CrochetsDesPoids().DemandeDeClasse(a, demande));
    Afficher();
    ASSERT_NE(TableClassesPoids(), nullptr);
    ASSERT_NE(TableDureesClasseMatiere(), nullptr);
    EXPECT_EQ(TableMatieresPoids(), nullptr);
    ContextePlacement().PoidsMatieres.Classes = {a};
    ConstruireListeMatieresPoids(ContextePlacement().PoidsMatieres);
    EXPECT_NE(TableMatieresPoids(), nullptr);
    ContextePlacement().PoidsMatieres.Classes.clear();
    ConstruireListeMatieresPoids(ContextePlacement().PoidsMatieres);
    EXPECT_EQ(TableMatieresPoids(), nullptr) << "aucune classe choisie";
    LibererTableClassesPoids();
    LibererTableDureesClasseMatiere();
    EXPECT_EQ(TableClassesPoids(), nullptr);
    EXPECT_EQ(TableDureesClasseMatiere(), nullptr);
}

TEST_F(PoidsMa, ClassLoadsAndOverloads)
{
    Afficher();
    // ligne points at the table's current record. Charge(a) below finds the same class again, so
    // ligne still shows 4A until Ligne(b) moves it.
    const TClassePoids* ligne = Ligne(a);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(Charge(a), 3u * 2 + 1u * 2) << "maths 3 x 2 places, arts 1 x 2";
    EXPECT_EQ(ligne->Surcharge, 0);
    // Nom is a counted string: its first byte is the length and the text starts at the next one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ligne->Nom) + 1, ligne->Nom[0]), "4A");
    ASSERT_NE(Ligne(b), nullptr);
    EXPECT_EQ(Charge(b), 2u * 2 + 2u);
    uint32_t demande = 0;
    EXPECT_TRUE(CrochetsDesPoids().DemandeDeClasse(a, demande));
    EXPECT_EQ(demande, 8u);
    // The class's hours per subject, recorded while its load was computed.
    double duree = 0;
    uint32_t poids = 0;
    DureeEtPoidsClasseMatiere(a, maths, duree, poids);
    EXPECT_GT(duree, 0.0);
    EXPECT_EQ(poids, 3u);

    // The limits changed (a half-day of 0 counts as the maximum, here 0): the loads are kept and
    // tested again; the weight changed meanwhile is seen only by a full refresh.
    ModifierPoidsClassesMatieres(5, {a}, {maths});
    InfosBase().PoidsPedagogiques = {0, 0, 0, 0};
    ActualiserPoidsPedagogiques(1);
    // Weight 5 would give 5 x 2 + 2 = 12, but mode 1 leaves the stored 8. With a maximum of 0, the
    // loads 8 and 6 are both over the limit.
    EXPECT_EQ(Charge(a), 8u);
    EXPECT_EQ(Surcharge(a), 1);
    EXPECT_EQ(Surcharge(b), 1);
    InfosBase().PoidsPedagogiques = {100, 0, 0, 0};
    ActualiserPoidsPedagogiques(3);
    EXPECT_EQ(Charge(a), 5u * 2 + 2u);
    EXPECT_EQ(Surcharge(a), 0);

    // Mode 0 recomputes the selected classes alone.
    ModifierPoidsClassesMatieres(1, {a, b}, {maths});
    ContextePlacement().PoidsMatieres.Classes = {b};
    ActualiserPoidsPedagogiques(0);
    // Class a now weighs 1 in maths, which would make 4, but it is not selected and keeps 12.
    // Class b is selected and gets 1 x 2 + 2 = 4.
    EXPECT_EQ(Charge(a), 12u);
    EXPECT_EQ(Charge(b), 4u);
}

TEST_F(PoidsMa, SubjectSummaryOfSeveralClasses)
{
    Afficher();
    ContextePlacement().PoidsMatieres.Classes = {a, b};
    ConstruireListeMatieresPoids(ContextePlacement().PoidsMatieres);
    // PHYS has no hour in either class: absent. By label: ARTS then MATHS.
    EXPECT_EQ(Resume(), (std::vector<uint32_t>{eps, maths}));
    TMatierePoids* t = TableMatieresPoids();
    t->Matiere = maths;
    XiChercher(t, 1);
    ASSERT_EQ(XiResultat, 1);
    double dureeA = 0, dureeB = 0;
    uint32_t poids = 0;
    DureeEtPoidsClasseMatiere(a, maths, dureeA, poids);
    DureeEtPoidsClasseMatiere(b, maths, dureeB, poids);
    EXPECT_DOUBLE_EQ(double(t->DureeTotale), dureeA + dureeB);
    EXPECT_DOUBLE_EQ(double(t->DureePonderee), 3 * dureeA + 2 * dureeB);
    // The row keeps the set of weights met, not their sum or maximum: bits 3 and 2 make 12.
    EXPECT_EQ(uint32_t(t->Poids), (1u << 3) | (1u << 2));
    // Heaviest first.
    CalculerClesDeTriMatieres(4);
    EXPECT_EQ(Resume(), (std::vector<uint32_t>{maths, eps}));
    // A lookup of a subject the class lacks.
    EXPECT_EQ(PoidsClasseMatiere(b, phys), 1u);
    std::vector<uint32_t> matieres{99};
    MatieresDeLaClasse(a, matieres);
    EXPECT_EQ(matieres.size(), 3u);
}

TEST_F(PoidsMa, AChosenWeightGoesToEverySelectedClassThatHasTheSubject)
{
    Afficher();
    ContextePlacement().PoidsMatieres.Classes = {a, b};
    ConstruireListeMatieresPoids(ContextePlacement().PoidsMatieres);
    ASSERT_EQ(Resume(), (std::vector<uint32_t>{eps, maths}));
    // Several rows: every pair that exists, then the chooser closes with nothing selected.
    ContextePlacement().PoidsMatieres.Matieres = {maths, phys};
    EXPECT_TRUE(AppliquerPoidsChoisi(ContextePlacement().PoidsMatieres, 7));
    EXPECT_EQ(PoidsClasseMatiere(a, maths), 7u);
    EXPECT_EQ(PoidsClasseMatiere(b, maths), 7u);
    EXPECT_EQ(PoidsClasseMatiere(a, phys), 7u);
    EXPECT_FALSE(ExisteRelationClasseMatiere(b, phys)) << "aucune relation créée";
    EXPECT_TRUE(ContextePlacement().PoidsMatieres.Matieres.empty());
    EXPECT_EQ(Charge(a), 7u * 2 + 2u) << "les classes choisies recalculées";

    // One row that is not the last: the next one comes, the chooser stays.
    ContextePlacement().PoidsMatieres.Matieres = {eps};
    EXPECT_FALSE(AppliquerPoidsChoisi(ContextePlacement().PoidsMatieres, 4));
    EXPECT_EQ(PoidsClasseMatiere(a, eps), 4u);
    EXPECT_EQ(ContextePlacement().PoidsMatieres.Matieres, (std::vector<uint32_t>{maths}));
    // The last row: the chooser closes, nothing selected; 11 writes nothing.
    EXPECT_TRUE(AppliquerPoidsChoisi(ContextePlacement().PoidsMatieres, 11));
    EXPECT_TRUE(ContextePlacement().PoidsMatieres.Matieres.empty());
    EXPECT_EQ(PoidsClasseMatiere(a, maths), 7u);
}

TEST_F(PoidsMa, TheRefreshWaitsUnderTheWaitWindowAboveSevenHundredCourses)
{
    // Stand-in: the wait window of the interface is not built in the core's tests.
    std::vector<std::string> attentes;
    TInstallationCrochet patience(CrochetsDeLaPatience().Executer,
                                  TCrochetPatience([&](const std::string& m, const std::function<void()>& travail) {
                                      attentes.push_back(m);
                                      // The hook has to run the work itself; if it kept the
                                      // message alone, the refresh would not take place.
                                      travail();
                                  }));
    Afficher();
    while (NombreCours() < 700)
        Cours(1, {});
    ActualiserPoidsPedagogiques(3);
    EXPECT_TRUE(attentes.empty());
    Cours(1, {});
    ActualiserPoidsPedagogiques(3);
    ASSERT_EQ(attentes.size(), 1u);
    EXPECT_EQ(attentes[0], "Calcul des charges pédagogiques des classes…");
    EXPECT_EQ(Charge(a), 8u) << "le calcul a eu lieu sous la fenêtre";
}

} // namespace test_win_poids_ma
