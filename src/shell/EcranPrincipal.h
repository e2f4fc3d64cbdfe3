#pragma once

#include <QtWidgets/QWidget>

#include <memory>
#include <string>

class QLabel;
class TCalculDureesCours;
class QMenuBar;
class TAffichageVOK;
class TObjetAffichage;
class TQxControleCollectionAffichage;
class TQxControleOngletsEtAffichages;
class TQxFlatBoutonImage;
class TQxSkinPanelArrondi;

// The program's main window: for now its frame (caption, placement, closing); the toolbar, the workgroups
// and the displays come to fill it. Created hidden first among the resident forms; shown by the start-up.
class TEcranPrincipal : public QWidget {
    Q_OBJECT

public:
    TEcranPrincipal();
    ~TEcranPrincipal() override;

    // Sets the caption from the program, the consultation mode and the main base.
    void RafraichirTitre();
    static std::string Titre();
    // The placement of a first start: the top left, 80 % of the screen's width and height.
    static QRect PlacementParDefaut(const QSize& ecran);

    // The main menu shown (MenuDebut or MenuCharge of the main menu form); null takes it off.
    void SetMenu(QMenuBar* menu);
    QMenuBar* Menu() const { return FMenu; }
    // The period strip of the main menu form, over the client zone.
    void PlacerBandePeriodes(QWidget* bande);

    QLabel* LabelTestPolice;
    QWidget* PanelCommandeNavigation;
    QWidget* PanelCommandes;
    TQxFlatBoutonImage* OpenBtn;
    TQxFlatBoutonImage* ReouvreBtn;
    TQxFlatBoutonImage* RechercheBtn;
    TQxFlatBoutonImage* SaveBtn;
    TQxFlatBoutonImage* PrintBtn;
    TQxFlatBoutonImage* BtnCourrier;
    TQxFlatBoutonImage* BtnSMS;
    QWidget* PanelZoneClient;
    // The totals of course durations, made with the window.
    std::unique_ptr<TCalculDureesCours> DureesCours;

    // ---- workgroups, tabs and displays (workgroups/EcranGroupesDeTravail.cpp) ----
    QWidget* PanelCommandesGroupesDeTravail = nullptr;
    TQxControleCollectionAffichage* QxControleGroupesDeTravail = nullptr;
    TQxControleOngletsEtAffichages* QxControleOngletsEtAffichages = nullptr;
    // The rounded panel in which display forms are placed.
    TQxSkinPanelArrondi* SkinPanelArrondi = nullptr;
    // The two strips and the rounded panel, bound to the application's workgroups.
    void CreerNavigation();
    // The command row, the workgroup strip beside it and, while a base is loaded, the tab strip below.
    void DisposerCommandes();
    void ActiverAffichage(TAffichageVOK* affichage, QWidget* panneau);
    void ActiverGroupeDeTravailCourant();
    // The workgroups' part of a load or close of the main base.
    void SuivreChargementGroupes();
    void QxControleGroupesDeTravailPageActivate(TObjetAffichage* objet);
    // The family menu: the tag 0 opens the families' parameters, another chooses that family for the
    // current genre in the current workgroup.
    void MenuFamilleClick(int32_t tag);
    // The council session period of the teacher lists, by its position.
    void MenuPeriodeSessionClick(int32_t tag);

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // FormCloseQuery: false while an entry stays open or the base's closing is refused.
    bool PeutFermer();
    bool FPlacementRestaure = false;
    QMenuBar* FMenu = nullptr;
};

// The flat image buttons of the command panel, in the main window's panel.
void CreerBoutonsCommandes(TEcranPrincipal& ecran);

// The main window, null outside the program's run.
TEcranPrincipal* EcranPrincipal();

// Set from the main window at start: true when the screen runs at 96 dots per inch (small fonts).
extern bool PetitesPolices;
// 16 pixels of Times New Roman measure 12 points exactly at 96 dots per inch.
bool PolicesPetitesPourResolution(double pointsParPouce);
