#pragma once

#include "framework/time/Semaines.h"
#include "printing/grids/ImpressionOptionsGrille.h"

#include <cstdint>

// The program's layer of the grid options: which related resources' courses a grid shows, how courses are
// coloured, which weeks or period print, and what a course block shows and how it names subjects, teachers
// and classes.

enum TypeOptionFiltreCours : uint8_t {
    impQueCoursDuDomaine = 0,       // only the courses whose weeks are exactly the printed weeks
    impAvecClassePourClasse = 1,    // a class grid: the class's own courses
    impAvecPartiePourClasse = 2,    // a class grid: its parts' courses
    impAvecClassePourPartie = 3,    // a part grid: its class's courses
    impAvecPartiePourPartie = 4,    // a part grid: the courses of the parts linked to it
    impAvecComposantePourGroupe = 5 // a group grid: the courses of the classes and parts composing it
};
// The filter, bit i for the i-th option (one byte as stored).
using TypeOptionsFiltreCours = uint8_t;

enum TypeCouleurCoursImp : uint8_t {
    impCouleurSans = 0,
    impCouleurFondMatiere = 1,
    impCouleurTexteMatiere = 2,
    impCouleurFondUni = 3,
    impCouleurFondSite = 4,
    impCouleurTexteSite = 5,
};

class TRenduCoursVOK : public TRenduCours {
public:
    enum TypeEltRenduMatiere : uint8_t { impAffCode = 0, impAffLibelle = 1 };
    using TypeRenduMatiere = uint8_t;
    enum TypeEltRenduProf : uint8_t {
        impAffProfAbrev = 0,
        impAffProfNom = 1,
        impAffProfPrenom = 2,
        impAffProfQueInitiale = 3,
        impAffProfCivilite = 4,
    };
    using TypeRenduProf = uint8_t;
    enum TypeEltRenduClasseGroupePartie : uint8_t { impAffNomCompletPartie = 0, impAffUniquementNomPartie = 1 };
    using TypeRenduClasseGroupePartie = uint8_t;

    TRenduCoursVOK();

    // Add the element to the set, or remove it; an element above 7 changes nothing.
    void FixerRenduMatiere(uint32_t element, bool present);
    void FixerRenduProf(uint32_t element, bool present);
    void FixerRenduClasseGroupePartie(uint32_t element, bool present);

    TypeInfoRenduCours Matiere;
    TypeInfoRenduCours Professeur;
    TypeInfoRenduCours ClasseGroupePartie;
    TypeInfoRenduCours Salle;
    TypeInfoRenduCours AutresClassesGroupes;
    TypeInfoRenduCours Site;
    TypeInfoRenduCours Alternance;
    TypeInfoRenduCours Ponderation;
    TypeInfoRenduCours LibelleCours;
    TypeInfoRenduCours DateClotureNotation;
    TypeRenduMatiere RenduMatiere;
    TypeRenduProf RenduProf;
    TypeRenduClasseGroupePartie RenduClasseGroupePartie;
};

class TOptionsImprimableGrilleVOK : public TOptionsImprimableGrille {
public:
    // The hours and days of the current base's grid, its half-board bounds, places per sequence and blocks
    // of places; no break lines.
    TOptionsImprimableGrilleVOK();

    void Lire(const TProprietes& proprietes) override;
    void Ecrire(TProprietes& proprietes) const override;

    TRenduCoursVOK& RenduCoursVOK() const { return static_cast<TRenduCoursVOK&>(RenduCours()); }

    TypeOptionsFiltreCours FiltreCours =
        static_cast<uint8_t>(BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse));
    TypeCouleurCoursImp CouleurCours = impCouleurFondMatiere;
    // Not stored. When not empty, the grids print these weeks instead of periods.
    TypeDomaineHebdomadaire Semaines{};
    // Not stored: the period record printed, 0 for none.
    uint32_t Periode = 0;
    // Teacher grids begin their footer with the legend of priorities.
    bool LegendePriorite = false;
};
