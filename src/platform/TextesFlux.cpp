/*
 * Builds the messages of stream and file errors by looking up a fixed key and, where a name is
 * given, appending it.
 */
#include "platform/TextesFlux.h"

#include <string_view>

// The weak definition below gives way to a strong one at link time.
std::string TraduireCle(std::string_view key);

// Stands in until the dictionary is linked: the key itself.
__attribute__((weak)) std::string TraduireCle(std::string_view key)
{
    return std::string(key);
}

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
    // No separator is added, so the translated text has to end with its own.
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
