/*
 * Chooses a printer, keeps its settings and runs documents on it through the registered drivers.
 * The printer list is built on first need, and metrics, measuring painter and fonts are fetched
 * lazily, then dropped when the printer or its settings change. A document goes through BeginDoc,
 * NewPage between pages, then EndDoc; Abort marks it as given up and FinishDoc releases it.
 * Changing the printer, copies or orientation throws while a document is open. Two separate
 * printer instances use the same drivers and are rebuilt when the set of drivers changes.
 */
#include "printing/VCLPrint.h"

#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontDatabase>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace vcl_print {

const char* const TexteIndiceHorsLimites = "Indice imprimante hors limites";
const char* const TexteAucuneParDefaut = "Aucune imprimante par défaut sélectionnée";
const char* const TexteImprimanteIncorrecte = "Imprimante sélectionnée incorrecte";
const char* const TexteImpressionEnCours = "Impression en cours";
const char* const TexteNImprimePas = "L'imprimante n'imprime pas pour l'instant";
const char* const TexteNonSupportee = "Opération non supportée par l'imprimante sélectionnée";

// Cuts a text to at most n bytes without splitting a character. Continuation bytes have the form
// 10xxxxxx, so the cut moves back while it would fall on one: "abé" takes 4 bytes, and cut at 3 it
// gives "ab".
std::string CouperUtf8(const std::string& texte, size_t n)
{
    if (texte.size() <= n)
        return texte;
    size_t fin = n;
    while (fin > 0 && (static_cast<uint8_t>(texte[fin]) & 0xC0) == 0x80)
        --fin;
    return texte.substr(0, fin);
}

// A zero-terminated text of at most `max` bytes before its zero; false when there is none.
bool LireTexteZero(octets::ByteReader& lecteur, std::string& texte, size_t max)
{
    // One byte more than the text may have, since a text of exactly `max` bytes still needs its
    // zero.
    const std::span<const uint8_t> reste = lecteur.Peek(max + 1);
    const auto zero = std::find(reste.begin(), reste.end(), uint8_t(0));
    if (zero == reste.end())
        return false;
    const size_t n = static_cast<size_t>(zero - reste.begin());
    texte.assign(reinterpret_cast<const char*>(reste.data()), n);
    // The zero is consumed as well, leaving the reader on the next field.
    return lecteur.Skip(n + 1);
}

// The labels of the paper codes 1 to 118, as the drivers give them.
constexpr std::array<const char*, 118> LibellesPapier = {
    "Letter 8 12 x 11 in", "Letter Small 8 12 x 11 in", "Tabloid 11 x 17 in", "Ledger 17 x 11 in",
    "Legal 8 12 x 14 in", "Statement 5 12 x 8 12 in", "Executive 7 14 x 10 12 in", "A3 297 x 420 mm",
    "A4 210 x 297 mm", "A4 Small 210 x 297 mm", "A5 148 x 210 mm", "B4 (JIS) 250 x 354", "B5 (JIS) 182 x 257 mm",
    "Folio 8 12 x 13 in", "Quarto 215 x 275 mm", "10x14 in", "11x17 in", "Note 8 12 x 11 in",
    "Envelope #9 3 78 x 8 78", "Envelope #10 4 18 x 9 12", "Envelope #11 4 12 x 10 38",
    "Envelope #12 4 \\276 x 11", "Envelope #14 5 x 11 12", "C size sheet", "D size sheet", "E size sheet",
    "Envelope DL 110 x 220mm", "Envelope C5 162 x 229 mm", "Envelope C3  324 x 458 mm",
    "Envelope C4  229 x 324 mm", "Envelope C6  114 x 162 mm", "Envelope C65 114 x 229 mm",
    "Envelope B4  250 x 353 mm", "Envelope B5  176 x 250 mm", "Envelope B6  176 x 125 mm",
    "Envelope 110 x 230 mm", "Envelope Monarch 3.875 x 7.5 in", "6 34 Envelope 3 58 x 6 12 in",
    "US Std Fanfold 14 78 x 11 in", "German Std Fanfold 8 12 x 12 in", "German Legal Fanfold 8 12 x 13 in",
    "B4 (ISO) 250 x 353 mm", "Japanese Postcard 100 x 148 mm", "9 x 11 in", "10 x 11 in", "15 x 11 in",
    "Envelope Invite 220 x 220 mm", "RESERVED--DO NOT USE", "RESERVED--DO NOT USE",
    "Letter Extra 9 \\275 x 12 in", "Legal Extra 9 \\275 x 15 in", "Tabloid Extra 11.69 x 18 in",
    "A4 Extra 9.27 x 12.69 in", "Letter Transverse 8 \\275 x 11 in", "A4 Transverse 210 x 297 mm",
    "Letter Extra Transverse 9\\275 x 12 in", "SuperASuperAA4 227 x 356 mm", "SuperBSuperBA3 305 x 487 mm",
    "Letter Plus 8.5 x 12.69 in", "A4 Plus 210 x 330 mm", "A5 Transverse 148 x 210 mm",
    "B5 (JIS) Transverse 182 x 257 mm", "A3 Extra 322 x 445 mm", "A5 Extra 174 x 235 mm",
    "B5 (ISO) Extra 201 x 276 mm", "A2 420 x 594 mm", "A3 Transverse 297 x 420 mm",
    "A3 Extra Transverse 322 x 445 mm", "Japanese Double Postcard 200 x 148 mm", "A6 105 x 148 mm",
    "Japanese Envelope Kaku #2", "Japanese Envelope Kaku #3", "Japanese Envelope Chou #3",
    "Japanese Envelope Chou #4", "Letter Rotated 11 x 8 1/2 11 in", "A3 Rotated 420 x 297 mm",
    "A4 Rotated 297 x 210 mm", "A5 Rotated 210 x 148 mm", "B4 (JIS) Rotated 364 x 257 mm",
    "B5 (JIS) Rotated 257 x 182 mm", "Japanese Postcard Rotated 148 x 100 mm",
    "Double Japanese Postcard Rotated 148 x 200 mm", "A6 Rotated 148 x 105 mm",
    "Japanese Envelope Kaku #2 Rotated", "Japanese Envelope Kaku #3 Rotated", "Japanese Envelope Chou #3 Rotated",
    "Japanese Envelope Chou #4 Rotated", "B6 (JIS) 128 x 182 mm", "B6 (JIS) Rotated 182 x 128 mm", "12 x 11 in",
    "Japanese Envelope You #4", "Japanese Envelope You #4 Rotated", "PRC 16K 146 x 215 mm",
    "PRC 32K 97 x 151 mm", "PRC 32K(Big) 97 x 151 mm", "PRC Envelope #1 102 x 165 mm",
    "PRC Envelope #2 102 x 176 mm", "PRC Envelope #3 125 x 176 mm", "PRC Envelope #4 110 x 208 mm",
    "PRC Envelope #5 110 x 220 mm", "PRC Envelope #6 120 x 230 mm", "PRC Envelope #7 160 x 230 mm",
    "PRC Envelope #8 120 x 309 mm", "PRC Envelope #9 229 x 324 mm", "PRC Envelope #10 324 x 458 mm",
    "PRC 16K Rotated", "PRC 32K Rotated", "PRC 32K(Big) Rotated", "PRC Envelope #1 Rotated 165 x 102 mm",
    "PRC Envelope #2 Rotated 176 x 102 mm", "PRC Envelope #3 Rotated 176 x 125 mm",
    "PRC Envelope #4 Rotated 208 x 110 mm", "PRC Envelope #5 Rotated 220 x 110 mm",
    "PRC Envelope #6 Rotated 230 x 120 mm", "PRC Envelope #7 Rotated 230 x 160 mm",
    "PRC Envelope #8 Rotated 309 x 120 mm", "PRC Envelope #9 Rotated 324 x 229 mm",
    "PRC Envelope #10 Rotated 458 x 324 mm"};

// The list shares ownership of the drivers, while the printers hold plain pointers to them.
// Whoever changes the list must therefore rebuild the printers.
std::vector<std::shared_ptr<TPiloteImprimantes>>& Pilotes()
{
    static std::vector<std::shared_ptr<TPiloteImprimantes>> pilotes;
    return pilotes;
}

std::vector<TPiloteImprimantes*> PilotesBruts()
{
    std::vector<TPiloteImprimantes*> bruts;
    for (const auto& p : Pilotes())
        bruts.push_back(p.get());
    return bruts;
}

std::unique_ptr<TVokPrinter>& InstancePrinter()
{
    static std::unique_ptr<TVokPrinter> instance;
    return instance;
}

std::unique_ptr<TVokPrinter>& InstanceVokPrinter()
{
    static std::unique_ptr<TVokPrinter> instance;
    return instance;
}

// Both instances start afresh on the sources of now.
void Recreer()
{
    // Replacing an instance destroys the old one, which ends a document it still has open.
    InstancePrinter() = std::make_unique<TVokPrinter>(PilotesBruts());
    InstanceVokPrinter() = std::make_unique<TVokPrinter>(PilotesBruts());
}

// Before the application's end: a document still open is ended, fonts and painters go while Qt is there.
void Liberer()
{
    // The printers go before the drivers, whose plain pointers they use to end a document.
    InstancePrinter().reset();
    InstanceVokPrinter().reset();
    Pilotes().clear();
}

} // namespace vcl_print

using namespace vcl_print;

// ---- the settings value ----

std::vector<uint8_t> TReglagesImprimante::Octets() const
{
    std::vector<uint8_t> octets;
    octets::ByteWriter w(octets);
    // Cut to the length that DepuisOctets accepts, as a longer name would make the whole block
    // unreadable.
    const std::string nom = CouperUtf8(Peripherique, TailleNomMax);
    w.Bytes(nom.data(), nom.size());
    w.U8(0);
    uint8_t format[2];
    octets::PutU16(format, Format);
    w.Bytes(format, 2);
    w.U32(Champs);
    // The order is part of the stored format and must match the list in DepuisOctets. With a
    // 6-byte device name and no form name a block takes 6 + 1 + 2 + 4 + 16 + 1 = 30 bytes.
    for (int16_t v : {Orientation, CodePapier, LongueurPapier, LargeurPapier, Copies, Couleur, RectoVerso, Assembler})
        w.I16(v);
    const std::string formulaire = CouperUtf8(NomFormulaire, TailleFormulaireMax);
    w.Bytes(formulaire.data(), formulaire.size());
    w.U8(0);
    return octets;
}

// Reads back what Octets() writes. An empty device name, another format number, a missing zero, a
// short block or a value out of range gives nullopt, never settings filled in halfway.
std::optional<TReglagesImprimante> TReglagesImprimante::DepuisOctets(std::span<const uint8_t> octets)
{
    octets::ByteReader r(octets);
    TReglagesImprimante reglages;
    uint8_t format[2];
    if (!LireTexteZero(r, reglages.Peripherique, TailleNomMax) || reglages.Peripherique.empty() ||
        !r.Bytes(format, 2) || octets::GetU16(format) != Format || !r.U32(reglages.Champs))
        return std::nullopt;
    for (int16_t* v : {&reglages.Orientation, &reglages.CodePapier, &reglages.LongueurPapier, &reglages.LargeurPapier,
                       &reglages.Copies, &reglages.Couleur, &reglages.RectoVerso, &reglages.Assembler})
        if (!r.I16(*v))
            return std::nullopt;
    // Bytes left after the form name mean that the block is not of this format.
    if (!LireTexteZero(r, reglages.NomFormulaire, TailleFormulaireMax) || r.Remaining() != 0)
        return std::nullopt;
    // Values no driver gives are refused rather than sent to one.
    const bool valides = (reglages.Orientation == 1 || reglages.Orientation == 2) && reglages.CodePapier >= 0 &&
                         reglages.LongueurPapier >= 0 && reglages.LargeurPapier >= 0 && reglages.Copies >= 1 &&
                         (reglages.Couleur == 1 || reglages.Couleur == 2) && reglages.RectoVerso >= 1 &&
                         reglages.RectoVerso <= 3 && (reglages.Assembler == 0 || reglages.Assembler == 1);
    if (!valides)
        return std::nullopt;
    return reglages;
}

QPageLayout MiseEnPageDe(const TReglagesImprimante& reglages)
{
    // Stays when the settings give neither a known paper code nor both dimensions.
    QPageSize taille(QPageSize::A4);
    // Code 256 stands for a paper given by its dimensions. A code that Qt does not know also comes
    // back as Custom and falls through to them.
    const QPageSize::PageSizeId id = reglages.CodePapier > 0 && reglages.CodePapier != 256
                                         ? QPageSize::id(static_cast<int>(reglages.CodePapier))
                                         : QPageSize::Custom;
    if (id != QPageSize::Custom)
        taille = QPageSize(id);
    else if (reglages.LargeurPapier > 0 && reglages.LongueurPapier > 0)
        taille = QPageSize(QSizeF(reglages.LargeurPapier / 10.0, reglages.LongueurPapier / 10.0),
                           QPageSize::Millimeter, QString::fromStdString(reglages.NomFormulaire));
    const QPageLayout::Orientation orientation =
        reglages.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The layout covers the whole sheet; the orientation turns the paper, whose size is given
    // upright.
    return QPageLayout(taille, orientation, QMarginsF(0, 0, 0, 0));
}

void FixerMiseEnPage(TReglagesImprimante& reglages, const QPageLayout& miseEnPage)
{
    const QPageSize taille = miseEnPage.pageSize();
    // Codes outside 1 to 118 have no label here and are stored as 256, the dimensions below then
    // describing the paper.
    const int code = taille.windowsId();
    reglages.CodePapier = static_cast<int16_t>(code > 0 && code <= 118 ? code : 256);
    const QSizeF mm = taille.size(QPageSize::Millimeter);
    // Tenths of a millimetre, rounded: 215.9 mm becomes 2159. The size is that of the paper before
    // the orientation, which is stored apart.
    reglages.LargeurPapier = static_cast<int16_t>(std::lround(mm.width() * 10));
    reglages.LongueurPapier = static_cast<int16_t>(std::lround(mm.height() * 10));
    reglages.Orientation = miseEnPage.orientation() == QPageLayout::Landscape ? 2 : 1;
}

// ---- paper table and helpers ----

std::string LibellePapier(int32_t code)
{
    // Codes start at 1 and the table at 0. An unknown code gives an empty text, which GetPaperInfo
    // replaces with the dimensions.
    if (code >= 1 && code <= static_cast<int32_t>(LibellesPapier.size()))
        return LibellesPapier[static_cast<size_t>(code - 1)];
    return code == 256 ? "Personnalisé" : "";
}

// Codes 1 to 68, their names in French; the two reserved ones empty.
constexpr std::array<const char*, 68> NomsPapierFrancais = {
    "Lettre US 8½ × 11 po", "Lettre US réduite 8½ × 11 po", "Tabloïd 11 × 17 po", "Registre 17 × 11 po",
    "Légal US 8½ × 14 po", "Relevé 5½ × 8½ po", "Exécutif 7¼ × 10½ po", "A3 297 × 420 mm", "A4 210 × 297 mm",
    "A4 réduit 210 × 297 mm", "A5 148 × 210 mm", "B4 (JIS) 257 × 364 mm", "B5 (JIS) 182 × 257 mm",
    "Folio 8½ × 13 po", "Quarto 215 × 275 mm", "10 × 14 po", "11 × 17 po", "Note 8½ × 11 po",
    "Enveloppe nº 9 3⅞ × 8⅞ po", "Enveloppe nº 10 4⅛ × 9½ po", "Enveloppe nº 11 4½ × 10⅜ po",
    "Enveloppe nº 12 4¾ × 11 po", "Enveloppe nº 14 5 × 11½ po", "Feuille C 17 × 22 po", "Feuille D 22 × 34 po",
    "Feuille E 34 × 44 po", "Enveloppe DL 110 × 220 mm", "Enveloppe C5 162 × 229 mm", "Enveloppe C3 324 × 458 mm",
    "Enveloppe C4 229 × 324 mm", "Enveloppe C6 114 × 162 mm", "Enveloppe C6/C5 114 × 229 mm",
    "Enveloppe B4 250 × 353 mm", "Enveloppe B5 176 × 250 mm", "Enveloppe B6 176 × 125 mm",
    "Enveloppe 110 × 230 mm", "Enveloppe Monarch 3⅞ × 7½ po", "Enveloppe 6¾ 3⅝ × 6½ po",
    "Continu US 14⅞ × 11 po", "Continu allemand 8½ × 12 po", "Continu légal allemand 8½ × 13 po",
    "B4 (ISO) 250 × 353 mm", "Carte postale japonaise 100 × 148 mm", "9 × 11 po", "10 × 11 po", "15 × 11 po",
    "Enveloppe invitation 220 × 220 mm", "", "", "Lettre US extra 9½ × 12 po", "Légal US extra 9½ × 15 po",
    "Tabloïd extra 11,69 × 18 po", "A4 extra 235 × 322 mm", "Lettre US transversal 8½ × 11 po",
    "A4 transversal 210 × 297 mm", "Lettre US extra transversal 9½ × 12 po", "Super A/A4 227 × 356 mm",
    "Super B/A3 305 × 487 mm", "Lettre US plus 8½ × 12,69 po", "A4 plus 210 × 330 mm",
    "A5 transversal 148 × 210 mm", "B5 (JIS) transversal 182 × 257 mm", "A3 extra 322 × 445 mm",
    "A5 extra 174 × 235 mm", "B5 (ISO) extra 201 × 276 mm", "A2 420 × 594 mm", "A3 transversal 297 × 420 mm",
    "A3 extra transversal 322 × 445 mm"};
constexpr int16_t CodePapierA4 = 9;

std::string NomPapierAffiche(int32_t code)
{
    // Empty for a code outside the table as well as for a reserved one, so callers can test both
    // cases the same way.
    if (code < 1 || code > static_cast<int32_t>(NomsPapierFrancais.size()))
        return {};
    return NomsPapierFrancais[static_cast<size_t>(code - 1)];
}

const std::vector<int16_t>& CodesPapierProposes()
{
    // Built once: A4 first, then the other codes in rising order without A4 and the two reserved
    // ones, hence 66 entries.
    static const std::vector<int16_t> codes = [] {
        std::vector<int16_t> v{CodePapierA4};
        for (int16_t c = 1; c <= static_cast<int16_t>(NomsPapierFrancais.size()); ++c)
            if (c != CodePapierA4 && !NomPapierAffiche(c).empty())
                v.push_back(c);
        return v;
    }();
    return codes;
}

int32_t DefaultPaperWidth(int32_t code)
{
    // Tenths of a millimetre. Codes without a case of their own take the A4 width, as
    // DefaultPaperLength gives them the A4 length.
    switch (code) {
    case 8:
        return 2970;
    case 11:
        return 1480;
    case 12:
        return 2500;
    case 13:
        return 1820;
    default:
        return 2100;
    }
}

int32_t DefaultPaperLength(int32_t code)
{
    switch (code) {
    case 8:
        return 4200;
    case 11:
        return 2100;
    case 12:
        return 3540;
    case 13:
        return 2570;
    default:
        return 2970;
    }
}

// Takes the next item of a comma-separated list off the cursor: "  a, b" returns "a" and leaves "
// b", then "b" and an empty cursor. Spaces before an item are skipped, those after it are kept. An
// empty item returns an empty text too, so the end shows in the cursor rather than in the result.
std::string FetchStr(std::string& curseur)
{
    size_t debut = curseur.find_first_not_of(' ');
    if (debut == std::string::npos) {
        curseur.clear();
        return {};
    }
    const size_t virgule = curseur.find(',', debut);
    std::string texte = curseur.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
    curseur = virgule == std::string::npos ? std::string() : curseur.substr(virgule + 1);
    return texte;
}

std::vector<std::string> TPiloteImprimantes::Polices(const std::string&)
{
    std::vector<std::string> polices;
    // The same list whatever the printer: the families Qt knows, each name cut to 32 UTF-16 units
    // before it is converted.
    for (const QString& famille : QFontDatabase::families())
        polices.push_back(famille.left(32).toStdString());
    return polices;
}

bool TVokPrinterDevice::IsEqual(const std::string&, const std::string& device, const std::string& port) const
{
    // The driver name is not compared. An entry without a port, as Printers() makes them, matches
    // whatever port is asked for.
    return Device == device && (Port.empty() || Port == port);
}

// ---- the canvas ----

void TVokPrinterCanvas::Changing()
{
    // Throws when no document is open.
    Imprimante.CheckPrinting(true);
}

QPainter* TVokPrinterCanvas::Peintre()
{
    // After an abort the document still counts as printing until FinishDoc, so the null painter is
    // what stops the drawing.
    return Imprimante.Aborted() ? nullptr : Imprimante.PeintreDocument();
}

QPainter* TVokPrinterCanvas::PeintreMesure()
{
    // During a document the texts are measured on the painter that draws them; otherwise, or after
    // an abort, on the measuring image.
    if (Imprimante.Printing() && !Imprimante.Aborted() && Imprimante.PeintreDocument() != nullptr)
        return Imprimante.PeintreDocument();
    return Imprimante.PeintreMesure();
}

// ---- the printer ----

TVokPrinter::TVokPrinter(std::vector<TPiloteImprimantes*> pilotes) : FPilotes(std::move(pilotes)), FCanvas(*this) {}

TVokPrinter::~TVokPrinter()
{
    // An exception leaving a destructor would end the program, so a failure of the document stops
    // here.
    try {
        if (FPrinting)
            EndDoc();
    } catch (const std::exception&) {
        // The document could not be completed; nothing more can be told at this point.
    }
    LibererDocument();
    FPeintreMesure.reset();
}

// Throws unless the printing state is the expected one: true guards what needs an open document,
// false what must not happen during one.
void TVokPrinter::CheckPrinting(bool attendu) const
{
    if (FPrinting != attendu)
        throw EVokPrinter(attendu ? TexteNImprimePas : TexteImpressionEnCours);
}

void TVokPrinter::SetState(TEtatImprimante etat)
{
    // Asking again for the current state keeps the metrics as they are; fresh ones need a pass
    // through AucunContexte.
    if (etat == FEtat)
        return;
    switch (etat) {
    case TEtatImprimante::AucunContexte:
        // Metrics may not disappear under an open document.
        CheckPrinting(false);
        FPeintreMesure.reset();
        FImageMesure.reset();
        FMetriques = {};
        break;
    case TEtatImprimante::ContexteInformation:
        // A printing context already has the metrics, so asking for information must not replace
        // it.
        if (FEtat == TEtatImprimante::ContexteImpression)
            return;
        CreerContexte();
        break;
    case TEtatImprimante::ContexteImpression:
        CreerContexte();
        break;
    }
    // Reached only when the context could be made; an exception above leaves the previous state.
    FEtat = etat;
}

// Asks the driver for the metrics of the chosen printer with the current settings. It throws for
// an entry without a driver, for a driver that gives no metrics and for a resolution of zero or
// less, which PeintreMesure could not use.
void TVokPrinter::CreerContexte()
{
    TVokPrinterDevice& entree = Entree(PrinterIndex());
    std::optional<TMetriquesImprimante> metriques;
    if (entree.Pilote != nullptr)
        metriques = entree.Pilote->Metriques(entree.Device, FReglages.get());
    if (!metriques || metriques->ResolutionX <= 0 || metriques->ResolutionY <= 0)
        throw EVokPrinter(TexteImprimanteIncorrecte);
    // The painter goes before the image it is open on; PeintreMesure makes both again at the new
    // resolution.
    FPeintreMesure.reset();
    FImageMesure.reset();
    FMetriques = *metriques;
}

// Opens a document in local variables and stores them only once the painter has started, so a
// failure leaves the printer not printing and free for another attempt.
void TVokPrinter::BeginDoc()
{
    CheckPrinting(false);
    SetState(TEtatImprimante::ContexteImpression);
    TVokPrinterDevice& entree = Entree(PrinterIndex());
    std::unique_ptr<TDocumentImprimante> document;
    if (entree.Pilote != nullptr)
        document = entree.Pilote->Commencer(entree.Device, FReglages.get(), Title);
    if (!document)
        throw EVokPrinter(TexteImprimanteIncorrecte);
    auto peintre = std::make_unique<QPainter>();
    if (!peintre->begin(&document->Peripherique())) {
        // The driver has already started this document, so it is told to drop it before the error
        // goes out.
        document->Abandonner();
        throw EVokPrinter(TexteImprimanteIncorrecte);
    }
    FDocument = std::move(document);
    FPeintre = std::move(peintre);
    FPrinting = true;
    FAborted = false;
    // The first page is open from the start; StartPage serves only the pages after it.
    FPageNumber = 1;
}

void TVokPrinter::EndPage()
{
    CheckPrinting(true);
    // After an abort the calls still succeed but no longer reach the document, so the composing
    // code can run on to its end.
    if (!FAborted && FDocument)
        FDocument->FinPage();
}

void TVokPrinter::StartPage()
{
    if (FPrinting && !FAborted && FDocument)
        FDocument->DebutPage();
    // Counts on after an abort too, although no page is started then.
    ++FPageNumber;
}

void TVokPrinter::NewPage()
{
    EndPage();
    StartPage();
}

void TVokPrinter::EndDoc()
{
    // Throws when no document is open, before FinishDoc changes anything.
    EndPage();
    FinishDoc();
}

// Releases the document, completing it only if it was not aborted. The context state is left as it
// is, so a following document with unchanged settings uses the same metrics.
void TVokPrinter::FinishDoc()
{
    // Decided first, because the lines below clear both values.
    const bool terminer = !FAborted && FDocument;
    // Held locally so that the device outlives the painter, which must end before its device is
    // completed or destroyed.
    std::unique_ptr<TDocumentImprimante> document = std::move(FDocument);
    if (FPeintre && FPeintre->isActive())
        FPeintre->end();
    FPeintre.reset();
    FPrinting = false;
    FAborted = false;
    FPageNumber = 0;
    // Comes last because it may throw: the printer is by then already back to its idle state and
    // can begin another document.
    if (terminer)
        document->Terminer();
}

void TVokPrinter::Abort()
{
    // A second call, or one outside a document, does nothing, so the driver is told at most once.
    if (!FPrinting || FAborted)
        return;
    FAborted = true;
    // The painter and the document stay in place until FinishDoc; code that still holds the
    // painter keeps a valid pointer.
    if (FDocument)
        FDocument->Abandonner();
}

void TVokPrinter::LibererDocument()
{
    // Same order as in FinishDoc: the painter ends while its device still exists.
    if (FPeintre && FPeintre->isActive())
        FPeintre->end();
    FPeintre.reset();
    FDocument.reset();
}

const TMetriquesImprimante& TVokPrinter::Metriques()
{
    // Fetches the metrics on first need, choosing the default printer if none is chosen yet; it
    // throws when that printer cannot be opened.
    SetState(TEtatImprimante::ContexteInformation);
    return FMetriques;
}

int32_t TVokPrinter::PageWidth()
{
    return Metriques().LargeurPage;
}

int32_t TVokPrinter::PageHeight()
{
    return Metriques().HauteurPage;
}

QPainter* TVokPrinter::PeintreMesure()
{
    const TMetriquesImprimante& m = Metriques();
    if (!FPeintreMesure) {
        // Nothing is meant to be seen on this image: it only carries the printer's resolution, so
        // a few pixels are enough.
        FImageMesure = std::make_unique<QImage>(4, 4, QImage::Format_RGB32);
        // Qt counts dots per metre and an inch is 0.0254 m: 600 dots per inch give 23622.
        FImageMesure->setDotsPerMeterX(static_cast<int>(std::lround(m.ResolutionX / 0.0254)));
        FImageMesure->setDotsPerMeterY(static_cast<int>(std::lround(m.ResolutionY / 0.0254)));
        FPeintreMesure = std::make_unique<QPainter>(FImageMesure.get());
    }
    // Owned by the printer and valid until the context is dropped, as a change of printer, copies
    // or orientation does.
    return FPeintreMesure.get();
}

const std::vector<std::string>& TVokPrinter::Fonts()
{
    // Kept until the printer or its settings change. The context is opened first, so a printer
    // that cannot be opened throws instead of giving a list.
    if (!FFonts) {
        SetState(TEtatImprimante::ContexteInformation);
        TVokPrinterDevice& entree = Entree(PrinterIndex());
        auto polices = std::make_unique<std::vector<std::string>>();
        if (entree.Pilote != nullptr)
            *polices = entree.Pilote->Polices(entree.Device);
        FFonts = std::move(polices);
    }
    return *FFonts;
}

// Lists the printers of the drivers in the order of the drivers. FLignes and FEntrees run in
// parallel, line i describing entry i, so whatever adds to one must add to the other.
const std::vector<std::string>& TVokPrinter::Printers()
{
    if (!FLignes) {
        auto lignes = std::make_unique<std::vector<std::string>>();
        std::vector<std::unique_ptr<TVokPrinterDevice>> entrees;
        for (TPiloteImprimantes* pilote : FPilotes)
            for (const std::string& nom : pilote->Imprimantes()) {
                lignes->push_back(nom);
                entrees.push_back(std::make_unique<TVokPrinterDevice>(pilote->Nom(), nom, "", pilote));
            }
        // Both lists are replaced only after the last driver has answered; if one throws, the next
        // call starts again from nothing.
        FEntrees = std::move(entrees);
        FLignes = std::move(lignes);
    }
    return *FLignes;
}

TVokPrinterDevice& TVokPrinter::Entree(int32_t index)
{
    // The call to Printers() also fills FEntrees. The entries are held by pointer, so a reference
    // stays valid when SetPrinter adds another one.
    if (index < 0 || index >= static_cast<int32_t>(Printers().size()))
        throw EVokPrinter(TexteIndiceHorsLimites);
    return *FEntrees[static_cast<size_t>(index)];
}

int32_t TVokPrinter::PrinterIndex()
{
    // -1 means that nothing is chosen yet. The default is then selected, which throws when there
    // is none.
    if (FPrinterIndex == -1)
        SetToDefaultPrinter();
    return FPrinterIndex;
}

void TVokPrinter::SetPrinterIndex(int32_t valeur)
{
    CheckPrinting(false);
    if (valeur == -1 || PrinterIndex() == -1)
        SetToDefaultPrinter();
    else if (valeur < 0 || valeur >= static_cast<int32_t>(Printers().size()))
        throw EVokPrinter(TexteIndiceHorsLimites);
    // With -1 the choice is open again, and the next PrinterIndex() asks for the default printer
    // anew.
    FPrinterIndex = valeur;
    FFonts.reset();
    SetState(TEtatImprimante::AucunContexte);
    if (valeur >= 0) {
        // The current settings go with the printer chosen.
        const TVokPrinterDevice& entree = Entree(valeur);
        // SetPrinter writes the new device name into the settings it receives; without settings it
        // takes those of the driver.
        SetPrinter(entree.Device, entree.Driver, entree.Port, std::move(FReglages));
        RetenirReglages();
    }
}

// Makes the named printer the current one and takes ownership of the settings. Null settings are
// replaced with the driver's defaults if it gives some; otherwise FReglages stays null, and the
// copies and orientation calls throw.
void TVokPrinter::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                             std::unique_ptr<TReglagesImprimante> reglages)
{
    CheckPrinting(false);
    FReglages = std::move(reglages);
    if (FReglages)
        FixerCapacites();
    FFonts.reset();
    SetState(TEtatImprimante::AucunContexte);
    // Fills FEntrees before the search; the returned lines are not needed.
    Printers();
    auto trouvee = std::find_if(FEntrees.begin(), FEntrees.end(),
                                [&](const auto& e) { return e->IsEqual(driver, device, port); });
    if (trouvee == FEntrees.end()) {
        // An unknown printer gets an entry without a driver, named "device sur port". It can be
        // the current one, but opening a context on it throws.
        FLignes->push_back(Format("%s sur %s", {device, port}));
        FEntrees.push_back(std::make_unique<TVokPrinterDevice>(driver, device, port, nullptr));
        // Adding to the vector invalidated the iterator.
        trouvee = std::prev(FEntrees.end());
    }
    FPrinterIndex = static_cast<int32_t>(trouvee - FEntrees.begin());
    TPiloteImprimantes* pilote = (*trouvee)->Pilote;
    // Opening the printer: its driver's settings when none are given.
    if (pilote != nullptr && !FReglages) {
        if (std::optional<TReglagesImprimante> defaut = pilote->ReglagesParDefaut(device))
            FReglages = std::make_unique<TReglagesImprimante>(std::move(*defaut));
    }
    if (FReglages) {
        // Settings carried over from another printer take the name of this one, since LoadSettings
        // finds the printer by that name.
        FReglages->Peripherique = device;
        FixerCapacites();
    }
}

void TVokPrinter::SelectPrinterDefaults(int32_t index)
{
    if (index < 0)
        return;
    const TVokPrinterDevice& entree = Entree(index);
    const std::string device = entree.Device, driver = entree.Driver, port = entree.Port;
    // Null asks for the driver's own settings; RetenirReglages then puts them in place of those
    // kept for this printer.
    SetPrinter(device, driver, port, nullptr);
    RetenirReglages();
}

void TVokPrinter::SetToDefaultPrinter()
{
    std::optional<std::string> nom;
    // The first driver that names a default printer wins, so the order of registration matters.
    for (TPiloteImprimantes* pilote : FPilotes)
        if ((nom = pilote->ImprimanteParDefaut()))
            break;
    if (!nom)
        throw EVokPrinter(TexteAucuneParDefaut);
    Printers();
    for (const auto& entree : FEntrees)
        if (entree->Device == *nom) {
            // Copies, so that SetPrinter does not work on strings belonging to the list it may
            // extend.
            const std::string device = entree->Device, driver = entree->Driver, port = entree->Port;
            // The settings kept for it (those of the preferences) before its driver's.
            SetPrinter(device, driver, port,
                       entree->Reglages ? std::make_unique<TReglagesImprimante>(*entree->Reglages) : nullptr);
            return;
        }
    // The driver named a printer that is not in the list.
    throw EVokPrinter(TexteAucuneParDefaut);
}

void TVokPrinter::EditPrinterSettings()
{
    if (FPrinterIndex < 0 || !FReglages)
        return;
    TVokPrinterDevice& entree = Entree(FPrinterIndex);
    if (entree.Pilote == nullptr)
        return;
    CheckPrinting(false);
    // The driver changes the settings in place; the name is then set again, because the stored
    // block is found by it.
    entree.Pilote->EditerReglages(entree.Device, *FReglages);
    FReglages->Peripherique = entree.Device;
    FFonts.reset();
    // Paper or orientation may have changed, so the metrics are read again at the next need.
    SetState(TEtatImprimante::AucunContexte);
    FixerCapacites();
    RetenirReglages();
}

// Copies the current settings into the entry of the printer, where SaveSettings and
// SetToDefaultPrinter find them. Later changes to FReglages do not reach that copy until the next
// call.
void TVokPrinter::RetenirReglages()
{
    if (FPrinterIndex < 0 || !FReglages)
        return;
    TVokPrinterDevice& entree = Entree(FPrinterIndex);
    // A line that no source gives cannot be opened at the next start: nothing to keep for it.
    if (entree.Pilote != nullptr)
        entree.Reglages = std::make_unique<TReglagesImprimante>(*FReglages);
}

// Translates the mask of fields the settings carry into the capabilities of the printer. FReglages
// must not be null.
void TVokPrinter::FixerCapacites()
{
    FCapacites = 0;
    if (FReglages->Champs & ChampsReglages::Orientation)
        FCapacites |= CapacitesImprimante::Orientation;
    if (FReglages->Champs & ChampsReglages::Copies)
        FCapacites |= CapacitesImprimante::Copies;
    if (FReglages->Champs & ChampsReglages::Assemblage)
        FCapacites |= CapacitesImprimante::Collation;
}

// Chooses the default printer if needed, then throws if there are still no settings; past this
// call FReglages can be used without a test.
void TVokPrinter::ExigerReglages()
{
    if (FPrinterIndex == -1)
        SetToDefaultPrinter();
    if (!FReglages)
        throw EVokPrinter(TexteNonSupportee);
}

int32_t TVokPrinter::Copies()
{
    ExigerReglages();
    return FReglages->Copies;
}

void TVokPrinter::SetCopies(int32_t n)
{
    CheckPrinting(false);
    ExigerReglages();
    // Drops the metrics, which were read with the former settings.
    SetState(TEtatImprimante::AucunContexte);
    // The field has 16 bits and a print needs one copy: 0 becomes 1 and 40000 becomes 32767.
    FReglages->Copies = static_cast<int16_t>(std::clamp<int32_t>(n, 1, INT16_MAX));
    RetenirReglages();
}

int32_t TVokPrinter::Orientation()
{
    ExigerReglages();
    // The settings count 1 for portrait and 2 for landscape, the callers 0 and 1.
    return FReglages->Orientation == 1 ? 0 : 1;
}

void TVokPrinter::SetOrientation(int32_t orientation)
{
    CheckPrinting(false);
    ExigerReglages();
    SetState(TEtatImprimante::AucunContexte);
    // Values other than 0 mean landscape.
    FReglages->Orientation = orientation == 0 ? 1 : 2;
    RetenirReglages();
}

// Replaces the current settings with a copy, for the printer already chosen. They are not stored
// in its entry here, so SaveSettings does not see them until a call that keeps them.
void TVokPrinter::FixerReglages(const TReglagesImprimante& reglages)
{
    CheckPrinting(false);
    SetState(TEtatImprimante::AucunContexte);
    FReglages = std::make_unique<TReglagesImprimante>(reglages);
    FFonts.reset();
    FixerCapacites();
}

void TVokPrinter::GetPaperInfo(int32_t& largeur, int32_t& longueur, std::string& nom)
{
    SetState(TEtatImprimante::ContexteInformation);
    // Zero sizes and an empty name are the answer when the printer has no settings.
    largeur = longueur = 0;
    nom.clear();
    if (!FReglages)
        return;
    nom = FReglages->NomFormulaire;
    if (nom.empty())
        nom = LibellePapier(FReglages->CodePapier);
    // From tenths to whole millimetres with the fraction dropped: 2159 gives 215. A size missing
    // from the settings comes from the paper code.
    largeur = (FReglages->LargeurPapier > 0 ? FReglages->LargeurPapier : DefaultPaperWidth(FReglages->CodePapier)) / 10;
    longueur =
        (FReglages->LongueurPapier > 0 ? FReglages->LongueurPapier : DefaultPaperLength(FReglages->CodePapier)) / 10;
    // For a code without a label, such as 0, a paper of 2159 by 2794 tenths is named "215 x 279
    // mm".
    if (nom.empty())
        nom = Format("%d x %d mm", {largeur, longueur});
}

int32_t TVokPrinter::CountStoredSettings()
{
    Printers();
    return static_cast<int32_t>(
        std::count_if(FEntrees.begin(), FEntrees.end(), [](const auto& e) { return e->Reglages != nullptr; }));
}

bool TVokPrinter::SaveSettings(TStream* flux)
{
    // Without a stream there is nothing to write, which counts as success.
    if (flux == nullptr)
        return true;
    uint8_t nombre[4];
    // The reader relies on this count, so it must use the same test as the loop below: entries
    // that have settings.
    octets::PutU32(nombre, static_cast<uint32_t>(CountStoredSettings()));
    if (!TQxStream::EcrireBloc(*flux, nombre, 4))
        return false;
    for (const auto& entree : FEntrees) {
        if (!entree->Reglages)
            continue;
        const std::vector<uint8_t> octets = entree->Reglages->Octets();
        uint8_t taille[4];
        // The size goes before each block, so one block of 30 bytes makes a stream of 4 + 4 + 30 =
        // 38 bytes.
        octets::PutU32(taille, static_cast<uint32_t>(octets.size()));
        if (!TQxStream::EcrireBloc(*flux, taille, 4) ||
            !TQxStream::EcrireBloc(*flux, octets.data(), static_cast<int32_t>(octets.size())))
            return false;
    }
    return true;
}

// Reads what SaveSettings wrote and gives the settings to the printers of the same name. On a
// short or malformed stream it stops with false, and the blocks read before that point stay
// applied. The current FReglages are not touched.
bool TVokPrinter::LoadSettings(TStream* flux)
{
    if (flux == nullptr)
        return true;
    uint8_t quatre[4];
    if (!TQxStream::LireBloc(*flux, quatre, 4))
        return false;
    const uint32_t nombre = octets::GetU32(quatre);
    // The count and the sizes come from the stream and are limited before they drive the loop or
    // the allocation.
    if (nombre > static_cast<uint32_t>(NombreReglagesMax))
        return false;
    Printers();
    std::vector<uint8_t> tampon;
    for (uint32_t i = 0; i < nombre; ++i) {
        if (!TQxStream::LireBloc(*flux, quatre, 4))
            return false;
        const uint32_t taille = octets::GetU32(quatre);
        if (taille == 0 || taille > static_cast<uint32_t>(TailleReglagesMax))
            return false;
        tampon.assign(taille, 0);
        if (!TQxStream::LireBloc(*flux, tampon.data(), static_cast<int32_t>(taille)))
            return false;
        std::optional<TReglagesImprimante> lus = TReglagesImprimante::DepuisOctets(tampon);
        if (!lus)
            return false;
        auto entree = std::find_if(FEntrees.begin(), FEntrees.end(),
                                   [&](const auto& e) { return e->Device == lus->Peripherique; });
        // The block of a printer no longer listed is skipped; it has been read whole, so the
        // stream stands on the next one.
        if (entree == FEntrees.end())
            continue;
        if ((*entree)->Reglages) {
            *(*entree)->Reglages = std::move(*lus);
        } else if ((*entree)->Pilote != nullptr && (*entree)->Pilote->ReglagesParDefaut(lus->Peripherique)) {
            // A printer that can be opened takes them; the bytes of another are dropped.
            (*entree)->Reglages = std::make_unique<TReglagesImprimante>(std::move(*lus));
        }
    }
    return true;
}

// ---- the document guard ----

TGardeDocument::TGardeDocument(TVokPrinter& imprimante) : Imprimante(imprimante)
{
    // If this throws, the destructor does not run, and BeginDoc has left nothing open.
    Imprimante.BeginDoc();
}

TGardeDocument::~TGardeDocument()
{
    // Past this test the document was left without Terminer(), for example by an exception: it is
    // aborted rather than printed incomplete.
    if (Fini || !Imprimante.Printing())
        return;
    Imprimante.Abort();
    try {
        Imprimante.FinishDoc();
    } catch (const std::exception&) {
        // An aborted document writes nothing that could fail.
    }
}

void TGardeDocument::Terminer()
{
    // Set before EndDoc, so that the destructor does not abort the document if EndDoc throws.
    Fini = true;
    Imprimante.EndDoc();
}

// ---- the two instances ----

TVokPrinter& Printer()
{
    // Made at the first call with the drivers registered by then; registering another one later
    // rebuilds it, so callers should not keep the reference.
    if (!InstancePrinter())
        InstancePrinter() = std::make_unique<TVokPrinter>(PilotesBruts());
    return *InstancePrinter();
}

TVokPrinter& VokPrinter()
{
    if (!InstanceVokPrinter())
        InstanceVokPrinter() = std::make_unique<TVokPrinter>(PilotesBruts());
    return *InstanceVokPrinter();
}

const std::vector<std::shared_ptr<TPiloteImprimantes>>& PilotesImprimantes()
{
    return Pilotes();
}

// Adds a driver and rebuilds both printers, which lose their current choice and settings. The
// order of the list decides the order of the printers and which driver names the default.
void InscrirePiloteImprimantes(std::shared_ptr<TPiloteImprimantes> pilote)
{
    auto& pilotes = Pilotes();
    const bool aLaFin = pilote->ToujoursALaFin();
    // The new driver goes before the first one that must stay last: with A and Z, Z being last,
    // adding B gives A, B, Z.
    auto place = aLaFin ? pilotes.end()
                        : std::find_if(pilotes.begin(), pilotes.end(), [](const auto& p) { return p->ToujoursALaFin(); });
    pilotes.insert(place, std::move(pilote));
    Recreer();
    // A static initialiser runs once, so the clean-up is registered a single time however many
    // drivers are added.
    static const bool liberation = [] {
        qAddPostRoutine(Liberer);
        return true;
    }();
    (void)liberation;
}

TInstallationPilotesImprimantes::TInstallationPilotesImprimantes(
    std::vector<std::shared_ptr<TPiloteImprimantes>> pilotes)
    : FAnciens(std::exchange(Pilotes(), std::move(pilotes)))
{
    // The old printers are destroyed here, while FAnciens still keeps alive the drivers they point
    // to.
    Recreer();
}

TInstallationPilotesImprimantes::~TInstallationPilotesImprimantes()
{
    // The printers go first, because the assignment below may destroy the temporary drivers they
    // point to.
    InstancePrinter().reset();
    InstanceVokPrinter().reset();
    Pilotes() = std::move(FAnciens);
    Recreer();
}
