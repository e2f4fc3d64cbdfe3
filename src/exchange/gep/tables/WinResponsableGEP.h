#pragma once

// The guardians of the ministry's GEP and SCONET files (parents and other persons responsible for
// students): civility, names, address, country, e-mail, phones and SMS consent. A guardian is known
// by its name, first names, first address line and civility.

#include "datafile/GroupesDeChamps.h"
#include "datafile/UniteTable.h"
#include "model/records/Civilites.h"
#include "model/records/WinPays.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TResponsableGEP {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_NOM_PRENOMS;
    VOK_MEMBRES_ADRESSE;
    uint8_t Ville[51]; // the town as text
    uint32_t Pays;     // 0 none
    uint8_t EMail[51];
    VOK_MEMBRES_TELEPHONES;
    uint32_t Civilite; // required
    uint8_t AvecSMS;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TResponsableGEP, TableResponsableGEP, AccesResponsableGEP);

// The steps of a guardian's deletion; the pairs unit registers its own.
VOK_RANGS_SUPPRESSION(RangSuppressionResponsableGEP, ResponsablesEleves);

// Cleared, with the placeholder civility.
void InitialiserResponsableGEP();
inline constexpr auto& ResponsableGEPSansNom = AccesResponsableGEP::SansLibelle;
// Texts cut to 20, 25 and 32 characters, case ignored; the guardian found is current.
VOK_CHERCHER_IDENTITE_RESPONSABLE(AccesResponsableGEP, ChercherResponsableGEP);
inline constexpr auto& IdentResponsableGEP = AccesResponsableGEP::Ident;
inline constexpr auto& NombreResponsablesGEP = AccesResponsableGEP::Nombre;
// The work record as filled by the caller, under the next Ident; refused for a key already there.
inline constexpr auto& AjouterResponsableGEPCourant = AccesResponsableGEP::Ajouter;
// Work-record filler for the imports, before AjouterResponsableGEPCourant.
void FixerIdentiteResponsableGEPCourant(std::string_view nom, std::string_view prenoms, std::string_view adresse1);

// The pairs lose it (as their second guardian, then as their first) before it goes.
bool SupprimerResponsableGEPCourant(bool forcer = false);
bool SupprimerResponsableGEP(uint32_t responsable);
bool SupprimerTousLesResponsablesGEP();

// Modifier<field>ResponsableGEPCourant(texte) for the address, the town, the e-mail and the telephones.
VOK_MODIFIER_ADRESSE(AccesResponsableGEP, ResponsableGEPCourant, 0x04);
VOK_MODIFIER_TEXTE(AccesResponsableGEP, Ville, ResponsableGEPCourant, 0x0E);
VOK_MODIFIER_TEXTE(AccesResponsableGEP, EMail, ResponsableGEPCourant, 0x13);
VOK_MODIFIER_TELEPHONES(AccesResponsableGEP, ResponsableGEPCourant, 0x15, 0x17, 0x1B);
// Only a live record: none is refused.
VOK_MODIFIER_REFERENCE_REQUISE(AccesResponsableGEP, Pays, ResponsableGEPCourant, 0x11, paysLieuxGEP::PaysExiste);
VOK_MODIFIER_REFERENCE_REQUISE(AccesResponsableGEP, Civilite, ResponsableGEPCourant, 0x19, CiviliteExiste);
bool ModifierCiviliteResponsableGEP(uint32_t responsable, uint32_t civilite);
VOK_MODIFIER_VALEUR(AccesResponsableGEP, AvecSMS, ResponsableGEPCourant, 0x1D, uint8_t);
// "OUI" or "NON".
std::string AvecSMSResponsableGEPCourant();

bool VerifierResponsableGEPCourant(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 first names, 5-8 address lines, 9 postcode,
// 10 town, 11 e-mail, 12 phone, 13 mobile, 14 other phone, 15 civility (expanded), 16 country,
// 17 SMS consent.
inline constexpr cadre::TraceCourant<TableResponsableGEP> TracerResponsableGEPCourant{};
inline constexpr cadre::TraceNumero<TableResponsableGEP> TracerResponsableGEP{};
