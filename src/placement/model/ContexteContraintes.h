#pragma once

// The context of a constraint set: what is being evaluated (the course, its duration, the place of a
// one-place evaluation, the resource) and the options of the evaluation. The place values read it as well,
// so it sits below the constraints and the values.

#include "placement/model/ContexteDiagnostics.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/VerificationsPlacement.h"
#include "settings/Horaires.h"

#include <cstdint>

// Bits of the context's options.
namespace OptionsContexte {
constexpr uint8_t Ponderation = 1;    // the resource evaluation runs with the course constraints
constexpr uint8_t Bousculement = 2;   // evaluation mode 2: displaceable courses weigh instead of forbidding
constexpr uint8_t Complet = 4;        // diagnostics gathered for every place
constexpr uint8_t PlaceUnique = 8;    // one place only (Place)
constexpr uint8_t RessourceSeule = 16; // against a second resource (GenreAutre, RessourceAutre)
constexpr uint8_t Permutation = 32;   // evaluation made by the course swap of the grid
constexpr uint8_t ViolationsSeules = 64; // only the breaks a relaxation may cover are sought (a placed course)
}

// The kinds a context never ignores.
constexpr TypeDiagnostics TypesJamaisIgnores{DiagAucun,        DiagRepartitionQuinzaine,   DiagIndisponibiliteCours,
                                             DiagChoixSemaineCours, DiagIndisponibiliteDureRessource, DiagOccupeFixe,
                                             DiagOccupeFixeVerrouille, DiagOccupe,        DiagOccupeVerrouilleSouple,
                                             DiagOccupeVerrouilleDure, DiagPeriodeCloturee,
                                             DiagIndisponibiliteEtablissement, DiagHorsGrille};

class TContexteContraintes : public IContexteDiagnostics {
public:
    explicit TContexteContraintes(const TDimensionsGrille& dimensions) : Dimensions(dimensions) {}
    ~TContexteContraintes() override = default;
    TContexteContraintes(const TContexteContraintes&) = delete;
    TContexteContraintes& operator=(const TContexteContraintes&) = delete;

    TypeDiagnostics TypesIgnores;
    TDimensionsGrille Dimensions;
    uint8_t Options = 0;
    uint32_t Cours = 0;
    uint32_t Duree = 0;
    int32_t NonUrgence = 0;
    uint32_t Place = 0;
    uint8_t GenreAutre = 0;
    uint32_t RessourceAutre = 0;
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    // The checks of the placement context the set serves; a set of no context counts into its own.
    TVerificationsPlacement VerificationsPropres;
    TVerificationsPlacement* Verifications = &VerificationsPropres;

    virtual void Copier(const TContexteContraintes& source);
    // Whether the diagnostics of a place are read at that place (asked by the diagnostics store).
    virtual bool LectureDirecte(uint32_t cours) const;

    // The kinds given, less those that can never be ignored.
    void FixerTypesIgnores(TypeDiagnostics types) { TypesIgnores = types - TypesJamaisIgnores; }
    // DiagAucun for an ignored kind, else the kind (kinds above 63 unchanged).
    uint32_t TypeEffectif(uint32_t type) const
    {
        return type < 64 && TypesIgnores.Contient(int32_t(type)) ? uint32_t(DiagAucun) : type;
    }
    bool Option(uint8_t bit) const { return (Options & bit) != 0; }

    // What the diagnostics store reads.
    uint32_t NombreDeJours() const override { return uint32_t(Dimensions.NombreJours); }
    uint32_t PlacesParJour() const override { return uint32_t(Dimensions.NombrePlacesParJour); }
    uint32_t DureeCours() const override { return Duree; }
    bool ModePlaceUnique() const override { return Option(OptionsContexte::PlaceUnique); }
    uint32_t PlaceUnique() const override { return Place; }
    uint8_t GenreCourant() const override { return Genre; }
    uint32_t RessourceCourante() const override { return Ressource; }
    bool LectureParPlages() const override { return !LectureDirecte(Cours); }
};
