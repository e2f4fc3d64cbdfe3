#pragma once

// The parent-teacher meetings (table "RENCONTRE"): within one session, one student met through one or both of his
// guardians, one teacher and a subject, for 3 to 30 minutes; placed, a start minute of the session's day and a
// state. Two wishes (the guardians', the teacher's) say whether the meeting is to be held and give its priority.
// Placing, moving and unplacing go through the meeting calculator's one road (CrochetsRencontres::PlacerRencontre);
// the guardians attending a meeting are its links (WinRelationRencontreResponsable). Every routine acts on the
// current base and answers 0, false or an empty text for a meeting that does not exist.

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr uint32_t TailleEnregistrementRencontre = 52;
constexpr int32_t DureeRencontreMinimale = 3;
constexpr int32_t DureeRencontreMaximale = 30;

#pragma pack(push, 1)
struct TRencontre {
    VOK_MEMBRES_TETE;
    uint32_t PointeurSessionRencontre;
    uint32_t PointeurEleve;
    uint32_t PointeurClasse; // the student's class when the meeting was made, else the placeholder class
    uint32_t PointeurProfesseur;
    uint32_t PointeurMatiere;
    int32_t Place;            // start minute of the day; PlaceRencontreAucune when not placed
    int32_t Duree;            // minutes
    int32_t MeilleurePlace;   // best start minute of the last evaluation; PlaceRencontreAucune when none
    int32_t NonUrgence;       // the lower, the sooner the calculator places the meeting
    uint8_t Etat;             // EtatRencontre
    uint8_t VoeuEleve;        // VoeuRencontre, the guardians'
    uint8_t VoeuProfesseur;   // VoeuRencontre, the teacher's
    uint8_t Extraite;         // takes part in the next calculation; in memory only
    uint8_t EstIndispensable; // to be held
    uint8_t CreationManuelle; // made by hand, not from the courses
    uint32_t CodeEchec;       // the meeting solver's reason; in memory only
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRencontre, TableRencontre, AccesRencontre);

namespace EtatRencontre {
constexpr uint8_t Echec = 0, Verrouillee = 1, Figee = 2, Placee = 3, NonPlacee = 4;
} // namespace EtatRencontre
// States 1 to 3.
bool EtatPlace(uint8_t etat);

namespace VoeuRencontre {
constexpr uint8_t Facultative = 0, Souhaitee = 1, Indispensable = 2, PasDeRencontre = 3;
} // namespace VoeuRencontre

// The indexes of the table.
namespace IndexRencontre {
constexpr int32_t SessionEleveProfesseur = 3, EleveSessionProfesseur = 4, ProfesseurSessionEleve = 5, ClasseSession = 6,
                  File = 7; // File: session, extracted first, state, NonUrgence (the queue)
} // namespace IndexRencontre

// The steps of a meeting's deletion; each unit that keeps what refers to a meeting registers its own.
VOK_RANGS_SUPPRESSION(RangSuppressionRencontre, Contexte, Disponibilites, Liens);

// What the meetings ask of the calculator and of their guardian links.
struct CrochetsRencontres {
    // The meeting given a state and a start minute (PlaceRencontreAucune with state 0 or 4 to unplace it), by hand or
    // not, through the calculator's one road; false when refused.
    std::function<bool(uint32_t rencontre, uint8_t etat, int32_t place, bool manuel)> PlacerRencontre;
    // The guardians linked to the meeting, by record; the meetings the guardian is linked to, by record.
    std::function<std::vector<uint32_t>(uint32_t rencontre)> ResponsablesDeRencontre;
    std::function<std::vector<uint32_t>(uint32_t responsable)> RencontresDuResponsable;
    // A link made or withdrawn; false when refused.
    std::function<bool(uint32_t rencontre, uint32_t responsable)> LierResponsable;
    std::function<bool(uint32_t rencontre, uint32_t responsable)> DelierResponsable;
};
VOK_CROCHETS(CrochetsRencontres, PlacerRencontre, ResponsablesDeRencontre, RencontresDuResponsable, LierResponsable,
             DelierResponsable);
CrochetsRencontres& CrochetsDesRencontres();

// ---- Creation and deletion ---------------------------------------------------------------------------------

// A cleared record given the values of a new meeting: not placed, 5 minutes, the placeholder class, teacher and
// subject, extracted, both wishes 1 (so to be held), not made by hand.
void InitialiserRencontre(TRencontre& rencontre);
// Refused for a session or a student that does not exist, or a teacher that does not exist or is the placeholder;
// the student's class (the placeholder without one) and the session's default length. The meeting made is current.
bool CreerRencontre(uint32_t session, uint32_t eleve, uint32_t professeur);
// A copy of the current meeting, not placed and extracted, made current; with its student's guardians linked to it
// when asked. 0 when refused, else the copy.
uint32_t DupliquerRencontre(bool avecResponsables);
// The meeting with its guardian links (and what else hangs on it).
bool SupprimerRencontre();
bool SupprimerRencontreN(uint32_t rencontre);
// From the list's last entry; those deleted leave the list. True for an empty list or when one was deleted.
bool SupprimerRencontres(TListeCardinaux& rencontres);
// The guardian leaves the current meeting, which goes when he was its only guardian.
bool RetirerResponsableDeRencontre(uint32_t responsable);

// ---- Setters of the current meeting (each under its treatment code) ---------------------------------------

bool ModifierClasseRencontre(uint32_t classe);   // the class must exist
bool ModifierMatiereRencontre(uint32_t matiere); // the subject must exist
bool ModifierPlaceRencontre(int32_t minute);     // none: the calculator's
// Refused outside 3..30, and for a placed meeting beyond the longest duration it can take downward at its place.
bool ModifierDureeRencontre(int32_t duree);
// The calculator's: the base is not marked modified.
bool ModifierMeilleurePlace(int32_t minute);
bool ModifierNonUrgence(int32_t valeur);
bool ModifierEtatRencontre(uint8_t etat);
// After the write, EstIndispensable follows the wishes; a meeting no longer to be held leaves its place.
bool ModifierVoeuEleve(uint8_t voeu);
bool ModifierVoeuProfesseur(uint8_t voeu);
bool ModifierEstIndispensable(bool indispensable);
bool ModifierCreationManuelle(bool manuelle);
// Refused when on for a meeting not to be held; no treatment, the base not marked modified.
bool MarquerExtraite(bool extraite);
// The same for meeting n, the current record kept.
bool ModifierDureeRencontreN(uint32_t rencontre, int32_t duree);
bool ModifierMatiereRencontreN(uint32_t rencontre, uint32_t matiere);
bool ModifierVoeuEleveN(uint32_t rencontre, uint8_t voeu);
bool ModifierVoeuProfesseurN(uint32_t rencontre, uint8_t voeu);
bool MarquerExtraiteN(uint32_t rencontre, bool extraite);
// The same for a list; the list keeps the meetings whose change failed. True when one succeeded.
bool ModifierDureeRencontres(TListeCardinaux& rencontres, int32_t duree);
bool ModifierMatiereRencontres(TListeCardinaux& rencontres, uint32_t matiere);
bool ModifierEtatRencontres(TListeCardinaux& rencontres, uint8_t etat);

// ---- Readers and rules ---------------------------------------------------------------------------------------

// A copy of meeting n (a cleared one when unknown).
TRencontre LireRencontre(uint32_t rencontre);
int32_t PlaceRencontre(uint32_t rencontre);
int32_t DureeRencontre(uint32_t rencontre);
uint32_t ProfesseurRencontre(uint32_t rencontre);
uint32_t EleveRencontre(uint32_t rencontre);
uint32_t SessionDeRencontre(uint32_t rencontre);
uint8_t EtatDeRencontre(uint32_t rencontre);
uint8_t VoeuEleveRencontre(uint32_t rencontre);
uint8_t VoeuProfesseurRencontre(uint32_t rencontre);
// Not to be held: either wish 3, or both 0.
bool RencontreNonRetenue(uint8_t voeuEleve, uint8_t voeuProfesseur);
bool RencontreNonRetenue(uint32_t rencontre);
// 0 (2, 2) to 6 (1, 0), 7 for every other pair (teacher's wish first); 7 for an unknown meeting.
uint8_t PrioriteVoeux(uint8_t voeuProfesseur, uint8_t voeuEleve);
uint8_t PrioriteRencontre(uint32_t rencontre);
std::string TextePriorite(uint8_t priorite); // the class plus one
std::string TexteVoeu(uint8_t voeu);         // the key's text, empty for another value
uint32_t CouleurVoeu(uint8_t voeu);          // RGB as 0x00BBGGRR; 0 for another value
// The meeting ends after the end of the hour it starts in.
bool ChevaucheHeure(int32_t place, int32_t duree);
std::string NomEleveRencontre(uint32_t rencontre);
std::string NomProfesseurRencontre(uint32_t rencontre);
std::string LibelleMatiereRencontre(uint32_t rencontre);
uint32_t IdentRencontre(uint32_t rencontre);
uint32_t RencontreDIdent(uint32_t ident);
bool ExisteRencontre(uint32_t rencontre);
bool ExisteRencontreDIdent(uint32_t ident);
uint32_t NombreRencontresBase();
uint32_t NombreRencontresDeLaSession(uint32_t session);
uint32_t NombreRencontresPlacees(uint32_t session);
uint32_t NombreRencontresEleveDansSession(uint32_t session, uint32_t eleve);
// The minutes of the teacher's meetings of the session that are to be held, placed or not.
int32_t DureeRencontresRetenuesProfesseur(uint32_t professeur, uint32_t session);
uint32_t NombreRencontresRetenues();
uint32_t NombreRencontresSelon(uint8_t etat, uint8_t voeuEleve, uint8_t voeuProfesseur, bool extraite);
// The student's first (second) guardian when linked to the meeting, else 0.
uint32_t PremierResponsableRencontre(uint32_t rencontre);
uint32_t SecondResponsableRencontre(uint32_t rencontre);
std::vector<uint32_t> ResponsablesDeRencontre(uint32_t rencontre);
uint32_t NombreResponsablesRencontre(uint32_t rencontre);
bool ResponsableDeRencontre(uint32_t responsable, uint32_t rencontre);
// The resource is the meeting's teacher (genre 2) or one of its guardians (genre 3).
bool RessourceDeRencontre(uint32_t rencontre, uint8_t genre, uint32_t ressource);
// The current meeting is placed and, at its place, the guardian has another placed meeting of the session or is
// unavailable.
bool ResponsableEnConflit(uint32_t responsable);
// The longest duration the current meeting can take at its place, growing downward (direction > 0) or upward
// (< 0): never across an hour, out of its session, over another placed meeting of its teacher or guardians, nor
// beyond 30 minutes. 0 for direction 0, 3 without permission, 30 for a meeting not placed.
int32_t DureeMaximaleALaPlace(int32_t direction, bool permis = true);

// ---- Walks: each meeting current in turn until the routine answers true (that answer); the routine may delete
// the current meeting; the current record kept ---------------------------------------------------------------

bool PourChaqueRencontreDeLaSession(uint32_t session, const std::function<bool()>& routine);
bool PourChaqueRencontreDeLEleve(uint32_t eleve, const std::function<bool()>& routine);
bool PourChaqueRencontreEleveDeSession(uint32_t session, uint32_t eleve, const std::function<bool()>& routine);
bool PourChaqueRencontreDuProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool PourChaqueRencontreDuProfesseurDansSession(uint32_t session, uint32_t professeur,
                                                const std::function<bool()>& routine, bool placeesSeules = false);
bool PourChaqueRencontreDuResponsableDansSession(uint32_t session, uint32_t responsable,
                                                 const std::function<bool()>& routine, bool placeesSeules = false);
bool PourChaqueRencontreDeClasse(uint32_t classe, const std::function<bool()>& routine);
bool PourChaqueRencontreDeClasseDansSession(uint32_t classe, uint32_t session, const std::function<bool()>& routine);
bool PourChaqueRencontreDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
// The records of those walks, in the walk's order.
std::vector<uint32_t> RencontresDeLaSession(uint32_t session);
std::vector<uint32_t> RencontresDuProfesseurDansSession(uint32_t session, uint32_t professeur, bool placeesSeules);
std::vector<uint32_t> RencontresDuResponsableDansSession(uint32_t session, uint32_t responsable, bool placeesSeules);
std::vector<uint32_t> RencontresEleveDansSession(uint32_t session, uint32_t eleve);

// ---- Check, dump -----------------------------------------------------------------------------------------------

// The seven tests of each meeting: its session, student, teacher (not the placeholder), class, subject, and its
// place by its state.
bool VerifierTableRencontre(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 session, 4 student, 5 teacher, 6 class, 7 subject, 8 place, 9 length,
// 10 best place, 11 urgency, 12 and 13 the wishes, 14 to be held, 15 made by hand.
inline constexpr cadre::TraceCourant<TableRencontre> TracerRencontre{};
inline constexpr cadre::TraceNumero<TableRencontre> TracerRencontreN{};
