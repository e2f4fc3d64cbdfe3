#pragma once

// The frame the read-only GEP displays share (divisions, subjects, groups, teachers): a flat panel hosted by
// the display with the GEP title, the line of the data exported, and one list (or a list and its detail
// list) in their panels; the display's width by size setting, its placing, and the bold centred titles and
// text cells of their columns. Each display keeps its rows, its columns and its layout.

#include "controls/FormAffichageVOK.h"
#include "controls/VokStringList.h"

#include <QtCore/QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

// A column title drawn bold and centred, as the titles of the GEP lists.
TRoutineDessinColonne TitreColonneGEP(std::string texte);
// The modalities' title: the long one where it fits, the short key's otherwise.
TRoutineDessinColonne TitreModalitesGEP(const char* cleCourte);
// A cell holding the text of its data row (0 for the first row under the titles).
TRoutineDessinColonne CelluleTexteGEP(std::function<std::string(int32_t)> texte);

// The row of a display's table at a data row index; null outside it.
template <class T>
const T* LigneGEP(const std::vector<T>& lignes, int32_t i)
{
    return i >= 0 && static_cast<size_t>(i) < lignes.size() ? &lignes[static_cast<size_t>(i)] : nullptr;
}

class TFicheAffListeGEP : public TFormAffichageVOK {
    Q_OBJECT

public:
    // `nom` names the panels and lists: "Panel<nom>GEP", "TitreListe<nom>GEP", "PanelFenetre<nom>GEP",
    // "Liste<nom>GEP". `necessaires`: the display's width at size settings 1 to 7.
    TFicheAffListeGEP(QWidget* parent, QPointer<TFormAffichageVOK>& instance, const char* nom,
                      const std::array<int32_t, 7>& necessaires);
    ~TFicheAffListeGEP() override;

    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    QLabel* DonneesExportees() const { return FDonneesExportees; }

protected:
    // The detail list beside the first, named "PanelFenetre<nom>MEFS" and "Liste<nom>MEFS".
    void CreerListeDetail();
    // The title across `largeur` and the exported data's line under it; the top of the lists.
    int32_t DisposerEnTete(int32_t largeur, int32_t decalage = 0);
    // The index of the size setting, 0 to 6.
    size_t IndiceTaille() const;
    // The panels inside the display once it has its size.
    virtual void Disposer() = 0;

    QPointer<TFormAffichageVOK>& FInstance;
    const std::array<int32_t, 7>& FNecessaires;
    const std::string FNom;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QLabel* FDonneesExportees = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelFenetreMEFS = nullptr;
    TQxSkinListe* FListeMEFS = nullptr;
};

// The width a GEP display needs at size setting `taille` (1 to 7); 0 otherwise.
int32_t LargeurNecessaireGEP(const std::array<int32_t, 7>& necessaires, int32_t taille);
