/*
 * Creates a uniquely named folder, kept by path until the destructor deletes it with its content,
 * and moves whole files to and from disk as raw bytes.
 */
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace vok::test {

DossierTemporaire::DossierTemporaire(std::string_view prefixe)
{
    std::string modele = (fs::temp_directory_path() / (std::string(prefixe) + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, so the buffer must be writable and holds the real path
    // only after this call.
    if (::mkdtemp(modele.data()) == nullptr)
        throw std::runtime_error("mkdtemp: " + modele);
    FChemin = modele;
}

DossierTemporaire::~DossierTemporaire()
{
    std::error_code ec;
    // A test may have taken the write right away from a file or subfolder.
    for (auto it = fs::recursive_directory_iterator(FChemin, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The walk does not visit the root itself, so its rights are restored here; deleting an entry
    // needs write access to its parent folder.
    fs::permissions(FChemin, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(FChemin, ec);
}

std::string LireFichier(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void EcrireFichier(const fs::path& fichier, std::string_view octets)
{
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    ASSERT_TRUE(f.good()) << fichier;
}

} // namespace vok::test
