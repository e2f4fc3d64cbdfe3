#pragma once

// The teaching panel of a teacher: the post (discipline, function, status, support and its nature, the
// contribution and a comment), the weekly teaching hours by subject, classes and weighting with their total,
// the complementary personal activities, the complementary service in another establishment and the
// overtime statement. One panel at a time, moved into the display that integrates it; it always shows the
// first selected teacher and writes every change at once.

#include "lists/DetailHeuresEnseignement.h"

#include "framework/base/Crochets.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class TQxFlatBoutonImage;
class TQxSkinListe;
class TVokPanel;

// One complementary personal activity of a teacher.
struct TActiviteComplementaire {
    std::string Libelle; // the short label of its AHE type
    bool Academique = false;
    double Duree = 0; // days
};

// What the panel reads of units built later.
struct CrochetsEnseignementProfesseur {
    // The services list's option that shows the courses of coefficient 0.
    std::function<bool()> AfficherPonderationNulle;
    // The settings box of the services list; true when validated.
    std::function<bool()> ReglerListeServices;
    // The teacher's activities, in the order of the teacher-AHE relations.
    std::function<std::vector<TActiviteComplementaire>(uint32_t professeur)> ActivitesComplementaires;
};
VOK_CROCHETS(CrochetsEnseignementProfesseur, AfficherPonderationNulle, ReglerListeServices, ActivitesComplementaires);
CrochetsEnseignementProfesseur& CrochetsDeLEnseignementProfesseur();

// The overtime statement's first line for an overtime (days): incomplete below -1 minute, the overtime
// above 1 minute, else complete.
std::string TexteHSA(double hsa);

class TFicheAffichageInfosProfesseurEnseignement : public QWidget {
public:
    explicit TFicheAffichageInfosProfesseurEnseignement(QWidget* parent = nullptr);
    ~TFicheAffichageInfosProfesseurEnseignement() override;

    // The shown teacher's data filled again.
    void RemplirInfosEnseignementProfesseurCourant();
    // The first selected teacher made current again, with its information record; its number, 0 for none.
    uint32_t ReactualiserSelectionProfesseur();
    const TDetailHeuresEnseignement& Detail() const { return FDetail; }
    const std::vector<TActiviteComplementaire>& Activites() const { return FActivites; }

    // What the user does, as the controls call it.
    void CBDisciplineChange();
    void CBFonctionChange();
    void CBNatureSupportChange();
    void CBStatutChange();
    void CBSupportChange();
    void ComboBoxEtablissementVSChange();
    void BtnDisciplineClick();
    void BtnFonctionClick();
    void BtnNatureSupportClick();
    void BtnStatutClick();
    void BtnEtablissementVSClick();
    void VokPanelApprtDblClick();
    void PanelDureeServiceComplementaireDblClick();
    void PanelCommentaireDblClick();
    // The group boxes share the height left by the others; the lists are laid out again.
    void Disposer();

    QWidget* PanelInfosProfesseurEnseignement = nullptr;
    QGroupBox *VokPanelPresentationPoste, *VokPanelDetailHeures, *VokPanelAHE, *VokPanelComplementService;
    QComboBox *CBDiscipline, *CBFonction, *CBNatureSupport, *CBStatut, *CBSupport, *ComboBoxEtablissementVS;
    TQxFlatBoutonImage *BtnDiscipline, *BtnNatureSupport, *BtnStatut, *BtnFonction, *BtnEtablissementVS;
    TVokPanel *PanelCommentaire, *VokPanelApprt, *PanelDureeServiceComplementaire;
    QWidget* PanelListeHeures = nullptr;
    TQxSkinListe *ListeDetailHeures, *ListeTotaliteHeures;
    QWidget* PanelAHEProfesseur = nullptr;
    TQxSkinListe *ListeAHEProfesseur, *ListeTotaliteAHEProfesseur;
    QWidget* PanelHSA = nullptr;
    QLabel *LabelHSA, *LabelDefinitionHSA, *LabelDefinitionHSASuite;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void RemplirCombos();
    void SelectionnerCombos();
    void DisposerListes();
    void ActualiserHSA();
    void RafraichirListeProfesseurs();
    void ChoisirDansEdition(bool (*choisir)(QPoint), QWidget* bouton, bool nature);

    TDetailHeuresEnseignement FDetail;
    std::vector<TActiviteComplementaire> FActivites;
    uint32_t FProfesseur = 0;
    bool FConsultation = false;
};

// The panel created (a leftover one freed first) and moved into the panel, unless already integrated.
void IntegrerEnseignementProfesseur(QWidget* panel);
// The panel taken back into its form and freed.
void RetirerEnseignementProfesseur();
// 5 pixels inside its parent.
void PlacerEnseignementProfesseur();
void ActualiserEnseignementProfesseur();
// The integrated panel, else null.
TFicheAffichageInfosProfesseurEnseignement* FicheEnseignementProfesseur();
