#pragma once

// The violation manager: while relaxation is on, a course may be put where a relaxed constraint forbids
// it; each broken constraint instance becomes a VIOLATION record and each course that takes part in it a
// RELATIONVIOLATIONCOURS record, with per week how much the constraint is broken and by how many
// contributions. From them the manager answers whether one more violation may be accepted, keeps them
// right as courses move, rebuilds them on demand and summarises for the searches the violations that
// exceed their relaxations. One manager on the base's tables exists while the main base is open.

#include "framework/time/Semaines.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/Contraintes.h"
#include "placement/model/ViolationsPotentielles.h"
#include "placement/model/WinViolation.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TJeuDeContraintesCours;
class TValeursPlaces;
class TValeursPlacesAssouplies;

// Failures of TesterAssouplissement.
namespace EchecAssouplissement {
constexpr uint8_t Quantite = 1, Nombre = 2, Diagnostics = 4;
}

// The two tables a violation manager works on: the base's VIOLATION and RELATIONVIOLATIONCOURS, or
// private ones in memory with the same records and indexes. Each change acts on the current record of its
// table (a new one becomes current) and answers true on success.
class TTablesViolations {
public:
    virtual ~TTablesViolations() = default;
    // The handles (nil when the table does not exist): the base's are asked each time, since saving and
    // snapshots make them again.
    virtual TViolation* Violations() const = 0;
    virtual TRelationViolationCours* Relations() const = 0;

    virtual uint32_t ViolationParDefaut() = 0;
    virtual bool CreerViolationParDefaut() = 0;
    virtual bool AjouterViolation(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines, int32_t debutDP,
                                  int32_t nombrePlacesDP) = 0;
    // The current violation written (never the default one).
    virtual bool ModifierViolation(const TViolation& violation) = 0;
    // The current violation and its relations deleted (never the default one).
    virtual bool SupprimerViolation() = 0;
    // Every violation and relation, the default one among them.
    virtual bool Vider() = 0;
    virtual bool AjouterRelation(uint32_t cours, uint32_t violation, const TypeDomaineHebdomadaire& semaines,
                                 const TResteRelationViolation& reste) = 0;
    virtual bool ModifierRelation(const TRelationViolationCours& relation) = 0;
    virtual bool SupprimerRelation() = 0;
};

// The tables of the current base, through their routines (checks, treatment codes, base marked modified).
std::unique_ptr<TTablesViolations> TablesViolationsDeLaBase();
// Two private tables, freed with the object; nothing reaches the base.
std::unique_ptr<TTablesViolations> TablesViolationsEnMemoire();

// Records potential violations and the courses taking part in them, and counts them, on its tables. The
// accomplice search uses one on private tables to explore a place without touching the base.
class TGestionViolations {
public:
    // On private tables when none are given.
    explicit TGestionViolations(std::unique_ptr<TTablesViolations> tables = nullptr);
    virtual ~TGestionViolations();
    TGestionViolations(const TGestionViolations&) = delete;
    TGestionViolations& operator=(const TGestionViolations&) = delete;

    TTablesViolations& Tables() const { return *FTables; }

    // The violation of the same key made current; false when there is none.
    bool ChercherViolation(const CleViolation& cle);
    // Records one potential violation for the current course; true when a violation stands afterwards.
    bool EnregistrerViolation(const TypeDomaineHebdomadaire& semaines, const TViolationPotentielle& v,
                              ContexteCoursViolation contexte, const TJeuDAssouplissements* jeu);
    bool EvaluerPourCours(const TViolationPotentielle& v, ContexteCoursViolation& contexte,
                          ContributionPotentielle& resultat, const TypeDomaineHebdomadaire& semaines);
    // Every potential violation the source holds at the place recorded for the course given there (each son
    // of a father course at its offset), for the frequency; the relaxation set is the source's. The course is
    // left current.
    void EnregistrerViolationsCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place,
                                    const ISourceViolations& valeurs, uint8_t frequence,
                                    const TJeuDAssouplissements* jeu);
    // The violation current: without the relaxation (nil) or its relations kept.
    void SupprimerViolationEtRelations(TAssouplissement* a, bool avecRelations);
    // Failures 1, 2, 4 for the current violation; 0 when it stays within the relaxation. `maxContraintes`
    // is the set's most kinds relaxed for one resource (0: no limit).
    uint8_t TesterAssouplissement(const TAssouplissement* a, const TypeDomaineHebdomadaire& semaines,
                                  uint32_t maxContraintes);
    // Over the key's resource and the resources linked to it, without the course given (0: none).
    // The three counts below in one walk; the kinds are counted only when asked.
    ComptesViolations CompterViolationsLiees(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines,
                                             uint32_t cours, bool diagnostics);
    uint32_t CompterViolationsRessource(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines,
                                        uint32_t cours);
    bool ExisteViolationChevauchante(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines,
                                     uint32_t cours);
    uint32_t CompterDiagnosticsRessource(uint8_t genre, uint32_t ressource, uint32_t cours,
                                         const TypeDomaineHebdomadaire& semaines);
    // The weeks of the current violation that remain without the course (0: all its weeks).
    TypeDomaineHebdomadaire SemainesSansCours(uint32_t cours);
    void RecalculerDomainesSiAbsent(const TAssouplissement* a, const std::vector<uint32_t>& ignorees);
    // The relations of the current course (a father's: its sons', which name it as father) whose violation is
    // broken in weeks of W they contribute to, of the kinds of the set (64-bit, by kind; 0: every kind): in
    // the course's role, and in the accomplice's (naming it as master).
    void CollecterRelationsCours(const TypeDomaineHebdomadaire& semaines, uint64_t types,
                                 std::vector<uint32_t>& commeComplice, std::vector<uint32_t>& commeCours) const;
    // The relations of a violation, and those of a course (its own, then those naming it as accomplice).
    std::vector<uint32_t> RelationsDeViolation(uint32_t violation) const;
    std::vector<uint32_t> RelationsDeCours(uint32_t cours) const;
    // The violations other than the default one, in record order.
    std::vector<uint32_t> Violations() const;

protected:
    bool AjouterViolation();
    void AjouterContribution(uint8_t type, const ContributionPotentielle& r, bool recalculer);
    bool EcrireTravail(const TViolation& travail, uint32_t numero);

    std::unique_ptr<TTablesViolations> FTables;
    TViolation FTravail{};
    std::vector<uint32_t> FRelationsRecalculees; // RecalculerDomainesSiAbsent's walk
};

class TGestionViolationsBase : public TGestionViolations, public ISuiviViolations {
public:
    // The sets and the values are the slots of the context that makes it (they may be made again while it
    // lives).
    TGestionViolationsBase(const std::unique_ptr<TJeuDeContraintesCours>& jeuNormal,
                           const std::unique_ptr<TJeuDAssouplissements>& assouplissements,
                           const std::unique_ptr<TValeursPlaces>& valeurs);
    ~TGestionViolationsBase() override;

    // The searches' flag: potential violations are gathered even while the tables are not kept.
    bool EnCalcul = false;

    bool EstActif();
    const TJeuDAssouplissements* JeuAssouplissements() const { return FAssouplissements.get(); }
    // The state as it stands, without looking for the default violation (for the evaluation's hot path).
    bool Actif() const { return FActif; }
    void DefinirActif(bool actif);
    void ReactiverSiNecessaire();
    // Around a snapshot of the base's tables.
    void MemoriserEtat() { FActifMemorise = FActif; }
    void Desactiver() { DefinirActif(false); }
    void OublierTables() {}
    // True when the presence of the default violation disagrees with the state put back.
    bool RestaurerEtat();

    // The summary of the violations beyond their relaxation (only while active).
    void ConstruireResume(const TJeuDAssouplissements& jeu, const TypeDomaineHebdomadaire& semaines);
    void LibererResume() { FResume.reset(); }
    bool ResumeExiste() const { return FResume != nullptr; }
    const TResumeViolation* ChercherResume(const CleViolation& cle) const;
    uint32_t CompterViolationsResume(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) const;
    uint32_t NombreResume() const { return FResume ? uint32_t(FResume->size()) : 0; }

    // What the relaxed per-place values ask.
    bool RecueilleViolations() const override { return EnCalcul || Actif(); }
    bool AssouplissementActif() const override { return Actif(); }
    bool AssouplissementEnVigueur() override { return EstActif(); }
    ComptesViolations ComptesLies(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines, uint32_t cours,
                                  bool diagnostics) override
    {
        return CompterViolationsLiees(cle, semaines, cours, diagnostics);
    }
    const TResumeViolation* Resume(const CleViolation& cle) const override { return ChercherResume(cle); }
    uint32_t CompterResume(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) const override
    {
        return CompterViolationsResume(genre, ressource, semaines);
    }

    // The current course placed: it leaves its former place (the number of places of the week for none),
    // its values are computed at its place unless the table holds them, and its potential violations
    // there are recorded.
    void MettreAJourCours(const TypeDomaineHebdomadaire& semaines, TValeursPlacesAssouplies& valeurs,
                          uint32_t anciennePlace);
    // The potential violations that the source holds at the current course's place recorded.
    void MettreAJourCoursPlace(const TypeDomaineHebdomadaire& semaines, const ISourceViolations& valeurs);
    // Every table emptied, the default violation made, every placed course recorded again under a gauge.
    void Reconstruire(TValeursPlacesAssouplies* valeurs);
    // After a change of the constraints of resources: their placed courses recorded again over the
    // weeks, under a wait window from 20 courses.
    void MajAssouplissementRessources(const std::vector<std::pair<uint8_t, uint32_t>>& ressources,
                                      const TypeDomaineHebdomadaire& semaines, TValeursPlacesAssouplies& valeurs);
    void MajAssouplissementRessource(uint8_t genre, uint32_t ressource, TValeursPlacesAssouplies& valeurs,
                                     const TypeDomaineHebdomadaire& semaines)
    {
        MajAssouplissementRessources({{genre, ressource}}, semaines, valeurs);
    }
    // The current course leaves its violations over the weeks.
    void RetirerCours(const TypeDomaineHebdomadaire& semaines, const TJeuDAssouplissements* jeu);
    void RemplacerCoursDansRelations(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                     const TJeuDAssouplissements* jeu);
    void TransfererRelationsCours(uint32_t cours);
    // The contributions of the source course repeated for its copy over the copy's weeks.
    void CopierViolationsDuCours(uint32_t source, uint32_t copie);

private:
    void RetirerRelations(const std::vector<uint32_t>& relations, const TypeDomaineHebdomadaire& semaines,
                          const TJeuDAssouplissements* jeu);

    const std::unique_ptr<TJeuDeContraintesCours>& FJeuNormal;
    const std::unique_ptr<TJeuDAssouplissements>& FAssouplissements;
    const std::unique_ptr<TValeursPlaces>& FValeurs;
    bool FActif = false;
    bool FActifMemorise = false;
    using TCleResume = std::array<uint8_t, sizeof(CleViolation)>;
    std::unique_ptr<std::map<TCleResume, TResumeViolation>> FResume;
};

// The relaxed values among the values the placement uses (none when they are not relaxed).
TValeursPlacesAssouplies* ValeursPlacesAssouplies(TValeursPlaces* valeurs);
// The manager's tables made again from the placed courses, when it has the relaxed values.
void ReconstruireViolations(TGestionViolationsBase* gestion, TValeursPlaces* valeurs);
// Which relaxable constraints the base uses: flags 0x1 to 0x400 (see the .cpp) and, bit k, the kinds of
// the subject-pair constraints of the classes.
struct ContraintesAssouplissables {
    uint16_t Drapeaux = 0;
    uint8_t Matieres = 0;
};
ContraintesAssouplissables ContraintesAssouplissablesUtilisees();

// The constraint settings of a resource as the windows that edit them and the coherence checker read them:
// 60 bytes, little-endian. Genre (byte, 3 zero bytes), record number, occurrences; for a teacher its
// half-day work flag, maximum hours of the day, the morning and the afternoon, maximum mornings and
// afternoons worked, guaranteed free days and half-days, then its shortened days (mornings, start,
// afternoons, end); for a class the same without the guaranteed days (two zero words); for a part its
// class's, with its own number and 1; for a group or a room the first three fields only.
constexpr size_t TailleParametresContraintesRessource = 60;
using TParametresContraintesRessource = std::array<uint8_t, TailleParametresContraintesRessource>;
// Of the current record of the genre's table.
TParametresContraintesRessource ParametresContraintesRessource(uint8_t genre);
// Of the record given; all zeros for a record that does not exist.
TParametresContraintesRessource ParametresContraintesRessourceDe(uint8_t genre, uint32_t ressource);
// After the half-board or mid-day parameters changed: rebuilt when constraints that depend on them are used.
void ReconstruireViolationsSiNecessaire(TGestionViolationsBase* gestion, TValeursPlaces* valeurs);

// For the course editors, on the current course while the manager keeps the tables: it leaves its
// violations over the weeks, or takes over the relations of a course it replaces.
void RetirerCoursDesViolations(TGestionViolationsBase* gestion, const TypeDomaineHebdomadaire& semaines);
void RemplacerCoursDansViolations(TGestionViolationsBase* gestion, uint32_t cours,
                                  const TypeDomaineHebdomadaire& semaines);

