#include "framework/base/ServiceTarvesk.h"

#include <algorithm>
#include <array>

const TypeEventId EvtServiceEnAttente = TObjetAbonnant::NouvelEvenement();
const TypeEventId EvtServiceExecute = TObjetAbonnant::NouvelEvenement();

// --- TServiceTarvesk --------------------------------------------------------------------------

TServiceTarvesk::TServiceTarvesk(std::string nom, uint8_t niveau) : Nom(std::move(nom)), Niveau(niveau)
{
}

TServiceTarvesk::~TServiceTarvesk()
{
    EnAttente = false;
    TServicesApplication::Desinscrire(this);
}

void TServiceTarvesk::Terminer() noexcept
{
    try {
        Traiter();
    } catch (...) {
        // A destructor cannot pass the failure on; the service goes all the same.
    }
    EnAttente = false;
}

void TServiceTarvesk::SetEnAttente(bool valeur)
{
    if (valeur == EnAttente)
        return;
    EnAttente = valeur;
    Notifier(EvtServiceEnAttente, nullptr);
}

TObject* TServiceTarvesk::Traiter()
{
    if (!EnAttente || EnCours)
        return nullptr;
    // The running flag goes down however the job ends: a job that throws must not leave the
    // service stuck as running, which would stop it for good.
    struct Garde {
        bool& Drapeau;
        ~Garde() { Drapeau = false; }
    } garde{EnCours};
    EnCours = true;
    TObject* resultat = Executer();
    if (resultat != nullptr)
        Notifier(EvtServiceExecute, resultat);
    return resultat;
}

void* TServiceTarvesk::ObtenirInterface(const TGUID& iid)
{
    if (iid == IService::IID)
        return static_cast<IService*>(this);
    return TObjetAbonnant::ObtenirInterface(iid);
}

// --- TServicesApplication ---------------------------------------------------------------------

namespace {

bool Initialise = false;
std::array<std::vector<IService*>, 3>* Niveaux = nullptr;

} // namespace

bool TServicesApplication::Enregistrer(IService* service)
{
    const uint8_t niveau = service->GetNiveau();
    if (niveau > 2)
        return false;
    if (!Initialise) {
        InscrireClasseFinalisable(&TServicesApplication::Finaliser);
        Niveaux = new std::array<std::vector<IService*>, 3>();
        Initialise = true;
    }
    for (uint8_t n = 0; n < 3; ++n) {
        if (n == niveau)
            continue;
        auto& liste = (*Niveaux)[n];
        liste.erase(std::remove(liste.begin(), liste.end(), service), liste.end());
    }
    auto& liste = (*Niveaux)[niveau];
    if (std::find(liste.begin(), liste.end(), service) != liste.end())
        return false;
    liste.push_back(service);
    service->SetEnAttente(true);
    return true;
}

void TServicesApplication::TraiterServices()
{
    if (!Initialise)
        return;
    for (size_t n = 0; n < 3; ++n) {
        const size_t nombre = (*Niveaux)[n].size();
        // A service freed meanwhile leaves the list, hence the second bound.
        for (size_t i = 0; i < nombre && Niveaux != nullptr && i < (*Niveaux)[n].size(); ++i)
            (*Niveaux)[n][i]->Traiter();
        if (Niveaux == nullptr)
            return;
    }
}

void TServicesApplication::AnnulerServices()
{
    if (!Initialise)
        return;
    for (size_t n = 0; n < 3; ++n) {
        const size_t nombre = (*Niveaux)[n].size();
        for (size_t i = 0; i < nombre && Niveaux != nullptr && i < (*Niveaux)[n].size(); ++i)
            (*Niveaux)[n][i]->SetEnAttente(false);
        if (Niveaux == nullptr)
            return;
    }
}

void TServicesApplication::Finaliser()
{
    delete Niveaux;
    Niveaux = nullptr;
    Initialise = false;
}

void TServicesApplication::Desinscrire(IService* service)
{
    if (Niveaux == nullptr)
        return;
    for (auto& liste : *Niveaux)
        liste.erase(std::remove(liste.begin(), liste.end(), service), liste.end());
}

bool TServicesApplication::EstEnregistre(const IService* service)
{
    if (Niveaux == nullptr)
        return false;
    for (auto& liste : *Niveaux)
        if (std::find(liste.begin(), liste.end(), service) != liste.end())
            return true;
    return false;
}

// --- ListeObjetsIndexee -----------------------------------------------------------------------

bool ListeObjetsIndexee::Ajouter(TObject* o)
{
    if (o == nullptr || !Positions.emplace(o, Entrees.size()).second)
        return false;
    Entrees.push_back(o);
    return true;
}

bool ListeObjetsIndexee::Retirer(TObject* o)
{
    auto it = Positions.find(o);
    if (it == Positions.end())
        return false;
    Entrees[it->second] = nullptr;
    Positions.erase(it);
    const size_t trous = Entrees.size() - Tete - Positions.size();
    if (trous > 64 && trous > Positions.size())
        Tasser();
    return true;
}

int32_t ListeObjetsIndexee::Indice(const TObject* o) const
{
    auto it = Positions.find(const_cast<TObject*>(o));
    if (it == Positions.end())
        return -1;
    int32_t n = 0;
    for (size_t i = Tete; i < it->second; ++i)
        if (Entrees[i] != nullptr)
            ++n;
    return n;
}

TObject* ListeObjetsIndexee::ExtrairePremier()
{
    while (Tete < Entrees.size() && Entrees[Tete] == nullptr)
        ++Tete;
    if (Tete >= Entrees.size()) {
        Entrees.clear();
        Tete = 0;
        return nullptr;
    }
    TObject* o = Entrees[Tete];
    Entrees[Tete++] = nullptr;
    Positions.erase(o);
    if (Positions.empty()) {
        Entrees.clear();
        Tete = 0;
    }
    return o;
}

TObject* ListeObjetsIndexee::ExtraireDernier()
{
    while (Entrees.size() > Tete && Entrees.back() == nullptr)
        Entrees.pop_back();
    if (Entrees.size() <= Tete) {
        Entrees.clear();
        Tete = 0;
        return nullptr;
    }
    TObject* o = Entrees.back();
    Entrees.pop_back();
    Positions.erase(o);
    return o;
}

void ListeObjetsIndexee::Tasser()
{
    size_t j = 0;
    for (size_t i = Tete; i < Entrees.size(); ++i) {
        if (Entrees[i] == nullptr)
            continue;
        Entrees[j] = Entrees[i];
        Positions[Entrees[j]] = j;
        ++j;
    }
    Entrees.resize(j);
    Tete = 0;
}

// --- TServiceObjets ---------------------------------------------------------------------------

TServiceObjets::TServiceObjets(std::string nom, uint8_t niveau, bool libererObjets,
                               const TClasseService<TServiceObjets>* app)
    : TServiceTarvesk(std::move(nom), niveau), LibererObjets(libererObjets), FApp(app)
{
}

TServiceObjets::~TServiceObjets()
{
    // The objects still held go, the last handed first; one of them may take itself back or hand
    // over another on its way out.
    if (LibererObjets)
        while (TObject* o = Objets.ExtraireDernier())
            delete o;
    if (FApp != nullptr && FApp->Service() == this)
        FApp->FixerService(nullptr);
}

bool TServiceObjets::Ajouter(TObject* objet)
{
    return Objets.Ajouter(objet);
}

bool TServiceObjets::Retirer(TObject* objet)
{
    return Objets.Retirer(objet);
}

// --- TServiceInterfaces -----------------------------------------------------------------------

TServiceInterfaces::TServiceInterfaces(std::string nom, uint8_t niveau, const TClasseService<TServiceInterfaces>* app)
    : TServiceTarvesk(std::move(nom), niveau), FApp(app)
{
}

TServiceInterfaces::~TServiceInterfaces()
{
    Interfaces.clear();
    if (FApp != nullptr && FApp->Service() == this)
        FApp->FixerService(nullptr);
}

bool TServiceInterfaces::Ajouter(IInterface* element)
{
    if (element == nullptr || std::find(Interfaces.begin(), Interfaces.end(), element) != Interfaces.end())
        return false;
    Interfaces.push_back(element);
    return true;
}

bool TServiceInterfaces::Retirer(IInterface* element)
{
    auto it = std::find(Interfaces.begin(), Interfaces.end(), element);
    if (it == Interfaces.end())
        return false;
    Interfaces.erase(it);
    return true;
}
