#pragma once

// The MEF detail display of the forecast workgroup, beside the MEF list: the services (subjects with their
// hours) of the MEF selected there, created from the creation row, edited in place, detailed into
// sub-services, switched on and off one by one or all at once, deleted, the unused ones hidden or deleted,
// and the optional columns chosen.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/displays/LignesServicesMEF.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class TQxFlatBoutonImage;
class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;
class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

// The optional columns a bit of the base's option byte hides.
namespace OptionColonnesDetailMEF {
constexpr uint8_t Ponderation = 1, Modalite = 2, HeuresGEP = 4;
}

// Whether "delete the unused services" reaches every MEF rather than the selected ones (false at start).
bool& PorteeSuppressionTousMEF();
// The order of the columns (names by position) kept from one visit of the display to the next.
std::vector<std::string>& DispositionColonnesDetailMEF();

class TFicheDetailMEF : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFicheDetailMEF(QWidget* parent = nullptr);
    ~TFicheDetailMEF() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    bool VisibleEnEntrant() override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    bool Entree() const { return FEntree; }
    void RafraichirDetailMEF(bool garderSelection, bool reconstruire);
    // The row shown at a row of the grid (null for a title, the creation row or beyond the rows).
    const TLigneServiceMEF* LigneDeGrille(int32_t ligne) const;
    // The grid row of the row holding the relation; -1 when none.
    int32_t LigneGrilleDeRelation(uint32_t relation) const;
    int32_t LigneCreation() const;
    int32_t NombreLignesDonnees() const;
    // The row belongs to one MEF whose planned head count is below the row's.
    static bool EffectifSuperieurAuMEF(const TLigneServiceMEF& ligne);
    std::string TexteCellule(const std::string& colonne, const TLigneServiceMEF& ligne) const;
    std::string TexteConseil(const std::string& colonne, int32_t ligneGrille) const;

    // The edits, by the grid row, once the value is chosen or typed: true when the services changed.
    bool CreerServicesMatiere(uint32_t matiere);
    bool ChangerMatiereLigne(int32_t ligne, uint32_t matiere);
    bool ChangerDisciplineLigne(int32_t ligne, uint32_t discipline);
    bool ChangerEffectifLigne(int32_t ligne, const std::string& texte);
    bool ChangerEffectifParGroupeLigne(int32_t ligne, const std::string& texte);
    bool ChangerPonderationLigne(int32_t ligne, uint32_t ponderation);
    bool ChangerModaliteLigne(int32_t ligne, uint8_t modalite);
    // A school duration of kind 0 (class), 1 (split) or 2 (reduced), in time steps of the base.
    bool ChangerDureeEtablissementLigne(int32_t ligne, int32_t genre, int32_t pas);
    // The GEP taught hours (or the split ones), in time steps.
    bool ChangerDureeGEPLigne(int32_t ligne, bool dedoublee, int32_t pas);
    // The GEP minimum and maximum, in time steps: refused (told) when the maximum is below the minimum.
    bool ChangerDureesMinMaxLigne(int32_t ligne, int32_t pasMinimum, int32_t pasMaximum);
    void BasculerActivationLigne(int32_t ligne);

    // Handlers reached by the tests.
    void ListeDetailMefSurSuppression();
    void ListeDetailMefSurSelection();
    void ListeDetailMefBoutonCleClick();
    void ListeDetailMefMouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t x, int32_t y);
    void BasculerActivationServices();
    void BtnMasquerClick();
    void BtnSupprimerClick();
    void BtnCreerSousServiceClick();
    void MettreAJourBoutonsDetailMEF();

    TQxSkinPanel* PanelFenetreDetailMef = nullptr;
    TQxFlatBoutonImage* BtnMasquerInutiles = nullptr;
    TQxSkinListe* ListeDetailMef = nullptr;
    TQxbsSkinButton* BtnCreerSousService = nullptr;
    TQxbsSkinButton* BtnSupprimer = nullptr;

private:
    void DeclarerColonnes();
    void AppliquerOptionsColonnesDetailMEF();
    void Disposer() override;
    void PlacerBoutons();
    void DessinerTitre(const std::string& colonne, TVokStringList* l, int32_t ligne, QRect& rect);
    void DessinerCellule(const std::string& colonne, TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerCreation(const std::string& colonne, TVokStringList* l, int32_t ligne, QRect& rect);
    void SaisirCellule(const std::string& colonne, TVokStringList* l, int32_t colonneGrille, int32_t ligne,
                       TypeToucheDeValidation& finale, bool& continuer);
    QRect RectangleEcranCellule(int32_t colonneGrille, int32_t ligne) const;
    int32_t ColonneGrille(const std::string& colonne) const;
    // Each relation of the row current in turn.
    bool PourChaqueRelationDeLaLigne(int32_t ligne, const std::function<bool()>& changer);
    void MemoriserDispositionColonnes();

    bool FEntree = false;
    uint8_t FNiveauTaille = 4;
    std::vector<size_t> FOrdre;
};

// Enters the display class.
void InscrireFicDetailMEF();
