/*
 * Lays out a printable's elements in blocks lent by a report and gives them their text and frame
 * tools. Imprimer drives the work: it asks the printable for a block size, reserves the block,
 * opens a page when there is no room, lets the printable draw and gives the block back. A block
 * turns line and column numbers into page rectangles from a running used height. Text calls take
 * the margins off a rectangle and pass on to TDessinImp. The canvas of a block may be null, in
 * which case the code here draws nothing itself.
 */
#include "printing/ImpressionImprimable.h"

#include "framework/files/Proprietes.h"
#include "printing/DessinImp.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace impression_imprimable {

// Pixel height of the font, converted from points when no pixel size is set: 10 points at 600 dpi
// give 83.33, rounded to 83. A painter without a device counts as 96 dpi.
int32_t HauteurPoliceCanevas(const QPainter& canevas)
{
    const QFont& police = canevas.font();
    if (police.pixelSize() > 0)
        return police.pixelSize();
    const int dpi = canevas.device() != nullptr ? canevas.device()->logicalDpiY() : 96;
    return static_cast<int32_t>(std::lround(police.pointSizeF() * dpi / 72.0));
}

// A block lent by the report, given back on every way out of the loop.
class TBlocPrete {
public:
    explicit TBlocPrete(TRapportBase& rapport) : Rapport(rapport) {}
    ~TBlocPrete() { Rendre(false); }
    TBlocPrete(const TBlocPrete&) = delete;
    TBlocPrete& operator=(const TBlocPrete&) = delete;

    void Reserver(const TGouttieres* gouttieres, QSize taille, bool nouvelleLigne)
    {
        // Overwrites Bloc without giving the previous one back, so Rendre must come first if a
        // block is held. The result may be null when the report has no room.
        Bloc = Rapport.ReserverBloc(gouttieres, taille, nouvelleLigne);
    }
    void Rendre(bool restaurer)
    {
        // Giving back twice does no harm, as Bloc is cleared; the destructor relies on this after
        // a normal return and covers exceptions.
        if (Bloc != nullptr)
            Rapport.LibererBloc(Bloc, restaurer);
        Bloc = nullptr;
    }

    TRapportBase& Rapport;
    TBlocImpression* Bloc = nullptr;
};

} // namespace impression_imprimable

using namespace impression_imprimable;

// ---- the block ----

void TBlocImpression::Initialiser(QPainter* canevas, const TRectImp& rect)
{
    Canevas = canevas;
    Rect = rect;
    Largeur = rect.Largeur();
    Hauteur = rect.Hauteur();
    // Until told otherwise, the block is one line as high as itself, with no column layout. A
    // block that is initialised again must be given its columns again.
    HauteurLigne = Hauteur;
    HauteurReserveeBas = 0;
    LignesComptees = 0;
    HauteurUtilisee = 0;
    Colonnes = nullptr;
}

void TBlocImpression::AffecterColonnes(TColonnesImprimable* colonnes)
{
    Colonnes = colonnes;
    // The layout is fitted to the block's current width, so columns are set after Initialiser.
    if (Colonnes != nullptr)
        Colonnes->FixerLargeur(Largeur);
}

void TBlocImpression::FixerHauteurLigne(int32_t hauteur)
{
    HauteurLigne = hauteur == -1 ? HauteurLibre() : hauteur;
}

void TBlocImpression::FixerNombreLignes(int32_t n)
{
    // The division drops the remainder: 100 pixels in 3 lines give 33 each and leave 1 unused. A
    // count of 0 or less changes nothing.
    if (n > 0)
        HauteurLigne = HauteurLibre() / n;
}

int32_t TBlocImpression::NombreLignesRestantes() const
{
    return HauteurLigne > 0 ? HauteurLibre() / HauteurLigne : 0;
}

void TBlocImpression::AvancerLignes(int32_t n, bool compter)
{
    HauteurUtilisee += n * HauteurLigne;
    if (compter)
        LignesComptees += n;
}

void TBlocImpression::AllerEnZoneReservee()
{
    HauteurUtilisee = Hauteur - HauteurReserveeBas;
    LignesComptees = 0;
    HauteurLigne = HauteurReserveeBas;
}

void TBlocImpression::RectPlage(int32_t ligne, int32_t colonne, TRectImp& rect, int32_t nombreColonnes,
                                int32_t nombreLignes) const
{
    if (Colonnes != nullptr || colonne != 0 || nombreColonnes != -1) {
        // A range of columns needs a layout; without one the block is a single column.
        const auto position = [this](int32_t c) { return Colonnes != nullptr ? Colonnes->PositionColonne(c) : 0; };
        rect.Gauche = Rect.Gauche + position(colonne);
        rect.Droite = nombreColonnes < 0 ? Rect.Droite : Rect.Gauche + position(colonne + nombreColonnes);
    } else {
        rect.Gauche = Rect.Gauche;
        rect.Droite = Rect.Droite;
    }
    rect.Haut = Rect.Haut + HauteurUtilisee + (ligne - LignesComptees) * HauteurLigne;
    rect.Bas = rect.Haut + nombreLignes * HauteurLigne;
}

void TBlocImpression::RectCellules(int32_t premiereLigne, int32_t premiereColonne, TRectImp& rect,
                                   int32_t derniereColonne, int32_t derniereLigne) const
{
    // The last column and line are included: columns 2 to 4 make 4 - 2 + 1 = 3.
    RectPlage(premiereLigne, premiereColonne, rect, derniereColonne - premiereColonne + 1,
              derniereLigne - premiereLigne + 1);
}

void TBlocImpression::RectCellule(int32_t ligne, int32_t colonne, TRectImp& rect) const
{
    RectPlage(ligne, colonne, rect, 1, 1);
}

void TBlocImpression::RectLignes(int32_t ligne, int32_t nombreLignes, TRectImp& rect) const
{
    RectPlage(ligne, 0, rect, -1, nombreLignes);
}

bool TBlocImpression::Contient(const TRectImp& rect) const
{
    return rect.Gauche >= Rect.Gauche && rect.Droite <= Rect.Droite && rect.Haut >= Rect.Haut &&
           rect.Bas <= Rect.Bas;
}

void TBlocImpression::Encadrer(const TRectImp& rect, uint8_t cotes)
{
    if (cotes == 0)
        return;
    // Checked before the canvas, so a frame outside the block throws even when nothing is drawn.
    // Touching the block's edge is allowed.
    if (!Contient(rect))
        throw EExceptionImpressionAnnoncee(TexteZoneTropPetite);
    if (Canevas != nullptr)
        TDessinImp::DessinerCadre(*Canevas, rect.EnQRect(), cotes);
}

// ---- the printable ----

TImprimable::TImprimable(TRapportBase& rapport)
    : FOptions(std::make_unique<TOptionsImprimable>()), FRapport(rapport)
{
    // The report holds this pointer until the destructor withdraws it, so the report must outlive
    // the printable.
    FRapport.AjouterImprimable(this);
}

TImprimable::~TImprimable()
{
    // In a destructor the derived part is already gone, so only this class's reset runs; derived
    // classes must clear their own state.
    TImprimable::Reinitialiser();
    FRapport.RetirerImprimable(this);
}

void TImprimable::AffecterOptions(std::unique_ptr<TOptionsImprimable> options)
{
    // A null pointer leaves the options as they are. If the object passed is the one already held,
    // it is released so that two owners do not delete it.
    if (options && options.get() != FOptions.get())
        FOptions = std::move(options);
    else
        (void)options.release();
}

void TImprimable::ImprimerRenvois(TBlocImpression&, bool) {}

void TImprimable::DimensionnerBloc(bool, bool, QSize& taille, uint8_t& drapeaux)
{
    drapeaux = DrapeauxBloc::GarderHauteur;
    taille = FRapport.TailleBlocs(1, 1, &FOptions->GouttieresBlocs);
}

void TImprimable::HauteurPiedBloc(TBlocImpression&, int32_t& hauteur, int32_t& nombre)
{
    hauteur = 0;
    nombre = 1;
}

void TImprimable::ImprimerPiedBloc(TBlocImpression&) {}

void TImprimable::Commencer()
{
    FRapport.InitialiserProgression(0);
    Reinitialiser();
}

bool TImprimable::RenvoisDus()
{
    if (!RenvoisEnAttente() || FOptions->RenvoisSontDelegues)
        return false;
    // These two placements are due as soon as footnotes wait; the others, except impRenvoisAucun,
    // only once the elements have run out.
    if (FOptions->GestionRenvois == impRenvoisSousBloc || FOptions->GestionRenvois == impRenvoisApresPage)
        return true;
    return EstTermine() && FOptions->GestionRenvois != impRenvoisAucun;
}

bool TImprimable::ResteAImprimer()
{
    // Footnotes that no placement prints would keep the loop turning on empty blocks.
    return !EstTermine() || (RenvoisEnAttente() && !FOptions->RenvoisSontDelegues &&
                             FOptions->GestionRenvois != impRenvoisAucun);
}

void TImprimable::ImprimerEntetePage(TBlocImpression&, QPoint&, QSize&) {}

void TImprimable::ChargerOptions(const TProprietes& proprietes)
{
    TypeValeurPropriete valeur;
    proprietes.Lire("OptionsImprimable", valeur);
    FOptions->Lire(*ProprietesDeValeur(valeur));
}

void TImprimable::EnregistrerOptions(TProprietes& proprietes) const
{
    // The set stays owned here while it is filled, so an exception frees it; ownership is released
    // only when the value is built.
    auto ensemble = std::make_unique<TProprietes>();
    FOptions->Ecrire(*ensemble);
    proprietes.Ajouter("OptionsImprimable", ValeurProprietes(ensemble.release()));
}

bool TImprimable::Imprimer()
{
    const TGouttieres* gouttieres = &FOptions->GouttieresBlocs;
    TBlocPrete pret(FRapport);
    bool dessine = true, debutPage = true, modeRenvois = false, resultat = false;
    QSize taille;
    uint8_t drapeaux = 0;

    Commencer();
    while (ResteAImprimer()) {
        DimensionnerBloc(debutPage, modeRenvois, taille, drapeaux);
        // A skipped element uses neither a block nor a page. Clearing `dessine` lets the test
        // after the loop remove a page on which nothing was drawn.
        if ((drapeaux & DrapeauxBloc::Sauter) && !modeRenvois && !EstTermine()) {
            dessine = false;
            ElementSuivant();
            continue;
        }
        pret.Reserver(gouttieres, taille, drapeaux & DrapeauxBloc::NouvelleLigne);
        // The elements are finished and only footnotes are left at the start of a page. The block
        // was sized for an element, so it is given back and another is sized for footnotes.
        if (EstTermine() && debutPage && RenvoisDus()) {
            pret.Rendre(true);
            modeRenvois = true;
            DimensionnerBloc(debutPage, true, taille, drapeaux);
            pret.Reserver(gouttieres, taille, drapeaux & DrapeauxBloc::NouvelleLigne);
        } else if (!debutPage && (pret.Bloc == nullptr || (drapeaux & DrapeauxBloc::NouvellePage))) {
            // No room is left or a new page is asked for. This happens only after something was
            // drawn on the page, so a printable that sets NouvellePage each time does not open
            // pages without end. Footnotes that are due take over the new page, and the size is
            // asked for again.
            pret.Rendre(false);
            FRapport.NouvellePage();
            debutPage = true;
            modeRenvois = RenvoisDus();
            DimensionnerBloc(debutPage, modeRenvois, taille, drapeaux);
            pret.Reserver(gouttieres, taille, drapeaux & DrapeauxBloc::NouvelleLigne);
        }
        if (pret.Bloc == nullptr) {
            // The size asked for does not fit even at the start of a page, so a single block over
            // the body is tried instead. If that fails on a blank page too, the exception below
            // ends the loop.
            taille = FRapport.TailleBlocs(1, 1, gouttieres);
            pret.Reserver(gouttieres, taille, drapeaux & DrapeauxBloc::NouvelleLigne);
        }
        if (pret.Bloc == nullptr && !FRapport.PageVierge()) {
            // The page was begun by an earlier printable: the whole body is only found on a new page.
            FRapport.NouvellePage();
            modeRenvois = RenvoisDus();
            pret.Reserver(gouttieres, taille, drapeaux & DrapeauxBloc::NouvelleLigne);
        }
        if (pret.Bloc == nullptr)
            throw EExceptionImpressionAnnoncee(TBlocImpression::TexteZoneTropPetite);

        TBlocImpression& bloc = *pret.Bloc;
        if (bloc.Canevas != nullptr) {
            // Only the family is replaced; the size and style already on the canvas remain.
            QFont police = bloc.Canevas->font();
            police.setFamily(QString::fromStdString(FOptions->Police.Nom));
            bloc.Canevas->setFont(police);
        }
        if (modeRenvois) {
            ImprimerRenvois(bloc, !FOptions->EstRenvoisParBloc);
            dessine = true;
        } else if (EstTermine()) {
            // Footnotes remain but are not yet in their mode: blank blocks use up the page until a
            // page change sets `modeRenvois`.
            dessine = true;
        } else {
            // The element is passed whether or not it was drawn, so each gets one try and the loop
            // moves on.
            dessine = ImprimerElement(bloc, debutPage);
            ElementSuivant();
        }
        if (dessine) {
            resultat = true;
            debutPage = false;
            if (!(drapeaux & DrapeauxBloc::GarderHauteur))
                FRapport.AjusterBasDeLigne(bloc);
            pret.Rendre(false);
        } else {
            // Nothing was drawn, so the block is given back with `restaurer` set. `debutPage`
            // keeps its value, and the next element still counts as the first on the page.
            pret.Rendre(true);
        }
    }
    // A page opened for elements that were all skipped is not kept; a page that holds another printable's
    // blocks stays.
    if (!dessine && debutPage && FRapport.PageVierge())
        FRapport.SupprimerDernierePage();
    return resultat;
}

// ---- texts ----

void TImprimable::AppliquerMargesTexte(TRectImp& rect) const
{
    const TMarges& m = FOptions->MargesTexte;
    rect.Droite -= m.EnPixels(2);
    rect.Gauche += m.EnPixels(0);
    // Margins wider than the rectangle leave it empty rather than reversed: from 0 to 10 with 8 on
    // each side, the right edge goes to 2, the left to 8, and the right is brought back to 8.
    rect.Droite = std::max(rect.Droite, rect.Gauche);
    rect.Haut += m.EnPixels(1);
    rect.Bas -= m.EnPixels(3);
    rect.Bas = std::max(rect.Bas, rect.Haut);
}

void TImprimable::Reduire(TRectImp& rect, long double ratio)
{
    // Half of the loss is taken from each side, so the centre stays put: a ratio of 0.8 on a width
    // of 100 removes 10 left and right. A ratio above 1 enlarges the rectangle.
    const auto d = static_cast<int32_t>(std::nearbyint((1 - ratio) * rect.Largeur() / 2));
    rect.Gauche += d;
    rect.Droite -= d;
    rect.Droite = std::max(rect.Droite, rect.Gauche);
    const auto e = static_cast<int32_t>(std::nearbyint(rect.Hauteur() * (1 - ratio) / 2));
    rect.Haut += e;
    rect.Bas -= e;
    rect.Bas = std::max(rect.Bas, rect.Haut);
}

void TImprimable::FixerHauteurLignePolice(TBlocImpression& bloc, long double facteur) const
{
    const int32_t police = bloc.Canevas != nullptr ? std::abs(HauteurPoliceCanevas(*bloc.Canevas)) : 0;
    // A factor below 1 counts as 1, so a line is not lower than its font and margins. A font of 83
    // with margins of 10 and 10 and a factor of 1.5 gives 154.5, rounded to 155. Without a canvas
    // only the margins count.
    const long double h = std::max(facteur, 1.0L) *
                          (police + FOptions->MargesTexte.EnPixels(1) + FOptions->MargesTexte.EnPixels(3));
    bloc.HauteurLigne = static_cast<int32_t>(std::floor(h + 0.5L));
}

void TImprimable::EcrireTexte(QPainter& canevas, const TRectImp& rect, const QString& suffixe, bool raccourcir,
                              uint8_t alignV, uint8_t alignH, const QString& texte) const
{
    TRectImp r = rect;
    AppliquerMargesTexte(r);
    TDessinImp::EcrireTexte(canevas, r.EnQRect(), suffixe, raccourcir, alignV, alignH, texte);
}

void TImprimable::EcrireTexteAjuste(QPainter& canevas, const TRectImp& rect, const QString& suffixe, bool raccourcir,
                                    uint8_t alignV, uint8_t alignH, int32_t hauteurMin, const QString& texte) const
{
    // The margins are taken off a copy, so the caller's rectangle can still serve for the frame. A
    // minimum height of 0 stands for the one in the options.
    TRectImp r = rect;
    AppliquerMargesTexte(r);
    TDessinImp::EcrireTexteAjuste(canevas, r.EnQRect(), suffixe, raccourcir, alignV, alignH,
                                  hauteurMin != 0 ? hauteurMin : FOptions->Police.TailleMinEnPixels(), texte);
}

void TImprimable::EcrireTexteVertical(QPainter& canevas, const TRectImp& rect, const QString& suffixe,
                                      bool raccourcir, uint8_t alignV, uint8_t alignH, int32_t hauteurMin,
                                      const QString& texte) const
{
    // The margins keep to the sides of the cell and do not turn with the text.
    TRectImp r = rect;
    AppliquerMargesTexte(r);
    TDessinImp::EcrireTexteVerticalAjuste(canevas, r.EnQRect(), suffixe, raccourcir, alignV, alignH,
                                          hauteurMin != 0 ? hauteurMin : FOptions->Police.TailleMinEnPixels(),
                                          texte);
}
