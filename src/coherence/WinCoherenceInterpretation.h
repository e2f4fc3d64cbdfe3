#pragma once

// A failure of the coherence checker put into words for the timetable manager: a one-line problem
// sentence, an HTML statement naming the resources, an HTML detail with counts and durations, the actions
// that may solve it, an identifier that tells two checks of the same problem apart from a new one, and the
// extraction that makes the lists show only what the failure concerns. Every name read from the base is
// escaped before it goes into HTML.

#include "coherence/VerificateurAcces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVerificateurEchecAcces;
// The identifier of a failure copy (what Identifiant gives for its explanation).
uint32_t IdentifiantEchec(const TVerificateurEchecAcces& echec);

class TInterpretationEchec {
public:
    explicit TInterpretationEchec(std::unique_ptr<TVerificateurEchecAcces> echec);
    virtual ~TInterpretationEchec() = default;
    TInterpretationEchec(const TInterpretationEchec&) = delete;
    TInterpretationEchec& operator=(const TInterpretationEchec&) = delete;

    virtual void Initialiser() {}
    virtual std::string TexteEnonce() const;
    // Sets the extraction marks of the lists, then asks the displays to follow.
    virtual void Extraire() const;
    virtual std::string TexteProbleme() const = 0;
    // Emptied, then one line per action.
    virtual void Suggestions(std::vector<std::string>& lignes) const = 0;
    virtual std::string TexteDetail() const;

    // The kinds widened by families, with which two explanations are compared.
    TypeDiagnostics GenresComparables() const;
    // CRC-32 of the failure's identity: kinds, resource, weeks, first partner, first subject, and the parts
    // of a class in modes 1 and 5.
    uint32_t Identifiant() const { return IdentifiantEchec(*FEchec); }
    uint32_t EnregistrementEchec() const { return FEchec->Numero; }
    const TVerificateurEchecAcces& Echec() const { return *FEchec; }

    // 0 none of kinds 42 and 44, 1 only 42, 2 only 44, 3 both.
    uint8_t GenreIndisponibiliteEchec() const { return GenreIndisponibilite(FEchec->Types); }
    // 0, 1 or 2 (several).
    uint8_t NombrePartenaires() const;

protected:
    // The records of a list of the failure (0 courses, 1 parts, 2 partners, 3 constraints, 4 subjects).
    std::vector<uint32_t> Liste(size_t liste) const;
    void ExtraireRessources() const;
    void ExtraireCoursDeLEchec() const;
    static void ActualiserAffichages();

    std::unique_ptr<TVerificateurEchecAcces> FEchec;
};

// The explanation that fits the failure's run mode and kinds; none for a missing copy, empty kinds or an
// unknown mode.
std::unique_ptr<TInterpretationEchec> CreerInterpretation(std::unique_ptr<TVerificateurEchecAcces> echec);

// The four forms of a genre's name: subject singular, "of" singular, subject plural, "of" plural.
struct TFormesGenre {
    std::string Sujet, De, SujetPluriel, DePluriel;
};
TFormesGenre FormesGenre(uint8_t genre);

// A duration in places as the explanations write it, spaces trimmed.
std::string TexteDureeInterpretation(double places);
