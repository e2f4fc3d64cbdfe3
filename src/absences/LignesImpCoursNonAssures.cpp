/*
 * Lays out the prints of courses not held, by class, by teacher or as a summary per reason of
 * absence, as rows of styled cells already cut into pages. The class and teacher prints share
 * Paginer, which picks the rows of the asked level, places titles and blank filler, and calls back
 * a row maker for each source row. The summary has neither levels nor groups and runs its own
 * shorter loop. Page position is deduced from the number of rows made so far, so every row, titles
 * and filler included, must be pushed in print order.
 */
#include "absences/LignesImpCoursNonAssures.h"

#include "absences/CoursNonAssures.h"
#include "absences/TextesCoursNonAssures.h"
#include "absences/WinMotifAbsence.h"
#include "framework/base/Dictionnaire.h"

namespace lignes_imp_cours_non_assures {

namespace C = CelluleImpNonAssure;
namespace GL = GenreLigneImpNonAssure;
using L = TLigneImpNonAssure;

constexpr uint32_t Gris = 0x808080, Argent = 0xC0C0C0;

// The keys stand in the order of the CelluleImpNonAssure indices; moving one puts a heading over
// the wrong column, and a cell added without a key would pass a null pointer to TraduireCle.
L LigneTitres()
{
    L t;
    t.Genre = GL::Titres;
    constexpr const char* Cles[C::Nombre] = {"FicAssurStrClasse",     "FicAssurTitreColMatiere", "FicAssurTitreColProf",
                                             "FicAssurRemplacant",    "FicAssurTitreColSalle",   "FicAssurTitreColDuree",
                                             "FicAssurTitreColDate",  "FicAssurTitreColMotif",   "FicAssurTitreColStatut"};
    for (size_t c = 0; c < C::Nombre; ++c) {
        t.Textes[c] = TraduireCle(Cles[c]);
        t.Gras[c] = true;
        t.Fonds[c] = Argent;
    }
    // The status heading is cut to two characters, like the status texts under it.
    t.Textes[C::Statut] = t.Textes[C::Statut].substr(0, 2);
    return t;
}

// The class (or part) a row counts in.
std::pair<uint32_t, uint32_t> ClasseDe(const TLigneNonAssureClasse& l) { return {l.Classe, l.PartieDeClasse}; }

// A subtotal row: bold on colour 3, its first cell (the group's name) grey on white.
template <size_t N>
void StyleSousTotal(TLigneImpCellules<N>& r, uint32_t couleur3)
{
    // The first cell is set after the fill, which would otherwise paint over its white ground.
    r.Gras.fill(true);
    r.Fonds.fill(couleur3);
    r.Fonds[0] = 0xFFFFFF;
    r.CouleursTexte[0] = Gris;
}

template <class TSource>
bool Imprimee(const TSource& l, uint8_t niveau)
{
    // Level 0 keeps the rows whose RangMatiere is 0, level 1 adds the subtotals, and 2 or more
    // prints everything.
    return l.RangMatiere == 0 || (l.EstSousTotal() && niveau == 1) || niveau >= 2;
}

std::string Statut(uint32_t motif)
{
    return TraduireCle(StatutMotifAbsence(motif) == StatutMotifPersonnel ? "FicassurP" : "FicassurA").substr(0, 2);
}

// The rows of a detail walked in its order at the print's level, for pages of n rows: a title row on top of each
// page, the group's last row marked, a group per page on demand; `ligne` makes a row, told whether it is the
// first under its page's title row.
template <class TLigne, class TSource, class FGroupe, class FLigne>
std::vector<TLigne> Paginer(const std::vector<TSource>& source, uint8_t niveau, bool unGroupeParPage, uint32_t capacite,
                            const TLigne& titres, FGroupe groupe, FLigne ligne)
{
    // A capacity of 0 becomes 1, as n divides in the modulo tests below.
    const uint32_t n = std::max<uint32_t>(capacite, 1);
    std::vector<TLigne> lignes{titres};
    // The printed rows are gathered first so that the loop can look at the next printed row, not
    // merely the next source row, before it opens a page.
    std::vector<size_t> imprimees;
    for (size_t i = 0; i < source.size(); ++i)
        if (Imprimee(source[i], niveau))
            imprimees.push_back(i);
    // With nothing to print the result is the title row alone, not an empty list.
    if (imprimees.empty())
        return lignes;
    // Starting from the first printed row's group avoids a break before it. Groups are runs of
    // equal keys, so the source must keep the rows of a group together.
    auto courant = groupe(source[imprimees.front()]);
    for (size_t k = 0; k < imprimees.size(); ++k) {
        const TSource& l = source[imprimees[k]];
        if (groupe(l) != courant) {
            lignes.back().FinDeGroupe = true;
            courant = groupe(l);
            if (unGroupeParPage) {
                // Blank rows fill the page up to its end: with n = 10 and 7 rows so far, three are
                // added and the title becomes the eleventh row. A page that is already full gets
                // no filler.
                while (lignes.size() % n != 0)
                    lignes.emplace_back();
                lignes.push_back(titres);
            }
        }
        // Tested before the push, so the count is still that of the rows above: with n = 10, a
        // count of 1, 11 or 21 means that just the title precedes this row on its page.
        lignes.push_back(ligne(l, lignes.size() % n == 1));
        // With a group per page, a full page followed by another group gets no title here, since
        // the group break pushes its own; adding both would print two titles. After the last
        // printed row none is added either.
        const bool suivante =
            k + 1 < imprimees.size() && (!unGroupeParPage || groupe(source[imprimees[k + 1]]) == courant);
        if (lignes.size() % n == 0 && suivante)
            lignes.push_back(titres);
    }
    lignes.back().FinDeGroupe = true;
    return lignes;
}

std::string Texte(const TLigneNonAssureClasse& l, const char* colonne) { return TexteCelluleNonAssureClasse(l, colonne); }

// Totals and subtotals return early with their few cells, so what follows them applies to course
// rows alone.
L Ligne(const TLigneNonAssureClasse& l, const TOptionsImpNonAssuresClasses& o, bool deuxiemeDeLaPage)
{
    L r;
    if (l.EstTotal()) {
        r.Genre = GL::TotalClasse;
        r.Textes[C::Classe] = Texte(l, "Classe");
        r.Textes[C::Duree] = Texte(l, "Durée");
        r.Gras.fill(true);
        r.Fonds.fill(o.Couleur5);
        return r;
    }
    if (l.EstSousTotal()) {
        r.Genre = GL::TotalMatiere;
        r.Textes[C::Classe] = Texte(l, "Classe");
        r.Textes[C::Matiere] = Texte(l, "Matière");
        r.Textes[C::Duree] = Texte(l, "Durée");
        StyleSousTotal(r, o.Couleur3);
        return r;
    }
    r.Genre = GL::Cours;
    // The first course under the page's title row names its class and subject again.
    if (deuxiemeDeLaPage) {
        r.Textes[C::Classe] = Texte(l, "Classe");
        r.Textes[C::Matiere] = Texte(l, "Matière");
        r.CouleursTexte[C::Classe] = r.CouleursTexte[C::Matiere] = Gris;
    }
    r.Textes[C::Professeurs] = Texte(l, "Professeur");
    r.Textes[C::Salle] = Texte(l, "Salle");
    r.Textes[C::Duree] = Texte(l, "Durée");
    r.Textes[C::Date] = Texte(l, "Date");
    r.Textes[C::Motif] = Texte(l, "Motif");
    r.Textes[C::Remplacant] = Texte(l, "Remplacant");
    // Status and reason colour depend on an absent teacher; a row without one keeps its default
    // status and colour.
    const bool absence = l.Professeur != 0;
    if (absence) {
        r.Textes[C::Statut] = Statut(l.Motif);
        r.CouleurMotif = CouleurMotifAbsence(l.Motif);
        // In black and white the colour is still stored, and this flag alone tells that it is not
        // to be used.
        r.AvecCouleurMotif = !o.NoirEtBlanc;
    }
    // The row of a co-taught occurrence that carries its time, and the teachers' rows under it, in italics.
    r.CoEnseigne = !absence && cours_non_assures::CoEnseigne(l.Cours);
    if (l.EstLigneCoEnseignant())
        r.Italique.fill(true);
    return r;
}

} // namespace lignes_imp_cours_non_assures
namespace licna = lignes_imp_cours_non_assures;

std::vector<TLigneImpNonAssure> LignesImpNonAssuresClasses(const TDetailParClasse& detail,
                                                           const TOptionsImpNonAssuresClasses& options,
                                                           uint32_t capacite)
{
    // The group key pairs the class with its part, so two parts of one class are separate groups
    // and, with a class per page, start separate pages. The lambda holds `options` by reference,
    // which is enough as Paginer calls it before returning.
    return licna::Paginer(
        detail.Lignes(), options.Niveau, options.UneClasseParPage, capacite, licna::LigneTitres(), licna::ClasseDe,
        [&](const TLigneNonAssureClasse& l, bool deuxieme) { return licna::Ligne(l, options, deuxieme); });
}

namespace lignes_imp_cours_non_assures {

namespace CP = CelluleImpNonAssureProfesseur;
namespace GP = GenreLigneImpNonAssureProfesseur;
using LP = TLigneImpNonAssureProfesseur;

// Duration, weighted duration, reason and status head both layouts; the rest depends on whether
// rows stand for teachers' courses or for reasons, where a count of teachers replaces the names.
LP TitresProfesseurs(bool parProfesseur)
{
    LP t;
    t.Genre = GP::Titres;
    t.Textes[CP::Duree] = TraduireCle("FicAssurstrDuree");
    t.Textes[CP::DureePonderee] = TraduireCle("FicAssurTitreColD_Pond");
    t.Textes[CP::Motif] = TraduireCle("FicAssurTitreColMotif");
    t.Textes[CP::Statut] = TraduireCle("FicAssurTitreColStatut").substr(0, 2);
    if (parProfesseur) {
        t.Textes[CP::Professeur] = TraduireCle("FicAssurProfesseur");
        t.Textes[CP::Matiere] = TraduireCle("FicAssurTitreColMatiere");
        t.Textes[CP::Classes] = TraduireCle("FicAssurTitreColClasse");
        t.Textes[CP::Remplacant] = TraduireCle("FicAssurTitreColRemplacant");
        t.Textes[CP::Date] = TraduireCle("FicAssurTitreColDate");
    } else
        t.Textes[CP::NombreProfesseurs] = TraduireCle("FicAssurTitreColD_Ens").substr(0, 9);
    t.Gras.fill(true);
    t.Fonds.fill(Argent);
    return t;
}

// The name and both durations are filled before the kind of row is known, because all three kinds
// start from them; each later return leaves the remaining cells at their defaults.
LP LigneProfesseur(const TLigneNonAssureProfesseur& l, const TOptionsImpNonAssuresProfesseurs& o, bool deuxiemeDeLaPage)
{
    LP r;
    const auto texte = [&](const char* colonne) { return TexteCelluleNonAssureProfesseur(l, colonne); };
    r.Textes[CP::Professeur] = NomCompletProfesseur(l.Professeur, 3);
    r.Textes[CP::Duree] = texte("Durée");
    r.Textes[CP::DureePonderee] = texte("Durée pondérée");
    if (l.EstTotalProfesseur()) {
        r.Genre = GP::TotalProfesseur;
        r.Gras.fill(true);
        r.Fonds.fill(o.Couleur5);
        return r;
    }
    r.Textes[CP::Matiere] = texte("Matière");
    r.Textes[CP::Classes] = texte("Classe");
    if (l.EstSousTotal()) {
        r.Genre = GP::TotalService;
        StyleSousTotal(r, o.Couleur3);
        return r;
    }
    r.Genre = GP::Cours;
    // The teacher's name only on the first course under the page's title row.
    if (!deuxiemeDeLaPage)
        r.Textes[CP::Professeur].clear();
    // Grey marks what the rows above already say; subject and class are repeated on every course
    // row, unlike the name.
    r.CouleursTexte[CP::Professeur] = r.CouleursTexte[CP::Matiere] = r.CouleursTexte[CP::Classes] = Gris;
    r.Textes[CP::Date] = texte("Date");
    r.Textes[CP::Motif] = texte("Motif");
    r.Textes[CP::Remplacant] = texte("Remplacant");
    r.Textes[CP::Statut] = Statut(l.Motif);
    r.CouleurMotif = CouleurMotifAbsence(l.Motif);
    r.AvecCouleurMotif = !o.NoirEtBlanc;
    r.CoEnseigne = cours_non_assures::CoEnseigne(l.Cours);
    return r;
}

} // namespace lignes_imp_cours_non_assures

std::vector<TLigneImpNonAssureProfesseur> LignesImpNonAssuresProfesseurs(const TDetailParEnseignant& detail,
                                                                         const TOptionsImpNonAssuresProfesseurs& o,
                                                                         uint32_t capacite)
{
    const TLigneImpNonAssureProfesseur titres = licna::TitresProfesseurs(o.ParProfesseur);
    // `titres` was built from the same flag, so headings and rows always belong to the same
    // layout.
    if (o.ParProfesseur)
        return licna::Paginer(
            detail.Lignes(), o.Niveau, o.UnProfesseurParPage, capacite, titres,
            [](const TLigneNonAssureProfesseur& l) { return l.Professeur; },
            [&](const TLigneNonAssureProfesseur& l, bool deuxieme) { return licna::LigneProfesseur(l, o, deuxieme); });
    const uint32_t n = std::max<uint32_t>(capacite, 1);
    std::vector<TLigneImpNonAssureProfesseur> lignes{titres};
    const auto& motifs = detail.Motifs();
    // Niveau and UnProfesseurParPage have no effect here: each reason gives one row, in the order
    // of Motifs(), and no row is marked as the end of a group.
    for (size_t i = 0; i < motifs.size(); ++i) {
        const TRecapitulatifMotif& m = motifs[i];
        namespace CP = CelluleImpNonAssureProfesseur;
        TLigneImpNonAssureProfesseur r;
        r.Genre = GenreLigneImpNonAssureProfesseur::Cours;
        r.Textes[CP::Duree] = TexteDureeNonAssuree(m.Pas);
        r.Textes[CP::DureePonderee] = TexteDureeNonAssuree(m.PasPonderes);
        // The number of distinct entries held for the reason, cut to nine characters like its
        // heading.
        r.Textes[CP::NombreProfesseurs] = std::to_string(m.Professeurs.size()).substr(0, 9);
        r.Textes[CP::Motif] = LibelleMotifAbsence(m.Motif);
        r.CouleurMotif = CouleurMotifAbsence(m.Motif);
        r.AvecCouleurMotif = !o.NoirEtBlanc;
        r.Textes[CP::Statut] = licna::Statut(m.Motif);
        lignes.push_back(std::move(r));
        // Same page rule as in Paginer: with n = 10, a title and nine reasons fill a page, and a
        // new title follows if a reason remains.
        if (lignes.size() % n == 0 && i + 1 < motifs.size())
            lignes.push_back(titres);
    }
    return lignes;
}
