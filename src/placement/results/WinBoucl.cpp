/*
 * Keeps the table of nine criteria that a multi-calculation varies, and sets it up at start-up.
 * The table lives in a std::any of the placement context, so the accessors create it or stand in
 * for it, and the other functions reach it through them. InscrireMultiCalcul runs
 * InitialiserMultiCalcul once, then installs the hooks that reset the values when a base opens and
 * that set the bounds of criterion 9. The bounds and step of each criterion give its number of
 * values, and the product of these numbers is the size of a run.
 */
#include "placement/results/WinBoucl.h"
#include "framework/base/Crochets.h"

#include "framework/base/Dictionnaire.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/FichierResultats.h"
#include "settings/InfosBase.h"

#include <any>

uint32_t TCritereMultiCalcul::NombreValeurs() const
{
    // Reversed bounds give no value, which brings the whole product in
    // NombreCombinaisonsMultiCalcul down to 0.
    if (Maximum < Minimum)
        return 0;
    // A step that does not move tries the minimum once rather than for ever.
    if (Pas <= 0)
        return 1;
    // The subtraction is done in 64 bits because two distant int32_t bounds could overflow. The
    // division rounds down, so Maximum is tried only when a step lands on it: 0 to 120 by 50 gives
    // 120 / 50 + 1 = 3 values, 0, 50 and 100.
    return uint32_t((int64_t(Maximum) - Minimum) / Pas + 1);
}

TCriteresMultiCalcul& CriteresMultiCalcul(TContextePlacement& contexte)
{
    std::any& table = contexte.Fenetres.CriteresMultiCalcul;
    // The pointer form of any_cast gives null, without throwing, when the any is empty or holds
    // another type; the table is then created in place.
    if (auto* criteres = std::any_cast<TCriteresMultiCalcul>(&table)) [[likely]]
        return *criteres;
    return table.emplace<TCriteresMultiCalcul>();
}

const TCriteresMultiCalcul& CriteresMultiCalcul(const TContextePlacement& contexte)
{
    // A const context cannot be given a table, so the readers share this empty one. Its criteria
    // have equal bounds and a zero step, hence one value each and a product of 1.
    static const TCriteresMultiCalcul aucun;
    const auto* criteres = std::any_cast<TCriteresMultiCalcul>(&contexte.Fenetres.CriteresMultiCalcul);
    return criteres != nullptr ? *criteres : aucun;
}

TCritereMultiCalcul& CritereMultiCalcul(TContextePlacement& contexte, int32_t critere)
{
    // The number must be 1 to 9 and is not checked here: 0 would wrap to a huge index.
    return CriteresMultiCalcul(contexte).Criteres[size_t(critere - 1)];
}

const TCritereMultiCalcul& CritereMultiCalcul(const TContextePlacement& contexte, int32_t critere)
{
    return CriteresMultiCalcul(contexte).Criteres[size_t(critere - 1)];
}

void ChargerLibellesCriteres(TContextePlacement& contexte)
{
    // The position gives the criterion: key i labels criterion i + 1, in the same order as the
    // rows of ReglerCriteresStandard.
    static constexpr const char* cles[NombreCriteresMultiCalcul] = {
        "WinBouclFavoriserDemijourneeslibres", "WinBouclPenaliserLesTrousProfesseur",
        "WinBouclPenaliserLlesTrousClasse",    "WinBouclLaisserLesTrousDemiheure",
        "WinBouclFavoriserLesJourneesLibres",  "WinBouclFavoriserVoeuxRessource",
        "WinBouclFavoriserVoeuxCours",         "WinBouclRepartirLesMatieres",
        "WinBouclCoursImpairSeq",
    };
    auto& criteres = CriteresMultiCalcul(contexte).Criteres;
    for (size_t i = 0; i < criteres.size(); ++i) {
        // The reset also clears the weight pointer and the bounds, so ReglerCriteresStandard has
        // to run after this function.
        criteres[i] = TCritereMultiCalcul{};
        criteres[i].Libelle = TraduireCle(cles[i]).substr(0, 255);
    }
}

void ReglerCriteresStandard(TContextePlacement& contexte)
{
    const auto& d = PoidsCriteresParDefaut;
    auto& poids = InfosBase().CriteresPlacement;
    struct Ligne {
        int32_t Minimum, Maximum, Pas;
        bool Negatif;
    };
    // The stored weight is negated because the row is marked Negatif: a weight of -200 gives the
    // bounds 200 and 200, and Appliquer writes -200 back.
    const int32_t trous = -poids[IndexTrousDemiHeure];
    // Rows whose two bounds are equal try a single value whatever their step. Only the first two
    // rows have a fixed upper bound to climb to.
    const Ligne lignes[NombreCriteresMultiCalcul] = {
        {d[1], 300, 50, false},       {-d[2], 600, 50, true},     {-d[3], -d[3], 1, true},
        {trous, trous, -d[4], true},  {d[5], d[5], 1, false},     {d[6], d[6], 1, false},
        {d[7], d[7], 1, false},       {-d[8], -d[8], 1, true},    {-d[9], -d[9], 1, true},
    };
    auto& criteres = CriteresMultiCalcul(contexte).Criteres;
    for (size_t i = 0; i < criteres.size(); ++i) {
        TCritereMultiCalcul& c = criteres[i];
        // Criterion i + 1 uses the weight of the same index. The pointer stays on the settings
        // read at this moment, so a later change of base does not move it.
        c.Poids = &poids[i + 1];
        c.Minimum = lignes[i].Minimum;
        c.Maximum = lignes[i].Maximum;
        c.Pas = lignes[i].Pas;
        c.Negatif = lignes[i].Negatif;
    }
}

bool CriteresStandard(const TContextePlacement& contexte)
{
    const auto& d = PoidsCriteresParDefaut;
    const auto meme = [&contexte](int32_t k, int32_t debut, int32_t fin) {
        const TCritereMultiCalcul& c = CritereMultiCalcul(contexte, k);
        return c.Minimum == debut && c.Maximum == fin;
    };
    // Criterion 4 is left out of the test below because its bounds come from the settings of the
    // base, not from the default weights.
    const TCritereMultiCalcul& c1 = CritereMultiCalcul(contexte, 1);
    const TCritereMultiCalcul& c2 = CritereMultiCalcul(contexte, 2);
    return meme(1, d[1], 300) && c1.Pas == 50 && meme(2, -d[2], 600) && c2.Pas == 50 && meme(3, -d[3], -d[3]) &&
           meme(5, d[5], d[5]) && meme(6, d[6], d[6]) && meme(7, d[7], d[7]) && meme(8, -d[8], -d[8]) &&
           meme(9, -d[9], -d[9]);
}

uint64_t NombreCombinaisonsMultiCalcul(const TContextePlacement& contexte)
{
    // For example 5 values for one criterion, 3 for another and 1 for the seven others make 15
    // combinations.
    uint64_t n = 1;
    for (const TCritereMultiCalcul& c : CriteresMultiCalcul(contexte).Criteres)
        n *= c.NombreValeurs();
    return n;
}

void RemettreMultiCalculALOuverture()
{
    TContextePlacement& contexte = ContextePlacement();
    TCriteresMultiCalcul& table = CriteresMultiCalcul(contexte);
    // Cleared before the test of a running series, so this flag goes back to false even when the
    // values are kept.
    table.CriteresChanges = false;
    // A multi-calculation runs in an open main base (the empty context of no base runs none); another base
    // opened meanwhile keeps its values.
    if (contexte.Calcul.MultiCalcul)
        return;
    for (TCritereMultiCalcul& c : table.Criteres)
        c.Valeur = 0;
}

void InitialiserMultiCalcul(TContextePlacement& contexte)
{
    CriteresMultiCalcul(contexte).CriteresChanges = false;
    ChargerLibellesCriteres(contexte);
    ReglerCriteresStandard(contexte);
    contexte.Calcul.MultiCalcul = false;
    CriteresMultiCalcul(contexte).ParametresModifies = false;
}

void InscrireMultiCalcul()
{
    VOK_UNITE_INSCRITE();
    // Written in the context read at start-up (the empty one), which gives them to the session; at start-up no
    // base is open, and each base's context starts without a multi-calculation.
    TContextePlacement& demarrage = ContextePlacement();
    InitialiserMultiCalcul(demarrage);
    InitialiserFichierResultats(demarrage);
    CrochetsDuPlacement().RemettreMultiCalculALOuverture = RemettreMultiCalculALOuverture;
    // Equal bounds leave criterion 9 a single value. The context is looked up at each call, so the
    // criterion changed is that of the context current then, not of the start-up one.
    CrochetsDuCalcul().CritereCoursImpairMultiCalcul = [](int32_t valeur) {
        TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), 9);
        c.Minimum = valeur;
        c.Maximum = valeur;
    };
}
