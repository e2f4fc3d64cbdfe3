/*
 * Shows, on a grid of days by places, where the councils selected in the planning are unavailable,
 * and lets a mouse drag change it. Actualiser reads the current session and the planning's shared
 * occupation, lays out the grid and copies the selected councils; painting then looks up each
 * cell's flags in that occupation. A drag first changes only those shared flags, always starting
 * again from a copy taken at the press. The councils themselves are written at the release, after
 * which the occupation is calculated again. Flags count only while the occupation belongs to the
 * displayed session, so a session change must go through Actualiser.
 */
#include "councils/ui/FicheAffichageIndispoConseil.h"

#include "controls/base/ImagesApplication.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/IntervallesIndisponibilite.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "lists/ui/FicheAffEleves.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>
#include <cmath>

namespace fiche_indispo_conseil {

// A QPointer turns null by itself when the display is destroyed, so the accessors below never
// return a dead object.
QPointer<TFormAffichageVOK> Instance;
constexpr int32_t HauteurBandeau = 24;
// Caps both the width and the height of the grid in Disposer.
constexpr int32_t LargeurMaximale = 500;
namespace V = ValeurPlaceConseil;
constexpr uint32_t Bit29 = 1u << 29;
// The two bits a drag sets or clears together. With several councils selected, both are needed for
// a plain red cell; the first one alone gives red hatching.
constexpr uint32_t Marque = V::ConseilIndisponible | V::TousIndisponibles;

bool PetitEcran()
{
    // Without a primary screen the answer is false, so the normal row heights apply.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr && ecran->geometry().width() < 800;
}

const QImage& ImageFicheCours()
{
    // Loaded on the first call and kept, since painting asks for it for every cell of the course.
    static const QImage image = ImageRessource("FicheCours");
    return image;
}

} // namespace fiche_indispo_conseil
namespace fic = fiche_indispo_conseil;

// Depends on its arguments alone. With no council selected neither branch runs, and the cell keeps
// the grid colour without hatching.
TPeintureCelluleIndispo PeintureCelluleIndispoConseil(uint32_t f, size_t conseils, TColor couleurGrille)
{
    namespace V = ValeurPlaceConseil;
    TPeintureCelluleIndispo p{couleurGrille, 0, 0, 0};
    const bool b30 = (f & V::ConseilIndisponible) != 0, b29 = (f & fic::Bit29) != 0,
               b28 = (f & V::ParticipantIndisponible) != 0, b26 = (f & V::TousIndisponibles) != 0;
    const auto hachure = [&](int32_t pas, TColor a, TColor b) {
        p.Pas = pas;
        p.Hachure = a;
        p.HachureSuivante = b;
    };
    // For a single council red wins over green, and the white hatching is laid over whichever fill
    // was chosen. The TousIndisponibles bit plays no part here.
    if (conseils == 1) {
        p.Fond = b30 ? CouleurRouge() : b29 ? CouleurVerte() : couleurGrille;
        if (b28)
            hachure(10, clWhite, clWhite);
    } else if (conseils > 1) {
        // With several councils the TousIndisponibles bit separates a plain fill from hatching,
        // and red is tested before green. For two councils, ConseilIndisponible alone gives red
        // lines every 10 pixels on the grid colour; with TousIndisponibles added, the cell is
        // filled red. TousIndisponibles with neither of the other two bits gives lines every 7
        // pixels alternating lime and red.
        if (b30 && b26)
            p.Fond = CouleurRouge();
        else if (b30)
            hachure(10, clRed, clRed);
        else if (b29 && b26)
            p.Fond = CouleurVerte();
        else if (b29)
            hachure(10, clLime, clLime);
        else if (b26)
            hachure(7, clLime, clRed);
    }
    return p;
}

void MettreEnPageGrilleIndispoConseil(TQxCustomGrille& g, uint32_t session, int32_t largeur)
{
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    police.setPointSize(PolicesAgrandies() ? 7 : 6);
    g.setFont(police);
    g.SetEpaisseurTitreColonnes(26);
    g.SetEpaisseurTitreLignes(45);
    g.SetMargeDroite(2);
    g.SetMargeBasse(8);
    const bool avecSession = session != 0 && ExisteSessionConseil(session);
    TCadreLibelles::TTitres lignes;
    QStringList colonnes;
    // The layout without a session: 20 rows, 6 columns and 2 cells per line, with empty titles.
    // The session's own values replace all three below, bounded so that the row and column counts
    // are not negative and a line has at least one cell.
    int32_t nombreLignes = 20, nombreColonnes = 6, cellules = 2;
    if (avecSession) {
        const TSessionConseil s = ValeursSessionConseil(session);
        nombreLignes = std::max(s.DureeParJour, 0);
        nombreColonnes = std::max(s.JoursDansSession, 0);
        cellules = std::max(s.PlacesParSequence, 1);
        std::vector<double> jours;
        JoursOuvresDeSession(session, jours);
        const TFormatSettings& format = FormatSettings();
        for (const double jour : jours) {
            // DayOfWeek counts from 1 and the names from 0, hence the subtraction. The title is
            // the capital initial and the day of the month on two digits: a day named "mon" on the
            // 5th reads "M 05".
            const QString nom = QString::fromStdString(format.ShortDayNames[size_t(DayOfWeek(jour) - 1)]);
            colonnes << nom.left(1).toUpper() + QStringLiteral(" %1").arg(DayOf(jour), 2, 10, QLatin1Char('0'));
        }
        lignes = TitresLignesSessionConseil(session, nombreLignes, cellules);
    } else {
        lignes.resize(size_t(nombreLignes + 1));
    }
    g.SetRowCount(nombreLignes);
    g.SetColCount(nombreColonnes);
    g.SetVisibleRow(nombreLignes);
    // Up to five days, or without a session, six columns are made visible. Beyond that each day
    // needs about 50 pixels: 8 days on a width of 320 show 320 / 50 = 6 columns, and on 500 all 8.
    g.SetVisibleCol(!avecSession || nombreColonnes <= 5 ? 6 : std::min(nombreColonnes, std::max(largeur / 50, 1)));
    g.SetCellulesParLigne(cellules);
    g.SetTitreLignes(std::move(lignes));
    g.SetTitreColonnes(colonnes);
    const bool petit = fic::PetitEcran();
    // The more cells a line is divided into, the lower each row: on a normal screen 30 pixels for
    // one cell, 15 for two, 8 for four. A count not listed, such as 3, keeps the height used for
    // two.
    int32_t hauteur = petit ? 11 : 15;
    switch (cellules) {
    case 1: hauteur = petit ? 22 : 30; break;
    case 2: hauteur = petit ? 11 : 15; break;
    case 4: hauteur = petit ? 6 : 8; break;
    case 6: hauteur = petit ? 5 : 7; break;
    default: break;
    }
    g.SetMinRowHeight(hauteur);
    g.SetTitreLignesTransparent(true);
    g.SetTitreColonnesTransparent(false);
}

TFicheAffichageIndispoConseil* FicheAffichageIndispoConseil()
{
    return qobject_cast<TFicheAffichageIndispoConseil*>(fic::Instance.data());
}

bool IndispoConseilAffiche()
{
    const TFicheAffichageIndispoConseil* f = FicheAffichageIndispoConseil();
    return f != nullptr && f->Entre();
}

TFicheAffichageIndispoConseil::TFicheAffichageIndispoConseil(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffichageIndispoConseil"));
    RemplacerInstance(fic::Instance);
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelAffichageIndispoConseil"));
    // The panel may be hosted outside this form, which is why resizeEvent checks its parent before
    // sizing it.
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreAffichageIndispoConseil"));
    FMessage = new TQxSkinPanel(FPanel);
    FMessage->setObjectName(QStringLiteral("PanelMessageAffichageIndispoConseil"));
    FMessage->SetCaption(TexteTraduit("FicGrCnsMessage"));
    FGrille = new TQxCustomGrille(FPanel);
    TQxCustomGrille* g = FGrille;
    g->setObjectName(QStringLiteral("GrilleIndispoConseil"));
    ConfigurerGrilleHoraire(*g, 0);
    g->SetGrilleCursor(cadre::ModeConsultation() ? 15 : 22);
    g->SetMinRowHeight(fic::PetitEcran() ? 11 : 15);
    g->OnDrawCell = [this](QObject*, QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(p, colonne, ligne, rect);
    };
    g->SurRequeteSeparateurGrille = [g](QObject*, TDirectionStyle, TCoordonneeGrille c) {
        return StyleLigneGrilleHoraire(*g, c);
    };
    g->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                   TCoordonneeGrille c) { AppuiCellule(bouton, c.Colonne, c.Ligne); };
    // Moves without the left button held are ignored; RelachementCellule likewise returns at once
    // when no drag is running.
    g->SurGrilleMouseMove = [this](QObject*, TShiftState etat, int32_t, int32_t, TCoordonneeGrille c) {
        if (etat.Boutons & Qt::LeftButton)
            DeplacementCellule(c.Colonne, c.Ligne);
    };
    g->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        RelachementCellule();
    };
    g->SurTitreLigneDblClickOnLibelle = [this, g](QObject*, const QRect& rect, TCadreLibelles::TInfosLibelle* infos,
                                                  bool& invalider) {
        // Only titles carrying a session hour can be edited; the empty ones laid out without a
        // session fail the cast. The layout then installs new row titles, so h must not be read
        // after it.
        const auto* h = dynamic_cast<TInfosLibelleHoraireSessionConseil*>(infos);
        if (h == nullptr || !SaisirHoraireSessionConseil(*g, rect, *h))
            return;
        // The titles read again: the time typed shows.
        MettreEnPageGrilleIndispoConseil(*g, FSession, g->width());
        invalider = true;
    };
    // Keeps the children laid out when the panel is resized by a host other than this form.
    FPanel->OnPreResize = [this](QObject*) { Disposer(); };
    ConstruireGrille();
}

TFicheAffichageIndispoConseil::~TFicheAffichageIndispoConseil()
{
    // An instance that has been replaced must not run the exit, which would hide the council and
    // course sheets its successor may be using. FEntre keeps the exit from running twice.
    if (fic::Instance == this && FEntre)
        Sortir();
}

uint32_t TFicheAffichageIndispoConseil::Drapeaux(int32_t place) const
{
    // Places are numbered day after day, as column times FDureeParJour plus row: with 10 places a
    // day, row 3 of the third column is place 2 * 10 + 3 = 23. An occupation calculated for
    // another session numbers different places, so it reads as no flags at all.
    const TypeOccupationConseils& o = OccupationPlanningConseils();
    if (FSession == 0 || o.Session != FSession || place < 0 || size_t(place) >= o.ValeursPlaces.size())
        return 0;
    return o.ValeursPlaces[size_t(place)];
}

void TFicheAffichageIndispoConseil::Entrer()
{
    FEntre = true;
    FTitre->SetCaption(QString::fromStdString(Titre()));
    Actualiser(0);
}

void TFicheAffichageIndispoConseil::Sortir()
{
    FConseils.clear();
    FSession = 0;
    FGlisser = false;
    FCopie.clear();
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    CacherFicheCours();
    FEntre = false;
}

void TFicheAffichageIndispoConseil::ConstruireGrille()
{
    FDureeParJour = FSession != 0 ? std::max(ValeursSessionConseil(FSession).DureeParJour, 0) : 0;
    // The grid may not have its final width yet, so the wider of grid and panel is used. In
    // Actualiser, Disposer sets the visible columns again from the real width.
    MettreEnPageGrilleIndispoConseil(*FGrille, FSession, std::max(FGrille->width(), FPanel->width()));
    // No title edit in consultation.
    FGrille->SetGrilleCursor(cadre::ModeConsultation() ? 15 : 22);
}

void TFicheAffichageIndispoConseil::Actualiser(int32_t)
{
    uint32_t session = SessionConseilCourante();
    // A current session that no longer exists is treated as none, and the message takes the place
    // of the grid.
    if (session != 0 && !ExisteSessionConseil(session))
        session = 0;
    FSession = session;
    // Needs FSession already set, and must come before any painting, because FDureeParJour turns
    // cells into places.
    ConstruireGrille();
    const bool avecSession = FSession != 0;
    FMessage->setVisible(!avecSession);
    FGrille->setVisible(avecSession);
    FTitre->setVisible(avecSession);
    const TypeOccupationConseils& o = OccupationPlanningConseils();
    // The selection is copied only from an occupation of this session; otherwise the list is
    // empty, which also makes Marquable refuse a drag.
    FConseils = avecSession && o.Session == FSession ? o.ConseilsSelectionnes : std::vector<uint32_t>{};
    Titrer();
    FGrille->RafraichirGrille();
    FPanel->show();
    if (!avecSession)
        FMessage->raise();
    Disposer();
    if (const auto& rafraichir = CrochetsDuPlanningConseils().ActualiserFicheConseil)
        rafraichir();
}

void TFicheAffichageIndispoConseil::Titrer()
{
    std::string titre = Titre();
    // Cleared first, so that several councils, a missing course or an unplaced one leave a zero
    // duration and no course icon is painted.
    FPlaceCours = 0;
    FDureeCours = 0;
    if (FSession != 0 && FConseils.size() == 1) {
        TCours* cours = TableCoursCourante();
        if (cours != nullptr) {
            // ChercherCours moves the course table to the found record, read just after through
            // TableCoursCourante; the guard keeps the table's position from being disturbed for
            // other users.
            XiPositionGuard garde(cours);
            if (ChercherCours(CoursDeConseil(FConseils[0]))) {
                // Read once for the paint.
                const TCours& c = *TableCoursCourante();
                // A place with all bits set marks a course that is not placed. The title still
                // takes the course's resources in that case.
                if (c.Place != 0xFFFFFFFFu) {
                    FPlaceCours = c.Place;
                    FDureeCours = c.Duree;
                }
                std::string ressources;
                uint8_t genres = 0;
                TexteRessourcesDuCours(genres, ", ", SemainesCourantes(), ressources);
                titre = TitreAffichage(ressources, 1, "");
            }
        }
    }
    FTitre->SetCaption(QString::fromStdString(titre));
}

bool TFicheAffichageIndispoConseil::Marquable() const
{
    // A positive FDureeParJour is required because the drag clamps rows to it and computes places
    // from it.
    return !cadre::ModeConsultation() && FSession != 0 && !FConseils.empty() && FDureeParJour > 0;
}

QRect TFicheAffichageIndispoConseil::RectangleGlisser() const
{
    // Sorts the corners so that a drag in any direction gives a valid rectangle. Both corners are
    // included: from column 3, row 5 to column 1, row 7 it covers columns 1 to 3 and rows 5 to 7,
    // nine cells.
    return QRect(QPoint(std::min(FDebut.x(), FCourant.x()), std::min(FDebut.y(), FCourant.y())),
                 QPoint(std::max(FDebut.x(), FCourant.x()), std::max(FDebut.y(), FCourant.y())));
}

void TFicheAffichageIndispoConseil::AppuiCellule(Qt::MouseButton bouton, int32_t colonne, int32_t ligne)
{
    if (bouton != Qt::LeftButton || !Marquable() || colonne < 0 || ligne < 0 || ligne >= FDureeParJour ||
        colonne >= FGrille->ColCount())
        return;
    FDebut = FCourant = QPoint(colonne, ligne);
    // The copy and the direction must be taken before any cell is marked. The pressed cell alone
    // decides the direction for the whole drag, whatever the other cells hold.
    FCopie = OccupationPlanningConseils().ValeursPlaces;
    FAjout = (Drapeaux(colonne * FDureeParJour + ligne) & ValeurPlaceConseil::ConseilIndisponible) == 0;
    FGlisser = true;
    FGrille->RafraichirGrille();
    // The pressed cell marks at once.
    FCourant = QPoint(-1, -1);
    // FCourant at (-1, -1) equals no clamped cell, so this call is not dismissed as a repeat and
    // marks the pressed cell.
    DeplacementCellule(colonne, ligne);
}

void TFicheAffichageIndispoConseil::DeplacementCellule(int32_t colonne, int32_t ligne)
{
    if (!FGlisser)
        return;
    // A pointer outside the grid is brought back to the nearest edge cell, so the drag goes on
    // along the border.
    colonne = std::clamp(colonne, 0, std::max(FGrille->ColCount() - 1, 0));
    ligne = std::clamp(ligne, 0, std::max(FDureeParJour - 1, 0));
    if (QPoint(colonne, ligne) == FCourant)
        return;
    // Taken before FCourant changes: the former rectangle must be repainted too. On the first call
    // there is none, and the pressed cell stands in for it.
    const QRect avant = FCourant.x() < 0 ? QRect(FDebut, FDebut) : RectangleGlisser();
    FCourant = QPoint(colonne, ligne);
    std::vector<uint32_t>& valeurs = OccupationPlanningConseils().ValeursPlaces;
    // Starting again from the copy gives cells the drag has left their flags back. Dragging from
    // row 2 down to row 5 and back to row 3 restores rows 4 and 5.
    valeurs = FCopie;
    const QRect r = RectangleGlisser();
    for (int32_t c = r.left(); c <= r.right(); ++c)
        for (int32_t l = r.top(); l <= r.bottom(); ++l) {
            const size_t place = size_t(c * FDureeParJour + l);
            if (place < valeurs.size())
                valeurs[place] = FAjout ? valeurs[place] | fic::Marque : valeurs[place] & ~fic::Marque;
        }
    FGrille->InvaliderCellules(avant.united(r));
}

void TFicheAffichageIndispoConseil::RelachementCellule()
{
    if (!FGlisser)
        return;
    // Ended before the writing, so a later move or release does nothing until the next press.
    FGlisser = false;
    const QRect r = RectangleGlisser();
    // Columns are days and rows are places within the day, both ends included, as in the drag's
    // preview.
    const TRectanglePlaces rectangle{r.left(), r.top(), r.right(), r.bottom()};
    for (const uint32_t conseil : FConseils) {
        if (FAjout)
            RendreConseilIndisponibleSurRectangle(conseil, rectangle, uint32_t(FDureeParJour));
        else
            RendreConseilDisponibleSurRectangle(conseil, rectangle, uint32_t(FDureeParJour));
    }
    // Runs once all councils are written: it replaces the preview flags with those calculated from
    // the councils, on which the exact colours depend.
    CalculerOccupation(OccupationPlanningConseils());
    FCopie.clear();
    FGrille->RafraichirGrille();
    MarquerBaseModifiee();
}

void TFicheAffichageIndispoConseil::DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const int32_t place = colonne * FDureeParJour + ligne;
    const TPeintureCelluleIndispo peinture =
        PeintureCelluleIndispoConseil(Drapeaux(place), FConseils.size(), FGrille->GrilleColor());
    p.fillRect(rect, QCouleur(peinture.Fond));
    if (peinture.Pas > 0) {
        p.save();
        // The pen is changed between save and restore so that it does not carry over to the next
        // cells.
        p.setPen(QCouleur(peinture.Hachure));
        HachurerRectangle(p, rect, peinture.Pas, peinture.Hachure, peinture.HachureSuivante);
        p.restore();
    }
    // The cells of the single council's own course.
    if (FConseils.size() == 1 && FDureeCours > 0 && uint32_t(place) >= FPlaceCours &&
        uint32_t(place) < FPlaceCours + FDureeCours) {
        p.save();
        p.setPen(QPen(Qt::black, 2));
        const QImage& image = fic::ImageFicheCours();
        // Centres the icon; in a cell smaller than the image the offset stays at zero, which keeps
        // its top left corner in view. A course at place 23 lasting 2 gets it in cells 23 and 24.
        p.drawImage(rect.left() + std::max(0, (rect.width() - image.width()) / 2),
                    rect.top() + std::max(0, (rect.height() - image.height()) / 2), image);
        p.restore();
    }
}

void TFicheAffichageIndispoConseil::GetTailleNecessaire(const TypeTailleAffichage&, int32_t& largeur, int32_t&)
{
    // The grid takes 500 pixels at most.
    largeur = std::min(largeur, fic::LargeurMaximale + 10);
}

void TFicheAffichageIndispoConseil::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheAffichageIndispoConseil::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    // The panel takes this form's area only while it is its child; hosted elsewhere, its geometry
    // belongs to the host.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    Disposer();
}

void TFicheAffichageIndispoConseil::Disposer()
{
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 0, r.width(), fic::HauteurBandeau);
    // The grid starts 29 pixels down, below the title band and a gap of 5. A panel of 640 by 480
    // gives it a width of 500 and a height of 451; a panel lower than 29 pixels gives a height of
    // zero, not a negative one.
    FGrille->setGeometry(0, fic::HauteurBandeau + 5, std::min(r.width(), fic::LargeurMaximale),
                         std::min(std::max(r.height() - fic::HauteurBandeau - 5, 0), fic::LargeurMaximale));
    // More than five days: as many as 50 pixels a day allow.
    if (FSession != 0 && FGrille->ColCount() > 5)
        FGrille->SetVisibleCol(std::min(FGrille->ColCount(), std::max(FGrille->width() / 50, 1)));
    FMessage->setGeometry(r);
}

void InscrireFicheAffichageIndispoConseil()
{
    VOK_UNITE_INSCRITE();
    // The display is created by class name through this factory, without a parent.
    InscrireClasseAffichage("TFicheAffichageIndispoConseil",
                            [] { return std::make_unique<TFicheAffichageIndispoConseil>(); });
}
