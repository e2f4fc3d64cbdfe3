#pragma once

#include "framework/services/QxConstantes.h"
#include "framework/services/UtilitairesCouleur.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class TObjetAffichage;
class TGroupeDeTravail;
class TOnglet;
class TAffichage;

// The main window's tree of workgroups, tabs and displays, without any window: the tab strips show it and
// drive its activation, the rest of the program names a display by its dotted path (ABS.PROF.GRILLE).

// While set, no activation can be vetoed (the main screen sets it while it re-opens the remembered display).
extern bool ActivationSansControle;

// Tokens of the text between runs of the separator; two or more final separators give one last empty token.
std::vector<std::string> DecouperTexte(const std::string& texte, char separateur);

// The context is the caller's; the model never reads it.
using TMiseAJourObjetAffichage = std::function<void(void* contexte, TObjetAffichage* objet, bool& change)>;
using TActivationObjetAffichage = std::function<void(TObjetAffichage* objet, bool effectif, bool demande)>;
using TAvantActivationObjetAffichage = std::function<void(TObjetAffichage* objet, bool effectif, bool& accepte)>;
using TDesactivationObjetAffichage = std::function<void(TObjetAffichage* objet, bool drapeau)>;

// An ordered collection that owns its objects.
class TCollectionAffichage {
public:
    // The owner is the parent object of a sub-collection, nil for the top collection.
    explicit TCollectionAffichage(TObjetAffichage* proprietaire = nullptr);
    virtual ~TCollectionAffichage();
    TCollectionAffichage(const TCollectionAffichage&) = delete;
    TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

    TObjetAffichage* Proprietaire() const { return FProprietaire; }
    TObjetAffichage* Courant() const { return FCourant; }

    // -1 and nothing taken when an object of the same identifier (case ignored) is present: the refused
    // object stays its creator's. Otherwise the collection owns it and answers its index.
    int32_t Ajouter(TObjetAffichage* objet);
    TObjetAffichage* Element(int32_t index) const;
    TObjetAffichage* ParNom(const std::string& nom) const;
    int32_t IndexDe(const TObjetAffichage* objet) const;
    int32_t Nombre() const { return static_cast<int32_t>(FElements.size()); }
    int32_t NombreVisibles() const;
    // No event: the tab controls use it, nil included.
    void FixerCourant(TObjetAffichage* objet) { FCourant = objet; }
    // Lets each object recompute its flags, and descends into the accessible ones.
    void MettreAJour(void* contexte, bool& change);

    static std::string JoindreNoms(const std::string& premier, const std::string& second);
    // Empty for an empty path.
    static std::vector<std::string> DecouperChemin(const std::string& chemin);
    // Exact comparison.
    static bool DansListe(const std::string& texte, const std::vector<std::string>& liste);

private:
    friend class TObjetAffichage;
    TObjetAffichage* FProprietaire;
    TObjetAffichage* FCourant = nullptr;
    std::vector<std::unique_ptr<TObjetAffichage>> FElements;
};

// The icon of a display, with how it is drawn.
struct TIconeAffichage {
    std::unique_ptr<QImage> Image;
    bool Transparent = true;
    TColor CouleurTransparente = 0;
};

class TObjetAffichage {
public:
    explicit TObjetAffichage(std::string identifiant);
    // Added through the collection's `Ajouter`; when refused, the object stays outside (see `Collection`).
    TObjetAffichage(TCollectionAffichage* collection, std::string identifiant);
    virtual ~TObjetAffichage();
    TObjetAffichage(const TObjetAffichage&) = delete;
    TObjetAffichage& operator=(const TObjetAffichage&) = delete;

    TCollectionAffichage* Collection() const { return FCollection; }
    const std::string& Identifiant() const { return FIdentifiant; }
    TCollectionAffichage* SousObjets() const { return FSousObjets.get(); }

    std::string Libelle;
    std::string LibelleCourt;
    std::string Description;
    bool Visible = true;
    bool Actif = true;
    TMiseAJourObjetAffichage OnMiseAJour;
    TActivationObjetAffichage OnActivation;
    TAvantActivationObjetAffichage OnAvantActivation;
    TDesactivationObjetAffichage OnDesactivation;

    // Fill of the object's tab when current or hovered.
    virtual TColor CouleurActive() const = 0;
    // End colour of its drop-down menu.
    virtual TColor CouleurClaire() const { return clBtnFace; }
    // Selection, selection border and separators of its menu.
    virtual TColor CouleurSelection() const { return clHighlight; }
    // Border, bar and check of its menu.
    virtual TColor CouleurBordure() const { return 0; }
    // Beside the object in menus; nil when none.
    virtual const TIconeAffichage* Icone() { return nullptr; }

    int32_t Index() const;
    int32_t IndexVisible() const;
    bool EstCourant() const;
    bool EstAccessible() const;
    std::string Chemin() const;
    TObjetAffichage* Parent() const;
    // Another accessible object to fall back on: a sibling, else one of an ancestor's siblings.
    TObjetAffichage* AutreAccessible() const;
    // False (nothing changed) when a veto refused it.
    bool Activer(bool avecParents, bool effectif);

protected:
    std::unique_ptr<TCollectionAffichage> FSousObjets;

private:
    friend class TCollectionAffichage;
    void DesactiverAvecEnfants(bool drapeau);
    TObjetAffichage* PremierAutreAccessible() const;

    TCollectionAffichage* FCollection = nullptr;
    std::string FIdentifiant;
};

class TGroupesDeTravail : public TCollectionAffichage {
public:
    using TCollectionAffichage::TCollectionAffichage;
    TGroupeDeTravail* Groupe(int32_t index) const;
    TGroupeDeTravail* GroupeParNom(const std::string& nom) const;
    TGroupeDeTravail* GroupeCourant() const;
    // Nil with fewer than two parts; parts after the tab's are ignored.
    TOnglet* OngletParChemin(const std::string& chemin) const;
    static std::string CheminAffichage(const std::string& groupe, const std::string& onglet,
                                       const std::string& affichage);
};

class TOnglets : public TCollectionAffichage {
public:
    using TCollectionAffichage::TCollectionAffichage;
    TOnglet* Onglet(int32_t index) const;
    TOnglet* OngletParNom(const std::string& nom) const;
    TOnglet* OngletCourant() const;
};

class TAffichages : public TCollectionAffichage {
public:
    using TCollectionAffichage::TCollectionAffichage;
    TAffichage* Affichage(int32_t index) const;
    TAffichage* AffichageParNom(const std::string& nom) const;
    TAffichage* AffichageCourant() const;
};

class TGroupeDeTravail : public TObjetAffichage {
public:
    TGroupeDeTravail(TCollectionAffichage* collection, std::string identifiant);

    TColor CouleurActive() const override { return JeuxCouleurs().Couleurs[5]; }
    TColor CouleurClaire() const override { return JeuxCouleurs().Couleurs[3]; }
    TColor CouleurSelection() const override { return JeuxCouleurs().Couleurs[5]; }
    TColor CouleurBordure() const override { return JeuxCouleurs().Couleurs[0]; }
    // The shell answers the grey set while the grey display option is on.
    virtual TJeuxCouleurs JeuxCouleurs() const { return FJeuxCouleurs; }
    void FixerJeuxCouleurs(const TJeuxCouleurs& jeu) { FJeuxCouleurs = jeu; }

    TOnglets* Onglets() const;

private:
    TJeuxCouleurs FJeuxCouleurs;
};

class TOnglet : public TObjetAffichage {
public:
    TOnglet(TCollectionAffichage* collection, std::string identifiant);

    TColor CouleurActive() const override;
    TColor CouleurClaire() const override;
    TColor CouleurSelection() const override;
    TColor CouleurBordure() const override;

    TGroupeDeTravail* GroupeDeTravail() const;
    TAffichages* Affichages() const;
};

class TAffichage : public TObjetAffichage {
public:
    // A display owns an empty picture of its own unless told otherwise (the shell's displays share theirs
    // through `AffecterImage`).
    TAffichage(TCollectionAffichage* collection, std::string identifiant, bool imagePropre = true);
    ~TAffichage() override;

    TColor CouleurActive() const override;
    // Built on first request from the picture's fifth square, then kept; nil without such a picture.
    const TIconeAffichage* Icone() override;

    // A strip of at least five squares of its height.
    QImage* Image() const { return FImage; }
    bool ImagePropre() const { return FImagePropre; }
    bool Transparent = true;
    TColor CouleurTransparente = clFuchsia;

    // A shared picture (may be nil): an owned one is freed first.
    void AffecterImage(QImage* image);
    // Frees an owned picture and keeps the new one as the old was kept.
    void RemplacerImage(QImage* image);

    TOnglet* Onglet() const;
    TGroupeDeTravail* GroupeDeTravail() const;
    std::string NomOnglet() const;
    std::string CheminOnglet() const;
    std::string NomGroupeDeTravail() const;
    // Path comparison, case counting.
    bool CorrespondA(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;

private:
    void LibererImage();

    QImage* FImage = nullptr;
    bool FImagePropre = false;
    std::unique_ptr<TIconeAffichage> FIcone;
};
