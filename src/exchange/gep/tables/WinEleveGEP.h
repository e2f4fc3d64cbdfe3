#pragma once

// The students of the ministry's GEP and SCONET files: names, numbers, birth date and place,
// nationality, sex, MEF, GEP division, boarding regime, contact data, exit date and the pair of
// guardians. A student is known by its name, first name and birth date. The base's students and the
// GEP options and group memberships refer to them.

#include "datafile/GroupesDeChamps.h"
#include "datafile/UniteTable.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TEleveGEP {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_NOM_ET_PRENOMS;
    uint8_t NumeroDansEtablissement[12];
    uint32_t ResponsablesEleveGEP; // 0 none
    uint8_t NumeroNational[17];
    VOK_MEMBRES_NAISSANCE(Nationalite);
    uint32_t InfoAnneeMEFGEP;
    uint8_t Redoublant;
    uint32_t Regime; // required
    uint32_t RegimeSortie; // not stored
    uint32_t DivisionGEP;
    uint32_t MEFGEP;
    uint8_t Telephone[21];
    uint8_t AvecSMS;
    VOK_MEMBRES_ADRESSE;
    uint32_t Ville;
    uint32_t Pays;
    uint8_t EMail[61];
    double DateSortieEtablissement; // 0 not set
    uint8_t ATransferer; // not stored: created or updated by the current import
};
#pragma pack(pop)

VOK_UNITE_TABLE(TEleveGEP, TableEleveGEP, AccesEleveGEP);

// The steps of a GEP student's deletion, in this order: the base's students lose their link, then
// its options and its group memberships go. The units that keep them register their steps.
VOK_RANGS_SUPPRESSION(RangSuppressionEleveGEP, Eleves, MatieresGEP, GroupesGEP);

// Cleared, with the placeholders of the regime and exit regime.
void InitialiserEleveGEP();
// Texts cut to 25 characters, case ignored; the student found is current.
bool ChercherEleveGEPParIdentite(std::string_view nom, std::string_view prenom, double date);
VOK_CHERCHER_PAR_TEXTE(AccesEleveGEP, NumeroDansEtablissement, 4, ChercherEleveGEPParNumero);
VOK_CHERCHER_PAR_TEXTE(AccesEleveGEP, NumeroNational, 6, ChercherEleveGEPParNumeroNational);
// The first student of that number, when two of its name, first name (both without case or accents)
// and birth date agree; it stays current.
bool ChercherEleveGEPParNumeroEtIdentite(std::string_view numero, std::string_view nom, std::string_view prenom,
                                         double date);
inline constexpr auto& IdentEleveGEP = AccesEleveGEP::Ident;
inline constexpr auto& EleveGEPDIdent = AccesEleveGEP::DeIdent;
inline constexpr auto& NombreElevesGEP = AccesEleveGEP::Nombre;
// The work record as filled by the caller, under the next Ident; refused for a student already there.
bool AjouterEleveGEPCourant();
// Work-record filler for the imports, before AjouterEleveGEPCourant.
void FixerIdentiteEleveGEPCourant(std::string_view nom, std::string_view prenom, double date);
bool SupprimerEleveGEPCourant(bool forcer = false);
bool SupprimerEleveGEP(uint32_t eleve);
bool SupprimerTousLesElevesGEP();
// The transfer flag, without treatment and without marking the base.
void MarquerEleveGEPCourant(bool marque);
void EffacerMarquesElevesGEP();
bool ParcourirElevesGEP(int32_t index, const std::function<bool()>& routine);

// Modifier<field>EleveGEPCourant(valeur) for the names, the numbers, the contact data, the birth date, the sex,
// the repeat mark and the exit date.
VOK_MODIFIER_NOM_ET_PRENOMS(AccesEleveGEP, EleveGEPCourant);
VOK_MODIFIER_TEXTE(AccesEleveGEP, NumeroDansEtablissement, EleveGEPCourant, 0x04);
VOK_MODIFIER_TEXTE(AccesEleveGEP, NumeroNational, EleveGEPCourant, 0x08);
VOK_MODIFIER_TEXTE(AccesEleveGEP, Telephone, EleveGEPCourant, 0x1C);
VOK_MODIFIER_ADRESSE(AccesEleveGEP, EleveGEPCourant, 0x20);
VOK_MODIFIER_TEXTE(AccesEleveGEP, EMail, EleveGEPCourant, 0x2E);
VOK_MODIFIER_VALEURS_ELEVE(AccesEleveGEP, EleveGEPCourant, 0x0A, 0x10, 0x14);
// None, or a live record of the table; the regime must be live; the town and the country take any value (only
// none could be checked here).
bool ModifierResponsablesEleveGEPCourant(uint32_t paire);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesEleveGEP, Lieu, EleveGEPCourant, 0x0C, paysLieuxGEP::LieuExiste);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesEleveGEP, Nationalite, EleveGEPCourant, 0x0E, paysLieuxGEP::PaysExiste);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesEleveGEP, InfoAnneeMEFGEP, EleveGEPCourant, 0x12, AccesMEFGEP::Existe);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesEleveGEP, MEFGEP, EleveGEPCourant, 0x18, AccesMEFGEP::Existe);
VOK_MODIFIER_REFERENCE_OPTIONNELLE(AccesEleveGEP, DivisionGEP, EleveGEPCourant, 0x16, DivisionGEPExiste);
VOK_MODIFIER_REFERENCE_REQUISE(AccesEleveGEP, Regime, EleveGEPCourant, 0x1A, RegimeExiste);
VOK_MODIFIER_REFERENCE(AccesEleveGEP, Ville, EleveGEPCourant, 0x2A);
VOK_MODIFIER_REFERENCE(AccesEleveGEP, Pays, EleveGEPCourant, 0x2C);
bool ModifierResponsablesEleveGEP(uint32_t eleve, uint32_t paire);
bool ModifierDivisionGEPEleveGEP(uint32_t eleve, uint32_t division);

VOK_TEXTE_DU_COURANT(AccesEleveGEP, Nom, NomEleveGEPCourant);
VOK_TEXTE_DU_COURANT(AccesEleveGEP, Prenom, PrenomEleveGEPCourant);
VOK_TEXTE_DU_NUMERO(AccesEleveGEP, NumeroDansEtablissement, NumeroDansEtablissementEleveGEP);
// Short date format; empty when not set.
std::string DateEleveGEPCourant();
std::string SexeEleveGEPCourant();

// The students of a pair of guardians, each current, in record-number order; the routine may change or
// delete it. Stops at the first true answer and gives it.
bool PourChaqueEleveGEPDeResponsables(uint32_t paire, const std::function<bool()>& routine);

// `defaut` for a student without GEP division.
bool EleveGEPCourantDansEtablissement(uint32_t etablissement, bool defaut);
// False for no list or an empty one.
bool EleveGEPCourantDansEtablissements(const TListeCardinaux* etablissements, bool defaut);
// Its exit date is set and before the date (0: today).
bool EleveGEPCourantSorti(double date);

// Old single streams: 112 bytes without Ident before version 10, their references the ranks of
// their records in the stream until TraduireReferencesElevesGEP; then current records.
void LireElevesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void TraduireReferencesElevesGEP();

bool VerifierEleveGEPCourant(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4-6 first names, 7 number in the establishment,
// 8 pair, 9 national number, 10 birth, 11 MEF of the year, 12 division, 13 MEF, 14 regime,
// 15 phone, 16 SMS, 17-20 address lines, 21 postcode, 22 e-mail, 23 exit date, 24 town, 25 country.
std::string TracerEleveGEPCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                  bool recursif = false, bool idents = false);
std::string TracerEleveGEP(uint32_t eleve, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                           bool idents = false, int32_t indentation = 0);
