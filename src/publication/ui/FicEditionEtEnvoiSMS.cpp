/*
 * Runs the SMS window of a mail merge, from the choice of a template to the sending. Initialiser
 * stores the merge's information and must come before the window is shown, because showEvent
 * derives the template filters from it. A change of template, text or recipient choice then leads
 * to MettreAJourDestinataires, which rebuilds the recipients inside that shared information and
 * decides whether sending is possible. Envoyer works on the recipients left by the last such
 * rebuild, with the text currently in the editor.
 */
#include "publication/ui/FicEditionEtEnvoiSMS.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinActionPublipostage.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinEnvoiSMS.h"
#include "publication/WinSMSType.h"
#include "publication/ui/ActionsPublipostage.h"
#include "publication/ui/FicPublipostage.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_edition_envoi_sms {
namespace {

constexpr int32_t Largeur = 760, HauteurModeles = 330, HauteurBoutons = 36, LargeurColonne = 230;
constexpr int32_t GenreConfirmation = 1, GenreInformation = 3;

TQxSkinPanel* Panneau(QWidget* parent, const char* nom)
{
    auto* p = new TQxSkinPanel(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

QLabel* Etiquette(QWidget* parent, const char* nom)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

TQxbsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle)
{
    auto* b = new TQxbsSkinButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(TexteTraduit(cle));
    return b;
}

} // namespace
} // namespace fic_edition_envoi_sms
namespace fees = fic_edition_envoi_sms;


TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fees;
    setObjectName(QStringLiteral("FicheEditionEtEnvoiSMS"));
    SetBorderWidth(3);
    SetCaption(TexteTraduit("FicEditionEtEnvoiSMSTitre"));
    QWidget* zone = ZoneClient();
    PanelContainer = Panneau(zone, "PanelContainer");
    PanelSMSType = Panneau(zone, "PanelSMSType");
    ListeSMSType = new TQxSkinListe(PanelSMSType);
    ListeSMSType->setObjectName(QStringLiteral("ListeSMSType"));
    PanelDroiteSMSType = Panneau(PanelSMSType, "PanelDroiteSMSType");
    LabelSelectionner = Etiquette(PanelDroiteSMSType, "LabelSelectionner");
    LabelSelectionner->setText(TexteTraduit("FicEditionEtEnvoiSMSSelectionner"));
    LabelSelectionner->setAlignment(Qt::AlignCenter);
    LabelSelectionner->setWordWrap(true);
    PanelSurSelection = new TPanneauEditionSMS(PanelDroiteSMSType, FPartie);
    // Qt emits textChanged for text set by code as well as for typing, so MemoTexteChange must not
    // assume a user's edit.
    connect(PanelSurSelection->MemoTexte, &QPlainTextEdit::textChanged, this, [this] { MemoTexteChange(); });
    PanelInfosDest = Panneau(PanelDroiteSMSType, "PanelInfosDest");
    PanelInfosDest->SetBevelOuter(TBevelCut::bvLowered);
    LabelNbDestinataires = Etiquette(PanelInfosDest, "LabelNbDestinataires");
    LabelNbDestinatairesSansSMS = Etiquette(PanelInfosDest, "LabelNbDestinatairesSansSMS");
    LabelNbSMS = Etiquette(PanelInfosDest, "LabelNbSMS");
    PanelBoutons = Panneau(zone, "PanelBoutons");
    BtnAnnuler = Bouton(PanelBoutons, "BtnAnnuler", "FicEditionEtEnvoiSMSAnnuler");
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnEnvoyer = Bouton(PanelBoutons, "BtnEnvoyer", "FicEditionEtEnvoiSMSEnvoyer");
    BtnEnvoyer->OnClick = [this](QObject*) { BtnEnvoyerClick(0); };
    BtnEnregistrerEtEnvoyer = Bouton(PanelBoutons, "BtnEnregistrerEtEnvoyer", "FicEditionEtEnvoiSMSEnregEtEnvoi");
    BtnEnregistrerEtEnvoyer->OnClick = [this](QObject*) { BtnEnvoyerClick(1); };
    ListeSMSType->SurSelection = [this](QObject*) { ListeSMSTypeSurSelection(); };
    // Only a successful deletion clears the current template and rebuilds the list; a refused one
    // leaves the window as it was. No default is chosen afterwards.
    ListeSMSType->SurSuppression = [this](QObject*) {
        if (FPartie.Modeles.SupprimerModele(FPartie.Modeles.ModeleCourant)) {
            FPartie.Modeles.ModeleCourant = 0;
            Rafraichir(false);
        }
    };
    // A provisional size without the recipient frame; Disposer sets the final height when the
    // window is shown.
    SetClientWidth(Largeur);
    SetClientHeight(HauteurModeles + HauteurBoutons);
}

// The controls are children of the window or its panels, so Qt deletes them with it; the mail
// merge's information stays with the caller.
TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS() = default;

void TFicheEditionEtEnvoiSMS::Initialiser(TInfosPublipostage& infos)
{
    // Only the address is kept, so the information must outlive the window.
    FPublipostage = &infos;
    // The recipient choice of the mail-merge dialog, when there is one to make.
    if (infos.NombreAffichages() > 1 || (infos.NombreAffichages() == 1 && infos.NombreChoix(0) > 1)) {
        // Two displays, or one display with two choices, lead here. One display with a single
        // choice leaves FCadre null, and Disposer then gives the container no height.
        auto* cadre = new TFrameChoixDestinatairePublipostage(PanelContainer, [this](int32_t source, int32_t choix) {
            ChoisirDestinataires(source, uint8_t(choix));
        });
        cadre->Initialiser(infos);
        FCadre = cadre;
    }
    // Source 0 and choice 0 serve for the first count, until the frame reports something else
    // through ChoisirDestinataires.
    FSourceChoisie = 0;
    FChoixElements = 0;
}

void TFicheEditionEtEnvoiSMS::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Spontaneous show events come from the window system, for instance after a restore; preparing
    // the list again then would lose the user's state.
    if (e->spontaneous())
        return;
    FPartie.PreparerListe(*ListeSMSType);
    FPartie.AjouterColonneLibelle(*ListeSMSType, fees::LargeurColonne, [this] { Rafraichir(false); });
    if (FPublipostage != nullptr) {
        // One bit per allowed kind: kinds 0 and 2 give 1 | 4 = 5. The mask must be set before
        // Rafraichir, whose Remplir builds the templates.
        uint8_t genres = 0;
        for (uint8_t g : FPublipostage->GenresAutorises())
            genres |= uint8_t(1u << g);
        FPartie.Modeles.GenresExtraits = genres;
        const std::vector<uint8_t> categories = FPublipostage->CategoriesAutorisees(GenreDestinataire::Responsable);
        // A single council or without-student category among those allowed for the guardians is
        // enough to set SansEleve.
        FPartie.Modeles.SansEleve = std::any_of(categories.begin(), categories.end(), [](uint8_t c) {
            return c == CategorieCourrier::Conseil || c == CategorieCourrier::ResponsableSansEleve;
        });
        // With several templates to send, a sending does not close the window, so the cancel
        // button becomes a close button.
        if (FPublipostage->MultiLettresTypes != 0)
            BtnAnnuler->SetCaption(TexteTraduit("FicEditionEtEnvoiSMSFermer"));
    }
    // The layout needs the column added above, since it asks the list for its necessary width; the
    // rows are filled last.
    Disposer();
    Rafraichir(true);
}

// Stacks the recipient frame, the template area and the buttons. Without a frame the buttons start
// at 330 and the client height is 366; a frame 100 high moves these to 430 and 466.
void TFicheEditionEtEnvoiSMS::Disposer()
{
    const int32_t hauteurCadre = FCadre != nullptr ? FCadre->height() : 0;
    PanelContainer->setGeometry(0, 0, fees::Largeur, hauteurCadre);
    if (FCadre != nullptr)
        FCadre->setGeometry(PanelContainer->rect());
    PanelSMSType->setGeometry(0, hauteurCadre, fees::Largeur, fees::HauteurModeles);
    // The list gets at least 230 + 20 = 250 pixels. The right panel then starts at 250 + 12 = 262
    // and is 760 - 262 - 4 = 494 wide, so a wider list takes its extra width from the editor.
    const int32_t largeurListe = std::max(ListeSMSType->LargeurNecessaire() + 4, fees::LargeurColonne + 20);
    ListeSMSType->setGeometry(4, 4, largeurListe, fees::HauteurModeles - 8);
    const int32_t droite = largeurListe + 12;
    PanelDroiteSMSType->setGeometry(droite, 4, fees::Largeur - droite - 4, fees::HauteurModeles - 8);
    const QRect d = PanelDroiteSMSType->rect();
    LabelSelectionner->setGeometry(d.adjusted(10, 10, -10, -10));
    // The editor and the prompt label share this area; Montrer receives both, together with the
    // current template.
    PanelSurSelection->setGeometry(0, 0, d.width(), d.height() - 76);
    PanelInfosDest->setGeometry(0, d.height() - 70, d.width(), 70);
    LabelNbDestinataires->setGeometry(8, 4, d.width() - 16, 20);
    LabelNbDestinatairesSansSMS->setGeometry(8, 24, d.width() - 16, 20);
    LabelNbSMS->setGeometry(8, 44, d.width() - 16, 20);
    PanelBoutons->setGeometry(0, hauteurCadre + fees::HauteurModeles, fees::Largeur, fees::HauteurBoutons);
    BtnAnnuler->setGeometry(fees::Largeur - 500, 6, 110, 25);
    BtnEnvoyer->setGeometry(fees::Largeur - 380, 6, 130, 25);
    BtnEnregistrerEtEnvoyer->setGeometry(fees::Largeur - 240, 6, 230, 25);
    SetClientHeight(hauteurCadre + fees::HauteurModeles + fees::HauteurBoutons);
}

void TFicheEditionEtEnvoiSMS::Rafraichir(bool choisirDefaut)
{
    // The current template is read from the list before Remplir rebuilds the templates and
    // MontrerDans replaces the rows.
    FPartie.LireModeleCourant(*ListeSMSType);
    FPartie.Modeles.Remplir();
    if (choisirDefaut)
        FPartie.Modeles.ChoisirModeleParDefaut();
    // While the rows are being replaced, selection events must not reach the editor or the
    // recipients; both are updated once, just below.
    FMiseAJour = true;
    FPartie.MontrerDans(*ListeSMSType);
    FMiseAJour = false;
    MontrerEdition();
    MettreAJourDestinataires();
}

void TFicheEditionEtEnvoiSMS::ListeSMSTypeSurSelection()
{
    if (FMiseAJour)
        return;
    FPartie.LireModeleCourant(*ListeSMSType);
    MontrerEdition();
    MettreAJourDestinataires();
}

void TFicheEditionEtEnvoiSMS::MontrerEdition()
{
    PanelSurSelection->Montrer(FPartie.Modeles.ModeleCourant, FPartie.Modeles.SansEleve, *LabelSelectionner);
}

// Rebuilds the recipients for the current template, shows their counts and sets the state of both
// send buttons. Without a template or a mail merge the counts are hidden and capables stays 0,
// which disables the buttons.
void TFicheEditionEtEnvoiSMS::MettreAJourDestinataires()
{
    const uint32_t modele = FPartie.Modeles.ModeleCourant;
    const bool infos = modele != 0 && FPublipostage != nullptr;
    PanelInfosDest->setVisible(infos);
    int32_t capables = 0;
    if (infos) {
        TInfosPublipostage& p = *FPublipostage;
        // The earlier template is cleared first, because the new one may address another kind of
        // recipient and the old kind would otherwise keep its letter. Template and category must
        // be in place before the recipients are built from them.
        p.ReinitialiserLettresTypes();
        const uint8_t genre = GenreDestinataireSMSType(modele);
        p.FixerLettreType(genre, modele);
        p.FixerCategorie(genre, CategorieCourrier::Divers);
        p.ConstruireDestinataires(FSourceChoisie, FChoixElements);
        const int32_t n = p.NombreDestinataires();
        capables = p.NombreDestinatairesSMS();
        const std::string titre = TitreGenreDestinataire(genre);
        LabelNbDestinataires->setText(
            QString::fromStdString(TraduireCleFormat("FicEditionEtEnvoiSMSNbConcernes", {titre, n})));
        // Of 30 recipients with 26 able to receive SMS, the three labels get 30, 4 and 26.
        LabelNbDestinatairesSansSMS->setText(
            QString::fromStdString(TraduireCleFormat("FicEditionEtEnvoiSMSNbSansSMS", {titre, n - capables})));
        LabelNbSMS->setText(QString::fromStdString(TraduireCleFormat("FicEditionEtEnvoiSMS", {capables})));
    }
    // Sending needs a recipient who can receive it, a text that is not empty and a data file that
    // is not in consultation mode.
    const bool possible = infos && capables > 0 && !PanelSurSelection->MemoTexte->toPlainText().isEmpty() && !cadre::ModeConsultation();
    BtnEnvoyer->setEnabled(possible);
    BtnEnregistrerEtEnvoyer->setEnabled(possible);
}

void TFicheEditionEtEnvoiSMS::MemoTexteChange()
{
    // The send buttons depend on whether the text is empty, so each change of text goes through
    // the whole update.
    MettreAJourDestinataires();
    PanelSurSelection->MettreAJourCompteur();
}

void TFicheEditionEtEnvoiSMS::ChoisirDestinataires(int32_t source, uint8_t choix)
{
    FSourceChoisie = source;
    FChoixElements = choix;
    MettreAJourDestinataires();
}

void TFicheEditionEtEnvoiSMS::BtnEnvoyerClick(int32_t tag)
{
    const uint32_t modele = FPartie.Modeles.ModeleCourant;
    // The template is stored before the confirmation, so answering no in Envoyer still leaves the
    // new text in it.
    if (tag == 1 && modele != 0)
        ModifierTexteSMSType(modele, PanelSurSelection->MemoTexte->toPlainText().toStdString());
    // A refusal or a failed sending keeps the window open, with the text still there.
    if (Envoyer() && (FPublipostage == nullptr || FPublipostage->MultiLettresTypes == 0))
        done(ResultatMessage::OK);
}

// Confirms, sends and reports. It returns false when there is no recipient, when the user declines
// or when the sending fails.
bool TFicheEditionEtEnvoiSMS::Envoyer()
{
    if (FPublipostage == nullptr || FPublipostage->NombreDestinataires() == 0)
        return false;
    TInfosPublipostage& p = *FPublipostage;
    const int32_t capables = p.NombreDestinatairesSMS();
    if (AfficherMessage(true, TraduireCleFormat("FicEditionEtEnvoiSMSConfirmer", {capables}), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, fees::GenreConfirmation) != ResultatMessage::Oui)
        return false;
    // The editor's text, saved or not.
    TWinEnvoiSMS envoi(PanelSurSelection->MemoTexte->toPlainText().toStdString());
    envoi.Vider();
    // The same ability that gave the confirmed number is tested for each recipient, so those who
    // cannot receive SMS are left out here.
    for (int32_t i = 0; i < p.NombreDestinataires(); ++i)
        if (TDestinatairePublipostage* d = p.Destinataire(i); d != nullptr && d->PeutRecevoirSMS())
            envoi.AjouterDestinataire(*d);
    if (!envoi.Envoyer())
        return false;
    // The count comes from the sending itself and may differ from the number confirmed. Only 1
    // takes the singular text, so 0 uses the plural one, and the result stays true whatever the
    // count.
    const uint32_t corrects = envoi.NombreEnvoisCorrects();
    AfficherMessage(true,
                    corrects == 1 ? TraduireCle("FicEditionEtEnvoiSMS1EnvoisCorrects")
                                  : TraduireCleFormat("FicEditionEtEnvoiSMSNbEnvoisCorrects", {int32_t(corrects)}),
                    "", true, 0, BoutonsMessage::OK, fees::GenreInformation);
    return true;
}

bool EditerEtEnvoyerSMS(TInfosPublipostage& infos)
{
    TFicheEditionEtEnvoiSMS fiche;
    fiche.Initialiser(infos);
    // OK comes from the done call in BtnEnvoyerClick, which is skipped while MultiLettresTypes is
    // set; sendings made in that mode therefore do not give true through it.
    return fiche.AfficherModal() == ResultatMessage::OK;
}

void InscrireFicEditionEtEnvoiSMS()
{
    VOK_UNITE_INSCRITE();
    // The function itself is registered, so each run builds a new window with its own state.
    InscrireFenetrePublipostage(1, EditerEtEnvoyerSMS);
}
