#pragma once

#include "controls/skin/QxSkinPanel.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class TPanneauImprimante;
class TProprietes;
class TQRVCLReport;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinListeParametrable;
class TQxSkinRadioButton;
class TQxSkinTransfert;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxbsSkinPageControl;
class TQxbsSkinTabSheet;

// The settings side of the list print forms: printer, paper, copies, black and white, font and size,
// orientation, margins per orientation held above the printer's minimums, header and footer choices, the rows
// to print (selection, extraction, all), the column chooser and two tabs of the form's own options, and the
// buttons. Every choice goes at once into the report named by Etat; the choices are kept in the form's
// property set between uses.
class TQxSkinImprimante : public TQxSkinPanel {
    Q_OBJECT

public:
    explicit TQxSkinImprimante(QWidget* parent = nullptr);
    ~TQxSkinImprimante() override;

    // ---- what it drives ----
    TQRVCLReport* Etat() const { return FEtat; }
    void SetEtat(TQRVCLReport* etat);
    TQxSkinListeParametrable* ListeParametrable = nullptr;

    // ---- texts ----
    void SetA_Titre(const std::string& texte);
    void SetA_TitrePage(const std::string& texte);
    void SetA_TitrePrecisPage(const std::string& texte);
    void SetA_PiedPage(const std::string& texte);
    void SetA_NomEtablissement(const std::string& texte);
    std::string A_TitrePage() const { return FTitrePage; }
    std::string A_PiedPage() const { return FPiedPage; }

    // ---- choices ----
    bool ImprimerNoirEtBlanc() const { return FNoirEtBlanc; }
    void SetImprimerNoirEtBlanc(bool valeur);
    bool SelectionPortrait() const { return FPortrait; }
    void SetSelectionPortrait(bool portrait);
    void SetMiseEnPageAffichage(bool visible);
    void SetMargesAffichage(bool visible);
    void SetPoliceAffichage(bool visible);
    void SetRessourcesAffichage(bool visible);
    bool EnteteAffichage() const { return FEntete; }
    void SetEnteteAffichage(bool valeur);
    bool PiedAffichage() const { return FPied; }
    void SetPiedAffichage(bool valeur);
    bool RessourceSelection() const { return FRessources[0]; }
    bool RessourceExtraction() const { return FRessources[1]; }
    bool RessourceTout() const { return FRessources[2]; }
    void SetRessourceSelection(bool valeur);
    void SetRessourceExtraction(bool valeur);
    void SetRessourceTout(bool valeur);
    void SetContenu_Affichage(bool visible);
    void SetOptions_Affichage(bool visible);
    void SetOptions2_Affichage(bool visible);
    int32_t TailleFontMin() const { return FTailleMin; }
    // Accepted from 1 to 39 only; lowered to the maximum when above it.
    void SetTailleFontMin(int32_t taille);
    int32_t TailleFontMax() const { return FTailleMax; }
    // Accepted from 1 to 39 only; raised to the minimum when below it.
    void SetTailleFontMax(int32_t taille);
    bool DateAffichage() const { return FDate; }
    void SetDateAffichage(bool valeur);
    bool NumeroPageAffichage() const { return FNumeroPage; }
    void SetNumeroPageAffichage(bool valeur);
    bool EtablissementAffichage() const { return FEtablissement; }
    void SetEtablissementAffichage(bool valeur);
    void SetBandeauTitreAffichage(bool visible);
    // Shown only where the user may send mail (in consultation, with the right to mail).
    bool BoutonMailAffichage() const { return FBoutonMail; }
    void SetBoutonMailAffichage(bool visible);
    void SetB_DetailRessources(bool visible);
    std::string DetailSelection, DetailExtraction, DetailTout;

    // ---- events ----
    std::function<void(QObject* sender)> OnInitialiserLesParametres;
    std::function<void(QObject* sender, uint32_t numeroBouton)> OnClickButton;
    std::function<void(QObject* sender)> PortraitOnClickButton, PaysageOnClickButton, NoirEtBlancOnClickButton;
    std::function<void(QObject* sender)> MargeHautOnExit, MargeBasOnExit, MargeGaucheOnExit, MargeDroiteOnExit;
    std::function<void(QObject* sender, TQxSkinTransfert* selection)> OnDefinirContenuListe;
    std::function<void(QObject* sender)> OnVokSelectionListeChange;
    std::function<bool(QObject* sender, uint32_t element)> OnVokSelectionSurRequetePassage;
    std::function<bool(QObject* sender)> OnVokSelectionSurAutoriserBoutonBas, OnVokSelectionSurAutoriserBoutonHaut;
    std::function<void(QObject* sender, TQxSkinTransfert* selection, uint32_t inf, uint32_t sup)>
        OnVokSelectionClickBoutonBas, OnVokSelectionClickBoutonHaut;
    std::function<void(QObject* sender)> OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick;
    std::function<void(QObject* sender)> MailOnClickButton, ConfigurationOnClickButton;

    // ---- controls ----
    TQxSkinPanel* BandeauTitre = nullptr;
    // The printer panel of the print dialogs; the pointers below are its controls.
    TPanneauImprimante* PanneauImprimante = nullptr;
    QLabel* LibelleImprimante = nullptr;
    QLabel* NomImprimante = nullptr;
    QLabel* LibelleFormat = nullptr;
    QLabel* NomFormat = nullptr;
    QLabel* LibelleCopies = nullptr;
    TQxbsSkinComboBox* ListeCopies = nullptr;
    TQxSkinCheckBox* CaseNoirEtBlanc = nullptr;
    TQxbsSkinButton* BoutonConfiguration = nullptr;
    TQxSkinGroupBox* GroupeRessources = nullptr;
    TQxSkinRadioButton* RadioSelection = nullptr;
    TQxSkinRadioButton* RadioExtraction = nullptr;
    TQxSkinRadioButton* RadioTout = nullptr;
    QLabel* LibelleDetail = nullptr;
    QLabel* TexteDetail = nullptr;
    TQxbsSkinPageControl* PageControl = nullptr;
    std::array<TQxbsSkinTabSheet*, 4> Onglets{};
    TQxSkinPanel* LigneMiseEnPage = nullptr;
    TQxSkinGroupBox* GroupePolice = nullptr;
    TQxbsSkinComboBox* ListePolices = nullptr;
    QLabel* LibelleTaille = nullptr;
    TQxbsSkinComboBox* ListeTailles = nullptr;
    TQxSkinGroupBox* GroupeOrientation = nullptr;
    TQxSkinRadioButton* RadioPortrait = nullptr;
    TQxSkinRadioButton* RadioPaysage = nullptr;
    QLabel* ImagePortrait = nullptr;
    QLabel* ImagePaysage = nullptr;
    TQxSkinGroupBox* GroupeMarges = nullptr;
    // Top, bottom, left, right.
    std::array<QLabel*, 4> LibellesMarges{};
    std::array<TQxbsSkinEdit*, 4> EditMarges{};
    TQxSkinGroupBox* GroupeEntetePied = nullptr;
    QLabel* LibelleEntete = nullptr;
    QLabel* LibelleTitrePage = nullptr;
    QLabel* LibellePiedPage = nullptr;
    TQxSkinCheckBox* CaseDate = nullptr;
    TQxSkinCheckBox* CaseNumeroPage = nullptr;
    TQxSkinCheckBox* CaseEtablissement = nullptr;
    TQxSkinCheckBox* CaseEntete = nullptr;
    TQxSkinCheckBox* CasePied = nullptr;
    TQxbsSkinEdit* EditTitrePage = nullptr;
    TQxbsSkinEdit* EditPied = nullptr;
    TQxSkinGroupBox* GroupeContenu = nullptr;
    TQxSkinTransfert* VokSelection = nullptr;
    TQxSkinPanel* PanneauOptions = nullptr;
    TQxSkinPanel* PanneauAutresOptions = nullptr;
    TQxSkinPanel* BandeBoutons = nullptr;
    TQxbsSkinButton* BoutonApercu = nullptr;
    TQxbsSkinButton* BoutonImprimer = nullptr;
    TQxbsSkinButton* BoutonFermer = nullptr;
    TQxbsSkinButton* BoutonMail = nullptr;

    // ---- services for the forms ----
    void AjouterOption(QWidget* controle);
    // A form's frame at the top of the panel, above the printer (none: the frame given before goes back to
    // its form, hidden).
    void AjouterCadre(QWidget* cadre);
    void AjouterAutreOption(QWidget* controle);
    void LibelleSelection(const QString& texte);
    void LibelleExtraction(const QString& texte);
    void LibelleTout(const QString& texte);
    void VisibleTout(bool visible);
    // The three resource choices one under the other, in a frame twice as high (long captions).
    void EmpilerChoixRessources(bool empiles);
    void AutoriserChoixSelection(bool autorise);
    void AutoriserChoixExtraction(bool autorise);
    void AutoriserChoixTout(bool autorise);
    void CocherSelection(bool coche);
    void CocherExtraction(bool coche);
    void CocherTout(bool coche);
    bool ToutCoche() const;
    void AutoriserMarges(bool autorise);
    void AutoriserPaysage(bool autorise);
    void AutoriserEntete(bool autorise);
    int32_t TailleFont() const;
    void NombreRessourcesSelection(int32_t nombre, bool afficherNombre);
    void NombreRessourcesExtraction(int32_t nombre, bool afficherNombre);
    void NombreRessourcesTout(int32_t nombre, bool afficherNombre);

    // ---- life ----
    // The end of the form's building: the lists filled, the defaults, the translated texts, the printer read.
    void Loaded();
    void InitialiserParametres(bool avecEvenement);
    void LireParametresImprimante(bool avecCopiesEtOrientation);
    void Traduire();
    void Disposer();
    bool Disponible() const { return FDisponible; }
    bool ChargementEnCours() const { return FChargement; }
    // The side's margin edit left: its text raised to the printer's minimum, the report's margin set.
    void QuitterMarge(int32_t cote);

    // ---- stored options, under "OptionsTQxSkinImprimante" ----
    void EnregistrerOptions(TProprietes* proprietes);
    void ChargerOptions(TProprietes* proprietes, bool leverSiAbsent);

    // The printer's minimum margins (millimetres, one decimal) of the orientation: top, bottom, left, right.
    static std::array<double, 4> MargesMinimales(bool portrait);
    // Tenths of millimetres as digits, shown as centimetres "d,dd".
    static QString TexteMargeAffiche(const std::string& dixiemes);
    std::string TexteMargeStocke(int32_t cote, bool portrait) const
    {
        return FMargesStockees[static_cast<size_t>(cote * 2 + (portrait ? 0 : 1))];
    }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ChoisirOrientation(bool portrait, QObject* emetteur);
    void AppliquerTaille();
    void AppliquerPolice();
    void ChoixRessourceClique(int32_t index, QObject* emetteur);
    void RafraichirDetail();
    void CliquerBouton(TQxbsSkinButton* bouton, uint32_t numero);
    void CliquerMail();
    void CliquerConfiguration();
    void DonnerLargeurImprimable();
    void SousGardeOccupe(const std::function<void()>& action);
    void RemplirTailles();
    void BornesTaillesChangees();
    bool CourrierPermis() const;

    TQRVCLReport* FEtat = nullptr;
    QWidget* FCadre = nullptr;
    std::string FTitrePage, FPiedPage;
    bool FNoirEtBlanc = false;
    bool FPortrait = false;
    bool FEntete = false, FPied = false;
    std::array<bool, 3> FRessources{true, false, false};
    std::array<int32_t, 3> FNombres{};
    int32_t FTailleMin = 1, FTailleMax = 40;
    bool FDate = true, FNumeroPage = true, FEtablissement = false;
    bool FBoutonMail = false;
    bool FDetailRessources = false;
    bool FChoixEmpiles = false;
    bool FRessourcesAffichage = false;
    bool FDisponible = false;
    bool FFerme = false;
    bool FChargement = false;
    // Per side (top, bottom, left, right) and orientation (portrait, landscape).
    std::array<std::string, 8> FMargesStockees;
};
