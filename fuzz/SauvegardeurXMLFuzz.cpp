// Feeds arbitrary bytes to the reader of the XML companions of published grids (a site folder anyone may write
// in): the document loaded without network or external entities, its four option sets read within the depth
// bound, the picture's name and notes taken as text. A refusal gives its French reason; a document accepted is
// written back and read again the same way.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/files/Proprietes.h"
#include "publication/SauvegardeurXML.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    TDocumentGrille document;
    std::string refus;
    if (!LireDocumentGrille(std::string_view(reinterpret_cast<const char*>(data), size), document, refus)) {
        if (refus.empty())
            __builtin_trap();
        return 0;
    }
    const std::string texte = EcrireDocumentGrille(*document.Rapport, *document.Imprimable, *document.Grille,
                                                   *document.Image, document.NomFichierGIF, document.RenvoisHtml);
    TDocumentGrille relu;
    if (!LireDocumentGrille(texte, relu, refus) || relu.NomFichierGIF != document.NomFichierGIF ||
        relu.Grille->Nombre() != document.Grille->Nombre())
        __builtin_trap();
    return 0;
}
