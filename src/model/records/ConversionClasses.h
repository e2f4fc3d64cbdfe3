#pragma once

// A class turned into a part of another class's partition, and a class part turned into a class of its
// own, taking along their group memberships, course relations and precisions. The class windows call
// these when a row is dropped on the parts list or on the class list.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>

// What later units answer or do around a conversion; every member is optional (unset: no council, the
// occupations compatible, nothing to bring up to date).
struct CrochetsConversionClasses {
    // Class councils have been created for the class.
    std::function<bool(uint32_t classe)> ConseilsCrees;
    // The class's occupation over the year fits beside the receiving class without the parts of the
    // receiving partition.
    std::function<bool(uint32_t classe, uint32_t classeReceptrice, uint32_t partition)> OccupationsCompatibles;
    // The GEP correspondence of a resource and of its tied resources brought up to date.
    std::function<void(uint8_t genre, uint32_t ressource)> MettreAJourCorrespondanceGEP;
    // The precisions of a resource in its courses given to what it became.
    std::function<void(uint8_t genre, uint32_t ressource, uint8_t nouveauGenre, uint32_t nouvelle)>
        ChangerGenrePrecisions;
    // The placement statistics of a class deleted, or of every class rebuilt (0).
    std::function<void(uint32_t classe)> StatistiquesClasses;
    // Once done: the courses concerned marked to be placed again, the classes to update, the course
    // context and the displays refreshed.
    std::function<void(const std::vector<uint32_t>& cours)> ApresConversion;
    VOK_PAR_INTERFACE(ApresConversion, "lists/ui/FicheAffichageEnListe", "l'interface (fenêtres, listes et commandes)");
};
VOK_CROCHETS(CrochetsConversionClasses, ConseilsCrees, OccupationsCompatibles, MettreAJourCorrespondanceGEP,
             ChangerGenrePrecisions, StatistiquesClasses, ApresConversion);
CrochetsConversionClasses& CrochetsDeLaConversionClasses();

// The class becomes a part of the partition of the receiving class; the user is told why it cannot or
// asked to confirm. True when it was converted.
bool DeposerClasseDansPartition(uint32_t classe, uint32_t classeReceptrice, uint32_t partition);
// The part becomes a class, extracted; true when it was converted.
bool DeposerPartieDansListeClasses(uint32_t partie);
