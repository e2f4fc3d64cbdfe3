/*
 * Holds the behaviour of one relaxation (its switch, count, parameters and default threshold
 * tests) and of the set that owns, searches and stores them. The set must be filled before a block
 * is read, because reading only updates relaxations already in the list. Switch, count and
 * parameters depend on one another, so the order of the setters matters.
 */
#include "placement/model/Assouplissements.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "settings/DefautsParametres.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>

using S = TypeDomaineHebdomadaire;

// Old kind 5 becomes 12; 30 and above are unknown and give 0.
uint8_t ConvertirDiagnosticAncien(uint8_t ancien)
{
    static constexpr uint8_t Table[30] = {0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                                          33, 37, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
    return ancien < 30 ? Table[ancien] : uint8_t(0);
}

// ---- A relaxation ------------------------------------------------------------------------------------------

namespace {

constexpr TTypeAssouplissement SansParametres{"TAssouplissement", {}};

} // namespace

// Only the address of the type is kept, so its row must outlive the relaxation.
TAssouplissement::TAssouplissement(const TTypeAssouplissement& type, uint8_t diagnostic, const S& semaines,
                                   uint8_t genres)
    : FType(&type), FDiagnostic(diagnostic), FGenres(genres), FSemaines(semaines)
{
}

TAssouplissement::TAssouplissement(uint8_t diagnostic, const S& semaines, uint8_t genres)
    : TAssouplissement(SansParametres, diagnostic, semaines, genres)
{
}

void TAssouplissement::FixerParametre(size_t rang, uint8_t valeur)
{
    if (rang < NombreParametres())
        FParametres[rang] = valeur;
}

void TAssouplissement::ReinitialiserParametres(bool forcer)
{
    const size_t n = NombreParametres();
    // A single non-zero parameter counts as a choice already made: all of them stay, including
    // those at 0.
    if (!forcer && std::any_of(FParametres.begin(), FParametres.begin() + ptrdiff_t(n), [](uint8_t v) { return v != 0; }))
        return;
    for (size_t i = 0; i < n; ++i)
        FParametres[i] = FType->Parametres[i].Defaut;
}

void TAssouplissement::LireParametres(const TParametresAssouplissement& parametres)
{
    const size_t n = NombreParametres();
    std::copy_n(parametres.begin(), n, FParametres.begin());
}

void TAssouplissement::EcrireParametres(TParametresAssouplissement& parametres) const
{
    // Ranks beyond the kind's own parameters must be written as 0, not with what the caller's
    // array held.
    parametres.fill(0);
    std::copy_n(FParametres.begin(), NombreParametres(), parametres.begin());
}

// Switching off keeps the count and the parameters, ready for the next time it is switched on.
void TAssouplissement::FixerActif(bool valeur)
{
    FActif = valeur;
    if (!valeur)
        return;
    if (FNombre == 0)
        FNombre = 1;
    ReinitialiserParametres(false);
}

// Only 0 touches the switch: a positive count doesn't turn an inactive relaxation on.
void TAssouplissement::FixerNombre(uint8_t valeur)
{
    FNombre = valeur;
    if (valeur == 0)
        FActif = false;
}

void TAssouplissement::EvaluerQuantite(const CleViolation& cle, const QuantiteViolation& quantite,
                                       EvaluationAssouplissement& resultat) const
{
    // Fresh readings for a single evaluation; a walk over several weeks calls EvaluerQuantiteLue
    // with its own, to reuse them.
    TLecturesAssouplissement lectures;
    EvaluerQuantiteLue(cle, quantite, lectures, resultat);
}

void TAssouplissement::EvaluerQuantiteLue(const CleViolation&, const QuantiteViolation& quantite,
                                          TLecturesAssouplissement&, EvaluationAssouplissement& resultat) const
{
    // The byte is read as signed: 0xFF is -1 and is admitted, 1 is an excess and is not.
    resultat.Marges.Montants[0] = int8_t(quantite.Octets[0]);
    resultat.Admis = resultat.Marges.Montants[0] <= 0;
}

// By default an active relaxation admits whatever the amount; a derived kind overrides this to
// compare with its parameters.
void TAssouplissement::AppliquerSeuil(EvaluationAssouplissement& resultat) const { resultat.Admis = true; }

bool TAssouplissement::Concerne(const CleViolation&) const { return true; }

bool TAssouplissement::TesterPlace(int32_t semaine, uint32_t, int32_t& marge, int32_t exces,
                                   const TResumeViolation* resume, bool active) const
{
    // The bounds on the week protect the index into the 52 evaluations.
    if (!active || resume == nullptr || !resume->Semaines.Contient(semaine) || semaine < 1 || semaine > 52)
        return false;
    return ComparerMarge(exces, resume->Semaine(semaine), marge);
}

bool TAssouplissement::ComparerMarge(int32_t exces, const EvaluationAssouplissement& entree, int32_t& marge) const
{
    const int32_t c = entree.Marges.Montants[0];
    if (c < exces)
        return false;
    // The room left, counting the excess itself: a margin of 5 and an excess of 3 give 3, equal
    // values give 1. On refusal `marge` keeps its former value.
    marge = c - exces + 1;
    return true;
}

void TAssouplissement::EvaluerQuantiteAvecSeuil(const CleViolation& cle, const QuantiteViolation& quantite,
                                                EvaluationAssouplissement& resultat) const
{
    EvaluerQuantite(cle, quantite, resultat);
    if (FActif)
        AppliquerSeuil(resultat);
}

bool TAssouplissement::SeuilAdmet(const EvaluationAssouplissement& evaluation) const
{
    // The threshold overwrites the verdict, so it works on a copy and the caller's evaluation
    // stays intact.
    EvaluationAssouplissement copie = evaluation;
    if (FActif)
        AppliquerSeuil(copie);
    return copie.Admis;
}

bool TAssouplissement::TesterResume(const EvaluationAssouplissement& evaluation, const S& semaines,
                                    const TResumeViolation* resume) const
{
    if (resume == nullptr)
        return true;
    // With no week common to the three, the loop finds nothing to refuse and the answer is true.
    const S communes = FSemaines & semaines & resume->Semaines;
    for (int32_t w = 1; w <= 52; ++w)
        if (communes.Contient(w) && !SeuilRespecte(FDiagnostic, evaluation.Marges, resume->Semaine(w).Marges))
            return false;
    return true;
}

// ---- The set -----------------------------------------------------------------------------------------------

void TJeuDAssouplissements::Ajouter(std::unique_ptr<TAssouplissement> assouplissement)
{
    if (assouplissement)
        FListe.push_back(std::move(assouplissement));
}

// The set keeps ownership of the result. A genre of 8 or more has an empty mask and matches
// nothing.
TAssouplissement* TJeuDAssouplissements::Chercher(uint8_t diagnostic, uint8_t genre, const S& semaines) const
{
    for (const auto& a : FListe)
        if (a->Diagnostic() == diagnostic && (a->Genres() & GenreDansEnsemble(genre)) != 0 &&
            !(a->Semaines() & semaines).EstVide())
            return a.get();
    return nullptr;
}

// Defaults and a count of 1 are restored, but each relaxation's switch stays as it is.
void TJeuDAssouplissements::ValeursStandards()
{
    for (const auto& a : FListe) {
        a->ReinitialiserParametres(true);
        a->FixerNombre(1);
    }
}

namespace {

constexpr size_t TailleEntree = 16;

// Genres 0110 give 1; an empty set gives 0 as well.
uint8_t PlusPetitGenre(uint8_t genres)
{
    for (uint8_t g = 0; g < 8; ++g)
        if (genres & (1u << g))
            return g;
    return 0;
}

} // namespace

TBlocAssouplissements TJeuDAssouplissements::EcrireBloc() const
{
    TBlocAssouplissements bloc{};
    if (NumeroBaseCourante != 0)
        return bloc;
    // The maximum follows the 12 entries of 16 bytes: 12 * 16 = 192.
    octets::PutU32(&bloc[192], MaxContraintes);
    for (size_t i = 0; i < FListe.size() && i < NombreEntreesBlocAssouplissements; ++i) {
        const TAssouplissement& a = *FListe[i];
        uint8_t* e = &bloc[TailleEntree * i];
        // An entry is 7 bytes of weeks, then genre, kind, switch, count and 5 parameters, 16 in
        // all. It holds one genre, enough for Chercher to find the relaxation again.
        std::memcpy(e, a.Semaines().Octets, 7);
        e[7] = PlusPetitGenre(a.Genres());
        e[8] = a.Diagnostic();
        e[9] = a.Actif() ? 1 : 0;
        e[10] = a.Nombre();
        TParametresAssouplissement p{};
        a.EcrireParametres(p);
        std::memcpy(e + 11, p.data(), p.size());
    }
    return bloc;
}

void TJeuDAssouplissements::LireBloc(std::span<const uint8_t> bloc, const TypeVersion& version)
{
    if (NumeroBaseCourante != 0 || version.Majeure < 10)
        return;
    const bool v10 = version.Majeure == 10;
    const bool ancienneNumerotation = version.Majeure <= 11;
    // Version 10 starts with one extra byte, so its 8 entries end at 1 + 8 * 16 = 129, where the
    // maximum lies; its 4 bytes make 133.
    const size_t debut = v10 ? 1 : 0;
    const size_t posMaximum = v10 ? 129 : 192;
    const size_t entrees = v10 ? 8 : NombreEntreesBlocAssouplissements;
    if (bloc.size() < posMaximum + 4)
        return;
    const uint32_t maximum = octets::GetU32(&bloc[posMaximum]);
    MaxContraintes = maximum == 0 ? 1 : maximum;
    for (size_t i = 0; i < FListe.size() && i < entrees; ++i) {
        const uint8_t* e = &bloc[debut + TailleEntree * i];
        S semaines;
        std::memcpy(semaines.Octets, e, 7);
        const uint8_t diagnostic = ancienneNumerotation ? ConvertirDiagnosticAncien(e[8]) : e[8];
        // Entries are matched by kind, genre and weeks, not by position, so a change in the list's
        // order does no harm; an entry without a match is skipped.
        TAssouplissement* a = Chercher(diagnostic, e[7], semaines);
        if (a == nullptr)
            continue;
        // The order counts. The switch may put in a count of 1 and default parameters, which the
        // stored values then replace; a stored count of 0 ends inactive. With the count set first,
        // the switch would turn that 0 into 1 and leave the relaxation active.
        a->FixerActif(e[9] != 0);
        a->FixerNombre(e[10]);
        TParametresAssouplissement p{};
        std::memcpy(p.data(), e + 11, p.size());
        a->LireParametres(p);
    }
}
