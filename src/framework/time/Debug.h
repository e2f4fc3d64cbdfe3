#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/ObjetInterfacable.h"

// Holders of debug information about routines and units. The tables start empty; nothing fills them
// in the program, they are kept for diagnostics tools.
class TParametreRoutine : public TObject {
public:
    std::string Nom;
    std::string Type;
};

class TInfosDebugRoutine : public TObject {
public:
    ~TInfosDebugRoutine() override { Vider(); }

    void Ajouter(std::unique_ptr<TParametreRoutine> p)
    {
        FParametres.push_back(std::move(p));
        Nombre = static_cast<int32_t>(FParametres.size());
    }
    const TParametreRoutine* Parametre(int32_t i) const { return FParametres.at(static_cast<size_t>(i)).get(); }
    void Vider()
    {
        FParametres.clear();
        Nombre = 0;
    }

    std::string Nom;
    uintptr_t Adresse = 0;
    int32_t Nombre = 0;

private:
    std::vector<std::unique_ptr<TParametreRoutine>> FParametres;
};

class TInfosDebugUnite : public TObject {
public:
    std::string Nom;
    uintptr_t Debut = 0;
    uintptr_t Fin = 0;
};

class TAddresseEnLigne : public TObject {
public:
    uintptr_t Adresse = 0;
    int32_t Ligne = 0;
};

// The process-wide tables, and an optional object freed at shutdown when owned.
std::vector<std::unique_ptr<TInfosDebugRoutine>>& TableRoutinesDebug();
std::vector<std::unique_ptr<TInfosDebugUnite>>& TableUnitesDebug();
void FixerObjetDebug(TObject* objet, bool possede);
TObject* ObjetDebug();
// The shutdown of the unit: frees the owned object and empties both tables.
void FinaliserDebug();
