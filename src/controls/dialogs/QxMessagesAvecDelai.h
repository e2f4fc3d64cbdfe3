#pragma once

#include "controls/dialogs/QxMessagesNCheckBox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <cstdint>

// A box that closes itself when its delay runs out, as if closed without a button.
class IAvecDelai {
public:
    virtual ~IAvecDelai() = default;
    // Milliseconds; 0 when the box does not close by itself.
    virtual uint32_t Delai() const = 0;
    // Counts again from now; 0 removes the automatic closing.
    virtual void SetDelai(uint32_t millisecondes) = 0;
    virtual void Expirer() = 0;
};

// The delay of one box: a timer owned by the box, made at the first delay and freed by 0.
class TQxCustomDelai final : public IAvecDelai {
public:
    explicit TQxCustomDelai(QDialog* boite) : FBoite(boite) {}
    ~TQxCustomDelai() override;
    TQxCustomDelai(const TQxCustomDelai&) = delete;
    TQxCustomDelai& operator=(const TQxCustomDelai&) = delete;

    uint32_t Delai() const override;
    void SetDelai(uint32_t millisecondes) override;
    void Expirer() override;
    // The running timer, null without a delay (tests read its interval and time left).
    QTimer* Minuterie() const { return FMinuterie; }

private:
    QPointer<QDialog> FBoite;
    QPointer<QTimer> FMinuterie;
};

class TAvecDelaiDelegue : public IAvecDelai {
public:
    uint32_t Delai() const override { return FDelai.Delai(); }
    void SetDelai(uint32_t millisecondes) override { FDelai.SetDelai(millisecondes); }
    void Expirer() override { FDelai.Expirer(); }
    QTimer* Minuterie() const { return FDelai.Minuterie(); }

protected:
    explicit TAvecDelaiDelegue(QDialog* boite) : FDelai(boite) {}

private:
    TQxCustomDelai FDelai;
};

class TQxSkinBoiteDeDialogueNCheckBoxAvecDelai : public TQxSkinBoiteDeDialogueNCheckBox, public TAvecDelaiDelegue {
    Q_OBJECT

public:
    explicit TQxSkinBoiteDeDialogueNCheckBoxAvecDelai(QWidget* owner = nullptr, TQxBDBoutons boutons = {},
                                                      const QString& titre = QString(), TQxbsSkinData* skin = nullptr);
};

class TQxConfirmationNCheckBoxAvecDelai : public TQxConfirmationNCheckBox, public TAvecDelaiDelegue {
    Q_OBJECT

public:
    explicit TQxConfirmationNCheckBoxAvecDelai(QWidget* owner = nullptr, TQxBDBoutons boutons = {QxBYes, QxBNo},
                                               TQxbsSkinData* skin = nullptr);
};

class TQxInformationNCheckBoxAvecDelai : public TQxInformationNCheckBox, public TAvecDelaiDelegue {
    Q_OBJECT

public:
    explicit TQxInformationNCheckBoxAvecDelai(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
};

class TQxMrFicheNCheckBoxAvecDelai : public TQxMrFicheNCheckBox, public TAvecDelaiDelegue {
    Q_OBJECT

public:
    explicit TQxMrFicheNCheckBoxAvecDelai(QWidget* owner = nullptr, const QString& titre = QString(),
                                          TQxbsSkinData* skin = nullptr);
};
