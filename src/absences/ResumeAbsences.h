#pragma once

// The summary of the courses teachers' absences leave without them over the statistics period: a row per
// occurrence an absence takes away, ordered by two sort columns, with the subtotals of the first level
// ("Cumul1"), of the second ("Cumul2") and a total. A co-taught occurrence is counted once, by a header
// row its teachers' rows follow without duration: the merge is made once at the fill, so the totals never
// depend on the sorts chosen since.

#include "absences/CoursNonAssures.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TLigneResumeAbsence {
    bool Visible = false;
    double PositionDate = 0; // see the kinds below
    uint32_t Site = 0;
    uint32_t Cours = 0; // 0 in a subtotal or the total
    uint32_t Motif = 0;
    int32_t Jour = 0; // 1 Sunday .. 7 Saturday
    uint32_t PlaceDansJour = 0;
    uint32_t Duree = 0; // 0 in the teacher rows of a merged occurrence
    uint32_t Matiere = 0;
    uint32_t Professeur = 0;
    uint16_t Mois = 0, Annee = 0;
    TRessourcesNonAssurees Ressources; // groups, classes, parts as ranks of their index 3
    uint32_t Couleur = 0;
    int32_t Cle1 = 0, Cle2 = 0; // -1 marks the subtotal levels
    std::string TexteCle1, TexteCle2;
    uint32_t RangProfesseur = 0; // teachers' index 3; 0 in a merged occurrence's header
    TypeDomaineHebdomadaire Semaines{};
    bool CoEnseigne = false;  // the course is co-taught
    uint32_t Numero = 0;      // the row's record number, last key of the display order
    uint32_t Regroupement = 0; // 1 + the header's Numero in a merged occurrence, else 0

    bool EstCours() const { return Cours != 0; }
    bool EstTotal() const { return Cours == 0 && Cle1 == -1 && Cle2 == -1; }
    bool EstCumul1() const { return Cours == 0 && Cle2 == -1 && Cle1 != -1; }
    bool EstCumul2() const { return Cours == 0 && Cle2 != -1; }
    bool EstEntete() const { return Cours != 0 && CoEnseigne && RangProfesseur == 0; }
    bool EstMembre() const { return Cours != 0 && CoEnseigne && Duree == 0; }
};

// The sort columns and the display state, kept until the program ends.
struct TEtatResumeAbsences {
    std::string ColonneTri1 = "ColDate";
    std::string ColonneTri2 = "ColNomProf";
    uint8_t EtatAffichage = 0; // 0 to 6
};
TEtatResumeAbsences& EtatResumeAbsences();

// Which kinds of rows a display state shows: the "Cumul1" rows and the total, the "Cumul2" rows, the courses.
bool EtatMontreCumul1(uint8_t etat);
bool EtatMontreCumul2(uint8_t etat);
bool EtatMontreCours(uint8_t etat);
// The state after a click on a box of the configuration dialog (0 "Cumul1", 1 "Cumul2", 2 "Service").
uint8_t EtatApresClic(uint8_t etat, int32_t boite);

// The columns of the summary, in the list's order.
const std::vector<std::string>& ColonnesResumeAbsences();

namespace DrapeauxTri {
constexpr uint8_t Niveau1 = 2, Niveau2 = 4;
}

class TResumeAbsences {
public:
    // Every named, designated teacher's absences over DateDebutPeriode..DateFinPeriode, in record order.
    void Remplir();
    // The keys of the levels the flags name computed again, then the subtotals and the visibility.
    void Retrier(uint8_t drapeaux);
    // Each row shown or hidden by the current display state.
    void MettreAJourVisibilite();
    void Vider();

    const std::vector<TLigneResumeAbsence>& Lignes() const { return FLignes; }
    // The rows in display order (the shown ones first), as positions in Lignes().
    const std::vector<size_t>& Ordre() const { return FOrdre; }
    size_t NombreVisibles() const;
    // The row at a position from 1 among the shown ones; nullptr outside.
    const TLigneResumeAbsence* LigneAffichee(size_t position) const;

private:
    void AjouterLigneCours(uint32_t professeur, uint32_t rangProfesseur, uint32_t motif, uint32_t placeSemaine,
                           uint32_t places, int32_t semaine, const std::array<const cours_non_assures::TRangs*, 3>& rangs);
    void Regrouper();
    void CalculerCles(uint8_t drapeaux);
    void ReconstruireCumuls();
    void Ordonner();
    std::vector<TLigneResumeAbsence> FLignes;
    std::vector<size_t> FOrdre;
    uint32_t FProchainNumero = 1;
};

// The cell texts of a row, as the list and its print show them.
std::string TexteMoisResume(const TLigneResumeAbsence& l);
std::string TexteJourResume(const TLigneResumeAbsence& l);
std::string TexteDateResume(const TLigneResumeAbsence& l);
std::string TexteDebutCoursResume(const TLigneResumeAbsence& l);
std::string TexteDureeResume(const TLigneResumeAbsence& l);
std::string TexteProfesseurResume(const TLigneResumeAbsence& l);
std::string TexteMatiereResume(const TLigneResumeAbsence& l);
std::string TexteClassesResume(const TLigneResumeAbsence& l);
std::string TexteSiteResume(const TLigneResumeAbsence& l);
std::string TexteMotifResume(const TLigneResumeAbsence& l);
std::string TexteRemplacantResume(const TLigneResumeAbsence& l);
// The text of a column of the list by its name ("ColMois"...); empty for the colour and status columns.
std::string TexteColonneResume(const TLigneResumeAbsence& l, const std::string& colonne);
