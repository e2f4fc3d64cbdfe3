#include "model/records/RessourcesParGenre.h"

#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"

void AjouterRessourcesDuCours(const TypeDomaineHebdomadaire& semaines, RessourcesParGenre& r)
{
    ParcourirRessourcesDuCoursCourant([](const TVisiteRessource& v) { return int32_t(AjouterRessourceParGenre(v)); },
                                      &r, false, semaines, false);
}

namespace {

DrapeauxParcours DrapeauxDeGenre(uint8_t genre)
{
    DrapeauxParcours d;
    d.parent = genre == GenreRessource::Partie;
    d.contenus = genre == GenreRessource::Classe;
    return d;
}

} // namespace

void AjouterRessourcesDeGenre(RessourcesParGenre& r, uint8_t genre)
{
    ParcourirRessourcesDeGenre(genre, AjouterRessourceParGenre, &r, DrapeauxDeGenre(genre));
}

void RetirerRessourcesDeGenre(RessourcesParGenre& r, uint8_t genre)
{
    ParcourirRessourcesDeGenre(genre, RetirerRessourceParGenre, &r, DrapeauxDeGenre(genre));
}

void ConvertirRessourcesParGenreEnPositions(RessourcesParGenre& r)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        TListeCardinaux& liste = r.Listes[g];
        if (liste.Elements == nullptr || liste.Nombre == 0)
            continue;
        TListeCardinaux copie{};
        CopierListeCardinaux(liste, copie);
        LibererListeCardinaux(liste);
        InitialiserListeCardinaux(liste);
        for (uint32_t i = 0; i < copie.Nombre; ++i)
            if (RessourceExiste(g, copie.Elements[i]))
                AjouterDansListeTrieeSansDoublon(PositionDeRessource(g, copie.Elements[i]), liste);
        LibererListeCardinaux(copie);
    }
}

void AjouterPositionRessourceParGenre(RessourcesParGenre& r, uint8_t genre)
{
    if (genre < NombreGenresRessources)
        AjouterDansListeTrieeSansDoublon(PositionRessourceCourante(genre), r.Listes[genre]);
}
