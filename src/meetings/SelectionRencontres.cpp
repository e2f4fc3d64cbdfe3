/*
 * Keeps a sorted list of meetings and a table of counted rows in step: adding or removing a
 * meeting expands it into (object, section) pairs, and each pair raises or lowers one row. Row
 * numbers are never stored in the rows; they come from the section sizes and from the first line
 * of each section, which each insertion and removal shifts. Vider must run before rows are added,
 * since it lays the titles that row lookup counts on. Pruning tests the selected meetings against
 * the displays now open, and the choice of the current meeting passes its teachers and students on
 * through hooks.
 */
#include "meetings/SelectionRencontres.h"

#include "datafile/CadreTables.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"

#include <algorithm>

namespace selection_rencontres {
namespace {

namespace S = SectionRencontre;

// The rows a meeting counts in: (object, section), in section order.
std::vector<std::pair<uint32_t, uint8_t>> NoeudsDeRencontre(const TRencontre& m, uint32_t rencontre)
{
    // The unary plus turns each record field into a plain value before it goes into the pair.
    std::vector<std::pair<uint32_t, uint8_t>> noeuds{
        {+m.PointeurMatiere, S::Matiere}, {+m.PointeurProfesseur, S::Professeur}, {+m.PointeurEleve, S::Eleve}};
    for (uint32_t g : ResponsablesDeRencontre(rencontre))
        noeuds.emplace_back(g, S::Responsable);
    // The room is not read from the meeting itself: it follows from the teacher and the session.
    // No row is made when there is none or when it is the unnamed room.
    const uint32_t salle = SalleDuProfesseurDansSession(m.PointeurProfesseur, m.PointeurSessionRencontre);
    if (salle != 0 && salle != SalleSansNom())
        noeuds.emplace_back(salle, S::Salle);
    return noeuds;
}

// What the context's meetings name (their teachers, their students), ascending, once each.
std::vector<uint32_t> DesRencontres(const TSelectionRencontres& contexte, uint32_t (*lire)(uint32_t rencontre))
{
    std::vector<uint32_t> objets;
    for (uint32_t n : contexte.Rencontres())
        objets.push_back(lire(n));
    // std::unique drops only neighbouring equals, so the sort must come first: teachers 7, 4, 7
    // become 4, 7, 7, then 4, 7.
    std::sort(objets.begin(), objets.end());
    objets.erase(std::unique(objets.begin(), objets.end()), objets.end());
    return objets;
}

// The list must be ascending, as a binary search on an unsorted one can miss a value that is
// there.
bool Contenu(const std::vector<uint32_t>& liste, uint32_t valeur)
{
    return std::binary_search(liste.begin(), liste.end(), valeur);
}

} // namespace
} // namespace selection_rencontres

using namespace selection_rencontres;

TSelectionRencontres::TSelectionRencontres() { Vider(0); }

void TSelectionRencontres::Initialiser(uint32_t session)
{
    FSession = session;
    FRencontres.clear();
}

void TSelectionRencontres::Vider(uint32_t session)
{
    // The old rows must go before the titles are added: with a row still in a section,
    // AjouterNoeud would only raise its count instead of making a title.
    for (auto& s : FSections)
        s.clear();
    for (auto& p : FPositions)
        p.clear();
    FPremiereLigne.fill(1);
    FNombreNoeuds = 0;
    Initialiser(session);
    // Initialiser does not touch the total, so it is reset here.
    FDureeTotale = 0;
    for (uint8_t s = 0; s < S::Nombre; ++s)
        AjouterNoeud(0, 1, s);
}

void TSelectionRencontres::AjouterNoeud(uint32_t objet, uint32_t nombre, uint8_t section)
{
    if (section >= S::Nombre || nombre == 0)
        return;
    std::vector<TNoeudRencontres>& noeuds = FSections[section];
    if (objet != 0) {
        if (auto i = FPositions[section].find(objet); i != FPositions[section].end()) {
            noeuds[i->second].Nombre += nombre;
            return;
        }
        // The index is taken before the push_back, so it is the place the new row is about to get.
        // Titles have no entry in FPositions.
        FPositions[section][objet] = uint32_t(noeuds.size());
    } else if (!noeuds.empty()) {
        noeuds.front().Nombre += nombre;
        return;
    }
    noeuds.push_back({objet, section, nombre});
    ++FNombreNoeuds;
    for (uint8_t s = section + 1; s < S::Nombre; ++s)
        ++FPremiereLigne[s];
}

void TSelectionRencontres::RetirerNoeud(uint32_t objet, uint32_t nombre, uint8_t section)
{
    // Object 0 is refused, so a title row can't be removed and no section loses its first line.
    if (section >= S::Nombre || objet == 0)
        return;
    auto i = FPositions[section].find(objet);
    if (i == FPositions[section].end())
        return;
    std::vector<TNoeudRencontres>& noeuds = FSections[section];
    const uint32_t position = i->second;
    TNoeudRencontres& n = noeuds[position];
    // Strictly greater, so the unsigned count can't wrap: 3 less 1 leaves 2, while 1 less 1 or 1
    // less 2 removes the row.
    if (n.Nombre > nombre) {
        n.Nombre -= nombre;
        return;
    }
    FPositions[section].erase(i);
    noeuds.erase(noeuds.begin() + position);
    // The rows behind the erased one moved up by one, so their stored positions are rewritten:
    // with position 2 gone, the object at 3 is now found at 2.
    for (uint32_t k = position; k < noeuds.size(); ++k)
        FPositions[section][noeuds[k].Objet] = k;
    --FNombreNoeuds;
    for (uint8_t s = section + 1; s < S::Nombre; ++s)
        --FPremiereLigne[s];
}

bool TSelectionRencontres::Contient(uint32_t rencontre) const { return Contenu(FRencontres, rencontre); }

bool TSelectionRencontres::AjouterRencontre(uint32_t rencontre)
{
    if (Contient(rencontre) || !ExisteRencontre(rencontre))
        return false;
    const TRencontre m = LireRencontre(rencontre);
    FDureeTotale += m.Duree;
    // Inserted in its sorted place, because Contient and RetirerRencontre search this list by
    // bisection.
    FRencontres.insert(std::lower_bound(FRencontres.begin(), FRencontres.end(), rencontre), rencontre);
    for (const auto& [objet, section] : NoeudsDeRencontre(m, rencontre))
        AjouterNoeud(objet, 1, section);
    return true;
}

bool TSelectionRencontres::RetirerRencontre(uint32_t rencontre)
{
    if (!Contient(rencontre))
        return false;
    // The rows to lower are worked out again from the meeting as it stands now. They match the
    // rows raised earlier only if its subject, teacher, student, guardians and room are unchanged
    // since it was added.
    const TRencontre m = LireRencontre(rencontre);
    for (const auto& [objet, section] : NoeudsDeRencontre(m, rencontre))
        RetirerNoeud(objet, 1, section);
    FRencontres.erase(std::lower_bound(FRencontres.begin(), FRencontres.end(), rencontre));
    // An empty selection is set to exactly 0, so a length changed while the meeting was selected
    // leaves no remainder behind.
    FDureeTotale = FRencontres.empty() ? 0 : FDureeTotale - m.Duree;
    return true;
}

const TNoeudRencontres* TSelectionRencontres::NoeudALaLigne(uint32_t ligne) const
{
    if (ligne == 0)
        return nullptr;
    uint32_t reste = ligne - 1;
    for (const auto& noeuds : FSections) {
        if (reste < noeuds.size())
            return &noeuds[reste];
        reste -= uint32_t(noeuds.size());
    }
    return nullptr;
}

const TNoeudRencontres* TSelectionRencontres::NoeudALaLigneDesListes(uint32_t ligne, uint8_t k) const
{
    uint32_t avant = 0;
    for (uint8_t s = 0; s < k && s < S::Nombre; ++s)
        avant += NombreNoeudsSection(s);
    // The line is not limited to section k: one beyond its rows falls into the section after it.
    return NoeudALaLigne(ligne + avant);
}

const TNoeudRencontres* TSelectionRencontres::ChercherNoeud(uint32_t objet, uint8_t section) const
{
    if (section >= S::Nombre)
        return nullptr;
    if (objet == 0)
        return FSections[section].empty() ? nullptr : &FSections[section].front();
    auto i = FPositions[section].find(objet);
    return i != FPositions[section].end() ? &FSections[section][i->second] : nullptr;
}

uint32_t TSelectionRencontres::ChercherNoeudSi(uint32_t depuis,
                                               const std::function<bool(const TNoeudRencontres&)>& test) const
{
    // A start of 0 is taken as 1, since lines count from 1 and 0 is the answer for nothing found.
    for (uint32_t ligne = std::max<uint32_t>(depuis, 1); ligne <= FNombreNoeuds; ++ligne)
        if (const TNoeudRencontres* n = NoeudALaLigne(ligne); n != nullptr && test(*n))
            return ligne;
    return 0;
}

uint8_t TSelectionRencontres::SectionDeLigne(uint32_t ligne, bool& titre) const
{
    uint8_t section = 0;
    for (uint8_t s = 1; s < S::Nombre; ++s)
        if (ligne >= FPremiereLigne[s])
            section = s;
    titre = ligne == FPremiereLigne[section];
    return section;
}

void TSelectionRencontres::Elaguer()
{
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    // Works on a copy, because RetirerRencontre erases from FRencontres during the loop.
    const std::vector<uint32_t> rencontres = FRencontres;
    for (uint32_t n : rencontres) {
        const TRencontre m = LireRencontre(n);
        // Each open display adds its own condition, and a meeting must pass them all. The size is
        // read live: once removals leave one meeting, it is excused from having a place in the
        // grid. Without the desiderata display, only meetings marked indispensable stay.
        const bool garder = (!a.Planning || (m.Etat != EtatRencontre::Echec && m.Etat != EtatRencontre::NonPlacee)) &&
            (!a.Grille ||
             ((FRencontres.size() == 1 || m.Place < PlaceRencontreAucune) &&
              !RencontreHorsRessourceAffichee(n, *this))) &&
            (!(a.Liste || a.Desiderata) || !RencontreHorsSelection(n)) && (a.Desiderata || m.EstIndispensable != 0);
        if (!garder)
            RetirerRencontre(n);
    }
}

TSelectionRencontres& SelectionRencontres()
{
    static TSelectionRencontres contexte;
    return contexte;
}

std::string TitreSection(uint8_t section, uint8_t genreColonne)
{
    switch (section) {
    case S::Matiere:
        return "WinRbRctMatiere";
    case S::Professeur:
        return "WinRbRctProfesseur";
    case S::Eleve:
        return genreColonne == 3 ? "WinRbRctEleveAsterix" : "WinRbRctEleve";
    case S::Responsable:
        return "WinRbRctResponsable";
    case S::Salle:
        return "WinRbRctSalle";
    default:
        return std::string();
    }
}

void SelectionnerProfesseursDesRencontres(const TSelectionRencontres& contexte)
{
    if (const auto& selectionner = CrochetsDesAffichagesRencontres().SelectionnerProfesseurs)
        selectionner(DesRencontres(contexte, ProfesseurRencontre));
}

void SelectionnerElevesDesRencontres(const TSelectionRencontres& contexte)
{
    if (const auto& selectionner = CrochetsDesAffichagesRencontres().SelectionnerEleves)
        selectionner(DesRencontres(contexte, EleveRencontre));
}

void ChoisirRencontreCourante(bool garder, TSelectionRencontres& contexte)
{
    TRencontre* r = AccesRencontre::Courant();
    // The number is kept because the record is sought again by it after the context has been
    // filled.
    const uint32_t rencontre = r != nullptr ? XiNumeroCourant(r) : 0;
    if (rencontre == 0)
        return;
    if (!garder)
        contexte.Vider(r->PointeurSessionRencontre);
    contexte.AjouterRencontre(rencontre);
    AccesRencontre::Chercher(rencontre);
    SelectionnerProfesseursDesRencontres(contexte);
    SelectionnerElevesDesRencontres(contexte);
}

bool RencontreHorsRessourceAffichee(uint32_t rencontre, const TSelectionRencontres& contexte)
{
    const TSelectionsAffichage s = SelectionsAffichage();
    const TRencontre m = LireRencontre(rencontre);
    // True when none of the given guardians belongs to the meeting. Zeros are skipped, so a list
    // of zeros alone counts the meeting as outside.
    auto aucunResponsable = [&](std::initializer_list<uint32_t> responsables) {
        for (uint32_t g : responsables)
            if (g != 0 && ResponsableDeRencontre(g, rencontre))
                return false;
        return true;
    };
    switch (s.Genre) {
    case GenreAffichageRencontres::Professeurs:
        return s.Professeurs.empty() || m.PointeurProfesseur != s.Professeurs.front();
    case GenreAffichageRencontres::Eleves: {
        if (s.Eleves.empty())
            return true;
        const uint32_t premier = Responsable1Eleve(s.Eleves.front()), second = Responsable2Eleve(s.Eleves.front());
        switch (AffichagesRencontres().Onglet) {
        case OngletResponsable::Eleve:
            return aucunResponsable({premier, second});
        case OngletResponsable::Premier:
            // The first guardian's tab falls back on the second when the student has no first one.
            return aucunResponsable({premier != 0 ? premier : second});
        default:
            return aucunResponsable({second});
        }
    }
    case GenreAffichageRencontres::Rencontres: {
        TRessourcesGrilleRencontres g = RessourcesGrilleRencontres();
        const uint32_t premiere = contexte.Rencontres().empty() ? 0 : contexte.Rencontres().front();
        if (g.Genre == 3) {
            // The grid names no guardian, so those of the context's first meeting stand in. Only
            // the local copy g is filled.
            if (g.Responsable1 == 0 && g.Responsable2 == 0 && premiere != 0) {
                g.Responsable1 = PremierResponsableRencontre(premiere);
                g.Responsable2 = SecondResponsableRencontre(premiere);
            }
            return aucunResponsable({g.Responsable1, g.Responsable2});
        }
        const uint32_t professeur = g.Professeur != 0 ? g.Professeur : ProfesseurRencontre(premiere);
        return professeur == 0 || m.PointeurProfesseur != professeur;
    }
    default:
        return false;
    }
}

bool RencontreHorsSelection(uint32_t rencontre)
{
    const TSelectionsAffichage s = SelectionsAffichage();
    const TRencontre m = LireRencontre(rencontre);
    // Here the whole selection of teachers or students counts, not just its first entry as in
    // RencontreHorsRessourceAffichee. In the other genres no meeting is outside.
    if (s.Genre == GenreAffichageRencontres::Professeurs)
        return std::find(s.Professeurs.begin(), s.Professeurs.end(), +m.PointeurProfesseur) == s.Professeurs.end();
    if (s.Genre == GenreAffichageRencontres::Eleves)
        return std::find(s.Eleves.begin(), s.Eleves.end(), +m.PointeurEleve) == s.Eleves.end();
    return false;
}
