#pragma once

#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TQRVCLBande;

// The kind of row a column routine draws.
struct TEtatLigne {
    bool LigneFixe = false;
    bool LigneDonnees = false;
    bool PremiereLigneDonnees = false;
    bool DerniereLignePage = false;
    bool DerniereLigneEtat = false;
    bool LigneLue = false;
};

// The drawing routines of a column: the band, the row index on the page (0-based, fixed rows counted), the
// row's kind, the printer canvas and the cell in device pixels.
using TDessinColonne = std::function<void(TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                          QRect& rect)>;
using TDessinColonneDonnee = std::function<void(TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat,
                                                QPainter& canevas, QRect& rect, int32_t donnee)>;

struct TColonneBande {
    double Numero = 0;
    // Report units (millimetres).
    double Largeur = 0;
    uint8_t Reglage = 0;
    int32_t Reglage2 = 0;
    TDessinColonne Dessin;
    TDessinColonneDonnee DessinAvecDonnee;
    int32_t Donnee = 0;
};

// The sides of a cell (TracerBordures), apart from those of TDessinImp.
namespace BorduresBande {
constexpr uint8_t Haut = 8, Droite = 4, Bas = 2, Gauche = 1, Toutes = 15;
}

// The flags of the text routines, those of the Windows DrawText call that the forms pass.
namespace FormatTexteBande {
constexpr uint16_t Gauche = 0x0, Centre = 0x1, Droite = 0x2, Haut = 0x0, CentreVertical = 0x4, Bas = 0x8,
                   CoupureMots = 0x10, LigneSeule = 0x20, SansPrefixe = 0x800;
}

// What a band reads of its report and writes into it while measuring: the report (VclQrReport) derives from
// it, so that the band needs nothing above it.
class TEtatRapportBande {
public:
    virtual ~TEtatRapportBande() = default;

    bool Couleur = true;
    uint32_t LignesFixes = 1;
    uint32_t LignesParPage = 0;
    uint32_t LigneCourante = 0;
    uint32_t NombreLignes = 0;
    // Report units (millimetres).
    double HauteurLigne = 0;
    double CoeffHauteurLigne = 1.0;
    bool Mesure = false;
    double HauteurImprimable = 0;
    double LargeurImprimable = 0;
    double LargeurLettre = 0;
    double LargeurChiffre = 0;
    int32_t ResolutionX = 0;
    // The widest expected content, measured in its font (empty name, size 0: the report's).
    std::string TexteMesure;
    std::string PoliceTexteMesure;
    int32_t TailleTexteMesure = 0;
    bool GrasTexteMesure = false;
    bool ItaliqueTexteMesure = false;
    double LargeurTexteMesure = 0;
    int32_t PagesTexteMesure = 0;
    // The report font.
    std::string PoliceNom = "Arial";
    int32_t PoliceTaille = 8;
    // Makes row n (1-based) current for the drawing routines; its result is not used.
    std::function<bool(TQRVCLBande& sender, uint32_t numeroLigne)> OnLire;

    // The page being drawn: printer pixels per report unit, and the printable area's offset in the sheet.
    double PixelsParUniteX = 0;
    double PixelsParUniteY = 0;
    double DecalageX = 0;
    double DecalageY = 0;
    // Report units to device pixels, a half going to the even neighbour.
    int32_t PixelX(double position) const;
    int32_t PixelY(double position) const;
};

// The body of a page of a list report: its columns, each a width and a drawing routine of the form; printed, it
// runs over the page's rows and calls each column's routine per cell. Its cell routines paint cells as the
// report prints (black and white when asked).
class TQRVCLBande {
public:
    explicit TQRVCLBande(TEtatRapportBande& rapport);
    ~TQRVCLBande();
    TQRVCLBande(const TQRVCLBande&) = delete;
    TQRVCLBande& operator=(const TQRVCLBande&) = delete;

    TEtatRapportBande& Rapport() const { return FRapport; }

    // ---- columns ----
    int32_t RecupereNombreColonnes() const { return NombreColonnes; }
    const TColonneBande& Colonne(int32_t index) const { return *Colonnes[static_cast<size_t>(index)]; }
    void AjouterColonne(uint8_t reglage, int32_t reglage2, double largeur, TDessinColonne dessin);
    void AjouterColonneDessinee(uint8_t reglage, int32_t reglage2, double largeur, TDessinColonneDonnee dessin,
                                int32_t donnee);
    void ViderColonnes();

    // ---- cell routines ----
    void PeindreFond(QPainter& canevas, const QRect& rect, TColor couleur, bool convertir) const;
    void AppliquerPolice(QPainter& canevas, TColor couleur, bool gras, bool italique, bool souligne = false) const;
    static void TracerBordures(QPainter& canevas, const QRect& rect, uint8_t bordures, TColor couleur);
    // Cuts the text with the suffix until it is narrower than the room (`largeur`, else the rectangle's) less two
    // "i"; true when cut. No room: the text empties, false.
    static bool TronquerTexte(QString& texte, QPainter& canevas, const QRect& rect, const QString& suffixe,
                              int32_t largeur = 0);
    // At most 255 characters; `format` holds the DrawText flags (FormatTexteBande).
    static void EcrireTexte(QPainter& canevas, const QRect& rect, const QString& texte, uint16_t format, bool couper,
                            const QString& suffixe);
    // EcrireTexte uncut with ".", then the rectangle's top moves down by the larger of `hauteur` and the height of
    // "T" (not at all when `hauteur` is negative).
    void EcrireLigne(QPainter& canevas, QRect& rect, const QString& texte, uint16_t format, int32_t hauteur) const;
    // Lowers the canvas font a point at a time while the text is too wide and the size is at least the
    // minimum; then cuts when asked.
    static bool AjusterPolice(QPainter& canevas, QString& texte, const QRect& rect, int32_t tailleMin, bool couper,
                              const QString& suffixe);
    int32_t DessinerCellule(QPainter& canevas, const QRect& rect, const QString& texte, uint16_t format,
                            uint8_t bordures, TColor couleurFond, bool gras, bool italique, TColor couleurTexte,
                            bool couper) const;
    static void Hachurer(QPainter& canevas, const QRect& rect, int32_t pas, int32_t epaisseur);
    // Columns and rows are numbered as the band prints: from 1 for columns, from 0 for rows.
    void RectColonnes(QRect& rect, int32_t premiere, int32_t derniere) const;
    void RectLignes(QRect& rect, int32_t premiere, int32_t derniere) const;
    // The cell of a row spanning the columns `premiere` to `derniere` and `lignes` rows from `ligne` down.
    QRect RectCellules(const QRect& rect, int32_t premiere, int32_t derniere, int32_t ligne, int32_t lignes = 1) const;

    // ---- print ----
    // Measuring pass (the report's Mesure): the row height and the page's capacity; else the page's rows.
    // `hauteur` is the band's height, report units.
    void ImprimerLignes(QPainter& canevas, double offsetX, double offsetY);
    double Hauteur = 0;

    int32_t NombreColonnes = 0;
    std::vector<std::unique_ptr<TColonneBande>> Colonnes;
    double HauteurLigne = 0;

    // Shared by every band: one report prints at a time.
    static uint32_t NombreColonnesDefinies;
    static double OrigineX;
    static double OrigineY;

private:
    void MesurerPage(QPainter& canevas, double hauteur);
    // The report font, in points on the canvas's device.
    QFont PoliceRapport(const QPainter& canevas) const;

    TEtatRapportBande& FRapport;
};

// Cells' colours in black-and-white printing.
TColor CouleurFondNoirEtBlanc(TColor couleur);
TColor CouleurTexteNoirEtBlanc(TColor couleur);
