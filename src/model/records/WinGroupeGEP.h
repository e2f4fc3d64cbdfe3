#pragma once

// The groups of the ministry's GEP files: teaching groups tied to GEP divisions and GEP students by
// the link tables of the GEP exchange, each with its head count, establishment and contract, and a
// mark set once a group of the timetable stands for it.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TGroupeGEP {
    VOK_MEMBRES_TETE;
    uint8_t Nom[17];
    int32_t Effectif;
    uint8_t Traite;
    uint8_t ANFF[5];
    uint32_t Etablissement;
    uint32_t Contrat;
};
#pragma pack(pop)

extern const cadre::Table TableGroupeGEP;

// The steps of a GEP group's deletion, in this order, each registered by the unit that keeps what
// refers to the group (cadre::InscrireEtapeSuppression).
VOK_RANGS_SUPPRESSION(RangSuppressionGroupeGEP, Groupes, LiensDivisions, LiensEleves, ServicesGEP);

void InscrireTableGroupeGEP();
void DeclarerTableGroupeGEP(TNetBase& base);

bool ChercherGroupeGEPDIdent(uint32_t ident);
// Exact seek by establishment and name (cut to 16), case ignored.
bool ChercherGroupeGEP(uint32_t etablissement, std::string_view nom);
uint32_t IdentGroupeGEP(uint32_t groupe);
uint32_t GroupeGEPDIdent(uint32_t ident);
bool GroupeGEPExiste(uint32_t groupe);
bool ExisteGroupeGEPDIdent(uint32_t ident);
uint32_t GroupeGEPSansNom();
uint32_t NombreDeGroupesGEP();
uint32_t EtablissementGroupeGEP(uint32_t groupe);

// Walks: the first routine answering true stops them.
bool ParcourirGroupesGEP(int32_t index, const std::function<bool()>& routine);
bool ParcourirGroupesGEPDeEtablissement(uint32_t etablissement, const std::function<bool()>& routine);
uint32_t NombreGroupesGEPDeEtablissement(uint32_t etablissement);
bool PourChaqueGroupeGEPDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine);

std::string NomGroupeGEPCourant();
std::string NomGroupeGEP(uint32_t groupe);
std::string TexteTraiteGroupeGEPCourant();
std::string ANFFGroupeGEPCourant();
std::string NomEtablissementDeGroupeGEPCourant();
std::string CodeContratDeGroupeGEPCourant();

// The work record cleared, with the principal establishment and the contract placeholder.
void InitialiserGroupeGEPCourant();
bool AjouterGroupeGEPCourant();
// Refused, nothing pushed, unless the establishment exists; fails for a name used there.
bool CreerGroupeGEP(uint32_t etablissement, std::string_view nom);
bool SupprimerGroupeGEPCourant(bool forcer);
bool SupprimerGroupeGEP(uint32_t groupe, bool forcer);
bool SupprimerGroupesGEPDuTableau(TListeCardinaux& liste);
bool ModifierNomGroupeGEPCourant(std::string_view nom);
bool ModifierNomGroupeGEP(uint32_t groupe, std::string_view nom);
bool ModifierEffectifGroupeGEPCourant(int32_t effectif);
bool ModifierTraiteGroupeGEPCourant(bool traite);
bool ModifierTraiteGroupeGEP(uint32_t groupe, bool traite);
bool ModifierANFFGroupeGEPCourant(std::string_view anff);
// Refused unless the establishment exists.
bool ModifierEtablissementGroupeGEPCourant(uint32_t etablissement);
bool ModifierEtablissementGroupeGEP(uint32_t groupe, uint32_t etablissement);

// Fields: 0 number, 1 position, 2 Ident, 3 name, 4 head count, 5 done, 6 ANFF, 7 establishment,
// 8 contract.
std::string TracerGroupeGEPCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerGroupeGEP(uint32_t groupe, uint64_t champs, const std::string& suffixe = "",
                            int32_t indentation = 0);

// The GEP groups of an old-format base: 36-byte records before version 10, else current ones.
void LireGroupesGEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
