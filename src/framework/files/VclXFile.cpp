/*
 * Holds the open files and reaches them by number, adding, removing, reading and writing through
 * one bounds check. The handlers set on the container are kept in its fields and copied into the
 * files, both those already held and those added later. The current index and the count of active
 * files are adjusted along with the list, so changes should pass through these methods.
 */
#include "framework/files/VclXFile.h"

// The loop fixes the order of destruction, which the vector's own destructor does not promise.
TMultiFichier::~TMultiFichier()
{
    // First to last.
    for (auto& f : FFichiers)
        f.reset();
}

// The other accessors rely on the null returned here: reads then give an empty string or false,
// and writes do nothing.
TFichier* TMultiFichier::Fichier(uint32_t numero) const
{
    return numero < FFichiers.size() ? FFichiers[numero].get() : nullptr;
}

void TMultiFichier::Ajouter()
{
    auto f = std::make_unique<TFichier>(this);
    f->OnCharge = FSurChargement;
    f->OnModifie = FSurModificationBase;
    f->OnNomFichier = FSurNomFichier;
    // Read before the move below, which leaves f null.
    bool actif = f->Active();
    FFichiers.push_back(std::move(f));
    if (FCourant == -1)
        FCourant = 0;
    // Raised once the file is in the list, so the handler can already reach it by this number: the
    // third file added is announced as 2.
    if (SurAjouterBase)
        SurAjouterBase(static_cast<uint32_t>(FFichiers.size() - 1));
    if (actif)
        ++FActifs;
}

int32_t TMultiFichier::Enlever(uint32_t numero)
{
    if (FFichiers.empty())
        return EnleverAucunFichier;
    if (numero >= FFichiers.size())
        return EnleverNumeroInvalide;
    // The handler runs while the file is still in the list and still has its state and number.
    if (SurEnleverBase)
        SurEnleverBase(numero);
    TFichier* f = FFichiers[numero].get();
    if (f->Active())
        --FActifs;
    // Unloading before the erase lets OnCharge, and OnModifie if the file was modified, fire on a
    // live object.
    f->SetCharge(false);
    // Removing the current base leaves the number unchanged: it then designates the next base.
    if (FCourant != -1 && static_cast<int64_t>(numero) < FCourant)
        --FCourant;
    FFichiers.erase(FFichiers.begin() + numero);
    return EnleverOk;
}

int32_t EnleverBase(TMultiFichier* composant, uint32_t numero)
{
    return composant == nullptr ? TMultiFichier::EnleverSansComposant : composant->Enlever(numero);
}

std::string TMultiFichier::LireNomFichier(uint32_t numero) const
{
    TFichier* f = Fichier(numero);
    return f != nullptr ? f->NomFichier() : std::string();
}

std::string TMultiFichier::LireRepertoire(uint32_t numero) const
{
    TFichier* f = Fichier(numero);
    return f != nullptr ? f->Repertoire() : std::string();
}

bool TMultiFichier::LireCharge(uint32_t numero) const
{
    TFichier* f = Fichier(numero);
    return f != nullptr && f->Charge();
}

bool TMultiFichier::LireModifie(uint32_t numero) const
{
    TFichier* f = Fichier(numero);
    return f != nullptr && f->Modifie();
}

void TMultiFichier::EcrireNomFichier(uint32_t numero, std::string_view v)
{
    if (TFichier* f = Fichier(numero))
        f->SetNomFichier(v);
}

void TMultiFichier::EcrireRepertoire(uint32_t numero, std::string_view v)
{
    if (TFichier* f = Fichier(numero))
        f->SetRepertoire(v);
}

void TMultiFichier::EcrireCharge(uint32_t numero, bool v)
{
    if (TFichier* f = Fichier(numero))
        f->SetCharge(v);
}

void TMultiFichier::EcrireModifie(uint32_t numero, bool v)
{
    if (TFichier* f = Fichier(numero))
        f->SetModifie(v);
}

void TMultiFichier::EcrireActive(uint32_t numero, bool v)
{
    // An unchanged flag returns early, otherwise activating twice would count the file twice.
    // TFichier::SetActive alone does not touch FActifs.
    TFichier* f = Fichier(numero);
    if (f == nullptr || f->Active() == v)
        return;
    f->SetActive(v);
    FActifs += v ? 1 : -1;
}

void TMultiFichier::SetSurChargement(TNotifyEvent e)
{
    // The field keeps the handler for files that Ajouter creates later; the loop updates those
    // already held.
    FSurChargement = std::move(e);
    for (auto& f : FFichiers)
        f->OnCharge = FSurChargement;
}

void TMultiFichier::SetSurModificationBase(TNotifyEvent e)
{
    FSurModificationBase = std::move(e);
    for (auto& f : FFichiers)
        f->OnModifie = FSurModificationBase;
}

void TMultiFichier::SetSurNomFichier(TNotifyEvent e)
{
    FSurNomFichier = std::move(e);
    for (auto& f : FFichiers)
        f->OnNomFichier = FSurNomFichier;
}
