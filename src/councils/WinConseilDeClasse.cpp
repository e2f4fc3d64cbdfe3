/*
 * Describes the council table, whose records tie a course to a session, and offers the lookups,
 * walks, changes and texts built on it. The state and place of a council are held in its course.
 * Many operations act on the current council, course and session, which a lookup or a walk has to
 * set first; guards restore the cursors where a routine only passes through. InscrireTableConseils
 * declares the table and fills the hooks through which course, session, class and teacher code
 * calls back here. Deleting a council deletes its course, and a list of councils being deleted
 * stops the return trip.
 */
#include "councils/WinConseilDeClasse.h"

#include "councils/WinHoraireSession.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/FusionCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMultiBases.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace conseils_de_classe {
namespace {

using CC = TConseilDeClasse;
constexpr uint16_t MSessionConseil = offsetof(CC, Session), MCoursConseil = offsetof(CC, Cours),
                   MClotureConseil = offsetof(CC, ClotureNotes), MCouleurConseil = offsetof(CC, CouleurConseil),
                   MValeurTriConseil = offsetof(CC, ValeurTri), MExtraitConseil = offsetof(CC, EstExtrait);

constexpr PartieCle CleSessionCours[] = {{MSessionConseil, 4, ComparerCardinaux}, {MCoursConseil, 4, ComparerCardinaux}};
constexpr PartieCle CleCoursConseil[] = {{MCoursConseil, 4, ComparerCardinaux}};
// EstExtrait is compared in reverse, so within a session the extracted councils come first, in the
// order of ValeurTri. ConseilsExtraitsDeSession depends on this to start at the first extracted
// council and stop at the first one that is not.
constexpr PartieCle CleSessionExtraitTri[] = {
    {MSessionConseil, 4, ComparerCardinaux}, {MExtraitConseil, 1, ComparerOctetInverse}, {MValeurTriConseil, 4, ComparerCardinaux}};
constexpr Index IndexConseils[] = {{false, CleSessionCours}, {true, CleCoursConseil}, {false, CleSessionExtraitTri}};

// Each entry gives the offset and size in the file, then the member and its size. No entry covers
// bytes 12 to 15, and the session and course references are declared with
// RegleReference::Abandonner.
constexpr Champ ChampsConseilCourants[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MSessionConseil, 4, Conversion::Reference, &TableSessionConseil, RegleReference::Abandonner},
    {8, 4, MCoursConseil, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {16, 8, MClotureConseil, 8, Conversion::Reel},
    {24, 4, MCouleurConseil, 4},
    {28, 4, MValeurTriConseil, 4},
    {32, 4, MExtraitConseil, 4, Conversion::Octets},
};
constexpr Disposition DispositionsConseil[] = {{TailleEnregistrementConseil, ChampsConseilCourants}};
// The streams before version 10: the session's and the course's ranks in the stream, no Ident.
constexpr Champ ChampsConseilFlux[] = {
    {0, 4, MSessionConseil, 4},
    {4, 4, MCoursConseil, 4},
    {8, 8, MClotureConseil, 8, Conversion::Reel},
    {16, 4, MCouleurConseil, 4},
    {20, 4, MValeurTriConseil, 4},
    {24, 1, MExtraitConseil, 1},
};
// Both stream formats share one field map and differ only in the record size; LireConseilsDeFlux
// chooses between them by version.
constexpr Disposition DispositionConseilFluxAvant8{TailleConseilFluxAvant8, ChampsConseilFlux};
constexpr Disposition DispositionConseilFlux{TailleConseilFlux, ChampsConseilFlux};

CC* ConseilDeTravail() { return ConseilsDeClasse::Courant(); }
// 0 stands both for a table without a cursor and for a cursor on no record, so callers need a
// single test before reading the current council.
uint32_t NumeroConseilDeTravail()
{
    CC* c = ConseilDeTravail();
    return c ? XiNumeroCourant(c) : 0;
}
const TypeDomaineHebdomadaire& Annee()
{
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    return annee;
}

// The extraction is not kept across a load of the base file; the old streams keep theirs and name their session
// and course by their ranks in the stream.
bool ApresLectureConseil(void* article, const Disposition& lue)
{
    auto& c = *static_cast<CC*>(article);
    // The layout is recognised by its address, not its content, so the base file has to be read
    // with this very object; any other layout is taken for an old stream whose session and course
    // are ranks.
    if (&lue == &DispositionsConseil[0]) {
        c.EstExtrait = 0;
        return true;
    }
    // Both ranks are translated in local copies and written back together, so a record refused for
    // want of a translation is left as it was read.
    uint32_t session = c.Session, cours = c.Cours;
    if (!AppliquerTranslation(session, ContexteTable(TableSessionConseil.nom)) ||
        !AppliquerTranslation(cours, ContexteTable(TableCours.nom)))
        return false;
    c.Session = session;
    c.Cours = cours;
    return true;
}

const char* ChampIncorrectConseil(const void* article)
{
    // 0 means no closing date and is accepted; another value must be finite and lie between the
    // years 1900 and 2999. The result is the name of the wrong field, or null when nothing is
    // wrong.
    const double cloture = static_cast<const CC*>(article)->ClotureNotes;
    static const double premiere = EncodeDate(1900, 1, 1), derniere = EncodeDate(2999, 12, 31);
    return cloture == 0 || (std::isfinite(cloture) && cloture >= premiere && cloture <= derniere) ? nullptr
                                                                                                 : "ClotureNotes";
}

constexpr ChampTrace TraceConseil[] = {
    {"Session = %d;", MSessionConseil, 4, GenreTrace::Reference, nullptr, &TableSessionConseil},
    {"Cours = %d;", MCoursConseil, 4, GenreTrace::Reference, nullptr, &TableCours},
    {""},
    {"ClotureNotes = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return DateToStr(static_cast<const CC*>(a)->ClotureNotes); }},
    {"CouleurConseil = %8x;", MCouleurConseil, 4, GenreTrace::Entier},
    {"ValeurTri = %d", MValeurTriConseil, 4, GenreTrace::Entier},
    {"EstExtrait = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(static_cast<const CC*>(a)->EstExtrait != 0); }},
};

// Nothing to put right: the council goes, with its course.
constexpr ControleReference ReferencesConseil[] = {
    {MSessionConseil, &TableSessionConseil, false, "NumeroSession incorrect pour le conseilDeClasse ", nullptr, [] {}},
    {MCoursConseil, &TableCours, false, "NumeroCours incorrect pour le conseilDeClasse ", nullptr, [] {}},
};

// ---- Reads of records where they lie, without moving any table's current record ----------------------------

struct VueCours {
    bool existe = false;
    uint8_t statut = 0, etat = 0;
    uint32_t place = 0, duree = 0;
};
VueCours VoirCours(uint32_t cours)
{
    return SurArticle(TableCours, cours, VueCours{}, [](void* a) {
        const auto& c = *static_cast<const TCours*>(a);
        return VueCours{true, c.StatutCours, c.Etat, c.Place, c.Duree};
    });
}
struct VueRelation {
    uint32_t cours = 0;
    uint32_t ressource = 0;
    uint8_t genre = 0;
    bool obligatoire = false;
};
VueRelation VoirRelation(uint32_t relation)
{
    return SurArticle(TableRelationCoursRessource, relation, VueRelation{}, [](void* a) {
        const auto& r = *static_cast<const TRelationCoursRessource*>(a);
        return VueRelation{r.Cours, r.Ressource, r.GenreRessource, r.RessourceObligatoire != 0};
    });
}

// The council record of a council course, the council table's current record kept.
uint32_t ConseilDuCoursVu(uint32_t cours)
{
    // The seek leaves the council it finds current, which is how its number is then read. The two
    // callers, ConseilDeCours and ConseilsDeRessource, hold an XiPositionGuard around this call; a
    // new caller needs one too if its current council must survive.
    return ChercherCle<CC>(TableConseilDeClasse, IndexConseil::Cours, [&](CC& c) { c.Cours = cours; }) ? NumeroConseilDeTravail() : 0;
}

// The date of a placed council: its session's first day moved by the open days of its place's day.
double DateDuConseil(const TSessionConseil& s, uint32_t place)
{
    // With 20 places a day, place 45 lies on day 2 (45 / 20), so the date is the first day moved
    // on by two open days. A session without a day length counts everything on its first day.
    const int32_t jour = s.DureeParJour > 0 ? int32_t(place / uint32_t(s.DureeParJour)) : 0;
    return jour == 0 ? s.DateDebut : AvancerJoursOuvres(jour, JoursOuvresDeBase(-1), s.DateDebut);
}

// The council course written as changed.
void EcrireCoursDuConseil(TCours& c)
{
    // DerniereModif is stamped before the write so that it goes out with the change; the base is
    // marked as modified only if the write succeeds.
    c.DerniereModif = MaintenantConseils();
    if (XiModifier(&c))
        MarkCurrentBaseModified();
}

// The councils walked from the numbers taken first, council and course current in turn.
bool VisiterConseils(const std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    CC* h = ConseilDeTravail();
    TCours* cours = TableCoursCourante();
    if (!h || !cours)
        return false;
    XiPositionGuard gardeConseils(h);
    XiPositionGuard gardeCours(cours);
    // Working from numbers lets the routine change or delete councils without upsetting the walk:
    // a council that has gone, or whose course cannot be found, is skipped. True from the routine
    // stops the walk and is passed on to the caller.
    for (uint32_t n : numeros) {
        if (!XiLireArticle(h, n) || !ChercherCours(h->Cours))
            continue;
        if (routine())
            return true;
    }
    return false;
}

std::vector<uint32_t> ConseilsDeSessionParCours(uint32_t session)
{
    return NumerosDeCle<CC>(
        TableConseilDeClasse, IndexConseil::SessionCours, [&](CC& c) { c.Session = session; },
        [&](const CC& c) { return c.Session == session; });
}

// The councils of the session whose course has the resource, by the resource's relations, each council once.
std::vector<uint32_t> ConseilsDeRessource(uint32_t session, uint8_t genre, uint32_t ressource)
{
    // A session of 0 takes the councils of all sessions, as the deletion of a class needs. Each
    // relation leads to a course, then to its council; courses of another status are dropped
    // before any council is sought.
    std::vector<uint32_t> conseils;
    CC* h = ConseilDeTravail();
    if (!h)
        return conseils;
    XiPositionGuard garde(h);
    for (uint32_t relation : RelationsDeRessource(genre, ressource)) {
        const uint32_t cours = VoirRelation(relation).cours;
        if (VoirCours(cours).statut != StatutCours::ConseilDeClasse)
            continue;
        const uint32_t conseil = ConseilDuCoursVu(cours);
        if (conseil != 0 && (session == 0 || SessionDeConseil(conseil) == session))
            conseils.push_back(conseil);
    }
    // If several relations join a course to the same resource, its council has been added several
    // times, hence the removal of repeats. The list comes out by council number.
    std::sort(conseils.begin(), conseils.end());
    conseils.erase(std::unique(conseils.begin(), conseils.end()), conseils.end());
    return conseils;
}

// The councils being deleted: the deletion of their course must not come back to them.
std::vector<uint32_t>& ConseilsEnSuppression()
{
    // Used as a stack: SupprimerConseilCourant pushes a council before deleting it and pops it
    // afterwards, and the hook SupprimerConseilDuCours looks for it here.
    static std::vector<uint32_t> conseils;
    return conseils;
}

// ---- Teachers of a composition --------------------------------------------------------------------------

void AjouterProfesseursDeCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::vector<uint32_t>& profs)
{
    // The list is only appended to and may hold repeats; CreerConseilsDeClasses sorts it and
    // removes them once its sources have been added.
    for (uint32_t p : RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, semaines))
        profs.push_back(p);
}

void ProfesseursDeClasse(uint32_t classe, const TypeDomaineHebdomadaire& semaines, std::vector<uint32_t>& profs)
{
    // Only teaching courses are walked, within the given weeks, so a teacher who meets the class
    // solely in councils is not picked up.
    ParcourirCoursDeRessource(GenreRessource::Classe, classe, StatutCours::Enseignement, semaines, {}, [&] {
        AjouterProfesseursDeCours(CoursCourant(), semaines, profs);
        return 0;
    });
}

std::pair<uint32_t, uint32_t> ProfsPrincipauxDeClasse(uint32_t classe)
{
    return SurArticle(TableClasse, classe, std::pair<uint32_t, uint32_t>{0, 0}, [](void* a) {
        const auto& c = *static_cast<const TClasse*>(a);
        const uint32_t premier = c.ProfPrincipal, second = c.ProfPrincipal2; // packed members, copied
        return std::pair<uint32_t, uint32_t>{premier, second};
    });
}

bool EstProfPrincipalDeClasse(uint32_t professeur, uint32_t classe)
{
    // A missing class yields two zeros, and an empty slot is 0 as well, so teacher 0 is ruled out
    // below; otherwise it would match such a class.
    const auto [premier, second] = ProfsPrincipauxDeClasse(classe);
    return professeur != 0 && (professeur == premier || professeur == second);
}

// ---- Sessions' hooks ------------------------------------------------------------------------------------

void DepositionnerConseilsHorsDatesSession(TListesDatesSession& listes, bool apart)
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (!s || XiNumeroCourant(s) == 0)
        return;
    const TSessionConseil session = *s;
    listes.HorsDates.clear();
    listes.VerrouillesHorsDates.clear();
    ParcourirConseilsDeSession(XiNumeroCourant(s), [&] {
        const TCours& c = *TableCoursCourante();
        if (!CoursEstPlace(c))
            return false;
        // A council dated between Premiere and Derniere, bounds included, stays. Of the others,
        // the imposed ones go to VerrouillesHorsDates and are left as they are, unless `apart` is
        // set: then they join HorsDates and lose their place too.
        const double jour = DateDuConseil(session, c.Place);
        if (jour >= listes.Premiere && jour <= listes.Derniere)
            return false;
        (!apart && c.Etat == EtatCours::Impose ? listes.VerrouillesHorsDates : listes.HorsDates)
            .push_back(NumeroConseilDeTravail());
        return false;
    });
    for (uint32_t conseil : listes.HorsDates) {
        bool change = false;
        // LireConseilComplet brings the course along, since the two calls below work on the
        // current course. Unlocking goes first because DepositionnerConseilCourant refuses an
        // imposed council.
        if (LireConseilComplet(conseil)) {
            DeverrouillerConseilCourant(change);
            DepositionnerConseilCourant(change);
        }
    }
}

void RetirerConseilsApresFinSession(int32_t limite, bool toutDepositionner)
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (!s || XiNumeroCourant(s) == 0)
        return;
    ParcourirConseilsDeSession(XiNumeroCourant(s), [&] {
        const TCours& c = *TableCoursCourante();
        // `limite` is the first place past the new end: with 40, a council at 37 for 3 places ends
        // at 40 and stays, one at 38 ends at 41 and goes. The sum is made in 64 bits so that a
        // large place cannot wrap round.
        if (toutDepositionner || (CoursEstPlace(c) && int64_t(c.Place) + c.Duree > limite)) {
            bool change = false;
            DeverrouillerConseilCourant(change);
            DepositionnerConseilCourant(change);
        }
        if (const auto& couper = CrochetsDesConseilsDeClasse().CouperIndisponibilites)
            couper(limite);
        return false;
    });
}

// ---- The lists' hooks ---------------------------------------------------------------------------------

// The sessions not finished, latest end first, each current in turn.
void PourChaqueSessionAVenir(const std::function<void(uint32_t session)>& routine)
{
    // Without its time of day, today's date equals the last day of a session ending today, which
    // therefore still counts as not finished.
    const double aujourdhui = std::floor(MaintenantConseils());
    for (uint32_t session : NumerosDansIndex(TableSessionConseil, 5))
        if (ValeursSessionConseil(session).DateFin >= aujourdhui)
            routine(session);
}

// A council whose day is not past: not placed, or placed on a day (at a start time when it has one) not
// before now.
bool ConseilAVenir(uint32_t conseil)
{
    const uint32_t cours = CoursDeConseil(conseil);
    const VueCours c = VoirCours(cours);
    // Placed means a state from Impose to Pose; a council in any other state has no date yet and
    // counts as still to come.
    if (c.etat < EtatCours::Impose || c.etat > EtatCours::Pose)
        return true;
    const TSessionConseil s = ValeursSessionConseil(SessionDeConseil(conseil));
    const double date = DateDuConseil(s, c.place);
    const double maintenant = MaintenantConseils();
    // 0 stands for no known start time, and then the whole day counts. At 15:00, a council held
    // today with a start time of 14:00 is past, while one without a time is still to come.
    double heure = 0;
    {
        // Seeking the start time moves the timetable cursor, so it is guarded; the seek uses the
        // place within the day, such as 5 for place 45 with 20 places a day.
        XiPositionGuard garde(HorairesSession::Courant());
        if (s.DureeParJour > 0 && ChercherHoraireSession(SessionDeConseil(conseil), int32_t(c.place % uint32_t(s.DureeParJour)),
                                                         PositionPlage::Debut))
            heure = HorairesSession::Courant()->Horaire;
    }
    return heure != 0 ? date + heure > maintenant : std::floor(maintenant) <= date;
}

std::vector<uint32_t> ParticipationsAVenir(uint32_t professeur, uint32_t classe)
{
    std::vector<uint32_t> relations;
    PourChaqueSessionAVenir([&](uint32_t session) {
        for (uint32_t conseil : ConseilsDeRessource(session, GenreRessource::Classe, classe)) {
            if (!ConseilAVenir(conseil))
                continue;
            for (uint32_t relation : RelationsDuCours(CoursDeConseil(conseil))) {
                const VueRelation r = VoirRelation(relation);
                if (r.genre == GenreRessource::Professeur && r.ressource == professeur)
                    relations.push_back(relation);
            }
        }
    });
    return relations;
}

bool ConseilsDuProfesseur(uint32_t professeur, uint32_t& total, uint32_t& marques)
{
    // Cleared before the session is looked up, so both counters read 0 when there is no current
    // session and false is returned.
    total = marques = 0;
    const uint32_t session = SessionConseilCourante();
    if (session == 0)
        return false;
    for (uint32_t conseil : ConseilsDeRessource(session, GenreRessource::Professeur, professeur)) {
        ++total;
        const uint32_t cours = CoursDeConseil(conseil);
        // A council counts once in `marques` even if several mandatory relations join the teacher
        // to it, thanks to the break.
        for (uint32_t relation : RelationsDuCours(cours)) {
            const VueRelation r = VoirRelation(relation);
            if (r.genre == GenreRessource::Professeur && r.ressource == professeur && r.obligatoire) {
                ++marques;
                break;
            }
        }
    }
    return true;
}

// ---- The merge of council courses ----------------------------------------------------------------------

uint32_t ConvertirPlaceDeConseil(const TypeTransfertBases& t, uint32_t cours, uint32_t place)
{
    TSessionConseil source{};
    uint32_t session = 0;
    {
        // Numbers belong to a base: session and council are read with the source base current, and
        // the guard's scope ends before the translation and the switch to the destination.
        BaseCouranteGuard g(t.Source);
        session = SessionDeConseil(ConseilDeCours(cours));
        source = ValeursSessionConseil(session);
    }
    if (session == 0 || !AppliquerTranslation(session, ContexteTable(TableSessionConseil.nom)))
        return AucunePlaceSession;
    BaseCouranteGuard g(t.Destination);
    const TSessionConseil destination = ValeursSessionConseil(session);
    // Ident 0 marks a session that was not found. A day length of 0 on either side would leave no
    // way to convert a place, so the council ends up with none.
    if (destination.Ident == 0 || source.DureeParJour <= 0 || destination.DureeParJour <= 0)
        return AucunePlaceSession;
    return ConvertirPlaceSession(t.Source, t.Destination, uint32_t(source.DureeParJour),
                                 uint32_t(source.PlacesParSequence), uint32_t(destination.DureeParJour),
                                 uint32_t(destination.PlacesParSequence), source.DateDebut, place);
}

} // namespace
} // namespace conseils_de_classe

using namespace conseils_de_classe;

const Table TableConseilDeClasse{
    .nom = "CONSEILDECLASSE",
    .module = 0x21,
    .tailleArticle = sizeof(TConseilDeClasse),
    .index = IndexConseils,
    .dispositions = DispositionsConseil,
    // Merges take the destination's council of the translated course (index 4).
    .membreCle = MCoursConseil,
    .largeurCle = 4,
    .indexCle = IndexConseil::Cours,
    .libelle = "ConseilDeClasse",
    .trace = TraceConseil,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le conseilDeClasse ",
    .references = ReferencesConseil,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureConseil,
    .etat = EtatDe<TConseilDeClasse>,
    .champIncorrect = ChampIncorrectConseil,
};

CrochetsConseilsDeClasse& CrochetsDesConseilsDeClasse()
{
    static CrochetsConseilsDeClasse crochets;
    return crochets;
}

void InscrireTableConseils()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableConseilDeClasse);
    // A council goes with its course; the councils of a session or of a class go with it.
    InscrireEtapeSuppression(TableConseilDeClasse, RangSuppressionConseil::Cours,
                             [](uint32_t conseil) { SupprimerCours(CoursDeConseil(conseil)); });
    // The numbers are taken beforehand and a deletion may take others with it, hence the check
    // that each council can still be read.
    const auto supprimer = [](const std::vector<uint32_t>& conseils) {
        for (uint32_t conseil : conseils)
            if (LireConseil(conseil))
                SupprimerConseilCourant(true);
    };
    InscrireEtapeSuppression(TableSessionConseil, RangSuppressionSessionConseil::Conseils,
                             [supprimer](uint32_t session) { supprimer(ConseilsDeSessionParCours(session)); });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Conseils, [supprimer](uint32_t classe) {
        supprimer(ConseilsDeRessource(0, GenreRessource::Classe, classe));
    });

    // This hook closes the deletion cycle. Deleting council 12 deletes its course, whose deletion
    // calls back here; 12 is then found in ConseilsEnSuppression and the hook returns instead of
    // deleting it a second time.
    CrochetsDesOperationsCours().SupprimerConseilDuCours = [](uint32_t cours) {
        const uint32_t conseil = ConseilDeCours(cours);
        const auto& enCours = ConseilsEnSuppression();
        if (conseil == 0 || std::find(enCours.begin(), enCours.end(), conseil) != enCours.end())
            return;
        XiPositionGuard garde(ConseilDeTravail());
        if (LireConseil(conseil))
            SupprimerConseilCourant(false);
    };
    CrochetsDeLaVerificationCours().ConseilDuCoursCourantExiste = [] { return ConseilDeCours(CoursCourant()) != 0; };
    CrochetsDeLaFusionCours().SessionDuConseil = [](uint32_t cours) { return SessionDeConseil(ConseilDeCours(cours)); };
    CrochetsDeLaFusionCours().ConvertirPlaceConseil = ConvertirPlaceDeConseil;
    CrochetsDeLaConversionClasses().ConseilsCrees = [](uint32_t classe) {
        return !ConseilsDeRessource(0, GenreRessource::Classe, classe).empty();
    };
    // True as soon as one placed council of any session falls outside the two dates: the value
    // returned by the inner walk also stops the outer one.
    CrochetsDeLAnneeScolaire().ConseilsHorsDates = [](double premiere, double derniere) {
        return ParcourirSessionsConseil(0, [&] {
            const TSessionConseil session = *SessionsConseil::Courant();
            return ParcourirConseilsPlacesDeSession(XiNumeroCourant(SessionsConseil::Courant()), [&] {
                const double jour = DateDuConseil(session, TableCoursCourante()->Place);
                return jour < premiere || jour > derniere;
            });
        });
    };
    auto& classes = CrochetsDeLaListeClasses();
    // A trial run: ProfesseurEnConflitDansConseilsDeClasse reports the conflicts of the mask and
    // unplaces nothing. DepositionnerConseils below makes the same pass for good and returns the
    // number of councils unplaced.
    classes.VerifierNominationProfPrincipal = [](uint32_t professeur, uint32_t classe, uint8_t masque) {
        uint8_t genres = 0;
        ProfesseurEnConflitDansConseilsDeClasse(professeur, classe, true, genres, masque);
        return uint8_t(genres & masque);
    };
    classes.DepositionnerConseils = [](uint32_t professeur, uint32_t classe, uint8_t conflits) {
        uint32_t nombre = 0;
        RendreProfesseurObligatoireAuxConseilsDeClasse(professeur, classe, true, nombre, conflits);
        return nombre;
    };
    classes.ParticipationsConseilsAVenir = ParticipationsAVenir;
    CrochetsDeLaListeProfesseurs().Conseils = ConseilsDuProfesseur;
    auto& lignes = CrochetsDesLignesSelection();
    lignes.ClassesSessionConseil = [](std::vector<uint32_t>& classes) {
        ParcourirConseilsDeSession(SessionConseilCourante(), [&] {
            for (uint32_t c : RessourcesDeGenreDuCours(CoursCourant(), GenreRessource::Classe, Annee()))
                classes.push_back(c);
            return false;
        });
    };
    lignes.SessionConseilToutesClasses = [] { return SessionConseilCourante() == 0; };
    auto& sessions = CrochetsDesSessionsConseil();
    sessions.DepositionnerConseilsHorsDates = DepositionnerConseilsHorsDatesSession;
    sessions.DecalerConseils = [](const TListesDatesSession& listes) {
        TSessionConseil* s = SessionsConseil::Courant();
        if (s && XiNumeroCourant(s) != 0)
            ParcourirConseilsDeSession(XiNumeroCourant(s), [&] {
                DecalerConseilCourant(listes);
                return false;
            });
    };
    sessions.RetirerConseilsApresFin = RetirerConseilsApresFinSession;
    // The council repairs of older bases.
    InscrireEtapeConversion(EtapeConversion::Conseils,
                            [](const TContexteConversion&) { VerifierTableConseils(true, false); });
    InscrireEtapeConversion(EtapeConversion::ConseilsBasePrincipale,
                            [](const TContexteConversion&) { SupprimerCoursConseilsOrphelins(); });
}

void InitialiserConseil(TConseilDeClasse& conseil)
{
    // Zeroes the entire record, padding included, before the defaults are set. A new council
    // starts out extracted, so walks over the extracted councils take it in at once.
    std::memset(&conseil, 0, sizeof conseil);
    conseil.EstExtrait = 1;
    conseil.CouleurConseil = CouleurConseilParDefaut;
}

// ---- Lookups ----------------------------------------------------------------------------------------

bool LireConseil(uint32_t conseil) { return ConseilsDeClasse::Chercher(conseil); }

bool LireConseilComplet(uint32_t conseil)
{
    // The order matters: Cours and Session are read from the council the first call has made
    // current. When a later call fails, the cursors already moved are not put back.
    return LireConseil(conseil) && ChercherCours(ConseilDeTravail()->Cours) &&
           LireSessionConseil(ConseilDeTravail()->Session);
}

bool ChercherConseilDIdent(uint32_t ident) { return ConseilsDeClasse::ChercherParIdent(ident); }

bool ChercherConseilDeSessionEtCours(uint32_t session, uint32_t cours)
{
    return ConseilsDeClasse::ChercherParCle(IndexConseil::SessionCours, [&](CC& c) {
        c.Session = session;
        c.Cours = cours;
    });
}

bool ChercherConseilDeCours(uint32_t cours)
{
    return cours != 0 && ConseilsDeClasse::ChercherParCle(IndexConseil::Cours, [&](CC& c) { c.Cours = cours; });
}

bool ChercherConseilDuCoursCourant() { return ChercherConseilDeCours(CoursCourant()); }

uint32_t ConseilDeCours(uint32_t cours)
{
    CC* h = ConseilDeTravail();
    if (!h || cours == 0)
        return 0;
    XiPositionGuard garde(h);
    return ConseilDuCoursVu(cours);
}

uint32_t SessionDeConseil(uint32_t conseil)
{
    // 0 comes back for an unknown council, and ConseilDeCours gives 0 for a course without one, so
    // the two can be chained without a test in between.
    return ConseilsDeClasse::Sur(conseil, uint32_t{0}, [](const CC& c) { return c.Session; });
}
uint32_t CoursDeConseil(uint32_t conseil)
{
    return ConseilsDeClasse::Sur(conseil, uint32_t{0}, [](const CC& c) { return c.Cours; });
}
uint32_t IdentConseil(uint32_t conseil) { return ConseilsDeClasse::Ident(conseil); }
uint32_t ConseilDIdent(uint32_t ident) { return ConseilsDeClasse::DeIdent(ident); }
bool ExisteConseil(uint32_t conseil) { return ConseilsDeClasse::Existe(conseil); }
bool ExisteConseilDIdent(uint32_t ident) { return ConseilsDeClasse::ExisteParIdent(ident); }
uint32_t NombreConseils() { return ConseilsDeClasse::Nombre(); }

uint32_t ClasseDuConseilCourant()
{
    const uint32_t conseil = NumeroConseilDeTravail();
    if (conseil == 0)
        return 0;
    // The class is not stored in the council; it is read from the course's resources, and the
    // first is taken if there are several.
    const std::vector<uint32_t> classes = RessourcesDeGenreDuCours(ConseilDeTravail()->Cours, GenreRessource::Classe, Annee());
    return classes.empty() ? 0 : classes.front();
}

bool EstProfPrincipalDuCours(uint32_t professeur, uint32_t cours)
{
    for (uint32_t classe : RessourcesDeGenreDuCours(cours, GenreRessource::Classe, Annee()))
        if (EstProfPrincipalDeClasse(professeur, classe))
            return true;
    return false;
}

bool EstProfPrincipalDuConseilCourant(uint32_t professeur)
{
    return NumeroConseilDeTravail() != 0 && EstProfPrincipalDuCours(professeur, ConseilDeTravail()->Cours);
}

bool ClasseACours(uint32_t classe)
{
    // The routine returns 1 at the first course met, which ends the walk; a result other than 0
    // thus means that one exists.
    return ParcourirCoursDeRessourceParStatuts(GenreRessource::Classe, classe, TousStatutsCours, Annee(), {},
                                               [] { return 1; }) != 0;
}

bool ExisteConseilEnEchecSessionCourante()
{
    return ParcourirConseilsSessionCourante([] { return TableCoursCourante()->Etat == EtatCours::EnEchec; });
}

// ---- Walks ----------------------------------------------------------------------------------------------

bool ParcourirConseilsDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return session != 0 && VisiterConseils(ConseilsDeSessionParCours(session), routine);
}

bool ParcourirConseilsSessionCourante(const std::function<bool()>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    return s && ParcourirConseilsDeSession(XiNumeroCourant(s), routine);
}

bool ParcourirConseilsExtraitsDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return session != 0 && VisiterConseils(ConseilsExtraitsDeSession(session), routine);
}

std::vector<uint32_t> ConseilsDeSession(uint32_t session)
{
    return session == 0 ? std::vector<uint32_t>{} : ConseilsDeSessionParCours(session);
}

std::vector<uint32_t> ConseilsExtraitsDeSession(uint32_t session)
{
    if (session == 0)
        return {};
    // The seek starts at the extracted councils with the lowest ValeurTri, and the condition ends
    // the run at the first council that is not extracted or belongs to another session. The
    // numbers therefore come out in the order of ValeurTri.
    return NumerosDeCle<CC>(
        TableConseilDeClasse, IndexConseil::SessionExtraitTri,
        [&](CC& c) {
            c.Session = session;
            c.EstExtrait = 1;
            c.ValeurTri = 0;
        },
        [&](const CC& c) { return c.Session == session && c.EstExtrait != 0; });
}

bool ParcourirConseilsPlacesDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return ParcourirConseilsDeSession(session, [&] { return CoursEstPlace(*TableCoursCourante()) && routine(); });
}

bool ParcourirConseilsDeRessourceDansSession(uint32_t session, uint8_t genre, uint32_t ressource,
                                             const std::function<bool()>& routine)
{
    return session != 0 && ressource != 0 && VisiterConseils(ConseilsDeRessource(session, genre, ressource), routine);
}

uint32_t NombreConseilsDeSession(uint32_t session) { return uint32_t(ConseilsDeSessionParCours(session).size()); }

uint32_t NombreConseilsExtraitsDeSession(uint32_t session)
{
    uint32_t n = 0;
    ParcourirConseilsExtraitsDeSession(session, [&] { return ++n, false; });
    return n;
}

uint32_t NombreConseilsPlacesDeSession(uint32_t session)
{
    uint32_t n = 0;
    ParcourirConseilsPlacesDeSession(session, [&] { return ++n, false; });
    return n;
}

// ---- Changes ------------------------------------------------------------------------------------------

bool AjouterConseilCourant() { return ConseilsDeClasse::Ajouter(); }

bool CreerConseil(uint32_t session, uint32_t cours)
{
    if (!ExisteSessionConseil(session) || !cadre::Existe(TableCours, cours))
        return false;
    return ConseilsDeClasse::Creer([&](CC& c) {
        InitialiserConseil(c);
        c.Session = session;
        c.Cours = cours;
    });
}

bool CreerCoursConseil(uint32_t& cours)
{
    cours = 0;
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!s || XiNumeroCourant(s) == 0 || !c)
        return false;
    const int32_t duree = s->DureeParDefaut;
    InitialiserCours(*c);
    c->StatutCours = StatutCours::ConseilDeClasse;
    c->DansDomaine = 1;
    c->ChoixSemaine = 3;
    c->DomaineCours = {};
    c->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
    c->Place = c->MeilleurePlace = AucunePlaceConseil;
    c->Etat = EtatCours::NonPlace;
    c->MeilleureSemaine = 2;
    c->Periode = PeriodeCours::SemaineAB;
    c->EstExtrait = 0;
    // DureeParDefaut is signed, and a negative value turned straight into an unsigned duration
    // would become huge.
    c->Duree = uint32_t(std::max(duree, 0));
    c->DerniereModif = MaintenantConseils();
    c->Calendrier = NombreCalendriers() > 0 ? CalendrierDuRang(1) : 0;
    if (!AjouterCoursCourant())
        return false;
    // The number exists only once the record has been added, so CoursPere, which points to the
    // course itself, needs a second write.
    cours = XiNumeroCourant(c);
    c->CoursPere = cours;
    XiModifier(c);
    NouvelIdentifiantCoursCourant();
    return true;
}

bool CreerConseilsDeClasses(uint32_t session, TParamCreationConseil& p)
{
    CC* conseils = ConseilDeTravail();
    TSessionConseil* sessions = SessionsConseil::Courant();
    if (!conseils || !sessions)
        return false;
    XiPositionGuard gardeConseils(conseils);
    XiPositionGuard gardeSessions(sessions);
    XiPositionGuard gardeRelations(RelationCoursRessourceCourante());
    if (!LireSessionConseil(session))
        return false;
    // The union of the weeks of the chosen periods; it serves only when neither the complete team
    // nor a source session is asked for.
    TypeDomaineHebdomadaire semainesPeriodes{};
    for (uint32_t periode : p.Periodes)
        semainesPeriodes = semainesPeriodes | DomaineSemainesPeriode(periode);
    bool resultat = false;
    for (uint32_t classe : p.Classes) {
        uint32_t cours = 0;
        // The session is read again for each class, because CreerCoursConseil takes the duration
        // from the current session and the work on the previous class may have moved the cursor.
        if (!LireSessionConseil(session) || !CreerCoursConseil(cours))
            continue;
        AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, Annee());
        resultat = CreerConseil(session, cours);
        // A course whose council could not be created is deleted at once, so it is not left behind
        // without one; the next class is still tried.
        if (!resultat) {
            SupprimerCours(cours);
            continue;
        }
        const uint32_t conseil = NumeroConseilDeTravail();
        p.ConseilsCrees.push_back(conseil);
        // The teachers.
        std::vector<uint32_t> profs;
        uint32_t coursSource = 0;
        // The teachers come from one of three sources, tested in this order: the teaching courses
        // of the class over the whole year, the class's council in a source session, or its
        // teaching courses within the chosen periods. If the source session has no council for the
        // class, only the main teachers added below remain.
        if (p.EquipeComplete) {
            ProfesseursDeClasse(classe, Annee(), profs);
        } else if (p.SessionSource != 0) {
            const std::vector<uint32_t> source = ConseilsDeRessource(p.SessionSource, GenreRessource::Classe, classe);
            if (!source.empty()) {
                coursSource = CoursDeConseil(source.front());
                AjouterProfesseursDeCours(coursSource, Annee(), profs);
            }
        } else {
            ProfesseursDeClasse(classe, semainesPeriodes, profs);
        }
        const auto [premier, second] = ProfsPrincipauxDeClasse(classe);
        // The main teachers join whatever the source was, except 0 and ProfesseurSansNom; one
        // already in the list is removed as a repeat just after.
        for (uint32_t principal : {premier, second})
            if (principal != 0 && principal != ProfesseurSansNom())
                profs.push_back(principal);
        std::sort(profs.begin(), profs.end());
        profs.erase(std::unique(profs.begin(), profs.end()), profs.end());
        for (uint32_t prof : profs) {
            bool obligatoire = true;
            // A teacher is mandatory unless the source council says otherwise: if teacher 8 was
            // optional there and GarderObligatoire is set, 8 stays optional here. The class's main
            // teachers are left out of this and stay mandatory.
            if (p.GarderObligatoire && coursSource != 0 && prof != premier && prof != second) {
                XiPositionGuard garde(RelationCoursRessourceCourante());
                if (ChercherRelationCoursRessource(GenreRessource::Professeur, prof, coursSource))
                    obligatoire = RelationCoursRessourceCourante()->RessourceObligatoire != 0;
            }
            // AjouterRessourceAuCours leaves the new relation current, so its flag can be compared
            // and is written only when it differs.
            if (AjouterRessourceAuCours(cours, prof, GenreRessource::Professeur, Annee()) &&
                RelationCoursRessourceCourante()->RessourceObligatoire != uint8_t(obligatoire))
                ModifierRessourceObligatoireRelationCourante(obligatoire);
        }
        // What the tables built on the councils give a new one: its closed half-days, its class's delegates.
        CreerDansDependants(TableConseilDeClasse, conseil);
    }
    return resultat;
}

bool ChangerCouleurConseilCourant(uint32_t couleur)
{
    return ConseilsDeClasse::Modifier(6, [&](CC& c) { c.CouleurConseil = couleur; });
}

bool ChangerClotureNotesConseilCourant(double date)
{
    return ConseilsDeClasse::Modifier(5, [&](CC& c) { c.ClotureNotes = date; });
}

bool EcrireValeurTriConseilCourant(uint32_t valeur)
{
    CC* c = ConseilDeTravail();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    if (c->ValeurTri == valeur)
        return true;
    c->ValeurTri = valeur;
    return XiModifier(c);
}

bool ChangerEstExtraitConseilCourant(bool extrait)
{
    CC* c = ConseilDeTravail();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    c->EstExtrait = extrait ? 1 : 0;
    if (!XiModifier(c))
        return false;
    MarkCurrentBaseModified();
    return true;
}

bool DeverrouillerConseilCourant(bool& change)
{
    TCours* c = TableCoursCourante();
    // Only an imposed council can be unlocked; it becomes Pose and keeps its place. `change` is
    // set to true but never reset, so one variable can gather the outcome of several calls.
    if (!c || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::ConseilDeClasse || c->Etat != EtatCours::Impose)
        return false;
    c->Etat = EtatCours::Pose;
    EcrireCoursDuConseil(*c);
    change = true;
    return true;
}

bool DepositionnerConseilCourant(bool& change)
{
    TCours* c = TableCoursCourante();
    // An imposed council is refused and has to go through DeverrouillerConseilCourant first. A
    // failed one is accepted and goes back to unplaced.
    if (!c || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::ConseilDeClasse ||
        c->Etat == EtatCours::Impose || c->Etat == EtatCours::NonPlace)
        return false;
    c->Etat = EtatCours::NonPlace;
    c->Place = AucunePlaceConseil;
    EcrireCoursDuConseil(*c);
    change = true;
    return true;
}

bool SupprimerConseilCourant(bool)
{
    const uint32_t conseil = NumeroConseilDeTravail();
    if (conseil == 0)
        return false;
    auto& enCours = ConseilsEnSuppression();
    enCours.push_back(conseil);
    // The destructor takes the council off the list on every way out, exceptions included. Nested
    // deletions remove their own entry before returning, so the last one is always this council.
    struct Fin {
        std::vector<uint32_t>& liste;
        ~Fin() { liste.pop_back(); }
    } fin{enCours};
    return SupprimerCourant(TableConseilDeClasse, true);
}

void RetirerProfesseurCourantDesConseils()
{
    const uint32_t professeur = cadre::Handle(TableProfesseur) ? XiNumeroCourant(cadre::Handle(TableProfesseur)) : 0;
    if (professeur == 0)
        return;
    // This step does not need a current session; the removal of relations below does, and concerns
    // the councils of that session alone.
    if (const auto& supprimer = CrochetsDesConseilsDeClasse().SupprimerIndisponibilitesProfesseur)
        supprimer(professeur);
    TSessionConseil* s = SessionsConseil::Courant();
    if (!s || XiNumeroCourant(s) == 0)
        return;
    for (uint32_t conseil : ConseilsDeRessource(XiNumeroCourant(s), GenreRessource::Professeur, professeur))
        for (uint32_t relation : RelationsDuCours(CoursDeConseil(conseil))) {
            const VueRelation r = VoirRelation(relation);
            if (r.genre == GenreRessource::Professeur && r.ressource == professeur)
                SupprimerRelationCoursRessource(relation);
        }
}

// ---- Session places -------------------------------------------------------------------------------------

bool RamenerDansJourSession(int32_t& f, int32_t& l)
{
    TSessionConseil* s = SessionsConseil::Courant();
    const int32_t q = InfosBase().NombrePlacesParHeure;
    if (!s || XiNumeroCourant(s) == 0 || q <= 0)
        return false;
    // The range comes in places of the base's day, q to the hour, and leaves in places of the
    // session's day, which begins at r. With q = 4, r = 32 and PlacesParSequence = 2, f = 30 and l
    // = 5 first lose the two places before the session, then become f = 0 and l = (2 * 3 + 3) / 4
    // = 2.
    const int32_t r = s->PlaceRelativeAVok;
    if (f < r) {
        if (r >= f + l) {
            l = 0;
            return false;
        }
        l -= r - f;
        f = 0;
    } else {
        f -= r;
    }
    f = s->PlacesParSequence * f / q;
    // The start is rounded down but the length up, so a short range does not vanish: with 4 base
    // places to the hour and PlacesParSequence = 2, a length of 1 gives (2 * 1 + 3) / 4 = 1.
    l = (s->PlacesParSequence * l + q - 1) / q;
    if (f >= s->DureeParJour) {
        l = 0;
        return false;
    }
    if (f + l > s->DureeParJour)
        l = s->DureeParJour - f;
    return true;
}

bool CoursCourantALieuLe(double date)
{
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!s || XiNumeroCourant(s) == 0 || !c || XiNumeroCourant(c) == 0)
        return false;
    // The time of day is dropped, so an afternoon on the session's last day is not taken as past
    // its end.
    date = std::floor(date);
    if (date < s->DateDebut || date > s->DateFin || ValeurJourDeDate(JoursOuvresDeBase(-1), date) == 0)
        return false;
    // An open day of the session is not enough: the course must fall on the same weekday and have
    // the date's week in DomaineCours.
    if (JourSemaineDeDate(date) != JourSemaineDePlace(PlaceCoursCourant()))
        return false;
    return c->DomaineCours.Contient(TMethodesCalendrier::NumeroDeSemaine(false, date, InfosBase().DateDebutAnnee));
}

bool OccupationCoursCourantDansSession(uint32_t session, int32_t& premiere, int32_t& longueur, double date)
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (!s)
        return false;
    XiPositionGuard garde(s);
    const int32_t parJour = InfosBase().NombrePlacesParJour;
    // The session is made current before CoursCourantALieuLe is called, because that function
    // reads the session from the cursor; the guard gives the caller's session back.
    if (!LireSessionConseil(session) || parJour <= 0 || !CoursCourantALieuLe(date))
        return false;
    premiere = int32_t(PlaceCoursCourant() % uint32_t(parJour));
    longueur = int32_t(TableCoursCourante()->Duree);
    if (!RamenerDansJourSession(premiere, longueur))
        return false;
    // The minus one makes the session's first day day 0. With 20 places a day, a date on the third
    // open day adds (3 - 1) * 20 = 40 places.
    premiere += (NombreDeJoursOuvresEntre(JoursOuvresDeBase(-1), s->DateDebut, std::floor(date)) - 1) * s->DureeParJour;
    return true;
}

void DecalerConseilCourant(const TListesDatesSession& listes)
{
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!s || !c || XiNumeroCourant(c) == 0)
        return;
    if (listes.DecalageDebut != 0 && CoursEstPlace(*c)) {
        // With 20 places a day and a shift of 2 days, place 45 becomes 5; place 30 would become
        // -10, before the session, so that council is unplaced. The signed 64-bit type lets the
        // negative result be seen.
        const int64_t place = int64_t(c->Place) - int64_t(listes.DecalageDebut) * s->DureeParJour;
        if (place < 0) {
            c->Etat = EtatCours::NonPlace;
            c->Place = AucunePlaceConseil;
        } else {
            c->Place = uint32_t(place);
        }
        EcrireCoursDuConseil(*c);
    }
    if (const auto& decaler = CrochetsDesConseilsDeClasse().DecalerIndisponibilites)
        decaler(listes);
}

void ReporterGrilleSurConseilCourant(int32_t retraitDebut, int32_t ajoutFin, int32_t nouvelleDuree)
{
    TSessionConseil* s = SessionsConseil::Courant();
    TCours* c = TableCoursCourante();
    if (!s || !c || XiNumeroCourant(c) == 0 || nouvelleDuree <= 0 || s->DureeParJour <= 0)
        return;
    // s->DureeParJour must still hold the old length of the day at this point, since the places
    // are taken apart with it.
    const uint32_t ancienneDuree = uint32_t(s->DureeParJour);
    // Shortened before the place is checked, because the test below needs the duration the council
    // will really have.
    if (c->Duree > uint32_t(nouvelleDuree))
        c->Duree = uint32_t(nouvelleDuree);
    if (CoursEstPlace(*c)) {
        // A council whose start falls outside the new day is unplaced rather than moved into another day.
        const int64_t decalage = int64_t(c->Place % ancienneDuree) - retraitDebut;
        if (decalage < 0 || decalage + c->Duree > uint32_t(nouvelleDuree)) {
            c->Etat = EtatCours::NonPlace;
            c->Place = AucunePlaceConseil;
        } else {
            // With the day going from 20 places to 16 and 2 taken off its start, place 45 is day
            // 2, offset 5, which becomes offset 3: 2 * 16 + 3 = 35.
            c->Place = uint32_t((c->Place / ancienneDuree) * uint32_t(nouvelleDuree) + uint32_t(decalage));
        }
    }
    EcrireCoursDuConseil(*c);
    if (const auto& reporter = CrochetsDesConseilsDeClasse().ReporterGrilleIndisponibilites)
        reporter(retraitDebut, ajoutFin, nouvelleDuree);
}

// ---- Texts ------------------------------------------------------------------------------------------

namespace {
// The current council's course, placed, and its session; false otherwise.
bool ConseilCourantPlace(const TCours*& cours, TSessionConseil& session)
{
    const uint32_t conseil = NumeroConseilDeTravail();
    if (conseil == 0)
        return false;
    const uint32_t numero = ConseilDeTravail()->Cours;
    session = ValeursSessionConseil(ConseilDeTravail()->Session);
    TCours* c = TableCoursCourante();
    // No course is sought here: the caller must already have the council's own course current, or
    // the answer is false. The pointer handed back is the table's current record and follows the
    // cursor.
    if (!c || session.Ident == 0 || session.DureeParJour <= 0 || XiNumeroCourant(c) != numero || !CoursEstPlace(*c))
        return false;
    cours = c;
    return true;
}

std::string TexteHoraireDeSession(uint32_t session, int32_t place, uint8_t position)
{
    THoraireSession* h = HorairesSession::Courant();
    if (!h)
        return "";
    XiPositionGuard garde(h);
    return ChercherHoraireSession(session, place, position) ? TexteHoraireSessionCourant() : "";
}
} // namespace

std::string TexteDateConseilCourant(std::string_view format)
{
    const TCours* c = nullptr;
    TSessionConseil s;
    return ConseilCourantPlace(c, s) ? FormatDateTime(format, DateDuConseil(s, c->Place)) : "";
}

std::string TexteHeureDebutConseilCourant()
{
    const TCours* c = nullptr;
    TSessionConseil s;
    if (!ConseilCourantPlace(c, s))
        return "";
    return TexteHoraireDeSession(ConseilDeTravail()->Session, int32_t(c->Place % uint32_t(s.DureeParJour)),
                                 PositionPlage::Debut);
}

std::string TexteHeureFinConseilCourant()
{
    const TCours* c = nullptr;
    TSessionConseil s;
    if (!ConseilCourantPlace(c, s) || c->Duree == 0)
        return "";
    const uint32_t session = ConseilDeTravail()->Session;
    // The last place taken is Place + Duree - 1: place 45 for 3 places ends on 47, offset 7 with
    // 20 places a day.
    const int32_t derniere = int32_t((c->Place + c->Duree - 1) % uint32_t(s.DureeParJour));
    std::string texte = TexteHoraireDeSession(session, derniere, PositionPlage::Fin);
    // Without an end time on that place, the start time of the next one serves. A council filling
    // the whole day has no next place within it.
    if (texte.empty() && int32_t(c->Duree) < s.DureeParJour)
        texte = TexteHoraireDeSession(session, derniere + 1, PositionPlage::Debut);
    return texte;
}

std::string TexteDureeConseils(const std::vector<uint32_t>& conseils)
{
    if (NumeroConseilDeTravail() == 0 || !ExisteSessionConseil(ConseilDeTravail()->Session))
        return "";
    uint64_t places = 0;
    for (uint32_t conseil : conseils)
        places += VoirCours(CoursDeConseil(conseil)).duree;
    // All the councils are measured with the length of a place in the current council's session,
    // so the list is expected to come from that session.
    return TOutilDuree::DureeEnChaine(AffecterDuree(double(places) * DureeDePlaceDeSession(ConseilDeTravail()->Session)));
}

std::string TexteDureeConseilCourant()
{
    const uint32_t conseil = NumeroConseilDeTravail();
    return conseil == 0 ? "" : TexteDureeConseils({conseil});
}

std::string TexteSallesConseilCourant()
{
    if (NumeroConseilDeTravail() == 0)
        return "";
    std::string texte;
    for (uint32_t salle : RessourcesDeGenreDuCours(ConseilDeTravail()->Cours, GenreRessource::Salle, Annee()))
        texte += (texte.empty() ? "" : ", ") + NomSalle(salle);
    return texte;
}

std::string TexteClotureNotesConseilCourant()
{
    return NumeroConseilDeTravail() != 0 && ConseilDeTravail()->ClotureNotes != 0 ? DateToStr(ConseilDeTravail()->ClotureNotes)
                                                                                   : "";
}

// ---- Mandatory teachers ---------------------------------------------------------------------------------

uint8_t OccupationProfesseurAuConseilCourant(uint32_t professeur)
{
    const uint32_t conseil = NumeroConseilDeTravail();
    if (conseil == 0 || professeur == 0)
        return 0;
    const uint32_t session = ConseilDeTravail()->Session, cours = ConseilDeTravail()->Cours;
    const VueCours moi = VoirCours(cours);
    if (!moi.existe || moi.etat < EtatCours::Impose || moi.etat > EtatCours::Pose)
        return 0;
    // The council covers debut up to but not including fin: at place 45 for 2 places, one starting
    // at 47 or ending at 45 does not overlap. A duration of 0 counts as 1 so that it still
    // occupies its start.
    const uint64_t debut = moi.place, fin = moi.place + std::max<uint32_t>(moi.duree, 1);
    uint8_t occupation = 0;
    for (uint32_t relation : RelationsDeRessource(GenreRessource::Professeur, professeur)) {
        const VueRelation r = VoirRelation(relation);
        if (r.cours == cours)
            continue;
        // Place numbers have meaning only within a session, so a council of another one is passed
        // over even at equal places.
        const VueCours autre = VoirCours(r.cours);
        if (autre.statut != StatutCours::ConseilDeClasse || autre.etat < EtatCours::Impose || autre.etat > EtatCours::Pose ||
            autre.place >= fin || uint64_t(autre.place) + std::max<uint32_t>(autre.duree, 1) <= debut ||
            SessionDeConseil(ConseilDeCours(r.cours)) != session)
            continue;
        occupation |= OccupationConseil::AutreConseil;
        if (autre.etat == EtatCours::Impose)
            occupation |= OccupationConseil::AutreConseilImpose;
        if (r.obligatoire)
            occupation |= OccupationConseil::ObligatoireAilleurs;
    }
    const CrochetsConseilsDeClasse& crochets = CrochetsDesConseilsDeClasse();
    // Unavailabilities and hindering courses are asked about place by place, as the hooks answer
    // for one place only; a single hit is enough to set the bit.
    for (uint64_t place = debut; place < fin; ++place) {
        if (crochets.ParticipantIndisponible &&
            crochets.ParticipantIndisponible(session, GenreRessource::Professeur, professeur, int32_t(place)))
            occupation |= OccupationConseil::Indisponible;
        if (crochets.CoursGenantParticipant &&
            crochets.CoursGenantParticipant(session, GenreRessource::Professeur, professeur, int32_t(place)))
            occupation |= OccupationConseil::CoursGenant;
    }
    return occupation;
}

void RendreProfesseurObligatoireAuConseilCourant(uint32_t professeur, bool ajouter, bool tester, uint32_t& nombre,
                                                 uint8_t& genres, uint8_t masque)
{
    const uint32_t conseil = NumeroConseilDeTravail();
    TRelationCoursRessource* relations = RelationCoursRessourceCourante();
    TCours* coursCourant = TableCoursCourante();
    if (conseil == 0 || professeur == 0 || !relations || !coursCourant)
        return;
    XiPositionGuard gardeRelations(relations);
    XiPositionGuard gardeCours(coursCourant);
    const uint32_t cours = ConseilDeTravail()->Cours;
    // With `tester`, the flags and the place stay untouched and a relation added for the trial is
    // removed at the end. A teacher who is already mandatory in all these relations is not checked
    // for conflicts.
    std::vector<uint32_t> siennes;
    for (uint32_t relation : RelationsDuCours(cours)) {
        const VueRelation r = VoirRelation(relation);
        if (r.genre == GenreRessource::Professeur && r.ressource == professeur)
            siennes.push_back(relation);
    }
    uint32_t ajoutee = 0;
    if (siennes.empty()) {
        if (!ajouter || !AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, Annee()))
            return;
        ajoutee = RelationCourante();
        // The new relation is made optional so that the loop below sees a teacher about to become
        // mandatory and goes on to the conflict check.
        if (RelationCoursRessourceCourante()->RessourceObligatoire != 0)
            ModifierRessourceObligatoireRelationCourante(false);
        siennes.push_back(ajoutee);
    }
    bool pasObligatoire = false;
    for (uint32_t relation : siennes)
        if (!VoirRelation(relation).obligatoire) {
            pasObligatoire = true;
            if (!tester)
                ModifierRessourceObligatoireRelation(relation, true);
        }
    // The seek makes the council's course current, since its placement is tested here and may be
    // rewritten below.
    if (pasObligatoire && ExisteSessionConseil(ConseilDeTravail()->Session) && ChercherCours(cours) &&
        CoursEstPlace(*TableCoursCourante())) {
        // The mask picks the kinds of conflict that matter to the caller; with none of them met,
        // the council keeps its place and is not counted.
        const uint8_t occupation = OccupationProfesseurAuConseilCourant(professeur) & masque;
        if (occupation != 0) {
            ++nombre;
            genres |= occupation;
            if (!tester) {
                // The place is taken away directly, imposed councils included, whereas
                // DepositionnerConseilCourant would refuse those.
                TCours& c = *TableCoursCourante();
                c.Etat = EtatCours::NonPlace;
                c.Place = AucunePlaceConseil;
                EcrireCoursDuConseil(c);
            }
        }
    }
    if (tester && ajoutee != 0)
        SupprimerRelationCoursRessource(ajoutee);
}

namespace {
// The councils of the class in the sessions not finished, placed on a day not past or not placed.
std::vector<uint32_t> ConseilsDeClasseAVenir(uint32_t classe)
{
    std::vector<uint32_t> conseils;
    PourChaqueSessionAVenir([&](uint32_t session) {
        for (uint32_t conseil : ConseilsDeRessource(session, GenreRessource::Classe, classe))
            if (ConseilAVenir(conseil))
                conseils.push_back(conseil);
    });
    return conseils;
}

void RendreObligatoireDansConseils(uint32_t professeur, const std::vector<uint32_t>& conseils, bool ajouter,
                                   bool tester, uint32_t& nombre, uint8_t& genres, uint8_t masque)
{
    CC* h = ConseilDeTravail();
    // Requests for no teacher or for ProfesseurSansNom end here with the counters untouched.
    if (!h || professeur == 0 || professeur == ProfesseurSansNom())
        return;
    XiPositionGuard garde(h);
    for (uint32_t conseil : conseils)
        if (LireConseil(conseil))
            RendreProfesseurObligatoireAuConseilCourant(professeur, ajouter, tester, nombre, genres, masque);
}
} // namespace

void RendreProfesseurObligatoireAuxConseilsDeClasse(uint32_t professeur, uint32_t classe, bool ajouter,
                                                    uint32_t& nombre, uint8_t masque)
{
    uint8_t genres = 0;
    RendreObligatoireDansConseils(professeur, ConseilsDeClasseAVenir(classe), ajouter, false, nombre, genres, masque);
}

bool ProfesseurEnConflitDansConseilsDeClasse(uint32_t professeur, uint32_t classe, bool ajouter, uint8_t& genres,
                                             uint8_t masque)
{
    genres = 0;
    uint32_t nombre = 0;
    RendreObligatoireDansConseils(professeur, ConseilsDeClasseAVenir(classe), ajouter, true, nombre, genres, masque);
    // True means that no conflict of the mask was found; otherwise the kinds met are in `genres`.
    return genres == 0;
}

void RendreProfesseurObligatoireAuxConseils(uint32_t professeur, const std::vector<uint32_t>& conseils, bool ajouter,
                                            uint32_t& nombre, uint8_t masque)
{
    uint8_t genres = 0;
    RendreObligatoireDansConseils(professeur, conseils, ajouter, false, nombre, genres, masque);
}

void FiltrerConseilsEnConflit(uint32_t professeur, bool ajouter, uint8_t masque, std::vector<uint32_t>& conseils)
{
    // The list is both input and result, hence the copy. Each council gets its own trial with
    // fresh counters, and only those in conflict are put back, in their first order.
    const std::vector<uint32_t> copie = conseils;
    conseils.clear();
    for (uint32_t conseil : copie) {
        uint8_t genres = 0;
        uint32_t nombre = 0;
        RendreObligatoireDansConseils(professeur, {conseil}, ajouter, true, nombre, genres, masque);
        if (genres != 0)
            conseils.push_back(conseil);
    }
}

// ---- Stream, check, dump ------------------------------------------------------------------------------

void LireConseilsDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    // Before version 10 the records hold ranks, in one of two sizes depending on whether the base
    // predates version 8; from 10 on the current layout applies.
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TableConseilDeClasse, flux, nombre, ajouter,
                             VersionAnterieureA(v, 8, 0, 0, 0, 1) ? DispositionConseilFluxAvant8 : DispositionConseilFlux,
                             true);
    else
        LireBlocAncienFormat(TableConseilDeClasse, flux, nombre, ajouter, DispositionCourante(TableConseilDeClasse));
}

bool VerifierTableConseils(bool reparer, bool signaler) { return Verifier(TableConseilDeClasse, reparer, signaler); }

void SupprimerCoursConseilsOrphelins()
{
    // The numbers are collected before any deletion. As such a course has no council, the hook
    // SupprimerConseilDuCours finds nothing to delete and returns.
    for (uint32_t cours : NumerosDansIndex(TableCours, 0))
        if (VoirCours(cours).statut == StatutCours::ConseilDeClasse && ConseilDeCours(cours) == 0)
            SupprimerCours(cours);
}

std::string TracerConseilCourant(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                 bool idents)
{
    return TracerCourant(TableConseilDeClasse, champs, suffixe, recursif, idents, indentation);
}

std::string TracerConseil(uint32_t conseil, uint64_t champs, const std::string& suffixe, int32_t indentation,
                          bool recursif, bool idents)
{
    return Tracer(TableConseilDeClasse, conseil, champs, suffixe, recursif, idents, indentation);
}
