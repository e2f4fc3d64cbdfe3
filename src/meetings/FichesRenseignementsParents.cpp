/*
 * Lays out the information sheets of guardians as a flat list of print rows, in whole pages. For
 * each student, the convened guardians not yet served get a sheet: header, legend, the children's
 * wish tables two by two, then optionally a grid for unavailabilities. Heights are computed in
 * rows before a block is added, so that a block which would not fit opens a new page. The wish
 * lines are read by refilling the shared meetings list, which a guard object puts back once the
 * outermost print ends.
 */
#include "meetings/FichesRenseignementsParents.h"

#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesImpressionRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>
#include <utility>

namespace {

using G = GenreLigneImpVoeu;

// The sheet's rows name its guardians and the kind of its wish lines.
TLigneImpVoeu LigneDeFicheParents(G genre, uint32_t responsable, uint32_t autre, int32_t type, int32_t page)
{
    TLigneImpVoeu l = TLignesImpressionVoeux::NouvelleLigne(genre);
    l.Responsable1 = responsable;
    l.Responsable2 = autre;
    l.TypeResponsable = type;
    l.PageFiche = page;
    return l;
}

// A block of `n` rows, its own first: true when a page begins or was broken because the block would run past
// its end.
bool SautDeBlocFicheParents(TLignesImpressionVoeux& lignes, uint32_t n)
{
    // The first row is left out of the count passed on, and the test on 0 keeps the unsigned
    // subtraction from wrapping.
    return lignes.SautDePageSiNecessaire(n > 0 ? n - 1 : 0, false);
}

// Wishes display shown while the lines are read: the row test of the families' wishes.
class TLignesDesiderataFicheParents {
public:
    // Sets the shared flag and keeps its former value in one step; the destructor gives it back on
    // every way out. A copy would restore it twice, hence the deleted copies.
    TLignesDesiderataFicheParents() : FDesiderata(std::exchange(AffichagesRencontres().Desiderata, true)) {}
    ~TLignesDesiderataFicheParents() { AffichagesRencontres().Desiderata = FDesiderata; }
    TLignesDesiderataFicheParents(const TLignesDesiderataFicheParents&) = delete;
    TLignesDesiderataFicheParents& operator=(const TLignesDesiderataFicheParents&) = delete;

private:
    bool FDesiderata;
};

} // namespace

namespace {
// Inside an outer one (a whole print) an inner one gives nothing back: the rows are refilled once.
int32_t ProfondeurContenuRendu = 0;
} // namespace

// Notes whether the shared list existed before anything refills it, so this must be built ahead of
// the first LignesVoeuxEnfant. The depth is 0 only for the outermost object, which alone restores.
TContenuListeRencontresRendu::TContenuListeRencontresRendu()
    : FExistait(ContenuListeRencontres() != nullptr), FExterieur(ProfondeurContenuRendu++ == 0)
{
}

TContenuListeRencontresRendu::~TContenuListeRencontresRendu()
{
    --ProfondeurContenuRendu;
    if (!FExterieur)
        return;
    if (FExistait) {
        // Filled and sorted as the meetings list display keeps them.
        const TSelectionsAffichage selections = SelectionsAffichage();
        RemplirContenuListeRencontres(selections);
        const TEtatAffichagesRencontres& a = AffichagesRencontres();
        TrierContenuListeRencontres(selections.Genre == GenreAffichageRencontres::Professeurs ? a.TriListeProfesseur
                                                                                            : a.TriListeAutres,
                                    selections.Genre);
    } else
        LibererContenuListeRencontres();
}

// Replaces the content of the shared meetings list with this one student's and returns copies of
// its rows, which outlive the next refill. Callers that need the displayed list back hold a
// TContenuListeRencontresRendu around the calls.
std::vector<TLigneRencontre> LignesVoeuxEnfant(uint32_t eleve, int32_t type, const std::string& colonneTri)
{
    const TLignesDesiderataFicheParents desiderata;
    CreerContenuListeRencontres();
    AjouterRencontresRessource(eleve, static_cast<uint8_t>(type), true, true);
    TrierContenuListeRencontres(colonneTri, GenreAffichageRencontres::Eleves);
    std::vector<TLigneRencontre> lignes;
    const uint32_t nombre = NombreLignesRencontres();
    lignes.reserve(nombre);
    // The list's rows are numbered from 1.
    for (uint32_t i = 1; i <= nombre; ++i)
        lignes.push_back(LigneRencontre(i));
    return lignes;
}

void OrdonnerEnfants(std::vector<uint32_t>& enfants, int32_t type, const std::string& colonneTri)
{
    // Each count refills the shared list, so it is taken once per child and not inside the
    // comparison.
    std::vector<std::pair<uint32_t, size_t>> comptes;
    comptes.reserve(enfants.size());
    for (uint32_t e : enfants)
        comptes.emplace_back(e, LignesVoeuxEnfant(e, type, colonneTri).size());
    // Most wish lines first, equal counts keeping their incoming order: children 12, 15 and 20
    // with 2, 4 and 2 lines come out as 15, 12, 20. Tables of similar height thus end up side by
    // side.
    std::stable_sort(comptes.begin(), comptes.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 0; i < comptes.size(); ++i)
        enfants[i] = comptes[i].first;
}

std::vector<uint32_t> EnfantsFiche(uint32_t responsable, uint32_t autre, int32_t type, const std::string& colonneTri)
{
    std::vector<uint32_t> enfants;
    ParcourirEnfantsCommunsDansSession(responsable, autre, SessionRencontreCourante(), [&] {
        const uint32_t eleve = AccesResponsablesEleve::Courant()->Eleve;
        enfants.push_back(eleve);
        return false;
    });
    // Sorting brings duplicates together, which unique needs, and gives the stable sort that
    // follows a fixed order for ties.
    std::sort(enfants.begin(), enfants.end());
    enfants.erase(std::unique(enfants.begin(), enfants.end()), enfants.end());
    OrdonnerEnfants(enfants, type, colonneTri);
    return enfants;
}

// With 60 rows a page and 5 introduction lines, the window envelope gives 20 + 6 + 4 = 30 rows.
// Without it, the address, 4 children and a return date give 7 + 6 + 7 = 20. The result never
// exceeds one page.
uint32_t HauteurEnteteFiche(const TOptionsFichesRenseignements& o, uint32_t enfants)
{
    const uint32_t introduction = o.TexteIntroduction ? o.LignesIntroduction + 1 : 0;
    uint32_t h = 0;
    if (o.EnveloppeFenetre)
        h = o.LignesParPage / 3 + introduction + 4;
    else {
        const uint32_t adresse = o.AdresseDesParents ? std::max<uint32_t>(enfants + 2 + (o.DateDeRetour ? 1 : 0), 5) : 0;
        h = adresse + introduction + 7;
    }
    return std::min(h, o.LignesParPage);
}

uint32_t LignesLegendeFiche(const TOptionsFichesRenseignements& o, bool rappel)
{
    return 7 + (o.PasDeRencontre ? 1 : 0) + (rappel ? 1 : 0);
}

// The tables are the child's name (1.5 rows), the two header rows and one row per wish line; with several
// children a blank gap follows.
uint32_t LignesPaireFiche(uint32_t enfants, uint32_t lignesVoeux)
{
    // The 3.5 fixed rows round up to 4 and the gap makes 5: 6 wish lines take 10 rows for an only
    // child, 11 otherwise. `enfants` is the whole sheet's count, so the last child of three, alone
    // in its pair, still gets the gap.
    return lignesVoeux + (enfants > 1 ? 5 : 4);
}

// Appends one guardian's sheet to the rows already there. `parPage` must be at least 1, for the
// clamp's bounds and the final division.
void ConstruireFicheResponsable(TLignesImpressionVoeux& lignes, const TOptionsFichesRenseignements& o, uint32_t a,
                                uint32_t b, int32_t type, bool rappel)
{
    const uint32_t parPage = lignes.LignesParPage();
    const std::vector<uint32_t> enfants = EnfantsFiche(a, b, type, o.ColonneTri);
    const auto c = static_cast<uint32_t>(enfants.size());
    const uint32_t premiere = lignes.NombreLignes();
    int32_t page = 1;

    TLigneImpVoeu entete = LigneDeFicheParents(G::Entete, a, b, type, 1);
    entete.Texte = NomCompletResponsableImpression(a).substr(0, 255);
    entete.Eleve = enfants.empty() ? 0 : enfants.front();
    // At least 1, because the header row itself is the first of its height and only the remainder
    // is added below it.
    entete.HauteurEntete = static_cast<int32_t>(std::clamp<uint32_t>(HauteurEnteteFiche(o, c), 1, parPage));
    lignes.Ajouter(entete);
    lignes.AjouterLignes(static_cast<uint32_t>(entete.HauteurEntete) - 1);
    // A later page opens under the guardian's name and its page number.
    const auto suite = [&] {
        ++page;
        TLigneImpVoeu s = entete;
        s.HauteurEntete = 1;
        s.PageFiche = page;
        lignes.Ajouter(s);
    };

    const uint32_t legende = LignesLegendeFiche(o, rappel);
    // The break is tested before the row is built, because `suite` advances `page` and the row
    // must carry the new number.
    if (SautDeBlocFicheParents(lignes, legende))
        suite();
    TLigneImpVoeu l = LigneDeFicheParents(G::Legende, a, b, type, page);
    l.AvecRappel = rappel;
    l.NombreEnfants = static_cast<int32_t>(c);
    lignes.Ajouter(l);
    lignes.AjouterLignes(legende - 1);

    for (uint32_t i = 0; i < c; i += 2) {
        size_t voeux = LignesVoeuxEnfant(enfants[i], type, o.ColonneTri).size();
        if (i + 1 < c)
            voeux = std::max(voeux, LignesVoeuxEnfant(enfants[i + 1], type, o.ColonneTri).size());
        // The pair is as high as its longer table: children with 4 and 2 wish lines, in a sheet of
        // three, take 4 + 5 = 9 rows.
        const uint32_t n = LignesPaireFiche(c, static_cast<uint32_t>(voeux));
        if (SautDeBlocFicheParents(lignes, n))
            suite();
        TLigneImpVoeu f = LigneDeFicheParents(G::Fiche, a, b, type, page);
        f.Eleve = enfants[i];
        // For these rows the field holds the index of the pair's first child (0, 2, 4), not a
        // number of children.
        f.NombreEnfants = static_cast<int32_t>(i);
        lignes.Ajouter(f);
        lignes.AjouterLignes(n - 1);
    }

    if (o.SaisieIndisponibilites) {
        // Two blank rows, the note for several children, then at least 60 mm of grid on this page.
        const uint32_t v = lignes.LignesSurPage();
        const uint32_t avant = 2 + (c > 1 ? 1 : 0);
        // The room test comes before the subtraction, which is unsigned and would wrap. With 60
        // rows of 4.5 mm and two children, 40 rows used leave 17 rows, 76.5 mm, and the grid
        // stays; 45 used leave 54 mm and it goes to a new page.
        if (v != 0 && v + avant < parPage && (parPage - v - avant) * o.HauteurLigneMm >= 60.0)
            lignes.AjouterLignes(2);
        else {
            lignes.FinDeListe();
            suite();
        }
        TLigneImpVoeu g = LigneDeFicheParents(G::Grille, a, b, type, page);
        g.Texte = TraduireCle("FicImpDesiderataProfesseurHachurezLesZones").substr(0, 255);
        // Counted for guardian `a` alone, whereas `c` counts the children found for `a` and `b`
        // together.
        g.NombreEnfants =
            static_cast<int32_t>(NombreEnfantsDeResponsableDansSession(a, SessionRencontreCourante()));
        lignes.Ajouter(g);
    }
    lignes.FinDeListe();

    std::vector<TLigneImpVoeu>& rangs = lignes.Lignes();
    // The number of pages is known only now, so each page's first row is numbered afterwards. With
    // `premiere` 120, 240 rows in all and 60 a page, rows 120 and 180 become pages 1 and 2 of 2.
    // This relies on the sheet filling whole pages.
    const auto pages = static_cast<int32_t>((rangs.size() - premiere) / parPage);
    for (int32_t k = 0; k < pages; ++k) {
        TLigneImpVoeu& debut = rangs[premiere + static_cast<size_t>(k) * parPage];
        debut.PageFiche = k + 1;
        debut.NombrePagesFiche = pages;
    }
}

std::vector<TLigneImpVoeu> ConstruireFichesRenseignements(const TOptionsFichesRenseignements& o,
                                                          const std::vector<uint32_t>& eleves)
{
    TLignesImpressionVoeux lignes(o.LignesParPage);
    // Held over all the sheets, so that the meetings list is restored once at the end and not
    // after each child.
    const TContenuListeRencontresRendu rendu;
    std::vector<uint32_t> servis;
    const auto servir = [&](uint32_t r) {
        if (std::find(servis.begin(), servis.end(), r) != servis.end())
            return false;
        servis.push_back(r);
        return true;
    };
    for (uint32_t eleve : eleves) {
        if (!ChercherResponsablesEleve(eleve))
            continue;
        // Copied, because building a sheet walks the same accessor and its current record changes
        // before the second guardian is handled.
        const TResponsablesEleve lien = *AccesResponsablesEleve::Courant();
        const bool deux = lien.Responsable1 != 0 && lien.Responsable2 != 0;
        const bool separees = lien.RencontresSeparees != 0;
        const bool convoque1 = lien.Responsable1 != 0 && lien.Responsable1Convoque != 0;
        const bool convoque2 = lien.Responsable2 != 0 && lien.Responsable2Convoque != 0;
        // The convened test comes first: a guardian not convened for this student is not marked as
        // served and can still get a sheet through another child. Type 1 or 2 designates one of
        // two guardians met separately, 3 every other case. Two convened guardians met together
        // each get a sheet of type 3 with the reminder.
        if (convoque1 && servir(lien.Responsable1))
            ConstruireFicheResponsable(lignes, o, lien.Responsable1, lien.Responsable2, deux && separees ? 1 : 3,
                                       !separees && convoque2);
        if (convoque2 && servir(lien.Responsable2))
            ConstruireFicheResponsable(lignes, o, lien.Responsable2, lien.Responsable1, deux && separees ? 2 : 3,
                                       !separees && convoque1);
    }
    return lignes.Prendre();
}
