/*
 * Keeps, for pairs of a council session and a course, whether the course hinders the session, and
 * finds the courses that compete with a council or a participant. A pair without a record still
 * has a state: it reads as hindering when its session and course allow it, so a record matters
 * mainly to store the contrary. Writing routines stop in consultation mode and act on the current
 * record, course or session. Walks work through those same cursors: they gather course numbers
 * first, then make each course current with its session, and the caller's routine stops them with
 * a non-zero answer.
 */
#include "councils/WinCoursGenantSession.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "courses/CrochetsCommandesCours.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/Semaines.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

using namespace cadre;

namespace cours_genants_session {
namespace {

using CG = TCoursGenantSession;
constexpr uint16_t MSessionGenant = offsetof(CG, SessionConseil), MCoursGenant = offsetof(CG, Cours),
                   MEtatGenant = offsetof(CG, EstGenant);

// The session comes first, so the records of one session are neighbours in this order, sorted by
// course. Walks by session and the search for an exact pair both rest on it.
constexpr PartieCle CleSessionCours[] = {{MSessionGenant, 4, ComparerCardinaux}, {MCoursGenant, 4, ComparerCardinaux}};
constexpr PartieCle CleCoursSession[] = {{MCoursGenant, 4, ComparerCardinaux}, {MSessionGenant, 4, ComparerCardinaux}};
// The state sits between session and course, so within one session the records in state 0 come
// before those in state 1.
constexpr PartieCle CleSessionEtatCours[] = {{MSessionGenant, 4, ComparerCardinaux},
                                             {MEtatGenant, 1, ComparerOctet},
                                             {MCoursGenant, 4, ComparerCardinaux}};
// 3 one record per pair, 4 the records of a course, 5 those of a session by state.
constexpr Index IndexCoursGenant[] = {{true, CleSessionCours}, {false, CleCoursSession}, {false, CleSessionEtatCours}};

// The fields end at byte 13: three 4-byte numbers, then the state in one byte. Session and course
// are converted as references to their tables, unlike the older stream layout below, which copies
// them raw.
constexpr Champ ChampsCoursGenant[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MSessionGenant, 4, Conversion::Reference, &TableSessionConseil, RegleReference::Abandonner},
    {8, 4, MCoursGenant, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {12, 1, MEtatGenant, 1},
};
constexpr Disposition DispositionsCoursGenant[] = {{TailleEnregistrementCoursGenantSession, ChampsCoursGenant}};
// The stream before version 10: the session and the course by their ranks in the stream, no Ident.
constexpr Champ ChampsCoursGenantFlux[] = {
    {0, 4, MSessionGenant, 4},
    {4, 4, MCoursGenant, 4},
    {8, 1, MEtatGenant, 1},
};
// ApresLectureCoursGenant recognises the older stream by the address of this object, so readers of
// that stream must be given this very object and not a copy.
constexpr Disposition DispositionCoursGenantFlux{TailleCoursGenantSessionFlux, ChampsCoursGenantFlux};

// Runs on a record just read. It answers false when a session or course rank from the older stream
// has no counterpart in its table; records read with another layout pass, their references being
// converted by the layout itself.
bool ApresLectureCoursGenant(void* article, const Disposition& lue)
{
    auto& c = *static_cast<CG*>(article);
    // Reduces the state to 0 or 1, so a stored 7 becomes 1. ChangerEstGenant compares the byte
    // with 0 or 1 and index 5 sorts on it, so another value would count as a third state.
    c.EstGenant = c.EstGenant != 0;
    return &lue != &DispositionCoursGenantFlux ||
           (ChampTraduit(article, MSessionGenant, TableSessionConseil) && ChampTraduit(article, MCoursGenant, TableCours));
}

// Field 3 has no place in the dump.
constexpr ChampTrace TraceCoursGenant[] = {
    {""},
    {"SessionConseil = %d;", MSessionGenant, 4, GenreTrace::Reference, nullptr, &TableSessionConseil},
    {"Cours = %d;", MCoursGenant, 4, GenreTrace::Reference, nullptr, &TableCours},
    {"EstGenant = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return BooleenEnTexte(static_cast<const CG*>(a)->EstGenant != 0); }},
};

// Nothing to put right: the record goes.
constexpr ControleReference ReferencesCoursGenant[] = {
    {MSessionGenant, &TableSessionConseil, false, "NumeroSession incorrect pour le coursGenantSession ", nullptr, [] {}},
    {MCoursGenant, &TableCours, false, "NumeroCours incorrect pour le coursGenantSession ", nullptr, [] {}},
};

CG* CoursGenantDeTravail() { return CoursGenantsSession::Courant(); }
// Answers 0 both when there is no working record and when its number is 0, which lets callers
// refuse the two cases with one test.
uint32_t NumeroCoursGenantDeTravail()
{
    CG* c = CoursGenantDeTravail();
    return c ? XiNumeroCourant(c) : 0;
}

// Reads the status as a bit number in the mask: status 3 tests the bit of value 8. The bound is
// tested first, so a status of 8 or more answers false without any shift.
bool StatutPeutGener(uint8_t statut) { return statut < 8 && (StatutsCoursHorsConseil >> statut & 1) != 0; }

// Built once at the first call and handed out by reference, so the walks over courses share one
// domain covering all the weeks.
const TypeDomaineHebdomadaire& SemainesDeLAnneeGenants()
{
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    return annee;
}

uint32_t CoursCourantOuZero()
{
    TCours* c = TableCoursCourante();
    return c ? XiNumeroCourant(c) : 0;
}

// A pair that may have a record: its session and its course live, the course one that may hinder.
bool PairePossible(uint32_t session, uint32_t cours)
{
    // Both tests are needed before any record is read: a record left on a father course, for
    // instance, must not count as a state.
    return ExisteSessionConseil(session) && CoursPeutGenerSessions(cours);
}

// The state a pair reads as: its record's, hindering without record, none when it cannot exist.
bool EtatDeLaPaire(uint32_t session, uint32_t cours)
{
    if (!PairePossible(session, cours))
        return false;
    // The search moves the cursor of this table; the guard puts it back, so asking for a state
    // does not disturb a caller standing on a record.
    XiPositionGuard garde(CoursGenantDeTravail());
    // The state is read from the record the search has just made current, so it is looked at only
    // when the search succeeds. No record means hindering.
    return !ChercherCoursGenantSession(session, cours) || CoursGenantDeTravail()->EstGenant != 0;
}

// Walks the records whose first key member equals `premier`. The index and `parSession` must
// agree: 3 with true, 4 with false. Otherwise the start and the end test would bear on a member
// that does not lead the sort order.
int32_t ParcourirDeCle(int32_t index, uint32_t premier, bool parSession, const std::function<int32_t()>& routine)
{
    int32_t resultat = 0;
    TCours* c = TableCoursCourante();
    XiPositionGuard gardeCours(c);
    ParcourirDepuisCle(
        TableCoursGenantSession, index,
        [&](void* a) {
            auto& r = *static_cast<CG*>(a);
            (parSession ? r.SessionConseil : r.Cours) = premier;
        },
        [&](const void* a) {
            const auto& r = *static_cast<const CG*>(a);
            return (parSession ? r.SessionConseil : r.Cours) == premier;
        },
        [&] {
            // In a walk by session, the record's course is made current for the routine. A record
            // whose course is not found is passed over and the walk goes on.
            if (parSession && !ChercherCours(CoursGenantDeTravail()->Cours))
                return false;
            resultat = routine();
            return resultat != 0;
        });
    return resultat;
}

// For a father course the routine runs on the sons only, never on the father, because fathers hold
// no state of their own. Any other course is handled directly.
void PourLeCoursEtSesFils(const std::function<void()>& routine)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    if (c->Parente != ParenteCours::Pere) {
        routine();
        return;
    }
    ParcourirCoursFilsDuCoursCourant([&] {
        routine();
        return 0;
    });
}

// The courses of the resources (with `liees`, each with those linked to it, but for a room) that may hinder,
// father courses left out, once each in ascending record number; with `genants`, those that hinder the session
// only.
std::vector<uint32_t> CoursDesRessources(const std::vector<std::pair<uint8_t, uint32_t>>& ressources, bool liees,
                                         uint32_t session, bool genants)
{
    std::vector<uint32_t> cours;
    // Father courses are dropped here on the visited record itself, which spares a later search
    // for each.
    const auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        ParcourirCoursDeRessourceEnPlace(genre, ressource, StatutsCoursHorsConseil, SemainesDeLAnneeGenants(), {},
                                         [&](const TCoursEnPlace& v) {
                                             if (v.C->Parente != ParenteCours::Pere)
                                                 cours.push_back(v.Cours);
                                             return 0;
                                         });
    };
    for (const auto& [genre, ressource] : ressources) {
        if (liees)
            ParcourirRessourceEtApparentees(genre, ressource, ajouter);
        else
            ajouter(genre, ressource);
    }
    // Two resources of the same course report it twice, and `unique` removes neighbours only,
    // hence the sort first: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    // Filtered last, so that each remaining pair is looked up once. Courses without a record stay
    // in the list, since they read as hindering.
    if (genants)
        std::erase_if(cours, [session](uint32_t c) { return !EtatDeLaPaire(session, c); });
    return cours;
}

// Each course current in turn, the session current, those taking place on the date only (0: all).
int32_t AppelerSurCours(const std::vector<uint32_t>& cours, double date, const std::function<int32_t()>& routine)
{
    for (uint32_t c : cours) {
        // The course must be made current before its date is tested, as the test reads the cursor.
        // A number no longer found is skipped without ending the walk.
        if (!ChercherCours(c) || (date != 0 && !CoursCourantALieuLe(date)))
            continue;
        if (const int32_t r = routine())
            return r;
    }
    return 0;
}

bool Ecrivable() { return !::ModeConsultation(); }

} // namespace
} // namespace cours_genants_session

using namespace cours_genants_session;

const Table TableCoursGenantSession{
    .nom = "COURSGENANTSESSION",
    .module = 0x29,
    .tailleArticle = sizeof(TCoursGenantSession),
    .index = IndexCoursGenant,
    .dispositions = DispositionsCoursGenant,
    // Merges take the destination's record of the same pair, which keeps its state (index 3).
    .membreCle = MSessionGenant,
    .largeurCle = 4,
    .libelle = "CoursGenantSession",
    .trace = TraceCoursGenant,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le coursGenantSession ",
    .references = ReferencesCoursGenant,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureCoursGenant,
    .etat = EtatDe<TCoursGenantSession>,
};

void InscrireTableCoursGenantsSession()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableCoursGenantSession);
    // The records of a deleted course or session go with it.
    const auto supprimer = [] { return SupprimerCoursGenantSessionCourant(false); };
    // Index 4 starts with the course and index 3 with the session, so each removal finds the
    // records of the deleted item side by side.
    InscrireRetraitLiens(TableCoursGenantSession, 4, MCoursGenant, TableCours, RangSuppressionCours::CoursGenants,
                         supprimer);
    InscrireRetraitLiens(TableCoursGenantSession, 3, MSessionGenant, TableSessionConseil,
                         RangSuppressionSessionConseil::CoursGenants, supprimer);
    CrochetsDesOperationsCours().RecalculerSessionsGenees = RecalculerCoursGenantsCoursCourant;
    CrochetsDeLaFusion().RecalculerCoursGenantConseils = CreerTousLesCoursGenants;
    CrochetsDesCommandesCours().CoursConcerneSessionConseil = [](uint32_t cours) {
        TSessionConseil* s = SessionsConseil::Courant();
        TCours* c = TableCoursCourante();
        if (!s || !c)
            return false;
        // The hook answers about a given course in the chosen session, and
        // CoursCourantDansSessionCourante reads both cursors. They are moved for the question and
        // put back by the guards.
        XiPositionGuard gardeSession(s), gardeCours(c);
        return LireSessionConseil(SessionConseilCourante()) && ChercherCours(cours) && CoursCourantDansSessionCourante();
    };
    CrochetsDesConseilsDeClasse().CoursGenantParticipant = CoursGenantParticipantA;
}

// Tests the status and refuses a father course, whose sons carry the states in its place.
bool CoursPeutGenerSessions(uint32_t cours)
{
    return SurArticle(TableCours, cours, false, [](void* a) {
        const auto& c = *static_cast<const TCours*>(a);
        return StatutPeutGener(c.StatutCours) && c.Parente != ParenteCours::Pere;
    });
}

bool ChercherCoursGenantSession(uint32_t session, uint32_t cours)
{
    return CoursGenantsSession::ChercherParCle(3, [&](CG& c) {
        c.SessionConseil = session;
        c.Cours = cours;
    });
}

// Finds stored records only: a pair without a record is found in neither state here, though
// CoursEstGenantPourSession may answer true for it.
bool ChercherCoursGenantSessionAvecEtat(uint32_t session, bool etat, uint32_t cours)
{
    return CoursGenantsSession::ChercherParCle(5, [&](CG& c) {
        c.SessionConseil = session;
        c.EstGenant = etat;
        c.Cours = cours;
    });
}

bool CoursEstGenantPourSession(uint32_t cours, uint32_t session) { return EtatDeLaPaire(session, cours); }

int32_t CoursGenantSessionAEtat(uint32_t session, bool etat, uint32_t cours)
{
    // The first test is not redundant: an impossible pair reads as false, so without it the
    // question "not hindering?" would be answered 1 for a pair that cannot exist.
    return PairePossible(session, cours) && EtatDeLaPaire(session, cours) == etat ? 1 : 0;
}

bool AjouterCoursGenantSessionCourant() { return Ecrivable() && CoursGenantsSession::Ajouter(); }

// Does not look for an existing record of the pair itself; that rests on index 3, declared unique.
// The bulk creations below call it for pairs that may already have one.
bool CreerCoursGenantSession(uint32_t session, uint32_t cours, bool etat)
{
    if (!Ecrivable() || !PairePossible(session, cours))
        return false;
    return CoursGenantsSession::Creer([&](CG& c) {
        c.SessionConseil = session;
        c.Cours = cours;
        c.EstGenant = etat;
    });
}

void CreerCoursGenantsCoursCourant()
{
    TCours* c = TableCoursCourante();
    if (!Ecrivable() || !c || XiNumeroCourant(c) == 0 || !StatutPeutGener(c->StatutCours))
        return;
    // The session numbers are read once, before the walk over the sons, and serve for each of
    // them.
    const std::vector<uint32_t> sessions = NumerosDansIndex(TableSessionConseil, 0);
    PourLeCoursEtSesFils([&] {
        const uint32_t cours = CoursCourantOuZero();
        for (uint32_t s : sessions)
            CreerCoursGenantSession(s, cours, true);
    });
}

void CreerCoursGenantsSessionCourante()
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (!Ecrivable() || !s || XiNumeroCourant(s) == 0)
        return;
    // The number is taken before the loop, which then no longer depends on the session cursor.
    // Father courses and unsuitable statuses are refused one by one by CreerCoursGenantSession.
    const uint32_t session = XiNumeroCourant(s);
    for (uint32_t cours : NumerosDansIndex(TableCours, 0))
        CreerCoursGenantSession(session, cours, true);
}

void CreerTousLesCoursGenants()
{
    if (!Ecrivable())
        return;
    const std::vector<uint32_t> sessions = NumerosDansIndex(TableSessionConseil, 0);
    if (sessions.empty())
        return;
    // The course is tested before the inner loop, so an unsuitable one costs a single test instead
    // of one per session.
    for (uint32_t cours : NumerosDansIndex(TableCours, 0))
        if (CoursPeutGenerSessions(cours))
            for (uint32_t s : sessions)
                CreerCoursGenantSession(s, cours, true);
}

// Brings the records into line with the course after a change. A father with a suitable status
// loses its own records, then its sons receive theirs; with an unsuitable status, the records of
// the sons go too.
void RecalculerCoursGenantsCoursCourant()
{
    TCours* c = TableCoursCourante();
    const uint32_t cours = CoursCourantOuZero();
    if (!Ecrivable() || cours == 0)
        return;
    XiPositionGuard garde(c);
    // A course that may no longer hinder (or a father, through its sons) loses its own records.
    if (!CoursPeutGenerSessions(cours))
        ParcourirCoursGenantsDeCours(cours, [] {
            SupprimerCoursGenantSessionCourant(false);
            return 0;
        });
    // Sought again so that the status is read from the right record after the deletions. A course
    // that is gone ends the work here.
    if (ChercherCours(cours)) {
        if (StatutPeutGener(c->StatutCours))
            CreerCoursGenantsCoursCourant();
        else
            SupprimerCoursGenantsCoursCourant();
    }
}

bool ModifierEstGenantCourant(bool etat)
{
    return Ecrivable() && NumeroCoursGenantDeTravail() != 0 &&
           CoursGenantsSession::Modifier(2, [&](CG& c) { c.EstGenant = etat; });
}

bool ChangerEstGenant(uint32_t session, uint32_t cours, bool etat)
{
    if (!Ecrivable() || !PairePossible(session, cours))
        return false;
    // Creates the record when the pair has none, directly in the wanted state. Either way the next
    // line relies on that record being current, and writes only if the state differs.
    if (!ChercherCoursGenantSession(session, cours) && !CreerCoursGenantSession(session, cours, etat))
        return false;
    return CoursGenantDeTravail()->EstGenant == uint8_t(etat) || ModifierEstGenantCourant(etat);
}

bool SupprimerCoursGenantSessionCourant(bool forcer)
{
    return Ecrivable() && NumeroCoursGenantDeTravail() != 0 && CoursGenantsSession::SupprimerLeCourant(forcer);
}

void SupprimerCoursGenantsCoursCourant()
{
    const auto supprimer = [] {
        ParcourirCoursGenantsCoursCourant([] {
            SupprimerCoursGenantSessionCourant(false);
            return 0;
        });
    };
    TCours* c = TableCoursCourante();
    if (!Ecrivable() || !c || XiNumeroCourant(c) == 0)
        return;
    // The walk over the sons moves the course cursor, so it is guarded. The father's own records
    // go first, then those of each son.
    XiPositionGuard garde(c);
    supprimer();
    if (c->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([&] {
            supprimer();
            return 0;
        });
}

uint32_t NombreCoursGenantsSession() { return CoursGenantsSession::Nombre(); }

int32_t ParcourirCoursGenantsDeSession(uint32_t session, const std::function<int32_t()>& routine)
{
    return ParcourirDeCle(3, session, true, routine);
}

int32_t ParcourirCoursGenantsSessionCourante(const std::function<int32_t()>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    return s && XiNumeroCourant(s) ? ParcourirCoursGenantsDeSession(XiNumeroCourant(s), routine) : 0;
}

int32_t ParcourirCoursGenantsDeCours(uint32_t cours, const std::function<int32_t()>& routine)
{
    return ParcourirDeCle(4, cours, false, routine);
}

int32_t ParcourirCoursGenantsCoursCourant(const std::function<int32_t()>& routine)
{
    const uint32_t cours = CoursCourantOuZero();
    return cours ? ParcourirCoursGenantsDeCours(cours, routine) : 0;
}

// A room is passed on alone. For another genre, the flags extend the visit to the parent and the
// contents, and the routine's constant false keeps the visit going to its end.
void ParcourirRessourceEtApparentees(uint8_t genre, uint32_t ressource,
                                     const std::function<void(uint8_t genre, uint32_t ressource)>& routine)
{
    if (genre == GenreRessource::Salle) {
        routine(genre, ressource);
        return;
    }
    DrapeauxParcours apparentees;
    apparentees.parent = true;
    apparentees.contenus = true;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            routine(v.Genre, v.Ressource);
            return false;
        },
        apparentees, nullptr);
}

// Gives the routine each occurrence of the current course as a first place and a length on the
// session's own scale, where each open day takes DureeParJour places. Answers the routine's first
// non-zero result, or 0 when nothing applies.
int32_t ParcourirOccurrencesCoursCourantDansSession(const TRoutineOccurrence& routine, bool sauterAnnules)
{
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!s || !c || XiNumeroCourant(s) == 0 || XiNumeroCourant(c) == 0)
        return 0;
    // A range test, which depends on the order of the values of EtatCours: a state added between
    // these two would be accepted.
    if (c->Etat < EtatCours::Impose || c->Etat > EtatCours::Pose)
        return 0;
    const uint32_t session = XiNumeroCourant(s), cours = XiNumeroCourant(c);
    const uint32_t place = PlaceCoursCourant();
    int32_t longueur = int32_t(c->Duree);
    // The course of a council occurs once, in its own session, with its place and duration passed
    // on unchanged. Weeks, holidays and cancellations are not looked at.
    if (c->StatutCours == StatutCours::ConseilDeClasse) {
        TConseilDeClasse* conseils = ConseilsDeClasse::Courant();
        XiPositionGuard garde(conseils);
        const uint32_t conseil = ConseilDeCours(cours);
        return conseil != 0 && SessionDeConseil(conseil) == session ? routine(int32_t(place), longueur) : 0;
    }
    // The session is copied, and the course's domain and status are read before the loop, so a
    // routine that moves the cursors does not upset the remaining dates.
    const TSessionConseil session_ = *s;
    const TypeInfosBase& infos = InfosBase();
    if (!StatutPeutGener(c->StatutCours) || c->Parente == ParenteCours::Pere || infos.NombrePlacesParJour <= 0 ||
        session_.DureeParJour <= 0)
        return 0;
    // The test above excludes a day of zero places, which would make this a division by zero. With
    // 48 places a day, place 130 gives 130 - 2 x 48 = 34 within its day.
    int32_t premiere = int32_t(place % uint32_t(infos.NombrePlacesParJour));
    if (!RamenerDansJourSession(premiere, longueur) || longueur <= 0)
        return 0;
    const int32_t jour = JourSemaineDePlace(place);
    const TypeTableJours jours = JoursOuvresDeBase(-1);
    const TypeDomaineHebdomadaire domaine = c->DomaineCours;
    const uint8_t statut = c->StatutCours;
    const auto& annulations = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
    double date = std::floor(session_.DateDebut);
    // Moves on to the first date falling on the course's weekday: from a Wednesday start, a Monday
    // course takes five steps. The main loop then advances by whole weeks and stays on that
    // weekday.
    for (int i = 0; i < 7 && JourSemaineDeDate(date) != jour; ++i)
        date += 1;
    if (JourSemaineDeDate(date) != jour)
        return 0;
    for (; date <= session_.DateFin; date += 7) {
        // Closed days and holidays are skipped, and `continue` still adds the seven days.
        if (ValeurJourDeDate(jours, date) == 0 || EstJourFerie(date))
            continue;
        TypeDomaineHebdomadaire semaines;
        semaines.Inclure(TMethodesCalendrier::NumeroDeSemaine(false, date, infos.DateDebutAnnee));
        // The domain holds only the week of this date; crossing it with the course's weeks leaves
        // it empty when the course is not held that week.
        semaines = semaines & domaine;
        if (semaines.EstVide())
            continue;
        // Only teaching courses are tested for cancellation, and only if the hook is filled in;
        // without it, cancelled occurrences are reported like the others.
        if (sauterAnnules && statut == StatutCours::Enseignement && annulations && annulations(cours, semaines))
            continue;
        const int32_t rang = NombreDeJoursOuvresEntre(jours, session_.DateDebut, date);
        // The rank counts from 1, hence the subtraction: for the third open day, with DureeParJour
        // 20 and `premiere` 5, the occurrence starts at (3 - 1) x 20 + 5 = 45.
        if (const int32_t r = routine((rang - 1) * session_.DureeParJour + premiere, longueur))
            return r;
    }
    return 0;
}

bool CoursCourantDansSessionCourante()
{
    // The constant 1 stops at the first occurrence, so one uncancelled occurrence is enough.
    return ParcourirOccurrencesCoursCourantDansSession([](int32_t, int32_t) { return 1; }, true) != 0;
}

int32_t ParcourirCoursGenantsDuConseil(uint32_t conseil, bool genantsSeulement, const std::function<int32_t()>& routine,
                                       double date)
{
    TConseilDeClasse* conseils = ConseilsDeClasse::Courant();
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!conseils || !s || !c)
        return 0;
    XiPositionGuard gardeConseil(conseils), gardeSession(s), gardeCours(c);
    const uint32_t session = SessionDeConseil(conseil), coursConseil = CoursDeConseil(conseil);
    if (session == 0 || coursConseil == 0 || !LireSessionConseil(session))
        return 0;
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    ParcourirRessourcesDuCours(
        coursConseil,
        [&](const TVisiteRessource& v) {
            ressources.emplace_back(v.Genre, v.Ressource);
            return 0;
        },
        nullptr, SemainesDeLAnneeGenants(), false, false);
    // The council's resources are taken with those linked to them. The session read above must
    // still be current here, since routines such as ParcourirOccurrencesCoursCourantDansSession
    // place the course by it.
    return AppelerSurCours(CoursDesRessources(ressources, true, session, genantsSeulement), date, routine);
}

namespace {

// The courses of the resources that may hinder the session (see CoursDesRessources), each current in turn with the
// session, those taking place on the date only (0: all); the cursors kept.
int32_t AppelerSurCoursDeRessources(uint32_t session, const std::vector<std::pair<uint8_t, uint32_t>>& ressources,
                                    bool liees, bool genants, double date, const std::function<int32_t()>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!s || !c || ressources.empty())
        return 0;
    XiPositionGuard gardeSession(s), gardeCours(c);
    // Makes the session current before the first call of the routine, and answers 0 for an unknown
    // one.
    if (!LireSessionConseil(session))
        return 0;
    return AppelerSurCours(CoursDesRessources(ressources, liees, session, genants), date, routine);
}

} // namespace

// Turns the participant into resources, then walks their courses. A participant of another genre,
// or a student record with neither student nor usable class, leaves the list empty and gives 0.
int32_t ParcourirCoursGenantsDeParticipant(uint32_t session, uint8_t genre, uint32_t participant,
                                           const std::function<int32_t()>& routine, double date, bool genantsSeulement)
{
    if (!ExisteSessionConseil(session))
        return 0;
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    // A named student stands for himself: his own classes and parts, not what they are linked to.
    bool liees = true;
    if (genre == GenreParticipantConseil::Professeur) {
        ressources.emplace_back(GenreRessource::Professeur, participant);
    } else if (genre == GenreParticipantConseil::Eleve && ElevesConseil::Existe(participant)) {
        const auto [eleve, classe] = ElevesConseil::Sur(participant, std::pair<uint32_t, uint32_t>{},
                                                        [](const TEleveConseil& e) {
                                                            const uint32_t eleve = e.Eleve, classe = e.Classe;
                                                            return std::pair{eleve, classe};
                                                        });
        if (eleve != 0) {
            liees = false;
            for (const uint8_t g : {GenreRessource::Classe, GenreRessource::Partie})
                ParcourirRessourcesDeEleve(
                    eleve, g,
                    [&](const TVisiteRessource& v) {
                        ressources.emplace_back(v.Genre, v.Ressource);
                        return false;
                    },
                    nullptr);
        } else if (classe != 0 && classe != ClasseSansNom()) {
            // Without a named student, the record stands for its class, taken with its linked
            // resources. The unnamed class is left out.
            ressources.emplace_back(GenreRessource::Classe, classe);
        }
    }
    return AppelerSurCoursDeRessources(session, ressources, liees, genantsSeulement, date, routine);
}

int32_t ParcourirCoursGenantsDeRessource(uint32_t session, uint8_t genre, uint32_t ressource, bool liees,
                                         const std::function<int32_t()>& routine, bool genantsSeulement)
{
    return AppelerSurCoursDeRessources(session, {{genre, ressource}}, liees, genantsSeulement, 0, routine);
}

// The outer walk makes each course and the session current, and the inner one reads them to place
// the occurrences. The end is excluded: an occurrence at 45 of length 4 covers 45 to 48, not 49.
bool CoursGenantParticipantA(uint32_t session, uint8_t genre, uint32_t participant, int32_t place)
{
    return ParcourirCoursGenantsDeParticipant(
               session, genre, participant,
               [place] {
                   return ParcourirOccurrencesCoursCourantDansSession(
                       [place](int32_t premiere, int32_t longueur) {
                           return place >= premiere && place < premiere + longueur ? 1 : 0;
                       },
                       true);
               }) != 0;
}

void LireCoursGenantsSessionDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableCoursGenantSession, flux, nombre, ajouter, DispositionCoursGenantFlux);
}

bool VerifierTableCoursGenantsSession(bool reparer, bool signaler)
{
    return Verifier(TableCoursGenantSession, reparer, signaler);
}

std::string TracerCoursGenantSessionCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                            bool recursif, bool idents)
{
    // The indentation goes last here but before `recursif` in this routine's own parameters.
    // Integers and booleans convert silently, so a swapped argument would still compile.
    return TracerCourant(TableCoursGenantSession, champs, suffixe, recursif, idents, indentation);
}
