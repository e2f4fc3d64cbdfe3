#pragma once

// The classes of a base (resource genre 2): name, head count, limits of the working time, calendar,
// level, main teachers, GEP division and school. The class with an empty name stands for none; it
// is always there and takes a calendar, a level, main teachers, a division and a school, nothing else.

#include "datafile/CadreTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TClasse {
    int32_t Position;
    uint32_t Ident;
    uint8_t Nom[17];
    uint8_t Infos[41];
    int32_t Effectif; // 0 not given
    uint8_t TravailEnDemiJournee;
    uint32_t MaxHeuresParJour; // time steps; 0 no maximum
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles; // 8 no maximum
    uint32_t MaxApresMidisTravailles;
    uint32_t Calendrier; // 0 none
    uint32_t Niveau;     // 0 none
    uint32_t ProfPrincipal;
    uint32_t ProfPrincipal2;
    uint32_t DivisionGEP; // 0 none
    uint8_t NomDivisionGEP[17];
    uint8_t EstExtraite; // never stored
    uint32_t Etablissement;
    uint32_t NombreJoursEcourtesMatin;
    uint32_t PasJoursEcourtesMatin; // steps cut from the start of the day
    uint32_t NombreJoursEcourtesApresMidi;
    uint32_t PasJoursEcourtesApresMidi; // steps cut from the end of the day
};
#pragma pack(pop)

extern const cadre::Table TableClasse;

void InscrireTableClasses();
void DeclarerTableClasse(TNetBase& base);
void CreerClassesParDefaut();

// ---- Lookups ----
uint32_t ClasseSansNom();
bool NomClasseCouranteVide();
bool ChercherClasseSansNom();
bool ChercherClasseDeNom(std::string_view nom);
bool ChercherClasseDIdent(uint32_t ident);
uint32_t IdentClasse(uint32_t classe);
uint32_t ClasseDIdent(uint32_t ident);
bool ExisteClasseDIdent(uint32_t ident);
bool ClasseExiste(uint32_t classe);
uint32_t NombreDeClasses();
std::string NomClasse(uint32_t classe);
std::string NomClasseCourante();
std::string InfosClasse(uint32_t classe);
std::string InfosClasseCourante();
uint32_t NiveauClasse(uint32_t classe);
std::string LibelleNiveauClasse(uint32_t classe);
std::string LibelleNiveauClasseCourante();
// "-" when not given.
std::string TexteEffectifClasse(uint32_t classe);
std::string TexteEffectifClasseCourante();
std::string NomDivisionGEPClasseCourante();
bool EstProfesseurPrincipalDeClasse(uint32_t professeur, uint32_t classe);
// Each class made current in the order of the index until the routine answers true.
bool ParcourirClasses(int32_t index, const std::function<bool()>& routine);

// ---- Creation ----
// The work record with the defaults of a new class.
void InitialiserClasse(TClasse& classe);
bool AjouterClasse();
// The name cut to 16 characters; false when it is taken (case ignored). A class without level gets
// the default level its name designates.
bool CreerClasse(std::string_view nom);

// ---- Check and dump ----
bool VerifierTableClasse(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Nom ... 19 JoursEcourtes (see the unit).
std::string TracerClasseCourante(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                 bool idents = false, int32_t indentation = 0);
std::string TracerClasse(uint32_t classe, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                         bool idents = false, int32_t indentation = 0);
