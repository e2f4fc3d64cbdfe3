/*
 * Defines the table of meeting sessions: its record layouts, name index, trace, merge rule, period
 * check, and the routines that create, change, read, walk and delete sessions. Changes go through
 * AccesSessionRencontre on the current record, and the variants ending in N make a session current
 * for the call and then restore the position. InscrireTableSessionRencontre must run before a base
 * is loaded or converted, since it hooks the table into loading, period removal, merging, year
 * changes and conversion. Two values outlive any one call: the session the windows show and the
 * class filter.
 */
#include "meetings/WinSessionRencontre.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/ResponsablesEleves.h"
#include "settings/InfosBase.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace sessions_rencontre {
namespace {

using SR = TSessionRencontre;

// The one key declared here is the name. ChercherSessionDeLibelle looks it up as
// IndexSessionLibelle, whereas the walks over sessions in this unit pass index 0.
constexpr PartieCle CleLibelleSession[] = {{VOK_MEMBRE(SR, Libelle), VOK_LARGEUR(SR, Libelle), ComparerChainesCourtes}};
constexpr Index IndexSessions[] = {{true, CleLibelleSession}};

// Stored position, stored size and record member of the fields both layouts share. The stored
// record is aligned while TSessionRencontre is packed, so positions differ: the name takes bytes 4
// to 29, two bytes stay unused, and the day starts at 32. The shared part ends at 52 + 4 = 56, the
// whole size of the older record.
#define VOK_CHAMPS_SESSION_COMMUNS                                                                                     \
    Champ{0, 4, MembreIdent, 4}, Champ{4, 26, VOK_TEXTE(SR, Libelle)}, Champ{32, 8, VOK_REEL(SR, Jour)},               \
        Champ{40, 4, VOK_ENTIER(SR, DebutSession)}, Champ{44, 4, VOK_ENTIER(SR, Duree)},                               \
        Champ{48, 4, VOK_REFERENCE(SR, Periode, TablePeriode, Abandonner)}, Champ                                      \
    {                                                                                                                  \
        52, 4, VOK_ENTIER(SR, DureeRencontre)                                                                          \
    }
constexpr Champ ChampsAvant1050[] = {VOK_CHAMPS_SESSION_COMMUNS};
// The current layout appends the two gaps at 56 and 60, which brings the record to 64 bytes. The
// older positions do not move, so one macro can serve both lists.
constexpr Champ ChampsSessionCourants[] = {
    VOK_CHAMPS_SESSION_COMMUNS,
    Champ{56, 4, VOK_ENTIER(SR, DureeInterRencontresProfesseurs)},
    Champ{60, 4, VOK_ENTIER(SR, DureeInterRencontresResponsables)},
};
#undef VOK_CHAMPS_SESSION_COMMUNS
constexpr Disposition DispositionsSession[] = {
    {TailleEnregistrementSessionRencontreAvant1050, ChampsAvant1050, {10, 0, 5, 0}, 4},
    {TailleEnregistrementSessionRencontre, ChampsSessionCourants},
};

// The trace and merge callbacks receive an untyped record. The cast checks nothing, so the pointer
// must be to a TSessionRencontre.
const SR& SessionDe(const void* a) { return *static_cast<const SR*>(a); }

// The order matters: three head fields come first (number, position, Ident), so the name is field
// 3 and the masks 1u << 3 in this unit select it. An entry inserted before the name would shift
// those masks and the field numbers given in the header.
constexpr ChampTrace TraceSession[] = {
    {"Libelle = '%s';", VOK_MEMBRE(SR, Libelle), VOK_LARGEUR(SR, Libelle)},
    {"Jour = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return DateToStr(SessionDe(a).Jour); }},
    {"DebutSession = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(SessionDe(a).DebutSession); }},
    {"Duree = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return std::to_string(SessionDe(a).Duree); }},
    {"Periode = %d;", VOK_MEMBRE(SR, Periode), 4, GenreTrace::Reference, nullptr, &TablePeriode, 1u << 3},
    {"Duree Inter Rencontres Professeurs = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(SessionDe(a).DureeInterRencontresProfesseurs); }},
    {"Duree Inter Rencontres Responsables = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(SessionDe(a).DureeInterRencontresResponsables); }},
};

// The merge translates the period; the check is the table's own.
constexpr ControleReference ReferencesSession[] = {
    {VOK_MEMBRE(SR, Periode), &TablePeriode, false, "NumeroPeriode incorrect pour la SessionRencontre "},
};

// A merge restricted to chosen sessions (the merge command's options) leaves the others out.
bool PreparerFusionSession(void* article, const TypeTransfertBases& transfert)
{
    // No options means an unrestricted merge, so the session is accepted without looking at a
    // list.
    const TOptionsFusion* options = OptionsFusion(transfert);
    if (options == nullptr)
        return true;
    // The list of choices holds record numbers of the source base, so the Ident is turned into a
    // number while that base is current. The inner block ends the guard's life before the
    // comparison, which needs no base.
    uint32_t source = 0;
    {
        BaseCouranteGuard base(transfert.Source);
        source = NumeroDIdent(TableSessionRencontre, SessionDe(article).Ident);
    }
    // An empty list matches nothing: with options present and no session chosen, all sessions are
    // left out.
    const TListeCardinaux& choisies = options->SessionsRencontres;
    for (uint32_t i = 0; i < choisies.Nombre; ++i)
        if (choisies.Elements[i] == source)
            return true;
    return false;
}

SR* SessionCouranteArticle() { return AccesSessionRencontre::Courant(); }

// Runs f with the given session current. The guard is built before the read moves the record, so
// the caller's position comes back whether the read fails, f refuses or f succeeds. The answer is
// true when both the read and f succeed.
template <class F> bool SurSessionN(uint32_t session, F f)
{
    SR* s = SessionCouranteArticle();
    if (!s || session == 0)
        return false;
    XiPositionGuard garde(s);
    return XiLireArticle(s, session) && f();
}

// After a load of the main base: the current session names one when the table holds any.
bool ApresChargementSessions()
{
    // Other bases may be loaded beside the main one, number 0. They must not disturb the session
    // the windows show.
    if (NumeroBaseCourante != 0)
        return true;
    const uint32_t nombre = NombreSessions();
    // A reference, so the assignment below changes the shared value itself. With 3 sessions, a
    // current number of 2 is kept, while 0 or 5 becomes 1. With an empty table the number is left
    // as it was.
    uint32_t& courante = SessionRencontreCourante();
    if (nombre == 0 || (courante != 0 && courante <= nombre))
        return true;
    courante = 1;
    // The hook is tested first because calling an empty std::function throws. It runs after the
    // number is set, so the window code already sees the new session.
    if (const auto& selectionner = CrochetsDesSessionsRencontre().SelectionnerSession)
        selectionner(courante);
    return true;
}

// The check of the current session: its period; a lost one becomes the full year, none the session goes.
bool VerifierSessionCourante(bool reparer, bool signaler)
{
    SR* s = SessionCouranteArticle();
    // The number is taken before any repair, because the deletion callback below works by number
    // and not on the current record.
    const uint32_t numero = s ? XiNumeroCourant(s) : 0;
    if (numero == 0)
        return true;
    auto tracer = [] { return TracerSessionRencontre(1u << 3); };
    // A repaired session still counts as failed.
    if (PeriodeExiste(s->Periode))
        return true;
    // Hands over the test, the repair, the trace and the last resort as callbacks. The repair
    // writes the record when a full-year period exists; with none, Periode stays 0 in memory and
    // nothing is written.
    VerifierAvecReparation(
        reparer, signaler, ReferencesSession[0].incorrect, "Correction impossible pour la SessionRencontre ",
        [s] { return PeriodeExiste(s->Periode); },
        [s] {
            s->Periode = IdentPeriodeAnneeComplete();
            if (s->Periode != 0 && XiModifier(s))
                MarkCurrentBaseModified();
        },
        tracer, [numero] { SupprimerSessionRencontreN(numero); });
    return false;
}

// The 32-bit fields by their place in the packed record.
bool ModifierEntierSession(uint8_t variante, uint16_t membre, int32_t valeur)
{
    // Membre is a byte offset in the packed record, and the unsigned cast keeps the bit pattern of
    // negative values. The offset must be that of a 32-bit field, since four bytes are written
    // there unchecked.
    return AccesSessionRencontre::Modifier(variante, [&](SR& s) { Poser32(&s, membre, uint32_t(valeur)); });
}

bool ModifierEntierSessionN(uint32_t session, uint8_t variante, uint16_t membre, int32_t valeur)
{
    return SurSessionN(session, [&] { return ModifierEntierSession(variante, membre, valeur); });
}

int32_t EntierSession(uint32_t session, uint16_t membre)
{
    // A session that does not exist reads as 0, which a caller cannot tell from a stored 0 without
    // ExisteSession. The cast back to signed undoes the one made when writing.
    return AccesSessionRencontre::Sur(session, int32_t(0), [&](const SR& s) { return int32_t(Lire32(&s, membre)); });
}

// Variants of the treatment codes 0x802A02VV.
namespace VarianteSession {
constexpr uint8_t Libelle = 0x00, Jour = 0x02, Debut = 0x04, Duree = 0x06, Periode = 0x08, DureeRencontre = 0x0A,
                  InterProfesseurs = 0x0C, InterResponsables = 0x0E;
} // namespace VarianteSession

} // namespace
} // namespace sessions_rencontre

using namespace sessions_rencontre;

// Ties the pieces above together for the generic table code. The mask 1u << 3 picks the name as
// the field that identifies a session, and the check and merge callbacks are the ones defined
// above.
const Table TableSessionRencontre{
    .nom = "SESSIONRENCONTRE",
    .module = 0x2A,
    .tailleArticle = sizeof(TSessionRencontre),
    .index = IndexSessions,
    .dispositions = DispositionsSession,
    // No key for merges: a session whose name the destination has is not brought, nor what hangs on it.
    .libelle = "SessionRencontre",
    .trace = TraceSession,
    .champsIdentifiants = 1u << 3,
    .correctionImpossible = "Correction impossible pour la SessionRencontre ",
    .references = ReferencesSession,
    .preparerFusion = PreparerFusionSession,
    .etat = EtatDe<TSessionRencontre>,
    .verifierCourant = VerifierSessionCourante,
};

CrochetsSessionsRencontre& CrochetsDesSessionsRencontre()
{
    // A local static is built at the first call, so units may fill the hooks during start-up in
    // whatever order they are initialised.
    static CrochetsSessionsRencontre crochets;
    return crochets;
}

uint32_t& SessionRencontreCourante()
{
    static uint32_t session = 0;
    return session;
}

uint32_t& ClasseFiltreRencontre()
{
    static uint32_t classe = 0;
    return classe;
}

// Connects the table to the events of the base. The callbacks capture nothing and read the current
// base when they run, not when they are registered.
void InscrireTableSessionRencontre()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableSessionRencontre);
    CrochetsDeLaBase().ApresChargement.push_back(ApresChargementSessions);
    // A period that goes: its sessions take the full year, and those that cannot go.
    CrochetsDesCours().RetirerPeriodeDesSessions = [](uint32_t periode, uint32_t anneeComplete) {
        // The list of numbers is obtained once, before the loop, because changing Periode or
        // deleting alters the very set being searched. If period 4 goes and the full year is 1,
        // the sessions are moved to 1. If the full year itself goes, or there is none, the tests
        // short-circuit and the sessions are deleted.
        for (uint32_t session : NumerosAvecValeur(TableSessionRencontre, 0, VOK_MEMBRE(SR, Periode), periode))
            if (anneeComplete == 0 || anneeComplete == periode || !ModifierPeriodeSessionN(session, anneeComplete))
                SupprimerSessionRencontreN(session);
    };
    CrochetsDeLaFusion().SessionsRencontres = [] {
        std::vector<TSessionFusion> sessions;
        ParcourirSessions(0, [&] {
            const SR* s = SessionCouranteArticle();
            // A session lies on one day, so its day serves as both the first and the last date.
            // Answering false keeps the walk going to the next session.
            sessions.push_back({XiNumeroCourant(const_cast<SR*>(s)), s->Jour, s->Jour});
            return false;
        });
        return sessions;
    };
    // New dates of the year, and a new school year: the sessions outside it go.
    InscrireDecalageSemaines(EtapeChangementDates::SessionsRencontres, [](ContexteChangementDates& c) {
        // The new bounds come from the context of the change, whereas the school-year step below
        // reads them from InfosBase when it runs.
        SupprimerSessionsHorsAnnee(c.NouvellePremiere, c.NouvelleDerniere);
    });
    InscrireEtapeChangementAnnee(EtapeChangementAnnee::SessionsRencontres, [](ContexteChangementAnnee&) {
        SupprimerSessionsHorsAnnee(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    });
    // Sessions of a base before 10.0.5.0 held no gaps: none, and a lost period repaired, before the base is
    // written in the new layout.
    InscrireEtapeConversion(EtapeConversion::Rencontres1050, [](const TContexteConversion&) {
        // An empty table has nothing to convert, and leaving here avoids marking the base as
        // modified.
        if (NombreSessions() == 0)
            return;
        // The gaps are cleared and written before the check runs, so a session the check rewrites
        // already holds valid gaps. The check repairs without reporting.
        ParcourirSessions(0, [] {
            SR* s = SessionCouranteArticle();
            s->DureeInterRencontresProfesseurs = 0;
            s->DureeInterRencontresResponsables = 0;
            XiModifier(s);
            return false;
        });
        VerifierTableSessionRencontre(true, false);
        MarkCurrentBaseModified();
    });
}

// ---- Creation and deletion ---------------------------------------------------------------------------

void InitialiserSessionRencontre(TSessionRencontre& s)
{
    // Dates carry a time of day in their fraction, so both sides are floored to compare whole
    // days. The name is not touched here, which is why the record must come in cleared.
    const TypeInfosBase& infos = InfosBase();
    double jour = std::floor(Today());
    if (jour < std::floor(infos.DateDebutAnnee))
        jour = std::floor(infos.DateFinAnnee);
    else if (jour > std::floor(infos.DateFinAnnee))
        jour = std::floor(infos.DateDebutAnnee);
    s.Jour = jour;
    // 1020 is 17 x 60, or 17:00. With 120 minutes the session ends at 1140, so its last minute is
    // 1139.
    s.DebutSession = 1020;
    s.Duree = 120;
    s.DureeRencontre = 5;
    // This is 0 when the base has no full-year period.
    s.Periode = IdentPeriodeAnneeComplete();
    s.DureeInterRencontresProfesseurs = 0;
    s.DureeInterRencontresResponsables = 0;
}

bool CreerSessionRencontre(std::string_view libelle, double jour, int32_t debut, int32_t duree, int32_t dureeRencontre,
                           uint32_t periode)
{
    // Tested before the record is made, so a refusal leaves no half-built session behind. A period
    // of 0 is accepted and means the default full-year period.
    if (periode != 0 && !PeriodeExiste(periode))
        return false;
    return AccesSessionRencontre::Creer([&](SR& s) {
        // The defaults go first because the arguments overwrite them. The gaps are not among the
        // arguments and stay 0 until their own setters are called.
        InitialiserSessionRencontre(s);
        PoserTexte(&s, VOK_MEMBRE(SR, Libelle), VOK_LARGEUR(SR, Libelle), libelle);
        s.Jour = jour;
        s.DebutSession = debut;
        s.Duree = duree;
        s.DureeRencontre = dureeRencontre;
        if (periode != 0)
            s.Periode = periode;
    });
}

bool SupprimerSessionRencontre() { return AccesSessionRencontre::SupprimerLeCourant(true); }

bool SupprimerSessionRencontreN(uint32_t session) { return AccesSessionRencontre::SupprimerNumero(session, true); }

void SupprimerSessionsHorsAnnee(double premierJour, double dernierJour)
{
    const double premier = std::floor(premierJour), dernier = std::floor(dernierJour);
    // The numbers are obtained before the loop, since the body deletes from the table being
    // listed. Both bounds belong to the year: a session on the last day is kept, whatever time of
    // day either date carries.
    for (uint32_t session : NumerosDansIndex(TableSessionRencontre, 0)) {
        const double jour = std::floor(JourSession(session));
        if (jour < premier || jour > dernier)
            SupprimerSessionRencontreN(session);
    }
}

// ---- Changes -----------------------------------------------------------------------------------------

bool ModifierLibelleSession(std::string_view libelle)
{
    return AccesSessionRencontre::ModifierTexte(VarianteSession::Libelle, VOK_CHAMP_TEXTE(SR, Libelle), libelle);
}

bool ModifierJourSession(double jour)
{
    return AccesSessionRencontre::Modifier(VarianteSession::Jour, [&](SR& s) { s.Jour = jour; });
}

bool ModifierDebutSession(int32_t debut)
{
    return ModifierEntierSession(VarianteSession::Debut, VOK_MEMBRE(SR, DebutSession), debut);
}
bool ModifierDureeSession(int32_t duree)
{
    return ModifierEntierSession(VarianteSession::Duree, VOK_MEMBRE(SR, Duree), duree);
}

bool ModifierPeriodeSession(uint32_t periode)
{
    // The period is checked before the record is touched. ModifierPeriodeSessionN passes through
    // here, so it follows the same rule, and the period hook above relies on that refusal to
    // decide on deletion.
    return PeriodeExiste(periode) &&
        AccesSessionRencontre::Modifier(VarianteSession::Periode, [&](SR& s) { s.Periode = periode; });
}

bool ModifierDureeRencontreSession(int32_t duree)
{
    return ModifierEntierSession(VarianteSession::DureeRencontre, VOK_MEMBRE(SR, DureeRencontre), duree);
}

bool ModifierDureeInterRencontresProfesseurs(int32_t duree)
{
    return ModifierEntierSession(VarianteSession::InterProfesseurs, VOK_MEMBRE(SR, DureeInterRencontresProfesseurs),
                                 duree);
}

bool ModifierDureeInterRencontresResponsables(int32_t duree)
{
    return ModifierEntierSession(VarianteSession::InterResponsables, VOK_MEMBRE(SR, DureeInterRencontresResponsables),
                                 duree);
}

bool ModifierJourSessionN(uint32_t session, double jour)
{
    return SurSessionN(session, [&] { return ModifierJourSession(jour); });
}

bool ModifierDebutSessionN(uint32_t session, int32_t debut)
{
    return ModifierEntierSessionN(session, VarianteSession::Debut, VOK_MEMBRE(SR, DebutSession), debut);
}

bool ModifierDureeSessionN(uint32_t session, int32_t duree)
{
    return ModifierEntierSessionN(session, VarianteSession::Duree, VOK_MEMBRE(SR, Duree), duree);
}

bool ModifierPeriodeSessionN(uint32_t session, uint32_t periode)
{
    return SurSessionN(session, [&] { return ModifierPeriodeSession(periode); });
}

bool ModifierDureeInterRencontresProfesseursN(uint32_t session, int32_t duree)
{
    return ModifierEntierSessionN(session, VarianteSession::InterProfesseurs,
                                  VOK_MEMBRE(SR, DureeInterRencontresProfesseurs), duree);
}

bool ModifierDureeInterRencontresResponsablesN(uint32_t session, int32_t duree)
{
    return ModifierEntierSessionN(session, VarianteSession::InterResponsables,
                                  VOK_MEMBRE(SR, DureeInterRencontresResponsables), duree);
}

// ---- Readers -----------------------------------------------------------------------------------------

std::string LibelleSession(uint32_t session)
{
    return AccesSessionRencontre::Texte(session, VOK_CHAMP_TEXTE(SR, Libelle));
}

double JourSession(uint32_t session)
{
    return AccesSessionRencontre::Sur(session, 0.0, [](const SR& s) { return s.Jour; });
}

std::string TexteJourSession(uint32_t session, std::string_view format)
{
    // Needed because JourSession answers 0.0 for a missing session, which would be formatted as
    // the date 1899-12-30.
    if (!ExisteSession(session))
        return "";
    return format.empty() ? DateToStr(JourSession(session)) : FormatDateTime(format, JourSession(session));
}

int32_t DebutDeSession(uint32_t session) { return EntierSession(session, VOK_MEMBRE(SR, DebutSession)); }
int32_t DureeSession(uint32_t session) { return EntierSession(session, VOK_MEMBRE(SR, Duree)); }
int32_t DureeRencontreSession(uint32_t session) { return EntierSession(session, VOK_MEMBRE(SR, DureeRencontre)); }
int32_t DureeInterRencontresProfesseursSession(uint32_t session)
{
    return EntierSession(session, VOK_MEMBRE(SR, DureeInterRencontresProfesseurs));
}
int32_t DureeInterRencontresResponsablesSession(uint32_t session)
{
    return EntierSession(session, VOK_MEMBRE(SR, DureeInterRencontresResponsables));
}

uint32_t PeriodeSession(uint32_t session)
{
    return AccesSessionRencontre::Sur(session, uint32_t(0), [](const SR& s) { return s.Periode; });
}

TypeDomaineHebdomadaire DomaineSemainesSession(uint32_t session)
{
    // A missing session gives an empty set of weeks and the period is not asked for, as its number
    // would be 0.
    return ExisteSession(session) ? DomaineSemainesPeriode(PeriodeSession(session)) : TypeDomaineHebdomadaire{};
}

uint32_t IdentSession(uint32_t session) { return AccesSessionRencontre::Ident(session); }
uint32_t SessionDIdent(uint32_t ident) { return AccesSessionRencontre::DeIdent(ident); }
bool ExisteSession(uint32_t session) { return AccesSessionRencontre::Existe(session); }
bool ExisteSessionDIdent(uint32_t ident) { return AccesSessionRencontre::ExisteParIdent(ident); }
uint32_t NombreSessions() { return AccesSessionRencontre::Nombre(); }

bool ChercherSessionDeLibelle(std::string_view libelle)
{
    return AccesSessionRencontre::ChercherParTexte(IndexSessionLibelle, VOK_CHAMP_TEXTE(SR, Libelle), libelle);
}

// Counts the clock hours touched, not the duration divided by 60. From 1020 for 120 minutes, 1139
// / 60 - 1020 / 60 + 1 = 18 - 17 + 1 = 2. From 1050 (17:30) for the same time, 1169 / 60 - 1050 /
// 60 + 1 = 19 - 17 + 1 = 3. The - 1 keeps an end on the hour from adding a row.
int32_t NombreHeures(int32_t debut, int32_t duree)
{
    const int32_t heures = (debut + duree - 1) / 60 - debut / 60 + 1;
    // With a start of 1020 and no duration the sum is 16 - 17 + 1 = 0, raised here to 1 so that a
    // grid has a row.
    return heures > 0 ? heures : 1;
}

int32_t NombreHeuresSession(uint32_t session) { return NombreHeures(DebutDeSession(session), DureeSession(session)); }

// ---- Walks -------------------------------------------------------------------------------------------

bool ParcourirSessions(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableSessionRencontre, index, routine);
}

bool ParcourirSessionsRencontreDePeriode(uint32_t periode, const std::function<bool()>& routine)
{
    // Filters on the stored period number, so sessions of another period that covers the same
    // weeks are not visited.
    return ParcourirChamp32(TableSessionRencontre, 0, VOK_MEMBRE(SR, Periode), periode, routine);
}

bool SessionsOuvertesAEleve(TListeCardinaux& liste, uint32_t eleve)
{
    // Emptied first, so the final count speaks for this student alone and not for what the
    // caller's list held.
    ReinitialiserListeCardinaux(liste);
    const double aujourdhui = std::floor(Today());
    const uint32_t classe = ClasseDeEleve(eleve);
    // The answers come from hooks that other units fill. An empty hook counts as no, and testing
    // it first avoids the exception an empty std::function throws.
    const auto& aRencontre = CrochetsDesRencontresResponsables().EleveARencontreDansSession;
    const auto& classeDans = CrochetsDesRencontresResponsables().ClasseDansSession;
    for (uint32_t session : NumerosDansIndex(TableSessionRencontre, 0)) {
        // Whole days are compared, so a session of today stays open until midnight even if its
        // hours are over.
        if (std::floor(JourSession(session)) < aujourdhui)
            continue;
        // Either reason is enough. A student without a class (0) skips the class test but still
        // gets the sessions where he has a meeting.
        if ((classe != 0 && classeDans && classeDans(classe, session)) || (aRencontre && aRencontre(eleve, session)))
            AjouterDansListeTrieeSansDoublon(session, liste);
    }
    return liste.Nombre > 0;
}

// ---- Check, dump -------------------------------------------------------------------------------------

bool VerifierTableSessionRencontre(bool reparer, bool signaler)
{
    // Runs VerifierSessionCourante on the records of the table. Since that check answers false
    // even after a successful repair, a false result does not mean that the table is still wrong.
    return VerifierChaqueArticle(TableSessionRencontre, VerifierSessionCourante, reparer, signaler);
}


