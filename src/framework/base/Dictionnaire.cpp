#include "framework/base/Dictionnaire.h"

#include <algorithm>

#include <unicode/ustring.h>

#include "framework/base/EntitesHtml.h"
#include "framework/base/HooksTraduction.h"
#include "framework/base/TableTraductions.h"

namespace {

constexpr std::string_view MarqueCle = "cle=\"";
constexpr std::string_view FinCle = "\">";
constexpr std::string_view FinChaine = "</chaine>";

struct EtatDictionnaire {
    TDictionnaire* Instance = nullptr;
    int32_t Utilisateurs = 0;
    bool Arret = false;
    bool FinaliseurInscrit = false;
    std::vector<std::pair<uint32_t, std::string>> Maps;
};

EtatDictionnaire& EtatDuDictionnaire()
{
    static EtatDictionnaire etat;
    return etat;
}

size_t NumeroLigne(std::string_view texte, size_t position)
{
    return 1 + static_cast<size_t>(std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

bool EstBlancOuControle(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// A key as the table holds it: Windows-1252. Keys are ASCII in practice, which needs no conversion.
std::string CleEn1252(std::string_view cle)
{
    if (std::all_of(cle.begin(), cle.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(cle);
    return Utf8VersWindows1252(cle);
}

bool Utf8Valide(std::string_view s)
{
    if (s.empty())
        return true;
    UErrorCode err = U_ZERO_ERROR;
    int32_t longueur = 0;
    u_strFromUTF8(nullptr, 0, &longueur, s.data(), static_cast<int32_t>(s.size()), &err);
    return err == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(err);
}

} // namespace

// ---- TTraduction

TTraduction::TTraduction() = default;
TTraduction::~TTraduction() = default;
TTraduction::TTraduction(TTraduction&&) noexcept = default;
TTraduction& TTraduction::operator=(TTraduction&&) noexcept = default;

// ---- TTableTraductions

bool TTableTraductions::Ajouter(TTraduction entree)
{
    const std::pair<int32_t, uint32_t> paire{entree.IdRessource, entree.Module};
    const bool sansRessource = paire.first == 0 && paire.second == 0;
    if (!sansRessource && FIndexRessource.count(paire) != 0)
        return false;
    FEntrees.push_back(std::make_unique<TTraduction>(std::move(entree)));
    TTraduction* e = FEntrees.back().get();
    if (sansRessource) {
        if (FPremierSansRessource == nullptr)
            FPremierSansRessource = e;
    } else {
        FIndexRessource.emplace(paire, e);
    }
    FIndexCle.push_back(e);
    FIndexCleAJour = FIndexCleAJour && (FIndexCle.size() < 2 || FIndexCle[FIndexCle.size() - 2]->Cle <= e->Cle);
    return true;
}

TTraduction* TTableTraductions::ChercherParCle(std::string_view cle)
{
    if (!FIndexCleAJour) {
        std::stable_sort(FIndexCle.begin(), FIndexCle.end(),
                         [](const TTraduction* a, const TTraduction* b) { return a->Cle < b->Cle; });
        FIndexCleAJour = true;
    }
    const auto it = std::lower_bound(FIndexCle.begin(), FIndexCle.end(), cle,
                                     [](const TTraduction* a, std::string_view k) { return a->Cle < k; });
    return it != FIndexCle.end() && (*it)->Cle == cle ? *it : nullptr;
}

TTraduction* TTableTraductions::ChercherParIdRessource(int32_t idRessource, uint32_t module)
{
    if (idRessource == 0 && module == 0)
        return FPremierSansRessource;
    const auto it = FIndexRessource.find({idRessource, module});
    return it != FIndexRessource.end() ? it->second : nullptr;
}

bool TTableTraductions::FixerRessource(TTraduction& entree, int32_t idRessource, uint32_t module)
{
    const std::pair<int32_t, uint32_t> ancienne{entree.IdRessource, entree.Module};
    const std::pair<int32_t, uint32_t> nouvelle{idRessource, module};
    if (ancienne == nouvelle)
        return true;
    if (!(idRessource == 0 && module == 0) && FIndexRessource.count(nouvelle) != 0)
        return false;
    if (ancienne.first == 0 && ancienne.second == 0) {
        if (FPremierSansRessource == &entree) {
            FPremierSansRessource = nullptr;
            for (const auto& e : FEntrees)
                if (e.get() != &entree && e->IdRessource == 0 && e->Module == 0) {
                    FPremierSansRessource = e.get();
                    break;
                }
        }
    } else {
        FIndexRessource.erase(ancienne);
    }
    entree.IdRessource = idRessource;
    entree.Module = module;
    if (idRessource == 0 && module == 0) {
        // Keep "first in insertion order" for the pair 0, 0.
        FPremierSansRessource = nullptr;
        for (const auto& e : FEntrees)
            if (e->IdRessource == 0 && e->Module == 0) {
                FPremierSansRessource = e.get();
                break;
            }
    } else {
        FIndexRessource.emplace(nouvelle, &entree);
    }
    return true;
}

// ---- Readers

size_t LireChaines(std::string_view texte, std::string_view nomFichier, TTableTraductions& table,
                   const TJournal& journal)
{
    size_t ajoutees = 0;
    size_t position = 0;
    while (true) {
        const size_t marque = texte.find(MarqueCle, position);
        if (marque == std::string_view::npos)
            break;
        const size_t debutCle = marque + MarqueCle.size();
        const size_t finCle = texte.find(FinCle, debutCle);
        const size_t fermeture = texte.find(FinChaine, debutCle);
        const size_t suivante = texte.find(MarqueCle, debutCle);
        // An entry whose key end or closing tag is missing, or found only in a later entry, ends the
        // reading: what follows cannot be told apart reliably.
        if (finCle == std::string_view::npos || fermeture == std::string_view::npos || finCle > fermeture ||
            suivante < fermeture) {
            if (journal)
                journal("    Entrée de traduction mal formée dans " + std::string(nomFichier) + " à la ligne " +
                        std::to_string(NumeroLigne(texte, marque)) + " : lecture arrêtée");
            break;
        }
        const std::string_view cleLue = texte.substr(debutCle, finCle - debutCle);
        const size_t debutTexte = finCle + FinCle.size();
        std::string texteLu(texte.substr(debutTexte, fermeture - debutTexte));
        position = fermeture + FinChaine.size();

        auto chaine = std::make_unique<TChaineUnicode>();
        chaine->EcrireUTF8(cleLue);
        std::string cle = TNoeudTexteHtml::DesechapperHtml(chaine->LireDansPageDeCode(CodePageWindows1252));
        if (journal && !cle.empty() && (EstBlancOuControle(cle.front()) || EstBlancOuControle(cle.back()))) {
            std::string citee;
            for (char c : cle)
                citee += c == '\'' ? std::string("''") : std::string(1, c);
            journal("    Il y a des espaces en début ou en fin de la clé '" + Windows1252VersUtf8(citee) + "'");
        }
        if (!Utf8Valide(texteLu)) {
            if (journal)
                journal("    Texte qui n'est pas en UTF-8 pour la clé '" + Windows1252VersUtf8(cle) + "' dans " +
                        std::string(nomFichier));
            texteLu = TChaineUnicode::WideToUtf8(TChaineUnicode::Utf8ToWide(texteLu));
        }
        chaine->EcrireUTF8(ConvertirRetoursChariot(TNoeudTexteHtml::DesechapperHtml(texteLu), rcWindows));

        TTraduction entree;
        entree.Cle = std::move(cle);
        entree.ChaineUnicode = std::move(chaine);
        if (table.Ajouter(std::move(entree)))
            ++ajoutees;
    }
    return ajoutees;
}

std::string LireTexteDRC(std::string_view nom, std::string_view texte, size_t& curseur)
{
    const std::string motif = "\t" + std::string(nom) + ",\t\"";
    const size_t p = curseur <= texte.size() ? texte.find(motif, curseur) : std::string_view::npos;
    if (p == std::string_view::npos)
        return {};
    size_t c = p + motif.size();
    std::string r;
    while (true) {
        const size_t barre = texte.find('\\', c);
        const size_t guillemet = texte.find('"', c);
        if (barre == std::string_view::npos || (guillemet != std::string_view::npos && guillemet < barre))
            break;
        r.append(texte.substr(c, barre - c));
        if (barre + 1 < texte.size()) {
            const char e = texte[barre + 1];
            r += e == 'r' ? '\r' : e == 'n' ? '\n' : e;
        }
        c = std::min(barre + 2, texte.size());
    }
    const size_t guillemet = texte.find('"', c);
    const size_t fin = guillemet == std::string_view::npos ? texte.size() : guillemet;
    r.append(texte.substr(c, fin - c));
    curseur = guillemet == std::string_view::npos ? texte.size() : guillemet + 1;
    return ConvertirRetoursChariot(r, rcWindows);
}

bool ChargerDRC(TTableTraductions& table, std::string_view texte, bool signaler, uint32_t module,
                const TJournal& journal)
{
    constexpr std::string_view define = "#define ";
    size_t curseur = 0;
    size_t position = 0;
    while (true) {
        const size_t p = texte.find(define, position);
        if (p == std::string_view::npos)
            return true;
        const size_t debutNom = p + define.size();
        const size_t espace = texte.find(' ', debutNom);
        const std::string_view chiffres =
            espace == std::string_view::npos ? std::string_view() : texte.substr(espace + 1, 5);
        if (chiffres.size() != 5 ||
            !std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            if (journal)
                journal("    Numéro de chaîne de ressource incorrect à la ligne " +
                        std::to_string(NumeroLigne(texte, p)) + " : lecture arrêtée");
            return false;
        }
        const std::string nom(texte.substr(debutNom, espace - debutNom));
        const int32_t numero = std::stoi(std::string(chiffres));
        position = espace + 7;
        if (TTraduction* e = table.ChercherParCle(nom)) {
            table.FixerRessource(*e, numero, module);
            continue;
        }
        if (signaler && journal)
            journal("    Chaîne de ressource inconnue " + nom);
        TTraduction entree;
        entree.Cle = nom;
        entree.IdRessource = numero;
        entree.Module = module;
        entree.ChaineUnicode = std::make_unique<TChaineUnicode>();
        // Maps are written in the system's ANSI page, Windows-1252.
        entree.ChaineUnicode->EcrireDansPageDeCode(CodePageWindows1252, LireTexteDRC(nom, texte, curseur));
        table.Ajouter(std::move(entree));
    }
}

void InscrireMapRessources(uint32_t module, std::string texte)
{
    std::lock_guard lock(VerrouTraduction());
    EtatDuDictionnaire().Maps.emplace_back(module, std::move(texte));
}

std::recursive_mutex& VerrouTraduction()
{
    static std::recursive_mutex verrou;
    return verrou;
}

CrochetsTraduction& CrochetsDeLaTraduction()
{
    static CrochetsTraduction crochets;
    return crochets;
}

TJournal JournalTraduction()
{
    std::lock_guard lock(VerrouTraduction());
    return CrochetsDeLaTraduction().Journal;
}

// ---- TDictionnaire

TDictionnaire::TDictionnaire() : FTable(std::make_unique<TTableTraductions>())
{
    const TJournal journal = JournalTraduction();
    InstallerHooksTraduction(journal);
    FModule = ModuleDeRessourcesProgramme();
    ChargerChaines(FModule, *FTable);
    ChargerTousLesDRC(*FTable);
    TChangementDeLangue::Inscrire(this);
}

TDictionnaire::~TDictionnaire()
{
    TChangementDeLangue::Desinscrire(this);
}

TDictionnaire* TDictionnaire::Acquerir()
{
    std::lock_guard lock(VerrouTraduction());
    EtatDictionnaire& etat = EtatDuDictionnaire();
    if (etat.Instance == nullptr) {
        etat.Instance = new TDictionnaire();
        if (!etat.FinaliseurInscrit) {
            etat.FinaliseurInscrit = true;
            InscrireClasseFinalisable(&TDictionnaire::Terminer);
        }
    }
    ++etat.Utilisateurs;
    return etat.Instance;
}

void TDictionnaire::Relacher()
{
    std::lock_guard lock(VerrouTraduction());
    EtatDictionnaire& etat = EtatDuDictionnaire();
    if (--etat.Utilisateurs == 0 && etat.Arret) {
        delete etat.Instance;
        etat.Instance = nullptr;
    }
}

void TDictionnaire::Terminer()
{
    std::lock_guard lock(VerrouTraduction());
    EtatDictionnaire& etat = EtatDuDictionnaire();
    etat.Arret = true;
    etat.FinaliseurInscrit = false;
    if (etat.Utilisateurs == 0) {
        delete etat.Instance;
        etat.Instance = nullptr;
    }
}

TChaineUnicode* TDictionnaire::ChercherCle(std::string_view cle)
{
    std::lock_guard lock(VerrouTraduction());
    TTraduction* e = FTable->ChercherParCle(cle);
    return e != nullptr ? e->ChaineUnicode.get() : nullptr;
}

TChaineUnicode* TDictionnaire::ChercherIdRessource(int32_t idRessource, uint32_t module)
{
    std::lock_guard lock(VerrouTraduction());
    TTraduction* e = FTable->ChercherParIdRessource(idRessource, module);
    return e != nullptr ? e->ChaineUnicode.get() : nullptr;
}

TFragmentHtml* TDictionnaire::ChercherFragmentHtml(std::string_view cle)
{
    std::lock_guard lock(VerrouTraduction());
    TTraduction* e = FTable->ChercherParCle(cle);
    if (e == nullptr)
        return nullptr;
    if (!e->FragmentHtml) {
        if (!FEntites)
            FEntites = std::make_unique<TEntitesHtml>();
        auto f = std::make_unique<TFragmentHtml>(FEntites.get());
        f->EcrireUTF8(e->ChaineUnicode->LireUTF8());
        e->FragmentHtml = std::move(f);
    }
    return e->FragmentHtml.get();
}

void TDictionnaire::ChargerChaines(THandleModule module, TTableTraductions& table)
{
    const auto fichiers = ChainesDuModule(module);
    if (!fichiers)
        return;
    const TJournal journal = JournalTraduction();
    for (const TFichierChaines& f : *fichiers)
        LireChaines(f.Texte, f.Nom, table, journal);
}

void TDictionnaire::ChargerTousLesDRC(TTableTraductions& table)
{
    const TJournal journal = JournalTraduction();
    for (const auto& [module, texte] : EtatDuDictionnaire().Maps)
        if (!texte.empty())
            ChargerDRC(table, texte, false, module, journal);
}

bool TDictionnaire::PreparerChangementDeLangue(THandleModule module)
{
    std::lock_guard lock(VerrouTraduction());
    auto table = std::make_unique<TTableTraductions>();
    ChargerChaines(module, *table);
    if (table->Nombre() == 0)
        return false;
    ChargerTousLesDRC(*table);
    FTableEnAttente = std::move(table);
    FModuleEnAttente = module;
    return true;
}

void TDictionnaire::AppliquerChangementDeLangue(THandleModule)
{
    std::lock_guard lock(VerrouTraduction());
    if (!FTableEnAttente)
        return;
    FTable = std::move(FTableEnAttente);
    FModule = FModuleEnAttente;
    FModuleEnAttente = 0;
}

void ReinitialiserDictionnaire()
{
    std::lock_guard lock(VerrouTraduction());
    TDictionnaire::Terminer();
    EtatDuDictionnaire().Arret = false;
    ReinitialiserModulesDeLangue();
    ReinitialiserHooksTraduction();
}

// ---- Entry points. The conversion into the asked page caches its result in the shared entry, so it
// runs under the lock too.

std::string TraduireCleFormat(std::string_view cle, std::initializer_list<FormatArg> arguments)
{
    const std::string texte = TraduireCle(cle);
    try {
        return Format(texte, arguments);
    } catch (const EConvertError&) {
        // A text of the module whose directives do not fit: keep the message and its arguments.
        std::string r = texte + " (";
        bool premier = true;
        for (const FormatArg& a : arguments) {
            if (!premier)
                r += ", ";
            premier = false;
            switch (a.kind()) {
            case FormatArg::Kind::Integer:
            case FormatArg::Kind::Int64: r += std::to_string(a.AsInt64()); break;
            case FormatArg::Kind::UInt64: r += std::to_string(a.AsUInt64()); break;
            case FormatArg::Kind::Float: r += FloatToStr(a.AsDouble()); break;
            case FormatArg::Kind::String:
            case FormatArg::Kind::Char: r += a.AsString(); break;
            case FormatArg::Kind::Pointer: r += Format("%p", {a.AsPointer()}); break;
            }
        }
        return r + ")";
    }
}

std::string TraduireCleDansPageDeCode(std::string_view cle, int32_t pageDeCode)
{
    TUtilisationDictionnaire d;
    TChaineUnicode* c = d->ChercherCle(CleEn1252(cle));
    return c != nullptr ? c->LireDansPageDeCode(pageDeCode) : std::string();
}

std::string TraduireCle(std::string_view cle)
{
    TUtilisationDictionnaire d;
    TChaineUnicode* c = d->ChercherCle(CleEn1252(cle));
    return c != nullptr ? c->LireUTF8() : std::string();
}

std::string TraduireCleEnHtml(std::string_view cle, int32_t pageDeCode)
{
    TUtilisationDictionnaire d;
    TFragmentHtml* f = d->ChercherFragmentHtml(CleEn1252(cle));
    return f != nullptr ? f->LireDansPageDeCode(pageDeCode) : std::string();
}

std::string TraduireIdRessourceDansPageDeCode(int32_t idRessource, uint32_t module, int32_t pageDeCode)
{
    TUtilisationDictionnaire d;
    TChaineUnicode* c = d->ChercherIdRessource(idRessource, module);
    return c != nullptr ? c->LireDansPageDeCode(pageDeCode) : std::string();
}

std::string TraduireIdRessourceEnUTF8(int32_t idRessource, uint32_t module)
{
    TUtilisationDictionnaire d;
    TChaineUnicode* c = d->ChercherIdRessource(idRessource, module);
    return c != nullptr ? c->LireUTF8() : std::string();
}

bool ModuleDeRessourcesCharge()
{
    // The program carries no compiled-in resource strings: a language module that gave texts is enough.
    return !TraduireIdRessourceEnUTF8(0, 0).empty();
}
