#pragma once

// The rows of the services of forecast classes, shared by the forecast class services window and its
// print: each father service followed by its sons, sorted by class, then by a key of the father, with the
// texts of the eleven columns and the commands that detail a father and delete sons.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TLigneServiceClassePrev {
    uint32_t Service = 0;
    uint32_t Pere = 0; // the service itself for a father
    uint32_t PositionClasse = 0;
    // The father's sort value, then its subject's position: no value can spill into the position.
    int64_t CleTri = 0;
    uint32_t PositionMatierePere = 0;
    uint32_t OrdreFils = 0; // 0 for a father, else the son's subject position
    uint32_t NombreFils = 0;
};

class TInfosAffichageServiceClassePrev {
public:
    uint8_t Tri = 0;
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> ServicesSelectionnes;

    // The columns, in the order of the sort kinds.
    static const std::vector<std::string>& Colonnes();

    void AffecterClasse(uint32_t classePrev);
    void Remplir();
    void AffecterTri(uint8_t tri);
    uint32_t NombreLignes() const { return uint32_t(FOrdre.size()); }
    // The row at a display position (0-based); its service made current when `courant`.
    const TLigneServiceClassePrev* Ligne(uint32_t position) const;
    bool AllerALigne(uint32_t position) const;
    bool EstLigneGroupe(uint32_t position) const;
    // A father: two sons when it has none, else one more; nothing for a son or a deactivated father.
    bool Detailler(uint32_t position);
    // After a confirmation, the selected sons deleted (fathers never); true when one was.
    bool SupprimerServicesSelectionnes();

    // What the cell of the column shows on the row (empty on group rows for the value columns).
    std::string TexteCellule(uint32_t position, std::string_view colonne) const;
    // The head count exceeds the class's total head count.
    bool EffectifEnRouge(uint32_t position) const;
    static std::string TexteDiscipline(uint32_t service);
    static std::string TexteMefsService(uint32_t service);

private:
    std::vector<TLigneServiceClassePrev> FLignes;
    std::vector<size_t> FOrdre;
    void CalculerClesTri();
};
