#pragma once

// The class councils (table "CONSEILDECLASSE"): one record per class and session, tied to a course of status 1
// that carries the council's class, teachers (mandatory or not), president, state, place and length in session
// places (WinSessionConseil.h). The record adds the session, the closing date of the marks, a colour, a sort
// value and the extraction the lists and calculations work on. A council and its course live and go together.
// Every routine acts on the current base and answers 0, false or an empty text for an unknown record.

#include "councils/WinSessionConseil.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TConseilDeClasse {
    VOK_MEMBRES_TETE;
    uint32_t Session;
    uint32_t Cours; // a course is the course of one council at most
    double ClotureNotes; // 0 none
    uint32_t CouleurConseil;
    uint32_t ValeurTri; // the order of the councils of a session
    uint8_t EstExtrait;
    uint8_t Libre[3];
    uint32_t Libre2;
};
#pragma pack(pop)
static_assert(sizeof(TConseilDeClasse) == 40 && offsetof(TConseilDeClasse, ClotureNotes) == 16);

VOK_TABLE_TYPEE(TConseilDeClasse, TableConseilDeClasse, ConseilsDeClasse);
static_assert(offsetof(TConseilDeClasse, Position) == cadre::MembrePosition &&
              offsetof(TConseilDeClasse, Ident) == cadre::MembreIdent);

constexpr uint32_t TailleEnregistrementConseil = 40;
constexpr uint32_t TailleConseilFluxAvant8 = 28; // the stream of bases before major 8
constexpr uint32_t TailleConseilFlux = 32;       // the stream of bases of majors 8 and 9
constexpr uint32_t CouleurConseilParDefaut = 0xFF000000u | 15; // clBtnFace
constexpr uint32_t AucunePlaceConseil = 0xFFFF;

namespace IndexConseil {
constexpr int32_t SessionCours = 3, Cours = 4, SessionExtraitTri = 5;
}

// The steps the tables built on the councils register on a council's deletion, and on its creation by the
// composition of a session (cadre::InscrireEtapeCreation, run by CreerConseilsDeClasses).
VOK_RANGS_SUPPRESSION(RangSuppressionConseil, Convocations, Indisponibilites, Cours);
VOK_RANGS_SUPPRESSION(RangCreationConseil, DemiJourneesFermees, DeleguesEleves);

// What keeps a participant busy at the places of a council (the planning's occupation kinds).
namespace OccupationConseil {
constexpr uint8_t AutreConseil = 0x01;        // in another placed council there
constexpr uint8_t AutreConseilImpose = 0x02;  // in another locked council there
constexpr uint8_t ObligatoireAilleurs = 0x04; // a mandatory resource of another council there
constexpr uint8_t Indisponible = 0x08;        // unavailable there
constexpr uint8_t CoursGenant = 0x20;         // held by a hindering course there
} // namespace OccupationConseil

// What the councils ask of the tables built on them.
struct CrochetsConseilsDeClasse {
    // A participant (genre of the participants, record) unavailable at a place of a session.
    std::function<bool(uint32_t session, uint8_t genre, uint32_t participant, int32_t place)> ParticipantIndisponible;
    // A participant held by a hindering course at a place of a session.
    std::function<bool(uint32_t session, uint8_t genre, uint32_t participant, int32_t place)> CoursGenantParticipant;
    // A teacher's unavailabilities in every session deleted.
    std::function<void(uint32_t professeur)> SupprimerIndisponibilitesProfesseur;
    // The current council's unavailabilities, the session current with its old values: under the session's new
    // dates, in its new day grid (as ReporterGrilleSurConseilCourant), and cut at `limite` places.
    std::function<void(const TListesDatesSession& listes)> DecalerIndisponibilites;
    std::function<void(int32_t retraitDebut, int32_t ajoutFin, int32_t nouvelleDuree)> ReporterGrilleIndisponibilites;
    std::function<void(int32_t limite)> CouperIndisponibilites;
};
VOK_CROCHETS(CrochetsConseilsDeClasse, ParticipantIndisponible, CoursGenantParticipant,
             SupprimerIndisponibilitesProfesseur, DecalerIndisponibilites, ReporterGrilleIndisponibilites,
             CouperIndisponibilites);
CrochetsConseilsDeClasse& CrochetsDesConseilsDeClasse();

// The choices of the composition of a session's councils.
struct TParamCreationConseil {
    bool EquipeComplete = false; // the teachers of each class over every week
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Periodes; // calendar periods whose weeks give the teachers
    std::vector<uint32_t> ConseilsCrees;
    uint32_t SessionSource = 0; // a session whose councils give the teachers; 0 none
    bool GarderObligatoire = false; // with a source session, a teacher keeps his mandatory flag
};

void InscrireTableConseils();

// All zero, then extracted and of the default colour.
void InitialiserConseil(TConseilDeClasse& conseil);

// Lookups: the seeks make the record found current; the others keep the current record.
bool LireConseil(uint32_t conseil);
// The council, its course and its session made current; true only when all three exist.
bool LireConseilComplet(uint32_t conseil);
bool ChercherConseilDIdent(uint32_t ident);
bool ChercherConseilDeSessionEtCours(uint32_t session, uint32_t cours);
bool ChercherConseilDeCours(uint32_t cours);
bool ChercherConseilDuCoursCourant();
uint32_t ConseilDeCours(uint32_t cours);
uint32_t SessionDeConseil(uint32_t conseil);
uint32_t CoursDeConseil(uint32_t conseil);
uint32_t IdentConseil(uint32_t conseil);
uint32_t ConseilDIdent(uint32_t ident);
bool ExisteConseil(uint32_t conseil);
bool ExisteConseilDIdent(uint32_t ident);
uint32_t NombreConseils();
// The first class of the current council's course (weeks 1 to 52); 0 when none.
uint32_t ClasseDuConseilCourant();
// The teacher is one of the two principal teachers of a class of the current council's course / of the course.
bool EstProfPrincipalDuConseilCourant(uint32_t professeur);
bool EstProfPrincipalDuCours(uint32_t professeur, uint32_t cours);
bool ClasseACours(uint32_t classe);
bool ExisteConseilEnEchecSessionCourante();

// Walks: the council and its course current in turn (the next one noted first, so that the routine may delete
// the one it stands on), until the routine answers true; the councils' and courses' current records kept.
// The councils of a session by course; its extracted ones by sort value; its placed ones.
bool ParcourirConseilsDeSession(uint32_t session, const std::function<bool()>& routine);
bool ParcourirConseilsSessionCourante(const std::function<bool()>& routine);
bool ParcourirConseilsExtraitsDeSession(uint32_t session, const std::function<bool()>& routine);
bool ParcourirConseilsPlacesDeSession(uint32_t session, const std::function<bool()>& routine);
// The councils of the session whose course has the resource (weeks 1 to 52), through the resource's relations.
bool ParcourirConseilsDeRessourceDansSession(uint32_t session, uint8_t genre, uint32_t ressource,
                                             const std::function<bool()>& routine);
// The councils of a session by course; its extracted ones by sort value.
std::vector<uint32_t> ConseilsDeSession(uint32_t session);
std::vector<uint32_t> ConseilsExtraitsDeSession(uint32_t session);
uint32_t NombreConseilsDeSession(uint32_t session);
uint32_t NombreConseilsExtraitsDeSession(uint32_t session);
uint32_t NombreConseilsPlacesDeSession(uint32_t session);

// Changes; true when the engine accepted. The added council is current.
bool AjouterConseilCourant();
// Refused for a session or a course that does not exist, or a course that has a council.
bool CreerConseil(uint32_t session, uint32_t cours);
// The course of a new council of the current session: status 1, not placed, of the session's default length,
// its own father, the calendar of rank 1 when there is one.
bool CreerCoursConseil(uint32_t& cours);
// A council for each class of the choices: its course with the class and the teachers the choices give
// (mandatory, but for those who were not in the source council with the keep flag), then the steps the tables
// built on the councils registered on their creation. The result is that of the last creation.
bool CreerConseilsDeClasses(uint32_t session, TParamCreationConseil& parametres);
bool ChangerCouleurConseilCourant(uint32_t couleur);
bool ChangerClotureNotesConseilCourant(double date);
// The sort value of the lists: no treatment, the base not marked modified (a sort is no change of the base).
bool EcrireValeurTriConseilCourant(uint32_t valeur);
bool ChangerEstExtraitConseilCourant(bool extrait);
// A locked council ("Imposé") made "Posé".
bool DeverrouillerConseilCourant(bool& change);
// A council neither locked nor unplaced made "NonPlacé", its place none.
bool DepositionnerConseilCourant(bool& change);
// The council with its course and what the tables built on it registered.
bool SupprimerConseilCourant(bool forcer);
// The current teacher's unavailabilities in every session deleted, and his relations to the courses of the
// councils of the current session.
void RetirerProfesseurCourantDesConseils();

// Session places (the current session and course). A timetable interval of a day (first place, length) as
// places of the session day; false when nothing of it lies in the session day.
bool RamenerDansJourSession(int32_t& premiere, int32_t& longueur);
// The current course takes place on the date: within the session, on an open day, on its weekday and weeks.
bool CoursCourantALieuLe(double date);
// The places of the session the current course occupies on the date; false when none.
bool OccupationCoursCourantDansSession(uint32_t session, int32_t& premiere, int32_t& longueur, double date);

// The current council moved with new dates of its session (which still holds the old ones), and into a new day
// grid of the session (`retraitDebut` places cut from the start of each day, added when negative; `ajoutFin`
// added at the end, cut when negative; `nouvelleDuree` the new DureeParJour).
void DecalerConseilCourant(const TListesDatesSession& listes);
void ReporterGrilleSurConseilCourant(int32_t retraitDebut, int32_t ajoutFin, int32_t nouvelleDuree);

// Texts of the current council ("" when it is not placed, where it takes its place).
std::string TexteDateConseilCourant(std::string_view format);
std::string TexteHeureDebutConseilCourant();
std::string TexteHeureFinConseilCourant();
std::string TexteDureeConseilCourant();
std::string TexteDureeConseils(const std::vector<uint32_t>& conseils);
std::string TexteSallesConseilCourant();
std::string TexteClotureNotesConseilCourant();

// What keeps the teacher busy at the places of the current council (OccupationConseil), the council placed.
uint8_t OccupationProfesseurAuConseilCourant(uint32_t professeur);
// The teacher made mandatory in the current council (added first when `ajouter`): when he was not, and the
// council is placed where the kinds of `masque` keep him busy, the count grows, `genres` takes those kinds and,
// unless testing, the council is unplaced. A test changes nothing.
void RendreProfesseurObligatoireAuConseilCourant(uint32_t professeur, bool ajouter, bool tester, uint32_t& nombre,
                                                 uint8_t& genres, uint8_t masque);
// The same over the councils of the class in the sessions not finished, those placed on a day not past.
void RendreProfesseurObligatoireAuxConseilsDeClasse(uint32_t professeur, uint32_t classe, bool ajouter,
                                                    uint32_t& nombre, uint8_t masque);
// The test form: the kinds met; true when there is none (and for no teacher).
bool ProfesseurEnConflitDansConseilsDeClasse(uint32_t professeur, uint32_t classe, bool ajouter, uint8_t& genres,
                                             uint8_t masque);
void RendreProfesseurObligatoireAuxConseils(uint32_t professeur, const std::vector<uint32_t>& conseils, bool ajouter,
                                            uint32_t& nombre, uint8_t masque);
// The councils of the list where the teacher meets a kind of the mask stay in it.
void FiltrerConseilsEnConflit(uint32_t professeur, bool ajouter, uint8_t masque, std::vector<uint32_t>& conseils);

// Reads `nombre` records of the stream of bases laid out as one stream: before version 10 the 28- or 32-byte
// records naming their session and course by their ranks in the stream (a record missing either passed over),
// from 10 on the 40-byte records of the base file. Without `ajouter` the records are passed over.
void LireConseilsDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The session of each council first, its course only when the session passed.
bool VerifierTableConseils(bool reparer, bool signaler);
// The courses of status 1 whose council is gone, deleted (bases before 10.0.4.2).
void SupprimerCoursConseilsOrphelins();

// Fields: 0 number, 1 position, 2 Ident, 3 session, 4 course, 5 nothing, 6 closing date, 7 colour, 8 sort value,
// 9 extraction.
std::string TracerConseilCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                 bool recursif = false, bool idents = false);
std::string TracerConseil(uint32_t conseil, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                          bool recursif = false, bool idents = false);
