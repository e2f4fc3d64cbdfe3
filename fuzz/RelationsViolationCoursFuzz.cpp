// Feeds arbitrary bytes to the reader of the violations' course relations: 52-byte records of the base
// file (course, violation and accomplice Idents that must exist, fathers recomputed), then walks them
// by course and by violation and runs both checks with repair.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinViolation.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    CreerProfesseur("P", "");
    TCours modele{};
    InitialiserCours(modele);
    for (int i = 0; i < 3; ++i)
        CreerCours(StatutCours::Enseignement, MatiereSansNom(), modele.Ponderation);
    CreerViolationParDefaut();
    CleViolation cle{};
    cle.Ressource = XiNumeroCourant(cadre::Handle(TableProfesseur));
    cle.Plage = 4;
    cle.Diagnostic = 4;
    CreerViolation(cle, TypeDomaineHebdomadaire::DeA(1, 52), 40, 0);
    TNetXi* t = BaseCourante()->ChercherTable(TableRelationViolationCours.nom);
    void* h = t->Handle();
    for (size_t p = 0; p + TailleRelationViolationCours <= size; p += TailleRelationViolationCours) {
        std::memcpy(t->TamponES(), data + p, TailleRelationViolationCours);
        if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1))
            XiAjouter(h);
    }
    for (uint32_t c = 0; c < 5; ++c)
        ParcourirRelationsCours(c, [](uint32_t) { return TracerRelationViolationCoursCourante(ChampsRelationViolationTous, "", true).empty(); });
    for (uint32_t v = 0; v < 4; ++v)
        ParcourirRelationsViolation(v, [](uint32_t) { return 0; });
    VerifierRelationsViolationCours(true, false);
    VerifierViolations(true, false);
    BaseCourante()->DetruireTables();
    return 0;
}
