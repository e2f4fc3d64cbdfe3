/*
 * Gives the skinned list its behaviour: sort cursors dragged over a title strip, level and option
 * buttons in the vertical scroll bar, hints, context menu, drags, simulated clicks and skin
 * colours. The outer control wraps an inner list; it takes that list's callbacks and filtered
 * events and hands them to its owner's handlers, mostly with itself as sender. Every sort choice,
 * by drag, title click or menu, ends in TCurseurTri::AffecterColonne, which records the key and
 * calls NotifierTris. FTrisChanges and FChoixUtilisateur are shared along that path and decide
 * whether a sort or a reversal is asked for.
 */
#include "controls/lists/QxSkinListe.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace {

QFont PoliceBoutonListe(int points)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(points);
    police.setBold(true);
    return police;
}

// Works on a copy of the palette and sets it back, so the label's other colour roles stay as they
// were.
void CouleursLibelle(QLabel* label, TColor fond)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QCouleur(fond));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
}

} // namespace

// ---- TCurseurTri

TCurseurTri::TCurseurTri(TQxSkinListe* liste, QWidget* bande, int32_t cle)
    : TVokCustomPanel(bande), FListe(liste), FLibelle(new QLabel(this)), FCle(cle)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    // The cursor takes the strip's colour at birth, since AppliquerCouleurs only reaches cursors
    // that already exist.
    if (auto* panneau = dynamic_cast<TVokCustomPanel*>(bande))
        SetColor(panneau->Color());
    FImage = ChargerImageRessource(TClasseGraphique::Bitmap, "TriCurseur");
    liste->RecolorerImage(FImage);
    // The caption lets the mouse through, so a press on the text starts a drag just like a press
    // on the picture.
    FLibelle->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only a starting size, with room for the picture alone; Positionner widens it for the caption
    // once a column is known. The max keeps the height from going negative while the strip has
    // none.
    setGeometry(0, 1, FImage.width() + 3, std::max(bande->height() - 2, 0));
}

// The caption sits 3 pixels right of the picture and is centred in the height. The same 3 pixels
// are counted in the width computed by Positionner, so both must change together.
void TCurseurTri::resizeEvent(QResizeEvent* e)
{
    TVokCustomPanel::resizeEvent(e);
    FLibelle->adjustSize();
    FLibelle->move(FImage.width() + 3, (height() - FLibelle->height()) / 2);
}

void TCurseurTri::paintEvent(QPaintEvent* e)
{
    TVokCustomPanel::paintEvent(e);
    if (FImage.isNull())
        return;
    // The transparent copy is made at each paint, so FImage itself stays plain and can be replaced
    // or recoloured at any time.
    const QImage image = AvecCoinTransparent(FImage);
    QPainter peintre(this);
    peintre.drawImage(0, (height() - image.height()) / 2, image);
}

void TCurseurTri::AffecterColonneNommee(const TypeNomColonne& nom)
{
    // A cursor that already has a column starts a new set of changes. On first placement the list
    // is kept, so that with two keys it still holds key 1 when key 2 is placed, and the first
    // sort, held back until both have a column, reports both.
    if (FColonne != 0)
        FListe->TrisChanges().Vider();
    AffecterColonne(FListe->IndiceColonne(nom));
}

// Places the cursor on a column numbered from 1, or on a neighbour if that column is hidden or
// held by the other cursor. 0 and numbers past the last column are ignored, which makes the call
// harmless for a cursor not yet placed.
void TCurseurTri::AffecterColonne(int32_t colonne)
{
    TVokStringList* l = FListe->Liste();
    if (colonne <= 0 || colonne > l->NombreColonnes())
        return;
    int32_t choisie = colonne;
    if (colonne == ColonneExclue || !l->ColonneEstAffichee(colonne)) {
        // The nearest shown column on the left in the arrangement, else on the right.
        const int32_t depart = l->PositionColonne(colonne);
        bool trouvee = false;
        // With the arrangement 3, 1, 4, 2 and column 4 hidden, the search starts at position 3 and
        // stops at position 2, on column 1. If 1 and 3 were hidden too, the second loop would
        // reach column 2. Positions count from 1.
        for (int32_t p = depart; p >= 1 && !trouvee; --p) {
            choisie = l->ColonneArrangee(p);
            trouvee = choisie != ColonneExclue && l->ColonneEstAffichee(choisie);
        }
        for (int32_t p = depart; p <= l->NombreColonnes() && !trouvee; ++p) {
            choisie = l->ColonneArrangee(p);
            trouvee = choisie != ColonneExclue && l->ColonneEstAffichee(choisie);
        }
    }
    const int32_t ancienne = FColonne;
    // The new column must be stored before the notification: NotifierTris compares the columns
    // held by both cursors to find out that they have met.
    FColonne = choisie;
    Positionner();
    // Setting the column already held stays silent when done by program, but goes through when the
    // user does it, because NotifierTris reads that as a request for the reverse order.
    if (FListe->ChoixUtilisateurTri() || choisie != ancienne) {
        FListe->TrisChanges().Ajouter(FCle);
        FListe->NotifierTris(this, false, choisie, ancienne);
    }
}

// Centres the picture over its column and sizes the cursor to picture, gap and caption. It has to
// run again after anything that moves or resizes columns, scrolls the list or changes the caption.
void TCurseurTri::Positionner()
{
    if (FColonne == 0)
        return;
    const int32_t x = FListe->AbscisseDansTitre(FListe->AbscisseColonne(FListe->NomColonne(FColonne)));
    FLibelle->adjustSize();
    const int32_t largeurColonne = FListe->LargeurColonne(FColonne);
    const int32_t largeur = FImage.width() + 3 + (FLibelle->text().isEmpty() ? 0 : FLibelle->width());
    // For a column at 100, 60 wide, and a picture 10 wide, this gives 100 + 25 = 125. The picture
    // alone is centred; the caption hangs to its right.
    int32_t gauche = x + (largeurColonne - FImage.width()) / 2;
    // A column scrolled out takes its cursor, caption too, out of the band; a column cut by an edge of the band
    // keeps its cursor whole inside it, the picture over the column's shown part.
    if (const QWidget* bande = parentWidget(); bande != nullptr && bande->width() > 0) {
        const int32_t b = bande->width();
        if (x + largeurColonne <= 0)
            gauche = -largeur;
        else if (x >= b)
            gauche = b;
        else {
            // Same column in a strip 120 wide, no caption: the cursor is 13 wide and 125 + 13
            // passes the edge, so it moves back to 107. It never goes left of the column's own
            // start.
            if (gauche + largeur > b)
                gauche = std::max(b - largeur, x);
            // For a column at -50, 60 wide, with a picture 10 wide, the last 10 pixels are still
            // shown and the cursor stands at 0. At -55 only 5 remain, and the cursor slides out to
            // -5 along with the column.
            if (gauche < 0)
                gauche = std::min(0, x + largeurColonne - FImage.width());
        }
    }
    const QRect bornes(gauche, y(), largeur, height());
    // An unchanged geometry is not set again, which spares a move, a resize and a repaint on the
    // many calls that change nothing.
    if (bornes != geometry())
        setGeometry(bornes);
}

void TCurseurTri::Presser(Qt::MouseButton bouton, int32_t x)
{
    // No drag starts when TerminerSaisieEnCours returns true. It is called first, whatever the
    // button.
    if (TerminerSaisieEnCours(true) || bouton != Qt::LeftButton)
        return;
    // Keeps the grabbed point under the mouse. With a picture 10 wide pressed at 2 the offset is
    // 3; Glisser adds it to get the picture's centre, then takes off the half width of 5, so the
    // left edge follows the mouse at a constant distance.
    FDecalage = FImage.width() / 2 - x;
    raise();
    setCursor(Qt::BlankCursor);
    FGlisse = true;
}

// Moves the cursor with the mouse, held inside the strip. x is relative to the cursor, which
// itself moves during the drag, hence the addition of its own position to get an abscissa in the
// strip.
void TCurseurTri::Glisser(int32_t x)
{
    if (!FGlisse)
        return;
    const int32_t moitie = FImage.width() / 2;
    const int32_t largeurBande = parentWidget()->width();
    const TScrollStyle barres = FListe->ScrollBars();
    const bool horizontal = barres == TScrollStyle::ssHorizontal || barres == TScrollStyle::ssBoth;
    int32_t position = x + this->x() + FDecalage;
    if (position <= moitie) {
        // Held one pixel inside the left edge. Each mouse move that still pushes against the edge
        // scrolls the list by one more step, so columns out of view can be reached; this needs a
        // horizontal scroll bar in the list's style.
        position = moitie + 1;
        if (horizontal)
            FListe->AscenseurH()->Defiler(TScrollCode::scLineUp);
    }
    if (position - moitie > largeurBande - width()) {
        position = largeurBande - width() + moitie - 1;
        if (horizontal)
            FListe->AscenseurH()->Defiler(TScrollCode::scLineDown);
    }
    if (this->x() != position - moitie)
        move(position - moitie, y());
}

// Ends the drag and gives the sort key the column under the mouse. The mouse's own position counts
// here, without FDecalage, so the column chosen is the one pointed at, even if the picture was
// grabbed by its edge.
void TCurseurTri::Relacher(int32_t x)
{
    if (!FGlisse)
        return;
    unsetCursor();
    FGlisse = false;
    const int32_t moitie = FImage.width() / 2;
    const int32_t largeurBande = parentWidget()->width();
    int32_t position = x + this->x();
    if (position <= moitie)
        position = moitie + 1;
    if (position - moitie > largeurBande - width())
        position = largeurBande - width() + moitie;
    // The flag makes a drop on the same column count as a request for the reverse order. It is
    // lowered again here because NotifierTris clears it only when it runs to its end.
    FListe->SetChoixUtilisateurTri(true);
    AffecterColonneNommee(FListe->NomColonneAuPoint(FListe->AbscisseDansListe(position)));
    FListe->SetChoixUtilisateurTri(false);
}

// Asks for this key to be sorted again on its present column. The true argument keeps NotifierTris
// from seeing equal columns as a reversal. Qt sends the double click in place of the second press,
// so no drag is started and the release that follows does nothing.
void TCurseurTri::DoubleCliquer()
{
    FListe->TrisChanges().Vider();
    FListe->TrisChanges().Ajouter(FCle);
    FListe->NotifierTris(this, true, FColonne, FColonne);
}

void TCurseurTri::mousePressEvent(QMouseEvent* e)
{
    Presser(e->button(), e->position().toPoint().x());
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* e)
{
    Glisser(e->position().toPoint().x());
}

void TCurseurTri::mouseReleaseEvent(QMouseEvent* e)
{
    Relacher(e->position().toPoint().x());
}

void TCurseurTri::mouseDoubleClickEvent(QMouseEvent*)
{
    DoubleCliquer();
}

// ---- Sort keys

TCurseurTri* TQxSkinListe::Curseur(int32_t cle)
{
    // The key counts from 1 and is not checked here, so callers must pass 1 or 2. The cursor is
    // made on first use as a child of the strip, and the reference stores it in its slot.
    TCurseurTri*& c = FCurseurs[static_cast<size_t>(cle - 1)];
    if (c == nullptr) {
        c = new TCurseurTri(this, FBandeTri, cle);
        c->show();
    }
    return c;
}

// Sets how many sort keys are offered, brought into 0 to 2. Cursors beyond the count are hidden,
// not deleted, so they get their column and caption back when the count rises again.
void TQxSkinListe::SetNombreTris(int32_t n)
{
    n = std::clamp(n, 0, 2);
    if (n != FNombreTris) {
        for (int32_t cle = 1; cle <= 2; ++cle) {
            if (cle > n) {
                if (FCurseurs[static_cast<size_t>(cle - 1)] != nullptr)
                    FCurseurs[static_cast<size_t>(cle - 1)]->hide();
            } else {
                Curseur(cle)->show();
            }
        }
        FBandeTri->setVisible(n > 0);
        FNombreTris = n;
        // The layout comes after FNombreTris and the strip's visibility are set. The menu below is
        // rebuilt even when the count has not changed.
        DisposerComposants();
    }
    MettreAJourMenuTri();
}

// Reading never creates a cursor: without one the name comes back empty. Only the setters go
// through Curseur, which makes it.
TypeNomColonne TQxSkinListe::ColonneDeTri(int32_t cle) const
{
    const TCurseurTri* c = CurseurTri(cle);
    return c != nullptr ? NomColonne(c->Colonne()) : TypeNomColonne();
}

void TQxSkinListe::AffecterColonneDeTri(int32_t cle, const TypeNomColonne& nom)
{
    if (cle == 1 || cle == 2)
        Curseur(cle)->AffecterColonneNommee(nom);
}

QString TQxSkinListe::LibelleTri(int32_t cle) const
{
    const TCurseurTri* c = CurseurTri(cle);
    return c != nullptr ? c->Libelle()->text() : QString();
}

void TQxSkinListe::AffecterLibelleTri(int32_t cle, const QString& texte)
{
    if (cle != 1 && cle != 2)
        return;
    TCurseurTri* c = Curseur(cle);
    c->Libelle()->setText(texte);
    // The caption's width is part of the cursor's width, so the cursor must be placed again. The
    // menu follows because its entries carry the captions.
    c->Positionner();
    MettreAJourMenuTri();
}

// Puts each cursor back on its own column after the columns have changed. AffecterColonne then
// moves it off a column that has been hidden, or just places it again; a cursor that keeps its
// column sends no notification.
void TQxSkinListe::RecalerCurseursTri()
{
    TCurseurTri* c1 = FCurseurs[0];
    TCurseurTri* c2 = FCurseurs[1];
    if (FNombreTris == 2 && c1 != nullptr && c2 != nullptr) {
        // Each cursor is barred from the column held by the other, so that one looking for a new
        // place does not land there and set off the swap in NotifierTris.
        c1->ColonneExclue = c2->Colonne();
        c2->ColonneExclue = c1->Colonne();
    }
    for (TCurseurTri* c : FCurseurs)
        if (c != nullptr)
            c->AffecterColonne(c->Colonne());
    // The bar holds for this pass only. Left in place, it would stop the user from dropping one
    // key on the other's column to swap them. 0 matches no column.
    for (TCurseurTri* c : FCurseurs)
        if (c != nullptr)
            c->ColonneExclue = 0;
}

void TQxSkinListe::MettreAJourMenuTri()
{
    // The menu is first made when there are two keys, since a single key needs no choice. Once
    // made it is refilled for any count, so it never shows entries of keys that are gone.
    if (FMenuTri == nullptr) {
        if (FNombreTris != 2)
            return;
        FMenuTri = new TQxPopupMenu(this);
        FMenuTri->Reglages.Degrade = false;
        FMenuTri->Reglages.BarWidth = 10;
        ColorerMenuTri();
    }
    FMenuTri->clear();
    for (int32_t cle = 1; cle <= FNombreTris; ++cle) {
        const QString libelle = LibelleTri(cle);
        TQxMenuItem* element =
            FMenuTri->Ajouter(libelle.isEmpty() ? QStringLiteral("Trier") : libelle, [this, cle] { ChoisirColonneTri(cle); });
        element->setData(cle);
    }
}

void TQxSkinListe::ColorerMenuTri()
{
    if (FMenuTri == nullptr)
        return;
    const TJeuxCouleurs& jeu = JeuCouleurs();
    FMenuTri->Reglages.Color = jeu.Couleurs[3];
    FMenuTri->Reglages.BarColor = jeu.Couleurs[3];
    FMenuTri->Reglages.SelectedColor = jeu.Couleurs[5];
    FMenuTri->Reglages.SelectedBorderColor = jeu.Couleurs[3];
}

// Gives the key the column kept in FColonneCliquee, which the click on a title or on the strip
// must have set just before. The flag marks the choice as the user's and is lowered afterwards
// because NotifierTris can return before doing so.
void TQxSkinListe::ChoisirColonneTri(int32_t cle)
{
    if (cle != 1 && cle != 2)
        return;
    FChoixUtilisateur = true;
    Curseur(cle)->AffecterColonneNommee(FColonneCliquee);
    FChoixUtilisateur = false;
}

void TQxSkinListe::TitreTriRelache(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    if (bouton != Qt::LeftButton)
        return;
    // The column is kept in a field because popup returns at once: the choice of the key comes
    // later, from the menu entry, when x is no longer known.
    FColonneCliquee = NomColonneAuPoint(AbscisseDansListe(x));
    if (FNombreTris == 1)
        ChoisirColonneTri(1);
    else if (FNombreTris == 2 && FMenuTri != nullptr)
        FMenuTri->popup(FBandeTri->mapToGlobal(QPoint(x + 1, y + 1)));
}

// Decides what the owner is told after a cursor has been set: a reversal if the user chose the
// same column again, a sort if not. It waits until each key in use has a column, and calls itself
// indirectly when two keys swap.
void TQxSkinListe::NotifierTris(TCurseurTri* curseur, bool doubleClic, int32_t nouvelle, int32_t ancienne)
{
    if (FNombreTris == 0 || (curseur->Cle() == 2 && FNombreTris == 1))
        return;
    const bool meme = !doubleClic && nouvelle == ancienne;
    TCurseurTri* c1 = FCurseurs[0];
    TCurseurTri* c2 = FCurseurs[1];
    bool pret = c1 != nullptr && c1->Colonne() != 0
                && (FNombreTris < 2 || (c2 != nullptr && c2->Colonne() != 0));
    if (FNombreTris == 2 && c1 != nullptr && c2 != nullptr && c1->Colonne() == c2->Colonne()) {
        // The two keys swap: the other cursor takes the column left, and notifies for both.
        TCurseurTri* autre = curseur == c2 ? c1 : c2;
        // Key 1 on column 2 and key 2 on column 5; key 1 is dropped on 5. Key 2 is sent to 2, and
        // its own AffecterColonne adds key 2 to the changes and notifies once the columns differ.
        // This outer call then stops at the test below, so the owner hears of both keys once.
        autre->ColonneExclue = nouvelle;
        autre->AffecterColonne(ancienne);
        autre->ColonneExclue = 0;
        pret = false;
    }
    if (!pret && !meme)
        return;
    // A reversal without a handler does nothing; it does not fall back to a sort.
    if (meme && FChoixUtilisateur) {
        if (SurInverserTri)
            SurInverserTri(this, FTrisChanges);
    } else if (SurTrierColonnes) {
        SurTrierColonnes(this, FTrisChanges);
    }
    FChoixUtilisateur = false;
    // The owner may have reordered the rows, so the frame and the list are repainted and the
    // selection is brought back into view.
    update();
    FListe->viewport()->update();
    FListe->MontrerSelection();
}

// ---- Levels and buttons

TQxFlatBoutonImage* TQxSkinListe::CreerBoutonV(const std::string& image, TNotifyEventQt* clic)
{
    auto* bouton = new TQxFlatBoutonImage(FAscenseurV);
    TQxFlatBoutonImage::ChargerImageBouton(*bouton, image);
    if (bouton->Bande() != nullptr) {
        RecolorerImage(*bouton->Bande());
        bouton->Reappliquer();
    }
    // The picture's name stays with the button because AppliquerSkinData reads it back to load the
    // picture again for another skin.
    bouton->setProperty("vokImage", QString::fromStdString(image));
    // The lambda keeps a pointer to the event member, not a copy of its handler, so the owner may
    // set or replace the handler after the button exists. The pointer must stay valid as long as
    // the button.
    if (clic != nullptr)
        bouton->OnClick = [this, clic](QObject*) {
            if (*clic)
                (*clic)(this);
        };
    bouton->show();
    return bouton;
}

// Rebuilds the level buttons for 0 to 4 levels; other values, and the present one, are ignored.
// Deleted buttons are set to null because the other methods test the slots.
void TQxSkinListe::SetNombreNiveaux(int32_t n)
{
    if (n < 0 || n > 4 || n == FNombreNiveaux)
        return;
    for (TQxFlatBoutonImage*& b : FAscenseurV->BoutonsNiveau) {
        delete b;
        b = nullptr;
    }
    FNombreNiveaux = n;
    if (n == 0) {
        delete FAscenseurV->BoutonSansCumul;
        FAscenseurV->BoutonSansCumul = nullptr;
        // Without levels there are no totals to show.
        FNiveauCourant = 0;
        MettreAJourVisibilite();
        return;
    }
    static const char* const images[4] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce"};
    // Tag 0 is the highest level: with 3 levels, tags 0, 1 and 2 stand for levels 3, 2 and 1. Tag
    // 4, past the last slot, is left for the button without totals.
    for (int32_t tag = 0; tag < n; ++tag) {
        TQxFlatBoutonImage* b = CreerBoutonV(images[tag], nullptr);
        b->setProperty("vokTag", tag);
        b->OnClick = [this, tag](QObject*) { CliquerBoutonNiveau(tag); };
        FAscenseurV->BoutonsNiveau[static_cast<size_t>(tag)] = b;
    }
    LibellerNiveaux();
    // n is at least 1 here, so the level always returns to 1. Going from 4 levels with level 3
    // current to 2 levels thus leaves no level out of range.
    SetNiveauCourant(n < 2 ? n : 1);
}

// Writes each button's level number, the count less its tag, so FNombreNiveaux must be up to date
// before the call.
void TQxSkinListe::LibellerNiveaux()
{
    for (int32_t tag = 0; tag < 4; ++tag)
        if (TQxFlatBoutonImage* b = FAscenseurV->BoutonsNiveau[static_cast<size_t>(tag)];
            b != nullptr && !b->isHidden()) {
            b->SetPolice(PoliceBoutonListe(8));
            b->SetCaption(QString::number(FNombreNiveaux - tag));
        }
    if (FNombreNiveaux == 0)
        SetAvecBoutonSansCumul(false);
    MettreAJourVisibilite();
}

void TQxSkinListe::CliquerBoutonNiveau(int32_t tag)
{
    // The level is stored before the handler runs, so the owner reads the new one. The handler is
    // called even if the level was already current or was refused.
    SetNiveauCourant(tag == 4 ? 0 : FNombreNiveaux - tag);
    if (OnBoutonNiveauClick)
        OnBoutonNiveauClick(this);
}

// Only stores the level; nothing is redrawn here. Level 0, no totals, is accepted only while its
// button is shown, which is why SetNombreNiveaux writes 0 straight into the field.
void TQxSkinListe::SetNiveauCourant(int32_t n)
{
    if (n < 0 || n > FNombreNiveaux || (n == 0 && !AvecBoutonSansCumul()) || n == FNiveauCourant)
        return;
    FNiveauCourant = n;
}

bool TQxSkinListe::AvecBoutonSansCumul() const
{
    return FAscenseurV->BoutonSansCumul != nullptr && !FAscenseurV->BoutonSansCumul->isHidden();
}

// Shows or hides the button without totals, which is made on first need and then kept. It cannot
// be shown while there are no levels, but it can always be hidden.
void TQxSkinListe::SetAvecBoutonSansCumul(bool avec)
{
    if (FNombreNiveaux == 0 && avec)
        return;
    TQxFlatBoutonImage*& b = FAscenseurV->BoutonSansCumul;
    if (b != nullptr) {
        b->setVisible(avec);
    } else if (avec) {
        b = CreerBoutonV("CumulSans", nullptr);
        b->resize(15, 15);
        b->OnClick = [this](QObject*) { CliquerBoutonNiveau(4); };
    }
    FAscenseurV->Disposer();
}

namespace {

bool BoutonMontre(const TQxFlatBoutonImage* b)
{
    // isHidden tells whether the button itself was hidden. isVisible would also be false as long
    // as a parent window is not shown, and the button would seem absent during set-up.
    return b != nullptr && !b->isHidden();
}

} // namespace

bool TQxSkinListe::AvecBoutonCle() const
{
    return BoutonMontre(FAscenseurV->BoutonCle);
}

bool TQxSkinListe::AvecBoutonDeploiement() const
{
    return BoutonMontre(FAscenseurV->BoutonDeploiement);
}

bool TQxSkinListe::AvecBoutonStat() const
{
    return BoutonMontre(FAscenseurV->BoutonStat);
}

// Adds or removes an optional button. The pointer comes by reference so the scroll bar's own slot
// is filled or set to null. Removing deletes the button, so its pressed state and hint are lost
// and must be set again if it comes back.
void TQxSkinListe::BasculerBoutonV(TQxFlatBoutonImage*& bouton, bool avec,
                                   const std::function<TQxFlatBoutonImage*()>& creer)
{
    if (avec && bouton == nullptr) {
        bouton = creer();
    } else if (!avec) {
        delete bouton;
        bouton = nullptr;
    }
    if (bouton != nullptr)
        bouton->show();
    MettreAJourVisibilite();
}

void TQxSkinListe::SetAvecBoutonCle(bool avec)
{
    BasculerBoutonV(FAscenseurV->BoutonCle, avec, [this] { return CreerBoutonV("ClefPourListe", &OnBoutonCleClick); });
}

void TQxSkinListe::SetAvecBoutonDeploiement(bool avec)
{
    BasculerBoutonV(FAscenseurV->BoutonDeploiement, avec, [this] {
        TQxFlatBoutonImage* b = CreerBoutonV("DeployerPourListe", &OnBoutonDeploiementClick);
        // The button is set up to stay down or up; EstDeployee reads that state. Its group number
        // differs from the one of the statistics button.
        b->SetGroupIndex(2);
        b->SetAllowAllUp(true);
        return b;
    });
}

void TQxSkinListe::SetAvecBoutonStat(bool avec)
{
    BasculerBoutonV(FAscenseurV->BoutonStat, avec, [this] {
        TQxFlatBoutonImage* b = CreerBoutonV("BtnListeVide", &OnBoutonStatClick);
        b->SetGroupIndex(3);
        b->SetAllowAllUp(true);
        b->SetPolice(PoliceBoutonListe(9));
        b->SetCaption(QStringLiteral("%"));
        return b;
    });
}

// False when there is no button, so removing the button also ends the deployed state. The setter
// likewise does nothing without it.
bool TQxSkinListe::EstDeployee() const
{
    return FAscenseurV->BoutonDeploiement != nullptr && FAscenseurV->BoutonDeploiement->EstEnfonce();
}

void TQxSkinListe::SetEstDeployee(bool deployee)
{
    if (FAscenseurV->BoutonDeploiement != nullptr)
        FAscenseurV->BoutonDeploiement->AffecterEnfonce(deployee);
}

bool TQxSkinListe::EstStatistique() const
{
    return FAscenseurV->BoutonStat != nullptr && FAscenseurV->BoutonStat->EstEnfonce();
}

void TQxSkinListe::SetEstStatistique(bool statistique)
{
    if (FAscenseurV->BoutonStat != nullptr)
        FAscenseurV->BoutonStat->AffecterEnfonce(statistique);
}

void TQxSkinListe::AffecterConseilBoutonCle(const QString& texte)
{
    if (FAscenseurV->BoutonCle != nullptr)
        FAscenseurV->BoutonCle->setToolTip(texte);
}

void TQxSkinListe::AffecterConseilBoutonDeploiement(const QString& texte)
{
    if (FAscenseurV->BoutonDeploiement != nullptr)
        FAscenseurV->BoutonDeploiement->setToolTip(texte);
}

void TQxSkinListe::AffecterConseilBoutonStat(const QString& texte)
{
    if (FAscenseurV->BoutonStat != nullptr)
        FAscenseurV->BoutonStat->setToolTip(texte);
}

// Level 0 is the button without totals; the others are found by count less level, so with 3 levels
// level 1 is in slot 2. The range test also keeps that index within the array.
void TQxSkinListe::AffecterConseilBoutonNiveau(int32_t niveau, const QString& texte)
{
    if (niveau < 0 || niveau > FNombreNiveaux)
        return;
    TQxFlatBoutonImage* b = niveau == 0 ? FAscenseurV->BoutonSansCumul
                                        : FAscenseurV->BoutonsNiveau[static_cast<size_t>(FNombreNiveaux - niveau)];
    if (b != nullptr)
        b->setToolTip(texte);
}

// ---- Relays of the inner list

void TQxSkinListe::RelayerEvenements()
{
    // Each callback tests the owner's handler when it fires, so handlers may be set or changed
    // after this call. The outer control does its own layout and scroll bar updates before passing
    // the event on, so the owner finds them done.
    TVokStringList* l = FListe;
    l->OnClick = [this](QObject*) {
        if (OnClick)
            OnClick(this);
    };
    l->OnDblClick = [this](QObject*) {
        if (OnDblClick)
            OnDblClick(this);
    };
    // A click on a column title sorts the list by that column (the first key when there are two: the strip above
    // offers the choice); a second click on the same title asks for the reverse order.
    l->SurClicTitre = [this](int32_t x, int32_t y) {
        // AbscisseDansListe is given an abscissa of the strip, as in TitreTriRelache, while the
        // click comes in viewport coordinates; the conversion goes through the screen.
        const QPoint p = FBandeTri != nullptr ? FBandeTri->mapFromGlobal(FListe->viewport()->mapToGlobal(QPoint(x, y)))
                                              : QPoint(x, y);
        if (FNombreTris == 0)
            return;
        FColonneCliquee = NomColonneAuPoint(AbscisseDansListe(p.x()));
        ChoisirColonneTri(1);
    };
    l->OnMouseEnter = [this](QObject*) {
        if (OnMouseEnter)
            OnMouseEnter(this);
        // Also forgets the last cell with a hint, so coming back to that same cell shows its hint
        // again.
        AfficherHint(QString(), false);
    };
    l->OnMouseLeave = [this](QObject*) {
        if (OnMouseLeave)
            OnMouseLeave(this);
    };
    l->OnColumnMoved = [this](TVokCustomList*, int32_t depuis, int32_t vers) {
        DisposerComposants();
        if (OnColumnMoved)
            OnColumnMoved(this, depuis, vers);
    };
    l->OnColWidthsChanged = [this](TVokCustomList*) {
        DisposerComposants();
        // Sizes and counts change the range of a scroll bar. Plain scrolling, in OnTopLeftChanged,
        // changes only its position and so calls the other method.
        FAscenseurH->MettreAJourPlage();
        if (OnColWidthsChanged)
            OnColWidthsChanged(this);
    };
    l->SurTailleColonneChangee = [this](TVokCustomList*, int32_t numero) {
        DisposerComposants();
        FAscenseurH->MettreAJourPlage();
        if (SurTailleColonneChangee)
            SurTailleColonneChangee(this, numero);
    };
    l->OnRowCountChanged = [this](TVokCustomList*) {
        FAscenseurV->MettreAJourPlage();
        if (OnRowCountChanged)
            OnRowCountChanged(this);
    };
    l->OnRowHeightsChanged = [this](TVokCustomList*) {
        DisposerComposants();
        FAscenseurV->MettreAJourPlage();
        if (OnRowHeightsChanged)
            OnRowHeightsChanged(this);
    };
    l->OnTopLeftChanged = [this](QObject*) {
        FListe->viewport()->update();
        DisposerComposants();
        FAscenseurH->SynchroniserPosition();
        FAscenseurV->SynchroniserPosition();
        if (OnTopLeftChanged)
            OnTopLeftChanged(this);
    };
    l->OnPreTopLeftChanged = [this](TVokCustomList*, const TListCoord& ancien, const TListCoord& nouveau) {
        if (OnPreTopLeftChanged)
            OnPreTopLeftChanged(this, ancien, nouveau);
    };
    l->OnRowMoved = [this](TVokCustomList*, int32_t depuis, int32_t vers) {
        if (OnRowMoved)
            OnRowMoved(this, depuis, vers);
    };
    l->OnSelectCell = [this](TVokCustomList*, int32_t c, int32_t r, bool& possible) {
        if (OnSelectCell)
            OnSelectCell(this, c, r, possible);
    };
    l->OnDrawCell = [this](TVokCustomList*, int32_t c, int32_t r, QRect& rect, TListVokDrawState etat) {
        if (OnDrawCell)
            OnDrawCell(this, c, r, rect, etat);
    };
    l->OnVokHint = [this](TVokCustomList*, int32_t c, int32_t r) {
        return OnVokHint ? OnVokHint(this, c, r) : std::string();
    };
    l->SurDecalageColonne = [this](TVokCustomList*, int32_t decalage) { PositionHorizontaleChangee(decalage); };
    l->SurAfficherInfos = [this](TVokCustomList*) {
        // An automatic caption counts data rows only: 12 rows of which 2 are fixed show 10. With
        // Automatique off, the text set by the owner is left alone.
        if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique)
            FLibelleExtraction->SetCaption(QString::number(FListe->RowCount() - FListe->FixedRows()));
        if (FLibelleSelection->Visible() && FLibelleSelection->Automatique)
            FLibelleSelection->SetCaption(QString::number(FListe->NombreLignesSelectionnees()));
        if (SurAfficherInfos)
            SurAfficherInfos(this);
    };
    l->SurAccederAuPremier = [this](TVokCustomList*, TListCoord c) {
        return SurAccederAuPremier ? SurAccederAuPremier(this, c) : false;
    };
    l->SurAvancer = [this](TVokCustomList*, TListCoord c) { return SurAvancer ? SurAvancer(this, c) : false; };
    l->SurCreation = [this](TVokCustomList*) { return SurCreation ? SurCreation(this) : false; };
    l->SurParseur = [this](TVokCustomList*, const std::string& chaine) {
        return SurParseur ? SurParseur(this, chaine) : -1;
    };
    // A question without a handler is answered yes, so an owner only has to handle what it wants
    // to refuse. The pointer to member lets the handler be looked up at each question.
    auto requete = [this](TEvenementSkinListe<bool, TListCoord> TQxSkinListe::*membre) {
        return [this, membre](TVokCustomList*, TListCoord c) { return (this->*membre) ? (this->*membre)(this, c) : true; };
    };
    l->SurRequeteSelection = requete(&TQxSkinListe::SurRequeteSelection);
    l->SurRequeteSuppression = requete(&TQxSkinListe::SurRequeteSuppression);
    l->SurRequeteDeplacement = requete(&TQxSkinListe::SurRequeteDeplacement);
    l->SurRequeteModification = requete(&TQxSkinListe::SurRequeteModification);
    l->SurRequeteCreation = requete(&TQxSkinListe::SurRequeteCreation);
    l->SurContinuerEdition = [this](TVokCustomList* sender, TListCoord cellule, TypeToucheDeValidation finale,
                                    TListCoord& suivant) {
        // With a handler the owner alone chooses the next cell. This event and the two that end an
        // edit or a creation pass the inner list as sender, not the outer control.
        if (SurContinuerEdition) {
            SurContinuerEdition(sender, cellule, finale, suivant);
            return;
        }
        // The creation line is the last fixed row, just above the data: with 2 fixed rows it is
        // row 1. It counts as such only if the list's options include AvecCreation.
        const bool creation = (FListe->VokOptions() & AvecCreation) != 0 && cellule.Y == FListe->FixedRows() - 1;
        suivant = DecalageParDefaut(finale, creation);
    };
    l->SurTerminerEdition = [this](TVokCustomList* sender) {
        if (SurTerminerEdition)
            SurTerminerEdition(sender);
    };
    l->SurTerminerCreation = [this](TVokCustomList* sender) {
        return SurTerminerCreation ? SurTerminerCreation(sender) : true;
    };
    l->SurAccederCouleursFantome = [this](TVokCustomList*, TColor& fond, TColor& forme) {
        if (SurAccederCouleursFantome)
            SurAccederCouleursFantome(this, fond, forme);
        else
            CouleursFantomeParDefaut(fond, forme);
    };
    l->SurAccederInfoFantome = [this](TVokCustomList*, int32_t c, int32_t r) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(this, c, r) : std::string();
    };
    l->SurDeplacement = [this](TVokCustomList*, Qt::MouseButton b, Qt::KeyboardModifiers m, int32_t x, int32_t y) {
        if (SurDeplacement)
            SurDeplacement(this, b, m, x, y);
    };
    auto simple = [this](TNotifyEventQt TQxSkinListe::*membre) {
        return [this, membre](TVokCustomList*) {
            if (this->*membre)
                (this->*membre)(this);
        };
    };
    l->SurModification = simple(&TQxSkinListe::SurModification);
    l->SurSelection = simple(&TQxSkinListe::SurSelection);
    l->SurSuppression = simple(&TQxSkinListe::SurSuppression);
    l->SurSauverPointeurs = simple(&TQxSkinListe::SurSauverPointeurs);
    l->SurRestaurerPointeurs = simple(&TQxSkinListe::SurRestaurerPointeurs);
    // Keys and the mouse of the list come through a filter.
    l->installEventFilter(this);
    // Mouse events reach the viewport and keys reach the list itself, so both need the filter;
    // eventFilter tells them apart by the object.
    l->viewport()->installEventFilter(this);
}

// Colours used when the owner gives none: the selection colour while the pointer is in the zone;
// outside it, red if the options include AvecSuppression and green if not.
void TQxSkinListe::CouleursFantomeParDefaut(TColor& fond, TColor& forme) const
{
    forme = clWhite;
    const QRect zone(mapToGlobal(QPoint(0, 0)), FListe->viewport()->size());
    if (zone.contains(QCursor::pos()))
        fond = FListe->CouleurSelection;
    else if ((FListe->VokOptions() & AvecSuppression) != 0)
        fond = CouleurRGB(0xFF, 0, 0);
    else
        fond = CouleurRGB(0, 0x80, 0);
}

// ---- Hints

void TQxSkinListe::AfficherHint(const QString& texte, bool montrer)
{
    if (!montrer) {
        FListe->setToolTip(QString());
        QToolTip::hideText();
        // Cells are counted from 1 in these fields, so 0 matches none and the next mouse move is
        // examined afresh.
        FDerniereColonneHint = 0;
        FDerniereLigneHint = 0;
        return;
    }
    QToolTip::showText(QCursor::pos(), texte, FListe->viewport());
}

// Shows the hint of the cell under the mouse when its text is too long for the column. Called at
// each mouse move, it returns early while the mouse stays in a cell whose hint is already shown,
// unless HintAReevaluer asks for a new look.
void TQxSkinListe::GererHint(int32_t x, int32_t y)
{
    const TListCoord cellule = FListe->CelluleAuPoint(x, y);
    const int32_t c = cellule.X + 1;
    // Data rows count from 1: with one fixed row, row 1 of the list gives 1 and the title row
    // gives 0, which the next test turns away.
    const int32_t r = cellule.Y - FListe->FixedRows() + 1;
    if (!FListe->ShowVokHint || !FListe->ShowHint || cellule.X < 0 || cellule.Y < 0 || c <= 0 || r < 1) {
        AfficherHint(QString(), false);
        return;
    }
    if (c == FDerniereColonneHint && r == FDerniereLigneHint && !HintAReevaluer)
        return;
    HintAReevaluer = false;
    TypeNomColonne nomColonne;
    int32_t largeurSup = 0;
    // The owner returns the text and may fill in the column's name and an extra width, both used
    // by the test below. The text goes through the list's tooltip, so without a handler a text
    // already set there is used.
    if (SurAccederHint)
        FListe->setToolTip(QString::fromStdString(
            SurAccederHint(this, static_cast<uint32_t>(c), static_cast<uint32_t>(r), nomColonne, largeurSup)));
    const QString texte = FListe->toolTip();
    const bool autorise = SurAutoriserHint && SurAutoriserHint(this, static_cast<uint32_t>(r), nomColonne);
    // In a column 100 wide, a text of 80 with 10 extra fits in 96 and shows no hint; a text of 90
    // with 10 extra does show one. The owner can force the hint through SurAutoriserHint even if
    // the text fits.
    if (!autorise
        && LargeurColonneNommee(nomColonne) - 4 >= FListe->fontMetrics().horizontalAdvance(texte) + largeurSup) {
        // The text fits in its cell.
        AfficherHint(QString(), false);
        return;
    }
    AfficherHint(texte, true);
    FDerniereColonneHint = c;
    FDerniereLigneHint = r;
}

// ---- Context menu

bool TQxSkinListe::MenuContextuel(QPoint point)
{
    // The point (-1, -1) stands for a request from the keyboard; it skips both the bounds test and
    // the row test. The result tells whether the request was dealt with, not whether a menu
    // opened.
    const bool clavier = point == QPoint(-1, -1);
    if (!clavier && !rect().contains(point))
        return false;
    // The owner comes first: a true result from its handler keeps PopupMenu closed.
    if (OnContextPopup && OnContextPopup(this, point))
        return true;
    if (PopupMenu == nullptr)
        return false;
    if (clavier) {
        PopupMenu->popup(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    // Only a selected data row opens the menu.
    const QPoint dansListe = FListe->viewport()->mapFrom(this, point);
    const TListCoord cellule = FListe->CelluleAuPoint(dansListe.x(), dansListe.y());
    const int32_t ligne = cellule.Y - FListe->FixedRows() + 1;
    if (cellule.Y >= FListe->FixedRows() && ligne >= 1 && FListe->LigneEstSelectionnee(static_cast<uint32_t>(ligne)))
        PopupMenu->popup(mapToGlobal(point));
    return true;
}

void TQxSkinListe::contextMenuEvent(QContextMenuEvent* e)
{
    // Qt gives a real position for keyboard requests too, so they are turned into the (-1, -1)
    // that MenuContextuel expects.
    const QPoint point = e->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : e->pos();
    if (MenuContextuel(point))
        e->accept();
    else
        TQxPanelArrondi::contextMenuEvent(e);
}

// ---- Drags

QObject* TQxSkinListe::SourceGlisser(QObject* source) const
{
    // A drag begun in any part of this control is reported as coming from the control itself, so
    // the owner need not know its inner widgets. Other sources, and the null Qt gives for a drag
    // from another application, are returned as they are.
    for (QObject* o = source; o != nullptr; o = o->parent())
        if (o == this)
            return const_cast<TQxSkinListe*>(this);
    return source;
}

// Makes the control and its children accept drags and sends their events to eventFilter. Child
// windows, such as menus, are left out. Only children present at the time of the call are reached.
void TQxSkinListe::RelayerGlisserEnfants(QWidget* controle)
{
    controle->setAcceptDrops(true);
    if (controle != this)
        controle->installEventFilter(this);
    for (QObject* o : controle->children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow())
            RelayerGlisserEnfants(w);
}

bool TQxSkinListe::eventFilter(QObject* objet, QEvent* e)
{
    // Events can arrive while the control is still being built, before the members used below are
    // all set.
    if (!FConstruite)
        return TQxPanelArrondi::eventFilter(objet, e);
    auto* w = qobject_cast<QWidget*>(objet);
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Enter and move events derive from QDropEvent in Qt, so one cast serves the three. The
        // position is turned into coordinates of the outer control, whichever child received the
        // event.
        auto* d = static_cast<QDropEvent*>(e);
        const QPoint p = w != nullptr ? w->mapTo(this, d->position().toPoint()) : d->position().toPoint();
        QObject* source = SourceGlisser(d->source());
        if (e->type() == QEvent::Drop) {
            if (OnDragDrop)
                OnDragDrop(this, source, p.x(), p.y());
            d->acceptProposedAction();
            return true;
        }
        // Refused by default: without an OnDragOver handler that says yes, nothing can be dropped
        // here.
        bool accepte = false;
        if (OnDragOver)
            OnDragOver(this, source, p.x(), p.y(), accepte);
        if (accepte)
            d->acceptProposedAction();
        else
            d->ignore();
        return true;
    }
    default: break;
    }
    if (objet == FBandeTri && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        TitreTriRelache(m->button(), m->position().toPoint().x(), m->position().toPoint().y());
        // A release on the strip stops here. Mouse events of the viewport below are only observed
        // and go on to the list, which still does its own work with them.
        return true;
    }
    const bool souris = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
                        || e->type() == QEvent::MouseMove;
    if (FListe != nullptr && objet == FListe->viewport() && souris) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (e->type() == QEvent::MouseButtonPress && OnMouseDown)
            OnMouseDown(this, m->button(), m->modifiers(), p.x(), p.y());
        else if (e->type() == QEvent::MouseButtonRelease && OnMouseUp)
            OnMouseUp(this, m->button(), m->modifiers(), p.x(), p.y());
        else if (e->type() == QEvent::MouseMove) {
            GererHint(p.x(), p.y());
            if (OnMouseMove)
                OnMouseMove(this, m->modifiers(), p.x(), p.y());
        }
    }
    if (FListe != nullptr && objet == FListe && e->type() == QEvent::KeyPress && OnKeyDown) {
        auto* k = static_cast<QKeyEvent*>(e);
        int touche = k->key();
        // Only 0 is looked at afterwards; another value put there by the owner does not change the
        // key the list receives.
        OnKeyDown(this, touche, k->modifiers());
        // A key cleared by the owner goes no further.
        if (touche == 0)
            return true;
    }
    return TQxPanelArrondi::eventFilter(objet, e);
}

// ---- Clicks by program

void TQxSkinListe::CliquerLigne(uint32_t ligne)
{
    CliquerLignes({ligne});
}

// Clicks rows, numbered from 1, by sending real mouse events, so the list and the owner's handlers
// react as they do to the user. Several rows are clicked with Ctrl down, the usual way to add to a
// selection. Rows out of view are skipped, without scrolling.
void TQxSkinListe::CliquerLignes(const std::vector<uint32_t>& lignes)
{
    const Qt::KeyboardModifiers modificateurs = lignes.size() > 1 ? Qt::ControlModifier : Qt::NoModifier;
    const TInfosDessinListe infos = FListe->CalculerInfosDessin();
    for (uint32_t ligne : lignes) {
        // With 1 fixed row, data row 1 is row 1 of the list; with 2 it is row 2.
        const int32_t rang = static_cast<int32_t>(ligne) + FListe->FixedRows() - 1;
        if (rang < FListe->TopRow() || rang > infos.Vert.DernierVisible)
            continue;
        const QPoint centre = FListe->RectangleCellule(FListe->LeftCol(), rang).center();
        QWidget* cible = FListe->viewport();
        // The pointer is really moved, because hints and ghost colours read its position from
        // QCursor and not from the event.
        QCursor::setPos(cible->mapToGlobal(centre));
        QMouseEvent presse(QEvent::MouseButtonPress, QPointF(centre), QPointF(cible->mapToGlobal(centre)),
                           Qt::LeftButton, Qt::LeftButton, modificateurs);
        QCoreApplication::sendEvent(cible, &presse);
        // On a release the button appears as the cause but no longer among those held down, as in
        // a real Qt event.
        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(centre), QPointF(cible->mapToGlobal(centre)),
                            Qt::LeftButton, Qt::NoButton, modificateurs);
        QCoreApplication::sendEvent(cible, &relache);
    }
}

// ---- Colours

const TJeuxCouleurs& TQxSkinListe::JeuCouleurs() const
{
    if (const TQxbsSkinData* skin = QxSkinData())
        return skin->SkinJeuxCouleurs();
    return JeuCouleursListeParDefaut();
}

TColor TQxSkinListe::CouleurFondSkin() const
{
    if (const TQxbsSkinData* skin = QxSkinData())
        return skin->SkinJeuxCouleurs().Couleurs[1];
    return CouleurRGB(0x80, 0x80, 0x80);
}

// Recolours the picture in place, starting from the list's default colours. It therefore needs a
// freshly loaded picture; without a skin the picture is left unchanged.
void TQxSkinListe::RecolorerImage(QImage& image) const
{
    TQxbsSkinData* skin = QxSkinData();
    if (skin == nullptr || image.isNull())
        return;
    skin->RecolorerBitmaps({&image}, JeuCouleursListeParDefaut(), false);
}

// Spreads one set of colours over the panel, list, scroll bars, strip and cursors. Strip and
// cursors share entry 0, so a cursor shows only its picture and caption against the strip.
void TQxSkinListe::AppliquerCouleurs(const TJeuxCouleurs& jeu, bool skin)
{
    const auto& c = jeu.Couleurs;
    SetColor(c[3]);
    FListe->SetFixedColor(c[0]);
    FListe->SetColor(clWhite);
    FListe->CouleurTexteFixeSkin = c[5];
    // A skin selects in its own colour, the one of its menus; only a list without skin takes the system's.
    FListe->CouleurSelection = skin ? c[5] : clHighlight;
    FListe->CouleurFondSkin = c[0];
    FListe->CouleurLignesSkin = c[3];
    FListe->CouleurLignesFixesSkin = c[3];
    if (skin) {
        FListe->SetCreateColor(CouleurLigneCreation());
        FListe->CouleurTexteCreationSkin = CouleurTexteLigneCreation();
    } else {
        FListe->SetCreateColor(clWhite);
    }
    FAscenseurH->SetColor(c[3]);
    FAscenseurV->SetColor(c[3]);
    CouleursLibelle(FAscenseurH->LabelExtraction(), c[5]);
    CouleursLibelle(FAscenseurH->LabelSelection(), CouleurRGB(0x80, 0x80, 0x80));
    FBandeTri->SetColor(c[0]);
    for (TCurseurTri* curseur : FCurseurs)
        if (curseur != nullptr)
            curseur->SetColor(c[0]);
    FListe->viewport()->update();
}

// Passes a skin on to colours, menu and pictures; a null skin leaves the present look. Each
// button's picture is found by the name CreerBoutonV stored on it.
void TQxSkinListe::AppliquerSkinData(TQxbsSkinData* skin)
{
    if (skin == nullptr)
        return;
    AppliquerCouleurs(skin->SkinJeuxCouleurs(), true);
    ColorerMenuTri();
    // The pictures are read again in the list's colours, then recoloured to the skin.
    std::vector<TQxFlatBoutonImage*> boutons{FAscenseurV->BoutonCle, FAscenseurV->BoutonDeploiement,
                                             FAscenseurV->BoutonStat, FAscenseurV->BoutonSansCumul};
    // Slots without a button are null and are skipped in the loop.
    boutons.insert(boutons.end(), FAscenseurV->BoutonsNiveau.begin(), FAscenseurV->BoutonsNiveau.end());
    for (TQxFlatBoutonImage* b : boutons)
        if (b != nullptr) {
            TQxFlatBoutonImage::ChargerImageBouton(*b, b->property("vokImage").toString().toStdString());
            if (b->Bande() != nullptr) {
                RecolorerImage(*b->Bande());
                b->Reappliquer();
            }
        }
    for (TCurseurTri* curseur : FCurseurs)
        if (curseur != nullptr) {
            curseur->Image() = ChargerImageRessource(TClasseGraphique::Bitmap, "TriCurseur");
            RecolorerImage(curseur->Image());
            curseur->update();
        }
}

// The skin is checked before the panel draws itself, so the drawing that follows uses what the
// check has set.
void TQxSkinListe::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    TQxPanelArrondi::paintEvent(e);
}

// ---- Class routines for owner-drawn cells

TQxSkinListe* TQxSkinListe::SkinListeDeListe(const TVokCustomList* liste)
{
    // Looks only at the direct parent, and only for a list that uses skin colours.
    // SkinListeParente, by contrast, climbs through all the parents and begins with the widget
    // itself.
    if (liste == nullptr || !liste->CouleursSkinnees())
        return nullptr;
    return dynamic_cast<TQxSkinListe*>(liste->parentWidget());
}

TQxSkinListe* TQxSkinListe::SkinListeParente(const QWidget* controle)
{
    for (const QWidget* w = controle; w != nullptr; w = w->parentWidget())
        if (auto* l = dynamic_cast<const TQxSkinListe*>(w))
            return const_cast<TQxSkinListe*>(l);
    return nullptr;
}

TColor TQxSkinListe::CouleurFondListe(const TVokCustomList* liste)
{
    const TQxSkinListe* l = SkinListeDeListe(liste);
    return l != nullptr ? l->CouleurFondSkin() : clWhite;
}

// Always fills couleurs. Without a skin it takes JeuCouleursParDefaut, a different call from the
// list's own default in JeuCouleurs.
void TQxSkinListe::JeuCouleursListe(const TVokCustomList* liste, TJeuxCouleurs& couleurs)
{
    const TQxSkinListe* l = SkinListeDeListe(liste);
    if (l != nullptr && l->QxSkinData() != nullptr)
        couleurs = l->QxSkinData()->SkinJeuxCouleurs();
    else
        couleurs = JeuCouleursParDefaut();
}

// Gives the background of a total row from its distance to a reference level; -1 stands for the
// list's number of levels. Lists outside a skinned control get white.
TColor TQxSkinListe::CouleurNiveauListe(const TVokCustomList* liste, int32_t niveauLigne, int32_t reference)
{
    const TQxSkinListe* l = SkinListeDeListe(liste);
    if (l == nullptr)
        return clWhite;
    if (reference == -1)
        reference = l->NombreNiveaux();
    TJeuxCouleurs jeu;
    JeuCouleursListe(liste, jeu);
    // With 3 levels, a row of level 3 gives 0 and takes entry 0, level 1 gives 2 and takes entry
    // 4, and level 0 gives 3 and takes entry 5. A row one level above the reference is coloured
    // like the reference; any other distance gives white.
    switch (reference - niveauLigne) {
    case -1:
    case 0: return jeu.Couleurs[0];
    case 1: return jeu.Couleurs[2];
    case 2: return jeu.Couleurs[4];
    case 3: return jeu.Couleurs[5];
    case 4: return jeu.Couleurs[6];
    default: return clWhite;
    }
}
