#pragma once

// The read-only walks of the course-resource relations: the courses of one resource (index 3), the
// resources of one course (index 4), always filtered by a week set; the seeks of the n-th relation,
// the counts and week computations derived from them, and the tests and small callbacks that other
// units hand to them. A walk takes a snapshot of its relations first (from a buffer kept per nesting
// depth), so a callback may change or delete the visited relation or start another walk.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/ParcoursRessources.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TCours;
struct TRelationCoursRessource;

// During a visit: the visited resource has several occurrences, and how many relations of it the
// visit stands for. Each walker saves them on entry and puts them back on exit.
extern bool RessourceParcourueMultiple;
extern uint32_t NombreOccurrencesRelationCourante;

// Flags of the walkers.
struct DrapeauxRelations {
    bool vides = false;  // E: relations with an empty week set pass (course walkers)
    bool toutes = false; // A: every relation passes
    bool sansFusion = false; // N: each occurrence is visited on its own
    bool sansRemise = false; // walks in place: the caller puts the relation and course tables back itself
};

// Course routine: the course and the relation current; non-zero stops the walk and is answered.
using TRoutineCours = std::function<int32_t()>;
// Resource routine: the resource current in its genre's table, the relation on the visited one.
using TRoutineRessource = std::function<int32_t(const TVisiteRessource&)>;

// Statuses of courses as a set: bit n for status n.
constexpr uint8_t TousStatutsCours = 0x1F;
constexpr uint8_t StatutsCoursHorsConseil = 0x1D; // 0, 2, 3 and 4

// The relations of a resource (index 3 order) and of a course (index 4 order), as record numbers.
std::vector<uint32_t> RelationsDeRessource(uint8_t genre, uint32_t ressource);
std::vector<uint32_t> RelationsDuCours(uint32_t cours);
// The same into a list emptied first, which keeps its storage.
void RelationsDuCours(uint32_t cours, std::vector<uint32_t>& liste);
// The relation lists of every resource and course that has relations kept at once: a long search walking
// most of them (the study-hall minimiser's run) then makes none of them as it goes.
void GarderRelationsDeTous();

// ---- Seeks with a week filter -----------------------------------------------------------------------
bool RessourceDuCoursAuRang(uint8_t genre, uint32_t cours, uint32_t rang, TypeDomaineHebdomadaire semaines);
bool CoursDeRessourceAuRang(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                            uint32_t rang);
bool ChercherRelationDansSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool elargir,
                                  TypeDomaineHebdomadaire semaines);
bool ChercherRelationHomologueDansCoursCourant();
// The first relation the seek above makes current without `elargir`, read into `copie` instead, the table
// left as it stands; 0 when there is none.
uint32_t RelationDansSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                              TRelationCoursRessource& copie);
uint32_t RangRelationDansCours(uint32_t relation, TypeDomaineHebdomadaire semaines);
uint32_t RangRelationCouranteDansCours(TypeDomaineHebdomadaire semaines);

// ---- Course walkers of one resource -------------------------------------------------------------------
int32_t ParcourirCoursDeRessource(uint8_t genre, uint32_t ressource, uint8_t statut,
                                  TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                  const TRoutineCours& routine);
// The same walk over the courses whose record changed since the course table's stamp `depuis` only.
int32_t ParcourirCoursChangesDeRessource(uint8_t genre, uint32_t ressource, uint8_t statut,
                                         TypeDomaineHebdomadaire semaines, uint64_t depuis,
                                         const TRoutineCours& routine);
int32_t ParcourirCoursDeRessourceParStatuts(uint8_t genre, uint32_t ressource, uint8_t statuts,
                                            TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                            const TRoutineCours& routine);
// The same walk with the relation and the course read where they lie and handed to the visitor: nothing is
// made current during it (the work records are read again on leaving, as the walk above leaves them), so a
// visitor reads its records through the visit only, and changes no relation nor course.
struct TCoursEnPlace {
    uint32_t Relation = 0; // the last of the relations merged, the one the walk above makes current
    const TRelationCoursRessource* R = nullptr;
    uint32_t Cours = 0;
    const TCours* C = nullptr;
};
using TVisiteurCoursEnPlace = int32_t (*)(const void* donnees, const TCoursEnPlace& visite);
int32_t ParcourirCoursDeRessourceEnPlace(uint8_t genre, uint32_t ressource, uint8_t statuts,
                                         TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                         TVisiteurCoursEnPlace visiteur, const void* donnees);
template <class F>
int32_t ParcourirCoursDeRessourceEnPlace(uint8_t genre, uint32_t ressource, uint8_t statuts,
                                         TypeDomaineHebdomadaire semaines, const DrapeauxRelations& drapeaux,
                                         const F& visiteur)
{
    return ParcourirCoursDeRessourceEnPlace(
        genre, ressource, statuts, semaines, drapeaux,
        [](const void* f, const TCoursEnPlace& v) -> int32_t { return (*static_cast<const F*>(f))(v); }, &visiteur);
}
// With `Active`, each walk in place first walks by the records too, and compares the relations and courses
// visited, in order, and their bytes.
struct TVerificationParcoursEnPlace {
    bool Active = false;
    uint64_t Parcours = 0, Verifies = 0, Differents = 0;
};
TVerificationParcoursEnPlace& VerificationParcoursEnPlace();
// The same for the current record of the genre's table.
int32_t ParcourirCoursDeRessourceCourante(uint8_t genre, uint8_t statut, TypeDomaineHebdomadaire semaines,
                                          const DrapeauxRelations& drapeaux, const TRoutineCours& routine);
int32_t ParcourirCoursDeRessourceCourante2(uint8_t genre, uint8_t statuts, TypeDomaineHebdomadaire semaines,
                                           const DrapeauxRelations& drapeaux, const TRoutineCours& routine);
// The son courses of the current father course that hold the resource or a related one.
int32_t ParcourirCoursDeRessourcePourCoursPere(uint8_t genre, uint32_t ressource, const TRoutineCours& routine,
                                               TypeDomaineHebdomadaire semaines);
uint32_t NombreCoursFilsAvecRessource(uint8_t genre, uint32_t ressource, TypeDomaineHebdomadaire semaines);
// The same for father `pere` given by number, read by the caller into `copie`: it need not be current.
int32_t ParcourirCoursDeRessourcePourCoursPere(uint32_t pere, const TCours& copie, uint8_t genre, uint32_t ressource,
                                               const TRoutineCours& routine, TypeDomaineHebdomadaire semaines);
uint32_t NombreCoursFilsAvecRessource(uint32_t pere, const TCours& copie, uint8_t genre, uint32_t ressource,
                                      TypeDomaineHebdomadaire semaines);
// The same walk handing its routine the son's number, for a routine that reads no current course.
int32_t ParcourirFilsDeRessource(uint32_t pere, const TCours& copie, uint8_t genre, uint32_t ressource,
                                 const std::function<int32_t(uint32_t fils)>& routine, TypeDomaineHebdomadaire semaines);
bool ListerCoursDeRessourceEtApparentees(uint8_t genre, uint32_t ressource, TListeCardinaux& liste,
                                         TypeDomaineHebdomadaire semaines);
bool ListerCoursDeRessourceCouranteEtApparentees(uint8_t genre, TListeCardinaux& liste, TypeDomaineHebdomadaire semaines);
// The normal courses of the class and of its parts over the year.
void CoursDeClasseEtParties(uint32_t classe, TListeCardinaux& cours);

// ---- Resource walkers of one course (genre -1: every genre) ---------------------------------------------
int32_t ParcourirRessourcesDuCours(uint32_t cours, const TRoutineRessource& routine, void* donnees,
                                   TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion);
int32_t ParcourirRessourcesDuCoursCourant(const TRoutineRessource& routine, void* donnees, bool sansFusion,
                                          TypeDomaineHebdomadaire semaines, bool toutes);
int32_t ParcourirRessourcesDeGenreDuCours(uint32_t cours, uint8_t genre, const TRoutineRessource& routine,
                                          TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion,
                                          void* donnees);
// The resources of that genre the walk above visits, in its order.
std::vector<uint32_t> RessourcesDeGenreDuCours(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines);
int32_t ParcourirRessourcesDeGenreDuCoursCourant(uint8_t genre, const TRoutineRessource& routine, void* donnees,
                                                 TypeDomaineHebdomadaire semaines, bool toutes, bool sansFusion);

// ---- Counts and weeks of one course ---------------------------------------------------------------------
uint32_t NombreRessourcesDeGenreDuCours(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines);
uint32_t NombreRessourcesDeGenreDuCoursCourant(uint8_t genre, TypeDomaineHebdomadaire semaines);
uint32_t NombreRessourcesDuCoursCourant(bool avecGroupes, TypeDomaineHebdomadaire semaines);
uint32_t NombreMaxRessourcesDeGenreParSemaine(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines);
uint32_t NombreOccurrencesRessourceDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool avecImpliquees,
                                             TypeDomaineHebdomadaire semaines);
uint32_t NombreOccurrencesRessourceDansCoursCourant(uint8_t genre, uint32_t ressource,
                                                    TypeDomaineHebdomadaire semaines, bool avecImpliquees);
void SemainesCommunesRessourceDuCours(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire& communes,
                                      TypeDomaineHebdomadaire semaines);
void SemainesCommunesRessourceDuCoursCourant(uint8_t genre, uint32_t ressource, TypeDomaineHebdomadaire semaines,
                                             TypeDomaineHebdomadaire& communes);
uint32_t NombreSemainesRelationCourante(TypeDomaineHebdomadaire semaines);
uint32_t NombreClassesDuCours(uint32_t cours, TypeDomaineHebdomadaire semaines);
bool ParcourirClassesDuCours(uint32_t cours, const std::function<bool()>& routine, TypeDomaineHebdomadaire semaines);
bool ParcourirClassesDuCoursCourant(const std::function<bool()>& routine, TypeDomaineHebdomadaire semaines);

// Over the periods of the current course's calendar, each period's weeks as the filter.
uint32_t NombreMaxClassesEtPartiesParPeriode();
uint32_t NombreMinClassesEtPartiesParPeriode();
uint32_t NombreMaxPartiesParPeriode();
uint32_t NombreMaxProfesseursParPeriode();
uint32_t NombreMinProfesseursParPeriode();
bool SansClasseNiPartieDansSemaines(TypeDomaineHebdomadaire semaines);

// ---- Lists ----------------------------------------------------------------------------------------------
using TListesParGenre = std::array<TListeCardinaux, 5>;
void ListerRessourcesDuCoursCourant(bool toutes, bool avecVides, TypeDomaineHebdomadaire semaines,
                                    TListesParGenre& listes);
void ListerRessourcesDuCoursCourantParGenre(bool toutes, bool avecVides, bool avecDoublons, TListesParGenre& listes,
                                            TypeDomaineHebdomadaire semaines);
void AjouterClassesDuCoursCourantALaListe(TListeCardinaux& liste);
bool MemesRessourcesDansDeuxCours(uint32_t coursA, uint32_t coursB, TypeDomaineHebdomadaire semaines);
// A resource of A of one of the genres (bit g: genre g), or one related to it, is in B.
bool CoursOntRessourceCommune(uint32_t coursA, uint32_t coursB, uint8_t genres, TypeDomaineHebdomadaire semaines);

// The classes of courses, sorted without duplicates: a class itself, a part's class, and for a group
// the classes of its components (`Donnees` of the visit: the list).
bool AjouterClasseDeRessource(const TVisiteRessource& visite);
void AjouterClassesDuCours(uint32_t cours, TListeCardinaux& classes);
void AjouterClassesDesCours(const TListeCardinaux& cours, TListeCardinaux& classes);

// ---- Walks of relations ---------------------------------------------------------------------------------
// The relation current during the routine; non-zero stops the walk.
int32_t ParcourirRelationsDAlternance(uint32_t alternance, const TRoutineCours& routine);
int32_t ParcourirRelationsDePonderation(uint32_t ponderation, const TRoutineCours& routine);
int32_t ParcourirRelationsDeMatiere(uint32_t matiere, const TRoutineCours& routine);
int32_t ParcourirRelationsDuCours(uint32_t cours, const TRoutineCours& routine, TypeDomaineHebdomadaire semaines);
// The resource's relations in the course that meet the set, with their weeks within it; true stops.
bool ParcourirRelationsRessourceDuCours(uint8_t genre, uint32_t ressource, uint32_t cours, TypeDomaineHebdomadaire semaines,
                                        const std::function<bool(const TypeDomaineHebdomadaire& semaines)>& routine);
int32_t ParcourirRelationsDuCoursCourant(const TRoutineCours& routine, TypeDomaineHebdomadaire semaines);
// Each relation of the list from the last; those the routine answers true for leave the list.
bool PourChaqueRelationDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine);

// ---- Tests on a course ----------------------------------------------------------------------------------
bool RessourceOuApparenteeDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool fils,
                                    bool drapeau2, bool drapeau3, TypeDomaineHebdomadaire semaines);
bool RessourceOuApparenteeConformeDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver, bool fils,
                                            bool drapeau2, bool drapeau3, TypeDomaineHebdomadaire semaines);
bool RelationConformeDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, bool sauver,
                               TypeDomaineHebdomadaire semaines);
bool RelationsConformesAuCoursCourant(TypeDomaineHebdomadaire semaines);
bool ComposanteDuGroupeDansCours(uint32_t groupe, uint32_t cours, TypeDomaineHebdomadaire semaines, bool sauver);
bool GroupeAElevesCommunsDansCours(uint32_t groupe, uint32_t cours, TypeDomaineHebdomadaire semaines,
                                   bool sauterLuiMeme);
bool ProfesseursDisjointsDansSemaines(TypeDomaineHebdomadaire semaines);
bool RessourceCouranteAPlusieursCoursEnEtat(uint8_t statut, uint8_t genre, TypeDomaineHebdomadaire semaines);
bool CoursAvecRessourceObligatoire(uint32_t cours, TypeDomaineHebdomadaire semaines);
bool CoursCourantAvecRessourceDeGenre(uint8_t genre, TypeDomaineHebdomadaire semaines);
bool CoursAvecRessourceDeGenre(uint32_t cours, uint8_t genre, TypeDomaineHebdomadaire semaines);
bool CoursCourantAvecSalleMultiple(TypeDomaineHebdomadaire semaines);
bool TousProfesseursNommes();
bool ProfesseurDeNomGroupeDansCoursCourant(const std::string& nom);
bool ProfesseurDeNomGroupeDansCours(uint32_t cours, const std::string& nom);
// For a father: every son holds the same resources over the weeks as the others; true for any other course.
bool FilsMemesRessources(uint32_t cours, TypeDomaineHebdomadaire semaines);
// The current course has teacher relations and every one of them names its group.
bool CoursDeGroupesNommes();
void NomGroupeProfesseurUniqueDuCoursCourant(TypeDomaineHebdomadaire semaines, std::string& nom);
bool TestPartiesDesCoursFils(uint32_t cours, TypeDomaineHebdomadaire semaines);

// ---- Callbacks on the current relation --------------------------------------------------------------------
bool RelationAAlternance(uint32_t alternance);
bool RelationAPonderation(uint32_t ponderation);
bool RelationAMatiere(uint32_t matiere);
bool RelationAAlternanceDifferenteDuCours();
bool RelationAPonderationDifferenteDuCours();
bool RelationAvecPrecision();
bool RelationHorsPeriodesDuCalendrier(uint32_t calendrier);
bool RelationPartiellementDansSemaines(TypeDomaineHebdomadaire semaines, bool sansSalles);
bool RelationDeNomGroupe(const std::string& nom);
bool NomGroupeVide();
bool RelationObligatoire();
bool CoursDeRelationAvecCalendrier();
bool AjouterRelationCoursRessourceCouranteALaListe(TListeCardinaux& liste);
bool RessourceAbsenteDuCoursCourant(const TVisiteRessource& visite);
// Unless the resource is the excluded one, it has a relation in the current course over the visit's weeks.
bool RessourceAutreDansCoursCourant(const TVisiteRessource& visite, uint8_t genreExclu, uint32_t exclue);
// A class or part of the visit conform in the current course goes to the list of its genre (`Donnees`:
// the lists by genre).
bool AjouterClasseOuPartieConforme(const TVisiteRessource& visite);
// The current part has a relation in the course over the weeks; the part is then given back.
bool PartieDeEleveDansCours(uint32_t cours, TypeDomaineHebdomadaire semaines, uint32_t& partie);
std::string CopierNomGroupeRelation();

// The n-th relation of the teacher in the current course made current, then the subject or alternation
// that applies to it.
bool PositionnerMatiereDuProfesseurDansCoursCourant(uint32_t professeur, uint32_t rang);
bool PositionnerAlternanceDuProfesseurDansCoursCourant(uint32_t professeur, uint32_t rang);

// ---- The courses' state of a part of class ------------------------------------------------------------------
// 2: every course of the current part also holds every part of its class not linked to it (or it has
// no course); 0 or 1 otherwise. Written to the part without a treatment code.
uint8_t CalculerEtatCoursPartieDeClasseCourante(TypeDomaineHebdomadaire semaines);

// The hooks of the sites, of the calendar and of the relation table that these walks fill, and the
// steps and uses the relations add to the tables they refer to (through the relations' indexes, which
// these walks read).
void InscrireCrochetsParcoursRelations();
void InscrireCascadesRelationsCoursRessource();
