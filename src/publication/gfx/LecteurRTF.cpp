/*
 * Turns the bytes of an RTF letter into a QTextDocument in two stages. A single scan walks the
 * braces and control words with a stack of group states and gathers paragraphs and table rows in a
 * plain list of elements; only when the whole input is accepted is that list written into the
 * document through a cursor. Characters, escapes and symbol words all pass through one routine,
 * which sends them to the text, the font table, the colour table or a picture according to the
 * current group's destination. The scan must therefore succeed before the filling starts, and a
 * refusal leaves a reason and an offset.
 */
#include "publication/gfx/LecteurRTF.h"

#include "framework/base/ChaineUnicode.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The table is built once, at the first call, by converting each byte on its own. A result is kept
// when it is one character that is neither U+FFFD nor a '?' standing for a failed conversion; the
// byte 0x3F is let through because there '?' is the right answer. Otherwise the byte's own value
// is used, so 0x80 gives U+20AC.
char16_t CaractereCp1252(unsigned char octet)
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::u16string w = TChaineUnicode::ToWide(std::string(1, char(b)), CodePageWindows1252);
            t[size_t(b)] = (w.size() == 1 && w[0] != 0xFFFD && w[0] != u'?') || b == '?' ? w[0] : char16_t(b);
        }
        return t;
    }();
    return table[octet];
}

namespace lecteurrtf {
namespace {

// Measures read are kept inside what a page can hold, so that no layout works on absurd sizes.
constexpr int32_t MesureMax = 1'000'000;
// Tab stops and cells beyond these counts are dropped and reading goes on, while a longer control
// word refuses the whole file.
constexpr size_t TabulationsMax = 64, CellulesMax = 64, LongueurMotMax = 32;
// Paragraphs and cells of one letter: far beyond any letter, short of what would exhaust memory.
constexpr size_t ParagraphesMax = 100'000;

// The character formatting in force. Its equality decides whether a new character joins the last
// run or starts another, so a field added here takes part in that too. The default size, 24
// half-points, is 12 points.
struct Caracteres {
    int32_t Police = -1; // -1: the default font
    int32_t DemiPoints = 24;
    bool Gras = false, Italique = false, Souligne = false;
    int32_t Couleur = 0; // 0: automatic
    bool operator==(const Caracteres&) const = default;
};

// The paragraph formatting in force, in twips as read; it is converted to points only when the
// document is filled. DansTable decides whether an ended paragraph goes to the current cell or to
// the document's list.
struct Paragraphe {
    int32_t Alignement = 0; // 0 left, 1 centred, 2 right, 3 justified
    int32_t Gauche = 0, Droite = 0, Alinea = 0, Avant = 0, Apres = 0; // twips
    std::vector<int32_t> Tabulations;
    bool DansTable = false;
};

// Where the characters of a group go. A nested group inherits it from its parent, so everything
// inside a skipped group stays skipped unless a word there chooses another destination.
enum class Destination : uint8_t { Texte, Polices, Couleurs, Image, Ignorer };

struct Groupe {
    Caracteres Car;
    Paragraphe Para;
    Destination Dest = Destination::Texte;
    int32_t Uc = 1;
};

// A run of characters of one format, or one picture. Remplir looks at Image first, so a picture's
// Texte is not inserted.
struct Morceau {
    Caracteres Car;
    QString Texte;
    QByteArray Image; // a picture when not empty
    bool Jpeg = false;
    int32_t LargeurImage = 0, HauteurImage = 0; // twips, 0: its own size
};

// One finished paragraph. CarBloc is the format of the block itself, which gives an empty
// paragraph its height.
struct Bloc {
    Paragraphe Para;
    Caracteres CarBloc;
    std::vector<Morceau> Morceaux;
};

// One table row. Bords comes from \cellx and Cellules from \cell, so the two counts may differ;
// Remplir copes with either being longer.
struct LigneTable {
    std::vector<int32_t> Bords; // right edge of each cell, twips
    std::vector<std::vector<Bloc>> Cellules;
};

// An item of the document in reading order: EstTable tells which of the two other fields is
// filled.
struct Element {
    bool EstTable = false;
    Bloc Paragraphe;
    std::vector<LigneTable> Lignes;
};

// Holds the state of one reading: Lire fills Elements and the tables, then Remplir only reads
// them. T is a view, so the bytes must outlive the call to Lire.
class Analyse {
public:
    Analyse(std::string_view octets) : T(octets) {}

    bool Lire();
    void Remplir(QTextDocument& document) const;

    std::string Erreur;
    size_t Position = 0;

private:
    // Returns false so that the scan can record the reason and stop in one statement.
    bool Refuser(size_t position, std::string raison)
    {
        Position = position;
        Erreur = std::move(raison);
        return false;
    }
    // Needs a non-empty stack. The scan guarantees it: the input starts with a brace, and once the
    // last group is closed only padding is accepted.
    Groupe& G() { return Pile.back(); }
    void Caractere(char16_t c);
    void FinParagraphe();
    void FinCellule();
    void MotDeControle(std::string_view mot, bool avecParametre, int32_t parametre);
    void FermerGroupe();
    void FermerImage();
    // Starts an empty paragraph unless one is already open, so it may be called before each
    // addition without losing what was gathered.
    void OuvrirParagraphe()
    {
        if (!Ouvert) {
            Ouvert = true;
            Courant = Bloc{};
        }
    }

    std::string_view T;
    std::vector<Groupe> Pile;
    // Font names by the number given in the font table; the numbers may be sparse and in any
    // order, hence a map.
    std::map<int32_t, QString> Polices;
    int32_t PoliceEnCours = 0;
    QString NomPolice;
    // Indexed as \cf counts them, entry 0 included.
    std::vector<QColor> Couleurs;
    int32_t Rouge = 0, Vert = 0, Bleu = 0;
    // The picture's data as hexadecimal digits, whether it came as digits or as a binary block.
    QByteArray Hexa;
    bool ImagePng = false, ImageJpeg = false;
    int32_t LargeurBut = 0, HauteurBut = 0;
    int32_t Sauter = 0;
    // Set by \* and consumed by the next control word, whose group is then skipped if the word is
    // not one we handle.
    bool Etoile = false;

    std::vector<Element> Elements;
    size_t Paragraphes = 0;
    Bloc Courant;
    bool Ouvert = false;       // a paragraph was begun (\pard, text) since the last one ended
    bool SuiteDeTable = false; // a row ended, and no paragraph outside the table since
    LigneTable Ligne;
    std::vector<Bloc> Cellule;

public:
    int32_t PoliceParDefaut = 0;
    int32_t PapierL = 11906, PapierH = 16838, MargeG = 1134, MargeD = 1134, MargeH = 1134, MargeB = 1134;
};

// Takes 64 bits so that a parameter of ten digits can be brought into range before it is narrowed.
int32_t Borne(int64_t v, int32_t bas, int32_t haut) { return int32_t(std::clamp<int64_t>(v, bas, haut)); }

void Analyse::Caractere(char16_t c)
{
    if (Sauter > 0) {
        --Sauter;
        return;
    }
    switch (G().Dest) {
    case Destination::Ignorer:
        return;
    case Destination::Couleurs:
        // Each semicolon closes an entry, even one with no components. In
        // "\colortbl;\red255\green0\blue0;" the first pushes black at index 0 and the second red
        // at index 1, which keeps the numbers \cf uses.
        if (c == u';') {
            Couleurs.push_back(QColor(Rouge, Vert, Bleu));
            Rouge = Vert = Bleu = 0;
        }
        return;
    case Destination::Polices:
        if (c == u';') {
            Polices[PoliceEnCours] = NomPolice.trimmed();
            NomPolice.clear();
        } else if (c >= 0x20) {
            NomPolice += QChar(c); // a font's name holds no control character
        }
        return;
    case Destination::Image:
        // Spaces and other separators between the digits are left out, so that only digits reach
        // the decoding.
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))
            Hexa += char(c);
        return;
    case Destination::Texte:
        break;
    }
    // A paragraph ends only by \par, and an object character stands only for a picture.
    if (c == u'\n' || c == u'\r' || c == u'\x2029')
        c = u'\x2028';
    else if (c == u'\xFFFC')
        c = u'\xFFFD';
    OuvrirParagraphe();
    // The properties are taken again with each character, because the group may have changed them
    // since the paragraph was opened.
    Courant.Para = G().Para;
    // A new run is needed at the start, after a picture and when the format changes; otherwise the
    // character extends the last run, so that plain text does not become one run per letter.
    if (Courant.Morceaux.empty() || !Courant.Morceaux.back().Image.isEmpty() || !(Courant.Morceaux.back().Car == G().Car))
        Courant.Morceaux.push_back(Morceau{G().Car, {}, {}, false, 0, 0});
    Courant.Morceaux.back().Texte += QChar(c);
}

// Ends the current paragraph, opening an empty one first if nothing was begun: two \par in a row
// give an empty line. It reads the current group, so it must run before that group is popped.
void Analyse::FinParagraphe()
{
    // Counts cell paragraphs as well; Lire compares the total with ParagraphesMax after each step.
    ++Paragraphes;
    OuvrirParagraphe();
    // With no text to have set them, the properties come from the group as it stands at the
    // paragraph's end.
    if (Courant.Morceaux.empty())
        Courant.Para = G().Para;
    Courant.CarBloc = Courant.Morceaux.empty() ? G().Car : Courant.Morceaux.front().Car;
    if (Courant.Para.DansTable) {
        Cellule.push_back(std::move(Courant));
    } else {
        Element e;
        e.Paragraphe = std::move(Courant);
        Elements.push_back(std::move(e));
        // Text outside the table has come in between, so the next row must start a new table.
        SuiteDeTable = false;
    }
    Courant = Bloc{};
    Ouvert = false;
}

// Closes the cell with the paragraph being read. The flag on that paragraph makes FinParagraphe
// file its text in Cellule instead of in the document's list.
void Analyse::FinCellule()
{
    OuvrirParagraphe();
    Courant.Para.DansTable = true;
    FinParagraphe();
    if (Ligne.Cellules.size() < CellulesMax)
        Ligne.Cellules.push_back(std::move(Cellule));
    // Needed on both paths: a moved vector has no guaranteed content, and a cell beyond the limit
    // was not moved at all and must not leak into the next one.
    Cellule.clear();
}

// Decodes the digits and keeps the picture only when its declared kind agrees with its first
// bytes, 89 'P' 'N' 'G' or FF D8. Other kinds leave no trace in the paragraph.
void Analyse::FermerImage()
{
    QByteArray octets = QByteArray::fromHex(Hexa);
    const bool valide = (ImagePng && octets.startsWith("\x89PNG")) || (ImageJpeg && octets.startsWith("\xFF\xD8"));
    Hexa.clear();
    if (!valide)
        return;
    OuvrirParagraphe();
    Courant.Para = G().Para;
    Morceau m{G().Car, QString(QChar::ObjectReplacementCharacter), octets, ImageJpeg && !ImagePng, LargeurBut,
              HauteurBut};
    Courant.Morceaux.push_back(std::move(m));
}

void Analyse::FermerGroupe()
{
    const Destination d = G().Dest;
    // Groups nested in a picture inherit its destination, so the picture is complete only when the
    // parent is not an image group. Closing at an inner brace would cut the data short.
    if (d == Destination::Image && Pile.size() > 1 && Pile[Pile.size() - 2].Dest != Destination::Image)
        FermerImage();
    Pile.pop_back();
    // A last font name without its semicolon is still recorded; after "Arial;" the name is already
    // empty and nothing is done.
    if (d == Destination::Polices && !NomPolice.isEmpty()) {
        Polices[PoliceEnCours] = NomPolice.trimmed();
        NomPolice.clear();
    }
}

// Words that simply stand for a character. \line gives U+2028, a line break inside the same
// paragraph.
const std::map<std::string_view, char16_t>& Symboles()
{
    static const std::map<std::string_view, char16_t> s = {
        {"tab", u'\t'},       {"line", u'\x2028'},   {"emdash", u'\x2014'},   {"endash", u'\x2013'},
        {"lquote", u'\x2018'}, {"rquote", u'\x2019'}, {"ldblquote", u'\x201C'}, {"rdblquote", u'\x201D'},
        {"bullet", u'\x2022'}, {"emspace", u'\x2003'}, {"enspace", u'\x2002'},
    };
    return s;
}

// Groups skipped even without \*. A field's instruction is listed but not its result, so the text
// the field shows is kept; nonshppict is listed because it repeats the picture that shppict holds.
bool DestinationIgnoree(std::string_view mot)
{
    static constexpr std::string_view liste[] = {
        "info",     "stylesheet", "header",     "headerl",   "headerr",      "headerf",     "footer",
        "footerl",  "footerr",    "footerf",    "footnote",  "pn",           "pntext",      "listtext",
        "fldinst",  "object",     "nonshppict", "xmlnstbl",  "generator",    "rsidtbl",     "listtable",
        "listoverridetable",      "colorschememapping",      "themedata",    "datastore",   "latentstyles",
        "filetbl",  "revtbl",     "template",   "docvar",    "mmathPr",      "bkmkstart",   "bkmkend",
        "atnid", "atnauthor", "annotation", "private", "userprops", "pgdsctbl",
    };
    return std::find(std::begin(liste), std::end(liste), mot) != std::end(liste);
}

// Applies one control word, tested in order: the Unicode escape, the words that change the
// destination, the skipped groups, the words of the current destination, and last the formatting
// of the text.
void Analyse::MotDeControle(std::string_view mot, bool avec, int32_t p)
{
    // Stays valid throughout, since nothing called from here pushes or pops a group.
    Groupe& g = G();
    const bool etoile = Etoile;
    Etoile = false;
    // The value is one UTF-16 unit, written signed or not: -10179 and 55357 both give D83D.
    // Characters beyond 16 bits come as two escapes whose units follow each other in the run. The
    // skip is cleared before the character, or it could swallow it, and set after.
    if (mot == "u") {
        Sauter = 0;
        Caractere(char16_t(uint16_t(int16_t(std::clamp(p, -32768, 65535)))));
        Sauter = G().Uc;
        return;
    }
    Sauter = 0;
    if (mot == "fonttbl") {
        g.Dest = Destination::Polices;
        return;
    }
    if (mot == "colortbl") {
        g.Dest = Destination::Couleurs;
        Couleurs.clear();
        return;
    }
    if (mot == "pict") {
        if (Pile.size() == 1)
            return; // a picture is a group of its own
        g.Dest = Destination::Image;
        // What a previous picture declared must not pass to this one.
        ImagePng = ImageJpeg = false;
        LargeurBut = HauteurBut = 0;
        Hexa.clear();
        return;
    }
    // Tested before the star, so that the content of {\*\shppict ...} is read and not skipped.
    if (mot == "shppict" || mot == "fldrslt" || mot == "field")
        return;
    if (etoile || DestinationIgnoree(mot)) {
        g.Dest = Destination::Ignorer;
        return;
    }
    switch (g.Dest) {
    case Destination::Ignorer:
        return;
    case Destination::Polices:
        // Inside the font table \f names the entry being defined; in the text it chooses the run's
        // font.
        if (mot == "f")
            PoliceEnCours = p;
        return;
    case Destination::Couleurs:
        if (mot == "red")
            Rouge = Borne(p, 0, 255);
        else if (mot == "green")
            Vert = Borne(p, 0, 255);
        else if (mot == "blue")
            Bleu = Borne(p, 0, 255);
        return;
    case Destination::Image:
        if (mot == "pngblip")
            ImagePng = true;
        else if (mot == "jpegblip")
            ImageJpeg = true;
        else if (mot == "picwgoal")
            LargeurBut = Borne(p, 0, MesureMax);
        else if (mot == "pichgoal")
            HauteurBut = Borne(p, 0, MesureMax);
        return;
    case Destination::Texte:
        break;
    }
    if (auto s = Symboles().find(mot); s != Symboles().end()) {
        Caractere(s->second);
        return;
    }
    Caracteres& c = g.Car;
    Paragraphe& a = g.Para;
    // Measures may be negative, as in the hanging indent \fi-360, which is -18 points.
    const int32_t m = Borne(p, -MesureMax, MesureMax);
    if (mot == "par") {
        FinParagraphe();
    } else if (mot == "pard") {
        // Also leaves the table, so a cell's paragraph needs \intbl again after \pard. The
        // paragraph is opened here even without text.
        a = Paragraphe{};
        OuvrirParagraphe();
    } else if (mot == "plain") {
        c = Caracteres{};
    } else if (mot == "f") {
        c.Police = p;
    } else if (mot == "fs") {
        // From 1 to 1638 points; without a parameter, 12 points.
        c.DemiPoints = Borne(avec ? p : 24, 2, 3276);
    } else if (mot == "b") {
        // "\b" and "\b0" both arrive with p at 0; only avec tells them apart, the first turning
        // bold on and the second off.
        c.Gras = !avec || p != 0;
    } else if (mot == "i") {
        c.Italique = !avec || p != 0;
    } else if (mot == "ul") {
        c.Souligne = !avec || p != 0;
    } else if (mot == "ulnone") {
        c.Souligne = false;
    } else if (mot == "cf") {
        c.Couleur = Borne(p, 0, 1 << 16);
    } else if (mot == "ql") {
        a.Alignement = 0;
    } else if (mot == "qc") {
        a.Alignement = 1;
    } else if (mot == "qr") {
        a.Alignement = 2;
    } else if (mot == "qj") {
        a.Alignement = 3;
    } else if (mot == "li") {
        a.Gauche = m;
    } else if (mot == "ri") {
        a.Droite = m;
    } else if (mot == "fi") {
        a.Alinea = m;
    } else if (mot == "sb") {
        a.Avant = m;
    } else if (mot == "sa") {
        a.Apres = m;
    } else if (mot == "tx") {
        if (a.Tabulations.size() < TabulationsMax)
            a.Tabulations.push_back(Borne(p, 0, MesureMax));
    } else if (mot == "intbl") {
        a.DansTable = true;
        // A \pard just before has already opened the paragraph outside the table. Without this
        // correction, the following \trowd would end it as an empty paragraph ahead of the table.
        if (Ouvert && Courant.Morceaux.empty())
            Courant.Para.DansTable = true;
    } else if (mot == "trowd") {
        // The paragraph before a table ends with its first row; a row right after a row continues the table.
        if (Ouvert && !Courant.Para.DansTable && Cellule.empty())
            FinParagraphe();
        // Only the edges start again; cells already gathered for this row stay.
        Ligne.Bords.clear();
    } else if (mot == "cellx") {
        if (Ligne.Bords.size() < CellulesMax)
            Ligne.Bords.push_back(Borne(p, 0, MesureMax));
    } else if (mot == "cell") {
        // Set on the group too, because FinParagraphe copies the group's properties over those of
        // an empty paragraph, and an empty cell would otherwise end up outside the table.
        a.DansTable = true;
        FinCellule();
    } else if (mot == "row") {
        // A cell left open by the row's end is ended with it.
        if (!Cellule.empty() || (Ouvert && !Courant.Morceaux.empty()))
            FinCellule();
        // A row extends the last table only if it is the last element and no outside paragraph has
        // ended since; otherwise it opens a new one.
        if (Elements.empty() || !Elements.back().EstTable || !SuiteDeTable) {
            Element e;
            e.EstTable = true;
            Elements.push_back(std::move(e));
        }
        // A row without cells is not kept, so each stored row has at least one, and a table may
        // remain without rows.
        if (!Ligne.Cellules.empty())
            Elements.back().Lignes.push_back(std::move(Ligne));
        Ligne = LigneTable{};
        // Text that follows the row without a \pard is then outside the table.
        a = Paragraphe{};
        Ouvert = false;
        SuiteDeTable = true;
    } else if (mot == "deff") {
        PoliceParDefaut = p;
    } else if (mot == "uc") {
        g.Uc = Borne(p, 0, 8);
    } else if (mot == "paperw") {
        // At least 1440 twips, one inch, so that the page keeps a usable size.
        PapierL = Borne(p, 1440, MesureMax);
    } else if (mot == "paperh") {
        PapierH = Borne(p, 1440, MesureMax);
    } else if (mot == "margl") {
        MargeG = Borne(p, 0, MesureMax);
    } else if (mot == "margr") {
        MargeD = Borne(p, 0, MesureMax);
    } else if (mot == "margt") {
        MargeH = Borne(p, 0, MesureMax);
    } else if (mot == "margb") {
        MargeB = Borne(p, 0, MesureMax);
    }
}

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The value of the digit, or -1, which the caller takes as a malformed escape.
int ChiffreHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Scans the input once, left to right; each turn consumes at least one byte or refuses. Text is
// handed to Caractere and words to MotDeControle, so this method deals only with syntax, limits
// and the group stack.
bool Analyse::Lire()
{
    if (!T.starts_with("{\\rtf"))
        return Refuser(0, "le fichier ne commence pas par « {\\rtf »");
    size_t i = 0;
    bool fini = false;
    while (i < T.size()) {
        const char c = T[i];
        // After the document's closing brace only line breaks, spaces and zero bytes may follow,
        // as padding.
        if (fini) {
            if (c == '}')
                return Refuser(i, "une accolade fermante n'a pas d'ouvrante");
            if (c != '\r' && c != '\n' && c != ' ' && c != '\0')
                return Refuser(i, "des données suivent la fin du document");
            ++i;
            continue;
        }
        if (c == '{') {
            if (int(Pile.size()) >= ProfondeurMaxRTF)
                return Refuser(i, "les groupes sont imbriqués sur plus de 64 niveaux");
            // The child starts from its parent's whole state, destination included.
            Pile.push_back(Pile.empty() ? Groupe{} : Pile.back());
            Sauter = 0;
            ++i;
        } else if (c == '}') {
            if (Pile.empty())
                return Refuser(i, "une accolade fermante n'a pas d'ouvrante");
            Sauter = 0;
            // Done while the document's group is still on the stack, because FinParagraphe reads
            // its properties.
            if (Pile.size() == 1)
                FinParagraphe(); // the last paragraph needs no \par
            FermerGroupe();
            if (Pile.empty())
                fini = true;
            ++i;
        } else if (c == '\\') {
            if (i + 1 >= T.size())
                return Refuser(i, "le fichier se termine au milieu d'un mot de contrôle");
            const char s = T[i + 1];
            if (EstLettre(s)) {
                size_t j = i + 1;
                while (j < T.size() && EstLettre(T[j]))
                    ++j;
                if (j - i - 1 > LongueurMotMax)
                    return Refuser(i, "un mot de contrôle dépasse 32 lettres");
                const std::string_view mot = T.substr(i + 1, j - i - 1);
                bool avec = false;
                bool negatif = false;
                int64_t valeur = 0;
                if (j < T.size() && T[j] == '-') {
                    negatif = true;
                    ++j;
                }
                size_t chiffres = 0;
                while (j < T.size() && T[j] >= '0' && T[j] <= '9') {
                    // Ten digits fit easily in 64 bits, so the sum cannot overflow; p is clamped
                    // to 32 bits afterwards.
                    if (++chiffres > 10)
                        return Refuser(i, "le paramètre d'un mot de contrôle dépasse 10 chiffres");
                    valeur = valeur * 10 + (T[j] - '0');
                    avec = true;
                    ++j;
                }
                if (negatif)
                    valeur = -valeur;
                // One space after the word belongs to it and is not text; a second one is.
                if (j < T.size() && T[j] == ' ')
                    ++j;
                const int32_t p = Borne(valeur, INT32_MIN, INT32_MAX);
                // The raw bytes may contain braces and backslashes, so they are stepped over
                // without being scanned. The length is compared with what remains, which avoids an
                // addition that could overflow, and uses valeur, not the clamped p.
                if (mot == "bin") {
                    if (valeur < 0 || uint64_t(valeur) > T.size() - j)
                        return Refuser(i, "un bloc binaire dépasse la fin du fichier");
                    if (G().Dest == Destination::Image)
                        Hexa += QByteArray(T.data() + j, qsizetype(valeur)).toHex();
                    j += size_t(valeur);
                } else {
                    MotDeControle(mot, avec, p);
                }
                i = j;
            } else if (s == '\'') {
                const int h1 = i + 2 < T.size() ? ChiffreHexa(T[i + 2]) : -1, h2 = i + 3 < T.size() ? ChiffreHexa(T[i + 3]) : -1;
                if (h1 < 0 || h2 < 0)
                    return Refuser(i, "un caractère « \\' » n'est pas suivi de deux chiffres hexadécimaux");
                Etoile = false;
                Caractere(CaractereCp1252(static_cast<unsigned char>(h1 * 16 + h2)));
                i += 4;
            } else {
                // \~ is a no-break space, \_ a non-breaking hyphen, and a backslash before a line
                // end is worth a \par. Other symbols are ignored along with their backslash.
                if (s == '*')
                    Etoile = true;
                else if (s == '\\' || s == '{' || s == '}')
                    Caractere(char16_t(s));
                else if (s == '~')
                    Caractere(u'\xA0');
                else if (s == '_')
                    Caractere(u'\x2011');
                else if (s == '\r' || s == '\n')
                    MotDeControle("par", false, 0);
                i += 2;
            }
        } else {
            // Line breaks in the file only fold the source; the text's own come from control
            // words.
            if (c != '\r' && c != '\n' && c != '\0')
                Caractere(CaractereCp1252(static_cast<unsigned char>(c)));
            ++i;
        }
        if (Pile.empty() && !fini)
            return Refuser(i, "du texte se trouve hors du groupe du document");
        // Checked at each turn, so that memory stops growing as soon as the limit is passed.
        if (Paragraphes > ParagraphesMax)
            return Refuser(i, "le document dépasse 100 000 paragraphes");
    }
    if (!fini)
        return Refuser(T.size(), "le fichier se termine avant la fin du document (accolades non fermées)");
    return true;
}

// The font is the run's, then the document's default, then Arial when the name is unknown or
// empty. A size of 21 half-points gives 10.5 points.
QTextCharFormat FormatDe(const Caracteres& c, const std::map<int32_t, QString>& polices, int32_t parDefaut,
                         const std::vector<QColor>& couleurs)
{
    QTextCharFormat f;
    auto p = polices.find(c.Police < 0 ? parDefaut : c.Police);
    if (p == polices.end())
        p = polices.find(parDefaut);
    f.setFontFamilies(QStringList{p != polices.end() && !p->second.isEmpty() ? p->second : QStringLiteral("Arial")});
    f.setFontPointSize(c.DemiPoints / 2.0);
    f.setFontWeight(c.Gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.Italique);
    f.setFontUnderline(c.Souligne);
    // Index 0 and indexes beyond the table set no colour, leaving the text to the palette of
    // whoever draws it.
    if (c.Couleur > 0 && size_t(c.Couleur) < couleurs.size())
        f.setForeground(couleurs[size_t(c.Couleur)]);
    return f;
}

QTextBlockFormat FormatDe(const Paragraphe& p)
{
    QTextBlockFormat f;
    // In the order of the Alignement codes, 0 to 3.
    static constexpr Qt::Alignment alignements[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(alignements[std::clamp(p.Alignement, 0, 3)]);
    f.setLeftMargin(p.Gauche / TwipsParPoint);
    f.setRightMargin(p.Droite / TwipsParPoint);
    f.setTextIndent(p.Alinea / TwipsParPoint);
    f.setTopMargin(p.Avant / TwipsParPoint);
    f.setBottomMargin(p.Apres / TwipsParPoint);
    QList<QTextOption::Tab> tabs;
    for (int32_t t : p.Tabulations)
        tabs.append(QTextOption::Tab(t / TwipsParPoint, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

// Replaces the document's content with the elements read. Fonts and colours are resolved only
// here, once both tables are complete.
void Analyse::Remplir(QTextDocument& document) const
{
    int images = 0;
    auto morceaux = [&](QTextCursor& curseur, const Bloc& b) {
        for (const Morceau& m : b.Morceaux) {
            if (m.Image.isEmpty()) {
                curseur.insertText(m.Texte, FormatDe(m.Car, Polices, PoliceParDefaut, Couleurs));
                continue;
            }
            // The number makes each name unique, since the format refers to the resource by this
            // name alone.
            const QString nom = QStringLiteral("image-%1.%2").arg(++images).arg(m.Jpeg ? "jpg" : "png");
            document.addResource(QTextDocument::ImageResource, QUrl(nom), QVariant(m.Image));
            QTextImageFormat f;
            f.setName(nom);
            // Set only when the letter gives a size; otherwise the picture keeps its own. A goal
            // of 1440 twips is 72 points.
            if (m.LargeurImage > 0)
                f.setWidth(m.LargeurImage / TwipsParPoint);
            if (m.HauteurImage > 0)
                f.setHeight(m.HauteurImage / TwipsParPoint);
            curseur.insertImage(f);
        }
    };
    // A new document, a table cell and the place after a table already hold one block. With
    // reutiliser the first paragraph takes it over; inserting one instead would leave an empty
    // line above.
    auto blocs = [&](QTextCursor& curseur, const std::vector<Bloc>& liste, bool reutiliser) {
        for (const Bloc& b : liste) {
            if (reutiliser) {
                curseur.setBlockFormat(FormatDe(b.Para));
                curseur.setBlockCharFormat(FormatDe(b.CarBloc, Polices, PoliceParDefaut, Couleurs));
                reutiliser = false;
            } else {
                curseur.insertBlock(FormatDe(b.Para), FormatDe(b.CarBloc, Polices, PoliceParDefaut, Couleurs));
            }
            morceaux(curseur, b);
        }
    };
    document.clear();
    document.setPageSize(QSizeF(PapierL / TwipsParPoint, PapierH / TwipsParPoint));
    // This is a copy: the margins take effect only with setFrameFormat.
    QTextFrameFormat racine = document.rootFrame()->frameFormat();
    racine.setLeftMargin(MargeG / TwipsParPoint);
    racine.setRightMargin(MargeD / TwipsParPoint);
    racine.setTopMargin(MargeH / TwipsParPoint);
    racine.setBottomMargin(MargeB / TwipsParPoint);
    document.rootFrame()->setFrameFormat(racine);
    QTextCursor curseur(&document);
    bool reutiliser = true;
    for (const Element& e : Elements) {
        if (!e.EstTable) {
            blocs(curseur, {e.Paragraphe}, reutiliser);
            reutiliser = false;
            continue;
        }
        if (e.Lignes.empty())
            continue;
        // The widest row sets the number of columns; shorter rows leave their last cells empty.
        size_t colonnes = 0;
        for (const LigneTable& l : e.Lignes)
            colonnes = std::max(colonnes, l.Cellules.size());
        QTextTableFormat format;
        QList<QTextLength> largeurs;
        int32_t gauche = 0;
        // Widths are the differences between the first row's edges, with one inch for a missing
        // edge. Edges 2000 and 5000 with three columns give 100, 150 and 72 points. An edge that
        // goes backwards gives a width of 0.
        for (size_t c = 0; c < colonnes; ++c) {
            const auto& bords = e.Lignes.front().Bords;
            const int32_t droite = c < bords.size() ? bords[c] : gauche + 1440;
            largeurs.append(QTextLength(QTextLength::FixedLength, std::max(0, droite - gauche) / TwipsParPoint));
            gauche = std::max(gauche, droite);
        }
        format.setColumnWidthConstraints(largeurs);
        QTextTable* table = curseur.insertTable(int(e.Lignes.size()), int(colonnes), format);
        for (size_t r = 0; r < e.Lignes.size(); ++r)
            for (size_t c = 0; c < e.Lignes[r].Cellules.size(); ++c) {
                QTextCursor cellule = table->cellAt(int(r), int(c)).firstCursorPosition();
                blocs(cellule, e.Lignes[r].Cellules[c], true);
            }
        // From the last cell, the next block is the one that follows the table, where the reading
        // goes on.
        curseur = table->lastCursorPosition();
        curseur.movePosition(QTextCursor::NextBlock);
        reutiliser = true;
    }
    // Filling the document marks it as modified, though the user has changed nothing yet.
    document.setModified(false);
}

} // namespace
} // namespace lecteurrtf

// The whole input is analysed before the document is filled, so a refused file cannot leave half a
// letter in it. The error of an earlier call is cleared first, so the object can be used again.
bool LecteurRTF::Lire(std::string_view octets)
{
    lecteurrtf::Analyse analyse(octets);
    FErreur.clear();
    FPosition = 0;
    if (!analyse.Lire()) {
        FErreur = analyse.Erreur;
        FPosition = analyse.Position;
        FDocument.clear();
        return false;
    }
    analyse.Remplir(FDocument);
    return true;
}
