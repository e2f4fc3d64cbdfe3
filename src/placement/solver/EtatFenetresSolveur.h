#pragma once

// What the solver's windows remember from one opening to the next, kept in the core so that the menus,
// the runs and the windows read the same values (each placement context holds its own, TEtatFenetresSolveur,
// passed from one base's context to the next as the session's choices are); and the start-up of the
// solver's state, unit by unit.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The pedagogical weights display (its selections are those of the weights model, WinPoidsMa).
struct TEtatFichePoidsMatieres {
    bool AffichageEntre = false; // between its Entrer and its Sortir
};

// The optimisation window: the order in which the comparison of two timetables looks at the measures
// (0 free half-days, 1 gaps, 2 isolated courses), and a save of the base due during a run.
struct TEtatFicheOptimisation {
    std::array<uint8_t, 3> OrdrePriorites = {0, 1, 2};
    bool SauvegardePeriodique = false;
};

// The results window: the text in front of the origin base's name, and the wish to run the automatic
// placement again once it has closed.
struct TEtatFicheResultats {
    std::string PrefixeBaseOrigine;
    bool Relancer = false;
};
// The text of the key followed by one space (a missing key gives the space alone).
std::string PrefixeDeCle(std::string_view cle);

// The classes-without-lessons display: its settings when it was last left.
struct TReglagesAffClasseLibre {
    bool Memorise = false;
    int32_t Semaine = 0;
    uint8_t OptionsCours = 0;  // 1 courses not replaced, 2 study halls, 4 places without course
    uint8_t OptionsPlages = 0; // 1 start and end, 2 unavailabilities, 4 half-board
    bool operator==(const TReglagesAffClasseLibre&) const = default;
};

// The four windows' state, as a context holds it.
struct TEtatFenetresSolveur {
    TEtatFichePoidsMatieres PoidsMatieres;
    TEtatFicheOptimisation Optimisation;
    TEtatFicheResultats Resultats;
    TReglagesAffClasseLibre AffClasseLibre;
};

// The first values of the solver's units, in the order the program starts them; before the main window.
void InitialiserEtatSolveur();
