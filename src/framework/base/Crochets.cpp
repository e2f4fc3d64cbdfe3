#include "framework/base/Crochets.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

struct StructInscrite {
    std::string Nom;
    crochets::Descripteur Decrire;
};

std::vector<StructInscrite>& Inscrites()
{
    static std::vector<StructInscrite> inscrites;
    return inscrites;
}

// What the registry knows of one member: its value when last seen and who filled it at start.
struct Suivi {
    crochets::EtatMembre Vu;
    std::string RempliPar;
    std::vector<std::string> EnveloppePar;
    std::vector<std::string> EcrasePar;
};

struct UniteOuverte {
    std::string Unite;
    bool Demarrage;
};

struct EtatSuivi {
    std::unordered_map<const void*, Suivi> Membres;
    std::vector<UniteOuverte> Pile;
    // The members each open unit said it wraps.
    std::vector<std::pair<std::string, const void*>> Enveloppes;
};

EtatSuivi& SuiviDesCrochets()
{
    static EtatSuivi registre;
    return registre;
}

std::vector<crochets::EtatMembre> EtatsDe(const StructInscrite& s)
{
    std::vector<crochets::EtatMembre> etats;
    crochets::Description description(etats);
    s.Decrire(description);
    return etats;
}

bool MemeValeur(const crochets::EtatMembre& a, const crochets::EtatMembre& b)
{
    return a.Rempli == b.Rempli && a.Valeur == b.Valeur &&
           (a.Type == b.Type || (a.Type != nullptr && b.Type != nullptr && *a.Type == *b.Type));
}

// What changed since the last look is the work of the innermost unit open, if a start-up runs.
void Observer()
{
    EtatSuivi& r = SuiviDesCrochets();
    const bool enregistrer =
        std::any_of(r.Pile.begin(), r.Pile.end(), [](const UniteOuverte& u) { return u.Demarrage; });
    const std::string unite = r.Pile.empty() ? std::string() : r.Pile.back().Unite;
    // A start-up looks at every member of every struct as each unit opens and ends: one buffer serves every
    // look, rather than a vector grown anew for each struct each time.
    static std::vector<crochets::EtatMembre> etats;
    for (const StructInscrite& s : Inscrites()) {
        etats.clear();
        crochets::Description description(etats);
        s.Decrire(description);
        for (const crochets::EtatMembre& etat : etats) {
            Suivi& suivi = r.Membres[etat.Adresse];
            if (MemeValeur(suivi.Vu, etat))
                continue;
            const bool etaitRempli = suivi.Vu.Rempli;
            suivi.Vu = etat;
            if (!enregistrer)
                continue;
            if (!etat.Rempli) {
                // Emptied: whoever fills it next is its filler.
                suivi.RempliPar.clear();
                continue;
            }
            if (!etaitRempli || suivi.RempliPar.empty()) {
                if (suivi.RempliPar.empty())
                    suivi.RempliPar = unite;
                continue;
            }
            // A list takes entries from several units; a unit may set its own member again.
            if (etat.Liste || unite == suivi.RempliPar)
                continue;
            const bool declare = std::any_of(r.Enveloppes.begin(), r.Enveloppes.end(), [&](const auto& e) {
                return e.first == unite && e.second == etat.Adresse;
            });
            std::vector<std::string>& liste = declare ? suivi.EnveloppePar : suivi.EcrasePar;
            if (std::find(liste.begin(), liste.end(), unite) == liste.end())
                liste.push_back(unite);
        }
    }
}

} // namespace

void crochets::Inscrire(std::string nom, Descripteur descripteur)
{
    // What changed before the struct came is seen first; its members' values now are where they start.
    Observer();
    std::vector<StructInscrite>& inscrites = Inscrites();
    auto it = std::find_if(inscrites.begin(), inscrites.end(), [&](const StructInscrite& s) { return s.Nom == nom; });
    if (it != inscrites.end()) {
        it->Decrire = std::move(descripteur);
    } else {
        inscrites.push_back({std::move(nom), std::move(descripteur)});
        it = std::prev(inscrites.end());
    }
    for (const EtatMembre& etat : EtatsDe(*it))
        SuiviDesCrochets().Membres.try_emplace(etat.Adresse, Suivi{etat, {}, {}, {}});
}

void crochets::Retirer(const std::string& nom)
{
    std::vector<StructInscrite>& inscrites = Inscrites();
    auto it = std::find_if(inscrites.begin(), inscrites.end(), [&](const StructInscrite& s) { return s.Nom == nom; });
    if (it == inscrites.end())
        return;
    for (const EtatMembre& etat : EtatsDe(*it))
        SuiviDesCrochets().Membres.erase(etat.Adresse);
    inscrites.erase(it);
}

std::string crochets::UniteDuFichier(const char* fichier)
{
    std::string chemin = fichier;
    std::replace(chemin.begin(), chemin.end(), '\\', '/');
    size_t debut = std::string::npos;
    for (size_t p = chemin.find("src/"); p != std::string::npos; p = chemin.find("src/", p + 1))
        if (p == 0 || chemin[p - 1] == '/')
            debut = p + 4;
    if (debut != std::string::npos)
        chemin.erase(0, debut);
    const size_t point = chemin.rfind('.');
    if (point != std::string::npos && chemin.find('/', point) == std::string::npos)
        chemin.erase(point);
    return chemin;
}

crochets::TUniteEnCours::TUniteEnCours(const char* fichier, bool demarrage)
{
    Observer();
    SuiviDesCrochets().Pile.push_back({UniteDuFichier(fichier), demarrage});
}

crochets::TUniteEnCours::~TUniteEnCours()
{
    Observer();
    EtatSuivi& r = SuiviDesCrochets();
    const std::string unite = r.Pile.back().Unite;
    r.Pile.pop_back();
    if (std::none_of(r.Pile.begin(), r.Pile.end(), [&](const UniteOuverte& u) { return u.Unite == unite; }))
        std::erase_if(r.Enveloppes, [&](const auto& e) { return e.first == unite; });
}

void crochets::DeclarerEnveloppe(const void* membre)
{
    EtatSuivi& r = SuiviDesCrochets();
    if (!r.Pile.empty())
        r.Enveloppes.emplace_back(r.Pile.back().Unite, membre);
}

std::vector<MembreCrochet> MembresDesCrochetsInscrits()
{
    std::vector<MembreCrochet> membres;
    for (const StructInscrite& s : Inscrites()) {
        crochets::Description description(membres, s.Nom);
        s.Decrire(description);
    }
    const EtatSuivi& r = SuiviDesCrochets();
    for (MembreCrochet& m : membres) {
        auto it = r.Membres.find(m.Adresse);
        if (it == r.Membres.end())
            continue;
        m.RempliPar = it->second.RempliPar;
        m.EnveloppePar = it->second.EnveloppePar;
        m.EcrasePar = it->second.EcrasePar;
    }
    return membres;
}

std::vector<std::string> TypesDesCrochetsInscrits()
{
    std::vector<std::string> types;
    std::vector<MembreCrochet> membres;
    for (const StructInscrite& s : Inscrites()) {
        crochets::Description description(membres, s.Nom);
        types.push_back(s.Decrire(description));
    }
    return types;
}
