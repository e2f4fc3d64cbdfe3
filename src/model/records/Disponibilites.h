#pragma once

// Availabilities: for a teacher, class, room or course, the places of the weekly grid where it is
// wished, softly or hard unavailable, or (teachers) available for substitutions, each over a set of
// weeks. The painting edits keep, per article and kind, ranges that never overlap, so that painting
// twice never leaves contradictory records. A class part uses its class's availabilities, a room in a
// room group those of its outermost group.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

#pragma pack(push, 1)
struct TDisponibilite {
    VOK_MEMBRES_TETE;
    uint8_t GenreArticle;
    uint32_t NumeroArticle;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint8_t GenreDisponibilite;
    TypeDomaineHebdomadaire DomaineDisponibilite;
};
#pragma pack(pop)

extern const cadre::Table TableDisponibilite;

constexpr uint32_t TailleFichierDisponibilite = 28;
constexpr uint32_t TailleAncienneDisponibilite = 24;

// Article kinds.
constexpr uint8_t GA_Professeur = 0, GA_Classe = 1, GA_Salle = 2, GA_Cours = 3;
// Availability kinds, by precedence for 0 to 2 (hard over soft over wish).
constexpr uint8_t GD_Voeu = 0, GD_IndisponibiliteSouple = 1, GD_IndisponibiliteDure = 2, GD_RemplacementPriorite1 = 3,
                  GD_RemplacementPriorite2 = 4;

// The flags that the query puts in an occupancy cell for the kinds 0, 1 and 2.
constexpr uint32_t IndicateurVoeu = 0x10000000;
constexpr uint32_t IndicateurIndisponibiliteSouple = 0x20000000;
constexpr uint32_t IndicateurIndisponibiliteDure = 0x40000000;

// Walk routines: the availability is current in the table; a non-zero answer stops the walk.
using TRoutineDisponibilite = int32_t (*)(void* donnees);
using TMethodeDisponibilite = std::function<int32_t(void* donnees)>;

void InscrireTableDisponibilites();

// ---- Kinds and carriers -----------------------------------------------------------------------------
uint8_t GenreArticleDeGenreRessource(uint8_t genre);
uint8_t GenreRessourceDeGenreArticle(uint8_t genreArticle);
// The current record of the table of an article kind; 0 for another kind.
uint32_t ArticleCourantDeGenre(uint8_t genreArticle);
// The table of an article kind; null for another kind.
const cadre::Table* TableDuGenreArticle(uint8_t genreArticle);
bool ArticleDisponibiliteExiste(uint8_t genreArticle, uint32_t article);
// A class part's class, a room's outermost room group, else the resource itself.
uint32_t RessourcePorteuseDeDisponibilites(uint8_t genre, uint32_t ressource);
uint32_t RessourcePorteuseDeDisponibilitesCourante(uint8_t genre);

// ---- Edits ---------------------------------------------------------------------------------------------
TDisponibilite* DisponibiliteCourante();
bool AjouterDisponibiliteCourante();
bool CreerDisponibilite(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite,
                        const TypeDomaineHebdomadaire& semaines, uint32_t placeFin, uint32_t placeDebut);
bool ModifierPlacesDisponibiliteCourante(uint32_t placeDebut, uint32_t placeFin);
bool ModifierDomaineDisponibiliteCourante(const TypeDomaineHebdomadaire& semaines);
bool ModifierArticleDisponibiliteCourante(uint32_t article);
bool SupprimerDisponibiliteCourante();
bool SupprimerDisponibilitesDuTableau(TListeCardinaux& liste);
bool SupprimerDisponibilitesDeGenre(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite);
// Every availability of the article, all kinds and weeks.
bool SupprimerDisponibilitesArticle(uint8_t genreArticle, uint32_t article);
void SupprimerDisponibilitesGenreRessource(uint8_t genre);

// ---- Painting in normal form ------------------------------------------------------------------------
bool AffecterDisponibilite(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite,
                           const TypeDomaineHebdomadaire& semaines, uint32_t placeFin, uint32_t placeDebut);
bool RetirerDisponibilite(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite,
                          const TypeDomaineHebdomadaire& semaines, uint32_t placeFin, uint32_t placeDebut);
// The rectangle of days first..last and places in the day first..last on the current course: 0 when
// every range succeeded, 2 otherwise. A son course is left alone when painted; erasing acts on its father.
int32_t AffecterDisponibiliteCoursCourant(uint8_t genreDisponibilite, const TypeDomaineHebdomadaire& semaines,
                                          uint32_t premierJour, uint32_t dernierePlaceJour,
                                          uint32_t premierePlaceJour, uint32_t dernierJour);
int32_t RetirerDisponibiliteCoursCourant(uint8_t genreDisponibilite, const TypeDomaineHebdomadaire& semaines,
                                         uint32_t premierJour, uint32_t dernierePlaceJour,
                                         uint32_t premierePlaceJour, uint32_t dernierJour);
// Over a list of courses; `compteur` counts the courses that took the change.
void AffecterDisponibiliteCours(const TListeCardinaux& cours, uint8_t genreDisponibilite,
                                const TypeDomaineHebdomadaire& semaines, uint32_t& compteur, uint32_t premierJour,
                                uint32_t dernierePlaceJour, uint32_t premierePlaceJour, uint32_t dernierJour);
void RetirerDisponibiliteCours(const TListeCardinaux& cours, uint8_t genreDisponibilite,
                               const TypeDomaineHebdomadaire& semaines, uint32_t& compteur, uint32_t premierJour,
                               uint32_t dernierePlaceJour, uint32_t premierePlaceJour, uint32_t dernierJour);

// ---- A batch of changes on one article's availabilities ----------------------------------------------
// Keeps the article's records as they stand, so that a window painting them can undo every stroke at
// once: `Annuler` puts back exactly the records kept (Idents included), `Valider` keeps the changes. A batch
// neither validated nor cancelled is cancelled when it goes.
class TLotDisponibilites {
public:
    TLotDisponibilites(uint8_t genreArticle, uint32_t article);
    ~TLotDisponibilites();
    TLotDisponibilites(const TLotDisponibilites&) = delete;
    TLotDisponibilites& operator=(const TLotDisponibilites&) = delete;
    bool Ouvert() const { return FOuvert; }
    void Valider();
    bool Annuler();

private:
    uint8_t FGenreArticle;
    uint32_t FArticle;
    std::vector<TDisponibilite> FAvant;
    bool FOuvert = true;
};

// ---- Copies and defaults ----------------------------------------------------------------------------
void CopierDisponibilitesRessource(uint8_t genre, uint32_t source, uint32_t destination);
void CopierDisponibilitesRessourceCourante(uint8_t genre, uint32_t destination);
// The placeholder record of a genre holds the defaults of that genre.
void AppliquerDisponibilitesParDefaut(uint8_t genre, uint32_t ressource);
void AppliquerDisponibilitesParDefautCourante(uint8_t genre);
void ReinitialiserDisponibilitesGenre(uint8_t genre);
void CopierDisponibilitesDuCours(uint32_t coursSource);

// ---- Walks ---------------------------------------------------------------------------------------------
// Through index 3 on a snapshot, the table's record kept; without `tous` only the records whose weeks
// meet `semaines`.
int32_t ParcourirDisponibilitesArticle(uint8_t genreArticle, uint32_t article, uint8_t genreDisponibilite,
                                       const TypeDomaineHebdomadaire& semaines, bool tous, void* donnees,
                                       TRoutineDisponibilite routine);
int32_t ParcourirDisponibilitesArticleCourant(uint8_t genreArticle, uint8_t genreDisponibilite,
                                              const TypeDomaineHebdomadaire& semaines, bool tous, void* donnees,
                                              TRoutineDisponibilite routine);
int32_t ParcourirDisponibilitesArticleCourantObjet(uint8_t genreArticle, uint8_t genreDisponibilite,
                                                   const TypeDomaineHebdomadaire& semaines, bool tous, void* donnees,
                                                   const TMethodeDisponibilite& methode);
int32_t ParcourirToutesDisponibilitesArticle(uint8_t genreArticle, uint32_t article,
                                             const TypeDomaineHebdomadaire& semaines, bool tous, void* donnees,
                                             TRoutineDisponibilite routine);
int32_t ParcourirToutesDisponibilitesArticleCourant(uint8_t genreArticle, const TypeDomaineHebdomadaire& semaines,
                                                    bool tous, void* donnees, TRoutineDisponibilite routine);
int32_t ParcourirToutesDisponibilitesArticleObjet(uint8_t genreArticle, uint32_t article,
                                                  const TypeDomaineHebdomadaire& semaines, bool tous, void* donnees,
                                                  const TMethodeDisponibilite& methode);
int32_t ParcourirToutesDisponibilitesArticleCourantObjet(uint8_t genreArticle, const TypeDomaineHebdomadaire& semaines,
                                                         bool tous, void* donnees, const TMethodeDisponibilite& methode);
int32_t ParcourirDisponibilitesCoursCourant(uint8_t genreDisponibilite, const TypeDomaineHebdomadaire& semaines,
                                            bool tous, void* donnees, TRoutineDisponibilite routine);
int32_t ParcourirDisponibilitesCoursCourantObjet(uint8_t genreDisponibilite, const TypeDomaineHebdomadaire& semaines,
                                                 bool tous, void* donnees, const TMethodeDisponibilite& methode);
int32_t ParcourirToutesDisponibilitesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool tous, void* donnees,
                                                  TRoutineDisponibilite routine);
// Through the carrier; a group only with `developperGroupes`, then each of its members.
int32_t ParcourirDisponibilitesRessource(uint8_t genre, uint32_t ressource, uint8_t genreDisponibilite,
                                         bool developperGroupes, const TypeDomaineHebdomadaire& semaines, bool tous,
                                         void* donnees, const TMethodeDisponibilite& methode);

// The records the walks above and the queries below have read so far (the placement reads none while it runs).
uint64_t LecturesDisponibilites();

// ---- Queries -------------------------------------------------------------------------------------------
bool PlaceDansDisponibiliteCourante(uint32_t place);
bool CoursCourantIndisponibleALaPlace(uint32_t place);
// 0x10000000, 0x20000000 or 0x40000000 after the highest of kinds 0 to 2 covering the place that week.
uint32_t IndicateurDisponibiliteALaPlace(uint8_t genre, uint32_t ressource, int32_t semaine, uint32_t place);
// The flags of every week from the set's first to its last, those between included.
uint32_t IndicateursDisponibiliteSurSemaines(uint8_t genre, uint32_t ressource, uint32_t place,
                                             const TypeDomaineHebdomadaire& semaines);
uint32_t IndicateursDisponibiliteRessourceCourante(uint8_t genre, uint32_t place,
                                                   const TypeDomaineHebdomadaire& semaines);
bool RessourceIndisponibleALaPlace(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                   bool souple, uint32_t place);
std::string NomGenreArticle();
std::string NomGenreDisponibilite();
std::string TexteDomaineDisponibilite();

// The merge step of the table (its views unit): the source base's availabilities carried into the
// destination's grid and weeks.
bool FusionnerDisponibilites(TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert);

// ---- Check, dump, old layouts ---------------------------------------------------------------------
bool VerifierTableDisponibilites(bool reparer, bool signaler);
// Only the test of a range ending before it starts, over every record.
bool VerifierPlagesDisponibilites(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 article kind, 4 article, 5 first place, 6 last place,
// 7 kind, 8 weeks.
std::string TracerDisponibilite(uint32_t disponibilite, uint64_t champs, const std::string& suffixe = "",
                                int32_t indentation = 0, bool recursif = false, bool idents = false);

// An old resource number of a base before major 10 as (resource genre, record number); 0 when gone.
using TTraductionAncienneRessource = std::function<std::pair<uint8_t, uint32_t>(uint32_t ancien)>;
// The availabilities of an older base: 28-byte records from major 10 on, else a run of resources'
// then one of courses, 24 bytes each. Answers 0, or -2 when an insertion failed.
int32_t LireDisponibilitesAncienFormat(TFluxAncienFormat& flux, uint32_t premierNombre, uint32_t secondNombre,
                                       bool ajouter, uint32_t majeure,
                                       const TTraductionAncienneRessource& ressource);
