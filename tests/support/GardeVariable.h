#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace vok::test {

// An environment variable set for the guard's life, then put back as it was.
class GardeVariable {
public:
    GardeVariable(const char* nom, const std::optional<std::string>& valeur) : FNom(nom)
    {
        if (const char* v = std::getenv(nom))
            FAncienne = v;
        if (valeur)
            ::setenv(nom, valeur->c_str(), 1);
        else
            ::unsetenv(nom);
    }
    ~GardeVariable()
    {
        if (FAncienne)
            ::setenv(FNom.c_str(), FAncienne->c_str(), 1);
        else
            ::unsetenv(FNom.c_str());
    }
    GardeVariable(const GardeVariable&) = delete;
    GardeVariable& operator=(const GardeVariable&) = delete;

private:
    std::string FNom;
    std::optional<std::string> FAncienne;
};

} // namespace vok::test
