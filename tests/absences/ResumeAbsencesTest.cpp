#include "absences/ResumeAbsences.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_resume_absences {

// The placement school (5 days of 8 places from Monday 3 September 2029): the first teacher's c1 on Monday
// places 2-3 (6A), c2 on Tuesday place 1 (6B), c9 on Thursday place 6 (6A); the second teacher's c4 on
// Wednesday place 1 (part 6A1) and c11 on Friday place 3 (no class); a holiday on Wednesday of week 10.
class ResumeAbsencesTest : public vok::test::EcolePlacement {
protected:
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        etat = std::make_unique<vok::test::GardeValeur<TEtatResumeAbsences>>(EtatResumeAbsences(),
                                                                            TEtatResumeAbsences{});
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), Jour(1, 0));
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), Jour(20, 6));
    }
    static double Jour(int32_t semaine, int32_t jour) { return InfosBase().DateDebutAnnee + 7 * (semaine - 1) + jour; }
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau)
    {
        return uint32_t((semaine - 1) * 7 + jour) * J + creneau;
    }
    static void Absence(uint32_t a, uint32_t b, uint32_t professeur) { ASSERT_TRUE(AjouterAbsence(a, b, 1, professeur, 0)); }
    static void Trier(const std::string& tri1, const std::string& tri2)
    {
        EtatResumeAbsences().ColonneTri1 = tri1;
        EtatResumeAbsences().ColonneTri2 = tri2;
    }
    // The shown rows as "T", "1", "2" or the course's number, with their durations.
    static std::vector<std::pair<std::string, uint32_t>> Affiche(const TResumeAbsences& r)
    {
        std::vector<std::pair<std::string, uint32_t>> v;
        for (size_t i = 1; const TLigneResumeAbsence* l = r.LigneAffichee(i); ++i)
            v.emplace_back(l->EstTotal() ? "T" : l->EstCumul1() ? "1" : l->EstCumul2() ? "2" : "c" + std::to_string(l->Cours),
                           l->Duree);
        return v;
    }
    uint32_t CoEnseigne()
    {
        const uint32_t co = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}});
        Placer(co, 4, S::Toutes()); // Monday places 4-5
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, co));
        c->CoEnseignement = 1;
        EXPECT_TRUE(XiModifier(c));
        return co;
    }
    std::unique_ptr<vok::test::GardeValeur<TEtatResumeAbsences>> etat;
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
};

using Lignes = std::vector<std::pair<std::string, uint32_t>>;

TEST_F(ResumeAbsencesTest, ByDateThenTeacherTotalFirstEachDayThenEachTeacher)
{
    // The first teacher away Monday and Tuesday of week 2, the second on Wednesday of weeks 2 and 10 (a holiday).
    Absence(P(2, 0, 0), P(2, 1, 7), prof1);
    Absence(P(2, 2, 0), P(2, 2, 7), prof2);
    Absence(P(10, 2, 0), P(10, 2, 7), prof2);
    TResumeAbsences r;
    r.Remplir();
    const std::string s1 = "c" + std::to_string(c1), s2 = "c" + std::to_string(c2), s4 = "c" + std::to_string(c4);
    EXPECT_EQ(Affiche(r), (Lignes{{"T", 5}, {"1", 2}, {"2", 2}, {s1, 2}, {"1", 1}, {"2", 1}, {s2, 1}, {"1", 2}, {"2", 2}, {s4, 2}}));
    // The day's subtotal shows its date, the teacher's subtotal the same date.
    const TLigneResumeAbsence* lundi = r.LigneAffichee(2);
    ASSERT_NE(lundi, nullptr);
    EXPECT_EQ(TexteDateResume(*lundi), TexteDateResume(*r.LigneAffichee(4)));
    EXPECT_EQ(TexteProfesseurResume(*r.LigneAffichee(3)), NomCompletProfesseur(prof1, 3));
    EXPECT_EQ(TexteJourResume(*r.LigneAffichee(4)).empty(), false);
    EXPECT_TRUE(TexteProfesseurResume(*r.LigneAffichee(1)).empty());

    // The states by their kinds of rows; hidden rows go after the shown ones.
    struct Cas {
        uint8_t etat;
        size_t visibles;
    };
    for (const Cas& cas : {Cas{1, 3}, Cas{2, 7}, Cas{3, 4}, Cas{4, 3}, Cas{5, 7}, Cas{6, 6}}) {
        EtatResumeAbsences().EtatAffichage = cas.etat;
        r.MettreAJourVisibilite();
        EXPECT_EQ(r.NombreVisibles(), cas.visibles) << int(cas.etat);
        EXPECT_EQ(Affiche(r).size(), cas.visibles);
    }
    // A "Cumul2" row keyed on the date shows the date of its rows.
    EtatResumeAbsences().EtatAffichage = 0;
    Trier("ColNomProf", "ColDate");
    r.Retrier(DrapeauxTri::Niveau1 | DrapeauxTri::Niveau2);
    // DURAND before MARTIN.
    EXPECT_EQ(Affiche(r), (Lignes{{"T", 5}, {"1", 2}, {"2", 2}, {s4, 2}, {"1", 3}, {"2", 2}, {s1, 2}, {"2", 1}, {s2, 1}}));
    for (size_t i : {3u, 6u, 8u})
        EXPECT_EQ(TexteDateResume(*r.LigneAffichee(i)), TexteDateResume(*r.LigneAffichee(i + 1)));
}

// A course a substitute teacher takes keeps its row, naming the substitute, without a duration: the subtotals and
// the total count what is not assured.
TEST_F(ResumeAbsencesTest, ACourseASubstituteTeacherTakesCountsNothing)
{
    Absence(P(2, 0, 0), P(2, 1, 7), prof1);
    ASSERT_NE(EmploiDuTempsParSemaine().PoserSubstitutAvecRemplacant(c1, GProf, false, 2, 2, S::DeA(2, 2), S::DeA(2, 2), 0,
                                                                   prof2, prof1),
              0u);
    TResumeAbsences r;
    r.Remplir();
    const std::string s1 = "c" + std::to_string(c1), s2 = "c" + std::to_string(c2);
    EXPECT_EQ(Affiche(r), (Lignes{{"T", 1}, {s1, 0}, {"1", 1}, {"2", 1}, {s2, 1}}));
    for (const TLigneResumeAbsence& l : r.Lignes())
        if (l.Cours == c1)
            EXPECT_EQ(TexteRemplacantResume(l), NomCompletProfesseur(prof2, 3));
}

TEST_F(ResumeAbsencesTest, SortKeysOfClassesAndOneFirstLevelSubtotalPerGroupWithReplacement)
{
    // Week 3: c3 (a group and 6A) placed Thursday place 0 for the second teacher.
    Placer(c3, 32, S::Toutes());
    Absence(P(3, 0, 0), P(3, 4, 7), prof1);
    Absence(P(3, 0, 0), P(3, 4, 7), prof2);
    Trier("ColNomClasse", "ColRemplacant");
    TResumeAbsences r;
    r.Remplir();
    auto rang = [](const cadre::Table& t, uint32_t n) {
        const std::vector<uint32_t> v = cadre::NumerosDansIndex(t, 3);
        return int32_t(std::find(v.begin(), v.end(), n) - v.begin() + 1);
    };
    const int32_t r6A = 20000 + rang(TableClasse, classe1), r6B = 20000 + rang(TableClasse, classe2);
    const int32_t rGroupe = 10000 + rang(groupes::TableGroupe, groupe), rPartie = 30000 + rang(TablePartieDeClasse, partie1);
    struct Cas {
        uint32_t cours;
        int32_t cle;
    };
    for (const Cas& cas : {Cas{c1, r6A}, Cas{c2, r6B}, Cas{c4, rPartie}, Cas{c3, rGroupe}, Cas{c11, 0}})
        for (const TLigneResumeAbsence& l : r.Lignes())
            if (l.Cours == cas.cours)
                EXPECT_EQ(l.Cle1, cas.cle) << cas.cours;
    // The course without class first, then the group, the classes, the part; one "Cumul1" per group.
    std::vector<int32_t> premiers;
    for (size_t i = 1; const TLigneResumeAbsence* l = r.LigneAffichee(i); ++i)
        if (l->EstCumul1())
            premiers.push_back(l->Cle1);
    EXPECT_EQ(premiers, (std::vector<int32_t>{0, rGroupe, r6A, r6B, rPartie}));
}

TEST_F(ResumeAbsencesTest, CoTaughtOccurrenceCountedOnceWhateverTheSorts)
{
    const uint32_t co = CoEnseigne();
    Absence(P(5, 0, 4), P(5, 0, 5), prof1);
    Absence(P(5, 0, 4), P(5, 0, 5), prof2);
    Trier("ColNomClasse", "ColNomProf");
    TResumeAbsences r;
    r.Remplir();
    const std::string sco = "c" + std::to_string(co);
    EXPECT_EQ(Affiche(r), (Lignes{{"T", 2}, {"1", 2}, {"2", 2}, {sco, 2}, {sco, 0}, {sco, 0}}));
    const TLigneResumeAbsence& entete = *r.LigneAffichee(4);
    EXPECT_TRUE(entete.EstEntete());
    const std::string noms = TexteProfesseurResume(entete);
    EXPECT_NE(noms.find("MARTIN"), std::string::npos);
    EXPECT_NE(noms.find("DURAND"), std::string::npos);
    EXPECT_TRUE(TexteMotifResume(entete).empty());
    for (size_t i : {5u, 6u}) {
        const TLigneResumeAbsence& m = *r.LigneAffichee(i);
        EXPECT_TRUE(m.EstMembre());
        EXPECT_EQ(TexteProfesseurResume(m).substr(0, 5), "     ");
        for (const std::string& vide : {TexteDateResume(m), TexteDebutCoursResume(m), TexteDureeResume(m),
                                        TexteMatiereResume(m), TexteClassesResume(m), TexteSiteResume(m)})
            EXPECT_TRUE(vide.empty());
    }
    // Any sort, any number of times: the header keeps the duration, the total counts it once.
    for (int32_t tour = 0; tour < 2; ++tour)
        for (const char* tri : {"ColNomProf", "ColNomMotif", "ColRemplacant", "ColDate", "ColNomClasse"}) {
            Trier(tri, tour ? "ColNomClasse" : "ColDate");
            r.Retrier(DrapeauxTri::Niveau1 | DrapeauxTri::Niveau2);
            uint32_t entetes = 0, total = 0;
            for (const TLigneResumeAbsence& l : r.Lignes()) {
                entetes += l.EstEntete() ? l.Duree : 0;
                total += l.EstTotal() ? l.Duree : 0;
                if (l.EstCours() && !l.EstEntete())
                    EXPECT_EQ(l.Duree, 0u);
            }
            EXPECT_EQ(entetes, 2u) << tri;
            EXPECT_EQ(total, 2u) << tri;
            // The teachers' rows right after their header.
            const auto v = Affiche(r);
            const auto it = std::find(v.begin(), v.end(), std::pair{sco, 2u});
            ASSERT_NE(it, v.end());
            ASSERT_GE(v.end() - it, 3);
            EXPECT_EQ(*(it + 1), (std::pair{sco, 0u}));
            EXPECT_EQ(*(it + 2), (std::pair{sco, 0u}));
        }
}

TEST_F(ResumeAbsencesTest, NoRowForTheNonDesignatedTeacherNorAnEmptyPeriod)
{
    if (ProfesseurNonDesigne() == 0)
        ASSERT_TRUE(CreerProfesseurNonDesigne());
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    ASSERT_NE(nonDesigne, 0u);
    const uint32_t c = Cours(1, {{GProf, nonDesigne}, {GClasse, classe1}});
    Placer(c, 5, S::Toutes());
    Absence(P(2, 0, 0), P(2, 0, 7), nonDesigne);
    TResumeAbsences r;
    r.Remplir();
    EXPECT_TRUE(r.Lignes().empty());
    // A teacher with courses, but a period before his absence: no row, no total.
    Absence(P(4, 0, 0), P(4, 0, 7), prof1);
    DateFinPeriode() = Jour(3, 6);
    r.Remplir();
    EXPECT_TRUE(r.Lignes().empty());
    DateFinPeriode() = Jour(4, 0);
    r.Remplir();
    EXPECT_EQ(Affiche(r), (Lignes{{"T", 2}, {"1", 2}, {"2", 2}, {"c" + std::to_string(c1), 2}}));
}

TEST_F(ResumeAbsencesTest, TwoAbsencesTakingTheSameOccurrenceKeepBothRows)
{
    // Rows whose display keys are equal but for the record number: none is dropped.
    Absence(P(2, 0, 0), P(2, 0, 3), prof1);
    Absence(P(2, 0, 2), P(2, 0, 7), prof1);
    EtatResumeAbsences().EtatAffichage = 1;
    TResumeAbsences r;
    r.Remplir();
    const std::string s1 = "c" + std::to_string(c1);
    EXPECT_EQ(Affiche(r), (Lignes{{s1, 2}, {s1, 2}}));
}

TEST(EtatsResumeAbsences, EachBoxTogglesItsKindAndNeverLeavesNothingShown)
{
    EXPECT_EQ(EtatApresClic(1, 2), 2);
    EXPECT_EQ(EtatApresClic(3, 0), 1);
    for (uint8_t e = 0; e < 7; ++e)
        for (int32_t boite = 0; boite < 3; ++boite) {
            const uint8_t n = EtatApresClic(e, boite);
            const bool avant[3] = {EtatMontreCumul1(e), EtatMontreCumul2(e), EtatMontreCours(e)};
            const bool apres[3] = {EtatMontreCumul1(n), EtatMontreCumul2(n), EtatMontreCours(n)};
            EXPECT_TRUE(apres[0] || apres[1] || apres[2]);
            bool attendu[3] = {avant[0], avant[1], avant[2]};
            attendu[boite] = !attendu[boite];
            if (!attendu[0] && !attendu[1] && !attendu[2]) {
                // Nothing left: a subtotal box shows the courses, "Service" both subtotals.
                EXPECT_EQ(n, boite == 2 ? 2 : 1) << int(e) << boite;
                continue;
            }
            for (int32_t k = 0; k < 3; ++k)
                EXPECT_EQ(apres[k], attendu[k]) << int(e) << " " << boite << " " << k;
        }
}

} // namespace test_resume_absences
