#pragma once

// The subject-pair constraints of a class and the sub-constraints each pair makes (same half-day or day, two
// days running, forbidden succession, maxima per half-day and day).

#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/CouplesMatieres.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TContrainteCoupleMatieres;
struct TMatieresGardees;
struct TRechercheMatieres;

class TContraintesMatieres : public TContrainteIndirecteCours {
public:
    explicit TContraintesMatieres(TContrainte* parent = nullptr);
    ~TContraintesMatieres() override;
    VOK_NOM_CONTRAINTE(TContraintesMatieres)
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override;
    // The resource's related courses, and those of the classes and parts sharing its students.
    void AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                            const TypeDomaineHebdomadaire& semaines) override;
    // Finds the class's pairs that concern the course (once per evaluation) and allocates them.
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The subjects the related course teaches to the resource, handed to every pair.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // No pair of the class concerns the course: its related courses have nothing to add.
    bool SansCoursLies() const override { return FNombreCouples == 0; }
    // A related course whose kept subjects (for the resource, over the weeks) are those of none of the pairs.
    bool CoursLiesFiltres() const override { return true; }
    bool CoursLieSansApport(uint32_t cours, const TypeDomaineHebdomadaire& semaines) const override;

    // The pairs of the evaluation under way, or of the last one.
    uint32_t NombreCouples() const { return FNombreCouples; }
    const TContrainteCoupleMatieres& Couple(uint32_t i) const { return *FCouples[i]; }
    // The subjects of the course in question for the resource (sorted).
    const std::vector<uint32_t>& MatieresDuCours() const { return FMatieresCours; }

private:
    std::vector<TCoupleMatieres> FLignes;
    // Kept from one evaluation to the next, so that an evaluation allocates nothing once warm.
    std::vector<std::unique_ptr<TContrainteCoupleMatieres>> FCouples;
    uint32_t FNombreCouples = 0;
    std::vector<uint32_t> FMatieresCours, FMatieresLie;
    // The resource's family, read once per evaluation for the subjects of every related course.
    std::unique_ptr<TRechercheMatieres> FRecherche;
    // What was found, kept by each set's subject constraints from one evaluation to the next.
    std::unique_ptr<TMatieresGardees> FGardees;
    // An evaluation cut short by an exception left tables lent to the pairs.
    bool FEnCours = false;
    // The related courses walked: the resource's, then those of its family not among them.
    TRelationsCours FRelationsEtendues;
    bool FEtendre = false;
    std::vector<uint32_t> FCoursVus;
    std::vector<std::pair<uint32_t, uint32_t>> FAjouts;
    void Abandonner();
    void AjouterCoursDeLaFamille(const TypeDomaineHebdomadaire& semaines);
    // The class's pairs for the course's subjects into FLignes: kept ones while they hold.
    void TrouverCouplesGardes(uint32_t classe);
};
class TContrainteIncompatibiliteMatiere;
class TContrainteSuccessionMatieres;
class TContrainteDeuxJoursMatiere;
class TContrainteMaxHeuresMatiere;

// Flags of a subject pair's entry: the course teaches subject 1, subject 2.
namespace DrapeauxCouple {
constexpr uint8_t Matiere1 = 1, Matiere2 = 2;
}
class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
public:
    // Takes the kinds of its parent, the subject constraints.
    explicit TContrainteCoupleMatieres(TContrainte* parent);
    ~TContrainteCoupleMatieres() override;
    VOK_NOM_CONTRAINTE(TContrainteCoupleMatieres)

    // The pair and its rows, before the allocation.
    void Definir(const TCoupleMatieres& couple) { FCouple = couple; }
    const TCoupleMatieres& Couple() const { return FCouple; }
    uint32_t Matiere1() const { return FCouple.Matiere1; }
    uint32_t Matiere2() const { return FCouple.Matiere2; }
    bool ALigne(uint8_t type) const { return type < FCouple.Lignes.size() && FCouple.Lignes[type] != 0; }

    // Describes the course in question and creates the sub-constraints its rows ask for.
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // For the related course current in its table, whose flags are in DrapeauxCoursLie.
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // The tables an interrupted evaluation left lent go back.
    void Abandonner();

    uint8_t DrapeauxCoursLie = 0;

    // The weeks in which the course in question teaches one of the two subjects.
    uint64_t SemainesCouple() const { return FSemaines; }
    bool Complexe() const { return FComplexe; }
    // The flags of the course in question in a week: at an offset of a complex course, or its summary.
    uint8_t Entree(int32_t semaine, uint32_t offset) const;
    uint8_t Resume(int32_t semaine) const;
    // How many of n offsets, from the offset given on (or back from it), teach a subject of the pair in
    // the week.
    uint32_t CompterOffsets(int32_t semaine, uint32_t depart, uint32_t n, bool enArriere) const;
    // The course's share in the week for the cumulative sub-constraints (its occupied offsets given).
    void PartDuCours(int32_t semaine, uint64_t occupes, const TDecompositionPlage& decomposition,
                     TDecompositionPlage& resultat) const;
    // The row of the kind, and its maximum, unless the kind was left out of this evaluation (0).
    uint32_t LigneRetenue(uint8_t type) const;
    uint32_t MaxRetenu(uint8_t type) const;
    // The sub-constraints made by the last allocation, in their order.
    uint32_t NombreSousContraintes() const { return FNombreActives; }
    TContrainteIndirecteCours* SousContrainte(uint32_t i) const { return FActives[i]; }

private:
    TCoupleMatieres FCouple;
    uint64_t FSemaines = 0;
    bool FComplexe = false;
    uint8_t FRetenues = 0; // bit k: the row of kind k counts
    uint32_t FParJour = 0;
    uint8_t FResumes[53]{};
    // Complex course: (week - 1) x places per day + offset.
    std::vector<uint8_t> FEntrees;
    std::unique_ptr<TContrainteMaxHeuresMatiere> FMaxAB, FMaxQ;
    std::unique_ptr<TContrainteDeuxJoursMatiere> FDeuxJours;
    std::unique_ptr<TContrainteSuccessionMatieres> FSuccession;
    std::unique_ptr<TContrainteIncompatibiliteMatiere> FIncompatibilite;
    TContrainteIndirecteCours* FActives[5]{};
    uint32_t FNombreActives = 0;
    bool FAlloue = false;
};
class TContrainteIncompatibiliteMatiere : public TContrainteCumulDemiJournee {
public:
    explicit TContrainteIncompatibiliteMatiere(TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteIncompatibiliteMatiere)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                           TDecompositionPlage& resultat) override;
    void ContributionCoursLie(int32_t semaine, uint32_t jour, const TDecompositionPlage& comptes,
                              TValeursPlaces& valeurs, TDecompositionPlage& resultat) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

protected:
    TBornesCumul Bornes() const override;
    void TypesCumul(uint32_t types[4]) const override;

private:
    // The related course meets the course in question across the pair in the weeks being accumulated.
    bool FCroise = false;
};
class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
public:
    explicit TContrainteSuccessionMatieres(TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteSuccessionMatieres)
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

private:
    std::vector<uint64_t> FExclusions;
};
class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
public:
    explicit TContrainteDeuxJoursMatiere(TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteDeuxJoursMatiere)
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Weighs the free days: the runs of days still free at both ends of the week.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

private:
    uint32_t FPris = 0; // bit d: day d taken
    std::vector<uint64_t> FExclusions;
};
class TContrainteMaxHeuresMatiere : public TContrainteCumulDemiJournee {
public:
    // Variant 0: per week (KmatMQ); variant 1: over paired weeks (KmatMAB).
    TContrainteMaxHeuresMatiere(int32_t variante, TContrainte* parent);
    VOK_NOM_CONTRAINTE(TContrainteMaxHeuresMatiere)
    const bool SemainesAppariees;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    void ContributionCours(int32_t semaine, const TDecompositionPlage& decomposition,
                           TDecompositionPlage& resultat) override;
    void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                            uint8_t plage) override;

protected:
    TBornesCumul Bornes() const override;
    bool Appariee() const override { return SemainesAppariees; }

private:
    void TypesCumul(uint32_t types[4]) const override;
};
