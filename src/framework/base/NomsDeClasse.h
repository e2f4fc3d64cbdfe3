#pragma once

#include <string>

#include "framework/base/Classe.h"

// The class-name registry: the only way an object named in a stream is re-created.
class TGestionnaireNomsDeClasse {
public:
    // Associates the class's name with the class; a name registered again takes the new class.
    static void Enregistrer(TClassRef classe);
    // The class registered under that exact name (case matters), or null.
    static TClassRef Classe(const std::string& nom);
    static void Finaliser();
};

// Registration made when a unit starts: kept for the life of the program, so that a registry
// emptied at shutdown and used again still knows the program's classes.
void InscrireClasseAuDemarrage(TClassRef classe);

// A unit registers its serialisable classes with one of these per class, at namespace scope.
template <class T>
struct TInscriptionClasse {
    TInscriptionClasse() { InscrireClasseAuDemarrage(ClassOf<T>()); }
};
