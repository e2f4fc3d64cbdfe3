/*
 * Builds the planning rows of one day: the places where a class or part loses a cancelled course
 * and no substitute takes it in. The day's absences lead to the courses they cancel, each course
 * is checked place by place against its substitutes, and the uncovered places go to a collector
 * that joins them into ranges and sorts them. Two helpers serve the users of the rows: one lists
 * their distinct classes and parts, the other tells whether two resources are related.
 */
#include "absences/PlanningAbsences.h"

#include "framework/base/ChaineUnicode.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/RessourcesParGenre.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

using S = TypeDomaineHebdomadaire;

// 16 characters, not 16 bytes: a cut never splits an accented letter.
std::string Coupe(const std::string& nom) { return PremiersCaracteres(nom, 16); }

// Index 1 of the rows.
bool AvantIndex1(const TLignePlanning& a, const TLignePlanning& b)
{
    // The class number follows the name so that classes whose cut names are equal do not get their
    // rows mixed.
    return std::tie(a.NomClasse, a.Classe, a.Genre, a.NomRessource, a.Ressource, a.PlaceDebut, a.PlaceFin) <
           std::tie(b.NomClasse, b.Classe, b.Genre, b.NomRessource, b.Ressource, b.PlaceDebut, b.PlaceFin);
}

// Index 5: the rows of one course and resource follow each other by place.
bool AvantIndex5(const TLignePlanning& a, const TLignePlanning& b)
{
    return std::tie(a.Classe, a.Genre, a.Ressource, a.Cours, a.PlaceDebut) <
           std::tie(b.Classe, b.Genre, b.Ressource, b.Cours, b.PlaceDebut);
}

// Takes lost places one at a time as single-place rows; Fusionner must run once all are in, before
// Lignes is taken.
class TCollecte {
public:
    explicit TCollecte(bool partiesSeparees) : FParties(partiesSeparees) {}

    void Ajouter(uint8_t genre, uint32_t ressource, uint32_t cours, uint32_t place)
    {
        TLignePlanning l;
        l.Genre = genre;
        l.Ressource = ressource;
        l.Cours = cours;
        l.PlaceDebut = l.PlaceFin = place;
        if (genre == GenreRessource::Classe) {
            l.Classe = ressource;
            l.NomClasse = l.NomRessource = Coupe(NomClasse(ressource));
            // Set when no relation ties the class to the course in weeks 1 to 52; the row without
            // a course (number 0) is never marked.
            l.HorsClasse = cours != 0 && !ChercherRelationDansSemaines(genre, ressource, cours, true, false, S::DeA(1, 52));
        } else {
            l.Classe = ClasseDePartie(ressource);
            l.NomClasse = Coupe(NomClasse(l.Classe));
            l.NomRessource = Coupe(NomPartie(ressource, 0));
        }
        Lignes.push_back(std::move(l));
    }

    // With separate parts, a part's loss gives its own row plus a single row without course or
    // place for its class, however many parts lose something. Otherwise the loss is charged to the
    // class, and two parts losing the same place give equal rows that Fusionner joins.
    void PlacePerdue(uint8_t genre, uint32_t r, uint32_t cours, uint32_t q)
    {
        if (genre == GenreRessource::Classe) {
            Ajouter(genre, r, cours, q);
        } else if (FParties) {
            Ajouter(genre, r, cours, q);
            const uint32_t classe = ClasseDePartie(r);
            if (FClassesSansCours.insert(classe).second)
                Ajouter(GenreRessource::Classe, classe, 0, 0);
        } else {
            Ajouter(GenreRessource::Classe, ClasseDePartie(r), cours, q);
        }
    }

    void Fusionner()
    {
        // The joining loop compares a row only with the last one kept, so rows that may join must
        // first be neighbours.
        std::stable_sort(Lignes.begin(), Lignes.end(), AvantIndex5);
        std::vector<TLignePlanning> fusionnees;
        for (TLignePlanning& l : Lignes) {
            if (!fusionnees.empty()) {
                TLignePlanning& p = fusionnees.back();
                // Places 10, 10, 11, 11, 13 become 10 to 11 and 13. The test on the start absorbs
                // the second 10, the one on the end absorbs the second 11, and 13 opens a new row
                // because 12 is missing.
                if (p.Classe == l.Classe && p.Genre == l.Genre && p.Ressource == l.Ressource && p.Cours == l.Cours &&
                    (l.PlaceDebut == p.PlaceFin + 1 || l.PlaceDebut == p.PlaceDebut || l.PlaceFin == p.PlaceFin)) {
                    p.PlaceFin = std::max(p.PlaceFin, l.PlaceFin);
                    p.HorsClasse = p.HorsClasse || l.HorsClasse;
                    continue;
                }
            }
            fusionnees.push_back(std::move(l));
        }
        Lignes = std::move(fusionnees);
        std::stable_sort(Lignes.begin(), Lignes.end(), AvantIndex1);
    }

    std::vector<TLignePlanning> Lignes;

private:
    bool FParties;
    std::set<uint32_t> FClassesSansCours;
};

// The absences that meet the day's calendar places, each once.
std::vector<uint32_t> AbsencesDuJour(uint32_t premiere, uint32_t derniere)
{
    std::vector<uint32_t> absences;
    const TAbsence* a = AbsenceCourante();
    if (a == nullptr)
        return absences;
    // The cancellations are reached from the day's absences, not walked over the year.
    for (uint32_t absence : cadre::NumerosDansIndex(TableAbsence, IndexAbsenceGenreFin)) {
        const uint32_t debut = PlaceDebutAbsence(absence), fin = PlaceFinAbsence(absence);
        // Both ends are inclusive: for a day on places 20 to 29, an absence ending at 20 is kept
        // and one starting at 30 is not.
        if (debut <= derniere && fin >= premiere)
            absences.push_back(absence);
    }
    std::sort(absences.begin(), absences.end());
    absences.erase(std::unique(absences.begin(), absences.end()), absences.end());
    return absences;
}

} // namespace

std::vector<TLignePlanning> CollecterLignesPlanning(bool partiesSeparees, double date)
{
    TCollecte collecte(partiesSeparees);
    TCours* c = TableCoursCourante();
    if (c == nullptr || EstJourFerie(date))
        return {};
    const int64_t premiere = PlaceCalendaireDeDate(date);
    const uint32_t placesJour = NombrePlacesSemaineCalendaire() / 7;
    if (premiere < 0 || placesJour == 0)
        return {};
    // Day 13 after the start of the year gives week 2. The floor matters before the start: one day
    // early gives week 0, which is refused, where truncation would give week 1.
    const int32_t w = int32_t(std::floor((date - InfosBase().DateDebutAnnee) / 7.0)) + 1;
    if (w < 1 || w > 55)
        return {};
    const S semaine = S::DeA(w, w);
    std::set<uint32_t> vus;
    XiPositionGuard garde(c);
    for (const uint32_t absence : AbsencesDuJour(uint32_t(premiere), uint32_t(premiere) + placesJour - 1)) {
        ParcourirCoursAnnulesParAbsence(absence, [&] {
            const uint32_t cours = CoursCourant();
            const TAnnulationCours* annulation = AnnulationCoursCourante();
            // The insertion is tested last, so a course is marked as seen only once a cancellation
            // covering this week is found. A course cancelled by two absences is then counted
            // once.
            if (c->Parente == ParenteCours::Pere || annulation == nullptr ||
                !annulation->DomaineAnnulation.Contient(w) || !vus.insert(cours).second)
                return false;
            const uint32_t p = PlaceCoursCourant();
            // An absence of several days also cancels courses of other days. The comparison is
            // exact, so the date must have the very value DateDePlace gives for the day.
            if (DateDePlace(p, w) != date)
                return false;
            const uint32_t duree = DureeCours(cours);
            // No exclusion is asked, so reduced courses and study halls count as cover too. The
            // call puts the current records back, which the gathering of resources below relies
            // on, as it works on the current course.
            const std::vector<uint32_t> substituts = TOutilSubstitut::SubstitutsDuCours(cours, semaine, 0);
            RessourcesParGenreLocales ressources;
            AjouterRessourcesDuCours(semaine, ressources.r);
            for (const uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie}) {
                const TListeCardinaux& liste = ressources.r.Listes[genre];
                for (uint32_t i = 0; i < liste.Nombre; ++i) {
                    const uint32_t r = liste.Elements[i];
                    for (uint32_t q = p; q < p + duree; ++q) {
                        // Cover is judged for each resource and place. For a course on 20 to 23
                        // whose substitute has the class at 20 and 21 only, 22 and 23 are lost;
                        // without a substitute, all four are.
                        const bool couverte = std::any_of(substituts.begin(), substituts.end(), [&](uint32_t s) {
                            return TOutilSubstitut::CoursAvecRessourceALaPlace(s, genre, r, q, w);
                        });
                        if (!couverte)
                            collecte.PlacePerdue(genre, r, cours, q);
                    }
                }
            }
            return false;
        });
    }
    collecte.Fusionner();
    // A member is not moved implicitly on return; without std::move the rows would be copied.
    return std::move(collecte.Lignes);
}

void RessourcesDesLignes(const std::vector<TLignePlanning>& lignes, std::vector<uint32_t>& classes,
                         std::vector<uint32_t>& parties)
{
    classes.clear();
    parties.clear();
    for (const TLignePlanning& l : lignes) {
        std::vector<uint32_t>& cible = l.Genre == GenreRessource::Classe ? classes : parties;
        // The linear search keeps the order in which resources first appear in the rows, which a
        // sorted set would lose.
        if (std::find(cible.begin(), cible.end(), l.Ressource) == cible.end())
            cible.push_back(l.Ressource);
    }
}

// The order of the arguments counts for mixed kinds: a group comes before its class or part, and a
// class before its part; the reverse order gives false.
bool RessourcesEnRelation(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2)
{
    using namespace GenreRessource;
    if (genre1 == Groupe && (genre2 == Classe || genre2 == Partie))
        return EstComposanteDuGroupe(ressource1, genre2, ressource2);
    if (genre1 == Classe && genre2 == Partie)
        return ClasseDePartie(ressource2) == ressource1;
    if (genre1 == Partie && genre2 == Partie)
        return PartiesDeClasseLiees(ressource1, ressource2);
    if (genre1 == Salle && genre2 == Salle) {
        if (ChercherRelationSalles(ressource1, ressource2) || ChercherRelationSalles(ressource2, ressource1))
            return true;
        // When no direct relation exists in either direction, the first room is tried against the
        // second room's group, again both ways; 0 means there is no group.
        const uint32_t groupe = GroupeDeSallesDeSalle(ressource2);
        return groupe != 0 && (ChercherRelationSalles(ressource1, groupe) || ChercherRelationSalles(groupe, ressource1));
    }
    return false;
}
