#pragma once

#include <string>

#include "framework/base/Arbre.h"

// A failure reported by a routine. Further failures of the same work hang under a first error; an
// error that nobody keeps is freed by the next collector run.
class TErreur : public TArbreTemporaire {
public:
    // An empty message gives the global error message.
    explicit TErreur(const std::string& message = std::string());

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;

    std::string Message;
};

// Hangs an error under the caller's error, creating the caller's root error (named after the
// operation) when it is still none. Does nothing for no error.
void AjouterErreur(TErreur*& erreur, TErreur* fils, const std::string& operation);
