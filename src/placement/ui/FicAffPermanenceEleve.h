#pragma once

// The display of the students in study hall for one week: the ranges of the week in a timetable grid with
// their numbers of students and classes, for the board regimes checked, and the students of the range the
// user clicks, by class, for the exit regimes checked. Its computation is the placement's study halls
// (placement/Permanences); the settings come back from one visit of the display to the next.

#include "framework/base/Crochets.h"
#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TContextePlacement;

class QLabel;
class TCustomDomaine;
class TInfosElevesPermanence;
class TListeCheckBoxArticles;
class TPermanence;
class TPlagePermanence;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanelTitre;
class TQxbsSkinButton;

// What the display asks of later units.
struct CrochetsAffPermanenceEleve {
    // Prints the student list of the display under a print definition of a genre, with a title key.
    std::function<void(const std::string& definition, const std::string& genre, const std::string& titre)>
        ImprimerListe;
    // Its print form is there.
    std::function<bool()> ListeImprimable;
};
VOK_CROCHETS(CrochetsAffPermanenceEleve, ImprimerListe, ListeImprimable);
CrochetsAffPermanenceEleve& CrochetsDeAffPermanenceEleve();

// What the display keeps between two visits, cleared at start-up.
struct TReglagesPermanenceEleve {
    int32_t Semaine = 0;
    uint8_t Motifs = 7;
    uint8_t OptionsPlages = 7;
    std::vector<uint32_t> Regimes, RegimesSortie;
};
// Those the context keeps (its Fenetres.ReglagesPermanenceEleve), null while none are kept.
const TReglagesPermanenceEleve* ReglagesPermanenceEleve(const TContextePlacement& contexte);

class TFicheAffPermanenceEleve : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffPermanenceEleve(QWidget* parent = nullptr);
    ~TFicheAffPermanenceEleve() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}

    TPermanence* Permanence() const { return FPermanence.get(); }
    void RecalculerAffichage(bool silencieux);
    int32_t SemaineChoisie() const;
    void FixerSemaine(int32_t semaine);
    uint8_t MotifsCoches() const;
    uint8_t OptionsPlagesCochees() const;
    std::vector<uint32_t> RegimesCoches() const;
    std::vector<uint32_t> RegimesSortieCoches() const;

    // The range at a place of the week; null when none.
    TPlagePermanence* PlageALaPlace(int32_t jour, int32_t place) const;
    TPlagePermanence* PlageSelectionnee() const { return FPlageSelectionnee; }
    void SelectionnerPlage(int32_t jour, int32_t place);
    // "students (classes)" of a range, as its block shows it.
    static std::string TexteBloc(TPlagePermanence& plage);
    // The title of a day column.
    std::string TitreJour(int32_t jour) const;
    bool JourFerie(int32_t jour) const;
    // How many times the week was computed (the exit regimes only refill the list).
    int32_t NombreCalculs() const { return FNombreCalculs; }

    // Handlers.
    void CBOptionsMouseUp();
    void RegimesSortieChanges();
    void RemplirListeEleves();
    void BoutonImprimerClick();

    TCustomDomaine* ObjetChoixSemaine() const { return FChoixSemaine; }
    TQxCustomGrille* GrillePlagesPermanence() const { return FGrille; }
    TQxSkinListe* ListeEleves() const { return FListe; }
    TQxSkinPanelTitre* TitreListeEleves() const { return FTitreListe; }
    const TInfosElevesPermanence& InfosEleves() const { return *FInfos; }
    TListeCheckBoxArticles& CasesRegimes() const { return *FRegimes; }
    TListeCheckBoxArticles& CasesRegimesSortie() const { return *FRegimesSortie; }
    TQxSkinCheckBox* CaseMotif(int32_t bit) const { return FMotifs[size_t(bit)]; }
    TQxSkinCheckBox* CaseOptionPlage(int32_t bit) const { return FOptions[size_t(bit)]; }
    QLabel* LabelNbRegimes() const { return FLabelNbRegimes; }
    QLabel* LabelNbRegimesSortie() const { return FLabelNbRegimesSortie; }
    TQxbsSkinButton* BoutonImprimer() const { return FBoutonImprimer; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    void ActualiserTitres();
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    void DessinerEleve(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitreListe(int32_t colonne, QRect& rect);
    int32_t PlacesParJour() const;

    QWidget* FPanel = nullptr;
    TCustomDomaine* FChoixSemaine = nullptr;
    TQxCustomGrille* FGrille = nullptr;
    QWidget* FOptionsPanel = nullptr;
    QWidget* FPanelRegimes = nullptr;
    QWidget* FPanelRegimesSortie = nullptr;
    std::vector<TQxSkinCheckBox*> FMotifs, FOptions;
    QLabel* FLabelNbRegimes = nullptr;
    QLabel* FLabelNbRegimesSortie = nullptr;
    TQxbsSkinButton* FBtnSelecRegimes = nullptr;
    TQxbsSkinButton* FBtnSelecRegimesSortie = nullptr;
    TQxSkinPanelTitre* FTitreListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxbsSkinButton* FBoutonImprimer = nullptr;
    std::unique_ptr<TPermanence> FPermanence;
    std::unique_ptr<TInfosElevesPermanence> FInfos;
    std::unique_ptr<TListeCheckBoxArticles> FRegimes, FRegimesSortie;
    TPlagePermanence* FPlageSelectionnee = nullptr;
    int32_t FNombreCalculs = 0;
};

// The single instance; null when none.
TFicheAffPermanenceEleve* FicheAffPermanenceEleve();
