#pragma once

// The guardians of each student: one link per student naming its first and second guardian, whether
// each is convened to the meetings, whether they are met apart, and the GEP numbers. The unit also
// cleans the links when a guardian goes and answers the guardian questions that need the links.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TResponsablesEleve {
    VOK_MEMBRES_TETE;
    int32_t NumeroEREGEP;
    int32_t NbEnfantsACharge;
    int32_t NbEnfantsSecondDegre;
    int32_t NbEnfantsEtablissement;
    uint32_t Responsable1; // none allowed
    uint8_t Responsable1Convoque;
    uint32_t Responsable2; // none allowed
    uint8_t Responsable2Convoque;
    uint32_t Eleve; // required, one link per student
    uint8_t RencontresSeparees;
};
#pragma pack(pop)

// Its registration: the table, the cleaning of the links when a guardian goes, the guardians' use of links
// and the removal of guardians without students when an old base is converted.
VOK_UNITE_TABLE(TResponsablesEleve, TableResponsablesEleve, AccesResponsablesEleve);

// What the parent-teacher meetings tell the links and do for them; every member is optional (a
// student is then concerned by no session and no meeting moves).
struct CrochetsRencontresResponsables {
    // The student has a meeting in the session; the class is linked to the session.
    std::function<bool(uint32_t eleve, uint32_t session)> EleveARencontreDansSession;
    std::function<bool(uint32_t classe, uint32_t session)> ClasseDansSession;
    // The meetings of the session about the student that the guardian attends, in record order.
    std::function<std::vector<uint32_t>(uint32_t responsable, uint32_t eleve, uint32_t session)> RencontresDuResponsable;
    std::function<uint32_t(uint32_t rencontre)> NombreResponsablesRencontre;
    std::function<bool(uint32_t rencontre, uint32_t responsable)> ResponsableDansRencontre;
    std::function<void(uint32_t rencontre, uint32_t responsable)> LierResponsable;
    std::function<void(uint32_t rencontre, uint32_t responsable)> DelierResponsable;
    // A copy of the meeting, not placed; 0 when refused.
    std::function<uint32_t(uint32_t rencontre)> CopierRencontreNonPlacee;
    std::function<void(uint32_t rencontre)> SupprimerRencontre;
    // A placed meeting where the guardian is unavailable is taken out of its place.
    std::function<void(uint32_t rencontre, uint32_t responsable)> DeplacerSiResponsableIndisponible;
};
VOK_CROCHETS(CrochetsRencontresResponsables, EleveARencontreDansSession, ClasseDansSession, RencontresDuResponsable,
             NombreResponsablesRencontre, ResponsableDansRencontre, LierResponsable, DelierResponsable,
             CopierRencontreNonPlacee, SupprimerRencontre, DeplacerSiResponsableIndisponible);
CrochetsRencontresResponsables& CrochetsDesRencontresResponsables();

bool ChercherResponsablesEleveCourant();
bool ChercherResponsablesEleve(uint32_t eleve);
bool Responsable1ConvoqueEleve(uint32_t eleve);
bool Responsable2ConvoqueEleve(uint32_t eleve);
bool RencontresSepareesEleve(uint32_t eleve);
// 1 first, 2 second, 0 otherwise.
int32_t RangResponsableCourantDansLien();
int32_t RangResponsableEleve(uint32_t responsable, uint32_t eleve);
// 0 no guardian, 1 one guardian or two met together, 2 two met apart.
int32_t SituationResponsablesEleveCourant();
int32_t SituationResponsablesEleve(uint32_t eleve);
bool EstResponsable1DuLienCourant(uint32_t responsable);

// Refused for an unknown student or one that already has its link; the link made is current.
bool CreerResponsablesEleve(uint32_t eleve);
bool AjouterResponsablesEleveCourant();
// None or an existing guardian.
bool ModifierResponsable1ResponsablesEleveCourant(uint32_t responsable);
bool ModifierResponsable2ResponsablesEleveCourant(uint32_t responsable);
bool ModifierRencontresSepareesCourant(bool separees);
bool ModifierResponsable1ConvoqueCourant(bool convoque);
bool ModifierResponsable2ConvoqueCourant(bool convoque);
bool ModifierNumeroEREGEPCourant(int32_t numero);
bool SupprimerResponsablesEleveCourant(bool forcer);
// The current guardian leaves the current link, which goes when it names nobody.
bool RetirerResponsableCourantDuLien();

// Walkers: stop at the first true answer and give it; positions restored.
using TRoutineLien = std::function<bool()>;
bool ParcourirLiensDeResponsable(uint32_t responsable, const TRoutineLien& routine);
bool ParcourirLiensDuResponsableCourant(const TRoutineLien& routine);
bool ParcourirLiensDEleve(uint32_t eleve, const TRoutineLien& routine);
bool ParcourirLiensDeLEleveCourant(const TRoutineLien& routine);
// The link and the student current.
bool ParcourirEnfantsDeResponsable(uint32_t responsable, const TRoutineLien& routine);
bool ParcourirEnfantsDuResponsableCourant(const TRoutineLien& routine);
// The name the students' walkers know them by: the same routines.
inline constexpr auto& ParcourirElevesDeResponsable = ParcourirEnfantsDeResponsable;
inline constexpr auto& ParcourirElevesDeResponsableCourant = ParcourirEnfantsDuResponsableCourant;
// quels: 1 first, 2 second, 3 both; the guardian current, the first before the second.
bool ParcourirResponsablesDEleve(int32_t quels, uint32_t eleve, const TRoutineLien& routine);
bool ParcourirResponsablesConvoquesDEleve(int32_t quels, uint32_t eleve, const TRoutineLien& routine);
bool ParcourirResponsablesDeLEleveCourant(int32_t quels, const TRoutineLien& routine);
uint32_t NombreResponsablesEleve(int32_t quels, uint32_t eleve);
void ListeResponsablesEleveCourant(int32_t quels, TListeCardinaux& liste);
void ListeResponsablesEleve(int32_t quels, uint32_t eleve, TListeCardinaux& liste);
void ListeResponsablesConvoquesEleve(int32_t quels, uint32_t eleve, TListeCardinaux& liste);

// ---- Meeting sessions ----
// A student is concerned by a session when it has a meeting there or its class is linked to it.
bool EleveConcerneParSession(uint32_t eleve, uint32_t session);
// The guardian's students concerned by the session, as ParcourirEnfantsDeResponsable.
bool ParcourirEnfantsDeResponsableDansSession(uint32_t responsable, uint32_t session, const TRoutineLien& routine);
// The students whose link names both guardians (either order) concerned by the session, by link
// record order; the link and the student current.
bool ParcourirEnfantsCommunsDansSession(uint32_t a, uint32_t b, uint32_t session, const TRoutineLien& routine);
uint32_t NombreEnfantsDeResponsableDansSession(uint32_t responsable, uint32_t session);
uint32_t NombreEnfantsCommunsDansSession(uint32_t a, uint32_t b, uint32_t session);
bool ResponsablePlusieursEnfantsDansSession(uint32_t responsable, uint32_t session);
// With exactly two guardians, whether their students concerned by the session are the same; true
// otherwise.
bool ResponsablesMemesEnfantsDansSession(uint32_t eleve, uint32_t session);
// The meetings of the student's two guardians in the session follow its RencontresSeparees flag.
void AppliquerRencontresSepareesEleve(uint32_t eleve, uint32_t session);
// Each meeting of the first guardian (lower record) that the other attends too is split: the other
// leaves it for a copy, not placed.
void SeparerRencontresEleveCourant(uint32_t session);
// The other guardian leaves its own meetings about the student and joins those of the kept one (the
// first when it has any), which leave their place where it is unavailable.
void RegrouperRencontresEleveCourant(uint32_t session);

// The guardians of a student, through its link.
bool ChercherResponsable1EleveCourant();
bool ChercherResponsable2EleveCourant();
bool ChercherResponsable1Eleve(uint32_t eleve);
bool ChercherResponsable2Eleve(uint32_t eleve);
uint32_t Responsable1EleveCourant();
uint32_t Responsable2EleveCourant();
uint32_t Responsable1Eleve(uint32_t eleve);
uint32_t Responsable2Eleve(uint32_t eleve);
// quels 1, 2 or 3 (both joined by " et de " with `de`, else " et "); empty when missing.
std::string NomsResponsablesEleveCourant(int32_t quels, bool de);
std::string NomsResponsablesEleve(uint32_t eleve, int32_t quels, bool de);
// The guardians that are no student's first or second guardian go.
bool SupprimerResponsablesSansEleve();
// Guardian 1 or 2 of a student being deleted: deleted when the student was its only one, else taken
// out of the student's link (a link left without guardian goes).
void DetacherResponsableDeEleve(uint32_t eleve, int32_t rang);

// The four tests, stopping at the first fault.
bool VerifierResponsablesEleveCourant(bool reparer, bool signaler);
std::string TracerResponsablesEleveCourant(uint64_t champs, const std::string& suffixe = "",
                                           int32_t indentation = 0, bool recursif = false, bool idents = false);
std::string TracerResponsablesEleve(uint32_t lien, uint64_t champs, const std::string& suffixe = "",
                                    int32_t indentation = 0, bool recursif = false, bool idents = false);
