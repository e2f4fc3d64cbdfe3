#pragma once

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/skin/QxSkinFrame.h"
#include "framework/base/Exception.h"
#include "framework/base/DescriptionAide.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The stored help texts shown in boxes: the editor reads a key's description (DescriptionAide.h) and builds
// the box it describes (bare frame, plain box, information, confirmation or assistant box) around a
// rich-text frame holding the text.

// One kind of box: whether it may be used, and its buttons.
struct TEditeurPossible {
    bool Possible = false;
    TQxBDBoutons Boutons;
    friend bool operator==(const TEditeurPossible&, const TEditeurPossible&) = default;
};

// Raised when a key has no stored help text, or one that cannot be read; the message names the key.
class ETexteAideIntrouvable : public Exception {
public:
    using Exception::Exception;
};

class TQxTraductionEditeur : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TQxTraductionEditeur(QWidget* owner = nullptr);
    // Detached: the box (or bare frame) is shown on its own, not inside the editor.
    TQxTraductionEditeur(QWidget* owner, TQxbsSkinData* skin, bool detache);
    ~TQxTraductionEditeur() override;

    // Reads the key's stored description into the editor; ETexteAideIntrouvable when there is none or it is
    // refused.
    void ChargerCle(const std::string& cle);
    // Sets the properties the description gives, in their order, the editor loading meanwhile.
    void LireDescription(const TDescriptionAide& description);

    const TEnTeteTexte& Header() const { return FHeader; }
    void SetHeader(const TEnTeteTexte& entete);
    const QString& TexteRiche() const { return FTexteRiche; }
    void SetTexteRiche(const QString& html);
    const QString& Titre() const { return FTitre; }
    void SetTitre(const QString& titre);
    int32_t LargeurEditeur() const;
    void SetLargeurEditeur(int32_t largeur);
    int32_t HauteurEditeur() const;
    void SetHauteurEditeur(int32_t hauteur);
    TQxTypeEditeur TypeCourant() const { return FTypeCourant; }
    void SetTypeCourant(TQxTypeEditeur type);
    TQxModeEditeur Mode() const { return FMode; }
    // The mode of the boxes made from now on, and of the present frame.
    void SetMode(TQxModeEditeur mode);

    // The kinds 0 to 4 (Aucun, Boite, Information, Confirmation, Aide); null outside.
    const TEditeurPossible* GetByIndex(int32_t genre) const;
    void SetByIndex(int32_t genre, const TEditeurPossible& valeur);
    const TEditeurPossible& Aucun() const { return FGenres[QxAucun]; }
    const TEditeurPossible& Boite() const { return FGenres[QxBoite]; }
    const TEditeurPossible& Information() const { return FGenres[QxInformation]; }
    const TEditeurPossible& Confirmation() const { return FGenres[QxConfirmation]; }
    const TEditeurPossible& Aide() const { return FGenres[QxAide]; }

    bool Detache() const { return FDetache; }
    bool EnChargement() const { return FChargement; }
    // What the editor made: the rich-text frame, and the box around it (none for QxAucun).
    TQxSkinCadreEditeur* CadreEditeur() const { return FCadre; }
    TQxCustomBoiteDeDialogue* BoiteDialogue() const { return FBoite; }
    // The kind the present box was made for.
    TQxTypeEditeur TypeConstruit() const { return FTypeConstruit; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void InitialiserTraduction();
    void VerifierType();
    void LireRetour();
    void Construire(TQxTypeEditeur type);
    void AppliquerEnTete();
    QWidget* Hote() const;
    void Aligner();
    // One side of the editor: the box's client or the frame; attached, the host's side follows.
    void ChangerTailleEditeur(bool largeur, int32_t taille);
    QString TitreAffiche() const;
    void AfficherTitre(const QString& titre);

    TQxbsSkinData* FSkin = nullptr;
    TEnTeteTexte FHeader;
    QString FTexteRiche;
    TQxModeEditeur FMode = QxMVisualisation;
    std::array<TEditeurPossible, 5> FGenres{};
    TQxTypeEditeur FTypeCourant = QxAucun;
    TQxSkinCadreEditeur* FCadre = nullptr;
    TQxCustomBoiteDeDialogue* FBoite = nullptr;
    TQxTypeEditeur FTypeConstruit = QxAucun;
    bool FConstruit = false;
    QString FTitre;
    bool FDetache = false;
    bool FOccupe = false;
    bool FChargement = false;
    bool FAligne = false;
};

// Shows the help text stored under a key: a detached editor loads it, its box runs modally, and the modal
// result of the button that closed it is answered (0 for an empty key, or for a text without a box); the
// editor goes with its box. ETexteAideIntrouvable, before any box is made, when the key has no readable text.
int32_t ExecuterEditeurTraduction(const std::string& cle, TQxbsSkinData* skin);

// The same, a text that cannot be shown being said in a message box (0 then).
int32_t AfficherTexteAide(const std::string& cle, TQxbsSkinData* skin);

// Installs AfficherTexteAide as the help of the banners and rounded forms.
// `skin` gives the skin data the boxes take (may be empty).
void InscrireQxCadreTraductionEditeur(std::function<TQxbsSkinData*()> skin);
