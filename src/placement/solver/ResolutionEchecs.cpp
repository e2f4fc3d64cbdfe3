/*
 * Places courses that failed by moving other courses out of their way. ChercherSolution takes the
 * last course of a list, tries the places its evaluation leaves open, then places freed by taking
 * occupants off, and calls itself one depth further for those occupants and at the same depth for
 * the rest of the list. The context carries the shared state: the journal says where moved courses
 * stood, CoursDeplaces which are already in the chain, Recherche the mode and the last two moves.
 * ResoudreEchecs runs this in passes, ChercherPlaceEnNDeplacements lists reachable places with it,
 * and PlacerEtAmenagerCours uses a recursion of its own. The levels must be started and a journal
 * created before a search, and since the functions share one current course record, callers read
 * their course again after a nested call.
 */
#include "placement/solver/ResolutionEchecs.h"
#include "model/courses/LectureCours.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TablesPrivees.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/files/VclFichi.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/solver/AnalyseEchecs.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/BornesRecherche.h"
#include "placement/solver/CadresRecherche.h"
#include "placement/model/Contraintes.h"
#include "placement/moves/CoursComplices.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/CrochetsCalcul.h"
#include "placement/model/OccupationRessources.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using S = TypeDomaineHebdomadaire;

// Held at 1 or more because the result is used as a divisor and a modulus throughout, to split a
// place into its day and its slot.
uint32_t PlacesParJourResolutionEchecs() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// Period 0 keeps the weeks of SemainesQ1, period 1 those of SemainesQ2, and any other value those
// of the whole year. The result can be empty, for instance when the given weeks all belong to the
// other half; the searches test for that and skip the period.
S SemainesDePeriodeResolution(uint8_t periode, const S& semaines)
{
    const TypeInfosBase& infos = InfosBase();
    return semaines & (periode == 0 ? infos.SemainesQ1 : periode == 1 ? infos.SemainesQ2 : infos.SemainesAnnee);
}

namespace {

using recherche::AjouterTrie;
using recherche::EstPlace;
using recherche::TRemiseEnListe;

// The vector must be sorted, which holds for the lists of hindering courses because they are
// filled through AjouterTrie.
bool ContientResolutionEchecs(const std::vector<uint32_t>& v, uint32_t x) { return std::binary_search(v.begin(), v.end(), x); }

bool DansListe(const TListeCardinaux& liste, uint32_t x)
{
    uint32_t position = 0;
    return ChercherDansListeTriee(x, liste, position);
}

// Moves are decided for a whole family, so a son stands for its father: son 12 of father 7 gives
// 7. A son whose father number is 0 stands for itself.
uint32_t TeteDeFamille(const TCours& c, uint32_t cours)
{
    return c.Parente == ParenteCours::Fils && c.CoursPere != 0 ? c.CoursPere : cours;
}

// Collects the family heads touched by a move. Poser, Deposer and RestaurerCours call it just
// before moving a course, and RemettreFamillesModifiees hands the list over in one go at the end
// of a run, so a move made without it would be left out of that hand-over.
void NoterFamille(TContextePlacement& contexte, uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (LireCoursTraite(c, cours))
        AjouterTrie(contexte.Recherche.FamillesModifiees, TeteDeFamille(*c, cours));
}

bool Interrompu(TContextePlacement& contexte) { return contexte.Calcul.CalculInterrompu; }

S SemainesDePeriode(uint8_t periode, const S& semaines) { return SemainesDePeriodeResolution(periode, semaines); }

// The state a course takes wherever the search puts it: its noted one when placed, else Posé.
uint8_t EtatAPoser(const TNoteDeplacement* note)
{
    return note && EstPlace(note->Etat) ? note->Etat : EtatCours::Pose;
}

// The arrangement a father with volatile sons takes at the place, given to the placement.
void DonnerArrangement(TContextePlacement& contexte, uint32_t pere, const std::string& arrangement, uint32_t place,
                       uint8_t periode)
{
    // An empty arrangement means there is nothing to give, and the unplaced value cannot index a
    // text, so both leave the previous arrangement as it stands.
    if (arrangement.empty() || place >= NONPLACE())
        return;
    TArrangementsFils& a = contexte.Arrangements;
    a.CoursArrange = pere;
    const size_t n = arrangement.size();
    std::string& texte = a.Textes[periode == PeriodeCours::SemaineB ? 1 : 0];
    // One text per period, with n characters for each place. With n = 3 and place 5 the text needs
    // 18 characters and positions 15 to 17 are replaced; a text that was too short is first filled
    // up with 'A'. Text 1 is for courses of weeks B, while weeks A and courses of every week share
    // text 0.
    if (texte.size() < (size_t(place) + 1) * n)
        texte.resize((size_t(place) + 1) * n, 'A');
    texte.replace(size_t(place) * n, n, arrangement);
}

// The arrangement a father's evaluation left for the place in the texts of both periods (one arrangement per
// place of the week), given to the placement.
void DonnerArrangementDesTextes(TContextePlacement& contexte, uint32_t pere, const std::string (&textes)[2],
                                uint32_t place, uint8_t periode, size_t placesSemaine)
{
    const std::string& texte = textes[periode == PeriodeCours::SemaineB ? 1 : 0];
    // The width of one arrangement is deduced from the text: 240 characters for 80 places give 3
    // per place, so place 5 reads positions 15 to 17. A text with fewer characters than there are
    // places gives a width of 0, and then nothing is handed on.
    const size_t n = texte.size() / std::max<size_t>(placesSemaine, 1);
    if (n > 0 && texte.size() >= (size_t(place) + 1) * n)
        DonnerArrangement(contexte, pere, texte.substr(size_t(place) * n, n), place, periode);
}

// The course at a place; true when it stands there.
bool Poser(TContextePlacement& contexte, uint32_t cours, uint8_t etat, uint32_t place, uint8_t periode, const S& semaines)
{
    // The return value matters because the placement can leave the course elsewhere or unplaced:
    // the record is read again and both its state and its place are compared. Callers treat false
    // as a failed trial and take the course off. The current record is left on this course.
    TCours* c = TableCoursCourante();
    NoterFamille(contexte, cours);
    PlacerCours(contexte, cours, etat, c->EstExtrait, place, periode, semaines, true);
    XiLireArticle(c, cours);
    return EstPlace(c->Etat) && c->Place == place;
}

// The course taken off, failed or unplaced.
void Deposer(TContextePlacement& contexte, uint32_t cours, uint8_t etat, const S& semaines)
{
    // The period and the extraction flag are kept as the record has them; the place becomes the
    // unplaced value. The state is chosen by the caller, since a course that was a failure before
    // the search may have to be shown as one again. The current record is left on this course.
    TCours* c = TableCoursCourante();
    NoterFamille(contexte, cours);
    PlacerCours(contexte, cours, etat, c->EstExtrait, NONPLACE(), c->Periode, semaines, true);
    XiLireArticle(c, cours);
}

// The hindering courses taken off for the weeks; with `placesSeulement`, only those still placed.
void DeposerGenants(TContextePlacement& contexte, const std::vector<uint32_t>& genants, const S& semaines,
                    bool placesSeulement)
{
    TCours* c = TableCoursCourante();
    // The guard brings the caller's record back, because Deposer leaves the shared record on the
    // last course it took off. The option to take off only placed courses serves the clean-up
    // after a trial, when a deeper search may have put some of them at new places and left others
    // unplaced.
    XiPositionGuard garde(c);
    for (uint32_t g : genants)
        if (XiLireArticle(c, g) && (!placesSeulement || EstPlace(c->Etat)))
            Deposer(contexte, g, EtatCours::NonPlace, semaines);
}

// What one call of the search uses, kept from one call to the next at the same height of the stack, so
// that no place tried allocates.
struct TCadreResolutionEchecs {
    // The evaluation of the course over the whole week. It is a copy because deeper calls evaluate
    // other courses into the context's own table while this call is still walking its places.
    std::unique_ptr<TValeursPlaces> Copie;
    // The values of the course at the one place being tried, computed after the occupants were
    // taken off.
    std::unique_ptr<TValeursPlaces> ALaPlace;
    // The map of the starts no longer worth trying. It is built again for each call, since it
    // depends on the course and its weeks, which is why it is optional here.
    std::optional<TRecherchePlace> Carte;
    // The family heads taken off for the place being tried, accomplices included. The clean-up
    // after the trial takes off and restores exactly this list.
    std::vector<uint32_t> Genants;
    // Filled by the deeper search over the hindering courses with those it could not place, and
    // added to BloquesJour when that search fails.
    std::vector<uint32_t> BloquesGenants;
    std::vector<uint32_t> BloquesReste;
    // The courses of the day whose re-placing failed: the accomplices of the second level leave them.
    std::vector<uint32_t> BloquesJour;
    // Copies of the arrangement texts, one per period, made when the course is a father with
    // volatile sons, for the same reason as Copie: deeper evaluations write the context's texts.
    std::string Textes[2];
};

// The starts of the course (duration d) that would overlap a course at q of duration dq, excluded for
// the weeks given.
void ExclureChevauchement(TRecherchePlace& carte, const S& semaines, uint32_t q, uint32_t dq, uint32_t d)
{
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    const uint32_t jour = q / ppj, creneau = q % ppj;
    // On a day of 8 slots, with a course at slot 4 of duration 2 and a searched duration of 3, the
    // excluded starts run from 4 + 1 - 3 = 2 to 4 + 2 - 1 = 5. A start at 2 still covers slot 4, a
    // start at 5 still covers slot 5. The first start is held at slot 0 and the last at the end of
    // the day.
    const uint32_t premier = creneau + 1 >= d ? creneau + 1 - d : 0;
    const uint32_t dernier = std::min(ppj - 1, creneau + std::max(dq, 1u) - 1);
    TCreneaux creneaux{};
    // One bit per slot in words of 64: slot 70 is bit 6 of word 1. The bound of 256 keeps the word
    // index at 3 or below.
    for (uint32_t s = premier; s <= dernier && s < 256; ++s)
        creneaux[s >> 6] |= uint64_t{1} << (s & 63);
    carte.ExclureCreneaux(semaines, jour, creneaux);
}

// A place numbers the slots of the week day after day: with 10 slots a day, place 27 is slot 7 of
// day 2, days counted from 0.
void ExclurePlace(TRecherchePlace& carte, const S& semaines, uint32_t place)
{
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    carte.Exclure(semaines, place / ppj, true, place % ppj);
}

// The resources of a course: genre and number with the weeks of the relation.
struct TRessourceCoursResolutionEchecs {
    uint8_t Genre;
    uint32_t Ressource;
    S Semaines;
    // Lets the checks compare two whole resource lists. The order of the entries counts in that
    // comparison, so both ways of reading the resources have to deliver them in the same order.
    bool operator==(const TRessourceCoursResolutionEchecs&) const = default;
};
// The lists of the resources of a course and of an occupant, kept from one place to the next.
struct TListesRessources {
    std::vector<uint32_t> Relations;
    std::vector<TRessourceCoursResolutionEchecs> DuCours;
    std::vector<TRessourceCoursResolutionEchecs> Autres;
};

// A course of a room of several occurrences that the search may take out of the way, with the number of
// places of the course's duration where it holds an occurrence.
struct TCandidatSalle {
    uint32_t Tete = 0;
    uint32_t Compte = 0;
    int32_t NonUrgence = 0;
};

// An occupant of a room over the course's places: its head, its places, whether it may move.
struct TOccupantSalle {
    uint32_t Tete;
    // The end is excluded: a course at place 10 of duration 2 has 10 and 12, and occupies places
    // 10 and 11.
    uint32_t Debut, Fin;
    bool Mobile;
    bool operator==(const TOccupantSalle&) const = default;
};

// A place that needs occurrences freed: how many, and its candidates (a range of the shared list).
struct TPlaceAFaireLibre {
    uint32_t ALiberer;
    // Positions in CandidatsDesPlaces, the end excluded. They are indexes rather than iterators
    // because that list goes on growing while later places are counted.
    size_t Premier, Dernier;
};

// The lists of the choice in rooms of several occurrences (ChoisirGenantsSalles), kept from one place to
// the next: nothing allocated per place tried.
struct TListesSalles {
    std::vector<uint32_t> Relations;
    std::vector<uint32_t> SallesVues;
    std::vector<TOccupantSalle> Occupants;
    std::vector<TOccupantRessource> Trouves;
    std::vector<TCandidatSalle> Candidats;
    std::vector<TPlaceAFaireLibre> Places;
    std::vector<uint32_t> CandidatsDesPlaces;
};

// One analyser for every height of both searches: it is read only in the search of the courses in the
// way, its conflicts becoming `genants` before any deeper call, so one set of tables serves all heights.
// What the accomplice step uses, kept from one place to the next: it never runs while another uses it.
struct TOutilsComplices {
    std::unique_ptr<TValeursPlacesAssouplies> Valeurs;
    std::unique_ptr<TDiagnostics> Diagnostics;
    TCoursComplices Complices;
};

// The analyser of the places' searches; the cousins of each course they look at, kept from one place to the
// next and across moves and passes (they hold under the tables' stamps): a search tries a course at place
// after place, and comes back to the same courses move after move; the accomplice step's tools; the lists of
// the resources and of the rooms' choice.
struct TOutilsRecherches {
    TAnalyseurSuperposition Analyseur{0};
    TJeuCousinsGardes Cousins;
    TOutilsComplices Complices;
    TListesRessources Ressources;
    TListesSalles Salles;
};
TOutilsRecherches& OutilsRecherches(TContextePlacement& contexte)
{
    return contexte.OutilsRecherches.Obtenir<TOutilsRecherches>();
}

// Read on the relations' index by course into lists kept from one place to the next: nothing allocated
// per place tried.
void RessourcesDuCoursParRelations(TContextePlacement& contexte, uint32_t cours,
                                   std::vector<TRessourceCoursResolutionEchecs>& ressources)
{
    // The slower reading of the same lists, used to check the occupancy. Without a relation table
    // the list stays empty. The relation numbers are collected first and read afterwards, under a
    // guard that gives the relation record back to the caller.
    ressources.clear();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (r == nullptr)
        return;
    std::vector<uint32_t>& relations = OutilsRecherches(contexte).Ressources.Relations;
    cadre::NumerosDeValeur(r, sizeof(TRelationCoursRessource), IndexRelationCoursRessource::CoursRessource,
                           offsetof(TRelationCoursRessource, Cours), cours,
                           relations);
    XiPositionGuard garde(r);
    for (uint32_t n : relations)
        if (XiLireArticle(r, n))
            ressources.push_back({r->GenreRessource, r->Ressource, r->DomaineRelation});
}

// The same from the occupancy, which keeps every course's relations.
void RessourcesDuCours(TContextePlacement& contexte, uint32_t cours,
                       std::vector<TRessourceCoursResolutionEchecs>& ressources)
{
    ressources.clear();
    // Answers from the occupancy as last brought up to date: ChercherCoursGenantsALaPlace calls
    // Actualiser before it asks, and a new caller has to do the same.
    for (const TRelationOccupant& r : contexte.OccupationRessources.Relations(cours))
        ressources.push_back({r.Genre, r.Ressource, r.Semaines});
}

bool SalleAPlusieursOccurrences(uint8_t genre, uint32_t ressource)
{
    return genre == GenreRessource::Salle && NombreDOccurencesSalle(ressource) > 1;
}

// The occupant meets the course through rooms of several occurrences only: whether it must leave is
// decided by counting the room's occurrences, not by the overlap alone.
bool ConflitParSallesSeulement(const std::vector<TRessourceCoursResolutionEchecs>& duCours,
                               const std::vector<TRessourceCoursResolutionEchecs>& autres)
{
    // A pair counts when it is the same resource or two linked ones. The first such pair that is
    // not made of two rooms of several occurrences settles the answer as false: sharing a teacher
    // and a room of 3 gives false, sharing just that room gives true. With no common resource the
    // answer is false too, so the occupant is handled as an ordinary conflict.
    bool salle = false;
    for (const TRessourceCoursResolutionEchecs& a : duCours)
        for (const TRessourceCoursResolutionEchecs& b : autres) {
            if ((a.Genre != b.Genre || a.Ressource != b.Ressource) &&
                !RessourcesLiees(a.Genre, a.Ressource, b.Genre, b.Ressource))
                continue;
            if (!SalleAPlusieursOccurrences(a.Genre, a.Ressource) || !SalleAPlusieursOccurrences(b.Genre, b.Ressource))
                return false;
            salle = true;
        }
    return salle;
}

// The course-resource relations of a room, on the relations' index by resource.
void RelationsDeSalle(TRelationCoursRessource* r, uint32_t salle, std::vector<uint32_t>& relations)
{
    relations.clear();
    XiPositionGuard garde(r);
    // The record serves as the search key, so it is cleared before the genre and the room are set.
    // The walk then follows the index and ends as soon as the genre or the room changes.
    std::memset(static_cast<void*>(r), 0, sizeof(TRelationCoursRessource));
    r->GenreRessource = GenreRessource::Salle;
    r->Ressource = salle;
    XiChercher(r, IndexRelationCoursRessource::RessourceCours);
    for (bool ok = XiResultat > 0; ok && r->GenreRessource == GenreRessource::Salle && r->Ressource == salle;
         ok = XiSuivant(r, IndexRelationCoursRessource::RessourceCours))
        relations.push_back(XiNumeroCourant(r));
}

// Whether the head may leave its place for the search.
bool TeteMobile(TContextePlacement& contexte, uint32_t tete, uint8_t etat, const S& semaines)
{
    const TEtatResolution& resolution = contexte.Resolution;
    // Imposed courses may move only while a course is being placed and arranged, and then only if
    // the locked courses are not protected. ChercherCoursGenantsALaPlace and AjouterComplices
    // apply the same rule, and the three have to agree.
    const bool imposesMobiles = resolution.PlacerEtAmenagerEnCours && !contexte.NePasDepositionnerCoursVerrouilles();
    // A head in CoursDeplaces is already part of the chain being built; moving it again would undo
    // a step the search still relies on. The state given is the occupant's, while the lists are
    // asked about its head.
    if ((etat == EtatCours::Impose && !imposesMobiles) || DansListe(resolution.CoursEnEchec, tete) ||
        DansListe(resolution.CoursDeplaces, tete))
        return false;
    TCours* c = TableCoursCourante();
    XiPositionGuard gardeTete(c);
    return XiLireArticle(c, tete) && !CoursVerrouilleHorsPeriode(contexte, tete, semaines);
}

// The occupants of a room over the course's places (placed, not fathers, of a compatible period, over the
// course's weeks), walked on the room's relations.
template <class G>
void OccupantsDeSalleParRelations(TContextePlacement& contexte, uint32_t salle, uint32_t place, uint8_t periode,
                                  const S& semaines, uint32_t duree, const G& genant,
                                  std::vector<TOccupantSalle>& occupants)
{
    occupants.clear();
    TCours* c = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    std::vector<uint32_t>& relations = OutilsRecherches(contexte).Salles.Relations;
    RelationsDeSalle(r, salle, relations);
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(c);
    for (uint32_t n : relations) {
        if (!XiLireArticle(r, n) || !XiLireArticle(c, r->Cours) || !EstPlace(c->Etat) ||
            c->Parente == ParenteCours::Pere)
            continue;
        if ((r->DomaineRelation & c->DomaineCours & semaines).EstVide())
            continue;
        // Weeks A and weeks B do not meet; a course of every week meets both. The test therefore
        // drops an occupant only when the two periods are different and neither is every week.
        if (periode != PeriodeCours::SemaineAB && c->Periode != PeriodeCours::SemaineAB && c->Periode != periode)
            continue;
        const uint32_t debut = uint32_t(PlaceDuCours(*c));
        const uint32_t fin = debut + std::max(c->Duree, 1u);
        // Ranges with an excluded end: for a course over places 10 and 11, an occupant ending at
        // 10 or starting at 12 does not overlap, while one covering 9 and 10 does.
        if (debut >= place + duree || fin <= place)
            continue;
        const uint32_t tete = TeteDeFamille(*c, r->Cours);
        const uint8_t etat = c->Etat;
        occupants.push_back({tete, debut, fin, !genant(tete) && TeteMobile(contexte, tete, etat, semaines)});
    }
}

// The same from the occupancy: the courses holding the room at the course's places, in the order of the room's
// relations.
template <class G>
void OccupantsDeSalle(TContextePlacement& contexte, uint32_t salle, uint32_t place, uint8_t periode,
                      const S& semaines, uint32_t duree, const G& genant, std::vector<TOccupantSalle>& occupants)
{
    occupants.clear();
    TOccupationRessources& occupation = contexte.OccupationRessources;
    std::vector<TOccupantRessource>& trouves = OutilsRecherches(contexte).Salles.Trouves;
    trouves.clear();
    // Held at the end of the week, since the occupancy has no entry beyond its last place.
    const uint32_t fin = std::min(place + duree, occupation.Places());
    for (uint32_t q = place; q < fin; ++q)
        for (const TOccupantRessource& o : occupation.Occupants(GenreRessource::Salle, salle, q)) {
            const TVisiteCousin* k = occupation.Cours(o.Cours);
            // An occupant appears at each place it covers, so it is kept at one of them only: the
            // first one inside the range. With a range starting at 10, a course running from 8 is
            // taken at 10 and one starting at 11 is taken at 11. Without this it would be counted
            // several times against the room.
            if (k && q == std::max(place, k->Debut))
                trouves.push_back(o);
        }
    // By course and then relation, as the room's relations' index gives them.
    std::sort(trouves.begin(), trouves.end(), [](const TOccupantRessource& a, const TOccupantRessource& b) {
        return std::tie(a.Cours, a.Relation) < std::tie(b.Cours, b.Relation);
    });
    for (const TOccupantRessource& o : trouves) {
        const uint32_t cours = o.Cours;
        // Not null here, because the loop above kept only the relations whose course the occupancy
        // knows.
        const TVisiteCousin& k = *occupation.Cours(cours);
        if ((o.Semaines & k.DomaineCours & semaines).EstVide())
            continue;
        if (periode != PeriodeCours::SemaineAB && k.Periode != PeriodeCours::SemaineAB && k.Periode != periode)
            continue;
        const uint32_t tete = k.Parente == ParenteCours::Fils && k.CoursPere != 0 ? k.CoursPere : cours;
        occupants.push_back({tete, k.Debut, k.Debut + std::max(k.Duree, 1u),
                             !genant(tete) && TeteMobile(contexte, tete, k.Etat, semaines)});
    }
}

// The hindering courses of the rooms of several occurrences of the course at the place: per place of its
// duration, the occurrences to free are those it needs plus the occupants less the room's occurrences,
// the hindering courses already found counting for theirs; the candidates (placed, not fathers, movable,
// of a compatible period, over the course's places and weeks) are then taken by score, the occurrences
// they free summed over the places, the larger NonUrgence first on equal scores. True when the places
// cannot be freed within the budget.
bool ChoisirGenantsSalles(TContextePlacement& contexte, std::vector<uint32_t>& genants,
                          const std::vector<TRessourceCoursResolutionEchecs>& ressources, uint32_t place,
                          uint8_t periode, const S& semaines, uint32_t duree, uint32_t budgetTotal)
{
    TCours* c = TableCoursCourante();
    // Without the tables nothing can be chosen and the place is not refused: the hindering courses
    // already found stand as they are.
    if (c == nullptr || RelationCoursRessourceCourante() == nullptr)
        return false;
    TListesSalles& l = OutilsRecherches(contexte).Salles;
    l.SallesVues.clear();
    l.Candidats.clear();
    l.Places.clear();
    l.CandidatsDesPlaces.clear();
    // Asked again at each use, since it looks at the live list: a head already hindering leaves in
    // any case and must neither count as an occupant nor become a candidate.
    const auto genant = [&](uint32_t tete) { return std::find(genants.begin(), genants.end(), tete) != genants.end(); };
    for (const TRessourceCoursResolutionEchecs& salle : ressources) {
        if (!SalleAPlusieursOccurrences(salle.Genre, salle.Ressource) || (salle.Semaines & semaines).EstVide() ||
            std::find(l.SallesVues.begin(), l.SallesVues.end(), salle.Ressource) != l.SallesVues.end())
            continue;
        // A course can name the same room in several relations; the room is counted once, with all
        // of the course's own relations to it gathered in besoin.
        l.SallesVues.push_back(salle.Ressource);
        const uint32_t occurrences = NombreDOccurencesSalle(salle.Ressource);
        // The occurrences the course itself takes: once per relation naming the room in these weeks.
        const int64_t besoin = std::count_if(ressources.begin(), ressources.end(), [&](const TRessourceCoursResolutionEchecs& x) {
            return x.Genre == salle.Genre && x.Ressource == salle.Ressource && !(x.Semaines & semaines).EstVide();
        });
        OccupantsDeSalle(contexte, salle.Ressource, place, periode, semaines, duree, genant, l.Occupants);
        if (TVerificationOccupationRessources& v = contexte.Verifications.OccupationRessources; v.Active) {
            std::vector<TOccupantSalle> parRelations;
            OccupantsDeSalleParRelations(contexte, salle.Ressource, place, periode, semaines, duree, genant,
                                         parRelations);
            ++v.Verifiees;
            v.Differentes += parRelations != l.Occupants;
        }
        for (uint32_t q = place; q < place + duree; ++q) {
            // A room of 3 occurrences, a course that needs 1 and 3 occupants give 1 - 3 + 3 = 1
            // occurrence to free. With 2 occupants the result is 0 and nobody has to leave.
            // Signed, because the count starts below zero when the room is larger than the need.
            int64_t aLiberer = besoin - int64_t(occurrences);
            const size_t premier = l.CandidatsDesPlaces.size();
            for (const TOccupantSalle& o : l.Occupants) {
                if (q < o.Debut || q >= o.Fin || genant(o.Tete)) // a hindering course leaves anyway
                    continue;
                ++aLiberer;
                // An occupant that may not move still uses an occurrence, so it is counted before
                // being left out of the candidates.
                if (!o.Mobile)
                    continue;
                l.CandidatsDesPlaces.push_back(o.Tete);
                auto k = std::find_if(l.Candidats.begin(), l.Candidats.end(),
                                      [&](const TCandidatSalle& x) { return x.Tete == o.Tete; });
                if (k == l.Candidats.end()) {
                    TCandidatSalle nouveau{o.Tete, 0, 0};
                    XiPositionGuard garde(c);
                    if (XiLireArticle(c, o.Tete))
                        nouveau.NonUrgence = c->NonUrgence;
                    l.Candidats.push_back(nouveau);
                    k = l.Candidats.end() - 1;
                }
                ++k->Compte;
            }
            if (aLiberer <= 0) {
                // The place needs nothing, so its range is dropped. A candidate met at such places
                // alone keeps its entry but covers no recorded place, and scores 0 below.
                l.CandidatsDesPlaces.resize(premier);
                continue;
            }
            // Even taking every movable occupant would not free enough, so the place is given up
            // before any choice has been added to the hindering courses.
            if (int64_t(l.CandidatsDesPlaces.size() - premier) < aLiberer)
                return true;
            l.Places.push_back({uint32_t(aLiberer), premier, l.CandidatsDesPlaces.size()});
        }
    }
    if (l.Places.empty())
        return false;
    // Something must be freed while the hindering courses already use the whole budget. The test
    // also keeps the subtraction below from wrapping around.
    if (budgetTotal <= genants.size())
        return true;
    uint32_t budget = budgetTotal - uint32_t(genants.size());
    uint32_t aLiberer = 0;
    for (const TPlaceAFaireLibre& p : l.Places)
        aLiberer += p.ALiberer;
    const auto couvre = [&](const TPlaceAFaireLibre& p, uint32_t tete) {
        const auto debut = l.CandidatsDesPlaces.begin() + std::ptrdiff_t(p.Premier);
        const auto fin = l.CandidatsDesPlaces.begin() + std::ptrdiff_t(p.Dernier);
        return std::find(debut, fin, tete) != fin;
    };
    while (aLiberer > 0 && !l.Candidats.empty()) {
        size_t meilleur = 0;
        uint32_t meilleurScore = 0;
        for (size_t i = 0; i < l.Candidats.size(); ++i) {
            uint32_t score = 0;
            // A candidate counts at each place it covers, up to what that place needs. With two
            // places short of 1 occurrence, a candidate over both scores 2 and one over a single
            // place scores 1, so the first is taken and both places are freed by one move.
            for (const TPlaceAFaireLibre& p : l.Places)
                if (couvre(p, l.Candidats[i].Tete))
                    score += std::min(p.ALiberer, l.Candidats[i].Compte);
            if (i == 0 || score > meilleurScore ||
                (score == meilleurScore && l.Candidats[i].NonUrgence > l.Candidats[meilleur].NonUrgence)) {
                meilleur = i;
                meilleurScore = score;
            }
        }
        if (--budget == 0)
            break;
        AjouterTrie(genants, l.Candidats[meilleur].Tete);
        l.Candidats.erase(l.Candidats.begin() + std::ptrdiff_t(meilleur));
        // The needs stored per place stay as first counted, so a later score may exceed what is
        // left in total; the unsigned subtraction is therefore held at 0.
        aLiberer = aLiberer > meilleurScore ? aLiberer - meilleurScore : 0;
    }
    return aLiberer > 0;
}

} // namespace

// Reserves the working lists once from the bounds of the base, so that the searches can fill them
// place after place without allocating.
void PreparerRecherchesPlaces(TContextePlacement& contexte, const TBornesRecherche& bornes)
{
    TOutilsRecherches& outils = OutilsRecherches(contexte);
    outils.Analyseur.Reserver(bornes.Analyse);
    outils.Cousins.Reserver(bornes.Cours, bornes.Analyse.Salles);
    ReserverAnalysesPlacement(contexte, bornes.Analyse);
    TListesRessources& ressources = outils.Ressources;
    ressources.Relations.reserve(bornes.RelationsCours);
    ressources.DuCours.reserve(bornes.RelationsCours);
    ressources.Autres.reserve(bornes.RelationsCours);
    // A room's occupants per place of the course's duration, over each of its rooms.
    TListesSalles& salles = outils.Salles;
    const size_t parSalle = bornes.RelationsSalle, places = std::max(bornes.Duree, 1u);
    salles.Relations.reserve(parSalle);
    salles.SallesVues.reserve(bornes.RelationsCours);
    salles.Occupants.reserve(parSalle);
    salles.Trouves.reserve(parSalle);
    salles.Candidats.reserve(parSalle * bornes.RelationsCours);
    salles.Places.reserve(places * bornes.RelationsCours);
    // The largest case is every relation of a room, at each place of the duration, for each
    // relation of the course: 20 relations per room, a duration of 2 and 3 relations give 120
    // entries.
    salles.CandidatsDesPlaces.reserve(parSalle * places * bornes.RelationsCours);
    // A journal that already exists is kept along with its notes; it is only given more room.
    if (!contexte.Journal)
        CreerJournal(contexte);
    contexte.Journal->Reserver(bornes.Cours);
    contexte.Recherche.FamillesModifiees.reserve(bornes.Cours);
}

// The occupants of the place that must leave for the course to go there (family heads, sorted, in
// genants); true when the place is given up: too many, or one may not move.
bool ChercherCoursGenantsALaPlace(TContextePlacement& contexte, std::vector<uint32_t>& genants, TRecherchePlace& carte,
                                  uint32_t cours, uint32_t place, uint8_t periode, const S& semaines, uint32_t duree,
                                  uint32_t limite, uint32_t engages, TCousinsGardes* cousins)
{
    TOutilsRecherches& outils = OutilsRecherches(contexte);
    TAnalyseurSuperposition& analyseur = outils.Analyseur;
    // Starts empty at each call. When the answer is true the list may hold a partial set, and the
    // callers go on to the next place without using it.
    genants.clear();
    TOccupationCours occupation;
    occupation.Place = place;
    occupation.Duree = duree;
    occupation.Periode = periode;
    occupation.Semaines = semaines;
    TOccupationRessources& occupationRessources = contexte.OccupationRessources;
    // The occupancy must follow the moves made since the last question, because both the analysis
    // and the resource lists below are read from it.
    occupationRessources.Actualiser();
    analyseur.AnalyserAvecVisites(cours, occupation, 0, occupationRessources);
    TVerificationOccupationRessources& verification = contexte.Verifications.OccupationRessources;
    ++verification.Questions;
    // The check asks the same question by another path and only counts the disagreements: the
    // result used afterwards is the one from the occupancy in either case.
    if (verification.Active) {
        // The same question through the walk of the relations.
        TAnalyseurSuperposition parRelations(0);
        if (cousins)
            parRelations.AnalyserAvecCousinsGardes(cours, occupation, *cousins);
        else
            parRelations.AnalyserAvecCousinsGardes(cours, occupation, 0, outils.Cousins);
        ++verification.Verifiees;
        verification.Differentes += parRelations.ListeCoursEnConflit() != analyseur.ListeCoursEnConflit();
    }
    const TEtatRecherche& etat = contexte.Recherche;
    const TEtatResolution& resolution = contexte.Resolution;
    const bool imposesMobiles = resolution.PlacerEtAmenagerEnCours && !contexte.NePasDepositionnerCoursVerrouilles();
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    // The occupants met through rooms of several occurrences only are chosen by their score below.
    std::vector<TRessourceCoursResolutionEchecs>& ressources = outils.Ressources.DuCours;
    RessourcesDuCours(contexte, cours, ressources);
    std::vector<TRessourceCoursResolutionEchecs>& autres = outils.Ressources.Autres;
    if (verification.Active) {
        RessourcesDuCoursParRelations(contexte, cours, autres);
        ++verification.Verifiees;
        verification.Differentes += autres != ressources;
    }
    const bool sallesMultiples = std::any_of(ressources.begin(), ressources.end(), [](const TRessourceCoursResolutionEchecs& r) {
        return SalleAPlusieursOccurrences(r.Genre, r.Ressource);
    });
    for (uint32_t occupant : analyseur.ListeCoursEnConflit()) {
        if (sallesMultiples) {
            // When the check is active this list is filled again from the relations, so the answer
            // is taken into parSalles first.
            RessourcesDuCours(contexte, occupant, autres);
            const bool parSalles = ConflitParSallesSeulement(ressources, autres);
            if (verification.Active) {
                RessourcesDuCoursParRelations(contexte, occupant, autres);
                ++verification.Verifiees;
                verification.Differentes += ConflitParSallesSeulement(ressources, autres) != parSalles;
            }
            if (parSalles)
                continue;
        }
        // An occupant that cannot be read can be neither judged nor moved, so the place is
        // excluded for these weeks and given up.
        if (!XiLireArticle(c, occupant)) {
            ExclurePlace(carte, semaines, place);
            return true;
        }
        // From here on the record stands on the head: the state, the place and the duration tested
        // below are those of the father when the occupant is a son.
        const uint32_t tete = TeteDeFamille(*c, occupant);
        if (tete != occupant && !XiLireArticle(c, tete)) {
            ExclurePlace(carte, semaines, place);
            return true;
        }
        // Two sons of one father give the same head and count as a single move.
        if (ContientResolutionEchecs(genants, tete))
            continue;
        AjouterTrie(genants, tete);
        if (genants.size() > limite)
            return true;
        // In a search of N moves the courses already engaged use part of N: with N = 3 and 1
        // engaged, a third hindering course makes 4 and the place is given up.
        if (etat.ModeRecherche == ModeRecherche::EnNDeplacements &&
            genants.size() + engages > etat.NombreDeplacementsMax)
            return true;
        const bool bloque = (c->Etat == EtatCours::Impose && !imposesMobiles) ||
                            CoursVerrouilleHorsPeriode(contexte, tete, semaines) ||
                            DansListe(resolution.CoursEnEchec, tete) || DansListe(resolution.CoursDeplaces, tete);
        if (bloque) {
            // The blocked course stays where it is, so every start that would overlap it is
            // excluded for its weeks at once, and the caller's loop skips those places without
            // analysing them.
            if (EstPlace(c->Etat) && c->Place < NONPLACE())
                ExclureChevauchement(carte, c->DomaineCours, c->Place, c->Duree, duree);
            return true;
        }
    }
    // Without a room of several occurrences the list is already complete, and the place can be
    // tried.
    if (!sallesMultiples)
        return false;
    // What is left of the N moves, held at 0: 3 moves with 1 engaged leave 2. In the other modes
    // it is the limit for one place.
    const uint32_t budget = etat.ModeRecherche == ModeRecherche::EnNDeplacements
                                ? (etat.NombreDeplacementsMax > engages ? etat.NombreDeplacementsMax - engages : 0)
                                : limite;
    return ChoisirGenantsSalles(contexte, genants, ressources, place, periode, semaines, duree, budget);
}

namespace {

// The occupants of the place that must leave for the course to go there, in cadre.Genants.
bool ChercherCoursGenants(TContextePlacement& contexte, TCadreResolutionEchecs& cadre, uint32_t cours, uint32_t place,
                          uint8_t periode, const S& semaines, uint32_t duree, uint32_t limite, uint32_t engages)
{
    return ChercherCoursGenantsALaPlace(contexte, cadre.Genants, *cadre.Carte, cours, place, periode, semaines, duree,
                                        limite, engages);
}

// A course noted in mode 3 as taken out of a place by a solution of N moves.
void NoterResultat(TContextePlacement& contexte, uint8_t periode, uint32_t place, const std::vector<uint32_t>& genants)
{
    TEtatRecherche& etat = contexte.Recherche;
    for (int t = 0; t < 2; ++t) {
        // A course of every week writes its result in both tables, a course of weeks A or B in its
        // own.
        if (periode != PeriodeCours::SemaineAB && periode != t)
            continue;
        auto& table = etat.Resultats[size_t(t)];
        if (place >= table.size())
            continue;
        TResultatPlace& r = table[place];
        // The number is cut to what an entry can hold, and the copy uses the cut number, so a
        // longer list loses its last courses instead of overrunning the entry.
        r.Nombre = uint8_t(std::min<size_t>(genants.size(), CoursParResultatMax));
        std::copy_n(genants.begin(), r.Nombre, r.Cours.begin());
    }
}

uint32_t FinDePlagesASauter(TContextePlacement& contexte, uint32_t bloquant, uint32_t placeCourante,
                            uint32_t profondeur, uint8_t& periode);

// The kinds of the constraints that other courses of the same resources cause: moving those courses
// can free the place.
constexpr uint64_t TypesComplices = []() {
    uint64_t m = 0;
    for (uint32_t t = 4; t <= 19; ++t)
        m |= uint64_t{1} << t;
    for (uint32_t t = 21; t <= 28; ++t)
        m |= uint64_t{1} << t;
    for (uint32_t t = 33; t <= 38; ++t)
        m |= uint64_t{1} << t;
    return m | uint64_t{1} << 40 | uint64_t{1} << 54;
}();

} // namespace

bool AjouterComplices(TContextePlacement& contexte, std::vector<uint32_t>& genants, uint32_t cours, uint32_t place,
                      uint8_t periode, const S& semainesPeriode, const S& semaines, uint32_t budget, uint8_t niveau,
                      const std::vector<uint32_t>& bloquesJour, TypeDiagnostics ignores, TRecherchePlace& carte)
{
    auto& jeu = contexte.JeuNormal;
    auto& gestion = contexte.GestionViolations;
    TValeursPlaces* courantes = contexte.Valeurs.get();
    TCours* c = TableCoursCourante();
    // Level 0 means that accomplices are not wanted. A full budget leaves no course to add, and
    // testing it here keeps the subtraction further down positive.
    if (niveau == 0 || genants.size() >= budget || !jeu || !gestion || courantes == nullptr || c == nullptr)
        return false;
    TOutilsComplices& outils = OutilsRecherches(contexte).Complices;
    // The table of values is kept from place to place and built again only when the number of
    // places changes or when it was made on the reserve of another context.
    if (!outils.Valeurs || outils.Valeurs->NombrePlaces() != courantes->NombrePlaces() ||
        &outils.Valeurs->ReserveIntermediaires() != &contexte.ReserveVI)
        outils.Valeurs = std::make_unique<TValeursPlacesAssouplies>(
            courantes->Dimensions(), contexte.ReserveVI, contexte.ReserveVIAssouplies, contexte.Assouplissements.get());
    outils.Valeurs->Assouplissements = contexte.Assouplissements.get();
    const uint32_t places = courantes->NombrePlaces();
    if (!outils.Diagnostics || outils.Diagnostics->NbPlaces() != places)
        outils.Diagnostics = std::make_unique<TDiagnostics>(places > 0 ? places - 1 : 0, S::Toutes());
    const uint64_t mot = MotSemaines(semainesPeriode);
    {
        // While these stand, the evaluation writes its diagnostics into the tool's own table,
        // which is read just below, instead of the ones the context holds for the course shown.
        TSubstitutionDiagnostics placement(contexte.Diagnostics, outils.Diagnostics.get());
        TSubstitutionDiagnostics assouplissements(contexte.DiagnosticsAssouplissements, outils.Diagnostics.get());
        // The flag is put back to its former value rather than to false, since the caller may
        // already be inside a calculation.
        const bool enCalcul = gestion->EnCalcul;
        gestion->EnCalcul = true;
        jeu->CalculerValeursALaPlace(cours, semainesPeriode, place, true, ignores, *outils.Valeurs);
        gestion->EnCalcul = enCalcul;
    }
    XiLireArticle(c, cours);
    // With the relaxed values the place is already possible in these weeks, so taking more courses
    // off would bring nothing.
    if (outils.Valeurs->SemainesPossibles(mot, place))
        return false;
    const uint64_t interdisants = outils.Diagnostics->DiagnosticsALaPlace(semainesPeriode, place, 0).Mot();
    // Moving accomplices helps only if every kind that forbids the place is one they can cause.
    // Kinds 5 and 22 pass; kinds 5 and 41 do not, because 41 is outside the mask and would still
    // forbid the place afterwards. No forbidding kind at all means there is nothing to remove.
    if (interdisants == 0 || (interdisants & ~TypesComplices) != 0)
        return false;
    TCoursComplices& complices = outils.Complices;
    complices.Calculer(contexte, cours, semainesPeriode, TypesComplices, true, periode, place, *outils.Valeurs);
    XiLireArticle(c, cours);
    // The combinations may use what the hindering courses leave of the budget: a budget of 3 with
    // 1 hindering course leaves 2.
    const uint32_t n = complices.Combiner(budget - uint32_t(genants.size()));
    const TEtatResolution& resolution = contexte.Resolution;
    const bool imposesMobiles = resolution.PlacerEtAmenagerEnCours && !contexte.NePasDepositionnerCoursVerrouilles();
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    // The first combination whose courses may all move is taken and ends the search; the following
    // ones are not compared with it.
    for (uint32_t i = 0; i < n; ++i) {
        const std::vector<uint32_t>& combinaison = complices.Combinaison(i).Cours;
        bool refusee = false;
        {
            XiPositionGuard garde(c);
            for (uint32_t x : combinaison) {
                if (!XiLireArticle(c, x))
                    refusee = true;
                else if ((c->Etat == EtatCours::Impose && !imposesMobiles) ||
                         CoursVerrouilleHorsPeriode(contexte, x, semaines) || DansListe(resolution.CoursEnEchec, x) ||
                         DansListe(resolution.CoursDeplaces, x) ||
                         (niveau == 2 && std::find(bloquesJour.begin(), bloquesJour.end(), x) != bloquesJour.end()))
                    refusee = true;
                if (refusee) {
                    // The refusing course matters only in its own weeks, so the place is excluded
                    // for those. When it could not be read the record does not stand on it, and
                    // the exclusion covers all the weeks searched.
                    const S refus = XiNumeroCourant(c) == x ? c->DomaineCours & semaines : semaines;
                    carte.Exclure(refus.EstVide() ? semaines : refus, place / ppj, true, place % ppj);
                    break;
                }
            }
        }
        if (refusee)
            continue;
        // Noted before they are taken off, since the note copies the place and state the record
        // has at that moment and the restoration relies on it.
        NoterListe(contexte, combinaison);
        {
            XiPositionGuard garde(c);
            for (uint32_t x : combinaison) {
                if (!XiLireArticle(c, x))
                    continue;
                Deposer(contexte, x, EtatCours::NonPlace, semaines);
                // Into CoursDeplaces so that deeper searches do not move them again, and into
                // genants so that the caller finds them new places and restores them with the
                // others when the trial fails.
                AjouterDansListeTrieeSansDoublon(x, contexte.Resolution.CoursDeplaces);
                AjouterTrie(genants, x);
            }
        }
        XiLireArticle(c, cours);
        return true;
    }
    return false;
}

namespace {

void AjouterListe(const std::vector<uint32_t>& source, std::vector<uint32_t>& cible)
{
    cible.insert(cible.end(), source.begin(), source.end());
}

// Undoes the entries made for one trial, so that at the next place these courses may be moved
// again.
void RetirerDesDeplaces(TContextePlacement& contexte, const std::vector<uint32_t>& liste)
{
    TListeCardinaux& deplaces = contexte.Resolution.CoursDeplaces;
    for (uint32_t cours : liste)
        RetirerDeListeTriee(cours, deplaces);
}

} // namespace

CrochetsSuiviAmenagement& CrochetsDuSuiviAmenagement()
{
    // A single set for the program. A hook may be left empty, which is why its users test it
    // before calling.
    static CrochetsSuiviAmenagement crochets;
    return crochets;
}


// ---- Searches known to fail -------------------------------------------------------------------------

void TEchecsConnus::Commencer()
{
    // The table is allocated at the first search and kept for the following ones.
    if (FEchecs.size() != Taille)
        FEchecs.assign(Taille, Echec{});
    // Raising the stamp makes all earlier entries stale without touching them. When the counter
    // comes round to 0 old stamps could match again, so the table is cleared and the count
    // restarts at 1.
    if (++FTampon == 0) {
        std::fill(FEchecs.begin(), FEchecs.end(), Echec{});
        FTampon = 1;
    }
    FActif = true;
}

size_t TEchecsConnus::Indice(uint32_t cours, uint32_t precedent) const
{
    // The course fills the upper half of the key and the preceding moves the lower half. The
    // product mixes them and the slot comes from its 14 highest bits; the mask requires Taille to
    // be a power of two.
    const uint64_t h = (uint64_t{cours} << 32 | precedent) * 0x9E3779B97F4A7C15ull;
    return size_t(h >> 50) & (Taille - 1);
}

// A few slots probed from the key's own; past them the oldest knowledge is lost, which only costs a search.
constexpr size_t SondesEchecsConnus = 8;

const TEchecsConnus::Echec* TEchecsConnus::Chercher(uint32_t cours, uint32_t precedent) const
{
    if (!FActif)
        return nullptr;
    const size_t i = Indice(cours, precedent);
    for (size_t k = 0; k < SondesEchecsConnus; ++k) {
        const Echec& e = FEchecs[(i + k) & (Taille - 1)];
        // A stale slot ends the probe: Noter writes into the first stale slot it meets, so within
        // one search a key cannot lie beyond one.
        if (e.Tampon != FTampon)
            return nullptr;
        if (e.Cours == cours && e.Precedent == precedent)
            return &e;
    }
    return nullptr;
}

void TEchecsConnus::Noter(uint32_t cours, uint32_t precedent, uint32_t profondeur, uint32_t bloquant,
                          bool profondeurAtteinte)
{
    if (!FActif)
        return;
    const size_t i = Indice(cours, precedent);
    // The key's own slot is the one overwritten when all eight probed slots hold other keys of
    // this search.
    Echec* place = &FEchecs[i];
    for (size_t k = 0; k < SondesEchecsConnus; ++k) {
        Echec& e = FEchecs[(i + k) & (Taille - 1)];
        if (e.Tampon != FTampon || (e.Cours == cours && e.Precedent == precedent)) {
            place = &e;
            break;
        }
    }
    // A failure noted at depth 2 already answers for depth 3, where fewer levels remain, so the
    // lower depth is kept. A new failure at depth 1 says more and replaces it.
    if (place->Tampon == FTampon && place->Cours == cours && place->Precedent == precedent &&
        place->Profondeur <= profondeur)
        return;
    *place = Echec{FTampon, cours, precedent, profondeur, bloquant, profondeurAtteinte};
}

// ---- Journal ----------------------------------------------------------------------------------------

const TNoteDeplacement* TJournalDeplacements::Chercher(uint32_t cours) const
{
    // The notes are sorted by course number, an order Noter maintains by inserting in place. A
    // course without a note gives null.
    const auto i = std::lower_bound(FNotes.begin(), FNotes.end(), cours,
                                    [](const TNoteDeplacement& n, uint32_t c) { return n.Cours < c; });
    return i != FNotes.end() && i->Cours == cours ? &*i : nullptr;
}

TNoteDeplacement* TJournalDeplacements::Chercher(uint32_t cours)
{
    return const_cast<TNoteDeplacement*>(std::as_const(*this).Chercher(cours));
}

void TJournalDeplacements::Noter(TNoteDeplacement note)
{
    const auto i = std::lower_bound(FNotes.begin(), FNotes.end(), note.Cours,
                                    [](const TNoteDeplacement& n, uint32_t c) { return n.Cours < c; });
    // The first note wins: it holds the place the course had before the chain touched it, and a
    // later one would record a place given by the search itself.
    if (i != FNotes.end() && i->Cours == note.Cours)
        return;
    FNotes.insert(i, std::move(note));
}

bool TJournalDeplacements::Supprimer(uint32_t cours)
{
    const auto i = std::lower_bound(FNotes.begin(), FNotes.end(), cours,
                                    [](const TNoteDeplacement& n, uint32_t c) { return n.Cours < c; });
    if (i == FNotes.end() || i->Cours != cours)
        return false;
    FNotes.erase(i);
    return true;
}

void NoterCours(TContextePlacement& contexte, uint32_t cours)
{
    TJournalDeplacements* journal = contexte.Journal.get();
    TCours* c = TableCoursCourante();
    // Also leaves at once when the course is already noted, so the function can be called again at
    // each trial without harm to the first note.
    if (!journal || !c || journal->Chercher(cours) || !LireCoursTraite(c, cours))
        return;
    TNoteDeplacement note;
    note.Cours = cours;
    note.Place = c->Place;
    note.Etat = c->Etat;
    note.Periode = c->Periode;
    // A placed course is noted with the weeks it occupies, an unplaced one with the weeks it could
    // take.
    note.Semaines = EstPlace(c->Etat) ? c->DomaineCours : c->DomainePotentiel;
    if (c->Parente == ParenteCours::Pere && c->CoursFilsVolatiles)
        note.Arrangement = ArrangementCourant();
    journal->Noter(std::move(note));
}

bool RestaurerCours(TContextePlacement& contexte, uint32_t cours)
{
    TJournalDeplacements* journal = contexte.Journal.get();
    TCours* c = TableCoursCourante();
    if (!journal || !c)
        return false;
    const TNoteDeplacement* note = journal->Chercher(cours);
    if (!note || !LireCoursTraite(c, cours))
        return false;
    // A copy, because the note is erased at the end of the function.
    const TNoteDeplacement n = *note;
    // Given before the placement, which takes the sons' arrangement from the context.
    if (!n.Arrangement.empty())
        DonnerArrangement(contexte, cours, n.Arrangement, n.Place, n.Periode);
    NoterFamille(contexte, cours);
    PlacerCours(contexte, cours, n.Etat, c->EstExtrait, n.Place, n.Periode, n.Semaines, true);
    XiLireArticle(c, cours);
    // With the note gone, the next trial that takes this course off records it afresh. A second
    // restoration finds nothing and returns false.
    journal->Supprimer(cours);
    return true;
}

void NoterListe(TContextePlacement& contexte, const std::vector<uint32_t>& liste)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t cours : liste)
        if (XiLireArticle(c, cours))
            NoterCours(contexte, cours);
}

void RestaurerListe(TContextePlacement& contexte, const std::vector<uint32_t>& liste)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // Every course off first, so that none is put back over another still in its way.
    for (uint32_t cours : liste)
        if (XiLireArticle(c, cours) && EstPlace(c->Etat) && contexte.Journal && contexte.Journal->Chercher(cours))
            Deposer(contexte, cours, EtatCours::NonPlace, c->DomaineCours);
    for (uint32_t cours : liste)
        if (XiLireArticle(c, cours))
            RestaurerCours(contexte, cours);
}

// ---- Locked courses ---------------------------------------------------------------------------------

bool CoursVerrouilleHorsPeriode(TContextePlacement& contexte, uint32_t cours, const S& semaines)
{
    TCours* c = TableCoursCourante();
    // The option to move fixed courses lifts the lock for all, and a course that can be split by
    // weeks is not held by it. A course that cannot be read is reported as not locked, so callers
    // test the reading themselves.
    if (!c || contexte.Resolution.DeplacerCoursFixes || !LireCoursTraite(c, cours) || c->Fractionnable)
        return false;
    const S actives = SemainesEffectivesDe(*c, S::Toutes(), false, true);
    // Locked means that it also runs in weeks the search does not cover: effective in weeks 1 to
    // 10 with a search over 1 to 5, weeks 6 to 10 remain and moving it would change them too.
    return !(actives - semaines).EstVide();
}

// ---- The search -------------------------------------------------------------------------------------

namespace {

// In the optimisation, a placement stays only when the timetables get better.
bool QualiteSuffisante(TContextePlacement& contexte, uint8_t mode)
{
    if (mode != ModeRecherche::Optimisation)
        return true;
    const CrochetsResolution& crochets = CrochetsDeLaResolution();
    // Without a hook to judge the timetables the answer is false, so an optimisation then keeps no
    // placement.
    return crochets.QualiteAcceptable && crochets.QualiteAcceptable(contexte);
}

uint32_t FinDePlagesASauter(TContextePlacement& contexte, uint32_t bloquant, uint32_t placeCourante,
                            uint32_t profondeur, uint8_t& periode)
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    const TNoteDeplacement* note = contexte.Journal ? contexte.Journal->Chercher(bloquant) : nullptr;
    // The blocking course must have been noted with a real place, that is, taken from it during
    // the current chain. Otherwise nothing more than the current place can be skipped.
    if (!note || !XiLireArticle(c, bloquant) || note->Place >= NONPLACE())
        return placeCourante;
    periode = note->Periode;
    const uint32_t duree = std::max(c->Duree, 1u);
    // In the simple method, or when the old place is not after the current one, the jump goes to
    // the last slot of the old place: place 12 with duration 2 gives 13. The result may be before
    // the current place, and the caller takes the larger of the two.
    if (!contexte.Choix.MethodeAvancee || note->Place <= placeCourante)
        return note->Place + duree - 1;
    TEtatRecherche& etat = contexte.Recherche;
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    const uint32_t creneau = placeCourante % ppj;
    // The first start of the day whose duration still reaches the current slot: at slot 5 with
    // duration 3 it is slot 3, which covers 3 to 5. Near the start of the day it is held at slot
    // 0, so the range does not begin in the day before.
    const uint32_t premiere = creneau < duree - 1 ? placeCourante - creneau : placeCourante + 1 - duree;
    // The range lives in the shared search state, so the values of the caller are kept aside and
    // put back after the nested search.
    const uint32_t sauvegarde[3] = {etat.PremierePlacePlage, etat.DernierePlacePlage, etat.FinPlaceTrouvee};
    etat.PremierePlacePlage = premiere;
    etat.DernierePlacePlage = note->Place - 1;
    etat.FinPlaceTrouvee = placeCourante;
    TCadreEnCours<recherche::TListesBorne> listes;
    listes->Liste.assign(1, bloquant);
    listes->Echecs.clear();
    uint32_t deplacements = 0, autreBloquant = 0;
    const S semaines = note->Semaines;
    // Looks for another place for the blocking course between the current place and its old one.
    // If there is one, the places up to its end can be skipped; if not, only the current one.
    const bool trouve = ChercherSolution(contexte, profondeur + 1, listes->Liste, true, listes->Echecs, deplacements,
                                         autreBloquant, semaines);
    // Read before the saved values return, because the nested search delivers its answer in the
    // same field.
    const uint32_t fin = trouve ? etat.FinPlaceTrouvee : placeCourante;
    etat.PremierePlacePlage = sauvegarde[0];
    etat.DernierePlacePlage = sauvegarde[1];
    etat.FinPlaceTrouvee = sauvegarde[2];
    return fin;
}

bool ChercherSolutionSansMemoire(TContextePlacement& contexte, uint32_t profondeur, std::vector<uint32_t>& liste,
                                 bool modePlage, std::vector<uint32_t>& coursBloques, uint32_t& nombreDeplacements,
                                 uint32_t& coursBloquant, const S& semainesDonnees);

} // namespace

// A list of courses to place after the same two moves, at a depth where its search already failed in this
// failure's search, fails again without being searched: the chains of moves meet the same courses over and
// over, and what they can do depends most on the moves just before them.
bool ChercherSolution(TContextePlacement& contexte, uint32_t profondeur, std::vector<uint32_t>& liste, bool modePlage,
                      std::vector<uint32_t>& coursBloques, uint32_t& nombreDeplacements, uint32_t& coursBloquant,
                      const S& semainesDonnees)
{
    TEtatRecherche& etat = contexte.Recherche;
    // Failures are remembered in the failure mode alone. A search limited to a range depends on
    // that range, which is not part of the key, and an interrupted search proves nothing.
    if (etat.ModeRecherche != ModeRecherche::Echecs || modePlage || liste.empty() || contexte.Calcul.CalculInterrompu)
        return ChercherSolutionSansMemoire(contexte, profondeur, liste, modePlage, coursBloques, nombreDeplacements,
                                           coursBloquant, semainesDonnees);
    // The courses still waiting behind the one placed are part of what is known to fail.
    uint32_t precedent = etat.CoursPrecedent * 0x9E3779B1u ^ etat.CoursAvantPrecedent;
    // The order of the waiting courses enters the key as well, so the same courses in another
    // order are searched again. The last one is left out because it is the course being placed,
    // the other half of the key.
    for (size_t i = 0; i + 1 < liste.size(); ++i)
        precedent = (precedent ^ liste[i]) * 0x85EBCA6Bu;
    const uint32_t cours = liste.back();
    if (const TEchecsConnus::Echec* e = etat.EchecsConnus.Chercher(cours, precedent); e && e->Profondeur <= profondeur) {
        nombreDeplacements = 0;
        coursBloquant = e->Bloquant;
        // A remembered failure that had met the depth limit must report it again. Otherwise the
        // pass would conclude that no deeper search could help and would write the reason of no
        // solution.
        etat.ProfondeurAtteinte = etat.ProfondeurAtteinte || e->ProfondeurAtteinte;
        return false;
    }
    const bool atteinteAvant = etat.ProfondeurAtteinte;
    // Cleared so that the flag tells whether this search alone met the limit; it is joined again
    // with the former value afterwards.
    etat.ProfondeurAtteinte = false;
    const bool trouve = ChercherSolutionSansMemoire(contexte, profondeur, liste, modePlage, coursBloques,
                                                    nombreDeplacements, coursBloquant, semainesDonnees);
    const bool atteinte = etat.ProfondeurAtteinte;
    etat.ProfondeurAtteinte = atteinteAvant || atteinte;
    // A search stopped by the user is not noted, since it may have failed for lack of time only.
    if (!trouve && !contexte.Calcul.CalculInterrompu)
        etat.EchecsConnus.Noter(cours, precedent, profondeur, coursBloquant, atteinte);
    return trouve;
}

namespace {

bool ChercherSolutionSansMemoire(TContextePlacement& contexte, uint32_t profondeur, std::vector<uint32_t>& liste,
                                 bool modePlage, std::vector<uint32_t>& coursBloques, uint32_t& nombreDeplacements,
                                 uint32_t& coursBloquant, const S& semainesDonnees)
{
    // 1.
    nombreDeplacements = 0;
    coursBloquant = 0;
    TEtatCalcul& calcul = contexte.Calcul;
    if (ResolutionInterrompue(calcul))
        return false;
    // The end of the recursion: no course is waiting any more, so everything placed so far is a
    // solution.
    if (liste.empty())
        return true;
    TCours* c = TableCoursCourante();
    auto& jeu = contexte.JeuNormal;
    TValeursPlaces* courantes = contexte.Valeurs.get();
    TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get();
    if (!c || !jeu || !courantes || !niveau || !contexte.Journal)
        return false;

    // 2.
    const uint32_t cours = liste.back();
    // The course comes off the end of the list for the duration of the call. The callers go on
    // using their list afterwards, to restore the hindering courses for instance, so it has to be
    // back on every way out, which is the part of remise.
    liste.pop_back();
    TRemiseEnListe remise{liste, cours};
    TEtatRecherche& etat = contexte.Recherche;
    // Deeper calls overwrite the two last moves in the shared state. This value is kept to set
    // them again before each nested search, otherwise failures would be remembered under the wrong
    // key.
    const uint32_t monPrecedent = etat.CoursPrecedent;
    const uint8_t mode = etat.ModeRecherche;
    const bool mode3 = mode == ModeRecherche::EnNDeplacements;
    // Tells the pass that the search was cut by the depth and not by a lack of places, so the
    // course may be tried again deeper.
    if (niveau->Niveau() == profondeur)
        etat.ProfondeurAtteinte = true;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    const TNoteDeplacement* noteCours = contexte.Journal->Chercher(cours);
    const uint32_t np = NONPLACE();
    // What the journal says of the course is read out now, because notes are inserted and erased
    // further down. Both stages skip the old place: putting the course back where it was taken
    // from would not free it.
    const uint32_t anciennePlace = noteCours ? noteCours->Place : np;
    const uint8_t anciennePeriode = noteCours ? noteCours->Periode : c->Periode;
    const uint8_t etatAPoser = EtatAPoser(noteCours);
    // A course that was a failure when it was noted becomes one again when taken off; the others
    // are simply unplaced.
    const uint8_t etatDepose =
        noteCours && noteCours->Etat == EtatCours::EnEchec ? EtatCours::EnEchec : EtatCours::NonPlace;

    // 3, 4, 5.
    // Weeks the course does not run in give nothing to search.
    if ((c->DomainePotentiel & semainesDonnees & SemainesDeCalcul()).EstVide())
        return false;
    const S semaines = SemainesEffectivesCalcul(cours, semainesDonnees, !contexte.Resolution.DeplacerCoursFixes);
    if (semaines.EstVide())
        return false;
    const bool chaqueSemaine = c->Periode == PeriodeCours::SemaineAB;
    // A course of every week needs one round over the places. Another one is tried in weeks A
    // first, then in weeks B.
    const uint8_t periodes[2] = {chaqueSemaine ? PeriodeCours::SemaineAB : PeriodeCours::SemaineA,
                                 PeriodeCours::SemaineB};
    const int nombrePeriodes = chaqueSemaine ? 1 : 2;
    const uint32_t placesSemaine = std::min(courantes->NombrePlaces(), np);
    const uint32_t premierePlace = modePlage ? etat.PremierePlacePlage : 0;
    const uint32_t dernierePlace =
        modePlage ? std::min(etat.DernierePlacePlage, placesSemaine - 1) : placesSemaine - 1;
    const uint32_t duree = std::max(c->Duree, 1u);
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    const bool fractionnable = c->Fractionnable && jeu->EnModeCalcul;
    TPeriodesCalendrier calendrier;
    calendrier.Charger(c->Calendrier);
    const TypeDiagnostics ignores = TypeDiagnostics::DeMot(InfosBase().OptionsSolveur);

    // 6.
    EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Normal, false, semaines, ignores);
    // The evaluation works on the same record, so the course is read again before its fields are
    // used. The same reading follows the nested calls below.
    XiLireArticle(c, cours);
    TCadreEnCours<TCadreResolutionEchecs> cadre;
    PreparerValeurs(cadre->Copie, *courantes);
    cadre->Copie->Copier(*courantes);
    const bool volatil = c->Parente == ParenteCours::Pere && c->CoursFilsVolatiles;
    if (volatil) {
        cadre->Textes[0] = contexte.Arrangements.Textes[0];
        cadre->Textes[1] = contexte.Arrangements.Textes[1];
    }
    auto donnerArrangement = [&](uint32_t place, uint8_t periode) {
        if (volatil)
            DonnerArrangementDesTextes(contexte, cours, cadre->Textes, place, periode, placesSemaine);
    };
    const TValeursPlaces& copie = *cadre->Copie;

    // 7. Direct placement.
    if (c->MeilleurePlace < np) {
        // The best place is copied out of the record, which the placement and the nested searches
        // overwrite.
        const uint32_t meilleurePlace = c->MeilleurePlace;
        const uint8_t meilleureSemaine = c->MeilleureSemaine;
        const S meilleuresSemaines = c->DomaineMeilleurePlace;
        bool solution = false;
        // The place rated best is tried before the walk over the others. A search in N moves or
        // over a range has to look at the places in their order, so it leaves this shortcut out.
        if (!mode3 && !modePlage) {
            donnerArrangement(meilleurePlace, meilleureSemaine);
            if (Poser(contexte, cours, etatAPoser, meilleurePlace, meilleureSemaine, meilleuresSemaines) &&
                QualiteSuffisante(contexte, mode)) {
                uint32_t deplacements = 0, bloquant = 0;
                etat.CoursAvantPrecedent = monPrecedent;
                etat.CoursPrecedent = cours;
                // Nothing was displaced to put the course here, so the rest of the list is
                // searched at the same depth. On success the course stays where it is.
                if (ChercherSolution(contexte, profondeur, liste, false, coursBloques, deplacements, bloquant,
                                     semaines)) {
                    nombreDeplacements = deplacements;
                    return true;
                }
                coursBloquant = bloquant;
            }
            XiLireArticle(c, cours);
            Deposer(contexte, cours, EtatCours::NonPlace, semaines);
        }
        uint32_t placeSolution = 0;
        for (int ip = 0; ip < nombrePeriodes && !solution; ++ip) {
            const uint8_t periode = periodes[ip];
            const S semainesPeriode = SemainesDePeriode(periode, semaines);
            const uint64_t mot = MotSemaines(semainesPeriode);
            if (mot == 0)
                continue;
            for (uint32_t p = premierePlace; p <= dernierePlace && !solution; ++p) {
                // The course must end within its day: on a day of 8 slots, a duration of 3 at slot
                // 6 would end at 9. The second test drops the places the evaluation forbids, which
                // the displacement stage takes up.
                if (p % ppj + duree > ppj || !copie.SemainesPossibles(mot, p))
                    continue;
                if (!modePlage && !mode3 && p == meilleurePlace && (chaqueSemaine || periode == meilleureSemaine))
                    continue;
                if (p == anciennePlace && (chaqueSemaine || periode == anciennePeriode))
                    continue;
                if (Interrompu(contexte))
                    return false;
                // The weeks are chosen from those the evaluation left possible at this place. An
                // empty choice falls back on all the weeks of the period.
                const S prises = DomaineDeMot(copie.ChoisirSemaines(p, mot, fractionnable, calendrier, !chaqueSemaine));
                donnerArrangement(p, periode);
                if (!Poser(contexte, cours, etatAPoser, p, periode, prises.EstVide() ? semainesPeriode : prises) ||
                    !QualiteSuffisante(contexte, mode)) {
                    XiLireArticle(c, cours);
                    Deposer(contexte, cours, EtatCours::NonPlace, semaines);
                    continue;
                }
                uint32_t deplacements = 0, bloquant = 0;
                etat.CoursAvantPrecedent = monPrecedent;
                etat.CoursPrecedent = cours;
                if (ChercherSolution(contexte, profondeur, liste, false, coursBloques, deplacements, bloquant,
                                     semaines)) {
                    nombreDeplacements = deplacements;
                    coursBloques.erase(std::remove(coursBloques.begin(), coursBloques.end(), cours),
                                       coursBloques.end());
                    // In a search of N moves a free place is a solution only for a displaced
                    // course, at depth 2 or more, and only if the courses still waiting needed no
                    // further move. At depth 1 the walk goes on and the course comes off again.
                    solution = !mode3 || (profondeur >= 2 && deplacements == 0);
                    placeSolution = p;
                    if (!solution && mode3)
                        Deposer(contexte, cours, EtatCours::NonPlace, semaines);
                } else {
                    coursBloquant = bloquant;
                    XiLireArticle(c, cours);
                    Deposer(contexte, cours, EtatCours::NonPlace, semaines);
                }
            }
        }
        // 4.
        if (!solution || modePlage || mode3) {
            // A search over a range or in N moves only asks whether a place exists, so the course
            // comes off even after a success; in the other modes it stays.
            XiLireArticle(c, cours);
            Deposer(contexte, cours, etatDepose, semaines);
        }
        // 5.
        if (solution) {
            // The last slot of the place found: place 12 with duration 2 gives 13.
            // FinDePlagesASauter reads it as the end of its jump.
            if (modePlage)
                etat.FinPlaceTrouvee = placeSolution + duree - 1;
            return true;
        }
    }

    // 8. Depth limit.
    if (!mode3 && niveau->Niveau() == profondeur) {
        // At the depth limit nothing may be displaced any more. A search in N moves is not bound
        // by the levels but by its number of moves, so it goes on.
        AjouterTrie(coursBloques, cours);
        return false;
    }

    // 9. Displacement.
    const bool avancee = contexte.Choix.MethodeAvancee;
    // How many courses one place may displace: 3 at depth 1 and 2 below in the advanced method, 2
    // and then 1 in the simple one.
    const uint32_t limite = avancee ? (profondeur == 1 ? 3 : 2) : (profondeur == 1 ? 2 : 1);
    TListeCardinaux& deplaces = contexte.Resolution.CoursDeplaces;
    const uint32_t engagesBruts = uint32_t(liste.size()) + deplaces.Nombre;
    // The course searched from the start is itself in CoursDeplaces, hence the 1 taken off. When
    // it has displaced one course, that course finds 2 entries at depth 2 and so 1 move engaged;
    // with N = 3 it may displace 2 more.
    const uint32_t engages = profondeur == 1 || engagesBruts == 0 ? 0 : engagesBruts - 1;
    const uint32_t budget = mode3 ? (etat.NombreDeplacementsMax > engages ? etat.NombreDeplacementsMax - engages : 0)
                                  : limite;
    cadre->Carte.emplace(contexte, ppj, cours, semaines, uint32_t(std::max(InfosBase().NombreJours, 0)));
    TRecherchePlace& carte = *cadre->Carte;
    PreparerValeurs(cadre->ALaPlace, *courantes);
    // Stands for "no solution yet", so that the smallest number of moves can be kept with a plain
    // minimum. It becomes 0 before the function returns.
    nombreDeplacements = UINT32_MAX;
    bool resultat = false;
    bool derniereSansSolution = false;
    uint32_t dernierePlaceEssayee = 0;
    std::vector<uint32_t>& genants = cadre->Genants;
    for (int ip = 0; ip < nombrePeriodes; ++ip) {
        const uint8_t periode = periodes[ip];
        const S semainesPeriode = SemainesDePeriode(periode, semaines);
        const uint64_t mot = MotSemaines(semainesPeriode);
        if (mot == 0)
            continue;
        bool arret = false;
        for (uint32_t p = premierePlace; p <= dernierePlace && !arret; ++p) {
            const uint32_t jour = p / ppj, creneau = p % ppj;
            if (creneau == 0)
                cadre->BloquesJour.clear();
            // Left out are places past the end of the day, those already excluded, the open ones
            // the direct stage has dealt with, and the old place.
            if (creneau + duree > ppj || carte.EstExclue(semainesPeriode, jour, creneau) ||
                copie.SemainesPossibles(mot, p) || (p == anciennePlace && (chaqueSemaine || periode == anciennePeriode))) {
                carte.Exclure(semainesPeriode, jour, true, creneau);
                continue;
            }
            if (Interrompu(contexte))
                return false;
            // A budget of 0 excludes the place without asking who occupies it. The same happens
            // when an occupant may not move or there are too many.
            if (budget == 0 || ChercherCoursGenants(contexte, *cadre, cours, p, periode, semainesPeriode, duree,
                                                    mode3 ? budget : limite, engages)) {
                carte.Exclure(semainesPeriode, jour, true, creneau);
                continue;
            }
            // Nothing in the way: the place stays as the evaluation left it, unless accomplices may free it.
            const uint8_t niveauComplices = genants.size() >= budget ? 0 : contexte.Choix.NiveauMethodeAvancee;
            if (genants.empty() && niveauComplices == 0) {
                carte.Exclure(semainesPeriode, jour, true, creneau);
                continue;
            }
            dernierePlaceEssayee = p;
            XiLireArticle(c, cours);
            // The order matters: the notes must be taken while the hindering courses still stand
            // at their places, as RestaurerListe puts them back from those notes.
            NoterListe(contexte, genants);
            {
                XiPositionGuard gardeGenants(c);
                for (uint32_t g : genants) {
                    if (!XiLireArticle(c, g))
                        continue;
                    Deposer(contexte, g, EtatCours::NonPlace, semaines);
                    // From now on the deeper searches treat these courses as fixed, which keeps
                    // the chain from moving one course back and forth.
                    AjouterDansListeTrieeSansDoublon(g, deplaces);
                }
            }
            XiLireArticle(c, cours);
            // 7. The course at this place alone.
            TValeursPlaces& valeurs = *cadre->ALaPlace;
            // Only this place is computed, with the hindering courses gone. The constraints may
            // still forbid it, and the accomplices are then tried.
            jeu->CalculerValeursALaPlace(cours, semainesPeriode, p, false, ignores, valeurs);
            XiLireArticle(c, cours);
            // 8. The accomplices join the hindering courses, and the course is evaluated again.
            if (!valeurs.SemainesPossibles(mot, p) &&
                AjouterComplices(contexte, genants, cours, p, periode, semainesPeriode, semaines, budget,
                                 niveauComplices, cadre->BloquesJour, ignores, carte)) {
                jeu->CalculerValeursALaPlace(cours, semainesPeriode, p, false, ignores, valeurs);
                XiLireArticle(c, cours);
            }
            bool trouvee = false;
            uint8_t periodeSaut = periode;
            uint32_t finSaut = p;
            if (valeurs.SemainesPossibles(mot, p)) {
                // 9.
                const S prises = DomaineDeMot(valeurs.ChoisirSemaines(p, mot, fractionnable, calendrier, !chaqueSemaine));
                donnerArrangement(p, periode);
                if (Poser(contexte, cours, etatAPoser, p, periode, prises.EstVide() ? semainesPeriode : prises)) {
                    uint32_t d1 = 0, b1 = 0, d2 = 0, b2 = 0;
                    cadre->BloquesGenants.clear();
                    etat.CoursAvantPrecedent = monPrecedent;
                    etat.CoursPrecedent = cours;
                    // The displaced courses must find places first, one depth further and in the
                    // weeks this course has taken. The courses still waiting follow at the present
                    // depth.
                    const bool premier =
                        ChercherSolution(contexte, profondeur + 1, genants, false, cadre->BloquesGenants, d1, b1,
                                         prises.EstVide() ? semainesPeriode : prises);
                    etat.CoursAvantPrecedent = monPrecedent;
                    etat.CoursPrecedent = cours;
                    const bool second =
                        premier && ChercherSolution(contexte, profondeur, liste, false, coursBloques, d2, b2, semaines);
                    if (premier && second) {
                        // The moves of both nested searches plus the courses displaced here: 1
                        // hindering course that itself displaced 1 other gives 2.
                        const uint32_t n = d1 + d2 + uint32_t(genants.size());
                        nombreDeplacements = std::min(nombreDeplacements, n);
                        if (mode3) {
                            // At depth 1 a place is recorded only when its solution takes exactly
                            // N moves: with N = 2, one that needs a single move is not noted.
                            // Deeper down any solution within the budget is enough.
                            if (profondeur == 1 && n == etat.NombreDeplacementsMax) {
                                NoterResultat(contexte, periode, p, genants);
                                resultat = true;
                            } else if (profondeur > 1) {
                                resultat = true;
                            }
                        } else {
                            resultat = true;
                        }
                        trouvee = true;
                        if (!mode3 && !modePlage) {
                            // The moved courses keep their new places, and stay in the chain.
                            AjouterListe(genants, liste);
                            return true;
                        }
                    } else if (premier) {
                        coursBloquant = b2;
                    } else {
                        // The courses that could not be placed again are remembered until the next
                        // day begins, so that the second level of accomplices does not pick them.
                        AjouterListe(cadre->BloquesGenants, cadre->BloquesJour);
                    }
                    XiLireArticle(c, cours);
                }
                // Reached after a failed trial, and after a success whose purpose was only to know
                // that the place can be reached.
                Deposer(contexte, cours, etatDepose, semaines);
                AjouterTrie(coursBloques, cours);
            }
            // 10.
            DeposerGenants(contexte, genants, semaines, true);
            if (!(mode3 && profondeur == 1) && !modePlage && coursBloquant != 0) {
                if (contexte.NiveauTrace > 0) {
                    char texte[96];
                    std::snprintf(texte, sizeof texte, "%d --> Recherche limite à sauter sur echec %d", int(cours),
                                  int(coursBloquant));
                    TracerPlacement(contexte.NiveauTrace, texte);
                }
                // Has to run before the restoration below: it reads the old place of the blocking
                // course from the journal, and restoring a course erases its note.
                finSaut = FinDePlagesASauter(contexte, coursBloquant, p, profondeur, periodeSaut);
            }
            // 11.
            RestaurerListe(contexte, genants);
            RetirerDesDeplaces(contexte, genants);
            // 12.
            if (!trouvee) {
                // The jump applies to the weeks of the blocking course. When its period says
                // nothing of one half, the period being searched is used.
                const S semainesSaut = SemainesDePeriode(periodeSaut == PeriodeCours::SemaineQ ? periode : periodeSaut,
                                                         semaines);
                const uint32_t fin = std::max(finSaut, p);
                // With the current place 10 and a jump to 13, places 10 to 13 are excluded in one
                // go: the course that blocked the chain would block it there as well.
                for (uint32_t q = p; q <= fin && q < placesSemaine; ++q)
                    carte.Exclure(semainesSaut, q / ppj, true, q % ppj);
                // Excluded separately for the period being searched, since the jump may have
                // concerned the other one.
                carte.Exclure(semainesPeriode, jour, true, creneau);
            }
            derniereSansSolution = !trouvee;
            // 13.
            XiLireArticle(c, cours);
            if (trouvee && !mode3)
                arret = true;
        }
        if (arret)
            break;
    }

    // 10. After the trial.
    if (derniereSansSolution || !resultat || (mode3 && profondeur == 1)) {
        // When no deeper course was named as the obstacle, this one names itself, which gives its
        // caller a place to jump over.
        if (coursBloquant == 0)
            coursBloquant = cours;
    } else if (modePlage) {
        etat.FinPlaceTrouvee = dernierePlaceEssayee + duree - 1;
    }
    if (nombreDeplacements == UINT32_MAX)
        nombreDeplacements = 0;
    return resultat;
}

} // namespace

// ---- The runs ---------------------------------------------------------------------------------------

void PreparerResolution(TContextePlacement& contexte, bool optimisation)
{
    TEtatRecherche& etat = contexte.Recherche;
    // An optimisation is prepared entirely by its hook; the counting and the clearing of reasons
    // below belong to the failure run.
    if (optimisation) {
        if (CrochetsDeLaResolution().PreparerOptimisation)
            CrochetsDeLaResolution().PreparerOptimisation(contexte);
        return;
    }
    // A failure run follows, whatever an optimisation window prepared.
    contexte.Resolution.MesureOptimisation = false;
    etat.NombreEchecs = 0;
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours) || c->StatutCours != StatutCours::Enseignement || c->Etat != EtatCours::EnEchec ||
            !c->EstExtrait || !c->DansDomaine || c->Parente == ParenteCours::Fils)
            continue;
        // Counts what the solver will have to place. Sons are left out, because their father is
        // placed for the whole family.
        ++etat.NombreEchecs;
        if (c->RaisonEchec != 0) {
            // A reason left by an earlier run would make the passes skip the course. The record is
            // written only if something changed.
            c->RaisonEchec = 0;
            XiModifier(c);
        }
    }
}

namespace {

bool EchecDuCalcul(const TCours& c)
{
    // The definition of a failure shared by the counts and the passes: an extracted teaching
    // course within the domain, failed, and not a son. The count in PreparerResolution uses the
    // same conditions and has to follow any change made here.
    return c.StatutCours == StatutCours::Enseignement && c.EstExtrait && c.DansDomaine &&
           c.Parente != ParenteCours::Fils && c.Etat == EtatCours::EnEchec;
}

// The failed courses of the calculation, less those whose reason is not 0.
uint32_t EchecsARetenter(uint32_t& total)
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    uint32_t n = 0;
    total = 0;
    const uint32_t nombre = NombreCours();
    for (uint32_t cours = 1; cours <= nombre; ++cours)
        if (XiLireArticle(c, cours) && EchecDuCalcul(*c)) {
            // Two numbers from one walk: total counts the failures, the result those still worth a
            // try. With 10 failures of which 3 carry a reason, total is 10 and the result 7.
            ++total;
            if (c->RaisonEchec == 0)
                ++n;
        }
    return n;
}

void EcrireRaison(uint32_t cours, uint8_t raison)
{
    TCours* c = TableCoursCourante();
    if (!XiLireArticle(c, cours))
        return;
    if (c->RaisonEchec != raison) {
        c->RaisonEchec = raison;
        XiModifier(c);
    }
}

// A modified base with a name of its own is saved when a save is due.
void SauvegarderSiDue(TContextePlacement& contexte)
{
    TEtatRecherche& etat = contexte.Recherche;
    if (!etat.SauvegardeDue)
        return;
    // The request is dropped before the conditions are tested, so an unmodified base or one
    // without a file does not bring it back at the next course.
    etat.SauvegardeDue = false;
    if (!EntreeFichierBase(NumeroBaseCourante).Modifie() || BaseJamaisEnregistree(NumeroBaseCourante))
        return;
    EnregistrerBaseCourante();
}

// The failed courses of the calculation (the given one alone when not 0) without a reason, and those given up
// as without solution when asked.
std::vector<uint32_t> EchecsDonnes(uint32_t coursDonne, bool sansSolutionAussi)
{
    std::vector<uint32_t> echecs;
    const uint32_t n = NombreCours();
    // Reads each course into a copy, which leaves the shared record of the caller where it was.
    for (uint32_t cours = 1; cours <= n; ++cours)
        if (TCours c{}; (coursDonne == 0 || cours == coursDonne) && LireCours(cours, c) && EchecDuCalcul(c) &&
                        (c.RaisonEchec == 0 || (sansSolutionAussi && c.RaisonEchec == RaisonAucuneSolution)))
            echecs.push_back(cours);
    return echecs;
}

// The failures of a list (RaisonEchec 0) handed to the light search before the first pass; those it places are
// counted as placed, the others keep no reason and go to the pass.
template <typename Afficher>
void PlacerParConflitsAvantPasse(TContextePlacement& contexte, const S& semaines, Afficher& afficherCompteurs,
                                 uint32_t& resolus)
{
    std::vector<uint32_t> aPlacer = EchecsDonnes(0, false);
    // A single failure is left to the pass, and an empty list needs nothing.
    if (aPlacer.size() < 2)
        return;
    const uint32_t avant = uint32_t(aPlacer.size());
    const uint32_t resolusAvant = resolus;
    const std::function<void(uint32_t)> suivi = [&](uint32_t restants) {
        // Seen while the search runs: with 10 courses given and 6 left, 4 are added to the number
        // already placed.
        resolus = resolusAvant + (avant > restants ? avant - restants : 0);
        afficherCompteurs();
    };
    // The hook is not tested here: ResoudreEchecsParPasses does it before calling. The number of
    // steps grows with the list, 2000 for 10 failures, and stops growing at 250 failures, where it
    // reaches 50000. On return aPlacer holds the courses left.
    CrochetsDeLaResolution().PlacerParConflits(contexte, aPlacer, semaines, std::min<uint32_t>(200 * avant, 50000),
                                               suivi);
    // The display changed this counter on the way. It returns to its former value, so that the
    // final number is added once.
    resolus = resolusAvant;
    if (aPlacer.size() < avant) {
        resolus += avant - uint32_t(aPlacer.size());
        MarquerBaseModifiee();
        SauvegarderSiDue(contexte);
    }
}

// The failures left by a pass (the given course alone when not 0), those the search gave up included, handed
// to the search by ejections; those it leaves get the reason of no solution unless the run was stopped. True
// when none is left.
template <typename Afficher>
bool PlacerParEjectionsApresPasse(TContextePlacement& contexte, const S& semaines, uint32_t coursDonne,
                                  Afficher& afficherCompteurs, uint32_t& sansSolution, uint32_t& resolus)
{
    TCours* c = TableCoursCourante();
    std::vector<uint32_t> aPlacer = EchecsDonnes(coursDonne, true);
    if (aPlacer.empty())
        return false;
    // The search shortens aPlacer to what it could not place, so the full list is kept to find the
    // courses it did place.
    const std::vector<uint32_t> donnes = aPlacer;
    const uint32_t avant = uint32_t(aPlacer.size());
    const uint32_t resolusAvant = resolus;
    const std::function<void(uint32_t)> suivi = [&](uint32_t restants) {
        resolus = resolusAvant + (avant > restants ? avant - restants : 0);
        afficherCompteurs();
    };
    // The search ends after a number of steps without progress that grows with what it has to place: one course
    // of the run's integrated solving ends soon, a long list gets its time.
    const uint32_t pasSansProgres = std::min<uint32_t>(200 * avant, 50000);
    CrochetsDeLaResolution().PlacerParEjections(contexte, aPlacer, semaines, pasSansProgres, suivi);
    XiPositionGuard garde(c);
    // A course given up by the pass and placed now loses its reason.
    for (uint32_t cours : donnes)
        if (XiLireArticle(c, cours) && EstPlace(c->Etat) && c->RaisonEchec != 0) {
            // A course given up by an earlier pass was counted as without solution; now that it is
            // placed it leaves that count.
            if (c->RaisonEchec == RaisonAucuneSolution && sansSolution > 0)
                --sansSolution;
            c->RaisonEchec = 0;
            XiModifier(c);
        }
    resolus = resolusAvant;
    if (aPlacer.size() < avant) {
        resolus += avant - uint32_t(aPlacer.size());
        MarquerBaseModifiee();
    }
    // After an interruption the remaining courses get no reason, since the search did not reach
    // its end and they deserve another try.
    if (!contexte.Calcul.CalculInterrompu)
        for (uint32_t cours : aPlacer)
            if (XiLireArticle(c, cours) && c->RaisonEchec != RaisonAucuneSolution) {
                EcrireRaison(cours, RaisonAucuneSolution);
                ++sansSolution;
            }
    if (!aPlacer.empty() && !contexte.Calcul.CalculInterrompu)
        MarquerBaseModifiee();
    if (coursDonne == 0)
        SauvegarderSiDue(contexte);
    return aPlacer.empty();
}

} // namespace

CrochetsResolution& CrochetsDeLaResolution()
{
    static CrochetsResolution crochets;
    return crochets;
}

void RemettreFamillesModifiees(TContextePlacement& contexte) noexcept
{
    // Called from destructors, so nothing may escape from it. The list is emptied whether the
    // hand-over worked or not, and a second call finds nothing to hand over.
    std::vector<uint32_t>& familles = contexte.Recherche.FamillesModifiees;
    try {
        if (!familles.empty() && CrochetsDeLaResolution().RemettreFamilles)
            CrochetsDeLaResolution().RemettreFamilles(familles);
    } catch (...) {
        // The moves stand as they are: a failed hand-over must not stop the run's way out.
    }
    familles.clear();
}

// The advanced method's passes after the search by ejections, one deeper than the other, at most.
constexpr uint32_t PassesAvanceesMax = 3;

bool ResoudreEchecsParPasses(TContextePlacement& contexte, const S& semainesDonnees, uint32_t coursDonne,
                             uint32_t maximumPasses)
{
    TCours* c = TableCoursCourante();
    if (!c || !contexte.Niveaux)
        return false;
    TEtatRecherche& etat = contexte.Recherche;
    TEtatCalcul& calcul = contexte.Calcul;
    // 1.
    {
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        for (uint32_t cours = 1; cours <= n; ++cours)
            if ((coursDonne == 0 || cours == coursDonne) && XiLireArticle(c, cours) && EchecDuCalcul(*c) &&
                c->RaisonEchec != 0) {
                // Courses given up in an earlier run take part again; the passes look only at
                // failures whose reason is 0.
                c->RaisonEchec = 0;
                XiModifier(c);
            }
    }
    // 2. Each search evaluates the same courses again and again: their figures are kept for the passes.
    TPassesEnCours passes(contexte, ModeRecherche::Echecs, semainesDonnees, {.GarderFigures = true});
    TNiveauDeResolutionOptimisation* niveau = &passes.Niveaux();
    calcul.CalculInterrompu = false;
    // The number of failures comes from PreparerResolution, which has to run before a resolution
    // of the whole list: with a count left at 0 no pass would start.
    uint32_t aResoudre = coursDonne != 0 ? 1 : etat.NombreEchecs;
    // What the solver window shows: the failures at the start, those placed and those no search can place.
    const CrochetsResolution& affichage = CrochetsDeLaResolution();
    const uint32_t initiaux = etat.NombreEchecs;
    uint32_t traites = 0, resolus = 0, sansSolution = 0;
    auto afficherCompteurs = [&] {
        if (coursDonne == 0 && affichage.AfficherCompteurs)
            affichage.AfficherCompteurs(initiaux, initiaux > resolus ? initiaux - resolus : 0, aResoudre, traites,
                                        sansSolution);
    };
    // 3.
    uint32_t passesFaites = 0;
    if (!calcul.CalculInterrompu)
        passesFaites = niveau->Commencer(coursDonne != 0 ? 7 : 3, true);
    bool resultat = false;
    // A list with a second pass allowed: the light search first, the pass and the ejections after it.
    if (coursDonne == 0 && affichage.PlacerParConflits && affichage.PlacerParEjections && !calcul.CalculInterrompu &&
        (maximumPasses == 0 || maximumPasses > 1) && aResoudre > 0) {
        PlacerParConflitsAvantPasse(contexte, semainesDonnees, afficherCompteurs, resolus);
        uint32_t total = 0;
        aResoudre = EchecsARetenter(total);
        if (aResoudre == 0)
            resultat = true;
    }
    // One pass over the failures without a reason (the given course alone when one is given): the courses it
    // places.
    auto passe = [&]() -> uint32_t {
        etat.ProfondeurAtteinte = false;
        ++passesFaites;
        traites = 0;
        uint32_t places = 0;
        if (coursDonne == 0 && affichage.AfficherPasse)
            affichage.AfficherPasse(passesFaites);
        const uint32_t n = NombreCours();
        for (uint32_t cours = 1; cours <= n && !calcul.CalculInterrompu; ++cours) {
            // Cleared for each course, because the reason written below depends on whether this
            // course's own search met the limit.
            etat.ProfondeurAtteinte = false;
            if (!XiLireArticle(c, cours) || !EchecDuCalcul(*c) || c->RaisonEchec != 0 ||
                (coursDonne != 0 && cours != coursDonne))
                continue;
            if (coursDonne == 0)
                afficherCompteurs();
            else if (affichage.AfficherPasseCalcul)
                affichage.AfficherPasseCalcul(passesFaites, maximumPasses);
            ++traites;
            const S semaines = c->DomainePotentiel & semainesDonnees;
            S semainesAnalysees = semaines;
            // The analysis can settle that a course has no chance, which spares the search. The
            // count of courses without solution goes up and the next course follows.
            if (!AnalyserEchecCours(contexte, cours, semainesAnalysees)) {
                MarquerBaseModifiee();
                resultat = false;
                ++sansSolution;
                continue;
            }
            XiLireArticle(c, cours);
            TListeCardinaux& deplaces = contexte.Resolution.CoursDeplaces;
            LibererListeCardinaux(deplaces);
            // The course opens the list of displaced courses, so that none of the courses it
            // pushes away can push it in turn.
            AjouterDansListeTrieeSansDoublon(cours, deplaces);
            std::vector<uint32_t> liste{cours};
            CreerJournal(contexte);
            NoterCours(contexte, cours);
            // The search reads the state from the note. As a failure the course would be taken off
            // as failed at each trial; as Posé it simply becomes unplaced in between. The failed
            // state returns to the note before the restoration.
            contexte.Journal->Chercher(cours)->Etat = EtatCours::Pose;
            NoterFamille(contexte, cours);
            Deposer(contexte, cours, EtatCours::NonPlace, semainesAnalysees);
            std::vector<uint32_t> bloques;
            uint32_t deplacements = 0, bloquant = 0;
            // What is known to fail holds for this failure only: once a course is placed or
            // restored, the timetable the knowledge was built on has changed.
            etat.EchecsConnus.Commencer();
            etat.CoursPrecedent = etat.CoursAvantPrecedent = 0;
            const bool place =
                ChercherSolution(contexte, 1, liste, false, bloques, deplacements, bloquant, semainesAnalysees);
            etat.EchecsConnus.Terminer();
            XiLireArticle(c, cours);
            if (coursDonne != 0)
                aResoudre = place ? 0 : 1;
            if (place) {
                ++resolus;
                ++places;
                MarquerBaseModifiee();
            } else {
                resultat = false;
                if (TNoteDeplacement* note = contexte.Journal->Chercher(cours))
                    note->Etat = EtatCours::EnEchec;
                RestaurerCours(contexte, cours);
                // Final only when the depth limit was not met and nobody stopped the run: every
                // possibility was then tried and a deeper pass would find the same. Otherwise the
                // reason stays 0 and the next pass takes the course up again.
                if (!etat.ProfondeurAtteinte && !calcul.CalculInterrompu) {
                    EcrireRaison(cours, RaisonAucuneSolution);
                    MarquerBaseModifiee();
                    ++sansSolution;
                }
            }
            // Dropping the journal makes the moves of a success permanent, as nothing can restore
            // them any more. The next failure starts with a journal of its own.
            LibererJournal(contexte);
            LibererListeCardinaux(deplaces);
            if (coursDonne == 0)
                SauvegarderSiDue(contexte);
        }
        if (coursDonne == 0) {
            uint32_t total = 0;
            aResoudre = EchecsARetenter(total);
        }
        return places;
    };
    const auto passeAutorisee = [&] {
        return !calcul.CalculInterrompu && (maximumPasses == 0 || passesFaites < maximumPasses);
    };
    // The failures the search gave up as without solution taken up again, as a new launch of the solver would:
    // the failures to take up then.
    const auto reprendreSansSolution = [&] {
        uint32_t repris = 0;
        for (const uint32_t cours : EchecsDonnes(coursDonne, true))
            if (XiLireArticle(c, cours) && c->RaisonEchec == RaisonAucuneSolution) {
                EcrireRaison(cours, 0);
                ++repris;
            }
        // The courses taken up again leave the count of those without solution, which is held at
        // 0.
        sansSolution = sansSolution > repris ? sansSolution - repris : 0;
        aResoudre = uint32_t(EchecsDonnes(coursDonne, false).size());
        return aResoudre;
    };
    // 4.
    bool ejections = false;
    while (aResoudre > 0 && passeAutorisee()) {
        // Assumed true and lowered by passe at each course it cannot place, so at the end it says
        // whether the last pass placed everything it looked at.
        resultat = true;
        niveau->PasseSuivante();
        passe();
        // The deeper passes place few courses at a growing cost: the search by ejections takes their place
        // over the failures the first pass left, those it gave up included.
        if (affichage.PlacerParEjections && passeAutorisee()) {
            ejections = true;
            if (PlacerParEjectionsApresPasse(contexte, semainesDonnees, coursDonne, afficherCompteurs, sansSolution,
                                             resolus))
                resultat = true;
            break;
        }
    }
    // The ejections moved other courses: what they left is taken up by passes of the same depth while the last
    // placed one, then by the advanced method's (more courses in a place's way, their accomplices), one deeper
    // each time while one places a course, within the solver's time.
    if (ejections && passeAutorisee() && reprendreSansSolution() > 0) {
        // The work is done in the condition, whose order counts: a pass that places nothing ends
        // the loop, then the limits are tested, and only then are the reasons cleared for the next
        // round.
        while (passe() > 0 && passeAutorisee() && reprendreSansSolution() > 0) {
        }
        if (!contexte.Choix.MethodeAvancee && passeAutorisee() && reprendreSansSolution() > 0) {
            // Puts the user's choice of method back on leaving the block, also when a pass throws.
            struct TRemise {
                TChoixResoluteur& Choix;
                TChoixResoluteur Avant;
                ~TRemise() { Choix = Avant; }
            } remise{contexte.Choix, contexte.Choix};
            contexte.Choix.MethodeAvancee = true;
            // The first round does not take the failures up again, as the condition around the
            // block has just done it; a second call would find none to reopen.
            for (uint32_t k = 0; k < PassesAvanceesMax && passeAutorisee() && (k == 0 || reprendreSansSolution() > 0);
                 ++k) {
                niveau->PasseSuivante();
                if (passe() == 0)
                    break;
            }
        }
        uint32_t echecs = 0;
        EchecsARetenter(echecs);
        // Asked of the courses themselves, since the loops above may have ended on a pass that
        // says nothing of the failures left without a try.
        resultat = coursDonne != 0 ? !(XiLireArticle(c, coursDonne) && EchecDuCalcul(*c)) : echecs == 0;
    }
    // 5.
    uint32_t total = 0;
    EchecsARetenter(total);
    if (coursDonne != 0) {
        if (affichage.RemplirJaugeCalcul)
            affichage.RemplirJaugeCalcul();
    } else {
        // The number placed is computed again from the failures really left, which corrects what
        // the counters gathered on the way.
        resolus = initiaux > total ? initiaux - total : 0;
        afficherCompteurs();
    }
    etat.NombreEchecs = total;
    RemettreFamillesModifiees(contexte);
    return resultat;
}

TGardeModeCalcul::TGardeModeCalcul(TContextePlacement& contexte)
    : Contexte(contexte), Journal(DebuterJournalCoursDeplaces(contexte)), ModeCalcul(contexte.JeuNormal->EnModeCalcul), Jeu(*contexte.JeuNormal),
      Resolution(contexte.Resolution)
{
    // The previous mode was saved in the initialiser list, before this call changes it, and the
    // destructor gives it back.
    Jeu.ModeCalcul(true);
}

TGardeModeCalcul::~TGardeModeCalcul()
{
    TerminerJournalCoursDeplaces(Contexte, Journal);
    Jeu.ModeCalcul(ModeCalcul);
    // Set to false and not to an earlier value: the option to move fixed courses holds for one run
    // only, and ResoudreEchecs sets it after this guard is made.
    Resolution.DeplacerCoursFixes = false;
}

struct TPassesEnCours::TGardes {
    explicit TGardes(TCours* c) : Position(c) {}
    // Members are destroyed in reverse order: the kept figures go first, then the suspension of
    // the recalculation, and the caller's record comes back last.
    XiPositionGuard Position;
    TSuspensionRecalcul Suspension;
    std::optional<TGardeFiguresEvaluation> Figures;
};

TPassesEnCours::TPassesEnCours(TContextePlacement& contexte, uint8_t mode, const S& semaines, TOptions options)
    : FContexte(contexte), FNiveaux(*contexte.Niveaux)
{
    TEtatRecherche& recherche = contexte.Recherche;
    recherche.ModeRecherche = mode;
    FGardes = std::make_unique<TGardes>(TableCoursCourante());
    recherche.FamillesModifiees.clear();
    const auto& jeu = contexte.Assouplissements;
    // The state is saved before the relaxations may be cut; the destructor restores it only if
    // they were.
    FAssouplissementsActifs = jeu && jeu->Actif;
    if (jeu && options.SansAssouplissements) {
        jeu->Actif = false;
        FAssouplissementsCoupes = true;
    }
    if (jeu && contexte.GestionViolations) {
        // Built after the relaxations were cut or left on, so that it is made for the state the
        // passes will work with. The destructor releases it only if it was built here.
        contexte.GestionViolations->ConstruireResume(*jeu, semaines);
        FResume = true;
    }
    if (options.GarderFigures)
        FGardes->Figures.emplace(contexte);
}

TPassesEnCours::~TPassesEnCours()
{
    if (FResume && FContexte.GestionViolations)
        FContexte.GestionViolations->LibererResume();
    if (FAssouplissementsCoupes)
        if (const auto& jeu = FContexte.Assouplissements)
            jeu->Actif = FAssouplissementsActifs;
    FNiveaux.Terminer();
    // These lists belong to one run. A course left in them would count as immovable for the next
    // search.
    LibererListeCardinaux(FContexte.Resolution.CoursDeplaces);
    LibererListeCardinaux(FContexte.Resolution.CoursEnEchec);
    RemettreFamillesModifiees(FContexte);
    LibererJournal(FContexte);
}

bool ResoudreEchecs(TContextePlacement& contexte, const S& semaines, uint32_t cours, uint32_t maximumPasses)
{
    if (!contexte.JeuNormal || !TableCoursCourante())
        return false;
    // 1, 4.
    TGardeModeCalcul garde(contexte);
    // 2. An optimisation run once its reference figures are taken.
    bool resultat = true;
    TEtatResolution& resolution = contexte.Resolution;
    if (resolution.MesureOptimisation) {
        // The optimisation and the solver have separate options for moving fixed courses, and the
        // one in force is chosen here before any search starts. The guard clears it at the end.
        resolution.DeplacerCoursFixes = contexte.Recherche.DeplacerFixesOptimisation;
        if (CrochetsDeLaResolution().OptimiserParPasses)
            CrochetsDeLaResolution().OptimiserParPasses(contexte, semaines);
        // One optimisation for one preparation: without this the next call would optimise again
        // instead of solving failures.
        resolution.MesureOptimisation = false;
    } else {
        // 3.
        const CrochetsResolution& affichage = CrochetsDeLaResolution();
        if (cours == 0 && affichage.AfficherCompteurs) {
            const uint32_t n = contexte.Recherche.NombreEchecs;
            affichage.AfficherCompteurs(n, n, n, 0, 0);
        }
        resolution.DeplacerCoursFixes = contexte.Recherche.DeplacerFixesResoluteur;
        resultat = ResoudreEchecsParPasses(contexte, semaines, cours, maximumPasses);
    }
    // Inside a run (its integrated solving, one failure after another) the run computes them once at its end.
    if (contexte.Calcul.EnCours)
        contexte.Calcul.StatistiquesAReprendre = true;
    else
        RecalculerStatistiquesSansAffichage(contexte);
    return resultat;
}

bool ChercherPlaceEnNDeplacements(TContextePlacement& contexte, uint32_t cours, const S& semaines)
{
    TCours* c = TableCoursCourante();
    auto& jeu = contexte.JeuNormal;
    TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get();
    if (!c || !jeu || !niveau || cours == 0)
        return false;
    // The caller's record comes back at the end, after everything below.
    XiPositionGuard position(c);
    if (!XiLireArticle(c, cours))
        return false;
    TEtatRecherche& etat = contexte.Recherche;
    contexte.Calcul.CalculInterrompu = false;
    // Everything the search changes comes back on every exit, the base's ignored kinds among them.
    struct TRemise {
        TJeuDeContraintesCours& Jeu;
        bool ModeCalcul;
        uint64_t Ignores;
        TChoixResoluteur Choix;
        TNiveauDeResolutionOptimisation& Niveau;
        TContextePlacement& Contexte;
        ~TRemise()
        {
            InfosBase().OptionsSolveur = Ignores;
            Jeu.ModeCalcul(ModeCalcul);
            Contexte.Choix = Choix;
            Contexte.Resolution.DeplacerCoursFixes = false;
            LibererListeCardinaux(Contexte.Resolution.CoursDeplaces);
            RemettreFamillesModifiees(Contexte);
            LibererJournal(Contexte);
            Niveau.Terminer();
        }
    } remise{*jeu, jeu->EnModeCalcul, InfosBase().OptionsSolveur, contexte.Choix, *niveau, contexte};
    etat.ModeRecherche = ModeRecherche::EnNDeplacements;
    jeu->ModeCalcul(true);
    contexte.Choix.MethodeAvancee = true;
    // Only unavailabilities, half-board, the course's own weeks, occupation, the establishment and the
    // grid still forbid.
    TypeDiagnostics gardes{DiagAucun, DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
                           DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource,
                           DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure,
                           DiagIndisponibiliteEtablissement, DiagHorsGrille};
    for (int32_t t = 29; t <= 32; ++t)
        gardes.Inclure(t);
    // The ignored kinds are the complement of those kept, written into the option of the base
    // because the search reads it from there. The destructor above puts the former value back.
    InfosBase().OptionsSolveur = TypeDiagnostics::Tous().Mot() & ~gardes.Mot();
    const uint32_t places = contexte.Valeurs ? contexte.Valeurs->NombrePlaces() : 0;
    // One empty entry per place for each half of the weeks, so a place that no solution reaches
    // keeps no result from an earlier search.
    for (auto& table : etat.Resultats)
        table.assign(places, TResultatPlace{});
    etat.FamillesModifiees.clear();
    TSuspensionRecalcul suspension;
    TListeCardinaux& deplaces = contexte.Resolution.CoursDeplaces;
    LibererListeCardinaux(deplaces);
    AjouterDansListeTrieeSansDoublon(cours, deplaces);
    std::vector<uint32_t> liste{cours};
    contexte.Resolution.DeplacerCoursFixes = etat.DeplacerFixesResoluteur;
    niveau->Commencer(10, false);
    CreerJournal(contexte);
    XiPositionGuard garde(c);
    XiLireArticle(c, cours);
    NoterCours(contexte, cours);
    NoterFamille(contexte, cours);
    Deposer(contexte, cours, EtatCours::NonPlace, c->DomainePotentiel);
    TNoteDeplacement* note = contexte.Journal->Chercher(cours);
    // The real note is put aside while the search works with a changed one: placed instead of
    // failed, and limited to the weeks asked for. It returns before the restoration, otherwise the
    // course would go back with the search's state and weeks.
    const TNoteDeplacement ancienne = *note;
    note->Etat = EtatCours::Pose;
    note->Semaines = semaines;
    std::vector<uint32_t> bloques;
    uint32_t deplacements = 0, bloquant = 0;
    const bool resultat = ChercherSolution(contexte, 1, liste, false, bloques, deplacements, bloquant, semaines);
    XiLireArticle(c, cours);
    if (TNoteDeplacement* n = contexte.Journal->Chercher(cours))
        *n = ancienne;
    // The course goes back whether or not a place was found: the answer lies in the result tables,
    // and the timetable must be as before.
    RestaurerCours(contexte, cours);
    return resultat;
}

// ---- Place and arrange ------------------------------------------------------------------------------

bool VerifierEtNoterGenants(TContextePlacement& contexte, const std::vector<uint32_t>& genants, uint32_t profondeur,
                            const S& semaines)
{
    // The same limits as in ChercherAmenagement: up to 4 courses out of the way at depth 1, and 3
    // further down.
    if (genants.size() > (profondeur == 1 ? 4u : 3u))
        return false;
    TCours* c = TableCoursCourante();
    if (!c || !contexte.Journal)
        return false;
    {
        XiPositionGuard garde(c);
        for (uint32_t g : genants) {
            if (!XiLireArticle(c, g))
                return false;
            // An imposed course can be moved just for the first course of the chain, and only when
            // locked courses are not protected.
            if (c->Etat == EtatCours::Impose && !(profondeur == 1 && !contexte.NePasDepositionnerCoursVerrouilles()))
                return false;
            // A course already in the journal was moved earlier in this chain; taking it again
            // would lose the place it must return to.
            if (CoursVerrouilleHorsPeriode(contexte, g, semaines) || contexte.Journal->Chercher(g))
                return false;
        }
    }
    // Noted once all have passed the tests, so a refusal leaves the journal as it was.
    NoterListe(contexte, genants);
    return true;
}

bool ChercherAmenagement(TContextePlacement& contexte, uint32_t cours, std::vector<uint32_t> attente,
                         uint32_t profondeur, uint32_t placeDonnee, const S& semainesDonnees, uint8_t periodeDonnee)
{
    TCours* c = TableCoursCourante();
    auto& jeu = contexte.JeuNormal;
    TValeursPlaces* courantes = contexte.Valeurs.get();
    TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get();
    if (!c || !jeu || !courantes || !niveau || !contexte.Journal || Interrompu(contexte))
        return false;
    // 1.
    XiPositionGuard garde(c);
    if (cours == 0 || !XiLireArticle(c, cours))
        return false;
    const S semaines = SemainesEffectivesCalcul(cours, semainesDonnees, !contexte.Resolution.DeplacerCoursFixes);
    if (semaines.EstVide())
        return false;
    // 2.
    TEtatRecherche& etat = contexte.Recherche;
    if (niveau->Niveau() == profondeur)
        etat.ProfondeurAtteinte = true;
    // Deeper than the present level allows. The flag set just above at the limit lets the caller
    // try again one level deeper.
    if (profondeur > niveau->Niveau())
        return false;
    // 3.
    const TNoteDeplacement* note = contexte.Journal->Chercher(cours);
    const uint8_t etatAPoser = EtatAPoser(note);
    const uint8_t etatDepose = note && note->Etat == EtatCours::EnEchec ? EtatCours::EnEchec : EtatCours::NonPlace;
    const TypeDiagnostics ignores = TypeDiagnostics::DeMot(InfosBase().OptionsSolveur);
    EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Normal, false, semaines, ignores);
    XiLireArticle(c, cours);
    const uint32_t np = NONPLACE();
    const uint32_t ppj = PlacesParJourResolutionEchecs();
    const uint32_t duree = std::max(c->Duree, 1u);
    const uint32_t placesSemaine = std::min(courantes->NombrePlaces(), np);
    const bool chaqueSemaine = c->Periode == PeriodeCours::SemaineAB;
    const bool fractionnable = c->Fractionnable && jeu->EnModeCalcul;
    TPeriodesCalendrier calendrier;
    calendrier.Charger(c->Calendrier);
    TCadreEnCours<TCadreResolutionEchecs> cadre;
    cadre->Carte.emplace(contexte, ppj, cours, semaines, uint32_t(std::max(InfosBase().NombreJours, 0)));
    TRecherchePlace& carte = *cadre->Carte;
    PreparerValeurs(cadre->ALaPlace, *courantes);
    // 4.
    uint8_t periodes[2] = {chaqueSemaine ? PeriodeCours::SemaineAB : PeriodeCours::SemaineA, PeriodeCours::SemaineB};
    int nombrePeriodes = chaqueSemaine ? 1 : 2;
    uint32_t premiere = 0, derniere = placesSemaine - 1;
    const bool donnee = placeDonnee < np;
    if (donnee) {
        // A course of every week ignores the half that was asked for, since it occupies both.
        const uint8_t periode = chaqueSemaine ? PeriodeCours::SemaineAB : periodeDonnee;
        const uint64_t mot = MotSemaines(SemainesDePeriode(periode, semaines));
        // A place no move can free gives no solution: past the end of the day, or forbidden by a hard
        // unavailability, a closed period or the establishment.
        const TypeDiagnostics durs{DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
                                   DiagIndisponibiliteEtablissement, DiagHorsGrille};
        if (placeDonnee >= placesSemaine || placeDonnee % ppj + duree > ppj || mot == 0 ||
            (courantes->TypesInterdits(placeDonnee, mot).Mot() & durs.Mot()) != 0)
            return false;
        periodes[0] = periode;
        nombrePeriodes = 1;
        premiere = derniere = placeDonnee;
        // The place asked for is opened in the map, in case the map rules it out from the start:
        // here the user decides, and only the hard kinds tested above refuse it.
        carte.Exclure(SemainesDePeriode(periode, semaines), placeDonnee / ppj, false, placeDonnee % ppj);
    }
    const uint32_t limite = profondeur == 1 ? 4 : 3;
    std::vector<uint32_t>& genants = cadre->Genants;
    const CrochetsSuiviAmenagement& suivi = CrochetsDuSuiviAmenagement();
    // 5.
    for (int ip = 0; ip < nombrePeriodes; ++ip) {
        const uint8_t periode = periodes[ip];
        const S semainesPeriode = SemainesDePeriode(periode, semaines);
        const uint64_t mot = MotSemaines(semainesPeriode);
        if (mot == 0)
            continue;
        for (uint32_t p = premiere; p <= derniere; ++p) {
            // The gauge moves with the courses at depth 2. A course of every week goes over the
            // places once and counts 2, another goes over them twice and counts 1, so both bring
            // the same total.
            if (profondeur == 2 && contexte.Resolution.PlacerEtAmenagerEnCours && suivi.AvancerJauge)
                suivi.AvancerJauge(chaqueSemaine ? 2 : 1);
            if (Interrompu(contexte))
                return false;
            if (p % ppj + duree > ppj || carte.EstExclue(semainesPeriode, p / ppj, p % ppj))
                continue;
            XiLireArticle(c, cours);
            // The second function runs only if the first accepts the place, and it writes the
            // notes the restoration below depends on. A refusal by either leaves every course
            // where it was.
            if (ChercherCoursGenants(contexte, *cadre, cours, p, periode, semainesPeriode, duree, limite, 0) ||
                !VerifierEtNoterGenants(contexte, genants, profondeur, semaines))
                continue;
            // Two steps per place for each course displaced: 50 places and 3 courses give 300,
            // which matches what the searches at depth 2 add.
            if (profondeur == 1 && contexte.Resolution.PlacerEtAmenagerEnCours && suivi.RemettreJauge)
                suivi.RemettreJauge(genants.empty() ? 120 : int32_t(2 * placesSemaine * genants.size()));
            DeposerGenants(contexte, genants, semaines, false);
            XiLireArticle(c, cours);
            TValeursPlaces& valeurs = *cadre->ALaPlace;
            jeu->CalculerValeursALaPlace(cours, semainesPeriode, p, false, ignores, valeurs);
            XiLireArticle(c, cours);
            const bool admise = valeurs.SemainesPossibles(mot, p);
            // The place asked for is tried even when the evaluation does not admit it; a place the
            // search found by itself must be admitted.
            if (donnee || admise) {
                S prises = semainesPeriode;
                if (admise) {
                    const S choisies =
                        DomaineDeMot(valeurs.ChoisirSemaines(p, mot, fractionnable, calendrier, !chaqueSemaine));
                    if (!choisies.EstVide())
                        prises = choisies;
                }
                if (Poser(contexte, cours, etatAPoser, p, periode, prises)) {
                    std::vector<uint32_t> suite = attente;
                    // The courses displaced here join the end of the queue, behind those already
                    // waiting, and the first in the queue is treated next. An empty queue means
                    // that everything has a place.
                    suite.insert(suite.end(), genants.begin(), genants.end());
                    if (suite.empty())
                        return true;
                    const uint32_t suivant = suite.front();
                    suite.erase(suite.begin());
                    bool reussi = false;
                    if (XiLireArticle(c, suivant)) {
                        // The depth grows only when this course displaced others; a course that
                        // found a free place costs nothing.
                        const uint32_t prochaine = genants.empty() ? profondeur : profondeur + 1;
                        reussi = ChercherAmenagement(contexte, suivant, std::move(suite), prochaine, np, prises,
                                                     PeriodeCours::SemaineAB);
                    }
                    XiLireArticle(c, cours);
                    if (reussi) {
                        // Once the whole chain stands, the course may have a better place than the
                        // one it took, and moves there. The first course of a place-and-arrange
                        // run is left alone, so that it keeps the place the user asked for.
                        if (!(profondeur == 1 && contexte.Resolution.PlacerEtAmenagerEnCours)) {
                            EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Normal, false, semaines, ignores);
                            XiLireArticle(c, cours);
                            if (c->MeilleurePlace < np && c->MeilleurePlace != c->Place)
                                Poser(contexte, cours, etatAPoser, c->MeilleurePlace, c->MeilleureSemaine,
                                      c->DomaineMeilleurePlace);
                        }
                        return true;
                    }
                }
                XiLireArticle(c, cours);
                Deposer(contexte, cours, etatDepose, semaines);
            }
            // The trial is undone in this order: the course comes off first, then the hindering
            // courses wherever they stand, and only then do those return to their old places,
            // which are free again.
            DeposerGenants(contexte, genants, semaines, true);
            RestaurerListe(contexte, genants);
            XiLireArticle(c, cours);
        }
    }
    return false;
}

bool PlacerEtAmenagerCours(TContextePlacement& contexte, uint32_t cours, uint32_t place, uint8_t periode,
                           const S& semainesDonnees)
{
    TCours* c = TableCoursCourante();
    auto& jeu = contexte.JeuNormal;
    TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get();
    if (!c || !jeu || !niveau || !LireCoursTraite(c, cours))
        return false;
    TEtatRecherche& etat = contexte.Recherche;
    // 1, 3: whatever happens, the log closed, the calculation mode off, the level left.
    struct TFin {
        bool Journal;
        TJeuDeContraintesCours& Jeu;
        TNiveauDeResolutionOptimisation& Niveau;
        TContextePlacement& Contexte;
        ~TFin()
        {
            TerminerJournalCoursDeplaces(Contexte, Journal);
            Jeu.ModeCalcul(false);
            Contexte.Resolution.DeplacerCoursFixes = false;
            LibererListeCardinaux(Contexte.Resolution.CoursDeplaces);
            RemettreFamillesModifiees(Contexte);
            LibererJournal(Contexte);
            Niveau.Terminer();
        }
    } fin{DebuterJournalCoursDeplaces(contexte), *jeu, *niveau, contexte};
    XiPositionGuard garde(c);
    niveau->Commencer(6, true);
    // Set so that the first round starts. Afterwards it says whether the last level was cut by its
    // depth: if it was not, a deeper level would find nothing more and the loop ends.
    etat.ProfondeurAtteinte = true;
    jeu->ModeCalcul(true);
    contexte.Resolution.DeplacerCoursFixes = etat.DeplacerFixesPlacerAmenager;
    etat.FamillesModifiees.clear();
    TSuspensionRecalcul suspension;
    bool place_ = false;
    // 2.
    while (!Interrompu(contexte) && niveau->Niveau() < 10 && etat.ProfondeurAtteinte && !place_) {
        niveau->PasseSuivante();
        etat.ProfondeurAtteinte = false;
        if (const auto& suivi = CrochetsDuSuiviAmenagement().Niveau)
            suivi(niveau->Niveau());
        TListeCardinaux& deplaces = contexte.Resolution.CoursDeplaces;
        LibererListeCardinaux(deplaces);
        AjouterDansListeTrieeSansDoublon(cours, deplaces);
        // Each level starts from the untouched timetable with a journal of its own; a failed level
        // restores the course before the journal is dropped.
        CreerJournal(contexte);
        XiLireArticle(c, cours);
        NoterCours(contexte, cours);
        NoterFamille(contexte, cours);
        const S semaines = SemainesEffectivesCalcul(cours, semainesDonnees, !contexte.Resolution.DeplacerCoursFixes);
        Deposer(contexte, cours, EtatCours::NonPlace, semaines);
        // The first course is tried at the place asked for only. The courses it displaces are then
        // searched over the whole week.
        place_ = ChercherAmenagement(contexte, cours, {}, 1, place, semaines, periode);
        XiLireArticle(c, cours);
        if (place_)
            MarquerBaseModifiee();
        else
            RestaurerCours(contexte, cours);
        LibererJournal(contexte);
    }
    return place_;
}

void InscrireResolutionEchecs(TContextePlacement& contexte)
{
    VOK_UNITE_INSCRITE();
    contexte.Recherche = TEtatRecherche{};
    CrochetsDuCalcul().ResoudreEchecs = [](uint32_t cours, int32_t passes) {
        TContextePlacement& contexte = ContextePlacement();
        // 0: every failure of the calculation, counted first as the solver window counts them.
        if (cours == 0)
            PreparerResolution(contexte, false);
        // A negative number of passes becomes 0, which the passes read as no bound.
        return ResoudreEchecs(contexte, SemainesPeriodeActive(), cours, uint32_t(std::max(passes, 0)));
    };
    CrochetsDesEtatsCours().SeuilRaisonEchec = [] { return SeuilRaisonEchecAnalysee; };
}

// ---- What the optimiser by levels shares with the search --------------------------------------------

bool PoserCours(TContextePlacement& contexte, uint32_t cours, uint8_t etat, uint32_t place, uint8_t periode,
                const S& semaines)
{
    // Gives the file's own function to the optimiser, with the same rule: true only if the course
    // really stands at that place afterwards.
    return Poser(contexte, cours, etat, place, periode, semaines);
}

void DeposerCours(TContextePlacement& contexte, uint32_t cours, uint8_t etat, const S& semaines)
{
    Deposer(contexte, cours, etat, semaines);
}

void DeposerCoursGenants(TContextePlacement& contexte, const std::vector<uint32_t>& genants, const S& semaines)
{
    // Only the courses still placed are taken off, so the list can be given again after a trial
    // that has already unplaced some of them.
    DeposerGenants(contexte, genants, semaines, true);
}

void DonnerArrangementPlace(TContextePlacement& contexte, uint32_t pere, const std::string& arrangement, uint32_t place,
                            uint8_t periode)
{
    DonnerArrangement(contexte, pere, arrangement, place, periode);
}

void DonnerArrangementPlaceDesTextes(TContextePlacement& contexte, uint32_t pere, const std::string (&textes)[2],
                                     uint32_t place, uint8_t periode, size_t placesSemaine)
{
    DonnerArrangementDesTextes(contexte, pere, textes, place, periode, placesSemaine);
}

void SauvegarderBaseSiDue(TContextePlacement& contexte) { SauvegarderSiDue(contexte); }
