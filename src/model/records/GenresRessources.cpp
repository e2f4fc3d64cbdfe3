/*
 * Maps a genre byte to the table of the resource it stands for, then carries out lookups, names,
 * positions, occurrence counts and relation tests on that table. Most calls go through
 * DescriptionDeGenreRessource or its extended counterpart, which gives null for a byte that is no
 * genre. Several functions work on the current record of the table, so the caller or the walk must
 * have placed it first. Component tests and the current student's name come through hooks that
 * other units fill, and an unfilled hook gives false or an empty name. The two table classes at
 * the end simply store resource numbers by genre.
 */
#include "model/records/GenresRessources.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"

#include <algorithm>
#include <cstring>

using namespace groupes;

namespace {

// The values and their order both matter: `<= Salle` is the test for a timetable genre,
// EstCollective takes the range Groupe to Partie, and the label arrays are indexed by these
// numbers.
constexpr uint8_t Professeur = 0, Groupe = 1, Classe = 2, Partie = 3, Salle = 4, Eleve = 5, Responsable = 6;

// Clears bit 7: 0x83 becomes 3 and is dispatched as Partie, while 0x85 becomes 5, which only the
// extended dispatch accepts.
uint8_t Masque(uint8_t genre) { return genre & 0x7F; }

} // namespace

// The instance is built at the first call, so another unit can fill a hook whatever the order in
// which the units are initialised.
CrochetsGenresRessources& CrochetsDesGenresRessources()
{
    static CrochetsGenresRessources crochets;
    return crochets;
}

// ---- Dispatch -----------------------------------------------------------------------------------

const cadre::Table* DescriptionDeGenreRessource(uint8_t genre)
{
    switch (Masque(genre)) {
    case Professeur:
        return &TableProfesseur;
    case Groupe:
        return &TableGroupe;
    case Classe:
        return &TableClasse;
    case Partie:
        return &TablePartieDeClasse;
    case Salle:
        return &TableSalle;
    default:
        return nullptr;
    }
}

void* TableDeGenreRessource(uint8_t genre) { return cadre::Handle(DescriptionDeGenreRessource(genre)); }

uint32_t IdentRessource(uint8_t genre, uint32_t ressource)
{
    return cadre::IdentDe(DescriptionDeGenreRessource(genre), ressource);
}

uint32_t RessourceDIdent(uint8_t genre, uint32_t ident)
{
    return cadre::NumeroDIdent(DescriptionDeGenreRessource(genre), ident);
}

bool RessourceExiste(uint8_t genre, uint32_t ressource)
{
    return cadre::Existe(DescriptionDeGenreRessource(genre), ressource);
}

// Relies on 0 being the number of no record.
bool ExisteRessourceDIdent(uint8_t genre, uint32_t ident) { return RessourceDIdent(genre, ident) != 0; }

uint32_t RessourceSansNom(uint8_t genre)
{
    switch (Masque(genre)) {
    case Professeur:
        return ProfesseurSansNom();
    case Groupe:
        return GroupeSansNom();
    case Classe:
        return ClasseSansNom();
    case Partie:
        return PartieDeClasseSansNom();
    case Salle:
        return SalleSansNom();
    default:
        return 0;
    }
}

bool ChercherRessourceSansNom(uint8_t genre)
{
    switch (Masque(genre)) {
    case Professeur:
        return ChercherProfesseurSansNom();
    case Groupe:
        return ChercherGroupeSansNom();
    case Classe:
        return ChercherClasseSansNom();
    case Partie:
        return ChercherPartieDeClasseParNom(0, "");
    case Salle:
        return ChercherSalleSansNom();
    default:
        return false;
    }
}

bool EstRessourceSansNomCourante(uint8_t genre, bool avecNonDesigne)
{
    switch (Masque(genre)) {
    case Professeur: {
        void* h = cadre::Handle(TableProfesseur);
        const uint32_t courant = h ? XiNumeroCourant(h) : 0;
        // Teachers are compared by record number, since two different records can count as
        // placeholders here. The test for 0 comes first: without it, no current teacher would
        // match a placeholder whose number came back as 0.
        return courant != 0 && (courant == ProfesseurSansNom() || (avecNonDesigne && courant == ProfesseurNonDesigne()));
    }
    case Groupe:
        return NomGroupeCourantVide();
    case Classe:
        return NomClasseCouranteVide();
    case Partie:
        return EstPartieDeClasseSansNomCourante();
    case Salle:
        return NomSalleCouranteVide();
    default:
        return false;
    }
}

// 3 is the index that the position functions below pass to Xi. Genre 0x84 is masked to 4 and gives
// 3; genre 5 gives 0.
int32_t IndexNomDeGenre(uint8_t genre) { return Masque(genre) <= Salle ? 3 : 0; }

uint32_t RessourceALaPosition(uint8_t genre, uint32_t position)
{
    void* h = TableDeGenreRessource(genre);
    return h ? XiArticleALaPosition(h, position, 3) : 0;
}

uint32_t PositionRessourceCourante(uint8_t genre)
{
    void* h = TableDeGenreRessource(genre);
    // Without a current record there is no position to ask for, so the answer is 0, which is
    // outside the positions counted from 1.
    return h && XiNumeroCourant(h) != 0 ? XiPositionCourante(h, 3) : 0;
}

uint32_t PositionDeRessource(uint8_t genre, uint32_t ressource)
{
    void* h = TableDeGenreRessource(genre);
    return h && ressource != 0 ? XiPositionDeArticle(h, ressource, 3) : 0;
}

namespace {
constexpr const char* ClesGenres[] = {"WinRessourceProfesseur", "WinRessourceGroupe", "WinRessourceClasse",
                                      "WinRessourcePartieDivision", "WinRessourceSalle", "WinRessourceExEleve",
                                      "WinRessourceExResponsable"};
// Five entries, against seven above: the bound in NomDeGenreRessource must stay at Salle, or the
// index would run past the end.
constexpr const char* NomsGenres[] = {"Professeur", "Groupe", "Classe", "PartieDivision", "Salle"};
} // namespace

std::string LibelleGenreRessource(uint8_t genre)
{
    return Masque(genre) <= Salle ? TraduireCle(ClesGenres[Masque(genre)]) : "???";
}

std::string NomDeGenreRessource(uint8_t genre) { return Masque(genre) <= Salle ? NomsGenres[Masque(genre)] : "???"; }

uint32_t NombreDOccurencesRessourceCourante(uint8_t genre)
{
    // The raw byte is compared, so 0x80 is not taken for a teacher and gets 1. A teacher table
    // with no current record gives 1 as well, unlike the function below, which answers 0 for a
    // record it can't read.
    if (genre == Professeur) {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        return p && XiNumeroCourant(p) != 0 ? p->NombreDOccurences : 1;
    }
    if (genre == Salle) {
        auto* s = cadre::Article<TSalle>(TableSalle);
        return s && XiNumeroCourant(s) != 0 ? s->NombreDOccurences : 1;
    }
    return 1;
}

uint32_t NombreDOccurencesRessource(uint8_t genre, uint32_t ressource)
{
    // Read in place: the placement asks it for every resource of every course it looks at.
    void* h = TableDeGenreRessource(genre);
    if (genre == Professeur) {
        const XiArticleEnPlace<TProfesseur> p(static_cast<TProfesseur*>(h), ressource);
        return p ? p->NombreDOccurences : 0;
    }
    if (genre == Salle) {
        const XiArticleEnPlace<TSalle> s(static_cast<TSalle*>(h), ressource);
        return s ? s->NombreDOccurences : 0;
    }
    // The other genres have no count of their own: an existing record counts once and an unknown
    // one not at all.
    return XiOctetsEnPlace(h, ressource) != nullptr ? 1 : 0;
}

// ---- Extended genres ----------------------------------------------------------------------------

TGenreRessourceEx GenreExDeGenreRessource(uint8_t genre)
{
    return genre <= Salle ? TGenreRessourceEx(genre) : TGenreRessourceEx::Professeur;
}

const cadre::Table* DescriptionDeGenreRessourceEx(uint8_t genre)
{
    switch (Masque(genre)) {
    case Eleve:
        return &TableEleve;
    case Responsable:
        return &TableResponsable;
    default:
        // Everything but students and guardians falls back on the short dispatch, so a change to
        // the five tables there is followed here.
        return DescriptionDeGenreRessource(genre);
    }
}

void* TableDeGenreRessourceEx(uint8_t genre) { return cadre::Handle(DescriptionDeGenreRessourceEx(genre)); }

uint32_t IdentRessourceEx(uint8_t genre, uint32_t ressource)
{
    return cadre::IdentDe(DescriptionDeGenreRessourceEx(genre), ressource);
}

uint32_t RessourceExDIdent(uint8_t genre, uint32_t ident)
{
    return cadre::NumeroDIdent(DescriptionDeGenreRessourceEx(genre), ident);
}

bool RessourceExExiste(uint8_t genre, uint32_t ressource)
{
    return cadre::Existe(DescriptionDeGenreRessourceEx(genre), ressource);
}

bool ExisteRessourceExDIdent(uint8_t genre, uint32_t ident) { return RessourceExDIdent(genre, ident) != 0; }

std::string LibelleGenreRessourceEx(uint8_t genre)
{
    return Masque(genre) <= Responsable ? TraduireCle(ClesGenres[Masque(genre)]) : std::string();
}

std::string NomRessourceExCourante(uint8_t genre, int32_t forme, int32_t option)
{
    const auto& c = CrochetsDesGenresRessources();
    switch (Masque(genre)) {
    case Professeur:
        return NomCompletProfesseurCourant(forme);
    case Groupe:
        return NomGroupeCourant();
    case Classe:
        return NomClasseCourante();
    case Partie:
        return NomPartieCourante(option);
    case Salle:
        return NomSalleCourante();
    case Eleve:
        // The only name taken from a hook; until it is filled, students have an empty name.
        return c.NomEleveCourant ? c.NomEleveCourant() : std::string();
    case Responsable:
        return NomCompletResponsableCourant();
    default:
        return std::string();
    }
}

std::string NomRessourceEx(uint8_t genre, uint32_t ressource, int32_t forme, int32_t option)
{
    void* h = TableDeGenreRessourceEx(genre);
    if (!h || ressource == 0)
        return std::string();
    // The name functions read the current record, so the table has to be moved to `ressource`. The
    // guard puts it back on leaving, once the returned string has been built.
    XiPositionGuard garde(h);
    return XiLireArticle(h, ressource) ? NomRessourceExCourante(genre, forme, option) : std::string();
}

// ---- Relations ----------------------------------------------------------------------------------

namespace {

bool EstCollective(uint8_t genre) { return genre >= Groupe && genre <= Partie; }

bool RelationSalles(uint32_t groupe, uint32_t salle)
{
    // The search moves the room relation table, and the wrapper keeps its current record. The pair
    // is directional: (5, 8) and (8, 5) are two different questions.
    return cadre::SansChangerCourant(TableRelationSalles, [&] { return ChercherRelationSalles(groupe, salle); });
}

} // namespace

namespace {

// The group components are known through the walks' hooks, filled by their table.
bool EstComposanteDe(uint32_t groupe, uint8_t genre, uint32_t ressource)
{
    const auto& estComposante = CrochetsDuParcoursRessources().EstComposante;
    return estComposante && estComposante(groupe, genre, ressource);
}

} // namespace

// Teachers go only with teachers and rooms only with rooms, while groups, classes and parts go
// with one another. So (1, 3) is compatible, (0, 4) is not, and a byte above 4 is incompatible
// even with itself.
bool GenresIncompatibles(uint8_t a, uint8_t b)
{
    if (a > Salle || b > Salle)
        return true;
    if (a == Professeur || b == Professeur || a == Salle || b == Salle)
        return a != b;
    return !(EstCollective(a) && EstCollective(b));
}

bool RessourcesLiees(uint8_t genreA, uint32_t a, uint8_t genreB, uint32_t b)
{
    if (GenresIncompatibles(genreA, genreB))
        return false;
    // The genres must match too, because numbers belong to their own table: class 12 and group 12
    // are unrelated records. Two different teachers or two different groups pass the tests below
    // and end at false.
    if (genreA == genreB && a == b)
        return true;
    if (genreA == Groupe && (genreB == Classe || genreB == Partie))
        return EstComposanteDe(a, genreB, b);
    if (genreB == Groupe && (genreA == Classe || genreA == Partie))
        return EstComposanteDe(b, genreA, a);
    if (genreA == Classe && genreB == Partie)
        return ClasseDePartie(b) == a;
    if (genreA == Partie && genreB == Classe)
        return ClasseDePartie(a) == b;
    if (genreA == Partie && genreB == Partie)
        return PartiesDeClasseLiees(a, b);
    // A room relation may be recorded in one direction only, so both are asked to keep the answer
    // symmetric.
    if (genreA == Salle && genreB == Salle)
        return RelationSalles(a, b) || RelationSalles(b, a);
    return false;
}

// Differs from RessourcesLiees in two places: a group is looked for on side a only, so neither a
// class nor a part contains a group, and a room relation counts only from a to b.
bool RessourceContientRessource(uint8_t genreA, uint32_t a, uint8_t genreB, uint32_t b)
{
    if (GenresIncompatibles(genreA, genreB))
        return false;
    if (genreA == genreB && a == b)
        return true;
    if (genreA == Groupe && (genreB == Classe || genreB == Partie))
        return EstComposanteDe(a, genreB, b);
    if (genreA == Classe && genreB == Partie)
        return ClasseDePartie(b) == a;
    if (genreA == Partie && genreB == Classe)
        return ClasseDePartie(a) == b;
    if (genreA == Partie && genreB == Partie)
        return PartiesDeClasseLiees(a, b);
    if (genreA == Salle && genreB == Salle)
        return RelationSalles(a, b);
    return false;
}

// ---- Walk callbacks -----------------------------------------------------------------------------

bool RessourceAOccurrencesMultiples(const TVisiteRessource& v)
{
    // The visit gives the genre, but the count is read from the current record of that table, so
    // the walk must have placed it on the visited resource.
    return (v.Genre == Professeur || v.Genre == Salle) && NombreDOccurencesRessourceCourante(v.Genre) > 1;
}

bool SalleAOccurrencesMultiples(const TVisiteRessource& v)
{
    // A room with a single occurrence still qualifies when the current room has a group of rooms.
    // The test is `!= 1`, so a count of 0 qualifies as well.
    return v.Genre == Salle && (NombreDOccurencesRessourceCourante(Salle) != 1 || GroupeDeSallesDeSalleCourante() != 0);
}

bool RessourceNonSansNom(const TVisiteRessource& v)
{
    // The genre comes from Donnees and not from the visit. With no Donnees it becomes 0xFF, fails
    // the range test and the answer is false. The "non désigné" teacher is not left out, as the
    // second argument is false.
    const uint8_t genre = v.Donnees ? *static_cast<const uint8_t*>(v.Donnees) : 0xFF;
    return genre <= Salle && !EstRessourceSansNomCourante(genre, false);
}

// ---- Resource tables ----------------------------------------------------------------------------

TTableRessources::TTableRessources(uint32_t pas) : FPas(std::max<uint32_t>(pas, 1)) {}

TTableRessources::~TTableRessources() { Vider(); }

// Gives the memory back as well as the count. The step is kept, so the table can be filled again.
void TTableRessources::Vider()
{
    FNombre = FCapacite = 0;
    FRessources.reset();
    FGenres.reset();
}

void TTableRessources::Ajouter(uint32_t ressource, uint8_t genre)
{
    if (FNombre == FCapacite) {
        // The step is at least 1, so growing always makes room. With a step of 4, the fifth
        // addition moves the capacity from 4 to 8. Both new arrays exist before either old one is
        // replaced, so a failed allocation leaves the table as it was.
        const uint32_t capacite = FCapacite + FPas;
        auto ressources = std::make_unique<uint32_t[]>(capacite);
        auto genres = std::make_unique<uint8_t[]>(capacite);
        // Before the first growth both old arrays are null and there is nothing to copy.
        if (FNombre != 0) {
            std::memcpy(ressources.get(), FRessources.get(), FNombre * sizeof(uint32_t));
            std::memcpy(genres.get(), FGenres.get(), FNombre);
        }
        FRessources = std::move(ressources);
        FGenres = std::move(genres);
        FCapacite = capacite;
    }
    FRessources[FNombre] = ressource;
    FGenres[FNombre] = genre;
    ++FNombre;
}

void TTableRessources::AjouterTable(const TTableRessources& autre)
{
    // The count is taken before the loop, so a table added to itself is doubled once instead of
    // growing without end.
    const uint32_t nombre = autre.FNombre;
    for (uint32_t i = 0; i < nombre; ++i)
        Ajouter(autre.FRessources[i], autre.FGenres[i]);
}

TTableauxRessourcesEx::TTableauxRessourcesEx()
{
    for (auto& t : FTableaux)
        t = std::make_unique<TArrayOfCardinal>(32, true, false);
}

// Defined here because the header only declares TArrayOfCardinal, and destroying the unique_ptr
// needs the complete type.
TTableauxRessourcesEx::~TTableauxRessourcesEx() = default;

TArrayOfCardinal& TTableauxRessourcesEx::TableauRessourcesEx(uint8_t genre) { return *FTableaux[Masque(genre)]; }

void InscrireGenresRessources()
{
    VOK_UNITE_INSCRITE();
    // The walks of resources reach the tables of groups, classes and parts.
    CrochetsDuParcoursRessources().Table = TableDeGenreRessource;
}
