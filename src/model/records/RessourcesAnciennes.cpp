/*
 * Keeps two work tables per base in a static map keyed by the base's address, so several bases can
 * each hold their own at the same time. The creation hook fills the current base's entry and the
 * destruction hook erases it; between the two, additions, counts and lookups go through the
 * current base and give false, 0, -1 or null when it has no entry. A table's handle is also its
 * work record: fields are read and written at byte offsets from it. Translating an older number
 * first checks the stored genre, then asks the translation context.
 */
#include "model/records/RessourcesAnciennes.h"
#include "framework/base/Crochets.h"

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"

#include <cstring>
#include <map>

namespace {

// Takes the handle by reference and nulls it, since the accessors read a null handle as no table.
void Detruire(uint8_t*& h)
{
    XiDetruireTable(h);
    h = nullptr;
}

// A base freed without its tables leaves its own here until its place is taken again, or the end.
struct TablesAnciennes {
    uint8_t* ressources = nullptr;
    uint8_t* relations = nullptr;

    TablesAnciennes() = default;
    // Two copies would each free the same tables, so an entry can only live in its place in the
    // map.
    TablesAnciennes(const TablesAnciennes&) = delete;
    TablesAnciennes& operator=(const TablesAnciennes&) = delete;
    ~TablesAnciennes()
    {
        Detruire(ressources);
        Detruire(relations);
    }
};

std::map<TNetBase*, TablesAnciennes>& ParBase()
{
    // Built at the first call and destroyed at the end of the program, which frees the entries
    // still there. A std::map doesn't move its entries, so a pointer to one stays good while other
    // bases are added, until its own entry is erased.
    static std::map<TNetBase*, TablesAnciennes> tables;
    return tables;
}

TablesAnciennes* CourantesRessourcesAnciennes()
{
    TNetBase* base = BaseCourante();
    if (!base)
        return nullptr;
    // A search and not operator[], which would create an empty entry for a base that merely asked.
    auto i = ParBase().find(base);
    return i == ParBase().end() ? nullptr : &i->second;
}

struct Cle {
    // Byte offset of the field in the work record, followed by its width in bytes.
    uint32_t position;
    uint32_t largeur;
    TComparaisonCle comparer;
};

// The order of the keys is the order of the sort: the first decides, the next ones separate
// equals. Key parts are numbered from 1, and each is given as an address inside the work record,
// so the table must exist before its indexes are defined.
void DefinirIndex(uint8_t* h, int32_t index, bool unique, std::initializer_list<Cle> cles)
{
    XiDefinirIndex(h, index, int32_t(cles.size()), unique);
    int32_t partie = 1;
    for (const Cle& c : cles)
        XiDefinirCle(h, index, partie++, h + c.position, c.largeur, c.comparer);
}

void CreerRessources(uint8_t*& h)
{
    namespace R = RessourceAncienne;
    Detruire(h);
    // The last argument agrees with the indexes defined below, 1 to 5; adding an index means
    // raising it too.
    XiCreerTable(h, 0, TailleRessourceAncienne, 5);
    const Cle genre{R::Genre, 1, ComparerOctet}, partition{R::Partition, 4, ComparerCardinaux},
        nom{R::Nom, R::LargeurNom, ComparerChainesCourtes}, prenom{R::Prenom, R::LargeurPrenom, ComparerChainesCourtes};
    // The one unique index here: the same name and first name can stand twice as long as the genre
    // or the partition differs.
    DefinirIndex(h, 1, true, {genre, partition, nom, prenom});
    DefinirIndex(h, 2, false, {genre, {R::ReferenceGEP, 4, ComparerCardinaux}});
    DefinirIndex(h, 3, false, {{R::Valeur132, 4, ComparerCardinaux}, genre, nom});
    DefinirIndex(h, 4, false, {genre, {R::Valeur140, 4, ComparerEntiers}});
    DefinirIndex(h, 5, false, {genre, partition, prenom, nom});
}

void CreerRelations(uint8_t*& h)
{
    namespace R = RelationAncienne;
    Detruire(h);
    XiCreerTable(h, 0, TailleRelationAncienne, 6);
    const Cle genre1{R::Genre1, 1, ComparerOctet}, ressource1{R::Ressource1, 4, ComparerCardinaux},
        genre2{R::Genre2, 1, ComparerOctet}, ressource2{R::Ressource2, 4, ComparerCardinaux},
        drapeau{R::Drapeau, 1, ComparerOctet}, numero{R::Numero, 4, ComparerEntiers},
        nom1{R::Nom1, R::LargeurNom, ComparerChainesCourtes}, nom2{R::Nom2, R::LargeurNom, ComparerChainesCourtes},
        partition{R::Partition, 4, ComparerCardinaux};
    // A relation is unique by its two ordered ends: (genre 1, record 7) to (genre 2, record 3) and
    // the reverse are two different keys. The next index starts from the second end, so relations
    // can be sought from either side.
    DefinirIndex(h, 1, true, {genre1, ressource1, genre2, ressource2});
    DefinirIndex(h, 2, false, {genre2, ressource2, genre1, ressource1});
    DefinirIndex(h, 3, false, {drapeau, genre1, numero, nom1, genre2, partition, nom2});
    DefinirIndex(h, 4, false, {genre1, nom1, genre2, nom2});
    DefinirIndex(h, 5, false, {genre1, numero, nom1, genre2, partition, nom2});
    DefinirIndex(h, 6, false, {drapeau, genre1, genre2});
}

bool AjouterRessourcesAnciennes(uint8_t* h, const uint8_t* octets, uint32_t taille)
{
    if (!h)
        return false;
    // The bytes overwrite the work record, which is then added as the new record; whatever record
    // was loaded there is lost. The fixed extent of the callers' spans guarantees that this many
    // bytes can be read.
    std::memcpy(h, octets, taille);
    return XiAjouter(h);
}

} // namespace

void CreerTablesRessourcesAnciennes()
{
    TNetBase* base = BaseCourante();
    if (!base)
        return;
    // A table left by a base freed without its tables is freed first.
    TablesAnciennes& t = ParBase()[base];
    // Each creation destroys the previous table first, so a second run for the same base leaves
    // both tables empty.
    CreerRessources(t.ressources);
    CreerRelations(t.relations);
}

void LibererTablesRessourcesAnciennes()
{
    TNetBase* base = BaseCourante();
    // A null base finds nothing, because the creation never makes an entry for it. A second
    // release finds nothing either and returns.
    auto i = ParBase().find(base);
    if (i == ParBase().end())
        return;
    // Erasing the entry runs its destructor, which frees both tables.
    ParBase().erase(i);
}

void InscrireTablesRessourcesAnciennes()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaBase().ApresCreation.push_back(CreerTablesRessourcesAnciennes);
    CrochetsDeLaBase().AvantDestruction.push_back(LibererTablesRessourcesAnciennes);
}

void* TableRessourcesAnciennes()
{
    TablesAnciennes* t = CourantesRessourcesAnciennes();
    return t ? t->ressources : nullptr;
}

void* TableRelationsAnciennes()
{
    TablesAnciennes* t = CourantesRessourcesAnciennes();
    return t ? t->relations : nullptr;
}

bool AjouterRessourceAncienne(std::span<const uint8_t, TailleRessourceAncienne> ressource)
{
    return AjouterRessourcesAnciennes(static_cast<uint8_t*>(TableRessourcesAnciennes()), ressource.data(), TailleRessourceAncienne);
}

bool AjouterRelationAncienne(std::span<const uint8_t, TailleRelationAncienne> relation)
{
    return AjouterRessourcesAnciennes(static_cast<uint8_t*>(TableRelationsAnciennes()), relation.data(), TailleRelationAncienne);
}

uint32_t NombreDeRessourcesAnciennes()
{
    void* h = TableRessourcesAnciennes();
    return h ? XiNombreArticles(h) : 0;
}

uint32_t NombreDeRelationsAnciennes()
{
    void* h = TableRelationsAnciennes();
    return h ? XiNombreArticles(h) : 0;
}

int32_t GenreRessourceAncienne(uint32_t ancienne)
{
    auto* h = static_cast<uint8_t*>(TableRessourcesAnciennes());
    if (!h || ancienne == 0)
        return -1;
    // The guard puts the table's position back on leaving; the genre byte is taken from the work
    // record before that happens.
    XiPositionGuard garde(h);
    return XiLireArticle(h, ancienne) ? int32_t(h[RessourceAncienne::Genre]) : -1;
}

bool TraduireRessourceAncienne(uint32_t& numero, uint8_t genre)
{
    // A missing resource gives -1, which no genre byte (0 to 255) can equal, so a single
    // comparison refuses both the missing and the wrong genre. It must come before the
    // translation, which works on the number itself: older resource 3 of genre 2, asked for as
    // genre 4, answers false and the number is still 3.
    if (GenreRessourceAncienne(numero) != int32_t(genre))
        return false;
    return AppliquerTranslation(numero, ContexteRessourcesAnciennes);
}
