/*
 * Sorts the selected courses into those whose precisions can be edited and those refused, words
 * the refusals, and works out modes, positions and widths for the window's boxes and columns. The
 * filter fills one list per reason and hands those lists, with the size of the selection as
 * received, to the text builder, which chooses between a total refusal and a partial one. The mode
 * functions work on plain values passed in, so they touch neither the course table nor the window.
 * The setting and the two hook sets are single shared objects returned by reference, so what one
 * caller writes is seen by the others.
 */
#include "courses/ModesPrecisions.h"

#include "courses/FiltresCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"

#include <algorithm>

namespace {

void AjouterSansDoublon(std::vector<uint32_t>& l, uint32_t c)
{
    if (std::find(l.begin(), l.end(), c) == l.end())
        l.push_back(c);
}

} // namespace

bool& ModesRepartitionActifs()
{
    static bool actifs = true;
    return actifs;
}

// Filters the list in place, keeping its order, then shows the boxes. An empty list or an absent
// table returns empty lists and shows nothing. A course whose record cannot be read drops out
// without entering a reason list, yet it still counts in n.
TExclusionsPrecisions FiltrerCoursPrecisables(std::vector<uint32_t>& cours)
{
    TExclusionsPrecisions e;
    TCours* h = TableCoursCourante();
    if (h == nullptr || cours.empty())
        return e;
    const size_t n = cours.size();
    const bool plusieurs = n > 1;
    {
        // Reading each course moves the table's current record, so the guard lives in this inner
        // block and ends before a message box opens.
        XiPositionGuard garde(h);
        const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
        const bool annee = AnneeCompleteActive();
        const TypeDomaineHebdomadaire semainesAnnee = SemainesAnneeScolaire();
        std::vector<uint32_t> gardes;
        for (uint32_t c : cours) {
            if (!XiLireArticle(h, c))
                continue;
            const TypeDomaineHebdomadaire w = SemainesCoursCourant();
            bool exclu = false;
            // Co-teaching ends the tests for this course. The later reasons only set `exclu`, so
            // one course can stand in B, C and D at once.
            if (h->CoEnseignement != 0) {
                e.A.push_back(c);
                continue;
            }
            if (plusieurs && CoursCourantAvecRessourceDeGenre(GenreRessource::Professeur, toutes)) {
                e.B.push_back(c);
                exclu = true;
            }
            if (plusieurs && (h->Parente == ParenteCours::Pere || h->ModeRepartition == ModePrecision::Personnalise)) {
                e.C.push_back(c);
                exclu = true;
            }
            if (annee && RelationPartiellementDansSemaines(w, false)) {
                e.D.push_back(c);
                exclu = true;
            }
            // A placed course is tested on the weeks of its placement, an unplaced one on its
            // potential weeks within the school year.
            if (CoursEstPlace(*h)) {
                if (!Intersecte(w, h->DomaineCours)) {
                    e.E.push_back(c);
                    continue;
                }
            } else if ((semainesAnnee & w & h->DomainePotentiel).EstVide()) {
                e.E.push_back(c);
                exclu = true;
            }
            if (!exclu)
                gardes.push_back(c);
        }
        cours = std::move(gardes);
    }
    // B and C have their own boxes because the refusal text reads only E, D and A, although their
    // courses have left the list too.
    if (!e.B.empty())
        AfficherMessage(true,
                        TraduireCle("FicPreciAttentionLesCours") + "\r\n" + TraduireCle("FicPreciNouveauPrecises") +
                            "\r\n" + TraduireCle("FicPreciApparaitrontPrecisions"),
                        std::string(), true, 0, BoutonsMessage::OK, 3);
    if (!e.C.empty())
        AfficherMessage(true, TraduireCle("FicPreciLesPrecisionsdesCoursPersonnalises"), std::string(), true, 0,
                        BoutonsMessage::OK, 3);
    bool titre = false;
    const std::string texte = TexteRefusPrecisions(e, n, titre);
    if (!texte.empty())
        AfficherMessage(true, texte, titre ? TraduireCle("FicPreciPrecisionImpossible") : std::string(), true, 0,
                        BoutonsMessage::OK, 3);
    return e;
}

// Courses are counted through the union `s`, so one refused for two reasons counts once. With n =
// 3, D = {7} and E = {7, 9}, `s` holds 2 courses, no total refusal applies, and the mixed text
// shows (2/3).
std::string TexteRefusPrecisions(const TExclusionsPrecisions& e, size_t n, bool& titre)
{
    titre = false;
    std::vector<uint32_t> s;
    for (const auto* l : {&e.E, &e.D, &e.A})
        for (uint32_t c : *l)
            AjouterSansDoublon(s, c);
    if (s.empty())
        return {};
    titre = true;
    // A reason covering the whole selection is named first; the common text serves when only the
    // reasons together cover it.
    if (e.D.size() == n)
        return TraduireCle("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes");
    if (e.E.size() == n)
        return TraduireCle("FicPreciPrecisionDomaineVide");
    if (e.A.size() == n)
        return TraduireCle("FicPreciLesCoursdeCoEnseignement");
    if (s.size() == n)
        return TraduireCle("FicPreciPrecisionRessourcesEtDomaineVide");
    titre = false;
    size_t k = 0;
    std::string raison;
    // One reason alone is named; a mixture of them takes the common text.
    if (e.D.empty() && e.A.empty()) {
        k = e.E.size();
        raison = TraduireCle("FicPreciPrecisionDomaineVide");
    } else if (e.E.empty() && e.A.empty()) {
        k = e.D.size();
        raison = TraduireCle("FicPreciPrecisionAppliqueeAEnsembleDesPeriodes") + "\r\n";
    } else if (e.E.empty() && e.D.empty()) {
        k = e.A.size();
        raison = TraduireCle("FicPreciUnCoursDeCoenseignement");
    } else {
        k = s.size();
        raison = TraduireCle("FicPreciPrecisionRessourcesEtDomaineVide");
    }
    return TraduireCle("FicPreciDesCoursPasPrisEnCompte") + " (" + std::to_string(k) + "/" + std::to_string(n) +
           ") :\r\n" + raison;
}

// Hidden boxes take no room. With modes 0 and 3 visible, 50 and 40 wide, mode 0 stands at 8 and
// mode 3 at 8 + 50 + 6 = 64.
std::array<int32_t, 8> PositionsBoutonsModes(const std::array<bool, 8>& visibles, const std::array<int32_t, 8>& largeurs)
{
    std::array<int32_t, 8> x{};
    x.fill(-1);
    int32_t gauche = 8;
    for (uint8_t mode : OrdreBoutonsModes)
        if (visibles[mode]) {
            x[mode] = gauche;
            gauche += largeurs[mode] + 6;
        }
    return x;
}

bool ModeCommunDesCours(const std::vector<uint8_t>& modes, uint8_t& commun)
{
    commun = 0;
    const bool plusieurs = modes.size() > 1;
    // Folding applies only among several courses: {7, 2} shares mode 2, while a single course of
    // mode 7 keeps 7. An empty list shares mode 0.
    const auto ramene = [plusieurs](uint8_t m) -> uint8_t {
        if (plusieurs && m == ModePrecision::AUnProf)
            return ModePrecision::Alterne;
        if (plusieurs && m == ModePrecision::QUnProf)
            return ModePrecision::SimpleQ;
        return m;
    };
    if (modes.empty())
        return true;
    const uint8_t premier = ramene(modes.front());
    for (uint8_t m : modes)
        if (ramene(m) != premier)
            return false;
    commun = premier;
    return true;
}

std::vector<int32_t> ModesApresClic(const std::vector<TCoursModePrecision>& cours, uint8_t tag, bool coche, bool grise,
                                    bool commun, const std::function<bool(uint32_t, uint8_t)>& possible)
{
    std::vector<int32_t> modes(cours.size(), -1);
    // Only a box ticked from a plain state gives its mode; unticking it, or clicking a grayed one,
    // gives mode 0.
    const uint8_t m = coche && !grise ? tag : ModePrecision::Aucun;
    uint8_t m2 = m;
    if (cours.size() > 1) {
        // Fallback for courses that refuse the mode itself: with several courses and mode 2 asked,
        // one that accepts only 7 gets 7, and one that accepts neither stays at -1.
        if (m == ModePrecision::Alterne)
            m2 = ModePrecision::AUnProf;
        else if (m == ModePrecision::SimpleQ)
            m2 = ModePrecision::QUnProf;
    }
    for (size_t i = 0; i < cours.size(); ++i) {
        const TCoursModePrecision& c = cours[i];
        if (c.Mode == ModePrecision::Personnalise || c.Pere)
            continue;
        if (commun || !grise) {
            // Reached on a grayed box when modes differ: only the courses holding this box's mode
            // are cleared, the others keep theirs.
            if (possible(c.Cours, m))
                modes[i] = m;
            else if (m2 != m && possible(c.Cours, m2))
                modes[i] = m2;
        } else if (c.Mode == tag) {
            modes[i] = ModePrecision::Aucun;
        }
    }
    return modes;
}

int32_t LargeurColonnePrecisions(int32_t largeurPanel, int32_t colonnes, int32_t largeurAlternance,
                                 int32_t largeurPonderation, int32_t largeurAscenseur)
{
    // Two columns have their own widths, so with two or fewer nothing is left to share and the
    // division by zero is avoided. For 600 pixels, 5 columns and widths 40, 60 and 17: (600 - 40 -
    // 60 - 5 - 17) / 3 = 159, rounded down.
    if (colonnes <= 2)
        return 0;
    return (largeurPanel - largeurAlternance - largeurPonderation - colonnes - largeurAscenseur) / (colonnes - 2);
}

CrochetsRepartitionPrecisions& CrochetsDeRepartitionPrecisions()
{
    static CrochetsRepartitionPrecisions crochets;
    return crochets;
}

bool ModeRepartitionPossiblePrecisions(uint8_t mode)
{
    const auto& possible = CrochetsDeRepartitionPrecisions().ModeRepartitionPossible;
    if (possible)
        return possible(mode);
    return mode == ModePrecision::Aucun || mode == ModePrecision::Simple || mode == ModePrecision::SimpleQ;
}

CrochetsFenetrePrecisions& CrochetsDeLaFenetrePrecisions()
{
    static CrochetsFenetrePrecisions crochets;
    return crochets;
}
