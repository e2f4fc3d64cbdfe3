// Feeds arbitrary bytes, as a file name of a folder of the published site (anyone may put a file there), to the
// decoder of the site's name grammar and to the test that guards every deletion: a name is refused whatever its
// length or bytes, or decoded into a plain name of the grammar (no separator, no "..", its ident on 7 digits, its
// period on 5, its base the 10 characters the name starts with after an older page's "R"); a name accepted in a
// category folder is a file of the site, one refused never is.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TexteAscii.h"
#include "publication/SiteHTML.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    const std::string_view nom(reinterpret_cast<const char*>(data), size);
    const std::optional<TNomPublie> n = DecoderNomPublie(nom);
    const std::filesystem::path racine = "/site";
    const bool duSite = EstFichierDuSite(racine, racine / "Eleves", nom);
    if (!n) {
        if (duSite)
            __builtin_trap();
        return 0;
    }
    const size_t debut = n->Sorte == TNomPublie::TSorte::PageAncienne ? 1 : 0;
    if (!duSite || nom.find('/') != std::string_view::npos || nom.find('\0') != std::string_view::npos ||
        nom.find("..") != std::string_view::npos || n->Ident > 9999999 || n->IdentPeriode > 99999 ||
        n->Genre >= GenreRessourceWeb::Nombre || n->Base.size() > 10 ||
        MajusculesAscii(std::string(nom.substr(debut, n->Base.size()))) != n->Base ||
        !nom.starts_with(n->NomSansExtension))
        __builtin_trap();
    return 0;
}
