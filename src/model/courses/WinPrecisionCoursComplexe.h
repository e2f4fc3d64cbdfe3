#pragma once

// The precisions of a complex course in memory: one group per teacher with the students that go with
// that teacher (whole groups, classes and class parts, classes of which one part goes to the teacher,
// classes split between the teachers) and the rooms tied to a teacher. Built from the course's
// relations by default or read from what the user entered ("WinSaisiePrecision"), checked, written
// back, and used to name the class parts that the sessions of the course will need.

#include "framework/base/Exception.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TTableauIndices;

class ExceptionPrecisions : public Exception {
public:
    using Exception::Exception;
};

class TPrecisionsCoursComplexe;

// A class part that a session will need, named ahead.
struct TPartieGeneree {
    std::string Nom;
    uint32_t Classe = 0;
    uint32_t Reference = 0; // nil, or the reference given by the caller
    int64_t Code = 0;       // a subject, 0, or a mark -1, -2, -3
    uint32_t Reserve = 0;
};

class TGroupeDePrecision {
public:
    explicit TGroupeDePrecision(TPrecisionsCoursComplexe* proprietaire);
    ~TGroupeDePrecision();
    TGroupeDePrecision(const TGroupeDePrecision&) = delete;
    TGroupeDePrecision& operator=(const TGroupeDePrecision&) = delete;

    void ViderGroupe();
    void ReinitialiserGenere();
    void FixerPartiePartagee(uint32_t relation, uint32_t partie) { PartiesPartagees[relation] = partie; }
    void FixerPartieScindee(uint32_t relation, uint32_t partie) { PartiesScindees[relation] = partie; }
    bool Coherent() const;
    // One relation of the table stands for that resource.
    bool ContientRelation(uint8_t genre, uint32_t ressource, const TTableauIndices& table) const;
    // The teacher's subject, unless the mode shares classes without subjects (2 to 4) or another group's
    // teacher has the same subject: then 0.
    uint32_t MatiereExclusive(uint8_t mode) const;
    void AjouterPartieGeneree(uint32_t relation, int64_t code, bool court);
    void AjouterPartieImposee(uint32_t relation, uint32_t reference, int64_t code);
    // The group record named like this group whose components are exactly its students, if any.
    void ChercherGroupe();

    TPrecisionsCoursComplexe* PrecisionsCours;
    std::unique_ptr<TTableauIndices> Membres;
    std::unique_ptr<TTableauIndices> ClassesPartagees;
    std::unique_ptr<TTableauIndices> ClassesScindees;
    std::string NomDuGroupe;
    uint32_t RelationProfesseur = 0;
    std::string TexteGenere;
    uint32_t GroupeTrouve = 0;
    std::vector<TPartieGeneree> TypePartiesGenerees;
    // Class relation -> the part of GroupeTrouve, or the complement of an index in TypePartiesGenerees.
    std::map<uint32_t, uint32_t> PartiesPartagees;
    std::map<uint32_t, uint32_t> PartiesScindees;
};

// What a read of the entered precisions gave.
struct TLecturePrecisions {
    bool Lue = false;     // the entered precisions stand; otherwise the default distribution
    std::string Erreur;   // the entries could not be read (the default distribution stands)
};

// Flags of Validite.
namespace ValiditePrecisions {
constexpr uint8_t Incoherente = 64, SemainesPartielles = 32, ClassesMelees = 16, MarquesDifferentes = 8,
                  ScindeeTropSouvent = 4, MembreRepete = 2, NonPrecisees = 1;
}

class TPrecisionsCoursComplexe {
public:
    // The relations of the course over the weeks are read; `exclues` (owned, may be null): teacher
    // relations kept out of the groups, -1 letting one also stand among a group's members.
    TPrecisionsCoursComplexe(uint32_t cours, std::unique_ptr<std::map<uint32_t, int32_t>> exclues,
                             const TypeDomaineHebdomadaire& semaines);
    ~TPrecisionsCoursComplexe();
    TPrecisionsCoursComplexe(const TPrecisionsCoursComplexe&) = delete;
    TPrecisionsCoursComplexe& operator=(const TPrecisionsCoursComplexe&) = delete;

    int32_t NombreGroupes() const { return int32_t(Groupes.size()); }
    int32_t NombreProfesseurs() const { return int32_t(Matieres.size()); }
    TGroupeDePrecision& GroupeIndice(int32_t i) { return *Groupes.at(size_t(i)); }
    uint32_t MatiereGroupe(int32_t i) const;

    void RepartitionParDefaut();
    uint8_t Validite() const;
    // Reads the entries; on any error, or without entries, the default distribution stands and the
    // error is given back so that the user sees it before saving. The stored entries are not touched.
    TLecturePrecisions Charger();
    void Enregistrer(bool relationsSeules);

    void RetirerDesGroupes(uint32_t relation);
    void AffecterMembre(uint32_t relation, int32_t groupe, int32_t mode);
    void AffecterClassePartagee(uint32_t relation, int32_t groupe, bool ajouter);
    void AffecterClasseScindee(uint32_t relation, int32_t groupe, bool ajouter);
    void PreciserDirectement(uint32_t relation, uint32_t professeur);
    void RetirerPrecisionsDirectes(uint32_t professeur, const TTableauIndices& gardees);
    void GarderMembres(int32_t groupe, const TTableauIndices& gardees);
    void GarderClassesPartagees(int32_t groupe, const TTableauIndices& gardees);
    void GarderClassesScindees(int32_t groupe, const TTableauIndices& gardees);
    void NommerGroupe(int32_t groupe, const std::string& nom);
    void FixerMatiere(uint32_t professeur, uint32_t matiere) { Matieres[professeur] = matiere; }
    void FixerScission(uint32_t classe, int64_t valeur) { Scissions[classe] = valeur; }
    void AffecterAutomatiquement();
    void PermuterProfesseurs(const std::vector<uint32_t>& professeurs);

    bool EstPrecisee(uint32_t relation) const;
    bool AppartientAuCours(uint32_t relation) const;
    uint32_t PartitionImposeeClasse(uint32_t relation) const;
    int32_t MarqueScission(uint32_t relation, bool zeroPourAutres) const;
    // For the sessions: shared (split) classes that no group has a part for, and those that some group
    // holding them lacks a part for while another has one.
    std::vector<uint32_t> ClassesPartageesSansPartie() const;
    std::vector<uint32_t> ClassesPartageesIncompletes() const;
    std::vector<uint32_t> ClassesScindeesSansPartie() const;
    std::vector<uint32_t> ClassesScindeesIncompletes() const;

    void GenererPartiesPartagees(uint32_t relation, uint8_t mode);
    void GenererPartiesScindees(uint32_t relation);
    void NommerDivision(uint32_t relation, const std::string& nom);
    void ReinitialiserGenere();

    uint32_t CoursComplexe;
    std::vector<std::unique_ptr<TGroupeDePrecision>> Groupes;
    std::unique_ptr<std::map<uint32_t, int32_t>> Exclues;
    std::map<uint32_t, uint32_t> Matieres;
    std::map<uint32_t, uint32_t> Directes;
    TypeDomaineHebdomadaire SemainesLues;
    std::unique_ptr<TTableauIndices> NonPrecisees;
    std::map<uint32_t, std::string> NomsDivision;
    // Class -> imposed partition, or the mark -1 or -2 of a split class.
    std::map<uint32_t, int64_t> Scissions;

private:
    void MarquerNonPrecisee(uint32_t relation);
    bool EstExclue(uint32_t relation) const;
    uint32_t MatiereDeProfesseur(uint32_t relation) const;
    // The relations of the course over the weeks read, by genre, in the walk's order.
    void LireRelations(std::vector<uint32_t> (&parGenre)[5]) const;
    template <typename F>
    std::vector<uint32_t> ListeClasses(F table, std::map<uint32_t, uint32_t> TGroupeDePrecision::*parties,
                                       bool incompletes) const;
};

// Utilities on subjects, modes and part names.
namespace TUtilPrecisions {
std::string CodeCourtDeMatiere(uint32_t matiere);
std::string CodeDeMatiere(uint32_t matiere, bool repli);
uint8_t ModeVersRepartition(uint8_t mode);
bool RepartitionVersMode(uint8_t code, uint8_t& mode);
std::string NomPartieGeneree(uint32_t classe, int64_t code, const std::string& texte, bool court);
bool APrecisionsSaisies(uint32_t cours, const TypeDomaineHebdomadaire& semaines);
} // namespace TUtilPrecisions
