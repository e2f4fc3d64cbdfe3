#pragma once

// The summary of the class services of one level: one row per subject (split by election modality, repeated
// when a class holds several services of one subject), one column per class, and in each cell the class,
// reduced and split hours of one father service with its active state, which the user switches in place.
// The summary display and its print read it.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The kinds of hours a class column shows, as bits of its Genres.
namespace GenreRecapitulatifServiceClasse {
constexpr uint8_t Classe = 1, Dedoublee = 2, Reduite = 4;
}

struct TMatiereRecapitulatifServiceClasse {
    uint32_t Matiere = 0;
    uint32_t RangMatiere = 0;
    uint32_t Occurrence = 1; // 1 for a class's first service of the subject and modality, 2 for a second...
    uint8_t ModaliteDElection = 0;
};

struct TClasseRecapitulatifServiceClasse {
    uint32_t Classe = 0;
    uint32_t RangClasse = 0;
    uint8_t Genres = 0;
};

struct TCaseRecapitulatifServiceClasse {
    uint32_t RangLigne = 0;   // position of the subject row, from 0
    uint32_t RangColonne = 0; // position of the class column, from 0
    uint32_t Service = 0;
    double DureeClasse = 0;
    double DureeDedoublee = 0;
    double DureeReduite = 0;
    bool Actif = true;
};


// Positions are from 0, in the display's order: rows by election modality, subject rank, occurrence; columns
// by class name.
class TInfosAffichagePreparationRecapitulatifServiceClasse {
public:
    // The level's classes (0: the classes without level), built at once.
    explicit TInfosAffichagePreparationRecapitulatifServiceClasse(uint32_t niveau);

    uint32_t Niveau() const { return FNiveau; }
    void Construire();
    // Rebuilt when the level differs.
    void ChangerNiveau(uint32_t niveau);

    uint32_t NombreMatieres() const { return uint32_t(FMatieres.size()); }
    uint32_t NombreClasses() const { return uint32_t(FClasses.size()); }
    const std::vector<TMatiereRecapitulatifServiceClasse>& Matieres() const { return FMatieres; }
    const std::vector<TClasseRecapitulatifServiceClasse>& Classes() const { return FClasses; }

    // The current row, column or cell; false (and nothing current) when it does not exist.
    bool PositionnerSurMatiere(uint32_t position);
    bool PositionnerSurClasse(uint32_t position);
    bool PositionnerSurCase(uint32_t ligne, uint32_t colonne);
    // The cell of a row and a column, null when the class has no service in that row.
    const TCaseRecapitulatifServiceClasse* Case(uint32_t ligne, uint32_t colonne) const;

    // Readings of the current row, column and cell.
    std::string LibelleMatiere() const;
    std::string SuffixeModalite() const;
    std::string NomClasse() const;
    // Of a column position; 0 when it does not exist.
    uint8_t Genres(uint32_t colonne) const;
    bool Actif() const;
    uint32_t Service() const;
    // Empty when 0.
    std::string TexteDureeClasse() const;
    std::string TexteDureeDedoublee() const;
    std::string TexteDureeReduite() const;

    // The current row, column and cell, kept across a walk of the list.
    struct TPointeurs {
        int64_t Matiere = -1, Classe = -1, Case = -1;
    };
    TPointeurs SauverPointeurs() const { return FCourants; }
    void RestaurerPointeurs(const TPointeurs& pointeurs) { FCourants = pointeurs; }

    // The current cell's service, whose state is `desactive`, switched after the confirmation, then the
    // summary rebuilt; false when nothing was switched.
    bool ChangerActivationCase(bool desactive);

    // The levels that have at least one class, sorted.
    static void NiveauxAvecClasses(TListeCardinaux& liste);

private:
    uint32_t FNiveau = 0;
    std::vector<TMatiereRecapitulatifServiceClasse> FMatieres;
    std::vector<TClasseRecapitulatifServiceClasse> FClasses;
    // By row then column.
    std::vector<TCaseRecapitulatifServiceClasse> FCases;
    TPointeurs FCourants;
};

// The level of a class as the summary counts it: 0 for none and for the placeholder level.
uint32_t NiveauRecapitulatifDeClasse(uint32_t classe);
// How many classes with a name have no level.
uint32_t NombreClassesSansNiveauRecapitulatif();
