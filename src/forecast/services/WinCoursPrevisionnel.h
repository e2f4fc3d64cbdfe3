#pragma once

// The forecast courses: how next year's weekly hours of one forecast service, or of one forecast alignment
// (services of several classes taught at the same time), are cut into timetable courses. A course holds up to
// twelve lines "n courses of one duration, one periodicity, whole group or split", the first line of count 0
// ending them; a service or an alignment owns one course at most.

#include "datafile/EtapesChangement.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

constexpr int32_t NombreLignesCoursPrevisionnel = 12;

#pragma pack(push, 1)
struct TCoursPrevisionnel {
    VOK_MEMBRES_TETE;
    uint32_t Niveau;                 // 0 none
    uint32_t ServicePrevisionnel;    // 0 for an alignment's course
    uint32_t AlignementPrevisionnel; // 0 for a service's course
    double TableDureeCours[NombreLignesCoursPrevisionnel]; // days
    uint32_t TableNombreCours[NombreLignesCoursPrevisionnel];
    int32_t TablePeriodeCours[NombreLignesCoursPrevisionnel];
    int32_t TableGenreDureeCours[NombreLignesCoursPrevisionnel]; // 1 split, 0 whole group
};
#pragma pack(pop)

extern const cadre::Table TableCoursPrevisionnel;

// Stored sizes: before version 12, version 12, and the one every save writes; the counted stream of bases
// before version 10.
constexpr uint32_t TailleCoursPrevisionnelAvant12 = 160;
constexpr uint32_t TailleCoursPrevisionnelAvant13 = 208;
constexpr uint32_t TailleCoursPrevisionnel = 256;
constexpr uint32_t TailleCoursPrevisionnelAvant10 = 156;

namespace IndexCoursPrevisionnel {
constexpr int32_t Ident = 1, Position = 2, ServiceAlignement = 3, AlignementService = 4, Niveau = 5;
}

// The periodicity codes of a line: every week (what the decomposition writes), and a line that counts for half.
namespace PeriodeCoursPrevisionnel {
constexpr int32_t ChaqueSemaine = 2, Quinzaine = 3;
}

// One line: n courses of one duration.
struct TLigneCoursPrevisionnel {
    double Duree = 0;
    uint32_t Nombre = 0;
    int32_t Periode = 0;
    int32_t Genre = 0;
};
// At most three lines for one duration.
using TDecompositionCours = std::array<TLigneCoursPrevisionnel, 3>;

// What a course asks of the forecast alignments (WinAlignementMatierePrevisionnel and WinServicePrev fill these at
// start-up); with none filled a course has no alignment to answer for. The alignment a course names is found, read
// and dumped through the table frame by its table's name.
struct CrochetsCoursPrevisionnels {
    // The alignment a subject alignment belongs to.
    std::function<uint32_t(uint32_t alignementMatiere)> AlignementDeLAlignementMatiere;
    // The services of an alignment (through its subject alignments), each current in the service table.
    std::function<bool(uint32_t alignement, const std::function<bool()>& action)> ParcourirServicesDeLAlignement;
    // The level the classes of an alignment's services share; 0 when they differ.
    std::function<uint32_t(uint32_t alignement)> NiveauDeLAlignement;
};
VOK_CROCHETS(CrochetsCoursPrevisionnels, AlignementDeLAlignementMatiere, ParcourirServicesDeLAlignement,
             NiveauDeLAlignement);
// The occasions of a course's follow-ups (cadre::InscrireSuivi): asked about an alignment the check finds without
// service, before it deletes the alignment's course, the alignment dissolved (its subject alignments removed, its
// course and itself deleted: WinRelationAlignementMatiere).
VOK_OCCASIONS_SUIVI(OccasionSuiviCoursPrevisionnel, AlignementSansService);
VOK_RANGS_CHANGEMENT(RangSuiviCoursPrevisionnel, Alignements);
CrochetsCoursPrevisionnels& CrochetsDesCoursPrevisionnels();

void InscrireTableCoursPrevisionnels();

// ---- The decomposition of weekly durations ----
// Duration D in sequences of the base's sequence length: the lines of genre `genre` (periodicity every week),
// none for D = 0. False, nothing written, when the sequence length is not positive.
bool DecomposerDureeEnCours(double duree, int32_t genre, TDecompositionCours& lignes, double sequence);
bool DecomposerDureeEnCours(double duree, int32_t genre, TDecompositionCours& lignes);
// The used lines of A into the cleared course, then those of B and C, each added to the first line empty or of
// the same duration, periodicity and genre.
void FusionnerDecompositions(const TDecompositionCours& a, const TDecompositionCours& b, const TDecompositionCours& c,
                             TCoursPrevisionnel& cible);
// The sequence length of the current base (days).
double DureeSequenceDeLaBase();

// ---- Lookups (a course found is made current) ----
TCoursPrevisionnel* CoursPrevisionnelCourant();
uint32_t NumeroCoursPrevisionnelCourant();
uint32_t NombreDeCoursPrevisionnels();
uint32_t IdentCoursPrevisionnel(uint32_t cours);
uint32_t CoursPrevisionnelDIdent(uint32_t ident);
bool CoursPrevisionnelExiste(uint32_t cours);
TCoursPrevisionnel LireCoursPrevisionnel(uint32_t cours);
bool ChercherCoursPrevisionnel(uint32_t service, uint32_t alignement);
// The course of an aligned service is its alignment's.
bool ChercherCoursPrevisionnelDuServiceCourant();
bool ChercherCoursPrevisionnelDuService(uint32_t service);
bool ChercherCoursPrevisionnelDeLAlignementCourant(uint32_t alignement);

// ---- Changes ----
// Refused unless each reference given exists and exactly one of service and alignment is given, and for a
// pair that has its course already. The new course is current, its lines empty.
bool CreerCoursPrevisionnel(uint32_t niveau, uint32_t service, uint32_t alignement);
// The lines from the service's three durations; refused for a switched-off service, a father with sons, a
// service without hours. With `alignement` the course is that alignment's.
bool CreerCoursPrevisionnelDeService(uint32_t service, uint32_t alignement = 0);
// A course for every service without sons that has none.
void CreerCoursPrevisionnelsManquants();
bool ModifierNiveauCoursPrevisionnel(uint32_t niveau);
bool ModifierTableDureeCours(const std::array<double, NombreLignesCoursPrevisionnel>& valeurs);
bool ModifierTableNombreCours(const std::array<uint32_t, NombreLignesCoursPrevisionnel>& valeurs);
bool ModifierTablePeriodeCours(const std::array<int32_t, NombreLignesCoursPrevisionnel>& valeurs);
bool ModifierTableGenreDureeCours(const std::array<int32_t, NombreLignesCoursPrevisionnel>& valeurs);
void ViderLignesCoursPrevisionnelCourant();
// The lines of the current course made again from three durations.
bool ModifierDureesCoursPrevisionnelCourant(double classe, double reduite, double dedoublee);
bool SupprimerCoursPrevisionnelCourant(bool forcer = false);
bool SupprimerCoursPrevisionnelDuServiceCourant();
bool SupprimerCoursPrevisionnelDeLAlignement(uint32_t alignement);
bool SupprimerCoursPrevisionnelsDeLaListe(TListeCardinaux& liste);
// The own courses of the services of every aligned course deleted.
void SupprimerCoursPropresDesServicesAlignes();

// ---- Queries and walks ----
// Sum of duration x count over the used lines, doubled for a split line, halved for a fortnight line.
double DureeTotaleCoursPrevisionnelCourant();
bool CoursPrevisionnelConcerneNiveau(uint32_t niveau);
// A service without course counts as all lines empty; the twelve lines compared.
bool MemesLignesDeCoursDesServices(uint32_t a, uint32_t b);
uint32_t NombreCoursPrevisionnelsDeLAlignement(uint32_t alignement);
bool PourChaqueCoursPrevisionnel(int32_t index, const std::function<bool()>& routine);
bool PourChaqueCoursPrevisionnelDuNiveau(uint32_t niveau, const std::function<bool()>& routine);
bool PourChaqueCoursPrevisionnelDuService(uint32_t service, const std::function<bool()>& routine);
bool PourChaqueCoursPrevisionnelDeLAlignement(uint32_t alignement, const std::function<bool()>& routine);
bool AjouterCoursPrevisionnelCourantALaListe(TListeCardinaux& liste);
bool PourChaqueCoursPrevisionnelDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);

// ---- Check, old streams, dump ----
bool VerifierCoursPrevisionnels(bool reparer, bool signaler);
class TFluxAncienFormat;
void LireCoursPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 level, 4 service, 5 alignment, 6 to 9 the first line.
inline constexpr cadre::TraceCourant<TableCoursPrevisionnel> TracerCoursPrevisionnelCourant{};
inline constexpr cadre::TraceNumero<TableCoursPrevisionnel> TracerCoursPrevisionnel{};
