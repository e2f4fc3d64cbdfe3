#pragma once

// The subject check of a class: whether the subject constraints of the class (two subjects not in the same
// half-day, not on the same day, not on two consecutive days, cumulative maxima per half-day and per day)
// still leave room for its courses. The class is tested subject by subject, then pair by pair, then by
// groups of linked subjects, so that a failure names the subjects and constraints concerned. The subject
// calculation unit adds the subjects' occupations to the zonal calculation.

#include "coherence/OccupationMatiere.h"
#include "coherence/PlacementZonal.h"
#include "coherence/Ressources.h"
#include "model/records/WinInfoPoids.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// A course of a class with its team teachers and the subjects it teaches to the class (or its part) that
// carry constraints.
class TVCoursMatiere : public TVCoursAvecProfsEquipe {
public:
    TVCoursMatiere(TVRessourceXi* ressource, const TCours& cours, uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                   uint32_t poids, uint32_t partie, std::vector<uint32_t> matieres);
    bool AMatiere(uint32_t matiere) const;
    bool AProfesseur(uint32_t professeur) const;
    // The course teaches the subject with one of the teachers: with the correspondences, one of them
    // teaches that subject.
    bool EnseigneAvec(uint32_t matiere, const std::vector<uint32_t>& professeurs) const;
    // A co-taught course of several subjects knows which of its teachers teaches which of them.
    bool AvecCorrespondances() const { return FCorrespondances; }
    bool Enseigne(uint32_t professeur, uint32_t matiere) const;
    // The course's teachers of the subjects, or subjects of the teachers, added to the output (every one
    // of the course's without correspondences).
    void EnseignantsDesMatieres(std::vector<uint32_t>& professeurs, const std::vector<uint32_t>& matieres) const;
    void MatieresDesEnseignants(std::vector<uint32_t>& matieres, const std::vector<uint32_t>& professeurs) const;

    // Sons of a larger group first, then the courses whose subjects are the most constrained, then the
    // first week before either week, the longer, the larger rank.
    int32_t Comparer(const TVElementDe& autre, const TVParamTri* parametres, uint8_t options) const override;

    std::vector<uint32_t> Matieres;
    mutable uint32_t PoidsCache = 0; // 0 not computed
    uint32_t Pere = 0;      // the father course of a son, else 0
    uint32_t DureePere = 0; // its duration

private:
    bool FCorrespondances = false;
};

// The son courses of one father course in a frequency domain: placed together, they hold their zone for no
// more than the father's duration.
class TVListeCoursMatiereMemePere {
public:
    uint32_t Pere = 0;
    uint32_t Plafond = 0; // the father's duration
    // By frequency class (first week, second week, every week, either week); a weekly course is also in
    // the lists of the first and second weeks.
    std::array<std::vector<const TVCoursMatiere*>, 4> SousListes;
    // What each unit (week A, week B) places at once, made again for each attempt.
    std::array<std::vector<const TVCoursMatiere*>, 2> Travail;

    void Ajouter(const TVCoursMatiere& cours);
    size_t Nombre() const;
    // The durations of a list (of its courses with the subject when given), the plain sum capped by the
    // father's duration, the weighted one not.
    uint32_t Duree(const std::vector<const TVCoursMatiere*>& liste, uint32_t matiere = 0) const;
    uint32_t DureePonderee(const std::vector<const TVCoursMatiere*>& liste) const;
};

// A teacher of the class under the subject check, with its unavailabilities over the class's weeks.
class TVProfesseurDeClasseMatiere : public TVProfesseurDEquipe {
public:
    using TVProfesseurDEquipe::TVProfesseurDEquipe;
};

class TVClasseMatiere : public TVClasse {
public:
    using TVClasse::TVClasse;

    bool Preparer() override;
    void AjouterCours(uint32_t partie) override;
    bool CoursRetenu(const TVCours& cours) override;
    void PreparerListeCours(TVListe& liste) override;
    void AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                     TVTypeFrequenceDomaine& domaine) override;
    bool LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif) override;
    void TerminerListeCours(TVListe& liste) override;
    bool Tester() override;
    void Liberer() override;
    void RemplirEchec(TVEchec& echec) override;

    // Loads the class's constraints whose first subject is `matiere` (kinds 3 and 6 left out, one per kind
    // and pair); their count.
    uint32_t ChargerContraintes(uint32_t matiere);
    // Adds the records of the constraints from s1 to s2, and notes the pair both ways.
    void ContraintesDuCouple(uint32_t s1, uint32_t s2, std::set<std::pair<uint32_t, uint32_t>>* paires);
    // The constraints under test of the subjects under test: those towards a subject under test, and the
    // maxima towards others, which bring their reverse.
    void ContraintesConcernees();
    // The constraints the calculation applies for a course (those under test of its subjects).
    void ContraintesDuCours(const TVCoursMatiere& cours, std::vector<const TVContrainteMatiere*>& sortie) const;

    // The group of son courses a course belongs to, none for a course alone.
    TVListeCoursMatiereMemePere* GroupeDuCours(uint32_t index);
    uint32_t NombreFreres(const TVCoursMatiere& cours);
    // How many other courses of the list share the course's constrained subjects with a teacher under
    // test; at least 1.
    uint32_t PoidsContraintes(const TVCoursMatiere& cours) const;

    // Phase of the test: 1 one subject, 2 pairs and groups, 3 one teacher, 4 isolating a teacher or a
    // subject after a failure.
    uint8_t Phase = 0;
    // 0 the class alone, 1 with the teachers under test together, 2 with one partner teacher.
    uint8_t SousMode = 2;
    bool DeuxJours = false;
    std::vector<uint32_t> MatieresTestees;
    std::vector<uint32_t> ContraintesTestees; // records
    std::vector<uint32_t> ProfesseursTestes;
    // First subject -> second subject -> constraints (one per kind).
    std::map<uint32_t, std::map<uint32_t, std::vector<TVContrainteMatiere*>>> ParMatiere;

private:
    using Partenaires = std::map<uint32_t, std::vector<uint32_t>>;
    bool TesterParMatiere(uint8_t sousMode, Partenaires& partenaires);
    bool TesterGroupesMatieres(uint8_t sousMode, const Partenaires& partenaires);
    void PreparerPhase();
    bool TesterClasse();
    // The week domain fails under the subjects while passing without them.
    bool DomaineEchoue(TVTypeDomaine& domaine);
    bool RetesterSansMatieres(TVTypeDomaine& domaine);
    void IsolerEnseignant();
    void IsolerMatiere();
    // The teacher whose unavailabilities and limits join the class's: the current teacher of the teacher
    // loop, else the only teacher under test.
    TVRessourceXi* ProfesseurPartenaire() const;
    bool ProfesseurTeste(uint32_t professeur) const;
    void RetenirContraintes();
    bool Testee(uint32_t matiere) const;
    bool ContrainteTestee(uint32_t contrainte) const;

    std::map<uint32_t, bool> FVues; // subject -> has constraints
    std::map<uint32_t, std::vector<const TVContrainteMatiere*>> FRetenues;
    TOccupationAB FTravail;
    TOccupationAB FUne;
    TRechercheMatieres FRecherche; // the class's or part's family, read once for all its courses
    std::vector<uint32_t> FMatieresCours, FMatieresGardees;
    std::map<uint32_t, TVListeCoursMatiereMemePere> FPeres;          // father -> its sons
    std::map<uint32_t, TVListeCoursMatiereMemePere*> FGroupeDuCours; // course index -> its group
    std::map<uint32_t, uint32_t> FCoursParMatiere;                    // subject -> courses under test
};

// The zonal calculation with the subjects' occupations.
class TVUniteDeCalculPlacementZonalMatiere : public TVUniteDeCalculPlacementZonal {
public:
    using TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal;

    bool Initialiser(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& sortie) override;
    bool TienDansZone(uint32_t zone, TypeDiagnostics types, const TVCoursZonal& cours) override;
    bool TienDansJournee(TVZoneJournee& journee, uint32_t zone, const TVCoursZonal& cours, TypeDiagnostics types) override;
    void PlacerDansZone(uint32_t zone, TypeDiagnostics types, bool& pleine, const TVCoursZonal& cours) override;
    void PlacerDansJournee(TVZoneJournee& journee, uint32_t zone, const TVZoneJournee* autre, bool& pleine,
                           const TVCoursZonal& cours, TypeDiagnostics types) override;
    bool EssayerZone(uint32_t zone, TypeDiagnostics types, bool& pleine, const TVCoursZonal& cours) override;
    void MarquerPlace(const TVCoursZonal& cours) override;
    void Vider() override;

    TVOccupationMatiere* Occupation(uint32_t matiere);
    const TVCoursMatiere* CoursDe(const TVCoursZonal& cours) const;

    TVClasseMatiere* Classe = nullptr;

private:
    void ViderOccupations();
    bool MatieresPermettent(const TVCoursZonal& cours, uint32_t zone, TVZoneJournee* journee);
    void EnregistrerMatieres(const TVCoursZonal& cours, uint32_t zone, const TVZoneJournee* journee);
    // A group's list as one block: its load in the zone and the subjects' occupations.
    TVCoursZonal Bloc(const TVListeCoursMatiereMemePere& groupe, const std::vector<const TVCoursMatiere*>& liste,
                      const TVCoursZonal& cours) const;
    bool TienListe(uint32_t zone, TypeDiagnostics types, const TVListeCoursMatiereMemePere& groupe,
                   const std::vector<const TVCoursMatiere*>& liste, const TVCoursZonal& cours);
    void PlacerListe(uint32_t zone, TypeDiagnostics types, bool& pleine, const TVListeCoursMatiereMemePere& groupe,
                     const std::vector<const TVCoursMatiere*>& liste, const TVCoursZonal& cours);
    bool MatieresPermettentListe(uint32_t zone, const TVListeCoursMatiereMemePere& groupe,
                                 const std::vector<const TVCoursMatiere*>& liste);
    void EnregistrerMatieresListe(uint32_t zone, const TVListeCoursMatiereMemePere& groupe,
                                  const std::vector<const TVCoursMatiere*>& liste);
    TVOccupationMatiere& OccupationCreee(uint32_t matiere, uint32_t zone);

    std::map<uint32_t, std::unique_ptr<TVOccupationMatiere>> FOccupations;
    const TVListeCoursMatiereMemePere* FGroupePlace = nullptr; // the group the last attempt placed
    std::vector<uint32_t> FMatieresVues;
    // Working lists kept between attempts.
    std::vector<const TVCoursMatiere*> FEssai, FLibres, FUn;
    std::vector<const TVContrainteMatiere*> FContraintes;
};

// The pivot subject of the order against consecutive days, from the kept constraints of each course in
// order: subject 1 of a kind-2 constraint between two subjects; 0 for none. A kind-2 constraint on one
// subject met first vetoes the order, except in state 1 (the retry that overrides it); state -1 takes no
// pivot.
uint32_t PivotMatieres(const std::vector<std::vector<const TVContrainteMatiere*>>& contraintesDesCours, int32_t etat);

// The courses of a unit in the order that spreads a pivot subject with its kind-2 partners: the pivot's
// courses and the others alternate; the list's own order when there is no pivot. The state is 0 at the
// first call; it is 1 after an alternating order and 0 otherwise.
void OrdonnerParMatieres(const TVUniteDeCalculPlacementZonalMatiere& unite, std::vector<const TVCoursZonal*>& sortie,
                         int32_t& etat);
