#include "platform/LectureBornee.h"

#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> LireFichierBorne(const fs::path& fichier, uintmax_t borne, EtatLecture* etat)
{
    auto refuser = [etat](EtatLecture e) -> std::optional<std::string> {
        if (etat)
            *etat = e;
        return std::nullopt;
    };
    std::error_code ec;
    const fs::file_status statut = fs::status(fichier, ec);
    if (statut.type() == fs::file_type::not_found)
        return refuser(EtatLecture::Absent);
    if (!fs::is_regular_file(statut))
        return refuser(EtatLecture::Illisible);
    const uintmax_t taille = fs::file_size(fichier, ec);
    if (ec)
        return refuser(EtatLecture::Illisible);
    if (taille > borne)
        return refuser(EtatLecture::TropGrand);
    std::ifstream f(fichier, std::ios::binary);
    if (!f)
        return refuser(EtatLecture::Illisible);
    std::string texte(static_cast<size_t>(taille), '\0');
    f.read(texte.data(), static_cast<std::streamsize>(taille));
    // A file shortened while it is read is not whole.
    if (static_cast<uintmax_t>(f.gcount()) != taille)
        return refuser(EtatLecture::Illisible);
    if (etat)
        *etat = EtatLecture::Lu;
    return texte;
}
