/*
 * Asks for a consultation password and puts the matching rights in force. The window passes the
 * typed text to a base-settings hook that answers a mode number: 1 or 2 copies that mode's rights
 * from the base's information into the shared current rights and closes the window, and another
 * answer shows a message and leaves it open. The registration connects the window to the
 * base-opening hooks, which later call it, and resets the shared rights when the main base is
 * released.
 */
#include "shell/Consultation.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/NetBase.h"
#include "datafile/EtapesChargement.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/FicModeConsult.h"
#include "shell/TableDesCommandes.h"
#include "shell/WinParametre.h"

#include <QtWidgets/QLabel>

namespace {

} // namespace

TFicheMotDePasse::TFicheMotDePasse(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    SetCaption(TexteTraduit("FicMotDePasseSaisie"));
    SetClientWidth(300);

    QFont police(QStringLiteral("Arial"), 8);
    PanelPassword = new TVokPanel(ZoneClient());
    PanelPassword->setGeometry(0, 0, 300, 60);
    LabelPassword = new QLabel(TexteTraduit("FicMotDePassePourConsultation"), PanelPassword);
    LabelPassword->setFont(police);
    LabelPassword->setGeometry(16, 8, 268, 16);
    Password = new TQxbsSkinPasswordEdit(PanelPassword);
    Password->setGeometry(16, 28, 268, 21);
    Password->setMaxLength(LongueurMaxMotDePasseConsultation);
    // Enter in the entry validates.
    connect(Password, &QLineEdit::returnPressed, this, [this] { BtnOkClick(); });

    PanelBouton = new TVokPanel(ZoneClient());
    // Starts at y 60, where the password panel ends, so the client height set below comes to 60 +
    // 38 = 98.
    PanelBouton->setGeometry(0, 60, 300, 38);
    BtnOk = CreerBoutonDialogue(PanelBouton, TBoutonDialogue::Valider, TexteTraduit("WinConstOK"),
                                QRect(128, 6, 75, 26), TLargeurBouton::Charte);
    BtnOk->OnClick = [this](QObject*) { BtnOkClick(); };
    BtnCancel = CreerBoutonDialogue(PanelBouton, TBoutonDialogue::Annuler, TexteTraduit("WinConstAnnuler"),
                                    QRect(209, 6, 75, 26), TLargeurBouton::Charte);
    // Only the password and the buttons are shown: the client is their height.
    SetClientHeight(PanelPassword->height() + PanelBouton->height());
}

void TFicheMotDePasse::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    Password->setFocus();
}

void TFicheMotDePasse::BtnOkClick()
{
    const CrochetsParametresBase& parametres = CrochetsDesParametresBase();
    const std::string texte = Password->text().toStdString();
    // Without the hook the mode is 0, so the text is refused like a wrong password.
    const int32_t mode = parametres.ModeConsultationDuMotDePasse ? parametres.ModeConsultationDuMotDePasse(texte) : 0;
    if (mode == 1 || mode == 2) {
        FModeAccepte = mode;
        // The rights are in force before accept() ends the modal loop, so the caller that regains
        // control already runs under them.
        AppliquerDroitsDuMode(mode);
        accept();
        return;
    }
    // The typed text stays in the entry and the accepted mode is left as it was; the user can
    // correct the text or cancel.
    AfficherMessage(true, TraduireCle("FicMotDePassePourConsultationIncorrect"), "", true, 0, BoutonsMessage::OK, 0);
    Password->setFocus();
}

void AppliquerDroitsDuMode(int32_t mode)
{
    const TypeInfosBase& infos = InfosBase();
    // The mode must already be checked as 1 or 2: a value other than 2 takes the first mode's
    // rights, so 0 would too.
    DroitsConsultationCourants() = mode == 2 ? infos.DroitsConsultation2 : infos.DroitsConsultation1;
}

std::optional<std::string> SaisirMotDePasseConsultation()
{
    TFicheMotDePasse fiche;
    if (TInstanceApplicationTarvesk::Existe())
        fiche.SetQxSkinData(ApplicationVok().SkinDesFiches());
    // Cancelling gives no value, which a caller can tell apart from an accepted text. The rights
    // in force are then unchanged.
    if (fiche.AfficherModal() != QDialog::Accepted)
        return std::nullopt;
    return fiche.Password->text().toStdString();
}

void InscrireConsultation()
{
    VOK_UNITE_INSCRITE();
    CrochetsOuvertureBase& ouverture = CrochetsOuverture();
    ouverture.SaisirMotDePasseConsultation = SaisirMotDePasseConsultation;
    // A base keeps no setting that forbids its consultation: its passwords guard it.
    ouverture.ConsultationAutorisee = [] { return true; };
    EtapesDuChargement().AncienneBaseAutoriseConsultation = [] { return true; };
    // Rights granted by one base's password must not reach the next base opened.
    ouverture.BasePrincipaleLiberee = [] { DroitsConsultationCourants() = DroitsConsultationDeDepart(); };
    // The modes are defined only by whoever may change the base.
    TableDesCommandes().Inscrire("CmdModeConsult", {[](TQxMenuItem*) { DefinirModesConsultation(); },
                                                    [] { return !ModeConsultation(); }});
}
