#pragma once

// The students of the classes, parts and groups selected in the class or group list, listed in a tab
// sheet under that list: edited with the student list's routines, and the selected student shown in the
// timetable window or the class absences grid when one of them is the current display. While it is shown
// it stands as the student genre's list.

#include "lists/ui/WinAffEleve.h"

#include "framework/base/Crochets.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TypeTrisChanges;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheListeElevesSelection : public TCustomFicheListeEleves {
public:
    explicit TFicheListeElevesSelection(QWidget* parent = nullptr);
    ~TFicheListeElevesSelection() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    // Null once the tab sheet holding it is gone.
    TQxSkinListe* Liste() override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;
    // The rows built again only when the class or group selection they come from changed; else repainted.
    void ActualiserSiSelectionChangee();

    TQxSkinPanel* PanelEleves() const;
    // How many times the rows were built (the speed's check: not on every refresh).
    uint32_t Reconstructions() const { return FReconstructions; }

    void ListeElevesSelectionSurSelection();
    void ListeElevesSelectionSurTrierColonnes(TypeTrisChanges changes);
    void PanelElevesSelectionPreResize();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DeclarerColonnes();
    void PoserColonnes(bool trier);
    void Reconstruire(bool etapePropre);
    void SelectionChangee();
    // The students of the current genre's selection, each once; and the selection they come from.
    std::vector<uint32_t> ElevesDeLaSelection() const;
    std::vector<uint32_t> SignatureSelection() const;

    // Its own panel, which goes with the tab sheet holding it (the template's list panel and list are inside).
    QPointer<TQxSkinPanel> FPanel;
    QPointer<QWidget> FHote;
    std::vector<uint32_t> FSignature;
    uint32_t FReconstructions = 0;
};

// The list shown in a tab sheet (banner flags: bit 0 hides the banner), and taken out of it; each does
// nothing when the list is already in that state.
void MontrerElevesDansOnglet(QWidget* onglet, uint8_t drapeaux);
void RetirerElevesDeOnglet();
bool ListeElevesSelectionAffichee();
// The list shown; null while hidden.
TFicheListeElevesSelection* ListeElevesSelection();

// The current student of the student lists (the first selected), 0 without one.
uint32_t EleveCourantDesListes();
void FixerEleveCourantDesListes(uint32_t eleve);

// What the selection list asks of the class absences grid, built later.
struct CrochetsListeElevesSelection {
    // The class absences grid is the current display.
    std::function<bool()> GrilleAbsenceClasseAffichee;
    // It shows the student (0: its own class again).
    std::function<void(uint32_t eleve)> AfficherEleveGrilleAbsenceClasse;
};
VOK_CROCHETS(CrochetsListeElevesSelection, GrilleAbsenceClasseAffichee, AfficherEleveGrilleAbsenceClasse);
CrochetsListeElevesSelection& CrochetsDeLaListeElevesSelection();

// Fills the timetable window's student members and the group list's tab members.
void InscrireFicLstSelectionEleves();
