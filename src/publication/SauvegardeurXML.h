#pragma once

// An option tree (TProprietes) as XML elements, one per value named after its type, and the XML companion of a
// published grid: the program's version, the four option sets of the print, its picture's name and its course
// notes. Companions lie in a folder anyone may write in: they are read whole within a bound, every element
// checked, and refused with a reason that names the file and the element at fault.

#include "framework/files/UtilitaireXML.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TProprietes;

// An element the option reader does not know, or a value it cannot read.
class EExceptionSauvegardeurXML : public EXMLError {
public:
    using EXMLError::EXMLError;
};

class TSauvegardeurXML {
public:
    TSauvegardeurXML() = delete;
    // How deep nested sets may go when read.
    static constexpr int32_t ProfondeurMax = 64;
    // One element per value of the set, in the set's order.
    static void Ecrire(const TProprietes& proprietes, TNoeudXML element);
    // Empties the set, then one value per child element; raises EExceptionSauvegardeurXML naming the element.
    static void Lire(TProprietes& proprietes, TNoeudXML element);
    // The type tag (0 to 8) of an element name; raises "Tag de type inconnu : %s".
    static uint8_t TypeDeBalise(std::string_view nom);

private:
    static void LireNiveau(TProprietes& proprietes, TNoeudXML element, int32_t profondeur);
};

// What a companion holds.
struct TDocumentGrille {
    TDocumentGrille();
    ~TDocumentGrille();
    std::string Version;
    std::unique_ptr<TProprietes> Rapport, Imprimable, Grille, Image;
    bool AvecImage = false;
    std::string NomFichierGIF; // the page's base name
    std::string RenvoisHtml;   // the HTML of the course notes, kept as text
};

// The companion's text: "ISO-8859-1", characters outside Latin-1 as character references.
std::string EcrireDocumentGrille(const TProprietes& rapport, const TProprietes& imprimable, const TProprietes& grille,
                                 const TProprietes& image, const std::string& nomBase, const std::string& renvoisHtml);
// A companion read back; false, with the reason in French (the file and the element at fault), when it cannot.
bool LireDocumentGrille(std::string_view texte, TDocumentGrille& document, std::string& refus);
// The same from its file, read whole within a bound.
bool LireFichierDocumentGrille(const std::filesystem::path& fichier, TDocumentGrille& document, std::string& refus);
// The largest companion read: its options and notes are a few kilobytes.
constexpr uintmax_t TailleMaxDocumentGrille = 4 * 1024 * 1024;
