#pragma once

#include "controls/lists/QxSkinListe.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"
#include "framework/base/ObjetInterfacable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class TQxMultiListes;

// Several skinned lists stacked in one panel, with the same columns, sharing its height in proportion to their
// rows and acting as one selection. Owner windows reach the lists by numbers counted from 1; only the list
// number of the hint event counts from 0.

// The inner list of one list of a panel: the rows the panel lets it show, and objects its owner hangs on rows.
class TMListeForQxSkinListe : public TVokStringList {
    Q_OBJECT

public:
    explicit TMListeForQxSkinListe(QWidget* parent = nullptr);
    ~TMListeForQxSkinListe() override;

    int32_t NombreLignesAffichees = 0;
    std::vector<std::unique_ptr<TObject>> ObjetsLignes;

    // After the Delete key: the list's selection goes, the panel is laid out again, the list takes the focus.
    virtual void ApresSuppressionTouche();
    virtual void AttacherAuPanneau() {}
    TQxMultiListes* MultiListes() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// One list of a panel.
class TQxMListe : public TQxSkinListe {
    Q_OBJECT

public:
    explicit TQxMListe(TQxMultiListes* panneau);

    TMListeForQxSkinListe* ListeInterne() const { return static_cast<TMListeForQxSkinListe*>(Liste()); }
    TQxMultiListes* MultiListes() const;
    // The skin's colour 1 (background) and 5 (text); white and the list's own text colour before any skin.
    TColor CouleurFond() const;
    TColor CouleurTexte() const;
    // The rows of a skinned multi-list take its background and text colours.
    void AppliquerSkinData(TQxbsSkinData* skin) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

template <class R, class... A>
using TEvenementMultiListe = std::function<R(QObject* sender, A...)>;

class TQxMultiListes : public TVokCustomPanel, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxMultiListes(QWidget* parent = nullptr);
    ~TQxMultiListes() override;

    void SkinChange(TQxbsSkinData* skin);

    // --- Properties
    bool PourFicheT() const { return FPourFicheT; }
    void SetPourFicheT(bool pour);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool montrer);
    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t n);
    int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int32_t largeur);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int32_t hauteur);
    int32_t ListCount() const { return FListCount; }
    void SetListCount(int32_t n);
    TListOptions Options() const;
    void SetOptions(TListOptions options);
    TVokOptions VokOptions() const;
    void SetVokOptions(TVokOptions options);
    const TEvenementMultiListe<void, TColor&, TColor&>& SurAccederCouleursFantome() const { return FCouleursFantome; }
    void SetSurAccederCouleursFantome(TEvenementMultiListe<void, TColor&, TColor&> e);

    // --- Lists, numbered from 1 (EInvalidListOperation outside 1..ListCount)
    TQxSkinListe* Liste(int32_t n) const;
    int32_t NumeroListe(const QWidget* controle) const;
    int32_t NombreLignes(int32_t n) const { return Liste(n)->RowCount(); }
    void ChangerNombreLignes(int32_t n, int32_t nombre);
    int32_t AjouterColonne(const TypeNomColonne& nom, int32_t largeur, TRoutineDessinColonne routineTitre,
                           TRoutineDessinColonne routineCreation, TRoutineDessinColonne routineCellule,
                           TRoutineSaisieColonne routineSaisie);
    void SupprimerColonnes();
    int32_t LargeurColonne(int32_t colonne) const;
    void RetaillerColonne(int32_t colonne, int32_t largeur);
    void ViderSelections();
    void RafraichirListes();
    int32_t LargeurAscenseur() const;
    int32_t HauteurNecessaire() const;
    // The lists in layout order (most rows first, as dealt).
    std::vector<TQxSkinListe*> OrdreDisposition() const;
    void Disposer();

    // --- Events (the sender is the list, or the panel for SurNombreLignesChange and SurRetaillerColonne)
    TNotifyEventQt SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
    TEvenementMultiListe<bool, TListCoord> SurRequeteSuppression;
    TEvenementMultiListe<std::string, int32_t, int32_t> SurAccederInfoFantome;
    TEvenementMultiListe<void, int32_t, int32_t> SurNombreLignesChange, SurRetaillerColonne;
    TEvenementMultiListe<void, int32_t> SurTopLeftChange;
    TEvenementMultiListe<std::string, int32_t, uint32_t, uint32_t, TypeNomColonne&, int32_t&> SurListeAccederHint;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TQxMListe;
    void CreerListes(int32_t n);
    void TrierParNombreLignes();
    void RepartirLignes(int32_t a);
    void ListeSelectionnee(TQxSkinListe* liste);

    int32_t FColCount = 2;
    int32_t FDefaultColWidth = 64;
    int32_t FDefaultRowHeight = 24;
    int32_t FListCount = 0;
    std::vector<TQxMListe*> FNumerotation;
    std::vector<TQxMListe*> FOrdre;
    std::vector<bool> FOuvertes; // by layout position, during a layout
    TEvenementMultiListe<void, TColor&, TColor&> FCouleursFantome;
    bool FShowHint = false;
    bool FPourFicheT = false;
    bool FDisposition = false;
};

// Height of a list showing n rows, its two frame lines included.
int32_t HauteurListePourLignes(const TQxSkinListe* liste, int32_t n);
// Height of a list of a panel for the rows the panel lets it show.
int32_t HauteurListeAffichee(const TQxSkinListe* liste);
int32_t NombreLignesAfficheesListe(const TQxSkinListe* liste);
void FixerNombreLignesAfficheesListe(TQxSkinListe* liste, int32_t n);
std::vector<std::unique_ptr<TObject>>& ObjetsDeLaListe(TQxSkinListe* liste);
void AjouterObjetALaListe(TQxSkinListe* liste, std::unique_ptr<TObject> objet);
void ViderObjetsDeLaListe(TQxSkinListe* liste);

// The skin's "+AjoutItem" picture before the titles of resource lists (the program's own bitmap when the
// skin has none).
QImage ImageAjoutItemListes(QWidget* controle);
