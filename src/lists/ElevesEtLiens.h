#pragma once

// What the student windows stand on: the per-base student settings (kept in the base's parameters, at the
// places older bases have them), the change of class of the current student, and the start-up of the
// student memberships' and the part links' rules.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>

struct TypeInfosBase;

// The class-change window, built with the student records' windows: opened for a class on the current
// student, it answers whether the change was made.
struct CrochetsElevesEtLiens {
    std::function<bool(uint32_t classe)> OuvrirChangementClasse;
    VOK_PAR_INTERFACE(OuvrirChangementClasse, "lists/ui/FicAffChangementClasse",
                      "la fenêtre de changement de classe d'un élève");
};
VOK_CROCHETS(CrochetsElevesEtLiens, OuvrirChangementClasse);
CrochetsElevesEtLiens& CrochetsDesElevesEtLiens();

// Student management: head counts typed (off) or computed from the students (on).
bool GestionElevesActive();
void FixerGestionElevesActive(bool active);
// The student filter: its resource genre (0 none, 1 classes, 2 groups, 3 levels) and its resource (-1 no
// filter, 0 all students, 1 with a resource of the genre, 2 without, 3 and above a line of the combo).
uint8_t GenreFiltreEleves();
void FixerGenreFiltreEleves(uint8_t genre);
int32_t RessourceFiltreEleves();
void FixerRessourceFiltreEleves(int32_t ressource);
// The defaults of a base's parameters: management off, all the students of the classes genre.
void InitialiserParametresEleves(TypeInfosBase& infos);

// For the current student: false when the class is already its own; with `fenetre`, the class-change
// window decides; otherwise the student is put into the class.
bool ChangerClasseEleveCourant(uint32_t classe, bool fenetre);

void InscrireElevesEtLiens();
