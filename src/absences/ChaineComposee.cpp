/*
 * Templates are cut once into the fixed text around their markers, and sentences are then built by
 * plain concatenation, so an item containing "$2" stays as written. Initialising resets the whole
 * structure, so it must come before the first item is added.
 */
#include "absences/ChaineComposee.h"

#include <vector>

namespace chaine_composee {
namespace {

// The parts of a template around its markers "$1" .. "$n", each found at its first occurrence and after the
// one before; empty when one is missing.
std::vector<std::string> DecouperModele(const std::string& modele, int32_t marqueurs)
{
    std::vector<std::string> parties;
    size_t debut = 0;
    size_t precedent = 0;
    for (int32_t i = 1; i <= marqueurs; ++i) {
        const size_t position = modele.find("$" + std::to_string(i));
        // The marker width of 2 holds because at most three markers are asked for. A marker that
        // starts before the previous one ends rejects the template.
        if (position == std::string::npos || (i > 1 && position < precedent + 2))
            return {};
        parties.push_back(modele.substr(debut, position - debut));
        debut = position + 2;
        precedent = position;
    }
    // Success always gives one part more than there are markers, even if some are empty strings,
    // so an empty vector can only mean failure.
    parties.push_back(modele.substr(debut));
    return parties;
}

} // namespace
} // namespace chaine_composee

bool InitialiserChaineComposee(const std::string& modele1, const std::string& modele2, const std::string& modele3,
                               TypeChaineComposee& chaine)
{
    using chaine_composee::DecouperModele;
    chaine = TypeChaineComposee{};
    const auto un = DecouperModele(modele1, 1);
    if (un.empty())
        return false;
    chaine.Avant1 = un[0];
    chaine.Apres1 = un[1];
    const auto deux = DecouperModele(modele2, 2);
    if (deux.empty())
        return false;
    chaine.Avant2 = deux[0];
    chaine.Milieu2 = deux[1];
    chaine.Apres2 = deux[2];
    const auto trois = DecouperModele(modele3, 3);
    if (trois.empty())
        return false;
    chaine.Avant3 = trois[0];
    chaine.Milieu31 = trois[1];
    chaine.Milieu32 = trois[2];
    chaine.Apres3 = trois[3];
    return true;
}

void AjouterElementChaineComposee(const std::string& texte, TypeChaineComposee& chaine)
{
    ++chaine.Nombre;
    if (chaine.Nombre == 1) {
        chaine.Element1 = texte;
    } else if (chaine.Nombre == 2) {
        chaine.Element2 = texte;
    } else if (chaine.Nombre == 3) {
        chaine.Element3 = texte;
    } else {
        // With ", " as separator, adding D to A, B, C leaves "A, B", C and D. The order matters:
        // each slot is saved before being overwritten.
        chaine.Element1 += chaine.Milieu31 + chaine.Element2;
        chaine.Element2 = chaine.Element3;
        chaine.Element3 = texte;
    }
}

std::string TexteChaineComposee(const TypeChaineComposee& c)
{
    if (c.Nombre == 1)
        return c.Avant1 + c.Element1 + c.Apres1;
    if (c.Nombre == 2)
        return c.Avant2 + c.Element1 + c.Milieu2 + c.Element2 + c.Apres2;
    // Counts above three also fit here, the surplus being already folded into the first item.
    return c.Avant3 + c.Element1 + c.Milieu31 + c.Element2 + c.Milieu32 + c.Element3 + c.Apres3;
}
