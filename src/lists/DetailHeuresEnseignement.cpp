/*
 * Builds a teacher's hours in two passes: a walk over the teacher's courses first takes a plain
 * copy of what it needs from each relation, then each course is read again and turned into a row.
 * A row gets its subject, its students and a text key; a course whose subject, coefficient and key
 * match an earlier row adds its hours there. The rows are sorted and summed only once all courses
 * are merged. The helpers move the current record of shared tables, so each holds a position guard
 * while it reads.
 */
#include "lists/DetailHeuresEnseignement.h"

#include "lists/WinAffPartieDeClasse.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/Temps.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/PrecisionCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace detail_heures {

// Counted in bytes of UTF-8, not in characters.
constexpr size_t LongueurTextes = 150;

// Copy of one step of the walk, which lets the courses be read again after the walk has ended.
struct CoursVu {
    uint32_t Cours;
    uint8_t GenreRelation;
    double Coefficient;
    double Heures; // prorated over the relation's weeks, days
};

std::string Coupe(std::string texte)
{
    if (texte.size() <= LongueurTextes)
        return texte;
    // Cut on a character boundary.
    size_t n = LongueurTextes;
    // The size exceeds 150 here, so texte[n] exists. With a two-byte letter on bytes 149 and 150,
    // byte 150 is a continuation byte, n drops to 149 and the whole letter goes.
    while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80)
        --n;
    texte.resize(n);
    return texte;
}

// Adds the separator only between elements, so an empty text starts without a comma.
void Ajouter(std::string& texte, const std::string& element)
{
    if (!texte.empty())
        texte += ", ";
    texte += element;
}

// The table is recognised by its address, and one that is neither the classes nor the groups is
// read as parts. A missing table, number 0, an unreadable record or a negative count gives 0.
int32_t Effectif(const cadre::Table& table, uint32_t numero)
{
    // Classes, groups and parts all keep their head count right after their name.
    void* h = cadre::Handle(table);
    if (h == nullptr || numero == 0)
        return 0;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, numero))
        return 0;
    // Copied first: the records are packed, their fields not aligned.
    int32_t effectif = 0;
    if (&table == &TableClasse)
        effectif = static_cast<const TClasse*>(h)->Effectif;
    else if (&table == &groupes::TableGroupe)
        effectif = static_cast<const groupes::TGroupe*>(h)->Effectif;
    else
        effectif = static_cast<const TPartieDeClasse*>(h)->Effectif;
    return std::max(0, effectif);
}

// Sort rank of a subject. A subject that cannot be read gets 0, so it sorts with those whose
// position is 0.
int32_t PositionMatiere(uint32_t matiere)
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr || matiere == 0)
        return 0;
    XiPositionGuard garde(h);
    return XiLireArticle(h, matiere) ? static_cast<const TMatiere*>(h)->Position : 0;
}

// The groups of the course whose classes and parts are all among the row's: they take their place.
void RegrouperEnGroupes(const std::vector<uint32_t>& groupesDuCours, std::vector<uint32_t>& groupes,
                        std::vector<uint32_t>& classes, std::vector<uint32_t>& parties)
{
    // With classes {1} and parts {2, 5}, a group 3 made of class 1 and part 2 leaves groups {3},
    // no class and parts {5}. Components are removed as each group is taken, so a later group that
    // shares one of them no longer fits.
    const CrochetsParcoursRessources& c = CrochetsDuParcoursRessources();
    void* h = cadre::Handle(groupes::TableGroupe);
    if (h == nullptr || !c.ComposantesDuGroupeCourant)
        return;
    XiPositionGuard garde(h);
    for (uint32_t g : groupesDuCours) {
        if (std::find(groupes.begin(), groupes.end(), g) != groupes.end() || !XiLireArticle(h, g))
            continue;
        std::vector<std::pair<uint8_t, uint32_t>> composantes;
        bool dedans = true;
        c.ComposantesDuGroupeCourant([&](uint8_t genre, uint32_t composante) {
            const auto& liste = genre == GenreRessource::Classe ? classes : parties;
            if (std::find(liste.begin(), liste.end(), composante) == liste.end())
                dedans = false;
            // The list may be incomplete when a component is missing, but it is then dropped below
            // without being used.
            composantes.emplace_back(genre, composante);
            return !dedans;
        });
        // A group without components would pass the test with nothing to replace, hence the check
        // for an empty list.
        if (!dedans || composantes.empty())
            continue;
        groupes.push_back(g);
        for (const auto& [genre, composante] : composantes) {
            auto& liste = genre == GenreRessource::Classe ? classes : parties;
            liste.erase(std::remove(liste.begin(), liste.end(), composante), liste.end());
        }
    }
}

// The coefficients are compared exactly, so 1.1 and 1.10001 give two rows.
bool MemeCle(const TLigneDetailHeures& a, const TLigneDetailHeures& b)
{
    return a.Matiere == b.Matiere && a.Coefficient == b.Coefficient &&
           ComparerTextesSansCasse(TChaineUnicode::Utf8ToWide(a.Cle), TChaineUnicode::Utf8ToWide(b.Cle)) == 0;
}

} // namespace detail_heures
namespace dh = detail_heures;

// At coefficient 1 the added hours are h * 1 - h, that is 0.
bool PonderationVisible(const TLigneDetailHeures& ligne) { return ligne.Coefficient != 1.0; }

TDetailHeuresEnseignement DetailHeuresEnseignement(uint32_t professeur, bool ponderationNulle)
{
    TDetailHeuresEnseignement detail;
    const CrochetsDonneesRessources& donnees = CrochetsDesDonneesRessources();
    TCours* h = TableCoursCourante();
    // Without a teacher, a course table or the walk's hook, the answer is an empty detail with
    // both totals at 0.
    if (professeur == 0 || h == nullptr || !donnees.ParcourirCoursDeRessource)
        return detail;
    XiPositionGuard gardeCours(h);
    // The walk first, the reading after: what the reading does must not move the walk. The prorata reads
    // the walked relation (its weeks, its alternation), so it is taken while that relation is current.
    const double dureePlace = InfosBase().DureePlace;
    std::vector<dh::CoursVu> vus;
    donnees.ParcourirCoursDeRessource(
        GenreRessource::Professeur, professeur, TypeDomaineHebdomadaire::Toutes(), [&](const TCoursDeRessource& c) {
            const TCours* cours = TableCoursCourante();
            // The course length is a number of places, turned into days: 3 places of 1/24 day give
            // 0.125.
            const double duree = cours != nullptr ? cours->Duree * dureePlace : 0;
            vus.push_back({c.Cours, c.GenreRelation, c.Coefficient,
                           DureeProrataSemaines(c.GenreRelation, TypeDuree{duree}, c.Semaines,
                                                TypeDomaineHebdomadaire::Toutes())
                               .Valeur});
        });
    std::vector<std::tuple<int32_t, TLigneDetailHeures>> lignes;
    for (const dh::CoursVu& v : vus) {
        // Makes the course current again, which the resource visit below relies on. An unreadable
        // course is skipped like a father.
        if (!XiLireArticle(h, v.Cours) || h->Parente == ParenteCours::Pere)
            continue;
        if (v.Coefficient == 0 && !ponderationNulle)
            continue;
        // Copied before the calls below, so the fallbacks do not depend on where the table stands
        // after them.
        const uint32_t matiereCours = h->Matiere, ponderationCours = h->Ponderation;
        std::vector<uint32_t> groupesDuCours;
        VisiterRessourcesDuCoursCourant([&](uint8_t genre, uint32_t ressource) {
            if (genre == GenreRessource::Groupe &&
                std::find(groupesDuCours.begin(), groupesDuCours.end(), ressource) == groupesDuCours.end())
                groupesDuCours.push_back(ressource);
        });
        const TPartProfesseur p = PartDuProfesseurAuCours(v.Cours, professeur, TypeDomaineHebdomadaire::Toutes());
        TLigneDetailHeures l;
        l.Professeur = professeur;
        // The teacher's own part in the course comes first; the course's subject serves when that
        // part has none or the unnamed one.
        l.Matiere = p.Matiere != 0 && p.Matiere != MatiereSansNom() ? p.Matiere : matiereCours;
        l.Coefficient = v.Coefficient;
        l.Ponderation = p.Ponderation != 0 ? p.Ponderation : ponderationCours;
        l.HeuresEnseignement = v.Heures;
        std::vector<uint32_t> groupes, classes, parties;
        for (const auto& [genre, ressource] : p.Eleves) {
            auto& liste = genre == GenreRessource::Groupe ? groupes : genre == GenreRessource::Classe ? classes : parties;
            // The choice above sends every other kind to the parts, so this range test keeps out
            // what is not a group, class or part.
            if (genre <= GenreRessource::Partie && genre >= GenreRessource::Groupe &&
                std::find(liste.begin(), liste.end(), ressource) == liste.end())
                liste.push_back(ressource);
        }
        // The first resource of the course kept in the row.
        if (!p.Eleves.empty()) {
            // Taken before the regrouping, so Classe may be set on a row whose key names only the
            // group that replaced that class.
            const auto& [genre, ressource] = p.Eleves.front();
            (genre == GenreRessource::Groupe ? l.Groupe : genre == GenreRessource::Classe ? l.Classe : l.Partie) = ressource;
        }
        dh::RegrouperEnGroupes(groupesDuCours, groupes, classes, parties);
        const int32_t forme = FormeNomPartieAvecClasse(AffichageNomsParties());
        // Groups, then classes, then parts: this fixed order shapes the key, and Effectif is the
        // sum over the three lists.
        for (uint32_t g : groupes) {
            dh::Ajouter(l.Noms, groupes::NomGroupe(g));
            dh::Ajouter(l.NomsLongs, groupes::NomGroupe(g));
            dh::Ajouter(l.Cle, "G" + std::to_string(g));
            l.Effectif += dh::Effectif(groupes::TableGroupe, g);
        }
        for (uint32_t c : classes) {
            dh::Ajouter(l.Noms, NomClasse(c));
            dh::Ajouter(l.NomsLongs, NomClasse(c));
            dh::Ajouter(l.Cle, "C" + std::to_string(c));
            l.Effectif += dh::Effectif(TableClasse, c);
        }
        for (uint32_t q : parties) {
            dh::Ajouter(l.Noms, NomPartie(q, forme));
            dh::Ajouter(l.NomsLongs, NomPartie(q, 3));
            dh::Ajouter(l.Cle, "P" + std::to_string(q));
            l.Effectif += dh::Effectif(TablePartieDeClasse, q);
        }
        // Cut before the search, since the keys of the stored rows were cut too.
        l.Cle = dh::Coupe(l.Cle);
        l.Noms = dh::Coupe(l.Noms);
        l.NomsLongs = dh::Coupe(l.NomsLongs);
        // The gain over the plain hours: 2 at coefficient 1.5 gives 1, at 0.5 gives -1, and at 0
        // gives -2.
        const double enPlus = l.HeuresEnseignement * l.Coefficient - l.HeuresEnseignement;
        const auto trouvee = std::find_if(lignes.begin(), lignes.end(),
                                          [&](const auto& t) { return dh::MemeCle(std::get<1>(t), l); });
        if (trouvee != lignes.end()) {
            // Only the hours accumulate; names, head count, weighting and first resource stay
            // those of the course that opened the row.
            std::get<1>(*trouvee).HeuresEnseignement += l.HeuresEnseignement;
            std::get<1>(*trouvee).HeuresPonderation += enPlus;
        } else {
            l.HeuresPonderation = enPlus;
            // std::move is only a cast here, so l.Matiere is still intact when the position is
            // read, whichever argument is evaluated first.
            lignes.emplace_back(dh::PositionMatiere(l.Matiere), std::move(l));
        }
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
        const TLigneDetailHeures &la = std::get<1>(a), &lb = std::get<1>(b);
        if (std::get<0>(a) != std::get<0>(b))
            return std::get<0>(a) < std::get<0>(b);
        // Keeps the rows of two subjects with the same position from interleaving.
        if (la.Matiere != lb.Matiere)
            return la.Matiere < lb.Matiere;
        const int32_t c = ComparerTextesSansCasse(TChaineUnicode::Utf8ToWide(la.Noms), TChaineUnicode::Utf8ToWide(lb.Noms));
        if (c != 0)
            return c < 0;
        return la.Coefficient < lb.Coefficient;
    });
    for (auto& [position, l] : lignes) {
        (void)position;
        // Summed before the row is moved out. The plain and added hours stay apart; the weighted
        // total is their sum.
        detail.TotalEnseignement += l.HeuresEnseignement;
        detail.TotalPonderation += l.HeuresPonderation;
        detail.Lignes.push_back(std::move(l));
    }
    return detail;
}
