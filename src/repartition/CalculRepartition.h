#pragma once

// The automatic allocation of teachers to the services to distribute. Services are grouped into needs (one
// group, or several groups teaching one subject to one class, so that a class keeps one teacher per subject);
// each need gets its candidate teachers, needs are rated, and a greedy pass serves the hardest need first
// with its best candidate; chains of moves then place failed needs and relieve overloaded teachers
// (ChainesRepartition.h). Teacher, state and failure reason are written into the father services as the run
// goes, with the teachers' remaining durations and the teacher-level counters.
//
// The work tables live only during a run (or between ProfesseursCandidatsCommuns and LibererTablesTravail).
// They are indexed in memory: a need's candidates, a teacher's candidates, the needs by state and rating and
// by state and teacher are ordered sets, so a lookup is logarithmic and a walk follows the index order
// (equal keys by record number).

#include "framework/base/Crochets.h"
#include "framework/containers/Tas.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace PhaseRepartition {
constexpr uint8_t Prete = 0, Evaluation = 1, Repartition = 2, Optimisation = 3, Terminee = 4;
}

// What the run reports to its progress window and reads from it. Without the window nothing is shown and
// the run is never stopped.
struct CrochetsCalculRepartition {
    std::function<void(uint8_t phase)> ChangerPhase;
    VOK_PAR_INTERFACE(ChangerPhase, "repartition/ui/FicCalRepartition", "la fenêtre de progression de la répartition");
    std::function<void(uint32_t maximum)> FixerMaximum;
    VOK_PAR_INTERFACE(FixerMaximum, "repartition/ui/FicCalRepartition", "la fenêtre de progression de la répartition");
    std::function<void(uint32_t position)> FixerPosition;
    VOK_PAR_INTERFACE(FixerPosition, "repartition/ui/FicCalRepartition", "la fenêtre de progression de la répartition");
    std::function<void()> Avancer;
    VOK_PAR_INTERFACE(Avancer, "repartition/ui/FicCalRepartition", "la fenêtre de progression de la répartition");
    std::function<void()> AfficherTotaux;
    VOK_PAR_INTERFACE(AfficherTotaux, "repartition/ui/FicCalRepartition", "la fenêtre de progression de la répartition");
    // The stop flag of the window.
    std::function<bool()> Interrompu;
    VOK_PAR_INTERFACE(Interrompu, "repartition/ui/FicCalRepartition", "la fenêtre de progression de la répartition");
};
VOK_CROCHETS(CrochetsCalculRepartition, ChangerPhase, FixerMaximum, FixerPosition, Avancer, AfficherTotaux,
             Interrompu);
CrochetsCalculRepartition& CrochetsDuCalculRepartition();

// The running totals the progress window shows (days).
struct TTotauxRepartition {
    double DureeTotale = 0;
    double DureeAttribuee = 0;
    double DureeSupplementaire = 0;
};

struct TBesoin {
    bool Vivant = false;
    uint8_t ProfDeLaDiscipline = 0;
    uint8_t MelangeMatieres = 0;
    uint32_t Discipline = 0;
    uint32_t Professeur = 0;
    double Duree = 0;
    uint8_t Etat = 0;
    uint8_t CauseEchec = 0;
    int32_t Priorite = 0;
    std::vector<uint32_t> Services; // sorted fathers
    std::vector<uint32_t> Niveaux;  // sorted
    std::vector<double> DureesNiveaux;
    std::vector<uint32_t> Matieres; // sorted
};

struct TCandidat {
    bool Vivant = false;
    int32_t Note = 0;
    uint8_t Exclu = 0;
    uint8_t CauseExclusion = 0;
    uint32_t Besoin = 0;
    uint32_t Professeur = 0;
    double DureeProfInitial = 0;
    double DureePonderee = 0;
    double DureeMatierePrincipale = 0;
    double DureeDiscipline = 0;
};

constexpr int32_t PrioriteInitiale = int32_t(0x80000001);

// The working model of one run. Record numbers count from 1; a deleted record's number is not reused
// within a run, so references stay unambiguous.
class TRepartiteur {
public:
    TRepartiteur();
    ~TRepartiteur();
    TRepartiteur(const TRepartiteur&) = delete;
    TRepartiteur& operator=(const TRepartiteur&) = delete;

    // The services, teachers and their relations as they stand, read once.
    void LireDonnees();

    // ---- Evaluation ----
    void ConstituerBesoins();
    void GrouperBesoins(uint32_t pere);
    uint32_t CreerBesoin(uint32_t pere, std::set<uint32_t>& enAttente, bool premiere, bool sansFusion);
    // True when the teacher qualifies; reason of the first failing test otherwise.
    bool TesterCandidat(uint32_t besoin, uint32_t professeur, double& dureePonderee, uint8_t& cause,
                        bool verifierMatieres) const;
    void NoterBesoins();
    void NoterBesoin(uint32_t besoin);

    // ---- Assignment ----
    void ChangerProfesseur(uint32_t besoin, uint32_t professeur, bool echec, uint8_t cause);
    void FixerEtatBesoin(uint32_t besoin, uint8_t etat);
    bool NiveauAuMaximum(uint32_t besoin, uint32_t professeur) const;
    bool DisponibiliteCommune(uint32_t professeur, uint32_t autre, uint32_t cours) const;
    void TotauxInitiaux();
    void MettreAJourTotaux(uint32_t besoin, uint32_t nouveau, uint32_t ancien, bool rafraichir);
    void NoterCandidat(uint32_t candidat, uint8_t* plusGrandeCause = nullptr);
    int32_t EquilibreNiveaux(uint32_t professeur, uint32_t besoin) const;
    uint32_t ChoisirCandidat(uint32_t besoin);
    void RepartirBesoins();
    void ReevaluerBesoins(uint32_t professeur, uint32_t besoin);

    // ---- Optimisation chains ----
    // A chain deeper than this fails and is undone like any other: a large school cannot overflow the stack.
    static constexpr uint32_t ProfondeurMaxChaine = 64;
    struct TContexteChaine {
        TTas* Tas = nullptr;
        uint32_t Origine = 0;
        double SalleComparaison = 0;
        double Limite = 0;
        std::set<uint32_t>* Refuses = nullptr;
        int32_t C = 0;
    };
    // Room of a teacher with overtime allowance c (0 or 1).
    double Salle(uint32_t professeur, int32_t c) const;
    bool DeplacerBesoin(uint32_t besoin, const TContexteChaine& contexte, double& gain, uint32_t profondeur, int32_t c);
    bool DechargerProfesseur(uint32_t professeur, double limite, double& gain, uint32_t profondeur, int32_t c);
    bool LibererBloquants(const std::vector<uint32_t>& bloquants, double& gain, int32_t c, uint32_t profondeur);
    std::vector<uint32_t> ListeBloquants(uint32_t candidat) const;
    void Defaire(size_t longueur);
    void PlacerBesoinsEnEchec();
    uint32_t NombreProfesseursSurcharges() const;
    void SoulagerProfesseursSurcharges();
    void RespecterMaximumHeures();
    void RamenerSousMaximum(uint32_t professeur);
    void ChoisirBesoinsAGarder(uint32_t besoin, uint32_t professeur, double& capacite, std::set<uint32_t>& garder);
    void ReplacerBesoin(uint32_t besoin);
    // The three passes in their order, each skipped once the run is stopped.
    void Optimiser();
    size_t LongueurPile() const { return FPileBesoinsDeplaces.size(); }
    // Heaps made since the model was created: the chain steps take theirs from a pool.
    uint32_t TasCrees() const { return FTasCrees; }

    // ---- Reading the model ----
    const TBesoin* Besoin(uint32_t n) const;
    const TCandidat* Candidat(uint32_t n) const;
    // 0 when the teacher is no candidate of the need.
    uint32_t CandidatDe(uint32_t professeur, uint32_t besoin) const;
    // Live needs by record number; a need's candidates in index order (excluded first, then by teacher).
    std::vector<uint32_t> Besoins() const;
    std::vector<uint32_t> CandidatsDuBesoin(uint32_t besoin, bool nonExclusSeulement) const;
    std::vector<uint32_t> CandidatsDuProfesseur(uint32_t professeur) const;
    // The need the father service belongs to, 0 when none.
    uint32_t BesoinDuService(uint32_t pere) const;
    // Needs of the state in rating order (index 1), and of the state and teacher, longest first (index 2).
    std::vector<uint32_t> BesoinsDEtat(uint8_t etat) const;
    std::vector<uint32_t> BesoinsDEtatEtProfesseur(uint8_t etat, uint32_t professeur) const;
    const TTotauxRepartition& Totaux() const { return FTotaux; }
    // Every work record in one text, for comparing states; the candidates' notes, a rating recomputed before
    // each use, only with `notes`.
    std::string Tracer(bool notes = true) const;
    // Whether the run was asked to stop.
    bool Interrompu() const;

    // ---- Teachers' data read at the start of the run ----
    bool EstIncompatibleAvecLuiMeme(uint32_t professeur) const;
    const std::vector<uint32_t>& Incompatibles(uint32_t professeur) const;
    double DureeRestante(uint32_t professeur) const;
    double MaxHeuresServices(uint32_t professeur) const;
    bool PereConnu(uint32_t pere) const { return FPeres.count(pere) > 0; }
    uint32_t NombreDeBesoins() const { return FNombreBesoins; }
    uint32_t PositionDansIndexEtat(uint32_t besoin) const;

    // Written by the chains: the need index by state and teacher, from a duration at most `plafond`.
    uint32_t PremierBesoinDuProfesseur(uint8_t etat, uint32_t professeur, double plafond) const;
    uint32_t BesoinSuivantDuProfesseur(uint32_t besoin) const;

    bool TenirCompteIndisponibilites = false;

private:
    struct TPere {
        uint8_t ProfDeLaDiscipline = 0;
        uint32_t Discipline = 0;
        uint32_t Professeur = 0;
        uint32_t ProfInitial = 0;
        double Duree = 0;
        uint8_t Etat = 0;
        uint8_t CauseEchec = 0;
        uint8_t EstRattache = 0;
        std::vector<uint32_t> Groupe; // itself, or its sons in the group index order
    };
    struct TServiceLu {
        uint32_t Pere = 0;
        uint32_t Matiere = 0;
        double Duree = 0;
        std::vector<uint32_t> Classes; // sorted
        std::vector<uint32_t> Cours;   // sorted
    };
    struct TProf {
        bool Candidatable = false; // neither the nameless nor the non-designated teacher
        uint32_t Discipline = 0;
        double QuotiteService = 0, AHE = 0, Decharge = 0, MaxHeuresServices = 0, DureeRestante = 0;
        uint32_t NombreDOccurences = 0;
        bool AutoIncompatible = false;
        std::vector<uint32_t> Incompatibles; // sorted, himself left out
    };
    struct TRelNiv {
        uint32_t Professeur = 0, Niveau = 0, Ordre = 0, NombreMaxClasses = 0, NombreClasses = 0;
        double DureeNiveau = 0;
    };
    // Durations in keys as negated whole seconds (longest first); the record number last keeps equal keys
    // in record order.
    using CleEtat = std::tuple<uint8_t, int32_t, int64_t, uint32_t>;
    using CleProf = std::tuple<uint8_t, uint32_t, int64_t, uint32_t>;
    using CleCandidat1 = std::tuple<uint32_t, int32_t, uint32_t, uint32_t>;
    using CleCandidat3 = std::tuple<uint32_t, uint8_t, int64_t, uint32_t>;

    // The services of the father's group: the father alone, or its sons.
    const std::vector<uint32_t>& GroupeDe(uint32_t pere) const;
    uint32_t NouveauBesoin(TBesoin b);
    void IndexerBesoin(uint32_t n, bool ajouter);
    void ModifierBesoin(uint32_t n, const std::function<void(TBesoin&)>& f);
    void SupprimerBesoin(uint32_t n);
    uint32_t NouveauCandidat(const TCandidat& c);
    void IndexerCandidat(uint32_t n, bool ajouter);
    void ModifierCandidat(uint32_t n, const std::function<void(TCandidat&)>& f);
    void SupprimerCandidat(uint32_t n);
    void AjouterServiceAuBesoin(uint32_t besoin, uint32_t service);
    bool CreerCandidats(uint32_t besoin, uint8_t& cause);
    void CreerCandidat(uint32_t besoin, uint32_t professeur, double dureeMatierePrincipale, double dureePonderee);
    bool FusionnerGroupe(uint32_t besoin, uint32_t service, std::set<uint32_t>& enAttente, bool premiere);
    void MettreAJourNiveaux(uint32_t besoin, uint32_t professeur, bool ajouter, std::vector<uint32_t>& niveaux);
    void PropagerExclusions(uint32_t besoin, uint32_t professeur, bool ajouter, const std::vector<uint32_t>& niveaux);
    bool MatiereDifferente(uint32_t besoin, uint32_t classe, uint32_t matiere) const;
    bool ClasseDuBesoin(uint32_t besoin, uint32_t classe) const;
    bool MelangeDansLeBesoin(uint32_t besoin) const;
    bool PartagentUneClasse(uint32_t a, uint32_t b) const;
    // Some father whose teacher is P has a service with a class of the need (with `matiereDifferente`, a
    // class whose subject in the need differs from that service's).
    bool PeresDuProfesseurTouchent(uint32_t professeur, uint32_t besoin, bool matiereDifferente) const;
    uint32_t RelationNiveau(uint32_t professeur, uint32_t niveau) const;
    uint32_t OrdreNiveau(uint32_t professeur, uint32_t niveau) const;
    bool AMatiere(uint32_t professeur, uint32_t matiere, uint8_t* principale = nullptr) const;
    void EcrireDureeRestante(uint32_t professeur, double valeur);
    void EcrireRelationNiveau(uint32_t relation);
    void EcrirePere(uint32_t pere);

    // Services: per father its group, per service its subject, classes and courses.
    std::map<uint32_t, TPere> FPeres;
    std::map<uint32_t, TServiceLu> FServices;
    std::map<uint32_t, std::vector<uint32_t>> FServicesDeClasse; // by service number
    std::map<uint32_t, std::vector<uint32_t>> FServicesDeCours;
    std::map<uint32_t, std::set<uint32_t>> FPeresDuProfesseur;
    std::map<uint32_t, uint32_t> FNiveauDeClasse;
    // Teachers.
    std::map<uint32_t, TProf> FProfs;
    std::map<uint32_t, TRelNiv> FRelNiv;
    std::map<std::pair<uint32_t, uint32_t>, uint8_t> FMatiereProf; // (subject, teacher) -> main subject
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> FRelationsNiveau; // (teacher, level) -> relation

    // Work tables.
    std::vector<TBesoin> FBesoins{1};
    std::vector<TCandidat> FCandidats{1};
    uint32_t FNombreBesoins = 0;
    std::set<CleEtat> FIndexEtat;
    std::set<CleProf> FIndexProf;
    std::set<CleCandidat1> FCandidats1;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> FCandidats2; // (teacher, need)
    std::set<CleCandidat3> FCandidats3;
    std::set<std::pair<uint32_t, uint32_t>> FCoursBesoins, FBesoinsCours;     // (need, course), (course, need)
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> FClassesBesoins;       // (need, class) -> subject
    std::set<std::pair<uint32_t, uint32_t>> FBesoinsClasse;                  // (class, need)
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> FClassesNiveauxProf;   // (class, relation) -> count
    std::map<uint32_t, uint32_t> FBesoinDuPere;
    TTotauxRepartition FTotaux;

    // Chains.
    TTas* PrendreTas();
    void RendreTas(TTas* tas);
    std::vector<std::unique_ptr<TTas>> FTasLibres;
    uint32_t FTasCrees = 0;
    std::map<uint32_t, uint32_t> FProfesseursEnChaine; // teacher -> how many steps hold him
    std::vector<uint32_t> FPileBesoinsDeplaces, FPileAnciensProfesseurs;
    std::vector<uint8_t> FPileAnciensEtats;
};

// The run's model, when one is in place.
TRepartiteur* RepartiteurCourant();
void CreerTablesTravail();
void DetruireTablesTravail();
void LibererTablesTravail();

// The whole run, started by the progress window. A second call while one runs does nothing.
void CalculerRepartition();
bool CalculRepartitionEnCours();

// For the teacher selection list of the forecast windows: the teachers who may take every listed father
// service (one need per father, no merge); the tables stay for MotifsRefusProfesseur.
void ProfesseursCandidatsCommuns(const std::vector<uint32_t>& peres, std::vector<uint32_t>& professeurs);
// Bit n set for each reason n that keeps the teacher off one of those needs.
uint16_t MotifsRefusProfesseur(uint32_t professeur);
