#pragma once

// The cell texts of the courses not assured, by column name ("Classe", "Matière", "Professeur", "Salle", "Durée",
// "Durée pondérée", "Date", "Motif", "Remplacant"), as the displays write them and their prints copy them.

#include "absences/CoursNonAssures.h"

#include <string>

std::string TexteCelluleNonAssureProfesseur(const TLigneNonAssureProfesseur& ligne, const std::string& colonne);
std::string TexteCelluleNonAssureClasse(const TLigneNonAssureClasse& ligne, const std::string& colonne);
// A duration of time steps in the current duration format.
std::string TexteDureeNonAssuree(double pas);
