#pragma once

// The parent delegates of the class councils (table "PARENTDELEVECONSEIL", participants of genre 3): a civility, a
// name and, when the base manages its students one by one, the guardian the delegate stands for. Two delegates
// share a name only when they stand for different guardians. Every routine acts on the current base and answers
// 0, false or an empty text for an unknown record.

#include "datafile/UniteTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TParentDEleveConseil {
    VOK_MEMBRES_TETE;
    uint32_t Civilite; // 0 none
    uint8_t Nom[31];
    uint32_t Responsable; // 0 none
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TParentDEleveConseil, TableParentDEleveConseil, ParentsDEleveConseil);
static_assert(offsetof(TParentDEleveConseil, Position) == cadre::MembrePosition &&
              offsetof(TParentDEleveConseil, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementParentDEleve = 44;
constexpr uint32_t TailleEnregistrementParentDEleveAvant12 = 40;
constexpr uint32_t TailleEnregistrementParentDEleveAvant1105 = 28;

VOK_RANGS_SUPPRESSION(RangSuppressionParentDEleve, Convocations, Indisponibilites);
namespace UtilisationParentDEleve {
constexpr uint32_t Convocations = 2, Indisponibilites = 4;
}

void InscrireTableParentsDEleveConseil();

// The name cut to 30 characters, the placeholder civility, no guardian; refused for a name taken without guardian.
bool CreerParentDEleveConseil(std::string_view nom);
// A delegate standing for the guardian, named after it ("Nom Prenoms", cut to 30 characters), of its civility.
bool CreerParentDEleveConseilDeResponsable(uint32_t responsable);
std::string NomCompletDeResponsable(uint32_t responsable);
bool ActualiserNomParentDEleveCourant();
bool SupprimerParentDEleveConseilCourant();
bool SupprimerParentDEleveConseil(uint32_t parent);
bool SupprimerParentsDEleveConseilDeListe(std::vector<uint32_t>& parents);
bool SupprimerTousLesParentsDEleveConseil();
// 0 (none) or one that exists.
bool ChangerCiviliteParentDEleveConseilCourant(uint32_t civilite);
bool RenommerParentDEleveConseilCourant(std::string_view nom);
bool ChangerResponsableParentDEleveConseilCourant(uint32_t responsable);
uint32_t TesterSuppressionParentDEleveConseilCourant(uint32_t demandes);
bool ParentDEleveConseilCourantUtilise();

bool ChercherParentDEleveConseilParIdent(uint32_t ident);
bool ChercherParentDEleveConseilParNom(std::string_view nom, uint32_t responsable);
bool ChercherParentDEleveConseilParResponsable(uint32_t responsable);
bool LireParentDEleveConseil(uint32_t parent);
uint32_t IdentParentDEleveConseil(uint32_t parent);
uint32_t ParentDEleveConseilDIdent(uint32_t ident);
uint32_t NombreParentsDEleveConseil();
std::string CiviliteParentDEleveConseilCourant();
std::string NomParentDEleveConseilCourant();
std::string NomDeParentDEleveConseil(uint32_t parent);
std::string EMailParentDEleveConseilCourant();
bool ParcourirParentsDEleveConseil(int32_t index, const std::function<bool()>& routine);
bool ParcourirParentsDEleveDeResponsable(uint32_t responsable, const std::function<bool()>& routine);

// The civility, then the guardian: set and existing in a base that manages its students (a delegate without one is
// reported and kept), none in a base that does not (the guardian taken off).
bool VerifierTableParentsDEleveConseil(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 civility, 4 name, 5 guardian.
std::string TracerParentDEleveConseilCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                             bool recursif = false, bool idents = false);
std::string TracerParentDEleveConseil(uint32_t parent, uint64_t champs, const std::string& suffixe = "",
                                      int32_t indentation = 0, bool recursif = false, bool idents = false);
