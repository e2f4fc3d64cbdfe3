/*
 * Builds and runs the floating sheet that details the councils selected in the council planning:
 * one list per section, coloured marks for the conflicts at the places of the current block, a
 * band with duration and date, and an optional legend. The rows are not copied into the sheet: the
 * drawing and click routines look them up in the shared occupation when they run, through
 * EntreeDeLigne. Rafraichir sets the row counts and shows the sheet, whose showEvent measures and
 * lays it out, while ActualiserListes handles a change of block alone. Clicks and deletions end in
 * the composition functions that change the councils. The single sheet is held in GFiche, created
 * on first need, and other units reach it through the hooks set by InscrireFicRbCns.
 */
#include "councils/ui/FicRbCns.h"

#include "controls/base/ImagesApplication.h"
#include "controls/base/QxArrondi.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/lists/UtilitairesFenetres.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "lists/ui/FicheAffEleves.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinRelationCoursRessource.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>

namespace fic_rb_cns {

namespace S = SectionFicheConseils;
namespace OC = OccupationConseil;

// Null until FicheConseils() creates the sheet, and null again once it is destroyed, so code that
// must not create it tests this pointer first.
TFicheConseils* GFiche = nullptr;

constexpr int32_t MargeCarte = 14, BordCarte = 3, Retrait = 5;
// Floor, in pixels, for the name column; AjusterLargeur widens it when a title or a name needs
// more.
constexpr int32_t LargeurMinimaleElement = 88;
// The low byte of a TColor is red: 0x0000CC is a dark red, and 0x0099FF is red FF with green 99,
// an orange.
constexpr TColor CouleurRougeFiche = 0x0000CC, CouleurOrangeFiche = 0x0099FF, FondGris = 0xE1E1E1;
// Indexed by section number, from 0, while the lists are numbered from 1: list n takes entry n -
// 1. The order must follow that of the section constants.
constexpr const char* TitresSections[S::Nombre] = {
    "FicRbCnsPresident", "FicRbCnsProfPrincipal", "FicRbCnsProfesseurs", "FicRbCnsClasse",
    "FicRbCnsDelegues",  "FicRbCnsParentsDEleves", "FicRbCnsAutres",     "FicRbCnsSalle"};

// Used both to draw the cells and to measure them in AjusterLargeur; a font changed in one place
// alone would give columns that cut the names.
QFont PoliceFiche(bool gras)
{
    QFont f(QStringLiteral("Arial"), PolicesAgrandies() ? 8 : 7);
    f.setBold(gras);
    return f;
}

const TypeOccupationConseils& Occupation() { return OccupationPlanningConseils(); }

// Some marks and clicks depend on this number: pupils and parents, for instance, cannot be edited
// from two councils up.
uint32_t NombreConseilsMontres() { return uint32_t(Occupation().ConseilsSelectionnes.size()); }

// The legend's lines: a key and the picture before it ("" none).
struct TLigneLegende {
    // Translation key of the text.
    const char* Cle;
    // Tested by its first character in ConstruireLegende, so a line without picture needs "" and
    // not a null pointer.
    const char* Image;
    // A title's colour; 0 for a line.
    TColor Titre;
};
// Read from top to bottom by ConstruireLegende, so the order here is the order shown. A title
// colour other than 0 also makes the line bold and sets it apart from the lines above.
constexpr TLigneLegende LignesLegende[] = {
    {"FicRbCnsTitreRouge", "", CouleurRougeFiche},
    {"FicRbCnsInfosRouge1", "PointBleuEnRelief", 0},
    {"FicRbCnsInfosRouge2", "PointBleu", 0},
    {"FicRbCnsInfosRouge3", "", 0},
    {"FicRbCnsInfosRouge4", "CoursPrioritairePetit", 0},
    {"FicRbCnsTitreOrange", "", CouleurOrangeFiche},
    {"FicRbCnsInfosOrange1", "PointBleu", 0},
    {"FicRbCnsInfosOrange2", "VerrouRougePetit", 0},
    {"FicRbCnsInfosOrange3", "", 0},
    {"FicRbCnsInfosOrange4", "CoursPrioritairePetit", 0},
    {"FicRbCnsInfosOrange5", "PointBleuEnRelief", 0},
    {"FicRbCnsInfosGrille", "", 0},
    {"FicRbCnsInfosDiagnostic1", "PointBleu", 0},
    {"FicRbCnsInfosDiagnostic2", "VerrouRougePetit", 0},
    {"FicRbCnsInfosDiagnostic3", "", 0},
    {"FicRbCnsInfosDiagnostic4", "CoursPrioritairePetit", 0},
    {"FicRbCnsInfosDiagnostic5", "PointBleuEnRelief", 0},
};

} // namespace fic_rb_cns

using namespace fic_rb_cns;

// Colour of a name from its conflict bits, 0 meaning no conflict to show. Red is kept for
// indispensable participants: Indisponible gives red for them and orange for the others.
// ObligatoireAilleurs alone colours an indispensable participant red and leaves another one
// uncoloured.
TColor CouleurElementFicheConseils(bool indispensable, uint8_t bits)
{
    if (indispensable) {
        // Tested before the bits of another council, so that a participant having both kinds of
        // conflict shows the graver colour.
        if (bits & (OC::ObligatoireAilleurs | OC::Indisponible | OC::CoursGenant))
            return CouleurRougeFiche;
        return (bits & (OC::AutreConseil | OC::AutreConseilImpose)) ? CouleurOrangeFiche : 0;
    }
    return (bits & (OC::AutreConseil | OC::AutreConseilImpose | OC::Indisponible | OC::CoursGenant)) ? CouleurOrangeFiche
                                                                                                      : 0;
}

// Picture name for the state of a council's course. The state is the index in the table, so 3
// gives EtatPlace; a value from 5 up falls back to EtatNonPlace instead of reading past the end.
std::string ImageEtatFicheConseils(uint8_t etat)
{
    constexpr const char* images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
    return etat < 5 ? images[etat] : "EtatNonPlace";
}

// ---- TFicheConseils

TFicheConseils::TFicheConseils(QWidget* parent) : TQxFicheRubrique(parent)
{
    setWindowTitle(TexteTraduit("FicRbCnsCaption"));
    setObjectName(QStringLiteral("FicheConseils"));
    SetColor(clWhite);
    // Set to the same border width that AjusterLargeur and Disposer count on both sides.
    MargeRubrique = BordCarte;

    LabelTitre = new QLabel(this);
    LabelTitre->setFont(PoliceFiche(true));
    LabelTitre->setText(TexteTraduit("FicRbCns1ConseilSelectionne"));
    LabelTitre->adjustSize();
    ImageEtatConseils = new QLabel(this);
    ImageEtatConseils->setFixedSize(16, 16);
    ImageEtatConseils->hide();
    BoutonFermer = new TQxFlatBoutonImage(this);
    TQxFlatBoutonImage::ChargerImageBouton(*BoutonFermer, "CroixPourFermetureFenetre");
    // Closing hides the sheet without destroying it, so its place and its legend choice remain for
    // the next showing.
    BoutonFermer->OnClick = [this](QObject*) { hide(); };
    BtnLegende = new TQxFlatBoutonImage(this);
    TQxFlatBoutonImage::ChargerImageBouton(*BtnLegende, "MonsieurFiche");
    BtnLegende->setToolTip(TexteTraduit("FicRbCnsMontrerLegende"));
    BtnLegende->OnClick = [this](QObject*) { BasculerLegende(); };
    EnvoiCourrier = new TQxFlatBoutonImage(this);
    TQxFlatBoutonImage::ChargerImageBouton(*EnvoiCourrier, "SystemeEnvoiCourrier");
    EnvoiCourrier->setToolTip(TexteTraduit("FicRbCnsHintEnvoiCourrier"));
    EnvoiSMS = new TQxFlatBoutonImage(this);
    TQxFlatBoutonImage::ChargerImageBouton(*EnvoiSMS, "SystemeEnvoiSMS");
    EnvoiSMS->setToolTip(TexteTraduit("FicRbCnsHintEnvoiSMS"));
    // The support number is captured by value, since each handler outlives the loop: 0 for the
    // letter button, 1 for the SMS button.
    for (const uint8_t support : {uint8_t(0), uint8_t(1)})
        (support == 0 ? EnvoiCourrier : EnvoiSMS)->OnClick = [support](QObject*) {
            // The hook is read at the click and not here, so it may be set after the sheet is
            // built; while it is empty the buttons do nothing.
            if (const auto& envoyer = CrochetsDuPublipostageFicheConseils().Envoyer)
                envoyer(support);
        };

    PanelInfos = new TQxPanelArrondi(this);
    PanelInfos->SetColor(0x00704A2A);
    const auto blanc = [](QLabel* l) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(palette);
        l->setFont(PoliceFiche(true));
    };
    LabelDureeEtDate = new QLabel(PanelInfos);
    blanc(LabelDureeEtDate);
    LabelMaxDepasse = new QLabel(PanelInfos);
    blanc(LabelMaxDepasse);
    LabelMaxDepasse->setText(TexteTraduit("FicRbCnsDepassementNbMaxConseils"));
    LabelMaxDepasse->adjustSize();
    LabelMaxDepasse->hide();

    PanelLegende = new QWidget(this);
    PanelLegende->hide();
    // Needs PanelLegende, the parent of the labels it creates, and fixes the legend's size used
    // later by the width and height calculations.
    ConstruireLegende();

    // Created after the labels and panels; until then the member is null and Disposer returns at
    // once if a resize comes early.
    MultiListes = new TQxMultiListes(this);
    MultiListes->SetListCount(S::Nombre);
    MultiListes->SetDefaultRowHeight(15);
    MultiListes->SetOptions(goFixedVertLine | goVertLine | goFixedHorzLine | goThumbTracking);
    MultiListes->SetVokOptions(ModeConsultation() ? 0 : (AvecCreation | AvecModification | AvecSuppression));
    MultiListes->SupprimerColonnes();
    // The drawing routines receive the inner string list, whereas the multi-list numbers the
    // widget that contains it, hence the step through the parent.
    const auto numero = [this](TVokStringList* liste) { return MultiListes->NumeroListe(liste->parentWidget()); };
    // Draws the title row of a section: the plus sign in column 0 when something can be added, the
    // section's name in column 1, the number of entries in column 2.
    const auto titre = [this, numero](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = numero(liste);
        QPainter* p = liste->Canvas();
        if (n < 1 || n > S::Nombre || p == nullptr)
            return;
        p->setFont(PoliceFiche(false));
        p->setPen(Qt::black);
        if (colonne == 0 && PlusDansTitre(n)) {
            // A title row is itself counted among the list's rows, so it is taken off: 4 rows show
            // 3. The floor keeps an empty list at 0.
            const QImage plus = ImageAjoutItemListes(liste);
            p->drawImage(QPoint(r.left() + 1, r.top() + (r.height() - plus.height()) / 2), plus);
        } else if (colonne == 1)
            p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(TitresSections[n - 1]));
        else if (colonne == 2)
            p->drawText(r, Qt::AlignCenter, QString::number(std::max(MultiListes->NombreLignes(n) - 1, 0)));
    };
    // A data cell's routine, given the painter, the list and the row's entry.
    const auto cellule = [this, numero](auto dessin) -> TRoutineDessinColonne {
        return [this, numero, dessin](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = numero(liste);
            QPainter* p = liste->Canvas();
            if (const TypeParticipantOccupation* e = EntreeDeLigne(n, ligne); p != nullptr && e != nullptr)
                dessin(*p, n, colonne, *e, r);
        };
    };
    // Refuses the list's own cell editing and turns the attempt into a click; ClicSurLigne then
    // decides what the row and column allow.
    const auto saisie = [this, numero](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation&,
                                       bool& continuer) {
        continuer = false;
        ClicSurLigne(numero(liste), ligne, colonne);
    };
    MultiListes->AjouterColonne(
        "1", 18, titre, titre,
        cellule([](QPainter& p, int32_t n, int32_t, const TypeParticipantOccupation& e, const QRect& r) {
            const uint8_t section = uint8_t(n - 1);
            // President and room rows have a grey cell and a point in all cases, whatever their
            // obligatory count.
            const bool gris = section == S::President || section == S::Salle;
            bool point = gris || (section == S::ProfPrincipal && e.NombreObligatoire > 0);
            std::string image = "PointBleuEnRelief";
            if (section == S::Professeurs && e.NombreObligatoire > 0) {
                point = true;
                // Compares the councils where the teacher is obligatory with those that refer to
                // the teacher: 3 of 3 gives the blue point, 2 of 3 the grey one.
                image = e.NombreObligatoire >= e.NombreReferences ? "PointBleuEnRelief" : "PointGrisEnRelief";
            }
            if (gris || (section == S::ProfPrincipal && point))
                p.fillRect(r, QCouleur(FondGris));
            if (point) {
                const QImage i = ImageSansFuchsia(ImageRessource(image));
                p.drawImage(QPoint(r.right() - i.width(), r.top() + (r.height() - i.height()) / 2), i);
            }
        }),
        saisie);
    MultiListes->AjouterColonne(
        "2", 85, titre, titre,
        cellule([this](QPainter& p, int32_t n, int32_t, const TypeParticipantOccupation& e, const QRect& r) {
            const uint8_t bits = BitsDeEntree(e);
            QRect texte = r.adjusted(3, 0, -2, 0);
            // The lock takes precedence over the room count, as both use the right end of the
            // cell. The text's right limit is pulled in so that the name is elided before it
            // reaches them.
            if (bits & OC::AutreConseilImpose) {
                const QImage verrou = ImageSansFuchsia(ImageRessource("VerrouRougePetit"));
                // QRect::right() is the last pixel inside the rectangle, so right() + 1 is the
                // true edge: the lock starts 12 pixels before it and the text stops 14 before it.
                p.drawImage(QPoint(r.right() + 1 - 12, r.top() + 3), verrou);
                texte.setRight(r.right() + 1 - 14);
            } else if (n - 1 == S::Salle && e.NombreReferences > 1 && NombreConseilsMontres() > 1) {
                p.setFont(PoliceFiche(true));
                p.drawText(QRect(r.right() + 1 - 14, r.top(), 14, r.height()), Qt::AlignCenter,
                           QString::number(e.NombreReferences));
                texte.setRight(r.right() + 1 - 14);
            }
            const TColor couleur = CouleurElementFicheConseils(e.NombreObligatoire > 0, bits);
            p.setFont(PoliceFiche(true));
            p.setPen(couleur != 0 ? QCouleur(couleur) : QColor(Qt::black));
            // The width is floored at 0 because a narrow cell, once the margins are taken off,
            // could give a negative one.
            p.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetrics(p.font()).elidedText(QString::fromStdString(TexteEntree(e)), Qt::ElideRight,
                                                         std::max(texte.width(), 0)));
        }),
        saisie);
    MultiListes->AjouterColonne(
        "3", 41, titre, titre,
        cellule([this](QPainter& p, int32_t n, int32_t, const TypeParticipantOccupation& e, const QRect& r) {
            // Marks make sense for the places of a block; without one the cell goes straight to
            // the count.
            if (Bloc() != nullptr) {
                const uint8_t bits = BitsDeEntree(e);
                if (bits & OC::ObligatoireAilleurs) {
                    const QImage i = ImageSansFuchsia(ImageRessource("PointBleu"));
                    p.drawImage(QPoint(r.left() + 1, r.top() + (r.height() - i.height()) / 2), i);
                }
                if (bits & OC::CoursGenant) {
                    const QImage i = ImageSansFuchsia(ImageRessource("CoursPrioritairePetit"));
                    p.drawImage(QPoint(r.right() - i.width(), r.top() + (r.height() - i.height()) / 2), i);
                }
                if (bits & OC::Indisponible)
                    p.fillRect(QRect(r.center().x() - 5, r.top() + 2, 10, r.height() - 4), QCouleur(CouleurRouge()));
                // A conflict bit of whatever kind suppresses the count, even one that draws
                // nothing in this column, such as AutreConseil; that one shows through the colour
                // of the name.
                if (bits != 0)
                    return;
            }
            // The count tells something when several councils are shown, or when a room is
            // referred to more than once; for a single council it is left out.
            if (NombreConseilsMontres() > 1 || (n - 1 == S::Salle && e.NombreReferences > 1)) {
                p.setFont(PoliceFiche(true));
                p.setPen(Qt::black);
                p.drawText(r, Qt::AlignCenter, QString::number(e.NombreReferences));
            }
        }),
        saisie);
    // Narrow last column with no cell drawing and no input of its own. Its width of 10 is counted
    // again in AjusterLargeur and Disposer, which must change with it.
    MultiListes->AjouterColonne("4", 10, titre, titre, nullptr, nullptr);
    // Provisional size, a title and one row, until Rafraichir sets the real counts.
    for (int32_t n = 1; n <= S::Nombre; ++n)
        MultiListes->ChangerNombreLignes(n, 2);
    MultiListes->SurSuppression = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        // Acts on the first selected row; selected rows are numbered from 1.
        if (l != nullptr && n >= 1 && l->NombreLignesSelectionnees() > 0)
            SupprimerLigne(n, int32_t(l->LigneSelectionnee(1)));
    };
    // The principal teacher and the class cannot be deleted from here. SupprimerLigne repeats the
    // same test, so the two must be changed together.
    MultiListes->SurRequeteSuppression = [this](QObject* liste, TListCoord) {
        const int32_t n = MultiListes->NumeroListe(qobject_cast<QWidget*>(liste));
        return !ModeConsultation() && n != S::ProfPrincipal + 1 && n != S::Classe + 1;
    };
    // Remembers the section, the row and the participant, so that RestaurerSelection can find the
    // entry again after the rows have moved. Selections in list 1 are not remembered.
    MultiListes->SurSelection = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        if (l == nullptr || n <= 1)
            return;
        // An emptied selection clears the row alone; a negative row is enough for
        // RestaurerSelection to do nothing.
        if (l->NombreLignesSelectionnees() == 0) {
            FLigneSelectionnee = -1;
            return;
        }
        const int32_t ligne = int32_t(l->LigneSelectionnee(1));
        const TypeParticipantOccupation* e = EntreeDeLigne(n, ligne);
        FSectionSelectionnee = n - 1;
        FLigneSelectionnee = ligne;
        FElementSelectionne = e != nullptr ? e->Participant : 0;
    };
    // An empty text is returned for a title row, a vanished entry or consultation mode.
    MultiListes->SurAccederInfoFantome = [this](QObject* liste, int32_t, int32_t ligne) {
        const TypeParticipantOccupation* e = EntreeDeLigne(MultiListes->NumeroListe(qobject_cast<QWidget*>(liste)), ligne);
        return e != nullptr && !ModeConsultation() ? TexteEntree(*e) : std::string();
    };
    // Over the sheet the ghost is white with dark blue text. Outside, it has white text on green
    // (0x8000) when the council planning shows, on red (255) when it does not.
    MultiListes->SetSurAccederCouleursFantome([this](QObject*, TColor& fond, TColor& texte) {
        const bool dedans = frameGeometry().contains(QCursor::pos());
        fond = dedans ? clWhite : (PlanningConseilsAffiche() != nullptr ? TColor(0x8000) : TColor(255));
        texte = dedans ? TColor(0x800000) : clWhite;
    });
    // The sheet's eventFilter sees the events of these children before they do.
    for (QWidget* w : {static_cast<QWidget*>(LabelTitre), static_cast<QWidget*>(ImageEtatConseils),
                       static_cast<QWidget*>(PanelInfos), static_cast<QWidget*>(LabelDureeEtDate),
                       static_cast<QWidget*>(LabelMaxDepasse), PanelLegende})
        w->installEventFilter(this);
    resize(FLargeurNecessaire, 250);
}

// Clears the shared pointer when the sheet is destroyed by another path than LibererFicheConseils;
// the comparison leaves GFiche alone if it designates a different sheet.
TFicheConseils::~TFicheConseils()
{
    if (GFiche == this)
        GFiche = nullptr;
}

// Stacks the labels of LignesLegende in the panel and records the size reached. Called once, from
// the constructor: a second call would add a second set of labels over the first.
void TFicheConseils::ConstruireLegende()
{
    int32_t haut = 0, largeur = 0;
    for (const TLigneLegende& l : LignesLegende) {
        // Leaves 8 pixels above a title and 1 above an ordinary line; the first title, at height
        // 0, also gets 1.
        haut += l.Titre != 0 && haut > 0 ? 8 : 1;
        int32_t gauche = 6;
        if (*l.Image != '\0') {
            auto* image = new QLabel(PanelLegende);
            // The legend and state pictures are drawn on fuchsia, their transparent colour.
            const QImage i = ImageSansFuchsia(ImageRessource(l.Image));
            image->setPixmap(QPixmap::fromImage(i));
            image->adjustSize();
            image->move(gauche, haut);
            // Pictures narrower than 11 count as 11, so that texts line up: a picture 8 wide puts
            // its text at 6 + 11 + 3 = 20.
            gauche += std::max(image->width(), 11) + 3;
        }
        auto* texte = new QLabel(PanelLegende);
        texte->setFont(PoliceFiche(l.Titre != 0));
        texte->setText(TexteTraduit(l.Cle));
        texte->adjustSize();
        texte->move(gauche, haut);
        if (l.Titre != 0) {
            QPalette palette = texte->palette();
            palette.setColor(QPalette::WindowText, QCouleur(l.Titre));
            texte->setPalette(palette);
        }
        largeur = std::max(largeur, texte->geometry().right() + 1 + 6);
        haut += std::max(texte->height(), 12);
    }
    FLargeurLegende = largeur;
    FHauteurLegende = haut;
    PanelLegende->resize(largeur, haut);
}

// Entry of a data row, or null for a bad list, the title row 0 or a row past the end. NombreGenre
// counts the title too: with a value of 4, rows 1 to 3 are entries. The section's start is added
// to get the row in the whole occupation. The pointer refers to the current occupation and should
// not be kept across a change.
const TypeParticipantOccupation* TFicheConseils::EntreeDeLigne(int32_t liste, int32_t ligne) const
{
    const TypeOccupationConseils& o = Occupation();
    if (liste < 1 || liste > S::Nombre || ligne < 1 || uint32_t(ligne) >= o.NombreGenre[size_t(liste - 1)])
        return nullptr;
    return ParticipantDeLigne(o.DebutGenre[size_t(liste - 1)] + uint32_t(ligne), o);
}

// Tells whether the title row offers an addition. The principal teacher and the class never do,
// nor does consultation mode. President and room hold a single entry, so the plus shows while
// their count is at most 1, the title alone.
bool TFicheConseils::PlusDansTitre(int32_t liste) const
{
    const uint8_t section = uint8_t(liste - 1);
    if (section == S::ProfPrincipal || section == S::Classe || ModeConsultation())
        return false;
    if (section == S::President || section == S::Salle)
        return Occupation().NombreGenre[section] <= 1;
    return true;
}

// Text of an entry, used alike for drawing, measuring and the drag ghost. The listed sections name
// a resource, with the "none" text for an empty name; the others, the president included, are
// participants shown with title and name.
std::string TFicheConseils::TexteEntree(const TypeParticipantOccupation& e) const
{
    switch (e.Genre) {
    case S::ProfPrincipal:
    case S::Professeurs:
    case S::Classe:
    case S::Salle: {
        const std::string nom = NomRessourceEx(e.GenreRessource, e.Participant, 2, 0);
        return nom.empty() ? TraduireCle("FicRbCnsAucun") : nom;
    }
    default:
        return CiviliteEtNomDeParticipant(GenreParticipantDeSection(e.Genre), e.Participant);
    }
}

// Keeps the block's form rather than the block itself: Bloc() asks the form for its block at each
// use. Null clears it, and the cells then lose their conflict marks.
void TFicheConseils::FixerBloc(TBloc* bloc)
{
    FBloc = bloc != nullptr ? bloc->Forme() : nullptr;
    if (isVisible())
        ActualiserListes();
}

TBloc* TFicheConseils::Bloc() const { return FBloc != nullptr ? FBloc->Bloc() : nullptr; }

// Conflicts of an entry over the whole length of the current block, 0 without a block or when the
// displayed planning has its placement colouring off.
uint8_t TFicheConseils::BitsDeEntree(const TypeParticipantOccupation& e) const
{
    const TBloc* bloc = Bloc();
    const TPlanningConseils* planning = PlanningConseilsAffiche();
    if (bloc == nullptr || (planning != nullptr && !planning->ColorationPlacement()))
        return 0;
    uint8_t bits = 0;
    // Merges the places covered: a block at place 10 lasting 2 combines Details[10] and
    // Details[11]. The size test covers entries whose details are shorter or empty.
    for (uint32_t i = bloc->Place; i < bloc->Place + bloc->Duree && i < e.Details.size(); ++i)
        bits |= e.Details[i];
    return bits;
}

// Routes a click by section. In the first column of the two teacher sections, a data row toggles
// the obligatory state; elsewhere the click opens an addition, except for the principal teacher
// and the class, which are not chosen here.
void TFicheConseils::ClicSurLigne(int32_t liste, int32_t ligne, int32_t colonne)
{
    // Computed before the range test but used after it: list 0 would give 255, and the condition
    // below stops there.
    const uint8_t section = uint8_t(liste - 1);
    if (ModeConsultation() || liste < 1 || liste > S::Nombre || section == S::Classe)
        return;
    // Pupils and parents belong to one council's class, so they are not edited for several
    // councils together.
    if ((section == S::Eleves || section == S::Parents) && NombreConseilsMontres() >= 2)
        return;
    if ((section == S::ProfPrincipal || section == S::Professeurs) && colonne == 0 && ligne > 0) {
        BasculerObligatoire(liste, ligne);
        return;
    }
    if (section != S::ProfPrincipal)
        AjouterDansConseils(liste, ligne);
}

void TFicheConseils::SupprimerLigne(int32_t liste, int32_t ligne)
{
    if (ModeConsultation() || liste == S::ProfPrincipal + 1 || liste == S::Classe + 1)
        return;
    RetirerDesConseils(liste, ligne);
}

// Fills the band, the title and the state picture from the occupation. It must run before
// AjusterLargeur, which measures the labels resized here.
void TFicheConseils::AfficherInfosConseils()
{
    const TypeOccupationConseils& o = Occupation();
    std::string texte;
    std::string mot = "FicRbCnsConseils";
    FImageEtat.clear();
    PanelLegende->setVisible(FLegende && o.ConseilsSelectionnes.size() == 1);
    // Held until the method returns, as reading a council below changes the current records that
    // the duration, date and time texts rely on.
    XiPositionGuard conseils(cadre::Handle(TableConseilDeClasse));
    XiPositionGuard cours(cadre::Handle(TableCours));
    XiPositionGuard sessions(cadre::Handle(TableSessionConseil));
    if (o.ConseilsSelectionnes.size() == 1) {
        if (LireConseilComplet(o.ConseilsSelectionnes.front())) {
            // Valid once LireConseilComplet has succeeded, which makes the council's course the
            // current one.
            const TCours c = *TableCoursCourante();
            texte = TexteDureeConseilCourant();
            if (CoursEstPlace(c))
                texte += " - " + TexteDateConseilCourant("dddd d mmmm") + " " + TraduireCle("FicRubriA") + " " +
                         TexteHeureDebutConseilCourant();
            FImageEtat = ImageEtatFicheConseils(c.Etat);
        }
        // The singular is for exactly one council; none or several keep the plural key.
        mot = "FicRbCnsConseil";
    } else if (!o.ConseilsSelectionnes.empty() && LireConseilComplet(o.ConseilsSelectionnes.front()))
        texte = TraduireCle("FicRbCnsDureeCumulee") + " " + TexteDureeConseils(o.ConseilsSelectionnes);
    LabelDureeEtDate->setText(QString::fromStdString(texte));
    LabelDureeEtDate->adjustSize();
    LabelTitre->setText(QString::fromStdString(std::to_string(o.ConseilsSelectionnes.size()) + " " + TraduireCle(mot)));
    LabelTitre->adjustSize();
    LabelMaxDepasse->setVisible(o.MaximumAtteint);
    ImageEtatConseils->setVisible(!FImageEtat.empty());
    // The name is empty unless exactly one council is shown and could be read, so the picture
    // hides for several.
    if (!FImageEtat.empty())
        ImageEtatConseils->setPixmap(QPixmap::fromImage(ImageSansFuchsia(ImageRessource(FImageEtat))));
}

// Computes the name column and the sheet's width from the texts to show. With the minimum column,
// the lists take 18 + 88 + 41 + 10 + 3 + 2 = 162; without legend and with shorter band texts, the
// sheet is then 162 + 34 + 10 = 206 wide.
void TFicheConseils::AjusterLargeur()
{
    const TypeOccupationConseils& o = Occupation();
    // Entries are measured in bold and titles in regular, as the cells draw them.
    const QFontMetrics gras(PoliceFiche(true)), maigre(PoliceFiche(false));
    // Room kept at the right of a name for the lock when a planning shows, else a plain margin.
    const int32_t verrou = PlanningConseilsAffiche() != nullptr ? 12 + ImageRessource("VerrouRougePetit").width() : 10;
    int32_t element = LargeurMinimaleElement;
    for (int32_t n = 1; n <= S::Nombre; ++n) {
        element = std::max(element, maigre.horizontalAdvance(TexteTraduit(TitresSections[n - 1])) + 10);
        for (uint32_t l = 1; l < o.NombreGenre[size_t(n - 1)]; ++l)
            if (const TypeParticipantOccupation* e = EntreeDeLigne(n, int32_t(l)))
                element = std::max(element, gras.horizontalAdvance(QString::fromStdString(TexteEntree(*e))) + verrou);
    }
    FLargeurElement = element;
    const int32_t trait = 1;
    const int32_t listes = 18 + element + 41 + 10 + 3 * trait + 2;
    const int32_t infos = std::max(LabelMaxDepasse->width(), LabelDureeEtDate->width()) + 2 * 6;
    // The margins taken here, both sides plus 10, are those Disposer subtracts to get back the
    // width of the lists.
    FLargeurNecessaire = (FLegende ? FLargeurLegende : 0) + (MargeCarte + BordCarte) * 2 + std::max(listes, infos) + 10;
}

// Gives a minimum height, not the full one: a section counts for its title and at most one entry,
// and longer lists have to scroll or be enlarged by the user.
void TFicheConseils::CalculerHauteur()
{
    int32_t listes = 0;
    // Neighbouring lists share a border line, so one pixel is taken off from the second list on.
    for (int32_t n = 1; n <= S::Nombre; ++n)
        listes += HauteurListePourLignes(MultiListes->Liste(n), MultiListes->NombreLignes(n) < 2 ? 1 : 2) - (n > 1 ? 1 : 0);
    const int32_t infos = 60 - (LabelTitre->y() + LabelTitre->height()) - 5;
    int32_t corps = listes + 1 + infos + 3;
    // isVisibleTo ignores the sheet's own state; isVisible would be false here whenever the sheet
    // is still hidden, and the legend's height would be missed.
    if (PanelLegende->isVisibleTo(this))
        corps = std::max(corps, FHauteurLegende);
    const QImage poignee = ImageRessource("AgrandissementFicheCours");
    FHauteurNecessaire = corps + LabelTitre->y() + LabelTitre->height() + (poignee.isNull() ? 6 : poignee.height()) + 7;
}

// Hides the sheet during the change so that the new width, height and layout appear at once, then
// shows it again if it was visible. The choice is kept in FLegende even when several councils keep
// the panel hidden.
void TFicheConseils::BasculerLegende()
{
    const bool visible = isVisible();
    hide();
    FLegende = !FLegende;
    PanelLegende->setVisible(FLegende && NombreConseilsMontres() == 1);
    BtnLegende->AffecterEnfonce(FLegende);
    BtnLegende->setToolTip(TexteTraduit(FLegende ? "FicRbCnsMasquerLegende" : "FicRbCnsMontrerLegende"));
    AjusterLargeur();
    CalculerHauteur();
    setFixedWidth(FLargeurNecessaire);
    setMinimumHeight(FHauteurNecessaire);
    Disposer();
    if (visible)
        show();
}

// Rebuilds the sheet for a new occupation. An empty selection leaves it hidden when cacherSiVide
// is true; otherwise it shows with titles alone. Rafraichie is emitted in both cases.
void TFicheConseils::Rafraichir(const TypeOccupationConseils& o, bool cacherSiVide)
{
    hide();
    MultiListes->ViderSelections();
    // Remembered for MontreLesLignesDe, which compares it with the next occupation.
    FConseilsMontres = o.ConseilsSelectionnes;
    if (!o.ConseilsSelectionnes.empty() || !cacherSiVide) {
        // At least one row, so a section without entries keeps its title.
        for (int32_t n = 1; n <= S::Nombre; ++n)
            MultiListes->ChangerNombreLignes(n, int32_t(std::max<uint32_t>(o.NombreGenre[size_t(n - 1)], 1)));
        setWindowTitle(QString::fromStdString(
            (o.ConseilsSelectionnes.empty() ? TraduireCle("FicRbCnsAucun") : std::to_string(o.ConseilsSelectionnes.size())) +
            " " + TraduireCle("FicRbCnscoursminuscule")));
        // Before show(), because showEvent measures these labels to fix the width; the sheet is
        // moved clear of the block after it, once its frame has its final size.
        AfficherInfosConseils();
        show();
        PlacerHorsDuBloc();
    }
    RestaurerSelection();
    emit Rafraichie();
}

// True when a repaint is enough: same councils in the same order and same row counts. A
// participant replaced by another passes the test, which is fine since the cells read their entry
// when drawn.
bool TFicheConseils::MontreLesLignesDe(const TypeOccupationConseils& o) const
{
    if (o.ConseilsSelectionnes != FConseilsMontres)
        return false;
    for (int32_t n = 1; n <= S::Nombre; ++n)
        if (MultiListes->NombreLignes(n) != int32_t(std::max<uint32_t>(o.NombreGenre[size_t(n - 1)], 1)))
            return false;
    return true;
}

// Leaves the row counts, size and position as they are, so it suits a change that
// MontreLesLignesDe accepts.
void TFicheConseils::ActualiserListes()
{
    MultiListes->RafraichirListes();
    AfficherInfosConseils();
}

void TFicheConseils::RestaurerSelection()
{
    MultiListes->ViderSelections();
    if (FLigneSelectionnee < 0 || FSectionSelectionnee < 0)
        return;
    const int32_t n = FSectionSelectionnee + 1;
    int32_t ligne = FLigneSelectionnee;
    const TypeParticipantOccupation* e = EntreeDeLigne(n, ligne);
    // The row number may now hold someone else, so the participant is compared, and searched for
    // through the section if it differs. If several rows match, the last one is taken.
    if (e == nullptr || e->Participant != FElementSelectionne) {
        ligne = -1;
        for (int32_t l = 1; l < MultiListes->NombreLignes(n); ++l)
            if (const TypeParticipantOccupation* a = EntreeDeLigne(n, l); a != nullptr && a->Participant == FElementSelectionne)
                ligne = l;
    }
    // The participant has left the section: the memory is cleared so that later refreshes do not
    // search again.
    if (ligne < 0) {
        FLigneSelectionnee = FSectionSelectionnee = -1;
        return;
    }
    MultiListes->Liste(n)->SelectionnerLigne(uint32_t(ligne));
}

// Moves the sheet aside when it covers the first selected council in the planning, or the block
// being moved if that council is not placed. It stays put if neither side has room.
void TFicheConseils::PlacerHorsDuBloc()
{
    TPlanningConseils* planning = PlanningConseilsAffiche();
    const TypeOccupationConseils& o = Occupation();
    // The test on the places per day also protects the divisions below from zero.
    if (planning == nullptr || planning->PlacesParJour() <= 0 || o.ConseilsSelectionnes.empty() ||
        planning->ZoneDessin() == nullptr)
        return;
    QRect bloc;
    const TCours c = ValeursCours(CoursDeConseil(o.ConseilsSelectionnes.front()));
    if (CoursEstPlace(c)) {
        const int32_t parJour = planning->PlacesParJour();
        // Day as column, place in the day as row: with 20 places a day, place 45 lasting 4 covers
        // column 2, rows 5 to 8. A duration of 0 counts as 1, or the last row would come before
        // the first.
        const QRect r = planning->RectangleZone(QRect(QPoint(int32_t(c.Place) / parJour, int32_t(c.Place) % parJour),
                                                      QPoint(int32_t(c.Place) / parJour,
                                                             int32_t(c.Place + std::max<uint32_t>(c.Duree, 1) - 1) % parJour)));
        bloc = QRect(planning->ZoneDessin()->mapToGlobal(r.topLeft()), r.size());
    } else if (const TBloc* b = planning->BlocDeplacement(); b != nullptr) {
        const QRect r = planning->RectangleBloc(*b);
        bloc = QRect(planning->ZoneDessin()->mapToGlobal(r.topLeft()), r.size());
    }
    const QRect fiche = frameGeometry();
    if (bloc.isEmpty() || !fiche.intersects(bloc))
        return;
    const QRect ecran = screen() != nullptr ? screen()->availableGeometry() : QRect();
    // Left of the block if the sheet's x stays at 0 or more, else right of it if the sheet ends
    // within the screen. The height on screen does not change.
    if (bloc.left() - fiche.width() >= 0)
        move(bloc.left() - fiche.width(), y());
    else if (bloc.right() + 1 + fiche.width() <= ecran.right() + 1)
        move(bloc.right() + 1, y());
}

QPoint PremierePositionFicheConseils(const QSize& fiche)
{
    // At the top right of the council planning when it shows.
    if (TPlanningConseils* planning = PlanningConseilsAffiche(); planning != nullptr && planning->ZoneDessin() != nullptr &&
                                                                  planning->ZoneDessin()->isVisible()) {
        const QWidget* grille = planning->ZoneDessin();
        const QRect zone(grille->mapToGlobal(QPoint(0, 0)), grille->size());
        return PremierePositionFicheCours(fiche, zone, BureauFicheCours()(zone.center()));
    }
    // Else at the right of the program's window, halfway down, clear of its menus and tabs.
    const QWidget* active = QApplication::activeWindow();
    // The sheet itself can be the active window and must not serve as its own reference. Without a
    // usable window, the desktop under the cursor is taken.
    const QRect zone = active != nullptr && active != GFiche ? active->frameGeometry() : QRect();
    const QRect bureau = BureauFicheCours()(zone.isEmpty() ? QCursor::pos() : zone.center());
    const QRect dans = zone.isEmpty() ? bureau : zone.intersected(bureau);
    // For an area ending at x = 1919 and a sheet 206 wide: 1920 - 206 - 10 = 1704.
    QPoint position(dans.right() + 1 - fiche.width() - 10, dans.center().y() - fiche.height() / 2);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a sheet wider than the desktop is then aligned on its left edge.
    position.setX(std::clamp(position.x(), bureau.left(), std::max(bureau.left(), bureau.right() + 1 - fiche.width())));
    position.setY(std::clamp(position.y(), bureau.top(), std::max(bureau.top(), bureau.bottom() + 1 - fiche.height())));
    return position;
}

// Settles rights, size, layout and place before the base class handles the showing. The
// consultation mode is read again each time, since it may have changed while the sheet was hidden.
void TFicheConseils::showEvent(QShowEvent* e)
{
    const bool edition = !ModeConsultation();
    EnvoiCourrier->setEnabled(edition);
    EnvoiSMS->setEnabled(edition);
    MultiListes->SetVokOptions(edition ? (AvecCreation | AvecModification | AvecSuppression) : 0);
    AjusterLargeur();
    CalculerHauteur();
    setFixedWidth(FLargeurNecessaire);
    setMinimumHeight(FHauteurNecessaire);
    // Enlarges but does not shrink, so a greater height given by the user is kept.
    if (height() < FHauteurNecessaire)
        resize(FLargeurNecessaire, FHauteurNecessaire);
    Disposer();
    // A sheet never placed leaves its place to the window manager, which puts a frameless tool window in the
    // screen's corner over the menus, again at every showing: it takes a place of its own at first, which the
    // user's moves then change.
    if (!testAttribute(Qt::WA_Moved))
        move(PremierePositionFicheConseils(frameGeometry().size()));
    TQxFicheRubrique::showEvent(e);
    MettreAuPremierPlan(this);
}

void TFicheConseils::resizeEvent(QResizeEvent* e)
{
    TQxFicheRubrique::resizeEvent(e);
    Disposer();
}

// Places the children from the present size of the sheet. The flag stops the nested call that a
// resize caused by this layout would make through resizeEvent.
void TFicheConseils::Disposer()
{
    if (FDisposition || MultiListes == nullptr)
        return;
    FDisposition = true;
    // First, because the lists' height below is calculated down to the top of the handle.
    PlacerPoignee();
    const int32_t gauche = MargeCarte + BordCarte + Retrait;
    LabelTitre->move(ImageEtatConseils->isVisibleTo(this) ? 1 + ImageEtatConseils->width() + 4 : gauche, 4);
    ImageEtatConseils->move(1, (LabelTitre->y() + LabelTitre->height() + 3 - ImageEtatConseils->height()) / 2);
    BoutonFermer->move(width() - BoutonFermer->width() - 2, 1);
    BtnLegende->move(BoutonFermer->x() - 3 - BtnLegende->width(), 1);
    EnvoiSMS->move(BtnLegende->x() - 3 - EnvoiSMS->width(), 1);
    // The letter button takes the place of the SMS button when that one is hidden.
    EnvoiCourrier->move((EnvoiSMS->isVisibleTo(this) ? EnvoiSMS->x() : BtnLegende->x()) - 3 - EnvoiCourrier->width(), 1);
    const int32_t haut = LabelTitre->y() + LabelTitre->height() + 3;
    const int32_t legende = PanelLegende->isVisibleTo(this) ? FLargeurLegende : 0;
    const int32_t largeur = width() - (MargeCarte + BordCarte) * 2 - 10;
    const int32_t hauteurInfos = std::max(60 - haut - 5, LabelDureeEtDate->height() + 4);
    PanelInfos->setGeometry(gauche, haut, largeur - legende, hauteurInfos);
    LabelDureeEtDate->move(6, 2);
    LabelMaxDepasse->move(6, LabelDureeEtDate->y() + LabelDureeEtDate->height());
    const int32_t hautListes = haut + hauteurInfos + 3;
    // Stops 2 pixels above the handle and keeps at least 20 pixels in a very low sheet.
    MultiListes->setGeometry(gauche, hautListes, largeur - legende, std::max(Poignee().top() - 2 - hautListes, 20));
    PanelLegende->move(gauche + largeur - legende, haut);
    const int32_t trait = 1;
    // Columns are numbered from 1 here but from 0 in the drawing and click routines: column 2 here
    // is their column 1.
    MultiListes->RetaillerColonne(1, 18);
    MultiListes->RetaillerColonne(3, 41);
    MultiListes->RetaillerColonne(4, 10);
    // The name column takes what the fixed ones leave: lists 162 wide give 162 - 18 - 41 - 10 - 3
    // - 2 = 88.
    MultiListes->RetaillerColonne(2, std::max(FLargeurElement, MultiListes->width() - 18 - 41 - 10 - 3 * trait - 2));
    MultiListes->Disposer();
    HauteurBandeau = 60;
    CreerRegion();
    FDisposition = false;
}

// ---- The program's sheet

TFicheConseils* FicheConseilsCreee() { return GFiche; }

// Creates the sheet on first call, without a Qt parent: nothing deletes it automatically, and
// LibererFicheConseils has to.
TFicheConseils& FicheConseils()
{
    if (GFiche == nullptr)
        GFiche = new TFicheConseils(nullptr);
    return *GFiche;
}

// Does not create a sheet just to leave it hidden: with none yet, an empty selection to be hidden
// ends here.
void RafraichirFicheConseils(const TypeOccupationConseils& occupation, bool cacherSiVide)
{
    if (GFiche == nullptr && occupation.ConseilsSelectionnes.empty() && cacherSiVide)
        return;
    FicheConseils().Rafraichir(occupation, cacherSiVide);
}

void CacherFicheConseils()
{
    if (GFiche != nullptr)
        GFiche->hide();
}

// May be called without a sheet, as deleting null does nothing; a later FicheConseils() would
// create a new one.
void LibererFicheConseils()
{
    delete GFiche;
    GFiche = nullptr;
}

// Connects the sheet to the planning and to the council composition. The hooks look at GFiche when
// called, so they stay valid after the sheet is freed or created again.
void InscrireFicRbCns()
{
    VOK_UNITE_INSCRITE();
    CrochetsPlanningConseils& planning = CrochetsDuPlanningConseils();
    planning.FixerBlocFicheConseil = [](TBloc* bloc) {
        // Clearing the block does not create a sheet; setting one does.
        if (bloc != nullptr || GFiche != nullptr)
            FicheConseils().FixerBloc(bloc);
    };
    planning.ActualiserFicheConseil = [] {
        // A moved block only changes the colours; another selection changes the sections' rows.
        const TypeOccupationConseils& o = OccupationPlanningConseils();
        // The light path avoids hiding and showing the sheet during a block's move; a hidden sheet
        // or other rows need the full refresh.
        if (GFiche != nullptr && GFiche->isVisible() && GFiche->MontreLesLignesDe(o))
            GFiche->ActualiserListes();
        else
            RafraichirFicheConseils(o, true);
    };
    planning.CacherFicheConseil = CacherFicheConseils;
    CrochetsCompositionConseils& composition = CrochetsDeLaCompositionConseils();
    composition.RafraichirFiche = [](const TypeOccupationConseils& occupation) {
        RafraichirFicheConseils(occupation, true);
    };
    composition.CacherFiche = CacherFicheConseils;
    // An empty rectangle stands for no sheet; a hidden sheet still gives its last frame.
    composition.RectangleFiche = [] { return GFiche != nullptr ? GFiche->frameGeometry() : QRect(); };
}

// One shared set of hooks, built on the first call, so registration does not depend on the
// initialisation order of the units.
CrochetsPublipostageFicheConseils& CrochetsDuPublipostageFicheConseils()
{
    static CrochetsPublipostageFicheConseils crochets;
    return crochets;
}
