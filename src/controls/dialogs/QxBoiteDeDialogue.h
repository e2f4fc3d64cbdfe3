#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class TQxCustomPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinData;

// The in-house dialog box: a frameless rounded window with a title banner, a client panel hosting the
// dialog's frame, and a bar of standard buttons. Whatever closes it records the code of the button that
// closed it in BoutonPresse; callers read ResultatModal(BoutonPresse()).

enum TQxBDBouton : uint8_t {
    QxBAucun,
    QxBYes,
    QxBYesToAll,
    QxBNo,
    QxBNoToAll,
    QxBCancel,
    QxBOK,
    QxBRetry,
    QxBFermer,
    QxBCreer,
    QxBInterrompre,
};
constexpr int32_t NombreCodesBoutons = 11;

// A set of codes: bit n for code n.
struct TQxBDBoutons {
    uint16_t Bits = 0;

    constexpr TQxBDBoutons() = default;
    constexpr TQxBDBoutons(std::initializer_list<TQxBDBouton> codes)
    {
        for (TQxBDBouton c : codes)
            Bits = static_cast<uint16_t>(Bits | (1u << c));
    }
    constexpr bool Contient(TQxBDBouton c) const { return (Bits >> c) & 1u; }
    constexpr bool EstVide() const { return Bits == 0; }
    void Ajouter(TQxBDBouton c) { Bits = static_cast<uint16_t>(Bits | (1u << c)); }
    void Retirer(TQxBDBouton c) { Bits = static_cast<uint16_t>(Bits & ~(1u << c)); }
    friend constexpr bool operator==(TQxBDBoutons, TQxBDBoutons) = default;
};

// The modal result of a code: 6 yes, 10 yes to all, 7 no, 9 no to all, 2 cancel, 1 OK and close, 4 retry,
// 0 for none, create and interrupt.
int32_t ResultatModal(TQxBDBouton code);
// The caption of a code's button; empty for code 0.
QString LibelleBouton(TQxBDBouton code);

// How a dialog makes its frame: the frame is created with the dialog as owner.
using TClasseCadre = std::function<TQxFrame*(QWidget* owner)>;
template <class T>
TClasseCadre ClasseCadre()
{
    return [](QWidget* owner) -> TQxFrame* { return TQxCustomFrame::Creer<T>(owner); };
}

class TQxCustomBoiteDeDialogue : public QDialog, public TArrondiDelegue, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxCustomBoiteDeDialogue(QWidget* owner = nullptr);
    TQxCustomBoiteDeDialogue(QWidget* owner, TQxBDBoutons boutons, const QString& titre, const TClasseCadre& cadre,
                             const QImage* image, TQxbsSkinData* skin);
    ~TQxCustomBoiteDeDialogue() override;

    TQxCustomArrondi& Arrondi() { return *FArrondi; }
    TQxCustomPanelTitre* Bandeau() const { return FBandeau; }
    TQxCustomPanelArrondi* PanneauClient() const { return FPanneauClient; }
    TQxFrame* Cadre() const { return FCadre; }
    TVokPanel* BarreBoutons() const { return FBarre; }
    TQxbsSkinButton* Bouton(TQxBDBouton code) const { return FBoutons[code]; }
    int32_t LargeurBouton(TQxBDBouton code) const { return FLargeurs[code]; }
    TQxBDBouton BoutonPresse() const { return FBoutonPresse; }
    bool BandeauVisible() const { return FBandeauVisible; }
    TColor Couleur() const { return FCouleur; }
    bool SansEcriture() const { return FSansEcriture; }
    void SetSansEcriture(bool sans) { FSansEcriture = sans; }

    // The size of the content: the window less the border, the banner band and the button bar.
    int32_t ClientHeight() const;
    void SetClientHeight(int32_t h);
    int32_t ClientWidth() const;
    void SetClientWidth(int32_t w);

    TQxBDBoutons Boutons() const { return FCodes; }
    // Makes the buttons of codes 1 to 10 of the set in place of the present ones.
    void SetBoutons(TQxBDBoutons boutons);

    // Shows the dialog modally; the answer of the button that closed it (0 when none did).
    int32_t Executer();
    void ActiverBouton(TQxBDBouton code, bool actif);
    void FocaliserBouton(TQxBDBouton code);
    void AfficherBandeau(bool visible);
    void AjusterTailleAuCadre();
    void FixerCouleurFond(TColor couleur);
    void FixerCouleurBandeau(TColor couleur);
    void AjouterBoutonBandeau(int32_t index, const QString& nom);
    void SupprimerBoutonBandeau(const QString& nom);
    void DimensionnerBarreBoutons();
    void DisposerBoutons();

    TNotifyEventQt OnBoutonAideTitreClick;
    TNotifyEventQt OnBoutonFermerTitreClick;
    TNotifyEventQt OnBoutonConfigutationTitreClick;

protected:
    // For the subclasses: the banner is the skinned one when `skinne`.
    TQxCustomBoiteDeDialogue(QWidget* owner, bool skinne, TQxBDBoutons boutons, const QString& titre,
                             const TClasseCadre& cadre, const QImage* image, TQxbsSkinData* skin);

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // The code the banner's cross answers: cancel, else no to all, else no, else close.
    TQxBDBouton CodeFermeture() const;
    // Places the banner, the bar and the client panel in the present size.
    void Placer();
    // The client panel is framed by its rounded border.
    bool PanneauArrondi() const;

private:
    void Initialiser(TQxBDBoutons boutons, const QString& titre, const TClasseCadre& cadre, const QImage* image,
                     TQxbsSkinData* skin);
    void CreerBandeau();
    void CreerBoutons();
    void BoutonClic(TQxBDBouton code);
    void BandeauFermerClic();
    void Disposer();
    int32_t BandeHaut() const;
    int32_t BandeBas() const;
    void AppliquerCouleur();

    std::unique_ptr<TQxCustomArrondi> FArrondi;
    bool FSkinne = false;
    TQxCustomPanelTitre* FBandeau = nullptr;
    bool FBandeauVisible = true;
    TQxCustomPanelArrondi* FPanneauClient = nullptr;
    TQxFrame* FCadre = nullptr;
    TQxBDBoutons FCodes;
    TVokPanel* FBarre = nullptr;
    std::array<TQxbsSkinButton*, NombreCodesBoutons> FBoutons{};
    std::array<int32_t, NombreCodesBoutons> FLargeurs{};
    std::array<bool, NombreCodesBoutons> FActifs{};
    TQxBDBouton FBoutonPresse = QxBAucun;
    bool FSansEcriture = false;
    TColor FCouleur = 0;
    QRegion FRegion;
    bool FEnCalculHauteur = false;
    bool FEnCalculLargeur = false;
    bool FEnDisposition = false;
    bool FPositionnee = false;

protected:
    // The panel's colour follows the dialog's.
    bool FPanneauCouleurParent = true;
};

// The dialog box whose banner settings are its own.
class TQxBoiteDeDialogueGenerale : public TQxCustomBoiteDeDialogue {
    Q_OBJECT

public:
    using TQxCustomBoiteDeDialogue::TQxCustomBoiteDeDialogue;

    QString Caption() const;
    void SetCaption(const QString& texte);
    bool Aide() const;
    void SetAide(bool avec);
    bool Configuration() const;
    void SetConfiguration(bool avec);
    bool BoutonFermerTitre() const;
    void SetBoutonFermerTitre(bool avec);
    const QImage& Image() const;
    void SetImage(const QImage& image);
};

// The nearest dialog box among the parents of a control; null when none.
TQxCustomBoiteDeDialogue* BoiteDeDialogueParente(QWidget* controle);
