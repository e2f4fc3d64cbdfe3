/*
 * Keeps the records that give a forecast class a service for a subject, and registers how they are
 * read, dumped, copied to another base, checked and deleted. The shared state is the current
 * record of each table: setters change the current service, and walks make a service or a relation
 * current before calling their routine. In the walks over services, children and relations, a
 * routine answering false goes on and one answering true stops. Setters write the field, then,
 * except for the modality, pass old and new values to the structures built on the services. Parent
 * services carry links to subject-MEF relations, and children start as copies of them.
 */
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationRelationsMatiereMEF.h"
#include "forecast/services/PeresFilsServices.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace services_classe_prev {
namespace {

using TSCP = TServiceClassePrev;
// Gives a member's place in the record as the 16-bit offset that the indexes, stored layouts, dump
// lines and setters below all take, so one generic routine can work on any field.
#define MEMBRE(champ) uint16_t(offsetof(TSCP, champ))
// The record is packed: a double starts at offset 34, which is no multiple of 8, and the one-byte
// election mode at 62 is the last byte, 62 + 1 = 63. Adding, removing or moving a member stops the
// build here, before the offsets used below can drift from the record.
static_assert(sizeof(TSCP) == 63 && MEMBRE(DureeClasse) == 34 && MEMBRE(ModaliteDElection) == 62);
using DureesSCP = VOK_DUREES_PREVISION(TSCP, );

constexpr PartieCle CleClasse[] = {{MEMBRE(ClassePrev), 4, ComparerCardinaux}};
constexpr PartieCle CleMatiere[] = {{MEMBRE(Matiere), 4, ComparerCardinaux}};
constexpr PartieCle CleDiscipline[] = {{MEMBRE(Discipline), 4, ComparerCardinaux}};
// The inverted comparison of EstPere puts parents (1) before children (0).
// CopierServicesClassePrev counts on that order, since a child can only be copied once its parent
// has a translation. The other three parts let ChercherServiceClassePrevEquivalent go straight to
// the parents of one class, subject and election mode.
constexpr PartieCle ClePere[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse},
                                 {MEMBRE(ClassePrev), 4, ComparerCardinaux},
                                 {MEMBRE(Matiere), 4, ComparerCardinaux},
                                 {MEMBRE(ModaliteDElection), 1, ComparerOctet}};
// The order has to agree with the IndexServiceClassePrev constants, which the walks and searches
// below pass to choose an index. Modality and weighting have no index, so their walks go through
// ParcourirValeurSansIndex.
constexpr Index IndexServicesSCP[] = {{false, CleClasse}, {false, CleMatiere}, {false, CleDiscipline}, {false, ClePere}};

// Offsets 0 to 35 of both layouts: a service naming a class, subject, discipline or weighting that is not
// there, or a modality other than none that is not there, is left out.
#define CHAMPS_SCP_DEBUT                                                                                     \
    {0, 4, MembreIdent, 4}, {4, 1, MEMBRE(EstPere), 1},                                                      \
        {8, 4, MEMBRE(ClassePrev), 4, Conversion::Reference, &TableClassePrev, RegleReference::Abandonner},  \
        {12, 4, MEMBRE(Matiere), 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},       \
        {16, 4, MEMBRE(Discipline), 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner}, \
        {20, 4, MEMBRE(Modalite), 4, Conversion::Reference, &TableModalite,                                  \
         RegleReference::AbandonnerSiInconnue},                                                              \
        {24, 4, MEMBRE(Ponderation), 4, Conversion::Reference, &TablePonderation, RegleReference::Abandonner}, \
        {28, 1, MEMBRE(Desactive), 1}, {32, 4, MEMBRE(Effectif), 4}
// The durations stored whole class, reduced group, split class.
constexpr auto Champs56 =
    JoindreChamps(std::to_array<Champ>({CHAMPS_SCP_DEBUT}),
                  VOK_CHAMPS_DUREES_PREVISION(TSCP, , 36, 44, 40, 4, Conversion::MinutesEnJours),
                  std::to_array<Champ>({{48, 4, MEMBRE(Reserve), 4}, {52, 1, MEMBRE(ModaliteDElection), 1}}));
// Here the durations are three reals of 8 bytes from offset 40, so the reserve follows at 40 + 3 *
// 8 = 64. The other layout holds them as minutes on 4 bytes from 36, so its reserve is at 36 + 3 *
// 4 = 48, and turns them into days on reading.
constexpr auto Champs72 =
    JoindreChamps(std::to_array<Champ>({CHAMPS_SCP_DEBUT}),
                  VOK_CHAMPS_DUREES_PREVISION(TSCP, , 40, 56, 48, 8, Conversion::Reel),
                  std::to_array<Champ>({{64, 4, MEMBRE(Reserve), 4}, {68, 1, MEMBRE(ModaliteDElection), 1}}));
#undef CHAMPS_SCP_DEBUT
// Both stored forms end in the same 63-byte record in memory. The conversions named in the field
// lists absorb the difference, so the code below never asks which form a service was read from.
constexpr Disposition DispositionsSCP[] = {
    {TailleServiceClassePrevAvant13, Champs56, {13, 0, 0, 0}, 1},
    {TailleServiceClassePrev, Champs72},
};

// The casts are unchecked: the pointer has to be a record of TableServiceClassePrev, as handed
// over by the table's own callbacks.
TSCP& ArticleSCP(void* a) { return *static_cast<TSCP*>(a); }
const TSCP& ArticleSCP(const void* a) { return *static_cast<const TSCP*>(a); }
void* HandleSCP() { return Handle(TableServiceClassePrev); }

// A duration that is no number breaks every sum of hours.
bool ApresLectureSCP(void* article, const Disposition&)
{
    // The duration setters refuse non-finite values as well, so the same rule holds for services
    // read and for services changed.
    return DureesSCP::Finies(ArticleSCP(article));
}

std::string TexteDureeSCP(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }
constexpr auto TraceDureesSCP = VOK_TRACE_DUREES_PREVISION(TSCP, , TexteDureeSCP);

uint32_t IdentModaliteSCP(uint32_t n) { return IdentDe(TableModalite, n); }
std::string TracerModaliteSCP(uint32_t n, int32_t indentation)
{
    return Tracer(TableModalite, n, uint64_t(1) << 5, "", false, false, indentation);
}

// The order of the entries is the order of the dumped lines. Entries that build their text with a
// function leave offset and size at 0, while the others name the member to read.
constexpr ChampTrace TraceSCP[] = {
    {"EstPere = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return BooleenEnTexte(ArticleSCP(a).EstPere != 0); }},
    {"ClassePrev = %d;", MEMBRE(ClassePrev), 4, GenreTrace::Reference, nullptr, &TableClassePrev, uint64_t(1) << 3},
    {"Matiere = %d;", MEMBRE(Matiere), 4, GenreTrace::Reference, nullptr, &TableMatiere, uint64_t(1) << 4},
    {"Discipline = %d;", MEMBRE(Discipline), 4, GenreTrace::Reference, nullptr, &TableDiscipline, uint64_t(1) << 8},
    // The modality's own line only when there is one.
    {"Modalite = %d;", MEMBRE(Modalite), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentModaliteSCP,
     TracerModaliteSCP},
    {"Ponderation = %d;", MEMBRE(Ponderation), 4, GenreTrace::Reference, nullptr, &TablePonderation,
     uint64_t(1) << 3},
    {"Desactive = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return BooleenEnTexte(ArticleSCP(a).Desactive != 0); }},
    {"Effectif = %d;", MEMBRE(Effectif), 4, GenreTrace::Entier},
    // Dumped whole class, reduced group, split class.
    TraceDureesSCP[GenreDureePrevision::Classe],
    TraceDureesSCP[GenreDureePrevision::Reduite],
    TraceDureesSCP[GenreDureePrevision::Dedoublee],
    {"ModaliteDElection = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteModaliteDElectionCourt(ArticleSCP(a).ModaliteDElection, true); }},
};

// Used both by the table descriptor and by the check of a single service. The trailing space
// matters, as the dump of the service is appended directly.
constexpr const char* CorrectionImpossibleSCP = "Correction impossible pour le ServiceClassePrev ";

// Gives the current service, or null in two cases: the table has no record buffer, or the buffer
// is there but its current number is 0. The pointer leads into the table's one shared buffer,
// whose content changes as soon as another service is read. Callers that move on therefore copy
// the record or note the fields they need first.
const TSCP* ServiceCourantSCP()
{
    const TSCP* s = ServiceClassePrevCourant();
    return s && XiNumeroCourant(ServiceClassePrevCourant()) != 0 ? s : nullptr;
}

// Same rule as for the service: null without a buffer or without a current relation. Routines
// called by RelationsSCP use the result without a test, because the walk has just made a relation
// current.
const TRelationMatiereMEF* RelationCouranteSCP()
{
    const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    return r && RelationMatiereMEFCourante() != 0 ? r : nullptr;
}

// Durations are reals, some of them converted from minutes to days, so they are not compared with
// ==. Fifty minutes, for instance, is 5/144 of a day, which has no exact binary form.
bool Egales(double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); }

// The structures built on the services follow a change of one field of the current service.
void SuivreSCP(uint16_t champ, double ancien, double nouveau, int32_t genre = -1)
{
    // Has to run after the write and while the changed service is still current, since its number
    // is taken from there. Passing every value as a double loses nothing: a 32-bit number or a
    // byte fits exactly in its 53-bit mantissa. The kind stays at -1 for fields that are not one
    // of the three durations.
    if (ServiceCourantSCP())
        ChangerDansDependants(TableServiceClassePrev, NumeroServiceClassePrevCourant(), {champ, genre, ancien, nouveau});
}

// Walks the children of a parent. Number 0 stands for no service and gives false without a visit,
// the same answer as a walk that nobody stopped.
bool FilsSCP(uint32_t pere, const std::function<bool()>& action)
{
    return pere != 0 && ParcourirFilsServiceClassePrev(pere, action);
}

// Each call of the action finds one relation of the service current in TableRelationMatiereMEF.
// The result is true only if an action stopped the walk, so callers use it both to visit and to
// ask whether one relation meets a condition.
bool RelationsSCP(uint32_t service, const std::function<bool()>& action)
{
    return service != 0 && PourChaqueLienMatiereMefDuServiceClassePrev(service, action);
}

// Lists the relation numbers before anything is done with them, so that the caller can add or
// remove links, or move the current records, without disturbing a walk in progress.
std::vector<uint32_t> RelationsDuServiceSCP(uint32_t service)
{
    std::vector<uint32_t> r;
    // The comma expression stores the number and then answers false, which keeps the walk going to
    // the last relation.
    RelationsSCP(service, [&] { return r.push_back(RelationMatiereMEFCourante()), false; });
    return r;
}

// The reverse direction, also listed beforehand: DetacherRelation deletes services while going
// through the result.
std::vector<uint32_t> ServicesDeLaRelationSCP(uint32_t relation)
{
    std::vector<uint32_t> s;
    PourChaqueLienServiceClassePrevDeLaRelation(relation, [&] {
        s.push_back(NumeroServiceClassePrevCourant());
        return false;
    });
    return s;
}

// Answers 0 if the relation cannot be read, a value ServiceClassePrevLieAuMEF also treats as no
// MEF.
uint32_t MEFDeRelationSCP(uint32_t relation)
{
    return SurArticle(TableRelationMatiereMEF, relation, 0u, [](void* a) { return static_cast<TRelationMatiereMEF*>(a)->MEF; });
}

// A change of one field of the current service under 0x808802VV, then what follows it.
bool ModifierSCP(uint8_t variante, const std::function<void(TSCP&)>& changer)
{
    if (!ServiceCourantSCP())
        return false;
    return ModifierCourant(TableServiceClassePrev, variante, [&](void* a) { changer(ArticleSCP(a)); });
}

// The caller works out whether the new reference is acceptable and passes the answer in. Whether 0
// is allowed is therefore decided by each setter: the modality accepts it, the others ask the
// table.
bool ModifierReferenceSCP(uint8_t variante, uint16_t membre, uint32_t valeur, bool valide)
{
    if (!ServiceCourantSCP() || !valide)
        return false;
    if (!ModifierChamp32(TableServiceClassePrev, variante, membre, valeur))
        return false;
    return true;
}

// Shared by the three duration setters. The offset says which member to change and the kind tells
// the dependent structures which duration it was, so the two must name the same one.
bool ModifierDureeSCP(uint8_t variante, uint16_t membre, uint8_t genre, double duree)
{
    const TSCP* s = ServiceCourantSCP();
    if (!s || !std::isfinite(duree))
        return false;
    double ancienne;
    // The old value has to be taken before the write, as s points at the buffer being changed.
    // memcpy is needed because the member is known only by its offset, and that offset need not
    // suit a double's alignment: DureeClasse is at 34.
    std::memcpy(&ancienne, reinterpret_cast<const uint8_t*>(s) + membre, sizeof ancienne);
    if (!ModifierSCP(variante, [&](TSCP& x) { std::memcpy(reinterpret_cast<uint8_t*>(&x) + membre, &duree, sizeof duree); }))
        return false;
    SuivreSCP(membre, ancienne, duree, genre);
    return true;
}

// The list variants: the value checked once under their own code, the single setter on each entry.
bool SurListeSCP(TListeCardinaux& liste, uint8_t variante, bool valide, const std::function<bool()>& setter)
{
    // An empty list succeeds at once, without opening a data change and without looking at whether
    // the value is valid.
    if (liste.Nombre == 0)
        return true;
    // One change encloses the whole list. With an invalid value it fails before the first entry is
    // touched. Each setter then opens its own change under its own code inside this one.
    return RunDataChange(Code(TableServiceClassePrev, 2, variante),
                         [&] { return valide && PourChaqueDuTableau(TableServiceClassePrev, liste, setter); });
}

// Record n current for the setter, the current service kept.
bool SurNumeroSCP(uint32_t service, const std::function<bool()>& setter)
{
    return AvecArticle(TableServiceClassePrev, service, setter);
}

bool ParcourirAvecChampSCP(uint16_t membre, uint32_t valeur, const std::function<bool()>& routine)
{
    // Zero means that the field holds no reference. Without this test a walk for modality 0 would
    // visit the services that simply have none.
    return valeur != 0 && ParcourirValeurSansIndex(TableServiceClassePrev, membre, valeur, routine);
}

// The services whose 32-bit field holds the value, parents first, each deleted.
void SupprimerAvecChampSCP(int32_t index, uint16_t membre, uint32_t valeur)
{
    // Zero is no reference here either, and nothing may be deleted on its account.
    if (valeur == 0)
        return;
    // The numbers are collected first, because each deletion alters the index they are taken from.
    std::vector<uint32_t> numeros = NumerosAvecValeur(TableServiceClassePrev, index, membre, valeur);
    // Deleting a parent also deletes its children through the step registered in
    // InscrireCascadesSCP, so parents go first. With parent 7 and its child 8 the order is 7, 8:
    // removing 7 takes 8 along, and the later call for 8 finds no record and does nothing. Being
    // stable, the sort leaves services of the same rank in the order they were found.
    std::stable_sort(numeros.begin(), numeros.end(), [](uint32_t a, uint32_t b) {
        return LireServiceClassePrev(a).EstPere > LireServiceClassePrev(b).EstPere;
    });
    for (uint32_t n : numeros)
        SupprimerServiceClassePrevDeNumero(n);
}

} // namespace
} // namespace services_classe_prev

using namespace services_classe_prev;

// ---- Copy into another base ---------------------------------------------------------------------

namespace services_classe_prev {
namespace {

// Replaces a reference of the source base by its number in the destination. It fails if the target
// was not translated, so the classes, subjects and other referenced records have to be transferred
// before the services. A zero reference is accepted only where the caller calls it optional.
bool TraduireSCP(TSCP& s, uint16_t membre, const Table& t, bool optionnelle)
{
    uint32_t v = Lire32(&s, membre);
    if (v == 0)
        return optionnelle;
    if (!TraduireReference(v, t))
        return false;
    Poser32(&s, membre, v);
    return true;
}

// Works in two passes, because only one base is current at a time: everything needed is read into
// memory from the source, then written with the destination current. A service that cannot be
// carried over is skipped and the copy goes on.
bool CopierServicesClassePrev(TNetXi&, TNetXi& destination, TypeTransfertBases& transfert)
{
    // What has to be known of a service once its own base is no longer current. All numbers are in
    // the source's numbering until they are translated one by one in the second pass.
    struct Source {
        uint32_t numero;
        TSCP service;
        uint32_t pere;
        std::vector<uint32_t> relations;
    };
    std::vector<Source> sources;
    {
        // The inner block ends the guard before the destination is selected. Parent and relation
        // lookups have to happen inside it, while the links of the source are the ones being read.
        BaseCouranteGuard source(transfert.Source);
        EtatTable* es = Etat(TableServiceClassePrev);
        // A source without the table has nothing to give, which counts as success. A destination
        // without it is a failure.
        if (!es || !es->h)
            return true;
        // This index lists parents before children, so by the time a child is reached below its
        // parent has already been copied, matched or left out.
        for (uint32_t n : NumerosDansIndex(TableServiceClassePrev, IndexServiceClassePrev::PereClasseMatiere)) {
            Source s{n, LireServiceClassePrev(n), PereDuServiceClassePrev(n), RelationsDuServiceSCP(n)};
            sources.push_back(std::move(s));
        }
    }
    BaseCouranteGuard base(transfert.Destination);
    EtatTable* ed = Etat(TableServiceClassePrev);
    // The current table must also be the very one the transfer was called for, otherwise the
    // records would be written elsewhere.
    if (!ed || !ed->h || ed->descripteur != &destination)
        return false;
    auto* hd = static_cast<TSCP*>(ed->h);
    XiPositionGuard garde(hd);
    // Source and destination numbers of the services are paired under this context. It serves to
    // record them and, further down, to look up a child's parent.
    const uint32_t contexte = ContexteTable(TableServiceClassePrev.nom);
    for (Source& src : sources) {
        TSCP copie = src.service;
        // This member belongs to the source record and is cleared before the copy is added, as
        // AjouterServiceClassePrev does when it copies a parent.
        copie.Position = 0;
        // Class, subject, discipline and weighting must all have a counterpart in the destination.
        // The modality alone may be 0, but one that is set must be translated too.
        if (!TraduireSCP(copie, MEMBRE(ClassePrev), TableClassePrev, false) ||
            !TraduireSCP(copie, MEMBRE(Matiere), TableMatiere, false) ||
            !TraduireSCP(copie, MEMBRE(Discipline), TableDiscipline, false) ||
            !TraduireSCP(copie, MEMBRE(Ponderation), TablePonderation, false) ||
            !TraduireSCP(copie, MEMBRE(Modalite), TableModalite, true))
            continue;
        if (copie.EstPere) {
            // A parent exists to serve relations, so one without any is not brought across.
            if (src.relations.empty())
                continue;
            // Every relation must come across; one already served in the class gives its service: the source
            // service is that one, not a copy.
            bool toutes = true;
            // Takes the first parent found in the same class. Say the source relations 3 and 5
            // become 12 and 14, and 14 is already served there by parent 40 of the translated
            // class: the source service is then paired with 40 and no record is added.
            uint32_t equivalent = 0;
            for (uint32_t& r : src.relations) {
                if (!TraduireReference(r, TableRelationMatiereMEF)) {
                    toutes = false;
                    break;
                }
                for (uint32_t d : ServicesDeLaRelationSCP(r))
                    if (equivalent == 0 && ClassePrevServiceClassePrev(d) == copie.ClassePrev &&
                        EstPereServiceClassePrev(d))
                        equivalent = d;
            }
            if (!toutes)
                continue;
            if (equivalent != 0) {
                AjouterTranslation(contexte, src.numero, equivalent);
                continue;
            }
        } else {
            // A child follows its parent. If the parent was left out there is no translation for
            // it, and the child is left out as well. If the parent was matched to an existing
            // service there is one, and the child is added.
            uint32_t pere = src.pere;
            if (pere == 0 || !AppliquerTranslation(pere, contexte))
                continue;
        }
        // The buffer is filled only now because the searches above read other services through it.
        // AjouterCourant adds what the buffer holds, and the new number can be read from the
        // handle afterwards. This function itself makes no link to parent or relations.
        std::memcpy(hd, &copie, sizeof copie);
        if (AjouterCourant(TableServiceClassePrev))
            AjouterTranslation(contexte, src.numero, XiNumeroCourant(hd));
    }
    return true;
}

} // namespace
} // namespace services_classe_prev

// Fixed at compile time, so other static initialisation may already refer to it. The hooks given
// here connect reading and checking of the table to the functions of this file.
constinit const Table TableServiceClassePrev = TablePrevision<TSCP, "ServiceClassePrev">::Decrire(
    0x88, IndexServicesSCP, DispositionsSCP, TraceSCP, {},
    {
        .correctionImpossible = CorrectionImpossibleSCP,
        .apresLecture = ApresLectureSCP,
        .verifier = VerifierServicesClassePrev,
    });

namespace {

void DeclarerTableServicesClassePrev(TNetBase& base)
{
    Declarer(TableServiceClassePrev, base);
    // The transfer hook sits on the descriptor belonging to this base, so it can only be set once
    // Declarer has run for it.
    Unites<Unite<TSCP>>()[&base]->descripteur->SurTransfert = CopierServicesClassePrev;
}

void InscrireCascadesSCP()
{
    // A deleted subject takes its services; a deleted discipline leaves them the nameless one, a deleted
    // modality or weighting the default one; each is in use while a service holds it.
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::ServiceClassePrev, [](uint32_t matiere) {
        SupprimerAvecChampSCP(IndexServiceClassePrev::Matiere, MEMBRE(Matiere), matiere);
    });
    // The routine answers true on the first service it meets, which turns the walk into the
    // question whether the subject is used at all.
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::ServiceClassePrev, [](uint32_t matiere) {
        return PourChaqueServiceClassePrevDeLaMatiere(matiere, [] { return true; });
    });
    // The replacing action answers false whatever the setter said, so every service of the
    // discipline is reached. Going through the setter also moves each service to the structures of
    // its new discipline.
    InscrireRelationsDe(TableDiscipline, RangSuppressionDiscipline::ServicesClassePrev,
                        BitUtilisationDiscipline::ServicesClassePrev, PourChaqueServiceClassePrevDeLaDiscipline,
                        [] { return ModifierDisciplineServiceClassePrev(DisciplineSansNom()), false; });
    // After the forecast services.
    constexpr int32_t RangModaliteSCP = 3, RangPonderationSCP = 6;
    InscrireRelationsDe(TableModalite, RangModaliteSCP, BitModaliteServiceClassePrevisionnel,
                        PourChaqueServiceClassePrevDeLaModalite,
                        [] { return ModifierModaliteServiceClassePrev(ModaliteParDefaut()), false; });
    InscrireRelationsDe(TablePonderation, RangPonderationSCP, BitPonderationServiceClassePrevisionnel,
                        PourChaqueServiceClassePrevDeLaPonderation,
                        [] { return ModifierPonderationServiceClassePrev(PonderationParDefaut()), false; });
    // A relation deleted leaves its services; those it was the last link of go. After the structure and
    // mother-daughter links.
    InscrireEtapeSuppression(TableRelationMatiereMEF, RangSuppressionRelationMatiereMEF::ServicesClassePrev,
                             DetacherRelation);

    // A service's own deletion: its children first; its structures after its links.
    InscrireEtapeSuppression(TableServiceClassePrev, RangSuppressionServiceClassePrev::Fils, [](uint32_t n) {
        // A child has no children of its own, so this is also where the nested deletions started
        // below come to an end.
        if (!EstPereServiceClassePrev(n))
            return;
        // The children are listed before the first is deleted, since each deletion removes a link
        // from the set being walked.
        std::vector<uint32_t> fils;
        FilsSCP(n, [&] { return fils.push_back(NumeroServiceClassePrevCourant()), false; });
        for (uint32_t f : fils)
            SupprimerServiceClassePrevDeNumero(f);
    });
}

// What the forecast classes and their ties ask of their services.
void InscrireCrochetsClassesSCP()
{
    // RepartirRelationDansClassePrevCourante takes no arguments and works on the current class and
    // relation. Both are therefore read here, and the guards give the caller's positions back
    // afterwards. If either record is gone nothing is done.
    const auto servir = [](uint32_t classe, uint32_t relation) {
        XiPositionGuard classes(Handle(TableClassePrev));
        XiPositionGuard relations(Handle(TableRelationMatiereMEF));
        if (XiLireArticle(Handle(TableClassePrev), classe) && XiLireArticle(Handle(TableRelationMatiereMEF), relation))
            RepartirRelationDansClassePrevCourante();
    };
    // A tie made: the class's service for each subject relation of its MEF.
    InscrireEtapeCreation(TableRelationClassePrevMEF, RangCreationRelationClassePrevMEF::Services,
                          [servir](uint32_t tie) {
        void* h = Handle(TableRelationClassePrevMEF);
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, tie))
            return;
        // A copy rather than a pointer: creating services during the walk may make another tie
        // current in the same buffer.
        const TRelationClassePrevMEF t = *Article<TRelationClassePrevMEF>(TableRelationClassePrevMEF);
        PourChaqueRelationMatiereMEFDuMEF(t.MEF, [&] {
            servir(t.ClassePrev, RelationMatiereMEFCourante());
            return false;
        });
    });
    // The services whose head count follows the MEFs, listed before a tie's head count changes or the tie goes,
    // are made to follow them again after (those still there).
    InscrireSuivi(TableRelationClassePrevMEF, OccasionSuiviRelationClassePrevMEF::Effectif,
                  RangSuiviRelationClassePrevMEF::Services, [](uint32_t tie) -> TSuiviApres {
        // Runs before the change and returns the work to do after it. The selection must happen
        // now, because once the tie's head count has changed the comparison with the old sum is no
        // longer possible.
        void* h = Handle(TableRelationClassePrevMEF);
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, tie))
            return {};
        const uint32_t classe = Article<TRelationClassePrevMEF>(TableRelationClassePrevMEF)->ClassePrev;
        TListeCardinaux liste;
        InitialiserListeCardinaux(liste);
        // Children are included. Only services whose stored count equals the computed one are
        // kept: with a computed 30, a service holding 30 will follow the change, while one set to
        // 28 keeps its 28.
        PourChaqueServiceDeLaClassePrev(classe, [&] { return AjouterSiEffectifAJour(liste); }, true);
        // The numbers move into a vector that the returned function can own, so the temporary list
        // can be freed here.
        std::vector<uint32_t> services(liste.Elements, liste.Elements + liste.Nombre);
        LibererListeCardinaux(liste);
        if (services.empty())
            return {};
        return [services = std::move(services)](uint32_t) {
            XiPositionGuard garde(Handle(TableRelationClassePrevMEF));
            for (uint32_t s : services)
                AvecArticle(TableServiceClassePrev, s, [] { return ActualiserEffectifServiceClassePrevCourant(); });
        };
    });
    // A tie's services of the MEF go before it.
    InscrireEtapeSuppression(TableRelationClassePrevMEF, RangSuppressionRelationClassePrevMEF::Services,
                             [](uint32_t relation) {
                                 void* h = Handle(TableRelationClassePrevMEF);
                                 XiPositionGuard garde(h);
                                 if (!XiLireArticle(h, relation))
                                     return;
                                 const TRelationClassePrevMEF r =
                                     *Article<TRelationClassePrevMEF>(TableRelationClassePrevMEF);
                                 // The copied class and MEF are passed on, as the removal may
                                 // delete services and move the current records.
                                 RetirerMEFDeLaClassePrev(r.ClassePrev, r.MEF);
                             });
    // A tie asks for a service of its class for every active subject of its MEF without daughter; the repair makes
    // the missing ones, in the order of the subjects' numbers.
    InscrireControle(TableRelationClassePrevMEF, RangControleRelationClassePrevMEF::Services,
                     [servir](uint32_t, bool reparer, bool signaler) {
        const TRelationClassePrevMEF r = *Article<TRelationClassePrevMEF>(TableRelationClassePrevMEF);
        // Lists the active relations of the MEF for which no service belongs to the tie's class.
        // It is called once to find the gaps and again after the repair to see what is left.
        const auto sansService = [&r] {
            std::vector<uint32_t> reste;
            TListeCardinauxTemporaire actives;
            PourChaqueRelationMatiereMEFDuMEF(r.MEF, [&] { return AjouterRelationActiveSansFilleALaListe(actives.L); });
            XiPositionGuard garde(Handle(TableRelationClassePrevMEF));
            for (uint32_t i = 0; i < actives.L.Nombre; ++i)
                if (!PourChaqueServiceClassePrevDeLaRelationMatiereMef(
                        actives.L.Elements[i], [&r] { return ServiceClassePrevCourant()->ClassePrev == r.ClassePrev; }))
                    reste.push_back(actives.L.Elements[i]);
            return reste;
        };
        const std::vector<uint32_t> reste = sansService();
        if (reste.empty())
            return true;
        if (signaler) {
            std::string texte;
            for (uint32_t relation : reste)
                texte += "\r\nAucun service de la classe prev " + TracerClassePrev(r.ClassePrev, 9) +
                         " n'est rataché à la RelationMatiereMef " + TracerRelationMatiereMEF(relation, 49, "", 0, true);
            Signaler(texte);
        }
        if (!reparer)
            return false;
        {
            XiPositionGuard garde(Handle(TableRelationClassePrevMEF));
            // The same path as for a new tie: an equivalent service of the class is linked if
            // there is one, and a new one is made otherwise.
            for (uint32_t relation : reste)
                servir(r.ClassePrev, relation);
        }
        // Reported a second time only if relations are still without a service. The answer stays
        // false even when the repair succeeded, as in the check of a single service.
        if (!sansService().empty() && signaler)
            Signaler(TableRelationClassePrevMEF.correctionImpossible +
                     TracerRelationClassePrevMEFCourante(TableRelationClassePrevMEF.champsIdentifiants));
        return false;
    });
    // A class's services go once its ties are gone.
    InscrireEtapeSuppression(TableClassePrev, RangSuppressionClassePrev::Services, [](uint32_t classe) {
        XiPositionGuard garde(Handle(TableClassePrev));
        SupprimerAvecChampSCP(IndexServiceClassePrev::ClassePrev, MEMBRE(ClassePrev), classe);
    });
}

} // namespace

// What a structure reads of one of its services.
bool ServiceDeStructure(uint32_t service, TServiceDeStructure& infos)
{
    // On failure infos is left exactly as the caller passed it.
    if (service == 0 || !ServiceClassePrevExiste(service))
        return false;
    const TSCP s = LireServiceClassePrev(service);
    // Starting from a fresh structure matters for EffectifParGroupe: the loop at the end takes the
    // smallest value over the service's relations, beginning with the structure's own default,
    // which also remains if there is no relation.
    infos = TServiceDeStructure{};
    infos.ClassePrev = s.ClassePrev;
    infos.Matiere = s.Matiere;
    infos.Discipline = s.Discipline;
    infos.Ponderation = s.Ponderation;
    infos.Effectif = s.Effectif;
    infos.ModaliteDElection = s.ModaliteDElection;
    infos.Desactive = s.Desactive != 0;
    // Being a parent is not enough: the service counts as divided only when it has at least one
    // child.
    infos.AvecSousServices = s.EstPere != 0 && NombreDeFilsServiceClassePrev(service) > 0;
    for (uint8_t genre = 0; genre < 3; ++genre)
        infos.Durees[genre] = DureeServiceClassePrevDeGenre(genre, service);
    PourChaqueLienMatiereMefDuServiceClassePrev(service, [&infos] {
        if (const TRelationMatiereMEF* r = RelationCouranteSCP())
            infos.EffectifParGroupe = std::min(infos.EffectifParGroupe, r->EffectifParGroupe);
        return false;
    });
    return true;
}

// Only registers. The declaration is handed over as a function taking a base, while the cascades
// and the hooks of the classes are attached to their tables at once.
void InscrireTableServicesClassePrev()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableServiceClassePrev.nom, DeclarerTableServicesClassePrev);
    InscrireCascadesSCP();
    InscrireCrochetsClassesSCP();
}

// ---- Lookups --------------------------------------------------------------------------------------

TServiceClassePrev* ServiceClassePrevCourant() { return Article<TSCP>(TableServiceClassePrev); }
uint32_t NumeroServiceClassePrevCourant() { return NumeroDuCourant(TableServiceClassePrev); }
uint32_t NombreDeServicesClassePrev() { return Nombre(TableServiceClassePrev); }
bool ChercherServiceClassePrevDIdent(uint32_t ident) { return ChercherIdent(TableServiceClassePrev, ident); }
uint32_t IdentServiceClassePrev(uint32_t service) { return IdentDe(TableServiceClassePrev, service); }
uint32_t ServiceClassePrevDIdent(uint32_t ident) { return NumeroDIdent(TableServiceClassePrev, ident); }
bool ServiceClassePrevExiste(uint32_t service) { return Existe(TableServiceClassePrev, service); }
bool ExisteServiceClassePrevDIdent(uint32_t ident) { return ExisteIdent(TableServiceClassePrev, ident); }

// Returns a copy, which later reads cannot change. A number without a record gives an empty TSCP{}
// instead of an error, and the field functions below inherit that; ServiceClassePrevExiste is what
// tells a missing service from an empty one.
TServiceClassePrev LireServiceClassePrev(uint32_t service)
{
    return SurArticle(TableServiceClassePrev, service, TSCP{}, [](void* a) { return ArticleSCP(a); });
}

// ---- Fields by record number ----------------------------------------------------------------------

int32_t EffectifServiceClassePrev(uint32_t service) { return LireServiceClassePrev(service).Effectif; }
uint32_t ClassePrevServiceClassePrev(uint32_t service) { return LireServiceClassePrev(service).ClassePrev; }
uint32_t DisciplineServiceClassePrev(uint32_t service) { return LireServiceClassePrev(service).Discipline; }

double DureeServiceClassePrevDeGenre(uint8_t genre, uint32_t service)
{
    return DureesSCP::DeGenre(LireServiceClassePrev(service), genre);
}

bool EstActifServiceClassePrev(uint32_t service) { return LireServiceClassePrev(service).Desactive == 0; }
bool EstPereServiceClassePrev(uint32_t service) { return LireServiceClassePrev(service).EstPere != 0; }

bool EstActifServiceClassePrevCourant()
{
    // With no current service the answer is active, whereas EstPereServiceClassePrevCourant
    // answers no in the same situation.
    const TSCP* s = ServiceCourantSCP();
    return !s || s->Desactive == 0;
}

bool EstPereServiceClassePrevCourant()
{
    const TSCP* s = ServiceCourantSCP();
    return s && s->EstPere != 0;
}

// ---- Texts ------------------------------------------------------------------------------------------

namespace {
// Common frame of the texts: the function sees the current service, and without one the text is
// empty.
template <class F>
std::string TexteSCP(F f)
{
    const TSCP* s = ServiceCourantSCP();
    return s ? f(*s) : std::string();
}
template <class F>
std::string TexteDeNumeroSCP(uint32_t service, F f)
{
    // Makes the numbered service current, then lets f build its text from the current record. This
    // is why the functions passed in take no argument.
    return SurArticle(TableServiceClassePrev, service, std::string(), [&](void*) { return f(); });
}
} // namespace

std::string TexteClassePrevServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return NomClassePrev(s.ClassePrev); });
}
std::string TexteMatiereServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return LibelleMatiere(s.Matiere); });
}
std::string TextePonderationServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return LibellePonderation(s.Ponderation); });
}
std::string TexteDesactiveServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return BooleenEnTexte(s.Desactive != 0); });
}
std::string TexteEffectifServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return std::to_string(s.Effectif); });
}
std::string TexteDureeClasseServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return TexteDureeSCP(s.DureeClasse); });
}
std::string TexteDureeReduiteServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return TexteDureeSCP(s.DureeReduite); });
}
std::string TexteDureeDedoubleeServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return TexteDureeSCP(s.DureeDedoublee); });
}
std::string TexteDureeTotaleServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return TexteDureeSCP(DureesSCP::Totale(s)); });
}
std::string TexteEffectifCalculeServiceClassePrev()
{
    // The record is ignored here because the computed count is found from the current service and
    // its relations, not from a stored field.
    return TexteSCP([](const TSCP&) { return std::to_string(EffectifCalculeServiceClassePrev()); });
}
std::string TexteModaliteDElectionServiceClassePrev()
{
    return TexteSCP([](const TSCP& s) { return TexteModaliteDElectionCourt(s.ModaliteDElection, true); });
}

// Generates the overload taking a number from the one taking none: the inner call has no argument,
// so it picks the version working on the current service. A text needs its argument-free form
// before it can be listed below.
#define TEXTE_DE_NUMERO_SCP(nom)                                                                             \
    std::string nom(uint32_t service)                                                                      \
    {                                                                                                      \
        return TexteDeNumeroSCP(service, [] { return nom(); });                                            \
    }
TEXTE_DE_NUMERO_SCP(TexteClassePrevServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteMatiereServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TextePonderationServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteEffectifServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteDureeClasseServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteDureeReduiteServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteDureeDedoubleeServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteDureeTotaleServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteEffectifCalculeServiceClassePrev)
TEXTE_DE_NUMERO_SCP(TexteModaliteDElectionServiceClassePrev)
#undef TEXTE_DE_NUMERO_SCP

// ---- Creation and deletion --------------------------------------------------------------------------

void InitialiserServiceClassePrev()
{
    // Takes the buffer itself, since a service being prepared has no number yet and
    // ServiceCourantSCP would answer null.
    TSCP* s = ServiceClassePrevCourant();
    if (!s)
        return;
    // Everything else stays at zero, including the modality, for which 0 means none. Discipline
    // and weighting get real defaults because the checks do not accept 0 there.
    std::memset(s, 0, sizeof *s);
    s->Discipline = DisciplineSansNom();
    s->Ponderation = PonderationParDefaut();
}

// Creates a parent when pere is 0 and a child of pere otherwise, and leaves the new service
// current on success. Class and subject must exist in both cases, yet a child takes its own from
// the parent's record.
bool AjouterServiceClassePrev(uint32_t pere, uint32_t classePrev, uint32_t matiere, uint8_t modaliteDElection)
{
    TSCP* s = ServiceClassePrevCourant();
    if (!s || (pere != 0 && !ServiceClassePrevExiste(pere)) || !ClassePrevExiste(classePrev) || !MatiereExiste(matiere))
        return false;
    return RunDataChange(Code(TableServiceClassePrev, 1), [&] {
        if (pere == 0) {
            InitialiserServiceClassePrev();
            s->EstPere = 1;
            s->ClassePrev = classePrev;
            s->Matiere = matiere;
            s->ModaliteDElection = modaliteDElection;
            return AjouterCourant(TableServiceClassePrev);
        }
        // A child starts as a full copy: durations, head count, weighting and discipline included.
        // Only its position and its parent mark differ.
        const TSCP copie = LireServiceClassePrev(pere);
        std::memcpy(s, &copie, sizeof copie);
        s->Position = 0;
        s->EstPere = 0;
        if (!AjouterCourant(TableServiceClassePrev))
            return false;
        // The number is noted at once, because making the links below may read other services into
        // the same buffer.
        const uint32_t fils = XiNumeroCourant(s);
        {
            XiPositionGuard garde(s);
            AjouterRelationServicesClassePrev(pere, fils);
            // The child gets the same relations as its parent. They are listed first, as adding
            // links while walking them would change what is walked. RetirerMEFDeLaClassePrev
            // counts on this doubling when it removes a MEF.
            for (uint32_t r : RelationsDuServiceSCP(pere))
                AjouterLienServiceClassePrevMatiereMef(fils, r);
        }
        // Reading the child again makes it current with its stored content, which callers expect,
        // and a failed read fails the whole change.
        return XiLireArticle(s, fils);
    });
}

bool AjouterFilsServiceClassePrevCourant()
{
    const TSCP* s = ServiceCourantSCP();
    // Only an active parent can be divided. Since a child is not a parent, the tree has no more
    // than two levels.
    if (!s || !s->EstPere || s->Desactive)
        return false;
    if (!AjouterServiceClassePrev(NumeroServiceClassePrevCourant(), s->ClassePrev, s->Matiere, s->ModaliteDElection))
        return false;
    // The current service is now the child, left so by the creation, so it is the child that the
    // dependent structures are told of.
    CreerDansDependants(TableServiceClassePrev, NumeroServiceClassePrevCourant());
    return true;
}

bool AjouterFilsServiceClassePrev(uint32_t service)
{
    return Chercher(TableServiceClassePrev, service) && AjouterFilsServiceClassePrevCourant();
}

bool SupprimerServiceClassePrev(bool) { return SupprimerCourant(TableServiceClassePrev, true); }

// Answers false for a number that is no longer there. Callers working through a list can therefore
// include services that a cascade has already removed.
bool SupprimerServiceClassePrevDeNumero(uint32_t service)
{
    return Chercher(TableServiceClassePrev, service) && SupprimerServiceClassePrev(true);
}

bool ActionSupprimerServiceClassePrev()
{
    // The result of the deletion is dropped on purpose: as the action of a walk it has to answer
    // false for the next service to be reached.
    SupprimerServiceClassePrev(true);
    return false;
}

// ---- Setters ------------------------------------------------------------------------------------------

bool ModifierMatiereServiceClassePrev(uint32_t matiere)
{
    const TSCP* s = ServiceCourantSCP();
    // Read before the write, as s points at the buffer that is about to change. The fallback 0 is
    // never passed on, since without a current service the change is refused first. Single setters
    // use an odd variant and their list form the next even one: 0x01 here, 0x02 for the list.
    const uint32_t ancienne = s ? s->Matiere : 0;
    if (!ModifierReferenceSCP(0x01, MEMBRE(Matiere), matiere, MatiereExiste(matiere)))
        return false;
    SuivreSCP(MEMBRE(Matiere), ancienne, matiere);
    return true;
}

bool ModifierDisciplineServiceClassePrev(uint32_t discipline)
{
    const TSCP* s = ServiceCourantSCP();
    if (!s || !DisciplineExiste(discipline))
        return false;
    // The same discipline still goes through the data change, but the structures are not told, as
    // the service stays where it is.
    if (s->Discipline == discipline)
        return ModifierReferenceSCP(0x03, MEMBRE(Discipline), discipline, true);
    const uint32_t ancienne = s->Discipline;
    if (!ModifierReferenceSCP(0x03, MEMBRE(Discipline), discipline, true))
        return false;
    // The service leaves the structures of its old discipline for those of the new one.
    SuivreSCP(MEMBRE(Discipline), ancienne, discipline);
    return true;
}

bool ModifierModaliteServiceClassePrev(uint32_t modalite)
{
    // The only reference that may be 0, for no modality. Unlike the other setters this one tells
    // the dependent structures nothing.
    return ModifierReferenceSCP(0x05, MEMBRE(Modalite), modalite, modalite == 0 || ModaliteExiste(modalite));
}

bool ModifierPonderationServiceClassePrev(uint32_t ponderation)
{
    const TSCP* s = ServiceCourantSCP();
    const uint32_t ancienne = s ? s->Ponderation : 0;
    if (!ModifierReferenceSCP(0x07, MEMBRE(Ponderation), ponderation, PonderationExiste(ponderation)))
        return false;
    SuivreSCP(MEMBRE(Ponderation), ancienne, ponderation);
    return true;
}

bool ModifierDesactiveServiceClassePrev(bool desactive)
{
    const TSCP* s = ServiceCourantSCP();
    if (!s)
        return false;
    // Number and kind are noted while the record is still unchanged; the walk over the children
    // needs both after the write.
    const uint32_t n = NumeroServiceClassePrevCourant();
    const bool pere = s->EstPere != 0;
    const uint8_t ancien = s->Desactive;
    if (!ModifierSCP(0x09, [desactive](TSCP& x) { x.Desactive = desactive ? 1 : 0; }))
        return false;
    // Children follow their parent in both directions, each through this same setter and so with
    // its own notice to the structures. The notice for the parent comes after the walk and uses
    // the current service, so the walk must leave the parent current again.
    if (pere)
        FilsSCP(n, [desactive] { return ModifierDesactiveServiceClassePrev(desactive), false; });
    SuivreSCP(MEMBRE(Desactive), ancien, desactive ? 1 : 0);
    return true;
}

bool ModifierEffectifServiceClassePrev(int32_t effectif)
{
    const TSCP* s = ServiceCourantSCP();
    if (!s)
        return false;
    const int32_t ancien = s->Effectif;
    if (!ModifierSCP(0x0B, [effectif](TSCP& x) { x.Effectif = effectif; }))
        return false;
    // The write happens in any case, but the structures are only told of a count that differs.
    if (ancien != effectif)
        SuivreSCP(MEMBRE(Effectif), ancien, effectif);
    return true;
}

bool ModifierDureeClasseServiceClassePrev(double duree)
{
    // Offset and kind have to point to the same duration. The list form uses the next variant,
    // 0x0E.
    return ModifierDureeSCP(0x0D, MEMBRE(DureeClasse), GenresServiceClassePrev::Classe, duree);
}

bool ModifierDureeReduiteServiceClassePrev(double duree)
{
    return ModifierDureeSCP(0x0F, MEMBRE(DureeReduite), GenresServiceClassePrev::Reduite, duree);
}

bool ModifierDureeDedoubleeServiceClassePrev(double duree)
{
    return ModifierDureeSCP(0x11, MEMBRE(DureeDedoublee), GenresServiceClassePrev::Dedoublee, duree);
}

bool ModifierModaliteDElectionServiceClassePrev(uint8_t modalite)
{
    const TSCP* s = ServiceCourantSCP();
    const uint8_t ancienne = s ? s->ModaliteDElection : 0;
    if (!ModifierSCP(0x15, [modalite](TSCP& x) { x.ModaliteDElection = modalite; }))
        return false;
    SuivreSCP(MEMBRE(ModaliteDElection), ancienne, modalite);
    return true;
}

bool ModifierMatiereServicesClassePrev(TListeCardinaux& liste, uint32_t matiere)
{
    // Whether the subject exists is settled once for the list, so an unknown one is refused before
    // any service changes.
    return SurListeSCP(liste, 0x02, MatiereExiste(matiere), [matiere] { return ModifierMatiereServiceClassePrev(matiere); });
}

bool ModifierDisciplineServicesClassePrev(TListeCardinaux& liste, uint32_t discipline)
{
    return SurListeSCP(liste, 0x04, DisciplineExiste(discipline),
                       [discipline] { return ModifierDisciplineServiceClassePrev(discipline); });
}

bool ModifierPonderationServicesClassePrev(TListeCardinaux& liste, uint32_t ponderation)
{
    return SurListeSCP(liste, 0x08, PonderationExiste(ponderation),
                       [ponderation] { return ModifierPonderationServiceClassePrev(ponderation); });
}

bool ModifierDureeClasseServicesClassePrev(TListeCardinaux& liste, double duree)
{
    return SurListeSCP(liste, 0x0E, std::isfinite(duree), [duree] { return ModifierDureeClasseServiceClassePrev(duree); });
}

bool ModifierDureeReduiteServicesClassePrev(TListeCardinaux& liste, double duree)
{
    return SurListeSCP(liste, 0x10, std::isfinite(duree), [duree] { return ModifierDureeReduiteServiceClassePrev(duree); });
}

bool ModifierDureeDedoubleeServicesClassePrev(TListeCardinaux& liste, double duree)
{
    return SurListeSCP(liste, 0x12, std::isfinite(duree),
                       [duree] { return ModifierDureeDedoubleeServiceClassePrev(duree); });
}

bool ModifierModaliteDElectionServicesClassePrev(TListeCardinaux& liste, uint8_t modalite)
{
    // The election mode is a plain byte and refers to no table, so there is no existence to test.
    return SurListeSCP(liste, 0x16, true, [modalite] { return ModifierModaliteDElectionServiceClassePrev(modalite); });
}

bool ModifierDisciplineServiceClassePrevDeNumero(uint32_t service, uint32_t discipline)
{
    return SurNumeroSCP(service, [discipline] { return ModifierDisciplineServiceClassePrev(discipline); });
}

bool ModifierPonderationServiceClassePrevDeNumero(uint32_t service, uint32_t ponderation)
{
    return SurNumeroSCP(service, [ponderation] { return ModifierPonderationServiceClassePrev(ponderation); });
}

bool ModifierEffectifServiceClassePrevDeNumero(uint32_t service, int32_t effectif)
{
    return SurNumeroSCP(service, [effectif] { return ModifierEffectifServiceClassePrev(effectif); });
}

bool ModifierDureeClasseServiceClassePrevDeNumero(uint32_t service, double duree)
{
    return SurNumeroSCP(service, [duree] { return ModifierDureeClasseServiceClassePrev(duree); });
}

bool ModifierDureeReduiteServiceClassePrevDeNumero(uint32_t service, double duree)
{
    return SurNumeroSCP(service, [duree] { return ModifierDureeReduiteServiceClassePrev(duree); });
}

bool ModifierDureeDedoubleeServiceClassePrevDeNumero(uint32_t service, double duree)
{
    return SurNumeroSCP(service, [duree] { return ModifierDureeDedoubleeServiceClassePrev(duree); });
}

// ---- Head counts from the MEFs ----------------------------------------------------------------------------

int32_t EffectifCalculeServiceClassePrev()
{
    // Adds up the head counts the class has in the MEFs of the service's relations. With two
    // relations whose ties hold 18 and 12 the result is 30. If one of the relations does not cover
    // its whole MEF, the sum would mean nothing and the result is 0, as it is without relations or
    // without a current service.
    const TSCP* s = ServiceCourantSCP();
    if (!s)
        return 0;
    // Kept apart because the walk may read other records while the class is still needed.
    const uint32_t classe = s->ClassePrev;
    // Summed on 64 bits and capped at INT32_MAX on return, so large counts cannot wrap to a
    // negative number.
    uint64_t somme = 0;
    bool partiel = false;
    RelationsSCP(NumeroServiceClassePrevCourant(), [&] {
        // The assignment doubles as the answer: it marks the sum as partial and, being true, stops
        // the walk.
        if (!EffectifRelationCouranteEgalEffectifMEF())
            return partiel = true;
        somme += EffectifRelationClassePrevMEF(classe, RelationCouranteSCP()->MEF);
        return false;
    });
    return partiel ? 0 : int32_t(std::min<uint64_t>(somme, INT32_MAX));
}

// Overwrites the stored count, also with 0 when the computation finds a partial relation. The
// follow-up on ties therefore picks its services with EffectifServiceClassePrevAJour beforehand,
// to spare counts that were set otherwise.
bool ActualiserEffectifServiceClassePrevCourant()
{
    return ServiceCourantSCP() && ModifierEffectifServiceClassePrev(EffectifCalculeServiceClassePrev());
}

bool EffectifServiceClassePrevAJour()
{
    const TSCP* s = ServiceCourantSCP();
    return s && s->Effectif == EffectifCalculeServiceClassePrev();
}

uint32_t EffectifParGroupeMinimumServiceClassePrev()
{
    // Starts at the largest value so that any real figure replaces it. A service without relations
    // answers 0, so this starting value does not pass for a result.
    uint32_t minimum = 0xFFFFFFFF;
    bool lie = false;
    RelationsSCP(NumeroServiceClassePrevCourant(), [&] {
        lie = true;
        return MinimumEffectifParGroupe(minimum);
    });
    return lie ? minimum : 0;
}

// ---- The services and the subject-MEF relations -------------------------------------------------------------

bool ServiceClassePrevConformeALaRelation()
{
    // Compares the current service with the current relation, so both must be set. Only an
    // undivided parent can match. Subject, discipline, weighting and the three durations of the
    // establishment count; the election mode is not compared here.
    const TSCP* s = ServiceCourantSCP();
    const TRelationMatiereMEF* r = RelationCouranteSCP();
    if (!s || !r || !s->EstPere || NombreFilsServiceClassePrevCourant() != 0)
        return false;
    return r->Matiere == s->Matiere && r->Discipline == s->Discipline && r->Ponderation == s->Ponderation &&
           Egales(r->DureeClasseEtablissement, s->DureeClasse) && Egales(r->DureeReduiteEtablissement, s->DureeReduite) &&
           Egales(r->DureeDedoubleeEtablissement, s->DureeDedoublee);
}

bool ServiceClassePrevConformeASesRelations()
{
    if (!ServiceCourantSCP())
        return false;
    // The walk stops at the first relation that does not match, and its answer is reversed. A
    // service without relations thus counts as conforming.
    return !RelationsSCP(NumeroServiceClassePrevCourant(), [] { return !ServiceClassePrevConformeALaRelation(); });
}

// Looks in the current class for a parent that could also serve the current relation. The one
// found is left current, which callers use at once. After a false answer they must not assume
// which service is current.
bool ChercherServiceClassePrevEquivalent()
{
    const TRelationMatiereMEF* rc = RelationCouranteSCP();
    const uint32_t classe = ClassePrevCourante();
    if (!rc || classe == 0 || !HandleSCP())
        return false;
    const TRelationMatiereMEF r = *rc;
    // The first function fills the four key parts to search for, and the second tells whether a
    // record still has them, which bounds the range of candidates.
    const std::vector<uint32_t> candidats = NumerosDeCle<TSCP>(
        TableServiceClassePrev, IndexServiceClassePrev::PereClasseMatiere,
        [&](TSCP& s) {
            s.EstPere = 1;
            s.ClassePrev = classe;
            s.Matiere = r.Matiere;
            s.ModaliteDElection = r.ModaliteDElection;
        },
        [&](const TSCP& s) {
            return s.EstPere == 1 && s.ClassePrev == classe && s.Matiere == r.Matiere &&
                   s.ModaliteDElection == r.ModaliteDElection;
        });
    for (uint32_t n : candidats) {
        const TSCP s = LireServiceClassePrev(n);
        // What the index does not cover is compared record by record. A divided service is passed
        // over, since its children would not follow the new link.
        if (s.Ponderation != r.Ponderation || s.Discipline != r.Discipline ||
            !Egales(s.DureeClasse, r.DureeClasseEtablissement) || !Egales(s.DureeReduite, r.DureeReduiteEtablissement) ||
            !Egales(s.DureeDedoublee, r.DureeDedoubleeEtablissement) || NombreFilsServiceClassePrev(n) != 0)
            continue;
        // A service may not have two relations of the same MEF, which is what DeuxRelationsDUnMEF
        // checks. This also keeps a service already linked to the current relation from being
        // found as its own equivalent.
        if (AvecArticle(TableServiceClassePrev, n, [&] { return ServiceClassePrevLieAuMEF(r.MEF); }))
            continue;
        return Chercher(TableServiceClassePrev, n);
    }
    return false;
}

void RepartirRelationDansClassePrevCourante()
{
    const TRelationMatiereMEF* rc = RelationCouranteSCP();
    const uint32_t classe = ClassePrevCourante();
    // A disabled relation gets no service, nor does one with daughters.
    if (!rc || classe == 0 || rc->Desactivee || NombreFillesDeRelationCourante() != 0)
        return;
    // Copied because the search and the creation below can change the current records, while the
    // values are needed up to the last setter.
    const TRelationMatiereMEF r = *rc;
    const uint32_t relation = RelationMatiereMEFCourante();
    // A relation the class has a service for already gives it no second one.
    if (PourChaqueServiceClassePrevDeLaRelationMatiereMef(
            relation, [classe] { return ServiceClassePrevCourant()->ClassePrev == classe; }))
        return;
    // Either way a service is current afterwards. Say two MEFs of a class have the same subject
    // with equal settings: the relation of the first creates service 10, that of the second finds
    // 10 and is linked to it, and 10 then counts the pupils of both.
    const bool cree = !ChercherServiceClassePrevEquivalent();
    if (cree && !AjouterServiceClassePrev(0, classe, r.Matiere, r.ModaliteDElection))
        return;
    const uint32_t service = NumeroServiceClassePrevCourant();
    if (!ServiceClassePrevLieARelation(service, relation))
        AjouterLienServiceClassePrevMatiereMef(service, relation);
    // Has to come after the link, as the count is the sum over the service's relations, the new
    // one included.
    ActualiserEffectifServiceClassePrevCourant();
    // A service found already equals the relation in these fields. A new one gets them through the
    // setters, so that the structures follow. With the discipline last, durations and weighting
    // are in place when the service moves to the structures of its discipline.
    if (cree) {
        ModifierDureeClasseServiceClassePrev(r.DureeClasseEtablissement);
        ModifierDureeReduiteServiceClassePrev(r.DureeReduiteEtablissement);
        ModifierDureeDedoubleeServiceClassePrev(r.DureeDedoubleeEtablissement);
        ModifierPonderationServiceClassePrev(r.Ponderation);
        ModifierDisciplineServiceClassePrev(r.Discipline);
    }
}

void RepartirRelationCourante()
{
    const TRelationMatiereMEF* r = RelationCouranteSCP();
    if (!r)
        return;
    // The walk makes the class of each tie current, which is where the distribution reads it from.
    // The guard gives the caller its own class back.
    XiPositionGuard classes(Handle(TableClassePrev));
    PourChaqueRelationClassePrevMEFDuMEF(r->MEF, [] { return RepartirRelationDansClassePrevCourante(), false; });
}

void RepartirRelation(uint32_t relation)
{
    AvecArticle(TableRelationMatiereMEF, relation, [] { return RepartirRelationCourante(), true; });
}

// Gives the current relation a service of its own, taken from the one it shares. If service 10
// serves relations 3 and 5 with 18 and 12 pupils, separating it from 5 leaves 10 with relation 3
// and 18, and makes a new service with relation 5 and 12.
bool SeparerServiceClassePrevDeLaRelation()
{
    const TSCP* sc = ServiceCourantSCP();
    if (!sc || !RelationCouranteSCP())
        return false;
    // Creating the new service overwrites the buffer sc points to, so record and numbers are saved
    // beforehand.
    const TSCP s = *sc;
    const uint32_t ancien = NumeroServiceClassePrevCourant();
    const uint32_t relation = RelationMatiereMEFCourante();
    if (!AjouterServiceClassePrev(0, s.ClassePrev, s.Matiere, s.ModaliteDElection))
        return false;
    const uint32_t nouveau = NumeroServiceClassePrevCourant();
    ModifierDureeClasseServiceClassePrev(s.DureeClasse);
    ModifierDureeReduiteServiceClassePrev(s.DureeReduite);
    ModifierDureeDedoubleeServiceClassePrev(s.DureeDedoublee);
    ModifierPonderationServiceClassePrev(s.Ponderation);
    ModifierDisciplineServiceClassePrev(s.Discipline);
    // The link is moved only once the new service exists; if the creation fails the function has
    // already returned and the old link is intact.
    DelierServiceClassePrevDeRelation(ancien, relation);
    AjouterLienServiceClassePrevMatiereMef(nouveau, relation);
    // Both services are counted again, as each has lost or gained a relation.
    AvecArticle(TableServiceClassePrev, ancien, [] { return ActualiserEffectifServiceClassePrevCourant(); });
    // Ends with the new service current. The comma expression drops the result of the count, so
    // the answer only says whether the new service was found.
    return Chercher(TableServiceClassePrev, nouveau) && (ActualiserEffectifServiceClassePrevCourant(), true);
}

void ServicesClassePrevConformesALaRelation(TListeCardinaux& liste)
{
    if (!RelationCouranteSCP())
        return;
    const uint32_t relation = RelationMatiereMEFCourante();
    XiPositionGuard garde(HandleSCP());
    // Listed beforehand, because separating a service changes the links of this very relation.
    for (uint32_t n : ServicesDeLaRelationSCP(relation)) {
        if (!XiLireArticle(HandleSCP(), n) || !ServiceClassePrevConformeALaRelation())
            continue;
        // A service shared with other relations is split first, so that a change made to the
        // listed services does not reach those relations.
        if (NombreRelationsMatiereMefDuServiceClassePrevCourant() > 1) {
            if (!SeparerServiceClassePrevDeLaRelation())
                continue;
        }
        // Adds the current service, which after a separation is the new one and not n.
        AjouterServiceClassePrevCourantALaListe(liste);
    }
}

// Merges the current service into an equivalent one of its class, if there is one. It always
// answers false, so it can be used as the action of a walk; the outcome shows only in which
// service is current: the one merged into, or the original.
bool FusionnerServiceClassePrevCourant()
{
    const TSCP* sc = ServiceCourantSCP();
    if (!sc || !RelationCouranteSCP())
        return false;
    const TSCP s = *sc;
    const uint32_t n = NumeroServiceClassePrevCourant();
    const uint32_t relation = RelationMatiereMEFCourante();
    bool fusionne = false;
    if (ServiceClassePrevConformeALaRelation()) {
        XiPositionGuard classes(Handle(TableClassePrev));
        // The order of the conditions matters. The class must be current for the search, and a
        // successful search makes the equivalent current, so the last two tests already concern
        // that one: same active state, and conforming to all its own relations.
        if (XiLireArticle(Handle(TableClassePrev), s.ClassePrev) && ChercherServiceClassePrevEquivalent() &&
            ServiceClassePrevCourant()->Desactive == s.Desactive && ServiceClassePrevConformeASesRelations()) {
            const uint32_t e = NumeroServiceClassePrevCourant();
            const int32_t effectif = ServiceClassePrevCourant()->Effectif;
            if (AjouterLienServiceClassePrevMatiereMef(e, relation)) {
                // The stored counts are added instead of being computed again, so values that
                // differ from the MEFs' are kept: 18 and 12 give 30.
                ModifierEffectifServiceClassePrev(effectif + s.Effectif);
                // The old service goes only after the relation has been linked to the other one,
                // so the relation is served throughout.
                SupprimerServiceClassePrevDeNumero(n);
                Chercher(TableServiceClassePrev, e);
                fusionne = true;
            }
        }
    }
    // The search may have left another service current, and a caller walking the services expects
    // to find its own.
    if (!fusionne)
        Chercher(TableServiceClassePrev, n);
    return false;
}

void RetirerMEFDeLaClassePrev(uint32_t classePrev, uint32_t mef)
{
    // Collected first, since services are deleted in the loop.
    std::vector<uint32_t> peres;
    PourChaqueServiceDeLaClassePrev(classePrev, [&] { return peres.push_back(NumeroServiceClassePrevCourant()), false; });
    for (uint32_t p : peres) {
        // An earlier deletion may have taken this one along.
        if (!ServiceClassePrevExiste(p))
            continue;
        // The children carry their parent's links: theirs go too.
        std::vector<uint32_t> services{p};
        FilsSCP(p, [&] { return services.push_back(NumeroServiceClassePrevCourant()), false; });
        // Set only when the parent itself loses a link; links lost by children do not count.
        bool retire = false;
        for (uint32_t s : services)
            for (uint32_t r : RelationsDuServiceSCP(s))
                if (MEFDeRelationSCP(r) == mef && DelierServiceClassePrevDeRelation(s, r) && s == p)
                    retire = true;
        // The parent goes if this call took its last link. With links to two MEFs, removing one
        // leaves it with the other, and a parent that had no link to this MEF is not touched. Head
        // counts are not computed again here: the follow-up registered on the ties does that.
        if (retire && NombreRelationsMatiereMefDuServiceClassePrev(p) == 0)
            SupprimerServiceClassePrevDeNumero(p);
    }
}

void DetacherRelation(uint32_t relation)
{
    if (relation == 0)
        return;
    for (uint32_t s : ServicesDeLaRelationSCP(relation)) {
        // A child listed here may already be gone, deleted together with its parent in an earlier
        // turn.
        if (!ServiceClassePrevExiste(s) || !DelierServiceClassePrevDeRelation(s, relation))
            continue;
        // What still serves another relation is counted again without this one; a service left
        // without relations has no reason to stay.
        if (NombreRelationsMatiereMefDuServiceClassePrev(s) != 0)
            AvecArticle(TableServiceClassePrev, s, [] { return ActualiserEffectifServiceClassePrevCourant(); });
        else
            SupprimerServiceClassePrevDeNumero(s);
    }
}

void DetacherRelationDesServicesClassePrev() { DetacherRelation(RelationMatiereMEFCourante()); }

bool ServiceClassePrevLieAuMEF(uint32_t mef)
{
    return mef != 0 && RelationsSCP(NumeroServiceClassePrevCourant(), [mef] { return RelationCouranteSCP()->MEF == mef; });
}

// ---- Walk actions ---------------------------------------------------------------------------------------------

bool CumulerEffectifParGroupeMinimum(uint32_t& minimum)
{
    // A service without relations has a minimum of 0 and so brings the overall minimum down to 0.
    if (ServiceCourantSCP())
        minimum = std::min(minimum, EffectifParGroupeMinimumServiceClassePrev());
    return false;
}

bool CumulerEffectif(int32_t& somme)
{
    if (const TSCP* s = ServiceCourantSCP())
        somme += s->Effectif;
    return false;
}

bool AjouterClassePrevALaListe(TListeCardinaux& liste)
{
    if (const TSCP* s = ServiceCourantSCP())
        AjouterDansListeTrieeSansDoublon(s->ClassePrev, liste);
    return false;
}

bool AjouterPositionClassePrevALaListe(TListeCardinaux& liste)
{
    const TSCP* s = ServiceCourantSCP();
    void* classes = Handle(TableClassePrev);
    // Position 0 means that the class was not found, so it is not added.
    if (s && classes)
        if (const uint32_t position = XiPositionDeArticle(classes, 3, s->ClassePrev); position != 0)
            AjouterDansListeTrieeSansDoublon(position, liste);
    return false;
}

bool AjouterServiceClassePrevCourantALaListe(TListeCardinaux& liste)
{
    if (ServiceCourantSCP())
        AjouterDansListeTrieeSansDoublon(NumeroServiceClassePrevCourant(), liste);
    return false;
}

bool AjouterSiEffectifAJour(TListeCardinaux& liste)
{
    // Serves as a walk action: it filters, adds and answers false to go on. The follow-up on ties
    // uses it to select the services whose count should keep following.
    if (EffectifServiceClassePrevAJour())
        AjouterServiceClassePrevCourantALaListe(liste);
    return false;
}

bool AjouterSiConformeALaRelation(TListeCardinaux& liste)
{
    if (ServiceClassePrevConformeALaRelation())
        AjouterServiceClassePrevCourantALaListe(liste);
    return false;
}

// ---- Walks ------------------------------------------------------------------------------------------------------

bool PourChaqueServiceDeLaClassePrev(uint32_t classePrev, const std::function<bool()>& routine, bool fils)
{
    // Visits the parents of the class and, if fils is set, the children of each.
    if (classePrev == 0 || !HandleSCP())
        return false;
    std::vector<uint32_t> peres;
    // Children carry the class too and so appear in this index. They are dropped here and reached
    // only through their parent, which avoids visiting them twice.
    for (uint32_t n : NumerosAvecValeur(TableServiceClassePrev, IndexServiceClassePrev::ClassePrev, MEMBRE(ClassePrev),
                                        classePrev))
        if (EstPereServiceClassePrev(n))
            peres.push_back(n);
    return ParcourirPeresEtFils(TableServiceClassePrev, peres, routine,
                                [fils](uint32_t pere, const std::function<bool()>& r) { return fils && FilsSCP(pere, r); });
}

bool PourChaqueServiceDeLaClassePrevCourante(const std::function<bool()>& routine, bool fils)
{
    return PourChaqueServiceDeLaClassePrev(ClassePrevCourante(), routine, fils);
}

bool PourChaqueServiceClassePrevDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return matiere != 0 &&
           ParcourirValeur(TableServiceClassePrev, IndexServiceClassePrev::Matiere, MEMBRE(Matiere), matiere, routine);
}

bool PourChaqueServiceClassePrevDeLaMatiereCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableMatiere, PourChaqueServiceClassePrevDeLaMatiere, routine);
}

bool PourChaqueServiceClassePrevDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    return discipline != 0 && ParcourirValeur(TableServiceClassePrev, IndexServiceClassePrev::Discipline,
                                              MEMBRE(Discipline), discipline, routine);
}

bool PourChaqueServiceClassePrevDeLaDisciplineCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableDiscipline, PourChaqueServiceClassePrevDeLaDiscipline, routine);
}

bool PourChaqueServiceClassePrevDeLaModalite(uint32_t modalite, const std::function<bool()>& routine)
{
    return ParcourirAvecChampSCP(MEMBRE(Modalite), modalite, routine);
}

bool PourChaqueServiceClassePrevDeLaModaliteCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableModalite, PourChaqueServiceClassePrevDeLaModalite, routine);
}

bool PourChaqueServiceClassePrevDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine)
{
    return ParcourirAvecChampSCP(MEMBRE(Ponderation), ponderation, routine);
}

bool PourChaqueServiceClassePrevDeLaPonderationCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TablePonderation, PourChaqueServiceClassePrevDeLaPonderation, routine);
}

bool PourChaqueServiceClassePrevDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableServiceClassePrev, liste, routine);
}

bool AppliquerAuxServicesClassePrevDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    // Unlike the walks above, this one runs from the last entry to the first and stops when the
    // routine answers false. The result says whether at least one call succeeded; an empty list
    // gives true. For 4, 7, 9 it starts with 9, and if the routine then refuses 7, it ends there
    // with true and 4 is not visited.
    if (liste.Nombre == 0)
        return true;
    void* h = HandleSCP();
    if (!h)
        return false;
    // Works on a copy, so the routine may change the list it came from.
    const std::vector<uint32_t> numeros(liste.Elements, liste.Elements + liste.Nombre);
    XiPositionGuard garde(h);
    bool une = false;
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
        if (!XiLireArticle(h, *it))
            continue;
        if (!routine())
            break;
        une = true;
    }
    return une;
}

bool PourChaqueFilsServiceClassePrev(uint32_t pere, const std::function<bool()>& routine)
{
    return FilsSCP(pere, routine);
}

bool PourChaqueFilsServiceClassePrevCourant(const std::function<bool()>& routine)
{
    return FilsSCP(NumeroServiceClassePrevCourant(), routine);
}

bool PourChaqueRelationMatiereMefDuServiceClassePrev(uint32_t service, const std::function<bool()>& routine)
{
    return RelationsSCP(service, routine);
}

bool PourChaqueRelationMatiereMefDuServiceClassePrevCourant(const std::function<bool()>& routine)
{
    return RelationsSCP(NumeroServiceClassePrevCourant(), routine);
}

bool PourChaqueRelationEtMefDuServiceClassePrev(uint32_t service, const std::function<bool()>& routine)
{
    // Makes the MEF of each relation current as well, for routines that read both records.
    void* mefs = Handle(TableMEF);
    if (!mefs)
        return false;
    XiPositionGuard garde(mefs);
    // If the MEF cannot be read the expression is false, so that relation is skipped and the walk
    // goes on.
    return RelationsSCP(service, [&] { return XiLireArticle(mefs, RelationCouranteSCP()->MEF) && routine(); });
}

bool PourChaqueRelationEtMefDuServiceClassePrevCourant(const std::function<bool()>& routine)
{
    return PourChaqueRelationEtMefDuServiceClassePrev(NumeroServiceClassePrevCourant(), routine);
}

bool PourChaqueServiceClassePrevDeLaRelationMatiereMef(uint32_t relation, const std::function<bool()>& routine)
{
    return relation != 0 && PourChaqueLienServiceClassePrevDeLaRelation(relation, routine);
}

bool PourChaqueServiceClassePrevDeLaRelationMatiereMefCourante(const std::function<bool()>& routine)
{
    return PourChaqueServiceClassePrevDeLaRelationMatiereMef(RelationMatiereMEFCourante(), routine);
}

uint32_t NombreRelationsMatiereMefDuServiceClassePrev(uint32_t service)
{
    uint32_t n = 0;
    RelationsSCP(service, [&] { return ++n, false; });
    return n;
}

uint32_t NombreRelationsMatiereMefDuServiceClassePrevCourant()
{
    return NombreRelationsMatiereMefDuServiceClassePrev(NumeroServiceClassePrevCourant());
}

uint32_t NombreFilsServiceClassePrev(uint32_t pere) { return pere != 0 ? NombreDeFilsServiceClassePrev(pere) : 0; }

uint32_t NombreFilsServiceClassePrevCourant() { return NombreFilsServiceClassePrev(NumeroServiceClassePrevCourant()); }

uint32_t PereDuServiceClassePrev(uint32_t service) { return service != 0 ? PereDuFilsServiceClassePrev(service) : 0; }

// ---- Checks ---------------------------------------------------------------------------------------------------

namespace {

// One check of a service: the tester answers true when all is well, and the repair works on the
// current service, hence without arguments.
struct ControleSCP {
    const char* message;
    bool (*tester)(const TSCP& s, uint32_t n);
    void (*reparer)(); // null: none
};

// Whether two of the service's relations are of one MEF.
bool DeuxRelationsDUnMEF(uint32_t n)
{
    // After sorting, equal MEFs stand side by side: 4, 2, 4 becomes 2, 4, 4, and adjacent_find
    // sees the pair.
    std::vector<uint32_t> mefs;
    for (uint32_t r : RelationsDuServiceSCP(n))
        mefs.push_back(MEFDeRelationSCP(r));
    std::sort(mefs.begin(), mefs.end());
    return std::adjacent_find(mefs.begin(), mefs.end()) != mefs.end();
}

// The order counts, as the check stops at the first failure: references first, then the parent,
// then the relations. The entries with a repair put a default in place of the bad reference; a
// missing class, subject, parent or relation has no such substitute.
const ControleSCP ControlesSCP[] = {
    {"NumeroClassePrev incorrect pour le ServiceClassePrev ",
     [](const TSCP& s, uint32_t) { return ClassePrevExiste(s.ClassePrev); }, nullptr},
    {"NumeroMatiere incorrect pour le ServiceClassePrev ", [](const TSCP& s, uint32_t) { return MatiereExiste(s.Matiere); },
     nullptr},
    {"NumeroDiscipline incorrect pour le ServiceClassePrev ",
     [](const TSCP& s, uint32_t) { return DisciplineExiste(s.Discipline); },
     [] {
         // The nameless discipline may be the very record that is missing, so it is made again
         // before the service is given it.
         RecreerSansLibelle(TableDiscipline);
         ModifierDisciplineServiceClassePrev(DisciplineSansNom());
     }},
    {"NumeroModalite incorrect pour le ServiceClassePrev ",
     [](const TSCP& s, uint32_t) { return s.Modalite == 0 || ModaliteExiste(s.Modalite); },
     [] { ModifierModaliteServiceClassePrev(ModaliteParDefaut()); }},
    {"NumeroPonderation incorrect pour le ServiceClassePrev ",
     [](const TSCP& s, uint32_t) { return PonderationExiste(s.Ponderation); },
     [] { ModifierPonderationServiceClassePrev(PonderationParDefaut()); }},
    {"Service fils sans père pour le ServiceClassePrev ",
     [](const TSCP& s, uint32_t n) { return s.EstPere != 0 || PereDuServiceClassePrev(n) != 0; }, nullptr},
    {"Aucun mef ne correspond au ServiceClassePrev ",
     [](const TSCP&, uint32_t n) { return NombreRelationsMatiereMefDuServiceClassePrev(n) != 0; }, nullptr},
};

std::string TraceControleSCP() { return TracerServiceClassePrevCourant(1); }

} // namespace

bool VerifierServiceClassePrevCourant(bool reparer, bool signaler)
{
    TSCP* s = ServiceClassePrevCourant();
    if (!s || XiNumeroCourant(s) == 0)
        return true;
    const uint32_t n = XiNumeroCourant(s);
    // One pass deals with one fault only, because the repair may change the service or remove it,
    // after which the remaining tests would be made on something else.
    for (const ControleSCP& c : ControlesSCP) {
        if (c.tester(*s, n))
            continue;
        // A repaired fault still answers false; the dump is taken before the service may go.
        VerifierAvecReparation(
            reparer, signaler, c.message, CorrectionImpossibleSCP,
            [&] { return XiLireArticle(s, n) && c.tester(*s, n); },
            [&] {
                // Read again before each step, since repairs and reports can move the current
                // record. If the service is gone there is nothing to repair.
                if (c.reparer && XiLireArticle(s, n))
                    c.reparer();
            },
            TraceControleSCP,
            [&] {
                if (XiLireArticle(s, n))
                    SupprimerServiceClassePrev(true);
            });
        return false;
    }
    if (!DeuxRelationsDUnMEF(n))
        return true;
    // Two relations of one MEF: reported, never deleted.
    if (signaler)
        Signaler("Le ServiceClassePrev " + TraceControleSCP() + "est relié à plusieurs services mef du même mef");
    if (reparer && DeuxRelationsDUnMEF(n) && signaler)
        Signaler(CorrectionImpossibleSCP + TraceControleSCP());
    return false;
}

bool VerifierServicesClassePrev(bool reparer, bool signaler)
{
    // Testers and repairs look up records in these six tables, so the caller's position in each is
    // kept and restored at the end.
    XiPositionGuard classes(Handle(TableClassePrev));
    XiPositionGuard matieres(Handle(TableMatiere));
    XiPositionGuard disciplines(Handle(TableDiscipline));
    XiPositionGuard modalites(Handle(TableModalite));
    XiPositionGuard ponderations(Handle(TablePonderation));
    XiPositionGuard relations(Handle(TableRelationMatiereMEF));
    return VerifierChaqueArticle(TableServiceClassePrev, VerifierServiceClassePrevCourant, reparer, signaler);
}

// ---- Dump -------------------------------------------------------------------------------------------------------



#undef MEMBRE
