/*
 * Walks the meetings of one session through a cursor and applies the rules of the extraction's
 * resource list. Premiere takes the list of record numbers and must come first; the cursor then
 * stays on the meeting last read, so that the flag and guardian calls act on that one until
 * Suivante moves on. The choice functions work on the caller's vector and keep no state.
 */
#include "meetings/ExtractionRencontres.h"

#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"

#include <algorithm>

bool TSourceRencontresSession::Lire(TRencontreExtraite& rencontre)
{
    // Moves on only past records that no longer exist, and leaves FPosition on the meeting
    // returned: advancing here would make FixerExtraite mark the next one.
    while (FPosition < FRencontres.size()) {
        const uint32_t n = FRencontres[FPosition];
        if (ExisteRencontre(n)) {
            const TRencontre r = LireRencontre(n);
            rencontre.Session = r.PointeurSessionRencontre;
            rencontre.Eleve = r.PointeurEleve;
            rencontre.Professeur = r.PointeurProfesseur;
            rencontre.Matiere = r.PointeurMatiere;
            // Negative values never reach the unsigned fields, where -1 would become 4294967295:
            // the place becomes PlaceRencontreAucune, the length 0.
            rencontre.Place = uint32_t(r.Place < 0 ? PlaceRencontreAucune : r.Place);
            rencontre.Duree = r.Duree < 0 ? 0 : uint32_t(r.Duree);
            rencontre.Etat = r.Etat;
            rencontre.VoeuEleve = r.VoeuEleve;
            rencontre.VoeuProfesseur = r.VoeuProfesseur;
            rencontre.EstExtrait = r.Extraite != 0;
            return true;
        }
        ++FPosition;
    }
    return false;
}

bool TSourceRencontresSession::Premiere(TRencontreExtraite& rencontre)
{
    FRencontres = RencontresDeLaSession(FSession);
    FPosition = 0;
    return Lire(rencontre);
}

bool TSourceRencontresSession::Suivante(TRencontreExtraite& rencontre)
{
    ++FPosition;
    return Lire(rencontre);
}

bool TSourceRencontresSession::FixerExtraite(bool extraite)
{
    // False before Premiere, when the list is empty, and after the last meeting, when the cursor
    // is past the end.
    return FPosition < FRencontres.size() && MarquerExtraiteN(FRencontres[FPosition], extraite);
}

bool TSourceRencontresSession::ResponsableDeLaRencontre(uint32_t responsable)
{
    return FPosition < FRencontres.size() && ResponsableDeRencontre(responsable, FRencontres[FPosition]);
}

uint32_t TSourceRencontresSession::SalleDuProfesseur(uint32_t session, uint32_t professeur)
{
    return SalleDuProfesseurDansSession(professeur, session);
}

bool AjouterChoixRencontre(std::vector<TChoixRencontre>& choix, uint8_t genre, uint32_t ressource)
{
    const bool liste = std::any_of(choix.begin(), choix.end(), [&](const TChoixRencontre& c) {
        return c.Genre == genre && c.Ressource == ressource;
    });
    // Record 0 is refused like a duplicate, so the count of a kind is a count of distinct non-zero
    // records.
    if (liste || ressource == 0)
        return false;
    choix.push_back({genre, ressource});
    return true;
}

bool RetirerChoixRencontre(std::vector<TChoixRencontre>& choix, uint8_t genre, uint32_t ressource)
{
    return std::erase_if(choix, [&](const TChoixRencontre& c) { return c.Genre == genre && c.Ressource == ressource; }) >
           0;
}

size_t NombreChoixRencontre(const std::vector<TChoixRencontre>& choix, uint8_t genre)
{
    return size_t(std::count_if(choix.begin(), choix.end(), [genre](const TChoixRencontre& c) { return c.Genre == genre; }));
}

TChoixToutesRessources ChoixToutesRessources(const std::vector<TChoixRencontre>& choix)
{
    namespace G = GenreChoixRencontre;
    const size_t professeurs = NombreChoixRencontre(choix, G::Professeur), eleves = NombreChoixRencontre(choix, G::Eleve),
                 responsables = NombreChoixRencontre(choix, G::Responsable), salles = NombreChoixRencontre(choix, G::Salle);
    TChoixToutesRessources r;
    r.Possible = professeurs <= 1 && eleves <= 1 && responsables <= 2 && salles <= 1;
    // One teacher and one student give 2, so the choice is offered; a teacher alone gives 1, so it
    // is not; two teachers already fail Possible.
    r.Offert = r.Possible && professeurs + eleves + responsables + salles > 1;
    return r;
}
