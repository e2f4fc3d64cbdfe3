/*
 * Turns the lines of a study hall's students into rows to print and sizes the three columns. The
 * first function raises the caller's column lengths from the student lines, the second makes
 * widths of them; as lengths are never lowered, a caller that keeps them gets columns that do not
 * shrink from that cause.
 */
#include "placement/studyhalls/LignesPermanenceEleve.h"

#include "framework/base/Octets.h"
#include "placement/studyhalls/PlagesPermanence.h"

#include <algorithm>
#include <cmath>

namespace lignes_permanence_eleve {

// Bytes of the form 10xxxxxx continue a character, so only the others count: "é", two bytes,
// counts as one.
size_t NombreCaracteresUtf8(const std::string& texte)
{
    return size_t(std::count_if(texte.begin(), texte.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

std::string Couper(const std::string& texte)
{
    return octets::Utf8Prefix(texte, LongueurTextePermanenceEleve);
}

} // namespace lignes_permanence_eleve
namespace lpe = lignes_permanence_eleve;

std::vector<TLigneImpPermanenceEleve> LignesImpPermanenceEleve(const TInfosElevesPermanence& infos,
                                                                 TLongueursPermanenceEleve& longueurs)
{
    std::vector<TLigneImpPermanenceEleve> lignes;
    lignes.reserve(size_t(std::max(infos.NombreLignes(), 0)));
    for (int32_t i = 1; i <= infos.NombreLignes(); ++i) {
        TLigneImpPermanenceEleve& l = lignes.emplace_back();
        // A heading widens no column: it skips the raising of the lengths below.
        if (infos.EstLigneClasse(i)) {
            l.Genre = GenreLignePermanenceEleve::Classe;
            l.Nom = lpe::Couper(infos.NomClasseLigne(i));
            l.Regime = lpe::Couper(infos.TexteElevesConcernes(i));
            continue;
        }
        l.Genre = GenreLignePermanenceEleve::Eleve;
        const std::string nom = infos.NomEleveLigne(i);
        // Without a name the cell stays empty rather than holding the two spaces of the indent.
        l.Nom = nom.empty() ? std::string() : lpe::Couper("  " + nom);
        l.RegimeSortie = lpe::Couper(infos.RegimeSortieLigne(i));
        l.Regime = lpe::Couper(infos.RegimeLigne(i));
        const std::string* textes[NombreColonnesPermanenceEleve] = {&l.Nom, &l.RegimeSortie, &l.Regime};
        for (size_t c = 0; c < NombreColonnesPermanenceEleve; ++c)
            longueurs[c] = std::max(longueurs[c], lpe::NombreCaracteresUtf8(*textes[c]));
    }
    return lignes;
}

std::array<double, NombreColonnesPermanenceEleve> LargeursPermanenceEleve(const TLongueursPermanenceEleve& longueurs,
                                                                          double largeurW, double largeurImprimable)
{
    // Lengths 25, 5 and 15 with a W of 30 give 525, 105 and 315, in all 945; on a printable width
    // of 630 each is cut by a third, to 350, 70 and 210.
    const double w = std::max(largeurW, 1.0);
    std::array<double, NombreColonnesPermanenceEleve> largeurs{};
    double somme = 0;
    for (size_t c = 0; c < largeurs.size(); ++c) {
        largeurs[c] = std::floor(0.7 * double(longueurs[c]) * w);
        somme += largeurs[c];
    }
    if (somme > largeurImprimable && somme > 0)
        for (double& l : largeurs)
            l *= largeurImprimable / somme;
    return largeurs;
}
