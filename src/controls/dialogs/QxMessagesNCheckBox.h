#pragma once

#include "controls/dialogs/QxMessages.h"
#include "controls/dialogs/QxMrFiche.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "framework/base/Crochets.h"

#include <memory>
#include <vector>

class TFrameNCheckBox;

// What callers fill and read in the message boxes with check boxes, whichever of the four they hold. Every
// operation does nothing (or answers empty, false, 0, null) unless the box hosts the frame of these boxes;
// those that change the frame's size make the box follow it.
class IMessagesNCheckBox {
public:
    virtual ~IMessagesNCheckBox() = default;

    virtual QString Message() const = 0;
    virtual QString MessageQuestion() const = 0;
    virtual QString LibelleCaseBas() const = 0;
    virtual QString TitreMessage() const = 0;
    virtual QString TitreQuestion() const = 0;
    virtual void SetMessage(const QString& texte) = 0;
    virtual void SetMessageQuestion(const QString& texte) = 0;
    virtual void SetLibelleCaseBas(const QString& texte) = 0;
    virtual void SetTitreMessage(const QString& texte) = 0;
    virtual void SetTitreQuestion(const QString& texte) = 0;
    virtual bool CaseBasCochee() const = 0;
    virtual void SetCaseBasCochee(bool coche) = 0;

    virtual bool CaseCochee(const QString& nom) const = 0;
    virtual bool CaseActive(const QString& nom) const = 0;
    virtual int32_t GroupeIndexCase(const QString& nom) const = 0;
    virtual TNotifyEventQt ClicCase(const QString& nom) const = 0;
    virtual void SetCaseCochee(const QString& nom, bool coche) = 0;
    virtual void SetCaseActive(const QString& nom, bool active) = 0;
    virtual void SetGroupeIndexCase(const QString& nom, int32_t groupe) = 0;
    virtual void SetClicCase(const QString& nom, const TNotifyEventQt& clic) = 0;

    // The visible named controls; names counted from 1.
    virtual int32_t NombreControles() const = 0;
    virtual QString NomControle(int32_t n) const = 0;

    virtual void SetHauteurMin(int32_t hauteur) = 0;
    virtual int32_t HauteurMin() const = 0;
    virtual void SetHauteurMax(int32_t hauteur) = 0;
    virtual int32_t HauteurMax() const = 0;
    virtual void SetLargeur(int32_t largeur) = 0;
    virtual int32_t Largeur() const = 0;

    // An indent level counts 8 pixels; an empty name takes the caption.
    virtual void AjouterCaseACocher(const QString& libelle, int32_t niveau, const QString& nom, int32_t position,
                                    bool coche, const TNotifyEventQt& clic) = 0;
    virtual void AjouterBoutonRadio(const QString& libelle, int32_t niveau, const QString& nom, int32_t position,
                                    bool coche, const TNotifyEventQt& clic) = 0;
    virtual void AjouterBoutonCadre(const QString& libelle, const QString& nom, int32_t position,
                                    const TNotifyEventQt& clic) = 0;
    virtual void SupprimerControle(const QString& nom) = 0;
};

// The operations on the frame of a box, for the box to hand over.
class TQxCustomNCheckBox final : public IMessagesNCheckBox {
public:
    explicit TQxCustomNCheckBox(TQxCustomBoiteDeDialogue* boite) : FBoite(boite) {}

    QString Message() const override;
    QString MessageQuestion() const override;
    QString LibelleCaseBas() const override;
    QString TitreMessage() const override;
    QString TitreQuestion() const override;
    void SetMessage(const QString& texte) override;
    void SetMessageQuestion(const QString& texte) override;
    void SetLibelleCaseBas(const QString& texte) override;
    void SetTitreMessage(const QString& texte) override;
    void SetTitreQuestion(const QString& texte) override;
    bool CaseBasCochee() const override;
    void SetCaseBasCochee(bool coche) override;
    bool CaseCochee(const QString& nom) const override;
    bool CaseActive(const QString& nom) const override;
    int32_t GroupeIndexCase(const QString& nom) const override;
    TNotifyEventQt ClicCase(const QString& nom) const override;
    void SetCaseCochee(const QString& nom, bool coche) override;
    void SetCaseActive(const QString& nom, bool active) override;
    void SetGroupeIndexCase(const QString& nom, int32_t groupe) override;
    void SetClicCase(const QString& nom, const TNotifyEventQt& clic) override;
    int32_t NombreControles() const override;
    QString NomControle(int32_t n) const override;
    void SetHauteurMin(int32_t hauteur) override;
    int32_t HauteurMin() const override;
    void SetHauteurMax(int32_t hauteur) override;
    int32_t HauteurMax() const override;
    void SetLargeur(int32_t largeur) override;
    int32_t Largeur() const override;
    void AjouterCaseACocher(const QString& libelle, int32_t niveau, const QString& nom, int32_t position, bool coche,
                            const TNotifyEventQt& clic) override;
    void AjouterBoutonRadio(const QString& libelle, int32_t niveau, const QString& nom, int32_t position, bool coche,
                            const TNotifyEventQt& clic) override;
    void AjouterBoutonCadre(const QString& libelle, const QString& nom, int32_t position,
                            const TNotifyEventQt& clic) override;
    void SupprimerControle(const QString& nom) override;

private:
    TFrameNCheckBox* Cadre() const;
    void Ajuster();

    TQxCustomBoiteDeDialogue* FBoite;
};

// Hands every operation of the interface to the box's TQxCustomNCheckBox.
class TNCheckBoxDelegue : public IMessagesNCheckBox {
public:
    QString Message() const override { return FNCheckBox->Message(); }
    QString MessageQuestion() const override { return FNCheckBox->MessageQuestion(); }
    QString LibelleCaseBas() const override { return FNCheckBox->LibelleCaseBas(); }
    QString TitreMessage() const override { return FNCheckBox->TitreMessage(); }
    QString TitreQuestion() const override { return FNCheckBox->TitreQuestion(); }
    void SetMessage(const QString& t) override { FNCheckBox->SetMessage(t); }
    void SetMessageQuestion(const QString& t) override { FNCheckBox->SetMessageQuestion(t); }
    void SetLibelleCaseBas(const QString& t) override { FNCheckBox->SetLibelleCaseBas(t); }
    void SetTitreMessage(const QString& t) override { FNCheckBox->SetTitreMessage(t); }
    void SetTitreQuestion(const QString& t) override { FNCheckBox->SetTitreQuestion(t); }
    bool CaseBasCochee() const override { return FNCheckBox->CaseBasCochee(); }
    void SetCaseBasCochee(bool c) override { FNCheckBox->SetCaseBasCochee(c); }
    bool CaseCochee(const QString& n) const override { return FNCheckBox->CaseCochee(n); }
    bool CaseActive(const QString& n) const override { return FNCheckBox->CaseActive(n); }
    int32_t GroupeIndexCase(const QString& n) const override { return FNCheckBox->GroupeIndexCase(n); }
    TNotifyEventQt ClicCase(const QString& n) const override { return FNCheckBox->ClicCase(n); }
    void SetCaseCochee(const QString& n, bool c) override { FNCheckBox->SetCaseCochee(n, c); }
    void SetCaseActive(const QString& n, bool a) override { FNCheckBox->SetCaseActive(n, a); }
    void SetGroupeIndexCase(const QString& n, int32_t g) override { FNCheckBox->SetGroupeIndexCase(n, g); }
    void SetClicCase(const QString& n, const TNotifyEventQt& c) override { FNCheckBox->SetClicCase(n, c); }
    int32_t NombreControles() const override { return FNCheckBox->NombreControles(); }
    QString NomControle(int32_t n) const override { return FNCheckBox->NomControle(n); }
    void SetHauteurMin(int32_t h) override { FNCheckBox->SetHauteurMin(h); }
    int32_t HauteurMin() const override { return FNCheckBox->HauteurMin(); }
    void SetHauteurMax(int32_t h) override { FNCheckBox->SetHauteurMax(h); }
    int32_t HauteurMax() const override { return FNCheckBox->HauteurMax(); }
    void SetLargeur(int32_t l) override { FNCheckBox->SetLargeur(l); }
    int32_t Largeur() const override { return FNCheckBox->Largeur(); }
    void AjouterCaseACocher(const QString& l, int32_t niveau, const QString& n, int32_t p, bool c,
                            const TNotifyEventQt& clic) override
    {
        FNCheckBox->AjouterCaseACocher(l, niveau, n, p, c, clic);
    }
    void AjouterBoutonRadio(const QString& l, int32_t niveau, const QString& n, int32_t p, bool c,
                            const TNotifyEventQt& clic) override
    {
        FNCheckBox->AjouterBoutonRadio(l, niveau, n, p, c, clic);
    }
    void AjouterBoutonCadre(const QString& l, const QString& n, int32_t p, const TNotifyEventQt& clic) override
    {
        FNCheckBox->AjouterBoutonCadre(l, n, p, clic);
    }
    void SupprimerControle(const QString& n) override { FNCheckBox->SupprimerControle(n); }

protected:
    explicit TNCheckBoxDelegue(TQxCustomBoiteDeDialogue* boite)
        : FNCheckBox(std::make_unique<TQxCustomNCheckBox>(boite))
    {
    }

private:
    std::unique_ptr<TQxCustomNCheckBox> FNCheckBox;
};

// The plain skinned box: title and buttons given.
class TQxSkinBoiteDeDialogueNCheckBox : public TQxCustomSkinBoiteDeDialogue, public TNCheckBoxDelegue {
    Q_OBJECT

public:
    explicit TQxSkinBoiteDeDialogueNCheckBox(QWidget* owner = nullptr, TQxBDBoutons boutons = {},
                                             const QString& titre = QString(), TQxbsSkinData* skin = nullptr);
};

// "Confirmation - " and the application's name; yes and no unless told otherwise.
class TQxConfirmationNCheckBox : public TQxcustomConfirmation, public TNCheckBoxDelegue {
    Q_OBJECT

public:
    explicit TQxConfirmationNCheckBox(QWidget* owner = nullptr, TQxBDBoutons boutons = {QxBYes, QxBNo},
                                      TQxbsSkinData* skin = nullptr);
};

// "Information - " and the application's name; the close button only, and no cross in the banner.
class TQxInformationNCheckBox : public TQxCustomInformation, public TNCheckBoxDelegue {
    Q_OBJECT

public:
    explicit TQxInformationNCheckBox(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
};

// The assistant box with check boxes: its figure in the banner, the close button and the banner's cross.
class TQxMrFicheNCheckBox : public TQxCustomMrFiche, public TNCheckBoxDelegue {
    Q_OBJECT

public:
    explicit TQxMrFicheNCheckBox(QWidget* owner = nullptr, const QString& titre = QString(),
                                 TQxbsSkinData* skin = nullptr);
};

// Where the ready-made questions take their skin: the application's skin 1.
struct CrochetsMessagesNCheckBox {
    std::function<TQxbsSkinData*()> SkinDataApplication;
};
VOK_CROCHETS(CrochetsMessagesNCheckBox, SkinDataApplication);
CrochetsMessagesNCheckBox& CrochetsDesMessagesNCheckBox();

// Yes and no with a check box at the bottom: 6 at once when `demander` is false; `coche` takes the check
// box's state only when the answer is yes.
int32_t DemanderConfirmationAvecCase(const QString& message, const QString& libelleCase, bool demander, bool& coche);
// The same under a title line.
int32_t DemanderConfirmationAvecTitreEtCase(const QString& titre, const QString& message, const QString& libelleCase,
                                            bool demander, bool& coche);
// An information with a check box at the bottom: 1 at once when `afficher` is false; otherwise `coche`
// takes the check box's state however the box was closed.
int32_t InformerAvecCase(const QString& message, const QString& libelleCase, bool afficher, bool& coche);

// One named check box of AfficherMessageCases: its caption, its click, whether it is ticked (read back after Yes or
// OK).
struct TCaseMessage {
    QString Libelle;
    TNotifyEventQt Clic;
    bool Cochee = false;
};
// The box of AfficherMessageCases: its kind (1 confirmation, 3 information, other a plain skinned box), its
// buttons as the message box's set (BoutonsMessage, 16 for Retry), whether it is shown, and its check boxes, named
// by their number from 1.
struct TDescriptionMessageCases {
    uint8_t Genre = 1;
    int32_t Boutons = 0;
    bool Afficher = true;
    std::vector<TCaseMessage> Cases;
    // OK (or Yes) greyed while no box is ticked.
    bool CaseRequise = false;
};
// The box with its two lines and its check boxes: the modal result, the ticks read back into the description
// after Yes or OK. Not shown: 1 for an information, 6 otherwise.
int32_t AfficherMessageCases(const QString& ligne1, const QString& ligne2, TDescriptionMessageCases& description);

