/*
 * Prints how the one part selected in the class list is linked to the other parts of its class.
 * PreparerLignes finds the selected part and builds the lines into FLignes, LireLigne points
 * FCourante at one of them, and the column routines draw from that pointer. FCourante points
 * inside FLignes, so it is cleared before the vector is replaced or emptied. The choice of lines
 * rests on the list's selection alone, read again at each preparation.
 */
#include "printing/lists/ui/FicImpRessourceClasseLien.h"

#include "controls/lists/WinAffichage.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_ressource_classe_lien {

constexpr uint8_t GenreAffichageClasses = 3;
// The element kind DecoderElementClasse gives for a part; a selected element of another kind is
// refused.
constexpr uint8_t ElementPartie = 3;
// The palette's colour that the links display marks in fuchsia.
constexpr TColor PaletteParties = 0xFFFF80;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRessourceClasseLienTitreFenetre";
    p.CleTitrePage = "FicImpRessourceClasseLienTitrePage";
    p.AvecOptions = false;
    p.AvecRessources = false;
    p.Largeur = 553;
    p.Hauteur = 351;
    return p;
}

} // namespace fic_imp_ressource_classe_lien
namespace ficl = fic_imp_ressource_classe_lien;

TFicheImpRessourceClasseLien::TFicheImpRessourceClasseLien(QWidget* owner) : TFicheImpListe(ficl::Parametres(), owner)
{
    // Tested once, when the form is built; PreparerLignes looks at the selection again for itself.
    if (PartieSelectionnee() == 0)
        Texte = TraduireCle("WinImpressionPourImprimerLiens");
    // Loaded once here, then drawn for each linked line when printing in colour.
    FImageLien = ChargerImageRessource(TClasseGraphique::Png, "LienEntrePartie");
}

TFicheImpRessourceClasseLien::~TFicheImpRessourceClasseLien() = default;

// Returns a part only when the selection holds exactly one element, that element decodes as a part
// and the part is in the table. Two selected parts give 0, as does a selected class.
uint32_t TFicheImpRessourceClasseLien::PartieSelectionnee()
{
    const TListeCardinaux& selection = InfosGenre(ficl::GenreAffichageClasses).Selection;
    if (selection.Nombre != 1)
        return 0;
    uint32_t ressource = 0, partie = 0;
    uint8_t genreRessource = 0, genreElement = 0;
    // The order matters: genreElement and partie mean something only after a successful decoding,
    // and the lookup makes sense only for a part.
    if (DecoderElementClasse(selection.Elements[0], ressource, genreRessource, genreElement, partie) &&
        genreElement == ficl::ElementPartie && cadre::Existe(TablePartieDeClasse, partie))
        return partie;
    return 0;
}

TColor TFicheImpRessourceClasseLien::CouleurCarre(TColor couleurPartition)
{
    return couleurPartition == ficl::PaletteParties ? clFuchsia : clLime;
}

// The other part comes first in each line and the selected one second, so the third column repeats
// the same name all the way down. A class of four parts gives three lines; a part alone in its
// class gives none, as does part 0.
std::vector<TLigneLienParties> TFicheImpRessourceClasseLien::LignesLiens(uint32_t partie)
{
    std::vector<TLigneLienParties> lignes;
    if (partie == 0)
        return lignes;
    const std::string nom = NomPartie(partie, 2);
    const TColor couleur = TColor(CouleurPartiesPartition(PartitionDePartie(partie)));
    std::vector<uint32_t> autres;
    {
        void* h = cadre::Handle(TablePartieDeClasse);
        // Puts the table back on its record at the end of this block, before names and colours are
        // looked up.
        XiPositionGuard position(h);
        // Only the numbers are collected during the walk. Names, colours and links are read
        // afterwards, so no lookup can shift the current record the walk depends on.
        ParcourirPartiesDeLaClasse(ClasseDePartie(partie), [&] {
            if (XiNumeroCourant(h) != partie)
                autres.push_back(XiNumeroCourant(h));
            return false;
        });
    }
    for (uint32_t autre : autres)
        lignes.push_back({NomPartie(autre, 2), nom, TColor(CouleurPartiesPartition(PartitionDePartie(autre))), couleur,
                          PartiesDeClasseLiees(autre, partie)});
    return lignes;
}

uint32_t TFicheImpRessourceClasseLien::PreparerLignes()
{
    // The old lines are about to be destroyed, and a pointer kept into them would dangle.
    FCourante = nullptr;
    FLignes = LignesLiens(PartieSelectionnee());
    return uint32_t(FLignes.size());
}

void TFicheImpRessourceClasseLien::LibererLignes()
{
    FCourante = nullptr;
    FLignes.clear();
}

void TFicheImpRessourceClasseLien::LireLigne(uint32_t numero)
{
    FCourante = numero >= 1 && numero <= FLignes.size() ? &FLignes[numero - 1] : nullptr;
}

void TFicheImpRessourceClasseLien::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const double W = Rapport().LargeurImprimable * 10;
    // Splits the page in fifths: two for each part, one for the link. A width of 1900 gives 760,
    // 380 and 760; without a usable width the columns still get 2, 1 and 2, never zero.
    const double u = W > 0 ? W / 5 : 1;
    // Static because the column routines read it long after this method has returned.
    static const char* const titres[] = {"FicAffLiensPartieA", "FicAffLiensLien", "FicAffLiensPartieB"};
    for (int32_t c = 0; c < 3; ++c)
        bande.AjouterColonne(0, 255, c == 1 ? u : 2 * u,
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // Paired with the restore at the end, so that pens and fonts set
                                 // in one cell don't reach the next.
                                 canevas.save();
                                 if (etat.LigneFixe && ligne == 0)
                                     b.DessinerCellule(canevas, rect, TexteTraduit(titres[c]),
                                                       FormatTexteBande::Centre | FormatTexteBande::CentreVertical |
                                                           FormatTexteBande::LigneSeule,
                                                       BorduresBande::Toutes, clSilver, true, false, clBlack, true);
                                 else if (etat.LigneLue && FCourante != nullptr) {
                                     if (c == 1)
                                         DessinerLien(b, canevas, rect);
                                     else
                                         DessinerPartie(b, canevas, rect, c == 0);
                                 }
                                 canevas.restore();
                             });
}

// Draws the ground, the coloured square, the name, then the frame. The frame comes last so that
// the white ground can't cover it. The caller has already checked FCourante.
void TFicheImpRessourceClasseLien::DessinerPartie(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                  bool premiere)
{
    namespace F = FormatTexteBande;
    const TLigneLienParties& l = *FCourante;
    bande.PeindreFond(canevas, rect, clWhite, true);
    // The square: as high as the cell, reduced to 0.4 of it around its centre.
    const int32_t h = rect.height();
    // For a cell 20 pixels high the side is 8 and the offset 6 on each side; a very low cell still
    // gets a square of one pixel.
    const int32_t cote = std::max(1, int32_t(std::lround(h * 0.4)));
    const int32_t decalage = (h - cote) / 2;
    const QRect carre(rect.left() + decalage, rect.top() + decalage, cote, cote);
    bande.PeindreFond(canevas, carre, CouleurCarre(premiere ? l.PremiereCouleur : l.SecondeCouleur), true);
    TQRVCLBande::TracerBordures(canevas, carre, BorduresBande::Toutes, clBlack);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    // The text starts 10 pixels after the square and ends on the cell's last pixel. In a cell from
    // 0 to 199 with the square ending at 13, it runs from 24 for 176 pixels. A cell too narrow
    // gives a width of 0, not a negative one.
    const QRect texte(carre.right() + 1 + 10, rect.top(), std::max(0, rect.right() - carre.right() - 10), rect.height());
    TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(premiere ? l.PremierePartie : l.SecondePartie),
                             F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}

// An unlinked pair leaves a white framed cell. A linked one shows the image in colour, or the
// arrow text in black and white.
void TFicheImpRessourceClasseLien::DessinerLien(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    namespace F = FormatTexteBande;
    bande.PeindreFond(canevas, rect, clWhite, true);
    if (FCourante->Lie) {
        if (NoirEtBlanc()) {
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, rect, QStringLiteral("<-->"), F::Centre | F::CentreVertical | F::LigneSeule,
                                     false, QStringLiteral("."));
        } else {
            // Twice the cell's height wide, its height less an eighth at the top and at the bottom.
            const int32_t h = rect.height();
            // With a cell 24 high and 100 wide, the box is 48 by 18, placed 26 from the left and 3
            // from the top. A cell narrower than twice its height limits the box to its own width.
            const int32_t largeur = std::min(rect.width(), 2 * h);
            const int32_t marge = h / 8;
            const QRect boite(rect.left() + (rect.width() - largeur) / 2, rect.top() + marge, largeur, h - 2 * marge);
            Rapport().DessinerImage(canevas, boite, FImageLien, clWhite);
        }
    }
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}
