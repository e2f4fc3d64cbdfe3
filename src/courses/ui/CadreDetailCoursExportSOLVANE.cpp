/*
 * Paints the export cells of the course list, asks for an export status, and opens the pop-ups
 * that explain a course's export. For a course that the export splits, the pop-up holds a frame
 * that previews the resulting courses by really transforming the tables inside a trial. The
 * frame's saved state is built before anything is changed, and its destruction puts the base, the
 * active period and the selection back. CreerExplicationExportCours loads the frame first and
 * shows its dialog only if the load succeeds. Much of the code reads the course table's current
 * record, so the table must be on the right course before it runs.
 */
#include "courses/ui/CadreDetailCoursExportSOLVANE.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CellulesCours.h"
#include "courses/GroupesDeCours.h"
#include "courses/SelectionCours.h"
#include "courses/StatutsExportCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/LiensListeCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/FrequencesCours.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

namespace detail_export {
namespace {

const QImage& Image(const char* nom, TClasseGraphique classe = TClasseGraphique::Png)
{
    // The cache is keyed by name alone, so the class given at the first request decides the image,
    // and a name must be asked for with one class. References handed out stay valid because a
    // std::map does not move its elements when others are added.
    static std::map<std::string, QImage, std::less<>> images;
    auto i = images.find(std::string_view(nom));
    if (i == images.end())
        i = images.emplace(nom, ImageSansFuchsia(ChargerImageRessource(classe, nom))).first;
    return i->second;
}

// A null name draws nothing, so callers can pass a status without an image straight on. The image
// is centred vertically: 16 pixels high in a row of 20, it starts 2 below the top.
void ImageAGauche(QPainter& p, const QRect& r, const char* nom, int32_t marge = 2)
{
    if (!nom)
        return;
    const QImage& image = Image(nom);
    p.drawImage(r.left() + marge, r.top() + (r.height() - image.height()) / 2, image);
}

void ImageADroite(QPainter& p, const QRect& r, const QImage& image)
{
    // QRect::right() is left + width - 1, hence the + 1. In a cell from 0, 100 wide, a 16 pixel
    // image starts at 99 + 1 - 2 - 16 = 82 and leaves 2 pixels free at the edge.
    p.drawImage(r.right() + 1 - 2 - image.width(), r.top() + (r.height() - image.height()) / 2, image);
}

QString Texte(std::string_view cle) { return QString::fromStdString(TraduireCle(cle)); }

// The courses that share the course's identifier, itself included, sorted.
std::vector<uint32_t> CoursDeMemeIdentifiant(uint32_t cours)
{
    std::vector<uint32_t> liste;
    // The walk starts from the current course.
    SurCours(cours, 0, [&] {
        liste.push_back(cours);
        return ParcourirCoursDeMemeIdentifiant(
            [&] {
                liste.push_back(CoursCourant());
                return 0;
            },
            false);
    });
    // PiecesSurChangementsRessources searches this list by dichotomy, which needs it sorted.
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Splits the course in the current tables and recognises the pieces by comparing the courses of
// its identifier before and after. With 12 and 40 before and 12, 40, 57 and 58 after, course 12
// gives 12, 57 and 58; 40 already existed and is left out.
std::vector<uint32_t> PiecesSurChangementsRessources(uint32_t cours)
{
    // Must be read before the split, otherwise the new pieces would pass for old ones.
    const std::vector<uint32_t> avant = CoursDeMemeIdentifiant(cours);
    ScinderCoursSurChangementsRessources({cours}, 0);
    std::vector<uint32_t> pieces;
    for (uint32_t c : CoursDeMemeIdentifiant(cours))
        if (c == cours || !std::binary_search(avant.begin(), avant.end(), c))
            pieces.push_back(c);
    GrouperListeDeCours(pieces, true);
    return pieces;
}

// Writes to the tables: the children lose their distribution mode and are grouped.
// ChargerCoursExport reaches it through its hook once the trial is active, which is what makes the
// change temporary.
std::vector<uint32_t> FilsSansRepartition(uint32_t pere)
{
    std::vector<uint32_t> fils = ListerCoursFils(pere);
    for (uint32_t f : fils)
        FixerModeRepartitionCours(f, 0);
    GrouperListeDeCours(fils, false);
    std::sort(fils.begin(), fils.end());
    return fils;
}

// The reasons of a blocked row, joined.
std::string TexteBloque(uint16_t bloqueurs)
{
    struct Raison {
        uint16_t Bit;
        const char* Cle;
    };
    // The order of this table is the order of the text, whatever the bits' values: 0x41 gives the
    // 0x40 reason, a comma, then the 0x01 one. A bit that is not listed adds nothing.
    static constexpr Raison Raisons[] = {{0x40, "FicAffDetailCoursExportSOLVANEIlNeContientAucunEleve"},
                                         {0x100, "FicAffDetailCoursExportSOLVANEIlNeContientAucunProfesseur"},
                                         {0x01, "FicAffDetailCoursExportSOLVANEPluiseursProfEtPasDeModeRepartition"},
                                         {0x08, "FicAffDetailCoursExportSOLVANERessourcesNonPrecisees"}};
    std::string raisons;
    for (const Raison& r : Raisons)
        if (bloqueurs & r.Bit)
            raisons += (raisons.empty() ? "" : ", ") + TraduireCle(r.Cle);
    return TraduireCle("FicAffDetailCoursExportSOLVANENonExporteSOLVANE") + " " + raisons;
}

// A pop-up left of the point and below it, kept on the screen; after it is shown, since a dialog centres
// itself when it shows.
void Placer(QWidget& fenetre, const QPoint& ecran)
{
    // For a point at (500, 300) and a window 320 wide, the corner is (180, 300) before it is kept
    // on the screen.
    QPoint coin(ecran.x() - fenetre.width(), ecran.y());
    // A point outside the screens gives null, and the corner is then used as computed.
    if (const QScreen* s = QGuiApplication::screenAt(ecran)) {
        const QRect g = s->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A window wider than the screen then starts at its left edge; the next
        // line does the same for the height.
        coin.setX(std::clamp(coin.x(), g.left(), std::max(g.left(), g.right() - fenetre.width())));
        coin.setY(std::clamp(coin.y(), g.top(), std::max(g.top(), g.bottom() - fenetre.height())));
    }
    fenetre.move(coin);
}

// A small box of texts beside the point, on top, without modality.
QWidget* BoiteDeTextes(const std::string& premier, const std::string& second, int32_t largeur, const QPoint& ecran)
{
    auto* boite = new TQxSkinBoiteDeDialogue(nullptr, {}, QString(), nullptr);
    boite->AfficherBandeau(false);
    boite->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* zone = new QLabel(boite->PanneauClient());
    zone->setWordWrap(true);
    zone->setText(QString::fromStdString(premier + (second.empty() ? "" : "\n" + second)));
    zone->setMargin(6);
    // The width is fixed before adjustSize so that the height is that of the wrapped text; the box
    // then takes this height, with a minimum of 50.
    zone->setFixedWidth(largeur);
    zone->adjustSize();
    zone->move(0, 0);
    boite->SetClientWidth(largeur);
    boite->SetClientHeight(std::max(50, zone->height()));
    boite->show();
    Placer(*boite, ecran);
    return boite;
}

// Differs from TexteBloque by two more reasons, 0x20 and 0x04, and by giving separate lines. The
// table sets the order: 0x28 gives the 0x20 line, then the 0x08 one.
std::vector<std::string> LignesBloqueurs(uint16_t b)
{
    struct Raison {
        uint16_t Bit;
        const char* Cle;
    };
    static constexpr Raison Raisons[] = {{0x20, "FicListeCoursCoursNonPlacePasVOK"},
                                         {0x40, "FicListeCoursIlNeContientAucunEleve"},
                                         {0x100, "FicListeCoursIlNeContientAucunProfesseur"},
                                         {0x01, "FicListeCoursPluiseursProfEtPasDeModeRepartition"},
                                         {0x04, "FicListeCoursRessourcesPasAffectées"},
                                         {0x08, "FicListeCoursRessourcesNonPrecisees"}};
    std::vector<std::string> lignes;
    for (const Raison& r : Raisons)
        if (b & r.Bit)
            lignes.push_back(TraduireCle(r.Cle));
    return lignes;
}

// An empty list gives an empty text, which BoiteDeTextes takes as no second paragraph.
std::string Joindre(const std::vector<std::string>& lignes)
{
    std::string t;
    for (const std::string& l : lignes)
        t += (t.empty() ? "" : "\n") + l;
    return t;
}

// Returns false and leaves the status untouched when there is no selection window, when it is
// cancelled or when no row is chosen.
bool ChoisirStatut(uint8_t& statut)
{
    TFicheSelection* fiche = FicheSelectionPourChoixCours();
    if (fiche == nullptr)
        return false;
    TFicheSelection& f = *fiche;
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(Texte("WinAffCoursSelectionnerStatusExportSolvane"));
    f.BoutonAnnuler->SetCaption(Texte("WinAffCoursAnnuler"));
    f.ListeSelection->SupprimerColonnes();
    // The position in these two arrays is the status value stored, so their rows must keep the
    // same order. Being static, they can be used by the drawing functions below without being
    // captured.
    static constexpr const char* Images[] = {"CoursExportSVCours&Service", "CoursExportSVCours", "CocheCroixRouge"};
    static constexpr const char* Cles[] = {"WinAffCoursStatutExportSolvaneSelService",
                                           "WinAffCoursStatutExportSolvaneSelVOK",
                                           "WinAffCoursStatutExportSolvanePasExporter"};
    f.ListeSelection->AjouterColonne(
        "1", 25, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            // The row counts the fixed rows too. The test on i that follows keeps a header row,
            // where i is negative, and rows past the third from reading outside the arrays.
            const int32_t i = ligne - l->FixedRows();
            if (QPainter* p = l->Canvas(); p && i >= 0 && i < 3) {
                const QImage& image = Image(Images[i]);
                p->drawImage(rect.left() + (rect.width() - image.width()) / 2,
                             rect.top() + (rect.height() - image.height()) / 2, image);
            }
        },
        nullptr, "");
    f.ListeSelection->AjouterColonne(
        "2", 300, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            const int32_t i = ligne - l->FixedRows();
            if (QPainter* p = l->Canvas(); p && i >= 0 && i < 3)
                p->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Texte(Cles[i]));
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    PlacerAuProchainAffichage() = true;
    if (f.Executer(RectangleDesChoixCours(), 3) != 1 || f.ListeSelection->NombreLignesSelectionnees() == 0)
        return false;
    const int32_t ligne = int32_t(f.ListeSelection->LigneSelectionnee(1));
    if (ligne < 1 || ligne > 3)
        return false;
    // Selected rows count from 1 and statuses from 0: the third row gives 2, the status for which
    // ChargerCoursExport refuses a preview.
    statut = uint8_t(ligne - 1);
    return true;
}

int32_t ChoisirDansListe(const std::string& titre, const std::vector<std::string>& choix,
                         const TRectangleCellule& r)
{
    QRect ancrage(r.X, r.Y, r.Largeur, r.Hauteur);
    // Without a cell to hang on to, the list opens at the rectangle shared by the course choices.
    if (r.Vide())
        ancrage = RectangleDesChoixCours();
    return TSaisie().ChoisirDansListe(QString::fromStdString(titre), choix, 0, -1, ancrage);
}

// Nom identifies the column when its width or visibility is asked for later, so it must be unique.
// A null Conseil gives an empty hint.
struct Colonne {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
    const char* Conseil;
};
// DessinerCellule receives the index in this table and compares it with its own enum: a column
// added or moved here must be added or moved there too.
constexpr Colonne Colonnes[] = {
    {"ColDuree", 50, "FicAffCoursServiceRepartDuree", nullptr},
    {"ColFrequence", 40, "WinColonFrequenceCourt", "WinColonFrequenceLong"},
    {"ColPeriode", 70, "FicAffCoursServiceRepartPeriode", nullptr},
    {"ColMatiere", 140, "FicAffCoursServiceRepartMatiere", nullptr},
    {"ColClasse", 110, "FicAffCoursServiceRepartClasse", nullptr},
    {"ColProfesseur", 130, "FicAffCoursServiceRepartProfesseur", nullptr},
    {"ColInformation", 180, "FicAffDetailCoursExportSOLVANEInformation", nullptr}};

} // namespace
} // namespace detail_export

namespace de = detail_export;

// ---- The state kept while the frame lives ------------------------------------------------------------------

// Everything the frame changes for its preview, put back on every path by the one destructor: the tables
// first (the snapshot), then the recomputation, the modified mark, the active period and its weeks, and the
// selection. Saving and archiving wait meanwhile, so that no preview ever reaches the file.
struct TCadreDetailCoursExportSOLVANE::TEtatSauve {
    std::vector<uint32_t> Selection;
    uint32_t Periode = 0;
    TypeDomaineHebdomadaire Semaines{};
    std::array<TypeDomaineHebdomadaire, 3> Modifiables{};
    bool Modifiee = false, ToutesModifiees = false;
    // Stays empty until the first ChargerCoursExport, so a frame that is built but never loaded
    // takes no snapshot.
    std::optional<TEssaiBase> Essai;
    std::optional<TSuspensionRecalcul> Recalcul;

    TEtatSauve()
    {
        // Comes before anything else so that no automatic save can run once the frame starts
        // changing the state.
        SuspendreSauvegardeAuto();
        SauverSelectionCours(Selection);
        Periode = PeriodeChoisie();
        Semaines = SemainesCourantes();
        for (int32_t r = 0; r < 3; ++r)
            Modifiables[size_t(r)] = SemainesDesCalendriers(r);
        Modifiee = EntreeFichierBase(NumeroBaseCourante).Modifie();
        ToutesModifiees = ToutesBasesModifiees;
    }
    ~TEtatSauve()
    {
        // The explicit resets fix the order. The modified marks are written after them, so
        // whatever the return of the tables and the recomputation does to the marks is
        // overwritten.
        Essai.reset();
        Recalcul.reset();
        EntreeFichierBase(NumeroBaseCourante).SetModifie(Modifiee);
        ToutesBasesModifiees = ToutesModifiees;
        PeriodeChoisie() = Periode;
        SemainesCourantes() = Semaines;
        // Run once the period and the weeks are back, just as the frame's constructor runs it
        // after changing them.
        CalculerSemainesDesCalendriers();
        RestaurerSelectionCours(Selection, &ContexteCoursCourant());
        // Last, so that a save cannot find the tables or the period of the preview.
        ReprendreSauvegardeAuto();
    }
    // The destructor writes shared state back, so a copy would do it a second time, possibly over
    // later changes.
    TEtatSauve(const TEtatSauve&) = delete;
    TEtatSauve& operator=(const TEtatSauve&) = delete;
};

// FEtat is built in the initialiser list, so it records the user's period and weeks before the
// body replaces them.
TCadreDetailCoursExportSOLVANE::TCadreDetailCoursExportSOLVANE(QWidget* owner, TQxbsSkinData* skin)
    : TQxSkinFrame(owner, skin), FEtat(std::make_unique<TEtatSauve>())
{
    // The whole year active for the transformations.
    PeriodeChoisie() = IdentPeriodeAnneeComplete();
    SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
    CalculerSemainesDesCalendriers();
    resize(400, 100);
}

// The body runs before the members are destroyed: the rows go first, then FEtat puts the tables
// back.
TCadreDetailCoursExportSOLVANE::~TCadreDetailCoursExportSOLVANE()
{
    // The list paints no course of the snapshot once the tables are back.
    if (FListeCours)
        FListeCours->SetRowCount(1);
    FCoursExport.clear();
}

// Must have run before ChargerCoursExport, which uses the list without testing it. The sizes set
// here are provisional, since a successful load resizes both list and frame.
void TCadreDetailCoursExportSOLVANE::ConstruireControles()
{
    FListeCours = new TQxSkinListe(this);
    FListeCours->setObjectName(QStringLiteral("FListeCours"));
    FListeCours->setGeometry(0, 0, width(), height());
    DeclarerColonnes();
}

void TCadreDetailCoursExportSOLVANE::DeclarerColonnes()
{
    using de::Colonnes;
    FListeCours->SupprimerColonnes();
    for (int32_t i = 0; i < int32_t(std::size(Colonnes)); ++i) {
        const de::Colonne& c = Colonnes[i];
        // The title is translated once, here, and kept by the drawing function. The cell function
        // keeps the index i, which tells DessinerCellule what to draw.
        FListeCours->AjouterColonne(
            c.Nom, c.Largeur,
            [texte = de::Texte(c.Titre)](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas()) {
                    QFont gras = p->font();
                    gras.setBold(true);
                    p->setFont(gras);
                    p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter, texte);
                }
            },
            nullptr,
            [this, i](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas())
                    DessinerCellule(*p, i, ligne - l->FixedRows(), r);
            },
            nullptr, c.Conseil ? TraduireCle(c.Conseil) : std::string());
    }
    FListeCours->Liste()->SetFixedCols(0);
    // The header is a row of the list, so a row count of 1 means no course.
    FListeCours->Liste()->SetFixedRows(1);
    FListeCours->SetRowCount(1);
}

void TCadreDetailCoursExportSOLVANE::DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const QColor fond = QCouleur(TQxSkinListe::CouleurFondListe(FListeCours->Liste()));
    p.fillRect(rect, fond);
    TCours* h = TableCoursCourante();
    // Also covers the time when FCoursExport has been emptied for a new load while the list still
    // has its former rows.
    if (!h || ligne < 0 || size_t(ligne) >= FCoursExport.size())
        return;
    // Painting moves the course table to the row's course. The guard lives to the end of the
    // function, so the earlier position comes back on each return path.
    XiPositionGuard garde(h);
    const uint32_t cours = FCoursExport[size_t(ligne)];
    if (!XiLireArticle(h, cours))
        return;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    const QRect texte = rect.adjusted(3, 0, -2, 0);
    const auto ecrire = [&](const std::string& t, Qt::Alignment a) {
        p.drawText(texte, int(a | Qt::AlignVCenter) | Qt::TextSingleLine, QString::fromStdString(t));
    };
    // Same order as Colonnes. The columns before Matiere are drawn normally even on a blocked row.
    enum { Duree, Frequence, Periode, Matiere, Classe, Professeur, Information };
    const uint16_t bloqueurs = BloqueursExportCoursCourant();
    if ((bloqueurs & MasqueBloqueursExport) != 0 && colonne >= Matiere) {
        // The reason runs across the text columns, from the subject's to the last one shown.
        const bool information = FListeCours->ColonneEstAffichee("ColInformation");
        const int32_t derniere = information ? Information : Professeur;
        if (colonne > derniere)
            return;
        // Each cell works back to the left edge of the subject column. For the class cell at x =
        // 300 and a subject column 140 wide, gauche is 300 - 141 = 159, the extra pixel being the
        // line between columns. The cells therefore draw the same text from the same origin and
        // the pieces join up.
        int32_t gauche = rect.left();
        for (int32_t c = colonne - 1; c >= Matiere; --c)
            if (FListeCours->ColonneEstAffichee(de::Colonnes[c].Nom))
                gauche -= FListeCours->LargeurColonneNommee(de::Colonnes[c].Nom) + 1;
        // Width of the whole run, hidden columns left out. With the declared widths and no
        // information column it is 141 + 111 + 131 = 383.
        int32_t largeur = 0;
        for (int32_t c = Matiere; c <= derniere; ++c)
            if (FListeCours->ColonneEstAffichee(de::Colonnes[c].Nom))
                largeur += FListeCours->LargeurColonneNommee(de::Colonnes[c].Nom) + 1;
        p.save();
        // Each cell shows just its own slice of the long text; without the clip it would paint
        // over its neighbours. The save and restore around it keep the clip and the red pen from
        // the next cells.
        p.setClipRect(rect);
        p.setPen(Qt::red);
        p.drawText(QRect(gauche + 3, rect.top(), largeur - 5, rect.height()),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, QString::fromStdString(de::TexteBloque(bloqueurs)));
        p.restore();
        return;
    }
    switch (colonne) {
    case Duree:
        ecrire(TexteCelluleCours(ColonneCours::Duree, annee), Qt::AlignRight);
        break;
    case Frequence:
        EcrireFrequenceCoursCourant(p, texte);
        break;
    case Periode:
        PeindrePeriodesCoursSimple(cours, p, rect.adjusted(2, 2, -2, -2));
        break;
    case Matiere:
        ecrire(TexteCelluleCours(ColonneCours::Matiere, annee), Qt::AlignLeft);
        break;
    case Classe:
        ecrire(TexteCelluleCours(ColonneCours::Classe, annee), Qt::AlignLeft);
        break;
    case Professeur:
        ecrire(TexteCelluleCours(ColonneCours::Prof, annee), Qt::AlignLeft);
        break;
    case Information:
        if (bloqueurs & BloqueurNonPlaceService) {
            p.setPen(Qt::red);
            ecrire(TraduireCle("FicAffDetailCoursExportSOLVANEUniquementService"), Qt::AlignLeft);
        }
        break;
    default:
        break;
    }
}

// True when there is at least one course to show. On false the caller must not show the frame; the
// trial, if it was opened, lasts until the frame is destroyed.
bool TCadreDetailCoursExportSOLVANE::ChargerCoursExport(uint32_t cours)
{
    FCours = cours;
    FCoursExport.clear();
    FBloqueurs = 0;
    TCours* h = TableCoursCourante();
    // FEtat is null after a preview that threw. Without it nothing could be put back, so later
    // loads are refused.
    if (!h || !FEtat)
        return false;
    // The snapshot is taken once, before the first change; a base already in a trial shows nothing.
    if (!FEtat->Essai) {
        FEtat->Essai.emplace();
        // An inactive trial protects nothing, so it is dropped before any change, and a later call
        // may try again.
        if (!FEtat->Essai->Actif()) {
            FEtat->Essai.reset();
            return false;
        }
        FEtat->Recalcul.emplace(SuspendreRecalculEmploiDuTemps());
    }
    uint8_t statut = 2;
    // The status and the evaluation both read the current record, so they are taken together while
    // the table is on the course.
    if (!SurCours(cours, false, [&] {
            statut = h->StatutExportationSolvane;
            FBloqueurs = uint16_t(EvaluerCoursCourant() & 0xFFFF);
            return true;
        }))
        return false;
    // A blocked course, or one with status 2, has no courses to preview.
    if ((FBloqueurs & MasqueBloqueursExport) != 0 || statut == 2)
        return false;
    const CrochetsDetailCoursExport& k = CrochetsDuDetailCoursExport();
    std::vector<uint32_t> produits;
    try {
        // The first matching case wins: with 0x2400, bit 0x400 leads to the split on resource
        // changes and 0x2000 is not looked at.
        if ((FBloqueurs & 0xC00) != 0) {
            produits = de::PiecesSurChangementsRessources(cours);
        } else if ((FBloqueurs & 0x1000) != 0) {
            // A hook that is not set leaves the list empty, and the load then returns false.
            if (k.CoursDeLaRepartition)
                produits = k.CoursDeLaRepartition(cours);
        } else if ((FBloqueurs & 0x2000) != 0) {
            if (k.FilsSansRepartition)
                produits = k.FilsSansRepartition(cours);
        }
    } catch (...) {
        // Nothing of a failed preview stays: the base goes back at once, the frame shows nothing.
        FEtat.reset();
        throw;
    }
    std::sort(produits.begin(), produits.end());
    // std::unique removes neighbours only, hence the sort before it: 7, 3, 7 becomes 3, 7, 7, then
    // 3, 7.
    produits.erase(std::unique(produits.begin(), produits.end()), produits.end());
    FCoursExport = std::move(produits);
    if (FCoursExport.empty())
        return false;
    // Columns are shown or hidden before the list is measured, because the width needed depends on
    // them.
    FListeCours->AfficherColonne("ColPeriode", NombrePeriodes() > 1);
    FListeCours->AfficherColonne("ColInformation", (FBloqueurs & BloqueurNonPlaceService) != 0);
    // One more row than courses, for the header: 3 courses give 4 rows.
    FListeCours->SetRowCount(int32_t(FCoursExport.size()) + 1);
    // The list as large as its rows need, scrolled only beyond a screenful.
    constexpr int32_t HauteurMaximale = 500;
    const bool defile = FListeCours->HauteurNecessaire() > HauteurMaximale;
    FListeCours->SetScrollBars(defile ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    // If the rows need 620 pixels, the list is 500 high and 18 wider for its scroll bar; if they
    // need 300, it is 300 high without one.
    const int32_t largeur = FListeCours->LargeurNecessaire() + (defile ? 18 : 0),
                  hauteur = std::min(FListeCours->HauteurNecessaire(), HauteurMaximale);
    FListeCours->setGeometry(0, 0, largeur, hauteur);
    resize(largeur, hauteur);
    // The dialog takes the frame's size here, before CreerExplicationExportCours shows and places
    // it.
    if (TQxCustomBoiteDeDialogue* boite = BoiteDeDialogueParente(this)) {
        boite->SetClientWidth(largeur);
        boite->SetClientHeight(hauteur);
    }
    return true;
}

CrochetsDetailCoursExport& CrochetsDuDetailCoursExport()
{
    // Built at the first call, so a registration may fill the hooks however early it runs. The
    // reference is to the one shared object.
    static CrochetsDetailCoursExport crochets;
    return crochets;
}

// ---- The cells of the course list ----------------------------------------------------------------------------

namespace {

// Draws from the current record, so it is called through SurCours, which puts the table on the
// course.
void DessinerCelluleExportCoursCourant(QPainter& p, int32_t colonne, const QRect& rect)
{
    const TCours* h = TableCoursCourante();
    if (!h)
        return;
    switch (colonne) {
    case ColonneCours::StatusExportSolvane: {
        const TImagesStatutExport i = ImagesStatutExportSolvane(h->StatutExportationSolvane, BloqueursExportCoursCourant());
        de::ImageAGauche(p, rect, i.Gauche);
        if (i.Information)
            de::ImageADroite(p, rect, de::Image("i+Vert"));
        if (i.Detail)
            de::ImageADroite(p, rect, de::Image("DeployerDetailLigne", TClasseGraphique::Bitmap));
        break;
    }
    case ColonneCours::StatusExportSTSWEB: {
        const TEtatExportSTS e = EtatExportSTSCoursCourant();
        const TImagesStatutExport i = ImagesStatutExportSTS(e.Statut, e.Diagnostics);
        de::ImageAGauche(p, rect, i.Gauche);
        if (i.Information)
            de::ImageADroite(p, rect, de::Image("i+Vert"));
        break;
    }
    case ColonneCours::ImpressionMonoBloc: {
        // A course that cannot have this print mode leaves the cell blank, as does one that is not
        // ticked below.
        if (!ImpressionMonoBlocPossibleCoursCourant())
            break;
        const TImpressionMonoBloc i = ImpressionMonoBlocCellule(h->Impression);
        if (!i.Coche)
            break;
        const QImage& coche = de::Image("CocheVerte");
        p.drawImage(rect.left(), rect.top() + (rect.height() - coche.height()) / 2, coche);
        if (i.Texte)
            p.drawText(rect.adjusted(coche.width() + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       de::Texte(i.Texte));
        break;
    }
    case ColonneCours::ImpressionSeancesprofs:
        // Sessions and simple courses leave the cell blank; so does a print type for which there
        // is no key.
        if (h->Parente == ParenteCours::Pere)
            if (const char* cle = CleImpressionSeancesProfs(h->TypeImpressionSeances))
                p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                           de::Texte(cle));
        break;
    default:
        break;
    }
}

} // namespace

void DessinerCelluleExportCours(QPainter& p, int32_t colonne, const QRect& rect, uint32_t cours)
{
    SurCours(cours, 0, [&] {
        DessinerCelluleExportCoursCourant(p, colonne, rect);
        return 0;
    });
}

// ---- The pop-ups of a press --------------------------------------------------------------------------------------

QWidget* CreerExplicationExportCours(uint16_t b, const QPoint& ecran)
{
    TCours* h = TableCoursCourante();
    // The explanation is about the current course, so without one there is no box.
    if (!h || XiNumeroCourant(h) == 0)
        return nullptr;
    // Three outcomes: no blocking bit and a detail bit opens the preview, no blocking bit and no
    // detail bit explains the service-only export, and a blocking bit lists the reasons even if a
    // detail bit is set too.
    if ((b & MasqueBloqueursExport) == 0 && (b & MasqueDetailExport) != 0) {
        const uint32_t cours = XiNumeroCourant(h);
        // Held by a unique_ptr so that a failed load or an exception destroys the dialog and its
        // frame, which puts the tables back. After release the preview lasts as long as the box
        // that the caller receives.
        std::unique_ptr<TQxSkinBoiteDeDialogue> boite(new TQxSkinBoiteDeDialogue(
            nullptr, {}, TexteTraduit("FicListeCoursDetaildesCours"), ClasseCadre<TCadreDetailCoursExportSOLVANE>()));
        auto* cadre = static_cast<TCadreDetailCoursExportSOLVANE*>(boite->Cadre());
        if (!cadre || !cadre->ChargerCoursExport(cours))
            return nullptr;
        boite->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        boite->show();
        de::Placer(*boite, ecran);
        return boite.release();
    }
    if ((b & MasqueBloqueursExport) == 0)
        return de::BoiteDeTextes(TraduireCle("FicListeCoursCoursSeulementService"),
                                 TraduireCle("FicListeCoursCoursNonPlacePasVOK"), 300, ecran);
    return de::BoiteDeTextes(TraduireCle("FicListeCoursCoursNonExporteSOLVANE"), de::Joindre(de::LignesBloqueurs(b)),
                             300, ecran);
}

QWidget* CreerBoiteSTSCours(uint16_t diagnostics, const QPoint& ecran)
{
    // The heading comes from the current course's status, whereas the lines below come from the
    // diagnostics passed in.
    const TEtatExportSTS e = EtatExportSTSCoursCourant();
    const char* premier = e.Statut == 2 ? "FicListeCoursSTSNonExportable"
                          : e.Statut == 3 ? "FicListeCoursSTSIgnore"
                                          : "FicListeCoursSTSInfos";
    std::vector<std::string> lignes;
    // When this hook is not set the lines are empty, Joindre returns an empty text and the box
    // shows the heading alone.
    const auto& texte = CrochetsDesStatutsExportCours().TexteDiagnosticSTS;
    // Bits 0 to 8 are looked at, lowest first: 0x105 gives the texts of bits 0, 2 and 8.
    for (int32_t bit = 0; bit <= 8; ++bit)
        if ((diagnostics >> bit) & 1)
            lignes.push_back(texte ? texte(bit) : std::string());
    return de::BoiteDeTextes(TraduireCle(premier), de::Joindre(lignes), 320, ecran);
}

// Must run before a status or a list choice is asked for through the hooks, and before a preview
// of the children.
void InscrireCadreDetailCoursExportSOLVANE()
{
    VOK_UNITE_INSCRITE();
    CrochetsStatutsExportCours& statuts = CrochetsDesStatutsExportCours();
    statuts.ChoisirStatut = de::ChoisirStatut;
    statuts.ChoisirDansListe = de::ChoisirDansListe;

    CrochetsDetailCoursExport& detail = CrochetsDuDetailCoursExport();
    // CoursDeLaRepartition is not touched here; ChargerCoursExport tests both hooks before calling
    // them.
    detail.FilsSansRepartition = de::FilsSansRepartition;
}
