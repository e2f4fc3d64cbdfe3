#pragma once

// "Paramètres de connexion": the window in which the user states how mail leaves (sender, server, port,
// authentication) and the proxy the SMS gateway is reached through, and tests the connection to the server.
// The stored password is never shown: its field stays empty (a placeholder says one is kept) and the password
// changes only when the user types one.

#include "controls/forms/QxFormArrondie.h"
#include "framework/services/ListeObjetTriable.h"

#include <string>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxbsSkinButton;
class TQxbsSkinEdit;

class TFicheParametreInternet : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheParametreInternet(QWidget* owner = nullptr);

    TQxSkinGroupBox* GroupeExpediteur = nullptr;
    QLabel* LabelName = nullptr;
    QLabel* LabelEmail = nullptr;
    QLabel* LabelReplyTo = nullptr;
    TQxbsSkinEdit* EditName = nullptr;
    TQxbsSkinEdit* EditEmail = nullptr;
    TQxbsSkinEdit* EditReplyTo = nullptr;
    TQxSkinGroupBox* GroupeServeur = nullptr;
    QLabel* LabelSmtp = nullptr;
    QLabel* LabelPortSmtp = nullptr;
    TQxbsSkinEdit* EditSmtp = nullptr;
    TQxbsSkinEdit* EditPortSmtp = nullptr;
    TQxSkinCheckBox* CheckBoxRequiertAuthentification = nullptr;
    TQxSkinPanel* PanelAuthentificationSMTP = nullptr;
    QLabel* LabelNomCompteSMTP = nullptr;
    QLabel* LabelMotDePasseSMTP = nullptr;
    TQxbsSkinEdit* EditNomCompteSMTP = nullptr;
    TQxbsSkinEdit* EditMotDePasseSMTP = nullptr;
    TQxSkinGroupBox* GroupeProxy = nullptr;
    TQxSkinCheckBox* CBProxy = nullptr;
    TQxSkinPanel* PanelProxy = nullptr;
    QLabel* LabelAdresseProxy = nullptr;
    QLabel* LabelPortProxy = nullptr;
    TQxbsSkinEdit* EditAdresseProxy = nullptr;
    TQxbsSkinEdit* EditPortProxy = nullptr;
    TQxbsSkinButton* BtnTester = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    void AfficherParametres(const TypeParametresSmtp& parametres);
    // The controls' values; call after ParametresValides (the ports are then numbers). The password kept unless
    // one was typed.
    TypeParametresSmtp LireParametres() const;
    // Empty ports made 25 and 8080, then the required fields and the ports in order: the first at fault takes
    // the focus and its message is shown.
    bool ParametresValides();

    void CheckBoxRequiertAuthentificationClick();
    void CBProxyClick();
    // The connection tried with the window's values; its result shown.
    void BtnTesterClick();
    void BtnValiderClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::string FMotDePasse;
};

// Fills the settings window hook of the mail.
void InscrireFicheParametresSmtpSkinee();
// The menu's command: the settings read, shown, and written when the user validates.
void ModifierParametresConnexion();
