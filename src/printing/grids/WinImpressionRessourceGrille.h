#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"
#include "printing/grids/ImpressionContenuGrille.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TOptionsImprimableEmploi;
class TTableRessources;
class TTableRessourcesImp;
enum TypeGenreRessourceGrilleImp : uint8_t;

// The grids of a timetable print: one per resource, per period or per week of each printed resource, with
// their availabilities; and the variants of the unavailability, study-hall and council prints.

// The availabilities of a cell of a timetable: element 0 the whole place, 1 its weeks A, 2 its weeks B; each
// mark says whether it holds in every period of the year.
class TDisponibilitesImpVOK : public TDisponibilitesImp {
public:
    TDisponibilitesImpVOK();

    // Element 0 notes elements 1 and 2; another element is ignored.
    void Noter(TypeDisponibiliteImp genre, uint32_t element, bool entier);
    // Element 0: present on both halves alike, whole when both are.
    bool Etat(TypeDisponibiliteImp genre, uint32_t element, bool& entier) const;
    bool EstPresent(TypeDisponibiliteImp genre, uint32_t element) const;
    // An occupation (-1 taken by a course, else a count) that is not, or that is, a count of free teachers.
    bool OccupationSimple(int32_t& valeur, uint32_t element) const;
    bool OccupationAvecMarque(int32_t& valeur, uint32_t element) const;
    // A count on the whole place goes to both halves once one of them has its own; a taken place stays taken.
    void AjouterOccupation(uint32_t element, int32_t valeur);
    void MarquerOccupation(uint32_t element, int32_t valeur);

    std::array<std::array<bool, 7>, 3> Entier;
    std::array<bool, 3> OccupationMarquee{};
};

class TMatriceDisponibilitesVOK : public TMatriceDisponibilites {
public:
    using TMatriceDisponibilites::TMatriceDisponibilites;
    // Three elements a cell, whatever the count.
    void Allouer(uint32_t elements) override;
    TDisponibilitesImpVOK& CelluleVOK(uint32_t tranche, uint32_t ligne) const;
};

// What the publication gives the printed timetables: whether a resource's timetable changed since it was last
// published, and the note that it was.
struct CrochetsPublicationEmplois {
    std::function<bool(uint32_t ressource, uint8_t genrePublication, uint32_t calendrier, uint8_t sorte,
                       const TypeDomaineHebdomadaire& semaines)>
        ModifieDepuisPublication;
    std::function<void(uint32_t ressource, uint8_t genrePublication, uint32_t calendrier, uint8_t sortes, double date,
                       const TypeDomaineHebdomadaire& semaines)>
        NoterPublication;
};
VOK_CROCHETS(CrochetsPublicationEmplois, ModifieDepuisPublication, NoterPublication);
CrochetsPublicationEmplois& CrochetsDePublicationEmplois();

// The grids of the printed resources.
class TRessourcesGrilles : public TSourcesGrilles {
public:
    explicit TRessourcesGrilles(uint8_t genre);
    ~TRessourcesGrilles() override;

    void DefinirRessources(const TTableRessourcesImp& ressources);
    // A copy of the resources to print; null when none were given.
    std::unique_ptr<TTableRessourcesImp> CopieRessources() const;

    uint32_t Preparer(const TOptionsImprimableGrille& options) override;
    void Liberer() override;
    std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
    uint32_t NumeroGrille() const override;
    bool Termine() const override { return FinAtteinte; }
    void Suivante() override;
    void Atteindre(uint32_t grille) override;
    bool ChangementDeRessource() const override { return ChangementRessource; }
    std::unique_ptr<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                              const TCoordsUtilesGrille& coordonnees) override;
    // The holiday note of a day of a one-week grid.
    std::string AnnotationTranche(TypeTrancheImp tranche, int32_t jour, const TOptionsImprimableGrille& options) override;
    // The day's name, with its date in a one-week grid.
    std::string TitreTranche(TypeTrancheImp tranche, bool formeLongue, const TOptionsImprimableGrille& options) override;
    std::string Titre(const TOptionsImprimableGrille& options, int32_t formatDate) override;
    void NoterPage(int32_t page) override;

    uint32_t RessourceCourante() const;
    uint8_t GenreCourant() const;
    TypeDomaineHebdomadaire DomaineCourant() const;
    uint32_t PeriodeCourante() const;
    // The grids noted on the page, by resource; the grids of a resource.
    std::vector<uint32_t> GrillesDePage(int32_t page) const;
    std::vector<uint32_t> RessourcesDePage(int32_t page) const;
    std::vector<TypeGenreRessourceGrilleImp> GenresDePage(int32_t page) const;
    std::vector<uint32_t> PeriodesDePage(int32_t page) const;
    std::vector<TypeDomaineHebdomadaire> DomainesDePage(int32_t page) const;
    std::vector<uint32_t> GrillesDeRessource(uint32_t ressource) const;
    // The main-teacher line of the grid, as the options' extra information asks: for a teacher, the classes
    // of which it is main teacher; for a class, a part or a student, the main teachers of the class. Form 0
    // writes the label in full, 1 shortened, 2 as initials.
    std::string LibelleProfesseursPrincipaux(const TOptionsImprimableGrille& options, int32_t forme) const;
    // For a teacher grid, its service, occupation, remaining duration and overtime as the bits ask.
    std::string LibelleServiceProfesseur(uint16_t bits) const;
    // For a group grid, its classes and parts (with their head counts for a form other than 0), named as the
    // parts-naming preference says; empty for another grid.
    std::string LibelleComposantes(int32_t forme) const;
    // The information text of the grid's teacher, class or student's class; empty for another grid.
    std::string InfosCourantes() const;
    // Every grid's timetable noted published at the date for the kinds of publication; nothing in consultation.
    void MarquerPublication(uint8_t sortes, double date) const;

    const uint8_t GenreSource;

protected:
    struct TGrille {
        uint32_t Ressource = 0;
        uint8_t GenreImp = 0;
        std::shared_ptr<TTableRessources> RessourcesCours;
        TypeDomaineHebdomadaire Semaines{};
        std::vector<int32_t> Jours;
        uint32_t Periode = 0;
        int32_t Page = 0;
    };
    void AjouterGrillesRessource(uint32_t ressource, uint8_t genre, const TOptionsImprimableEmploi& options);
    void AjouterGrille(uint32_t ressource, const std::shared_ptr<TTableRessources>& ressources,
                       const TypeDomaineHebdomadaire& semaines, uint32_t periode, uint8_t genre,
                       std::vector<int32_t> jours = {});
    // The matrix of the grid's availability records and closed half-days for the kinds `disponibilites`.
    std::unique_ptr<TMatriceDisponibilitesVOK> MatriceDisponibilites(uint8_t disponibilites,
                                                                     const TCoordsUtilesGrille& coordonnees) const;
    // The name of the resource as a title says it.
    std::string TitreRessource(uint32_t ressource, uint8_t genre, const TOptionsImprimableEmploi* options) const;
    const TGrille* GrilleCourante() const;
    // After Preparer: positioned before the first grid.
    void Commencer();

    std::vector<TGrille> Grilles;
    bool Prepare = false;
    int32_t Courante = -1;
    bool ChangementRessource = true;
    bool FinAtteinte = true;
    std::unique_ptr<TTableRessourcesImp> RessourcesAImprimer;
};

// The unavailability print: the occupation of each place and, for a class, its teachers free there.
class TRessourcesGrillesIndisponibilite : public TRessourcesGrilles {
public:
    using TRessourcesGrilles::TRessourcesGrilles;
    uint32_t Preparer(const TOptionsImprimableGrille& options) override;
    std::unique_ptr<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                              const TCoordsUtilesGrille& coordonnees) override;

    // The occupation of a resource over the grid's weeks noted in the matrix: counts for a room of several
    // occurrences, else -1 where a course holds the place.
    static void NoterOccupation(uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                TMatriceDisponibilitesVOK& matrice, const TCoordsUtilesGrille& coordonnees);
    // The free places of the class counted by its teachers free there.
    void NoterProfesseursLibres(const std::vector<uint32_t>& professeurs, const TypeDomaineHebdomadaire& semaines,
                                TMatriceDisponibilitesVOK& matrice, const TCoordsUtilesGrille& coordonnees);
    // The teachers' occupations built so far in the print.
    size_t NombreOccupationsGardees() const { return FOccupations.size(); }
    // The teachers' occupations the print asked for, once per teacher of each grid.
    size_t OccupationsDemandees() const { return FDemandes; }

private:
    // The week-A and week-B occupations of a resource over the weeks; counts for a room of several occurrences.
    static void OccupationDeRessource(uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                      TOccupationAB& paire, bool& compter);
    static void NoterPaire(const TOccupationAB& paire, bool compter, const TypeDomaineHebdomadaire& semaines,
                           TMatriceDisponibilitesVOK& matrice, const TCoordsUtilesGrille& coordonnees);

    // A class print builds each teacher's occupation once per week set, whatever the classes sharing it.
    std::map<std::pair<uint32_t, uint64_t>, TOccupationAB> FOccupations;
    size_t FDemandes = 0;
};

// The study-hall print: at most one grid, of the options' weeks.
class TRessourcesGrillesPermanence : public TRessourcesGrilles {
public:
    using TRessourcesGrilles::TRessourcesGrilles;
    uint32_t Preparer(const TOptionsImprimableGrille& options) override;
    std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
    std::unique_ptr<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&,
                                                              const TCoordsUtilesGrille&) override
    {
        return nullptr;
    }
    std::string Titre(const TOptionsImprimableGrille& options, int32_t formatDate) override;
};

// The council print: the grids are runs of `NombreJoursParGrille` working days of the options' weeks.
class TRessourcesGrillesConseil : public TRessourcesGrilles {
public:
    TRessourcesGrillesConseil(uint8_t genre, bool planningSession) : TRessourcesGrilles(genre), PlanningSession(planningSession) {}
    uint32_t Preparer(const TOptionsImprimableGrille& options) override;
    std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
    std::unique_ptr<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille&,
                                                              const TCoordsUtilesGrille&) override
    {
        return nullptr;
    }
    // Neither note nor title past the last date asked (the days that complete the last grid).
    std::string AnnotationTranche(TypeTrancheImp tranche, int32_t jour, const TOptionsImprimableGrille& options) override;
    std::string TitreTranche(TypeTrancheImp tranche, bool formeLongue, const TOptionsImprimableGrille& options) override;
    // The participant's councils, or the session's planning, with the session's name and dates.
    std::string Titre(const TOptionsImprimableGrille& options, int32_t formatDate) override;

    const bool PlanningSession;

private:
    void AjouterGrillesConseil(uint32_t participant, const TOptionsImprimableEmploi& options);
    double DerniereDate = 0;
};
