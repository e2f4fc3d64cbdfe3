/*
 * Keeps the recorded violations in step with the placed courses, in two linked tables: a violation
 * holds its key, its violated weeks and its weekly quantities, and a relation says what one course
 * contributes to it. The manager reaches both through a table interface, backed by the main base
 * or by tables in memory. Recording evaluates a potential violation for the current course, counts
 * the resource's other placed courses again, then applies the relaxation; withdrawing subtracts
 * the same amounts. Both end by working out which weeks would stay violated without each course.
 * The methods share the current records of the tables and the work record FTravail, so the caller
 * must first position the course table. The last functions tell which relaxable constraints the
 * base uses and pack a resource's limits into a block.
 */
#include "placement/model/WinGestionViolation.h"
#include "framework/base/Crochets.h"

#include "placement/model/CrochetsPlacement.h"

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/TablesPrivees.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <set>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>

using S = TypeDomaineHebdomadaire;

namespace {

// A course in any other state has no weight in a violation: the recount in EnregistrerViolation
// passes over it, and MettreAJourCours stops after withdrawing what it had contributed.
bool EstPlaceGestionViolation(uint8_t etat)
{
    return etat == EtatCours::Impose || etat == EtatCours::ToujoursPose || etat == EtatCours::Pose;
}

// Sharing a single week is enough, and an empty set meets nothing, not even itself.
bool SeRencontrentGestionViolation(const S& a, const S& b) { return !(a & b).EstVide(); }


} // namespace


namespace {

// The number doubles as the value for "no former place" in MettreAJourCours, since it lies just
// past the last place. The clamp keeps a negative setting from turning into a huge unsigned
// number.
uint32_t NombrePlacesSemaine() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

// A relation that names an accomplice stands for two courses, any other for one.
// AjouterContribution adds the same weights to NbComplicesHebdo, so the two must change together
// or a withdrawal would not bring the weekly count back to its former value.
uint8_t PoidsDe(const TRelationViolationCours& r) { return r.Reste.CompliceEsclave != 0 ? 2 : 1; }

// All the bytes of the key take part, so a key filled field by field has to start zeroed, as
// CompterDiagnosticsRessource does with its own.
bool CleEgale(const CleViolation& a, const CleViolation& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

// ---- The manager ------------------------------------------------------------------------------------------

namespace {

// Byte offsets handed to the index searches, to say which field of the relation must hold the
// wanted number. Each goes with an index: a wrong pairing would compile without complaint.
constexpr uint16_t MembreViolation = offsetof(TRelationViolationCours, Violation);
constexpr uint16_t MembreCours = offsetof(TRelationViolationCours, Cours);
// The field sits in a nested structure, so its offset is that of the structure plus its own inside
// it.
constexpr uint16_t MembreComplice =
    offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, CompliceEsclave);
constexpr uint16_t MembrePere = offsetof(TRelationViolationCours, CoursPere);
constexpr uint16_t MembrePereComplice =
    offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, PereCompliceEsclave);

// The base's tables through their routines.
class TTablesDeLaBase final : public TTablesViolations {
public:
    TViolation* Violations() const override { return HandleViolations(); }
    TRelationViolationCours* Relations() const override { return HandleRelationsViolationCours(); }
    // The leading :: reaches the free function of the same name; without it the method would call
    // itself without end.
    uint32_t ViolationParDefaut() override { return ::ViolationParDefaut(); }
    bool CreerViolationParDefaut() override { return ::CreerViolationParDefaut(); }
    bool AjouterViolation(const CleViolation& cle, const S& semaines, int32_t debutDP, int32_t nombrePlacesDP) override
    {
        return CreerViolation(cle, semaines, debutDP, nombrePlacesDP);
    }
    bool ModifierViolation(const TViolation& v) override { return ModifierViolationCourante(v); }
    bool SupprimerViolation() override { return SupprimerViolationCourante(false); }
    bool Vider() override { return SupprimerToutesLesViolations(); }
    bool AjouterRelation(uint32_t cours, uint32_t violation, const S& semaines,
                         const TResteRelationViolation& reste) override
    {
        return CreerRelationViolationCours(cours, violation, semaines, reste);
    }
    bool ModifierRelation(const TRelationViolationCours& r) override { return ModifierRelationViolationCoursCourante(r); }
    bool SupprimerRelation() override { return SupprimerRelationViolationCoursCourante(); }
};

// Two tables of the same records and indexes held by no base: no check, no treatment code, and the base
// is never marked modified.
class TTablesEnMemoire final : public TTablesViolations {
public:
    TTablesEnMemoire() { Creer(); }
    ~TTablesEnMemoire() override { Detruire(); }
    TTablesEnMemoire(const TTablesEnMemoire&) = delete;
    TTablesEnMemoire& operator=(const TTablesEnMemoire&) = delete;

    // Vider destroys both tables and makes new ones, so a handle obtained earlier must not be used
    // after it: ask again here.
    TViolation* Violations() const override { return FViolations; }
    TRelationViolationCours* Relations() const override { return FRelations; }
    uint32_t ViolationParDefaut() override
    {
        // The search moves the table, and the guard puts the caller's current record back. The
        // result is 0 when no default violation exists, which the manager of the main base reads
        // as "no violations kept".
        XiPositionGuard garde(FViolations);
        FViolations->Cle = CleViolationParDefaut();
        XiChercher(FViolations, IndexViolationCle);
        return XiResultat == 1 ? XiNumeroCourant(FViolations) : 0;
    }
    bool CreerViolationParDefaut() override
    {
        InitialiserArticleViolation(*FViolations);
        return Ajouter(FViolations);
    }
    bool AjouterViolation(const CleViolation& cle, const S& semaines, int32_t debutDP, int32_t nombrePlacesDP) override
    {
        InitialiserArticleViolation(*FViolations);
        FViolations->Cle = cle;
        FViolations->DomaineViole = semaines;
        FViolations->DebutDP = debutDP;
        FViolations->NombrePlacesDP = nombrePlacesDP;
        return Ajouter(FViolations);
    }
    bool ModifierViolation(const TViolation& v) override
    {
        // Refuses when there is no current record or when it is the default violation, which
        // serves as a marker and must keep its content.
        const uint32_t n = XiNumeroCourant(FViolations);
        if (n == 0 || EstDefaut())
            return false;
        // Position and Ident belong to the stored record. The incoming value is often a work copy,
        // so both are saved before the whole record is overwritten and put back after it.
        const int32_t position = FViolations->Position;
        const uint32_t ident = FViolations->Ident;
        *FViolations = v;
        FViolations->Position = position;
        FViolations->Ident = ident;
        if (XiModifier(FViolations))
            return true;
        // A refused change leaves the new values in the buffer; reading the record again brings
        // back what the table really holds.
        XiLireArticle(FViolations, n);
        return false;
    }
    bool SupprimerViolation() override
    {
        // The number is noted before anything else because the violation has to be read again by
        // it at the end. The default violation is refused here too.
        const uint32_t n = XiNumeroCourant(FViolations);
        if (n == 0 || EstDefaut())
            return false;
        std::vector<uint32_t> relations;
        // The relations are listed before any is deleted, so that the deletions do not disturb a
        // walk of the index they change.
        cadre::NumerosDeValeur(FRelations, sizeof(TRelationViolationCours), IndexRelationViolationCoursComplice,
                               MembreViolation, n, relations);
        for (uint32_t r : relations)
            if (XiLireArticle(FRelations, r))
                XiSupprimer(FRelations);
        return XiLireArticle(FViolations, n) && XiSupprimer(FViolations);
    }
    bool Vider() override
    {
        // Dropping both tables takes the default violation away with the rest. FIdent is not
        // reset, so the records added afterwards go on with higher numbers.
        Detruire();
        Creer();
        return true;
    }
    bool AjouterRelation(uint32_t cours, uint32_t violation, const S& semaines,
                         const TResteRelationViolation& reste) override
    {
        InitialiserRelationViolationCours(*FRelations);
        FRelations->Cours = cours;
        FRelations->Violation = violation;
        // The father is looked up here rather than passed in, and stored in the relation so that a
        // father's relations can be found through those of its sons.
        FRelations->CoursPere = PereDeCours(cours);
        FRelations->DomaineVioleSiCoursAbsent = semaines;
        FRelations->Reste = reste;
        return Ajouter(FRelations);
    }
    bool ModifierRelation(const TRelationViolationCours& r) override
    {
        const uint32_t n = XiNumeroCourant(FRelations);
        if (n == 0)
            return false;
        const int32_t position = FRelations->Position;
        const uint32_t ident = FRelations->Ident;
        *FRelations = r;
        FRelations->Position = position;
        FRelations->Ident = ident;
        if (XiModifier(FRelations))
            return true;
        XiLireArticle(FRelations, n);
        return false;
    }
    bool SupprimerRelation() override { return XiNumeroCourant(FRelations) != 0 && XiSupprimer(FRelations); }

private:
    // Both tables come from their descriptions. The creating routine fills an untyped handle,
    // hence the local variable and the cast; it is set back to null before it serves for the
    // second table.
    void Creer()
    {
        void* h = nullptr;
        cadre::CreerTableDecrite(TableViolation, h);
        FViolations = static_cast<TViolation*>(h);
        h = nullptr;
        cadre::CreerTableDecrite(TableRelationViolationCours, h);
        FRelations = static_cast<TRelationViolationCours*>(h);
    }
    void Detruire()
    {
        XiDetruireTable(FViolations);
        XiDetruireTable(FRelations);
        FViolations = nullptr;
        FRelations = nullptr;
    }
    // Tests the key in the buffer, so it must be called before the buffer is overwritten with new
    // values.
    bool EstDefaut() const
    {
        const CleViolation defaut = CleViolationParDefaut();
        return CleEgale(FViolations->Cle, defaut);
    }
    // Each record under an Ident of its own (index 1 is unique).
    template <class T>
    bool Ajouter(T* h)
    {
        // One counter serves both tables and goes up even when the addition fails: numbers may
        // have gaps but are not given twice.
        h->Ident = ++FIdent;
        return XiAjouter(h);
    }

    TViolation* FViolations = nullptr;
    TRelationViolationCours* FRelations = nullptr;
    uint32_t FIdent = 0;
};

} // namespace

std::unique_ptr<TTablesViolations> TablesViolationsDeLaBase() { return std::make_unique<TTablesDeLaBase>(); }
std::unique_ptr<TTablesViolations> TablesViolationsEnMemoire() { return std::make_unique<TTablesEnMemoire>(); }

// Without tables from the caller the manager works on its own tables in memory, so FTables is not
// null afterwards and the methods use it without a test.
TGestionViolations::TGestionViolations(std::unique_ptr<TTablesViolations> tables)
    : FTables(tables ? std::move(tables) : TablesViolationsEnMemoire())
{
}
TGestionViolations::~TGestionViolations() = default;

// Returns a snapshot of record numbers, empty for violation 0. Callers can therefore change or
// delete relations while they go through it, provided they check that each number can still be
// read.
std::vector<uint32_t> TGestionViolations::RelationsDeViolation(uint32_t violation) const
{
    std::vector<uint32_t> n;
    if (violation != 0)
        cadre::NumerosDeValeur(FTables->Relations(), sizeof(TRelationViolationCours),
                               IndexRelationViolationCoursComplice, MembreViolation, violation, n);
    return n;
}

// The relations where the course is the contributor come first, then those that name it as
// accomplice. Course 0 returns early: a relation without accomplice holds 0 in that field, and the
// second search would bring all of those back.
std::vector<uint32_t> TGestionViolations::RelationsDeCours(uint32_t cours) const
{
    std::vector<uint32_t> n;
    if (cours == 0)
        return n;
    TRelationViolationCours* h = FTables->Relations();
    cadre::NumerosDeValeur(h, sizeof(TRelationViolationCours), IndexRelationCours, MembreCours, cours, n);
    std::vector<uint32_t> complice;
    cadre::NumerosDeValeur(h, sizeof(TRelationViolationCours), IndexRelationComplice, MembreComplice, cours, complice);
    n.insert(n.end(), complice.begin(), complice.end());
    return n;
}

// Works on the current course. The mask has one bit for each diagnostic, and 0 means no filter:
// with types = 0x24, bits 2 and 5 are set and only diagnostics 2 and 5 are kept. Both lists are
// emptied even when nothing can be collected.
void TGestionViolations::CollecterRelationsCours(const S& semaines, uint64_t types, std::vector<uint32_t>& commeComplice,
                                                 std::vector<uint32_t>& commeCours) const
{
    commeComplice.clear();
    commeCours.clear();
    TCours* c = TableCoursCourante();
    TRelationViolationCours* hr = FTables->Relations();
    TViolation* hv = FTables->Violations();
    if (c == nullptr || hr == nullptr || hv == nullptr || XiNumeroCourant(c) == 0)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    // A father's relations are those of its sons, which name it as their father.
    const bool pere = c->Parente == ParenteCours::Pere;
    // Fills a list from an index, then strikes out what does not qualify. Both tables move during
    // the test, so both are guarded.
    const auto garder = [&](int32_t index, uint16_t membre, std::vector<uint32_t>& cible) {
        cadre::NumerosDeValeur(hr, sizeof(TRelationViolationCours), index, membre, cours, cible);
        XiPositionGuard gardeRelations(hr);
        XiPositionGuard gardeViolations(hv);
        std::erase_if(cible, [&](uint32_t n) {
            // A relation is also dropped when it or its violation cannot be read, so the callers
            // receive only numbers that lead to a complete pair.
            if (!XiLireArticle(hr, n) || !XiLireArticle(hv, hr->Violation))
                return true;
            const S contribution = hr->Reste.DomaineContribution;
            if ((hv->DomaineViole & contribution & semaines).EstVide())
                return true;
            // A diagnostic of 64 or more has no bit in the mask. It is refused before the shift,
            // which would be undefined for such a count.
            return types != 0 && (hv->Cle.Diagnostic >= 64 || (types >> hv->Cle.Diagnostic & 1) == 0);
        });
    };
    garder(pere ? IndexRelationPere : IndexRelationCours, pere ? MembrePere : MembreCours, commeCours);
    garder(pere ? IndexRelationPereComplice : IndexRelationComplice, pere ? MembrePereComplice : MembreComplice,
           commeComplice);
}

std::vector<uint32_t> TGestionViolations::Violations() const
{
    const uint32_t defaut = FTables->ViolationParDefaut();
    std::vector<uint32_t> n = cadre::NumerosDansIndex(FTables->Violations(), 0);
    std::erase(n, defaut);
    return n;
}

// A unique_ptr cannot be copied from a constant reference, so the members are references to the
// owner's pointers. The manager thus sees whatever set or values the owner holds at the time of
// the call, and the owner's pointers must outlive it.
TGestionViolationsBase::TGestionViolationsBase(const std::unique_ptr<TJeuDeContraintesCours>& jeuNormal,
                                               const std::unique_ptr<TJeuDAssouplissements>& assouplissements,
                                               const std::unique_ptr<TValeursPlaces>& valeurs)
    : TGestionViolations(TablesViolationsDeLaBase()), FJeuNormal(jeuNormal), FAssouplissements(assouplissements),
      FValeurs(valeurs)
{
}
TGestionViolationsBase::~TGestionViolationsBase() = default;

// The default violation is the sign that the base keeps violations. When it has gone while the
// flag is still set, the manager turns itself off, so this question can empty the tables and drop
// the summary.
bool TGestionViolationsBase::EstActif()
{
    if (FActif && FTables->ViolationParDefaut() == 0)
        DefinirActif(false);
    return FActif;
}

// Asking for the state already in force does nothing, not even forget a pending rebuild request.
// Turning off empties the tables, default violation included. Turning on rebuilds only when that
// violation is absent; otherwise the records found in the base are taken as they are.
void TGestionViolationsBase::DefinirActif(bool actif)
{
    if (actif == FActif)
        return;
    FActif = actif;
    LibererResume();
    if (!actif) {
        FTables->Vider();
    } else if (FTables->ViolationParDefaut() == 0) {
        Reconstruire(ValeursPlacesAssouplies(FValeurs.get()));
    }
    OublierDemandeReconstruction();
}

// A default violation in the base, or a pending request for a rebuild, is enough to turn the
// manager on; with neither it is turned off.
void TGestionViolationsBase::ReactiverSiNecessaire()
{
    DefinirActif(FTables->ViolationParDefaut() != 0 || ReconstructionDemandee());
}

// Only the flag goes back to its memorised value; the tables are left alone. The result is true
// when they disagree with it, that is when a default violation exists while inactive or is absent
// while active.
bool TGestionViolationsBase::RestaurerEtat()
{
    FActif = FActifMemorise;
    return (FTables->ViolationParDefaut() != 0) != FActif;
}

// The key is written straight into the table's buffer, so the former content of the buffer is
// lost. On success the table stands on the violation found, which EnregistrerViolation relies on
// to read its record.
bool TGestionViolations::ChercherViolation(const CleViolation& cle)
{
    TViolation* h = FTables->Violations();
    if (h == nullptr)
        return false;
    h->Cle = cle;
    XiChercher(h, IndexViolationCle);
    return XiResultat == 1 && CleEgale(h->Cle, cle);
}

bool TGestionViolations::AjouterViolation()
{
    // The creation takes only the key, the weeks and the span of places. The work record is
    // therefore set aside, replaced by the record as created, then given its weekly quantities and
    // counts back and written a second time.
    const TViolation travail = FTravail;
    if (!FTables->AjouterViolation(travail.Cle, travail.DomaineViole, travail.DebutDP, travail.NombrePlacesDP))
        return false;
    TViolation* h = FTables->Violations();
    FTravail = *h;
    std::memcpy(FTravail.QuantiteHebdo, travail.QuantiteHebdo, sizeof FTravail.QuantiteHebdo);
    std::memcpy(FTravail.NbComplicesHebdo, travail.NbComplicesHebdo, sizeof FTravail.NbComplicesHebdo);
    return FTables->ModifierViolation(FTravail);
}

// The work record written back on its record.
bool TGestionViolations::EcrireTravail(const TViolation& travail, uint32_t numero)
{
    // Reading other records may have moved the table since the work record was filled, so the
    // target is read again by its number before the write.
    TViolation* h = FTables->Violations();
    return h != nullptr && XiLireArticle(h, numero) && FTables->ModifierViolation(travail);
}

bool TGestionViolations::EvaluerPourCours(const TViolationPotentielle& v, ContexteCoursViolation& contexte,
                                              ContributionPotentielle& r, const S& semaines)
{
    const TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    // A course given by the caller is judged on all the weeks it could take, a course already in
    // place on the weeks it actually has.
    const S x = semaines & (contexte.CoursDonne ? c->DomainePotentiel : c->DomaineCours);
    if (x.EstVide())
        return false;
    v.Evaluer(contexte, r);
    // The evaluation may report weeks outside the request. They are cut off here, and a
    // contribution left without a week counts as no contribution.
    r.Semaines = r.Semaines & x;
    return !r.Semaines.EstVide();
}

// Adds the current course's contribution both to its relation and to the weekly totals in
// FTravail. The violation table must stand on the violation that FTravail describes. With
// recalculer the totals were reset, so every contributed week is added; without it, only the new
// ones. If the relation covers weeks 1 to 4 and the contribution 3 to 6, the relation becomes 1 to
// 6 in both cases, but the totals receive 5 and 6 without recalculer and 3 to 6 with it.
void TGestionViolations::AjouterContribution(uint8_t type, const ContributionPotentielle& r, bool recalculer)
{
    TRelationViolationCours* h = FTables->Relations();
    TCours* c = TableCoursCourante();
    if (h == nullptr || c == nullptr)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    const uint32_t violation = XiNumeroCourant(FTables->Violations());
    S ajout = r.Semaines;
    InitialiserRelationViolationCours(*h);
    h->Violation = violation;
    h->Cours = cours;
    // The accomplice is part of the relation's identity: the same course can have several
    // relations to one violation, one for each accomplice.
    h->Reste.CompliceEsclave = r.CompliceEsclave;
    XiChercher(h, IndexRelationViolationCoursComplice);
    if (XiResultat == 1 && h->Violation == violation && h->Cours == cours &&
        h->Reste.CompliceEsclave == r.CompliceEsclave) {
        TRelationViolationCours relation = *h;
        // Nothing new to store and totals that were not reset: adding again would count the course
        // twice.
        const bool dedans = (r.Semaines - relation.Reste.DomaineContribution).EstVide();
        if (dedans && !recalculer)
            return;
        if (!dedans) {
            if (!recalculer)
                ajout = r.Semaines - relation.Reste.DomaineContribution;
            relation.Reste.DomaineContribution = relation.Reste.DomaineContribution | r.Semaines;
            relation.Reste.Contribution = r.Contribution;
            FTables->ModifierRelation(relation);
        }
    } else {
        TResteRelationViolation reste{};
        reste.CompliceEsclave = r.CompliceEsclave;
        reste.PereCompliceEsclave = r.PereCompliceEsclave;
        reste.DomaineContribution = r.Semaines;
        reste.Contribution = r.Contribution;
        // The weeks violated without the course are left empty for now; they depend on the final
        // totals, and RecalculerDomainesSiAbsent fills them in at the end of the recording.
        FTables->AjouterRelation(cours, violation, S{}, reste);
    }
    const int32_t poids = r.CompliceEsclave != 0 ? 2 : 1;
    for (int32_t w = 1; w <= 52; ++w)
        if (ajout.Contient(w)) {
            AjouterMontant(type, FTravail.QuantiteHebdo[w - 1], r.Contribution);
            FTravail.NbComplicesHebdo[w - 1] += poids;
        }
}

// Records one potential violation for the current course and returns true when it stays in the
// tables. The context is taken by value, and the result is false when no week is concerned, when
// the course contributes nothing, when a write fails, or when the violation turns out not to hold
// and is deleted again.
bool TGestionViolations::EnregistrerViolation(const S& semaines, const TViolationPotentielle& v,
                                                  ContexteCoursViolation contexte, const TJeuDAssouplissements* jeu)
{
    TCours* c = TableCoursCourante();
    TViolation* hv = FTables->Violations();
    if (c == nullptr || hv == nullptr)
        return false;
    const uint32_t cours = XiNumeroCourant(c);
    const bool fils = c->Parente == ParenteCours::Fils;
    // The frequency narrows the weeks just below. For a given course it comes from the context;
    // otherwise it follows from the period of the course, and any period other than the three
    // named counts as weekly.
    uint8_t frequence = contexte.Frequence;
    if (!contexte.CoursDonne)
        frequence = c->Periode == PeriodeCours::SemaineA   ? FrequenceQ1
                    : c->Periode == PeriodeCours::SemaineB ? FrequenceQ2
                    : c->Periode == PeriodeCours::SemaineQ ? uint8_t(FrequenceQ)
                                                           : FrequenceHebdomadaire;
    // 1.
    const S x = semaines & InfosBase().SemainesAnnee & SemainesFrequence(frequence) & v.Semaines;
    if (x.EstVide())
        return false;
    // 2.
    ContributionPotentielle r;
    if (!EvaluerPourCours(v, contexte, r, x))
        return false;
    // 3.
    bool trouvee = ChercherViolation(v.Cle);
    // The same key over another span of places describes quantities that no longer apply. The old
    // record goes with its relations and the violation starts afresh.
    if (trouvee && (hv->DebutDP != v.DebutDP || hv->NombrePlacesDP != v.NombrePlacesDP)) {
        SupprimerViolationEtRelations(nullptr, true);
        trouvee = false;
    }
    S anciennes{};
    if (trouvee) {
        // The work record starts from what is stored, so the weeks outside the present request
        // keep their totals.
        FTravail = *hv;
        anciennes = FTravail.DomaineViole;
    } else {
        InitialiserArticleViolation(FTravail);
        FTravail.Cle = v.Cle;
        FTravail.DebutDP = v.DebutDP;
        FTravail.NombrePlacesDP = v.NombrePlacesDP;
        FTravail.DomaineViole = x;
        if (!AjouterViolation())
            return false;
    }
    // The number is kept because the recount below moves the violation table, and the record must
    // be found again before each write.
    const uint32_t numero = XiNumeroCourant(hv);
    // 4.
    FTravail.DomaineViole = anciennes | x;
    const bool complice = r.Complice != 0;
    // The totals of the weeks concerned cannot simply be added to when the violation is new, when
    // it gains weeks, or when the current course is only an accomplice. Those weeks are then set
    // to zero and every contributor is counted again.
    const bool recalculer = !trouvee || !(FTravail.DomaineViole == anciennes) || complice;
    if (recalculer)
        for (int32_t w = 1; w <= 52; ++w)
            if (x.Contient(w)) {
                FTravail.QuantiteHebdo[w - 1] = {};
                FTravail.NbComplicesHebdo[w - 1] = 0;
            }
    // 5.
    if (!complice)
        AjouterContribution(v.Cle.Diagnostic, r, recalculer);
    // 6.
    TAssouplissement* a = jeu != nullptr ? jeu->ChercherPourCle(v.Cle, v.Semaines) : nullptr;
    // An accomplice does not record a contribution of its own. The violation is then kept only if
    // the recount finds another placed course that names this one as accomplice.
    bool garder = !complice;
    // 7. The other placed courses of the resource count again over the weeks.
    if (recalculer) {
        TRelationCoursRessource* rel = RelationCoursRessourceCourante();
        // Each course once, with the weeks of its first relation; a resource has a few dozen relations,
        // so a flat list costs less than a tree of nodes at each placement.
        std::vector<std::pair<uint32_t, S>> autres;
        if (rel != nullptr) {
            // The courses are listed before any is evaluated, because the evaluation may use the
            // relation table itself. The guard puts the caller's relation back as soon as the list
            // is made.
            XiPositionGuard garde(rel);
            const std::vector<uint32_t> relations = RelationsDeRessource(v.Cle.Genre, v.Cle.Ressource);
            autres.reserve(relations.size());
            for (uint32_t n : relations)
                if (XiLireArticle(rel, n) && rel->Cours != cours && SeRencontrentGestionViolation(rel->DomaineRelation, x) &&
                    std::ranges::find(autres, rel->Cours, &std::pair<uint32_t, S>::first) == autres.end())
                    autres.emplace_back(rel->Cours, rel->DomaineRelation & x);
        }
        XiPositionGuard gardeCours(c);
        for (const auto& [autre, w] : autres) {
            // Fathers are passed over because their sons are counted in their own right.
            if (!XiLireArticle(c, autre) || c->Parente == ParenteCours::Pere || !EstPlaceGestionViolation(c->Etat))
                continue;
            // With an empty context the other course is judged on its actual weeks, not on those
            // it could take.
            ContexteCoursViolation vide;
            ContributionPotentielle ra;
            // AjouterContribution takes the violation from the table's current record, so the
            // table is put back on it for each course.
            if (!XiLireArticle(hv, numero) || !EvaluerPourCours(v, vide, ra, w) || ra.Complice != 0)
                continue;
            // The last argument is true because the weeks in play were reset above: a relation
            // that already exists must be counted again in full.
            AjouterContribution(v.Cle.Diagnostic, ra, true);
            if (ra.CompliceEsclave == cours)
                garder = true;
        }
    }
    // 8.
    if (!garder) {
        // The violation may have been created or reset by this very call; it leaves with the
        // relations the recount has just written.
        if (XiLireArticle(hv, numero))
            SupprimerViolationEtRelations(a, true);
        return false;
    }
    if (!EcrireTravail(FTravail, numero))
        return false;
    // Each week touched is judged on its final total. If the relaxation admits them all and no
    // other violated week remains, the violation is deleted and the call returns false; otherwise
    // the reduced weeks are written over the record stored just above.
    if (fils && a != nullptr) {
        // The weeks the relaxation admits leave the violation, and what is stored is what is used.
        TLecturesAssouplissement lectures;
        for (int32_t w = 1; w <= 52; ++w) {
            if (!x.Contient(w))
                continue;
            EvaluationAssouplissement e;
            a->EvaluerQuantiteLue(FTravail.Cle, FTravail.QuantiteHebdo[w - 1], lectures, e);
            if (e.Admis)
                FTravail.DomaineViole.Exclure(w);
            else
                FTravail.DomaineViole.Inclure(w);
        }
        if (FTravail.DomaineViole.EstVide()) {
            if (XiLireArticle(hv, numero))
                SupprimerViolationEtRelations(a, true);
            return false;
        }
        if (!EcrireTravail(FTravail, numero))
            return false;
    }
    // Comes last, since it reads the violated weeks and totals back from the current violation,
    // not from FTravail.
    RecalculerDomainesSiAbsent(a, {});
    return true;
}

void TGestionViolations::EnregistrerViolationsCours(uint32_t cours, const S& semainesDonnees, uint32_t place,
                                                    const ISourceViolations& valeurs, uint8_t frequence,
                                                    const TJeuDAssouplissements* jeu)
{
    // The table is moved only if it does not already stand on the course. An unknown course or
    // number 0 leaves without recording anything.
    TCours* c = TableCoursCourante();
    if (c == nullptr || cours == 0 || (XiNumeroCourant(c) != cours && !XiLireArticle(c, cours)))
        return;
    const S semaines = semainesDonnees & c->DomainePotentiel;
    if (c->Parente == ParenteCours::Pere) {
        XiPositionGuard garde(c);
        // A father is replaced by its sons. They receive the weeks as given, because each call
        // cuts them down to the weeks its own course could take.
        for (uint32_t fils : ListerCoursFils(cours))
            EnregistrerViolationsCours(fils, semainesDonnees, place, valeurs, frequence, jeu);
        return;
    }
    const auto* liste = valeurs.ViolationsALaPlace(place);
    if (liste == nullptr || semaines.EstVide())
        return;
    ContexteCoursViolation contexte;
    contexte.CoursDonne = true;
    // The place of a son is an offset from its father's: with the father tried at place 40 and a
    // son whose Place is 2, the son is evaluated at 42. The list of violations is still the one of
    // the father's place.
    contexte.Place = int32_t(place) + (c->Parente == ParenteCours::Fils ? int32_t(c->Place) : 0);
    contexte.Frequence = frequence;
    for (const auto& v : *liste) {
        if (v && SeRencontrentGestionViolation(v->Semaines, semaines))
            EnregistrerViolation(semaines, *v, contexte, jeu);
        // EnregistrerViolation works on the current course, so the course is put back before the
        // next violation of the list.
        XiLireArticle(c, cours);
    }
}

// For each relation of the current violation, works out the weeks that would stay violated if that
// course were taken away. It starts from the violated weeks and looks again only at those where
// the course contributes. The relations in ignorees are about to be deleted and are skipped.
void TGestionViolations::RecalculerDomainesSiAbsent(const TAssouplissement* a, const std::vector<uint32_t>& ignorees)
{
    TViolation* hv = FTables->Violations();
    TRelationViolationCours* hr = FTables->Relations();
    if (hv == nullptr || hr == nullptr || XiNumeroCourant(hv) == 0)
        return;
    const TViolation v = *hv;
    XiPositionGuard garde(hr);
    TLecturesAssouplissement lectures;
    // Walked at every change of a violation: the list keeps its room (nothing below walks it again).
    FRelationsRecalculees.clear();
    cadre::NumerosDeValeur(hr, sizeof(TRelationViolationCours), IndexRelationViolationCoursComplice, MembreViolation,
                           XiNumeroCourant(hv), FRelationsRecalculees);
    for (uint32_t n : FRelationsRecalculees) {
        if (std::ranges::find(ignorees, n) != ignorees.end() || !XiLireArticle(hr, n))
            continue;
        TRelationViolationCours relation = *hr;
        relation.DomaineVioleSiCoursAbsent = v.DomaineViole;
        for (int32_t w = 1; w <= 52; ++w) {
            if (!relation.Reste.DomaineContribution.Contient(w))
                continue;
            // A copy of the week's total: the subtraction is a trial and must not reach the stored
            // quantity.
            QuantiteViolation q = v.QuantiteHebdo[w - 1];
            SoustraireMontant(v.Cle.Diagnostic, q, relation.Reste.Contribution);
            // Taking a relation of weight 1 from a count of 2 leaves a single course, which is not
            // a violation, so the week drops out. From 3, two remain: the week stays unless the
            // relaxation admits the reduced quantity. RetirerRelations applies the matching limit,
            // fewer than 2, after its subtraction.
            bool sort = v.NbComplicesHebdo[w - 1] < 3;
            if (!sort && a != nullptr) {
                EvaluationAssouplissement e;
                a->EvaluerQuantiteLue(v.Cle, q, lectures, e);
                sort = e.Admis;
            }
            if (sort)
                relation.DomaineVioleSiCoursAbsent.Exclure(w);
        }
        FTables->ModifierRelation(relation);
    }
}

// Answers for the current violation. A week is kept only if it stays violated in each relation
// that involves the course, as contributor, accomplice or father of either. With weeks 1 to 4
// violated and two such relations giving 1 to 3 and 2 to 4, the answer is 2 and 3. Course 0, or a
// course without a relation here, gets the violated weeks as they stand.
S TGestionViolations::SemainesSansCours(uint32_t cours)
{
    TViolation* hv = FTables->Violations();
    TRelationViolationCours* hr = FTables->Relations();
    if (hv == nullptr || XiNumeroCourant(hv) == 0)
        return {};
    S resultat = hv->DomaineViole;
    if (cours == 0 || hr == nullptr)
        return resultat;
    // Read in place on the violation's index: the counts ask this for every record they keep.
    const uint32_t violation = XiNumeroCourant(hv);
    XiPositionGuard garde(hr);
    InitialiserRelationViolationCours(*hr);
    hr->Violation = violation;
    XiChercher(hr, IndexRelationViolationCoursComplice);
    // The index keeps the relations of one violation together, so the walk ends at the first one
    // that belongs to another.
    for (bool ok = XiResultat > 0; ok && hr->Violation == violation;
         ok = XiSuivant(hr, IndexRelationViolationCoursComplice))
        if (hr->Cours == cours || hr->Reste.CompliceEsclave == cours || hr->CoursPere == cours ||
            hr->Reste.PereCompliceEsclave == cours)
            resultat = resultat & hr->DomaineVioleSiCoursAbsent;
    return resultat;
}

// Acts on the current violation. Pass false for avecRelations when the caller deletes the
// relations itself, as RetirerRelations does with its marked list.
void TGestionViolations::SupprimerViolationEtRelations(TAssouplissement* a, bool avecRelations)
{
    TViolation* hv = FTables->Violations();
    if (hv == nullptr || XiNumeroCourant(hv) == 0)
        return;
    if (a != nullptr)
        a->SignalerRetrait();
    // The number and the list are taken first: once the violation is deleted, its record can no
    // longer supply them.
    const uint32_t numero = XiNumeroCourant(hv);
    const std::vector<uint32_t> relations = avecRelations ? RelationsDeViolation(numero) : std::vector<uint32_t>{};
    // The violation's record goes with its relations: the table keeps none that names a missing one.
    FTables->SupprimerViolation();
    // The tables in memory already delete the relations along with the violation. Those numbers
    // then fail to be read and are passed over.
    if (TRelationViolationCours* hr = FTables->Relations())
        for (uint32_t n : relations)
            if (XiLireArticle(hr, n))
                FTables->SupprimerRelation();
}

namespace {

// The violations of one resource on index 4, of the kind unless it is 0xFF, in kind order; the default
// violation is left out. The routine must not move the violation table.
template <class F>
void PourViolationsDeRessource(TViolation* hv, uint8_t genre, uint32_t ressource, uint32_t diagnostic, F& f)
{
    // With the rest of the key at zero, the search lands on the first record of the resource and
    // kind, or on the next one in the index. The test inside the loop settles whether it belongs
    // here.
    std::memset(static_cast<void*>(hv), 0, sizeof(TViolation));
    hv->Cle.Genre = genre;
    hv->Cle.Ressource = ressource;
    hv->Cle.Diagnostic = uint8_t(diagnostic == 0xFF ? 0 : diagnostic);
    XiChercher(hv, IndexViolationRessource);
    const CleViolation defaut = CleViolationParDefaut();
    // The walk goes on from the table's current record, which is why the routine called must leave
    // it in place.
    for (bool ok = XiResultat > 0; ok; ok = XiSuivant(hv, IndexViolationRessource)) {
        if (hv->Cle.Genre != genre || hv->Cle.Ressource != ressource ||
            (diagnostic != 0xFF && hv->Cle.Diagnostic != diagnostic))
            return;
        if (!CleEgale(hv->Cle, defaut))
            f(*hv);
    }
}

// Every resource of the genre that holds violations, once each, with the violations of those the test keeps.
template <class T, class F>
void PourRessourcesAvecViolations(TViolation* hv, uint8_t genre, uint32_t diagnostic, T&& garder, F& f)
{
    // Jumps from one resource to the next instead of reading every record. If resources 3 and 7
    // hold violations, the search from 0 lands on 3, the one from 4 lands on 7, and the one from 8
    // finds nothing of the genre and ends the loop. Each turn fills the buffer again because the
    // inner walk has moved the table.
    uint32_t ressource = 0;
    for (;;) {
        std::memset(static_cast<void*>(hv), 0, sizeof(TViolation));
        hv->Cle.Genre = genre;
        hv->Cle.Ressource = ressource;
        XiChercher(hv, IndexViolationRessource);
        if (XiResultat == 0 || hv->Cle.Genre != genre)
            return;
        ressource = hv->Cle.Ressource;
        if (garder(ressource))
            PourViolationsDeRessource(hv, genre, ressource, diagnostic, f);
        // At the highest number the increment would wrap to 0 and the walk would start over
        // without end.
        if (ressource == UINT32_MAX)
            return;
        ++ressource;
    }
}

// The violations of the resource and of those linked to it, of the kind unless it is 0xFF; the current
// record of the violation table is put back. Each resource's own records are read on index 4: only the
// genres where a link can join two different resources are walked resource by resource, each tested
// once. A resource's records come together, in kind order.
template <class F>
void PourViolationsLiees(TViolation* hv, uint8_t genre, uint32_t ressource, uint32_t diagnostic, F&& f)
{
    if (hv == nullptr)
        return;
    XiPositionGuard garde(hv);
    // Makes the link test for one genre. The resource itself is accepted without asking, so its
    // own violations are counted with those of its linked resources.
    const auto liee = [&](uint8_t g) {
        return [&, g](uint32_t r) { return (g == genre && r == ressource) || RessourcesLiees(genre, ressource, g, r); };
    };
    using G = TGenreRessource;
    switch (genre) {
    case Octet(G::Groupe): // its classes and parts
        PourViolationsDeRessource(hv, genre, ressource, diagnostic, f);
        PourRessourcesAvecViolations(hv, Octet(G::Classe), diagnostic, liee(Octet(G::Classe)), f);
        PourRessourcesAvecViolations(hv, Octet(G::PartieDeClasse), diagnostic, liee(Octet(G::PartieDeClasse)), f);
        break;
    case Octet(G::Classe): // its groups and parts
        PourViolationsDeRessource(hv, genre, ressource, diagnostic, f);
        PourRessourcesAvecViolations(hv, Octet(G::Groupe), diagnostic, liee(Octet(G::Groupe)), f);
        PourRessourcesAvecViolations(hv, Octet(G::PartieDeClasse), diagnostic, liee(Octet(G::PartieDeClasse)), f);
        break;
    case Octet(G::PartieDeClasse): // its groups, its class and the parts linked to it
        PourRessourcesAvecViolations(hv, Octet(G::Groupe), diagnostic, liee(Octet(G::Groupe)), f);
        // A part has one class, found directly from it, so there is no need to test every class
        // that holds violations.
        PourViolationsDeRessource(hv, Octet(G::Classe), ClasseDePartie(ressource), diagnostic, f);
        PourRessourcesAvecViolations(hv, genre, diagnostic, liee(genre), f);
        break;
    case Octet(G::Salle): // the rooms of a room relation either way
        PourRessourcesAvecViolations(hv, genre, diagnostic, liee(genre), f);
        break;
    default: // a teacher is linked to no other resource
        PourViolationsDeRessource(hv, genre, ressource, diagnostic, f);
        break;
    }
}

} // namespace

// Makes three measures in a single walk: the distinct kinds for each resource, the violations of
// the key's kind, and whether one of those overlaps the key's days. The kinds are counted only
// when diagnostics is true, which also widens the walk to all of them.
ComptesViolations TGestionViolations::CompterViolationsLiees(const CleViolation& cle, const S& semaines,
                                                                 uint32_t cours, bool diagnostics)
{
    ComptesViolations r;
    // A resource's records come together in kind order: a kind is new when it differs from the last counted.
    bool premier = true;
    uint8_t genreVu = 0, diagnosticVu = 0;
    uint32_t ressourceVue = 0;
    PourViolationsLiees(FTables->Violations(), cle.Genre, cle.Ressource, diagnostics ? 0xFF : cle.Diagnostic, [&](const TViolation& v) {
        // The weeks without the course read the violation's relations: once a record, and only when asked.
        S sansCours{};
        bool sansCoursLues = false;
        const auto semainesSansCours = [&]() -> const S& {
            if (!sansCoursLues) {
                // Called from inside a walk of the violation table. It is allowed there because it
                // moves only the relation table, and puts that one back.
                sansCours = SemainesSansCours(cours);
                sansCoursLues = true;
            }
            return sansCours;
        };
        if (diagnostics && SeRencontrentGestionViolation(semainesSansCours(), semaines) &&
            (premier || v.Cle.Genre != genreVu || v.Cle.Ressource != ressourceVue || v.Cle.Diagnostic != diagnosticVu)) {
            premier = false;
            genreVu = v.Cle.Genre;
            ressourceVue = v.Cle.Ressource;
            diagnosticVu = v.Cle.Diagnostic;
            ++r.Diagnostics;
        }
        if (v.Cle.Diagnostic != cle.Diagnostic || !SeRencontrentGestionViolation(v.DomaineViole, semaines))
            return;
        // When a course is named, the question is what would remain without it: the violation of
        // the key itself is left out, as are those that would vanish along with the course.
        if (cours != 0 && (CleEgale(v.Cle, cle) || !SeRencontrentGestionViolation(semainesSansCours(), semaines)))
            return;
        ++r.Violations;
        // Both ends of a span of days are included. Days 1 to 2 overlap days 2 to 3, as 2 <= 2 and
        // 1 <= 3, but not days 3 to 4, as 3 <= 2 fails.
        r.Chevauchante = r.Chevauchante || (v.Cle.JourDebut <= cle.JourFin && cle.JourDebut <= v.Cle.JourFin);
    });
    return r;
}

uint32_t TGestionViolations::CompterViolationsRessource(const CleViolation& cle, const S& semaines, uint32_t cours)
{
    return CompterViolationsLiees(cle, semaines, cours, false).Violations;
}

bool TGestionViolations::ExisteViolationChevauchante(const CleViolation& cle, const S& semaines, uint32_t cours)
{
    return CompterViolationsLiees(cle, semaines, cours, false).Chevauchante;
}

uint32_t TGestionViolations::CompterDiagnosticsRessource(uint8_t genre, uint32_t ressource, uint32_t cours,
                                                             const S& semaines)
{
    // Only the genre and the resource matter, since the walk covers all kinds. The kind left at
    // zero affects only the two other measures, which are not used here.
    CleViolation cle{};
    cle.Genre = genre;
    cle.Ressource = ressource;
    return CompterViolationsLiees(cle, semaines, cours, true).Diagnostics;
}

// Judges the current violation and returns a set of failure bits, 0 when the relaxation admits it.
// If no violated week falls within both the request and the relaxation's weeks, nothing is
// evaluated, both counts are zero and the result is 0.
uint8_t TGestionViolations::TesterAssouplissement(const TAssouplissement* a, const S& semaines,
                                                  uint32_t maxContraintes)
{
    TViolation* hv = FTables->Violations();
    if (a == nullptr || hv == nullptr || XiNumeroCourant(hv) == 0)
        return EchecAssouplissement::Quantite;
    const TViolation v = *hv;
    const S x = a->Semaines() & semaines & v.DomaineViole;
    uint8_t echecs = 0;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!x.Contient(w))
            continue;
        EvaluationAssouplissement e;
        a->EvaluerQuantiteAvecSeuil(v.Cle, v.QuantiteHebdo[w - 1], e);
        if (!e.Admis) {
            // One week over the threshold is enough to set the bit.
            echecs |= EchecAssouplissement::Quantite;
            break;
        }
    }
    // Called with course 0, the count includes the violation under test. With Nombre at 2, two
    // violations pass and a third sets the bit; an inactive relaxation allows none.
    if (CompterViolationsRessource(v.Cle, x, 0) > (a->Actif() ? a->Nombre() : 0u))
        echecs |= EchecAssouplissement::Nombre;
    // A maximum of 0 means that the number of different diagnostics is not limited.
    if (maxContraintes != 0 && CompterDiagnosticsRessource(v.Cle.Genre, v.Cle.Ressource, 0, x) > maxContraintes)
        echecs |= EchecAssouplissement::Diagnostics;
    return echecs;
}

// Builds a lookup of the violations that matter to the relaxations. With an active set, those that
// pass every test are left out; with an inactive one, each violation that has a relaxation goes
// in. A violation without a relaxation does not appear in either case.
void TGestionViolationsBase::ConstruireResume(const TJeuDAssouplissements& jeu, const S& semaines)
{
    if (!EstActif())
        return;
    FResume = std::make_unique<std::map<TCleResume, TResumeViolation>>();
    TViolation* hv = FTables->Violations();
    XiPositionGuard garde(hv);
    for (uint32_t n : Violations()) {
        if (!XiLireArticle(hv, n))
            continue;
        // Copied because the tests below walk the violation table through its buffer.
        const TViolation v = *hv;
        const TAssouplissement* a = jeu.ChercherPourCle(v.Cle, v.DomaineViole);
        if (a == nullptr || (jeu.Actif && TesterAssouplissement(a, semaines, jeu.MaxContraintes) == 0))
            continue;
        TResumeViolation resume;
        resume.Cle = v.Cle;
        resume.Semaines = semaines & v.DomaineViole;
        // Weeks run from 1 to 52 and the evaluations from 0 to 51, hence the shift by one. Weeks
        // outside the summary keep a default evaluation.
        for (int32_t w = 1; w <= 52; ++w)
            if (resume.Semaines.Contient(w))
                a->EvaluerQuantiteAvecSeuil(v.Cle, v.QuantiteHebdo[w - 1], resume.Evaluations[size_t(w - 1)]);
        TCleResume cle;
        std::memcpy(cle.data(), &v.Cle, cle.size());
        FResume->emplace(cle, resume);
    }
}

const TResumeViolation* TGestionViolationsBase::ChercherResume(const CleViolation& cle) const
{
    // Null means either that no summary exists or that the key is not in it. The pointer leads
    // into the map, so it must not be kept beyond the next ConstruireResume, which replaces the
    // map.
    if (!FResume)
        return nullptr;
    TCleResume k;
    std::memcpy(k.data(), &cle, k.size());
    const auto it = FResume->find(k);
    return it == FResume->end() ? nullptr : &it->second;
}

uint32_t TGestionViolationsBase::CompterViolationsResume(uint8_t genre, uint32_t ressource, const S& semaines) const
{
    if (!FResume)
        return 0;
    uint32_t n = 0;
    // Goes through the whole summary and counts the resource's own entries only; unlike
    // CompterViolationsLiees, it does not look at linked resources.
    for (const auto& [cle, r] : *FResume)
        if (r.Cle.Genre == genre && r.Cle.Ressource == ressource && SeRencontrentGestionViolation(r.Semaines, semaines))
            ++n;
    return n;
}

// ---- Upkeep as courses move ---------------------------------------------------------------------------------

void TGestionViolationsBase::MettreAJourCours(const S& semaines, TValeursPlacesAssouplies& valeurs,
                                              uint32_t anciennePlace)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !EstActif() || c->Parente == ParenteCours::Pere)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    // A former place equal to the number of places in the week means that the course had none, so
    // there is nothing to withdraw. Otherwise the old contributions leave before the new ones are
    // counted, or the course would weigh twice.
    if (anciennePlace != NombrePlacesSemaine())
        RetirerCours(semaines, FAssouplissements.get());
    uint8_t etat = c->Etat;
    uint32_t place = c->Place;
    bool volatils = false;
    if (c->Parente == ParenteCours::Fils) {
        // A son's state and place are read from its father, and the guard then returns to the son,
        // whose own weeks are used afterwards.
        XiPositionGuard garde(c);
        if (!XiLireArticle(c, c->CoursPere))
            return;
        etat = c->Etat;
        place = c->Place;
        volatils = c->CoursFilsVolatiles;
    }
    // For a course that is no longer placed the work ends here, with its contributions withdrawn
    // and none added.
    if (!EstPlaceGestionViolation(etat))
        return;
    const auto& jeu = FJeuNormal;
    // The violations at the place are computed again only if the values do not hold for this
    // course, these weeks and this place, or if the father says that its sons are volatile.
    // Computing them may move the course table, hence the reading again after it.
    if (jeu && (volatils || !valeurs.EstValide(cours, semaines, place, {}))) {
        jeu->CalculerViolationsALaPlace(cours, semaines, place, valeurs);
        XiLireArticle(c, cours);
    }
    MettreAJourCoursPlace(semaines, valeurs);
}

void TGestionViolationsBase::MettreAJourCoursPlace(const S& semaines, const ISourceViolations& valeurs)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    // The list of violations is looked up at the father's place for a son, while the weeks below
    // are those of the son itself.
    uint32_t place = c->Place;
    if (c->Parente == ParenteCours::Fils) {
        XiPositionGuard garde(c);
        if (XiLireArticle(c, c->CoursPere))
            place = c->Place;
    }
    const S w = semaines & c->DomaineCours;
    const auto* liste = valeurs.ViolationsALaPlace(place);
    if (liste == nullptr || w.EstVide())
        return;
    const TJeuDAssouplissements* jeu = FAssouplissements.get();
    const uint32_t cours = XiNumeroCourant(c);
    // The list may not change while it is read: the records go through the base only.
    for (const auto& v : *liste) {
        // The empty context says that the course is really in place, so its frequency comes from
        // its period and its weeks are its actual ones.
        if (v && SeRencontrentGestionViolation(v->Semaines, w))
            EnregistrerViolation(w, *v, {}, jeu);
        XiLireArticle(c, cours);
    }
}

void TGestionViolationsBase::Reconstruire(TValeursPlacesAssouplies* valeurs)
{
    LibererResume();
    FTables->Vider();
    // Must come before the courses: MettreAJourCours asks EstActif, which would turn the manager
    // off again and empty the tables if the default violation were absent.
    FTables->CreerViolationParDefaut();
    FActif = true;
    TCours* c = TableCoursCourante();
    // Without relaxed values the manager stays active with only the default violation.
    if (c == nullptr || valeurs == nullptr)
        return;
    XiPositionGuard garde(c);
    // The courses are listed first because the updates below move the course table. Fathers are
    // left out, as their sons carry the contributions.
    std::vector<uint32_t> cours;
    const uint32_t n = NombreCours();
    for (uint32_t x = 1; x <= n; ++x)
        if (XiLireArticle(c, x) && c->StatutCours == 0 && c->Parente != ParenteCours::Pere)
            cours.push_back(x);
    const std::shared_ptr<IPatience> jauge =
        CreerPatience(TraduireCle("WinGestionViolationReconstructionDesAssouplissements"), QxPOChiffreProgression);
    jauge->FixerValeurMax(uint32_t(cours.size()));
    jauge->Afficher();
    // The tables have just been emptied, so each course is passed as having no former place and
    // the withdrawal is skipped.
    const uint32_t aucune = NombrePlacesSemaine();
    uint32_t reste = uint32_t(cours.size());
    for (uint32_t x : cours) {
        if (XiLireArticle(c, x))
            MettreAJourCours(c->DomaineCours, *valeurs, aucune);
        // The gauge moves when the number left is a multiple of ten: with 25 courses it shows 5,
        // 15, then 25.
        if (--reste % 10 == 0)
            jauge->FixerValeur(uint32_t(cours.size()) - reste);
    }
    jauge->Masquer();
    valeurs->Invalider(0);
}

void TGestionViolationsBase::MajAssouplissementRessources(const std::vector<std::pair<uint8_t, uint32_t>>& ressources,
                                                          const S& semaines, TValeursPlacesAssouplies& valeurs)
{
    TCours* c = TableCoursCourante();
    TRelationCoursRessource* rel = RelationCoursRessourceCourante();
    if (c == nullptr || rel == nullptr || !EstActif())
        return;
    XiPositionGuard garde(c);
    std::vector<uint32_t> cours;
    {
        XiPositionGuard gardeRelations(rel);
        // A course can use several of the resources; the set lets it in once. The insertion is the
        // last test of the condition, so only courses that pass all the others are noted.
        std::set<uint32_t> vus;
        for (const auto& [genre, ressource] : ressources)
            for (uint32_t n : RelationsDeRessource(genre, ressource))
                if (XiLireArticle(rel, n) && SeRencontrentGestionViolation(rel->DomaineRelation, semaines) &&
                    XiLireArticle(c, rel->Cours) && EstPlaceGestionViolation(c->Etat) && c->Parente != ParenteCours::Pere &&
                    vus.insert(rel->Cours).second)
                    cours.push_back(rel->Cours);
    }
    const auto travail = [&] {
        for (uint32_t x : cours)
            if (XiLireArticle(c, x))
                MettreAJourCours(semaines, valeurs, uint32_t(PlaceDuCours(*c)));
    };
    if (cours.size() >= 20)
        ExecuterSousPatience(TraduireCle("WinGestionViolationMajAssouplissement"), travail);
    else
        travail();
}

void TGestionViolationsBase::RetirerCours(const S& semaines, const TJeuDAssouplissements* jeu)
{
    TCours* c = TableCoursCourante();
    TRelationViolationCours* hr = FTables->Relations();
    if (c == nullptr || hr == nullptr || !EstActif())
        return;
    // The course's own relations first, then those naming it as accomplice.
    std::vector<uint32_t> relations, complice;
    // A filter of 0 takes in the diagnostics of all kinds.
    CollecterRelationsCours(semaines, 0, complice, relations);
    relations.insert(relations.end(), complice.begin(), complice.end());
    RetirerRelations(relations, semaines, jeu);
}

// Takes the contributions of the given relations out of their violations over the weeks. Relations
// are only marked during the walk and deleted at the end, so the numbers in the list keep their
// meaning; a marked one is skipped when its turn comes. FTravail is overwritten for each relation.
void TGestionViolationsBase::RetirerRelations(const std::vector<uint32_t>& relations, const S& semaines,
                                              const TJeuDAssouplissements* jeu)
{
    TViolation* hv = FTables->Violations();
    TRelationViolationCours* hr = FTables->Relations();
    // The relations to delete once every violation is walked: a few, kept in a flat list.
    std::vector<uint32_t> marquees;
    const auto marquer = [&](uint32_t n) {
        if (std::ranges::find(marquees, n) == marquees.end())
            marquees.push_back(n);
    };
    for (uint32_t n : relations) {
        if (std::ranges::find(marquees, n) != marquees.end() || !XiLireArticle(hr, n))
            continue;
        TRelationViolationCours relation = *hr;
        const S retirees = relation.Reste.DomaineContribution & semaines;
        if (retirees.EstVide() || !XiLireArticle(hv, relation.Violation))
            continue;
        FTravail = *hv;
        TAssouplissement* a = jeu != nullptr ? jeu->ChercherPourCle(FTravail.Cle, FTravail.DomaineViole) : nullptr;
        const S avant = FTravail.DomaineViole;
        TLecturesAssouplissement lectures;
        for (int32_t w = 1; w <= 52; ++w) {
            if (!retirees.Contient(w))
                continue;
            // The exact reverse of AjouterContribution for one week: the same amount and the same
            // weight.
            SoustraireMontant(FTravail.Cle.Diagnostic, FTravail.QuantiteHebdo[w - 1], relation.Reste.Contribution);
            FTravail.NbComplicesHebdo[w - 1] -= PoidsDe(relation);
            // Fewer than two courses cannot violate: with two relations of weight 1, taking one
            // leaves 1 and the week drops out. With more left, the relaxation decides on the
            // reduced quantity.
            bool sort = FTravail.NbComplicesHebdo[w - 1] < 2;
            if (!sort && a != nullptr) {
                EvaluationAssouplissement e;
                a->EvaluerQuantiteLue(FTravail.Cle, FTravail.QuantiteHebdo[w - 1], lectures, e);
                sort = e.Admis;
            }
            if (sort)
                FTravail.DomaineViole.Exclure(w);
        }
        const uint32_t violation = relation.Violation;
        if (!FTravail.DomaineViole.EstVide()) {
            if (a != nullptr)
                a->SignalerRetrait();
            EcrireTravail(FTravail, violation);
            // A relation left without a contributed week has no purpose and is marked; otherwise
            // it is read again and stored with its remaining weeks.
            relation.Reste.DomaineContribution = relation.Reste.DomaineContribution - semaines;
            if (relation.Reste.DomaineContribution.EstVide()) {
                marquer(n);
            } else if (XiLireArticle(hr, n)) {
                FTables->ModifierRelation(relation);
            }
            (void)avant;
            // The other courses' answers depend on the totals just written, so they are worked out
            // again, leaving aside the relations that are about to go.
            if (XiLireArticle(hv, violation))
                RecalculerDomainesSiAbsent(a, marquees);
        } else {
            // No violated week is left: all the relations of the violation are marked, whichever
            // course they belong to, and the violation is deleted alone since the final loop takes
            // care of them.
            for (uint32_t m : RelationsDeViolation(violation))
                marquer(m);
            if (XiLireArticle(hv, violation))
                SupprimerViolationEtRelations(a, false);
        }
    }
    std::ranges::sort(marquees);
    for (uint32_t n : marquees)
        if (XiLireArticle(hr, n))
            FTables->SupprimerRelation();
}

// The current course takes over the relations of the former one, as contributor and as accomplice,
// together with the father that goes with each role. The totals do not change, because the
// contributions only change hands.
void TGestionViolationsBase::RemplacerCoursDansRelations(uint32_t ancien, const S& semaines,
                                                         const TJeuDAssouplissements* jeu)
{
    TCours* c = TableCoursCourante();
    TRelationViolationCours* hr = FTables->Relations();
    if (c == nullptr || hr == nullptr || ancien == 0)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    const uint32_t pere = PereDeCours(cours);
    for (uint32_t n : RelationsDeCours(ancien)) {
        if (!XiLireArticle(hr, n))
            continue;
        TRelationViolationCours relation = *hr;
        bool change = false;
        if (relation.Cours == ancien)
            relation.Cours = cours, relation.CoursPere = pere, change = true;
        if (relation.CoursPere == ancien)
            relation.CoursPere = pere, change = true;
        if (relation.Reste.CompliceEsclave == ancien)
            relation.Reste.CompliceEsclave = cours, relation.Reste.PereCompliceEsclave = pere, change = true;
        if (relation.Reste.PereCompliceEsclave == ancien)
            relation.Reste.PereCompliceEsclave = pere, change = true;
        if (change)
            FTables->ModifierRelation(relation);
    }
    // The current course may have fewer weeks than the relations it inherits. Over weeks 1 to 10
    // with a course that has 1 to 6, the contributions of 7 to 10 are withdrawn here, after the
    // renaming so that they are found under the new course.
    RetirerCours(semaines - c->DomaineCours, jeu);
}

// Gives the relations of the former course to the current one, merging where both already have a
// relation to the same violation. The violation's own weeks and totals are not rewritten.
void TGestionViolationsBase::TransfererRelationsCours(uint32_t ancien)
{
    TCours* c = TableCoursCourante();
    TRelationViolationCours* hr = FTables->Relations();
    if (c == nullptr || hr == nullptr || ancien == 0)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    const uint32_t pere = PereDeCours(cours);
    for (uint32_t n : RelationsDeCours(ancien)) {
        if (!XiLireArticle(hr, n))
            continue;
        TRelationViolationCours relation = *hr;
        const bool commeCours = relation.Cours == ancien;
        // The same violation in the same role on the kept course takes both contributions.
        uint32_t existante = 0;
        for (uint32_t m : RelationsDeViolation(relation.Violation)) {
            if (m == n || !XiLireArticle(hr, m))
                continue;
            if ((commeCours && hr->Cours == cours && hr->Reste.CompliceEsclave == relation.Reste.CompliceEsclave) ||
                (!commeCours && hr->Reste.CompliceEsclave == cours && hr->Cours == relation.Cours))
                existante = m;
        }
        if (existante != 0 && XiLireArticle(hr, existante)) {
            TRelationViolationCours autre = *hr;
            // The contributed weeks add up, while the weeks violated without the course are
            // intersected: a week stays violated in its absence only if it did so for both
            // relations. The former relation is then deleted, not renamed, which would give two
            // for the same violation and role.
            autre.Reste.DomaineContribution = autre.Reste.DomaineContribution | relation.Reste.DomaineContribution;
            autre.DomaineVioleSiCoursAbsent = autre.DomaineVioleSiCoursAbsent & relation.DomaineVioleSiCoursAbsent;
            FTables->ModifierRelation(autre);
            if (XiLireArticle(hr, n))
                FTables->SupprimerRelation();
            continue;
        }
        if (commeCours)
            relation.Cours = cours, relation.CoursPere = pere;
        else
            relation.Reste.CompliceEsclave = cours, relation.Reste.PereCompliceEsclave = pere;
        if (XiLireArticle(hr, n))
            FTables->ModifierRelation(relation);
    }
}

// Adds to the copy the relations in which the source is the contributor, limited to the copy's
// weeks; those where it is merely the accomplice are not copied. The list is a snapshot, so the
// relations added here are not visited in turn.
void TGestionViolationsBase::CopierViolationsDuCours(uint32_t source, uint32_t copie)
{
    TCours* c = TableCoursCourante();
    TRelationViolationCours* hr = FTables->Relations();
    TViolation* hv = FTables->Violations();
    if (c == nullptr || hr == nullptr || hv == nullptr || source == 0 || copie == 0)
        return;
    S semainesCopie;
    {
        XiPositionGuard garde(c);
        if (!XiLireArticle(c, copie))
            return;
        semainesCopie = c->DomaineCours;
    }
    XiPositionGuard gardeV(hv);
    for (uint32_t n : RelationsDeCours(source)) {
        if (!XiLireArticle(hr, n) || hr->Cours != source)
            continue;
        const TRelationViolationCours relation = *hr;
        TResteRelationViolation reste = relation.Reste;
        reste.DomaineContribution = reste.DomaineContribution & semainesCopie;
        if (reste.DomaineContribution.EstVide() || !XiLireArticle(hv, relation.Violation))
            continue;
        FTravail = *hv;
        // If the relation cannot be added, the totals stay as they were, so the violation does not
        // count a course that has no relation to it.
        if (!FTables->AjouterRelation(copie, relation.Violation, relation.DomaineVioleSiCoursAbsent, reste))
            continue;
        for (int32_t w = 1; w <= 52; ++w)
            if (reste.DomaineContribution.Contient(w)) {
                AjouterMontant(FTravail.Cle.Diagnostic, FTravail.QuantiteHebdo[w - 1], reste.Contribution);
                // The copied relation keeps its accomplice, so it weighs the same as the source's
                // and a later withdrawal takes off what was added.
                FTravail.NbComplicesHebdo[w - 1] += PoidsDe(relation);
            }
        EcrireTravail(FTravail, relation.Violation);
    }
}

// ---- The manager of the main base -------------------------------------------------------------------------

TValeursPlacesAssouplies* ValeursPlacesAssouplies(TValeursPlaces* valeurs)
{
    // Null for a null pointer and for values that are not of the relaxed kind; Reconstruire
    // accepts that null.
    return dynamic_cast<TValeursPlacesAssouplies*>(valeurs);
}

void ReconstruireViolations(TGestionViolationsBase* gestion, TValeursPlaces* valeurs)
{
    if (gestion != nullptr)
        gestion->Reconstruire(ValeursPlacesAssouplies(valeurs));
}

ContraintesAssouplissables ContraintesAssouplissablesUtilisees()
{
    ContraintesAssouplissables r;
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (p != nullptr) {
        XiPositionGuard garde(p);
        // These two teachers stand for "no name" and "not designated", so limits set on them do
        // not count as constraints in use.
        const uint32_t sansNom = ProfesseurSansNom(), nonDesigne = ProfesseurNonDesigne();
        const uint32_t n = XiNombreArticles(p);
        for (uint32_t x = 1; x <= n; ++x) {
            if (x == sansNom || x == nonDesigne || !XiLireArticle(p, x))
                continue;
            if (p->MaxHeuresParJour != 0)
                r.Drapeaux |= 0x1;
            if (p->MaxHeuresMatin != 0 || p->MaxHeuresApresMidi != 0)
                r.Drapeaux |= 0x2;
            if (p->JoursLibresGarantis != 0)
                r.Drapeaux |= 0x4;
            if (p->DemiJoursLibresGarantis != 0)
                r.Drapeaux |= 0x8;
            if (p->TravailEnDemiJournee != 0 || p->MaxMatinsTravailles != 8 || p->MaxApresMidisTravailles != 8)
                r.Drapeaux |= 0x10;
            // A guarantee of shortened half-days needs both a number of days and an hour; one
            // without the other does not raise the flag.
            if ((p->NombreMatinsEcourtes != 0 && p->HeureMatinsEcourtes != 0) ||
                (p->NombreApresMidisEcourtes != 0 && p->HeureApresMidisEcourtes != 0))
                r.Drapeaux |= 0x20;
        }
    }
    auto* c = cadre::Article<TClasse>(TableClasse);
    if (c != nullptr) {
        XiPositionGuard garde(c);
        const uint32_t sansNom = ClasseSansNom();
        const uint32_t n = XiNombreArticles(c);
        for (uint32_t x = 1; x <= n; ++x) {
            if (x == sansNom || !XiLireArticle(c, x))
                continue;
            if (c->MaxHeuresParJour != 0)
                r.Drapeaux |= 0x40;
            if (c->MaxHeuresMatin != 0 || c->MaxHeuresApresMidi != 0)
                r.Drapeaux |= 0x80;
            if ((c->NombreJoursEcourtesMatin != 0 && c->PasJoursEcourtesMatin != 0) ||
                (c->NombreJoursEcourtesApresMidi != 0 && c->PasJoursEcourtesApresMidi != 0))
                r.Drapeaux |= 0x400;
        }
    }
    const auto& poids = InfosBase().PoidsPedagogiques;
    if (poids[2] != 0)
        r.Drapeaux |= 0x100;
    if (poids[1] != 0 || poids[3] != 0)
        r.Drapeaux |= 0x200;
    if (TContrainteMatiereClasse* m = HandleContraintesMatieres()) {
        XiPositionGuard garde(m);
        const uint32_t sansNom = MatiereSansNom();
        const uint32_t n = XiNombreArticles(m);
        // Each kind of incompatibility sets the bit of its own number: 4 gives 0x10. The result
        // has eight bits, so values of 8 or more are left out.
        for (uint32_t x = 1; x <= n; ++x)
            if (XiLireArticle(m, x) && m->Classe != 0 && m->Matiere1 != sansNom && m->Matiere2 != sansNom &&
                m->Incompatibilite < 8)
                r.Matieres |= uint8_t(1u << m->Incompatibilite);
    }
    return r;
}

void ReconstruireViolationsSiNecessaire(TGestionViolationsBase* gestion, TValeursPlaces* valeurs)
{
    if (gestion == nullptr || !gestion->EstActif())
        return;
    const ContraintesAssouplissables r = ContraintesAssouplissablesUtilisees();
    // Rebuilds only for some of the constraints. For teachers: the morning and afternoon maxima,
    // the guaranteed free half-days and the worked half-days. For classes: the morning and
    // afternoon maxima. Then the weights at indexes 1 and 3, and the incompatibilities numbered 0
    // and 4.
    if ((r.Drapeaux & (0x2 | 0x8 | 0x10 | 0x80 | 0x200)) != 0 || (r.Matieres & 0x11) != 0)
        ReconstruireViolations(gestion, valeurs);
}

TParametresContraintesRessource ParametresContraintesRessource(uint8_t genre)
{
    void* table = TableDeGenreRessource(genre);
    // Reads the resource on which its table currently stands; with no table for the genre, or no
    // current record, the block is all zeros.
    return table != nullptr ? ParametresContraintesRessourceDe(genre, XiNumeroCourant(table))
                            : TParametresContraintesRessource{};
}

// Packs a resource's limits in four-byte numbers at fixed offsets, after the genre in the first
// byte. What a genre does not have stays at zero, and so does the whole block when the resource
// cannot be read. The guard puts the table back on its record.
TParametresContraintesRessource ParametresContraintesRessourceDe(uint8_t genre, uint32_t ressource)
{
    using octets::PutU32;
    TParametresContraintesRessource p{};
    void* table = TableDeGenreRessource(genre);
    if (table == nullptr || ressource == 0)
        return p;
    XiPositionGuard garde(table);
    if (!XiLireArticle(table, ressource))
        return p;
    uint8_t* o = p.data();
    o[0] = genre;
    PutU32(o + 4, ressource);
    // One occurrence by default; teachers and rooms replace it with their own number.
    PutU32(o + 8, 1);
    const auto limites = [o](const auto& r) {
        PutU32(o + 12, r.TravailEnDemiJournee);
        PutU32(o + 16, r.MaxHeuresParJour);
        PutU32(o + 20, r.MaxHeuresMatin);
        PutU32(o + 24, r.MaxHeuresApresMidi);
        PutU32(o + 28, r.MaxMatinsTravailles);
        PutU32(o + 32, r.MaxApresMidisTravailles);
    };
    switch (genre) {
    case GenreRessource::Professeur: {
        const auto* t = static_cast<const TProfesseur*>(table);
        PutU32(o + 8, t->NombreDOccurences);
        limites(*t);
        PutU32(o + 36, t->JoursLibresGarantis);
        PutU32(o + 40, t->DemiJoursLibresGarantis);
        PutU32(o + 44, t->NombreMatinsEcourtes);
        PutU32(o + 48, t->HeureMatinsEcourtes);
        PutU32(o + 52, t->NombreApresMidisEcourtes);
        PutU32(o + 56, t->HeureApresMidisEcourtes);
        break;
    }
    case GenreRessource::Classe: {
        const auto* t = static_cast<const TClasse*>(table);
        limites(*t);
        // A class uses the same offsets, 44 to 56, for its shortened days as a teacher does for
        // shortened mornings and afternoons; 36 and 40 stay at zero, as it has no guaranteed free
        // days here.
        PutU32(o + 44, t->NombreJoursEcourtesMatin);
        PutU32(o + 48, t->PasJoursEcourtesMatin);
        PutU32(o + 52, t->NombreJoursEcourtesApresMidi);
        PutU32(o + 56, t->PasJoursEcourtesApresMidi);
        break;
    }
    case GenreRessource::Partie: {
        const uint32_t classe = ClasseDePartie(ressource);
        // A part takes the limits of its class, then its own genre and number are written over
        // those of the class. The call goes one level deep, since the case of a class does not
        // call again.
        p = ParametresContraintesRessourceDe(GenreRessource::Classe, classe);
        o[0] = genre;
        PutU32(o + 4, ressource);
        PutU32(o + 8, 1);
        break;
    }
    case GenreRessource::Salle:
        PutU32(o + 8, static_cast<const TSalle*>(table)->NombreDOccurences);
        break;
    default:
        break;
    }
    return p;
}

void RetirerCoursDesViolations(TGestionViolationsBase* gestion, const S& semaines)
{
    // Acts on the current course; a null or inactive manager makes the call do nothing.
    if (gestion != nullptr && gestion->EstActif())
        gestion->RetirerCours(semaines, gestion->JeuAssouplissements());
}

// The parameter is the former course; the one that replaces it is the current record of the course
// table, which the caller must have positioned.
void RemplacerCoursDansViolations(TGestionViolationsBase* gestion, uint32_t cours, const S& semaines)
{
    if (gestion != nullptr && gestion->EstActif())
        gestion->RemplacerCoursDansRelations(cours, semaines, gestion->JeuAssouplissements());
}
