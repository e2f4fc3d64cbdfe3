#pragma once

// The course constraint sets: for a course of the course table, given by its record number, they compute
// the per-place values of an evaluation (forbidden places and weeks, penalties), resource by resource, through the
// constraint kinds of the five lists. Two sets live while the main base is open, the normal one and the
// one of replacements, with the two diagnostics stores; every evaluation of the program goes through
// them (placement, solvers, grids, absences, course editors).

#include "datafile/TableauIndices.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "placement/model/ContexteContraintesCours.h"
#include "placement/model/Contraintes.h"
#include "placement/model/ParametresEvaluation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct TCours;
class TDiagnostics;
class TJeuDeContraintesCours;
class TValeursPlaces;

// The violation record of one constraint, rewritten each time the constraint is applied.
class TViolable {
    uint8_t FTypeViolation;

public:
    TViolable(uint8_t typeViolation, TContrainte* contrainte) : FTypeViolation(typeViolation), Contrainte(contrainte) {}

    uint8_t TypeViolation() const { return FTypeViolation; }
    TContrainte* Contrainte;
    TDescripteurViolation Descripteur{};
    // The flag byte (1 after initialisation) and the four amounts the cumulative kinds fill.
    uint8_t DrapeauDepassement = 0;
    TDepassement Depassement{};
    uint32_t Mot = 0;

    // The descriptor and the excess cleared; kind, genre and resource from the context of the values,
    // days 0 to 6, the weeks given, no place.
    void ReinitialiserViolable(const TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines);
    // The place range of a violation and the place kept for it (see the set's evaluation).
    void DelimiterPlage(const TDimensionsGrille& dimensions, uint32_t premiere, uint32_t derniere, uint32_t valeur,
                        uint32_t seuil, uint8_t plage);
    void InitialiserSemaine(const TDimensionsGrille& dimensions);
    void CopierViolation(TDescripteurViolation& descripteur, TDepassement& depassement) const
    {
        descripteur = Descripteur;
        depassement = Depassement;
    }
};

// The relations of the resource being applied, as the set hands them to its indirect constraints.
class TRelationsCours : public TRelationsContrainte {
public:
    std::vector<uint32_t> Numeros;
    // Evaluating at one place only (`DuJour`, the place's day `Jour`): those of `Numeros` whose course
    // may cover a place of that day (see `TContexteContraintesCours::CoursHorsDuJour`).
    std::vector<uint32_t> NumerosDuJour;
    bool DuJour = false;
    uint32_t Jour = 0;
};

class TContrainteCours : public TContrainte {
public:
    TContrainteCours(TypeDiagnostics types, TContrainte* parent, uint8_t typeViolation)
        : TContrainte(types, parent), Violable(typeViolation, this)
    {
    }
    // The class name the catalogue registers it under.
    virtual const char* NomClasse() const = 0;
    TContexteContraintesCours* ContexteCours() const;
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;

    TViolable Violable;
};

class TContrainteIndirecteCours : public TContrainteIndirecte {
public:
    TContrainteIndirecteCours(TypeDiagnostics types, TContrainte* parent, uint8_t typeViolation)
        : TContrainteIndirecte(types, parent), Violable(typeViolation, this)
    {
    }
    virtual const char* NomClasse() const = 0;
    TContexteContraintesCours* ContexteCours() const;

    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    // Walks the related courses, calling Appliquer for each with the course and its relation read by copy and
    // handed in the context (`TContexteContraintesCours::CoursLie`; the work records left as they stand, also
    // on an exception), then RendreValeursIntermediaires.
    void AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                            const TypeDomaineHebdomadaire& semaines) override;
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override;
    virtual void DelimiterViolation(uint32_t premiere, uint32_t derniere, uint32_t valeur, uint32_t seuil,
                                    uint8_t plage);
    // Whether a related course covering no place of a day changes nothing at that day's places: at one
    // place only, such courses are then left out of the walk.
    virtual bool JourSeul() const { return false; }
    // Whether, once its intermediate values are allocated, the kind would do nothing with any related course:
    // the walk is then left out.
    virtual bool SansCoursLies() const { return false; }
    // Whether the kind keeps a resource from two courses at once: the set applies it to the courses of the
    // same students too (see `AppliquerCoursDesMemesEleves`).
    virtual bool NonSimultaneite() const { return false; }
    // Whether the kind may apply a related course from the fields the occupancy of the resources keeps of it
    // (`AppliquerCoursLieTenu`), so that the walk reads neither its relation nor its record.
    virtual bool CoursLiesTenus() const { return false; }
    // The related course `lie` (placed, not a father) over the weeks `w`, from its kept fields; false when the
    // kind needs its record after all (the walk then reads it and calls Appliquer).
    virtual bool AppliquerCoursLieTenu(TValeursPlaces&, const TypeDomaineHebdomadaire&, const TVisiteCousin&)
    {
        return false;
    }
    // Whether the kind may tell from what it keeps, by the course's number and the weeks the walk would meet
    // (`CoursLieSansApport`), that a related course adds nothing: the walk then reads neither its relation nor
    // its record.
    virtual bool CoursLiesFiltres() const { return false; }
    virtual bool CoursLieSansApport(uint32_t, const TypeDomaineHebdomadaire&) const { return false; }

    // One week-set array per day of the grid, one entry per place of a day.
    void ViderDomainesJours();
    void AjouterDomaineCoursJour();
    void LibererDomainesJours();
    const std::vector<std::vector<TypeDomaineHebdomadaire>>& DomainesJours() const { return FDomainesJours; }
    // Whether the day's array may hold weeks: the other days' are empty.
    bool JourDomainesEcrit(size_t jour) const { return (FJoursEcrits & BitJour(jour)) != 0; }

    TViolable Violable;

private:
    std::vector<std::vector<TypeDomaineHebdomadaire>> FDomainesJours;
    // The days written since the arrays were last cleared (the last bit for that day and every later one):
    // clearing empties only those.
    uint64_t FJoursEcrits = 0;
    static uint64_t BitJour(size_t jour) { return uint64_t{1} << std::min<size_t>(jour, 63); }
    void EffacerJoursEcrits();
};

// Modes of an evaluation.
namespace ModeEvaluation {
constexpr int32_t PlacementAvecRessources = 0, Simple = 1, Bousculement = 2, ContreRessource = 3, Permutation = 4,
                  PlaceUnique = 5;
}

class TJeuDeContraintesCours : public TJeuDeContraintes {
public:
    // Builds the set on its own course context; what it shares with the placement's evaluations (the
    // placement's context in the program) outlives it.
    TJeuDeContraintesCours(const TDimensionsGrille& dimensions, bool remplacements, TypeDiagnostics typesExclus,
                           TEvaluationPartagee& partage);
    ~TJeuDeContraintesCours();

    TContexteContraintesCours& ContexteCours() const { return static_cast<TContexteContraintesCours&>(Contexte()); }
    TEvaluationPartagee& Partage() const { return FPartage; }

    // At one place only, what cannot change the place's value is left out: the related courses outside its
    // day for the constraints answering for one day, the walks of a resource's rows that only weigh. Tests
    // and the bench's check only: false walks everything.
    static inline bool RaccourcisPlaceUnique = true;
    // The related courses the kinds took from the occupancy of the resources instead of their records (see
    // `TContrainteIndirecteCours::CoursLiesTenus`), counted; false reads every one's records (tests only).
    static inline bool CoursLiesDepuisOccupation = true;
    static inline uint64_t CoursLiesTenusAppliques = 0;
    // The related courses left unread because the kind kept that they add nothing (`CoursLieSansApport`).
    static inline uint64_t CoursLiesEcartes = 0;

    TListeCardinaux PartiesDeClasse{};
    TValeursPlaces* ValeursEnCours = nullptr;
    TypeDomaineHebdomadaire SemainesRessource{};
    uint32_t ClasseCourante = 0;
    bool EnModeCalcul = false;
    bool CoursComplexesPrepares = false;
    bool Remplacements = false;

    void ModeCalcul(bool actif);

    // The common evaluation of course `cours` (modes of ModeEvaluation). The course is left the current
    // record, read only when another record is current (what the caller changed in it and has not written
    // yet is evaluated); one that cannot be read leaves the values as they were.
    void CalculerValeurs(uint32_t cours, const TypeDomaineHebdomadaire& semaines, int32_t mode,
                         const TTableauIndices* coursExclus, TValeursPlaces& valeurs, TypeDiagnostics typesIgnores,
                         bool complet);
    void CalculerValeursALaPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place, bool complet,
                                 TypeDiagnostics typesIgnores, TValeursPlaces& valeurs);
    // The breaks of the course at the place that a relaxation may cover, gathered per place by relaxed
    // values; the other constraints are left out, so the values are left invalid.
    void CalculerViolationsALaPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place,
                                    TValeursPlaces& valeurs);
    // The weeks of the course-resource relation met with the current course's weeks, at its place.
    void CalculerValeursCoursCourantALaPlace(uint32_t relation, TValeursPlaces& valeurs, TypeDiagnostics typesIgnores);
    void CalculerValeursCours(const TypeDomaineHebdomadaire& semaines, TValeursPlaces& valeurs,
                              TAssociationCardinalCardinal* association, TypeDiagnostics typesIgnores, uint32_t place,
                              const TypeDomaineHebdomadaire& semainesExclues, const TTableauIndices* coursExclus,
                              uint32_t duree);
    // Whether a course not in the base, of the resources linked to the resource given, would be admitted
    // at the place: only wishes may be recorded there. The base is left as it was.
    bool EssayerCours(uint8_t genre, uint32_t ressource, TypeDiagnostics typesIgnores,
                      const TypeDomaineHebdomadaire& semaines, uint8_t periode, uint32_t duree, uint32_t place,
                      uint32_t matiere);
    // Evaluation of the current course against a second resource (mode 3).
    void CalculerValeursPourRessource(uint8_t genre, uint32_t ressource, bool complet, uint32_t ressourceAutre,
                                      uint8_t genreAutre, const TypeDomaineHebdomadaire& semaines,
                                      TValeursPlaces& valeurs);
    // The candidate sites (sorted) that would break the site constraints at the course's place.
    void SitesIncompatibles(const TListeCardinaux& sites, bool avecSalles, TListeCardinaux& incompatibles,
                            const TypeDomaineHebdomadaire& semaines, bool sansEvaluation);
    bool RessourceBloquante(uint8_t genre, uint32_t ressource, TypeDiagnostics& types,
                            const TypeDomaineHebdomadaire& semaines, uint32_t ressourceAutre, bool parFils);
    // Before a run: the complex courses of the weeks analysed so that each father says whether it is
    // read directly.
    void PreparerCoursComplexes(const TypeDomaineHebdomadaire& semaines);

    // Whether a father course is evaluated through its parts, and whether a son is hidden by its father.
    bool EstPereActif(uint32_t cours) const;
    bool EstFilsMasque(uint32_t cours) const;
    // For the current relation and its course (current in their tables).
    bool RelationRetenue(const TypeDomaineHebdomadaire& semaines) const;
    bool CoursExclu(const TypeDomaineHebdomadaire& semaines) const;
    // The same for course `numero` as `k` holds it (read in place); with `Remplacements` the hook of the
    // cancelled courses is asked.
    bool RelationRetenue(const TCours& k, uint32_t numero, const TypeDomaineHebdomadaire& semaines) const;
    bool CoursExclu(const TCours& k, uint32_t numero, const TypeDomaineHebdomadaire& semaines) const;

    // Exposed for the tests of the evaluation's options.
    void FixerMode(int32_t mode, bool complet, TypeDiagnostics typesIgnores);

    // How many resource applications the last evaluation made (one per resource relation applied).
    uint32_t RessourcesAppliquees = 0;

    // A course of a resource that the evaluation retains over some weeks (see RelationRetenue), with the
    // relation the walk makes current and, at one place only, whether it covers no place of that day.
    struct TCoursRetenu {
        uint32_t Cours = 0, Relation = 0;
        bool HorsDuJour = false;
    };
    // The courses the evaluation retains of a resource over the weeks, walked once an evaluation: the kinds
    // that read a class's family (its parts, a part's class) ask the same walks. Valid until the next call;
    // for the normal set only (the replacements' hook reads the current course).
    std::span<const TCoursRetenu> CoursRetenusDe(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
    // The relations of the courses the constraints read of a resource over the weeks, added to the list: those
    // the walk retains and the fathers holding the resource that none of their sons holds. The tables' current
    // records are kept.
    void RelationsRetenuesDe(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                             TRelationsCours& relations);

    // The fathers of the related courses the subject constraints met during the evaluation (a course
    // without father stands for itself); true when the father was not met yet.
    bool NoterPereRencontre(uint32_t pere);
    const std::vector<uint32_t>& PeresRencontres() const { return FPeresRencontres; }

private:
    TEvaluationPartagee& FPartage;
    TMagasinsDiagnostics MagasinsDiagnostics() const { return {FPartage.Diagnostics, FPartage.DiagnosticsAssouplissements}; }
    bool FViolationsSeules = false;
    // The check's own evaluation (see `TVerificationPlaceUnique`), made on first use.
    std::unique_ptr<TValeursPlaces> FValeursVerifiees;
    // The table cleared in full that the check of the rows cleared compares with (see TVerificationLignesEffacees).
    std::unique_ptr<TValeursPlaces> FValeursReference;
    void VerifierPlaceUnique(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostics typesIgnores,
                             const TValeursPlaces& valeurs);
    // Adds the current relation (its course current in the course table) to the list, and to its day's list.
    void RetenirRelation(TRelationsCours& relations) const;
    // The relations of the resource's courses that the constraints read over FSemainesCible, to the list.
    void RetenirRelationsDe(uint8_t genre, uint32_t ressource, TRelationsCours& relations);
    // The same over the weeks, the fathers holding the resource alone first when asked; current records kept.
    void RetenirSurSemaines(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                            TRelationsCours& relations, bool peresSeuls);
    bool EstPereActif(const TCours& k) const;
    bool EstPereActif(uint8_t parente, uint8_t analyse) const;
    bool EstFilsMasque(const TCours& k) const;
    bool CoursExclu(uint32_t pere, uint8_t etat, const TypeDomaineHebdomadaire& domaine, uint32_t numero,
                    const TypeDomaineHebdomadaire& semaines) const;
    void PreparerListeDuJour(TRelationsCours& relations) const;
    struct TRelationCoursCourant {
        uint8_t Genre;
        uint32_t Ressource;
        TypeDomaineHebdomadaire Semaines;
    };
    // The course read as CalculerValeurs says and its fields put into the context; false when it cannot be.
    bool PrendreCours(uint32_t cours);
    void AppliquerTout(const TypeDomaineHebdomadaire& semaines, TValeursPlaces& valeurs);
    void AppliquerRelationsDuCours(const TypeDomaineHebdomadaire& semaines, TValeursPlaces& valeurs);
    void AppliquerRelation(const TRelationCoursCourant& relation, TValeursPlaces& valeurs);
    void AppliquerCoursDesMemesEleves(const TypeDomaineHebdomadaire& semaines, TValeursPlaces& valeurs);
    // The placed fathers holding the resource over FSemainesCible that none of their sons holds: those hold
    // it over their whole length, and the walks of a resource's courses, which leave a father to its sons,
    // miss them. Their relations are added to the list.
    void RetenirPeresSeulsDe(uint8_t genre, uint32_t ressource, TRelationsCours& relations);
    void AppliquerRessourceCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                 TValeursPlaces& valeurs);
    void RelationsDeLaRessource(const TypeDomaineHebdomadaire& semaines, TRelationsCours& relations);
    void FiltrerRelations(TRelationsCours& relations, const TypeDomaineHebdomadaire& semaines);
    uint32_t OccurrencesDansCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) const;
    void FinEvaluation();
    void GardeExclusions(const TTableauIndices* coursExclus, const TypeDomaineHebdomadaire& semaines);

    TTableauIndices FCoursExclus{16};
    // Buffers the evaluations reuse: the current course's relations, then those of the resource and of
    // each room of its group.
    std::vector<TRelationCoursCourant> FRelationsCours;
    TRelationsCours FRelationsRessource;
    TRelationsCours FRelationsSalle;
    TRelationsCours FRelationsEleves;
    std::vector<uint32_t> FFilsDuPere;
    std::vector<uint32_t> FSallesDuGroupe;
    // The course mask of a complex course's resource, prepared again for the next resource while the
    // context alone holds it.
    std::shared_ptr<TMasqueCours> FMasque;
    TRelationsCours* FRelationsCible = nullptr;
    TypeDomaineHebdomadaire FSemainesCible{};
    std::vector<uint32_t> FPeresRencontres;
    struct TRetenusDeRessource {
        // The kind in the high word, the resource in the low one.
        uint64_t Cle = 0;
        TypeDomaineHebdomadaire Semaines{};
        uint32_t Debut = 0, Nombre = 0;
        // The fathers the same walk met that the courses above leave to their sons (see RetenirPeresSeulsDe).
        uint32_t DebutPeres = 0, NombrePeres = 0;
    };
    std::vector<TRetenusDeRessource> FRetenus;
    std::vector<TCoursRetenu> FCoursRetenus;
    std::vector<TCoursRetenu> FPeresRetenus;
    // The placed fathers of the resource an evaluation would retain but for their sons, from the walk kept.
    std::span<const TCoursRetenu> PeresRetenusDe(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
    // The entry of the walk kept (made on first use) that the two calls above give the spans of.
    const TRetenusDeRessource& RetenusDe(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
    std::vector<TCoursRetenu> FCoursRetenusVerifies;
    void OublierCoursRetenus();
    // What the walk of a resource's courses in place visits over the weeks (the relation it stands on and
    // its course, whatever the course's status), kept from one evaluation to the next: the walk reads only
    // relations, which placing a course leaves as they are, the courses' existence and the teachers' and
    // rooms' occurrences (which merge relations). Kept while the relation table, the course table's birth
    // and the teachers' and rooms' tables keep their stamps; the courses themselves are read at each use.
    struct TVisiteGardee {
        uint32_t Relation = 0, Cours = 0;
        bool operator==(const TVisiteGardee&) const = default;
    };
    std::span<const TVisiteGardee> VisitesDeRessource(uint8_t genre, uint32_t ressource,
                                                      const TypeDomaineHebdomadaire& semaines);
    static void ParcourirVisites(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                 std::vector<TVisiteGardee>& visites);
    struct TVisitesGardees {
        TypeDomaineHebdomadaire Semaines{};
        uint32_t Debut = 0, Nombre = 0;
        uint32_t Suivante = UINT32_MAX; // the next weeks kept for the same resource
    };
    // By genre (high word) and resource: the first weeks kept.
    std::unordered_map<uint64_t, uint32_t> FIndexVisites;
    std::vector<TVisitesGardees> FEntreesVisites;
    std::vector<TVisiteGardee> FVisitesGardees, FVisitesVerifiees;
    std::array<uint64_t, 5> FEstampillesVisites{};
    bool FEstampillesVisitesVues = false; // this evaluation
    // The resources a class's or part's students attend besides it (the walk with its class, parts and linked
    // parts), in the walk's order, kept from one evaluation to the next while the tables of classes, parts and
    // links between parts stay as they are.
    using TMembreFamille = std::pair<uint8_t, uint32_t>;
    std::span<const TMembreFamille> FamilleEleves(uint8_t genre, uint32_t ressource);
    void ParcourirFamilleEleves(uint8_t genre, uint32_t ressource, std::vector<TMembreFamille>& membres) const;
    struct TFamilleEleves {
        uint32_t Debut = 0, Nombre = 0;
    };
    // By genre (high word) and resource.
    std::unordered_map<uint64_t, TFamilleEleves> FFamillesEleves;
    std::vector<TMembreFamille> FMembresFamilles, FMembresVerifies;
    std::array<uint64_t, 3> FEstampillesFamilles{};
};


// Whether the set (the main base's normal one; none while it has none) is in calculation mode.
inline bool ModeCalculActif(const TJeuDeContraintesCours* jeu) { return jeu != nullptr && jeu->EnModeCalcul; }
