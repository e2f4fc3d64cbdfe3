#pragma once

#include "framework/base/Crochets.h"
#include "printing/plannings/BlocsOptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TStream;

// The options of the special planning (the classes without lessons, slot by slot), three kinds of which the
// dialog edits kind 1, kept like the planning options in one stored block of 2680 bytes; and the council
// planning block (864 bytes), which is only reset, read and written.

constexpr size_t NombreGenresPlanningSpecial = 3;
constexpr size_t TailleOptionsPlanningSpecial = 2680;
constexpr size_t TailleOptionsPlanningConseils = 864;

struct TOptionsPlanningSpecial {
    template <class T>
    using ParGenre = std::array<T, NombreGenresPlanningSpecial>;

    // Day d (1 to 7, from the first day of the school week) at Jours[d - 1].
    std::array<ParGenre<bool>, 7> Jours{};
    std::array<ParGenre<bool>, 3> Parties{};
    // Kept for the engine, in the order of the planning options' content flags.
    std::array<ParGenre<bool>, 13> ContenuMasque{};
    ParGenre<bool> ImprimerTotaux{}, ImprimerNomComplet{}, ImprimerToutOcc{};
    std::array<ParGenre<bool>, 3> Drapeaux78{};
    ParGenre<bool> Portrait{}, HeuresEnAbscisse{}, Reserve93{}, UneSeuleGrille{}, Reserve99{};

    // Lengths in millimetres.
    ParGenre<int32_t> NombreX{}, NombreY{}, NombreDeBlocs{};
    ParGenre<int32_t> MargeGauche{}, MargeHaut{}, MargeDroite{}, MargeBas{};
    ParGenre<int32_t> Reserve188{};
    ParGenre<int32_t> PremierJour{}, DernierJour{}, PremiereHeure{}, DerniereHeure{};
    ParGenre<int32_t> TailleStandard{}, LargeurTitreLignes{}, TailleDuNom{}, TailleMinimale{};
    ParGenre<int32_t> TailleStandardLegende{}, TailleMinimaleLegende{};
    ParGenre<int32_t> DiviseurSeuilBloc{}, RessourcesParGrille{};
    ParGenre<int32_t> Reserve344{}, Reserve356{};

    ParGenre<std::string> TitreDePage, PiedDePage, NomPolice;

    ParGenre<uint8_t> Reserve2672{};
    // 0 the selection, 1 the extraction, 2 all.
    ParGenre<uint8_t> DonneesAImprimer{};

    bool operator==(const TOptionsPlanningSpecial&) const = default;

    template <class V>
    static constexpr void VisiterChamps(V&& v)
    {
        using O = TOptionsPlanningSpecial;
        v("Jours", &O::Jours, 0);
        v("Parties", &O::Parties, 21);
        v("ContenuMasque", &O::ContenuMasque, 30);
        v("ImprimerTotaux", &O::ImprimerTotaux, 69);
        v("ImprimerNomComplet", &O::ImprimerNomComplet, 72);
        v("ImprimerToutOcc", &O::ImprimerToutOcc, 75);
        v("Drapeaux78", &O::Drapeaux78, 78);
        v("Portrait", &O::Portrait, 87);
        v("HeuresEnAbscisse", &O::HeuresEnAbscisse, 90);
        v("Reserve93", &O::Reserve93, 93);
        v("UneSeuleGrille", &O::UneSeuleGrille, 96);
        v("Reserve99", &O::Reserve99, 99);
        v.Vide(102, 2);
        v("NombreX", &O::NombreX, 104);
        v("NombreY", &O::NombreY, 116);
        v("NombreDeBlocs", &O::NombreDeBlocs, 128);
        v("MargeGauche", &O::MargeGauche, 140);
        v("MargeHaut", &O::MargeHaut, 152);
        v("MargeDroite", &O::MargeDroite, 164);
        v("MargeBas", &O::MargeBas, 176);
        v("Reserve188", &O::Reserve188, 188);
        v("PremierJour", &O::PremierJour, 200);
        v("DernierJour", &O::DernierJour, 212);
        v("PremiereHeure", &O::PremiereHeure, 224);
        v("DerniereHeure", &O::DerniereHeure, 236);
        v("TailleStandard", &O::TailleStandard, 248);
        v("LargeurTitreLignes", &O::LargeurTitreLignes, 260);
        v("TailleDuNom", &O::TailleDuNom, 272);
        v("TailleMinimale", &O::TailleMinimale, 284);
        v("TailleStandardLegende", &O::TailleStandardLegende, 296);
        v("TailleMinimaleLegende", &O::TailleMinimaleLegende, 308);
        v("DiviseurSeuilBloc", &O::DiviseurSeuilBloc, 320);
        v("RessourcesParGrille", &O::RessourcesParGrille, 332);
        v("Reserve344", &O::Reserve344, 344);
        v("Reserve356", &O::Reserve356, 356);
        v("TitreDePage", &O::TitreDePage, 368);
        v("PiedDePage", &O::PiedDePage, 1136);
        v("NomPolice", &O::NomPolice, 1904);
        v("Reserve2672", &O::Reserve2672, 2672);
        v("DonneesAImprimer", &O::DonneesAImprimer, 2675);
        v.Vide(2678, 2);
    }
};
static_assert(blocs_options::TableCorrecte<TOptionsPlanningSpecial, TailleOptionsPlanningSpecial>());

TOptionsPlanningSpecial& OptionsPlanningSpecial();
// The kind the dialog and the engine use: 1 once the dialog is made.
uint8_t& GenrePlanningSpecial();

std::array<uint8_t, TailleOptionsPlanningSpecial> OptionsPlanningSpecialVersOctets(const TOptionsPlanningSpecial& o);
TOptionsPlanningSpecial OptionsPlanningSpecialDepuisOctets(
    const std::array<uint8_t, TailleOptionsPlanningSpecial>& octets);
// Zeros; unless `zeroSeulement`, the defaults of the three kinds from the current base's week and day.
void ReinitialiserOptionsPlanningSpecial(bool zeroSeulement);
// Without a stream, true at once; a block of another length is refused and the options stay as they were.
bool LireOptionsPlanningSpecial(TStream* flux);
bool EcrireOptionsPlanningSpecial(TStream* flux);

// low ≤ v ≤ high, compared as unsigned 32-bit values: a negative value fails.
bool ValeurDansIntervalle(int32_t v, int32_t bas, int32_t haut);

// The checks of the stored options before a dialog opens, on kinds 0 to 2 (true: to be reset). The 32-bit
// fields of a record are numbered from `debut`, each `pas` bytes wide (one value per kind).
bool ChampsPlanningIncorrects(const uint8_t* bloc, size_t debut, size_t pas, bool avecLegendes);
bool OptionsSpecialesIncorrectes(const TOptionsPlanningSpecial& o);
bool OptionsSpecialesIncorrectes();
// Also what the engine counts with or divides by (grids across and down, the block threshold): the check of
// a block read from the preferences.
bool OptionsSpecialesUtilisables(const TOptionsPlanningSpecial& o);
// The subject-department block (4612 bytes) and the cancelled-courses block (908 bytes) as stored.
bool OptionsPolesIncorrectes(const uint8_t* bloc);
bool OptionsCoursAnnulesIncorrectes(const uint8_t* bloc);

// ---- the council planning block ----
// The session the council blocks take at their reset: its slots per day and dates.
struct TSessionConseilPlanning {
    int32_t CreneauxParJour = 0;
    double Debut = 0, Fin = 0;
};
struct CrochetsOptionsPlanningSpecial {
    // The current council session, false when there is none.
    std::function<bool(TSessionConseilPlanning& session)> SessionConseilCourante;
};
VOK_CROCHETS(CrochetsOptionsPlanningSpecial, SessionConseilCourante);
CrochetsOptionsPlanningSpecial& CrochetsDesOptionsPlanningSpecial();

std::array<uint8_t, TailleOptionsPlanningConseils>& OptionsPlanningConseils();
void ReinitialiserOptionsPlanningConseils(bool zeroSeulement);
// The values a council block shares with the others of its layout (flags, sizes, the font), over zeros; then
// the current session's first and last slots and dates, when there is one (a session of 0 slots keeps the
// last slot).
void DefautsBlocConseils(std::array<uint8_t, TailleOptionsPlanningConseils>& bloc);
void RemplirBlocConseilsDepuisSession(std::array<uint8_t, TailleOptionsPlanningConseils>& bloc);
bool LireOptionsPlanningConseils(TStream* flux);
bool EcrireOptionsPlanningConseils(TStream* flux);
