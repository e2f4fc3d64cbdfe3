/*
 * Shows which sub-families hold a selection of resources, lets clicks change that, and writes the
 * result back as family relations. The single set of marks returned by MarquesFamilles() carries
 * the state: Calculer fills it from the tables, Cliquer changes it in memory only, and Appliquer
 * alone writes relations, so it comes last. The free functions convert between kinds and genres,
 * and look up names and relations. Those that move a table's cursor themselves hold a guard that
 * puts it back.
 */
#include "lists/WinAffFamille.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/Familles.h"

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_familles {

// The display genre of each kind, 0 to 7.
constexpr uint8_t GenresDesSortes[] = {0, 1, 2, 5, 3, 6, 7, 4};

// The records a walk makes current in turn, read by `courant`.
template <class Parcourir>
std::vector<uint32_t> NumerosParcourus(Parcourir parcourir, uint32_t (*courant)())
{
    // The numbers are copied out before the caller uses them, so relations are looked up for each
    // family outside the walk, whose cursor such lookups could disturb.
    std::vector<uint32_t> numeros;
    parcourir([&] {
        numeros.push_back(courant());
        return false;
    });
    return numeros;
}

std::vector<uint32_t> FamillesDeSorte(uint8_t sorte)
{
    return NumerosParcourus([sorte](const TRoutineFamille& r) { ParcourirFamillesDeGenre(sorte, r); }, FamilleCourante);
}

std::vector<uint32_t> SousFamillesDe(uint32_t famille)
{
    return NumerosParcourus([famille](const TRoutineFamille& r) { ParcourirSousFamillesDeFamille(famille, r); },
                            SousFamilleCourante);
}

} // namespace aff_familles

using namespace aff_familles;

// The reverse of GenreDeFamilleAffichage, by search: display genre 3 gives kind 4, and genre 4
// gives kind 7. The search starts at 1, so genre 0 finds no kind and gives Aucun, like a genre
// above 7.
uint8_t FamilleDeGenre(uint8_t genreAffichage)
{
    for (uint8_t sorte = 1; sorte < 8; ++sorte)
        if (GenresDesSortes[sorte] == genreAffichage)
            return sorte;
    return GenreFamille::Aucun;
}

uint8_t GenreDeFamilleAffichage(uint8_t sorte) { return sorte < 8 ? GenresDesSortes[sorte] : 0; }

uint8_t GenreRessourceDeFamille(uint8_t sorte)
{
    switch (sorte) {
    case GenreFamille::Groupe: return 1;
    case GenreFamille::Classe: return 2;
    case GenreFamille::Salle: return 4;
    // Subjects, teachers and students end here as well, so 0 does not mean that the kind is
    // unknown.
    default: return 0;
    }
}

uint32_t SousFamilleDeRessource(uint32_t famille, uint32_t ressource)
{
    void* r = cadre::Handle(TableRelationFamille);
    if (r == nullptr || famille == 0 || ressource == 0)
        return 0;
    XiPositionGuard garde(r);
    if (!ChercherRelationFamille(famille, ressource))
        return 0;
    // The table handle is also the address of the current record, so the field is read after a
    // successful search and before the guard puts the cursor back.
    return static_cast<const TRelationFamille*>(r)->SousFamille;
}

std::string NomDeFamille(uint32_t famille)
{
    void* f = cadre::Handle(TableFamille);
    if (famille == 0 || f == nullptr)
        return {};
    XiPositionGuard garde(f);
    return XiLireArticle(f, famille) ? NomFamilleCourante() : std::string();
}

// The student table's cursor chooses the student, so the caller must have made the right one
// current.
std::string NomSousFamilleDeEleveCourant(uint32_t famille)
{
    void* e = cadre::Handle(TableEleve);
    return e != nullptr ? NomSousFamilleDeRessource(famille, XiNumeroCourant(e)) : std::string();
}

std::string NomSousFamilleDeRessource(uint32_t famille, uint32_t ressource)
{
    const uint32_t sous = SousFamilleDeRessource(famille, ressource);
    return sous != 0 ? NomSousFamille(sous) : std::string();
}

std::string MessageSansFamille(uint8_t sorte)
{
    const char* cle = nullptr;
    switch (sorte) {
    case GenreFamille::Matiere: cle = "FicChoixFamilleMatieresP"; break;
    case GenreFamille::Professeur: cle = "FicChoixFamilleProfesseursP"; break;
    case GenreFamille::Groupe: cle = "FicChoixFamilleGroupesP"; break;
    case GenreFamille::Classe: cle = "FicChoixFamilleClassesP"; break;
    case GenreFamille::Salle: cle = "FicChoixFamilleSallesP"; break;
    case GenreFamille::Eleve: cle = "FicChoixFamilleEleveP"; break;
    default: return {};
    }
    return TraduireCle("FicChoixFamilleVousDevezCreer") + " " + TraduireCle(cle);
}

void TMarquesFamilles::Vider()
{
    FFamilles.clear();
    FSousFamilles.clear();
    FMarques.clear();
    FRessources.clear();
    FLignes = 0;
}

// Families, sub-families and marks are parallel lists: index i is the same family in all three.
// The first loop must finish before marks are sized, because every family gets as many marks as
// the longest has sub-families; with 2 and 5 sub-families, both get 5.
void TMarquesFamilles::Calculer(uint8_t sorte, const std::vector<uint32_t>& ressources)
{
    Vider();
    FRessources = ressources;
    FFamilles = FamillesDeSorte(sorte);
    for (uint32_t famille : FFamilles) {
        FSousFamilles.push_back(SousFamillesDe(famille));
        FLignes = std::max(FLignes, static_cast<uint32_t>(FSousFamilles.back().size()));
    }
    for (size_t i = 0; i < FFamilles.size(); ++i) {
        const std::vector<uint32_t>& sous = FSousFamilles[i];
        std::vector<uint8_t> marques(FLignes, MarqueFamille::Aucune);
        bool sansSousFamille = false;
        for (uint32_t ressource : ressources) {
            const uint32_t s = SousFamilleDeRessource(FFamilles[i], ressource);
            const auto ou = std::find(sous.begin(), sous.end(), s);
            if (s != 0 && ou != sous.end())
                marques[static_cast<size_t>(ou - sous.begin())] = MarqueFamille::Verte;
            else if (ressources.size() > 1)
                sansSousFamille = true;
        }
        // Green only when every selected resource is in that one sub-family.
        const auto vertes = std::count(marques.begin(), marques.end(), MarqueFamille::Verte);
        // With three resources, all in A gives A green; two in A and one in none gives A grey; two
        // in A and one in B gives both grey.
        if (vertes > 1 || (vertes == 1 && sansSousFamille))
            std::replace(marques.begin(), marques.end(), MarqueFamille::Verte, MarqueFamille::Grise);
        FMarques.push_back(std::move(marques));
    }
}

uint32_t TMarquesFamilles::SousFamille(uint32_t rang, uint32_t ligne) const
{
    if (rang >= FSousFamilles.size() || ligne >= FSousFamilles[rang].size())
        return 0;
    return FSousFamilles[rang][ligne];
}

uint8_t TMarquesFamilles::Marque(uint32_t rang, uint32_t ligne) const
{
    if (rang >= FMarques.size() || ligne >= FMarques[rang].size())
        return MarqueFamille::Aucune;
    return FMarques[rang][ligne];
}

// Clicking a marked cell clears that cell alone: with A and B grey, a click on A leaves B grey.
// Clicking an empty cell makes it the family's only mark, so a family never has more than one
// green.
bool TMarquesFamilles::Cliquer(uint32_t rang, uint32_t ligne)
{
    if (rang >= FMarques.size() || ligne >= FMarques[rang].size())
        return false;
    std::vector<uint8_t>& marques = FMarques[rang];
    if (marques[ligne] != MarqueFamille::Aucune) {
        marques[ligne] = MarqueFamille::Aucune;
        return true;
    }
    // Lines past the family's own sub-families exist only as padding and cannot be marked.
    if (SousFamille(rang, ligne) == 0)
        return false;
    std::fill(marques.begin(), marques.end(), MarqueFamille::Aucune);
    marques[ligne] = MarqueFamille::Verte;
    return true;
}

// Grey means unchanged: resources in a grey sub-family keep their relation. Moving from A to B
// clears A's mark, so the relation to A is deleted first, then every resource is placed in B.
void TMarquesFamilles::Appliquer() const
{
    void* r = cadre::Handle(TableRelationFamille);
    if (r == nullptr)
        return;
    for (size_t i = 0; i < FFamilles.size(); ++i) {
        const std::vector<uint32_t>& sous = FSousFamilles[i];
        for (uint32_t ressource : FRessources) {
            const uint32_t s = SousFamilleDeRessource(FFamilles[i], ressource);
            const auto ou = std::find(sous.begin(), sous.end(), s);
            if (s == 0 || ou == sous.end())
                continue;
            // The search is repeated because SousFamilleDeRessource has put the cursor back, and
            // the deletion acts on the current relation.
            if (FMarques[i][static_cast<size_t>(ou - sous.begin())] == MarqueFamille::Aucune &&
                ChercherRelationFamille(FFamilles[i], ressource))
                SupprimerRelationFamilleCourante(true);
        }
        for (size_t l = 0; l < sous.size(); ++l)
            if (FMarques[i][l] == MarqueFamille::Verte)
                for (uint32_t ressource : FRessources)
                    PlacerRessourceDansSousFamille(sous[l], ressource);
    }
}

// A family absent from the list gives 0, the same rank as the first family.
uint32_t TMarquesFamilles::RangDeFamille(uint32_t famille) const
{
    const auto ou = std::find(FFamilles.begin(), FFamilles.end(), famille);
    return ou == FFamilles.end() ? 0 : static_cast<uint32_t>(ou - FFamilles.begin());
}

TMarquesFamilles& MarquesFamilles()
{
    static TMarquesFamilles marques;
    return marques;
}

void InscrireWinAffFamille(std::function<void()>& oublierObjetFamille)
{
    VOK_UNITE_INSCRITE();
    // The marks name families of the former kind: they go before the kind changes.
    oublierObjetFamille = [] { MarquesFamilles().Vider(); };
}
