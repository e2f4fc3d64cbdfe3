#pragma once

#include "printing/plannings/OptionsPlanningSpecial.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TStream;

// The options of the class planning of the courses not taking place (edited in place by its dialog, read by
// its engine) and the council planning's HTML options (only reset, filled from the current session, stored
// and read back), each one stored block of the planning option streams.

constexpr size_t TailleOptionsPlanningAbsences = 908;

// Offsets of the fields that are read; flags are one byte, integers 32-bit little-endian, texts a length byte
// and up to 255 bytes in a 256-byte slot.
namespace planning_absences {
constexpr size_t SansProfesseurs = 0x007, SansPonderations = 0x008, SansGroupes = 0x009, SansSalles = 0x00A,
                 SansMatieres = 0x00B;
constexpr size_t PrioriteVitesse = 0x010, FondGris = 0x011, FondCouleur = 0x012, TexteCouleur = 0x013,
                 SansCouleur = 0x014;
constexpr size_t Indisponibilites = 0x015, DateEtHeure = 0x016, NumeroDePage = 0x017, HorairesSurGrille = 0x018,
                 Portrait = 0x019, HeuresEnAbscisse = 0x01A, GrillesParApercu = 0x01B, BandeJours = 0x01C,
                 HorairesDansCours = 0x01D;
constexpr size_t NombreX = 0x020, NombreY = 0x024, NombreDeBlocs = 0x028;
constexpr size_t MargeGauche = 0x02C, MargeHaut = 0x030, MargeDroite = 0x034, MargeBas = 0x038, Zoom = 0x03C;
constexpr size_t PremierJour = 0x040, DernierJour = 0x044, PremiereHeure = 0x048, DerniereHeure = 0x04C;
constexpr size_t TailleStandard = 0x050, LargeurTitreLignes = 0x054, TailleReservee = 0x058,
                 TailleMinimale = 0x05C, TailleStandardLegende = 0x060, TailleMinimaleLegende = 0x064;
constexpr size_t DiviseurSeuilBloc = 0x068, RessourcesParGrille = 0x06C;
constexpr size_t TitreDePage = 0x07C, PiedDePage = 0x17C, NomPolice = 0x27C;
constexpr size_t SansAlternance = 0x37E, SansSites = 0x382, SansLibelle = 0x385, AbreviationProf = 0x387,
                 AvecCivilite = 0x389, AvecPrenom = 0x38A, InitialePrenom = 0x38B;
} // namespace planning_absences

struct TOptionsPlanningAbsences {
    std::array<uint8_t, TailleOptionsPlanningAbsences> Octets{};

    bool Drapeau(size_t offset) const { return Octets.at(offset) != 0; }
    void FixerDrapeau(size_t offset, bool valeur) { Octets.at(offset) = valeur ? 1 : 0; }
    int32_t Entier(size_t offset) const;
    void FixerEntier(size_t offset, int32_t valeur);
    std::string Texte(size_t offset) const;
    // Cut to 255 bytes, on a character boundary.
    void FixerTexte(size_t offset, const std::string& texte);
};
static_assert(sizeof(TOptionsPlanningAbsences) == TailleOptionsPlanningAbsences);

TOptionsPlanningAbsences& OptionsPlanningAbsences();

// With `conserver`, nothing; else every default, days and places from the current base (padding and the
// tails of the texts kept).
void InitialiserOptionsPlanningAbsences(bool conserver);
// Without a stream, true at once; a shorter block is refused and the record stays as it was.
bool LireOptionsPlanningAbsences(TStream* flux);
bool EcrireOptionsPlanningAbsences(TStream* flux);
// True when what the dialog and the engine use is out of range (sizes, margins, what the engine divides by).
bool OptionsPlanningAbsencesInvalides();
// Before the dialog opens: the defaults in place of options that fail the checks. True when reset.
bool VerifierOptionsPlanningAbsences();

// ---- the council planning's HTML options ----
std::array<uint8_t, TailleOptionsPlanningConseils>& OptionsPlanningConseilsHTML();
// Zeros; unless `conserver`, the defaults, then the current council session's slots and dates.
void InitialiserOptionsPlanningConseilsHTML(bool conserver);
void RemplirOptionsDepuisSessionConseil();
bool LireOptionsPlanningConseilsHTML(TStream* flux);
bool EcrireOptionsPlanningConseilsHTML(TStream* flux);
