#pragma once

// The weekly timetable: a course is placed once for the year, and the weeks change it. The state of each week
// lies in the course table itself (substitute courses of status 2, 3 and 4 that exist in their weeks only), in
// the substitution links (RELATIONCOURSSUBSTITUT) and in the course cancellations (ANNULATIONCOURS). The one
// service object keeps them coherent: it applies absences to courses and restores them, creates, shortens,
// merges and deletes substitute courses, makes room for them, and tells the open views what changed.
// Everything works on the current base; the course table's current record is put back unless said otherwise.

#include "framework/base/Exception.h"
#include "framework/time/Semaines.h"
#include "model/courses/WinAnalyseSuperposition.h"

#include <cstdint>
#include <string>
#include <vector>

// What a view of the weekly timetable is told, in this order of calls.
class IObservateurEmploiDuTemps {
public:
    virtual ~IObservateurEmploiDuTemps() = default;
    // A course was created, placed or changed in the weeks.
    virtual void CoursPose(uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
    // The weekly state of the course changed in the weeks (cancelled, restored, replaced).
    virtual void CoursModifie(uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
    // The substitute course is about to go, `remplacant` (0: none) takes its role.
    virtual void CoursRemplace(uint32_t cours, uint32_t remplacant) = 0;
    virtual void ToutActualiser() = 0;
};

// ---- Errors of the placing of a substitute --------------------------------------------------------------
class EErreurPoseSubstitut : public Exception {
public:
    using Exception::Exception;
};

// Flags of a place check.
namespace DrapeauPoseSubstitut {
constexpr uint16_t Absent = 0x100, Ferie = 0x200;
constexpr uint16_t ErreurFairePlace = 0x308; // with make room
constexpr uint16_t ErreurStricte = 0x378;    // without
} // namespace DrapeauPoseSubstitut

class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitut {
public:
    EErreurPoseSubstitutFairePlace(uint16_t drapeaux, const TOccupationCours& occupation,
                                   std::vector<uint32_t> coursGenants);
    static std::string Texte(uint16_t drapeaux);
    uint16_t Drapeaux;
    TOccupationCours Occupation;
    std::vector<uint32_t> CoursGenants; // sorted
};

class EErreurPoseSubstitutSansRessource : public EErreurPoseSubstitut {
public:
    EErreurPoseSubstitutSansRessource();
};

// ---- The service object ------------------------------------------------------------------------------
class TEmploiDuTempsParSemaine {
public:
    using S = TypeDomaineHebdomadaire;

    // Observers, in registration order; not owned.
    bool AjouterObservateur(IObservateurEmploiDuTemps* observateur);
    bool RetirerObservateur(IObservateurEmploiDuTemps* observateur);

    // The hold counter: while it is above 0 the make-room cancellations wait; the release of the last hold
    // re-examines the weeks gathered, once.
    void SuspendreRecalcul();
    void ReprendreRecalcul();
    int32_t NiveauSuspension() const { return FSuspension; }
    const S& SemainesEnAttente() const { return FEnAttente; }
    class [[nodiscard]] TSuspension {
    public:
        explicit TSuspension(TEmploiDuTempsParSemaine& e) : FE(e) { FE.SuspendreRecalcul(); }
        ~TSuspension() { FE.ReprendreRecalcul(); }
        TSuspension(const TSuspension&) = delete;
        TSuspension& operator=(const TSuspension&) = delete;

    private:
        TEmploiDuTempsParSemaine& FE;
    };

    // ---- Weekly state of a course ----
    bool CoursAnnuleOuRemplaceDansSemaines(uint32_t cours, const S& semaines) const;
    S SemainesAnnuleesOuRemplacees(uint32_t cours) const;
    uint16_t ComparerSubstitutAuCours(uint32_t substitut, const S& semaines) const;
    static uint8_t GenreDeSubstitution(uint16_t drapeaux);
    // The current course, a substitute, lies outside its normal course (weeks or places).
    bool SubstitutHorsCours() const;

    // ---- Absences ----
    // Applies a cause (an absence, or -1) to the course in the weeks; `annulees` the weeks newly cancelled.
    // Answers how many substitutes of the parts outside the absence or of co-teaching could not be made
    // (each traced).
    uint32_t AppliquerAbsenceAuCours(uint32_t cours, const S& semaines, S& annulees, bool suivre, int32_t cause);
    // False when the restored course does not fit back at its place.
    bool RetablirCours(uint32_t cours, const S& semaines, bool repositionner, int32_t cause);
    // The parts of the course outside the absence in its first and last weeks, created or removed; answers
    // how many could not be.
    uint32_t DecouperCoursAutourAbsence(bool creer, uint32_t cours, const S& semaines, uint32_t absence);
    // The parts covered by a teacher's absence of a co-taught course, without the absent teacher.
    uint32_t TraiterCoEnseignement(bool creer, uint32_t cours, const S& semaines, uint32_t absence);
    void SupprimerSubstitutsPartiels(uint32_t cours, uint32_t modele, uint32_t duree, uint32_t place, const S& semaines);

    // ---- Substitute courses ----
    void SupprimerSubstitut(uint32_t substitut, uint32_t remplacant);
    // Answers the weeks left (the course deleted when none).
    S RetirerSemainesSubstitut(uint32_t substitut, const S& semaines, uint32_t remplacant);
    // The current course merged with its identical siblings; answers the weeks it ends with (empty while the
    // course model's merge counter holds).
    S FusionnerSubstitut();
    void FusionnerTousLesSubstituts();
    // Identical but for their weeks; a place or length of 0xFFFFFFFF is b's own.
    bool SubstitutsIdentiques(uint32_t a, uint32_t b, uint32_t place = UINT32_MAX, uint32_t duree = UINT32_MAX) const;
    bool RelationSubstitutCoherente(uint32_t cours) const;
    void TransfererAnnulationsEtSubstitutions(uint32_t ancien, uint32_t nouveau, const S& semaines);
    void RecalculerAnnulationsFairePlace(const S& semaines);
    // The substitutes of the course in which a teacher replaces one of its teachers, within its span.
    std::vector<uint32_t> SubstitutsRemplacantsDansCours(uint32_t cours, const S& semaines) const;
    // Who stands in for the course over the weeks: for each substitute whose classes and parts hold all the
    // course's, each of its teachers who is not a teacher of the course (mode 1: one who is, too, when the
    // substitute lies outside the course's weeks or span), with the substitute and the subject he teaches
    // there; by teacher then substitute.
    struct TRemplacant {
        uint32_t Professeur = 0;
        uint32_t Substitut = 0;
        uint32_t Matiere = 0;
        bool operator==(const TRemplacant&) const = default;
    };
    std::vector<TRemplacant> RemplacantsDuCoursSurSemaines(uint32_t cours, const S& semaines, uint8_t mode) const;
    // The substitutes of the teacher over the weeks in which he stands in (as RemplacantsDuCoursSurSemaines
    // counts him; mode 2: only a one-for-one swap of teachers), ascending.
    std::vector<uint32_t> SubstitutionsDuProfesseur(uint32_t professeur, const S& semaines, uint8_t mode) const;

    // ---- Placing substitute courses ----
    // Checks the place of the current course for the occupation and, with make room, cancels or shortens
    // what hinders it; raises EErreurPoseSubstitutFairePlace, or "Le cours dépasse de la grille".
    void VerifierEtFairePlace(const S& semaines, uint32_t place, const S& semainesLiberees, uint32_t coursRemplace,
                              bool fairePlace, uint32_t duree);
    uint32_t CreerSubstitut(uint32_t modele, const S& semainesDuModele, bool exclureRessources, bool permanence,
                            bool fairePlace, uint32_t duree, uint32_t place, const S& semaines);
    // A temporary course (not placed, never written) built as a substitute of the model; 0 for a father.
    uint32_t CreerCoursTemporaire(uint32_t modele, const S& semainesDuModele, uint32_t duree, const S& semaines);
    // The current temporary course made a placed substitute of `cours` (0 when it no longer exists after).
    uint32_t PoserCoursTemporaire(uint32_t& cours, const S& semaines, bool fairePlace, uint32_t place);
    // The current temporary course made a placed course of its own on the weeks, a substitute of `modele`
    // when given, else an exceptional course (no normal course); 0 when none was made. Raises as
    // VerifierEtFairePlace does when the place is not free.
    uint32_t CreerCoursExceptionnel(uint32_t modele, const S& semaines, uint32_t place, bool fairePlace);
    // A substitute of the course in which `remplace` (genre) gives way to `remplacant`, and optionally the
    // rooms to `salle` (-1: none; 0: unchanged). 0 resources mean none.
    uint32_t PoserSubstitutAvecRemplacant(uint32_t cours, uint8_t genre, bool fairePlace, uint32_t duree, uint32_t place,
                                          const S& semaines, const S& semainesDuModele, int64_t salle,
                                          uint32_t remplacant, uint32_t remplace);
    // The current course copied as a substitute for the weeks (of its normal course, or of `coursNormal`).
    uint32_t DupliquerCoursCourant(const S& semaines, uint32_t coursNormal);
    void DeplacerCoursDansSemaines(const S& semaines, uint32_t place, bool fairePlace, uint32_t duree);
    // The per-genre resources the substitute of the model cannot take at the occupation: those of the
    // courses hindering it there and those absent then.
    void RessourcesAExclure(const S& semainesDuModele, const S& semaines, std::vector<std::pair<uint8_t, uint32_t>>& exclues,
                            uint32_t modele, uint32_t duree, uint32_t place);

    // ---- Absence being removed: not counted as absent while its courses are put back ----
    uint32_t AbsenceIgnoree = 0;
    // A resource of the current course is absent during the occupation.
    bool RessourceAbsente(uint32_t cours, const TOccupationCours& occupation) const;

    // The snapshot of the pending weeks with the base's tables: taken before the tables', kept once they are.
    void Dupliquer();
    void CopieFaite();
    void Liberer();
    void Restaurer(bool garder);

    // Notifications (exceptions of an observer swallowed).
    void NotifierCoursPose(uint32_t cours, const S& semaines);
    void NotifierCoursModifie(uint32_t cours, const S& semaines);
    void NotifierCoursRemplace(uint32_t cours, uint32_t remplacant);
    void NotifierToutActualiser();

private:
    void ChangementApplication();
    // The place of the course's occurrence, also while a substitute is kept out of the way.
    uint32_t PlaceOccurrence(uint32_t cours) const;
    // The current temporary course placed as a real course on `semainesCours` (PoserCoursTemporaire).
    uint32_t PoserTemporaire(uint32_t& cours, const S& semainesCours, const S& semaines, bool fairePlace,
                             uint32_t place);
    uint32_t FCoursSuspendu = 0, FPlaceSuspendue = 0;
    std::vector<IObservateurEmploiDuTemps*> FObservateurs;
    int32_t FSuspension = 0;
    S FEnAttente{};
    S FCopieEnAttente{};
    bool FCopie = false;
};

TEmploiDuTempsParSemaine& EmploiDuTempsParSemaine();

void InscrireEmploiDuTempsParSemaine();

// ---- What the absences ask of it ----
// The current absence applied to every occurrence it touches, with its substitutes; answers how many
// substitutes could not be made.
uint32_t AppliquerAbsenceCouranteAuxCours();
// The courses the absence cancelled restored; `nonRemis` receives those that did not fit back.
bool RestaurerCoursDeAbsence(uint32_t absence, bool repositionner, std::vector<uint32_t>* nonRemis = nullptr);
// The absences met by the course at its occupation applied to it again (no follow-up).
void AppliquerAbsencesAuCours(uint32_t cours);
// After the course was placed: its cancellations and substitutes follow its weeks, the absences it meets
// are applied to it again.
void MettreAJourSubstitutionsDuCours(uint32_t cours);
// The courses last left out by RestaurerCoursDeAbsence.
const std::vector<uint32_t>& CoursNonRemisDerniereRestauration();
