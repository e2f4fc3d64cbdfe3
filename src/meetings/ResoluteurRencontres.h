#pragma once

// The repair of the failed meetings of the current session (Resoluteur.h over the meeting calculator): a meeting
// seeks a start minute by displacing the meetings of its teacher and guardians in the way, placed again in turn.
// Two analysers explain failures first: not room enough left for the teacher or a guardian (saturation), and not
// minutes enough that the session, the teacher, the guardians and the meeting itself all have free within one hour
// (crossed unavailability). The reason is kept with each meeting as a code the lists turn back into text.

#include "meetings/Resoluteur.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The kinds of reason, the low byte of a meeting's CodeEchec; byte 1 the resource kind of a saturation (0 teacher,
// 1 guardian), byte 2 its hint (a shorter gap between meetings would help).
namespace RaisonEchecRencontre {
constexpr uint8_t Aucune = 0, ToutEssaye = 1, Saturation = 2, IndispoCroisee = 3;
} // namespace RaisonEchecRencontre

class TRaisonEchecRencontreToutEssaye : public TRaisonEchec {
public:
    std::string Libelle() const override;
    uint32_t CodeRaison() const override { return RaisonEchecRencontre::ToutEssaye; }
};

class TRaisonEchecRencontreParSaturation : public TRaisonEchec {
public:
    TRaisonEchecRencontreParSaturation(uint8_t genreRessource, uint32_t ressource, bool indice)
        : GenreRessource(genreRessource), Ressource(ressource), Indice(indice)
    {
    }
    std::string Libelle() const override;
    uint32_t CodeRaison() const override;

    uint8_t GenreRessource;
    uint32_t Ressource; // 0 when rebuilt from a code
    bool Indice;
};

class TRaisonEchecRencontreParIndispoCroisee : public TRaisonEchec {
public:
    std::string Libelle() const override;
    uint32_t CodeRaison() const override { return RaisonEchecRencontre::IndispoCroisee; }
};

// The reason of a stored code; null for a kind that is none of the three.
std::unique_ptr<TRaisonEchec> CreerRaisonEchecRencontre(uint32_t code);

class TAnalyseurEchecRencontreParSaturation : public TAnalyseurEchec {
public:
    bool Analyser(uint32_t rencontre) override;
};

class TAnalyseurEchecRencontreParIndispoCroisee : public TAnalyseurEchec {
public:
    bool Analyser(uint32_t rencontre) override;
};

// The minutes of the session's window [start, end) blocked for the resource (a teacher, a guardian, or only the
// session's own for another kind), each once.
int64_t MinutesIndisponiblesDansSession(uint32_t session, uint8_t genreRessource, uint32_t ressource);

class TResoluteurRencontres : public TResoluteur {
public:
    TResoluteurRencontres();

protected:
    void Enregistrer(uint32_t rencontre, const TRaisonEchec* raison) override;
    void PourChaqueLie(uint32_t rencontre, TActionLie action, void* objet) override;
    // The failed extracted meetings of the current session, by record.
    void Collecter(TListeCardinaux& liste) override;
    std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() override;
    // The session's minutes.
    void Bornes(uint32_t rencontre, uint32_t& debut, uint32_t& fin) override;
    std::unique_ptr<TSolution> CreerRacine(uint32_t debut, uint32_t fin, int32_t profondeur,
                                           int32_t maxConflits) override;

private:
    std::vector<uint32_t> FLiees;
};
