/*
 * Defines the shared null article reference and its test, and turns the kernel's states, rules and
 * 256-member sets into text for traces.
 */
#include "framework/containers/DataKernelTypes.h"

// constinit requires initialisation at compile time, so code run by other static initialisers
// already sees the finished value.
constinit const TypeReferenceArticle ReferenceArticleNulle{};

bool EstReferenceNulle(const TypeReferenceArticle& reference)
{
    return reference.IndiceArticle == ReferenceArticleNulle.IndiceArticle ||
           reference.Table == ReferenceArticleNulle.Table;
}

std::string TChaineType::TexteEtatInstance(TypeEtatInstance etat)
{
    switch (etat) {
    case EI_Valide: return "EI_Valide";
    case EI_EnChargement: return "EI_EnChargement";
    case EI_Detruite: return "EI_Detruite";
    }
    // Reached when the value matches no enumerator, which a cast from a raw byte can produce.
    return "Inconnu";
}

std::string TChaineType::TexteRegleUnicite(TypeRegleUnicite regle)
{
    switch (regle) {
    case ruiSansRegle: return "ruiSansRegle";
    case ruiCleUnique: return "ruiCleUnique";
    case ruiCleUniqueSiNonNulle: return "ruiCleUniqueSiNonNulle";
    }
    return "Inconnu";
}

std::string TChaineType::TexteRegleSuppression(TypeRegleSuppressionReference regle)
{
    switch (regle) {
    case RSR_Suppression: return "RSR_Suppression";
    case RSR_SuppressionInterdite: return "RSR_SuppressionInterdite";
    case RSR_ValeurParDefaut: return "RSR_ValeurParDefaut";
    }
    return "Inconnu";
}

// Scans the members in rising order and writes each run of consecutive ones as one item. The empty
// set gives "[]" and the full one "[0..255]".
std::string TChaineType::TexteEnsemble(std::span<const uint8_t, 32> ensemble)
{
    const auto contient = [&](int n) { return (ensemble[n / 8] >> (n % 8) & 1) != 0; };
    std::string texte = "[";
    for (int n = 0; n < 256; ++n) {
        if (!contient(n))
            continue;
        // fin advances to the end of the run. For members 1, 2, 3 and 7, n = 1 gives fin = 3 and
        // "1..3"; n then jumps to 3 and the loop resumes at 4.
        int fin = n;
        while (fin + 1 < 256 && contient(fin + 1))
            ++fin;
        // Anything beyond the opening bracket means an item came before, so a comma is due.
        if (texte.size() > 1)
            texte += ',';
        texte += std::to_string(n);
        if (fin > n)
            texte += ".." + std::to_string(fin);
        n = fin;
    }
    return texte + "]";
}
