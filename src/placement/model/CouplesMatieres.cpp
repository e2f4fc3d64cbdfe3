/*
 * Gathers the subject pairs that bear on a course of one class in two passes over the pair table.
 * Index scans first decide which ordered pairs to keep, then the rows of each kept pair are read
 * into it. The passes stay separate because both move the same record handle: reading a pair's
 * rows in the middle of a scan would lose the scan's place.
 */
#include "placement/model/CouplesMatieres.h"

#include "datafile/Xi.h"
#include "placement/model/WinContrainteMatiereClasse.h"

#include <algorithm>
#include <cstring>

using namespace TypeContrainteMatiere;

namespace {

bool Enseignee(std::span<const uint32_t> matieres, uint32_t matiere)
{
    // A binary search, so the subjects must be in ascending order.
    return std::binary_search(matieres.begin(), matieres.end(), matiere);
}

// Seeks the first row at or after the key on the index; false past the end.
bool ChercherCoupleMatieres(TContrainteMatiereClasse* h, int32_t index, uint32_t classe, uint32_t m1, uint32_t m2, uint8_t type)
{
    // Zeroed first so that no field of the row read before stays in the search key.
    std::memset(h, 0, sizeof(*h));
    h->Classe = classe;
    h->Matiere1 = m1;
    h->Matiere2 = m2;
    h->Incompatibilite = type;
    XiChercher(h, index);
    return XiResultat > 0 && XiNumeroCourant(h) != 0;
}

// Every row of the class and ordered pair, by kind.
void LireCouple(TContrainteMatiereClasse* h, TCoupleMatieres& couple)
{
    for (bool ok = ChercherCoupleMatieres(h, IndexContrainteMatiereClasse, couple.Classe, couple.Matiere1, couple.Matiere2, 0);
         ok && h->Classe == couple.Classe && h->Matiere1 == couple.Matiere1 && h->Matiere2 == couple.Matiere2;
         ok = XiSuivant(h, IndexContrainteMatiereClasse)) {
        // The kind indexes both arrays, so a row whose kind is out of range is passed over.
        if (h->Incompatibilite < Nombre) {
            couple.Lignes[h->Incompatibilite] = XiNumeroCourant(h);
            couple.MaxHeures[h->Incompatibilite] = h->MaxHeures;
        }
    }
}

} // namespace

void TrouverCouplesMatieres(uint32_t classe, std::span<const uint32_t> matieres, std::vector<TCoupleMatieres>& couples)
{
    couples.clear();
    TContrainteMatiereClasse* h = HandleContraintesMatieres();
    if (!h || classe == 0)
        return;
    XiPositionGuard garde(h);
    // The pairs kept, as (subject 1, subject 2), before their rows are read.
    const size_t debut = couples.size();
    auto garder = [&](uint32_t m1, uint32_t m2) {
        TCoupleMatieres& c = couples.emplace_back();
        c.Classe = classe;
        c.Matiere1 = m1;
        c.Matiere2 = m2;
    };
    for (uint32_t s : matieres) {
        // The rows of one pair follow each other on this index, so remembering the last second
        // subject kept is enough to take a pair once.
        uint32_t derniere = 0;
        for (bool ok = ChercherCoupleMatieres(h, IndexContrainteMatiereClasse, classe, s, 0, 0);
             ok && h->Classe == classe && h->Matiere1 == s; ok = XiSuivant(h, IndexContrainteMatiereClasse)) {
            const uint8_t type = h->Incompatibilite;
            const uint32_t m2 = h->Matiere2;
            if (type == Aucune || m2 == derniere)
                continue;
            // With subjects 5 and 9 both taught, (5, 9) is kept from the scan of 5, while (9, 5)
            // is kept only if it has a succession row, where order matters.
            if (!Enseignee(matieres, m2) || m2 >= s || type == SuccessionInterdite) {
                garder(s, m2);
                derniere = m2;
            }
        }
        // Successions that lead into the subject. Those whose first subject is also taught were
        // already kept by that subject's own scan.
        for (bool ok = ChercherCoupleMatieres(h, IndexContrainteMatiereSeconde, classe, 0, s, SuccessionInterdite);
             ok && h->Classe == classe && h->Matiere2 == s && h->Incompatibilite == SuccessionInterdite;
             ok = XiSuivant(h, IndexContrainteMatiereSeconde))
            if (!Enseignee(matieres, h->Matiere1))
                garder(h->Matiere1, s);
    }
    for (size_t i = debut; i < couples.size(); ++i)
        LireCouple(h, couples[i]);
}
