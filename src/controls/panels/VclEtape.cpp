#include "controls/panels/VclEtape.h"

#include "controls/base/QxLabel.h"
#include "controls/gfx/Couleurs.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

// The layer over the board on which the arrowheads are drawn.
class TQxFlechesEtapes : public QWidget {
public:
    explicit TQxFlechesEtapes(QWidget* tableau) : QWidget(tableau)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(tableau->rect());
        show();
    }
    std::vector<std::pair<QPolygon, TColor>> Fleches;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        for (const auto& [fleche, couleur] : Fleches) {
            peintre.setPen(CouleurFleche(couleur));
            peintre.setBrush(CouleurFleche(couleur));
            peintre.drawPolygon(fleche);
        }
    }

private:
    static QColor CouleurFleche(TColor c) { return QCouleur(c); }
};

TEtape::TEtape(QWidget* parent) : TVokCustomPanel(parent)
{
}

TEtape::~TEtape() = default;

std::vector<QWidget*> TEtape::ControlesTableau(QWidget* tableau)
{
    std::vector<QWidget*> controles;
    if (tableau == nullptr)
        return controles;
    for (QObject* o : tableau->children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && dynamic_cast<TQxFlechesEtapes*>(w) == nullptr)
            controles.push_back(w);
    return controles;
}

QPolygon TEtape::Fleche(const QRect& l)
{
    const int L = l.x(), T = l.y(), W = l.width(), H = l.height();
    return QPolygon({QPoint(L + W - 1, T - 1), QPoint(L + W + H / 2, T + H / 2), QPoint(L + W - 1, T + H)});
}

void TEtape::SetTableauGeneral(TVokPanel* tableau)
{
    if (tableau == FTableauGeneral)
        return;
    delete FFleches;
    FFleches = nullptr;
    FTableauGeneral = tableau;
}

void TEtape::SetNiveau(uint16_t niveau)
{
    FNiveau = niveau;
    if (FTableauGeneral == nullptr)
        return;
    const std::vector<QWidget*> controles = ControlesTableau(FTableauGeneral);
    if (controles.size() < 2)
        return;
    if (FFleches == nullptr)
        FFleches = new TQxFlechesEtapes(FTableauGeneral);
    FFleches->setGeometry(FTableauGeneral->rect());
    FFleches->raise();
    FFleches->Fleches.clear();
    for (size_t k = 1; k < controles.size(); ++k) {
        QWidget* libelle = controles[k];
        // A step left out has neither colour nor arrowhead.
        if (libelle->isHidden())
            continue;
        const bool courant = libelle->property("Tag").toInt() == niveau;
        const TColor couleur = courant ? FCouleurSelection : FCouleurFond;
        if (auto* l = dynamic_cast<TQxLabel*>(libelle))
            l->SetColor(couleur);
        else if (auto* p = dynamic_cast<TVokCustomPanel*>(libelle))
            p->SetColor(couleur);
        else {
            QPalette palette = libelle->palette();
            palette.setColor(QPalette::Window, QCouleur(couleur));
            libelle->setPalette(palette);
            libelle->setAutoFillBackground(true);
        }
        if (FMajusculeMinuscule) {
            QFont police = libelle->font();
            police.setBold(courant);
            libelle->setFont(police);
        }
        FFleches->Fleches.emplace_back(Fleche(libelle->geometry()), couleur);
    }
    FFleches->update();
}

void TEtape::SetCouleurFond(TColor c)
{
    FCouleurFond = c;
    if (FTableauGeneral != nullptr) {
        FTableauGeneral->SetColor(c);
        SetNiveau(FNiveau);
    }
}

void TEtape::SetCouleurSelection(TColor c)
{
    FCouleurSelection = c;
    if (FTableauGeneral != nullptr)
        SetNiveau(FNiveau);
}

void TEtape::SetMajusculeMinuscule(bool m)
{
    FMajusculeMinuscule = m;
    if (FTableauGeneral != nullptr)
        SetNiveau(FNiveau);
}
