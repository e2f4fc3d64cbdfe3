#pragma once

// The meeting calculator: it evaluates a meeting (its best start minute and an urgency, from the meeting
// constraints), places, moves and unplaces one meeting under the rules on locked and fixed meetings (the meetings
// in the way leaving their place), and runs the automatic placement of a session: the most urgent meeting first,
// the meetings of the same teacher and guardians evaluated again lazily, the whole session every so often, then
// eleven passes that move meetings to better places. Every placing, move and unplacing of a meeting goes through
// it. One calculator serves the program, made on first use and made again when a base opens and when the
// calculation command starts.

#include "framework/time/ListeCardinaux.h"
#include "meetings/ContraintesRencontres.h"
#include "placement/model/TypesDiagnostics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TCalculateurRencontres;
class TDiagnostics;
class TReserveVI;
class TValeursPlaces;

// Told before and after a meeting's change: 2 when it stays placed (or stays unplaced), 3 when it passes between
// placed and not placed, plus 4 when its start changes.
namespace DrapeauPlacementRencontre {
constexpr uint32_t Reste = 2, Passe = 3, NouveauDebut = 4;
} // namespace DrapeauPlacementRencontre

class IEcouteurPlacementRencontre {
public:
    virtual ~IEcouteurPlacementRencontre() = default;
    virtual void AvantPlacement(TCalculateurRencontres& calculateur, uint32_t rencontre, uint32_t drapeaux) = 0;
    virtual void ApresPlacement(TCalculateurRencontres& calculateur, uint32_t rencontre, uint32_t drapeaux) = 0;
};

// The events of a run: 0 a step done (start, each meeting, end of the improvement), 1 a meeting evaluated again, 2
// a meeting examined by the improvement, 4 the end of the run (after an exception too).
namespace EvenementCalculRencontres {
constexpr uint8_t Etape = 0, Reevaluation = 1, Amelioration = 2, Fin = 4;
} // namespace EvenementCalculRencontres

class IEcouteurCalculRencontres {
public:
    virtual ~IEcouteurCalculRencontres() = default;
    virtual void Etape(uint8_t evenement, TCalculateurRencontres& calculateur) = 0;
    virtual bool ArretDemande() = 0;
    virtual void RencontrePlacee(uint32_t rencontre, int32_t urgence) = 0;
};

// The evaluation modes.
namespace ModeEvaluationRencontre {
constexpr int32_t Normal = 0, Deplacement = 1;
} // namespace ModeEvaluationRencontre

class TCalculateurRencontres {
public:
    explicit TCalculateurRencontres(std::unique_ptr<TJeuDeContraintesRencontres> jeu);
    ~TCalculateurRencontres();
    TCalculateurRencontres(const TCalculateurRencontres&) = delete;
    TCalculateurRencontres& operator=(const TCalculateurRencontres&) = delete;

    // The current meeting evaluated: its best start and urgency written; true when it could be placed (state 0 or
    // 4) or placed better (2 or 3). With siEnAttente, while a run is active, a meeting not waiting is not evaluated.
    bool EvaluerRencontre(int32_t mode, bool avecDiagnostics, TypeDiagnostics typesIgnores, bool siEnAttente);
    // The current meeting given the state and the start (PlaceRencontreAucune with state 0 or 4 to unplace it),
    // the meetings in the way leaving their place; true when done or nothing had to change.
    bool PlacerRencontre(uint8_t etat, int32_t place, IEcouteurPlacementRencontre* ecouteur, bool manuel);
    // The automatic placement of the session's extracted meetings.
    void CalculerRencontres(uint32_t session, IEcouteurCalculRencontres* ecouteur, bool notifier);
    uint32_t NombreReevaluationsEnAttente() const;

    TValeursPlaces& Valeurs() { return *FValeurs; }
    TDiagnostics& Diagnostics() { return *FDiagnostics; }
    TJeuDeContraintesRencontres& Jeu() { return *FJeu; }

    // Stop the run at its first failure ("Arrêt au premier échec").
    bool ArretPremierEchec = false;
    int32_t TailleLotBase = 10;
    int32_t TailleLotMaximum = 50;
    int32_t PeriodeReevaluationMinimum = 50;
    int32_t PassesAmelioration = 10;
    int32_t PoidsDuree = -10;
    int32_t PoidsEcart = 10;
    int32_t PoidsNombre = 1;
    // Class c (0 to 7): c x 1000000 - 5000000.
    std::array<int32_t, 8> DecalagesPriorite{};

    // The period of the whole re-evaluation of the run last started (max(N div 4, 50)).
    int32_t PeriodeReevaluation() const { return FPeriodeReevaluation; }

private:
    void AjouterEnAttente(uint32_t rencontre);
    bool RetirerDesAttentes(uint32_t rencontre);
    void MettreEnAttenteLesLiees(uint32_t rencontre);
    void ReevaluerEnAttente(IEcouteurCalculRencontres* ecouteur);
    int32_t TailleLot(uint32_t session) const;
    uint32_t Suivante(uint32_t session) const;
    void Ameliorer(uint32_t session, IEcouteurCalculRencontres* ecouteur);
    void Preparer(uint32_t session, bool changerEtats);
    bool Liberer(uint32_t rencontre, int32_t place, int32_t duree, bool deplacables,
                 IEcouteurPlacementRencontre* ecouteur, bool manuel);

    std::unique_ptr<TJeuDeContraintesRencontres> FJeu;
    std::unique_ptr<TReserveVI> FReserve;
    std::unique_ptr<TValeursPlaces> FValeurs;
    std::unique_ptr<TDiagnostics> FDiagnostics;
    // The meetings waiting for their evaluation, by record (a run's only); their count.
    bool FAttenteActive = false;
    std::vector<uint64_t> FEnAttente;
    uint32_t FNombreEnAttente = 0;
    int32_t FPeriodeReevaluation = 0;
    std::vector<uint32_t> FGenes;
    // The session's meetings in the order the improvement takes them.
    std::vector<uint32_t> FOrdre;
};

// The program's calculator, made on first use; freed when the program ends.
TCalculateurRencontres& CalculateurRencontres();
bool CalculateurRencontresExiste();
// Freed, and made again with a new constraint set.
void RecreerCalculateurRencontres();
// The session's extracted meetings in failure, added to the sorted list (a walk of the queue's index, the current
// meeting kept).
void RencontresEnEchecExtraites(uint32_t session, TListeCardinaux& liste);
// On the program's calculator, for the current meeting.
bool PlacerRencontreCourante(uint8_t etat, int32_t place, bool manuel, IEcouteurPlacementRencontre* ecouteur = nullptr);
bool EvaluerRencontreCourante(int32_t mode, bool avecDiagnostics, bool siEnAttente, TypeDiagnostics typesIgnores);
// An evaluation in normal mode with nothing ignored: the calculator's diagnostics made the current meeting's.
void CalculerDiagnosticsRencontre(bool avecDiagnostics = true);

void InscrireCalculRencontres();
