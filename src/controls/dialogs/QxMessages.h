#pragma once

#include "controls/dialogs/QxBoiteDeDialogue.h"

// The message boxes: information, confirmation, and the assistant box of the help texts (QxMrFiche.h). They
// differ by their title, banner colour, icon and buttons; what they show is the frame the caller gives.

class TQxCustomMessage : public TQxBoiteDeDialogueGenerale {
    Q_OBJECT

public:
    explicit TQxCustomMessage(QWidget* owner = nullptr);
    TQxCustomMessage(QWidget* owner, TQxBDBoutons boutons, const QString& titre, const TClasseCadre& cadre,
                     TQxbsSkinData* skin);

protected:
    // The look shared by the boxes; each kind's constructor then gives its banner colour and icon.
    void InitialiserApparence();
    virtual void FocaliserBoutonParDefaut();
    void showEvent(QShowEvent* e) override;

private:
    void AppliquerSkinMessage(TQxbsSkinData* skin);
};

// Close only, with the banner's cross; the close button has the focus.
class TQxMessagesInformations : public TQxCustomMessage {
    Q_OBJECT

public:
    TQxMessagesInformations(QWidget* owner, const QString& titre, const TClasseCadre& cadre, TQxbsSkinData* skin);

protected:
    void FocaliserBoutonParDefaut() override;
};

class TQxCustomInformation : public TQxMessagesInformations {
    Q_OBJECT

public:
    static constexpr TColor CouleurBandeau = 0x99CC99;
    TQxCustomInformation(QWidget* owner, const QString& titre, const TClasseCadre& cadre, TQxbsSkinData* skin);
};

// "Information - " and the application's name.
class TQxInformation : public TQxCustomInformation {
    Q_OBJECT

public:
    explicit TQxInformation(QWidget* owner = nullptr, const TClasseCadre& cadre = nullptr,
                            TQxbsSkinData* skin = nullptr);
};

class TQxcustomConfirmation : public TQxCustomMessage {
    Q_OBJECT

public:
    static constexpr TColor CouleurBandeau = 0x9999CC;
    TQxcustomConfirmation(QWidget* owner, TQxBDBoutons boutons, const QString& titre, const TClasseCadre& cadre,
                          TQxbsSkinData* skin);
};

// "Confirmation - " and the application's name; yes and no unless told otherwise.
class TQxConfirmation : public TQxcustomConfirmation {
    Q_OBJECT

public:
    explicit TQxConfirmation(QWidget* owner = nullptr, TQxBDBoutons boutons = {QxBYes, QxBNo},
                             const TClasseCadre& cadre = nullptr, TQxbsSkinData* skin = nullptr);
};

// A message box's title: the word, " - ", the application's name.
QString TitreMessage(const char* mot);
