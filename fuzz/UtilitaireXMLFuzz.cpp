// Feeds arbitrary bytes to the XML loader: a load either fails with the XML error or gives a document
// that can be walked and written out again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/files/UtilitaireXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TDocumentXML doc;
    try {
        doc.ChargerTexte(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EXMLError&) {
        return 0;
    }
    int32_t compteur = 0;
    TUtilitaireXML::CompterNoeuds(doc.DocumentElement(), compteur);
    TUtilitaireXML::LireAttribut(doc.DocumentElement(), "xsi:noNamespaceSchemaLocation");
    try {
        doc.EnregistrerTexte();
    } catch (const EXMLError&) {
    }
    return 0;
}
