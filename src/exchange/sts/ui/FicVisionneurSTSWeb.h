#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/ErreurStatut.h"

#include <functional>
#include <memory>
#include <string>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinEdit;
class TQxSkinCheckBox;
class TQxSkinGroupBox;

// "Visualiser un document STSWEB": the document to show and, when it is no import file, the import
// file whose labels go with its codes.
class TFicheVisionneurSTSWeb : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheVisionneurSTSWeb(QWidget* owner = nullptr);

    std::string CheminDocument() const;
    std::string CheminAssocie() const;
    bool DocumentEstImport() const { return FDocumentImport; }
    bool Associer() const;

    // The file choice, for tests: answers the chosen path, or empty when abandoned.
    std::function<QString(const QString& titre)> ChoisirFichier;

    TQxbsSkinEdit* EditPath = nullptr;
    TQxbsSkinButton* BtnParcourir = nullptr;
    TQxSkinGroupBox* GroupBoxOption = nullptr;
    TQxSkinCheckBox* CheckBoxAssocier = nullptr;
    TQxbsSkinEdit* EditPathAssocier = nullptr;
    TQxbsSkinButton* BtnParcourirAssocier = nullptr;
    QLabel* LabelVerification = nullptr;
    TQxbsSkinButton* BtnVisionner = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void EditPathChange();
    void EditPathAssocierChange();
    void CheckBoxAssocierClick();
    void Parcourir(TQxbsSkinEdit* edit);
    void MettreAJourBouton();
    void Disposer();

    QWidget* FPanneauCommun = nullptr;
    QWidget* FPanneauBoutons = nullptr;
    bool FDocumentImport = false;
};

// The viewer that the menu command runs: the dialog, then the pages, then the browser.
class TVisionneurSTSWeb {
public:
    // None when the pages were shown; the cancelled dialog gives status 68.
    std::unique_ptr<TErreurStatut> Executer();

    std::string CheminAssocie;
    std::string CheminDocument;
    bool EstImport = false;
};

// Fills the File menu's command with the viewer; its failures are shown to the user.
void InscrireVisionneurSTSWeb(std::function<void()>& visualiser);
