/*
 * Remembers, for a resource and a kind of modification, the date at which each of the 52 weeks
 * last changed. Events arrive from the weekly timetable observer and from hooks of the placement,
 * the student relations and the course groups; a change to a course is first spread over the
 * resources attached to it, then written resource by resource. A record is created at the first
 * change and afterwards only the weeks concerned are dated again. Searches, changes and deletions
 * share the buffer HModification() gives for the current base, hence the position guards around
 * loops. The rest ties the table to loading, saving, merging, checking and the deletion of
 * resources.
 */
#include "absences/WinModificationRessource.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "courses/GroupesDeCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

using namespace cadre;

namespace modifications_ressources {
namespace {

constexpr uint16_t MGenre = offsetof(TModificationRessource, GenreRessource),
                   MRessource = offsetof(TModificationRessource, Ressource),
                   MModification = offsetof(TModificationRessource, GenreModification),
                   MDates = offsetof(TModificationRessource, DatesModification);

// The kind comes first in the key, so the records of one resource are not neighbours in the index;
// ModificationsDe therefore searches kind by kind. The key is unique, which leaves one record at
// most per kind and resource.
constexpr PartieCle CleModification[] = {
    {MModification, 1, ComparerOctet}, {MGenre, 1, ComparerOctet}, {MRessource, 4, ComparerCardinaux}};
constexpr Index IndexModification[] = {{true, CleModification}};

// The resource is read raw (its Ident) and turned into the record once its genre is known.
constexpr std::array<Champ, 56> ChampsDeLaModification()
{
    // Four leading fields plus one date per week make the 56. The two genres take 4 bytes each on
    // file but a single byte in memory.
    std::array<Champ, 56> c{};
    c[0] = {0, 4, MembreIdent, 4};
    c[1] = {4, 4, MGenre, 1};
    c[2] = {8, 4, MRessource, 4};
    c[3] = {12, 4, MModification, 1};
    // Week w is at index w - 1, and its date at file offset 16 + 8 * (w - 1): week 1 at 16, week
    // 52 at 424, so the record ends at 432.
    for (uint16_t i = 0; i < 52; ++i)
        c[4 + i] = {uint16_t(16 + 8 * i), 8, uint16_t(MDates + 8 * i), 8, Conversion::Reel};
    return c;
}
constexpr std::array<Champ, 56> ChampsModification = ChampsDeLaModification();
constexpr Disposition DispositionsModification[] = {{TailleEnregistrementModificationRessource, ChampsModification}};

TModificationRessource* HModification() { return Article<TModificationRessource>(TableModificationRessource); }
const TModificationRessource& MModificationDe(const void* a) { return *static_cast<const TModificationRessource*>(a); }

// Students are recorded as well as the timetable resources (their publication compares the dates too).
bool GenreModificationValide(uint8_t genre)
{
    // The bound is tested before the description is asked for; a genre inside the bound may still
    // have no table and is then refused.
    return genre <= Octet(TGenreRessourceEx::Responsable) && DescriptionDeGenreRessourceEx(genre) != nullptr;
}

bool ApresLectureModification(void* article, const Disposition&)
{
    auto* m = static_cast<TModificationRessource*>(article);
    // Comes before the resource is resolved, because the Ident can only be looked up in the table
    // its genre selects. Kinds stop at 7, the highest bit of the masks given to
    // EnregistrerModificationRessource.
    if (!GenreModificationValide(m->GenreRessource) || m->GenreModification > 7)
        return false;
    m->Ressource = RessourceExDIdent(m->GenreRessource, m->Ressource);
    // 0 means that no resource has this Ident; the false answer refuses the record.
    return m->Ressource != 0;
}

void ApresEcritureModification(const void* article, uint8_t* fichier)
{
    const TModificationRessource& m = MModificationDe(article);
    // Replaces the record number written at offset 8 with the resource's Ident. An invalid genre
    // has no table to take an Ident from, so 0 is written.
    octets::PutU32(fichier + 8, GenreModificationValide(m.GenreRessource) ? IdentRessourceEx(m.GenreRessource, m.Ressource) : 0);
}

// The table the link points to depends on the record: the same number means another resource under
// another genre. Null when the genre is invalid.
const Table* TableDeLaRessource(const void* article)
{
    const uint8_t genre = MModificationDe(article).GenreRessource;
    return GenreModificationValide(genre) ? DescriptionDeGenreRessourceEx(genre) : nullptr;
}

constexpr Lien LiensModification[] = {
    {.nom = "Ressource", .membre = MRessource, .optionnelle = false, .cibleDe = TableDeLaRessource}};

std::string TexteGenre(const void* a)
{
    const uint8_t genre = MModificationDe(a).GenreRessource;
    // Genres up to Salle and the extended ones after it get their names from two different
    // functions.
    return "'" + (genre <= GenreRessource::Salle ? NomDeGenreRessource(genre) : LibelleGenreRessourceEx(genre)) + "'";
}
std::string TexteRessource(const void* a) { return std::to_string(MModificationDe(a).Ressource); }
std::string TexteModification(const void* a) { return "'" + TexteGenreModification(MModificationDe(a).GenreModification) + "'"; }

constexpr ChampTrace TraceModification[] = {
    {"GenreRessource = %s;", 0, 0, GenreTrace::Texte, TexteGenre},
    {"Ressource = %s;", 0, 0, GenreTrace::Texte, TexteRessource},
    {"GenreModification = %s;", 0, 0, GenreTrace::Texte, TexteModification},
};

std::vector<uint32_t> ModificationsDe(uint8_t genre, uint32_t ressource)
{
    std::vector<uint32_t> liste;
    TModificationRessource* h = HModification();
    if (!h)
        return liste;
    // Each search below wipes and refills the shared buffer, so the caller's record is put back at
    // the end.
    XiPositionGuard garde(h);
    // One search per possible kind, 0 to 7, so the list holds eight numbers at most and is empty
    // for a resource never recorded.
    for (uint8_t m = 0; m < 8; ++m)
        if (ChercherModificationRessource(m, genre, ressource))
            liste.push_back(XiNumeroCourant(h));
    return liste;
}

// The records of a merged source whose resource came along, into the destination (current).
bool FusionnerModifications(TNetXi& source, TypeTransfertBases& transfert)
{
    // No open table in the source means nothing to merge, which counts as success.
    EtatTable* es = TableModificationRessource.etat(source.Base);
    if (!es || !es->h)
        return true;
    // The destination must be current before HModification() is called, since searches and
    // additions go to the current base.
    BaseCouranteGuard base(transfert.Destination);
    TModificationRessource* h = HModification();
    if (!h)
        return true;
    const uint32_t contexte = ContexteTable(TableModificationRessource.nom);
    auto* hs = static_cast<TModificationRessource*>(es->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(h);
    for (uint32_t n : NumerosDansIndex(hs, 0)) {
        if (!XiLireArticle(hs, n))
            continue;
        // Copied so that the source record stays as read and its dates are still at hand after the
        // search in the destination.
        TModificationRessource x = *hs;
        uint32_t ressource = x.Ressource;
        // The genre tells which table's translation applies to the resource number; without a
        // valid genre the record is skipped.
        const Table* t = GenreModificationValide(x.GenreRessource) ? DescriptionDeGenreRessourceEx(x.GenreRessource) : nullptr;
        if (!t || !TraduireReference(ressource, *t))
            continue;
        // A record already in the destination for the same kind and resource wins: its dates are
        // kept and the source's are not merged into it.
        if (!ChercherModificationRessource(x.GenreModification, x.GenreRessource, ressource)) {
            // The search has overwritten h, so the whole record is copied in again, with the
            // destination's resource number in place of the source's.
            x.Ressource = ressource;
            *h = x;
            // The position copied along belongs to the source table and is cleared before the
            // record is added as a new one.
            h->Position = 0;
            if (!RunDataChange(Code(TableModificationRessource, 1), [] { return AjouterCourant(TableModificationRessource); }))
                continue;
        }
        // h is on the record found or just added. A failed addition skips this line, so no source
        // number is mapped to a record that does not exist.
        AjouterTranslation(contexte, n, XiNumeroCourant(h));
    }
    return true;
}

} // namespace
} // namespace modifications_ressources

using namespace modifications_ressources;

const Table TableModificationRessource{
    .nom = "MODIFICATIONRESSOURCE",
    .module = 0x96,
    .tailleArticle = sizeof(TModificationRessource),
    .index = IndexModification,
    .dispositions = DispositionsModification,
    .libelle = "ModificationRessource",
    .trace = TraceModification,
    .correctionImpossible = "Correction impossible pour la ModificationRessource ",
    .liens = LiensModification,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureModification,
    .apresEcriture = ApresEcritureModification,
    .etat = EtatDe<TModificationRessource>,
    .verifierCourant = VerifierModificationRessource,
};

void DeclarerTableModificationRessource(TNetBase& base)
{
    Declarer(TableModificationRessource, base);
    // Taken after Declarer, for this base alone; the merge hook is set separately for each base
    // declared.
    TNetXi* t = Unites<Unite<TModificationRessource>>()[&base]->descripteur;
    t->SurTransfert = [](TNetXi& source, TNetXi&, TypeTransfertBases& transfert) {
        return FusionnerModifications(source, transfert);
    };
}

void InscrireTableModificationRessource()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableModificationRessource.nom, DeclarerTableModificationRessource);
    // A resource deleted takes its records with it.
    for (uint8_t genre = 0; genre <= Octet(TGenreRessourceEx::Responsable); ++genre)
        if (const Table* t = DescriptionDeGenreRessourceEx(genre))
            InscrireEtapeSuppression(*t, 1, [genre](uint32_t ressource) {
                // The numbers are listed first because the loop deletes. Each is searched for
                // again, since the deletion acts on the current record. The genre is captured by
                // value because the step runs long after the registration loop has ended.
                for (uint32_t n : ModificationsDe(genre, ressource))
                    if (Chercher(TableModificationRessource, n))
                        SupprimerModificationRessourceCourante();
            });
}

namespace modifications_ressources {
namespace {
// Records kind 1 for the resources of each course whose weekly state changes, dated now.
class TObjetNotifiableModifVokSemaine : public IObservateurEmploiDuTemps {
public:
    void CoursPose(uint32_t cours, const TypeDomaineHebdomadaire& semaines) override { Noter(cours, semaines); }
    void CoursModifie(uint32_t cours, const TypeDomaineHebdomadaire& semaines) override { Noter(cours, semaines); }
    // A replacement comes without weeks, so all the weeks of the course are taken.
    void CoursRemplace(uint32_t cours, uint32_t) override { Noter(cours, DomaineCours(cours)); }
    // A general refresh names no course and dates nothing.
    void ToutActualiser() override {}

private:
    static void Noter(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
    {
        // Ignores events that come while the current base has no such table, or without a course.
        if (HModification() && cours != 0)
            EnregistrerModificationCours(cours, 1u << GenreModification::EmploiDuTempsActualise, semaines, Now());
    }
};

// Both timetables of the resource changed over the year, now.
void NoterModificationSurAnnee(uint8_t genre, uint32_t ressource)
{
    // One bit per kind: both bits set make EnregistrerModificationRessource update two records,
    // each over weeks 1 to 52.
    EnregistrerModificationRessource(genre, ressource,
                                     (1u << GenreModification::EmploiDuTemps) |
                                         (1u << GenreModification::EmploiDuTempsActualise),
                                     TypeDomaineHebdomadaire::DeA(1, 52), Now());
}
} // namespace
} // namespace modifications_ressources

void InscrireObservateurModificationsRessources()
{
    VOK_UNITE_INSCRITE();
    // Static because the timetable receives its address and notifies it after this function has
    // returned.
    static TObjetNotifiableModifVokSemaine objet;
    EmploiDuTempsParSemaine().AjouterObservateur(&objet);
    // A course moved by the placement changes both timetables of its resources in those weeks.
    CrochetsDuPlacement().NoterCoursModifie = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines, double quand) {
        // Here the date comes from the placement, whereas the weekly observer and the yearly
        // changes take the present moment.
        EnregistrerModificationCours(cours, (1u << GenreModification::EmploiDuTemps) |
                                                (1u << GenreModification::EmploiDuTempsActualise),
                                     semaines, quand);
    };
    // A student put into a class or part: both timetables over the year.
    CrochetsDesRelationsRessourceEleve().NoterModificationEleve = [](uint32_t eleve) {
        NoterModificationSurAnnee(Octet(TGenreRessourceEx::Eleve), eleve);
    };
    // A group given a component: both timetables of the group over the year.
    CrochetsDesGroupesCours().NoterModificationGroupe = [](uint32_t groupe) {
        NoterModificationSurAnnee(GenreRessource::Groupe, groupe);
    };
}

// ---- Lookups and changes -------------------------------------------------------------------------

TModificationRessource* ModificationRessourceCourante() { return HModification(); }
uint32_t NombreModificationsRessource() { return Nombre(TableModificationRessource); }

// Leaves the record found current. The search moves the position, so callers that need theirs back
// hold an XiPositionGuard.
bool ChercherModificationRessource(uint8_t genreModification, uint8_t genreRessource, uint32_t ressource)
{
    TModificationRessource* h = HModification();
    if (!h)
        return false;
    // Clears the whole buffer, dates included, before the key is set: values of the former current
    // record must be copied beforehand if still needed.
    std::memset(h, 0, sizeof *h);
    h->GenreModification = genreModification;
    h->GenreRessource = genreRessource;
    h->Ressource = ressource;
    return ChercherDansIndex(h, IndexModificationRessource);
}

bool EnregistrerModificationRessource(uint8_t genreRessource, uint32_t ressource, uint8_t genresModification,
                                      const TypeDomaineHebdomadaire& semaines, double date)
{
    TModificationRessource* h = HModification();
    // The answer is true on every path, including when there is no table or when a resource is
    // skipped.
    if (!h)
        return true;
    XiPositionGuard garde(h);
    // Goes through the eight bits of the mask: 0b101 handles kinds 0 and 2, each with its own
    // record.
    for (uint8_t genre = 0; genre < 8; ++genre) {
        if (!(genresModification & (1u << genre)))
            continue;
        if (ChercherModificationRessource(genre, genreRessource, ressource)) {
            // Only the weeks given are dated again. If week 3 holds an older date and the call
            // covers 4 to 5, week 3 keeps its date. Weeks count from 1, the array from 0.
            ModifierCourant(TableModificationRessource, 0, [&](void* a) {
                auto* m = static_cast<TModificationRessource*>(a);
                for (int32_t w = 1; w <= 52; ++w)
                    if (semaines.Contient(w))
                        m->DatesModification[w - 1] = date;
            });
            continue;
        }
        // Existence is tested only before a creation, so that no record appears for a resource
        // that is not there.
        if (!GenreModificationValide(genreRessource) || !RessourceExExiste(genreRessource, ressource))
            continue;
        Creer(TableModificationRessource, [&](void* a) {
            auto* m = static_cast<TModificationRessource*>(a);
            m->GenreRessource = genreRessource;
            m->Ressource = ressource;
            m->GenreModification = genre;
            // Weeks outside the set start at 0.0, which stands for no change recorded.
            for (int32_t w = 1; w <= 52; ++w)
                m->DatesModification[w - 1] = semaines.Contient(w) ? date : 0.0;
        });
    }
    return true;
}

void EnregistrerModificationCours(uint32_t cours, uint8_t genresModification, const TypeDomaineHebdomadaire& semaines,
                                  double date)
{
    // A set, so a resource tied to the course by several relations is recorded once.
    std::set<std::pair<uint8_t, uint32_t>> ressources;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r)
        return;
    {
        // The block ends the guard, and so restores the relation table, before any recording
        // starts.
        XiPositionGuard garde(r);
        // Keeps only the resources whose relation shares a week with the change: a teacher
        // attached in weeks 1 to 10 is not touched by a change in weeks 20 to 22.
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && !(r->DomaineRelation & semaines).EstVide())
                ressources.emplace(r->GenreRessource, r->Ressource);
    }
    for (const auto& [genre, ressource] : ressources)
        EnregistrerModificationRessource(genre, ressource, genresModification, semaines, date);
}

bool SupprimerModificationRessourceCourante() { return SupprimerCourant(TableModificationRessource, true); }

void ParcourirModificationsRessource(uint8_t genreRessource, uint32_t ressource, const std::function<void()>& action)
{
    // The numbers are gathered beforehand, so the action may delete the current record; the
    // constant 0 keeps the visit going to the end.
    VisiterNumeros(TableModificationRessource, ModificationsDe(genreRessource, ressource), [&](uint32_t) {
        action();
        return 0;
    });
}

std::string TexteGenreModification(uint8_t genre)
{
    switch (genre) {
    case GenreModification::EmploiDuTemps:
        return "Vok";
    case GenreModification::EmploiDuTempsActualise:
        return "Vok actualisé";
    // Kinds up to 7 are accepted in the table, but only two have a text; the others give an empty
    // string.
    default:
        return {};
    }
}

bool VerifierModificationRessource(bool corriger, bool signaler)
{
    TModificationRessource* m = HModification();
    // With no table or no current record there is nothing to check, and the answer is true.
    if (!m || XiNumeroCourant(m) == 0)
        return true;
    if (GenreModificationValide(m->GenreRessource) && RessourceExExiste(m->GenreRessource, m->Ressource))
        return true;
    // Taken before the repair, because it describes the current record and the deletion would
    // leave nothing to describe.
    const std::string trace = DecrireModificationRessource(0b111111);
    if (signaler)
        Signaler("NumeroRessource incorrect pour la ModificationRessource " + trace);
    // A record that has lost its resource cannot be mended, so the repair is its deletion. The
    // answer stays false, since the record was wrong when checked.
    if (corriger) {
        if (signaler)
            Signaler(std::string(TableModificationRessource.correctionImpossible) + trace);
        SupprimerModificationRessourceCourante();
    }
    return false;
}

bool VerifierTableModificationRessource(bool corriger, bool signaler)
{
    return VerifierChaqueArticle(TableModificationRessource, VerifierModificationRessource, corriger, signaler);
}

std::string DecrireModificationRessource(uint64_t champs, const std::string& suffixe, int32_t retrait, bool identifiants)
{
    return TracerCourant(TableModificationRessource, champs, suffixe, false, identifiants, retrait);
}
