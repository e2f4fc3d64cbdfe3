#pragma once

// The model behind the room-group window: for the group shown, every room of the base classed as free
// wherever the group's courses are, partly occupied there or incompatible (with its reasons); the
// group's members in rank order after one row per room the group still lacks; the teachers or classes
// that should keep the same room, in their priority order; and the window's changes, written straight
// into the base (rooms added, removed, members and priorities reordered).
// The six lists are small sorted arrays rather than record tables: they live only while the window
// is open and are read row by row.

#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TVokAnnuelRessource;

class TInfosAffichageSalleGestionGroupe {
public:
    // Table numbers, and their flags (1 << number).
    static constexpr int32_t TableSallesLibres = 0, TableSallesIncompatibles = 1, TableSallesPartielles = 2,
                             TableSallesDuGroupe = 3, TablePrioritesProfesseurs = 4, TablePrioritesClasses = 5;
    static constexpr uint32_t ToutesLesTables = 0x3F, TablesSalles = 0x0F, TablesPriorites = 0x30;
    // Modes of the moves: a drop at a row, one place down, one place up.
    static constexpr int32_t DeposerALaLigne = 0, Descendre = 1, Monter = 2;
    static constexpr uint32_t AucuneLigne = 0; // rows count from 1

    // The priority list shows teachers (genre 0) or classes (genre 2).
    TInfosAffichageSalleGestionGroupe(uint32_t groupe, bool renumeroter, bool sallesExtraites, uint8_t genrePriorite,
                                      bool coursExtraits, const TypeDomaineHebdomadaire& semainesActives);
    ~TInfosAffichageSalleGestionGroupe();
    TInfosAffichageSalleGestionGroupe(const TInfosAffichageSalleGestionGroupe&) = delete;
    TInfosAffichageSalleGestionGroupe& operator=(const TInfosAffichageSalleGestionGroupe&) = delete;

    // Rebuilds what a change needs: 0 after creation, 1 extracted-rooms switch, 2 rooms added, 3 rooms
    // removed, 4 members reordered, 5 priorities reordered, 6 extracted-courses switch. False when a
    // step failed.
    bool Reconstruire(int32_t genre);
    void RecreerTables(uint32_t drapeaux);
    bool DetruireTables(uint32_t drapeaux);

    // Rooms added before the member row given (AucuneLigne: at the end); refused rooms are counted and
    // told. False when a step failed.
    bool AjouterSalles(const std::vector<uint32_t>& salles, uint32_t ligne);
    bool RetirerSalles(const std::vector<uint32_t>& salles);
    bool DeplacerSalles(int32_t mode, const std::vector<uint32_t>& salles, uint32_t ligne);
    void DeplacerPriorites(int32_t mode, const std::vector<uint32_t>& ressources, uint32_t ligne);
    void ChargerPriorites();
    void RemplirPriorites(uint32_t drapeaux);
    void RenumeroterSalles();

    // ---- Readers for the window ----
    uint32_t NombreLignes(int32_t table) const;
    uint32_t Element(int32_t table, uint32_t ligne) const; // 0: none
    uint32_t LigneDe(int32_t table, uint32_t element) const; // AucuneLigne: none
    bool AllerALaLigne(int32_t table, uint32_t ligne);
    int32_t TablePriorite() const { return FGenrePriorite == 0 ? TablePrioritesProfesseurs : TablePrioritesClasses; }
    std::vector<uint32_t> ListePriorites() const;
    // Texts of the current row of a table.
    std::string TexteSalle(int32_t table, bool& gras) const;
    std::string TexteSalleDuGroupe(bool& gras) const { return TexteSalle(TableSallesDuGroupe, gras); }
    bool EstLigneManquante() const;
    std::string TexteCapacite(int32_t table) const;
    std::string TexteOccupation(int32_t table) const;
    std::string TextePriorite() const;
    std::string TexteRaisons() const;

    uint32_t Groupe() const { return FGroupe; }
    uint32_t SallesManquantes() const { return FSallesManquantes; }
    uint32_t MaxOccupationAnnee() const { return FMaxOccupationAnnee; }
    uint32_t MaxOccupationActive() const { return FMaxOccupationActive; }
    uint32_t OccurrencesMembres() const { return FOccurrencesMembres; }
    uint32_t NombreMembres() const { return FNombreMembres; }
    uint16_t Raisons(uint32_t ligne) const; // of a row of the incompatible rooms
    uint32_t OccurrencesGroupe() const { return FOccurrencesGroupe; }
    const TypeDomaineHebdomadaire& SemainesActives() const { return FSemainesActives; }
    bool SallesExtraitesSeulement() const { return FSallesExtraitesSeulement; }
    bool CoursExtraitsSeulement() const { return FCoursExtraitsSeulement; }
    uint8_t GenrePriorite() const { return FGenrePriorite; }
    // The window's switches; the rebuild that follows each is the caller's.
    void FixerSallesExtraitesSeulement(bool seulement) { FSallesExtraitesSeulement = seulement; }
    void FixerCoursExtraitsSeulement(bool seulement) { FCoursExtraitsSeulement = seulement; }
    void FixerGenrePriorite(uint8_t genre) { FGenrePriorite = genre; }

private:
    struct TLigne {
        uint32_t Element; // a room or a resource
        uint32_t Cle;     // position in the room order, or rank
        uint16_t Raisons;
    };
    using TTable = std::optional<std::vector<TLigne>>;
    const TLigne* LigneCourante(int32_t table) const;
    TTable* Table(int32_t table);
    const TTable* Table(int32_t table) const;
    static void Inserer(std::vector<TLigne>& table, const TLigne& ligne);

    void CalculerOccupation(bool creer, bool seulementRetenue);
    void RemplirSallesDuGroupe();
    void CalculerSallesManquantes();
    void AjouterLignesManquantes();
    void ClasserSalles();
    // The members with their relation, in rank order.
    struct TMembre {
        uint32_t Salle, Relation, Rang;
    };
    std::vector<TMembre> Membres() const;

    uint32_t FGroupe;
    uint8_t FGenrePriorite;
    uint32_t FSiteGroupe = 0;
    int32_t FCapaciteGroupe = 0;
    bool FSallesExtraitesSeulement;
    bool FCoursExtraitsSeulement;
    std::array<TTable, 6> FTables;
    std::array<uint32_t, 6> FLignesCourantes{};
    std::unique_ptr<TVokAnnuelRessource> FOccupationGroupe;
    std::unique_ptr<TVokAnnuelRessource> FOccupationExtraits; // the retained occupancy when distinct
    uint32_t FOccurrencesGroupe = 0;
    uint32_t FMaxOccupationAnnee = 0;
    uint32_t FMaxOccupationActive = 0;
    uint32_t FSallesManquantes = 0;
    uint32_t FOccurrencesMembres = 0;
    uint32_t FNombreMembres = 0;
    uint32_t FSalleFictive = 0;
    std::vector<uint32_t> FProfesseursPrioritaires;
    std::vector<uint32_t> FClassesPrioritaires;
    TypeDomaineHebdomadaire FSemainesActives;

    const TVokAnnuelRessource* OccupationRetenue() const;
};
