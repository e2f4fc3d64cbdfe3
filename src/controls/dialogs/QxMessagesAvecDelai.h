#pragma once

#include "controls/dialogs/QxMessagesNCheckBox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <cstdint>
#include <type_traits>
#include <utility>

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

// The box of the kind Boite that closes itself when its delay runs out.
template <class Boite>
class TAvecDelai : public Boite, public TAvecDelaiDelegue {
public:
    template <class... Arguments>
        requires std::is_constructible_v<Boite, Arguments...>
    explicit TAvecDelai(Arguments&&... arguments)
        : Boite(std::forward<Arguments>(arguments)...), TAvecDelaiDelegue(this)
    {
    }
};

using TQxSkinBoiteDeDialogueNCheckBoxAvecDelai = TAvecDelai<TQxSkinBoiteDeDialogueNCheckBox>;
using TQxConfirmationNCheckBoxAvecDelai = TAvecDelai<TQxConfirmationNCheckBox>;
using TQxInformationNCheckBoxAvecDelai = TAvecDelai<TQxInformationNCheckBox>;
using TQxMrFicheNCheckBoxAvecDelai = TAvecDelai<TQxMrFicheNCheckBox>;
