#pragma once

// The engine of the extraction windows: named criteria (each active or not, with a value and a test)
// applied to every element of a walk with the mode rule of the extraction commands (extract, add, remove),
// then a state criterion, a resource criterion and a place criterion that a descendant gives. The meeting
// extraction is one: the meetings of one session by duration, wishes, state, chosen resources and chosen
// places of the meeting grid. Every element is visited once per run.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A criterion is satisfied when inactive, without a test, or when its test answers true for its value.
class TCritereCardinal {
public:
    bool Actif = false;
    uint32_t Valeur = 0;
    std::function<bool(uint32_t valeur)> Test;
    bool Satisfait() const { return !Actif || !Test || Test(Valeur); }
};

class TExtraction {
public:
    TExtraction() = default;
    virtual ~TExtraction() = default;
    TExtraction(const TExtraction&) = delete;
    TExtraction& operator=(const TExtraction&) = delete;

    // Inactive, value 0; false when the name is already there.
    bool AjouterCritere(const std::string& nom, std::function<bool(uint32_t valeur)> test);
    // An unknown name changes nothing.
    void ActiverCritere(const std::string& nom, bool actif);
    void ValeurCritere(const std::string& nom, uint32_t valeur);
    const TCritereCardinal* Critere(const std::string& nom) const;

    void SetMode(uint8_t mode) { FMode = mode; }
    void SetLimiterAuxExtraits(bool limiter) { FLimiterAuxExtraits = limiter; }
    void SetToutesLesRessources(bool toutes) { FToutesLesRessources = toutes; }
    void SetAvecCritereEtats(bool avec) { FAvecCritereEtats = avec; }
    void SetEtats(uint8_t etats) { FEtats = etats; }
    uint8_t Mode() const { return FMode; }

    // One pass: each candidate the mode rule examines gets whether it passes (its negation in mode 2); an
    // element whose setter refuses keeps its flag and the walk goes on.
    void Executer();
    bool Satisfait(uint32_t argument);

protected:
    virtual bool Premier() = 0;
    virtual bool Suivant() = 0;
    virtual bool EstExtrait() = 0;
    virtual bool EstCandidat() = 0;
    // False when the element's setter refused.
    virtual bool Extraire(bool extrait) = 0;
    virtual bool AvecFiltreSpecifique() { return false; }
    virtual bool FiltreSpecifique() { return false; }
    virtual bool AvecPlacesMarquees() { return false; }
    virtual bool SatisfaitEtats(uint8_t) { return true; }
    virtual bool SatisfaitRessources(bool) { return true; }
    virtual bool SatisfaitPlaces(uint32_t) { return true; }

    uint8_t FMode = 0;
    bool FLimiterAuxExtraits = false;
    std::vector<std::pair<std::string, TCritereCardinal>> FCriteres; // in order of addition
    bool FAvecCritereEtats = false;
    uint8_t FEtats = 0;
    bool FToutesLesRessources = true;
    bool FAvecCriterePlaces = false;
    uint32_t FArgumentPlaces = 0;
};

// ---- Meetings ----

// What the extraction reads of a meeting.
struct TRencontreExtraite {
    uint32_t Session = 0, Eleve = 0, Professeur = 0, Matiere = 0;
    uint32_t Place = 0, Duree = 0; // in places of the meeting grid
    uint8_t Etat = 0;
    uint8_t VoeuEleve = 0, VoeuProfesseur = 0; // the guardians' and the teacher's wishes
    bool EstExtrait = false;
};

// The meetings' side: their walk, their setter and their relations (the meetings' own unit gives it).
class TSourceRencontres {
public:
    virtual ~TSourceRencontres() = default;
    // The meetings in their first index; false past the end.
    virtual bool Premiere(TRencontreExtraite& rencontre) = 0;
    virtual bool Suivante(TRencontreExtraite& rencontre) = 0;
    // The setter of the current meeting: false when it refuses.
    virtual bool FixerExtraite(bool extraite) = 0;
    virtual bool ResponsableDeLaRencontre(uint32_t responsable) = 0;
    // The room of the teacher in the session.
    virtual uint32_t SalleDuProfesseur(uint32_t session, uint32_t professeur) = 0;
};

// A resource chosen in the meeting window.
namespace GenreChoixRencontre {
constexpr uint8_t Matiere = 0, Professeur = 1, Eleve = 2, Responsable = 3, Salle = 4;
}
struct TChoixRencontre {
    uint8_t Genre = 0;
    uint32_t Ressource = 0; // 0: none, which never matches
};

constexpr uint32_t PlacesGrilleRencontres = 1440;
constexpr uint32_t PlaceRencontreChoisie = 0x20000000;

class TExtractionRencontre : public TExtraction {
public:
    TExtractionRencontre(TSourceRencontres& source, uint32_t session);

    void ActiverDuree(bool actif) { ActiverCritere("Duree", actif); }
    void ValeurDuree(uint32_t v) { ValeurCritere("Duree", v); }
    void ActiverDesiderataProfesseur(bool actif) { ActiverCritere("DesiderataProfesseur", actif); }
    void ValeurDesiderataProfesseur(uint32_t v) { ValeurCritere("DesiderataProfesseur", v); }
    void ActiverDesiderataResponsable(bool actif) { ActiverCritere("DesiderataResponsable", actif); }
    void ValeurDesiderataResponsable(uint32_t v) { ValeurCritere("DesiderataResponsable", v); }

    std::vector<TChoixRencontre>& Choix() { return FChoix; }
    // One cell per place of the meeting grid; bit 29 marks a chosen place.
    std::array<uint32_t, PlacesGrilleRencontres>& Grille() { return FGrille; }

protected:
    bool Premier() override;
    bool Suivant() override;
    bool EstExtrait() override { return FCourante.EstExtrait; }
    bool EstCandidat() override { return FCourante.Session == FSession; }
    bool Extraire(bool extrait) override;
    bool AvecPlacesMarquees() override;
    bool SatisfaitEtats(uint8_t etats) override;
    bool SatisfaitRessources(bool toutes) override;
    bool SatisfaitPlaces(uint32_t argument) override;

private:
    bool Correspond(const TChoixRencontre& choix);

    TSourceRencontres& FSource;
    uint32_t FSession;
    TRencontreExtraite FCourante;
    std::vector<TChoixRencontre> FChoix;
    std::array<uint32_t, PlacesGrilleRencontres> FGrille{};
};
