/*
 * Gives the forecast displays a common frame: one borderless panel, fitted to the rectangle they
 * receive, whose content each derived display arranges in Disposer. Structure displays add a
 * computation mode, copied when they are built, and a registered instance. Their list columns are
 * bound by name, so painting, titles, totals and cell actions all come back to the derived
 * display's own methods. The free functions serve the painting of totals and titles and the search
 * for a column.
 */
#include "forecast/ui/FicheAffichagePrevision.h"

#include "forecast/structures/WinStructureClassePrev.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/skin/QxSkinPanel.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QPainter>

#include <algorithm>

void TFicheAffichagePrevision::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // The panel exists only once the derived class has called CreerPanneau.
    if (!FPanneau)
        return;
    FPanneau->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                          std::max(0, rectangle.Bas - rectangle.Haut));
    if (FVisibilite == VisibilitePanneau::AuPlacement)
        FPanneau->show();
    // Called after the panel has its size, which the layout reads, and needed even when no resize
    // handler is attached.
    Disposer();
}

TQxSkinPanel* TFicheAffichagePrevision::CreerPanneau(const char* nom, RetaillagePanneau retaillage,
                                                    VisibilitePanneau visibilite)
{
    TQxSkinPanel* panneau = PanneauSansBord(this, nom);
    FPanneau = panneau;
    FVisibilite = visibilite;
    FControleHeberge = panneau;
    // Chooses whether the layout runs before or after the panel's own resize handling; with
    // neither, it runs only from Placer.
    if (retaillage == RetaillagePanneau::Avant)
        panneau->OnPreResize = [this](QObject*) { Disposer(); };
    else if (retaillage == RetaillagePanneau::Apres)
        panneau->OnPostResize = [this](QObject*) { Disposer(); };
    return panneau;
}

// `couleur` is a position in the list's colour set and must lie within it.
void DessinerCelluleTotalPrevision(TVokStringList* liste, const QRect& rect, const std::string& texte, uint16_t format,
                                   size_t couleur)
{
    QPainter* p = liste ? liste->Canvas() : nullptr;
    if (p == nullptr)
        return;
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(liste, jeu);
    p->save();
    p->setBrush(QCouleur(jeu.Couleurs[couleur]));
    p->setPen(QColor(Qt::white));
    MettreEnGras(*p);
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), format);
    p->restore();
}

void DessinerTitreGrasPrevision(TVokStringList* liste, const QRect& rect, const char* cle, uint16_t format, bool noir)
{
    QPainter* p = liste ? liste->Canvas() : nullptr;
    if (p == nullptr)
        return;
    p->save();
    MettreEnGras(*p);
    // Otherwise the title keeps the pen already set on the canvas.
    if (noir)
        p->setPen(QColor(Qt::black));
    DessinerTexteCellule(*p, rect, 2, 2, TexteTraduit(cle), format);
    p->restore();
}

int32_t ColonneGrillePrevision(const TVokStringList* liste, const std::string& nom)
{
    // Visible columns are named from 1 and grid columns counted from 0, so a match on name 3
    // returns 2. A column not among the visible ones gives -1; the list itself must not be null.
    for (int32_t i = 0; i < liste->ColCount(); ++i)
        if (liste->NomColonneVisible(i + 1) == nom)
            return i;
    return -1;
}

// The instance pointer is held by reference and must outlive the display. The mode is a copy: a
// later change of the shared one has no effect here until RelireMode.
TFicheAffichageStructurePrevision::TFicheAffichageStructurePrevision(QWidget* parent,
                                                                     QPointer<TFormAffichageVOK>& instance)
    : TFicheAffichagePrevision(parent), FInstance(instance), FMode(ModeCalculStructure())
{
    RemplacerInstance(FInstance);
}

TFicheAffichageStructurePrevision::~TFicheAffichageStructurePrevision()
{
    // Leaves the pointer alone when another display has replaced this one.
    if (FInstance == this)
        FInstance = nullptr;
}

bool TFicheAffichageStructurePrevision::ParClassesPrev() const { return FMode == ModeCalculStructurePrev::ClassesPrev; }

void TFicheAffichageStructurePrevision::RelireMode() { FMode = ModeCalculStructure(); }

void TFicheAffichageStructurePrevision::AfficherTitreEtMode()
{
    // The banner must have been created by the derived class beforehand.
    FTitre->SetCaption(QString::fromStdString(TitreAffichage("", 0, "") + " (" + LibelleMode() + ")"));
}

void TFicheAffichageStructurePrevision::AjouterColonneNommee(TQxSkinListe* liste, const std::string& nom,
                                                             int32_t largeur, const std::string& conseil)
{
    // The callbacks ignore the column position and pass the captured name, so handlers don't
    // depend on column order.
    liste->AjouterColonne(
        nom, largeur,
        [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerTitre(nom, l, ligne, rect);
        },
        nullptr,
        [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            DessinerCellule(nom, l, ligne, rect, etat);
        },
        [this, nom](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            ActionCellule(nom, ligne, continuer);
        },
        conseil);
}

void TFicheAffichageStructurePrevision::AjouterColonneTotal(TQxSkinListe* totaux, const std::string& nom,
                                                            int32_t largeur)
{
    // Totals have neither title nor cell action, and the row is not passed on.
    totaux->AjouterColonne(
        nom, largeur, nullptr, nullptr,
        [this, nom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerTotal(nom, l, rect); },
        nullptr, "");
}

std::string TFicheAffichageStructurePrevision::LibelleMode() const
{
    return TraduireCle(ParClassesPrev() ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef");
}
