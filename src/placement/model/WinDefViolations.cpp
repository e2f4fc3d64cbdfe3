/*
 * Measures how far a timetable breaks its rules and how much excess may be tolerated. The
 * TViolation classes look at the current course record and give the weeks concerned plus a packed
 * byte quantity, whose layout depends on the kind of rule. The TAssouplissement classes read the
 * same layout, subtract the limits of the resource, constraint or base to get margins, and admit a
 * quantity when no margin is above zero; AppliquerSeuil then lowers the margins by the tolerance.
 * A change to the bytes written by one side therefore has to be made on the other too.
 * InscrireDefViolations ties violation classes to diagnostic numbers, and
 * CreerAssouplissementsStandard builds the set of tolerances handed to the place values.
 */
#include "placement/model/WinDefViolations.h"
#include "model/courses/LectureCours.h"
#include "placement/model/ContextePlacementModele.h"
#include "framework/base/Crochets.h"

#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

using S = TypeDomaineHebdomadaire;

namespace {

constexpr uint8_t GProfDefViolations = 0, GClasseDefViolations = 2, GPartieDefViolations = 3;

// Margins are worked out on 32 bits: a limit times the places per hour, or a weighted quantity, goes
// beyond a byte; stored, they saturate instead of wrapping into an admitted value.
int8_t SatureDefViolations(int32_t v) { return int8_t(std::clamp(v, -128, 127)); }
// The byte is read as signed, so 127 is the largest amount it can carry: a stored 128 would come
// back as -128 and look like plenty of room.
int32_t Q0(const QuantiteViolation& q) { return int8_t(q.Octets[0]); }

// The record arrives as an untyped pointer and is cast unchecked, so T must be the record type of
// the table. When the callback does not run, whatever it captured keeps its earlier value.
template <class T, class F>
bool Lire(const cadre::Table& table, uint32_t numero, F&& lire)
{
    return cadre::SurArticle(table, numero, false, [&](void* a) {
        lire(*static_cast<T*>(a));
        return true;
    });
}

// The limits of a teacher, or of a class (a part answers for its class); zeros for other genres.
struct TLimitesRessource {
    int32_t ParJour = 0, Matin = 0, ApresMidi = 0;
    int32_t MatinsTravailles = 0, ApresMidisTravailles = 0;
    // Used as a flag, 0 or 1: when set, each day worked both morning and afternoon counts as an
    // excess.
    int32_t DemiJournee = 0;
    // N1 days must start late, with no lesson beginning before place P1; N2 days must end early,
    // with the last P2 places of the day free.
    uint32_t N1 = 0, P1 = 0, N2 = 0, P2 = 0;
    int32_t JoursLibres = 0, DemiJoursLibres = 0; // guaranteed, teachers only
};
// LimitesLues keeps this structure as raw bytes in the walk's buffer, so it must stay copyable by
// memcpy and fit there; a new field may break either condition.
static_assert(std::is_trivially_copyable_v<TLimitesRessource> &&
              sizeof(TLimitesRessource) <= sizeof(TLecturesAssouplissement::Valeurs));

TLimitesRessource LimitesRessource(uint8_t genre, uint32_t ressource)
{
    TLimitesRessource l;
    if (genre == GProfDefViolations)
        Lire<TProfesseur>(TableProfesseur, ressource, [&](const TProfesseur& p) {
            // The list is positional and must follow the declaration order of TLimitesRessource.
            // The two guarantees are held to 127, the largest margin a signed byte stores.
            l = {int32_t(p.MaxHeuresParJour),   int32_t(p.MaxHeuresMatin),
                 int32_t(p.MaxHeuresApresMidi), int32_t(p.MaxMatinsTravailles),
                 int32_t(p.MaxApresMidisTravailles), int32_t(p.TravailEnDemiJournee != 0),
                 p.NombreMatinsEcourtes,        p.HeureMatinsEcourtes,
                 p.NombreApresMidisEcourtes,    p.HeureApresMidisEcourtes,
                 int32_t(std::min<uint32_t>(p.JoursLibresGarantis, 127)),
                 int32_t(std::min<uint32_t>(p.DemiJoursLibresGarantis, 127))};
        });
    else if (genre == GClasseDefViolations || genre == GPartieDefViolations)
        Lire<TClasse>(TableClasse, genre == GClasseDefViolations ? ressource : ClasseDePartie(ressource), [&](const TClasse& k) {
            // The list stops before the two free-day guarantees, which therefore keep their
            // default of 0 for classes and parts.
            l = {int32_t(k.MaxHeuresParJour),   int32_t(k.MaxHeuresMatin),
                 int32_t(k.MaxHeuresApresMidi), int32_t(k.MaxMatinsTravailles),
                 int32_t(k.MaxApresMidisTravailles), k.TravailEnDemiJournee != 0,
                 k.NombreJoursEcourtesMatin,    k.PasJoursEcourtesMatin,
                 k.NombreJoursEcourtesApresMidi, k.PasJoursEcourtesApresMidi};
        });
    return l;
}

// The key's limits, read at the walk's first evaluation only.
TLimitesRessource LimitesLues(const CleViolation& cle, TLecturesAssouplissement& lectures)
{
    TLimitesRessource l;
    // The stored limits are given back without comparing the key, so one TLecturesAssouplissement
    // must serve a single genre and resource; reusing it for another would apply the wrong limits.
    if (lectures.Lues) {
        std::memcpy(static_cast<void*>(&l), lectures.Valeurs.data(), sizeof l);
        return l;
    }
    l = LimitesRessource(cle.Genre, cle.Ressource);
    std::memcpy(lectures.Valeurs.data(), &l, sizeof l);
    lectures.Lues = true;
    return l;
}

// The upper bound of 7 protects the per-day arrays and byte layouts indexed with this count.
int32_t JoursGrille() { return std::clamp(InfosBase().NombreJours, 0, 7); }

// At least 1, because the result is used as a divisor to split a place into day and rank.
int32_t PlacesParJourDefViolations() { return std::max(InfosBase().NombrePlacesParJour, 1); }

bool ToutesAuPlus0(const EvaluationAssouplissement& e, int n)
{
    for (int i = 0; i < n; ++i)
        if (e.Marges.Montants[i] > 0)
            return false;
    return true;
}

} // namespace

// ---- The kinds' table -------------------------------------------------------------------------------------

namespace {

using G = TGenreTolerance;
constexpr TParametreAssouplissement ToleranceDuree[] = {{"Tolerance", G::Duree, 1, 3, 1}};
constexpr TParametreAssouplissement TolerancePoints[] = {{"Tolerance", G::Points, 1, 3, 1}};
constexpr TParametreAssouplissement ToleranceDemiJournees[] = {{"Tolerance", G::DemiJournees, 1, 3, 1}};
constexpr TParametreAssouplissement ToleranceJours[] = {{"Tolerance", G::Jours, 1, 3, 1}};
constexpr TParametreAssouplissement Supplements[] = {{"SupplementMatins", G::Matins, 0, 3, 1},
                                                     {"SupplementApresMidis", G::ApresMidis, 0, 3, 1}};

// TypeAssouplissement compares these names exactly, so renaming a row makes a lookup by the former
// name return null.
constexpr TTypeAssouplissement TypesAssouplissements[] = {
    {"TAssouplissementSeuilSimple", ToleranceDuree},
    {"TAssouplissementMatieres", ToleranceDuree},
    {"TAssouplissementMaxHoraireRessource", ToleranceDuree},
    {"TAssouplissementPoidsPedagogiques", TolerancePoints},
    {"TAssouplissementPLG", ToleranceDemiJournees},
    {"TAssouplissementJEG", ToleranceJours},
    {"TAssouplissementDJT", Supplements},
};

} // namespace

std::span<const TTypeAssouplissement> CatalogueAssouplissements() { return TypesAssouplissements; }

const TTypeAssouplissement* TypeAssouplissement(std::string_view nom)
{
    for (const TTypeAssouplissement& t : TypesAssouplissements)
        if (nom == t.Nom)
            return &t;
    return nullptr;
}

// ---- Simple threshold -----------------------------------------------------------------------------------

void TAssouplissementSeuilSimple::AppliquerSeuil(EvaluationAssouplissement& e) const
{
    // With a margin of 3, a tolerance of 2 leaves 1 and the quantity is refused; a tolerance of 3
    // leaves 0 and it is admitted.
    e.Marges.Montants[0] = SatureDefViolations(int32_t(e.Marges.Montants[0]) - Tolerance());
    e.Admis = e.Marges.Montants[0] <= 0;
}

bool TAssouplissementSeuilSimple::TesterPlace(int32_t semaine, uint32_t place, int32_t& marge, int32_t exces,
                                              const TResumeViolation* resume, bool active) const
{
    if (TAssouplissement::TesterPlace(semaine, place, marge, exces, resume, active))
        return true;
    // Beyond the summary, an excess within the tolerance stays admitted whether or not the week is enabled.
    if (int32_t(Tolerance()) < exces)
        return false;
    // The margin is what remains of the tolerance plus one, so it is at least 1 on this path: with
    // a tolerance of 3, an excess of 1 gives 3 and an excess of 3 gives 1.
    marge = int32_t(Tolerance()) - exces + 1;
    return true;
}

// ---- Subjects -------------------------------------------------------------------------------------------

namespace {

// Tells whether the diagnostic depends on a subject-pair constraint. It tests two ranges, so it
// relies on the numeric order of the diagnostic constants: one inserted inside a range is taken as
// a subject kind.
bool EstTypeMatiere(uint8_t d)
{
    return (d >= DiagSuccessionMatiere && d <= DiagMatieresIncompatiblesDeuxJours) ||
           (d >= DiagMaximumHoraireMatiereJourneeAB && d <= DiagMaximumHoraireMatiereMatinOuSoirQ);
}

// On failure the target is left untouched, which is why callers zero it first and test the answer
// before using it.
bool LireContrainteMatiere(uint32_t contrainte, TContrainteMatiereClasse& lue)
{
    return Lire<TContrainteMatiereClasse>(TableContrainteMatiereClasse, contrainte,
                                          [&](const TContrainteMatiereClasse& c) { lue = c; });
}

} // namespace

bool TAssouplissementMatieres::EstMatiereAssouplie(uint8_t genre, uint32_t ressource, uint32_t matiere) const
{
    // The relations are looked up for the class, so a part is replaced by its class first; a part
    // without a class is not softened.
    if (genre == GPartieDefViolations) {
        ressource = ClasseDePartie(ressource);
        if (ressource == 0)
            return false;
        genre = GClasseDefViolations;
    }
    return ExisteRelationAssouplissementMatiere(Diagnostic(), genre, ressource, matiere);
}

bool TAssouplissementMatieres::Concerne(const CleViolation& cle) const
{
    // Other diagnostics name no subject pair, so there is nothing to filter on and the key is
    // accepted.
    if (!EstTypeMatiere(cle.Diagnostic))
        return true;
    TContrainteMatiereClasse c{};
    if (!LireContrainteMatiere(cle.ContrainteMatiere, c))
        return false;
    // Both subjects must be softened for the resource. For a constraint of a subject with itself,
    // the two tests are the same question.
    return EstMatiereAssouplie(cle.Genre, cle.Ressource, c.Matiere1) &&
           EstMatiereAssouplie(cle.Genre, cle.Ressource, c.Matiere2);
}

void TAssouplissementMatieres::EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& q,
                                                  TLecturesAssouplissement&, EvaluationAssouplissement& e) const
{
    int32_t m = Q0(q);
    // One occurrence is allowed in the period, so two occurrences give a margin of 1 and are
    // refused. A succession gets no such deduction: the first one is already in excess.
    if (cle.Diagnostic >= DiagMatieresIncompatiblesJournee && cle.Diagnostic <= DiagMatieresIncompatiblesDeuxJours) {
        m -= 1;
    } else if (cle.Diagnostic >= DiagMaximumHoraireMatiereJourneeAB &&
               cle.Diagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) {
        // With a maximum of 4 places, a quantity of 5 gives a margin of 1. If the constraint
        // cannot be read nothing is subtracted, so a positive quantity is refused. The cap before
        // the conversion keeps a huge maximum from turning negative and raising the margin.
        TContrainteMatiereClasse c{};
        if (LireContrainteMatiere(cle.ContrainteMatiere, c))
            m -= int32_t(std::min<uint32_t>(c.MaxHeures, INT32_MAX));
    }
    e.Marges = {};
    e.Marges.Montants[0] = SatureDefViolations(m);
    e.Admis = m <= 0;
}

// ---- Maximum hours and pedagogical weights of a resource -------------------------------------------------

void TAssouplissementMaxHoraireRessource::EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& q,
                                                             TLecturesAssouplissement& lectures, EvaluationAssouplissement& e) const
{
    const TLimitesRessource l = LimitesLues(cle, lectures);
    int64_t m = Q0(q);
    // Range 3 is measured against the morning and afternoon limits added together: limits of 4 and
    // 3 with a quantity of 8 leave 1. An unlisted range subtracts nothing, so the whole quantity
    // becomes the margin.
    switch (cle.Plage) {
    case 1: m -= l.Matin; break;
    case 2: m -= l.ApresMidi; break;
    case 3: m -= int64_t(l.Matin) + l.ApresMidi; break;
    case 4: m -= l.ParJour; break;
    default: break;
    }
    const int32_t borne = int32_t(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX));
    e.Marges = {};
    e.Marges.Montants[0] = SatureDefViolations(borne);
    e.Admis = borne < 1;
}

void TAssouplissementPoidsPedagogiques::EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& q,
                                                           TLecturesAssouplissement&, EvaluationAssouplissement& e) const
{
    // The order of this array differs from the range numbers below: the afternoon (range 2) is
    // element 3 and the day (range 4) is element 2.
    const auto& limites = InfosBase().PoidsPedagogiques; // maximum, morning, day, afternoon
    // Limits are multiplied by the places per hour to match the weighted places of the quantity:
    // with 2 places per hour, a morning limit of 3 allows 6, and a quantity of 7 leaves a margin
    // of 1.
    const int64_t h = std::max(InfosBase().NombrePlacesParHeure, 0);
    int64_t m = Q0(q);
    switch (cle.Plage) {
    case 1: m -= h * limites[1]; break;
    case 2: m -= h * limites[3]; break;
    case 3: m -= h * (int64_t(limites[1]) + limites[3]); break;
    case 4: m -= h * limites[2]; break;
    default: break;
    }
    const int32_t borne = int32_t(std::clamp<int64_t>(m, INT32_MIN, INT32_MAX));
    e.Marges = {};
    e.Marges.Montants[0] = SatureDefViolations(borne);
    e.Admis = borne <= 0;
}

bool TAssouplissementPoidsPedagogiques::TesterPlaceValeurs(int32_t semaine, uint32_t place, int32_t& marge,
                                                           const TValeursIntermediairesAssouplies& valeurs,
                                                           const TResumeViolation* resume, bool active) const
{
    // The values are first tried alone; only when that is refused is the excess taken over all the
    // softened values of the constraint being examined.
    if (TesterPlace(semaine, place, marge, valeurs.Exces(semaine, place), resume, active))
        return true;
    // Each link of this chain may be of another type or absent; the null then carries down and the
    // place is refused, since there is no indirect constraint to add up.
    const auto* proprietaire = dynamic_cast<const TValeursPlacesAssouplies*>(valeurs.Proprietaire);
    const TViolable* violable = proprietaire ? proprietaire->ViolableCourant() : nullptr;
    const auto* contrainte = violable ? dynamic_cast<const TContrainteIndirecte*>(violable->Contrainte) : nullptr;
    if (contrainte == nullptr)
        return false;
    // The walk ends at the first null value, and values that are not softened ones are skipped
    // without stopping it. With a tolerance of 2, a sum of 2 is admitted and a sum of 3 refused.
    int64_t somme = 0;
    for (uint32_t i = 0; const TValeursIntermediaires* vi = contrainte->ValeursIntermediaire(i); ++i)
        if (const auto* r = dynamic_cast<const TValeursIntermediairesAssouplies*>(vi))
            somme += r->Exces(semaine, place);
    if (int64_t(Tolerance()) < somme)
        return false;
    // The margin is fixed at 1 here, whatever is left of the tolerance.
    marge = 1;
    return true;
}

// ---- Guaranteed free days and half-days -----------------------------------------------------------------

void TAssouplissementPLG::EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& q,
                                             TLecturesAssouplissement& lectures, EvaluationAssouplissement& e) const
{
    const TLimitesRessource l = LimitesLues(cle, lectures);
    // Both counters start at what is guaranteed and go down as free time is found, so a positive
    // remainder is what is still missing.
    int32_t jours = l.JoursLibres, demiJours = l.DemiJoursLibres;
    const TypeInfosBase& infos = InfosBase();
    const int32_t n = JoursGrille();
    // Three bytes per day, in the order morning, midday, afternoon, as
    // TViolationRepartitionDemiJournees writes them.
    auto matin = [&](int32_t d) { return q.Octets[3 * d]; };
    auto midi = [&](int32_t d) { return q.Octets[3 * d + 1]; };
    auto apresMidi = [&](int32_t d) { return q.Octets[3 * d + 2]; };
    bool deCote[7]{};
    // Free days are set aside starting with those that have the fewest open half-days: closed days
    // first, then half-open, then fully open ones. The richest days are thus kept for the half-day
    // count below, which skips the days set aside.
    for (int32_t niveau = 0; niveau <= 2 && jours > 0; ++niveau)
        for (int32_t d = 0; d < n && jours > 0; ++d) {
            const int32_t ouverts = int32_t(!infos.MatinsFermes[size_t(d)]) + int32_t(!infos.ApresMidisFermes[size_t(d)]);
            // Bit d of the mask bars day d from counting as a guaranteed free day. Its free
            // half-days still count in the second loop.
            const bool horsGarantie = ((infos.JoursSansDemiJourneeLibre >> d) & 1) != 0;
            if (ouverts == niveau && !horsGarantie && matin(d) == 0 && midi(d) == 0 && apresMidi(d) == 0) {
                --jours;
                deCote[d] = true;
            }
        }
    for (int32_t d = 0; d < n; ++d) {
        if (deCote[d])
            continue;
        // A closed half-day is not credited as a free one, even though it holds no lesson.
        const bool matinLibre = !infos.MatinsFermes[size_t(d)] && matin(d) == 0;
        const bool apresMidiLibre = !infos.ApresMidisFermes[size_t(d)] && apresMidi(d) == 0;
        demiJours -= int32_t(matinLibre) + int32_t(apresMidiLibre);
        // When only midday is occupied, the two halves earn one free half-day instead of two: with
        // 2 half-days still due, such a day leaves 2 - 2 + 1 = 1.
        if (matinLibre && apresMidiLibre && midi(d) > 0)
            ++demiJours;
    }
    e.Marges = {};
    e.Marges.Montants[0] = SatureDefViolations(jours);
    e.Marges.Montants[1] = SatureDefViolations(demiJours);
    e.Admis = jours <= 0 && demiJours <= 0;
}

void TAssouplissementPLG::AppliquerSeuil(EvaluationAssouplissement& e) const
{
    int32_t jours = e.Marges.Montants[0], demiJours = e.Marges.Montants[1];
    // A missing free day is lowered to a missing half-day before the half-days are granted.
    for (uint32_t i = 0; i < Tolerance(); ++i) {
        // A missing day costs two steps of tolerance, one to become a missing half-day and one to
        // cancel it. From 1 day and 0 half-days, a tolerance of 1 gives 0 and 1, still refused; a
        // tolerance of 2 gives 0 and 0, admitted.
        if (jours > 0) {
            --jours;
            ++demiJours;
        } else {
            --demiJours;
        }
    }
    e.Marges.Montants[0] = SatureDefViolations(jours);
    e.Marges.Montants[1] = SatureDefViolations(demiJours);
    e.Admis = jours <= 0 && demiJours <= 0;
}

// ---- Guaranteed shortened days --------------------------------------------------------------------------

void TAssouplissementJEG::EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& q,
                                             TLecturesAssouplissement& lectures, EvaluationAssouplissement& e) const
{
    const TLimitesRessource l = LimitesLues(cle, lectures);
    // A guarantee counts only when both its number of days and its number of places are set; with
    // either at zero nothing is owed.
    int32_t tardifs = l.N1 != 0 && l.P1 != 0 ? int32_t(std::min<uint32_t>(l.N1, 127)) : 0;
    int32_t precoces = l.N2 != 0 && l.P2 != 0 ? int32_t(std::min<uint32_t>(l.N2, 127)) : 0;
    for (int32_t d = 0; d < JoursGrille(); ++d) {
        // The bytes go in pairs per day, early zone then late zone, and a zero means the zone is
        // free. With 2 late starts due over 5 days, of which 4 have an early lesson, 2 - 1 = 1 is
        // missing. A day without lessons counts for both guarantees.
        tardifs -= int32_t(q.Octets[2 * d] == 0);
        precoces -= int32_t(q.Octets[2 * d + 1] == 0);
    }
    e.Marges = {};
    e.Marges.Montants[0] = SatureDefViolations(tardifs);
    e.Marges.Montants[1] = SatureDefViolations(precoces);
    e.Admis = tardifs <= 0 && precoces <= 0;
}

void TAssouplissementJEG::AppliquerSeuil(EvaluationAssouplissement& e) const
{
    int32_t tardifs = e.Marges.Montants[0], precoces = e.Marges.Montants[1];
    if (tardifs > 0 || precoces > 0)
        for (uint32_t i = 0; i < Tolerance(); ++i) {
            // Each step goes to the larger shortage, and to the early ends on a tie. From 2 late
            // starts and 1 early end missing, the steps give 1 and 1, then 1 and 0, then 0 and 0,
            // so a tolerance of 3 is needed.
            if (precoces >= tardifs) {
                // When the larger of the two is no longer positive, the remaining steps change
                // nothing.
                if (precoces >= 1)
                    --precoces;
            } else {
                --tardifs;
            }
        }
    e.Marges.Montants[0] = SatureDefViolations(tardifs);
    e.Marges.Montants[1] = SatureDefViolations(precoces);
    e.Admis = tardifs <= 0 && precoces <= 0;
}

// ---- Worked half-days -----------------------------------------------------------------------------------

void TAssouplissementDJT::EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& q,
                                             TLecturesAssouplissement& lectures, EvaluationAssouplissement& e) const
{
    int32_t matins = 0, apresMidis = 0, milieux = 0, pleins = 0;
    for (int32_t d = 0; d < 7; ++d) {
        const bool m = q.Octets[3 * d] > 0, n = q.Octets[3 * d + 1] > 0, a = q.Octets[3 * d + 2] > 0;
        matins += int32_t(m);
        apresMidis += int32_t(a);
        // A day with lessons at midday only adds to neither mornings nor afternoons, but it counts
        // as one half-day in the total.
        milieux += int32_t(!m && !a && n);
        pleins += int32_t(m && a);
    }
    const TLimitesRessource l = LimitesLues(cle, lectures);
    int32_t m0 = matins - l.MatinsTravailles, m1 = apresMidis - l.ApresMidisTravailles;
    // 8 stands for no maximum.
    if (m0 > 0 && l.MatinsTravailles == 8)
        m0 = 0;
    if (m1 > 0 && l.ApresMidisTravailles == 8)
        m1 = 0;
    // The total catches what the separate maxima miss. With limits of 3 mornings and 2 afternoons,
    // 3 mornings, 2 afternoons and one midday-only day pass the first two tests, but the total is
    // 6 - 5 = 1 and the quantity is refused.
    const int32_t m2 = matins + apresMidis + milieux - l.MatinsTravailles - l.ApresMidisTravailles;
    const int32_t m3 = l.DemiJournee ? pleins : 0;
    e.Marges.Montants[0] = SatureDefViolations(m0);
    e.Marges.Montants[1] = SatureDefViolations(m1);
    e.Marges.Montants[2] = SatureDefViolations(m2);
    e.Marges.Montants[3] = SatureDefViolations(m3);
    e.Admis = ToutesAuPlus0(e, 4);
}

void TAssouplissementDJT::AppliquerSeuil(EvaluationAssouplissement& e) const
{
    const int32_t sm = SupplementMatins(), sa = SupplementApresMidis();
    int8_t* m = e.Marges.Montants;
    m[0] = SatureDefViolations(m[0] - sm);
    m[1] = SatureDefViolations(m[1] - sa);
    // The total gains both supplements, while the count of full days gains only the larger one:
    // supplements of 1 and 2 lower the total by 3 and the full days by 2.
    m[2] = SatureDefViolations(m[2] - sm - sa);
    m[3] = SatureDefViolations(m[3] - std::max(sm, sa));
    e.Admis = ToutesAuPlus0(e, 4);
}

// ---- Potential violations -------------------------------------------------------------------------------

namespace {

// A course given for a trial, or one that has no weeks yet, is judged on its potential weeks
// limited to the frequency tried; otherwise its own weeks are used.
S SemainesCours(const TCours& c, const ContexteCoursViolation& contexte)
{
    if (contexte.CoursDonne || c.DomaineCours.EstVide())
        return c.DomainePotentiel & SemainesFrequence(contexte.Frequence);
    return c.DomaineCours;
}

// Returns 0 when the course is not a child or its father cannot be read. Callers must test for 0
// before comparing, or it could match an unset subject.
uint32_t MatiereDuPere(const TCours& c)
{
    if (c.Parente != ParenteCours::Fils)
        return 0;
    uint32_t matiere = 0;
    Lire<TCours>(TableCours, c.CoursPere, [&](const TCours& pere) { matiere = pere.Matiere; });
    return matiere;
}

} // namespace

void SemainesMatieresCours(const ContexteCoursViolation& contexte, uint32_t contrainteMatiere, S& s1, S& s2)
{
    // Both sets are emptied before any exit, so without a current course or a readable constraint
    // the caller gets empty weeks. When the constraint pairs a subject with itself, both sets are
    // filled alike.
    s1 = s2 = S{};
    const TCours* c = TableCoursCourante();
    TContrainteMatiereClasse k{};
    if (c == nullptr || !LireContrainteMatiere(contrainteMatiere, k))
        return;
    const S b = SemainesCours(*c, contexte);
    const uint32_t pere = MatiereDuPere(*c);
    if (c->Matiere == k.Matiere1 || (pere != 0 && pere == k.Matiere1))
        s1 = b;
    if (c->Matiere == k.Matiere2 || (pere != 0 && pere == k.Matiere2))
        s2 = b;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (r == nullptr)
        return;
    // The loop loads other relations into the shared current record, so its position is guarded
    // before the first read.
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDuCours(XiNumeroCourant(const_cast<TCours*>(c)))) {
        if (!XiLireArticle(r, n))
            continue;
        // The weeks of a relation are added as stored, not limited to the course's weeks or the
        // frequency; callers intersect the result with the weeks they evaluate.
        if (r->Matiere != 0 && r->Matiere == k.Matiere1)
            s1 = s1 | r->DomaineRelation;
        if (r->Matiere != 0 && r->Matiere == k.Matiere2)
            s2 = s2 | r->DomaineRelation;
    }
}

TViolationMaitreEsclave::TViolationMaitreEsclave(const TDescripteurViolation& d)
    : TViolationPotentielle(d), CoursMaitre(d.Reference1), CoursEsclave(d.Reference2)
{
}

// An existing object is given a new descriptor here, so both course numbers must be reset along
// with the base part, or it would keep the previous pair.
void TViolationMaitreEsclave::Reprendre(const TDescripteurViolation& d)
{
    TViolationPotentielle::Reprendre(d);
    CoursMaitre = d.Reference1;
    CoursEsclave = d.Reference2;
}

void TViolationMaitreEsclave::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    const TCours* c = TableCoursCourante();
    const uint32_t cours = c != nullptr ? XiNumeroCourant(const_cast<TCours*>(c)) : 0;
    // The current course decides the role: as master it gets the base evaluation with the slave as
    // accomplice, as slave the reduced one below, and any other course leaves an empty
    // contribution.
    if (cours != 0 && cours == CoursMaitre) {
        TViolationPotentielle::Evaluer(contexte, r);
        r.CompliceEsclave = CoursEsclave;
        // Starts as the slave's own number and is replaced by its father as soon as the slave's
        // record is read.
        r.PereCompliceEsclave = CoursEsclave;
        Lire<TCours>(TableCours, CoursEsclave, [&](const TCours& esclave) { r.PereCompliceEsclave = esclave.CoursPere; });
        return;
    }
    r = {};
    // The slave takes part with no quantity of its own: its accomplice is the master.
    if (cours == 0 || cours != CoursEsclave)
        return;
    // The context is changed for the caller too: without a given course, its place becomes that of
    // the slave.
    if (!contexte.CoursDonne)
        contexte.Place = PlaceDuCours(*c);
    r.Semaines = contexte.CoursDonne ? c->DomainePotentiel & SemainesFrequence(contexte.Frequence) : c->DomaineCours;
    r.CompliceEsclave = 0;
    r.PereCompliceEsclave = 0;
    r.Complice = CoursMaitre;
}

bool TViolationMaitreEsclave::MemeViolation(const TViolationPotentielle& autre) const
{
    // The cast comes back null for an object of another class, which is then never equal. Order
    // matters as well: master A with slave B differs from master B with slave A.
    const auto* a = dynamic_cast<const TViolationMaitreEsclave*>(&autre);
    return TViolationPotentielle::MemeViolation(autre) && a != nullptr && a->CoursMaitre == CoursMaitre &&
           a->CoursEsclave == CoursEsclave;
}

void TViolationSuccessionMatiere::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationMaitreEsclave::Evaluer(contexte, r);
    if (r.Semaines.EstVide())
        return;
    S s1, s2, autre1, autre2;
    SemainesMatieresCours(contexte, Cle.ContrainteMatiere, s1, s2);
    // SemainesMatieresCours works on the current course, so the slave has to be made current for
    // this second call. If it cannot be, its sets stay empty and so does the result.
    SurCours(CoursEsclave, false, [&] {
        SemainesMatieresCours(contexte, Cle.ContrainteMatiere, autre1, autre2);
        return true;
    });
    // Only the weeks where the evaluated course carries the first subject and the slave the second
    // remain. The order of the pair therefore matters.
    r.Semaines = r.Semaines & s1 & autre2;
    r.Contribution.Octets[0] = 1;
}

void TViolationSite::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationMaitreEsclave::Evaluer(contexte, r);
    // Counts one occurrence whatever the length. It is set even for a course that is neither
    // master nor slave, whose empty weeks then show that it takes no part.
    r.Contribution.Octets[0] = 1;
}

void TViolationCumulMatiere::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationPotentielle::Evaluer(contexte, r);
    if (r.Semaines.EstVide())
        return;
    S s1, s2;
    SemainesMatieresCours(contexte, Cle.ContrainteMatiere, s1, s2);
    TContrainteMatiereClasse k{};
    const TCours* c = TableCoursCourante();
    // Without the constraint the subjects are unknown, so the weeks found by the base are
    // withdrawn and the course does not count.
    if (c == nullptr || !LireContrainteMatiere(Cle.ContrainteMatiere, k)) {
        r.Semaines = {};
        return;
    }
    // The subjects the course teaches the resource in those weeks, its own included.
    bool enseigne1 = c->Matiere == k.Matiere1, enseigne2 = c->Matiere == k.Matiere2;
    if (TRelationCoursRessource* rel = RelationCoursRessourceCourante()) {
        XiPositionGuard garde(rel);
        for (uint32_t n : RelationsDuCours(XiNumeroCourant(const_cast<TCours*>(c)))) {
            // A relation whose weeks do not meet those evaluated says nothing about what is taught
            // then, and is passed over.
            if (!XiLireArticle(rel, n) || rel->Matiere == 0 || (rel->DomaineRelation & r.Semaines).EstVide())
                continue;
            // A relation counts when it concerns the key's own resource or one linked to it; a
            // subject taught only to unrelated resources must not weigh on this one.
            if (!(rel->GenreRessource == Cle.Genre && rel->Ressource == Cle.Ressource) &&
                !RessourcesLiees(Cle.Genre, Cle.Ressource, rel->GenreRessource, rel->Ressource))
                continue;
            enseigne1 = enseigne1 || rel->Matiere == k.Matiere1;
            enseigne2 = enseigne2 || rel->Matiere == k.Matiere2;
        }
    }
    if (!enseigne1)
        s1 = {};
    if (!enseigne2)
        s2 = {};
    // Either subject is enough for the course to count, so the two sets are joined; a succession,
    // by contrast, intersects them.
    r.Semaines = r.Semaines & (s1 | s2);
}

// A lesson of 4 places weighs 1, so a total of 2 means two lessons, which is what
// TAssouplissementMatieres compares with its single allowed occurrence.
void TViolationIncompatibiliteMatiere::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationCumulMatiere::Evaluer(contexte, r);
    // An incompatibility counts occurrences, not places.
    if (r.Contribution.Octets[0] > 0)
        r.Contribution.Octets[0] = 1;
}

void TViolationPoidsPedagogiques::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationPotentielle::Evaluer(contexte, r);
    const TCours* c = TableCoursCourante();
    if (c == nullptr || r.Contribution.Octets[0] == 0)
        return;
    const uint32_t poids =
        PoidsDuCoursPourClasse(Cle.Genre, Cle.Ressource, XiNumeroCourant(const_cast<TCours*>(c)), true);
    // The product is worked out on 64 bits, then capped at 127 because the byte is read back as
    // signed: 60 places of weight 3 give 180, stored as 127 rather than read as -76.
    const uint64_t q = uint64_t(r.Contribution.Octets[0]) * poids;
    r.Contribution.Octets[0] = uint8_t(std::min<uint64_t>(q, 127));
}

void TViolationRepartitionDemiJournees::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationPotentielle::Evaluer(contexte, r);
    // The base's quantity is dropped and replaced by presence marks, one byte per part of the day;
    // only its weeks are kept.
    r.Contribution = {};
    const TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    const int32_t n = PlacesParJourDefViolations();
    // Splits the place into day and rank in the day: with 10 places per day, place 23 is day 2,
    // rank 3.
    const int32_t jour = contexte.Place / n, f = contexte.Place % n, d = int32_t(c->Duree);
    if (jour < 0 || jour >= 7)
        return;
    const TypeInfosBase& infos = InfosBase();
    // Both bounds are held to the length of the day, so a midday set beyond it leaves no midday or
    // afternoon zone.
    const int32_t m = int32_t(std::min<uint32_t>(infos.MiJournee.DebutMiJournee, uint32_t(n)));
    const int32_t a = int32_t(std::min<uint32_t>(infos.MiJournee.DebutApresMidi, uint32_t(n)));
    // The zones are tested apart, so a lesson may mark several. With midday from place 4 and the
    // afternoon from 6, a lesson of 2 places starting at 3 marks morning and midday but not the
    // afternoon.
    if (f < m)
        r.Contribution.Octets[3 * jour] = 1;
    if (a < f + d)
        r.Contribution.Octets[3 * jour + 2] = 1;
    if (m < f + d && f < a)
        r.Contribution.Octets[3 * jour + 1] = 1;
}

void TViolationJoursEcourtesGarantis::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationPotentielle::Evaluer(contexte, r);
    r.Contribution = {};
    const TCours* c = TableCoursCourante();
    if (c == nullptr || r.Semaines.EstVide())
        return;
    const int32_t n = PlacesParJourDefViolations();
    const int32_t jour = contexte.Place / n, f = contexte.Place % n, d = int32_t(c->Duree);
    const TLimitesRessource l = LimitesRessource(Cle.Genre, Cle.Ressource);
    // Without a late-start guarantee the bound is 0, which no start can be under.
    const int32_t tard = l.N1 != 0 ? int32_t(std::min<uint32_t>(l.P1, uint32_t(n))) : 0;
    // First place of the zone to be kept free at the end of the day: with 10 places and 2 to free,
    // it is 8, so a lesson ending at 9 breaks it and one ending at 8 does not. Without a guarantee
    // it is the day's length.
    const int32_t tot = l.N2 != 0 && l.P2 != 0 ? n - int32_t(std::min<uint32_t>(l.P2, uint32_t(n))) : n;
    bool touche = false;
    if (jour >= 0 && jour < 7) {
        if (f < tard)
            r.Contribution.Octets[2 * jour] = 1, touche = true;
        if (tot < f + d)
            r.Contribution.Octets[2 * jour + 1] = 1, touche = true;
    }
    // Neither the late nor the early zone: nothing to record.
    if (!touche)
        r.Semaines = {};
}

void TViolationDemiPension::Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& r) const
{
    TViolationPotentielle::Evaluer(contexte, r);
    r.Contribution = {};
    const TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    const uint32_t n = uint32_t(PlacesParJourDefViolations());
    // A negative place is taken as 0 before the modulo, since converted to unsigned it would give
    // an arbitrary rank.
    const uint32_t f = uint32_t(std::max(contexte.Place, 0)) % n, fin = f + c->Duree;
    // One bit per meal service the lesson overlaps; a lesson that only touches a bound does not
    // count. A lesson over places 4 and 5 ends at 6: it meets a service from 5 to 7, but not one
    // from 6 to 8.
    uint32_t masque = 0;
    const auto& services = InfosBase().MiJournee.ServicesDP;
    for (uint32_t i = 0; i < services.size(); ++i)
        if (services[i].Actif && services[i].Fin > services[i].Debut && f < services[i].Fin && fin > services[i].Debut)
            masque |= 1u << i;
    // The mask is spread over four bytes, lowest first, eight services to a byte: services 1 and 8
    // give the bytes 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        r.Contribution.Octets[i] = uint8_t(masque >> (8 * i));
    // A lesson that meets no service leaves every week free, so it is withdrawn instead of being
    // kept with an empty mask.
    if (masque == 0)
        r.Semaines = {};
}

// ---- The standard set and the registrations -------------------------------------------------------------

void CreerAssouplissementsStandard(TContextePlacementModele& contexte, const TDimensionsGrille& dimensions)
{
    // Genres are combined as bits, so one tolerance can cover classes and their parts together.
    constexpr uint8_t Prof = GenreDansEnsemble(GProfDefViolations);
    constexpr uint8_t Classes = GenreDansEnsemble(GClasseDefViolations) | GenreDansEnsemble(GPartieDefViolations);
    const S annee = S::Toutes();
    auto jeu = std::make_unique<TJeuDAssouplissements>();
    // Added twice under the same number, once for teachers and once for classes with their parts,
    // so the two groups have separate objects; the same is done for 54 below.
    jeu->Ajouter(std::make_unique<TAssouplissementMaxHoraireRessource>(4, annee, Prof));
    jeu->Ajouter(std::make_unique<TAssouplissementMaxHoraireRessource>(4, annee, Classes));
    jeu->Ajouter(std::make_unique<TAssouplissementPLG>(12, annee, Prof));
    jeu->Ajouter(std::make_unique<TAssouplissementDJT>(13, annee, Prof));
    jeu->Ajouter(std::make_unique<TAssouplissementMatieres>(14, annee, Classes));
    jeu->Ajouter(std::make_unique<TAssouplissementMatieres>(15, annee, Classes));
    jeu->Ajouter(std::make_unique<TAssouplissementMatieres>(21, annee, Classes));
    jeu->Ajouter(std::make_unique<TAssouplissementPoidsPedagogiques>(33, annee, Classes));
    jeu->Ajouter(std::make_unique<TAssouplissementJEG>(54, annee, Prof));
    jeu->Ajouter(std::make_unique<TAssouplissementJEG>(54, annee, Classes));
    if (auto& valeurs = contexte.Valeurs)
        valeurs->ViderReserve();
    // The new values take a plain pointer to the set, which stays valid because moving the
    // unique_ptr does not move the object. Storing the values first also destroys the old ones
    // while the set they were given is still alive.
    contexte.Valeurs = std::make_unique<TValeursPlacesAssouplies>(dimensions, contexte.ReserveVI,
                                                                  contexte.ReserveVIAssouplies, jeu.get());
    contexte.Assouplissements = std::move(jeu);
}

void LibererAssouplissementsStandard(TContextePlacementModele& contexte)
{
    if (auto& valeurs = contexte.Valeurs)
        valeurs->ViderReserve();
    // The values go before the set, because they were built with a plain pointer to it.
    contexte.Valeurs.reset();
    contexte.Assouplissements.reset();
}

namespace {

// Gives every violation class the same creation signature, so that it can be registered as a
// function; T must be constructible from the descriptor.
template <class T>
std::unique_ptr<TViolationPotentielle> Fabriquer(const TDescripteurViolation& d)
{
    return std::make_unique<T>(d);
}

// Builds a mask with both ends included: 12 to 13 gives bits 12 and 13, that is 0x3000. Numbers
// must stay below 64, and a first number above the last gives an empty mask.
uint64_t Types(uint32_t premier, uint32_t dernier)
{
    uint64_t m = 0;
    for (uint32_t k = premier; k <= dernier; ++k)
        m |= uint64_t{1} << k;
    return m;
}

} // namespace

void InscrireDefViolations()
{
    VOK_UNITE_INSCRITE();
    // The registry is emptied first, so running this again starts from a clean list instead of
    // adding to the previous one.
    ViderClassesViolation();
    // The ranges below do not overlap, so each number listed leads to one class whatever the order
    // of the calls. A new range should keep to this.
    EnregistrerClasseViolation(Types(21, 28), Fabriquer<TViolationCumulMatiere>);
    EnregistrerClasseViolation(Types(33, 36), Fabriquer<TViolationPoidsPedagogiques>);
    EnregistrerClasseViolation(Types(14, 14), Fabriquer<TViolationSuccessionMatiere>);
    EnregistrerClasseViolation(Types(15, 19), Fabriquer<TViolationIncompatibiliteMatiere>);
    EnregistrerClasseViolation(Types(37, 38), Fabriquer<TViolationSite>);
    EnregistrerClasseViolation(Types(12, 13), Fabriquer<TViolationRepartitionDemiJournees>);
    EnregistrerClasseViolation(Types(54, 54), Fabriquer<TViolationJoursEcourtesGarantis>);
    EnregistrerClasseViolation(Types(40, 40), Fabriquer<TViolationDemiPension>);
}
