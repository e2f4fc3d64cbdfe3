#pragma once

// The teachers' absences over the statistics period as the list of absences shows them: a row per absence
// with its places inside the period, the time it takes away (administrative or personal by its reason) and
// the time substitutes took over; under it, folded, a row per occurrence a substitute took over; the
// totals; the sort by a column keeping each absence's course rows right below it. Every occurrence the
// absence takes away counts in its row and the totals, even one whose row could not be added.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

struct TLigneListeAbsences {
    bool Deployable = false; // absence row with course rows
    bool LigneCours = false;
    bool Deployee = false;
    bool Visible = false;
    bool CoursCoEnseigne = false;
    std::string NomAbsent;
    int32_t Debut = 0; // calendar places
    int32_t Fin = 0;
    uint32_t LigneParent = 0; // 1-based number of the absence row
    uint32_t Motif = 0;
    uint32_t PlacesRemplacees = 0;
    uint32_t PlacesPersonnelles = 0;
    uint32_t PlacesAdministratives = 0;
    uint32_t Ressource = 0;
    int32_t CleTri = 0;
    int32_t CleTriCours = 0;
    uint32_t Cours = 0;
    uint32_t Absence = 0;
    TypeDomaineHebdomadaire Semaines{};
};

// The names of the columns, their index being their place here.
namespace ColonneListeAbsences {
constexpr int32_t NomProfesseur = 0, Dates = 1, Motif = 2, Statut = 3, HeuresAdmistratives = 4,
                  HeuresPersonnelles = 5, HeuresTotales = 6, HeuresRemplacees = 7, Remplacant = 8;
}
const std::vector<std::string>& NomsColonnesListeAbsences();

class TListeAbsencesPeriode {
public:
    // The teachers' absences in their order, over DateDebutPeriode..DateFinPeriode; every absence folded.
    void Remplir(const std::vector<uint32_t>& professeurs);
    // False (nothing changed) for "Remplacant"; an unknown name sorts by the first column.
    bool Trier(const std::string& colonne);
    int32_t IndexTri() const { return FIndexTri; }
    // The row at a 0-based display position unfolds or folds its course rows.
    void DeplierReplier(size_t position);

    // The rows in display order: the visible ones first.
    std::vector<size_t> Affichage() const;
    size_t NombreLignesAffichees() const;
    // Record order (the row numbers are 1-based positions here).
    const std::vector<TLigneListeAbsences>& Lignes() const { return FLignes; }

    uint32_t TotalAdministratif() const { return FTotalAdministratif; }
    uint32_t TotalPersonnel() const { return FTotalPersonnel; }
    uint32_t TotalRemplace() const { return FTotalRemplace; }

private:
    void AjouterAbsence(uint32_t absence);
    int32_t CleDeTri(const TLigneListeAbsences& l, int32_t index) const;
    bool CleUnique(const TLigneListeAbsences& l) const;
    std::vector<TLigneListeAbsences> FLignes;
    int32_t FIndexTri = 0;
    uint32_t FTotalAdministratif = 0, FTotalPersonnel = 0, FTotalRemplace = 0;
};

// Texts of a row: dates and times of its places, its times ("-" when nothing), the take-over text.
std::string TexteDatesLigneAbsence(const TLigneListeAbsences& l);
std::string TexteDureeOuTiret(uint32_t places);
std::string TexteDuree(uint32_t places);
std::string TexteRemplacantLigne(const TLigneListeAbsences& l);

// The first worked day at or after `date` and the last at or before it, searched over one week at most;
// false when no day of the week is worked.
bool PremierJourOuvre(double date, double& jour);
bool DernierJourOuvre(double date, double& jour);
