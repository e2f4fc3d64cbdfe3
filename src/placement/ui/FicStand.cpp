/*
 * Shows one week of places, lets the user drag rectangles over it with a brush, and turns each
 * finished rectangle into stored availabilities. The constructor fixes the week window, builds the
 * grid, opens the batch, then fills the cells from the store. Pressing, moving and releasing the
 * mouse form one stroke: the first two work on a preview in FCellules, and the release writes to
 * the store and reloads from it. The brush lives in the shared placement context, so showing the
 * window saves it and hiding the window puts it back. The batch must be validated before the
 * window is destroyed, or the destructor undoes the strokes.
 */
#include "placement/ui/FicStand.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "model/calendar/Periodes.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/JoursOuvres.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "controls/base/ImagesApplication.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_stand {

// A value that is neither the wish nor the optional flag falls through to the hard unavailability,
// so the brush must hold exactly one kind flag and nothing else.
uint8_t GenreDisponibiliteDuPinceau(uint32_t pinceau)
{
    return pinceau == standard::Voeu ? GD_Voeu : pinceau == standard::Optionnelle ? GD_IndisponibiliteSouple
                                                                                 : GD_IndisponibiliteDure;
}
// The reverse of the brush conversion. Anything but a wish or an optional unavailability comes out
// as a hard one, which is why Recharger drops the kinds above GD_IndisponibiliteDure before
// calling it.
uint32_t DrapeauDuGenre(uint8_t genre)
{
    return genre == GD_Voeu ? standard::Voeu : genre == GD_IndisponibiliteSouple ? standard::Optionnelle
                                                                                : standard::Indisponible;
}

constexpr int32_t Marge = 8, HauteurOptions = 44, HauteurBoutons = 36;

} // namespace fic_stand
namespace fst = fic_stand;

// Works on the flag bits and leaves the bits outside Drapeaux alone. Drapeaux includes
// ToutesSemaines, so painting either unavailability also clears the all-weeks mark, and the caller
// sets it again. Example: 0x28000000 (optional, all weeks) under the unavailability brush becomes
// 0x40000000.
uint32_t standard::AppliquerPinceau(uint32_t cellule, uint32_t pinceau, bool effacer)
{
    if (effacer)
        return cellule & ~pinceau;
    switch (pinceau) {
    case Indisponible:
        return (cellule & ~Drapeaux) | pinceau;
    case Optionnelle:
        // A hard unavailability returns unchanged, while a wish is replaced: 0x10000000 becomes
        // 0x20000000.
        return (cellule & Indisponible) != 0 ? cellule : (cellule & ~Drapeaux) | pinceau;
    default:
        return (cellule & (Indisponible | Optionnelle)) != 0 ? cellule : cellule | pinceau;
    }
}

TFicheStandard::TFicheStandard(bool classes, QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheStandard"));
    SetCaption(TexteTraduit(classes ? "FicStandardGrilleStandardClasses" : "FicStandardGrilleStandardProfesseurs"));
    FGenreArticle = classes ? GA_Classe : GA_Professeur;
    FRessource = classes ? ClasseSansNom() : ProfesseurSansNom();
    const TypeInfosBase& infos = InfosBase();
    FSemaines = infos.SemainesAnnee;
    const TypeDomaineHebdomadaire alternance = DomainePeriodesSemainesAB();
    // The year is narrowed to the alternating weeks only when the two have weeks in common. With
    // an empty window, the coverage test in Recharger would hold for every availability, since an
    // empty set equals its own intersection.
    if (!(FSemaines & alternance).EstVide())
        FSemaines = FSemaines & alternance;
    // One cell per place of the week, day after day. The lower bound of 0 matters because a
    // negative count converted to size_t would ask for a huge vector.
    FCellules.assign(size_t(std::max(infos.NombrePlacesParSemaine, 0)), 0);

    QWidget* client = ZoneClient();
    auto* options = new TVokPanel(client);
    options->setObjectName(QStringLiteral("PanelOptionStandard"));
    options->setGeometry(fst::Marge, fst::Marge, 460, fst::HauteurOptions);
    // Builds one brush button and its label. The label keeps a pointer to its button in the
    // "bouton" property, which eventFilter reads to pass the click on. The handler is captured by
    // value because OnClick outlives this call.
    auto brosse = [options](const char* nom, const char* image, const char* cle, int32_t x,
                            std::function<void()> clic) {
        auto* b = new TQxFlatBoutonImage(options);
        b->setObjectName(QString::fromLatin1(nom));
        TQxFlatBoutonImage::ChargerImageBouton(*b, image);
        b->SetGroupIndex(1);
        b->setGeometry(x, 8, 28, 28);
        b->OnClick = [clic](QObject*) { clic(); };
        auto* l = new QLabel(TexteTraduit(cle), options);
        l->setGeometry(x + 32, 8, 110, 28);
        l->setWordWrap(true);
        l->setProperty("bouton", QVariant::fromValue<QObject*>(b));
        return std::pair{b, l};
    };
    FBtnIndispo = brosse("BtnIndisponibilites", "PinceauRouge", "FicStandIndisponibilites", 8,
                         [this] { BtnIndispoClick(); }).first;
    FBtnOptionnelles = brosse("BtnOptionnelles", "PinceauOrange", "FicStandIndisponibilitesOptionnelles", 160,
                              [this] { BtnOptionnellesClick(); }).first;
    FBtnVoeux = brosse("BtnVoeux", "PinceauVert", "FicStandVoeux", 312, [this] { BtnVoeuxClick(); }).first;
    // A label's click goes to its button.
    for (QLabel* l : options->findChildren<QLabel*>()) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    FGrille = new TQxCustomGrille(client);
    FGrille->setObjectName(QStringLiteral("GrilleStandard"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(HauteurMinimaleLigne(infos.NombrePlacesParHeure));
    FGrille->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                       : TCadreAdjust::caBarre);
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    // The left button alone starts a stroke. Moves and releases are passed on without a test here,
    // since their handlers return at once when no stroke is under way.
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            GrilleStandardSurGrilleMouseDown(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        GrilleStandardSurGrilleMouseMove(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        GrilleStandardSurGrilleMouseUp();
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    const int32_t jours = std::max(infos.NombreJours, 1);
    // Room for a day's rows, counted at 8 pixels or more each, plus 40, kept between 200 and 620.
    // With a minimum height of 22, 10 places give 260; 80 places at 8 would give 680 and are cut
    // to 620.
    const int32_t hauteurGrille =
        std::clamp(PlacesParJour() * std::max(FGrille->MinRowHeight(), 8) + 40, 200, 620);
    // Each day adds 80 to a base of 70, but the grid stays at least as wide as the brush panel: 5
    // days give 470, while 4 would give 390 and are raised to 460.
    FGrille->setGeometry(fst::Marge, fst::Marge + fst::HauteurOptions + 4, std::max(460, 70 + jours * 80), hauteurGrille);

    auto* bas = new TVokPanel(client);
    bas->setObjectName(QStringLiteral("PanelBouton"));
    const int32_t largeur = FGrille->width();
    bas->setGeometry(fst::Marge, FGrille->geometry().bottom() + 4, largeur, fst::HauteurBoutons);
    FLabelCommentaire = new QLabel(
        TexteTraduit(classes ? "FicStandGrilleAppliqueeDefaut" : "FicStandGrilleAppliqueeDefautProf"), bas);
    FLabelCommentaire->setObjectName(QStringLiteral("LabelCommentaire"));
    FLabelCommentaire->setWordWrap(true);
    FLabelCommentaire->setGeometry(0, 0, largeur - 230, fst::HauteurBoutons);
    FBtnFermer = new TQxbsSkinButton(bas);
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(TexteTraduit("FicStandAnnuler"));
    FBtnFermer->setGeometry(largeur - 220, 6, 105, 24);
    FBtnFermer->OnClick = [this](QObject*) { BtnAnnulerClick(); };
    FBtnValider = new TQxbsSkinButton(bas);
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(TexteTraduit("FicStandValider"));
    FBtnValider->setGeometry(largeur - 105, 6, 105, 24);
    FBtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    // The title bar's close button takes the same path as the cancel button, so it undoes the
    // strokes too.
    OnBoutonFermerTitreClick = [this](QObject*) { BtnAnnulerClick(); };

    SetClientWidth(largeur + 2 * fst::Marge);
    SetClientHeight(bas->geometry().bottom() + fst::Marge);
    // The strokes are written at once; the batch makes them one change that the user keeps or undoes.
    FLot = std::make_unique<TLotDisponibilites>(FGenreArticle, FRessource);
    // Comes last because it reads through FSemaines, writes within the size already given to
    // FCellules and redraws the grid.
    Recharger();
}

// Covers a window that goes away without either button: a batch still open is undone, so strokes
// are kept only after an explicit validation.
TFicheStandard::~TFicheStandard()
{
    if (FLot != nullptr && FLot->Ouvert())
        FLot->Annuler();
}

// Keeps the rows of one counting unit at a similar total height: 1 row of 22, 2 of 11 or 4 of 6,
// which makes 24. Other divisions get 5 per row.
int32_t TFicheStandard::HauteurMinimaleLigne(int32_t placesParHeure)
{
    switch (placesParHeure) {
    case 1:
        return 22;
    case 2:
        return 11;
    case 4:
        return 6;
    default:
        return 5;
    }
}

// Never below 1, so it can serve as the stride between days, and the upper bound PlacesParJour() -
// 1 used when clamping never falls under 0.
int32_t TFicheStandard::PlacesParJour() const { return std::max(InfosBase().NombrePlacesParJour, 1); }

// Returns 0, a cell without flags, outside the grid. The test on the place is needed besides the
// one on the index: with 8 places a day, place 8 of day 0 would otherwise read index 8, the first
// place of day 1.
uint32_t TFicheStandard::Cellule(int32_t jour, int32_t place) const
{
    const size_t i = size_t(jour * PlacesParJour() + place);
    return jour >= 0 && place >= 0 && place < PlacesParJour() && i < FCellules.size() ? FCellules[i] : 0;
}

// Rebuilds the cells from nothing, so a kind removed from the store also leaves the display.
// Several availabilities may touch the same place; their kind flags add up.
void TFicheStandard::Recharger()
{
    std::fill(FCellules.begin(), FCellules.end(), 0);
    ParcourirToutesDisponibilitesArticleObjet(FGenreArticle, FRessource, FSemaines, false, nullptr, [this](void*) {
        const TDisponibilite* d = DisponibiliteCourante();
        if (d == nullptr || d->GenreDisponibilite > GD_IndisponibiliteDure)
            return 0;
        // Compares within the window only: weeks outside FSemaines neither help nor hinder. An
        // availability on half of the window's weeks gives false, and its places are drawn hatched
        // instead of filled.
        const bool toutes = (d->DomaineDisponibilite & FSemaines) == FSemaines;
        const uint32_t drapeau = fst::DrapeauDuGenre(d->GenreDisponibilite);
        // PlaceDebut and PlaceFin are ranks in the week, both included. The second bound stops an
        // availability reaching past the current week length from writing outside the vector.
        for (uint32_t p = d->PlaceDebut; p <= d->PlaceFin && p < FCellules.size(); ++p) {
            FCellules[p] |= drapeau;
            FCellules[p] = toutes ? FCellules[p] | standard::ToutesSemaines : FCellules[p] & ~standard::ToutesSemaines;
        }
        return 0;
    });
    if (FGrille != nullptr)
        FGrille->RafraichirGrille();
}

// Objects without the "bouton" property yield a null pointer and go straight to the base class.
// For a label, the button's handler is called directly, without a click on the button itself, so
// ChoisirPinceau has to set the pressed states.
bool TFicheStandard::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease)
        if (auto* bouton = qobject_cast<TQxFlatBoutonImage*>(objet->property("bouton").value<QObject*>());
            bouton != nullptr && bouton->OnClick)
            bouton->OnClick(bouton);
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

void TFicheStandard::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // The whole brush is saved, not just the flag changed here, because the other availability
    // grids use the same one. hideEvent must restore it, or they would be left with this window's
    // choice.
    FPinceauSauve = ContextePlacement().Pinceau;
    ChoisirPinceau(standard::Indisponible);
}

void TFicheStandard::hideEvent(QHideEvent* e)
{
    ContextePlacement().Pinceau = FPinceauSauve;
    TQxSkinFormArrondie::hideEvent(e);
}

// Writes the brush where Pinceau() reads it, then brings the three buttons and the grid's cursor
// into line with it. The widgets must exist, which holds because the callers run after
// construction.
void TFicheStandard::ChoisirPinceau(uint32_t pinceau)
{
    ContextePlacement().Pinceau.Drapeaux[0] = pinceau;
    FBtnVoeux->AffecterEnfonce(pinceau == standard::Voeu);
    FBtnIndispo->AffecterEnfonce(pinceau == standard::Indisponible);
    FBtnOptionnelles->AffecterEnfonce(pinceau == standard::Optionnelle);
    FGrille->SetGrilleCursor(pinceau == standard::Voeu ? 23 : pinceau == standard::Optionnelle ? 21 : 22);
}

void TFicheStandard::BtnVoeuxClick() { ChoisirPinceau(standard::Voeu); }
void TFicheStandard::BtnIndispoClick() { ChoisirPinceau(standard::Indisponible); }
void TFicheStandard::BtnOptionnellesClick() { ChoisirPinceau(standard::Optionnelle); }

// The batch is validated before the window closes; left open, it would be undone by the
// destructor.
void TFicheStandard::BtnValiderClick()
{
    FLot->Valider();
    MarquerBaseModifiee();
    done(QDialog::Accepted);
}

void TFicheStandard::BtnAnnulerClick()
{
    FLot->Annuler();
    done(QDialog::Rejected);
}

// Starts a stroke and decides once, from the first cell, whether it paints or erases. A press
// outside the days and places starts nothing.
void TFicheStandard::GrilleStandardSurGrilleMouseDown(int32_t jour, int32_t place)
{
    if (jour < 0 || place < 0 || place >= PlacesParJour() || jour >= std::max(InfosBase().NombreJours, 1))
        return;
    FGlisse = true;
    FJourDebut = jour;
    FPlaceDebut = place;
    // No real cell has rank -1, so the call to the move handler below cannot take the first cell
    // for one already handled, and a simple click draws its one-cell rectangle.
    FJourCourant = FPlaceCourante = -1;
    FCellulesSauvees = FCellules;
    const uint32_t pinceau = Pinceau();
    // Erases when the cell holds the brush's kind and no other; the all-weeks mark is ignored.
    // With the unavailability brush, 0x48000000 reduces to 0x40000000 and is erased, while a free
    // cell is painted.
    FEfface = (Cellule(jour, place) & standard::Drapeaux & ~standard::ToutesSemaines) == pinceau;
    GrilleStandardSurGrilleMouseMove(jour, place);
}

void TFicheStandard::GrilleStandardSurGrilleMouseMove(int32_t jour, int32_t place)
{
    if (!FGlisse)
        return;
    // A pointer that leaves the grid during the drag counts as being on the nearest edge cell, so
    // the rectangle stays inside the week.
    jour = std::clamp(jour, 0, std::max(InfosBase().NombreJours, 1) - 1);
    place = std::clamp(place, 0, PlacesParJour() - 1);
    if (jour == FJourCourant && place == FPlaceCourante)
        return;
    FJourCourant = jour;
    FPlaceCourante = place;
    // Each move starts again from the cells as they were at the press. Without this, cells left
    // behind when the rectangle shrinks would stay painted.
    FCellules = FCellulesSauvees;
    const uint32_t pinceau = Pinceau();
    for (int32_t j = std::min(FJourDebut, jour); j <= std::max(FJourDebut, jour); ++j)
        for (int32_t p = std::min(FPlaceDebut, place); p <= std::max(FPlaceDebut, place); ++p) {
            uint32_t& c = FCellules[size_t(j * PlacesParJour() + p)];
            // The all-weeks mark is added because the release writes over the whole of FSemaines.
            // A cell that was optional on some weeks, 0x20000000, becomes 0x48000000 under the
            // unavailability brush and shows as filled.
            c = standard::AppliquerPinceau(c, pinceau, FEfface) | standard::ToutesSemaines;
        }
    FGrille->RafraichirGrille();
}

// Writes the rectangle to the store. The bounds come from the press and the last move handled; the
// press itself calls the move handler, so they are valid even without any movement.
void TFicheStandard::GrilleStandardSurGrilleMouseUp()
{
    if (!FGlisse)
        return;
    FGlisse = false;
    FCellulesSauvees.clear();
    const uint32_t pinceau = Pinceau();
    const uint8_t genre = fst::GenreDisponibiliteDuPinceau(pinceau);
    const uint32_t n = uint32_t(PlacesParJour());
    const uint32_t haut = uint32_t(std::min(FPlaceDebut, FPlaceCourante));
    const uint32_t bas = uint32_t(std::max(FPlaceDebut, FPlaceCourante));
    for (int32_t j = std::min(FJourDebut, FJourCourant); j <= std::max(FJourDebut, FJourCourant); ++j) {
        // A rectangle is not one run of places in the week, so each day is written separately.
        // With 8 places a day, places 3 to 5 of day 2 give 19 to 21. The calls below take the end
        // before the start.
        const uint32_t debut = uint32_t(j) * n + haut, fin = uint32_t(j) * n + bas;
        if (FEfface)
            RetirerDisponibilite(FGenreArticle, FRessource, genre, FSemaines, fin, debut);
        else
            AffecterDisponibilite(FGenreArticle, FRessource, genre, FSemaines, fin, debut);
    }
    // Replaces the preview by what the store now holds, since the painting there has the last word
    // on the result.
    Recharger();
}

// Two ways of drawing: one solid colour when the all-weeks mark is set with a kind, otherwise
// three hatch colours, with grey for each absent kind. A cell of 0 is therefore hatched in grey on
// white.
TFicheStandard::TCouleursCellule TFicheStandard::CouleursCellule(uint32_t cellule)
{
    TCouleursCellule c;
    c.Fond = 0xFFFFFF;
    if ((cellule & standard::ToutesSemaines) != 0) {
        // The later test wins: wish over optional over unavailability.
        if (cellule & standard::Indisponible)
            c.Fond = uint32_t(CouleurRougeVive()), c.Plein = true;
        if (cellule & standard::Optionnelle)
            c.Fond = uint32_t(CouleurJaune()), c.Plein = true;
        if (cellule & standard::Voeu)
            c.Fond = uint32_t(CouleurVerteVive()), c.Plein = true;
        return c;
    }
    c.Indisponible = cellule & standard::Indisponible ? uint32_t(CouleurRougeVive()) : CouleurGrilleGrise;
    c.Optionnelle = cellule & standard::Optionnelle ? uint32_t(CouleurJaune()) : CouleurGrilleGrise;
    c.Voeu = cellule & standard::Voeu ? uint32_t(CouleurVerteVive()) : CouleurGrilleGrise;
    return c;
}

void TFicheStandard::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    const TCouleursCellule c = CouleursCellule(Cellule(jour, place));
    peintre.fillRect(rect, QCouleur(TColor(c.Fond)));
    // A filled cell is finished once its background is painted; hatching it would cover the
    // colour.
    if (c.Plein)
        return;
    // Optional, wish and unavailability at offsets 3, 7 and 11, running on from cell to cell.
    HachurerRectangle3Couleurs(peintre, rect, 12, DecalageHachures(12, rect.height()),
                               DecalageHachures(12, rect.width()), 0, place, jour, TColor(c.Indisponible),
                               TColor(c.Voeu), TColor(c.Optionnelle));
}

void ConfigurerGrilleSemaine(TCustomGrille& grille)
{
    ConfigurerGrilleHoraire(grille, 0);
    if (HorairesDefinis())
        return;
    // Without hours the grid still has its days and places, untitled rows.
    const TypeInfosBase& infos = InfosBase();
    const int32_t places = std::max(infos.NombrePlacesParJour, 1), jours = std::max(infos.NombreJours, 1);
    grille.SetRowCount(places);
    grille.SetColCount(jours);
    grille.SetVisibleRow(places);
    grille.SetVisibleCol(jours);
    grille.SetCellulesParLigne(std::max(infos.NombrePlacesParHeure, 1));
    QStringList titres;
    // Closed days get no title and no gap, so titles follow the open days in order: if rank 2 is
    // closed, the third title is that of rank 3.
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)])
            titres << QString::fromStdString(NomJourDeRang(j, true));
    grille.SetTitreColonnes(titres);
}

// The window lives on the stack for the length of the modal display, so its destructor, with the
// undoing of an open batch, runs before this returns.
void AfficherGrilleStandard(bool classes)
{
    TFicheStandard fiche(classes);
    fiche.AfficherModal();
}

// Read from the context at each step of a stroke; no copy is kept in the window.
uint32_t TFicheStandard::Pinceau() const { return ContextePlacement().Pinceau.Drapeaux[0]; }
