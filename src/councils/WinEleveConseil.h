#pragma once

// The student delegates of the class councils (table "ELEVECONSEIL", participants of genre 2): a name, the class
// the delegate stands for and, optionally, the student record it names. Names are unique within a class, case
// ignored. A new council convokes every delegate of its class; a class takes its delegates with it, a student
// that goes or leaves its class leaves its delegates without student (or deletes them, as the deletion asks).
// Every routine acts on the current base and answers 0, false or an empty text for an unknown record.

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TEleveConseil {
    VOK_MEMBRES_TETE;
    uint8_t Nom[31];
    uint32_t Eleve; // 0 none
    uint32_t Classe;
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TEleveConseil, TableEleveConseil, ElevesConseil);
static_assert(offsetof(TEleveConseil, Position) == cadre::MembrePosition &&
              offsetof(TEleveConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementEleveConseil = 44;
constexpr uint32_t TailleEnregistrementEleveConseilAvant1105 = 32;

namespace IndexEleveConseil {
constexpr int32_t ClasseNom = 3, Nom = 4, Eleve = 5;
}

VOK_RANGS_SUPPRESSION(RangSuppressionEleveConseil, Convocations, Indisponibilites);
namespace UtilisationEleveConseil {
constexpr uint32_t Convocations = 2, Indisponibilites = 4;
}

void InscrireTableElevesConseil();

// The name cut to 30 characters, no student; refused for a class that does not exist (0 is allowed) and for a
// name the class already has.
bool CreerEleveConseil(std::string_view nom, uint32_t classe);
bool AjouterEleveConseilCourant();
// The delegate with its convocations and unavailabilities.
bool SupprimerEleveConseilCourant();
bool SupprimerEleveConseil(uint32_t delegue);
bool SupprimerElevesConseilDeListe(std::vector<uint32_t>& delegues);
bool SupprimerTousLesElevesConseil();
bool RenommerEleveConseilCourant(std::string_view nom);
// Refused for a class that does not exist, the placeholder class, and a name the new class already has.
bool ChangerClasseEleveConseilCourant(uint32_t classe);
// 0 (none) or a student that exists.
bool ChangerEleveDeEleveConseilCourant(uint32_t eleve);
bool RetablirEleveDeEleveConseilCourant();
uint32_t TesterSuppressionEleveConseilCourant(uint32_t demandes);
bool EleveConseilCourantUtilise();
// A delegate names the student.
bool EleveEstDelegue(uint32_t eleve);

bool ChercherEleveConseilParIdent(uint32_t ident);
bool ChercherEleveConseilParClasseEtNom(uint32_t classe, std::string_view nom);
bool ChercherEleveConseilParEleve(uint32_t eleve);
bool LireEleveConseil(uint32_t delegue);
uint32_t IdentEleveConseil(uint32_t delegue);
uint32_t EleveConseilDIdent(uint32_t ident);
bool ExisteEleveConseilDIdent(uint32_t ident);
uint32_t NombreElevesConseil();
std::string NomEleveConseilCourant();
std::string NomDeEleveConseil(uint32_t delegue);
// The e-mail of the student the delegate names; "" when none.
std::string EMailEleveConseilCourant();
std::string EMailDeEleveConseil(uint32_t delegue);

// Walks, each delegate current in turn (the routine may delete it), until the routine answers true.
bool ParcourirElevesConseil(int32_t index, const std::function<bool()>& routine);
// The delegates of a class in name order; those naming a student.
bool ParcourirElevesConseilDeClasse(uint32_t classe, const std::function<bool()>& routine);
bool ParcourirElevesConseilDeEleve(uint32_t eleve, const std::function<bool()>& routine);
// The current delegate convoked to the current council.
bool ConvoquerEleveConseilCourant();
// After a base of the old single stream is read: each delegate's student, read as its rank in the stream, made
// the record it became, or none.
void ReporterElevesDesElevesConseil();

// The student (none or existing: repaired to none), then the class (existing, not the placeholder: else deleted).
bool VerifierTableElevesConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 student, 5 class.
std::string TracerEleveConseilCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                      bool recursif = false, bool idents = false);
std::string TracerEleveConseil(uint32_t delegue, uint64_t champs, const std::string& suffixe = "",
                               int32_t indentation = 0, bool recursif = false, bool idents = false);
