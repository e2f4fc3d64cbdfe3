#pragma once

// The courses that absences leave without their teacher over the statistics period (DateDebutPeriode to
// DateFinPeriode): a detail per teacher with its totals per teacher and per subject and the sums per
// absence reason, and a detail per class or part of class that also shows, as the user chooses, the courses
// a substitute, a study hall or co-teaching covered. Rows are kept in display order; a rank is a 1-based
// position in the index named beside it, so that the windows order and name rows as the lists do.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct TOptionsCoursNonAssures {
    // Options of the per-class detail.
    bool AfficherPermanence = true;
    bool AfficherRemplacement = true;
    bool AfficherCoEnseignement = true;
    // Detail levels of the two lists: 0 the totals, 1 with the subjects, 2 every occurrence.
    uint8_t NiveauDetailProfesseurs = 0;
    uint8_t NiveauDetailClasses = 0;
};
// Kept until the program ends.
TOptionsCoursNonAssures& OptionsCoursNonAssures();

// The groups, classes and parts of class of an occurrence, as positions in their tables' index 3, sorted.
using TRessourcesNonAssurees = std::array<std::vector<uint32_t>, 3>;

namespace cours_non_assures {

// Record -> 1-based position in an index, built once per computation.
class TRangs {
public:
    explicit TRangs(const std::vector<uint32_t>& numeros)
    {
        FRangs.reserve(numeros.size());
        for (size_t i = 0; i < numeros.size(); ++i)
            FRangs[numeros[i]] = uint32_t(i + 1);
    }
    uint32_t operator()(uint32_t numero) const
    {
        auto it = FRangs.find(numero);
        return it == FRangs.end() ? 0 : it->second;
    }

private:
    std::unordered_map<uint32_t, uint32_t> FRangs;
};

// The statistics period as calendar places, false when it holds none.
bool PlacesDeLaPeriode(uint32_t& premiere, uint32_t& derniere);
std::vector<uint32_t> AbsencesDuProfesseur(uint32_t professeur);
bool PlaceFeriee(uint32_t placeCalendaire);
// The groups, classes and parts of the course in the week, by the ranks of their index 3.
TRessourcesNonAssurees RessourcesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaine,
                                        const std::array<const TRangs*, 3>& rangs);
// A simple teaching course taught by several teachers together (the course table's cursor moves to it).
bool CoEnseigne(uint32_t cours);

} // namespace cours_non_assures

struct TLigneNonAssureProfesseur {
    bool Visible = false;
    uint32_t Professeur = 0;
    uint32_t RangProfesseur = 0; // teachers' index 3
    uint32_t RangMatiere = 0;    // subjects' index 5; 0 in a teacher's total
    uint32_t Matiere = 0;
    uint32_t RangCours = 0;      // courses' index 5; 0 in a total
    uint32_t Cours = 0;
    uint32_t Motif = 0;
    uint32_t RangMotif = 0; // reasons' index 3
    int32_t Place = 0;      // calendar place; 0 in a total
    uint32_t Pas = 0;       // time steps not assured
    double PasPonderes = 0; // weighted by the course's coefficient
    TRessourcesNonAssurees Ressources;
    bool EstTotalProfesseur() const { return RangMatiere == 0; }
    bool EstSousTotal() const { return RangMatiere != 0 && RangCours == 0; }
};

struct TRecapitulatifMotif {
    uint32_t Motif = 0;
    uint32_t RangMotif = 0;
    uint32_t Pas = 0;
    double PasPonderes = 0;
    std::vector<uint32_t> Professeurs; // ranks, sorted, without duplicates
};

struct TLigneNonAssureClasse {
    bool Visible = false;
    uint32_t Professeur = 0; // 0 on the row of a co-taught occurrence that carries its duration
    uint32_t RangProfesseur = 0;
    uint32_t RangMatiere = 0; // subjects' index 3
    uint32_t Matiere = 0;
    uint32_t RangCours = 0;
    uint32_t Cours = 0;
    uint32_t RangChronologique = 0;
    uint32_t Classe = 0;
    uint32_t RangClasse = 0;
    uint32_t PartieDeClasse = 0;
    uint32_t RangPartie = 0;
    uint32_t Salle = 0;
    uint32_t Motif = 0;
    uint32_t RangMotif = 0;
    int32_t Place = 0;
    uint32_t Pas = 0;
    bool EstTotal() const { return RangMatiere == 0; }
    bool EstSousTotal() const { return RangMatiere != 0 && RangCours == 0; }
    // A teacher's row of a co-taught occurrence: its duration is on the teacherless row.
    bool EstLigneCoEnseignant() const { return RangCours != 0 && Professeur != 0 && Pas == 0; }
};

class TDetailParEnseignant {
public:
    // Every teacher's absences walked over the period; rows visible as NiveauDetailProfesseurs asks.
    void Construire(const std::vector<uint32_t>& professeurs);
    // The teacher's rows computed again (after his values changed); the reasons' sums follow.
    void RecalculerProfesseur(uint32_t professeur);
    void Vider();
    const std::vector<TLigneNonAssureProfesseur>& Lignes() const { return FLignes; }
    const std::vector<TRecapitulatifMotif>& Motifs() const { return FMotifs; }
    // The positions in Lignes() of the visible rows, in display order.
    std::vector<size_t> LignesVisibles() const;
    void AppliquerNiveau(uint8_t niveau);
    // A total shows or hides the rows just below it (hiding also every row further down).
    void DeplierReplier(size_t ligne);
    bool Contient(uint32_t professeur) const;

private:
    void Calculer(const std::vector<uint32_t>& professeurs, std::vector<TLigneNonAssureProfesseur>& lignes) const;
    void RefaireMotifs();
    std::vector<TLigneNonAssureProfesseur> FLignes;
    std::vector<TRecapitulatifMotif> FMotifs;
    std::vector<uint32_t> FProfesseurs;
};

// A class or a part of class (genre 2 or 3).
struct TRessourceClasse {
    uint8_t Genre;
    uint32_t Ressource;
};

class TDetailParClasse {
public:
    void Construire(const std::vector<TRessourceClasse>& ressources);
    void Vider() { FLignes.clear(); }
    const std::vector<TLigneNonAssureClasse>& Lignes() const { return FLignes; }
    std::vector<size_t> LignesVisibles() const;
    void AppliquerNiveau(uint8_t niveau);
    void DeplierReplier(size_t ligne);

private:
    std::vector<TLigneNonAssureClasse> FLignes;
};

// The teachers' rows of the open per-teacher details computed again (registered by the windows).
void RecalculerCoursNonAssuresProfesseur(uint32_t professeur);
void InscrireDetailOuvert(TDetailParEnseignant* detail);
void RetirerDetailOuvert(TDetailParEnseignant* detail);

// Fills the teacher hook's absences share.
void InscrireCoursNonAssures();
