#include "printing/plannings/CoursDuJourPlanning.h"

#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/RessourcesPlanning.h"
#include "model/calendar/Periodes.h"
#include "settings/Sites.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

namespace cours_du_jour_planning_test {

// The placement school: 5 days of 8 places; c1 on Monday at places 2-3, c4 on Wednesday at 1-2 (part 6A1),
// courses of weeks A and B together on Thursday at 0-1, c9 on Thursday at 6.
class CoursDuJourPlanningTest : public vok::test::EcolePlacement {
protected:
    TEtatPlanning etat;
    TPeriodePlanning periode;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        etat.PremierJour = 1;
        etat.DernierJour = 5;
        etat.PremiereHeure = 0;
        etat.FinHeures = 8;
    }
    std::vector<std::vector<uint32_t>> Jour(uint8_t genre, uint32_t ressource, int32_t jour)
    {
        etat.GenreImprime = genre;
        etat.RessourceImprimee = ressource;
        std::vector<std::vector<uint32_t>> cours;
        for (const TGroupePlanning& g : BatirIntervallesDuJour(jour, etat, periode))
            cours.push_back(g.Cours);
        return cours;
    }
    using L = std::vector<std::vector<uint32_t>>;
};

TEST_F(CoursDuJourPlanningTest, CoursesOfTheResourceAndItsRelatedOnes)
{
    EXPECT_EQ(Jour(GProf, prof1, 0), (L{{c1}}));
    EXPECT_EQ(Jour(GProf, prof1, 2), L{}) << "un autre jour";
    EXPECT_EQ(Jour(GClasse, classe1, 2), (L{{c4}})) << "par la partie de la classe";
    EXPECT_EQ(Jour(GPartie, partie1, 0), (L{{c1}})) << "par la classe de la partie";
    EXPECT_EQ(Jour(GSalle, salle1, 0), (L{{c1}}));
    EXPECT_EQ(Jour(GProf, prof2, 3), (L{{coursA, coursB}})) << "semaines A et B à la même place, un groupe";

    etat.PremiereHeure = 3;
    etat.GenreImprime = GProf;
    etat.RessourceImprimee = prof1;
    const auto groupes = BatirIntervallesDuJour(0, etat, periode);
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0].Debut, 3u) << "coupé aux heures imprimées";
    EXPECT_EQ(groupes[0].Longueur, 1u);
}

TEST_F(CoursDuJourPlanningTest, TheHoursTheCoursesOfADayTake)
{
    etat.GenreImprime = GProf;
    etat.RessourceImprimee = prof1;
    struct Cas {
        const char* Nom;
        int32_t Jour, Premiere, Fin, PremiereAttendue, FinAttendue;
    };
    const std::vector<Cas> table = {
        {"c1 aux places 2 et 3", 0, 8, 0, 2, 4},
        {"la plage donnée la contient déjà", 0, 0, 8, 0, 8},
        {"c9 à la place 6 du jeudi", 3, 7, 7, 6, 7},
        {"un jour sans cours", 2, 5, 1, 5, 1},
    };
    for (const Cas& c : table) {
        int32_t premiere = c.Premiere, fin = c.Fin;
        PlageHorairesUtilisee(premiere, fin, c.Jour, etat, periode);
        EXPECT_EQ(premiere, c.PremiereAttendue) << c.Nom;
        EXPECT_EQ(fin, c.FinAttendue) << c.Nom;
    }
    // Within the printed hours only.
    etat.PremiereHeure = 3;
    int32_t premiere = 8, fin = 0;
    PlageHorairesUtilisee(premiere, fin, 0, etat, periode);
    EXPECT_EQ(premiere, 3);
    EXPECT_EQ(fin, 4);
}

TEST_F(CoursDuJourPlanningTest, PeriodAndAbsencesFilters)
{
    std::vector<TEntreePeriode> periodes(1);
    periodes[0].Semaines = SemainesA();
    periode.Periodes = &periodes;
    EXPECT_EQ(Jour(GProf, prof2, 3), (L{{coursA}})) << "une seule période : le cours doit la couvrir";
    periodes[0].Semaines = S::Toutes();
    EXPECT_EQ(Jour(GProf, prof2, 3), L{});
    EXPECT_EQ(Jour(GProf, prof1, 0), (L{{c1}}));

    // Two periods, one grid per period, the second semester printed: the teacher of weeks A takes the course.
    periodes.resize(2);
    periodes[0].Semaines = S::Vide();
    for (int32_t w = 1; w <= 26; ++w)
        periodes[0].Semaines.Inclure(w);
    periodes[1].Semaines = S::Toutes() - periodes[0].Semaines;
    etat.SeulsCoursAnnuels = false;
    etat.UnPlanningParPeriode = false;
    EXPECT_EQ(Jour(GProf, prof2, 3), (L{{coursA, coursB}})) << "ni cours annuels seuls ni une grille par période";
    ASSERT_TRUE(ChercherPeriodeAnneeComplete());
    periodes[1].Periode = XiNumeroCourant(HandlePeriodes());
    periodes[1].Semaines = SemainesA();
    periode.Entree = 1;
    etat.UnPlanningParPeriode = true;
    EXPECT_EQ(Jour(GProf, prof2, 3), (L{{coursA}})) << "une grille par période : le professeur y prend le cours";
    periodes[1].Periode = 0;
    EXPECT_EQ(Jour(GProf, prof2, 3), L{}) << "sans période";

    Installer(CrochetsDuCoursDuJourPlanning().CoursGardeParAbsences,
              [this](uint32_t cours, uint8_t, uint32_t) { return cours != c1; });
    EXPECT_EQ(Jour(GProf, prof1, 0), L{}) << "le planning des absences ne le liste pas";
}

TEST_F(CoursDuJourPlanningTest, BlockColourBySiteOrSubject)
{
    const S toutes = S::Toutes();
    EXPECT_EQ(CouleurDuBloc(c1, 0x123456, true, toutes), 0x123456u) << "la base ne gère pas les sites";
    InfosBase().ParametresSites.ModeSites = 1;
    EXPECT_EQ(CouleurDuBloc(c1, 0x123456, false, toutes), 0x123456u);
    EXPECT_EQ(CouleurDuBloc(c1, 0x123456, true, toutes), 0xC0C0C0u) << "ni le cours ni sa salle n'ont de site";
    ASSERT_TRUE(CreerSite("Annexe", 0x00FF00));
    const uint32_t site = XiNumeroCourant(HandleSites());
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, c1));
    c->Site = site;
    ASSERT_TRUE(XiModifier(c));
    EXPECT_EQ(CouleurDuBloc(c1, 0x123456, true, toutes), 0x00FF00u);
}

} // namespace cours_du_jour_planning_test
