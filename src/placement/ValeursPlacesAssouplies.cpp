/*
 * Lets a constraint's prohibition of a place be lifted, week by week, when a relaxation covers it.
 * A caller initialises the values, then sets the current violable; from then on a prohibition of a
 * relaxable kind is recorded as a potential violation at its place and weighed against the
 * relaxation set and the violation manager's summary. Weeks that stay forbidden go on to the base
 * class, the others are marked as relaxed. Without a current violable, prohibitions go straight to
 * the base class.
 */
#include "placement/ValeursPlacesAssouplies.h"

#include "placement/Assouplissements.h"
#include "placement/Contraintes.h"
#include "placement/Diagnostics.h"
#include "placement/JeuxContraintesCours.h"
#include "model/records/PartiesDeClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>

// The kinds in the gaps, such as 20, 29 to 32 and 39, keep their strict prohibition.
bool EstDiagnosticAssouplissable(uint32_t type)
{
    return (type >= 4 && type <= 19) || (type >= 21 && type <= 28) || (type >= 33 && type <= 38) || type == 40 ||
           type == 54;
}

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TDimensionsGrille& dimensions,
                                                   TJeuDAssouplissements* assouplissements)
    : TValeursPlaces(dimensions), Assouplissements(assouplissements)
{
    FParPlace.resize(NombrePlaces());
}

void TValeursPlacesAssouplies::DefinirViolableCourant(TViolable* violable)
{
    // Cleared first, so that a null violable, a kind that can't be relaxed or an idle manager
    // leaves none from the previous constraint. The pointer is only borrowed: the violable must
    // live as long as it is current.
    FViolableCourant = nullptr;
    if (violable == nullptr || !EstDiagnosticAssouplissable(violable->TypeViolation()))
        return;
    const auto& g = GestionViolations();
    if (g && (g->EnCalcul || g->Actif()))
        FViolableCourant = violable;
}

uint32_t TValeursPlacesAssouplies::CoursEvalue() const { return Contexte != nullptr ? Contexte->Cours : 0; }

// Clears only the span of places touched since the last clearing: after additions at 12 and 40,
// places 12 to 40. The bound on the size matters when the table has shrunk since.
void TValeursPlacesAssouplies::ViderListes()
{
    for (uint32_t p = FPremiereListe; p <= FDerniereListe && p < FParPlace.size(); ++p)
        FParPlace[p].clear();
    // First above last is the empty span: the loop above then does nothing, and the next addition
    // sets both ends through min and max.
    FPremiereListe = UINT32_MAX;
    FDerniereListe = 0;
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintes* contexte, TDiagnostics* diagnostics,
                                           bool exclusionsIgnorables, const TypeDomaineHebdomadaire& semaines)
{
    FViolableCourant = nullptr;
    TValeursPlaces::Initialiser(contexte, diagnostics, exclusionsIgnorables, semaines);
    if (FParPlace.size() != NombrePlaces())
        FParPlace.resize(NombrePlaces());
    ViderListes();
}

// The potential violations are not taken from the source; the lists start empty and
// TransfererViolations moves them place by place.
void TValeursPlacesAssouplies::Copier(const TValeursPlaces& source)
{
    TValeursPlaces::Copier(source);
    ViderListes();
}

const std::vector<std::unique_ptr<TViolationPotentielle>>* TValeursPlacesAssouplies::ViolationsALaPlace(uint32_t place) const
{
    return place < FParPlace.size() ? &FParPlace[place] : nullptr;
}

// The list owns the violation; the returned pointer is for use while the list keeps it. Null means
// that nothing was recorded: no violation, a place out of range, or no week in common.
TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationPotentielle(uint64_t semaines, uint32_t place,
                                                                             std::unique_ptr<TViolationPotentielle> v)
{
    if (!v || place >= FParPlace.size())
        return nullptr;
    v->Semaines = v->Semaines & DomaineDeMot(semaines);
    if (v->Semaines.EstVide())
        return nullptr;
    auto& liste = FParPlace[place];
    for (auto& autre : liste)
        if (autre && autre->MemeViolation(*v)) {
            // The existing entry takes the new weeks, so the violation returned may cover more
            // weeks than this call asked for. The span needs no update, as the place is already in
            // it.
            autre->Semaines = autre->Semaines | v->Semaines;
            return autre.get();
        }
    liste.push_back(std::move(v));
    FPremiereListe = std::min(FPremiereListe, place);
    FDerniereListe = std::max(FDerniereListe, place);
    return liste.back().get();
}

void TValeursPlacesAssouplies::TransfererViolations(TValeursPlacesAssouplies& source, uint32_t place)
{
    if (place >= FParPlace.size() || place >= source.FParPlace.size())
        return;
    FParPlace[place] = std::move(source.FParPlace[place]);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    source.FParPlace[place].clear();
    FPremiereListe = std::min(FPremiereListe, place);
    FDerniereListe = std::max(FDerniereListe, place);
}

InterdictionAssouplie TValeursPlacesAssouplies::EvaluerInterdiction(uint64_t semaines, uint32_t place)
{
    InterdictionAssouplie r;
    // Everything is forbidden until a relaxation is found, so each early return refuses all the
    // weeks.
    r.SemainesInterdites = semaines;
    if (FViolableCourant == nullptr)
        return r;
    // Recorded before the relaxation is weighed, so the place keeps its potential violation even
    // if the weeks end up forbidden.
    TViolationPotentielle* v =
        AjouterViolationPotentielle(semaines, place, CreerViolationPotentielle(FViolableCourant->Descripteur));
    if (v == nullptr)
        return r;
    EvaluationAssouplissement e;
    e.Admis = FViolableCourant->DrapeauDepassement != 0;
    e.Marges = FViolableCourant->Depassement;
    // The two masks split the request: for weeks 0110 with 0100 relaxed, 0010 stays forbidden.
    r.SemainesAssouplies = AssouplirViolation(semaines, *v, e, place) & semaines;
    r.SemainesInterdites = semaines & ~r.SemainesAssouplies;
    return r;
}

// Two answers are built apart and joined at the end: r, all the requested weeks or none, from the
// relaxation's own settings, and d, the weeks that the summary already covers. The count n limits
// both.
uint64_t TValeursPlacesAssouplies::AssouplirViolation(uint64_t semaines, const TViolationPotentielle& v,
                                                      const EvaluationAssouplissement& evaluation, uint32_t)
{
    const auto& g = GestionViolations();
    TJeuDAssouplissements* jeu = Assouplissements;
    // 1.
    TAssouplissement* a = jeu != nullptr ? jeu->ChercherPourCle(v.Cle, v.Semaines) : nullptr;
    // A matching relaxation is required even for weeks that only the summary would admit.
    if (a == nullptr || !g || !g->EstActif())
        return 0;
    // The recorded violation may have gathered weeks from earlier calls; only those of this
    // request count.
    const uint64_t communes = semaines & MotSemaines(v.Semaines);
    const TypeDomaineHebdomadaire semainesV = DomaineDeMot(communes);
    // 2. The weeks of the summary: a part of class is also sought under its class.
    uint64_t d = 0;
    uint32_t n = 0;
    const TResumeViolation* resume = g->ChercherResume(v.Cle);
    if (resume == nullptr && v.Cle.Genre == 3) {
        CleViolation cle = v.Cle;
        cle.Genre = 2;
        cle.Ressource = ClasseDePartie(v.Cle.Ressource);
        resume = g->ChercherResume(cle);
    }
    if (resume != nullptr) {
        d = communes & MotSemaines(resume->Semaines);
        // Counted under the key of the record found, which is the class's when the part had none.
        if (d != 0)
            n = g->CompterViolationsResume(resume->Cle.Genre, resume->Cle.Ressource, semainesV);
    }
    // 3, 4.
    if (jeu->Actif && a->Actif())
        n = std::max<uint32_t>(n, a->Nombre());
    // Neither the summary nor an active relaxation allows a violation here.
    if (n == 0)
        return 0;
    // 5.
    const uint32_t cours = CoursEvalue();
    // The count must stay below n: with n at 1, a count of 0 goes on and a count of 1 refuses
    // every week, those of the summary included.
    if (g->CompterViolationsRessource(v.Cle, semainesV, cours) >= n)
        return 0;
    // 6.
    uint64_t r = semaines;
    const uint32_t maximum = MaxContraintesAssouplies();
    // Only r falls here. With the global switch off, the weeks in d can still be admitted. A
    // maximum of 0 skips the limit on the kinds relaxed.
    if (!jeu->Actif || g->ExisteViolationChevauchante(v.Cle, semainesV, cours) ||
        (maximum != 0 && g->CompterDiagnosticsRessource(v.Cle.Genre, v.Cle.Ressource, cours, semainesV) > maximum) ||
        !a->Concerne(v.Cle))
        r = 0;
    // 7. An amount beyond the constraint's own limit.
    if (!evaluation.Admis) {
        if (r != 0 && !a->SeuilAdmet(evaluation))
            r = 0;
        // Tested apart from r, against the margins in the summary's record; a failure drops all of
        // d, not just the week that failed.
        if (d != 0 && !a->TesterResume(evaluation, DomaineDeMot(d), resume))
            d = 0;
    }
    // 8.
    return r | d;
}

bool TValeursPlacesAssouplies::Interdire(int32_t semaine, uint32_t place, TCauseValeurs cause, bool parRessource,
                                         uint32_t type)
{
    if (FViolableCourant == nullptr || !EstDiagnosticAssouplissable(type))
        return TValeursPlaces::Interdire(semaine, place, cause, parRessource, type);
    // One week gives a mask of one bit, so the answer is wholly forbidden or wholly relaxed.
    const uint64_t w = MotSemaine(semaine);
    const InterdictionAssouplie r = EvaluerInterdiction(w, place);
    if (r.SemainesInterdites != 0)
        return TValeursPlaces::Interdire(semaine, place, cause, parRessource, type);
    MarquerAssoupli(w, place, type);
    // A relaxed week is still reported in the diagnostics. The type is checked before the cast, to
    // stay within the enumerated kinds.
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
    // Set before any return: when every week is relaxed the base class isn't called, and the
    // caller must still read 0.
    sortie = 0;
    if ((semaines & MasqueSemainesAnnee) == 0)
        return;
    const InterdictionAssouplie r = EvaluerInterdiction(semaines, place);
    // The base class gets only the weeks left over, so the relaxed ones are not forbidden by it.
    if (r.SemainesInterdites != 0)
        TValeursPlaces::InterdireSemaines(r.SemainesInterdites, place, sortie, cause, parRessource, type);
    if (r.SemainesAssouplies != 0) {
        MarquerAssoupli(r.SemainesAssouplies, place, type);
        if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
            Diagnostics->AjouterSemaines(DomaineDeMot(r.SemainesAssouplies), place, TypeDiagnostic(type),
                                         parRessource, cause.A, cause.B);
    }
}
