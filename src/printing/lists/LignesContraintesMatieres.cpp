/*
 * Lays out blocks of constraint lines as one flat list of printed lines, cut into pages by the
 * paginator. LignesDuCouple makes the data lines of a pair and numbers them in Couple;
 * LignesContraintes reads that number to keep the two together. Entetes supplies the heading at
 * the start of a block and again on each page it continues on.
 */
#include "printing/lists/LignesContraintesMatieres.h"

#include "printing/lists/PaginationListe.h"

#include <algorithm>

namespace {

std::string SansBlancsAutour(const std::string& s)
{
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::vector<TLigneContrainte> Entetes(const std::string& titre, bool separateur, bool suite,
                                      const TOptionsLignesContraintes& o)
{
    std::vector<TLigneContrainte> l(4);
    l[0].Genre = GenreLigneContrainte::Titre;
    // The title is trimmed only when continued, so that a single blank separates it from the added
    // word.
    l[0].Titre = suite ? SansBlancsAutour(titre) + " " + o.Suite : titre;
    l[0].Separateur = separateur && !suite;
    l[0].Gras = true;
    l[1].Genre = GenreLigneContrainte::Blanche;
    l[2].Genre = GenreLigneContrainte::TitresColonnes1;
    l[2].Nom = o.TitreColonne1;
    l[2].Nom2 = o.TitreColonne2;
    l[3].Genre = GenreLigneContrainte::TitresColonnes2;
    for (size_t i : {size_t(2), size_t(3)}) {
        l[i].Gras = true;
        l[i].Grise = true;
    }
    return l;
}

} // namespace

// When there is no maximum the duration text is ignored, whatever it holds.
std::string TexteMaximumContrainte(bool present, uint32_t valeur, const std::string& texteDuree)
{
    return present && valeur != 0 ? texteDuree : std::string("-");
}

std::vector<TLigneContrainte> LignesDuCouple(const std::string& a, const std::string& b, bool memeMatiere,
                                             const std::array<bool, 4>& reglesAB, bool successionBA,
                                             const std::string& maxDemiJournee, const std::string& maxJournee)
{
    TLigneContrainte premiere;
    premiere.Genre = GenreLigneContrainte::Donnee;
    premiere.Nom = a;
    premiere.Nom2 = memeMatiere ? a : b;
    // The four rules fill the first four places; the fifth stays false.
    std::copy(reglesAB.begin(), reglesAB.end(), premiere.Regles.begin());
    premiere.MaxDemiJournee = maxDemiJournee;
    premiere.MaxJournee = maxJournee;
    // A subject paired with itself has no reverse direction, so successionBA is not used and
    // Couple stays 0.
    if (memeMatiere)
        return {premiere};
    premiere.Couple = 1;
    TLigneContrainte seconde;
    seconde.Genre = GenreLigneContrainte::Donnee;
    seconde.Nom = b;
    seconde.Nom2 = a;
    seconde.Couple = 2;
    // Place 3 holds the succession on both lines: A then B on the first, B then A here. The maxima
    // are left empty on this line.
    seconde.Regles[3] = successionBA;
    return {premiere, seconde};
}

std::vector<TLigneContrainte> LignesContraintes(const std::vector<TBlocContraintes>& blocs,
                                                const TOptionsLignesContraintes& o, uint32_t minimum)
{
    const uint32_t n = o.LignesParPage;
    // A minimum of 0 still requires one line a page.
    if (n < std::max<uint32_t>(minimum, 1))
        return {};
    TPaginationListe<TLigneContrainte> pages(n, [] { return TLigneContrainte{}; });
    for (const TBlocContraintes& bloc : blocs) {
        if (bloc.Lignes.empty())
            continue;
        bool separateur = false;
        if (pages.Lignes().size() >= 2 && !o.UnBlocParPage) {
            // The heading takes four lines, so a block starts here only with five or more left,
            // enough for one data line too. At the top of a page no separator is needed.
            if (pages.PlaceRestante() <= 4)
                pages.NouvellePage();
            else
                separateur = pages.LignesSurPage() != 0;
        }
        const std::string titre = bloc.Titre;
        pages.PoursuivreBloc([titre, separateur, &o](bool suite) { return Entetes(titre, separateur, suite, o); });
        // A pair is moved only when the page already holds something; at the top of a page moving
        // it would gain nothing.
        for (const TLigneContrainte& ligne : bloc.Lignes) {
            // The two lines of a pair stay on one page.
            if (ligne.Couple == 1 && pages.LignesSurPage() != 0 && pages.PlaceRestante() < 2)
                pages.NouvellePage();
            pages.Ajouter(ligne);
        }
        pages.TerminerBloc();
        if (o.UnBlocParPage)
            pages.NouvellePage();
    }
    return std::move(pages.Lignes());
}
