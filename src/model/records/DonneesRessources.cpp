/*
 * Keeps, for the current base, a cache of figures per resource (duration, and weekly occupation
 * for classes and parts) and sorted lists of the resources whose figures are out of date. Marking
 * a resource puts it in the list of its genre; the cost is paid later, when a read through
 * ObtenirDonneesRessource finds the mark, recomputes from the resource's courses and stores the
 * result. The recomputation works on the current record of the genre's table, so that record has
 * to be positioned first. The state must exist before marks or reads have an effect: without it
 * they do nothing or report failure.
 */
#include "model/records/DonneesRessources.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/records/Cours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"
#include "model/records/ParcoursRelationsCoursRessource.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr int32_t IndexCle = 1;
constexpr uint8_t NombreGenres = 5;

// The cache and the update lists of one base.
struct EtatDonnees {
    // Both the table handle and its one record buffer: the fields of h are the search key before a
    // search and the record found after it.
    TDonneesRessource* h = nullptr;
    // One sorted list without duplicates per genre, indexed by the genre number; lookups and
    // removals rely on that order.
    RessourcesParGenre aMettreAJour{};
    std::string libelle;

    EtatDonnees() { InitialiserRessourcesParGenre(aMettreAJour); }
    ~EtatDonnees()
    {
        LibererRessourcesParGenre(aMettreAJour);
        XiDetruireTable(h);
    }
    // A copy would hold the same lists and table, and the two destructors would release them
    // twice.
    EtatDonnees(const EtatDonnees&) = delete;
    EtatDonnees& operator=(const EtatDonnees&) = delete;
};

// The map owns the states, so erasing or replacing an entry releases its table and lists. The key
// is the address of the base, hence the need to erase the entry before the base goes away.
std::map<TNetBase*, std::unique_ptr<EtatDonnees>>& Etats()
{
    static std::map<TNetBase*, std::unique_ptr<EtatDonnees>> etats;
    return etats;
}

// Null when no table was created for the current base; callers test it before touching the cache
// or the lists.
EtatDonnees* EtatCourant()
{
    auto i = Etats().find(BaseCourante());
    return i == Etats().end() ? nullptr : i->second.get();
}

void* TableDuGenreDonneesRessources(uint8_t genre) { return TableDeGenreRessource(genre); }

// Gives 0 when the genre has no table, and 0 is refused as a resource number by the marking and
// reading methods.
uint32_t CourantDuGenreDonneesRessources(uint8_t genre)
{
    void* h = TableDuGenreDonneesRessources(genre);
    return h ? XiNumeroCourant(h) : 0;
}

// The cache record of the resource made current, added zeroed when absent (`ajoute` then set).
TDonneesRessource* PositionnerCache(EtatDonnees& e, uint8_t genre, uint32_t ressource, bool& ajoute)
{
    ajoute = false;
    // h is the buffer shared by the whole cache: positioning on another resource overwrites what
    // an earlier caller was pointing to.
    TDonneesRessource* h = e.h;
    *h = TDonneesRessource{};
    // The search takes its key from the buffer, so both key fields are filled before it.
    h->Genre = genre;
    h->Ressource = ressource;
    XiChercher(h, IndexCle);
    if (XiResultat == 1)
        return h;
    *h = TDonneesRessource{};
    // The new record starts from zeros with its key alone; the figures come from the recomputation
    // that follows.
    h->Genre = genre;
    h->Ressource = ressource;
    if (!XiAjouter(h))
        return nullptr;
    ajoute = true;
    return h;
}

bool Marquee(EtatDonnees& e, uint8_t genre, uint32_t ressource)
{
    uint32_t position = 0;
    // The genre is tested first because it indexes the array of lists.
    return genre < NombreGenres && ChercherDansListeTriee(ressource, e.aMettreAJour.Listes[genre], position);
}

} // namespace

CrochetsDonneesRessources& CrochetsDesDonneesRessources()
{
    static CrochetsDonneesRessources crochets;
    return crochets;
}

// One routine shared by all bases, whereas the lists it serves belong to each base.
TRecalculRessource& RoutineRecalculRessource()
{
    static TRecalculRessource routine;
    return routine;
}

// ---- Life ------------------------------------------------------------------------------------------------

void CreerTableDonneesRessources()
{
    TNetBase* base = BaseCourante();
    if (!base)
        return;
    auto etat = std::make_unique<EtatDonnees>();
    XiCreerTable(etat->h, 0, sizeof(TDonneesRessource), 1);
    XiDefinirIndex(etat->h, IndexCle, 2, true);
    // Genre first, then number: resource 12 of genre 0 and resource 12 of genre 2 are two distinct
    // records.
    XiDefinirCle(etat->h, IndexCle, 1, &etat->h->Genre, 1, ComparerOctet);
    XiDefinirCle(etat->h, IndexCle, 2, &etat->h->Ressource, 4, ComparerCardinaux);
    // The move transfers the pointer and leaves the state where it is. A state already held for
    // this base is destroyed here, with its table and marks.
    Etats()[base] = std::move(etat);
    // Comes after the insertion, since it finds the state through the map and would return at once
    // otherwise.
    InitialiserMAJRessources();
}

void DetruireTableDonneesRessources()
{
    Etats().erase(BaseCourante());
}

void InitialiserMAJRessources()
{
    EtatDonnees* e = EtatCourant();
    if (!e)
        return;
    ViderRessourcesParGenre(e->aMettreAJour);
    // The routine receives the genre alone and relies on the table's current record. For a teacher
    // the hook runs after the figures are stored, so it can read them up to date.
    RoutineRecalculRessource() = [](uint8_t genre) {
        RecalculerDonneesRessourceCourante(genre);
        if (genre == GenreRessource::Professeur && CrochetsDesDonneesRessources().ApresRecalculProfesseur)
            CrochetsDesDonneesRessources().ApresRecalculProfesseur(CourantDuGenreDonneesRessources(genre));
    };
    e->libelle = TraduireCle("WinRessourceMettreAJour").substr(0, 20);
}

// ---- Marking ---------------------------------------------------------------------------------------------

void MarquerRessourceAMettreAJour(uint8_t genre, uint32_t ressource)
{
    // The top bit is dropped before the genre serves as an index: 0x82 gives 2 and falls in the
    // same list as 2.
    genre &= 0x7F;
    EtatDonnees* e = EtatCourant();
    if (e && genre < NombreGenres && ressource != 0)
        AjouterDansListeTrieeSansDoublon(ressource, e->aMettreAJour.Listes[genre]);
}

void MarquerRessourceCouranteAMettreAJour(uint8_t genre) { MarquerRessourceAMettreAJour(genre, CourantDuGenreDonneesRessources(genre & 0x7F)); }

// The weeks passed are the union of the course's weeks and its potential weeks, so a resource tied
// to the course in potential weeks alone is visited too.
void VisiterRessourcesDuCoursCourant(const std::function<void(uint8_t genre, uint32_t ressource)>& routine)
{
    const uint32_t cours = CrochetsDesCoursRessources().CoursCourant();
    ParcourirRessourcesDuCoursCourant(
        [&](const TVisiteRessource& v) {
            routine(v.Genre, v.Ressource);
            return 0;
        },
        nullptr, false,
        CrochetsDesCoursRessources().DomaineCours(cours) | CrochetsDesCoursRessources().DomainePotentielCours(cours),
        false);
}

void MarquerRessourcesDuCoursCourantAMettreAJour()
{
    VisiterRessourcesDuCoursCourant([](uint8_t genre, uint32_t ressource) { MarquerRessourceAMettreAJour(genre, ressource); });
}

void MarquerRessourcesDeGenreAMettreAJour(uint8_t genre)
{
    void* h = TableDuGenreDonneesRessources(genre);
    if (!h)
        return;
    for (uint32_t n : cadre::NumerosDansIndex(h, 0))
        MarquerRessourceAMettreAJour(genre, n);
}

void MarquerToutesLesRessourcesAMettreAJour()
{
    for (uint8_t genre = 0; genre < NombreGenres; ++genre)
        MarquerRessourcesDeGenreAMettreAJour(genre);
}

namespace {
// Without `tous`, a part leads to what contains it and a class to what it contains; the other
// genres get neither direction. For example a class with `tous` false gives contenants false,
// contenus true.
DrapeauxParcours DrapeauxLies(uint8_t genre, bool tous)
{
    DrapeauxParcours d;
    d.contenants = tous || genre == GenreRessource::Partie;
    d.contenus = tous || genre == GenreRessource::Classe;
    return d;
}
bool MarquerDonneesRessources(const TVisiteRessource& v)
{
    MarquerRessourceAMettreAJour(v.Genre, v.Ressource);
    return false;
}
} // namespace

void MarquerRessourcesLieesAGenreCourant(uint8_t genre, bool tous)
{
    // The genre is masked for the flags as well: with its top bit set it would match neither
    // Partie nor Classe.
    ParcourirRessourcesDeGenre(genre & 0x7F, MarquerDonneesRessources, nullptr, DrapeauxLies(genre & 0x7F, tous));
}

void MarquerRessourcesLieesARessource(uint8_t genre, uint32_t ressource, bool tous)
{
    ParcourirRessourcesDeGenreAvecEleves(genre & 0x7F, ressource, MarquerDonneesRessources, DrapeauxLies(genre & 0x7F, tous), nullptr);
}

void AjouterRessourcesAMettreAJour(const RessourcesParGenre& ressources)
{
    if (EtatDonnees* e = EtatCourant())
        ReunirRessourcesParGenre(ressources, e->aMettreAJour);
}

// Drops the mark without recomputing, so the cached figures stay as they are.
void RetirerRessourceCouranteDeLaMAJ(uint8_t genre)
{
    genre &= 0x7F;
    EtatDonnees* e = EtatCourant();
    if (e && genre < NombreGenres)
        RetirerDeListeTriee(CourantDuGenreDonneesRessources(genre), e->aMettreAJour.Listes[genre]);
}

bool RessourceMarquee(uint8_t genre, uint32_t ressource)
{
    EtatDonnees* e = EtatCourant();
    return e && Marquee(*e, genre & 0x7F, ressource);
}

// ---- Updating and reading -----------------------------------------------------------------------------

bool MettreAJourRessource(uint8_t genre, uint32_t ressource)
{
    genre &= 0x7F;
    EtatDonnees* e = EtatCourant();
    // The mark is removed before the recomputation, so a read of the same resource during it does
    // not start it again. A resource that was not marked gives false and costs just the list
    // search.
    if (!e || genre >= NombreGenres || !RetirerDeListeTriee(ressource, e->aMettreAJour.Listes[genre]))
        return false;
    // The caller must have made `ressource` the current record of its table; the routine is not
    // given its number.
    if (RoutineRecalculRessource())
        RoutineRecalculRessource()(genre);
    return true;
}

bool MettreAJourRessourceSiMarquee(uint8_t genre, uint32_t ressource)
{
    void* h = TableDuGenreDonneesRessources(genre & 0x7F);
    if (!h || !RessourceMarquee(genre, ressource))
        return false;
    // The recomputation needs the resource as current record; the guard gives the caller back its
    // own position in the table afterwards.
    XiPositionGuard garde(h);
    // When the record cannot be read the update is not attempted and the mark stays in the list.
    return XiLireArticle(h, ressource) && MettreAJourRessource(genre, ressource);
}

bool MettreAJourRessourceCourante(uint8_t genre) { return MettreAJourRessource(genre, CourantDuGenreDonneesRessources(genre & 0x7F)); }

// The pointer returned is the shared buffer: copy what is needed before another cache access. A
// first read adds a zeroed record, marks it, recomputes it and positions on it again. If the
// resource cannot be read in its own table, the zeroed record is what comes back.
TDonneesRessource* ObtenirDonneesRessource(uint8_t genre, uint32_t ressource)
{
    genre &= 0x7F;
    EtatDonnees* e = EtatCourant();
    if (!e || genre >= NombreGenres || ressource == 0)
        return nullptr;
    bool ajoute = false;
    if (!PositionnerCache(*e, genre, ressource, ajoute))
        return nullptr;
    // A resource read for the first time is computed at once.
    if (ajoute)
        MarquerRessourceAMettreAJour(genre, ressource);
    // Positioned again after an update, because the recomputation uses the same buffer and
    // restores its own starting position on leaving.
    if (MettreAJourRessourceSiMarquee(genre, ressource) && !PositionnerCache(*e, genre, ressource, ajoute))
        return nullptr;
    return e->h;
}

TDonneesRessource* ObtenirDonneesRessourceCourante(uint8_t genre)
{
    return ObtenirDonneesRessource(genre, CourantDuGenreDonneesRessources(genre & 0x7F));
}

bool DureeRessource(uint8_t genre, uint32_t ressource, TypeDuree& duree)
{
    EtatDonnees* e = EtatCourant();
    if (!e)
        return false;
    // Keeps the cache position of a caller that is itself using the buffer; the duration is copied
    // out before the guard ends. On failure `duree` is left untouched.
    XiPositionGuard garde(e->h);
    const TDonneesRessource* d = ObtenirDonneesRessource(genre, ressource);
    if (!d)
        return false;
    duree.Valeur = d->DureeRessource;
    return true;
}

bool DureeRessourceCourante(uint8_t genre, TypeDuree& duree)
{
    return DureeRessource(genre, CourantDuGenreDonneesRessources(genre & 0x7F), duree);
}

bool TexteDureeRessource(uint8_t genre, uint32_t ressource, std::string& texte)
{
    TypeDuree d{};
    if (!DureeRessource(genre, ressource, d))
        return false;
    texte = TOutilDuree::DureeEnChaine(d);
    return true;
}

bool TexteDureeRessourceCourante(uint8_t genre, std::string& texte)
{
    return TexteDureeRessource(genre, CourantDuGenreDonneesRessources(genre & 0x7F), texte);
}

// Sums first into local variables, then writes the cache record. It can be called directly,
// whether or not the resource is marked.
void RecalculerDonneesRessourceCourante(uint8_t genre)
{
    genre &= 0x7F;
    EtatDonnees* e = EtatCourant();
    void* table = TableDuGenreDonneesRessources(genre);
    const uint32_t ressource = table ? XiNumeroCourant(table) : 0;
    if (!e || genre >= NombreGenres || ressource == 0)
        return;
    const CrochetsDonneesRessources& crochets = CrochetsDesDonneesRessources();
    const TypeDomaineHebdomadaire selection = cadre::SemainesSelectionnees();
    double duree = 0, ponderee = 0;
    // Index 0 is week 1. The counts are in places, whereas the two sums above are durations.
    std::array<uint32_t, 52> semaines{};
    // The table handle is also the teacher's record buffer, so its fields are those of the current
    // teacher.
    auto* professeur = genre == GenreRessource::Professeur ? static_cast<TProfesseur*>(table) : nullptr;
    if (professeur && professeur->NombreDOccurences > 1) {
        // Such a teacher holds several courses at once: its figure is the most it holds at one place.
        duree = crochets.OccupationMaxProfesseur ? crochets.OccupationMaxProfesseur(ressource, selection) : 0;
    } else if (crochets.ParcourirCoursDeRessource) {
        // Turns places into a duration: with 0.5 per place, a course of 4 places enters the
        // proration below as 2.0.
        const double dureePlace = InfosBase().DureePlace;
        DrapeauxParcours drapeaux;
        drapeaux.groupeEntier = genre == GenreRessource::Salle;
        ParcourirRessourcesDeGenre(
            genre,
            [&](const TVisiteRessource& v) {
                crochets.ParcourirCoursDeRessource(v.Genre, v.Ressource, selection, [&](const TCoursDeRessource& c) {
                    const TCours* cours = cadre::Article<TCours>(TableDesCours());
                    if (!cours || cours->Parente == ParenteCours::Pere)
                        return;
                    if (cours->StatutCours == StatutCours::Enseignement) {
                        // The duration is brought to the share of the selected weeks. If 2.0
                        // remains and the coefficient is 0.5, `duree` grows by 2.0 and `ponderee`
                        // by 1.0.
                        const TypeDuree d = DureeProrataSemaines(c.GenreRelation, TypeDuree{cours->Duree * dureePlace},
                                                                 c.Semaines, selection);
                        duree += d.Valeur;
                        ponderee += d.Valeur * c.Coefficient;
                    }
                    // This test is separate from the teaching one: a course of another status
                    // still occupies the class or part, provided its state lies from Impose to
                    // Pose, both included. A course of 3 places on weeks 1 and 5 adds 3 at indexes
                    // 0 and 4.
                    if ((c.GenreRelation == GenreRessource::Classe || c.GenreRelation == GenreRessource::Partie) &&
                        cours->Etat >= EtatCours::Impose && cours->Etat <= EtatCours::Pose)
                        for (int32_t s = 1; s <= 52; ++s)
                            if (cours->DomaineCours.Contient(s))
                                semaines[size_t(s - 1)] += cours->Duree;
                });
                return false;
            },
            nullptr, drapeaux);
    }
    bool ajoute = false;
    // The cache is positioned once the courses have been walked, since a cache read made during
    // the walk would move the shared buffer. The guard then restores the position found here.
    XiPositionGuard garde(e->h);
    TDonneesRessource* d = PositionnerCache(*e, genre, ressource, ajoute);
    if (!d)
        return;
    d->DureeRessource = duree;
    if (genre == GenreRessource::Classe || genre == GenreRessource::Partie) {
        // The size copied is that of the record's field, which must therefore not exceed the 52
        // counters of the local array.
        std::memcpy(d->Semaines, semaines.data(), sizeof d->Semaines);
        if (crochets.ListeARafraichir)
            crochets.ListeARafraichir(GenreRessource::Classe);
    }
    XiModifier(d);
    // A teacher with several occurrences keeps its weighted occupation, as no weighted sum was
    // made for it.
    if (professeur && !(professeur->NombreDOccurences > 1)) {
        // Computed, never stored: written without a treatment.
        professeur->OccupationPonderee = ponderee;
        XiModifier(professeur);
        if (crochets.ListeARafraichir)
            crochets.ListeARafraichir(GenreRessource::Professeur);
    }
    // Needed for direct calls, which do not pass through MettreAJourRessource: the mark would
    // otherwise cause a second computation at the next read.
    RetirerDeListeTriee(ressource, e->aMettreAJour.Listes[genre]);
}

// Calls the computation directly, not through the routine, so the hook that follows a teacher's
// recomputation does not run here.
void RecalculerToutesLesDonneesRessources()
{
    for (uint8_t genre : {GenreRessource::Professeur, GenreRessource::Groupe, GenreRessource::Classe,
                          GenreRessource::Partie, GenreRessource::Salle}) {
        void* h = TableDuGenreDonneesRessources(genre);
        if (!h)
            continue;
        // One guard per genre: reading the records in turn moves the table, and its position is
        // restored before the next genre.
        XiPositionGuard garde(h);
        for (uint32_t n : cadre::NumerosDansIndex(h, 0))
            if (XiLireArticle(h, n))
                RecalculerDonneesRessourceCourante(genre);
    }
}

void InscrireDonneesRessources()
{
    VOK_UNITE_INSCRITE();
    CrochetsBase& base = CrochetsDeLaBase();
    base.ApresCreation.push_back(CreerTableDonneesRessources);
    // The cache starts empty after a load. For a base older than the program everything is
    // computed at once; otherwise each resource is computed at its first read.
    base.ApresChargement.push_back([] {
        CreerTableDonneesRessources();
        if (BaseAnterieureAuProgramme())
            RecalculerToutesLesDonneesRessources();
        return true;
    });
    // The state is looked up by the current base, so this must run while the base being destroyed
    // is still the current one.
    base.AvantDestruction.push_back(DetruireTableDonneesRessources);
    // A room a course takes or leaves by a substitution is not among the course's resources at either end: its
    // use, and that of the rooms it is tied to, is computed again.
    CrochetsDesSalles().MettreAJourOccurrences = [](uint32_t salle, const TypeDomaineHebdomadaire&) {
        MarquerRessourceAMettreAJour(GenreRessource::Salle, salle);
        // `tous` is true because a room gets neither containers nor contents without it.
        MarquerRessourcesLieesARessource(GenreRessource::Salle, salle, true);
    };
    // A teacher's computed fields come up to date through the cache before they are read.
    CrochetsDesProfesseurs().MettreAJourProfesseurCourant = [] { MettreAJourRessourceCourante(GenreRessource::Professeur); };
}
