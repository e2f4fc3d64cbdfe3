/*
 * Gives the prints of sent letters and SMS their shared drawing helpers, all stateless: each call
 * works on the band, painter and rectangle it receives. The colours are read from the
 * application's skin hook at each call, so a changed skin shows at the next drawing.
 */
#include "publication/ui/CellulesImpEnvois.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxSkinListe.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <QtGui/QPainter>

#include <utility>

namespace cellules_imp_envois {

namespace F = FormatTexteBande;
namespace B = BorduresBande;

TParametresFicheImpListe Parametres(std::string cleFenetre, std::string clePage)
{
    TParametresFicheImpListe p = ParametresLignesDisposeesSansChoix(std::move(cleFenetre), std::move(clePage));
    p.Largeur = 555;
    p.Hauteur = 350;
    return p;
}

TColor CouleurSkin(int32_t k)
{
    // The default set is loaded first, so a missing hook still leaves usable colours.
    TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        skin(0, jeu);
    // k counts from 1: k = 1 reads Couleurs[0], while 0 would wrap to a huge index.
    return TColor(jeu.Couleurs[size_t(k - 1)]);
}

void Titre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const char* cle)
{
    bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(cle)), F::Centre | F::CentreVertical,
                          B::Toutes, clSilver, true, false, clBlack, true);
}

void Textes(TQRVCLBande& bande, QPainter& canevas, const QRect& zone, const std::string& gauche,
            const std::string& droite)
{
    // EcrireTexte is static and gets only the painter, so the font must be set on it beforehand.
    bande.AppliquerPolice(canevas, clBlack, true, false);
    TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(gauche), F::Gauche | F::CentreVertical, false, "");
    if (!droite.empty())
        TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(droite), F::Droite | F::CentreVertical, false, "");
}

QRect Colonnes(const TQRVCLBande& bande, const QRect& rect, int32_t premiere, int32_t derniere)
{
    QRect zone = rect;
    bande.RectColonnes(zone, premiere, derniere);
    return zone;
}

} // namespace cellules_imp_envois
