/*
 * Stores the blocked minutes of each owner in a session as a 180-byte map, and answers for one
 * minute, a count or a whole day. Writers copy the current record's map, change the copy and pass
 * it to EcrireCarte, which stores it or deletes the record once no bit is left; readers go through
 * CarteDe, which returns a copy. The shared state is the table's current record: a lookup or a
 * creation sets it, and the write, deletion or dump that follows acts on it, so nothing may move
 * it in between. Walks gather the record numbers first, then visit them, which lets a visit delete
 * its record.
 */
#include "meetings/WinDisponibiliteRencontre.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace disponibilites_rencontre {
namespace {

using DR = TDisponibiliteRencontre;
namespace GE = GenreElementRencontre;

constexpr uint16_t MDispoSession = VOK_MEMBRE(DR, SessionRencontre), MDispoElement = VOK_MEMBRE(DR, Element),
                   MDispoGenre = VOK_MEMBRE(DR, GenreElement);

// The whole key names one record, so ChercherDisponibilite fills all three parts. The session
// comes first so that all of its records lie together for NumerosDeSession.
constexpr PartieCle CleSessionGenreElement[] = {
    {MDispoSession, 4, ComparerCardinaux}, {MDispoGenre, 1, ComparerOctet}, {MDispoElement, 4, ComparerCardinaux}};
// The same parts with the owner first: the records of one owner, whatever the session, are found
// from the kind and the number alone.
constexpr PartieCle CleGenreElementSession[] = {
    {MDispoGenre, 1, ComparerOctet}, {MDispoElement, 4, ComparerCardinaux}, {MDispoSession, 4, ComparerCardinaux}};
constexpr Index IndexDisponibilites[] = {{true, CleSessionGenreElement}, {false, CleGenreElementSession}};
// The lookups address the two entries of IndexDisponibilites as 3 and 4, in that order; reordering
// the array means changing these too.
constexpr int32_t IndexDispoSession = 3, IndexDispoElement = 4;

// Element is a number in one of several tables, so the link's target is worked out from each
// record's kind instead of being fixed in the description.
const Table* TableDeLArticle(const void* a) { return TableDuGenreElement(static_cast<const DR*>(a)->GenreElement); }

constexpr Lien LiensDisponibilite[] = {
    {.nom = "Element", .membre = MDispoElement, .optionnelle = false, .cibleDe = TableDeLArticle}};

// The owner's Ident is resolved once the kind is read; an owner of no known kind leaves the record out.
constexpr Champ ChampsDisponibilite[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_REFERENCE(DR, SessionRencontre, TableSessionRencontre, Abandonner)},
    {8, 4, MDispoElement, 4, Conversion::IdentDiffere},
    {12, 1, MDispoGenre, 1},
    {13, TailleCarteMinutes, VOK_MEMBRE(DR, Indisponibilites), TailleCarteMinutes, Conversion::Octets},
};
// The fields end at 13 + 180 = 193, while the record takes 196 bytes: the last three belong to no
// field.
constexpr Disposition DispositionsDisponibilite[] = {{TailleEnregistrementDisponibiliteRencontre, ChampsDisponibilite}};

// The merge translates the session (the owner through its kind's table).
constexpr ControleReference ReferencesDisponibilite[] = {
    {MDispoSession, &TableSessionRencontre, false, "NumeroSessionRencontre incorrect pour la disponibiliteRencontre "},
};

constexpr const char* ImpossibleDisponibilite = "Correction impossible pour la disponibiliteRencontre ";

DR* DisponibiliteCouranteArticle() { return AccesDisponibiliteRencontre::Courant(); }

bool CarteVide(const TCarteMinutes& carte)
{
    return std::all_of(carte.begin(), carte.end(), [](uint8_t o) { return o == 0; });
}

std::vector<uint32_t> NumerosDeSession(uint32_t session)
{
    // The numbers are copied out before any record is visited, so a caller may delete or rewrite
    // records without disturbing its own loop.
    return NumerosAvecValeur(TableDisponibiliteRencontre, IndexDispoSession, MDispoSession, session);
}

std::vector<uint32_t> NumerosDElement(uint8_t genre, uint32_t element)
{
    // The first function fills the two leading parts of the key, the second tells whether a record
    // still belongs to the owner.
    return NumerosDeCle<DR>(
        TableDisponibiliteRencontre, IndexDispoElement,
        [&](DR& d) {
            d.GenreElement = genre;
            d.Element = element;
        },
        [&](const DR& d) { return d.GenreElement == genre && d.Element == element; });
}

bool ParcourirNumeros(const std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    // A routine answering true gives 1, which ends the walk and becomes the result; false gives 0
    // and goes on to the next number.
    return VisiterNumeros(TableDisponibiliteRencontre, numeros, [&](uint32_t) { return routine() ? 1 : 0; }) != 0;
}

// The current record, its map changed by `changer`: written, or deleted when left empty.
bool EcrireCarte(DR* d, const TCarteMinutes& carte)
{
    d->Indisponibilites = carte;
    // The deletion takes no argument and removes the table's current record, so d must be that
    // record. True means written or deleted, and the caller marks the base modified.
    if (CarteVide(carte))
        return SupprimerDisponibilite();
    return XiModifier(d);
}

// True means nothing wrong, or no current record. False means a failing test, even when the repair
// has just been made, and the later tests are then not run for that record.
bool VerifierDisponibiliteCourante(bool reparer, bool signaler)
{
    DR* d = DisponibiliteCouranteArticle();
    // The number is kept from the start because the removal at the end goes by number.
    const uint32_t numero = d ? XiNumeroCourant(d) : 0;
    if (numero == 0)
        return true;
    auto tracer = [] { return TracerDisponibiliteRencontre(1); };
    EtatTable* e = Etat(TableDisponibiliteRencontre);
    // The counter may not lie below an Ident in use: with a counter of 10 and a record of Ident
    // 12, the repair raises it to 12 and keeps the record.
    if (e && e->dernierIdent < d->Ident) {
        if (signaler)
            Signaler("Compteur incorrect pour la disponibiliteRencontre " + tracer());
        if (reparer)
            e->dernierIdent = d->Ident;
        return false;
    }
    // The kind is tested before the owner because ExisteElement chooses the table to search by the
    // kind.
    const char* message = nullptr;
    if (!ExisteSession(d->SessionRencontre))
        message = ReferencesDisponibilite[0].incorrect;
    else if (d->GenreElement >= 5)
        message = "GenreElement incorrect pour la disponibiliteRencontre ";
    else if (!ExisteElement(d->GenreElement, d->Element))
        message = "NumeroElement incorrect pour la disponibiliteRencontre ";
    if (message == nullptr)
        return true;
    // Nothing repairs the record, which goes.
    VerifierAvecReparation(
        reparer, signaler, message, ImpossibleDisponibilite, [] { return false; }, [] {}, tracer,
        [numero] { AccesDisponibiliteRencontre::SupprimerNumero(numero, true); });
    return false;
}

// Fixed texts for the dumps; TexteGenreRencontre gives the translated ones.
std::string TexteDuGenre(uint8_t genre)
{
    switch (genre) {
    case GE::Session:
        return "Session Rencontre";
    case GE::Professeur:
        return "Professeur";
    case GE::Responsable:
        return "Responsable élève";
    case GE::Rencontre:
        return "Rencontre";
    default:
        return "Aucun";
    }
}

// The owner is absent here because its table changes with the kind; TracerDisponibiliteRencontre
// adds it as field 5.
constexpr ChampTrace TraceDisponibilite[] = {
    {"SessionRencontre = %d;", MDispoSession, 4, GenreTrace::Reference, nullptr, &TableSessionRencontre, 1u << 3},
    {"GenreElement = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteDuGenre(static_cast<const DR*>(a)->GenreElement); }},
};

// The record's whole map of bits for the minutes [debut, fin) only.
TCarteMinutes Restreinte(const TCarteMinutes& carte, int32_t debut, int32_t fin)
{
    TCarteMinutes r{};
    // Both ends are cut to the day: a session starting at 1380 for 120 minutes would end at 1500,
    // so minutes 1380 to 1439 are kept.
    for (int32_t m = std::max(debut, 0); m < std::min(fin, MinutesParJour); ++m)
        if (MinuteIndisponible(carte, m))
            FixerMinute(r, m, true);
    return r;
}

} // namespace
} // namespace disponibilites_rencontre

using namespace disponibilites_rencontre;

// The key starts at SessionRencontre and is 4 + 4 + 1 = 9 bytes wide: session, Element and
// GenreElement, which touch each other because the struct is packed. A field inserted between them
// would break this.
const Table TableDisponibiliteRencontre{
    .nom = "DISPONIBILITERENCONTRE",
    .module = 0x2B,
    .tailleArticle = sizeof(TDisponibiliteRencontre),
    .index = IndexDisponibilites,
    .dispositions = DispositionsDisponibilite,
    // The owner's record the destination holds for the session is taken, not added.
    .membreCle = MDispoSession,
    .largeurCle = 9,
    .libelle = "DisponibiliteRencontre",
    .trace = TraceDisponibilite,
    .champsIdentifiants = 1,
    .correctionImpossible = ImpossibleDisponibilite,
    .references = ReferencesDisponibilite,
    .liens = LiensDisponibilite,
    .etat = EtatDe<TDisponibiliteRencontre>,
    .verifierCourant = VerifierDisponibiliteCourante,
};

// Built at the first call, so a unit can fill the hook without depending on the order in which
// static objects are made.
CrochetsDisponibilitesRencontre& CrochetsDesDisponibilitesRencontre()
{
    static CrochetsDisponibilitesRencontre crochets;
    return crochets;
}

// After the guardians' own steps that need their records, before their links to the students go (80).
constexpr int32_t RangSuppressionDisponibilitesDuResponsable = 10;

void InscrireTableDisponibiliteRencontre()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableDisponibiliteRencontre);
    InscrireEtapeSuppression(TableSessionRencontre, RangSuppressionSessionRencontre::Disponibilites,
                             [](uint32_t session) {
                                 // Two sweeps: first the records of every owner in this session,
                                 // then those whose owner is the session itself, found through the
                                 // owner index. Answering false keeps the walk going after each
                                 // deletion.
                                 PourChaqueDisponibiliteDeSession(session, [] {
                                     SupprimerDisponibilite();
                                     return false;
                                 });
                                 SupprimerDisponibilitesDElement(GE::Session, session);
                             });
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::IndisponibilitesRencontres,
                             [](uint32_t professeur) { SupprimerDisponibilitesDElement(GE::Professeur, professeur); });
    InscrireEtapeSuppression(TableResponsable, RangSuppressionDisponibilitesDuResponsable, [](uint32_t responsable) {
        SupprimerDisponibilitesDElement(GE::Responsable, responsable);
    });
    // A guardian counts as used as soon as one record exists, in whatever session.
    InscrireSondeUtilisation(
        TableResponsable, BitUtilisationResponsable::DisponibilitesRencontre,
        [](uint32_t responsable) { return !NumerosDElement(GE::Responsable, responsable).empty(); });
}

const Table* TableDuGenreElement(uint8_t genre)
{
    switch (genre) {
    case GE::Session:
        return &TableSessionRencontre;
    case GE::Professeur:
        return &TableProfesseur;
    case GE::Responsable:
        return &TableResponsable;
    case GE::Rencontre:
        // The meetings table is found by its name, the other three by address, so this kind alone
        // depends on a table having been declared.
        return TableDecrite("RENCONTRE");
    default:
        return nullptr;
    }
}

bool ExisteElement(uint8_t genre, uint32_t element)
{
    if (genre == GE::Professeur && element == ProfesseurSansNom())
        return false;
    return element != 0 && Existe(TableDuGenreElement(genre), element);
}

// ---- Records -----------------------------------------------------------------------------------------

bool CreerDisponibilite(uint32_t session, uint8_t genre, uint32_t element, const TCarteMinutes& carte)
{
    if (!ExisteSession(session) || !ExisteElement(genre, element))
        return false;
    // A second record for the same owner and session is not tested above: the refusal comes from
    // the table, and its false is passed on.
    return AccesDisponibiliteRencontre::Creer([&](DR& d) {
        d.SessionRencontre = session;
        d.GenreElement = genre;
        d.Element = element;
        d.Indisponibilites = carte;
    });
}

bool SupprimerDisponibilite() { return AccesDisponibiliteRencontre::SupprimerLeCourant(true); }

bool ChercherDisponibilite(uint32_t session, uint8_t genre, uint32_t element)
{
    // A session or owner of 0 answers false before the table is touched, so the current record
    // stays as it was. A successful search moves it; a reader that must not do so uses CarteDe.
    return session != 0 && element != 0 && AccesDisponibiliteRencontre::ChercherParCle(IndexDispoSession, [&](DR& d) {
               d.SessionRencontre = session;
               d.GenreElement = genre;
               d.Element = element;
           });
}

int32_t EcrireMinutesProprietaires(uint32_t session, uint8_t genre, const std::vector<uint32_t>& proprietaires,
                                   const TCarteMinutes& minutes, bool indisponible)
{
    int32_t changes = 0;
    // Freeing minutes creates nothing, since an owner without a record is already free. Blocking
    // starts from an empty map, which the lines below then fill.
    for (uint32_t element : proprietaires) {
        // Only the owner's own record: a refused creation leaves another record current.
        if (!ChercherDisponibilite(session, genre, element) &&
            (!indisponible || !CreerDisponibilite(session, genre, element, TCarteMinutes{})))
            continue;
        DR* d = DisponibiliteCouranteArticle();
        if (d == nullptr || d->SessionRencontre != session || d->GenreElement != genre || d->Element != element)
            continue;
        TCarteMinutes carte = d->Indisponibilites;
        // Eight minutes at a time: a byte 00001100 combined with 00000110 becomes 00001110 when
        // blocking and 00001000 when freeing.
        for (size_t i = 0; i < carte.size(); ++i)
            carte[i] = uint8_t(indisponible ? carte[i] | minutes[i] : carte[i] & ~minutes[i]);
        // An unchanged map is neither written nor counted. An empty one still goes on to
        // EcrireCarte, so that a record just created with no minute to block is deleted and not
        // left behind.
        if (carte == d->Indisponibilites && !CarteVide(carte))
            continue;
        if (EcrireCarte(d, carte))
            ++changes;
    }
    if (changes > 0)
        MarkCurrentBaseModified();
    return changes;
}

bool MinuteIndisponible(const TCarteMinutes& carte, int32_t minute)
{
    // Minute m is bit m % 8, lowest first, of byte m / 8: 10:05 is minute 605, so bit 5 of byte
    // 75. A minute outside the day reads as available, and the range test must come first because
    // a negative minute converted to size_t would be a huge index.
    return minute >= 0 && minute < MinutesParJour && (carte[size_t(minute) / 8] >> (minute % 8) & 1) != 0;
}

void FixerMinute(TCarteMinutes& carte, int32_t minute, bool indisponible)
{
    // A minute outside the day is dropped without a word; DecalerIndisponibilitesSession relies on
    // this when a shift goes past midnight.
    if (minute < 0 || minute >= MinutesParJour)
        return;
    const uint8_t bit = uint8_t(1u << (minute % 8));
    carte[size_t(minute) / 8] =
        uint8_t(indisponible ? carte[size_t(minute) / 8] | bit : carte[size_t(minute) / 8] & ~bit);
}

bool RendreIndisponible(int32_t minute)
{
    DR* d = DisponibiliteCouranteArticle();
    // An article whose current number is 0 stands for no record, so the pointer alone is not
    // enough. Nothing is created here: the owner's record must be current beforehand.
    if (!d || XiNumeroCourant(d) == 0 || minute < 0 || minute >= MinutesParJour)
        return false;
    TCarteMinutes carte = d->Indisponibilites;
    FixerMinute(carte, minute, true);
    if (!EcrireCarte(d, carte))
        return false;
    MarkCurrentBaseModified();
    return true;
}

bool RendreDisponible(int32_t minute)
{
    DR* d = DisponibiliteCouranteArticle();
    if (!d || XiNumeroCourant(d) == 0 || minute < 0 || minute >= MinutesParJour)
        return false;
    // Freeing the last blocked minute deletes the record, so look the owner up again before
    // another change.
    TCarteMinutes carte = d->Indisponibilites;
    FixerMinute(carte, minute, false);
    if (!EcrireCarte(d, carte))
        return false;
    MarkCurrentBaseModified();
    return true;
}

// Read at each evaluation of a meeting: nothing allocated.
TCarteMinutes CarteDe(uint32_t session, uint8_t genre, uint32_t element)
{
    TCarteMinutes carte{};
    void* disponibilites = Handle(TableDisponibiliteRencontre);
    if (disponibilites == nullptr)
        return carte;
    // The search below moves the current record and the guard puts it back on leaving, so a map
    // can be read in the middle of a walk or between a lookup and its write.
    XiPositionGuard garde(disponibilites);
    if (ChercherDisponibilite(session, genre, element))
        carte = DisponibiliteCouranteArticle()->Indisponibilites;
    return carte;
}

// Each call reads up to three maps again. A loop over many minutes does better to take the maps
// once, as NombreMinutesIndisponibles does.
uint32_t FlagsMinute(uint8_t genre, uint32_t element1, uint32_t element2, int32_t minute, uint32_t session)
{
    if (genre < GE::Session || genre > GE::Responsable)
        return 0;
    uint32_t drapeaux = 0;
    if (MinuteIndisponible(CarteDe(session, GE::Session, session), minute))
        drapeaux |= DrapeauMinute::Session;
    // One blocked owner of the two is enough. The test on element2 lets a caller with a single
    // owner pass 0.
    if (genre != GE::Session &&
        (MinuteIndisponible(CarteDe(session, genre, element1), minute) ||
         (element2 != 0 && MinuteIndisponible(CarteDe(session, genre, element2), minute))))
        drapeaux |= DrapeauMinute::Indisponible;
    return drapeaux;
}

int32_t NombreMinutesIndisponibles(uint8_t genre, uint32_t element, uint32_t session)
{
    if (genre != GE::Professeur && genre != GE::Responsable)
        return 0;
    // Both maps are read once, before the loop. If the session blocks 1020 to 1029 and the owner
    // 1025 to 1034, the result is 15, not 20, and blocked minutes outside the session do not
    // count.
    const TCarteMinutes propre = CarteDe(session, GE::Session, session), carte = CarteDe(session, genre, element);
    const int32_t debut = DebutDeSession(session), fin = debut + DureeSession(session);
    int32_t nombre = 0;
    for (int32_t m = std::max(debut, 0); m < std::min(fin, MinutesParJour); ++m)
        if (MinuteIndisponible(propre, m) || MinuteIndisponible(carte, m))
            ++nombre;
    return nombre;
}

void CarteCombinee(std::array<uint32_t, 1440>& carte, uint8_t genre, const std::vector<uint32_t>& selection,
                   uint32_t session, VueCarteCombinee vue)
{
    // The caller's array may hold an earlier result, and the flags below are only added to it.
    carte.fill(0);
    const TCarteMinutes propre = CarteDe(session, GE::Session, session);
    for (int32_t m = 0; m < MinutesParJour; ++m)
        if (MinuteIndisponible(propre, m))
            carte[size_t(m)] |= DrapeauMinute::Session;
    if (vue == VueCarteCombinee::Sessions)
        return;
    if (vue == VueCarteCombinee::Rencontres) {
        // The teachers, or the guardians linked, of every selected meeting, each found map added.
        const auto& proprietaires = CrochetsDesDisponibilitesRencontre().ProprietairesDeRencontre;
        // Until the meetings side has set this hook, the view shows the session's own minutes
        // alone.
        if (!proprietaires)
            return;
        for (uint32_t rencontre : selection)
            for (uint32_t element : proprietaires(rencontre, genre)) {
                // CarteDe gives the same empty map for a missing record as for a free owner, so
                // the record's existence is asked first; an owner without one adds nothing in this
                // view.
                if (!SansChangerCourant(TableDisponibiliteRencontre,
                                        [&] { return ChercherDisponibilite(session, genre, element); }))
                    continue;
                const TCarteMinutes c = CarteDe(session, genre, element);
                for (int32_t m = 0; m < MinutesParJour; ++m) {
                    carte[size_t(m)] |= DrapeauMinute::MemeEtat;
                    if (MinuteIndisponible(c, m))
                        carte[size_t(m)] |= DrapeauMinute::Indisponible;
                }
            }
        return;
    }
    // An owner without a record is free at every minute, as the others see him.
    bool premier = true;
    for (uint32_t element : selection) {
        const TCarteMinutes c = CarteDe(session, genre, element);
        for (int32_t m = 0; m < MinutesParJour; ++m) {
            uint32_t& mot = carte[size_t(m)];
            const bool bloque = MinuteIndisponible(c, m);
            // The first owner sets the reference state, the next ones are compared with it. For
            // free, blocked, free at one minute: the first sets MemeEtat, the second adds
            // Indisponible and removes MemeEtat, the third differs but changes nothing more. Once
            // removed, MemeEtat does not come back, and Indisponible stays.
            if (premier)
                mot |= bloque ? DrapeauMinute::MemeEtat | DrapeauMinute::Indisponible : DrapeauMinute::MemeEtat;
            else if (bloque != ((mot & DrapeauMinute::Indisponible) != 0))
                mot = (mot | (bloque ? DrapeauMinute::Indisponible : 0)) & ~DrapeauMinute::MemeEtat;
        }
        // Cleared after the owner's whole day, not after a minute, so that the first owner sets
        // all 1440 words. An empty selection leaves only the session's flags.
        premier = false;
    }
}

void RestreindreDisponibilitesSession(uint32_t session, int32_t duree)
{
    const int32_t debut = DebutDeSession(session);
    const int32_t fin = debut + (duree < 0 ? DureeSession(session) : duree);
    bool change = false;
    for (uint32_t n : NumerosDeSession(session)) {
        // The writes below can delete records, so each number is looked up again and skipped when
        // it is no longer found.
        if (!AccesDisponibiliteRencontre::Chercher(n))
            continue;
        DR* d = DisponibiliteCouranteArticle();
        const TCarteMinutes gardee = Restreinte(d->Indisponibilites, debut, fin);
        if (gardee == d->Indisponibilites)
            continue;
        // The write must stay on the left: with change first, the || would stop evaluating after
        // the first success and the remaining records would keep their old maps.
        change = EcrireCarte(d, gardee) || change;
    }
    if (change)
        MarkCurrentBaseModified();
}

void DecalerIndisponibilitesSession(uint32_t session, int32_t nouveauDebut, int32_t ancienDebut)
{
    // The default takes the start stored in the session. Once the new start is written, that
    // default gives a delta of 0 and nothing moves, hence the need to pass the old one.
    const int32_t debut = ancienDebut >= 0 ? ancienDebut : DebutDeSession(session), duree = DureeSession(session),
                  delta = nouveauDebut - debut;
    if (delta == 0 || !ChercherDisponibilite(session, GE::Session, session))
        return;
    DR* d = DisponibiliteCouranteArticle();
    const TCarteMinutes ancienne = d->Indisponibilites;
    // A separate map, because moving bits inside the old one could read again a bit just written.
    // With a start going from 480 to 510, a blocked minute 490 becomes 520; minutes outside the
    // old session are not carried over.
    TCarteMinutes nouvelle{};
    for (int32_t m = std::max(debut, 0); m < std::min(debut + duree, MinutesParJour); ++m)
        if (MinuteIndisponible(ancienne, m))
            FixerMinute(nouvelle, m + delta, true);
    if (EcrireCarte(d, nouvelle))
        MarkCurrentBaseModified();
}

// ---- Walks -------------------------------------------------------------------------------------------

bool PourChaqueDisponibiliteDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return session != 0 && ParcourirNumeros(NumerosDeSession(session), routine);
}

bool PourChaqueDisponibiliteDElement(uint8_t genre, uint32_t element, const std::function<bool()>& routine)
{
    return element != 0 && ParcourirNumeros(NumerosDElement(genre, element), routine);
}

void SupprimerDisponibilitesDElement(uint8_t genre, uint32_t element)
{
    // The walk makes each record current before the call, which is what the deletion acts on;
    // false moves on to the next.
    PourChaqueDisponibiliteDElement(genre, element, [] {
        SupprimerDisponibilite();
        return false;
    });
}

std::string TexteGenreElement()
{
    const DR* d = DisponibiliteCouranteArticle();
    // With no current record the kind is taken as 0, which gives "Aucun".
    return TexteDuGenre(d ? d->GenreElement : 0);
}

std::string TexteGenreRencontre(uint8_t genre)
{
    switch (genre) {
    case GE::Session:
        return TraduireCle("WinRencontreSessionsRencontre");
    case GE::Professeur:
        return TraduireCle("WinRencontreProfesseurs");
    case GE::Responsable:
        return TraduireCle("WinRencontreElevesResponsables");
    case GE::Rencontre:
        return TraduireCle("WinRencontreRencontres");
    default:
        return "";
    }
}

// ---- Check, dump -------------------------------------------------------------------------------------

bool VerifierTableDisponibiliteRencontre(bool reparer, bool signaler)
{
    // Uses the same check as the table's description, so a single record and the whole table are
    // judged by the same rules.
    return VerifierChaqueArticle(TableDisponibiliteRencontre, VerifierDisponibiliteCourante, reparer, signaler);
}

std::string TracerDisponibiliteRencontre(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                         bool recursif, bool idents)
{
    // Field 5 is withheld from the general dump and written below, once the record's kind has
    // given the table to use.
    constexpr uint64_t element = 1u << 5;
    std::string texte = TracerCourant(TableDisponibiliteRencontre, champs & ~element, "", false, idents, indentation);
    const DR* d = DisponibiliteCouranteArticle();
    if (d && (champs & element)) {
        // When the owner is the only field asked for, the separator is added here.
        if ((champs & ~element) == 0)
            texte += " :";
        const Table* t = TableDuGenreElement(d->GenreElement);
        // With idents, the owner's number is replaced by its Ident in its own table; a kind
        // without a table keeps the plain number.
        const uint32_t valeur = idents && t ? IdentDe(*t, d->Element) : d->Element;
        texte += " Element = " + std::to_string(valeur) + ";";
    }
    // The suffix is not handed to TracerCourant, which gets an empty one, because it must follow
    // the owner.
    if (!suffixe.empty())
        texte += " " + suffixe;
    // The session and the owner are each dumped two columns further in and without recursion, so
    // the dump goes one level down. Each appears only if its own field was asked for.
    if (d && recursif) {
        if (champs & (1u << 3))
            texte += "\r\n" +
                Tracer(TableSessionRencontre, d->SessionRencontre, 1u << 3, "", false, idents, indentation + 2);
        if (const Table* t = TableDuGenreElement(d->GenreElement); t && (champs & element))
            texte += "\r\n" + Tracer(*t, d->Element, 1u << 3, "", false, idents, indentation + 2);
    }
    return texte;
}
