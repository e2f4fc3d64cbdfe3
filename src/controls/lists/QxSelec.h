#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/ObjetInterfacable.h"

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSelec;

// The small pop-up that picks one or several rows of a list next to a field: a rounded skinned form holding
// one list and the buttons "Annuler", "Valider" and "Nouveau". What it shows comes from a provider, from a
// subclass or from handlers; it sizes itself to its rows and places itself beside the control it serves.

using TOptionsSelec = uint16_t;
enum : TOptionsSelec {
    osModale = 1 << 0,
    osLibererALaFermeture = 1 << 1,
    osMultiSelection = 1 << 2,
    osCoches = 1 << 3,
    osBoutonNouveau = 1 << 4,
    osCentrer = 1 << 5,
    osSansTraitsVerticaux = 1 << 6,
    osResterOuverte = 1 << 7,
    osSansRecherche = 1 << 8,
    osModification = 1 << 9,
    osRedimensionnable = 1 << 10,
    osAvecConseils = 1 << 11,
    osSansSelection = 1 << 12,
};

// Chosen rows, 0-based; in check mode r is a row the user checked, -r-1 one the user unchecked.
using TSelectionSelec = std::vector<int32_t>;

// Results of a run.
namespace ResultatSelec {
constexpr int32_t Aucun = 0;
constexpr int32_t Ok = 1;
constexpr int32_t Annule = 2;
constexpr int32_t Abandon = 3;
} // namespace ResultatSelec

// What a provider answers the window. Held by the window without owning it.
class INotifiableSelec {
public:
    virtual bool Valider(TQxSelec* sender, const TSelectionSelec& selection) = 0;
    virtual bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) = 0;
    virtual void Initialiser(TQxSelec* sender) = 0;
    // 0 unchecked, 1 checked, 2 grey.
    virtual uint8_t EtatLigne(TQxSelec* sender, int32_t ligne) = 0;
    virtual bool Nouveau(TQxSelec* sender) = 0;
    virtual void SelectionChangee(TQxSelec* sender, const TSelectionSelec& selection) = 0;
    virtual bool LigneSelectionnable(TQxSelec* sender, int32_t ligne, int32_t colonne) = 0;
    // 0 not handled, 1 refresh the window, 2 repaint the list, other values handled.
    virtual uint8_t ClicCellule(TQxSelec* sender, int32_t ligne, int32_t colonne, const QRect& cellule) = 0;
    // The row of a typed text; -2 lets the window search itself.
    virtual int32_t ChercherTexte(TQxSelec* sender, const std::string& texte) = 0;

protected:
    ~INotifiableSelec() = default;
};

// The default answers of a provider, which gives Valider and Remplir.
class TReponsesSelecParDefaut : public INotifiableSelec {
public:
    void Initialiser(TQxSelec*) override {}
    uint8_t EtatLigne(TQxSelec*, int32_t) override { return 0; }
    bool Nouveau(TQxSelec*) override { return false; }
    void SelectionChangee(TQxSelec*, const TSelectionSelec&) override {}
    bool LigneSelectionnable(TQxSelec*, int32_t, int32_t) override { return true; }
    uint8_t ClicCellule(TQxSelec*, int32_t, int32_t, const QRect&) override { return 0; }
    int32_t ChercherTexte(TQxSelec*, const std::string&) override { return -2; }
};

// The base of providers, with the default answers.
class TCustomNotifiableSelecSansRefcount : public TObjetInterfacable, public TReponsesSelecParDefaut {};

// What a cell's text routine may change besides the text.
struct TCelluleSelec {
    QFont Police;
    QColor Pinceau;
    QRect Rectangle;
    uint16_t Format = 0;
    std::string Texte;
};

class TQxSelec : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TQxSelec(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin, const QString& caption = QString());
    ~TQxSelec() override;

    TQxSkinListe* ListeChoix = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* BoutonNouveau = nullptr;
    TQxbsSkinButton* BoutonFermer = nullptr;
    TQxbsSkinButton* BoutonValider = nullptr;

    INotifiableSelec* Fournisseur() const { return FFournisseur; }
    const TSelectionSelec& Selection() const { return FSelection; }
    int32_t NombreLignes() const { return FNombreLignes; }
    void SetNombreLignes(int32_t n) { FNombreLignes = n; }
    int32_t MaxLignesAffichees() const { return FMaxLignesAffichees; }
    TOptionsSelec OptionsSelec() const { return FOptions; }
    const QRect& RectangleAncrage() const { return FAncrage; }
    const std::vector<int32_t>& LargeursColonnes() const { return FLargeurs; }
    bool ValidationDoubleClic() const { return FValidationDoubleClic; }

    // --- Set-up, before the run
    void FixerRecherche(bool triee, int32_t premiereLigne, int32_t colonne);
    void FixerMaxLignes(int32_t n) { FMaxLignesAffichees = n; }
    void FixerHauteursTitres(const std::vector<double>& facteurs) { FHauteursTitres = facteurs; }
    // Positive: a weight; zero or negative: a fixed width; below 10 in absolute value, 10 with the sign.
    void FixerLargeursColonnes(const std::vector<int32_t>& largeurs);
    // Places a caller's control at the top; with ajuster the columns are first spread over its width.
    void AttacherControle(QWidget* controle, bool ajuster);
    QSize MesurerTexte(const QString& texte) const;
    // Spreads the columns over a width (the list's frame included or not); false, nothing changed, when a
    // proportional column would fall under 10 pixels.
    bool AjusterLargeurs(int32_t largeur, bool cadreInclus);
    // The screen area of the monitor holding a point; tests replace it.
    static std::function<QRect(QPoint)> GeometrieEcran;

    // --- Running
    int32_t Choisir(int32_t nombreLignes, int32_t ligneInitiale, TOptionsSelec options, int32_t defaut);
    int32_t Executer(INotifiableSelec* fournisseur, TOptionsSelec options);
    void FermerAvec(int32_t resultat);
    TSelectionSelec LireSelection() const { return FSelection; }
    void EcrireSelection(const TSelectionSelec& selection);
    void Rafraichir(int32_t mode);
    void NotifierSelection();
    // Rebuilds rows, columns, size and place.
    void Actualiser();
    // The row of a typed text as the list takes it (data row + 1), -1 for none.
    int32_t LigneDuTexte(const std::string& texte);
    // The window's own search, from RechercheDebut in column RechercheColonne.
    int32_t ChercherLigne(const std::string& texte);
    // Validation as "Valider" does it.
    void Valider();
    // The check of a row, as a click toggles it.
    void BasculerCoche(int32_t ligne);
    // The state a check cell shows: 1 checked, 0 unchecked, 2 grey.
    uint8_t EtatCoche(int32_t ligne);
    bool TraiterClicCellule(int32_t ligne, int32_t colonne, const QRect& rect);
    int32_t LargeurColonneCoche() const { return FImageCocheVerte.width() + 2; }

    // --- What a subclass gives
    virtual void TexteCellule(int32_t colonne, int32_t ligne, bool surligne, TCelluleSelec& cellule);
    virtual bool DessinerCellule(int32_t colonne, int32_t ligne, bool surligne, QPainter& canvas, const QRect& rect);
    virtual int32_t RechercherTexte(const std::string& texte);
    virtual void TexteConseil(int32_t colonne, int32_t ligne, std::string& texte);

    // The texts of a check-mode selection.
    static int32_t EntreeSelection(uint8_t etat, int32_t ligne) { return etat == 1 ? ligne : -ligne - 1; }
    static bool EntreeCochee(int32_t& entree);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Construire();
    void ChoixDansListe();
    void Souris(QMouseEvent* e, bool doubleClic);
    void DessinerCelluleTexte(int32_t colonneListe, int32_t ligneListe, const QRect& rect);
    void DessinerCelluleCoche(int32_t ligneListe, const QRect& rect);
    void ClicNouveau();
    int32_t HauteurTitres() const;

    INotifiableSelec* FFournisseur = nullptr;
    TSelectionSelec FSelection;
    int32_t FNombreLignes = 0;
    std::vector<double> FHauteursTitres;
    int32_t FMaxLignesAffichees = 25;
    std::vector<int32_t> FLargeurs;
    QImage FImageCocheGrise, FImageCocheVerte;
    TOptionsSelec FOptions = 0;
    QRect FAncrage;
    bool FRechercheTriee = true;
    int32_t FRechercheDebut = 0, FRechercheColonne = 0;
    bool FValidationDoubleClic = false;
    bool FEnFrappe = false;
    bool FRetaillageActif = false;
    bool FDansActualiser = false;
    bool FFermeture = false;
    int32_t FResultat = 0;
};

// Texts, drawing and hints from three handlers given at creation.
class TQxSelecAvecHandlers : public TQxSelec {
    Q_OBJECT

public:
    using TSurTexteCellule = std::function<void(TQxSelec* sender, int32_t colonne, int32_t ligne, bool surligne,
                                                TCelluleSelec& cellule)>;
    using TSurDessinerCellule = std::function<bool(TQxSelec* sender, int32_t colonne, int32_t ligne, bool surligne,
                                                   QPainter& canvas, const QRect& rect)>;
    using TSurTexteConseil = std::function<void(TQxSelec* sender, int32_t colonne, int32_t ligne, std::string& texte)>;

    TQxSelecAvecHandlers(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin, const QString& caption,
                         TSurTexteCellule surTexte, TSurDessinerCellule surDessiner = nullptr,
                         TSurTexteConseil surConseil = nullptr);

    void TexteCellule(int32_t colonne, int32_t ligne, bool surligne, TCelluleSelec& cellule) override;
    bool DessinerCellule(int32_t colonne, int32_t ligne, bool surligne, QPainter& canvas, const QRect& rect) override;
    void TexteConseil(int32_t colonne, int32_t ligne, std::string& texte) override;

private:
    TSurTexteCellule FSurTexte;
    TSurDessinerCellule FSurDessiner;
    TSurTexteConseil FSurConseil;
};
