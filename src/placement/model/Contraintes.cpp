/*
 * Runs the constraints of a course evaluation and does the arithmetic of violation amounts. A set
 * owns its constraints in five ordered lists; each one points back to its set and reads the
 * evaluation context through it, so Jeu must be kept in step with list membership on adding,
 * removal and destruction. For a resource, the direct list is applied to the place values, then
 * the indirect one, which also receives the resource's relations. Indirect constraints borrow
 * intermediate tables from a pool and give them back between evaluations. The amount functions
 * choose layout and operation by the violation's kind.
 */
#include "placement/model/Contraintes.h"

#include "framework/base/Octets.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "model/records/GenresRessources.h"
#include "placement/model/ValeursPlaces.h"

#include <algorithm>
#include <cstring>

// ---- Constraints ------------------------------------------------------------------------------------------

TContrainte::TContrainte(TypeDiagnostics types, TContrainte* parent)
    : Types(types), Jeu(parent != nullptr ? parent->Jeu : nullptr), Parent(parent)
{
}

TContrainte::~TContrainte()
{
    // A constraint deleted on its own leaves its set's lists here, so that the set keeps no
    // dangling pointer to it.
    if (Jeu != nullptr)
        Jeu->RetirerContrainte(this);
}

bool TContrainte::Applicable(const TypeDomaineHebdomadaire&) const
{
    if (Jeu == nullptr)
        return false;
    if (Types.EstVide())
        return true;
    const TContexteContraintes& c = Jeu->Contexte();
    // Seeking violations only, a constraint no relaxation covers has nothing to give.
    if (c.Option(OptionsContexte::ViolationsSeules) && (Types & TypesAssouplissables).EstVide())
        return false;
    // One kind not ignored is enough: a constraint of kinds 4 and 5 still runs when only 4 is
    // ignored.
    return !Types.EstInclusDans(c.TypesIgnores);
}

// Does nothing, so that a constraint working only through AppliquerIndirecte need not override it.
void TContrainte::Appliquer(TValeursPlaces&, const TypeDomaineHebdomadaire&) {}

TContexteContraintes* TContrainte::ContexteDuJeu() const { return Jeu != nullptr ? &Jeu->Contexte() : nullptr; }

TContrainteIndirecte::~TContrainteIndirecte() { DefinirNombreSousDomaines(0); }

void TContrainteIndirecte::DefinirNombreSousDomaines(uint32_t n)
{
    // A table still lent goes back to the pool, so that it serves the next evaluation.
    for (TValeursIntermediaires*& vi : FValeursIntermediaires)
        TValeursPlaces::LibererValeursIntermediaires(vi);
    FValeursIntermediaires.assign(n, nullptr);
}

void TContrainteIndirecte::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&)
{
    // The pointers are overwritten, so tables lent earlier must have gone back through
    // RendreValeursIntermediaires first. With no entries declared by DefinirNombreSousDomaines,
    // nothing is lent.
    for (TValeursIntermediaires*& vi : FValeursIntermediaires)
        vi = valeurs.NouvellesValeursIntermediaires();
}

void TContrainteIndirecte::RendreValeursIntermediaires(TValeursPlaces&, const TypeDomaineHebdomadaire&)
{
    // The number of entries stays, so the next allocation needs no new DefinirNombreSousDomaines.
    for (TValeursIntermediaires*& vi : FValeursIntermediaires)
        TValeursPlaces::LibererValeursIntermediaires(vi);
}

// ---- Sets ---------------------------------------------------------------------------------------------------

TJeuDeContraintes::TJeuDeContraintes(std::unique_ptr<TContexteContraintes> contexte, TypeDiagnostics typesExclus)
    : TypesExclus(typesExclus), FContexte(std::move(contexte)),
      FAssociation(std::make_unique<TAssociationCardinalCardinal>(0))
{
}

TJeuDeContraintes::~TJeuDeContraintes()
{
    // From here RetirerContrainte returns at once: a constraint's destructor can't erase from the
    // list being walked below.
    FDestruction = true;
    for (auto& liste : FListes) {
        for (TContrainte* c : liste) {
            c->Jeu = nullptr;
            delete c;
        }
        liste.clear();
    }
}

// Takes ownership in every case. The list index isn't checked and must be 0 to 4.
void TJeuDeContraintes::AjouterContrainte(int32_t liste, std::unique_ptr<TContrainte> contrainte)
{
    if (!contrainte)
        return;
    // An empty set of kinds is included in any other, so without the first test a constraint
    // without kinds would be dropped as excluded.
    if (!contrainte->Types.EstVide() && contrainte->Types.EstInclusDans(TypesExclus)) {
        // The constructor may have copied the parent's set; cleared, the destructor doesn't go
        // looking through that set's lists.
        contrainte->Jeu = nullptr;
        return; // freed here
    }
    contrainte->Jeu = this;
    FListes[liste].push_back(contrainte.release());
}

void TJeuDeContraintes::AjouterContraintes(int32_t liste, std::initializer_list<TContrainte*> contraintes)
{
    // An excluded constraint is freed during this loop, so the caller must not go on using the
    // pointers it passed without checking the list.
    for (TContrainte* c : contraintes)
        AjouterContrainte(liste, std::unique_ptr<TContrainte>(c));
}

void TJeuDeContraintes::RetirerContrainte(TContrainte* contrainte)
{
    if (FDestruction || contrainte == nullptr)
        return;
    for (auto& liste : FListes)
        liste.erase(std::remove(liste.begin(), liste.end(), contrainte), liste.end());
    // The constraint now belongs to the caller. One attached to another set keeps that link.
    if (contrainte->Jeu == this)
        contrainte->Jeu = nullptr;
}

void TJeuDeContraintes::AppliquerContraintes(int32_t liste, TValeursPlaces& valeurs,
                                             const TypeDomaineHebdomadaire& semaines)
{
    // The list is walked in place: a constraint must not add to it or remove from it while being
    // applied.
    for (TContrainte* c : FListes[liste])
        if (c->Applicable(semaines)) {
            // A constraint without a violation record never relaxes through the one before it.
            valeurs.DefinirViolableCourant(nullptr);
            c->Appliquer(valeurs, semaines);
        }
    valeurs.DefinirViolableCourant(nullptr);
}

void TJeuDeContraintes::AppliquerIndirectes(int32_t liste, TValeursPlaces& valeurs, TRelationsContrainte* relations,
                                            const TypeDomaineHebdomadaire& semaines)
{
    // The cast below is unchecked, so a list applied this way must hold only TContrainteIndirecte
    // objects.
    for (TContrainte* c : FListes[liste])
        if (c->Applicable(semaines))
            static_cast<TContrainteIndirecte*>(c)->AppliquerIndirecte(relations, valeurs, semaines);
}

void TJeuDeContraintes::AppliquerRessource(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines,
                                           TRelationsContrainte* relations)
{
    AppliquerContraintes(Directes, valeurs, semaines);
    AppliquerIndirectes(Indirectes, valeurs, relations, semaines);
}

// ---- Violation amounts -------------------------------------------------------------------------------------

uint32_t LongueurMontant(uint32_t type)
{
    switch (type) {
    case DiagPlageHoraireGarantie:
    case DiagDemiJourneeTravaillee: return 21;
    case DiagJoursEcourtesGarantis: return 14;
    case DiagDemiPensionPasDeService: return 4;
    default: break;
    }
    const bool unOctet = (type >= 4 && type <= 11) || (type >= 14 && type <= 19) || (type >= 21 && type <= 28) ||
                         (type >= 33 && type <= 38);
    // With 0, adding and subtracting leave the amount as it is, and MontantsEgaux finds any two
    // amounts equal.
    return unOctet ? 1 : 0;
}

bool Chevauchent(uint32_t debut1, uint32_t longueur1, uint32_t debut2, uint32_t longueur2)
{
    // Without this test an empty range inside another would count as overlapping: start 3, length
    // 0 against start 0, length 5 passes both comparisons below.
    if (longueur1 == 0 || longueur2 == 0)
        return false;
    // Ends are exclusive: 0 to 4 and 4 to 6 only touch and don't overlap. The sums are made in 64
    // bits so that a start near the 32-bit limit doesn't wrap.
    return uint64_t(debut1) < uint64_t(debut2) + longueur2 && uint64_t(debut2) < uint64_t(debut1) + longueur1;
}

namespace {
uint32_t Ensemble(const QuantiteViolation& q) { return octets::GetU32(q.Octets); }
void FixerEnsemble(QuantiteViolation& q, uint32_t v) { octets::PutU32(q.Octets, v); }
} // namespace

void AjouterMontant(uint32_t type, QuantiteViolation& montant, const QuantiteViolation& delta)
{
    // Each service is a bit, hence a union: 0b0011 with 0b0110 gives 0b0111, where a sum would
    // give 0b1001.
    if (type == DiagDemiPensionPasDeService) {
        FixerEnsemble(montant, Ensemble(montant) | Ensemble(delta));
        return;
    }
    for (uint32_t i = 0; i < LongueurMontant(type); ++i)
        montant.Octets[i] = uint8_t(montant.Octets[i] + delta.Octets[i]);
}

void SoustraireMontant(uint32_t type, QuantiteViolation& montant, const QuantiteViolation& delta)
{
    // Takes away every service of delta, including those montant held before delta was added:
    // 0b0111 less 0b0110 leaves 0b0001.
    if (type == DiagDemiPensionPasDeService) {
        FixerEnsemble(montant, Ensemble(montant) & ~Ensemble(delta));
        return;
    }
    // Wrapping bytes make this the exact inverse of the addition: 250 + 10 gives 4, and 4 - 10
    // gives 250 again.
    for (uint32_t i = 0; i < LongueurMontant(type); ++i)
        montant.Octets[i] = uint8_t(montant.Octets[i] - delta.Octets[i]);
}

bool MontantsEgaux(uint32_t type, const QuantiteViolation& a, const QuantiteViolation& b)
{
    return std::memcmp(a.Octets, b.Octets, LongueurMontant(type)) == 0;
}

bool SeuilRespecte(uint32_t type, const TDepassement& valeur, const TDepassement& seuil)
{
    // How many leading amounts are compared, which isn't the byte length of LongueurMontant. Kinds
    // left at 0, such as 14, 37 or 40, always pass.
    int32_t n = 0;
    if ((type >= 4 && type <= 11) || (type >= 15 && type <= 19) || (type >= 21 && type <= 28) ||
        (type >= 33 && type <= 36))
        n = 1;
    else if (type == DiagPlageHoraireGarantie || type == DiagJoursEcourtesGarantis)
        n = 2;
    else if (type == DiagDemiJourneeTravaillee)
        n = 4;
    // Signed comparison, each amount against its own threshold; reaching it is allowed: 5 against
    // 5 passes, 6 fails.
    for (int32_t i = 0; i < n; ++i)
        if (valeur.Montants[i] > seuil.Montants[i])
            return false;
    return true;
}

// ---- Trace texts -------------------------------------------------------------------------------------

std::string NomPlage(uint8_t plage)
{
    switch (plage) {
    case 1: return "matin";
    case 2: return "soir";
    case 3: return "joker";
    case 4: return "journée";
    case 5: return "semaine";
    default: return "BUG!";
    }
}

std::string TexteViolation(const TDescripteurViolation& d)
{
    const CleViolation& c = d.Cle;
    std::string texte = "diag " + std::to_string(c.Diagnostic) + " " + LibelleGenreRessource(c.Genre) + " " +
                        std::to_string(c.Ressource) + " jours " + std::to_string(c.JourDebut) + "-" +
                        std::to_string(c.JourFin) + " plage " + NomPlage(c.Plage);
    // Only these kinds print the key's ContrainteMatiere; kind 20, between the two ranges,
    // doesn't.
    if ((c.Diagnostic >= 14 && c.Diagnostic <= 19) || (c.Diagnostic >= 21 && c.Diagnostic <= 28))
        texte += " contmat " + std::to_string(c.ContrainteMatiere);
    return texte;
}

std::string LigneTracePlacement(int32_t niveau, const std::string& texte)
{
    // One space per level, none for a negative one; from 20 on a fixed mark replaces the indent,
    // so that lines stop widening.
    if (niveau < 20)
        return std::string(size_t(std::max(niveau, 0)), ' ') + texte;
    return "... " + texte;
}

bool TracePlacementActive() { return false; }

// The caller has already built texte when this tests the trace, so a costly text is better guarded
// by TracePlacementActive at the call.
void TracerPlacement(int32_t niveau, const std::string& texte)
{
    // The sink keeps nothing; the line is only made when someone listens.
    if (TracePlacementActive())
        (void)LigneTracePlacement(niveau, texte);
}
