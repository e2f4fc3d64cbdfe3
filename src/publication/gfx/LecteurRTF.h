#pragma once

// Letters are kept as RTF, of which we read the subset our writer uses and what other editors commonly put
// around it: paragraphs (alignment, indents, spacing, tab stops), runs (font, size, bold, italic, underline,
// colour), tables (cell widths), page size and margins, PNG and JPEG pictures, the cp1252 and Unicode escapes.
// Other groups are skipped. The file comes from outside (imported, shared folders): every count, length and
// depth is checked against what remains, and a refusal says where.

#include <cstddef>
#include <string>
#include <string_view>

class QTextDocument;

// Document measures: a point of the document is 20 twips; the root frame's margins are the page margins.
constexpr double TwipsParPoint = 20.0;
// Groups nest at most that deep.
constexpr int ProfondeurMaxRTF = 64;

class LecteurRTF {
public:
    // The document is emptied, then filled; on refusal it is left empty.
    explicit LecteurRTF(QTextDocument& document) : FDocument(document) {}

    bool Lire(std::string_view octets);
    // The French reason of the last refusal and the byte offset it was found at.
    const std::string& Erreur() const { return FErreur; }
    size_t PositionErreur() const { return FPosition; }

private:
    QTextDocument& FDocument;
    std::string FErreur;
    size_t FPosition = 0;
};

// The character a cp1252 byte stands for (the bytes the page leaves undefined stand for themselves).
char16_t CaractereCp1252(unsigned char octet);
