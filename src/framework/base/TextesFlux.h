#pragma once

#include <string>

// Messages of the stream errors, in the user's language.
std::string TexteErreurLectureFlux();
std::string TexteErreurEcritureFlux();
std::string TexteErreurCreationFichier(const std::string& nomFichier);
std::string TexteErreurOuvertureFichier(const std::string& nomFichier);
// A stream names a class that cannot be re-created from it, or holds objects nested too deep.
std::string TexteClasseIllisible(const std::string& nomClasse);
std::string TexteImbricationTropProfonde();
