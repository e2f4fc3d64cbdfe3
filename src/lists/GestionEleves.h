#pragma once

// Student management switched on and off: the unlinked parts of a class that share students (found, then
// settled by the user in the pairs window), what switching on changed (courses, groups), and the two Edit
// commands on the parts of the selected classes: the default links restored, the students removed.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TPartiesElevesEnCommun;

struct CrochetsGestionEleves {
    // The pairs window, shown modally over the pairs found: true when the user validated (every pair
    // settled and applied), false when he cancelled.
    std::function<bool(TPartiesElevesEnCommun& paires)> TraiterPartiesEnCommun;
    VOK_PAR_INTERFACE(TraiterPartiesEnCommun, "lists/ui/FicPartieElevesEnCommun", "les élèves communs aux parties");
    // An information box, and a question (the result of the box), each with a check box.
    std::function<void(const std::string& texte, const std::string& caseACocher, bool& coche)> InformerAvecCase;
    VOK_PAR_INTERFACE(InformerAvecCase, "lists/ui/FicPartieElevesEnCommun", "les élèves communs aux parties");
    std::function<int32_t(const std::string& texte, const std::string& caseACocher, bool& coche)> ConfirmerAvecCase;
    VOK_PAR_INTERFACE(ConfirmerAvecCase, "lists/ui/FicPartieElevesEnCommun", "les élèves communs aux parties");
    // A display of the main window shown (workgroup, tab).
    std::function<void(const std::string& groupe, const std::string& onglet)> AfficherAffichage;
    VOK_PAR_INTERFACE(AfficherAffichage, "lists/ui/FicPartieElevesEnCommun", "les élèves communs aux parties");
    // A course unplaced (the current one of the course table).
    std::function<bool()> DepositionnerCoursCourant;
    // The class councils' delegates: whether student or parent delegates exist, all of them deleted, and
    // all of them detached (students lost, parents given the placeholder guardian).
    std::function<bool()> ExistentDelegues;
    std::function<void()> SupprimerDelegues;
    std::function<void()> DetacherDelegues;
};
VOK_CROCHETS(CrochetsGestionEleves, TraiterPartiesEnCommun, InformerAvecCase, ConfirmerAvecCase, AfficherAffichage,
             DepositionnerCoursCourant, ExistentDelegues, SupprimerDelegues, DetacherDelegues);
CrochetsGestionEleves& CrochetsDeLaGestionEleves();

// What switching on changed; each list sorted, without duplicates. One exists only while switching on.
struct TGestionEleve {
    std::vector<uint32_t> CoursModifies;
    std::vector<uint32_t> CoursDepositionnes;
    std::vector<uint32_t> GroupesModifies;
    bool AvecCoursModifies() const { return !CoursModifies.empty() || !CoursDepositionnes.empty(); }
    bool AvecGroupesModifies() const { return !GroupesModifies.empty(); }
    bool AvecModifications() const { return AvecCoursModifies() || AvecGroupesModifies(); }
    std::string Bilan() const;
};
TGestionEleve* GestionEleveActive();

// The pairs of parts of one class with no link and students in common, and their students, as the pairs
// window shows and changes them. A row is a class row (Partie1 0) followed by its pairs.
class TPartiesElevesEnCommun {
public:
    // Pair states: 0 settled (no student left in both parts), 1 students in common without a link, 2 link
    // restored.
    struct Ligne {
        uint32_t Classe = 0, Partition1 = 0, Partie1 = 0, Partition2 = 0, Partie2 = 0;
        uint8_t Etat = 0;
        bool EstClasse() const { return Partie1 == 0; }
    };
    // Memberships as bits: 2 part 1, 1 part 2, 3 both.
    struct ElevePaire {
        size_t Ligne = 0;
        uint8_t Appartenance = 0;
        uint32_t Eleve = 0;
        uint8_t Choix = 0;
    };

    // Every class (name order, but the placeholder) examined again; true when a pair was found.
    bool Detecter();
    const std::vector<Ligne>& Lignes() const { return FLignes; }
    // The students of a pair: part 2 only, part 1 only, both, each by record number.
    std::vector<ElevePaire> ElevesDeLaLigne(size_t ligne) const;
    // The pair's students whose choice keeps both parts, and all of them.
    uint32_t NombreElevesCommuns(size_t ligne) const;
    uint32_t NombreEleves(size_t ligne) const;
    // A student in both parts of the pair unticked (or ticked again) from its part 1 or 2: the same in
    // every pair of that part. False when nothing changed.
    bool BasculerEleve(size_t ligne, uint32_t eleve, int32_t partie);
    // The double click on the link: restored, or taken back.
    bool BasculerLien(size_t ligne);
    // No pair left in state 1.
    bool Validable() const;
    // The choices applied to the base (each removal asked); then the base examined again: true when every
    // pair is settled, false with the pairs still found.
    bool Valider();

private:
    void RecalculerEtat(size_t ligne);
    std::vector<Ligne> FLignes;
    std::vector<ElevePaire> FEleves; // by (line, membership, student)
};

// Every link between two parts that share a student made compulsory.
void RendreObligatoiresLiensAvecElevesEnCommun();
// Every link made optional, the delegates detached from students and guardians.
void LeverObligationsLiensParties();
// Management has been set on by the caller: false when the user refused (delegates kept) or cancelled the
// pairs window (management off again, nothing deleted nor zeroed). `apresImport`: the head counts question
// names the student exchange software.
bool ActiverGestionEleves(bool apresImport);
// Management has been cleared by the caller: false when the user cancelled (the caller sets it back).
bool DesactiverGestionEleves();

// ---- The Edit commands on the parts of the classes or parts selected in the class list -----------------
// The parts of the selected elements (a class gives all its parts and sets `classe`); false when none.
bool PartiesDeLaSelection(std::vector<uint32_t>& parties, bool& classe);
// No common group and no course of A in conflict with B; what stands in the way noted.
struct TLienInchange {
    uint32_t PartieA = 0, PartieB = 0, Cours = 0, Groupe = 0;
};
bool PartiesLiables(uint32_t partieA, uint32_t partieB, std::vector<TLienInchange>& inchanges);
void RetablirLiensParDefaut();
void SupprimerElevesDesParties();

void InscrireGestionEleves();
