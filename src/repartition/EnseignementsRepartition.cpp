#include "repartition/EnseignementsRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"

namespace {

constexpr size_t LongueurNomPartitionRepartition = 12;
constexpr size_t LongueurNomPartieRepartition = 16;

// Cut to that many stored characters (one byte each in the base), not UTF-8 bytes; trailing blanks removed.
std::string CouperNomStocke(std::string_view nom, size_t longueur)
{
    std::string stocke = Utf8VersWindows1252(nom);
    if (stocke.size() > longueur)
        stocke.resize(longueur);
    while (!stocke.empty() && stocke.back() == ' ')
        stocke.pop_back();
    return Windows1252VersUtf8(stocke);
}

size_t LongueurStockee(std::string_view nom)
{
    return Utf8VersWindows1252(nom).size();
}

} // namespace

bool NomPartitionUnique(uint32_t classe, std::string_view nom, std::string& resultat)
{
    resultat.clear();
    XiPositionGuard garde(cadre::Handle(TablePartition));
    const std::string essai = CouperNomStocke(nom, LongueurNomPartitionRepartition);
    if (!ChercherPartitionDeNom(classe, essai)) {
        resultat = essai;
        return true;
    }
    // Shortened so that the two suffix characters are kept by the record; otherwise every try would be the same.
    const std::string base = CouperNomStocke(essai, LongueurNomPartitionRepartition - 2);
    auto libre = [&](char premier, char second) {
        const std::string candidat = base + premier + second;
        if (ChercherPartitionDeNom(classe, candidat))
            return false;
        resultat = candidat;
        return true;
    };
    for (char second = 'A'; second <= 'Z'; ++second)
        if (libre('_', second))
            return true;
    for (char premier = 'A'; premier <= 'Z'; ++premier)
        for (char second = 'A'; second <= 'Z'; ++second)
            if (libre(premier, second))
                return true;
    return false;
}

bool NomPartieUnique(uint32_t partition, bool chiffresDAbord, std::string_view nom, std::string& resultat)
{
    resultat.clear();
    XiPositionGuard garde(cadre::Handle(TablePartieDeClasse));
    const std::string base = CouperNomStocke(nom, LongueurNomPartieRepartition - 2);
    if (!chiffresDAbord && !ChercherPartieDeClasseParNom(partition, base)) {
        resultat = base;
        return true;
    }
    // Shortened names can repeat one another (a base ending in 1 gives the same name for 23 and 123): the search
    // goes well past the number of parts, then gives up instead of running on.
    const uint32_t essais = NombrePartiesDePartition(partition) + 1000;
    for (uint32_t n = 1; n <= essais; ++n) {
        const std::string numero = std::to_string(n);
        const size_t place = LongueurNomPartieRepartition - numero.size();
        const std::string candidat =
            (LongueurStockee(base) > place ? CouperNomStocke(base, place) : base) + numero;
        if (!ChercherPartieDeClasseParNom(partition, candidat)) {
            resultat = candidat;
            return true;
        }
    }
    return false;
}

std::string NomPartieDeClasse(uint32_t classe)
{
    return CouperNomStocke(NomClasse(classe), 12) + "P";
}
