#pragma once

// The tab-separated text export of one period for the other school management software: the teachers,
// classes, groups, parts and subjects its courses use, the establishment with its A and B weeks and its
// holidays, and one line per course, teacher and structure. Windows-1252, CR LF line ends.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TResultatExportTexte {
    bool Reussi = false;
    // The French reason of a failure; the courses whose end was capped at 2400.
    std::string Message;
    std::vector<uint32_t> CoursFinCapee;
};

// The lines of the file (UTF-8, without their line ends) for the weeks given; the courses' display flags
// must be those of these weeks, and the courses the export's preparation handed to the distribution are left
// out. `progression` is told the key of each section's progress text as the section starts.
std::vector<std::string> LignesExportTexte(const TypeDomaineHebdomadaire& semaines, std::vector<uint32_t>* finCapee = nullptr,
                                           const std::function<void(const std::string& cle)>& progression = {});

// The whole export of a period (record of the period table) into the file: the display flags computed for
// the period and put back after, the file written at once through the safe write (a failure keeps the
// previous file and is told once, in French).
TResultatExportTexte ExporterFichierTexte(const std::string& fichier, uint32_t periode);

// "0800" + 55 minutes -> "0855"; hours are not wrapped at 24.
std::string AjouterMinutesHHMM(const std::string& hhmm, int32_t minutes);
