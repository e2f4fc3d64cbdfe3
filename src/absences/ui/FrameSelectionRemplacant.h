#pragma once

// The list of candidate substitutes both substitute windows embed: the search options (kept in a property
// tree), the candidates their owner provides with how much of the request each can take, for teachers the
// places of substitution they already gave over a chosen period, and the row chosen reported back.

#include "absences/SelectionRemplacant.h"
#include "controls/skin/QxSkinFrame.h"

#include <cstdint>
#include <vector>

class QComboBox;
class TProprietes;
class TQxSkinCheckBox;
class TQxSkinListe;

// What the owner window answers the list.
class IFournisseurRemplacants {
public:
    virtual ~IFournisseurRemplacants() = default;
    virtual void FournirRemplacants(TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre,
                                    TFournitureRemplacants& fourniture) = 0;
    // The row chosen: a record number, -2 none, -3 study hall, 0 no row; `complet` it takes the whole request.
    virtual void RemplacantChoisi(int32_t ressource, bool complet) = 0;
    virtual void RemplacantActive() = 0;
};

class TFrameSelectionRemplacant : public TQxSkinFrame {
    Q_OBJECT

public:
    TFrameSelectionRemplacant(QWidget* owner, uint8_t genre, IFournisseurRemplacants* fournisseur,
                              TProprietes* proprietes);

    struct TLigne {
        uint32_t Cle = 0;
        int32_t Ressource = 0; // -2 none, -3 study hall
        uint32_t Montant = 0;
        uint32_t Cumul = 0;
    };

    // Options read, candidates asked, rows rebuilt (selection cleared).
    void Actualiser();
    // The row of the resource selected; none when it has no row.
    void SelectionnerRessource(int32_t ressource);
    void AjusterALaFiche();
    int32_t HauteurPreferee() const;
    // The options written back, then Actualiser.
    void OptionsChangees();
    // The chosen period of the third column (first and last date).
    void PeriodeChoisie(double& debut, double& fin) const;
    void RecalculerCumuls();

    const std::vector<TLigne>& Lignes() const { return FLignes; }
    uint32_t NombreLignesSpeciales() const { return FSpeciales; }
    uint32_t Total() const { return FTotal; }
    bool EnDurees() const { return FEnDurees; }
    uint8_t Genre() const { return FGenre; }
    // The row selected (from 0 among the data rows), -1 none.
    int32_t LigneChoisie() const;
    const TOptionsSelectionRemplacant& Options() const { return FOptions; }

    QComboBox* ComboOptions = nullptr;
    QComboBox* ComboPeriode = nullptr;
    TQxSkinCheckBox* CBOptionsMatiere = nullptr;
    TQxSkinCheckBox* CBOptionsEquipePeda = nullptr;
    TQxSkinListe* ListeRemplacants = nullptr;
    QWidget* PanelOptionsLieesAuxAbsences = nullptr;
    QWidget* PanelAutresOptions = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ConstruireColonnes();
    void RemplirComboPeriode();
    void SelectionChangee();
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, bool choisie);
    void Disposer();

    TProprietes* FProprietes;
    IFournisseurRemplacants* FFournisseur;
    uint8_t FGenre;
    TOptionsSelectionRemplacant FOptions;
    std::vector<TLigne> FLignes;
    uint32_t FSpeciales = 0;
    uint32_t FTotal = 0;
    bool FEnDurees = true;
    TypeDomaineHebdomadaire FSemaines{};
    bool FRemplissage = false;
};
