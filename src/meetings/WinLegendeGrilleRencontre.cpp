/*
 * Keeps one legend record for the whole program and hands it out by reference, so a change made by
 * the toggling or exchanging routines shows at once in the lists of lines. The record starts from
 * built-in defaults, is replaced by the block read from the preferences, and is copied out byte
 * for byte when they are written. Validation stands between the bytes read and the shared record.
 * Lists, ranks and exchanges rest on one rule: within a planning, offered lines have different
 * positions, while the position of a line not offered counts for nothing.
 */
#include "meetings/WinLegendeGrilleRencontre.h"

#include "datafile/ApresChargement.h"
#include "framework/base/Crochets.h"
#include "framework/base/Serialisation.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cstring>

namespace legende_rencontres {
namespace {

namespace L = LigneLegendeRencontre;
namespace P = PlanningLegendeRencontre;

// One value sets both flags, so a line hidden by default is not offered either, and
// LignesOffertesLegende leaves it out.
void Poser(TLegendeGrilleRencontre& l, uint8_t planning, uint8_t ligne, uint8_t affiche, int32_t position)
{
    TElementLegendeRencontre& e = l.Plannings[planning][ligne];
    e.Affiche = affiche;
    e.Disponible = affiche;
    e.Reserve[0] = e.Reserve[1] = 0;
    e.Position = position;
}

} // namespace
} // namespace legende_rencontres

using namespace legende_rencontres;

TLegendeGrilleRencontre& LegendeGrilleRencontre()
{
    // Built on the first call, so a caller running before the registration still finds the
    // defaults.
    static TLegendeGrilleRencontre legende = LegendeGrilleRencontreParDefaut();
    return legende;
}

TLegendeGrilleRencontre LegendeGrilleRencontreParDefaut()
{
    TLegendeGrilleRencontre l;
    // The record is stored as raw bytes, so its reserved bytes need a fixed value too.
    std::memset(&l, 0, sizeof l);
    l.AfficherVoeux = 1;
    Poser(l, P::Professeurs, L::Matiere, 1, 2);
    Poser(l, P::Professeurs, L::Professeur, 0, 0);
    Poser(l, P::Professeurs, L::Eleve, 1, 0);
    Poser(l, P::Professeurs, L::Responsable, 1, 1);
    Poser(l, P::Professeurs, L::Salle, 1, 3);
    Poser(l, P::Responsables, L::Matiere, 1, 2);
    Poser(l, P::Responsables, L::Professeur, 1, 0);
    Poser(l, P::Responsables, L::Eleve, 1, 1);
    Poser(l, P::Responsables, L::Responsable, 0, 0);
    Poser(l, P::Responsables, L::Salle, 1, 3);
    return l;
}

void InitialiserLegendeGrilleRencontre() { LegendeGrilleRencontre() = LegendeGrilleRencontreParDefaut(); }

bool LegendeGrilleRencontreValide(const TLegendeGrilleRencontre& l)
{
    if (l.AfficherVoeux > 1)
        return false;
    for (const auto& planning : l.Plannings) {
        // One bit per position taken by an offered line. The teachers' defaults set bits 2, 0, 1
        // and 3 in turn, and the mask ends at 15; a second offered line at position 2 would find
        // its bit set. Gaps between positions are accepted.
        uint32_t positions = 0;
        for (const TElementLegendeRencontre& e : planning) {
            // The range test comes before the shift below, which a negative or large position
            // would make undefined.
            if (e.Affiche > 1 || e.Disponible > 1 || e.Position < 0 || e.Position >= L::Nombre)
                return false;
            if (e.Disponible != 0) {
                if ((positions >> e.Position & 1) != 0)
                    return false;
                positions |= 1u << e.Position;
            }
        }
    }
    return true;
}

std::array<uint8_t, sizeof(TLegendeGrilleRencontre)> OctetsLegendeGrilleRencontre()
{
    std::array<uint8_t, sizeof(TLegendeGrilleRencontre)> octets{};
    std::memcpy(octets.data(), &LegendeGrilleRencontre(), octets.size());
    return octets;
}

bool LireOctetsLegendeGrilleRencontre(const uint8_t* octets)
{
    // Decoded into a local copy first: the shared record is replaced only by values that passed
    // the check. `octets` must hold the full 84 bytes.
    TLegendeGrilleRencontre l;
    std::memcpy(&l, octets, sizeof l);
    if (!LegendeGrilleRencontreValide(l)) {
        InitialiserLegendeGrilleRencontre();
        return false;
    }
    LegendeGrilleRencontre() = l;
    return true;
}

std::vector<uint8_t> LignesAfficheesLegende(uint8_t planning)
{
    std::vector<uint8_t> lignes;
    if (planning > P::Responsables)
        return lignes;
    const auto& elements = LegendeGrilleRencontre().Plannings[planning];
    for (uint8_t ligne = 0; ligne < L::Nombre; ++ligne)
        if (elements[ligne].Disponible != 0 && elements[ligne].Affiche != 0)
            lignes.push_back(ligne);
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&](uint8_t a, uint8_t b) { return elements[a].Position < elements[b].Position; });
    return lignes;
}

std::vector<uint8_t> LignesOffertesLegende(uint8_t planning)
{
    std::vector<uint8_t> lignes;
    if (planning > P::Responsables)
        return lignes;
    const auto& elements = LegendeGrilleRencontre().Plannings[planning];
    for (uint8_t ligne = 0; ligne < L::Nombre; ++ligne)
        if (elements[ligne].Disponible != 0)
            lignes.push_back(ligne);
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&](uint8_t a, uint8_t b) { return elements[a].Position < elements[b].Position; });
    return lignes;
}

bool BasculerLigneLegende(uint8_t planning, size_t rang)
{
    const std::vector<uint8_t> lignes = LignesOffertesLegende(planning);
    if (rang >= lignes.size())
        return false;
    uint8_t& affiche = LegendeGrilleRencontre().Plannings[planning][lignes[rang]].Affiche;
    affiche = affiche != 0 ? 0 : 1;
    return true;
}

bool EchangerLignesLegende(uint8_t planning, size_t rang)
{
    const std::vector<uint8_t> lignes = LignesOffertesLegende(planning);
    if (rang + 1 >= lignes.size())
        return false;
    auto& elements = LegendeGrilleRencontre().Plannings[planning];
    // Exchanging two positions keeps them all different, as the validity check requires, and the
    // shown flags stay with their lines.
    std::swap(elements[lignes[rang]].Position, elements[lignes[rang + 1]].Position);
    return true;
}

void ConvertirLegendeGrilleRencontre()
{
    auto& elements = LegendeGrilleRencontre().Plannings[P::Responsables];
    TElementLegendeRencontre& eleve = elements[L::Eleve];
    TElementLegendeRencontre& responsable = elements[L::Responsable];
    // The student line copies the guardian line before that one is cleared below. A guardian line
    // shown at position 1 becomes a student line shown at position 1. A second run finds the
    // student line offered and leaves it alone.
    if (eleve.Disponible == 0) {
        eleve.Position = responsable.Position;
        eleve.Affiche = responsable.Affiche;
        eleve.Disponible = 1;
    }
    responsable.Disponible = 0;
    responsable.Affiche = 0;
    responsable.Position = 0;
}

void InscrireLegendeGrilleRencontre()
{
    VOK_UNITE_INSCRITE();
    InitialiserLegendeGrilleRencontre();
    InscrireProprietairePreferences(
        ItemPreferences::ReglagesLegendeRencontres,
        {[](TBinaryFormatterWithSize& flux) {
             std::array<uint8_t, sizeof(TLegendeGrilleRencontre)> octets{};
             // A short read also resets the record, so no legend from an earlier load stays
             // behind.
             if (flux.LireBloc(octets.data(), int32_t(octets.size())) != int32_t(octets.size())) {
                 InitialiserLegendeGrilleRencontre();
                 return false;
             }
             // A block of the right size whose values are not a legend gives the defaults; the next items read on.
             LireOctetsLegendeGrilleRencontre(octets.data());
             return true;
         },
         [](TBinaryFormatterWithSize& flux) {
             const auto octets = OctetsLegendeGrilleRencontre();
             return flux.EcrireBloc(octets.data(), int32_t(octets.size())) == int32_t(octets.size());
         },
         [](bool) { InitialiserLegendeGrilleRencontre(); }});
    InscrireEtapeApresChargement(EtapeApresChargement::LegendeRencontres, [] {
        ConvertirLegendeGrilleRencontre();
        return true;
    });
}
