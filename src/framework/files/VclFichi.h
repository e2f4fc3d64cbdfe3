#pragma once

#include <string>
#include <string_view>

#include "framework/base/NotifyEvent.h"
#include "framework/base/ObjetInterfacable.h"

// One open data file: its folder, its name and its loaded and modified flags, with events on change.
class TFichier : public TObject {
public:
    explicit TFichier(TObject* owner = nullptr) : FOwner(owner) {}

    TObject* Owner() const { return FOwner; }

    bool Consulte() const { return FConsulte; }
    void SetConsulte(bool v) { FConsulte = v; }
    bool Charge() const { return FCharge; }
    // Unloading also clears Modifie (OnCharge, then OnModifie when it was set).
    void SetCharge(bool v);
    bool Modifie() const { return FModifie; }
    void SetModifie(bool v);
    bool Active() const { return FActive; }
    void SetActive(bool v) { FActive = v; }
    // Kept without a final separator, except for the root itself.
    const std::string& Repertoire() const { return FRepertoire; }
    void SetRepertoire(std::string_view v);
    const std::string& NomFichier() const { return FNomFichier; }
    void SetNomFichier(std::string_view v);

    TNotifyEvent OnCharge, OnModifie, OnNomFichier;

private:
    void Signaler(const TNotifyEvent& e)
    {
        if (e)
            e(this);
    }

    TObject* FOwner;
    bool FConsulte = false;
    bool FCharge = false;
    bool FModifie = false;
    bool FActive = false;
    std::string FRepertoire;
    std::string FNomFichier;
};
