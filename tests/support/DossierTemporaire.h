#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vok::test {

// A folder of the test's own under the system's temporary folder, removed with all it holds at the end.
class DossierTemporaire {
public:
    explicit DossierTemporaire(std::string_view prefixe = "vok");
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return FChemin; }
    // The path of a file inside, as the units take it.
    std::string Fichier(std::string_view nom) const { return (FChemin / nom).string(); }
    std::filesystem::path operator/(std::string_view nom) const { return FChemin / nom; }

private:
    std::filesystem::path FChemin;
};

// The whole content of a file ("" when it cannot be read), and a file written with exactly these bytes.
std::string LireFichier(const std::filesystem::path& fichier);
void EcrireFichier(const std::filesystem::path& fichier, std::string_view octets);

} // namespace vok::test
