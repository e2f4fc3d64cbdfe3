/*
 * Runs an interactive dialog that places one course by moving others, in one to three steps.
 * ChercherSolutionEnNCoups searches through a TRechercheEnNCoups model and opens the modal form
 * when a solution exists. The form keeps a reference to that model, which holds the level, the
 * chosen place and its half; the form itself keeps the rows of the six lists and the resource on
 * display. A click in the places grid goes through Choisir to the model, then the block, the
 * information lines, the lists and the buttons are redrawn from it. Placing or stepping back
 * changes the level, and MontrerNiveau rebuilds the display.
 */
#include "placement/ui/FicTrouv.h"
#include "model/courses/LectureCours.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "grid/QxGrille.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/ui/FicStand.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Two values from the top of the 32-bit range that can stand in the model's list where a course
// number is expected. MontrerCoursADeplacer must catch them before it reads a course.
constexpr uint32_t ValeurUnCoup1 = 0xFFFFFFFE, ValeurUnCoup2 = 0xFFFFFFFF;

// One of these is enough to turn the text of a resource red.
constexpr TypeDiagnostics OccupationsTrouv{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
// The counterpart for the subject row: one diagnostic of this set turns its text red.
constexpr TypeDiagnostics MatieresRouges = TypeDiagnostics{DiagSuccessionMatiere} | TypeDiagnostics::DeA(15, 19) |
                                           TypeDiagnostics::DeA(21, 28);

const QColor Rouge(0xE0, 0x20, 0x20), Orange(0xFF, 0x80, 0x00), Vert(0x20, 0xA0, 0x20);
const QColor FondJaune(0xFF, 0xFF, 0x80), Gris(0xD4, 0xD0, 0xC8);

// A course that cannot be read counts as not placed.
bool EstPlaceT(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) && CoursEstPlace(c);
}

// Kept at 1 or more because callers divide by it and take remainders to split a place into day and
// slot.
uint32_t PlacesParJourT() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// Half 0 gives the Q1 weeks, half 1 the Q2 weeks, and another value, in practice 2 for the whole
// slot, gives all weeks.
TypeDomaineHebdomadaire SemainesDemi(int32_t demi)
{
    return demi == 0 ? InfosBase().SemainesQ1 : demi == 1 ? InfosBase().SemainesQ2 : TypeDomaineHebdomadaire::Toutes();
}

// No mark gives an invalid QColor, which the drawing code tests with isValid to leave the square
// empty.
QColor Couleur(TCouleurCarre c)
{
    switch (c) {
    case TCouleurCarre::Rouge:
        return Rouge;
    case TCouleurCarre::Orange:
        return Orange;
    case TCouleurCarre::Vert:
        return Vert;
    default:
        return {};
    }
}

} // namespace

// ---- The marks of the resource lists ----------------------------------------------------------------

TCouleurCarre CouleurCarreDiagnostic(bool matiere, TypeDiagnostics d)
{
    // The tests run from the most to the least serious, and the first match wins. A course with
    // both a soft unavailability and a wish therefore gets orange, not green. The resource branch
    // below keeps the same order with its own diagnostics.
    if (matiere) {
        if (d.Contient(DiagIndisponibiliteCours) || d.Contient(DiagChoixSemaineCours))
            return TCouleurCarre::Rouge;
        if (d.Contient(DiagIndisponibiliteSoupleCours))
            return TCouleurCarre::Orange;
        if (d.Contient(DiagVoeuCours))
            return TCouleurCarre::Vert;
        return TCouleurCarre::Aucune;
    }
    if (d.Contient(DiagIndisponibiliteDureRessource))
        return TCouleurCarre::Rouge;
    if (d.Contient(DiagIndisponibiliteSoupleClasse) || d.Contient(DiagIndisponibiliteSoupleProf) ||
        d.Contient(DiagIndisponibiliteSoupleSalle))
        return TCouleurCarre::Orange;
    if (d.Contient(DiagVoeuRessource))
        return TCouleurCarre::Vert;
    return TCouleurCarre::Aucune;
}

// Returns image names in the order they will be drawn from left to right. Unlike the coloured
// square, the tests are independent, so one row can carry several images.
std::vector<std::string> ImagesDiagnostic(bool matiere, TypeDiagnostics d, bool demiPension, bool sites)
{
    std::vector<std::string> images;
    const auto si = [&](bool condition, const char* image) {
        if (condition)
            images.emplace_back(image);
    };
    // True as soon as the two sets share one diagnostic, which lets a whole range count as a
    // single image.
    const auto un = [&d](TypeDiagnostics kinds) { return !(d & kinds).EstVide(); };
    if (matiere) {
        si(d.Contient(DiagRecreation), "DiagFicheCoursMarron");
        si(d.Contient(DiagRepartitionQuinzaine), "DiagFicheCoursRouge");
        return images;
    }
    si(d.Contient(DiagPlageHoraireGarantie), "DiagFicheCoursOrangeGaranti");
    si(d.Contient(DiagDemiJourneeTravaillee), "DiagFicheCoursViolet");
    si(un(TypeDiagnostics::DeA(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ)),
       "DiagFicheCoursJaune");
    si(d.Contient(DiagJoursEcourtesGarantis), "DiagFicheCoursOrange");
    si(d.Contient(DiagSuccessionMatiere), "DiagFicheCoursBleuClairSucc");
    // Half-board and site images also depend on the database settings passed in, so these
    // diagnostics stay silent where the feature is off.
    si(demiPension && un({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses}),
       "DiagFicheCoursMarronDemiPension");
    si(un(TypeDiagnostics::DeA(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir)), "DiagFicheCoursVert");
    si(sites && un(TypeDiagnostics::DeA(DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesNbTransitions)),
       "DiagFicheCoursRose");
    return images;
}

bool TexteRougeDiagnostic(bool matiere, TypeDiagnostics d)
{
    return matiere ? !(d & MatieresRouges).EstVide() : !(d & OccupationsTrouv).EstVide();
}

// The hard lock is tested first, so it hides the soft one when both are present. An empty name
// means that no padlock is drawn and the text keeps its full width.
std::string VerrouDiagnostic(TypeDiagnostics d)
{
    if (d.Contient(DiagOccupeVerrouilleDure))
        return "VerrouRougePetit";
    if (d.Contient(DiagOccupeVerrouilleSouple))
        return "VerrouVertPetit";
    return {};
}

// ---- The window ------------------------------------------------------------------------------------

TFicheTrouverSolution::TFicheTrouverSolution(TRechercheEnNCoups& modele, QWidget* owner)
    : TQxSkinFormArrondie(owner), FModele(modele)
{
    QWidget* zone = ZoneClient();
    PanelGauche = new TQxSkinPanel(zone);
    GroupBoxCours = new TQxSkinGroupBox(PanelGauche);
    GroupBoxCours->SetCaption(TexteTraduit("FicTrouvCoursAPlacer"));
    MultiListesSolution = new TQxMultiListes(GroupBoxCours);
    GroupBoxPlaces = new TQxSkinGroupBox(PanelGauche);
    GrilleSolution = new TQxCustomGrille(GroupBoxPlaces);
    GrilleSolution->setObjectName(QStringLiteral("GrilleSolution"));
    ConfigurerGrilleSemaine(*GrilleSolution);
    GroupBoxEmploiDuTemps = new TQxSkinGroupBox(zone);
    PanelGrilleZoom = new TQxSkinPanel(GroupBoxEmploiDuTemps);
    GrilleZoom = new TGrilleZoom(PanelGrilleZoom);
    GrilleZoom->Occupe = 1; // read-only: its clicks and commands are ignored
    QFont petite("Arial", 7);
    GrilleZoom->setFont(petite);
    GrilleZoom->SetEpaisseurTitreColonnes(18);
    GrilleZoom->SetMinRowHeight(15);
    // Puts this grid in the register of open grids; the destructor must take the same pointer out
    // again.
    InscrireGrilleOuverte(GrilleZoom, GrilleOuverte::ChercheurSolutions);
    InfoLigne1 = new QLabel(zone);
    InfoLigne2 = new QLabel(zone);
    InfoLigne3 = new QLabel(zone);
    // Without the automatic fill, the background colours that EcrireLigne puts in the palette
    // would not be painted.
    for (QLabel* l : {InfoLigne1, InfoLigne2, InfoLigne3})
        l->setAutoFillBackground(true);
    CheckInit = new TQxSkinCheckBox(zone);
    CheckInit->SetCaption(TexteTraduit("FicTrouvCheckInit"));
    BtnValider = new TQxbsSkinButton(zone);
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->OnClick = [this](QObject*) { BtnAnnulerClick(); };

    GrilleSolution->OnDrawCell = [this](QObject*, QPainter& p, int32_t colonne, int32_t ligne, const QRect& r) {
        GrilleSolutionDrawCell(p, colonne, ligne, r);
    };
    // Tells which half of the cell the pointer is in. For a cell starting at 100 and 40 wide, x =
    // 119 gives 0 and x = 120 gives 1.
    const auto cote = [this](int32_t x, TCoordonneeGrille c) {
        const QRect r = GrilleSolution->RectangleCellule(c);
        return x < r.left() + r.width() / 2 ? 0 : 1;
    };
    GrilleSolution->SurGrilleMouseDown = [this, cote](QObject*, Qt::MouseButton bouton, TShiftState, int32_t x,
                                                      int32_t, TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            GrilleSolutionSurGrilleMouseDown(c.Colonne, c.Ligne, cote(x, c));
    };
    GrilleSolution->SurGrilleMouseMove = [this, cote](QObject*, TShiftState, int32_t x, int32_t, TCoordonneeGrille c) {
        GrilleSolutionSurGrilleMouseMove(c.Colonne, c.Ligne, cote(x, c));
    };
    // The release of whichever button ends the drag, although the left one alone starts it.
    GrilleSolution->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t,
                                              TCoordonneeGrille) { GrilleSolutionSurGrilleMouseUp(); };
    GrilleSolution->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*GrilleSolution, cellule);
    };

    TQxMultiListes* m = MultiListesSolution;
    m->SetListCount(6);
    m->SetVokOptions(static_cast<TVokOptions>(m->VokOptions() & ~(AvecCreation | AvecSuppression | AvecModification)));
    m->SupprimerColonnes();
    // Finds the 1-based number of a list from its widget, since the drawing callbacks receive the
    // widget alone. 0 means that it is none of the six.
    const auto numero = [m](TVokStringList* liste) {
        for (int32_t n = 1; n <= 6; ++n)
            if (m->Liste(n)->Liste() == liste)
                return n;
        return 0;
    };
    // Turns a drawn row into its entry in FLignes by taking off the fixed rows. Title rows become
    // negative and rows past the end fail the upper test; both give a null pointer, so the callers
    // must test it.
    const auto ligneDe = [this, numero](TVokStringList* liste, int32_t ligne) -> const TLigne* {
        const int32_t n = numero(liste);
        if (n == 0)
            return nullptr;
        const auto& lignes = FLignes[size_t(n - 1)];
        ligne -= liste->FixedRows();
        return ligne >= 0 && ligne < int32_t(lignes.size()) ? &lignes[size_t(ligne)] : nullptr;
    };
    // Draws the title row: the kind of the list in the first column, its number of entries in the
    // second, nothing in the third. Columns count from 0 here. Entries are distinct resources, so
    // a resource linked three times counts once.
    const auto titre = [this, numero](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        static const char* Titres[6] = {"FicTrouvMatieres", "FicTrouvProfesseurs", "FicTrouvGroupes",
                                        "FicTrouvClasses",  "FicTrouvParties",     "FicTrouvSalles"};
        const int32_t n = numero(liste);
        QPainter* p = liste->Canvas();
        if (n == 0 || p == nullptr || colonne > 1)
            return;
        p->setFont(QFont("Arial", 7));
        p->setPen(Qt::black);
        if (colonne == 0)
            p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(Titres[n - 1]));
        else
            p->drawText(r, Qt::AlignCenter, QString::number(FLignes[size_t(n - 1)].size()));
    };
    m->AjouterColonne("1", 85, titre, nullptr,
                      [this, ligneDe](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                          const TLigne* l = ligneDe(liste, ligne);
                          QPainter* p = liste->Canvas();
                          if (l == nullptr || p == nullptr)
                              return;
                          p->fillRect(r, Qt::white);
                          // The value 2 asks for the diagnostics of the chosen half, or of all
                          // weeks when the whole slot is chosen.
                          const TypeDiagnostics d = DiagnosticsLigne(*l, 2);
                          QFont f("Arial", 7);
                          f.setBold(true);
                          p->setFont(f);
                          p->setPen(TexteRougeDiagnostic(l->Matiere, d) ? Rouge : QColor(Qt::black));
                          QRect zoneTexte = r.adjusted(2, 0, -2, 0);
                          // The padlock belongs to resources, as the subject row has no occupation
                          // of its own. When its image is found, the text starts after it with a
                          // gap of 2 pixels.
                          if (!l->Matiere) {
                              const std::string verrou = VerrouDiagnostic(d);
                              if (!verrou.empty()) {
                                  const QImage image = ImageRessource(verrou);
                                  if (!image.isNull()) {
                                      p->drawImage(QPoint(zoneTexte.left(), r.top() + (r.height() - image.height()) / 2),
                                                   image);
                                      zoneTexte.setLeft(zoneTexte.left() + image.width() + 2);
                                  }
                              }
                          }
                          p->drawText(zoneTexte, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(l->Texte));
                          // Shows how many links of the course were merged into this row by
                          // RemplirLignes. It is aligned right on the full cell, so the padlock
                          // does not shift it.
                          if (l->NombreSalles > 1)
                              p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight,
                                          QString::number(l->NombreSalles));
                      },
                      nullptr);
    m->AjouterColonne("2", 75, titre, nullptr,
                      [this, ligneDe](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                          const TLigne* l = ligneDe(liste, ligne);
                          QPainter* p = liste->Canvas();
                          if (l == nullptr || p == nullptr)
                              return;
                          p->fillRect(r, Qt::white);
                          // Diagnostics need a place; before the first choice the cell stays
                          // white.
                          if (FModele.PlaceChoisie() < 0)
                              return;
                          const uint8_t demi = FModele.DemiChoisi();
                          const int32_t y = r.top() + (r.height() - 5) / 2;
                          int32_t x = r.left() + 2;
                          // The step of 7 also applies when a square is skipped, so squares and
                          // images keep their columns from row to row. In a cell starting at 0 the
                          // squares stand at 2 and 9, and the images start at 18 whether one
                          // square or two were drawn.
                          for (int32_t h = 0; h < 2; ++h, x += 7) {
                              // A resource shows only the square of the block's half when it has one.
                              if (!l->Matiere && demi != 2 && h != demi)
                                  continue;
                              const QColor c = Couleur(CouleurCarreDiagnostic(l->Matiere, DiagnosticsLigne(*l, h)));
                              p->setPen(Qt::black);
                              // With a one-pixel pen the outline covers 6 by 6 pixels, which
                              // leaves exactly the 4 by 4 interior filled below.
                              p->drawRect(QRect(x, y, 5, 5));
                              if (c.isValid())
                                  p->fillRect(QRect(x + 1, y + 1, 4, 4), c);
                          }
                          const TypeInfosBase& infos = InfosBase();
                          for (const std::string& nom :
                               ImagesDiagnostic(l->Matiere, DiagnosticsLigne(*l, 2), infos.MiJournee.AvecDemiPension,
                                                infos.ParametresSites.ModeSites != 0)) {
                              const QImage image = ImageRessource(nom);
                              // An image that cannot be loaded takes no room, and the next one
                              // moves into its place.
                              if (image.isNull())
                                  continue;
                              p->drawImage(QPoint(x + 2, r.top() + (r.height() - image.height()) / 2), image);
                              x += image.width() + 1;
                          }
                      },
                      nullptr);
    // A blank filler about as wide as the scroll bar; the lower bound of 1 keeps the column width
    // positive.
    m->AjouterColonne("3", std::max(m->LargeurAscenseur() - 2, 1), titre, nullptr,
                      [](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                          if (QPainter* p = liste->Canvas())
                              p->fillRect(r, Qt::white);
                      },
                      nullptr);
    // List 1 holds the subject, which has no timetable, so it is left out. Selected rows count
    // from 1 and FLignes from 0, hence the subtraction.
    m->SurSelection = [this, m](QObject* emetteur) {
        const int32_t n = m->NumeroListe(qobject_cast<QWidget*>(emetteur));
        if (n >= 2 && n <= 6 && m->Liste(n)->NombreLignesSelectionnees() > 0)
            MontrerRessource(n, int32_t(m->Liste(n)->LigneSelectionnee(1)) - 1);
    };
    // A child of the client area rather than of a list, so that it can follow the pointer from the
    // lists to the timetable.
    FEtiquetteGlisse = new QLabel(zone);
    FEtiquetteGlisse->setAutoFillBackground(true);
    FEtiquetteGlisse->hide();
    // The filter goes on the viewports because that is where Qt delivers the mouse events of a
    // scrolling list. List 1 gets none, since a subject cannot be dragged to the timetable.
    for (int32_t n = 2; n <= 6; ++n)
        m->Liste(n)->Liste()->viewport()->installEventFilter(this);
    SetResizeable(true);
    SetClientWidth(900);
    SetClientHeight(560);
    FormResize();
}

TFicheTrouverSolution::~TFicheTrouverSolution()
{
    // Must happen while GrilleZoom still exists: Qt deletes the child widgets after this body has
    // run.
    DesinscrireGrilleOuverte(GrilleZoom);
}

// Adds drag and drop from the resource lists to the timetable on top of the lists' own mouse
// handling. A press stores the list, row and starting point, a move shows the label once the
// pointer has gone far enough, and a release over the timetable shows the resource. FListeGlissee,
// 0 at rest, tells whether a press is being followed.
bool TFicheTrouverSolution::eventFilter(QObject* objet, QEvent* e)
{
    const auto type = e->type();
    int32_t liste = 0;
    if (MultiListesSolution != nullptr && FEtiquetteGlisse != nullptr &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease))
        for (int32_t n = 2; n <= 6 && liste == 0; ++n)
            if (objet == MultiListesSolution->Liste(n)->Liste()->viewport())
                liste = n;
    if (liste == 0)
        return TQxSkinFormArrondie::eventFilter(objet, e);
    auto* souris = static_cast<QMouseEvent*>(e);
    // Screen coordinates are the common ground between the list that receives the events and the
    // timetable that is the target.
    const QPoint ecran = souris->globalPosition().toPoint();
    const bool surGrille = GrilleZoom->rect().contains(GrilleZoom->mapFromGlobal(ecran));
    if (type == QEvent::MouseButtonPress && souris->button() == Qt::LeftButton) {
        TVokStringList* l = MultiListesSolution->Liste(liste)->Liste();
        const QPoint p = souris->position().toPoint();
        FListeGlissee = liste;
        // The result can be negative on a title row or too large below the last entry. It is
        // stored as it is and checked during the move.
        FLigneGlissee = l->CelluleAuPoint(p.x(), p.y()).Y - l->FixedRows();
        FDepartGlisse = ecran;
    } else if (type == QEvent::MouseMove && FListeGlissee != 0 && (souris->buttons() & Qt::LeftButton)) {
        const auto& lignes = FLignes[size_t(FListeGlissee - 1)];
        // A movement shorter than Qt's drag distance remains a plain click, so a small tremor does
        // not show the label.
        if (FLigneGlissee < 0 || FLigneGlissee >= int32_t(lignes.size()) ||
            (ecran - FDepartGlisse).manhattanLength() < QApplication::startDragDistance())
            return false;
        QPalette p = FEtiquetteGlisse->palette();
        // Green announces that a release here shows the resource, red that it does nothing.
        p.setColor(QPalette::Window, surGrille ? Vert : Rouge);
        p.setColor(QPalette::WindowText, Qt::white);
        FEtiquetteGlisse->setPalette(p);
        FEtiquetteGlisse->setText(QString::fromStdString(lignes[size_t(FLigneGlissee)].Texte));
        FEtiquetteGlisse->adjustSize();
        FEtiquetteGlisse->move(ZoneClient()->mapFromGlobal(ecran) + QPoint(12, 4));
        FEtiquetteGlisse->show();
        FEtiquetteGlisse->raise();
    } else if (type == QEvent::MouseButtonRelease && FListeGlissee != 0) {
        // The visible label is the proof that a real drag took place. It must be read before the
        // label is hidden on the next line.
        const bool glisse = FEtiquetteGlisse->isVisible();
        FEtiquetteGlisse->hide();
        // Copied first, because the drag state is reset before MontrerRessource uses the list and
        // the row.
        const int32_t n = FListeGlissee, ligne = FLigneGlissee;
        FListeGlissee = 0;
        FLigneGlissee = -1;
        if (glisse && surGrille)
            MontrerRessource(n, ligne);
    }
    // The event is not consumed, so the list still does its own selection with the same press and
    // release.
    return false;
}

// Numbers outside 1 to 3 give a null pointer, which lets EcrireLigne ignore them.
QLabel* TFicheTrouverSolution::InfoLigne(int32_t n) const
{
    return n == 1 ? InfoLigne1 : n == 2 ? InfoLigne2 : n == 3 ? InfoLigne3 : nullptr;
}

void TFicheTrouverSolution::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    FormResize();
}

// Lays out by hand: course and places on the left, timetable on the right, and under it the three
// lines, the check box and the buttons. At 900 by 560 the left part is 225 wide, the bottom strip
// takes 124, the timetable box is 430 high, and the information lines start at 442, 460 and 478.
void TFicheTrouverSolution::FormResize()
{
    const int32_t l = ZoneClient()->width(), h = ZoneClient()->height();
    const int32_t marge = 6, ligne = 18, boutons = 28;
    const int32_t gauche = std::max(l / 4, 180);
    PanelGauche->setGeometry(0, 0, gauche, h);
    const int32_t hCours = (h - 2 * marge) / 2;
    GroupBoxCours->setGeometry(marge, marge, gauche - 2 * marge, hCours);
    MultiListesSolution->setGeometry(6, 18, GroupBoxCours->width() - 12, GroupBoxCours->height() - 24);
    // The first column takes what the other two leave, less 4 pixels, but not below 40 so that
    // names keep some room.
    MultiListesSolution->RetaillerColonne(
        1, std::max(MultiListesSolution->width() - MultiListesSolution->LargeurColonne(2) -
                        MultiListesSolution->LargeurColonne(3) - 4,
                    40));
    GroupBoxPlaces->setGeometry(marge, marge + hCours, gauche - 2 * marge, h - 2 * marge - hCours);
    GrilleSolution->setGeometry(6, 18, GroupBoxPlaces->width() - 12, GroupBoxPlaces->height() - 24);
    // The places grid's font: 7, one more when tall, one less without the large fonts.
    QFont f("Arial", 7 + (GrilleSolution->height() > 250 ? 1 : 0) - 1);
    GrilleSolution->setFont(f);
    const int32_t droite = l - gauche - marge;
    const int32_t bas = 3 * ligne + ligne + boutons + 4 * marge;
    GroupBoxEmploiDuTemps->setGeometry(gauche, marge, droite, h - bas - marge);
    PanelGrilleZoom->setGeometry(6, 18, GroupBoxEmploiDuTemps->width() - 12, GroupBoxEmploiDuTemps->height() - 24);
    GrilleZoom->setGeometry(0, 0, PanelGrilleZoom->width(), PanelGrilleZoom->height());
    // Done after the grid has its new size, and again at each resize.
    ConfigurerGrilleSemaine(*GrilleZoom);
    int32_t y = h - bas + marge;
    for (int32_t n = 1; n <= 3; ++n, y += ligne)
        InfoLigne(n)->setGeometry(gauche, y, droite, ligne);
    CheckInit->setGeometry(gauche, y + marge, droite / 2, ligne);
    BtnValider->setGeometry(l - marge - 110, h - marge - 24, 110, 24);
    BtnAnnuler->setGeometry(l - 2 * marge - 220, h - marge - 24, 110, 24);
}

void TFicheTrouverSolution::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // FOuverte keeps a repeated show event from restarting the model while a session is open.
    if (!FOuverte)
        FormShow();
}

void TFicheTrouverSolution::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    // The end of the session hangs on the hide event, so the buttons need no more than hide() to
    // run FormHide. The flag makes it run once per session.
    if (FOuverte)
        FormHide();
}

void TFicheTrouverSolution::FormShow()
{
    FOuverte = true;
    // Automatic saves stay suspended as long as this object lives, that is until FormHide resets
    // it. The trial placements made in between fall within that time.
    FPauseSauvegardes = std::make_unique<SauvegardeAutoSuspendue>();
    const CrochetsFenetreGrilleZoom& k = CrochetsDeFenetreGrilleZoom();
    // The hooks are optional, so each is tested before it is called.
    if (k.MasquerFicheCours)
        k.MasquerFicheCours();
    // Starts the session again with the number of steps the model already has, before anything is
    // read for display.
    FModele.Commencer(FModele.NombreCoups());
    const uint32_t n = FModele.NombreCoups();
    SetCaption(TexteTraduit("FicTrouvTrouverSolutionEn") + " " + QString::number(n) + " " +
               TexteTraduit(n < 2 ? "FicTrouvcoup" : "FicTrouvcoups"));
    for (int32_t i = 1; i <= 3; ++i)
        EcrireLigne(i, {}, Qt::black, Qt::white);
    MontrerNiveau(false);
}

void TFicheTrouverSolution::FormHide()
{
    FOuverte = false;
    FModele.Terminer();
    // Released after Terminer, so that automatic saves are still suspended while the model ends
    // its session.
    FPauseSauvegardes.reset();
    // The course list selects the course to place and is drawn again.
    const CrochetsCommandesGrille& liste = CrochetsDesCommandesGrille();
    // Level 0 carries the course the user asked to place. It is read after Terminer, so the model
    // must still hold it at that point; with 0 the selection is left alone.
    if (const uint32_t cours = FModele.Niveau(0).CoursDuNiveau; cours != 0 && liste.SelectionListeCours)
        liste.SelectionListeCours({cours});
    if (liste.ActualiserListeCours)
        liste.ActualiserListeCours();
    RafraichirAffichageCourant();
    if (const auto& restaurer = CrochetsDeFenetreGrilleZoom().AfficherMasqueCours)
        restaurer();
}

// The course of the level shown: its resources, the timetable of its first one, the grid of its places.
void TFicheTrouverSolution::MontrerNiveau(bool depuisPlacement)
{
    // Comes first, because the choice of the timetable and the size of the lists both depend on
    // these rows.
    RemplirLignes();
    uint8_t genre = 0;
    uint32_t ressource = 0;
    // Takes the first entry of the first non-empty list, so a teacher comes before a group and a
    // room comes last. A course without resources leaves 0, and AfficherRessource then shows no
    // timetable.
    for (int32_t liste = 2; liste <= 6 && ressource == 0; ++liste)
        if (!FLignes[size_t(liste - 1)].empty()) {
            genre = FLignes[size_t(liste - 1)].front().Genre;
            ressource = FLignes[size_t(liste - 1)].front().Ressource;
        }
    AfficherRessource(genre, ressource);
    if (depuisPlacement) {
        const int32_t quitte = FModele.NiveauCourant() - 1;
        if (quitte >= 1)
            EcrireLigne(quitte, TexteCours(FModele.Niveau(quitte).CoursDuNiveau), Qt::white, QColor(0x00, 0x00, 0xA0));
        if (FModele.NiveauCourant() <= 3)
            EcrireLigne(FModele.NiveauCourant(), {}, Qt::black, Qt::white);
    }
    for (int32_t i = FModele.NiveauCourant() + 1; i <= 3; ++i)
        EcrireLigne(i, {}, Qt::black, Qt::white);
    MontrerBloc();
    ActualiserTitres();
    ActualiserListes();
    ActualiserBoutons();
    GrilleSolution->RafraichirGrille();
}

void TFicheTrouverSolution::RemplirLignes()
{
    // Cleared before the early returns, so that a course that cannot be read leaves empty lists
    // rather than those of the previous level.
    for (auto& l : FLignes)
        l.clear();
    const uint32_t cours = FModele.NiveauActuel().CoursDuNiveau;
    TCours* c = TableCoursCourante();
    if (c == nullptr || cours == 0)
        return;
    XiPositionGuard garde(c);
    // The record must be current before the subject's text is built, as TexteMatiereCoursCourant
    // takes no course number.
    if (!XiLireArticle(c, cours))
        return;
    TLigne matiere;
    matiere.Matiere = true;
    TexteMatiereCoursCourant(matiere.Texte);
    static const char* Modalites[5] = {"", " (S)", " (O)", " (F)", " (N)"};
    // Values 1 to 4 have a suffix; the test also keeps other values from reading outside the
    // array.
    if (c->ModaliteDElection >= 1 && c->ModaliteDElection <= 4)
        matiere.Texte += Modalites[c->ModaliteDElection];
    FLignes[0].push_back(matiere);
    void* h = cadre::Handle(TableRelationCoursRessource);
    XiPositionGuard gardeRelations(h);
    for (uint32_t r : RelationsDuCours(cours)) {
        if (!XiLireArticle(h, r))
            continue;
        const TRelationCoursRessource* rel = RelationCoursRessourceCourante();
        // Besides dropping empty links, this keeps the index below within the lists: kinds 0 to 4
        // go to FLignes[1] to FLignes[5], index 0 being the subject.
        if (rel->GenreRessource > 4 || rel->Ressource == 0)
            continue;
        TLigne l;
        l.Genre = rel->GenreRessource;
        l.Ressource = rel->Ressource;
        l.Texte = NomRessourceEx(rel->GenreRessource, rel->Ressource, 0, 0);
        auto& liste = FLignes[size_t(rel->GenreRessource + 1)];
        // Links to the same resource share one row and raise its counter: three links to one room
        // give one row marked 3. Comparing the resource number is enough, because each list holds
        // a single kind.
        const auto meme = std::find_if(liste.begin(), liste.end(),
                                       [&l](const TLigne& x) { return x.Ressource == l.Ressource; });
        if (meme != liste.end()) {
            ++meme->NombreSalles;
            continue;
        }
        l.NombreSalles = 1;
        liste.push_back(l);
    }
}

// Reads the diagnostics at the chosen place, for half 0, half 1 or, with 2, the half chosen in the
// model. If the model holds half 1, a call with 2 looks at the Q2 weeks; if it holds 2, at all
// weeks. Without a choice or without diagnostics the result is empty, which the drawing code shows
// as no mark.
TypeDiagnostics TFicheTrouverSolution::DiagnosticsLigne(const TLigne& l, int32_t demi) const
{
    const TDiagnostics* d = ContextePlacement().Diagnostics;
    if (d == nullptr || FModele.PlaceChoisie() < 0)
        return {};
    const uint32_t place = uint32_t(FModele.PlaceChoisie());
    const TypeDomaineHebdomadaire semaines = SemainesDemi(demi == 2 ? FModele.DemiChoisi() : demi);
    if (l.Matiere)
        return d->DiagnosticsALaPlace(semaines, place, DiagnosticsTous);
    return d->DiagnosticsRessourceALaPlace(l.Genre, l.Ressource, semaines, place);
}

void TFicheTrouverSolution::ActualiserListes()
{
    // One row more than the entries, for the title row: a list of three resources gets four rows.
    for (int32_t n = 1; n <= 6; ++n)
        MultiListesSolution->ChangerNombreLignes(n, int32_t(FLignes[size_t(n - 1)].size()) + 1);
    MultiListesSolution->Disposer();
    MultiListesSolution->RafraichirListes();
}

void TFicheTrouverSolution::ActualiserTitres()
{
    // Kinds 2 and 3 share the wording for a class. Values above 4 are brought back to 4 before
    // they index the array.
    static const char* DeGenre[5] = {"FicTrouvDuProfesseur", "FicTrouvDuGroupe", "FicTrouvDeLaClasse",
                                     "FicTrouvDeLaClasse", "FicTrouvDeLaSalle"};
    QString titre = TexteTraduit("FicTrouvEmploiDuTemps");
    if (FRessourceAffichee != 0)
        titre += " " + TexteTraduit(DeGenre[std::min<uint8_t>(FGenreAffiche, 4)]) + " " +
                 QString::fromStdString(NomRessourceEx(FGenreAffiche, FRessourceAffichee, 0, 0));
    GroupBoxEmploiDuTemps->SetCaption(titre);
    GroupBoxPlaces->SetCaption(TexteTraduit(FModele.NiveauActuel().PlacesLibres ? "FicTrouvPlacesLibre"
                                                                          : "FicTrouvPlacesPossibles"));
}

void TFicheTrouverSolution::ActualiserBoutons()
{
    // At level 0 there is nothing to step back from, so the same button closes the form;
    // BtnAnnulerClick makes the same test.
    if (FModele.NiveauCourant() == 0)
        BtnAnnuler->SetCaption(TexteTraduit("FicTrouvBoutonAnnuler"));
    else
        BtnAnnuler->SetCaption(TexteTraduit("FicTrouvBoutonRetour"));
    BtnValider->SetCaption(TexteTraduit(FModele.PlacerTermine() ? "FicTrouvValider" : "FicTrouvBoutonPlacer"));
    // Without a chosen place there is nothing to place; BtnValiderClick repeats the test for
    // itself.
    BtnValider->setEnabled(FModele.PlaceChoisie() >= 0);
}

void TFicheTrouverSolution::AfficherRessource(uint8_t genre, uint32_t ressource)
{
    FGenreAffiche = genre;
    FRessourceAffichee = ressource;
    // Type, resource and weeks are set before the days are recalculated from them. The block comes
    // after, as MontrerBloc attaches it to one of the grid's days.
    GrilleZoom->FixerTypeGrille(ressource == 0 ? TypeGrille::Aucun : GenreVersTypeGrille(genre));
    GrilleZoom->FixerRessourceGrille(ressource);
    GrilleZoom->ChangerDomaine(SemainesPeriodeActive());
    GrilleZoom->RecalculerJournees();
    MontrerBloc();
    ActualiserTitres();
}

// The course's block at the chosen place and half; none without a choice.
void TFicheTrouverSolution::MontrerBloc()
{
    TBloc* s = GrilleZoom->BlocSelection();
    if (s == nullptr)
        return;
    // Hidden and emptied before the tests, so each early return below leaves no block from an
    // earlier choice.
    s->Montrer(false);
    s->Vider();
    const uint32_t cours = FModele.NiveauActuel().CoursDuNiveau;
    if (FModele.PlaceChoisie() < 0 || cours == 0)
        return;
    const uint32_t place = uint32_t(FModele.PlaceChoisie());
    // The quotient is the day and the remainder the slot. With 10 places per day, place 23 is day
    // 2, slot 3.
    TVokJourneeRessource* j = GrilleZoom->Journee(int32_t(place / PlacesParJourT()));
    if (j == nullptr || TableCoursCourante() == nullptr)
        return;
    uint32_t duree = 1;
    // A course that cannot be read, or whose duration is 0, is shown one slot long.
    if (TCours c{}; LireCours(cours, c))
        duree = std::max(c.Duree, 1u);
    s->FixerJournee(j);
    s->AjouterCours(cours);
    s->FixerDuree(duree);
    s->FixerSemaine(FModele.DemiChoisi());
    s->FixerPlace(place);
    // Made visible once day, course, duration, half and place are all set, so it does not appear
    // half configured.
    s->Montrer(true);
}

void TFicheTrouverSolution::MontrerRessource(int32_t liste, int32_t ligne)
{
    // Callers pass rows straight from a selection or a drag, so the bounds are checked here. List
    // 1 is refused because the subject is not a resource.
    if (liste < 2 || liste > 6 || ligne < 0 || ligne >= int32_t(FLignes[size_t(liste - 1)].size()))
        return;
    const TLigne& l = FLignes[size_t(liste - 1)][size_t(ligne)];
    AfficherRessource(l.Genre, l.Ressource);
}

// Builds the text of an information line: week letter, times, subject, then the resources
// separated by slashes. The result is empty when the course cannot be read.
std::string TFicheTrouverSolution::TexteCours(uint32_t cours) const
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return {};
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return {};
    std::string texte;
    // The week letter is added while steps remain; once the current level reaches the number of
    // steps it is left out.
    if (uint32_t(FModele.NiveauCourant()) < FModele.NombreCoups()) {
        if (c->Periode == PeriodeCours::SemaineA)
            texte = TraduireCle("FicTrouvA");
        else if (c->Periode == PeriodeCours::SemaineB)
            texte = TraduireCle("FicTrouvB");
    }
    const uint32_t ppj = PlacesParJourT();
    // An unplaced course has no times, and its text then goes straight to the subject.
    if (c->Place < NONPLACE()) {
        // With 10 places per day, place 23 and duration 2 give slots 3 and 5, both written as slot
        // starts. Place 28 gives 8 and 10; slot 10 does not exist in the day, so the end time of
        // slot 9 is written instead.
        const uint32_t debut = c->Place % ppj, fin = debut + std::max(c->Duree, 1u);
        texte += TexteHoraire(GenreHoraireDebut, int(debut)) + "-" +
                 (fin < ppj ? TexteHoraire(GenreHoraireDebut, int(fin)) : TexteHoraire(GenreHoraireFin, int(fin - 1)));
    }
    std::string matiere;
    TexteMatiereCoursCourant(matiere);
    texte += " " + matiere;
    void* h = cadre::Handle(TableRelationCoursRessource);
    XiPositionGuard gardeRelations(h);
    for (uint32_t r : RelationsDuCours(cours)) {
        if (!XiLireArticle(h, r))
            continue;
        const TRelationCoursRessource* rel = RelationCoursRessourceCourante();
        if (rel->GenreRessource > 4 || rel->Ressource == 0)
            continue;
        // Teachers go through their own name function, while the other kinds use the same one as
        // the lists.
        texte += "/" + (rel->GenreRessource == 0 ? NomCompletProfesseur(rel->Ressource, 2)
                                                 : NomRessourceEx(rel->GenreRessource, rel->Ressource, 0, 0));
    }
    return texte;
}

void TFicheTrouverSolution::EcrireLigne(int32_t n, const std::string& texte, const QColor& encre, const QColor& fond)
{
    QLabel* l = InfoLigne(n);
    // Callers may pass level numbers without a line of their own; these are ignored.
    if (l == nullptr)
        return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, encre);
    p.setColor(QPalette::Window, fond);
    l->setPalette(p);
    // Shortened to the line's width, ".." marking the cut.
    QString t = QString::fromStdString(texte);
    const QFontMetrics m(l->font());
    // A margin of 4 pixels is kept, and at least 10 in case the label has hardly any width yet.
    const int32_t largeur = std::max(l->width() - 4, 10);
    if (m.horizontalAdvance(t) > largeur) {
        // Measured with the two dots included, so the final text fits as well. The test for an
        // empty text ends the loop when even the dots are too wide.
        while (!t.isEmpty() && m.horizontalAdvance(t + "..") > largeur)
            t.chop(1);
        t += "..";
    }
    l->setText(t);
}

void TFicheTrouverSolution::MontrerCoursADeplacer()
{
    const int32_t niveau = FModele.NiveauCourant();
    // Cleared first, because the new choice may move fewer courses than the last one and would
    // leave old lines below.
    for (int32_t i = niveau + 1; i <= 3; ++i)
        EcrireLigne(i, {}, Qt::black, Qt::white);
    if (!FModele.MontrerCoursADeplacer())
        return;
    const std::vector<uint32_t>& liste = FModele.ListeChoisie();
    TCours* c = TableCoursCourante();
    for (int32_t i = 1; i <= 3 && niveau + i <= 3; ++i) {
        if (size_t(i) > liste.size())
            break;
        const uint32_t v = liste[size_t(i - 1)];
        // These two values are not course numbers and must not reach XiLireArticle.
        if (v == ValeurUnCoup1 || v == ValeurUnCoup2) {
            EcrireLigne(niveau + i, "==> 1", Qt::black, Qt::white);
            continue;
        }
        bool rouge = false;
        if (c != nullptr) {
            XiPositionGuard garde(c);
            // Courses in these two states stand out in red among those that would be moved.
            if (XiLireArticle(c, v))
                rouge = c->Etat == EtatCours::Impose || c->Etat == EtatCours::ToujoursPose;
        }
        EcrireLigne(niveau + i, TexteCours(v), rouge ? Rouge : QColor(Qt::black), Qt::white);
    }
}

void TFicheTrouverSolution::GrilleSolutionDrawCell(QPainter& peintre, int32_t jour, int32_t creneau, const QRect& rect)
{
    const uint32_t ppj = PlacesParJourT();
    // Cells outside the day are left unpainted, as their slot would otherwise be taken for a place
    // of the next day.
    if (jour < 0 || creneau < 0 || uint32_t(creneau) >= ppj)
        return;
    const uint32_t place = uint32_t(jour) * ppj + uint32_t(creneau);
    peintre.fillRect(rect, Gris);
    bool gauche = false, droite = false, entiere = false;
    FModele.RemplissageCellule(place, gauche, droite, entiere);
    const QColor couleur = FModele.NiveauActuel().PlacesLibres ? QColor(Qt::white) : FondJaune;
    // The right edge of a QRect is inclusive, hence the -1. For a cell starting at 0 and 9 wide,
    // the halves cover 0 to 3 and 4 to 8, without gap or overlap.
    QRect g = rect, d = rect;
    g.setRight(rect.left() + rect.width() / 2 - 1);
    d.setLeft(rect.left() + rect.width() / 2);
    if (entiere)
        peintre.fillRect(rect, couleur);
    else {
        if (gauche)
            peintre.fillRect(g, couleur);
        if (droite)
            peintre.fillRect(d, couleur);
    }
    // Painted last so that the choice covers the colour of a possible place. It fills the half
    // concerned, or the whole cell for 2.
    if (FModele.PlaceChoisie() == int32_t(place)) {
        const uint8_t demi = FModele.DemiChoisi();
        peintre.fillRect(demi == 2 ? rect : demi == 0 ? g : d, Rouge);
    }
}

// Turns a click into a choice in the model and then refreshes what depends on it. The result is
// false when the cell is outside the week or the model refuses the place; the former choice and
// its display then stay as they were.
bool TFicheTrouverSolution::Choisir(int32_t jour, int32_t creneau, int32_t cote)
{
    const uint32_t ppj = PlacesParJourT();
    if (jour < 0 || creneau < 0 || uint32_t(creneau) >= ppj || jour >= std::max(InfosBase().NombreJours, 1))
        return false;
    const uint32_t place = uint32_t(jour) * ppj + uint32_t(creneau);
    const uint8_t demi = FModele.DemiPourClic(cote);
    // A drag sends many moves within one cell; this test spares the model and the display a new
    // calculation for each of them.
    if (FModele.PlaceChoisie() == int32_t(place) && FModele.DemiChoisi() == demi)
        return true;
    if (!FModele.ChoisirPlace(place, demi))
        return false;
    // From here on the model holds the new choice, which all of these calls read.
    MontrerBloc();
    MontrerCoursADeplacer();
    ActualiserListes();
    ActualiserBoutons();
    GrilleSolution->RafraichirGrille();
    return true;
}

void TFicheTrouverSolution::GrilleSolutionSurGrilleMouseDown(int32_t jour, int32_t creneau, int32_t cote)
{
    FSourisEnfoncee = true;
    Choisir(jour, creneau, cote);
}

void TFicheTrouverSolution::GrilleSolutionSurGrilleMouseMove(int32_t jour, int32_t creneau, int32_t cote)
{
    // With the button held down, the choice follows the pointer from cell to cell.
    if (FSourisEnfoncee)
        Choisir(jour, creneau, cote);
}

void TFicheTrouverSolution::GrilleSolutionSurGrilleMouseUp() { FSourisEnfoncee = false; }

void TFicheTrouverSolution::BtnValiderClick()
{
    if (FModele.PlaceChoisie() < 0)
        return;
    // Read before it is cleared: a tick counts for one placement and has to be set again for the
    // next.
    const bool reinitialiser = CheckInit->Checked();
    CheckInit->SetChecked(false);
    // The course and the list of those to move are taken before Placer, which can change the level
    // they are read from.
    const uint32_t cours = FModele.NiveauActuel().CoursDuNiveau;
    const std::vector<uint32_t> avant = FModele.ListeChoisie();
    bool fermer = false;
    ExecuterSousPatience(TraduireCle("FicTrouvTraitementEnCours"), [&] {
        // The preview block is hidden before the real course is drawn in the grids.
        GrilleZoom->BlocSelection()->Montrer(false);
        fermer = FModele.Placer(reinitialiser);
        MettreAJourCoursDansLesGrilles(cours, true);
        // The displaced courses are updated as not placed, the course itself as placed. Special
        // entries of the list, from PremiereValeurNonCours up, are not courses and are skipped.
        for (uint32_t v : avant)
            if (v < PremiereValeurNonCours)
                MettreAJourCoursDansLesGrilles(v, false);
    });
    if (FModele.NonExtraitDeplace())
        InvaliderDureesCours();
    if (fermer) {
        FModele.EvaluerCoursMontre();
        // Hiding runs FormHide through the hide event, which ends the model's session; the
        // evaluation just above therefore comes before it. done() is left for the modal case,
        // where it gives the result to the waiting caller.
        hide();
        if (isModal())
            done(Accepted);
        return;
    }
    // The search goes on with another course; true asks for the trace of the level just left.
    MontrerNiveau(true);
}

void TFicheTrouverSolution::BtnAnnulerClick()
{
    if (FModele.NiveauCourant() == 0) {
        hide();
        if (isModal())
            done(Rejected);
        return;
    }
    // Every course of the chain before the step back: those it moves are among them.
    std::vector<uint32_t> deplaces;
    for (int32_t i = 0; i < NombreNiveauxRecherche; ++i)
        if (const uint32_t c = FModele.Niveau(i).CoursDuNiveau; c != 0)
            deplaces.push_back(c);
    // The list above is built before this call, because going back changes the levels it is read
    // from.
    ExecuterSousPatience(TraduireCle("FicTrouvAnnulationEnCours"), [&] { FModele.Reculer(); });
    // The state is read after the step back, since a course of the chain can be placed or unplaced
    // by then.
    for (uint32_t cours : deplaces)
        MettreAJourCoursDansLesGrilles(cours, EstPlaceT(cours));
    const int32_t niveau = FModele.NiveauCourant();
    for (int32_t i = std::max(niveau, 1); i <= 3; ++i)
        EcrireLigne(i, {}, Qt::black, Qt::white);
    MontrerNiveau(false);
}

// ---- The entry --------------------------------------------------------------------------------------

bool ChercherSolutionEnNCoups(int32_t n)
{
    TCours* c = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    // Without a readable current course there is nothing to search, and the result is false.
    if (c == nullptr || cours == 0 || !XiLireArticle(c, cours))
        return false;
    // Works on the current record, so the course must have been read just before.
    const TypeDomaineHebdomadaire semaines = SemainesEffectivesCoursCourant(SemainesPeriodeActive(), false, true);
    const CrochetsSemainesCours& absences = CrochetsDesSemainesCours();
    if (absences.CoursAnnuleOuRemplaceDansSemaines && absences.CoursAnnuleOuRemplaceDansSemaines(cours, semaines)) {
        // The message mentions the active period when it is narrower than weeks 1 to 52, to show
        // that the deletion concerns those weeks.
        const std::string precision = SemainesPeriodeActive() == TypeDomaineHebdomadaire::DeA(1, 52)
                                          ? std::string()
                                          : " " + TraduireCle("FicCalcuPeriodeActive");
        // A refusal leaves everything as it was and returns true although no search has run. The
        // caller cannot take true as proof that a solution was found.
        if (AfficherMessage(true, TraduireCle("FicTrouvConfirmSuppressionAmenagements"),
                            TraduireCleFormat("WinConstSuppressionAmenagements", {precision}), true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
            return true;
        if (absences.SupprimerAmenagementsCours)
            absences.SupprimerAmenagementsCours(cours, semaines);
        ChercherCours(cours);
    }
    // Declared outside the block of the form, which keeps a reference to it, so the model outlives
    // the window.
    TRechercheEnNCoups modele(ContextePlacement());
    // Held between 1 and 3, the number of information lines in the form: 0 becomes 1 and 7 becomes
    // 3.
    const uint32_t coups = uint32_t(std::clamp(n, 1, 3));
    ExecuterSousPatience(TraduireCle("FicTrouvTraitementEnCours"), [&] {
        modele.LancerRechercheCours(cours, coups);
    });
    const bool trouve = modele.Trouve();
    if (trouve) {
        // The levels must be ready before the form is built, as its constructor already draws on
        // the model through the reference it receives.
        modele.Commencer(coups);
        TFicheTrouverSolution fiche(modele, QApplication::activeWindow());
        fiche.AfficherModal();
    }
    // Runs whether or not a solution was found, after the form has closed and been destroyed.
    if (const auto& toutes = CrochetsDuCalcul().AppliquerToutesLesAbsences)
        toutes();
    return trouve;
}
