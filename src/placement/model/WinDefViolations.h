#pragma once

// The concrete relaxation machinery: for each family of relaxable constraints, how the current course
// at a place contributes to a potential violation, and how a relaxation judges a violation's weekly
// quantity. The potential-violation classes are registered by kind at start; the standard relaxation
// set is made, with the relaxed per-place values, when the main base opens.

#include "placement/model/Assouplissements.h"
#include "placement/model/WinGestionViolation.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct TContextePlacementModele;
struct TDimensionsGrille;

// ---- Relaxation kinds ----

// The kinds' table: a row a kind of relaxation, its name (its class's) and its parameters; what is left to
// each class is its evaluation.
std::span<const TTypeAssouplissement> CatalogueAssouplissements();
// The row of a kind; null for a name not in the table.
const TTypeAssouplissement* TypeAssouplissement(std::string_view nom);

// A kind's constructor on its row.
#define VOK_TYPE_ASSOUPLISSEMENT(Classe, Base)                                                                     \
    Classe(uint8_t diagnostic, const TypeDomaineHebdomadaire& semaines, uint8_t genres)                            \
        : Base(*TypeAssouplissement(#Classe), diagnostic, semaines, genres)                                        \
    {                                                                                                              \
    }

// One tolerance, in the unit of its kind, taken off the main margin.
class TAssouplissementSeuilSimple : public TAssouplissement {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementSeuilSimple, TAssouplissement)
    uint8_t Tolerance() const { return Parametre(0); }
    void AppliquerSeuil(EvaluationAssouplissement& resultat) const override;
    bool TesterPlace(int32_t semaine, uint32_t place, int32_t& marge, int32_t exces, const TResumeViolation* resume,
                     bool active) const override;

protected:
    using TAssouplissement::TAssouplissement;
};

// Successions, incompatibilities and maximum hours of subjects: only for the subjects ticked per class.
class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementMatieres, TAssouplissementSeuilSimple)
    bool Concerne(const CleViolation& cle) const override;
    void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite, TLecturesAssouplissement& lectures,
                            EvaluationAssouplissement& resultat) const override;
    // A part of class answers for its class; false when the part does not exist.
    bool EstMatiereAssouplie(uint8_t genre, uint32_t ressource, uint32_t matiere) const;
};

class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementMaxHoraireRessource, TAssouplissementSeuilSimple)
    void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite, TLecturesAssouplissement& lectures,
                            EvaluationAssouplissement& resultat) const override;
};

class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementPoidsPedagogiques, TAssouplissementSeuilSimple)
    void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite, TLecturesAssouplissement& lectures,
                            EvaluationAssouplissement& resultat) const override;
    // Beyond the simple threshold: the excesses at the place of every relaxed table of the constraint (its
    // spans of the day) summed against the tolerance.
    bool TesterPlaceValeurs(int32_t semaine, uint32_t place, int32_t& marge,
                            const TValeursIntermediairesAssouplies& valeurs, const TResumeViolation* resume,
                            bool active) const override;
};

// Guaranteed free days and half-days of a teacher: a tolerance in half-days.
class TAssouplissementPLG : public TAssouplissement {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementPLG, TAssouplissement)
    uint8_t Tolerance() const { return Parametre(0); }
    void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite, TLecturesAssouplissement& lectures,
                            EvaluationAssouplissement& resultat) const override;
    void AppliquerSeuil(EvaluationAssouplissement& resultat) const override;
};

// Guaranteed shortened days: a tolerance in days.
class TAssouplissementJEG : public TAssouplissement {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementJEG, TAssouplissement)
    uint8_t Tolerance() const { return Parametre(0); }
    void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite, TLecturesAssouplissement& lectures,
                            EvaluationAssouplissement& resultat) const override;
    void AppliquerSeuil(EvaluationAssouplissement& resultat) const override;
};

// Worked half-days: extra mornings and afternoons.
class TAssouplissementDJT : public TAssouplissement {
public:
    VOK_TYPE_ASSOUPLISSEMENT(TAssouplissementDJT, TAssouplissement)
    uint8_t SupplementMatins() const { return Parametre(0); }
    uint8_t SupplementApresMidis() const { return Parametre(1); }
    void EvaluerQuantiteLue(const CleViolation& cle, const QuantiteViolation& quantite, TLecturesAssouplissement& lectures,
                            EvaluationAssouplissement& resultat) const override;
    void AppliquerSeuil(EvaluationAssouplissement& resultat) const override;
};

// ---- Potential-violation classes ----

// A pair constraint: the two courses it records as the causes, the first as master.
class TViolationMaitreEsclave : public TViolationPotentielle {
public:
    explicit TViolationMaitreEsclave(const TDescripteurViolation& descripteur);
    uint32_t CoursMaitre = 0;
    uint32_t CoursEsclave = 0;
    void Reprendre(const TDescripteurViolation& descripteur) override;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
    bool MemeViolation(const TViolationPotentielle& autre) const override;
};

class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
public:
    using TViolationMaitreEsclave::TViolationMaitreEsclave;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationSite : public TViolationMaitreEsclave {
public:
    using TViolationMaitreEsclave::TViolationMaitreEsclave;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationCumulMatiere : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationIncompatibiliteMatiere : public TViolationCumulMatiere {
public:
    using TViolationCumulMatiere::TViolationCumulMatiere;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationPoidsPedagogiques : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationRepartitionDemiJournees : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationJoursEcourtesGarantis : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

class TViolationDemiPension : public TViolationPotentielle {
public:
    using TViolationPotentielle::TViolationPotentielle;
    void Evaluer(ContexteCoursViolation& contexte, ContributionPotentielle& resultat) const override;
};

// For the current course and the subject-pair record: the weeks in which it teaches the record's first
// subject and those in which it teaches the second.
void SemainesMatieresCours(const ContexteCoursViolation& contexte, uint32_t contrainteMatiere,
                           TypeDomaineHebdomadaire& semaines1, TypeDomaineHebdomadaire& semaines2);

// The ten standard relaxations, all locked, in a new set; the reserve of intermediate values emptied
// and the relaxed per-place values made again for the grid and the set, which replaces the former one.
void CreerAssouplissementsStandard(TContextePlacementModele& contexte, const TDimensionsGrille& dimensions);
void LibererAssouplissementsStandard(TContextePlacementModele& contexte);

// The potential-violation classes by kind.
void InscrireDefViolations();
