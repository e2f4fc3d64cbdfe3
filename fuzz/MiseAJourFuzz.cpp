// Feeds arbitrary bytes to what the check for a newer version reads from outside: an update server's
// listing (either style) and the text of its
// settings file ("name=value" lines).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "shell/MiseAJour.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string texte(reinterpret_cast<const char*>(data), size);
    TReglagesMiseAJour reglages;
    LireReglagesMiseAJour(texte, reglages);
    std::istringstream liste(texte);
    const TMeilleureArchive vok = LireListeDesMisesAJour(liste, "vok", "fr", CodeVersion(13, 0, 5, 7));
    // An archive kept is newer than the program, and its date and size are cut from its line.
    if (vok.Trouvee && (vok.Code <= CodeVersion(13, 0, 5, 7) || vok.TexteTaille.size() > 10 || vok.Date.size() > 6))
        __builtin_trap();
    std::istringstream anglais(texte);
    LireListeDesMisesAJour(anglais, "vok", "en", 0);
    LibelleProduit("vok", vok.Code, '1');
    TexteVersionDisponible("vok", vok.Code);
    return 0;
}
