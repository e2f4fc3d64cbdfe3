/*
 * Keeps the availability records of teachers, classes, rooms and courses: each holds a kind, a
 * range of places in the week and a set of weeks. Walks go through ParcourirDisponibilites, which
 * snapshots record numbers, re-reads each record into the table's shared buffer and calls a
 * routine with it current. Painting goes through AffecterDisponibilite and RetirerDisponibilite,
 * which cut and join records recursively so that those of one kind on one article do not overlap.
 * Queries at a place read the index directly, for the carrier of the resource. Walks and queries
 * restore the buffer's position; painting leaves it moved.
 */
#include "model/records/Disponibilites.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <unordered_map>

using namespace cadre;

namespace {

constexpr uint16_t MGenreArticle = offsetof(TDisponibilite, GenreArticle),
                   MArticle = offsetof(TDisponibilite, NumeroArticle),
                   MDebut = offsetof(TDisponibilite, PlaceDebut), MFin = offsetof(TDisponibilite, PlaceFin),
                   MGenreDisponibilite = offsetof(TDisponibilite, GenreDisponibilite),
                   MDomaine = offsetof(TDisponibilite, DomaineDisponibilite);
// ChampsDisponibilite maps the members by offset and splits the 7 bytes of the week set into
// pieces of 4, 2 and 1. A change to the record has to be carried into that table as well.
static_assert(sizeof(TDisponibilite) == 29);

// Article kind first, then article, then availability kind: the rows of one article lie together
// and run by kind. PourChaqueDansCle depends on this to stop at the first row outside its range,
// and IndicateurDisponibiliteALaPlace to find the strongest kind last.
constexpr PartieCle CleArticle[] = {
    {MGenreArticle, 1, ComparerOctet}, {MArticle, 4, ComparerCardinaux}, {MGenreDisponibilite, 1, ComparerOctet}};
constexpr Index IndexDisponibilite[] = {{false, CleArticle}};
constexpr int32_t IndexArticle = 3;

// The article is stored as its Ident; the read resolves it through the table of its kind.
constexpr Champ ChampsDisponibilite[] = {
    {0, 4, MembreIdent, 4},
    {4, 1, MGenreArticle, 1},
    {8, 4, MArticle, 4},
    {12, 4, MDebut, 4},
    {16, 4, MFin, 4},
    {20, 1, MGenreDisponibilite, 1},
    {21, 4, MDomaine, 4},
    {25, 2, uint16_t(MDomaine + 4), 2},
    {27, 1, uint16_t(MDomaine + 6), 1},
};
constexpr Disposition DispositionsDisponibilite[] = {{TailleFichierDisponibilite, ChampsDisponibilite}};

} // namespace

// A null answer is how callers recognise a bad article kind, so a new kind has to be added here
// before its records can be read, created or checked.
const Table* TableDuGenreArticle(uint8_t genreArticle)
{
    switch (genreArticle) {
    case GA_Professeur:
        return &TableProfesseur;
    case GA_Classe:
        return &TableClasse;
    case GA_Salle:
        return &TableSalle;
    case GA_Cours:
        return &TableDesCours();
    default:
        return nullptr;
    }
}

namespace {

// Turns the stored Ident into the record number used in memory. Answers false for an unknown
// article kind or an Ident that resolves to no record, so the article's own table has to be filled
// before this one is read.
bool ApresLectureDisponibilites(void* article, const Disposition&)
{
    auto& d = *static_cast<TDisponibilite*>(article);
    const Table* t = TableDuGenreArticle(d.GenreArticle);
    if (!t)
        return false;
    d.NumeroArticle = NumeroDIdent(*t, d.NumeroArticle);
    return d.NumeroArticle != 0;
}

// The reverse of ApresLectureDisponibilites: the record number in memory is written as an Ident at
// byte 8, the place ChampsDisponibilite gives the article. An unknown article kind writes 0.
void ApresEcritureDisponibilites(const void* article, uint8_t* fichier)
{
    const auto& d = *static_cast<const TDisponibilite*>(article);
    const Table* t = TableDuGenreArticle(d.GenreArticle);
    const uint32_t ident = t ? IdentDe(*t, d.NumeroArticle) : 0;
    octets::PutU32(fichier + 8, ident);
}

// The buffer is shared by the whole table: reading another record, searching or creating
// overwrites it. Code that needs a value after such a call copies it first.
TDisponibilite* HDisponibilites() { return Article<TDisponibilite>(TableDisponibilite); }

// The records the walks and the queries read (LecturesDisponibilites).
uint64_t LecturesFaites = 0;

// Snapshots of record numbers, reused from one walk to the next: a warm walk allocates nothing, and a
// routine may start a walk of its own.
class Instantane {
public:
    Instantane()
    {
        // The pool grows only when walks nest deeper than before. A walk started inside another
        // takes entry 1 while the outer one still uses entry 0.
        if (Pool().size() <= Profondeur())
            Pool().emplace_back();
        FNumeros = &Pool()[Profondeur()++];
        // Clearing keeps the vector's capacity, which is what spares a warm walk its allocation.
        FNumeros->clear();
    }
    // Entries are given back in the reverse order of taking, so an Instantane has to live as a
    // local variable. One that outlived a later one would share its vector with the next walk.
    ~Instantane() { --Profondeur(); }
    Instantane(const Instantane&) = delete;
    Instantane& operator=(const Instantane&) = delete;
    std::vector<uint32_t>& operator*() { return *FNumeros; }
    std::vector<uint32_t>* operator->() { return FNumeros; }

private:
    // A deque and not a vector: adding an entry at its end leaves the existing ones where they
    // are, so the FNumeros pointers of the outer walks stay valid when an inner walk makes the
    // pool grow.
    static std::deque<std::vector<uint32_t>>& Pool()
    {
        thread_local std::deque<std::vector<uint32_t>> pool;
        return pool;
    }
    static size_t& Profondeur()
    {
        thread_local size_t profondeur = 0;
        return profondeur;
    }
    std::vector<uint32_t>* FNumeros;
};

// Positions on the first record of the key (kinds from `genreMin`) and runs `f` on each record of the
// article with a kind up to `genreMax`, the record current, until `f` answers true. The caller keeps
// the table's position.
template <class F>
bool PourChaqueDansCle(TDisponibilite* h, uint8_t genreArticle, uint32_t article, uint8_t genreMin, uint8_t genreMax,
                       F&& f)
{
    *h = TDisponibilite{};
    h->GenreArticle = genreArticle;
    h->NumeroArticle = article;
    h->GenreDisponibilite = genreMin;
    // The search can land on a higher kind or on another article, so the loop tests the key of
    // every record it stands on, the first one included.
    XiChercher(h, IndexArticle);
    if (XiResultat == 0)
        return false;
    for (bool ok = XiNumeroCourant(h) != 0; ok; ok = XiSuivant(h, IndexArticle)) {
        // The record that ends the walk by falling outside the key counts as read too.
        ++LecturesFaites;
        if (h->GenreArticle != genreArticle || h->NumeroArticle != article || h->GenreDisponibilite > genreMax)
            return false;
        if (f())
            return true;
    }
    return false;
}

// Only collects numbers: the routine answers false to see the whole key, and the guard puts the
// table back where it stood.
void Cliche(Instantane& cliche, TDisponibilite* h, uint8_t genreArticle, uint32_t article, uint8_t genreMin,
            uint8_t genreMax)
{
    XiPositionGuard garde(h);
    PourChaqueDansCle(h, genreArticle, article, genreMin, genreMax, [&] {
        cliche->push_back(XiNumeroCourant(h));
        return false;
    });
}

// An empty set meets nothing, so a walk given no weeks and `tous` false passes over every record.
bool RencontreDisponibilites(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// The snapshots of the walks, kept per key under the stamp of the index they walk: the evaluation of a
// course walks the rows of each of its resources, again and again while the rows stay as they are.
struct TClicheGarde {
    // 0 means not filled yet. ClicheGarde never reuses a snapshot under stamp 0, so a new entry is
    // always walked once.
    uint64_t Estampille = 0;
    std::vector<uint32_t> Numeros;
};

void ClicheGarde(Instantane& cliche, TDisponibilite* h, uint8_t genreArticle, uint32_t article, uint8_t genreMin,
                 uint8_t genreMax)
{
    static std::unordered_map<uint64_t, TClicheGarde> gardes;
    const uint64_t estampille = XiEstampilleIndex(h, IndexArticle);
    // Each part has its own bits, so two keys cannot collide: article kind 2, kinds 0 to 0xFF and
    // article 5 give 0x000200FF00000005.
    const uint64_t cle = uint64_t(genreArticle) << 48 | uint64_t(genreMin) << 40 | uint64_t(genreMax) << 32 | article;
    TClicheGarde& g = gardes[cle];
    // Any change of the index stamp makes the kept numbers stale. A stamp of 0 can vouch for
    // nothing, so the index is then walked at each call.
    if (g.Estampille != estampille || estampille == 0) {
        Cliche(cliche, h, genreArticle, article, genreMin, genreMax);
        g.Numeros.assign(cliche->begin(), cliche->end());
        g.Estampille = estampille;
        return;
    }
    // The numbers are copied out, not lent: the caller's routine may edit records or start a walk
    // that refills this same entry while the caller is still iterating.
    cliche->assign(g.Numeros.begin(), g.Numeros.end());
}

// The walk of the family: snapshot first, the position kept, each record re-read before its routine.
template <class F>
int32_t ParcourirDisponibilites(uint8_t genreArticle, uint32_t article, uint8_t genreMin, uint8_t genreMax,
                  const TypeDomaineHebdomadaire& semaines, bool tous, F&& f)
{
    TDisponibilite* h = HDisponibilites();
    if (!h)
        return 0;
    Instantane cliche;
    // The snapshot leaves the table where it stands: a walk that meets no row reads nothing and has nothing
    // to put back (most resources have no rows, and the evaluation walks each of them).
    ClicheGarde(cliche, h, genreArticle, article, genreMin, genreMax);
    if (cliche->empty())
        return 0;
    XiPositionGuard garde(h);
    // Iterating over numbers and not over the index lets the routine delete, change or add records
    // without disturbing the walk. Records added meanwhile are not visited.
    for (uint32_t n : *cliche) {
        ++LecturesFaites;
        // A record deleted since the snapshot, for instance by the routine itself, can no longer
        // be read and is passed over.
        if (!XiLireArticle(h, n))
            continue;
        // With `tous` the weeks are not looked at, which is why the deletions and copies below can
        // pass an empty set.
        if (!tous && !RencontreDisponibilites(h->DomaineDisponibilite, semaines))
            continue;
        // A non-zero answer ends the walk and becomes its result; 0 means go on, and is also the
        // result when no routine stopped it.
        if (const int32_t r = f())
            return r;
    }
    return 0;
}

// A negative setting counts as 0; converted directly to unsigned it would become a huge number of
// places.
uint32_t PlacesParJourDisponibilites() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 0)); }
uint32_t PlacesSemaine() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

// The parts of two overlapping ranges [S, E] (new) and [D, F] (existing).
struct Decoupage {
    // `gauche` and `droite` tell whether something sticks out on that side, and the Nouvelle flags
    // whose it is: true for the new range, false for the existing one. At most one of the two
    // ranges can stick out on each side.
    bool gauche = false, gaucheNouvelle = false;
    uint32_t gaucheDebut = 0, gaucheFin = 0;
    uint32_t milieuDebut = 0, milieuFin = 0;
    bool droite = false, droiteNouvelle = false;
    uint32_t droiteDebut = 0, droiteFin = 0;
};

// Both ranges include their ends and have to overlap, otherwise the middle comes out reversed. New
// 10 to 20 over existing 5 to 15 gives left 5 to 9 (existing), middle 10 to 15 and right 16 to 20
// (new).
Decoupage DecouperPlages(uint32_t s, uint32_t e, uint32_t d, uint32_t f)
{
    Decoupage r;
    // d - 1 cannot wrap, since s < d means d is at least 1; the same holds for s - 1 in the other
    // branch.
    if (s < d)
        r = {true, true, s, d - 1};
    else if (s > d)
        r = {true, false, d, s - 1};
    r.milieuDebut = std::max(s, d);
    r.milieuFin = std::min(e, f);
    if (f < e) {
        r.droite = true;
        r.droiteNouvelle = true;
        r.droiteDebut = f + 1;
        r.droiteFin = e;
    } else if (e < f) {
        r.droite = true;
        r.droiteDebut = e + 1;
        r.droiteFin = f;
    }
    return r;
}

// Ends are included: 0 to 4 meets 4 to 8 but not 5 to 8. Ranges that merely touch are handled
// apart in AffecterDisponibilite.
bool SeChevauchent(uint32_t s, uint32_t e, uint32_t d, uint32_t f) { return s <= f && d <= e; }

uint32_t ClasseDUnePartie(uint32_t partie) { return ClasseDePartie(partie); }

bool EstCoursFilsDisponibilites(uint32_t cours) { return CrochetsDesCoursRessources().ParenteCoursDe(cours) == ParenteCours::Fils; }

// The article link has no fixed target table: the one it points into depends on the article kind
// of each record.
const Table* TableDeLArticle(const void* article)
{
    return TableDuGenreArticle(static_cast<const TDisponibilite*>(article)->GenreArticle);
}

constexpr Lien LiensDisponibilite[] = {
    {.nom = "NumeroArticle", .membre = MArticle, .optionnelle = false, .cibleDe = TableDeLArticle}};

} // namespace

const Table TableDisponibilite{
    .nom = "DISPONIBILITE",
    .module = 0x05,
    .tailleArticle = sizeof(TDisponibilite),
    .index = IndexDisponibilite,
    .dispositions = DispositionsDisponibilite,
    .libelle = "Disponibilite",
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la disponibilite ",
    .liens = LiensDisponibilite,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureDisponibilites,
    .apresEcriture = ApresEcritureDisponibilites,
    .etat = EtatDe<TDisponibilite>,
    .verifier = VerifierTableDisponibilites,
};

// ---- Kinds and carriers ---------------------------------------------------------------------------

uint8_t GenreArticleDeGenreRessource(uint8_t genre)
{
    // Bit 7 of the resource kind is dropped before the comparison. All but classes and rooms fall
    // to the teacher, class parts included, so code that may meet a part goes through
    // GenreArticlePorteur instead.
    switch (genre & 0x7F) {
    case GenreRessource::Classe:
        return GA_Classe;
    case GenreRessource::Salle:
        return GA_Salle;
    default:
        return GA_Professeur;
    }
}

uint8_t GenreRessourceDeGenreArticle(uint8_t genreArticle)
{
    // Courses have no case of their own and come out as teachers, so this mapping cannot be used
    // to tell a course's record from a teacher's.
    switch (genreArticle) {
    case GA_Classe:
        return GenreRessource::Classe;
    case GA_Salle:
        return GenreRessource::Salle;
    default:
        return GenreRessource::Professeur;
    }
}

uint32_t ArticleCourantDeGenre(uint8_t genreArticle)
{
    const Table* t = TableDuGenreArticle(genreArticle);
    void* h = t ? Handle(*t) : nullptr;
    // 0 when the kind is unknown, when its table has no handle, or when no record is current; the
    // walks then look for article 0.
    return h ? XiNumeroCourant(h) : 0;
}

bool ArticleDisponibiliteExiste(uint8_t genreArticle, uint32_t article)
{
    const Table* t = TableDuGenreArticle(genreArticle);
    return t && Existe(*t, article);
}

uint32_t RessourcePorteuseDeDisponibilites(uint8_t genre, uint32_t ressource)
{
    switch (genre & 0x7F) {
    case GenreRessource::Partie:
        // A class part has no records of its own and shares those of its class.
        return ClasseDUnePartie(ressource);
    case GenreRessource::Salle:
        // A room in a group answers with the records of the group's root room; a root of 0 means
        // the room stands for itself.
        if (const uint32_t racine = GroupeDeSallesRacine(ressource))
            return racine;
        return ressource;
    default:
        return ressource;
    }
}

namespace {
const Table* TableDuGenre(uint8_t genre)
{
    switch (genre & 0x7F) {
    case GenreRessource::Professeur:
        return &TableProfesseur;
    case GenreRessource::Classe:
        return &TableClasse;
    case GenreRessource::Partie:
        return &TablePartieDeClasse;
    case GenreRessource::Salle:
        return &TableSalle;
    default:
        // Groups have no table here, so CourantDuGenre answers 0 for them and
        // PourChaqueRessourceDuGenre does nothing.
        return nullptr;
    }
}

uint32_t CourantDuGenre(uint8_t genre)
{
    const Table* t = TableDuGenre(genre);
    void* h = t ? Handle(*t) : nullptr;
    return h ? XiNumeroCourant(h) : 0;
}

// The article kind of the carrier of a resource's availabilities: a class part's class is a class.
uint8_t GenreArticlePorteur(uint8_t genre)
{
    // The part is treated before the general mapping, which would make it a teacher. The result
    // goes together with RessourcePorteuseDeDisponibilites, which gives the number of that class.
    return (genre & 0x7F) == GenreRessource::Partie ? GA_Classe : GenreArticleDeGenreRessource(genre);
}
} // namespace

uint32_t RessourcePorteuseDeDisponibilitesCourante(uint8_t genre)
{
    return RessourcePorteuseDeDisponibilites(genre, CourantDuGenre(genre));
}

// ---- Edits ------------------------------------------------------------------------------------------

TDisponibilite* DisponibiliteCourante() { return HDisponibilites(); }

bool AjouterDisponibiliteCourante() { return AjouterCourant(TableDisponibilite); }

// The end comes before the start in the parameters, as in the painting functions; both are plain
// numbers, so a swap compiles unnoticed. Only the article is checked: the record is stored as
// given, with no joining to its neighbours, which is the work of AffecterDisponibilite.
bool CreerDisponibilite(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite,
                        const TypeDomaineHebdomadaire& semaines, uint32_t placeFin, uint32_t placeDebut)
{
    if (!ArticleDisponibiliteExiste(genreArticle, article))
        return false;
    return Creer(TableDisponibilite, [&](void* a) {
        auto& d = *static_cast<TDisponibilite*>(a);
        d.GenreArticle = genreArticle;
        d.NumeroArticle = article;
        d.GenreDisponibilite = genreDisponibilite;
        d.DomaineDisponibilite = semaines;
        d.PlaceDebut = placeDebut;
        d.PlaceFin = placeFin;
    });
}

// Here the start comes first, unlike in CreerDisponibilite. The places are written as given,
// without a test of their order or of overlap with other records.
bool ModifierPlacesDisponibiliteCourante(uint32_t placeDebut, uint32_t placeFin)
{
    return ModifierCourant(TableDisponibilite, 2, [&](void* a) {
        static_cast<TDisponibilite*>(a)->PlaceDebut = placeDebut;
        static_cast<TDisponibilite*>(a)->PlaceFin = placeFin;
    });
}

bool ModifierDomaineDisponibiliteCourante(const TypeDomaineHebdomadaire& semaines)
{
    return ModifierCourant(TableDisponibilite, 4,
                           [&](void* a) { static_cast<TDisponibilite*>(a)->DomaineDisponibilite = semaines; });
}

// Moves the current record to another article of the same kind. The new article is looked up in
// the table of the record's own article kind and refused when it is 0 or absent.
bool ModifierArticleDisponibiliteCourante(uint32_t article)
{
    TDisponibilite* h = HDisponibilites();
    if (!h || article == 0 || !ArticleDisponibiliteExiste(h->GenreArticle, article))
        return false;
    return ModifierCourant(TableDisponibilite, 6,
                           [&](void* a) { static_cast<TDisponibilite*>(a)->NumeroArticle = article; });
}

bool SupprimerDisponibiliteCourante() { return SupprimerCourant(TableDisponibilite, true); }

bool SupprimerDisponibilitesDuTableau(TListeCardinaux& liste)
{
    // An empty list is a success and opens no data change; otherwise all the deletions run inside
    // a single one.
    if (liste.Nombre == 0)
        return true;
    return RunDataChange(Code(TableDisponibilite, 3, 1), [&] {
        return PourChaqueDuTableau(TableDisponibilite, liste, [] { return SupprimerDisponibiliteCourante(); });
    });
}

bool SupprimerDisponibilitesDeGenre(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite)
{
    bool ok = true;
    ParcourirDisponibilites(genreArticle, article, genreDisponibilite, genreDisponibilite, {}, true, [&] {
        // The deletion stands on the left of && so that it runs even after an earlier failure; the
        // result is false when any one failed.
        ok = SupprimerDisponibiliteCourante() && ok;
        return 0;
    });
    return ok;
}

bool SupprimerDisponibilitesArticle(uint8_t genreArticle, uint32_t article)
{
    bool ok = true;
    // 0 to 0xFF spans every value the kind byte can hold, so records with an invalid kind are
    // removed too.
    ParcourirDisponibilites(genreArticle, article, 0, 0xFF, {}, true, [&] {
        ok = SupprimerDisponibiliteCourante() && ok;
        return 0;
    });
    return ok;
}

// Copies the article's whole records at the start, so that Annuler can restore them. A batch that
// is not confirmed with Valider is undone by the destructor.
TLotDisponibilites::TLotDisponibilites(uint8_t genreArticle, uint32_t article)
    : FGenreArticle(genreArticle), FArticle(article)
{
    ParcourirDisponibilites(genreArticle, article, 0, 0xFF, {}, true, [this] {
        FAvant.push_back(*HDisponibilites());
        return 0;
    });
}

TLotDisponibilites::~TLotDisponibilites()
{
    if (FOuvert)
        Annuler();
}

void TLotDisponibilites::Valider() { FOuvert = false; }

bool TLotDisponibilites::Annuler()
{
    if (!FOuvert)
        return true;
    // Closed before the work starts, so the destructor does not undo a second time, even when this
    // attempt fails.
    FOuvert = false;
    TDisponibilite* h = HDisponibilites();
    if (!h)
        return false;
    // The records made during the batch go first; those still present would otherwise stand beside
    // the restored copies.
    bool ok = SupprimerDisponibilitesArticle(FGenreArticle, FArticle);
    XiPositionGuard garde(h);
    for (const TDisponibilite& d : FAvant) {
        // The record comes back under its own Ident: nothing that names it sees a change.
        std::memcpy(static_cast<void*>(h), &d, sizeof d);
        ok = XiAjouter(h) && ok;
    }
    return ok;
}

namespace {
// The records of a genre's table that carry availabilities of their own: neither the placeholder nor
// the teacher "non désigné".
template <class F>
void PourChaqueRessourceDuGenre(uint8_t genre, F&& f)
{
    const Table* t = TableDuGenre(genre);
    // Class parts have a table but no availabilities of their own, so they are left out.
    if (!t || (genre & 0x7F) == GenreRessource::Partie)
        return;
    const uint32_t sansNom = SansLibelle(*t);
    // 0 for the other kinds, which excludes nothing more, since the numbers met in the index are
    // those of real records.
    const uint32_t nonDesigne = (genre & 0x7F) == GenreRessource::Professeur ? ProfesseurNonDesigne() : 0;
    for (uint32_t n : NumerosDansIndex(*t, 0))
        if (n != sansNom && n != nonDesigne)
            f(n);
}

uint32_t SansNomDuGenre(uint8_t genre)
{
    switch (genre & 0x7F) {
    case GenreRessource::Professeur:
        return ProfesseurSansNom();
    case GenreRessource::Classe:
        return ClasseSansNom();
    case GenreRessource::Salle:
        return SalleSansNom();
    default:
        return 0;
    }
}
} // namespace

void SupprimerDisponibilitesGenreRessource(uint8_t genre)
{
    const uint8_t ga = GenreArticleDeGenreRessource(genre);
    // The placeholder is not among the resources visited, so its records, which serve as defaults,
    // survive. ReinitialiserDisponibilitesGenre copies them back afterwards.
    PourChaqueRessourceDuGenre(genre, [&](uint32_t n) { SupprimerDisponibilitesArticle(ga, n); });
}

// ---- Painting in normal form ----------------------------------------------------------------------

bool RetirerDisponibilite(uint8_t ga, uint32_t r, uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t e, uint32_t s)
{
    // Takes the weeks `w` off the places s to e in the records of kind `k`. With a record on 0 to
    // 9 for weeks 1 and 2, removing week 1 on 3 to 5 leaves week 2 there and both weeks on 0 to 2
    // and 6 to 9.
    TDisponibilite* h = HDisponibilites();
    if (!h)
        return false;
    Instantane cliche;
    Cliche(cliche, h, ga, r, k, k);
    for (uint32_t n : *cliche) {
        // Only the first overlapping record is cut here. On the shared places this is enough
        // because records of one kind do not overlap in the form AffecterDisponibilite paints; the
        // rest of the range is left to the calls below.
        if (!XiLireArticle(h, n) || !SeChevauchent(s, e, h->PlaceDebut, h->PlaceFin))
            continue;
        // The weeks and the split are copied before any edit, since the creations and the
        // recursive calls reuse the buffer.
        const TypeDomaineHebdomadaire v = h->DomaineDisponibilite;
        const Decoupage p = DecouperPlages(s, e, h->PlaceDebut, h->PlaceFin);
        bool ok = true;
        const TypeDomaineHebdomadaire reste = v - w;
        // The record in hand becomes the middle part, or goes when no week is left. This has to
        // come before the side parts, because it acts on the current record, which the creations
        // replace.
        if (!reste.EstVide())
            ok = ModifierCourant(TableDisponibilite, 2, [&](void* a) {
                auto& d = *static_cast<TDisponibilite*>(a);
                d.PlaceDebut = p.milieuDebut;
                d.PlaceFin = p.milieuFin;
                d.DomaineDisponibilite = reste;
            });
        else
            ok = SupprimerDisponibiliteCourante();
        // A left part of the existing record is recreated with its full weeks. A left part of the
        // range to remove may still cover other records, so the removal runs again on it. The
        // right side works the same way.
        if (p.gauche)
            ok = (p.gaucheNouvelle ? RetirerDisponibilite(ga, r, k, w, p.gaucheFin, p.gaucheDebut)
                                   : CreerDisponibilite(ga, r, k, v, p.gaucheFin, p.gaucheDebut)) &&
                 ok;
        if (p.droite)
            ok = (p.droiteNouvelle ? RetirerDisponibilite(ga, r, k, w, p.droiteFin, p.droiteDebut)
                                   : CreerDisponibilite(ga, r, k, v, p.droiteFin, p.droiteDebut)) &&
                 ok;
        return ok;
    }
    // No record of the kind overlaps the range: there is nothing to remove, which counts as
    // success.
    return true;
}

bool AffecterDisponibilite(uint8_t ga, uint32_t r, uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t e, uint32_t s)
{
    TDisponibilite* h = HDisponibilites();
    // Painting no weeks or a reversed range is a success that changes nothing; only a missing
    // table answers false.
    if (!h || w.EstVide() || e < s)
        return h != nullptr;
    // What the new kind overrides goes first.
    if (k == GD_IndisponibiliteSouple || k == GD_IndisponibiliteDure)
        RetirerDisponibilite(ga, r, GD_Voeu, w, e, s);
    // From weakest to strongest: wish, soft unavailability, hard unavailability. A hard one clears
    // both others on its places and weeks, a soft one only the wishes.
    if (k == GD_IndisponibiliteDure)
        RetirerDisponibilite(ga, r, GD_IndisponibiliteSouple, w, e, s);
    // The two replacement priorities exclude each other, so the last one painted wins. They
    // neither clear the three other kinds nor are cleared by them.
    if (k == GD_RemplacementPriorite1)
        RetirerDisponibilite(ga, r, GD_RemplacementPriorite2, w, e, s);
    if (k == GD_RemplacementPriorite2)
        RetirerDisponibilite(ga, r, GD_RemplacementPriorite1, w, e, s);

    // A lower kind stays off the places and weeks that a higher one holds: the first higher record met
    // splits the painting, whose parts are painted again on their own.
    if (k == GD_Voeu || k == GD_IndisponibiliteSouple) {
        Instantane cliche;
        // The kinds follow one another, so k + 1 up to the hard one covers exactly those stronger
        // than `k`: soft and hard for a wish, hard alone for a soft one.
        Cliche(cliche, h, ga, r, uint8_t(k + 1), GD_IndisponibiliteDure);
        for (uint32_t n : *cliche) {
            if (!XiLireArticle(h, n))
                continue;
            const uint32_t d = h->PlaceDebut, f = h->PlaceFin;
            const TypeDomaineHebdomadaire v = h->DomaineDisponibilite;
            if (!SeChevauchent(s, e, d, f) || !RencontreDisponibilites(v, w))
                continue;
            bool ok = true;
            // Both sides keep all the weeks. d - 1 and f + 1 cannot wrap, since they are computed
            // only when s < d and f < e.
            if (s < d)
                ok = AffecterDisponibilite(ga, r, k, w, d - 1, s) && ok;
            if (f < e)
                ok = AffecterDisponibilite(ga, r, k, w, e, f + 1) && ok;
            // The weeks the stronger record leaves free are painted over the whole range. A wish
            // on 0 to 9 for weeks 1 and 2 against a hard record on 4 to 5 in week 1 paints 0 to 3
            // and 6 to 9 with both weeks, then 0 to 9 with week 2. Each call has fewer places or
            // fewer weeks, so the recursion ends.
            const TypeDomaineHebdomadaire autres = w - v;
            if (!autres.EstVide())
                ok = AffecterDisponibilite(ga, r, k, autres, e, s) && ok;
            return ok;
        }
    }

    // Union with the records of the same kind: the first one met that overlaps or touches with the
    // same weeks is taken out and the union painted again.
    Instantane cliche;
    Cliche(cliche, h, ga, r, k, k);
    for (uint32_t n : *cliche) {
        if (!XiLireArticle(h, n))
            continue;
        // Copied out of the buffer before the deletion and the recursive calls, which overwrite
        // it.
        const uint32_t d = h->PlaceDebut, f = h->PlaceFin;
        const TypeDomaineHebdomadaire v = h->DomaineDisponibilite;
        if (SeChevauchent(s, e, d, f)) {
            // Different weeks: shared places get the weeks of both, and each side keeps those of
            // its owner. An existing 0 to 9 in week 1 with a new 5 to 14 in week 2 becomes 0 to 4
            // in week 1, 5 to 9 in weeks 1 and 2, and 10 to 14 in week 2.
            if (v != w) {
                const Decoupage p = DecouperPlages(s, e, d, f);
                bool ok = SupprimerDisponibiliteCourante();
                ok = AffecterDisponibilite(ga, r, k, v | w, p.milieuFin, p.milieuDebut) && ok;
                if (p.gauche)
                    ok = AffecterDisponibilite(ga, r, k, p.gaucheNouvelle ? w : v, p.gaucheFin, p.gaucheDebut) && ok;
                if (p.droite)
                    ok = AffecterDisponibilite(ga, r, k, p.droiteNouvelle ? w : v, p.droiteFin, p.droiteDebut) && ok;
                return ok;
            }
            const uint32_t ns = std::min(s, d), ne = std::max(e, f);
            // The existing record already covers the new range with the same weeks, so nothing is
            // written.
            if (ns == d && ne == f)
                return true;
            // The old record has to go before the wider range is painted, or the recursive call
            // would meet it again. That call may in turn join further neighbours.
            const bool ok = SupprimerDisponibiliteCourante();
            return AffecterDisponibilite(ga, r, k, w, ne, ns) && ok;
        }
        // Touching ranges join only when the weeks are equal: 5 to 9 and 10 to 14 become 5 to 14.
        // The UINT32_MAX tests keep e + 1 and f + 1 from wrapping to 0 and matching a range that
        // starts there.
        if (v == w && ((e != UINT32_MAX && e + 1 == d) || (f != UINT32_MAX && s == f + 1))) {
            const uint32_t ns = s == f + 1 ? d : s, ne = s == f + 1 ? e : f;
            const bool ok = SupprimerDisponibiliteCourante();
            return AffecterDisponibilite(ga, r, k, w, ne, ns) && ok;
        }
    }
    // Reached only when no record of the kind overlaps the range or can be joined to it, so a
    // plain creation keeps the records apart.
    return CreerDisponibilite(ga, r, k, w, e, s);
}

namespace {
// The ranges of a rectangle of days and places in the day: one when it holds one day or whole days.
template <class F>
bool PourChaquePlageDuRectangle(uint32_t premierJour, uint32_t dernierePlaceJour, uint32_t premierePlaceJour,
                                uint32_t dernierJour, F&& f)
{
    const uint32_t ppj = PlacesParJourDisponibilites();
    // An empty rectangle calls the routine for nothing and counts as success.
    if (premierJour > dernierJour || premierePlaceJour > dernierePlaceJour)
        return true;
    // Places number the week through, day after day, so whole days form one unbroken range: with
    // 10 places a day, days 1 to 2 give 10 to 29.
    if (premierJour == dernierJour || (premierePlaceJour == 0 && ppj > 0 && dernierePlaceJour == ppj - 1))
        return f(premierJour * ppj + premierePlaceJour, dernierJour * ppj + dernierePlaceJour);
    bool ok = true;
    // A part of the day makes one range per day: with 10 places a day, places 2 to 4 of days 1 to
    // 3 give 12 to 14, 22 to 24 and 32 to 34. A failed day does not stop the others.
    for (uint32_t jour = premierJour; jour <= dernierJour; ++jour)
        ok = f(jour * ppj + premierePlaceJour, jour * ppj + dernierePlaceJour) && ok;
    return ok;
}

TCours* CoursH() { return Article<TCours>(TableDesCours()); }
} // namespace

int32_t AffecterDisponibiliteCoursCourant(uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t premierJour,
                                          uint32_t dernierePlaceJour, uint32_t premierePlaceJour, uint32_t dernierJour)
{
    TCours* c = CoursH();
    if (!c || XiNumeroCourant(c) == 0)
        return 2;
    // A son course holds no availabilities of its own, and the table check deletes any it finds.
    // Painting on one does nothing and answers 0, the code for success.
    if (c->Parente == ParenteCours::Fils)
        return 0;
    const uint32_t cours = XiNumeroCourant(c);
    const bool ok = PourChaquePlageDuRectangle(premierJour, dernierePlaceJour, premierePlaceJour, dernierJour,
                                               [&](uint32_t debut, uint32_t fin) {
                                                   // The routine receives start then end, while the
                                                   // painting takes end then start, so the two are
                                                   // exchanged here.
                                                   return AffecterDisponibilite(GA_Cours, cours, k, w, fin, debut);
                                               });
    return ok ? 0 : 2;
}

int32_t RetirerDisponibiliteCoursCourant(uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t premierJour,
                                         uint32_t dernierePlaceJour, uint32_t premierePlaceJour, uint32_t dernierJour)
{
    TCours* c = CoursH();
    if (!c || XiNumeroCourant(c) == 0)
        return 2;
    // Unlike the painting, a removal asked on a son course acts on its father, whose records all
    // its sons share.
    const uint32_t cours = c->Parente == ParenteCours::Fils ? c->CoursPere : XiNumeroCourant(c);
    const bool ok = PourChaquePlageDuRectangle(premierJour, dernierePlaceJour, premierePlaceJour, dernierJour,
                                               [&](uint32_t debut, uint32_t fin) {
                                                   return RetirerDisponibilite(GA_Cours, cours, k, w, fin, debut);
                                               });
    return ok ? 0 : 2;
}

namespace {
template <class F>
void SurListeDeCours(const TListeCardinaux& liste, uint32_t& compteur, F&& f)
{
    compteur = 0;
    TCours* c = CoursH();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // Each course is made current, because `f` works on the current course. Courses that cannot be
    // read are not counted; those answering 0 are, so a son course adds to the painted count
    // although nothing was painted.
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(c, liste.Elements[i]) && f() == 0)
            ++compteur;
}
} // namespace

void AffecterDisponibiliteCours(const TListeCardinaux& cours, uint8_t k, const TypeDomaineHebdomadaire& w,
                                uint32_t& compteur, uint32_t premierJour, uint32_t dernierePlaceJour,
                                uint32_t premierePlaceJour, uint32_t dernierJour)
{
    SurListeDeCours(cours, compteur, [&] {
        return AffecterDisponibiliteCoursCourant(k, w, premierJour, dernierePlaceJour, premierePlaceJour, dernierJour);
    });
}

void RetirerDisponibiliteCours(const TListeCardinaux& cours, uint8_t k, const TypeDomaineHebdomadaire& w,
                               uint32_t& compteur, uint32_t premierJour, uint32_t dernierePlaceJour,
                               uint32_t premierePlaceJour, uint32_t dernierJour)
{
    SurListeDeCours(cours, compteur, [&] {
        return RetirerDisponibiliteCoursCourant(k, w, premierJour, dernierePlaceJour, premierePlaceJour, dernierJour);
    });
}

// ---- Copies and defaults --------------------------------------------------------------------------

namespace {
void CopierArticle(uint8_t ga, uint32_t source, uint32_t destination)
{
    if (source == 0 || destination == 0 || !ArticleDisponibiliteExiste(ga, destination))
        return;
    TDisponibilite* h = HDisponibilites();
    ParcourirDisponibilites(ga, source, 0, 0xFF, {}, true, [&] {
        // Adding the copy moves the table and overwrites the buffer; the guard puts the position
        // back after each record of the source.
        XiPositionGuard garde(h);
        // The buffer still holds the source record, with its kind, places and weeks. Only the
        // position is cleared and the article replaced before it is added as a new record.
        h->Position = 0;
        h->NumeroArticle = destination;
        RunDataChange(Code(TableDisponibilite, 1), [] { return AjouterDisponibiliteCourante(); });
        return 0;
    });
}
} // namespace

void CopierDisponibilitesRessource(uint8_t genre, uint32_t source, uint32_t destination)
{
    CopierArticle(GenreArticleDeGenreRessource(genre), source, destination);
}

void CopierDisponibilitesRessourceCourante(uint8_t genre, uint32_t destination)
{
    CopierDisponibilitesRessource(genre, CourantDuGenre(genre), destination);
}

void AppliquerDisponibilitesParDefaut(uint8_t genre, uint32_t ressource)
{
    const uint32_t sansNom = SansNomDuGenre(genre);
    // The placeholder of the kind holds the defaults. It is not copied onto itself, and kinds
    // without a placeholder have no defaults. The copies are added to what the resource already
    // has.
    if (sansNom != 0 && sansNom != ressource)
        CopierDisponibilitesRessource(genre, sansNom, ressource);
}

void AppliquerDisponibilitesParDefautCourante(uint8_t genre)
{
    AppliquerDisponibilitesParDefaut(genre, CourantDuGenre(genre));
}

void ReinitialiserDisponibilitesGenre(uint8_t genre)
{
    // The old records go first for all the resources, since the copy adds without joining and
    // would leave them beside the defaults.
    SupprimerDisponibilitesGenreRessource(genre);
    PourChaqueRessourceDuGenre(genre, [&](uint32_t n) { AppliquerDisponibilitesParDefaut(genre, n); });
}

void CopierDisponibilitesDuCours(uint32_t coursSource)
{
    TCours* c = CoursH();
    if (!c)
        return;
    CopierArticle(GA_Cours, coursSource, XiNumeroCourant(c));
}

// ---- Walks ----------------------------------------------------------------------------------------

int32_t ParcourirDisponibilitesArticle(uint8_t ga, uint32_t article, uint8_t k, const TypeDomaineHebdomadaire& w,
                                       bool tous, void* donnees, TRoutineDisponibilite routine)
{
    // Giving the same kind as both bounds limits the walk to it; the variants for all the kinds
    // pass 0 and 0xFF instead.
    return ParcourirDisponibilites(ga, article, k, k, w, tous, [&] { return routine(donnees); });
}

int32_t ParcourirDisponibilitesArticleCourant(uint8_t ga, uint8_t k, const TypeDomaineHebdomadaire& w, bool tous,
                                              void* donnees, TRoutineDisponibilite routine)
{
    return ParcourirDisponibilitesArticle(ga, ArticleCourantDeGenre(ga), k, w, tous, donnees, routine);
}

int32_t ParcourirDisponibilitesArticleCourantObjet(uint8_t ga, uint8_t k, const TypeDomaineHebdomadaire& w, bool tous,
                                                   void* donnees, const TMethodeDisponibilite& methode)
{
    return ParcourirDisponibilites(ga, ArticleCourantDeGenre(ga), k, k, w, tous, [&] { return methode(donnees); });
}

int32_t ParcourirToutesDisponibilitesArticle(uint8_t ga, uint32_t article, const TypeDomaineHebdomadaire& w, bool tous,
                                             void* donnees, TRoutineDisponibilite routine)
{
    return ParcourirDisponibilites(ga, article, 0, 0xFF, w, tous, [&] { return routine(donnees); });
}

int32_t ParcourirToutesDisponibilitesArticleCourant(uint8_t ga, const TypeDomaineHebdomadaire& w, bool tous,
                                                    void* donnees, TRoutineDisponibilite routine)
{
    return ParcourirToutesDisponibilitesArticle(ga, ArticleCourantDeGenre(ga), w, tous, donnees, routine);
}

int32_t ParcourirToutesDisponibilitesArticleObjet(uint8_t ga, uint32_t article, const TypeDomaineHebdomadaire& w,
                                                  bool tous, void* donnees, const TMethodeDisponibilite& methode)
{
    return ParcourirDisponibilites(ga, article, 0, 0xFF, w, tous, [&] { return methode(donnees); });
}

int32_t ParcourirToutesDisponibilitesArticleCourantObjet(uint8_t ga, const TypeDomaineHebdomadaire& w, bool tous,
                                                         void* donnees, const TMethodeDisponibilite& methode)
{
    return ParcourirToutesDisponibilitesArticleObjet(ga, ArticleCourantDeGenre(ga), w, tous, donnees, methode);
}

int32_t ParcourirDisponibilitesCoursCourant(uint8_t k, const TypeDomaineHebdomadaire& w, bool tous, void* donnees,
                                            TRoutineDisponibilite routine)
{
    return ParcourirDisponibilitesArticleCourant(GA_Cours, k, w, tous, donnees, routine);
}

int32_t ParcourirDisponibilitesCoursCourantObjet(uint8_t k, const TypeDomaineHebdomadaire& w, bool tous, void* donnees,
                                                 const TMethodeDisponibilite& methode)
{
    return ParcourirDisponibilitesArticleCourantObjet(GA_Cours, k, w, tous, donnees, methode);
}

int32_t ParcourirToutesDisponibilitesCoursCourant(const TypeDomaineHebdomadaire& w, bool tous, void* donnees,
                                                  TRoutineDisponibilite routine)
{
    return ParcourirToutesDisponibilitesArticleCourant(GA_Cours, w, tous, donnees, routine);
}

int32_t ParcourirDisponibilitesRessource(uint8_t genre, uint32_t ressource, uint8_t k, bool developperGroupes,
                                         const TypeDomaineHebdomadaire& w, bool tous, void* donnees,
                                         const TMethodeDisponibilite& methode)
{
    genre &= 0x7F;
    if (genre == GenreRessource::Groupe) {
        // A group has no availabilities itself: without expansion the walk meets nothing and
        // answers 0.
        if (!developperGroupes)
            return 0;
        int32_t resultat = 0;
        DrapeauxParcours drapeaux;
        drapeaux.contenus = true;
        ParcourirRessourcesDeGenreAvecEleves(
            genre, ressource,
            [&](const TVisiteRessource& v) {
                // Groups met inside the group are not walked as resources; answering false lets
                // the visit go on.
                if (v.Genre == GenreRessource::Groupe)
                    return false;
                // Expansion is off in the inner call, so a member cannot start another visit. The
                // first non-zero answer stops the visit of the members and becomes the result.
                resultat = ParcourirDisponibilitesRessource(v.Genre, v.Ressource, k, false, w, tous, donnees, methode);
                return resultat != 0;
            },
            drapeaux, nullptr);
        return resultat;
    }
    // The number and the article kind both have to be those of the carrier: for a class part they
    // are its class and GA_Classe.
    const uint32_t porteur = RessourcePorteuseDeDisponibilites(genre, ressource);
    return ParcourirDisponibilites(GenreArticlePorteur(genre), porteur, k, k, w, tous, [&] { return methode(donnees); });
}

uint64_t LecturesDisponibilites() { return LecturesFaites; }

// ---- Queries --------------------------------------------------------------------------------------

bool PlaceDansDisponibiliteCourante(uint32_t place)
{
    const TDisponibilite* h = HDisponibilites();
    return h && h->PlaceDebut <= place && place <= h->PlaceFin;
}

namespace {
// The kinds of the carrier that cover the place in weeks meeting `semaines`, walked straight on the
// index (nothing is changed, nothing allocated); `f` answers true to stop.
template <class F>
void KindsALaPlace(uint8_t ga, uint32_t article, uint8_t genreMin, uint8_t genreMax,
                   const TypeDomaineHebdomadaire& semaines, uint32_t place, F&& f)
{
    TDisponibilite* h = HDisponibilites();
    if (!h || article == 0)
        return;
    XiPositionGuard garde(h);
    // The index itself is walked here, without a snapshot, so `f` must not edit the table. A
    // routine that does belongs in ParcourirDisponibilites.
    PourChaqueDansCle(h, ga, article, genreMin, genreMax, [&] {
        if (h->PlaceDebut <= place && place <= h->PlaceFin && RencontreDisponibilites(h->DomaineDisponibilite, semaines))
            return f(h->GenreDisponibilite);
        return false;
    });
}

bool PorteurDe(uint8_t genre, uint32_t ressource, uint8_t& ga, uint32_t& porteur)
{
    genre &= 0x7F;
    // Groups and kinds above the room have no carrier; the queries then answer 0 or false, as for
    // a resource that is free.
    if (genre == GenreRessource::Groupe || genre > GenreRessource::Salle)
        return false;
    ga = GenreArticlePorteur(genre);
    porteur = RessourcePorteuseDeDisponibilites(genre, ressource);
    return porteur != 0;
}
} // namespace

bool CoursCourantIndisponibleALaPlace(uint32_t place)
{
    bool trouve = false;
    // Only hard unavailabilities count, in any week of the full set: one held in a single week is
    // enough to answer true.
    KindsALaPlace(GA_Cours, ArticleCourantDeGenre(GA_Cours), GD_IndisponibiliteDure, GD_IndisponibiliteDure,
                  TypeDomaineHebdomadaire::Toutes(), place, [&](uint8_t) { return trouve = true; });
    return trouve;
}

uint32_t IndicateurDisponibiliteALaPlace(uint8_t genre, uint32_t ressource, int32_t semaine, uint32_t place)
{
    uint8_t ga = 0;
    uint32_t porteur = 0;
    if (!PorteurDe(genre, ressource, ga, porteur))
        return 0;
    TypeDomaineHebdomadaire w{};
    w.Inclure(semaine);
    uint32_t resultat = 0;
    // The index runs by kind: the last kind found is the highest.
    KindsALaPlace(ga, porteur, GD_Voeu, GD_IndisponibiliteDure, w, place, [&](uint8_t k) {
        // Each kind found replaces the previous one, so the result is a single indicator: a wish
        // and a hard unavailability on the same place and week give the hard one.
        resultat = k == GD_Voeu ? IndicateurVoeu
                   : k == GD_IndisponibiliteSouple ? IndicateurIndisponibiliteSouple
                                                   : IndicateurIndisponibiliteDure;
        return false;
    });
    return resultat;
}

uint32_t IndicateursDisponibiliteSurSemaines(uint8_t genre, uint32_t ressource, uint32_t place,
                                             const TypeDomaineHebdomadaire& semaines)
{
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines);
    uint32_t resultat = 0;
    // Weeks are asked one by one and their indicators combined: a wish in week 3 and a hard
    // unavailability in week 5 give both, although within one week only the strongest shows. A
    // first week of 0 or less makes no turn.
    for (int32_t s = premiere; premiere > 0 && s <= derniere; ++s)
        resultat |= IndicateurDisponibiliteALaPlace(genre, ressource, s, place);
    return resultat;
}

uint32_t IndicateursDisponibiliteRessourceCourante(uint8_t genre, uint32_t place,
                                                   const TypeDomaineHebdomadaire& semaines)
{
    return IndicateursDisponibiliteSurSemaines(genre, CourantDuGenre(genre), place, semaines);
}

bool RessourceIndisponibleALaPlace(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                   bool souple, uint32_t place)
{
    uint8_t ga = 0;
    uint32_t porteur = 0;
    if (!PorteurDe(genre, ressource, ga, porteur))
        return false;
    bool trouve = false;
    // The range runs up to the second replacement priority, so a replacement record on the place
    // answers true as well, whatever `souple` says. `souple` only decides whether soft
    // unavailabilities count; wishes never do.
    KindsALaPlace(ga, porteur, souple ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure, GD_RemplacementPriorite2,
                  semaines, place, [&](uint8_t) { return trouve = true; });
    return trouve;
}

namespace {
std::string NomDeGenreArticle(uint8_t ga)
{
    static const char* const noms[] = {"GA_Professeur", "GA_Classe", "GA_Salle", "GA_Cours"};
    // The names stand in the order of the kind values; a value beyond them gives an empty text and
    // not a read past the table.
    return ga < 4 ? noms[ga] : "";
}
std::string NomDeGenreDisponibilite(uint8_t k)
{
    static const char* const noms[] = {"GD_Voeu", "GD_IndisponibiliteSouple", "GD_IndisponibiliteDure",
                                       "GD_RemplacementPriorite1", "GD_RemplacementPriorite2"};
    return k < 5 ? noms[k] : "";
}
} // namespace

std::string NomGenreArticle()
{
    const TDisponibilite* h = HDisponibilites();
    return h ? NomDeGenreArticle(h->GenreArticle) : "";
}

std::string NomGenreDisponibilite()
{
    const TDisponibilite* h = HDisponibilites();
    return h ? NomDeGenreDisponibilite(h->GenreDisponibilite) : "";
}

std::string TexteDomaineDisponibilite()
{
    const TDisponibilite* h = HDisponibilites();
    return h ? TMethodesDomaine::DomaineEnChaine(h->DomaineDisponibilite, 52) : "";
}

// ---- Dump -----------------------------------------------------------------------------------------

namespace {
std::string TracerArticleCourant(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                 bool idents)
{
    const TDisponibilite& d = *HDisponibilites();
    const uint32_t numero = XiNumeroCourant(HDisponibilites());
    std::string t = std::string(size_t(std::max(indentation, 0)), ' ') + "Disponibilite";
    if (champs != 0)
        t += " :";
    // Bit i of `champs` asks for field i: 1 gives the number alone, as the check does, and 0x60
    // gives PlaceDebut and PlaceFin.
    auto champ = [&](int i) { return (champs >> i) & 1; };
    if (champ(0))
        t += Format(" N°%d;", {numero});
    if (champ(1))
        t += Format(" Position = %8X;", {uint32_t(d.Position)});
    if (champ(2))
        t += Format(" Ident = %d;", {d.Ident});
    if (champ(3))
        t += " GenreArticle = " + NomDeGenreArticle(d.GenreArticle) + ";";
    const Table* cible = TableDuGenreArticle(d.GenreArticle);
    // A target table exists only for the four known article kinds, so this test also keeps the
    // index into `formats` within bounds.
    if (champ(4) && cible) {
        static const char* const formats[] = {" Professeur = %d;", " Classe = %d;", " Salle = %d;", " Cours = %d;"};
        t += Format(formats[d.GenreArticle], {idents ? IdentDe(*cible, d.NumeroArticle) : d.NumeroArticle});
    }
    if (champ(5))
        t += Format(" PlaceDebut = %d;", {d.PlaceDebut});
    if (champ(6))
        t += Format(" PlaceFin = %d;", {d.PlaceFin});
    if (champ(7))
        t += " GenreDisponibilite = " + NomDeGenreDisponibilite(d.GenreDisponibilite) + ";";
    if (champ(8))
        t += " DomaineDisponibilite = " + TMethodesDomaine::DomaineEnChaine(d.DomaineDisponibilite, 52) + ";";
    if (!suffixe.empty())
        t += " " + suffixe;
    // The article's own dump follows on a new line, two spaces further in. It is asked without
    // recursion, so the dump goes one level deep.
    if (recursif && champ(4) && cible)
        t += "\r\n" + Tracer(*cible, d.NumeroArticle, 0, "", false, idents, indentation + 2);
    return t;
}
} // namespace

std::string TracerDisponibilite(uint32_t disponibilite, uint64_t champs, const std::string& suffixe,
                                int32_t indentation, bool recursif, bool idents)
{
    TDisponibilite* h = HDisponibilites();
    if (!h || disponibilite == 0)
        return TexteInconnu("Disponibilite", indentation, disponibilite, suffixe);
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, disponibilite))
        return TexteInconnu("Disponibilite", indentation, disponibilite, suffixe);
    return TracerArticleCourant(champs, suffixe, indentation, recursif, idents);
}

// ---- Check ----------------------------------------------------------------------------------------

namespace {
const std::string Impossible = "Correction impossible pour la disponibilite ";

// One record's tests in order; a deletion ends them. Answers whether every test passed.
bool VerifierCourant(bool reparer, bool signaler, bool seulementPlages)
{
    TDisponibilite* h = HDisponibilites();
    const uint32_t numero = XiNumeroCourant(h);
    auto dump = [&] { return TracerArticleCourant(1, "", 0, false, false); };
    bool supprime = false;
    // Becomes false at the first failed test and stays so, even when the repair cures the record:
    // the answer tells whether anything was found, not whether it remains.
    bool tout = true;
    // A test: on failure the message; with repair the repair, and when it is none or does not cure, the
    // "impossible" text and the deletion (the son-course test deletes without it).
    auto tester = [&](const char* message, auto test, auto reparation, bool avecImpossible = true) {
        // After a deletion the buffer no longer holds the record under test, so the remaining
        // tests are passed over.
        if (supprime || test())
            return;
        tout = false;
        if (signaler)
            Signaler(message + dump());
        if (!reparer)
            return;
        if (reparation()) {
            // A repair is believed only after the record has been read back and tested again; if
            // it still fails, it is deleted like one without a repair.
            if (XiLireArticle(h, numero) && test())
                return;
        }
        if (signaler && avecImpossible)
            Signaler(Impossible + dump());
        // The repair may have moved the table, so the record is read again: the deletion acts on
        // whatever is current.
        XiLireArticle(h, numero);
        SupprimerDisponibiliteCourante();
        supprime = true;
    };
    auto aucune = [] { return false; };
    const uint32_t places = PlacesSemaine();
    if (seulementPlages) {
        tester("PlaceDebut > PlaceFin pour la disponibilite ", [&] { return h->PlaceFin >= h->PlaceDebut; }, aucune);
        return tout;
    }
    // The order matters: the article kind has to be valid before the article is looked up in the
    // table of that kind.
    tester("GenreArticle incorrect pour la disponibilite ", [&] { return h->GenreArticle < 4; }, aucune);
    tester("GenreDisponibilite incorrect pour la disponibilite ", [&] { return h->GenreDisponibilite < 5; }, aucune);
    tester("NumeroArticle incorrect pour la disponibilite ",
           [&] { return ArticleDisponibiliteExiste(h->GenreArticle, h->NumeroArticle); }, aucune);
    // A place past the end of the week is brought back to the last one. With 50 places, 60 to 70
    // becomes 49 to 49 and is kept, while 60 to 30 becomes 49 to 30 and is deleted by the range
    // test below.
    tester("PlaceDebut incorrect pour la disponibilite ", [&] { return h->PlaceDebut < places; },
           [&] {
               return ModifierCourant(TableDisponibilite, 2, [&](void* a) {
                   static_cast<TDisponibilite*>(a)->PlaceDebut = places - 1;
               });
           });
    tester("PlaceFin incorrect pour la disponibilite ", [&] { return h->PlaceFin < places; },
           [&] {
               return ModifierCourant(TableDisponibilite, 2,
                                      [&](void* a) { static_cast<TDisponibilite*>(a)->PlaceFin = places - 1; });
           });
    tester("PlaceDebut > PlaceFin pour la disponibilite ", [&] { return h->PlaceFin >= h->PlaceDebut; }, aucune);
    const TypeDomaineHebdomadaire plein = TypeDomaineHebdomadaire::Toutes();
    tester("DomaineDisponibilite plus grand que domaine plein pour la disponibilite ",
           [&] { return (h->DomaineDisponibilite - plein).EstVide(); },
           [&] { return ModifierDomaineDisponibiliteCourante(h->DomaineDisponibilite & plein); });
    // Runs after the cut to the full set: a record with no week in the current year is deleted,
    // but one that has some keeps its other weeks too.
    tester("DomaineDisponibilite incorrect pour la disponibilite ",
           [&] { return RencontreDisponibilites(h->DomaineDisponibilite, InfosBase().SemainesAnnee); }, aucune);
    // Duplicates: the other records of the key with the same places and weeks.
    TListeCardinaux doublons{};
    InitialiserListeCardinaux(doublons);
    auto chercherDoublons = [&] {
        ReinitialiserListeCardinaux(doublons);
        // The walk overwrites the buffer, so the record to compare with is copied first.
        // Duplicates are sought after the repairs of places and weeks, which can make two records
        // equal.
        const TDisponibilite lue = *h;
        XiPositionGuard garde(h);
        PourChaqueDansCle(h, lue.GenreArticle, lue.NumeroArticle, lue.GenreDisponibilite, lue.GenreDisponibilite, [&] {
            // The record itself is left out of the list, so the repair deletes the others and
            // keeps this one.
            if (XiNumeroCourant(h) != numero && h->PlaceDebut == lue.PlaceDebut && h->PlaceFin == lue.PlaceFin &&
                h->DomaineDisponibilite == lue.DomaineDisponibilite)
                AjouterDansListeTrieeSansDoublon(XiNumeroCourant(h), doublons);
            return false;
        });
        return doublons.Nombre == 0;
    };
    tester("Il existe des doublons pour la disponibilite ", chercherDoublons, [&] {
        SupprimerDisponibilitesDuTableau(doublons);
        return true;
    });
    LibererListeCardinaux(doublons);
    // The last argument leaves out the "impossible" text: deletion is the normal outcome here,
    // since a son course holds no availabilities.
    tester("Il existe des disponibilités affectées à un cours fils ",
           [&] { return h->GenreArticle != GA_Cours || !EstCoursFilsDisponibilites(h->NumeroArticle); }, aucune, false);
    return tout;
}

bool VerifierTout(bool reparer, bool signaler, bool seulementPlages)
{
    TDisponibilite* h = HDisponibilites();
    if (!h)
        return true;
    XiPositionGuard garde(h);
    bool ok = true;
    // The numbers are collected beforehand because the check deletes as it goes; a duplicate
    // already removed by an earlier record can no longer be read and is skipped.
    for (uint32_t n : NumerosDansIndex(TableDisponibilite, 0))
        if (XiLireArticle(h, n))
            ok = VerifierCourant(reparer, signaler, seulementPlages) && ok;
    return ok;
}
} // namespace

bool VerifierTableDisponibilites(bool reparer, bool signaler) { return VerifierTout(reparer, signaler, false); }

// Checks only that no range is reversed; with repair, such records are deleted.
bool VerifierPlagesDisponibilites(bool reparer, bool signaler) { return VerifierTout(reparer, signaler, true); }

// ---- Older layouts --------------------------------------------------------------------------------

int32_t LireDisponibilitesAncienFormat(TFluxAncienFormat& flux, uint32_t premierNombre, uint32_t secondNombre,
                                       bool ajouter, uint32_t majeure, const TTraductionAncienneRessource& ressource)
{
    EtatTable* e = Etat(TableDisponibilite);
    TDisponibilite* h = HDisponibilites();
    int32_t resultat = 0;
    if (majeure >= 10) {
        flux.ExigerReste(premierNombre, TailleFichierDisponibilite);
        uint8_t octets[TailleFichierDisponibilite];
        for (uint32_t i = 0; i < premierNombre; ++i) {
            flux.LireOctets(octets, sizeof octets);
            // From major version 10 the records have the current layout and go through the same
            // conversion as the table's own file. One that cannot be converted, such as one whose
            // article is unknown, is dropped without setting the error result.
            if (ajouter && e && h && LireArticle(TableDisponibilite, *e, DispositionsDisponibilite[0], octets, h, 0) &&
                !XiAjouter(h))
                resultat = -2;
            ControlerChargement();
        }
        return resultat;
    }
    flux.ExigerReste(uint64_t(premierNombre) + secondNombre, TailleAncienneDisponibilite);
    const uint32_t contexteCours = ContexteTable(TableDesCours().nom);
    for (uint32_t i = 0; i < premierNombre + secondNombre; ++i) {
        uint8_t o[TailleAncienneDisponibilite];
        // Each record is read even when nothing is to be added, so that the stream stands after
        // the block for whatever follows.
        flux.LireOctets(o, sizeof o);
        if (!ajouter || !h)
            continue;
        *h = TDisponibilite{};
        h->GenreDisponibilite = o[0];
        uint32_t article = octets::GetU32(o + 4);
        // The first block belongs to resources and the second to courses; the record itself does
        // not say which, only its rank does.
        const bool deRessource = i < premierNombre;
        if (deRessource) {
            // The old number covers several resource kinds, so the caller's function gives back
            // both kind and number. Without a function, or when it answers number 0, the record is
            // dropped.
            const auto [genre, numero] = ressource ? ressource(article) : std::pair<uint8_t, uint32_t>{0, 0};
            if (numero == 0)
                continue;
            h->GenreArticle = GenreArticleDeGenreRessource(genre);
            article = numero;
        } else {
            // An old course number goes through the translations kept for the course table, so the
            // courses must have been read and translated before this call.
            if (!AppliquerTranslation(article, contexteCours) || article == 0)
                continue;
            h->GenreArticle = GA_Cours;
        }
        h->NumeroArticle = article;
        h->PlaceDebut = octets::GetU32(o + 8);
        h->PlaceFin = octets::GetU32(o + 12);
        std::memcpy(&h->DomaineDisponibilite, o + 16, 7);
        if (deRessource) {
            // Only resource records are cut to the weeks of the year, and dropped when none is
            // left; those of courses keep their weeks as read.
            h->DomaineDisponibilite = h->DomaineDisponibilite & InfosBase().SemainesAnnee;
            if (h->DomaineDisponibilite.EstVide())
                continue;
        }
        // A failed addition sets the result to -2 and the reading goes on with the next record.
        if (!AjouterDisponibiliteCourante())
            resultat = XiResultat = -2;
        ControlerChargement();
    }
    return resultat;
}

// ---- Registration ---------------------------------------------------------------------------------

void InscrireTableDisponibilites()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableDisponibilite.nom, [](TNetBase& b) {
        Declarer(TableDisponibilite, b);
        // The table can be found in the base only once it is declared, so the transfer routine is
        // attached after Declarer.
        if (TNetXi* t = b.ChercherTable(TableDisponibilite.nom)) {
            t->SurTransfert = FusionnerDisponibilites;
        }
    });
    // A new teacher or class starts with the placeholder's availabilities.
    CrochetsDesProfesseurs().AppliquerDisponibilitesParDefautCourante = [] {
        AppliquerDisponibilitesParDefautCourante(GenreRessource::Professeur);
    };
    // The class arrives by its number, so it need not be the current record, whereas the teacher
    // hook above works on the current teacher.
    CrochetsDesClasses().ClasseCreee = [](uint32_t classe) { AppliquerDisponibilitesParDefaut(GenreRessource::Classe, classe); };
}
