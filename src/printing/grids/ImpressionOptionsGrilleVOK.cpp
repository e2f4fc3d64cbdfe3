/*
 * Adds to the grid options what a course block shows, which courses are included and how they are
 * coloured, in the same property set as the base class. The constructor takes the bounds of the
 * grid from the current base; Lire may then replace the hours and days, while the half-board
 * bounds and places per sequence have no key and stay as constructed. Ecrire and Lire both run the
 * base version first and use matching keys.
 */
#include "printing/grids/ImpressionOptionsGrilleVOK.h"

#include "datafile/Conversion.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace options_grille_vok {

// Turns one bit on or off and leaves the others: adding element 0 to 2 gives 3, and removing
// element 1 from 3 gives 1.
void FixerElement(uint8_t& ensemble, uint32_t element, bool present)
{
    // A byte has bits 0 to 7; element 8 would give 256, which the cast cuts to 0, and a shift of
    // 32 or more is undefined.
    if (element > 7)
        return;
    if (present)
        ensemble = static_cast<uint8_t>(ensemble | (1u << element));
    else
        ensemble = static_cast<uint8_t>(ensemble & ~(1u << element));
}

// Actif is a byte while LireBooleen needs a bool, so the value goes through a local that starts
// from the field. Style is kept, and Actif comes out as 0 or 1.
void LireActif(const TProprietes& p, const char* cle, TypeInfoRenduCours& info)
{
    bool actif = info.Actif != 0;
    options_grille::LireBooleen(p, cle, actif);
    info = FixerPremierOctet(info, actif ? 1 : 0);
}

// Turns a count into the last zero-based index: 5 days give 4. A count of 0 gives 0, where a plain
// subtraction would wrap to 4294967295.
uint32_t Dernier(int32_t nombre) { return static_cast<uint32_t>(std::max(nombre - 1, 0)); }

} // namespace options_grille_vok

// Each pair is the shown flag followed by the font style. The styles have no stored key, so the
// ones set here remain after Lire.
TRenduCoursVOK::TRenduCoursVOK()
    : Matiere{1, StylePoliceImp::Gras}, Professeur{1, 0}, ClasseGroupePartie{1, 0}, Salle{1, StylePoliceImp::Italique},
      AutresClassesGroupes{0, 0}, Site{0, StylePoliceImp::Italique}, Alternance{0, 0}, Ponderation{0, 0},
      LibelleCours{0, 0}, DateClotureNotation{0, 0}, RenduMatiere(BitImp(impAffLibelle)),
      RenduProf(BitImp(impAffProfNom)), RenduClasseGroupePartie(0)
{
}

void TRenduCoursVOK::FixerRenduMatiere(uint32_t element, bool present)
{
    options_grille_vok::FixerElement(RenduMatiere, element, present);
}

void TRenduCoursVOK::FixerRenduProf(uint32_t element, bool present) { options_grille_vok::FixerElement(RenduProf, element, present); }

void TRenduCoursVOK::FixerRenduClasseGroupePartie(uint32_t element, bool present)
{
    options_grille_vok::FixerElement(RenduClasseGroupePartie, element, present);
}

// Passing a TRenduCoursVOK to the base is what makes the unchecked cast in RenduCoursVOK() valid.
TOptionsImprimableGrilleVOK::TOptionsImprimableGrilleVOK() : TOptionsImprimableGrille(std::make_unique<TRenduCoursVOK>())
{
    // The figures are copied once, so the current base must be known before the options are
    // created.
    const TypeInfosBase& infos = InfosBase();
    TRenduGrille& r = RenduGrille;
    r.HeureDebut = 0;
    r.HeureFin = options_grille_vok::Dernier(infos.NombrePlacesParJour);
    r.JourDebut = 0;
    r.JourFin = options_grille_vok::Dernier(infos.NombreJours);
    r.DebutDemiPension = infos.MiJournee.DebutMiJournee;
    r.FinDemiPension = infos.MiJournee.DebutApresMidi;
    r.PlacesParSequence = static_cast<uint32_t>(std::max(infos.NombrePlacesParHeure, 0));
    r.NombreBlocsPlaces = static_cast<uint32_t>(std::max(infos.NombreHeuresParJour, 0));
    r.Recreation = false;
    r.AvecHeuresPleinesApresPauseDJ = infos.HeuresPleines;
}

void TOptionsImprimableGrilleVOK::Ecrire(TProprietes& p) const
{
    TOptionsImprimableGrille::Ecrire(p);
    const TRenduCoursVOK& c = RenduCoursVOK();
    options_grille::AjouterEnsembleVide(p, "Matiere");
    // The flag and the byte of details are stored separately, so the details are kept while the
    // subject is hidden.
    p.Ajouter("Matiere.Actif", ValeurBooleen(c.Matiere.Actif != 0));
    p.AjouterEnsemble("Matiere.Rendu", &c.RenduMatiere, 1);
    options_grille::AjouterEnsembleVide(p, "Professeur");
    p.Ajouter("Professeur.Actif", ValeurBooleen(c.Professeur.Actif != 0));
    p.AjouterEnsemble("Professeur.Rendu", &c.RenduProf, 1);
    options_grille::AjouterEnsembleVide(p, "ClasseGroupePartie");
    p.Ajouter("ClasseGroupePartie.Actif", ValeurBooleen(c.ClasseGroupePartie.Actif != 0));
    p.AjouterEnsemble("ClasseGroupePartie.Rendu", &c.RenduClasseGroupePartie, 1);
    p.Ajouter("Salle", ValeurBooleen(c.Salle.Actif != 0));
    p.Ajouter("AutresClassesGroupes", ValeurBooleen(c.AutresClassesGroupes.Actif != 0));
    p.Ajouter("Site", ValeurBooleen(c.Site.Actif != 0));
    p.Ajouter("Alternance", ValeurBooleen(c.Alternance.Actif != 0));
    p.Ajouter("Ponderation", ValeurBooleen(c.Ponderation.Actif != 0));
    p.Ajouter("LibelleCours", ValeurBooleen(c.LibelleCours.Actif != 0));
    p.Ajouter("DateClotureNotation", ValeurBooleen(c.DateClotureNotation.Actif != 0));
    p.AjouterEnsemble("FiltreCours", &FiltreCours, 1);
    p.Ajouter("CouleurCours", ValeurEntier(CouleurCours));
    p.Ajouter("LegendePriorite", ValeurBooleen(LegendePriorite));
}

void TOptionsImprimableGrilleVOK::Lire(const TProprietes& p)
{
    TOptionsImprimableGrille::Lire(p);
    TRenduCoursVOK& c = RenduCoursVOK();
    options_grille_vok::LireActif(p, "Matiere.Actif", c.Matiere);
    options_grille::LireOctets(p, "Matiere.Rendu", &c.RenduMatiere, 1);
    options_grille_vok::LireActif(p, "Professeur.Actif", c.Professeur);
    options_grille::LireOctets(p, "Professeur.Rendu", &c.RenduProf, 1);
    options_grille_vok::LireActif(p, "ClasseGroupePartie.Actif", c.ClasseGroupePartie);
    options_grille::LireOctets(p, "ClasseGroupePartie.Rendu", &c.RenduClasseGroupePartie, 1);
    options_grille_vok::LireActif(p, "Salle", c.Salle);
    options_grille_vok::LireActif(p, "AutresClassesGroupes", c.AutresClassesGroupes);
    options_grille_vok::LireActif(p, "Site", c.Site);
    options_grille_vok::LireActif(p, "Alternance", c.Alternance);
    options_grille_vok::LireActif(p, "Ponderation", c.Ponderation);
    options_grille_vok::LireActif(p, "LibelleCours", c.LibelleCours);
    options_grille_vok::LireActif(p, "DateClotureNotation", c.DateClotureNotation);
    uint8_t filtre = FiltreCours;
    // The rule for old files applies to a stored filter alone: a stored 2 becomes 6, while an
    // absent key leaves FiltreCours as it was.
    if (p.LireEnsemble("FiltreCours", &filtre, 1)) {
        // Files written before 13.0.1.3 showed a class's parts with the class.
        if (VersionAnterieureA(VersionBaseCourante(), 13, 0, 1, 3, 4) && (filtre & BitImp(impAvecClassePourClasse)))
            filtre = static_cast<uint8_t>(filtre | BitImp(impAvecPartiePourClasse));
        FiltreCours = filtre;
    }
    int32_t couleur = CouleurCours;
    TypeValeurPropriete v;
    if (p.Chercher("CouleurCours", v)) {
        // The mask leaves 0 to 255, so testing the upper bound is enough: 259 reads as 3,
        // impCouleurFondUni, and 6 falls back to impCouleurFondMatiere.
        couleur = EntierDeValeur(v) & 0xFF;
        // A mode beyond the known ones reads as the default.
        CouleurCours = couleur <= impCouleurTexteSite ? static_cast<TypeCouleurCoursImp>(couleur) : impCouleurFondMatiere;
    }
    options_grille::LireBooleen(p, "LegendePriorite", LegendePriorite);
}
