#pragma once

// The subjects of the ministry's GEP files, per establishment: the service number, the code under
// which services and relations name them, a short and a long label, the full-time flag, and a mark set
// once a subject of the base was built from, or matched with, one of them.

#include "datafile/UniteTable.h"
#include "model/records/WinEtablissement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TMatiereGEP {
    VOK_MEMBRES_TETE;
    uint8_t Matricule[7];
    uint8_t Code[7];
    uint8_t Libelle[26];
    uint8_t LibelleLong[41];
    uint8_t ETP;
    uint8_t Traite;
    uint32_t Etablissement;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TMatiereGEP, TableMatiereGEP, AccesMatiereGEP);

// The steps of a GEP subject's deletion, in this order. The relations with the base's subjects go
// only when the deletion asks for them (AvecRelationsMatieresEnSuppression).
VOK_RANGS_SUPPRESSION(RangSuppressionMatiereGEP, RelationsMatieres, RelationsEleves, RelationsMEF, ServicesGEP);
bool AvecRelationsMatieresEnSuppression();

// Cleared, with the default establishment.
void InitialiserMatiereGEP();
uint32_t MatiereGEPParDefaut();
// By the first 6 characters, case ignored; the subject found is current.
bool ChercherMatiereGEPParCode(uint32_t etablissement, std::string_view code);
bool ChercherMatiereGEPParMatricule(uint32_t etablissement, std::string_view matricule);
inline constexpr auto& IdentMatiereGEP = AccesMatiereGEP::Ident;
inline constexpr auto& MatiereGEPDeIdent = AccesMatiereGEP::DeIdent;
inline constexpr auto& MatiereGEPExiste = AccesMatiereGEP::Existe;
inline constexpr auto& MatiereGEPExisteParIdent = AccesMatiereGEP::ExisteParIdent;
bool MatiereGEPEstDEtablissement(uint32_t matiere, uint32_t etablissement);
inline constexpr auto& NombreMatieresGEP = AccesMatiereGEP::Nombre;
// The work record as filled by the caller, under the next Ident; refused for a code or a number
// already in its establishment.
inline constexpr auto& AjouterMatiereGEP = AccesMatiereGEP::Ajouter;
// Work-record filler for the imports, before AjouterMatiereGEP.
void FixerMatiereGEPCourante(std::string_view matricule, std::string_view code, std::string_view libelle,
                             std::string_view libelleLong);

// `texte` given and empty: the relations with the base's subjects stay.
bool SupprimerMatiereGEPCourante(bool forcer = false, const std::string* texte = nullptr);
bool SupprimerMatiereGEP(uint32_t matiere);
// From the last entry; the deleted ones leave the list. True when it was empty or one went.
bool SupprimerMatieresGEPDeListe(TListeCardinaux& liste);

// Modifier<field>MatiereGEP(valeur) for the number, the code, the labels and the full-time mark; the texts'
// reads <field>MatiereGEP() of the current subject and <field>MatiereGEP(n) of subject n.
VOK_MODIFIER_TEXTE(AccesMatiereGEP, Matricule, MatiereGEP, 0x00);
VOK_MODIFIER_TEXTE(AccesMatiereGEP, Code, MatiereGEP, 0x02);
VOK_MODIFIER_TEXTE(AccesMatiereGEP, Libelle, MatiereGEP, 0x04);
VOK_MODIFIER_TEXTE(AccesMatiereGEP, LibelleLong, MatiereGEP, 0x06);
VOK_MODIFIER_VALEUR(AccesMatiereGEP, ETP, MatiereGEP, 0x08, bool);
bool ModifierCodeMatiereGEPN(uint32_t matiere, std::string_view code);
VOK_MODIFIER_CHAMP(AccesMatiereGEP, Traite, ModifierMatiereGEPTraitee, 0x0A, bool);
bool ModifierMatiereGEPTraiteeN(uint32_t matiere, bool traitee);
VOK_MODIFIER_REFERENCE_REQUISE(AccesMatiereGEP, Etablissement, DeMatiereGEP, 0x0C, EtablissementExiste);

VOK_LIRE_TEXTE(AccesMatiereGEP, Matricule, MatiereGEP);
VOK_LIRE_TEXTE(AccesMatiereGEP, Code, MatiereGEP);
VOK_LIRE_TEXTE(AccesMatiereGEP, Libelle, MatiereGEP);
VOK_LIRE_TEXTE(AccesMatiereGEP, LibelleLong, MatiereGEP);

// Those of the establishment by code, each current; the routine may delete it. Stops at the first true.
bool PourChaqueMatiereGEPDEtablissement(uint32_t etablissement, const std::function<bool()>& action);
// From the last entry, each current; the entries whose subject exists and for which the action
// answers true leave the list. True when one left.
bool PourChaqueMatiereGEPDeListe(TListeCardinaux& liste, const std::function<bool()>& action);
// Filters of the current subject.
bool FiltreMatiereGEPDEtablissement(const uint32_t* etablissement);
bool FiltreMatiereGEPETP(const uint8_t* etp);

bool VerifierMatiereGEP(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 number, 4 code, 5 label, 6 long label, 7 full time,
// 8 processed, 9 establishment.
inline constexpr cadre::TraceCourant<TableMatiereGEP> TracerMatiereGEP{};
inline constexpr cadre::TraceNumero<TableMatiereGEP> TracerMatiereGEPNumero{};

// The subjects of an old single-stream base: 69 bytes before 7, 70 before 8.0.3.0, 78 before 8.5.1.0,
// 83 before 10, then current records; all in the default establishment.
void LireMatieresGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
