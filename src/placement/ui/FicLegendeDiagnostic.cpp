/*
 * Draws a key of coloured squares and pictures in two lists, one for the subject and one for the
 * resources. Drawing and the two cell queries read the same pair of content functions, indexed by
 * column, row and the attached sheet's week, so what is drawn and what is reported agree.
 * AjusterLegende turns the week into a row count and a shown or hidden last remark, Disposer
 * stacks the parts from these, and the window height follows. One resident window is reused
 * between displays. The sheet must be attached before sizing, because without one the week counts
 * as not updated.
 */
#include "placement/ui/FicLegendeDiagnostic.h"

#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "controls/base/ImagesApplication.h"

#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <vector>

namespace fic_legende_diagnostic {

// Height of a row without its separating line; Disposer adds ListLineWidth for each row when it
// sizes a list.
constexpr int32_t HauteurLigne = 17;
constexpr int32_t Marge = 6;
constexpr int32_t LargeurFenetre = 520;
constexpr int32_t HauteurLibelle = 16;
// Also the least advance after a picture, so a text starts at the same place behind one square or
// a narrow picture.
constexpr int32_t LargeurCarre = 11;

// What a cell shows: colour squares, or a picture, then a text.
struct TContenu {
    // Painted from left to right, ahead of the picture and the text.
    std::vector<TColor> Carres;
    // Both pointers refer to string literals, so a TContenu can be copied and returned by value.
    // Null means no picture, or no text for Cle.
    const char* Image = nullptr;
    const char* Cle = nullptr;
};

// Row 1 has content only in an updated week, the same condition under which AjusterLegende gives
// the subject list its second row. Rows beyond that yield an empty content, so callers need no
// range check.
TContenu ContenuMatiere(int32_t colonne, int32_t ligne, bool actualisee)
{
    if (ligne == 0)
        return colonne == 0 ? TContenu{{CouleurVerte()}, nullptr, "FicLegendeDiagnosticVoeuDuCours"}
                            : TContenu{{CouleurRouge(), CouleurOrange()}, nullptr, "FicLegendeDiagnosticIndispoDuCours"};
    if (ligne == 1 && actualisee)
        return {{}, "DiagFicheCoursJourFerie", "FicLegendeDiagnosticJourFerie"};
    return {};
}

// Row 8 must hold the same entry in both columns, because DessinerCellule paints it as two halves
// of one line. Unknown rows give an empty content.
TContenu ContenuRessource(int32_t colonne, int32_t ligne, bool actualisee)
{
    if (colonne == 0) {
        switch (ligne) {
        case 0: return {{CouleurVerte()}, nullptr, "FicLegendeDiagnosticVoeuDeRessource"};
        case 1: return {{}, "DiagFicheCoursIndispoEtatb", "FicLegendeDiagnosticIndisponibiliteEtablissement"};
        case 2: return {{}, "DiagFicheCoursRose", "FicLegendeDiagnosticSite"};
        case 3: return {{}, "DiagFicheCoursMarronDemiPension", "FicLegendeDiagnosticDemiPension"};
        case 4: return {{}, "DiagFicheCoursMarron", "FicLegendeDiagnosticListeRecreation"};
        case 5: return {{}, "DiagFicheCoursVert", "FicLegendeDiagnosticListePoidsPeda"};
        case 6: return {{}, "DiagFicheCoursViolet", "FicLegendeDiagnosticListeDemiJourTravail"};
        case 7: return {{}, "DiagFicheCoursOrange", "FicLegendeDiagnosticListeJoursEcourtesGarantis"};
        case 8: return {{}, "DiagFicheCoursRouge", "FicLegendeDiagnosticCoursQuinzaineMemeMatiere"};
        default: return {};
        }
    }
    switch (ligne) {
    case 0: return {{CouleurRouge(), CouleurOrange()}, nullptr, "FicLegendeDiagnosticIndispoDeRessource"};
    case 1: return {{}, "DiagFicheCoursIndispoEtatb", "FicLegendeDiagnosticIndisponibiliteEtablissement"};
    case 2: return {{}, "DiagFicheCoursJaune", "FicLegendeDiagnosticListeMaxHoraireRessource"};
    case 3: return {{}, "DiagFicheCoursBleuClairSucc", "FicLegendeDiagnosticListeSuccessionMatiere"};
    case 4: return {{}, "DiagFicheCoursBleuClairIncomp", "FicLegendeDiagnosticListeIncompatibiliteMatiere"};
    case 5: return {{}, "DiagFicheCoursBleuClairMHM", "FicLegendeDiagnosticListeMaxHoraireMat"};
    case 6: return {{}, "DiagFicheCoursOrangeGaranti", "FicLegendeDiagnosticPlagesLibresGaranties"};
    // Outside an updated week this cell is blank but its row remains, since the resource list has
    // nine rows in either case.
    case 7:
        return actualisee ? TContenu{{}, "DiagFicheCoursAbsence", "FicLegendeDiagnosticAbsenceRessource"} : TContenu{};
    case 8: return {{}, "DiagFicheCoursRouge", "FicLegendeDiagnosticCoursQuinzaineMemeMatiere"};
    default: return {};
    }
}

// The parent owns the label. Position and size are left to the caller.
QLabel* Libelle(QWidget* parent, const QString& texte, const char* nom)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

} // namespace fic_legende_diagnostic
namespace fld = fic_legende_diagnostic;

// Returns a reference to a function-local static, so assigning to the result replaces the lookup
// PlacerACoteDe uses from then on.
std::function<QRect(const QPoint&)>& TFicheLegendeDiagnostic::MoniteurDe()
{
    static std::function<QRect(const QPoint&)> moniteur = [](const QPoint& point) {
        // Null when the point lies on no screen, for instance in a gap between two monitors; the
        // primary screen then stands in.
        QScreen* ecran = QGuiApplication::screenAt(point);
        if (ecran == nullptr)
            ecran = QGuiApplication::primaryScreen();
        // The available area leaves out taskbars and docks. The fixed rectangle only serves when
        // there is no screen at all.
        return ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    };
    return moniteur;
}

TFicheLegendeDiagnostic::TFicheLegendeDiagnostic(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    // On top of the sheet, never taking its focus away.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    // The attribute covers the moment of showing, the window flag above covers later clicks; both
    // are needed to leave the keyboard with the sheet.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    SetCaption(TexteTraduit("FicLegendeDiagnosticContraintesPrisesEnCompte"));

    FPanel = new QWidget(ZoneClient());
    FPanel->setObjectName(QStringLiteral("PanelLegendeDiagnostic"));
    FLabelMatiere = fld::Libelle(FPanel, TexteTraduit("FicLegendeDiagnosticMatiere"), "LabelMatiere");
    QFont gras = FLabelMatiere->font();
    gras.setBold(true);
    FLabelMatiere->setFont(gras);
    FLabelRessource = fld::Libelle(FPanel, TexteTraduit("FicLegendeDiagnosticRessources"), "LabelRessource");
    FLabelRessource->setFont(gras);

    // A remark is a plain widget holding its own labels at fixed offsets. Two lines at 0 and 16
    // fill exactly the 2 * HauteurLibelle that Disposer reserves.
    FCommentaireMatiere = new QWidget(FPanel);
    fld::Libelle(FCommentaireMatiere, TexteTraduit("FicLegendeDiagnosticMatiereRouge"), "LabelMatiereRouge")->move(0, 0);
    fld::Libelle(FCommentaireMatiere, TexteTraduit("FicLegendeDiagnosticContrainteMatiere"), "LabelContrainteMatiere")
        ->move(0, fld::HauteurLibelle);
    FCommentaire1 = new QWidget(FPanel);
    fld::Libelle(FCommentaire1, TexteTraduit("FicLegendeDiagnosticRessourceRouge"), "Label1RessourceRouge")->move(0, 0);
    fld::Libelle(FCommentaire1, TexteTraduit("FicLegendeDiagnosticOccupeeCours"), "LabelRessourceOccupeeCours")
        ->move(0, fld::HauteurLibelle);
    FCommentaire2 = new QWidget(FPanel);
    QLabel* rouge2 = fld::Libelle(FCommentaire2, TexteTraduit("FicLegendeDiagnosticRessourceRouge"), "Label2RessourceRouge");
    // Without a layout the width is only right after adjustSize, and x, the running left edge of
    // this line, is built from it.
    rouge2->adjustSize();
    int32_t x = rouge2->width() + 2;
    QLabel* plus = fld::Libelle(FCommentaire2, QStringLiteral("+"), "LabelRessourcePlus");
    plus->adjustSize();
    plus->move(x, 0);
    x += plus->width() + 2;
    for (const char* nom : {"VerrouVertPetit", "VerrouRougePetit"}) {
        auto* image = new QLabel(FCommentaire2);
        image->setObjectName(QString::fromLatin1(nom[7] == 'V' ? "ImageVerrouVert" : "ImageVerrouRouge"));
        image->setPixmap(QPixmap::fromImage(ImageRessource(nom)));
        image->adjustSize();
        // Centres the picture on the text line: one 10 pixels high is put 3 pixels down in the 16
        // of the line.
        image->move(x, (fld::HauteurLibelle - image->height()) / 2);
        x += image->width() + 1;
    }
    QLabel* verrou = fld::Libelle(FCommentaire2, QStringLiteral(" ") + TexteTraduit("FicLegendeDiagnosticOccupeeCoursVerrou"),
                                  "LabelRessourceOccupeeVerrou");
    verrou->move(x, 0);
    FCommentaire3 = new QWidget(FPanel);
    QLabel* barre = fld::Libelle(FCommentaire3, TexteTraduit("FicLegendeDiagnosticRessourceBarré"), "LabelProfBarre");
    QFont barree = barre->font();
    barree.setStrikeOut(true);
    barre->setFont(barree);
    // Measured after the struck-out font is set, because the next label is placed at this width.
    barre->adjustSize();
    fld::Libelle(FCommentaire3, QStringLiteral(" ") + TexteTraduit("FicLegendeDiagnosticRessourceAbsente"),
                 "LabelProfesseurAbsent")
        ->move(barre->width(), 0);

    // The number is bound into the drawing callback, 0 for the subject list and 1 for the
    // resources, and DessinerCellule picks its content function by it.
    auto creerListe = [this](int32_t numero, const char* nom) {
        auto* l = new TVokStringList(FPanel);
        l->setObjectName(QString::fromLatin1(nom));
        l->SetFixedCols(0);
        l->SetFixedRows(0);
        l->SetDefaultRowHeight(fld::HauteurLigne);
        l->SetVokOptions(0);
        l->SetScrollBars(TScrollStyle::ssNone); // every row is shown: nothing to scroll
        l->setFocusPolicy(Qt::NoFocus);
        // These names are the keys PanelLegendeDiagnosticResize uses to set the widths; the 100
        // given here is provisional.
        for (const char* colonne : {"1", "2"})
            l->AjouterColonne(colonne, 100, nullptr, nullptr,
                              [this, numero](TVokStringList*, int32_t c, int32_t ligne, QRect& rect, TListVokDrawState) {
                                  DessinerCellule(numero, c, ligne, rect);
                              },
                              nullptr, "");
        return l;
    };
    FListeMatiere = creerListe(0, "ListeLegendeMatiere");
    FListeRessource = creerListe(1, "ListeLegendeRessource");
    // Nine rows once and for all, as Disposer assumes. The subject list gets its rows in
    // AjusterLegende, since they depend on the week.
    FListeRessource->InitialiserLignes(9, 0, 0);
    // Done after all the children exist, because a resize leads to Disposer, which uses them. The
    // width stays; AjusterLegende replaces the height.
    resize(fld::LargeurFenetre, 300);
    AjusterLegende();
}

TFicheLegendeDiagnostic::~TFicheLegendeDiagnostic() = default;

QString TFicheLegendeDiagnostic::TexteCellule(int32_t liste, int32_t colonne, int32_t ligne) const
{
    // List 0 is the subject's; any other number is read as the resource list.
    const fld::TContenu c = liste == 0 ? fld::ContenuMatiere(colonne, ligne, SemaineActualisee())
                                       : fld::ContenuRessource(colonne, ligne, SemaineActualisee());
    return c.Cle != nullptr ? TexteTraduit(c.Cle) : QString();
}

std::string TFicheLegendeDiagnostic::ImageCellule(int32_t liste, int32_t colonne, int32_t ligne) const
{
    const fld::TContenu c = liste == 0 ? fld::ContenuMatiere(colonne, ligne, SemaineActualisee())
                                       : fld::ContenuRessource(colonne, ligne, SemaineActualisee());
    // A null name becomes an empty string here, since a std::string cannot be built from a null
    // pointer.
    return c.Image != nullptr ? c.Image : std::string();
}

void TFicheLegendeDiagnostic::DessinerCellule(int32_t liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = liste == 0 ? FListeMatiere : FListeRessource;
    QPainter* canvas = l->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t numero = colonne; // the two columns never move
    const fld::TContenu c = liste == 0 ? fld::ContenuMatiere(numero, ligne, SemaineActualisee())
                                       : fld::ContenuRessource(numero, ligne, SemaineActualisee());
    // The background is painted first, so a cell whose content has gone, such as the absence row
    // after a change of week, leaves nothing behind.
    canvas->fillRect(rect, Qt::white);
    QRect zone = rect;
    // Rows 1 and 8 of the resources read as one line across both columns.
    if (liste == 1 && numero == 0 && (ligne == 1 || ligne == 8))
        zone.setWidth(zone.width() + l->LargeurColonneGrille(1));
    // The right half of row 8 is painted as if it began in the first column, so the sentence
    // carries on where that column cut it. With a first column of 207 pixels the zone moves 207 to
    // the left, and the clip keeps this pass off the left half.
    if (liste == 1 && numero == 1 && ligne == 8) {
        const int32_t decalage = l->LargeurColonneGrille(0);
        zone.translate(-decalage, 0);
        canvas->save();
        canvas->setClipRect(rect);
    }
    // x is the left edge of the next element; squares, picture and text each push it to the right.
    int32_t x = zone.left() + 1;
    for (TColor couleur : c.Carres) {
        canvas->fillRect(QRect(x, zone.top() + 1, fld::LargeurCarre, zone.height() - 2), QCouleur(couleur));
        x += fld::LargeurCarre + 1;
    }
    if (c.Image != nullptr) {
        const QImage image = ImageRessource(c.Image);
        canvas->drawImage(QPoint(x, zone.top() + (zone.height() - image.height()) / 2), image);
        // A picture 8 pixels wide still advances by 12, as one square does, which keeps the texts
        // aligned.
        x += std::max(image.width(), fld::LargeurCarre) + 1;
    }
    if (c.Cle != nullptr) {
        canvas->setPen(Qt::black);
        EcrireTexteCellule(*canvas, QRect(x, zone.top(), zone.right() - x, zone.height()), 2, 0, TexteTraduit(c.Cle),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // Must repeat the condition of the save above, so that the painter's stack stays balanced.
    if (liste == 1 && numero == 1 && ligne == 8)
        canvas->restore();
}

void TFicheLegendeDiagnostic::PanelLegendeDiagnosticResize()
{
    // Two fifths and three fifths, shifted by 5 pixels. A panel of 508 gives w = 101 and columns
    // of 207 and 298; the division leaves at most 4 pixels unused.
    const int32_t w = FPanel->width() / 5;
    for (TVokStringList* l : {FListeMatiere, FListeRessource}) {
        l->AffecterLargeurColonneNommee("1", 2 * w + 5);
        l->AffecterLargeurColonneNommee("2", 3 * w - 5);
    }
}

void TFicheLegendeDiagnostic::Disposer()
{
    // Held at zero so that a window narrower than its margins gives no negative width.
    const int32_t largeur = std::max(ZoneClient()->width() - 2 * fld::Marge, 0);
    int32_t y = 0;
    // Puts a part at the current height and moves y below it with a gap of 2, so the order of the
    // calls is the order on screen.
    auto placer = [&](QWidget* w, int32_t hauteur) {
        w->setGeometry(0, y, largeur, hauteur);
        y += hauteur + 2;
    };
    placer(FLabelMatiere, fld::HauteurLibelle);
    // Two rows with a line of 1 pixel take 2 * 18 + 2 = 38 pixels.
    placer(FListeMatiere, FListeMatiere->RowCount() * (fld::HauteurLigne + FListeMatiere->ListLineWidth()) + 2);
    placer(FCommentaireMatiere, 2 * fld::HauteurLibelle);
    y += 4;
    placer(FLabelRessource, fld::HauteurLibelle);
    placer(FListeRessource, 9 * (fld::HauteurLigne + FListeRessource->ListLineWidth()) + 2);
    placer(FCommentaire1, 2 * fld::HauteurLibelle);
    placer(FCommentaire2, fld::HauteurLibelle);
    // isVisibleTo reports whether the remark itself was hidden, even while the window is not shown
    // yet; isVisible would be false then and the remark would get no place.
    if (FCommentaire3->isVisibleTo(FPanel))
        placer(FCommentaire3, fld::HauteurLibelle);
    // The y reached becomes the panel's height, from which AjusterLegende derives the window's.
    FPanel->setGeometry(fld::Marge, fld::Marge, largeur, y);
    // Comes last because the column widths are shares of the panel width just set.
    PanelLegendeDiagnosticResize();
}

void TFicheLegendeDiagnostic::AjusterLegende()
{
    const bool actualisee = SemaineActualisee();
    // The row count and the remark's visibility are set before Disposer, which reads both.
    FListeMatiere->InitialiserLignes(actualisee ? 2 : 1, 0, 0);
    FCommentaire3->setVisible(actualisee);
    Disposer();
    // A resize caused here runs Disposer again through resizeEvent. It ends there, because
    // Disposer does not resize the window.
    SetClientHeight(FPanel->y() + FPanel->height() + fld::Marge);
    // Repainted explicitly: a change of week alters cell contents even where no size changes.
    FListeMatiere->viewport()->update();
    FListeRessource->viewport()->update();
}

void TFicheLegendeDiagnostic::PlacerACoteDe(const QRect& cellule, bool forcer)
{
    const QRect fenetre = geometry();
    if (!forcer && !fenetre.intersects(cellule))
        return;
    // The monitor is the one under the cell's top left corner, not the one the legend stands on.
    const QRect ecran = MoniteurDe()(cellule.topLeft());
    const int32_t w = fenetre.width(), h = fenetre.height();
    // The first side with room wins. For a legend 520 wide and a screen starting at 0, a cell at
    // 600 puts it at 80, while a cell at 300 sends it to the next test. The + 1 terms are there
    // because QRect's right and bottom are the last pixel inside. If no side has room the window
    // stays where it is.
    if (cellule.left() - w >= ecran.left())
        move(cellule.left() - w, cellule.top());
    else if (cellule.bottom() + 1 + h <= ecran.bottom() + 1)
        move(cellule.left(), cellule.bottom() + 1);
    else if (cellule.top() - h >= ecran.top())
        move(cellule.left(), cellule.top() - h);
    else if (cellule.right() + 1 + w <= ecran.right() + 1)
        move(cellule.right() + 1, cellule.top());
}

void TFicheLegendeDiagnostic::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    raise();
}

void TFicheLegendeDiagnostic::closeEvent(QCloseEvent* e)
{
    // The pointer is cleared before the call, so the sheet is told once even if it hides or closes
    // the legend in return.
    if (ILegendeDiagnostic* legende = FLegende) {
        FLegende = nullptr;
        legende->LegendeFermee();
    }
    TQxSkinFormArrondie::closeEvent(e);
}

void TFicheLegendeDiagnostic::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    // Null until the constructor has made the panel; there is nothing to lay out before that.
    if (FPanel != nullptr)
        Disposer();
}

namespace {

// A QPointer turns null by itself when the window is destroyed, including by its owner, so the
// next display makes a new one.
QPointer<TFicheLegendeDiagnostic>& LegendeResidente()
{
    static QPointer<TFicheLegendeDiagnostic> fiche;
    return fiche;
}

} // namespace

TFicheLegendeDiagnostic* FicheLegendeDiagnostic()
{
    return LegendeResidente().data();
}

void AfficherLegendeDiagnostic(ILegendeDiagnostic& source, const QRect& cellule)
{
    QPointer<TFicheLegendeDiagnostic>& fiche = LegendeResidente();
    const bool creee = fiche.isNull();
    if (creee)
        fiche = new TFicheLegendeDiagnostic(QApplication::activeWindow());
    // Attached before AjusterLegende, which asks the sheet for its week. Only the address is kept,
    // so the sheet must let go with CacherLegendeDiagnostic before it dies. A sheet attached
    // earlier is replaced without being told.
    fiche->FixerLegende(&source);
    fiche->AjusterLegende();
    // Placed once shown: the first showing centres the window.
    fiche->show();
    fiche->PlacerACoteDe(cellule, creee);
}

void CacherLegendeDiagnostic()
{
    if (TFicheLegendeDiagnostic* fiche = LegendeResidente().data()) {
        // Detached before hiding, so LegendeFermee is not called for a hide the sheet asked for.
        // The window is kept for the next display.
        fiche->FixerLegende(nullptr);
        fiche->hide();
    }
}

void LibererLegendeDiagnostic()
{
    // Deleting sends no close event, so an attached sheet is not notified. Deleting null does
    // nothing.
    delete LegendeResidente().data();
    LegendeResidente() = nullptr;
}
