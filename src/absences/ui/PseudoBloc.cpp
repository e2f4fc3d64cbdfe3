/*
 * Draws a block-like rectangle as a child widget of a grid and can forward mouse events to that
 * grid. The block starts hidden; the two display methods store the look, place the widget and
 * raise it, and paintEvent later draws from those stored fields. Forwarding is off until
 * RelayerSouris turns on presses, moves or releases separately, and each mouse handler falls back
 * to QWidget's own handling when its switch is off or there is no parent.
 */
#include "absences/ui/PseudoBloc.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

TPseudoBloc::TPseudoBloc(QWidget* grille) : QWidget(grille)
{
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    setFont(f);
    hide();
}

void TPseudoBloc::Afficher(const QRect& rect, const QString& texte, TColor couleurFond, TColor couleurCadre,
                           int32_t epaisseur)
{
    Texte = texte;
    CouleurFond = couleurFond;
    CouleurCadre = couleurCadre;
    EpaisseurCadre = epaisseur;
    AvecTexte = AvecCadre = true;
    setGeometry(rect);
    show();
    raise();
    update();
}

// The background colour is not a parameter here: the block keeps the one last set by Afficher or
// AffecterCouleur, or the default grey.
void TPseudoBloc::AfficherSansTexte(const QRect& rect, TColor couleurCadre, int32_t epaisseur)
{
    Texte.clear();
    CouleurCadre = couleurCadre;
    EpaisseurCadre = epaisseur;
    AvecTexte = false;
    AvecCadre = true;
    setGeometry(rect);
    show();
    raise();
    update();
}

void TPseudoBloc::AffecterCouleur(TColor couleur)
{
    CouleurFond = couleur;
    update();
}

void TPseudoBloc::RelayerSouris(bool enfoncement, bool deplacement, bool relachement)
{
    FEnfoncement = enfoncement;
    FDeplacement = deplacement;
    FRelachement = relachement;
}

void TPseudoBloc::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, QCouleur(CouleurFond));
    // Draws one bevel line and then shrinks r by a pixel on each side, so whatever is painted next
    // falls inside it. The order of the painting steps therefore sets the nesting.
    const auto relief = [&](const QColor& hautGauche, const QColor& basDroite) {
        p.setPen(hautGauche);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(basDroite);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    };
    if (AvecRelief)
        relief(Qt::white, Qt::black);
    if (AvecCadre && EpaisseurCadre > 0) {
        const QColor c = QCouleur(CouleurCadre);
        const int32_t e = EpaisseurCadre;
        p.fillRect(QRect(r.left(), r.top(), r.width(), e), c);
        // QRect's bottom and right are the last pixels inside, hence the + 1. In a 100 by 40 block
        // with its outer bevel, r spans 1 to 98 across and 1 to 38 down; a frame of 2 covers rows
        // 37 and 38 here and columns 97 and 98 on the right.
        p.fillRect(QRect(r.left(), r.bottom() - e + 1, r.width(), e), c);
        p.fillRect(QRect(r.left(), r.top(), e, r.height()), c);
        p.fillRect(QRect(r.right() - e + 1, r.top(), e, r.height()), c);
        r.adjust(e, e, -e, -e);
    }
    // Swapping the two colours makes the inner edge look sunken, so the frame reads as a raised
    // border.
    if (AvecRelief)
        relief(Qt::black, Qt::white);
    if (AvecTexte && !Texte.isEmpty()) {
        p.setFont(font());
        p.setBrush(QCouleur(CouleurFond));
        p.setPen(Qt::black);
        DessinerTexteCentreEnRelief(p, r, Texte, isEnabled());
    }
}

bool TPseudoBloc::Relayer(QMouseEvent* e, bool actif)
{
    QWidget* parent = parentWidget();
    if (!actif || parent == nullptr)
        return false;
    // The parent expects its own coordinates: a press at (3, 4) in a block placed at (50, 20) is
    // sent as (53, 24). The global position, the buttons and the modifiers are unchanged.
    const QPointF point = e->position() + QPointF(x(), y());
    QMouseEvent relai(e->type(), point, mapToGlobal(e->position()), e->button(), e->buttons(), e->modifiers());
    QCoreApplication::sendEvent(parent, &relai);
    // The original event stays accepted, so Qt does not pass it up to the parent a second time.
    return true;
}

void TPseudoBloc::mousePressEvent(QMouseEvent* e)
{
    if (!Relayer(e, FEnfoncement))
        QWidget::mousePressEvent(e);
}

void TPseudoBloc::mouseMoveEvent(QMouseEvent* e)
{
    if (!Relayer(e, FDeplacement))
        QWidget::mouseMoveEvent(e);
}

void TPseudoBloc::mouseReleaseEvent(QMouseEvent* e)
{
    if (!Relayer(e, FRelachement))
        QWidget::mouseReleaseEvent(e);
}
