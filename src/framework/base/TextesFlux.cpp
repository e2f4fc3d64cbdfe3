#include "framework/base/TextesFlux.h"

#include "framework/base/Dictionnaire.h"

std::string TexteErreurLectureFlux()
{
    return TraduireCle("ErreurLectureFlux");
}

std::string TexteErreurEcritureFlux()
{
    return TraduireCle("ErreurEcritureFlux");
}

std::string TexteErreurCreationFichier(const std::string& nomFichier)
{
    return TraduireCle("ErreurCreationFichier") + nomFichier;
}

std::string TexteErreurOuvertureFichier(const std::string& nomFichier)
{
    return TraduireCle("ErreurOuvertureFichier") + nomFichier;
}

std::string TexteClasseIllisible(const std::string& nomClasse)
{
    return TraduireCle("ClasseIllisibleDansFlux") + nomClasse;
}

std::string TexteImbricationTropProfonde()
{
    return TraduireCle("ImbricationTropProfondeDansFlux");
}
