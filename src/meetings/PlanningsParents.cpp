/*
 * Lays out the guardians' printed plannings as a flat list of rows, where a row's page follows
 * from its position divided by the rows per page. ConstruireLignesPlanning goes through the
 * students, decides which guardians get a planning or a copy, and has AjouterPlanningResponsable
 * append the header, body, legend and blank rows. Each planning starts and ends on a page
 * boundary, and the page counts depend on it. The size functions work from the same options, so
 * their figures must stay in step with the rows appended. The current session is read from shared
 * state.
 */
#include "meetings/PlanningsParents.h"

#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>

namespace {

TLignePlanningParents NouvelleLignePlanning(const TLignesImpressionPlanning& lignes)
{
    TLignePlanningParents l;
    // The number comes from the list's size, so a row has to be appended before the next one is
    // made.
    l.NumeroLigne = static_cast<uint32_t>(lignes.size()) + 1;
    // The header's height goes on from the line before, as the drawing of the blank rows reads it.
    if (!lignes.empty())
        l.HauteurEntete = lignes.back().HauteurEntete;
    return l;
}

void BlanchesPlanning(TLignesImpressionPlanning& lignes, uint32_t nombre)
{
    for (uint32_t i = 0; i < nombre; ++i)
        lignes.push_back(NouvelleLignePlanning(lignes));
}

// Blank rows up to row `rang` of the page; none when the page is already full.
void BlanchesJusquA(TLignesImpressionPlanning& lignes, uint32_t parPage, uint32_t rang)
{
    // Rows already used on the current page. A remainder of 0 on a non-empty list means the page
    // is full, and filling on would start a new one. With 60 rows per page and 62 rows present,
    // asking for row 10 adds 8.
    const auto v = static_cast<uint32_t>(lignes.size() % parPage);
    if (v == 0 && !lignes.empty())
        return;
    if (rang > v)
        BlanchesPlanning(lignes, std::min(rang, parPage) - v);
}

void FinirPagePlanning(TLignesImpressionPlanning& lignes, uint32_t parPage)
{
    // A remainder of 0 adds nothing, which avoids a wholly blank page.
    if (const auto v = static_cast<uint32_t>(lignes.size() % parPage); v != 0)
        BlanchesPlanning(lignes, parPage - v);
}

// The rows from `debut` numbered as one run of pages.
void NumeroterPagesPlanning(TLignesImpressionPlanning& lignes, size_t debut, uint32_t parPage)
{
    // Rounded up: 130 rows at 60 per page make 3 pages, and row 60 of the run opens page 2.
    // Calling this again over a wider run replaces the earlier numbers.
    const auto pages = static_cast<int32_t>((lignes.size() - debut + parPage - 1) / parPage);
    for (size_t i = debut; i < lignes.size(); ++i) {
        lignes[i].PageFamille = static_cast<int32_t>((i - debut) / parPage) + 1;
        lignes[i].NombrePagesFamille = pages;
    }
}

// True the first time a guardian is met, so one with several students in the list is handled with
// the first of them only.
bool ServirResponsable(std::vector<uint32_t>& servis, uint32_t responsable)
{
    if (std::find(servis.begin(), servis.end(), responsable) != servis.end())
        return false;
    servis.push_back(responsable);
    return true;
}

} // namespace

std::vector<uint32_t> RencontresPlaceesResponsable(uint32_t responsable)
{
    std::vector<uint32_t> rencontres = RencontresDuResponsableDansSession(SessionRencontreCourante(), responsable, true);
    std::sort(rencontres.begin(), rencontres.end());
    return rencontres;
}

std::vector<uint32_t> RencontresPlaceesDuResponsable(uint32_t responsable)
{
    std::vector<uint32_t> rencontres = RencontresPlaceesResponsable(responsable);
    // The list arrives in record order and the sort is stable, so meetings at the same place stay
    // in record order.
    std::stable_sort(rencontres.begin(), rencontres.end(),
                     [](uint32_t a, uint32_t b) { return LireRencontre(a).Place < LireRencontre(b).Place; });
    return rencontres;
}

uint32_t HauteurEntetePlanning(const TOptionsPlanningsParents& o, uint32_t responsable)
{
    const uint32_t introduction = o.TexteIntroduction ? o.LignesIntroduction + 1 : 0;
    uint32_t h = 0;
    // With 60 rows per page and no introduction, a window envelope gives 60 / 3 + 4 = 24. Without
    // one, addresses shown and two children give max(4, 5) + 7 = 12.
    if (o.EnveloppeFenetre())
        h = o.LignesParPage / 3 + introduction + 4;
    else {
        const uint32_t c = NombreEnfantsDeResponsableDansSession(responsable, SessionRencontreCourante());
        h = (o.AdresseDesParents ? std::max<uint32_t>(c + 2, 5) : 0) + introduction + 7;
    }
    // The upper bound is kept at 1 or more because std::clamp requires it not to be below the
    // lower one.
    return std::clamp<uint32_t>(h, 1, std::max<uint32_t>(o.LignesParPage, 1));
}

uint32_t LigneCorpsPremierePageListe(const TOptionsPlanningsParents& o, uint32_t hauteurEntete)
{
    const uint32_t parPage = o.LignesParPage;
    const uint32_t d = o.LignesLegende();
    // With 60 rows and 4 for the legend this is (60 - 4 - 4) / 2 + 5 = 31. The test keeps the
    // unsigned subtraction from wrapping on a very short page.
    const uint32_t moitie = parPage > d + 4 ? (parPage - d - 4) / 2 + 5 : 5;
    // The body keeps at least its own row on the page.
    return std::min(std::max(moitie, hauteurEntete), parPage > 0 ? parPage - 1 : 0);
}

namespace {

// The meetings the body row of the first page and of a later page shows: from the body row to the page's end.
uint32_t RencontresPremierePageListe(const TOptionsPlanningsParents& o, uint32_t hauteurEntete)
{
    // At least 1 when the page has rows, as the body row is at most the last one; both callers
    // return early when the page has none.
    return o.LignesParPage - LigneCorpsPremierePageListe(o, hauteurEntete);
}
uint32_t RencontresPageSuivanteListe(const TOptionsPlanningsParents& o)
{
    // The 3 rows are the header and the two blank rows that AjouterPlanningResponsable puts before
    // the body of a later page.
    return o.LignesParPage > 3 ? o.LignesParPage - 3 : 1;
}

} // namespace

size_t PremiereRencontreCorpsListe(const TOptionsPlanningsParents& o, uint32_t hauteurEntete, uint32_t bloc)
{
    if (bloc <= 1 || o.LignesParPage == 0)
        return 0;
    // Index from 0 of the first meeting shown by a block: with 29 on the first page and 57 on
    // later ones, block 3 starts at 29 + 57 = 86.
    return RencontresPremierePageListe(o, hauteurEntete) + size_t{bloc - 2} * RencontresPageSuivanteListe(o);
}

uint32_t NombrePagesListe(const TOptionsPlanningsParents& o, uint32_t responsable)
{
    const uint32_t parPage = o.LignesParPage;
    if (parPage == 0)
        return 1;
    const auto d = static_cast<uint32_t>(RencontresPlaceesResponsable(responsable).size());
    const uint32_t premiere = RencontresPremierePageListe(o, HauteurEntetePlanning(o, responsable));
    const uint32_t suivantes = RencontresPageSuivanteListe(o);
    if (d <= premiere)
        return 1;
    // Rounds the remainder up to whole pages: with 29 and 57 as above, 30 meetings take 2 pages
    // and 87 take 3. No meeting at all still gives one page.
    return 1 + (d - premiere + suivantes - 1) / suivantes;
}

uint32_t NombreBlocsGrille(const TOptionsPlanningsParents& o)
{
    const uint32_t session = SessionRencontreCourante();
    const int32_t debut = DebutDeSession(session), duree = std::max(DureeSession(session), 0);
    const int32_t bloc = 60 * std::max(o.HeuresParPage, 1);
    // The minutes past the hour count because the blocks start on a full hour. A start at 510
    // (8:30) lasting 240 minutes with 4 hours per page gives (30 + 240 + 239) / 240 = 2 blocks,
    // where the length alone would give 1.
    return static_cast<uint32_t>(std::max((debut % 60 + duree + bloc - 1) / bloc, 1));
}

bool DeuxBlocsParPage(const TOptionsPlanningsParents& o, uint32_t blocs) { return blocs > 2 && o.Portrait; }

void AjouterPlanningResponsable(TLignesImpressionPlanning& lignes, const TOptionsPlanningsParents& o,
                                FiltrePlanningsParents filtre, uint32_t g, uint32_t eleve, bool copie, bool avecCopie)
{
    const uint32_t parPage = o.LignesParPage;
    if (parPage == 0 || g == 0)
        return;
    // An address made of blanks counts as none. The filter returns before any row is added, so the
    // caller can tell from the list's size that nothing was printed.
    const bool avecAdresse = EMailResponsable(g).find_first_not_of(" \t\r\n") != std::string::npos;
    if ((filtre == FiltrePlanningsParents::AvecEMail && !avecAdresse) ||
        (filtre == FiltrePlanningsParents::SansEMail && avecAdresse))
        return;

    // Closes the previous planning's page, so that the start noted below falls on a page boundary.
    FinirPagePlanning(lignes, parPage);
    const size_t debut = lignes.size();
    // A copy keeps the header of the planning it copies.
    const int32_t hauteur = copie && !lignes.empty() ? lignes.back().HauteurEntete
                                                     : static_cast<int32_t>(HauteurEntetePlanning(o, g));
    const uint32_t n = o.EnGrille ? NombreBlocsGrille(o) : NombrePagesListe(o, g);
    const bool deux = o.EnGrille && DeuxBlocsParPage(o, n);
    const uint32_t d = o.LignesLegende();
    const uint32_t demiPage = parPage > d + 4 ? (parPage - d - 4) / 2 : 0;

    const auto ligne = [&](uint8_t genre, uint32_t bloc) {
        TLignePlanningParents l = NouvelleLignePlanning(lignes);
        l.Genre = genre;
        l.HauteurEntete = hauteur;
        l.NumeroBloc = static_cast<int32_t>(bloc);
        if (genre != GenreLignePlanning::Blanche) {
            l.Texte = NomCompletResponsable(g).substr(0, 255);
            l.Responsable = g;
            l.Eleve = eleve;
            l.EstCopie = copie;
            l.AvecCopie = avecCopie;
        }
        lignes.push_back(l);
    };

    for (uint32_t i = 1; i <= n; ++i) {
        // With two blocks to a page, block 1 has its own page, then 2 and 3 share one, 4 and 5 the
        // next. The second of a pair goes under the first one's header.
        if (!(deux && i % 2 == 1 && i > 1))
            ligne(GenreLignePlanning::Entete, i);
        if (o.EnGrille && !deux)
            BlanchesJusquA(lignes, parPage, static_cast<uint32_t>(hauteur));
        else if (i == 1)
            BlanchesJusquA(lignes, parPage, LigneCorpsPremierePageListe(o, static_cast<uint32_t>(hauteur)));
        else
            BlanchesPlanning(lignes, 2);
        ligne(GenreLignePlanning::Corps, i);
        // Rows counted from 0, with 60 per page and 4 for the legend: body 2 is on row 3, 25 blank
        // rows follow, then two more, and body 3 lands on row 31, the row computed for the first
        // page's body. The last block skips this and gets the legend instead.
        if (deux && i % 2 == 0 && i != n)
            BlanchesPlanning(lignes, demiPage > 0 ? demiPage - 1 : 0);
        else {
            // Pushes the legend down to the last rows of the page; without a legend this fills the
            // page.
            BlanchesJusquA(lignes, parPage, parPage - d);
            if (d > 0) {
                ligne(GenreLignePlanning::Legende, i);
                BlanchesPlanning(lignes, 3);
            }
        }
    }
    FinirPagePlanning(lignes, parPage);

    // Exact, since the start and the end are both on page boundaries.
    const auto pages = static_cast<int32_t>((lignes.size() - debut) / parPage);
    for (size_t k = debut; k < lignes.size(); ++k)
        lignes[k].NombrePagesPlanning = pages;
    NumeroterPagesPlanning(lignes, debut, parPage);
}

bool ConstruireLignesPlanning(TLignesImpressionPlanning& lignes, const TOptionsPlanningsParents& o,
                              const std::vector<uint32_t>& eleves, FiltrePlanningsParents filtre)
{
    lignes.clear();
    if (o.LignesParPage == 0)
        return false;
    const uint32_t session = SessionRencontreCourante();
    std::vector<uint32_t> servis;
    for (uint32_t eleve : eleves) {
        if (!ChercherResponsablesEleve(eleve))
            continue;
        // Copied out of the current record, so later lookups in the loop cannot change the
        // guardians being handled.
        const TResponsablesEleve lien = *AccesResponsablesEleve::Courant();
        const uint32_t gardiens[2] = {lien.Responsable1, lien.Responsable2};
        const bool convoques[2] = {lien.Responsable1 != 0 && lien.Responsable1Convoque != 0,
                                   lien.Responsable2 != 0 && lien.Responsable2Convoque != 0};
        bool imprimes[2] = {false, false};
        // A guardian is recorded as served even when his planning turns out empty and is left out.
        for (int k = 0; k < 2; ++k)
            if (convoques[k] && ServirResponsable(servis, gardiens[k]))
                imprimes[k] = o.AvecPlanningsVides || !RencontresPlaceesResponsable(gardiens[k]).empty();
        const bool memesEnfants = ResponsablesMemesEnfantsDansSession(eleve, session);

        // The list numbers the family's pages together, the grid each planning with its copy.
        const size_t famille = lignes.size();
        for (int k = 0; k < 2; ++k) {
            if (!imprimes[k])
                continue;
            const uint32_t autre = gardiens[1 - k];
            // The other guardian gets a copy when he exists, is not summoned himself and has the
            // same children in the session. When both are summoned, neither planning is a copy.
            const bool copie = autre != 0 && !convoques[1 - k] && memesEnfants;
            const size_t debut = lignes.size();
            AjouterPlanningResponsable(lignes, o, filtre, gardiens[k], eleve, false, copie);
            // If the filter dropped the planning there is nothing to copy. The copy must follow at
            // once, because it takes its header height from the last row.
            if (copie && lignes.size() > debut) {
                AjouterPlanningResponsable(lignes, o, filtre, autre, eleve, true, true);
                // A planning of 2 pages and its copy of 2 become pages 1 to 4 of 4, replacing the
                // numbers each call gave its own rows.
                if (o.EnGrille)
                    NumeroterPagesPlanning(lignes, debut, o.LignesParPage);
            }
        }
        // In list form the run covers both guardians: plannings of 1 and 2 pages become pages 1 to
        // 3 of 3.
        if (!o.EnGrille && lignes.size() > famille)
            NumeroterPagesPlanning(lignes, famille, o.LignesParPage);
    }
    return !lignes.empty();
}
