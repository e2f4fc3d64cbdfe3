/*
 * Moves the options of a printed grid between their fields and a property set. Ecrire adds one
 * entry per stored field and Lire looks the same keys up again, so a key renamed in one must be
 * renamed in the other. The reading helpers go through a search that may find nothing, in which
 * case the earlier value of the field stands. Fields without a key here, such as PoliceHoraires or
 * Recreation, are untouched by loading.
 */
#include "printing/grids/ImpressionOptionsGrille.h"

#include "framework/base/Format.h"
#include "framework/files/Proprietes.h"

namespace options_grille {

// The new set passes as a raw pointer to ValeurProprietes, and nothing here keeps or frees it.
// Callers add this empty entry before the dotted keys that have it as their prefix.
void AjouterEnsembleVide(TProprietes& p, const char* cle) { p.Ajouter(cle, ValeurProprietes(new TProprietes())); }

// The field is both default and result, so it must hold a meaningful value before the call.
void LireEntier(const TProprietes& p, const char* cle, int32_t& champ)
{
    TypeValeurPropriete v;
    if (p.Chercher(cle, v))
        champ = EntierDeValeur(v);
}

void LireCardinal(const TProprietes& p, const char* cle, uint32_t& champ)
{
    TypeValeurPropriete v;
    if (p.Chercher(cle, v))
        champ = CardinalDeValeur(v);
}

void LireBooleen(const TProprietes& p, const char* cle, bool& champ)
{
    TypeValeurPropriete v;
    if (p.Chercher(cle, v))
        champ = BooleenDeValeur(v);
}

void LireChaine(const TProprietes& p, const char* cle, std::string& champ)
{
    TypeValeurPropriete v;
    if (p.Chercher(cle, v))
        champ = ChaineDeValeur(v);
}

// The result of LireEnsemble is dropped here; code that must know whether the key was found calls
// LireEnsemble itself, as the reading of FiltreCours does. The destination must have room for n
// bytes.
void LireOctets(const TProprietes& p, const char* cle, uint8_t* champ, int32_t n) { p.LireEnsemble(cle, champ, n); }

} // namespace options_grille

// Works on a copy, so the change is lost unless the caller assigns the result, unlike
// FixerSecondOctet, which changes its argument in place.
TypeInfoRenduCours FixerPremierOctet(TypeInfoRenduCours info, uint8_t valeur)
{
    info.Actif = valeur;
    return info;
}

void FixerSecondOctet(TypeInfoRenduCours& info, uint8_t valeur) { info.Style = valeur; }

// A null rendering is replaced by a plain TRenduCours, because RenduCours() dereferences the
// pointer without testing it.
TOptionsImprimableGrille::TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours)
    : FRenduCours(renduCours ? std::move(renduCours) : std::make_unique<TRenduCours>())
{
}

void TOptionsImprimableGrille::Ecrire(TProprietes& p) const
{
    const TRenduGrille& r = RenduGrille;
    p.Ajouter("NbGrillesMaxParPage", ValeurEntier(NbGrillesMaxParPage));
    p.Ajouter("OptimiserNbGrillesParPage", ValeurBooleen(OptimiserNbGrillesParPage));
    p.Ajouter("AutoriserSautPageAnticipe", ValeurBooleen(AutoriserSautPageAnticipe));
    p.Ajouter("IgnorerGrillesVides", ValeurBooleen(IgnorerGrillesVides));
    p.Ajouter("HorairesAffiches", ValeurEntier(HorairesAffiches));
    options_grille::AjouterEnsembleVide(p, "RenduGrille");
    p.Ajouter("RenduGrille.SeulementHorairesUtiles", ValeurBooleen(r.SeulementHorairesUtiles));
    p.Ajouter("RenduGrille.SeulementTranchesUtiles", ValeurBooleen(r.SeulementTranchesUtiles));
    p.Ajouter("RenduGrille.HeureDebut", ValeurCardinal(r.HeureDebut));
    p.Ajouter("RenduGrille.HeureFin", ValeurCardinal(r.HeureFin));
    p.Ajouter("RenduGrille.JourDebut", ValeurCardinal(r.JourDebut));
    p.Ajouter("RenduGrille.JourFin", ValeurCardinal(r.JourFin));
    p.Ajouter("RenduGrille.HorairesEnLignes", ValeurBooleen(r.HorairesEnLignes));
    p.Ajouter("RenduGrille.EncadrerTranches", ValeurBooleen(r.EncadrerTranches));
    p.Ajouter("RenduGrille.EncadrerHoraires", ValeurBooleen(r.EncadrerHoraires));
    p.Ajouter("RenduGrille.DemiPension", ValeurBooleen(r.DemiPension));
    p.Ajouter("RenduGrille.QuadrillerFond", ValeurBooleen(r.QuadrillerFond));
    p.Ajouter("RenduGrille.CouleurCoursUni", ValeurEntier(r.CouleurCoursUni));
    // The set is written as one raw byte, the same length that Lire asks for.
    p.AjouterEnsemble("RenduGrille.Disponibilites", &r.Disponibilites, 1);
    p.Ajouter("PiedGrilles", ValeurChaine(PiedGrilles));
    p.Ajouter("AutoriserRepetitionGrilles", ValeurBooleen(AutoriserRepetitionGrilles));
}

void TOptionsImprimableGrille::Lire(const TProprietes& p)
{
    TRenduGrille& r = RenduGrille;
    options_grille::LireEntier(p, "NbGrillesMaxParPage", NbGrillesMaxParPage);
    options_grille::LireBooleen(p, "OptimiserNbGrillesParPage", OptimiserNbGrillesParPage);
    options_grille::LireBooleen(p, "AutoriserSautPageAnticipe", AutoriserSautPageAnticipe);
    // The enumeration cannot bind to an int32_t reference, hence the local. It starts from the
    // current value, so an absent key casts that value back unchanged.
    int32_t horaires = HorairesAffiches;
    options_grille::LireEntier(p, "HorairesAffiches", horaires);
    HorairesAffiches = static_cast<TypeAffichageHorairesImp>(horaires);
    options_grille::LireBooleen(p, "IgnorerGrillesVides", IgnorerGrillesVides);
    options_grille::LireBooleen(p, "RenduGrille.SeulementHorairesUtiles", r.SeulementHorairesUtiles);
    options_grille::LireBooleen(p, "RenduGrille.SeulementTranchesUtiles", r.SeulementTranchesUtiles);
    options_grille::LireCardinal(p, "RenduGrille.HeureDebut", r.HeureDebut);
    options_grille::LireCardinal(p, "RenduGrille.HeureFin", r.HeureFin);
    options_grille::LireCardinal(p, "RenduGrille.JourDebut", r.JourDebut);
    options_grille::LireCardinal(p, "RenduGrille.JourFin", r.JourFin);
    options_grille::LireBooleen(p, "RenduGrille.HorairesEnLignes", r.HorairesEnLignes);
    options_grille::LireBooleen(p, "RenduGrille.QuadrillerFond", r.QuadrillerFond);
    options_grille::LireBooleen(p, "RenduGrille.EncadrerTranches", r.EncadrerTranches);
    options_grille::LireBooleen(p, "RenduGrille.EncadrerHoraires", r.EncadrerHoraires);
    options_grille::LireBooleen(p, "RenduGrille.DemiPension", r.DemiPension);
    options_grille::LireEntier(p, "RenduGrille.CouleurCoursUni", r.CouleurCoursUni);
    options_grille::LireOctets(p, "RenduGrille.Disponibilites", &r.Disponibilites, 1);
    options_grille::LireChaine(p, "PiedGrilles", PiedGrilles);
    options_grille::LireBooleen(p, "AutoriserRepetitionGrilles", AutoriserRepetitionGrilles);
}

// The leading :: reaches the global function; without it the member's own name would be found
// first and the call would recurse without end.
std::string TMethodesConversionChaine::BooleenEnTexte(bool valeur) { return ::BooleenEnTexte(valeur); }
