#pragma once

// The display "PARAM" of the tab "PROF" of the absences workgroup: the subjects the selected teachers may
// replace and, for one teacher, his priority-1 and priority-2 substitution places, weekly or for one
// fortnight, painted on a week grid. Setting any of them marks the teacher as a potential substitute.

#include "controls/lists/FormAffichageVOK.h"
#include "controls/gfx/Couleurs.h"
#include "framework/time/Semaines.h"

#include <QtGui/QImage>
#include "placement/model/OccupationAnnuelle.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxCustomGrille;
class TQxFlatBoutonImage;
class TQxRadioButton;
class TQxSkinListe;

class TFicheRemplacement : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheRemplacement(QWidget* parent = nullptr);
    ~TFicheRemplacement() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The subject choice: the candidates offered, the chosen ones out; false when cancelled.
    std::function<bool(const std::vector<uint32_t>& candidats, std::vector<uint32_t>& choisies)> ChoisirMatieres;

    void BtnToutesLesMatieresClick();
    void BtnMatieresEnseigneesClick();
    void BtnChoisirMatieresClick();
    void SupprimerMatieresSelectionnees(const std::vector<uint32_t>& matieres);
    void ChoisirPriorite(int32_t priorite);
    // Tag 6 weekly, 2 first fortnight, 3 second.
    void ChoisirFrequence(int32_t tag);
    // The drag on the grid, by cell (day column, place-of-the-day row).
    void SourisEnfoncee(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t colonne, int32_t ligne);
    void SourisDeplacee(int32_t colonne, int32_t ligne);
    void SourisRelachee();

    const std::vector<uint32_t>& MatieresListees() const { return FMatieres; }
    // Every selected teacher may replace the subject (shown black, else grey).
    bool MatiereCommune(uint32_t matiere) const;
    QWidget* PanelMatieres() const { return FPanelMatieres; }
    QWidget* PanelPlages() const { return FPanelPlages; }
    QWidget* PanelChoixQuinzaine() const { return FPanelQuinzaine; }
    QLabel* Message() const { return FMessage; }
    TQxSkinListe* ListeMatieres() const { return FListeMatieres; }
    TQxCustomGrille* Grille() const { return FGrille; }
    TQxFlatBoutonImage* BoutonPriorite(int32_t priorite) const { return priorite == 2 ? FBtnPriorite2 : FBtnPriorite1; }
    uint8_t Frequence() const { return FFrequence; }
    const TOccupationAB& Occupation() const { return FOccupation; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Disposer();
    void RemplirOccupation();
    void CalculerSemaines();
    void DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect);
    void Previsualiser();
    void AppliquerSaisie();
    void ApresChangementMatieres(bool change);
    std::vector<uint32_t> Selection() const;

    QWidget* FPanel = nullptr;
    QLabel* FTitre = nullptr;
    QWidget* FPanelMatieres = nullptr;
    TQxbsSkinButton* FBtnToutes = nullptr;
    TQxbsSkinButton* FBtnEnseignees = nullptr;
    TQxbsSkinButton* FBtnChoisir = nullptr;
    TQxSkinListe* FListeMatieres = nullptr;
    QWidget* FPanelPlages = nullptr;
    QWidget* FPanelChoix = nullptr;
    TQxFlatBoutonImage* FBtnPriorite1 = nullptr;
    TQxFlatBoutonImage* FBtnPriorite2 = nullptr;
    QLabel* FLabelPriorite1 = nullptr;
    QLabel* FLabelPriorite2 = nullptr;
    QWidget* FPanelQuinzaine = nullptr;
    TQxRadioButton* FHebdomadaire = nullptr;
    TQxRadioButton* FQuinzaine1 = nullptr;
    TQxRadioButton* FQuinzaine2 = nullptr;
    TQxCustomGrille* FGrille = nullptr;
    QLabel* FMessage = nullptr;
    bool FDisposition = false;

    std::vector<uint32_t> FMatieres;
    std::vector<std::vector<uint32_t>> FMatieresParProfesseur;
    uint32_t FProfesseur = 0;
    bool FRemplacantPotentiel = false;
    int32_t FPriorite = 1;
    uint8_t FFrequence = 3; // bit 1 first fortnight, bit 2 second
    TypeDomaineHebdomadaire FSemainesQ1, FSemainesQ2, FSemainesSaisie;
    TOccupationAB FOccupation, FSauvegarde;
    bool FSaisie = false, FEffacement = false;
    int32_t FDebutColonne = 0, FDebutLigne = 0, FColonne = 0, FLigne = 0;
    // The mark of a place holding a course of the teacher.
    QImage FFicheCours;
};

// The colours of the priority-1 and priority-2 slots (Windows colour values), paler with the colour-blind option.
TColor CouleurPrioriteUn();
TColor CouleurPrioriteDeux();

// The display class entered for the workgroup tree.
void InscrireFicheRemplacement();
