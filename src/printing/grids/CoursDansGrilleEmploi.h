#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "printing/grids/ImpressionContenuGrille.h"
#include "printing/grids/ImpressionOptionsGrilleVOK.h"
#include "printing/grids/RenvoisCours.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TOptionsImprimableEmploi;
struct TCours;
class TTableRessources;

// The timetable grids' side of the printed grids: their day columns and hour and day labels, and the names a
// course block gives its subject, teachers and parts.

// The coordinates of a weekly timetable: the open days of the options' range, the hour labels of the base's
// grid (those marked printed, unless forced), the day names, the labels of the blocks of places.
class TCoordsUtilesEmploi : public TCoordsUtilesGrille {
public:
    explicit TCoordsUtilesEmploi(const TypeDomaineHebdomadaire& semaines) : Semaines(semaines) {}

    void ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches) override;
    // An end label equal to the next place's start is not repeated unless forced; a leading "0" is dropped.
    std::string LibelleHoraire(int32_t genre, uint32_t place, bool forcer) override;
    // The name of the open day of that rank.
    std::string LibelleTranche(TypeTrancheImp tranche, bool formeLongue) override;
    std::string LibelleHeurePleine(int32_t numero) override;

    const TypeDomaineHebdomadaire Semaines;
};

// A subject as `rendu` names it: its code, its label, or both.
std::string TexteMatiereEmploi(const std::string& code, const std::string& libelle, TRenduCoursVOK::TypeRenduMatiere rendu);
// A teacher as `rendu` names it: its code (the surname when it has none), or its civility, surname and first
// name or initial as chosen.
std::string TexteProfesseurEmploi(uint32_t professeur, TRenduCoursVOK::TypeRenduProf rendu);
// A part in angle brackets, or with `nomComplet` as the parts-naming preference says.
std::string TextePartieEmploi(uint32_t partie, bool nomComplet);

// The piece of a course placed at `place` (a place of the week, `placesParJour` a day) for `longueur` places:
// its day, its first place and its length inside the printed hours and days of `rendu`; false when it
// falls outside them.
bool PieceDeCoursEmploi(uint32_t place, uint32_t longueur, uint32_t placesParJour, const TRenduGrille& rendu,
                        TypeTrancheImp& jour, uint32_t& debut, uint32_t& duree);
// The half of the cell of a course of that week kind (PeriodeCours): 1 week A, 2 week B, else 0; always 0 in
// a grid of one week.
int32_t MoitieDeCoursEmploi(uint8_t periode, const TypeDomaineHebdomadaire& semainesGrille);
// An alternation as a course block writes it: its code, then its numerator over the weeks of the year.
std::string TexteAlternanceEmploi(const std::string& code, int32_t numerateur, int32_t semainesAnnee);

// The resources a course block names, by kind: 0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms, 5 sites.
using TListesRessourcesAffichees = std::array<std::vector<uint32_t>, 6>;

// The courses of one resource's weekly timetable (or of the resources a grid merges) over a week set: their
// pieces, colours, texts and corner notes.
class TCoursDansGrilleEmploi : public TCoursDansGrille {
public:
    // `periode` 0: none. `ressources` is copied.
    TCoursDansGrilleEmploi(uint32_t ressource, uint32_t periode, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                           const TTableRessources& ressources);
    ~TCoursDansGrilleEmploi() override;

    void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
    void Remplir(const TOptionsImprimableGrille& options, bool premierSeulement) override;
    // The texts of the current course's block.
    void Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos) override;
    // The periods of the course (top right) and its week A or B (bottom right).
    void DessinerComplements(QPainter& canevas, const QRect& rect, TTaillesCoinsGrille& coins,
                             const TOptionsImprimableGrille& options) override;
    virtual std::unique_ptr<TCoordsUtilesGrille> CreerCoordonnees();

    void LireSemaines(TypeDomaineHebdomadaire& semaines) const { semaines = Semaines; }
    // The groups the blocks name, piece by piece, repeats kept.
    std::vector<uint32_t> GroupesAffiches(const TOptionsImprimableGrille& options);
    // The resources a block of the course names in this grid, over the weeks.
    TListesRessourcesAffichees ListesRessourcesAffichees(uint32_t cours, const TRenduCoursVOK& rendu,
                                                         const TypeDomaineHebdomadaire& semaines) const;
    // For a class or part grid: whether the course shows, a complex course printed as one block showing its
    // father instead of its sons.
    bool CoursComplexeAffichable(uint32_t cours, bool avecSubstitution) const;
    const TTableRessources& Ressources() const { return *FRessources; }

    const uint32_t Ressource;
    const uint8_t Genre;
    const TypeDomaineHebdomadaire Semaines;
    const uint32_t Periode;
    bool PremierSeulement = false;

protected:
    // A course of the walked resource, `c` its copy and `semainesRelation` the weeks of the resource's relation
    // to it; true stops that resource's walk.
    virtual bool AjouterCours(const TOptionsImprimableGrille& options, uint32_t cours, const TCours& c,
                              const TypeDomaineHebdomadaire& semainesRelation, uint32_t ressource, uint8_t genre);
    // The courses of the resource of one of `statuts` (a set of statuses) handed to AjouterCours in the walk's
    // order, read once each as the walk meets them: the tables are left as they stand.
    void AjouterCoursDeRessource(const TOptionsImprimableGrille& options, uint8_t genre, uint32_t ressource,
                                 uint8_t statuts);
    // A piece clipped to the printed hours; answers PremierSeulement.
    bool AjouterPieceClippee(const TOptionsImprimableGrille& options, uint32_t cours, TypeTrancheImp tranche,
                             uint32_t debut, uint32_t duree, int32_t moitie, uint32_t premiereSemaine, uint32_t lien);
    // The subject a block names: the course's, or in a teacher grid the one the teacher's relation names.
    uint32_t MatiereAffichee(uint32_t cours) const;
    // The site whose colour a block takes: the course's, else the first of its rooms that has one; 0 none.
    uint32_t SiteDuCours(uint32_t cours) const;
    // "Sans", subject, plain or site colours.
    void CouleursSelonMode(const TOptionsImprimableGrille& options, TColor couleur, bool avecCouleur, TColor& fond,
                           TColor& texte) const;
    // The periods of the course that the resource's relation covers, labels or abbreviations.
    std::string LibellesPeriodes(uint32_t cours, uint8_t genre, uint32_t ressource, bool court) const;

    // Appends a text piece of a kind (0 teacher ... 5 site, 6 other) under the line rule of the blocks.
    struct TAjoutInfos {
        TypeInfosCours& Infos;
        uint8_t PrecedentGenre = 6;
        uint32_t PrecedentGroupe = 0;
        void Ajouter(uint8_t genre, const std::string& texte, uint8_t style, uint32_t groupe);
    };

private:
    std::unique_ptr<TTableRessources> FRessources;
};

// The options of a timetable grid, or null for the options of another grid.
const TOptionsImprimableEmploi* OptionsEmploiDeGrille(const TOptionsImprimableGrille& options);
