#pragma once

// The GEP correspondence rules that the course, list, repartition and forecast units call after they
// change courses or resources. The GEP exchange installs them at start; until then nothing is done.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>

struct CrochetsLiensGEP {
    // The current course (of status 0) loses every GEP service link.
    std::function<void()> RecalerCorrespondancesGEPDuCours;
    // A group, class (1, 2) or part of class (3) loses its GEP counterpart, its courses their GEP links;
    // a class or part stays matched while it is a component of a group other than `groupeExclu` (when given).
    std::function<void(uint8_t genre, uint32_t ressource, uint32_t groupeExclu)> SupprimerCorrespondanceRessource;
    // The current course has a subject out of the MEF programme of all its classes; `programmeGEP` null
    // for the base's setting.
    std::function<bool(const uint8_t* programmeGEP)> CoursHorsProgrammeMEF;
    // What the forecast gives the test: for the current class and subject, 1 when a subject-MEF
    // relation of the base (not deactivated) holds the modality, else 2; and the base's setting of the
    // programme the test uses (true: GEP's).
    std::function<uint8_t(uint8_t modalite)> MatiereAuProgrammeMEFDeLaClasse;
    std::function<bool()> UtiliserProgrammeGEP;
    VOK_PAR_INTERFACE(UtiliserProgrammeGEP, "settings/ui/FicParamPrefGenerales", "les préférences générales (source des MEF)");
};
VOK_CROCHETS(CrochetsLiensGEP, RecalerCorrespondancesGEPDuCours, SupprimerCorrespondanceRessource,
             CoursHorsProgrammeMEF, MatiereAuProgrammeMEFDeLaClasse, UtiliserProgrammeGEP);
CrochetsLiensGEP& CrochetsDesLiensGEP();
