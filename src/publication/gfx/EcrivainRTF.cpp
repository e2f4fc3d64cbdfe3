/*
 * Turns a QTextDocument into an RTF string. The body is written first, into S: Cadre flattens the
 * root frame into paragraphs and tables, Paragraphe writes the format and runs of each block, and
 * Caracteres enters the fonts and colours it meets in two lists. Tout then writes the header,
 * whose font and colour tables come from those lists, and appends the body. Numbers given out
 * during the body must therefore never change afterwards.
 */
#include "publication/gfx/EcrivainRTF.h"

#include "publication/gfx/LecteurRTF.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>

#include <cmath>
#include <map>
#include <vector>

namespace ecrivainrtf {
namespace {

// Rounds to the nearest twip instead of cutting. With twenty twips to the point, 28.35 points give
// 567.
int32_t Twips(double points) { return int32_t(std::lround(points * TwipsParPoint)); }

// Reverse of CaractereCp1252 for the upper half of the code page, built once on first use.
const std::map<char16_t, unsigned char>& VersCp1252()
{
    static const std::map<char16_t, unsigned char> table = [] {
        std::map<char16_t, unsigned char> t;
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t c = CaractereCp1252(static_cast<unsigned char>(b));
            // Below 0xA0 a byte that maps to its own number has no printable character of its own
            // there, so it is left out and such a character goes out as a Unicode escape. From
            // 0xA0 on, equal numbers are the normal case and are kept, as with 0xE9 for é.
            if (c != char16_t(b) || (b >= 0xA0))
                t.emplace(c, static_cast<unsigned char>(b));
        }
        return t;
    }();
    return table;
}

// Good for one document and one call of Tout, since the body and the lists are not emptied. The
// document is held by reference and must outlive the object.
class Ecriture {
public:
    explicit Ecriture(const QTextDocument& document) : D(document) {}
    std::string Tout();

private:
    void Texte(std::string& sortie, const QString& texte) const;
    void Cadre(const QTextFrame* cadre);
    void Table(const QTextTable* table);
    void Paragraphe(const QTextBlock& bloc, bool dansTable);
    void Caracteres(const QTextCharFormat& f);
    void Image(const QTextImageFormat& f);
    int32_t Police(const QString& nom);
    int32_t Couleur(const QColor& c);

    const QTextDocument& D;
    std::string S;
    // The position in this list is the number written after \f.
    std::vector<QString> Polices;
    // The position plus one is the number written after \cf; 0 is left to the automatic colour.
    std::vector<QColor> Couleurs;
};

// Takes its target as a parameter because it writes both the body and the font names of the
// header.
void Ecriture::Texte(std::string& sortie, const QString& texte) const
{
    for (const QChar q : texte) {
        const char16_t c = q.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            sortie += '\\';
            sortie += char(c);
        } else if (c == u'\t') {
            // The space belongs to the control word and is swallowed by the reader; without it a
            // following letter would be read as part of the word.
            sortie += "\\tab ";
        } else if (c == u'\x2028') {
            // U+2028 is how Qt stores a line break inside a paragraph.
            sortie += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            sortie += char(c);
        } else if (auto b = VersCp1252().find(c); b != VersCp1252().end()) {
            // Two hexadecimal digits are required, so é (0xE9) becomes \'e9.
            static const char chiffres[] = "0123456789abcdef";
            sortie += "\\'";
            sortie += chiffres[b->second >> 4];
            sortie += chiffres[b->second & 15];
        } else {
            sortie += "\\u" + std::to_string(int16_t(c)) + "?";
        }
    }
}

int32_t Ecriture::Police(const QString& nom)
{
    for (size_t i = 0; i < Polices.size(); ++i)
        if (Polices[i] == nom)
            return int32_t(i);
    Polices.push_back(nom);
    return int32_t(Polices.size() - 1);
}

// Starts at 1 because the colour table opens with an empty entry: the first colour entered gets 1.
int32_t Ecriture::Couleur(const QColor& c)
{
    for (size_t i = 0; i < Couleurs.size(); ++i)
        if (Couleurs[i] == c)
            return int32_t(i + 1);
    Couleurs.push_back(c);
    return int32_t(Couleurs.size());
}

void Ecriture::Caracteres(const QTextCharFormat& f)
{
    const QStringList familles = f.fontFamilies().toStringList();
    // \plain clears the character format left by the previous run, so what is not written below is
    // off. The first family of the list is taken, or Arial when there is none.
    S += "\\plain\\f" + std::to_string(Police(familles.isEmpty() ? QStringLiteral("Arial") : familles.front()));
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : 12.0;
    // RTF counts font sizes in half points, so 10.5 points are written as 21.
    S += "\\fs" + std::to_string(std::lround(points * 2));
    if (f.fontWeight() >= QFont::DemiBold)
        S += "\\b";
    if (f.fontItalic())
        S += "\\i";
    if (f.fontUnderline())
        S += "\\ul";
    // A run without a colour of its own gets no \cf and stays in the automatic colour.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        S += "\\cf" + std::to_string(Couleur(f.foreground().color()));
    // Ends the last control word. Without it a run starting with 5 after \fs24 would read as size
    // 245.
    S += ' ';
}

void Ecriture::Image(const QTextImageFormat& f)
{
    QVariant ressource = D.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QByteArray octets;
    // Bytes held as such are written unchanged, which avoids encoding a JPEG again; a resource
    // that converts to an image is encoded as PNG.
    if (ressource.typeId() == QMetaType::QByteArray) {
        octets = ressource.toByteArray();
    } else if (ressource.canConvert<QImage>()) {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        ressource.value<QImage>().save(&tampon, "PNG");
    }
    // The format is told from the first bytes, not from the name. Anything that is neither JPEG
    // nor PNG, an empty or missing resource included, writes nothing.
    const bool jpeg = octets.startsWith("\xFF\xD8");
    if (!jpeg && !octets.startsWith("\x89PNG"))
        return;
    S += jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
    if (f.width() > 0)
        S += "\\picwgoal" + std::to_string(Twips(f.width()));
    if (f.height() > 0)
        S += "\\pichgoal" + std::to_string(Twips(f.height()));
    S += "\r\n";
    const QByteArray hexa = octets.toHex();
    // Lines of 128 digits, that is 64 bytes: an image of 100 bytes gives one line of 128 digits
    // and one of 72.
    for (qsizetype i = 0; i < hexa.size(); i += 128) {
        S.append(hexa.constData() + i, size_t(std::min<qsizetype>(128, hexa.size() - i)));
        S += "\r\n";
    }
    S += "}";
}

// Writes the paragraph without its end mark, because the caller alone knows whether \par, \cell or
// nothing must follow.
void Ecriture::Paragraphe(const QTextBlock& bloc, bool dansTable)
{
    const QTextBlockFormat f = bloc.blockFormat();
    S += dansTable ? "\\pard\\intbl" : "\\pard";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    S += a & Qt::AlignJustify ? "\\qj" : a & Qt::AlignHCenter ? "\\qc" : a & Qt::AlignRight ? "\\qr" : "\\ql";
    S += "\\li" + std::to_string(Twips(f.leftMargin())) + "\\ri" + std::to_string(Twips(f.rightMargin())) + "\\fi" +
         std::to_string(Twips(f.textIndent())) + "\\sb" + std::to_string(Twips(f.topMargin())) + "\\sa" +
         std::to_string(Twips(f.bottomMargin()));
    for (const QTextOption::Tab& t : f.tabPositions())
        S += "\\tx" + std::to_string(Twips(t.position));
    // The length of a block counts its separator, so 1 means empty. The character format is still
    // written so that the blank line keeps its font and height.
    if (bloc.length() <= 1) {
        Caracteres(bloc.charFormat());
        return;
    }
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment morceau = it.fragment();
        const QTextCharFormat cf = morceau.charFormat();
        if (cf.isImageFormat()) {
            // Qt joins equal neighbouring images into one fragment with one placeholder character
            // for each, so the picture is written once per character.
            for (qsizetype i = 0; i < morceau.text().size(); ++i)
                Image(cf.toImageFormat());
            continue;
        }
        Caracteres(cf);
        Texte(S, morceau.text());
    }
}

void Ecriture::Table(const QTextTable* table)
{
    const QList<QTextLength> largeurs = table->format().columnWidthConstraints();
    for (int r = 0; r < table->rows(); ++r) {
        S += "\\trowd";
        int32_t bord = 0;
        for (int c = 0; c < table->columns(); ++c) {
            const bool fixe = c < largeurs.size() && largeurs[c].type() == QTextLength::FixedLength;
            // \cellx wants the right edge of the cell, not its width, hence the running sum. A
            // column without a fixed width counts for 1440 twips: one fixed at 2000 followed by
            // one without gives 2000 and 3440.
            bord += fixe ? Twips(largeurs[c].rawValue()) : 1440;
            S += "\\cellx" + std::to_string(bord);
        }
        S += "\r\n";
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cellule = table->cellAt(r, c);
            // For a merged cell cellAt returns the same cell at each position it covers. The
            // content is written at its top left position and the others get an empty cell, so
            // that the row has as many \cell as \cellx.
            if (cellule.row() != r || cellule.column() != c) {
                S += "\\pard\\intbl\\cell";
                continue;
            }
            std::vector<QTextBlock> blocs;
            for (auto it = cellule.begin(); !it.atEnd(); ++it)
                if (!it.currentFrame())
                    blocs.push_back(it.currentBlock());
            for (size_t i = 0; i < blocs.size(); ++i) {
                Paragraphe(blocs[i], true);
                // \cell itself ends the last paragraph of the cell, so \par goes between blocks
                // and not after the last.
                S += i + 1 < blocs.size() ? "\\par\r\n" : "\\cell\r\n";
            }
            if (blocs.empty())
                S += "\\pard\\intbl\\cell\r\n";
        }
        S += "\\row\r\n";
    }
}

void Ecriture::Cadre(const QTextFrame* cadre)
{
    // Blocks and tables alternate: the document always keeps a block before and after a table.
    struct Piece {
        QTextBlock Bloc;
        const QTextTable* Table = nullptr;
    };
    // The pieces are listed before writing because the mark after a paragraph depends on what
    // comes next.
    std::vector<Piece> pieces;
    for (auto it = cadre->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* f = it.currentFrame()) {
            if (const auto* t = qobject_cast<const QTextTable*>(f))
                pieces.push_back({{}, t});
            else
                for (auto jt = f->begin(); !jt.atEnd(); ++jt)
                    if (!jt.currentFrame())
                        pieces.push_back({jt.currentBlock(), nullptr});
        } else {
            pieces.push_back({it.currentBlock(), nullptr});
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].Table) {
            Table(pieces[i].Table);
            continue;
        }
        Paragraphe(pieces[i].Bloc, false);
        // Nothing follows the last paragraph: a closing \par would stand for one more, empty
        // paragraph.
        if (i + 1 < pieces.size() && !pieces[i + 1].Table)
            S += "\\par\r\n";
    }
}

std::string Ecriture::Tout()
{
    // Must come before the header is built, as it fills the font and colour lists.
    Cadre(D.rootFrame());
    // The header names font 0 as default, so the table needs at least one entry.
    if (Polices.empty())
        Polices.push_back(QStringLiteral("Arial"));
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (size_t i = 0; i < Polices.size(); ++i) {
        QString nom;
        for (const QChar c : Polices[i])
            if (c.unicode() >= 0x20 && c != u';')
                nom += c;
        r += "{\\f" + std::to_string(i) + " ";
        Texte(r, nom);
        r += ";}";
    }
    // The lone semicolon is entry 0, the automatic colour, and the reason Couleur counts from 1.
    r += "}\r\n{\\colortbl;";
    for (const QColor& c : Couleurs)
        r += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
             std::to_string(c.blue()) + ";";
    r += "}\r\n";
    const QSizeF page = D.pageSize();
    const QTextFrameFormat racine = D.rootFrame()->frameFormat();
    // A document whose page size was never set reports a negative one; the fixed paper size, in
    // twips, is then written instead.
    r += "\\paperw" + std::to_string(page.width() > 0 ? Twips(page.width()) : 11906) + "\\paperh" +
         std::to_string(page.height() > 0 ? Twips(page.height()) : 16838) + "\\margl" +
         std::to_string(Twips(racine.leftMargin())) + "\\margr" + std::to_string(Twips(racine.rightMargin())) +
         "\\margt" + std::to_string(Twips(racine.topMargin())) + "\\margb" +
         std::to_string(Twips(racine.bottomMargin())) + "\r\n";
    r += S;
    r += "}\r\n";
    return r;
}

} // namespace
} // namespace ecrivainrtf

std::string EcrivainRTF::Ecrire(const QTextDocument& document) { return ecrivainrtf::Ecriture(document).Tout(); }
