#include "absences/LignesAbsencesProfesseurs.h"

#include "absences/ListeAbsencesPeriode.h"
#include "absences/WinMotifAbsence.h"
#include "framework/translation/Dictionnaire.h"

#include <algorithm>

namespace lignes_absences_professeurs {

using G = TLigneImpAbsencesProfesseurs;

G LigneTitre(bool restreint)
{
    G t;
    t.Genre = GenreLigneAbsencesProfesseurs::Titre;
    t.Professeur = TraduireCle("FicLsAbsAbsNom");
    t.Heures = {TraduireCle("FicImpAbsencesProfesseursListeHA"),
                TraduireCle(restreint ? "FicLsAbsAbsHeure" : "FicImpAbsencesProfesseursListeHP"),
                TraduireCle("FicLsAbsAbsHeureR")};
    t.Remplacant = TraduireCle("FicLsAbsAbsRemplace");
    t.Date = TraduireCle("FicLsAbsAbsDate");
    t.Motif = TraduireCle("FicLsAbsAbsMotif");
    t.Statut = TraduireCle("FicGrAbsSt");
    return t;
}

} // namespace lignes_absences_professeurs
namespace lgabp = lignes_absences_professeurs;

std::vector<TLigneImpAbsencesProfesseurs> LignesListeAbsencesProfesseurs(const TListeAbsencesPeriode& liste,
                                                                         const TOptionsImpAbsencesProfesseurs& options,
                                                                         uint32_t capacite, int32_t& longueurDate)
{
    std::vector<TLigneImpAbsencesProfesseurs> lignes;
    longueurDate = 14;
    const std::vector<TLigneListeAbsences>& source = liste.Lignes();
    if (source.empty())
        return lignes;
    const TLigneImpAbsencesProfesseurs titre = lgabp::LigneTitre(options.Restreint);
    lignes.push_back(titre);
    const auto ajouter = [&](TLigneImpAbsencesProfesseurs ligne) {
        const TLigneImpAbsencesProfesseurs& avant = lignes.back();
        ligne.RangDansGroupe = avant.Genre == GenreLigneAbsencesProfesseurs::Donnee && avant.Professeur == ligne.Professeur
                                   ? avant.RangDansGroupe + 1
                                   : 1;
        lignes.push_back(std::move(ligne));
        // Every page starts with its title row.
        if (capacite > 0 && lignes.size() % capacite == 0)
            lignes.push_back(titre);
    };
    const auto donnee = [&](const TLigneListeAbsences& l) {
        TLigneImpAbsencesProfesseurs d;
        d.Professeur = l.NomAbsent;
        d.Date = TexteDatesLigneAbsence(l);
        longueurDate = std::max(longueurDate, int32_t(d.Date.size()));
        d.Heures = {TexteDureeOuTiret(l.PlacesAdministratives),
                    TexteDureeOuTiret(options.Restreint ? l.PlacesAdministratives + l.PlacesPersonnelles
                                                        : l.PlacesPersonnelles),
                    TexteDureeOuTiret(l.PlacesRemplacees)};
        if (!l.Deployable)
            d.Remplacant = TexteRemplacantLigne(l);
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
        if (absence.LigneCours || !absence.Visible)
            continue;
        ajouter(donnee(absence));
        if (!options.AvecDetailDates && !(options.IdentiqueAffichage && absence.Deployee))
            continue;
        for (size_t j : ordre)
            if (source[j].LigneCours && source[j].LigneParent == i + 1)
                ajouter(donnee(source[j]));
    }
    TLigneImpAbsencesProfesseurs totaux;
    totaux.Genre = GenreLigneAbsencesProfesseurs::Totaux;
    totaux.Professeur =
        TraduireCle("FicLsAbsTotaux") + " " + TexteDuree(liste.TotalAdministratif() + liste.TotalPersonnel());
    totaux.Heures = {TexteDuree(liste.TotalAdministratif()),
                     TexteDuree(options.Restreint ? liste.TotalAdministratif() + liste.TotalPersonnel()
                                                  : liste.TotalPersonnel()),
                     TexteDuree(liste.TotalRemplace())};
    ajouter(std::move(totaux));
    // A title row left alone at the end opens no page.
    if (lignes.back().Genre == GenreLigneAbsencesProfesseurs::Titre)
        lignes.pop_back();
    return lignes;
}
