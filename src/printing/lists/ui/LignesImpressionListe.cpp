/*
 * Paints the cells that the list prints share and looks up the few values they take from the
 * database. RoutineCelluleListe wraps a form's cell lookup in a closure that the band calls row by
 * row, while the title and picture painters draw straight on the canvas they are given. The
 * lookups read shared table records, so they hold a position guard while a record is loaded and
 * fall back to a fixed colour or a translated title when nothing can be read.
 */
#include "printing/lists/ui/LignesImpressionListe.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/ui/FicChoixFamille.h"
#include "model/records/Familles.h"
#include "model/records/Partitions.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/FicImpListeBase.h"

#include <QtGui/QPainter>

void EcrireChaineImp(uint8_t* champ, size_t largeur, std::string_view utf8)
{
    EcrireChaineCourte(champ, largeur, utf8);
}

std::string LireChaineImp(const uint8_t* champ)
{
    return LireChaineCourte(champ);
}

// The closure keeps a reference to the form but its own copies of the column name and the lookup,
// so the form must outlive the routine.
TDessinColonne RoutineCelluleListe(const TFicheImpListe& fiche, const std::string& nomColonne,
                                   TCelluleColonneImp cellule)
{
    return [&fiche, nomColonne, cellule = std::move(cellule)](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat,
                                                             QPainter& canevas, QRect& rect) {
        if (etat.LigneFixe && ligne == 0) {
            fiche.DessinerTitre(bande, canevas, rect, nomColonne);
            return;
        }
        // A row that was not read leaves its cell untouched, without background or borders.
        if (!etat.LigneLue)
            return;
        TCelluleListeImp c;
        // The result is not tested: if the lookup fills nothing, c keeps its defaults and an empty
        // bordered cell is drawn.
        cellule(nomColonne, c);
        bande.DessinerCellule(canevas, rect, QString::fromStdString(c.Texte),
                              static_cast<uint16_t>(c.Alignement | FormatTexteBande::CentreVertical |
                                                    FormatTexteBande::LigneSeule),
                              BorduresBande::Toutes, clWhite, c.Gras, false, c.Couleur, true);
    };
}

void DessinerTitreCalcule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const std::string& titre)
{
    bande.AppliquerPolice(canevas, clBlack, true, false);
    bande.DessinerCellule(canevas, rect, QString::fromStdString(titre),
                          FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                          BorduresBande::Toutes, clSilver, true, false, clBlack, true);
}

void DessinerMarqueImage(TFicheImpListe& fiche, TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                         bool marque, const char* image)
{
    bande.PeindreFond(canevas, rect, clWhite, true);
    if (marque) {
        if (fiche.NoirEtBlanc()) {
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, rect, QStringLiteral("X"),
                                     FormatTexteBande::Centre | FormatTexteBande::CentreVertical |
                                         FormatTexteBande::LigneSeule,
                                     false, QString());
        } else {
            // For a cell 100 wide and 20 high starting at 10, the square starts at 10 + 80 / 2 =
            // 50 and is 20 wide.
            const QRect carre(rect.left() + (rect.width() - rect.height()) / 2, rect.top(), rect.height(),
                              rect.height());
            fiche.Rapport().DessinerImage(canevas, carre, ImageRessource(image), clWhite);
        }
    }
    // The borders come last so that neither the background nor the picture covers them.
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}

std::set<uint32_t> RessourcesSelectionnees(uint8_t genreAffichage)
{
    std::set<uint32_t> ressources;
    const TListeCardinaux& selection = InfosGenre(genreAffichage).Selection;
    // Code 0x00000005 is kept as 5, while 0x00010005 names a component and is skipped. The set
    // sorts the records and merges duplicates.
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if ((selection.Elements[i] >> 16) == 0)
            ressources.insert(selection.Elements[i] & 0xFFFF);
    return ressources;
}

TColor CouleurMarquePartie(uint32_t partition)
{
    constexpr uint32_t CouleurPartitionParDefaut = 0xFFFF80;
    auto* t = cadre::Article<TPartition>(TablePartition);
    if (t == nullptr)
        return clFuchsia;
    XiPositionGuard garde(t);
    // The read is tested first, so CouleurParties is not taken from a record left by an earlier
    // read; an unreadable partition gives fuchsia.
    return !XiLireArticle(t, partition) || t->CouleurParties == CouleurPartitionParDefaut ? clFuchsia : clLime;
}

std::string TitreFamilleListe(uint8_t genreAffichage)
{
    const uint32_t famille = FamilleAfficheeColonne(ContexteCourantColonnes(), genreAffichage);
    void* f = cadre::Handle(TableFamille);
    // NomFamilleCourante works on the record just loaded, so it has to be called while the guard
    // is still alive.
    if (famille != 0 && f != nullptr) {
        XiPositionGuard garde(f);
        if (XiLireArticle(f, famille))
            return NomFamilleCourante();
    }
    return TraduireCle("WinAffFamilleFamille");
}
