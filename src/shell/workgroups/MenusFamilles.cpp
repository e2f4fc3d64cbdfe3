/*
 * Keeps, for each workgroup and display genre, the family that filters the lists, and carries out
 * the menu choices that change it. A menu tag is looked up within the current family kind, the
 * record found lands in the shared GFamilles table, and the hooks then sort before the list is
 * refreshed. Single reads and writes share one bounds test, so an index outside the table reads as
 * 0 and a write to it is dropped.
 */
#include "shell/workgroups/MenusFamilles.h"

#include "model/records/Familles.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/lists/WinAffichage.h"

#include <algorithm>
#include <array>
#include <iterator>

uint8_t GenreFamilleCourant = GenreFamille::Matiere;

namespace {

std::array<std::array<uint32_t, NombreGenresFamilles>, NombreGroupesFamilles> GFamilles{};

bool DansTable(uint8_t groupe, uint8_t genre)
{
    return groupe < NombreGroupesFamilles && genre < NombreGenresFamilles;
}

void ActualiserListeDuGenreCourant()
{
    InfosGenre(GenreCourant()).Affichage->Actualiser(false);
}

} // namespace

uint32_t FamilleChoisie(uint8_t groupe, uint8_t genre)
{
    return DansTable(groupe, genre) ? GFamilles[groupe][genre] : 0;
}

void ChoisirFamille(uint8_t groupe, uint8_t genre, uint32_t famille)
{
    if (DansTable(groupe, genre))
        GFamilles[groupe][genre] = famille;
}

void OublierFamillesChoisies()
{
    GFamilles = {};
}

// Not the inverse of GenreAffichageDuGenreFamille: kind 3 maps to genre 5 there, but genre 5 gives
// Matiere here.
uint8_t GenreFamilleDuGenreAffichage(uint8_t genre)
{
    switch (genre) {
    case 2:
        return GenreFamille::Professeur;
    case 3:
        return GenreFamille::Classe;
    case 4:
        return GenreFamille::Eleve;
    default:
        return GenreFamille::Matiere;
    }
}

void FixerFamilleGenreCourant()
{
    GenreFamilleCourant = GenreFamilleDuGenreAffichage(GenreCourant());
}

std::string PageParametresFamilles(uint8_t genre)
{
    switch (genre) {
    case 2:
        return "FAMPROF";
    case 3:
        return "FAMCLASSE";
    case 4:
        return "FAMELEVE";
    default:
        return "FAMMAT";
    }
}

// Kind 4 gives genres[4] = 3 and kind 7 gives 4; kind 8 lies past the table and gives 0.
uint8_t GenreAffichageDuGenreFamille(uint8_t genreFamille)
{
    // The display genre of each family kind (kinds 1 to 7).
    static constexpr uint8_t genres[] = {0, 1, 2, 5, 3, 6, 7, 4};
    return genreFamille < std::size(genres) ? genres[genreFamille] : 0;
}

void ChoisirPremieresFamilles()
{
    for (uint8_t genre = 0; genre < 8; ++genre) {
        if (!GenreFamilleValide(genre) || NombreFamillesDeGenre(genre) == 0 || !FamilleDeGenreExiste(1, genre))
            continue;
        // FamilleCourante answers for the lookup just made, so it is read before the next turn
        // looks up another kind.
        const uint32_t premiere = FamilleCourante();
        for (uint8_t groupe = 0; groupe < NombreGroupesFamilles; ++groupe)
            ChoisirFamille(groupe, GenreAffichageDuGenreFamille(genre), premiere);
    }
}

// Covers all workgroups and genres. Passing 0 as `ancienne` would match the slots without a choice
// and fill them.
void RemplacerFamilleChoisie(uint32_t ancienne, uint32_t nouvelle)
{
    for (auto& groupe : GFamilles)
        std::replace(groupe.begin(), groupe.end(), ancienne, nouvelle);
}

CrochetsMenusFamilles& CrochetsDesMenusFamilles()
{
    static CrochetsMenusFamilles crochets;
    return crochets;
}

void ChoisirFamilleParMenu(int32_t tag)
{
    FixerFamilleGenreCourant();
    const uint8_t genre = GenreCourant();
    const CrochetsMenusFamilles& c = CrochetsDesMenusFamilles();
    if (tag == 0) {
        if (c.OuvrirParametres)
            c.OuvrirParametres("FAM", PageParametresFamilles(genre));
        return;
    }
    // A negative tag, or one with no family of this kind, stores 0 and so clears the choice. The
    // kind was set from the current genre above; a stale one would search the wrong families.
    const uint32_t famille =
        tag > 0 && FamilleDeGenreExiste(static_cast<uint32_t>(tag), GenreFamilleCourant) ? FamilleCourante() : 0;
    ChoisirFamille(NumeroGroupeDeTravailCourant, genre, famille);
    // Sorting comes first so that the refresh shows the new order.
    if (c.TrierSurFamille)
        c.TrierSurFamille(genre);
    ActualiserListeDuGenreCourant();
}

void ChoisirPeriodeSessionParMenu(int32_t tag)
{
    const CrochetsMenusFamilles& c = CrochetsDesMenusFamilles();
    if (c.ChoisirPeriodeSession)
        c.ChoisirPeriodeSession(tag);
    if (c.TrierProfesseursSurPeriode)
        c.TrierProfesseursSurPeriode();
    ActualiserListeDuGenreCourant();
}
