/*
 * Checks the letter model from its text up to its files. Small documents are built in code,
 * written as RTF, compared with golden files and read back, with a one-line-per-paragraph
 * description standing in for equality between documents. Malformed RTF and damaged letter files
 * must fail with a reason and leave an empty document. The later tests share a fixture that points
 * the template and archive folders at a temporary directory and opens a base with letter types,
 * then exercise the header, file names, saving, merging, HTML export and the link between records
 * and template files.
 */
#include "publication/gfx/WinCourrier.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "platform/Installation.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/EcrivainRTF.h"
#include "publication/gfx/LecteurRTF.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace win_courrier_test {

namespace fs = std::filesystem;
using vok::test::EcrireFichier;
using vok::test::LireFichier;

// ---- documents described block by block, format by format

std::string Formats(const QTextCharFormat& f, const QTextDocument& d)
{
    std::ostringstream s;
    // A picture is described by its bytes and not by its resource name, so two documents that hold
    // the same picture under different names give the same text.
    if (f.isImageFormat()) {
        const QTextImageFormat i = f.toImageFormat();
        s << "[image " << d.resource(QTextDocument::ImageResource, QUrl(i.name())).toByteArray().toHex().toStdString()
          << " " << i.width() << "x" << i.height() << "]";
        return s.str();
    }
    const QStringList familles = f.fontFamilies().toStringList();
    // Only the first font family counts, and any weight from DemiBold up is noted as bold.
    s << "{" << (familles.isEmpty() ? "" : familles.front().toStdString()) << " " << f.fontPointSize()
      << (f.fontWeight() >= QFont::DemiBold ? " b" : "") << (f.fontItalic() ? " i" : "")
      << (f.fontUnderline() ? " u" : "");
    // The colour appears only when the format sets one, so text explicitly coloured black differs
    // from text with no colour of its own.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        s << " " << f.foreground().color().name().toStdString();
    s << "}";
    return s.str();
}

// Gives one line per paragraph: the alignment as Qt's flag value (1 left, 2 right, 4 centred, 8
// justified), then left margin, right margin, first-line indent, space above and below, the tab
// stops, and each run of text with its format.
std::string Bloc(const QTextBlock& b, const QTextDocument& d)
{
    const QTextBlockFormat f = b.blockFormat();
    std::ostringstream s;
    s << "P a" << int(f.alignment() & Qt::AlignHorizontal_Mask) << " " << f.leftMargin() << "/" << f.rightMargin()
      << "/" << f.textIndent() << "/" << f.topMargin() << "/" << f.bottomMargin();
    for (const auto& t : f.tabPositions())
        s << " t" << t.position;
    // A block of length 1 holds just its separator and so has no fragment to loop over. Its own
    // character format is written instead; otherwise the size of an empty paragraph could be lost
    // in a round trip unnoticed.
    if (b.length() <= 1)
        s << " " << Formats(b.charFormat(), d);
    // A picture's fragment text is the object replacement character, which is left out because
    // Formats has already described the picture.
    for (auto it = b.begin(); !it.atEnd(); ++it)
        s << " " << Formats(it.fragment().charFormat(), d)
          << (it.fragment().charFormat().isImageFormat() ? "" : it.fragment().text().toStdString());
    return s.str() + "\n";
}

// Turns a whole document into text, so that two documents can be compared with a plain string
// equality and a failure prints as a readable difference. What is not described here, such as a
// cell's own format, is not compared by the tests that use it.
std::string Decrire(const QTextDocument& d)
{
    std::ostringstream s;
    const QTextFrameFormat r = d.rootFrame()->frameFormat();
    s << "page " << d.pageSize().width() << "x" << d.pageSize().height() << " " << r.leftMargin() << "/"
      << r.rightMargin() << "/" << r.topMargin() << "/" << r.bottomMargin() << "\n";
    // The root frame's iterator stops at a paragraph or at a child frame. For a paragraph
    // currentFrame() is null, the cast gives null too, and the paragraph is described directly.
    // Tables nested within a cell are not followed.
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            s << "T " << t->rows() << "x" << t->columns();
            for (const QTextLength& l : t->format().columnWidthConstraints())
                s << " " << l.rawValue();
            s << "\n";
            for (int l = 0; l < t->rows(); ++l)
                for (int c = 0; c < t->columns(); ++c)
                    for (auto jt = t->cellAt(l, c).begin(); !jt.atEnd(); ++jt)
                        s << "  " << l << "," << c << " " << Bloc(jt.currentBlock(), d);
        } else {
            s << Bloc(it.currentBlock(), d);
        }
    }
    return s.str();
}

// Returns the reader's error, empty on success, so that comparing the result with "" prints the
// reason when a read fails.
std::string Relu(const std::string& rtf, QTextDocument& d)
{
    LecteurRTF lecteur(d);
    return lecteur.Lire(rtf) ? "" : lecteur.Erreur();
}

// Sets family, size, weight, italic and underline even at their plain values, so that a format
// built here carries the same properties whatever the arguments. The colour alone stays unset
// unless a valid one is given, which Formats can tell apart.
QTextCharFormat Car(const char* police, double taille, bool gras = false, bool italique = false,
                    bool souligne = false, QColor couleur = {})
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{police});
    f.setFontPointSize(taille);
    f.setFontWeight(gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italique);
    f.setFontUnderline(souligne);
    if (couleur.isValid())
        f.setForeground(couleur);
    return f;
}

// Lengths are in points. The lengths used with it are whole numbers of twips, the unit of RTF
// (28.35 points are 567 twips, 309.55 are 6191), so rounding cannot make a document differ from
// its copy.
QTextBlockFormat Para(Qt::Alignment a, double gauche = 0, double droite = 0, double alinea = 0, double avant = 0,
                      double apres = 0, QList<double> tabs = {})
{
    QTextBlockFormat f;
    f.setAlignment(a);
    f.setLeftMargin(gauche);
    f.setRightMargin(droite);
    f.setTextIndent(alinea);
    f.setTopMargin(avant);
    f.setBottomMargin(apres);
    QList<QTextOption::Tab> t;
    for (double p : tabs)
        t.append(QTextOption::Tab(p, QTextOption::LeftTab));
    f.setTabPositions(t);
    return f;
}

// A 2 x 2 red picture.
const QByteArray Png = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a73000000104944415478da63f8cfc000440c100a001fee03"
    "fd635ebb5b0000000049454e44ae426082");

// Sets an A4 page in points. The page margins are those of the root frame's format, which is where
// Decrire looks for them.
void Page(QTextDocument& d, double gauche, double droite, double haut, double bas)
{
    d.setPageSize(QSizeF(595.3, 841.9));
    QTextFrameFormat f = d.rootFrame()->frameFormat();
    f.setLeftMargin(gauche);
    f.setRightMargin(droite);
    f.setTopMargin(haut);
    f.setBottomMargin(bas);
    d.rootFrame()->setFrameFormat(f);
}

// One document of the round-trip test. The name is also the base name of its golden file, so
// renaming a case means renaming the file.
struct CasRTF {
    const char* nom;
    std::function<void(QTextDocument&)> construire;
};

// Each function receives a new document that already has its page and margins; "marges" is the
// case that replaces them.
const std::vector<CasRTF>& CasDeDocuments()
{
    static const std::vector<CasRTF> cas = {
        {"paragraphes",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             // A new document already has one empty paragraph, so its format is set in place;
             // insertBlock here would leave an empty paragraph in front. The negative indent makes
             // a hanging first line: 28.35 - 14.15 puts it at 14.2 points.
             c.setBlockFormat(Para(Qt::AlignLeft, 28.35, 14.15, -14.15, 6, 12, {309.55, 400}));
             c.insertText("À gauche\tpuis une tabulation", Car("Arial", 10));
             c.insertBlock(Para(Qt::AlignHCenter), Car("Arial", 10));
             c.insertText("Au centre", Car("Arial", 10));
             c.insertBlock(Para(Qt::AlignRight), Car("Arial", 10));
             c.insertText("À droite", Car("Arial", 10));
             c.insertBlock(Para(Qt::AlignJustify), Car("Arial", 10));
             c.insertText("Justifié", Car("Arial", 10));
             // The last paragraph stays empty and has a size of its own, 14 points, which only the
             // paragraph's character format can carry.
             c.insertBlock(Para(Qt::AlignLeft), Car("Arial", 14));
         }},
        {"caracteres",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             c.setBlockFormat(Para(Qt::AlignLeft));
             c.insertText("simple ", Car("Arial", 10));
             c.insertText("gras ", Car("Times New Roman", 12, true));
             c.insertText("italique ", Car("Times New Roman", 12, false, true));
             // RTF counts font sizes in half-points, so 10.5 is the finest kind of step it can
             // hold, written as 21.
             c.insertText("souligné ", Car("Arial", 10.5, false, false, true));
             c.insertText("rouge ", Car("Arial", 10, false, false, false, QColor(255, 0, 0)));
             c.insertText("tout", Car("Courier New", 9, true, true, true, QColor(0, 0, 128)));
             // The red used earlier returns after another colour, so a colour that was already met
             // has to be found again correctly.
             c.insertText(" rouge encore", Car("Arial", 10, false, false, false, QColor(255, 0, 0)));
         }},
        {"table",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             c.setBlockFormat(Para(Qt::AlignLeft));
             c.insertText("Avant la table", Car("Arial", 10));
             QTextTableFormat t;
             t.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 56.7),
                                          QTextLength(QTextLength::FixedLength, 85.05),
                                          QTextLength(QTextLength::FixedLength, 113.4)});
             QTextTable* table = c.insertTable(2, 3, t);
             for (int l = 0; l < 2; ++l)
                 for (int k = 0; k < 3; ++k) {
                     QTextCursor cellule = table->cellAt(l, k).firstCursorPosition();
                     // The first paragraph of a cell exists as soon as the table does, so its
                     // paragraph and character formats are set in place before the text goes in.
                     cellule.setBlockFormat(Para(Qt::AlignLeft));
                     cellule.setBlockCharFormat(Car("Arial", 10));
                     cellule.insertText(QString("L%1C%2").arg(l + 1).arg(k + 1), Car("Arial", 10));
                 }
             // The last cell gets a second paragraph, to check that a paragraph end inside a cell
             // is not taken for the end of the cell.
             QTextCursor deux = table->cellAt(1, 2).lastCursorPosition();
             deux.insertBlock(Para(Qt::AlignRight), Car("Arial", 10));
             deux.insertText("second paragraphe", Car("Arial", 10, true));
             // After insertTable the cursor stands inside the table. Going to its last cell and
             // then to the next block leaves it, and lands on the paragraph that Qt keeps after a
             // table.
             c = table->lastCursorPosition();
             c.movePosition(QTextCursor::NextBlock);
             c.setBlockFormat(Para(Qt::AlignLeft));
             c.insertText("Après la table", Car("Arial", 10));
         }},
        {"marges",
         [](QTextDocument& d) {
             // Four different values, so that two margins swapped by the writer or the reader
             // would show.
             Page(d, 28.35, 56.7, 85.05, 113.4);
             QTextCursor c(&d);
             c.setBlockFormat(Para(Qt::AlignLeft));
             c.insertText("Une page aux quatre marges", Car("Arial", 10));
         }},
        {"image",
         [](QTextDocument& d) {
             // The picture's bytes are stored under the name that the image format below refers
             // to; without this resource the description would have no bytes to show.
             d.addResource(QTextDocument::ImageResource, QUrl("logo.png"), QVariant(Png));
             QTextCursor c(&d);
             c.setBlockFormat(Para(Qt::AlignLeft));
             c.insertText("Logo : ", Car("Arial", 10));
             QTextImageFormat i;
             i.setName("logo.png");
             // The size shown, 72 by 36 points, is unrelated to the 2 by 2 pixels of the picture,
             // so a size taken from the pixels would fail the comparison.
             i.setWidth(72);
             i.setHeight(36);
             c.insertImage(i);
             c.insertText(" fin", Car("Arial", 10));
         }},
        {"echappements",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             c.setBlockFormat(Para(Qt::AlignLeft));
             // Mixes the three characters RTF reserves (backslash and both braces) with accents,
             // characters outside Windows-1252 and an emoji, which QString holds as two UTF-16
             // units and RTF must therefore write as two numbers.
             c.insertText(QString::fromUtf8("«\u00a0é€œ’\u00a0» \\ {accolades} α ✓ 😀"), Car("Arial", 10));
             // A line separator breaks the line within the same paragraph; it must not come back
             // as a new block.
             c.insertText(QString(QChar(QChar::LineSeparator)) + "ligne suivante", Car("Arial", 10));
         }},
    };
    return cas;
}

// VOK_TEST_SOURCE_DIR must be set in the environment when the tests run, since a path cannot be
// made from the null pointer that getenv returns otherwise.
fs::path Attendus() { return fs::path(std::getenv("VOK_TEST_SOURCE_DIR")) / "publication" / "gfx" / "rtf-attendus"; }

// Each feature's document is written as its golden file holds, reads back into the same document, and that
// writes the very same bytes again.
TEST(EcrivainRTF, GoldenFilesAndRoundTrips)
{
    for (const CasRTF& cas : CasDeDocuments()) {
        SCOPED_TRACE(cas.nom);
        QTextDocument d;
        // Set before the case's own function runs, so that a case can still override the margins.
        Page(d, 56.7, 56.7, 56.7, 56.7);
        cas.construire(d);
        const std::string ecrit = EcrivainRTF::Ecrire(d);
        const fs::path attendu = Attendus() / (std::string(cas.nom) + ".rtf");
        // The bytes received are kept in the temporary folder for comparison with the golden file.
        // The failure is not fatal, so the round trip below is still checked.
        if (ecrit != LireFichier(attendu)) {
            const fs::path recu = fs::temp_directory_path() / (std::string(cas.nom) + ".rtf");
            EcrireFichier(recu, ecrit);
            ADD_FAILURE() << "différent de " << attendu << " : écrit dans " << recu;
        }
        QTextDocument relu;
        ASSERT_EQ(Relu(ecrit, relu), "");
        // Both checks are needed: the descriptions show that the content survived, while the bytes
        // also catch differences that Decrire does not describe.
        EXPECT_EQ(Decrire(relu), Decrire(d));
        EXPECT_EQ(EcrivainRTF::Ecrire(relu), ecrit);
    }
}

// What other editors put around our subset: unknown and starred groups skipped, escapes and Unicode with their
// fallback, a picture given as binary, rows written the older way (cells before the row's definition).
TEST(LecteurRTF, ReadsWhatOtherEditorsWrite)
{
    const std::string rtf =
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times;}{\\f1\\fswiss{\\*\\panose 0}Arial;}}"
        "{\\colortbl;\\red0\\green128\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titre}{\\author X}}"
        "{\\*\\generator Autre;}\\viewkind4\\pard\\qc\\fs20\\cf1 caf\\'e9 \\u8364\\'80 {\\b gras}\\par"
        "\\pard{\\*\\unknown secret}{\\pict\\pngblip\\picwgoal1440\\pichgoal720\\bin" +
        std::to_string(Png.size()) + " " + Png.toStdString() +
        "}\\par\\pard\\intbl a\\cell b\\cell\\trowd\\cellx1000\\cellx3000\\row\\pard fin}";
    QTextDocument d;
    ASSERT_EQ(Relu(rtf, d), "");
    // The words of the style sheet, the information group and the starred groups must be absent.
    // U+FFFC stands for the picture, and each table cell counts as a paragraph.
    EXPECT_EQ(d.toPlainText().toStdString(), "café € gras\n\uFFFC\na\nb\nfin");
    const std::string description = Decrire(d);
    // Of the two spaces after the euro sign, the first belongs to the text and the second is the
    // separator that Bloc puts before each run.
    EXPECT_NE(description.find("P a4 0/0/0/0/0 {Arial 10 #008000}café €  {Arial 10 b #008000}gras"), std::string::npos)
        << description;
    // The goal sizes are in twips: 1440 and 720 divided by 20 give 72 by 36 points.
    EXPECT_NE(description.find("[image " + Png.toHex().toStdString() + " 72x36]"), std::string::npos) << description;
    // \cellx gives right edges, not widths: edges at 1000 and 3000 twips make columns of 1000 and
    // 2000, hence 50 and 100 points.
    EXPECT_NE(description.find("T 1x2 50 100"), std::string::npos) << description;
}

// Bytes that are no letter are refused with the place of the fault, the document left empty.
TEST(LecteurRTF, RefusesMalformedBytesAndSaysWhere)
{
    // The outer brace is level 1, so the 64th of the added braces opens level 65. It stands at 6 +
    // 63 = 69, the position expected below; 64 levels in all are still accepted.
    const std::string profond = "{\\rtf1" + std::string(64, '{') + std::string(65, '}');
    std::string longue = "{\\rtf1";
    // The loop runs 100,001 times, one paragraph mark above the limit. Each mark takes 4 bytes
    // after the 6 of the opening, so the fault is reported just past the last one.
    for (int i = 0; i <= 100'000; ++i)
        longue += "\\par";
    // Positions count bytes from 0. An unfinished document is reported at its length, a faulty
    // control word at its backslash (20 for \bin, after 6 + 1 + 5 + 8 bytes), and text after the
    // end at its first character that is not a space: the closing brace is at 12, the space at 13,
    // the fault at 14.
    const struct {
        std::string octets;
        size_t position;
        const char* raison;
    } cas[] = {
        {"Bonjour", 0, "ne commence pas"},
        {"{\\rtf1 texte", 12, "avant la fin du document"},
        {"{\\rtf1 texte}}", 13, "fermante n'a pas d'ouvrante"},
        {"{\\rtf1 texte} suite", 14, "suivent la fin"},
        {profond, 69, "plus de 64 niveaux"},
        {longue + "}", 6 + 4 * 100'001, "100 000 paragraphes"},
        {"{\\rtf1{\\pict\\pngblip\\bin99999999999 x}}", 20, "10 chiffres"},
        {"{\\rtf1{\\pict\\pngblip\\bin999 x}}", 20, "bloc binaire"},
        {"{\\rtf1 \\'4", 7, "deux chiffres"},
        {"{\\rtf1\\" + std::string(33, 'a') + "}", 6, "32 lettres"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.octets.substr(0, 40));
        QTextDocument d;
        // Text is put in first, so that the empty document at the end proves that a failed read
        // clears it and not merely that nothing was added.
        d.setPlainText("avant");
        LecteurRTF lecteur(d);
        EXPECT_FALSE(lecteur.Lire(c.octets));
        EXPECT_NE(lecteur.Erreur().find(c.raison), std::string::npos) << lecteur.Erreur();
        EXPECT_EQ(lecteur.PositionErreur(), c.position);
        EXPECT_TRUE(d.isEmpty());
    }
}

// ---- the letter model and its files

// The letter folders of the test, in a temporary folder, and a base with its letter types.
class WinCourrierTest : public vok::test::TablesDeTest {
protected:
    // The base constructor is given the letter type table, which the tests on records below work
    // with.
    WinCourrierTest() : TablesDeTest(24, {&TableLettreType}) {}
    // The base class sets up first, then the two folders are made. The tests write straight into
    // them, so they must exist before any test body runs.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        fs::create_directory(dossier / "Courrier");
        fs::create_directory(dossier / "Envoyes");
    }
    fs::path Modeles() const { return dossier / "Courrier"; }
    fs::path Envoyes() const { return dossier / "Envoyes"; }

    // A letter file of a version, with that title and RTF after its header.
    static std::string Fichier(int32_t version, const std::string& titre, const std::string& rtf)
    {
        std::vector<uint8_t> o;
        octets::ByteWriter w(o);
        w.I32(version);
        // The counter wraps at a byte: index 255 holds 255, index 256 holds 0 and index 267 holds
        // 11. A reserved byte lost or moved by a load would therefore show.
        for (int i = 0; i < 268; ++i)
            w.U8(uint8_t(i));
        // The title field is a length byte plus a fixed room, 25 bytes in version 100 and 41
        // afterwards. With 272 bytes before it, the fields that follow start at 297 or at 313.
        w.ShortString(titre, version == 100 ? 24 : 40);
        // In order: the kind of addressee, the category, the letterhead flag and the address frame
        // flag; the tests below expect 1, 2 and true for the first three.
        w.U8(1);
        w.U8(2);
        w.U8(1);
        w.U8(0);
        // Three bytes of padding bring the date to an offset that is a multiple of 8: 304 in
        // version 100, 320 afterwards.
        w.Zeros(3);
        w.F64(45000.5);
        w.U8(0);
        w.Zeros(7);
        // The version 100 header ends at 320: 272 + 25 + 4 + 3 + 8 + 8. The later one has 16 bytes
        // more, 336, and the RTF starts right after either.
        if (version == 100)
            o.resize(320);
        // Built from iterators because the header contains zero bytes, at which a C string would
        // stop.
        return std::string(o.begin(), o.end()) + rtf;
    }

    // Must stay declared before the two guards: members are built in the order of declaration, and
    // both guards take a path from this folder.
    vok::test::DossierTemporaire dossier{"vok_courrier"};
    vok::test::GardeValeur<std::string> modeles{DossierCourrierChoisi(), dossier.Fichier("Courrier")};
    vok::test::GardeValeur<std::string> envoyes{DossierCourriersEnvoyesChoisi(), dossier.Fichier("Envoyes")};
};

// The header of the current version, byte for byte: version, the reserved bytes kept, the title, the kind,
// the category, the two flags, the creation date and the modifiable flag at their offsets.
TEST_F(WinCourrierTest, HeaderOfTheCurrentVersionByteForByte)
{
    TWinCourrier c(nullptr, true);
    for (size_t i = 0; i < c.Entete.Reserve.size(); ++i)
        c.Entete.Reserve[i] = uint8_t(i);
    c.Entete.Libelle = "Réunion";
    c.Entete.GenreDestinataire = 1;
    c.Entete.Categorie = 4;
    c.DefinirAvecEntete(true);
    c.Entete.DateCreation = 45000.5;
    c.Entete.Modifiable = false;
    const std::string e = EcrireEnteteCourrier(c.Entete);
    ASSERT_EQ(e.size(), 336u);
    std::string attendu(336, '\0');
    // The version is a little-endian 32-bit number, so 102 fills the first byte and the next three
    // stay zero.
    attendu[0] = 102;
    for (size_t i = 0; i < 268; ++i)
        attendu[4 + i] = char(i);
    // One length byte and seven characters, é being the single byte E9. Replacing 8 bytes by 8
    // keeps the string at 336, so the offsets below stay right.
    attendu.replace(272, 8, "\x07R\xE9union");
    attendu[313] = 1;
    attendu[314] = 4;
    attendu[315] = 1;
    uint8_t date[8];
    octets::PutDouble(date, 45000.5);
    attendu.replace(320, 8, reinterpret_cast<const char*>(date), 8);
    EXPECT_EQ(e, attendu);
    EXPECT_TRUE(c.EstModifie());
}

// Older files load as the current version: version 100's 24-character title widened, version 101's address
// tag made the two address lines; the file itself keeps its version until the letter is saved.
TEST_F(WinCourrierTest, OlderVersionsLoadAsTheCurrentOne)
{
    // The guillemets are the bytes AB and BB, and between them stands the older single address
    // tag, taken from the translations rather than typed here.
    const std::string rtf = "{\\rtf1 Madame \\'ab" + TraduireCle("RubriqueCourrierVOKBaliseAdresseCompleteResp") +
                            "\\'bb fin}";
    // Exactly 24 characters fill the version 100 field completely, so a title cut short by even
    // one character while being widened would be noticed. The assertion keeps the sample at that
    // length if it is ever edited.
    const std::string titre = "Titre de vingt-quatre ca";
    ASSERT_EQ(titre.size(), 24u);
    EcrireFichier(Modeles() / "v100.COU", Fichier(100, titre, rtf));
    EcrireFichier(Modeles() / "v101.COU", Fichier(101, "Titre", rtf));
    for (const char* nom : {"v100.COU", "v101.COU"}) {
        SCOPED_TRACE(nom);
        const std::string avant = LireFichier(Modeles() / nom);
        TWinCourrier c(nullptr, true);
        ASSERT_TRUE(c.Charger(nom)) << c.Erreur();
        EXPECT_EQ(c.Entete.Version, 102);
        EXPECT_EQ(c.Entete.Libelle, nom == std::string("v100.COU") ? titre : "Titre");
        EXPECT_EQ(c.Entete.GenreDestinataire, 1);
        EXPECT_EQ(c.Entete.Categorie, 2);
        EXPECT_TRUE(c.Entete.AvecEntete);
        EXPECT_EQ(c.Entete.DateCreation, 45000.5);
        EXPECT_FALSE(c.Entete.Modifiable);
        EXPECT_EQ(c.Entete.Reserve[267], 267 % 256);
        EXPECT_EQ(c.Document->toPlainText().toStdString(), "Madame «Adresse1Resp» «Adresse2Resp» fin");
        // Loading converts the letter in memory only; the bytes on disk are still those read
        // before the load.
        EXPECT_EQ(LireFichier(Modeles() / nom), avant);
        // Enregistrer can change the name it is given, so it needs a string of its own and not the
        // loop's literal.
        std::string sous = nom;
        ASSERT_TRUE(c.Enregistrer(sous));
        // After the save the file begins with a full 336-byte header of the current version, even
        // where the old header had 320 bytes.
        EXPECT_EQ(LireFichier(Modeles() / nom).substr(0, 336), EcrireEnteteCourrier(c.Entete));
    }
}

// Free names: archives numbered after the highest eight-digit name of their extension, templates after the
// title's taken variants; an archive's extension is compared in upper case.
TEST_F(WinCourrierTest, FreeNames)
{
    // For .ACP only 00000007 counts: "12" does not have eight digits and "abc" is no number, so
    // the next is 8. Each extension has its own sequence: .ACR goes from 9 to 10, and .ACO, with
    // no file, starts at 1.
    for (const char* f : {"00000007.ACP", "12.ACP", "abc.ACP", "00000009.ACR"})
        EcrireFichier(Envoyes() / f, "");
    EXPECT_EQ(TWinCourrier::NomFichierLibre(true, 0, ""), "00000008.ACP");
    EXPECT_EQ(TWinCourrier::NomFichierLibre(true, 2, ""), "00000001.ACO");
    EXPECT_EQ(TWinCourrier::NomFichierLibre(true, 1, ""), "00000010.ACR");
    EcrireFichier(Modeles() / "Convocation.COU", "");
    EcrireFichier(Modeles() / "Convocation-1.COU", "");
    TWinCourrier c(nullptr, true);
    c.Entete.Libelle = "Convocation";
    // An extension alone asks for a generated name, and the name chosen comes back in the same
    // variable. The plain title and "-1" are taken, so "-2" is next.
    std::string nom = ".COU";
    ASSERT_TRUE(c.Enregistrer(nom)) << c.Erreur();
    EXPECT_EQ(nom, "Convocation-2.COU");
    EXPECT_TRUE(fs::file_size(Modeles() / nom) > 336);
    // A title made file-safe, cut to 40 characters.
    EXPECT_EQ(TWinCourrier::NomFichierLibre(false, 0, "Réunion 1/2 : parents?"), "Reunion 1_2 _ parents_.COU");
    // The second of two dots becomes an underscore, and the 54 characters are cut to 40 before the
    // extension: 4 from the start and 36 x. A title without any usable character still gives a
    // name.
    EXPECT_EQ(TWinCourrier::NomFichierLibre(false, 0, "a..b" + std::string(50, 'x')), "a._b" + std::string(36, 'x') + ".COU");
    EXPECT_EQ(TWinCourrier::NomFichierLibre(false, 0, "\t"), "_.COU");
    EXPECT_EQ(TWinCourrier::NomFichierLibre(false, 0, ""), "Lettre.COU");
    // The case of the extension does not matter, but it must be a whole one: "ACP" without a dot
    // and ".ACPX" are no archives.
    for (const char* n : {"00000001.acr", "x.ACO", "x.ACP"})
        EXPECT_TRUE(TWinCourrier::EstFichierArchive(n)) << n;
    for (const char* n : {"x.COU", "ACP", "x.ACPX"})
        EXPECT_FALSE(TWinCourrier::EstFichierArchive(n)) << n;
}

// Two saves of archives never share a name, even when another user took the next number meanwhile; a title
// whose 99 variants are all taken is refused with a message.
TEST_F(WinCourrierTest, GeneratedNamesAreTakenExclusively)
{
    TWinCourrier c(nullptr, true);
    std::string a, b;
    ASSERT_TRUE(c.Archiver(0, a));
    EXPECT_EQ(a, "00000001.ACP");
    // The lower-case extension still occupies number 2, so the next archive takes 3 and the other
    // user's file keeps its content.
    EcrireFichier(Envoyes() / "00000002.acp", "d'un autre");
    ASSERT_TRUE(c.Archiver(0, b));
    EXPECT_EQ(b, "00000003.ACP");
    EXPECT_EQ(LireFichier(Envoyes() / "00000002.acp"), "d'un autre");

    // The plain name and the suffixes 1 to 99 make 100 files, which exhausts the names the
    // generator may try.
    EcrireFichier(Modeles() / "Plein.COU", "");
    for (int i = 1; i <= 99; ++i)
        EcrireFichier(Modeles() / ("Plein-" + std::to_string(i) + ".COU"), "");
    c.Entete.Libelle = "Plein";
    std::string nom = ".COU";
    EXPECT_FALSE(c.Enregistrer(nom));
    EXPECT_EQ(c.Erreur(), TraduireCleFormat("WinCourrier_RS_AucunNomLibre_S", {"Plein"}));
    EXPECT_EQ(TWinCourrier::NomFichierLibre(false, 0, "Plein"), "");
}

// A failed write (a full disk) keeps the previous letter whole and says so; names that hold a folder are
// refused everywhere and reach no file.
TEST_F(WinCourrierTest, FailedWritesAndNamesWithAFolder)
{
    TWinCourrier c(nullptr, true);
    c.Document->setPlainText("première version");
    std::string nom = "lettre.COU";
    ASSERT_TRUE(c.Enregistrer(nom));
    const std::string avant = LireFichier(Modeles() / nom);
    c.Document->setPlainText("seconde version");
    {
        // The simulated failure is confined to this block by the guard's lifetime, so the checks
        // after it read the files without it.
        PanneFichierGuard panne({OperationFichier::Ecrire, 1, 28});
        EXPECT_FALSE(c.Enregistrer(nom));
    }
    EXPECT_FALSE(c.Erreur().empty());
    EXPECT_EQ(LireFichier(Modeles() / nom), avant);
    {
        // Archiving reserves its generated name by creating the file, so a write that fails
        // afterwards has to remove it, or an empty archive would stay and use up a number.
        std::string archive = ".ACO";
        PanneFichierGuard panne({OperationFichier::Ecrire, 1, 28});
        EXPECT_FALSE(c.Archiver(2, archive));
        EXPECT_TRUE(fs::is_empty(Envoyes())) << "the name taken is given back";
    }

    // A valid letter is placed one level above the template folder, so "../garde.COU" points at a
    // file that could be loaded: a refusal comes from the name and not from a missing file.
    // Backslashes are refused as well as slashes.
    EcrireFichier(dossier / "garde.COU", TWinCourrier(nullptr, true).EcrireDansFlux());
    for (std::string n : {"../garde.COU", "/tmp/garde.COU", "a/b.COU", "..\\garde.COU"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(c.Charger(n));
        EXPECT_FALSE(c.Enregistrer(n));
        EXPECT_FALSE(SupprimerFichierCourrier(n));
    }
    EXPECT_TRUE(fs::exists(dossier / "garde.COU"));
}

// A file that is no letter is reported as not loaded, with the field or the byte at fault, and left alone.
TEST_F(WinCourrierTest, UnreadableLettersAreReportedAndLeftAlone)
{
    // The header's 336 bytes and the 10 of the RTF make 346. Without the closing brace the RTF
    // ends at its position 9, which must be reported as a place in the file: 336 + 9 = 345.
    const std::string bon = Fichier(102, "T", "{\\rtf1 ok}");
    const struct {
        std::string octets;
        const char* raison;
    } cas[] = {
        {"", "champ Version"},
        {bon.substr(0, 200), "336 octets"},
        {Fichier(103, "T", "{\\rtf1 ok}"), "Version vaut 103"},
        {bon.substr(0, 313) + "\x07" + bon.substr(314), "GenreDestinataire vaut 7"},
        {bon.substr(0, bon.size() - 1), "octet 345"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.raison);
        EcrireFichier(Modeles() / "mauvais.COU", k.octets);
        TWinCourrier c(nullptr, true);
        // As in the RTF tests, earlier text shows that a failed load empties the document.
        c.Document->setPlainText("avant");
        EXPECT_FALSE(c.Charger("mauvais.COU"));
        EXPECT_NE(c.Erreur().find(k.raison), std::string::npos) << c.Erreur();
        EXPECT_NE(c.Erreur().find("mauvais.COU"), std::string::npos) << c.Erreur();
        EXPECT_TRUE(c.Document->isEmpty());
        EXPECT_EQ(LireFichier(Modeles() / "mauvais.COU"), k.octets);
    }
    TWinCourrier c(nullptr, true);
    EXPECT_FALSE(c.Charger("absent.COU"));
}

// ---- merge

class Champ : public TRubriqueItem {
public:
    using TRubriqueItem::TRubriqueItem;
    std::string Texte;
    // The rows of the table, each as long as the first, whose length gives the number of columns.
    std::vector<std::vector<std::string>> Lignes;
    std::string Valeur() const override { return Texte; }
    std::unique_ptr<TDefinitionTableau2D> Tableau() const override
    {
        auto t = std::make_unique<TDefinitionTableau2D>();
        // Without rows there is no first row to measure, so two columns are declared, in agreement
        // with the two widths set below.
        t->DefinirDimensions(int32_t(Lignes.size()), Lignes.empty() ? 2 : int32_t(Lignes[0].size()));
        t->DefinirLargeurs({2, 5});
        for (size_t l = 0; l < Lignes.size(); ++l)
            for (size_t c = 0; c < Lignes[l].size(); ++c)
                t->DefinirCellule(int32_t(l), int32_t(c), Lignes[l][c]);
        return t;
    }
};

class Groupe : public TRubriques {};

class Catalogue : public TRubriquesCourrier {
public:
    // These three pointers do not own their fields: the group does. Construire sets them, and they
    // are valid as long as the catalogue lives.
    Champ* Nom = nullptr;
    Champ* Liste = nullptr;
    Champ* Vide = nullptr;
    // Records each call to PreparerPour as "kind/category/mode", so that a test can check both the
    // arguments and the number of calls.
    std::vector<std::string> Preparations;
    void PreparerPour(uint8_t genre, uint8_t categorie, uint8_t mode) override
    {
        Preparations.push_back(std::to_string(genre) + "/" + std::to_string(categorie) + "/" + std::to_string(mode));
    }

protected:
    void Construire() override
    {
        auto& g = AjouterGroupe(std::make_unique<Groupe>());
        // AjouterRubrique takes ownership and returns a reference to the base type. The cast back
        // is valid because the object just handed over is a Champ.
        Nom = static_cast<Champ*>(&g.AjouterRubrique(std::make_unique<Champ>("", "Nom", "Nom")));
        Liste = static_cast<Champ*>(&g.AjouterRubrique(std::make_unique<Champ>("", "Liste", "Liste")));
        Vide = static_cast<Champ*>(&g.AjouterRubrique(std::make_unique<Champ>("", "Vide", "Vide")));
        // This makes the merge ask these two fields for Tableau() instead of Valeur().
        Liste->Genre = Vide->Genre = GenreRubrique::Tableau;
    }
};

// An addressee with fixed answers: kind 2 and category 1 are what the merge must pass on to the
// catalogue.
class Destinataire : public TDestinataire {
public:
    bool Positionner() override { return true; }
    void Liberer() override {}
    uint8_t Genre() const override { return 2; }
    uint8_t Categorie() const override { return 1; }
};

// The addressee's template is loaded and every tag replaced from the top: a value holding a tag is not
// replaced again, a table goes in the tag's place with its widths in centimetres, a table without rows only
// removes its tag; a template that cannot be loaded gives 0 and an empty document.
TEST_F(WinCourrierTest, MergeForOneAddressee)
{
    TWinCourrier modele(nullptr, true);
    modele.Document->setPlainText("Cher «Nom», voici «Liste» et «Vide»; «Nom».");
    std::string nom = "fusion.COU";
    ASSERT_TRUE(modele.Enregistrer(nom));
    ASSERT_TRUE(AjouterLettreType("Fusion", 1, 2, false, true, true, 0, nom));
    auto catalogue = TRubriquesCourrier::Creer<Catalogue>();
    // Taken before the catalogue is moved into the letter. Moving the unique_ptr changes the owner
    // and not the object's address, so the reference stays usable while the letter lives.
    Catalogue& cat = *catalogue;
    // The value contains its own tag: a merge that searched again from the start of the text would
    // never finish or would replace it once more.
    cat.Nom->Texte = "Jean «Nom»";
    cat.Liste->Lignes = {{"a", "b"}, {"c", "d"}};
    TWinCourrier c(nullptr, true, std::move(catalogue));
    Destinataire d;
    // The record added last is the current one, so its number is the template's.
    d.NumeroLettreType = XiNumeroCourant(LettreTypeCourante());
    ASSERT_EQ(c.FusionnerPourDestinataire(d, true), 1);
    EXPECT_EQ(cat.Preparations, std::vector<std::string>{"2/1/0"});
    // Both «Nom» tags are replaced, the table splits the paragraph in two with one line per cell,
    // and «Vide» leaves nothing between "et " and the semicolon.
    EXPECT_EQ(c.Document->toPlainText().toStdString(), "Cher Jean «Nom», voici \na\nb\nc\nd\n et ; Jean «Nom».");
    QTextTable* table = nullptr;
    for (auto it = c.Document->rootFrame()->begin(); !it.atEnd() && !table; ++it)
        table = qobject_cast<QTextTable*>(it.currentFrame());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // 2 and 5 cm in twips (1134 and 2835), as the file stores them.
    EXPECT_NE(EcrivainRTF::Ecrire(*c.Document).find("\\trowd\\cellx1134\\cellx3969"), std::string::npos);

    // The same letter is used again, so the empty document also shows that the previous merge does
    // not linger. No record has the number 999.
    Destinataire sans;
    sans.NumeroLettreType = 999;
    EXPECT_EQ(c.FusionnerPourDestinataire(sans, true), 0);
    EXPECT_TRUE(c.Document->isEmpty());
}

// The HTML of a mail's body: our declaration, US-ASCII only, read by libxml2's HTML parser without an error,
// and its text the document's.
TEST_F(WinCourrierTest, HtmlExportForMails)
{
    QTextDocument d;
    ASSERT_EQ(Relu(LireFichier(Attendus() / "echappements.rtf"), d), "");
    QTextCursor c(&d);
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    // The golden file brings the unusual characters; this paragraph adds the ones that HTML itself
    // reserves.
    c.insertText("a < b & c > d");
    TWinCourrier courrier(&d, false);
    const std::string html = courrier.ExporterHTML();
    EXPECT_TRUE(html.starts_with("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>"))
        << html.substr(0, 120);
    // The bytes are read as unsigned: where char is signed, a byte above 7F would be negative and
    // pass this test.
    for (unsigned char o : html)
        ASSERT_LT(o, 0x80);
    // The first line feed found must belong to the first CR LF pair, one byte further on.
    EXPECT_EQ(html.find("\n") , html.find("\r\n") + 1);
    htmlParserCtxtPtr contexte = htmlNewParserCtxt();
    // The options silence the parser's messages only; errors are still recorded in the context,
    // where errNo is checked below.
    htmlDocPtr lu = htmlCtxtReadMemory(contexte, html.data(), int(html.size()), nullptr, "US-ASCII",
                                       HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(contexte->errNo, 0);
    xmlNodePtr corps = xmlDocGetRootElement(lu)->children;
    while (corps && xmlStrcmp(corps->name, BAD_CAST "body") != 0)
        corps = corps->next;
    ASSERT_NE(corps, nullptr);
    // The text as it reads: each text node, a line break for <br> and between paragraphs.
    std::string texte;
    // Held in a std::function so that it can call itself. A <br> adds its line break before the
    // children are visited, a paragraph after them, which gives the text in reading order.
    std::function<void(xmlNodePtr)> lire = [&](xmlNodePtr n) {
        for (; n; n = n->next) {
            if (n->type == XML_TEXT_NODE)
                texte += reinterpret_cast<const char*>(n->content);
            else if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "br") == 0)
                texte += "\n";
            lire(n->children);
            if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "p") == 0)
                texte += "\n";
        }
    };
    lire(corps->children);
    // Reduces both texts to words separated by single spaces, since HTML and the document break
    // lines differently. The words and their order are compared, not the spacing.
    auto simplifie = [](QString s) {
        return s.replace(QChar(QChar::LineSeparator), u'\n').replace(QChar(QChar::Nbsp), u' ').split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)
            .join(u' ');
    };
    EXPECT_EQ(simplifie(QString::fromStdString(texte)).toStdString(), simplifie(d.toPlainText()).toStdString());
    xmlFreeDoc(lu);
    htmlFreeParserCtxt(contexte);
}

// ---- template files

// Each record's file is looked for: present only when it loads and carries the record's date, the record then
// taking the file's Modifiable; an import copies the file in and ties it to a record; a deletion takes a plain
// name from its folder.
TEST_F(WinCourrierTest, TemplateFilesOfTheLetterTypes)
{
    TWinCourrier m(nullptr, true);
    m.Entete.Libelle = "Importée";
    m.Entete.DateCreation = 44000;
    m.Entete.Modifiable = false;
    m.Entete.Categorie = 2;
    m.Document->setPlainText("texte");
    std::string nom = "bon.COU";
    ASSERT_TRUE(m.Enregistrer(nom));
    nom = "date.COU";
    ASSERT_TRUE(m.Enregistrer(nom));
    EcrireFichier(Modeles() / "abime.COU", "abîmé");
    // The three records cover the three outcomes: a date equal to the file's 44000, a date that
    // differs (1), and a file that does not load.
    ASSERT_TRUE(AjouterLettreType("Bon", 2, 0, false, true, false, 44000, "bon.COU"));
    ASSERT_TRUE(AjouterLettreType("Date", 2, 0, false, true, true, 1, "date.COU"));
    ASSERT_TRUE(AjouterLettreType("Abîmé", 2, 0, false, true, true, 0, "abime.COU"));
    ControlerFichiersLettresType();
    std::map<std::string, std::string> etats;
    // Returning 0 lets the walk go on to the next record.
    ParcourirLettresType(0, [&](uint32_t) {
        etats[LibelleLettreType()] = std::string(FichierPresentLettreType() ? "présent" : "absent") +
                                     (LettreTypeNonModifiable() ? " figé" : " modifiable");
        return 0;
    });
    EXPECT_EQ(etats["Bon"], "présent figé");
    EXPECT_EQ(etats["Date"], "absent modifiable");
    EXPECT_EQ(etats["Abîmé"], "absent modifiable");
    EXPECT_EQ(etats[TraduireCle("WinLettreTypeRemplacement")], "absent figé"); // no file in this folder

    // Imported from elsewhere: copied, then a new record since none waits for it; a second import of the same
    // name is refused (the file there is kept).
    EcrireFichier(dossier / "a-importer.COU", m.EcrireDansFlux());
    // The count is taken before the imports, so that the final check proves that one record was
    // added by the success and none by the two refusals.
    const uint32_t avant = NombreLettresType();
    ASSERT_TRUE(ImporterModeleLettre((dossier / "a-importer.COU").string()));
    EXPECT_EQ(NombreLettresType(), avant + 1);
    // The new record is left as the current one and takes its label from the title in the file's
    // header.
    EXPECT_EQ(LibelleLettreType(), "Importée");
    EXPECT_EQ(NomDuFichierLettreType(), "a-importer.COU");
    EXPECT_TRUE(FichierPresentLettreType());
    EXPECT_EQ(LireFichier(Modeles() / "a-importer.COU"), m.EcrireDansFlux());
    EXPECT_FALSE(ImporterModeleLettre((dossier / "a-importer.COU").string()));
    EcrireFichier(dossier / "illisible.COU", "rien");
    EXPECT_FALSE(ImporterModeleLettre((dossier / "illisible.COU").string()));
    // The file is checked before it is copied, so one that cannot be read leaves neither a copy
    // nor a record.
    EXPECT_FALSE(fs::exists(Modeles() / "illisible.COU"));
    EXPECT_EQ(NombreLettresType(), avant + 1);

    // The extension decides the folder: an archive is removed from the sent letters, a .COU file
    // from the templates. Deleting a file that is already gone returns false.
    EcrireFichier(Envoyes() / "00000001.ACO", "");
    EXPECT_TRUE(SupprimerFichierCourrier("00000001.ACO"));
    EXPECT_TRUE(SupprimerFichierCourrier("bon.COU"));
    EXPECT_FALSE(SupprimerFichierCourrier("bon.COU"));
    EXPECT_FALSE(fs::exists(Modeles() / "bon.COU"));
}

// The five default templates are shipped, installed where missing, read back, keep their bytes through a
// read and a write, and their HTML holds their French text.
TEST_F(WinCourrierTest, DefaultTemplatesShipped)
{
    // A file of that name is kept whatever it contains, even when it is no letter, so four of the
    // five are installed. Once it is removed, the second call installs just that one.
    EcrireFichier(Modeles() / "PROF_REMP.COU", "déjà là");
    EXPECT_EQ(CreerLettresTypesManquantes(), 4);
    EXPECT_EQ(LireFichier(Modeles() / "PROF_REMP.COU"), "déjà là");
    fs::remove(Modeles() / "PROF_REMP.COU");
    EXPECT_EQ(CreerLettresTypesManquantes(), 1);
    // Words without accents are chosen because the exported HTML is pure ASCII and would not hold
    // an accented letter as typed. A new default template needs an entry here, since at() throws
    // for a name it does not find.
    const std::map<std::string, std::string> textes = {
        {"PROF_REMP.COU", "remplacement"},        {"PROF_CONS.COU", "conseil de classe"},
        {"RESP_CONSEIL.COU", "conseil de classe"}, {"ELEV_CONS.COU", "conseil de classe"},
        {"ELEVE_CERTIF.COU", "certifie"},
    };
    for (const std::string& nom : FichiersLettresTypeParDefaut()) {
        SCOPED_TRACE(nom);
        TWinCourrier c(nullptr, true);
        ASSERT_TRUE(c.Charger(nom)) << c.Erreur();
        EXPECT_EQ(c.EcrireDansFlux(), LireFichier(DossierDonneesInstallation() / "lettres" / nom));
        EXPECT_EQ(c.Entete.DateCreation, 0.0);
        EXPECT_NE(c.ExporterHTML().find(textes.at(nom)), std::string::npos);
    }
    // With the default files in place, each record of the base finds its file, including the
    // replacement letter that is absent in the previous test.
    ControlerFichiersLettresType();
    ParcourirLettresType(0, [&](uint32_t) {
        EXPECT_TRUE(FichierPresentLettreType()) << LibelleLettreType();
        return 0;
    });
}

} // namespace win_courrier_test
