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

// Registration made by the start-up: kept for the life of the program, so that a registry emptied at
// shutdown and used again still knows the program's classes. A class entered again is kept once.
void InscrireClasseAuDemarrage(TClassRef classe);

// What a unit's registration routine runs for each of its serialisable classes.
template <class T>
void InscrireClasse()
{
    InscrireClasseAuDemarrage(ClassOf<T>());
}
