#pragma once

// What the councils workgroup keeps around one council session: the two day models of the council planning (the
// councils of an open day, the courses that keep the selected council's participants busy that day), cut into
// blocks the grid draws; the changes of a session's dates and daily window applied to its councils; the priority
// of courses for a session; the session weeks that become the displayed weeks.

#include "councils/WinSessionConseil.h"
#include "framework/base/Crochets.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/containers/VokList.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "lists/ui/FicheListeGenre.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TBloc;
class TCustomGrille;
struct TCours;

// What the session changes and the occupation ask of the council planning grid, filled by its unit.
struct CrochetsPlanningSession {
    // The planning is shown.
    std::function<bool()> PlanningAffiche;
    // The course taken out of the planning shown (false) or shown again (true); whether something changed.
    std::function<bool(uint32_t cours, bool montrer)> ActualiserCoursDansPlanning;
};
VOK_CROCHETS(CrochetsPlanningSession, PlanningAffiche, ActualiserCoursDansPlanning);
CrochetsPlanningSession& CrochetsDuPlanningSession();
// Through the hook; false without a planning.
bool ActualiserCoursDuPlanning(uint32_t cours, bool montrer);

// What a day of the council planning asks of its grid: its column painted again.
class IGrilleJourneesConseils {
public:
    virtual ~IGrilleJourneesConseils() = default;
    virtual void RedessinerJourneeConseil(const TObject* journee) = 0;
};

// What both day models share: the day's geometry in session places, one sorted set of courses per place of the
// day, and the blocks cut from them (maximal runs of places linked by a course).
class TJourneeConseils : public TObject {
public:
    ~TJourneeConseils() override;
    TJourneeConseils(const TJourneeConseils&) = delete;
    TJourneeConseils& operator=(const TJourneeConseils&) = delete;

    TCustomGrille* Grille() const { return FGrille; }
    uint32_t Session() const { return FSession; }
    double Date() const { return FDate; }
    // The session place of the day's first place, and the places of the day (0 outside the session).
    uint32_t PremierePlace() const { return FPremierePlace; }
    int32_t PlacesParSequence() const { return FPlacesParSequence; }
    uint32_t NombrePlaces() const { return static_cast<uint32_t>(FPlaces.size()); }
    // The courses at one place of the day (from 0); null outside.
    const TListeCardinaux* Place(uint32_t indice) const;
    TVokList& Blocs() { return FBlocs; }
    int32_t NombreBlocs() const { return FBlocs.Nombre(); }
    // 1-based.
    TBloc* Bloc(int32_t position) const;

protected:
    TJourneeConseils(TCustomGrille* grille, uint8_t genreBloc);
    // The sets freed, the geometry of the date in the session computed, the sets made.
    void Preparer(uint32_t session, double date);
    // Blocks hidden and freed, sets emptied.
    void Vider();
    // The blocks over the places [debut, fin) of the day.
    void ConstruireBlocs(uint32_t debut, uint32_t fin);
    // The places of the day a course covers from a session place over a length, clipped to the day; false when
    // none.
    bool PlagePlaces(int64_t place, int64_t duree, uint32_t& debut, uint32_t& fin) const;
    // The course added to or taken from the places [debut, fin), the blocks around rebuilt; whether it was there.
    bool ChangerCours(uint32_t cours, uint32_t debut, uint32_t fin, bool ajouter);
    void EntrerDansPlaces(uint32_t cours, uint32_t debut, uint32_t fin);
    // The course taken from the places it stands at; whether it stood at one.
    bool RetirerCours(uint32_t cours);
    // The column painted again, and the blocks shown.
    void Terminer(bool montrer);

    uint32_t FSession = 0;
    double FDate = 0;

private:
    void LibererPlaces();

    TCustomGrille* FGrille;
    uint8_t FGenreBloc;
    uint32_t FPremierePlace = 0;
    int32_t FPlacesParSequence = 2;
    std::vector<TListeCardinaux> FPlaces;
    TVokList FBlocs;
};

// The councils placed on one open day of a session, optionally only those of one participant.
class TVokJourneeSession : public TJourneeConseils {
public:
    explicit TVokJourneeSession(TCustomGrille* grille = nullptr);

    // The filter: a participant genre (GenreParticipantConseil) and a record of that genre's table, 0 none.
    void Initialiser(uint32_t session, uint8_t genreFiltre, uint32_t participantFiltre, double date);
    void Initialiser(uint32_t session, double date);
    void Reconstruire();
    void AjouterConseil(uint32_t cours);
    bool RetirerConseil(uint32_t cours);
    bool AvecFiltre() const { return FParticipantFiltre != 0; }
    uint8_t GenreFiltre() const { return FGenreFiltre; }
    uint32_t ParticipantFiltre() const { return FParticipantFiltre; }
    // The largest 1-based position of the council in the sets of the places it covers; 0 outside the day.
    uint32_t ColonneConseil(uint32_t cours) const;
    // Every council keeps one position over all the places it covers; of councils beginning together the
    // longest take the lowest positions.
    void OrdonnerColonnes();

private:
    bool PlagesDuConseil(uint32_t cours, uint32_t& debut, uint32_t& fin) const;
    void EntrerConseilCourant();

    uint8_t FGenreFiltre = 0;
    uint32_t FParticipantFiltre = 0;
};

// The occupations (timetable courses) that keep the participants of one council, or one participant, busy on an
// open day of a session. Mode 0 every course, 1 the courses hindering the session only, 2 none.
class TVokJourneeOccGenante : public TJourneeConseils {
public:
    explicit TVokJourneeOccGenante(TCustomGrille* grille = nullptr);

    void InitialiserPourConseil(uint32_t conseil, uint8_t mode, double date);
    void InitialiserPourParticipant(uint32_t session, uint8_t genre, uint32_t participant, uint8_t mode, double date);
    void FixerMode(uint8_t mode);
    uint8_t Mode() const { return FMode; }
    uint32_t Conseil() const { return FConseil; }
    void Reconstruire();
    void AjouterOccupation(uint32_t cours);
    bool RetirerOccupation(uint32_t cours);

private:
    // The places of the day the course occupies when it qualifies.
    bool PlagesOccupation(uint32_t cours, uint32_t& debut, uint32_t& fin) const;

    uint32_t FConseil = 0;
    uint8_t FGenre = 0;
    uint32_t FParticipant = 0;
    uint8_t FMode = 0;
};

// ---- The session list

// The kind of the session lists: genre 10, the sessions in the order of their names, a row's session and the row
// of a session, the sessions of the base for the total.
const TGenreFicheListe& GenreFicheSessionsConseil();

// The base of the session list windows: the selection written makes its first session the workgroup's current
// session (its weeks the displayed weeks), of which the window keeps a copy.
class TCustomFicheListeSessionsConseils : public TFicheListeGenre {
public:
    explicit TCustomFicheListeSessionsConseils(const TGenreFicheListe& genre = GenreFicheSessionsConseil(),
                                               QWidget* parent = nullptr);

    void EcrireSelection(const TListeCardinaux& selection) override;
    // A session is its own row data; the sessions' cursor kept.
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    const TSessionConseil& SessionCourante() const { return FSession; }

private:
    TSessionConseil FSession{};
};

// The lists shown beside the session list, of one session.
class ISousListeSessionConseil : public IInterface {
public:
    static constexpr TGUID IID{0xEC188A35, 0x5097, 0x4AD0, {0xA3, 0x44, 0x3A, 0xD7, 0xE4, 0xE5, 0x26, 0xB1}};
    virtual void FixerSession(uint32_t session) = 0;
    virtual uint32_t Session() const = 0;

protected:
    ~ISousListeSessionConseil() = default;
};

// The session weeks (those of the current session, empty without one) and the occupation filter the planning
// window remembers.
const TypeDomaineHebdomadaire& SemainesSession();
uint8_t& FiltreOccupationPlanningConseils();
// The weeks from the week of the first date to that of the last become the session weeks and the displayed weeks.
void DefinirSemainesSession(double premiere, double derniere);
void ViderSemainesSession();

// The session takes the new dates when no locked council would fall outside them (refused with a message) and
// the user accepts that the placed ones outside are unplaced (asked when `demander`).
bool ChangerDatesSessionAvecConseils(uint32_t session, bool apart, bool demander, double premiere, double derniere);
// The session's councils and participants adapted to a new daily window (timetable places [debut, fin), the
// new places a sequence), under the same refusal and question.
bool ChangerHorairesSessionAvecConseils(uint32_t session, int32_t debut, int32_t fin, int32_t placesParSequence);
// Both changes of a session editor's validation: the dates, then the daily window (as above), every refusal and
// the one question asked before anything is applied; both applied, or neither. An unchanged part is left alone.
bool ChangerDatesEtHorairesSessionAvecConseils(uint32_t session, double premiere, double derniere, int32_t debut,
                                               int32_t fin, int32_t placesParSequence);
// The priority of the courses of the selection (or of every course) for the session; a course is made priority
// only where no placed council of the session lies on its places.
void ChangerPrioriteCours(uint32_t session, bool selection, bool priorite);

// A copy of a course's record, the current record kept; all zero for an unknown one.
TCours ValeursCours(uint32_t cours);

// The placed councils of the session the participant (GenreParticipantConseil) is convoked to, with their courses.
std::vector<std::pair<uint32_t, TCours>> ConseilsPlacesDuConvoque(uint32_t session, uint8_t genre, uint32_t participant);
// Every council of the session of a participant (GenreParticipantConseil): a teacher's by resource, a president's,
// or those a delegate or other participant is convoked to; in walk order, none for another genre.
std::vector<uint32_t> ConseilsDuParticipantDansSession(uint32_t session, uint8_t genre, uint32_t participant);

// The element routines of the genre of council sessions.
void InscrireWinAffSessionConseil();
