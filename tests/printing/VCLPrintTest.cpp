/*
 * Drives the printer object over a fake driver that journals the calls it receives, so a test can
 * check both what the caller sees and what reached the driver. The first part covers the choice of
 * a printer, its settings, the refusals and the life of a document. The second part builds the
 * stored settings by hand, byte by byte, compares them with what is written, and then feeds
 * damaged bytes and short streams to the loading and saving. Many tests make a new printer over
 * the same driver, because a mere read is enough to select the default. The last test uses the two
 * instances shared by the whole program.
 */
#include "printing/VCLPrint.h"

#include "framework/base/Streams.h"
#include "printing/DestinationPdf.h"
#include "support/ui/ImprimanteFactice.h"

#include <gtest/gtest.h>

#include <functional>

namespace vcl_print_test {

using vok::test::ImprimanteFactice;
using vok::test::ImprimantesFactices;

// The message of the printer's error that `action` raises, "" when it raises none.
std::string Erreur(const std::function<void()>& action)
{
    // Only the printer's own error type becomes a message; an exception of another type passes
    // through and fails the calling test.
    try {
        action();
    } catch (const EVokPrinter& e) {
        return e.Message;
    }
    return {};
}

class ImprimanteTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and pilote is
    // bound through it.
    ImprimantesFactices factices;
    ImprimanteFactice& pilote = *factices.Pilote;
    TVokPrinter& imprimante = VokPrinter();
};

TEST_F(ImprimanteTest, AFirstReadOfTheChoiceOrOfASettingSelectsTheDefaultPrinter)
{
    const std::vector<std::pair<const char*, std::function<void(TVokPrinter&)>>> lectures = {
        {"PrinterIndex", [](TVokPrinter& i) { EXPECT_EQ(i.PrinterIndex(), 0); }},
        {"Copies", [](TVokPrinter& i) { EXPECT_EQ(i.Copies(), 1); }},
        {"Orientation", [](TVokPrinter& i) { EXPECT_EQ(i.Orientation(), 0); }},
        {"PageWidth", [](TVokPrinter& i) { EXPECT_EQ(i.PageWidth(), 4800); }},
    };
    // A new printer serves each read, since the first read already makes the choice, and the
    // journal is emptied after the construction so that the count covers the read alone.
    for (const auto& [nom, lire] : lectures) {
        SCOPED_TRACE(nom);
        TVokPrinter neuve({&pilote});
        pilote.Journal.clear();
        lire(neuve);
        EXPECT_EQ(pilote.Appels("ReglagesParDefaut Salle des professeurs"), 1u);
        ASSERT_NE(neuve.Reglages(), nullptr);
        EXPECT_EQ(neuve.Reglages()->Peripherique, "Salle des professeurs");
    }
}

TEST_F(ImprimanteTest, MinusOneSelectsTheDefaultAndStaysUnchosen)
{
    imprimante.SetPrinterIndex(2);
    // The value -1 puts the default printer's settings in force at once but records no index, so
    // the next read of the index has to select again.
    imprimante.SetPrinterIndex(-1);
    EXPECT_EQ(imprimante.Reglages()->Peripherique, "Salle des professeurs");
    pilote.Journal.clear();
    EXPECT_EQ(imprimante.PrinterIndex(), 0);
    EXPECT_EQ(pilote.Appels("ReglagesParDefaut Salle des professeurs"), 1u) << "le choix est refait à la lecture";
    // This second read finds the index recorded, so the count below stays at 1.
    EXPECT_EQ(imprimante.PrinterIndex(), 0);
    EXPECT_EQ(pilote.Appels("ReglagesParDefaut"), 1u);
}

TEST_F(ImprimanteTest, ChoosingByIndexKeepsTheSettingsAndTheDefaultsResetThem)
{
    imprimante.SetCopies(3);
    imprimante.SetOrientation(1);
    // Choosing by index changes the device but carries over the 3 copies and the orientation; the
    // width becomes 6800, against 4800 for the upright page of the default printer.
    imprimante.SetPrinterIndex(1);
    EXPECT_EQ(imprimante.Copies(), 3);
    EXPECT_EQ(imprimante.Orientation(), 1);
    EXPECT_EQ(imprimante.Reglages()->Peripherique, "Vie scolaire");
    EXPECT_EQ(imprimante.PageWidth(), 6800) << "la page suit l'orientation gardée";
    // The index is the same as before, yet the copies and the orientation go back to the driver's
    // values: it is this call, not a change of printer, that resets them.
    imprimante.SelectPrinterDefaults(imprimante.PrinterIndex());
    EXPECT_EQ(imprimante.Copies(), 1);
    EXPECT_EQ(imprimante.Orientation(), 0);
    EXPECT_EQ(imprimante.Capabilities(),
              CapacitesImprimante::Copies | CapacitesImprimante::Orientation | CapacitesImprimante::Collation);
}

TEST_F(ImprimanteTest, AnUnknownDeviceIsAppendedAndSelectedButCannotPrint)
{
    // The three listed printers occupy 0 to 2, so the new line gets index 3, and its label is made
    // from the device and the port.
    imprimante.SetPrinter("Traceur", "", "LPT2", nullptr);
    ASSERT_EQ(imprimante.Printers().size(), 4u);
    EXPECT_EQ(imprimante.Printers()[3], "Traceur sur LPT2");
    EXPECT_EQ(imprimante.PrinterIndex(), 3);
    // Selecting the unknown device succeeds and the failure comes on use, with one message for a
    // page size and another for a setting.
    EXPECT_EQ(Erreur([&] { imprimante.PageWidth(); }), "Imprimante sélectionnée incorrecte");
    EXPECT_EQ(Erreur([&] { imprimante.Copies(); }), "Opération non supportée par l'imprimante sélectionnée");
    // The same device and port again is the same line.
    imprimante.SetPrinter("Traceur", "", "LPT2", nullptr);
    EXPECT_EQ(imprimante.Printers().size(), 4u);
}

TEST_F(ImprimanteTest, RefusalsNameTheirCause)
{
    struct Cas {
        const char* Nom;
        std::function<void(ImprimanteFactice&, TVokPrinter&)> Action;
        const char* Message;
    };
    // The index 3 is the first one past the three printers, and -2 is refused because -1 is the
    // only negative value with a meaning.
    const std::vector<Cas> cas = {
        {"indice trop grand", [](ImprimanteFactice&, TVokPrinter& i) { i.SetPrinterIndex(3); },
         "Indice imprimante hors limites"},
        {"indice négatif", [](ImprimanteFactice&, TVokPrinter& i) { i.SetPrinterIndex(-2); },
         "Indice imprimante hors limites"},
        {"aucune par défaut",
         [](ImprimanteFactice& p, TVokPrinter& i) {
             // The default is removed before the first read, which then finds nothing to select.
             p.ParDefaut.reset();
             i.PrinterIndex();
         },
         "Aucune imprimante par défaut sélectionnée"},
        {"défaut hors de la liste",
         [](ImprimanteFactice& p, TVokPrinter& i) {
             // A default that is not among the listed printers is treated like having no default
             // at all.
             p.ParDefaut = "Ailleurs";
             i.Copies();
         },
         "Aucune imprimante par défaut sélectionnée"},
        {"pilote muet",
         [](ImprimanteFactice& p, TVokPrinter& i) {
             // This printer is listed and is the default, but it does not answer, so there are no
             // settings to read the orientation from.
             p.Injoignables = {"Salle des professeurs"};
             i.Orientation();
         },
         "Opération non supportée par l'imprimante sélectionnée"},
        {"dessin hors document", [](ImprimanteFactice&, TVokPrinter& i) { i.Canvas().TextOut(0, 0, "x"); },
         "L'imprimante n'imprime pas pour l'instant"},
        {"fin de page hors document", [](ImprimanteFactice&, TVokPrinter& i) { i.EndPage(); },
         "L'imprimante n'imprime pas pour l'instant"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // This local driver hides the fixture's one, so a default or a reachability altered by one
        // case does not carry over to the next.
        ImprimanteFactice pilote;
        TVokPrinter neuve({&pilote});
        EXPECT_EQ(Erreur([&] { c.Action(pilote, neuve); }), c.Message);
    }
}

TEST_F(ImprimanteTest, NothingOfTheChoiceChangesWhileADocumentIsOpen)
{
    imprimante.BeginDoc();
    // Opening a document again is in the list too: a second BeginDoc is refused like a change of
    // printer.
    const std::vector<std::pair<const char*, std::function<void()>>> changements = {
        {"indice", [&] { imprimante.SetPrinterIndex(1); }},
        {"copies", [&] { imprimante.SetCopies(2); }},
        {"orientation", [&] { imprimante.SetOrientation(1); }},
        {"imprimante", [&] { imprimante.SetPrinter("Direction", "", "", nullptr); }},
        {"défauts", [&] { imprimante.SelectPrinterDefaults(1); }},
        {"document", [&] { imprimante.BeginDoc(); }},
        {"réglages", [&] { imprimante.FixerReglages(TReglagesImprimante{}); }},
    };
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(Erreur(changer), "Impression en cours");
    }
    // The refused calls asked for index 1 and 2 copies; the old values show that they were turned
    // down before anything was stored.
    EXPECT_EQ(imprimante.PrinterIndex(), 0);
    EXPECT_EQ(imprimante.Copies(), 1);
    imprimante.EndDoc();
}

TEST_F(ImprimanteTest, PagesEndAndStartApartAndFinishDocSendsNoPageEnd)
{
    // The title has to be set before the document opens, because the driver receives it with the
    // opening call.
    imprimante.Title = "Essai";
    pilote.Journal.clear();
    imprimante.BeginDoc();
    EXPECT_EQ(imprimante.PageNumber(), 1);
    // NewPage ends the current page and starts another, going from 1 to 2; EndPage and StartPage
    // do the same in two steps, going from 2 to 3.
    imprimante.NewPage();
    EXPECT_EQ(imprimante.PageNumber(), 2);
    imprimante.EndPage();
    imprimante.StartPage();
    EXPECT_EQ(imprimante.PageNumber(), 3);
    imprimante.EndDoc();
    EXPECT_EQ(imprimante.PageNumber(), 0);
    EXPECT_FALSE(imprimante.Printing());
    // The first page has no DebutPage because opening the document starts it, and the last FinPage
    // comes from EndDoc, which closes the open page before finishing.
    const std::vector<std::string> attendu = {"Commencer Salle des professeurs Essai", "FinPage", "DebutPage",
                                              "FinPage", "DebutPage", "FinPage", "Terminer"};
    // Only the tail of the journal is compared, so calls made before the document opened do not
    // matter; the journal must hold at least these seven entries.
    std::vector<std::string> document(pilote.Journal.end() - static_cast<long>(attendu.size()), pilote.Journal.end());
    EXPECT_EQ(document, attendu);

    pilote.Journal.clear();
    imprimante.BeginDoc();
    // FinishDoc finishes the document without closing the open page, unlike EndDoc above.
    imprimante.FinishDoc();
    EXPECT_EQ(pilote.Appels("FinPage"), 0u);
    EXPECT_EQ(pilote.Appels("Terminer"), 1u);
}

TEST_F(ImprimanteTest, AbortGivesTheDocumentUpAndTheGuardAbortsOnAnyOtherWayOut)
{
    imprimante.BeginDoc();
    imprimante.Abort();
    EXPECT_TRUE(imprimante.Aborted());
    // An aborted document still counts as printing until EndDoc, so the caller's loop can run to
    // its normal end.
    EXPECT_TRUE(imprimante.Printing());
    // After the abort, drawing and changing page raise no error and start no page on the driver,
    // and EndDoc clears both states without sending Terminer.
    imprimante.Canvas().TextOut(0, 0, "rien");
    imprimante.NewPage();
    imprimante.EndDoc();
    EXPECT_FALSE(imprimante.Printing());
    EXPECT_FALSE(imprimante.Aborted());
    EXPECT_EQ(pilote.Appels("Abandonner"), 1u);
    EXPECT_EQ(pilote.Appels("Terminer"), 0u);
    EXPECT_EQ(pilote.Appels("DebutPage"), 0u);

    pilote.Journal.clear();
    try {
        // The guard opens the document itself; leaving the scope through the exception, without
        // Terminer, makes it abandon the document.
        TGardeDocument garde(imprimante);
        throw Exception("panne");
    } catch (const Exception&) {
    }
    EXPECT_FALSE(imprimante.Printing());
    EXPECT_EQ(pilote.Appels("Abandonner"), 1u);
    {
        TGardeDocument garde(imprimante);
        garde.Terminer();
    }
    // The single Abandonner still comes from the exception above: once Terminer has been called,
    // the guard does nothing more when it goes out of scope.
    EXPECT_EQ(pilote.Appels("Terminer"), 1u);
    EXPECT_EQ(pilote.Appels("Abandonner"), 1u);
}

TEST_F(ImprimanteTest, TheDriversDialogChangesTheCurrentSettings)
{
    // Stands for what a user would change in the driver's dialog; reducing the fields to the
    // copies also reduces the capabilities checked at the end.
    pilote.Editer = [](TReglagesImprimante& r) {
        r.Copies = 4;
        r.Champs = ChampsReglages::Copies;
    };
    // With no printer selected the dialog is not opened and no error is raised; unlike the reads
    // of a setting, this call does not select the default.
    imprimante.EditPrinterSettings();
    EXPECT_EQ(pilote.Appels("EditerReglages"), 0u) << "aucune imprimante choisie encore";
    imprimante.PrinterIndex();
    imprimante.EditPrinterSettings();
    EXPECT_EQ(imprimante.Copies(), 4);
    EXPECT_EQ(imprimante.Capabilities(), CapacitesImprimante::Copies);
}

TEST_F(ImprimanteTest, PaperInfoTakesTheFormNameElseTheTableElseTheSizes)
{
    // Largeur and Longueur are in tenths of a millimetre and the expected sizes in whole
    // millimetres, with the fraction dropped: 2005 gives 200.
    struct Cas {
        int16_t Code, Largeur, Longueur;
        const char* Formulaire;
        int32_t LargeurMm, LongueurMm;
        const char* Nom;
    };
    // The form name wins when there is one, then the label of the code, and last a name made from
    // the sizes, as for codes 300 and 0. Sizes left at 0 are replaced by those known for the code,
    // 297 x 420 for code 8, or else by 210 x 297: code 50 keeps its own label but gets the A4
    // size.
    const std::vector<Cas> cas = {
        {9, 0, 0, "Papier à en-tête", 210, 297, "Papier à en-tête"},
        {9, 0, 0, "", 210, 297, "A4 210 x 297 mm"},
        {22, 1100, 2540, "", 110, 254, "Envelope #12 4 \\276 x 11"},
        {50, 0, 0, "", 210, 297, "Letter Extra 9 \\275 x 12 in"},
        {48, 0, 0, "", 210, 297, "RESERVED--DO NOT USE"},
        {256, 1000, 2005, "", 100, 200, "Personnalisé"},
        {8, 0, 0, "", 297, 420, "A3 297 x 420 mm"},
        {11, 0, 0, "", 148, 210, "A5 148 x 210 mm"},
        {12, 0, 0, "", 250, 354, "B4 (JIS) 250 x 354"},
        {13, 0, 0, "", 182, 257, "B5 (JIS) 182 x 257 mm"},
        {118, 0, 0, "", 210, 297, "PRC Envelope #10 Rotated 458 x 324 mm"},
        {300, 0, 0, "", 210, 297, "210 x 297 mm"},
        {0, 1250, 1760, "", 125, 176, "125 x 176 mm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        TReglagesImprimante r;
        r.Peripherique = "Salle des professeurs";
        r.CodePapier = c.Code;
        r.LargeurPapier = c.Largeur;
        r.LongueurPapier = c.Longueur;
        r.NomFormulaire = c.Formulaire;
        imprimante.PrinterIndex();
        imprimante.FixerReglages(r);
        // Starting from -1 shows that both sizes are really written by the call.
        int32_t largeur = -1, longueur = -1;
        std::string nom;
        imprimante.GetPaperInfo(largeur, longueur, nom);
        EXPECT_EQ(largeur, c.LargeurMm);
        EXPECT_EQ(longueur, c.LongueurMm);
        EXPECT_EQ(nom, c.Nom);
    }
    // The label holds the backslash and the digits as plain characters, so with the space before
    // them it is five longer than the text without the fraction.
    EXPECT_EQ(LibellePapier(22).size(), std::string("Envelope #12 4 x 11").size() + 5) << "la barre et ses trois chiffres";
}

// The cursor is passed by reference and moves past the comma at each call. Leading spaces are
// skipped, the last item needs no comma after it, and an empty cursor gives an empty item rather
// than an error.
TEST(ImprimanteOutils, FetchStrTakesOneCommaSeparatedItem)
{
    std::string curseur = "  HP LaserJet,winspool,LPT1:";
    EXPECT_EQ(FetchStr(curseur), "HP LaserJet");
    EXPECT_EQ(curseur, "winspool,LPT1:");
    EXPECT_EQ(FetchStr(curseur), "winspool");
    EXPECT_EQ(FetchStr(curseur), "LPT1:");
    EXPECT_EQ(curseur, "");
    EXPECT_EQ(FetchStr(curseur), "");
}

// ---- the stored settings ----

std::vector<uint8_t> OctetsDe(std::initializer_list<std::vector<uint8_t>> morceaux)
{
    std::vector<uint8_t> tout;
    for (const auto& m : morceaux)
        tout.insert(tout.end(), m.begin(), m.end());
    return tout;
}

// Text as it is stored: its UTF-8 bytes and a closing zero, so "Direction" takes 10 bytes.
std::vector<uint8_t> Texte0(const std::string& texte)
{
    std::vector<uint8_t> octets(texte.begin(), texte.end());
    octets.push_back(0);
    return octets;
}

// A block is its length on four bytes, lowest byte first, followed by the content; Bloc(Entier(0))
// is therefore 8 bytes, a length of 4 and then four zeros.
std::vector<uint8_t> Bloc(const std::vector<uint8_t>& contenu)
{
    const uint32_t n = static_cast<uint32_t>(contenu.size());
    return OctetsDe({{uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}, contenu});
}

// The shifts fix the order of the bytes whatever the machine: 2970, or 0x0B9A, gives 9A 0B 00 00.
std::vector<uint8_t> Entier(uint32_t n)
{
    return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
}

// Reference settings for the third listed printer, index 2. Stored, they take 39 bytes: 10 for the
// name, 22 for the numbers and 7 for the form name, whose accented letter counts for two.
TReglagesImprimante ReglagesDirection()
{
    TReglagesImprimante r;
    r.Peripherique = "Direction";
    r.Champs = 0x8103;
    r.Orientation = 2;
    r.CodePapier = 256;
    r.LongueurPapier = 2970;
    r.LargeurPapier = 2100;
    r.Copies = 3;
    r.Couleur = 1;
    r.RectoVerso = 2;
    r.Assembler = 1;
    r.NomFormulaire = "Épais";
    return r;
}

TEST(ReglagesImprimante, TheStoredValueFollowsItsLayoutByteForByte)
{
    const std::vector<uint8_t> attendu = OctetsDe({
        Texte0("Direction"),
        {0x01, 0x00},             // format
        {0x03, 0x81, 0x00, 0x00}, // fields
        {0x02, 0x00},             // landscape
        {0x00, 0x01},             // code 256
        {0x9A, 0x0B},             // length 2970
        {0x34, 0x08},             // width 2100
        {0x03, 0x00},             // copies
        {0x01, 0x00},             // black and white
        {0x02, 0x00},             // long edge
        {0x01, 0x00},             // collate
        {0xC3, 0x89, 'p', 'a', 'i', 's', 0x00},
    });
    // Writing and reading are each compared with the handwritten bytes, as a mere round trip would
    // miss the same mistake made on both sides.
    EXPECT_EQ(ReglagesDirection().Octets(), attendu);
    EXPECT_EQ(TReglagesImprimante::DepuisOctets(attendu), ReglagesDirection());

    // Names cut on a character, never in its middle.
    TReglagesImprimante long_;
    // With its two-byte last letter the name is 256 bytes long, one too many; a cut at 255 would
    // leave half a letter, so 254 bytes are kept and the zero lands at index 254.
    long_.Peripherique = std::string(254, 'x') + "é";
    EXPECT_EQ(long_.Octets()[254], 0) << "le « é » ne tient pas entier dans 255 octets";
}

TEST(ReglagesImprimante, BytesThatAreNoValueAreRefused)
{
    const std::vector<uint8_t> bons = ReglagesDirection().Octets();
    // Offsets are counted from the end of the name: format at n, fields at n + 2, orientation at n
    // + 6, length at n + 10, width at n + 12, copies at n + 14, colour at n + 16 and two-sided
    // printing at n + 18. A change in the layout has to be carried over here.
    const size_t n = 10; // the name and its zero
    struct Cas {
        const char* Nom;
        std::function<void(std::vector<uint8_t>&)> Abimer;
    };
    // Cutting to 9 bytes removes the zero of the name, while erasing the first 9 leaves that zero
    // alone, hence an empty name. Setting the high byte of the width to 0x80 makes the signed
    // value negative, and n + 5 cuts inside the fields.
    const std::vector<Cas> cas = {
        {"sans zéro", [](std::vector<uint8_t>& o) { o.resize(9); }},
        {"nom vide", [](std::vector<uint8_t>& o) { o.erase(o.begin(), o.begin() + 9); }},
        {"format 2", [&](std::vector<uint8_t>& o) { o[n] = 2; }},
        {"orientation 3", [&](std::vector<uint8_t>& o) { o[n + 6] = 3; }},
        {"copies 0", [&](std::vector<uint8_t>& o) { o[n + 14] = 0; }},
        {"couleur 0", [&](std::vector<uint8_t>& o) { o[n + 16] = 0; }},
        {"recto verso 4", [&](std::vector<uint8_t>& o) { o[n + 18] = 4; }},
        {"largeur négative", [&](std::vector<uint8_t>& o) { o[n + 13] = 0x80; }},
        {"formulaire sans zéro", [](std::vector<uint8_t>& o) { o.pop_back(); }},
        {"octets en trop", [](std::vector<uint8_t>& o) { o.push_back(0); }},
        {"coupé", [&](std::vector<uint8_t>& o) { o.resize(n + 5); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case damages its own copy, so exactly one defect is present at a time.
        std::vector<uint8_t> octets = bons;
        c.Abimer(octets);
        EXPECT_FALSE(TReglagesImprimante::DepuisOctets(octets));
    }
}

TEST_F(ImprimanteTest, StoredSettingsMakeCountSizeAndBytesBlocksAndComeBack)
{
    TMemoryStream vide;
    ASSERT_TRUE(imprimante.SaveSettings(&vide));
    EXPECT_EQ(vide.Octets(), Bloc(Entier(0))) << "le nombre 0 seul";

    // The settings are placed directly in the printer's line, which owns them; the lines without
    // settings are not counted in what is saved.
    imprimante.Entree(2).Reglages = std::make_unique<TReglagesImprimante>(ReglagesDirection());
    TMemoryStream flux;
    ASSERT_TRUE(imprimante.SaveSettings(&flux));
    const std::vector<uint8_t> valeur = ReglagesDirection().Octets();
    // The size appears twice, once as a block of its own and once as the length in front of the
    // value; the whole stream is 8 + 8 + 43 = 59 bytes.
    EXPECT_EQ(flux.Octets(), OctetsDe({Bloc(Entier(1)), Bloc(Entier(uint32_t(valeur.size()))), Bloc(valeur)}));

    TVokPrinter autre({&pilote});
    // The printer is selected before the loading, so the copy taken next can prove that loading
    // alters neither the choice nor the settings in force.
    autre.PrinterIndex();
    const TReglagesImprimante courants = *autre.Reglages();
    // Saving leaves the position at the end of the stream, so it has to go back to the start
    // before the reading.
    flux.SetPosition(0);
    ASSERT_TRUE(autre.LoadSettings(&flux));
    ASSERT_NE(autre.Entree(2).Reglages, nullptr);
    EXPECT_EQ(*autre.Entree(2).Reglages, ReglagesDirection());
    EXPECT_EQ(autre.CountStoredSettings(), 1);
    EXPECT_EQ(autre.PrinterIndex(), 0) << "le chargement ne change pas le choix";
    EXPECT_EQ(*autre.Reglages(), courants);

    // A null stream is accepted by both calls and reported as a success.
    EXPECT_TRUE(autre.SaveSettings(nullptr));
    EXPECT_TRUE(autre.LoadSettings(nullptr));
}

// What the user changes of the settings is kept in the printer's line, saved, and the printer starts from it at the
// next start; choosing the printer alone or a print's passing settings keep nothing.
TEST_F(ImprimanteTest, ChangedSettingsAreKeptForTheirPrinterAndComeBackAtTheNextStart)
{
    struct Cas {
        const char* Nom;
        std::function<void(TVokPrinter&)> Changer;
        int16_t Copies, Orientation;
    };
    // The last number is the stored orientation, which is one more than the value given to
    // SetOrientation: 1 upright, 2 sideways. Taking the driver's defaults also counts as a change,
    // so the line then keeps 1 copy and not the 3 set just before.
    const std::vector<Cas> cas = {
        {"copies", [](TVokPrinter& p) { p.SetCopies(3); }, 3, 1},
        {"orientation", [](TVokPrinter& p) { p.SetOrientation(1); }, 1, 2},
        {"dialogue du pilote", [](TVokPrinter& p) { p.EditPrinterSettings(); }, 5, 2},
        {"réglages du pilote choisis",
         [](TVokPrinter& p) {
             p.SetCopies(3);
             p.SelectPrinterDefaults(0);
         },
         1, 1},
    };
    pilote.Editer = [](TReglagesImprimante& r) {
        r.Copies = 5;
        r.Orientation = 2;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TVokPrinter avant({&pilote});
        avant.PrinterIndex();
        const TReglagesImprimante duPilote = *avant.Reglages();
        TReglagesImprimante impression = duPilote;
        impression.Copies = 9;
        // FixerReglages puts settings in force without keeping them in the printer's line: after
        // the 9 copies and the return to the driver's values, nothing is stored.
        avant.FixerReglages(impression);
        avant.FixerReglages(duPilote);
        EXPECT_EQ(avant.CountStoredSettings(), 0) << "le choix seul et les réglages d'une impression";
        c.Changer(avant);
        ASSERT_EQ(avant.CountStoredSettings(), 1);
        ASSERT_NE(avant.Entree(0).Reglages, nullptr);
        // What the line keeps is equal to the complete settings in force, not just the one that
        // changed.
        EXPECT_EQ(*avant.Entree(0).Reglages, *avant.Reglages());
        TMemoryStream flux;
        ASSERT_TRUE(avant.SaveSettings(&flux));

        TVokPrinter apres({&pilote});
        flux.SetPosition(0);
        // Loaded before any choice is made: the read of the copies below then selects the default
        // printer, which starts from its kept settings instead of the driver's.
        ASSERT_TRUE(apres.LoadSettings(&flux));
        EXPECT_EQ(apres.Copies(), c.Copies);
        EXPECT_EQ(apres.Reglages()->Orientation, c.Orientation);
        EXPECT_EQ(apres.PrinterIndex(), 0);
    }

    // Another printer chosen by its line takes the settings in force, which are then its own.
    TVokPrinter p({&pilote});
    p.SetCopies(2);
    // The 2 copies set on the first printer follow to the second and are kept in its line, under
    // its own device name.
    p.SetPrinterIndex(1);
    ASSERT_NE(p.Entree(1).Reglages, nullptr);
    EXPECT_EQ(p.Entree(1).Reglages->Peripherique, "Vie scolaire");
    EXPECT_EQ(p.Entree(1).Reglages->Copies, 2);
}

TEST_F(ImprimanteTest, LoadingACountOfZeroReadsNothingFurtherAndAbsentPrintersAreDropped)
{
    TMemoryStream zero(OctetsDe({Bloc(Entier(0)), {0xAA}}));
    EXPECT_TRUE(imprimante.LoadSettings(&zero));
    // The count block takes 8 bytes, so the byte placed after it has not been touched.
    EXPECT_EQ(zero.Position(), 8);

    TReglagesImprimante ancienne = ReglagesDirection();
    ancienne.Peripherique = "Imprimante d'autrefois";
    TReglagesImprimante injoignable = ReglagesDirection();
    injoignable.Peripherique = "Vie scolaire";
    pilote.Injoignables = {"Vie scolaire"};
    // Builds one stored entry, the block with the size and then the block with the value.
    const auto valeur = [](const TReglagesImprimante& r) {
        const std::vector<uint8_t> o = r.Octets();
        return OctetsDe({Bloc(Entier(uint32_t(o.size()))), Bloc(o)});
    };
    TMemoryStream flux(
        OctetsDe({Bloc(Entier(3)), valeur(ancienne), valeur(injoignable), valeur(ReglagesDirection())}));
    // An entry for a printer that is absent or does not answer is read and dropped without making
    // the loading fail, and the entry after it is still applied.
    EXPECT_TRUE(imprimante.LoadSettings(&flux));
    EXPECT_EQ(imprimante.CountStoredSettings(), 1);
    EXPECT_EQ(imprimante.Printers().size(), 3u) << "aucune ligne ajoutée";
    ASSERT_NE(imprimante.Entree(2).Reglages, nullptr);
    EXPECT_EQ(imprimante.Entree(2).Reglages->Copies, 3);
}

TEST_F(ImprimanteTest, LoadingStopsAtTheFirstBadBlockWithFalse)
{
    const std::vector<uint8_t> o = ReglagesDirection().Octets();
    const std::vector<uint8_t> bonne = OctetsDe({Bloc(Entier(uint32_t(o.size()))), Bloc(o)});
    struct Cas {
        const char* Nom;
        std::vector<uint8_t> Octets;
        bool Appliquee;
    };
    std::vector<uint8_t> mauvaiseValeur = o;
    // The name and its zero fill indexes 0 to 9, so this changes the format number and the value
    // is refused.
    mauvaiseValeur[10] = 9;
    // Appliquee tells whether the first entry remains in place: entries are applied as they are
    // read, so a later failure returns false but does not undo them. A count over the ceiling is
    // refused before the valid entry that follows it, and a size of 43 announced for a block of 39
    // bytes is refused too.
    const std::vector<Cas> cas = {
        {"vide", {}, false},
        {"nombre énorme", OctetsDe({Bloc(Entier(0x7FFFFFFF)), bonne}), false},
        {"nombre au-delà du plafond", OctetsDe({Bloc(Entier(TVokPrinter::NombreReglagesMax + 1)), bonne}), false},
        {"taille 0", OctetsDe({Bloc(Entier(1)), Bloc(Entier(0)), Bloc({})}), false},
        {"taille énorme", OctetsDe({Bloc(Entier(1)), Bloc(Entier(0xFFFFFFF0u)), Bloc(o)}), false},
        {"taille au-delà du plafond", OctetsDe({Bloc(Entier(1)), Bloc(Entier(TVokPrinter::TailleReglagesMax + 1)), Bloc(o)}), false},
        {"taille menteuse", OctetsDe({Bloc(Entier(1)), Bloc(Entier(uint32_t(o.size() + 4))), Bloc(o)}), false},
        {"coupé", OctetsDe({Bloc(Entier(2)), bonne}), true},
        {"valeur abîmée après une bonne",
         OctetsDe({Bloc(Entier(2)), bonne, Bloc(Entier(uint32_t(o.size()))), Bloc(mauvaiseValeur)}), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TVokPrinter neuve({&pilote});
        TMemoryStream flux(c.Octets);
        EXPECT_FALSE(neuve.LoadSettings(&flux));
        EXPECT_EQ(neuve.CountStoredSettings(), c.Appliquee ? 1 : 0);
    }
}

TEST_F(ImprimanteTest, SavingStopsAtTheFirstFailedWrite)
{
    // A stream that takes only its first bytes.
    class FluxPlein : public TMemoryStream {
    public:
        explicit FluxPlein(int32_t place) : Place(place) {}
        int32_t Write(const void* octets, int32_t n) override
        {
            // A write larger than the room left takes the part that fits and returns that smaller
            // number, and later writes return 0; the saving has to notice both.
            const int32_t pris = std::max(0, std::min(n, Place));
            Place -= pris;
            return pris > 0 ? TMemoryStream::Write(octets, pris) : 0;
        }
        int32_t Place;
    };
    imprimante.Entree(0).Reglages = std::make_unique<TReglagesImprimante>(ReglagesDirection());
    imprimante.Entree(1).Reglages = std::make_unique<TReglagesImprimante>(ReglagesDirection());
    // Two entries need 8 + 2 x 51 = 110 bytes. The room ends before the count, inside it, just
    // after it, inside the first size, right after the length of the first value, and one byte
    // into the second entry.
    for (int32_t place : {0, 6, 8, 14, 20, 60}) {
        SCOPED_TRACE(place);
        FluxPlein flux(place);
        EXPECT_FALSE(imprimante.SaveSettings(&flux));
    }
}

// ---- the two instances and the PDF destination ----

TEST(ImprimantesDuProgramme, ThePdfDestinationIsAlwaysListedAndIsTheDefaultWhenNoPrinterIsOne)
{
    // Looking at the last line of both instances shows that the PDF destination comes after the
    // other printers.
    for (TVokPrinter* i : {&Printer(), &VokPrinter()})
        EXPECT_EQ(i->Printers().back(), TDestinationPdf::NomPeripherique);

    auto sansDefaut = std::make_shared<ImprimanteFactice>();
    sansDefaut->ParDefaut.reset();
    // The order of the drivers gives the order of the lines: the fake one brings indexes 0 to 2
    // and the PDF destination follows at 3. With no default on the fake driver, index 3 is the one
    // selected.
    TInstallationPilotesImprimantes installation({sansDefaut, std::make_shared<TDestinationPdf>()});
    EXPECT_EQ(VokPrinter().Printers().size(), 4u);
    EXPECT_EQ(VokPrinter().PrinterIndex(), 3);
    EXPECT_EQ(Printer().PrinterIndex(), 3);
    VokPrinter().SetPrinterIndex(1);
    EXPECT_EQ(Printer().PrinterIndex(), 3) << "chaque instance garde son choix";
    EXPECT_EQ(VokPrinter().PrinterIndex(), 1);
}

} // namespace vcl_print_test
