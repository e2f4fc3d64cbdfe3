/*
 * Lays out the subject weights table as a flat list of page lines. One loop per class makes a line
 * at a time and picks its kind: heading, subject or blank. The position on the page and the line
 * number carry over from class to class, while the counts of subjects and headings restart. The
 * small text functions turn a set of weights, held as bits, into the printed weight and total.
 */
#include "printing/lists/LignesPoidsMatieres.h"

namespace {

int32_t PoidsLePlusFort(uint16_t poids)
{
    // Bits are tried from 10 down, so the highest weight wins: bits 1 and 3 give 3, and an empty
    // set gives 0.
    for (int32_t p = 10; p >= 0; --p)
        if (poids & (1u << p))
            return p;
    return 0;
}

} // namespace

std::string TextePoidsImprime(uint16_t poids)
{
    // Clearing the lowest bit leaves something only when several weights are set.
    if ((poids & (poids - 1)) != 0)
        return "XXX";
    return std::to_string(PoidsLePlusFort(poids));
}

std::string TexteTotalPoidsImprime(uint32_t minutes, uint16_t poids)
{
    // The product is made in 64 bits so that it cannot overflow; 90 minutes at weight 3 make 270,
    // printed as 5 hours.
    const uint64_t pondere = uint64_t(minutes) * uint64_t(PoidsLePlusFort(poids));
    return std::to_string(pondere / 60 + (pondere % 60 != 0 ? 1 : 0));
}

std::string TexteLimiteSemainePoids(int32_t limiteJournee, int32_t limiteSemaine, const std::string& aucune)
{
    if (limiteJournee == 0 || limiteSemaine == 0)
        return aucune;
    return std::to_string(limiteSemaine);
}

std::vector<TLignePoids> LignesPoidsMatieres(uint32_t lignesParPage, const std::vector<TClassePoidsImprimee>& classes,
                                             bool uneClasseParPage, const TLegendePoids& legende)
{
    std::vector<TLignePoids> lignes;
    // Without this the loop might never end: with 8 lines and 3 subjects, no heading is ever
    // accepted, so no subject is placed.
    if (lignesParPage < LignesMinimumPoidsMatieres)
        return lignes;
    const int64_t n = lignesParPage;
    uint32_t numero = 1;
    int64_t l = 1;
    std::optional<uint32_t> baseLegende;
    for (size_t c = 0; c < classes.size(); ++c) {
        const TClassePoidsImprimee& classe = classes[c];
        const int64_t s = int64_t(classe.Matieres.size());
        int64_t k = 0, r = 0, h = 0;
        bool entetesFaites = false, finDeClasse = false;
        for (;;) {
            if (uneClasseParPage ? (l == 1 && k >= s) : (finDeClasse && k >= s))
                break;
            ++r;
            TLignePoids ligne;
            ligne.Numero = numero;
            ligne.LigneSurPage = int32_t(l);
            ligne.AuDessusDeLaLimite = classe.AuDessusDeLaLimite;
            // l - h is the line where the headings began, so the answer stays the same for all
            // four. Either the whole table ends by line n - 2, or it is too long for any page and
            // at least three subjects fit below the headings.
            if ((l <= 4 || r <= 4) && ((l - h) + s + 5 <= n || (s + 6 > n && n - l + h > 7))) {
                ligne.Genre = int32_t(l <= 4 ? l : r);
                ligne.Classe = classe.Nom;
                ligne.PoidsMaximum = classe.PoidsMaximum;
                if (++h == 4) {
                    entetesFaites = true;
                    h = 0;
                }
            } else if (entetesFaites && k < s && l <= n - 2) {
                const TMatierePoidsImprimee& m = classe.Matieres[size_t(k++)];
                ligne.Genre = int32_t(r);
                ligne.Couleur = m.Couleur;
                ligne.Code = m.Code;
                ligne.Libelle = m.Libelle;
                ligne.Poids = TextePoidsImprime(m.Poids);
                ligne.Duree = m.TexteDuree;
                ligne.Total = TexteTotalPoidsImprime(m.Minutes, m.Poids);
                baseLegende = numero + 1;
                // Only the blank line after the class's last subject ends it: one made earlier, to push the
                // table to the next page, must not end the class before that line.
                finDeClasse = false;
            } else {
                if (baseLegende && numero == *baseLegende + 2)
                    ligne.Marque = "Legende1";
                else if (baseLegende && numero == *baseLegende + 3)
                    ligne.Marque = "Legende2";
                ligne.Genre = l > n - 2 ? int32_t(n - 2 - l) : GenreLigneBlanchePoids;
                finDeClasse = l == n || (classes.size() > 1 && c + 1 < classes.size());
                ligne.Legende = legende;
                // Subjects still to come must wait for a new set of headings.
                entetesFaites = false;
            }
            lignes.push_back(std::move(ligne));
            ++numero;
            l = l == n ? 1 : l + 1;
        }
    }
    return lignes;
}
