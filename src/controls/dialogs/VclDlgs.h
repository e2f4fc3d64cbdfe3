#pragma once

#include <QtWidgets/QFileDialog>

#include <functional>
#include <string>

class QPushButton;
class QAbstractItemView;

// The folder chooser and the open and save dialogs of the exchange and settings windows. All are Qt's own
// (non-native) file dialog, whose folder combo box, list and tree views serve as the shell controls.

// The folder chooser: the dialog's view of folders, the file name and type fields hidden, and an action
// button in place of the accept button that chooses the folder shown, or the subfolder selected.
class TChoixRepertoireDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit TChoixRepertoireDialog(QWidget* owner = nullptr);

    // The chosen folder, with a trailing separator.
    const QString& FullPath() const { return FFullPath; }
    // The action button's caption; empty: "Choisir".
    const QString& LabelToButtonAction() const { return FLabelToButtonAction; }
    void SetLabelToButtonAction(const QString& texte);
    QPushButton* ButtonAction() const { return FButtonAction; }
    QWidget* PanelNew() const { return FPanelNew; }
    // The name of the item selected (empty when none).
    const QString& NomSelectionne() const { return FNomSelectionne; }

    // The chooser works on folders: its file name and filter are not the caller's to set.
    QString FileName() const { return QStringLiteral("NE PAS TOUCHER"); }
    void SetFileName(const QString&) {}
    QString Filter() const { return QStringLiteral("NE PAS TOUCHER"); }
    void SetFilter(const QString&) {}

    // Starts in `dossier` when it is given; true when a folder was chosen (FullPath).
    bool Execute(const QString& dossier = QString());

    // What the chooser does when the folder shown or the selection changes, and its action button.
    void ChangementDossier();
    void ChangementSelection();
    void ValiderDossier();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Personnaliser();
    QAbstractItemView* VueListe() const;

    QString FNomSelectionne;
    QString FFullPath;
    QString FLabelToButtonAction;
    QPushButton* FButtonAction = nullptr;
    QWidget* FPanelNew = nullptr;
    bool FConnecte = false;
};

// The open and save dialogs that let their caller adjust them when they show: the caller gives a text of
// its own, which the handler may read and write.
using TSurAffichageDialogue = std::function<void(QFileDialog& dialogue)>;

// What both dialogs share; they differ only by their mode and their action button.
class TDialogueFichierPersonnalise : public QFileDialog {
    Q_OBJECT

public:
    std::string* Texte() const { return FTexte; }
    TSurAffichageDialogue OnShow;

protected:
    TDialogueFichierPersonnalise(QWidget* owner, std::string* texte, TSurAffichageDialogue surAffichage,
                                 AcceptMode mode, FileMode fichiers, const QString& action);
    void showEvent(QShowEvent* e) override;

private:
    std::string* FTexte;
};

class TCustomizeOpenDialog : public TDialogueFichierPersonnalise {
public:
    TCustomizeOpenDialog(QWidget* owner, std::string* texte, TSurAffichageDialogue surAffichage);
};

class TCustomizeSaveDialog : public TDialogueFichierPersonnalise {
public:
    TCustomizeSaveDialog(QWidget* owner, std::string* texte, TSurAffichageDialogue surAffichage);
};

// The small routines of the exchange and settings windows. Each answers true with the chosen path.
bool ChoisirRepertoire(QWidget* parent, const QString& titre, QString& dossier,
                       const QString& libelleAction = QString());
bool OuvrirFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier);
bool EnregistrerFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier);
// The same with the validation button renamed (an empty caption keeps it).
bool OuvrirFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier,
                   const QString& libelleValider);
bool EnregistrerFichier(QWidget* parent, const QString& titre, const QString& filtres, QString& fichier,
                        const QString& libelleValider);
