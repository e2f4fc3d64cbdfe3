#pragma once

// Deleting teachers from the teacher list: the references that forbid a deletion (no name, courses,
// council courses, meetings), the refusal naming them, the confirmation, and the report of the teachers
// that could not be deleted, who stay selected.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The reference kinds both deletions ask for.
constexpr std::array<uint8_t, 4> ReferencesSuppressionProfesseur = {0, 10, 11, 22};

// The kinds found for the current teacher among those asked, in increasing order.
std::vector<uint8_t> ReferencesProfesseurCourant();
// The text a refusal gives a kind; empty for a kind without text.
std::string TexteReferenceProfesseur(uint8_t genre);

// A composed list: the pattern for one, two, or three and more items, with the items put in at "{1}",
// "{2}", "{3}"; past three, the text between "{1}" and "{2}" goes again between the extra items.
std::string ListeComposee(const std::array<std::string, 3>& modeles, const std::vector<std::string>& elements);
// The three patterns of a refusal that lists one, two, or three and more references: the keys `racine` +
// "UnReferencement", "DeuxReferencements" and "TroisReferencements", each + `suffixe`, translated.
std::array<std::string, 3> ModelesReferencements(const std::string& racine, const char* suffixe);

struct TypeMultiEditionListeProfesseurs {
    TListeCardinaux Liste{};
    bool Confirme = false;
    std::string TexteRefus;
    std::string CleTitreRefus = "WinAffProfesseurSuppressionImpossible";
    std::string CleConfirmationUn = "WinAffProfesseurConfirmationSuppressionUnProfesseur_S";
    std::string CleConfirmationPlusieurs = "WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D";
    std::string CleConfirmationAutres = "WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D";
    std::string CleErreurUn = "WinAffProfesseurErreurSuppressionUnProfesseur_S";
    std::string CleErreurPlusieurs = "WinAffProfesseurErreurSuppressionPlusieursProfesseurs_D";
};

// The current teacher, after its refusal or confirmation; true when deleted.
bool SupprimerProfesseurCourantConfirme();
// The teachers of the teachers entry's second list.
void SupprimerProfesseursSelectionnes();

struct CrochetsSuppressionProfesseurs {
    // The teachers entry's first list becomes the list, and the teacher list selects them.
    std::function<void(const TListeCardinaux& professeurs)> SelectionnerProfesseurs;
    VOK_PAR_INTERFACE(SelectionnerProfesseurs, "lists/ui/WinAffProfesseur", "la liste des professeurs");
};
VOK_CROCHETS(CrochetsSuppressionProfesseurs, SelectionnerProfesseurs);
CrochetsSuppressionProfesseurs& CrochetsDeLaSuppressionProfesseurs();
