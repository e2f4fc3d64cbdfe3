#pragma once

// The letters' mail-merge dialog: the source's lists and their sets of elements (or the recipients ticked one
// by one), a template per kind of recipient among those the source allows, the preview, the print in n copies
// (each letter archived and recorded as sent) and the print-and-mail.

#include "controls/forms/QxFormArrondie.h"
#include "controls/skin/QxSkinFrame.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class TDestinatairePublipostage;
class TEnvoiCourriersHtml;
class TInfosPublipostage;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinComboBox;

// The choice of a display source and of its set of elements (selected, shown, all): one row of radio buttons
// per display source, each a group of its own.
class TFrameChoixDestinatairePublipostage : public QWidget {
    Q_OBJECT

public:
    TFrameChoixDestinatairePublipostage(QWidget* parent, std::function<void(int32_t affichage, int32_t choix)> surChoix);
    void Initialiser(TInfosPublipostage& source);

    TQxSkinGroupBox* GroupBox = nullptr;
    // Per display source: its own button (several sources only) and its choice buttons (index: the choice).
    std::vector<TQxSkinRadioButton*> BoutonsAffichage;
    std::vector<std::vector<TQxSkinRadioButton*>> BoutonsChoix;

private:
    void ChoisirAffichage(int32_t affichage);
    std::function<void(int32_t, int32_t)> FSurChoix;
    TInfosPublipostage* FSource = nullptr;
};

// The recipients one by one, ticked at first; a title row per kind of recipient.
class TFrameChoixDestinataireDirect : public QWidget {
    Q_OBJECT

public:
    explicit TFrameChoixDestinataireDirect(QWidget* parent);
    ~TFrameChoixDestinataireDirect() override;
    void Remplir(TInfosPublipostage& source);
    // The unticked recipients taken out of the source; the number left.
    int32_t Appliquer();
    // A click on a data row (from 1): a recipient's tick toggles, a title row ignores it.
    void CliquerLigne(int32_t ligne);

    struct TLigne {
        uint8_t Genre = 0;
        std::unique_ptr<TDestinatairePublipostage> Destinataire; // none on a title row
        bool Coche = false;
    };
    std::vector<TLigne> Lignes;
    TQxSkinListe* ListeDestinataire = nullptr;

private:
    TInfosPublipostage* FSource = nullptr;
    QImage FCoche;
};

class TFichePublipostage : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFichePublipostage(QWidget* owner = nullptr);
    ~TFichePublipostage() override;

    void Initialiser(TInfosPublipostage& source);
    // The source's recipients built from the chosen templates and set of elements; their number (a message
    // when none).
    int32_t ConstruireDestinataires();
    void BtnApercuClick();
    // The letters printed, each archived and recorded; false when nothing was (no recipient, printer refused).
    bool Imprimer();
    // Mailed to those with an address, printed for the others (choice 1) or for all (choice 0).
    bool ImprimerEtMailer(int32_t choix);
    // A click on a data row (from 1) of the templates list.
    void CliquerModele(int32_t ligne);

    struct TLigneModele {
        uint32_t LettreType = 0;
        uint32_t Position = 0;
        uint8_t Genre = 0;
        uint8_t Categorie = 0;
        bool Defaut = false;
        bool Titre = false;
        bool Coche = false;
    };
    std::vector<TLigneModele> Modeles;

    QLabel* LabelImprimante = nullptr;
    QLabel* LabelNomImprimante = nullptr;
    QLabel* LabelNCopie = nullptr;
    TQxbsSkinComboBox* ComboBoxNCopie = nullptr;
    TQxbsSkinButton* BtnConfigurer = nullptr;
    TQxSkinPanel* PanelContainer = nullptr;
    TQxSkinPanel* PanelDestinataires = nullptr;
    TQxSkinListe* ListeModeleCourrier = nullptr;
    QLabel* LabelAucun = nullptr;
    TQxbsSkinButton* BtnImprimerMailer = nullptr;
    TQxbsSkinButton* BtnImprimer = nullptr;
    TQxbsSkinButton* BtnApercu = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TFrameChoixDestinatairePublipostage* FrameChoix = nullptr;
    TFrameChoixDestinataireDirect* FrameDirect = nullptr;
    std::string AideIdentifiant;
    int32_t AffichageChoisi = 0, ChoixChoisi = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void RemplirModeles();
    void MettreAJourBoutons();
    void Disposer();
    // Each recipient merged, printed (all with choice 0, those without a mail with 1) and mailed when a
    // mailing is given.
    bool Envoyer(int32_t choix, TEnvoiCourriersHtml* envoi);
    const TLigneModele* ModeleSelectionne() const;
    int32_t NombreCopies() const;

    TInfosPublipostage* FSource = nullptr;
    QImage FCoche;
};

// Opens the dialog on the source, modally: true when letters went out.
bool OuvrirFichePublipostage(TInfosPublipostage& source);
void InscrireFicPublipostage();
