/*
 * Lays out the absence statistics as a flat list of rows, in print order: title, totals section,
 * reasons, then days. Texts arrive ready made and are only placed in their columns; the page size
 * matters only for repeating the day titles.
 */
#include "absences/ImpressionStatistiquesAbsences.h"

#include <algorithm>

namespace impression_statistiques_absences {

namespace G = GenreLigneStatistiquesImp;
namespace T = TexteStatistiquesImp;
using L = TLigneImpStatistiques;

// The eight figures from the planned column on.
void Chiffres(L& ligne, const TChiffresStatistiquesImp& chiffres)
{
    // The eight figures fill texts 2 to 9, exactly to the end of the ten.
    std::copy(chiffres.begin(), chiffres.end(), ligne.Textes.begin() + T::Prevus);
}

L Ligne(uint8_t genre, std::string libelle = {})
{
    L l{.Genre = genre};
    l.Textes[T::Libelle] = std::move(libelle);
    return l;
}

} // namespace impression_statistiques_absences
namespace isa = impression_statistiques_absences;

std::vector<TLigneImpStatistiques> ConstruireImpressionStatistiques(const TDonneesStatistiquesImp& d, uint32_t N)
{
    namespace G = GenreLigneStatistiquesImp;
    using L = TLigneImpStatistiques;
    // A page size of 0 would make the modulo below divide by zero.
    N = std::max<uint32_t>(1, N);
    std::vector<L> lignes;
    lignes.push_back(isa::Ligne(G::Titre, d.Titre));
    lignes.insert(lignes.end(), 2, L{});
    lignes.push_back(isa::Ligne(G::Section, d.SectionTotaux));
    L titres = isa::Ligne(G::TitresTotaux);
    isa::Chiffres(titres, d.Titres);
    lignes.push_back(titres);
    L totaux = isa::Ligne(G::Totaux, d.LibelleTotaux);
    isa::Chiffres(totaux, d.Totaux);
    lignes.push_back(std::move(totaux));
    for (const TMotifStatistiquesImp& m : d.Motifs) {
        L l = isa::Ligne(G::Motif, m.Libelle);
        l.Personnel = m.Personnel;
        isa::Chiffres(l, m.Chiffres);
        // Must come after Chiffres, which would write the planned figure back.
        l.Textes[TexteStatistiquesImp::Prevus].clear();
        lignes.push_back(std::move(l));
    }
    lignes.insert(lignes.end(), 2, L{});
    lignes.push_back(isa::Ligne(G::Section, d.SectionJours));
    L titresJours = isa::Ligne(G::TitresJours, d.TitreJour);
    isa::Chiffres(titresJours, d.Titres);
    // Pushed as a copy, because the same row is used again on later pages.
    lignes.push_back(titresJours);
    // Without reasons ten rows come before the first day: with N = 40, 30 days fill the first page
    // and the 31st follows a repeated title row.
    for (const TJourStatistiquesImp& j : d.Jours) {
        // A page of the days section starts with its column titles.
        if (lignes.size() % N == 0)
            lignes.push_back(titresJours);
        L l = isa::Ligne(G::Jour, j.Nom);
        l.Textes[TexteStatistiquesImp::Date] = j.Date;
        l.SansAbsence = j.SansAbsence;
        isa::Chiffres(l, j.Chiffres);
        lignes.push_back(std::move(l));
    }
    return lignes;
}
