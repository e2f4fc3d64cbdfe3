#pragma once

// The display of the lessons the current council session makes students miss (councils workgroup, tab of the
// courses not held): a row a lesson for each class or part, with the time lost, under totals that follow the
// sort column, or the totals alone. The rows chosen open their lessons in the course sheet.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichageBilanSession : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageBilanSession(QWidget* parent = nullptr);
    ~TFicheAffichageBilanSession() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;


    // Handlers.
    void BtnDeploiementClick();
    void ListeBilanSessionSurTrierColonnes();
    void ListeBilanSessionSurSelection();

    // The text of a cell of a shown row (from 0), by column name.
    std::string TexteCellule(const std::string& colonne, uint32_t ligne) const;

    TQxSkinListe* ListeBilanSession() const { return FListe; }
    TQxSkinPanelTitre* TitreAffichageBilanSession() const { return FTitre; }
    QWidget* PanelMessageAffichageBilanSession() const { return FMessage; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DeclarerColonnes();
    void AppliquerTailles(const TypeTailleAffichage& tailles);
    void DessinerCellule(const std::string& colonne, QRect& rect, bool selection);
    // The rows changed, the selection kept by (class, lesson) across the change, the rows counted again.
    void Rafraichir(const std::function<void()>& changer);
    void PanelAffichageBilanSessionPreResize();
    bool DatesLongues() const;

    int32_t FLigneCourante = 0;
    bool FColonnesDeclarees = false;
    TQxSkinPanel* FPanel = nullptr;
    QWidget* FMessage = nullptr;
    QLabel* FLabelMessage = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinListe* FListe = nullptr;
};

// The single instance; null when none.
TFicheAffichageBilanSession* FicheAffichageBilanSession();
// While the display is entered (the sessions list then takes the whole height).
bool BilanSessionAffiche();
// Enters the display class of the workgroup's tree.
void InscrireFicheAffichageBilanSession();
