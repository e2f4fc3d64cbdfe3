/*
 * Works out how the participants of the selected councils are occupied over the places of one
 * session, and what hinders a council at a place. ReinitialiserOccupation must come first: it sets
 * the session, sizes the arrays by place and creates a header entry per kind. Councils are then
 * added or removed with reference-counted participants, and CalculerOccupation reads the tables to
 * fill the arrays, from which CalculerPlacesDuConseil derives hindrances, conflicts and warnings.
 * The detail by participant is computed for a single selected council, not for a group. The
 * interval queries rest on Details, so CalculerPlacesDuConseilSurIntervalle has to run before
 * them. Much of the work goes through the shared table cursors, hence the position guards around
 * the computations.
 */
#include "councils/ui/WinRbCns.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinDupliquerSession.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <memory>

namespace {

namespace GO = GenreOccupationConseil;
namespace GP = GenreParticipantConseil;

std::unique_ptr<TypeOccupationConseils> GOccupation;

// The council, course and session cursors kept over a computation.
struct TCurseursConseils {
    XiPositionGuard Conseils{cadre::Handle(TableConseilDeClasse)};
    XiPositionGuard Cours{cadre::Handle(TableCours)};
    XiPositionGuard Sessions{cadre::Handle(TableSessionConseil)};
};

// The binary search relies on ConseilsSelectionnes being sorted: AjouterConseilAOccupation inserts
// at the lower bound, and removal keeps the order.
bool Selectionne(const TypeOccupationConseils& o, uint32_t conseil)
{
    return std::binary_search(o.ConseilsSelectionnes.begin(), o.ConseilsSelectionnes.end(), conseil);
}

bool SeulConseil(const TypeOccupationConseils& o) { return o.ConseilsSelectionnes.size() == 1; }

// False when the resource has no relation with the course. The guard matters because callers ask
// this in the middle of their own walks, whose relation cursor must not move.
bool RessourceObligatoire(uint8_t genre, uint32_t ressource, uint32_t cours)
{
    XiPositionGuard garde(cadre::Handle(TableRelationCoursRessource));
    return ChercherRelationCoursRessource(genre, ressource, cours) &&
           RelationCoursRessourceCourante()->RessourceObligatoire != 0;
}

// Rebuilds the counts and the first row of each kind; needed after any insertion or removal in
// Participants. The header entry is counted too, so counts of 1, 3 and 2 give starts 0, 1 and 4.
// The starts are right only while the entries stay grouped by ascending kind.
void Recompter(TypeOccupationConseils& o)
{
    o.NombreGenre.fill(0);
    for (const TypeParticipantOccupation& p : o.Participants)
        ++o.NombreGenre[p.Genre];
    uint32_t debut = 0;
    for (uint8_t g = 0; g < GO::Nombre; ++g) {
        o.DebutGenre[g] = debut;
        debut += o.NombreGenre[g];
    }
}

// The rank of a teacher in the name order of the teachers.
uint32_t RangProfesseur(uint32_t professeur, const std::vector<uint32_t>& ordre)
{
    // A teacher absent from the order gets the rank after the last one, and so sorts behind all
    // known teachers.
    const auto i = std::find(ordre.begin(), ordre.end(), professeur);
    return static_cast<uint32_t>(i - ordre.begin());
}

// Finds the entry or inserts it. The same person under another kind or resource genre has an entry
// of its own. The returned reference points into the vector, so it must be used before the next
// insertion or removal.
TypeParticipantOccupation& Entree(TypeOccupationConseils& o, uint8_t genre, uint8_t genreRessource,
                                  uint32_t participant, std::vector<uint32_t>& ordreProfesseurs)
{
    for (TypeParticipantOccupation& p : o.Participants)
        if (p.Genre == genre && p.Participant == participant && p.GenreRessource == genreRessource)
            return p;
    const bool professeur = genre == GO::Professeur;
    // The name order is read from the index at the first new teacher and then reused through the
    // caller's vector, so one council costs at most one reading.
    if (professeur && ordreProfesseurs.empty())
        ordreProfesseurs = cadre::NumerosDansIndex(TableProfesseur, 3);
    auto position = o.Participants.begin();
    // Walks past the lower kinds and the entries of the same kind, so a new entry lands at the end
    // of its group. A teacher stops earlier, before the first one of higher rank: with ranks 0 and
    // 2 present, rank 1 goes between them. The header, whose Participant is 0, is stepped over and
    // stays first.
    while (position != o.Participants.end() && position->Genre <= genre) {
        if (professeur && position->Genre == genre && position->Participant != 0 &&
            RangProfesseur(position->Participant, ordreProfesseurs) > RangProfesseur(participant, ordreProfesseurs))
            break;
        ++position;
    }
    TypeParticipantOccupation p;
    p.Participant = participant;
    p.Genre = genre;
    p.GenreRessource = genreRessource;
    auto& e = *o.Participants.insert(position, std::move(p));
    Recompter(o);
    return e;
}

// Every participant of the current council with the kind it takes (courses resources, president, convocations).
template <class F>
void ParcourirParticipantsConseilCourant(F f)
{
    // The last argument given to f tells whether the participant is mandatory; it can be true for
    // course resources, while the president and the convoked are passed as false. One person may
    // be reported several times under different kinds.
    const uint32_t conseil = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
    const uint32_t cours = CoursDeConseil(conseil);
    const TCours c = ValeursCours(cours);
    if (c.PresidentConseil != 0)
        f(GO::President, GenreRessource::Professeur, c.PresidentConseil, false);
    // The resources are gathered before f sees them, so that the relation lookups made for each
    // one, and whatever f does, run outside the walk.
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) {
            ressources.emplace_back(v.Genre, v.Ressource);
            return 0;
        },
        nullptr, TypeDomaineHebdomadaire::Toutes(), false, false);
    for (const auto& [genre, ressource] : ressources) {
        const uint8_t g = genre == GenreRessource::Professeur
                              ? (EstProfPrincipalDuCours(ressource, cours) ? GO::ProfPrincipal : GO::Professeur)
                          : genre == GenreRessource::Classe ? GO::Classe
                                                            : GO::Ressource;
        f(g, genre, ressource, RessourceObligatoire(genre, ressource, cours));
    }
    for (const auto& [genre, participant] : ConvoquesDuConseil(conseil))
        f(GenreOccupationDeConvocation(genre), GenreRessource::Professeur, participant, false);
}

// The participant genre of the unavailability and convocation walks of a kind.
uint8_t GenreParticipantDeCalcul(uint8_t genre)
{
    // Indexed by occupation kind, so the table has to follow the order of those constants; a kind
    // out of range counts as GP::Autre.
    constexpr uint8_t genres[GO::Nombre] = {GP::President, GP::Professeur, GP::Professeur, GP::Autre,
                                            GP::Eleve,     GP::ParentDEleve, GP::Autre,    GP::Autre};
    return genre < GO::Nombre ? genres[genre] : GP::Autre;
}

// The councils of the session placed that hold the entry, each with its course current.
template <class F>
void ParcourirConseilsDeEntree(uint32_t session, const TypeParticipantOccupation& p, F f)
{
    const auto siPlace = [&] {
        if (CoursEstPlace(*TableCoursCourante()))
            f(XiNumeroCourant(cadre::Handle(TableConseilDeClasse)), *TableCoursCourante());
        return false;
    };
    switch (p.Genre) {
    case GO::President:
        // The president is a field of the course rather than a resource relation, so all the
        // placed councils of the session are walked and compared with the entry.
        ParcourirConseilsPlacesDeSession(session, [&] {
            if (TableCoursCourante()->PresidentConseil == p.Participant)
                siPlace();
            return false;
        });
        break;
    case GO::ProfPrincipal:
    case GO::Professeur:
    case GO::Ressource:
        ParcourirConseilsDeRessourceDansSession(session, p.GenreRessource, p.Participant, siPlace);
        break;
    case GO::Classe:
        break;
    default: {
        for (const auto& [conseil, c] : ConseilsPlacesDuConvoque(session, GenreParticipantDeCalcul(p.Genre), p.Participant))
            f(conseil, c);
        break;
    }
    }
}

// Fills the four arrays of one entry, each with one element per place of the session, and adds its
// share to ValeursPlaces. It is meant to run once per entry after ValeursPlaces was reset, since
// the count of occupied participants accumulates there.
void CalculerEntree(TypeOccupationConseils& o, TypeParticipantOccupation& p)
{
    const size_t n = static_cast<size_t>(o.NombrePlaces);
    p.Conseils.assign(n, {});
    p.Indisponible.assign(n, false);
    p.Details.assign(n, 0);
    p.Genant.assign(n, false);
    // A class takes its unavailability from the council marks already in ValeursPlaces, so those
    // must be set before the entries are computed. Its councils are not gathered, and Conseils
    // stays empty at each place.
    if (p.Genre == GO::Classe) {
        o.Classe = p.Participant;
        for (size_t i = 0; i < n; ++i)
            p.Indisponible[i] = (o.ValeursPlaces[i] & ValeurPlaceConseil::ConseilIndisponible) != 0;
    } else {
        PlacesIndisponiblesDeParticipant(o.Session, GenreParticipantDeCalcul(p.Genre), p.Participant, p.Indisponible);
        // Guarantees n elements whatever length came back, as the loops below index without a
        // check.
        p.Indisponible.resize(n, false);
        ParcourirConseilsDeEntree(o.Session, p, [&](uint32_t conseil, const TCours& c) {
            // A council at place 10 lasting 3 is recorded at 10, 11 and 12; what would pass the
            // end of the session is cut off. The selected council is recorded too when it is
            // placed, and AutresConseils takes it out later.
            for (uint32_t i = c.Place; i < c.Place + c.Duree && i < n; ++i)
                p.Conseils[i].push_back(conseil);
        });
        for (size_t i = 0; i < n; ++i) {
            // Adds one for this participant, however many councils it has at the place. The count
            // shares its word with the flags: the other bits are kept, and the outer mask stops a
            // carry from reaching them.
            if (!p.Conseils[i].empty())
                o.ValeursPlaces[i] = (o.ValeursPlaces[i] & ~ValeurPlaceConseil::Compte) |
                                     (((o.ValeursPlaces[i] & ValeurPlaceConseil::Compte) + 1) & ValeurPlaceConseil::Compte);
            if (p.Indisponible[i])
                o.ValeursPlaces[i] |= ValeurPlaceConseil::ParticipantIndisponible;
        }
    }
    // Ordinary courses are looked up for teachers, classes and resources only; presidents, pupils,
    // parents and other convoked people get no Genant mark from them.
    if (p.Genre == GO::ProfPrincipal || p.Genre == GO::Professeur || p.Genre == GO::Classe || p.Genre == GO::Ressource)
        ParcourirCoursGenantsDeRessource(o.Session, p.GenreRessource, p.Participant,
                                         p.GenreRessource != GenreRessource::Salle, [&] {
                                             ParcourirOccurrencesCoursCourantDansSession(
                                                 [&](int32_t place, int32_t longueur) {
                                                     // An occurrence may begin before the session or run
                                                     // past its end, so it is clipped at both sides:
                                                     // place -2 with length 5 marks places 0, 1 and 2.
                                                     for (int32_t i = std::max(place, 0);
                                                          i < place + longueur && i < o.NombrePlaces; ++i)
                                                         p.Genant[static_cast<size_t>(i)] = true;
                                                     return 0;
                                                 },
                                                 true);
                                             return 0;
                                         });
}

bool EstEnseignant(uint8_t genre) { return genre == GO::ProfPrincipal || genre == GO::Professeur; }
bool EstRessourceDeCours(uint8_t genre) { return EstEnseignant(genre) || genre == GO::Classe || genre == GO::Ressource; }

// The councils of a place other than the selected ones.
std::vector<uint32_t> AutresConseils(const TypeOccupationConseils& o, const TypeParticipantOccupation& p, size_t i)
{
    // Leaves out the selected councils, as otherwise a placed council would hinder itself. An
    // entry not yet computed has an empty Conseils and gives an empty list.
    std::vector<uint32_t> autres;
    if (i < p.Conseils.size())
        for (const uint32_t k : p.Conseils[i])
            if (!Selectionne(o, k))
                autres.push_back(k);
    return autres;
}

bool ObligatoireDansConseil(const TypeParticipantOccupation& p, uint32_t conseil)
{
    return RessourceObligatoire(p.GenreRessource, p.Participant, CoursDeConseil(conseil));
}

// Takes the council's course off the grid: its state, place and modification time change, while
// its duration is kept for a later placement.
void Depositionner(uint32_t conseil)
{
    const uint32_t cours = CoursDeConseil(conseil);
    // Its blocks leave the planning before its place is forgotten.
    ActualiserCoursDuPlanning(cours, false);
    if (!ChercherCours(cours))
        return;
    TCours& c = *TableCoursCourante();
    c.Etat = EtatCours::NonPlace;
    c.Place = AucunePlaceConseil;
    c.DerniereModif = MaintenantConseils();
    // The base is marked as modified only once the record has been written.
    if (XiModifier(&c))
        MarquerBaseModifiee();
}

} // namespace

TypeOccupationConseils& OccupationPlanningConseils()
{
    // Serves callers that come before the registration has created the shared occupation.
    if (!GOccupation)
        GOccupation = CreerOccupation();
    return *GOccupation;
}

std::unique_ptr<TypeOccupationConseils> CreerOccupation() { return std::make_unique<TypeOccupationConseils>(); }

// Empties the lists but leaves the session, the number of places, the durations and the group
// starts. The header entries go as well, so ReinitialiserOccupation must run before a council is
// added again.
void ViderOccupation(TypeOccupationConseils& o)
{
    o.ConseilsSelectionnes.clear();
    o.Participants.clear();
    o.ValeursPlaces.clear();
    o.Genes.clear();
    o.Conflits.clear();
    o.Avertissements.clear();
}

void ReinitialiserOccupation(TypeOccupationConseils& o, uint32_t session)
{
    ViderOccupation(o);
    // An unknown session becomes 0 with no places, and CalculerOccupation then returns at once.
    o.Session = ExisteSessionConseil(session) ? session : 0;
    o.NombrePlaces = o.Session != 0 ? std::max(PlacesDansSessionDe(session), 0) : 0;
    o.ValeursPlaces.assign(static_cast<size_t>(o.NombrePlaces), 0);
    o.DureeTotale = o.DureeExtraite = 0;
    o.Classe = 0;
    o.MaximumAtteint = false;
    // Gives each kind a header entry whose Participant stays 0. It keeps a row for a kind without
    // participants, and DebutGenre points at it; the computations and ParticipantDeLigne recognise
    // it by that 0 and pass over it.
    for (uint8_t g = 0; g < GO::Nombre; ++g) {
        TypeParticipantOccupation entete;
        entete.Genre = g;
        o.Participants.push_back(std::move(entete));
    }
    Recompter(o);
}

// Without garder the occupation restarts on the session of the current council, which becomes the
// only one selected. With garder the council joins the selection and the occupation's session is
// left as it is.
void SelectionnerConseilCourantDansOccupation(bool garder, bool recalculer, TypeOccupationConseils& o)
{
    const uint32_t conseil = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
    if (conseil == 0)
        return;
    if (!garder)
        ReinitialiserOccupation(o, SessionDeConseil(conseil));
    AjouterConseilAOccupation(conseil, recalculer, o);
}

void AjouterConseilAOccupation(uint32_t conseil, bool recalculer, TypeOccupationConseils& o)
{
    TCurseursConseils curseurs;
    XiPositionGuard relations(cadre::Handle(TableRelationCoursRessource));
    // A council that cannot be read, or is already selected, changes nothing; a second addition
    // would count its participants and its duration twice.
    if (!LireConseilComplet(conseil) || Selectionne(o, conseil))
        return;
    const TCours& c = *TableCoursCourante();
    const bool extrait = ConseilsDeClasse::Courant()->EstExtrait != 0;
    // The first council sets the totals instead of adding to them, which drops any earlier value.
    // A council of 3 followed by an extracted one of 2 gives a total of 5, of which 2 extracted.
    if (o.ConseilsSelectionnes.empty()) {
        o.DureeTotale = c.Duree;
        o.DureeExtraite = extrait ? c.Duree : 0;
    } else {
        o.DureeTotale += c.Duree;
        o.DureeExtraite += extrait ? c.Duree : 0;
    }
    o.ConseilsSelectionnes.insert(
        std::lower_bound(o.ConseilsSelectionnes.begin(), o.ConseilsSelectionnes.end(), conseil), conseil);
    std::vector<uint32_t> ordre;
    ParcourirParticipantsConseilCourant([&](uint8_t genre, uint8_t genreRessource, uint32_t participant, bool obligatoire) {
        // A participant shared by several councils has one entry that counts its references: a
        // teacher in two councils, mandatory in one, ends with NombreReferences 2 and
        // NombreObligatoire 1. RetirerConseilDeOccupation undoes exactly these increments.
        TypeParticipantOccupation& p = Entree(o, genre, genreRessource, participant, ordre);
        ++p.NombreReferences;
        if (obligatoire)
            ++p.NombreObligatoire;
    });
    if (recalculer)
        CalculerOccupation(o);
}

// Mirror of the addition: it walks the participants that the council has now and gives back their
// references. A council that is not selected or cannot be read leaves the occupation unchanged.
void RetirerConseilDeOccupation(uint32_t conseil, bool recalculer, TypeOccupationConseils& o)
{
    TCurseursConseils curseurs;
    XiPositionGuard relations(cadre::Handle(TableRelationCoursRessource));
    if (!Selectionne(o, conseil) || !LireConseilComplet(conseil))
        return;
    ParcourirParticipantsConseilCourant([&](uint8_t genre, uint8_t genreRessource, uint32_t participant, bool obligatoire) {
        for (auto i = o.Participants.begin(); i != o.Participants.end(); ++i) {
            if (i->Genre != genre || i->Participant != participant || i->GenreRessource != genreRessource)
                continue;
            if (obligatoire && i->NombreObligatoire > 0)
                --i->NombreObligatoire;
            // The entry goes with its last reference. Erasing invalidates the iterator, so the
            // loop must be left right after; the group starts are rebuilt once, after the walk.
            if (--i->NombreReferences == 0)
                o.Participants.erase(i);
            break;
        }
    });
    Recompter(o);
    std::erase(o.ConseilsSelectionnes, conseil);
    const TCours& c = *TableCoursCourante();
    const bool extrait = ConseilsDeClasse::Courant()->EstExtrait != 0;
    // The duration is read from the table now and may differ from the one added. As the totals are
    // unsigned, the subtraction is capped: a total of 4 less a council of 6 gives 0 instead of
    // wrapping round.
    o.DureeTotale = o.ConseilsSelectionnes.empty() ? 0 : o.DureeTotale - std::min(o.DureeTotale, c.Duree);
    o.DureeExtraite -= extrait ? std::min(o.DureeExtraite, c.Duree) : 0;
    // Removing the last council recomputes nothing, so the place arrays keep their values until
    // ReinitialiserOccupation.
    if (recalculer && !o.ConseilsSelectionnes.empty())
        CalculerOccupation(o);
}

void CalculerOccupation(TypeOccupationConseils& o)
{
    TCurseursConseils curseurs;
    XiPositionGuard relations(cadre::Handle(TableRelationCoursRessource));
    if (o.Session == 0 || !LireSessionConseil(o.Session))
        return;
    // The values restart from zero because marks and counts are added to them; without this a
    // second computation would count participants again.
    o.ValeursPlaces.assign(static_cast<size_t>(o.NombrePlaces), 0);
    o.Classe = 0;
    // The marks of the councils come before the entries, since CalculerEntree copies those of the
    // class from ValeursPlaces.
    for (size_t i = 0; i < o.ConseilsSelectionnes.size(); ++i)
        MarquerIndisponibilitesConseil(o.ConseilsSelectionnes[i], i == 0, o.ValeursPlaces);
    o.ValeursPlaces.resize(static_cast<size_t>(o.NombrePlaces), 0);
    // With several councils selected, only the council marks are computed and the participants'
    // arrays are left as they were.
    if (SeulConseil(o) && LireConseilComplet(o.ConseilsSelectionnes[0]))
        for (TypeParticipantOccupation& p : o.Participants)
            if (p.Participant != 0)
                CalculerEntree(o, p);
    CalculerPlacesDuConseil(o);
}

// Sums up the computed entries by place: Genes collects the kinds of hindrance as bits, Conflits
// and Avertissements count teachers. Without exactly one selected council the former results stay
// in place.
void CalculerPlacesDuConseil(TypeOccupationConseils& o)
{
    if (!SeulConseil(o))
        return;
    const size_t n = static_cast<size_t>(o.NombrePlaces);
    o.Genes.assign(n, 0);
    o.Conflits.assign(n, 0);
    o.Avertissements.assign(n, 0);
    for (const TypeParticipantOccupation& p : o.Participants) {
        // Skips headers and entries whose arrays have not been computed for the present number of
        // places.
        if (p.Participant == 0 || p.Indisponible.size() < n)
            continue;
        const bool enseignant = EstEnseignant(p.Genre);
        for (size_t i = 0; i < n; ++i) {
            const std::vector<uint32_t> autres = AutresConseils(o, p, i);
            const bool genant = p.Genant[i], indisponible = p.Indisponible[i];
            bool obligatoireAilleurs = false;
            if (genant)
                o.Genes[i] |= GeneConseil::CoursGenant;
            if (!autres.empty()) {
                if (p.Genre == GO::Autre)
                    o.Genes[i] |= GeneConseil::AutreParticipant;
                else if (enseignant) {
                    o.Genes[i] |= GeneConseil::Professeur;
                    obligatoireAilleurs = std::any_of(autres.begin(), autres.end(),
                                                      [&](uint32_t k) { return ObligatoireDansConseil(p, k); });
                } else
                    o.Genes[i] |= GeneConseil::AutreConseil;
            }
            // An unavailable teacher, pupil, parent or other participant also raises the
            // Professeur bit; a president, a class or a resource raises Indisponible alone.
            if (indisponible)
                o.Genes[i] |= (enseignant || p.Genre == GO::Eleve || p.Genre == GO::Parent || p.Genre == GO::Autre)
                                  ? GeneConseil::Indisponible | GeneConseil::Professeur
                                  : GeneConseil::Indisponible;
            if (!enseignant)
                continue;
            // A teacher adds at most one to a place, as a conflict or as a warning. If mandatory
            // here, being mandatory in another council, unavailable or in a hindering course is a
            // conflict, while an optional presence elsewhere is a warning. If optional here, any
            // of these is a warning.
            if (p.NombreObligatoire > 0) {
                if (obligatoireAilleurs || indisponible || genant)
                    ++o.Conflits[i];
                else if (!autres.empty())
                    ++o.Avertissements[i];
            } else if (!autres.empty() || indisponible || genant) {
                ++o.Avertissements[i];
            }
        }
    }
}

// Refines the computed entries for one interval, in Details and MaximumAtteint; it reads Conseils,
// Indisponible and Genant, so CalculerOccupation must have run before.
void CalculerPlacesDuConseilSurIntervalle(uint32_t premiere, uint32_t duree, TypeOccupationConseils& o)
{
    if (!SeulConseil(o))
        return;
    const TSessionConseil s = ValeursSessionConseil(o.Session);
    const uint32_t parJour = static_cast<uint32_t>(std::max(s.DureeParJour, 1));
    // First place of the day: with 20 places a day, place 47 gives 47 - 7 = 40. The minimum of 1
    // above avoids a division by zero.
    const uint32_t debutJour = premiere - premiere % parJour;
    const size_t n = static_cast<size_t>(o.NombrePlaces);
    for (TypeParticipantOccupation& p : o.Participants) {
        if (p.Participant == 0 || p.Details.size() < n)
            continue;
        // The whole day is cleared, not just the interval, so nothing remains from another
        // position tried on that day. Other days keep their details.
        for (uint32_t i = debutJour; i < debutJour + parJour && i < n; ++i)
            p.Details[i] = 0;
        for (uint32_t i = premiere; i < premiere + duree && i < n; ++i) {
            if (p.Indisponible[i])
                p.Details[i] |= OccupationConseil::Indisponible;
            if (p.Genant[i])
                p.Details[i] |= OccupationConseil::CoursGenant;
            for (const uint32_t k : AutresConseils(o, p, i)) {
                p.Details[i] |= ValeursCours(CoursDeConseil(k)).Etat == EtatCours::Impose ? OccupationConseil::AutreConseilImpose
                                                                                         : OccupationConseil::AutreConseil;
                if (EstRessourceDeCours(p.Genre) && ObligatoireDansConseil(p, k))
                    p.Details[i] |= OccupationConseil::ObligatoireAilleurs;
            }
        }
    }
    o.MaximumAtteint = false;
    // A maximum of 0 means no limit. The intervals are half open, so a council at place 10 lasting
    // 4 does not count for an interval starting at 14. The selected council is left out of the
    // count: with a maximum of 2, two others already reach it.
    if (s.NbMaxConseils > 0) {
        int32_t nombre = 0;
        ParcourirConseilsPlacesDeSession(o.Session, [&] {
            const TCours& c = *TableCoursCourante();
            if (!Selectionne(o, XiNumeroCourant(cadre::Handle(TableConseilDeClasse))) && c.Place < premiere + duree &&
                c.Place + c.Duree > premiere)
                ++nombre;
            return false;
        });
        o.MaximumAtteint = nombre >= s.NbMaxConseils;
    }
}

namespace {

// True as soon as one participant, mandatory in the selected council and of an accepted kind, has
// the bit at a place of the interval. Details is filled just for the interval last computed, so
// the same interval must be given here.
bool DetailSurIntervalle(uint32_t premiere, uint32_t duree, const TypeOccupationConseils& o,
                         bool (*genre)(uint8_t), uint8_t bit)
{
    for (const TypeParticipantOccupation& p : o.Participants) {
        if (p.Participant == 0 || p.NombreObligatoire == 0 || !genre(p.Genre))
            continue;
        for (uint32_t i = premiere; i < premiere + duree && i < p.Details.size(); ++i)
            if (p.Details[i] & bit)
                return true;
    }
    return false;
}

} // namespace

bool PresenceCoursGenants(uint32_t premiere, uint32_t duree, const TypeOccupationConseils& o)
{
    return DetailSurIntervalle(premiere, duree, o,
                               [](uint8_t g) { return g == GO::Professeur || g == GO::Classe || g == GO::Ressource; },
                               OccupationConseil::CoursGenant);
}

bool ProfesseursOccupesAilleurs(uint32_t premiere, uint32_t duree, const TypeOccupationConseils& o)
{
    return DetailSurIntervalle(premiere, duree, o, [](uint8_t g) { return g == GO::Professeur; },
                               OccupationConseil::ObligatoireAilleurs);
}

// Unplaces the councils that cannot share the interval with the selected one; in consultation mode
// nothing is touched. Presidents and resources rule out any other council, teachers only one where
// they are mandatory on both sides.
void DeposerConseilsEnConflit(uint32_t premiere, uint32_t duree, TypeOccupationConseils& o)
{
    if (ModeConsultation())
        return;
    TCurseursConseils curseurs;
    XiPositionGuard relations(cadre::Handle(TableRelationCoursRessource));
    std::vector<uint32_t> deposes;
    for (const TypeParticipantOccupation& p : o.Participants) {
        const bool toujours = p.Genre == GO::President || p.Genre == GO::Ressource;
        const bool enseignant = EstEnseignant(p.Genre) && p.NombreObligatoire > 0;
        if (p.Participant == 0 || (!toujours && !enseignant))
            continue;
        for (uint32_t i = premiere; i < premiere + duree && i < p.Conseils.size(); ++i)
            for (const uint32_t k : AutresConseils(o, p, i))
                if (CoursEstPlace(ValeursCours(CoursDeConseil(k))) && (toujours || ObligatoireDansConseil(p, k)))
                    deposes.push_back(k);
    }
    // The councils are gathered first and unplaced afterwards, so the tables do not change during
    // the search. One council met at 3 places through 2 teachers is listed 6 times, and is
    // unplaced once after this.
    std::sort(deposes.begin(), deposes.end());
    deposes.erase(std::unique(deposes.begin(), deposes.end()), deposes.end());
    for (const uint32_t k : deposes)
        Depositionner(k);
}

uint32_t LimiteDureeConseil(int32_t direction, bool avecLimite, bool avecIndisponibilites)
{
    if (!avecLimite)
        return 1;
    const uint32_t conseil = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
    TCurseursConseils curseurs;
    if (!LireConseilComplet(conseil))
        return 1;
    // Course and session are copied, because the occupation computed below moves the cursors on
    // these tables.
    const TCours c = *TableCoursCourante();
    const TSessionConseil s = *SessionsConseil::Courant();
    // A council not yet placed has no neighbours to limit it and may take a whole day.
    if (!CoursEstPlace(c))
        return static_cast<uint32_t>(std::max(s.DureeParJour, 0));
    const uint32_t parJour = static_cast<uint32_t>(std::max(s.DureeParJour, 1));
    const uint32_t debutJour = c.Place - c.Place % parJour;
    std::vector<uint32_t> plage;
    // Lists the places between the council and the edge of its day, nearest first. With 20 places
    // a day and a council at 45 lasting 3, upward gives 44 down to 40 and downward 48 to 59. A
    // council already at the edge keeps its duration.
    if (direction <= 0) {
        if (c.Place == debutJour)
            return c.Duree;
        for (uint32_t i = c.Place; i-- > debutJour;)
            plage.push_back(i);
    } else {
        if ((c.Place + c.Duree) % parJour == 0)
            return c.Duree;
        for (uint32_t i = c.Place + c.Duree; i < debutJour + parJour; ++i)
            plage.push_back(i);
    }
    // Uses an occupation of its own, so the one shown in the planning and its selection are not
    // disturbed.
    const auto o = CreerOccupation();
    ReinitialiserOccupation(*o, SessionDeConseil(conseil));
    AjouterConseilAOccupation(conseil, true, *o);
    uint32_t libres = static_cast<uint32_t>(plage.size());
    // Each participant allows the places up to its first occupied one, and the smallest allowance
    // decides. If someone is busy at 42 in the upward example, 44 and 43 are free and the limit is
    // 3 + 2 = 5. Pupils and parents set no limit.
    for (const TypeParticipantOccupation& p : o->Participants) {
        if (p.Participant == 0 || p.Genre == GO::Eleve || p.Genre == GO::Parent)
            continue;
        uint32_t compte = 0;
        for (const uint32_t i : plage) {
            if (i >= p.Conseils.size())
                break;
            const bool indisponible = avecIndisponibilites && p.Indisponible[i];
            const std::vector<uint32_t> autres = AutresConseils(*o, p, i);
            bool occupe = false;
            // For a mandatory teacher, class or resource, another council blocks only if that
            // participant is mandatory there too, but a hindering course blocks as well. For the
            // others any other council blocks and courses are ignored.
            if (EstRessourceDeCours(p.Genre) && p.NombreObligatoire > 0)
                occupe = indisponible || p.Genant[i] ||
                         std::any_of(autres.begin(), autres.end(), [&](uint32_t k) { return ObligatoireDansConseil(p, k); });
            else
                occupe = indisponible || !autres.empty();
            if (occupe)
                break;
            ++compte;
        }
        libres = std::min(libres, compte);
    }
    return c.Duree + libres;
}

// Looks among the course resources only, so someone present just as president or by convocation
// gives null. The pointer lasts until the next insertion or removal in Participants.
TypeParticipantOccupation* ParticipantDeOccupation(uint8_t genreRessource, uint32_t participant,
                                                   TypeOccupationConseils& o)
{
    for (TypeParticipantOccupation& p : o.Participants)
        if (p.Participant == participant && EstRessourceDeCours(p.Genre) && p.GenreRessource == genreRessource)
            return &p;
    return nullptr;
}

const TypeParticipantOccupation* ParticipantDeLigne(uint32_t ligne, const TypeOccupationConseils& o)
{
    if (ligne >= o.Participants.size() || o.Participants[ligne].Participant == 0)
        return nullptr;
    return &o.Participants[ligne];
}

int32_t LigneDeParticipant(const TypeParticipantOccupation& participant, const TypeOccupationConseils& o)
{
    // Compares addresses, not contents: the argument must be an element of this very occupation,
    // and a copy gives -1.
    for (size_t i = 0; i < o.Participants.size(); ++i)
        if (&o.Participants[i] == &participant)
            return static_cast<int32_t>(i);
    return -1;
}

uint32_t RangDansGenre(const TypeParticipantOccupation& participant, const TypeOccupationConseils& o)
{
    const int32_t ligne = LigneDeParticipant(participant, o);
    // The header holds rank 0, so the participants start at 1: row 6 in a group starting at row 4
    // has rank 2. A header or an entry not found also gives 0.
    return ligne < 0 || participant.Participant == 0 ? 0 : static_cast<uint32_t>(ligne) - o.DebutGenre[participant.Genre];
}

// Beyond the last row it returns false and leaves both output arguments unchanged.
bool GenreDeLigne(uint32_t ligne, const TypeOccupationConseils& o, uint8_t& genre, bool& entete)
{
    if (ligne >= o.Participants.size())
        return false;
    genre = o.Participants[ligne].Genre;
    entete = ligne == o.DebutGenre[genre];
    return true;
}

uint8_t GenreRessourceDeGenreOccupation(uint8_t genre)
{
    return EstEnseignant(genre) ? GenreRessource::Professeur
           : genre == GO::Classe ? GenreRessource::Classe
                                 : GenreRessource::Salle;
}

uint8_t GenreOccupationDeConvocation(uint8_t genreParticipant)
{
    // Indexed by the participant genre, so its order has to follow the GP constants.
    constexpr uint8_t genres[GP::Nombre] = {GO::Autre, GO::President, GO::Eleve, GO::Parent, GO::Autre};
    return genreParticipant < GP::Nombre ? genres[genreParticipant] : GO::Autre;
}

uint8_t GenreParticipantDeGenreOccupation(uint8_t genre)
{
    // Same correspondence as in the computations, except that the two teacher kinds become
    // GP::Autre.
    const uint8_t g = GenreParticipantDeCalcul(genre);
    return g == GP::Professeur ? GP::Autre : g;
}

namespace {

// The places of the session where the council alone, in an occupation of its own, meets a teacher in conflict or a
// hindrance of the mask.
std::vector<bool> PlacesDuConseilEnConflit(uint32_t conseil, uint8_t masque)
{
    const std::unique_ptr<TypeOccupationConseils> o = CreerOccupation();
    ReinitialiserOccupation(*o, SessionDeConseil(conseil));
    AjouterConseilAOccupation(conseil, true, *o);
    std::vector<bool> conflits(size_t(std::max(o->NombrePlaces, 0)), false);
    // If the council could not be added, Conflits and Genes are still empty; the size tests then
    // make the places read as free of conflict.
    for (size_t i = 0; i < conflits.size(); ++i)
        conflits[i] = (i < o->Conflits.size() && o->Conflits[i] != 0) || (i < o->Genes.size() && (o->Genes[i] & masque) != 0);
    return conflits;
}

} // namespace

void InscrireWinRbCns()
{
    VOK_UNITE_INSCRITE();
    // Replaces any occupation made on demand before, so references from OccupationPlanningConseils
    // should be taken after this call.
    GOccupation = CreerOccupation();
    CrochetsDeLaDuplicationSession().PlacesEnConflit = PlacesDuConseilEnConflit;
}
