#include "shell/MiseAJour.h"

#include <array>
#include <cctype>

int64_t CodeVersion(int32_t majeur, int32_t mineur, int32_t release, int32_t build)
{
    auto deuxChiffres = [](int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::stoll(std::to_string(majeur) + std::to_string(mineur) + deuxChiffres(release) + deuxChiffres(build));
}

namespace {

// The listing's columns are counted from 1.
constexpr size_t ColonneNomUnix = 56;

std::string Extrait(const std::string& ligne, size_t colonne, size_t longueur)
{
    return colonne >= 1 && colonne - 1 < ligne.size() ? ligne.substr(colonne - 1, longueur) : std::string();
}

std::string NumeroDuMois(const std::string& mois)
{
    static constexpr std::array<const char*, 12> noms = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (size_t i = 0; i < noms.size(); ++i)
        if (mois == noms[i])
            return (i < 9 ? "0" : "") + std::to_string(i + 1);
    return {};
}

// The seven characters of the code; 0 unless they read back the same (digits, no leading zero).
int64_t CodeDeLArchive(const std::string& chiffres)
{
    if (chiffres.size() != 7 || chiffres[0] == '0')
        return 0;
    for (char c : chiffres)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
    return std::stoll(chiffres);
}

} // namespace

TMeilleureArchive LireListeDesMisesAJour(std::istream& liste, const std::string& produit, const std::string& langue,
                                        int64_t codeProgramme)
{
    TMeilleureArchive meilleure;
    meilleure.Code = codeProgramme;
    std::string ligne;
    while (std::getline(liste, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const size_t p0 = ligne.find(produit);
        if (p0 == std::string::npos || ligne.find(langue) != p0 + 3 || ligne.find("zip") != p0 + 13)
            continue;
        const int64_t code = CodeDeLArchive(ligne.substr(p0 + 5, 7));
        if (code <= meilleure.Code)
            continue;
        meilleure.Code = code;
        meilleure.Trouvee = true;
        const size_t p = p0 + 1;
        if (p == ColonneNomUnix) {
            meilleure.Date = Extrait(ligne, 47, 2) + "/" + NumeroDuMois(Extrait(ligne, 43, 3));
            meilleure.TexteTaille = Extrait(ligne, 32, 10);
        } else {
            meilleure.Date = Extrait(ligne, 4, 2) + "/" + Extrait(ligne, 1, 2);
            meilleure.TexteTaille = p >= 12 ? Extrait(ligne, p - 11, 10) : std::string();
        }
    }
    return meilleure;
}

std::string LibelleProduit(const std::string& produit, int64_t code, char etat)
{
    const int64_t tete = code / 100000;
    if (produit != "vok" || tete < 11 || tete > 15)
        return produit;
    const std::string annee = "VOK " + std::to_string(2005 + tete - 11);
    return etat == '2' ? annee : annee + " V ";
}

std::string TexteVersionDisponible(const std::string& produit, int64_t code)
{
    const std::string chiffres = std::to_string(code);
    if (chiffres.size() != 7)
        return LibelleProduit(produit, code, '1') + chiffres;
    return LibelleProduit(produit, code, '1') + chiffres.substr(2, 1) + "." + std::to_string(std::stoi(chiffres.substr(3, 2))) +
           "." + std::to_string(std::stoi(chiffres.substr(5, 2)));
}
