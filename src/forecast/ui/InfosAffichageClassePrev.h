#pragma once

// The one model of the forecast class list: its sorted rows, the selected forecast classes (kept across
// rebuilds and bases), and the commands on that selection (select all, level, MEF and head counts,
// deletion, creation). The list window attaches itself while it is shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxSkinListe;

namespace TriClassesPrev {
constexpr uint8_t Nom = 0, Mefs = 1, Effectif = 2, Niveau = 3;
}

struct TLigneClassePrev {
    uint32_t ClassePrev = 0;
    std::string CleTexte;
    uint32_t CleNombre = 0;
};

class TInfosAffichageClassePrev {
public:
    uint8_t Tri = TriClassesPrev::Nom;
    // In the order the classes were selected, without duplicates.
    std::vector<uint32_t> Selection;
    // After a command changed forecast classes (the list window's refresh).
    std::function<void()> SurModification;
    TQxSkinListe* Liste = nullptr;

    // One row per forecast class, the nameless one left out, sorted by `Tri`.
    void Remplir();
    void Reconstruire() { Remplir(); }
    void AffecterTri(uint8_t tri);
    uint32_t NombreLignes() const { return static_cast<uint32_t>(FLignes.size()); }
    // The class at a display position (from 1); 0 out of range. The position of a class; 0 without a row.
    uint32_t ClasseALaLigne(uint32_t position) const;
    uint32_t LigneDeClasse(uint32_t classe) const;
    const std::vector<TLigneClassePrev>& Lignes() const { return FLignes; }

    // The texts of the class of a display position.
    std::string TexteNom(uint32_t position) const;
    std::string TexteMefs(uint32_t position) const;
    std::string TexteEffectif(uint32_t position) const;
    std::string TexteNiveau(uint32_t position) const;

    void ToutSelectionner();
    // The level chosen in the shared selection window set on every selected class; true when applied.
    bool AffecterNiveau();
    // The MEF choice on the selection; true when validated and applied.
    bool AffecterMef();
    // After the confirmation (singular with the name, plural); true when one class went.
    bool SupprimerSelection();

    // The creation row's name: the class made, its level from the name's first character when levels are
    // managed, and the structures computed from the forecast classes from then on. 0 when refused.
    uint32_t CreerClasse(const std::string& nom);
    bool RenommerClasse(uint32_t classe, const std::string& nom);
    // The head count typed for a class tied to exactly one MEF; false otherwise (the MEF choice opens).
    bool SaisirEffectif(uint32_t classe, const std::string& texte);

private:
    void CalculerCleTri(TLigneClassePrev& ligne) const;
    void Trier();
    void Notifier();
    std::vector<TLigneClassePrev> FLignes;
};

TInfosAffichageClassePrev& InfosAffichageClassePrev();

// The application option "levels are managed" (on at start).
bool& GestionNiveaux();

