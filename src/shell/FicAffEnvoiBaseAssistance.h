#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "datafile/WinEnvoiBaseAssistance.h"

#include <filesystem>
#include <string>

class QLabel;
class TQxSkinMemo;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinEdit;

// The dialog that collects the base to send to the support service and the sender's details, and the
// command that saves, compacts and mails the base. "Envoyer" with a detail missing keeps the dialog open with
// the focus on it.
class TFicheEnvoieBaseAsssitance : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheEnvoieBaseAsssitance(QWidget* owner = nullptr);
    ~TFicheEnvoieBaseAsssitance() override;

    TypeInfosEnvoiBase Infos;

    TQxbsSkinEdit* EditNomFichier = nullptr;
    TQxbsSkinButton* BtnParcourir = nullptr;
    TQxSkinMemo* MemoDescription = nullptr;
    TQxbsSkinEdit* EditNomEtablissement = nullptr;
    TQxbsSkinEdit* EditNomExpediteur = nullptr;
    TQxbsSkinEdit* EditTelephone = nullptr;
    TQxSkinRadioButton* RBDirect = nullptr;
    TQxSkinRadioButton* RBStandard = nullptr;
    TQxbsSkinEdit* EditContact = nullptr;
    TQxbsSkinEdit* EditEmailDest = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // The record shown in the controls.
    void Actualiser();
    void BtnParcourirClick();
    // A typed path is kept only when the file exists; else the user is told and the entry gets the focus back.
    bool ValiderNomFichier();
    void EditTelephoneExit();

protected:
    // "Envoyer" checks the record first.
    void done(int resultat) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void LireControles();
    QWidget* ChampSuivant(QWidget* champ) const;
    bool FRemplissage = false;
};

// The record at the dialog's creation: the open base (its school, its version) when its file exists.
void InitialiserInfosEnvoiBase(TypeInfosEnvoiBase& infos);
// The folder of the support zips, in the user's data folder.
std::filesystem::path DossierAssistance();
// The support zip written under the progress window; false, after telling the user, on a failure.
bool CompacterPourAssistance(const TypeInfosEnvoiBase& infos, std::string& fichierJoint);
// The whole command: true when the mail left.
bool EnvoyerBaseAuServiceAssistance();
