// The free room search on the example school, opened as the program opens a base: the rooms' own courses,
// once placed, take them from the search; weeks shown that hold none leave nothing free.

#include "courses/SallesLibres.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "model/calendar/Fusion.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Salles.h"
#include "platform/Installation.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/EcoleExempleOuverte.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

class RechercheSalleLibreExemple : public vok::test::EcoleExempleOuverte {
protected:
    static uint32_t SalleDeNom(const std::string& nom)
    {
        uint32_t trouvee = 0;
        ParcourirSalles(3, [&] {
            if (NomSalleCourante() == nom)
                trouvee = SalleCourante();
            return trouvee != 0;
        });
        return trouvee;
    }
    // The room's courses placed where the placement accepts them; the places they hold in the weeks shown.
    static std::set<uint32_t> PlacerLesCoursDe(uint32_t salle)
    {
        std::vector<uint32_t> cours;
        ParcourirCoursDeRessourceEnPlace(GenreRessource::Salle, salle, TousStatutsCours, SemainesCourantes(), {},
                                         [&](const TCoursEnPlace& v) {
                                             if (v.C->Parente != ParenteCours::Pere)
                                                 cours.push_back(v.Cours);
                                             return 0;
                                         });
        const CrochetsFusion& f = CrochetsDeLaFusion();
        const int32_t places = InfosBase().NombrePlacesParSemaine;
        for (uint32_t c : cours)
            for (int32_t p = 0; p < places; ++p)
                if (f.PeutEtrePlace(c, p)) {
                    f.Placer(c, p);
                    break;
                }
        std::set<uint32_t> tenues;
        TCours* t = TableCoursCourante();
        for (uint32_t c : cours) {
            EXPECT_TRUE(XiLireArticle(t, c));
            if (CoursEstPlace(*t) && !(t->DomaineCours & SemainesCourantes()).EstVide())
                for (uint32_t p = t->Place; p < t->Place + t->Duree; ++p)
                    tenues.insert(p);
        }
        return tenues;
    }
    static size_t Fois(const std::vector<uint32_t>& liste, uint32_t salle)
    {
        return size_t(std::count(liste.begin(), liste.end(), salle));
    }
};

// The example school comes with no course placed: every room is free everywhere, rightly. Once a room's
// courses are placed, the search the display makes leaves it out exactly where they stand.
TEST_F(RechercheSalleLibreExemple, UneSalleEstCacheeLaOuSesCoursSontPlaces)
{
    Ouvrir();
    const uint32_t salle = SalleDeNom("Salle 101");
    ASSERT_NE(salle, 0u);
    const uint32_t places = uint32_t(InfosBase().NombrePlacesParSemaine);
    TRechercheSalles recherche;
    recherche.Semaines = SemainesCourantes();
    TPlacesLibres libres;
    ASSERT_TRUE(ParcourirSallesRecherchees(SourceSalles::Toutes, {}, 0, recherche, libres));
    for (uint32_t p = 0; p < places; ++p)
        ASSERT_EQ(Fois(libres.Salles(1, p), salle), 1u) << "rien n'est placé dans l'exemple, place " << p;

    const std::set<uint32_t> tenues = PlacerLesCoursDe(salle);
    ASSERT_GE(tenues.size(), 10u) << "les cours de la salle se placent";
    libres.Vider();
    ParcourirSallesRecherchees(SourceSalles::Toutes, {}, 0, recherche, libres);
    for (uint32_t p = 0; p < places; ++p)
        EXPECT_EQ(Fois(libres.Salles(1, p), salle), tenues.count(p) ? 0u : 1u) << p;

    // Weeks that hold none: no room is free, for either frequency.
    recherche.Semaines = TypeDomaineHebdomadaire::Vide();
    for (uint8_t frequence : {uint8_t(2), uint8_t(0)}) {
        recherche.Frequence = frequence;
        libres.Vider();
        EXPECT_FALSE(ParcourirSallesRecherchees(SourceSalles::Toutes, {}, 0, recherche, libres)) << int(frequence);
        EXPECT_TRUE(libres.AucunePlace()) << int(frequence);
    }
}

} // namespace
