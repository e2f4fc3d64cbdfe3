/*
 * Independent helpers without shared state: a search for the next control in tab order, a
 * stay-on-top switch, a string split, the drawing of a list cell's text and a panel's screen
 * rectangle. The first builds on two local functions, one that lists the candidates and one that
 * filters them.
 */
#include "controls/lists/UtilitairesFenetres.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/lists/VokStringList.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <vector>

namespace utilitaires_fenetres {

// The container's controls in its tab order.
std::vector<QWidget*> OrdreTabulation(QWidget* conteneur)
{
    std::vector<QWidget*> ordre;
    // Qt's focus chain is a ring through the whole window, so widgets outside the container are
    // passed over and the walk ends on coming back to it.
    for (QWidget* w = conteneur->nextInFocusChain(); w != nullptr && w != conteneur; w = w->nextInFocusChain()) {
        if (conteneur->isAncestorOf(w) && std::find(ordre.begin(), ordre.end(), w) == ordre.end())
            ordre.push_back(w);
        if (ordre.size() > 10000)
            break;
    }
    return ordre;
}

// Visibility is judged relative to the container, so the answer holds even while the container
// itself is hidden. The tab test looks at a single bit: StrongFocus contains it, ClickFocus does
// not.
bool Convient(const QWidget* w, const QWidget* conteneur, bool memeParent, bool arretTab)
{
    if (!w->isEnabled() || !w->isVisibleTo(conteneur) || w->focusPolicy() == Qt::NoFocus)
        return false;
    if (arretTab && (w->focusPolicy() & Qt::TabFocus) == 0)
        return false;
    return !memeParent || w->parentWidget() == conteneur;
}

} // namespace utilitaires_fenetres

QWidget* ControleSuivant(QWidget* conteneur, QWidget* courant, bool avant, bool memeParent, bool arretTab)
{
    if (conteneur == nullptr)
        return nullptr;
    const std::vector<QWidget*> ordre = utilitaires_fenetres::OrdreTabulation(conteneur);
    if (ordre.empty())
        return nullptr;
    const auto n = static_cast<int64_t>(ordre.size());
    const auto it = std::find(ordre.begin(), ordre.end(), courant);
    // When `courant` is not in the list, the start is set so that the first step lands on the
    // first control going forward, or on the last going back.
    int64_t depart = it != ordre.end() ? it - ordre.begin() : (avant ? n - 1 : 0);
    // The nth step comes back to the start, so a lone suitable control is returned as its own
    // successor.
    for (int64_t pas = 1; pas <= n; ++pas) {
        // In C++ the remainder of a negative number is negative, hence the added n: with 4
        // controls, going back from 0 gives -1, then 3.
        const int64_t i = ((depart + (avant ? pas : -pas)) % n + n) % n;
        if (utilitaires_fenetres::Convient(ordre[size_t(i)], conteneur, memeParent, arretTab))
            return ordre[size_t(i)];
    }
    return nullptr;
}

bool EstAuPremierPlan(const QWidget* fenetre)
{
    return fenetre != nullptr && (fenetre->windowFlags() & Qt::WindowStaysOnTopHint) != 0;
}

// Returns the earlier state: true if the window was already on top or is null, false if it has
// just been raised. The geometry is saved first because changing the flags can move the window.
bool MettreAuPremierPlan(QWidget* fenetre)
{
    if (fenetre == nullptr || EstAuPremierPlan(fenetre))
        return true;
    const QRect place = fenetre->geometry();
    const bool visible = fenetre->isVisible();
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->setWindowFlags(fenetre->windowFlags() | Qt::WindowStaysOnTopHint);
    fenetre->setGeometry(place);
    // Changing the flags hides the window: shown again as it was, without taking the focus.
    if (visible)
        fenetre->show();
    return false;
}

// Cuts at the last character that belongs to the set and drops it: "a;b,c" with ";," leaves "a;b"
// and gives "c". Without a delimiter the text stays whole and the tail is emptied.
void SeparerAuDernierDelimiteur(std::string& texte, std::string_view delimiteurs, std::string& queue)
{
    const size_t position = texte.find_last_of(delimiteurs);
    if (position == std::string::npos) {
        queue.clear();
        return;
    }
    queue = texte.substr(position + 1);
    texte.erase(position);
}

// Without a canvas nothing is drawn and the rectangle does not move. With `avancer`, its left edge
// goes past the text plus 2 pixels, ready for the next piece: left 10 and a text 25 wide give 37.
void DessinerTexteCelluleListe(TVokStringList* liste, QRect& rectangle, const QString& texte, bool avancer, bool gris,
                               int32_t alignement, bool gras, bool policeAgrandie)
{
    QPainter* p = liste != nullptr ? liste->Canvas() : nullptr;
    if (p == nullptr)
        return;
    QFont police(QStringLiteral("Arial"), policeAgrandie ? 8 : 7);
    police.setBold(gras);
    // The canvas is shared with other drawing, so the font and pen are put back afterwards.
    p->save();
    p->setFont(police);
    if (gris)
        p->setPen(QColor(0x80, 0x80, 0x80));
    p->drawText(rectangle.adjusted(3, 0, -3, 0), alignement | Qt::AlignVCenter | Qt::TextSingleLine, texte);
    p->restore();
    if (avancer)
        rectangle.setLeft(rectangle.left() + QFontMetrics(police).horizontalAdvance(texte) + 2);
}

QRect RectangleEcranMultiListes(const TQxMultiListes* panneau)
{
    if (panneau == nullptr)
        return {};
    if (panneau->parentWidget() == nullptr)
        return panneau->rect();
    // Only the corner needs mapping to the screen; the size is taken over as it is.
    return QRect(panneau->mapToGlobal(QPoint(0, 0)), panneau->size());
}
