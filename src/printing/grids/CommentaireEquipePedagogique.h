#pragma once

#include "framework/time/Semaines.h"
#include "lists/EquipePedagogique.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TOptionsImprimableEmploi;
class TRenduGrille;
class TTableauIndices;
class TTableRessources;
class TTableRessourcesImp;
class TTableRelationRessourcesRessourcesImp;

// The teaching team printed under a timetable grid: one line per teacher (or teacher and subject) who teaches
// the resource, with the subject and the weekly hours when asked, laid out in as many columns as the page
// width allows. The options' `Infos` bits ask for it: 8 the comment, 9 only the courses the grid shows, 10 the
// subjects, 11 the hours.

namespace BitsInfosEquipe {
constexpr uint16_t Commentaire = 1 << 8, CoursDeLaGrille = 1 << 9, Matieres = 1 << 10, Heures = 1 << 11;
}

// The places of a course from `debut` of `longueur` places inside the grid's hours `heureDebut`..`heureFin`.
int32_t PlacesDansPlageEquipe(int32_t debut, int32_t longueur, int32_t heureDebut, int32_t heureFin);

// The team rows of a resource for a print: those of the team display, or, for a grid, only from the courses the
// grid shows (the filters of a timetable cell) and counting their places inside the grid's hours.
class TInfosImpressionListeEquipePedagogique : public TInfosAffichageListeEquipePedagogique {
public:
    // The whole year's team; `genre` a genre of the base.
    TInfosImpressionListeEquipePedagogique(uint8_t genre, bool avecMatieres, bool sansSousRessources,
                                           uint32_t ressource);
    // The team of the courses a grid over `semaines` shows.
    TInfosImpressionListeEquipePedagogique(uint8_t genre, const TRenduGrille& rendu,
                                           const TOptionsImprimableEmploi& options,
                                           const TypeDomaineHebdomadaire& semaines, bool sansSousRessources,
                                           uint32_t ressource);

    bool ModeGrille = false;
    // A class grid that shows its parts' courses and not its own.
    bool QuePartiesDeClasse = false;
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    bool PourDomaine = true;
    bool QueCoursDuDomaine = false;
    uint32_t HeureDebut = 0xFFFFFFFF, HeureFin = 0xFFFFFFFF, JourDebut = 0xFFFFFFFF, JourFin = 0xFFFFFFFF;

protected:
    bool CoursCourantEstPere(uint32_t cours, const TCours& c,
                             const TypeDomaineHebdomadaire& semainesRelation) const override;
    uint32_t DureeCours(uint32_t cours, const TCours& c) const override;
    void ListerCours(TCoursEquipe& cours) const override;
};

class TCommentaireEquipePedagogique {
public:
    struct TLigne {
        std::string Professeur; // ends with a blank
        std::string Matiere;
        double Heures = 0; // days, the duration unit
    };

    // `genre` is the print genre of the resource (0 teacher ... 4 room, 5 student). The options are kept, not
    // owned.
    TCommentaireEquipePedagogique(uint32_t ressource, const TOptionsImprimableEmploi& options, uint8_t genre);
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
    const TOptionsImprimableEmploi* Options;
    int32_t NombreColonnes = 0;
    int32_t NombreRangees = 0;
    uint32_t Ressource;
    uint8_t Genre;

protected:
    // The team rows of a resource of the base's genre.
    virtual std::unique_ptr<TInfosImpressionListeEquipePedagogique> CreerInfos(uint8_t genre, uint32_t ressource,
                                                                                bool sansSousRessources);

private:
    void AjouterEquipe(uint32_t ressource, uint8_t genre, bool sansSousRessources);
};

// The team of the courses that one grid shows.
class TCommentaireEquipePedagogiqueGrille : public TCommentaireEquipePedagogique {
public:
    // The rendering is the options' grid rendering, kept, not owned.
    TCommentaireEquipePedagogiqueGrille(uint32_t ressource, const TRenduGrille& plage,
                                        const TOptionsImprimableEmploi& options, const TypeDomaineHebdomadaire& semaines,
                                        uint8_t genre);

    TypeDomaineHebdomadaire Semaines;
    const TRenduGrille* Plage;

protected:
    std::unique_ptr<TInfosImpressionListeEquipePedagogique> CreerInfos(uint8_t genre, uint32_t ressource,
                                                                        bool sansSousRessources) override;
};

// The teachers of resources and the students of classes and parts, for the grid sources and the prints. The
// lists returned are the caller's.
class TMembresClassesEtParties {
public:
    TMembresClassesEtParties() = delete;
    // The teachers of the resource's team over the weeks (genre of the base), in row order, each once.
    static std::unique_ptr<TTableauIndices> ProfesseursDeRessource(uint32_t ressource, uint8_t genre,
                                                                   const TypeDomaineHebdomadaire& semaines);
    // Sorted, each once.
    static std::unique_ptr<TTableauIndices> ProfesseursDesRessources(const TTableRessources& ressources,
                                                                     const TypeDomaineHebdomadaire& semaines);
    // For each printed resource, in order, the table of its teachers.
    static std::unique_ptr<TTableRelationRessourcesRessourcesImp>
    TableProfesseursParRessource(const TTableRessourcesImp& ressources, const TypeDomaineHebdomadaire& semaines);
    // The students of a class (genre 2) or a part (genre 3), each once, in walk order; none for another genre.
    static std::unique_ptr<TTableauIndices> ElevesDeRessource(uint32_t ressource, uint8_t genre);
};
