/*
 * Reads a whole file into memory under a size limit and, for text files, checks that the bytes are
 * UTF-8. LireFichierBorne tests existence, kind and size before it opens the file, then demands as
 * many bytes as were measured. LireTexteBorne runs that read first and then EstUnTexte on its
 * result. A caller that passes `etat` learns the reason of a refusal; the return value alone only
 * tells success from failure.
 */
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
    // The type is tested rather than `ec`, so that a missing file gets its own answer; other
    // failures of status fall to the next test, since their type is not regular.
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

bool EstUnTexte(std::string_view octets)
{
    for (size_t i = 0; i < octets.size();) {
        const auto o = static_cast<unsigned char>(octets[i]);
        if (o == 0)
            return false;
        if (o < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the bounds of its second byte (which rule out the longer forms,
        // the surrogates and what lies past U+10FFFF).
        size_t n = 0;
        // For example ED A0 80 would give the surrogate U+D800: after ED the second byte may not
        // pass 9F, so A0 is refused.
        unsigned char bas = 0x80, haut = 0xBF;
        if (o >= 0xC2 && o <= 0xDF)
            n = 2;
        else if (o >= 0xE0 && o <= 0xEF) {
            n = 3;
            bas = o == 0xE0 ? 0xA0 : 0x80;
            haut = o == 0xED ? 0x9F : 0xBF;
        } else if (o >= 0xF0 && o <= 0xF4) {
            n = 4;
            bas = o == 0xF0 ? 0x90 : 0x80;
            haut = o == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (octets.size() - i < n)
            return false;
        for (size_t k = 1; k < n; ++k) {
            const auto suite = static_cast<unsigned char>(octets[i + k]);
            if (suite < (k == 1 ? bas : 0x80) || suite > (k == 1 ? haut : 0xBF))
                return false;
        }
        i += n;
    }
    return true;
}

std::optional<std::string> LireTexteBorne(const fs::path& fichier, uintmax_t borne, EtatLecture* etat)
{
    std::optional<std::string> texte = LireFichierBorne(fichier, borne, etat);
    if (texte && !EstUnTexte(*texte)) {
        // LireFichierBorne has already written Lu here, so it must be replaced.
        if (etat)
            *etat = EtatLecture::PasUnTexte;
        return std::nullopt;
    }
    return texte;
}
