/*
 * Provides printers to the program through Qt's print support: it lists them, reads and edits
 * their settings, measures their page and opens documents on them. Each request builds its own
 * QPrinter and passes it through Configurer; ReglagesDe goes the other way, from a QPrinter to the
 * program's settings record. No printer state is kept between calls, so settings last only in the
 * record held by the caller. InscrireImprimantesCups must run once the Qt application exists, as
 * it also reads the screen and the style.
 */
#include "printing/ui/ImprimantesCups.h"

#include "printing/ConvertisseurImp.h"
#include "printing/VclCanva.h"

#include <QtGui/QPageLayout>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <cmath>

namespace imprimantes_cups {

// The printer named, with the settings given (its own defaults otherwise).
bool Configurer(QPrinter& imprimante, const std::string& peripherique, const TReglagesImprimante* reglages)
{
    // An unknown name gives a null info and stops here, before the QPrinter is changed; callers
    // turn the false into an empty result or do nothing.
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(peripherique));
    if (info.isNull())
        return false;
    // The printer is chosen before its settings, so that they apply to this one and not to the
    // default printer.
    imprimante.setPrinterName(info.printerName());
    if (reglages == nullptr)
        return imprimante.isValid();
    // Only the paper size and the orientation are taken from the layout; its margins are not
    // passed on.
    const QPageLayout miseEnPage = MiseEnPageDe(*reglages);
    imprimante.setPageSize(miseEnPage.pageSize());
    imprimante.setPageOrientation(miseEnPage.orientation());
    imprimante.setCopyCount(reglages->Copies);
    imprimante.setCollateCopies(reglages->Assembler != 0);
    // 1 is greyscale and any other value means colour. In the same way, duplex values other than 2
    // and 3 print on one side.
    imprimante.setColorMode(reglages->Couleur == 1 ? QPrinter::GrayScale : QPrinter::Color);
    imprimante.setDuplex(reglages->RectoVerso == 2   ? QPrinter::DuplexLongSide
                         : reglages->RectoVerso == 3 ? QPrinter::DuplexShortSide
                                                     : QPrinter::DuplexNone);
    return imprimante.isValid();
}

TReglagesImprimante ReglagesDe(QPrinter& imprimante, const std::string& peripherique)
{
    TReglagesImprimante reglages;
    reglages.Peripherique = peripherique;
    // Names the fields filled below. A field added to this function needs its flag here too.
    reglages.Champs = ChampsReglages::Orientation | ChampsReglages::Papier | ChampsReglages::LongueurPapier |
                      ChampsReglages::LargeurPapier | ChampsReglages::Copies | ChampsReglages::Couleur |
                      ChampsReglages::RectoVerso | ChampsReglages::Assemblage | ChampsReglages::NomFormulaire;
    FixerMiseEnPage(reglages, imprimante.pageLayout());
    // Cut to 63 characters, counted before the conversion to UTF-8.
    reglages.NomFormulaire = imprimante.pageLayout().pageSize().name().left(63).toStdString();
    reglages.Copies = static_cast<int16_t>(std::max(1, imprimante.copyCount()));
    reglages.Assembler = imprimante.collateCopies() ? 1 : 0;
    reglages.Couleur = imprimante.colorMode() == QPrinter::GrayScale ? 1 : 2;
    // Automatic duplex has no value of its own in the record: it is read as 2, so applying the
    // record again gives long-side duplex.
    switch (imprimante.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        reglages.RectoVerso = 2;
        break;
    case QPrinter::DuplexShortSide:
        reglages.RectoVerso = 3;
        break;
    default:
        reglages.RectoVerso = 1;
        break;
    }
    return reglages;
}

// Owns the QPrinter for the whole life of the job, so the painter working on Peripherique() must
// end before this object is destroyed.
class TDocumentCups : public TDocumentImprimante {
public:
    TDocumentCups() : Imprimante(QPrinter::HighResolution) {}
    QPaintDevice& Peripherique() override { return Imprimante; }
    void DebutPage() override { Imprimante.newPage(); }
    // The job leaves when the painter ends.
    void Terminer() override {}
    void Abandonner() override { Imprimante.abort(); }

    // Reachable from outside so that Commencer can configure it before handing the document over
    // as its base type.
    QPrinter Imprimante;
};

} // namespace imprimantes_cups

using namespace imprimantes_cups;

std::vector<std::string> TImprimantesCups::Imprimantes()
{
    std::vector<std::string> noms;
    for (const QString& nom : QPrinterInfo::availablePrinterNames())
        noms.push_back(nom.toStdString());
    return noms;
}

std::optional<std::string> TImprimantesCups::ImprimanteParDefaut()
{
    const QString nom = QPrinterInfo::defaultPrinterName();
    // Qt gives an empty name when the system has no default printer; callers get no value instead
    // of an empty name.
    if (nom.isEmpty())
        return std::nullopt;
    return nom.toStdString();
}

std::optional<TReglagesImprimante> TImprimantesCups::ReglagesParDefaut(const std::string& peripherique)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!Configurer(imprimante, peripherique, nullptr))
        return std::nullopt;
    return ReglagesDe(imprimante, peripherique);
}

std::optional<TMetriquesImprimante> TImprimantesCups::Metriques(const std::string& peripherique,
                                                               const TReglagesImprimante* reglages)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!Configurer(imprimante, peripherique, reglages))
        return std::nullopt;
    const int resolution = imprimante.resolution();
    const QPageLayout miseEnPage = imprimante.pageLayout();
    // Both rectangles are in device pixels from the corner of the sheet, so the left and top of
    // the printable one are the unprintable margins. At 600 dots per inch, a left margin of a
    // quarter inch gives an offset of 150.
    const QRect imprimable = miseEnPage.paintRectPixels(resolution);
    const QRect feuille = miseEnPage.fullRectPixels(resolution);
    TMetriquesImprimante m;
    // One resolution is used for both axes, as QPrinter reports a single value.
    m.ResolutionX = m.ResolutionY = resolution;
    m.LargeurPage = imprimable.width();
    m.HauteurPage = imprimable.height();
    m.LargeurPhysique = feuille.width();
    m.HauteurPhysique = feuille.height();
    m.DecalageX = imprimable.left();
    m.DecalageY = imprimable.top();
    return m;
}

// The caller's settings are replaced only when the dialog is accepted; with an unknown printer or
// a cancelled dialog they stay as they were.
void TImprimantesCups::EditerReglages(const std::string& peripherique, TReglagesImprimante& reglages)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!Configurer(imprimante, peripherique, &reglages))
        return;
    QPageSetupDialog dialogue(&imprimante, QApplication::activeWindow());
    if (dialogue.exec() == QDialog::Accepted)
        reglages = ReglagesDe(imprimante, peripherique);
}

std::unique_ptr<TDocumentImprimante> TImprimantesCups::Commencer(const std::string& peripherique,
                                                                 const TReglagesImprimante* reglages,
                                                                 const std::string& titre)
{
    auto document = std::make_unique<TDocumentCups>();
    // Null tells the caller that no job was opened.
    if (!Configurer(document->Imprimante, peripherique, reglages))
        return nullptr;
    // The title is set before any painter starts, since the job takes its name when printing
    // begins.
    document->Imprimante.setDocName(QString::fromStdString(titre));
    return document;
}

void InscrireImprimantesCups()
{
    InscrirePiloteImprimantes(std::make_shared<TImprimantesCups>());
    TVokCanvasDestination& destination = VokCanvasDestination();
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        // Rounded to the nearest whole number, so 95.6 gives 96, and kept at 1 or more. Without a
        // screen, both resolutions keep their earlier values.
        destination.PixelsParPouceEcran = std::max(1, static_cast<int32_t>(std::lround(ecran->logicalDotsPerInchX())));
        ResolutionEcranImp() = destination.PixelsParPouceEcran;
    }
    // The style gives one thickness for scroll bars, used for the horizontal bar's height and the
    // vertical bar's width alike.
    if (const QStyle* style = QApplication::style())
        destination.HauteurBarreHorizontale = destination.LargeurBarreVerticale =
            style->pixelMetric(QStyle::PM_ScrollBarExtent);
}
