#pragma once

// The display of the classes without lessons: for one week, the ranges in which classes wait without a
// course, in a weekly grid, each with its number of classes and of students, optionally with the names of
// the classes. The ranges are the study halls' class computation for one week (placement/Permanences);
// the week and the options come back from one visit of the display to the next.

#include "shell/workgroups/FormAffichageVOK.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class TCustomDomaine;
class TPermanence;
class TPlagePermanence;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxSkinPanel;

// What the display keeps between two visits, cleared at start-up.
struct TReglagesClasseLibre {
    int32_t Semaine = 0;
    uint8_t Motifs = 7;
    uint8_t Plages = 7;
};
std::optional<TReglagesClasseLibre>& ReglagesClasseLibre();

class TFicheAffClasseLibre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffClasseLibre(QWidget* parent = nullptr);
    ~TFicheAffClasseLibre() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}

    // Computes the ranges of the week with the options checked; `sansDessin` when the caller redraws.
    void Calculer(bool sansDessin);
    TPermanence* Permanence() const { return FPermanence.get(); }
    int32_t SemaineChoisie() const;
    void FixerSemaine(int32_t semaine);
    uint8_t MotifsCoches() const;
    uint8_t PlagesCochees() const;
    bool Active() const { return FActive; }

    // The range at a day (column) and a place of the day; null when none.
    TPlagePermanence* PlageALaPlace(int32_t jour, int32_t place) const;
    TPlagePermanence* PlageSelectionnee() const { return FPlageSelectionnee; }
    void GrillePlagesPermanenceSurGrilleMouseUp(int32_t jour, int32_t place);
    // The title of a day column, and whether that day of the chosen week is a public holiday.
    std::string TitreJour(int32_t jour) const;
    bool JourFerie(int32_t jour) const;
    // "classes (students)" of a range.
    static std::string TexteNombres(TPlagePermanence& plage);
    // The lines a block shows with the class names when `lignes` fit: the counts, then the names; when
    // names are left out, the last line ends with "+  " at its right (second of the pair).
    static std::vector<std::pair<std::string, std::string>> LignesBloc(TPlagePermanence& plage, int32_t lignes);

    // Handlers.
    void CBOptionsMouseUp() { Calculer(false); }

    TCustomDomaine* ObjetChoixSemaine() const { return FChoixSemaine; }
    TQxCustomGrille* GrillePlagesPermanence() const { return FGrille; }
    TQxSkinCheckBox* CaseMotif(int32_t bit) const { return FMotifs[size_t(bit)]; }
    TQxSkinCheckBox* CasePlage(int32_t bit) const { return FPlages[size_t(bit)]; }
    TQxSkinCheckBox* CBAvecNomClasse() const { return FAvecNomClasse; }
    TQxSkinPanel* PanelRamassage() const { return FPanelRamassage; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    void ActualiserTitres();
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    bool SelectionDansPlage(TPlagePermanence& plage) const;
    int32_t PlacesParJour() const;

    QWidget* FPanel = nullptr;
    TCustomDomaine* FChoixSemaine = nullptr;
    QWidget* FOptionsPanel = nullptr;
    std::vector<TQxSkinCheckBox*> FMotifs, FPlages;
    TQxSkinCheckBox* FAvecNomClasse = nullptr;
    TQxSkinPanel* FPanelRamassage = nullptr;
    QWidget* FLegende = nullptr;
    TQxCustomGrille* FGrille = nullptr;
    std::unique_ptr<TPermanence> FPermanence;
    TPlagePermanence* FPlageSelectionnee = nullptr;
    bool FActive = false;
};

// The single instance; null when none.
TFicheAffClasseLibre* FicheAffClasseLibre();
