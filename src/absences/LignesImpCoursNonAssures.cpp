#include "absences/LignesImpCoursNonAssures.h"

#include "absences/CoursNonAssures.h"
#include "absences/TextesCoursNonAssures.h"
#include "absences/WinMotifAbsence.h"
#include "framework/translation/Dictionnaire.h"

namespace lignes_imp_cours_non_assures {

namespace C = CelluleImpNonAssure;
namespace GL = GenreLigneImpNonAssure;
using L = TLigneImpNonAssure;

constexpr uint32_t Gris = 0x808080, Argent = 0xC0C0C0;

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
    t.Textes[C::Statut] = t.Textes[C::Statut].substr(0, 2);
    return t;
}

// The class (or part) a row counts in.
std::pair<uint32_t, uint32_t> ClasseDe(const TLigneNonAssureClasse& l) { return {l.Classe, l.PartieDeClasse}; }

bool Imprimee(const TLigneNonAssureClasse& l, uint8_t niveau)
{
    return l.EstTotal() || (l.EstSousTotal() && niveau == 1) || niveau >= 2;
}

std::string Texte(const TLigneNonAssureClasse& l, const char* colonne) { return TexteCelluleNonAssureClasse(l, colonne); }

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
        r.Gras.fill(true);
        r.Fonds.fill(o.Couleur3);
        r.Fonds[C::Classe] = 0xFFFFFF;
        r.CouleursTexte[C::Classe] = Gris;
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
    const bool absence = l.Professeur != 0;
    if (absence) {
        r.Textes[C::Statut] =
            TraduireCle(StatutMotifAbsence(l.Motif) == StatutMotifPersonnel ? "FicassurP" : "FicassurA").substr(0, 2);
        r.CouleurMotif = CouleurMotifAbsence(l.Motif);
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
    const uint32_t n = std::max<uint32_t>(capacite, 1);
    const TLigneImpNonAssure titres = licna::LigneTitres();
    std::vector<TLigneImpNonAssure> lignes{titres};
    std::vector<size_t> imprimees;
    const auto& source = detail.Lignes();
    for (size_t i = 0; i < source.size(); ++i)
        if (licna::Imprimee(source[i], options.Niveau))
            imprimees.push_back(i);
    if (imprimees.empty())
        return lignes;
    auto courante = licna::ClasseDe(source[imprimees.front()]);
    for (size_t k = 0; k < imprimees.size(); ++k) {
        const TLigneNonAssureClasse& l = source[imprimees[k]];
        if (licna::ClasseDe(l) != courante) {
            lignes.back().FinDeGroupe = true;
            courante = licna::ClasseDe(l);
            if (options.UneClasseParPage) {
                while (lignes.size() % n != 0)
                    lignes.emplace_back();
                lignes.push_back(titres);
            }
        }
        lignes.push_back(licna::Ligne(l, options, lignes.size() % n == 1));
        const bool suivante = k + 1 < imprimees.size() &&
                              (!options.UneClasseParPage || licna::ClasseDe(source[imprimees[k + 1]]) == courante);
        if (lignes.size() % n == 0 && suivante)
            lignes.push_back(titres);
    }
    lignes.back().FinDeGroupe = true;
    return lignes;
}
