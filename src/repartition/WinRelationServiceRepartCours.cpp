/*
 * Keeps the shares of courses in services: which course a service takes, for how long, in which
 * weeks and with which teacher, along with the reading of three stored layouts and of the old
 * stream. The duration of a service is held apart from its shares, so the functions that change,
 * transfer or withdraw a share also correct the service, whereas plain addition and deletion leave
 * it to the caller. Most functions work on the current relation and the current service, which the
 * walks and searches move; hence the numbers saved and the records read again around updates. Walk
 * actions stop the walk by answering true.
 */
#include "repartition/WinRelationServiceRepartCours.h"
#include "forecast/tables/TablePrevision.h"
#include "model/courses/LectureCours.h"

#include "lists/LignesListe.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <cmath>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace cours_repartition {
namespace {

// In the old single stream, after the services and their classes.
constexpr int32_t RangAncienCoursServices = 762;

// The cast brings offsetof to the 16 bits used for offsets in the tables below, where a braced
// list would refuse a narrowing. The macro is undefined at the end with the other one.
#define MEMBRE_PART(champ) uint16_t(offsetof(TRelationServiceRepartCours, champ))

constexpr uint16_t PService = MEMBRE_PART(NumeroServiceRepart), PCours = MEMBRE_PART(NumeroCours),
                   PDuree = MEMBRE_PART(DureeCours), PProfesseur = MEMBRE_PART(NumeroProfDuCours),
                   PIndice = MEMBRE_PART(IndiceProfDuCours), PDomaine = MEMBRE_PART(Domaine);

// This order serves the walk over the shares of one service and the search for one exact (service,
// course) pair; the next one serves the walk from a course to its services.
constexpr PartieCle CleServiceCours[] = {{PService, 4, ComparerCardinaux}, {PCours, 4, ComparerCardinaux}};
constexpr PartieCle CleCoursService[] = {{PCours, 4, ComparerCardinaux}, {PService, 4, ComparerCardinaux}};
// Groups the shares of a course by teacher, then by his rank in the course. No order begins with
// the teacher, which is why PartsDuProfesseur has to go through all the relations.
constexpr PartieCle CleCoursProfesseur[] = {{PCours, 4, ComparerCardinaux},
                                            {PProfesseur, 4, ComparerCardinaux},
                                            {PIndice, 4, ComparerCardinaux},
                                            {PService, 4, ComparerCardinaux}};
constexpr Index IndexParts[] = {{true, CleServiceCours}, {false, CleCoursService}, {false, CleCoursProfesseur}};

// The first 12 bytes are common to the three layouts: ident at 0, service at 4, course at 8. A
// change here touches the reading of old bases as well as the current one.
#define CHAMPS_PART_DEBUT                                                                                           \
    {0, 4, MembreIdent, 4},                                                                                         \
        {4, 4, PService, 4, Conversion::Reference, &TableServiceRepartition, RegleReference::Abandonner},           \
        {8, 4, PCours, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner}

// Before version 12 without weeks (those of the course are taken once it is in), in 12 with them; both in
// minutes.
constexpr Champ ChampsAvant12[] = {
    CHAMPS_PART_DEBUT,
    {12, 4, PDuree, 8, Conversion::MinutesEnJours},
    {16, 4, PProfesseur, 4, Conversion::Reference, &TableProfesseur, RegleReference::AbandonnerSiInconnue},
    {20, 4, PIndice, 4},
};
// The duration still takes four bytes at 12, so teacher and rank keep the places they had before,
// and the seven bytes of weeks are added behind them at 24.
constexpr Champ Champs12[] = {
    CHAMPS_PART_DEBUT,
    {12, 4, PDuree, 8, Conversion::MinutesEnJours},
    {16, 4, PProfesseur, 4, Conversion::Reference, &TableProfesseur, RegleReference::AbandonnerSiInconnue},
    {20, 4, PIndice, 4},
    {24, 7, PDomaine, 7, Conversion::Octets},
};
// The duration is now an eight-byte real in days, no longer a whole number of minutes. It starts
// at 16, bytes 12 to 15 being read by no field, and pushes the teacher to 24, the rank to 28 and
// the weeks to 32.
constexpr Champ ChampsParts[] = {
    CHAMPS_PART_DEBUT,
    {16, 8, PDuree, 8, Conversion::Reel},
    {24, 4, PProfesseur, 4, Conversion::Reference, &TableProfesseur, RegleReference::AbandonnerSiInconnue},
    {28, 4, PIndice, 4},
    {32, 7, PDomaine, 7, Conversion::Octets},
};
// From the oldest layout to the current one. An old layout carries the version at which the next
// takes over, 12 then 13; the last has no such bound.
constexpr Disposition DispositionsParts[] = {
    {TailleEnregistrementRelationServiceRepartCoursAvant12, ChampsAvant12, {12, 0, 0, 0}, 1},
    {TailleEnregistrementRelationServiceRepartCours12, Champs12, {13, 0, 0, 0}, 1},
    {TailleEnregistrementRelationServiceRepartCours, ChampsParts},
};

const TRelationServiceRepartCours& P(const void* a) { return *static_cast<const TRelationServiceRepartCours*>(a); }

// A duration that is infinite or not a number is refused at reading, because durations are summed:
// a single one would spoil the total of its service and all that is computed from it.
bool ApresLecturePart(void* article, const Disposition&)
{
    return std::isfinite(P(article).DureeCours);
}

// The trace line of the teacher names no table and relies on this function and the next for the
// ident and the nested dump.
uint32_t IdentProfesseurDeLaPart(uint32_t n) { return IdentDe(TableProfesseur, n); }
std::string TracerProfesseurDeLaPart(uint32_t n, int32_t indentation)
{
    return Tracer(TableProfesseur, n, 1, "", false, false, indentation);
}

// The duration line has offset 0 and size 0 because its function receives the whole record and
// picks the member itself.
constexpr ChampTrace TraceParts[] = {
    {"ServiceRepart = %d;", PService, 4, GenreTrace::Reference, nullptr, &TableServiceRepartition, 0},
    {"Cours = %d;", PCours, 4, GenreTrace::Reference, nullptr, &TableCours, 1},
    {"DureeCours = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TOutilDuree::DureeEnChaine(TypeDuree{P(a).DureeCours}); }},
    {"Professeur = %d;", PProfesseur, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentProfesseurDeLaPart,
     TracerProfesseurDeLaPart},
    {"IndiceProfDuCours = %d;", PIndice, 4, GenreTrace::Entier},
};

// The teacher alone is flagged true, in step with ProfesseurDeLaPartValide, which accepts 0; a
// share must have a service and a course but can do without a teacher.
constexpr ControleReference ReferencesParts[] = {
    {PService, &TableServiceRepartition, false, "NumeroService incorrect pour la relationServiceRepartCours "},
    {PCours, &TableCours, false, "NumeroCours incorrect pour la relationServiceRepartCours "},
    {PProfesseur, &TableProfesseur, true, "NumeroProfDuCours incorrect pour la relationServiceRepartCours "},
};

// Zero is valid here and means no teacher. The nameless teacher is refused even when his number
// exists, so the absence of a teacher has a single form.
bool ProfesseurDeLaPartValide(uint32_t professeur)
{
    return professeur == 0 || (Existe(TableProfesseur, professeur) && professeur != ProfesseurSansNom());
}

// The shares whose first key part `membre` holds `valeur`, each current (with the record its field `membreAutre`
// names current in `autre`, when one is given).
bool ParcourirParts(int32_t index, uint16_t membre, uint32_t valeur, const Table* autre, uint16_t membreAutre,
                    const std::function<bool()>& action)
{
    // `membre` must be the first part of the key of `index`: the walk starts at the first key
    // holding `valeur` and ends as soon as the value changes.
    auto poser = [&](void* a) { Poser32(a, membre, valeur); };
    auto dedans = [&](const void* a) { return Lire32(a, membre) == valeur; };
    // Without `autre` no linked record is asked for. Counting, summing and deleting the shares of
    // a service use that form, as they need nothing from the course.
    if (autre)
        return ParcourirDepuisCleAvecLien(TableRelationServiceRepartCours, index, poser, dedans, membreAutre, *autre,
                                          action);
    return ParcourirDepuisCle(TableRelationServiceRepartCours, index, poser, dedans, action);
}

bool PartsDuService(uint32_t service, const Table* autre, uint16_t membreAutre, const std::function<bool()>& action)
{
    return ParcourirParts(IndexRelationServiceRepartCours::ServiceCours, PService, service, autre, membreAutre, action);
}

// Each relation by record number whose teacher is the one given.
bool PartsDuProfesseur(uint32_t professeur, const std::function<bool()>& action)
{
    // Zero is refused first, otherwise the filter would keep all the shares without a teacher. The
    // walk by record number also lets its action change the teacher without moving the record in
    // the order being followed.
    return professeur != 0 &&
           ParcourirRetenus(TableRelationServiceRepartCours, 0,
                            [professeur](const void* a) { return Lire32(a, PProfesseur) == professeur; }, action);
}

std::string TracePart() { return TracerRelationServiceRepartCoursCourante(1); }

// The share's service current; the relations' current record kept.
bool ServiceDeLaPartCourante()
{
    TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
    // The service is found from the number held in the share, not from the current service, which
    // may be another one at that point.
    return r && XiNumeroCourant(r) != 0 && Chercher(TableServiceRepartition, r->NumeroServiceRepart);
}

// Makes `service` current and leaves it so; callers that must keep their own service hold an
// XiPositionGuard around the call. A negative difference takes time away.
bool AjouterADureeService(uint32_t service, double difference)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (!s || !XiLireArticle(s, service))
        return false;
    return ModifierDureeServiceRepartitionCourant(s->DureeService + difference);
}

} // namespace
} // namespace cours_repartition

using namespace cours_repartition;

// A pair present in the destination is matched, not added.
constinit const Table TableRelationServiceRepartCours =
    TablePrevision<TRelationServiceRepartCours, "RelationServiceRepartCours", "la relationServiceRepartCours",
                   0>::DecrirePaires(
        0x75, IndexParts, DispositionsParts, TraceParts, ReferencesParts, PService, 3,
        {
            .apresLecture = ApresLecturePart,
            .verifierCourant = VerifierRelationServiceRepartCoursCourante,
        });

void DeclarerTableRelationsServiceRepartCours(TNetBase& base)
{
    Declarer(TableRelationServiceRepartCours, base);
    EtatTable* e = Unites<Unite<TRelationServiceRepartCours>>()[&base].get();
    // A share of a base before version 12 takes the weeks its course may be given in.
    e->descripteur->SurApresLectureArticle = [e](void*, void* h, uint32_t, int32_t mode) {
        auto* r = static_cast<TRelationServiceRepartCours*>(h);
        // Four cases are left alone: another mode than reading an article, no current record, no
        // known layout, and a layout that has its own weeks. Without the last test the weeks
        // chosen for a share would be replaced by those of its course.
        if (mode != ModeLectureArticle || XiNumeroCourant(r) == 0 || !e->lue ||
            e->lue->taille != TailleEnregistrementRelationServiceRepartCoursAvant12)
            return;
        // When the course cannot be read the weeks stay as they are and nothing is written.
        if (TCours c{}; LireCours(r->NumeroCours, c)) {
            r->Domaine = c.DomainePotentiel;
            XiModifier(r);
        }
    };
}

void InscrireTableRelationsServiceRepartCours()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationServiceRepartCours.");
    InscrireDeclarationTable(TableRelationServiceRepartCours.nom, DeclarerTableRelationsServiceRepartCours);
    // The services' unit reaches the shares through these hooks: the sum of their durations and
    // the walk over their courses.
    CrochetsServicesRepartition& services = CrochetsDesServicesRepartition();
    services.DureeDesParts = DureeDesPartsDuServiceRepartition;
    services.ParcourirCours = ParcourirCoursDeServiceRepartition;
    // A teacher is in use while a service is given to him, was his at first, or a share names him.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::ServicesRepartition, [](uint32_t professeur) {
        // The tests stop at the first success, and the one that goes through all the relations
        // comes last.
        return ParcourirServicesRepartitionAvecProfesseur(professeur, [] { return true; }) ||
               ParcourirServicesRepartitionAvecProfInitial(professeur, [] { return true; }) ||
               PartsDuProfesseur(professeur, [] { return true; });
    });
    InscrireLecteurAncien(RangAncienCoursServices, TableRelationServiceRepartCours, LireRelationsServiceRepartCours);
    // A deleted service takes its shares with it.
    InscrireEtapeSuppression(TableServiceRepartition, 2, [](uint32_t service) {
        // No linked table is given: the shares go without their courses being looked up.
        PartsDuService(service, nullptr, 0, [] { return SupprimerRelationServiceRepartCoursCourante(), false; });
    });
    // A deleted course leaves its services: each loses the share, or goes when the share was all of it.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::RepartitionServices, [](uint32_t cours) {
        // The walk makes the share and its service current, which
        // RetirerCoursDuServiceRepartitionCourant needs, and that function answers false so that
        // the next service is treated too.
        ParcourirServicesRepartitionDeCours(cours, [] { return RetirerCoursDuServiceRepartitionCourant(); });
    });
    // A deleted teacher is no more the teacher of a share.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::ServicesRepartition, [](uint32_t professeur) {
        PartsDuProfesseur(professeur, [] { return RetirerProfesseurDeRelationCourante(); });
    });
}

TRelationServiceRepartCours* RelationServiceRepartCoursCourante()
{
    return Article<TRelationServiceRepartCours>(TableRelationServiceRepartCours);
}

uint32_t NombreRelationsServiceRepartCours() { return Nombre(TableRelationServiceRepartCours); }

void LireRelationsServiceRepartCours(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The two contexts are looked up once and copied into the reader, instead of being searched
    // again at each record.
    const uint32_t contexteServices = ContexteTable(TableServiceRepartition.nom);
    const uint32_t contexteCours = ContexteTable(TableCours.nom);
    LireFluxAvant10<TRelationServiceRepartCours>(
        TableRelationServiceRepartCours, flux, nombre, ajouter, TailleEnregistrementRelationServiceRepartCoursAncien,
        [contexteServices, contexteCours](TFluxAncienFormat& f, TRelationServiceRepartCours& r) {
            // Five 32-bit values are read in the order of the stream, before any refusal, so that
            // a rejected share leaves the stream at the start of the next.
            uint32_t service = f.Lire32();
            uint32_t cours = f.Lire32();
            // Signed minutes become days: 90 minutes give 90 / 1440 = 0.0625.
            r.DureeCours = int32_t(f.Lire32()) / 1440.0;
            uint32_t professeur = f.Lire32();
            r.IndiceProfDuCours = int32_t(f.Lire32());
            // A share whose service or course is unknown is refused whole. An unknown or nameless
            // teacher, just below, costs it only its teacher, which becomes 0.
            if (!AppliquerTranslation(service, contexteServices) || !AppliquerTranslation(cours, contexteCours) ||
                !ServiceRepartitionExiste(service) || !Existe(TableCours, cours))
                return false;
            // The teachers of an old stream are ranks of its combined resources.
            if (professeur != 0 && (!AppliquerTranslation(professeur, ContexteRessourcesAnciennes) ||
                                    !Existe(TableProfesseur, professeur) || professeur == ProfesseurSansNom()))
                professeur = 0;
            r.NumeroServiceRepart = service;
            r.NumeroCours = cours;
            r.NumeroProfDuCours = professeur;
            return true;
        });
}

bool AjouterRelationServiceRepartCoursCourante() { return AjouterCourant(TableRelationServiceRepartCours); }

bool AjouterCoursAuServiceRepartition(uint32_t service, uint32_t cours, double duree,
                                      const TypeDomaineHebdomadaire& semaines, int32_t rangProfesseur,
                                      uint32_t professeur)
{
    // All is checked before the creation, so a refusal leaves the base unchanged. The duration of
    // the service is not touched: a caller that adds a share to an existing service has to keep
    // the two in step.
    if (!ServiceRepartitionExiste(service) || !Existe(TableCours, cours) || !ProfesseurDeLaPartValide(professeur) ||
        !std::isfinite(duree))
        return false;
    return Creer(TableRelationServiceRepartCours, [&](void* a) {
        auto* r = static_cast<TRelationServiceRepartCours*>(a);
        r->NumeroServiceRepart = service;
        r->NumeroCours = cours;
        r->DureeCours = duree;
        r->NumeroProfDuCours = professeur;
        r->IndiceProfDuCours = rangProfesseur;
        r->Domaine = semaines;
    });
}

bool SupprimerRelationServiceRepartCoursCourante() { return SupprimerCourant(TableRelationServiceRepartCours, true); }

bool SupprimerRelationServiceRepartCours(uint32_t relation)
{
    // The search makes the relation current before it is deleted. As with the deletion above, the
    // duration of the service stays as it was.
    return Chercher(TableRelationServiceRepartCours, relation) && SupprimerRelationServiceRepartCoursCourante();
}

bool ChercherRelationServiceRepartCours(uint32_t service, uint32_t cours)
{
    return ChercherCle<TRelationServiceRepartCours>(TableRelationServiceRepartCours,
                                                    IndexRelationServiceRepartCours::ServiceCours,
                                                    [&](TRelationServiceRepartCours& r) {
                                                        // Clears the record so that the key holds the two
                                                        // numbers given and nothing left from an earlier
                                                        // use.
                                                        std::memset(&r, 0, sizeof r);
                                                        r.NumeroServiceRepart = service;
                                                        r.NumeroCours = cours;
                                                    });
}

bool ModifierDureeRelationServiceRepartCoursCourante(double duree)
{
    TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
    if (!r || XiNumeroCourant(r) == 0 || !std::isfinite(duree))
        return false;
    // Difference and service are taken before the change, since `r` then shows the new duration. A
    // share going from 1.0 to 1.5 days gives 0.5, and a service of 4.0 days becomes 4.5.
    const double difference = duree - r->DureeCours;
    const uint32_t service = r->NumeroServiceRepart;
    if (!ModifierCourant(TableRelationServiceRepartCours, 0x00,
                         [&](void* a) { static_cast<TRelationServiceRepartCours*>(a)->DureeCours = duree; }))
        return false;
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (s) {
        // Keeps the caller's current service, which the correction would otherwise replace by the
        // service of the share.
        XiPositionGuard garde(s);
        AjouterADureeService(service, difference);
    }
    return true;
}

bool ModifierProfesseurRelationServiceRepartCoursCourante(uint32_t professeur)
{
    if (!ProfesseurDeLaPartValide(professeur))
        return false;
    return ModifierChamp32(TableRelationServiceRepartCours, 0x02, PProfesseur, professeur);
}

bool ModifierServiceRelationServiceRepartCoursCourante(uint32_t service)
{
    if (!ServiceRepartitionExiste(service))
        return false;
    // Moves the share without correcting the duration of either service;
    // TransfererRelationServiceRepartCoursCourante does that around this call.
    return ModifierChamp32(TableRelationServiceRepartCours, 0x06, PService, service);
}

bool ModifierSemainesRelationServiceRepartCoursCourante(const TypeDomaineHebdomadaire& semaines)
{
    return ModifierCourant(TableRelationServiceRepartCours, 0x08,
                           [&](void* a) { static_cast<TRelationServiceRepartCours*>(a)->Domaine = semaines; });
}

bool TransfererRelationServiceRepartCoursCourante(uint32_t cible, uint32_t& resultat)
{
    TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
    TServiceRepartition* s = ServiceRepartitionCourant();
    const uint32_t relation = NumeroCourantDe(r);
    // The relation is read again from its number, so that the values copied below are its own, and
    // the target must exist before anything is changed.
    if (!s || relation == 0 || !XiLireArticle(r, relation) || !ServiceRepartitionExiste(cible))
        return false;
    // Copied because the search below reuses the same current record: once it succeeds, `r` shows
    // the share of the target.
    const uint32_t source = r->NumeroServiceRepart, cours = r->NumeroCours;
    const double duree = r->DureeCours;
    const TypeDomaineHebdomadaire semaines = r->Domaine;
    // `resultat` names the share that holds the course after the transfer: the moved one, or that
    // of the target when the two are merged.
    resultat = relation;
    XiPositionGuard gardeServices(s);
    if (ChercherRelationServiceRepartCours(cible, cours)) {
        // The same course in the target's share: one share of both, unless their weeks meet.
        const uint32_t autre = XiNumeroCourant(r);
        // Shares with a week in common cannot be merged. Nothing has been written yet, and the
        // original relation is made current again before the refusal.
        if (!(r->Domaine & semaines).EstVide()) {
            XiLireArticle(r, relation);
            return false;
        }
        const bool semainesUnies = ModifierSemainesRelationServiceRepartCoursCourante(r->Domaine | semaines);
        // Changing the duration of the share also adds the difference to the target service, so
        // the target must not be increased a second time. With a share of 1.0 from a service of
        // 3.0 joining a share of 0.5 in a service of 2.0, the share becomes 1.5 and the target
        // 3.0.
        const bool dureeAjoutee = XiLireArticle(r, autre) && ModifierDureeRelationServiceRepartCoursCourante(r->DureeCours + duree);
        if (!semainesUnies || !dureeAjoutee) {
            XiLireArticle(r, relation);
            return false;
        }
        resultat = autre;
        // The source is reduced here because the deletion that follows does not correct it: in the
        // same example it goes from 3.0 to 2.0.
        const bool sourceReduite = AjouterADureeService(source, -duree);
        const bool supprimee = SupprimerRelationServiceRepartCours(relation);
        // Leaves the merged share current, in agreement with `resultat`.
        XiLireArticle(r, autre);
        return sourceReduite && supprimee;
    }
    // The search found nothing but may have moved the current relation, so the share to move is
    // read again.
    XiLireArticle(r, relation);
    const bool sourceReduite = AjouterADureeService(source, -duree);
    // Read once more after the update of the source, so that the change of service falls on this
    // relation and no other.
    const bool deplacee = XiLireArticle(r, relation) && ModifierServiceRelationServiceRepartCoursCourante(cible);
    if (!sourceReduite || !deplacee)
        return false;
    // Here the share kept its duration, so nothing has yet increased the target, unlike in the
    // merge above.
    return AjouterADureeService(cible, duree);
}

// ---- Walks ---------------------------------------------------------------------------------------------

bool ParcourirRelationsServiceRepartCours(int32_t index, const std::function<bool()>& action)
{
    // The filter accepts all the records, so `index` decides nothing but the order.
    return ParcourirRetenus(TableRelationServiceRepartCours, index, [](const void*) { return true; }, action);
}

bool ParcourirServicesRepartitionDeCours(uint32_t cours, const std::function<bool()>& action)
{
    return ParcourirParts(IndexRelationServiceRepartCours::CoursService, PCours, cours, &TableServiceRepartition,
                          PService, action);
}

bool ParcourirServicesRepartitionDeCoursCourant(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableCours, ParcourirServicesRepartitionDeCours, action);
}

bool ParcourirCoursDeServiceRepartition(uint32_t service, const std::function<bool()>& action)
{
    return PartsDuService(service, &TableCours, PCours, action);
}

bool ParcourirCoursDuServiceRepartitionCourant(const std::function<bool()>& action)
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    return s && ParcourirCoursDeServiceRepartition(XiNumeroCourant(s), action);
}

uint32_t NombreDeCoursDuServiceRepartitionCourant()
{
    TServiceRepartition* s = ServiceRepartitionCourant();
    uint32_t nombre = 0;
    if (s && XiNumeroCourant(s) != 0)
        PartsDuService(XiNumeroCourant(s), nullptr, 0, [&] { return ++nombre, false; });
    return nombre;
}

bool ParcourirRelationsServiceRepartCoursDeProfesseur(uint32_t professeur, const std::function<bool()>& action)
{
    return PartsDuProfesseur(professeur, action);
}

bool ParcourirRelationsServiceRepartCoursDeProfesseurCourant(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableProfesseur, PartsDuProfesseur, action);
}

double DureeDesPartsDuServiceRepartition(uint32_t service)
{
    double somme = 0;
    // Adds up the shares themselves, in days, without reading or correcting the duration held in
    // the service; 0 when there are no shares.
    PartsDuService(service, nullptr, 0, [&] { return somme += RelationServiceRepartCoursCourante()->DureeCours, false; });
    return somme;
}

std::string DureeCoursEnChaine()
{
    const TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
    // With no current share the text is empty, which differs from the text of a zero duration.
    return r && XiNumeroCourant(RelationServiceRepartCoursCourante()) != 0
               ? TOutilDuree::DureeEnChaine(TypeDuree{r->DureeCours})
               : std::string();
}

// Written as a walk action: the result of the change is dropped and false answered, so that all
// the shares of the teacher are treated.
bool RetirerProfesseurDeRelationCourante()
{
    ModifierChamp32(TableRelationServiceRepartCours, 0x02, PProfesseur, 0);
    return false;
}

bool RetirerCoursDuServiceRepartitionCourant()
{
    TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
    TServiceRepartition* s = ServiceRepartitionCourant();
    // The last test also makes the service of the share current, which is what `s` shows in the
    // lines below.
    if (!r || !s || XiNumeroCourant(r) == 0 || !ServiceDeLaPartCourante())
        return false;
    // From a service of 3.0 days, a share of 1.0 leaves 2.0. A share of 3.0, or one longer than
    // the service, leaves nothing, and the service itself is deleted.
    if (s->DureeService > r->DureeCours) {
        // The service is corrected before the share is deleted, while `r` still shows the duration
        // to take away.
        ModifierDureeServiceRepartitionCourant(s->DureeService - r->DureeCours);
        SupprimerRelationServiceRepartCoursCourante();
    } else {
        // The share was the whole service: the service goes, and its shares with it.
        SupprimerServiceRepartitionCourant();
    }
    return false;
}

// ---- Check and dump ------------------------------------------------------------------------------------

bool VerifierRelationServiceRepartCoursCourante(bool reparer, bool signaler)
{
    // The three tests follow the order of ReferencesParts: service, course, teacher. The last
    // accepts 0, so a share without a teacher passes the check.
    return VerifierReferences<TRelationServiceRepartCours>(
        TableRelationServiceRepartCours, reparer, signaler, TracePart,
        [] { SupprimerRelationServiceRepartCoursCourante(); },
        {[](const TRelationServiceRepartCours& r) { return ServiceRepartitionExiste(r.NumeroServiceRepart); },
         [](const TRelationServiceRepartCours& r) { return Existe(TableCours, r.NumeroCours); },
         [](const TRelationServiceRepartCours& r) { return ProfesseurDeLaPartValide(r.NumeroProfDuCours); }});
}

std::string TracerRelationServiceRepartCoursCourante(uint64_t champs, const std::string& suffixe,
                                                     int32_t indentation, bool idents, bool recursif)
{
    // `recursif` and `idents` come before `indentation` in the shared dump, the reverse of this
    // function's own order; the compiler would accept a swap.
    return TracerCourant(TableRelationServiceRepartCours, champs, suffixe, recursif, idents, indentation);
}

// Brings the four tables of the distribution to their current layout, or does nothing when the
// base has no service to distribute.
void ReconstruireTablesRepartition()
{
    if (NombreDeServicesRepartition() == 0)
        return;
    for (const Table* t : {&TableServiceRepartition, &TableRelationServicesRepartition,
                           &TableRelationServiceRepartClasse, &TableRelationServiceRepartCours}) {
        EtatTable* e = Etat(*t);
        // A table without a state or a descriptor in the current base is skipped, and the others
        // are still treated.
        if (!e || !e->descripteur)
            continue;
        // The records are in memory whatever layout they were read in: only the layout changes.
        const Disposition& courante = DispositionCourante(*t);
        // The layout and the two sizes change together, as they describe the same record. From
        // here on the reading hook of the shares no longer sees the layout without weeks and stops
        // taking them from the course.
        e->lue = &courante;
        e->descripteur->TailleArticle = courante.taille;
        e->descripteur->TailleDeclaree = courante.taille;
    }
}

#undef CHAMPS_PART_DEBUT
#undef MEMBRE_PART
