/*
 * Turns a row of courses not assured into the text of one cell, chosen by column name. The two
 * public cell functions, one for teacher rows and one for class rows, share the helpers for
 * durations, dates, resource names and replacements. A row whose RangCours is 0 stands for no
 * single occurrence and fills only a few columns. An unknown column gives an empty text.
 */
#include "absences/TextesCoursNonAssures.h"

#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>

namespace textes_cours_non_assures {

std::string Duree(double pas) { return TOutilDuree::NombreDePasEnChaine(pas); }

// "dd/mm/yyyy à 08h00" of a calendar place.
std::string TexteDate(int32_t place)
{
    // At least 1, because it divides below; a base without places would otherwise cause a modulo
    // by zero.
    const uint32_t j = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    // A calendar place holds both day and time: with 20 places per day, place 45 is the second day
    // after the calendar's first date (45 / 20 = 2), at slot 5 (45 % 20).
    return DateToStr(std::trunc(DateDePlaceCalendaire(uint32_t(place)))) + " " + TraduireCle("FicAssurAAccent") + " " +
           TexteHoraire(0, int(uint32_t(place) % j));
}

// The names of the groups, classes and parts of the set, each genre in name order.
std::string TexteRessources(const TRessourcesNonAssurees& r)
{
    // Tables, Genres and the sets in `r` are read with the same index g: groups, then classes,
    // then parts. A change of order in one must be made in the others.
    static const cadre::Table* Tables[] = {&groupes::TableGroupe, &TableClasse, &TablePartieDeClasse};
    static constexpr uint8_t Genres[] = {GenreRessource::Groupe, GenreRessource::Classe, GenreRessource::Partie};
    std::string texte;
    for (size_t g = 0; g < 3; ++g) {
        if (r[g].empty())
            continue;
        // The sets hold ranks in this index, counted from 1, not record numbers: rank 3 is
        // numeros[2]. Ranks of 0 or past the end are skipped, so a rank that no longer has a
        // record adds nothing.
        const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(*Tables[g], 3);
        for (uint32_t rang : r[g]) {
            if (rang == 0 || rang > numeros.size())
                continue;
            std::string nom;
            NomRessource(Genres[g], numeros[rang - 1], 2, nom, 0);
            texte += (texte.empty() ? "" : ", ") + nom;
        }
    }
    return texte;
}

// The place is turned into its week so that the replacement text covers this occurrence and not
// the course's other weeks. Without a course, or outside weeks 1 to 52, the text is empty.
std::string TexteRemplacement(uint32_t cours, int32_t place)
{
    int32_t semaine = 0;
    bool ok = false;
    PlaceEtSemaineDePlaceCalendaire(uint32_t(place), semaine, ok);
    if (!cours || semaine < 1 || semaine > 52)
        return {};
    return TOutilSubstitut::TexteRemplacement(cours, TypeDomaineHebdomadaire::DeA(semaine, semaine));
}

std::string NomsProfesseursDuCours(uint32_t cours)
{
    std::string texte;
    // Takes the teachers over weeks 1 to 52, so the list does not depend on the week of the row
    // being shown.
    ParcourirRessourcesDeGenreDuCours(
        cours, GenreRessource::Professeur,
        [&](const TVisiteRessource& v) {
            texte += (texte.empty() ? "" : ", ") + NomCompletProfesseur(v.Ressource, 2);
            return 0;
        },
        TypeDomaineHebdomadaire::DeA(1, 52), false, false, nullptr);
    return texte;
}

} // namespace textes_cours_non_assures
namespace tcna = textes_cours_non_assures;

std::string TexteDureeNonAssuree(double pas) { return tcna::Duree(pas); }

// Names are compared exactly, accents included: "Matière" has its accent while "Remplacant" has no
// cedilla, and a name spelt otherwise gives an empty cell.
std::string TexteCelluleNonAssureProfesseur(const TLigneNonAssureProfesseur& l, const std::string& colonne)
{
    const bool occurrence = l.RangCours != 0;
    if (colonne == "Professeur")
        return NomCompletProfesseur(l.Professeur, 2);
    if (colonne == "Matière")
        return l.RangMatiere ? LibelleMatiere(l.Matiere) : std::string();
    if (colonne == "Classe")
        return tcna::TexteRessources(l.Ressources);
    if (colonne == "Durée")
        return tcna::Duree(l.Pas);
    if (colonne == "Durée pondérée")
        return tcna::Duree(l.PasPonderes);
    // The columns tested above also make sense for a row that groups courses; those below need one
    // dated occurrence, so the order of the tests matters.
    if (!occurrence)
        return {};
    if (colonne == "Date")
        return tcna::TexteDate(l.Place);
    if (colonne == "Motif")
        return LibelleMotifAbsence(l.Motif);
    if (colonne == "Remplacant")
        return tcna::TexteRemplacement(l.Cours, l.Place);
    return {};
}

std::string TexteCelluleNonAssureClasse(const TLigneNonAssureClasse& l, const std::string& colonne)
{
    const bool occurrence = l.RangCours != 0, coEnseignant = l.EstLigneCoEnseignant();
    // A row about a part of a class shows the part's name in place of the class's.
    if (colonne == "Classe")
        return l.PartieDeClasse ? [&] {
            std::string nom;
            NomRessource(GenreRessource::Partie, l.PartieDeClasse, 2, nom, 0);
            return nom;
        }()
                                : NomClasse(l.Classe);
    if (colonne == "Matière")
        return l.RangMatiere ? LibelleMatiere(l.Matiere) : std::string();
    // A grouping row keeps its class, subject and duration and leaves the other columns empty.
    if (!occurrence)
        return colonne == "Durée" ? tcna::Duree(l.Pas) : std::string();
    // Without a teacher of its own, the row names the teachers of the course. A co-teacher's row
    // is indented by four spaces to sit under the course's row.
    if (colonne == "Professeur")
        return l.Professeur == 0 ? tcna::NomsProfesseursDuCours(l.Cours)
                                 : (coEnseignant ? "    " : "") + NomCompletProfesseur(l.Professeur, 2);
    if (colonne == "Salle")
        return coEnseignant || l.Salle == 0 ? std::string() : NomSalle(l.Salle);
    // Room, duration and date stay blank on a co-teacher's row, so the course's figures do not
    // appear twice.
    if (colonne == "Durée")
        return coEnseignant ? std::string() : tcna::Duree(l.Pas);
    if (colonne == "Date")
        return coEnseignant ? std::string() : tcna::TexteDate(l.Place);
    // The reason goes with a teacher's absence, so a row without a teacher has none.
    if (colonne == "Motif")
        return l.Professeur ? LibelleMotifAbsence(l.Motif) : std::string();
    if (colonne == "Remplacant")
        return tcna::TexteRemplacement(l.Cours, l.Place);
    return {};
}
