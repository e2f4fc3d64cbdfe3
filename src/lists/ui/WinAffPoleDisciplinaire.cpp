/*
 * Keeps one shared table of departments in memory, with the label rank and the coordinator's rank
 * of each, and offers it to the generic list window through a set of callbacks. Filling replaces
 * the whole content, reads the departments in label order and then asks for the stored sort;
 * sorting rewrites the keys before it reorders the rows. Row 0 is left out by the lookups, so a
 * data row number is also its index in the vector. The registration at the end installs the hook
 * by which a sort request reaches these rows.
 */
#include "lists/ui/WinAffPoleDisciplinaire.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "model/records/GenresRessources.h"
#include "model/records/PolesDisciplinaires.h"

#include <algorithm>
#include <optional>

namespace aff_poles {

// The optional tells "never filled or released" from "filled but empty", which a bare vector could
// not do.
std::optional<std::vector<TLigneContenuPole>>& Contenu()
{
    static std::optional<std::vector<TLigneContenuPole>> contenu;
    return contenu;
}

} // namespace aff_poles

// Asking for the content creates it when absent, after which ContenuListePolesExiste answers true.
// The lookups therefore test for existence before they call this.
std::vector<TLigneContenuPole>& ContenuListePoles()
{
    if (!aff_poles::Contenu())
        aff_poles::Contenu().emplace();
    return *aff_poles::Contenu();
}

bool ContenuListePolesExiste() { return aff_poles::Contenu().has_value(); }
// Existing rows are dropped here, so a reference to a row must not be kept across a refill.
void CreerContenuListePoles() { aff_poles::Contenu().emplace(); }
void LibererContenuListePoles() { aff_poles::Contenu().reset(); }

void RemplirContenuListePoles()
{
    CreerContenuListePoles();
    std::vector<TLigneContenuPole>& lignes = ContenuListePoles();
    if (cadre::Handle(TablePoleDisciplinaire) == nullptr)
        return;
    // The departments in the order of their label index: a department's position there is its rank.
    const std::vector<uint32_t> poles = cadre::NumerosDansIndex(TablePoleDisciplinaire, 3);
    for (size_t i = 0; i < poles.size(); ++i) {
        TLigneContenuPole l;
        l.Pole = poles[i];
        // Ranks start at 1, which leaves 0 free to mean "no coordinator" and puts those
        // departments first in a sort on column 2.
        l.PositionPole = static_cast<uint32_t>(i + 1);
        const uint32_t coordinateur = CoordinateurPole(l.Pole);
        l.PositionCoordinateur = coordinateur != 0 ? PositionDeRessource(0, coordinateur) : 0;
        l.Cle = static_cast<int32_t>(l.PositionPole);
        lignes.push_back(l);
    }
    TrierListePoles(0, false);
}

void TrierContenuListePoles(uint8_t colonne)
{
    std::vector<TLigneContenuPole>& lignes = ContenuListePoles();
    if (colonne != 1 && colonne != 2)
        return;
    // The comparison reads Cle alone, so each key is set before the sort. With coordinator ranks
    // 0, 5, 0 for the labels ranked 1, 2, 3, column 2 gives the order 1, 3, 2.
    for (TLigneContenuPole& l : lignes)
        l.Cle = static_cast<int32_t>(colonne == 1 ? l.PositionPole : l.PositionCoordinateur);
    // Equal keys keep the label order: the department without label stays first among those without coordinator.
    std::sort(lignes.begin(), lignes.end(), [](const TLigneContenuPole& a, const TLigneContenuPole& b) {
        return a.Cle != b.Cle ? a.Cle < b.Cle : a.PositionPole < b.PositionPole;
    });
}

uint32_t PoleALaLigne(uint32_t ligne)
{
    if (!ContenuListePolesExiste() || ligne < 1)
        return 0;
    const std::vector<TLigneContenuPole>& contenu = ContenuListePoles();
    // The first row of the content is the department without label, never shown.
    return ligne < contenu.size() ? contenu[ligne].Pole : 0;
}

uint32_t LigneDuPole(uint32_t pole)
{
    if (!ContenuListePolesExiste() || pole == 0)
        return 0;
    const std::vector<TLigneContenuPole>& contenu = ContenuListePoles();
    // The search starts at 1, so the department of row 0 is answered as not shown.
    for (size_t i = 1; i < contenu.size(); ++i)
        if (contenu[i].Pole == pole)
            return static_cast<uint32_t>(i);
    return 0;
}

namespace aff_poles {

const TGenreFicheListe GenreFichePoles{
    .GenreRessource = 14,
    .GenreColonnes = GenreListeColonnes::Poles,
    .ColonneTriParDefaut = "ColPoleLibelle",
    .Tri = [] { return EtatTriListes().TriPoles; },
    // The content is filled and sorted on the stored sort column at once.
    .RemplirLignes = [](uint8_t) { RemplirContenuListePoles(); },
    .MettreAJourLignes = [] { RemplirContenuListePoles(); },
    .NombreLignes =
        [] {
            // The empty case is tested first because size() - 1 would wrap round to a huge
            // unsigned count.
            return ContenuListePolesExiste() && !ContenuListePoles().empty()
                       ? static_cast<uint32_t>(ContenuListePoles().size() - 1)
                       : 0u;
        },
    .ElementDeLigne = PoleALaLigne,
    .LigneDElement = LigneDuPole,
};

} // namespace aff_poles

const TGenreFicheListe& GenreFichePoles() { return aff_poles::GenreFichePoles; }

void InscrireWinAffPoleDisciplinaire()
{
    VOK_UNITE_INSCRITE();
    // False means there is no content to sort. A list other than 0 is answered true with its rows
    // left alone.
    CrochetsDesTrisContenus().Poles = [](uint8_t liste, uint8_t colonne) {
        if (!ContenuListePolesExiste())
            return false;
        if (liste == 0)
            TrierContenuListePoles(colonne);
        return true;
    };
}
