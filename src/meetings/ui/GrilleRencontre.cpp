/*
 * Shows meetings as block widgets laid over a grid of minutes, to be selected, dragged, resized
 * and placed. A column turns its teacher or guardians into meetings, its model groups them, and
 * each block owns the shape that paints it and takes the mouse. A first click selects; a second
 * one computes the diagnostics and shows the selection block. Dragging moves only that block until
 * a double click calls PlacerSelection, while a resize is applied on release. All grids share one
 * selection, one set of hooks and a current meeting, set by AccesRencontre::Chercher before the
 * calls that work on it.
 */
#include "meetings/ui/GrilleRencontre.h"

#include "framework/time/OutilDuree.h"

#include "controls/waits/Patience.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/TablesAffichageRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinLegendeGrilleRencontre.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"
#include "model/records/Responsables.h"
#include "placement/model/Diagnostics.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <set>

namespace {

// A place at or above this value counts as no place. The tests below compare by order rather than
// by equality, so real minutes must stay under it.
constexpr int32_t Hors = PlaceRencontreAucune;
constexpr TColor Gris = CouleurRGB(128, 128, 128), Bleu = CouleurRGB(51, 102, 153), Rouge = CouleurRGB(167, 49, 46);
constexpr TColor Creme = CouleurRGB(255, 251, 240), AquaClair = CouleurRGB(128, 255, 255);

// The entries are QPointers, so a grid deleted without being removed reads as null here instead of
// leaving a dangling address.
std::vector<QPointer<TCustomGrilleRencontre>>& Actives()
{
    static std::vector<QPointer<TCustomGrilleRencontre>> grilles;
    return grilles;
}

// Blocks dropped inside their own mouse handler, freed at a later change.
std::vector<std::unique_ptr<TBlocRencontre>>& BlocsEnAttente()
{
    static std::vector<std::unique_ptr<TBlocRencontre>> blocs;
    return blocs;
}

// Recalculer and Appliquer call this before they drop further blocks. A block whose mouse handler
// is still on the stack has Occupe set and waits for a later pass, since freeing it would delete
// the shape whose method is running.
void LibererBlocsEnAttente()
{
    auto& attente = BlocsEnAttente();
    std::erase_if(attente, [](const std::unique_ptr<TBlocRencontre>& b) { return !b->Occupe; });
}

void RafraichirListeRencontres()
{
    if (const auto& affichage = InfosGenre(GenreAffichageRencontres::Rencontres).Affichage)
        affichage->Invalider(false, false);
}

// Hooks are optional, and calling an empty std::function throws, so hooks without a result go
// through this test.
void Crochet(const std::function<void()>& crochet)
{
    if (crochet)
        crochet();
}

void Refuser(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), TraduireCle("WinGrilleRencontrePlacementImpossible"), 3,
                    BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

// The grid colour a readable text is chosen against.
TColor CouleurDuFond(const TCustomGrille* grille)
{
    return grille != nullptr ? grille->GrilleColor() : Gris;
}

// A frame of `largeur` pixels of one colour inside the rectangle.
void Cadre(QPainter& p, const QRect& r, TColor couleur, int32_t largeur)
{
    p.setPen(QCouleur(couleur));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height;
    // the extra -1 on the right and bottom keeps the frame inside `r`.
    for (int32_t i = 0; i < largeur; ++i)
        p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
}

// Light colour first gives a raised edge; swapping the two colours gives a sunken one, as the
// selected block uses. The loop ends early when the shrinking rectangle is down to one pixel, so a
// tiny block is not drawn inside out.
void Cadre3D(QPainter& p, QRect r, TColor hautGauche, TColor basDroite, int32_t largeur)
{
    for (int32_t i = 0; i < largeur && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(QCouleur(hautGauche));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QCouleur(basDroite));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

// The text of one line of a meeting block, for the column kind.
std::string TexteItem(uint8_t item, uint32_t rencontre, uint8_t genre, uint32_t responsableColonne, uint32_t session)
{
    const TRencontre r = LireRencontre(rencontre);
    switch (item) {
    case LigneLegendeRencontre::Matiere:
        return LibelleMatiereRencontre(rencontre);
    case LigneLegendeRencontre::Professeur:
        return NomProfesseurRencontre(rencontre);
    case LigneLegendeRencontre::Eleve: {
        if (genre == GenreElementRencontre::Professeur) {
            const std::string classe = r.PointeurClasse != 0 ? NomClasse(r.PointeurClasse) : std::string();
            return NomEleveRencontre(rencontre) + (classe.empty() ? "" : " (" + classe + ")");
        }
        // A guardian's student is named only when he has several students at the session.
        const uint32_t g = responsableColonne != 0 ? responsableColonne : PremierResponsableRencontre(rencontre);
        // A set, because the same student usually has one meeting with each of several teachers:
        // three meetings for one child count as one student and give an empty text, while two
        // children bring the name back.
        std::set<uint32_t> eleves;
        for (uint32_t m : RencontresDuResponsableDansSession(session, g, false))
            eleves.insert(EleveRencontre(m));
        return eleves.size() >= 2 ? NomEleveRencontre(rencontre) : std::string();
    }
    case LigneLegendeRencontre::Responsable: {
        const uint32_t premier = PremierResponsableRencontre(rencontre), second = SecondResponsableRencontre(rencontre);
        std::string texte = premier != 0 ? NomResponsable(premier) : std::string();
        if (second != 0)
            texte += (texte.empty() ? "" : ", ") + NomResponsable(second);
        return texte;
    }
    case LigneLegendeRencontre::Salle:
        return NomSalleDuProfesseurDansSession(r.PointeurProfesseur, session);
    default:
        return {};
    }
}

// The line written centred in its rectangle, the font shrunk (not below 6 points) while it does not fit.
void DessinerLigne(QPainter& p, const QRect& rect, const QString& texte, TColor fond, TColor fondGrille)
{
    if (texte.isEmpty())
        return;
    const QFont avant = p.font();
    QFont police = avant;
    // The 8 pixels are the margin left for the text over the width. At 6 points the loop ends even
    // if the text is still too large, so a very narrow block does not drive the size down to
    // nothing.
    while (police.pointSize() > 6 && (QFontMetrics(police).horizontalAdvance(texte) + 8 > rect.width() ||
                                      QFontMetrics(police).height() > rect.height()))
        police.setPointSize(police.pointSize() - 1);
    p.setFont(police);
    // The contrasting colour is computed only for a ground of its own; on the grid's colour the
    // normal window text colour is kept.
    p.setPen(QCouleur(fond != fondGrille ? CouleurTexteContrastee(fond) : clWindowText));
    DessinerTexte(p, rect, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    p.setFont(avant);
}

} // namespace

// Follows the legend's order for the kind of column. The room's line is left out when the teacher
// has none in the session, but any other item without a text still gives an empty entry, so the
// number of lines returned can exceed the number of texts to read.
std::vector<std::string> LignesBlocRencontre(uint32_t rencontre, uint8_t genre, uint32_t responsableColonne,
                                             uint32_t session)
{
    const TRencontre r = LireRencontre(rencontre);
    std::vector<std::string> lignes;
    for (uint8_t item : LignesAfficheesLegende(genre == GenreElementRencontre::Professeur
                                                   ? PlanningLegendeRencontre::Professeurs
                                                   : PlanningLegendeRencontre::Responsables)) {
        if (item == LigneLegendeRencontre::Salle && SalleDuProfesseurDansSession(r.PointeurProfesseur, session) == 0)
            continue;
        lignes.push_back(TexteItem(item, rencontre, genre, responsableColonne, session));
    }
    return lignes;
}

// One set for the whole program, built at the first call and handed out by reference, so a hook
// filled in once serves every grid.
CrochetsGrilleRencontre& CrochetsDeLaGrilleRencontre()
{
    static CrochetsGrilleRencontre crochets;
    return crochets;
}

// ---- Active grids

void InscrireGrilleRencontreActive(TCustomGrilleRencontre* grille)
{
    // Removing first means that a grid registered twice is listed once, in last position;
    // otherwise each update would reach it twice.
    RetirerGrilleRencontreActive(grille);
    Actives().emplace_back(grille);
}

void RetirerGrilleRencontreActive(TCustomGrilleRencontre* grille)
{
    std::erase_if(Actives(), [grille](const QPointer<TCustomGrilleRencontre>& g) { return g.isNull() || g == grille; });
}

// The result is a copy, so the registered list may change while a caller loops over it. The plain
// pointers in it are no longer guarded, however, and should not be kept beyond the loop.
std::vector<TCustomGrilleRencontre*> GrillesRencontresActives()
{
    std::vector<TCustomGrilleRencontre*> grilles;
    for (const auto& g : Actives())
        if (!g.isNull())
            grilles.push_back(g.data());
    return grilles;
}

void CacherSelections()
{
    for (TCustomGrilleRencontre* g : GrillesRencontresActives())
        g->CacherSelection();
}

// Placed or not, the meeting is offered to every column of every registered grid. When adding, the
// column decides by its own teacher or guardians; when removing, its model finds out whether it
// holds the meeting.
void MettreAJourRencontreDansLesGrilles(uint32_t rencontre, bool placee)
{
    for (TCustomGrilleRencontre* g : GrillesRencontresActives()) {
        if (placee)
            g->AjouterRencontre(rencontre);
        else
            g->RetirerRencontre(rencontre);
    }
}

void RafraichirRencontresDansLesGrilles(const std::vector<uint32_t>& rencontres)
{
    for (TCustomGrilleRencontre* g : GrillesRencontresActives())
        g->RafraichirRencontres(rencontres);
    if (AffichagesRencontres().Grille)
        Crochet(CrochetsDeLaGrilleRencontre().RafraichirRencontresNonPlacees);
}

// Vertical lines are full. For horizontal ones with 15 cells a line, row 30 gets a full line, row
// 20 a half one as a multiple of 5, and row 22 a third. The test on one cell or fewer comes first,
// which also keeps the modulo from dividing by zero.
TSeparateurGrille SeparateurGrilleRencontre(const TCustomGrille& grille, TDirectionStyle direction,
                                            TCoordonneeGrille cellule, int32_t decalage)
{
    if (direction != ds_Horizontale)
        return TSeparateurGrille::ssPlein;
    const int32_t parLigne = grille.CellulesParLigne();
    if (parLigne <= 1)
        return TSeparateurGrille::ssTiers;
    const int32_t i = cellule.Ligne + decalage;
    if (i % parLigne == 0)
        return TSeparateurGrille::ssPlein;
    return i % 5 == 0 ? TSeparateurGrille::ssDemi : TSeparateurGrille::ssTiers;
}

void InitialiserGrilleRencontre(TCustomGrille& grille)
{
    grille.SetRowCount(60);
    grille.SetColCount(3);
    grille.SetVisibleRow(60);
    grille.SetVisibleCol(3);
    grille.SetCellulesParLigne(15);
    grille.SetTitreLignesTransparent(true);
    grille.SetTitreColonnesTransparent(false);
}

void DisposerGrilleRencontreHeures(TCustomGrille& grille, int32_t heures, int32_t debutSession, int32_t visibles)
{
    grille.SetCellulesParLigne(15);
    grille.SetRowCount(60);
    grille.SetVisibleRow(60);
    grille.SetColCount(heures);
    grille.SetVisibleCol(visibles);
    grille.SetHorzCadreAdjust(TCadreAdjust::caCenter);
    grille.SetVertCadreAdjust(TCadreAdjust::caCenter);
    QStringList lignes;
    // Only the multiples of 5 above zero are written; the other rows get a space so that the list
    // still has one title for each of the 60 rows.
    for (int32_t r = 0; r < 60; ++r)
        lignes << (r > 0 && r % 5 == 0 ? QString::number(r) : QStringLiteral(" "));
    grille.SetTitreLignes(lignes);
    QStringList colonnes;
    // Titles are whole hours even when the session starts inside one: with a start at 1050, 1050 /
    // 60 is 17, so the columns read from 17 hours, then 18, and so on.
    for (int32_t k = 0; k < heures; ++k)
        colonnes << QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(double((k + debutSession / 60) * 60)));
    grille.SetTitreColonnes(colonnes);
}

// ---- Block shape

TBlocShapeRencontre::TBlocShapeRencontre(QWidget* zoneDessin, TBlocRencontre* bloc, TGenreBlocRencontre genre)
    : QWidget(zoneDessin), Genre(genre), FBloc(bloc)
{
    QFont police(QStringLiteral("Arial"));
    police.setBold(true);
    setFont(police);
    // Without tracking Qt sends moves only while a button is held, and the resize cursor could not
    // appear when the mouse merely passes over an edge.
    setMouseTracking(true);
    hide();
}

TBlocShapeRencontre::~TBlocShapeRencontre()
{
    // The contour is a child of the grid's drawing area, not of this shape, so Qt does not delete
    // it along with the shape. The pointer reads null when the area has gone first, and deleting
    // null does nothing.
    delete FContour.data();
}

// While the block is held down the selection shape paints nothing and the contour alone shows the
// place; the immediate repaint makes its frame vanish or return at once.
void TBlocShapeRencontre::AffecterEnfonce(bool enfonce)
{
    EnDeplacement = enfonce;
    if (isVisible())
        repaint();
}

void TBlocShapeRencontre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const TCustomGrilleRencontre* grille = FBloc->Grille();
    // The thickness follows the smaller side of a cell: 14 pixels give 2, 21 give 3, and the clamp
    // stops at 4. It is kept in the object because CurseurAuPoint and CommencerRetaillage derive
    // the width of the sensitive edge from it.
    const int32_t taille = grille != nullptr ? std::min(grille->ColWidth(), grille->RowHeight()) : 14;
    EpaisseurCadre = std::clamp(taille / 7, 2, 4);
    const int32_t e = EpaisseurCadre;
    switch (Genre) {
    case TGenreBlocRencontre::gbrMeilleurePlace: {
        // With a thickness of 3 the four strokes lie 3 pixels inside the shape and stop 6 pixels
        // short of the corners, which stay open.
        const QRect r = rect().adjusted(2 * (e / 2) + 1, 2 * (e / 2) + 1, -2 * (e / 2) - 1, -2 * (e / 2) - 1);
        QPen stylo(QCouleur(CouleurRGB(0, 255, 255)));
        stylo.setWidth(e);
        p.setPen(stylo);
        const int32_t c = 2 * e;
        p.drawLine(r.left() + c, r.top(), r.right() - c, r.top());
        p.drawLine(r.left() + c, r.bottom(), r.right() - c, r.bottom());
        p.drawLine(r.left(), r.top() + c, r.left(), r.bottom() - c);
        p.drawLine(r.right(), r.top() + c, r.right(), r.bottom() - c);
        const TColor bleu = CouleurRGB(0, 0, 255);
        p.setPen(QCouleur(bleu));
        HachurerRectangle(p, r.adjusted(e / 2, e / 2, -e / 2, -e / 2), 4, bleu, bleu);
        break;
    }
    case TGenreBlocRencontre::gbrSelection:
    case TGenreBlocRencontre::gbrRetaillage:
        if (!EnDeplacement) {
            const QRect r = rect();
            Cadre(p, r, CouleurCadreBlocSelectionne(), e);
            Cadre(p, r.adjusted(e, e, -e, -e), clWhite, 1);
        }
        break;
    case TGenreBlocRencontre::gbrRencontre:
        PeindreRencontre(p);
        break;
    }
}

void TBlocShapeRencontre::PeindreRencontre(QPainter& p)
{
    const TCustomGrilleRencontre* grille = FBloc->Grille();
    const TVokJourneeRencontre* journee = FBloc->Journee();
    const uint32_t m = FBloc->PremiereRencontre();
    if (grille == nullptr || journee == nullptr || m == 0 || grille->RowHeight() <= 0)
        return;
    const int32_t hauteurLigne = grille->RowHeight();
    QFont police = font();
    // The row height in pixels is turned into points at 96 dots an inch, then held to 7 or 8: a
    // row of 10 pixels gives 7, one of 12 would give 9 and is cut to 8.
    police.setPointSize(std::clamp(hauteurLigne * 72 / 96, 7, 8));
    p.setFont(police);

    const TRencontre r = LireRencontre(m);
    const bool professeurs = journee->Genre() == GenreElementRencontre::Professeur;
    const TLegendeGrilleRencontre& legende = LegendeGrilleRencontre();
    const bool voeux = legende.AfficherVoeux != 0;
    // The ground takes the wish of the side the column stands for. The other side's wish appears
    // further down as a 30-pixel triangle in the bottom right corner, and only when the two
    // differ.
    const uint8_t voeuCote = professeurs ? r.VoeuProfesseur : r.VoeuEleve;
    const uint8_t voeuAutre = professeurs ? r.VoeuEleve : r.VoeuProfesseur;
    const TColor fond = voeux ? TColor(CouleurVoeu(voeuCote)) : CouleurRGB(192, 192, 192);
    p.fillRect(rect(), QCouleur(fond));

    // The shown lines of the column kind's planning, in their order; the room only when the teacher has one.
    const uint32_t session = SessionRencontreCourante();
    // In a column with both guardians neither is singled out: zero is passed, and TexteItem then
    // falls back on the meeting's first guardian to count the students.
    const uint32_t guardian = journee->Ressource1() != 0 && journee->Ressource2() != 0 ? 0
                              : journee->Ressource1() != 0                              ? journee->Ressource1()
                                                                                        : journee->Ressource2();
    std::vector<QString> lignes;
    for (const std::string& texte : LignesBlocRencontre(m, journee->Genre(), guardian, session))
        lignes.push_back(QString::fromStdString(texte));
    const int32_t premiere = PremiereLigneTextesRencontre(int32_t(lignes.size()), r.Duree);
    QRect ligne(0, premiere * hauteurLigne, width(), hauteurLigne);
    for (const QString& texte : lignes) {
        // An empty entry takes no row: the next text is written where it would have stood.
        if (texte.isEmpty())
            continue;
        DessinerLigne(p, ligne, texte, fond, CouleurDuFond(grille));
        ligne.translate(0, hauteurLigne);
    }
    if (voeux && voeuAutre != voeuCote) {
        const QPoint coin = rect().bottomRight();
        QPolygon triangle;
        triangle << coin << coin - QPoint(30, 0) << coin - QPoint(0, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QCouleur(TColor(CouleurVoeu(voeuAutre))));
        p.drawPolygon(triangle);
        p.setBrush(Qt::NoBrush);
    }
    const bool selectionnee = grille->ContexteSelection().Contient(m);
    const int32_t e = EpaisseurCadre, s = selectionnee ? 1 : 0;
    // The padlock moves inwards to clear the frame of a selected block. With a thickness of 2 the
    // offset `o` is 1 for an ordinary block and 1 + 1 + (2 + 1 + 1) = 6 for a selected one.
    if (r.Etat == EtatRencontre::Verrouillee || r.Etat == EtatRencontre::Figee) {
        const QImage verrou = ImageBloc("VerrouRougePetit");
        const int32_t o = s + e / 2 + s * (e + s + e / 2);
        if (!verrou.isNull())
            p.drawImage(width() - o - 2 - verrou.width(), o + 2, verrou);
    }
    // The edges come last so that neither the ground, the texts nor the triangle cover them. A
    // selected block gets its coloured frame over the raised edge, then a sunken edge just inside
    // that frame.
    Cadre3D(p, rect(), clWhite, clBlack, 1);
    if (selectionnee) {
        Cadre(p, rect(), ModeDaltonien() != 0 ? CouleurRGB(153, 0, 0) : CouleurRGB(255, 0, 0), e);
        Cadre3D(p, rect().adjusted(e, e, -e, -e), clBlack, clWhite, e / 2 + 1);
    }
}

// Returns a cursor number, and zero means that no resize can start here, which mousePressEvent
// relies on. Resizing is refused once the block has been dragged away from the meeting's place.
// The same test covers a meeting without a place: Recalculer sets DebutPlace to Hors and Debut to
// a real minute, so the two differ.
int32_t TBlocShapeRencontre::CurseurAuPoint(int32_t y) const
{
    if (EnDeplacement || FBloc->Debut != DebutPlace || ModeConsultation())
        return 0;
    // Height of the sensitive band at each end: 2 * (1 + 1) + 2 = 6 pixels for a frame of 2, and
    // 10 for a frame of 4. CommencerRetaillage must use the same formula, or a press could take
    // hold of the wrong edge.
    const int32_t f = 2 * (EpaisseurCadre / 2 + 1) + EpaisseurCadre;
    auto curseur = [](bool allonger, bool raccourcir, int32_t seulAllonger, int32_t seulRaccourcir) {
        return allonger && raccourcir ? 5 : allonger ? seulAllonger : raccourcir ? seulRaccourcir : 0;
    };
    // The top edge shows 5 when it can go both ways, 4 when it can only lengthen and 3 when it can
    // only shorten. At the bottom 3 and 4 change places, since lengthening there means moving
    // down.
    if (y < f)
        return curseur(PeutAllongerHaut, PeutRaccourcirHaut, 4, 3);
    if (y > height() - f)
        return curseur(PeutAllongerBas, PeutRaccourcirBas, 3, 4);
    return 0;
}

void TBlocShapeRencontre::PlacerContour(const QRect& rect)
{
    TCustomGrilleRencontre* grille = FBloc->Grille();
    if (grille == nullptr)
        return;
    // Made at the first use and then reused. It belongs to the drawing area so that it can leave
    // the bounds of the block, and it is raised at each call to stay above the other blocks.
    if (FContour.isNull())
        FContour = CreerContourDeplacement(grille->ZoneDessin(), EpaisseurCadre);
    FContour->setGeometry(rect);
    FContour->show();
    FContour->raise();
}

void TBlocShapeRencontre::CommencerRetaillage(int32_t y)
{
    TCustomGrilleRencontre* grille = FBloc->Grille();
    const int32_t hauteurLigne = grille->RowHeight();
    Genre = TGenreBlocRencontre::gbrRetaillage;
    const int32_t f = 2 * (EpaisseurCadre / 2 + 1) + EpaisseurCadre;
    // DureeMaximaleALaPlace works on the current meeting, so the meeting must be made current
    // before the limits are computed.
    AccesRencontre::Chercher(FBloc->PremiereRencontre());
    const int32_t haut = this->y(), hauteur = height();
    // The opposite edge stays fixed and the limits bound the dragged one. For a block from 100 to
    // 250 with rows of 10 pixels and at most 20 minutes upwards, the top may go from 250 - 200 + 2
    // = 52 down to 250 - 30 = 220.
    if (y < f) {
        FBordRetaille = 2;
        FLimiteBasse = haut + hauteur - 3 * hauteurLigne;
        FLimiteHaute = haut + hauteur - DureeMaximaleALaPlace(-1) * hauteurLigne + 2;
    } else {
        FBordRetaille = 3;
        FLimiteHaute = haut + 3 * hauteurLigne;
        FLimiteBasse = haut + DureeMaximaleALaPlace(1) * hauteurLigne - 2;
    }
    FRectangleDeplacement = geometry();
    PlacerContour(FRectangleDeplacement);
}

void TBlocShapeRencontre::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton))
        return;
    // Held until the handler returns. The calls below can rebuild the columns and drop this very
    // block; with Occupe set, Lacher parks it instead of freeing it under the running method.
    TBlocOccupe occupe(*FBloc);
    TCustomGrilleRencontre* grille = FBloc->Grille();
    if (grille == nullptr)
        return;
    if (Genre == TGenreBlocRencontre::gbrSelection && CrochetsDeLaGrilleRencontre().BlocDeLaFiche)
        CrochetsDeLaGrilleRencontre().BlocDeLaFiche(FBloc);
    // Adding the shape's position gives coordinates in the drawing area, which CelluleDePixel
    // expects. Cells count from 0 but the grid's selected row and column from 1, hence the + 1.
    const QPoint point = pos() + e->position().toPoint();
    const TCoordonneeGrille cellule = grille->CelluleDePixel(point);
    grille->SelectionnerLigne(cellule.Ligne + 1);
    grille->SelectionnerColonne(cellule.Colonne + 1);
    switch (Genre) {
    case TGenreBlocRencontre::gbrMeilleurePlace:
    case TGenreBlocRencontre::gbrRetaillage:
        return;
    case TGenreBlocRencontre::gbrRencontre: {
        const Qt::KeyboardModifiers touches = e->modifiers();
        grille->SelectionnerRencontre(FBloc, FBloc->PremiereRencontre(), touches);
        // FBloc is still read after the selection has changed, even if its column has let go of it
        // meanwhile, which the guard taken above makes possible.
        if (!(touches & (Qt::AltModifier | Qt::ControlModifier)) && FBloc->NombreRencontres() > 0 &&
            grille->BlocSelection()->EstVisible())
            grille->SelectionAuPremierPlan(true);
        AffichagesRencontres().Redessiner = true;
        Crochet(CrochetsDeLaGrilleRencontre().RafraichirFicheRencontre);
        return;
    }
    case TGenreBlocRencontre::gbrSelection:
        break;
    }
    // A press on a sensitive edge starts a resize and ends here; anywhere else on the selection
    // block it starts a move.
    Curseur = CurseurAuPoint(int32_t(e->position().y()));
    if (Curseur != 0) {
        CommencerRetaillage(int32_t(e->position().y()));
        AffecterEnfonce(true);
        return;
    }
    AffecterEnfonce(true);
    const TCoordonneeGrille haut = grille->CelluleDePixel(pos() + QPoint(1, 1));
    // Rows between the top of the block and the cell pressed, so that the block keeps its hold
    // under the mouse. Pressed on its fourth row the offset is 3, and with the mouse at row 20 the
    // start asked for is row 17.
    FDecalageClic = std::max(cellule.Ligne - haut.Ligne, 0);
    NouveauDebut = FBloc->Debut;
    NouvelleHauteur = FBloc->Hauteur;
    FRectangleDeplacement = geometry();
    PlacerContour(FRectangleDeplacement);
}

void TBlocShapeRencontre::mouseMoveEvent(QMouseEvent* e)
{
    TBlocOccupe occupe(*FBloc);
    TCustomGrilleRencontre* grille = FBloc->Grille();
    if (grille == nullptr || Genre == TGenreBlocRencontre::gbrRencontre || Genre == TGenreBlocRencontre::gbrMeilleurePlace)
        return;
    QWidget* zone = grille->ZoneDessin();
    QPoint point = pos() + e->position().toPoint();
    // The point is held inside the drawing area because Qt goes on sending moves to the pressed
    // widget after the mouse has left it.
    point.setX(std::clamp(point.x(), 0, std::max(zone->width() - 3, 0)));
    point.setY(std::clamp(point.y(), 0, zone->height()));
    // With nothing pressed, a move only updates the cursor, and only when its number changes.
    if (!EnDeplacement) {
        const int32_t curseur = CurseurAuPoint(int32_t(e->position().y()));
        if (curseur != Curseur) {
            Curseur = curseur;
            if (const QCursor* c = curseur != 0 ? CurseurProgramme(curseur) : nullptr)
                setCursor(*c);
            else
                unsetCursor();
        }
        return;
    }
    if (Genre == TGenreBlocRencontre::gbrRetaillage) {
        // The outer std::max keeps the bounds in order when the lower limit falls above the upper
        // one, as std::clamp is undefined for reversed bounds.
        const int32_t y = std::clamp(point.y(), FLimiteHaute, std::max(FLimiteHaute, FLimiteBasse));
        QRect r = FRectangleDeplacement;
        if (FBordRetaille == 2)
            r.setTop(y);
        else
            r.setBottom(y);
        // Half a row is taken off each end so that the edge snaps to the nearest row. With rows of
        // 10 pixels counted from 0, a top at 52 is read at 57 and gives row 5, while a top at 57
        // is read at 62 and gives row 6.
        const int32_t demi = grille->RowHeight() / 2;
        const QRect cellules = grille->ZoneDeRectangle(r.adjusted(0, demi, 0, -demi));
        if (FBloc->Journee() == nullptr)
            return;
        const int32_t debut = FBloc->Journee()->Debut() + cellules.top();
        const int32_t hauteur = cellules.bottom() - cellules.top() + 1;
        // A height below the minimum is ignored, and the contour and the two stored values stay at
        // the last valid ones. Those values are what mouseReleaseEvent applies.
        if (hauteur >= DureeRencontreMinimale && (debut != NouveauDebut || hauteur != NouvelleHauteur)) {
            NouveauDebut = debut;
            NouvelleHauteur = hauteur;
            const QRect pixels = grille->RectangleZone(QRect(QPoint(cellules.left(), cellules.top()),
                                                             QPoint(cellules.left(), cellules.bottom())));
            PlacerContour(QRect(pixels.x() + 1, pixels.y() + 1, pixels.width() - 2, pixels.height() - 4));
            Crochet(CrochetsDeLaGrilleRencontre().RafraichirListesFiche);
        }
        return;
    }
    // The drag: the hour layout follows the column under the mouse, the planning keeps the press column.
    const TCoordonneeGrille cellule = grille->CelluleDePixel(point);
    TVokJourneeRencontre* cible = grille->Disposition() == TDispositionRencontres::Heures
                                      ? grille->Journee(cellule.Colonne)
                                      : FBloc->Journee();
    if (cible == nullptr)
        return;
    int32_t debut = 0;
    // The column's model turns the wanted row into an allowed start, or refuses. On a refusal the
    // contour stays at the last good place, and so does the start applied on release.
    if (!cible->Modele().DebutDeDeplacement(std::max(cellule.Ligne - FDecalageClic, 0), FBloc->Hauteur, debut))
        return;
    if (debut == NouveauDebut && cible == FBloc->Journee())
        return;
    NouveauDebut = debut;
    // The block takes its new column at once, but its Debut changes only on release; until then
    // NouveauDebut holds the start.
    FBloc->FixerJournee(cible);
    // Starts are counted from the beginning of the grid and rows from the top of the column. In
    // the hour layout the third column begins at 120, so a start of 135 is its row 15.
    const int32_t c = grille->IndiceJournee(cible), ligne = debut - cible->Debut();
    const QRect pixels =
        grille->RectangleZone(QRect(QPoint(c, ligne), QPoint(c, ligne + FBloc->Hauteur - 1)));
    FRectangleDeplacement = QRect(pixels.x() + 1, pixels.y() + 1, pixels.width() - 2, pixels.height() - 4);
    PlacerContour(FRectangleDeplacement);
    grille->RendreZoneVisible(c, ligne, c, ligne + FBloc->Hauteur - 1);
    Crochet(CrochetsDeLaGrilleRencontre().RafraichirListesFiche);
}

void TBlocShapeRencontre::mouseReleaseEvent(QMouseEvent*)
{
    TBlocOccupe occupe(*FBloc);
    Curseur = 0;
    unsetCursor();
    if (!EnDeplacement)
        return;
    if (!FContour.isNull())
        FContour->hide();
    EnDeplacement = false;
    // Start and height are set directly and positioned once, as dragging the top edge changes
    // both. The meeting itself changes only in ModifierDureeSelection, which is not called when
    // the length is back to its initial value.
    if (Genre == TGenreBlocRencontre::gbrRetaillage) {
        Genre = TGenreBlocRencontre::gbrSelection;
        FBloc->Debut = NouveauDebut;
        FBloc->Hauteur = NouvelleHauteur;
        FBloc->Positionner();
        if (NouvelleHauteur != HauteurInitiale && FBloc->Grille() != nullptr)
            FBloc->Grille()->ModifierDureeSelection();
        return;
    }
    // Releasing a move changes the selection block alone. The meeting stays where it was until a
    // double click calls PlacerSelection.
    FBloc->AffecterDebut(NouveauDebut);
    FBloc->Positionner();
    update();
    Crochet(CrochetsDeLaGrilleRencontre().RafraichirListesFiche);
}

void TBlocShapeRencontre::mouseDoubleClickEvent(QMouseEvent* e)
{
    TBlocOccupe occupe(*FBloc);
    TCustomGrilleRencontre* grille = FBloc->Grille();
    if (grille == nullptr || e->button() != Qt::LeftButton)
        return;
    if (Genre == TGenreBlocRencontre::gbrRencontre) {
        // Qt delivers the second press of a double click as this event and not as a press. Passing
        // it on lets a double click do both steps of the selection: the first press selects the
        // meeting, this one opens its selection block.
        mousePressEvent(e);
        return;
    }
    // The meeting goes where the selection block was dragged; at its own place nothing is asked.
    if (Genre == TGenreBlocRencontre::gbrSelection && !ModeConsultation() &&
        (FBloc->Debut != DebutPlace || DebutPlace >= Hors))
        grille->PlacerSelection();
}

void TBlocShapeRencontre::contextMenuEvent(QContextMenuEvent* e)
{
    TCustomGrilleRencontre* grille = FBloc->Grille();
    if (grille == nullptr || grille->MenuRencontres.isNull())
        return;
    // The menu appears only on a block holding a selected meeting, so that it acts on what the
    // user sees as selected.
    for (uint32_t m : FBloc->Rencontres)
        if (grille->ContexteSelection().Contient(m)) {
            grille->MenuRencontres->popup(e->globalPos());
            return;
        }
}

// ---- Block

TBlocRencontre::TBlocRencontre(TGenreBlocRencontre genre, TVokJourneeRencontre* journee,
                               TCustomGrilleRencontre* grille)
    : FGrille(grille), FJournee(journee)
{
    // The shape's parent is the drawing area, which may delete it before the block goes. FForme is
    // therefore tested for null wherever it is used, and a block without a grid has no shape at
    // all.
    if (grille != nullptr)
        FForme = new TBlocShapeRencontre(grille->ZoneDessin(), this, genre);
}

TBlocRencontre::~TBlocRencontre()
{
    delete FForme.data();
}

bool TBlocRencontre::Contient(uint32_t rencontre) const
{
    // Correct only while Rencontres is sorted. AjouterRencontre keeps the order by inserting at
    // the lower bound; code assigning the list directly must respect it too.
    return std::binary_search(Rencontres.begin(), Rencontres.end(), rencontre);
}

// A meeting already held is not inserted twice, but the block is still recalculated, so adding it
// again also picks up a changed place or length.
void TBlocRencontre::AjouterRencontre(uint32_t rencontre)
{
    auto p = std::lower_bound(Rencontres.begin(), Rencontres.end(), rencontre);
    if (p == Rencontres.end() || *p != rencontre)
        Rencontres.insert(p, rencontre);
    Recalculer();
}

void TBlocRencontre::AffecterDebut(int32_t debut)
{
    if (Debut == debut)
        return;
    Debut = debut;
    Positionner();
}

void TBlocRencontre::AffecterHauteur(int32_t hauteur)
{
    if (Hauteur == hauteur)
        return;
    Hauteur = hauteur;
    Positionner();
}

bool TBlocRencontre::EstVisible() const
{
    return !FForme.isNull() && FForme->isVisible();
}

void TBlocRencontre::Recalculer()
{
    if (Rencontres.empty() || FGrille == nullptr)
        return;
    // The first meeting alone decides whether the block counts as placed. If it is, the block
    // spans them all: one at 30 for 15 minutes and one at 40 for 20 give a start of 30 and a
    // height of 60 - 30 = 30.
    const TRencontre premier = LireRencontre(Rencontres.front());
    const int32_t place = FGrille->MinuteRelative(premier.Place);
    int32_t debutPlace = Hors;
    if (place < Hors) {
        // From the earliest start to the latest end of the meetings.
        int32_t debut = place, fin = place + premier.Duree;
        for (size_t i = 1; i < Rencontres.size(); ++i) {
            const TRencontre r = LireRencontre(Rencontres[i]);
            const int32_t p = FGrille->MinuteRelative(r.Place);
            if (p < Hors) {
                debut = std::min(debut, p);
                fin = std::max(fin, p + r.Duree);
            }
        }
        Debut = debut;
        Hauteur = fin - debut;
        debutPlace = Debut;
    } else {
        // Without a place the block is shown at the best place, or at 0 for want of one, while
        // `debutPlace` stays at Hors. The mouse handlers read this as nothing to resize, and as a
        // block that may be placed without being dragged.
        const int32_t meilleure = FGrille->MinuteRelative(premier.MeilleurePlace);
        Debut = meilleure < Hors ? meilleure : 0;
        Hauteur = premier.Duree;
    }
    if (TBlocShapeRencontre* forme = FForme.data()) {
        // The values a drag or a resize compares with start again from the new position, so
        // nothing is left over from an earlier gesture.
        forme->DebutPlace = debutPlace;
        forme->NouveauDebut = Debut;
        forme->HauteurInitiale = forme->NouvelleHauteur = Hauteur;
        forme->Curseur = 0;
        forme->unsetCursor();
    }
    Positionner();
}

void TBlocRencontre::Positionner()
{
    TBlocShapeRencontre* forme = FForme.data();
    // A block that cannot be laid out keeps its former geometry. The test on destruction matters
    // because the grid's columns and cell sizes are no longer to be relied on once its destructor
    // has begun.
    if (forme == nullptr || FGrille == nullptr || FGrille->EnDestruction() || FJournee == nullptr ||
        Debut >= Hors || Hauteur <= 0)
        return;
    const int32_t c = FGrille->IndiceJournee(FJournee);
    if (c < 0)
        return;
    int32_t d = Debut;
    if (d < FJournee->PremiereLigne())
        d = FJournee->PremiereLigne();
    else if (d > FJournee->DerniereLigne())
        d = FJournee->DerniereLigne();
    d -= FJournee->Debut();
    // The block is cut at the last row of its column: with 60 rows, a start at row 50 and a height
    // of 20 it ends at row 59 instead of 69. The inner maximum keeps the end from falling above
    // the start.
    const int32_t fin = std::min(d + Hauteur - 1, std::max(FGrille->RowCount() - 1, d));
    const QRect r = FGrille->RectangleZone(QRect(QPoint(c, d), QPoint(c, fin)));
    // The insets leave the grid lines visible around the block. The contour drawn during a drag
    // uses the same ones, so it matches the block once released.
    forme->setGeometry(r.x() + 1, r.y() + 1, std::max(r.width() - 2, 1), std::max(r.height() - 4, 1));
}

void TBlocRencontre::Montrer(bool montrer)
{
    TBlocShapeRencontre* forme = FForme.data();
    // Nothing happens when the state is already right, so the hook below is not called twice for
    // one change.
    if (forme == nullptr || forme->isVisible() == montrer)
        return;
    forme->setVisible(montrer);
    if (FGrille == nullptr)
        return;
    const auto& fiche = CrochetsDeLaGrilleRencontre().BlocDeLaFiche;
    if (this == FGrille->BlocSelection()) {
        // Grid lines are drawn black while the selection shows.
        FGrille->SetLinesColor(montrer ? clBlack : FGrille->CouleurLignesSkin());
        // PeindreMinute colours the possible starts only while the selection block is visible, so
        // the cells must be repainted both when it appears and when it goes. With no meeting in
        // the block every column is repainted.
        FGrille->InvaliderJourneesRencontre(PremiereRencontre());
        // The hook gets the block when it appears and null when it goes, so a pointer to a hidden
        // selection is not held through it.
        if (fiche)
            fiche(montrer ? this : nullptr);
        if (montrer)
            forme->raise();
        else
            FGrille->SelectionAuPremierPlan(false);
        return;
    }
    if (montrer) {
        // Back to front: meeting blocks, the best place, the selection.
        if (auto* g = dynamic_cast<TGrilleRencontre*>(FGrille); g != nullptr && g->BlocMeilleurePlace()->EstVisible())
            g->BlocMeilleurePlace()->Forme()->raise();
        if (FGrille->BlocSelection()->EstVisible())
            FGrille->BlocSelection()->Forme()->raise();
    }
}

// ---- Column

TVokJourneeRencontre::TVokJourneeRencontre(TCustomGrilleRencontre* grille) : FGrille(grille) { }

TVokJourneeRencontre::~TVokJourneeRencontre()
{
    for (auto& b : FBlocs)
        Lacher(std::move(b));
}

// `k` counts from 1. The column ends up empty, and it takes a call to Recalculer to fill it again
// from its resources, as RowCountChanged does.
void TVokJourneeRencontre::Initialiser(int32_t k, int32_t lignes, int32_t n)
{
    const uint32_t session = SessionRencontreCourante();
    for (auto& b : FBlocs)
        Lacher(std::move(b));
    FBlocs.clear();
    FModele.Initialiser(FGrille->Disposition(), k, lignes, n, DebutDeSession(session), DureeSession(session));
}

// A resource number means something only within its kind, so both are dropped when the kind
// changes. The blocks are not rebuilt here: giving the new resources or calling Recalculer does
// that.
void TVokJourneeRencontre::AffecterGenre(uint8_t genre)
{
    if (genre == FGenre)
        return;
    FRessource1 = FRessource2 = 0;
    FGenre = genre;
}

void TVokJourneeRencontre::AffecterRessource1(uint32_t r)
{
    if (r == FRessource1)
        return;
    FRessource1 = r;
    Recalculer();
}

void TVokJourneeRencontre::AffecterRessource2(uint32_t r)
{
    if (r == FRessource2)
        return;
    FRessource2 = r;
    Recalculer();
}

// A teacher's column looks at the first resource only, a guardians' column at either of the two.
// Zero means no resource and does not match, so a column without a resource accepts no meeting.
bool TVokJourneeRencontre::MontreRessourceDe(uint32_t rencontre) const
{
    if (FGenre == GenreElementRencontre::Professeur)
        return FRessource1 != 0 && ProfesseurRencontre(rencontre) == FRessource1;
    if (FGenre == GenreElementRencontre::Responsable)
        return (FRessource1 != 0 && ResponsableDeRencontre(FRessource1, rencontre)) ||
               (FRessource2 != 0 && ResponsableDeRencontre(FRessource2, rencontre));
    return false;
}

// The block is hidden and cut off from its column first, because a parked block may outlive that
// column. One that is not busy is freed when the parameter goes out of scope. Null is accepted, as
// moving blocks out leaves empty places in the list.
void TVokJourneeRencontre::Lacher(std::unique_ptr<TBlocRencontre> bloc)
{
    if (bloc == nullptr)
        return;
    bloc->Montrer(false);
    bloc->FixerJournee(nullptr);
    if (bloc->Occupe)
        BlocsEnAttente().push_back(std::move(bloc));
}

// The block is positioned but stays hidden, since its shape starts hidden; callers show it when
// the rest of the column is ready.
std::unique_ptr<TBlocRencontre> TVokJourneeRencontre::CreerBloc(const TBlocColonneRencontres& modele)
{
    auto bloc = std::make_unique<TBlocRencontre>(TGenreBlocRencontre::gbrRencontre, this, FGrille);
    bloc->Rencontres = modele.Rencontres;
    bloc->Debut = modele.Debut;
    bloc->Hauteur = modele.Hauteur;
    if (TBlocShapeRencontre* forme = bloc->Forme()) {
        forme->DebutPlace = forme->NouveauDebut = modele.Debut;
        forme->HauteurInitiale = forme->NouvelleHauteur = modele.Hauteur;
    }
    bloc->Positionner();
    return bloc;
}

void TVokJourneeRencontre::Recalculer()
{
    LibererBlocsEnAttente();
    for (auto& b : FBlocs)
        Lacher(std::move(b));
    FBlocs.clear();
    const uint32_t session = SessionRencontreCourante();
    std::vector<uint32_t> rencontres;
    if (FGenre == GenreElementRencontre::Professeur && FRessource1 != 0)
        rencontres = RencontresDuProfesseurDansSession(session, FRessource1, true);
    else if (FGenre == GenreElementRencontre::Responsable)
        for (uint32_t g : {FRessource1, FRessource2})
            if (g != 0) {
                const std::vector<uint32_t> siennes = RencontresDuResponsableDansSession(session, g, true);
                rencontres.insert(rencontres.end(), siennes.begin(), siennes.end());
            }
    FModele.Remplir(rencontres);
    // FBlocs is built in the order of the model's blocks and must stay parallel to it: BlocDe uses
    // an index found by the model to read this list, and Appliquer uses one to edit it.
    for (const TBlocColonneRencontres& b : FModele.Blocs())
        FBlocs.push_back(CreerBloc(b));
    Invalider();
    for (auto& b : FBlocs)
        b->Montrer(true);
}

// Replays on the widgets a change already made in the model: from index Premier, Retires blocks go
// and Ajoutes new ones take their place. With Premier 1, Retires 2 and Ajoutes 1, blocks 1 and 2
// give way to the model's new block 1. Blocks outside that range keep their widgets, unlike in
// Recalculer.
void TVokJourneeRencontre::Appliquer(const TChangementBlocs& changement)
{
    if (changement.Vide())
        return;
    LibererBlocsEnAttente();
    const auto premier = FBlocs.begin() + std::ptrdiff_t(changement.Premier);
    for (auto i = premier; i != premier + std::ptrdiff_t(changement.Retires); ++i)
        Lacher(std::move(*i));
    FBlocs.erase(premier, premier + std::ptrdiff_t(changement.Retires));
    std::vector<std::unique_ptr<TBlocRencontre>> nouveaux;
    for (size_t i = 0; i < changement.Ajoutes; ++i)
        nouveaux.push_back(CreerBloc(FModele.Blocs()[changement.Premier + i]));
    for (auto& b : nouveaux)
        b->Montrer(true);
    FBlocs.insert(FBlocs.begin() + std::ptrdiff_t(changement.Premier), std::make_move_iterator(nouveaux.begin()),
                  std::make_move_iterator(nouveaux.end()));
}

void TVokJourneeRencontre::AjouterRencontre(uint32_t rencontre)
{
    if (MontreRessourceDe(rencontre))
        Appliquer(FModele.AjouterRencontre(rencontre));
}

void TVokJourneeRencontre::RetirerRencontre(uint32_t rencontre)
{
    // No test of the resource is needed: when the model does not hold the meeting, the change is
    // empty and Appliquer returns at once.
    Appliquer(FModele.RetirerRencontre(rencontre));
}

TBlocRencontre* TVokJourneeRencontre::BlocDe(uint32_t rencontre) const
{
    const int32_t i = FModele.BlocDeLaRencontre(rencontre);
    return i >= 0 && size_t(i) < FBlocs.size() ? FBlocs[size_t(i)].get() : nullptr;
}

void TVokJourneeRencontre::Invalider() const
{
    const int32_t c = FGrille->IndiceJournee(this);
    if (c >= 0 && FGrille->RowCount() > 0)
        FGrille->InvaliderCellules(QRect(QPoint(c, 0), QPoint(c, FGrille->RowCount() - 1)));
}

// ---- Grid

TCustomGrilleRencontre::TCustomGrilleRencontre(QWidget* parent, TDispositionRencontres disposition)
    : TQxCustomGrille(parent), FDisposition(disposition)
{
    FBlocSelection = std::make_unique<TBlocRencontre>(TGenreBlocRencontre::gbrSelection, nullptr, this);
    SetEscapeOptions({TEscapeOption::es_Clavier, TEscapeOption::es_ClickAilleurs});
    SurEscape = [this](QObject*, TEscapeOption) { AnnulerSelection(); };
    setGeometry(0, 0, 200, 200);
    MettreEnFormeGrilleDeBlocs(*this);
    // This must come before CreerJournees, which makes one object for each grid column and passes
    // the row count on to it.
    InitialiserGrilleRencontre(*this);
    CreerJournees(ColCount());
}

TCustomGrilleRencontre::~TCustomGrilleRencontre()
{
    // The flag comes first so that Positionner does nothing from here on. The columns then go
    // before the selection block, because hiding their blocks compares each with it in Montrer.
    FEnDestruction = true;
    RetirerGrilleRencontreActive(this);
    FJournees.clear();
    FBlocSelection.reset();
}

TSelectionRencontres& TCustomGrilleRencontre::ContexteSelection() const
{
    return SelectionRencontres();
}

// Blocks and columns count minutes from the beginning of the grid, meetings by the time of day;
// MinuteAbsolue goes the other way. Callers test the result against Hors before using it as a row
// or column.
int32_t TCustomGrilleRencontre::MinuteRelative(int32_t absolue) const
{
    const uint32_t session = SessionRencontreCourante();
    return MinuteRelativeRencontre(FDisposition, absolue, DebutDeSession(session), DureeSession(session));
}

int32_t TCustomGrilleRencontre::MinuteAbsolue(int32_t relative) const
{
    return MinuteAbsolueRencontre(FDisposition, relative, DebutDeSession(SessionRencontreCourante()));
}

void TCustomGrilleRencontre::SelectionAuPremierPlan(bool devant)
{
    if (devant == FSelectionDevant)
        return;
    FSelectionDevant = devant;
    if (!devant && FBlocSelection != nullptr && FBlocSelection->Forme() != nullptr)
        FBlocSelection->Forme()->raise();
}

// Columns are replaced and not adapted: after a change of their number the kind and resources of
// the old ones are gone and have to be given again.
void TCustomGrilleRencontre::CreerJournees(int32_t n)
{
    FJournees.clear();
    for (int32_t k = 1; k <= n; ++k) {
        FJournees.push_back(std::make_unique<TVokJourneeRencontre>(this));
        FJournees.back()->Initialiser(k, RowCount(), n);
    }
}

TVokJourneeRencontre* TCustomGrilleRencontre::Journee(int32_t i) const
{
    return i >= 0 && i < NombreJournees() ? FJournees[size_t(i)].get() : nullptr;
}

int32_t TCustomGrilleRencontre::IndiceJournee(const TVokJourneeRencontre* journee) const
{
    for (size_t i = 0; i < FJournees.size(); ++i)
        if (FJournees[i].get() == journee)
            return int32_t(i);
    return -1;
}

// The first column speaks for all, which holds as long as the kind is set through
// ChangerGenreJournees.
uint8_t TCustomGrilleRencontre::GenreJournees() const
{
    return FJournees.empty() ? 0 : FJournees.front()->Genre();
}

void TCustomGrilleRencontre::ChangerGenreJournees(uint8_t genre)
{
    for (auto& j : FJournees)
        j->AffecterGenre(genre);
}

uint32_t TCustomGrilleRencontre::Ressource1Journees() const
{
    return FJournees.empty() ? 0 : FJournees.front()->Ressource1();
}

uint32_t TCustomGrilleRencontre::Ressource2Journees() const
{
    return FJournees.empty() ? 0 : FJournees.front()->Ressource2();
}

void TCustomGrilleRencontre::AffecterRessource1(int32_t i, uint32_t r)
{
    TVokJourneeRencontre* j = Journee(i);
    if (j == nullptr)
        return;
    CacherSelection();
    // The same resource still rebuilds the column, as its meetings may have changed since.
    if (r == j->Ressource1()) {
        j->Recalculer();
    } else {
        // The second resource went with the former first one. Clearing it beforehand keeps the
        // column from being built with the new guardian beside the old one.
        j->AffecterRessource2(0);
        j->AffecterRessource1(r);
    }
    // The one meeting selected, not placed, shows as the selection block of the grid window.
    const auto& rencontres = ContexteSelection().Rencontres();
    // Limited to the last column so that AffecterRessource1Journees, which comes here for each
    // column in turn, opens the selection once, after all of them are filled.
    if (FDisposition == TDispositionRencontres::Heures && AffichagesRencontres().Grille && r != 0 &&
        rencontres.size() == 1 && i == NombreJournees() - 1 &&
        RessourceDeRencontre(rencontres.front(), j->Genre(), r)) {
        // The meeting is already the only one selected, so SelectionnerRencontre takes this call
        // as the second click and goes straight on to show the block.
        const uint8_t etat = EtatDeRencontre(rencontres.front());
        if (etat == EtatRencontre::Echec || etat == EtatRencontre::NonPlacee)
            SelectionnerRencontre(nullptr, rencontres.front(), {});
    }
}

void TCustomGrilleRencontre::AffecterRessource2(int32_t i, uint32_t r)
{
    TVokJourneeRencontre* j = Journee(i);
    if (j == nullptr)
        return;
    CacherSelection();
    if (r == j->Ressource2())
        j->Recalculer();
    else
        j->AffecterRessource2(r);
}

void TCustomGrilleRencontre::AffecterRessource1Journees(uint32_t r)
{
    CacherSelection();
    for (int32_t i = 0; i < NombreJournees(); ++i)
        AffecterRessource1(i, r);
    SelectionAuPremierPlan(FBlocSelection->EstVisible());
}

void TCustomGrilleRencontre::AffecterRessource2Journees(uint32_t r)
{
    CacherSelection();
    for (int32_t i = 0; i < NombreJournees(); ++i)
        AffecterRessource2(i, r);
    SelectionAuPremierPlan(FBlocSelection->EstVisible());
}

void TCustomGrilleRencontre::RecalculerJournees()
{
    for (auto& j : FJournees)
        j->Recalculer();
}

void TCustomGrilleRencontre::CacherSelection()
{
    FBlocSelection->Montrer(false);
}

void TCustomGrilleRencontre::SelectionnerRencontre(TBlocRencontre*, uint32_t, Qt::KeyboardModifiers) { }

void TCustomGrilleRencontre::MontrerBloc(TBlocRencontre* bloc)
{
    // The block's own meeting comes first, then the first one selected; with neither there is
    // nothing to scroll to.
    const uint32_t m = bloc != nullptr && bloc->PremiereRencontre() != 0 ? bloc->PremiereRencontre()
                       : ContexteSelection().Rencontres().empty()     ? 0
                                                                      : ContexteSelection().Rencontres().front();
    if (m == 0)
        return;
    const TRencontre r = LireRencontre(m);
    const int32_t minute = MinuteRelative(EtatPlace(r.Etat) ? r.Place : r.MeilleurePlace);
    if (minute >= Hors)
        return;
    // In the hour layout the minute gives both coordinates: 135 is column 2, row 15. The planning
    // has one column for each teacher, so the column comes from the block, or is the first one
    // without a block.
    if (FDisposition == TDispositionRencontres::Heures) {
        RendreZoneVisible(minute / 60, minute % 60, minute / 60, minute % 60 + r.Duree - 1);
    } else {
        const int32_t c = bloc != nullptr && bloc->Journee() != nullptr ? IndiceJournee(bloc->Journee()) : 0;
        RendreZoneVisible(c, minute, c, minute + r.Duree - 1);
    }
}

// Acts on every block that overlaps the meeting in time, in all columns, and not only on those
// holding it. Ends are excluded: a block from 30 to 45 is not touched by a meeting starting at 45.
void TCustomGrilleRencontre::MontrerBlocsRencontre(uint32_t rencontre, bool montrer)
{
    const TRencontre r = LireRencontre(rencontre);
    const int32_t place = MinuteRelative(r.Place);
    if (place >= Hors)
        return;
    for (auto& j : FJournees)
        for (const auto& b : j->Blocs())
            if (b->Debut < place + r.Duree && place < b->Debut + b->Hauteur)
                b->Montrer(montrer);
}

void TCustomGrilleRencontre::AjouterRencontre(uint32_t rencontre)
{
    for (auto& j : FJournees)
        j->AjouterRencontre(rencontre);
}

void TCustomGrilleRencontre::RetirerRencontre(uint32_t rencontre)
{
    for (auto& j : FJournees)
        j->RetirerRencontre(rencontre);
}

void TCustomGrilleRencontre::InvaliderJourneesRencontre(uint32_t rencontre)
{
    for (auto& j : FJournees)
        if (rencontre == 0 || j->MontreRessourceDe(rencontre))
            j->Invalider();
}

// `exact` becomes false when the grid has a selection mode but no valid selected column; the first
// column then stands in. PositionnerSelection reacts by putting the block at the start of that
// column. The other paths leave it true, even when they fall back on the first column.
TVokJourneeRencontre* TCustomGrilleRencontre::JourneeDeSelection(bool& exact) const
{
    exact = false;
    if (FJournees.empty())
        return nullptr;
    if (GrilleOption() != TGrilleOption::go_NoSelection) {
        const int32_t c = ColonneSelectionnee() - 1;
        exact = Journee(c) != nullptr;
        return exact ? Journee(c) : FJournees.front().get();
    }
    exact = true;
    const auto& rencontres = ContexteSelection().Rencontres();
    const uint32_t m = rencontres.empty() ? 0 : rencontres.front();
    if (FDisposition == TDispositionRencontres::Planning) {
        // The column of the meeting's teacher.
        for (const auto& j : FJournees)
            if (m != 0 && j->MontreRessourceDe(m))
                return j.get();
        return FJournees.front().get();
    }
    // The hour of the meeting's place, or of its best place when it is not placed.
    const TRencontre r = LireRencontre(m);
    const int32_t minute = MinuteRelative(EtatPlace(r.Etat) ? r.Place : r.MeilleurePlace);
    TVokJourneeRencontre* j = minute < Hors ? Journee(minute / 60) : nullptr;
    return j != nullptr ? j : FJournees.front().get();
}

bool TCustomGrilleRencontre::PositionnerSelection(TBlocRencontre* bloc)
{
    const auto& rencontres = ContexteSelection().Rencontres();
    if (rencontres.empty())
        return false;
    const uint32_t m = rencontres.front();
    bool exact = true;
    TVokJourneeRencontre* j = bloc != nullptr && bloc->Journee() != nullptr ? bloc->Journee() : JourneeDeSelection(exact);
    if (j == nullptr)
        return false;
    // The order matters: the block is emptied so that the new meeting alone sets its start and
    // height, and it gets its column before AjouterRencontre, which recalculates and positions it.
    FBlocSelection->ViderRencontres();
    FBlocSelection->FixerJournee(j);
    FBlocSelection->AjouterRencontre(m);
    if (!exact)
        FBlocSelection->AffecterDebut(j->Debut());
    // False tells the caller not to show the block, although it has been positioned: the column
    // does not belong to this meeting's teacher or guardians.
    return j->MontreRessourceDe(m);
}

// Only repaints the blocks, without rebuilding or moving them, so it suits a change of selection
// or state but not one of place or length.
void TCustomGrilleRencontre::RafraichirRencontres(const std::vector<uint32_t>& rencontres)
{
    for (auto& j : FJournees)
        for (const auto& b : j->Blocs())
            if (std::any_of(rencontres.begin(), rencontres.end(), [&](uint32_t m) { return b->Contient(m); }))
                if (TBlocShapeRencontre* forme = b->Forme())
                    forme->update();
}

void TCustomGrilleRencontre::AnnulerSelection()
{
    CacherSelection();
    TSelectionRencontres& contexte = ContexteSelection();
    // A copy taken before the context is emptied; a reference would be empty by the time the
    // blocks are repainted, and they would keep their selection frame.
    const std::vector<uint32_t> avant = contexte.Rencontres();
    contexte.Vider(SessionRencontreCourante());
    RafraichirRencontresDansLesGrilles(avant);
    Crochet(CrochetsDeLaGrilleRencontre().CacherFicheRencontre);
    RafraichirListeRencontres();
}

void TCustomGrilleRencontre::ColCountChanged()
{
    CreerJournees(ColCount());
}

void TCustomGrilleRencontre::RowCountChanged()
{
    const int32_t n = NombreJournees();
    // Unlike a change in the number of columns, this keeps the column objects with their
    // resources. Initialiser empties them, so each is filled again right away.
    for (int32_t k = 1; k <= n; ++k) {
        FJournees[size_t(k - 1)]->Initialiser(k, RowCount(), n);
        FJournees[size_t(k - 1)]->Recalculer();
    }
}

void TCustomGrilleRencontre::DoPreResize()
{
    FSelectionVisibleAvantRetaille = FBlocSelection != nullptr && FBlocSelection->EstVisible();
    TQxCustomGrille::DoPreResize();
}

void TCustomGrilleRencontre::RepositionnerBlocs()
{
    // The layout also runs while the grid is being built, before its blocks exist.
    if (FBlocSelection == nullptr)
        return;
    FBlocSelection->Positionner();
    // Both tests are needed during construction: the cast gives null while the base constructor
    // runs, and the best-place block is null until the derived constructor's body has made it.
    if (auto* g = dynamic_cast<TGrilleRencontre*>(this); g != nullptr && g->BlocMeilleurePlace() != nullptr)
        g->BlocMeilleurePlace()->Positionner();
    for (auto& j : FJournees)
        for (const auto& b : j->Blocs())
            b->Positionner();
}

void TCustomGrilleRencontre::DoPostResize()
{
    RepositionnerBlocs();
    SelectionAuPremierPlan(FSelectionVisibleAvantRetaille);
    TQxCustomGrille::DoPostResize();
}

void TCustomGrilleRencontre::ApresMiseEnPage()
{
    // The base layout comes first because the blocks are positioned from the cell sizes it sets.
    TQxCustomGrille::ApresMiseEnPage();
    RepositionnerBlocs();
}

// ---- The grid with its best place

TGrilleRencontre::TGrilleRencontre(QWidget* parent, TDispositionRencontres disposition)
    : TCustomGrilleRencontre(parent, disposition)
{
    FBlocMeilleurePlace = std::make_unique<TBlocRencontre>(TGenreBlocRencontre::gbrMeilleurePlace, nullptr, this);
}

TGrilleRencontre::~TGrilleRencontre()
{
    // Set here as well as in the base destructor, which runs only after the best-place block has
    // gone.
    FEnDestruction = true;
    FBlocMeilleurePlace.reset();
}

void TGrilleRencontre::CacherSelection()
{
    FBlocMeilleurePlace->Montrer(false);
    TCustomGrilleRencontre::CacherSelection();
}

bool TGrilleRencontre::PositionnerMeilleurePlace()
{
    const auto& rencontres = ContexteSelection().Rencontres();
    if (rencontres.empty())
        return false;
    const uint32_t m = rencontres.front();
    const TRencontre r = LireRencontre(m);
    const int32_t meilleure = MinuteRelative(r.MeilleurePlace);
    // When the best place is the present one there is nothing to point out, and false keeps the
    // block from being shown.
    if (meilleure >= Hors || meilleure == MinuteRelative(r.Place))
        return false;
    TVokJourneeRencontre* j = nullptr;
    if (Disposition() == TDispositionRencontres::Heures)
        j = Journee(meilleure / 60);
    else {
        bool exact = true;
        j = JourneeDeSelection(exact);
    }
    if (j == nullptr)
        return false;
    FBlocMeilleurePlace->ViderRencontres();
    // The list is assigned directly because AjouterRencontre would recalculate the block and move
    // it to the meeting's actual place. Start and height are then set by hand from the best place.
    FBlocMeilleurePlace->Rencontres = {m};
    FBlocMeilleurePlace->FixerJournee(j);
    FBlocMeilleurePlace->Debut = meilleure;
    FBlocMeilleurePlace->Hauteur = r.Duree;
    FBlocMeilleurePlace->Positionner();
    return j->MontreRessourceDe(m);
}

// Works in two steps. A click on a meeting that is not the only one selected just selects it; a
// click on the one already selected opens it, with diagnostics, limits for resizing, best place
// and selection block. Ctrl adds or removes a meeting without opening it, and Ctrl with Alt does
// nothing.
void TGrilleRencontre::SelectionnerRencontre(TBlocRencontre* bloc, uint32_t m, Qt::KeyboardModifiers touches)
{
    if ((touches & Qt::ControlModifier) && (touches & Qt::AltModifier))
        return;
    CacherSelections();
    // The constructor does not register the grid among the active ones, so its own selection is
    // hidden separately.
    CacherSelection();
    if (!ExisteRencontre(m))
        return;
    TSelectionRencontres& contexte = ContexteSelection();
    if (touches & Qt::ControlModifier) {
        if (contexte.Contient(m))
            contexte.RetirerRencontre(m);
        else
            contexte.AjouterRencontre(m);
        RafraichirRencontresDansLesGrilles({m});
        // A copy is passed because the context handed over in the same call owns the original
        // list.
        SelectionnerRencontres(std::vector<uint32_t>(contexte.Rencontres()), &contexte);
        RafraichirListeRencontres();
        return;
    }
    if (contexte.Rencontres() != std::vector<uint32_t>{m} || NombreJournees() == 0) {
        // A first click only selects.
        std::vector<uint32_t> aRafraichir = contexte.Rencontres();
        // The meetings selected until now are repainted along with the new one, otherwise they
        // would keep their frames.
        aRafraichir.push_back(m);
        contexte.Vider(SessionRencontreCourante());
        contexte.AjouterRencontre(m);
        RafraichirRencontresDansLesGrilles(aRafraichir);
        SelectionnerRencontres({m}, &contexte);
        RafraichirListeRencontres();
        MontrerBloc(bloc);
        return;
    }
    const TRencontre r = LireRencontre(m);
    // A locked meeting remains selected but does not open, so it cannot be dragged or resized
    // unless the preference allows it.
    if (r.Etat == EtatRencontre::Verrouillee && !PreferencesUtilisateur().DeplacerRencontresVerrouillees)
        return;
    SelectionnerRencontres({m}, &contexte);
    RafraichirListeRencontres();
    Crochet(CrochetsDeLaGrilleRencontre().AfficherFicheRencontre);
    // The meeting is made current only after the refresh and the hook, which run other code, and
    // again below before the maximum lengths are read.
    AccesRencontre::Chercher(m);
    CalculerDiagnosticsRencontre();
    if (TBlocShapeRencontre* forme = BlocSelection()->Forme()) {
        AccesRencontre::Chercher(m);
        // These four flags drive the cursor and whether an edge can be dragged. They hold for the
        // meeting's present place and length and are computed only here, when it is opened.
        forme->PeutAllongerHaut = r.Duree < DureeMaximaleALaPlace(-1);
        forme->PeutRaccourcirHaut = r.Duree > DureeRencontreMinimale;
        forme->PeutAllongerBas = r.Duree < DureeMaximaleALaPlace(1);
        forme->PeutRaccourcirBas = r.Duree > DureeRencontreMinimale;
    }
    // Shown before the selection, which raises itself when it appears and so lies on top where the
    // two overlap.
    if (PositionnerMeilleurePlace())
        FBlocMeilleurePlace->Montrer(true);
    if (PositionnerSelection(bloc)) {
        BlocSelection()->Montrer(true);
        if (contexte.Rencontres().size() == 1)
            Crochet(CrochetsDeLaGrilleRencontre().RafraichirListesFiche);
    }
    MontrerBloc(BlocSelection());
}

void TGrilleRencontre::PlacerSelection()
{
    TBlocRencontre* selection = BlocSelection();
    const uint32_t m = selection->PremiereRencontre();
    if (m == 0)
        return;
    const int32_t a = MinuteAbsolue(selection->Debut), d = selection->Hauteur;
    // The end of the meeting must not pass the value that stands for no place.
    if (a + d > Hors)
        return;
    // Would the placement displace meetings, locked ones among them?
    bool deplace = false, deplaceVerrouillees = false;
    // Reads the diagnostics already computed when the meeting was opened; nothing is calculated
    // again here.
    const TDiagnostics& diagnostics = CalculateurRencontres().Diagnostics();
    auto lire = [&](uint8_t genre, uint32_t ressource) {
        if (ressource == 0)
            return;
        const TypeDiagnostics t =
            diagnostics.DiagnosticsRessourceALaPlace(genre, ressource, TypeDomaineHebdomadaire::Toutes(), uint32_t(a));
        const bool verrouillees = t.Contient(DiagOccupeVerrouilleSouple) || t.Contient(DiagOccupeVerrouilleDure);
        // A locked obstacle also counts as one to displace, so `deplace` is true whenever
        // `deplaceVerrouillees` is, and the question is then asked even if confirmations are
        // turned off.
        deplaceVerrouillees |= verrouillees;
        deplace |= verrouillees || t.Contient(DiagOccupe);
    };
    lire(GenreContexteRencontre::Professeur, ProfesseurRencontre(m));
    for (uint32_t g : ResponsablesDeRencontre(m))
        lire(GenreContexteRencontre::Responsable, g);
    const TPreferencesUtilisateur& preferences = PreferencesUtilisateur();
    if (deplaceVerrouillees && preferences.NePasDepositionnerRencontresVerrouillees) {
        Refuser("WinGrilleRencontreRencVerrou");
        return;
    }
    const std::string question =
        deplaceVerrouillees ? TraduireCle("WinGrilleRencontreDepositionnementVerrouille") + "\r\n" +
                                  TraduireCle("WinGrilleRencontreConfirmPlace")
        : deplace ? TraduireCle("WinGrilleRencontreDepositionnement") + "\r\n" + TraduireCle("WinGrilleRencontreConfirmPlace")
                  : TraduireCle("WinGrilleRencontreConfirmPlace");
    // A box not shown counts as a yes.
    const int32_t reponse = deplace || preferences.AfficherConfirmations
                                ? AfficherMessage(true, question, std::string(), 1,
                                                  BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true)
                                : ResultatMessage::Oui;
    // Dropped at its own place the meeting is left alone, even after a yes. The start was read
    // before this point because hiding and recalculating can change the selection block.
    if (reponse == ResultatMessage::Oui && a != PlaceRencontre(m)) {
        PatienterParDefaut(TraduireCle("WinGrillTraitementEnCours"), [&] {
            CacherSelections();
            CacherSelection();
            const uint8_t etat = EtatDeRencontre(m);
            const uint8_t manuel = preferences.EtatRencontresPoseesALaMain == EtatRencontre::Verrouillee
                                       ? EtatRencontre::Verrouillee
                                       : EtatRencontre::Placee;
            // A locked meeting stays locked. A frozen one stays frozen unless the preference locks
            // meetings placed by hand. Any other takes the state from the preference, which is
            // either locked or simply placed.
            const uint8_t nouvelEtat = etat == EtatRencontre::Verrouillee ? etat
                                       : etat == EtatRencontre::Figee && manuel != EtatRencontre::Verrouillee
                                           ? etat
                                           : manuel;
            AccesRencontre::Chercher(m);
            // The grid passes itself along so that AvantPlacement and ApresPlacement can keep the
            // blocks in step with each move, including those of displaced meetings.
            if (!PlacerRencontreCourante(nouvelEtat, a, true, this))
                Refuser("WinGrilleRencontrePlacementRefuse");
            PositionnerMeilleurePlace();
            AccesRencontre::Chercher(m);
            ChoisirRencontreCourante(false, ContexteSelection());
            Crochet(CrochetsDeLaGrilleRencontre().AfficherFicheRencontre);
            SelectionnerRencontres(std::vector<uint32_t>(ContexteSelection().Rencontres()), &ContexteSelection());
            Crochet(CrochetsDeLaGrilleRencontre().RafraichirRencontresNonPlacees);
            MarquerBaseModifiee();
            RafraichirListeRencontres();
        });
    } else if (reponse == ResultatMessage::Annuler) {
        CacherSelections();
        CacherSelection();
    }
    Crochet(CrochetsDeLaGrilleRencontre().RafraichirListesFiche);
}

void TGrilleRencontre::ModifierDureeSelection()
{
    TBlocRencontre* selection = BlocSelection();
    const uint32_t m = selection->PremiereRencontre();
    if (m == 0)
        return;
    // Read from the block before it is hidden. Dragging the top edge changes the start as well as
    // the length, so both are needed.
    const int32_t duree = selection->Hauteur, debut = MinuteAbsolue(selection->Debut);
    PatienterParDefaut(TraduireCle("WinGrillTraitementEnCours"), [&] {
        CacherSelections();
        CacherSelection();
        const TRencontre avant = LireRencontre(m);
        // Unplaced, given its new length and placed again: a refusal at any step puts the meeting back as it was.
        AccesRencontre::Chercher(m);
        if (!PlacerRencontreCourante(EtatRencontre::NonPlacee, Hors, true, this)) {
            Refuser("WinGrilleRencontreDureeRefusee");
            return;
        }
        AccesRencontre::Chercher(m);
        bool fait = ModifierDureeRencontre(duree);
        if (fait) {
            AccesRencontre::Chercher(m);
            fait = PlacerRencontreCourante(avant.Etat, debut, true, this);
            if (!fait) {
                // The old length is put back before the meeting returns to its old place below; in
                // the reverse order it would be placed there with the refused length.
                AccesRencontre::Chercher(m);
                ModifierDureeRencontre(avant.Duree);
            }
        }
        if (!fait) {
            AccesRencontre::Chercher(m);
            PlacerRencontreCourante(avant.Etat, avant.Place, true, this);
            Refuser("WinGrilleRencontreDureeRefusee");
        }
        AccesRencontre::Chercher(m);
        CalculerDiagnosticsRencontre();
        PositionnerMeilleurePlace();
        AccesRencontre::Chercher(m);
        ChoisirRencontreCourante(false, ContexteSelection());
        Crochet(CrochetsDeLaGrilleRencontre().AfficherFicheRencontre);
        SelectionnerRencontres(std::vector<uint32_t>(ContexteSelection().Rencontres()), &ContexteSelection());
        RafraichirListeRencontres();
        // The file is marked as changed only when the new length was accepted; after a refusal the
        // meeting is back as it was.
        if (fait) {
            if (SelectionsAffichage().Genre == GenreAffichageRencontres::Professeurs)
                ActualiserAffichagesRencontres();
            MarquerBaseModifiee();
        }
        // The block ends up hidden while the meeting stays selected, so the next click opens it
        // again and computes its resize limits for the new length.
        CacherSelections();
        CacherSelection();
    });
}

void TGrilleRencontre::AvantPlacement(TCalculateurRencontres&, uint32_t rencontre, uint32_t drapeaux)
{
    // The meeting leaves the grids while it still has its old place, and ApresPlacement adds it
    // again at the new one. One that had no place is not in them and needs no removal.
    if ((drapeaux & DrapeauPlacementRencontre::NouveauDebut) != 0 && PlaceRencontre(rencontre) < Hors)
        MettreAJourRencontreDansLesGrilles(rencontre, false);
}

void TGrilleRencontre::ApresPlacement(TCalculateurRencontres&, uint32_t rencontre, uint32_t drapeaux)
{
    // Without a new start the blocks stay put and are only repainted, for instance for a padlock.
    // With one, the meeting is added if it now has a place and removed otherwise.
    if ((drapeaux & DrapeauPlacementRencontre::NouveauDebut) != 0)
        MettreAJourRencontreDansLesGrilles(rencontre, PlaceRencontre(rencontre) < Hors);
    else
        RafraichirRencontresDansLesGrilles({rencontre});
}

void TGrilleRencontre::DoDrawCell(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    if (PeindreMinutes)
        PeindreMinute(peintre, colonne, ligne, rect);
    TCustomGrilleRencontre::DoDrawCell(peintre, colonne, ligne, rect);
}

void TGrilleRencontre::PeindreMinute(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const uint32_t session = SessionRencontreCourante();
    const int32_t debut = DebutDeSession(session), duree = DureeSession(session);
    // The planning's rows are the session's minutes, one column a teacher; the hour grid's columns are hours.
    const bool planning = Disposition() == TDispositionRencontres::Planning;
    // Minute of the day shown by the cell. For a session starting at 1050, row 15 of the planning
    // is 1065, while column 1, row 5 of the hour grid is 5 + 60 + 1020 = 1085. Rows 0 to 29 of the
    // first hour column thus fall before the session and get the plain ground.
    const int32_t m = planning ? debut + ligne : ligne + 60 * colonne + 60 * (debut / 60);
    if (m < debut || m >= debut + duree) {
        peintre.fillRect(rect, QCouleur(clBtnFace));
        return;
    }
    // The planning's red line under the last minute of each hour the session goes on after.
    const auto ligneHeure = [&] {
        if (planning && LigneHeurePlanningRencontres(debut, duree, ligne))
            peintre.fillRect(QRect(rect.left(), rect.bottom() - 4, rect.width(), 5), QCouleur(clRed));
    };
    const TVokJourneeRencontre* j = Journee(colonne);
    const uint8_t genre = j != nullptr ? j->Genre() : 0;
    // A column without a kind asks about the session alone, so a grid with no resource still shows
    // the session's own unavailable times.
    const uint32_t drapeaux = genre != 0 ? FlagsMinute(genre, j->Ressource1(), j->Ressource2(), m, session)
                                         : FlagsMinute(GenreElementRencontre::Session, 0, 0, m, session);
    const bool indisponibleSession = (drapeaux & DrapeauMinute::Session) != 0;
    const bool indisponibleRessource = (drapeaux & DrapeauMinute::Indisponible) != 0;
    // In the planning only the column of the selected meeting's teacher tells where it may start.
    const bool colonneDeLaSelection =
        !planning || (j != nullptr && ProfesseurRencontre(BlocSelection()->PremiereRencontre()) == j->Ressource1());
    if (BlocSelection()->EstVisible() && colonneDeLaSelection && CalculateurRencontresExiste()) {
        const TypeDiagnostics t = CalculateurRencontres().Diagnostics().DiagnosticsALaPlace(
            TypeDomaineHebdomadaire::Toutes(), uint32_t(m), DiagnosticsTous);
        // No diagnostic at this minute means that the opened meeting may start here, and the cell
        // is painted cream. The hour line is drawn after the fill, which would cover it.
        if (t.EstVide()) {
            peintre.fillRect(rect, QCouleur(Creme));
            ligneHeure();
            return;
        }
        // Light blue marks, in the hour grid only, a minute whose sole obstacle is this one
        // diagnostic; with any other beside it the cell falls through to the colours below. The
        // planning's hour line therefore does not matter here.
        if (!planning && t == TypeDiagnostics{DiagIndisponibiliteSoupleCours}) {
            peintre.fillRect(rect, QCouleur(AquaClair));
            return;
        }
    }
    // One colour can tell only one reason, so a minute closed both by the session and by the
    // resource is hatched in the two colours. In the other branch at most one of them applies, and
    // grey means that neither does.
    if (indisponibleSession && indisponibleRessource) {
        const TColor fond = planning ? clSilver : Gris;
        peintre.fillRect(rect, QCouleur(fond));
        const int32_t ox = DecalageHachures(12, ColWidth()), oy = DecalageHachures(12, RowHeight());
        HachurerRectangle3Couleurs(peintre, rect, 12, oy, ox, 0, ligne, colonne, fond, Bleu, Rouge);
    } else {
        peintre.fillRect(rect, QCouleur(indisponibleRessource ? Rouge : indisponibleSession ? Bleu : Gris));
    }
    ligneHeure();
}
