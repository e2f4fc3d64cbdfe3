#pragma once

// The administrative vocabulary of the teacher information records: grades, natures of post, service
// modalities and assignment modalities. Four tables of labels built alike; a new base gets a few
// default rows, whose labels are dictionary texts, that cannot be relabelled nor deleted unforced.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <string>
#include <string_view>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TNomenclatureProfesseur {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[26];
};
#pragma pack(pop)

extern const cadre::Table TableGrade;
extern const cadre::Table TableNatureSupport;
extern const cadre::Table TableModaliteService;
extern const cadre::Table TableModaliteAffectation;

// The reasons of a refused deletion: a default row (the protection), a row that teacher information
// uses (a use the teacher information unit registers, and whose deletion step clears its records).
namespace RaisonSuppressionNomenclature {
constexpr uint32_t ParDefaut = 1u << 0;
constexpr uint32_t Utilisee = 1u << 1;
constexpr uint32_t BitInfosProfesseur = 1;
constexpr int32_t RangInfosProfesseur = 1;
} // namespace RaisonSuppressionNomenclature

void InscrireTablesNomenclaturesProfesseurs();

#define VOK_NOMENCLATURE_PROFESSEUR(N, Pluriel)                                                              \
    uint32_t N##SansNom();                                                                                  \
    uint32_t Ident##N(uint32_t n);                                                                          \
    uint32_t N##DIdent(uint32_t ident);                                                                     \
    bool N##Existe(uint32_t n);                                                                             \
    bool Existe##N##DIdent(uint32_t ident);                                                                 \
    bool Chercher##N##ParIdent(uint32_t ident);                                                             \
    bool Chercher##N##ParPosition(uint32_t position);                                                       \
    bool Chercher##N##ParLibelle(std::string_view libelle);                                                 \
    bool Est##N##ParDefaut();                                                                               \
    void Initialiser##N();                                                                                  \
    bool Ajouter##N();                                                                                      \
    bool Creer##N(std::string_view libelle);                                                                \
    bool ModifierLibelle##N(std::string_view libelle);                                                      \
    uint32_t TesterSuppression##N(uint32_t raisons);                                                        \
    uint32_t DernieresRaisons##N();                                                                         \
    bool N##NonSupprimable();                                                                               \
    bool Supprimer##N(bool forcer);                                                                         \
    std::string Libelle##N##Courant();                                                                      \
    std::string Libelle##N(uint32_t n);                                                                     \
    bool VerifierTable##N(bool reparer, bool signaler);                                                     \
    std::string Tracer##N##Courant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0); \
    std::string Tracer##N(uint32_t n, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0); \
    void Lire##Pluriel##Flux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

VOK_NOMENCLATURE_PROFESSEUR(Grade, Grades)
VOK_NOMENCLATURE_PROFESSEUR(NatureSupport, NaturesSupport)
VOK_NOMENCLATURE_PROFESSEUR(ModaliteService, ModalitesService)
VOK_NOMENCLATURE_PROFESSEUR(ModaliteAffectation, ModalitesAffectation)

#undef VOK_NOMENCLATURE_PROFESSEUR
