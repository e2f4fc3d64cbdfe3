/*
 * Keeps, for a resource, a kind of publication and a calendar, the date at which each of the 52
 * weeks was last published, and tells from it whether publishing again is needed. Searching,
 * creating, dating and deleting share the one current record of the current base, so a search
 * moves what the next call acts on. Dating goes through a search, then changes the record found or
 * creates it. Staleness compares those dates with the modification dates of the resource and of
 * the resources linked to it. The registration at the end ties this to the base's declarations, to
 * the deletion of resources and calendars, and to the lists' marks.
 */
#include "publication/WinPublication.h"

#include "absences/WinModificationRessource.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffProfesseur.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

using namespace cadre;

namespace winpublication {
namespace {

// Member offsets shared by the key, the file layout and the raw copies of Dates; going through
// offsets avoids forming pointers to the unaligned members of the packed record.
constexpr uint16_t MGenre = offsetof(TPublication, GenreRessource), MRessource = offsetof(TPublication, Ressource),
                   MPublication = offsetof(TPublication, GenrePublication), MDates = offsetof(TPublication, Dates),
                   MCalendrier = offsetof(TPublication, Calendrier);

// The four members that identify a record, compared in this order: kind of publication, kind of
// resource, resource, calendar. ChercherPublication must fill exactly these. Resource and calendar
// are compared as the record numbers held in memory, not as the Idents held in the file.
constexpr PartieCle ClePublication[] = {{MPublication, 1, ComparerOctet},
                                        {MGenre, 1, ComparerOctet},
                                        {MRessource, 4, ComparerCardinaux},
                                        {MCalendrier, 4, ComparerCardinaux}};
constexpr Index IndexDesPublications[] = {{true, ClePublication}};

// The resource is read raw (its Ident) and turned into the record once its genre is known; the current layout
// adds the calendar, whose Ident must name one when it is not 0.
template <size_t N>
constexpr std::array<Champ, N> ChampsDeLaPublication()
{
    std::array<Champ, N> c{};
    // Each entry gives the place and size in the file, then the member and its size. The resource
    // at 8 has no conversion here because its table depends on the kind read at 4.
    c[0] = {0, 4, MembreIdent, 4};
    c[1] = {4, 1, MGenre, 1};
    c[2] = {8, 4, MRessource, 4};
    c[3] = {12, 1, MPublication, 1};
    // The weeks lie end to end: week 1 (i = 0) at 16, week 52 (i = 51) at 16 + 8 * 51 = 424, so
    // they stop at 432, where the calendar starts.
    for (uint16_t i = 0; i < 52; ++i)
        c[4 + i] = {uint16_t(16 + 8 * i), 8, uint16_t(MDates + 8 * i), 8, Conversion::Reel};
    // With N = 56 the entries 0 to 55 are all used and c[56] would be out of the array, hence a
    // test made at compile time.
    if constexpr (N > 56)
        c[56] = {432, 4, MCalendrier, 4, Conversion::Reference, &TableCalendrier, RegleReference::AbandonnerSiInconnue};
    return c;
}
constexpr std::array<Champ, 56> ChampsAvant1303 = ChampsDeLaPublication<56>();
constexpr std::array<Champ, 57> ChampsPublication = ChampsDeLaPublication<57>();
// The older layout has no calendar entry; the current one is the same 56 entries followed by it.
constexpr Disposition DispositionsPublication[] = {
    {TailleEnregistrementPublicationAvant1303, ChampsAvant1303, {13, 0, 3, 0}, 3},
    {TailleEnregistrementPublication, ChampsPublication},
};

// Null when the current base has no such table, which the callers test before reading or writing
// through it.
TPublication* HPublication() { return Article<TPublication>(TablePublication); }
const TPublication& PublicationDe(const void* a) { return *static_cast<const TPublication*>(a); }

// The bound alone is not enough: a value within it may have no table, and the description is
// dereferenced or handed on by the callers.
bool GenreValide(uint8_t genre)
{
    return genre <= Octet(TGenreRessourceEx::Responsable) && DescriptionDeGenreRessourceEx(genre) != nullptr;
}

// The second half of reading the resource: the member still holds the Ident from the file and
// leaves here as a record number. False is given for a kind without table or an Ident that names
// no record, so a record accepted here has a resource other than 0.
bool ApresLecturePublication(void* article, const Disposition&)
{
    auto* p = static_cast<TPublication*>(article);
    if (!GenreValide(p->GenreRessource))
        return false;
    p->Ressource = RessourceExDIdent(p->GenreRessource, p->Ressource);
    return p->Ressource != 0;
}

// The reverse of ApresLecturePublication: the layout has put the record number at offset 8 of the
// file's image, and the Ident replaces it there. The record in memory keeps its number. A kind
// that is not valid writes 0.
void ApresEcriturePublication(const void* article, uint8_t* fichier)
{
    const TPublication& p = PublicationDe(article);
    const uint32_t ident = GenreValide(p.GenreRessource) ? IdentRessourceEx(p.GenreRessource, p.Ressource) : 0;
    // Offset 8 must stay the one ChampsDeLaPublication gives the resource, or the number would
    // stay in the file and another field would be overwritten.
    std::memcpy(fichier + 8, &ident, 4);
}

const Table* TableDeLaRessource(const void* article)
{
    const uint8_t genre = PublicationDe(article).GenreRessource;
    return GenreValide(genre) ? DescriptionDeGenreRessourceEx(genre) : nullptr;
}

// The resource may be in one of several tables, so the link gives a function that picks the table
// from the record's kind instead of a fixed target.
constexpr Lien LiensPublication[] = {
    {.nom = "Ressource", .membre = MRessource, .optionnelle = false, .cibleDe = TableDeLaRessource}};

std::string TexteGenre(const void* a) { return "'" + LibelleGenreRessourceEx(PublicationDe(a).GenreRessource) + "'"; }
std::string TexteRessource(const void* a) { return std::to_string(PublicationDe(a).Ressource); }
std::string TextePublication(const void* a) { return "'" + TexteGenrePublication(PublicationDe(a).GenrePublication) + "'"; }

constexpr ChampTrace TracePublication[] = {
    {"GenreRessource = %s;", 0, 0, GenreTrace::Texte, TexteGenre},
    {"Ressource = %s;", 0, 0, GenreTrace::Texte, TexteRessource},
    {"GenrePublication = %s;", 0, 0, GenreTrace::Texte, TextePublication},
};

// The records that pass the test, in record order.
template <class Test>
std::vector<uint32_t> PublicationsOu(const Test& test)
{
    std::vector<uint32_t> liste;
    TPublication* h = HPublication();
    if (!h)
        return liste;
    // Reading each record for the test moves the current one, which the caller may still be using.
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TablePublication, 0))
        if (XiLireArticle(h, n) && test(*h))
            liste.push_back(n);
    return liste;
}

// Calendars and kinds of publication are not looked at, so one resource may give several records.
std::vector<uint32_t> PublicationsDe(uint8_t genre, uint32_t ressource)
{
    return PublicationsOu([&](const TPublication& p) { return p.GenreRessource == genre && p.Ressource == ressource; });
}

// Calendar 0 is a value like another here: it gives the records that have no calendar.
std::vector<uint32_t> PublicationsDuCalendrier(uint32_t calendrier)
{
    return PublicationsOu([&](const TPublication& p) { return p.Calendrier == calendrier; });
}

// The records of a merged source whose resource (and calendar) came along, into the destination (current). A
// record already there for the same kind, resource and calendar keeps nothing of its dates.
bool FusionnerPublications(TNetXi& source, TypeTransfertBases& transfert)
{
    EtatTable* es = TablePublication.etat(source.Base);
    if (!es || !es->h)
        return true;
    // The search, the creation and the translation of references below act on the current base,
    // which must be the destination; the source is reached only through its own handle, taken
    // above.
    BaseCouranteGuard base(transfert.Destination);
    TPublication* h = HPublication();
    if (!h)
        return true;
    const uint32_t contexte = ContexteTable(TablePublication.nom);
    auto* hs = static_cast<TPublication*>(es->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(h);
    for (uint32_t n : NumerosDansIndex(hs, 0)) {
        if (!XiLireArticle(hs, n))
            continue;
        // A copy is needed: the search further down clears the destination's record, and the
        // values must still be there to fill it if nothing is found.
        TPublication x = *hs;
        uint32_t ressource = x.Ressource;
        uint32_t calendrier = x.Calendrier;
        const Table* t = GenreValide(x.GenreRessource) ? DescriptionDeGenreRessourceEx(x.GenreRessource) : nullptr;
        // Numbers differ between the two bases, so both are translated before the search. A record
        // whose resource or calendar has no counterpart is left out; calendar 0 means none and is
        // not translated.
        if (!t || !TraduireReference(ressource, *t) || (calendrier != 0 && !TraduireReference(calendrier, TableCalendrier)))
            continue;
        x.Ressource = ressource;
        x.Calendrier = calendrier;
        if (ChercherPublication(x.GenrePublication, x.GenreRessource, ressource, calendrier)) {
            EffacerPublication(x.GenreRessource, ressource, 0b111, TypeDomaineHebdomadaire::DeA(1, 52), calendrier);
            // The clearing above goes through kinds 0 to 2 and may leave another of them current.
            // Searching again brings back the record of this kind, whose number is noted below.
            ChercherPublication(x.GenrePublication, x.GenreRessource, ressource, calendrier);
        } else {
            *h = x;
            // The position copied from the source has no meaning in the destination.
            h->Position = 0;
            if (!RunDataChange(Code(TablePublication, 1), [] { return AjouterCourant(TablePublication); }))
                continue;
        }
        // Links the source's number to the destination's, for a record found as well as for one
        // just added; a refused addition has left the loop turn before this.
        AjouterTranslation(contexte, n, XiNumeroCourant(h));
    }
    return true;
}

// The weeks of a period that changed: those it gained when it only grew, else those it lost.
TypeDomaineHebdomadaire SemainesChangees(const TypeDomaineHebdomadaire& avant, const TypeDomaineHebdomadaire& apres)
{
    // Weeks 1-10 becoming 1-12 only grow and give 11-12. Weeks 1-10 becoming 3-12 lose some, so
    // the answer is 1-2, without 11-12. An unchanged period gives no week.
    return (avant & apres) == avant ? apres - avant : avant - apres;
}

} // namespace
} // namespace winpublication

using namespace winpublication;

const Table TablePublication{
    .nom = "PUBLICATION",
    .module = 0x95,
    .tailleArticle = sizeof(TPublication),
    .index = IndexDesPublications,
    .dispositions = DispositionsPublication,
    .libelle = "Publication",
    .trace = TracePublication,
    .correctionImpossible = "Correction impossible pour la Publication ",
    .liens = LiensPublication,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLecturePublication,
    .apresEcriture = ApresEcriturePublication,
    .etat = EtatDe<TPublication>,
    .verifierCourant = VerifierPublication,
};

void DeclarerTablePublication(TNetBase& base)
{
    // Must come before the lookup of the descriptor, which is dereferenced at once to receive the
    // transfer routine.
    Declarer(TablePublication, base);
    TNetXi* t = Unites<Unite<TPublication>>()[&base]->descripteur;
    t->SurTransfert = [](TNetXi& source, TNetXi&, TypeTransfertBases& transfert) {
        return FusionnerPublications(source, transfert);
    };
}

// ---- Lookups and changes -------------------------------------------------------------------------

TPublication* PublicationCourante() { return HPublication(); }
uint32_t NombrePublications() { return Nombre(TablePublication); }

// On success the record found is current. Calendar 0 searches for the record without calendar, it
// does not stand for any calendar.
bool ChercherPublication(uint8_t genrePublication, uint8_t genreRessource, uint32_t ressource, uint32_t calendrier)
{
    TPublication* h = HPublication();
    if (!h)
        return false;
    // The key is built in the current record itself, so what it held is lost, and after a failed
    // search it holds nothing but the key. Callers copy what they need beforehand.
    std::memset(h, 0, sizeof *h);
    h->GenrePublication = genrePublication;
    h->GenreRessource = genreRessource;
    h->Ressource = ressource;
    h->Calendrier = calendrier;
    return ChercherDansIndex(h, IndexPublication);
}

bool CreerPublication(uint8_t genreRessource, uint32_t ressource, uint8_t genrePublication,
                      const TDatesPublication& dates, uint32_t calendrier)
{
    // The checks come before the creation so that a record never starts with a resource or a
    // calendar that does not exist; 0 is allowed for the calendar only.
    if (!HPublication() || !GenreValide(genreRessource) || !RessourceExExiste(genreRessource, ressource) ||
        (calendrier != 0 && !Existe(TableCalendrier, calendrier)))
        return false;
    return Creer(TablePublication, [&](void* a) {
        auto* p = static_cast<TPublication*>(a);
        p->GenreRessource = genreRessource;
        p->Ressource = ressource;
        p->GenrePublication = genrePublication;
        // Copied, not through a pointer into the packed record: its doubles are not aligned.
        std::memcpy(reinterpret_cast<uint8_t*>(p) + MDates, dates.data(), sizeof p->Dates);
        p->Calendrier = calendrier;
    });
}

bool DaterSemainesPublicationCourante(const TypeDomaineHebdomadaire& semaines, double date)
{
    TPublication* h = HPublication();
    // A number of 0 means that no record is current, as after a search that cleared the buffer and
    // found nothing to load.
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return ModifierCourant(TablePublication, 0, [&](void* a) {
        auto* p = static_cast<TPublication*>(a);
        // Week w is at w - 1. Weeks outside the domain keep their date, so parts of the year can
        // be published at different times.
        for (int32_t w = 1; w <= 52; ++w)
            if (semaines.Contient(w))
                p->Dates[w - 1] = date;
    });
}

// Bit n of the mask selects kind n: 0b101 treats kinds 0 and 2. A missing record is created with
// the date in the chosen weeks and 0.0 elsewhere. A mask of 0 changes nothing and gives false.
bool DaterPublication(uint8_t genreRessource, uint32_t ressource, uint8_t genresPublication, double date,
                      const TypeDomaineHebdomadaire& semaines, uint32_t calendrier)
{
    bool resultat = false;
    for (uint8_t genre = 0; genre < 8; ++genre) {
        if ((genresPublication >> genre & 1) == 0)
            continue;
        if (ChercherPublication(genre, genreRessource, ressource, calendrier)) {
            resultat = DaterSemainesPublicationCourante(semaines, date);
            continue;
        }
        TDatesPublication dates{};
        for (int32_t w = 1; w <= 52; ++w)
            dates[size_t(w - 1)] = semaines.Contient(w) ? date : 0.0;
        resultat = CreerPublication(genreRessource, ressource, genre, dates, calendrier);
    }
    return resultat;
}

// A date of 0.0 is what PublicationPerimee takes for a week never published, so clearing makes
// those weeks due again.
bool EffacerPublication(uint8_t genreRessource, uint32_t ressource, uint8_t genresPublication,
                        const TypeDomaineHebdomadaire& semaines, uint32_t calendrier)
{
    return DaterPublication(genreRessource, ressource, genresPublication, 0.0, semaines, calendrier);
}

// Unlike EffacerPublication, only existing records are touched and none is created. Calendar 0
// reaches the records without calendar alone.
void EffacerPublicationsDeCalendrier(uint32_t calendrier, uint8_t genresPublication,
                                     const TypeDomaineHebdomadaire& semaines)
{
    TPublication* h = HPublication();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // Reading the record makes it current, which the dating call relies on.
    for (uint32_t n : NumerosDansIndex(TablePublication, IndexPublication))
        if (XiLireArticle(h, n) && h->Calendrier == calendrier && (genresPublication >> h->GenrePublication & 1))
            DaterSemainesPublicationCourante(semaines, 0.0);
}

void EffacerPublicationsApresChangementDePeriodes(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienE,
                                                  const TypeDomaineHebdomadaire& nouveauE,
                                                  const TypeDomaineHebdomadaire& ancienL,
                                                  const TypeDomaineHebdomadaire& nouveauL)
{
    namespace G = GenrePublication;
    // Both periods are reduced to their changed weeks first; an unchanged one gives an empty
    // domain, and dating with it alters no week.
    const TypeDomaineHebdomadaire e = SemainesChangees(ancienE, nouveauE);
    const TypeDomaineHebdomadaire l = SemainesChangees(ancienL, nouveauL);
    EffacerPublicationsDeCalendrier(calendrier, 1u << G::HTML, e);
    if (nouveauE.EstVide())
        EffacerPublicationsDeCalendrier(0, 1u << G::HTML, e);
    EffacerPublicationsDeCalendrier(0, 1u << G::ActualiseHTML, e);
    if (!(l == e)) {
        EffacerPublicationsDeCalendrier(calendrier, 1u << G::HTML, l);
        EffacerPublicationsDeCalendrier(0, (1u << G::Impression) | (1u << G::ActualiseHTML), l);
    }
}

// ---- Staleness -----------------------------------------------------------------------------------

uint8_t GenresModificationDePublication(uint8_t genrePublication)
{
    // The answer is a mask of modification kinds, one bit each, as PublicationPerimee expects. The
    // updated HTML depends on two kinds of modification, the others on one. An unknown kind gives
    // 0, so no modification can make it stale.
    switch (genrePublication) {
    case GenrePublication::Impression:
    case GenrePublication::HTML:
        return 1u << GenreModification::EmploiDuTemps;
    case GenrePublication::ActualiseHTML:
        return (1u << GenreModification::EmploiDuTemps) | (1u << GenreModification::EmploiDuTempsActualise);
    default:
        return 0;
    }
}

bool PublicationPerimee(uint8_t genreRessource, uint32_t ressource, uint8_t genresModification,
                        const TDatesPublication& dates, const TypeDomaineHebdomadaire& semaines)
{
    TModificationRessource* m = ModificationRessourceCourante();
    if (!m)
        return true;
    XiPositionGuard garde(m);
    // Starting from 0.0, a resource without modification never beats a date, and only weeks
    // without date count as stale.
    double modifications[52] = {};
    for (uint8_t genre = 0; genre < 8; ++genre) {
        if ((genresModification >> genre & 1) == 0)
            continue;
        // A kind without row leaves the dates of the kind before.
        if (ChercherModificationRessource(genre, genreRessource, ressource))
            std::memcpy(modifications, reinterpret_cast<const uint8_t*>(m) + offsetof(TModificationRessource, DatesModification),
                        sizeof modifications);
        for (int32_t w = 1; w <= 52; ++w)
            if (semaines.Contient(w) && (dates[size_t(w - 1)] == 0.0 || modifications[w - 1] > dates[size_t(w - 1)]))
                return true;
    }
    return false;
}

bool PublicationAFaire(uint8_t genreRessource, uint32_t ressource, uint8_t genrePublication,
                       const TypeDomaineHebdomadaire& semaines, uint32_t calendrier)
{
    // Left at zero when no record is found, which makes the first chosen week stale: what was
    // never published is to be done.
    TDatesPublication dates{};
    {
        TPublication* h = HPublication();
        if (h) {
            XiPositionGuard garde(h);
            if (ChercherPublication(genrePublication, genreRessource, ressource, calendrier))
                std::memcpy(dates.data(), reinterpret_cast<const uint8_t*>(h) + MDates, sizeof dates);
        }
    }
    // The resource and those linked to it, each once.
    std::set<std::pair<uint8_t, uint32_t>> liees{{genreRessource, ressource}};
    // A student's timetable follows from classes and parts of classes, so a change dated on one of
    // those counts for the student too. The walks' answer of false lets them go on and collect
    // them all.
    if (genreRessource == Octet(TGenreRessourceEx::Eleve)) {
        for (const uint8_t g : {GenreRessource::Classe, GenreRessource::Partie})
            ParcourirRessourcesDeEleve(ressource, g, [&](const TVisiteRessource& v) {
                liees.emplace(v.Genre, v.Ressource);
                return false;
            }, nullptr);
    } else if (genreRessource <= GenreRessource::Salle) {
        // The flags widen the walk by kind: containers for a class or a part, the parent for a
        // part, contents for a group or a class. A teacher or a room sets none of them.
        DrapeauxParcours d;
        d.contenants = genreRessource == GenreRessource::Classe || genreRessource == GenreRessource::Partie;
        d.parent = genreRessource == GenreRessource::Partie;
        d.contenus = genreRessource == GenreRessource::Groupe || genreRessource == GenreRessource::Classe;
        ParcourirRessourcesDeGenreAvecEleves(genreRessource, ressource, [&](const TVisiteRessource& v) {
            liees.emplace(v.Genre, v.Ressource);
            return false;
        }, d, nullptr);
    }
    const uint8_t modifications = GenresModificationDePublication(genrePublication);
    // The dates of the one publication asked about are compared with the modifications of each
    // linked resource; one that is stale is enough.
    for (const auto& [genre, r] : liees)
        if (PublicationPerimee(genre, r, modifications, dates, semaines))
            return true;
    return false;
}

// The lists' mark looks at the printed publication without calendar, over the weeks now selected.
int32_t ValeurPublicationRessource(uint8_t genreRessource, uint32_t ressource)
{
    return PublicationAFaire(genreRessource, ressource, GenrePublication::Impression, SemainesSelectionnees(), 0) ? 1 : 0;
}

// ---- Deletion and walks --------------------------------------------------------------------------

bool SupprimerPublicationCourante() { return SupprimerCourant(TablePublication, true); }

// The numbers are gathered before the visit starts, so the action may delete the current record,
// as the deletion steps do, without disturbing the walk.
int32_t ParcourirPublicationsDeRessource(uint8_t genreRessource, uint32_t ressource,
                                         const std::function<int32_t()>& action)
{
    return VisiterNumeros(TablePublication, PublicationsDe(genreRessource, ressource), [&](uint32_t) { return action(); });
}

int32_t ParcourirPublicationsDeCalendrier(uint32_t calendrier, const std::function<int32_t()>& action)
{
    return VisiterNumeros(TablePublication, PublicationsDuCalendrier(calendrier), [&](uint32_t) { return action(); });
}

std::string TexteGenrePublication(uint8_t genre)
{
    switch (genre) {
    case GenrePublication::Impression: return "Impression";
    case GenrePublication::HTML: return "HTML";
    case GenrePublication::ActualiseHTML: return "Actualise HTML";
    // An unknown kind gives an empty text, which the trace shows as a pair of quotes with nothing
    // between.
    default: return {};
    }
}

// ---- Check and dump ------------------------------------------------------------------------------

bool VerifierPublication(bool corriger, bool signaler)
{
    TPublication* p = HPublication();
    // Nothing to check counts as correct.
    if (!p || XiNumeroCourant(p) == 0)
        return true;
    const auto tracer = [] { return DecrirePublication(1); };
    const auto supprimer = [] { SupprimerPublicationCourante(); };
    // A lost resource cannot be found again, so the repair routine does nothing and the deletion
    // is handed over beside it.
    const bool ressource = VerifierAvecReparation(
        corriger, signaler, "NumeroRessource incorrect pour la Publication ", TablePublication.correctionImpossible,
        [p] { return GenreValide(p->GenreRessource) && RessourceExExiste(p->GenreRessource, p->Ressource); }, [] {},
        tracer, supprimer);
    // Stops here because the record may have been deleted by the failed check; the calendar check
    // would then read a record that is no longer there.
    if (!ressource)
        return false;
    return VerifierAvecReparation(
        corriger, signaler, "NumeroCalendrier incorrect pour la Publication ", TablePublication.correctionImpossible,
        [p] { return p->Calendrier == 0 || Existe(TableCalendrier, p->Calendrier); }, [] {}, tracer, supprimer);
}

bool VerifierTablePublication(bool corriger, bool signaler)
{
    return VerifierChaqueArticle(TablePublication, VerifierPublication, corriger, signaler);
}

std::string DecrirePublication(uint64_t champs, const std::string& suffixe, int32_t retrait, bool identifiants)
{
    return TracerCourant(TablePublication, champs, suffixe, false, identifiants, retrait);
}

// ---- Registration --------------------------------------------------------------------------------

void InscrireTablePublication()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TablePublication.nom, DeclarerTablePublication);
    // A resource or a calendar deleted takes its records with it.
    const auto etape = [](uint8_t genre) {
        // The kind is captured by value: the routine returned is kept by the registration and runs
        // long after the parameter is gone.
        return [genre](uint32_t ressource) {
            ParcourirPublicationsDeRessource(genre, ressource, [] {
                SupprimerPublicationCourante();
                return 0;
            });
        };
    };
    namespace G = GenreRessource;
    // The kind given must be that of the table on the same line. Numbers are counted per table, so
    // a wrong pair would delete the publications of an unrelated resource with the same number.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::Publications, etape(G::Professeur));
    InscrireEtapeSuppression(groupes::TableGroupe, groupes::RangSuppressionGroupe::Publications, etape(G::Groupe));
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Publications, etape(G::Classe));
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Publications, etape(G::Partie));
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::Publications, etape(G::Salle));
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Publications, etape(Octet(TGenreRessourceEx::Eleve)));
    InscrireEtapeSuppression(TableResponsable, RangSuppressionResponsable::Publications,
                             etape(Octet(TGenreRessourceEx::Responsable)));
    InscrireEtapeSuppression(TableCalendrier, RangSuppressionCalendrier::Publications, [](uint32_t calendrier) {
        ParcourirPublicationsDeCalendrier(calendrier, [] {
            SupprimerPublicationCourante();
            return 0;
        });
    });
    // One record is enough for the resource to count as used, whatever its dates.
    const auto utilise = [](uint8_t genre) {
        return [genre](uint32_t ressource) { return !PublicationsDe(genre, ressource).empty(); };
    };
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Publications, utilise(G::Professeur));
    // The room's constant is a mask while the registration takes a bit number, so the mask is
    // turned into its position: a mask of 8 would give 3.
    InscrireSondeUtilisation(TableSalle, uint32_t(std::countr_zero(DependanceSalle::Publications)), utilise(G::Salle));

    // A change of a course's resources dated in the modification table, which the publications compare with.
    CrochetsDesOperationsCours().NoterModificationRessourcesDuCours = [](uint8_t type, double date,
                                                                        const TypeDomaineHebdomadaire& semaines) {
        // The course is read when the hook runs, not when it is set, so the course changed must be
        // current at that time.
        EnregistrerModificationCours(CoursCourant(), type, semaines, date);
    };
    // The resource lists' publication mark.
    CrochetsDeLaListeProfesseurs().ValeurPublication = [](uint32_t professeur) {
        // The teachers' hook receives only a number, so the kind is added here; those of the
        // classes and groups also pass the kind and take the function as it is.
        return ValeurPublicationRessource(G::Professeur, professeur);
    };
    CrochetsDeLaListeClasses().ValeurPublication = ValeurPublicationRessource;
    CrochetsDeLaListeGroupes().ValeurPublication = ValeurPublicationRessource;
}
