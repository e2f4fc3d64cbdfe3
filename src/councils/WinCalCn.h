#pragma once

// The automatic placement of a council session: every extracted council valued place by place (the session's
// holidays, the unavailabilities of the council and its participants, the courses of its resources, the cap on
// simultaneous councils), the most urgent placed first at its best start, each placement re-valuing the unplaced
// councils it affects; the council failure solver (WinOptCn.h, with the whole calculation) takes those left
// without a start. One run at a time, in a TCalculConseils; the windows follow it through an observer.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Course fields the engine writes: the urgency of a council set aside by the first pass, the failure reasons.
constexpr int32_t NonUrgenceEcartee = 0x7FFFFFFF;
namespace RaisonEchecConseil {
constexpr uint8_t Indeterminee = 0, PasDePlace = 2, AucuneSolution = 9;
}

// What the calculation and solver windows are told. Every member has a silent default.
class IObservateurCalculConseils {
public:
    virtual ~IObservateurCalculConseils() = default;
    // The calculation window's stage: 0 started, 1 first pass done, 2 stopped, 3 finished.
    virtual void Etape(uint8_t) {}
    // The calculation window recounts and shows its counters.
    virtual void ActualiserCompteurs() {}
    // The solver window: the pass under way, and its progress (failures at the start of the run, failures not
    // solved so far, the gauge's maximum and position, councils without solution).
    virtual void AfficherPasse(uint32_t) {}
    virtual void AfficherProgression(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    // The calculation window is open: the solver displaces fewer councils per start.
    virtual bool FenetreCalculOuverte() const { return false; }
    // The interface's pending events (where a Stop button reaches the run).
    virtual void TraiterMessages();
};

struct TCours;
struct TSessionConseil;

// A resource of a council's course (weeks 1 to 52) and its mandatory flag.
struct TRessourceConseil {
    uint8_t Genre;
    uint32_t Ressource;
    bool Obligatoire;
};
void RessourcesDuCoursConseil(uint32_t cours, std::vector<TRessourceConseil>& ressources);
// The placed courses (of the status set, fathers left out, `sauf` too) of the resource and of those related to
// it (a room alone), appended, then the list sorted without repeats.
void CoursPlacesDeRessourceEtApparentees(uint8_t genre, uint32_t ressource, uint8_t statuts, uint32_t sauf,
                                         std::vector<uint32_t>& cours);

// The result of counting the starts of a council.
struct TDebutsConseil {
    uint32_t Nombre = 0;
    uint32_t Meilleur = 0xFFFF;
    int32_t MeilleureValeur;
    int32_t SecondeValeur;
};

// The urgency key of a council from its starts: smaller is more urgent; a council without start comes first.
int32_t NonUrgenceConseil(const TDebutsConseil& debuts);

class TCalculConseils {
public:
    // Refused (std::logic_error) while another run lives: the value arrays are the engine's own.
    explicit TCalculConseils(IObservateurCalculConseils* observateur = nullptr);
    ~TCalculConseils();
    TCalculConseils(const TCalculConseils&) = delete;
    TCalculConseils& operator=(const TCalculConseils&) = delete;

    // The clock of the event pumping, in seconds; events are pumped at most every 100 ms of it.
    std::function<double()> Horloge;

    // The council valued (its session made current meanwhile): MeilleurePlace, ValeurMeilleurePlace and
    // NonUrgence written into its course. The cursors of the course, council and session tables kept.
    bool EvaluerConseil(uint32_t conseil);
    void EvaluerConseilsExtraitsSessionCourante();
    // The place values of the council then its start values: what EvaluerConseil computes, nothing written.
    TDebutsConseil CalculerDebutsConseil(uint32_t conseil);
    // The start values of the last evaluation, and the relaxed ones while the solver runs.
    const std::vector<int32_t>& ValeursPlaces() const { return FValeurs; }
    const std::vector<int32_t>& ValeursRelachees() const { return FRelachees; }
    bool AvecRelachees() const { return FAvecRelachees; }
    // The relaxed values kept beside the place values (the solver keeps them for its whole run).
    void AvecValeursRelachees(bool avec) { FAvecRelachees = avec; }

    // The council's course (current on return) put in the state at the place; with `propager`, when it passes
    // between placed and not placed, the unplaced extracted councils of the session that share its president or
    // a resource are valued again.
    void PlacerCours(uint32_t cours, uint8_t etat, uint32_t place, bool propager);
    // The failed councils of the current session that are extracted back to "NonPlacé".
    void ReinitialiserConseilsExtraits();
    void PlacerConseilsPremierePasse();

    IObservateurCalculConseils& Observateur() { return *FObservateur; }
    void Pomper();
    bool Arret() const;

private:
    friend class TResoluteurConseils;
    void ValeursDuConseil(uint32_t conseil, const TCours& cours, uint32_t numeroSession, const TSessionConseil& session);
    TDebutsConseil CompterDebuts(uint32_t duree, int32_t parJour);
    void Interdire(int32_t debut, int32_t fin, bool aussiRelachees);
    void Ajouter(int32_t debut, int32_t fin, int32_t valeur);
    void AppliquerIndisponibilite(uint8_t genre, int32_t debut, int32_t fin, bool obligatoire);
    void Propager(uint32_t cours);

    IObservateurCalculConseils* FObservateur;
    std::unique_ptr<IObservateurCalculConseils> FSilencieux;
    double FDernierPompage = -1;
    bool FPompageSuspendu = false; // while a failed branch is put back on the way out of an exception
    bool FAvecRelachees = false;
    std::vector<int32_t> FValeurs, FRelachees, FCopie;
    std::vector<uint32_t> FEnsembleS, FCoursVus;
    std::vector<TRessourceConseil> FRessources;
    std::vector<double> FDates;
    std::vector<uint16_t> FCompte1, FCompte2;
};
