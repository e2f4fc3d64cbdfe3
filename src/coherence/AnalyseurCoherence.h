#pragma once

// The round of the coherence wizard without its window: four checks (courses without a place, occupation of
// teachers, classes and rooms, the services of teachers, the subject constraints of classes), each run over
// the whole base; a check that finds failures offers the simplest one, explained, which the user may
// re-check after changing the data, pass over, or extract. A base can thus be checked, and measured, from
// code; the window drives the same routine.

#include "coherence/VerificateurAcces.h"
#include "coherence/WinCoherenceInterpretation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EtapeCoherence {
constexpr uint8_t Ouverture = 0, Cours = 1, Occupation = 2, Croisee = 3, Matieres = 4, Fin = 5;
}
// Result flags of a round.
namespace ResultatCoherence {
constexpr uint8_t IncoherencesSubsistent = 1, EchecMontre = 2, Interrompu = 4, Erreur = 8;
}

class TAnalyseurCoherence {
public:
    explicit TAnalyseurCoherence(int32_t numeroBase);
    ~TAnalyseurCoherence();
    TAnalyseurCoherence(const TAnalyseurCoherence&) = delete;
    TAnalyseurCoherence& operator=(const TAnalyseurCoherence&) = delete;

    // `pomper` runs at each element the checker tests (the window keeps itself alive there).
    void FixerRappels(std::function<void(int32_t)> progression, std::function<void()> pomper);

    // Steps left out: bit 1 step 1, 2 step 2, 4 step 3, 8 step 4.
    void FixerEtapesDecochees(uint8_t decochees) { FDecochees = decochees & 0x0F; }
    bool EtapeCochee(uint8_t etape) const;
    bool ToutesEtapesCochees() const { return FDecochees == 0; }

    // The main button: after an interruption a new round; with a failure shown, passes over it (its
    // identifier is kept when it re-checks identical); at the end, a new round. Then runs the steps until
    // a failure is shown or the round ends.
    void Poursuivre();
    // Asks the running check to stop at its next element.
    void Interrompre() { FResultats |= ResultatCoherence::Interrompu; }

    enum class TReverification { Resolu, Subsiste, Aggrave, Erreur };
    // The re-check button: the failure shown checked again; a problem that remains replaces the one shown.
    TReverification Reverifier();
    // Marks what the failure shown concerns in the lists.
    void Extraire();

    void EtapeSuivante();
    std::unique_ptr<TInterpretationEchec> ChercherEchec();
    std::unique_ptr<TInterpretationEchec> ReverifierEchec(const TInterpretationEchec& explication);
    static bool EchecsDifferents(const TInterpretationEchec& ancien, const TInterpretationEchec* nouveau);
    // Takes out of the collection the first copy of the group whose flags have the fewest bits (the
    // smaller flags on a tie), copies for which `passe` answers true left aside; none when nothing is left.
    static std::unique_ptr<TVerificateurEchecAcces>
    ChoisirEchec(TCollectionEchecs& collection, const std::function<bool(const TVerificateurEchecAcces&)>& passe);

    // The statement of the current step (HTML), the end statement at step 5.
    std::string TexteEtape() const;

    uint8_t Etape() const { return FEtape; }
    uint8_t SousEtape() const { return FSousEtape; }
    uint8_t Resultats() const { return FResultats; }
    const std::string& MessageErreur() const { return FErreur; }
    const TInterpretationEchec* EchecCourant() const { return FCourant.get(); }
    const std::vector<uint32_t>& Ignores() const { return FIgnores; }
    TVerificateurAcces& Acces() { return *FAcces; }

private:
    bool Arreter();
    void NoterErreur(const TResultatVerification& r);

    std::unique_ptr<TVerificateurAcces> FAcces;
    std::unique_ptr<TInterpretationEchec> FCourant;
    std::vector<uint32_t> FIgnores;
    uint8_t FEtape = EtapeCoherence::Ouverture;
    uint8_t FSousEtape = 1;
    uint8_t FResultats = 0;
    uint8_t FDecochees = 0;
    std::string FErreur;
    std::function<void()> FPomper;
};
