#pragma once

// The teacher list of the services workgroup: the extracted teachers with the columns of the ministry's
// service sheet (grade and echelon with their dates, discipline, assignment, service, inspection,
// contribution, AHE, discharge, function, status, support). It shares the teacher content and sort column
// of the other teacher lists, and gives the timetable workgroup's list its own sort column back when it
// is left.

#include "lists/ui/WinAffProfesseur.h"

#include <cstdint>

class TFicheListeVSProfesseurs : public TCustomFicheListeProfesseurs {
public:
    explicit TFicheListeVSProfesseurs(QWidget* parent = nullptr);
    ~TFicheListeVSProfesseurs() override;

    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;

    // The teacher sort column kept at integration, given back when the window is emptied.
    uint8_t TriGarde() const { return FTriGarde; }
    // On from the first continue-editing event to the end of the entry (the service-sheet dates read it).
    bool SaisieEnchainee() const { return FSaisieEnchainee; }

    // Handlers reached by the tests.
    void ListeVSProfesseursSurTrierColonnes();
    bool ListeProfesseursSurRequeteEdition();
    void ListeVSProfesseursSurSuppression();
    void ListeVSProfesseursSurSelection();

protected:
    void Disposer() override;
    void AvantRemplissageIntegration(uint16_t drapeaux) override;
    void ApresRemplissageIntegration(uint16_t drapeaux) override;
    void AvantReprise() override;

private:
    void DeclarerColonnes();
    void RemisEnSelection(bool complet);

    uint8_t FTriGarde = 2;
    bool FIntegree = false;
    bool FSaisieEnchainee = false;
};

// The default order of the services context's teacher screen list: the service-sheet columns first, in
// their order, then the other teacher columns of the name table, each position used once.
void PositionnerColonnesVSProfesseurs();

// Enters the list class and fills the column table's member for the services order.
void InscrireFicheListeVSProfesseurs();
