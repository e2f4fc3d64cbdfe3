#pragma once

// The meeting sessions of the base, in the order of their names, edited in place (creation through the session
// dialog, name, day, start, length, default meeting length, period, deletion); the selected row is the current
// meeting session every meeting window shows, and the classes of that session are listed under it.

#include "lists/ui/FicheListeGenre.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

class TFicheListeSessionRencontre : public TFicheListeGenre {
public:
    explicit TFicheListeSessionRencontre(QWidget* parent = nullptr);
    ~TFicheListeSessionRencontre() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    // Its own columns, laid out by Remplir and DimensionnerColonnes.
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool avecSelection) override;
    void Vider() override;

    // The sessions of the rows.
    const std::vector<uint32_t>& Sessions() const;
    // The list's selection made the sessions' selection, and the current session chosen from it (kept while the
    // rows select none and the sessions wait to be selected); with `actualiser`, the display refreshed.
    void ListeSessionsSurSelection(bool actualiser);
    // The session made current and its row the one selected.
    void SelectionnerSessionRencontre(uint32_t session);
    // The entries of the cells, by column (1 to 6) and row of the list.
    void SaisirCellule(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                       TypeToucheDeValidation& finale, bool& continuer);
    // The name typed on a session's row; false (with its message) when another session has it.
    bool ValiderLibelle(uint32_t session, const std::string& texte);
    // The day entered on a session's row: refused (with its message) outside the school year, on a closed day or a
    // public holiday.
    bool ValiderJour(uint32_t session, double jour);

protected:
    void Disposer() override;

private:
    uint32_t SessionDeLigne(int32_t ligne) const;
    // The classes panel refreshed and placed under the sessions.
    void ActualiserClasses();
    void DeclarerColonnes();

};

// The shell's members the sessions and teachers lists fill.
struct TListesRencontresShell {
    std::function<bool()>& SessionRencontre;
    std::function<void()>& AjouterClasseSession;
    std::function<bool(int32_t quoi)>& ModifierSessionRencontre;
    std::function<void()>& AffecterSalleProfesseurs;
};

// Enters the list class and fills the shell's members.
void InscrireFicheListeSessionRencontre(const TListesRencontresShell& shell);
