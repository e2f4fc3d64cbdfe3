#pragma once

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

#include <cstdint>

// The kernel's 1-based list of objects. It never owns the objects it holds. It grows by 4 up to 8
// entries, by 16 up to 64, then by a quarter of its capacity.
class TVokList : public TObject {
public:
    TVokList() = default;
    ~TVokList() override;
    TVokList(const TVokList&) = delete;
    TVokList& operator=(const TVokList&) = delete;

    // Appends (growing first when full) and answers the new count.
    int32_t Ajouter(TObject* objet);
    // 1 <= index <= Nombre(), else EListError "Indice de liste hors limites (%d)".
    TObject* Elements(int32_t index) const;
    int32_t Nombre() const { return FNombre; }
    int32_t Capacite() const { return FCapacite; }
    void Supprimer(int32_t index);
    // 1-based position of the first occurrence, -1 when absent.
    int32_t Position(const TObject* objet) const;
    // Removes the nil items.
    void Compacter();
    void FixerCapacite(int32_t capacite);
    // New items are nil.
    void FixerNombre(int32_t nombre);
    void Vider();

    virtual void Agrandir();
    // Raises the run time's list error with the message formatted with the value.
    [[noreturn]] virtual void Erreur(const char* cleMessage, int32_t valeur) const;

private:
    int32_t FNombre = 0;
    int32_t FCapacite = 0;
    TObject** FElements = nullptr;
};
