/*
 * Computes the teaching weight that courses put on a class, per course, week, half-day and day,
 * and compares it with what the class can bear. A course's subjects for a resource are found
 * first, and the heaviest class and subject weight among them, obtained through a hook, becomes
 * the course's weight. Loads multiply that weight by the course's length in places. Course weights
 * are kept in one sorted cache per base, dropped when records change; the functions that rewrite
 * class and subject relations empty it explicitly. Most walks read the current course or relation,
 * so position guards and copies protect them.
 */
#include "model/records/WinInfoPoids.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using TRelation = TRelationCoursRessource;

// Above this number of courses, the removal of unused relations runs under ExecuterSousPatience
// when the caller allows it.
constexpr uint32_t CoursAvecPatience = 700;
// One slot for each base number from 0 to 39; outside that range nothing is cached and weights are
// computed each time.
constexpr int32_t NombreCaches = 40;

// The weight cache of one base: (course, class) sorted, and the generation of changes it was built in.
struct EntreeCache {
    // Cours then Classe form the sort key; Poids takes no part in the order.
    uint32_t Cours, Classe, Poids;
};
// The entries are valid only for the pair of Generation and Base stored beside them.
struct CachePoids {
    std::vector<EntreeCache> Entrees;
    uint64_t Generation = 0;
    const TNetBase* Base = nullptr;
};
std::array<CachePoids, NombreCaches> GCaches;

// Every access to the entries starts here, so a stale slot is emptied before it is searched. The
// answer is null when the base number has no slot, and callers must then work without a cache.
CachePoids* Cache()
{
    if (NumeroBaseCourante < 0 || NumeroBaseCourante >= NombreCaches)
        return nullptr;
    CachePoids& c = GCaches[size_t(NumeroBaseCourante)];
    // Any change of the records since, or another base in the slot, empties it.
    if (c.Generation != GenerationDesModifications() || c.Base != BaseCourante()) {
        c.Entrees.clear();
        c.Generation = GenerationDesModifications();
        c.Base = BaseCourante();
    }
    return &c;
}

// Gives the entry if it exists, otherwise the place where it must be inserted to keep the order;
// Trouve tells the two apart.
auto Position(CachePoids& c, uint32_t cours, uint32_t classe)
{
    return std::lower_bound(c.Entrees.begin(), c.Entrees.end(), EntreeCache{cours, classe, 0},
                            [](const EntreeCache& a, const EntreeCache& b) {
                                // Course first, then class: (12, 3) comes before (12, 7), which
                                // comes before (13, 1).
                                return a.Cours != b.Cours ? a.Cours < b.Cours : a.Classe < b.Classe;
                            });
}

bool Trouve(CachePoids& c, std::vector<EntreeCache>::iterator it, uint32_t cours, uint32_t classe)
{
    return it != c.Entrees.end() && it->Cours == cours && it->Classe == classe;
}

// Keeps the list sorted and without duplicates, provided it was sorted on entry: 5 added to {3, 8}
// gives {3, 5, 8}, and adding it again changes nothing.
void AjouterTrieInfoPoids(std::vector<uint32_t>& liste, uint32_t n)
{
    auto it = std::lower_bound(liste.begin(), liste.end(), n);
    if (it == liste.end() || *it != n)
        liste.insert(it, n);
}

bool RencontreInfoPoids(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// The stored relation, copied from where it lies: the subject constraints ask it of every relation of each
// course they walk, and the table's current record and work record stay as they were.
bool LireRelationInfoPoids(uint32_t relation, TRelation& r)
{
    // On a refusal r keeps its former content, so the caller must test the answer before using it.
    auto* h = cadre::Article<TRelation>(TableRelationCoursRessource);
    if (!h || relation == 0)
        return false;
    const XiArticleEnPlace<TRelation> article(h, relation);
    if (!article)
        return false;
    r = article.Copie();
    return true;
}

// The resource with its class (for a part) and its parts (for a class), into a list emptied first.
void RemplirFamille(uint8_t genre, uint32_t ressource, std::vector<std::pair<uint8_t, uint32_t>>& famille)
{
    famille.clear();
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            famille.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        DrapeauxParcours{.parent = true, .contenus = true}, nullptr);
    // When the walk visits nothing, the resource stands alone, so the family is never empty.
    if (famille.empty())
        famille.emplace_back(genre, ressource);
}

std::vector<std::pair<uint8_t, uint32_t>> FamilleInfoPoids(uint8_t genre, uint32_t ressource)
{
    std::vector<std::pair<uint8_t, uint32_t>> famille;
    RemplirFamille(genre, ressource, famille);
    return famille;
}

// The first relation of the course (its relations listed) to the resource or its family with weeks; 0 when
// none.
uint32_t RelationDeLaFamille(const std::vector<uint32_t>& relations,
                             const std::vector<std::pair<uint8_t, uint32_t>>& famille, TRelation& r)
{
    // The relation is copied into r before it is tested, so r means something only when the answer
    // is not 0.
    for (uint32_t n : relations)
        if (LireRelationInfoPoids(n, r) && !r.DomaineRelation.EstVide() &&
            std::find(famille.begin(), famille.end(), std::make_pair(uint8_t(r.GenreRessource), uint32_t(r.Ressource))) !=
                famille.end())
            return n;
    return 0;
}

// The heaviest subject counts, not the sum: weights 3 and 5 give 5. Subjects without a weight are
// passed over, and the answer is 0 when none has one or the hook is not set.
uint32_t PoidsMax(uint32_t classe, const std::vector<uint32_t>& matieres)
{
    const auto& poids = CrochetsDesPoids().PoidsRelationClasseMatiere;
    uint32_t resultat = 0;
    if (poids)
        for (uint32_t m : matieres) {
            uint32_t p = 0;
            if (poids(classe, m, p))
                resultat = std::max(resultat, p);
        }
    return resultat;
}

// Adds in 64 bits and stops at the largest signed 32-bit value, so a huge load stays at the
// ceiling instead of wrapping to a small one.
uint32_t AjouterInfoPoids(uint32_t a, uint64_t b)
{
    const uint64_t s = uint64_t(a) + b;
    return uint32_t(std::min<uint64_t>(s, uint64_t(std::numeric_limits<int32_t>::max())));
}

// A part answers with its class; any resource that is neither a class nor a part gives 0, which
// callers take as nothing to compute.
uint32_t ClasseDe(uint8_t genre, uint32_t ressource)
{
    return genre == GenreRessource::Classe ? ressource : genre == GenreRessource::Partie ? ClasseDePartie(ressource) : 0;
}

// The load of the current course for the class of the current relation's resource, week by week.
void AjouterChargeCoursCourant(const TRelation& r, TChargesHebdomadaires& charges, bool heures)
{
    const TCours* c = TableCoursCourante();
    if (!c || c->Parente == ParenteCours::Pere)
        return;
    const uint32_t classe = ClasseDe(r.GenreRessource, r.Ressource);
    if (classe == 0)
        return;
    // Only weeks that are both selected and covered by the relation receive a load.
    const TypeDomaineHebdomadaire semaines = r.DomaineRelation & cadre::SemainesSelectionnees();
    std::vector<uint32_t> matieres;
    MatieresDeRessourceDansCoursCourant(r.GenreRessource, r.Ressource, false, matieres, TypeDomaineHebdomadaire::Toutes());
    const uint32_t w = PoidsMax(classe, matieres);
    if (heures)
        if (const auto& ajouter = CrochetsDesPoids().AjouterHeuresClasseMatiere) {
            // The length in places times the share of a day each place takes, times 24, gives
            // hours. A course of 4 half-hour places is 2 hours; if it is not held every week, the
            // 0.5 brings it to 1.
            const double duree = c->Duree * InfosBase().DureePlace * 24.0 * ProportionDansSemainesCourantes(r.DomaineRelation) *
                                 (c->Periode != PeriodeCours::SemaineAB ? 0.5 : 1.0);
            for (uint32_t m : matieres)
                ajouter(classe, m, duree);
        }
    const TypeInfosBase& infos = InfosBase();
    const uint32_t duree = c->Duree;
    for (int32_t s = 1; s <= 52; ++s) {
        if (!semaines.Contient(s))
            continue;
        // A placed course weighs on its own weeks. One not yet placed weighs in full on the year's
        // weeks if weekly, otherwise half on the Q1 weeks and the rest on the Q2 weeks. With
        // weight 2 and length 3, a Q1 week gets 2 x 1 = 2 and a Q2 week 2 x 2 = 4, so the odd
        // place is not lost.
        uint64_t charge = 0;
        if (CoursEstPlace(*c))
            charge = c->DomaineCours.Contient(s) ? uint64_t(w) * duree : 0;
        else if (c->Periode == PeriodeCours::SemaineAB)
            charge = infos.SemainesAnnee.Contient(s) ? uint64_t(w) * duree : 0;
        else if (infos.SemainesQ1.Contient(s))
            charge = uint64_t(w) * (duree / 2);
        else if (infos.SemainesQ2.Contient(s))
            charge = uint64_t(w) * (duree - duree / 2);
        // Weeks run from 1 to 52 and are stored from index 0.
        charges[size_t(s - 1)] = AjouterInfoPoids(charges[size_t(s - 1)], charge);
    }
}

// Starts from zero and adds the courses of the class and of its parts. The loads are expressed in
// weight times places, not yet in hours.
void ChargesClasse(uint32_t classe, TChargesHebdomadaires& charges, bool heures)
{
    charges.fill(0);
    auto* h = cadre::Article<TRelation>(TableRelationCoursRessource);
    if (!h)
        return;
    for (const auto& [genre, ressource] : FamilleInfoPoids(GenreRessource::Classe, classe))
        ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, cadre::SemainesSelectionnees(), {}, [&] {
            // The walk sets the relation table's work record, so *h is the relation that led to
            // the current course.
            AjouterChargeCoursCourant(*h, charges, heures);
            return 0;
        });
}

// The end of the morning and the start of the afternoon, counted from the day's first place.
void BornesDemiJournees(uint32_t& matin, uint32_t& apresMidi)
{
    // With half-board the midday places belong to neither half-day. Without it both bounds are the
    // middle: for 8 and 12 they are 10, so places 0 to 9 are morning and the others afternoon.
    const TypeMiJournee& mi = InfosBase().MiJournee;
    if (mi.AvecDemiPension) {
        matin = mi.DebutMiJournee;
        apresMidi = mi.DebutApresMidi;
    } else
        matin = apresMidi = (mi.DebutMiJournee + mi.DebutApresMidi) / 2;
}

} // namespace

// Built on first call and shared by all callers. The hooks may be empty, and each is tested here
// before it is called.
CrochetsInfoPoids& CrochetsDesPoids()
{
    static CrochetsInfoPoids c;
    return c;
}

TLimitesPoids LimitesPoids()
{
    const auto& p = InfosBase().PoidsPedagogiques;
    return TLimitesPoids{p[0], p[1], p[2], p[3]};
}

// Only the first limit is given a value: n = 2 yields {20, 0, 0, 0}. CapacitePoidsClasse replaces
// a half-day or day limit of 0 with one drawn from the default.
void InitialiserLimitesPoids(int32_t n, std::array<int32_t, 4>& limites) { limites = {n * 10, 0, 0, 0}; }

// Answers 0 when no week is given.
uint32_t MaxPoidsSurSemaines(const TChargesHebdomadaires& charges, const TypeDomaineHebdomadaire& semaines)
{
    uint32_t m = 0;
    for (int32_t s = 1; s <= 52; ++s)
        if (semaines.Contient(s))
            m = std::max(m, charges[size_t(s - 1)]);
    return m;
}

uint32_t PoidsArrondi(const TChargesHebdomadaires& charges, const TypeDomaineHebdomadaire& semaines)
{
    // At least 1, so the division below cannot fail when the base has no places per hour set.
    const uint32_t pas = uint32_t(std::max(InfosBase().NombrePlacesParHeure, 1));
    const uint32_t m = MaxPoidsSurSemaines(charges, semaines);
    // Rounded up to whole hours: with 4 places per hour, a load of 7 or 8 gives 2 and a load of 9
    // gives 3.
    return m / pas + (m % pas != 0 ? 1 : 0);
}

// The family does not depend on the course, so a caller looking at many courses prepares it once
// and passes the same search each time.
void PreparerRechercheMatieres(uint8_t genre, uint32_t ressource, TRechercheMatieres& recherche)
{
    recherche.Genre = genre;
    recherche.Ressource = ressource;
    RemplirFamille(genre, ressource, recherche.Famille);
}

// For a single question: prepares a search of its own, which walks the resource's family. The list
// is added to, not emptied.
void MatieresDeRessourceDansCoursCourant(uint8_t genre, uint32_t ressource, bool avecMatiereCours,
                                         std::vector<uint32_t>& matieres, const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    TRechercheMatieres recherche;
    PreparerRechercheMatieres(genre, ressource, recherche);
    MatieresDeRessourceDansCoursCourant(recherche, avecMatiereCours, matieres, semaines);
}

// Finds the subjects by kind of course: a father gathers those of its children, a child gives its
// own, and any other takes them from its teachers' relations or, failing that, from the course.
// The matieres list must be sorted on entry, since subjects are inserted in order.
void MatieresDeRessourceDuCours(TRechercheMatieres& recherche, bool avecMatiereCours, std::vector<uint32_t>& matieres,
                                const TypeDomaineHebdomadaire& semaines, uint32_t n, const TCours& cours)
{
    const uint8_t genre = recherche.Genre;
    const uint32_t ressource = recherche.Ressource;
    TCours* c = TableCoursCourante();
    auto* relations = cadre::Article<TRelation>(TableRelationCoursRessource);
    if (!relations)
        return;
    // Callers often ask in the middle of a walk over relations, which would be lost if the
    // position were not put back.
    XiPositionGuard gardeRelations(relations);
    const auto& famille = recherche.Famille;
    TRelation trouvee{};
    if (cours.Parente == ParenteCours::Pere) {
        for (uint32_t f : CrochetsDesCoursRessources().ListerCoursFils(n)) {
            TCours fils{};
            // Each child is read as a copy and handled by the same function, without its father's
            // subject, which is added once after the loop. The children refill
            // recherche.Relations, which the father does not use.
            if (XiLireCopie(c, f, fils))
                MatieresDeRessourceDuCours(recherche, false, matieres, semaines, f, fils);
        }
        if (avecMatiereCours)
            AjouterTrieInfoPoids(matieres, cours.Matiere);
        return;
    }
    RelationsDuCours(n, recherche.Relations);
    // No relation with weeks links the resource's family to this course, so it contributes no
    // subject.
    if (RelationDeLaFamille(recherche.Relations, famille, trouvee) == 0)
        return;
    if (cours.Parente == ParenteCours::Fils) {
        if (!RencontreInfoPoids(trouvee.DomaineRelation, semaines))
            return;
        AjouterTrieInfoPoids(matieres, cours.Matiere);
        // The test avoids looking for a father when the child names itself as its own.
        if (avecMatiereCours && cours.CoursPere != n)
            AjouterTrieInfoPoids(matieres, CrochetsDesCoursRessources().MatiereCours(cours.CoursPere));
        return;
    }
    // Stays true as long as no teacher relation has given a subject; the course's own subject then
    // serves as the fallback.
    bool matiereCours = true;
    if (genre != GenreRessource::Professeur) {
        const auto& part = CrochetsDesPoids().DansPartDuProfesseur;
        // Each teacher present in the weeks asked, and whose relation names a subject, gives that
        // subject if the resource is in the teacher's share. Two teachers with different subjects
        // thus give two subjects.
        for (uint32_t rp : recherche.Relations) {
            TRelation p{};
            if (!LireRelationInfoPoids(rp, p) || p.GenreRessource != GenreRessource::Professeur || p.Matiere == MatiereSansNom() ||
                !RencontreInfoPoids(p.DomaineRelation, semaines))
                continue;
            // Without precisions every resource but a room is in each teacher's share.
            const bool dans = part ? part(rp, genre, ressource) : genre != GenreRessource::Salle;
            if (!dans)
                continue;
            AjouterTrieInfoPoids(matieres, p.Matiere);
            matiereCours = false;
        }
    } else if (trouvee.Matiere != MatiereSansNom()) {
        AjouterTrieInfoPoids(matieres, trouvee.Matiere);
        matiereCours = false;
    }
    if (avecMatiereCours || matiereCours)
        AjouterTrieInfoPoids(matieres, cours.Matiere);
}

void MatieresDeRessourceDansCoursCourant(TRechercheMatieres& recherche, bool avecMatiereCours,
                                         std::vector<uint32_t>& matieres, const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    // Copied out of the work record, so that reads made during the search cannot change the course
    // being examined.
    const TCours cours = *c;
    MatieresDeRessourceDuCours(recherche, avecMatiereCours, matieres, semaines, XiNumeroCourant(c), cours);
}

void MatieresDeRessourceDansCours(uint32_t cours, uint8_t genre, uint32_t ressource, bool avecMatiereCours,
                                  std::vector<uint32_t>& matieres)
{
    TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return;
    // The caller's current course comes back on leaving; if the course cannot be read, the list is
    // left unchanged.
    XiPositionGuard garde(c);
    if (XiLireArticle(c, cours))
        MatieresDeRessourceDansCoursCourant(genre, ressource, avecMatiereCours, matieres,
                                            TypeDomaineHebdomadaire::Toutes());
}

// With stocker, the subjects are those of the class alone, 0 may be returned and a non-zero weight
// is cached. Without it, the course's own subject is also considered, the result is at least 1,
// and nothing is stored. A cached weight is returned first in both cases.
uint32_t PoidsDuCoursPourClasse(uint8_t genre, uint32_t ressource, uint32_t cours, bool stocker)
{
    TCours* c = TableCoursCourante();
    if (!c || cours == 0 || (genre != GenreRessource::Classe && genre != GenreRessource::Partie))
        return 0;
    CachePoids* cache = Cache();
    // Cache entries are held by class, so a part is looked up under its class.
    const uint32_t classe = ClasseDe(genre, ressource);
    if (cache) {
        auto it = Position(*cache, cours, classe);
        if (Trouve(*cache, it, cours, classe))
            return it->Poids;
    }
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return 0;
    // A father has no weight of its own. Its children's entries are removed first, otherwise the
    // recursive call would return the old weight instead of computing it afresh.
    if (c->Parente == ParenteCours::Pere) {
        for (uint32_t fils : CrochetsDesCoursRessources().ListerCoursFils(cours)) {
            if (cache) {
                auto it = Position(*cache, fils, classe);
                if (Trouve(*cache, it, fils, classe))
                    cache->Entrees.erase(it);
            }
            PoidsDuCoursPourClasse(GenreRessource::Classe, classe, fils, true);
        }
        return 0;
    }
    std::vector<uint32_t> matieres;
    MatieresDeRessourceDansCoursCourant(genre, ressource, false, matieres, TypeDomaineHebdomadaire::Toutes());
    if (!stocker)
        AjouterTrieInfoPoids(matieres, c->Matiere);
    const uint32_t poids = PoidsMax(classe, matieres);
    // The position is searched again rather than kept from the first lookup, since the iterator
    // may no longer be valid. Zero is not stored, so such a course is computed at each request.
    if (stocker && poids != 0 && cache)
        cache->Entrees.insert(Position(*cache, cours, classe), EntreeCache{cours, classe, poids});
    return !stocker && poids == 0 ? 1 : poids;
}

void ReinitialiserCachePoids()
{
    // Empties the entries but keeps their memory for the next filling.
    if (CachePoids* c = Cache())
        c->Entrees.clear();
}

void DetruireCachePoids()
{
    if (CachePoids* c = Cache())
        std::vector<EntreeCache>().swap(c->Entrees);
}

void ChargesHebdomadairesClasse(uint32_t classe, TChargesHebdomadaires& charges) { ChargesClasse(classe, charges, false); }

// Gives the heaviest week of one day for the morning, the afternoon and the whole day, in hours
// rounded up. The three maxima are taken separately and may come from different weeks.
TPoidsJournee PoidsPedagogiquesJournee(uint8_t genre, uint32_t ressource, int32_t jour,
                                       const TypeDomaineHebdomadaire& semaines, uint32_t placeBloc,
                                       const std::vector<uint32_t>& coursSelectionnes)
{
    TPoidsJournee resultat;
    const uint32_t classe = ClasseDe(genre, ressource);
    const TypeInfosBase& infos = InfosBase();
    const int32_t parJour = infos.NombrePlacesParJour;
    auto* h = cadre::Article<TRelation>(TableRelationCoursRessource);
    // Without a class, a relation table or a usable day the result keeps its initial values; the
    // parJour test also protects the divisions below.
    if (classe == 0 || h == nullptr || parJour <= 0 || jour < 0)
        return resultat;
    uint32_t matin = 0, apresMidi = 0;
    BornesDemiJournees(matin, apresMidi);
    // Only a single selected course is treated as moved to placeBloc; with none or several, 0
    // matches no course and each keeps its stored place.
    const uint32_t selectionne = coursSelectionnes.size() == 1 ? coursSelectionnes.front() : 0;
    // Loads of the morning, the afternoon and the day, week by week.
    std::array<std::array<uint64_t, 52>, 3> charges{};
    std::vector<uint32_t> vus;
    for (const auto& [g, r] : FamilleInfoPoids(GenreRessource::Classe, classe))
        ParcourirCoursDeRessource(g, r, StatutCours::Enseignement, semaines, {}, [&] {
            const TCours* c = TableCoursCourante();
            if (!c || c->Parente == ParenteCours::Pere || !CoursEstPlace(*c))
                return 0;
            const uint32_t numero = XiNumeroCourant(cadre::Handle(TableDesCours()));
            // A course met through the class and one of its parts counts once.
            if (std::find(vus.begin(), vus.end(), numero) != vus.end())
                return 0;
            vus.push_back(numero);
            const uint32_t place = numero == selectionne ? placeBloc : c->Place;
            // Places are numbered through the week: with 10 places a day, place 23 is day 2,
            // starting at place 3.
            if (int32_t(place / uint32_t(parJour)) != jour)
                return 0;
            std::vector<uint32_t> matieres;
            MatieresDeRessourceDansCoursCourant(h->GenreRessource, h->Ressource, false, matieres,
                                                TypeDomaineHebdomadaire::Toutes());
            const uint64_t w = PoidsMax(classe, matieres);
            const uint32_t debut = place % uint32_t(parJour);
            uint64_t m = 0, a = 0, j = 0;
            // Counts the places in each half-day, stopping at the end of the day. With bounds 4
            // and 6 and 10 places a day, a course of 4 places starting at 3 covers 3 to 6: one in
            // the morning, one in the afternoon, four in the day.
            for (uint32_t i = debut; i < debut + c->Duree && i < uint32_t(parJour); ++i) {
                ++j;
                m += i < matin;
                a += i >= apresMidi;
            }
            // The load is added only in weeks that are both asked for and used by the course.
            for (int32_t s = 1; s <= 52; ++s)
                if (semaines.Contient(s) && c->DomaineCours.Contient(s)) {
                    charges[0][size_t(s - 1)] += w * m;
                    charges[1][size_t(s - 1)] += w * a;
                    charges[2][size_t(s - 1)] += w * j;
                }
            return 0;
        });
    const uint64_t pas = uint64_t(std::max(infos.NombrePlacesParHeure, 1));
    auto maximum = [&](const std::array<uint64_t, 52>& c) {
        const uint64_t plus = *std::max_element(c.begin(), c.end());
        // Adding pas - 1 before dividing rounds up: 7 with a step of 4 gives 10 / 4 = 2. The
        // result is capped at the signed 32-bit maximum.
        return uint32_t(std::min<uint64_t>((plus + pas - 1) / pas, uint64_t(std::numeric_limits<int32_t>::max())));
    };
    resultat.Matin = maximum(charges[0]);
    resultat.ApresMidi = maximum(charges[1]);
    resultat.Journee = maximum(charges[2]);
    return resultat;
}

// Compares the load asked of a class with what its open half-days allow. Both figures are in
// weight times places, so they can be compared directly.
TCapacitePoids CapacitePoidsClasse(uint32_t classe, int32_t mode)
{
    TCapacitePoids r;
    const auto& crochets = CrochetsDesPoids();
    if (mode == 1 || mode == 4) {
        // In these two modes the demand comes from the hook; if it is missing or refuses, the
        // result is returned with no capacity computed.
        if (!crochets.DemandeDeClasse || !crochets.DemandeDeClasse(classe, r.Demande))
            return r;
    } else {
        if (crochets.EffacerHeuresClasse)
            crochets.EffacerHeuresClasse(classe);
        TChargesHebdomadaires charges{};
        ChargesClasse(classe, charges, true);
        r.Demande = MaxPoidsSurSemaines(charges, cadre::SemainesSelectionnees());
    }
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    uint32_t matin = 0, apresMidi = 0;
    BornesDemiJournees(matin, apresMidi);
    uint64_t matins = 0, apresMidis = 0, jours = 0;
    const TypeDomaineHebdomadaire semaines = cadre::SemainesSelectionnees();
    for (int32_t jour = 0; jour <= infos.DernierJour; ++jour) {
        const int32_t jourSemaine = JourOuvreDeRang(-1, jour) % 7;
        // A rank with no weekday, or a weekday not worked, opens nothing.
        if (jourSemaine < 0 || !infos.JoursOuvres[size_t(jourSemaine)])
            continue;
        bool m = false, a = false, j = false;
        for (uint32_t i = 0; i < parJour; ++i) {
            const uint32_t place = uint32_t(jour) * parJour + i;
            // A place free of hard unavailabilities opens the half-day.
            if (RessourceIndisponibleALaPlace(GenreRessource::Classe, classe, semaines, false, place))
                continue;
            // One free place is enough to open the day, and one on the right side of the bounds to
            // open a half-day. A free place between the two bounds opens only the day.
            j = true;
            m = m || i < matin;
            a = a || i >= apresMidi;
        }
        matins += m;
        apresMidis += a;
        jours += j;
    }
    const TLimitesPoids l = LimitesPoids();
    const uint64_t pas = uint64_t(std::max(infos.NombrePlacesParHeure, 0));
    // A limit of 0 means none was set: a half-day then takes the default and a day twice the
    // default. Negative limits count as 0.
    const uint64_t limiteMatin = uint64_t(std::max(l.Matin != 0 ? l.Matin : l.DemiJourneeParDefaut, 0));
    const uint64_t limiteApresMidi = uint64_t(std::max(l.ApresMidi != 0 ? l.ApresMidi : l.DemiJourneeParDefaut, 0));
    const uint64_t limiteJour = uint64_t(std::max(l.Journee != 0 ? l.Journee : 2 * l.DemiJourneeParDefaut, 0));
    // The stricter of the half-day and day limits wins. With 2 places per hour, 5 mornings and 4
    // afternoons limited to 10, and 5 days limited to 20, the half-days allow 2 x 90 = 180 and the
    // days 2 x 100 = 200, so the capacity is 180.
    const uint64_t capacite =
        std::min(pas * (matins * limiteMatin + apresMidis * limiteApresMidi), pas * jours * limiteJour);
    r.Capacite = uint32_t(std::min<uint64_t>(capacite, std::numeric_limits<int32_t>::max()));
    // A demand equal to the capacity is not an excess.
    r.Depassement = r.Capacite < r.Demande;
    return r;
}

// Rebuilds the class and subject relations for the whole base: unused ones are removed, then those
// of each course are created.
void MettreAJourRelationsClasseMatiereDeLaBase(bool patience)
{
    const auto& c = CrochetsDesPoids();
    auto supprimer = [&] {
        if (c.SupprimerRelationsClasseMatiereInutilisees)
            c.SupprimerRelationsClasseMatiereInutilisees(nullptr);
    };
    if (patience && CrochetsDesCoursRessources().NombreCours() > CoursAvecPatience)
        ExecuterSousPatience(TraduireCle("WinRelationClasseMatiereTraitementEnCours"), supprimer);
    else
        supprimer();
    if (c.CreerRelationsClasseMatiereDuCours)
        for (uint32_t cours : cadre::NumerosDansIndex(TableDesCours(), 0))
            c.CreerRelationsClasseMatiereDuCours(cours);
    // Emptied after the relations change and before the window is refreshed, so that the display
    // cannot pick up old weights.
    ReinitialiserCachePoids();
    if (c.RafraichirFenetrePoids)
        c.RafraichirFenetrePoids(3);
}

// Limits the creation to the given courses. The removal covers the whole base when patience is
// set, otherwise the given classes, and is skipped if there are none.
void MettreAJourRelationsClasseMatiereDesCours(const std::vector<uint32_t>& cours, bool patience,
                                               const std::vector<uint32_t>* classes)
{
    const auto& c = CrochetsDesPoids();
    bool change = false;
    // Done before the creations, so that the touched classes do not include those of an earlier
    // call; an empty course list leaves them alone.
    if (!cours.empty() && c.ViderClassesTouchees)
        c.ViderClassesTouchees();
    if (c.CreerRelationsClasseMatiereDuCours)
        for (uint32_t n : cours)
            change = c.CreerRelationsClasseMatiereDuCours(n) || change;
    auto supprimer = [&](const std::vector<uint32_t>* liste) {
        if (c.SupprimerRelationsClasseMatiereInutilisees)
            change = c.SupprimerRelationsClasseMatiereInutilisees(liste) || change;
    };
    if (patience) {
        if (CrochetsDesCoursRessources().NombreCours() > CoursAvecPatience)
            ExecuterSousPatience(TraduireCle("WinRelationClasseMatiereTraitementEnCours"), [&] { supprimer(nullptr); });
        else
            supprimer(nullptr);
    } else if (classes)
        supprimer(classes);
    ReinitialiserCachePoids();
    // The window is refreshed only when a creation or a removal reported a change.
    if (change && c.RafraichirFenetrePoids)
        c.RafraichirFenetrePoids(2);
}

void ModifierPoidsClassesMatieres(uint32_t poids, const std::vector<uint32_t>& classes,
                                  const std::vector<uint32_t>& matieres)
{
    // Sets the same weight on every pairing: 2 classes and 3 subjects make 6 calls.
    if (const auto& modifier = CrochetsDesPoids().ModifierPoidsRelationClasseMatiere)
        for (uint32_t classe : classes)
            for (uint32_t matiere : matieres)
                modifier(classe, matiere, poids);
    // Cached course weights derive from the weights just set, so they are dropped.
    ReinitialiserCachePoids();
}
