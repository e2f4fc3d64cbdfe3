#pragma once

// Constraints and constraint sets: a constraint forbids or weighs places of the values of the course
// being evaluated; a set holds five ordered lists of them and the context that tells each constraint
// what is being evaluated. The course sets and the meetings' set derive from these classes. Also the
// arithmetic of violation amounts and the trace texts of violations.

#include "framework/time/Semaines.h"
#include "placement/model/ContexteContraintes.h"
#include "placement/model/TypesDiagnostics.h"
#include "settings/Horaires.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TAssociationCardinalCardinal;
class TJeuDeContraintes;
class TValeursPlaces;
class TValeursIntermediaires;

class TContrainte {
public:
    explicit TContrainte(TypeDiagnostics types, TContrainte* parent = nullptr);
    virtual ~TContrainte();
    TContrainte(const TContrainte&) = delete;
    TContrainte& operator=(const TContrainte&) = delete;

    TypeDiagnostics Types;
    TJeuDeContraintes* Jeu = nullptr;
    TContrainte* Parent = nullptr;

    // False without a set; true without kinds; else unless every kind is ignored by the context.
    virtual bool Applicable(const TypeDomaineHebdomadaire& semaines) const;
    virtual void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines);

    TContexteContraintes* ContexteDuJeu() const;
};

// What the set hands an indirect constraint: the relations of the resource being applied (the
// course sets give their own kind).
class TRelationsContrainte {
public:
    virtual ~TRelationsContrainte() = default;
};

class TContrainteIndirecte : public TContrainte {
public:
    using TContrainte::TContrainte;
    ~TContrainteIndirecte() override;

    // n entries, none lent (entries lent before go back to the pool).
    void DefinirNombreSousDomaines(uint32_t n);
    TValeursIntermediaires* ValeursIntermediaire(uint32_t i) const
    {
        return i < FValeursIntermediaires.size() ? FValeursIntermediaires[i] : nullptr;
    }
    TValeursIntermediaires* PremieresValeursIntermediaires() const { return ValeursIntermediaire(0); }
    uint32_t NombreSousDomaines() const { return uint32_t(FValeursIntermediaires.size()); }

    virtual void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines);
    virtual void AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                                    const TypeDomaineHebdomadaire& semaines) = 0;
    virtual void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines);

private:
    std::vector<TValeursIntermediaires*> FValeursIntermediaires;
};

class TJeuDeContraintes {
public:
    enum Liste : int32_t { Initialisation = 0, ListeCours = 1, Directes = 2, Indirectes = 3, GroupesDeSalles = 4 };
    static constexpr int32_t NombreListes = 5;

    // Takes the context.
    TJeuDeContraintes(std::unique_ptr<TContexteContraintes> contexte, TypeDiagnostics typesExclus);
    ~TJeuDeContraintes();
    TJeuDeContraintes(const TJeuDeContraintes&) = delete;
    TJeuDeContraintes& operator=(const TJeuDeContraintes&) = delete;

    TContexteContraintes& Contexte() const { return *FContexte; }
    TAssociationCardinalCardinal& Association() const { return *FAssociation; }
    TypeDiagnostics TypesExclus;
    const std::vector<TContrainte*>& ListeDe(int32_t liste) const { return FListes[liste]; }

    // Takes the constraints, in order; one whose kinds are all excluded is freed at once.
    void AjouterContraintes(int32_t liste, std::initializer_list<TContrainte*> contraintes);
    void AjouterContrainte(int32_t liste, std::unique_ptr<TContrainte> contrainte);
    // Out of every list, not freed.
    void RetirerContrainte(TContrainte* contrainte);

    void AppliquerContraintes(int32_t liste, TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines);
    void AppliquerIndirectes(int32_t liste, TValeursPlaces& valeurs, TRelationsContrainte* relations,
                             const TypeDomaineHebdomadaire& semaines);
    // Once per resource of the course, after the context's Genre and Ressource are set.
    void AppliquerRessource(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines,
                            TRelationsContrainte* relations);

private:
    std::unique_ptr<TContexteContraintes> FContexte;
    std::unique_ptr<TAssociationCardinalCardinal> FAssociation;
    std::vector<TContrainte*> FListes[NombreListes];
    bool FDestruction = false;
};

// ---- Violation amounts -----------------------------------------------------------------------------------

#pragma pack(push, 1)
// The key of a violation: copied and compared as a whole, its fillers always zero.
struct CleViolation {
    uint8_t Genre = 0;
    uint8_t Remplissage1[3]{};
    uint32_t Ressource = 0;
    uint8_t JourDebut = 0;
    uint8_t JourFin = 0;
    uint8_t Plage = 0; // 1 morning, 2 afternoon, 3 either, 4 day, 5 week
    uint8_t Remplissage2 = 0;
    uint8_t Diagnostic = 0;
    uint8_t Remplissage3[3]{};
    uint32_t ContrainteMatiere = 0;
};
// The amount of one week; its layout depends on the kind.
struct QuantiteViolation {
    uint8_t Octets[21]{};
};
// Four signed amounts, the form of an excess and of its threshold.
struct TDepassement {
    int8_t Montants[4]{};
};
// What the trace prints of a violation.
struct TDescripteurViolation {
    CleViolation Cle;
    TypeDomaineHebdomadaire Semaines{};
    uint32_t Place = 0;
    uint32_t Nombre = 0;
    uint32_t PremierePlace = 0;
    uint32_t NombrePlaces = 0;
    uint32_t Reference1 = 0;
    uint32_t Reference2 = 0;
};
#pragma pack(pop)
static_assert(sizeof(CleViolation) == 20);
static_assert(offsetof(CleViolation, Ressource) == 4 && offsetof(CleViolation, Diagnostic) == 12 &&
              offsetof(CleViolation, ContrainteMatiere) == 16);
static_assert(sizeof(QuantiteViolation) == 21);

// The bytes of an amount of the kind: 21 for kinds 12 and 13 (seven days of three counters), 14 for
// kind 54, 4 for kind 40 (a set of services), 1 for kinds 4 to 11, 14 to 19, 21 to 28 and 33 to 38,
// 0 for the others.
uint32_t LongueurMontant(uint32_t type);
bool Chevauchent(uint32_t debut1, uint32_t longueur1, uint32_t debut2, uint32_t longueur2);
// Byte by byte (bytes wrap); the set of kind 40 united or taken away.
void AjouterMontant(uint32_t type, QuantiteViolation& montant, const QuantiteViolation& delta);
void SoustraireMontant(uint32_t type, QuantiteViolation& montant, const QuantiteViolation& delta);
// Equal over the whole layout of the kind.
bool MontantsEgaux(uint32_t type, const QuantiteViolation& a, const QuantiteViolation& b);
bool SeuilRespecte(uint32_t type, const TDepassement& valeur, const TDepassement& seuil);

// ---- Trace texts -------------------------------------------------------------------------------------

std::string NomPlage(uint8_t plage);
std::string TexteViolation(const TDescripteurViolation& descripteur);
// The line a trace text makes at a level of the trace (the context's NiveauTrace).
std::string LigneTracePlacement(int32_t niveau, const std::string& texte);
// The placement trace is silent: the line is made and handed to a sink that keeps nothing.
void TracerPlacement(int32_t niveau, const std::string& texte);
bool TracePlacementActive();
