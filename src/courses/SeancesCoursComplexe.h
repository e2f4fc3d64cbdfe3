#pragma once

// What the complex course editor does to the sessions of a father, apart from its window: a resource of the
// father given to a session (or promoted to the group it completes there), a session's resource replaced or
// removed, a session duplicated, deleted or emptied, its alternation or weighting changed, and a class's
// partition dropped from every session. Each change takes the session off its place, changes it and puts it
// back at the same place in the same state, with the base verifier off for the time of the change.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The base verifier switched off while this lives; its former value comes back on every path.
class TSansVerificateurDeBase {
public:
    TSansVerificateurDeBase();
    ~TSansVerificateurDeBase();
    TSansVerificateurDeBase(const TSansVerificateurDeBase&) = delete;
    TSansVerificateurDeBase& operator=(const TSansVerificateurDeBase&) = delete;

private:
    bool FAvant = false;
    bool FLu = false;
};

// ---- The distribution-untouched marks: what the distribution may keep of its last run.
namespace MarqueRepartition {
constexpr uint8_t Seances = 0, Eleves = 1, Salles = 2, Matiere = 3, Alternance = 4, Ponderation = 5,
                  Professeurs = 6, Durees = 7, Nombre = 8;
} // namespace MarqueRepartition
bool& MarqueRepartitionIntacte(uint8_t marque);
// Every mark at once (the precisions window sets them after a mode change).
void FixerMarquesRepartition(bool valeur);
bool ToutesMarquesRepartitionIntactes();

// What the editor asks of the service repartition; empty members are skipped.
struct CrochetsSeancesCoursComplexe {
    // The father's volatile sessions re-evaluated after a change cleared a mark.
    std::function<void()> ReevaluerSeancesVolatiles;
    // The father's group precisions of the teacher rebuilt after a session's groups, classes or parts changed.
    std::function<void(bool ajoutee, uint32_t ressource, uint8_t genre, uint32_t professeur)>
        ReconstruirePrecisionsApresSeance;
    // The father's precisions checked by trial distributions after a group, class or part of its lessons was
    // replaced (`remplacee`) or removed.
    std::function<void(uint8_t genre, uint32_t ressource, bool remplacee)> AjusterPrecisionsApresRemplacement;
};
VOK_CROCHETS(CrochetsSeancesCoursComplexe, ReevaluerSeancesVolatiles, ReconstruirePrecisionsApresSeance,
             AjusterPrecisionsApresRemplacement);
CrochetsSeancesCoursComplexe& CrochetsDesSeancesCoursComplexe();

// ReevaluerSeancesVolatiles under the wait window.
void ReevaluerSeancesVolatilesSousPatience();

// ---- The grid's hit test
// A point of the grid's client area against its cells: the column (from 0), the row (from 0, the column's
// first shown row added) and the half of the column (0 left, week A; 1 right, week B).
struct TCoupGrilleSeances {
    bool Dedans = false;
    int32_t Colonne = -1;
    int32_t Ligne = -1;
    uint8_t Demi = 0;
};
TCoupGrilleSeances TesterCoupGrilleSeances(int32_t x, int32_t y, int32_t defilement, int32_t largeur, int32_t hauteur,
                                           int32_t titreLignes, int32_t titreColonnes, int32_t colonnesVisibles,
                                           int32_t lignesVisibles, int32_t premiereLigne);
// A block from `premiere` over `nombre` rows on the half `demi` (2 both) covers the row in the half clicked.
bool BlocALaLigne(int32_t premiere, int32_t nombre, uint8_t demi, int32_t ligne, uint8_t demiCliquee);
// The session of the father holding the teacher whose block covers the row (relative to the father) in the
// half; 0 when none. Sessions are tried in record order.
uint32_t SeanceALaLigne(uint32_t pere, uint32_t professeur, int32_t ligne, uint8_t demiCliquee);

// The components of a group (classes first, then parts), as (genre, resource).
std::vector<std::pair<uint8_t, uint32_t>> ComposantesDuGroupeParGenre(uint32_t groupe);

// ---- Resource changes on the current course (a session)
// The change in progress: its genre, the session's resource it replaces or removes (0 when adding) and the
// slot of the removed row.
struct TEditionSeance {
    uint8_t GenreEdite = 0;
    uint32_t RessourceEditee = 0;
    uint8_t RubriqueEditee = 0;
};
TEditionSeance& EditionSeance();

// The resource belongs to the course only through one of its groups over the weeks.
bool RessourceViaGroupeSeulement(uint8_t genre, uint32_t ressource, uint32_t cours,
                                 const TypeDomaineHebdomadaire& semaines);
// Every class and part of the group, the resource excepted, has a link of its own with the session.
bool GroupeCompletDansSeance(uint32_t seance, uint32_t groupe, uint32_t ressource, uint8_t genre,
                             const TypeDomaineHebdomadaire& semaines);
// The first group of the father (in record order) meeting the weeks with the resource among its components
// that the resource completes in the session; 0 when none.
uint32_t GroupePromu(uint32_t seance, uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);

// Adds a resource of the father to the current session with its checks; the refusal's text (already
// translated) is shown as information. The course table is left on the session.
bool AjouterLaRessourceNumeroDuGenreAuCoursCourant(uint8_t genre, uint32_t ressource);
// The reason a resource of the father may not join the current session, empty when it may.
std::string RefusAjoutSeance(uint8_t genre, uint32_t ressource);
// Removes a resource from the current session without question.
void SupprimerLaRessourceNumeroDuGenreDuCoursCourant(uint8_t genre, uint32_t ressource);
// On the current session, EditionSeance() telling the genre and the replaced resource: adds, replaces or
// removes (nouvelle 0) a teacher or a room, or a group, class or part.
void ChangerProfesseurOuSalleSeance(uint32_t nouvelle);
void ChangerRessourceDeGroupeSeance(uint8_t genre, uint32_t nouvelle);
void MarquerRessourcesChangees(uint32_t nouvelle);
// The current session takes the subject (and its modality), at the same place and state.
void ChangerMatiereSeance(uint32_t matiere, uint32_t modalite);
// The subject chosen for the current session: given to it, to the father's link with its teacher when all
// that teacher's sessions now share it, and the volatile sessions re-evaluated.
void AppliquerMatiereSeance(uint32_t matiere, uint32_t modalite);
// The chooser's resource applied to the session: EditionSeance().RessourceEditee (0 when adding) replaced
// by the candidate, after the question; a class or part completing a father group brings the group. False
// when refused or answered No. The course table is left on the session.
bool AjouterOuRemplacerRessourceSeance(uint8_t genre, uint32_t candidat, uint32_t seance);
// The alternation or weighting given to the current session (with the father's teacher link when all that
// teacher's sessions now share it), the volatile sessions re-evaluated.
void ChangerAlternanceSeance(uint32_t alternance);
void ChangerPonderationSeance(uint32_t ponderation);

// ---- Session commands
// The current session copied at the first free place of its father; the copy is current. 0 when nothing
// was made.
uint32_t DupliquerSeanceCourante(const TypeDomaineHebdomadaire& semaines);
// Options of an emptying: groups, classes and parts; rooms; subject (the bits of OptionsVidage).
namespace OptionVidage {
constexpr uint16_t Eleves = 1u << 2, Salles = 1u << 3, Matiere = 1u << 4;
} // namespace OptionVidage
// The current course emptied of what the options say (teachers always stay), at the same place and state.
void ViderSeanceCourante(uint16_t options);
// The father's precisions of the teacher lose what an emptying removed (waits for the repartition).
void OublierPrecisionsSeanceVidee(uint32_t pere, uint32_t professeur, uint16_t options);
// The sons of the father in record order.
std::vector<uint32_t> SeancesEnOrdreDEnregistrement(uint32_t pere);

// ---- Partitions
// The parts of the partition leave every son of the father, with the groups they belong to.
void RetirerPartiesDePartitionDesSeances(uint32_t pere, uint32_t partition);

// Fills what the course model asks of the sessions (the copy position of a session).
void InscrireSeancesCoursComplexe();
