// The calculation on small schools where a resource is held beside a complex course or a class's parts: a
// teacher or room of a father that none of its sons holds, and a class's day and half-day maxima met by the
// courses of its parts. The timetable the run leaves is checked as the records hold it.

#include <gtest/gtest.h>

#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"
#include "support/ControleEmploiDuTemps.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace test_calcul_cours_complexes {

using namespace vok::test;

class CalculCoursComplexes : public EcoleCalcul {
protected:
    CalculCoursComplexes() { AvecCoursDeLEcole = false; }
    // The resource unavailable everywhere but places [debut, fin] of the week.
    static void SeulementA(uint8_t genreArticle, uint32_t ressource, uint32_t debut, uint32_t fin)
    {
        if (debut > 0)
            ASSERT_TRUE(CreerDisponibilite(genreArticle, ressource, GD_IndisponibiliteDure, S::Toutes(), debut - 1, 0));
        ASSERT_TRUE(CreerDisponibilite(genreArticle, ressource, GD_IndisponibiliteDure, S::Toutes(), 39, fin + 1));
    }
    void Calculer()
    {
        ToutDansLaPeriode();
        LancerPlacementAutomatique(ContextePlacement());
        const TInfractionsEmploiDuTemps n = ParcourirEmploiDuTemps(dimensions);
        EXPECT_EQ(n.Total(), 0u) << n.Details;
    }
    MessagesEnregistres messages{ResultatMessage::Non};
};

// A complex course whose son holds another teacher, the father holding a teacher (or a room) of its own beside
// it, and a course of that teacher (or room): both can only be at Wednesday's first two places. The father is
// busy with it there as any course is, so the run places one of the two only.
TEST_F(CalculCoursComplexes, AResourceOfAFatherNoSonHoldsIsBusyForTheOtherCourses)
{
    for (const uint8_t genre : {GProf, GSalle}) {
        SCOPED_TRACE(int(genre));
        const uint32_t x = Professeur("X" + std::to_string(genre)), y = Professeur("Y" + std::to_string(genre));
        const uint32_t ressource = genre == GProf ? Professeur("T" + std::to_string(genre)) : Salle("R");
        const uint32_t pere = Cours(2, {{GProf, x}, {genre, ressource}});
        const uint32_t fils = Cours(2, {{GProf, x}});
        Famille(pere, fils, 0);
        const uint32_t autre = genre == GProf ? Cours(2, {{genre, ressource}}) : Cours(2, {{GProf, y}, {genre, ressource}});
        SeulementA(genre == GProf ? GA_Professeur : GA_Salle, ressource, 16, 17);
        Calculer();
        const bool perePlace = CoursEstPlace(Lire(pere)), autrePlace = CoursEstPlace(Lire(autre));
        EXPECT_NE(perePlace, autrePlace) << "the two at once, or neither";
        EXPECT_EQ((perePlace ? Lire(pere) : Lire(autre)).Place, 16u);
        // The father goes with its son.
        for (uint32_t k : {autre, pere})
            ASSERT_TRUE(SupprimerCours(k));
    }
}

// The places of each day that the class or one of its parts holds, counted once, from the placed courses.
std::map<uint32_t, uint32_t> PlacesParJourDeLaClasse(uint32_t classe, uint32_t partie1, uint32_t partie2)
{
    std::map<uint32_t, std::vector<bool>> tenues;
    TCours* t = TableCoursCourante();
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    for (bool ok = XiPremier(r, 0); ok; ok = XiSuivant(r, 0)) {
        const uint8_t genre = r->GenreRessource;
        const uint32_t ressource = r->Ressource, cours = r->Cours;
        const bool famille = (genre == GenreRessource::Classe && ressource == classe) ||
                             (genre == GenreRessource::Partie && (ressource == partie1 || ressource == partie2));
        if (!famille || !XiLireArticle(t, cours) || !CoursEstPlace(*t))
            continue;
        for (uint32_t p = t->Place; p < t->Place + t->Duree; ++p) {
            std::vector<bool>& jour = tenues[p / 8];
            jour.resize(8);
            jour[p % 8] = true;
        }
    }
    std::map<uint32_t, uint32_t> n;
    for (const auto& [jour, places] : tenues)
        n[jour] = uint32_t(std::count(places.begin(), places.end(), true));
    return n;
}

// A class of at most two places a day (or a morning), strictly, and three courses of two places, one of the
// class and one of each of its parts, whose teachers can only teach on Monday (its morning): the run never
// gives the class more on that day, whichever of them it places; the two parts side by side count once.
TEST_F(CalculCoursComplexes, AClassMaximumCountsTheCoursesOfItsParts)
{
    Installer(InfosBase().OptionsQuinzaine, uint8_t(InfosBase().OptionsQuinzaine | 8));
    Installer(InfosBase().MiJournee.DebutMiJournee, 4u);
    Installer(InfosBase().MiJournee.DebutApresMidi, 4u);
    struct Cas {
        const char* Quoi;
        bool Matin;
        uint32_t Fin;
    };
    for (const Cas& c : {Cas{"journée", false, 7}, Cas{"matin", true, 3}}) {
        SCOPED_TRACE(c.Quoi);
        ASSERT_TRUE(c.Matin ? ModifierMaxHeuresMatinClasse(classe1, 2) : ModifierMaxHeuresParJourClasse(classe1, 2));
        std::vector<uint32_t> cours;
        for (const auto& [genre, ressource] : {std::pair{GPartie, partie1}, std::pair{GClasse, classe1}, std::pair{GPartie, partie2}}) {
            const uint32_t prof = Professeur(std::string(c.Quoi) + std::to_string(cours.size()));
            SeulementA(GA_Professeur, prof, 0, c.Fin);
            cours.push_back(Cours(2, {{GProf, prof}, {genre, ressource}}));
        }
        Calculer();
        const std::map<uint32_t, uint32_t> n = PlacesParJourDeLaClasse(classe1, partie1, partie2);
        ASSERT_TRUE(n.contains(0)) << "nothing placed on Monday";
        EXPECT_EQ(n.at(0), 2u);
        const auto places = std::count_if(cours.begin(), cours.end(), [](uint32_t k) { return CoursEstPlace(Lire(k)); });
        EXPECT_GE(places, 1);
        EXPECT_LE(places, 2);
        for (uint32_t k : cours)
            ASSERT_TRUE(SupprimerCours(k));
        ASSERT_TRUE(c.Matin ? ModifierMaxHeuresMatinClasse(classe1, 0) : ModifierMaxHeuresParJourClasse(classe1, 0));
    }
}

} // namespace test_calcul_cours_complexes
