#pragma once

// The controls the forecast's windows build in code, each made, named (tests and the help find it by name) and
// set in one call, so that a window says only what sets its control apart.

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/lists/VclListe.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QMouseEvent;
class QPainter;
class QWidget;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;

// A column a forecast list declares: its name, its width and the key of its title or of its hint.
struct TColonnePrevision {
    const char* Nom;
    int32_t Largeur;
    const char* Cle;
};

// What a list sets at its making; what is left empty keeps the list's own value.
struct TFormeListePrevision {
    std::optional<int32_t> ColonnesFixes;
    std::optional<int32_t> LignesFixes;
    std::optional<int32_t> HauteurLigne;
    std::optional<TColor> CouleurFixe;
    std::optional<TVokOptions> Options;
    std::optional<TScrollStyle> Barres;
};

// A control of type T made in its parent and named.
template <class T>
T* ControleNomme(QWidget* parent, const char* nom)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

// A panel without bevels.
TQxSkinPanel* PanneauSansBord(QWidget* parent, const char* nom);
// A title panel.
TQxSkinPanelTitre* PanneauTitre(QWidget* parent, const char* nom);
// A list set in this order: fixed columns, fixed rows, row height, fixed colour, options, scroll bars.
TQxSkinListe* ListePrevision(QWidget* parent, const char* nom, const TFormeListePrevision& forme);
// A totals strip under the list `suivie`, carrying the sideways scroll bar (no fixed rows, no options): the list
// follows its first visible column (see SuivreDefilementHorizontal).
TQxSkinListe* ListeTotauxPrevision(QWidget* parent, const char* nom, TQxSkinListe* suivie, TFormeListePrevision forme,
                                   int32_t decalage = 0, std::function<void()> ensuite = {});
// After each scroll of `meneuse`, `suivie` shows from the same first visible column, `decalage` further (the fixed
// columns one has and the other lacks); `ensuite` runs after each scroll.
void SuivreDefilementHorizontal(TQxSkinListe* meneuse, TQxSkinListe* suivie, int32_t decalage = 0,
                                std::function<void()> ensuite = {});
// A double click on the control runs `action` and goes no further; with a test of the event, only the double clicks
// the test takes (answering true) are taken, the others going on to the control.
void SurDoubleClic(QWidget* controle, std::function<void()> action);
void SurDoubleClic(QWidget* controle, std::function<bool(const QMouseEvent&)> action);
// A button with its caption; the click runs `clic` when given.
TQxbsSkinButton* BoutonPrevision(QWidget* parent, const char* nom, const QString& legende,
                                 std::function<void()> clic = {});
// A dialog's button with its caption, given the role of that kind.
TQxbsSkinButton* BoutonPrevision(QWidget* parent, const char* nom, const QString& legende, TBoutonDialogue role);

// A window panel holding a list under its title, laid out at `x`, `y` in its parent, `largeur` by `hauteur`: the title
// 25 pixels high with its button at its left, the list under it.
void DisposerFenetreListe(TQxSkinPanel* fenetre, TQxSkinPanelTitre* titre, QWidget* bouton, TQxSkinListe* liste,
                          int32_t x, int32_t y, int32_t largeur, int32_t hauteur);
// A dialog's buttons in a row ending 10 pixels from the right edge `largeur`, from right to left 6 pixels apart, each
// of its width, `haut` and `hauteur` theirs.
void PlacerBoutonsADroite(int32_t largeur, int32_t haut, int32_t hauteur,
                          std::initializer_list<std::pair<QWidget*, int32_t>> boutons);

// A display's size step (1 to 7, a step outside taken as the nearest) as an index from 0.
size_t EtapeTaille(uint8_t etape);
// The widths of a column at a display's seven size steps.
using TLargeursParEtape = std::array<int32_t, 7>;
// The columns of these names take these widths.
struct TLargeursColonnes {
    std::initializer_list<std::string_view> Noms;
    TLargeursParEtape Largeurs;
};
// The width of the column at the size step: that of the first case naming it, else the other columns' width.
int32_t LargeurParEtape(std::string_view nom, uint8_t etape, std::initializer_list<TLargeursColonnes> cas,
                        const TLargeursParEtape& autres);

// The painter's font made bold, or no longer bold.
void MettreEnGras(QPainter& peintre, bool gras = true);

// One of the records chosen by its label in the shared selection window, the current one preselected; 0 when the
// window is closed without a choice.
uint32_t ChoisirNumeroParLibelle(const char* cleTitre, const std::vector<uint32_t>& numeros,
                                 const std::function<std::string(uint32_t)>& libelle, uint32_t actuel);
