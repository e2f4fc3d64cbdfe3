/*
 * Maintains the council session records of the current base: their layouts on disk and in old
 * streams, lookups, walks, changes, merging, checking and dumping. Nearly everything goes through
 * the table descriptor `TableSessionConseil`, whose callbacks live in the anonymous namespace, and
 * through `SessionsConseil`, whose single work record holds the session last read or walked to. A
 * seek moves that record, so code that calls hooks or other seeks copies it first or reads it
 * again. The session chosen in the councils workgroup is a separate number kept in
 * `UniteSessions`. `InscrireTableSessionsConseil` has to run before other units can reach the
 * sessions through their hooks. When dates change, councils are handled through
 * `CrochetsSessionsConseil` before the new dates are written, and day and place counts after.
 */
#include "councils/WinSessionConseil.h"

#include "councils/WinPeriodeSessionConseil.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

using namespace cadre;

namespace sessions_conseil {
namespace {

using SC = TSessionConseil;
constexpr uint16_t MLibelleSession = offsetof(SC, Libelle), MDateDebutSession = offsetof(SC, DateDebut),
                   MDateFinSession = offsetof(SC, DateFin), MPlaceRelativeSession = offsetof(SC, PlaceRelativeAVok),
                   MPlacesParSequenceSession = offsetof(SC, PlacesParSequence), MDureeParJourSession = offsetof(SC, DureeParJour),
                   MJoursSession = offsetof(SC, JoursDansSession), MPlacesSession = offsetof(SC, PlacesDansSession),
                   MDureeParDefautSession = offsetof(SC, DureeParDefaut), MPeriodeSession = offsetof(SC, PeriodeSessionConseil),
                   MReserveSession = offsetof(SC, Reserve), MNbMaxSession = offsetof(SC, NbMaxConseils);
// Counts the length byte as well as the text: 21 bytes for at most 20 characters.
constexpr uint16_t LLibelleSession = sizeof(SC::Libelle);

// The session currently chosen in the councils workgroup, with the table's state of each base.
struct UniteSessions : EtatTable {
    // A record number, 0 when none is chosen. It may outlive its record, so read it through
    // `SessionConseilCourante`, which checks that the session still exists.
    uint32_t SessionCourante = 0;
};

constexpr PartieCle CleLibelleSession[] = {{MLibelleSession, LLibelleSession, ComparerChainesCourtes}};
constexpr PartieCle CleReserveSession[] = {{MReserveSession, 4, ComparerEntiers}};
constexpr PartieCle CleDateFinSession[] = {{MDateFinSession, 8, ComparerReelsInverse}};
// These come after the engine's own indexes, so they answer to 3 (name, unique), 4 (`Reserve`) and
// 5 (end date, reversed). `ChercherParTexte` and `NumeroDeTexte` are given 3 for the name;
// inserting an entry before it would break them.
constexpr Index IndexSession[] = {{true, CleLibelleSession}, {false, CleReserveSession}, {false, CleDateFinSession}};

// The fields from the dates to the default council length, from `debut` on.
#define VOK_CHAMPS_GRILLE_SESSION(debut)                                                                        \
    {uint16_t(debut), 8, MDateDebutSession, 8, Conversion::Reel}, {uint16_t(debut + 8), 8, MDateFinSession, 8, Conversion::Reel}, \
        {uint16_t(debut + 16), 4, MPlaceRelativeSession, 4}, {uint16_t(debut + 20), 4, MPlacesParSequenceSession, 4},          \
        {uint16_t(debut + 24), 4, MDureeParJourSession, 4}, {uint16_t(debut + 28), 4, MJoursSession, 4},                      \
        {uint16_t(debut + 32), 4, MPlacesSession, 4}, {uint16_t(debut + 36), 4, MDureeParDefautSession, 4}

// File offset, file length, record offset, record length. The name fills bytes 4 to 24 and bytes
// 25 to 31 are not read; the grid block takes 40 bytes from 32 on, which puts the period at 72 and
// ends the record at 80. These offsets describe files already written, so a new field needs a
// layout of its own rather than a change here.
constexpr Champ ChampsSessionAvant12[] = {
    {0, 4, MembreIdent, 4},
    {4, LLibelleSession, MLibelleSession, LLibelleSession, Conversion::Texte},
    VOK_CHAMPS_GRILLE_SESSION(32),
    {72, 4, MPeriodeSession, 4, Conversion::Reference, &TablePeriodeSessionConseil, RegleReference::AbandonnerSiInconnue},
    {76, 4, MReserveSession, 4},
};
// The earlier layout plus `NbMaxConseils` at 80. Bytes 84 to 87 of the 88 have no entry and are
// not read into a field.
constexpr Champ ChampsCourantsSession[] = {
    {0, 4, MembreIdent, 4},
    {4, LLibelleSession, MLibelleSession, LLibelleSession, Conversion::Texte},
    VOK_CHAMPS_GRILLE_SESSION(32),
    {72, 4, MPeriodeSession, 4, Conversion::Reference, &TablePeriodeSessionConseil, RegleReference::AbandonnerSiInconnue},
    {76, 4, MReserveSession, 4},
    {80, 4, MNbMaxSession, 4},
};
constexpr Disposition DispositionsSession[] = {
    {TailleEnregistrementSessionConseilAvant12, ChampsSessionAvant12, {12, 0, 0, 0}, 1},
    {TailleEnregistrementSessionConseil, ChampsCourantsSession},
};
// The streams of bases before version 10, without Ident: form A without period before 6.1.2, form B with the
// period's rank in the stream.
constexpr Champ ChampsSessionFluxA[] = {
    {0, LLibelleSession, MLibelleSession, LLibelleSession, Conversion::Texte},
    VOK_CHAMPS_GRILLE_SESSION(24),
    {64, 4, MReserveSession, 4},
};
// Without an Ident the name starts at 0 and the grid at 24, ending at 64. The period is read as a
// plain number, with no reference conversion, because it is a rank in the stream that
// `ApresLectureSession` has yet to translate.
constexpr Champ ChampsSessionFluxB[] = {
    {0, LLibelleSession, MLibelleSession, LLibelleSession, Conversion::Texte},
    VOK_CHAMPS_GRILLE_SESSION(24),
    {64, 4, MPeriodeSession, 4},
    {68, 4, MReserveSession, 4},
};
#undef VOK_CHAMPS_GRILLE_SESSION
// The address of this object and of the next one identifies the form in `ApresLectureSession`, so
// readers must pass these very objects and not copies.
constexpr Disposition DispositionSessionFluxA{TailleSessionConseilFluxA, ChampsSessionFluxA};
constexpr Disposition DispositionSessionFluxB{TailleSessionConseilFluxB, ChampsSessionFluxB};

const SC& SessionDe(const void* a) { return *static_cast<const SC*>(a); }
// The record last made current. The pointer's content changes with the next seek or walk, so copy
// the values that must survive one.
SC* SessionDeTravail() { return SessionsConseil::Courant(); }
// 0 both when there is no work record and when the work record holds no session. Callers test this
// before they dereference `SessionDeTravail`.
uint32_t NumeroSessionDeTravail()
{
    SC* s = SessionDeTravail();
    return s ? XiNumeroCourant(s) : 0;
}

std::string TexteEntierSession(int32_t v) { return std::to_string(v); }

// The order is part of the interface: these entries are fields 3 to 13 of the `champs` mask, after
// number, position and Ident. `Libelle` is 3, `NbMaxConseils` 12, the period 13. Inserting an
// entry in the middle would shift the meaning of the callers' masks.
constexpr ChampTrace TraceSession[] = {
    {"Libelle = '%s';", MLibelleSession, LLibelleSession},
    {"DateDebut = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return DateToStr(SessionDe(a).DateDebut); }},
    {"DateFin = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return DateToStr(SessionDe(a).DateFin); }},
    {"PlaceRelativeAVok = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).PlaceRelativeAVok); }},
    {"PlacesParSequence = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).PlacesParSequence); }},
    {"DureeParJour = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).DureeParJour); }},
    {"JoursDansSession = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).JoursDansSession); }},
    {"PlacesDansSession = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).PlacesDansSession); }},
    {"DureeParDefaut = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).DureeParDefaut); }},
    {"NbMaxConseils = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEntierSession(SessionDe(a).NbMaxConseils); }},
    {"PeriodeSessionConseil = %d;", MPeriodeSession, 4, GenreTrace::Reference, nullptr, &TablePeriodeSessionConseil},
};

// The repair acts on the work record and gives it the default period; it fails when the base has
// no default period.
constexpr ControleReference ReferencesSession[] = {
    {MPeriodeSession, &TablePeriodeSessionConseil, false, "NumeroPeriodeSessionConseil incorrect pour la sessionConseil ",
     nullptr, [] { AffecterPeriodeParDefautSessionCourante(); }},
};

int32_t JoursOuvresEntreDates(double premiere, double derniere)
{
    return NombreDeJoursOuvresEntre(JoursOuvresDeBase(-1), premiere, derniere);
}

// The old streams' defaults and period: form A keeps the default period, form B the period of its rank in the
// stream when the periods' block translated it.
bool ApresLectureSession(void* article, const Disposition& lue)
{
    // Compared by address, not by content. Records of the base file's layouts already hold a
    // converted period reference and pass through untouched.
    if (&lue != &DispositionSessionFluxA && &lue != &DispositionSessionFluxB)
        return true;
    auto* s = static_cast<SC*>(article);
    // The rank is saved before the field is overwritten with the default. Form A has no period in
    // its layout, so it counts as rank 0, which skips the translation.
    uint32_t rang = &lue == &DispositionSessionFluxB ? s->PeriodeSessionConseil : 0;
    s->PeriodeSessionConseil = PeriodeSessionParDefaut();
    // The translation rewrites `rang` in place. It relies on the context left under the periods'
    // table name, so the periods have to be loaded before the sessions; when it fails, the default
    // set just above stays.
    if (rang != 0 && AppliquerTranslation(rang, ContexteTable(TablePeriodeSessionConseil.nom)))
        s->PeriodeSessionConseil = rang;
    return true;
}

// A session read from outside bytes whose grid or dates no session can have: dates outside the calendar's
// centuries, a step the timetable grid cannot have, a day longer than 24 sequences, more than ten years of open
// days, more places than its days hold.
const char* ChampIncorrectSession(const void* article)
{
    // Answers the name of the first field out of range, or null when the record is acceptable. The
    // order matters: the place count is checked last of the grid because its bound multiplies two
    // fields already limited.
    const SC& s = SessionDe(article);
    static const double premiere = EncodeDate(1900, 1, 1), derniere = EncodeDate(2999, 12, 31);
    const auto date = [&](double d) { return std::isfinite(d) && d >= premiere && d <= derniere; };
    if (!date(s.DateDebut))
        return "DateDebut";
    if (!date(s.DateFin))
        return "DateFin";
    if (s.PlacesParSequence < 1 || s.PlacesParSequence > MaxPlacesParSequenceSession)
        return "PlacesParSequence";
    if (s.DureeParJour < 0 || s.DureeParJour > MaxPlacesParJourSession)
        return "DureeParJour";
    if (s.JoursDansSession < 0 || s.JoursDansSession > MaxJoursDansSession)
        return "JoursDansSession";
    // Zero days still allow one day's places, since `InitialiserSessionConseil` leaves the days at
    // 0 with a full day of places: 0 days, 8 places a day and 8 places in all is accepted, 9 is
    // not. With both factors bounded the product is at most 3660 x 1440 = 5,270,400, which fits in
    // 32 bits.
    if (s.PlacesDansSession < 0 || s.PlacesDansSession > std::max(s.JoursDansSession, 1) * s.DureeParJour)
        return "PlacesDansSession";
    if (s.DureeParDefaut < 0)
        return "DureeParDefaut";
    if (s.NbMaxConseils < 0)
        return "NbMaxConseils";
    return nullptr;
}

// ---- Merge ---------------------------------------------------------------------------------------------

// The merge in mode 3 lists the sessions whose place length had to change; set by the preparation of a record,
// read once it is added.
bool& SessionModifieeParFusion()
{
    // One flag shared by the whole process, valid for a single record: `PreparerFusionSession`
    // clears and sets it, and `ApresFusionSession` must read it before the next record is
    // prepared.
    static bool modifiee = false;
    return modifiee;
}

// Durations are fractions of a day, so 1440 units a day gives minutes: a sequence of 1/24 day
// yields 60.
int32_t MinutesSequenceDeBase(int32_t base)
{
    return DureeEnNombreDUnites(AffecterDuree(InfosBase(base).DureeHeure), 1440);
}

// Rewrites a source record for the destination's grid, calendar and names before it is added.
// False leaves the session out of the merge. The steps depend on each other: the place length
// fixes `k`, the day length uses `k`, and the place total uses both the converted day length and
// the clipped dates.
bool PreparerFusionSession(void* article, const TypeTransfertBases& transfert)
{
    auto& s = *static_cast<SC*>(article);
    SessionModifieeParFusion() = false;
    TOptionsFusion* options = OptionsFusion(transfert);
    // In phase 1 the option list is a selection: a session whose source number is not in it is
    // skipped. The list must be sorted for this search.
    if (transfert.PhaseDemandee == 1 && options) {
        EtatTable* source = TableSessionConseil.etat(BasesOuvertes()[size_t(transfert.Source)].get());
        uint32_t position = 0;
        if (!source || !ChercherDansListeTriee(XiNumeroCourant(source->h), options->SessionsConseils, position))
            return false;
    }
    const TypeInfosBase& src = InfosBase(transfert.Source);
    const TypeInfosBase& dst = InfosBase(transfert.Destination);
    // At least 1, because it divides several times below.
    const int32_t ancienPps = std::max(s.PlacesParSequence, 1);
    // Place length: the destination's step nearest the source's place length.
    const int32_t m = MinutesSequenceDeBase(transfert.Source) / ancienPps;
    const int32_t M = MinutesSequenceDeBase(transfert.Destination);
    const int32_t q = dst.NombrePlacesParHeure;
    int32_t k = ancienPps;
    bool changee = false;
    // Rules out 4 against 6 places a sequence, in either direction: neither number divides the
    // other, so the two grids would not fall on common boundaries.
    const auto exclu = [q](int32_t c) { return (c == 4 && q == 6) || (c == 6 && q == 4); };
    // The source's step is kept when it divides the destination's sequence into places of the same
    // length. Otherwise the nearest length wins. With 15-minute places and a 90-minute destination
    // sequence, 4 does not divide 90 but 6 gives exactly 15, so k = 6 and nothing counts as
    // changed. If the destination has 4 places an hour, 6 is excluded and 2 wins with 45 minutes,
    // which does count.
    if (M % k != 0 || M / k != m || exclu(k)) {
        int32_t meilleure = 1440;
        k = 1;
        // Tried from the finest step down with a strict comparison, so on a tie the shorter place
        // wins. For 45-minute places in a 60-minute sequence, 30 and 60 are both 15 away and k = 2
        // is kept. The value 1 divides everything and is the fallback.
        for (int32_t c : {6, 4, 2, 1})
            if (M % c == 0 && !exclu(c) && std::abs(m - M / c) < meilleure) {
                meilleure = std::abs(m - M / c);
                k = c;
            }
        changee = M / k != m;
    }
    const TypeDuree sequenceSource = AffecterDuree(src.DureeHeure), sequenceDestination = AffecterDuree(dst.DureeHeure);
    if (s.DureeParJour > 0) {
        // Taken with the old day length, before the next statement replaces it, so that the total
        // minutes of a day can be compared afterwards.
        const int32_t minutes = m * s.DureeParJour;
        // Converted in whole sequences, then multiplied by `k`, so the new day is a whole number
        // of destination sequences. 8 places at 4 a sequence count as 2 sequences; 10 places count
        // as 2 as well, the rest being dropped by the integer division.
        s.DureeParJour = k * TOutilDuree::ConvertirPasArrondis(s.DureeParJour / ancienPps, sequenceSource,
                                                                 sequenceDestination, 9);
        changee = changee || (M / k) * s.DureeParJour != minutes;
    }
    // Converted from place to place, unlike the day length, so a default council need not fill
    // whole sequences.
    if (s.DureeParDefaut > 0)
        s.DureeParDefaut = TOutilDuree::ConvertirPasArrondis(s.DureeParDefaut, sequenceSource / double(ancienPps),
                                                            sequenceDestination / double(k), 9);
    s.PlacesParSequence = k;
    if (s.PlaceRelativeAVok > 0 && src.NombrePlacesParHeure > 0) {
        // The start is reduced to whole source sequences, turned into a duration, then expressed
        // in destination sequences of `q` places each. Place 8 at 2 places an hour is 4 sequences;
        // with equal sequence lengths and q = 4 it becomes place 16, and a `Decalage` of -1 moves
        // it to 12.
        const TypeDuree duree = sequenceSource * double(s.PlaceRelativeAVok / src.NombrePlacesParHeure);
        const int32_t w = TOutilDuree::NombreDePasDeDureeDe(duree, sequenceDestination) * q;
        const int32_t v = w + (options ? options->Decalage : 0) * q;
        // A start shifted before the day is pulled to place 0 and reported as a change. A start
        // beyond the day is set one sequence past its end and is not reported.
        if (v < 0) {
            s.PlaceRelativeAVok = 0;
            changee = true;
        } else if (v > dst.NombrePlacesParJour) {
            s.PlaceRelativeAVok = dst.NombrePlacesParJour + q;
        } else {
            s.PlaceRelativeAVok = v;
        }
    }
    // Dates: within the destination's year, on its open days.
    s.DateDebut = std::max(s.DateDebut, dst.DateDebutAnnee);
    // Both ends are clipped first, then moved inward past closed days. When no open day is left
    // the start ends up after the end, the loops stop there, and the session counts 0 days and 0
    // places.
    s.DateFin = std::min(s.DateFin, dst.DateFinAnnee);
    const TypeTableJours jours = JoursOuvresDeBase(-1);
    while (s.DateDebut <= s.DateFin && ValeurJourDeDate(jours, s.DateDebut) == 0)
        s.DateDebut += 1;
    while (s.DateFin >= s.DateDebut && ValeurJourDeDate(jours, s.DateFin) == 0)
        s.DateFin -= 1;
    s.JoursDansSession = s.DateDebut <= s.DateFin ? NombreDeJoursOuvresEntre(jours, s.DateDebut, s.DateFin) : 0;
    s.PlacesDansSession = s.JoursDansSession * s.DureeParJour;
    // A free name: "_2", "_3"... appended in turn.
    // The seeks below go through the work record this one is: it is put back after them.
    const SC prepare = s;
    // The name is handled in its stored single-byte form, so cutting it never splits a character;
    // it is turned into UTF-8 only for the search and for storing.
    std::string nom(OctetsTexte(&prepare, MLibelleSession, LLibelleSession));
    // Cutting to 17 characters leaves room for "_99", the longest suffix tried. The suffix goes on
    // the previous attempt: "Conseils" gives "Conseils_2", then "Conseils_2_3". A 20-character
    // name instead keeps its first 17 and gets "_2", then "_3".
    for (int32_t compteur = 1; compteur < 99 && NumeroDeTexte(TableSessionConseil, 3, MLibelleSession, LLibelleSession,
                                                              Windows1252VersUtf8(nom)) != 0;)
        nom = nom.substr(0, LongueurLibelleSessionConseil - 3) + "_" + std::to_string(++compteur);
    s = prepare;
    PoserTexte(&s, MLibelleSession, LLibelleSession, Windows1252VersUtf8(nom));
    // Written last, so a record refused earlier leaves the flag false.
    SessionModifieeParFusion() = changee;
    return true;
}

void ApresFusionSession(const void*, void* destination, const TypeTransfertBases& transfert)
{
    // In phase 3 the same option list serves as output: it collects destination numbers, sorted
    // and without duplicates, where phase 1 read source numbers from it.
    TOptionsFusion* options = OptionsFusion(transfert);
    if (transfert.PhaseDemandee == 3 && options && SessionModifieeParFusion())
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(destination), options->SessionsConseils);
}

} // namespace
} // namespace sessions_conseil

using namespace sessions_conseil;

// Joins the constant tables and callbacks above into what the engine works from. `preparerFusion`
// and `apresFusion` must stay paired because they communicate through the flag, and `apresLecture`
// recognises the stream forms by the address of their layouts.
const Table TableSessionConseil{
    .nom = "SESSIONCONSEIL",
    .module = 0x1F,
    .tailleArticle = sizeof(TSessionConseil),
    .index = IndexSession,
    .dispositions = DispositionsSession,
    .libelle = "SessionConseil",
    .trace = TraceSession,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la sessionConseil ",
    .references = ReferencesSession,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionSession,
    .apresLecture = ApresLectureSession,
    .apresFusion = ApresFusionSession,
    .etat = EtatDeUnite<UniteSessions>,
    .champIncorrect = ChampIncorrectSession,
};

// Built at first use, so units may register in any order. Only the clock has a default; the other
// hooks start empty and have to be tested before a call.
CrochetsSessionsConseil& CrochetsDesSessionsConseil()
{
    static CrochetsSessionsConseil crochets{.Maintenant = [] { return Now(); }};
    return crochets;
}

// Falls back to the system clock when the hook has been emptied, since calling an empty
// `std::function` throws.
double MaintenantConseils()
{
    const auto& maintenant = CrochetsDesSessionsConseil().Maintenant;
    return maintenant ? maintenant() : Now();
}

// Declares the table, then plugs the sessions into period deletion, week shifts, the school year,
// the change of year and the merge. The plain assignments replace whatever those hooks held
// before.
void InscrireTableSessionsConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableSessionConseil);
    // The sessions of a deleted period move to the default one; a period they belong to is used.
    InscrireReferenceRemplacee(
        TablePeriodeSessionConseil, RangSuppressionPeriodeSessionConseil::Sessions, 1,
        [](uint32_t periode, const std::function<bool()>& routine) { return ParcourirSessionsDePeriode(periode, routine); },
        [] { AffecterPeriodeParDefautSessionCourante(); });
    InscrireDecalageSemaines(EtapeChangementDates::SessionsConseils, [](ContexteChangementDates& c) {
        RestreindreSessionsAuxDates(c.NouvellePremiere, c.NouvelleDerniere);
    });
    CrochetsDeLAnneeScolaire().SessionsPartielles = ExisteSessionChevauchantBorne;
    CrochetsDuChangementAnnee().ChangerAnneeConseils = DecalerSessionsConseil;
    CrochetsDeLaFusion().SessionsConseils = [] {
        std::vector<TSessionFusion> sessions;
        // Answering false keeps the walk going, so the list holds all the sessions of the base.
        ParcourirSessionsConseil(0, [&] {
            const SC* s = SessionDeTravail();
            sessions.push_back({XiNumeroCourant(const_cast<SC*>(s)), s->DateDebut, s->DateFin});
            return false;
        });
        return sessions;
    };
}

// ---- Defaults and the current session --------------------------------------------------------------

void InitialiserSessionConseil(TSessionConseil& s)
{
    // Also clears position and Ident, and leaves `JoursDansSession`, `NbMaxConseils` and `Reserve`
    // at 0. The day count is not derived from the dates here; whoever sets the final dates has to
    // supply it.
    std::memset(&s, 0, sizeof s);
    const TypeInfosBase& infos = InfosBase();
    // Dates are whole days, so the time of day is dropped before comparing with the year's bounds.
    const double aujourdhui = std::floor(MaintenantConseils());
    s.DateDebut = aujourdhui >= infos.DateDebutAnnee && aujourdhui <= infos.DateFinAnnee ? aujourdhui
                                                                                         : infos.DateDebutAnnee;
    s.DateFin = s.DateDebut + 7;
    // Places of the timetable day count from 0, so this number is the first place after it. With 4
    // places an hour, the lines below give 8 places a day and a default council of 4.
    s.PlaceRelativeAVok = infos.NombrePlacesParJour;
    s.PlacesParSequence = infos.NombrePlacesParHeure;
    s.DureeParJour = 2 * infos.NombrePlacesParHeure;
    s.PlacesDansSession = 2 * infos.NombrePlacesParHeure;
    s.DureeParDefaut = infos.NombrePlacesParHeure;
    s.PeriodeSessionConseil = PeriodeSessionParDefaut();
}

uint32_t SessionConseilCourante()
{
    auto* e = static_cast<UniteSessions*>(Etat(TableSessionConseil));
    // Checked at each read, so a number whose session has vanished answers 0 instead of a dead
    // record.
    return e && ExisteSessionConseil(e->SessionCourante) ? e->SessionCourante : 0;
}

// An unknown number clears the choice rather than keeping the former one.
void FixerSessionConseilCourante(uint32_t session)
{
    if (auto* e = static_cast<UniteSessions*>(Etat(TableSessionConseil)))
        e->SessionCourante = ExisteSessionConseil(session) ? session : 0;
}

// ---- Lookups ----------------------------------------------------------------------------------------

bool LireSessionConseil(uint32_t session) { return SessionsConseil::Chercher(session); }
bool ChercherSessionConseilDIdent(uint32_t ident) { return SessionsConseil::ChercherParIdent(ident); }
bool ChercherSessionConseilDeLibelle(std::string_view libelle)
{
    return SessionsConseil::ChercherParTexte(3, {MLibelleSession, LLibelleSession}, libelle);
}
bool ExisteSessionConseil(uint32_t session) { return SessionsConseil::Existe(session); }
bool ExisteSessionConseilDIdent(uint32_t ident) { return SessionsConseil::ExisteParIdent(ident); }
uint32_t IdentSessionConseil(uint32_t session) { return SessionsConseil::Ident(session); }
uint32_t SessionConseilDIdent(uint32_t ident) { return SessionsConseil::DeIdent(ident); }
uint32_t PeriodeDeSessionConseil(uint32_t session)
{
    return SessionsConseil::Sur(session, uint32_t{0}, [](const SC& s) { return s.PeriodeSessionConseil; });
}
int32_t PlacesDansSessionDe(uint32_t session)
{
    return SessionsConseil::Sur(session, int32_t{0}, [](const SC& s) { return s.PlacesDansSession; });
}
TSessionConseil ValeursSessionConseil(uint32_t session)
{
    return SessionsConseil::Sur(session, TSessionConseil{}, [](const SC& s) { return s; });
}
std::string LibelleSessionConseil(uint32_t session) { return SessionsConseil::Texte(session, {MLibelleSession, LLibelleSession}); }
uint32_t NombreSessionsConseil() { return SessionsConseil::Nombre(); }
// In days: a sequence of 1/24 day at 4 places gives 1/96, or 15 minutes. An unknown session, or
// one without a positive step, gives 0, so callers must not divide by the answer unchecked.
double DureeDePlaceDeSession(uint32_t session)
{
    return SessionsConseil::Sur(session, 0.0, [](const SC& s) {
        return s.PlacesParSequence > 0 ? InfosBase().DureeHeure / s.PlacesParSequence : 0.0;
    });
}

std::string LibelleSessionConseilCourante() { return SessionsConseil::Texte({MLibelleSession, LLibelleSession}); }
std::string TexteDateDebutSessionCourante() { return NumeroSessionDeTravail() ? DateToStr(SessionDeTravail()->DateDebut) : ""; }
std::string TexteDateFinSessionCourante() { return NumeroSessionDeTravail() ? DateToStr(SessionDeTravail()->DateFin) : ""; }
std::string TextePeriodeSessionCourante()
{
    return NumeroSessionDeTravail() ? LibellePeriodeSessionConseil(SessionDeTravail()->PeriodeSessionConseil) : "";
}
double DureeDePlaceDeSessionCourante() { return DureeDePlaceDeSession(NumeroSessionDeTravail()); }

// With 8 places a day, place 7 is on day 0 and place 17 on day 2. -1 means no session, no day
// length or a negative place; a place past the session's end is not refused and gives a day beyond
// it.
int32_t JourDePlaceSessionCourante(int32_t place)
{
    const SC* s = NumeroSessionDeTravail() ? SessionDeTravail() : nullptr;
    return s && s->DureeParJour > 0 && place >= 0 ? place / s->DureeParJour : -1;
}

// Day 0 or below answers `DateDebut` as stored, without looking for an open day. Later days are
// counted in open days from it. 0 means that no session is current.
double DateDuJourSessionCourante(int32_t jour)
{
    const SC* s = NumeroSessionDeTravail() ? SessionDeTravail() : nullptr;
    if (!s)
        return 0;
    return jour <= 0 ? s->DateDebut : AvancerJoursOuvres(jour, JoursOuvresDeBase(-1), s->DateDebut);
}

// ---- Walks ----------------------------------------------------------------------------------------------

bool ParcourirSessionsConseil(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableSessionConseil, index, routine);
}

// No index is keyed on the period, so the sessions are walked in index 0 and matched on the
// field's value.
bool ParcourirSessionsDePeriode(uint32_t periode, const std::function<bool()>& routine)
{
    return ParcourirChamp32(TableSessionConseil, 0, MPeriodeSession, periode, routine);
}

// Depends on the periods' work record. Without a current period it answers false and the routine
// is never called.
bool ParcourirSessionsDePeriodeCourante(const std::function<bool()>& routine)
{
    const TPeriodeSessionConseil* p = PeriodesSessionConseil::Courant();
    const uint32_t periode = p ? XiNumeroCourant(const_cast<TPeriodeSessionConseil*>(p)) : 0;
    return periode != 0 && ParcourirSessionsDePeriode(periode, routine);
}

// ---- Changes ------------------------------------------------------------------------------------------

bool AjouterSessionConseilCourante() { return SessionsConseil::Ajouter(); }

// The defaults go in first because they zero the whole record; the arguments then overwrite them.
// Default council length, period and limit have no argument and keep their defaults. The day and
// place counts are stored as given, not checked against the dates.
bool CreerSessionConseil(std::string_view libelle, int32_t placeRelativeAVok, int32_t placesParSequence,
                         double dateDebut, double dateFin, int32_t dureeParJour, int32_t joursDansSession,
                         int32_t placesDansSession)
{
    return SessionsConseil::Creer([&](SC& s) {
        InitialiserSessionConseil(s);
        PoserTexte(&s, MLibelleSession, LLibelleSession, libelle);
        s.PlaceRelativeAVok = placeRelativeAVok;
        s.PlacesParSequence = placesParSequence;
        s.DateDebut = dateDebut;
        s.DateFin = dateFin;
        s.DureeParJour = dureeParJour;
        s.JoursDansSession = joursDansSession;
        s.PlacesDansSession = placesDansSession;
    });
}

bool RenommerSessionConseilCourante(std::string_view libelle)
{
    return SessionsConseil::ModifierTexte(0, {MLibelleSession, LLibelleSession}, libelle);
}

// `Position` and `Ident` identify the record within the table, so they are saved around the
// assignment; otherwise the copy would bring another record's identity with it.
bool RemplacerSessionConseilCourante(const TSessionConseil& copie)
{
    return SessionsConseil::Modifier(0, [&](SC& s) {
        const auto position = s.Position;
        const auto ident = s.Ident;
        s = copie;
        s.Position = position;
        s.Ident = ident;
    });
}

// Writes the dates alone. `JoursDansSession` and `PlacesDansSession` depend on them, so follow
// with `ChangerJoursSessionConseilCourante`, as the date routines below do.
bool ChangerDatesSessionConseilCourante(double dateDebut, double dateFin)
{
    return SessionsConseil::Modifier(2, [&](SC& s) {
        s.DateDebut = dateDebut;
        s.DateFin = dateFin;
    });
}

// The two counts are stored together and not computed here: the caller passes the open days of the
// stored dates and that number times `DureeParJour`.
bool ChangerJoursSessionConseilCourante(int32_t joursDansSession, int32_t placesDansSession)
{
    return SessionsConseil::Modifier(0x0A, [&](SC& s) {
        s.JoursDansSession = joursDansSession;
        s.PlacesDansSession = placesDansSession;
    });
}

// The period is checked before the change starts, so an unknown one leaves the session untouched.
bool ChangerPeriodeSessionConseilCourante(uint32_t periode)
{
    return ExistePeriodeSessionConseil(periode) &&
           SessionsConseil::Modifier(0x0E, [&](SC& s) { s.PeriodeSessionConseil = periode; });
}

bool AffecterPeriodeParDefautSessionCourante()
{
    const uint32_t periode = PeriodeSessionParDefaut();
    return periode != 0 && ChangerPeriodeSessionConseilCourante(periode);
}

bool SupprimerSessionConseilCourante()
{
    // Read before the deletion, while the work record still holds the session; it is needed
    // afterwards to tell whether the chosen session was the one deleted.
    const uint32_t session = NumeroSessionDeTravail();
    if (session == 0)
        return false;
    if (!SupprimerCourant(TableSessionConseil, true))
        return false;
    if (auto* e = static_cast<UniteSessions*>(Etat(TableSessionConseil)); e && e->SessionCourante == session)
        e->SessionCourante = 0;
    return true;
}

// ---- Dates -------------------------------------------------------------------------------------------

int32_t JoursOuvresDeSession(uint32_t session, std::vector<double>& dates)
{
    // Dates are added after those already in `dates`, and the answer is the size of the whole
    // vector. Pass an empty one to get the session's own count.
    return SessionsConseil::Sur(session, int32_t{-1}, [&](const SC& s) {
        const TypeTableJours jours = JoursOuvresDeBase(-1);
        const int32_t n = NombreDeJoursOuvresEntre(jours, s.DateDebut, s.DateFin);
        double date = s.DateDebut;
        for (int32_t i = 0; i < n; ++i) {
            // The first date is `DateDebut` itself when it is open, otherwise the next open day.
            // Each further turn advances one open day, so closed days do not appear.
            if (i > 0 || ValeurJourDeDate(jours, date) == 0)
                date = AvancerJoursOuvres(1, jours, date);
            dates.push_back(date);
        }
        return int32_t(dates.size());
    });
}

// The bounds belong to the range: a session that ends on `premiere` or starts on `derniere` is not
// outside.
bool ExisteSessionHorsDates(double premiere, double derniere)
{
    return ParcourirSessionsConseil(0, [&] { return SessionDeTravail()->DateFin < premiere || SessionDeTravail()->DateDebut > derniere; });
}

bool ExisteSessionChevauchantBorne(double premiere, double derniere)
{
    return ParcourirSessionsConseil(0, [&] {
        const SC& s = *SessionDeTravail();
        // The comparisons are strict. For a range 100 to 200, sessions 90-110 and 190-210 match;
        // 90-210, which covers both bounds, does not, nor does 90-100, which only touches one.
        return (s.DateDebut < premiere && s.DateFin > premiere && s.DateFin < derniere) ||
               (s.DateDebut > premiere && s.DateDebut < derniere && s.DateFin > derniere);
    });
}

// Moves the session to `listes.Premiere` and `listes.Derniere`, which the caller fills in. The
// order is fixed: councils outside the new dates are unplaced, the shifts computed, the remaining
// councils moved, and only then are the dates and counts written, because the hooks work on a
// session that still has its old dates.
void AppliquerNouvellesDatesSession(TListesDatesSession& listes, bool apart)
{
    const uint32_t session = NumeroSessionDeTravail();
    if (session == 0)
        return;
    const CrochetsSessionsConseil& crochets = CrochetsDesSessionsConseil();
    if (crochets.DepositionnerConseilsHorsDates) {
        crochets.DepositionnerConseilsHorsDates(listes, apart);
        // A hook may leave another record current, so the session is read again before its values
        // are used.
        LireSessionConseil(session);
    }
    // A copy, because the work record is rewritten below while the old dates and day length are
    // still needed.
    const SC ancienne = *SessionDeTravail();
    // The sign gives the direction, positive for later. If all days are open, a start moved from
    // 10 to 12 counts days 10 and 11 and gives +2; moved to 8, it counts 8 and 9 and gives -2.
    listes.DecalageDebut = listes.Premiere == ancienne.DateDebut ? 0
                           : listes.Premiere > ancienne.DateDebut
                               ? JoursOuvresEntreDates(ancienne.DateDebut, listes.Premiere - 1)
                               : -JoursOuvresEntreDates(listes.Premiere, ancienne.DateDebut - 1);
    // Same sign rule, but the day kept at the end is not counted: from 20 to 22 counts 21 and 22,
    // +2; from 20 to 18 counts 19 and 20, -2.
    listes.DecalageFin = listes.Derniere == ancienne.DateFin ? 0
                         : listes.Derniere > ancienne.DateFin ? JoursOuvresEntreDates(ancienne.DateFin + 1, listes.Derniere)
                                                              : -JoursOuvresEntreDates(listes.Derniere + 1, ancienne.DateFin);
    if (crochets.DecalerConseils) {
        crochets.DecalerConseils(listes);
        LireSessionConseil(session);
    }
    // Counted on the new range; the day length does not change, so it comes from the old copy.
    const int32_t jours = JoursOuvresEntreDates(listes.Premiere, listes.Derniere);
    ChangerDatesSessionConseilCourante(listes.Premiere, listes.Derniere);
    ChangerJoursSessionConseilCourante(jours, jours * ancienne.DureeParJour);
}

void RestreindreSessionsAuxDates(double premiere, double derniere)
{
    // The numbers are gathered beforehand because sessions are deleted along the way. The read
    // fails for one that has gone meanwhile, and it is skipped.
    for (uint32_t session : NumerosDansIndex(TableSessionConseil, 0)) {
        if (!LireSessionConseil(session))
            continue;
        // Copied because the deletion and the date change below alter the work record.
        const SC s = *SessionDeTravail();
        if (s.DateFin < premiere || s.DateDebut > derniere) {
            SupprimerSessionConseilCourante();
            continue;
        }
        // Both ends within the year.
        TListesDatesSession listes;
        listes.Premiere = std::max(s.DateDebut, premiere);
        listes.Derniere = std::min(s.DateFin, derniere);
        if (listes.Premiere != s.DateDebut || listes.Derniere != s.DateFin)
            AppliquerNouvellesDatesSession(listes, true);
    }
}

void DecalerSessionsConseil(bool conserver, bool toutDepositionner, double anciennePremiere)
{
    const TypeInfosBase& infos = InfosBase();
    // A whole number of days between the two first days of the year, added to both ends. If the
    // year moves from day 1000 to day 1364, a session 1100-1105 becomes 1464-1469.
    const double delta = std::floor(infos.DateDebutAnnee) - std::floor(anciennePremiere);
    for (uint32_t session : NumerosDansIndex(TableSessionConseil, 0)) {
        if (!LireSessionConseil(session))
            continue;
        if (!conserver) {
            SupprimerSessionConseilCourante();
            continue;
        }
        // Both ends are computed before any change, while the record still holds the old dates.
        // Only the end is cut to the year.
        const double debut = SessionDeTravail()->DateDebut + delta;
        const double fin = std::min(SessionDeTravail()->DateFin + delta, infos.DateFinAnnee);
        // A session of one day stays; one whose first day passes its last goes.
        if (debut > fin) {
            SupprimerSessionConseilCourante();
            continue;
        }
        ChangerDatesSessionConseilCourante(debut, fin);
        const int32_t jours = JoursOuvresEntreDates(debut, fin);
        ChangerJoursSessionConseilCourante(jours, jours * SessionDeTravail()->DureeParJour);
        // Called after the counts are stored, because the limit passed is the new number of
        // places: councils beyond it no longer fit the shortened session.
        if (const auto& retirer = CrochetsDesSessionsConseil().RetirerConseilsApresFin)
            retirer(SessionDeTravail()->PlacesDansSession, toutDepositionner);
    }
}

// ---- Stream, check, dump ------------------------------------------------------------------------------

void LireSessionsConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The form depends on the current base's header, which must therefore be loaded before the
    // stream's records are read.
    const TypeVersion& v = EnteteBaseCourante();
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TableSessionConseil, flux, nombre, ajouter,
                             VersionAnterieureA(v, 6, 1, 2, 0, 3) ? DispositionSessionFluxA : DispositionSessionFluxB, true);
    else
        LireBlocAncienFormat(TableSessionConseil, flux, nombre, ajouter, DispositionCourante(TableSessionConseil));
}

bool VerifierTableSessionsConseil(bool reparer, bool signaler) { return Verifier(TableSessionConseil, reparer, signaler); }

// The engine takes the indentation last, after the two flags, whereas here it comes before them.
// Integers and booleans convert silently, so a swapped argument would still compile.
std::string TracerSessionConseilCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                         bool recursif, bool idents)
{
    return TracerCourant(TableSessionConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerSessionConseil(uint32_t session, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                 bool recursif, bool idents)
{
    return Tracer(TableSessionConseil, session, champs, suffixe, recursif, idents, indentation);
}
