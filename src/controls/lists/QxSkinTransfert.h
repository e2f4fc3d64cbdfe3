/*
 * Ties two row lists to two lists of 32-bit values, and lets the owner filter, follow and refuse
 * moves through std::function hooks. The moves are declared as one set of private helpers for both
 * directions, told apart by a `versDestination` flag, so a change to a helper touches both ways.
 * An element is put to the owner's filter through Passe, which reads SurRequetePassage at each
 * call; a handler replaced at run time therefore counts from the next element on. The two value
 * lists follow different order rules, so an element's position in one says nothing about its
 * position in the other.
 */
#pragma once

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "framework/time/ListeCardinaux.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>

// Declared by name because the header handles them through pointers alone; code that calls their
// methods has to include their headers itself.
class TQxbsSkinButton;
class TQxFlatBoutonImage;

// The panel that picks an ordered sub-list out of a set: the elements still available on the left, the chosen
// ones on the right in their order, four move buttons between, and two arrows that reorder the chosen ones.
// Elements are the caller's 32-bit values; the caller draws the rows (data row r shows element r of its list).

using TTriEvent = std::function<void(QObject* sender, uint32_t nouvelElementInf, uint32_t nouvelElementSup)>;
using TRequeteAutoriser = std::function<bool(QObject* sender)>;
using TRequetePassage = std::function<bool(QObject* sender, uint32_t element)>;
using TRequeteTransfert = std::function<bool(QObject* sender, uint32_t demandes, uint32_t accordes)>;
using TPassageEvent = std::function<void(QObject* sender, const TListeCardinaux& elements)>;

// A QObject by way of the panel, which is why the handlers can receive it as `QObject*`; a handler
// that wants the lists has to cast the sender back to this type.
class TQxSkinTransfert : public TQxSkinPanel {
    Q_OBJECT

public:
    explicit TQxSkinTransfert(QWidget* parent = nullptr);
    ~TQxSkinTransfert() override;

    // Public, like the value lists below, so the owner can reach them directly. Rows are matched
    // to values by position: inserting a value at index 2 of ElementsOrigine changes what row 2
    // and each row after it stand for.
    TQxSkinListe* ListeOrigine = nullptr;
    TQxSkinListe* ListeDestination = nullptr;
    // Ascending, without duplicates.
    TListeCardinaux ElementsOrigine{};
    // In the order they arrived.
    TListeCardinaux ElementsDestination{};
    TQxbsSkinButton* BtnAjouter = nullptr;
    TQxbsSkinButton* BtnEnlever = nullptr;
    TQxbsSkinButton* BtnTous = nullptr;
    TQxbsSkinButton* BtnAucun = nullptr;
    TQxFlatBoutonImage* BoutonHaut() const { return FBoutonHaut; }
    TQxFlatBoutonImage* BoutonBas() const { return FBoutonBas; }
    QWidget* ColonneOrigine() const { return FColonneOrigine; }

    // --- Properties
    bool PanelUpDownVisible() const { return FPanelUpDownVisible; }
    void SetPanelUpDownVisible(bool visible);
    bool BtnAjouterVisible() const;
    void SetBtnAjouterVisible(bool visible);
    bool BtnEnleverVisible() const;
    void SetBtnEnleverVisible(bool visible);
    bool BtnTousVisible() const;
    void SetBtnTousVisible(bool visible);
    bool BtnAucunVisible() const;
    void SetBtnAucunVisible(bool visible);
    QString BtnAjouterCaption() const;
    void SetBtnAjouterCaption(const QString& texte);
    QString BtnEnleverCaption() const;
    void SetBtnEnleverCaption(const QString& texte);
    QString BtnTousCaption() const;
    void SetBtnTousCaption(const QString& texte);
    QString BtnAucunCaption() const;
    void SetBtnAucunCaption(const QString& texte);
    bool AvecRetaillage = true;
    // Gives the stored setting, not a measurement of the column widget: until
    // SetFenetreOrigineWidth or another member changes it, the answer is 113.
    int32_t FenetreOrigineWidth() const { return FFenetreOrigineWidth; }
    void SetFenetreOrigineWidth(int32_t largeur);
    QFont FontOrigine() const;
    void SetFontOrigine(const QFont& police);
    QFont FontDestination() const;
    void SetFontDestination(const QFont& police);
    bool BtnEnleverAutorise() const { return FBtnEnleverAutorise; }
    void SetBtnEnleverAutorise(bool autorise);
    bool ValiderPassageSurDblClick = true;

    // --- Operations
    void AjouterElement(uint32_t element, bool versDestination);
    void PasserSelectionVersDestination();
    void PasserSelectionVersOrigine();
    void PasserToutVersDestination();
    void PasserToutVersOrigine();
    void MonterElement();
    void DescendreElement();
    void Actualiser();
    void Disposer();
    virtual void AppliquerSkinData(TQxbsSkinData* skin) override;

    // --- Events (the panel is the sender)
    TNotifyEventQt OnListeChange;
    // Left empty, it lets each element through; once set, returning false turns down the one
    // element asked about.
    TRequetePassage SurRequetePassage;
    TRequeteTransfert SurRequeteTransfert;
    TPassageEvent SurPassageVersDestination, SurPassageVersOrigine;
    TTriEvent OnClicUp, OnClicDown;
    TRequeteAutoriser SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
    // The panel is the sender for both sides, so the sender can't tell a handler which list is
    // concerned. The Origine and Destination members are what separates them, and an owner that
    // treats both sides alike has to set both.
    TNotifyEventQt SurSelectionOrigine, SurSelectionDestination;
    TEvenementSkinListe<bool, TListCoord> SurAccederAuPremierOrigine, SurAvancerOrigine,
        SurAccederAuPremierDestination, SurAvancerDestination;
    TNotifyEventQt SurSauverOrigine, SurRestaurerOrigine, SurSauverDestination, SurRestaurerDestination;
    TNotifyEventQt SurSuppressionOrigine, SurSuppressionDestination;
    TEvenementSkinListe<std::string, int32_t, int32_t> SurAccederInfoFantomeOrigine, SurAccederInfoFantomeDestination;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* CreerPanneau(QWidget* parent);
    TQxSkinListe* CreerListe(QWidget* parent);
    void RelierListe(TQxSkinListe* liste, bool origine);
    // The move of a selection: `versDestination` from the origin, else back.
    void PasserSelection(bool versDestination);
    void PasserTout(bool versDestination);
    // The accepted elements move; back to the origin, tousLesExemplaires takes every copy of a duplicate.
    void DeplacerAcceptes(const TListeCardinaux& acceptes, bool versDestination, bool tousLesExemplaires);
    void SignalerPassage(const TListeCardinaux& acceptes, bool versDestination);
    void FinDeMouvement();
    // The empty test must stay on the left of `||`: calling an empty std::function throws
    // std::bad_function_call, and the short circuit avoids that call. The const_cast is needed
    // because the method is const while the handler takes a mutable sender; a handler can thus
    // change the panel in the middle of a query.
    bool Passe(uint32_t element) const { return !SurRequetePassage || SurRequetePassage(const_cast<TQxSkinTransfert*>(this), element); }
    void Echanger(bool haut);
    void SelectionOrigine();
    void SelectionDestination();

    QWidget* FColonneOrigine = nullptr;
    QWidget* FColonneBoutons = nullptr;
    QWidget* FColonneDestination = nullptr;
    TQxFlatBoutonImage* FBoutonHaut = nullptr;
    TQxFlatBoutonImage* FBoutonBas = nullptr;
    // QImage shares its pixels between copies until one of them is written, so an image kept
    // beside a copy of itself takes a second buffer only from the first change on.
    QImage FImageHaut, FImageBas;
    QImage FImageHautOrigine, FImageBasOrigine;
    // Starting values in force before a setter is called: an origin width of 113, the up/down
    // panel off and the remove button allowed.
    int32_t FFenetreOrigineWidth = 113;
    bool FPanelUpDownVisible = false;
    bool FBtnEnleverAutorise = true;
    bool FPremiereDisposition = true;
    bool FDansSelection = false;
};
