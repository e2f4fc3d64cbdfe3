#pragma once

// The service rows of one or several MEF, shared by the MEF detail window and the MEF services print:
// one row per subject relation; with several MEF, identical relations of different MEF merged into one
// row, and a band row heading each MEF and the merged rows.

#include "framework/time/Temps.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The sort key of a row: a value, then the row's rank in label order, so that no number of rows can
// make one part spill into the other.
struct TCleTriServiceMEF {
    int64_t Valeur = 0;
    int64_t Rang = 0;
    friend auto operator<=>(const TCleTriServiceMEF&, const TCleTriServiceMEF&) = default;
};

struct TLigneServiceMEF {
    uint32_t PositionMEF = 0; // 0: merged from several MEF, or the common band
    uint32_t Matiere = 0;     // 0: a band row
    uint32_t Ponderation = 0;
    uint32_t Discipline = 0;
    uint32_t Effectif = 0;
    uint32_t EffectifParGroupe = 0; // 65535 when merged MEF differ
    TypeDuree DureeMinimum, DureeMaximum;
    uint32_t RelationPrincipale = 0; // the relation, or the one a sub-service details
    TypeDuree DureeDedoublee, DureeClasseEtablissement, DureeDedoubleeEtablissement, DureeReduiteEtablissement;
    std::string Libelle;
    uint8_t ModaliteDElection = 0;
    bool EstSousService = false;
    bool ASousServices = false;
    bool Affichee = false;
    bool Desactivee = false;
    bool CreationManuelle = false;
    TCleTriServiceMEF CleTri;
    int64_t CleTri2 = 0;
    std::vector<uint32_t> Relations; // sorted
};

constexpr uint32_t EffectifParGroupeDifferent = 65535;

// Deactivated services shown (true at start); remembered sort column and type of the detail list.
extern bool AfficherServicesDesactives;
extern std::string ColonneTriDetailMEF;
extern int32_t TypeTriDetailMEF;

// The column names of the detail list, in the order of the sort types.
const std::vector<std::string>& ColonnesTriDetailMEF();

void CreerLignesServicesMEF();
void LibererLignesServicesMEF();
// The rows of the MEF (record numbers, taken in ascending order), bands and sort keys included.
void ConstruireLignesServicesMEF(std::vector<uint32_t> mefs);
// With the MEF and its relation current: the relation's row added or merged. `plusieursMEF`: more than
// one MEF is being walked.
void AjouterServiceAuxLignes(uint32_t mef, uint32_t relation, bool plusieursMEF);
void AjouterBandesMEF();
void CalculerClesTriServices(int32_t type);
// The type of the column (unknown: no order of its own) stored in TypeTriDetailMEF, keys recomputed.
void AppliquerColonneTriDetailMEF(std::string_view colonne);

const std::vector<TLigneServiceMEF>& LignesServicesMEF();
// Row indexes in display order: shown rows first, the merged rows under their band, then each MEF's
// rows under its band in MEF order, each service followed by its sub-services.
std::vector<size_t> OrdreAffichageServicesMEF();
uint32_t NombreLignesAffichees();
bool AUnServiceDesactive();

std::string TexteLibelleService(const TLigneServiceMEF& l);
std::string TexteDisciplineService(const TLigneServiceMEF& l);
std::string TexteEffectifService(const TLigneServiceMEF& l);
std::string TexteEffectifParGroupeService(const TLigneServiceMEF& l);
std::string TextePonderationService(const TLigneServiceMEF& l);
std::string TexteModaliteService(const TLigneServiceMEF& l);
std::string TexteDureeEnseigneeGEP(const TLigneServiceMEF& l);
std::string TexteDureeMinMaxGEP(const TLigneServiceMEF& l);
std::string TexteDureeDedoubleeGEP(const TLigneServiceMEF& l);
std::string TexteDureeEnseigneeETA(const TLigneServiceMEF& l);
std::string TexteDureeDedoubleeETA(const TLigneServiceMEF& l);
std::string TexteDureeReduiteETA(const TLigneServiceMEF& l);
std::string TexteDureeEnseigneeEleve(const TLigneServiceMEF& l);
