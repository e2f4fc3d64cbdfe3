/*
 * Gives teachers to the services of a distribution. CalculerRepartition loads the base into maps,
 * joins father services that must share a teacher into needs, and makes one candidate per teacher
 * able to take a need. A greedy pass then serves the lowest priority number first, and chains of
 * moves improve the result, each failed chain being undone from three parallel stacks. Needs and
 * candidates are numbered slots seen through ordered indexes, so fields that enter a key are
 * changed through ModifierBesoin and ModifierCandidat. LireDonnees must come first, and each
 * assignment is written to the base at once, which is where the result remains.
 */
#include "repartition/CalculRepartition.h"
#include "model/courses/LectureCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "framework/codes/DataChange.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"
#include "lists/LignesListe.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "placement/model/OccupationAnnuelle.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

namespace calcul_repartition {
namespace {

namespace E = EtatServiceRepartition;

// Durations are fractions of a day, here turned into whole seconds for the index keys: one hour is
// 1/24, which gives 3600. Rounding makes two sums of the same length, reached by different
// additions, fall on the same key.
int64_t Secondes(double jours) { return int64_t(std::llround(jours * 86400.0)); }
// Whole minutes, 1440 to the day, used where a note or a heap key needs an integer.
int32_t Minutes(double jours) { return DureeEnNombreDUnites(AffecterDuree(jours), 1440); }
// Lengths are compared through ComparerDurees, not with < on the raw doubles, since they come out
// of repeated additions and subtractions.
bool Inferieure(double a, double b) { return ComparerDurees(AffecterDuree(a), AffecterDuree(b)) < 0; }
bool InferieureOuEgale(double a, double b) { return ComparerDurees(AffecterDuree(a), AffecterDuree(b)) <= 0; }

// The vector must be sorted, since this is a binary search. The vectors filled by Inserer are, and
// LireDonnees sorts those it fills with push_back.
bool Contient(const std::vector<uint32_t>& v, uint32_t x) { return std::binary_search(v.begin(), v.end(), x); }
// Inserted at its sorted place; the position, and whether it was new.
std::pair<size_t, bool> Inserer(std::vector<uint32_t>& v, uint32_t x)
{
    // The position is answered even when the value was there already: AjouterServiceAuBesoin uses
    // it to reach the matching entry of a parallel array.
    auto it = std::lower_bound(v.begin(), v.end(), x);
    const size_t i = size_t(it - v.begin());
    if (it != v.end() && *it == x)
        return {i, false};
    v.insert(it, x);
    return {i, true};
}

// Zero and the unnamed discipline both count as no discipline, so neither can make two services
// differ nor rule a teacher out.
bool DisciplineNommee(uint32_t d) { return d != 0 && d != DisciplineSansNom(); }

// The one set of work tables. CalculerRepartition destroys it on leaving, but
// ProfesseursCandidatsCommuns leaves it in place, so that MotifsRefusProfesseur can then question
// the needs it built.
std::unique_ptr<TRepartiteur> GRepartiteur;
// True for the whole life of a TGardeCalcul. It stops a second run from starting and keeps
// ProfesseursCandidatsCommuns from replacing the tables in use.
bool GCalculEnCours = false;

} // namespace
} // namespace calcul_repartition

using namespace calcul_repartition;

// The hooks that link the calculation to its display and its interruption. Each may be left empty,
// so the callers test one before calling it.
CrochetsCalculRepartition& CrochetsDuCalculRepartition()
{
    static CrochetsCalculRepartition c;
    return c;
}

TRepartiteur::TRepartiteur() = default;
TRepartiteur::~TRepartiteur() = default;

bool TRepartiteur::Interrompu() const
{
    const auto& k = CrochetsDuCalculRepartition();
    // Without a hook the run is never interrupted. The long loops ask this between two complete
    // steps, so a stop leaves the needs and the indexes consistent.
    return k.Interrompu && k.Interrompu();
}

// ---- Reading the base -----------------------------------------------------------------------------------

void TRepartiteur::LireDonnees()
{
    // Empties and refills only what comes from the base. Needs, candidates and their indexes are
    // not cleared here, so it is to be called on a new TRepartiteur, as both callers do through
    // CreerTablesTravail.
    TenirCompteIndisponibilites = InfosBase().RepartiteurIndisponibilites;
    FPeres.clear();
    FServices.clear();
    FServicesDeClasse.clear();
    FServicesDeCours.clear();
    FPeresDuProfesseur.clear();
    FNiveauDeClasse.clear();
    FProfs.clear();
    FRelNiv.clear();
    FMatiereProf.clear();
    FRelationsNiveau.clear();

    cadre::Parcourir(TableServiceRepartition, 0, [this] {
        const TServiceRepartition& s = *ServiceRepartitionCourant();
        const uint32_t n = XiNumeroCourant(ServiceRepartitionCourant());
        TServiceLu& lu = FServices[n];
        lu.Matiere = s.Matiere;
        lu.Duree = s.DureeService;
        // A father is its own father, so the Pere of any service leads to the key of FPeres
        // without a test on the kind of service.
        lu.Pere = s.EstPere ? n : s.NumeroServicePere;
        if (s.EstPere) {
            TPere& p = FPeres[n];
            p.ProfDeLaDiscipline = s.ProfDeLaDiscipline;
            p.Discipline = s.Discipline;
            p.Professeur = s.Professeur;
            p.ProfInitial = s.ProfInitial;
            p.Duree = s.DureeService;
            p.Etat = s.EtatService;
            p.CauseEchec = s.CauseEchec;
            p.EstRattache = s.EstRattache;
            if (s.NombreDeFils > 0)
                p.Groupe = FilsDeServiceRepartition(n);
            // A father without sons forms a group by himself. A known father therefore never has
            // an empty group.
            if (p.Groupe.empty())
                p.Groupe.push_back(n);
            // This index must follow TPere::Professeur. FixerEtatBesoin moves the entry when the
            // teacher changes, and the incompatibility tests rely on it.
            if (p.Professeur != 0)
                FPeresDuProfesseur[p.Professeur].insert(n);
        }
        return false;
    });
    for (auto& [numero, service] : FServices) {
        const uint32_t n = numero;
        TServiceLu& lu = service;
        ParcourirClassesDeServiceRepartition(
            n, [&] { return lu.Classes.push_back(RelationServiceRepartClasseCourante()->NumeroClasse), false; });
        ParcourirCoursDeServiceRepartition(
            n, [&] { return lu.Cours.push_back(RelationServiceRepartCoursCourante()->NumeroCours), false; });
        // Sorted for Contient, and rid of duplicates because AjouterServiceAuBesoin adds the
        // service's duration once per class listed: a class linked twice would count double for
        // its level.
        std::sort(lu.Classes.begin(), lu.Classes.end());
        lu.Classes.erase(std::unique(lu.Classes.begin(), lu.Classes.end()), lu.Classes.end());
        std::sort(lu.Cours.begin(), lu.Cours.end());
        lu.Cours.erase(std::unique(lu.Cours.begin(), lu.Cours.end()), lu.Cours.end());
        for (uint32_t c : lu.Classes) {
            FServicesDeClasse[c].push_back(n);
            // The level is looked up once per class, however many services the class has.
            if (!FNiveauDeClasse.count(c))
                FNiveauDeClasse[c] = NiveauClasse(c);
        }
        for (uint32_t k : lu.Cours)
            FServicesDeCours[k].push_back(n);
    }

    const uint32_t sansNom = ProfesseurSansNom();
    cadre::Parcourir(TableProfesseur, 0, [&] {
        TProfesseur* t = cadre::Article<TProfesseur>(TableProfesseur);
        const uint32_t n = XiNumeroCourant(t);
        TProf p;
        p.Candidatable = n != sansNom && !NomProfesseurCourantVide() && !EstProfesseurNonDesigneCourant();
        p.AHE = AHEProfesseurCourant();
        p.Decharge = DechargeProfesseurCourant();
        // Read again by number, so that the fields copied below are those of teacher n whatever
        // the calls above did with the current record.
        XiLireArticle(t, n);
        p.Discipline = t->Discipline;
        p.QuotiteService = t->QuotiteService;
        p.MaxHeuresServices = t->MaxHeuresServices;
        p.DureeRestante = t->DureeRestante;
        p.NombreDOccurences = t->NombreDOccurences;
        FProfs[n] = std::move(p);
        return false;
    });
    cadre::Parcourir(TableRelationProfsIncompatibles, 0, [this] {
        const TRelationProfsIncompatibles& r = *RelationProfsIncompatiblesCourante();
        // A pair made of the same teacher twice has a meaning of its own: he must not teach two
        // subjects to one class. Other pairs are entered on both sides, so Incompatibles gives the
        // same answer from either teacher. This walk has to follow the one on teachers, whose
        // assignment of a whole TProf would wipe out these marks.
        if (r.Professeur1 == r.Professeur2) {
            FProfs[r.Professeur1].AutoIncompatible = true;
        } else {
            Inserer(FProfs[r.Professeur1].Incompatibles, r.Professeur2);
            Inserer(FProfs[r.Professeur2].Incompatibles, r.Professeur1);
        }
        return false;
    });
    cadre::Parcourir(TableRelationProfMatiere, 0, [this] {
        const TRelationProfMatiere& r = *RelationProfMatiereCourante();
        // The subject leads the key so that CreerCandidats can walk the teachers of one subject in
        // a row. The value 1 or 0 also serves as a factor: it keeps or cancels a duration when the
        // time in the main subject is summed.
        FMatiereProf[{r.Matiere, r.Professeur}] = r.MatierePrincipale ? 1 : 0;
        return false;
    });
    cadre::Parcourir(TableRelationProfNiveau, 0, [this] {
        const TRelationProfNiveau& r = *RelationProfNiveauCourante();
        const uint32_t n = XiNumeroCourant(RelationProfNiveauCourante());
        FRelNiv[n] = TRelNiv{r.Professeur, r.Niveau, r.Ordre, r.NombreMaxClasses, r.NombreClasses, r.DureeNiveau};
        // With two relations for the same teacher and level, emplace keeps the first one met, and
        // the lookups by teacher and level then use that one.
        FRelationsNiveau.emplace(std::make_pair(r.Professeur, r.Niveau), n);
        return false;
    });
}

const std::vector<uint32_t>& TRepartiteur::GroupeDe(uint32_t pere) const
{
    // An unknown father gets a shared empty vector, so callers can loop over the answer without
    // testing it.
    static const std::vector<uint32_t> vide;
    auto it = FPeres.find(pere);
    return it == FPeres.end() ? vide : it->second.Groupe;
}

bool TRepartiteur::EstIncompatibleAvecLuiMeme(uint32_t professeur) const
{
    auto it = FProfs.find(professeur);
    return it != FProfs.end() && it->second.AutoIncompatible;
}

const std::vector<uint32_t>& TRepartiteur::Incompatibles(uint32_t professeur) const
{
    static const std::vector<uint32_t> vide;
    auto it = FProfs.find(professeur);
    return it == FProfs.end() ? vide : it->second.Incompatibles;
}

// Time the teacher can still take before overtime. It goes below zero once he is overloaded, and
// is 0 for an unknown teacher.
double TRepartiteur::DureeRestante(uint32_t professeur) const
{
    auto it = FProfs.find(professeur);
    return it == FProfs.end() ? 0 : it->second.DureeRestante;
}

double TRepartiteur::MaxHeuresServices(uint32_t professeur) const
{
    auto it = FProfs.find(professeur);
    return it == FProfs.end() ? 0 : it->second.MaxHeuresServices;
}

// The number of the relation, or 0 when the teacher does not have this level, which rules him out
// for a need containing it.
uint32_t TRepartiteur::RelationNiveau(uint32_t professeur, uint32_t niveau) const
{
    auto it = FRelationsNiveau.find({professeur, niveau});
    return it == FRelationsNiveau.end() ? 0 : it->second;
}

uint32_t TRepartiteur::OrdreNiveau(uint32_t professeur, uint32_t niveau) const
{
    const uint32_t r = RelationNiveau(professeur, niveau);
    return r ? FRelNiv.at(r).Ordre : 0;
}

// `principale` may be null and is left untouched when the teacher does not have the subject.
bool TRepartiteur::AMatiere(uint32_t professeur, uint32_t matiere, uint8_t* principale) const
{
    auto it = FMatiereProf.find({matiere, professeur});
    if (it == FMatiereProf.end())
        return false;
    if (principale)
        *principale = it->second;
    return true;
}

// The value in memory and the record change together: the run computes on the first, and the
// second is what remains afterwards.
void TRepartiteur::EcrireDureeRestante(uint32_t professeur, double valeur)
{
    FProfs[professeur].DureeRestante = valeur;
    if (ModifierArticleLu(cadre::Article<TProfesseur>(TableProfesseur), professeur,
                          [valeur](TProfesseur& t) { t.DureeRestante = valeur; }))
        MarkCurrentBaseModified();
}

void TRepartiteur::EcrireRelationNiveau(uint32_t relation)
{
    const TRelNiv& r = FRelNiv.at(relation);
    if (ModifierArticleLu(RelationProfNiveauCourante(), relation, [&r](TRelationProfNiveau& h) {
            h.NombreClasses = r.NombreClasses;
            h.DureeNiveau = r.DureeNiveau;
        }))
        MarkCurrentBaseModified();
}

// Copies to the record what the caller has already put in memory, so TPere must be up to date
// before the call.
void TRepartiteur::EcrirePere(uint32_t pere)
{
    const TPere& p = FPeres.at(pere);
    if (ModifierArticleLu(ServiceRepartitionCourant(), pere, [&p](TServiceRepartition& h) {
            h.EtatService = p.Etat;
            h.CauseEchec = p.CauseEchec;
            h.Professeur = p.Professeur;
            h.EstRattache = p.EstRattache;
        }))
        MarkCurrentBaseModified();
}

// ---- Work tables ----------------------------------------------------------------------------------------

const TBesoin* TRepartiteur::Besoin(uint32_t n) const
{
    // Null for 0, for a number out of range and for a deleted need. A deleted slot stays in place
    // and is marked not alive, so the other numbers remain valid.
    return n > 0 && n < FBesoins.size() && FBesoins[n].Vivant ? &FBesoins[n] : nullptr;
}

const TCandidat* TRepartiteur::Candidat(uint32_t n) const
{
    return n > 0 && n < FCandidats.size() && FCandidats[n].Vivant ? &FCandidats[n] : nullptr;
}

// Answers 0 when the teacher is no candidate for this need. An excluded candidate is still found.
uint32_t TRepartiteur::CandidatDe(uint32_t professeur, uint32_t besoin) const
{
    auto it = FCandidats2.find({professeur, besoin});
    return it == FCandidats2.end() ? 0 : it->second;
}

std::vector<uint32_t> TRepartiteur::Besoins() const
{
    std::vector<uint32_t> v;
    for (uint32_t n = 1; n < FBesoins.size(); ++n)
        if (FBesoins[n].Vivant)
            v.push_back(n);
    return v;
}

// The exclusion is negated in the key, so the excluded (-1) sort before the others (0) and
// starting at 0 skips them. The answer is a copy, which lets callers delete or change candidates
// while they loop.
std::vector<uint32_t> TRepartiteur::CandidatsDuBesoin(uint32_t besoin, bool nonExclusSeulement) const
{
    std::vector<uint32_t> v;
    for (auto it = FCandidats1.lower_bound({besoin, nonExclusSeulement ? 0 : INT32_MIN, 0, 0});
         it != FCandidats1.end() && std::get<0>(*it) == besoin; ++it)
        v.push_back(std::get<3>(*it));
    return v;
}

std::vector<uint32_t> TRepartiteur::CandidatsDuProfesseur(uint32_t professeur) const
{
    std::vector<uint32_t> v;
    for (auto it = FCandidats2.lower_bound({professeur, 0}); it != FCandidats2.end() && it->first.first == professeur;
         ++it)
        v.push_back(it->second);
    return v;
}

// FBesoinDuPere is not cleaned when a need is deleted, hence the check that the need is still
// alive.
uint32_t TRepartiteur::BesoinDuService(uint32_t pere) const
{
    auto it = FBesoinDuPere.find(pere);
    return it == FBesoinDuPere.end() || !Besoin(it->second) ? 0 : it->second;
}

// In serving order: lowest priority number first, then the longest, then the lowest number. Being
// a copy, it can be walked while the states change.
std::vector<uint32_t> TRepartiteur::BesoinsDEtat(uint8_t etat) const
{
    std::vector<uint32_t> v;
    for (auto it = FIndexEtat.lower_bound({etat, INT32_MIN, INT64_MIN, 0}); it != FIndexEtat.end() && std::get<0>(*it) == etat;
         ++it)
        v.push_back(std::get<3>(*it));
    return v;
}

std::vector<uint32_t> TRepartiteur::BesoinsDEtatEtProfesseur(uint8_t etat, uint32_t professeur) const
{
    std::vector<uint32_t> v;
    for (auto it = FIndexProf.lower_bound({etat, professeur, INT64_MIN, 0});
         it != FIndexProf.end() && std::get<0>(*it) == etat && std::get<1>(*it) == professeur; ++it)
        v.push_back(std::get<3>(*it));
    return v;
}

// Rank from 1 among the needs of all states in index order, or 0 for an unknown need. The distance
// is counted step by step, so it is not meant for an inner loop.
uint32_t TRepartiteur::PositionDansIndexEtat(uint32_t besoin) const
{
    const TBesoin* b = Besoin(besoin);
    if (!b)
        return 0;
    auto fin = FIndexEtat.find({b->Etat, b->Priorite, -Secondes(b->Duree), besoin});
    return uint32_t(std::distance(FIndexEtat.begin(), fin)) + 1;
}

// The teacher's longest need that does not exceed `plafond`. Durations are negated in the key: a
// ceiling of 2 h starts at -7200, which passes over a 3 h need (-10800) and stops at one of 2 h or
// less.
uint32_t TRepartiteur::PremierBesoinDuProfesseur(uint8_t etat, uint32_t professeur, double plafond) const
{
    auto it = FIndexProf.lower_bound({etat, professeur, -Secondes(plafond), 0});
    return it != FIndexProf.end() && std::get<0>(*it) == etat && std::get<1>(*it) == professeur ? std::get<3>(*it) : 0;
}

// Follows the same index: a need of equal length with a higher number, otherwise a shorter one,
// and 0 at the end of this teacher's needs in this state.
uint32_t TRepartiteur::BesoinSuivantDuProfesseur(uint32_t besoin) const
{
    const TBesoin* b = Besoin(besoin);
    if (!b)
        return 0;
    auto it = FIndexProf.upper_bound({b->Etat, b->Professeur, -Secondes(b->Duree), besoin});
    return it != FIndexProf.end() && std::get<0>(*it) == b->Etat && std::get<1>(*it) == b->Professeur
               ? std::get<3>(*it)
               : 0;
}

// Both keys are computed from the need as it stands. An entry can be removed only while state,
// priority, teacher and duration still have the values it was inserted with.
void TRepartiteur::IndexerBesoin(uint32_t n, bool ajouter)
{
    const TBesoin& b = FBesoins[n];
    const CleEtat e{b.Etat, b.Priorite, -Secondes(b.Duree), n};
    const CleProf p{b.Etat, b.Professeur, -Secondes(b.Duree), n};
    if (ajouter) {
        FIndexEtat.insert(e);
        FIndexProf.insert(p);
    } else {
        FIndexEtat.erase(e);
        FIndexProf.erase(p);
    }
}

uint32_t TRepartiteur::NouveauBesoin(TBesoin b)
{
    b.Vivant = true;
    FBesoins.push_back(std::move(b));
    const uint32_t n = uint32_t(FBesoins.size() - 1);
    IndexerBesoin(n, true);
    ++FNombreBesoins;
    return n;
}

// The way to change a field that enters an index key: removed under the old key, changed, inserted
// under the new one. CauseEchec, the levels and the subjects are in no key, which is why they are
// written directly in places.
void TRepartiteur::ModifierBesoin(uint32_t n, const std::function<void(TBesoin&)>& f)
{
    IndexerBesoin(n, false);
    f(FBesoins[n]);
    IndexerBesoin(n, true);
}

// Candidates and links go first, since they are found through the need's number. Class and course
// links exist in two mirrored tables, and both sides must lose their entry.
void TRepartiteur::SupprimerBesoin(uint32_t n)
{
    if (!Besoin(n))
        return;
    for (uint32_t c : CandidatsDuBesoin(n, false))
        SupprimerCandidat(c);
    for (auto it = FClassesBesoins.lower_bound({n, 0}); it != FClassesBesoins.end() && it->first.first == n;) {
        FBesoinsClasse.erase({it->first.second, n});
        it = FClassesBesoins.erase(it);
    }
    for (auto it = FCoursBesoins.lower_bound({n, 0}); it != FCoursBesoins.end() && it->first == n;) {
        FBesoinsCours.erase({it->second, n});
        it = FCoursBesoins.erase(it);
    }
    IndexerBesoin(n, false);
    FBesoins[n] = TBesoin{};
    --FNombreBesoins;
}

// FCandidats3 sorts by exclusion, then by negated note, so the first entry of a need is its best
// candidate not excluded. On equal notes the lowest candidate number wins.
void TRepartiteur::IndexerCandidat(uint32_t n, bool ajouter)
{
    const TCandidat& c = FCandidats[n];
    const CleCandidat1 k1{c.Besoin, -int32_t(c.Exclu), c.Professeur, n};
    const CleCandidat3 k3{c.Besoin, c.Exclu, -int64_t(c.Note), n};
    if (ajouter) {
        FCandidats1.insert(k1);
        FCandidats3.insert(k3);
    } else {
        FCandidats1.erase(k1);
        FCandidats3.erase(k3);
    }
}

uint32_t TRepartiteur::NouveauCandidat(const TCandidat& c)
{
    FCandidats.push_back(c);
    FCandidats.back().Vivant = true;
    const uint32_t n = uint32_t(FCandidats.size() - 1);
    FCandidats2[{c.Professeur, c.Besoin}] = n;
    IndexerCandidat(n, true);
    return n;
}

// Same rule as ModifierBesoin: Exclu and Note are parts of the keys and cannot be changed while
// the candidate is indexed.
void TRepartiteur::ModifierCandidat(uint32_t n, const std::function<void(TCandidat&)>& f)
{
    IndexerCandidat(n, false);
    f(FCandidats[n]);
    IndexerCandidat(n, true);
}

void TRepartiteur::SupprimerCandidat(uint32_t n)
{
    if (!Candidat(n))
        return;
    IndexerCandidat(n, false);
    FCandidats2.erase({FCandidats[n].Professeur, FCandidats[n].Besoin});
    FCandidats[n] = TCandidat{};
}

bool TRepartiteur::ClasseDuBesoin(uint32_t besoin, uint32_t classe) const
{
    return FClassesBesoins.count({besoin, classe}) > 0;
}

// False when the class is not in the need. A link with subject 0 means the class already receives
// several subjects there, so it differs from any subject.
bool TRepartiteur::MatiereDifferente(uint32_t besoin, uint32_t classe, uint32_t matiere) const
{
    auto it = FClassesBesoins.find({besoin, classe});
    return it != FClassesBesoins.end() && (it->second == 0 || it->second != matiere);
}

// A group of its own may teach two subjects to one class: its link to that class lost its subject.
bool TRepartiteur::MelangeDansLeBesoin(uint32_t besoin) const
{
    for (auto it = FClassesBesoins.lower_bound({besoin, 0}); it != FClassesBesoins.end() && it->first.first == besoin;
         ++it)
        if (it->second == 0)
            return true;
    return false;
}

bool TRepartiteur::PartagentUneClasse(uint32_t a, uint32_t b) const
{
    for (auto it = FClassesBesoins.lower_bound({a, 0}); it != FClassesBesoins.end() && it->first.first == a; ++it)
        if (ClasseDuBesoin(b, it->first.second))
            return true;
    return false;
}

// Whether a service the teacher already holds, locked ones included, reaches a class of the need.
// With `matiereDifferente` a shared class counts only if it gets another subject there, the test
// for a self-incompatible teacher. Without it any shared class counts, the test for incompatible
// colleagues.
bool TRepartiteur::PeresDuProfesseurTouchent(uint32_t professeur, uint32_t besoin, bool matiereDifferente) const
{
    auto it = FPeresDuProfesseur.find(professeur);
    if (it == FPeresDuProfesseur.end())
        return false;
    for (uint32_t pere : it->second)
        for (uint32_t s : GroupeDe(pere)) {
            const TServiceLu& lu = FServices.at(s);
            for (uint32_t c : lu.Classes)
                if (matiereDifferente ? MatiereDifferente(besoin, c, lu.Matiere) : ClasseDuBesoin(besoin, c))
                    return true;
        }
    return false;
}

// ---- Evaluation -----------------------------------------------------------------------------------------

void TRepartiteur::AjouterServiceAuBesoin(uint32_t besoin, uint32_t service)
{
    // The duration counts once per class: a 2 h service with two classes of one level adds 4 h to
    // that level. The fields written here are in no index key, so no reindexing is needed.
    const TServiceLu& lu = FServices.at(service);
    TBesoin& b = FBesoins[besoin];
    for (uint32_t c : lu.Classes) {
        // The link remembers the class's subject. A second service with another subject turns it
        // to 0, the mark that MelangeDansLeBesoin and MatiereDifferente look for.
        auto [it, neuf] = FClassesBesoins.emplace(std::make_pair(besoin, c), lu.Matiere);
        if (neuf)
            FBesoinsClasse.insert({c, besoin});
        else if (it->second != lu.Matiere)
            it->second = 0;
        const uint32_t niveau = FNiveauDeClasse[c];
        if (niveau == 0)
            continue;
        // Niveaux and DureesNiveaux are parallel. With levels 3 and 7, level 5 goes in at position
        // 1, and its duration must be inserted at position 1 too.
        auto [i, nouveau] = Inserer(b.Niveaux, niveau);
        if (nouveau)
            b.DureesNiveaux.insert(b.DureesNiveaux.begin() + std::ptrdiff_t(i), lu.Duree);
        else
            b.DureesNiveaux[i] += lu.Duree;
    }
    for (uint32_t k : lu.Cours) {
        FCoursBesoins.insert({besoin, k});
        FBesoinsCours.insert({k, besoin});
    }
    Inserer(b.Matieres, lu.Matiere);
}

void TRepartiteur::ConstituerBesoins()
{
    // GrouperBesoins may keep a need that does not contain the cursor's father. That father is
    // then still unattached and is tried again on the next turn. The loop ends because each turn
    // attaches at least one father.
    auto curseur = FPeres.begin();
    for (;;) {
        while (curseur != FPeres.end() && (curseur->second.Etat != E::NonAttribue || curseur->second.EstRattache))
            ++curseur;
        if (curseur == FPeres.end() || Interrompu())
            return;
        GrouperBesoins(curseur->first);
        TraiterMessagesAttente();
    }
}

void TRepartiteur::GrouperBesoins(uint32_t pere)
{
    // Fathers the first need had to refuse, for want of a teacher able to take everything, wait
    // here. Each then starts a need of its own unless another one absorbs it first. CreerBesoin
    // removes its own father from the set, so the loop ends.
    std::set<uint32_t> enAttente;
    std::vector<uint32_t> construits;
    construits.push_back(CreerBesoin(pere, enAttente, true, false));
    while (!enAttente.empty())
        construits.push_back(CreerBesoin(*enAttente.begin(), enAttente, false, false));
    std::sort(construits.begin(), construits.end());
    uint32_t garde = 0;
    // The need joining the most fathers wins, the earliest on a tie. If the first need has 2
    // fathers and one started from a waiting father has 3, the second is kept, and the fathers of
    // the first that it lacks stay free for a later turn.
    for (uint32_t n : construits)
        if (!garde || FBesoins[n].Services.size() > FBesoins[garde].Services.size())
            garde = n;
    for (uint32_t n : construits)
        if (n != garde)
            SupprimerBesoin(n);
    // Only the fathers of the kept need are marked attached and written. The rejected attempts
    // leave nothing behind in the base.
    for (uint32_t s : FBesoins[garde].Services) {
        FPeres.at(s).EstRattache = 1;
        FBesoinDuPere[s] = garde;
        EcrirePere(s);
    }
}

// Starts a need with one father and widens it as far as some teacher can still take it all.
// `premiere` has the failure reason recorded and the refused fathers put in `enAttente`, and
// `sansFusion` stops once the candidates are made. The number is answered even without a
// candidate: such a need later ends as failed.
uint32_t TRepartiteur::CreerBesoin(uint32_t pere, std::set<uint32_t>& enAttente, bool premiere, bool sansFusion)
{
    const TPere& h = FPeres.at(pere);
    TBesoin b;
    b.Etat = 0;
    b.Priorite = PrioriteInitiale;
    b.Services = {pere};
    b.ProfDeLaDiscipline = h.ProfDeLaDiscipline;
    b.Discipline = h.Discipline;
    b.Duree = h.Duree;
    const uint32_t n = NouveauBesoin(std::move(b));
    for (uint32_t s : h.Groupe)
        AjouterServiceAuBesoin(n, s);
    uint8_t cause = 0;
    if (!CreerCandidats(n, cause)) {
        if (premiere)
            FBesoins[n].CauseEchec = cause;
        enAttente.erase(pere);
        return n;
    }
    enAttente.erase(pere);
    if (sansFusion)
        return n;
    size_t i = 0;
    // Services stays sorted, so a merged father may land before position i, and the search starts
    // again from the beginning after each merge. It ends because a merge adds a father and
    // FusionnerGroupe refuses one already present.
    while (i < FBesoins[n].Services.size()) {
        const uint32_t f = FBesoins[n].Services[i];
        bool fusion = false;
        for (uint32_t s : GroupeDe(f)) {
            const TServiceLu& lu = FServices.at(s);
            for (uint32_t c : lu.Classes) {
                auto it = FServicesDeClasse.find(c);
                if (it == FServicesDeClasse.end())
                    continue;
                // The reason for a merge: another service teaches the same subject to the same
                // class, and both should get the same teacher.
                for (uint32_t s2 : it->second)
                    if (FServices.at(s2).Matiere == lu.Matiere && FusionnerGroupe(n, s2, enAttente, premiere)) {
                        fusion = true;
                        break;
                    }
                if (fusion)
                    break;
            }
            if (fusion)
                break;
        }
        i = fusion ? 0 : i + 1;
    }
    return n;
}

// Tries to add the whole group of a service's father to the need. Everything is tested before
// anything is changed, so a refusal leaves the need as it was. The group joins only if at least
// one present candidate can take the enlarged need.
bool TRepartiteur::FusionnerGroupe(uint32_t besoin, uint32_t service, std::set<uint32_t>& enAttente, bool premiere)
{
    const uint32_t g = FServices.at(service).Pere;
    auto ip = FPeres.find(g);
    if (ip == FPeres.end())
        return false;
    const TPere& pg = ip->second;
    const TBesoin& n = FBesoins[besoin];
    // Two named disciplines must agree, while an unnamed one goes with any. The need takes the
    // named one when the merge succeeds.
    if (pg.Etat != E::NonAttribue || pg.EstRattache || Contient(n.Services, g) ||
        pg.ProfDeLaDiscipline != n.ProfDeLaDiscipline ||
        (DisciplineNommee(pg.Discipline) && DisciplineNommee(n.Discipline) && pg.Discipline != n.Discipline))
        return false;
    // G's courses, classes, levels and subjects.
    std::vector<uint32_t> matieres, niveaux, classesNouvelles;
    bool melange = false;
    for (uint32_t s : pg.Groupe) {
        const TServiceLu& lu = FServices.at(s);
        // Two services of one course need two teachers, so a group sharing a course with the need
        // can never join it. It is not put in `enAttente` for this either.
        for (uint32_t k : lu.Cours)
            if (FCoursBesoins.count({besoin, k}))
                return false;
        Inserer(matieres, lu.Matiere);
        for (uint32_t c : lu.Classes) {
            // Looked for only while the need has no mixture yet: a merge that brought one has
            // already removed the self-incompatible candidates.
            if (!n.MelangeMatieres && MatiereDifferente(besoin, c, lu.Matiere))
                melange = true;
            if (!ClasseDuBesoin(besoin, c))
                Inserer(classesNouvelles, c);
            if (FNiveauDeClasse[c] != 0)
                Inserer(niveaux, FNiveauDeClasse[c]);
        }
    }
    std::set<uint32_t> gardes;
    for (uint32_t c : CandidatsDuBesoin(besoin, false)) {
        const uint32_t p = FCandidats[c].Professeur;
        if (melange && EstIncompatibleAvecLuiMeme(p))
            continue;
        bool refuse = false;
        // Only what the group adds is checked. The present candidates already fit the subjects,
        // levels and classes the need had.
        for (uint32_t m : matieres)
            if (!Contient(n.Matieres, m) && !AMatiere(p, m))
                refuse = true;
        for (uint32_t l : niveaux)
            if (!refuse && !Contient(n.Niveaux, l) && !RelationNiveau(p, l))
                refuse = true;
        for (uint32_t collegue : Incompatibles(p)) {
            if (refuse)
                break;
            auto it = FPeresDuProfesseur.find(collegue);
            if (it == FPeresDuProfesseur.end())
                continue;
            for (uint32_t f : it->second) {
                for (uint32_t s : GroupeDe(f))
                    for (uint32_t c2 : FServices.at(s).Classes)
                        if (Contient(classesNouvelles, c2))
                            refuse = true;
                if (refuse)
                    break;
            }
        }
        if (!refuse)
            gardes.insert(c);
    }
    // Nobody could take the enlarged need, so it stays smaller, and on the first pass the refused
    // father will be the start of another attempt.
    if (gardes.empty()) {
        if (premiere)
            enAttente.insert(g);
        return false;
    }
    for (uint32_t c : CandidatsDuBesoin(besoin, false))
        if (!gardes.count(c))
            SupprimerCandidat(c);
    // The initial teacher of the added father is credited with its duration, which NoterCandidat
    // puts first in the note. The field is in no index key.
    for (uint32_t c : gardes)
        if (FCandidats[c].Professeur == pg.ProfInitial)
            FCandidats[c].DureeProfInitial += pg.Duree;
    ModifierBesoin(besoin, [&](TBesoin& b) {
        Inserer(b.Services, g);
        b.Duree += pg.Duree;
        if (DisciplineNommee(pg.Discipline))
            b.Discipline = pg.Discipline;
        if (melange)
            b.MelangeMatieres = 1;
    });
    for (uint32_t s : pg.Groupe)
        AjouterServiceAuBesoin(besoin, s);
    if (!premiere)
        enAttente.erase(g);
    return true;
}

// Candidates come from the teachers of the first service's subject who also have the subjects of
// the rest of the group. When none is made, `cause` is the highest refusal code met, or
// PasDeProfPourMatiere if nobody had all the subjects.
bool TRepartiteur::CreerCandidats(uint32_t besoin, uint8_t& cause)
{
    const TBesoin& b = FBesoins[besoin];
    const std::vector<uint32_t>& groupe = GroupeDe(b.Services.front());
    if (groupe.empty())
        return false;
    const TServiceLu& premier = FServices.at(groupe.front());
    bool unPasse = false, unCree = false;
    uint8_t plusGrande = 0;
    for (auto it = FMatiereProf.lower_bound({premier.Matiere, 0});
         it != FMatiereProf.end() && it->first.first == premier.Matiere; ++it) {
        const uint32_t p = it->first.second;
        auto ip = FProfs.find(p);
        if (ip == FProfs.end() || !ip->second.Candidatable)
            continue;
        // Time in the teacher's main subject, the factor being 1 or 0: a 3 h service in his main
        // subject and a 2 h one in a secondary subject give 3 h.
        double d = premier.Duree * it->second;
        bool manque = false;
        for (size_t i = 1; i < groupe.size() && !manque; ++i) {
            const TServiceLu& lu = FServices.at(groupe[i]);
            uint8_t principale = 0;
            if (!AMatiere(p, lu.Matiere, &principale))
                manque = true;
            else
                d += lu.Duree * principale;
        }
        if (manque)
            continue;
        unPasse = true;
        double dureePonderee = 0;
        uint8_t r = 0;
        if (TesterCandidat(besoin, p, dureePonderee, r, false)) {
            CreerCandidat(besoin, p, d, dureePonderee);
            unCree = true;
        } else if (!unCree) {
            plusGrande = std::max(plusGrande, r);
        }
    }
    cause = unPasse ? plusGrande : CauseEchecRepartition::PasDeProfPourMatiere;
    return unCree;
}

// `cause` is set before each test, so an early return leaves the reason of the test that failed,
// and 0 means accepted. It changes no table, which lets MotifsRefusProfesseur use it too.
// `verifierMatieres` is false when the caller has already compared the subjects.
bool TRepartiteur::TesterCandidat(uint32_t besoin, uint32_t professeur, double& dureePonderee, uint8_t& cause,
                                  bool verifierMatieres) const
{
    namespace C = CauseEchecRepartition;
    const TBesoin& b = FBesoins[besoin];
    auto ip = FProfs.find(professeur);
    dureePonderee = 0;
    cause = C::PasDeProfPourMatiere;
    if (ip == FProfs.end() || !ip->second.Candidatable)
        return false;
    if (verifierMatieres)
        for (uint32_t m : b.Matieres)
            if (!AMatiere(professeur, m))
                return false;
    cause = C::PasDeProfPourNiveau;
    for (size_t i = 0; i < b.Niveaux.size(); ++i) {
        const uint32_t r = RelationNiveau(professeur, b.Niveaux[i]);
        if (!r)
            return false;
        // Duration weighted by the rank of the level for this teacher: 4 h at order 1 and 2 h at
        // order 3 give 4 + 6 = 10 h. NoterCandidat counts it against him, so levels of low order
        // are preferred.
        dureePonderee += b.DureesNiveaux[i] * FRelNiv.at(r).Ordre;
    }
    cause = C::PasDeProfPourDiscipline;
    if (b.ProfDeLaDiscipline && DisciplineNommee(b.Discipline) && ip->second.Discipline != b.Discipline)
        return false;
    cause = C::ProfAutoIncompatible;
    // The mixture may come from merged groups, from inside a single group, or from what the
    // teacher already gives to one of these classes.
    if (ip->second.AutoIncompatible &&
        (b.MelangeMatieres || MelangeDansLeBesoin(besoin) || PeresDuProfesseurTouchent(professeur, besoin, true)))
        return false;
    cause = C::ProfsIncompatibles;
    for (uint32_t collegue : ip->second.Incompatibles)
        if (PeresDuProfesseurTouchent(collegue, besoin, false))
            return false;
    // For each course of the need, looks at the teachers of the other services in it. They must be
    // different people and, when unavailabilities count, have enough free places in common with
    // this one for the course.
    for (auto it = FCoursBesoins.lower_bound({besoin, 0}); it != FCoursBesoins.end() && it->first == besoin; ++it) {
        auto is = FServicesDeCours.find(it->second);
        if (is == FServicesDeCours.end())
            continue;
        for (uint32_t s : is->second) {
            // The need's own fathers share its courses: their teacher is the one being replaced.
            const uint32_t pere = FServices.at(s).Pere;
            auto ipere = FPeres.find(pere);
            if (ipere == FPeres.end() || std::find(b.Services.begin(), b.Services.end(), pere) != b.Services.end())
                continue;
            const TPere& f = ipere->second;
            // Fathers in the other states have no settled teacher to compare with.
            if (f.Etat != E::Attribue && f.Etat != E::VerrouilleRepart)
                continue;
            if (f.Professeur == professeur) {
                cause = C::MemeProfPourCoursComplexe;
                return false;
            }
            if (f.Professeur != 0 && TenirCompteIndisponibilites &&
                !DisponibiliteCommune(professeur, f.Professeur, it->second)) {
                cause = C::IncompatibiliteIndispProfs;
                return false;
            }
        }
    }
    cause = 0;
    return true;
}

void TRepartiteur::CreerCandidat(uint32_t besoin, uint32_t professeur, double dureeMatierePrincipale,
                                 double dureePonderee)
{
    TCandidat c;
    c.Besoin = besoin;
    c.Professeur = professeur;
    c.DureeMatierePrincipale = dureeMatierePrincipale;
    c.DureePonderee = dureePonderee;
    const uint32_t discipline = FProfs.at(professeur).Discipline;
    // At creation the need holds a single father, so plain assignments are enough. What merged
    // fathers bring for their initial teacher is added by FusionnerGroupe.
    for (uint32_t s : FBesoins[besoin].Services) {
        const TPere& p = FPeres.at(s);
        if (p.ProfInitial == professeur)
            c.DureeProfInitial = p.Duree;
        if (DisciplineNommee(p.Discipline) && p.Discipline == discipline)
            c.DureeDiscipline = p.Duree;
    }
    NouveauCandidat(c);
}

void TRepartiteur::NoterBesoins()
{
    // The loop runs on a copy because NoterBesoin changes the priority, and with it the place of
    // the need in the index.
    for (uint32_t n : BesoinsDEtat(E::NonAttribue))
        NoterBesoin(n);
}

void TRepartiteur::NoterBesoin(uint32_t besoin)
{
    const TBesoin* b = Besoin(besoin);
    if (!b || b->Etat != E::NonAttribue)
        return;
    // In 64 bits: a need of some thousands of candidates goes past 32.
    int64_t nombre = 0, somme = 0;
    for (uint32_t c : CandidatsDuBesoin(besoin, true)) {
        ++nombre;
        for (uint32_t l : b->Niveaux)
            somme += OrdreNiveau(FCandidats[c].Professeur, l);
    }
    // The fewer candidates, the lower the number and the sooner the need is served. Three
    // candidates with orders 1, 2 and 1 for its one level and 2 h give 3000000 - 4000 - 12 =
    // 2995988. A longer need gets a slightly lower number.
    const int64_t note = nombre * 1000000 - somme * 1000 - int64_t(Minutes(b->Duree)) / 10;
    const int32_t priorite = int32_t(std::clamp<int64_t>(note, int64_t(PrioriteInitiale), INT32_MAX));
    ModifierBesoin(besoin, [&](TBesoin& x) { x.Priorite = priorite; });
}

// ---- Assignment -----------------------------------------------------------------------------------------

void TRepartiteur::ChangerProfesseur(uint32_t besoin, uint32_t professeur, bool echec, uint8_t cause)
{
    // The single path for giving, moving or taking back a need. The old teacher is fully released
    // before the new one is charged. Nothing happens when the teacher is already the one asked, so
    // a call from 0 to 0 does not change the state either.
    if (!Besoin(besoin) || FBesoins[besoin].Professeur == professeur)
        return;
    const double duree = FBesoins[besoin].Duree;
    if (const uint32_t ancien = FBesoins[besoin].Professeur) {
        EcrireDureeRestante(ancien, DureeRestante(ancien) + duree);
        std::vector<uint32_t> niveaux;
        // The level counters come before the exclusions: PropagerExclusions needs the list of
        // levels that have just reached or left their maximum, and NiveauAuMaximum reads the new
        // counts.
        MettreAJourNiveaux(besoin, ancien, false, niveaux);
        PropagerExclusions(besoin, ancien, false, niveaux);
    }
    if (professeur) {
        EcrireDureeRestante(professeur, DureeRestante(professeur) - duree);
        std::vector<uint32_t> niveaux;
        MettreAJourNiveaux(besoin, professeur, true, niveaux);
        PropagerExclusions(besoin, professeur, true, niveaux);
    }
    ModifierBesoin(besoin, [&](TBesoin& b) {
        b.Professeur = professeur;
        // The reason is replaced only on a failure. Otherwise the need keeps its earlier one,
        // which Defaire relies on to restore a failed need.
        if (!professeur && echec)
            b.CauseEchec = cause;
    });
    FixerEtatBesoin(besoin, professeur ? E::Attribue : echec ? E::EnEchecRepart : E::NonAttribue);
}

void TRepartiteur::FixerEtatBesoin(uint32_t besoin, uint8_t etat)
{
    if (!Besoin(besoin))
        return;
    // Spreads the need's state, reason and teacher to its fathers, in memory and in the base. The
    // need must already carry its new teacher.
    ModifierBesoin(besoin, [&](TBesoin& b) { b.Etat = etat; });
    const TBesoin& b = FBesoins[besoin];
    for (uint32_t s : b.Services) {
        TPere& p = FPeres.at(s);
        // The father still holds his former teacher here, so the old entry of FPeresDuProfesseur
        // must go before the field is overwritten.
        if (p.Professeur != 0)
            FPeresDuProfesseur[p.Professeur].erase(s);
        p.Etat = b.Etat;
        p.CauseEchec = b.CauseEchec;
        p.Professeur = b.Professeur;
        if (p.Professeur != 0)
            FPeresDuProfesseur[p.Professeur].insert(s);
        EcrirePere(s);
    }
}

// Updates the teacher's duration and class count for the levels of the need. `niveaux` receives
// the levels whose maximum is now reached when adding, or has just been left when removing. A
// maximum of 0 means no limit.
void TRepartiteur::MettreAJourNiveaux(uint32_t besoin, uint32_t professeur, bool ajouter,
                                      std::vector<uint32_t>& niveaux)
{
    const TBesoin& b = FBesoins[besoin];
    for (size_t i = 0; i < b.Niveaux.size(); ++i) {
        const uint32_t rel = RelationNiveau(professeur, b.Niveaux[i]);
        if (!rel)
            continue;
        TRelNiv& r = FRelNiv.at(rel);
        if (ajouter)
            r.DureeNiveau += b.DureesNiveaux[i];
        else
            r.DureeNiveau -= b.DureesNiveaux[i];
        for (auto it = FClassesBesoins.lower_bound({besoin, 0}); it != FClassesBesoins.end() && it->first.first == besoin;
             ++it) {
            const std::pair<uint32_t, uint32_t> cle{it->first.second, rel};
            if (ajouter) {
                // FClassesNiveauxProf counts how many of the teacher's needs bring the same class
                // to the same relation. The class is counted when this goes from 0 to 1 and
                // uncounted when it comes back to 0, so a class shared by two needs counts once.
                auto [ic, neuf] = FClassesNiveauxProf.emplace(cle, 1);
                if (!neuf) {
                    ++ic->second;
                    continue;
                }
                ++r.NombreClasses;
                if (r.NombreMaxClasses != 0 && r.NombreClasses >= r.NombreMaxClasses)
                    Inserer(niveaux, r.Niveau);
            } else {
                auto ic = FClassesNiveauxProf.find(cle);
                if (ic == FClassesNiveauxProf.end())
                    continue;
                if (--ic->second > 0)
                    continue;
                FClassesNiveauxProf.erase(ic);
                if (r.NombreClasses > 0)
                    --r.NombreClasses;
                // True only when the limit has just been left: with a maximum of 3, going from 3
                // classes to 2 gives 3 == 2 + 1. Going from 2 to 1 frees nothing new.
                if (r.NombreMaxClasses != 0 && r.NombreMaxClasses == r.NombreClasses + 1)
                    Inserer(niveaux, r.Niveau);
            }
        }
        EcrireRelationNiveau(rel);
    }
}

bool TRepartiteur::NiveauAuMaximum(uint32_t besoin, uint32_t professeur) const
{
    const TBesoin* b = Besoin(besoin);
    if (!b)
        return false;
    for (uint32_t l : b->Niveaux)
        if (const uint32_t rel = RelationNiveau(professeur, l)) {
            const TRelNiv& r = FRelNiv.at(rel);
            if (r.NombreMaxClasses != 0 && r.NombreClasses >= r.NombreMaxClasses)
                return true;
        }
    return false;
}

// Carries the effect of an assignment, or of its removal, to the candidates of the other needs:
// `v` is 1 to exclude and 0 to take back in. First the teacher's own candidacies, then those of
// his incompatible colleagues, then those of teachers without enough common free places for a
// shared course.
void TRepartiteur::PropagerExclusions(uint32_t besoin, uint32_t professeur, bool ajouter,
                                      const std::vector<uint32_t>& niveaux)
{
    namespace C = CauseEchecRepartition;
    const uint8_t v = ajouter ? 1 : 0;
    const bool auto_ = EstIncompatibleAvecLuiMeme(professeur);
    // The needs sharing a course with this one, met through its few courses rather than each candidate's.
    std::vector<uint32_t> voisins;
    for (auto it = FCoursBesoins.lower_bound({besoin, 0}); it != FCoursBesoins.end() && it->first == besoin; ++it)
        for (auto ib = FBesoinsCours.lower_bound({it->second, 0}); ib != FBesoinsCours.end() && ib->first == it->second;
             ++ib)
            if (ib->second != besoin)
                voisins.push_back(ib->second);
    // Sorted because Contient below is a binary search. Repeated entries do no harm there.
    std::sort(voisins.begin(), voisins.end());
    // ModifierCandidat reindexes FCandidats1 and FCandidats3 but leaves FCandidats2 alone, so this
    // walk stays valid while candidates change.
    for (auto it = FCandidats2.lower_bound({professeur, 0}); it != FCandidats2.end() && it->first.first == professeur;
         ++it) {
        const uint32_t m = it->first.second;
        const uint32_t c = it->second;
        if (m == besoin || FCandidats[c].Exclu == v)
            continue;
        uint8_t a = 0;
        if (auto_)
            for (auto ic = FClassesBesoins.lower_bound({m, 0}); ic != FClassesBesoins.end() && ic->first.first == m;
                 ++ic) {
                auto in = FClassesBesoins.find({besoin, ic->first.second});
                // Either need m already gives this class several subjects, or both needs have the
                // class with different subjects.
                if (ic->second == 0 || (in != FClassesBesoins.end() && in->second != ic->second)) {
                    a = C::ProfAutoIncompatible;
                    break;
                }
            }
        if (!a && Contient(voisins, m))
            a = C::MemeProfPourCoursComplexe;
        if (!a && !niveaux.empty()) {
            bool touche = false;
            for (uint32_t l : FBesoins[m].Niveaux)
                if (Contient(niveaux, l))
                    touche = true;
            // When a level is freed, the candidate comes back only if none of the need's levels is
            // still at its maximum for this teacher.
            if (touche && (ajouter || !NiveauAuMaximum(m, professeur)))
                a = C::MaxClasseAtteintPourNiveau;
        }
        if (a)
            ModifierCandidat(c, [&](TCandidat& x) {
                x.Exclu = v;
                x.CauseExclusion = a;
            });
    }
    for (uint32_t collegue : Incompatibles(professeur))
        for (auto it = FCandidats2.lower_bound({collegue, 0}); it != FCandidats2.end() && it->first.first == collegue;
             ++it) {
            const uint32_t c = it->second;
            if ((ajouter && FCandidats[c].Exclu) || FCandidats[c].Exclu == v || !PartagentUneClasse(it->first.second, besoin))
                continue;
            ModifierCandidat(c, [&](TCandidat& x) {
                x.Exclu = v;
                x.CauseExclusion = C::ProfsIncompatibles;
            });
        }
    if (!TenirCompteIndisponibilites)
        return;
    std::vector<std::pair<uint32_t, uint32_t>> cours;
    for (auto it = FCoursBesoins.lower_bound({besoin, 0}); it != FCoursBesoins.end() && it->first == besoin; ++it)
        cours.push_back(*it);
    for (const auto& [n, k] : cours) {
        std::vector<uint32_t> autres;
        for (auto it = FBesoinsCours.lower_bound({k, 0}); it != FBesoinsCours.end() && it->first == k; ++it)
            if (it->second != besoin)
                autres.push_back(it->second);
        for (uint32_t m : autres)
            for (uint32_t c : CandidatsDuBesoin(m, ajouter)) {
                const uint32_t p = FCandidats[c].Professeur;
                if (p == professeur || DisponibiliteCommune(professeur, p, k))
                    continue;
                ModifierCandidat(c, [&](TCandidat& x) {
                    x.Exclu = v;
                    x.CauseExclusion = C::IncompatibiliteIndispProfs;
                });
            }
    }
}

// Looks, over the weeks of the course, for a day with at least as many places free for both
// teachers as the course lasts. A course that cannot be read sets no constraint and answers true.
bool TRepartiteur::DisponibiliteCommune(uint32_t professeur, uint32_t autre, uint32_t cours) const
{
    TCours k{};
    if (!LireCours(cours, k))
        return true;
    const TypeDomaineHebdomadaire semaines =
        SemainesEffectivesCours(cours, TypeDomaineHebdomadaire::Toutes(), false, false);
    TOccupationAB p, q;
    RemplirOccupationAB(0, professeur, semaines, false, p);
    RemplirOccupationAB(0, autre, semaines, false, q);
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = uint32_t(std::max(0, infos.NombrePlacesParJour));
    const uint32_t matin = std::min(parJour, infos.MiJournee.DebutApresMidi);
    for (int32_t d = 0; d <= infos.DernierJour && d < 8; ++d) {
        const bool matinFerme = infos.MatinsFermes[size_t(d)], apresMidiFerme = infos.ApresMidisFermes[size_t(d)];
        if (matinFerme && apresMidiFerme)
            continue;
        // Bounds of the open part of the day. With 10 places a day, 5 of them in the morning, day
        // 2 runs from 20 to 24 when its afternoon is closed and from 25 to 29 when its morning is
        // closed.
        uint32_t debut = uint32_t(d) * parJour + (matinFerme ? matin : 0);
        const uint32_t fin = apresMidiFerme ? uint32_t(d) * parJour + matin : uint32_t(d + 1) * parJour;
        uint32_t libres = 0;
        for (; debut < fin; ++debut) {
            // A place beyond the end of an occupation table reads as 0, that is, free.
            const uint32_t a = debut < p[0].size() ? p[0][debut] : 0;
            const uint32_t b = debut < q[0].size() ? q[0][debut] : 0;
            if (((a | b) & CaseAnnuelle::Drapeaux & 0x40000000) == 0 && ++libres >= k.Duree)
                return true;
        }
    }
    return false;
}

void TRepartiteur::TotauxInitiaux()
{
    // The locked services already count as assigned. The others enter DureeAttribuee through
    // MettreAJourTotaux.
    FTotaux = TTotauxRepartition{};
    for (const auto& [n, p] : FPeres) {
        FTotaux.DureeTotale += p.Duree;
        if (p.Etat == E::VerrouilleRepart)
            FTotaux.DureeAttribuee += p.Duree;
    }
}

// To be called after ChangerProfesseur, since it works back from the remaining durations as they
// are after the move.
void TRepartiteur::MettreAJourTotaux(uint32_t besoin, uint32_t nouveau, uint32_t ancien, bool rafraichir)
{
    const TBesoin* b = Besoin(besoin);
    if (!b)
        return;
    const double d = b->Duree;
    if (ancien) {
        FTotaux.DureeAttribuee -= d;
        const double r = DureeRestante(ancien);
        // The old teacher has already recovered d, so he stood at r - d before. For d = 3 h and r
        // = 1 h he was 2 h over, and d - r = 2 h of overtime disappear. If r is still not above 0,
        // all 3 h were overtime.
        if (Inferieure(r, d))
            FTotaux.DureeSupplementaire -= InferieureOuEgale(r, 0) ? d : d - r;
    }
    if (nouveau) {
        FTotaux.DureeAttribuee += d;
        const double r = DureeRestante(nouveau);
        // Only the part of this need that goes over counts: with d = 3 h and -1 h left, 1 h is
        // added.
        if (Inferieure(r, 0))
            FTotaux.DureeSupplementaire += std::min(d, -r);
    }
    if (rafraichir && CrochetsDuCalculRepartition().AfficherTotaux)
        CrochetsDuCalculRepartition().AfficherTotaux();
}

void TRepartiteur::NoterCandidat(uint32_t candidat, uint8_t* plusGrandeCause)
{
    const TCandidat* c = Candidat(candidat);
    if (!c)
        return;
    // An excluded candidate keeps its last note. Its reason feeds the highest code, which
    // ChoisirCandidat records when nobody can take the need.
    if (c->Exclu) {
        if (plusGrandeCause && c->CauseExclusion > *plusGrandeCause)
            *plusGrandeCause = c->CauseExclusion;
        return;
    }
    // Each term becomes a two-digit number between -99 and 99, in steps of 50 minutes, so that one
    // criterion cannot spill much into the one above it.
    const auto borne = [](double x) { return std::clamp(Minutes(x) / 50, -99, 99); };
    int32_t note = 0;
    // The terms are stacked in base 100, the first weighing most. With 2 h as initial teacher,
    // none in the discipline, 4 h weighted and 2 h in the main subject, the terms 2, 0, -4, 2 give
    // 200, then 19996, then 1999602. The balance of levels then takes off at most 9.
    for (int32_t terme : {borne(c->DureeProfInitial), borne(c->DureeDiscipline), -borne(c->DureePonderee),
                          borne(c->DureeMatierePrincipale)})
        note = note * 100 + terme;
    note -= std::min(EquilibreNiveaux(c->Professeur, c->Besoin), 9);
    ModifierCandidat(candidat, [&](TCandidat& x) { x.Note = note; });
}

// Counts the teacher's other levels, outside the need, that have the same order as one of its
// levels and no more hours than it. A high count means the need would add to a level already ahead
// of its equals.
int32_t TRepartiteur::EquilibreNiveaux(uint32_t professeur, uint32_t besoin) const
{
    const TBesoin* b = Besoin(besoin);
    if (!b)
        return 0;
    int32_t total = 0;
    for (uint32_t l : b->Niveaux) {
        const uint32_t rel = RelationNiveau(professeur, l);
        if (!rel)
            continue;
        const TRelNiv& r = FRelNiv.at(rel);
        for (auto it = FRelationsNiveau.lower_bound({professeur, 0});
             it != FRelationsNiveau.end() && it->first.first == professeur; ++it) {
            const TRelNiv& autre = FRelNiv.at(it->second);
            if (it->second != rel && autre.Ordre == r.Ordre && autre.Niveau != l &&
                InferieureOuEgale(autre.DureeNiveau, r.DureeNiveau) && !Contient(b->Niveaux, autre.Niveau))
                ++total;
        }
    }
    return total;
}

// Notes every candidate, then takes the head of FCandidats3, and answers the teacher's number or
// 0.
uint32_t TRepartiteur::ChoisirCandidat(uint32_t besoin)
{
    uint8_t plusGrande = 0;
    const std::vector<uint32_t> tous = CandidatsDuBesoin(besoin, false);
    for (uint32_t c : tous)
        NoterCandidat(c, &plusGrande);
    // Without any candidate the reason stored by CreerBesoin is left as it is. It is replaced
    // further down only when candidates exist but are all excluded.
    if (tous.empty())
        return 0;
    auto it = FCandidats3.lower_bound({besoin, 0, INT64_MIN, 0});
    if (it != FCandidats3.end() && std::get<0>(*it) == besoin && std::get<1>(*it) == 0)
        return FCandidats[std::get<3>(*it)].Professeur;
    ModifierBesoin(besoin, [&](TBesoin& b) { b.CauseEchec = plusGrande; });
    return 0;
}

void TRepartiteur::RepartirBesoins()
{
    const auto& k = CrochetsDuCalculRepartition();
    if (k.FixerMaximum)
        k.FixerMaximum(FNombreBesoins);
    for (;;) {
        // The head of the index is looked up again on each turn, because the last assignment may
        // have changed priorities. Each turn takes one need out of NonAttribue, so the loop ends.
        auto it = FIndexEtat.lower_bound({E::NonAttribue, INT32_MIN, INT64_MIN, 0});
        if (it == FIndexEtat.end() || std::get<0>(*it) != E::NonAttribue)
            return;
        const uint32_t n = std::get<3>(*it);
        if (k.Avancer)
            k.Avancer();
        TraiterMessagesAttente();
        if (Interrompu())
            return;
        if (const uint32_t t = ChoisirCandidat(n)) {
            // This order matters: the totals need the teacher's new remaining time, and the
            // priorities need the exclusions ChangerProfesseur has just spread.
            ChangerProfesseur(n, t, false, 0);
            MettreAJourTotaux(n, t, 0, true);
            ReevaluerBesoins(t, n);
        } else {
            FixerEtatBesoin(n, E::EnEchecRepart);
        }
    }
}

void TRepartiteur::ReevaluerBesoins(uint32_t professeur, uint32_t besoin)
{
    const auto noter = [this](uint32_t p) {
        for (uint32_t c : CandidatsDuProfesseur(p)) {
            const uint32_t m = FCandidats[c].Besoin;
            if (FBesoins[m].Etat == E::NonAttribue && !FCandidats[c].Exclu)
                NoterBesoin(m);
        }
    };
    noter(professeur);
    for (uint32_t collegue : Incompatibles(professeur))
        noter(collegue);
    if (!TenirCompteIndisponibilites)
        return;
    // Needs sharing a course with the one just assigned may have lost candidates over common
    // availability. One met through two courses is noted twice, with the same result.
    std::vector<uint32_t> besoins;
    for (auto it = FCoursBesoins.lower_bound({besoin, 0}); it != FCoursBesoins.end() && it->first == besoin; ++it)
        for (auto ib = FBesoinsCours.lower_bound({it->second, 0}); ib != FBesoinsCours.end() && ib->first == it->second;
             ++ib)
            besoins.push_back(ib->second);
    for (uint32_t m : besoins)
        if (FBesoins[m].Etat == E::NonAttribue)
            NoterBesoin(m);
}

// ---- Optimisation chains --------------------------------------------------------------------------------

TTas* TRepartiteur::PrendreTas()
{
    // Heaps are reused from a pool because the chains take one at every step. The caller owns the
    // pointer until RendreTas, which TTasPris guarantees.
    if (FTasLibres.empty()) {
        ++FTasCrees;
        return new TTas(true);
    }
    TTas* t = FTasLibres.back().release();
    FTasLibres.pop_back();
    return t;
}

void TRepartiteur::RendreTas(TTas* tas)
{
    // Emptied before it goes back, so the next step starts with an empty heap.
    tas->Vider();
    FTasLibres.emplace_back(tas);
}

namespace calcul_repartition {
namespace {
// The heap of a chain step, given back to the pool on every way out.
class TTasPris {
public:
    TTasPris(TTas* t, const std::function<void(TTas*)>& rendre) : FTas(t), FRendre(rendre) {}
    ~TTasPris() { FRendre(FTas); }
    TTasPris(const TTasPris&) = delete;
    TTasPris& operator=(const TTasPris&) = delete;
    TTas& operator*() const { return *FTas; }
    TTas* get() const { return FTas; }

private:
    TTas* FTas;
    std::function<void(TTas*)> FRendre;
};
// Above the highest note, 99999999, so that adding or subtracting it separates groups of
// candidates without mixing their notes.
constexpr int32_t BonusSalle = 100000000;
} // namespace
} // namespace calcul_repartition

// Room left to the teacher. With c = 0 it is his remaining time, with c = 1 his allowed overtime
// is added: at -1 h with 2 h allowed, the answers are -1 h and 1 h.
double TRepartiteur::Salle(uint32_t professeur, int32_t c) const
{
    return DureeRestante(professeur) + c * MaxHeuresServices(professeur);
}

// Tries to give the need to another candidate, if necessary by moving other needs in turn. On
// success the moves stay and `gain` holds the new balance. On failure both the assignments and
// `gain` are as before. ProfondeurMaxChaine bounds the recursion, which passes through
// DechargerProfesseur and LibererBloquants.
bool TRepartiteur::DeplacerBesoin(uint32_t besoin, const TContexteChaine& x, double& gain, uint32_t profondeur,
                                  int32_t c)
{
    if (!Besoin(besoin) || profondeur >= ProfondeurMaxChaine)
        return false;
    TTasPris tas(PrendreTas(), [this](TTas* t) { RendreTas(t); });
    TContexteChaine y = x;
    y.Tas = tas.get();
    const uint32_t k = profondeur + 1;
    const double duree = FBesoins[besoin].Duree;
    for (uint32_t cand : CandidatsDuBesoin(besoin, false)) {
        const TCandidat& cd = FCandidats[cand];
        const uint32_t p = cd.Professeur;
        // When a teacher is being relieved, only someone with more room than he has is worth
        // trying.
        if (x.Origine && !(Salle(p, c) > x.SalleComparaison))
            continue;
        // With c = 1 the maximum of overtime is binding: a teacher whom this need would push past
        // it is not considered.
        if (c == 1 && Inferieure(DureeRestante(p) + MaxHeuresServices(p), duree))
            continue;
        if (FProfesseursEnChaine.count(p) || (x.Refuses && x.Refuses->count(p)))
            continue;
        // Only these two reasons can be lifted by moving a colleague's need, and they are the two
        // ListeBloquants can handle.
        if (cd.Exclu && cd.CauseExclusion != CauseEchecRepartition::ProfsIncompatibles &&
            cd.CauseExclusion != CauseEchecRepartition::IncompatibiliteIndispProfs)
            continue;
        int32_t cle = 0;
        if (!cd.Exclu) {
            NoterCandidat(cand);
            // Three bands of keys. A note of 1999602 becomes 101999602 if the teacher keeps more
            // room than the comparison after taking the need, stays as it is otherwise, and drops
            // to -98000398 for an excluded candidate.
            cle = FCandidats[cand].Note + (Salle(p, c) - duree > x.SalleComparaison ? BonusSalle : 0);
        } else {
            cle = cd.Note - BonusSalle;
        }
        (*tas).Empiler(cle, cand);
    }
    const double garde = gain;
    const uint32_t ancien = FBesoins[besoin].Professeur;
    // Overtime the old teacher gets rid of. For a 3 h need and a teacher 2 h over, the gain rises
    // by 2 h, and if the new one ends 1 h over, 1 h is taken off and the chain still wins 1 h.
    if (ancien && Inferieure(Salle(ancien, c), 0))
        gain += std::min(duree, -Salle(ancien, c));
    bool succes = false;
    while (!succes && !Interrompu() && (*tas).EstNonVide()) {
        const uint32_t cand = (*tas).Depiler();
        const uint32_t p = FCandidats[cand].Professeur;
        const bool exclu = FCandidats[cand].Exclu != 0;
        // Read before the move, because ChangerProfesseur rewrites the exclusion marks this list
        // is built from.
        const std::vector<uint32_t> bloquants = ListeBloquants(cand);
        const uint8_t etatAvant = FBesoins[besoin].Etat;
        ChangerProfesseur(besoin, p, false, 0);
        MettreAJourTotaux(besoin, p, ancien, false);
        // Height of the undo stacks before this move. Defaire(m) then cancels this move together
        // with all those made deeper in the chain.
        const size_t m = FPileBesoinsDeplaces.size();
        FPileBesoinsDeplaces.push_back(besoin);
        FPileAnciensProfesseurs.push_back(ancien);
        FPileAnciensEtats.push_back(etatAvant);
        const double salle = Salle(p, c);
        const double e = Inferieure(salle, 0) ? std::min(duree, -salle) : 0.0;
        gain -= e;
        // An excluded candidate first needs his blockers moved away. After that the balance must
        // be positive, or the new teacher must be relieved of a shorter need to make it so. The
        // small threshold absorbs the rounding of summed doubles.
        succes = (!exclu || LibererBloquants(bloquants, gain, c, k)) &&
                 (gain > 1e-12 || DechargerProfesseur(p, duree, gain, k, c));
        if (succes) {
            if (c == 0 && CrochetsDuCalculRepartition().AfficherTotaux)
                CrochetsDuCalculRepartition().AfficherTotaux();
        } else {
            Defaire(m);
            gain += e;
            if (x.Refuses && Incompatibles(p).empty())
                x.Refuses->insert(p);
        }
    }
    if (!succes)
        gain = garde;
    return succes;
}

// Tries the teacher's needs one by one and stops at the first that DeplacerBesoin can move with a
// gain. `limite` restricts it to needs strictly shorter than that length, so needs get shorter
// along a chain of reliefs, and 0 sets no limit.
bool TRepartiteur::DechargerProfesseur(uint32_t professeur, double limite, double& gain, uint32_t profondeur,
                                       int32_t c)
{
    TraiterMessagesAttente();
    if (Interrompu())
        return false;
    const double salle = Salle(professeur, c);
    TTasPris tas(PrendreTas(), [this](TTas* t) { RendreTas(t); });
    std::set<uint32_t> refuses;
    // A teacher with an incompatible colleague may take a need later that he could not take now.
    const bool avecRefuses = Incompatibles(professeur).empty();
    TContexteChaine x;
    x.Tas = tas.get();
    x.Origine = professeur;
    x.SalleComparaison = salle;
    x.Limite = limite;
    x.Refuses = avecRefuses ? &refuses : nullptr;
    x.C = c;
    for (uint32_t cand : CandidatsDuProfesseur(professeur)) {
        const uint32_t m = FCandidats[cand].Besoin;
        const TBesoin& b = FBesoins[m];
        if (b.Etat != E::Attribue || b.Professeur != professeur)
            continue;
        if (limite != 0 && !Inferieure(b.Duree, limite))
            continue;
        // For a teacher 3 h over, a 4 h need gives -1 h, while a 2 h need gives 1 h, raised by 3 h
        // to 4 h. Needs that fit within the overload are thus set apart from longer ones. If he
        // has room, v stays negative.
        double v = -b.Duree - salle;
        if (v >= 0)
            v -= salle;
        (*tas).Empiler(Minutes(v) + std::min(EquilibreNiveaux(professeur, m), 9), m);
    }
    double dernier = 0;
    bool succes = false;
    while (!succes && (*tas).EstNonVide()) {
        const uint32_t m = (*tas).Depiler();
        // A refusal holds for needs of one length only. When the length changes, the refused
        // teachers may be tried again.
        if (x.Refuses && FBesoins[m].Duree != dernier)
            refuses.clear();
        dernier = FBesoins[m].Duree;
        succes = DeplacerBesoin(m, x, gain, profondeur, c);
    }
    return succes;
}

// Moves away the needs that stand against a candidate just assigned, and stops at the first that
// cannot go elsewhere. What was already moved is cancelled by the caller, through the stacks.
bool TRepartiteur::LibererBloquants(const std::vector<uint32_t>& bloquants, double& gain, int32_t c,
                                    uint32_t profondeur)
{
    for (uint32_t cand : bloquants) {
        const TCandidat& cd = FCandidats[cand];
        const uint32_t m = cd.Besoin, collegue = cd.Professeur;
        // The list holds possible blockers. One is real only if the move has excluded it and the
        // colleague does hold the need. The test also passes over an entry listed twice, since the
        // first time round the need changed hands.
        if (!cd.Exclu || FBesoins[m].Etat != E::Attribue || FBesoins[m].Professeur != collegue)
            continue;
        const uint8_t etatAvant = FBesoins[m].Etat;
        ChangerProfesseur(m, 0, false, 0);
        MettreAJourTotaux(m, 0, collegue, false);
        FPileBesoinsDeplaces.push_back(m);
        FPileAnciensProfesseurs.push_back(collegue);
        FPileAnciensEtats.push_back(etatAvant);
        // Keeps the need from going straight back to the colleague. It is a count because the same
        // colleague may be freed again deeper in the chain.
        ++FProfesseursEnChaine[collegue];
        const bool r = DeplacerBesoin(m, TContexteChaine{nullptr, 0, 0, 0, nullptr, c}, gain, profondeur, c);
        if (--FProfesseursEnChaine[collegue] == 0)
            FProfesseursEnChaine.erase(collegue);
        if (!r)
            return false;
    }
    return true;
}

std::vector<uint32_t> TRepartiteur::ListeBloquants(uint32_t candidat) const
{
    std::vector<uint32_t> l;
    const TCandidat* cd = Candidat(candidat);
    if (!cd || !cd->Exclu)
        return l;
    const uint32_t p = cd->Professeur, n = cd->Besoin;
    // Candidacies of incompatible colleagues, not excluded, on needs that share a class with this
    // one.
    if (cd->CauseExclusion == CauseEchecRepartition::ProfsIncompatibles) {
        for (uint32_t collegue : Incompatibles(p))
            for (auto it = FCandidats2.lower_bound({collegue, 0});
                 it != FCandidats2.end() && it->first.first == collegue; ++it)
                if (!FCandidats[it->second].Exclu && PartagentUneClasse(it->first.second, n))
                    l.push_back(it->second);
    } else if (cd->CauseExclusion == CauseEchecRepartition::IncompatibiliteIndispProfs) {
        // Candidacies on needs sharing a course with this one, for teachers who lack enough common
        // free places with the candidate.
        for (auto ik = FCoursBesoins.lower_bound({n, 0}); ik != FCoursBesoins.end() && ik->first == n; ++ik)
            for (auto ib = FBesoinsCours.lower_bound({ik->second, 0});
                 ib != FBesoinsCours.end() && ib->first == ik->second; ++ib) {
                if (ib->second == n)
                    continue;
                for (uint32_t autre : CandidatsDuBesoin(ib->second, true)) {
                    const uint32_t q = FCandidats[autre].Professeur;
                    if (q != p && !DisponibiliteCommune(p, q, ik->second))
                        l.push_back(autre);
                }
            }
    }
    return l;
}

// Cancels the moves, last first, until the stacks are back to `longueur`. Moves below that height,
// such as those of earlier successful chains, are kept. The three stacks must be pushed and popped
// together.
void TRepartiteur::Defaire(size_t longueur)
{
    while (FPileBesoinsDeplaces.size() > longueur) {
        const uint32_t n = FPileBesoinsDeplaces.back();
        const uint32_t ancien = FPileAnciensProfesseurs.back();
        const uint8_t etat = FPileAnciensEtats.back();
        // Read before the change, because the totals need to know whom the need is taken from.
        const uint32_t actuel = FBesoins[n].Professeur;
        // A failed need goes back to failed, with the reason it kept.
        ChangerProfesseur(n, ancien, etat == E::EnEchecRepart, FBesoins[n].CauseEchec);
        MettreAJourTotaux(n, ancien, actuel, false);
        FPileBesoinsDeplaces.pop_back();
        FPileAnciensProfesseurs.pop_back();
        FPileAnciensEtats.pop_back();
    }
}

void TRepartiteur::PlacerBesoinsEnEchec()
{
    FProfesseursEnChaine.clear();
    const std::vector<uint32_t> echecs = BesoinsDEtat(E::EnEchecRepart);
    if (echecs.empty())
        return;
    const auto& k = CrochetsDuCalculRepartition();
    if (k.FixerMaximum) {
        const uint32_t position = PositionDansIndexEtat(echecs.front());
        // The progress maximum is the number of needs after the first failed one in index order,
        // and never less than 0.
        k.FixerMaximum(FNombreBesoins > position ? FNombreBesoins - position : 0);
    }
    for (uint32_t n : echecs) {
        if (Interrompu())
            return;
        if (!Besoin(n) || FBesoins[n].Etat != E::EnEchecRepart)
            continue;
        // Placing an unassigned need is worth its full length, so less overtime than that is
        // accepted: a 3 h need that creates 2 h of overtime still leaves a gain of 1 h.
        double gain = FBesoins[n].Duree;
        DeplacerBesoin(n, TContexteChaine{}, gain, 0, 0);
        if (k.Avancer)
            k.Avancer();
    }
}

uint32_t TRepartiteur::NombreProfesseursSurcharges() const
{
    uint32_t n = 0;
    for (const auto& [p, t] : FProfs)
        n += Inferieure(t.DureeRestante, 0);
    return n;
}

void TRepartiteur::SoulagerProfesseursSurcharges()
{
    // A teacher enters this set when no chain can relieve him and is then left alone. One who was
    // relieved may be chosen again while he is still overloaded.
    std::set<uint32_t> essayes;
    FProfesseursEnChaine.clear();
    FPileBesoinsDeplaces.clear();
    FPileAnciensProfesseurs.clear();
    FPileAnciensEtats.clear();
    const auto& k = CrochetsDuCalculRepartition();
    uint32_t maximum = 0;
    while (!Interrompu()) {
        const uint32_t a = NombreProfesseursSurcharges();
        if (a > maximum) {
            maximum = a;
            if (k.FixerMaximum)
                k.FixerMaximum(maximum);
        }
        if (maximum != 0 && k.FixerPosition)
            k.FixerPosition(maximum + uint32_t(essayes.size()) - a);
        // The most overloaded first, in the order of the teachers' index on the remaining duration.
        uint32_t choisi = 0;
        double plusBas = 0;
        for (const auto& [p, t] : FProfs)
            if (Inferieure(t.DureeRestante, 0) && !essayes.count(p) && (!choisi || t.DureeRestante < plusBas)) {
                choisi = p;
                plusBas = t.DureeRestante;
            }
        if (!choisi)
            break;
        // The gain starts at 0, so a chain is kept only if it lowers the total overtime.
        double gain = 0;
        if (!DechargerProfesseur(choisi, 0, gain, 0, 0))
            essayes.insert(choisi);
    }
    FPileBesoinsDeplaces.clear();
    FPileAnciensProfesseurs.clear();
    FPileAnciensEtats.clear();
}

void TRepartiteur::RespecterMaximumHeures()
{
    for (const auto& [p, t] : FProfs) {
        if (Interrompu())
            return;
        if (t.NombreDOccurences == 1)
            RamenerSousMaximum(p);
    }
}

// Acts only when overtime exceeds the allowed maximum. It chooses what the teacher keeps, takes
// the rest from him and tries to place each of those needs elsewhere.
void TRepartiteur::RamenerSousMaximum(uint32_t professeur)
{
    const TProf& t = FProfs.at(professeur);
    if (!Inferieure(t.DureeRestante + t.MaxHeuresServices, 0))
        return;
    // Time open to the needs: with a quota of 18 h, AHE 1 h, a discharge of 2 h, 2 h of overtime
    // allowed and 5 h of locked services, 12 h remain. Locked services cannot be moved, so they
    // are deducted first, and the result is not let below 0.
    double capacite = t.QuotiteService - t.AHE - t.Decharge + t.MaxHeuresServices;
    if (auto it = FPeresDuProfesseur.find(professeur); it != FPeresDuProfesseur.end())
        for (uint32_t pere : it->second)
            if (FPeres.at(pere).Etat == E::VerrouilleRepart)
                capacite -= FPeres.at(pere).Duree;
    capacite = std::max(0.0, capacite);
    std::set<uint32_t> garder;
    if (const uint32_t premier = PremierBesoinDuProfesseur(E::Attribue, professeur, capacite))
        ChoisirBesoinsAGarder(premier, professeur, capacite, garder);
    for (uint32_t m : BesoinsDEtatEtProfesseur(E::Attribue, professeur)) {
        if (garder.count(m))
            continue;
        // A need that finds no other teacher stays failed with this reason. After an interruption
        // it is put back to unassigned instead.
        ChangerProfesseur(m, 0, !Interrompu(), CauseEchecRepartition::HSMaxProfAtteint);
        MettreAJourTotaux(m, 0, professeur, false);
        ReplacerBesoin(m);
    }
}

// Chooses needs to fill `capacite` closely, by comparing a selection with this need and one
// without it. On return `capacite` is the time left unused and `garder` the selection. A need of
// no length or too long changes neither.
void TRepartiteur::ChoisirBesoinsAGarder(uint32_t besoin, uint32_t professeur, double& capacite,
                                         std::set<uint32_t>& garder)
{
    const double duree = FBesoins[besoin].Duree;
    if (duree == 0 || Inferieure(capacite, duree))
        return;
    // With 6 h and needs of 4, 3, 3 and 1 h: keeping 4 h leaves 2 h, where only the 1 h need fits,
    // so 1 h is lost. Starting from 3 h takes both 3 h needs and loses nothing, so that selection
    // wins.
    double reste = capacite - duree;
    // Starts at the full capacity, so that when the other branch is not tried the comparison at
    // the end keeps this need.
    double avecR = capacite;
    std::set<uint32_t> autre;
    // The next need of the teacher, after this one in the index, not longer than what is left.
    uint32_t suivant = BesoinSuivantDuProfesseur(besoin);
    while (suivant && Inferieure(reste, FBesoins[suivant].Duree))
        suivant = BesoinSuivantDuProfesseur(suivant);
    if (suivant) {
        ChoisirBesoinsAGarder(suivant, professeur, reste, garder);
        if (reste > 1e-12) {
            // One minute less than this need, so the other branch starts from a strictly shorter
            // one.
            if (const uint32_t sans =
                    PremierBesoinDuProfesseur(E::Attribue, professeur, duree - DureeDepuisNombreDUnites(1, 1440).Valeur))
                ChoisirBesoinsAGarder(sans, professeur, avecR, autre);
        }
    }
    if (!suivant || Inferieure(reste, avecR)) {
        capacite = reste;
        garder.insert(besoin);
    } else {
        capacite = avecR;
        garder = std::move(autre);
    }
}

void TRepartiteur::ReplacerBesoin(uint32_t besoin)
{
    FProfesseursEnChaine.clear();
    double gain = FBesoins[besoin].Duree;
    // With c = 1 the teachers' allowed overtime counts as room, and none of them may be pushed
    // past his own maximum. If it fails, Defaire gives the need back its failed state and its
    // reason.
    DeplacerBesoin(besoin, TContexteChaine{nullptr, 0, 0, 0, nullptr, 1}, gain, 0, 1);
}

void TRepartiteur::Optimiser()
{
    // The order matters: failed needs are placed first even at the price of some overtime, then
    // overtime is reduced, and last the maximum is enforced, which may leave needs without a
    // teacher.
    PlacerBesoinsEnEchec();
    if (!Interrompu())
        SoulagerProfesseursSurcharges();
    if (!Interrompu())
        RespecterMaximumHeures();
}

// ---- Dump -----------------------------------------------------------------------------------------------

std::string TRepartiteur::Tracer(bool notes) const
{
    // One line per element, with a letter for its kind and durations in hours. Candidates' notes
    // print as 0 unless `notes` is set.
    std::ostringstream o;
    o.precision(12);
    for (uint32_t n : Besoins()) {
        const TBesoin& b = FBesoins[n];
        o << "B" << n << " pd" << int(b.ProfDeLaDiscipline) << " mm" << int(b.MelangeMatieres) << " d" << b.Discipline
          << " p" << b.Professeur << " h" << b.Duree * 24 << " e" << int(b.Etat) << " c" << int(b.CauseEchec) << " pr"
          << b.Priorite << " s";
        for (uint32_t s : b.Services)
            o << s << ",";
        o << " n";
        for (size_t i = 0; i < b.Niveaux.size(); ++i)
            o << b.Niveaux[i] << ":" << b.DureesNiveaux[i] * 24 << ",";
        o << " m";
        for (uint32_t m : b.Matieres)
            o << m << ",";
        o << "\n";
    }
    for (uint32_t n = 1; n < FCandidats.size(); ++n)
        if (const TCandidat* c = Candidat(n))
            // The reason of a candidate taken back in is kept but means nothing.
            o << "C" << n << " b" << c->Besoin << " p" << c->Professeur << " x" << int(c->Exclu) << "/"
              << (c->Exclu ? int(c->CauseExclusion) : 0) << " no" << (notes ? c->Note : 0) << " pi" << c->DureeProfInitial * 24 << " po"
              << c->DureePonderee * 24 << " mp" << c->DureeMatierePrincipale * 24 << " di" << c->DureeDiscipline * 24
              << "\n";
    for (const auto& [b, k] : FCoursBesoins)
        o << "K" << b << ":" << k << "\n";
    for (const auto& [cle, m] : FClassesBesoins)
        o << "L" << cle.first << ":" << cle.second << " m" << m << "\n";
    for (const auto& [cle, nombre] : FClassesNiveauxProf)
        o << "N" << cle.first << ":" << cle.second << " x" << nombre << "\n";
    for (const auto& [n, r] : FRelNiv)
        o << "R" << n << " p" << r.Professeur << " n" << r.Niveau << " c" << r.NombreClasses << " h"
          << r.DureeNiveau * 24 << "\n";
    for (const auto& [n, p] : FProfs)
        o << "P" << n << " r" << p.DureeRestante * 24 << "\n";
    for (const auto& [n, p] : FPeres)
        o << "S" << n << " e" << int(p.Etat) << " c" << int(p.CauseEchec) << " p" << p.Professeur << " r"
          << int(p.EstRattache) << "\n";
    o << "T " << FTotaux.DureeTotale * 24 << " " << FTotaux.DureeAttribuee * 24 << " "
      << FTotaux.DureeSupplementaire * 24 << "\n";
    return o.str();
}

// ---- The run --------------------------------------------------------------------------------------------

TRepartiteur* RepartiteurCourant() { return GRepartiteur.get(); }

// Replaces any tables still there, such as those left by ProfesseursCandidatsCommuns.
void CreerTablesTravail() { GRepartiteur = std::make_unique<TRepartiteur>(); }

void DetruireTablesTravail() { GRepartiteur.reset(); }

void LibererTablesTravail() { DetruireTablesTravail(); }

bool CalculRepartitionEnCours() { return GCalculEnCours; }

namespace calcul_repartition {
namespace {
void Phase(uint8_t p)
{
    if (CrochetsDuCalculRepartition().ChangerPhase)
        CrochetsDuCalculRepartition().ChangerPhase(p);
}

// Holds the running flag and frees the tables however the run ends, an exception included. The
// tables go before the flag falls, so nobody can take a finished run's tables for free ones.
class TGardeCalcul {
public:
    TGardeCalcul() { GCalculEnCours = true; }
    ~TGardeCalcul()
    {
        DetruireTablesTravail();
        GCalculEnCours = false;
    }
    TGardeCalcul(const TGardeCalcul&) = delete;
    TGardeCalcul& operator=(const TGardeCalcul&) = delete;
};
} // namespace
} // namespace calcul_repartition

void CalculerRepartition()
{
    // The progress window pumps messages while the run goes: a second start from there must not nest.
    if (GCalculEnCours || !ServiceRepartitionCourant())
        return;
    // A base opened for consultation is never changed.
    if (cadre::ModeConsultation())
        return;
    TGardeCalcul garde;
    CreerTablesTravail();
    TRepartiteur& r = *GRepartiteur;
    Phase(PhaseRepartition::Evaluation);
    // The reset, the level counters and the remaining durations are brought up to date in the
    // records before LireDonnees copies them. In another order the run would start from the
    // previous distribution's figures.
    ReinitialiserRepartition();
    ReinitialiserCompteursRelationsProfNiveau();
    cadre::Parcourir(TableProfesseur, 0, [] {
        CalculerDureeRestanteProfesseurCourant();
        return false;
    });
    r.LireDonnees();
    r.TotauxInitiaux();
    r.ConstituerBesoins();
    // An interruption skips the remaining stages but undoes nothing: what has been assigned so far
    // is already in the base. The final phase is announced in every case.
    if (!r.Interrompu()) {
        r.NoterBesoins();
        Phase(PhaseRepartition::Repartition);
        r.RepartirBesoins();
    }
    if (!r.Interrompu()) {
        Phase(PhaseRepartition::Optimisation);
        r.Optimiser();
    }
    Phase(PhaseRepartition::Terminee);
}

// Teachers able to take every one of the given fathers, each father being tested alone without
// merging. The list is empty while a run is going and when no father is known. It writes nothing
// to the base, and its tables stay afterwards for MotifsRefusProfesseur.
void ProfesseursCandidatsCommuns(const std::vector<uint32_t>& peres, std::vector<uint32_t>& professeurs)
{
    professeurs.clear();
    // The run's own tables are not to be swapped under it.
    if (GCalculEnCours)
        return;
    CreerTablesTravail();
    TRepartiteur& r = *GRepartiteur;
    r.LireDonnees();
    bool premier = true;
    for (uint32_t pere : peres) {
        if (!ServiceRepartitionExiste(pere) || !r.PereConnu(pere))
            continue;
        std::set<uint32_t> enAttente;
        const uint32_t n = r.CreerBesoin(pere, enAttente, true, true);
        std::vector<uint32_t> profs;
        for (uint32_t c : r.CandidatsDuBesoin(n, true))
            profs.push_back(r.Candidat(c)->Professeur);
        // CandidatsDuBesoin sorts by teacher within a need, but set_intersection depends on the
        // order, so it is made certain here.
        std::sort(profs.begin(), profs.end());
        if (premier) {
            professeurs = std::move(profs);
            premier = false;
        } else {
            std::vector<uint32_t> communs;
            std::set_intersection(professeurs.begin(), professeurs.end(), profs.begin(), profs.end(),
                                  std::back_inserter(communs));
            professeurs = std::move(communs);
        }
        // Once nobody is common to the fathers seen so far, the next ones cannot bring anyone
        // back, and their needs are not built.
        if (professeurs.empty())
            return;
    }
}

// One bit per reason, over the needs of the current tables: reasons 2 and 5 give 4 + 32 = 36. The
// codes must stay below 16 to fit. The answer is 0 without tables or when nothing stands against
// the teacher.
uint16_t MotifsRefusProfesseur(uint32_t professeur)
{
    TRepartiteur* r = GRepartiteur.get();
    if (!r)
        return 0;
    uint16_t motifs = 0;
    for (uint32_t n : r->Besoins()) {
        // A teacher who is a candidate has passed the tests already, so only an exclusion made
        // since then counts. The others are tested again, subjects included, to find the reason.
        if (const uint32_t c = r->CandidatDe(professeur, n)) {
            if (r->Candidat(c)->Exclu)
                motifs |= uint16_t(1u << r->Candidat(c)->CauseExclusion);
            continue;
        }
        double dureePonderee = 0;
        uint8_t cause = 0;
        if (!r->TesterCandidat(n, professeur, dureePonderee, cause, true))
            motifs |= uint16_t(1u << cause);
    }
    return motifs;
}
