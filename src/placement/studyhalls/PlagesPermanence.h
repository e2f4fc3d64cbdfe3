#pragma once

// Study-hall ranges: a run of places of one day at which the same classes, class parts or students
// wait without a course. The computation (Permanences.h) makes one per place, asks it which of its
// resources are in study hall there, and merges equal neighbours for a single week. Ranges give the
// value the statistics measure, the texts of the study-hall grids and the student lists.

#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Range options.
namespace OptionPlagePermanence {
constexpr uint8_t DebutsEtFins = 1;     // every free place of a day with a course counts
constexpr uint8_t Indisponibilites = 2; // a free place under a hard unavailability counts
constexpr uint8_t Midi = 4;             // the lunch range counts
} // namespace OptionPlagePermanence
// Reasons.
namespace MotifPermanence {
constexpr uint8_t CoursNonRemplaces = 1; // a cancelled or replaced course leaves its students waiting
constexpr uint8_t CoursPermanence = 2;   // a course noted study hall counts as one
constexpr uint8_t PlacesSansCours = 4;   // free places count
} // namespace MotifPermanence
// What a range's value counts.
namespace EntitePermanence {
constexpr uint8_t Classes = 0, ElevesDesClasses = 1, Eleves = 2;
}


// Sorted sets of record numbers; the computation reuses their room from one run to the next.
using TIndicesPermanence = std::vector<uint32_t>;
bool AjouterIndiceTrie(TIndicesPermanence& tableau, uint32_t valeur);
bool ContientIndice(const TIndicesPermanence& tableau, uint32_t valeur);
// Takes off the values of `retirees` (sorted) in one walk.
void RetirerIndices(TIndicesPermanence& tableau, const TIndicesPermanence& retirees);

// What a resource's availability flags were read under: the stamps of the availability and class-part
// tables (a part's carrier is its class), the weeks and the two halves of the alternation.
struct TCleDisponibilites {
    uint64_t Disponibilites = 0, Parties = 0;
    TypeDomaineHebdomadaire Semaines{}, SemainesA{}, SemainesB{};
    friend bool operator==(const TCleDisponibilites&, const TCleDisponibilites&) = default;
};

// One examined class or class part.
struct TInfosRessource {
    struct Amplitude {
        int32_t Debut = 0;
        int32_t Fin = -1;
    };
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    // Per place and row (0 weeks A, 1 weeks B): the course held there (0xFFFFFF several, bit 31 a course
    // noted study hall) and the resource's availability flags (bit 30 hard unavailability).
    TOccupationAB Reelle;
    // The same without the week's cancellations (week computations only).
    TOccupationAB Prevue;
    // Year computations: the availability flags of Reelle alone, and what they were read under; a resource
    // read again after moves takes them back while that holds.
    TOccupationAB Disponibilites;
    TCleDisponibilites CleDisponibilites;
    // A class: its parts; a part: the parts linked to it.
    std::vector<uint32_t> Liees;
    uint32_t Classe = 0;
    uint32_t Partition = 0;
    uint32_t Effectif = 0;
    TIndicesPermanence Eleves;
    std::vector<uint32_t> RangsEleves; // their ranks among the computation's retained students
    std::array<Amplitude, 7> AmplitudesEleves{};
    std::array<bool, 7> JoursAvecCours{};
    std::array<Amplitude, 7> Amplitudes{};
    std::array<bool, 7> JoursCoursPropres{};
    std::array<Amplitude, 7> AmplitudesPropres{};
};

// What a range reads of the computation that owns it (Permanences.h): its settings, the resources it
// examined, those it retained, and the grid's day and lunch range. The computation fills the members.
class TProprietairePlages {
public:
    virtual int32_t Semaine() const = 0;
    virtual uint8_t OptionsPlages() const = 0;
    virtual uint8_t Motifs() const = 0;
    virtual uint8_t Entite() const = 0;
    // 0 week A, 1 week B (week computations), 2 both rows (domain computations).
    virtual uint8_t RangAlternance() const = 0;

    // Created on first request; none for a record that cannot be read. The ranges ask for a resource's at
    // every place they examine: those already made are found inline, by genre (classes 2, parts 3) and
    // number.
    TInfosRessource* InfosRessource(uint8_t genre, uint32_t ressource)
    {
        if (uint32_t(genre) - 2u < 2u) {
            const std::vector<int32_t>& index = FIndexInfos[genre - 2u];
            if (ressource < index.size() && index[ressource] >= 0)
                return FInfos[size_t(index[ressource])].get();
        }
        return NouvellesInfosRessource(genre, ressource);
    }
    // Already read, none otherwise (a resource no range has read yet).
    const TInfosRessource* InfosLues(uint8_t genre, uint32_t ressource) const
    {
        if (uint32_t(genre) - 2u >= 2u)
            return nullptr;
        const std::vector<int32_t>& index = FIndexInfos[genre - 2u];
        return ressource < index.size() && index[ressource] >= 0 ? FInfos[size_t(index[ressource])].get() : nullptr;
    }
    bool JourAvecCours(uint8_t genre, uint32_t ressource, uint32_t place);
    bool DansAmplitude(uint8_t genre, uint32_t ressource, uint32_t place);
    // A course of the resource at the place for the row (0, 1 or 2); for row 2 `lesDeux` asks for one in
    // both weeks. `masque`: 0 none, 1 week A only, 2 week B only, 7 both.
    bool CoursALaPlace(const TInfosRessource& infos, uint32_t place, uint8_t rang, bool lesDeux = false,
                       uint8_t* masque = nullptr) const
    {
        if (place >= infos.Reelle[0].size())
            return false;
        if (rang == 2) {
            const bool a = (infos.Reelle[0][place] & CaseAnnuelle::Valeur) != 0,
                       b = (infos.Reelle[1][place] & CaseAnnuelle::Valeur) != 0;
            if (masque)
                *masque = a && b ? 7 : a ? 1 : b ? 2 : 0;
            return lesDeux ? a && b : a || b;
        }
        const uint32_t tenu = infos.Reelle[rang][place], prevu = infos.Prevue[rang][place];
        bool cours = false;
        if (tenu & CaseAnnuelle::Valeur)
            cours = !((tenu & CaseAnnuelle::CoursPermanence) && (FMotifs & MotifPermanence::CoursPermanence));
        else if (prevu & CaseAnnuelle::Valeur)
            // Planned but not held: the course was cancelled or replaced in the week.
            cours = !(FMotifs & MotifPermanence::CoursNonRemplaces);
        if (masque)
            *masque = cours ? 7 : 0;
        return cours;
    }
    // The number of distinct classes among `classes` (sorted, distinct) and the classes of `parties`:
    // a range's count of classes without its list.
    uint32_t CompterClasses(const TIndicesPermanence& classes, const TIndicesPermanence& parties);
    const TIndicesPermanence& ClassesRetenues() const { return FRetenues[0]; }
    const TIndicesPermanence& PartiesRetenues() const { return FRetenues[1]; }
    uint32_t PlacesParJour() const { return FPlacesParJour; }
    bool DansPlageMidi(uint32_t place) const;

protected:
    ~TProprietairePlages() = default;
    // A resource not read yet.
    virtual TInfosRessource* NouvellesInfosRessource(uint8_t genre, uint32_t ressource) = 0;

    uint8_t FMotifs = 0;
    uint32_t FPlacesParJour = 0;
    uint32_t FDebutMidi = 0, FFinMidi = 0;
    // Per genre 2 and 3: record number to position in FInfos (-1 none), and the retained records.
    std::array<std::vector<int32_t>, 2> FIndexInfos;
    std::vector<std::unique_ptr<TInfosRessource>> FInfos;
    std::array<TIndicesPermanence, 2> FRetenues;
    // Per class, the count of CompterClasses that last met it.
    std::vector<uint32_t> FMarquesClasses;
    uint32_t FMarque = 0;
};
class TPlagePermanence {
public:
    TPlagePermanence(uint32_t place, TProprietairePlages* proprietaire, uint32_t duree);
    virtual ~TPlagePermanence() = default;
    TPlagePermanence(const TPlagePermanence&) = delete;
    TPlagePermanence& operator=(const TPlagePermanence&) = delete;

    void FixerDuree(uint32_t duree) { FDuree = duree; }
    uint32_t Duree() const { return FDuree; }
    uint32_t Place() const { return FPlace; }
    void JourEtPlace(uint32_t& jour, uint32_t& placeDansJour) const;
    uint32_t PlaceDansJour() const;
    // "Lundi 08h00 - 09h00"; class ranges of one week insert the day's date after the day.
    virtual std::string Libelle() const;
    virtual uint32_t NombreRessources() const = 0;
    virtual uint32_t NombreRessourcesDuGenre(uint8_t genre) const = 0;
    // What the statistics measure: students when the owner's entity is 1 or 2, else classes.
    uint32_t Valeur();
    uint32_t NombreClasses();
    virtual uint32_t NombreEleves() = 0;
    virtual std::string TexteNombreEleves();
    // Value descending, then day, then place in the day; bit 0 of `inverse` turns it round.
    int32_t Comparer(TPlagePermanence& autre, uint8_t inverse);
    virtual uint32_t NombreIncertaines() const { return 0; }
    virtual bool EstIncertaine(uint32_t partie) const;
    virtual bool Contient(uint8_t genre, uint32_t ressource) const;
    // Classes first, then parts; false outside 0 .. NombreRessources() - 1.
    virtual bool RessourceDeRang(int32_t rang, uint8_t& genre, uint32_t& ressource) const;
    // Index -1 starts; false at the end.
    bool RessourceSuivantePlage(int32_t& index, uint8_t& genre, uint32_t& ressource) const;
    // The distinct classes concerned, sorted.
    virtual void Classes(TIndicesPermanence& classes) const = 0;
    virtual bool EleveSuivant(int32_t& index, uint32_t& eleve) const;
    virtual uint32_t EffectifClasse(uint32_t classe, bool& partiel) const;
    virtual bool MemeContenu(const TPlagePermanence& autre) const = 0;

    bool EstPermanence() const { return FPermanence; }
    bool EstConcernee() const { return FConcernee; }
    TProprietairePlages* Proprietaire() const { return FProprietaire; }
    // Back to a fresh range of one place, keeping the room of the arrays (the computation reuses ranges).
    virtual void Reinitialiser(uint32_t place);
    // Room for the computation's retained classes and parts, so that filling the range allocates nothing.
    virtual void Reserver(size_t classes, size_t parties);

protected:
    uint8_t Motifs() const;
    uint8_t OptionsPlages() const;
    int32_t SemaineProprietaire() const;
    // The size of Classes' list.
    virtual uint32_t CompterClasses();

    uint32_t FDuree;
    uint32_t FPlace;
    TProprietairePlages* FProprietaire;
    int32_t FNombreClasses = -1;
    int32_t FNombreEleves = -1;
    bool FPermanence = true;
    bool FConcernee = false;
    mutable TIndicesPermanence FClassesTemp;
};

class TPlagePermanenceClasse : public TPlagePermanence {
public:
    using TPlagePermanence::TPlagePermanence;

    uint32_t NombreRessources() const override { return uint32_t(FClasses.size() + FParties.size()); }
    uint32_t NombreRessourcesDuGenre(uint8_t genre) const override;
    uint32_t NombreEleves() override;
    std::string TexteNombreEleves() override;
    uint32_t NombreIncertaines() const override { return uint32_t(FIncertaines.size()); }
    bool EstIncertaine(uint32_t partie) const override { return ContientIndice(FIncertaines, partie); }
    bool Contient(uint8_t genre, uint32_t ressource) const override;
    bool RessourceDeRang(int32_t rang, uint8_t& genre, uint32_t& ressource) const override;
    void Classes(TIndicesPermanence& classes) const override;
    uint32_t EffectifClasse(uint32_t classe, bool& partiel) const override;
    uint32_t CompterClasses() override;
    bool MemeContenu(const TPlagePermanence& autre) const override;
    void Reinitialiser(uint32_t place) override;
    void Reserver(size_t classes, size_t parties) override;

    // Asks every retained class, then every retained part of the owner; true when one is in study hall.
    bool RemplirPlage();
    virtual void ExaminerRessource(uint8_t genre, uint32_t ressource) = 0;

    const TIndicesPermanence& ClassesEnPermanence() const { return FClasses; }
    const TIndicesPermanence& PartiesEnPermanence() const { return FParties; }
    const TIndicesPermanence& PartiesIncertaines() const { return FIncertaines; }
    // The parts found in course, as (class, part) pairs sorted.
    const std::vector<std::pair<uint32_t, uint32_t>>& PartiesEnCours() const { return FPartiesEnCours; }

protected:
    // Whether the retained parts left may still change the range.
    virtual bool PartiesAExaminer() const { return true; }
    void ExaminerClasse(uint32_t classe, uint8_t rang);
    bool RetenirRessource(uint8_t genre, uint32_t ressource);
    bool Couvre(uint8_t genre, uint32_t ressource) const;
    void AjouterPartieEnCours(uint32_t classe, uint32_t partie);
    bool ClasseAPartiesEnCours(uint32_t classe) const;
    uint32_t ClasseDePartieInfos(uint32_t partie) const;

    TIndicesPermanence FClasses, FParties, FIncertaines;
    std::vector<std::pair<uint32_t, uint32_t>> FPartiesEnCours;
    // Work arrays of ExaminerClasse.
    TIndicesPermanence FEnCours, FLibres, FDouteuses;
};

class TPlagePermanenceClasseSemaine : public TPlagePermanenceClasse {
public:
    using TPlagePermanenceClasse::TPlagePermanenceClasse;
    std::string Libelle() const override;
    void ExaminerRessource(uint8_t genre, uint32_t ressource) override;
};

class TPlagePermanenceClasseDomaine : public TPlagePermanenceClasse {
public:
    using TPlagePermanenceClasse::TPlagePermanenceClasse;
    void ExaminerRessource(uint8_t genre, uint32_t ressource) override;
    // After courses moved, when only `classes` may examine otherwise: what they gave is taken off and the
    // retained ones examined again (`classes` and their parts, `parties`, sorted); `concernee` tells whether
    // a retained resource has a course at the place. The other classes give what they gave: the range of
    // a full examination.
    void Reexaminer(const TIndicesPermanence& classes, const TIndicesPermanence& parties, bool concernee);

protected:
    bool PartiesAExaminer() const override;
};

class TPlagePermanenceEleve : public TPlagePermanence {
public:
    using TPlagePermanence::TPlagePermanence;

    uint32_t NombreRessources() const override { return uint32_t(FEleves.size()); }
    uint32_t NombreRessourcesDuGenre(uint8_t) const override { return 0; }
    uint32_t NombreEleves() override { return uint32_t(FEleves.size()); }
    bool RessourceDeRang(int32_t, uint8_t&, uint32_t&) const override { return false; }
    void Classes(TIndicesPermanence& classes) const override;
    bool EleveSuivant(int32_t& index, uint32_t& eleve) const override;
    bool MemeContenu(const TPlagePermanence& autre) const override;
    void Reinitialiser(uint32_t place) override;

    // Without either set the range is no study hall; otherwise the students in study hall that the
    // day spans cover (all of them without a day-span set). True when a student remains.
    bool FixerEleves(const TIndicesPermanence* enPermanence, const TIndicesPermanence* amplitude);
    const TIndicesPermanence& Eleves() const { return FEleves; }

private:
    TIndicesPermanence FEleves;
};

class TPlagePermanenceEleveSemaine : public TPlagePermanenceEleve {
public:
    using TPlagePermanenceEleve::TPlagePermanenceEleve;
};
class TPlagePermanenceEleveDomaine : public TPlagePermanenceEleve {
public:
    using TPlagePermanenceEleve::TPlagePermanenceEleve;
};

// The ranges of a computation in a list that owns none of them.
class TListePlagePermanence {
public:
    void Ajouter(TPlagePermanence* plage) { FPlages.push_back(plage); }
    void Vider() { FPlages.clear(); }
    int32_t Nombre() const { return int32_t(FPlages.size()); }
    TPlagePermanence* PlageDeRang(int32_t rang) const;
    // The next present entry after index (-1 starts); -1 and false at the end.
    bool PlageSuivante(int32_t& index, TPlagePermanence*& plage) const;
    // Absent entries after present ones, else Comparer.
    void Trier(uint8_t inverse = 0);

private:
    std::vector<TPlagePermanence*> FPlages;
    // Trier's entries with their rank (equal ones keep their order), kept so that a sort allocates nothing.
    std::vector<std::pair<TPlagePermanence*, uint32_t>> FTri;
};

// The student list of a student range: per class a header row, then its students whose exit regime
// is selected, in the order of the classes' and the students' name index.
class TInfosElevesPermanence {
public:
    void RemplirLignes(TPlagePermanence* plage, const std::vector<uint32_t>& regimesSortie);
    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    int32_t NombreLignesEleves() const { return FNombreEleves; }
    // Rows from 1.
    bool EstLigneClasse(int32_t ligne) const;
    std::string NomClasseLigne(int32_t ligne) const;
    std::string NomEleveLigne(int32_t ligne) const;
    std::string RegimeLigne(int32_t ligne) const;
    std::string RegimeSortieLigne(int32_t ligne) const;
    // The student rows under a header row.
    int32_t NombreElevesClasse(int32_t ligne) const;
    std::string TexteElevesConcernes(int32_t ligne) const;
    TPlagePermanence* Plage() const { return FPlage; }

private:
    struct Ligne {
        uint32_t PositionClasse = 0;
        uint32_t PositionEleve = 0; // 0: the class's header
        uint32_t Classe = 0;
        uint32_t Eleve = 0;
        bool operator<(const Ligne& autre) const
        {
            return PositionClasse != autre.PositionClasse ? PositionClasse < autre.PositionClasse
                                                          : PositionEleve < autre.PositionEleve;
        }
    };
    const Ligne* LigneDeRang(int32_t ligne) const;

    std::vector<Ligne> FLignes;
    TPlagePermanence* FPlage = nullptr;
    std::vector<uint32_t> FRegimesSortie;
    int32_t FNombreEleves = 0;
};
