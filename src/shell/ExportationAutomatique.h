#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

// The automatic export to the sibling product: after each successful save of the main base or before it is
// closed, by the base's settings (switch, what to export, moment, one folder for every establishment), when the
// timetable or the absences changed since the last one.

// The base's four bytes of settings.
struct TParametresExportationAuto {
    bool Actif = false;
    // Bit 1: the timetable (mark 0); bit 2: the absences (mark 1).
    uint8_t Masque = 0;
    // As the settings window stores it.
    uint8_t Moment = 0;
    bool UnSeulDossier = false;
};
namespace MomentExportationAuto {
constexpr uint8_t Fermeture = 0, Enregistrement = 1;
}
TParametresExportationAuto ParametresExportationAuto();

struct CrochetsExportationAutomatique {
    // The export to the sibling product (kind 6) of one establishment, or of all (-1), into the folder.
    std::function<void(int32_t etablissement, const std::string& dossier)> ExporterVersSolvane;
};
VOK_CROCHETS(CrochetsExportationAutomatique, ExporterVersSolvane);
CrochetsExportationAutomatique& CrochetsDeLExportationAutomatique();

void ExporterApresEnregistrement();
// Only for the main base, and only when it has no unsaved change.
void ExporterALaFermeture();
// Runs when a mark that the settings export is set; clears the marks in every case.
void TraitementExportationAutoSolvane();
// A missing folder is told and skipped.
void ExporterVersSolvane(int32_t etablissement, const std::string& dossier);

// The unit's line of the interface's start-up: the kernel's saving and closing, the placement's mark.
void InscrireExportationAutomatique();
