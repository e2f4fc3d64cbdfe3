/*
 * Lays the teams out as one flat list of lines, where a line's index modulo N is its place on the
 * page, so blank lines are what push a team onto a new page. For each team the member cells and
 * title lines are built first, because their numbers decide the column count or the page break;
 * the members are then spread over rows. A row holds its members' cells end to end and the band
 * columns find them by index, so both sides must be given the same options. Text measuring comes
 * in as a callback, which keeps the page layout independent of fonts.
 */
#include "printing/lists/LignesEquipePedagogique.h"

#include "framework/containers/ScalairesTableaux.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>

#include <algorithm>

namespace lignes_equipe_pedagogique {

namespace G = GenreLigneEquipe;

// Markers that hold a member's parts together in one string while it is sorted, and at which it is
// cut again afterwards.
const std::string Sep = "|||", Civ = "|civ|", Hrs = "|hrs|";

std::string Points(size_t n) { return std::string(n, '.'); }

std::string CiviliteNom(const TMembreEquipeImp& m)
{
    return m.Civilite.empty() ? m.Nom : m.Civilite + " " + m.Nom;
}

std::string TexteProfesseurs(const TEquipeImp& e)
{
    if (e.Principaux.empty())
        return {};
    std::string t = e.Libelle + " " + e.Principaux[0];
    // Names after the second are not printed, here or in the title lines.
    if (e.Principaux.size() > 1)
        t += ", " + e.Principaux[1];
    return t;
}

// The title lines of a team (with the blank line under a one-line title).
std::vector<TLigneEquipeImp> Titre(const TEquipeImp& e, const TMesureLignesTexte& mesure)
{
    const auto ligne = [](int32_t n, std::string a, std::string b) {
        TLigneEquipeImp l;
        l.Genre = G::Titre;
        l.LigneTitre = n;
        l.Cellules = {std::move(a), std::move(b)};
        return l;
    };
    const std::string profs = TexteProfesseurs(e);
    if (profs.empty())
        return {ligne(1, e.Nom, {}), TLigneEquipeImp{}};
    if (mesure(e.Nom + "  - " + profs) <= 1)
        return {ligne(1, e.Nom, "    - " + profs), TLigneEquipeImp{}};
    // The teachers go under the name without a blank line, so a title takes two or three lines in
    // all.
    std::vector<TLigneEquipeImp> lignes{ligne(1, e.Nom, {})};
    if (e.Principaux.size() < 2 || mesure(profs) <= 1) {
        std::string noms = e.Principaux[0];
        if (e.Principaux.size() > 1)
            noms += ", " + e.Principaux[1];
        lignes.push_back(ligne(2, e.Libelle + " ", noms));
    } else {
        lignes.push_back(ligne(2, e.Libelle + " ", e.Principaux[0]));
        lignes.push_back(ligne(3, e.Libelle + " ", e.Principaux[1]));
    }
    return lignes;
}

} // namespace lignes_equipe_pedagogique
namespace lep = lignes_equipe_pedagogique;

int32_t NombreLignesTexte(const QFont& police, int32_t largeur, const std::string& texte)
{
    if (texte.empty())
        return 0;
    if (largeur <= 0)
        return 1;
    QTextLayout layout(QString::fromStdString(texte), police);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int32_t n = 0;
    layout.beginLayout();
    // createLine returns an invalid line once the text is used up. Each line must get its width
    // before the next one is created, since the width decides where the next one begins.
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(largeur);
        ++n;
    }
    layout.endLayout();
    return std::max(n, 1);
}

std::vector<std::vector<std::string>> ItemsEquipe(const TEquipeImp& equipe, const TOptionsEquipeImp& o)
{
    std::vector<std::vector<std::string>> items;
    items.reserve(equipe.Membres.size());
    // Without subjects the members keep the order they came in, whatever TriMatiere says.
    if (!o.Matieres) {
        for (const TMembreEquipeImp& m : equipe.Membres) {
            std::vector<std::string> cellules{lep::CiviliteNom(m) + (o.Heures ? lep::Points(92) : std::string())};
            if (o.Heures)
                cellules.push_back(m.Heures);
            items.push_back(std::move(cellules));
        }
        return items;
    }
    std::vector<std::string> textes;
    for (const TMembreEquipeImp& m : equipe.Membres) {
        // By teacher, the civility goes behind the name so that the sort starts on the name, as in
        // "DUPONT....|civ|M.|||Maths".
        std::string t = o.TriMatiere ? m.Matiere + lep::Points(90) + lep::Sep + lep::CiviliteNom(m)
                                     : m.Nom + lep::Points(92) + (m.Civilite.empty() ? "" : lep::Civ + m.Civilite) +
                                           lep::Sep + m.Matiere;
        if (o.Heures)
            t += lep::Hrs + m.Heures;
        textes.push_back(std::move(t));
    }
    if (!o.TriMatiere)
        std::stable_sort(textes.begin(), textes.end(), [](const std::string& a, const std::string& b) {
            return ComparerChainesSansCasse(a, b) < 0;
        });
    for (const std::string& t : textes) {
        const size_t sep = t.find(lep::Sep);
        std::string premier = t.substr(0, sep);
        // Puts the civility back in front: "DUPONT....|civ|M." becomes "M. DUPONT....".
        if (const size_t civ = premier.find(lep::Civ); civ != std::string::npos)
            premier = premier.substr(civ + lep::Civ.size()) + " " + premier.substr(0, civ);
        const size_t debut = sep + lep::Sep.size();
        const size_t hrs = t.find(lep::Hrs, debut);
        std::vector<std::string> cellules{premier, t.substr(debut, hrs == std::string::npos ? hrs : hrs - debut)};
        // The marker is present whenever hours are asked for, even if their text is empty, so
        // every member of a print gives the same number of cells. The indexes of
        // ColonnesPageEquipe rely on that.
        if (hrs != std::string::npos)
            cellules.push_back(t.substr(hrs + lep::Hrs.size()));
        items.push_back(std::move(cellules));
    }
    return items;
}

uint32_t ColonnesEquipes(double largeurImprimable, double largeurMembre)
{
    // The quotient is cut down: 1000 over 300 gives 3. A member as wide as the page gives 1, and
    // so does a zero width, which is not divided by.
    if (largeurMembre > 0 && largeurImprimable - largeurMembre > 0)
        return std::max<uint32_t>(1, static_cast<uint32_t>(largeurImprimable / largeurMembre));
    return 1;
}

TLignesEquipes LignesEquipesPedagogiques(const std::vector<TEquipeImp>& equipes, uint32_t N,
                                          const TOptionsEquipeImp& o, const TMesureLignesTexte& mesure)
{
    namespace G = GenreLigneEquipe;
    TLignesEquipes resultat;
    if (N == 0)
        return resultat;
    auto& lignes = resultat.Lignes;
    const auto surPage = [&] { return static_cast<uint32_t>(lignes.size() % N); };
    const auto remplir = [&] {
        while (surPage() != 0)
            lignes.push_back({});
    };
    const uint32_t K = std::max<uint32_t>(1, o.K);
    for (size_t i = 0; i < equipes.size(); ++i) {
        const TEquipeImp& e = equipes[i];
        const auto items = ItemsEquipe(e, o);
        const uint32_t R = static_cast<uint32_t>(items.size());
        std::vector<TLigneEquipeImp> titre = lep::Titre(e, mesure);
        uint32_t c = K;
        if (o.UneListeParPage) {
            // The member lines that fit under the title on a page.
            const uint32_t t = static_cast<uint32_t>(titre.size());
            const uint32_t place = N > t ? N - t : N;
            // Rounded up: with N = 40 and a two-line title, 38 lines remain, and 50 members give
            // (50 + 37) / 38 = 2 columns. A team without members still gets 1, which the division
            // for L needs.
            c = std::max<uint32_t>(1, (R + place - 1) / place);
        } else if (N - surPage() < R / K + 3) {
            // With R = 20 and K = 2, a team starts on this page only if 13 lines are left. At the
            // top of a page this adds nothing, so an overlong team causes no empty page.
            remplir();
        }
        for (TLigneEquipeImp& l : titre) {
            l.Colonnes = c;
            lignes.push_back(std::move(l));
        }
        const uint32_t L = (R + c - 1) / c;
        for (uint32_t k = 0; k < L; ++k) {
            TLigneEquipeImp l;
            l.Colonnes = c;
            l.Genre = G::Membre;
            // Steps by L to run down the columns: 5 members in 2 columns make 3 rows, holding
            // members 0 and 3, 1 and 4, then 2 alone.
            for (uint32_t j = k; j < R; j += L)
                l.Cellules.insert(l.Cellules.end(), items[j].begin(), items[j].end());
            lignes.push_back(std::move(l));
        }
        if (o.UneListeParPage) {
            if (e.FinDePage)
                remplir();
        } else if (i + 1 < equipes.size()) {
            // Two blank lines separate teams, fewer at the foot of a page, so that the next title
            // is not pushed down from the top of its page.
            for (int32_t b = 0; b < 2 && surPage() != 0; ++b)
                lignes.push_back({});
        }
    }
    const size_t pages = (lignes.size() + N - 1) / N;
    for (size_t p = 0; p < pages; ++p) {
        uint32_t n = o.UneListeParPage ? 1 : K;
        // Teams whose FinDePage is false share their page with the next one and may have other
        // column counts; the largest count on the page is kept.
        if (o.UneListeParPage)
            for (size_t k = p * N; k < std::min(lignes.size(), (p + 1) * N); ++k)
                if (lignes[k].Genre != G::Blanche)
                    n = std::max(n, lignes[k].Colonnes);
        resultat.ColonnesParPage.push_back(n);
    }
    return resultat;
}

std::vector<TColonneEquipeImp> ColonnesPageEquipe(uint32_t n, double W, const TLargeursEquipe& w,
                                                  const TOptionsEquipeImp& o, int32_t taillePolice)
{
    const bool s = o.Matieres, h = o.Heures, deux = s || h;
    const double diviseur = w.Nom + (s ? w.Matiere : 0) + (h ? w.Heures : 0) + (deux ? w.DeuxPoints : 0);
    n = std::max<uint32_t>(1, n);
    const double m = n == 1 && taillePolice < 12 && deux ? 2 : n;
    // Scales the widths to fill the page: names 50, subjects 40, hours 8 and ":" 2 add up to 100,
    // so W = 1000 with two team columns gives x = 5, and 500 for each team column.
    const double x = diviseur > 0 ? W / diviseur / m : 1;
    const bool professeurDabord = !s || !o.TriMatiere;
    const uint32_t parItem = 1 + (s ? 1 : 0) + (h ? 1 : 0);
    std::vector<TColonneEquipeImp> colonnes;
    for (uint32_t a = 0; a < n; ++a) {
        const uint32_t base = a * parItem;
        colonnes.push_back({x * (professeurDabord ? w.Nom : w.Matiere), base, false, s});
        // The ":" column points at the member's first cell, so a short last row shows no ":" where
        // it has no member.
        if (deux)
            colonnes.push_back({x * w.DeuxPoints, base, true, s});
        if (s)
            colonnes.push_back({x * (professeurDabord ? w.Matiere : w.Nom), base + 1, false, false});
        if (h)
            colonnes.push_back({x * w.Heures, base + (s ? 2 : 1), false, false});
    }
    return colonnes;
}
