#pragma once

// "Imprimer/Mailer": before a print is mailed, the recipient kinds, the teachers of the printed classes, the
// other addresses and the send mode. Confirmed, the options hold the choice the print window mails with.

#include "controls/forms/QxSkinFormImpression.h"

#include <cstdint>
#include <memory>

class QLabel;
class TOptionsEmail;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TTableRelationRessourcesRessourcesImp;

class TFicheEmailEmploi : public TQxSkinFormImpression {
    Q_OBJECT

public:
    explicit TFicheEmailEmploi(QWidget* owner = nullptr);
    ~TFicheEmailEmploi() override;

    TQxSkinGroupBox* GBDestinataires = nullptr;
    QLabel* LabelDestinataire = nullptr;
    TQxSkinPanel *PanelDestEleve = nullptr, *PanelDestResponsable = nullptr, *PanelDestProfesseur = nullptr,
                 *PanelDestAutres = nullptr;
    TQxSkinCheckBox *CBDestEleve = nullptr, *CBDestResponsable = nullptr, *CBDestProfesseur = nullptr,
                    *CBDestAutres = nullptr;
    TQxbsSkinButton *BtnProfesseur = nullptr, *BtnAutres = nullptr;
    QLabel* LabelNombreProfesseur = nullptr;
    TQxSkinPanel* PanelOptions = nullptr;
    TQxSkinRadioButton *RBMailer = nullptr, *RBMailerOUImprimer = nullptr, *RBMailerETImprimer = nullptr;
    TQxSkinCheckBox* CBTxtImpression = nullptr;
    TQxbsSkinButton *ButtonAnnuler = nullptr, *ButtonOK = nullptr;

    // The group's caption, the three modes' and the teacher button's hint, shown at showing: a print for other
    // recipients (council participants) words them its own way before.
    QString LibelleDestinataires, LibelleMailer, LibelleMailerOUImprimer, LibelleMailerETImprimer, ConseilProfesseur;

    // Binds the options (not owned). With the teacher choice, the options' chosen teachers, which the caller
    // filled with every teacher of every printed class or part, are what can be chosen from.
    void Preparer(TOptionsEmail& options, bool avecImpression, bool avecChoixProfesseurs);
    bool AvecImpression() const { return FAvecImpression; }
    bool AvecChoixProfesseurs() const { return FAvecChoixProfesseurs; }

    // "Aucun", "Tous" or "(n/N)".
    static QString TexteNombreProfesseurs(uint32_t choisis, uint32_t tous);
    void AfficherNombreProfesseurs();
    void CBDestClick();
    void BtnProfesseurClick();
    void BtnAutresClick();
    // The kinds ticked, the mode and the heading into the options.
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Disposer();
    TQxSkinCheckBox* CaseDuGenre(uint8_t genre) const;

    TOptionsEmail* FOptions = nullptr;
    bool FAvecImpression = true;
    bool FAvecChoixProfesseurs = false;
    std::unique_ptr<TTableRelationRessourcesRessourcesImp> FTousLesProfesseurs;
    bool FPremierAffichage = true;
};

// The e-mail window and its dialogs among the publication's windows (the print windows open them directly).
void InscrireFicheEmailEmploi();
