#pragma once

#include "framework/base/Exception.h"
#include "printing/Canevas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QImage;
class QPageLayout;
class QPaintDevice;
class QPainter;
class TStream;

namespace vcl_print {
// The longest start of a UTF-8 text that holds in `n` bytes without cutting a character.
std::string CouperUtf8(const std::string& texte, size_t n);
} // namespace vcl_print

// The printer every print goes through: the printers of the machine, the PDF destination and, in tests, a
// recording one, each given by a source of printers (`TPiloteImprimantes`). Two instances live side by
// side, each with its own choice: Printer() for the reports, their measures and the list reports,
// VokPrinter() for the plannings, the destination canvas and the printer setup dialog.

class EVokPrinter : public Exception {
public:
    using Exception::Exception;
};

// Which fields of a settings value the printer honours (bits of the Windows driver's settings).
namespace ChampsReglages {
constexpr uint32_t Orientation = 0x1, Papier = 0x2, LongueurPapier = 0x4, LargeurPapier = 0x8, Copies = 0x100,
                   Couleur = 0x800, RectoVerso = 0x1000, Assemblage = 0x8000, NomFormulaire = 0x10000;
}

// The settings of one printer, as its driver keeps them. Stored (preferences) as below, little-endian:
//   offset 0        the device name, UTF-8, then one zero byte (n + 1 bytes, n <= 255)
//   n + 1   u16     format, 1
//   n + 3   u32     fields honoured (ChampsReglages)
//   n + 7   i16     orientation: 1 portrait, 2 landscape
//   n + 9   i16     paper code (the Windows codes 1 to 118, 256 for a size of the user's)
//   n + 11  i16     paper length, tenths of a millimetre (0: the code's)
//   n + 13  i16     paper width, tenths of a millimetre (0: the code's)
//   n + 15  i16     copies
//   n + 17  i16     colour: 1 black and white, 2 colour
//   n + 19  i16     both sides: 1 one side, 2 along the long edge, 3 along the short edge
//   n + 21  i16     collate: 0 or 1
//   n + 23          the form name, UTF-8, then one zero byte (at most 64 bytes with it)
struct TReglagesImprimante {
    std::string Peripherique;
    uint32_t Champs = 0;
    int16_t Orientation = 1;
    int16_t CodePapier = 9;
    int16_t LongueurPapier = 0;
    int16_t LargeurPapier = 0;
    int16_t Copies = 1;
    int16_t Couleur = 2;
    int16_t RectoVerso = 1;
    int16_t Assembler = 0;
    std::string NomFormulaire;

    static constexpr uint16_t Format = 1;
    static constexpr size_t TailleNomMax = 255;
    static constexpr size_t TailleFormulaireMax = 63;

    std::vector<uint8_t> Octets() const;
    // None when the bytes are not a settings value of this format.
    static std::optional<TReglagesImprimante> DepuisOctets(std::span<const uint8_t> octets);
    bool operator==(const TReglagesImprimante&) const = default;
};

// The page of a settings value (its paper, else A4; its orientation), without margins.
QPageLayout MiseEnPageDe(const TReglagesImprimante& reglages);
// The paper and orientation of a page layout put into a settings value.
void FixerMiseEnPage(TReglagesImprimante& reglages, const QPageLayout& miseEnPage);

// What the printer's driver tells of the page: resolution (pixels per inch), printable area (pixels) and the
// whole sheet with the printable area's offset in it.
struct TMetriquesImprimante {
    int32_t ResolutionX = 0;
    int32_t ResolutionY = 0;
    int32_t LargeurPage = 0;
    int32_t HauteurPage = 0;
    int32_t LargeurPhysique = 0;
    int32_t HauteurPhysique = 0;
    int32_t DecalageX = 0;
    int32_t DecalageY = 0;
};

// One document being printed on one printer.
class TDocumentImprimante {
public:
    virtual ~TDocumentImprimante() = default;
    // What the printer's painter draws on (its first page is open).
    virtual QPaintDevice& Peripherique() = 0;
    // The end of the current page; the next page starts with DebutPage.
    virtual void FinPage() {}
    virtual void DebutPage() = 0;
    // The document is complete; called once the painter has ended. Raises EVokPrinter on failure.
    virtual void Terminer() = 0;
    // Nothing of the document reaches paper or disk.
    virtual void Abandonner() = 0;
};

// A source of printers: its devices by name, their driver's settings, metrics and fonts, its settings dialog and
// its documents.
class TPiloteImprimantes {
public:
    virtual ~TPiloteImprimantes() = default;
    // A short name of the source (the entries' driver).
    virtual std::string Nom() const = 0;
    // Listed after every other source whatever their order of entry (the PDF destination).
    virtual bool ToujoursALaFin() const { return false; }
    virtual std::vector<std::string> Imprimantes() = 0;
    // Its default printer, none when it has none.
    virtual std::optional<std::string> ImprimanteParDefaut() = 0;
    // The driver's settings of a printer; none when the printer cannot be opened.
    virtual std::optional<TReglagesImprimante> ReglagesParDefaut(const std::string& peripherique) = 0;
    // None when the printer cannot be reached.
    virtual std::optional<TMetriquesImprimante> Metriques(const std::string& peripherique,
                                                          const TReglagesImprimante* reglages) = 0;
    virtual std::vector<std::string> Polices(const std::string& peripherique);
    // The driver's own settings dialog, changing the settings in place.
    virtual void EditerReglages(const std::string& peripherique, TReglagesImprimante& reglages) = 0;
    // A new document (its first page open); none when the printer cannot be opened or the user gave it up.
    virtual std::unique_ptr<TDocumentImprimante> Commencer(const std::string& peripherique,
                                                           const TReglagesImprimante* reglages,
                                                           const std::string& titre) = 0;
};

class TVokPrinter;

// The canvas of the printer: drawing needs an open document; measuring works at any time, at the printer's
// resolution.
class TVokPrinterCanvas : public TCanvas {
public:
    explicit TVokPrinterCanvas(TVokPrinter& imprimante) : Imprimante(imprimante) {}

protected:
    void Changing() override;
    QPainter* Peintre() override;
    QPainter* PeintreMesure() override;

private:
    TVokPrinter& Imprimante;
};

// One line of the printer list.
class TVokPrinterDevice {
public:
    TVokPrinterDevice(std::string driver, std::string device, std::string port, TPiloteImprimantes* pilote)
        : Driver(std::move(driver)), Device(std::move(device)), Port(std::move(port)), Pilote(pilote)
    {
    }
    // The device is the same and, when this entry has a port, the port too (exact comparisons).
    bool IsEqual(const std::string& driver, const std::string& device, const std::string& port) const;

    std::string Driver, Device, Port;
    // The settings saved for this printer, none at creation.
    std::unique_ptr<TReglagesImprimante> Reglages;
    // Its source; none for an entry named by a caller that no source gives.
    TPiloteImprimantes* Pilote = nullptr;
};

enum class TEtatImprimante : uint8_t { AucunContexte, ContexteInformation, ContexteImpression };

namespace CapacitesImprimante {
constexpr uint8_t Copies = 1, Orientation = 2, Collation = 4;
}

class TVokPrinter {
public:
    explicit TVokPrinter(std::vector<TPiloteImprimantes*> pilotes);
    ~TVokPrinter();
    TVokPrinter(const TVokPrinter&) = delete;
    TVokPrinter& operator=(const TVokPrinter&) = delete;

    // ---- state and document ----
    void SetState(TEtatImprimante etat);
    TEtatImprimante State() const { return FEtat; }
    // Raises when Printing differs from `attendu`.
    void CheckPrinting(bool attendu) const;
    void BeginDoc();
    void EndPage();
    void StartPage();
    void NewPage();
    void EndDoc();
    // Ends the document without ending its page.
    void FinishDoc();
    // Gives the document up: nothing of it is printed or written; the document ends with EndDoc or FinishDoc.
    void Abort();
    TVokPrinterCanvas& Canvas() { return FCanvas; }
    int32_t PageWidth();
    int32_t PageHeight();
    // The page as the driver tells it (the information context).
    const TMetriquesImprimante& Metriques();
    const std::vector<std::string>& Fonts();
    int32_t PageNumber() const { return FPageNumber; }
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }
    // The painter of the open document (its current page), none without one; pages recorded elsewhere are
    // replayed on it.
    QPainter* PeintreDocument() const { return FPeintre.get(); }
    std::string Title;

    // ---- printer choice ----
    // Display names; each line has its entry.
    const std::vector<std::string>& Printers();
    TVokPrinterDevice& Entree(int32_t index);
    int32_t PrinterIndex();
    void SetPrinterIndex(int32_t valeur);
    // `reglages` becomes the current settings (none: the driver's current settings of that printer).
    void SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                    std::unique_ptr<TReglagesImprimante> reglages);
    void SelectPrinterDefaults(int32_t index);
    // The default printer, with the settings kept for it when it has some, else its driver's.
    void SetToDefaultPrinter();
    void EditPrinterSettings();

    // ---- settings ----
    // A change of the settings (copies, orientation, the driver's dialog, a choice of printer) is kept in the
    // selected printer's line, so that the preferences save it.
    int32_t Copies();
    void SetCopies(int32_t n);
    // 0 portrait, 1 landscape.
    int32_t Orientation();
    void SetOrientation(int32_t orientation);
    uint8_t Capabilities() const { return FCapacites; }
    // Millimetres and the paper's name; zeros and no name without settings.
    void GetPaperInfo(int32_t& largeur, int32_t& longueur, std::string& nom);
    // The current settings, none when the driver gave none.
    const TReglagesImprimante* Reglages() const { return FReglages.get(); }
    // The current settings replaced (a copy), the context given up; a snapshot put back. For the length of a
    // print: the settings kept for the printer stay as they were.
    void FixerReglages(const TReglagesImprimante& reglages);
    int32_t CountStoredSettings();
    bool SaveSettings(TStream* flux);
    bool LoadSettings(TStream* flux);

    // A stored settings value is refused above this size, and a count above this number of values.
    static constexpr int32_t TailleReglagesMax = 4096;
    static constexpr int32_t NombreReglagesMax = 1024;

private:
    friend class TVokPrinterCanvas;
    TVokPrinterDevice* EntreeCourante();
    void ExigerReglages();
    // The current settings become those kept for the selected printer, which the preferences save.
    void RetenirReglages();
    void FixerCapacites();
    void CreerContexte();
    QPainter* PeintreMesure();
    void LibererDocument();

    std::vector<TPiloteImprimantes*> FPilotes;
    TVokPrinterCanvas FCanvas;
    std::unique_ptr<std::vector<std::string>> FFonts;
    std::unique_ptr<std::vector<std::string>> FLignes;
    std::vector<std::unique_ptr<TVokPrinterDevice>> FEntrees;
    int32_t FPrinterIndex = -1;
    int32_t FPageNumber = 0;
    bool FPrinting = false;
    bool FAborted = false;
    bool FPageTerminee = false;
    uint8_t FCapacites = 0;
    TEtatImprimante FEtat = TEtatImprimante::AucunContexte;
    TMetriquesImprimante FMetriques;
    std::unique_ptr<TReglagesImprimante> FReglages;
    std::unique_ptr<TDocumentImprimante> FDocument;
    std::unique_ptr<QPainter> FPeintre;
    std::unique_ptr<QImage> FImageMesure;
    std::unique_ptr<QPainter> FPeintreMesure;
};

// A document opened on a printer for the length of a scope: Terminer ends it; any other way out (an exception, an
// early return) gives it up.
class TGardeDocument {
public:
    explicit TGardeDocument(TVokPrinter& imprimante);
    ~TGardeDocument();
    TGardeDocument(const TGardeDocument&) = delete;
    TGardeDocument& operator=(const TGardeDocument&) = delete;
    void Terminer();

private:
    TVokPrinter& Imprimante;
    bool Fini = false;
};

// The label of a paper code of the Windows drivers (1 to 118, 256), empty for another code.
std::string LibellePapier(int32_t code);
// What the dialogs show of a paper code the print forms take (1 to 68), in French ("A4 210 × 297 mm"); empty for a
// reserved or another code.
std::string NomPapierAffiche(int32_t code);
// The paper codes the dialogs offer: A4 first, then the others by code, no reserved one.
const std::vector<int16_t>& CodesPapierProposes();
// The default sizes of a paper code, tenths of a millimetre (A4 for a code without its own).
int32_t DefaultPaperWidth(int32_t code);
int32_t DefaultPaperLength(int32_t code);
// Skips blanks, takes the text up to the next comma or the end, and moves the cursor behind the comma.
std::string FetchStr(std::string& curseur);

// ---- the two instances and their sources ----

TVokPrinter& Printer();
TVokPrinter& VokPrinter();

// The sources of printers in list order (the machine's printers, then the PDF destination).
const std::vector<std::shared_ptr<TPiloteImprimantes>>& PilotesImprimantes();
// A source entered before those listed at the end; both instances start afresh on the sources. Their Qt objects
// go before the application's end.
void InscrirePiloteImprimantes(std::shared_ptr<TPiloteImprimantes> pilote);

// For the length of a scope, these sources stand for the program's, and both instances start afresh on them;
// the program's come back at the end. Tests print on their own sources with it.
class TInstallationPilotesImprimantes {
public:
    explicit TInstallationPilotesImprimantes(std::vector<std::shared_ptr<TPiloteImprimantes>> pilotes);
    ~TInstallationPilotesImprimantes();
    TInstallationPilotesImprimantes(const TInstallationPilotesImprimantes&) = delete;
    TInstallationPilotesImprimantes& operator=(const TInstallationPilotesImprimantes&) = delete;

private:
    std::vector<std::shared_ptr<TPiloteImprimantes>> FAnciens;
};
