#pragma once

// The one door of the coherence wizard to the checker: it owns the checker of one base, runs single
// re-checks or collecting runs over every resource of a genre, and hands back detached copies of the
// failures, which outlive the next run.

#include "coherence/Verificateur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A failure as the wizard keeps it.
class TVerificateurEchecAcces {
public:
    TVerificateurEchecAcces() = default;
    TVerificateurEchecAcces(const TVerificateurEchecAcces&) = delete;
    TVerificateurEchecAcces& operator=(const TVerificateurEchecAcces&) = delete;

    // Copies the failure; the run mode is written last, so a copy left half-made keeps mode 0 (invalid).
    void Copier(const TVEchec& echec);
    bool Valide() const { return ModeVerification != 0; }

    const TVerificateur* Proprietaire = nullptr;
    TypeDiagnostics Types;
    uint32_t Nature = 0;
    uint8_t ModeVerification = 0;
    uint8_t GenreEchec = 0;
    uint8_t GenreAssocie = 0;
    uint32_t Numero = 0;
    uint32_t Occurrences = 0;
    TypeDomaineHebdomadaire Semaines{};
    uint8_t ClasseFrequence = 0;
    int32_t IndiceDomaine = -1;
    int32_t IndiceFrequence = -1;
    int32_t Position = -1;
    int32_t SommePlacable = 0;
    // The failure's three totals: as the course check writes them (to place, not placed), or as a resource
    // writes them (not placed, weighted not placed, to place).
    std::array<int32_t, 3> Totaux{};
    std::array<std::array<int32_t, ClasseFrequence::Nombre>, 2> Demandes{};
    std::array<int32_t, ClasseFrequence::Nombre> TotauxFrequence{};

    // In places: the durations to place and left unplaced.
    int32_t DureeAPlacer() const { return GenreEchec == GenreVerif::Cours ? Totaux[0] : Totaux[2]; }
    int32_t DureeNonPlacee() const { return GenreEchec == GenreVerif::Cours ? Totaux[1] : Totaux[0]; }
    // Copies of the failure's record lists that are not empty.
    std::array<std::unique_ptr<TTableauIndices>, 5> Listes;
};

// The copies of a collecting run, grouped by nature flags.
using TCollectionEchecs = std::map<uint32_t, std::vector<std::unique_ptr<TVerificateurEchecAcces>>>;

// What an operation answers: no failure, failures found, or the check could not go to its end (with the
// reason, for the wizard to show the check as incomplete).
struct TResultatVerification {
    enum Etat : uint8_t { Echecs = 0, SansEchec = 1, Erreur = 2 };
    Etat Valeur = SansEchec;
    std::string Message;

    bool operator==(Etat e) const { return Valeur == e; }
};

class TVerificateurAcces : private ICollecteurEchecs {
public:
    explicit TVerificateurAcces(int32_t numeroBase);
    ~TVerificateurAcces() override;
    TVerificateurAcces(const TVerificateurAcces&) = delete;
    TVerificateurAcces& operator=(const TVerificateurAcces&) = delete;

    void FixerRappels(std::function<void(int32_t)> progression, std::function<bool()> arret);

    // Re-check of one element; the failure found is read with Echec.
    TResultatVerification VerifierRessource(uint8_t genre, uint32_t numero);
    TResultatVerification VerifierServices(uint32_t professeur);
    TResultatVerification VerifierMatieres(uint32_t classe);
    // Whether the course, taken alone, has a place in the week.
    TResultatVerification VerifierCours(uint32_t cours);

    // Runs over every element of a genre; the copies of the failures found go to `resultat`.
    TResultatVerification CollecterRessources(uint8_t genre, TCollectionEchecs& resultat);
    TResultatVerification CollecterServices(TCollectionEchecs& resultat);
    TResultatVerification CollecterMatieres(TCollectionEchecs& resultat);
    TResultatVerification CollecterCours(TCollectionEchecs& resultat);

    // A copy of the checker's last failure, held here until the next call; none without a failure or when
    // the copy could not be made.
    const TVerificateurEchecAcces* Echec();
    // The same, owned by the caller.
    std::unique_ptr<TVerificateurEchecAcces> DetacherEchec();

    // The checker itself (none when it could not be made).
    TVerificateur* Verificateur() { return FVerificateur.get(); }

private:
    void ClasserDernierEchec() override;
    std::unique_ptr<TVerificateurEchecAcces> CopierDernierEchec();
    TResultatVerification Executer(uint8_t genre, uint8_t mode, std::optional<uint32_t> numero, TCollectionEchecs* resultat);
    TResultatVerification Executer(const std::function<uint8_t(ICollecteurEchecs*)>& run, TCollectionEchecs* resultat);

    std::unique_ptr<TVerificateur> FVerificateur;
    std::string FErreurCreation;
    std::unique_ptr<TVerificateurEchecAcces> FEchecCourant;
    std::unique_ptr<TCollectionEchecs> FCollection;
};
