/*
 * Offers a PDF file as a printer, names the file and registers the driver with the printing code.
 * Commencer asks the FichierPdf hook for a path and returns a document that gathers its pages in
 * memory; the disk is touched only when Terminer runs, after which the PdfEcrit hook is told. The
 * metrics and the document use the same resolution and the same page layout function, so positions
 * computed from the one suit the other. The hooks sit in a single shared object that
 * InscrireImprimante fills with the default file name.
 */
#include "printing/DestinationPdf.h"

#include "framework/base/Dictionnaire.h"
#include "printing/ImpressionImprimable.h"
#include "framework/base/Serialisation.h"
#include "framework/files/QxStream.h"
#include "settings/PreferencesUtilisateur.h"
#include "platform/EcritureSure.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QPageLayout>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <filesystem>

namespace destination_pdf {

// One print in progress: the writer fills a buffer over a byte array, and the path is only kept
// until the end.
class TDocumentPdf : public TDocumentImprimante {
public:
    TDocumentPdf(std::filesystem::path fichier, const QPageLayout& miseEnPage, const std::string& titre)
        : Fichier(std::move(fichier))
    {
        // The buffer is tied to its bytes and opened before the writer is made on it, so the
        // writer finds a device ready to take output.
        Tampon.setBuffer(&Octets);
        Tampon.open(QIODevice::WriteOnly);
        Ecrivain = std::make_unique<QPdfWriter>(&Tampon);
        Ecrivain->setResolution(TDestinationPdf::Resolution);
        Ecrivain->setPageLayout(miseEnPage);
        Ecrivain->setTitle(QString::fromStdString(titre));
        Ecrivain->setCreator(QStringLiteral("VOK"));
    }

    QPaintDevice& Peripherique() override { return *Ecrivain; }
    void DebutPage() override { Ecrivain->newPage(); }

    void Terminer() override
    {
        // Destroying the writer completes the PDF in the buffer, so this must come before the
        // bytes are read. Any painter on the device must have ended by then, and Peripherique can
        // no longer be called afterwards. A failed write throws, and the PdfEcrit hook is then not
        // called.
        Ecrivain.reset();
        Tampon.close();
        OptionsEcriture options;
        options.Sauvegarder = false;
        if (!EcrireFichierSur(Fichier, std::string_view(Octets.constData(), static_cast<size_t>(Octets.size())),
                              options))
            throw EVokPrinter(TraduireCleFormat("VclPrintFichierPdfNonEcrit", {Fichier.string()}));
        if (const auto& ecrit = CrochetsDeLImprimante().PdfEcrit)
            ecrit(Fichier.string());
    }

    // Nothing has reached the disk before Terminer, so there is nothing to undo; the bytes go with
    // the object.
    void Abandonner() override {}

private:
    std::filesystem::path Fichier;
    // The order of these members matters. They are destroyed from last to first, so the writer can
    // still finish into the buffer, and the buffer goes before the bytes it points to.
    QByteArray Octets;
    QBuffer Tampon;
    std::unique_ptr<QPdfWriter> Ecrivain;
};

// A title as a file name: no folder separator, never empty.
std::string NomDeFichierDuTitre(const std::string& titre)
{
    std::string nom = titre;
    for (char& c : nom)
        if (c == '/' || c == '\\' || c == '\0' || c == ':')
            c = '_';
    // Leading dots and spaces are dropped, so that the name does not become a hidden file. "Liste:
    // A/B" gives "Liste_ A_B.pdf", while "..." is emptied and gives "Impression.pdf".
    while (!nom.empty() && (nom.front() == '.' || nom.front() == ' '))
        nom.erase(nom.begin());
    if (nom.empty())
        nom = "Impression";
    return nom + ".pdf";
}

} // namespace destination_pdf

std::optional<TReglagesImprimante> TDestinationPdf::ReglagesParDefaut(const std::string& peripherique)
{
    if (peripherique != NomPeripherique)
        return std::nullopt;
    TReglagesImprimante reglages;
    reglages.Peripherique = peripherique;
    reglages.Champs = ChampsReglages::Orientation | ChampsReglages::Papier | ChampsReglages::LongueurPapier |
                      ChampsReglages::LargeurPapier;
    reglages.CodePapier = 9;
    return reglages;
}

std::optional<TMetriquesImprimante> TDestinationPdf::Metriques(const std::string& peripherique,
                                                              const TReglagesImprimante* reglages)
{
    if (peripherique != NomPeripherique)
        return std::nullopt;
    // Without settings, default-built ones are used, as in Commencer. The page and physical sizes
    // are both the layout's paint rectangle in pixels.
    const QPageLayout miseEnPage = MiseEnPageDe(reglages != nullptr ? *reglages : TReglagesImprimante{});
    const QRect page = miseEnPage.paintRectPixels(Resolution);
    TMetriquesImprimante m;
    m.ResolutionX = m.ResolutionY = Resolution;
    m.LargeurPage = m.LargeurPhysique = page.width();
    m.HauteurPage = m.HauteurPhysique = page.height();
    return m;
}

std::unique_ptr<TDocumentImprimante> TDestinationPdf::Commencer(const std::string& peripherique,
                                                                const TReglagesImprimante* reglages,
                                                                const std::string& titre)
{
    // The outcomes differ for the caller: a null document means that this driver does not take the
    // job, while an empty file name is a print given up and raises the interruption exception.
    if (peripherique != NomPeripherique || !CrochetsDeLImprimante().FichierPdf)
        return nullptr;
    const std::string fichier = CrochetsDeLImprimante().FichierPdf(titre);
    if (fichier.empty())
        throw EExceptionImpressionInterruption(std::string());
    return std::make_unique<destination_pdf::TDocumentPdf>(
        fichier, MiseEnPageDe(reglages != nullptr ? *reglages : TReglagesImprimante{}), titre);
}

std::string FichierPdfParDefaut(const std::string& titre)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty())
        dossier = QDir::homePath();
    std::error_code erreur;
    // The error code keeps a failure to make the folder from throwing; the path is returned all
    // the same.
    std::filesystem::create_directories(dossier.toStdString(), erreur);
    return (std::filesystem::path(dossier.toStdString()) / destination_pdf::NomDeFichierDuTitre(titre)).string();
}

CrochetsImprimante& CrochetsDeLImprimante()
{
    // Built at the first call and shared by all callers, so a hook set through the reference holds
    // for later prints.
    static CrochetsImprimante crochets;
    return crochets;
}

void InscrireImprimante()
{
    VOK_UNITE_INSCRITE();
    // Replaces whatever hook was there, so another choice of file must be installed after this
    // call.
    CrochetsDeLImprimante().FichierPdf = FichierPdfParDefaut;
    const auto& pilotes = PilotesImprimantes();
    // TDestinationPdf itself answers true to ToujoursALaFin, so a second call finds it in the list
    // and does not add another.
    if (std::none_of(pilotes.begin(), pilotes.end(), [](const auto& p) { return p->ToujoursALaFin(); }))
        InscrirePiloteImprimantes(std::make_shared<TDestinationPdf>());
    // The printers' stored settings go with the preferences; a file without them keeps those in force. A file
    // written before they were kept holds the next item here (not a count of 4 bytes): the item counts as
    // absent and the next ones are read where they stand.
    InscrireProprietairePreferences(ItemPreferences::Imprimante,
                                    {[](TBinaryFormatterWithSize& f) {
                                         const int64_t taille = TQxStream::TailleBlocSuivant(f.Flux());
                                         // A size of 4 or a negative one goes on to LoadSettings;
                                         // any other size returns true without calling it.
                                         if (taille >= 0 && taille != 4)
                                             return true;
                                         return VokPrinter().LoadSettings(&f.Flux());
                                     },
                                     [](TBinaryFormatterWithSize& f) { return VokPrinter().SaveSettings(&f.Flux()); },
                                     [](bool) {}});
}
