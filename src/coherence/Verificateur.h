#pragma once

// The engine of the coherence check: for one base it builds the resources to test, runs over them one by
// one, and for each asks the zonal calculation whether all its courses fit in the half-days of the week
// under a set of constraint kinds. A failing resource is tested again under smaller and smaller sets, so
// that the last failure filed names the most specific set that still fails.

#include "coherence/Elements.h"
#include "coherence/TypesVerification.h"
#include "datafile/TableauIndices.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class IDomaineFrequence;
class TVCoursDeSessionCours;
class TVerificateur;
class TVZones;

// The free places of week A and B cover the durations left out by frequency class (first week, second
// week, every week, either week): the test of a failure and of the free-capacity estimate alike.
bool MargesSuffisantes(const std::array<int32_t, ClasseFrequence::Nombre>& demande, int64_t libresA, int64_t libresB);

// One course of a failing frequency domain, as the failure lists it.
struct TVCoursNote {
    uint32_t Cours = 0;
    uint32_t PartieDeClasse = 0; // 0 when the course is not attended through a part of class
};

class TVEchec : public TVElementDeVerificateur {
public:
    // Files itself as the verifier's last failure.
    TVEchec(TVerificateur* verificateur, TypeDiagnostics types);

    int32_t Demande(uint8_t ligne, uint8_t classe) const { return Demandes[ligne & 1][classe & 3]; }
    void FixerDemande(uint8_t ligne, uint8_t classe, int32_t valeur) { Demandes[ligne & 1][classe & 3] = valeur; }
    int32_t Capacite(uint8_t classe) const { return Capacites[classe & 3]; }
    void FixerCapacite(uint8_t classe, int32_t valeur) { Capacites[classe & 3] = valeur; }
    bool MargesSuffisantes(int64_t capaciteA, int64_t capaciteB) const;
    void NoterCours(std::span<const TVCoursNote> cours);

    // Nature flags of a kind set: what family of constraint it names.
    static uint32_t NatureDe(TypeDiagnostics types);

    TypeDiagnostics Types;
    TypeDiagnostics TypesSansVariantes;
    uint32_t Nature;
    uint8_t ModeVerification;
    uint8_t GenreEchec = 0;
    uint8_t GenreAssocie = 1;
    uint32_t Numero = 0;
    uint32_t Occurrences = 1;
    int32_t Position = -1;
    TypeDomaineHebdomadaire Semaines{};
    int32_t IndiceDomaine = -1;
    uint8_t ClasseFrequence = ClasseFrequence::ToutesSemaines;
    int32_t IndiceFrequence = -1;
    std::array<int32_t, 3> Totaux{};
    int32_t SommePlacable = 0;
    // 0 the courses of the failing frequency domain, 1 the parts of class they are attended through,
    // 2 the partner resources, 3 the subject constraints, 4 the subjects under test.
    std::array<TTableauIndices, 5> Listes{TTableauIndices(16), TTableauIndices(16), TTableauIndices(16),
                                          TTableauIndices(16), TTableauIndices(16)};
    std::array<std::array<int32_t, ClasseFrequence::Nombre>, 2> Demandes{};
    std::array<int32_t, ClasseFrequence::Nombre> Capacites{};
};

// A resource under test (teacher, class or room), one element of the verifier's pool of its genre.
class TVRessource : public TVElementDeVerificateur {
public:
    TVRessource(TVerificateur* verificateur, uint8_t genre, uint32_t numero, uint32_t occurrences);

    TVerificateur& Verificateur() const;

    // Builds what the test needs; false when the resource has nothing to test.
    virtual bool Preparer() = 0;
    // True when every course fits; a false leaves the failure as the verifier's last.
    virtual bool Tester() = 0;
    // Frees what Preparer built.
    virtual void Liberer() = 0;
    // The resource's own part of a failure: genre, record, occurrences, run position.
    virtual void RemplirEchec(TVEchec& echec);

    uint8_t GenreRessource;
    uint32_t Numero;
    uint32_t Occurrences;
};

// Makes the checker resource of a record of a genre (0 teacher, 2 class, 4 room) for a run mode, as an
// element of the verifier's pool of that genre.
using TFabriqueRessource = std::function<TVRessource*(TVerificateur&, uint8_t genre, uint8_t mode, uint32_t numero)>;

// Files each failure of a collecting run (the access object).
class ICollecteurEchecs {
public:
    virtual ~ICollecteurEchecs() = default;
    virtual void ClasserDernierEchec() = 0;
};

class TVerificateur : public TVElementDe {
public:
    explicit TVerificateur(int32_t numeroBase);
    ~TVerificateur() override;

    TVListe* ListeDuGenre(uint8_t genre) override;
    bool LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif) override;

    void Initialiser();
    void LireParametres();
    void Reinitialiser();
    void Vider();

    void FixerEvenements(std::function<void(int32_t)> progression, std::function<bool()> arret);
    // What makes the resources in place of the base's (tests that script a resource's verdicts).
    void FixerFabriqueRessources(TFabriqueRessource fabrique) { FFabrique = std::move(fabrique); }

    bool PreparerRessources(uint8_t mode, uint8_t genre, std::optional<uint32_t> numero);
    // 1 when no failure was found, 0 otherwise.
    uint8_t VerifierRessources(uint8_t genre, uint8_t mode, ICollecteurEchecs* collecteur, std::optional<uint32_t> numero);
    // Whether each course (or the given one), taken alone, has a place in the week; 1 when all have.
    uint8_t VerifierCours(std::optional<uint32_t> cours, ICollecteurEchecs* collecteur);
    bool PreparerCours(std::optional<uint32_t> cours);
    // The next collected course that can be read and has weeks, made the session's; false at the end.
    bool CoursSuivant();
    // The test of one frequency domain under the cascade of kind sets.
    bool VerifierCascade(IDomaineFrequence& domaine);

    TVEchec* DernierEchec();
    TVEchec* ExtraireDernierEchec();
    void RetirerDernierEchec();
    void AjouterEchec(TVEchec* echec);
    void ViderEchecs() { Echecs.Vider(); }
    void NoterPosition(TVEchec& echec) const { echec.Position = Position; }

    TVZones& ZonesCourantes();
    uint32_t PlaceRecreation(uint8_t demiJournee) const { return demiJournee == 0 ? RecreationMatin : RecreationApresMidi; }
    void SignalerProgression(int32_t pourcentage);

    // Secondary cursor of modes 2 and 5.
    bool RessourceSecondaireSuivante();
    TVElementDe* RessourceSecondaire();
    void FixerRessourceSecondaire(const TVElementDe& element) { CurseurSecondaire = element.Indice; }
    void OublierRessourceSecondaire() { CurseurSecondaire = -1; }
    void ViderRessourcesSecondaires();
    void ViderContraintesMatieres() { ContraintesMatieres.Vider(); }

    int32_t NumeroBase;
    TVPool ZonesPool;
    TVPool Classes;
    TVPool Professeurs;
    TVPool Salles;
    TVPool ContraintesMatieres;
    TVPool Echecs;
    TTableauIndices ListeCours{16};
    std::unique_ptr<TVCoursDeSessionCours> Session;

    uint32_t PlacesParJour = 0;
    uint32_t DernierJour = 0;
    uint32_t DernierePlaceSemaine = 0;
    uint32_t PlacesParHeure = 0;
    uint32_t JoursComplets = 0;
    uint32_t DemiJourneesTravaillees = 0;
    uint32_t RecreationMatin = 0;
    uint32_t RecreationApresMidi = 0;
    uint32_t LimitePoidsMatin = 0;
    uint32_t LimitePoidsApresMidi = 0;
    uint32_t LimitePoidsJour = 0;
    uint32_t SecondeBorneDP = 0;
    uint32_t PremiereBorneDP = 0;
    uint8_t DemiPension = 0;

    uint8_t Mode = ModeVerification::Aucun;
    uint8_t GenrePool = 0;
    int32_t Position = -1;
    int32_t NombreElements = 0;
    int32_t CurseurSecondaire = -1;

private:
    TVPool* PoolDuGenre(uint8_t genre);

    std::function<void(int32_t)> FProgression;
    std::function<bool()> FArret;
    TFabriqueRessource FFabrique;
};
