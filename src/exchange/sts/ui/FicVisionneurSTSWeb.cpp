/*
 * Asks the user for an STSWEB document and, when that document is no import file, for an import
 * file to pair with it, then has the pages written and opened through a URL hook. Text changes in
 * the two path fields drive the form: each one classifies the new path, then recomputes whether
 * the viewing button is allowed, and a change of document also recomputes the layout. Once the
 * form closes with OK, the viewer copies its answers, writes the pages and opens the menu page.
 * Errors travel back as status objects, and the registered command decides which of them the user
 * sees.
 */
#include "exchange/sts/ui/FicVisionneurSTSWeb.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/gfx/TexteTraduit.h"
#include "exchange/sts/VuesSTSWeb.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"

#include <QtCore/QUrl>
#include <QtWidgets/QLabel>

namespace fic_visionneur_sts {

constexpr int32_t LargeurPanneau = 460;

// A file's path, read only, at (10, y) with its browse button at its right end, `marge` from the parent's edge.
void CheminEtParcourir(QWidget* parent, int32_t y, int32_t marge, TQxbsSkinEdit*& chemin, TQxbsSkinButton*& parcourir)
{
    // With `marge` 0 the field spans 10 to 354 and the button 362 to 450 of the 460 wide panel.
    // With 16, inside the 444 wide group box, they end at 338 and 434, so the right margin stays
    // 10 in both.
    chemin = new TQxbsSkinEdit(parent);
    chemin->setReadOnly(true);
    chemin->setGeometry(10, y, LargeurPanneau - marge - 116, 22);
    parcourir = new TQxbsSkinButton(parent);
    parcourir->setGeometry(LargeurPanneau - marge - 98, y - 1, 88, 25);
}

} // namespace fic_visionneur_sts

TFicheVisionneurSTSWeb::TFicheVisionneurSTSWeb(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fic_visionneur_sts;
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    FPanneauCommun = new QWidget(zone);
    FPanneauCommun->setGeometry(0, 0, LargeurPanneau, 62);
    CreerLibelle(FPanneauCommun, QStringLiteral("Choisir le document à visionner"),
                 QRect(10, 8, LargeurPanneau - 20, 18));
    CheminEtParcourir(FPanneauCommun, 30, 0, EditPath, BtnParcourir);

    GroupBoxOption = new TQxSkinGroupBox(zone);
    GroupBoxOption->setGeometry(8, 62, LargeurPanneau - 16, 136);
    CreerLibelle(GroupBoxOption, QStringLiteral("Ajoute les labels correspondant aux codes présent dans les 2 fichiers"),
                 QRect(10, 20, LargeurPanneau - 36, 18));
    CheckBoxAssocier = new TQxSkinCheckBox(GroupBoxOption);
    CheckBoxAssocier->setGeometry(10, 42, LargeurPanneau - 36, 20);
    CreerLibelle(GroupBoxOption, QStringLiteral("Associer le fichier d'import"),
                 QRect(10, 66, LargeurPanneau - 36, 18));
    CheminEtParcourir(GroupBoxOption, 86, 16, EditPathAssocier, BtnParcourirAssocier);
    LabelVerification = CreerLibelle(GroupBoxOption, QString(), QRect(10, 112, LargeurPanneau - 36, 18));
    LabelVerification->setStyleSheet(QStringLiteral("color: #c00000;"));

    FPanneauBoutons = new QWidget(zone);
    FPanneauBoutons->setGeometry(0, 198, LargeurPanneau, 36);
    BtnAnnuler = CreerBoutonDialogue(FPanneauBoutons, TBoutonDialogue::Annuler,
        QStringLiteral("&Annuler"), QRect(LargeurPanneau - 188, 4, 88, 25), TLargeurBouton::Charte);
    BtnVisionner = new TQxbsSkinButton(FPanneauBoutons);
    BtnVisionner->setGeometry(LargeurPanneau - 96, 4, 88, 25);
    BtnVisionner->SetDefault(true);
    // This OK is the only result that Executer accepts; any other way of closing counts as a
    // cancellation.
    BtnVisionner->OnClick = [this](QObject*) { done(ResultatMessage::OK); };

    BtnParcourir->OnClick = [this](QObject*) { Parcourir(EditPath); };
    BtnParcourirAssocier->OnClick = [this](QObject*) { Parcourir(EditPathAssocier); };
    CheckBoxAssocier->OnClick = [this](QObject*) { CheckBoxAssocierClick(); };
    // Connected once all the controls exist, because the handlers reach across the form: a change
    // of document path moves panels and enables buttons built further up.
    connect(EditPath, &QLineEdit::textChanged, this, [this] { EditPathChange(); });
    connect(EditPathAssocier, &QLineEdit::textChanged, this, [this] { EditPathAssocierChange(); });

    // An abandoned choice and an empty path come out the same, as an empty string, and Parcourir
    // ignores both.
    ChoisirFichier = [this](const QString& titre) {
        QString fichier;
        return OuvrirFichier(this, titre, TexteTraduit("ImportExportMasqueFichierXML"), fichier) ? fichier : QString();
    };
    SetClientWidth(LargeurPanneau + 30);
}

void TFicheVisionneurSTSWeb::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Clearing comes before the resets below. If a path was left from an earlier showing, clear()
    // fires the change handlers, and the one for the associated file would show the warning for an
    // empty path; the later setVisible(false) hides it again.
    EditPath->clear();
    EditPathAssocier->clear();
    SetCaption(QStringLiteral("Visualiser un document STSWEB"));
    GroupBoxOption->SetCaption(QStringLiteral(" Fichier d'exportation sélectionné "));
    CheckBoxAssocier->SetCaption(QStringLiteral("Associer un fichier d'importation"));
    LabelVerification->setText(QStringLiteral("Le fichier séléctionné n'est pas un fichier d'import"));
    BtnParcourir->SetCaption(QStringLiteral("&Parcourir"));
    BtnParcourirAssocier->SetCaption(QStringLiteral("&Parcourir"));
    BtnVisionner->SetCaption(QStringLiteral("&Visionner"));
    BtnVisionner->setEnabled(false);
    LabelVerification->setVisible(false);
    GroupBoxOption->setVisible(false);
    BtnParcourirAssocier->setEnabled(false);
    // Called explicitly because clearing fields that are already empty emits no change signal, so
    // on a first showing no handler would have set the button or the layout.
    MettreAJourBouton();
    Disposer();
}

std::string TFicheVisionneurSTSWeb::CheminDocument() const
{
    return EditPath->text().toStdString();
}

std::string TFicheVisionneurSTSWeb::CheminAssocie() const
{
    return EditPathAssocier->text().toStdString();
}

bool TFicheVisionneurSTSWeb::Associer() const
{
    return CheckBoxAssocier->Checked();
}

void TFicheVisionneurSTSWeb::Parcourir(TQxbsSkinEdit* edit)
{
    // An unset ChoisirFichier acts like an abandoned choice: the field keeps its path. Otherwise
    // setText triggers the field's change handler, which does all the checking, so nothing is
    // validated here.
    const QString fichier = ChoisirFichier ? ChoisirFichier(QStringLiteral("Visionneur STSWEB")) : QString();
    if (!fichier.isEmpty())
        edit->setText(fichier);
}

void TFicheVisionneurSTSWeb::EditPathChange()
{
    if (!EditPath->text().isEmpty()) {
        FDocumentImport = TVuesSTSWeb::EstFichierImport(CheminDocument());
        // An import file needs no partner, so the pairing options appear only for the other kind
        // of document.
        GroupBoxOption->setVisible(!FDocumentImport);
    }
    BtnParcourirAssocier->setEnabled(CheckBoxAssocier->isEnabled() && CheckBoxAssocier->Checked());
    MettreAJourBouton();
    Disposer();
}

void TFicheVisionneurSTSWeb::CheckBoxAssocierClick()
{
    // Unticking leaves the associated path in its field, so ticking again finds it still there.
    // Executer checks Associer() before using that path.
    BtnParcourirAssocier->setEnabled(CheckBoxAssocier->isEnabled() && CheckBoxAssocier->Checked());
    MettreAJourBouton();
}

void TFicheVisionneurSTSWeb::EditPathAssocierChange()
{
    // The warning label also serves as state: MettreAJourBouton reads whether it is hidden to know
    // that the associated file was accepted. It must therefore be updated before that call.
    LabelVerification->setVisible(!TVuesSTSWeb::EstFichierImport(CheminAssocie()));
    MettreAJourBouton();
}

void TFicheVisionneurSTSWeb::MettreAJourBouton()
{
    // isHidden() reads the label's own flag, whereas isVisible() would also be false whenever the
    // group box or the window is not on screen.
    const bool associeValable = !EditPathAssocier->text().isEmpty() && LabelVerification->isHidden();
    // A document path is required in every case. An import file or an unticked box then suffices;
    // with the box ticked, a second path that passed the check is needed too.
    BtnVisionner->setEnabled(!EditPath->text().isEmpty() &&
                             (FDocumentImport || !CheckBoxAssocier->Checked() || associeValable));
}

void TFicheVisionneurSTSWeb::Disposer()
{
    // With the option group shown, the buttons sit at 62 + 136 = 198 and the client height is 62 +
    // 136 + 36 + 45 = 279. Without it they move up to 62 and the height drops to 143.
    const bool groupe = !GroupBoxOption->isHidden();
    const int32_t y = FPanneauCommun->height();
    GroupBoxOption->move(GroupBoxOption->x(), y);
    FPanneauBoutons->move(FPanneauBoutons->x(), groupe ? y + GroupBoxOption->height() : y);
    SetClientHeight(FPanneauCommun->height() + (groupe ? GroupBoxOption->height() : 0) + FPanneauBoutons->height() + 45);
}

std::unique_ptr<TErreurStatut> TVisionneurSTSWeb::Executer()
{
    {
        // The inner block destroys the form before any page is written, so everything needed later
        // is copied into members here.
        TFicheVisionneurSTSWeb fiche;
        if (fiche.exec() != ResultatMessage::OK)
            return std::make_unique<TErreurStatut>("Erreur dans la boite de dialogue visionneur STSWEB",
                                                   TVuesSTSWeb::StatutJournal);
        CheminDocument = fiche.CheminDocument();
        EstImport = fiche.DocumentEstImport();
        // The associated path is dropped for an import document even if the box is still ticked,
        // since the tick may date from a previously chosen document.
        CheminAssocie = !EstImport && fiche.Associer() ? fiche.CheminAssocie() : std::string();
    }
    const std::filesystem::path dossier = TVuesSTSWeb::DossierPages();
    std::filesystem::path menu;
    if (std::unique_ptr<TErreurStatut> erreur = TVuesSTSWeb::Ecrire(CheminDocument, EstImport, CheminAssocie, dossier, menu))
        return erreur;
    const QUrl adresse = QUrl::fromLocalFile(QString::fromStdString(menu.string()));
    // A missing hook is reported the same way as a hook that fails to open the address.
    if (!CrochetsDuCadreEditeur().OuvrirUrl || !CrochetsDuCadreEditeur().OuvrirUrl(adresse))
        return std::make_unique<TErreurStatut>(
            Format("La commande %s ne parvient pas à s'executer", {adresse.toString().toStdString()}),
            TVuesSTSWeb::StatutAffichage);
    return nullptr;
}

void InscrireVisionneurSTSWeb(std::function<void()>& visualiser)
{
    VOK_UNITE_INSCRITE();
    // Each run creates its own viewer, so no path from an earlier run carries over.
    visualiser = [] {
        TVisionneurSTSWeb visionneur;
        const std::unique_ptr<TErreurStatut> erreur = visionneur.Executer();
        // A cancelled dialog says nothing.
        if (erreur && erreur->Statut != TVuesSTSWeb::StatutJournal)
            AfficherMessage(true, erreur->Message, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    };
}
