/*
 * Lets the user edit, test and confirm the settings by which mail is sent and the proxy reached.
 * ModifierParametresConnexion reads the stored settings, has them edited through
 * TDemandeParametresSmtp::Demander and writes them back if that succeeds.
 * InscrireFicheParametresSmtpSkinee fills the hook that builds the window, loads it with
 * AfficherParametres, runs it and reads it with LireParametres. The window itself stores nothing:
 * both the test and the confirmation first pass through ParametresValides, and the caller's
 * settings change only after OK.
 */
#include "publication/ui/FicheParametresSmtpSkinee.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "publication/ClientSmtp.h"
#include "publication/ParametresSmtp.h"
#include "publication/ui/ControlesPublication.h"

#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>

namespace fiche_parametres_smtp {

// From these come the widths used below: a group is 460 - 2 * 8 = 444 wide, and a field starting
// at 250 in it is 444 - 250 - 8 = 186 wide, which leaves a margin of 8 on its right.
constexpr int32_t LargeurFiche = 460, Marge = 8, ColonneEdit = 250;

QLabel* Etiquette(QWidget* parent, const char* nom, const char* cle, const QRect& place)
{
    auto* l = PlacerControle<QLabel>(parent, nom, place);
    l->setText(TexteTraduit(cle));
    return l;
}

TQxbsSkinEdit* Saisie(QWidget* parent, const char* nom, const QRect& place)
{
    return PlacerControle<TQxbsSkinEdit>(parent, nom, place);
}

// For controls whose text is set by SetCaption; a QLabel has setText instead, hence the separate
// Etiquette.
template <class T>
T* Legende(QWidget* parent, const char* nom, const char* cle, const QRect& place)
{
    auto* c = PlacerControle<T>(parent, nom, place);
    c->SetCaption(TexteTraduit(cle));
    return c;
}

// A port as typed: a whole number of 1 to 65535, else 0.
uint16_t Port(const TQxbsSkinEdit* edit)
{
    bool ok = false;
    // The range is tested on the 32-bit value, before the cast: 65561 cast straight to uint16_t
    // would become 25 and pass for a valid port. Since 0 is outside the range, it can stand for
    // "not a port" in ParametresValides.
    const uint32_t port = edit->text().trimmed().toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? uint16_t(port) : 0;
}

void Refuser(TQxbsSkinEdit* edit, const std::string& message)
{
    edit->setFocus();
    AfficherMessage(true, message, "", true, 0, BoutonsMessage::OK, 0);
}

} // namespace fiche_parametres_smtp
namespace fps = fiche_parametres_smtp;

TFicheParametreInternet::TFicheParametreInternet(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fps;
    setObjectName(QStringLiteral("FicheParametreInternet"));
    SetCaption(TexteTraduit("ChainesFicheParametresSmtp_RS_TitreFicheParametresSmtp"));
    QWidget* zone = ZoneClient();
    const int32_t largeurGroupe = LargeurFiche - 2 * Marge, largeurEdit = largeurGroupe - ColonneEdit - Marge;

    GroupeExpediteur = Legende<TQxSkinGroupBox>(zone, "GroupeExpediteur", "ChainesFicheParametresSmtp_RS_CadreExpediteur",
                              QRect(Marge, Marge, largeurGroupe, 94));
    LabelName = Etiquette(GroupeExpediteur, "LabelName", "ChainesFicheParametresSmtp_RS_NomExpediteur", QRect(10, 20, 230, 18));
    EditName = Saisie(GroupeExpediteur, "EditName", QRect(ColonneEdit, 20, largeurEdit, 18));
    LabelEmail =
        Etiquette(GroupeExpediteur, "LabelEmail", "ChainesFicheParametresSmtp_RS_AdresseExpediteur", QRect(10, 44, 230, 18));
    EditEmail = Saisie(GroupeExpediteur, "EditEmail", QRect(ColonneEdit, 44, largeurEdit, 18));
    LabelReplyTo =
        Etiquette(GroupeExpediteur, "LabelReplyTo", "ChainesFicheParametresSmtp_RS_AdresseReponse", QRect(10, 68, 230, 18));
    EditReplyTo = Saisie(GroupeExpediteur, "EditReplyTo", QRect(ColonneEdit, 68, largeurEdit, 18));

    GroupeServeur = Legende<TQxSkinGroupBox>(zone, "GroupeServeur", "ChainesFicheParametresSmtp_RS_CadreServeur",
                           QRect(Marge, 110, largeurGroupe, 146));
    LabelSmtp = Etiquette(GroupeServeur, "LabelSmtp", "ChainesFicheParametresSmtp_RS_NomServeur", QRect(10, 20, 230, 18));
    EditSmtp = Saisie(GroupeServeur, "EditSmtp", QRect(ColonneEdit, 20, largeurEdit, 18));
    LabelPortSmtp =
        Etiquette(GroupeServeur, "LabelPortSmtp", "ChainesFicheParametresSmtp_RS_PortIpServeur", QRect(10, 44, 236, 18));
    EditPortSmtp = Saisie(GroupeServeur, "EditPortSmtp", QRect(ColonneEdit, 44, 60, 18));
    CheckBoxRequiertAuthentification =
        Legende<TQxSkinCheckBox>(GroupeServeur, "CheckBoxRequiertAuthentification", "ChainesFicheParametresSmtp_RS_AvecAuthentification",
             QRect(10, 70, largeurGroupe - 20, 18));
    // The panel starts 20 to the right inside the group, so its fields are placed at ColonneEdit -
    // 20: 20 + 230 = 250 puts them in line with the server fields above. A change of the panel's
    // left edge must be carried into that offset.
    PanelAuthentificationSMTP = PanneauDeControles(GroupeServeur, "PanelAuthentificationSMTP", QRect(20, 92, largeurGroupe - 30, 48));
    LabelNomCompteSMTP = Etiquette(PanelAuthentificationSMTP, "LabelNomCompteSMTP",
                                   "ChainesFicheParametresSmtp_RS_Identifiant", QRect(0, 2, 200, 18));
    EditNomCompteSMTP = Saisie(PanelAuthentificationSMTP, "EditNomCompteSMTP", QRect(ColonneEdit - 20, 2, largeurEdit, 18));
    LabelMotDePasseSMTP = Etiquette(PanelAuthentificationSMTP, "LabelMotDePasseSMTP",
                                    "ChainesFicheParametresSmtp_RS_MotDePasse", QRect(0, 26, 200, 18));
    EditMotDePasseSMTP =
        Saisie(PanelAuthentificationSMTP, "EditMotDePasseSMTP", QRect(ColonneEdit - 20, 26, largeurEdit, 18));
    EditMotDePasseSMTP->setEchoMode(QLineEdit::Password);

    GroupeProxy =
        Legende<TQxSkinGroupBox>(zone, "GroupeProxy", "ChainesFicheParametresSmtp_RS_CadreProxy", QRect(Marge, 264, largeurGroupe, 72));
    CBProxy = Legende<TQxSkinCheckBox>(GroupeProxy, "CBProxy", "ChainesFicheParametresSmtp_RS_UtiliserProxy", QRect(10, 20, largeurGroupe - 20, 18));
    PanelProxy = PanneauDeControles(GroupeProxy, "PanelProxy", QRect(20, 42, largeurGroupe - 30, 24));
    LabelAdresseProxy =
        Etiquette(PanelProxy, "LabelAdresseProxy", "ChainesFicheParametresSmtp_RS_NomProxy", QRect(0, 2, 70, 18));
    EditAdresseProxy = Saisie(PanelProxy, "EditAdresseProxy", QRect(72, 2, 220, 18));
    LabelPortProxy = Etiquette(PanelProxy, "LabelPortProxy", "ChainesFicheParametresSmtp_RS_PortIpProxy", QRect(304, 2, 40, 18));
    EditPortProxy = Saisie(PanelProxy, "EditPortProxy", QRect(346, 2, 60, 18));

    BtnTester = Legende<TQxbsSkinButton>(zone, "BtnTester", "ChainesFicheParametresSmtp_RS_BoutonTester", QRect(Marge, 346, 150, 25));
    // The two right-hand buttons are placed from the window's right edge: this one covers 272 to
    // 357 and the next 367 to 452, leaving 10 between them and the margin of 8 after them.
    BtnValider = Legende<TQxbsSkinButton>(zone, "BtnValider", "ChainesFicheParametresSmtp_RS_BoutonValider",
                        QRect(LargeurFiche - Marge - 180, 346, 85, 25));
    BtnValider->SetDefault(true);
    BtnAnnuler = Legende<TQxbsSkinButton>(zone, "BtnAnnuler", "ChainesFicheParametresSmtp_RS_BoutonAnnuler",
                        QRect(LargeurFiche - Marge - 85, 346, 85, 25));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    SetClientWidth(LargeurFiche);
    SetClientHeight(380);

    CheckBoxRequiertAuthentification->OnClick = [this](QObject*) { CheckBoxRequiertAuthentificationClick(); };
    CBProxy->OnClick = [this](QObject*) { CBProxyClick(); };
    BtnTester->OnClick = [this](QObject*) { BtnTesterClick(); };
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    // Runs last, as it fills every field and sets the state of the two panels, so all the controls
    // must exist. A caller that loads nothing still gets a window whose panels agree with their
    // boxes.
    AfficherParametres(ParametresSmtpParDefaut());
}

void TFicheParametreInternet::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    EditName->setFocus();
}

void TFicheParametreInternet::AfficherParametres(const TypeParametresSmtp& p)
{
    EditName->setText(QString::fromStdString(p.NomExpediteur));
    EditEmail->setText(QString::fromStdString(p.AdresseExpediteur));
    EditReplyTo->setText(QString::fromStdString(p.AdresseReponse));
    EditSmtp->setText(QString::fromStdString(p.NomServeur));
    EditPortSmtp->setText(QString::number(p.PortIpServeur));
    CheckBoxRequiertAuthentification->CocherSansNotification(p.AvecAuthentification);
    EditNomCompteSMTP->setText(QString::fromStdString(p.Identifiant));
    // The kept password stays out of the window: an empty field, and a placeholder that says it is there.
    FMotDePasse = p.MotDePasse;
    EditMotDePasseSMTP->clear();
    // LireParametres takes the field's text as soon as this flag is set, so it is put back after
    // the clear. Left on, it would replace the kept password by an empty one when the user had not
    // touched the field.
    EditMotDePasseSMTP->setModified(false);
    EditMotDePasseSMTP->setPlaceholderText(p.MotDePasse.empty() ? QString() : TexteTraduit("FicParametresSmtpMotDePasseConserve"));
    CBProxy->CocherSansNotification(p.UtiliserProxy);
    EditAdresseProxy->setText(QString::fromStdString(p.NomProxy));
    EditPortProxy->setText(QString::number(p.PortIpProxy));
    // The two boxes were set without notification, so their handlers are run by hand here to bring
    // the panels into line with them.
    CheckBoxRequiertAuthentificationClick();
    CBProxyClick();
}

// Fields behind an unticked box are read too, so switching the proxy or the authentication off
// keeps the names entered for it. Names and addresses lose their surrounding spaces; the password
// does not, since spaces may belong to it.
TypeParametresSmtp TFicheParametreInternet::LireParametres() const
{
    TypeParametresSmtp p;
    p.NomServeur = EditSmtp->text().trimmed().toStdString();
    p.PortIpServeur = fps::Port(EditPortSmtp);
    p.NomExpediteur = EditName->text().trimmed().toStdString();
    p.AdresseExpediteur = EditEmail->text().trimmed().toStdString();
    p.AdresseReponse = EditReplyTo->text().trimmed().toStdString();
    p.UtiliserProxy = CBProxy->Checked();
    p.NomProxy = EditAdresseProxy->text().trimmed().toStdString();
    p.PortIpProxy = fps::Port(EditPortProxy);
    p.AvecAuthentification = CheckBoxRequiertAuthentification->Checked();
    p.Identifiant = EditNomCompteSMTP->text().trimmed().toStdString();
    // What counts is that the user edited the field, not that it holds text: something typed and
    // then erased yields an empty password, while an untouched field yields the one given to
    // AfficherParametres.
    p.MotDePasse = EditMotDePasseSMTP->isModified() ? EditMotDePasseSMTP->text().toStdString() : FMotDePasse;
    return p;
}

void TFicheParametreInternet::CheckBoxRequiertAuthentificationClick()
{
    const bool actif = CheckBoxRequiertAuthentification->Checked();
    // Qt does not enable a child while its parent is disabled, so the panel comes first. The loop
    // is needed in both directions: a control that was disabled explicitly stays so when its panel
    // alone is enabled again.
    PanelAuthentificationSMTP->setEnabled(actif);
    for (QWidget* w : {static_cast<QWidget*>(LabelNomCompteSMTP), static_cast<QWidget*>(EditNomCompteSMTP),
                       static_cast<QWidget*>(LabelMotDePasseSMTP), static_cast<QWidget*>(EditMotDePasseSMTP)})
        w->setEnabled(actif);
}

void TFicheParametreInternet::CBProxyClick()
{
    const bool actif = CBProxy->Checked();
    // Same order and same reason as for the authentication panel: panel first, then each control
    // explicitly.
    PanelProxy->setEnabled(actif);
    for (QWidget* w : {static_cast<QWidget*>(LabelAdresseProxy), static_cast<QWidget*>(EditAdresseProxy),
                       static_cast<QWidget*>(LabelPortProxy), static_cast<QWidget*>(EditPortProxy)})
        w->setEnabled(actif);
}

bool TFicheParametreInternet::ParametresValides()
{
    // The defaults go into the fields themselves before any check, so an empty port is not refused
    // and the user sees the value that will be used. The proxy port is filled even when the proxy
    // is off.
    if (EditPortSmtp->text().trimmed().isEmpty())
        EditPortSmtp->setText(QStringLiteral("25"));
    if (EditPortProxy->text().trimmed().isEmpty())
        EditPortProxy->setText(QStringLiteral("8080"));
    const auto vide = [](const TQxbsSkinEdit* e) { return e->text().trimmed().isEmpty(); };
    // The refusal quotes the text as typed, so "70000" or "abc" appears in the message rather than
    // the 0 that Port makes of it.
    const auto port = [](TQxbsSkinEdit* e) {
        if (fps::Port(e) != 0)
            return true;
        fps::Refuser(e, Format(TraduireCle("FicParametresSmtpPortIncorrect_S"), {e->text().trimmed().toStdString()}));
        return false;
    };
    struct Requis {
        TQxbsSkinEdit* Edit;
        bool Demande;
        const char* Cle;
    };
    // The order of the rows is the order of refusal, and only the first empty field is reported.
    // Demande is taken from the boxes at each call, so the table must not be made static. The
    // password has no row: authentication with an empty one is let through.
    const Requis requis[] = {
        {EditSmtp, true, "ChainesFicheParametresSmtp_RS_ErreurNomServeurVide"},
        {EditName, true, "ChainesFicheParametresSmtp_RS_ErreurNomExpediteurVide"},
        {EditEmail, true, "ChainesFicheParametresSmtp_RS_ErreurAdresseExpediteurVide"},
        {EditAdresseProxy, CBProxy->Checked(), "ChainesFicheParametresSmtp_RS_ErreurNomProxyVide"},
        {EditNomCompteSMTP, CheckBoxRequiertAuthentification->Checked(), "ChainesFicheParametresSmtp_RS_ErreurIdentifiantVide"},
    };
    for (const Requis& r : requis)
        if (r.Demande && vide(r.Edit)) {
            // The checks stop here, so the user gets one message at a time and the focus stays on
            // the field it speaks of.
            fps::Refuser(r.Edit, TraduireCle(r.Cle));
            return false;
        }
    // A port that is no number is said as the empty fields are, not raised.
    return port(EditPortSmtp) && (!CBProxy->Checked() || port(EditPortProxy));
}

void TFicheParametreInternet::BtnTesterClick()
{
    if (!ParametresValides())
        return;
    // Null means the connection succeeded. The error is declared outside the block because it must
    // outlive the client, which is destroyed before the result is shown.
    std::unique_ptr<TErreur> erreur;
    {
        TClientSmtp client;
        // The values come from the window, not from the stored settings, so changes can be tried
        // before they are confirmed. With an untouched password field the kept password is the one
        // tested.
        client.AppliquerParametres(LireParametres());
        erreur = client.Tester();
    }
    if (erreur)
        AfficherMessage(true, Format(TraduireCle("ChainesFicheParametresSmtp_RS_EchecConnexion_S"), {erreur->Message}), "",
                        true, 0, BoutonsMessage::OK, 0);
    else
        AfficherMessage(true, TraduireCle("ChainesFicheParametresSmtp_RS_ConnexionEtablie"), "", true, 0,
                        BoutonsMessage::OK, 3);
}

void TFicheParametreInternet::BtnValiderClick()
{
    // A refused value leaves the window open with its message already shown. Nothing is saved
    // here: whoever ran the window reads the values after it closes, while the object still
    // exists.
    if (ParametresValides())
        done(ResultatMessage::OK);
}

void ModifierParametresConnexion()
{
    TypeParametresSmtp parametres;
    LireParametresSmtp(parametres);
    // The && does the sorting: a cancelled window skips the write, and the message appears only
    // when a confirmed change could not be written.
    if (TDemandeParametresSmtp::Demander(parametres) && !EcrireParametresSmtp(parametres))
        AfficherMessage(true, TraduireCle("FicParametresSmtpEnregistrementImpossible"), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
}

void InscrireFicheParametresSmtpSkinee()
{
    VOK_UNITE_INSCRITE();
    // The settings serve as both input and output. On a cancel the function returns false before
    // assigning them, so the caller finds them as it gave them.
    CrochetsDesParametresSmtp().Demander = [](TypeParametresSmtp& parametres) {
        TFicheParametreInternet fiche;
        // Without an application skin the window is still run, with the look it was constructed
        // with.
        if (TQxbsSkinData* skin = SkinDeLApplication())
            fiche.SetQxSkinData(skin);
        fiche.AfficherParametres(parametres);
        if (fiche.AfficherModal() != ResultatMessage::OK)
            return false;
        parametres = fiche.LireParametres();
        return true;
    };
}
