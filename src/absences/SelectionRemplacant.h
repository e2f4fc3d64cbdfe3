#pragma once

// The choice of a substitute without its windows: the search options, the candidate filter, the amounts and
// the free runs each candidate can take of a request cut into zones (one course over some weeks, or every
// course an absence touches), the placing of the chosen substitute zone by zone, and the search at every
// place of a week (the course moving there) with the teachers and rooms free at each place.

#include "absences/EvaluationRemplacement.h"
#include "absences/ZonesParCours.h"
#include "framework/time/Semaines.h"
#include "placement/model/TypesDiagnostics.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class EErreurPoseSubstitutFairePlace;
class TProprietes;

// Rows of the lists that stand for no resource.
namespace LigneRemplacant {
constexpr int32_t Rien = 0, Aucun = -2, Permanence = -3;
}

// ---- Search options ----
constexpr int32_t NombreOptionsRechercheRemplacant = 8;
// The kinds the option ignores besides the soft ones (index 0 to 7; out of range reads as 1).
TypeDiagnostics DiagnosticsIgnoresParOption(int32_t option);
// The keys of the options' texts, in the combo's order.
const char* CleOptionRechercheRemplacant(int32_t option);

struct TOptionsSelectionRemplacant {
    int32_t Recherche = 0;
    bool Matiere = false;
    bool EquipePedagogique = false;
    bool SalleDisponible = false;
    // Each option only when stored.
    void Lire(const TProprietes& proprietes);
    void Ecrire(TProprietes& proprietes) const;
};
// The program's preferences of the substitute choice.
TProprietes& ProprietesSelectionRemplacant();

// Whether the candidate (current in its table) is offered under the options: for a teacher, a name, a
// potential substitute beyond the options "all", the subject and the teaching team when asked.
bool FiltrerCandidat(const TOptionsSelectionRemplacant& options, bool autreGenre, uint32_t cours, uint32_t matiere);

// Places of substitution (weeks x length) the teacher gave between the two dates.
uint32_t CumulRemplacements(uint32_t professeur, double debut, double fin);

// What an owner hands the list: amounts by resource, the amount of the whole request, how to read them.
struct TFournitureRemplacants {
    std::map<uint32_t, uint32_t> Resultat;
    uint32_t Total = 0;
    bool EnDurees = true;
    TypeDomaineHebdomadaire Semaines{};
    bool Aucun = false;
    bool Permanence = false;
};

// How the placing asks the user about courses in the way: 0 give up, 1 make room, 2 into the course.
using TConfirmerFairePlace = std::function<int32_t(const EErreurPoseSubstitutFairePlace& erreur, bool offert)>;
// How a failure is told (the placing goes on).
using TSignalerEchec = std::function<void(const std::string& message)>;

// ---- A request cut into zones ----
class TChoixRemplacant {
public:
    using S = TypeDomaineHebdomadaire;

    void InitialiserPourCours(uint32_t cours, const S& semaines, uint8_t genre, uint32_t ressourceRemplacee);
    // False when the absence touches no placed course.
    bool InitialiserPourAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut, uint32_t placeFin,
                                bool seulementAbsences);

    // One evaluation per zone and week: amounts, total, and the maximal free runs of each resource.
    void Fournir(TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre, TFournitureRemplacants& f);
    // The place of the week lies in a zone the resource can take.
    bool PlaceDansZones(int32_t ressource, uint32_t place) const;

    // The chosen row placed: every zone of the request when it takes it whole, else the runs it can take.
    // True when every zone was placed; `restees` names the others ("course: place+length weeks").
    bool Valider(int32_t choisi, bool complet, const TConfirmerFairePlace& confirmer, const TSignalerEchec& signaler,
                 std::vector<std::string>* restees = nullptr);
    // One zone of a course: true when its substitute was made. A failure is told and answers false;
    // only an unexpected one passes on.
    bool PlacerZone(uint32_t cours, int32_t ressource, const S& semaines, const TPlaceEtDuree& zone,
                    const TConfirmerFairePlace& confirmer, const TSignalerEchec& signaler);

    TZonesParCours Zones;
    uint8_t Genre = 0;
    uint32_t RessourceRemplacee = 0;
    uint32_t Cours = 0;
    S Semaines{};
    std::map<uint32_t, TMultiAssociationCardinalPlaceEtDuree> ZonesParRessource;
    // Evaluations run by the last Fournir (zone x week).
    uint32_t Evaluations = 0;
};

// Text of a zone for the reports: "Mardi 10h00 (2 places), semaines 3, 5" kept short.
std::string TexteZone(uint32_t cours, const TPlaceEtDuree& zone);

// ---- The search at every place of a week ----
class TRechercheChangementPlace {
public:
    using S = TypeDomaineHebdomadaire;

    void Initialiser(uint32_t cours, const S& semainesCours, uint8_t genre, uint32_t ressourceRemplacee);
    // Every place of week w: the teachers free at each (name positions), the rooms without `sansSalles`.
    // A chosen teacher free nowhere is dropped.
    void Fournir(int32_t semaine, TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre,
                 bool sansSalles, TFournitureRemplacants& f);
    // The chosen teacher alone at every place (the placement's store then holds the course with him).
    void EvaluerChoisi(int32_t semaine, bool sansSalles);
    // Record numbers free at the place, in name order.
    std::vector<uint32_t> ProfesseursLibres(uint32_t place) const;
    std::vector<uint32_t> SallesLibres(uint32_t place) const;
    // Teachers free at the place when a block of the course's length fits before the day's end, else 0.
    uint32_t NombreLibres(uint32_t place) const;
    // Only the course's rooms kept: it could stand at the place in the weeks.
    bool SalleInitialeDisponible(int32_t semaine, uint32_t place) const;
    // The substitute made at the place for week w (salle: 0 the course's rooms, -1 none, else that room);
    // false when given up or refused (told).
    bool Poser(int32_t semaine, uint32_t place, int64_t salle, const TConfirmerFairePlace& confirmer,
               const TSignalerEchec& signaler);

    uint32_t Cours = 0;
    uint8_t Genre = 0;
    uint32_t RessourceRemplacee = 0;
    S SemainesCours{};
    uint32_t ProfesseurChoisi = 0;
    uint32_t Duree = 1;
    uint32_t PlaceCours = 0;
    std::multimap<uint32_t, uint32_t> ProfesseursParPlace;
    std::multimap<uint32_t, uint32_t> SallesParPlace;
    TEvaluationRemplacement Evaluation;
};
