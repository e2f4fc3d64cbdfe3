/*
 * Implements an owning tree whose links run both ways: each parent lists its children and each
 * child points to its parent. Adding and removing nodes keep the two sides in step, and
 * FixerParent is the virtual step where a temporary node also changes owner between collector and
 * parent. Reading rebuilds the children through the same adding path, from the count and objects
 * that writing produced.
 */
#include "framework/base/Arbre.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"
#include "framework/base/TraiterInstance.h"

TArbre::TArbre() : FFils(std::make_unique<TListeObjetsInterfacable>(true))
{
}

TArbre::~TArbre()
{
    if (FParent != nullptr && FParent->FFils != nullptr)
        FParent->FFils->Extract(this);
    LibererFils();
}

void TArbre::LibererFils()
{
    // Last first; each child is taken out before it goes so that it does not look for us.
    while (FFils->Count() > 0) {
        auto* fils = static_cast<TArbre*>(FFils->Item(FFils->Count() - 1));
        FFils->Extract(fils);
        // The field is cleared directly, not through FixerParent, which would hand a temporary
        // node back to the collector just before its deletion.
        fils->FParent = nullptr;
        delete fils;
    }
}

void* TArbre::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    return TCustomSerializable::ObtenirInterface(iid);
}

void TArbre::FixerParent(TArbre* parent)
{
    FParent = parent;
}

bool TArbre::Contient(const TArbre* noeud) const
{
    for (const TArbre* n = noeud; n != nullptr; n = n->FParent)
        if (n == this)
            return true;
    return false;
}

int32_t TArbre::AjouterFils(TArbre* noeud)
{
    // A node added to itself would be its own parent.
    if (noeud == nullptr || noeud == this || noeud->FParent == this)
        return -1;
    // With P > A > B > C, C.AjouterFils(A) takes C out of B and puts it under P; A then leaves P
    // and joins C, giving P > C > A > B.
    if (noeud->Contient(this)) {
        // This node moves up into the place of its ancestor, so no cycle forms.
        if (FParent != nullptr)
            FParent->RetirerFils(this);
        if (noeud->FParent != nullptr)
            noeud->FParent->AjouterFils(this);
    }
    if (noeud->FParent != nullptr)
        noeud->FParent->RetirerFils(noeud);
    noeud->FixerParent(this);
    return FFils->Add(noeud);
}

bool TArbre::RetirerFils(TArbre* noeud)
{
    // Contient also accepts this node itself, which then leaves its own parent; a root gives true
    // with nothing changed.
    if (noeud == nullptr || !Contient(noeud))
        return false;
    if (noeud->FParent != nullptr) {
        // The direct parent's list is the one to change, since the node may lie several levels
        // down.
        noeud->FParent->FFils->Extract(noeud);
        noeud->FixerParent(nullptr);
    }
    return true;
}

std::string TArbre::TracerFils(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    std::string texte;
    for (int32_t i = 0; i < FFils->Count(); ++i)
        texte += FilsA(i)->Tracer(detail, traceur);
    return texte;
}

int32_t TArbre::Parcourir(TCustomTraiterInstance& traitement)
{
    for (int32_t i = 0; i < FFils->Count(); ++i) {
        int32_t resultat = traitement.Traiter(FFils->Item(i));
        if (resultat != 0)
            return resultat;
    }
    return 0;
}

void TArbre::Ecrire(IFormatter& formatter, TClassRef format)
{
    formatter.EcrireEntier(FFils->Count());
    for (int32_t i = 0; i < FFils->Count(); ++i)
        formatter.EcrireObjet(FFils->Item(i), format);
}

void TArbre::Lire(IFormatter& formatter, TClassRef format)
{
    LibererFils();
    int32_t nombre = 0;
    // A short count raises after the old children were freed, so the node is then left without
    // children.
    if (formatter.LireEntier(nombre) < 4)
        throw EReadError(TexteErreurLectureFlux());
    // Each child takes bytes of the stream or raises: a huge count cannot loop for long.
    for (int32_t i = 0; i < nombre; ++i) {
        // The pointer keeps ownership until AjouterFils accepts the child; a refused one is freed
        // at the end of the pass.
        std::unique_ptr<TArbre> fils = LireObjetDe<TArbre>(formatter, format);
        if (fils != nullptr && AjouterFils(fils.get()) >= 0)
            fils.release();
    }
}

TArbreTemporaire::TArbreTemporaire()
{
    AjouterAuRamasseMiettes();
}

TArbreTemporaire::~TArbreTemporaire()
{
    // Without this the collector would keep a pointer to a destroyed node.
    RetirerDuRamasseMiettes();
}

void* TArbreTemporaire::ObtenirInterface(const TGUID& iid)
{
    // ITemporaire is a second base whose address can differ from the node's, so the cast must come
    // before the conversion to void*.
    if (iid == ITemporaire::IID)
        return static_cast<ITemporaire*>(this);
    return TArbre::ObtenirInterface(iid);
}

void TArbreTemporaire::FixerParent(TArbre* parent)
{
    if (parent != nullptr)
        RetirerDuRamasseMiettes();
    else
        AjouterAuRamasseMiettes();
    TArbre::FixerParent(parent);
}

void TArbreTemporaire::AjouterAuRamasseMiettes()
{
    TRamasseMiettes::Ajouter(this);
}

void TArbreTemporaire::RetirerDuRamasseMiettes()
{
    TRamasseMiettes::Retirer(this);
}

bool TArbreTemporaire::DansRamasseMiettes()
{
    return TRamasseMiettes::Contient(this);
}

void InscrireClassesArbre()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TArbre>();
    InscrireClasse<TArbreTemporaire>();
}
