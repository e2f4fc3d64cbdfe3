/*
 * Starts from the current record of a table, picks its neighbours by genre and flags, and hands
 * each one to a caller's routine. The public functions set up a Parcours, a dispatcher chooses the
 * order of the visits, and these all end in VisiterParcoursRessources, which reads whichever
 * record is current. That current position is the shared state, so steps that move a table hold an
 * XiPositionGuard. A true from the routine is passed up through each level and ends the walk,
 * while false also covers a missing table, hook or record.
 */
#include "model/records/ParcoursRessources.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"

#include <iterator>

namespace {

// One walk: its routine, data and the class parts already visited.
struct Parcours {
    // Held by reference, so the caller's routine must outlive the walk.
    const TRoutineVisite& routine;
    void* donnees;
    DrapeauxParcours drapeaux;
    // The parts already visited: a few on the stack, the list only beyond them, so that a walk
    // allocates nothing in the usual case (a lycée's group of options reaches a score of parts).
    uint32_t premieresParties[32] = {};
    uint32_t nombrePremieres = 0;
    TListeCardinaux partiesVues{};
    bool memoriserParties = true;

    // True when the part was visited already; else it is noted.
    bool PartieDejaVue(uint32_t partie)
    {
        for (uint32_t i = 0; i < nombrePremieres; ++i)
            if (premieresParties[i] == partie)
                return true;
        // Distinct parts 1 to 32 fill the array. The 33rd finds nombrePremieres at 32 and goes to
        // the sorted list, so no part is held in both.
        if (nombrePremieres < std::size(premieresParties)) {
            premieresParties[nombrePremieres++] = partie;
            return false;
        }
        if (!partiesVues.Elements)
            InitialiserListeCardinaux(partiesVues);
        uint32_t position = 0;
        if (ChercherDansListeTriee(partie, partiesVues, position))
            return true;
        AjouterDansListeTrieeSansDoublon(partie, partiesVues);
        return false;
    }
};

// Null when no hook supplies the table; callers take that as nothing to visit.
void* TableDeGenreParcoursRessources(uint8_t genre)
{
    switch (genre) {
    case GenreRessource::Professeur:
        return cadre::Handle(TableProfesseur);
    case GenreRessource::Salle:
        return cadre::Handle(TableSalle);
    default: {
        const auto& table = CrochetsDuParcoursRessources().Table;
        return table ? table(genre) : nullptr;
    }
    }
}

// Reads the count through the table handle, so the record must already be current. Genres other
// than teacher and room count as 1.
uint32_t OccurrencesParcoursRessources(uint8_t genre, void* h)
{
    if (genre == GenreRessource::Professeur)
        return static_cast<TProfesseur*>(h)->NombreDOccurences;
    if (genre == GenreRessource::Salle)
        return static_cast<TSalle*>(h)->NombreDOccurences;
    return 1;
}

// The current record of the genre's table visited.
bool VisiterParcoursRessources(Parcours& p, uint8_t genre)
{
    void* h = TableDeGenreParcoursRessources(genre);
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t ressource = XiNumeroCourant(h);
    // Only parts are remembered; a group, class or room reached by two paths is reported twice. A
    // repeated part answers false, which skips it without ending the walk.
    if (genre == GenreRessource::Partie && p.memoriserParties && p.PartieDejaVue(ressource))
        return false;
    const TVisiteRessource visite{p.donnees, genre, ressource, OccurrencesParcoursRessources(genre, h),
                                  TypeDomaineHebdomadaire::DeA(1, 52)};
    return p.routine(visite);
}

// Record n of the genre made current and visited, the table put back.
bool VisiterNumero(Parcours& p, uint8_t genre, uint32_t n)
{
    void* h = TableDeGenreParcoursRessources(genre);
    if (!h)
        return false;
    // The walk may be standing on a record of this same table, as when a part leads to its linked
    // parts, so the position must come back before the next step reads it.
    XiPositionGuard garde(h);
    return XiLireArticle(h, n) && VisiterParcoursRessources(p, genre);
}

// Each group is visited through VisiterNumero and not through the dispatcher, so its own
// components are not followed.
bool Groupes(Parcours& p, uint8_t genre, uint32_t ressource)
{
    const auto& groupes = CrochetsDuParcoursRessources().GroupesContenant;
    return groupes && groupes(genre, ressource, [&](uint32_t g) { return VisiterNumero(p, GenreRessource::Groupe, g); });
}

// The rooms under a room or a group, at every depth.
bool Membres(Parcours& p, uint32_t groupe)
{
    // The callback gets no number: it relies on each member being current in the room table when
    // it is called.
    return ParcourirMembresGroupe(
        groupe, [&] { return VisiterParcoursRessources(p, GenreRessource::Salle); },
        MembresSimples | MembresGroupes | MembresDesSousGroupes);
}

bool ParcourirSalle(Parcours& p)
{
    auto* h = static_cast<TSalle*>(cadre::Handle(TableSalle));
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t salle = XiNumeroCourant(h);
    const uint8_t nature = NatureSalleCourante();
    // A simple room yields only itself, whatever the flags.
    if (nature == NatureSalleSimple)
        return VisiterParcoursRessources(p, GenreRessource::Salle);
    const bool plusieurs = (nature & NatureGroupeDeSalles) != 0;
    if (p.drapeaux.groupeEntier) {
        const uint32_t racine = GroupeDeSallesRacine(salle);
        if (nature == NatureGroupeDeSalles || racine != 0) {
            // A room whose nature is exactly NatureGroupeDeSalles is its own starting point;
            // another climbs to its root. With root 3, room 7 of another nature starts the walk at
            // 3, and members are then taken from 3.
            const uint32_t sommet = nature == NatureGroupeDeSalles || racine == 0 ? salle : racine;
            XiPositionGuard garde(h);
            if (!XiLireArticle(h, sommet))
                return false;
            return VisiterParcoursRessources(p, GenreRessource::Salle) || Membres(p, sommet);
        }
    }
    const uint32_t groupe = GroupeDeSallesDeSalle(salle);
    if (p.drapeaux.parent && groupe != 0 && VisiterNumero(p, GenreRessource::Salle, groupe))
        return true;
    // A room that has members is visited before them. Otherwise, with both parent and contenus
    // set, the members of its direct group are walked and the room gets no separate visit here.
    if (p.drapeaux.contenus && (plusieurs || (p.drapeaux.parent && groupe != 0))) {
        if (plusieurs && VisiterParcoursRessources(p, GenreRessource::Salle))
            return true;
        return Membres(p, plusieurs ? salle : groupe);
    }
    return VisiterParcoursRessources(p, GenreRessource::Salle);
}

// The order is containing groups, class, the part itself, then linked parts.
// ClasseDeLaPartieCourante takes no argument, so the part must still be current after the groups
// have been visited.
bool ParcourirPartie(Parcours& p)
{
    const auto& c = CrochetsDuParcoursRessources();
    void* h = TableDeGenreParcoursRessources(GenreRessource::Partie);
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t partie = XiNumeroCourant(h);
    void* classes = TableDeGenreParcoursRessources(GenreRessource::Classe);
    if (p.drapeaux.contenants && Groupes(p, GenreRessource::Partie, partie))
        return true;
    if (p.drapeaux.parent && classes && c.ClasseDeLaPartieCourante) {
        const uint32_t classe = c.ClasseDeLaPartieCourante();
        if (classe != 0 && VisiterNumero(p, GenreRessource::Classe, classe))
            return true;
    }
    if (VisiterParcoursRessources(p, GenreRessource::Partie))
        return true;
    // The starting part is already noted, so a link leading back to it is skipped: part 5 linked
    // to 8 and 5 gives 5, then 8.
    return p.drapeaux.contenus && c.PartiesLiees &&
           c.PartiesLiees(partie, [&](uint32_t liee) { return VisiterNumero(p, GenreRessource::Partie, liee); });
}

bool ParcourirParcoursRessources(Parcours& p, uint8_t genre)
{
    const auto& c = CrochetsDuParcoursRessources();
    void* h = TableDeGenreParcoursRessources(genre);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    switch (genre) {
    case GenreRessource::Professeur:
        return VisiterParcoursRessources(p, genre);
    case GenreRessource::Groupe:
        if (VisiterParcoursRessources(p, genre))
            return true;
        return p.drapeaux.contenus && c.ComposantesDuGroupeCourant &&
               c.ComposantesDuGroupeCourant([&](uint8_t g, uint32_t n) {
                   // A component of any genre but Classe is looked up as a part.
                   return VisiterNumero(p, g == GenreRessource::Classe ? GenreRessource::Classe : GenreRessource::Partie,
                                        n);
               });
    case GenreRessource::Classe: {
        const uint32_t classe = XiNumeroCourant(h);
        if (classe == 0)
            return false;
        if (p.drapeaux.contenants && Groupes(p, genre, classe))
            return true;
        if (VisiterParcoursRessources(p, genre))
            return true;
        // The hook works on the current class, which the visits to groups and to the class must
        // have left in place.
        return p.drapeaux.contenus && c.PartiesDeClasseCourante &&
               c.PartiesDeClasseCourante([&](uint32_t partie) {
                   return VisiterNumero(p, GenreRessource::Partie, partie);
               });
    }
    case GenreRessource::Partie:
        return ParcourirPartie(p);
    case GenreRessource::Salle:
        return ParcourirSalle(p);
    default:
        return false;
    }
}

} // namespace

// One shared set, created on the first call and returned by modifiable reference so that hooks can
// be filled in.
CrochetsParcoursRessources& CrochetsDuParcoursRessources()
{
    static CrochetsParcoursRessources crochets;
    return crochets;
}

bool ParcourirRessourcesDeGenre(uint8_t genre, const TRoutineVisite& routine, void* donnees,
                                const DrapeauxParcours& drapeaux)
{
    // Calling an empty std::function would throw, so it is refused before the walk starts.
    if (genre > GenreRessource::Salle || !routine)
        return false;
    Parcours p{routine, donnees, drapeaux};
    const bool arrete = ParcourirParcoursRessources(p, genre);
    // Reached whether or not the routine stopped the walk; the list is still empty if 32 parts or
    // fewer were seen.
    LibererListeCardinaux(p.partiesVues);
    return arrete;
}

// The data pointer comes last here, after the flags, unlike in ParcourirRessourcesDeGenre.
bool ParcourirRessourcesDeGenreAvecEleves(uint8_t genre, uint32_t ressource, const TRoutineVisite& routine,
                                          const DrapeauxParcours& drapeaux, void* donnees)
{
    void* h = TableDeGenreParcoursRessources(genre);
    if (!h || ressource == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, ressource) && ParcourirRessourcesDeGenre(genre, routine, donnees, drapeaux);
}

bool ParcourirRessourcesDeEleveCourant(uint8_t genre, const TRoutineVisite& routine, void* donnees)
{
    if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return false;
    void* h = TableDeGenreParcoursRessources(genre);
    void* eleves = cadre::Handle(TableEleve);
    const auto& ressourcesDeEleve = CrochetsDuParcoursRessources().RessourcesDeEleve;
    if (!h || !eleves || !ressourcesDeEleve || XiNumeroCourant(eleves) == 0)
        return false;
    XiPositionGuard garde(h);
    // Each membership is visited, even a part reached twice.
    Parcours p{routine, donnees, {}};
    // With the memory off, partiesVues is never filled, so there is nothing to release at the end.
    p.memoriserParties = false;
    return ressourcesDeEleve(genre, XiNumeroCourant(eleves), [&](uint32_t ressource) {
        // A zero or unreadable resource answers false, so the remaining memberships are still
        // offered.
        return ressource != 0 && XiLireArticle(h, ressource) && VisiterParcoursRessources(p, genre);
    });
}

bool ParcourirRessourcesDeEleve(uint32_t eleve, uint8_t genre, const TRoutineVisite& routine, void* donnees)
{
    void* eleves = cadre::Handle(TableEleve);
    if (!eleves || eleve == 0)
        return false;
    // Puts back the previously current student once the walk is over.
    XiPositionGuard garde(eleves);
    return XiLireArticle(eleves, eleve) && ParcourirRessourcesDeEleveCourant(genre, routine, donnees);
}

// Donnees must point to an initialised week set, since the union keeps what it already holds.
// Visits built here carry weeks 1 to 52, so a single one fills that whole range.
bool AjouterSemainesRessource(const TVisiteRessource& v)
{
    auto* semaines = static_cast<TypeDomaineHebdomadaire*>(v.Donnees);
    *semaines = *semaines | v.Semaines;
    return false;
}

bool CompterRessource(const TVisiteRessource& v)
{
    // Counts visits, not occurrences: a teacher with 3 occurrences adds 1. The caller sets the
    // starting value.
    ++*static_cast<uint32_t*>(v.Donnees);
    return false;
}

// Stops at the first visit, so the walk's own result tells whether there was anything to visit.
bool RessourceTrouvee(const TVisiteRessource&) { return true; }

bool AjouterRessourceALaListe(const TVisiteRessource& v)
{
    // Only the number is kept, not the genre: in a walk mixing genres, class 4 and part 4 leave a
    // single entry 4.
    AjouterDansListeTrieeSansDoublon(v.Ressource, *static_cast<TListeCardinaux*>(v.Donnees));
    return false;
}
