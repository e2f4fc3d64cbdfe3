/*
 * Stores the periods, which are named sets of weeks linked to calendars through the relation
 * table. Most functions act on one shared record buffer, the one HandlePeriodes returns, so a
 * search or read changes which period is current, and variants taking a record number load that
 * record before calling the current-record variant. Field changes go through
 * ModifierCourantePeriodes, which refuses the full-year period, recognised by both its stored
 * label and its weeks. Creation and deletion keep the relations in step, because a period other
 * than the full year must belong to at least one calendar. The rest reads and writes file records,
 * compares or copies periods between two bases, and computes week sets.
 */
#include "model/calendar/Periodes.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/XiEstampilles.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace octets;
using namespace calendrier;

// These are Windows-1252 bytes, and the two leading spaces belong to the stored value. The literal
// is split after \xE9 because the following e is itself a hexadecimal digit and would be absorbed
// into the escape.
const char LibelleAnneeCompleteStocke[] = "  Ann\xE9" "e Compl\xE8te";
const std::array<int32_t, 15> PalettePeriodes = {0xFFCCFF, 0xFFFFCC, 0x00FF00, 0xCC66FF, 0xFF9933,
                                                 0x0066CC, 0xFFFF00, 0x996600, 0x99CCFF, 0x008080,
                                                 0x800000, 0x330099, 0x33CC99, 0xFF0099, 0x999966};

namespace {

// These are offsets in the record in memory. In the field maps below they come third in each
// entry, after the offset and width in the file record, and the two sets of offsets are
// independent.
constexpr uint16_t PLibelle = offsetof(TPeriode, Libelle);
constexpr uint16_t PDomaine = offsetof(TPeriode, DomainePeriode);
constexpr uint16_t PAbreviation = offsetof(TPeriode, Abreviation);
constexpr uint16_t PRacine = offsetof(TPeriode, LibelleRacine);
constexpr uint16_t PCouleur = offsetof(TPeriode, Couleur);
constexpr uint16_t PCloturee = offsetof(TPeriode, EstCloturee);
// One byte more than the characters, because the first byte of a stored text holds its length.
constexpr uint16_t LargeurLibelle = LongueurLibellePeriode + 1;
constexpr uint16_t LargeurAbreviation = LongueurAbreviationPeriode + 1;

// The weeks lead and the label follows, so a search on this key needs both members filled in the
// buffer first, as ChercherPeriode does.
constexpr cadre::PartieCle CleDomaineLibelle[] = {{PDomaine, 7, ComparerDomainesParLeDebut},
                                                  {PLibelle, LargeurLibelle, ComparerChainesCourtes}};
constexpr cadre::PartieCle CleDomainePeriodes[] = {{PDomaine, 7, ComparerDomainesParLeDebut}};
constexpr cadre::PartieCle CleLibelle[] = {{PLibelle, LargeurLibelle, ComparerChainesCourtes}};
constexpr cadre::Index IndexPeriode[] = {{true, CleDomaineLibelle}, {false, CleDomainePeriodes}, {false, CleLibelle}};

// The first two numbers of an entry describe bytes of existing files. Moving a member of TPeriode
// is harmless here, but changing a file offset would misread bases already saved.
constexpr cadre::Champ ChampsPeriode[] = {
    {0, 4, cadre::MembreIdent, 4},
    {4, LargeurLibelle, PLibelle, LargeurLibelle, cadre::Conversion::Texte},
    {30, 7, PDomaine, 7, cadre::Conversion::Octets},
    {37, LargeurAbreviation, PAbreviation, LargeurAbreviation, cadre::Conversion::Texte},
    {40, LargeurLibelle, PRacine, LargeurLibelle, cadre::Conversion::Texte},
    {68, 4, PCouleur, 4},
    {72, 1, PCloturee, 1}};
constexpr cadre::Disposition DispositionsPeriode[] = {{TailleEnregistrementPeriode, ChampsPeriode}};
// Old-format streams before major version 10: no Ident, the fields in another order.
constexpr cadre::Champ ChampsPeriodeAncienne[] = {
    {0, LargeurLibelle, PLibelle, LargeurLibelle, cadre::Conversion::Texte},
    {26, LargeurAbreviation, PAbreviation, LargeurAbreviation, cadre::Conversion::Texte},
    {29, 7, PDomaine, 7, cadre::Conversion::Octets},
    {36, 4, PCouleur, 4},
    {40, LargeurLibelle, PRacine, LargeurLibelle, cadre::Conversion::Texte},
    {66, 1, PCloturee, 1}};
constexpr cadre::Disposition DispositionPeriodeAncienne{TailleEnregistrementPeriodeAncien, ChampsPeriodeAncienne};

// Any byte but 0 stored for the closed flag reads as true.
bool NormaliserCloture(void* article, const cadre::Disposition&)
{
    // A C++ bool holding anything but 0 or 1 has no defined behaviour, so the byte is corrected
    // through a byte pointer before anyone reads the member. A stored 2 becomes 1, and two closed
    // periods then compare as equal in a merge.
    uint8_t* octet = static_cast<uint8_t*>(article) + PCloturee;
    *octet = *octet != 0 ? 1 : 0;
    return true;
}

} // namespace

// Merges, checks and defaults are the unit's own (see DeclarerPeriodes).
const cadre::Table TablePeriode{
    .nom = "PERIODE",
    .module = 0x60,
    .tailleArticle = sizeof(TPeriode),
    .index = IndexPeriode,
    .dispositions = DispositionsPeriode,
    .membreCle = PLibelle,
    .largeurCle = LargeurLibelle,
    .libelle = "Periode",
    // Phase 0 compares the periods of the two bases.
    .passesFusion = 0b1011,
    .apresLecture = NormaliserCloture,
    .etat = cadre::EtatDe<TPeriode>,
    .verifier = VerifierPeriodes,
};

namespace {

cadre::EtatTable* PeriodesCourante()
{
    return cadre::Etat(TablePeriode);
}

constexpr std::string_view NomTablePeriodes = "PERIODE";

// The terminating zero is dropped, since stored texts carry a length instead: sizeof gives 17 and
// the view holds 16 bytes. With the zero included, no stored label would ever match.
std::string_view LibelleStocke()
{
    return {LibelleAnneeCompleteStocke, sizeof LibelleAnneeCompleteStocke - 1};
}

// Takes bytes already in the stored encoding and applies no length limit, so the text must fit the
// field. Bytes past the text keep their old content, which is why a search key is cleared
// beforehand.
void PoserOctets(uint8_t* champ, std::string_view octets1252)
{
    champ[0] = uint8_t(octets1252.size());
    std::memcpy(champ + 1, octets1252.data(), octets1252.size());
}

// Both conditions count: a period covering all weeks under another label is an ordinary one and
// can be edited. The test uses the stored bytes, not the translated label shown to the user, so it
// does not depend on the language.
bool EstAnneeComplete(const TPeriode& p)
{
    return OctetsCourte(p.Libelle, LongueurLibellePeriode) == LibelleStocke() &&
           EstDomaineAnneeComplete(p.DomainePeriode);
}

// Runs f with record n in the table's buffer, which is why many callers ignore the argument and
// call a function that works on the current period. The value defaut is the answer when the record
// cannot be used.
template <class F, class R>
R SurPeriode(uint32_t n, R defaut, F f)
{
    return SurArticle(HandlePeriodes(), n, defaut, f);
}

// A command on the current period, refused for the full-year period.
template <class F>
bool ModifierCourantePeriodes(CodeTraitement code, F changer)
{
    // Record number 0 means that no period is current, so there is nothing to write back. The
    // caller gets false in that case as well as for the full-year period, and cannot tell the two
    // apart from the result.
    TPeriode* h = HandlePeriodes();
    if (!h || XiNumeroCourant(h) == 0 || EstAnneeComplete(*h))
        return false;
    return ModifierArticleCourant(h, code, changer);
}

// Makes a period current again after work that may have moved the buffer to another one. Number 0
// leaves the buffer as it is.
void RelirePeriode(TPeriode* h, uint32_t n)
{
    if (n != 0)
        XiLireArticle(h, n);
}

void DeclarerPeriodes(TNetBase& base)
{
    // The table has to be declared before it can be found by name and given its two hooks.
    cadre::Declarer(TablePeriode, base);
    TNetXi* t = base.ChercherTable(TablePeriode.nom);
    if (!t)
        return;
    // Gives an empty table its full-year period. A table that already has records is left alone,
    // so running the hook again adds nothing.
    t->SurDefauts = [](TNetXi& table) {
        cadre::EtatTable* e = TablePeriode.etat(table.Base);
        if (!e || XiNombreArticles(e->h) != 0)
            return;
        TreatmentScope traitement(0x80600000);
        InitialiserPeriode(*static_cast<TPeriode*>(e->h));
        AjouterPeriode();
    };
    // Phase 0 compares the periods of the two bases; the data phase copies them.
    t->SurTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases& transfert) {
        // Copying depends on PhaseCourante alone: 0 compares the two bases, any other value
        // copies. PhaseDemandee matters only to the comparison, which it can skip.
        return FusionnerPeriodes(transfert.Source, transfert.Destination, transfert.PhaseDemandee,
                                 transfert.PhaseCourante != 0);
    };
}

} // namespace

void InscrireTablePeriodes()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(NomTablePeriodes, DeclarerPeriodes);
}

void DesinscrireTablePeriodes()
{
    DesinscrireDeclarationTable(NomTablePeriodes);
}

TPeriode* HandlePeriodes()
{
    return cadre::Article<TPeriode>(TablePeriode);
}

// The pointer returned is the table's shared buffer, not a copy. The next read or search on
// periods changes what it points to, so keep a copy of the record if it is needed longer.
TPeriode* PeriodeLue(uint32_t numero)
{
    TPeriode* p = HandlePeriodes();
    return p != nullptr && XiLireArticle(p, numero) ? p : nullptr;
}

// ---- File records ------------------------------------------------------------------------------

void EcrirePeriodeFichier(const TPeriode& p, std::span<uint8_t, TailleEnregistrementPeriode> o)
{
    // Only the texts' characters are written: what lies past a text's length stays zero.
    std::fill(o.begin(), o.end(), uint8_t(0));
    cadre::EcrireArticle(TablePeriode, cadre::EtatTable{}, &p, o.data());
}

void LirePeriodeFichier(std::span<const uint8_t, TailleEnregistrementPeriode> o, TPeriode& p)
{
    // The record is decoded into p with a state of its own, not into the table's buffer, so the
    // current period is not replaced.
    cadre::EtatTable e;
    cadre::LireArticle(TablePeriode, e, cadre::DispositionCourante(TablePeriode), o.data(), &p, 0);
}

bool LirePeriodes(ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle)
{
    // The base's version decides the layout before any record is read, because the two record
    // sizes differ and the wrong one would shift every record after the first.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        return LirePeriodesAnciennes(flux, nombre, garder, controle);
    cadre::EtatTable* e = PeriodesCourante();
    // Without garder the records are still read, which moves the stream past them, but none is
    // added to the table.
    return LireEnregistrements<TailleEnregistrementPeriode>(flux, nombre, controle, [&](uint32_t, const uint8_t* o) {
        // A record of Ident 0 is left out and reported.
        if (garder && e && cadre::LireArticle(TablePeriode, *e, cadre::DispositionCourante(TablePeriode), o, e->h, 0))
            XiAjouter(e->h);
    });
}

bool LirePeriodesAnciennes(ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle)
{
    cadre::EtatTable* e = PeriodesCourante();
    const uint32_t contexte = ContexteTable(NomTablePeriodes);
    return LireEnregistrements<TailleEnregistrementPeriodeAncien>(flux, nombre, controle, [&](uint32_t i, const uint8_t* o) {
        if (!garder || !e)
            return;
        // The old record has no Ident to fill. The decoded fields go straight into the table's
        // buffer, from which AjouterPeriode then adds the period.
        cadre::LireArticle(TablePeriode, *e, DispositionPeriodeAncienne, o, e->h, 0);
        // Each period added is noted under its rank i in the stream together with its new record
        // number, so that a reference by rank can be resolved later. A period that cannot be added
        // leaves -2 in XiResultat.
        if (AjouterPeriode())
            AjouterTranslation(contexte, i, XiNumeroCourant(e->h));
        else
            XiResultat = -2;
    });
}

// ---- Finding -----------------------------------------------------------------------------------

bool EstDomaineAnneeComplete(const TypeDomaineHebdomadaire& semaines)
{
    // All weeks the type can hold are meant, not just those of the school year: a period covering
    // only the weeks of a shorter school year is not a full-year one.
    return semaines == TypeDomaineHebdomadaire::Toutes();
}

bool ChercherPeriodeAnneeComplete()
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return false;
    // The search key is written into the record buffer itself, so the fields of the period that
    // was current are overwritten even if nothing is found.
    h->DomainePeriode = TypeDomaineHebdomadaire::Toutes();
    // PoserOctets leaves the bytes after the text alone, so the end of a longer former label would
    // otherwise stay in the key.
    std::memset(h->Libelle, 0, sizeof h->Libelle);
    PoserOctets(h->Libelle, LibelleStocke());
    XiChercher(h, IndexPeriodeDomaineLibelle);
    // The index compares labels case ignored: the stored bytes must match too.
    return XiResultat == 1 && EstAnneeComplete(*h);
}

uint32_t IdentPeriodeAnneeComplete()
{
    // The value is a record number, comparable with the period numbers used throughout, and not
    // the Ident member of the record.
    return NumeroTrouve(HandlePeriodes(), ChercherPeriodeAnneeComplete);
}

bool EstPeriodeCouranteAnneeComplete()
{
    TPeriode* h = HandlePeriodes();
    return h && EstAnneeComplete(*h);
}

bool ChercherPeriodeDIdent(uint32_t ident)
{
    return ChercherSurIndex(HandlePeriodes(), &TPeriode::Ident, ident, IndexPeriodeIdent);
}

bool ChercherPeriodeDePosition(uint32_t position)
{
    return ChercherSurIndex(HandlePeriodes(), &TPeriode::Position, position, IndexPeriodePosition);
}

bool ChercherPeriode(const TypeDomaineHebdomadaire& semaines, const std::string& libelle)
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return false;
    // Both parts of the key are set, weeks and label. On a hit the found period is current with
    // its label as stored, which may differ from libelle in case because the index ignores it.
    h->DomainePeriode = semaines;
    PoserCourte(h->Libelle, LongueurLibellePeriode, libelle);
    XiChercher(h, IndexPeriodeDomaineLibelle);
    return XiResultat == 1;
}

uint32_t PeriodeDIdent(uint32_t ident)
{
    // Turns an Ident into a record number, and 0 means that no period bears it.
    // ExistePeriodeDIdent relies on that 0.
    return NumeroTrouve(HandlePeriodes(), [ident] { return ChercherPeriodeDIdent(ident); });
}

uint32_t IdentDePeriode(uint32_t periode)
{
    return SurPeriode(periode, uint32_t(0), [](TPeriode& p) { return uint32_t{p.Ident}; });
}

bool PeriodeExiste(uint32_t periode)
{
    return SurPeriode(periode, false, [](TPeriode&) { return true; });
}

bool ExistePeriodeDIdent(uint32_t ident)
{
    return PeriodeDIdent(ident) != 0;
}

int32_t NombrePeriodes()
{
    TPeriode* h = HandlePeriodes();
    return h ? int32_t(XiNombreArticles(h)) : 0;
}

uint32_t PeriodeCourante()
{
    TPeriode* h = HandlePeriodes();
    return h ? XiNumeroCourant(h) : 0;
}

// ---- Reading fields ----------------------------------------------------------------------------

std::string LibellePeriodeCourante()
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return {};
    // The full-year period is shown under a translated name while its stored label stays fixed.
    // The text returned here may therefore differ from the stored one and is no reliable key for
    // ChercherPeriode.
    return EstAnneeComplete(*h) ? TraduireCle("WinPeriodeAnneeComplete") : LireCourte(h->Libelle, LongueurLibellePeriode);
}

std::string LibellePeriode(uint32_t periode)
{
    return SurPeriode(periode, std::string(), [](TPeriode&) { return LibellePeriodeCourante(); });
}

std::string AbreviationPeriodeCourante()
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return {};
    return EstAnneeComplete(*h) ? TraduireCle("WinPeriodeAbreviationAnneeComplete")
                                : LireCourte(h->Abreviation, LongueurAbreviationPeriode);
}

std::string LibelleRacinePeriodeCourante()
{
    // No translation takes place here: for the full-year period, and for a period whose root label
    // was not set after creation, this gives the stored full-year text with its leading spaces.
    TPeriode* h = HandlePeriodes();
    return h ? LireCourte(h->LibelleRacine, LongueurLibellePeriode) : std::string();
}

std::string CalendriersDePeriode(uint32_t periode)
{
    return SurPeriode(periode, std::string(), [periode](TPeriode& p) {
        if (EstAnneeComplete(p))
            return TraduireCle("WinCalendrierAnneeComplete");
        TListeCardinaux liste{};
        ListerCalendriersDePeriode(periode, liste);
        std::string texte;
        // Entries of 0 stand for no calendar and are skipped. The separator depends on the text
        // built so far, not on i, so a skipped first entry leaves no leading comma: 0, A, B gives
        // "A, B".
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            if (liste.Elements[i] == 0)
                continue;
            if (!texte.empty())
                texte += ", ";
            texte += LibelleCalendrier(liste.Elements[i]);
        }
        // The list belongs to this function and is released before the text is returned. An early
        // return added above would have to release it too.
        LibererListeCardinaux(liste);
        return texte;
    });
}

TypeDomaineHebdomadaire DomaineSemainesPeriode(uint32_t periode)
{
    // A period that cannot be read gives an empty set, which adds nothing when the caller builds a
    // union.
    return SurPeriode(periode, TypeDomaineHebdomadaire{}, [](TPeriode& p) { return p.DomainePeriode; });
}

bool EstClotureePeriodeCourante()
{
    TPeriode* h = HandlePeriodes();
    return h && h->EstCloturee;
}

bool EstClotureePeriode(uint32_t periode)
{
    return SurPeriode(periode, false, [](TPeriode& p) { return bool{p.EstCloturee}; });
}

namespace {

bool ParDefaut(uint32_t calendrier, bool renommee)
{
    TPeriode* h = HandlePeriodes();
    if (!h || XiNumeroCourant(h) == 0 || !PeriodeCouranteDansCalendrier(calendrier))
        return false;
    // Model 0 goes with the three trimester names and model 1 with the two semester names. A
    // calendar of another model has no default periods.
    const int32_t modele = ModeleCalendrier(calendrier);
    if (modele != 0 && modele != 1)
        return false;
    const std::string_view racine = OctetsCourte(h->LibelleRacine, LongueurLibellePeriode);
    // A root label still equal to the full-year text was not set after creation:
    // InitialiserPeriode puts it there, and CreerPeriode changes only the label and the weeks.
    if (racine == LibelleStocke())
        return false;
    // Equal root and label mean a default period that kept its name. With renommee false such a
    // period goes on to the next test, and with renommee true it is refused; for a renamed period
    // it is the reverse.
    if ((racine == OctetsCourte(h->Libelle, LongueurLibellePeriode)) == renommee)
        return false;
    // The root is compared with the names in the language in use, so a root label written in
    // another language does not match.
    const std::string texte = LireCourte(h->LibelleRacine, LongueurLibellePeriode);
    if (modele == 0)
        return texte == TraduireCle("WinPeriodeTrimestre1") || texte == TraduireCle("WinPeriodeTrimestre2") ||
               texte == TraduireCle("WinPeriodeTrimestre3");
    return texte == TraduireCle("WinPeriodeSemestre1") || texte == TraduireCle("WinPeriodeSemestre2");
}

} // namespace

bool EstPeriodeCouranteParDefaut(uint32_t calendrier)
{
    return ParDefaut(calendrier, false);
}

bool EstPeriodeCouranteParDefautRenommee(uint32_t calendrier)
{
    return ParDefaut(calendrier, true);
}

bool EstPeriodeParDefaut(uint32_t periode, uint32_t calendrier)
{
    return SurPeriode(periode, false, [&](TPeriode&) { return EstPeriodeCouranteParDefaut(calendrier); });
}

bool EstPeriodeParDefautRenommee(uint32_t periode, uint32_t calendrier)
{
    return SurPeriode(periode, false, [&](TPeriode&) { return EstPeriodeCouranteParDefautRenommee(calendrier); });
}

void AjouterDomainePeriode(uint32_t periode, TypeDomaineHebdomadaire& semaines)
{
    // Adds the period's weeks to what the caller already has. Number 0 or an unreadable record
    // leaves semaines unchanged, and a successful read leaves that period current.
    TPeriode* h = HandlePeriodes();
    if (h && periode != 0 && XiLireArticle(h, periode))
        semaines = semaines | h->DomainePeriode;
}

// ---- Modifiers ---------------------------------------------------------------------------------

bool ModifierLibellePeriodeCourante(const std::string& libelle)
{
    // Only the label changes and LibelleRacine keeps its value. That difference is how ParDefaut
    // later recognises a default period that was renamed.
    return ModifierCourantePeriodes(0x80600200, [&](TPeriode& p) { PoserCourte(p.Libelle, LongueurLibellePeriode, libelle); });
}

bool ModifierLibellePeriode(uint32_t periode, const std::string& libelle)
{
    return SurPeriode(periode, false, [&](TPeriode&) { return ModifierLibellePeriodeCourante(libelle); });
}

bool ModifierDomainePeriodeCourante(const TypeDomaineHebdomadaire& semaines)
{
    return ModifierCourantePeriodes(0x80600202, [&](TPeriode& p) { p.DomainePeriode = semaines; });
}

bool ModifierDomainePeriode(uint32_t periode, const TypeDomaineHebdomadaire& semaines)
{
    return SurPeriode(periode, false, [&](TPeriode&) { return ModifierDomainePeriodeCourante(semaines); });
}

bool ModifierAbreviationPeriodeCourante(const std::string& abreviation)
{
    return ModifierCourantePeriodes(0x80600206,
                            [&](TPeriode& p) { PoserCourte(p.Abreviation, LongueurAbreviationPeriode, abreviation); });
}

bool ModifierLibelleRacinePeriodeCourante(const std::string& libelle)
{
    return ModifierCourantePeriodes(0x80600208,
                            [&](TPeriode& p) { PoserCourte(p.LibelleRacine, LongueurLibellePeriode, libelle); });
}

bool ModifierCouleurPeriodeCourante(int32_t couleur)
{
    return ModifierCourantePeriodes(0x8060020A, [&](TPeriode& p) { p.Couleur = couleur; });
}

bool ModifierEstClotureePeriodeCourante(bool cloturee)
{
    return ModifierCourantePeriodes(0x8060020C, [&](TPeriode& p) { p.EstCloturee = cloturee; });
}

bool ModifierEstClotureePeriodes(TListeCardinaux& liste, bool cloturee)
{
    // An empty list counts as success, and no treatment is opened for it.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(0x8060020D);
    return AppliquerAuxPeriodesDeLaListe(liste, [&] { return ModifierEstClotureePeriodeCourante(cloturee); });
}

// ---- Creating and deleting ---------------------------------------------------------------------

void InitialiserPeriode(TPeriode& p)
{
    // Every field is reset first, so nothing of the record previously in the buffer survives. The
    // result is the full-year period itself, and a caller wanting another period must replace both
    // label and weeks.
    p = TPeriode{};
    PoserOctets(p.Libelle, LibelleStocke());
    PoserOctets(p.LibelleRacine, LibelleStocke());
    p.DomainePeriode = TypeDomaineHebdomadaire::Toutes();
    PoserOctets(p.Abreviation, "AC");
    p.Couleur = CouleurAnneeComplete;
}

bool AjouterPeriode()
{
    return cadre::AjouterCourant(TablePeriode);
}

bool CreerPeriode(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier)
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return false;
    return RunDataChange(0x80600100, [&] {
        // This has to come before the label and weeks are set, as it resets the whole record. The
        // new period keeps the full year's abbreviation, root label and colour until other calls
        // change them.
        InitialiserPeriode(*h);
        PoserCourte(h->Libelle, LongueurLibellePeriode, libelle);
        h->DomainePeriode = semaines;
        if (!AjouterPeriode())
            return false;
        // The number is kept now because linking the period to its calendar may leave another
        // record current.
        const uint32_t nouvelle = XiNumeroCourant(h);
        const bool lie = CreerRelation(IdentAlternanceParDefaut(), nouvelle, calendrier);
        // The new period is read back so that the caller finds it current, and so that the
        // deletion below can check its number. If the read failed, deleting without that check
        // could remove another period.
        RelirePeriode(h, nouvelle);
        // A period that could not be linked to its calendar is not left behind.
        if (!lie && XiNumeroCourant(h) == nouvelle)
            XiSupprimer(h);
        return lie;
    });
}

bool SupprimerPeriodeCourante(bool forcer)
{
    TPeriode* h = HandlePeriodes();
    // The forcer flag lifts only the refusal that protects the full-year period. Without a current
    // record there is still nothing to delete.
    if (!h || XiNumeroCourant(h) == 0 || (!forcer && EstAnneeComplete(*h)))
        return false;
    const uint32_t periode = XiNumeroCourant(h);
    return RunDataChange(0x80600300, [&] {
        // The hook runs while the period still exists, and also receives the number of the
        // full-year period. It is optional and is skipped when not installed.
        if (const auto& sessions = CrochetsDesCours().RetirerPeriodeDesSessions)
            sessions(periode, IdentPeriodeAnneeComplete());
        TRelationAlternancePeriodeCalendrier* r = HandleRelations();
        if (r) {
            // The alternance number is copied before the relation is deleted, because r no longer
            // describes that relation afterwards. The alternance is attached to the default again
            // only if the deletion succeeded.
            PourChaqueRelationDePeriode(periode, [r] {
                const uint32_t alternance = r->Alternance;
                if (SupprimerRelationCourante(true))
                    ReattacherAlternanceParDefaut(alternance);
                return 0;
            });
        }
        // Looking up the full-year period writes its key into this same buffer, and the hook may
        // move it as well. Without this read the deletion could fall on the wrong record.
        if (!XiLireArticle(h, periode))
            return false;
        return XiSupprimer(h);
    });
}

bool SupprimerPeriode(uint32_t periode)
{
    return SurPeriode(periode, false, [](TPeriode&) { return SupprimerPeriodeCourante(false); });
}

bool SupprimerPeriodes(TListeCardinaux& liste)
{
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(0x80600301);
    return AppliquerAuxPeriodesDeLaListe(liste, [] { return SupprimerPeriodeCourante(false); });
}

bool AppliquerAuxPeriodesDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return cadre::PourChaqueDuTableau(HandlePeriodes(), liste, routine);
}

// ---- Periods and calendars ---------------------------------------------------------------------

bool PeriodeDansCalendrier(uint32_t periode, uint32_t calendrier)
{
    TRelationAlternancePeriodeCalendrier* r = HandleRelations();
    if (!r || periode == 0)
        return false;
    // The search key is written into the relation buffer, so the guard restores its position on
    // leaving. Callers use this test during their own walks, which would otherwise lose their
    // place.
    XiPositionGuard garde(r);
    r->Periode = periode;
    r->Calendrier = calendrier;
    XiChercher(r, IndexRelationPeriode);
    return XiResultat == 1;
}

bool PeriodeCouranteDansCalendrier(uint32_t calendrier)
{
    return PeriodeDansCalendrier(PeriodeCourante(), calendrier);
}

void RetirerPeriodeDuCalendrier(uint32_t periode, uint32_t calendrier)
{
    if (!PeriodeDansCalendrier(periode, calendrier))
        return;
    // A period in one calendar only is deleted altogether, since left in none it would fail
    // VerifierPeriodes. In two or more, it loses just its relations with this calendar.
    // SupprimerPeriode refuses the full-year period, which therefore stays as it is.
    if (NombreCalendriersDePeriode(periode) == 1)
        SupprimerPeriode(periode);
    else
        SupprimerRelationsPeriodeCalendrier(periode, calendrier);
}

void RemplacerPeriodeDansCalendrier(uint32_t ancienne, uint32_t calendrier, uint32_t nouvelle)
{
    // The order matters. Once its relations have moved, the old period may no longer be in the
    // calendar, and RetirerPeriodeDuCalendrier would return at once, so it is linked again first.
    // It is then deleted if this was its only calendar, or just unlinked if it has others. The
    // last call links the new period even when there was no relation to move.
    DeplacerRelationsPeriode(calendrier, ancienne, nouvelle);
    CreerRelation(IdentAlternanceParDefaut(), ancienne, calendrier);
    RetirerPeriodeDuCalendrier(ancienne, calendrier);
    CreerRelation(IdentAlternanceParDefaut(), nouvelle, calendrier);
}

int32_t RangPeriodeDansCalendrier(uint32_t calendrier, uint32_t periode)
{
    // Ranks start at 1 in index order and count only the calendar's own periods: with A and C in
    // the calendar and B outside it, C has rank 2. The result is 0 when the period is not in the
    // calendar.
    int32_t rang = 0;
    for (uint32_t n : cadre::NumerosDansIndex(HandlePeriodes(), IndexPeriodeDomaine)) {
        if (PeriodeDansCalendrier(n, calendrier))
            ++rang;
        if (n == periode)
            return PeriodeDansCalendrier(n, calendrier) ? rang : 0;
    }
    return 0;
}

bool EstPeriodeAnneeCompleteOuPartagee(uint32_t periode)
{
    return periode == IdentPeriodeAnneeComplete() || NombreCalendriersDePeriode(periode) > 1;
}

void AlternancesPropresDePeriode(uint32_t periode, uint32_t calendrier, TListeCardinaux& liste)
{
    // The list is emptied before any test, so a period outside the calendar gives an empty list. A
    // period inside it gives at least the default alternance.
    ReinitialiserListeCardinaux(liste);
    InitialiserListeCardinaux(liste);
    if (!PeriodeDansCalendrier(periode, calendrier))
        return;
    TRelationAlternancePeriodeCalendrier* r = HandleRelations();
    PourChaqueRelationDePeriode(periode, [&] {
        // An alternance is the period's own when it has a single relation in the calendar, this
        // one. If it is linked there to two periods the count is 2 and it belongs to neither.
        if (r->Calendrier == calendrier && NombreRelationsAlternanceCalendrier(r->Alternance, calendrier) == 1)
            AjouterDansListeTrieeSansDoublon(r->Alternance, liste);
        return 0;
    });
    if (liste.Nombre == 0)
        AjouterDansListeTrieeSansDoublon(IdentAlternanceParDefaut(), liste);
}

uint32_t AlternanceDePeriode(uint32_t periode, uint32_t calendrier)
{
    TListeCardinaux propres{}, anneeComplete{};
    AlternancesPropresDePeriode(periode, calendrier, propres);
    uint32_t resultat = AucunEnregistrement;
    // One own alternance is the answer. With none or several, the list is compared with the
    // full-year period's, and a positive result leads to the alternance whose code is
    // CodeAlternanceH(). In the remaining cases AucunEnregistrement is returned, so callers must
    // test for that value.
    if (propres.Nombre == 1) {
        resultat = propres.Elements[0];
    } else {
        AlternancesPropresDePeriode(IdentPeriodeAnneeComplete(), 0, anneeComplete);
        if (ComparerListesCardinaux(propres, anneeComplete) > 0) {
            TAlternance* a = HandleAlternances();
            if (a) {
                XiPositionGuard garde(a);
                if (ChercherAlternanceDeCode(CodeAlternanceH()))
                    resultat = XiNumeroCourant(a);
            }
        }
    }
    LibererListeCardinaux(propres);
    LibererListeCardinaux(anneeComplete);
    return resultat;
}

uint32_t AlternancePeriodeCourante(uint32_t calendrier)
{
    return AlternanceDePeriode(PeriodeCourante(), calendrier);
}

// ---- Week domains ------------------------------------------------------------------------------

TypeDomaineHebdomadaire DomaineSemainesCalendrier(const TypeDomaineHebdomadaire& semaines, uint32_t calendrier)
{
    TypeDomaineHebdomadaire r{};
    TPeriode* h = HandlePeriodes();
    if (!h)
        return r;
    // Once other periods exist the full year is ignored. It shares a week with any non-empty
    // request and would always turn the answer into all weeks.
    const bool plusieurs = NombrePeriodes() > 1;
    auto visiter = [&] {
        if (plusieurs && EstAnneeComplete(*h))
            return 0;
        // A period that shares one week contributes all its weeks, not just the common ones:
        // asking for weeks 3 to 4 with a period covering 1 to 10 gives 1 to 10.
        if (!(h->DomainePeriode & semaines).EstVide())
            r = r | h->DomainePeriode;
        return 0;
    };
    if (calendrier == 0) {
        // Every course evaluation and placement asks for it: the last answer of the walk is kept under the
        // stamp of the period table, which is all the walk reads.
        struct TDerniere {
            uint64_t Estampille = 0;
            TypeDomaineHebdomadaire Semaines{}, Resultat{};
        };
        static TDerniere derniere;
        const uint64_t estampille = XiEstampille(h);
        // The period record is read again on leaving either way, as the walk leaves it.
        XiPositionGuard garde(h);
        // A stamp of 0 never counts as a hit, which also keeps the initial, empty entry from being
        // taken for an answer. The requested weeks are compared too, since one stamp can go with
        // many requests.
        if (estampille != 0 && derniere.Estampille == estampille && derniere.Semaines == semaines) {
            r = derniere.Resultat;
        } else {
            for (bool ok = XiPremier(h, IndexPeriodeDomaineLibelle); ok; ok = XiSuivant(h, IndexPeriodeDomaineLibelle))
                visiter();
            derniere = {estampille, semaines, r};
        }
    } else if (NombrePeriodesCalendrier(calendrier) == 1) {
        // A calendar with a single period does not divide the year, so all weeks are returned
        // whatever was asked for.
        return TypeDomaineHebdomadaire::Toutes();
    } else {
        PourChaquePeriodeCalendrier(calendrier, visiter, {}, true, false);
    }
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    // Periods that together cover the school year give the full domain: with a school year of
    // weeks 1 to 44, periods 1 to 20 and 21 to 44 become all weeks. The test for an empty r
    // matters when the school year itself is empty, as the difference would then be empty too and
    // no weeks would turn into all of them.
    if (!r.EstVide() && (annee - r).EstVide())
        r = TypeDomaineHebdomadaire::Toutes();
    return r;
}

namespace {

// The full-year period counts only when it is the only period of the base.
bool PeriodeCompte()
{
    TPeriode* h = HandlePeriodes();
    return !EstAnneeComplete(*h) || NombrePeriodes() <= 1;
}

// Walks the periods in index 3 order without saving: the period found stays current.
bool TrouverDansIndex3(const std::function<bool(const TPeriode&)>& test)
{
    TPeriode* h = HandlePeriodes();
    return PourChaqueNumero(
               h, cadre::NumerosDansIndex(h, IndexPeriodeDomaineLibelle),
               [&] { return PeriodeCompte() && test(*h) ? 1 : 0; }, false) != 0;
}

// Walks the periods of a calendar, the full year kept, without saving: the period found stays current.
bool TrouverDansCalendrier(uint32_t calendrier, const std::function<bool(const TPeriode&)>& test)
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return false;
    return PourChaquePeriodeCalendrier(
               calendrier, [&] { return PeriodeCompte() && test(*h) ? 1 : 0; }, {}, false, true) != 0;
}

} // namespace

bool CalendrierContientValeur(uint32_t calendrier, int32_t semaine)
{
    return TrouverDansCalendrier(calendrier, [&](const TPeriode& p) { return p.DomainePeriode.Contient(semaine); });
}

bool SemaineDansUnePeriode(int32_t semaine)
{
    return TrouverDansIndex3([&](const TPeriode& p) { return p.DomainePeriode.Contient(semaine); });
}

bool PeriodeDuCalendrierCommenceSemaine(uint32_t calendrier, int32_t semaine)
{
    return TrouverDansCalendrier(calendrier, [&](const TPeriode& p) {
        return TMethodesDomaine::PremiereSemaine(p.DomainePeriode) == semaine;
    });
}

bool PeriodeHorsSemaines(int32_t premiere, int32_t derniere)
{
    TPeriode* h = HandlePeriodes();
    if (!h || NombrePeriodes() < 2)
        return false;
    auto dehors = [&] {
        const TypeDomaineHebdomadaire d = h->DomainePeriode;
        // Only a period lying wholly outside counts. For weeks 5 to 40, a period of 38 to 42 is
        // not outside while one of 41 to 44 is. The full-year domain is exempt, as is a base with
        // fewer than two periods.
        return !EstDomaineAnneeComplete(d) &&
               (TMethodesDomaine::PremiereSemaine(d) > derniere || TMethodesDomaine::DerniereSemaine(d) < premiere);
    };
    return PourChaqueNumero(h, cadre::NumerosDansIndex(h, 0), [&] { return dehors() ? 1 : 0; }) != 0;
}

bool PeriodeCouranteEntreDates(double debut, double fin)
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return false;
    // Week 1 starts on PremiereDate(), so week 10 starts 63 days later. The end test uses the
    // first day of the last week: for a period ending in week 10, fin has to be later than that
    // day.
    auto jour = [](int32_t semaine) { return PremiereDate() + 7.0 * (semaine - 1); };
    // A start on the period's first day keeps it (the year starting that very day holds it).
    return debut <= jour(TMethodesDomaine::PremiereSemaine(h->DomainePeriode)) &&
           fin > jour(TMethodesDomaine::DerniereSemaine(h->DomainePeriode));
}

bool PeriodeClotureeHorsDates(double debut, double fin)
{
    TPeriode* h = HandlePeriodes();
    return PourChaqueNumero(h, cadre::NumerosDansIndex(h, 0), [&] {
               // A closed period counts as soon as it is not entirely between the dates, so one
               // that merely overlaps an end of the range is enough.
               return h->EstCloturee && !PeriodeCouranteEntreDates(debut, fin) ? 1 : 0;
           }) != 0;
}

bool ListerPeriodesSemainesAB(TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    InitialiserListeCardinaux(liste);
    TPeriode* h = HandlePeriodes();
    if (!h)
        return false;
    const TypeInfosBase& infos = InfosBase();
    XiPositionGuard garde(h);
    for (uint32_t n : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        // A period is listed when all its weeks fall in SemainesQ1, or all in SemainesQ2. One
        // mixing weeks of both sets is left out unless a single set holds them all, while a period
        // without weeks passes because its difference is empty.
        if ((h->DomainePeriode - infos.SemainesQ1).EstVide() || (h->DomainePeriode - infos.SemainesQ2).EstVide())
            AjouterDansListeTrieeSansDoublon(n, liste);
    }
    return liste.Nombre != 0;
}

TypeDomaineHebdomadaire DomainePeriodesSemainesAB()
{
    TListeCardinaux liste{};
    ListerPeriodesSemainesAB(liste);
    TypeDomaineHebdomadaire r{};
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        r = r | DomaineSemainesPeriode(liste.Elements[i]);
    LibererListeCardinaux(liste);
    return r;
}

int32_t ParcourirPeriodes(int32_t index, const TRoutinePeriode& routine, bool sauver)
{
    TPeriode* h = HandlePeriodes();
    // The index only fixes the order of the visit. With sauver false, the period reached last
    // stays current for the caller.
    return PourChaqueNumero(h, cadre::NumerosDansIndex(h, index), routine, sauver);
}

// ---- Integrity check and dump ------------------------------------------------------------------

bool VerifierPeriodes(bool reparer, bool signaler)
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return true;
    const std::string impossible = "Correction impossible pour la période ";
    auto tracer = [] { return TracerPeriodeCourante(0b1001, "", 0); };
    auto supprimer = [] { SupprimerPeriodeCourante(false); };
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    bool resultat = true;
    // The numbers are collected before the loop, so a deletion made as a repair does not disturb
    // the walk. A number that can no longer be read is skipped.
    for (uint32_t n : cadre::NumerosDansIndex(h, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        // The corrective step is empty in both checks, so deletion is the only remedy supplied.
        // SupprimerPeriodeCourante(false) acts on the current record, which must still be period n
        // at that point.
        bool ok = cadre::VerifierAvecReparation(
            reparer, signaler, "La période est dans aucun calendrier : ", impossible,
            [&] { return EstAnneeComplete(*h) || NombreCalendriersDePeriode(n) != 0; }, [] {}, tracer, supprimer);
        // The second check runs only if the first came out true, since a failed one may have
        // deleted the period its condition would read.
        if (ok)
            ok = cadre::VerifierAvecReparation(
                reparer, signaler, "La période est hors année scolaire : ", impossible,
                [&] { return EstAnneeComplete(*h) || (h->DomainePeriode - annee).EstVide(); }, [] {}, tracer,
                supprimer);
        resultat = resultat && ok;
    }
    return resultat;
}

std::string TracerPeriodeCourante(uint32_t masque, const std::string& suffixe, int32_t largeur)
{
    TPeriode* h = HandlePeriodes();
    // The cases below number the fields from 0, and 8 is the last of them, handled by default. A
    // new field needs its own case and a higher last number here.
    return TexteTrace(TexteFormate("%*s", int(largeur), "Periode"), h != nullptr, masque, 8, suffixe,
                      [h](uint32_t i) -> std::string {
                          switch (i) {
                          case 0: return TexteFormate("N\xC2\xB0%d;", int(XiNumeroCourant(h)));
                          case 1: return TexteFormate("Position = %8X;", unsigned(h->Position));
                          case 2: return TexteFormate("Ident = %d;", int(h->Ident));
                          case 3: return "Libelle = '" + LireCourte(h->Libelle, LongueurLibellePeriode) + "';";
                          case 4:
                              return "DomainePeriode = " + TMethodesDomaine::DomaineEnChaine(h->DomainePeriode, 52) + ";";
                          case 5: return "Abreviation = '" + LireCourte(h->Abreviation, LongueurAbreviationPeriode) + "';";
                          case 6: return "LibelleRacine = '" + LireCourte(h->LibelleRacine, LongueurLibellePeriode) + "';";
                          case 7: return TexteFormate("Couleur = %8x;", unsigned(h->Couleur));
                          default: return std::string("EstCloturee = ") + (h->EstCloturee ? "vrai" : "faux") + ";";
                          }
                      });
}

std::string TracerPeriode(uint32_t periode, uint32_t masque, const std::string& suffixe, int32_t largeur)
{
    return TracerArticle(HandlePeriodes(), periode, "Periode", largeur, suffixe,
                         [&] { return TracerPeriodeCourante(masque, suffixe, largeur); });
}

// ---- Merge -------------------------------------------------------------------------------------

namespace {

void RefuserFusion(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), TraduireCle("WinFusionImpossible"), true, 0, BoutonsMessage::OK, 0);
}

bool FusionnerDansPeriodes(TPeriode* s, TPeriode* d, uint8_t phase, bool copier)
{
    // AjouterPeriode and ChercherPeriode act on the handle of the current base, so the destination
    // has to be current while this runs, and d has to be that handle.
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(s, 0);
    if (copier) {
        const uint32_t contexte = ContexteTable(NomTablePeriodes);
        for (uint32_t n : numeros) {
            if (!XiLireArticle(s, n))
                continue;
            // The source record is copied out of its buffer, and that copy still supplies the
            // search key if the add is refused after d has been filled.
            const TPeriode lue = *s;
            *d = lue;
            // The source's Position is not carried over, so the record is added to the destination
            // without a place inherited from the other base.
            d->Position = 0;
            // If the add is refused, a period with the same weeks and label is looked for and used
            // instead. References to source period 7 then lead to destination period 3 if that is
            // the match, and nothing is duplicated.
            NoterTranslation(
                d, AjouterPeriode() || ChercherPeriode(lue.DomainePeriode, LireCourte(lue.Libelle, LongueurLibellePeriode)),
                contexte, n);
        }
        return true;
    }
    if (phase == 3)
        return true;
    const uint32_t ns = XiNombreArticles(s), nd = XiNombreArticles(d);
    // Different counts are accepted when one base has fewer than two periods, as there is no
    // division to compare: 1 against 4 passes, 3 against 4 is refused with a message.
    if (ns != nd) {
        if (ns < 2 || nd < 2)
            return true;
        RefuserFusion("WinFusionErreurPeriode");
        return false;
    }
    if (ns < 2)
        return true;
    for (uint32_t n : numeros) {
        if (!XiLireArticle(s, n))
            continue;
        const TPeriode lue = *s;
        // A hit also makes the matching period current in the destination, and the closed flags
        // compared next depend on that. One period that is missing, or closed on one side only,
        // stops the merge.
        if (!ChercherPeriode(lue.DomainePeriode, LireCourte(lue.Libelle, LongueurLibellePeriode))) {
            RefuserFusion("WinFusionErreurPeriode");
            return false;
        }
        if (d->EstCloturee != lue.EstCloturee) {
            RefuserFusion("WinFusionErreurPeriodeCloturee");
            return false;
        }
    }
    return true;
}

} // namespace

bool FusionnerPeriodes(int32_t baseSource, int32_t baseDestination, uint8_t phase, bool copier)
{
    return FusionnerTables<TPeriode>(TablePeriode, baseSource, baseDestination,
                                          [&](TPeriode* s, TPeriode* d) { return FusionnerDansPeriodes(s, d, phase, copier); });
}

// ---- Walkers of the course's periods and routines given to walkers ----------------------------

int32_t PourChaquePeriode(const TRoutinePeriode& routine, bool sauver, const std::function<bool()>& filtre)
{
    TPeriode* h = HandlePeriodes();
    const auto& crochets = CrochetsDesCours();
    if (!h)
        return 0;
    // Both hooks are optional. Without them the walk uses calendar 0 and all weeks, so the course
    // sets no limit of its own.
    const uint32_t calendrier = crochets.CalendrierCoursCourant ? crochets.CalendrierCoursCourant() : 0;
    const TypeDomaineHebdomadaire cours =
        crochets.SemainesCoursCourant ? crochets.SemainesCoursCourant() : TypeDomaineHebdomadaire::Toutes();
    // The caller's filter comes first, and the period must then share at least one week with the
    // course. The last argument leaves out the full-year period where the walk allows for it.
    return PourChaquePeriodeCalendrier(
        calendrier, routine, [&] { return (!filtre || filtre()) && !(h->DomainePeriode & cours).EstVide(); }, sauver,
        false);
}

bool FiltrePeriodeCouranteDansCalendrier(uint32_t calendrier)
{
    return PeriodeCouranteDansCalendrier(calendrier);
}

bool FiltrePeriodeRencontreSemaines(const TypeDomaineHebdomadaire& semaines)
{
    // The full year is left to the walk of the course's calendar, which drops it when that calendar has other
    // periods: a course without calendar keeps it while another calendar has periods of its own.
    TPeriode* h = HandlePeriodes();
    return h && !(h->DomainePeriode & semaines).EstVide();
}

void AjouterDomaineSiCloturee(TypeDomaineHebdomadaire& semaines)
{
    TPeriode* h = HandlePeriodes();
    if (h && h->EstCloturee)
        semaines = semaines | h->DomainePeriode;
}

void AjouterDebutsDePlages(TypeDomaineHebdomadaire& semaines)
{
    TPeriode* h = HandlePeriodes();
    if (!h)
        return;
    // Adds the first week of each unbroken run: weeks 3 to 5 and 9 to 10 add 3 and 9. The loop
    // starts at 2 because it looks at the week before, so a run beginning in week 1 adds nothing.
    for (int32_t w = 2; w <= 55; ++w)
        if (h->DomainePeriode.Contient(w) && !h->DomainePeriode.Contient(w - 1))
            semaines.Inclure(w);
}

void AjouterPeriodeCouranteALaListe(TListeCardinaux& liste)
{
    // A current number of 0 means there is no period to add. The list stays sorted and without
    // duplicates, so adding the same period twice changes nothing.
    if (const uint32_t n = PeriodeCourante())
        AjouterDansListeTrieeSansDoublon(n, liste);
}

void AjouterPeriodeCouranteSiCloturee(TListeCardinaux& liste)
{
    if (EstClotureePeriodeCourante())
        AjouterPeriodeCouranteALaListe(liste);
}

void AjouterPeriodeCouranteSiPartielle(const TypeDomaineHebdomadaire& semaines, TListeCardinaux& liste)
{
    TPeriode* h = HandlePeriodes();
    // Keeps a period that is only partly covered: 1 to 10 against weeks 5 to 20 is added because 1
    // to 4 remain, while against 1 to 12 it is fully covered and left out.
    if (h && !(h->DomainePeriode & semaines).EstVide() && !(h->DomainePeriode - semaines).EstVide())
        AjouterPeriodeCouranteALaListe(liste);
}

bool PeriodeCouranteNonCloturee()
{
    // With no period table this is true as well, since EstClotureePeriodeCourante then answers
    // false.
    return !EstClotureePeriodeCourante();
}

void LirePeriodesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre)
{
    // LirePeriodes makes this same version test to choose its layout, so the two must agree.
    // Otherwise the block would be cut with one record size and decoded with the other.
    const bool ancien = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(flux, nombre, ancien ? TailleEnregistrementPeriodeAncien : TailleEnregistrementPeriode,
                         LirePeriodes);
}
