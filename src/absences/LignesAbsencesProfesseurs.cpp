/*
 * Turns either the period list of absences or the absences grid's row tables into ready-made text
 * rows for the teachers' print. Both public functions build a TLignes, fill one
 * TLigneImpAbsencesProfesseurs per printed row and hand it to Ajouter, which numbers it and puts
 * in the page titles. Commencer must come before the first Ajouter, which reads the last row, and
 * Terminer comes last because it moves the rows out. The caller's longueurDate is updated through
 * a reference along the way, so its value is final when the function returns.
 */
#include "absences/LignesAbsencesProfesseurs.h"

#include "absences/LignesAbsences.h"
#include "absences/ListeAbsencesPeriode.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"

#include <algorithm>

namespace lignes_absences_professeurs {

using G = TLigneImpAbsencesProfesseurs;

// The grid takes other dictionary keys for the teacher and first hours headings, and `restreint`
// changes the second hours heading, whose column then holds all the hours.
G LigneTitre(bool restreint, bool grille)
{
    G t;
    t.Genre = GenreLigneAbsencesProfesseurs::Titre;
    t.Professeur = TraduireCle(grille ? "FicGrAbsAbsenStrProfesseur" : "FicLsAbsAbsNom");
    t.Heures = {TraduireCle(grille ? "FicGrAbsAbsenStrHeure" : "FicImpAbsencesProfesseursListeHA"),
                TraduireCle(restreint ? "FicLsAbsAbsHeure" : "FicImpAbsencesProfesseursListeHP"),
                TraduireCle("FicLsAbsAbsHeureR")};
    t.Remplacant = TraduireCle("FicLsAbsAbsRemplace");
    t.Date = TraduireCle("FicLsAbsAbsDate");
    t.Motif = TraduireCle("FicLsAbsAbsMotif");
    t.Statut = TraduireCle("FicGrAbsSt");
    t.Matiere = TraduireCle("FicGrAbsAbsenStrMatiere");
    return t;
}

// The rows of one print: a title row first and again whenever a page is full, a teacher's rows counted per page.
class TLignes {
public:
    TLignes(bool restreint, bool grille, uint32_t capacite, int32_t& longueurDate)
        : FTitre(LigneTitre(restreint, grille)), FCapacite(capacite), FLongueurDate(longueurDate)
    {
        // Reset before any row arrives, so the caller reads 14 even when nothing is printed.
        FLongueurDate = 14;
    }
    void Commencer()
    {
        if (FLignes.empty())
            FLignes.push_back(FTitre);
    }
    void Ajouter(G ligne)
    {
        FLongueurDate = std::max(FLongueurDate, int32_t(ligne.Date.size()));
        // A page title is not of kind Donnee, so the numbering restarts at the top of a page:
        // three rows of one teacher with a page turn after the second get 1, 2, 1. The reference
        // is read before push_back, which may reallocate the vector.
        const G& avant = FLignes.back();
        ligne.RangDansGroupe = avant.Genre == GenreLigneAbsencesProfesseurs::Donnee && avant.Professeur == ligne.Professeur
                                   ? avant.RangDansGroupe + 1
                                   : 1;
        // The title counts in the capacity: with 10, a title and nine rows fill a page and the
        // next title follows at once as the eleventh row. A capacity of 0 turns paging off.
        FLignes.push_back(std::move(ligne));
        // Every page starts with its title row.
        if (FCapacite > 0 && FLignes.size() % FCapacite == 0)
            FLignes.push_back(FTitre);
    }
    std::vector<G> Terminer()
    {
        // A title row left alone at the end opens no page.
        if (!FLignes.empty() && FLignes.back().Genre == GenreLigneAbsencesProfesseurs::Titre)
            FLignes.pop_back();
        return std::move(FLignes);
    }

private:
    const G FTitre;
    const uint32_t FCapacite;
    // The caller's own variable, which must outlive this object.
    int32_t& FLongueurDate;
    std::vector<G> FLignes;
};

} // namespace lignes_absences_professeurs
namespace lgabp = lignes_absences_professeurs;

std::vector<TLigneImpAbsencesProfesseurs> LignesListeAbsencesProfesseurs(const TListeAbsencesPeriode& liste,
                                                                         const TOptionsImpAbsencesProfesseurs& options,
                                                                         uint32_t capacite, int32_t& longueurDate)
{
    lgabp::TLignes lignes(options.Restreint, false, capacite, longueurDate);
    const std::vector<TLigneListeAbsences>& source = liste.Lignes();
    if (source.empty())
        return lignes.Terminer();
    lignes.Commencer();
    const auto donnee = [&](const TLigneListeAbsences& l) {
        TLigneImpAbsencesProfesseurs d;
        d.Professeur = l.NomAbsent;
        d.Date = TexteDatesLigneAbsence(l);
        // Restricted, the second column holds the sum: 4 administrative and 2 personal places give
        // 4 and 6 instead of 4 and 2.
        d.Heures = {TexteDureeOuTiret(l.PlacesAdministratives),
                    TexteDureeOuTiret(options.Restreint ? l.PlacesAdministratives + l.PlacesPersonnelles
                                                        : l.PlacesPersonnelles),
                    TexteDureeOuTiret(l.PlacesRemplacees)};
        if (!l.Deployable)
            d.Remplacant = TexteRemplacantLigne(l);
        // Set on dated rows too, but AvecCouleur stays false there, as the reason and status are
        // written on the absence row alone.
        d.CouleurMotif = CouleurMotifAbsence(l.Motif);
        d.Detail = l.LigneCours;
        if (!d.Detail) {
            d.AvecCouleur = true;
            d.Motif = LibelleMotifAbsence(l.Motif);
            d.Statut = TexteStatutMotif(l.Motif);
        }
        return d;
    };
    // The absence rows in the list's order, each followed by its dated rows in theirs (all folded or all open).
    const std::vector<size_t> ordre = liste.Affichage();
    for (size_t i : ordre) {
        const TLigneListeAbsences& absence = source[i];
        // Dated rows are reached through their absence below, so a hidden absence takes its dated
        // rows out with it.
        if (absence.LigneCours || !absence.Visible)
            continue;
        lignes.Ajouter(donnee(absence));
        if (!options.AvecDetailDates && !(options.IdentiqueAffichage && absence.Deployee))
            continue;
        // LigneParent counts from 1 while i counts from 0: the dated rows of source[4] carry 5.
        // Walking `ordre` again keeps them in display order.
        for (size_t j : ordre)
            if (source[j].LigneCours && source[j].LigneParent == i + 1)
                lignes.Ajouter(donnee(source[j]));
    }
    TLigneImpAbsencesProfesseurs totaux;
    totaux.Genre = GenreLigneAbsencesProfesseurs::Totaux;
    totaux.Professeur =
        TraduireCle("FicLsAbsTotaux") + " " + TexteDuree(liste.TotalAdministratif() + liste.TotalPersonnel());
    totaux.Heures = {TexteDuree(liste.TotalAdministratif()),
                     TexteDuree(options.Restreint ? liste.TotalAdministratif() + liste.TotalPersonnel()
                                                  : liste.TotalPersonnel()),
                     TexteDuree(liste.TotalRemplace())};
    // Goes through the same paging as the data: if the last absence filled its page, the totals
    // stand under a fresh title.
    lignes.Ajouter(std::move(totaux));
    return lignes.Terminer();
}

std::vector<TLigneImpAbsencesProfesseurs> LignesGrilleAbsencesProfesseurs(const std::vector<TLigneAbsence*>& tables,
                                                                          const TOptionsImpAbsencesProfesseurs& options,
                                                                          uint32_t capacite, int32_t& longueurDate)
{
    // One TLignes serves all the tables, so the pages run on from one table to the next.
    lgabp::TLignes lignes(options.Restreint, true, capacite, longueurDate);
    for (TLigneAbsence* table : tables) {
        if (table == nullptr)
            continue;
        XiPositionGuard garde(table);
        for (bool ok = XiPremier(table, IndexLignesParProfesseur); ok; ok = XiSuivant(table, IndexLignesParProfesseur)) {
            // A copy, so the fields stay those of this row whatever the text routines called below
            // do with the table's current record.
            const TLigneAbsence l = *table;
            const uint32_t numero = XiNumeroCourant(table);
            // The grid's list writes "-" for a row left with nothing not held: it reads as an absence row.
            const bool absence = EstLigneAbsence(l, numero) || l.NonAssurees == 0;
            // Three cases: the display's visible rows, every row when the dates are asked for, or
            // else just those reading as absence rows. A course row with NonAssurees at 0 falls in
            // the last case too.
            const bool imprimee = options.IdentiqueAffichage ? l.Visible != 0 : options.AvecDetailDates || absence;
            if (!imprimee)
                continue;
            // Called for each printed row but effective once; placed after the filter, it leaves
            // the result empty when no row qualifies.
            lignes.Commencer();
            TLigneImpAbsencesProfesseurs d;
            d.Professeur = NomCompletProfesseur(l.Professeur, 3);
            d.Date = TexteDatesAbsence(uint32_t(l.PlaceDebut), uint32_t(l.PlaceFin));
            d.Heures[0] = l.NonAssurees == 0 ? std::string("-") : TexteDureeLigneAbsence(l.NonAssurees);
            d.Remplacant = TexteRemplacants(table, numero);
            d.Matiere = TexteMatieres(table, numero);
            d.CouleurMotif = CouleurMotifAbsence(l.Motif);
            d.Detail = !absence;
            if (absence) {
                d.AvecCouleur = true;
                d.Motif = LibelleMotifAbsence(l.Motif);
                d.Statut = TexteStatutMotif(l.Motif);
            }
            lignes.Ajouter(std::move(d));
        }
    }
    return lignes.Terminer();
}
