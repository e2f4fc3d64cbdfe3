#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TStream;

// The planning option blocks of the preferences stream, in two chains: the first (eight blocks) and the
// second (three, written before it). Each block is reset, read and written by its owner; the blocks of the
// timetable print forms and of the forecast's preview host are entered by their owners at start-up, and until
// then their place holds a zero block of their size, so that the stream keeps its layout.

enum class PlaceBlocPlanning : uint8_t {
    // First chain.
    ParametresPlanning, OptionsPlanning, Speciales, FicPrSp1, Conseils, Poles, CoursAnnules, PolesSecond,
    // Second chain.
    Secondaire1, Secondaire2, Secondaire3,
};
constexpr size_t NombreBlocsPlanning = 11;
constexpr size_t NombreBlocsPremiereChaine = 8;

// The size of each block, in the order of the places.
constexpr std::array<size_t, NombreBlocsPlanning> TaillesBlocsPlanning = {3580, 4612, 2680, 876, 864, 4612,
                                                                          908,  3580, 3580, 3580, 864};

struct TBlocOptionsPlanning {
    // Zeros; unless `zeroSeulement`, the defaults.
    std::function<void(bool zeroSeulement)> Reinitialiser;
    // Without a stream, true at once; else one block of the block's size.
    std::function<bool(TStream* flux)> Lire;
    std::function<bool(TStream* flux)> Ecrire;
    // Whether the values read can be used (none: always); a block read that fails it takes its defaults.
    std::function<bool()> Utilisable;
};

// The owner of a foreign block enters it (the places Poles, CoursAnnules, PolesSecond and the second chain);
// false for a place this unit owns. Retirer puts the zero block back.
bool InscrireBlocOptionsPlanning(PlaceBlocPlanning place, TBlocOptionsPlanning bloc);
void RetirerBlocOptionsPlanning(PlaceBlocPlanning place);
// The zero block standing at a foreign place while no owner is entered (none once one is).
const std::vector<uint8_t>* BlocReserve(PlaceBlocPlanning place);

// After a base is loaded: the defaults of the FicPParm options, the planning options, the special options,
// the FicPrSp1 options, the council block, the cancelled courses and the subject departments, in that order.
void ReinitialiserOptionsPlannings();
void ReinitialiserOptionsImpressionsSecondaires(bool zeroSeulement);
// Every block in order, read while the ones before it were; one not read is reset, with its defaults when a
// stream was given, zeros otherwise. True when every block was read.
bool LireOptionsPlannings(TStream* flux);
bool LireOptionsImpressionsSecondaires(TStream* flux);
// False without a stream, or at the first block that fails (the following ones are not written).
bool EcrireOptionsPlannings(TStream* flux);
bool EcrireOptionsImpressionsSecondaires(TStream* flux);

// ---- the FicPrSp1 block (876 bytes), only kept so that the stream keeps its layout ----
constexpr size_t TailleOptionsFicPrSp1 = 876;
std::array<uint8_t, TailleOptionsFicPrSp1>& OptionsFicPrSp1();
void ReinitialiserOptionsFicPrSp1(bool zeroSeulement);
bool LireOptionsFicPrSp1(TStream* flux);
bool EcrireOptionsFicPrSp1(TStream* flux);
