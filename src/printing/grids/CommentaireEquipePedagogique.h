#pragma once

#include "framework/time/Semaines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// The teaching team printed under a timetable grid: one line per teacher (or teacher and subject) who teaches
// the resource, with the subject and the weekly hours when asked, laid out in as many columns as the page
// width allows. The options' `Infos` bits ask for it: 8 the comment, 9 only the courses the grid shows, 10 the
// subjects, 11 the hours.

namespace BitsInfosEquipe {
constexpr uint16_t Commentaire = 1 << 8, CoursDeLaGrille = 1 << 9, Matieres = 1 << 10, Heures = 1 << 11;
}

// One team row: its teacher, its subject label, its hours (in the duration unit: days) and whether it only
// marks a main teacher.
struct TLigneEquipeImp {
    uint32_t Professeur = 0;
    std::string Matiere;
    double Heures = 0;
    bool QueProfPrincipal = false;
};
using TLignesEquipeImp = std::vector<TLigneEquipeImp>;

// The grid's bounds that the team of a grid counts courses within.
struct TPlageEquipeImp {
    int32_t HeureDebut = 0, HeureFin = 0;
};
// The places of a course within the grid's hours, as the team of a grid counts it.
int32_t PlacesDansPlageEquipe(int32_t debut, int32_t longueur, const TPlageEquipeImp& plage);

class TCommentaireEquipePedagogique {
public:
    struct TLigne {
        std::string Professeur; // ends with a blank
        std::string Matiere;
        double Heures = 0;
    };

    // `genre` is the print genre of the resource (0 teacher ... 4 room, 5 student); `filtre` the options' course
    // filter (bit 1 the class's courses in a class grid, 2 its parts', 3 a part's class's, 4 linked parts').
    TCommentaireEquipePedagogique(uint32_t ressource, uint8_t genre, uint16_t infos, uint8_t formatNomProf,
                                  uint8_t filtre);
    virtual ~TCommentaireEquipePedagogique() = default;

    void Construire();
    void Disposer(QPainter& canevas, int32_t largeur);
    int32_t NombreLignes() const { return static_cast<int32_t>(Lignes.size()) - 1; }
    std::string TexteMatiere(int32_t i) const;
    std::string TexteProfesseur(int32_t i) const;
    std::string TexteHeures(int32_t i) const;
    std::string TexteProfesseurCommentaire(uint32_t professeur) const;
    int32_t LargeurLigneMax(QPainter& canevas) const;

    // Entry 0 is never printed.
    std::vector<TLigne> Lignes{TLigne{}};
    uint16_t Infos;
    uint8_t FormatNomProf;
    uint8_t FiltreCours;
    int32_t NombreColonnes = 0;
    int32_t NombreRangees = 0;
    uint32_t Ressource;
    uint8_t Genre;

protected:
    // The team rows of a resource (genre of the base), none when they cannot be had: they come from the teaching
    // team of the lists ("lists/EquipePedagogique"), which is not built yet.
    virtual std::unique_ptr<TLignesEquipeImp> CreerInfos(uint8_t genre, uint32_t ressource, bool sansSousRessources);

private:
    void AjouterEquipe(uint32_t ressource, uint8_t genre, bool sansSousRessources);
};
