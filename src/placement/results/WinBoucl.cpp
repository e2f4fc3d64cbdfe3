#include "placement/results/WinBoucl.h"
#include "framework/base/Crochets.h"

#include "framework/translation/Dictionnaire.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/FichierResultats.h"
#include "settings/InfosBase.h"

uint32_t TCritereMultiCalcul::NombreValeurs() const
{
    if (Maximum < Minimum)
        return 0;
    // A step that does not move tries the minimum once rather than for ever.
    if (Pas <= 0)
        return 1;
    return uint32_t((int64_t(Maximum) - Minimum) / Pas + 1);
}

std::array<TCritereMultiCalcul, NombreCriteresMultiCalcul>& CriteresMultiCalcul()
{
    static std::array<TCritereMultiCalcul, NombreCriteresMultiCalcul> criteres;
    return criteres;
}

TCritereMultiCalcul& CritereMultiCalcul(int32_t critere)
{
    return CriteresMultiCalcul()[size_t(critere - 1)];
}

void ChargerLibellesCriteres()
{
    static constexpr const char* cles[NombreCriteresMultiCalcul] = {
        "WinBouclFavoriserDemijourneeslibres", "WinBouclPenaliserLesTrousProfesseur",
        "WinBouclPenaliserLlesTrousClasse",    "WinBouclLaisserLesTrousDemiheure",
        "WinBouclFavoriserLesJourneesLibres",  "WinBouclFavoriserVoeuxRessource",
        "WinBouclFavoriserVoeuxCours",         "WinBouclRepartirLesMatieres",
        "WinBouclCoursImpairSeq",
    };
    auto& criteres = CriteresMultiCalcul();
    for (size_t i = 0; i < criteres.size(); ++i) {
        criteres[i] = TCritereMultiCalcul{};
        criteres[i].Libelle = TraduireCle(cles[i]).substr(0, 255);
    }
}

void ReglerCriteresStandard()
{
    const auto& d = PoidsCriteresParDefaut;
    auto& poids = InfosBase().CriteresPlacement;
    struct Ligne {
        int32_t Minimum, Maximum, Pas;
        bool Negatif;
    };
    const int32_t trous = -poids[IndexTrousDemiHeure];
    const Ligne lignes[NombreCriteresMultiCalcul] = {
        {d[1], 300, 50, false},       {-d[2], 600, 50, true},     {-d[3], -d[3], 1, true},
        {trous, trous, -d[4], true},  {d[5], d[5], 1, false},     {d[6], d[6], 1, false},
        {d[7], d[7], 1, false},       {-d[8], -d[8], 1, true},    {-d[9], -d[9], 1, true},
    };
    auto& criteres = CriteresMultiCalcul();
    for (size_t i = 0; i < criteres.size(); ++i) {
        TCritereMultiCalcul& c = criteres[i];
        c.Poids = &poids[i + 1];
        c.Minimum = lignes[i].Minimum;
        c.Maximum = lignes[i].Maximum;
        c.Pas = lignes[i].Pas;
        c.Negatif = lignes[i].Negatif;
    }
}

bool CriteresStandard()
{
    const auto& d = PoidsCriteresParDefaut;
    const auto meme = [](int32_t k, int32_t debut, int32_t fin) {
        const TCritereMultiCalcul& c = CritereMultiCalcul(k);
        return c.Minimum == debut && c.Maximum == fin;
    };
    const TCritereMultiCalcul& c1 = CritereMultiCalcul(1);
    const TCritereMultiCalcul& c2 = CritereMultiCalcul(2);
    return meme(1, d[1], 300) && c1.Pas == 50 && meme(2, -d[2], 600) && c2.Pas == 50 && meme(3, -d[3], -d[3]) &&
           meme(5, d[5], d[5]) && meme(6, d[6], d[6]) && meme(7, d[7], d[7]) && meme(8, -d[8], -d[8]) &&
           meme(9, -d[9], -d[9]);
}

uint64_t NombreCombinaisonsMultiCalcul()
{
    uint64_t n = 1;
    for (const TCritereMultiCalcul& c : CriteresMultiCalcul())
        n *= c.NombreValeurs();
    return n;
}

bool& ParametresModifiesParMultiCalcul()
{
    static bool modifies = false;
    return modifies;
}

bool& CriteresMultiCalculChanges()
{
    static bool changes = false;
    return changes;
}

void RemettreMultiCalculALOuverture()
{
    CriteresMultiCalculChanges() = false;
    // A multi-calculation runs in an open main base; another base opened meanwhile keeps its values.
    const TContextePlacement* contexte = ContextePlacementOuvert();
    if (contexte != nullptr && contexte->Calcul.MultiCalcul)
        return;
    for (TCritereMultiCalcul& c : CriteresMultiCalcul())
        c.Valeur = 0;
}

void InitialiserMultiCalcul()
{
    CriteresMultiCalculChanges() = false;
    ChargerLibellesCriteres();
    ReglerCriteresStandard();
    // At start-up no base is open: each base's context starts without a multi-calculation.
    if (TContextePlacement* contexte = ContextePlacementOuvert())
        contexte->Calcul.MultiCalcul = false;
    ParametresModifiesParMultiCalcul() = false;
}

void InscrireMultiCalcul()
{
    VOK_UNITE_INSCRITE();
    InitialiserMultiCalcul();
    InitialiserFichierResultats();
    CrochetsDuPlacement().RemettreMultiCalculALOuverture = RemettreMultiCalculALOuverture;
    CrochetsDuCalcul().CritereCoursImpairMultiCalcul = [](int32_t valeur) {
        TCritereMultiCalcul& c = CritereMultiCalcul(9);
        c.Minimum = valeur;
        c.Maximum = valeur;
    };
}
