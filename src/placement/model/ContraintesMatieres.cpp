// The subject-pair constraints of a class: the pairs that concern the course are read once per
// evaluation from the class's pair table, each pair describes the course in question and makes the
// sub-constraints its rows ask for (same half-day or day, two days running, forbidden succession,
// maxima per half-day and day), which then accumulate the class's placed courses and forbid or weigh
// the course's places like any indirect constraint.

#include "placement/model/ContraintesMatieres.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "framework/containers/TableauDomaine.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

using S = TypeDomaineHebdomadaire;
using namespace TypesCatalogue;
using namespace TypeContrainteMatiere;
constexpr uint8_t GClasseContraintesMatieres = 2, GPartieContraintesMatieres = 3;
// Offsets of the nine counts of a span decomposition.
enum : size_t { CMatinContraintesMatieres, CMatinBlocsContraintesMatieres, CVersMidiContraintesMatieres, CDedansContraintesMatieres, CMidiSuiteContraintesMatieres, CApresMidiContraintesMatieres, CApresMidiBlocsContraintesMatieres, CPlageContraintesMatieres, COccupeContraintesMatieres };
// The subject-spread weight among the placement criteria.
constexpr size_t IndexPoidsEtalement = 8;

TContrainteCoupleMatieres& CoupleDe(const TContrainte& c) { return *static_cast<TContrainteCoupleMatieres*>(c.Parent); }

uint32_t JoursDeGrilleContraintesMatieres(const TContexteContraintesCours& c) { return std::min<uint32_t>(c.NombreDeJours(), 7); }

int32_t Sature(int64_t v) { return int32_t(std::clamp<int64_t>(v, -0x7FFFFFFF, 0x7FFFFFFF)); }

void PlafonnerAUn(TDecompositionPlage& d)
{
    for (uint32_t& k : d.Comptes)
        k = k != 0 ? 1 : 0;
}

// The starts of the day whose weeks lie in the course-domain cache of the related course.
TExclusions ExclusionsDuCache(TContexteContraintesCours& c, std::vector<uint64_t>& tampon)
{
    if (!c.CacheExiste() || !c.ChercherDomaine() || c.DomaineCourant() == nullptr)
        return {};
    const TTableauDomaine& domaine = *c.DomaineCourant();
    tampon.assign(c.PlacesParJour(), 0);
    for (uint32_t i = 0; i < tampon.size() && int32_t(i) < domaine.Nombre(); ++i)
        tampon[i] = MotSemaines(domaine.LireDomaine(int32_t(i)));
    return tampon;
}

// Calls f(weeks, A, B) once for each set of weeks of the word sharing the half-day bounds of the day.
template <class F>
void ParBornesDuJour(TContexteContraintesCours& c, uint32_t jour, uint64_t mot, F&& f)
{
    struct TGroupe {
        uint64_t Semaines;
        uint32_t A, B;
    };
    TGroupe groupes[52];
    uint32_t n = 0;
    PourChaqueSemaine(mot, [&](int32_t semaine) {
        uint32_t a = 0, b = 0;
        TContrainteCumulDemiJournee::BornesDuJour(c, jour, semaine, a, b);
        for (uint32_t g = 0; g < n; ++g)
            if (groupes[g].A == a && groupes[g].B == b) {
                groupes[g].Semaines |= MotSemaine(semaine);
                return;
            }
        groupes[n++] = {MotSemaine(semaine), a, b};
    });
    for (uint32_t g = 0; g < n; ++g)
        f(groupes[g].Semaines, std::min(groupes[g].A, c.PlacesParJour()), std::min(groupes[g].B, c.PlacesParJour()));
}

// A weight with duration: on every start of the course that would overlap premiere..derniere.
void PoidsAvecDuree(TValeursPlaces& valeurs, const TContexteContraintesCours& c, uint64_t mot, uint32_t premiere,
                    uint32_t derniere, int64_t montant)
{
    if (montant == 0 || premiere > derniere || mot == 0)
        return;
    valeurs.PenaliserDebutsSemaines(mot, premiere, true, DiagAucun, {}, Sature(montant), c.MasqueCours.get(), c.Duree,
                                    derniere);
}

// Where a related course stands: its day, the first and last places of that day.
struct TJourLie {
    uint32_t Jour = 0, Debut = 0, Fin = 0, ParJour = 0;
    bool Precedent = false, Suivant = false;
};
bool JourDuCoursLie(TContexteContraintesCours& c, TJourLie& j)
{
    j.ParJour = c.PlacesParJour();
    if (j.ParJour == 0)
        return false;
    j.Jour = c.PlaceCours() / j.ParJour;
    if (j.Jour >= JoursDeGrilleContraintesMatieres(c) || !c.JourAdmis(j.Jour))
        return false;
    j.Debut = j.Jour * j.ParJour;
    j.Fin = j.Debut + j.ParJour - 1;
    j.Precedent = j.Jour > 0;
    j.Suivant = j.Jour + 1 < JoursDeGrilleContraintesMatieres(c);
    return true;
}

// The father of the related course (the course itself without one) joins the set's list of met fathers;
// the first meeting with related weeks lowers the evaluation's excess of related courses.
void CompterPereRencontre(const TContrainte& contrainte, uint64_t semaines)
{
    // The subject constraints live in the course sets only.
    auto* jeu = static_cast<TJeuDeContraintesCours*>(contrainte.Jeu);
    const TContexteContraintesCours* c = jeu != nullptr ? &jeu->ContexteCours() : nullptr;
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    if (lie == nullptr)
        return;
    const uint32_t n = c->NumeroLie();
    const uint32_t pereLu = lie->CoursPere;
    const uint32_t pere = lie->Parente == ParenteCours::Fils && pereLu != 0 ? pereLu : n;
    if (pere == 0 || !jeu->NoterPereRencontre(pere))
        return;
    int32_t& exces = jeu->Partage().CoursEvalue.ExcesCoursLies;
    if (exces > 0 && semaines != 0)
        --exces;
}

// What the subjects of a course for a class or part read: the course table's subject index and its status
// and kinship index (their keys hold the subject, kinship and father a lookup reads), the relations, the
// precisions (a teacher's share), the subjects (the nameless one), and what makes a resource's family; and
// the pairs of a class, its pair table. Placing a course writes none of them. Eleven stamps, then the
// resource table's of each genre.
using TEstampillesMatieresGardees = std::array<uint64_t, 11 + GenreRessource::Salle + 1>;

TEstampillesMatieresGardees EstampillesMatieresGardees()
{
    TCours* c = TableCoursCourante();
    TEstampillesMatieresGardees e{XiNaissance(c),
                                  XiEstampilleIndex(c, IndexCours::Matiere),
                                  XiEstampilleIndex(c, IndexCours::Parente),
                                  XiEstampille(RelationCoursRessourceCourante()),
                                  XiEstampille(cadre::Handle(TablePrecision)),
                                  XiEstampille(cadre::Handle(TableMatiere)),
                                  XiEstampille(cadre::Handle(TableRelationPartiesDeClasse)),
                                  XiEstampille(cadre::Handle(TableRelationGroupeComposante)),
                                  XiEstampille(cadre::Handle(TableRelationSalles)),
                                  XiEstampille(cadre::Handle(TablePartition)),
                                  XiEstampille(HandleContraintesMatieres())};
    for (uint8_t genre = 0; genre <= GenreRessource::Salle; ++genre)
        e[11 + genre] = XiEstampille(TableDeGenreRessource(genre));
    return e;
}

} // namespace

// The families of the classes and parts, the subjects each course teaches one of them over some weeks, and
// the pairs of a class for the subjects of a course, under the stamps above: over the optimiser's run (the
// evaluations' keeper) and, between runs, over the evaluations of the course sets (a series of their own). A
// new keeper, its end or a change of stamps starts a new generation, which leaves every entry stale.
struct TMatieresGardees {
    static constexpr uint32_t MatieresParEntree = 4;
    // The series of the answers kept while no keeper lives (a keeper's series is a count from 1).
    static constexpr uint64_t SerieHorsGarde = UINT64_MAX;
    // A course shared by many classes and parts is asked for each of them: the answers are kept in one
    // table of open addressing by course, resource and weeks, an entry of an older generation free.
    struct TEntree {
        uint32_t Generation = 0;
        uint32_t Cours = 0;
        uint32_t Ressource = 0;
        uint8_t Genre = 0;
        bool AvecMatiereCours = false;
        uint8_t Nombre = 0;
        S Semaines{};
        uint32_t Matieres[MatieresParEntree]{};
    };
    std::vector<TEntree> Entrees;
    // The entries of the generation: the table doubles past half full.
    uint32_t EntreesTenues = 0;
    struct TFamille {
        uint32_t Generation = 0;
        uint32_t Debut = 0, Nombre = 0;
    };
    uint64_t Serie = 0;
    uint32_t Generation = 1;
    bool Actives = false;
    // The checks of the context whose set evaluates (given at each resource's evaluation).
    TVerificationMatieresGardees* Verification = nullptr;
    TEstampillesMatieresGardees Estampilles{};
    // Classes (0) and parts (1) by number, their members one family after the other in the generation.
    std::array<std::vector<TFamille>, 2> Familles;
    std::vector<std::pair<uint8_t, uint32_t>> Membres;
    // By class, the pairs found for every list of subjects asked in the generation: the lists one after the
    // other in `MatieresDesListes`, their pairs in `Couples`. A class's entries of an older generation are
    // stale and emptied when it is asked again.
    struct TCouplesDeMatieres {
        uint64_t Empreinte = 0;
        uint32_t DebutMatieres = 0, NombreMatieres = 0;
        uint32_t Debut = 0, Nombre = 0;
    };
    struct TClasseGardee {
        uint32_t Generation = 0;
        std::vector<TCouplesDeMatieres> Entrees;
    };
    std::vector<TClasseGardee> ParClasse;
    std::vector<uint32_t> MatieresDesListes;
    std::vector<TCoupleMatieres> Couples;
};

namespace {

// At the start of a resource's evaluation, which writes nothing: whether kept answers may be given (under
// the series given, 0 for none), and which of them still hold.
void ActualiserMatieresGardees(TMatieresGardees& g, uint64_t serie, TVerificationMatieresGardees& verification)
{
    TCours* c = TableCoursCourante();
    g.Verification = &verification;
    g.Actives = serie != 0 && c != nullptr;
    if (!g.Actives)
        return;
    const TEstampillesMatieresGardees e = EstampillesMatieresGardees();
    if (serie != g.Serie || e != g.Estampilles) {
        g.Serie = serie;
        g.Estampilles = e;
        ++g.Generation;
        g.Membres.clear();
        // Room for every class and part at once (a family holds a class and its parts, or a part and its
        // class), and for a few answers a course, so that the run seldom grows the lists.
        g.EntreesTenues = 0;
        const size_t entrees = std::bit_ceil(std::max<size_t>(64, 8 * (size_t{XiNombreArticles(c)} + 1)));
        if (g.Entrees.size() < entrees)
            g.Entrees.assign(entrees, {});
        size_t membres = 0;
        for (uint8_t i = 0; i < 2; ++i) {
            void* table = TableDeGenreRessource(uint8_t(GClasseContraintesMatieres + i));
            const size_t n = size_t{XiNombreArticles(table)} + 1;
            g.Familles[i].resize(std::max(g.Familles[i].size(), n));
            membres += 2 * n;
        }
        g.Membres.reserve(membres);
        g.Couples.clear();
        g.MatieresDesListes.clear();
        g.ParClasse.resize(std::max(g.ParClasse.size(), g.Familles[0].size()));
        g.Couples.reserve(8 * g.ParClasse.size());
    }
}

// The family of a class or part into the search, a kept one while it holds.
void PreparerRechercheGardee(TMatieresGardees& g, uint8_t genre, uint32_t ressource, TRechercheMatieres& recherche)
{
    if (!g.Actives || (genre != GClasseContraintesMatieres && genre != GPartieContraintesMatieres)) {
        PreparerRechercheMatieres(genre, ressource, recherche);
        return;
    }
    std::vector<TMatieresGardees::TFamille>& familles = g.Familles[genre - GClasseContraintesMatieres];
    if (ressource >= familles.size())
        familles.resize(std::max<size_t>(size_t{ressource} + 1, familles.size() * 2));
    TMatieresGardees::TFamille& f = familles[ressource];
    TVerificationMatieresGardees& v = *g.Verification;
    if (f.Generation == g.Generation) {
        recherche.Genre = genre;
        recherche.Ressource = ressource;
        recherche.Famille.assign(g.Membres.begin() + f.Debut, g.Membres.begin() + f.Debut + f.Nombre);
        ++v.Gardees;
        if (v.Active) {
            ++v.Verifiees;
            TRechercheMatieres refaite;
            PreparerRechercheMatieres(genre, ressource, refaite);
            if (refaite.Famille != recherche.Famille)
                ++v.Differentes;
        }
        return;
    }
    ++v.Calculees;
    PreparerRechercheMatieres(genre, ressource, recherche);
    f.Debut = uint32_t(g.Membres.size());
    f.Nombre = uint32_t(recherche.Famille.size());
    f.Generation = g.Generation;
    g.Membres.insert(g.Membres.end(), recherche.Famille.begin(), recherche.Famille.end());
}

size_t PositionMatieresGardees(uint32_t cours, uint8_t genre, uint32_t ressource, bool avecMatiereCours, const S& semaines,
                               size_t masque)
{
    uint64_t mot = 0;
    std::memcpy(&mot, semaines.Octets, sizeof semaines.Octets);
    uint64_t h = (uint64_t{cours} << 32 | uint64_t{ressource} << 2 | uint64_t{genre} << 1 | (avecMatiereCours ? 1 : 0));
    h = (h ^ mot * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
    return size_t(h ^ h >> 29) & masque;
}

// The entry kept for the course, the search's resource and the weeks; nullptr when none holds.
const TMatieresGardees::TEntree* EntreeGardee(const TMatieresGardees& g, const TRechercheMatieres& recherche,
                                              bool avecMatiereCours, uint32_t cours, const S& semaines)
{
    if (!g.Actives || cours == 0 || g.Entrees.empty())
        return nullptr;
    // The entries of a position's run are those of the generation up to the first older one.
    const size_t masque = g.Entrees.size() - 1;
    for (size_t i = PositionMatieresGardees(cours, recherche.Genre, recherche.Ressource, avecMatiereCours, semaines, masque);;
         i = (i + 1) & masque) {
        const TMatieresGardees::TEntree& e = g.Entrees[i];
        if (e.Generation != g.Generation)
            return nullptr;
        if (e.Cours == cours && e.Genre == recherche.Genre && e.Ressource == recherche.Ressource &&
            e.AvecMatiereCours == avecMatiereCours && e.Semaines == semaines)
            return &e;
    }
}

// A new answer into the first free entry of its run; past half full the table doubles, the generation's
// entries placed again.
void GarderMatieres(TMatieresGardees& g, const TMatieresGardees::TEntree& nouvelle)
{
    if (2 * (size_t{g.EntreesTenues} + 1) > g.Entrees.size()) {
        std::vector<TMatieresGardees::TEntree> anciennes(g.Entrees.size() * 2);
        anciennes.swap(g.Entrees);
        g.EntreesTenues = 0;
        for (const TMatieresGardees::TEntree& e : anciennes)
            if (e.Generation == g.Generation)
                GarderMatieres(g, e);
    }
    const size_t masque = g.Entrees.size() - 1;
    size_t i = PositionMatieresGardees(nouvelle.Cours, nouvelle.Genre, nouvelle.Ressource, nouvelle.AvecMatiereCours,
                                       nouvelle.Semaines, masque);
    while (g.Entrees[i].Generation == g.Generation)
        i = (i + 1) & masque;
    g.Entrees[i] = nouvelle;
    ++g.EntreesTenues;
}

// The subjects course `cours` (its record `article`, read from its table, not a record being edited) teaches
// the search's resource over the weeks, into the list emptied first: a kept answer while it holds.
void MatieresGardeesDuCours(TMatieresGardees& g, TRechercheMatieres& recherche, bool avecMatiereCours, uint32_t cours,
                            const TCours& article, std::vector<uint32_t>& matieres, const S& semaines)
{
    matieres.clear();
    if (cours == 0)
        return;
    if (!g.Actives || g.Entrees.empty()) {
        MatieresDeRessourceDuCours(recherche, avecMatiereCours, matieres, semaines, cours, article);
        return;
    }
    TVerificationMatieresGardees& v = *g.Verification;
    if (const TMatieresGardees::TEntree* gardee = EntreeGardee(g, recherche, avecMatiereCours, cours, semaines)) {
        const TMatieresGardees::TEntree& e = *gardee;
        matieres.assign(e.Matieres, e.Matieres + e.Nombre);
        ++v.Gardees;
        if (v.Active) {
            ++v.Verifiees;
            std::vector<uint32_t> refaites;
            MatieresDeRessourceDuCours(recherche, avecMatiereCours, refaites, semaines, cours, article);
            if (refaites != matieres)
                ++v.Differentes;
        }
        return;
    }
    ++v.Calculees;
    MatieresDeRessourceDuCours(recherche, avecMatiereCours, matieres, semaines, cours, article);
    // A course of many subjects for one resource is rare: it is looked up each time.
    if (matieres.size() > TMatieresGardees::MatieresParEntree)
        return;
    TMatieresGardees::TEntree e;
    e.Generation = g.Generation;
    e.Cours = cours;
    e.Ressource = recherche.Ressource;
    e.Genre = recherche.Genre;
    e.AvecMatiereCours = avecMatiereCours;
    e.Semaines = semaines;
    e.Nombre = uint8_t(matieres.size());
    std::copy(matieres.begin(), matieres.end(), e.Matieres);
    GarderMatieres(g, e);
}

} // namespace


// ---- The subject constraints ----

TContraintesMatieres::TContraintesMatieres(TContrainte* parent)
    : TContrainteIndirecteCours(Kmatieres, parent, DiagAucun), FRecherche(std::make_unique<TRechercheMatieres>()),
      FGardees(std::make_unique<TMatieresGardees>())
{
}
TContraintesMatieres::~TContraintesMatieres() = default;

bool TContraintesMatieres::Applicable(const S& semaines) const
{
    const TContexteContraintesCours* c = ContexteCours();
    return TContrainteIndirecteCours::Applicable(semaines) && c != nullptr &&
           (c->Genre == GClasseContraintesMatieres || c->Genre == GPartieContraintesMatieres);
}

void TContraintesMatieres::Abandonner()
{
    for (auto& couple : FCouples)
        couple->Abandonner();
    FEnCours = false;
}

void TContraintesMatieres::AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                                              const S& semaines)
{
    // A class's or part's own relations miss the courses of the classes and parts that share its
    // students: a whole-class course is no relation of its parts, nor a part's course of its class.
    auto* liste = dynamic_cast<TRelationsCours*>(relations);
    if (liste == nullptr) {
        TContrainteIndirecteCours::AppliquerIndirecte(relations, valeurs, semaines);
        return;
    }
    FRelationsEtendues.Numeros.assign(liste->Numeros.begin(), liste->Numeros.end());
    FEtendre = true;
    struct Fin {
        bool& e;
        ~Fin() { e = false; }
    } fin{FEtendre};
    TContrainteIndirecteCours::AppliquerIndirecte(&FRelationsEtendues, valeurs, semaines);
}

void TContraintesMatieres::AjouterCoursDeLaFamille(const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    // The subject constraints live in the course sets only.
    auto* jeu = static_cast<TJeuDeContraintesCours*>(Jeu);
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    TCours* t = TableCoursCourante();
    if (c == nullptr || jeu == nullptr || r == nullptr || t == nullptr)
        return;
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(t);
    FCoursVus.clear();
    // The course of each relation from the occupancy of the resources, which holds every relation by number;
    // read from its record where it does not.
    const TOccupationRessources* occupation =
        TJeuDeContraintesCours::CoursLiesDepuisOccupation && !c->FilsDePereNonPlace ? c->OccupationActualisee() : nullptr;
    for (uint32_t relation : FRelationsEtendues.Numeros) {
        uint32_t cours = 0;
        if (occupation != nullptr && occupation->Relation(relation, cours) != nullptr)
            FCoursVus.push_back(cours);
        else if (XiLireArticle(r, relation))
            FCoursVus.push_back(r->Cours);
    }
    std::sort(FCoursVus.begin(), FCoursVus.end());
    FAjouts.clear();
    // One pointer captured: the walk's routine allocates nothing.
    struct Visite {
        TJeuDeContraintesCours* Jeu;
        std::vector<std::pair<uint32_t, uint32_t>>* Ajouts;
        S Semaines;
        TCours* Cours;
    } visite{jeu, &FAjouts, semaines, t};
    for (const auto& [genre, ressource] : FRecherche->Famille) {
        if ((genre != GClasseContraintesMatieres && genre != GPartieContraintesMatieres) || (genre == c->Genre && ressource == c->Ressource))
            continue;
        // The hook of the cancelled courses may read the current course: with it, the walk by the records.
        if (jeu->Remplacements) {
            ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, semaines, DrapeauxRelations{},
                                                [x = &visite] {
                                                    if (x->Jeu->RelationRetenue(x->Semaines))
                                                        x->Ajouts->emplace_back(XiNumeroCourant(x->Cours),
                                                                                RelationCourante());
                                                    return 0;
                                                });
            continue;
        }
        // Otherwise the walk the set keeps for the evaluation (the same students' courses ask it again): the
        // pairs are sorted below, so the order of the walk does not matter.
        for (const TJeuDeContraintesCours::TCoursRetenu& k : jeu->CoursRetenusDe(genre, ressource, semaines))
            FAjouts.emplace_back(k.Cours, k.Relation);
    }
    std::sort(FAjouts.begin(), FAjouts.end());
    // Both lists sorted by course: one walk through the resource's own courses.
    uint32_t precedent = 0;
    auto vu = FCoursVus.begin();
    for (const auto& [cours, relation] : FAjouts) {
        if (cours == precedent)
            continue;
        while (vu != FCoursVus.end() && *vu < cours)
            ++vu;
        if (vu != FCoursVus.end() && *vu == cours)
            continue;
        precedent = cours;
        FRelationsEtendues.Numeros.push_back(relation);
    }
}

void TContraintesMatieres::TrouverCouplesGardes(uint32_t classe)
{
    TMatieresGardees& g = *FGardees;
    if (!g.Actives || classe >= g.ParClasse.size()) {
        TrouverCouplesMatieres(classe, FMatieresCours, FLignes);
        return;
    }
    TMatieresGardees::TClasseGardee& garde = g.ParClasse[classe];
    if (garde.Generation != g.Generation) {
        garde.Generation = g.Generation;
        garde.Entrees.clear();
    }
    uint64_t empreinte = FMatieresCours.size();
    for (uint32_t m : FMatieresCours)
        empreinte = empreinte * 0x9E3779B97F4A7C15ull + m;
    TVerificationMatieresGardees& v = *g.Verification;
    for (const TMatieresGardees::TCouplesDeMatieres& e : garde.Entrees) {
        const auto matieres = g.MatieresDesListes.begin() + e.DebutMatieres;
        if (e.Empreinte != empreinte ||
            !std::equal(matieres, matieres + e.NombreMatieres, FMatieresCours.begin(), FMatieresCours.end()))
            continue;
        FLignes.assign(g.Couples.begin() + e.Debut, g.Couples.begin() + e.Debut + e.Nombre);
        ++v.Gardees;
        if (v.Active) {
            ++v.Verifiees;
            std::vector<TCoupleMatieres> refaites;
            TrouverCouplesMatieres(classe, FMatieresCours, refaites);
            if (refaites != FLignes)
                ++v.Differentes;
        }
        return;
    }
    ++v.Calculees;
    TrouverCouplesMatieres(classe, FMatieresCours, FLignes);
    garde.Entrees.push_back({empreinte, uint32_t(g.MatieresDesListes.size()), uint32_t(FMatieresCours.size()),
                             uint32_t(g.Couples.size()), uint32_t(FLignes.size())});
    g.MatieresDesListes.insert(g.MatieresDesListes.end(), FMatieresCours.begin(), FMatieresCours.end());
    g.Couples.insert(g.Couples.end(), FLignes.begin(), FLignes.end());
}

void TContraintesMatieres::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    if (FEnCours)
        Abandonner();
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    FNombreCouples = 0;
    FMatieresCours.clear();
    TContexteContraintesCours* c = ContexteCours();
    // A base without any subject pair: no pair to look for, whatever the course teaches.
    if (c == nullptr || NombreContraintesMatieres() == 0)
        return;
    const uint32_t classe = c->Genre == GClasseContraintesMatieres ? c->Ressource : c->Genre == GPartieContraintesMatieres ? ClasseDePartie(c->Ressource) : 0;
    TCours* t = TableCoursCourante();
    if (classe == 0 || t == nullptr)
        return;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu);
    // Without a keeper the answers hold as long as their stamps: what changes them changes a stamp, and each
    // related course of a maximum asks its subjects again at every evaluation of its class.
    const uint64_t serie = jeu != nullptr ? jeu->Partage().GardesFigures.SerieEnCours() : 0;
    ActualiserMatieresGardees(*FGardees, jeu == nullptr ? 0 : serie != 0 ? serie : TMatieresGardees::SerieHorsGarde,
                              c->Verifications->MatieresGardees);
    {
        XiPositionGuard garde(t);
        // Most often the course stands there already, as its record holds it: then nothing is read.
        if (c->Cours != 0 && !XiRevenir(t, c->Cours))
            return;
        PreparerRechercheGardee(*FGardees, c->Genre, c->Ressource, *FRecherche);
        // A course not in the base is read from its record as it stands, never from what was kept.
        if (c->Cours != 0)
            MatieresGardeesDuCours(*FGardees, *FRecherche, true, c->Cours, *t, FMatieresCours, semaines);
        else
            MatieresDeRessourceDansCoursCourant(*FRecherche, true, FMatieresCours, semaines);
        if (FMatieresCours.empty() && t->Matiere != 0)
            FMatieresCours.push_back(t->Matiere);
    }
    if (FMatieresCours.empty())
        return;
    TrouverCouplesGardes(classe);
    FEnCours = true;
    for (const TCoupleMatieres& ligne : FLignes) {
        if (FNombreCouples == FCouples.size())
            FCouples.push_back(std::make_unique<TContrainteCoupleMatieres>(this));
        TContrainteCoupleMatieres& couple = *FCouples[FNombreCouples++];
        couple.Definir(ligne);
        couple.Violable.ReinitialiserViolable(valeurs, semaines);
        couple.AllouerValeursIntermediaires(valeurs, semaines);
    }
    if (FEtendre && FNombreCouples > 0)
        AjouterCoursDeLaFamille(semaines);
    valeurs.DefinirViolableCourant(&Violable);
}

void TContraintesMatieres::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || FNombreCouples == 0)
        return;
    const TCours* lie = c->ArticleLie();
    if (lie == nullptr)
        return;
    // A son course's related courses count without their own subject.
    MatieresGardeesDuCours(*FGardees, *FRecherche, c->ParenteEvaluee != ParenteCours::Fils, c->NumeroLie(), *lie,
                           FMatieresLie, semaines);
    if (FMatieresLie.empty())
        return;
    auto enseigne = [&](uint32_t m) { return std::binary_search(FMatieresLie.begin(), FMatieresLie.end(), m); };
    for (uint32_t i = 0; i < FNombreCouples; ++i) {
        TContrainteCoupleMatieres& couple = *FCouples[i];
        const uint8_t drapeaux = uint8_t((enseigne(couple.Matiere1()) ? DrapeauxCouple::Matiere1 : 0) |
                                         (enseigne(couple.Matiere2()) ? DrapeauxCouple::Matiere2 : 0));
        if (drapeaux == 0)
            continue;
        couple.DrapeauxCoursLie = drapeaux;
        couple.Violable.ReinitialiserViolable(valeurs, semaines);
        couple.Appliquer(valeurs, semaines);
    }
    valeurs.DefinirViolableCourant(&Violable);
}

bool TContraintesMatieres::CoursLieSansApport(uint32_t cours, const S& semaines) const
{
    const TContexteContraintesCours* c = ContexteCours();
    // While kept answers are checked, every related course goes through Appliquer, which checks them.
    TVerificationMatieresGardees* v = FGardees->Verification;
    if (c == nullptr || v == nullptr || v->Active)
        return false;
    const TMatieresGardees::TEntree* e =
        EntreeGardee(*FGardees, *FRecherche, c->ParenteEvaluee != ParenteCours::Fils, cours, semaines);
    if (e == nullptr)
        return false;
    // What Appliquer would hand the pairs: none of them concerns a subject of the course.
    const uint32_t* debut = e->Matieres;
    const uint32_t* fin = e->Matieres + e->Nombre;
    for (uint32_t i = 0; i < FNombreCouples; ++i)
        if (std::binary_search(debut, fin, FCouples[i]->Matiere1()) || std::binary_search(debut, fin, FCouples[i]->Matiere2()))
            return false;
    ++v->Gardees;
    return true;
}

void TContraintesMatieres::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    for (uint32_t i = 0; i < FNombreCouples; ++i) {
        TContrainteCoupleMatieres& couple = *FCouples[i];
        couple.Violable.ReinitialiserViolable(valeurs, semaines);
        couple.RendreValeursIntermediaires(valeurs, semaines);
    }
    FEnCours = false;
    valeurs.DefinirViolableCourant(&Violable);
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- A pair ----

TContrainteCoupleMatieres::TContrainteCoupleMatieres(TContrainte* parent)
    : TContrainteIndirecteCours(parent != nullptr ? parent->Types : Kmatieres, parent, DiagAucun)
{
}
TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

uint8_t TContrainteCoupleMatieres::Entree(int32_t semaine, uint32_t offset) const
{
    if (semaine < 1 || semaine > 52)
        return 0;
    if (!FComplexe)
        return FResumes[semaine];
    return offset < FParJour ? FEntrees[size_t(semaine - 1) * FParJour + offset] : 0;
}

uint8_t TContrainteCoupleMatieres::Resume(int32_t semaine) const
{
    return semaine >= 1 && semaine <= 52 ? FResumes[semaine] : 0;
}

uint32_t TContrainteCoupleMatieres::CompterOffsets(int32_t semaine, uint32_t depart, uint32_t n, bool enArriere) const
{
    uint32_t compte = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (enArriere && i > depart)
            break;
        compte += Entree(semaine, enArriere ? depart - i : depart + i) != 0 ? 1 : 0;
    }
    return compte;
}

void TContrainteCoupleMatieres::PartDuCours(int32_t semaine, uint64_t occupes, const TDecompositionPlage& d,
                                            TDecompositionPlage& r) const
{
    if (!FComplexe) {
        r = d;
        return;
    }
    r = {};
    if ((FSemaines & MotSemaine(semaine)) == 0 || occupes == 0)
        return;
    const uint32_t f = uint32_t(std::countr_zero(occupes)), l = 63 - uint32_t(std::countl_zero(occupes));
    const auto& k = d.Comptes;
    if (k[CMatinBlocsContraintesMatieres] != 0)
        r.Comptes[CMatinBlocsContraintesMatieres] = CompterOffsets(semaine, f, k[CMatinContraintesMatieres], false);
    if (k[CApresMidiBlocsContraintesMatieres] != 0)
        r.Comptes[CApresMidiBlocsContraintesMatieres] = CompterOffsets(semaine, l, k[CApresMidiContraintesMatieres], true);
    if (k[COccupeContraintesMatieres] != 0)
        r.Comptes[COccupeContraintesMatieres] = CompterOffsets(semaine, f, l - f + 1, false);
    if (k[CDedansContraintesMatieres] != 0)
        r.Comptes[CDedansContraintesMatieres] = CompterOffsets(semaine, f, l - f + 1, false);
}

uint32_t TContrainteCoupleMatieres::LigneRetenue(uint8_t type) const
{
    return type < Nombre && (FRetenues >> type & 1) != 0 ? FCouple.Lignes[type] : 0;
}

uint32_t TContrainteCoupleMatieres::MaxRetenu(uint8_t type) const
{
    return LigneRetenue(type) != 0 ? FCouple.MaxHeures[type] : 0;
}

void TContrainteCoupleMatieres::Abandonner()
{
    for (uint32_t i = 0; i < FNombreActives; ++i) {
        FActives[i]->DefinirNombreSousDomaines(FActives[i]->NombreSousDomaines());
        FActives[i]->LibererDomainesJours();
    }
    FNombreActives = 0;
    FAlloue = false;
}

void TContrainteCoupleMatieres::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    if (FAlloue)
        Abandonner();
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    FNombreActives = 0;
    FSemaines = 0;
    FComplexe = false;
    FRetenues = 0;
    std::fill(std::begin(FResumes), std::end(FResumes), uint8_t{0});
    TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || Parent == nullptr)
        return;
    const uint64_t w = MotSemaines(semaines);
    FParJour = c->PlacesParJour();
    auto drapeaux = [&](uint32_t matiere) {
        return uint8_t((matiere != 0 && matiere == FCouple.Matiere1 ? DrapeauxCouple::Matiere1 : 0) |
                       (matiere != 0 && matiere == FCouple.Matiere2 ? DrapeauxCouple::Matiere2 : 0));
    };
    if (c->ParenteEvaluee == ParenteCours::Pere && c->MasqueCours) {
        // A complex course: offset by offset, the son there or the course's own subject.
        FComplexe = true;
        FEntrees.assign(size_t(FParJour) * 52, 0);
        const TMasqueCours& masque = *c->MasqueCours;
        const uint8_t propre = drapeaux(c->Cours != 0 ? MatiereCours(c->Cours) : 0);
        uint32_t fils[8]{};
        uint8_t drapeauxFils[8]{};
        uint32_t nombreFils = 0;
        auto duFils = [&](uint32_t cours) -> uint8_t {
            for (uint32_t i = 0; i < nombreFils; ++i)
                if (fils[i] == cours)
                    return drapeauxFils[i];
            const uint8_t d = drapeaux(MatiereCours(cours));
            if (nombreFils < 8) {
                fils[nombreFils] = cours;
                drapeauxFils[nombreFils++] = d;
            }
            return d;
        };
        const uint32_t positions = std::min<uint32_t>(masque.NombrePositions, FParJour);
        PourChaqueSemaine(w, [&](int32_t semaine) {
            for (uint32_t i = 0; i < positions; ++i) {
                if (!masque.SemainesDePosition(i).Contient(semaine))
                    continue;
                const auto cours = masque.CoursOccupant(semaine, i);
                uint8_t d = propre;
                if (cours != 0 && cours != PlusieursCoursOccupants)
                    d |= duFils(uint32_t(cours));
                if (d == 0)
                    continue;
                FEntrees[size_t(semaine - 1) * FParJour + i] = d;
                FResumes[semaine] |= d;
                FSemaines |= MotSemaine(semaine);
            }
        });
    } else {
        const auto& matieres = static_cast<const TContraintesMatieres*>(Parent)->MatieresDuCours();
        auto enseigne = [&](uint32_t m) { return std::binary_search(matieres.begin(), matieres.end(), m); };
        const uint8_t d = uint8_t((enseigne(FCouple.Matiere1) ? DrapeauxCouple::Matiere1 : 0) |
                                  (enseigne(FCouple.Matiere2) ? DrapeauxCouple::Matiere2 : 0));
        FSemaines = w & MasqueSemainesAnnee;
        PourChaqueSemaine(w, [&](int32_t semaine) { FResumes[semaine] = d; });
    }
    if (FSemaines == 0)
        return;
    // The rows whose kinds the context leaves all out are dropped.
    const TypeDiagnostics ignores = c->TypesIgnores;
    auto tousIgnores = [&](std::initializer_list<int32_t> types) {
        for (int32_t t : types)
            if (!ignores.Contient(t))
                return false;
        return true;
    };
    const bool lache[Nombre] = {
        tousIgnores({DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                     DiagMatieresIncompatiblesMatinOuSoir}),
        tousIgnores({DiagMatieresIncompatiblesJournee}),
        tousIgnores({DiagMatieresIncompatiblesDeuxJours}),
        tousIgnores({DiagSuccessionMatiere}),
        tousIgnores({DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                     DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereMatinQ,
                     DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ}),
        tousIgnores({DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereJourneeQ}),
        true};
    for (uint8_t t = 0; t < Nombre; ++t)
        if (FCouple.Lignes[t] != 0 && !lache[t])
            FRetenues |= uint8_t(1u << t);
    auto activer = [&](TContrainteIndirecteCours* sc) { FActives[FNombreActives++] = sc; };
    if (LigneRetenue(MaxHeuresDemiJour) != 0 || LigneRetenue(MaxHeuresJour) != 0) {
        if (!FMaxAB)
            FMaxAB = std::make_unique<TContrainteMaxHeuresMatiere>(1, this);
        if (!FMaxQ)
            FMaxQ = std::make_unique<TContrainteMaxHeuresMatiere>(0, this);
        activer(FMaxAB.get());
        activer(FMaxQ.get());
    }
    if (LigneRetenue(DeuxJours) != 0) {
        if (!FDeuxJours)
            FDeuxJours = std::make_unique<TContrainteDeuxJoursMatiere>(this);
        activer(FDeuxJours.get());
    }
    if (LigneRetenue(SuccessionInterdite) != 0) {
        if (!FSuccession)
            FSuccession = std::make_unique<TContrainteSuccessionMatieres>(this);
        activer(FSuccession.get());
    }
    if (LigneRetenue(MemeDemiJournee) != 0 || LigneRetenue(MemeJournee) != 0) {
        if (!FIncompatibilite)
            FIncompatibilite = std::make_unique<TContrainteIncompatibiliteMatiere>(this);
        activer(FIncompatibilite.get());
    }
    FAlloue = true;
    for (uint32_t i = 0; i < FNombreActives; ++i) {
        FActives[i]->Violable.ReinitialiserViolable(valeurs, semaines);
        valeurs.DefinirViolableCourant(&FActives[i]->Violable);
        FActives[i]->AllouerValeursIntermediaires(valeurs, semaines);
    }
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    for (uint32_t i = 0; i < FNombreActives; ++i) {
        FActives[i]->Violable.ReinitialiserViolable(valeurs, semaines);
        valeurs.DefinirViolableCourant(&FActives[i]->Violable);
        FActives[i]->Appliquer(valeurs, semaines);
    }
}

void TContrainteCoupleMatieres::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    for (uint32_t i = 0; i < FNombreActives; ++i) {
        FActives[i]->Violable.ReinitialiserViolable(valeurs, semaines);
        valeurs.DefinirViolableCourant(&FActives[i]->Violable);
        FActives[i]->RendreValeursIntermediaires(valeurs, semaines);
    }
    FAlloue = false;
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- Maxima of the pair per half-day and day ----

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(int32_t variante, TContrainte* parent)
    : TContrainteCumulDemiJournee(variante == 0 ? KmatMQ : KmatMAB, parent, DiagMaximumHoraireMatiereJourneeAB),
      SemainesAppariees(variante != 0)
{
}

TContrainteCumulDemiJournee::TBornesCumul TContrainteMaxHeuresMatiere::Bornes() const
{
    const TContrainteCoupleMatieres& k = CoupleDe(*this);
    TBornesCumul b;
    b.Matin = b.ApresMidi = k.MaxRetenu(MaxHeuresDemiJour);
    b.Journee = k.MaxRetenu(MaxHeuresJour);
    b.Tolerance = (InfosBase().OptionsQuinzaine & 2) == 0;
    return b;
}

void TContrainteMaxHeuresMatiere::TypesCumul(uint32_t types[4]) const
{
    if (SemainesAppariees) {
        types[0] = DiagMaximumHoraireMatiereMatinAB;
        types[1] = DiagMaximumHoraireMatiereSoirAB;
        types[2] = DiagMaximumHoraireMatiereMatinOuSoirAB;
        types[3] = DiagMaximumHoraireMatiereJourneeAB;
    } else {
        types[0] = DiagMaximumHoraireMatiereMatinQ;
        types[1] = DiagMaximumHoraireMatiereSoirQ;
        types[2] = DiagMaximumHoraireMatiereMatinOuSoirQ;
        types[3] = DiagMaximumHoraireMatiereJourneeQ;
    }
}

void TContrainteMaxHeuresMatiere::ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                                                    TDecompositionPlage& resultat)
{
    CoupleDe(*this).PartDuCours(semaine, OffsetsOccupes(semaine), decomposition, resultat);
}

void TContrainteMaxHeuresMatiere::DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur,
                                                     uint32_t seuil, uint8_t plage)
{
    TContrainteCumulDemiJournee::DelimiterViolation(premiere, derniere, valeur, seuil, plage);
    Violable.Descripteur.Cle.ContrainteMatiere =
        CoupleDe(*this).LigneRetenue(plage == 4 ? MaxHeuresJour : MaxHeuresDemiJour);
}

void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    const TContrainteCoupleMatieres& k = CoupleDe(*this);
    uint64_t mot = MotSemaines(semaines) & k.SemainesCouple();
    if (k.DrapeauxCoursLie == 0 || mot == 0)
        return;
    TContrainteCumulDemiJournee::Appliquer(valeurs, DomaineDeMot(mot));
    // A course at places and weeks the class's courses already counted (a son beside another son of its
    // father, a half beside the other half) weighs nothing more either.
    mot &= SemainesApportees();
    if (SemainesAppariees || mot == 0)
        return;
    // The subject-spread weights: the pair's hours are better spread over the week.
    TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    const int64_t w = InfosBase().CriteresPlacement[IndexPoidsEtalement];
    TJourLie j;
    if (c == nullptr || lie == nullptr || w == 0 || !JourDuCoursLie(*c, j))
        return;
    const TBornesCumul& b = BornesRetenues();
    const uint32_t n = j.ParJour;
    if (b.Journee != 0) {
        for (uint32_t p = j.Debut; p <= j.Fin; ++p)
            valeurs.PenaliserSemaines(mot, p, true, DiagAucun, Sature(50 * w));
        if (j.Precedent)
            PoidsAvecDuree(valeurs, *c, mot, j.Debut - n, j.Debut - 1, w);
        if (j.Suivant)
            PoidsAvecDuree(valeurs, *c, mot, j.Fin + 1, j.Fin + n, w);
    }
    if (b.Matin == 0 && b.ApresMidi == 0)
        return;
    uint32_t m = 0, p = 0;
    MiJourneeDuJour(*c, m, p);
    const int64_t debut = c->PlaceCours() % n;
    ParBornesDuJour(*c, j.Jour, mot, [&](uint64_t semaines, uint32_t a, uint32_t bb) {
        const TDecompositionPlage r = PartCoursLie(debut, lie->Duree, a, bb, m, p);
        const int64_t k2 = r.Comptes[CMatinBlocsContraintesMatieres], k7 = r.Comptes[CApresMidiBlocsContraintesMatieres];
        const int64_t k4 = r.Comptes[CDedansContraintesMatieres], k9 = r.Comptes[COccupeContraintesMatieres];
        if (k2 != 0) {
            if (a != 0)
                PoidsAvecDuree(valeurs, *c, semaines, j.Debut, j.Debut + a - 1, k2 * 8 * w);
            PoidsAvecDuree(valeurs, *c, semaines, j.Debut + a, j.Fin, k2 * 4 * w);
        }
        if (k7 != 0) {
            PoidsAvecDuree(valeurs, *c, semaines, j.Debut + bb, j.Fin, 8 * w);
            if (bb != 0)
                PoidsAvecDuree(valeurs, *c, semaines, j.Debut, j.Debut + bb - 1, 4 * w);
        }
        if (k4 != 0)
            PoidsAvecDuree(valeurs, *c, semaines, j.Debut, j.Fin, 8 * w);
        if (j.Precedent)
            PoidsAvecDuree(valeurs, *c, semaines, j.Debut - n, j.Debut - 1, k9 * w);
        if (j.Suivant)
            PoidsAvecDuree(valeurs, *c, semaines, j.Fin + 1, j.Fin + n, k9 * w);
    });
}

// ---- Incompatibility in the same half-day or day ----

TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(TContrainte* parent)
    : TContrainteCumulDemiJournee(Kincomp, parent, DiagMatieresIncompatiblesJournee)
{
}

TContrainteCumulDemiJournee::TBornesCumul TContrainteIncompatibiliteMatiere::Bornes() const
{
    const TContrainteCoupleMatieres& k = CoupleDe(*this);
    TBornesCumul b;
    b.Matin = b.ApresMidi = k.LigneRetenue(MemeDemiJournee) != 0 ? 1 : 0;
    b.Journee = k.LigneRetenue(MemeJournee) != 0 ? 1 : 0;
    return b;
}

void TContrainteIncompatibiliteMatiere::TypesCumul(uint32_t types[4]) const
{
    types[0] = DiagMatieresIncompatiblesMatin;
    types[1] = DiagMatieresIncompatiblesSoir;
    types[2] = DiagMatieresIncompatiblesMatinOuSoir;
    types[3] = DiagMatieresIncompatiblesJournee;
}

void TContrainteIncompatibiliteMatiere::ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                                                          TDecompositionPlage& resultat)
{
    CoupleDe(*this).PartDuCours(semaine, OffsetsOccupes(semaine), decomposition, resultat);
    PlafonnerAUn(resultat);
}

void TContrainteIncompatibiliteMatiere::ContributionCoursLie(int32_t, uint32_t, const TDecompositionPlage& comptes,
                                                             TValeursPlaces&, TDecompositionPlage& resultat)
{
    // Only a course across the pair counts: two courses of the same subject are compatible.
    if (!FCroise) {
        resultat = {};
        return;
    }
    resultat = comptes;
    PlafonnerAUn(resultat);
}

void TContrainteIncompatibiliteMatiere::DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur,
                                                           uint32_t seuil, uint8_t plage)
{
    TContrainteCumulDemiJournee::DelimiterViolation(premiere, derniere, valeur, seuil, plage);
    Violable.Descripteur.Cle.ContrainteMatiere =
        CoupleDe(*this).LigneRetenue(plage == 4 ? MemeJournee : MemeDemiJournee);
}

void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    const TContrainteCoupleMatieres& k = CoupleDe(*this);
    const uint8_t lie = k.DrapeauxCoursLie;
    const uint64_t mot = MotSemaines(semaines) & k.SemainesCouple();
    if (lie == 0)
        return;
    CompterPereRencontre(*this, mot);
    if (mot == 0)
        return;
    // The weeks by what the course in question teaches in them (always the same for an ordinary course).
    uint64_t parResume[4]{};
    PourChaqueSemaine(mot, [&](int32_t semaine) { parResume[k.Resume(semaine) & 3] |= MotSemaine(semaine); });
    TContexteContraintesCours* c = ContexteCours();
    const TCours* coursLie = c != nullptr ? c->ArticleLie() : nullptr;
    const int64_t w = InfosBase().CriteresPlacement[IndexPoidsEtalement];
    for (uint8_t resume = 1; resume < 4; ++resume) {
        const uint64_t groupe = parResume[resume];
        if (groupe == 0)
            continue;
        FCroise = ((lie & DrapeauxCouple::Matiere1) != 0 && (resume & DrapeauxCouple::Matiere2) != 0) ||
                  ((lie & DrapeauxCouple::Matiere2) != 0 && (resume & DrapeauxCouple::Matiere1) != 0);
        TContrainteCumulDemiJournee::Appliquer(valeurs, DomaineDeMot(groupe));
        TJourLie j;
        if (!FCroise || c == nullptr || coursLie == nullptr || !JourDuCoursLie(*c, j))
            continue;
        const TBornesCumul& b = BornesRetenues();
        const uint32_t n = j.ParJour;
        if (b.Matin != 0 || b.ApresMidi != 0) {
            uint32_t m = 0, p = 0;
            MiJourneeDuJour(*c, m, p);
            const int64_t debut = c->PlaceCours() % n;
            // Raw bonuses on the other side of the day.
            ParBornesDuJour(*c, j.Jour, groupe, [&](uint64_t semaines, uint32_t a, uint32_t bb) {
                const TDecompositionPlage r = PartCoursLie(debut, coursLie->Duree, a, bb, m, p);
                const int64_t k2 = r.Comptes[CMatinBlocsContraintesMatieres], k7 = r.Comptes[CApresMidiBlocsContraintesMatieres], k4 = r.Comptes[CDedansContraintesMatieres];
                if (k2 != 0)
                    PoidsAvecDuree(valeurs, *c, semaines, j.Debut + a, j.Fin, 4 * k2);
                if (k7 != 0 && bb != 0)
                    PoidsAvecDuree(valeurs, *c, semaines, j.Debut, j.Debut + bb - 1, 4 * k7);
                if (k4 != 0)
                    PoidsAvecDuree(valeurs, *c, semaines, j.Debut, j.Fin, 4 * k4);
            });
        }
        if (j.Precedent)
            PoidsAvecDuree(valeurs, *c, groupe, j.Debut - n, j.Debut - 1, w / 2);
        if (j.Suivant)
            PoidsAvecDuree(valeurs, *c, groupe, j.Fin + 1, j.Fin + n, w / 2);
    }
    FCroise = false;
}

// ---- Forbidden succession ----

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(TContrainte* parent)
    : TContrainteIndirecteCours({DiagSuccessionMatiere}, parent, DiagSuccessionMatiere)
{
}

void TContrainteSuccessionMatieres::DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur,
                                                       uint32_t seuil, uint8_t plage)
{
    TContrainteIndirecteCours::DelimiterViolation(premiere, derniere, valeur, seuil, plage);
    Violable.Descripteur.Cle.ContrainteMatiere = CoupleDe(*this).LigneRetenue(SuccessionInterdite);
}

void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    const TContrainteCoupleMatieres& k = CoupleDe(*this);
    const uint8_t drapeaux = k.DrapeauxCoursLie;
    const uint64_t mot = MotSemaines(semaines) & k.SemainesCouple();
    TJourLie j;
    if (c == nullptr || lie == nullptr || drapeaux == 0 || mot == 0 || lie->Duree == 0 || !JourDuCoursLie(*c, j))
        return;
    const uint32_t h = uint32_t(std::max(c->Dimensions.NombrePlacesParHeure, 0));
    if (h == 0)
        return;
    const uint32_t n = j.ParJour;
    const uint32_t f = c->PlaceCours() % n, g = f + lie->Duree;
    const uint32_t m1 = k.Matiere1(), m2 = k.Matiere2();
    const uint32_t coursLie = c->NumeroLie(), cours = c->Cours;
    const uint32_t type = c->TypeEffectif(DiagSuccessionMatiere);
    const bool apres = (drapeaux & DrapeauxCouple::Matiere1) != 0, avant = (drapeaux & DrapeauxCouple::Matiere2) != 0;
    const TExclusions exclusions = ExclusionsDuCache(*c, FExclusions);
    // The earlier course is the first cause.
    auto causes = [&](uint32_t premier, uint32_t second) {
        Violable.Descripteur.Reference1 = premier;
        Violable.Descripteur.Reference2 = second;
    };
    uint64_t sortie = 0;
    if (!k.Complexe()) {
        uint64_t x = 0, y = 0;
        PourChaqueSemaine(mot, [&](int32_t semaine) {
            const uint8_t e = k.Resume(semaine);
            if (apres && (e & DrapeauxCouple::Matiere2) != 0)
                x |= MotSemaine(semaine);
            if (avant && (e & DrapeauxCouple::Matiere1) != 0)
                y |= MotSemaine(semaine);
        });
        if (x != 0 && g < n) {
            const uint32_t fin = j.Debut + std::min(g + h - 1, n - 1);
            causes(coursLie, cours);
            DelimiterViolation(j.Debut + g, fin, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
            valeurs.InterdireDebutsSemaines(x, j.Debut + g, sortie, m1, m2, true, true, type, exclusions,
                                            c->MasqueCours.get(), c->Duree, fin);
        }
        if (y != 0 && f != 0) {
            const uint32_t premiere = j.Debut + (f > h ? f - h : 0);
            causes(cours, coursLie);
            DelimiterViolation(premiere, j.Debut + f - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
            valeurs.InterdireDebutsSemaines(y, premiere, sortie, m1, m2, true, true, type, exclusions,
                                            c->MasqueCours.get(), c->Duree, j.Debut + f - 1);
        }
        return;
    }
    // A complex course: each offset whose son teaches the other subject, at each position of the hour.
    const uint32_t positions = c->MasqueCours ? std::min<uint32_t>(c->MasqueCours->NombrePositions, n) : 0;
    auto exclue = [&](uint32_t debut, int32_t semaine) {
        return debut < exclusions.size() && (exclusions[debut] & MotSemaine(semaine)) != 0;
    };
    PourChaqueSemaine(mot, [&](int32_t semaine) {
        for (uint32_t o = 0; o < positions; ++o) {
            const uint8_t e = k.Entree(semaine, o);
            for (uint32_t i = 0; i < h; ++i) {
                if (apres && (e & DrapeauxCouple::Matiere2) != 0 && g + i < n && g + i >= o &&
                    !exclue(g + i - o, semaine)) {
                    causes(coursLie, cours);
                    DelimiterViolation(j.Debut + g + i, j.Debut + g + i, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
                    valeurs.InterdirePlace(semaine, j.Debut + g + i - o, m1, m2, true, true, type);
                }
                if (avant && (e & DrapeauxCouple::Matiere1) != 0 && i < f && f - i - 1 >= o &&
                    !exclue(f - i - 1 - o, semaine)) {
                    causes(cours, coursLie);
                    DelimiterViolation(j.Debut + f - i - 1, j.Debut + f - i - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
                    valeurs.InterdirePlace(semaine, j.Debut + f - i - 1 - o, m1, m2, true, true, type);
                }
            }
        }
    });
}

// ---- Two days running ----

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TContrainte* parent)
    : TContrainteIndirecteCours({DiagMatieresIncompatiblesDeuxJours}, parent, DiagMatieresIncompatiblesJournee)
{
}

void TContrainteDeuxJoursMatiere::DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur,
                                                     uint32_t seuil, uint8_t plage)
{
    TContrainteIndirecteCours::DelimiterViolation(premiere, derniere, valeur, seuil, plage);
    Violable.Descripteur.Cle.ContrainteMatiere = CoupleDe(*this).LigneRetenue(DeuxJours);
}

void TContrainteDeuxJoursMatiere::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    FPris = 0;
}

void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    const TContrainteCoupleMatieres& k = CoupleDe(*this);
    const uint8_t lie = k.DrapeauxCoursLie;
    if (c == nullptr || lie == 0 || c->PlacesParJour() == 0)
        return;
    // Only the weeks where the two courses stand across the pair.
    uint64_t mot = 0;
    PourChaqueSemaine(MotSemaines(semaines) & k.SemainesCouple(), [&](int32_t semaine) {
        const uint8_t e = k.Resume(semaine);
        if (((lie & DrapeauxCouple::Matiere2) != 0 && (e & DrapeauxCouple::Matiere1) != 0) ||
            ((lie & DrapeauxCouple::Matiere1) != 0 && (e & DrapeauxCouple::Matiere2) != 0))
            mot |= MotSemaine(semaine);
    });
    if (mot == 0)
        return;
    CompterPereRencontre(*this, mot);
    const uint32_t n = c->PlacesParJour(), jours = JoursDeGrilleContraintesMatieres(*c);
    const uint32_t jour = c->PlaceCours() / n;
    if (jour >= jours)
        return;
    FPris |= 1u << jour;
    // The neighbouring days are those of the school week: a closed weekday between breaks the chain.
    const TypeInfosBase& infos = InfosBase();
    const int32_t jourSemaine = JourOuvreDeRang(-1, int32_t(jour));
    bool precedent = jour > 0, suivant = jour + 1 < jours;
    if (jourSemaine >= 0 && jourSemaine < 7 && infos.JoursOuvres[size_t(jourSemaine)]) {
        precedent = precedent && jourSemaine > 0 && infos.JoursOuvres[size_t(jourSemaine - 1)];
        suivant = suivant && jourSemaine < 6 && infos.JoursOuvres[size_t(jourSemaine + 1)];
    }
    if (precedent)
        FPris |= 1u << (jour - 1);
    if (suivant)
        FPris |= 1u << (jour + 1);
    const uint32_t type = c->TypeEffectif(DiagMatieresIncompatiblesDeuxJours);
    const uint32_t m1 = k.Matiere1(), m2 = k.Matiere2();
    const uint32_t d0 = jour * n;
    uint64_t sortie = 0;
    DelimiterViolation(precedent ? d0 - n : d0, d0 + n - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
    valeurs.InterdireDebutsSemaines(mot, d0, sortie, m1, m2, true, true, type, ExclusionsDuCache(*c, FExclusions),
                                    c->MasqueCours.get(), c->Duree, d0 + n - 1);
    if (precedent)
        for (uint32_t p = d0 - n; p < d0; ++p)
            valeurs.InterdireSemainesPlace(mot, p, sortie, m1, m2, true, true, type);
    if (suivant) {
        DelimiterViolation(d0, d0 + 2 * n - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
        for (uint32_t p = d0 + n; p < d0 + 2 * n; ++p)
            valeurs.InterdireSemainesPlace(mot, p, sortie, m1, m2, true, true, type);
    }
}

void TContrainteDeuxJoursMatiere::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    const uint32_t n = c != nullptr ? c->PlacesParJour() : 0;
    if (c != nullptr && n > 0 && c->Duree > 0 && c->Duree <= n) {
        const uint32_t jours = JoursDeGrilleContraintesMatieres(*c);
        const uint64_t mot = MotSemaines(semaines);
        // A day that none of the course's starts may take counts as taken.
        constexpr TypeDiagnostics fermes{DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                         DiagIndisponibiliteSoupleSalle,  DiagIndisponibiliteSoupleCours,
                                         DiagIndisponibiliteCours,        DiagChoixSemaineCours,
                                         DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
                                         DiagIndisponibiliteEtablissement};
        uint32_t pris = FPris;
        for (uint32_t d = 0; d < jours; ++d) {
            bool toutes = true;
            for (uint32_t s = 0; s + c->Duree <= n && toutes; ++s)
                toutes = !(valeurs.TypesInterdits(d * n + s, mot) & fermes).EstVide();
            if (toutes)
                pris |= 1u << d;
        }
        auto libre = [&](uint32_t d) { return (pris >> d & 1) == 0; };
        // The first run of free days from the start of the week and the last one from its end.
        uint32_t d1 = 0;
        while (d1 < jours && !libre(d1))
            ++d1;
        uint32_t l1 = 0;
        while (d1 + l1 < jours && libre(d1 + l1))
            ++l1;
        int32_t f2 = int32_t(jours) - 1;
        while (f2 >= 0 && !libre(uint32_t(f2)))
            --f2;
        uint32_t l2 = 0;
        while (f2 - int32_t(l2) >= 0 && libre(uint32_t(f2 - int32_t(l2))))
            ++l2;
        const int32_t b = l1 < l2 ? 0 : l2 < l1 ? -400 : -200;
        constexpr int32_t T[4] = {0, -10000, -4000, -6000};
        int32_t totaux[7]{};
        auto ponderer = [&](uint32_t debut, uint32_t longueur, int32_t decalage) {
            for (uint32_t i = 0; i <= longueur / 2 && i < 4 && longueur > 0; ++i) {
                totaux[debut + i] += T[i] + decalage;
                if (debut + longueur - 1 - i != debut + i)
                    totaux[debut + longueur - 1 - i] += T[i] + decalage;
            }
        };
        if (l1 > 0)
            ponderer(d1, l1, b);
        if (l2 > 0)
            ponderer(uint32_t(f2 - int32_t(l2) + 1), l2, -b);
        if (jours > 0 && libre(0))
            totaux[0] += 1000;
        if (jours > 0 && libre(jours - 1))
            totaux[jours - 1] += 1000;
        for (uint32_t d = 0; d < jours; ++d)
            if (totaux[d] != 0)
                for (uint32_t p = d * n; p < (d + 1) * n; ++p)
                    valeurs.PenaliserSemaines(mot, p, true, DiagAucun, totaux[d]);
    }
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}
