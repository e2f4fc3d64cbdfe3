#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"
#include "framework/base/RamasseMiettes.h"

class TCustomTraiterInstance;

// Serialisable, traceable tree node that owns its children and keeps the tree free of cycles.
class TArbre : public TCustomSerializable, public TTracableParDelegue {
public:
    TArbre();
    // Frees the children, last first. A node freed while its parent still holds it leaves the parent.
    ~TArbre() override;
    TArbre(const TArbre&) = delete;
    TArbre& operator=(const TArbre&) = delete;

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    virtual void FixerParent(TArbre* parent);
    // Index of the node among the children, or -1 (none, this node itself, or already a child).
    virtual int32_t AjouterFils(TArbre* noeud);
    // Detaches the node, which may lie anywhere under this one, without freeing it.
    virtual bool RetirerFils(TArbre* noeud);
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override { return TracerFils(detail, traceur); }
    virtual std::string TracerFils(uint8_t detail, TCustomTraceur* traceur);

    // Whether the node is this one or lies under it.
    bool Contient(const TArbre* noeud) const;
    // Applies the treatment to each direct child in order; the first non-zero result, else 0.
    int32_t Parcourir(TCustomTraiterInstance& traitement);

    TArbre* Parent() const { return FParent; }
    int32_t NombreFils() const { return FFils->Count(); }
    TArbre* FilsA(int32_t index) const { return static_cast<TArbre*>(FFils->Item(index)); }

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    void LibererFils();

    std::unique_ptr<TListeObjetsInterfacable> FFils;
    TArbre* FParent = nullptr;
};

// A tree node that belongs to the collector while it has no parent, and to its parent otherwise.
class TArbreTemporaire : public TArbre, public ITemporaire {
public:
    TArbreTemporaire();
    ~TArbreTemporaire() override;

    void FixerParent(TArbre* parent) override;
    void AjouterAuRamasseMiettes() override;
    void RetirerDuRamasseMiettes() override;
    bool DansRamasseMiettes() override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};
