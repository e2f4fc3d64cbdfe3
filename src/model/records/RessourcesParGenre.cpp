#include "model/records/RessourcesParGenre.h"

#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"

void InitialiserRessourcesParGenre(RessourcesParGenre& r)
{
    for (TListeCardinaux& l : r.Listes) {
        l = TListeCardinaux{};
        InitialiserListeCardinaux(l);
    }
}

void ViderRessourcesParGenre(RessourcesParGenre& r)
{
    for (TListeCardinaux& l : r.Listes) {
        LibererListeCardinaux(l);
        InitialiserListeCardinaux(l);
    }
}

void LibererRessourcesParGenre(RessourcesParGenre& r)
{
    for (TListeCardinaux& l : r.Listes)
        LibererListeCardinaux(l);
}

void CopierRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g)
        CopierListeCardinaux(source.Listes[g], cible.Listes[g]);
}

void ReunirRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        if (cible.Listes[g].Elements == nullptr)
            CopierListeCardinaux(source.Listes[g], cible.Listes[g]);
        else
            FusionnerListesTriees(source.Listes[g], cible.Listes[g]);
    }
}

void RetrancherRessourcesParGenre(const RessourcesParGenre& source, RessourcesParGenre& cible)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        if (cible.Listes[g].Elements == nullptr)
            InitialiserListeCardinaux(cible.Listes[g]);
        else
            RetirerListeDeListeTriee(source.Listes[g], cible.Listes[g]);
    }
}

int32_t ComparerRessourcesParGenre(const RessourcesParGenre& a, const RessourcesParGenre& b)
{
    for (uint8_t g = 0; g < NombreGenresRessources; ++g)
        if (const int32_t c = ComparerListesCardinaux(a.Listes[g], b.Listes[g]); c != 0)
            return c;
    return 0;
}

bool AjouterRessourceParGenre(const TVisiteRessource& v)
{
    if (v.Genre < NombreGenresRessources)
        AjouterDansListeTrieeSansDoublon(v.Ressource, static_cast<RessourcesParGenre*>(v.Donnees)->Listes[v.Genre]);
    return false;
}

bool RetirerRessourceParGenre(const TVisiteRessource& v)
{
    if (v.Genre < NombreGenresRessources)
        RetirerDeListeTriee(v.Ressource, static_cast<RessourcesParGenre*>(v.Donnees)->Listes[v.Genre]);
    return false;
}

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
