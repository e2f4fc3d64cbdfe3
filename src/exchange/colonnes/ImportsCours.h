#pragma once

#include <cstdint>
#include <string>

#include "exchange/colonnes/ImportationEnColonnes.h"
#include "framework/time/Semaines.h"

// One course per line: its length, frequency, teachers, subject, classes, parts and groups, rooms and the rest;
// placed at the line's day and hour when that place is free for it.
class TImportEnColonnesCours : public TImportationEnColonnes {
public:
    TImportEnColonnesCours() { Declarer(); }
    static std::string NomImport();
    void Commencer() override;
    void DeclarerChamps() override;
    void ImporterLigne(int32_t numeroLigne, TCorrespondanceImport& correspondance) override;
    void Terminer() override;

    // The potential weeks of every course made, and the weeks its resources are attached for.
    TypeDomaineHebdomadaire Semaines;
};

// The shared steps of the course and planning imports, on the current course.
namespace creation_cours_importes {
// A new extracted, unplaced, simple teaching course every week over the weeks, its own father, with the next
// course identifier and the first calendar; false when the course table refuses it.
bool CreerCoursImporte(uint32_t matiere, uint32_t ponderation, uint32_t duree, uint8_t periode,
                       const TypeDomaineHebdomadaire& semaines);
// Placed there when it has a place, is not fortnightly and the place is free for it; else left unplaced.
void PlacerOuDeplacer(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines);
} // namespace creation_cours_importes
