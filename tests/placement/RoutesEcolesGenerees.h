#pragma once

// What the placement tests of the generated schools read and do alike: the line of each course as a road left
// it, and the failures made on the hidden timetable for the solver.

#include "ecoles/EcolesGenerees.h"

#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/ResolutionEchecs.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace routes_ecoles {

// One line a course in record order (sons too): its record, state, place, week kind and weeks.
inline std::vector<std::string> LignesDesCours(const ecoles::TEcoleGeneree& ecole)
{
    std::vector<std::string> lignes;
    lignes.reserve(ecole.Cours.size());
    TCours* t = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        char ligne[80];
        if (!XiLireArticle(t, k.Cours)) {
            std::snprintf(ligne, sizeof ligne, "%u illisible", k.Cours);
        } else {
            std::snprintf(ligne, sizeof ligne, "%u %u %u %u %013llx", k.Cours, unsigned(t->Etat), unsigned(t->Place),
                          unsigned(t->Periode), static_cast<unsigned long long>(MotSemaines(t->DomaineCours)));
        }
        lignes.emplace_back(ligne);
    }
    return lignes;
}

struct TEchecsResolus {
    std::vector<std::string> Lignes; // taken with the failures' closed starts still there
    size_t Echecs = 0;
    uint32_t Resolus = 0;
};

// As the benches do: `nombre` every-week simple courses spread over the school, at their hidden timetable,
// taken off and made failures by closing every start they could take; then the solver, two passes, in the
// context given. The closed starts go after the lines are taken.
inline TEchecsResolus ResoudreEchecsFaits(const ecoles::TEcoleGeneree& ecole, TContextePlacement& x, size_t nombre)
{
    const uint32_t np = uint32_t(ecole.Dimensions.NombrePlacesParSemaine);
    std::vector<uint32_t> candidats, echecs;
    TCours* c = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours)
        if (!k.Fils && k.Semaine == 2 && XiLireArticle(c, k.Cours) && c->Parente == ParenteCours::Simple)
            candidats.push_back(k.Cours);
    for (size_t i = 0; i < nombre && !candidats.empty(); ++i)
        echecs.push_back(candidats[i * candidats.size() / nombre]);
    x.JeuNormal->ModeCalcul(true);
    ecoles::PoserEmploiDuTempsCache(ecole);
    for (uint32_t cours : echecs) {
        EXPECT_TRUE(XiLireArticle(c, cours));
        c->Etat = EtatCours::EnEchec;
        c->Place = np;
        c->RaisonEchec = 0;
        c->EstExtrait = 1;
        c->DansDomaine = 1;
        EXPECT_TRUE(XiModifier(c));
    }
    for (uint32_t cours : echecs) {
        EvaluerPlacesCours(x, cours, ModeEvaluationCours::Normal, false, TypeDomaineHebdomadaire::Toutes(), {});
        std::vector<uint32_t> libres;
        for (uint32_t p = 0; p < np; ++p)
            if (x.Valeurs->SemainesPossibles(MotSemaines(InfosBase().SemainesAnnee), p))
                libres.push_back(p);
        for (uint32_t p : libres)
            CreerDisponibilite(GA_Cours, cours, 2, TypeDomaineHebdomadaire::Toutes(), p, p);
    }
    PreparerResolution(x, false);
    ResoudreEchecs(x, SemainesPeriodeActive(), 0, 2);
    x.JeuNormal->ModeCalcul(false);
    TEchecsResolus resultat;
    resultat.Echecs = echecs.size();
    for (uint32_t cours : echecs)
        resultat.Resolus += XiLireArticle(c, cours) && CoursEstPlace(*c);
    resultat.Lignes = LignesDesCours(ecole);
    for (uint32_t cours : echecs)
        SupprimerDisponibilitesDeGenre(GA_Cours, cours, 2);
    return resultat;
}

} // namespace routes_ecoles
