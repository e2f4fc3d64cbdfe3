#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>

class QLabel;
class TQxbsSkinButton;
class TQxSkinCheckBox;
class TQxSkinMemo;

// The about box: about the program (picture, version, copyright, the maker's contact details) or about
// the open base (its path, the version that wrote it, the date and size of its file, and a free comment
// kept in the base). Made for one showing by its caller, which sets the mode and runs it modally.
class TAboutBox : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    static constexpr uint8_t ModeProgramme = 0;
    static constexpr uint8_t ModeBase = 1;
    // The longest comment a base keeps.
    static constexpr int LongueurMaxCommentaire = 255;

    // FormCreate.
    explicit TAboutBox(QWidget* owner = nullptr);

    uint8_t Mode = ModeProgramme;

    QLabel* Image1;
    QWidget* PanelPropos;
    QWidget* PanelProposVok;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Commentaires;
    QLabel* Societe;
    QLabel* BoitePostale;
    QLabel* Ville;
    QLabel* Telephone;
    QLabel* Fax;
    QLabel* FaxCode;
    QLabel* LabelSiteWeb;
    QLabel* LabelEMail;
    QWidget* PanelProposBase;
    QWidget* Panel4;
    QLabel* NomDeLaBase;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label13;
    TQxSkinMemo* MemoApropos;
    TQxSkinCheckBox* CheckBoxAfficherAPropos;
    TQxbsSkinButton* BtnOk;

    // The size of a base file as the box writes it: bytes below 1024, else the size divided by 1024 plus
    // one, followed by the unit.
    static std::string TexteTaille(uintmax_t octets);

protected:
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    // Enter and Escape that no control took close the box as its button does.
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void FormShow();
    void BtnOKClick();

    std::string FCommentaireMemorise;
    bool FMontre = false;
};

// The user's choice that the save under a new name shows the about-the-base box first (false when never
// chosen).
bool AfficherAProposAvantEnregistrementSous();
void FixerAfficherAProposAvantEnregistrementSous(bool afficher);

// Runs the box modally in that mode, over the main window.
void ExecuterAPropos(uint8_t mode);

// Fills the save-as hook that shows the box first when the user wants it.
void InscrireAPropos();
