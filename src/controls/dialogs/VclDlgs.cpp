/*
 * Lets the user pick a folder, a file to open or a file to save, with Qt's own file dialog adapted
 * and put into French. The free functions at the end build a dialog, run it modally and write the
 * chosen path back through their reference argument only when it was accepted. The folder chooser
 * replaces Qt's accept button by its own and recomputes the path, the selected name and the
 * button's state when the folder or the selection changes. Open and save share one base class and
 * one routine.
 */
#include "controls/dialogs/VclDlgs.h"

#include "controls/gfx/TexteTraduit.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

namespace {

// An empty path stays empty, since adding the separator would turn it into the root folder.
// C:/Docs becomes C:/Docs/, while C:/ is returned as it is.
QString AvecSeparateur(const QString& dossier)
{
    return dossier.isEmpty() || dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
}

// The labels of Qt's own dialog, in French.
void FranciserLibelles(QFileDialog& dialogue)
{
    dialogue.setLabelText(QFileDialog::LookIn, TexteTraduit("VclDlgsRegarderDans"));
    dialogue.setLabelText(QFileDialog::FileName, TexteTraduit("VclDlgsNomDuFichier"));
    dialogue.setLabelText(QFileDialog::FileType, TexteTraduit("VclDlgsTypeDeFichier"));
    dialogue.setLabelText(QFileDialog::Reject, TexteTraduit("VclDlgsAnnuler"));
}

} // namespace

// ---- TChoixRepertoireDialog

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* owner) : QFileDialog(owner)
{
    // Qt's own dialog, whose views the chooser reaches; the system's would hide them.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    // The names alone, as an explorer's view of folders.
    setViewMode(QFileDialog::List);
    FranciserLibelles(*this);
    setWindowTitle(TexteTraduit("VclDlgsChoixDossier"));

    FButtonAction = new QPushButton(this);
    FButtonAction->setObjectName(QStringLiteral("ButtonAction"));
    connect(FButtonAction, &QPushButton::clicked, this, [this] { ValiderDossier(); });
    Personnaliser();
    // Qt emits this signal when the user enters a folder; a folder set by code is not announced,
    // which is why ChangementDossier is also called directly, here and in Execute.
    connect(this, &QFileDialog::directoryEntered, this, [this] { ChangementDossier(); });
    ChangementDossier();
}

// Found by the object name Qt gives its list view inside the non-native dialog. The result can be
// null, so callers test it, and its selection model, before use.
QAbstractItemView* TChoixRepertoireDialog::VueListe() const
{
    return findChild<QListView*>(QStringLiteral("listView"));
}

// Keeps the caption as given, even empty, and shows the default one in that case; Personnaliser
// can therefore apply the stored caption again without losing the fallback.
void TChoixRepertoireDialog::SetLabelToButtonAction(const QString& texte)
{
    FLabelToButtonAction = texte;
    FButtonAction->setText(texte.isEmpty() ? TexteTraduit("VclDlgsChoisir") : texte);
}

// Runs from the constructor and again at each show, so each step must bear repetition: hiding
// twice is harmless, the action button joins the box only if it is not there yet, and FConnecte
// keeps the selection signal to a single connection.
void TChoixRepertoireDialog::Personnaliser()
{
    for (const char* nom : {"fileNameEdit", "fileNameLabel", "fileTypeCombo", "fileTypeLabel"})
        if (QWidget* controle = findChild<QWidget*>(QString::fromLatin1(nom)))
            controle->hide();
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setEnabled(false);
    auto* boutons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    FPanelNew = boutons;
    if (boutons != nullptr) {
        // The accept button of the dialog gives its place and its default to the action button: taken out
        // of the box (which would show it again), it stays the dialog's, hidden.
        for (QAbstractButton* bouton : boutons->buttons())
            if (boutons->buttonRole(bouton) == QDialogButtonBox::AcceptRole) {
                if (auto* poussoir = qobject_cast<QPushButton*>(bouton)) {
                    poussoir->setDefault(false);
                    poussoir->setAutoDefault(false);
                }
                boutons->removeButton(bouton);
                bouton->setParent(this);
                bouton->hide();
            }
        // buttonRole gives InvalidRole for a button the box does not hold, so the first call adds
        // it and later ones leave it where it is.
        if (boutons->buttonRole(FButtonAction) != QDialogButtonBox::ActionRole)
            boutons->addButton(FButtonAction, QDialogButtonBox::ActionRole);
    }
    FButtonAction->setAutoDefault(true);
    FButtonAction->setDefault(true);
    SetLabelToButtonAction(FLabelToButtonAction);
    if (QAbstractItemView* vue = VueListe(); vue != nullptr && vue->selectionModel() != nullptr && !FConnecte) {
        connect(vue->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { ChangementSelection(); });
        FConnecte = true;
    }
}

// The old name is dropped and the path replaced before the selection is read, since
// ChangementSelection tests FFullPath to set the button's state.
void TChoixRepertoireDialog::ChangementDossier()
{
    FNomSelectionne.clear();
    FFullPath = AvecSeparateur(directory().absolutePath());
    ChangementSelection();
}

// Decides whether the action button can be pressed. With nothing selected, the folder shown is the
// candidate; otherwise it is the subfolder of the selected name, and a selected item that is no
// folder on disk disables the button.
void TChoixRepertoireDialog::ChangementSelection()
{
    QAbstractItemView* vue = VueListe();
    const QModelIndexList choisis =
        vue != nullptr && vue->selectionModel() != nullptr ? vue->selectionModel()->selectedRows() : QModelIndexList();
    if (choisis.isEmpty()) {
        FNomSelectionne.clear();
        FButtonAction->setEnabled(QFileInfo(FFullPath).isDir());
        return;
    }
    // The whole name, however long.
    FNomSelectionne = choisis.constFirst().data(QFileSystemModel::FileNameRole).toString();
    FButtonAction->setEnabled(!FNomSelectionne.isEmpty()
                              && QFileInfo(AvecSeparateur(FFullPath) + FNomSelectionne).isDir());
}

// The selection is read again because the folder can have vanished from disk since the last
// signal; the disabled button then stops the choice and the dialog stays open.
void TChoixRepertoireDialog::ValiderDossier()
{
    ChangementSelection();
    if (!FButtonAction->isEnabled())
        return;
    if (!FNomSelectionne.isEmpty())
        FFullPath = AvecSeparateur(FFullPath) + FNomSelectionne;
    // The process's current folder stays what it was: the caller uses FullPath.
    QToolTip::hideText();
    // Calls done directly: QFileDialog's accept would work from its own file name field, hidden
    // here.
    done(QDialog::Accepted);
}

bool TChoixRepertoireDialog::Execute(const QString& dossier)
{
    if (!dossier.isEmpty())
        setDirectory(dossier);
    ChangementDossier();
    return exec() == QDialog::Accepted;
}

void TChoixRepertoireDialog::showEvent(QShowEvent* e)
{
    QFileDialog::showEvent(e);
    Personnaliser();
    ChangementSelection();
}

// ---- The open and save dialogs

TDialogueFichierPersonnalise::TDialogueFichierPersonnalise(QWidget* owner, std::string* texte,
                                                           TSurAffichageDialogue surAffichage, AcceptMode mode,
                                                           FileMode fichiers, const QString& action)
    : QFileDialog(owner), OnShow(std::move(surAffichage)), FTexte(texte)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(mode);
    setFileMode(fichiers);
    FranciserLibelles(*this);
    setLabelText(QFileDialog::Accept, action);
}

// The handler runs after Qt's own handling, at each show and not just the first; an empty handler
// is skipped.
void TDialogueFichierPersonnalise::showEvent(QShowEvent* e)
{
    QFileDialog::showEvent(e);
    if (OnShow)
        OnShow(*this);
}

// ExistingFile accepts only a file already there, while the save dialog takes AnyFile so that a
// new name can be typed.
TCustomizeOpenDialog::TCustomizeOpenDialog(QWidget* owner, std::string* texte, TSurAffichageDialogue surAffichage)
    : TDialogueFichierPersonnalise(owner, texte, std::move(surAffichage), QFileDialog::AcceptOpen,
                                   QFileDialog::ExistingFile, TexteTraduit("VclDlgsOuvrir"))
{
}

TCustomizeSaveDialog::TCustomizeSaveDialog(QWidget* owner, std::string* texte, TSurAffichageDialogue surAffichage)
    : TDialogueFichierPersonnalise(owner, texte, std::move(surAffichage), QFileDialog::AcceptSave,
                                   QFileDialog::AnyFile, TexteTraduit("VclDlgsEnregistrer"))
{
}

// ---- Routines

bool ChoisirRepertoire(QWidget* parent, const QString& titre, QString& dossier, const QString& libelleAction)
{
    TChoixRepertoireDialog dialogue(parent);
    if (!titre.isEmpty())
        dialogue.setWindowTitle(titre);
    dialogue.SetLabelToButtonAction(libelleAction);
    if (!dialogue.Execute(dossier))
        return false;
    dossier = dialogue.FullPath();
    return true;
}

namespace {

// Shared by open and save. fichier serves both ways: on entry the starting folder or file, on
// success the chosen path; it is left untouched when the user cancels.
bool ExecuterFichier(QFileDialog& dialogue, const QString& titre, const QString& filtres, QString& fichier)
{
    if (!titre.isEmpty())
        dialogue.setWindowTitle(titre);
    if (!filtres.isEmpty())
        dialogue.setNameFilter(filtres);
    // A folder opens the dialog in it with no name chosen; selecting it would put the folder's own name in
    // the name field, and Ouvrir would look for a file of that name.
    if (!fichier.isEmpty()) {
        // The trailing slash marks a folder even when it does not exist on disk, which isDir alone
        // would take for a file name.
        if (fichier.endsWith(QLatin1Char('/')) || QFileInfo(fichier).isDir())
            dialogue.setDirectory(fichier);
        else
            dialogue.selectFile(fichier);
    }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return false;
    fichier = dialogue.selectedFiles().constFirst();
    return true;
}

} // namespace

bool OuvrirFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier)
{
    return OuvrirFichier(parent, titre, filtres, fichier, QString());
}

bool EnregistrerFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier)
{
    return EnregistrerFichier(parent, titre, filtres, fichier, QString());
}

namespace {

// The open or save dialog, its validation button renamed when a caption is given.
template <typename Dialogue>
bool ExecuterDialogueFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier,
                             const QString& libelleValider)
{
    // No text and no handler: a function built from nullptr is empty, and showEvent skips it.
    Dialogue dialogue(parent, nullptr, nullptr);
    if (!libelleValider.isEmpty())
        dialogue.setLabelText(QFileDialog::Accept, libelleValider);
    return ExecuterFichier(dialogue, titre, filtres, fichier);
}

} // namespace

bool OuvrirFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier,
                   const QString& libelleValider)
{
    return ExecuterDialogueFichier<TCustomizeOpenDialog>(parent, titre, filtres, fichier, libelleValider);
}

bool EnregistrerFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier,
                        const QString& libelleValider)
{
    return ExecuterDialogueFichier<TCustomizeSaveDialog>(parent, titre, filtres, fichier, libelleValider);
}
