#pragma once

#include "framework/base/Crochets.h"
#include "printing/lists/VclQrBande.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class TMemoryStream;
class TMetafichierImp;
class TQRVCLReport;
struct TReglagesImprimante;

// One page of a prepared report: its band.
struct TPageEtat {
    std::unique_ptr<TQRVCLBande> Bande;
};

// A label of the page header or footer: its text in the report font at a size, its top in the band and height
// (report units), and its alignment in the band.
struct TEtiquetteRapport {
    enum TAlignement : uint8_t { Gauche, Droite, Centre };
    std::string Texte;
    int32_t Taille = 8;
    bool Gras = false;
    bool Italique = false;
    TAlignement Alignement = Gauche;
    double Haut = 0;
    double Hauteur = 0;
};

struct CrochetsRapportListe {
    // Shows the pages the report keeps (ComposerApercu) in the preview window, freeing them when it closes.
    std::function<void(TQRVCLReport& rapport)> Apercu;
};
VOK_CROCHETS(CrochetsRapportListe, Apercu);
CrochetsRapportListe& CrochetsDuRapportListe();

// The report of the list print forms: a table of rows becomes pages, each with a header (title, date and page,
// establishment, base, subtitle), the fixed title rows then the data rows of one column band, and a footer
// (footer text, maker's mark). Geometry in millimetres; drawn at the resolution of Printer(), which prints it;
// the pages are also kept for the preview or turned into GIF pictures in memory.
class TQRVCLReport : public TEtatRapportBande {
public:
    TQRVCLReport();
    ~TQRVCLReport() override;
    TQRVCLReport(const TQRVCLReport&) = delete;
    TQRVCLReport& operator=(const TQRVCLReport&) = delete;

    // ---- page, millimetres ----
    double PageLargeur = 210;
    double PageLongueur = 297;
    double MargeHaut = 10;
    double MargeBas = 20;
    double MargeGauche = 10;
    double MargeDroite = 10;
    // The Windows paper code asked of the printer.
    int16_t CodePapier = 9;
    // Landscape when the page is wider than long; setting it turns the page.
    bool Paysage() const { return PageLargeur > PageLongueur; }
    void FixerPaysage(bool paysage);

    // ---- events and options ----
    std::function<void(TQRVCLReport& sender, TQRVCLBande& bande)> OnDefinirColonne;
    bool ImprimeNomBaseEnTete = false;
    bool ImprimeDate = true;
    bool ImprimeNumeroPage = true;
    bool ImprimeEtablissement = false;
    bool ImprimePiedDePage = true;
    bool ImprimeEnteteDePage = true;
    bool ImprimeCopyRight = true;
    int32_t ProportionFontBande = 0;
    int32_t NombreCopies = 1;
    std::string TitrePage, SousTitre, PiedPage, NomBase, NomEtablissement;
    // The date and time of the header.
    std::function<double()> Horloge;

    // ---- pages ----
    std::vector<std::unique_ptr<TPageEtat>> Pages;
    int32_t NombrePages = 0;
    int32_t PageEnDefinition = 0;
    bool NettoyerApresMesure = true;
    // Set once the pages went to the printer, from the preview too: the print form closes when it is active again.
    bool FermerFiche = false;

    // ---- header and footer, built by PreparerEntetePied ----
    bool EntetePiedPrets() const { return FEntetePiedPrets; }
    TEtiquetteRapport Titre, DatePage, Etablissement, Base, SousTitreEtiquette, Pied, Marque;
    // The expression of the date and page label (DATE, TIME, PAGENUMBER).
    std::string ExpressionDatePage;
    double HauteurEntete = 0;
    double HauteurPied = 0;
    // The expression evaluated for a page.
    std::string TexteDatePage(int32_t page) const;
    static std::string TexteMarqueFabricant();

    // ---- runs ----
    // True when the report can be printed; else the user was told why and no page remains.
    bool PreparerPages(uint32_t nombreLignes, bool mesurer);
    void LibererPages();
    void CalculerCapacitePage();
    void CalculerCapacitePageSansControle();
    // Preview (true) or print (false); true when the form may close (after a print).
    bool Lancer(bool apercu);
    void Imprimer();
    int32_t NombrePagesPour(uint32_t n) const;
    // Each page as a GIF picture of 5 pixels per millimetre; the stream is the export's, freed after the call.
    void ExporterPagesImages(const std::function<void(int32_t page, TMemoryStream& flux)>& quandPage);
    // Each page drawn on a picture of that size, in order.
    void ComposerImages(int32_t largeur, int32_t hauteur, const std::function<void(int32_t page, QImage& image)>& image);

    // Pages kept for the preview, until LibererApercu.
    void ComposerApercu();
    int32_t NombrePagesApercu() const { return static_cast<int32_t>(FApercu.size()); }
    // Page n from 1; none past the count.
    const TMetafichierImp* PageApercu(int32_t n) const;
    void LibererApercu();

    // ---- pictures ----
    static void CarreCentre(QRect& rect, double facteur);
    // A picture stretched over the rectangle, grey in black-and-white printing; `fond` (clNone: the painter's
    // brush) under its transparent parts.
    void DessinerImage(QPainter& canevas, const QRect& rect, const QImage& image, TColor fond) const;
    // A pixel's grey: 0.3 red + 0.59 green + 0.11 blue.
    static uint8_t Gris(uint8_t rouge, uint8_t vert, uint8_t bleu);

private:
    void PreparerEntetePied();
    void LibererEtiquettes();
    void Mesurer(bool controler);
    void AjouterPage(int32_t index);
    // Applies the page to Printer() and takes its resolution and offsets.
    void PreparerImprimante();
    void RestaurerImprimante();
    std::unique_ptr<TMetafichierImp> NouvellePage() const;
    // The page `numero` (1-based) drawn through its band; the report's rows advance.
    void DessinerPage(QPainter& canevas, int32_t numero);
    void DessinerEtiquette(QPainter& canevas, const TEtiquetteRapport& etiquette, const std::string& texte,
                           double haut) const;
    void DebutPage(QPainter& canevas) const;
    // Every page in order, each handed over once drawn.
    void Composer(const std::function<void(std::unique_ptr<TMetafichierImp> page, int32_t numero)>& rendu);

    bool FEntetePiedPrets = false;
    int32_t FLargeurPixels = 0;
    int32_t FHauteurPixels = 0;
    int32_t FResolutionY = 0;
    std::vector<std::unique_ptr<TMetafichierImp>> FApercu;
    std::unique_ptr<TReglagesImprimante> FReglagesSauves;
};
