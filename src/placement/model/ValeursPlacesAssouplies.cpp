/*
 * Decides, for a relaxable constraint that forbids some weeks at a place, which of them stay
 * allowed, and lists the violation this would cause. Once DefinirViolableCourant has accepted a
 * violable, Interdire and InterdireSemaines go through EvaluerInterdiction, which lists a
 * potential violation, asks AssouplirViolation for the admitted weeks and leaves the others to the
 * base class. A cumulative table applying a decrement registers itself in IntermediaireEnCours, so
 * the same path also tests its excess and lowers its thresholds. Initialiser resets the lists and
 * the remembered answers these steps share. Without a current violable, interdictions go straight
 * to the base class.
 */
#include "placement/model/ValeursPlacesAssouplies.h"

#include "framework/codes/DataChange.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/Contraintes.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "model/records/PartiesDeClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <climits>
#include <cstring>

// The unsigned bound comes first: a negative kind converted to uint32_t becomes huge and is
// rejected before the conversion back to int32_t for the set lookup.
bool EstDiagnosticAssouplissable(uint32_t type)
{
    return type < uint32_t(NombreTypesDiagnostic) && TypesAssouplissables.Contient(int32_t(type));
}

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TDimensionsGrille& dimensions, TReserveVI& reserve,
                                                   TReserveVI& reserveAssouplies,
                                                   TJeuDAssouplissements* assouplissements)
    : TValeursPlaces(dimensions, reserve), Assouplissements(assouplissements), FReserveVIAssouplies(&reserveAssouplies)
{
    FParPlace.resize(NombrePlaces());
}

// The pointer is cleared before the tests, so a violable that is refused never leaves the previous
// one in force. A null pointer here is what sends later interdictions down the plain path.
void TValeursPlacesAssouplies::DefinirViolableCourant(TViolable* violable)
{
    FViolableCourant = nullptr;
    if (violable == nullptr || !EstDiagnosticAssouplissable(violable->TypeViolation()))
        return;
    const ISuiviViolations* g = SuiviViolations();
    if (g && g->RecueilleViolations())
        FViolableCourant = violable;
}

uint32_t TValeursPlacesAssouplies::CoursEvalue() const { return Contexte != nullptr ? Contexte->Cours : 0; }

// Answers from a ring of 16 remembered results, compared on all four arguments. A changed
// modification generation discards the whole ring, since any count in it may be stale. The manager
// is dereferenced without a test: the caller must have checked SuiviViolations() first, as
// AssouplirViolation does.
ComptesViolations TValeursPlacesAssouplies::CompterViolationsLiees(const CleViolation& cle, uint64_t semaines,
                                                                   uint32_t cours, bool diagnostics)
{
    const uint64_t generation = GenerationDesModifications();
    if (generation != FGenerationComptes) {
        OublierComptes();
        FGenerationComptes = generation;
    }
    for (uint32_t i = 0; i < FNombreComptes; ++i) {
        const CompteRetenu& r = FComptes[i];
        if (r.Semaines == semaines && r.Cours == cours && r.Diagnostics == diagnostics &&
            std::memcmp(&r.Cle, &cle, sizeof cle) == 0)
            return r.Comptes;
    }
    const ComptesViolations comptes =
        SuiviViolations()->ComptesLies(cle, DomaineDeMot(semaines), cours, diagnostics);
    // The oldest slot is overwritten once the ring is full: the 17th result goes to slot 0 while
    // the number of valid entries stays at 16.
    CompteRetenu& r = FComptes[FProchainCompte];
    r = {cle, semaines, cours, diagnostics, comptes};
    FProchainCompte = (FProchainCompte + 1) % uint32_t(FComptes.size());
    FNombreComptes = std::min(FNombreComptes + 1, uint32_t(FComptes.size()));
    return comptes;
}

// Visits just the span of places that received a list. In the empty state the span runs from
// UINT32_MAX to 0, so the loop does not start. The test against the size matters after Initialiser
// has shrunk FParPlace, when the span may still reach beyond its end.
void TValeursPlacesAssouplies::ViderListes()
{
    for (uint32_t p = FPremiereListe; p <= FDerniereListe && p < FParPlace.size(); ++p) {
        for (auto& v : FParPlace[p])
            RendreViolationPotentielle(std::move(v), FReserve);
        FParPlace[p].clear();
    }
    FPremiereListe = UINT32_MAX;
    FDerniereListe = 0;
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics,
                                           bool exclusionsIgnorables, const TypeDomaineHebdomadaire& semaines)
{
    // Cleared before the base call, so an interdiction raised from there would take the plain path
    // rather than relax for the previous evaluation's violable.
    FViolableCourant = nullptr;
    TValeursPlaces::Initialiser(contexte, diagnostics, exclusionsIgnorables, semaines);
    if (FParPlace.size() != NombrePlaces())
        FParPlace.resize(NombrePlaces());
    ViderListes();
    OublierComptes();
    // Makes the next AssouplirViolation ask the manager again, even when no record has changed
    // since the previous evaluation.
    FActifVerifie = false;
}

// The pool owns the table in both branches; callers get a borrowed pointer. The static_cast holds
// as long as this second pool receives nothing but relaxed tables, so it must not be shared with
// plain ones.
TValeursIntermediaires* TValeursPlacesAssouplies::NouvellesValeursIntermediaires()
{
    if (TValeursIntermediaires* vi = FReserveVIAssouplies->Prendre(*this)) {
        static_cast<TValeursIntermediairesAssouplies*>(vi)->Reprendre();
        return vi;
    }
    auto nouvelle = std::make_unique<TValeursIntermediairesAssouplies>(*this);
    // Taken before the move, which leaves the unique_ptr null.
    TValeursIntermediaires* vi = nouvelle.get();
    FReserveVIAssouplies->Ajouter(std::move(nouvelle));
    return vi;
}

void TValeursPlacesAssouplies::ViderReserve()
{
    FReserveVIAssouplies->Vider();
    TValeursPlaces::ViderReserve();
}

// The potential violations are not copied: the lists here are emptied and those of the source stay
// with it. TransfererViolations must therefore come after this call, or what it moved would be
// dropped.
void TValeursPlacesAssouplies::Copier(const TValeursPlaces& source)
{
    TValeursPlaces::Copier(source);
    ViderListes();
    OublierComptes();
}

const std::vector<std::unique_ptr<TViolationPotentielle>>* TValeursPlacesAssouplies::ViolationsALaPlace(uint32_t place) const
{
    return place < FParPlace.size() ? &FParPlace[place] : nullptr;
}

// The pointer returned belongs to the list and stays valid when the list grows, because the vector
// moves the unique_ptr and not the object. ViderListes ends its life by giving the object back to
// the reserve.
TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationPotentielle(uint64_t semaines, uint32_t place,
                                                                             std::unique_ptr<TViolationPotentielle> v)
{
    if (!v || place >= FParPlace.size())
        return nullptr;
    // With weeks 0b0110 asked and a violation covering 0b0011, 0b0010 is kept. If nothing remains,
    // the object returns to the reserve and the list is untouched.
    v->Semaines = v->Semaines & DomaineDeMot(semaines);
    if (v->Semaines.EstVide()) {
        RendreViolationPotentielle(std::move(v), FReserve);
        return nullptr;
    }
    auto& liste = FParPlace[place];
    for (auto& autre : liste)
        if (autre && autre->MemeViolation(*v)) {
            // The listed violation gathers the weeks of successive calls, so the caller may get
            // back more weeks than it asked for. AssouplirViolation intersects them with its own
            // weeks for that reason.
            autre->Semaines = autre->Semaines | v->Semaines;
            RendreViolationPotentielle(std::move(v), FReserve);
            return autre.get();
        }
    liste.push_back(std::move(v));
    FPremiereListe = std::min(FPremiereListe, place);
    FDerniereListe = std::max(FDerniereListe, place);
    return liste.back().get();
}

// Replaces the list of this place instead of merging into it; what was there is destroyed. The
// source must be another object, since its list is cleared after the move. The span is widened
// here so that ViderListes will find the moved violations.
void TValeursPlacesAssouplies::TransfererViolations(TValeursPlacesAssouplies& source, uint32_t place)
{
    if (place >= FParPlace.size() || place >= source.FParPlace.size())
        return;
    FParPlace[place] = std::move(source.FParPlace[place]);
    source.FParPlace[place].clear();
    FPremiereListe = std::min(FPremiereListe, place);
    FDerniereListe = std::max(FDerniereListe, place);
}

// Splits the weeks into two disjoint sets whose union is the weeks asked. The result starts with
// all of them forbidden, so an early return means that nothing is relaxed.
InterdictionAssouplie TValeursPlacesAssouplies::EvaluerInterdiction(uint64_t semaines, uint32_t place)
{
    InterdictionAssouplie r;
    r.SemainesInterdites = semaines;
    if (FViolableCourant == nullptr)
        return r;
    // Listed before the decision is known, so the violation remains in the list even if the weeks
    // end up refused.
    TViolationPotentielle* v = AjouterViolationPotentielle(
        semaines, place, CreerViolationPotentielle(FViolableCourant->Descripteur, FReserve));
    if (v == nullptr)
        return r;
    EvaluationAssouplissement e;
    e.Admis = FViolableCourant->DrapeauDepassement != 0;
    e.Marges = FViolableCourant->Depassement;
    r.SemainesAssouplies = AssouplirViolation(semaines, *v, e, place) & semaines;
    r.SemainesInterdites = semaines & ~r.SemainesAssouplies;
    return r;
}

// Builds two separate answers: r, the weeks admitted by the relaxation itself, and d, the weeks
// already covered by a summary of violations. A test that clears one leaves the other standing.
// The early returns refuse both.
uint64_t TValeursPlacesAssouplies::AssouplirViolation(uint64_t semaines, const TViolationPotentielle& v,
                                                      const EvaluationAssouplissement& evaluation, uint32_t place)
{
    ISuiviViolations* g = SuiviViolations();
    TJeuDAssouplissements* jeu = Assouplissements;
    // 1.
    TAssouplissement* a = jeu != nullptr ? jeu->ChercherPourCle(v.Cle, v.Semaines) : nullptr;
    if (a == nullptr || !g || !g->AssouplissementActif())
        return 0;
    // The default violation is looked for once an evaluation, and again only after a record changed.
    const uint64_t generation = GenerationDesModifications();
    // A positive answer alone is remembered. While the manager answers no, the flag and generation
    // are not updated and the question is put again at the next call.
    if (!FActifVerifie || generation != FGenerationActif) {
        if (!g->AssouplissementEnVigueur())
            return 0;
        FActifVerifie = true;
        FGenerationActif = generation;
    }
    const uint64_t communes = semaines & MotSemaines(v.Semaines);
    const TypeDomaineHebdomadaire semainesV = DomaineDeMot(communes);
    // 2. The weeks of the summary: a part of class is also sought under its class.
    uint64_t d = 0;
    uint32_t n = 0;
    const TResumeViolation* resume = g->Resume(v.Cle);
    if (resume == nullptr && v.Cle.Genre == 3) {
        CleViolation cle = v.Cle;
        cle.Genre = 2;
        cle.Ressource = ClasseDePartie(v.Cle.Ressource);
        resume = g->Resume(cle);
    }
    if (resume != nullptr) {
        d = communes & MotSemaines(resume->Semaines);
        // Counts with the summary's own key and not v.Cle, because the search above may have
        // settled on the class instead of the part.
        if (d != 0)
            n = g->CompterResume(resume->Cle.Genre, resume->Cle.Ressource, semainesV);
    }
    // 3, 4.
    if (jeu->Actif && a->Actif())
        n = std::max<uint32_t>(n, a->Nombre());
    if (n == 0)
        return 0;
    // 5. The counts of steps 5 and 6 come from one walk of the resources' violations.
    const uint32_t cours = CoursEvalue();
    const uint32_t maximum = jeu->MaxContraintes;
    const ComptesViolations comptes = CompterViolationsLiees(v.Cle, communes, cours, maximum != 0);
    // The allowance is used up once the linked violations reach it: with n at 3, two existing
    // violations let the evaluation go on and three refuse it.
    if (comptes.Violations >= n)
        return 0;
    // 6.
    uint64_t r = semaines;
    // A maximum of 0 means no limit on diagnostics, which is also why they were not requested in
    // the count. With a maximum of 2, two diagnostics pass and three clear r. The summary weeks in
    // d survive this step.
    if (!jeu->Actif || comptes.Chevauchante || (maximum != 0 && comptes.Diagnostics > maximum) || !a->Concerne(v.Cle))
        r = 0;
    // 7. An amount beyond the constraint's own limit.
    if (!evaluation.Admis) {
        if (r != 0 && !a->SeuilAdmet(evaluation))
            r = 0;
        // d can be non-zero only if a summary was found, so resume is not null here.
        if (d != 0 && !a->TesterResume(evaluation, DomaineDeMot(d), resume))
            d = 0;
    }
    // 8.
    if (r != 0 && IntermediaireEnCours != nullptr)
        return IntermediaireEnCours->AssouplirSemaines(r, place, d);
    return r | d;
}

// With a single week the split is all or nothing: either the week is still forbidden and the base
// class handles it, or it is admitted and the base interdiction is not called. The diagnostic is
// recorded for an admitted week too.
bool TValeursPlacesAssouplies::Interdire(int32_t semaine, uint32_t place, TCauseValeurs cause, bool parRessource,
                                         uint32_t type)
{
    if (FViolableCourant == nullptr || !EstDiagnosticAssouplissable(type))
        return TValeursPlaces::Interdire(semaine, place, cause, parRessource, type);
    const uint64_t w = MotSemaine(semaine);
    const InterdictionAssouplie r = EvaluerInterdiction(w, place);
    if (r.SemainesInterdites != 0)
        return TValeursPlaces::Interdire(semaine, place, cause, parRessource, type);
    MarquerAssoupli(w, place, type);
    if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
        Diagnostics->AjouterSemaine(semaine, place, TypeDiagnostic(type), parRessource, cause.A, cause.B);
    return true;
}

void TValeursPlacesAssouplies::InterdireSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie,
                                                 TCauseValeurs cause, bool parRessource, uint32_t type)
{
    if (FViolableCourant == nullptr || !EstDiagnosticAssouplissable(type)) {
        TValeursPlaces::InterdireSemaines(semaines, place, sortie, cause, parRessource, type);
        return;
    }
    // Set here because the base call is skipped when all the weeks are admitted; the caller must
    // then read 0.
    sortie = 0;
    if ((semaines & MasqueSemainesAnnee) == 0)
        return;
    const InterdictionAssouplie r = EvaluerInterdiction(semaines, place);
    // The base class sees the refused weeks alone: for 0b0111 with 0b0010 relaxed it receives
    // 0b0101, so sortie cannot be computed from the relaxed week.
    if (r.SemainesInterdites != 0)
        TValeursPlaces::InterdireSemaines(r.SemainesInterdites, place, sortie, cause, parRessource, type);
    if (r.SemainesAssouplies != 0) {
        MarquerAssoupli(r.SemainesAssouplies, place, type);
        if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
            Diagnostics->AjouterSemaines(DomaineDeMot(r.SemainesAssouplies), place, TypeDiagnostic(type),
                                         parRessource, cause.A, cause.B);
    }
}

// ---- Relaxed intermediate tables ------------------------------------------------------------------------

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& proprietaire)
    : TValeursIntermediaires(proprietaire), FDomaineRefuse(proprietaire.NombrePlaces(), 0)
{
}

TValeursPlacesAssouplies& TValeursIntermediairesAssouplies::Proprio() const
{
    // Only the relaxed values lend these tables.
    return static_cast<TValeursPlacesAssouplies&>(*Proprietaire);
}

// The threshold table is created at first need and its memory kept for later applications.
// FSeuilsActifs, not the pointer, tells whether its content counts, hence the refill with 1 on
// each activation.
void TValeursIntermediairesAssouplies::Materialiser()
{
    if (FSeuilsActifs)
        return;
    if (!FSeuils || FSeuils->NombrePlaces() != NombrePlaces())
        FSeuils = std::make_unique<TValeursHebdoParPlace>(NombrePlaces());
    FSeuils->FixerPartout(1, TypeDomaineHebdomadaire::Toutes());
    FSeuilsActifs = true;
}

void TValeursIntermediairesAssouplies::Reprendre()
{
    Assouplissement = nullptr;
    FSeuilsActifs = false;
    FDomaineRefuse.assign(NombrePlaces(), 0);
}

// Starts a new application of a constraint: lowered thresholds and remembered refusals from the
// previous one are forgotten, then the relaxation is looked up. The current violable must be
// defined before this call, otherwise the table behaves as a plain one.
void TValeursIntermediairesAssouplies::FixerPartout(int32_t valeur, const TypeDomaineHebdomadaire& semaines)
{
    TValeursIntermediaires::FixerPartout(valeur, semaines);
    FSeuilsActifs = false;
    FDomaineRefuse.assign(NombrePlaces(), 0);
    Assouplissement = nullptr;
    TValeursPlacesAssouplies& p = Proprio();
    TJeuDAssouplissements* jeu = p.Assouplissements;
    if (p.ViolableCourant() != nullptr && jeu != nullptr && jeu->Actif && p.Contexte != nullptr)
        Assouplissement = jeu->Chercher(p.ViolableCourant()->TypeViolation(), p.Contexte->Genre, semaines);
}

void TValeursIntermediairesAssouplies::FixerSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place,
                                                     int32_t valeur)
{
    TValeursIntermediaires::FixerSemaines(semaines, place, valeur);
    // A value of 1 or more cannot go under the default threshold of 1, so the threshold table need
    // not be created for it.
    if (Assouplissement == nullptr || (valeur >= 1 && !FSeuilsActifs))
        return;
    Materialiser();
    // A starting value below 1 takes its threshold down with it: with thresholds at 1, fixing -2
    // sets them to -2.
    if (valeur < FSeuils->MaximumSemaines(semaines, place))
        FSeuils->FixerSemaines(semaines, place, valeur);
}

void TValeursIntermediairesAssouplies::Fixer(int32_t semaine, uint32_t place, int32_t valeur)
{
    TValeursIntermediaires::Fixer(semaine, place, valeur);
    if (Assouplissement == nullptr || (valeur >= 1 && !FSeuilsActifs))
        return;
    Materialiser();
    // Thresholds are lowered here and never raised: with a threshold of -2, fixing 0 leaves it at
    // -2.
    if (valeur < FSeuils->Valeur(semaine, place))
        FSeuils->Fixer(semaine, place, valeur);
}

int32_t TValeursIntermediairesAssouplies::Seuil(int32_t semaine, uint32_t place) const
{
    // The flag must be tested first: FSeuils may be null, or hold thresholds of an earlier
    // application.
    return FSeuilsActifs ? FSeuils->Valeur(semaine, place) : 1;
}

int32_t TValeursIntermediairesAssouplies::Exces(int32_t semaine, uint32_t place) const
{
    const int32_t v = Valeur(semaine, place);
    if (v == Interdit)
        return INT32_MAX;
    // Computed in 64 bits because 1 minus a very negative value overflows 32 bits. By fours, a
    // positive excess is rounded up: value -3 gives e = 4 and an excess of 1, value -4 gives e = 5
    // and an excess of 2.
    const int64_t e = 1 - int64_t(v);
    const int64_t r = DeficitParQuatre ? (e - 1) / 4 + 1 : e;
    return int32_t(std::clamp<int64_t>(r, INT32_MIN, INT32_MAX));
}

// A relaxation's default answer for a table's own place reads the table's excess there: written with the
// tables it reads, the relaxations staying below them.
bool TAssouplissement::TesterPlaceValeurs(int32_t semaine, uint32_t place, int32_t& marge,
                                          const TValeursIntermediairesAssouplies& valeurs,
                                          const TResumeViolation* resume, bool active) const
{
    return TesterPlace(semaine, place, marge, valeurs.Exces(semaine, place), resume, active);
}

// A refusal is remembered in FDomaineRefuse, so the same week is turned down at once until
// FixerPartout or Reprendre clears it. Having no relaxation counts as a refusal too.
bool TValeursIntermediairesAssouplies::AdmettreDepassement(int32_t semaine, uint32_t place, bool active)
{
    if (place >= FDomaineRefuse.size() || (FDomaineRefuse[place] & MotSemaine(semaine)) != 0)
        return false;
    int32_t marge = 0;
    const TResumeViolation* resume = nullptr;
    if (const ISuiviViolations* g = SuiviViolations(); g && Proprio().ViolableCourant() != nullptr)
        resume = g->Resume(Proprio().ViolableCourant()->Descripteur.Cle);
    if (Assouplissement != nullptr &&
        Assouplissement->TesterPlaceValeurs(semaine, place, marge, *this, resume, active)) {
        Materialiser();
        // Materialiser must come first, as this may be the first lowered threshold. From 1, a
        // margin of 2 brings the threshold to -1.
        FSeuils->Ajouter(semaine, place, -marge);
        return true;
    }
    FDomaineRefuse[place] |= MotSemaine(semaine);
    return false;
}

uint64_t TValeursIntermediairesAssouplies::AssouplirSemaines(uint64_t semaines, uint32_t place, uint64_t resume)
{
    if (place >= FDomaineRefuse.size())
        return 0;
    // With weeks 0b0011, summary weeks 0b0100 and 0b0001 already refused, 0b0110 is tried. A week
    // that AdmettreDepassement turns down is then removed from the result.
    uint64_t o = (semaines | resume) & ~FDomaineRefuse[place];
    PourChaqueSemaine(o, [&](int32_t w) {
        if (!AdmettreDepassement(w, place, (resume & MotSemaine(w)) != 0))
            o &= ~MotSemaine(w);
    });
    return o;
}

// Registers this table with the owner for the duration of f. The destructor puts the previous
// table back on return or exception, which also keeps nested calls right. The deduced return type
// serves bool and void calls alike, but requires this definition to precede its uses below.
template <class F>
auto TValeursIntermediairesAssouplies::EnCours(F&& f)
{
    TValeursPlacesAssouplies& p = Proprio();
    TValeursIntermediairesAssouplies* avant = p.IntermediaireEnCours;
    p.IntermediaireEnCours = this;
    struct Remettre {
        TValeursPlacesAssouplies& p;
        TValeursIntermediairesAssouplies* avant;
        ~Remettre() { p.IntermediaireEnCours = avant; }
    } remettre{p, avant};
    return f();
}

// The base class does the arithmetic. The wrapper lets an interdiction raised on the owner
// meanwhile reach AssouplirSemaines of this table; without it, weeks would be admitted with no
// threshold lowered.
bool TValeursIntermediairesAssouplies::Decrementer(int32_t semaine, uint32_t place, TCauseMontant cause,
                                                   bool parRessource, uint32_t type)
{
    return EnCours([&] { return TValeursIntermediaires::Decrementer(semaine, place, cause, parRessource, type); });
}

void TValeursIntermediairesAssouplies::DecrementerSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie,
                                                           TCauseMontant cause, bool parRessource, uint32_t type)
{
    EnCours([&] { TValeursIntermediaires::DecrementerSemaines(semaines, place, sortie, cause, parRessource, type); });
}

// Removing bits needs the same registration as a decrement, since an interdiction that follows
// from it must be tested against this table.
bool TValeursIntermediairesAssouplies::RetirerBits(int32_t semaine, uint32_t place, uint32_t masque, bool parRessource,
                                                   uint32_t type)
{
    return EnCours([&] { return TValeursIntermediaires::RetirerBits(semaine, place, masque, parRessource, type); });
}

void TValeursIntermediairesAssouplies::RetirerBitsSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie,
                                                           uint32_t masque, bool parRessource, uint32_t type)
{
    EnCours([&] { TValeursIntermediaires::RetirerBitsSemaines(semaines, place, sortie, masque, parRessource, type); });
}
