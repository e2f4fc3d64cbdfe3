#pragma once

// Disciplines: the teaching fields in the ministry's sense that teachers, subjects, courses and the
// forecast refer to. The discipline with an empty name stands for none; it keeps its texts and goes
// only by force. Deleting a discipline moves every reference to it onto that placeholder.

#include "datafile/AccesTable.h"
#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TDiscipline {
    VOK_MEMBRES_TETE;
    uint8_t Nom[9];
    double HSADiscipline;     // days
    double RestitutionMoyens; // days
    int32_t NombrePoste;
    uint32_t DisciplineGEP; // record of the GEP discipline table; 0 none
    uint8_t Libelle[16];
};
#pragma pack(pop)

VOK_TABLE_TYPEE(TDiscipline, TableDiscipline, AccesDiscipline);

// What the GEP discipline table, kept by the GEP exchange, answers about its records. Until its unit
// fills these no GEP discipline exists: a stored discipline naming one is left out, and a check
// clears a link to one.
struct CrochetsDisciplinesGEP {
    std::function<uint32_t(uint32_t ident)> DisciplineGEPDIdent;
    std::function<uint32_t(uint32_t disciplineGEP)> IdentDisciplineGEP;
    std::function<std::string(uint32_t disciplineGEP)> Code;
    // Sets its processed flag.
    std::function<void(uint32_t disciplineGEP)> MarquerTraitee;
    // Its dump line (code, label and processed flag).
    std::function<std::string(uint32_t disciplineGEP, int32_t indentation)> Tracer;
};
VOK_CROCHETS(CrochetsDisciplinesGEP, DisciplineGEPDIdent, IdentDisciplineGEP, Code, MarquerTraitee, Tracer);
CrochetsDisciplinesGEP& CrochetsDesDisciplinesGEP();

// The places TesterSuppressionDiscipline asks about (bit i: probe i of the table; bit 0 the
// placeholder); each holder registers its probe under its bit and its move to the placeholder as a
// deletion step of its rank.
namespace UtilisationDiscipline {
constexpr uint16_t SansNom = 0x001;
constexpr uint16_t RelationsMatiereMEF = 0x002;
constexpr uint16_t ServicesPrevisionnels = 0x004;
constexpr uint16_t ServicesRepartition = 0x008;
constexpr uint16_t RelationsStructurePRV = 0x010;
constexpr uint16_t StructuresPRV = 0x020;
constexpr uint16_t Cours = 0x040;
constexpr uint16_t Matieres = 0x080;
constexpr uint16_t Professeurs = 0x100;
constexpr uint16_t InfosProfesseurs = 0x200;
constexpr uint16_t ServicesClassePrev = 0x400;
constexpr uint16_t StructuresClassePrev = 0x800;
// What makes a discipline not deletable.
constexpr uint16_t Bloquantes = 0x3C1;
} // namespace UtilisationDiscipline
namespace BitUtilisationDiscipline {
constexpr uint32_t RelationsMatiereMEF = 1, ServicesPrevisionnels = 2, ServicesRepartition = 3,
                   RelationsStructurePRV = 4, StructuresPRV = 5, Cours = 6, Matieres = 7, Professeurs = 8,
                   InfosProfesseurs = 9, ServicesClassePrev = 10, StructuresClassePrev = 11;
} // namespace BitUtilisationDiscipline
// The order in which a deletion moves the references onto the placeholder.
VOK_RANGS_SUPPRESSION(RangSuppressionDiscipline, RelationsMatiereMEF, StructuresPRV, ServicesPrevisionnels,
                      ServicesRepartition, Cours, Matieres, Professeurs, InfosProfesseurs, ServicesClassePrev,
                      StructuresClassePrev, RelationsStructurePRV);

void InscrireTableDisciplines();
void DeclarerTableDiscipline(TNetBase& base);
void CreerDisciplinesParDefaut();

// ---- Lookups ----
uint32_t DisciplineSansNom();
bool EstDisciplineSansNomCourante();
bool ChercherDisciplineParIdent(uint32_t ident);
bool ChercherDisciplineParNom(std::string_view nom);
bool ChercherDisciplineParDisciplineGEP(uint32_t disciplineGEP);
uint32_t IdentDiscipline(uint32_t discipline);
uint32_t DisciplineDIdent(uint32_t ident);
bool ExisteDisciplineDIdent(uint32_t ident);
bool DisciplineExiste(uint32_t discipline);
// The discipline linked to the GEP discipline, else the placeholder.
uint32_t DisciplineDeDisciplineGEP(uint32_t disciplineGEP);
uint32_t NombreDeDisciplines();
// Each discipline made current in the order of the index until the routine answers true.
bool PourChaqueDiscipline(int32_t index, const std::function<bool()>& routine);

// ---- Creation ----
bool AjouterDiscipline();
// The name is cut to 8 characters; false when it is taken (case ignored).
bool CreerDiscipline(std::string_view nom);
// False when a discipline already links to it, or when its code is already a name.
bool CreerDisciplineDepuisDisciplineGEP(uint32_t disciplineGEP);

// ---- Setters of the current discipline ----
// ModifierNomDiscipline(texte), ModifierLibelleDiscipline(texte).
VOK_MODIFIER_TEXTE(AccesDiscipline, Nom, Discipline, 0x00);
VOK_MODIFIER_TEXTE(AccesDiscipline, Libelle, Discipline, 0x0A);
bool ModifierHSADiscipline(double duree);
bool ModifierRestitutionMoyensDiscipline(double duree);
bool ModifierRestitutionMoyensDeDiscipline(uint32_t discipline, double duree);
bool ModifierDisciplineGEPDiscipline(uint32_t disciplineGEP);

// ---- Texts ----
std::string NomDisciplineCourante();
std::string LibelleDisciplineCourante();
std::string NomDeDiscipline(uint32_t discipline);
std::string LibelleDeDiscipline(uint32_t discipline);
std::string HSADisciplineCourante();
std::string RestitutionMoyensDisciplineCourante();
std::string NombrePosteDisciplineCourante();
std::string NomEtLibelleDisciplineCourante(std::string_view separateur);
std::string NomDiscipline(uint32_t discipline, std::string_view separateur);
double RestitutionMoyensDiscipline(uint32_t discipline);
// The position (from 1) in code order of the first discipline whose code is not below `code` (cut to 15
// characters), or the number of disciplines when every code is below; the table's position is kept.
uint32_t RangDisciplineDeCode(std::string_view code);

// ---- Deletion ----
// The asked reasons (UtilisationDiscipline) that hold for the current discipline; kept as the last.
uint16_t TesterSuppressionDiscipline(uint16_t drapeaux);
uint16_t DernieresRaisonsDiscipline();
bool DisciplineNonSupprimable();
bool DisciplineNonSupprimableDeNumero(uint32_t discipline);
bool SupprimerDiscipline(bool forcer);
bool SupprimerDisciplineDeNumero(uint32_t discipline);
void SupprimerDisciplinesSupprimables();

// ---- Check and dump ----
bool VerifierTableDiscipline(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Nom, 4 HSADiscipline, 5 RestitutionMoyens, 6 NombrePoste,
// 7 DisciplineGEP, 8 Libelle.
std::string TracerDisciplineCourante(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                     bool recursif = false, bool idents = false);
std::string TracerDiscipline(uint32_t discipline, uint64_t champs, const std::string& suffixe = "",
                             int32_t indentation = 0, bool recursif = false, bool idents = false);

// ---- Old formats ----
// The disciplines of an old single-stream base: 40, 48 or 52 bytes by its format before version 10,
// their GEP discipline as an old record number until TraduireDisciplinesGEP; current ones after.
void LireDisciplinesFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void TraduireDisciplinesGEP();
