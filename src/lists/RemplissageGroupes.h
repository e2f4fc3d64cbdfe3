#pragma once

// The automatic filling of groups: the students of the classes put into the generated parts that are
// components of the selected groups, by the recipe each part was generated with (a subject, a half or a third
// of the class by name, girls or boys). A student who could join several parts of a group is left to the user,
// who settles it in the grid of students by parts.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TRemplissageAutomatiqueGroupe;

struct CrochetsRemplissageGroupes {
    // The grid of one group's undetermined students, run modally inside a trial on the base: true when the user
    // validated (the choices are kept in the filler), false when he cancelled.
    std::function<bool(TRemplissageAutomatiqueGroupe& remplissage)> ChoisirPartiesEleves;
    VOK_PAR_INTERFACE(ChoisirPartiesEleves, "lists/ui/FrameChoixPartieDEleve", "le remplissage des groupes");
    // An information box with a title and, when its caption is not empty, a check box.
    std::function<void(const std::string& titre, const std::string& texte, const std::string& caseACocher, bool& coche)>
        InformerAvecCase;
    VOK_PAR_INTERFACE(InformerAvecCase, "lists/ui/FrameChoixPartieDEleve", "le remplissage des groupes");
    // The students of the selected groups shown in the main window.
    std::function<void()> AfficherElevesDesGroupes;
    VOK_PAR_INTERFACE(AfficherElevesDesGroupes, "shell/LiensParametres", "les liens des fenêtres du noyau avec l'application");
};
VOK_CROCHETS(CrochetsRemplissageGroupes, ChoisirPartiesEleves, InformerAvecCase, AfficherElevesDesGroupes);
CrochetsRemplissageGroupes& CrochetsDuRemplissageGroupes();

// How a part was generated (its mode).
namespace RecettePartie {
constexpr uint8_t Manuelle = 0, Matiere = 1, Moitie = 2, Tiers = 3, Sexe = 4;
}

// The students of each class in the order of the student index (name, first name, birth date), read once per
// class for a whole run.
class TElevesDesClasses {
public:
    const std::vector<uint32_t>& Eleves(uint32_t classe);

private:
    std::map<uint32_t, std::vector<uint32_t>> FEleves;
};

// The ranks [premier, dernier] (from 1) a halving or a third takes in a class of `effectif` students; [0, 0]
// for another parameter than 1 or 2, or another mode.
void RangsDeLaRecette(uint8_t mode, uint32_t parametre, uint32_t effectif, uint32_t& premier, uint32_t& dernier);

// The work of one group: candidates, decisions, the user's choices.
class TRemplissageAutomatiqueGroupe {
public:
    TRemplissageAutomatiqueGroupe(uint32_t groupe, TElevesDesClasses* classes = nullptr);

    uint32_t Groupe() const { return FGroupe; }
    // The generated parts among its components, sorted.
    const std::vector<uint32_t>& Parties() const { return FParties; }
    size_t NombreParties() const { return FParties.size(); }
    // A component part was made by hand.
    bool APartiesManuelles() const { return FManuelles; }

    // The candidates found and the automatic decisions, each student put into its part (noted, to be taken
    // back by Annuler).
    void Preparer();
    // The decided parts applied for good (the user's choices included); the number of memberships made.
    uint32_t Appliquer();
    // The memberships of the current pass taken back.
    void Annuler();

    // The undetermined students, sorted; the parts a student qualifies for.
    std::vector<uint32_t> Indetermines() const;
    size_t NombreIndetermines() const { return FIndetermines.size(); }
    std::vector<uint32_t> Candidates(uint32_t eleve) const;
    // A candidate part of the student not found unable to take it.
    bool PartieDisponible(uint32_t eleve, uint32_t partie) const;
    // 0 when none.
    uint32_t PartieDecidee(uint32_t eleve) const;
    // The grid's click: the decided part withdrawn, or the student's choice moved to the part when it can take
    // him now; false when the cell is not available.
    bool Choisir(uint32_t eleve, uint32_t partie);

private:
    void ChercherCandidats();
    void AppliquerDecisions();
    void ResoudreIndetermines();
    bool Affecter(uint32_t eleve, uint32_t partie);
    void Retirer(uint32_t eleve);

    uint32_t FGroupe;
    TElevesDesClasses* FClasses;
    std::unique_ptr<TElevesDesClasses> FClassesPropres;
    std::vector<uint32_t> FParties;
    bool FManuelles = false;
    std::map<uint32_t, std::vector<uint32_t>> FCandidats, FRefusees, FIndetermines;
    std::map<uint32_t, uint32_t> FDecisions, FAffectations;
};

// One run over several groups.
class TRemplissageAutomatiqueGroupes {
public:
    explicit TRemplissageAutomatiqueGroupes(std::vector<uint32_t> groupes);
    ~TRemplissageAutomatiqueGroupes();

    // A dry run inside one trial: true when groups remain to process.
    bool Analyser();
    // The question when some groups have hand-made parts: true when the run goes on.
    bool ConfirmerPartiel();
    // The grid for a single group with undetermined students, then the groups applied: true when one was.
    bool Choisir();
    // The outcome reported; the unchanged groups leave the groups to fill.
    void Rapporter();

    const std::vector<uint32_t>& GroupesATraiter() const { return FATraiter; }
    const std::vector<uint32_t>& GroupesARemplir() const { return FARemplir; }
    const std::vector<uint32_t>& GroupesIndividuels() const { return FIndividuels; }
    bool ExtraireIndividuels() const { return FExtraireIndividuels; }
    TRemplissageAutomatiqueGroupe* Remplissage(uint32_t groupe);

private:
    void Retirer(uint32_t groupe);

    std::vector<uint32_t> FATraiter, FARemplir, FIndividuels;
    bool FExtraireIndividuels = false;
    bool FPlusieurs = false;
    std::map<uint32_t, std::unique_ptr<TRemplissageAutomatiqueGroupe>> FRemplissages;
    std::map<uint32_t, uint32_t> FNouveauxMembres;
    TElevesDesClasses FClasses;
    uint32_t FNombreDonnes = 0, FSansPartieGeneree = 0, FInchanges = 0, FAvecPartiesManuelles = 0,
             FAvecIndetermines = 0;
    bool FEssaiRefuse = false;
};

// The Edit command on the groups selected in the group list; nothing in consultation mode.
void RemplirGroupesSelectionnes();

void InscrireRemplissageGroupes();
