#pragma once

// The potential violations: a constraint instance that a place would break, gathered while the values of a
// course are computed under relaxation, made by the class its kind registered and taken back by a reserve;
// and what the relaxed per-place values ask of the violation manager above them (WinGestionViolation), which
// its hook hands them.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/Contraintes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The course an evaluation looks at: given at a place and frequency, or the current course where it is.
struct ContexteCoursViolation {
    bool CoursDonne = false;
    int32_t Place = 0;
    uint8_t Frequence = 0; // FrequenceHebdomadaire, FrequenceQ1, FrequenceQ2 bits; 0 every week
};

// What a course adds to a violation; the fields of a relation's remainder.
struct ContributionPotentielle {
    uint32_t CompliceEsclave = 0;
    uint32_t PereCompliceEsclave = 0;
    TypeDomaineHebdomadaire Semaines{};
    QuantiteViolation Contribution{};
    // Not stored: the course that an evaluation names as accomplice (a pair constraint's master, for
    // its slave), whose own contribution carries the violation; 0 for none.
    uint32_t Complice = 0;
};

// A constraint instance that a place would break, gathered while the values of a course are computed.
class TViolationPotentielle {
public:
    explicit TViolationPotentielle(const TDescripteurViolation& descripteur);
    virtual ~TViolationPotentielle() = default;
    // The fields made again from a descriptor, as the constructor makes them (a class's own fields too).
    virtual void Reprendre(const TDescripteurViolation& descripteur);

    CleViolation Cle;
    TypeDomaineHebdomadaire Semaines{};
    int32_t DebutDP = 0; // the places of the week: no half-board range
    int32_t NombrePlacesDP = 0;
    int32_t DebutPlage = 0;
    int32_t NombrePlaces = 0;

    // What the current course adds at the context's place (accomplice: none for this class).
    virtual void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const;
    virtual bool MemeViolation(const TViolationPotentielle& autre) const;
    // The places shared by the current course at the place and the violated range.
    uint32_t PlacesCommunes(int32_t place) const;

    using TFabrique = std::unique_ptr<TViolationPotentielle> (*)(const TDescripteurViolation&);
    // The registered class's maker that made it (nil: the plain class, or made directly), so that it is
    // taken back only for a kind of the same class.
    TFabrique Fabrique = nullptr;
};

using TFabriqueViolation = TViolationPotentielle::TFabrique;
// The class of every kind of the set below 62; the concrete kinds register theirs at start.
void EnregistrerClasseViolation(uint64_t types, TFabriqueViolation fabrique);
void ViderClassesViolation();
std::unique_ptr<TViolationPotentielle> CreerViolationPotentielle(const TDescripteurViolation& descripteur);
// The potential violations given back, kept by the class that made them, so that an evaluation takes
// back the storage of the former ones whatever their kind.
class TReserveViolations {
public:
    std::unique_ptr<TViolationPotentielle> Prendre(TFabriqueViolation fabrique);
    void Rendre(std::unique_ptr<TViolationPotentielle> v);
    size_t Taille() const;

private:
    struct Classe {
        TFabriqueViolation Fabrique;
        std::vector<std::unique_ptr<TViolationPotentielle>> Violations;
    };
    std::vector<Classe> FClasses;
};
// The same, taking one of the kind's class back from the reserve when it holds one.
std::unique_ptr<TViolationPotentielle> CreerViolationPotentielle(const TDescripteurViolation& descripteur,
                                                                 TReserveViolations& reserve);
// A potential violation given back: kept in the reserve, unless made directly as a class of its own.
void RendreViolationPotentielle(std::unique_ptr<TViolationPotentielle> v, TReserveViolations& reserve);

struct TCours;
// The start of the course in the week: a son's place counts from its father's.
int32_t PlaceDuCours(const TCours& c);

// The weeks of W in which the resource, or one linked to it, is linked to the current course.
TypeDomaineHebdomadaire SemainesRessourceCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
// The weeks of a frequency (0: every week of the year).
TypeDomaineHebdomadaire SemainesFrequence(uint8_t frequence);

// The counts behind the admission of one more violation of a key.
struct ComptesViolations {
    uint32_t Violations = 0;   // of the key's kind, meeting the weeks
    bool Chevauchante = false; // one of those whose days meet the key's
    uint32_t Diagnostics = 0;  // the kinds of each resource whose weeks meet, added over the resources
};

// The source of the per-place potential violations of a place (the relaxed per-place values).
class ISourceViolations {
public:
    virtual ~ISourceViolations() = default;
    virtual const std::vector<std::unique_ptr<TViolationPotentielle>>* ViolationsALaPlace(uint32_t place) const = 0;
};

// What the relaxed per-place values ask of the violation manager.
class ISuiviViolations {
public:
    virtual ~ISuiviViolations() = default;
    // Computing for a search, or relaxation on: the broken constraints are gathered.
    virtual bool RecueilleViolations() const = 0;
    // Relaxation on, as it stands (the evaluation's hot path).
    virtual bool AssouplissementActif() const = 0;
    // Relaxation on and its default violation there (the tables kept).
    virtual bool AssouplissementEnVigueur() = 0;
    virtual ComptesViolations ComptesLies(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines,
                                          uint32_t cours, bool diagnostics) = 0;
    virtual const TResumeViolation* Resume(const CleViolation& cle) const = 0;
    virtual uint32_t CompterResume(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) const = 0;
};

struct CrochetsViolationsPotentielles {
    // The violation manager of the open base, nil while there is none.
    std::function<ISuiviViolations*()> Suivi;
};
VOK_CROCHETS(CrochetsViolationsPotentielles, Suivi);
CrochetsViolationsPotentielles& CrochetsDesViolationsPotentielles();
// The manager through the hook; nil without one.
ISuiviViolations* SuiviViolations();
