#pragma once

// The timetable grids of the print tests on the placement school: its 5 days of 4 hours, every course shown,
// its subject alone written in it.

#include "printing/grids/WinOptionsImpressionEmploi.h"

namespace vok::test {

inline void OptionsEmploiDeTest(TOptionsImprimableEmploi& o)
{
    o.RenduGrille.HeureFin = 7;
    o.RenduGrille.JourFin = 4;
    o.FiltreCours = 0;
    TRenduCoursVOK& r = o.RenduCoursVOK();
    for (TypeInfoRenduCours* e : {&r.Matiere, &r.Professeur, &r.ClasseGroupePartie, &r.Salle, &r.AutresClassesGroupes,
                                  &r.Site, &r.Alternance, &r.Ponderation, &r.LibelleCours, &r.DateClotureNotation})
        *e = {0, 0};
    r.Matiere.Actif = 1;
}

} // namespace vok::test
