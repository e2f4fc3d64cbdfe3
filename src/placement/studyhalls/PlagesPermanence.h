#pragma once

// Study-hall ranges: a run of places of one day at which the same classes, class parts or students
// wait without a course. The computation (Permanences.h) makes one per place, asks it which of its
// resources are in study hall there, and merges equal neighbours for a single week. Ranges give the
// value the statistics measure, the texts of the study-hall grids and the student lists.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TPermanenceCommun;

// Sorted sets of record numbers; the computation reuses their room from one run to the next.
using TIndicesPermanence = std::vector<uint32_t>;
bool AjouterIndiceTrie(TIndicesPermanence& tableau, uint32_t valeur);
bool ContientIndice(const TIndicesPermanence& tableau, uint32_t valeur);
// Takes off the values of `retirees` (sorted) in one walk.
void RetirerIndices(TIndicesPermanence& tableau, const TIndicesPermanence& retirees);

class TPlagePermanence {
public:
    TPlagePermanence(uint32_t place, TPermanenceCommun* proprietaire, uint32_t duree);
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
    TPermanenceCommun* Proprietaire() const { return FProprietaire; }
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
    TPermanenceCommun* FProprietaire;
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
