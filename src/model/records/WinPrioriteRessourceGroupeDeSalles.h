#pragma once

// The cousin search: the courses that use a resource, or a resource tied to it (a class and its parts, a
// group and its components, a room and the rooms of its room group), over given weeks; and the
// priorities of the teachers and classes that use each room group ("PRIORITERESSOURCEGROUPEDESALLES").

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// ---- Cousin search ----

// A filter is given the cousin relation's weeks within the search weeks, the course table on the cousin.
using TRoutineFiltreCousin =
    bool (*)(void* donnees, uint8_t genre, const TypeDomaineHebdomadaire& semaines, int32_t argument);

struct TFiltreCousinRecherche {
    TRoutineFiltreCousin Filtre = nullptr;
    void* Donnees = nullptr;
    int32_t Argument = 0;
    bool Relations = false; // collect relations rather than courses
    TListeCardinaux* Liste = nullptr;
};

// Called for each cousin relation found, the relation and its course current; true stops the search.
using TActionCousin = std::function<bool(void* contexte, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                         TFiltreCousinRecherche& filtre)>;

class TRechercheCousins {
public:
    TypeDomaineHebdomadaire SemainesCourantes{};
    TypeDomaineHebdomadaire SemainesRecherche{};
    bool SallesParGroupe = false;
    TActionCousin Action;
    void* ContexteAction = nullptr;
};

class TFiltreCousin {
public:
    // Placed, not a father, its weeks meeting the relation's.
    static bool CoursPlace(void* donnees, uint8_t genre, const TypeDomaineHebdomadaire& semaines, int32_t argument);
    // Not a father, its potential weeks meeting the relation's.
    static bool CoursPotentiel(void* donnees, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                               int32_t argument);
};

// Statuses of courses as a set: bit n for status n.
bool ParcourirCousinsDeRessourceCourante(uint8_t genre, uint8_t statuts, const TypeDomaineHebdomadaire& semaines,
                                         bool sallesParGroupe, TFiltreCousinRecherche& filtre,
                                         const TActionCousin& action, void* contexte);
bool ParcourirCousinsDuCoursCourant(const TypeDomaineHebdomadaire& semaines, uint8_t statuts,
                                    TFiltreCousinRecherche& filtre, bool sallesParGroupe,
                                    const TActionCousin& action, void* contexte);
// The resources whose courses ParcourirCousinsDuCoursCourant walks (groups left out), each with the weeks it is
// reached in, by genre and then resource, ascending; filled in place (its room kept).
struct TRessourceFamille {
    uint8_t Genre;
    uint32_t Ressource;
    TypeDomaineHebdomadaire Semaines;
};
void FamilleDuCoursCourant(const TypeDomaineHebdomadaire& semaines, bool sallesParGroupe,
                           std::vector<TRessourceFamille>& famille);
bool AjouterCousinALaListe(void* contexte, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                           TFiltreCousinRecherche& filtre);
void ListerCousinsDeRessourceCourante(uint8_t genre, uint8_t statuts, const TypeDomaineHebdomadaire& semaines,
                                      bool sallesParGroupe, bool relations, int32_t argument,
                                      TRoutineFiltreCousin filtre, void* donnees, TListeCardinaux& liste);
void ListerCousinsDeRessource(uint8_t genre, uint32_t ressource, uint8_t statuts, bool sallesParGroupe,
                              bool relations, int32_t argument, TRoutineFiltreCousin filtre, void* donnees,
                              TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines);
void ListerCousinsDuCoursCourant(const TypeDomaineHebdomadaire& semaines, uint8_t statuts, void* donnees,
                                 bool sallesParGroupe, bool relations, TListeCardinaux& liste,
                                 TRoutineFiltreCousin filtre, int32_t argument);

// ---- Priorities in room groups ----

#pragma pack(push, 1)
struct TPrioriteRessourceGroupeDeSalles {
    VOK_MEMBRES_TETE;
    uint32_t GroupeDeSalles; // a room record with several occurrences
    uint32_t Ressource;      // a teacher or a class
    uint8_t GenreRessource;  // 0 teacher, 2 class
    uint32_t PrioriteRessource; // from 1
};
#pragma pack(pop)

extern const cadre::Table TablePrioriteRessourceGroupeDeSalles;

struct CrochetsPrioritesGroupesDeSalles {
    // The teachers, classes and class parts of the current course-resource relation's course as that
    // relation sees them (its course precision), installed by the courses; without it every teacher,
    // class and part of the course counts.
    std::function<std::vector<std::pair<uint8_t, uint32_t>>()> RessourcesPrecisionRelationCourante;
};
VOK_CROCHETS(CrochetsPrioritesGroupesDeSalles, RessourcesPrecisionRelationCourante);
CrochetsPrioritesGroupesDeSalles& CrochetsDesPrioritesGroupesDeSalles();

void InscrirePrioritesGroupesDeSalles();

void InitialiserPrioriteCourante();
bool AjouterPrioriteCourante();
bool CreerPriorite(uint32_t groupe, uint32_t ressource, uint8_t genre, uint32_t priorite);
bool ChercherPriorite(uint32_t groupe, uint8_t genre, uint32_t ressource);
bool EstPrioriteVide();
bool ModifierPrioriteCourante(uint32_t priorite);
bool SupprimerPrioriteCourante(bool forcer);
bool SupprimerPrioritesDuTableau(TListeCardinaux& liste);
bool ParcourirPriorites(int32_t index, const std::function<bool()>& routine);
// The records of a room group in priority order, teachers first.
bool ParcourirPrioritesDeGroupeDeSalles(uint32_t groupe, const std::function<bool()>& routine);
bool ParcourirPrioritesDeGroupeDeSallesCourant(const std::function<bool()>& routine);
bool ParcourirPrioritesDeRessource(uint8_t genre, uint32_t ressource, const std::function<bool()>& routine);
bool ParcourirPrioritesDeRessourceCourante(uint8_t genre, const std::function<bool()>& routine);
// Keeps the room group's ranks in step with the courses that use it; fills the arrays (when given) with
// the teachers and classes of the courses in the displayed weeks (extracted ones only when asked).
void MettreAJourPrioritesGroupeDeSalles(uint32_t groupe, std::vector<uint32_t>* professeurs,
                                        std::vector<uint32_t>* classes, bool restreindre,
                                        const TypeDomaineHebdomadaire& semaines);
void MettreAJourPrioritesDeSalleCourante();
// The priorities of every room group that the course's rooms are or belong to, once its resources or their
// shares among its teachers changed.
void RecalculerPrioritesGroupesDeSalles(uint32_t cours);
void ActualiserPrioritesApresModificationCours(uint32_t cours, uint8_t genre, uint32_t ressource, uint32_t salle);
std::string TracerPrioriteCourante(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                   bool idents = false, int32_t indentation = 0);
bool VerifierPrioriteCourante(bool reparer, bool signaler);
