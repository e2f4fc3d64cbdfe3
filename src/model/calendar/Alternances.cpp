/*
 * Keeps the table of alternations: codes with a numerator, a frequency choice and a set of weeks.
 * The table's declaration hangs on it the hooks for defaults, reading and merging, and nearly
 * everything else works through one shared handle whose buffer holds the current record. Searches
 * and reads move that record, so a routine that needs it afterwards keeps its number or reads it
 * again. Changes go through numbered data changes. The integrity check derives weeks and frequency
 * again from the relations between alternations, periods and calendars, and corrects the records
 * that differ.
 */
#include "model/calendar/Alternances.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "model/calendar/OptionsFusion.h"
#include "framework/base/Format.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace octets;
using namespace calendrier;

namespace {

// Member offsets, used by both the keys and the record layouts; the code's width counts its length
// byte.
constexpr uint16_t ACode = offsetof(TAlternance, Code);
constexpr uint16_t ANumerateur = offsetof(TAlternance, Numerateur);
constexpr uint16_t AChoix = offsetof(TAlternance, ChoixFrequence);
constexpr uint16_t ADomaine = offsetof(TAlternance, DomaineAlternance);
constexpr uint16_t LargeurCode = LongueurCodeAlternance + 1;

constexpr cadre::PartieCle CleCode[] = {{ACode, LargeurCode, ComparerChainesCourtes}};
// The code ends the numerator and week keys, which gives records of equal numerator or weeks a
// settled order.
constexpr cadre::PartieCle CleNumerateur[] = {{ANumerateur, 4, ComparerCardinaux},
                                              {ACode, LargeurCode, ComparerChainesCourtes}};
constexpr cadre::PartieCle CleDomaine[] = {{ADomaine, 7, ComparerDomainesParLeDebut},
                                           {ACode, LargeurCode, ComparerChainesCourtes}};
constexpr cadre::Index IndexAlternance[] = {{true, CleCode}, {true, CleNumerateur}, {false, CleDomaine}};

// Each entry ties a place and size in the file record to a member. The code has to fit in the four
// bytes from 4 to 8, and the last field ends at byte 20.
constexpr cadre::Champ ChampsAlternance[] = {
    {0, 4, cadre::MembreIdent, 4},
    {4, LargeurCode, ACode, LargeurCode, cadre::Conversion::Texte},
    {8, 4, ANumerateur, 4},
    {12, 1, AChoix, 1},
    {13, 7, ADomaine, 7, cadre::Conversion::Octets}};
constexpr cadre::Disposition DispositionsAlternance[] = {{TailleEnregistrementAlternance, ChampsAlternance}};
// Old-format streams: without Ident from major version 9, without choice nor weeks before.
constexpr cadre::Champ ChampsAlternanceV9[] = {{0, LargeurCode, ACode, LargeurCode, cadre::Conversion::Texte},
                                               {4, 4, ANumerateur, 4},
                                               {8, 1, AChoix, 1},
                                               {9, 7, ADomaine, 7, cadre::Conversion::Octets}};
constexpr cadre::Disposition DispositionAlternanceV9{TailleEnregistrementAlternanceV9, ChampsAlternanceV9};
// Only code and numerator, ending at byte 8; the reader has to work out the frequency and the
// weeks from the code.
constexpr cadre::Champ ChampsAlternanceAncienne[] = {{0, LargeurCode, ACode, LargeurCode, cadre::Conversion::Texte},
                                                     {4, 4, ANumerateur, 4}};
constexpr cadre::Disposition DispositionAlternanceAncienne{TailleEnregistrementAlternanceAncien,
                                                           ChampsAlternanceAncienne};

} // namespace

// Merges, checks and defaults are the unit's own (see DeclarerAlternances).
const cadre::Table TableAlternance{
    .nom = "ALTERNANCE",
    .module = 0x5E,
    .tailleArticle = sizeof(TAlternance),
    .index = IndexAlternance,
    .dispositions = DispositionsAlternance,
    .membreCle = ACode,
    .largeurCle = LargeurCode,
    .libelle = "Alternance",
    .etat = cadre::EtatDe<TAlternance>,
    .verifier = VerifierAlternances,
};

namespace {

// Must stay equal to the name in the table's description: the declaration is entered and removed
// under it, and the translations of old numbers are filed under it.
constexpr std::string_view NomTable = "ALTERNANCE";
// Read by the reading hook, so it has to be set before the table is loaded to have an effect.
bool ReparationAuChargement = false;

cadre::EtatTable* Courante()
{
    return cadre::Etat(TableAlternance);
}

uint32_t SemainesOuvrees()
{
    // A negative count of weeks is taken as 0, which keeps the conversion to unsigned from giving
    // a huge number.
    return uint32_t(std::max(InfosBase().NombreSemaines, 0));
}

// Runs the function on the record of that number, and gives the default when there is no such
// record to run it on.
template <class F, class R>
R SurAlternance(uint32_t n, R defaut, F f)
{
    return SurArticle(HandleAlternances(), n, defaut, f);
}

// The common way of the modifiers: it refuses without a table or a current record, then changes
// the current one under the given data change code.
template <class F>
bool ModifierCourante(CodeTraitement code, F changer)
{
    TAlternance* h = HandleAlternances();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return ModifierArticleCourant(h, code, changer);
}

std::string Code(const TAlternance& a)
{
    return LireCourte(a.Code, LongueurCodeAlternance);
}

// Declares the table in a base, then sets its hooks. They are set on the table found in that same
// base, so the declaration has to come first.
void DeclarerAlternances(TNetBase& base)
{
    cadre::Declarer(TableAlternance, base);
    TNetXi* t = base.ChercherTable(TableAlternance.nom);
    if (!t)
        return;
    t->SurDefauts = [](TNetXi& table) {
        cadre::EtatTable* e = TableAlternance.etat(table.Base);
        // The defaults are made only in an empty table, so a base that already has alternations
        // keeps its own.
        if (e && XiNombreArticles(e->h) == 0)
            CreerAlternancesParDefaut();
    };
    t->SurApresLectureArticle = [](void*, void* handle, uint32_t, int32_t mode) {
        auto* a = static_cast<TAlternance*>(handle);
        // While repair on loading is on, a record with an empty code that still carries weeks
        // loses them. The integrity check expects the same: no code, no weeks.
        if (ReparationAuChargement && mode == 0 && a->Code[0] == 0 && !a->DomaineAlternance.EstVide()) {
            a->DomaineAlternance = TypeDomaineHebdomadaire{};
            XiModifier(a);
        }
    };
    // The source's timetable going into chosen weeks (calendar case 8) leaves its alternations out.
    t->SurTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases& transfert) {
        // A merge without options counts as one over all the weeks, so nothing is left out.
        const TOptionsFusion* options = OptionsFusion(transfert);
        const bool partielles = options != nullptr && (options->Etat & EtatFusion::CalendriersDestination) != 0;
        return FusionnerAlternances(transfert.Source, transfert.Destination, transfert.PhaseDemandee, partielles,
                                    options != nullptr ? options->Semaines : TypeDomaineHebdomadaire::Toutes());
    };
}

} // namespace

void InscrireTableAlternances()
{
    // Only registers the declaration routine; the table itself appears when that routine is run
    // for a base.
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(NomTable, DeclarerAlternances);
}

void DesinscrireTableAlternances()
{
    DesinscrireDeclarationTable(NomTable);
}

TAlternance* HandleAlternances()
{
    return cadre::Article<TAlternance>(TableAlternance);
}

void FixerReparationAuChargement(bool reparer)
{
    // The flag stays as set until the next call, so a caller that turns it on for one loading has
    // to turn it off again.
    ReparationAuChargement = reparer;
}

std::string CodeAlternanceH()
{
    // The codes are read from the dictionary at each call, as they depend on its texts; comparing
    // a stored code with a fixed letter is not the same test.
    return TraduireCle("WinAlternanceH");
}

std::string CodeAlternanceQ()
{
    return TraduireCle("WinAlternanceQ");
}

std::string CodeAlternanceQ1()
{
    return TraduireCle("WinAlternanceQ1");
}

std::string CodeAlternanceQ2()
{
    return TraduireCle("WinAlternanceQ2");
}

// ---- File records ------------------------------------------------------------------------------

void EcrireAlternanceFichier(const TAlternance& a, std::span<uint8_t, TailleEnregistrementAlternance> o)
{
    // Bytes that no field covers are written as 0 instead of keeping what the buffer held.
    std::fill(o.begin(), o.end(), uint8_t(0));
    cadre::EcrireArticle(TableAlternance, cadre::EtatTable{}, &a, o.data());
}

void LireAlternanceFichier(std::span<const uint8_t, TailleEnregistrementAlternance> o, TAlternance& a)
{
    // A state of its own, not that of the open base, so one record can be decoded without touching
    // the table.
    cadre::EtatTable e;
    cadre::LireArticle(TableAlternance, e, cadre::DispositionCourante(TableAlternance), o.data(), &a, 0);
}

bool LireAlternances(ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle)
{
    // The header of the current base decides the layout, so it must have been read before the
    // records. Versions before this one have no Ident in their records and take the other reader.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        return LireAlternancesAnciennes(flux, nombre, garder, controle);
    cadre::EtatTable* e = Courante();
    // Each record is decoded straight into the table's buffer and added from there. When nothing
    // is to be kept, the records are still gone through, which brings the stream past them.
    return LireEnregistrements<TailleEnregistrementAlternance>(flux, nombre, controle, [&](uint32_t, const uint8_t* o) {
        // A record of Ident 0 is left out and reported.
        if (garder && e &&
            cadre::LireArticle(TableAlternance, *e, cadre::DispositionCourante(TableAlternance), o, e->h, 0))
            XiAjouter(e->h);
    });
}

bool LireAlternancesAnciennes(ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle)
{
    TAlternance* alternances = HandleAlternances();
    // From major version 9 the records have the frequency and the weeks; before it they have only
    // the code and numerator.
    const bool seize = EnteteBaseCourante().Majeure > 8;
    const uint32_t taille = seize ? TailleEnregistrementAlternanceV9 : TailleEnregistrementAlternanceAncien;
    const uint32_t contexte = ContexteTable(NomTable);
    const std::string h = CodeAlternanceH(), q = CodeAlternanceQ(), q1 = CodeAlternanceQ1(), q2 = CodeAlternanceQ2();
    // The template size is that of the larger old record, while the size passed last is the one
    // really read, so one reader serves both layouts.
    const bool lus = LireEnregistrements<TailleEnregistrementAlternanceV9>(
        flux, nombre, controle,
        [&](uint32_t i, const uint8_t* o) {
            if (!garder || !alternances)
                return;
            TAlternance& a = *alternances;
            cadre::EtatTable* e = Courante();
            cadre::LireArticle(TableAlternance, *e, seize ? DispositionAlternanceV9 : DispositionAlternanceAncienne, o,
                               &a, 0);
            if (!seize) {
                const std::string code = Code(a);
                // The frequency is worked out from the code: the code of Q1 gives FrequenceQ1, and
                // a code that is none of the three gives 1. This must come before the blanks are
                // replaced below, since it compares the code as stored.
                a.ChoixFrequence = code == q ? FrequenceQ : code == q1 ? FrequenceQ1 : code == q2 ? FrequenceQ2 : 1;
                // The four standard alternations cover the whole year; the other codes get no
                // weeks here.
                if (code == h || code == q || code == q1 || code == q2)
                    a.DomaineAlternance = TypeDomaineHebdomadaire::Toutes();
            }
            // Leading blanks and tabs of old codes each become a "_" in front.
            std::string_view octetsCode = OctetsCourte(a.Code, LongueurCodeAlternance);
            // A code of nothing but blanks finds no other character, so its whole length is
            // replaced.
            const size_t blancs = octetsCode.find_first_not_of(" \t");
            const size_t n = blancs == std::string_view::npos ? octetsCode.size() : blancs;
            if (n > 0) {
                // Two blanks and "A" become "__A". The new text is a separate string because the
                // old one is only a view of the bytes about to be overwritten.
                std::string nouveau = std::string(n, '_') + std::string(octetsCode.substr(n));
                nouveau.resize(std::min<size_t>(nouveau.size(), LongueurCodeAlternance));
                a.Code[0] = uint8_t(nouveau.size());
                std::memcpy(a.Code + 1, nouveau.data(), nouveau.size());
            }
            // Old data refer to an alternation by its rank in the stream, so the rank is tied to
            // the new number. A record that is refused gets no translation, and the reading goes
            // on with the next.
            if (AjouterAlternance())
                AjouterTranslation(contexte, i, XiNumeroCourant(alternances));
            else
                XiResultat = -2;
        },
        taille);
    if (!lus)
        return false;
    // The oldest files are the ones whose weeks were worked out here, and they also get the
    // default relations of calendar 0. It has to wait until the alternations are in the table.
    if (garder && alternances && !seize)
        CreerRelationsParDefautDuCalendrier(0);
    return true;
}

// ---- Finding and reading -----------------------------------------------------------------------

bool ChercherAlternanceDIdent(uint32_t ident)
{
    return ChercherSurIndex(HandleAlternances(), &TAlternance::Ident, ident, IndexAlternanceIdent);
}

bool ChercherAlternanceDePosition(uint32_t position)
{
    return ChercherSurIndex(HandleAlternances(), &TAlternance::Position, position, IndexAlternancePosition);
}

bool ChercherAlternanceDeCode(const std::string& code)
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return false;
    // The search key is written into the buffer of the current record. Even a failed search
    // therefore leaves the searched code there, and a caller that still needs its record must read
    // it again.
    PoserCourte(h->Code, LongueurCodeAlternance, code);
    XiChercher(h, IndexAlternanceCode);
    return XiResultat == 1;
}

bool ChercherAlternanceParDefaut()
{
    return ChercherAlternanceDeCode("");
}

uint32_t IdentAlternanceParDefaut()
{
    // Gives 0 when the default alternation is not found.
    return NumeroTrouve(HandleAlternances(), ChercherAlternanceParDefaut);
}

uint32_t IdentDAlternance(uint32_t alternance)
{
    // Reads the record of that number, so it serves to go from a number to the stored Ident;
    // AlternanceDIdent goes the other way.
    return SurAlternance(alternance, uint32_t(0), [](TAlternance& a) { return uint32_t{a.Ident}; });
}

uint32_t AlternanceDIdent(uint32_t ident)
{
    return NumeroTrouve(HandleAlternances(), [ident] { return ChercherAlternanceDIdent(ident); });
}

bool ExisteAlternanceDIdent(uint32_t ident)
{
    return AlternanceDIdent(ident) != 0;
}

bool AlternanceExiste(uint32_t alternance)
{
    // The function only answers true: reaching it is the proof that the record exists.
    return SurAlternance(alternance, false, [](TAlternance&) { return true; });
}

int32_t NombreAlternances()
{
    TAlternance* h = HandleAlternances();
    return h ? int32_t(XiNombreArticles(h)) : 0;
}

uint32_t AlternanceCourante()
{
    TAlternance* h = HandleAlternances();
    return h ? XiNumeroCourant(h) : 0;
}

std::string CodeAlternanceCourante()
{
    TAlternance* h = HandleAlternances();
    // Reads the buffer as it stands, so after a failed search by code it can give the searched
    // code.
    return h ? Code(*h) : std::string();
}

std::string CodeAlternance(uint32_t alternance)
{
    return SurAlternance(alternance, std::string(), [](TAlternance& a) { return Code(a); });
}

uint32_t NumerateurAlternance(uint32_t alternance)
{
    return SurAlternance(alternance, uint32_t(0), [](TAlternance& a) { return uint32_t{a.Numerateur}; });
}

uint8_t ChoixFrequenceAlternanceCourante()
{
    TAlternance* h = HandleAlternances();
    return h ? h->ChoixFrequence : 0;
}

uint8_t ChoixFrequenceAlternance(uint32_t alternance)
{
    return SurAlternance(alternance, uint8_t(0), [](TAlternance& a) { return uint8_t{a.ChoixFrequence}; });
}

// Joins the weeks of every period linked to the alternation, whatever the calendar. An alternation
// without relations, or number 0, gives an empty set. The integrity check takes this result as the
// right value of the stored weeks.
TypeDomaineHebdomadaire DomainePeriodesAlternance(uint32_t alternance)
{
    TypeDomaineHebdomadaire r{};
    TRelationAlternancePeriodeCalendrier* rel = HandleRelations();
    if (!rel || alternance == 0)
        return r;
    PourChaqueRelationDAlternance(alternance, [&] {
        // The period is read from the relation the walk has made current; returning 0 lets the
        // walk go on to the next.
        AjouterDomainePeriode(rel->Periode, r);
        return 0;
    });
    return r;
}

TypeDomaineHebdomadaire DomainePeriodesAlternanceCourante()
{
    return DomainePeriodesAlternance(AlternanceCourante());
}

// Tells whether the current alternation may be neither renamed nor deleted without force. The
// whole-year and fortnight codes are held at all times, the term codes only while a calendar of
// terms exists, and the semester codes only while one of semesters does. An empty code is not
// held.
bool EstAlternanceProtegee()
{
    TAlternance* h = HandleAlternances();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const std::string code = Code(*h);
    if (code.empty())
        return false;
    for (const char* cle : {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1", "WinAlternanceQ2"})
        if (code == TraduireCle(cle))
            return true;
    for (const char* cle : {"WinAlternanceT1", "WinAlternanceT2", "WinAlternanceT3", "WinAlternanceT12",
                            "WinAlternanceT13", "WinAlternanceT23"})
        if (code == TraduireCle(cle))
            return ExisteCalendrierTrimestriel();
    for (const char* cle : {"WinAlternanceS1", "WinAlternanceS2"})
        if (code == TraduireCle(cle))
            return ExisteCalendrierSemestriel();
    return false;
}

bool AlternanceCouranteSurCalendrierCloture()
{
    // Without the hook, no calendar counts as closed.
    const auto& f = CrochetsDesCours().AlternanceSurCalendrierCloture;
    return f && f(AlternanceCourante());
}

int32_t ParcourirAlternances(int32_t index, const TRoutineAlternance& routine)
{
    TAlternance* h = HandleAlternances();
    // The numbers are listed in the order of the chosen index and passed to the routine one by
    // one.
    return PourChaqueNumero(h, cadre::NumerosDansIndex(h, index), routine);
}

// ---- Modifiers ---------------------------------------------------------------------------------

bool ModifierCodeAlternanceCourante(const std::string& code)
{
    // The standard alternations are found by their code in the merge and the integrity check, so
    // renaming one would make it look missing.
    if (EstAlternanceProtegee())
        return false;
    return ModifierCourante(0x805E0200, [&](TAlternance& a) { PoserCourte(a.Code, LongueurCodeAlternance, code); });
}

bool ModifierNumerateurAlternanceCourante(uint32_t numerateur)
{
    // No upper limit is set here; the integrity check is what brings a numerator above the number
    // of weeks back to it.
    return ModifierCourante(0x805E0202, [&](TAlternance& a) { a.Numerateur = numerateur; });
}

bool ModifierChoixFrequenceAlternanceCourante(uint8_t choix)
{
    return ModifierCourante(0x805E0204, [&](TAlternance& a) { a.ChoixFrequence = choix; });
}

bool ModifierDomaineAlternanceCourante(const TypeDomaineHebdomadaire& semaines)
{
    return ModifierCourante(0x805E0206, [&](TAlternance& a) { a.DomaineAlternance = semaines; });
}

bool ModifierDomaineAlternance(uint32_t alternance, const TypeDomaineHebdomadaire& semaines)
{
    // SurAlternance makes the record current while its function runs, which is what lets the
    // modifier of the current record be used.
    return SurAlternance(alternance, false, [&](TAlternance&) { return ModifierDomaineAlternanceCourante(semaines); });
}

// ---- Creating and deleting ---------------------------------------------------------------------

void InitialiserAlternance(TAlternance& a)
{
    // The buffer still holds the last record read; clearing it keeps its members out of the new
    // one.
    a = TAlternance{};
    a.ChoixFrequence = FrequenceHebdomadaire;
}

bool AjouterAlternance()
{
    return cadre::AjouterCourant(TableAlternance);
}

// Fills the shared buffer and adds it, all in one data change. On success the new record is the
// current one, and callers take its number from the handle.
bool CreerAlternance(const std::string& code, uint32_t numerateur, uint8_t choix, const TypeDomaineHebdomadaire& semaines)
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return false;
    return RunDataChange(0x805E0100, [&] {
        InitialiserAlternance(*h);
        PoserCourte(h->Code, LongueurCodeAlternance, code);
        h->Numerateur = numerateur;
        h->ChoixFrequence = choix;
        h->DomaineAlternance = semaines;
        return AjouterAlternance();
    });
}

// Creates the default alternation and the four standard ones under one treatment. The results of
// the four are not looked at, so one that cannot be added does not keep the next from being tried;
// the integrity check calls this when a single one is missing.
void CreerAlternancesParDefaut()
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return;
    TreatmentScope traitement(0x805E0000);
    const uint32_t n = SemainesOuvrees();
    // Rounded up, so the odd week counts: 35 weeks give 18, and 36 give 18 too.
    const uint32_t demi = (n + 1) / 2;
    // Number 0 is translated to the default alternation, so it has to be read from the handle
    // before the next creation moves it.
    if (CreerAlternance("", 0, FrequenceHebdomadaire, {}))
        AjouterTranslation(ContexteTable(NomTable), 0, XiNumeroCourant(h));
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    CreerAlternance(CodeAlternanceH(), n, FrequenceHebdomadaire, toutes);
    CreerAlternance(CodeAlternanceQ(), demi, FrequenceQ, toutes);
    CreerAlternance(CodeAlternanceQ1(), demi, FrequenceQ1, toutes);
    CreerAlternance(CodeAlternanceQ2(), demi, FrequenceQ2, toutes);
}

// Deletes the current alternation after freeing it from what uses it: the courses go over to the
// default alternation, then its relations go, then the record. Force passes over the protection,
// but not over the lack of a current record.
bool SupprimerAlternanceCourante(bool forcer)
{
    TAlternance* h = HandleAlternances();
    if (!h || XiNumeroCourant(h) == 0 || (!forcer && EstAlternanceProtegee()))
        return false;
    // Kept now, because the search for the default alternation and the deletions below move the
    // current record.
    const uint32_t alternance = XiNumeroCourant(h);
    return RunDataChange(0x805E0300, [&] {
        if (const auto& f = CrochetsDesCours().RemplacerAlternanceDesCours)
            f(alternance, IdentAlternanceParDefaut());
        if (HandleRelations())
            PourChaqueRelationDAlternance(alternance, [] {
                SupprimerRelationCourante(true);
                return 0;
            });
        // Without this reading, the deletion could fall on the record the steps above left
        // current, such as the default alternation.
        if (!XiLireArticle(h, alternance))
            return false;
        return XiSupprimer(h);
    });
}

bool SupprimerAlternances(TListeCardinaux& liste)
{
    // Each deletion is made without force, so protected alternations in the list stay.
    return AppliquerALaListeSousCommande(HandleAlternances(), liste, 0x805E0301,
                                         [] { return SupprimerAlternanceCourante(false); });
}

// Gives a standard alternation without weeks its whole year again: all the weeks, the frequency of
// its code, and a relation to the full-year period in each calendar. One that already has weeks is
// left as it is, so a second call changes nothing.
void ReattacherAlternanceParDefaut(uint32_t alternance)
{
    TAlternance* h = HandleAlternances();
    if (!h || alternance == 0)
        return;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, alternance) || !h->DomaineAlternance.EstVide())
        return;
    const std::string code = Code(*h);
    // The codes are compared with these fixed letters, not with the dictionary's texts; another
    // code leaves before anything is changed.
    uint8_t choix = 0;
    if (code == "H")
        choix = FrequenceHebdomadaire;
    else if (code == "Q")
        choix = FrequenceQ;
    else if (code == "Q1")
        choix = FrequenceQ1;
    else if (code == "Q2")
        choix = FrequenceQ2;
    else
        return;
    ModifierDomaineAlternanceCourante(TypeDomaineHebdomadaire::Toutes());
    ModifierChoixFrequenceAlternanceCourante(choix);
    const uint32_t anneeComplete = IdentPeriodeAnneeComplete();
    // Rank 0 is included as well as the last: with two calendars the ranks 0, 1 and 2 give three
    // relations.
    for (int32_t rang = 0; rang <= NombreDeCalendriers(); ++rang)
        CreerRelation(alternance, anneeComplete, CalendrierDeRang(rang));
}

// ---- Integrity check and dump ------------------------------------------------------------------

namespace {

// Checks that a standard alternation exists with the wanted numerator. The test's search leaves
// the record found current, and its numerator is read only if the search succeeded.
bool VerifierAlternanceParDefaut(const std::string& code, uint32_t attendu, bool reparer, bool signaler)
{
    TAlternance* h = HandleAlternances();
    // Nothing to dump and nothing to delete: a missing default alternation is created again.
    return cadre::VerifierAvecReparation(
        reparer, signaler,
        Format("L'alternance par défaut de code %s n'existe pas ou n'a pas le numérateur voulu %d", {code, int(attendu)}),
        Format("Impossible de recreer l'alternance par défaut de code %s", {code}),
        [&] { return ChercherAlternanceDeCode(code) && h->Numerateur == attendu; },
        [&] {
            // A wrong numerator is corrected in place; a missing alternation runs the whole
            // creation of the defaults.
            if (ChercherAlternanceDeCode(code))
                ModifierNumerateurAlternanceCourante(attendu);
            else
                CreerAlternancesParDefaut();
        },
        [] { return std::string(); }, [] {});
}

} // namespace

// Checks the four standard alternations first, then each record's numerator, weeks and frequency,
// and answers true only if all were right or put right. With no table there is nothing to check
// and it answers true.
bool VerifierAlternances(bool reparer, bool signaler)
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return true;
    XiPositionGuard garde(h);
    const uint32_t n = SemainesOuvrees();
    const std::string codeH = CodeAlternanceH(), codeQ = CodeAlternanceQ(), codeQ1 = CodeAlternanceQ1(),
                      codeQ2 = CodeAlternanceQ2();
    // The first of the four that cannot be put right stops this series, but the records are still
    // checked one by one below.
    bool resultat = VerifierAlternanceParDefaut(codeH, n, reparer, signaler) &&
                    VerifierAlternanceParDefaut(codeQ, (n + 1) / 2, reparer, signaler) &&
                    VerifierAlternanceParDefaut(codeQ1, (n + 1) / 2, reparer, signaler) &&
                    VerifierAlternanceParDefaut(codeQ2, (n + 1) / 2, reparer, signaler);
    const std::string impossible = "Correction impossible pour l'alternance ";
    auto tracer = [] { return TracerAlternanceCourante(8, "", 0); };
    // Without force, so a standard alternation that cannot be corrected is not deleted.
    auto supprimer = [] { SupprimerAlternanceCourante(false); };
    const uint32_t anneeComplete = IdentPeriodeAnneeComplete();
    for (uint32_t numero : cadre::NumerosDansIndex(h, 0)) {
        // The check may delete records as it goes, so a number from the list may no longer be
        // readable.
        if (!XiLireArticle(h, numero))
            continue;
        // With 35 weeks, a numerator of 40 is brought down to 35; lower ones pass as they are.
        bool ok = cadre::VerifierAvecReparation(
            reparer, signaler, "Numérateur incorrect pour l'alternance ", impossible, [&] { return h->Numerateur <= n; },
            [&] { ModifierNumerateurAlternanceCourante(n); }, tracer, supprimer);
        // Worked out when called, for the record then current: no weeks for a record without a
        // code, otherwise those of its periods.
        auto domaineAttendu = [&] {
            return h->Code[0] == 0 ? TypeDomaineHebdomadaire{} : DomainePeriodesAlternanceCourante();
        };
        // After a failed correction the record may have been deleted, so the later checks are not
        // run on it.
        if (ok)
            ok = cadre::VerifierAvecReparation(
                reparer, signaler, "Domaine incorrect pour l'alternance ", impossible,
                [&] { return h->DomaineAlternance == domaineAttendu(); },
                [&] { ModifierDomaineAlternanceCourante(domaineAttendu()); }, tracer, supprimer);
        // A fortnight code keeps its frequency only while a relation ties it to the full-year
        // period in calendar 0. Q1 without that relation is expected to be weekly, like the other
        // codes.
        auto frequenceAttendue = [&]() -> uint8_t {
            const std::string code = Code(*h);
            const uint8_t choix = code == codeQ ? FrequenceQ : code == codeQ1 ? FrequenceQ1 : code == codeQ2 ? FrequenceQ2 : 0;
            if (choix != 0 && ChercherRelation(XiNumeroCourant(h), anneeComplete, 0))
                return choix;
            return FrequenceHebdomadaire;
        };
        if (ok)
            ok = cadre::VerifierAvecReparation(
                reparer, signaler, "Frequence incorrect pour l'alternance ", impossible,
                [&] { return h->ChoixFrequence == frequenceAttendue(); },
                [&] { ModifierChoixFrequenceAlternanceCourante(frequenceAttendue()); }, tracer, supprimer);
        resultat = resultat && ok;
    }
    return resultat;
}

std::string TracerAlternanceCourante(uint32_t masque, const std::string& suffixe, int32_t largeur)
{
    TAlternance* h = HandleAlternances();
    // The function that builds a part reads the handle without testing it; the second argument
    // tells whether there is one. Part 6, the weeks, comes from the default case.
    return TexteTrace(TexteFormate("%*s", int(largeur), "Alternance"), h != nullptr, masque, 6, suffixe,
                      [h](uint32_t i) -> std::string {
                          switch (i) {
                          case 0: return TexteFormate("N\xC2\xB0%d;", int(XiNumeroCourant(h)));
                          case 1: return TexteFormate("Position = %8X;", unsigned(h->Position));
                          case 2: return TexteFormate("Ident = %d;", int(h->Ident));
                          case 3: return "Code = '" + Code(*h) + "';";
                          case 4: return "Numerateur = " + std::to_string(h->Numerateur) + ";";
                          case 5: return "ChoixFrequence = " + TexteChoixFrequence(h->ChoixFrequence) + ";";
                          default:
                              return "DomaineAlternance = " + TMethodesDomaine::DomaineEnChaine(h->DomaineAlternance, 52) +
                                     ";";
                          }
                      });
}

std::string TracerAlternance(uint32_t alternance, uint32_t masque, const std::string& suffixe, int32_t largeur)
{
    // Brings the numbered record up for the dump of the current one, with the same mask, suffix
    // and width.
    return TracerArticle(HandleAlternances(), alternance, "Alternance", largeur, suffixe,
                         [&] { return TracerAlternanceCourante(masque, suffixe, largeur); });
}

// ---- Merge -------------------------------------------------------------------------------------

namespace {

// Copies the source's alternations into the destination, or matches them by code with those
// already there, and notes the new number of each for the records that refer to it. Adding and
// changing go through HandleAlternances, so the destination must be that handle while this runs.
bool FusionnerDans(TAlternance* s, TAlternance* d, uint8_t phase, bool semainesPartielles,
                   const TypeDomaineHebdomadaire& semainesOptions)
{
    const uint32_t contexte = ContexteTable(NomTable);
    const uint32_t n = SemainesOuvrees();
    const std::string codes[] = {CodeAlternanceH(), CodeAlternanceQ(), CodeAlternanceQ1(), CodeAlternanceQ2()};
    for (uint32_t numero : cadre::NumerosDansIndex(s, 0)) {
        if (!XiLireArticle(s, numero))
            continue;
        // In phase 1, a merge into only some weeks of the year brings in no alternation at all,
        // and notes no translation either.
        if (phase == 1 && semainesPartielles && !EstDomaineAnneeComplete(semainesOptions))
            continue;
        // The copy is needed after the add: when the code already exists, the search replaces the
        // destination's buffer, and the source's numerator can then be read only from here.
        const TAlternance lue = *s;
        *d = lue;
        // The position belongs to the source's table and means nothing in the destination.
        d->Position = 0;
        // A record that cannot be added is taken to be there already and is looked up by its code,
        // so both bases share one alternation per code. With neither, the number is 0 and the
        // record is passed over.
        if (NoterTranslation(d, AjouterAlternance() || ChercherAlternanceDeCode(Code(lue)), contexte, numero) == 0)
            continue;
        const std::string code = Code(*d);
        // In phase 3 the standard alternations take the source's numerator; the others found in
        // the destination keep their own.
        if (phase == 3 && std::find(std::begin(codes), std::end(codes), code) != std::end(codes))
            ModifierNumerateurAlternanceCourante(lue.Numerateur);
        // In phase 1 a numerator is limited to the weeks of the year: 36 brought into a year of 35
        // becomes 35.
        if (phase == 1 && d->Numerateur > n)
            ModifierNumerateurAlternanceCourante(n);
    }
    return true;
}

} // namespace

bool FusionnerAlternances(int32_t baseSource, int32_t baseDestination, uint8_t phase, bool semainesPartielles,
                          const TypeDomaineHebdomadaire& semainesOptions)
{
    // Supplies the two handles to the merge above; the phase and week choices pass through
    // unchanged.
    return FusionnerTables<TAlternance>(TableAlternance, baseSource, baseDestination, [&](TAlternance* s, TAlternance* d) {
        return FusionnerDans(s, d, phase, semainesPartielles, semainesOptions);
    });
}

// ---- Texts, walker routines, governing alternation ----------------------------------------------

std::string NumerateurEnTexte()
{
    TAlternance* h = HandleAlternances();
    return h ? std::to_string(h->Numerateur) : std::string();
}

std::string ChoixFrequenceEnTexte()
{
    TAlternance* h = HandleAlternances();
    return h ? TexteChoixFrequence(h->ChoixFrequence) : std::string();
}

std::string DomaineAlternanceEnTexte()
{
    TAlternance* h = HandleAlternances();
    return h ? TMethodesDomaine::DomaineEnChaine(h->DomaineAlternance, 52) : std::string();
}

bool AjouterAlternanceCouranteALaListe(TListeCardinaux& liste)
{
    const uint32_t n = AlternanceCourante();
    // Without a current alternation nothing is added, so number 0 does not enter the list.
    return n != 0 && AjouterDansListeTrieeSansDoublon(n, liste);
}

// Makes current the alternation that governs a resource over the given weeks. The one found by the
// precision hook wins over the course's own: with 3 for the course and 5 from the hook, 5 is read,
// and with 0 from the hook 3 stays. It fails when both give 0.
bool SelectionnerAlternanceDeRessource(int32_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines)
{
    TAlternance* h = HandleAlternances();
    const auto& crochets = CrochetsDesCours();
    if (!h)
        return false;
    uint32_t alternance = crochets.AlternanceCoursCourant ? crochets.AlternanceCoursCourant() : 0;
    if (crochets.AlternanceDePrecision)
        if (const uint32_t deRelation = crochets.AlternanceDePrecision(genre, ressource, semaines))
            alternance = deRelation;
    return alternance != 0 && XiLireArticle(h, alternance);
}

void LireAlternancesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre)
{
    // The size has to follow the same version tests as LireAlternances and its old reader, because
    // it cuts the block they then decode. A layout added there needs its size here.
    const uint32_t taille = !VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1) ? TailleEnregistrementAlternance
                            : EnteteBaseCourante().Majeure > 8                          ? TailleEnregistrementAlternanceV9
                                                                                      : TailleEnregistrementAlternanceAncien;
    LireBlocAncienFormat(flux, nombre, taille, LireAlternances);
}
