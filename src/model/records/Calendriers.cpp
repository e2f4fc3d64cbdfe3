/*
 * Keeps the calendar table: its record layout, keys, lookups, edits, deletion steps and its part
 * in merging two bases. TableCalendrier ties these together, and InscrireTableCalendriers plugs
 * them into the data framework and fills the hooks through which other modules reach calendars by
 * record number. The functions share one piece of state, the table's current record, which a
 * search overwrites. Lookups that must not disturb the caller therefore hold a position guard,
 * while the Chercher functions move to the record found. In a merge, pass 0 settles which case
 * applies, later passes copy or match the calendars, and ApresFusionCalendriers then attaches
 * classes and courses that have none.
 */
#include "model/records/Calendriers.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"

#include <cstddef>
#include <utility>

using namespace cadre;

namespace {

// In the old single-stream format the calendars follow the periods; the relations refer to them.
constexpr int32_t RangAncienCalendriers = 520;

// These offsets and sizes feed the keys, the file layouts and the dump alike, so a change to
// TCalendrier reaches all three at once, but the file offsets below stay fixed by hand.
constexpr uint16_t MLibelleCalendrier = offsetof(TCalendrier, Libelle);
constexpr uint16_t LLibelleCalendrier = sizeof(TCalendrier::Libelle);
constexpr uint16_t MModele = offsetof(TCalendrier, ModeleCalendrier);
constexpr uint16_t MRangCalendrier = offsetof(TCalendrier, Rang);

// Numbers passed to XiChercher. The entries of IndexCalendrier are reached as 3 and 4 in their
// order there, so reordering that array without changing these constants would search with the
// wrong key.
constexpr int32_t IndexCleCalendrier = 3;
constexpr int32_t IndexRang = 4;

// The model is compared before the label, so calendars group by model and the same label under two
// models makes two different keys.
constexpr PartieCle CleModeleLibelle[] = {{MModele, 1, ComparerOctet}, {MLibelleCalendrier, LLibelleCalendrier, ComparerChainesCourtes}};
constexpr PartieCle CleRang[] = {{MRangCalendrier, 4, ComparerCardinaux}};
constexpr Index IndexCalendrier[] = {{false, CleModeleLibelle}, {true, CleRang}};

// Each entry gives file offset, file size, member offset and member size. The 36 bytes run as
// Ident 0 to 3, label 4 to 29, model 30, a byte at 31 that is not read, then rank 32 to 35.
constexpr Champ ChampsCalendrier[]
    = {{0, 4, MembreIdent, 4}, {4, 26, MLibelleCalendrier, LLibelleCalendrier, Conversion::Texte}, {30, 1, MModele, 1}, {32, 4, MRangCalendrier, 4}};
constexpr Disposition DispositionsCalendrier[] = {{36, ChampsCalendrier}};

// Old single-stream bases before version 10: the same fields without Ident.
constexpr Champ ChampsFlux32[]
    = {{0, 26, MLibelleCalendrier, LLibelleCalendrier, Conversion::Texte}, {26, 1, MModele, 1}, {28, 4, MRangCalendrier, 4}};
// Without the four bytes of Ident each offset drops by 4: the label starts at 0, the model is at
// 26 and the rank at 28, which ends the record at 32.
constexpr Disposition DispositionFlux32{32, ChampsFlux32};

// Called by the dump with the whole record, which is why the model's entry in TraceCalendrier
// gives 0 for both offset and size.
std::string TexteModele(const void* article)
{
    return LibelleModeleCalendrier(static_cast<const TCalendrier*>(article)->ModeleCalendrier);
}

constexpr ChampTrace TraceCalendrier[] = {
    {"Libelle = '%s';", MLibelleCalendrier, LLibelleCalendrier},
    {"ModeleCalendrier = %s;", 0, 0, GenreTrace::Texte, TexteModele},
    {"Rang = %d;", MRangCalendrier, 4, GenreTrace::Entier},
};

// The pointer returned serves both as the record's buffer and as the handle given to the Xi
// functions. Writing a field through it prepares a search key and so overwrites the record in
// memory. It can be null, which callers test first.
TCalendrier* CalendriersCourant() { return Article<TCalendrier>(TableCalendrier); }

// Declared ahead because DeclarerTableCalendrier attaches it to the table before its definition
// further down.
bool FusionCalendriers(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert);
// Set once the end-of-phase routine has been added. The hooks are plain assignments that may be
// repeated, but that routine is appended to a list and would run twice after a second
// registration.
bool FInscritCalendriers = false;

// Null means that this genre of resource carries no calendar. Callers turn that into calendar 0,
// or into no restriction when they test a period.
const Table* TableDeGenre(uint8_t genre)
{
    switch (genre) {
    case 1: return &groupes::TableGroupe;
    case 2: return &TableClasse;
    case 3: return &TablePartieDeClasse;
    default: return nullptr;
    }
}

// Gives 0 both when the table has no handle and when no record is current.
uint32_t NumeroCourantDe(const Table& t)
{
    void* h = Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}

} // namespace

// The bits set in passesFusion are 0, 1 and 3. They go with FusionCalendriers, which checks in
// pass 0, always copies in pass 3 and otherwise copies or matches according to the case found.
const Table TableCalendrier{
    .nom = "CALENDRIER",
    .module = 0x66,
    .tailleArticle = sizeof(TCalendrier),
    .index = IndexCalendrier,
    .dispositions = DispositionsCalendrier,
    .libelle = "Calendrier",
    .trace = TraceCalendrier,
    .champsIdentifiants = 1,
    .passesFusion = 0b1011,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TCalendrier>,
    .verifier = VerifierTableCalendrier,
};

// The table has to be declared first, since it is then looked up by name in the base to receive
// its merge routine.
void DeclarerTableCalendrier(TNetBase& base)
{
    Declarer(TableCalendrier, base);
    TNetXi* t = base.ChercherTable(TableCalendrier.nom);
    t->SurTransfert = FusionCalendriers;
}


void InscrireTableCalendriers()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableCalendrier.nom, DeclarerTableCalendrier);
    InscrireLecteurAncien(RangAncienCalendriers, TableCalendrier, LireCalendriersBaseAncienne);

    CrochetsCalendriers& c = CrochetsDesCalendriers();
    c.CalendrierExiste = CalendrierEnregistre;
    c.IdentDeCalendrier = IdentCalendrier;
    c.CalendrierDIdent = CalendrierDeLIdent;
    c.LibelleCalendrier = LibelleDuCalendrier;
    c.ModeleCalendrier = ModeleDuCalendrier;
    // The hook takes a signed rank. Zero and negative values answer 0 here, because -1 converted
    // to unsigned would become a search for rank 4294967295.
    c.CalendrierDeRang = [](int32_t rang) { return rang > 0 ? CalendrierDuRang(uint32_t(rang)) : 0u; };
    c.RangCalendrier = [](uint32_t calendrier) { return int32_t(RangDuCalendrier(calendrier)); };
    c.NombreDeCalendriers = [] { return int32_t(NombreCalendriers()); };
    c.CalendrierCourant = CalendrierEnCours;
    // Unindented: the dump that nests it indents it.
    c.TracerCalendrier = [](uint32_t calendrier) { return TracerCalendrier(calendrier, 8, "", 0); };
    c.ExisteCalendrierTrimestriel = ExisteCalendrierDeTrimestres;
    c.ExisteCalendrierSemestriel = ExisteCalendrierDeSemestres;
    c.SupprimerTousLesCalendriers = SupprimerTousCalendriers;
    // The frequency choice of an alternation named by its bits: every week, weeks Q1, weeks Q2.
    c.TexteChoixFrequence = [](uint8_t choix) {
        std::string texte;
        const std::pair<uint8_t, std::string> bits[] = {
            {1, CodeAlternanceH()}, {2, CodeAlternanceQ1()}, {4, CodeAlternanceQ2()}};
        // The names of the bits set are joined by commas. A choice of 5 (1 + 4) gives the codes H
        // and Q2 between brackets, and 0 gives an empty pair of brackets.
        for (const auto& [bit, nom] : bits)
            if ((choix & bit) != 0)
                texte += (texte.empty() ? "" : ",") + nom;
        return "[" + texte + "]";
    };
    // After the data passes, once classes and courses are in.
    if (!FInscritCalendriers)
        CrochetsDeLaBase().FinPhase.emplace_back(
            [](TNetBase*, TNetBase*, TypeTransfertBases& transfert) { return ApresFusionCalendriers(transfert); });
    FInscritCalendriers = true;

    // Classes that refer to the deleted calendar go back to 0, no calendar. The false answer lets
    // the walk go on to the next class.
    InscrireEtapeSuppression(TableCalendrier, RangSuppressionCalendrier::Classes, [](uint32_t calendrier) {
        ParcourirClasses(0, [calendrier] {
            const auto* classe = Article<TClasse>(TableClasse);
            if (classe && classe->Calendrier == calendrier)
                ModifierCalendrierClasseCourante(0);
            return false;
        });
    });
    // The periods are gathered in a list before any is detached, so the changes do not disturb the
    // search that finds them. The list must be released afterwards.
    InscrireEtapeSuppression(TableCalendrier, RangSuppressionCalendrier::Periodes, [](uint32_t calendrier) {
        TListeCardinaux periodes{};
        ListerPeriodesCalendrier(calendrier, false, periodes);
        for (uint32_t i = 0; i < periodes.Nombre; ++i)
            RetirerPeriodeDuCalendrier(periodes.Elements[i], calendrier);
        LibererListeCardinaux(periodes);
    });
    InscrireEtapeSuppression(TableCalendrier, RangSuppressionCalendrier::Relations, [](uint32_t calendrier) {
        PourChaqueRelationDeCalendrier(calendrier, [] {
            SupprimerRelationCourante(true);
            return 0;
        });
    });
    // The hook is fetched when a calendar is deleted, not at registration, so the courses' module
    // may fill it later than this call.
    InscrireEtapeSuppression(TableCalendrier, RangSuppressionCalendrier::Cours,
                             [](uint32_t calendrier) {
                                 CrochetsDesCoursRessources().RetirerCalendrierDesCours(calendrier);
                             });
}

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t CalendrierSansLibelle() { return 0; }
uint32_t IdentCalendrier(uint32_t calendrier) { return IdentDe(TableCalendrier, calendrier); }
uint32_t CalendrierDeLIdent(uint32_t ident) { return NumeroDIdent(TableCalendrier, ident); }
bool ExisteCalendrierDIdent(uint32_t ident) { return ExisteIdent(TableCalendrier, ident); }
bool ChercherCalendrierDIdent(uint32_t ident) { return ChercherIdent(TableCalendrier, ident); }

// The rank is written into the current record as the search key, so the guard is needed to bring
// the caller's record back. The number found is read for the return value before the guard is
// destroyed.
uint32_t CalendrierDuRang(uint32_t rang)
{
    TCalendrier* h = CalendriersCourant();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    h->Rang = rang;
    XiChercher(h, IndexRang);
    return XiResultat == 1 ? XiNumeroCourant(h) : 0;
}

// CalendrierDuRang leaves the position as it was, so a second step by record number is needed to
// make the calendar current.
bool ChercherCalendrierDeRang(uint32_t rang)
{
    const uint32_t n = CalendrierDuRang(rang);
    return n != 0 && Chercher(TableCalendrier, n);
}

uint32_t RangDuCalendrier(uint32_t calendrier)
{
    return SurArticle(TableCalendrier, calendrier, 0u, [](void* h) { return static_cast<TCalendrier*>(h)->Rang; });
}

// Leaves the calendar found as the current one, unlike CalendrierDuRang. Callers that must keep
// their place put a guard around it.
bool ChercherCalendrierParCle(std::string_view libelle, uint8_t modele)
{
    TCalendrier* h = CalendriersCourant();
    if (!h)
        return false;
    // Noted before the key is written, as it is the only way back to the record after a failed
    // search.
    const uint32_t avant = XiNumeroCourant(h);
    PoserTexte(h, MLibelleCalendrier, LLibelleCalendrier, libelle);
    h->ModeleCalendrier = modele;
    XiChercher(h, IndexCleCalendrier);
    if (XiResultat == 1)
        return true;
    // The label and model in memory are now those of the key, so the former record is read again.
    // If none was current, the key stays in the buffer.
    if (avant != 0)
        XiLireArticle(h, avant);
    return false;
}

bool CalendrierEnregistre(uint32_t calendrier) { return Existe(TableCalendrier, calendrier); }
uint32_t NombreCalendriers() { return Nombre(TableCalendrier); }
std::string LibelleCalendrierCourant() { return TexteCourant(TableCalendrier, MLibelleCalendrier, LLibelleCalendrier); }
std::string LibelleDuCalendrier(uint32_t calendrier) { return Texte(TableCalendrier, calendrier, MLibelleCalendrier, LLibelleCalendrier); }

std::string LibelleModeleCalendrier(uint8_t modele)
{
    switch (modele) {
    case ModeleDeCalendrier::Trimestriel: return TraduireCle("WinCalendrierTrimestriel");
    case ModeleDeCalendrier::Semestriel: return TraduireCle("WinCalendrierSemestriel");
    case ModeleDeCalendrier::Personnalise: return TraduireCle("WinCalendrierPersonnalise");
    default: return {};
    }
}

std::string LibelleModeleCalendrierCourant()
{
    TCalendrier* h = CalendriersCourant();
    return h && XiNumeroCourant(h) != 0 ? LibelleModeleCalendrier(h->ModeleCalendrier) : std::string();
}

// The missing calendar is sorted out before the cast, since -1 narrowed to a byte would become 255
// and pass for a model.
std::string LibelleModeleDeCalendrier(uint32_t calendrier)
{
    const int32_t modele = ModeleDuCalendrier(calendrier);
    return modele < 0 ? std::string() : LibelleModeleCalendrier(uint8_t(modele));
}

// A wider signed type than the stored byte, so that -1 for a missing calendar cannot be confused
// with a model from 0 to 255.
int32_t ModeleDuCalendrier(uint32_t calendrier)
{
    return SurArticle(TableCalendrier, calendrier, int32_t(-1),
        [](void* h) { return int32_t(static_cast<TCalendrier*>(h)->ModeleCalendrier); });
}

bool CalendrierCourantPersonnalise()
{
    TCalendrier* h = CalendriersCourant();
    return h && XiNumeroCourant(h) != 0 && h->ModeleCalendrier == ModeleDeCalendrier::Personnalise;
}

bool CalendrierPersonnalise(uint32_t calendrier)
{
    return ModeleDuCalendrier(calendrier) == ModeleDeCalendrier::Personnalise;
}

namespace {
// Looks for the model under its translated standard label. A calendar of that model with another
// label is not found, and the answer depends on the language in use.
bool ExisteCalendrierModele(uint8_t modele, const char* cle)
{
    TCalendrier* h = CalendriersCourant();
    if (!h)
        return false;
    // Cut as a stored label is.
    TCalendrier c{};
    PoserTexte(&c, MLibelleCalendrier, LLibelleCalendrier, TraduireCle(cle));
    // The search by key moves to the calendar it finds; this brings the caller's record back.
    XiPositionGuard garde(h);
    return ChercherCalendrierParCle(LireTexte(&c, MLibelleCalendrier, LLibelleCalendrier), modele);
}
} // namespace

bool ExisteCalendrierDeTrimestres()
{
    return ExisteCalendrierModele(ModeleDeCalendrier::Trimestriel, "WinCalendrierTrimestriel");
}

bool ExisteCalendrierDeSemestres()
{
    return ExisteCalendrierModele(ModeleDeCalendrier::Semestriel, "WinCalendrierSemestriel");
}

uint32_t CalendrierEnCours() { return NumeroCourantDe(TableCalendrier); }

bool ParcourirCalendriers(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableCalendrier, index, routine);
}

// ---- Calendar of a resource ---------------------------------------------------------------------

uint32_t CalendrierRessourceCourante(uint8_t genre)
{
    const Table* t = TableDeGenre(genre);
    return t ? CalendrierDeGenreRessource(genre, NumeroCourantDe(*t)) : 0;
}

// A resource that does not exist gives 0, the same answer as a genre without calendar.
uint32_t CalendrierRessource(uint8_t genre, uint32_t ressource)
{
    const Table* t = TableDeGenre(genre);
    if (!t || !Existe(*t, ressource))
        return 0;
    return CalendrierDeGenreRessource(genre, ressource);
}

bool PeriodeCouranteDansCalendrierRessourceCourante(uint8_t genre)
{
    if (!TableDeGenre(genre))
        return true;
    return PeriodeCouranteDansCalendrier(CalendrierRessourceCourante(genre));
}

// Three cases: a genre without calendar accepts the period, a missing resource refuses it, and
// otherwise the resource's calendar decides.
bool PeriodeCouranteDansCalendrierRessource(uint8_t genre, uint32_t ressource)
{
    const Table* t = TableDeGenre(genre);
    if (!t)
        return true;
    if (!Existe(*t, ressource))
        return false;
    return PeriodeCouranteDansCalendrier(CalendrierDeGenreRessource(genre, ressource));
}


// ---- Edits --------------------------------------------------------------------------------------

void InitialiserCalendrier() { InitialiserCourant(TableCalendrier); }
bool AjouterCalendrierCourant() { return AjouterCourant(TableCalendrier); }

bool CreerCalendrier(std::string_view libelle, uint8_t modele, uint32_t rang)
{
    return Creer(TableCalendrier, [&](void* a) {
        auto* c = static_cast<TCalendrier*>(a);
        PoserTexte(c, MLibelleCalendrier, LLibelleCalendrier, libelle);
        c->ModeleCalendrier = modele;
        c->Rang = rang;
    });
}

bool ModifierLibelleCalendrierCourant(std::string_view libelle)
{
    return ModifierCourant(TableCalendrier, 0, [&](void* a) { PoserTexte(a, MLibelleCalendrier, LLibelleCalendrier, libelle); });
}

// Keeps ranks distinct. With calendars ranked 1 and 2, giving 2 to the first is refused, while
// giving it 1 again passes the test because the occupant is itself. The lookup keeps the position,
// so the calendar compared and changed is still the caller's.
bool ModifierRangCalendrierCourant(uint32_t rang)
{
    TCalendrier* h = CalendriersCourant();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t occupant = CalendrierDuRang(rang);
    if (occupant != 0 && occupant != XiNumeroCourant(h))
        return false;
    return ModifierCourant(TableCalendrier, 4, [&](void* a) { static_cast<TCalendrier*>(a)->Rang = rang; });
}

bool SupprimerCalendrierCourant(bool forcer) { return SupprimerCourant(TableCalendrier, forcer); }

bool SupprimerCalendrier(uint32_t calendrier) { return Supprimer(TableCalendrier, calendrier, true); }

void SupprimerTousCalendriers()
{
    // The record numbers are collected before the first deletion, as deleting changes the index
    // they come from.
    for (uint32_t n : NumerosDansIndex(TableCalendrier, 0))
        SupprimerCalendrier(n);
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTableCalendrier(bool, bool) { return true; }

std::string TracerCalendrierCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableCalendrier, champs, suffixe, false, false, indentation);
}

std::string TracerCalendrier(uint32_t calendrier, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableCalendrier, calendrier, champs, suffixe, false, false, indentation);
}

// ---- Merge --------------------------------------------------------------------------------------

namespace {

// Only shows the message; the caller must still return false to refuse the merge.
void RefuserFusionCalendriers(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), TraduireCle("WinFusionImpossible"), true, 0, BoutonsMessage::OK, 0);
}

// A copy of a source record with its number there, so that the merge can work in the destination
// without going back to the source table.
struct Calendrier {
    uint32_t numero;
    TCalendrier article;
};

std::vector<Calendrier> CalendriersDe(TNetXi& table)
{
    std::vector<Calendrier> calendriers;
    // The state is taken from the base that owns the given table, so the result does not depend on
    // which base is current. A table that is not open gives an empty list.
    EtatTable* e = TableCalendrier.etat(table.Base);
    if (!e || !e->h)
        return calendriers;
    XiPositionGuard garde(e->h);
    for (uint32_t n : NumerosDansIndex(e->h, 0))
        if (XiLireArticle(e->h, n))
            calendriers.push_back({n, *static_cast<const TCalendrier*>(e->h)});
    return calendriers;
}

// Pass 0: whether the two bases' calendars can go together, and the case the later passes follow.
bool ControlerCalendriers(TNetXi& source, TypeTransfertBases& transfert)
{
    // Without merge options there is no case to record, and the pass is accepted unchecked.
    TOptionsFusion* options = OptionsFusion(transfert);
    if (!options)
        return true;
    const std::vector<Calendrier> sources = CalendriersDe(source);
    // From here the calendar functions act on the destination: s counts its calendars and r those
    // of the source.
    BaseCouranteGuard base(transfert.Destination);
    const uint32_t s = NombreCalendriers();
    const size_t r = sources.size();
    if (s == 0 && r == 0)
        return true;
    if (s != 0 && r == 0) {
        options->FixerCasCalendrier(EtatFusion::CalendriersDestination);
        return true;
    }
    // A single source calendar can be taken over by a destination that has none, unless the
    // options already say that the calendars differ.
    if (s == 0 && r == 1) {
        if (options->Etat & EtatFusion::CalendriersDifferents) {
            RefuserFusionCalendriers("WinFusionErreurDateCalendrier");
            return false;
        }
        options->FixerCasCalendrier(EtatFusion::CalendrierSourceSeul);
        return true;
    }
    // The source has at least two calendars here, as 0 and 1 were handled above. Nothing would
    // tell which one the destination's data should follow.
    if (s == 0) {
        RefuserFusionCalendriers("WinFusionErreur2Calendriers");
        return false;
    }
    // Both bases have calendars, so they must correspond one to one: 2 against 3 is refused at
    // once, and 2 against 2 goes on to the comparison by label and model.
    if (s != r) {
        RefuserFusionCalendriers("WinFusionErreurCalendrier");
        return false;
    }
    TCalendrier* h = CalendriersCourant();
    XiPositionGuard garde(h);
    // Each matched calendar is known from now on, so that the checks of the classes see it.
    const uint32_t contexte = ContexteTable(TableCalendrier.nom);
    for (const Calendrier& c : sources) {
        if (!ChercherCalendrierParCle(LireTexte(&c.article, MLibelleCalendrier, LLibelleCalendrier), c.article.ModeleCalendrier)) {
            RefuserFusionCalendriers("WinFusionErreurCalendrier");
            return false;
        }
        // The search has just made the matching destination calendar current, so its number is the
        // translation of the source's.
        AjouterTranslation(contexte, c.numero, XiNumeroCourant(h));
    }
    return true;
}

bool FusionCalendriers(TNetXi& source, TNetXi&, TypeTransfertBases& transfert)
{
    if (transfert.PhaseCourante == 0)
        return ControlerCalendriers(source, transfert);
    const TOptionsFusion* options = OptionsFusion(transfert);
    // Pass 3 always adds the source's calendars. Other passes add them only in the case of a lone
    // source calendar, and otherwise look for the one with the same label and model.
    const bool copier
        = transfert.PhaseCourante == 3 || (options && (options->Etat & EtatFusion::CalendrierSourceSeul) != 0);
    const std::vector<Calendrier> sources = CalendriersDe(source);
    BaseCouranteGuard base(transfert.Destination);
    TCalendrier* h = CalendriersCourant();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    const uint32_t contexte = ContexteTable(TableCalendrier.nom);
    for (const Calendrier& c : sources) {
        uint32_t cible = 0;
        if (copier) {
            *h = c.article;
            // The whole record was copied, including the source's Position, which is cleared
            // before the record is added.
            h->Position = 0;
            // When the add is refused, the calendar that already holds the rank stands in. If
            // source calendar 7 has rank 1 and the destination's rank 1 is calendar 3, references
            // to 7 become references to 3.
            cible = AjouterCalendrierCourant() ? XiNumeroCourant(h) : CalendrierDuRang(c.article.Rang);
        } else if (ChercherCalendrierParCle(LireTexte(&c.article, MLibelleCalendrier, LLibelleCalendrier), c.article.ModeleCalendrier)) {
            cible = XiNumeroCourant(h);
        }
        // With no counterpart no translation is recorded, and the pass goes on with the next
        // calendar.
        if (cible != 0)
            AjouterTranslation(contexte, c.numero, cible);
    }
    return true;
}

} // namespace

// Acts only when the lone source calendar was taken over, a case in which the destination's own
// classes and courses had none. Running it after several passes does no harm, since it touches
// only what still has calendar 0.
bool ApresFusionCalendriers(TypeTransfertBases& transfert)
{
    const TOptionsFusion* options = OptionsFusion(transfert);
    if (transfert.PhaseCourante == 0 || !options || !(options->Etat & EtatFusion::CalendrierSourceSeul))
        return true;
    BaseCouranteGuard base(transfert.Destination);
    // The calendar taken over is expected at rank 1. If no calendar holds that rank yet, nothing
    // is attached and the merge continues.
    const uint32_t premier = CalendrierDuRang(1);
    if (premier == 0)
        return true;
    ParcourirClasses(0, [premier] {
        const auto* classe = Article<TClasse>(TableClasse);
        // A class that already has a calendar keeps it, and one whose name is empty is left alone.
        if (classe && classe->Calendrier == 0 && classe->Nom[0] != 0)
            ModifierCalendrierClasseCourante(premier);
        return false;
    });
    // Calendar 0 selects the courses without calendar. Answering 0 lets the walk continue through
    // them all.
    CrochetsDesCoursRessources().ParcourirCoursDeCalendrier(0, [premier] {
        CrochetsDesCoursRessources().FixerCalendrierCoursCourant(premier);
        return 0;
    });
    return true;
}

// ---- Old formats --------------------------------------------------------------------------------

void LireCalendriersBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Hands over the layout without Ident for the old stream; the number of records and the choice
    // to add come from the caller unchanged.
    LireBlocParVersion(TableCalendrier, flux, nombre, ajouter, DispositionFlux32);
}
