#pragma once

// The options of a merge or a conversion between bases and the data a command hands to the merge steps of
// the tables: what each table's step reads of its transfer, apart from the run of the merge (Fusion.h).

#include "datafile/NetBase.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The state byte of the options: its low four bits hold the calendar case (one value at a time), the
// high bits what the establishment check and the search for annex data found.
namespace EtatFusion {
constexpr uint8_t MasqueCalendrier = 0x0F;
constexpr uint8_t MemesCalendriers = 1;        // nothing to choose
constexpr uint8_t CalendriersDifferents = 2;   // year dates or closed weeks differ
constexpr uint8_t CalendrierSourceSeul = 4;    // the destination has no calendar, the source one
constexpr uint8_t CalendriersDestination = 8;  // the destination has calendars, the source none
constexpr uint8_t ChoisirEtablissement = 16;
constexpr uint8_t NumeroSourceVersDestination = 32;
constexpr uint8_t NumeroDestinationVersSource = 64;
constexpr uint8_t AbsencesOuAmenagements = 128;
} // namespace EtatFusion

constexpr size_t LongueurCodeEtablissementFusion = 8;

// The options of a merge or a conversion, read and changed by the checks, the options dialog and the
// merge steps of the tables.
struct TOptionsFusion {
    uint8_t Etat = EtatFusion::MemesCalendriers;
    uint32_t Calendrier = 0; // record number of the destination calendar chosen; 0 none
    std::string CodeEtablissement; // at most 8 characters
    TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Toutes();
    uint8_t AvecAbsences = 1;
    TListeCardinaux SessionsConseils{};   // record numbers in the source
    TListeCardinaux SessionsRencontres{}; // record numbers in the source
    int32_t Decalage = 0; // conversion: sequences the new grid adds before the source's first one
    uint8_t RelationsSallesNonImportees = 0;
    int32_t CoursNonImportes = 0;

    uint8_t CasCalendrier() const { return Etat & EtatFusion::MasqueCalendrier; }
    // Clears the low four bits and sets the case.
    void FixerCasCalendrier(uint8_t cas)
    {
        Etat = uint8_t((Etat & ~EtatFusion::MasqueCalendrier) | (cas & EtatFusion::MasqueCalendrier));
    }
};

// Resets every field to its initial value; the session lists get an empty block.
void InitialiserOptionsFusion(TOptionsFusion& options);
void LibererOptionsFusion(TOptionsFusion& options);

// What a command hands to every hook and table step (through TypeTransfertBases::Donnees).
struct TDonneesFusion {
    TOptionsFusion Options;
    TypeDomaineHebdomadaire SemainesAffichees{};
    TListeCardinaux CoursARafraichir{}; // destination course records to refresh after the merge
    TListeCardinaux CoursComplexes{};   // destination course records whose complex course is re-evaluated
    // Set once the tables of the data phase have run: a failure after it is told to the user.
    bool DonneesDeplacees = false;
};

// The merge data of a transfer record; nil when it carries none.
TDonneesFusion* DonneesFusion(const TypeTransfertBases& transfert);
TOptionsFusion* OptionsFusion(const TypeTransfertBases& transfert);
