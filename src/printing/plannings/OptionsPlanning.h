#pragma once

#include "printing/plannings/BlocsOptions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TStream;
struct TEtatPlanning;

// Everything the user chooses for a planning print, one set of values per planning kind, kept for the whole
// run and stored in the preferences as one block of 4612 bytes.

// The planning kinds, the sets of TOptionsPlanning.
enum TGenrePlanning : uint8_t {
    gplProfesseurs = 0,
    gplClasses = 1,
    gplSalles = 2,
    gplCours = 3,
    gplMatieres = 4,
};
constexpr size_t NombreGenresPlanning = 5;
constexpr size_t TailleOptionsPlanning = 4612;

struct TOptionsPlanning {
    template <class T>
    using ParGenre = std::array<T, NombreGenresPlanning>;

    // Day d (1 to 7, from the first day of the school week) at Jours[d - 1].
    std::array<ParGenre<bool>, 7> Jours{};
    // At least one must be set for a planning print to run; the dialog does not show them.
    std::array<ParGenre<bool>, 3> Parties{};

    // Course contents, by the genre of the occupation planning display.
    ParGenre<bool> SansClassesProf{}, SansSallesProf{}, SansMatiereProf{}, SansPonderationProf{};
    ParGenre<bool> SansProfesseursClasse{}, SansPonderationClasse{}, SansGroupesClasse{}, SansSallesClasse{},
        SansMatiereClasse{};
    ParGenre<bool> SansProfesseursSalle{}, SansPonderationSalle{}, SansClassesSalle{}, SansMatiereSalle{};

    // Presentation.
    ParGenre<bool> PrioriteVitesse{};
    ParGenre<bool> FondGris{}, FondCouleur{}, TexteCouleur{}, SansCouleur{};
    ParGenre<bool> Indisponibilites{}, DateEtHeure{}, NumeroDePage{}, HorairesSurGrille{};
    ParGenre<bool> Portrait{}, HeuresEnAbscisse{}, TousLesJoursSurUnePage{}, UneSeuleGrille{};
    ParGenre<bool> HorairesDansCours{}, ContenuDesCours{};

    // Layout and sizes; lengths in millimetres.
    ParGenre<int32_t> NombreX{}, NombreY{}, NombreDeBlocs{};
    ParGenre<int32_t> MargeGauche{}, MargeHaut{}, MargeDroite{}, MargeBas{};
    ParGenre<int32_t> Reserve332{};
    ParGenre<int32_t> PremierJour{}, DernierJour{}, PremiereHeure{}, DerniereHeure{};
    ParGenre<int32_t> TailleStandard{}, LargeurTitreLignes{}, TailleTroisieme{}, TailleMinimale{};
    ParGenre<int32_t> TailleStandardLegende{}, TailleMinimaleLegende{};
    ParGenre<int32_t> DiviseurSeuilBloc{}, RessourcesParGrille{};
    ParGenre<int32_t> Reserve592{}, Reserve612{};

    ParGenre<std::string> TitreDePage, PiedDePage, NomPolice;

    ParGenre<bool> Reserve4492{};
    ParGenre<bool> SansAlternanceProf{}, SansAlternanceClasse{}, SansAlternanceSalle{};
    ParGenre<bool> Reserve4512{};
    ParGenre<bool> SansSiteProf{}, SansSiteClasse{}, SansSiteSalle{};
    ParGenre<bool> SansLibelleProf{}, SansLibelleClasse{}, SansLibelleSalle{};
    ParGenre<bool> AbreviationProfClasse{}, AbreviationProfSalle{};
    ParGenre<bool> AjusterZoneUtile{}, CoursAnnuelsSeuls{}, UneGrilleParPeriode{}, PeriodeDansTitre{};
    // 0 the selection, 1 the extraction, 2 all.
    ParGenre<uint8_t> DonneesAImprimer{};
    ParGenre<bool> GroupePrecise{}, UniquementLesParties{}, SansNomCompletParties{};
    ParGenre<bool> AvecCivilite{}, AvecPrenom{}, InitialePrenom{};

    bool operator==(const TOptionsPlanning&) const = default;

    // The stored layout: every field with its offset, the gaps with theirs.
    template <class V>
    static constexpr void VisiterChamps(V&& v)
    {
        using O = TOptionsPlanning;
        v("Jours", &O::Jours, 0);
        v("Parties", &O::Parties, 35);
        v("SansClassesProf", &O::SansClassesProf, 50);
        v("SansSallesProf", &O::SansSallesProf, 55);
        v("SansMatiereProf", &O::SansMatiereProf, 60);
        v("SansPonderationProf", &O::SansPonderationProf, 65);
        v("SansProfesseursClasse", &O::SansProfesseursClasse, 70);
        v("SansPonderationClasse", &O::SansPonderationClasse, 75);
        v("SansGroupesClasse", &O::SansGroupesClasse, 80);
        v("SansSallesClasse", &O::SansSallesClasse, 85);
        v("SansMatiereClasse", &O::SansMatiereClasse, 90);
        v("SansProfesseursSalle", &O::SansProfesseursSalle, 95);
        v("SansPonderationSalle", &O::SansPonderationSalle, 100);
        v("SansClassesSalle", &O::SansClassesSalle, 105);
        v("SansMatiereSalle", &O::SansMatiereSalle, 110);
        v("PrioriteVitesse", &O::PrioriteVitesse, 115);
        v("FondGris", &O::FondGris, 120);
        v("FondCouleur", &O::FondCouleur, 125);
        v("TexteCouleur", &O::TexteCouleur, 130);
        v("SansCouleur", &O::SansCouleur, 135);
        v("Indisponibilites", &O::Indisponibilites, 140);
        v("DateEtHeure", &O::DateEtHeure, 145);
        v("NumeroDePage", &O::NumeroDePage, 150);
        v("HorairesSurGrille", &O::HorairesSurGrille, 155);
        v("Portrait", &O::Portrait, 160);
        v("HeuresEnAbscisse", &O::HeuresEnAbscisse, 165);
        v("TousLesJoursSurUnePage", &O::TousLesJoursSurUnePage, 170);
        v("UneSeuleGrille", &O::UneSeuleGrille, 175);
        v("HorairesDansCours", &O::HorairesDansCours, 180);
        v("ContenuDesCours", &O::ContenuDesCours, 185);
        v.Vide(190, 2);
        v("NombreX", &O::NombreX, 192);
        v("NombreY", &O::NombreY, 212);
        v("NombreDeBlocs", &O::NombreDeBlocs, 232);
        v("MargeGauche", &O::MargeGauche, 252);
        v("MargeHaut", &O::MargeHaut, 272);
        v("MargeDroite", &O::MargeDroite, 292);
        v("MargeBas", &O::MargeBas, 312);
        v("Reserve332", &O::Reserve332, 332);
        v("PremierJour", &O::PremierJour, 352);
        v("DernierJour", &O::DernierJour, 372);
        v("PremiereHeure", &O::PremiereHeure, 392);
        v("DerniereHeure", &O::DerniereHeure, 412);
        v("TailleStandard", &O::TailleStandard, 432);
        v("LargeurTitreLignes", &O::LargeurTitreLignes, 452);
        v("TailleTroisieme", &O::TailleTroisieme, 472);
        v("TailleMinimale", &O::TailleMinimale, 492);
        v("TailleStandardLegende", &O::TailleStandardLegende, 512);
        v("TailleMinimaleLegende", &O::TailleMinimaleLegende, 532);
        v("DiviseurSeuilBloc", &O::DiviseurSeuilBloc, 552);
        v("RessourcesParGrille", &O::RessourcesParGrille, 572);
        v("Reserve592", &O::Reserve592, 592);
        v("Reserve612", &O::Reserve612, 612);
        v.Vide(632, 20);
        v("TitreDePage", &O::TitreDePage, 652);
        v("PiedDePage", &O::PiedDePage, 1932);
        v("NomPolice", &O::NomPolice, 3212);
        v("Reserve4492", &O::Reserve4492, 4492);
        v("SansAlternanceProf", &O::SansAlternanceProf, 4497);
        v("SansAlternanceClasse", &O::SansAlternanceClasse, 4502);
        v("SansAlternanceSalle", &O::SansAlternanceSalle, 4507);
        v("Reserve4512", &O::Reserve4512, 4512);
        v("SansSiteProf", &O::SansSiteProf, 4517);
        v("SansSiteClasse", &O::SansSiteClasse, 4522);
        v("SansSiteSalle", &O::SansSiteSalle, 4527);
        v("SansLibelleProf", &O::SansLibelleProf, 4532);
        v("SansLibelleClasse", &O::SansLibelleClasse, 4537);
        v("SansLibelleSalle", &O::SansLibelleSalle, 4542);
        v("AbreviationProfClasse", &O::AbreviationProfClasse, 4547);
        v("AbreviationProfSalle", &O::AbreviationProfSalle, 4552);
        v("AjusterZoneUtile", &O::AjusterZoneUtile, 4557);
        v("CoursAnnuelsSeuls", &O::CoursAnnuelsSeuls, 4562);
        v("UneGrilleParPeriode", &O::UneGrilleParPeriode, 4567);
        v("PeriodeDansTitre", &O::PeriodeDansTitre, 4572);
        v("DonneesAImprimer", &O::DonneesAImprimer, 4577);
        v("GroupePrecise", &O::GroupePrecise, 4582);
        v("UniquementLesParties", &O::UniquementLesParties, 4587);
        v("SansNomCompletParties", &O::SansNomCompletParties, 4592);
        v("AvecCivilite", &O::AvecCivilite, 4597);
        v("AvecPrenom", &O::AvecPrenom, 4602);
        v("InitialePrenom", &O::InitialePrenom, 4607);
    }
};
static_assert(blocs_options::TableCorrecte<TOptionsPlanning, TailleOptionsPlanning>());

// ---- process-wide values ----
TOptionsPlanning& OptionsPlanning();
// The set in use: set by the dialog when it opens.
uint8_t& GenrePlanning();
int32_t& NombreCopiesPlannings();
// 0 the selection, 1 the extraction, 2 all (2 at start).
uint8_t& PorteeImpressionPlannings();

// ---- stored form ----
std::array<uint8_t, TailleOptionsPlanning> OptionsPlanningVersOctets(const TOptionsPlanning& options);
TOptionsPlanning OptionsPlanningDepuisOctets(const std::array<uint8_t, TailleOptionsPlanning>& octets);
// Without a stream, true at once. A block of another length is refused (false) and the options stay as they
// were; the stream is left after the block.
bool LireOptionsPlanning(TStream* flux);
bool EcrireOptionsPlanning(TStream* flux);

// ---- defaults and checks, against the current base's week and day ----
void DefautsOptionsPlanning(TOptionsPlanning& options, size_t genre);
void DefautsOptionsPlanning(size_t genre);
// Zeros; unless `zeroSeulement`, then the defaults of every kind.
void ReinitialiserOptionsPlanning(bool zeroSeulement);
// True when a set holds a value the dialog or the drawing cannot use.
bool OptionsPlanningIncorrectes(const TOptionsPlanning& options);
bool OptionsPlanningIncorrectes();
// When a planning print is asked for: the defaults in place of options that fail the checks. True when reset.
bool VerifierOptionsPlanning();
// Before the dialog opens: the days the base's week does not open cleared; a kind left without a day gets
// `jourAffiche` (1-based, the day the occupation planning display shows) when that day is open.
void AjusterJoursOuverts(int32_t jourAffiche);
// The font the dialog shows: "Arial" for an empty name.
std::string NomPoliceAffiche(const TOptionsPlanning& options, size_t genre);

// ---- the course-content items of the dialog ----
constexpr size_t NombreContenusCours = 19;
// Their captions in order, an item's identifier being its index; taken from the dictionary on first use.
const std::vector<std::string>& LibellesContenuCours();
// The field an item stands for under the genre the occupation planning display shows (0 teachers, 2 classes,
// 4 rooms), with whether it holds the opposite of the tick; null when the item is not bound for that genre.
struct TChampContenuCours {
    TOptionsPlanning::ParGenre<bool> TOptionsPlanning::*Champ = nullptr;
    bool Inverse = false;
};
TChampContenuCours ChampContenuCours(size_t item, int32_t genreAffiche);
// The tick of an item in the set of the current planning kind, and its change; false for an item not bound.
bool ContenuCoursCoche(const TOptionsPlanning& options, size_t genrePlanning, size_t item, int32_t genreAffiche);
void CocherContenuCours(TOptionsPlanning& options, size_t genrePlanning, size_t item, int32_t genreAffiche,
                        bool coche);

// ---- into the drawing state ----
// The set of `genre` copied into the state before a print.
void ChargerEtatPlanning(TEtatPlanning& etat, const TOptionsPlanning& options, size_t genre);
