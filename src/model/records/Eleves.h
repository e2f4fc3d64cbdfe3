#pragma once

// The students of a base: names, numbers, birth, nationality, sex, MEF, regimes, the GEP division
// and GEP student they came from, contact data and exit date. Their classes and class parts are
// memberships of another table. A student is known by its name, first name and birth date.

#include "datafile/CadreTables.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TEleve {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_NOM_ET_PRENOMS;
    uint8_t NumeroNational[17];
    VOK_MEMBRES_NAISSANCE(PaysNat);
    uint32_t MEF;
    uint8_t Redoublant;
    uint32_t Regime;       // required
    uint32_t RegimeSortie; // required
    uint8_t NomDivisionGEP[17];
    uint32_t EleveGEP;
    uint8_t Email[61];
    uint8_t Telephone[21];
    uint8_t AvecSMS;
    VOK_MEMBRES_ADRESSE;
    uint32_t Ville;
    uint32_t Pays;
    uint8_t NumeroDansEtablissement[12];
    double DateSortieEtablissement; // 0 still present
    uint8_t EstExtrait;             // not stored: the lists' extraction mark
};
#pragma pack(pop)

VOK_UNITE_TABLE(TEleve, TableEleve, AccesEleve);

// The GEP students and the MEF, kept by later units that install themselves here; until they do,
// a stored GEP student or MEF is read as none.
struct CrochetsEleves {
    std::function<uint32_t(uint32_t ident)> EleveGEPDIdent;
    std::function<uint32_t(uint32_t eleveGEP)> IdentEleveGEP;
    std::function<bool(uint32_t eleveGEP)> EleveGEPExiste;
    std::function<std::string(uint32_t eleveGEP)> NumeroDansEtablissementEleveGEP;
    std::function<std::string(uint32_t eleveGEP, uint64_t champs, int32_t indentation, bool recursif, bool idents)>
        TracerEleveGEP;
    // The record the GEP students' table stands on, 0 for none.
    std::function<uint32_t()> EleveGEPCourant;
    std::function<uint32_t(uint32_t ident)> MEFDIdent;
    std::function<uint32_t(uint32_t mef)> IdentMEF;
    std::function<bool(uint32_t mef)> MEFExiste;
    std::function<uint32_t()> MEFCourant;
    std::function<std::string(uint32_t mef, uint64_t champs, int32_t indentation, bool recursif, bool idents)>
        TracerMEF;
};
VOK_CROCHETS(CrochetsEleves, EleveGEPDIdent, IdentEleveGEP, EleveGEPExiste, NumeroDansEtablissementEleveGEP,
             TracerEleveGEP, EleveGEPCourant, MEFDIdent, IdentMEF, MEFExiste, MEFCourant, TracerMEF);
CrochetsEleves& CrochetsDesEleves();

// Cleared, with the placeholders of the regime and the exit regime.
void InitialiserArticleEleve();
uint32_t EleveSansNom();
uint32_t TailleArticleEleve(uint32_t nombre);
uint32_t NombreEleves();
uint32_t IdentEleve(uint32_t eleve);
uint32_t EleveDIdent(uint32_t ident);
bool EleveExiste(uint32_t eleve);
bool EleveIdentExiste(uint32_t ident);
bool ChercherEleveParIdent(uint32_t ident);
// Texts cut to 25 characters; the student found is current.
bool ChercherEleveParNomPrenomDate(std::string_view nom, std::string_view prenom, double date);
// The work record as filled by the caller, under the next Ident; refused for a student already
// there (same name, first name and birth date).
bool AjouterEleveCourant();

// Old single streams: 192 bytes without Ident before version 10, their places and countries the
// ranks of the old base until TraduireLieuxEtPaysEleves; then current records with their Idents.
void LireElevesFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void TraduireLieuxEtPaysEleves();

// The nine tests; a failing one does not stop the next, a repair that deletes the student does.
bool VerifierEleveCourant(bool reparer, bool signaler);

// Fields 0 to 30 (see the dump of the table); recursive: the referenced records below.
std::string TracerEleveCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                               bool recursif = false, bool idents = false);
std::string TracerEleve(uint32_t eleve, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                        bool recursif = false, bool idents = false);
