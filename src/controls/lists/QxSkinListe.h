#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/lists/VokStringList.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QScrollBar;
class TQxFlatBoutonImage;
class TQxPopupMenu;
class TQxSkinListe;

// The skinned list of the list windows: a named-column list framed by a title band that carries up to two
// sort cursors, a vertical strip (scroll bar, key, expand, statistics and level buttons) and a horizontal
// strip (scroll bar and two count labels), in the skin's colours.

// Events of the list: the list is the sender.
template <class R, class... A>
using TEvenementSkinListe = std::function<R(QObject* sender, A...)>;

// The sort keys changed by the last sort change: keys 1 and 2.
struct TypeTrisChanges {
    uint8_t Bits = 0;
    bool Contient(int32_t cle) const { return cle >= 1 && cle <= 2 && ((Bits >> (cle - 1)) & 1u) != 0; }
    void Ajouter(int32_t cle)
    {
        if (cle >= 1 && cle <= 2)
            Bits = static_cast<uint8_t>(Bits | (1u << (cle - 1)));
    }
    void Vider() { Bits = 0; }
    friend bool operator==(TypeTrisChanges, TypeTrisChanges) = default;
};

// The base of the two strips: a scroll bar that drives the inner list, and buttons added by the windows.
class TQxAscenseurListe : public TVokCustomPanel {
    Q_OBJECT

public:
    TQxAscenseurListe(TQxSkinListe* liste, Qt::Orientation orientation);
    ~TQxAscenseurListe() override;

    QScrollBar* Barre() const { return FBarre; }
    // The range of the bar: 1..Max with Page shown.
    int32_t Max() const { return FMax; }
    int32_t Page() const { return FPage; }
    int32_t Position() const;
    void FixerPosition(int32_t position);
    bool Glisse() const { return FGlisse; }
    void SetGlisse(bool glisse) { FGlisse = glisse; }
    const std::vector<TQxFlatBoutonImage*>& BoutonsAjoutes() const { return FBoutons; }
    TQxFlatBoutonImage* AjouterBouton(int32_t index);
    void SupprimerBouton(TQxFlatBoutonImage* bouton);

    virtual void Disposer() = 0;
    // A command of the strip (line, page) sent to the inner list.
    virtual void Defiler(TScrollCode code);
    virtual void MettreAJourPlage();
    virtual void SynchroniserPosition() {}
    // The thumb was dragged to a position.
    virtual void PositionChange() {}

protected:
    void resizeEvent(QResizeEvent* e) override;
    void FixerPlage(int32_t total, int32_t page);
    virtual bool Horizontale() const = 0;

    TQxSkinListe* FListe = nullptr;
    QScrollBar* FBarre = nullptr;
    std::vector<TQxFlatBoutonImage*> FBoutons;
    int32_t FMax = 1;
    int32_t FPage = 1;
    bool FGlisse = false;
    bool FSynchronisation = false;
};

class TQxAscenseurHListe : public TQxAscenseurListe {
    Q_OBJECT

public:
    explicit TQxAscenseurHListe(TQxSkinListe* liste);
    QLabel* LabelExtraction() const { return FLabelExtraction; }
    QLabel* LabelSelection() const { return FLabelSelection; }
    void Disposer() override;
    void Defiler(TScrollCode code) override;
    void MettreAJourPlage() override;
    void SynchroniserPosition() override;
    void PositionChange() override;

protected:
    bool Horizontale() const override { return true; }

private:
    QLabel* FLabelExtraction = nullptr;
    QLabel* FLabelSelection = nullptr;
};

class TQxAscenseurVListe : public TQxAscenseurListe {
    Q_OBJECT

public:
    explicit TQxAscenseurVListe(TQxSkinListe* liste);
    void Disposer() override;
    void MettreAJourPlage() override;
    void SynchroniserPosition() override;
    void PositionChange() override;

    TQxFlatBoutonImage* BoutonCle = nullptr;
    TQxFlatBoutonImage* BoutonDeploiement = nullptr;
    TQxFlatBoutonImage* BoutonStat = nullptr;
    std::array<TQxFlatBoutonImage*, 4> BoutonsNiveau{};
    TQxFlatBoutonImage* BoutonSansCumul = nullptr;

protected:
    bool Horizontale() const override { return false; }
};

// One count label of the horizontal strip.
class TInfosLibelle {
public:
    TInfosLibelle(TQxSkinListe* liste, QLabel* label) : FListe(liste), FLabel(label) {}

    QLabel* Label() const { return FLabel; }
    bool Automatique = true;
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool autosize);
    QString Caption() const;
    void SetCaption(const QString& texte);
    int32_t Width() const;
    void SetWidth(int32_t largeur);
    bool Visible() const;
    void SetVisible(bool visible);
    void SetHint(const QString& texte);
    void SetFont(const QFont& police);
    void SetAlignment(Qt::Alignment alignement);

private:
    TQxSkinListe* FListe = nullptr;
    QLabel* FLabel = nullptr;
    bool FAutosize = false;
};

// A sort cursor: a picture and a caption carried by the title band over the column it sorts on.
class TCurseurTri : public TVokCustomPanel {
    Q_OBJECT

public:
    TCurseurTri(TQxSkinListe* liste, QWidget* bande, int32_t cle);

    int32_t Cle() const { return FCle; }
    int32_t Colonne() const { return FColonne; }
    int32_t ColonneExclue = 0;
    QImage& Image() { return FImage; }
    QLabel* Libelle() const { return FLibelle; }
    int32_t LargeurImage() const { return FImage.width(); }

    void AffecterColonneNommee(const TypeNomColonne& nom);
    void AffecterColonne(int32_t colonne);
    void Positionner();
    // The mouse on the picture (cursor coordinates).
    void Presser(Qt::MouseButton bouton, int32_t x);
    void Glisser(int32_t x);
    void Relacher(int32_t x);
    void DoubleCliquer();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TQxSkinListe* FListe = nullptr;
    QImage FImage;
    QLabel* FLibelle = nullptr;
    int32_t FCle;
    int32_t FColonne = 0;
    bool FGlisse = false;
    int32_t FDecalage = 0;
};

class TQxSkinListe : public TQxPanelArrondi, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinListe(QWidget* parent = nullptr);
    ~TQxSkinListe() override;

    // --- Parts
    TVokStringList* Liste() const { return FListe; }
    TQxAscenseurVListe* AscenseurV() const { return FAscenseurV; }
    TQxAscenseurHListe* AscenseurH() const { return FAscenseurH; }
    TVokCustomPanel* BandeTitreTri() const { return FBandeTri; }
    TCurseurTri* CurseurTri(int32_t cle) const { return cle == 1 ? FCurseurs[0] : cle == 2 ? FCurseurs[1] : nullptr; }
    TInfosLibelle& LibelleExtraction() { return *FLibelleExtraction; }
    TInfosLibelle& LibelleSelection() { return *FLibelleSelection; }
    TQxPopupMenu* MenuTri() const { return FMenuTri; }

    // --- Skin
    virtual void AppliquerSkinData(TQxbsSkinData* skin);
    // The skin's colour set, or the list's default set before any skin.
    const TJeuxCouleurs& JeuCouleurs() const;
    TColor CouleurFondSkin() const;
    // Recolours a picture drawn in the list's default set to the skin's set, when skinned.
    void RecolorerImage(QImage& image) const;

    // --- Properties of the inner list
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle barres);
    int32_t ColCount() const { return FListe->ColCount(); }
    void SetColCount(int32_t n);
    int32_t RowCount() const { return FListe->RowCount(); }
    void SetRowCount(int32_t n) { FListe->SetRowCount(n); }
    bool Enabled() const { return FListe->isEnabled(); }
    void SetEnabled(bool actif) { FListe->setEnabled(actif); }

    // --- Columns
    int32_t AjouterColonne(const TypeNomColonne& nom, int32_t largeur, TRoutineDessinColonne routineTitre,
                           TRoutineDessinColonne routineCreation, TRoutineDessinColonne routineCellule,
                           TRoutineSaisieColonne routineSaisie, const std::string& conseil);
    void SupprimerColonnes() { FListe->SupprimerColonnes(); }
    int32_t NombreColonnes() const { return FListe->NombreColonnes(); }
    int32_t IndiceColonne(const TypeNomColonne& nom) const { return FListe->IndiceColonne(nom); }
    TypeNomColonne NomColonne(int32_t numero) const { return FListe->NomColonne(numero); }
    int32_t ColonneVisible(int32_t position) const { return FListe->ColonneVisible(position); }
    TypeNomColonne NomColonneVisible(int32_t position) const { return FListe->NomColonneVisible(position); }
    int32_t PositionColonne(int32_t numero) const { return FListe->PositionColonne(numero); }
    int32_t PositionColonneNommee(const TypeNomColonne& nom) const { return FListe->PositionArrangementNom(nom); }
    int32_t PositionAffichageColonne(int32_t numero) const { return FListe->PositionVisible(numero); }
    void DeplacerColonne(const TypeNomColonne& nom, int32_t position) { FListe->DeplacerColonneNommee(nom, position); }
    bool ColonneIndiceEstAffichee(int32_t numero) const { return FListe->ColonneEstAffichee(numero); }
    bool ColonneEstAffichee(const TypeNomColonne& nom) const { return FListe->ColonneNommeeEstAffichee(nom); }
    void AfficherColonneIndice(int32_t numero, bool afficher);
    void AfficherColonne(const TypeNomColonne& nom, bool afficher) { FListe->AfficherColonneNommee(nom, afficher); }
    bool ColonneEstAutorisee(int32_t numero) const { return FListe->ColonneAutorisee(numero); }
    bool ColonneNommeeEstAutorisee(const TypeNomColonne& nom) const { return FListe->ColonneNommeeAutorisee(nom); }
    void AutoriserColonne(const TypeNomColonne& nom, bool autoriser) { FListe->AutoriserColonneNommee(nom, autoriser); }
    void AutoriserModificationColonne(const TypeNomColonne& nom, bool modifiable)
    {
        FListe->AutoriserModificationColonneNommee(nom, modifiable);
    }
    int32_t LargeurColonne(int32_t numero) const { return FListe->LargeurColonne(numero); }
    void AffecterLargeurColonne(int32_t numero, int32_t largeur) { FListe->AffecterLargeurColonne(numero, largeur); }
    int32_t LargeurColonneNommee(const TypeNomColonne& nom) const { return FListe->LargeurColonneNommee(nom); }
    void AffecterLargeurColonneNommee(const TypeNomColonne& nom, int32_t largeur)
    {
        FListe->AffecterLargeurColonneNommee(nom, largeur);
    }
    int32_t LargeurColonneGrille(int32_t colonne) const { return FListe->LargeurColonneGrille(colonne); }
    void AffecterLargeurColonneGrille(int32_t colonne, int32_t largeur)
    {
        FListe->AffecterLargeurColonneGrille(colonne, largeur);
    }
    int32_t HauteurLigneGrille(int32_t ligne) const { return FListe->HauteurLigneGrille(ligne); }
    void AffecterHauteurLigne(int32_t ligne, int32_t hauteur) { FListe->AffecterHauteurLigne(ligne, hauteur); }
    void AffecterConseilColonne(int32_t position, const std::string& texte)
    {
        FListe->AffecterConseilColonne(position, texte);
    }
    void AffecterOrdreSaisie(int32_t colonne, int32_t etape) { FListe->AffecterOrdreSaisie(colonne, etape); }
    TypeNomColonne NomColonneAuPoint(int32_t x) const { return FListe->NomColonneAuPoint(x); }
    int32_t AbscisseColonne(const TypeNomColonne& nom) const;
    int32_t AbscisseDansListe(int32_t x) const;
    int32_t AbscisseDansTitre(int32_t x) const;

    // --- Geometry
    int32_t PremiereLigneVisible() const { return FListe->TopRow(); }
    void AffecterPremiereLigneVisible(int32_t ligne) { FListe->AffecterPremiereLigneVisible(ligne); }
    int32_t PremiereColonneVisible() const { return FListe->LeftCol(); }
    void AffecterPremiereColonneVisible(int32_t colonne) { FListe->AffecterPremiereColonneVisible(colonne); }
    QRect RectangleCellule(int32_t colonne, int32_t ligne) const { return FListe->RectangleCellule(colonne, ligne); }
    void RedessinerLigne(int32_t ligne) { FListe->InvaliderLigne(ligne); }
    void RedessinerColonne(int32_t colonne) { FListe->InvaliderColonne(colonne); }
    int32_t LargeurNecessaire() const;
    int32_t HauteurNecessaire() const;
    int32_t LargeurMinimale() const;
    int32_t LargeurDisponibleColonne(int32_t numero) const;
    int32_t LargeurDisponibleColonneNommee(const TypeNomColonne& nom) const;
    void RectangleVide(QRect& rect) const;
    static constexpr int32_t LargeurAscenseur() { return 17; }
    static constexpr int32_t HauteurAscenseur() { return 17; }
    static constexpr int32_t LargeurTraitListe() { return 1; }
    // Extents of the scrolling columns and rows, and what the list shows of them.
    int32_t LargeurTotale() const;
    int32_t LargeurVisible() const;
    int32_t HauteurTotale() const;
    int32_t HauteurVisible() const;
    // Scrolls back so that no empty band remains after the last column or row.
    void RecalerDebut();
    void DisposerComposants();
    void MettreAJourVisibilite();

    // --- Strip buttons
    TQxFlatBoutonImage* AjouterBouton(bool vertical, int32_t index);
    void SupprimerBouton(bool vertical, TQxFlatBoutonImage* bouton);

    // --- Selection and rows
    int32_t NombreLignesSelectionnees() const { return FListe->NombreLignesSelectionnees(); }
    uint32_t LigneSelectionnee(int32_t i) const { return FListe->LigneSelectionnee(i); }
    bool SelectionnerLigne(uint32_t ligne) { return FListe->SelectionnerLigne(ligne); }
    bool DeselectionnerLigne(uint32_t ligne) { return FListe->DeselectionnerLigne(ligne); }
    void ViderSelection() { FListe->ViderSelection(); }
    void MontrerSelection() { FListe->MontrerSelection(); }
    void InitialiserLignes(int32_t n, int32_t mode, int32_t ligne) { FListe->InitialiserLignes(n, mode, ligne); }
    // Clicks the data rows shown, in the first shown column; Ctrl is held for several rows.
    void CliquerLigne(uint32_t ligne);
    void CliquerLignes(const std::vector<uint32_t>& lignes);

    // --- Sort keys
    int32_t NombreTris() const { return FNombreTris; }
    void SetNombreTris(int32_t n);
    TypeNomColonne ColonneDeTri(int32_t cle) const;
    void AffecterColonneDeTri(int32_t cle, const TypeNomColonne& nom);
    QString LibelleTri(int32_t cle) const;
    void AffecterLibelleTri(int32_t cle, const QString& texte);
    void RecalerCurseursTri();
    void MettreAJourMenuTri();
    // The sort menu in the skin's colours, or the list's before any skin.
    void ColorerMenuTri();
    void ChoisirColonneTri(int32_t cle);
    // The sort title band was clicked at x (band coordinates).
    void TitreTriRelache(Qt::MouseButton bouton, int32_t x, int32_t y);
    void NotifierTris(TCurseurTri* curseur, bool doubleClic, int32_t nouvelle, int32_t ancienne);
    TypeTrisChanges& TrisChanges() { return FTrisChanges; }
    bool ChoixUtilisateurTri() const { return FChoixUtilisateur; }
    void SetChoixUtilisateurTri(bool choix) { FChoixUtilisateur = choix; }
    const TypeNomColonne& ColonneCliquee() const { return FColonneCliquee; }

    // --- Levels and buttons
    int32_t NombreNiveaux() const { return FNombreNiveaux; }
    void SetNombreNiveaux(int32_t n);
    int32_t NiveauCourant() const { return FNiveauCourant; }
    void SetNiveauCourant(int32_t n);
    bool AvecBoutonSansCumul() const;
    void SetAvecBoutonSansCumul(bool avec);
    bool AvecBoutonCle() const;
    void SetAvecBoutonCle(bool avec);
    bool AvecBoutonDeploiement() const;
    void SetAvecBoutonDeploiement(bool avec);
    bool AvecBoutonStat() const;
    void SetAvecBoutonStat(bool avec);
    bool EstDeployee() const;
    void SetEstDeployee(bool deployee);
    bool EstStatistique() const;
    void SetEstStatistique(bool statistique);
    void AffecterConseilBoutonCle(const QString& texte);
    void AffecterConseilBoutonDeploiement(const QString& texte);
    void AffecterConseilBoutonStat(const QString& texte);
    void AffecterConseilBoutonNiveau(int32_t niveau, const QString& texte);
    void CliquerBoutonNiveau(int32_t tag);

    // --- Hints, context menu, drags
    bool HintAReevaluer = false;
    // x, y in the inner list's viewport.
    void GererHint(int32_t x, int32_t y);
    // The cell last hinted (column + 1, data row); (0, 0) when none.
    TListCoord DerniereCelluleHint() const { return {FDerniereColonneHint, FDerniereLigneHint}; }
    // The context menu at a point of the list, or from the keyboard at (-1, -1); whether it was handled.
    bool MenuContextuel(QPoint point);
    QMenu* PopupMenu = nullptr;
    // The source of a drag seen by the list: the list itself for any of its parts.
    QObject* SourceGlisser(QObject* source) const;
    void RelayerGlisserEnfants(QWidget* controle);

    // --- Colours of owner-drawn cells
    static TQxSkinListe* SkinListeDeListe(const TVokCustomList* liste);
    static TQxSkinListe* SkinListeParente(const QWidget* controle);
    static TColor CouleurFondListe(const TVokCustomList* liste);
    static void JeuCouleursListe(const TVokCustomList* liste, TJeuxCouleurs& couleurs);
    static TColor CouleurNiveauListe(const TVokCustomList* liste, int32_t niveauLigne, int32_t reference);
    static const TJeuxCouleurs& JeuCouleursListeParDefaut();
    // Colour n (1 to 7, lightest to darkest) of the set of the program's first skin, the default set while there
    // is none: the headings and totals of the prints.
    static TColor CouleurPremierSkin(int32_t n);
    // The same of the program's skin of that index (0 the first).
    static TColor CouleurSkin(uint32_t skin, int32_t n);
    virtual TColor CouleurLigneCreation() const { return clWhite; }
    virtual TColor CouleurTexteLigneCreation() const { return FListe->CouleurTexteCreationSkin; }

    // --- Events
    TEvenementSkinListe<void, TypeTrisChanges> SurTrierColonnes, SurInverserTri;
    TNotifyEventQt OnBoutonCleClick, OnBoutonDeploiementClick, OnBoutonStatClick, OnBoutonNiveauClick;
    TEvenementSkinListe<std::string, uint32_t, uint32_t, TypeNomColonne&, int32_t&> SurAccederHint;
    TEvenementSkinListe<bool, uint32_t, const TypeNomColonne&> SurAutoriserHint;
    TEvenementSkinListe<bool, QPoint> OnContextPopup;
    TEvenementSkinListe<void, QObject*, int32_t, int32_t, bool&> OnDragOver;
    TEvenementSkinListe<void, QObject*, int32_t, int32_t> OnDragDrop;

    TNotifyEventQt OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnTopLeftChanged;
    TEvenementSkinListe<void, int&, Qt::KeyboardModifiers> OnKeyDown;
    TEvenementSkinListe<void, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t> OnMouseDown, OnMouseUp,
        SurDeplacement;
    TEvenementSkinListe<void, Qt::KeyboardModifiers, int32_t, int32_t> OnMouseMove;
    TEvenementSkinListe<void, int32_t, int32_t> OnColumnMoved, OnRowMoved;
    TNotifyEventQt OnColWidthsChanged, OnRowCountChanged, OnRowHeightsChanged, SurAfficherInfos;
    TEvenementSkinListe<void, int32_t> SurTailleColonneChangee;
    TEvenementSkinListe<void, const TListCoord&, const TListCoord&> OnPreTopLeftChanged;
    TEvenementSkinListe<void, int32_t, int32_t, bool&> OnSelectCell;
    TEvenementSkinListe<void, int32_t, int32_t, QRect&, TListVokDrawState> OnDrawCell;
    TEvenementSkinListe<std::string, int32_t, int32_t> OnVokHint, SurAccederInfoFantome;
    TEvenementSkinListe<bool, TListCoord> SurAccederAuPremier, SurAvancer, SurRequeteSelection,
        SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification, SurRequeteCreation;
    TEvenementSkinListe<bool> SurCreation;
    TEvenementSkinListe<int32_t, const std::string&> SurParseur;
    TVokContinuerEditionProc SurContinuerEdition;
    TVokTerminerEditionProc SurTerminerEdition;
    TVokTerminerCreationProc SurTerminerCreation;
    TEvenementSkinListe<void, TColor&, TColor&> SurAccederCouleursFantome;
    TNotifyEventQt SurModification, SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;

    // The drag ghost's colours when the owner gives none.
    void CouleursFantomeParDefaut(TColor& fond, TColor& forme) const;
    void PositionHorizontaleChangee(int32_t decalage);

protected:
    // For a list whose inner list is of a class of its own.
    TQxSkinListe(QWidget* parent, const std::function<TVokStringList*(QWidget*)>& creerListe);
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Construire();
    void RelayerEvenements();
    void AppliquerCouleurs(const TJeuxCouleurs& jeu, bool skin);
    TCurseurTri* Curseur(int32_t cle);
    TQxFlatBoutonImage* CreerBoutonV(const std::string& image, TNotifyEventQt* clic);
    // Shows the strip's button, made by creer when there is none, or frees it; the strip is laid out again.
    void BasculerBoutonV(TQxFlatBoutonImage*& bouton, bool avec, const std::function<TQxFlatBoutonImage*()>& creer);
    void LibellerNiveaux();
    void AfficherHint(const QString& texte, bool montrer);
    bool ListeMonoColonne() const { return FListe->ColCount() == 1; }

    TQxPopupMenu* FMenuTri = nullptr;
    TypeNomColonne FColonneCliquee;
    TQxAscenseurVListe* FAscenseurV = nullptr;
    TQxAscenseurHListe* FAscenseurH = nullptr;
    std::unique_ptr<TInfosLibelle> FLibelleExtraction, FLibelleSelection;
    int32_t FNombreNiveaux = 0, FNiveauCourant = 0;
    int32_t FNombreTris = 0;
    std::array<TCurseurTri*, 2> FCurseurs{};
    TypeTrisChanges FTrisChanges;
    TVokCustomPanel* FBandeTri = nullptr;
    TVokStringList* FListe = nullptr;
    int32_t FDerniereColonneHint = 0, FDerniereLigneHint = 0;
    bool FDoubleBufferVoulu = true;
    bool FChoixUtilisateur = false;
    bool FConstruite = false;
};
