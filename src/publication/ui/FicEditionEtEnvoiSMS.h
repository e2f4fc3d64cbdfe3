#pragma once

// The window that sends SMS to the recipients of a mail merge: the recipients chosen (when there is a choice),
// a template picked among those of their kinds, its text edited, how many can receive it, and the sending.

#include "controls/forms/QxFormArrondie.h"
#include "publication/ui/FicheAffSMSType.h"

#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QShowEvent;
class TInfosPublipostage;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheEditionEtEnvoiSMS : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheEditionEtEnvoiSMS(QWidget* owner = nullptr);
    ~TFicheEditionEtEnvoiSMS() override;

    TQxSkinPanel* PanelContainer = nullptr;
    TQxSkinPanel* PanelSMSType = nullptr;
    TQxSkinListe* ListeSMSType = nullptr;
    TQxSkinPanel* PanelDroiteSMSType = nullptr;
    QLabel* LabelSelectionner = nullptr;
    TPanneauEditionSMS* PanelSurSelection = nullptr;
    TQxSkinPanel* PanelInfosDest = nullptr;
    QLabel* LabelNbDestinataires = nullptr;
    QLabel* LabelNbDestinatairesSansSMS = nullptr;
    QLabel* LabelNbSMS = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnEnvoyer = nullptr;
    TQxbsSkinButton* BtnEnregistrerEtEnvoyer = nullptr;

    // The mail merge's information, kept (not owned).
    void Initialiser(TInfosPublipostage& infos);
    TTableAffSMSType& Modeles() { return FPartie.Modeles; }
    // The templates made anew (the first shown default one current with `choisirDefaut`), the editor and the
    // recipients after them.
    void Rafraichir(bool choisirDefaut);
    void ListeSMSTypeSurSelection();
    void MemoTexteChange();
    // A choice of the recipient frame.
    void ChoisirDestinataires(int32_t source, uint8_t choix);
    // Tag 0 sends the editor's text; tag 1 stores it in the template first.
    void BtnEnvoyerClick(int32_t tag);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MontrerEdition();
    void MettreAJourDestinataires();
    bool Envoyer();
    void Disposer();

    TPartieModelesSMS FPartie;
    TInfosPublipostage* FPublipostage = nullptr;
    QWidget* FCadre = nullptr;
    int32_t FSourceChoisie = 0;
    uint8_t FChoixElements = 0;
    bool FMiseAJour = false;
};

// The window run modally for the mail merge: true when a sending closed it.
bool EditerEtEnvoyerSMS(TInfosPublipostage& infos);
void InscrireFicEditionEtEnvoiSMS();
