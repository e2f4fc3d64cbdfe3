#pragma once

#include "controls/base/VclPanel.h"
#include "framework/base/Crochets.h"
#include "framework/base/DescriptionAide.h"

#include <QtCore/QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QTextBrowser;
class QUrl;
class TQxbsSkinScrollBar;

// The rich-text frame of the help and advice texts: a rich-text editor without margins or bars of its own,
// whose page is the frame's size, with skinned bars that show when the text is taller than the frame. The
// texts are HTML held in the editor's QTextDocument.

enum TQxModeEditeur : uint8_t { QxMVisualisation, QxMConception };
enum TQxTypeEditeur : uint8_t { QxAucun, QxBoite, QxInformation, QxConfirmation, QxAide };

// The editing switches, as bits.
enum TOptionEdition : uint32_t {
    wpTableResizing = 1u << 0,
    wpTableColumnResizing = 1u << 1,
    wpObjectMoving = 1u << 2,
    wpObjectResizingWidth = 1u << 3,
    wpObjectResizingHeight = 1u << 4,
    wpObjectResizingKeepRatio = 1u << 5,
    wpObjectSelecting = 1u << 6,
    wpObjectDeletion = 1u << 7,
    wpSpreadsheetCursorMovement = 1u << 8,
    wpActivateUndo = 1u << 9,
    wpActivateUndoHotkey = 1u << 10,
    wpActivateRedo = 1u << 11,
    wpActivateRedoHotkey = 1u << 12,
    wpMoveCPOnPageUpDown = 1u << 13,
    wpAutoDetectHyperlinks = 1u << 14,
};
constexpr uint32_t OptionsEditionInitiales = (1u << 15) - 1;

enum TOptionEditionSupplementaire : uint32_t {
    wpDisableSelection = 1u << 0,
    wpDisableCaret = 1u << 1,
    wpDisableGetFocus = 1u << 2,
    wpDisableEditOfNonBodyDataBlocks = 1u << 3,
    wpAllowCursorInRow = 1u << 4,
    wpTextObjectMoving = 1u << 5,
    wpTextObjectSelecting = 1u << 6,
    wpNoAutoWordStartEndFieldSelection = 1u << 7,
    wpDisableAutoCharsetSelection = 1u << 8,
    wpIgnoreSingleCellSelection = 1u << 9,
    wpTABMovesToNextEditField = 1u << 10,
    wpDblClickCreateHeaderFooter = 1u << 11,
    wpRepaintOnFieldMove = 1u << 12,
    wpKeepCellsWhenCombiningCells = 1u << 13,
};
// What the viewing mode sets: the fourteen switches above.
constexpr uint32_t OptionsSupplementairesVisualisation = (1u << 14) - 1;

// How a web link leaves the program: the system's browser, or a test's recorder.
struct CrochetsCadreEditeur {
    std::function<bool(const QUrl& url)> OuvrirUrl;
};
VOK_CROCHETS(CrochetsCadreEditeur, OuvrirUrl);
CrochetsCadreEditeur& CrochetsDuCadreEditeur();
// Enters the hooks and opens links with QDesktopServices::openUrl.
void InscrireQxSkinCadreEditeur();

// A link opens only when it is a whole http or https address with a host.
bool LienWebOuvrable(const QString& lien);
// A file of the help folder by a name the caller gives: none when the name would leave the folder (an
// absolute path, a ".." part) or is empty.
std::optional<std::filesystem::path> FichierDansDossier(const std::filesystem::path& dossier, const std::string& nom);

class TQxSkinCadreEditeur : public TQxFrame {
    Q_OBJECT

public:
    static constexpr int32_t LargeurBarre = 18;
    // Bounded read of a text file of the help folder.
    static constexpr uintmax_t TailleMaxFichier = 4u << 20;

    explicit TQxSkinCadreEditeur(QWidget* owner = nullptr);
    ~TQxSkinCadreEditeur() override;

    QTextBrowser* Editeur() const { return FEditeur; }
    TQxbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }
    TQxbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }

    TQxModeEditeur Mode() const { return FMode; }
    void SetMode(TQxModeEditeur mode);
    TQxTypeEditeur TypeEditeur() const { return FTypeEditeur; }
    void SetTypeEditeur(TQxTypeEditeur type) { FTypeEditeur = type; }
    // A name of the help folder, without its ".html": loaded when found, else emptied.
    const QString& FichierRTF() const { return FFichierRTF; }
    void SetFichierRTF(const QString& nom);
    bool SansEcriture() const { return FSansEcriture; }
    void SetSansEcriture(bool sans) { FSansEcriture = sans; }

    uint32_t OptionsEdition() const { return FOptions; }
    void SetOptionsEdition(uint32_t options);
    uint32_t OptionsSupplementaires() const { return FOptionsSupplementaires; }
    void SetOptionsSupplementaires(uint32_t options);

    // The page size of the text; setting it sizes the frame, or its dialog box, to the page.
    const TEnTeteTexte& EnTeteEditeur() const { return FEnTete; }
    void SetEnTeteEditeur(const TEnTeteTexte& entete);
    // The rich text, as HTML.
    QString ContenuRTF() const;
    void SetContenuRTF(const QString& html);

    // The editor's whole text height in pixels, as the bars count it.
    int32_t HauteurTexte() const;
    // The folder FichierRTF reads from: the help folder of the language module.
    static std::optional<std::filesystem::path> DossierFichiers();

protected:
    void ConstruireControles() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AjusterPage();
    void AjusterTailleAuTexte();
    void MettreAJourBarres();
    void DefilementEditeur();
    void CurseurDeplace();
    void LienClique(const QUrl& lien);
    int32_t Dpi() const;

    QTextBrowser* FEditeur = nullptr;
    TQxbsSkinScrollBar* FScrollBarHor = nullptr;
    TQxbsSkinScrollBar* FScrollBarVert = nullptr;
    TQxModeEditeur FMode = QxMVisualisation;
    int32_t FHauteurPageTwips = 0;
    int32_t FLargeurPageTwips = 0;
    int32_t FHauteurTexte = 1;
    bool FSynchroVert = false;
    bool FSynchroHor = false;
    TQxTypeEditeur FTypeEditeur = QxAucun;
    QString FFichierRTF;
    bool FSansEcriture = false;
    TEnTeteTexte FEnTete;
    uint32_t FOptions = 0;
    uint32_t FOptionsSupplementaires = 0;
    bool FEnAjustement = false;
};
