#pragma once

#include <cstdint>
#include <string>

#include "framework/base/RamasseMiettes.h"

class TCustomTraceur;

// A treatment applied to objects one by one; a non-zero result stops the walk that applies it.
// Treatments are temporaries: one that nobody frees goes with the next collector run.
class TCustomTraiterInstance : public TObjetTemporaire {
public:
    explicit TCustomTraiterInstance(bool avecRamasseMiettes = true) : TObjetTemporaire(avecRamasseMiettes) {}
    virtual int32_t Traiter(TObject* objet);
};

// Traces each traceable object, as its block or, in text mode, as its display text.
class TTracerInstance : public TCustomTraiterInstance {
public:
    TTracerInstance(uint8_t detail, uint8_t modeTexte, TCustomTraceur* traceur, bool avecRamasseMiettes = true)
        : TCustomTraiterInstance(avecRamasseMiettes), FTraceur(traceur), FDetail(detail), FModeTexte(modeTexte)
    {
    }
    int32_t Traiter(TObject* objet) override;
    std::string Texte;

private:
    TCustomTraceur* FTraceur;
    uint8_t FDetail;
    uint8_t FModeTexte;
};

class TCompterInstances : public TCustomTraiterInstance {
public:
    using TCustomTraiterInstance::TCustomTraiterInstance;
    int32_t Traiter(TObject* objet) override;
    int32_t Nombre = 0;
};

// Frees each object it is given.
class TSupprimerInstances : public TCustomTraiterInstance {
public:
    using TCustomTraiterInstance::TCustomTraiterInstance;
    int32_t Traiter(TObject* objet) override;
};
