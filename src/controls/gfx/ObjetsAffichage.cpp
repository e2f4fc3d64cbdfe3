/*
 * Holds the tree of groups, tabs and displays: a collection owns its objects, and an object may
 * own a sub-collection whose owner it is, so paths, access and colours are found by climbing
 * through Parent. Each collection remembers one current object, and following these from the top
 * gives the current chain. Activer moves that chain and calls the handlers on the way; MettreAJour
 * goes down the tree to let objects refresh their flags. The typed collections add casts over the
 * common search methods, and displays also manage a picture, owned or shared, from which their
 * icon is cut.
 */
#include "controls/gfx/ObjetsAffichage.h"

#include "controls/gfx/ImagesRessources.h"
#include "framework/base/ChaineUnicode.h"

#include <QtGui/QImage>

#include <algorithm>

bool ActivationSansControle = false;

// Leading and repeated separators are skipped before each token, and one separator is consumed
// after it. With '.', "a..b" gives "a" and "b", and "a." gives "a"; "a.." gives "a" and an empty
// token, because the second point is skipped with nothing left behind it. An empty text gives no
// token.
std::vector<std::string> DecouperTexte(const std::string& texte, char separateur)
{
    std::vector<std::string> jetons;
    const size_t n = texte.size();
    size_t i = 0;
    while (i < n) {
        while (i < n && texte[i] == separateur) {
            ++i;
        }
        const size_t debut = i;
        while (i < n && texte[i] != separateur) {
            ++i;
        }
        jetons.push_back(texte.substr(debut, i - debut));
        ++i;
    }
    return jetons;
}

namespace {

// Ignores case, so "Grille" and "GRILLE" cannot both enter one collection.
bool MemeIdentifiantAffichage(const std::string& a, const std::string& b)
{
    return MajusculesLocales(a) == MajusculesLocales(b);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

TCollectionAffichage::TCollectionAffichage(TObjetAffichage* proprietaire) : FProprietaire(proprietaire) {}

TCollectionAffichage::~TCollectionAffichage()
{
    // Cleared before the objects go, so that nothing run by their destructors finds a current
    // object already freed.
    FCourant = nullptr;
    FElements.clear();
}

// Also called from the constructor of TObjetAffichage, when the derived part of the object does
// not exist yet: nothing here may rely on more than its identifier. On success the collection's
// unique_ptr takes the raw pointer, so the object must have been made with new.
int32_t TCollectionAffichage::Ajouter(TObjetAffichage* objet)
{
    if (objet == nullptr || ParNom(objet->Identifiant()) != nullptr) {
        return -1;
    }
    FElements.emplace_back(objet);
    objet->FCollection = this;
    return static_cast<int32_t>(FElements.size()) - 1;
}

TObjetAffichage* TCollectionAffichage::Element(int32_t index) const
{
    return index >= 0 && index < Nombre() ? FElements[static_cast<size_t>(index)].get() : nullptr;
}

TObjetAffichage* TCollectionAffichage::ParNom(const std::string& nom) const
{
    for (const auto& objet : FElements) {
        if (MemeIdentifiantAffichage(objet->Identifiant(), nom)) {
            return objet.get();
        }
    }
    return nullptr;
}

int32_t TCollectionAffichage::IndexDe(const TObjetAffichage* objet) const
{
    for (size_t i = 0; i < FElements.size(); ++i) {
        if (FElements[i].get() == objet) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t TCollectionAffichage::NombreVisibles() const
{
    return static_cast<int32_t>(
        std::count_if(FElements.begin(), FElements.end(), [](const auto& objet) { return objet->Visible; }));
}

// `change` is reset first, then gathers the answers; each handler gets its own flag so that it
// cannot erase an earlier true. The flags are tested after the handler, which may just have
// changed them. A handler must not add objects to this collection, since that could invalidate the
// running loop.
void TCollectionAffichage::MettreAJour(void* contexte, bool& change)
{
    change = false;
    for (const auto& objet : FElements) {
        if (objet->OnMiseAJour) {
            bool local = false;
            objet->OnMiseAJour(contexte, objet.get(), local);
            change = change || local;
        }
        if (objet->Visible && objet->Actif && objet->SousObjets() != nullptr) {
            bool local = false;
            objet->SousObjets()->MettreAJour(contexte, local);
            change = change || local;
        }
    }
}

std::string TCollectionAffichage::JoindreNoms(const std::string& premier, const std::string& second)
{
    // An identifier must hold no point of its own, or DecouperChemin would cut it in two.
    return premier + "." + second;
}

std::vector<std::string> TCollectionAffichage::DecouperChemin(const std::string& chemin)
{
    return DecouperTexte(chemin, '.');
}

bool TCollectionAffichage::DansListe(const std::string& texte, const std::vector<std::string>& liste)
{
    return std::find(liste.begin(), liste.end(), texte) != liste.end();
}

// ---------------------------------------------------------------------------------------------------------------

TObjetAffichage::TObjetAffichage(std::string identifiant) : FIdentifiant(std::move(identifiant)) {}

TObjetAffichage::TObjetAffichage(TCollectionAffichage* collection, std::string identifiant)
    : FIdentifiant(std::move(identifiant))
{
    if (collection != nullptr) {
        collection->Ajouter(this);
    }
}

// The object does not withdraw from its collection: once accepted there it must be deleted by the
// collection alone, or it would be freed twice.
TObjetAffichage::~TObjetAffichage() = default;

int32_t TObjetAffichage::Index() const
{
    return FCollection != nullptr ? FCollection->IndexDe(this) : -1;
}

// Takes the hidden objects before this one off its index: third after one visible and one hidden
// object, it answers 2 - 1 = 1. A hidden object gets the place it would take if shown.
int32_t TObjetAffichage::IndexVisible() const
{
    const int32_t index = Index();
    if (index < 0) {
        return -1;
    }
    int32_t caches = 0;
    for (int32_t i = 0; i < index; ++i) {
        caches += FCollection->Element(i)->Visible ? 0 : 1;
    }
    return index - caches;
}

bool TObjetAffichage::EstCourant() const
{
    return FCollection != nullptr && FCollection->Courant() == this;
}

// One hidden or disabled ancestor is enough to make the object inaccessible, whatever its own
// flags.
bool TObjetAffichage::EstAccessible() const
{
    for (const TObjetAffichage* objet = this; objet != nullptr; objet = objet->Parent()) {
        if (!objet->Visible || !objet->Actif) {
            return false;
        }
    }
    return true;
}

// Built from the top down by recursion: display GRILLE in tab PROF of group ABS gives
// "ABS.PROF.GRILLE". An object outside any collection answers its bare identifier.
std::string TObjetAffichage::Chemin() const
{
    const TObjetAffichage* parent = Parent();
    return parent != nullptr ? TCollectionAffichage::JoindreNoms(parent->Chemin(), FIdentifiant) : FIdentifiant;
}

TObjetAffichage* TObjetAffichage::Parent() const
{
    return FCollection != nullptr ? FCollection->Proprietaire() : nullptr;
}

TObjetAffichage* TObjetAffichage::PremierAutreAccessible() const
{
    if (FCollection == nullptr) {
        return nullptr;
    }
    for (const auto& objet : FCollection->FElements) {
        if (objet.get() != this && objet->Actif && objet->Visible) {
            return objet.get();
        }
    }
    return nullptr;
}

// Siblings count only if the parent itself is visible and active. Otherwise, or when none fits,
// the search starts again from the parent, so a display may get another tab or group as its
// answer. At the top level it ends with nil if no sibling fits.
TObjetAffichage* TObjetAffichage::AutreAccessible() const
{
    const TObjetAffichage* parent = Parent();
    if (parent == nullptr) {
        return PremierAutreAccessible();
    }
    if (parent->Visible && parent->Actif) {
        if (TObjetAffichage* autre = PremierAutreAccessible()) {
            return autre;
        }
    }
    return parent->AutreAccessible();
}

// Follows the current chain downwards from this object. The current objects are left in place, so
// a later activation finds the same tab and display again.
void TObjetAffichage::DesactiverAvecEnfants(bool drapeau)
{
    for (TObjetAffichage* objet = this; objet != nullptr;
         objet = objet->SousObjets() != nullptr ? objet->SousObjets()->Courant() : nullptr) {
        if (objet->OnDesactivation) {
            objet->OnDesactivation(objet, drapeau);
        }
    }
}

bool TObjetAffichage::Activer(bool avecParents, bool effectif)
{
    std::vector<TObjetAffichage*> chaine{this};
    if (avecParents) {
        for (TObjetAffichage* parent = Parent(); parent != nullptr; parent = parent->Parent()) {
            chaine.push_back(parent);
        }
    }
    // Parents come first from here on, so a handler runs after those of its ancestors.
    std::reverse(chaine.begin(), chaine.end());

    // Every veto is asked before anything changes, which lets a refusal leave the current objects
    // as they were. With ActivationSansControle set, the veto handlers are not even called.
    if (!ActivationSansControle) {
        for (TObjetAffichage* objet : chaine) {
            if (objet->OnAvantActivation) {
                bool accepte = true;
                objet->OnAvantActivation(objet, effectif, accepte);
                if (!accepte) {
                    return false;
                }
            }
        }
    }

    for (size_t i = 0; i < chaine.size(); ++i) {
        TObjetAffichage* objet = chaine[i];
        if (TCollectionAffichage* collection = objet->FCollection) {
            if (TObjetAffichage* precedent = collection->Courant()) {
                // The previous object may be this same one, which is then deactivated before being
                // activated again. Only the first link passes `effectif` on. If ABS.PROF.GRILLE is
                // current and another display of PROF is activated with its parents, GRILLE is
                // told three times: through ABS with `effectif`, then through PROF and by itself
                // with false.
                precedent->DesactiverAvecEnfants(i == 0 ? effectif : false);
            }
            collection->FCourant = objet;
        }
        if (objet->OnActivation) {
            objet->OnActivation(objet, effectif, objet == this);
        }
    }

    // The objects already current below this one become active with it. They are neither asked for
    // a veto nor deactivated first, and their last argument is false because they were not the one
    // requested.
    for (TObjetAffichage* enfant = SousObjets() != nullptr ? SousObjets()->Courant() : nullptr; enfant != nullptr;
         enfant = enfant->SousObjets() != nullptr ? enfant->SousObjets()->Courant() : nullptr) {
        if (enfant->OnActivation) {
            enfant->OnActivation(enfant, effectif, false);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------------

TGroupeDeTravail* TGroupesDeTravail::Groupe(int32_t index) const
{
    // The cast gives nil for an index out of range as well as for an object of another type; the
    // other typed getters work the same way.
    return dynamic_cast<TGroupeDeTravail*>(Element(index));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeParNom(const std::string& nom) const
{
    return dynamic_cast<TGroupeDeTravail*>(ParNom(nom));
}

TGroupeDeTravail* TGroupesDeTravail::GroupeCourant() const
{
    return dynamic_cast<TGroupeDeTravail*>(Courant());
}

TOnglet* TGroupesDeTravail::OngletParChemin(const std::string& chemin) const
{
    const std::vector<std::string> parties = DecouperChemin(chemin);
    if (parties.size() < 2) {
        return nullptr;
    }
    const TGroupeDeTravail* groupe = GroupeParNom(parties[0]);
    return groupe != nullptr && groupe->Onglets() != nullptr ? groupe->Onglets()->OngletParNom(parties[1]) : nullptr;
}

// An empty tab drops the display too: "ABS", "" and "GRILLE" give "ABS".
std::string TGroupesDeTravail::CheminAffichage(const std::string& groupe, const std::string& onglet,
                                               const std::string& affichage)
{
    if (onglet.empty()) {
        return groupe;
    }
    const std::string cheminOnglet = JoindreNoms(groupe, onglet);
    return affichage.empty() ? cheminOnglet : JoindreNoms(cheminOnglet, affichage);
}

TOnglet* TOnglets::Onglet(int32_t index) const
{
    return dynamic_cast<TOnglet*>(Element(index));
}

TOnglet* TOnglets::OngletParNom(const std::string& nom) const
{
    return dynamic_cast<TOnglet*>(ParNom(nom));
}

TOnglet* TOnglets::OngletCourant() const
{
    return dynamic_cast<TOnglet*>(Courant());
}

TAffichage* TAffichages::Affichage(int32_t index) const
{
    return dynamic_cast<TAffichage*>(Element(index));
}

TAffichage* TAffichages::AffichageParNom(const std::string& nom) const
{
    return dynamic_cast<TAffichage*>(ParNom(nom));
}

TAffichage* TAffichages::AffichageCourant() const
{
    return dynamic_cast<TAffichage*>(Courant());
}

// ---------------------------------------------------------------------------------------------------------------

TGroupeDeTravail::TGroupeDeTravail(TCollectionAffichage* collection, std::string identifiant)
    : TObjetAffichage(collection, std::move(identifiant))
{
    // The base constructor has already offered this object to `collection`, so its sub-collection
    // appears only after that. Passing `this` as owner is what lets the tabs find their group
    // through Parent.
    FSousObjets = std::make_unique<TOnglets>(this);
}

TOnglets* TGroupeDeTravail::Onglets() const
{
    return static_cast<TOnglets*>(FSousObjets.get());
}

TOnglet::TOnglet(TCollectionAffichage* collection, std::string identifiant)
    : TObjetAffichage(collection, std::move(identifiant))
{
    FSousObjets = std::make_unique<TAffichages>(this);
}

TGroupeDeTravail* TOnglet::GroupeDeTravail() const
{
    return dynamic_cast<TGroupeDeTravail*>(Parent());
}

TAffichages* TOnglet::Affichages() const
{
    return static_cast<TAffichages*>(FSousObjets.get());
}

// The set is asked of the group at each call through the virtual JeuxCouleurs, so a group that
// answers another set recolours its tabs with no further step. The fixed values serve a tab that
// has no group.
TColor TOnglet::CouleurActive() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravail();
    return groupe != nullptr ? groupe->JeuxCouleurs().Couleurs[3] : 0;
}

TColor TOnglet::CouleurClaire() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravail();
    return groupe != nullptr ? groupe->JeuxCouleurs().Couleurs[3] : clBtnFace;
}

TColor TOnglet::CouleurSelection() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravail();
    return groupe != nullptr ? groupe->JeuxCouleurs().Couleurs[5] : clHighlight;
}

TColor TOnglet::CouleurBordure() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravail();
    return groupe != nullptr ? groupe->JeuxCouleurs().Couleurs[0] : clHighlight;
}

// ---------------------------------------------------------------------------------------------------------------

TAffichage::TAffichage(TCollectionAffichage* collection, std::string identifiant, bool imagePropre)
    : TObjetAffichage(collection, std::move(identifiant)), FImagePropre(imagePropre)
{
    if (FImagePropre) {
        FImage = new QImage();
    }
}

TAffichage::~TAffichage()
{
    LibererImage();
}

// Deletes only an owned picture but clears the pointer in both cases, so a shared one stays its
// owner's to free.
void TAffichage::LibererImage()
{
    if (FImagePropre) {
        delete FImage;
    }
    FImage = nullptr;
}

void TAffichage::AffecterImage(QImage* image)
{
    LibererImage();
    FImagePropre = false;
    FImage = image;
}

// Ownership does not change: if the old picture was owned, the new one will be deleted here too
// and must come from new. Passing the picture already held deletes nothing.
void TAffichage::RemplacerImage(QImage* image)
{
    if (FImagePropre && FImage != image) {
        delete FImage;
    }
    FImage = image;
}

TColor TAffichage::CouleurActive() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravail();
    return groupe != nullptr ? groupe->CouleurActive() : 0;
}

const TIconeAffichage* TAffichage::Icone()
{
    if (FIcone == nullptr) {
        const int32_t h = FImage != nullptr ? FImage->height() : 0;
        // A picture too narrow for its fifth square gives no icon rather than a read outside it.
        if (h <= 0 || FImage->width() < 5 * h) {
            return nullptr;
        }
        QImage fond;
        // Flattened over the transparent colour, so that the see-through parts hold the very
        // colour the icon announces. In a picture 80 wide and 16 high, the copy below starts at x
        // = 4 * 16 = 64. A nil answer is not kept, so a picture given later can still yield an
        // icon.
        DessinerDansBitmap(*FImage, fond, CouleurTransparente);
        FIcone = std::make_unique<TIconeAffichage>();
        FIcone->Image = std::make_unique<QImage>(fond.copy(4 * h, 0, h, h));
        FIcone->Transparent = Transparent;
        FIcone->CouleurTransparente = CouleurTransparente;
    }
    return FIcone.get();
}

TOnglet* TAffichage::Onglet() const
{
    return dynamic_cast<TOnglet*>(Parent());
}

// Nil as soon as one link is missing, in which case NomGroupeDeTravail answers an empty string.
TGroupeDeTravail* TAffichage::GroupeDeTravail() const
{
    const TOnglet* onglet = Onglet();
    return onglet != nullptr ? onglet->GroupeDeTravail() : nullptr;
}

std::string TAffichage::NomOnglet() const
{
    const TOnglet* onglet = Onglet();
    return onglet != nullptr ? onglet->Identifiant() : std::string();
}

std::string TAffichage::CheminOnglet() const
{
    const TOnglet* onglet = Onglet();
    return onglet != nullptr ? onglet->Chemin() : std::string();
}

std::string TAffichage::NomGroupeDeTravail() const
{
    const TGroupeDeTravail* groupe = GroupeDeTravail();
    return groupe != nullptr ? groupe->Identifiant() : std::string();
}

// An exact comparison, unlike ParNom: a display found there as "grille" does not match here if its
// identifier is "GRILLE".
bool TAffichage::CorrespondA(const std::string& groupe, const std::string& onglet, const std::string& affichage) const
{
    return TGroupesDeTravail::CheminAffichage(groupe, onglet, affichage) == Chemin();
}
