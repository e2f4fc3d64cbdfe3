#pragma once

#include "controls/buttons/VclBtns.h"
#include "controls/base/VclPanel.h"
#include "framework/base/AfficherMessage.h"

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QScrollBar;

// The default message box: a first-in, first-out queue of boxes, each shown in a plain dialog that borrows
// the panels of one holder form.

// Caption texts and button captions of the box.
namespace TextesMessage {
inline constexpr const char* Information = "Information";
inline constexpr const char* Confirmation = "Confirmation";
inline constexpr const char* Conseil = "Conseil";
inline constexpr const char* AideFenetre = "Aide";
inline constexpr const char* Alerte = "Alerte";
inline constexpr const char* Oui = "&Oui";
inline constexpr const char* Non = "&Non";
inline constexpr const char* Annuler = "Annuler";
inline constexpr const char* OK = "Fermer";
inline constexpr const char* Valider = "Valider";
inline constexpr const char* OuiPourTous = "Oui pour tous";
inline constexpr const char* NonPourTous = "Non pour tous";
} // namespace TextesMessage

// The holder form: never shown; its panels are lent to each box and given back.
class TVokMessageJPEG : public QWidget {
    Q_OBJECT

public:
    TVokMessageJPEG();

    TVokPanel* PanelTitreTexteScrollbar;
    TVokPanel* PanelTitreEtTexte;
    QLabel* LabelTitre;
    QLabel* LabelTexte;
    QScrollBar* ScrollBarTitreEtTexte;
    TVokPanel* PanelPourLesImages;
    QLabel* ImageInformationND;
    QLabel* ImageConfirmationND;
    QLabel* ImageAideND;
    TVokPanel* PanelPourLesBoutons;
    TVokSpeedButton* BoutonMDBYes;
    TVokSpeedButton* BoutonMDBNo;
    TVokSpeedButton* BoutonMDBCancel;
    TVokSpeedButton* BoutonMDBOk;
    TVokSpeedButton* BoutonMDBYesToAll;
    TVokSpeedButton* BoutonMDBNoToAll;
    int LargeurBoutonsPlaces = 0;

    // Shows the button left of those already placed.
    void PlacerBouton(TVokSpeedButton* bouton);
    // Takes back the panels lent to a box.
    void ReprendrePanneaux();
};

// One box: its controls are built in code, it aligns the panels lent to it, and its title bar and Escape
// without a cancel button close nothing but through the title bar (result 2).
class TVokMessageForm : public QDialog {
    Q_OBJECT

public:
    // Made over the window in front (its parent), which the window manager shows it a dialog of.
    explicit TVokMessageForm(QWidget* parent = nullptr);
    // Should its parent go while it is shown, the panels lent to it are given back first.
    ~TVokMessageForm() override;
    void reject() override;
    // The caller's panel shown in the box.
    QPointer<QWidget> PanneauPrete;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
};

// The layout of a box without panel, from the height of both labels at a width.
struct TDispositionMessage {
    int H = 0;                  // labels' heights + 23, at the width finally used
    bool BarreDefilement = false;
    int LargeurLabels = 408;
    int HauteurClient = 0;
    int HauteurPanneau = 0;
};
TDispositionMessage CalculerDispositionMessage(const std::function<int(int largeur)>& hauteurLabels,
                                               int largeurBarre);

int32_t AfficherMessageParDefaut(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                                 uint8_t boutons, PanneauMessage panneau, int32_t reserve1, int32_t reserve2,
                                 int32_t reserve3, bool afficherMaintenant);
void AjouterMessageEnAttente(const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                             QWidget* panneau);
int32_t AfficherMessagesEnAttente();
std::unique_ptr<TVokMessageForm> CreerFormeMessage(const std::string& texte, const std::string& titre,
                                                   uint8_t genre, uint8_t boutons, QWidget* panneau);
// The holder form of the module (created on first use, freed with the application).
TVokMessageJPEG& FormeMessages();
size_t NombreMessagesEnAttente();

// The word before " - " in the caption: the program file's name until the shell sets its own.
void FixerMotTitreMessage(const QString& mot);
QString MotTitreMessage();

// How a box is shown modally: its modal loop by default. Tests replace it for the time of a scope.
using TMontrerMessage = std::function<int(TVokMessageForm& forme)>;
class MontreurMessageTemporaire {
public:
    explicit MontreurMessageTemporaire(TMontrerMessage montrer);
    ~MontreurMessageTemporaire();
    MontreurMessageTemporaire(const MontreurMessageTemporaire&) = delete;
    MontreurMessageTemporaire& operator=(const MontreurMessageTemporaire&) = delete;

private:
    TMontrerMessage FPrecedent;
};
