#pragma once

// The display of the classes without lessons: for one week, the ranges in which classes wait without a
// course, in a weekly grid, each with its number of classes and of students, optionally with the names of
// the classes. The ranges are the study halls' class computation for one week (placement/Permanences);
// the week and the options come back from one visit of the display to the next (ReglagesAffClasseLibre).

#include "framework/base/Crochets.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TCustomDomaine;
class TPermanence;
class TPlagePermanence;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxSkinPanel;

// What the pop-up list of the classes of a range shows: its title, one row per class or part (name and
// number of students, the row's kind), the totals; it answers a row double-clicked (from 0), -1 when its
// unfolded state changes, -2 when it closes.
struct TContenuListeClasses {
    std::string Titre;
    std::vector<std::array<std::string, 2>> Cellules;
    std::vector<uint8_t> Genres;
    bool EffectifMaximum = false;
    std::string TotalClasses, TotalEffectif;
    bool Deployee = true;
    // Where the range's cells stand on the screen: the list keeps out of their way.
    QRect Plage;
    std::function<void(int32_t)> SurChoix;
};

// What the display asks of the pop-up list of classes (lists/ui/FicVoirC).
struct CrochetsAffClasseLibre {
    // The pop-up list of classes shown, or filled again, with the content given; and hidden.
    std::function<void(const TContenuListeClasses& contenu)> AfficherListeClasses;
    std::function<void()> MasquerListeClasses;
};
VOK_CROCHETS(CrochetsAffClasseLibre, AfficherListeClasses, MasquerListeClasses);
CrochetsAffClasseLibre& CrochetsDeAffClasseLibre();

// The classes of the selected range, explained: a row per class, of kind 2 when the class itself waits,
// 1 when only some of its parts do; the parts of a class (kind 3) follow it when its unfolded state,
// which the user turns by a double click on a row of kind 1, differs from the list's.
class TAffichageListeClasseDePlageSelection {
public:
    static constexpr uint8_t ClasseParParties = 1, ClassePresente = 2, Partie = 3;

    void Montrer(TPlagePermanence* plage, const QRect& ecran);
    // No range any more (a new computation): nothing is shown.
    void Oublier();
    void ConstruireLignes();
    TContenuListeClasses Contenu() const;
    // The pop-up's answer.
    void Choix(int32_t ligne);
    TPlagePermanence* Plage() const { return FPlage; }
    const std::vector<uint32_t>& Ressources() const { return FRessources; }
    const std::vector<uint8_t>& Genres() const { return FGenres; }
    bool Deployee() const { return FDeployee; }
    // Called when the pop-up closes.
    std::function<void()> SurFermeture;

private:
    void Afficher() const;

    TPlagePermanence* FPlage = nullptr;
    QRect FEcran;
    std::vector<uint32_t> FRessources;
    std::vector<uint8_t> FGenres;
    std::vector<uint32_t> FClassesBasculees;
    bool FDeployee = true;
};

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
    TAffichageListeClasseDePlageSelection& Explication() { return FExplication; }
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
    TAffichageListeClasseDePlageSelection FExplication;
    bool FActive = false;
};

// The single instance; null when none.
TFicheAffClasseLibre* FicheAffClasseLibre();
