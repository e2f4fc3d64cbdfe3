#pragma once

// The components of the group shown beside the group list (classes first, each kind in name order), the
// addition of classes and parts to a group with its checks on the group's courses (substitutes that would
// have to make room, placed courses the newcomer would disturb), and the removal of one component with its
// question.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct LigneComposanteGroupe {
    uint8_t Genre = 2; // 2 class, 3 part
    uint32_t Composante = 0;
    // The rank of the component in its table's name order.
    uint32_t Position = 0;
};

// The components table; empty while no group is shown.
extern std::vector<LigneComposanteGroupe> ComposantesDuGroupe;
void ListerComposantesDuGroupe(uint32_t groupe);
void LibererComposantesDuGroupe();

// A course whose substitutes stand in the way, with the weeks tried.
struct SubstitutGenant {
    uint32_t Cours = 0;
    TypeDomaineHebdomadaire Semaines;
};

// What the command reaches of the course editors, the substitutions and the windows.
struct CrochetsGroupeEtComposante {
    // A course of the group without father course does not hold the group over weeks 1 to 52.
    std::function<bool(uint32_t groupe)> GroupeNonEditable;
    // The component joins the group and its courses (false when refused, nothing changed); the reverse.
    std::function<bool(uint8_t genre, uint32_t composante, uint32_t groupe)> AjouterComposanteAuGroupe;
    std::function<bool(uint8_t genre, uint32_t composante, uint32_t groupe)> RetirerComposanteDuGroupe;
    // The courses of the second group given to the first (the lower record first), with its own questions.
    std::function<void(uint32_t groupe1, uint32_t groupe2)> IdentifierGroupes;
    // The substitutes that would have to make room for the components in the group's placed courses
    // (courses of status 2, 3 or 4 with the weeks tried); false when the try failed outside the make-room
    // case. Their removal for those weeks.
    std::function<bool(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe,
                       std::vector<SubstitutGenant>& genants)>
        SubstitutsGenants;
    std::function<void(const std::vector<SubstitutGenant>& genants)> SupprimerSubstituts;
    // The question with two boxes: 1 yes (the boxes as ticked), 0 no, -1 any other answer.
    std::function<int32_t(const std::string& texte, const std::string& case1, bool& coche1, const std::string& case2,
                          bool& coche2)>
        QuestionAvecDeuxCases;
    VOK_PAR_INTERFACE(QuestionAvecDeuxCases, "lists/ui/FicAffGroupeEtComposante", "la fenêtre des composantes d'un groupe");
    // The course list display shown (after the conflicting courses were extracted).
    std::function<void()> AfficherListeCours;
    VOK_PAR_INTERFACE(AfficherListeCours, "lists/ui/FicAffGroupeEtComposante", "la fenêtre des composantes d'un groupe");
};
VOK_CROCHETS(CrochetsGroupeEtComposante, GroupeNonEditable, AjouterComposanteAuGroupe, RetirerComposanteDuGroupe,
             IdentifierGroupes, SubstitutsGenants, SupprimerSubstituts, QuestionAvecDeuxCases, AfficherListeCours);
CrochetsGroupeEtComposante& CrochetsDuGroupeEtComposante();

// The course head, as the overlap analyser takes it: the father of a son, else the course itself.
uint32_t TeteDeCours(uint32_t cours);

// The substitute check: false when the user refused or the try failed.
bool ConfirmerSuppressionSubstituts(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe);
// The heads of the group's placed courses that the component would disturb, added sorted without repetition.
void ChercherCoursEnConflit(uint32_t groupe, uint8_t genre, uint32_t composante, std::vector<uint32_t>& conflits);
// One component added, every display refreshed; false when refused.
bool AjouterComposante(uint8_t genre, uint32_t composante, uint32_t groupe);
// The chosen classes then parts added with the checks; true when done. `rester` is false when the course
// list was shown instead.
bool AjouterComposantesAuGroupe(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe,
                                bool& rester);
// The removal of one component, refused when it is the group's only one and a course of the group counts a
// single resource, else after the question. True when removed.
bool RetirerComposante(uint8_t genre, uint32_t composante, uint32_t groupe);
