#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "exchange/gep/import/CorrespondancesClassesGEP.h"

#include <cstdint>
#include <functional>
#include <vector>

class QTableWidget;
class TQxbsSkinButton;

// The GEP divisions that no class of the base matches, one row each: the class of the base it is, a class
// to create, or nothing, and for a matched class the name kept. The rows are applied when the window closes.
class TFicheCorrespondanceClasse : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheCorrespondanceClasse(QWidget* owner = nullptr);

    // What the class choice answered: 1 match with the class, 2 create, 3 ignore; the name kept (true: the
    // class's). Of the classes selected, the first is taken.
    struct TChoix {
        uint8_t Choix = ChoixCorrespondance::Ignorer;
        std::vector<uint32_t> Classes;
        bool GarderNomClasse = true;
    };
    // The shared selection window of the classes (kind 11) over the classes already chosen; false when
    // cancelled. Tests answer in its place.
    std::function<bool(const std::vector<uint32_t>& choisies, TChoix& choix)> ChoisirClasse;

    // The edit action of a row's cell ("ColNomVok" column 3: choose a class; "ColNomChoisi" column 6: toggle
    // the name kept); columns from 0.
    void EditerCellule(int32_t ligne, int32_t colonne);
    // The rows applied, the window closed. `Annuler` closes it without applying them.
    void BoutonValiderClick();

    const std::vector<TCorrespondanceClasse>& Lignes() const { return FLignes; }
    bool SansCorrespondanceSeules = true;

    QTableWidget* ListeClasses = nullptr;
    TQxbsSkinButton* BoutonValider = nullptr;
    TQxbsSkinButton* Annuler = nullptr;

private:
    void RemplirLigne(int32_t ligne);
    bool ChoisirDansLaSelection(const std::vector<uint32_t>& choisies, TChoix& choix);

    std::vector<TCorrespondanceClasse> FLignes;
};

// The window shown modally over the divisions left without a class; its result.
int32_t AfficherCorrespondanceClasses();

// Fills the class window of the GEP student run.
void InscrireCorrespondanceClasse();
