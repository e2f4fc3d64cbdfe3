#pragma once

// Pieces that the list windows and the information displays beside them share: the bold painter of titles,
// the creation row's label, the flat information panel with its message, named panels, lists and titles, the
// display whose own panel covers it, a sunken field, a modal button, the list hidden while it is rebuilt, and
// the class kind's descriptor over a set of content options.

#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/edits/Saisies.h"
#include "framework/time/ListeCardinaux.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QtCore/QObject>
#include <QtCore/QString>

class QEvent;
class QResizeEvent;
class QLabel;
class QPainter;
class QRect;
class QWidget;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokPanel;
class TVokStringList;

// The list's painter while it paints, its state saved and its font made bold (the caller restores it);
// null outside a paint.
QPainter* PinceauGras(TVokStringList* liste);
// The painter of a title cell, saved and made bold (the caller restores it), and the stored name of the cell's
// column; null outside a paint.
QPainter* PinceauDeTitre(TVokStringList* liste, int32_t colonne, std::string& nom);
// The short and long titles of a kind's column from the column definitions; false where they hold none.
bool TitresDeColonne(uint8_t genreListe, const std::string& nom, QString& court, QString& longue);
// A title in bold, centred on one line: over the cell's brush (`DessinerTitreGras`, through the list's
// painter) or on what is there, cut with "…" where it is too long (`EcrireTitreGras`).
void DessinerTitreGras(TVokStringList* liste, const QRect& rect, const QString& texte);
void EcrireTitreGras(QPainter& p, const QRect& rect, const QString& texte);
// A title's image (a bitmap of the resources, its fuchsia made transparent) at the cell's left, centred upright;
// where the text after it begins.
int32_t DessinerImageDeTitre(QPainter& p, const QRect& rect, const char* image);
// A family column's title: the pencil, then the family's name on one line.
void EcrireTitreAuCrayon(QPainter& p, const QRect& rect, const std::string& texte);
// The creation row's label: small bold navy text, centred, `marge` pixels in from each side.
void EcrireLibelleCreation(QPainter& p, QRect& rect, int32_t marge, const QString& texte, int32_t taille = 7);

// The flat panel of a display, named.
TQxSkinPanel* PanneauPlat(QWidget* parent, const QString& nom);
// A panel and a list, named; a title panel, named, showing its key's text.
TQxSkinPanel* PanneauNomme(QWidget* parent, const QString& nom);
TQxSkinListe* ListeNommee(QWidget* parent, const QString& nom);
TQxSkinPanelTitre* TitreNomme(QWidget* parent, const QString& nom, const char* cle);
// A display's own panel laid over the whole display while it stands there (not lent to a host).
void RecouvrirFiche(QWidget* fiche, QWidget* panneau);
// The message area of an information panel and its label, centred and wrapped.
void ConstruireMessageInfos(QWidget* panneau, QWidget*& zone, QLabel*& etiquette);
// A sunken field of a sheet, left-aligned on the window colour, 19 pixels high.
TVokPanel* ChampEnCreux(QWidget* parent, int32_t x, int32_t y, int32_t largeur);
// A button of a dialog's button row that closes it with `resultat`.
TQxbsSkinButton* BoutonModal(QWidget* parent, const char* cle, const char* nom, int32_t resultat, int32_t largeur,
                             int32_t hauteur);

// A whole number typed in a list's cell over `texte`, its digits read and anything else passed over; false
// when the entry is not validated.
bool SaisirNombreDansListe(TVokCustomList* liste, int32_t colonne, int32_t ligne, int32_t longueurMax,
                           TFonctionTouche fonctionTouche, TypeToucheDeValidation& finale, std::string texte,
                           uint32_t& nombre);

// A display beside the lists whose own panel covers it: laid out again once placed and on each resize, the
// panel kept over the whole display while it stands there.
class TFormAffichageRecouverte : public TFormAffichageVOK {
public:
    using TFormAffichageVOK::TFormAffichageVOK;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    virtual QWidget* PanneauPropre() const = 0;
    // The pieces inside the display's panel.
    virtual void Disposer() = 0;
};

// The events of the objects it watches handed to a function (true: the event is taken).
class TFiltreEvenements : public QObject {
public:
    explicit TFiltreEvenements(std::function<bool(QObject*, QEvent*)> filtre) : FFiltre(std::move(filtre)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override { return FFiltre(objet, evenement); }

private:
    std::function<bool(QObject*, QEvent*)> FFiltre;
};

// A resource list's stock set-up: one sort, the key and unfold buttons, the creation row's short and long labels
// and the key button's hint, from their keys.
void PreparerListeRessources(TQxSkinListe& liste, const char* creationCourt, const char* creationLong,
                             const char* conseilCle);
// A cell's text wider than its named column less its margins: only then does the hint show it.
bool TexteDepasseColonne(TQxSkinListe& liste, const std::string& texte, const std::string& nom);
// A list's deletion handed to `supprimer` with how it was asked: from the keyboard, else by rows dragged out and
// dropped where `deposer` tells (true: laid on a timetable grid there, which shows them instead).
void BrancherSuppression(TQxSkinListe& liste, bool (*deposer)(),
                         std::function<void(bool clavier, bool deposeeSurGrille)> supprimer);
// Whether the list shows the hint of a data row's cell in a named column, as `autoriser` answers.
void AutoriserHintSi(TQxSkinListe& liste,
                     std::function<bool(TQxSkinListe& liste, uint32_t ligne, const std::string& nom)> autoriser);
// The list's hints only where a data cell's text does not fit its column: `copier` gives the row at a data
// position of the kind's content, `texte` the text of its cell in a column of the kind.
template <class Ligne, class Copier, class Texte>
void HintSiTexteDepasse(TQxSkinListe& liste, uint8_t (*indice)(std::string_view nom), Copier copier, Texte texte)
{
    AutoriserHintSi(liste, [indice, copier, texte](TQxSkinListe& l, uint32_t ligne, const std::string& nom) {
        const uint8_t colonne = indice(nom);
        Ligne copie{};
        if (ligne == 0 || colonne == 0 || !copier(ligne, copie))
            return false;
        return TexteDepasseColonne(l, texte(copie, colonne), nom);
    });
}
// Deletion offered by the list while `offerte`; in consultation mode the list's options stay as they are.
void OffrirSuppression(TQxSkinListe& liste, bool offerte);
// The display beside the lists brought up to date (`argument` as its hook takes it) when `actualiser`.
void ActualiserAffichageCourantSi(bool actualiser, int32_t argument);
// A cell's alignment (0 left, 1 centred, 2 right) on one line, as the cell painters take it.
uint16_t FormatAlignement(uint8_t alignement);

// The rows of a column table that hold a rank in the window (`Vue.Rang`), by their index in the table, in the
// order of their ranks (equal ranks in the table's order).
template <class Table>
std::vector<size_t> IndicesParRang(const Table& table)
{
    std::vector<size_t> indices;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].Vue.Rang != 0)
            indices.push_back(i);
    std::stable_sort(indices.begin(), indices.end(),
                     [&table](size_t a, size_t b) { return table[a].Vue.Rang < table[b].Vue.Rang; });
    return indices;
}

// A kind's content hooks answered by its list window's selection.
template <class Crochets>
void BrancherSelectionDuGenre(Crochets& k, uint8_t genre)
{
    k.Selection = [genre](uint8_t liste, TListeCardinaux& selection) { SelectionDuGenre(genre, liste, selection); };
    k.LignesSelectionnees = [genre](TListeCardinaux& codes) { LignesSelectionneesDuGenre(genre, codes); };
    k.Selectionner = [genre](const TListeCardinaux& codes) { SelectionnerDansGenre(genre, codes); };
}

// The list hidden while its rows or columns are rebuilt (one repaint at the end); whether it was shown.
bool CacherListe(TQxSkinListe& liste);
// The same for a list whose window declares its columns itself, rows left deletable.
bool CacherPourRedeclarer(TQxSkinListe& liste);
// The list's information line told that the list changed.
void AnnoncerInfosListe(TQxSkinListe& liste);
// A window's refresh as a full refill, outside the in-place update mode (that mode only drops rows).
void ActualiserEnEntier(TCustomFicheListe& fiche);

// The first selected element of a kind, else the first waiting to be selected; 0 where there is none.
uint32_t PremierElementSelectionne(const TypeInfosListe& infos);
// The last resource of a list's element (the part of a class row's part), or its first where `derniere` is
// false, made current for the displays; false where the list does not locate it (the current one kept).
bool RendreCourantElement(IAffichageListe& liste, uint32_t element, bool derniere = true);

// The class kind of a list window whose content keeps `Options` (`OptionsListeClasses`).
template <uint16_t Options>
inline const TGenreFicheListe GenreFicheClasses{
    .GenreRessource = 3,
    .GenreColonnes = GenreListeColonnes::Classes,
    .ColonneTriParDefaut = "ColClasseNom",
    .Tri = [] { return EtatTriListes().TriClasses; },
    .RemplirLignes = [](uint8_t tri) { RemplirContenuListeClasses(ContenuListeClasses, tri, Options); },
    .MettreAJourLignes = [] { MettreAJourContenuListeClasses(ContenuListeClasses); },
    .NombreLignes = [] { return NombreLignesClasses(ContenuListeClasses); },
    .LibererLignes = [] { LibererContenuListeClasses(ContenuListeClasses); },
};
