#pragma once

#include <cstdint>

// What an element name of an exchange XML file is where it stands: the SCONET database's readers, the STS_EDT
// reader and the EDT_STS writer classify their elements with these.
enum TNatureElement : uint8_t {
    neInconnu = 0,
    neRacine = 1,
    // A list of records ("SERVICES").
    neTable = 2,
    // One record of a list.
    neArticle = 3,
    // An element holding lists, with no record of its own ("NOMENCLATURES").
    neGroupe = 4,
    neChamp = 5,
    // Written only: the record's fields go into the parent's element.
    neDansParent = 6,
    // A record standing alone, read as a list of one ("UAJ", "ANNEE_SCOLAIRE").
    neTableArticle = 7,
    // Written only: an element holding a constant text.
    neConstante = 8,
};
