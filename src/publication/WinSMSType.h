#pragma once

// The SMS templates of a base (table "SMSTYPE"): for each its label, the kind of addressee it is written for,
// its category of letter, its text with merge tags and a default flag. A base never stays without one: an
// opening that finds none makes the example template. Every routine acts on the current base; a type is
// designated by its record number. Changes are refused while the base is consulted only.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TSMSType {
    VOK_MEMBRES_TETE;
    uint8_t GenreDestinataire; // 0 teacher, 1 guardian, 2 student
    uint8_t Categorie;         // CategorieLettreType
    uint8_t Libelle[21];
    uint8_t Texte[161];
    uint8_t EstDefaut;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TSMSType, TableSMSType, AccesSMSType);

constexpr uint32_t TailleEnregistrementSMSType = 192;
// Index 3 (unique): addressee kind, category, label without regard to case.
constexpr int32_t IndexSMSTypeLibelle = 3;
constexpr uint32_t LongueurLibelleSMSType = 20, LongueurTexteSMSType = 160;

void DeclarerTableSMSType(TNetBase& base);

TSMSType* SMSTypeCourant();
uint32_t IdentSMSType(uint32_t type);
uint32_t SMSTypeDIdent(uint32_t ident);
bool ExisteSMSTypeDIdent(uint32_t ident);
bool SMSTypeExiste(uint32_t type);
uint8_t GenreDestinataireSMSType(uint32_t type);
uint8_t CategorieSMSType(uint32_t type);
std::string LibelleSMSType(uint32_t type);
std::string TexteSMSType(uint32_t type);
bool EstDefautSMSType(uint32_t type);
uint32_t NombreSMSType();
uint32_t NombreSMSTypeDeGenreEtCategorie(uint8_t genre, uint8_t categorie);
// Each type of that kind and category current in turn, in record order, until the action answers other than 0
// (that answer); the current record kept.
using TActionSMSType = std::function<int32_t(void* donnees)>;
int32_t ParcourirSMSTypeDeGenreEtCategorie(uint8_t genre, uint8_t categorie, const TActionSMSType& action,
                                           void* donnees);
// Sets the current type's default flag to *static_cast<bool*>(donnees) and lets the walk go on.
int32_t ActionModifierEstDefautSMSType(void* donnees);
// Whether the type's text holds the tag of the letter field of that name, offered for the kind of addressee
// and the type's category; case not regarded.
bool SMSTypeContientRubrique(uint32_t type, std::string_view nomRubrique, uint8_t genre);
// No type is the default one of the whole base.
inline uint32_t SMSTypeParDefaut() { return 0; }

// Label cut to 20 characters, text to 160 (the stored page has one byte a character). Refused for a label that the same kind and category already hold;
// the type made is current.
bool CreerSMSType(uint8_t genre, uint8_t categorie, std::string_view libelle);
bool ModifierLibelleSMSType(uint32_t type, std::string_view libelle);
bool ModifierLibelleSMSTypeCourant(std::string_view libelle);
bool ModifierTexteSMSType(uint32_t type, std::string_view texte);
bool ModifierTexteSMSTypeCourant(std::string_view texte);
bool ModifierEstDefautSMSType(uint32_t type, bool defaut);
bool ModifierEstDefautSMSTypeCourant(bool defaut);
// The SMS sent from it keep no type.
bool SupprimerSMSType(uint32_t type);
bool SupprimerSMSTypeCourant();

// Fields: 0 number, 1 position, 2 Ident, 3 addressee kind, 4 category, 5 label, 6 text, 7 default flag.
std::string TracerSMSType(uint32_t type, uint64_t champs, int32_t retrait = 0, const std::string& texte = "",
                          bool details = false, bool parIdent = false);
std::string TracerSMSTypeCourant(uint64_t champs, int32_t retrait = 0, const std::string& texte = "",
                                 bool details = false, bool parIdent = false);
